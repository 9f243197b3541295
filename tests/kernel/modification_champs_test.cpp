// Modifications of some fields alone (TModificationChamps): the indexes over other fields are left out,
// every index ends as a whole modification leaves it, and the other hooks, the refusals, the window and
// the changes that follow are as for any modification.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/infos_champs.h"
#include "kernel/modification_champs.h"
#include "kernel/support/xi_fixtures.h"

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_xi;

// An index over fields that notes each modification it is asked about.
class TIndexNotant : public TIndexParChamps {
 public:
  TIndexNotant(TXi& AXi, int32_t ANum, const std::vector<std::string>& AChamps, std::vector<std::string>& AJournal)
      : TIndexParChamps(AXi, ANum, AChamps, false), FJournal(AJournal), FNom(AChamps.front()) {}
  bool HookAvantModification(uint32_t ANumero, const void* AStocke, const void* ANouveau) override {
    FJournal.push_back(FNom + std::to_string(ANumero));
    return TIndexParChamps::HookAvantModification(ANumero, AStocke, ANouveau);
  }

 private:
  std::vector<std::string>& FJournal;
  std::string FNom;
};

struct TTable {
  explicit TTable(std::vector<std::string>& AJournal) : Xi(Creer<TXiMatieres>()) {
    ParGroupe = new TIndexNotant(*Xi, 1, {"Groupe", "Ordre"}, AJournal);
    ParOrdre = new TIndexNotant(*Xi, 2, {"Ordre"}, AJournal);
    for (int32_t i = 0; i < 8; ++i) Xi->CreerArticle(Matiere("m", (i * 5) % 3, (i * 7) % 4));
  }
  std::vector<std::vector<uint32_t>> Ordres() const {
    return {ParGroupe->NumerosArticles(), ParOrdre->NumerosArticles()};
  }
  UniqueObjet<TXiMatieres> Xi;
  TIndexNotant* ParGroupe;
  TIndexNotant* ParOrdre;
};

TEST(ModificationChamps, TheIndexesOverOtherFieldsAreLeftOutAndEveryIndexEndsAsAfterAWholeModification) {
  struct Cas {
    const char* Nom;
    std::vector<std::string_view> Champs;
    std::function<void(TypeMatiereTest&, int32_t)> Changer;
    std::vector<std::string> Demandes;  // the indexes asked at one modification of article 3
  };
  const std::vector<Cas> cas = {
      {"a field no index reads", {"Code"}, [](TypeMatiereTest& m, int32_t v) { m.Code = v % 2 ? "x" : "y"; }, {}},
      {"the second field of one index",
       {"Ordre"},
       [](TypeMatiereTest& m, int32_t v) { m.Ordre = (v * 3) % 5; },
       {"Groupe3", "Ordre3"}},
      {"the first field of one index",
       {"Groupe"},
       [](TypeMatiereTest& m, int32_t v) { m.Groupe = (v * 11) % 6; },
       {"Groupe3"}},
      {"two fields",
       {"Code", "Groupe"},
       [](TypeMatiereTest& m, int32_t v) {
         m.Code = "z";
         m.Groupe = 5 - v % 6;
       },
       {"Groupe3"}},
      {"an unknown name: every hook",
       {"Groupes"},
       [](TypeMatiereTest& m, int32_t v) { m.Groupe = 7 - v % 4; },
       {"Groupe3", "Ordre3"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::string> journal, ignore;
    TTable entiere{ignore}, champs{journal};
    const TModificationChamps modification{*champs.Xi, std::span<const std::string_view>(c.Champs)};
    for (int32_t pas = 0; pas < 12; ++pas) {
      const uint32_t numero = pas == 0 ? 3 : 1 + static_cast<uint32_t>(pas * 5) % 8;
      TypeMatiereTest m = entiere.Xi->Get(numero);
      c.Changer(m, pas);
      journal.clear();
      ASSERT_TRUE(entiere.Xi->ModifierArticle(numero, m));
      ASSERT_TRUE(modification.Modifier(numero, &m));
      if (pas == 0) {
        EXPECT_EQ(journal, c.Demandes);
      }
      ASSERT_EQ(champs.Ordres(), entiere.Ordres()) << "step " << pas;
      ASSERT_EQ(champs.Xi->Get(numero).Groupe, m.Groupe);
    }
    // The next modification of the table itself asks every index again.
    journal.clear();
    TypeMatiereTest m = champs.Xi->Get(2);
    ASSERT_TRUE(champs.Xi->ModifierArticle(2, m));
    EXPECT_EQ(journal, (std::vector<std::string>{"Groupe2", "Ordre2"}));
  }
}

// Every byte of the record but one range, which the caller keeps as stored: the indexes that read that
// range alone are left out, those that read any other byte asked; a range that is not within the record
// and every index is asked. Each index ends as a whole modification leaves it.
TEST(ModificationChamps, EveryByteButARangeLeavesOutTheIndexesThatReadThatRangeAlone) {
  const struct {
    const char* Nom;
    const char* Garde;  // the field whose bytes stay
    int32_t Decalage;   // of the range from that field
    std::vector<std::string> Demandes;
  } cas[] = {
      {"the order kept", "Ordre", 0, {"Groupe3"}},
      {"the group kept", "Groupe", 0, {"Groupe3", "Ordre3"}},
      {"the code kept", "Code", 0, {"Groupe3", "Ordre3"}},
      {"a range half beyond the record", "Ordre", 2, {"Groupe3", "Ordre3"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::string> journal, ignore;
    TTable entiere{ignore}, sauf{journal};
    const TInfoChamp* garde = TInfosChamps::GetInfoChamp(sauf.Xi->GetInfosChamps(), c.Garde);
    ASSERT_NE(garde, nullptr);
    const TModificationChamps modification =
        TModificationChamps::SaufPlage(*sauf.Xi, garde->Offset() + c.Decalage, garde->TailleOctets());
    for (int32_t pas = 0; pas < 12; ++pas) {
      const uint32_t numero = pas == 0 ? 3 : 1 + static_cast<uint32_t>(pas * 5) % 8;
      TypeMatiereTest m = entiere.Xi->Get(numero);
      if (std::string_view(c.Garde) != "Groupe") m.Groupe = (pas * 11) % 6;
      if (std::string_view(c.Garde) != "Ordre") m.Ordre = (pas * 3) % 5;
      if (std::string_view(c.Garde) != "Code") m.Code = pas % 2 ? "x" : "y";
      journal.clear();
      ASSERT_TRUE(entiere.Xi->ModifierArticle(numero, m));
      ASSERT_TRUE(modification.Modifier(numero, &m));
      if (pas == 0) {
        EXPECT_EQ(journal, c.Demandes);
      }
      ASSERT_EQ(sauf.Ordres(), entiere.Ordres()) << "step " << pas;
    }
  }
}

TEST(ModificationChamps, OtherHooksRefusalsAndTheWindowAreAsForAnyModification) {
  std::vector<std::string> journal, index;
  TTable t{index};
  auto* tous = new THookEnregistreur(journal, "tous");
  t.Xi->AjouterHook(tous);
  const TModificationChamps code{*t.Xi, {"Code"}};
  t.Xi->AccederParNumero(3);
  TypeMatiereTest m = t.Xi->Get(3);
  m.Code = "neuf";
  const uint64_t avant = t.Xi->Estampille();
  ASSERT_TRUE(code.Modifier(3, &m));
  EXPECT_TRUE(index.empty());
  EXPECT_EQ(journal, (std::vector<std::string>{"tous:avantModification3", "tous:apresModification3"}));
  EXPECT_NE(t.Xi->Estampille(), avant);
  EXPECT_EQ(t.Xi->ArticleCourant().Code.VersChaine(), "neuf") << "the window follows the current article";

  tous->FRefuserModification = true;
  m.Code = "autre";
  EXPECT_FALSE(code.Modifier(3, &m));
  EXPECT_EQ(t.Xi->Resultat(), ResXiModificationRefusee);
  EXPECT_EQ(t.Xi->IndexErreur(), tous);
  EXPECT_EQ(t.Xi->Get(3).Code.VersChaine(), "neuf");
  tous->FRefuserModification = false;

  // Hooks changed since the modification was made: every hook is told.
  auto* ajoute = new THookEnregistreur(journal, "ajoute");
  t.Xi->AjouterHook(ajoute);
  journal.clear();
  ASSERT_TRUE(code.Modifier(3, &m));
  EXPECT_EQ(index, (std::vector<std::string>{"Groupe3", "Ordre3"}));
  EXPECT_EQ(journal.size(), 4u);
}

// When no hook follows the fields none is walked, yet the write, the stamp, the window and the answer are
// as for any modification, and a hook added since is told.
TEST(ModificationChamps, WithNoHookFollowingTheFieldsTheWriteIsStillWholeAndAHookAddedSinceIsTold) {
  std::vector<std::string> journal, index;
  TTable t{index};
  const TModificationChamps code{*t.Xi, {"Code"}};
  EXPECT_TRUE(code.AucunSuivi());
  EXPECT_FALSE((TModificationChamps{*t.Xi, {"Ordre"}}.AucunSuivi()));
  EXPECT_FALSE((TModificationChamps{*t.Xi, {"Codes"}}.AucunSuivi())) << "an unknown name";
  t.Xi->AccederParNumero(3);
  TypeMatiereTest m = t.Xi->Get(3);
  m.Code = "neuf";
  const uint64_t avant = t.Xi->Estampille();
  ASSERT_TRUE(code.Modifier(3, &m));
  EXPECT_EQ(t.Xi->Resultat(), ResXiFait);
  EXPECT_TRUE(index.empty());
  EXPECT_NE(t.Xi->Estampille(), avant);
  EXPECT_EQ(t.Xi->Get(3).Code.VersChaine(), "neuf");
  EXPECT_EQ(t.Xi->ArticleCourant().Code.VersChaine(), "neuf") << "the window follows the current article";

  t.Xi->AjouterHook(new THookEnregistreur(journal, "ajoute"));
  m.Code = "autre";
  ASSERT_TRUE(code.Modifier(3, &m));
  EXPECT_EQ(journal, (std::vector<std::string>{"ajoute:avantModification3", "ajoute:apresModification3"}));
  EXPECT_EQ(index, (std::vector<std::string>{"Groupe3", "Ordre3"}));
  EXPECT_EQ(t.Xi->Get(3).Code.VersChaine(), "autre");
}

// With no hook following the fields, a missing article, a modification inside a level then rolled back
// and the thread's last result are as for a whole modification of a twin table.
TEST(ModificationChamps, WithNoHookFollowingTheFieldsAMissingArticleAndARollbackAreAsForAnyModification) {
  std::vector<std::string> index, indexEntier;
  TTable champs{index}, entier{indexEntier};
  const TModificationChamps code{*champs.Xi, {"Code"}};
  ASSERT_TRUE(code.AucunSuivi());
  TypeMatiereTest m = champs.Xi->Get(3);
  m.Code = "neuf";
  EXPECT_FALSE(code.Modifier(42, &m));
  EXPECT_EQ(ResultatXiCourant(), ResXiModificationInexistant);
  EXPECT_FALSE(entier.Xi->ModifierArticle_Untyped(42, &m));
  EXPECT_EQ(champs.Xi->Resultat(), ResXiModificationInexistant);
  EXPECT_EQ(champs.Xi->Resultat(), entier.Xi->Resultat());
  for (TTable* t : {&champs, &entier}) {
    t->Xi->InitTransaction();
    const bool fait = t == &champs ? code.Modifier(3, &m) : t->Xi->ModifierArticle_Untyped(3, &m);
    EXPECT_TRUE(fait);
    EXPECT_EQ(ResultatXiCourant(), ResXiFait);
    EXPECT_EQ(t->Xi->Get(3).Code.VersChaine(), "neuf");
    t->Xi->Rollback();
    EXPECT_EQ(t->Xi->Get(3).Code.VersChaine(), "m");
  }
  EXPECT_TRUE(index.empty());
}

// Hooks added or removed since the modification was made, the array's size kept or not: every hook is
// told, the indexes the modification leaves out included.
TEST(ModificationChamps, HooksAddedOrRemovedSinceItWasMadeAreAllTold) {
  // AAvant: the hook added before the modification was made; AJournal: the hooks' journal.
  using TChangement = std::function<void(TXi & AXi, THookXi * &AAvant, std::vector<std::string> & AJournal)>;
  const auto enlever = [](TXi& AXi, THookXi*& AAvant) {
    AXi.EnleverHook(AAvant);
    AAvant->Free();
    AAvant = nullptr;
  };
  struct Cas {
    const char* Nom;
    TChangement Changer;
    std::vector<std::string> Journal;  // of the modification that follows
  };
  const std::vector<Cas> cas = {
      {"a hook added",
       [](TXi& AXi, THookXi*&, std::vector<std::string>& AJournal) {
         AXi.AjouterHook(new THookEnregistreur(AJournal, "ajoute"));
       },
       {"avant:avantModification3", "ajoute:avantModification3", "avant:apresModification3",
        "ajoute:apresModification3"}},
      {"a hook removed", [&](TXi& AXi, THookXi*& AAvant, std::vector<std::string>&) { enlever(AXi, AAvant); }, {}},
      {"a hook removed and another in its place",
       [&](TXi& AXi, THookXi*& AAvant, std::vector<std::string>& AJournal) {
         enlever(AXi, AAvant);
         AXi.AjouterHook(new THookEnregistreur(AJournal, "ajoute"));
       },
       {"ajoute:avantModification3", "ajoute:apresModification3"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::string> journal, index;
    TTable t{index};
    THookXi* avant = new THookEnregistreur(journal, "avant");
    t.Xi->AjouterHook(avant);
    const TModificationChamps code{*t.Xi, {"Code"}};
    c.Changer(*t.Xi, avant, journal);
    journal.clear();
    TypeMatiereTest m = t.Xi->Get(3);
    m.Code = "neuf";
    ASSERT_TRUE(code.Modifier(3, &m));
    EXPECT_EQ(index, (std::vector<std::string>{"Groupe3", "Ordre3"}));
    EXPECT_EQ(journal, c.Journal);
    EXPECT_EQ(t.Xi->Get(3).Code.VersChaine(), "neuf");
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
