// The meeting solver: a session solved whole (no overlap, no full hour straddled, the teachers' gap kept,
// optional meetings untouched, an unplaceable one in failure off the grid, the stop at the first failure,
// a less important placed meeting displaced, an imposed one never), the non-urgency of a meeting with a
// single place by priority, the refusals of a manual placement, imposed meetings moved only when forced,
// the notifications of a pose, a guardian busy or unavailable at the current meeting, and the calculator
// built with the engine's objects of the base of rank 0 only.
#include "engine/placement/rencontres_calculateur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/rencontres_essai.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using E = TypeEtatCours;
using V = TypeVoeuRencontre;

uint32_t H(uint32_t AHeure, uint32_t AMinute) { return AHeure * 60 + AMinute; }

// Counts the progress codes; asks to stop once AArretApres meetings were handled.
class TProgressionEssai : public IProgressionCalcul {
 public:
  bool ArretDemande() override { return ArretApres != 0 && Codes[1] >= ArretApres; }
  void Progression(uint32_t ACode, TCalculateurRencontres&) override { ++Codes[ACode]; }
  void Pas(uint32_t ANumero, int32_t) override { Pas_.push_back(ANumero); }
  std::map<uint32_t, uint32_t> Codes;
  std::vector<uint32_t> Pas_;
  uint32_t ArretApres = 0;
};

class TAbonneEssai : public IAbonnePoseCours {
 public:
  void AvantPoseCours(TCalculateurRencontres&, uint32_t ANumero, uint32_t AFlags) override {
    Journal.push_back("avant " + std::to_string(ANumero) + " " + std::to_string(AFlags));
  }
  void ApresPoseCours(TCalculateurRencontres&, uint32_t ANumero, uint32_t AFlags) override {
    Journal.push_back("apres " + std::to_string(ANumero) + " " + std::to_string(AFlags));
  }
  std::vector<std::string> Journal;
};

struct CalculateurRencontres : ::testing::Test {
  TCalculateurRencontres& Calculateur() { return CreerCalculateurRencontres(*B); }
  bool Poser(uint32_t ARencontre, E AEtat, uint32_t APlace, bool AManuel, IAbonnePoseCours* AAbonne = nullptr) {
    return PoserRencontreNumero(*B, ARencontre, AEtat, APlace, AAbonne, AManuel);
  }
  TBaseRencontresEssai B;
};

// 18:00 - 20:00, 10-minute meetings, a teachers' gap of 5: three teachers each meet six pupils (one
// responsable each); an optional meeting and one whose teacher is away all evening.
TEST_F(CalculateurRencontres, ASessionSolvedWhole) {
  const uint32_t session = B.Session(H(18, 0), 120, 5, 0);
  std::vector<uint32_t> profs{B.Professeur(), B.Professeur(), B.Professeur()};
  std::vector<uint32_t> responsables;
  for (int i = 0; i < 6; ++i) responsables.push_back(B.Responsable());
  std::vector<uint32_t> aPlacer;
  for (uint32_t prof : profs)
    for (uint32_t responsable : responsables)
      aPlacer.push_back(B.Rencontre({.Session = session, .Professeur = prof, .Responsables = {responsable}}));
  const uint32_t facultative = B.Rencontre({.Session = session,
                                            .Professeur = profs[0],
                                            .Responsables = {B.Responsable()},
                                            .VoeuProfesseur = V::Facultatif,
                                            .VoeuEleve = V::Facultatif});
  const uint32_t absent = B.Professeur();
  B.Indisponible(session, TypeGenreRencontre::GR_Professeur, absent, H(18, 0), H(20, 0));
  const uint32_t impossible =
      B.Rencontre({.Session = session, .Professeur = absent, .Responsables = {B.Responsable()}});

  TProgressionEssai progression;
  Calculateur().LancerCalcul(session, &progression, true);

  std::map<uint32_t, std::vector<uint32_t>> parProf, parResponsable;
  for (uint32_t r : aPlacer) {
    const TypeRencontre& m = B.R(r);
    ASSERT_EQ(m.Etat, E::Pose) << r;
    ASSERT_GE(m.Place, H(18, 0));
    ASSERT_LE(m.Place + m.Duree, H(20, 0));
    EXPECT_EQ(m.Place / 60, (m.Place + m.Duree - 1) / 60) << "no full hour straddled: " << m.Place;
    parProf[m.NumeroProfesseur].push_back(m.Place);
    for (uint32_t responsable : B->FRelationRencontreResponsable->NumerosResponsablesDeRencontreNumero(r))
      parResponsable[responsable].push_back(m.Place);
  }
  for (auto& [prof, places] : parProf) {
    std::sort(places.begin(), places.end());
    for (size_t i = 1; i < places.size(); ++i) EXPECT_GE(places[i], places[i - 1] + 10 + 5) << "teacher " << prof;
  }
  for (auto& [responsable, places] : parResponsable) {
    std::sort(places.begin(), places.end());
    for (size_t i = 1; i < places.size(); ++i)
      EXPECT_GE(places[i], places[i - 1] + 10) << "responsable " << responsable;
  }
  EXPECT_EQ(B.R(facultative).Etat, E::APoser);
  EXPECT_EQ(B.R(facultative).Place, MinutesParJour);
  EXPECT_EQ(B.R(impossible).Etat, E::EnEchec);
  EXPECT_EQ(B.R(impossible).Place, MinutesParJour);
  EXPECT_EQ(progression.Codes[5], 1u);
  EXPECT_GE(progression.Codes[1], aPlacer.size());
  EXPECT_GT(progression.Codes[3], 0u) << "the final optimisation ran";
  EXPECT_GE(progression.Pas_.size(), aPlacer.size()) << "a step per meeting posed";
  EXPECT_EQ(Calculateur().NombreCousinesAReevaluer(), 0u) << "no list outside a calculation";
}

// A calculation ended by an exception still forgets its list and tells its end.
TEST_F(CalculateurRencontres, AnExceptionStillEndsTheCalculation) {
  struct TProgressionQuiLeve : TProgressionEssai {
    void Progression(uint32_t ACode, TCalculateurRencontres& ACalculateur) override {
      TProgressionEssai::Progression(ACode, ACalculateur);
      if (ACode == 2) throw std::runtime_error("interrupted");
    }
  } progression;
  const uint32_t session = B.Session(H(18, 0), 60);
  B.Rencontre({.Session = session, .Professeur = B.Professeur()});
  TCalculateurRencontres& calculateur = Calculateur();
  EXPECT_THROW(calculateur.LancerCalcul(session, &progression, false), std::runtime_error);
  EXPECT_EQ(progression.Codes[5], 1u);
  EXPECT_EQ(calculateur.NombreCousinesAReevaluer(), 0u);
}

// Two meetings that fit nowhere: both in failure, or only the first with the stop at the first failure.
TEST_F(CalculateurRencontres, StopAtTheFirstFailure) {
  for (bool arret : {false, true}) {
    SCOPED_TRACE(arret);
    TBaseRencontresEssai b;
    const uint32_t session = b.Session(H(18, 0), 60);
    const uint32_t prof = b.Professeur();
    b.Indisponible(session, TypeGenreRencontre::GR_Professeur, prof, H(18, 0), H(19, 0));
    const uint32_t r1 = b.Rencontre({.Session = session, .Professeur = prof});
    const uint32_t r2 = b.Rencontre({.Session = session, .Professeur = prof});
    TCalculateurRencontres& calculateur = CreerCalculateurRencontres(*b);
    calculateur.FOptions.ArretSur1erEchec = arret;
    calculateur.LancerCalcul(session, nullptr, false);
    const uint32_t rencontres[] = {r1, r2};
    const auto echecs = std::count_if(std::begin(rencontres), std::end(rencontres), [&](uint32_t r) {
      return b.R(r).Etat == E::EnEchec && b.R(r).Place == MinutesParJour;
    });
    EXPECT_EQ(echecs, arret ? 1 : 2);
  }
}

// The calculation stops when asked, and tells its end.
TEST_F(CalculateurRencontres, StopAsked) {
  const uint32_t session = B.Session(H(18, 0), 60);
  std::vector<uint32_t> rencontres;
  for (int i = 0; i < 4; ++i) rencontres.push_back(B.Rencontre({.Session = session, .Professeur = B.Professeur()}));
  TProgressionEssai progression;
  progression.ArretApres = 3;  // the initial notification, then two meetings
  Calculateur().LancerCalcul(session, &progression, false);
  EXPECT_EQ(std::count_if(rencontres.begin(), rencontres.end(), [&](uint32_t r) { return B.R(r).Etat == E::Pose; }), 2);
  EXPECT_EQ(progression.Codes[5], 1u);
  EXPECT_EQ(progression.Codes[3], 0u) << "no final optimisation after a stop";
}

// A placed meeting of lower priority gives way to a more important one; an imposed one never does.
TEST_F(CalculateurRencontres, LessImportantPlacedMeetingDisplacedImposedOneNever) {
  for (E etatOccupant : {E::Pose, E::Impose}) {
    SCOPED_TRACE(static_cast<int>(etatOccupant));
    TBaseRencontresEssai b;
    const uint32_t session = b.Session(H(18, 0), 10);
    const uint32_t prof = b.Professeur();
    const uint32_t occupant = b.Rencontre({.Session = session,
                                           .Professeur = prof,
                                           .Responsables = {b.Responsable()},
                                           .Etat = etatOccupant,
                                           .Place = H(18, 0),
                                           .VoeuProfesseur = V::Facultatif,
                                           .Extraite = false});
    const uint32_t important = b.Rencontre({.Session = session,
                                            .Professeur = prof,
                                            .Responsables = {b.Responsable()},
                                            .VoeuProfesseur = V::Indispensable,
                                            .VoeuEleve = V::Indispensable});
    CreerCalculateurRencontres(*b).LancerCalcul(session, nullptr, false);
    if (etatOccupant == E::Pose) {
      EXPECT_EQ(b.R(important).Etat, E::Pose);
      EXPECT_EQ(b.R(important).Place, H(18, 0));
      EXPECT_EQ(b.R(occupant).Etat, E::EnEchec);
      EXPECT_EQ(b.R(occupant).Place, MinutesParJour);
      EXPECT_TRUE(b.R(occupant).EstExtraite) << "the displaced meeting extracted";
    } else {
      EXPECT_EQ(b.R(occupant).Etat, E::Impose);
      EXPECT_EQ(b.R(occupant).Place, H(18, 0));
      EXPECT_EQ(b.R(important).Etat, E::EnEchec);
    }
  }
}

// A meeting whose only place is its own: its non-urgency from its responsables and duration, by priority.
TEST_F(CalculateurRencontres, NonUrgenceOfASinglePlaceByPriority) {
  struct Cas {
    V Professeur, Eleve;
    int32_t Increment;
  };
  const Cas cas[] = {{V::Indispensable, V::Indispensable, -5000000},
                     {V::Souhaite, V::Souhaite, 0},
                     {V::Facultatif, V::Souhaite, 2000000}};
  const uint32_t session = B.Session(H(18, 0), 10);
  for (const Cas& c : cas) {
    const uint32_t r = B.Rencontre({.Session = session,
                                    .Professeur = B.Professeur(),
                                    .Responsables = {B.Responsable(), B.Responsable()},
                                    .Etat = E::Pose,
                                    .Place = H(18, 0),
                                    .VoeuProfesseur = c.Professeur,
                                    .VoeuEleve = c.Eleve});
    ASSERT_TRUE(B->FRencontre->AccederParNumero(r));
    EXPECT_FALSE(EvaluerRencontreCouranteMeilleurePlace(*B, false)) << "placed at its best place";
    // (2 responsables - 10 x 10 minutes) x 10 + 1 place squared + the priority's increment.
    EXPECT_EQ(B.R(r).NonUrgence, (2 - 100) * 10 + 1 + c.Increment);
    EXPECT_EQ(B.R(r).MeilleurePlace, H(18, 0));
  }
}

// A placement outside the meeting's session is refused and changes nothing.
TEST_F(CalculateurRencontres, ManualPlacementOutsideTheSessionRefused) {
  const uint32_t session = B.Session(H(18, 0), 20);
  const uint32_t r = B.Rencontre({.Session = session, .Professeur = B.Professeur()});
  for (uint32_t place : {H(17, 59), H(18, 11), H(20, 0), MinutesParJour + 1}) {
    SCOPED_TRACE(place);
    EXPECT_FALSE(Poser(r, E::Impose, place, true));
    EXPECT_EQ(B.R(r).Etat, E::APoser);
    EXPECT_EQ(B.R(r).Place, MinutesParJour);
  }
  EXPECT_EQ(B.Service.Appels, 0u);
  EXPECT_TRUE(Poser(r, E::Impose, H(18, 10), true));
  EXPECT_EQ(B.R(r).Place, H(18, 10));
  EXPECT_FALSE(PoserRencontreNumero(*B, 999, E::Pose, H(18, 0), nullptr, true)) << "no such meeting";
}

// An imposed meeting leaves its place or the grid only in manual mode; the pose is told before and after.
TEST_F(CalculateurRencontres, ImposedMeetingMovedOnlyWhenForced) {
  const uint32_t session = B.Session(H(18, 0), 60);
  const uint32_t prof = B.Professeur();
  const uint32_t impose = B.Rencontre({.Session = session, .Professeur = prof, .Etat = E::Impose, .Place = H(18, 0)});
  const uint32_t autre = B.Rencontre({.Session = session, .Professeur = prof});

  EXPECT_FALSE(Poser(autre, E::Pose, H(18, 5), false)) << "automatic: the imposed meeting stays";
  EXPECT_FALSE(Poser(impose, E::APoser, MinutesParJour, false));
  EXPECT_FALSE(Poser(impose, E::Impose, H(18, 30), false));
  EXPECT_EQ(B.R(impose).Place, H(18, 0));
  EXPECT_TRUE(Poser(impose, E::Pose, H(18, 0), false)) << "a change of state in place is allowed";
  EXPECT_TRUE(Poser(impose, E::Impose, H(18, 0), false));

  TAbonneEssai abonne;
  EXPECT_TRUE(Poser(autre, E::Impose, H(18, 5), true, &abonne));
  EXPECT_EQ(B.R(autre).Place, H(18, 5));
  EXPECT_EQ(B.R(impose).Etat, E::APoser);
  EXPECT_EQ(B.R(impose).Place, MinutesParJour);
  const std::string i = std::to_string(impose), a = std::to_string(autre);
  EXPECT_EQ(abonne.Journal, (std::vector<std::string>{"avant " + i + " 7", "apres " + i + " 7", "avant " + a + " 7",
                                                      "apres " + a + " 7"}));
  abonne.Journal.clear();
  EXPECT_TRUE(Poser(autre, E::Pose, H(18, 5), true, &abonne));
  EXPECT_EQ(abonne.Journal, (std::vector<std::string>{"avant " + a + " 2", "apres " + a + " 2"}));
}

// A guardian is blocked at the place of the current meeting when busy or unavailable there.
TEST_F(CalculateurRencontres, GuardianBlockedAtTheCurrentMeeting) {
  const uint32_t session = B.Session(H(18, 0), 60);
  const uint32_t occupe = B.Responsable(), indisponible = B.Responsable(), libre = B.Responsable();
  const uint32_t r = B.Rencontre({.Session = session,
                                  .Professeur = B.Professeur(),
                                  .Responsables = {occupe, indisponible, libre},
                                  .Etat = E::Pose,
                                  .Place = H(18, 10)});
  B.Rencontre({.Session = session,
               .Professeur = B.Professeur(),
               .Responsables = {occupe},
               .Etat = E::Impose,
               .Place = H(18, 15)});
  B.Indisponible(session, TypeGenreRencontre::GR_Responsable, indisponible, H(18, 19), H(18, 20));
  ASSERT_TRUE(B->FRencontre->AccederParNumero(r));
  EXPECT_TRUE(RessourceBloqueeSurRencontreCourante(*B, occupe));
  EXPECT_TRUE(RessourceBloqueeSurRencontreCourante(*B, indisponible));
  EXPECT_FALSE(RessourceBloqueeSurRencontreCourante(*B, libre));
  EXPECT_EQ(B->FRencontre->NumArticleCourant(), r);
  // Off the grid: nobody is blocked.
  ASSERT_TRUE(PoserRencontreAvecCalculateur(*B, E::APoser, MinutesParJour, nullptr, true));
  EXPECT_FALSE(RessourceBloqueeSurRencontreCourante(*B, occupe));
}

// The loader builds the calculator with the engine's objects of the base of rank 0, and no other rank.
TEST_F(CalculateurRencontres, BuiltWithTheEngineObjectsOfRankZeroOnly) {
  ConstruireObjetsMoteur(*B, 1);
  EXPECT_EQ(CalculateurRencontresCourant(*B), nullptr);
  ConstruireObjetsMoteur(*B, 0);
  TCalculateurRencontres* calculateur = CalculateurRencontresCourant(*B);
  ASSERT_NE(calculateur, nullptr);
  EXPECT_EQ(calculateur->PtrInfoBase().PlacesParJour, MinutesParJour);
  TCalculateurRencontres* nouveau = &CreerCalculateurRencontres(*B);
  EXPECT_EQ(nouveau, CalculateurRencontresCourant(*B)) << "a new calculator in the slot";
  LibererObjetsMoteur(*B, 0);
  EXPECT_EQ(CalculateurRencontresCourant(*B), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
