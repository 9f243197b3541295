// What the national exports decide of a subject-MEF relation: a structure link only for a relation that
// exists, is active, has some establishment duration, a MEF of a level and no daughter; forecast
// services for an active relation without daughter. The walk of a national teacher's links: only its
// links, each current while the routine runs, the first true answer stopping it, the table put back on
// its article (also when the routine moves it or throws).
#include "engine/domain/relations_mef_gep.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

// Turns hours into a duration counted in minutes: H(0.5) gives 30 minutes and H(-1) gives -60,
// which lets a case below cancel one duration with another.
TypeDuree H(double AHeures) { return TypeDuree::CreerDepuisReel(AHeures * 60, TypeDuree::UnitesMinutes); }

class RelationsMEFGEP : public ::testing::Test {
 protected:
  // Each MEF takes its code from the base's running identifier, so two calls do not share a code.
  // A level of 0 stands for a MEF without level.
  uint32_t MEF(uint32_t ANiveau) {
    return base.Creer(base->FMEF, [&](TypeMEF& m) {
      m.Code = "M" + std::to_string(base.FIdent);
      m.NumeroNiveau = ANiveau;
    });
  }

  TBaseZyvEssai base;
};

// One field of an otherwise conforming relation changed at a time.
struct CasRelation {
  // Modifier is a plain function pointer, so the lambdas of the table cannot capture anything.
  // That is why the MEF without level, created at run time, is handed to them as an argument.
  const char* Nom;
  bool Structure, Services;
  void (*Modifier)(TypeRelationMatiereMEF&, uint32_t AMEFSansNiveau);
};

// Each case starts from a conforming relation and changes it. The two expected answers often
// differ, because forecast services look neither at the durations nor at the MEF: of these cases,
// only the deactivated relation loses them.
TEST_F(RelationsMEFGEP, WhatASubjectMEFRelationMustCarry) {
  const uint32_t mef = MEF(3), mefSansNiveau = MEF(0);
  const CasRelation cas[] = {
      {"conforming", true, true, [](TypeRelationMatiereMEF&, uint32_t) {}},
      {"deactivated", false, false, [](TypeRelationMatiereMEF& r, uint32_t) { r.Desactivee = true; }},
      {"no establishment duration", false, true,
       [](TypeRelationMatiereMEF& r, uint32_t) { r.DureeClasseEtablissement = TypeDuree{}; }},
      {"a null duration beside a split one", true, true,
       [](TypeRelationMatiereMEF& r, uint32_t) {
         // This case sets TypeDuree::Nulle() where its neighbours set an empty TypeDuree{}. The
         // hour of the split duration must still be enough for a structure link.
         r.DureeClasseEtablissement = TypeDuree::Nulle();
         r.DureeDedoubleeEtablissement = H(1);
       }},
      {"split duration alone", true, true,
       [](TypeRelationMatiereMEF& r, uint32_t) {
         r.DureeClasseEtablissement = TypeDuree{};
         r.DureeDedoubleeEtablissement = H(0.5);
       }},
      {"reduced duration alone", true, true,
       [](TypeRelationMatiereMEF& r, uint32_t) {
         r.DureeClasseEtablissement = TypeDuree{};
         r.DureeReduiteEtablissement = H(1);
       }},
      {"durations adding up to nothing", false, true,
       [](TypeRelationMatiereMEF& r, uint32_t) {
         // The durations are summed, not tested one by one: 60 minutes and -60 give 0, so there is
         // no structure link although two fields are filled.
         r.DureeClasseEtablissement = H(1);
         r.DureeReduiteEtablissement = H(-1);
       }},
      {"MEF without level", false, true, [](TypeRelationMatiereMEF& r, uint32_t AMEF) { r.NumeroMEF = AMEF; }},
      {"missing MEF", false, true, [](TypeRelationMatiereMEF& r, uint32_t) { r.NumeroMEF = 999; }},
      {"duration outside the establishment's", false, true,
       [](TypeRelationMatiereMEF& r, uint32_t) {
         r.DureeClasseEtablissement = TypeDuree{};
         // Two hours in the field without the Etablissement suffix do not count: only the
         // establishment's own durations open a structure link.
         r.DureeDedoublee = H(2);
       }},
  };
  for (const CasRelation& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t relation = base.Creer(base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = mef;
      r.DureeClasseEtablissement = H(2);
      // The modifier runs last, over the conforming values, so a case only has to write the fields
      // it changes.
      c.Modifier(r, mefSansNiveau);
    });
    EXPECT_EQ(TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(*base, relation), c.Structure);
    EXPECT_EQ(TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(*base, relation), c.Services);
  }
  // No relation bears the number 999: both questions answer false for a missing article instead of
  // failing.
  EXPECT_FALSE(TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(*base, 999));
  EXPECT_FALSE(TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(*base, 999));
}

TEST_F(RelationsMEFGEP, AMotherWithADaughterCarriesNeither) {
  const uint32_t mef = MEF(3);
  auto relation = [&] {
    return base.Creer(base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = mef;
      r.DureeClasseEtablissement = H(2);
    });
  };
  const uint32_t mere = relation(), fille = relation();
  // Checked before the link exists, so that the false answers below can only come from the
  // daughter.
  ASSERT_TRUE(TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(*base, mere));
  base.Creer(base->FRelationRelationsMatiereMEF, [&](TypeRelationRelationsMatiereMEF& l) {
    l.NumeroRelationMere = mere;
    l.NumeroRelationFille = fille;
  });
  EXPECT_FALSE(TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(*base, mere));
  EXPECT_FALSE(TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(*base, mere));
  // The daughter itself has none.
  EXPECT_TRUE(TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(*base, fille));
  EXPECT_TRUE(TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(*base, fille));
}

TEST_F(RelationsMEFGEP, WalkOfANationalTeachersLinks) {
  auto lien = [&](uint32_t AProfesseur, uint32_t AProfesseurGEP) {
    return base.Creer(base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& l) {
      l.NumeroProfesseur = AProfesseur;
      l.NumeroProfesseurGEP = AProfesseurGEP;
    });
  };
  // The link of teacher 8 is created between those of teacher 7, so a walk that failed to filter,
  // or stopped at the first foreign link, would show in the lists compared below.
  const uint32_t l1 = lien(1, 7), autre = lien(2, 8), l2 = lien(3, 7), l3 = lien(4, 7);
  TXiRelationProfesseurProfesseurGEP& table = *base->FRelationProfesseurProfesseurGEP;
  // Returns the walk's answer with the links visited, in order. AArret is the link on which the
  // routine answers true; 0 matches none of them, so the walk goes to its end.
  auto visites = [&](uint32_t AProfesseurGEP, uint32_t AArret, bool ADeplacer) {
    TCardinalDynArray vus;
    const bool arret = ParcoursRelationsProfesseurProfesseurGEPDeProfesseurGEP(*base, AProfesseurGEP, [&](void*) {
      const uint32_t courant = table.NumArticleCourant();
      vus.push_back(courant);
      EXPECT_EQ(table.GetArticle(courant)->FContenu.NumeroProfesseurGEP, AProfesseurGEP);
      // Moves the shared table away in the middle of the walk. The next link must still be found
      // and made current, so the walk cannot rely on the table's position between two calls.
      if (ADeplacer) table.AccederParNumero(autre);
      return courant == AArret;
    });
    return std::make_pair(arret, vus);
  };
  // The table starts on a link the walk does not visit, so finding it there again proves a
  // restoration and not the position of the last visit.
  table.AccederParNumero(autre);
  EXPECT_EQ(visites(7, 0, true), std::make_pair(false, TCardinalDynArray{l1, l2, l3}));
  EXPECT_EQ(table.NumArticleCourant(), autre);
  table.AccederParNumero(l1);
  // Stopped by the true answer on l2: l3 is not visited, and the table goes back to l1, not to the
  // link that stopped the walk.
  EXPECT_EQ(visites(7, l2, false), std::make_pair(true, TCardinalDynArray{l1, l2}));
  EXPECT_EQ(table.NumArticleCourant(), l1);
  // A national teacher without links gives false, and the routine is not called once.
  EXPECT_EQ(visites(9, 0, false), std::make_pair(false, TCardinalDynArray{}));
  // A routine that throws leaves the table where it stood.
  EXPECT_THROW(ParcoursRelationsProfesseurProfesseurGEPDeProfesseurGEP(
                   *base, 7, [](void*) -> bool { throw std::runtime_error("routine"); }),
               std::runtime_error);
  EXPECT_EQ(table.NumArticleCourant(), l1);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
