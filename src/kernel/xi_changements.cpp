// The changes of a table: creation (of one article, written in place, or of a series), modification,
// deletion and emptying, each asking and telling its hooks through a walk that a change of the hooks
// cannot disturb (see xi.h).
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "kernel/modification_champs.h"
#include "kernel/remplissage_lots.h"
#include "kernel/xi.h"

namespace nv {

// --- Walks of the hooks ---

class TXi::TParcoursHooks {
 public:
  explicit TParcoursHooks(TXi& AXi) : FXi(AXi), FDebut(AXi.FHooks.data()), FFin(AXi.FHooks.data() + AXi.FHooks.size()) {
    ++FXi.FParcoursHooks;
  }
  ~TParcoursHooks() {
    if (--FXi.FParcoursHooks == 0 && !FXi.FHooksParcourus.empty()) FXi.FHooksParcourus.clear();
  }
  TParcoursHooks(const TParcoursHooks&) = delete;
  TParcoursHooks& operator=(const TParcoursHooks&) = delete;
  THookXi* const* begin() const { return FDebut; }
  THookXi* const* end() const { return FFin; }
  // AQuestion asked of every hook in turn until one answers false (its hook then in ARefus); true
  // when all agreed. A lone hook is asked without a walk: nothing of the array is read after its
  // answer, so a change of the hooks made by it cannot disturb the question.
  template <class F>
  static bool TousDAccord(TXi& AXi, F&& AQuestion, THookXi*& ARefus) {
    if (AXi.FHooks.size() == 1) {
      THookXi* hook = AXi.FHooks.front();
      if (AQuestion(hook)) return true;
      ARefus = hook;
      return false;
    }
    for (THookXi* hook : TParcoursHooks(AXi))
      if (!AQuestion(hook)) {
        ARefus = hook;
        return false;
      }
    return true;
  }
  // AAction done by every hook in turn (a lone hook without a walk, as above).
  template <class F>
  static void Tous(TXi& AXi, F&& AAction) {
    if (AXi.FHooks.size() == 1) {
      AAction(AXi.FHooks.front());
      return;
    }
    for (THookXi* hook : TParcoursHooks(AXi)) AAction(hook);
  }

 private:
  TXi& FXi;
  THookXi* const* FDebut;
  THookXi* const* FFin;
};

// --- Changes ---

uint32_t TXi::CreerArticle_Untyped(const void* AContenu) {
  class TCopie : public TRemplissageArticle {
   public:
    TCopie(const TXi& AXi, const void* AContenu) : FXi(AXi), FContenu(AContenu) {}
    bool Remplir(void* ACible) override {
      FXi.FGestionContenu.FProcCopie(FContenu, ACible);
      return true;
    }

   private:
    const TXi& FXi;
    const void* FContenu;
  } copie(*this, AContenu);
  return CreerArticleEnPlace_(copie);
}

namespace {

// An article object made for a creation: given back to its allocator unless it is placed.
struct TGardeArticle {
  TAllocateurArticlesXi& Allocateur;
  TArticleXi_* Article;
  ~TGardeArticle() {
    if (Article) Allocateur.DetruireObjet(Article);
  }
};

// The article objects of a series are made this many at a time.
constexpr int32_t TailleLotArticles = 64;

}  // namespace

uint32_t TXi::CreerArticleEnPlace_(TRemplissageArticle& ARemplissage) {
  // The object is made and filled before the numbering changes, so that a failing filler or hook
  // leaves the table intact; it goes back to the allocator unless it is placed.
  TGardeArticle garde{*FAllocateurArticles, static_cast<TArticleXi_*>(FAllocateurArticles->AllouerObjet())};
  if (!ARemplissage.Remplir(AdresseContenu(garde.Article))) return 0;
  TArticleXi_* article = garde.Article;
  garde.Article = nullptr;
  return PlacerArticle(article, ARemplissage);
}

uint32_t TXi::PlacerArticle(TArticleXi_* AArticle, TRemplissageArticle& ARemplissage) {
  TGardeArticle garde{*FAllocateurArticles, AArticle};
  void* contenu = AdresseContenu(AArticle);
  FIndexErreur = nullptr;
  const uint32_t numero = FTableauTrous.Count() > 0 ? FTableauTrous.Valeurs()[0] : FNombreArticles + 1;
  for (THookXi* hook : TParcoursHooks(*this))
    if (!hook->HookAvantCreation(numero, contenu)) {
      FIndexErreur = hook;
      FResultat = ResXiCreationRefusee;
      ARemplissage.Refuser(contenu);
      ApresTentativeCreation();
      return 0;
    }
  DemarrerTransactionDemandee();
  garde.Article = nullptr;
  AArticle->FNumero = numero;
  if (FInfosTransaction) FInfosTransaction->DeclarerCreationLocale(AArticle);
  if (FTableauTrous.Count() > 0) FTableauTrous.Delete(0);
  if (static_cast<int32_t>(numero - 1) < FArticles.Count())
    FArticles.Remplacer(static_cast<int32_t>(numero - 1), AArticle);
  else
    FArticles.Append(AArticle);
  ++FNombreArticles;
  Estamper();
  for (THookXi* hook : TParcoursHooks(*this)) hook->HookApresCreation(numero);
  FResultat = ResXiCree;
  ApresTentativeCreation();
  return numero;
}

void TXi::PlacerSerie(TArticleXi_* const* AArticles, uint32_t ANombre) {
  const uint32_t premier = FNombreArticles + 1;
  DemarrerTransactionDemandee();
  for (uint32_t i = 0; i < ANombre; ++i) {
    TArticleXi_* article = AArticles[i];
    article->FNumero = premier + i;
    if (FInfosTransaction) FInfosTransaction->DeclarerCreationLocale(article);
  }
  // Slots there already are replaced; the articles numbered past them go at the end together.
  const uint32_t existants =
      std::min(ANombre, static_cast<uint32_t>(std::max<int64_t>(0, int64_t{FArticles.Count()} - (premier - 1))));
  for (uint32_t i = 0; i < existants; ++i) FArticles.Remplacer(static_cast<int32_t>(premier - 1 + i), AArticles[i]);
  FArticles.AjouterALaFin(std::span<TArticleXi_* const>(AArticles + existants, ANombre - existants));
  FNombreArticles += ANombre;
  Estamper();
  for (THookXi* hook : TParcoursHooks(*this)) hook->HookApresCreationsEnSerie(premier, ANombre);
  FResultat = ResXiCree;
  ApresTentativeCreation();
}

namespace {

// One refusal of a series goes to its filler with the article's rank.
class TRefusEnSerie final : public TRemplissageArticle {
 public:
  TRefusEnSerie(TRemplissageSerie& ASerie, int32_t ARang) : FSerie(ASerie), FRang(ARang) {}
  bool Remplir(void*) override { return true; }
  void Refuser(void* AContenu) override { FSerie.Refuser(FRang, AContenu); }

 private:
  TRemplissageSerie& FSerie;
  int32_t FRang;
};

// The article objects of a series, made in runs (zeroed at once); those a run has left when the series
// ends go back to the allocator.
struct TLotArticles {
  TAllocateurArticlesXi& Allocateur;
  std::array<TObject*, TailleLotArticles> Objets{};
  int32_t Suivant = 0, Nombre = 0;
  // The objects of the run, from the first, whose records' addresses are taken (contenusLot of
  // TXi::CreerArticlesEnSerie_).
  int32_t Adresses = 0;
  ~TLotArticles() {
    for (int32_t i = Suivant; i < Nombre; ++i) Allocateur.DetruireObjet(Objets[static_cast<size_t>(i)]);
  }
  // The objects of the run not taken yet, a new run made when none is left (AReste: the articles
  // still to come).
  int32_t Disponibles(int32_t AReste) {
    if (Suivant == Nombre) {
      Suivant = 0;
      Nombre = 0;
      Adresses = 0;
      Nombre = Allocateur.AllouerObjets(std::min(AReste, TailleLotArticles), Objets.data());
    }
    return Nombre - Suivant;
  }
  TArticleXi_* Prendre(int32_t AReste) {
    Disponibles(AReste);
    return static_cast<TArticleXi_*>(Objets[static_cast<size_t>(Suivant++)]);
  }
};

}  // namespace

// The filled articles of a series wait here, with their ranks, until the series ends; whatever is not
// placed goes back to the allocator. Room for every rank of the series at once (an article at most per
// rank): the first Nombre wait, those before Places are placed.
struct TXi::TArticlesEnAttente {
  TAllocateurArticlesXi& Allocateur;
  std::unique_ptr<TArticleXi_*[]> Articles;
  std::unique_ptr<void*[]> Contenus;
  std::unique_ptr<int32_t[]> Rangs;
  size_t Nombre = 0;
  size_t Places = 0;
  ~TArticlesEnAttente() {
    for (size_t i = Places; i < Nombre; ++i) Allocateur.DetruireObjet(Articles[i]);
  }
  void Ajouter(TArticleXi_* AArticle, void* AContenu, int32_t ARang) {
    Articles[Nombre] = AArticle;
    Contenus[Nombre] = AContenu;
    Rangs[Nombre] = ARang;
    ++Nombre;
  }
};

void TXi::PlacerArticlesEnAttente(TArticlesEnAttente& AAttente, TRemplissageSerie& ARemplissage, uint32_t* ANumeros) {
  const size_t n = AAttente.Nombre;
  while (AAttente.Places < n) {
    const size_t i = AAttente.Places;
    uint32_t pris = 0;
    if (FTableauTrous.Count() == 0 && !FHooks.empty()) {
      const uint32_t premier = FNombreArticles + 1;
      pris = static_cast<uint32_t>(n - i);
      for (THookXi* hook : TParcoursHooks(*this)) {
        pris = std::min(
            pris, hook->HookAvantCreationsEnSerie(premier, std::span<void* const>(AAttente.Contenus.get() + i, pris)));
        if (pris == 0) break;
      }
    } else if (FTableauTrous.Count() == 0) {
      pris = static_cast<uint32_t>(n - i);
    }
    if (pris > 0) {
      FIndexErreur = nullptr;
      // PlacerSerie numbers the articles from the next number on, in turn.
      const uint32_t premier = FNombreArticles + 1;
      PlacerSerie(AAttente.Articles.get() + i, pris);
      const int32_t* const rangs = AAttente.Rangs.get() + i;
      for (uint32_t k = 0; k < pris; ++k) ANumeros[rangs[k]] = premier + k;
      AAttente.Places += pris;
    } else {
      TRefusEnSerie refus(ARemplissage, AAttente.Rangs[i]);
      ++AAttente.Places;
      ANumeros[AAttente.Rangs[i]] = PlacerArticle(AAttente.Articles[i], refus);
    }
  }
}

int32_t TXi::CreerArticlesEnSerie_(TRemplissageSerie& ARemplissage, int32_t ANombre, uint32_t* ANumeros) {
  const auto taille = static_cast<size_t>(std::max(ANombre, 0));
  TArticlesEnAttente attente{*FAllocateurArticles, std::make_unique_for_overwrite<TArticleXi_*[]>(taille),
                             std::make_unique_for_overwrite<void*[]>(taille),
                             std::make_unique_for_overwrite<int32_t[]>(taille)};
  TLotArticles lot{*FAllocateurArticles};

  // A filler that takes runs of articles fills the objects of a run in one call; Remplir is asked
  // only for the article where a run stopped.
  // varies: the caller's filler is of any class; some take runs of articles
  auto* parLots = dynamic_cast<TRemplissageParLots*>(&ARemplissage);
  // The records of the run's objects, by their place in the run: taken once a run, which a series
  // whose articles stop it hands to RemplirLot a few articles at a time.
  std::array<void*, TailleLotArticles> contenusLot;
  std::array<bool, TailleLotArticles> remplisLot;
  int32_t rang = 0;
  // The first AFaits objects left in the run were done by RemplirLot: the filled ones wait for their
  // numbers, the others go back.
  const auto prendreLot = [&](int32_t AFaits) {
    // The arrays in locals: the stores below cannot move them.
    TObject* const* const objets = lot.Objets.data() + lot.Suivant;
    void* const* const contenusObjets = contenusLot.data() + lot.Suivant;
    TArticleXi_** const articles = attente.Articles.get();
    void** const contenus = attente.Contenus.get();
    int32_t* const rangs = attente.Rangs.get();
    uint32_t* const numeros = ANumeros + rang;
    size_t enAttente = attente.Nombre;
    for (int32_t i = 0; i < AFaits; ++i) {
      auto* article = static_cast<TArticleXi_*>(objets[i]);
      numeros[i] = 0;
      if (remplisLot[static_cast<size_t>(i)]) {
        articles[enAttente] = article;
        contenus[enAttente] = contenusObjets[i];
        rangs[enAttente] = rang + i;
        ++enAttente;
      } else {
        attente.Nombre = enAttente;
        FAllocateurArticles->DetruireObjet(article);
      }
    }
    attente.Nombre = enAttente;
    lot.Suivant += AFaits;
    rang += AFaits;
  };
  try {
    while (rang < ANombre) {
      if (parLots) {
        const int32_t disponibles = lot.Disponibles(ANombre - rang);
        for (; lot.Adresses < lot.Nombre; ++lot.Adresses)
          contenusLot[static_cast<size_t>(lot.Adresses)] =
              AdresseContenu(static_cast<TArticleXi_*>(lot.Objets[static_cast<size_t>(lot.Adresses)]));
        int32_t faits = 0;
        try {
          parLots->RemplirLot(rang, contenusLot.data() + lot.Suivant, disponibles, remplisLot.data(), faits);
        } catch (...) {
          prendreLot(faits);
          throw;
        }
        prendreLot(faits);
        if (faits == disponibles) continue;
      }
      TGardeArticle garde{*FAllocateurArticles, lot.Prendre(ANombre - rang)};
      void* contenu = AdresseContenu(garde.Article);
      ANumeros[rang] = 0;
      if (ARemplissage.Remplir(rang, contenu)) {
        attente.Ajouter(garde.Article, contenu, rang);
        garde.Article = nullptr;
      }
      if (!ARemplissage.Continuer(rang++)) break;
    }
  } catch (...) {
    PlacerArticlesEnAttente(attente, ARemplissage, ANumeros);
    throw;
  }
  PlacerArticlesEnAttente(attente, ARemplissage, ANumeros);
  return rang;
}

[[gnu::always_inline]] inline void TXi::EcrireModification(TArticleXi_* AArticle, const void* AContenu) {
  DemarrerTransactionDemandee();
  if (FInfosTransaction && !FInfosTransaction->ArticleCreeOuModifieLocalement(AArticle))
    FInfosTransaction->SetBackupModif(AArticle, NouveauBackup(AArticle));
  void* stocke = AdresseContenu(AArticle);
  if (AContenu != stocke) FGestionContenu.FProcCopie(AContenu, stocke);
  Estamper();
}

bool TXi::ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu) {
  const bool fait = ModifierArticle_(ANumero, AContenu);
  ApresModification(ANumero, AContenu, fait);
  return fait;
}

bool TXi::ModifierArticleSansHooks_(uint32_t ANumero, const void* AContenu) {
  FIndexErreur = nullptr;
  TArticleXi_* article = GetArticle_(ANumero);
  if (article) {
    EcrireModification(article, AContenu);
    FResultat = ResXiFait;
  } else {
    FResultat = ResXiModificationInexistant;
  }
  ApresModification(ANumero, AContenu, article != nullptr);
  return article != nullptr;
}

size_t TXi::ModifierArticlesSansHooks_(const uint32_t* ANumeros, const void* const* AContenus, size_t ANombre) {
  FIndexErreur = nullptr;
  // The articles by blocks: the objects of a block found (their records fetched) before the first is
  // written.
  constexpr size_t Bloc = 16;
  TArticleXi_* articles[Bloc];
  size_t passes = 0;
  bool ecrit = false;
  while (passes < ANombre) {
    const size_t bloc = std::min(Bloc, ANombre - passes);
    size_t trouves = 0;
    for (; trouves < bloc; ++trouves) {
      const uint32_t numero = ANumeros[passes + trouves];
      if (numero == 0) {
        articles[trouves] = nullptr;
        continue;
      }
      TArticleXi_* article = GetArticle_(numero);
      if (!article) break;
      __builtin_prefetch(AdresseContenu(article), 1);
      articles[trouves] = article;
    }
    for (size_t k = 0; k < trouves; ++k) {
      TArticleXi_* article = articles[k];
      if (!article) continue;
      if (!ecrit) {
        DemarrerTransactionDemandee();
        if (FInfosTransaction) {
          trouves = k;
          break;
        }
        ecrit = true;
      }
      void* stocke = AdresseContenu(article);
      if (AContenus[passes + k] != stocke) FGestionContenu.FProcCopie(AContenus[passes + k], stocke);
    }
    passes += trouves;
    if (trouves < bloc) break;
  }
  if (ecrit) {
    Estamper();
    FResultat = ResXiFait;
    ApresModificationsEnSerie(ANumeros, passes);
  }
  return passes;
}

bool TXi::ModifierArticle_(uint32_t ANumero, const void* AContenu) {
  FIndexErreur = nullptr;
  TArticleXi_* article = GetArticle_(ANumero);
  if (!article) {
    FResultat = ResXiModificationInexistant;
    return false;
  }
  void* stocke = AdresseContenu(article);
  // AConcerne(rank): whether the hook of that rank is asked and told; none is walked with AAucun.
  const auto modifier = [&](auto AConcerne, bool AAucun) {
    size_t rang = 0;
    THookXi* refus = nullptr;
    if (!AAucun && !TParcoursHooks::TousDAccord(
                       *this,
                       [&](THookXi* AHook) {
                         return !AConcerne(rang++) || AHook->HookAvantModification(ANumero, stocke, AContenu);
                       },
                       refus)) {
      FIndexErreur = refus;
      FResultat = ResXiModificationRefusee;
      return false;
    }
    EcrireModification(article, AContenu);
    rang = 0;
    if (!AAucun)
      TParcoursHooks::Tous(*this, [&](THookXi* AHook) {
        if (AConcerne(rang++)) AHook->HookApresModification(ANumero);
      });
    FResultat = ResXiFait;
    return true;
  };
  // A modification of some fields alone leaves out the hooks that follow none of them.
  if (const TModificationChamps* champs = PrendreModificationChamps(*this))
    return modifier([champs](size_t ARang) { return champs->Suit(ARang); }, champs->AucunSuivi());
  return modifier([](size_t) { return true; }, false);
}

bool TXi::DetruireArticle(uint32_t ANumero) {
  FIndexErreur = nullptr;
  TArticleXi_* article = GetArticle_(ANumero);
  if (!article) {
    FResultat = ResXiDestructionInexistant;
    return false;
  }
  DemarrerTransactionDemandee();
  for (THookXi* hook : TParcoursHooks(*this))
    if (!hook->HookAvantDestruction(ANumero, AdresseContenu(article))) {
      FIndexErreur = hook;
      FResultat = ResXiDestructionRefusee;
      return false;
    }
  if (ANumero < NumeroMax()) {
    FTableauTrous.Add(ANumero);
  } else {
    // The highest article goes: the holes right below it go with it.
    uint32_t dessous = ANumero - 1;
    while (FTableauTrous.Count() > 0 && FTableauTrous.Valeurs().back() == dessous) {
      FTableauTrous.Delete(FTableauTrous.Count() - 1);
      --dessous;
    }
  }
  FArticles.Remplacer(static_cast<int32_t>(ANumero - 1), nullptr);
  LibererArticle(article, FInfosTransaction);
  Estamper();
  for (THookXi* hook : TParcoursHooks(*this)) hook->HookApresDestruction(ANumero);
  --FNombreArticles;
  FResultat = ResXiFait;
  return true;
}

void TXi::Vider() {
  DemarrerTransactionDemandee();
  for (THookXi* hook : TParcoursHooks(*this)) hook->HookVider();
  if (FInfosTransaction) {
    // From the highest number down, so that the articles created in this level are found at once at
    // the end of its created list.
    for (uint32_t n = NumeroMax(); n >= 1; --n)
      if (TArticleXi_* a = GetArticle_(n)) LibererArticle(a, FInfosTransaction);
  } else {
    FAllocateurArticles->Clear();
  }
  FTableauTrous.Clear();
  FArticles.Clear();
  FNombreArticles = 0;
  Estamper();
}

void TXi::PrevoirCreations(uint32_t ANombre) {
  if (ANombre == 0) return;
  const auto nombre = static_cast<int32_t>(std::min<uint32_t>(ANombre, INT32_MAX));
  // The holes are filled first: only the numbers beyond the list need slots.
  FArticles.PrevoirAjouts(nombre - FTableauTrous.Count() - (FArticles.Count() - static_cast<int32_t>(NumeroMax())));
  FAllocateurArticles->Prevoir(nombre);
  for (THookXi* hook : TParcoursHooks(*this)) hook->HookPrevoirCreations(ANombre);
}

bool TXi::GetContenuArticle_(uint32_t ANumero, void* ACible) {
  const TArticleXi_* article = GetArticle_(ANumero);
  if (!article) {
    VideArticle_(ACible);
    return false;
  }
  if (AdresseContenu(article) != ACible) FGestionContenu.FProcCopie(AdresseContenu(article), ACible);
  return true;
}

}  // namespace nv
