// The checks of the timetable tables from the resource absences to the council convocations: their lists in the tree's
// verifiers, every reference row broken in one article (its exact lines, the value it puts or the deletion, every other
// table unchanged), the references by genre, the cancellations, the classes' calendar and names, the subject
// constraints, the single checks and the load's steps that run them under the versions that ask for them.
#include "verify/catalogue_horaires_a_c.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "verify/catalogue_verifications.h"
#include "verify/support/article_casse_essai.h"
#include "verify/support/base_horaires_essai.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace NV_FICHIER {

using L = std::vector<std::string>;

// Adds nothing to the base fixture; the type exists so that the tests below form a suite of their
// own.
struct CatalogueHorairesAC : test::BaseHorairesEssai {};

TEST_F(CatalogueHorairesAC, ListesDansLOrdreDesVerifications) {
  // The lists are vectors, so the order counts: two checks swapped in a table fail the test as
  // surely as a missing one. The map is keyed by table pointer, so the tables themselves are
  // walked in no meaningful order.
  const std::map<TXiClientServeur_*, L> attendus = {
      {B().FAbsenceRessource,
       {"NumeroMotif", "TVerificateurRessourceDAbsenceRessource", "TVerificateurDatesDAbsenceRessource"}},
      {B().FAlignementMatierePrevisionnel,
       {"NumeroMatiere", "NumeroAlignementPrev", "TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel",
        "TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel"}},
      {B().FAlignementPrevisionnel,
       {"NumeroMatiere", "TVerificateurCoherenceMatiereDAlignementPrevisionnel",
        "TVerificateurCoherenceCouleurDAlignementPrevisionnel",
        "TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel",
        "TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel"}},
      {B().FAnnulationCours,
       {"NumeroCours", "TVerificateurCauseAnnulationDAnnulationCours", "TVerificateurReferencementCritiqueDAnnulation",
        "TVerificateurCoursAnnulableDAnnulation", "TVerificateurDomaineDAnnulation",
        "TVerificateurCauseAnnulationTjsValable"}},
      {B().FAutreParticipantConseil, {"NumeroCivilite", "NumeroCoordonnees"}},
      {B().FClasse,
       {"NumeroNiveau", "NumeroProfPrincipal", "NumeroProfPrincipal2", "NumeroDivisionGEP", "NumeroEtablissement",
        "NumeroContraintes", "TVerificateurCalendrierDeClasse_Specifique", "TVerificateurNomClasseSansTrim"}},
      {B().FConseilDeClasse, {"NumeroSession", "NumeroCours"}},
      {B().FContrainteMatiereClasse,
       {"NumeroClasse", "NumeroMatiere1", "NumeroMatiere2", "TVerificateurSymetriqueDeContrainteMatiereClasse",
        "TVerificateurContrainteMatiereClasseDeClasseNulleMemeJourneeExiste",
        "TVerificateurContrainteMatiereClasseMaxHeuresNull",
        "TVerificateurContrainteMatiereClasseAucuneSuccessionImposee"}},
      {B().FConvocationConseil,
       {"NumeroConseil", "TVerificateurConvoqueDeConvocationConseil",
        "TVerificateurGenreParticipantDeConvocationConseil"}},
  };
  for (const auto& [table, checks] : attendus) {
    // Names the table in a failure, since the compared lists do not say which one they came from.
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Checks(table), checks);
  }
}

// Every reference row of these tables, broken in one article: one line without correction, the article unchanged; with
// correction the value the row puts (0, the empty article, the first calendar, the main establishment) or the deletion;
// the other tables as they were.
TEST_F(CatalogueHorairesAC, ReferencesCasseesUneLigneEtLaValeurOuLaSuppression) {
  const std::vector<TXiClientServeur_*> tables = {
      B().FAbsenceRessource, B().FAlignementMatierePrevisionnel, B().FAlignementPrevisionnel,
      B().FAnnulationCours,  B().FAutreParticipantConseil,       B().FClasse,
      B().FConseilDeClasse,  B().FContrainteMatiereClasse,       B().FConvocationConseil};
  // The predefined articles the rows put.
  B().FEtablissementBase->CreerArticle_Untyped(F.Nouveau("TXiEtablissementBase").Contenu());
  F.Creer("TXiCalendrier");
  // The count guards against a run that passes because it broke nothing: a row that is skipped,
  // added or dropped in these tables changes it. The establishment and the calendar must already
  // exist here, as corrections put their numbers.
  EXPECT_EQ(EssayerReferencesCassees(tables), 20);
}

// The references by genre: tested for their genres only.
TEST_F(CatalogueHorairesAC, ReferencesParGenreSeulementPourLeursGenres) {
  // One article to build and one check to run on it. Champs gives raw values by field name, so a
  // case can hold a genre beyond the known ones, such as 7. Echoue means both that a line is
  // written and that the article is deleted, because the cases run with correction.
  struct Cas {
    const char* Nom;
    TXiClientServeur_* Table;
    std::vector<std::pair<std::string, uint32_t>> Champs;
    // A function that makes the check rather than the check itself, so each case runs a fresh one.
    // It also lets the loop tell which check a case uses by comparing pointers.
    TVerificationArticle* (*Check)();
    bool Echoue;
  };
  const uint32_t salle = F.Creer("TXiSalle"), prof = F.Creer("TXiProfesseur"), eleve = F.Creer("TXiEleve");
  // The genre numbers belong to their own field: 2 is a class in GenreRessource, a manual
  // cancellation in GenreCauseAnnulation and a pupil in GenreConvoque. These constants are
  // therefore for the absences alone.
  const uint32_t g = static_cast<uint32_t>(TypeGenreRessource::Salle), p = 0, cl = 2;
  // These lambdas capture nothing, which is what allows them to convert to the plain function
  // pointer held in Cas.
  auto absence = []() -> TVerificationArticle* { return Creer<TVerificateurRessourceDAbsenceRessource>(nullptr); };
  auto cause = []() -> TVerificationArticle* { return Creer<TVerificateurCauseAnnulationDAnnulationCours>(nullptr); };
  auto convoque = []() -> TVerificationArticle* { return Creer<TVerificateurConvoqueDeConvocationConseil>(nullptr); };
  auto genre = []() -> TVerificationArticle* {
    return Creer<TVerificateurGenreParticipantDeConvocationConseil>(nullptr);
  };
  (void)salle;
  // Most cases put the same broken number under different genres, so the genre alone decides.
  // ValeurCassee passes for a room but fails for teacher 0 or class 2. A cause of 0 under genre 3
  // passes as no reference. Genre 7 passes the reference check and fails the genre check, while
  // genre 4 with a broken number does the reverse, so each fault is reported by one of the two.
  const std::vector<Cas> cas = {
      {"absence d'une salle quelconque",
       B().FAbsenceRessource,
       {{"GenreRessource", g}, {"NumeroRessource", ValeurCassee}},
       absence,
       false},
      {"absence d'un groupe",
       B().FAbsenceRessource,
       {{"GenreRessource", 1}, {"NumeroRessource", ValeurCassee}},
       absence,
       false},
      {"absence d'un professeur",
       B().FAbsenceRessource,
       {{"GenreRessource", p}, {"NumeroRessource", prof}},
       absence,
       false},
      {"professeur inconnu",
       B().FAbsenceRessource,
       {{"GenreRessource", p}, {"NumeroRessource", ValeurCassee}},
       absence,
       true},
      {"classe inconnue",
       B().FAbsenceRessource,
       {{"GenreRessource", cl}, {"NumeroRessource", ValeurCassee}},
       absence,
       true},
      {"annulation manuelle",
       B().FAnnulationCours,
       {{"GenreCauseAnnulation", 2}, {"NumeroCauseAnnulation", ValeurCassee}},
       cause,
       false},
      {"absence 0", B().FAnnulationCours, {{"GenreCauseAnnulation", 3}, {"NumeroCauseAnnulation", 0}}, cause, false},
      {"absence inconnue",
       B().FAnnulationCours,
       {{"GenreCauseAnnulation", 3}, {"NumeroCauseAnnulation", ValeurCassee}},
       cause,
       true},
      {"eleve", B().FConvocationConseil, {{"GenreConvoque", 2}, {"NumeroConvoque", eleve}}, convoque, false},
      {"eleve inconnu",
       B().FConvocationConseil,
       {{"GenreConvoque", 2}, {"NumeroConvoque", ValeurCassee}},
       convoque,
       true},
      {"autre inconnu",
       B().FConvocationConseil,
       {{"GenreConvoque", 4}, {"NumeroConvoque", ValeurCassee}},
       convoque,
       true},
      {"professeur quelconque",
       B().FConvocationConseil,
       {{"GenreConvoque", 0}, {"NumeroConvoque", ValeurCassee}},
       convoque,
       false},
      {"genre au-dela: reference",
       B().FConvocationConseil,
       {{"GenreConvoque", 7}, {"NumeroConvoque", ValeurCassee}},
       convoque,
       false},
      {"genre au-dela: le sien",
       B().FConvocationConseil,
       {{"GenreConvoque", 7}, {"NumeroConvoque", ValeurCassee}},
       genre,
       true},
      {"genre pcAutre: le sien",
       B().FConvocationConseil,
       {{"GenreConvoque", 4}, {"NumeroConvoque", ValeurCassee}},
       genre,
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t numero = Casse(c.Table->ClassName(), c.Champs);
    ASSERT_NE(numero, 0u);
    // The table passed to Images is the one left out: a failing case deletes its article there,
    // yet the images taken before and after must be equal.
    const L autres = Images({c.Table});
    const L lignes = Seul(c.Check(), c.Table, numero, Avec);
    EXPECT_EQ(lignes.empty(), !c.Echoue);
    EXPECT_EQ(c.Table->Existe(numero), !c.Echoue);
    // The genre check words its line differently, with the article's number at the end, so it is
    // compared whole.
    if (c.Echoue && c.Check == genre) {
      EXPECT_EQ(lignes[0], Num("GenreConvoque incorrect pour le ConvocationConseil ", numero));
    } else if (c.Echoue) {
      // The line is cut at its first space, so the comparison is on the field name it opens with,
      // for example NumeroRessource for an absence. The teacher case after the loop compares a
      // full line of this kind.
      EXPECT_EQ(lignes[0].substr(0, lignes[0].find(' ')) + " incorrect",
                std::string(c.Table == B().FAbsenceRessource  ? "NumeroRessource"
                            : c.Table == B().FAnnulationCours ? "NumeroCauseAnnulation"
                                                              : "NumeroConvoque") +
                    " incorrect");
    }
    EXPECT_EQ(Images({c.Table}), autres);
    // A passing case leaves its article behind; it is removed so that the next case does not start
    // with it in the table. A failing one has already been deleted by the correction.
    if (c.Table->Existe(numero)) c.Table->DetruireArticle(numero);
  }
  // The empty teacher is no teacher absent.
  const uint32_t vide = B().FProfesseur->FNumeroArticleVide = F.Creer("TXiProfesseur");
  const uint32_t numero = Casse("TXiAbsenceRessource", {{"GenreRessource", p}, {"NumeroRessource", vide}});
  // Without correction the fault line stands alone, with no deletion line after it.
  EXPECT_EQ(Seul(absence(), B().FAbsenceRessource, numero, Sans),
            L{Std("NumeroRessource incorrect", "TXiAbsenceRessource", numero)});
}

TEST_F(CatalogueHorairesAC, DatesDAbsence) {
  // Bounds of the comparison: an absence that starts and ends at place 5 is valid, and one that
  // goes from 6 to 5 is not.
  const uint32_t bonne = Casse("TXiAbsenceRessource", {{"PlaceDebut", 5}, {"PlaceFin", 5}});
  const uint32_t inversee = Casse("TXiAbsenceRessource", {{"PlaceDebut", 6}, {"PlaceFin", 5}});
  // The correction adds its own line after the fault's. The parentheses around the list are needed
  // because the macro would otherwise take the comma between its two elements as separating
  // arguments.
  EXPECT_EQ(VerifierSeul(B().FAbsenceRessource, Creer<TVerificateurDatesDAbsenceRessource>(nullptr), Avec),
            (L{Std("Place début > place fin pour absence", "TXiAbsenceRessource", inversee),
               Std(MsgSuppressionArticleEffectuee, "TXiAbsenceRessource", inversee)}));
  EXPECT_TRUE(B().FAbsenceRessource->Existe(bonne));
}

}  // namespace NV_FICHIER
}  // namespace nv
