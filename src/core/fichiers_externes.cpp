// External files: a kind's root folder, the reports and their result, the factory's interfaces.
#include "core/fichiers_externes.h"

#include "core/exceptions_serialisables.h"
#include "core/fichiers.h"

namespace nv {

std::string TInfosGenreFichierExterne::GetRepertoireRacine() const {
  return TPath::Make(FRepertoireRacinePrincipal, FSousRepertoireGenre, true);
}

std::string MessageCompteRenduFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu) {
  switch (ACompteRendu) {
    case CRFEX_OK: return "Succès";
    case CRFEX_FichierInexistant: return "Le fichier externe n'existe pas dans la base";
    case CRFEX_FichierVerrouille: return "Le fichier externe est utilisé par un autre processus";
    case CRFEX_FichierDesynchroniseBase: return "Le fichier physique est desynchronisé des informations de la base";
    case CRFEX_ErreurCopieFlux: return "Erreur de copie de flux";
    case CRFEX_ArticleInexistant: return "L'article n'existe pas dans la base";
    case CRFEX_ErreurCreationRepertoire: return "Erreur lors de la création des répertoires";
    case CRFEX_ErreurRenommageFichierPhysique: return "Erreur lors du renommage du fichier physique";
    case CRFEX_ErreurSuppressionFichierPhysique: return "Erreur lors de la suppression du fichier physique";
    case CRFEX_ErreurIndetermine:
    default: return "Erreur indéterminée";
  }
}

void TResultatFichierExterne::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteCardinal(FCompteRendu);
}

void TResultatFichierExterne::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::DeserialiserTout(AFormatter, AFormat);
  uint32_t valeur = 0;
  if (AFormatter->ReadCardinal(valeur) >= 0)
    FCompteRendu = static_cast<TypeCompteRenduActionFichierExterne>(valeur & 0xFF);
}

void TResultatFichierExterne::RaiseException(TypeCompteRenduActionFichierExterne ACompteRendu) {
  const IPtr<IResultat> resultat(Creer<TResultatFichierExterne>(ACompteRendu));
  resultat->DeclencherException();
  // DeclencherException always raises; this keeps the promise of [[noreturn]] if it ever did not.
  throw EResultat(resultat);
}

bool TInstanciateurConfigurationFichierExterne::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInstanciateurConfigurationFichierExterne>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void DeclarerResultatsFichiersExternes() { TResultatFichierExterne::DeclarerMetaInfoClasse(); }

}  // namespace nv

NV_SERIALISABLE(nv::TResultatFichierExterne)
