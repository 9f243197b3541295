// The absences' service on a product base with the product's local proxy list (the reasons', the teacher
// links' and the tags' services real; the substitutes', the direct cancellations' and the direct resource
// relations' recording doubles writing the cancellation rows): the courses an absence cancels as a table
// of cases (one call per touched course and week, an exceptional course losing only the absent teacher
// unless asked, bank holidays and weeks without the course left out, every week of the absence walked);
// the deletion with its cancellations and the absences that only accompanied it; the pieces a hole
// leaves; the merge of absences with only days off between them; the missing cancellations made again.
#include "services/timetable/service_absence_ressource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/support/absences_cours_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using O = TypeOptionOperationTableau;
using F_ = TAbsencesCoursEssai;

class AbsencesRessource : public ::testing::Test {
 protected:
  void SetUp() override {
    Prof = F.Prof("A");
    Autre = F.Prof("B");
    Motif = F.Motif("Maladie");
  }
  IPtr<IServiceAbsenceRessource> Absences() { return F.Service<IServiceAbsenceRessource>(); }
  uint32_t Creer(G AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin, bool AExceptionnels = false,
                 uint32_t AMotif = 0) {
    uint32_t numero = 0;
    Absences()->Creer(ADebut, AFin, AMotif ? AMotif : Motif, ARessource, AGenre, true, AExceptionnels, numero);
    return numero;
  }
  // The calls of one kind, in order.
  std::vector<std::string> Appels(const std::string& APrefixe) {
    std::vector<std::string> appels;
    for (const std::string& a : F.Services.Appels)
      if (a.rfind(APrefixe, 0) == 0) appels.push_back(a);
    return appels;
  }
  static std::string Annulation(uint32_t ACours, const std::string& ASemaines, uint32_t AAbsence) {
    return "Substitut.AnnulerCours " + std::to_string(ACours) + " " + ASemaines + " gcaAbsence " +
           std::to_string(AAbsence) + " 1";
  }

  TAbsencesCoursEssai F;
  uint32_t Prof = 0, Autre = 0, Motif = 0;
};

TEST_F(AbsencesRessource, TheCoursesUnderANewAbsenceAreCancelledWeekByWeek) {
  const TypeDomaine annee = SemainesEssai(1, 40);
  // Tuesday: two courses of the teacher, one whose weeks leave out week 5; Wednesday: one more.
  const uint32_t mardi = F.Cours(F_::Place(1, 0), 2, annee, {{G::Professeur, Prof}});
  const uint32_t mardiSoir = F.Cours(F_::Place(1, 6), 1, annee, {{G::Professeur, Prof}});
  const uint32_t horsSemaine = F.Cours(F_::Place(1, 3), 1, SemainesEssai(6, 40), {{G::Professeur, Prof}});
  const uint32_t mercredi = F.Cours(F_::Place(2, 0), 1, annee, {{G::Professeur, Prof}});
  const uint32_t autreProf = F.Cours(F_::Place(1, 0), 1, annee, {{G::Professeur, Autre}});
  // An exceptional course (a replacement replacing nothing) of the teacher and another, and one of the
  // teacher alone, on Thursday.
  const uint32_t exceptionnel =
      F.Cours(F_::Place(3, 0), 1, annee, {{G::Professeur, Prof}, {G::Professeur, Autre}}, S::EnseignementRemplacement);
  const uint32_t exceptionnelSeul =
      F.Cours(F_::Place(3, 2), 1, annee, {{G::Professeur, Prof}}, S::EnseignementRemplacement);
  // Monday of week 11 is a bank holiday.
  F.Cours(F_::Place(0, 0), 1, annee, {{G::Professeur, Prof}});
  F.Ferie(TEcoleEssai::JourFerie, TEcoleEssai::JourFerie);
  (void)horsSemaine;
  (void)mercredi;
  (void)autreProf;

  struct Cas {
    const char* nom;
    uint32_t debut, fin;
    bool exceptionnels;
    std::vector<std::string> annulations;  // with %: the absence's number
    std::vector<std::string> relationsOtees;
  };
  const std::string rExc = std::to_string(
      F.B->FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(exceptionnel, G::Professeur, Prof).front());
  const Cas cas[] = {
      {"a Tuesday of week 5",
       F_::Annuelle(5, 1, 0),
       F_::Annuelle(5, 1, 7),
       false,
       {Annulation(mardi, "[5]", 0), Annulation(mardiSoir, "[5]", 0)},
       {}},
      {"the evening of Tuesday only",
       F_::Annuelle(5, 1, 6),
       F_::Annuelle(5, 1, 7),
       false,
       {Annulation(mardiSoir, "[5]", 0)},
       {}},
      {"an exceptional course of two teachers",
       F_::Annuelle(7, 3, 0),
       F_::Annuelle(7, 3, 7),
       false,
       {Annulation(exceptionnelSeul, "[7]", 0)},
       {"RessourceDirecte.SupprimerRelations [" + rExc + "]"}},
      {"exceptional courses cancelled too",
       F_::Annuelle(8, 3, 0),
       F_::Annuelle(8, 3, 7),
       true,
       {Annulation(exceptionnel, "[8]", 0), Annulation(exceptionnelSeul, "[8]", 0)},
       {}},
      {"a bank holiday", F_::Annuelle(11, 0, 0), F_::Annuelle(11, 0, 7), false, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    F.Services.Appels.clear();
    const uint32_t absence = Creer(G::Professeur, Prof, c.debut, c.fin, c.exceptionnels);
    std::vector<std::string> attendues;
    for (std::string a : c.annulations) {
      a.replace(a.rfind(" 0 1"), 4, " " + std::to_string(absence) + " 1");
      attendues.push_back(a);
    }
    std::vector<std::string> annulations = Appels("Substitut.AnnulerCours");
    std::sort(annulations.begin(), annulations.end());
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(annulations, attendues);
    EXPECT_EQ(Appels("RessourceDirecte."), c.relationsOtees);
    // The exceptional course's relation taken out is put back for the next case.
    if (!c.relationsOtees.empty() && !F.B->FRelationCoursRessource->Existe(std::stoul(rExc)))
      F.B.Relation(exceptionnel, G::Professeur, Prof, annee);
    Absences()->Supprimer(absence);
  }
}

TEST_F(AbsencesRessource, EveryWeekOfTheAbsenceIsWalkedAWeekWithoutCourseIncluded) {
  // The teacher's one course is on Monday of weeks 1 and 3: week 2 holds no course of the teacher.
  const uint32_t lundi =
      F.Cours(F_::Place(0, 0), 1, SemainesEssai(1, 1) + SemainesEssai(3, 3), {{G::Professeur, Prof}});
  const uint32_t absence = Creer(G::Professeur, Prof, F_::Annuelle(1, 0, 0), F_::Annuelle(3, 4, 7));
  EXPECT_EQ(Appels("Substitut.AnnulerCours"),
            (std::vector<std::string>{Annulation(lundi, "[1]", absence), Annulation(lundi, "[3]", absence)}));
}

TEST_F(AbsencesRessource, ADeletionTakesItsCancellationsAndTheAbsencesThatOnlyAccompaniedIt) {
  const uint32_t sortie = F.Motif("Sortie", TypeStatutMotif::Accompagnateur);
  const uint32_t classe = F.B.Classe();
  const uint32_t cours = F.Cours(F_::Place(1, 0), 2, SemainesEssai(1, 40), {{G::Professeur, Prof}});
  const uint32_t absenceClasse = Creer(G::Classe, classe, F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 7), false, sortie);
  // The teacher going with the class, on the same reason, over the whole class's absence.
  const uint32_t accompagnante =
      Creer(G::Professeur, Prof, F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 7), false, sortie);
  uint32_t lien = 0;
  F.Service<IServiceRelationAbsenceProf>()->Creer(absenceClasse, Prof, lien);
  // Another teacher absent that day for another reason stays.
  const uint32_t autre = Creer(G::Professeur, Autre, F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 7));
  ASSERT_EQ(F.B->FAnnulationCours->NumerosArticlesDueAAbsenceNumero(accompagnante).size(), 1u);
  (void)cours;

  Absences()->Supprimer(absenceClasse);
  EXPECT_FALSE(F.B->FAbsenceRessource->Existe(absenceClasse));
  EXPECT_FALSE(F.B->FAbsenceRessource->Existe(accompagnante));
  EXPECT_FALSE(F.B->FRelationAbsenceProf->Existe(lien));
  EXPECT_TRUE(F.B->FAnnulationCours->NumerosArticlesDueAAbsenceNumero(accompagnante).empty());
  EXPECT_TRUE(F.B->FAbsenceRessource->Existe(autre));

  // An array holding a number an earlier element deleted passes over it.
  const uint32_t a2 = Creer(G::Classe, classe, F_::Annuelle(6, 1, 0), F_::Annuelle(6, 1, 7), false, sortie);
  const uint32_t t2 = Creer(G::Professeur, Prof, F_::Annuelle(6, 1, 0), F_::Annuelle(6, 1, 7), false, sortie);
  F.Service<IServiceRelationAbsenceProf>()->Creer(a2, Prof, lien);
  EXPECT_EQ(Absences()->SupprimerTableau({a2, t2}, O::OOT_ContinuerSiErreur), nullptr);
  EXPECT_FALSE(F.B->FAbsenceRessource->Existe(t2));
  EXPECT_THROW(Absences()->Supprimer(a2), EExceptionArticleInexistant);
}

TEST_F(AbsencesRessource, ARefusedCancellationLeavesNoAbsence) {
  F.Cours(F_::Place(1, 0), 2, SemainesEssai(1, 40), {{G::Professeur, Prof}});
  F.Services.Refus = "Substitut.AnnulerCours";
  uint32_t numero = 77;
  EXPECT_THROW(
      Absences()->Creer(F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 7), Motif, Prof, G::Professeur, true, false, numero),
      Exception);
  EXPECT_EQ(numero, 77u);
  EXPECT_EQ(F.B->FAbsenceRessource->NombreArticles(), 0u);
  // A wrong reference is refused before anything.
  EXPECT_THROW(Absences()->Creer(0, 7, 999, Prof, G::Professeur, false, false, numero), Exception);
  EXPECT_THROW(Absences()->Creer(0, 7, Motif, 999, G::Professeur, false, false, numero), Exception);
  EXPECT_EQ(F.B->FAbsenceRessource->NombreArticles(), 0u);
}

TEST_F(AbsencesRessource, AHoleLeavesOnePieceAWeekAndTwoInTheHolesWeeks) {
  // Monday of week 3 to Friday of week 5, a hole on Tuesday from slot 2 to slot 5 of week 4.
  const uint32_t absence = F.Absence(G::Professeur, Prof, F_::Annuelle(3, 0, 0), F_::Annuelle(5, 4, 7), Motif, "note");
  TypeDomaine trou = SemainesEssai(4, 4);
  Absences()->Trouer(absence, F_::Place(1, 2), F_::Place(1, 5), trou.EnDomaineHebdomadaire(), false, false);
  const std::string p = std::to_string(Prof) + " ";
  auto plage = [&](uint32_t a, uint32_t b) { return p + std::to_string(a) + ".." + std::to_string(b) + " note"; };
  EXPECT_EQ(F.TexteAbsences(), (std::vector<std::string>{plage(F_::Annuelle(3, 0, 0), F_::Annuelle(3, 4, 7)),
                                                         plage(F_::Annuelle(4, 0, 0), F_::Annuelle(4, 1, 1)),
                                                         plage(F_::Annuelle(4, 1, 6), F_::Annuelle(4, 4, 7)),
                                                         plage(F_::Annuelle(5, 0, 0), F_::Annuelle(5, 4, 7))}));

  // A hole over the whole of a one-week absence leaves none.
  F.Service<IServiceAbsenceRessource>()->SupprimerToutes();
  const uint32_t courte = F.Absence(G::Professeur, Prof, F_::Annuelle(4, 1, 2), F_::Annuelle(4, 1, 5), Motif);
  Absences()->Trouer(courte, F_::Place(1, 2), F_::Place(1, 5), trou.EnDomaineHebdomadaire(), false, false);
  EXPECT_TRUE(F.TexteAbsences().empty());
}

TEST_F(AbsencesRessource, AHoleRestoresTheCoursesAndTakesTheSubstitutesOffWhenAsked) {
  const uint32_t cours = F.Cours(F_::Place(1, 2), 1, SemainesEssai(1, 40), {{G::Professeur, Prof}});
  const uint32_t substitut =
      F.Cours(F_::Place(1, 2), 1, SemainesEssai(4, 4), {{G::Professeur, Autre}}, S::EnseignementRemplacement);
  F.Substitution(cours, substitut, SemainesEssai(4, 4));
  const uint32_t absence = Creer(G::Professeur, Prof, F_::Annuelle(4, 1, 0), F_::Annuelle(4, 1, 7));
  F.Services.Appels.clear();
  Absences()->Trouer(absence, F_::Place(1, 2), F_::Place(1, 2), SemainesEssai(4, 4).EnDomaineHebdomadaire(), true,
                     true);
  EXPECT_EQ(Appels("Substitut.DesannulerCours"),
            (std::vector<std::string>{"Substitut.DesannulerCours " + std::to_string(cours) +
                                      " [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,"
                                      "29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52] "
                                      "gcaAbsence " +
                                      std::to_string(absence) + " 1"}));
  EXPECT_EQ(
      Appels("Substitut.EnleverDomaineDeSubstitutNumero"),
      (std::vector<std::string>{"Substitut.EnleverDomaineDeSubstitutNumero " + std::to_string(substitut) + " [4] 0"}));
  EXPECT_EQ(F.TexteAbsences().size(), 2u) << "the morning and the afternoon around slot 2";
}

TEST_F(AbsencesRessource, AbsencesWithOnlyDaysOffBetweenThemAreMerged) {
  // Monday to Friday of week 3, then Monday of week 4: one absence over the weekend.
  F.Absence(G::Professeur, Prof, F_::Annuelle(3, 0, 0), F_::Annuelle(3, 4, 7), Motif, "a");
  F.Absence(G::Professeur, Prof, F_::Annuelle(4, 0, 0), F_::Annuelle(4, 0, 7), Motif, "b");
  // Monday to Thursday of week 6, then Monday of week 7: Friday is a working day between them.
  F.Absence(G::Professeur, Prof, F_::Annuelle(6, 0, 0), F_::Annuelle(6, 3, 7), Motif);
  F.Absence(G::Professeur, Prof, F_::Annuelle(7, 0, 0), F_::Annuelle(7, 0, 7), Motif);
  // Another teacher's absence with nothing to merge.
  F.Absence(G::Professeur, Autre, F_::Annuelle(9, 0, 0), F_::Annuelle(9, 0, 7), Motif);
  Absences()->RegrouperDeTouslesProfesseurs();
  const std::string p = std::to_string(Prof) + " ", q = std::to_string(Autre) + " ";
  auto plage = [&](const std::string& r, uint32_t a, uint32_t b) {
    return r + std::to_string(a) + ".." + std::to_string(b);
  };
  EXPECT_EQ(F.TexteAbsences(),
            (std::vector<std::string>{plage(p, F_::Annuelle(3, 0, 0), F_::Annuelle(4, 0, 7)) + " a\r\nb",
                                      plage(p, F_::Annuelle(6, 0, 0), F_::Annuelle(6, 3, 7)),
                                      plage(p, F_::Annuelle(7, 0, 0), F_::Annuelle(7, 0, 7)),
                                      plage(q, F_::Annuelle(9, 0, 0), F_::Annuelle(9, 0, 7))}));
  // A resource without absence: nothing.
  Absences()->RegrouperContinues(F.Prof("C"), G::Professeur);
  EXPECT_EQ(F.TexteAbsences().size(), 4u);
  EXPECT_THROW(Absences()->RegrouperContinues(999, G::Professeur), EExceptionArticleInexistant);
}

TEST_F(AbsencesRessource, TheMissingCancellationsAreMadeAgain) {
  const uint32_t cours = F.Cours(F_::Place(1, 0), 1, SemainesEssai(1, 40), {{G::Professeur, Prof}});
  const uint32_t autreCours = F.Cours(F_::Place(1, 1), 1, SemainesEssai(1, 40), {{G::Professeur, Autre}});
  // Absences written without their cancellations.
  const uint32_t a = F.Absence(G::Professeur, Prof, F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 7), Motif);
  const uint32_t b = F.Absence(G::Professeur, Autre, F_::Annuelle(6, 1, 0), F_::Annuelle(6, 1, 7), Motif);
  Absences()->CreerLesAnnulationsCoursManquantesDuesAuxAbsencesDeLaRessourceNumeroDuGenre(Prof, G::Professeur);
  EXPECT_EQ(Appels("Substitut.AnnulerCours"), (std::vector<std::string>{Annulation(cours, "[5]", a)}));
  F.Services.Appels.clear();
  Absences()->CreerLesAnnulationsCoursManquantesDues();
  EXPECT_EQ(Appels("Substitut.AnnulerCours"),
            (std::vector<std::string>{Annulation(cours, "[5]", a), Annulation(autreCours, "[6]", b)}));
}

TEST_F(AbsencesRessource, PlacesAndMemoChangeWithoutRecomputing) {
  F.Cours(F_::Place(1, 0), 1, SemainesEssai(1, 40), {{G::Professeur, Prof}});
  const uint32_t absence = Creer(G::Professeur, Prof, F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 7));
  F.Services.Appels.clear();
  Absences()->ModifierLesPlaces(absence, F_::Annuelle(6, 1, 0), F_::Annuelle(6, 1, 7));
  Absences()->ModifierMemoAbsence(absence, "mémo");
  const TypeAbsenceRessource a = F.B->FAbsenceRessource->Get(absence);
  EXPECT_EQ(a.PlaceDebut, F_::Annuelle(6, 1, 0));
  EXPECT_EQ(a.MemoAbsence, "mémo");
  EXPECT_TRUE(F.Services.Appels.empty()) << "the cancellations are not recomputed";
  EXPECT_THROW(Absences()->ModifierMemoAbsence(absence + 10, "x"), EExceptionArticleInexistant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
