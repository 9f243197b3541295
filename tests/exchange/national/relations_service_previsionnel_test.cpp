// The links of a forecast service to its subject-in-MEF records, on the product imports' test base: the
// links of a service, the MEFs of its root ancestor (a link whose record is gone adds none), and the walk:
// nothing without link, a routine answering true on the second link stops it, the current articles put
// back.
#include "exchange/national/relations_service_previsionnel.h"

#include <gtest/gtest.h>

#include "exchange/import_produit/support/base_import_essai.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv::test {
namespace NV_FICHIER {

struct TEssaiRelations {
  TBaseImportEssai Essai;
  TBaseXiZYV& B = Essai.B();
  // A root service (APere 0) names itself as its father.
  uint32_t Service(uint32_t APere) {
    const uint32_t n =
        Essai.Base.Article(*B.FServicePrevisionnel, [&](TypeServicePrevisionnel& s) { s.NumeroServicePere = APere; });
    if (!APere) {
      TypeServicePrevisionnel s = B.FServicePrevisionnel->Get(n);
      s.NumeroServicePere = n;
      B.FServicePrevisionnel->ModifierCS(n, s);
    }
    return n;
  }
  uint32_t MEF(const std::string& ACode) {
    return Essai.Base.Article(*B.FMEF, [&](TypeMEF& m) { m.Code = ACode; });
  }
  uint32_t Relation(uint32_t AMEF) {
    return Essai.Base.Article(*B.FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = AMEF;
      r.NumeroMatiere = B.FMatiere->NumerosArticles().front();
    });
  }
  uint32_t Lien(uint32_t AService, uint32_t ARelation) {
    return Essai.Base.Article(*B.FRelationServicePrevisionnelMatiereMEF,
                              [&](TypeRelationServicePrevisionnelMatiereMEF& l) {
                                l.NumeroServicePrev = AService;
                                l.NumeroRelationMatiereMEF = ARelation;
                              });
  }
};

TEST(RelationsServicePrevisionnel, EnsemblesEtParcours) {
  TEssaiRelations t;
  using R = TRelationServicePrevisionnelMatiereMEF;
  const uint32_t pere = t.Service(0);
  const uint32_t fils = t.Service(pere);
  const uint32_t seul = t.Service(0);
  const uint32_t m1 = t.MEF("A"), m2 = t.MEF("B");
  const uint32_t l1 = t.Lien(pere, t.Relation(m1));
  const uint32_t l2 = t.Lien(pere, t.Relation(m2));
  EXPECT_TRUE(R::EnsembleRelationsServicePrevisionnelMatiereMEFDeServicePrevNumero(pere).EqualsValues({l1, l2}));
  EXPECT_EQ(R::EnsembleRelationsServicePrevisionnelMatiereMEFDeServicePrevNumero(seul).Count(), 0);
  // The child's MEFs are its root ancestor's.
  EXPECT_TRUE(R::EnsembleMEFsDeServicePrevNumeroParAncetre(fils).EqualsValues({m1, m2}));

  int appels = 0;
  EXPECT_FALSE(ParcourirRelationsDuServicePrevisionnel(seul, [&](void*) { return ++appels, false; }));
  EXPECT_EQ(appels, 0);
  t.B.FMEF->AccederParNumero(m2);
  t.B.FRelationServicePrevisionnelMatiereMEF->AccederParNumero(l2);
  std::vector<uint32_t> mefs;
  EXPECT_TRUE(ParcourirRelationsDuServicePrevisionnel(pere, [&](void*) {
    mefs.push_back(t.B.FMEF->NumArticleCourant());
    return mefs.size() == 2;
  }));
  EXPECT_EQ(mefs, (std::vector<uint32_t>{m1, m2}));
  EXPECT_EQ(t.B.FMEF->NumArticleCourant(), m2);
  EXPECT_EQ(t.B.FRelationServicePrevisionnelMatiereMEF->NumArticleCourant(), l2);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
