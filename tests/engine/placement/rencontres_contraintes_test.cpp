// The meeting rules seen through one evaluation of a meeting: the session's end and the full hours, the
// unavailable minutes of the session and of a person, the gap between two meetings of a person, one
// meeting at a time (an imposed cousin hard even when a failure solution is looked for, a displaceable
// placed one a cost), and the grouping of a person's meetings.
#include "engine/placement/rencontres_contraintes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/rencontres_calculateur.h"
#include "engine/placement/support/rencontres_essai.h"
#include "engine/placement/support/rencontres_naif.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using E = TypeEtatCours;
using M = TypeModeEvaluationRencontre;
using D = TypeDiagnostic;

TypeDomaine Semaine1() {
  TypeDomaine d;
  d.Inclure(1);
  return d;
}

uint32_t H(uint32_t AHeure, uint32_t AMinute) { return AHeure * 60 + AMinute; }

struct ContraintesRencontres : ::testing::Test {
  ContraintesRencontres()
      : Calculateur(new TCalculateurRencontres(ConstruireJeuDeContraintesRencontres(*B), EtatMoteur(*B).Reserves())) {}
  ~ContraintesRencontres() override { Calculateur->Free(); }

  void Evaluer(uint32_t ARencontre, M AMode = M::meEvaluerRencontreMeilleurePlace) {
    ASSERT_TRUE(B->FRencontre->AccederParNumero(ARencontre));
    Calculateur->EvaluerRencontreCourante(AMode, true, false, TypeDiagnostics());
  }
  bool Possible(uint32_t APlace) const { return Calculateur->ValeursPlaces().Possible(1, APlace); }
  int32_t Valeur(uint32_t APlace) const { return Calculateur->ValeursPlaces().GetValeur(1, APlace); }
  // The impossible starts of [ADebut, AFin].
  std::vector<uint32_t> Impossibles(uint32_t ADebut, uint32_t AFin) const {
    std::vector<uint32_t> places;
    for (uint32_t p = ADebut; p <= AFin; ++p)
      if (!Possible(p)) places.push_back(p);
    return places;
  }
  static std::vector<uint32_t> Plage(uint32_t ADebut, uint32_t AFin) {
    std::vector<uint32_t> places;
    for (uint32_t p = ADebut; p <= AFin; ++p) places.push_back(p);
    return places;
  }
  TypeDiagnostics DiagnosticsPersonne(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APlace) const {
    return Calculateur->Diagnostics().DiagnosticsRessourceNumeroDuGenre(AGenre, ANumero, Semaine1(), APlace);
  }
  TypeDiagnostics DiagnosticsRencontre(uint32_t APlace) const {
    return Calculateur->Diagnostics().DiagnosticsEntree(Semaine1(), APlace, TDiagnostics::EntreeCours);
  }

  TBaseRencontresEssai B;
  TCalculateurRencontres* Calculateur;
};

// Off the session's end and across a full hour, for several durations in a session 18:05 - 19:45.
TEST_F(ContraintesRencontres, SessionEndAndFullHours) {
  const uint32_t session = B.Session(H(18, 5), 100);
  const uint32_t prof = B.Professeur();
  struct Cas {
    uint32_t Duree;
    std::vector<uint32_t> Impossibles;  // within the session's starts
  };
  const Cas cas[] = {
      {1, {}},
      // 18:51 - 18:59 cross 19:00; 19:36 - 19:44 would end after 19:45.
      {10,
       [] {
         std::vector<uint32_t> v = Plage(H(18, 51), H(18, 59));
         for (uint32_t p : Plage(H(19, 36), H(19, 44))) v.push_back(p);
         return v;
       }()},
      // 15 places: never in the last 14 of the session, nor from :46.
      {15,
       [] {
         std::vector<uint32_t> v = Plage(H(18, 46), H(18, 59));
         for (uint32_t p : Plage(H(19, 31), H(19, 44))) v.push_back(p);
         return v;
       }()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Duree);
    const uint32_t r = B.Rencontre({.Session = session, .Professeur = prof, .Duree = c.Duree});
    Evaluer(r);
    EXPECT_EQ(Impossibles(H(18, 5), H(19, 44)), c.Impossibles);
    if (!c.Impossibles.empty()) {
      EXPECT_TRUE(DiagnosticsRencontre(c.Impossibles.back()).Contient(D::DiagHorsGrille));
    }
    B->FRencontre->DetruireArticle(r);
  }
}

// A 10-place meeting starts at :50, never at :51 to :59, in a session on full hours.
TEST_F(ContraintesRencontres, TenPlacesStartAtFiftyNotAfter) {
  const uint32_t session = B.Session(H(18, 0), 120);
  const uint32_t r = B.Rencontre({.Session = session, .Professeur = B.Professeur(), .Duree = 10});
  Evaluer(r);
  EXPECT_TRUE(Possible(H(18, 50)));
  EXPECT_EQ(Impossibles(H(18, 0), H(18, 59)), Plage(H(18, 51), H(18, 59)));
  EXPECT_TRUE(Possible(H(19, 50)));
  EXPECT_EQ(Impossibles(H(19, 0), H(19, 59)), Plage(H(19, 51), H(19, 59)));
  EXPECT_EQ(Calculateur->DerniereMeilleurePlace(), H(18, 0)) << "no cost anywhere: the first place";
}

// Unavailable minutes: the session's for the meeting, the teacher's and a responsable's for each of them.
TEST_F(ContraintesRencontres, UnavailableMinutesOfTheSessionAndOfEachPerson) {
  const uint32_t session = B.Session(H(18, 0), 120);
  const uint32_t prof = B.Professeur(), responsable = B.Responsable();
  const uint32_t r = B.Rencontre({.Session = session, .Professeur = prof, .Responsables = {responsable}, .Duree = 5});
  B.Indisponible(session, TypeGenreRencontre::GR_Session, session, H(18, 10), H(18, 12));
  B.Indisponible(session, TypeGenreRencontre::GR_Professeur, prof, H(18, 30), H(18, 31));
  B.Indisponible(session, TypeGenreRencontre::GR_Responsable, responsable, H(19, 0), H(19, 1));
  // Another session's record changes nothing here.
  B.Indisponible(B.Session(H(18, 0), 120), TypeGenreRencontre::GR_Professeur, prof, H(18, 40), H(18, 41));
  Evaluer(r);
  std::vector<uint32_t> attendus = Plage(H(18, 6), H(18, 11));
  for (uint32_t p : Plage(H(18, 26), H(18, 30))) attendus.push_back(p);
  for (uint32_t p : Plage(H(18, 56), H(19, 0))) attendus.push_back(p);
  EXPECT_EQ(Impossibles(H(18, 0), H(19, 55)), attendus);
  EXPECT_TRUE(DiagnosticsRencontre(H(18, 8)).Contient(D::DiagIndisponibiliteCours));
  EXPECT_TRUE(DiagnosticsPersonne(GenreRessourceProfesseurRencontre, prof, H(18, 28))
                  .Contient(D::DiagIndisponibiliteDureRessource));
  EXPECT_FALSE(DiagnosticsPersonne(GenreRessourceResponsableRencontre, responsable, H(18, 28))
                   .Contient(D::DiagIndisponibiliteDureRessource));
  EXPECT_TRUE(DiagnosticsPersonne(GenreRessourceResponsableRencontre, responsable, H(18, 58))
                  .Contient(D::DiagIndisponibiliteDureRessource));
}

// The gap of the session between two meetings of a teacher or of a responsable; 0 keeps only non-overlap.
TEST_F(ContraintesRencontres, GapBetweenTwoMeetingsOfAPerson) {
  struct Cas {
    const char* Nom;
    uint32_t EcartProfesseurs, EcartResponsables;
    bool CousinDuProfesseur;
    std::vector<uint32_t> Impossibles;
  };
  // The cousin takes 18:20 - 18:29; the meeting lasts 5 minutes.
  const std::vector<uint32_t> chevauchement = Plage(H(18, 16), H(18, 29));
  auto avecEcart = [&] {
    std::vector<uint32_t> v = Plage(H(18, 11), H(18, 34));
    return v;
  }();
  const Cas cas[] = {
      {"no gap", 0, 0, true, chevauchement},
      {"teacher's gap of 5", 5, 0, true, avecEcart},
      {"the responsables' gap does not hold a teacher", 0, 5, true, chevauchement},
      {"responsable's gap of 5", 0, 5, false, avecEcart},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseRencontresEssai b;
    const uint32_t session = b.Session(H(18, 0), 60, c.EcartProfesseurs, c.EcartResponsables);
    const uint32_t prof = b.Professeur(), responsable = b.Responsable();
    b.Rencontre({.Session = session,
                 .Professeur = c.CousinDuProfesseur ? prof : b.Professeur(),
                 .Responsables = {c.CousinDuProfesseur ? b.Responsable() : responsable},
                 .Duree = 10,
                 .Etat = E::Pose,
                 .Place = H(18, 20)});
    const uint32_t r = b.Rencontre({.Session = session, .Professeur = prof, .Responsables = {responsable}, .Duree = 5});
    TCalculateurRencontres* calculateur =
        new TCalculateurRencontres(ConstruireJeuDeContraintesRencontres(*b), EtatMoteur(*b).Reserves());
    ASSERT_TRUE(b->FRencontre->AccederParNumero(r));
    calculateur->EvaluerRencontreCourante(M::meEvaluerRencontreMeilleurePlace, false, false, TypeDiagnostics());
    std::vector<uint32_t> impossibles;
    for (uint32_t p = H(18, 0); p <= H(18, 55); ++p)
      if (!calculateur->ValeursPlaces().Possible(1, p)) impossibles.push_back(p);
    EXPECT_EQ(impossibles, c.Impossibles);
    calculateur->Free();
  }
}

// An imposed cousin is hard in both modes; a placed one less urgent than the meeting becomes a cost when a
// failure solution is looked for.
TEST_F(ContraintesRencontres, ImposedCousinAlwaysHardPlacedOneDisplaceableForAFailureSolution) {
  const uint32_t session = B.Session(H(18, 0), 60);
  const uint32_t prof = B.Professeur();
  const uint32_t impose =
      B.Rencontre({.Session = session, .Professeur = prof, .Etat = E::Impose, .Place = H(18, 10), .NonUrgence = 500});
  const uint32_t pose =
      B.Rencontre({.Session = session, .Professeur = prof, .Etat = E::Pose, .Place = H(18, 30), .NonUrgence = 500});
  const uint32_t r = B.Rencontre({.Session = session, .Professeur = prof, .NonUrgence = 100});

  Evaluer(r);
  EXPECT_FALSE(Possible(H(18, 10)));
  EXPECT_FALSE(Possible(H(18, 30)));
  EXPECT_TRUE(
      DiagnosticsPersonne(GenreRessourceProfesseurRencontre, prof, H(18, 10)).Contient(D::DiagOccupeVerrouilleDure));
  EXPECT_TRUE(DiagnosticsPersonne(GenreRessourceProfesseurRencontre, prof, H(18, 30)).Contient(D::DiagOccupe));

  Evaluer(r, M::meEvaluerRencontreSolutionEchec);
  EXPECT_FALSE(Possible(H(18, 10))) << "imposed: hard";
  EXPECT_TRUE(Possible(H(18, 30)));
  EXPECT_EQ(Valeur(H(18, 30)), 500) << "the cousin's non-urgency added";
  EXPECT_GT(Valeur(H(18, 30)), Valeur(H(18, 0)));

  // Displaced by the evaluated meeting before: no longer displaceable for it.
  Calculateur->Contraintes().DeposePar().SetValeur(pose, r);
  Evaluer(r, M::meEvaluerRencontreSolutionEchec);
  EXPECT_FALSE(Possible(H(18, 30)));
  Calculateur->Contraintes().DeposePar().Vider();
  (void)impose;
}

// A meeting without a teacher (the empty one, 0) is kept apart from nobody by its teacher: the empty
// teacher stands for no person.
TEST_F(ContraintesRencontres, NoTeacherNoTeachersCousins) {
  const uint32_t session = B.Session(H(18, 0), 60);
  B.Rencontre(
      {.Session = session, .Professeur = 0, .Responsables = {B.Responsable()}, .Etat = E::Pose, .Place = H(18, 0)});
  const uint32_t r = B.Rencontre({.Session = session, .Professeur = 0, .Responsables = {B.Responsable()}});
  Evaluer(r);
  EXPECT_TRUE(Possible(H(18, 0)));
}

// The grouping rule: no cousin, no cost; with one, the starts next to it cost least, more with the
// grouping of the teachers asked.
TEST_F(ContraintesRencontres, GroupingOfAPersonsMeetings) {
  const uint32_t session = B.Session(H(18, 0), 120);
  const uint32_t prof = B.Professeur();
  const uint32_t r = B.Rencontre({.Session = session, .Professeur = prof, .Duree = 10});
  Evaluer(r);
  for (uint32_t p = H(18, 0); p <= H(19, 50); ++p) ASSERT_EQ(Valeur(p), 0) << p;

  B.Rencontre({.Session = session, .Professeur = prof, .Duree = 10, .Etat = E::Pose, .Place = H(18, 40)});
  Evaluer(r);
  EXPECT_EQ(Valeur(H(18, 30)), -5 * 10) << "ending when the cousin starts";
  EXPECT_EQ(Valeur(H(18, 50)), -5 * 10) << "starting when the cousin ends";
  EXPECT_EQ(Valeur(H(18, 20)), -5 * 20);
  EXPECT_EQ(Valeur(H(19, 10)), -5 * 30);
  EXPECT_EQ(Calculateur->DerniereMeilleurePlace(), H(18, 30));

  TypeRegroupementRencontre regroupement;
  regroupement.Inclure(TypeElementRegroupementRencontre::rrProfs);
  B->FParametresCalculateur->SetRegroupementRencontres(regroupement);
  Evaluer(r);
  EXPECT_EQ(Valeur(H(18, 50)), -30 * 10);
}

// Every meeting of a generated evening, after a calculation with some meetings then imposed, gives the same
// possible places, values and reasons as the naive reference, in both modes.
TEST(ContraintesRencontresNaif, SameValuesAsTheNaiveReference) {
  TBaseRencontresEssai b;
  const uint32_t session = b.GenererSession(8, 40, 2, 7);
  CreerCalculateurRencontres(*b).LancerCalcul(session, nullptr, false);
  TXiRencontre& rencontres = *b->FRencontre;
  const TCardinalDynArray numeros = rencontres.NumerosArticlesDeSessionRencontreNumero(session);
  uint32_t imposees = 0;
  for (uint32_t n : numeros)
    if (n % 5 == 0 && b.R(n).Etat == E::Pose) {
      TypeRencontre r = b.R(n);
      r.Etat = E::Impose;
      rencontres.ModifierArticle(n, r);
      ++imposees;
    }
  ASSERT_GT(imposees, 0u);
  std::unique_ptr<TJeuDeContraintesRencontres> nous(ConstruireJeuDeContraintesRencontres(*b));
  TJeuDeContraintesRencontresNaif naif(*b);
  TValeursPlaces vNous(InfoGrilleRencontres(), EtatMoteur(*b).Reserves());
  TValeursPlaces vNaif(InfoGrilleRencontres(), EtatMoteur(*b).Reserves());
  uint32_t possibles = 0, couts = 0;
  for (uint32_t n : numeros)
    for (M mode : {M::meEvaluerRencontreMeilleurePlace, M::meEvaluerRencontreSolutionEchec}) {
      SCOPED_TRACE(testing::Message() << "meeting " << n << " mode " << static_cast<int>(mode));
      ASSERT_TRUE(rencontres.AccederParNumero(n));
      nous->AppliquerContraintesRencontreCourante(mode, nullptr, TypeDiagnostics(), vNous);
      naif.AppliquerContraintesRencontreCourante(mode, nullptr, TypeDiagnostics(), vNaif);
      for (uint32_t p = 0; p < MinutesParJour; ++p) {
        ASSERT_EQ(vNous.Possible(1, p), vNaif.Possible(1, p)) << p;
        ASSERT_EQ(vNous.GetValeur(1, p), vNaif.GetValeur(1, p)) << p;
        ASSERT_TRUE(vNous.DiagnosticsSemainePlace(1, p) == vNaif.DiagnosticsSemainePlace(1, p)) << p;
        possibles += vNous.Possible(1, p);
        couts += vNous.GetValeur(1, p) != 0;
      }
    }
  EXPECT_GT(possibles, 0u);
  EXPECT_GT(couts, 0u);
}

// The meeting grid: one day of 1440 minutes, one week.
TEST(GrilleRencontres, OneDayOfMinutes) {
  const TypeInfoGrilleCalcul info = InfoGrilleRencontres();
  EXPECT_EQ(info.PlacesParJour, 1440u);
  EXPECT_EQ(info.PlacesParSemaine, 1440u);
  EXPECT_EQ(info.JoursParSemaine, 1u);
  EXPECT_EQ(info.SequencesParJour * info.PlacesParSequence, 1440u);
  EXPECT_EQ(info.BitsetsParSemaine, 45u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
