// The transaction levels of a table: the snapshot of a level, what a level keeps (backups, articles
// created and deleted) and how it is applied to its parent or undone, the requested levels opened at
// the first change, commit and rollback (see xi.h).
#include <algorithm>
#include <atomic>
#include <set>
#include <utility>

#include "kernel/xi.h"

namespace nv {

namespace {

// Level tags: positive multiples of 4, so that T+1 and T+2 of two living levels never meet.
std::atomic<uint32_t> GCompteurNiveaux{0};

int32_t NouveauTagNiveau() {
  uint32_t k;
  do {
    k = (GCompteurNiveaux.fetch_add(1, std::memory_order_relaxed) + 1) & 0x1FFFFFFFu;
  } while (k == 0);
  return static_cast<int32_t>(k * 4);
}

}  // namespace

// --- Snapshots and levels ---

TEtatXi::~TEtatXi() {
  for (TypeSauvegardeHook& s : FHooks)
    if (TObject* b = std::exchange(s.FBackup, nullptr)) b->Free();
}

TInfosTransaction::TInfosTransaction(TEtatXi* AAncienXi) : FAncienXi(AAncienXi), FTag(NouveauTagNiveau()) {}

TInfosTransaction::~TInfosTransaction() {
  if (FAncienXi) FAncienXi->Free();
}

TEtatXi* TInfosTransaction::DetacherAncienXi() { return std::exchange(FAncienXi, nullptr); }

void TInfosTransaction::DeclarerCreationLocale(TArticleXi_* AArticle) {
  AArticle->FTag = FTag + 1;
  FArticlesCreesEnLocal.Add(AArticle);
}

void TInfosTransaction::SetBackupModif(TArticleXi_* AArticle, TArticleXi_* ABackup) {
  ABackup->FTag = AArticle->FTag;
  ABackup->FNumero = AArticle->FNumero;
  FBackupsARestaurerSurRollback.Add(TypeBackupArticleXi{ABackup, AArticle});
  AArticle->FTag = FTag + 2;
}

void TInfosTransaction::RetirerCreationLocale(TArticleXi_* AArticle) {
  for (int32_t i = FArticlesCreesEnLocal.Count() - 1; i >= 0; --i)
    if (FArticlesCreesEnLocal.GetItem(i) == AArticle) {
      FArticlesCreesEnLocal.Delete(i);
      return;
    }
}

void TInfosTransaction::AppliquerModifs(TXi& AXi) {
  TInfosTransaction* parent = FAncienXi ? FAncienXi->FInfosTransaction : nullptr;
  for (const TypeBackupArticleXi& s : FBackupsARestaurerSurRollback) {
    s.FArticle->FTag = s.FBackup->FTag;
    if (!parent || parent->ArticleCreeOuModifieLocalement(s.FArticle)) {
      AXi.DetruireBackup(s.FBackup);
    } else {
      parent->FBackupsARestaurerSurRollback.Add(s);
      s.FArticle->FTag = parent->FTag + 2;
    }
  }
  FBackupsARestaurerSurRollback.ClearAndFree();
  for (TArticleXi_* a : FArticlesADetruireSurCommit) AXi.LibererArticle(a, parent);
  FArticlesADetruireSurCommit.ClearAndFree();
  for (TArticleXi_* a : FArticlesCreesEnLocal) {
    if (a->FTag != FTag + 1) continue;
    if (parent)
      parent->DeclarerCreationLocale(a);
    else
      a->FTag = -2;
  }
  FArticlesCreesEnLocal.ClearAndFree();
}

void TInfosTransaction::UndoModifs(TXi& AXi) {
  for (const TypeBackupArticleXi& s : FBackupsARestaurerSurRollback) {
    AXi.FGestionContenu.FProcCopie(AXi.AdresseContenu(s.FBackup), AXi.AdresseContenu(s.FArticle));
    s.FArticle->FTag = s.FBackup->FTag;
    AXi.DetruireBackup(s.FBackup);
  }
  FBackupsARestaurerSurRollback.ClearAndFree();
  for (TArticleXi_* a : FArticlesCreesEnLocal)
    if (a->FTag == FTag + 1) AXi.DetruireObjetArticle(a);
  FArticlesCreesEnLocal.ClearAndFree();
  // The articles deleted in this level stay alive: the rollback of the article list puts them back.
  FArticlesADetruireSurCommit.ClearAndFree();
}

bool TInfosTransaction::Check() const {
  std::set<const TArticleXi_*> backups, articles;
  for (const TypeBackupArticleXi& s : FBackupsARestaurerSurRollback) {
    if (s.FArticle->FTag != FTag + 2) return false;
    if (!backups.insert(s.FBackup).second || !articles.insert(s.FArticle).second) return false;
  }
  return true;
}

void TypeTransactionXi::Commit() {
  if (TXi* xi = std::exchange(FXi, nullptr)) xi->Commit();
}

void TypeTransactionXi::Rollback() {
  if (TXi* xi = std::exchange(FXi, nullptr)) xi->Rollback();
}

// --- The base's levels ---

int32_t TNiveauxTransactionBase::Ouvrir() {
  if (static_cast<size_t>(FProfondeur) == FNiveaux.size()) FNiveaux.emplace_back();
  return ++FProfondeur;
}

void TNiveauxTransactionBase::Fermer(int32_t ANiveau, std::vector<TXi*>& ATables) {
  ATables.clear();
  if (ANiveau < 1 || ANiveau > FProfondeur) return;
  std::vector<TXi*>& liste = FNiveaux[static_cast<size_t>(ANiveau) - 1];
  ATables.swap(liste);
  if (ANiveau < FProfondeur) {
    // An inner level dropped: the levels above move down one place, the list left empty goes last.
    auto debut = FNiveaux.begin() + (ANiveau - 1);
    std::rotate(debut, debut + 1, FNiveaux.begin() + FProfondeur);
  }
  --FProfondeur;
  for (TXi* xi : ATables) --xi->FNiveauxBaseComptes;
  std::sort(ATables.begin(), ATables.end(),
            [](const TXi* a, const TXi* b) { return a->FRangDansBase < b->FRangDansBase; });
}

void TNiveauxTransactionBase::Inscrire(TXi& AXi, int32_t ARang) {
  Retirer(AXi);
  AXi.FNiveauxBase = this;
  AXi.FNiveauxBaseComptes = 0;
  AXi.FRangDansBase = ARang;
}

void TNiveauxTransactionBase::Rattraper(TXi& AXi) {
  const int32_t comptes = AXi.FNiveauxBaseComptes;
  if (comptes >= FProfondeur) return;
  for (int32_t n = comptes; n < FProfondeur; ++n) FNiveaux[static_cast<size_t>(n)].push_back(&AXi);
  AXi.NBDemandesTransaction += FProfondeur - comptes;
  AXi.FNiveauxBaseComptes = FProfondeur;
}

void TNiveauxTransactionBase::Retirer(const TXi& AXi) {
  if (AXi.FNiveauxBase != this) return;
  for (int32_t n = 0; n < AXi.FNiveauxBaseComptes && n < FProfondeur; ++n)
    std::erase(FNiveaux[static_cast<size_t>(n)], &AXi);
}

// --- Transactions ---

void TXi::InitTransaction() {
  RattraperNiveauxBase();
  ++NBDemandesTransaction;
}

void TXi::AssignTo(TEtatXi& AEtat) const {
  AEtat.FInfosTransaction = FInfosTransaction;
  AEtat.NBDemandesTransaction = NBDemandesTransaction;
  AEtat.FNombreArticles = FNombreArticles;
}

void TXi::Assign(const TEtatXi& AEtat) {
  FInfosTransaction = AEtat.FInfosTransaction;
  NBDemandesTransaction = AEtat.NBDemandesTransaction;
  FNombreArticles = AEtat.FNombreArticles;
}

void TXi::OuvrirTransactionDemandee() {
  if (NBDemandesTransaction <= 0) return;
  --NBDemandesTransaction;
  UniqueObjet<TEtatXi> etat(CreerEtat());
  AssignTo(*etat);
  etat->FHooks.reserve(FHooks.size());
  for (THookXi* hook : FHooks) etat->FHooks.push_back(TypeSauvegardeHook{hook, hook->HookInitTrans()});
  FTableauTrous.InitTrans();
  FArticles.InitTrans();
  FInfosTransaction = new TInfosTransaction(etat.release());
  NBDemandesTransaction = 0;
}

void TXi::Commit() {
  RattraperNiveauxBase();
  if (NBDemandesTransaction > 0) {
    --NBDemandesTransaction;
    return;
  }
  if (!FInfosTransaction) throw Exception(MsgAucuneTransactionXi);
  TEtatXi* ancien = FInfosTransaction->AncienXi();
  if (ancien->NBDemandesTransaction > 0) {
    --ancien->NBDemandesTransaction;
    return;
  }
  TInfosTransaction* niveau = FInfosTransaction;
  niveau->AppliquerModifs(*this);
  UniqueObjet<TEtatXi> etat(niveau->DetacherAncienXi());
  delete niveau;
  FInfosTransaction = etat->FInfosTransaction;
  FTableauTrous.Commit();
  FArticles.Commit();
  for (TypeSauvegardeHook& s : etat->FHooks) {
    TObject* backup = std::exchange(s.FBackup, nullptr);
    UniqueObjet<TObject> garde(backup);
    s.FHook->HookCommit(backup);
  }
}

void TXi::Rollback() { RollbackNiveau(); }

void TXi::RollbackNiveau() {
  RattraperNiveauxBase();
  if (NBDemandesTransaction > 0) {
    --NBDemandesTransaction;
    return;
  }
  if (!FInfosTransaction) throw Exception(MsgAucuneTransactionXi);
  TInfosTransaction* niveau = FInfosTransaction;
  // Stamped as the undoing begins and once it is whole: nothing read while the hooks undo their part
  // (or after one of them failed) is kept valid under the stamp of the rolled-back state.
  Estamper();
  niveau->UndoModifs(*this);
  UniqueObjet<TEtatXi> etat(niveau->DetacherAncienXi());
  delete niveau;
  FInfosTransaction = etat->FInfosTransaction;
  const auto annulerHooks = [&etat](bool ARejoints) {
    for (TypeSauvegardeHook& s : etat->FHooks) {
      if (s.FRejoint != ARejoints) continue;
      TObject* backup = std::exchange(s.FBackup, nullptr);
      UniqueObjet<TObject> garde(backup);
      s.FHook->HookRollback(backup);
    }
  };
  annulerHooks(false);
  FTableauTrous.Rollback();
  Assign(*etat);
  FArticles.Rollback();
  // The hooks added inside the level took in the table as the level had made it: they are told once
  // it is whole again.
  annulerHooks(true);
  Estamper();
}

}  // namespace nv
