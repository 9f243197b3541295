// Text streams: the whole content as text and back.
#include "app/flux_texte.h"

namespace nv::flux_texte {

namespace {
TEncodage* Utf8() { return EncodageDepuisPageDeCode(65001); }
}  // namespace

int64_t LireContenu(TStream& AFlux, std::string& AResultat, TEncodage* AEncodageDefaut) {
  AFlux.SetPosition(0);
  const int64_t taille = AFlux.Size();
  AResultat.clear();
  if (taille <= 0) return 0;
  // The stream size is in bytes, so the buffer takes everything, byte-order mark included; the
  // result was cleared earlier, so an empty stream does not leave the caller's old text.
  std::string octets(static_cast<size_t>(taille), '\0');
  AFlux.ReadBuffer(octets.data(), taille);
  TEncodage* encodage = nullptr;
  // The value returned is the length of the mark: for EF BB BF followed by "abc" it is 3, "abc" is
  // decoded and the function answers 6.
  const size_t preambule = DetecterEncodage(octets, encodage, AEncodageDefaut ? AEncodageDefaut : Utf8());
  AResultat = encodage->GetString(std::string_view(octets).substr(preambule));
  return taille;
}

int64_t EcrireContenu(TStream& AFlux, const std::string& ATexte, TEncodage* AEncodage) {
  AFlux.SetSize(0);
  AFlux.SetPosition(0);
  if (ATexte.empty()) return 0;
  const TEncodage* encodage = AEncodage ? AEncodage : Utf8();
  // Mark and text are joined so that one write sends both and the count answered covers both.
  const std::string octets = encodage->GetPreambule() + encodage->GetBytes(ATexte);
  AFlux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return static_cast<int64_t>(octets.size());
}

}  // namespace nv::flux_texte
