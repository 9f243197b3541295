// The timetable tables over what every declared table must do, with no code of their own:
// - every unique key and every reference, as the rows of model/timetable/support/cles_references_zyv.h
//   give them (written from the tables' design), checked over the product's base: the declarations
//   hold exactly those keys and references; a duplicate key is refused (in another letter case too),
//   a key differing in one field accepted; a required reference refuses 0 and an unknown number, an
//   optional one accepts 0; a referenced article cannot be deleted (a father course named by a child
//   course included); a reference by genre is checked for each genre against that genre's table;
// - the conformance checks: each declaration, and its indexes in step through changes and base
//   rollbacks, on records made from those rows.
#include <gtest/gtest.h>

#include "model/shared/support/base_drv_essai.h"
#include "model/timetable/support/cles_references_zyv.h"

namespace nv::test {
namespace {

class ClesEtReferencesZYV : public ::testing::Test {
 protected:
  TBaseEssai<TBaseXiZYV> B;  // the tests' enciphering installed: a teacher needs logins
  TBaseXiZYV* FBase = B.BaseXi;
};

TEST_F(ClesEtReferencesZYV, TheDeclarationsHoldExactlyTheKeysAndReferencesOfTheDesign) {
  VerifierDeclarationsDesClesEtReferences(*FBase, JeuZYV());
}

TEST_F(ClesEtReferencesZYV, DuplicateKeysAreRefusedEvenInAnotherCase) { VerifierClesUniques(*FBase, JeuZYV()); }

TEST_F(ClesEtReferencesZYV, RequiredReferencesRefuseZeroAndUnknownNumbersOptionalOnesAcceptZero) {
  VerifierReferencesNullesEtInconnues(*FBase, JeuZYV());
}

TEST_F(ClesEtReferencesZYV, AReferencedArticleCannotBeDeleted) {
  VerifierArticlesReferencesNonSupprimables(*FBase, JeuZYV());
}

template <class TTable>
void VerifierConformite(TTable* TBaseXiZYV::*AChamp) {
  VerifierConformiteDeTable(AChamp, JeuZYV());
}

TEST(ConformiteZYV, LibelleCours) { VerifierConformite(&TBaseXiZYV::FLibelleCours); }
TEST(ConformiteZYV, Modalite) { VerifierConformite(&TBaseXiZYV::FModalite); }
TEST(ConformiteZYV, Ponderation) { VerifierConformite(&TBaseXiZYV::FPonderation); }
TEST(ConformiteZYV, PresidentConseil) { VerifierConformite(&TBaseXiZYV::FPresidentConseil); }
TEST(ConformiteZYV, AutreParticipantConseil) { VerifierConformite(&TBaseXiZYV::FAutreParticipantConseil); }
TEST(ConformiteZYV, Cours) { VerifierConformite(&TBaseXiZYV::FCours); }
TEST(ConformiteZYV, RelationCours) { VerifierConformite(&TBaseXiZYV::FRelationCours); }
TEST(ConformiteZYV, RelationCoursSubstitut) { VerifierConformite(&TBaseXiZYV::FRelationCoursSubstitut); }
TEST(ConformiteZYV, Groupe) { VerifierConformite(&TBaseXiZYV::FGroupe); }
TEST(ConformiteZYV, Classe) { VerifierConformite(&TBaseXiZYV::FClasse); }
TEST(ConformiteZYV, Partition) { VerifierConformite(&TBaseXiZYV::FPartition); }
TEST(ConformiteZYV, PartieDeClasse) { VerifierConformite(&TBaseXiZYV::FPartieDeClasse); }
TEST(ConformiteZYV, RelationGroupeComposante) { VerifierConformite(&TBaseXiZYV::FRelationGroupeComposante); }
TEST(ConformiteZYV, RelationPartiesDeClasse) { VerifierConformite(&TBaseXiZYV::FRelationPartiesDeClasse); }
TEST(ConformiteZYV, RelationCoursRessource) { VerifierConformite(&TBaseXiZYV::FRelationCoursRessource); }
TEST(ConformiteZYV, ServiceGEP) { VerifierConformite(&TBaseXiZYV::FServiceGEP); }
TEST(ConformiteZYV, MEF) { VerifierConformite(&TBaseXiZYV::FMEF); }
TEST(ConformiteZYV, RelationMatiereMEF) { VerifierConformite(&TBaseXiZYV::FRelationMatiereMEF); }
TEST(ConformiteZYV, RelationRelationsMatiereMEF) { VerifierConformite(&TBaseXiZYV::FRelationRelationsMatiereMEF); }
TEST(ConformiteZYV, RelationCoursEtiquette) { VerifierConformite(&TBaseXiZYV::FRelationCoursEtiquette); }
TEST(ConformiteZYV, RelationCoursServiceGEP) { VerifierConformite(&TBaseXiZYV::FRelationCoursServiceGEP); }
TEST(ConformiteZYV, RelationMatiereMEFGEP) { VerifierConformite(&TBaseXiZYV::FRelationMatiereMEFGEP); }
TEST(ConformiteZYV, ResponsablesEleveGEP) { VerifierConformite(&TBaseXiZYV::FResponsablesEleveGEP); }
TEST(ConformiteZYV, EleveGEP) { VerifierConformite(&TBaseXiZYV::FEleveGEP); }
TEST(ConformiteZYV, RelationGroupeEleveGEP) { VerifierConformite(&TBaseXiZYV::FRelationGroupeEleveGEP); }
TEST(ConformiteZYV, RelationMatiereEleveGEP) { VerifierConformite(&TBaseXiZYV::FRelationMatiereEleveGEP); }
TEST(ConformiteZYV, RelationDivisionMEFGEP) { VerifierConformite(&TBaseXiZYV::FRelationDivisionMEFGEP); }
TEST(ConformiteZYV, RelationGroupeDivisionGEP) { VerifierConformite(&TBaseXiZYV::FRelationGroupeDivisionGEP); }
TEST(ConformiteZYV, Eleve) { VerifierConformite(&TBaseXiZYV::FEleve); }
TEST(ConformiteZYV, RelationClasseMEF) { VerifierConformite(&TBaseXiZYV::FRelationClasseMEF); }
TEST(ConformiteZYV, ResponsablesEleve) { VerifierConformite(&TBaseXiZYV::FResponsablesEleve); }
TEST(ConformiteZYV, RelationRessourceEleve) { VerifierConformite(&TBaseXiZYV::FRelationRessourceEleve); }
TEST(ConformiteZYV, RelationMatiereEleve) { VerifierConformite(&TBaseXiZYV::FRelationMatiereEleve); }
// Teachers' links, poles and class subjects; families.
TEST(ConformiteZYV, RelationProfesseurProfesseurGEP) {
  VerifierConformite(&TBaseXiZYV::FRelationProfesseurProfesseurGEP);
}
TEST(ConformiteZYV, RelationProfMatiere) { VerifierConformite(&TBaseXiZYV::FRelationProfMatiere); }
TEST(ConformiteZYV, RelationClasseMatiere) { VerifierConformite(&TBaseXiZYV::FRelationClasseMatiere); }
TEST(ConformiteZYV, RelationProfAHE) { VerifierConformite(&TBaseXiZYV::FRelationProfAHE); }
TEST(ConformiteZYV, Famille) { VerifierConformite(&TBaseXiZYV::FFamille); }
TEST(ConformiteZYV, SousFamille) { VerifierConformite(&TBaseXiZYV::FSousFamille); }
TEST(ConformiteZYV, RelationFamille) { VerifierConformite(&TBaseXiZYV::FRelationFamille); }
TEST(ConformiteZYV, RelationProfsIncompatibles) { VerifierConformite(&TBaseXiZYV::FRelationProfsIncompatibles); }
TEST(ConformiteZYV, RelationProfNiveau) { VerifierConformite(&TBaseXiZYV::FRelationProfNiveau); }
TEST(ConformiteZYV, RelationRemplacantMatiere) { VerifierConformite(&TBaseXiZYV::FRelationRemplacantMatiere); }
TEST(ConformiteZYV, PoleDisciplinaire) { VerifierConformite(&TBaseXiZYV::FPoleDisciplinaire); }
TEST(ConformiteZYV, RelationProfPoleDisciplinaire) { VerifierConformite(&TBaseXiZYV::FRelationProfPoleDisciplinaire); }
// Absences, constraints, violations, availabilities, dates, preferences, precisions.
TEST(ConformiteZYV, MotifAbsenceRessource) { VerifierConformite(&TBaseXiZYV::FMotifAbsenceRessource); }
TEST(ConformiteZYV, AbsenceRessource) { VerifierConformite(&TBaseXiZYV::FAbsenceRessource); }
TEST(ConformiteZYV, RelationAbsenceProf) { VerifierConformite(&TBaseXiZYV::FRelationAbsenceProf); }
TEST(ConformiteZYV, AnnulationCours) { VerifierConformite(&TBaseXiZYV::FAnnulationCours); }
TEST(ConformiteZYV, ContrainteMatiereClasse) { VerifierConformite(&TBaseXiZYV::FContrainteMatiereClasse); }
TEST(ConformiteZYV, Violation) { VerifierConformite(&TBaseXiZYV::FViolation); }
TEST(ConformiteZYV, RelationViolationCours) { VerifierConformite(&TBaseXiZYV::FRelationViolationCours); }
TEST(ConformiteZYV, Disponibilite) { VerifierConformite(&TBaseXiZYV::FDisponibilite); }
TEST(ConformiteZYV, JourFerie) { VerifierConformite(&TBaseXiZYV::FJourFerie); }
TEST(ConformiteZYV, ModificationRessource) { VerifierConformite(&TBaseXiZYV::FModificationRessource); }
TEST(ConformiteZYV, Publication) { VerifierConformite(&TBaseXiZYV::FPublication); }
TEST(ConformiteZYV, PrefsOptim) { VerifierConformite(&TBaseXiZYV::FPrefsOptim); }
TEST(ConformiteZYV, PrioriteRessourceGroupeDeSalles) {
  VerifierConformite(&TBaseXiZYV::FPrioriteRessourceGroupeDeSalles);
}
TEST(ConformiteZYV, RelationAssouplissementMatiereRessource) {
  VerifierConformite(&TBaseXiZYV::FRelationAssouplissementMatiereRessource);
}
TEST(ConformiteZYV, SaisiePrecision) { VerifierConformite(&TBaseXiZYV::FSaisiePrecision); }
// The forecast.
TEST(ConformiteZYV, AlignementPrevisionnel) { VerifierConformite(&TBaseXiZYV::FAlignementPrevisionnel); }
TEST(ConformiteZYV, AlignementMatierePrevisionnel) { VerifierConformite(&TBaseXiZYV::FAlignementMatierePrevisionnel); }
TEST(ConformiteZYV, ServicePrevisionnel) { VerifierConformite(&TBaseXiZYV::FServicePrevisionnel); }
TEST(ConformiteZYV, RelationServicesPrevisionnels) { VerifierConformite(&TBaseXiZYV::FRelationServicesPrevisionnels); }
TEST(ConformiteZYV, CoursPrevisionnel) { VerifierConformite(&TBaseXiZYV::FCoursPrevisionnel); }
TEST(ConformiteZYV, ProfesseurPrevisionnel) { VerifierConformite(&TBaseXiZYV::FProfesseurPrevisionnel); }
TEST(ConformiteZYV, RelationProfesseurPrevisionnel) {
  VerifierConformite(&TBaseXiZYV::FRelationProfesseurPrevisionnel);
}
TEST(ConformiteZYV, StructurePRV) { VerifierConformite(&TBaseXiZYV::FStructurePRV); }
TEST(ConformiteZYV, RelationDisciplineStructurePRV) {
  VerifierConformite(&TBaseXiZYV::FRelationDisciplineStructurePRV);
}
TEST(ConformiteZYV, RelationStructureMatiereMEF) { VerifierConformite(&TBaseXiZYV::FRelationStructureMatiereMEF); }
TEST(ConformiteZYV, RelationStructureServiceClassePrev) {
  VerifierConformite(&TBaseXiZYV::FRelationStructureServiceClassePrev);
}
TEST(ConformiteZYV, RelationClassePrevMef) { VerifierConformite(&TBaseXiZYV::FRelationClassePrevMef); }
TEST(ConformiteZYV, RelationServicePrevisionnelMatiereMEF) {
  VerifierConformite(&TBaseXiZYV::FRelationServicePrevisionnelMatiereMEF);
}
// Parents' meetings and their links; marking periods, council sessions, councils and what surrounds them.
TEST(ConformiteZYV, SessionRencontre) { VerifierConformite(&TBaseXiZYV::FSessionRencontre); }
TEST(ConformiteZYV, Rencontre) { VerifierConformite(&TBaseXiZYV::FRencontre); }
TEST(ConformiteZYV, RelationClasseSessionRencontre) {
  VerifierConformite(&TBaseXiZYV::FRelationClasseSessionRencontre);
}
TEST(ConformiteZYV, RelationRencontreResponsable) { VerifierConformite(&TBaseXiZYV::FRelationRencontreResponsable); }
TEST(ConformiteZYV, RelationSessionRencontreProfSalle) {
  VerifierConformite(&TBaseXiZYV::FRelationSessionRencontreProfSalle);
}
TEST(ConformiteZYV, DisponibiliteRencontre) { VerifierConformite(&TBaseXiZYV::FDisponibiliteRencontre); }
TEST(ConformiteZYV, PeriodeNotation) { VerifierConformite(&TBaseXiZYV::FPeriodeNotation); }
TEST(ConformiteZYV, SessionConseil) { VerifierConformite(&TBaseXiZYV::FSessionConseil); }
TEST(ConformiteZYV, ConseilDeClasse) { VerifierConformite(&TBaseXiZYV::FConseilDeClasse); }
TEST(ConformiteZYV, HoraireSession) { VerifierConformite(&TBaseXiZYV::FHoraireSession); }
TEST(ConformiteZYV, ConvocationConseil) { VerifierConformite(&TBaseXiZYV::FConvocationConseil); }
TEST(ConformiteZYV, IndisponibiliteConseil) { VerifierConformite(&TBaseXiZYV::FIndisponibiliteConseil); }
TEST(ConformiteZYV, IndisponibiliteParticipantConseil) {
  VerifierConformite(&TBaseXiZYV::FIndisponibiliteParticipantConseil);
}
TEST(ConformiteZYV, CoursGenantSession) { VerifierConformite(&TBaseXiZYV::FCoursGenantSession); }

}  // namespace
}  // namespace nv::test
