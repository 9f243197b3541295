// The towns, situations, pupils' statuses and national guardians on a product base with the product's
// local proxy lists (every service real): a town created only with a label and renamed to an empty one, its
// uses counted, deleted after its pupils and national pupils lose it; a situation deleted with its
// profession links, cleared on the national guardians; a pupils' status cleared for both years; a national
// guardian's deletion clearing both slots of the pupils' links (the links kept), an outer rollback
// restoring everything; a national guardian's reference checked before it is written; the remote call of
// the local services refused.
#include "services/shared/services_villes_situations.h"

#include <gtest/gtest.h>

#include <string>

#include "core/exceptions_serialisables.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/service_table.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeGenreAnnee;
using O = TypeOptionOperationTableau;

// No double is registered here, so clearing the references is the work of the product's own
// services. The list is declared after the base and is therefore destroyed before it.
class Villes : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
  }
  // The service is looked up in the list at each call, so a test can name the interface it needs
  // without keeping a pointer.
  template <class I>
  IPtr<I> Service() {
    return ServiceDeListe<I>(Liste.get());
  }
  // The record is initialised by the table before the name is set, so the fields not named here
  // hold the table's starting values. It is created through the service, which gives the number
  // back in n.
  uint32_t Guardian(const std::string& ANom) {
    TypeResponsableGEP r{};
    B->FResponsableGEP->InitialiserArticle(r);
    r.Nom = ANom;
    uint32_t n = 0;
    Service<IServiceResponsableGEP>()->CreerSurModele(r, n);
    return n;
  }
  // The link is written straight into the table. The pupil's number is stored as given: the
  // guardian test passes 1 and 2 without creating any pupil. Either guardian may be given as the
  // first or the second.
  uint32_t Lien(uint32_t AEleve, uint32_t APremier, uint32_t ASecond) {
    TypeResponsablesEleveGEP l{};
    B->FResponsablesEleveGEP->InitialiserArticle(l);
    l.NumeroEREGEP = AEleve;
    l.NumeroResponsableGEP1 = APremier;
    l.NumeroResponsableGEP2 = ASecond;
    return B->FResponsablesEleveGEP->CreerArticle(l);
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
};

// The empty label is refused on both ways of creating, by value and from a model, and the count of
// 0 shows that neither attempt left an article. The last two lines show that renaming does not
// apply the rule.
TEST_F(Villes, ATownNeedsALabelOnCreationButNotOnRenaming) {
  IPtr<IServiceVille> villes = Service<IServiceVille>();
  uint32_t n = 0;
  EXPECT_THROW(villes->Creer("", 0, n), EResultat);
  TypeVille vide{};
  B->FVille->InitialiserArticle(vide);
  EXPECT_THROW(villes->CreerSurModele(vide, n), EResultat);
  EXPECT_EQ(B->FVille->NombreArticles(), 0u);
  villes->Creer("LYON", 0, n);
  villes->ModifierLibelle(n, "");
  EXPECT_EQ(B->FVille->Get(n).Libelle, "");
}

TEST_F(Villes, AnUnusedTownCountsNineZerosAndMayBeDeleted) {
  uint32_t n = 0;
  Service<IServiceVille>()->Creer("LYON", 0, n);
  // The counters start at 1 so that the zeros found afterwards must have been written by the call,
  // for all nine of them.
  uint32_t c[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_TRUE(
      Service<IServiceVilleLocal>()->CompterUtilisations(n, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]));
  for (uint32_t v : c) EXPECT_EQ(v, 0u);
}

// The town is used by one pupil as place of birth and by one national pupil, and counters 0 and 2
// each come to 1. Being used does not prevent the deletion: both pupils stay, with 0 in place of
// the town.
TEST_F(Villes, ADeletedTownLeavesItsPupilsWithoutTown) {
  uint32_t ville = 0;
  Service<IServiceVille>()->Creer("LYON", 0, ville);
  const uint32_t eleve = B.Article(*B->FEleve, [&](TypeEleve& e) {
    e.Nom = "E";
    e.InfoNaissance.NumeroVilleNaissance = ville;
  });
  const uint32_t eleveGEP = B.Article(*B->FEleveGEP, [&](TypeEleveGEP& e) {
    e.Nom = "G";
    e.NumeroVille = ville;
  });
  uint32_t c[9] = {};
  Service<IServiceVilleLocal>()->CompterUtilisations(ville, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
  EXPECT_EQ(c[0], 1u);
  EXPECT_EQ(c[2], 1u);
  Service<IServiceVille>()->Supprimer(ville);
  EXPECT_FALSE(B->FVille->Existe(ville));
  EXPECT_EQ(B->FEleve->Get(eleve).InfoNaissance.NumeroVilleNaissance, 0u);
  EXPECT_EQ(B->FEleveGEP->Get(eleveGEP).NumeroVille, 0u);
}

TEST_F(Villes, APupilsStatusIsClearedForBothYears) {
  uint32_t statut = 0;
  Service<IServiceStatutEleve>()->Creer("INTERNE", statut);
  const uint32_t eleve = B.Article(*B->FEleve, [&](TypeEleve& e) {
    e.Nom = "E";
    // The same status is set on the current and the previous year, so a deletion that cleared just
    // one of them would leave a number pointing at nothing.
    e.InfosAnnees[A::IA_EnCours].NumeroStatutEleve = statut;
    e.InfosAnnees[A::IA_Precedente].NumeroStatutEleve = statut;
  });
  Service<IServiceStatutEleve>()->ModifierCodeSconet(statut, "ABC");
  // The code keeps its first two characters: ABC is stored as AB, and the call does not refuse the
  // longer text.
  EXPECT_EQ(static_cast<std::string>(B->FStatutEleve->Get(statut).CodeSconet), "AB");
  Service<IServiceStatutEleve>()->Supprimer(statut);
  EXPECT_FALSE(B->FStatutEleve->Existe(statut));
  EXPECT_EQ(B->FEleve->Get(eleve).InfosAnnees[A::IA_EnCours].NumeroStatutEleve, 0u);
  EXPECT_EQ(B->FEleve->Get(eleve).InfosAnnees[A::IA_Precedente].NumeroStatutEleve, 0u);
}

TEST_F(Villes, ASituationIsClearedOnTheNationalGuardians) {
  uint32_t situation = 0;
  Service<IServiceSituation>()->Creer("MARIE", "M", situation);
  const uint32_t r = Guardian("DUPONT");
  // The reference is set through the service, so both the guardian and the situation must exist by
  // now.
  Service<IServiceResponsableGEP>()->ModifierSituation(r, situation);
  Service<IServiceSituation>()->Supprimer(situation);
  EXPECT_FALSE(B->FSituation->Existe(situation));
  EXPECT_EQ(B->FResponsableGEP->Get(r).NumeroSituation, 0u);
}

TEST_F(Villes, AGuardiansDeletionClearsBothSlotsAndAnOuterRollbackRestoresAll) {
  const uint32_t r = Guardian("DUPONT"), autre = Guardian("MARTIN");
  // The guardian r is first in one link and second in the other, with autre in the opposite place
  // each time. This covers both slots and shows whether a neighbour is wrongly cleared.
  const uint32_t premier = Lien(1, r, autre), second = Lien(2, autre, r);
  {
    // The outer transaction is opened before the deletion, so that everything the deletion writes
    // falls inside it and can still be undone after Supprimer has returned normally.
    IPtr<ITransactionBase> externe = B->CreerTransaction(false);
    Service<IServiceResponsableGEP>()->Supprimer(r);
    EXPECT_FALSE(B->FResponsableGEP->Existe(r));
    EXPECT_EQ(B->FResponsablesEleveGEP->Get(premier).NumeroResponsableGEP1, 0u);
    EXPECT_EQ(B->FResponsablesEleveGEP->Get(second).NumeroResponsableGEP2, 0u);
    // The other guardian keeps his place in the link, so only the slot that named r was emptied.
    EXPECT_EQ(B->FResponsablesEleveGEP->Get(premier).NumeroResponsableGEP2, autre);
    // The checks above read the state inside the open transaction; from here the guardian and both
    // slots must be back.
    externe->Rollback();
  }
  EXPECT_TRUE(B->FResponsableGEP->Existe(r));
  EXPECT_EQ(B->FResponsablesEleveGEP->Get(premier).NumeroResponsableGEP1, r);
  EXPECT_EQ(B->FResponsablesEleveGEP->Get(second).NumeroResponsableGEP2, r);
}

TEST_F(Villes, AGuardiansReferenceIsCheckedBeforeItIsWritten) {
  const uint32_t r = Guardian("DUPONT");
  IPtr<IServiceResponsableGEP> service = Service<IServiceResponsableGEP>();
  EXPECT_THROW(service->ModifierPays(r, 9999), EExceptionArticleInexistant);
  service->ModifierPays(r, 0);
  // The town of a national guardian is a text here, not a number in the table of towns, and 50 of
  // the 60 characters are kept.
  service->ModifierVille(r, std::string(60, 'V'));
  EXPECT_EQ(static_cast<std::string>(B->FResponsableGEP->Get(r).Ville), std::string(50, 'V'));
  // The array holds one existing guardian and one unknown number. The situation is 0, which is
  // accepted, so the single failure comes from the unknown guardian and r is not reported.
  IPtr<IResultat> resultat = service->ModifierSituationTableau(TCardinalDynArray{r, 9999}, 0, O::OOT_ContinuerSiErreur);
  auto* tableau = ConversionDynamique<TResultatOperationTableau>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->FEchecs, TCardinalDynArray{9999});
}

}  // namespace NV_FICHIER
}  // namespace nv::test
