// The default transfers of a net table's fixed-size records.
#include "kernel/interfaces_net_donnees.h"

#include <algorithm>

#include "core/exceptions_serialisables.h"

namespace nv {

namespace {
template <class E>
[[noreturn]] void LeverErreurFichier(const char* AModele, const std::string& ANomDonnee) {
  throw E(IPtr<IResultat>(NouvelleErreur(FormaterMessage(AModele, {ANomDonnee})).get()));
}
}  // namespace

void TNetXi::LireNetArticle_(IFormatter* AFormatter, TByteDynArray& ANetArticle) {
  ANetArticle.resize(static_cast<size_t>(FTailleNetArticle));
  IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
  // -1 never equals the record size, which the constructor keeps at zero or more, so a formatter
  // without the binary interface fails even for an empty record.
  int32_t lu = -1;
  try {
    if (binaire) lu = binaire->ReadBuffer(ANetArticle.data(), FTailleNetArticle);
  } catch (const EStreamError&) {
    lu = -1;
  }
  // A stream error and a short count end in the same exception: for a 16-byte record, 10 bytes
  // read raise it.
  if (lu != FTailleNetArticle) LeverErreurFichier<EExceptionLectureFichier>(MsgErreurLectureNetArticle, NomDonnee());
}

void TNetXi::EcrireNetArticle_(IFormatter* AFormatter, const TByteDynArray& ANetArticle) {
  IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
  int32_t ecrit = -1;
  // A record of another size is refused before a single byte goes out, as it would shift the
  // records that follow.
  if (binaire && ANetArticle.size() == static_cast<size_t>(FTailleNetArticle)) {
    try {
      ecrit = binaire->WriteBuffer(ANetArticle.data(), FTailleNetArticle);
    } catch (const EStreamError&) {
      ecrit = -1;
    }
  }
  if (ecrit != FTailleNetArticle) LeverErreurFichier<EExceptionEcritureFichier>(MsgErreurEcritureNetArticle, NomDonnee());
}

void TNetXi::ClearNetArticle(TByteDynArray& ANetArticle, bool AFill, uint8_t AByte) {
  // Must precede the fill, which overwrites the bytes an override needs to find its managed
  // values.
  FinaliserNetArticle(ANetArticle);
  if (!AFill) return;
  ANetArticle.resize(static_cast<size_t>(FTailleNetArticle));
  std::fill(ANetArticle.begin(), ANetArticle.end(), AByte);
}

}  // namespace nv
