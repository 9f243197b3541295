// The forecast services as a client calls them, over stored tables and the product's local proxy list: the
// calling-side proxies read from the serving ones' descriptions, each call looped back through its stream
// (records in their stored layout, numbers as idents). A forecast course sent on its model arrives with its
// compositions; the sub-subject 0xFFFFFFF0, which a call from inside the server may give for a structure's
// own subject, cannot leave a client (it names no subject) and the structure is left as it was, while a
// subject travels.
#include <gtest/gtest.h>

#include "engine/domain/previsionnel.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/support/services_partages_essai.h"
#include "services/timetable/services_cours_previsionnels.h"
#include "services/timetable/services_structures_prv.h"
#include "storage/shared/net_table_drv_disciplines.h"
#include "storage/shared/net_table_drv_matiere.h"
#include "storage/shared/net_table_drv_niveaux.h"
#include "storage/timetable/net_table_zyv_previsionnel.h"
#include "storage/timetable/net_table_zyv_relation_matiere_mef.h"
#include "storage/timetable/net_table_zyv_service_previsionnel.h"
#include "storage/timetable/net_table_zyv_sessions_structures.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class ServicesPrevisionnelClient : public ::testing::Test {
 protected:
  ServicesPrevisionnelClient()
      : S({&TInstanciateurStructurePRV::Instancier, &TInstanciateurMatiere::Instancier,
           &TInstanciateurNiveau::Instancier, &TInstanciateurDiscipline::Instancier,
           &TInstanciateurPonderation::Instancier, &TInstanciateurRelationMatiereMEF::Instancier,
           &TInstanciateurCoursPrevisionnel::Instancier, &TInstanciateurAlignementPrevisionnel::Instancier,
           &TInstanciateurServicePrevisionnel::Instancier}),
        B(*S.BaseXi),
        Liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(&B), S.NetBase)) {
    // Idents far from the numbers, so that a number sent as it is would be seen.
    Niveau = ChargerArticle(*B.FNiveau, 301, [](TypeNiveau& n) { n.Libelle = "6E"; });
    Francais = ChargerArticle(*B.FMatiere, 401, [](TypeMatiere& m) { m.Code = "FR"; });
    Maths = ChargerArticle(*B.FMatiere, 402, [](TypeMatiere& m) { m.Code = "MA"; });
    Neutre = ChargerArticle(*B.FPonderation, 501, [](TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
    });
    Structure = ChargerArticle(*B.FStructurePRV, 601, [&](TypeStructurePRV& s) {
      s.NumeroNiveau = Niveau;
      s.NumeroMatiere = Francais;
      s.NumeroSousMatiere = Francais;
      s.NumeroPonderation = Neutre;
    });
  }
  template <class I>
  IPtr<I> Client(IPtr<TInvocateurBouclage>& AInvocateur) {
    return test::Client<I>(*Liste, AInvocateur, S.NetBase->ContexteSerialisation());
  }

  TStockageZYV S;
  TBaseXiZYV& B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Niveau = 0, Francais = 0, Maths = 0, Neutre = 0, Structure = 0;
};

TEST_F(ServicesPrevisionnelClient, TheOwnSubjectMarkerCannotLeaveAClient) {
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceStructurePRV> client = Client<IServiceStructurePRV>(invocateur);
  EXPECT_THROW(client->ModifierSousMatiere(Structure, SousMatiereCorrigeeStructurePRV()), EExceptionArticleInexistant);
  EXPECT_EQ(B.FStructurePRV->Get(Structure).NumeroSousMatiere, Francais);
  client->ModifierSousMatiere(Structure, Maths);
  EXPECT_EQ(B.FStructurePRV->Get(Structure).NumeroSousMatiere, Maths);
}

TEST_F(ServicesPrevisionnelClient, AForecastCourseTravelsWithItsCompositions) {
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceCoursPrevisionnel> client = Client<IServiceCoursPrevisionnel>(invocateur);
  TypeCoursPrevisionnel cours{};
  cours.NumeroNiveau = Niveau;
  TCoursPrevisionnel::AjouterComposition(cours, {2, TypeDuree{1.0 / 24}, false, true});
  TCoursPrevisionnel::AjouterComposition(cours, {1, TypeDuree{1.5 / 24}, true, false});
  uint32_t cree = 0;
  client->CreerSurModele(cours, cree);
  ASSERT_NE(cree, 0u);
  const TypeCoursPrevisionnel stocke = B.FCoursPrevisionnel->Get(cree);
  EXPECT_EQ(stocke.NumeroNiveau, Niveau);
  EXPECT_EQ(TCoursPrevisionnel::StrDecompositionCours(stocke, ","),
            TCoursPrevisionnel::StrDecompositionCours(cours, ","));
  ASSERT_EQ(stocke.ListeCompositions.Count(), 2);
  EXPECT_TRUE(stocke.ListeCompositions.GetItem(0).Dedoublement);
  EXPECT_TRUE(stocke.ListeCompositions.GetItem(1).Quinzaine);
  client->ModifierNiveau(cree, 0);
  EXPECT_EQ(B.FCoursPrevisionnel->Get(cree).NumeroNiveau, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
