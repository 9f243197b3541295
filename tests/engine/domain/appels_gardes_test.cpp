// The guarded service calls over a recording double on a small timetable base: every answer the double
// can give (applied, noted, refused, raised) and a missing service against the Boolean of each form; an
// empty array never calls; a creation leaves the table on the created article, a failed one leaves the
// table where it was; the split of a course over weeks that are not whole calendar periods raises the
// service's message and reaches the caller as false; a placement refused, or stopped by obstacles without
// blocking courses, is a failure; the substitute service's filling is kept from inside the call.
#include "engine/domain/appels_gardes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/services_moteur_essai.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using R = TypeReponseDouble;

// The double is registered as the service provider of the base B. Declared after B, it is
// destroyed before it. By changing Reponse, a test chooses how the next calls answer.
class AppelsGardes : public ::testing::Test {
 public:
  AppelsGardes() {
    Cours = B.Cours();
    Double.Enregistrer(&*B);
  }
  // The service returns a refusal, and the guard turns it into a Boolean: true when the refusal is
  // empty, false when it is set or when the call raises.
  bool Deposer() {
    return AppelGarde<IServiceCours>(
        *B, [&](IServiceCours& s) { return s.Deposer(Cours, TypeDomaine::DomainePlein(), {}); });
  }

  TBaseZyvEssai B;
  TServicesMoteurEssai Double;
  uint32_t Cours = 0;
};

TEST_F(AppelsGardes, TheAnswerOfEachCallShape) {
  // One expected Boolean for each form of call: one returning a refusal, one on an array returning
  // a result, one returning nothing. On R::Refuser the first two give false and the last true,
  // since it has nothing to report the refusal with.
  struct TCas {
    R Reponse;
    bool Refus, Resultat, SansReponse;
  };
  // A refusal set and an error result are failures; a call answering nothing fails only by raising.
  const TCas cas[] = {{R::Appliquer, true, true, true},
                      {R::Noter, true, true, true},
                      {R::Refuser, false, false, true},
                      {R::Lever, false, false, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Reponse));
    Double.Reponse = c.Reponse;
    Double.Appels.clear();
    EXPECT_EQ(Deposer(), c.Refus);
    EXPECT_EQ(AppelGardeTableau<IServiceRelationClasseMatiere>(*B, {4, 5},
                                                               [](IServiceRelationClasseMatiere& s) {
                                                                 return s.SupprimerTableau({4, 5}, {});
                                                               }),
              c.Resultat);
    EXPECT_EQ(
        AppelGarde<IServiceCours>(*B, [&](IServiceCours& s) { s.ModifierEchec(Cours, TypeRaisonEchec::PasDePlace); }),
        c.SansReponse);
    // The three calls are counted for every answer, raising included: the double notes a call
    // before it answers.
    EXPECT_EQ(Double.Appels.size(), 3u);
  }
}

TEST_F(AppelsGardes, ARefusalIsKeptByTheCallerAndAppliedCallsWrite) {
  TypeRefus refus;
  Double.Reponse = R::Refuser;
  // The guard gives back only a Boolean. The lambda therefore also copies the refusal into a
  // variable of the caller, where its codes can be read after the call.
  EXPECT_FALSE(AppelGarde<IServiceCours>(*B, [&](IServiceCours& s) {
    refus = s.Deposer(Cours, TypeDomaine::DomainePlein(), {TypeOptionDeposeCours::cAutoriserDeposeVerrouilles});
    return refus;
  }));
  EXPECT_TRUE(refus.Contient(TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE));
  EXPECT_EQ(Double.Appels, (std::vector<std::string>{"Cours.Deposer " + std::to_string(Cours) + " [1..52] 1"}));

  // The course is set to placed first, so that the return to APoser after the applied call is a
  // visible change.
  B->FCours->ModifierArticle(Cours, [&] {
    TypeCours c;
    B->FCours->TryGet(Cours, c);
    c.Etat = TypeEtatCours::Pose;
    return c;
  }());
  Double.Reponse = R::Appliquer;
  EXPECT_TRUE(Deposer());
  EXPECT_EQ(B->FCours->GetArticle(Cours)->FContenu.Etat, TypeEtatCours::APoser);
}

TEST_F(AppelsGardes, AMissingServiceAnswersFalseAndAnEmptyArrayTrueWithoutACall) {
  // This second base has no registered double. The lambda does nothing, so the false can only come
  // from the missing service.
  TBaseZyvEssai autre;
  EXPECT_FALSE(AppelGarde<IServiceCours>(*autre, [](IServiceCours&) {}));
  // The empty array is dealt with before the service is looked up: true even on the base without
  // one.
  EXPECT_TRUE(AppelGardeTableau<IServiceRelationClasseMatiere>(*autre, {}, [](IServiceRelationClasseMatiere&) {}));
  // With this answer, any call reaching the double would raise and give false, so the true below
  // shows that none was made.
  Double.Reponse = R::Lever;
  EXPECT_TRUE(AppelGardeTableau<IServiceRelationClasseMatiere>(
      *B, {}, [](IServiceRelationClasseMatiere& s) { return s.SupprimerTableau({}, {}); }));
  EXPECT_TRUE(Double.Appels.empty());
}

TEST_F(AppelsGardes, ACreationLeavesItsArticleCurrent) {
  TXiViolation& violations = *B->FViolation;
  uint32_t ident = 0;
  auto creer = [&] {
    // The service writes the new number into ANumero. The guard returns it, moving the table to
    // that article, and 0 stands for failure.
    return AppelGardeCreation<IServiceViolation>(*B, violations, [&](IServiceViolation& s, uint32_t& ANumero) {
      TypeViolation v{};
      v.Ident = ++ident;
      s.CreerViolationSurModele(v, ANumero);
    });
  };
  // The table is first left without a current article, so that its position after the creation can
  // only be due to the call.
  violations.AccederParNumero(0);
  ASSERT_EQ(violations.NumArticleCourant(), 0u);
  const uint32_t creee = creer();
  ASSERT_NE(creee, 0u);
  EXPECT_EQ(violations.NumArticleCourant(), creee);

  // R::Noter counts as success for the other forms, but here no number was written, so the
  // creation has failed. In both cases the table stays on the article created earlier.
  for (R echec : {R::Lever, R::Noter}) {  // raised; done without a number
    Double.Reponse = echec;
    EXPECT_EQ(creer(), 0u);
    EXPECT_EQ(violations.NumArticleCourant(), creee);
  }
}

// A placement succeeds when it carries no refusal and either no obstacle or at least one blocking
// course. Course 7 with an obstacle passes, an obstacle alone does not, and course 7 with a
// refusal code fails all the same.
TEST_F(AppelsGardes, APlacementFailsWhenRefusedOrStoppedWithoutBlockingCourses) {
  using O = TypeObstacleSuperposition;
  struct TCas {
    const char* Nom;
    R Reponse;
    TypeResultatPlacement Placement;
    bool Reussi;
  };
  const TCas cas[] = {
      {"placed", R::Appliquer, {}, true},
      {"refusal", R::Refuser, {}, false},
      {"obstacles alone", R::Refuser, {{}, {O::rasHorsGrille}, {}}, false},
      {"blocking courses named", R::Refuser, {{7}, {O::rasGenantsSimples}, {}}, true},
      {"refusal with blocking courses",
       R::Refuser,
       {{7}, {O::rasGenantsSimples}, {TypeCodeRefus::CODE_REFUS_SUPERPOSITION}},
       false},
      {"raised", R::Lever, {}, false},
  };
  const TypeDomaine semaines = SemainesEssai(1, 10);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Double.Reponse = c.Reponse;
    Double.Placement = c.Placement;
    Double.Appels.clear();
    TypeResultatPlacement resultat;
    EXPECT_EQ(AppelGarde<IServiceCours>(*B,
                                        [&](IServiceCours& s) {
                                          // The result is kept from inside the lambda, because the
                                          // caller needs the obstacles and blocking courses that
                                          // the Boolean does not carry.
                                          resultat = s.Placer(Cours, 12, TypeGenrePeriode::SemaineA, 0, semaines,
                                                              {TypeOptionPlacementCours::cReorganiserSiFilsVolatiles});
                                          return resultat;
                                        }),
              c.Reussi);
    EXPECT_EQ(
        AppelGarde<IServiceCours>(
            *B, [&](IServiceCours& s) { return s.PoserFils(Cours, 3, TypeGenrePeriode::SemaineAB, 2, semaines, {}); }),
        c.Reussi);
    if (c.Reponse == R::Refuser) {
      // When the case gives no placement of its own, the double answers with its general refusal
      // as the third part. This is why the "refusal" case fails although its placement is empty.
      const TypeResultatPlacement attendu =
          c.Placement == TypeResultatPlacement() ? TypeResultatPlacement{{}, {}, Double.Refus} : c.Placement;
      EXPECT_EQ(resultat, attendu);
    }
    EXPECT_EQ(Double.Appels, (std::vector<std::string>{
                                 "Cours.Placer " + std::to_string(Cours) + " 12 0 0 " + semaines.ToString() + " 2",
                                 "Cours.PoserFils " + std::to_string(Cours) + " 3 2 2 " + semaines.ToString() + " 0"}));
  }
  // Applied, the child's call last: at its relative place, for both weeks, with its new duration.
  const TypeCours& pose = B->FCours->GetArticle(Cours)->FContenu;
  // Only the first case applies anything, so these values date from it and the later refusals and
  // the raise have left them alone. The child's call replaced place 12 of the first call with 3.
  EXPECT_EQ(pose.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(pose.Place, 3u);
  EXPECT_EQ(pose.Periode, TypeGenrePeriode::SemaineAB);
  EXPECT_EQ(pose.Duree, 2u);
}

// The guarded call returns nothing here, so its success means only that nothing was raised. The
// table of values comes out through the captured variable.
TEST_F(AppelsGardes, TheSubstituteServiceFillingIsKeptFromInsideTheCall) {
  Double.Remplissage[2][4][1] = 3;
  TypeTableauRemplissage remplissage{};
  auto lire = [&] {
    return AppelGarde<IServiceSubstitut>(
        *B, [&](IServiceSubstitut& s) { remplissage = s.GetRemplissageServices(SemainesEssai(5, 6)); });
  };
  EXPECT_TRUE(lire());
  EXPECT_EQ(remplissage, Double.Remplissage);

  Double.Reponse = R::Lever;
  // Emptied before the raising call, otherwise the values of the first reading would remain. The
  // exception comes before the assignment, so the variable must still be empty.
  remplissage = {};
  EXPECT_FALSE(lire());
  EXPECT_EQ(remplissage, TypeTableauRemplissage{});
  EXPECT_FALSE(AppelGarde<IServiceSubstitut>(
      *B, [&](IServiceSubstitut& s) { s.TransfererAmenagementsCours(Cours, 8, SemainesEssai(1, 4)); }));

  Double.Reponse = R::Noter;
  EXPECT_TRUE(AppelGarde<IServiceSubstitut>(
      *B, [&](IServiceSubstitut& s) { s.TransfererAmenagementsCours(Cours, 8, SemainesEssai(1, 4)); }));
  // Four calls are noted although two of them raised; the order is that in which they were made.
  EXPECT_EQ(
      Double.Appels,
      (std::vector<std::string>{
          "Substitut.GetRemplissageServices " + SemainesEssai(5, 6).ToString(),
          "Substitut.GetRemplissageServices " + SemainesEssai(5, 6).ToString(),
          "Substitut.TransfererAmenagementsCours " + std::to_string(Cours) + " 8 " + SemainesEssai(1, 4).ToString(),
          "Substitut.TransfererAmenagementsCours " + std::to_string(Cours) + " 8 " + SemainesEssai(1, 4).ToString()}));
  TBaseZyvEssai autre;
  EXPECT_FALSE(AppelGarde<IServiceSubstitut>(*autre, [&](IServiceSubstitut& s) { s.GetRemplissageServices({}); }));
}

TEST_F(AppelsGardes, ASplitOverPartOfAPeriodRaisesTheServiceMessage) {
  // The three periods follow one another without a gap and cover weeks 1 to 52. Weeks 1-20 take T1
  // whole but only 13-20 of T2, which is refused; weeks 1-30 are exactly T1 and T2.
  const uint32_t calendrier = B.Calendrier(1);
  const uint32_t alternance = B.Alternance("T");
  B.Lien(alternance, calendrier, B.Periode("T1", SemainesEssai(1, 12)));
  B.Lien(alternance, calendrier, B.Periode("T2", SemainesEssai(13, 30)));
  B.Lien(alternance, calendrier, B.Periode("T3", SemainesEssai(31, 52)));
  TypeCours c;
  B->FCours->TryGet(Cours, c);
  // The course must belong to this calendar for its periods to bind the split, and it starts with
  // the whole year so that both parts can be read from its weeks.
  c.NumeroCalendrier = calendrier;
  c.DomainePotentiel = TypeDomaine::DomainePlein();
  B->FCours->ModifierArticle(Cours, c);

  uint32_t copie = 0;
  auto fractionner = [&](const TypeDomaine& ASemaines) {
    return AppelGarde<IServiceCours>(*B, [&](IServiceCours& s) { return s.Fractionner(Cours, ASemaines, copie); });
  };
  // The double is called directly, without the guard, since the guard would swallow the exception
  // and its message.
  try {
    Double.Fractionner(Cours, SemainesEssai(1, 20), copie);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), MsgFractionnementIncomplet);
  }
  EXPECT_FALSE(fractionner(SemainesEssai(1, 20)));
  // Neither attempt has been noted: the weeks are checked before the call is recorded, unlike a
  // raise ordered through Reponse.
  EXPECT_TRUE(Double.Appels.empty());

  // The original course keeps the weeks asked for, and the copy receives the rest, 31-52. Its
  // number comes back through copie.
  ASSERT_TRUE(fractionner(SemainesEssai(1, 30)));
  EXPECT_EQ(B->FCours->GetArticle(Cours)->FContenu.DomainePotentiel, SemainesEssai(1, 30));
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(B->FCours->GetArticle(copie)->FContenu.DomainePotentiel, SemainesEssai(31, 52));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
