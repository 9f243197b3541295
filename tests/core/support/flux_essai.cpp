// The memory stream that fails where a test asks.
#include "core/support/flux_essai.h"

#include <algorithm>

namespace nv::test {

// The calls name TMemoryStream so that they skip the overrides below: the initial filling leaves
// Ecritures and Deplacements at 0.
TFluxEssai::TFluxEssai(std::string_view AContenu) {
  if (!AContenu.empty()) TMemoryStream::Write(AContenu.data(), static_cast<int64_t>(AContenu.size()));
  TMemoryStream::Seek(0, soBeginning);
}

// The smaller of the two limits wins. At position 6 with AFin 8, a count of 10 gives 2; at
// position 9 the difference is -1, which the max turns into 0.
int64_t TFluxEssai::Permis(int64_t count, int64_t AMaximum, int64_t AFin) {
  int64_t permis = count;
  if (AMaximum >= 0) permis = std::min(permis, AMaximum);
  if (AFin >= 0) permis = std::min(permis, std::max<int64_t>(0, AFin - TMemoryStream::Seek(0, soCurrent)));
  return permis;
}

int64_t TFluxEssai::Read(void* buffer, int64_t count) {
  ++Lectures;
  const int64_t permis = Permis(count, MaxParLecture, FinLecture);
  return permis > 0 ? TMemoryStream::Read(buffer, permis) : 0;
}

int64_t TFluxEssai::Write(const void* buffer, int64_t count) {
  ++Ecritures;
  const int64_t permis = Permis(count, MaxParEcriture, FinEcriture);
  return permis > 0 ? TMemoryStream::Write(buffer, permis) : 0;
}

int64_t TFluxEssai::Seek(int64_t offset, TSeekOrigin origin) {
  // Answered before the counter and the refusal, so asking for the position works even while
  // RefuserDeplacements is set.
  if (offset == 0 && origin == soCurrent) return TMemoryStream::Seek(0, soCurrent);
  ++Deplacements;
  return RefuserDeplacements ? -1 : TMemoryStream::Seek(offset, origin);
}

void TFluxEssai::SetSize(int64_t valeur) {
  ++ChangementsTaille;
  if (RefuserTaille) throw EStreamError("Taille du flux refusée");
  TMemoryStream::SetSize(valeur);
}

}  // namespace nv::test
