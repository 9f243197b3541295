// The forecast structures of the MEF relations from the server side, on the product imports' test base
// with its local services (the spy notes each service fetched): MEFs without level make no call, a
// deactivated relation is skipped, one refused relation answers False without stopping the others.
#include "exchange/national/structures_prv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exchange/import_produit/support/base_import_essai.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_mef.h"

namespace nv::test {
namespace NV_FICHIER {

struct TEssaiPRV {
  TBaseImportEssai Essai;
  TBaseXiZYV& B = Essai.B();
  uint32_t MEF(uint32_t ANiveau, const std::string& ACode) {
    return Essai.Base.Article(*B.FMEF, [&](TypeMEF& m) {
      m.NumeroNiveau = ANiveau;
      m.Code = ACode;
    });
  }
  void Relation(uint32_t AMEF, bool ADesactivee) {
    Essai.Base.Article(*B.FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = AMEF;
      r.NumeroMatiere = B.FMatiere->NumerosArticles().front();
      r.Desactivee = ADesactivee;
    });
  }
  long Appels() {
    const auto& a = Essai.Espion->Appels;
    return std::count(a.begin(), a.end(), std::string("IServiceRelationMatiereMEF"));
  }
};

TEST(StructuresPRV, DesMEFSansNiveauNAppellentRien) {
  TEssaiPRV t;
  t.Relation(t.MEF(0, "M0"), false);
  t.Essai.Espion->Oublier();
  EXPECT_TRUE(CreerStructuresPRVDesMEF());
  EXPECT_EQ(t.Appels(), 0);
}

TEST(StructuresPRV, UneRelationDesactiveeEstSauteeUnEchecNArretePasLesAutres) {
  TEssaiPRV t;
  const uint32_t niveau = t.Essai.Base.Article(*t.B.FNiveau, [](TypeNiveau& n) { n.Libelle = "6EME"; });
  const uint32_t mef = t.MEF(niveau, "M6");
  t.Relation(mef, false);
  t.Relation(mef, true);
  t.Relation(mef, false);
  t.Essai.Espion->Oublier();
  EXPECT_TRUE(CreerStructuresPRVDesMEF());
  EXPECT_EQ(t.Appels(), 2);
  t.Essai.Espion->Oublier();
  t.Essai.Espion->RangRefuse = 1;
  EXPECT_FALSE(CreerStructuresPRVDesMEF());
  EXPECT_EQ(t.Appels(), 2);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
