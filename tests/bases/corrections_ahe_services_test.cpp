// The conversion of the old AHE codes after the load of an older base, over the services the product's
// local proxy list creates: a teacher's entries of an old AHE whose new code and label another AHE already
// bears are moved onto it through the teacher-AHE service (a duration added to the teacher's entry there,
// a new entry otherwise), the old entries deleted by it.
#include <gtest/gtest.h>

#include <string>

#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/timetable/corrections_version13.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

uint32_t CreerAHE(TBaseXiZYV& ABase, uint32_t AIdent, const char* ACode, const char* ALibelle) {
  return ChargerArticle(*ABase.FAHE, AIdent, [&](TypeAHE& a) {
    a.Code = ACode;
    a.Libelle = ALibelle;
    a.Genre = TypeGenreAHE::Etablissement;
  });
}

uint32_t CreerProfesseur(TBaseXiZYV& ABase, uint32_t AIdent, const char* ANom) {
  return ChargerArticle(*ABase.FProfesseur, AIdent, [&](TypeProfesseur& p) { p.Nom = ANom; });
}

uint32_t CreerEntree(TBaseXiZYV& ABase, uint32_t AProf, uint32_t AAHE, double ADuree) {
  TypeRelationProfAHE r{};
  r.NumeroProfesseur = AProf;
  r.NumeroAHE = AAHE;
  r.DureeAHE = TypeDuree::Create(ADuree);
  return ABase.FRelationProfAHE->CreerCS(r);
}

TEST(CorrectionsAHEServices, TheEntriesOfAnOldCodeMoveOntoTheNewAHEThroughTheTeacherAHEService) {
  TStockageZYV s({});
  TBaseXiZYV& b = *s.BaseXi;
  s.NetBase->SetProxiesServicesLocaux(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(&b), s.NetBase));
  const uint32_t ancienne = CreerAHE(b, 1, "010", "ANCIEN");
  const uint32_t cible = CreerAHE(b, 2, "6212", "EFF.FAIBLE");
  const uint32_t seul = CreerProfesseur(b, 1, "SEUL"), deux = CreerProfesseur(b, 2, "DEUX");
  CreerEntree(b, seul, ancienne, 1.0);
  CreerEntree(b, deux, ancienne, 1.0);
  const uint32_t existante = CreerEntree(b, deux, cible, 2.0);

  ConvertirCodesAHE(b);

  EXPECT_TRUE(b.FRelationProfAHE->NumerosArticlesDAHENumero(ancienne).empty());
  EXPECT_DOUBLE_EQ(b.FRelationProfAHE->Get(existante).DureeAHE.FValeur, 3.0);
  const uint32_t deplacee = b.FRelationProfAHE->NumeroArticleDeProfEtAHE(seul, cible);
  ASSERT_NE(deplacee, 0u);
  EXPECT_DOUBLE_EQ(b.FRelationProfAHE->Get(deplacee).DureeAHE.FValeur, 1.0);
  EXPECT_EQ(b.FRelationProfAHE->NombreArticles(), 2u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
