// The timetable base as a whole: the shared tables then its 87 tables in creation order, each found by
// its class, the family relations without a course table; the genres, by base and by class, for every
// value of their enumerations; references by genre resolved once the base is built; its fourteen blocks
// and 51 queries in their order.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/shared/messages_cp.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv::test {
namespace NV_FICHIER {

// The creation order of the timetable tables, from the design.
const std::vector<std::string> TablesZYV = {"TXiJourFerie",
                                            "TXiModalite",
                                            "TXiResponsablesEleveGEP",
                                            "TXiEleveGEP",
                                            "TXiRelationGroupeEleveGEP",
                                            "TXiServiceGEP",
                                            "TXiRelationDivisionMEFGEP",
                                            "TXiMotifAbsenceRessource",
                                            "TXiLibelleCours",
                                            "TXiRelationProfesseurProfesseurGEP",
                                            "TXiGroupe",
                                            "TXiClasse",
                                            "TXiPartition",
                                            "TXiPartieDeClasse",
                                            "TXiRelationGroupeComposante",
                                            "TXiRelationPartiesDeClasse",
                                            "TXiPonderation",
                                            "TXiAbsenceRessource",
                                            "TXiRelationProfMatiere",
                                            "TXiRelationClasseMatiere",
                                            "TXiRelationProfAHE",
                                            "TXiContrainteMatiereClasse",
                                            "TXiStructurePRV",
                                            "TXiRelationDisciplineStructurePRV",
                                            "TXiMEF",
                                            "TXiRelationClassePrevMef",
                                            "TXiEleve",
                                            "TXiRelationClasseMEF",
                                            "TXiRelationMatiereMEF",
                                            "TXiRelationStructureMatiereMEF",
                                            "TXiRelationRelationsMatiereMEF",
                                            "TXiFamille",
                                            "TXiSousFamille",
                                            "TXiRelationFamille",
                                            "TXiPeriodeNotation",
                                            "TXiSessionConseil",
                                            "TXiPresidentConseil",
                                            "TXiHoraireSession",
                                            "TXiAutreParticipantConseil",
                                            "TXiIndisponibiliteParticipantConseil",
                                            "TXiCours",
                                            "TXiRelationCoursEtiquette",
                                            "TXiRelationCours",
                                            "TXiAnnulationCours",
                                            "TXiRelationCoursSubstitut",
                                            "TXiDisponibilite",
                                            "TXiConseilDeClasse",
                                            "TXiIndisponibiliteConseil",
                                            "TXiConvocationConseil",
                                            "TXiCoursGenantSession",
                                            "TXiRelationCoursRessource",
                                            "TXiSessionRencontre",
                                            "TXiRencontre",
                                            "TXiRelationClasseSessionRencontre",
                                            "TXiResponsablesEleve",
                                            "TXiRelationRencontreResponsable",
                                            "TXiRelationSessionRencontreProfSalle",
                                            "TXiDisponibiliteRencontre",
                                            "TXiRelationProfsIncompatibles",
                                            "TXiRelationProfNiveau",
                                            "TXiRelationRemplacantMatiere",
                                            "TXiRelationCoursServiceGEP",
                                            "TXiRelationMatiereEleveGEP",
                                            "TXiRelationMatiereMEFGEP",
                                            "TXiRelationGroupeDivisionGEP",
                                            "TXiRelationRessourceEleve",
                                            "TXiRelationMatiereEleve",
                                            "TXiAlignementPrevisionnel",
                                            "TXiAlignementMatierePrevisionnel",
                                            "TXiServicePrevisionnel",
                                            "TXiRelationServicesPrevisionnels",
                                            "TXiCoursPrevisionnel",
                                            "TXiProfesseurPrevisionnel",
                                            "TXiRelationProfesseurPrevisionnel",
                                            "TXiRelationServicePrevisionnelMatiereMEF",
                                            "TXiViolation",
                                            "TXiRelationViolationCours",
                                            "TXiRelationAssouplissementMatiereRessource",
                                            "TXiPrioriteRessourceGroupeDeSalles",
                                            "TXiPoleDisciplinaire",
                                            "TXiRelationProfPoleDisciplinaire",
                                            "TXiRelationStructureServiceClassePrev",
                                            "TXiPublication",
                                            "TXiModificationRessource",
                                            "TXiSaisiePrecision",
                                            "TXiPrefsOptim",
                                            "TXiRelationAbsenceProf"};

// The position of a name here is the index passed to ParametresBaseDIndice, so the order is part
// of what is checked. The size 14 is fixed in the type: one name too many does not compile, but
// one too few does and leaves a null pointer in the last slot.
const std::array<const char*, 14> BlocsZYV = {
    "TParametresGrille",       "TParametresAnnee",  "TParametresPrevisionnel",  "TParametresContact",
    "TParametresRessources",   "TParametresSite",   "TParametresTachesAuto",    "TParametresProprietes",
    "TParametresStatistiques", "TParametresGEP",    "TParametresConfiguration", "TParametresCalculateur",
    "TParametresIdentite",     "TParametresLibelle"};

// GoogleTest constructs the fixture anew for each TEST_F, so articles created by one test, and the
// numbers they took, are not seen by the next.
class BaseXiZYV : public ::testing::Test {
 protected:
  // Has to stay declared above FBase: members are initialised in declaration order, and FBase is
  // bound by dereferencing B.BaseXi.
  TBaseEssai<TBaseXiZYV> B;
  // A reference into the base held by B, valid for as long as the fixture lives. It lets the tests
  // write FBase.FClasse and pass the base itself to functions that take a TBaseXiZYV&.
  TBaseXiZYV& FBase = *B.BaseXi;
};

// Walks the tables by index and compares class names, so inserting, removing or swapping a table
// shifts the names and fails from that index on. A new timetable table needs its name at the same
// place in TablesZYV, and the total below raised.
TEST_F(BaseXiZYV, HoldsTheSharedThenTheTimetableTablesInCreationOrderEachFoundByItsClass) {
  // A second base holding the shared tables alone serves as the reference for the first part of
  // the sequence, which saves writing those names out here.
  TBaseDrvEssai partagee;
  const int32_t nombrePartagees = partagee->NombreTables();
  // Written as a literal as well, so that a table added to the shared base is noticed here even
  // though both bases would grow together.
  ASSERT_EQ(nombrePartagees, 104);
  // These counts are assertions that stop the test because the loop indexes with them: with 104
  // shared tables and 87 names, the last index 190 reads TablesZYV[86], and a larger base would
  // read past the end of the vector.
  ASSERT_EQ(FBase.NombreTables(), nombrePartagees + static_cast<int32_t>(TablesZYV.size()));
  ASSERT_EQ(FBase.NombreTables(), 191);
  for (int32_t i = 0; i < FBase.NombreTables(); ++i) {
    TXiClientServeur_* table = FBase.TableDIndice(i);
    // The expected name comes from the shared base for indexes 0 to 103, then from the list: index
    // 104 gives TablesZYV[0], "TXiJourFerie", and index 190 gives TablesZYV[86],
    // "TXiRelationAbsenceProf".
    const std::string attendue = i < nombrePartagees ? partagee->TableDIndice(i)->ClassName()
                                                     : TablesZYV[static_cast<size_t>(i - nombrePartagees)];
    EXPECT_EQ(table->ClassName(), attendue) << i;
    // Goes from the table to its class and back. Comparing pointers rather than names means that
    // two tables of one class could not both pass, since the lookup answers a single table for a
    // class.
    EXPECT_EQ(FBase.TableDeClasse(table->ClassTypeXiCS()), table) << attendue;
  }
  // The template form of the lookup, tried on a table that the base also exposes as a field.
  EXPECT_EQ(FBase.TableDeClasse<TXiLettreTypeDRV>(), FBase.FLettreType);
  // Created before the courses, the family relations reach them only through the genre FamCours.
  EXPECT_EQ(FBase.FRelationFamille->FTableCours, nullptr);
  // The contrast with the course table follows from creation order: TXiClasse stands at position
  // 11 of TablesZYV and TXiCours at 40, on either side of TXiRelationFamille at 33.
  EXPECT_EQ(FBase.FRelationFamille->FTableClasse, FBase.FClasse);
}

// One genre value: the table the base answers, the class answered without a base, and the field of the
// base expected (nil: none).
struct CasGenre {
  // Printed after a failed expectation, since all the rows share the same two checks and the line
  // number would not tell them apart.
  const char* Valeur;
  // Kept as a function to call later with the base, so the rows describe a lookup and the loop
  // performs it.
  std::function<TXiClientServeur_*(TBaseXiZYV&)> Table;
  // Evaluated while the array is being built, through a static member function of the base class,
  // so no instance takes part in it. Null where the genre has no table.
  const TClasse* Classe;
  // Left empty, by a nullptr in the row, for a genre without a table. It has to be tested before
  // use, because calling an empty std::function throws std::bad_function_call.
  std::function<TXiClientServeur_*(TBaseXiZYV&)> Attendue;
};

// Turns a pointer to a table field into a function that reads the field from a given base. The
// owner class is a template parameter because &Z::FField has the type of the class that declares
// the field, which is a parent of TBaseXiZYV when the field is inherited; deduction then accepts
// inherited and own fields alike.
template <class T, class B>
std::function<TXiClientServeur_*(TBaseXiZYV&)> Champ(T* B::*AChamp) {
  // The explicit return type converts the field's pointer to the common table type inside the
  // lambda. That conversion needs the full definition of the table class, so a field used in a row
  // needs the header of its table included above.
  return [AChamp](TBaseXiZYV& ABase) -> TXiClientServeur_* { return ABase.*AChamp; };
}

// Checks two separate lookups against one expected field: the table answered by the base, and the
// class answered without a base. A value added to one of these enumerations needs a row here, as
// nothing in the loop enumerates the values by itself.
TEST_F(BaseXiZYV, EachGenreValueAnswersItsTableByBaseAndItsClassWithoutOne) {
  using Z = TBaseXiZYV;
  using R = TypeGenreRessource;
  using X = TypeGenreRessourceEx;
  using F = TypeGenreFamille;
  using G = TypeGenreRencontre;
  using P = TypeGenreParticipantConseil;
  using D = TypeGenreArticleDispo;
  // Each of these six helpers binds a genre value and returns the lookup to run on a base. The
  // value is captured by copy because it is a parameter of the outer lambda, gone by the time the
  // inner one is called; a reference would dangle.
  auto r = [](R v) { return [v](Z& b) { return b.TableDuGenreRessource(v); }; };
  auto x = [](X v) { return [v](Z& b) { return b.TableDuGenreRessourceEx(v); }; };
  auto f = [](F v) { return [v](Z& b) { return b.TableDeGenreFamille(v); }; };
  auto g = [](G v) { return [v](Z& b) { return b.TableDuGenreRencontre(v); }; };
  auto p = [](P v) { return [v](Z& b) { return b.TableDuGenreParticipantConseil(v); }; };
  auto d = [](D v) { return [v](Z& b) { return b.TableArticleDispoDuGenre(v); }; };
  // A row reads: label, lookup by base, class without a base, expected field. The two lookups name
  // the value separately, so a copied row needs it changed in both places as well as in the label.
  const CasGenre cas[] = {
      {"Professeur", r(R::Professeur), Z::ClasseTableDuGenreRessource(R::Professeur), Champ(&Z::FProfesseur)},
      {"Groupe", r(R::Groupe), Z::ClasseTableDuGenreRessource(R::Groupe), Champ(&Z::FGroupe)},
      {"Classe", r(R::Classe), Z::ClasseTableDuGenreRessource(R::Classe), Champ(&Z::FClasse)},
      {"PartieDivision", r(R::PartieDivision), Z::ClasseTableDuGenreRessource(R::PartieDivision),
       Champ(&Z::FPartieDeClasse)},
      {"Salle", r(R::Salle), Z::ClasseTableDuGenreRessource(R::Salle), Champ(&Z::FSalle)},
      {"greProfesseur", x(X::greProfesseur), Z::ClasseTableDuGenreRessourceEx(X::greProfesseur),
       Champ(&Z::FProfesseur)},
      {"greGroupe", x(X::greGroupe), Z::ClasseTableDuGenreRessourceEx(X::greGroupe), Champ(&Z::FGroupe)},
      {"greClasse", x(X::greClasse), Z::ClasseTableDuGenreRessourceEx(X::greClasse), Champ(&Z::FClasse)},
      {"grePartieDivision", x(X::grePartieDivision), Z::ClasseTableDuGenreRessourceEx(X::grePartieDivision),
       Champ(&Z::FPartieDeClasse)},
      {"greSalle", x(X::greSalle), Z::ClasseTableDuGenreRessourceEx(X::greSalle), Champ(&Z::FSalle)},
      {"greEleve", x(X::greEleve), Z::ClasseTableDuGenreRessourceEx(X::greEleve), Champ(&Z::FEleve)},
      {"greResponsable", x(X::greResponsable), Z::ClasseTableDuGenreRessourceEx(X::greResponsable),
       Champ(&Z::FResponsable)},
      {"FamAucun", f(F::FamAucun), Z::ClasseTableDeGenreFamille(F::FamAucun), nullptr},
      {"FamMatiere", f(F::FamMatiere), Z::ClasseTableDeGenreFamille(F::FamMatiere), Champ(&Z::FMatiere)},
      {"FamProfesseur", f(F::FamProfesseur), Z::ClasseTableDeGenreFamille(F::FamProfesseur), Champ(&Z::FProfesseur)},
      {"FamGroupe", f(F::FamGroupe), Z::ClasseTableDeGenreFamille(F::FamGroupe), Champ(&Z::FGroupe)},
      {"FamClasse", f(F::FamClasse), Z::ClasseTableDeGenreFamille(F::FamClasse), Champ(&Z::FClasse)},
      {"FamSalle", f(F::FamSalle), Z::ClasseTableDeGenreFamille(F::FamSalle), Champ(&Z::FSalle)},
      {"FamCours", f(F::FamCours), Z::ClasseTableDeGenreFamille(F::FamCours), Champ(&Z::FCours)},
      {"FamEleve", f(F::FamEleve), Z::ClasseTableDeGenreFamille(F::FamEleve), Champ(&Z::FEleve)},
      {"GR_Aucun", g(G::GR_Aucun), Z::ClasseTableDuGenreRencontre(G::GR_Aucun), nullptr},
      {"GR_Session", g(G::GR_Session), Z::ClasseTableDuGenreRencontre(G::GR_Session), Champ(&Z::FSessionRencontre)},
      {"GR_Professeur", g(G::GR_Professeur), Z::ClasseTableDuGenreRencontre(G::GR_Professeur), Champ(&Z::FProfesseur)},
      {"GR_Responsable", g(G::GR_Responsable), Z::ClasseTableDuGenreRencontre(G::GR_Responsable),
       Champ(&Z::FResponsable)},
      {"GR_Rencontre", g(G::GR_Rencontre), Z::ClasseTableDuGenreRencontre(G::GR_Rencontre), Champ(&Z::FRencontre)},
      {"pcProfesseur", p(P::pcProfesseur), Z::ClasseTableDuGenreParticipantConseil(P::pcProfesseur),
       Champ(&Z::FProfesseur)},
      {"pcPresident", p(P::pcPresident), Z::ClasseTableDuGenreParticipantConseil(P::pcPresident),
       Champ(&Z::FPresidentConseil)},
      {"pcEleve", p(P::pcEleve), Z::ClasseTableDuGenreParticipantConseil(P::pcEleve), Champ(&Z::FEleve)},
      {"pcParentDEleve", p(P::pcParentDEleve), Z::ClasseTableDuGenreParticipantConseil(P::pcParentDEleve),
       Champ(&Z::FResponsable)},
      {"pcAutre", p(P::pcAutre), Z::ClasseTableDuGenreParticipantConseil(P::pcAutre),
       Champ(&Z::FAutreParticipantConseil)},
      {"GA_Professeur", d(D::GA_Professeur), Z::ClasseTableArticleDispoDuGenre(D::GA_Professeur),
       Champ(&Z::FProfesseur)},
      {"GA_Classe", d(D::GA_Classe), Z::ClasseTableArticleDispoDuGenre(D::GA_Classe), Champ(&Z::FClasse)},
      {"GA_Salle", d(D::GA_Salle), Z::ClasseTableArticleDispoDuGenre(D::GA_Salle), Champ(&Z::FSalle)},
      {"GA_Cours", d(D::GA_Cours), Z::ClasseTableArticleDispoDuGenre(D::GA_Cours), Champ(&Z::FCours)},
  };
  for (const CasGenre& c : cas) {
    // For "greEleve" this is FBase.FEleve; for "FamAucun" and "GR_Aucun" the function is empty and
    // the expected table is null, which the two checks below then require of both lookups.
    TXiClientServeur_* attendue = c.Attendue ? c.Attendue(FBase) : nullptr;
    EXPECT_EQ(c.Table(FBase), attendue) << c.Valeur;
    // Classes are compared by the address of their class object. The expected one is asked of the
    // table instance itself, so the static answer has to be the exact class of the table held in
    // the field, not a parent of it.
    EXPECT_EQ(c.Classe, attendue ? &attendue->ClassTypeXiCS() : nullptr) << c.Valeur;
  }
  // The room of the genre is the shared base's room table; values outside their enumeration answer the
  // teachers and the other participants.
  EXPECT_EQ(FBase.TableDuGenreRessource(R::Salle), FBase.TableDeClasse<TXiSalle>());
  // 9 lies outside the values listed above. The lookup by class falls back on the teachers, so a
  // class that is not null does not prove that the genre value was a valid one.
  EXPECT_EQ(Z::ClasseTableDuGenreRessource(static_cast<R>(9)), &TXiProfesseur::ClasseStatique());
  EXPECT_EQ(Z::ClasseTableDuGenreParticipantConseil(static_cast<P>(9)), &TXiAutreParticipantConseil::ClasseStatique());
  // The same value 9 asked of the base gives null, not the teacher table: the two lookups agree on
  // the declared values but not outside them, and a caller cannot replace one by the other without
  // checking the range first.
  EXPECT_EQ(FBase.TableDuGenreRessource(static_cast<R>(9)), nullptr);
}

// Here the whole array registered for an enumeration is compared, length and empty slots included,
// where the previous test asked for one value at a time.
TEST_F(BaseXiZYV, EveryGenreArrayHasASlotPerValueAndTheUndeclaredOnesEmpty) {
  // The key is the type information of the enumeration, so two enumerations with the same values
  // still have an array each.
  auto tables = [&](const TTypeInfo* AGenre) { return FBase.InfoParGenre().Tables(AGenre); };
  using V = std::vector<TXiClientServeur_*>;
  // The slot index is the ordinal of the genre value, so the order matters and the null at index 5
  // has to stay: without it the inspectors at index 6 would move down and answer for another
  // value.
  EXPECT_EQ(tables(InfoType<TypeGenreIndividuMessage>()),
            (V{FBase.FProfesseur, FBase.FResponsable, FBase.FEleve, FBase.FPresidentConseil,
               FBase.FAutreParticipantConseil, nullptr, FBase.FInspecteurPedagogique}));
  // Four slots with a table in the last one alone: the first three causes refer to no article.
  EXPECT_EQ(tables(InfoType<TypeGenreCauseAnnulation>()), (V{nullptr, nullptr, nullptr, FBase.FAbsenceRessource}));
  // Of six slots, index 1 alone leads to a table, that of the subjects. The next test creates
  // parts of classes whose reference goes through this enumeration.
  EXPECT_EQ(tables(InfoType<TypeGenreGenerationAutomatiquePartie>()),
            (V{nullptr, FBase.FMatiere, nullptr, nullptr, nullptr, nullptr}));
  // This enumeration and the next one lead to the same two tables in the same order, yet are
  // looked up under different types, so both are checked.
  EXPECT_EQ(tables(InfoType<TypeGenreGroupeServiceGEP>()), (V{FBase.FDivisionGEP, FBase.FGroupeGEP}));
  EXPECT_EQ(tables(InfoType<TypeGenreRelationRessourceGEP>()), (V{FBase.FDivisionGEP, FBase.FGroupeGEP}));
  // Counts the registered associations as a whole, including those whose arrays are not read in
  // this test, which compares five of the eleven. Registering another enumeration changes this
  // number.
  EXPECT_EQ(FBase.InfoParGenre().FAssoc.size(), 11u);
}

// Covers references made of a genre and a number, where the genre chooses the table in which the
// number is looked up. One half deletes an article that is referred to, the other creates an
// article whose reference leads nowhere.
TEST_F(BaseXiZYV, ReferencesByGenreResolveOnceTheBaseIsBuilt) {
  // The factory works on the fixture's own base. Creer inserts an article and returns its number,
  // while Nouveau gives a record that the test completes and inserts itself with CreerCS.
  TFabriqueArticles fabrique(FBase, JeuZYV());
  // A class named by a course-resource relation cannot be deleted.
  const uint32_t classe = fabrique.Creer("TXiClasse");
  // A typed copy of the prepared record, so that the two reference fields can be set before
  // insertion while the others keep the values the factory chose.
  auto relation = fabrique.Nouveau("TXiRelationCoursRessource").Copie<TypeRelationCoursRessource>();
  // The genre and the number below form one reference and have to be set together: the number
  // alone does not say which table it belongs to.
  relation.GenreRessource = TypeGenreRessource::Classe;
  relation.NumeroRessource = classe;
  // Stops the test if the relation was not created, since the class would then have nothing
  // referring to it and the deletion expected to fail next would prove nothing.
  ASSERT_NE(FBase.FRelationCoursRessource->CreerCS(relation), 0u);
  // The deletion is refused by an exception, not by a return value, so code that deletes a
  // resource has to be ready to catch it.
  EXPECT_THROW(FBase.FClasse->DetruireCS(classe), EExceptionReferencementArticleSurSuppression);
  // A part made for a subject's pupils names a subject that exists.
  auto partie = fabrique.Nouveau("TXiPartieDeClasse").Copie<TypePartieDeClasse>();
  // This value makes ValeurGeneration the number of a subject. The same record is used for the
  // refused and the accepted creation below.
  partie.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPMatiere;
  // A number that no subject has in this small base.
  partie.ValeurGeneration = 999;
  // An invalid reference raises an exception, whereas success is read from a returned number other
  // than 0, as in the last check of this test.
  EXPECT_THROW(FBase.FPartieDeClasse->CreerCS(partie), EExceptionReferencementInvalide);
  // Replaces the number and nothing else, so the success that follows can be put down to the
  // reference alone.
  partie.ValeurGeneration = fabrique.Creer("TXiMatiere");
  EXPECT_NE(FBase.FPartieDeClasse->CreerCS(partie), 0u);
}

// Blocks and queries are reached by index, so their order is checked name by name; adding one
// means updating the count and the expected names together.
TEST_F(BaseXiZYV, BlocksAndQueriesComeInTheirOrder) {
  // Has to hold before the loop, whose bound is written as the same 14 that sizes BlocsZYV; with
  // fewer blocks the loop would ask for indexes the base does not have.
  ASSERT_EQ(FBase.NombreParametresBase(), 14);
  for (int32_t i = 0; i < 14; ++i)
    EXPECT_EQ(FBase.ParametresBaseDIndice(i)->ClassName(), BlocsZYV[static_cast<size_t>(i)]) << i;

  // The 24 names of the second group, in order; they occupy indexes 6 to 29 of the base's queries.
  const std::vector<std::string> requetes = {"TRequetesPlaces",
                                             "TRequetesRessource",
                                             "TRequetesModificationRessource",
                                             "TRequetesAlternance",
                                             "TRequetesDomaines",
                                             "TRequetesCours",
                                             "TRequetesSessionsConseil",
                                             "TRequetesConseils",
                                             "TRequetesContrat",
                                             "TRequetesDisponibilite",
                                             "TRequetesAbsenceRessource",
                                             "TRequetesPrecisions",
                                             "TRequetesPrevisionnels",
                                             "TRequetesRencontres",
                                             "TRequetesEleves",
                                             "TRequetesSubstituts",
                                             "TRequetesAnnulationsCours",
                                             "TRequetesStructuresGEP",
                                             "TRequetesZYVPersonne",
                                             "TRequetesZYVSconet",
                                             "TRequetesEtiquetteCours",
                                             "TRequetesContraintes",
                                             "TRequetesRelationPartiesDeClasse",
                                             "TRequetesRelationRessourceEleve"};
  // The 8 names of the last group, at indexes 43 to 50.
  const std::vector<std::string> visu = {
      "TRequetesVisuFamille",        "TRequetesVisuGroupeGEP",   "TRequetesVisuRessource", "TRequetesVisuProfils",
      "TRequetesVisuEtiquetteCours", "TRequetesVisuZYVPersonne", "TRequetesVisuCours",     "TRequetesVisuZYVMessage"};
  // The shared queries, the product's, the shared display queries, then the product's.
  ASSERT_EQ(FBase.NombreRequetes(), 51);
  // The four groups follow one another at 0 to 5, 6 to 29, 30 to 42 and 43 to 50, which makes 6 +
  // 24 + 13 + 8 = 51. A query added to one group shifts the bounds of those after it, and the
  // offsets subtracted below with them.
  for (int32_t i = 0; i < 51; ++i) {
    const TRequetesXi* requete = FBase.RequeteDIndice(i);
    // Index 6 reads requetes[0], "TRequetesPlaces", and index 29 reads requetes[23],
    // "TRequetesRelationRessourceEleve". Indexes 0 to 5 are left out, so the names of the first
    // group are not compared.
    if (i >= 6 && i < 30) {
      EXPECT_EQ(requete->ClassName(), requetes[static_cast<size_t>(i - 6)]);
    }
    // Index 43 reads visu[0], "TRequetesVisuFamille", and index 50 reads visu[7],
    // "TRequetesVisuZYVMessage"; the names at 30 to 42 are not compared.
    if (i >= 43) {
      EXPECT_EQ(requete->ClassName(), visu[static_cast<size_t>(i - 43)]);
    }
    // Applies to all 51 queries, including the two groups whose names are not compared: a display
    // query before index 30 fails, and so does an ordinary one from 30 on.
    EXPECT_EQ(requete->InheritsFrom(TRequetesVisu::ClasseStatique()), i >= 30) << requete->ClassName();
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
