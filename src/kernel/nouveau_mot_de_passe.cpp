// A password being set: kept whole or refused.
#include "kernel/nouveau_mot_de_passe.h"

#include "core/chaines.h"
#include "core/encodage.h"
#include "core/formatter.h"
#include "kernel/identifiants_cryptes.h"

namespace nv {

void VerifierNouveauMotDePasse(const std::string& ATexte) {
  if (Utf8VersUtf16(MajusculesLocale(ATexte)).size() > LongueurMaxMotDePasseCrypte)
    throw EMotDePasseTropLong(FormaterMessage(MsgMotDePasseTropLong, {std::to_string(LongueurMaxMotDePasseCrypte)}));
}

TypeMotDePasseCrypte NouveauMotDePasseCrypte(const std::string& ATexte) {
  VerifierNouveauMotDePasse(ATexte);
  return MotDePasseCrypteDe(ATexte);
}

}  // namespace nv
