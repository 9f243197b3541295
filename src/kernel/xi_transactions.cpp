// The transaction levels of a table: the snapshot of a level, what a level keeps (backups, articles
// created and deleted) and how it is applied to its parent or undone, the requested levels opened at
// the first change, commit and rollback (see xi.h).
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

// --- Transactions ---

void TXi::InitTransaction() { ++NBDemandesTransaction; }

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

void TXi::DemarrerTransactionDemandee() {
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
  for (TypeSauvegardeHook& s : etat->FHooks) {
    TObject* backup = std::exchange(s.FBackup, nullptr);
    UniqueObjet<TObject> garde(backup);
    s.FHook->HookRollback(backup);
  }
  FTableauTrous.Rollback();
  Assign(*etat);
  FArticles.Rollback();
  Estamper();
}

}  // namespace nv
