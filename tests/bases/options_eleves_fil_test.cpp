// The pupils' subject options over a product base whose pupils and options are stored: one subject given to
// three pupils, the second missing, going on after a failure: two options created and handed back, a
// partial result of the options' own class whose one failure is the second pupil, against bytes built from
// its layout (the failures are pupils, written as their idents), read back by its class name into another
// base's numbers; and the same call made as a client makes it, the result rebuilt on the client's side.
#include <gtest/gtest.h>

#include <string>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/types_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/support/services_partages_essai.h"
#include "services/timetable/service_relation_matiere_eleve.h"
#include "storage/shared/net_table_drv_matiere.h"
#include "storage/timetable/net_table_zyv_eleve.h"
#include "storage/timetable/net_table_zyv_relations_structure.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

std::vector<TNetBaseTables::TInstanciation> TablesOptions() {
  return {&TInstanciateurMatiere::Instancier, &TInstanciateurEleve::Instancier,
          &TInstanciateurRelationMatiereEleve::Instancier};
}

class OptionsEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    TBaseXiZYV& b = *S.BaseXi;
    b.FRegimeSortie->SetNumeroArticleVide(ChargerArticle(*b.FRegimeSortie, 5, [](TypeRegimeSortie&) {}));
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(&b), S.NetBase));
    Matiere = ChargerArticle(*b.FMatiere, 30, [](TypeMatiere& m) { m.Code = "MATH"; });
    for (uint32_t ident : {40u, 41u, 42u})
      Eleves.push_back(ChargerArticle(*b.FEleve, ident, [&](TypeEleve& e) { e.Nom = "E" + std::to_string(ident); }));
  }

  TStockageZYV S{TablesOptions()};
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Matiere = 0;
  TCardinalDynArray Eleves;
};

TEST_F(OptionsEleves, TheSecondPupilMissingTwoOptionsAndOneFailureAsAPupil) {
  TBaseXiZYV& b = *S.BaseXi;
  const uint32_t manquant = Eleves[1];
  b.FEleve->DetruireCS_(manquant);
  IPtr<IServiceRelationMatiereEleve> service = ServiceDeListe<IServiceRelationMatiereEleve>(Liste.get());
  TCardinalDynArray crees;
  IPtr<IResultat> resultat =
      service->CreerRelationsMatiereTableauEleves(Matiere, Eleves, 1, TypeGenreAnnee::IA_EnCours,
                                                  TypeModaliteDElection::Facultative, O::OOT_ContinuerSiErreur, crees);
  ASSERT_EQ(crees.size(), 2u);
  EXPECT_EQ(b.FRelationMatiereEleve->Get(crees[0]).NumeroEleve, Eleves[0]);
  EXPECT_EQ(b.FRelationMatiereEleve->Get(crees[1]).NumeroEleve, Eleves[2]);
  EXPECT_EQ(b.FRelationMatiereEleve->Get(crees[1]).ModaliteDElection, TypeModaliteDElection::Facultative);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), "Erreur à l'affectation des options des élèves");
  EXPECT_EQ(NumerosEchecsDeResultat(resultat), TCardinalDynArray{manquant});
  ASSERT_EQ(resultat->NombreFils(), 1);
  const std::string refus = resultat->Fils()[0]->GetMessage();

  // Built from the layout: class name, temporary flag, one child (the refusal of the second pupil), the
  // pupils' table, two successes, the failed pupils, no cancellation. The failures are pupils: the freed
  // number given to a pupil of ident 77, the failure travels as 77.
  ASSERT_EQ(ChargerArticle(*b.FEleve, 77, [](TypeEleve& e) { e.Nom = "REVENU"; }), manquant);
  const std::string attendu = Compte("TRESULTATBASECREATIONTABLEAUPARTIELLEAPARTIRELEVE") + H("00") + Entier(1) +
                              Compte("TERREUR") + H("00") + Entier(0) + Compte(refus) + Compte("ELEVE") + Entier(2) +
                              Entier(1) + Entier(77) + Entier(0);
  ASSERT_EQ(Hex(EcrireResultat(resultat.get())), Hex(attendu));

  // Read back by its class name into another base, where ident 77 is number 1.
  TStockageZYV autre(TablesOptions());
  autre.BaseXi->FRegimeSortie->SetNumeroArticleVide(
      ChargerArticle(*autre.BaseXi->FRegimeSortie, 5, [](TypeRegimeSortie&) {}));
  ChargerArticle(*autre.BaseXi->FEleve, 77, [](TypeEleve& e) { e.Nom = "REVENU"; });
  TStringStream flux(attendu);
  IPtr<IBinaryFormatter> f = FormatterSur(flux);
  f->SetContexte(autre.NetBase->ContexteSerialisation());
  IPtr<IResultat> lu = LireResultat(f.get(), TFSComplet::ClasseFormat());
  ASSERT_TRUE(lu);
  // varies: read back from bytes, the object is of the class they name
  EXPECT_STREQ(dynamic_cast<TObject*>(lu.get())->ClassType().Nom, "TResultatBaseCreationTableauPartielleAPartirEleve");
  EXPECT_EQ(lu->GetMessage(), "Erreur à l'affectation des options des élèves");
  EXPECT_EQ(NumerosEchecsDeResultat(lu), TCardinalDynArray{1});
  EXPECT_TRUE(lu->GetEstUneErreur());
}

// As a client calls it: the option of a pupil that has it already fails, the result is rebuilt on the
// client's side with the pupil's number and the options created come back.
TEST_F(OptionsEleves, AsAClientCallsIt) {
  IPtr<IServiceRelationMatiereEleve> service = ServiceDeListe<IServiceRelationMatiereEleve>(Liste.get());
  uint32_t deja = 0;
  service->Creer(Matiere, Eleves[1], 1, TypeGenreAnnee::IA_EnCours, TypeModaliteDElection::SansModalite, deja);
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceRelationMatiereEleve> client =
      Client<IServiceRelationMatiereEleve>(*Liste, invocateur, S.NetBase->ContexteSerialisation());
  TCardinalDynArray crees;
  IPtr<IResultat> resultat = client->CreerRelationsMatiereTableauEleves(
      Matiere, Eleves, 2, TypeGenreAnnee::IA_EnCours, TypeModaliteDElection::Normale, O::OOT_ContinuerSiErreur, crees);
  EXPECT_EQ(crees.size(), 2u);
  ASSERT_TRUE(resultat);
  // varies: rebuilt from the reply, the object is of the class it names
  EXPECT_STREQ(dynamic_cast<TObject*>(resultat.get())->ClassType().Nom,
               "TResultatBaseCreationTableauPartielleAPartirEleve");
  EXPECT_EQ(NumerosEchecsDeResultat(resultat), TCardinalDynArray{Eleves[1]});
  // No failure, every option asked back: an empty result and every number.
  TCardinalDynArray tous;
  IPtr<IResultat> vide = client->CreerRelationsMatiereTableauEleves(Matiere, Eleves, 3, TypeGenreAnnee::IA_Precedente,
                                                                    TypeModaliteDElection::Normale,
                                                                    O::OOT_ContinuerSiErreurRetourSucces, tous);
  ASSERT_TRUE(vide);
  EXPECT_EQ(vide->NombreFils(), 0);
  EXPECT_EQ(tous.size(), 3u);
  // An empty array: nil and none; a zero subject: refused before any pupil.
  EXPECT_EQ(client->CreerRelationsMatiereTableauEleves(Matiere, {}, 1, TypeGenreAnnee::IA_EnCours,
                                                       TypeModaliteDElection::Normale, O::OOT_ContinuerSiErreur, tous),
            nullptr);
  EXPECT_TRUE(tous.empty());
  const uint32_t options = S.BaseXi->FRelationMatiereEleve->NombreArticles();
  EXPECT_THROW(
      service->CreerRelationsMatiereTableauEleves(0, Eleves, 1, TypeGenreAnnee::IA_EnCours,
                                                  TypeModaliteDElection::Normale, O::OOT_ContinuerSiErreur, tous),
      EExceptionArticleInexistant);
  EXPECT_EQ(S.BaseXi->FRelationMatiereEleve->NombreArticles(), options);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
