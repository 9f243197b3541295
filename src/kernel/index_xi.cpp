// Indexes: searches shared by every index, the creation index computed from the holes, and the
// comparison index with its bisections, hooks, lazy placement and order check.
#include "kernel/index_xi.h"

#include <algorithm>

namespace nv {

using enum TypeModeIndexation;

// --- Shared searches ---

uint32_t TIndexXi::TrouverNumero_(const void* AMasque, int32_t ANiveau) {
  const uint32_t numero = NumeroDuRang(RangArticle(AMasque, 0, ANiveau));
  if (numero == 0) return 0;
  const void* contenu = FXi->ContenuArticle_(numero);
  return contenu && ComparaisonArticles(contenu, AMasque, ANiveau) == 0 ? numero : 0;
}

void TIndexXi::TrouverNumeros_(const void* AMasque, int32_t ANiveau, ListeCardinal& AListe) {
  AListe.Clear();
  for (uint32_t rang = RangArticle(AMasque, 0, ANiveau); rang > 0; ++rang) {
    const uint32_t numero = NumeroDuRang(rang);
    const void* contenu = numero ? FXi->ContenuArticle_(numero) : nullptr;
    if (!contenu || ComparaisonArticles(contenu, AMasque, ANiveau) != 0) break;
    AListe.Add(numero);
  }
}

int32_t TIndexXi::NombreArticlesEgaux_(const void* AMasque, int32_t ANiveau) {
  ListeCardinal liste;
  TrouverNumeros_(AMasque, ANiveau, liste);
  return liste.Count();
}

void TIndexXi::ListeArticles(ListeCardinal& AListe) {
  const std::vector<uint32_t> numeros = NumerosArticles();
  AListe.AssignValues(numeros);
}

void TIndexXi::RangDesNumeros(std::span<const uint32_t> ANumeros, EnsembleCardinal& ARangs) {
  ARangs.Clear();
  for (uint32_t numero : ANumeros)
    if (const uint32_t rang = RangDuNumero(numero)) ARangs.Add(rang);
}

std::vector<uint32_t> TIndexXi::TrierNumeros(std::span<const uint32_t> ANumeros) {
  struct Element {
    uint32_t Numero;
    const void* Contenu;
  };
  std::vector<Element> elements;
  elements.reserve(ANumeros.size());
  for (uint32_t numero : ANumeros)
    if (const void* contenu = FXi->ContenuArticle_(numero)) elements.push_back({numero, contenu});
  std::sort(elements.begin(), elements.end(), [this](const Element& A, const Element& B) {
    if (A.Numero == B.Numero) return false;
    const int c = ComparaisonArticles(A.Contenu, B.Contenu, 0);
    return c != 0 ? c < 0 : A.Numero < B.Numero;
  });
  std::vector<uint32_t> r;
  r.reserve(elements.size());
  for (const Element& e : elements) r.push_back(e.Numero);
  return r;
}

// --- Creation index ---

uint32_t TIndexCreation_::NumeroDuRangTrous(std::span<const uint32_t> ATrous, uint32_t ANombreArticles, uint32_t ARang) {
  if (ARang == 0 || ARang > ANombreArticles) return 0;
  const size_t h = ATrous.size();
  if (h == 0) return ARang;
  if (ARang >= ATrous[h - 1]) return ARang + static_cast<uint32_t>(h);
  // Hole i lies below the r-th live number exactly when hole(i) - i <= r (a non-decreasing test).
  size_t bas = 0, haut = h;
  while (bas < haut) {
    const size_t milieu = bas + (haut - bas) / 2;
    if (ATrous[milieu] - milieu <= ARang)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return ARang + static_cast<uint32_t>(bas);
}

uint32_t TIndexCreation_::RangDuNumeroTrous(std::span<const uint32_t> ATrous, uint32_t ANombreArticles, uint32_t ANumero) {
  const auto h = static_cast<uint32_t>(ATrous.size());
  if (ANumero == 0 || ANumero > ANombreArticles + h) return 0;
  if (h == 0) return ANumero;
  const auto dessous = static_cast<uint32_t>(std::lower_bound(ATrous.begin(), ATrous.end(), ANumero) - ATrous.begin());
  if (dessous < h && ATrous[dessous] == ANumero) return 0;
  return ANumero - dessous;
}

void TIndexCreation_::ParcoursSuivant(uint32_t& ARang, uint32_t& ANumero) {
  ++ARang;
  ANumero = NumeroDuRang(ARang);
}

uint32_t TIndexCreation_::NumeroDuRang(uint32_t ARang) {
  return NumeroDuRangTrous(FXi->Trous(), FXi->NombreArticles(), ARang);
}

uint32_t TIndexCreation_::RangDuNumero(uint32_t ANumero) {
  return RangDuNumeroTrous(FXi->Trous(), FXi->NombreArticles(), ANumero);
}

std::vector<uint32_t> TIndexCreation_::NumerosArticles() { return FXi->NumerosArticles(); }

uint32_t TIndexCreation_::NombreArticlesIndex() { return FXi->NombreArticles(); }

// --- Comparison index: construction and modes ---

namespace {
TypeModeIndexation ModeToujoursUnique(const void*) { return modeUnique; }
TypeModeIndexation ModeToujoursNonUnique(const void*) { return modeNonUnique; }
}  // namespace

TIndexComparaison_::TIndexComparaison_(TXi& AXi, int32_t ANum, TProcModeIndexation AProcModeIndexation)
    : TIndexXi(AXi), FNum(ANum), FProcModeIndexation(AProcModeIndexation) {
  AXi.AjouterHook(this);
  if (ANum != 0) AXi.DeclarerIndexComparaison(ANum, this);
}

TProcModeIndexation TIndexComparaison_::ProcModeIndexationParDefaut(bool AUnique) {
  return TProcModeIndexation::De(AUnique ? &ModeToujoursUnique : &ModeToujoursNonUnique);
}

bool TIndexComparaison_::Uniforme() const {
  return FProcModeIndexation == ProcModeIndexationParDefaut(true) ||
         FProcModeIndexation == ProcModeIndexationParDefaut(false);
}

bool TIndexComparaison_::UniformementUnique() const { return FProcModeIndexation == ProcModeIndexationParDefaut(true); }

// --- Comparison index: bisections ---

bool TIndexComparaison_::ApresCible(int32_t APosition, const void* AContenu, int32_t ANiveau,
                                    TypeModeIndexation AMode, uint32_t ANumero, bool& AEgal) {
  const uint32_t numero = FArticlesTries.Valeurs()[static_cast<size_t>(APosition)];
  const void* contenu = Contenu(numero);
  const int c = ComparaisonArticles(contenu, AContenu, ANiveau);
  AEgal = c == 0;
  if (c != 0) return c > 0;
  const TypeModeIndexation mode = ModeIndexation(contenu);
  return mode > AMode || (mode == AMode && numero >= ANumero);
}

uint32_t TIndexComparaison_::RangInsertion(const void* AContenu, uint32_t ANumero, int32_t ANiveau,
                                           TypeModeIndexation AMode) {
  bool egal = false;
  const int32_t n = FArticlesTries.Count();
  int32_t bas = 0, haut = n;
  while (bas < haut) {
    const int32_t milieu = bas + (haut - bas) / 2;
    if (ApresCible(milieu, AContenu, ANiveau, AMode, ANumero, egal))
      haut = milieu;
    else
      bas = milieu + 1;
  }
  const auto rang = static_cast<uint32_t>(haut) + 1;
  if (egal) DernierRangTrouve = rang;
  if (AMode == modeUnique) {
    // Equal keys are contiguous and the insertion point touches them: a duplicate is the nearest
    // other article on either side. The article itself (when it is placed already) is no duplicate.
    const std::span<const uint32_t> numeros = FArticlesTries.Valeurs();
    auto autreEgal = [&](int32_t APosition, int32_t APas) {
      if (APosition >= 0 && APosition < n && numeros[static_cast<size_t>(APosition)] == ANumero) APosition += APas;
      return APosition >= 0 && APosition < n &&
             ComparaisonArticles(Contenu(numeros[static_cast<size_t>(APosition)]), AContenu, ANiveau) == 0;
    };
    FDoublonTrouve = autreEgal(haut - 1, -1) || autreEgal(haut, 1);
  }
  return rang;
}

uint32_t TIndexComparaison_::RangExactArticle(const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero) {
  if (AMode == modeNonIndexe) return 0;
  int32_t bas = 0, haut = FArticlesTries.Count();
  while (bas < haut) {
    const int32_t milieu = bas + (haut - bas) / 2;
    const uint32_t numero = FArticlesTries.Valeurs()[static_cast<size_t>(milieu)];
    if (numero == ANumero) return static_cast<uint32_t>(milieu) + 1;
    bool egal;
    const bool apres = ApresCible(milieu, AContenu, 0, AMode, ANumero, egal);
    if (apres)
      haut = milieu;
    else
      bas = milieu + 1;
  }
  return 0;
}

uint32_t TIndexComparaison_::RangDuNumero(uint32_t ANumero) {
  PlacerSiNecessaire();
  const auto n = static_cast<uint32_t>(FArticlesTries.Count());
  if (DernierRangTrouve >= 1 && DernierRangTrouve <= n && FArticlesTries.Valeurs()[DernierRangTrouve - 1] == ANumero)
    return DernierRangTrouve;
  const void* contenu = Contenu(ANumero);
  if (!contenu) return 0;
  return RangExactArticle(contenu, ModeIndexation(contenu), ANumero);
}

uint32_t TIndexComparaison_::NumeroDuRang(uint32_t ARang) {
  PlacerSiNecessaire();
  if (ARang == 0 || ARang > static_cast<uint32_t>(FArticlesTries.Count())) return 0;
  return FArticlesTries.Valeurs()[ARang - 1];
}

uint32_t TIndexComparaison_::RangArticle(const void* AMasque, uint32_t ANumeroCible, int32_t ANiveau) {
  PlacerSiNecessaire();
  return RangInsertion(AMasque, ANumeroCible, ANiveau, modeNonIndexe);
}

std::vector<uint32_t> TIndexComparaison_::NumerosArticles() {
  PlacerSiNecessaire();
  return FArticlesTries.Items();
}

uint32_t TIndexComparaison_::NombreArticlesIndex() {
  PlacerSiNecessaire();
  return static_cast<uint32_t>(FArticlesTries.Count());
}

void TIndexComparaison_::ParcoursSuivant(uint32_t& ARang, uint32_t& ANumero) {
  PlacerSiNecessaire();
  const auto n = static_cast<uint32_t>(FArticlesTries.Count());
  const uint32_t precedent = ARang++;
  if (ARang > n) {
    ANumero = 0;
  } else if (precedent >= 1 && FArticlesTries.Valeurs()[precedent - 1] == ANumero) {
    ANumero = FArticlesTries.Valeurs()[ARang - 1];
  } else {
    // The article moved or went: go on after it only when it moved towards the end.
    const uint32_t rang = RangDuNumero(ANumero);
    ANumero = rang > 0 && rang + 1 > ARang && rang + 1 <= n ? FArticlesTries.Valeurs()[rang] : 0;
  }
}

// --- Comparison index: lazy placement and order check ---

void TIndexComparaison_::PlacerArticlesModifies() {
  VerifierOrdre();
  struct Element {
    uint32_t Numero;
    const void* Contenu;
    TypeModeIndexation Mode;
  };
  std::vector<Element> aPlacer;
  for (uint32_t numero : FArticlesModifies.Valeurs()) {
    const void* contenu = Contenu(numero);
    if (!contenu) continue;
    const TypeModeIndexation mode = ModeIndexation(contenu);
    if (mode != modeNonIndexe) aPlacer.push_back({numero, contenu, mode});
  }
  if (aPlacer.size() <= 8) {
    for (const Element& e : aPlacer)
      FArticlesTries.Insert(static_cast<int32_t>(RangInsertion(e.Contenu, e.Numero, 0, e.Mode)) - 1, e.Numero);
  } else {
    // Many at once: sort them in index order and merge them with the placed ones in one pass (the
    // same order as inserting them one by one, without a shift of the list per article).
    auto avant = [this](uint32_t A, const void* CA, TypeModeIndexation MA, uint32_t B, const void* CB,
                        TypeModeIndexation MB) {
      const int c = ComparaisonArticles(CA, CB, 0);
      if (c != 0) return c < 0;
      return MA != MB ? MA < MB : A < B;
    };
    std::sort(aPlacer.begin(), aPlacer.end(), [&](const Element& A, const Element& B) {
      return avant(A.Numero, A.Contenu, A.Mode, B.Numero, B.Contenu, B.Mode);
    });
    std::vector<uint32_t> fusion;
    fusion.reserve(static_cast<size_t>(FArticlesTries.Count()) + aPlacer.size());
    size_t i = 0;
    for (uint32_t numero : FArticlesTries.Valeurs()) {
      const void* contenu = Contenu(numero);
      const TypeModeIndexation mode = ModeIndexation(contenu);
      while (i < aPlacer.size() && avant(aPlacer[i].Numero, aPlacer[i].Contenu, aPlacer[i].Mode, numero, contenu, mode))
        fusion.push_back(aPlacer[i++].Numero);
      fusion.push_back(numero);
    }
    for (; i < aPlacer.size(); ++i) fusion.push_back(aPlacer[i].Numero);
    FArticlesTries.Assign(fusion);
  }
  VerifierOrdre();
  FArticlesModifies.Clear();
}

void TIndexComparaison_::VerifierOrdre() {
  if (!TOptionsXi::CheckIndexes()) return;
  const std::span<const uint32_t> numeros = FArticlesTries.Valeurs();
  for (size_t i = 0; i + 1 < numeros.size(); ++i) {
    const void* premier = Contenu(numeros[i]);
    const void* second = Contenu(numeros[i + 1]);
    const int e = ComparaisonArticles(premier, second, 0);
    if (e > 0) throw Exception(MsgErreurTri);
    if (e < 0) continue;
    const TypeModeIndexation a = ModeIndexation(premier), c = ModeIndexation(second);
    if (a > c) throw Exception(MsgErreurTriModeIndexation);
    if (a == c && a == modeUnique) throw Exception(MsgErreurTriDoublon);
    if (a == c && a == modeNonUnique && numeros[i] > numeros[i + 1]) throw Exception(MsgErreurTriNumeros);
  }
}

void TIndexComparaison_::Vider() {
  FArticlesModifies.Clear();
  FArticlesTries.Clear();
}

// --- Comparison index: hooks ---

bool TIndexComparaison_::HookAvantCreation(uint32_t ANumero, const void* AContenu) {
  FModeIndexation = ModeIndexation(AContenu);
  if (FModeIndexation != modeUnique) return true;
  // Uniqueness is checked against every indexed article, the pending ones included.
  PlacerSiNecessaire();
  FNouveauRang = RangInsertion(AContenu, ANumero, 0, modeUnique);
  return !FDoublonTrouve;
}

void TIndexComparaison_::HookApresCreation(uint32_t ANumero) {
  if (FModeIndexation == modeUnique) {
    FArticlesTries.Insert(static_cast<int32_t>(FNouveauRang) - 1, ANumero);
    VerifierOrdre();
  } else if (FModeIndexation == modeNonUnique) {
    FArticlesModifies.Add(ANumero);
  }
}

void TIndexComparaison_::NoterAncienRang(const void* AStocke, TypeModeIndexation AAncienMode, uint32_t ANumero) {
  FAncienRang = 0;
  FHintOpAncienArticle = TypeGestionAncienArticle::opAbsentAvant;
  if (AAncienMode == modeNonIndexe) return;
  if (AAncienMode == modeNonUnique) {
    const int32_t position = FArticlesModifies.Find(ANumero);
    if (position >= 0) {
      FAncienRang = static_cast<uint32_t>(position);
      FHintOpAncienArticle = TypeGestionAncienArticle::opLazyAvant;
      return;
    }
  }
  FAncienRang = RangExactArticle(AStocke, AAncienMode, ANumero);
  if (FAncienRang > 0) FHintOpAncienArticle = TypeGestionAncienArticle::opPresentAvant;
}

bool TIndexComparaison_::HookAvantModification(uint32_t ANumero, const void* AStocke, const void* ANouveau) {
  FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
  const TypeModeIndexation nouveau = ModeIndexation(ANouveau);
  const TypeModeIndexation ancien = ModeIndexation(AStocke);
  const bool egaux = nouveau != modeNonIndexe && ancien != modeNonIndexe && ComparaisonArticles(AStocke, ANouveau, 0) == 0;
  if (nouveau == ancien && (egaux || nouveau == modeNonIndexe)) return true;
  FModeIndexation = nouveau;
  if (nouveau == modeUnique) PlacerSiNecessaire();
  NoterAncienRang(AStocke, ancien, ANumero);
  if (nouveau != modeUnique) return true;
  FNouveauRang = RangInsertion(ANouveau, ANumero, 0, modeUnique);
  return !FDoublonTrouve;
}

void TIndexComparaison_::HookApresModification(uint32_t ANumero) {
  switch (FHintOpAncienArticle) {
    case TypeGestionAncienArticle::opNone:
      return;
    case TypeGestionAncienArticle::opLazyAvant:
      if (FModeIndexation == modeNonUnique) return;
      FArticlesModifies.Delete(static_cast<int32_t>(FAncienRang));
      break;
    case TypeGestionAncienArticle::opPresentAvant:
      if (FModeIndexation == modeUnique) {
        uint32_t nouveau = FNouveauRang;
        if (FAncienRang < nouveau) --nouveau;
        FArticlesTries.MovePos(static_cast<int32_t>(FAncienRang) - 1, static_cast<int32_t>(nouveau) - 1);
        VerifierOrdre();
        return;
      }
      FArticlesTries.Delete(static_cast<int32_t>(FAncienRang) - 1);
      break;
    case TypeGestionAncienArticle::opAbsentAvant:
      break;
  }
  if (FModeIndexation == modeUnique) {
    FArticlesTries.Insert(static_cast<int32_t>(FNouveauRang) - 1, ANumero);
    VerifierOrdre();
  } else if (FModeIndexation == modeNonUnique) {
    FArticlesModifies.Add(ANumero);
  }
}

bool TIndexComparaison_::HookAvantDestruction(uint32_t ANumero, const void* AStocke) {
  FModeIndexation = ModeIndexation(AStocke);
  NoterAncienRang(AStocke, FModeIndexation, ANumero);
  return true;
}

void TIndexComparaison_::HookApresDestruction(uint32_t) {
  if (FHintOpAncienArticle == TypeGestionAncienArticle::opLazyAvant)
    FArticlesModifies.Delete(static_cast<int32_t>(FAncienRang));
  else if (FHintOpAncienArticle == TypeGestionAncienArticle::opPresentAvant)
    FArticlesTries.Delete(static_cast<int32_t>(FAncienRang) - 1);
}

TObject* TIndexComparaison_::HookInitTrans() {
  FArticlesTries.InitTrans();
  FArticlesModifies.InitTrans();
  return nullptr;
}

void TIndexComparaison_::HookRollback(TObject*) {
  FArticlesModifies.Rollback();
  FArticlesTries.Rollback();
}

void TIndexComparaison_::HookCommit(TObject*) {
  FArticlesTries.Commit();
  FArticlesModifies.Commit();
}

// --- Internal index of a reference ---

TIndexComparaisonInterne_::TIndexComparaisonInterne_(TXi& AXi, const TypeComparateurChamps& AComparateur)
    : TIndexComparaison_(AXi, 0, ProcModeIndexationParDefaut(false)), FComparateur(AComparateur) {}

int TIndexComparaisonInterne_::ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) {
  return FComparateur.Comparer(AContenuA, AContenuB, ANiveau <= 0 ? 0 : ANiveau);
}

std::string TIndexComparaisonInterne_::ToString() const {
  return "IndexReferencement : " + ClassName() + FComparateur.ToString();
}

}  // namespace nv
