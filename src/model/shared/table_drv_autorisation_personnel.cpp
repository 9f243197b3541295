// Generated part and rules of the staff rights profiles table.
#include "model/shared/table_drv_autorisation_personnel.h"

namespace nv {

// Gives new staff profiles their default rights, mode by mode, and keeps the number of the
// predefined profile in step with clearing and rollback. The per-mode reset also works alone on an
// existing set of rights.
NV_TABLE_DEFINITIONS(AutorisationPersonnel)

void TXiAutorisationPersonnel::InitialiserArticle(TypeAutorisationPersonnel& AArticle) {
  ViderArticle(AArticle);
  for (TypeModeConnectionPersonnel mode :
       {TypeModeConnectionPersonnel::MCP_Tambrix, TypeModeConnectionPersonnel::MCP_Net}) {
    // The reset called next leaves this flag alone, so the mode has to be opened here.
    AArticle.Autorisations[mode].SaisieAutorisee = true;
    InitialiserModeAutorisationPersonnel(AArticle.Autorisations, mode);
  }
}

void TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(
    TypeModeAutorisationPersonnel& AArticleSelonConnection, TypeModeConnectionPersonnel AModeConnection) {
  TypeRubriqueAutorisation& rubrique = AArticleSelonConnection[AModeConnection];
  // Emptying both groups first drops rights granted earlier: a ModifierMotifs_Absence that was
  // true comes back false.
  rubrique.AutAbsence = {};
  rubrique.AutVieEtablissement = {};
  rubrique.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  rubrique.AutVieEtablissement.ConsulterActualites = true;
  if (AModeConnection == TypeModeConnectionPersonnel::MCP_Tambrix) {
    rubrique.AutAbsence.AutoriserSaisie_Absence = true;
    rubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  }
}

void TXiAutorisationPersonnel::Vider() {
  TPolitiques::Vider();
  FNumeroProfil1 = 0;
}

void TXiAutorisationPersonnel::SetNumeroProfil1(uint32_t ANumero) {
  // Has to precede the write: afterwards the old number is gone and a rollback could not bring it
  // back.
  AvantChangementEtatPropre();
  FNumeroProfil1 = ANumero;
}

void TXiAutorisationPersonnel::SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const {
  TPolitiques::SauverEtatPropre(ARestaurations);
  auto* table = const_cast<TXiAutorisationPersonnel*>(this);
  // The number is captured by value, so later changes to the field do not alter what the
  // restoration puts back.
  ARestaurations.push_back([table, numero = FNumeroProfil1] { table->FNumeroProfil1 = numero; });
}

}  // namespace nv
