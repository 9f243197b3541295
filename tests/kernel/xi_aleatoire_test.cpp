// Randomised runs of a table with three indexes (unique, non-unique with a descending field, and one
// whose mode depends on the article) against a plain model: creations, modifications (alone and in
// bulk), deletions, emptying, nested requested levels, commits and rollbacks. After every step the
// articles, numbers, holes, result codes and every index's order and ranks must match the model, and
// the table checker (invariants_xi.h) must find nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "kernel/invariants_xi.h"
#include "kernel/support/invariants_fixtures.h"
#include "kernel/support/xi_fixtures.h"

namespace nv_test_xi {
// Texte belongs to no index; the other three fields feed them. The memberwise equality is what
// lets a stored article be compared whole with the model's copy.
struct TypeAleatoire {
  uint32_t Cle;
  int32_t Groupe;
  int32_t Valeur;
  std::string Texte;
  bool operator==(const TypeAleatoire&) const = default;
};
}  // namespace nv_test_xi
NV_RECORD(nv_test_xi::TypeAleatoire, Cle, Groupe, Valeur, Texte)

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_xi;
using enum TypeModeIndexation;
using Modele = std::map<uint32_t, TypeAleatoire>;
using Numeros = std::vector<uint32_t>;

// Group 0: out of the third index; group 1: unique in it; other groups: non-unique.
TypeModeIndexation ModeTroisieme(const TypeAleatoire& A) {
  return A.Groupe == 0 ? modeNonIndexe : (A.Groupe == 1 ? modeUnique : modeNonUnique);
}
TypeModeIndexation ModeTroisiemeBrut(const void* A) { return ModeTroisieme(*static_cast<const TypeAleatoire*>(A)); }

// Each operation first works out from FModele the result it expects, then runs on FTable, and
// changes the model only when the change was expected to pass. All draws come from FAlea.
class Execution {
 public:
  explicit Execution(uint32_t AGraine) : FAlea(AGraine) {
    FTable.reset(Creer<TXiType<TypeAleatoire>>());
    FParCle = new TIndexParChamps(*FTable, 1, {"Cle"}, true);
    FParGroupe = new TIndexParChamps(*FTable, 2, {"!Groupe", "Valeur"}, false);
    FParValeur = new TIndexParChamps(*FTable, 3, {"Valeur"}, TProcModeIndexation::De(&ModeTroisiemeBrut));
  }

  void Etape() {
    // Opening a level takes 97 draws in 1000 against 200 for closing one, so levels are often
    // closed soon after they open. For example, 702 empties the table, 703 opens a level and 800
    // commits one.
    const uint32_t choix = Tirer(1000);
    if (choix < 350)
      Creation();
    else if (choix < 530)
      Modification(TirerNumero());
    else if (choix < 570)
      ModificationsEnBloc();
    else if (choix < 700)
      Destruction(TirerNumero());
    else if (choix < 703)
      Vidage();
    else if (choix < 800)
      Debut();
    else if (choix < 900)
      Fin(true);
    else
      Fin(false);
  }

  // Levels still open are closed innermost first, each committed or rolled back at random; after
  // that no backup may remain allocated.
  void Terminer() {
    while (!FPile.empty()) Fin(Tirer(2) == 0);
    EXPECT_EQ(FTable->AllocateurArticles().NbElemsAlloues(), static_cast<int32_t>(FModele.size()));
    EXPECT_EQ(FTable->AllocateurBackups().NbElemsAlloues(), 0);
  }

  // The whole state against the model.
  void Verifier() {
    ASSERT_EQ(FTable->NombreArticles(), FModele.size());
    Numeros vivants;
    for (const auto& [n, a] : FModele) {
      vivants.push_back(n);
      ASSERT_EQ(FTable->Get(n), a) << n;
    }
    ASSERT_EQ(FTable->NumerosArticles(), vivants);
    Numeros trous;
    // The map is sorted by number, so the last one is the highest. Articles 1, 2 and 5 give holes
    // 3 and 4; numbers above 5 are not holes.
    const uint32_t max = vivants.empty() ? 0 : vivants.back();
    for (uint32_t n = 1; n < max; ++n)
      if (!FModele.count(n)) trous.push_back(n);
    ASSERT_EQ(Numeros(FTable->Trous().begin(), FTable->Trous().end()), trous);
    // Ranks start at 1. Rank 0 and the rank just past the last article are asked for too, and must
    // both give 0.
    for (uint32_t r = 0; r <= vivants.size() + 1; ++r)
      ASSERT_EQ(FTable->IndexCreation()->NumeroDuRang(r), r >= 1 && r <= vivants.size() ? vivants[r - 1] : 0u);

    VerifierIndex(
        *FParCle, [](const TypeAleatoire& A) { return std::tuple(A.Cle, 0, 0); }, [](auto&) { return modeUnique; });
    // Negating Groupe reproduces the descending field: groups 3 and 1 become -3 and -1, so group 3
    // sorts first, then Valeur ascends within each group.
    VerifierIndex(
        *FParGroupe, [](const TypeAleatoire& A) { return std::tuple(0u, -A.Groupe, A.Valeur); },
        [](auto&) { return modeNonUnique; });
    VerifierIndex(
        *FParValeur, [](const TypeAleatoire& A) { return std::tuple(0u, A.Valeur, 0); }, &ModeTroisieme);

    // Only the innermost level: an outer level's article may carry the tag of an inner backup.
    if (const TInfosTransaction* t = FTable->InfosTransaction()) {
      ASSERT_TRUE(t->Check());
    }
    // Backups may exist only while a level is open; outside one, exactly one allocated element per
    // live article is expected.
    if (!FTable->EnTransaction()) {
      ASSERT_EQ(FTable->AllocateurArticles().NbElemsAlloues(), static_cast<int32_t>(FModele.size()));
      ASSERT_EQ(FTable->AllocateurBackups().NbElemsAlloues(), 0);
    }
    ASSERT_TRUE(test::SansFaute(InvariantsXi(*FTable)));
  }

 private:
  // Draws from 0 to AMax - 1 inclusive. AMax must be at least 1, since 0 would wrap to the largest
  // unsigned value.
  uint32_t Tirer(uint32_t AMax) { return std::uniform_int_distribution<uint32_t>(0, AMax - 1)(FAlea); }
  // The ranges are narrow on purpose of collisions: 200 keys, 4 groups and 40 values make
  // duplicates, and so refusals, frequent.
  TypeAleatoire Tirage() {
    return TypeAleatoire{Tirer(200), static_cast<int32_t>(Tirer(4)), static_cast<int32_t>(Tirer(40)),
                         std::string(Tirer(40), static_cast<char>('a' + Tirer(26)))};
  }
  // A live number most of the time, sometimes 0, a hole or a number beyond the table.
  uint32_t TirerNumero() {
    // With 5 articles this draws from 0 to 7, so it can hit 0, a live number, a hole or a number
    // past the end. An empty model must stop here, as the draw below needs at least one article.
    if (FModele.empty() || Tirer(8) == 0) return Tirer(static_cast<uint32_t>(FModele.size()) + 3);
    auto i = FModele.begin();
    std::advance(i, Tirer(static_cast<uint32_t>(FModele.size())));
    return i->first;
  }

  template <class FCle, class FMode>
  void VerifierIndex(TIndexParChamps& AIndex, FCle ACle, FMode AMode) {
    struct Element {
      decltype(ACle(std::declval<TypeAleatoire>())) cle;
      TypeModeIndexation mode;
      uint32_t numero;
      // Articles with equal keys are ordered by mode, then by number, which makes the expected
      // order total and free of ties.
      bool operator<(const Element& B) const { return std::tie(cle, mode, numero) < std::tie(B.cle, B.mode, B.numero); }
    };
    std::vector<Element> attendu;
    for (const auto& [n, a] : FModele)
      if (AMode(a) != modeNonIndexe) attendu.push_back({ACle(a), AMode(a), n});
    std::sort(attendu.begin(), attendu.end());
    Numeros numeros;
    for (const Element& e : attendu) numeros.push_back(e.numero);
    ASSERT_EQ(AIndex.NumerosArticles(), numeros);
    for (uint32_t r = 1; r <= numeros.size(); ++r) ASSERT_EQ(AIndex.RangDuNumero(numeros[r - 1]), r);
  }

  // Whether the indexes accept a record for number ANumero (replacing AAncien when given).
  bool Acceptable(const TypeAleatoire& ANouveau, uint32_t ANumero, const TypeAleatoire* AAncien) {
    // A modification that keeps its own key skips this test. For a creation ANumero is a free
    // number, so every article is compared.
    for (const auto& [n, a] : FModele)
      if (n != ANumero && a.Cle == ANouveau.Cle && !(AAncien && AAncien->Cle == ANouveau.Cle)) return false;
    const TypeModeIndexation mode = ModeTroisieme(ANouveau);
    if (AAncien) {
      const TypeModeIndexation ancien = ModeTroisieme(*AAncien);
      const bool egaux = mode != modeNonIndexe && ancien != modeNonIndexe && AAncien->Valeur == ANouveau.Valeur;
      // An unchanged mode and value leave the third index as it was, so nothing is tested again. A
      // group 1 article with value 7 may be joined by a group 2 article with value 7, and can
      // still be modified while keeping group 1 and value 7.
      if (mode == ancien && (egaux || mode == modeNonIndexe)) return true;
    }
    // The rule is one-sided: a non-unique article may join a value held by a unique one, but a
    // unique article is refused if any indexed article, unique or not, has its value.
    if (mode != modeUnique) return true;
    for (const auto& [n, a] : FModele)
      if (n != ANumero && ModeTroisieme(a) != modeNonIndexe && a.Valeur == ANouveau.Valeur) return false;
    return true;
  }

  void Creation() {
    const TypeAleatoire a = Tirage();
    // A new article takes the lowest free number: with 1, 2 and 4 in use it gets 3.
    uint32_t attendu = 1;
    while (FModele.count(attendu)) ++attendu;
    const bool accepte = Acceptable(a, attendu, nullptr);
    TArticleXi<TypeAleatoire>* article = FTable->CreerArticle(a);
    ASSERT_EQ(article != nullptr, accepte);
    ASSERT_EQ(FTable->Resultat(), accepte ? ResXiCree : ResXiCreationRefusee);
    if (!accepte) return;
    ASSERT_EQ(article->FNumero, attendu);
    FModele[attendu] = a;
  }

  void Modification(uint32_t ANumero) {
    TypeAleatoire a = Tirage();
    auto i = FModele.find(ANumero);
    if (i != FModele.end() && Tirer(3) == 0) a.Cle = i->second.Cle;  // keep the unique key now and then
    const bool accepte = i != FModele.end() && Acceptable(a, ANumero, &i->second);
    ASSERT_EQ(FTable->ModifierArticle(ANumero, a), accepte);
    const int32_t code =
        i == FModele.end() ? ResXiModificationInexistant : (accepte ? ResXiFait : ResXiModificationRefusee);
    ASSERT_EQ(FTable->Resultat(), code);
    if (accepte) i->second = a;
  }

  // Many non-unique changes before the next read: the pending articles are placed in one pass.
  void ModificationsEnBloc() {
    for (auto& [n, a] : FModele) {
      if (Tirer(2)) continue;
      TypeAleatoire m = a;
      // Groups 2 and 3 are both non-unique and the key is kept, so every change here is expected
      // to pass.
      m.Groupe = 2 + static_cast<int32_t>(Tirer(2));
      // The longer text makes the record differ even when the same group is drawn again.
      m.Texte += "+";
      const bool accepte = Acceptable(m, n, &a);
      ASSERT_EQ(FTable->ModifierArticle(n, m), accepte);
      if (accepte) a = m;
    }
  }

  void Destruction(uint32_t ANumero) {
    const bool existe = FModele.count(ANumero) > 0;
    ASSERT_EQ(FTable->DetruireArticle(ANumero), existe);
    ASSERT_EQ(FTable->Resultat(), existe ? ResXiFait : ResXiDestructionInexistant);
    FModele.erase(ANumero);
  }

  // FPile is left alone, so emptying inside a level can still be undone by a rollback.
  void Vidage() {
    FTable->Vider();
    FModele.clear();
  }

  void Debut() {
    if (FPile.size() >= 6) return;
    FTable->InitTransaction();
    // A full copy is kept per level, so undoing any mix of operations takes a single assignment.
    FPile.push_back(FModele);
  }

  // A commit only drops the saved copy: the current model then belongs to the outer level, whose
  // own rollback still undoes it.
  void Fin(bool AValider) {
    if (FPile.empty()) return;
    if (AValider) {
      FTable->Commit();
    } else {
      FTable->Rollback();
      FModele = FPile.back();
    }
    FPile.pop_back();
    ASSERT_EQ(FTable->EnTransaction(), !FPile.empty());
  }

  std::mt19937 FAlea;
  UniqueObjet<TXiType<TypeAleatoire>> FTable;
  TIndexParChamps* FParCle = nullptr;
  TIndexParChamps* FParGroupe = nullptr;
  TIndexParChamps* FParValeur = nullptr;
  Modele FModele;
  std::vector<Modele> FPile;  // the model at each InitTransaction still open
};

class XiAleatoire : public ::testing::TestWithParam<uint32_t> {};

TEST_P(XiAleatoire, MatchesTheModelAfterEveryStep) {
  TOptionsXi::SetCheckIndexes(true);
  Execution execution(GetParam());
  for (int etape = 0; etape < 3000; ++etape) {
    SCOPED_TRACE("étape " + std::to_string(etape) + ", graine " + std::to_string(GetParam()));
    execution.Etape();
    execution.Verifier();
    // Once table and model disagree, later expectations mean nothing, so the run stops at the
    // first fatal failure.
    if (::testing::Test::HasFatalFailure()) break;
  }
  execution.Terminer();
  execution.Verifier();
  TOptionsXi::SetCheckIndexes(false);
}

INSTANTIATE_TEST_SUITE_P(Graines, XiAleatoire, ::testing::Values(1u, 2u, 3u, 20240613u, 987654321u));

}  // namespace NV_FICHIER
}  // namespace nv
