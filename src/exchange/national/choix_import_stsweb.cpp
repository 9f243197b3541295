// The choice of the STS-Web data imported and the tables each kind left out skips.
#include "exchange/national/choix_import_stsweb.h"

#include "exchange/national/tables_import_export.h"

namespace nv {

using enum EnumChoixImportSTSWEB;

TModeleChoixImportSTSWEB::TModeleChoixImportSTSWEB() {
  CocherMEF(true);
  CocherEnseignant(true);
  CocherClasse(true);
  CocherServices(true);
  CocherAvecEnseignants(false);
}

void TModeleChoixImportSTSWEB::ActiverAvecEnseignants(bool AActif) {
  FAvecEnseignants.Actif = AActif;
  if (!AActif && FAvecEnseignants.Coche) FAvecEnseignants.Coche = false;
}

void TModeleChoixImportSTSWEB::ActiverServices(bool AActif) {
  FServices.Actif = AActif;
  ActiverAvecEnseignants(FEnseignant.Coche && AActif);
}

void TModeleChoixImportSTSWEB::CocherEnseignant(bool ACoche) {
  FEnseignant.Coche = ACoche;
  ActiverAvecEnseignants(ACoche && FServices.Coche && FServices.Actif);
}

void TModeleChoixImportSTSWEB::CocherClasse(bool ACoche) {
  FClasse.Coche = ACoche;
  FGroupes.Actif = ACoche;
  // Classes imply groups: the hidden box's state follows.
  FGroupes.Coche = ACoche;
  ActiverServices(FClasse.Coche || FGroupes.Coche);
}

void TModeleChoixImportSTSWEB::CocherGroupes(bool ACoche) {
  if (!FGroupes.Actif) return;
  FGroupes.Coche = ACoche;
  ActiverServices(FGroupes.Coche || FClasse.Coche);
}

void TModeleChoixImportSTSWEB::CocherServices(bool ACoche) {
  if (!FServices.Actif) return;
  FServices.Coche = ACoche;
  ActiverAvecEnseignants(ACoche && (FClasse.Coche || FGroupes.Coche) && FEnseignant.Coche);
}

void TModeleChoixImportSTSWEB::CocherAvecEnseignants(bool ACoche) {
  if (FAvecEnseignants.Actif) FAvecEnseignants.Coche = ACoche;
}

EnsChoixImportSTSWEB TModeleChoixImportSTSWEB::GetChoix() const {
  EnsChoixImportSTSWEB choix;
  if (FMEF.Coche) choix.Inclure(CISTS_MEF);
  if (FEnseignant.Coche) choix.Inclure(CISTS_ENS);
  if (FClasse.Coche) choix.Inclure(CISTS_CLASSE);
  if (FGroupes.Coche) choix.Inclure(CISTS_GROUPE);
  if (FServices.Actif && FServices.Coche) {
    choix.Inclure(CISTS_SERVICE);
    if (FAvecEnseignants.Coche) choix.Inclure(CISTS_SERVICEAVECENS);
  }
  return choix;
}

std::vector<const TClasse*> TablesNonLuesSTSWEB(const EnsChoixImportSTSWEB& AChoix) {
  std::vector<const TClasse*> tables;
  const auto sans = [&](EnumChoixImportSTSWEB AChoixAbsent, std::initializer_list<const TClasse*> AClasses) {
    if (!AChoix.Contient(AChoixAbsent)) tables.insert(tables.end(), AClasses);
  };
  sans(CISTS_MEF, {&TTableImportExportMEF::ClasseStatique(), &TTableImportExportProgramme::ClasseStatique(),
                   &TTableImportExportMEFAppartenance::ClasseStatique()});
  sans(CISTS_ENS,
       {&TTableImportExportIndividu::ClasseStatique(), &TTableImportExportProfesseurPrincipal::ClasseStatique()});
  sans(CISTS_CLASSE, {&TTableImportExportDivision::ClasseStatique()});
  sans(CISTS_GROUPE, {&TTableImportExportGroupe::ClasseStatique()});
  sans(CISTS_SERVICE, {&TTableImportExportService::ClasseStatique()});
  sans(CISTS_SERVICEAVECENS, {&TTableImportExportEnseignant::ClasseStatique()});
  return tables;
}

}  // namespace nv
