// The table: options, life cycle, hooks, articles and the debug images. Its changes (creation,
// modification, deletion, emptying) are in xi_changements.cpp, its transaction levels in
// xi_transactions.cpp.
#include "kernel/xi.h"

#include <random>
#include <utility>

#include "core/chaines.h"
#include "core/garde_echec.h"
#include "kernel/index_xi.h"

namespace nv {

namespace {

std::atomic<bool> GOptionDebug{false};
std::atomic<bool> GOptionVerifXiModifie{false};
std::atomic<bool> GOptionCheckIndexes{false};
// The source of the tables' change stamps and of their hook arrays' versions (0 is never given).
std::atomic<uint64_t> GCompteurEstampilles{0};

// The stamps a thread takes from the counter at once.
constexpr uint64_t EstampillesParReserve = 1024;

// The next stamp: each thread hands out a reserve of its own, taken from the counter a block at a time,
// so that stamps stay unique process-wide and increase in each thread, without an atomic operation on
// the counter for each change (a locked one holds back every store still pending, those of the change
// itself included: the replay of a journal waited there for each record it wrote).
uint64_t NouvelleEstampille() {
  thread_local struct { uint64_t Derniere = 0, Fin = 0; } reserve;
  if (reserve.Derniere == reserve.Fin) {
    reserve.Derniere = GCompteurEstampilles.fetch_add(EstampillesParReserve, std::memory_order_relaxed);
    reserve.Fin = reserve.Derniere + EstampillesParReserve;
  }
  return ++reserve.Derniere;
}

// The debug image around the texts of a stream: 0xDEADBEEF, the byte count, the bytes.
std::vector<uint8_t> Emballer(TDebugStream& AStream) {
  const auto n = static_cast<uint32_t>(AStream.Size());
  std::vector<uint8_t> r(8 + n);
  const uint32_t entete[2] = {0xDEADBEEFu, n};
  for (int i = 0; i < 8; ++i) r[i] = static_cast<uint8_t>(entete[i / 4] >> (8 * (i % 4)));
  if (n) std::memcpy(r.data() + 8, AStream.Memory(), n);
  return r;
}

}  // namespace

// --- Options ---

bool TOptionsXi::Debug() { return GOptionDebug.load(std::memory_order_relaxed); }
void TOptionsXi::SetDebug(bool AValeur) { GOptionDebug.store(AValeur, std::memory_order_relaxed); }
bool TOptionsXi::VerifXiModifie() { return GOptionVerifXiModifie.load(std::memory_order_relaxed); }
void TOptionsXi::SetVerifXiModifie(bool AValeur) { GOptionVerifXiModifie.store(AValeur, std::memory_order_relaxed); }
bool TOptionsXi::CheckIndexes() { return GOptionCheckIndexes.load(std::memory_order_relaxed); }
void TOptionsXi::SetCheckIndexes(bool AValeur) { GOptionCheckIndexes.store(AValeur, std::memory_order_relaxed); }

bool TOptionsXi::Definir(std::string_view ACle, bool AValeur) {
  if (EgauxSansCasseAscii(ACle, "debug"))
    SetDebug(AValeur);
  else if (EgauxSansCasseAscii(ACle, "xi.verifximodifie"))
    SetVerifXiModifie(AValeur);
  else if (EgauxSansCasseAscii(ACle, "xi.checkIndexes"))
    SetCheckIndexes(AValeur);
  else
    return false;
  return true;
}

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumeroArticle)
    : Exception(TOptionsXi::Debug() && ATable ? ATable->ClassName() + " " + MsgExceptionArticleInexistant
                                              : std::string(MsgExceptionArticleInexistant)),
      FTable(ATable),
      FNumeroArticle(ANumeroArticle) {}

TIndexCreation_* CreerIndexCreationStandard(TXi& AXi) { return new TIndexCreation_(AXi); }

// --- The table: life cycle ---

TXi::TXi(const TClasseArticleXi& AClasseArticle, TClasseIndexCreation AClasseIndex) : FClasseArticle(AClasseArticle) {
  AClasseArticle.DecrireGestionContenu(FGestionContenu);
  FAllocateurBackups.reset(new TAllocateurBackups(AClasseArticle.Objets, FGestionContenu.FForcerDestructeur, 5));
  FAllocateurArticles.reset(new TAllocateurArticlesXi(AClasseArticle.Objets, FGestionContenu.FForcerDestructeur, 10));
  FAllocateurBufferTmp.reset(new TAllocateurBufferTmp(FGestionContenu.FTailleContenu, 1));
  NoterChangementHooks();
  if (AClasseIndex) FIndexCreation = AClasseIndex(*this);
  Estamper();
}

void TXi::Estamper() { FEstampille = NouvelleEstampille(); }

void TXi::NoterChangementHooks() { FVersionHooks = NouvelleEstampille(); }

void TXi::BeforeDestruction() {
  // Rolled back through the most derived class, so that subclasses restore their own state too.
  try {
    while (FInfosTransaction) Rollback();
  } catch (...) {
    // The destructor abandons what is left.
  }
  TObject::BeforeDestruction();
}

void TXi::ToutAnnuler() noexcept {
  try {
    while (FInfosTransaction) RollbackNiveau();
  } catch (...) {
    // A hook failed: drop the levels left without replaying them (the allocators free the articles).
    while (FInfosTransaction) {
      TInfosTransaction* niveau = FInfosTransaction;
      TEtatXi* etat = niveau->DetacherAncienXi();
      FInfosTransaction = etat ? etat->FInfosTransaction : nullptr;
      delete niveau;
      if (etat) etat->Free();
    }
    Estamper();
  }
  NBDemandesTransaction = 0;
}

TXi::~TXi() {
  ToutAnnuler();
  if (FNiveauxBase) FNiveauxBase->Retirer(*this);
  if (FIndexCreation) FIndexCreation->Free();
  for (auto i = FHooks.rbegin(); i != FHooks.rend(); ++i) (*i)->Free();
  FHooks.clear();
  FIndexesComparaison.clear();
}

HRESULT TXi::QueryInterface(const TGUID& iid, IInterface** obj) {
  if (!obj) return E_NOINTERFACE;
  *obj = nullptr;
  return ObtenirInterface(iid, obj) ? S_OK : E_NOINTERFACE;
}

bool TXi::ObtenirInterface(const TGUID& iid, IInterface** obj) { return TrouverInterface<IInterface>(this, iid, obj); }

// --- Hooks ---

void TXi::AjouterHook(THookXi* AHook) {
  AvantChangementHooks();
  // Added inside open levels: the hook joins each of them, the outermost first, so that rolling one
  // back reaches it too. The levels only requested yet take it in as they open.
  std::vector<TEtatXi*> niveaux;
  for (TInfosTransaction* n = FInfosTransaction; n; n = n->AncienXi()->FInfosTransaction)
    niveaux.push_back(n->AncienXi());
  for (auto i = niveaux.rbegin(); i != niveaux.rend(); ++i) {
    (*i)->FHooks.push_back(TypeSauvegardeHook{AHook, nullptr, true});
    (*i)->FHooks.back().FBackup = AHook->HookRejoindreTrans();
  }
  FHooks.push_back(AHook);
  NoterChangementHooks();
}

void TXi::EnleverHook(THookXi* AHook) {
  for (auto i = FHooks.size(); i-- > 0;)
    if (FHooks[i] == AHook) {
      AvantChangementHooks();
      FHooks.erase(FHooks.begin() + static_cast<std::ptrdiff_t>(i));
      NoterChangementHooks();
      return;
    }
}

void TXi::AvantChangementHooks() {
  if (FParcoursHooks == 0) return;
  // A moved vector keeps its elements where they are: the walks in progress go on over them.
  THooks copie = FHooks;
  FHooksParcourus.push_back(std::move(FHooks));
  FHooks = std::move(copie);
}

// --- Articles ---

const void* TXi::ContenuArticle_(uint32_t ANumero) const {
  const TArticleXi_* a = GetArticle_(ANumero);
  return a ? AdresseContenu(a) : nullptr;
}

bool TXi::Existe(uint32_t ANumero) const { return GetArticle_(ANumero) != nullptr; }

void TXi::VerifierReference(const TXi* ATable, uint32_t ANumero, bool AZeroAutorise) {
  if (ANumero == 0 && AZeroAutorise) return;
  if (!ATable || !ATable->Existe(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
}

std::vector<uint32_t> TXi::NumerosArticles() const {
  std::vector<uint32_t> r;
  r.reserve(FNombreArticles);
  for (uint32_t n : *this) r.push_back(n);
  return r;
}

uint32_t TXi::NumeroDArticleAleatoire() const {
  if (FNombreArticles == 0) return 0;
  thread_local std::mt19937 generateur{std::random_device{}()};
  std::uniform_int_distribution<uint32_t> tirage(1, FNombreArticles);
  return TIndexCreation_::NumeroDuRangTrous(Trous(), FNombreArticles, tirage(generateur));
}

bool TXi::TypeIterateurNumero::MoveNext() {
  if (!FXi) return false;
  const uint32_t s = FXi->NumeroMax();
  uint32_t n = FCurrent + 1;
  while (n <= s && !FXi->GetArticle_(n)) ++n;
  if (n > s) {
    FCurrent = 0;
    FXi = nullptr;  // the end stays the end
    return false;
  }
  FCurrent = n;
  return true;
}

TInfosChamps* TXi::GetInfosChamps() {
  if (!FInfosChamps) FInfosChamps.reset(CreerInfosChamps(FGestionContenu.FTypeInfo));
  return FInfosChamps.get();
}

void* TXi::AllouerBufferTmp(bool AMettreAZero) {
  void* buffer = FAllocateurBufferTmp->AllouerBuffer(false);
  if (FGestionContenu.FIsManaged || AMettreAZero) FGestionContenu.FProcInitialise(buffer);
  return buffer;
}

void TXi::LibererBufferTmp(void* AContenu, bool AFinaliser) {
  if (!AContenu) return;
  if (FGestionContenu.FIsManaged)
    FGestionContenu.FProcFinalise(AContenu, false);
  else if (AFinaliser)
    FGestionContenu.FProcFinalise(AContenu, true);
  FAllocateurBufferTmp->LibererBuffer(AContenu);
}

TIndexComparaison_* TXi::IndexComparaison(int32_t ANumero) const {
  if (ANumero < 1 || ANumero > NombreIndexesComparaison()) return nullptr;
  return FIndexesComparaison[static_cast<size_t>(ANumero - 1)];
}

TIndexXi* TXi::IndexParNumero(int32_t ANumero) const {
  if (ANumero == 0) return FIndexCreation;
  return IndexComparaison(ANumero);
}

void TXi::DeclarerIndexComparaison(int32_t ANumero, TIndexComparaison_* AIndex) {
  if (ANumero <= 0) return;
  if (NombreIndexesComparaison() < ANumero) FIndexesComparaison.resize(static_cast<size_t>(ANumero), nullptr);
  FIndexesComparaison[static_cast<size_t>(ANumero - 1)] = AIndex;
}

int32_t TXi::NiveauxOuverts() const {
  int32_t n = 0;
  for (const TInfosTransaction* t = FInfosTransaction; t; t = t->AncienXi()->FInfosTransaction) ++n;
  return n;
}

TArticleXi_* TXi::NouveauBackup(TArticleXi_* AArticle) {
  auto* b = static_cast<TArticleXi_*>(FAllocateurBackups->AllouerObjet());
  auto destruction = EnCasDEchec([&] { FAllocateurBackups->DetruireObjet(b); });
  FGestionContenu.FProcCopie(AdresseContenu(AArticle), AdresseContenu(b));
  return b;
}

void TXi::DetruireObjetArticle(TArticleXi_* AArticle) {
  AArticle->FTag = -1;  // released; the object must not be used once it went back to the allocator
  FAllocateurArticles->DetruireObjet(AArticle);
}

void TXi::DetruireBackup(TArticleXi_* ABackup) { FAllocateurBackups->DetruireObjet(ABackup); }

void TXi::LibererArticle(TArticleXi_* AArticle, TInfosTransaction* ANiveau) {
  if (!ANiveau) {
    DetruireObjetArticle(AArticle);
  } else if (ANiveau->CreationEnTransaction(AArticle)) {
    ANiveau->RetirerCreationLocale(AArticle);
    DetruireObjetArticle(AArticle);
  } else {
    ANiveau->FArticlesADetruireSurCommit.Add(AArticle);
  }
}

// --- Debug images ---

std::vector<uint8_t> TXi::ImageDebugChamps() {
  try {
    TDebugStream flux;
    GetInfosChamps()->AjouterNomsChamps(flux, TypeModeFiltreChamps::mfStd);
    return Emballer(flux);
  } catch (...) {
    return {};
  }
}

std::vector<uint8_t> TXi::ImageDebugArticles(TIndexXi* AIndex, int32_t APremierRang, int32_t ANombre) {
  if (ANombre <= 0) return {};
  try {
    TInfosChamps* infos = GetInfosChamps();
    TDebugStream flux;
    for (int64_t rang = APremierRang; rang < int64_t{APremierRang} + ANombre; ++rang) {
      uint32_t numero = 0;
      if (rang >= 1 && rang <= UINT32_MAX) {
        const auto r = static_cast<uint32_t>(rang);
        numero = AIndex ? AIndex->NumeroDuRang(r) : TIndexCreation_::NumeroDuRangTrous(Trous(), FNombreArticles, r);
      }
      flux.AjouterChaine(std::to_string(numero));
      if (const void* contenu = ContenuArticle_(numero))
        infos->AjouterStrContenu(flux, contenu, TypeModeFiltreChamps::mfStd);
      else
        infos->AjouterContenuInexistant(flux, TypeModeFiltreChamps::mfStd);
    }
    return Emballer(flux);
  } catch (...) {
    return {};
  }
}

}  // namespace nv
