// The checker of a table's invariants: nothing on sound tables (holes, open and requested levels,
// pending articles, client-server tables with references); then one fault per case, each made on
// purpose on a sound table through what the table lets anybody touch (an article object's number and
// tag, an index taken off the hooks, declared under another's number or under a number when made
// without one, or switched to a broken order, an article left waiting in an index that no longer takes
// it, the ident counter, a reference registered again), and the text that names it.
#include "kernel/invariants_xi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kernel/support/invariants_fixtures.h"
#include "kernel/support/xi_fixtures.h"
#include "kernel/xi_client_serveur.h"

namespace nv_test_invariants_xi {

// A client-server record: an ident, a code, and a reference by number to another article.
struct TypeArticleCS {
  uint32_t Ident;
  int32_t Code;
  uint32_t Lien;
};

}  // namespace nv_test_invariants_xi

NV_RECORD(nv_test_invariants_xi::TypeArticleCS, Ident, Code, Lien)

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_xi;
using namespace nv_test_invariants_xi;
using test::SansFaute;

// Group 0 left out, the others non-unique.
TypeModeIndexation HorsGroupeZero(const void* AContenu) {
  return static_cast<const nv_test_xi::TypeMatiereTest*>(AContenu)->Groupe == 0 ? TypeModeIndexation::modeNonIndexe
                                                                                : TypeModeIndexation::modeNonUnique;
}

class TXiLiens : public TXiClientServeur<TypeArticleCS> {
  NV_CLASSE(TXiLiens, TXiClientServeur<TypeArticleCS>)
 public:
  void InitialiserReferencement() override { DeclarerReference("Lien", this, true); }
};

// Subjects 1..4 with subject 2 deleted (a hole), a unique index on the code and a non-unique one on
// the group; a client-server table whose articles point to one another.
class InvariantsXi_ : public ::testing::Test {
 protected:
  void SetUp() override {
    FMatieres.reset(Creer<TXiMatieres>());
    FParCode = new TIndexParChamps(*FMatieres, 1, {"Code"}, true);
    FParGroupe = new TIndexParChamps(*FMatieres, 2, {"Groupe"}, false);
    for (const char* code : {"MATH", "PHYS", "CHIM", "HIST"}) FMatieres->CreerArticle(Matiere(code, 1));
    FMatieres->DetruireArticle(2);
    FLiens.reset(Creer<TXiLiens>());
    FLiens->InitialiserReferencement();
    FLiens->CreerCS(TypeArticleCS{0, 10, 0});
    FLiens->CreerCS(TypeArticleCS{0, 20, 1});
  }

 public:
  std::vector<std::string> Matieres() { return InvariantsXi(*FMatieres, "MATIERES"); }
  std::vector<std::string> Liens() { return InvariantsXi(*FLiens, "LIENS"); }

  UniqueObjet<TXiMatieres> FMatieres;
  TIndexParChamps* FParCode = nullptr;
  TIndexParChamps* FParGroupe = nullptr;
  UniqueObjet<TXiLiens> FLiens;
};

TEST_F(InvariantsXi_, SoundTablesHaveNoFault) {
  EXPECT_TRUE(SansFaute(Matieres()));
  EXPECT_TRUE(SansFaute(Liens()));
  // Levels requested and open, a backup, a creation and a deletion in them, articles waiting to be
  // placed in the non-unique index.
  FMatieres->InitTransaction();
  EXPECT_TRUE(SansFaute(Matieres()));
  FMatieres->ModifierArticle(1, Matiere("MATH", 7));
  FMatieres->InitTransaction();
  FMatieres->InitTransaction();
  FMatieres->CreerArticle(Matiere("GEOG", 3));
  FMatieres->DetruireArticle(3);
  FMatieres->ModifierArticle(4, Matiere("HIST", 0));
  EXPECT_GT(FParGroupe->ArticlesModifies().Count(), 0);
  EXPECT_TRUE(SansFaute(Matieres()));
  FMatieres->Commit();
  EXPECT_TRUE(SansFaute(Matieres()));
  FMatieres->Rollback();
  EXPECT_TRUE(SansFaute(Matieres()));
  FMatieres->Commit();
  EXPECT_TRUE(SansFaute(Matieres()));
  FMatieres->Vider();
  EXPECT_TRUE(SansFaute(Matieres()));
}

// A unique index made on the filled table: its articles wait to be placed until its first read.
TEST_F(InvariantsXi_, AnIndexMadeOnTheFilledTableIsSoundBeforeAndAfterItsFirstRead) {
  auto* tardif = new TIndexParChamps(*FMatieres, 3, {"Code"}, true);
  EXPECT_EQ(tardif->ArticlesModifies().Count(), 3);
  EXPECT_TRUE(SansFaute(Matieres()));
  FMatieres->DetruireArticle(3);
  EXPECT_TRUE(SansFaute(Matieres()));
  EXPECT_EQ(tardif->NumerosArticles(), (std::vector<uint32_t>{4, 1}));
  EXPECT_TRUE(SansFaute(Matieres()));
}

// Each case breaks one invariant of a sound table and expects a fault that says so (among the faults
// the break leads to).
TEST_F(InvariantsXi_, EachBrokenInvariantIsNamed) {
  struct Cas {
    const char* Nom;
    std::function<void(InvariantsXi_&)> Casser;
    std::function<std::vector<std::string>(InvariantsXi_&)> Verifier;
    std::string Attendu;
    // Puts back what the table must own again before it goes.
    std::function<void(InvariantsXi_&)> Reparer = [](auto&) {};
  };
  const auto matieres = [](InvariantsXi_& F) { return F.Matieres(); };
  const auto liens = [](InvariantsXi_& F) { return F.Liens(); };
  const std::vector<Cas> cas = {
      {"an article object numbered for another slot", [](auto& F) { F.FMatieres->GetArticle(3)->FNumero = 7; },
       matieres, "Table MATIERES : la place 3 tient un article numéroté 7"},
      {"an article tagged for no open level", [](auto& F) { F.FMatieres->GetArticle(1)->FTag = 5; }, matieres,
       "Table MATIERES : l'article 1 porte le tag 5, qui n'est ni 0, ni -2, ni celui d'un niveau ouvert"},
      {"an article object already released", [](auto& F) { F.FMatieres->GetArticle(4)->FTag = -1; }, matieres,
       "Table MATIERES : l'article 4 est un objet libéré"},
      {"a backed-up article that lost its tag",
       [](auto& F) {
         F.FMatieres->InitTransaction();
         F.FMatieres->ModifierArticle(3, Matiere("CHIM", 2));
         F.FMatieres->GetArticle(3)->FTag = 0;
       },
       matieres, "et non celui d'une sauvegarde de ce niveau ou d'un niveau intérieur"},
      {"an index that no longer follows its table",
       [](auto& F) {
         F.FMatieres->EnleverHook(F.FParCode);
         F.FMatieres->CreerArticle(Matiere("GEOG"));
         F.FMatieres->AjouterHook(F.FParCode);
       },
       matieres, "Table MATIERES : l'article 2 manque à l'index 1"},
      {"an index taken off the hooks", [](auto& F) { F.FMatieres->EnleverHook(F.FParGroupe); }, matieres,
       "Table MATIERES : l'index 2 n'est pas un crochet de la table : il ne la suit pas",
       [](auto& F) { F.FMatieres->AjouterHook(F.FParGroupe); }},
      {"an index declared under the number of another",
       [](auto& F) { F.FMatieres->DeclarerIndexComparaison(1, F.FParGroupe); }, matieres,
       "Table MATIERES : l'index déclaré sous le numéro 1 se dit 2",
       [](auto& F) { F.FMatieres->DeclarerIndexComparaison(1, F.FParCode); }},
      {"an index made without a number declared under one afterwards",
       [](auto& F) {
         F.FMatieres->DeclarerIndexComparaison(3, new TIndexParChamps(*F.FMatieres, 0, {"Ordre"}, false));
       },
       matieres, "Table MATIERES : l'index déclaré sous le numéro 3 se dit 0"},
      {"an article waiting to be placed in an index that does not take it",
       [](auto& F) {
         auto* parOrdre = new TIndexParChamps(*F.FMatieres, 3, {"Ordre"}, TProcModeIndexation::De(&HorsGroupeZero));
         F.FMatieres->EnleverHook(parOrdre);
         F.FMatieres->ModifierArticle(1, Matiere("MATH", 0));
         F.FMatieres->AjouterHook(parOrdre);
       },
       matieres, "Table MATIERES : l'article 1 attend d'être placé dans l'index 3 mais il n'y est pas indexé"},
      {"an index out of its order", [](auto& F) { F.FParCode->FInverse = true; }, matieres,
       "Table MATIERES : les articles 3 et 4 (rangs 1 et 2) de l'index 1 ne sont pas dans l'ordre de ses clés"},
      {"two unique articles of one key", [](auto& F) { F.FParCode->FToutEgal = true; }, matieres,
       "Table MATIERES : les articles 3 et 4 (rangs 1 et 2) de l'index 1 sont uniques et de même clé"},
      {"an ident above the counter", [](auto& F) { F.FLiens->SetCompteurIdent(1); }, liens,
       "Table LIENS : l'article 2 a l'ident 2, au-delà du compteur d'idents 1"},
      {"two articles of one ident",
       [](auto& F) {
         F.FLiens->EnleverHook(F.FLiens->IndexParIdent());
         const TypeArticleCS doublon{1, 30, 0};
         F.FLiens->CreerArticle_Untyped(&doublon);
         F.FLiens->AjouterHook(F.FLiens->IndexParIdent());
       },
       liens, "Table LIENS : les articles 1 et 3 ont le même ident 1"},
      {"a reference registered twice among the inverse references",
       [](auto& F) { F.FLiens->Referencements().front()->EnregistrerInverse(); }, liens,
       "Table LIENS : la référence Lien figure 2 fois parmi les références inverses de TXiLiens"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TearDown();
    SetUp();
    ASSERT_TRUE(SansFaute(c.Verifier(*this)));
    c.Casser(*this);
    const std::vector<std::string> fautes = c.Verifier(*this);
    bool trouve = false;
    for (const std::string& faute : fautes) trouve = trouve || faute.find(c.Attendu) != std::string::npos;
    EXPECT_TRUE(trouve) << "attendu : " << c.Attendu << "\n" << SansFaute(fautes).message();
    c.Reparer(*this);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
