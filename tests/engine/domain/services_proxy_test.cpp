// The getters and guarded creations of the structure services over a recording double (created, raised,
// missing service), and the selection of the unused automatic structures on a small base: a split group
// that only a cancelled course holds is kept, an unused one goes, a group not made by a split and the
// reserved empty group stay; a subject part without course and pupil goes, one with a pupil or a course
// stays, a part not generated stays; a generated partition goes when none of its parts is kept.
#include "engine/domain/services_proxy.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/domain/support/services_moteur_essai.h"
#include "model/params/support/base_zyv_essai.h"

namespace nv::test {
namespace {

using G = TypeGenreRessource;
using GA = TypeGenreGenerationAutomatiquePartie;

// Creates the group or part in the table as asked, noting the call; raises when told to.
class TStructuresEssai : public TObjetInterfacable,
                         public TEnregistreurServices,
                         public virtual IServiceGroupe,
                         public virtual IServicePartieDeClasse {
  NV_CLASSE(TStructuresEssai, TObjetInterfacable)
 public:
  explicit TStructuresEssai(TBaseZyvEssai& ABase) : TObjetInterfacable(false), FBase(ABase) {}
  ~TStructuresEssai() override { Desinscrire(); }

  void Enregistrer() {
    Inscrire(&*FBase, {{IServiceGroupe::IID, static_cast<IServiceGroupe*>(this)},
                       {IServicePartieDeClasse::IID, static_cast<IServicePartieDeClasse*>(this)}});
  }
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override {
    if (Entrer("Groupe.Creer " + ANom))
      ANumeroCree = FBase.Article(FBase->FGroupe, [&](TypeGroupe& g) { g.Nom = ANom; });
  }
  void Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition, bool,
             uint32_t& ANumeroCree) override {
    if (Entrer("PartieDeClasse.Creer " + ANom))
      ANumeroCree = FBase.Article(FBase->FPartieDeClasse, [&](TypePartieDeClasse& p) {
        p.Nom = ANom;
        p.NumeroClasse = ANumeroClasse;
        p.NumeroPartition = ANumeroPartition;
      });
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceGroupe>(this, iid, obj) ||
           TrouverInterface<IServicePartieDeClasse>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseZyvEssai& FBase;
};

class ServicesProxy : public ::testing::Test {
 protected:
  uint32_t GroupeReparti(bool ACreeParRepartition = true) {
    return B.Article(B->FGroupe, [&](TypeGroupe& g) {
      g.Nom = "G" + std::to_string(B.FIdent);
      g.CreeParRepartition = ACreeParRepartition;
    });
  }
  uint32_t PartitionAuto(uint32_t AClasse, GA AGeneration) {
    const uint32_t n = B.Partition(AClasse);
    TypePartition p = B->FPartition->Get(n);
    p.GenerationAutomatique = AGeneration;
    B->FPartition->ModifierArticle(n, p);
    return n;
  }
  uint32_t PartieAuto(uint32_t AClasse, uint32_t APartition, GA AGeneration) {
    const uint32_t n = B.PartieDePartition(AClasse, APartition);
    TypePartieDeClasse p = B->FPartieDeClasse->Get(n);
    p.GenerationAutomatique = AGeneration;
    B->FPartieDeClasse->ModifierArticle(n, p);
    return n;
  }
  void Membre(uint32_t APartie) {
    const uint32_t eleve = B.Article(B->FEleve, [&](TypeEleve& e) { e.Nom = "E" + std::to_string(B.FIdent); });
    B.Article(B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = G::PartieDivision;
      r.NumeroRessource = APartie;
      r.NumeroEleve = eleve;
    });
  }

  TBaseZyvEssai B;
};

TEST_F(ServicesProxy, GettersAndGuardedCreations) {
  EXPECT_FALSE(GetServiceGroupe(*B));
  EXPECT_FALSE(GetServiceCoursGenantSession(*B));
  EXPECT_EQ(AppelServiceGroupe_Creer(*B, "Sans service"), 0u) << "no service registered";

  TStructuresEssai double_(B);
  double_.Enregistrer();
  EXPECT_TRUE(GetServiceGroupe(*B));
  EXPECT_TRUE(GetServicePartieDeClasse(*B));
  EXPECT_FALSE(GetServicePartition(*B)) << "registered by the double only for groups and parts";

  const uint32_t groupe = AppelServiceGroupe_Creer(*B, "Latin");
  ASSERT_NE(groupe, 0u);
  EXPECT_EQ(B->FGroupe->NumArticleCourant(), groupe);
  const uint32_t classe = B.Classe();
  const uint32_t partie = AppelServicePartieDeClasse_Creer(*B, "G1", classe, 0, true);
  ASSERT_NE(partie, 0u);
  EXPECT_EQ(B->FPartieDeClasse->NumArticleCourant(), partie);

  double_.Reponse = TypeReponseDouble::Lever;
  EXPECT_EQ(AppelServiceGroupe_Creer(*B, "Grec"), 0u) << "a raising service gives 0, never an exception";
  EXPECT_EQ(B->FGroupe->NumArticleCourant(), groupe) << "the table stays where it was";
  EXPECT_EQ(double_.Appels,
            (std::vector<std::string>{"Groupe.Creer Latin", "PartieDeClasse.Creer G1", "Groupe.Creer Grec"}));
}

TEST_F(ServicesProxy, UnusedAutomaticStructures) {
  const TypeDomaine annee = SemainesEssai(1, 44);
  // Groups: the reserved empty one, split ones used or not, one made by hand.
  const uint32_t vide = GroupeReparti();
  B->FGroupe->SetNumeroArticleVide(vide);
  const uint32_t reparti = GroupeReparti();
  const uint32_t repartiAnnule = GroupeReparti();
  const uint32_t aLaMain = GroupeReparti(false);
  const uint32_t annule = B.Cours(TypeStatutCours::EnseignementAnnule);
  B.Relation(annule, G::Groupe, repartiAnnule, TypeDomaine());  // its weeks all cancelled away

  // Parts and partitions of one class.
  const uint32_t classe = B.Classe();
  const uint32_t parMatiere = PartitionAuto(classe, GA::GAPMatiere);
  const uint32_t libre = PartieAuto(classe, parMatiere, GA::GAPMatiere);
  const uint32_t avecEleve = PartieAuto(classe, parMatiere, GA::GAPMatiere);
  Membre(avecEleve);
  const uint32_t parAutre = PartitionAuto(classe, GA::GAPAutre);
  const uint32_t autreLibre = PartieAuto(classe, parAutre, GA::GAPAutre);
  const uint32_t parDedoublement = PartitionAuto(classe, GA::GAPDedoublement);
  const uint32_t dedoublee = PartieAuto(classe, parDedoublement, GA::GAPDedoublement);
  const uint32_t enCours = PartieAuto(classe, parDedoublement, GA::GAPAutre);
  B.Relation(B.Cours(), G::PartieDivision, enCours, annee);
  const uint32_t manuelle = B.Partition(classe);
  const uint32_t nonGeneree = PartieAuto(classe, manuelle, GA::GAPAucun);

  B->FPartition->AccederParNumero(manuelle);
  B->FGroupe->AccederParNumero(aLaMain);
  const TypeStructuresInutilisees s = StructuresAutomatiquesInutilisees(*B);
  EXPECT_EQ(s.Groupes, (TCardinalDynArray{reparti}));
  EXPECT_EQ(s.Parties, (TCardinalDynArray{libre, autreLibre}));
  EXPECT_EQ(s.Partitions, (TCardinalDynArray{parAutre}))
      << "a subject partition keeps its part with a pupil; a split one its part in a course";
  EXPECT_EQ(B->FPartition->NumArticleCourant(), manuelle);
  EXPECT_EQ(B->FGroupe->NumArticleCourant(), aLaMain);
  (void)dedoublee;
  (void)nonGeneree;
}

TEST_F(ServicesProxy, AutomaticPartitionsByKindAndDeletionDuringTheWalk) {
  const uint32_t classe = B.Classe();
  const uint32_t autre = PartitionAuto(classe, GA::GAPAutre);
  const uint32_t matiere = PartitionAuto(classe, GA::GAPMatiere);
  PartitionAuto(classe, GA::GAPAucun);
  const uint32_t tiers = PartitionAuto(classe, GA::GAPUnTiersDeuxTiers);
  TCardinalDynArray vues;
  EXPECT_FALSE(ParcourirPartitionsAutomatiques(*B, [&] {
    vues.push_back(B->FPartition->NumArticleCourant());
    B->FPartition->DetruireArticleCourant();  // the routine may delete the partition it is given
    return false;
  }));
  EXPECT_EQ(vues, (TCardinalDynArray{matiere, tiers, autre}));
  EXPECT_FALSE(B->FPartition->Existe(matiere));
  vues.clear();
  const uint32_t premiere = PartitionAuto(classe, GA::GAPMatiere);
  PartitionAuto(classe, GA::GAPMatiere);
  EXPECT_TRUE(ParcourirPartitionsAutomatiques(*B, [&] {
    vues.push_back(B->FPartition->NumArticleCourant());
    return true;
  }));
  EXPECT_EQ(vues, (TCardinalDynArray{premiere}));
}

}  // namespace
}  // namespace nv::test
