#include "exchange/merge/domaine_fusion.h"

#include "services/shared/service_periode_calendrier.h"

namespace nv {

namespace {

// The maker the hook holds, read by putting it back at once.
TFabriqueDecalageAnneeScolaire FabriqueInstallee() {
  const TFabriqueDecalageAnneeScolaire fabrique = InstallerFabriqueDecalageAnneeScolaire(nullptr);
  InstallerFabriqueDecalageAnneeScolaire(fabrique);
  return fabrique;
}

}  // namespace

bool ConvertirDomaineSurFusion(TypeDomaine& ADomaine, TypeContextesFusion AContextes, const TypeAnneesFusion& AAnnees) {
  if (!AContextes.Contient(cfAvecDatesIncompatibles)) return true;
  const TFabriqueDecalageAnneeScolaire fabrique = FabriqueInstallee();
  if (!fabrique) return false;
  auto semaine = [&](TDateTime ADate) {
    return TMethodesCalendrier::NumeroSemaine(ADate, AAnnees.DebutPremiereSemaineSrc, false);
  };
  const int32_t decalage = semaine(AAnnees.PremiereDateDest) - 1;
  const int32_t nouvelleDerniere = semaine(AAnnees.DerniereDateDest);
  const int32_t ancienNombre = semaine(AAnnees.DerniereDateSrc);
  const std::unique_ptr<IDecalageAnneeScolaire> decaleur = fabrique(true, ancienNombre, decalage, nouvelleDerniere);
  return decaleur && decaleur->DecalerDomaineSiPossible(ADomaine, false, false);
}

}  // namespace nv
