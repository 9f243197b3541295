// The convocations and the unavailabilities of councils and participants, on a product base with the
// product's local proxy list: the add and remove of ranges against a reference set of places (random runs
// over a council's and a participant's ranges, which stay disjoint and non-adjacent), the cases of the
// ranges' rules, a failing re-creation leaving the ranges as they were, the places' order refused, the
// shift of a participant's unavailability by days, a convocation's participant checked by its genre.
#include "services/timetable/services_convocations_conseil.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/timetable/support/conseils_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using E = TypeEtatCours;
using P = TypeGenreParticipantConseil;
using V = std::vector<std::string>;

const TDateTime Lundi = JourEssai(2024, 9, 9), Vendredi = JourEssai(2024, 9, 13);

// Each test starts with one session, one council in it and one teacher. Ranges are compared as
// "first-last" texts, both ends included.
class Indisponibilites : public ::testing::Test {
 protected:
  // The session comes first because the council is created with its number.
  void SetUp() override {
    Session = F.Session(Lundi, Vendredi);
    Conseil = F.Conseil(Session, E::APoser, 0xFFFF);
    Prof = F.Prof("PROF");
  }
  IPtr<IServiceIndisponibiliteConseil> Conseils() { return F.Service<IServiceIndisponibiliteConseil>(); }
  IPtr<IServiceIndisponibiliteParticipantConseil> Participants() {
    return F.Service<IServiceIndisponibiliteParticipantConseil>();
  }
  void Creer(uint32_t ADebut, uint32_t AFin) {
    uint32_t n = 0;
    Conseils()->Creer(Conseil, ADebut, AFin, n);
  }
  // The places a council's ranges hold, and whether they are disjoint and non-adjacent.
  std::set<uint32_t> Places(const V& APlages, bool& ADisjointes) {
    // Turns the texts back into single places, so that two ways of cutting the same places compare
    // equal; how they are cut is judged apart, through the flag.
    std::set<uint32_t> places;
    std::vector<std::pair<uint32_t, uint32_t>> plages;
    for (const std::string& p : APlages) {
      const size_t tiret = p.find('-');
      plages.emplace_back(std::stoul(p.substr(0, tiret)), std::stoul(p.substr(tiret + 1)));
    }
    // The check below compares each range with the one before it only, which needs them in order
    // of their first place.
    std::sort(plages.begin(), plages.end());
    ADisjointes = true;
    for (size_t k = 0; k < plages.size(); ++k) {
      // Touching counts as a failure as well as overlapping: after 2-4, a range starting at 5
      // fails (5 <= 4 + 1) and one starting at 6 passes.
      if (k > 0 && plages[k].first <= plages[k - 1].second + 1) ADisjointes = false;
      for (uint32_t q = plages[k].first; q <= plages[k].second; ++q) places.insert(q);
    }
    return places;
  }

  TConseilsEssai F;
  uint32_t Session = 0, Conseil = 0, Prof = 0;
};

TEST_F(Indisponibilites, RandomAddsAndRemovesFollowAReferenceSet) {
  // The fixed seed makes every run draw the same steps, so a failing step number can be replayed.
  std::mt19937 alea(112);
  std::set<uint32_t> reference, referenceProf;
  for (int k = 0; k < 300; ++k) {
    // Ranges start at 0 to 39 and hold 1 to 8 places, which is dense enough for them to meet
    // often; the last place is at most 46.
    const uint32_t debut = alea() % 40, fin = debut + alea() % 8;
    const bool ajout = alea() % 2 == 0;
    const bool participant = alea() % 2 == 0;
    // The council and the participant have separate references, so an operation on one that
    // touched the other would show at once.
    std::set<uint32_t>& ref = participant ? referenceProf : reference;
    // The casts give both branches the same type, as insert and erase return different ones.
    for (uint32_t q = debut; q <= fin; ++q) ajout ? (void)ref.insert(q) : (void)ref.erase(q);
    if (participant && ajout)
      Participants()->AjouterIndisponibiliteAuParticipantConseil(Session, P::pcProfesseur, Prof, debut, fin);
    else if (participant)
      Participants()->EnleverIndisponibiliteAuParticipantConseil(Session, P::pcProfesseur, Prof, debut, fin);
    else if (ajout)
      Conseils()->AjouterIndisponibiliteAuConseil(Conseil, debut, fin);
    else
      Conseils()->EnleverIndisponibiliteAuConseil(Conseil, debut, fin);
    bool disjointes = false;
    // Both owners are compared at every step, though only one was changed. Places sets the flag
    // again on each call, so it is checked after each comparison.
    ASSERT_EQ(Places(F.IndisposConseil(Conseil), disjointes), reference) << "step " << k;
    ASSERT_TRUE(disjointes) << "step " << k;
    ASSERT_EQ(Places(F.IndisposParticipant(Session, P::pcProfesseur, Prof), disjointes), referenceProf) << "step " << k;
    ASSERT_TRUE(disjointes) << "step " << k;
  }
}

// One rule of the ranges: those before, the operation with its inclusive bounds, and those
// expected after it. Ajout chooses between adding and removing.
struct CasPlages {
  const char* Nom;
  V Avant;
  bool Ajout;
  uint32_t Debut, Fin;
  V Apres;
};

TEST_F(Indisponibilites, TheRangesRules) {
  // Adding 5-9 between 2-4 and 10-12 touches both neighbours, hence one range 2-12; removing 4-6
  // from 1-10 keeps what lies on each side, 1-3 and 7-10.
  const std::vector<CasPlages> cas = {
      {"adding bridges two ranges", {"2-4", "10-12"}, true, 5, 9, {"2-12"}},
      {"adding inside a range changes nothing", {"1-8"}, true, 3, 4, {"1-8"}},
      {"adding touching on the left", {"5-8"}, true, 2, 4, {"2-8"}},
      {"adding apart", {"5-8"}, true, 10, 11, {"5-8", "10-11"}},
      {"removing splits", {"1-10"}, false, 4, 6, {"1-3", "7-10"}},
      {"removing over everything", {"2-4", "8-9"}, false, 0, 20, {}},
      {"removing what overlaps nothing", {"2-4"}, false, 6, 9, {"2-4"}},
      {"removing an end", {"2-9"}, false, 7, 12, {"2-6"}},
  };
  for (const CasPlages& c : cas) {
    // The ranges left by the previous case are destroyed, as the same council serves for all the
    // cases.
    for (uint32_t u : F.B->FIndisponibiliteConseil->NumerosArticles()) F.B->FIndisponibiliteConseil->DetruireCS(u);
    for (const std::string& p : c.Avant) {
      const size_t tiret = p.find('-');
      Creer(std::stoul(p.substr(0, tiret)), std::stoul(p.substr(tiret + 1)));
    }
    if (c.Ajout)
      Conseils()->AjouterIndisponibiliteAuConseil(Conseil, c.Debut, c.Fin);
    else
      Conseils()->EnleverIndisponibiliteAuConseil(Conseil, c.Debut, c.Fin);
    V apres = F.IndisposConseil(Conseil);
    // Both sides are sorted as text, where "10-11" comes before "5-8"; the order is not numeric,
    // but it is the same for both, so the order of the records does not matter.
    std::sort(apres.begin(), apres.end());
    V attendues = c.Apres;
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(apres, attendues) << c.Nom;
  }
  EXPECT_THROW(Conseils()->EnleverIndisponibiliteAuConseil(9999, 0, 1), EExceptionArticleInexistant);
}

// A range of a pupil that does not exist, written behind the service's back: removing its middle deletes
// it, then cannot recreate its left piece; the range stays whole. The participants' forms accept session 0.
TEST_F(Indisponibilites, AFailingRecreationLeavesTheRangesAsBefore) {
  const uint32_t absent = 9999;
  // Written straight into the table, since the service would check that the participant exists.
  F.B.Article(*F.B->FIndisponibiliteParticipantConseil, [&](TypeIndisponibiliteParticipantConseil& i) {
    i.NumeroSession = Session;
    i.PlaceDebut = 1;
    i.PlaceFin = 10;
    i.GenreParticipant = P::pcEleve;
    i.NumeroParticipant = absent;
  });
  // Removing 4-6 should leave 1-3 and 7-10, but creating the first piece fails for an unknown
  // pupil, so the deletion of 1-10 must be undone too.
  EXPECT_ANY_THROW(Participants()->EnleverIndisponibiliteAuParticipantConseil(Session, P::pcEleve, absent, 4, 6));
  EXPECT_EQ(F.IndisposParticipant(Session, P::pcEleve, absent), V{"1-10"});

  // Session 0 is accepted without error, whereas an unknown session number is refused below.
  EXPECT_NO_THROW(Participants()->EnleverIndisponibiliteAuParticipantConseil(0, P::pcProfesseur, Prof, 3, 4));
  EXPECT_THROW(Participants()->EnleverIndisponibiliteAuParticipantConseil(9999, P::pcProfesseur, Prof, 3, 4),
               EExceptionArticleInexistant);
}

TEST_F(Indisponibilites, PlacesAndShifts) {
  Creer(3, 5);
  const uint32_t u = F.B->FIndisponibiliteConseil->NumerosArticles().front();
  EXPECT_THROW(Conseils()->ModifierPlaces(u, 6, 5), EArgumentInvalide);
  EXPECT_EQ(F.IndisposConseil(Conseil), V{"3-5"});
  // Equal bounds are valid and make a range of a single place; only an end before the start is
  // refused.
  Conseils()->ModifierPlaces(u, 5, 5);
  EXPECT_EQ(F.IndisposConseil(Conseil), V{"5-5"});

  uint32_t p = 0;
  Participants()->Creer(Session, 20, 25, P::pcProfesseur, Prof, p);
  // A shift of 0 days leaves the places as they are.
  Participants()->DecalerIndispoParticipantSurModification(p, 0, 8);
  EXPECT_EQ(F.IndisposParticipant(Session, P::pcProfesseur, Prof), V{"20-25"});
  // Two days of 8 places move the range 16 places earlier: 20-25 becomes 4-9.
  Participants()->DecalerIndispoParticipantSurModification(p, 2, 8);
  EXPECT_EQ(F.IndisposParticipant(Session, P::pcProfesseur, Prof), V{"4-9"});
}

TEST_F(Indisponibilites, AConvocationsParticipantIsCheckedByItsGenre) {
  IPtr<IServiceConvocationConseil> convocations = F.Service<IServiceConvocationConseil>();
  uint32_t c = 0;
  convocations->Creer(Conseil, P::pcProfesseur, Prof, c);
  EXPECT_FALSE(F.B->FConvocationConseil->Get(c).EstObligatoire);
  // The number is that of an existing teacher, yet it is refused under another genre: the genre
  // decides where the number is looked up.
  EXPECT_THROW(convocations->ModifierRessourceConvoquee(c, P::pcPresident, Prof), EExceptionArticleInexistant);
  convocations->ModifierEstObligatoire(c, true);
  EXPECT_TRUE(F.B->FConvocationConseil->Get(c).EstObligatoire);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
