// The working days of a base's grid and the day and month names: the n-th true flag, the n-th working
// day of a base of a rank (the grid's count of working days past the last) and of the current base (7),
// on a Monday-first and a Sunday-first grid with holes; names by weekday number through the grid, by
// shifted system day, of the n-th working day, of months; the texts read again after a change of
// translations; a rank without a base.
#include "engine/domain/jours_ouvres.h"

#include <gtest/gtest.h>

#include <string>

#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"

namespace nv::test {
namespace NV_FICHIER {

std::string TexteCle(const std::string& ACle) { return "[" + ACle + "]"; }
std::string TexteAutre(const std::string& ACle) { return "autre " + ACle; }

class JoursOuvres : public ::testing::Test {
 protected:
  JoursOuvres() : FPrecedent(InstallerHookTexteTraduit(&TexteCle)) { ChargerTextesJoursOuvres(); }
  ~JoursOuvres() override {
    InstallerHookTexteTraduit(FPrecedent);
    LibererTextesJoursOuvres();
  }
  THookTexteTraduit FPrecedent;
  TBaseZyvCourante B{11};
};

TEST(NiemeVrai, Positions) {
  const std::array<bool, 7> drapeaux{false, true, true, false, false, false, true};
  struct TCas {
    uint32_t N, Attendu;
  };
  for (const TCas& c : {TCas{0, 1}, TCas{1, 2}, TCas{2, 6}, TCas{3, 7}, TCas{100, 7}}) {
    SCOPED_TRACE(c.N);
    EXPECT_EQ(NiemeVrai(c.N, drapeaux), c.Attendu);
  }
  EXPECT_EQ(NiemeVrai(0, {}), 7u);
}

TEST_F(JoursOuvres, NiemeJourOuvreLundiAVendredi) {
  for (uint32_t n = 0; n < 5; ++n) {
    EXPECT_EQ(NiemeJourOuvre(B.Rang(), n), n);
    EXPECT_EQ(NiemeJourOuvreBaseCourante(n), n);
  }
  EXPECT_EQ(NiemeJourOuvre(B.Rang(), 5), 5u) << "the count of working days";
  EXPECT_EQ(NiemeJourOuvreBaseCourante(5), 7u);
  EXPECT_EQ(NiemeJourOuvre(B.Rang() + 1, 0), 7u) << "a rank without a base";
}

TEST_F(JoursOuvres, NiemeJourOuvreDimanchePremierAvecTrous) {
  // Sunday first; Monday, Wednesday and Saturday worked: weekday numbers 1, 3 and 6.
  B.DefinirGrille({"Sunday first", Dimanche, {false, true, false, true, false, false, true}, 4});
  EXPECT_EQ(NiemeJourOuvreBaseCourante(0), 1u);
  EXPECT_EQ(NiemeJourOuvreBaseCourante(1), 3u);
  EXPECT_EQ(NiemeJourOuvreBaseCourante(2), 6u);
  EXPECT_EQ(NiemeJourOuvre(B.Rang(), 3), 3u);
  EXPECT_EQ(StrNomNiemeJourOuvre(1), "[WinParamLongMercredi]");
  EXPECT_EQ(StrNomJourHebdo(0, false), "[WinParamShortDimanche]");
}

TEST_F(JoursOuvres, Noms) {
  EXPECT_EQ(StrNomJourHebdo(0, true), "[WinParamLongLundi]");
  EXPECT_EQ(StrNomJourHebdo(6, false), "[WinParamShortDimanche]");
  EXPECT_EQ(StrNomJourHebdo(7, true), "");
  EXPECT_EQ(StrNomJourHebdo(-1, true), "");
  EXPECT_EQ(StrNomJourDecale(7, 2, false), "[WinParamShortLundi]");
  EXPECT_EQ(StrNomJourDecale(1, 0, true), "[WinParamLongDimanche]");
  EXPECT_EQ(StrNomJourDecale(6, 15, true), "[WinParamLongSamedi]") << "brought back while above 7";
  EXPECT_EQ(StrNomNiemeJourOuvre(4), "[WinParamLongVendredi]");
  EXPECT_EQ(StrNomNiemeJourOuvre(5), "");
  EXPECT_EQ(NomMois(2, false), "[WinParamShortFevrier]");
  EXPECT_EQ(NomMois(8, true), "[WinParamLongAout]");
  EXPECT_EQ(NomMois(12, true), "[WinParamLongDecembre]");
  EXPECT_EQ(NomMois(13, true), "");
  EXPECT_EQ(NomJourSysteme(0, true), "");
}

TEST_F(JoursOuvres, TextesRelusApresChangement) {
  EXPECT_EQ(NomJourSysteme(2, true), "[WinParamLongLundi]");
  InstallerHookTexteTraduit(&TexteAutre);
  EXPECT_EQ(NomJourSysteme(2, true), "[WinParamLongLundi]") << "kept until read again";
  ChargerTextesJoursOuvres();
  EXPECT_EQ(NomJourSysteme(2, true), "autre WinParamLongLundi");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
