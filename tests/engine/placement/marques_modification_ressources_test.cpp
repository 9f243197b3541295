// The marks of modified resources: one mark at once outside a batch, the statistics of the course's
// resources on the weeks cleared (a group's through its classes); inside a batch one mark per course at
// the outermost closing, weeks united, in ascending course order, no statistics cleared; nested brackets;
// a raising service leaves no batch open and every course sent.
#include "engine/placement/marques_modification_ressources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "engine/placement/moteur_statistiques.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/table_zyv_modifications_publications.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Notes each mark of a course as "course weeks"; raises for the course named in Echec.
class TServiceMarquesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceModificationRessource> {
  NV_CLASSE(TServiceMarquesEssai, TObjetInterfacable)
 public:
  TServiceMarquesEssai() : TObjetInterfacable(false) {}
  // Takes back from the base what Enregistrer put there. It needs the base still alive, which the
  // fixture's member order guarantees.
  ~TServiceMarquesEssai() override {
    // FBase is null when Enregistrer was never called, and then there is nothing to undo.
    if (!FBase) return;
    if (TListeProxiesServicesInvocables* proxies = FBase->ListeProxies())
      proxies->SetProxy(IServiceModificationRessource::IID, nullptr);
    // Only a list created by this object is detached. This has to happen before FListePropre frees
    // it, or the base would keep a pointer to a destroyed list; a list that was already on the
    // base stays in place.
    if (FBase->ListeProxies() == FListePropre.get()) TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }
  // Makes this object the service the base finds under the interface's IID. A base that already
  // has a proxy list keeps it and gains one entry; otherwise a list is created, owned here and
  // lent to the base.
  void Enregistrer(TBaseXi* ABase) {
    FBase = ABase;
    if (!ABase->ListeProxies()) {
      FListePropre.reset(nv::Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(ABase, FListePropre.get());
    }
    ABase->ListeProxies()->SetProxy(
        IServiceModificationRessource::IID,
        NouveauProxy(IServiceModificationRessource::IID, static_cast<IServiceModificationRessource*>(this)));
  }
  // Stands in for the real service. The call is noted before the possible raise, so a refused
  // course still counts in Appels.
  void MarquerModifieeALaDateRessourcesDeCoursNumero(uint32_t ACours, TypeGenresModificationRessource AGenres,
                                                     TypeDomaine ADomaine) override {
    // Both kinds are required on every mark, whether it was sent at once or at the end of a batch.
    EXPECT_TRUE(AGenres.Contient(TypeGenreModificationRessource::gmrEdt));
    EXPECT_TRUE(AGenres.Contient(TypeGenreModificationRessource::gmrEdtActualise));
    Appels.push_back(std::to_string(ACours) + " " + ADomaine.ToString());
    if (ACours == Echec) throw std::runtime_error("refused");
  }
  std::vector<std::string> Appels;
  // Number of the course whose mark raises; the tests that leave it at 0 expect no refusal.
  uint32_t Echec = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceModificationRessource>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXi* FBase = nullptr;
  // Stays empty when the base already had its own list, which is how the destructor tells the two
  // cases apart.
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
};

// Text of a week range in the form Appels uses, so expected calls can be compared as strings.
std::string Semaines(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin).ToString(); }

struct TMarquesEssai : ::testing::Test {
  TMarquesEssai() { Service.Enregistrer(B.B.BaseXi); }
  // Declared before Service so that it is destroyed after it: the service's destructor still uses
  // the base.
  TBaseZyvEssai B;
  TServiceMarquesEssai Service;
};

TEST_F(TMarquesEssai, OutsideABatchEachMarkIsSentAndClearsTheStatisticsOnItsWeeks) {
  const uint32_t prof = B.Professeur(), absent = B.Professeur(), classe = B.Classe(), groupe = B.Groupe();
  const uint32_t autreClasse = B.Classe();
  // autreClasse is tied to the course only through the group, so its statistics can go only if the
  // group is followed down to its classes.
  B.Composante(groupe, G::Classe, autreClasse);
  const uint32_t cours = B.Cours();
  B.Relation(cours, G::Professeur, prof, SemainesEssai(1, 10));
  B.Relation(cours, G::Professeur, absent, SemainesEssai(30, 40));
  B.Relation(cours, G::Classe, classe, SemainesEssai(1, 52));
  B.Relation(cours, G::Groupe, groupe, SemainesEssai(5, 6));
  TAssociationRessourceStats& stats = MoteurStatistiques(*B).Statistiques();
  // Empty statistics are enough, since the test looks only at whether each key is still present.
  for (const auto& [genre, numero] : {std::pair{G::Professeur, prof}, std::pair{G::Professeur, absent},
                                      std::pair{G::Classe, classe}, std::pair{G::Classe, autreClasse}})
    stats.SetStats(static_cast<uint32_t>(genre), numero, TypeStatistique{});
  // Same number as the group but under the clique genre: clearing by number alone would wrongly
  // remove it.
  stats.SetStats(GenreStatsClique, groupe, TypeStatistique{});

  // Weeks 2-6 meet the teacher's 1-10, the class's 1-52 and the group's 5-6, but not the second
  // teacher's 30-40.
  MarquerModificationsRessourcesDeCours(*B, cours, SemainesEssai(2, 6));
  EXPECT_EQ(Service.Appels, (std::vector<std::string>{std::to_string(cours) + " " + Semaines(2, 6)}));
  EXPECT_FALSE(stats.HasKey(static_cast<uint32_t>(G::Professeur), prof));
  EXPECT_TRUE(stats.HasKey(static_cast<uint32_t>(G::Professeur), absent)) << "its weeks do not meet";
  EXPECT_FALSE(stats.HasKey(static_cast<uint32_t>(G::Classe), classe));
  EXPECT_FALSE(stats.HasKey(static_cast<uint32_t>(G::Classe), autreClasse)) << "the group's class";
  EXPECT_TRUE(stats.HasKey(GenreStatsClique, groupe)) << "a clique of the group's number is another thing";
}

TEST_F(TMarquesEssai, ABatchSendsOneMarkACourseWithTheUnionOfItsWeeks) {
  const uint32_t prof = B.Professeur();
  const uint32_t k1 = B.Cours(), k2 = B.Cours();
  B.Relation(k2, G::Professeur, prof, SemainesEssai(1, 52));
  TAssociationRessourceStats& stats = MoteurStatistiques(*B).Statistiques();
  stats.SetStats(static_cast<uint32_t>(G::Professeur), prof, TypeStatistique{});

  ASSERT_TRUE(DebuterLotModificationsRessources(*B));
  EXPECT_FALSE(LotModificationsRessources(*B).EffacerStatsSurMarquage());
  // k2 is marked before k1, so the order expected at the closing comes from the course numbers and
  // not from the order of the marks.
  MarquerModificationsRessourcesDeCours(*B, k2, SemainesEssai(1, 3));
  MarquerModificationsRessourcesDeCours(*B, k1, SemainesEssai(10, 10));
  MarquerModificationsRessourcesDeCours(*B, k2, SemainesEssai(7, 8));
  EXPECT_TRUE(Service.Appels.empty());
  EXPECT_TRUE(stats.HasKey(static_cast<uint32_t>(G::Professeur), prof)) << "no statistics cleared in a batch";

  TerminerLotModificationsRessources(*B, false);
  EXPECT_TRUE(Service.Appels.empty());
  ASSERT_NE(LotModificationsRessources(*B).Lot(), nullptr) << "closing with false keeps the batch";

  TerminerLotModificationsRessources(*B, true);
  // The two marks of k2, weeks 1-3 and 7-8, arrive as one call whose weeks keep the gap at 4-6.
  EXPECT_EQ(Service.Appels, (std::vector<std::string>{
                                std::to_string(k1) + " " + Semaines(10, 10),
                                std::to_string(k2) + " " + (SemainesEssai(1, 3) + SemainesEssai(7, 8)).ToString()}));
  EXPECT_EQ(LotModificationsRessources(*B).Lot(), nullptr);
  EXPECT_TRUE(LotModificationsRessources(*B).EffacerStatsSurMarquage());
  MarquerModificationsRessourcesDeCours(*B, k1, SemainesEssai(4, 4));
  // Two calls from the batch plus this one.
  EXPECT_EQ(Service.Appels.size(), 3u) << "after the batch, marks are sent at once";
}

TEST_F(TMarquesEssai, NestedBracketsCloseOnlyAtTheOutermostLevel) {
  const uint32_t k = B.Cours();
  const bool externe = DebuterLotModificationsRessources(*B);
  MarquerModificationsRessourcesDeCours(*B, k, SemainesEssai(1, 1));
  // The opening returns true only to the caller that really opened the batch. Each level hands its
  // own result back to the closing, so the inner one closes nothing.
  const bool interne = DebuterLotModificationsRessources(*B);
  EXPECT_TRUE(externe);
  EXPECT_FALSE(interne);
  MarquerModificationsRessourcesDeCours(*B, k, SemainesEssai(2, 2));
  TerminerLotModificationsRessources(*B, interne);
  EXPECT_TRUE(Service.Appels.empty());
  EXPECT_FALSE(LotModificationsRessources(*B).EffacerStatsSurMarquage());
  TerminerLotModificationsRessources(*B, externe);
  // Week 1 marked at the outer level and week 2 at the inner one come out as a single mark for
  // 1-2.
  EXPECT_EQ(Service.Appels, (std::vector<std::string>{std::to_string(k) + " " + Semaines(1, 2)}));
}

TEST_F(TMarquesEssai, ARaisingServiceLeavesNoBatchOpenAndEveryCourseSent) {
  const uint32_t k1 = B.Cours(), k2 = B.Cours();
  // k1 has the lower number, so it is sent first and the refusal comes while k2 is still waiting.
  Service.Echec = k1;
  ASSERT_TRUE(DebuterLotModificationsRessources(*B));
  MarquerModificationsRessourcesDeCours(*B, k1, SemainesEssai(1, 1));
  MarquerModificationsRessourcesDeCours(*B, k2, SemainesEssai(2, 2));
  EXPECT_THROW(TerminerLotModificationsRessources(*B, true), std::runtime_error);
  // k1, noted before it raised, and k2, sent in spite of that; the exception still reaches the
  // caller.
  EXPECT_EQ(Service.Appels.size(), 2u);
  EXPECT_EQ(LotModificationsRessources(*B).Lot(), nullptr);
  EXPECT_TRUE(DebuterLotModificationsRessources(*B)) << "a new batch opens";
  // Closes the new batch with nothing marked, so Echec is not met again and no batch is left open.
  TerminerLotModificationsRessources(*B, true);
}

// A plain TEST without the fixture, so no service is registered on this base.
TEST(MarquesModificationsRessources, ABaseWithoutTheServiceSendsNothing) {
  TBaseZyvEssai B;
  const uint32_t k = B.Cours();
  EXPECT_NO_THROW(MarquerModificationsRessourcesDeCours(*B, k, SemainesEssai(1, 52)));
  // Here the first argument is a number instead of a base; this form must not raise either.
  EXPECT_NO_THROW(MarquerModificationsRessourcesDeCours(9999u, k, SemainesEssai(1, 52)));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
