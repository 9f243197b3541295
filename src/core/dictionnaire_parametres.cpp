// The parameter dictionary.
#include "core/dictionnaire_parametres.h"

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"

namespace nv {

void TDictionnaireParametres::AjouterParametre(TCustomParametre* AParametre) {
  if (!AParametre) return;
  // The dictionary is the parameter's owner from now on: the collector lets go of it.
  if (LibererValeurs() && AParametre->EstTemporaire()) AParametre->SetEstTemporaire(false);
  TObject* ancien = GetValeur(AParametre->Nom());
  SetValeur(AParametre->Nom(), AParametre);
  // Replacing a value never releases it in an association: a dictionary that owns its parameters
  // frees the one it no longer holds anywhere.
  std::string cle;
  if (LibererValeurs() && ancien && ancien != AParametre && !ValeurEstPresente(ancien, cle)) ancien->Free();
}

TCustomParametre* TDictionnaireParametres::GetParametre(const std::string& ANomParametre) const {
  TObject* objet = GetValeur(ANomParametre);
  if (!objet) return nullptr;
  auto* parametre = ConversionDynamique<TCustomParametre>(objet);
  if (!parametre) throw EInvalidCast(MsgTranstypageIncorrect);
  return parametre;
}

template <class P>
bool TDictionnaireParametres::TryGet(const std::string& ANomParametre, typename P::TypeValeur& AValeur) const {
  TCustomParametre* parametre = GetParametre(ANomParametre);
  if (!parametre) return false;
  auto* type = ConversionDynamique<P>(parametre);
  if (!type) throw EInvalidCast(MsgTranstypageIncorrect);
  AValeur = type->GetValeur();
  return true;
}

template <class P>
typename P::TypeValeur TDictionnaireParametres::Get(const std::string& ANomParametre) const {
  typename P::TypeValeur valeur{};
  if (!TryGet<P>(ANomParametre, valeur))
    throw EExceptionLectureFichier(IPtr<IResultat>(NouvelleErreur(MsgNomParametresInconnu)));
  return valeur;
}

#define NV_ACCES_DICTIONNAIRE(Nom, Parametre, Type)                                                  \
  bool TDictionnaireParametres::TryGet##Nom(const std::string& ANomParametre, Type& AValeur) const { \
    return TryGet<Parametre>(ANomParametre, AValeur);                                                \
  }                                                                                                  \
  Type TDictionnaireParametres::Get##Nom(const std::string& ANomParametre) const {                   \
    return Get<Parametre>(ANomParametre);                                                            \
  }
NV_ACCES_DICTIONNAIRE(Boolean, TParametreBooleen, bool)
NV_ACCES_DICTIONNAIRE(Integer, TParametreInteger, int32_t)
NV_ACCES_DICTIONNAIRE(Cardinal, TParametreCardinal, uint32_t)
NV_ACCES_DICTIONNAIRE(Chaine, TParametreString, std::string)
NV_ACCES_DICTIONNAIRE(Real, TParametreReal, double)
NV_ACCES_DICTIONNAIRE(DateTime, TParametreDateTime, TDateTime)
NV_ACCES_DICTIONNAIRE(Int64, TParametreInt64, int64_t)
NV_ACCES_DICTIONNAIRE(Domaine, TParametreDomaine, TypeDomaine)
#undef NV_ACCES_DICTIONNAIRE

void TDictionnaireParametres::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TAssociationStringObject::DeserialiserTout(AFormatter, AFormat);
  std::string nom;
  TObject* valeur = nullptr;
  std::string intrus;
  for (bool encore = PremierCoupleParCle(nom, valeur); encore; encore = CoupleSuivantParCle(nom, valeur)) {
    if (auto* parametre = ConversionDynamique<TCustomParametre>(valeur)) {
      // The dictionary owns what it read: a parameter that travelled marked temporary would be freed
      // a second time by the collector.
      if (parametre->EstTemporaire()) parametre->SetEstTemporaire(false);
    } else if (intrus.empty()) {
      intrus = valeur ? valeur->ClassName() : std::string(NomMetaInfoNil);
    }
  }
  if (!intrus.empty()) {
    Vider();
    throw EReadError(FormaterMessage(MsgDictionnaireParametresInvalide, {intrus}));
  }
}

}  // namespace nv

NV_SERIALISABLE(nv::TDictionnaireParametres)
