// Splitting a course over a week domain, read from the service calls it makes: an unplaced simple course,
// a placed father one of whose children is placed only inside or only outside the domain, a child
// splitting its father; nothing done for a course that cannot be split; a duplication without course
// and a later refusal (the earlier steps stay); the compaction lock released when a service raises; the
// current course split through the course service.
#include "engine/placement/fractionnement_cours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/services_maintenance_essai.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using E = TypeEtatCours;
using Pa = TypeParenteCours;
using Codes = TypeCodeRefus;

// The double logs each service call as one line of text, and the tests compare these lines, so the
// order of the steps is checked as strictly as their arguments.
class FractionnementCours : public ::testing::Test {
 protected:
  FractionnementCours() {
    Services.Enregistrer(B.B.BaseXi);
    // The school year is read from the base and not written out, so the expected domains follow
    // the year the test base is set up with.
    Annee = B->FParametresAnnee->DomaineAnneeScolaire();
  }
  std::string S(const TypeDomaine& ADomaine) const { return ADomaine.ToString(); }
  std::string N(uint32_t AValeur) const { return std::to_string(AValeur); }
  // The weeks removed from the split course: those outside the year and those of the copy.
  TypeDomaine Retire(const TypeDomaine& ACopie) const { return (TypeDomaine::DomainePlein() - Annee) + ACopie; }

  TBaseZyvEssai B;
  TServicesMaintenanceEssai Services;
  TypeDomaine Annee;
  // The weeks the original course keeps. Those it has beyond week 20 go to the copy.
  const TypeDomaine D = SemainesEssai(1, 20);
};

TEST_F(FractionnementCours, AnUnplacedSimpleCourseGivesItsOtherWeeksToACopyAndNobodyIsTakenOff) {
  const uint32_t cours = CreerCoursEssai(B, {.Semaines = SemainesEssai(1, 30)});
  uint32_t copie = 0;
  // Starts with a refusal already set, to show that a successful split clears it and does not
  // merely add nothing.
  TypeRefus refus{Codes::CODE_REFUS_ANORMAL};
  FractionnerCoursSurDomaine(*B, cours, D, copie, refus);
  EXPECT_TRUE(refus.EstVide());
  ASSERT_NE(copie, 0u);
  // The course has weeks 1 to 30 and keeps 1 to 20, so the copy gets 21 to 30, cut to the school
  // year.
  const TypeDomaine domaineCopie = SemainesEssai(21, 30) * Annee;
  // The compaction lock surrounds the whole sequence. The copy is made first because the transfer
  // of arrangements needs its number, and the original loses its weeks last. No removal appears,
  // as the course is not placed.
  const std::vector<std::string> attendus{
      "Cours.VerrouillerTousCompactages", "CoursDirect.Dupliquer [" + N(cours) + "] 0 " + S(domaineCopie) + " 0 0",
      "Substitut.TransfererAmenagementsCours " + N(cours) + " " + N(copie) + " " + S(Retire(domaineCopie)),
      "PlacementDirect.ModifierDomaine [" + N(cours) + "] " + S(TypeDomaine()) + " " + S(Retire(domaineCopie)) + " 0 1",
      "Cours.DeverrouillerTousCompactages"};
  EXPECT_EQ(Services.Appels, attendus);
  EXPECT_EQ(B->FCours->Get(cours).DomainePotentiel, D * SemainesEssai(1, 30));
}

TEST_F(FractionnementCours, APlacedFatherIsTakenOffOnTheSideWhereAChildHasNoPlacedWeek) {
  struct Cas {
    const char* Nom;
    TypeDomaine SemainesFils;
    bool CopieDeposee;
    bool OriginalDepose;
  };
  // A part of the father cannot stay placed when its child has no placed week there. Child on 2 to
  // 10: nothing for the copy on 21 to 30, which is taken off. Child on 22 to 30: nothing for the
  // original on 1 to 20. Child on 10 to 25: 10 to 20 on one side, 21 to 25 on the other, so both
  // stay.
  const Cas cas[] = {
      {"child placed only inside D", SemainesEssai(2, 10), true, false},
      {"child placed only outside D", SemainesEssai(22, 30), false, true},
      {"child placed on both sides", SemainesEssai(10, 25), false, false},
  };
  for (const Cas& c : cas) {
    // Each case has its own base and double, which hide those of the fixture, so the list of calls
    // starts empty and no course of an earlier case remains.
    TBaseZyvEssai base;
    TServicesMaintenanceEssai services;
    services.Enregistrer(base.B.BaseXi);
    const uint32_t pere =
        CreerCoursEssai(base, {.Etat = E::Pose, .Semaines = SemainesEssai(1, 30), .Parente = Pa::CoursPere});
    const uint32_t fils = CreerCoursEssai(base, {.Etat = E::Pose, .Parente = Pa::CoursFils, .Pere = pere});
    TypeCours k = base->FCours->Get(fils);
    // Sets the placed weeks of the child straight in the table, since they are what decides
    // between the cases.
    k.DomaineCours = c.SemainesFils;
    base->FCours->ModifierArticle(fils, k);

    uint32_t copie = 0;
    TypeRefus refus;
    FractionnerCoursSurDomaine(*base, pere, D, copie, refus);
    EXPECT_TRUE(refus.EstVide()) << c.Nom;
    const TypeDomaine domaineCopie = SemainesEssai(21, 30) * Annee;
    std::vector<std::string> attendus{
        "Cours.VerrouillerTousCompactages",
        "CoursDirect.Dupliquer [" + N(pere) + "] 0 " + S(domaineCopie) + " 0 " + (c.CopieDeposee ? "1" : "0")};
    // The copy is taken off right after its creation, before the arrangements are transferred, and
    // over the full domain. The last figure of the duplication line changes with it.
    if (c.CopieDeposee) attendus.push_back("Cours.Deposer " + N(copie) + " " + S(TypeDomaine::DomainePlein()) + " 1");
    attendus.push_back("Substitut.TransfererAmenagementsCours " + N(pere) + " " + N(copie) + " " +
                       S(Retire(domaineCopie)));
    attendus.push_back("PlacementDirect.ModifierDomaine [" + N(pere) + "] " + S(TypeDomaine()) + " " +
                       S(Retire(domaineCopie)) + " 0 1");
    // The original is taken off after its change of weeks, on the 1 to 20 it has left.
    if (c.OriginalDepose) attendus.push_back("Cours.Deposer " + N(pere) + " " + S(SemainesEssai(1, 20)) + " 1");
    attendus.push_back("Cours.DeverrouillerTousCompactages");
    EXPECT_EQ(services.Appels, attendus) << c.Nom;
  }
}

TEST_F(FractionnementCours, AChildSplitsItsFather) {
  const uint32_t pere = CreerCoursEssai(B, {.Semaines = SemainesEssai(1, 30), .Parente = Pa::CoursPere});
  const uint32_t fils = CreerCoursEssai(B, {.Semaines = SemainesEssai(1, 30), .Parente = Pa::CoursFils, .Pere = pere});
  uint32_t copie = 0;
  TypeRefus refus;
  FractionnerCoursSurDomaine(*B, fils, D, copie, refus);
  EXPECT_TRUE(refus.EstVide());
  ASSERT_GE(Services.Appels.size(), 2u);
  // The first call is the lock, the second the duplication. Searching backwards from position 0
  // matches a prefix only, so this checks that the father's number is given although the child's
  // was passed in.
  EXPECT_EQ(Services.Appels[1].rfind("CoursDirect.Dupliquer [" + N(pere) + "]", 0), 0u) << Services.Appels[1];
}

TEST_F(FractionnementCours, ACourseThatCannotBeSplitIsLeftWithoutRefusal) {
  // Must come before the cases: the last one has weeks 10 to 20 and 25 to 26, and its weeks
  // outside D count for nothing because 25 and 26 are full holidays.
  B->FParametresAnnee->SetSemainesCompletesFeriees(SemainesEssai(25, 26));
  struct Cas {
    const char* Nom;
    TypeCoursEssai Cours;
  };
  const Cas cas[] = {
      {"cancelled", {.Semaines = SemainesEssai(1, 30), .Statut = TypeStatutCours::EnseignementAnnule}},
      {"a substitute", {.Semaines = SemainesEssai(1, 30), .Statut = TypeStatutCours::EnseignementRemplacement}},
      {"wholly inside D", {.Semaines = SemainesEssai(3, 8)}},
      {"wholly outside D", {.Semaines = SemainesEssai(22, 30)}},
      {"outside D only full holiday weeks", {.Semaines = SemainesEssai(10, 26) - SemainesEssai(21, 24)}},
  };
  for (const Cas& c : cas) {
    Services.Appels.clear();
    // Both outputs start with false values, so the checks below prove that they are reset even
    // when nothing is split.
    uint32_t copie = 7;
    TypeRefus refus{Codes::CODE_REFUS_ANORMAL};
    FractionnerCoursSurDomaine(*B, CreerCoursEssai(B, c.Cours), D, copie, refus);
    EXPECT_TRUE(refus.EstVide()) << c.Nom;
    EXPECT_EQ(copie, 0u) << c.Nom;
    // Not even the compaction lock is taken: these courses are turned away before the sequence
    // begins.
    EXPECT_TRUE(Services.Appels.empty()) << c.Nom;
  }
  // A missing course is treated differently from one that cannot be split: it does give a refusal,
  // still without any service call.
  uint32_t copie = 0;
  TypeRefus refus;
  FractionnerCoursSurDomaine(*B, 999, D, copie, refus);
  EXPECT_EQ(refus, TypeRefus{Codes::CODE_REFUS_COURS_INEXISTANT});
  EXPECT_TRUE(Services.Appels.empty());
}

TEST_F(FractionnementCours, ARefusalStopsTheSequenceAndKeepsTheEarlierSteps) {
  const uint32_t cours = CreerCoursEssai(B, {.Semaines = SemainesEssai(1, 30)});
  uint32_t copie = 0;
  TypeRefus refus;
  Services.DupliquerCree = false;
  FractionnerCoursSurDomaine(*B, cours, D, copie, refus);
  EXPECT_EQ(refus, TypeRefus{Codes::CODE_REFUS_FRACTIONNEMENT}) << "a duplication without course";
  EXPECT_EQ(copie, 0u);
  // The three calls are the lock, the duplication and the unlock. Nothing was transferred or
  // withdrawn, which is why the course keeps weeks 1 to 30.
  ASSERT_EQ(Services.Appels.size(), 3u);
  EXPECT_EQ(Services.Appels.back(), "Cours.DeverrouillerTousCompactages");
  EXPECT_EQ(B->FCours->Get(cours).DomainePotentiel, SemainesEssai(1, 30)) << "the course untouched";

  Services.Appels.clear();
  Services.DupliquerCree = true;
  // Now the copy is created and a later step is refused. There is no rollback, so a caller can
  // receive a refusal together with the number of a copy that exists.
  Services.Reponse = TypeReponseDouble::Refuser;
  FractionnerCoursSurDomaine(*B, cours, D, copie, refus);
  EXPECT_EQ(refus, Services.Refus) << "the change of weeks refused";
  ASSERT_NE(copie, 0u);
  EXPECT_TRUE(B->FCours->Get(copie).DomainePotentiel == SemainesEssai(21, 30) * Annee) << "the copy stays";
  EXPECT_EQ(Services.Appels.back(), "Cours.DeverrouillerTousCompactages");
}

TEST_F(FractionnementCours, TheCompactionLockIsReleasedWhenAServiceRaises) {
  const uint32_t cours = CreerCoursEssai(B, {.Semaines = SemainesEssai(1, 30)});
  Services.Reponse = TypeReponseDouble::Lever;
  uint32_t copie = 0;
  TypeRefus refus;
  // The exception reaches the caller, so the unlock has to happen while it passes through;
  // otherwise compaction would stay locked after a failure.
  EXPECT_THROW(FractionnerCoursSurDomaine(*B, cours, D, copie, refus), Exception);
  ASSERT_FALSE(Services.Appels.empty());
  EXPECT_EQ(Services.Appels.front(), "Cours.VerrouillerTousCompactages");
  EXPECT_EQ(Services.Appels.back(), "Cours.DeverrouillerTousCompactages");
}

TEST_F(FractionnementCours, TheCurrentCourseIsSplitByTheCourseService) {
  const uint32_t cours = CreerCoursEssai(B, {.Semaines = SemainesEssai(1, 30)});
  // FractionnerCoursCourant takes no course number: it works on the record the table is positioned
  // on, so this call must come first.
  B->FCours->AccederParNumero(cours);
  EXPECT_TRUE(FractionnerCoursCourant(*B, D).EstVide());
  // One single call: the whole split is left to the service, with none of the lock, copy and
  // transfer steps seen in the other tests.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"Cours.Fractionner " + N(cours) + " " + S(D)}));
  Services.Reponse = TypeReponseDouble::Refuser;
  EXPECT_EQ(FractionnerCoursCourant(*B, D), Services.Refus) << "passed on as it stands";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
