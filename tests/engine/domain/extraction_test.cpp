// The extraction flags: the empty class, group, subject and room never change; only real teachers do;
// rooms inside a group of groups are cleared and their groups take the value; extracting every room
// leaves the rooms inside a group out; a meeting refused or left optional cannot be extracted but can be
// taken out; emptying the teachers' extraction with no teacher to add; restriction; readers of a room on
// its outermost group with and without deployment; every change seen by the table's hooks once (none
// when the flag does not change), a refusal answered false with the record kept, a rollback undoing them.
#include "engine/domain/extraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/parametres_aff_cours.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using V = std::vector<uint32_t>;

// A hook noting the articles whose modification it saw, refusing them while FRefuser is set.
class THookEspion : public THookXi {
 public:
  bool HookAvantModification(uint32_t, const void*, const void*) override { return !FRefuser; }
  void HookApresModification(uint32_t ANumero) override { FModifies.push_back(ANumero); }
  TObject* HookInitTrans() override { return nullptr; }
  void HookRollback(TObject*) override {}
  void HookCommit(TObject*) override {}
  V FModifies;
  bool FRefuser = false;
};

// Rooms: R0 alone, the empty room RV; group GG (two occurrences) holds room R1 and group GS (two
// occurrences), which holds R2. Classes C1 and the empty class CV; teachers P1, P2 and the empty one PV.
class Extraction : public ::testing::Test {
 protected:
  Extraction() {
    R0 = B.Salle();
    RV = B.Salle();
    B->FSalle->SetNumeroArticleVide(RV);
    GG = B.Salle(2);
    GS = B.Salle(2);
    R1 = B.Salle();
    R2 = B.Salle();
    B.MembreDeGroupeDeSalles(GG, R1);
    B.MembreDeGroupeDeSalles(GG, GS);
    B.MembreDeGroupeDeSalles(GS, R2);
    C1 = B.Classe();
    CV = B.Classe();
    B->FClasse->SetNumeroArticleVide(CV);
    PV = B.Professeur();
    B->FProfesseur->SetNumeroArticleVide(PV);
    P1 = B.Professeur();
    P2 = B.Professeur();
  }
  ~Extraction() override {
    TParametresAffCours::Etat().DeploiementParDefautParGenre = {};
    TParametresAffCours::Etat().IdentsExceptionsDeploiementParGenre = {};
  }
  bool Salle(uint32_t ANumero) { return B->FSalle->Get(ANumero).EstExtraite; }
  V SallesExtraites() {
    V v;
    for (uint32_t s : B->FSalle->NumerosArticles())
      if (Salle(s)) v.push_back(s);
    return v;
  }
  V ProfsExtraits() {
    V v;
    for (uint32_t p : B->FProfesseur->NumerosArticles())
      if (B->FProfesseur->Get(p).EstExtrait) v.push_back(p);
    return v;
  }
  uint32_t Rencontre(TypeVoeuRencontre AProf, TypeVoeuRencontre AEleve) {
    TypeRencontre r;
    B->FRencontre->InitialiserArticle(r);
    r.VoeuProfesseur = AProf;
    r.VoeuEleve = AEleve;
    r.EstExtraite = false;
    r.Ident = ++B.FIdent;
    return B->FRencontre->CreerArticle(r);
  }

  TBaseZyvEssai B;
  TBaseXiZYV* Z = &*B;
  uint32_t R0 = 0, RV = 0, GG = 0, GS = 0, R1 = 0, R2 = 0, C1 = 0, CV = 0, PV = 0, P1 = 0, P2 = 0;
};

TEST_F(Extraction, EmptyArticlesAndUnrealTeachersNeverChange) {
  EXPECT_FALSE(ModifierEstExtraitSalle(Z, RV, true));
  EXPECT_FALSE(ModifierEstExtraitSalle(Z, RV, false));  // the empty room is refused before any comparison
  EXPECT_FALSE(ModifierEstExtraitClasse(Z, CV, true));
  EXPECT_TRUE(ModifierEstExtraitClasse(Z, CV, false));  // unchanged answers true at once
  EXPECT_FALSE(ModifierEstExtraitProfesseur(Z, PV, true));
  EXPECT_FALSE(B->FSalle->Get(RV).EstExtraite);
  EXPECT_FALSE(B->FClasse->Get(CV).EstExtraite);
  EXPECT_FALSE(B->FProfesseur->Get(PV).EstExtrait);
  // Missing articles, other genres and no base.
  EXPECT_FALSE(ModifierEstExtraitClasse(Z, 999, true));
  EXPECT_FALSE(ModifierEstExtraitRessource(Z, G::PartieDivision, C1, true));
  EXPECT_FALSE(ModifierEstExtraitRessource(nullptr, G::Classe, C1, true));
  EXPECT_TRUE(ModifierEstExtraitRessource(Z, G::Classe, C1, true));
  EXPECT_TRUE(RessourceEstExtraite(Z, G::Classe, C1));
  ModifierEstExtraitTousProfesseurs(Z, true);
  EXPECT_EQ(ProfsExtraits(), (V{P1, P2}));
  ModifierEstExtraitTousProfesseurs(nullptr, false);
  EXPECT_EQ(ProfsExtraits(), (V{P1, P2}));
}

TEST_F(Extraction, RoomsInsideGroupsAreExtractedThroughTheirGroups) {
  // A room of a group of groups: cleared, both enclosing groups take the value.
  ASSERT_TRUE(ModifierEstExtraitSalle(Z, R2, true));
  ExtraireSalles(Z, {R2, R0}, true);
  EXPECT_EQ(SallesExtraites(), (V{R0, GG, GS}));
  EXPECT_TRUE(SalleEstExtraite(Z, R2));  // read on its outermost group
  EXPECT_TRUE(SalleEstExtraite(Z, R1));
  EXPECT_FALSE(SalleEstExtraite(Z, 999));
  TypeTableauIndices tableau = CreerTableauIndicesDepuisValeurs({R1});
  ExtraireSallesDeTableau(Z, tableau, false);
  LibererTableauIndices(tableau);
  EXPECT_EQ(SallesExtraites(), (V{R0, GS}));
  EXPECT_FALSE(SalleEstExtraite(Z, R2));
  // Every room: those inside a group stay out, the empty room unchanged.
  ModifierEstExtraitToutesSalles(Z, true);
  EXPECT_EQ(SallesExtraites(), (V{R0, GG}));
}

TEST_F(Extraction, ARoomReadWithItsGroupDependsOnHowItIsShown) {
  ExtraireSalles(Z, {R1}, true);  // GG extracted
  struct Cas {
    const char* Nom;
    uint32_t Salle;
    bool Deploiement, ParGroupe, GroupeDeploye, Extraite;
  };
  const std::vector<Cas> cas = {
      {"by group", R1, false, true, false, true},
      {"with deployment, group not deployed", R1, true, false, false, false},
      {"with deployment, group deployed", R1, true, false, true, true},
      {"neither", R1, false, false, true, false},
      {"a group of two occurrences inside a group", GS, false, false, false, true},
      {"a room in no group", R0, false, true, false, false},
      {"a missing room", 999, true, true, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TParametresAffCours::Etat().DeploiementParDefautParGenre[static_cast<size_t>(G::Salle)] = c.GroupeDeploye;
    EXPECT_EQ(SalleEstExtraiteAvecGroupe(Z, c.Salle, c.Deploiement, c.ParGroupe), c.Extraite);
  }
  // The current room is read with deployment, not by group.
  TParametresAffCours::Etat().DeploiementParDefautParGenre[static_cast<size_t>(G::Salle)] = true;
  ASSERT_TRUE(B->FSalle->AccederParNumero(R1));
  EXPECT_TRUE(RessourceCouranteEstExtraite(Z, G::Salle));
  EXPECT_TRUE(RessourceEstExtraite(Z, G::Salle, R1));
}

TEST_F(Extraction, MeetingsRefusedOrOptionalCannotBeExtracted) {
  using W = TypeVoeuRencontre;
  struct Cas {
    W Prof, Eleve;
    bool Extractible;
  };
  const std::vector<Cas> cas = {{W::PasRencontre, W::Souhaite, false},
                                {W::Souhaite, W::PasRencontre, false},
                                {W::Facultatif, W::Facultatif, false},
                                {W::Facultatif, W::Souhaite, true},
                                {W::Indispensable, W::Facultatif, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Prof) * 10 + static_cast<int>(c.Eleve));
    const uint32_t r = Rencontre(c.Prof, c.Eleve);
    ASSERT_TRUE(B->FRencontre->AccederParNumero(r));
    EXPECT_EQ(ModifierEstExtraiteRencontreCourante(Z, true), c.Extractible);
    EXPECT_EQ(B->FRencontre->Get(r).EstExtraite, c.Extractible);
    EXPECT_TRUE(ModifierEstExtraiteRencontreCourante(Z, false));
    EXPECT_FALSE(B->FRencontre->Get(r).EstExtraite);
  }
}

TEST_F(Extraction, TeachersAreEmptiedExtractedAndRestricted) {
  const uint32_t p3 = B.Professeur();
  ExtraireProfesseurs(Z, {P1, P2}, false);
  EXPECT_EQ(ProfsExtraits(), (V{P1, P2}));
  ExtraireProfesseurs(Z, {p3}, false);
  EXPECT_EQ(ProfsExtraits(), (V{P1, P2, p3}));
  RestreindreExtractionProfesseurs(Z, {P2, 999});
  EXPECT_EQ(ProfsExtraits(), (V{P2}));
  ExtraireProfesseurs(Z, {}, true);
  EXPECT_EQ(ProfsExtraits(), V{});
  ExtraireClasses(Z, {C1, CV}, true);
  EXPECT_TRUE(RessourceEstExtraite(Z, G::Classe, C1));
  EXPECT_FALSE(RessourceEstExtraite(Z, G::Classe, CV));
}

TEST_F(Extraction, EveryPupilTakesTheValueWhateverItsPlaceInTheIndexByExtraction) {
  V eleves;
  for (int i = 0; i < 4; ++i) {
    TypeEleve e;
    B->FEleve->InitialiserArticle(e);
    e.Ident = ++B.FIdent;
    e.Nom = "Eleve " + std::to_string(i);
    e.EstExtrait = i % 2 == 0;
    eleves.push_back(B->FEleve->CreerArticle(e));
  }
  auto extraits = [&] {
    V v;
    for (uint32_t e : eleves)
      if (B->FEleve->Get(e).EstExtrait) v.push_back(e);
    return v;
  };
  ModifierEstExtraitTousEleves(Z, true);
  EXPECT_EQ(extraits(), eleves);
  ModifierEstExtraitTousEleves(Z, false);
  EXPECT_EQ(extraits(), V{});
  EXPECT_TRUE(ModifierEstExtraitEleve(Z, eleves[1], true));
  EXPECT_EQ(extraits(), V{eleves[1]});
  EXPECT_FALSE(ModifierEstExtraitEleve(Z, 999, true));
  // A responsible person: unchanged answers true, a change is saved.
  TypeResponsable r;
  B->FResponsable->InitialiserArticle(r);
  r.Ident = ++B.FIdent;
  const uint32_t responsable = B->FResponsable->CreerArticle(r);
  ASSERT_TRUE(B->FResponsable->AccederParNumero(responsable));
  EXPECT_TRUE(ModifierEstExtraitResponsableCourant(Z, true));
  EXPECT_TRUE(ModifierEstExtraitResponsableCourant(Z, false));
  EXPECT_FALSE(B->FResponsable->Get(responsable).EstExtrait);
}

TEST_F(Extraction, EveryChangeGoesThroughTheTableOnce) {
  auto* espion = new THookEspion();
  B->FClasse->AjouterHook(espion);
  const uint32_t c2 = B.Classe();
  ExtraireClasses(Z, {C1, c2}, true);  // C1 and c2 were not extracted: only the two additions change
  EXPECT_EQ(espion->FModifies, (V{C1, c2}));
  espion->FModifies.clear();
  ExtraireClasses(Z, {C1}, true);  // c2 goes out, C1 goes out and comes back
  EXPECT_EQ(espion->FModifies, (V{C1, c2, C1}));
  // A refusal answers false and leaves the stored and the current record as they were.
  espion->FRefuser = true;
  ASSERT_TRUE(B->FClasse->AccederParNumero(C1));
  EXPECT_FALSE(ModifierEstExtraitClasseCourante(Z, false));
  EXPECT_TRUE(B->FClasse->ArticleCourant().EstExtraite);
  EXPECT_TRUE(B->FClasse->Get(C1).EstExtraite);
  espion->FRefuser = false;
  // Inside a rolled-back transaction the change is undone.
  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    EXPECT_TRUE(ModifierEstExtraitClasse(Z, C1, false));
    EXPECT_FALSE(B->FClasse->Get(C1).EstExtraite);
    transaction->Rollback();
  }
  EXPECT_TRUE(B->FClasse->Get(C1).EstExtraite);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
