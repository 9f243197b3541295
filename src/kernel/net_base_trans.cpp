// Transactions of the network base, the commit of modification commands (journal, then notifier) and
// the single-file base.
//
// Invariants: the base's current transaction is the innermost open one; each open transaction holds
// its mother, so the stack lives as long as its innermost level. A transaction that ended (committed
// or rolled back) is no longer on the stack and owns no command. Commands handed to CommitCommandes
// belong to it: the notifier takes those it receives, the others are freed before it returns.
#include "kernel/net_base_trans.h"

#include "core/conversion_dynamique.h"
#include "core/disque_infos.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/journaux_evenements.h"
#include "kernel/commandes_modification.h"
#include "kernel/controle_base.h"
#include "kernel/net_fichier.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/parametres_base.h"

namespace nv {

namespace {

int32_t ModeCommitParDefaut() { return 0; }

// Shared by the bases of the whole process. The pointer is never null, because
// DefinirFonctionModeCommit puts the default back in place of a null, so NetModifierAutorise calls
// it without a test.
TNetBaseTrans::TFonctionModeCommit GFonctionModeCommit = &ModeCommitParDefaut;

// Frees the commands still listed when the scope ends (those nobody took over).
struct TLiberationCommandes {
  // A reference to the caller's list, not a copy: an entry set to null, or a list emptied before
  // the scope ends, takes its commands out of the freeing.
  std::vector<TCommandeModification*>& Commandes;
  ~TLiberationCommandes() {
    for (TCommandeModification* commande : Commandes)
      if (commande) commande->Free();
    Commandes.clear();
  }
};

// A command kept by a transaction is taken back from the collector: the transaction frees it.
void Reprendre(TCommandeModification* ACommande) {
  // The flag is cleared only when it is set, so calling this again on a command already taken back
  // changes nothing.
  if (ACommande && ACommande->EstTemporaire()) ACommande->SetEstTemporaire(false);
}

void JournaliserAnomalie(const std::string& ATexte, const std::string& ADetail) {
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(CategorieJournalBase, PrioriteAnomalie, ATexte, ADetail, 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TNetBaseTrans

TNetBaseTrans::~TNetBaseTrans() {
  // Open levels are abandoned: their commands are freed with them, nothing is journalled.
  while (FTransactionCourante) {
    // The local reference holds the level through the assignment. It is released at the end of the
    // turn, when the base already points to the mother.
    IPtr<ITransactionBase> courante = FTransactionCourante;
    FTransactionCourante = courante->GetTransactionMere();
  }
  // The link is cut only if the tables still name this base. A non-owning copy, or a base that
  // another has replaced, must leave the link alone.
  if (FBaseXi && !EstDansEtat(ebCopieNonProprietaire) && FBaseXi->BaseTrans() == static_cast<IBaseTrans*>(this))
    TSetupBaseXi::SetBaseTrans(FBaseXi, nullptr);
}

bool TNetBaseTrans::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // The cast goes through IBaseTrans so that the pointer handed out is that interface's own
  // IInterface part. The reference is counted for the caller.
  if (iid == IBaseTrans::IID) {
    *obj = static_cast<IInterface*>(static_cast<IBaseTrans*>(this));
    (*obj)->_AddRef();
    return true;
  }
  return TNetBase::ObtenirInterface(iid, obj);
}

TNetBaseTrans::TFonctionModeCommit TNetBaseTrans::DefinirFonctionModeCommit(TFonctionModeCommit AFonction) {
  TFonctionModeCommit ancienne = GFonctionModeCommit;
  GFonctionModeCommit = AFonction ? AFonction : &ModeCommitParDefaut;
  return ancienne;
}

// Creating the object is enough to open the level: the constructor of TNetTransaction makes itself
// the base's current transaction.
TNetTransaction* TNetBaseTrans::InstancierTransaction(bool APourSimulation) {
  return Creer<TNetTransaction>(this, APourSimulation);
}

IPtr<ITransactionBase> TNetBaseTrans::CreerTransaction(bool APourSimulation) {
  IPtr<ITransactionBase> transaction(InstancierTransaction(APourSimulation));
  std::vector<UniqueObjet<TInfosTransactionSupplementaire>> infos;
  // Attached once the level is open. Annuler runs it after the rollback of the in-memory tables,
  // and Commit after their commit.
  infos.emplace_back(Creer<TInfosRollbackParametresBase>(this));
  transaction->AddInfos(std::move(infos));
  return transaction;
}

bool TNetBaseTrans::EnSimulation() {
  // Looking at the innermost level is enough, since a level opened inside a simulation becomes one
  // itself in its constructor.
  return TNetBase::EnSimulation() || (FTransactionCourante && FTransactionCourante->GetPourSimulation());
}

void TNetBaseTrans::RollbackSiSimulation() {
  // The base may be in simulation with no level open, hence the second test. One level is rolled
  // back per call: with two nested simulations, the outer one is still open afterwards.
  if (EnSimulation() && FTransactionCourante) {
    IPtr<ITransactionBase> courante = FTransactionCourante;
    courante->Rollback();
  }
}

void TNetBaseTrans::GestionCommande(TCommandeModification* ACommandeModification, bool AForcerEcriture) {
  if (!ACommandeModification) return;
  if (FTransactionCourante) {
    // AForcerEcriture has no effect here: the command waits in the transaction, whose outermost
    // commit calls CommitCommandes without forcing.
    FTransactionCourante->AddCommandes({ACommandeModification});
    return;
  }
  std::vector<TCommandeModification*> commandes{ACommandeModification};
  CommitCommandes(commandes, true, AForcerEcriture);
}

void TNetBaseTrans::EcrireJournalOuArreter(const std::function<void()>& AEcrire,
                                           const std::function<void()>& AReessayer) {
  // An exception raised inside one of these handlers leaves the function; the handlers beside it
  // do not see it. Those of the retry therefore need the inner try below.
  try {
    AEcrire();
  } catch (const EExceptionEcritureCommande&) {
    throw EExceptionArretServeurNecessaire(NouvelleErreur(MsgEExceptionEcritureCommande));
  } catch (const EExceptionEcritureFichier& e) {
    const std::string message = e.Message().empty() ? std::string(MsgErreurEcritureArticleCS) : e.Message();
    JournaliserAnomalie(MsgErreurEcritureArticleCS, message);
    // With no retry the caller gets the original file error, not a server stop.
    // JournaliserCommandes relies on this when its second attempt fails: the error comes back to
    // the outer call, which turns it into the stop.
    if (!AReessayer) throw;
    try {
      if (FNetFichierCommandes) FNetFichierCommandes->VerifierValiditeFichierOuvert(true);
      AReessayer();
    } catch (const std::exception&) {
      throw EExceptionArretServeurNecessaire(NouvelleErreur(MsgTentativeReconnexionEnEchec));
    }
  } catch (const EExceptionArretServeurNecessaire&) {
    // A stop already decided keeps its own message instead of taking the general one of the next
    // handler.
    throw;
  } catch (const std::exception&) {
    throw EExceptionArretServeurNecessaire(NouvelleErreur(MsgExceptionInattendueCommit));
  }
}

void TNetBaseTrans::JournaliserCommandes(std::vector<TCommandeModification*>& ACommandes, bool ATentativeReconnexion,
                                         bool AForcerEcriture) {
  // Left empty, this function tells EcrireJournalOuArreter that no second attempt is allowed.
  std::function<void()> reessayer;
  // The second attempt keeps the forcing: a forced write must not turn into a notification.
  if (ATentativeReconnexion)
    reessayer = [&] {
      // The nested commit takes the list over, so it journals, announces and frees the commands
      // itself, and the outer CommitCommandes then finds an empty list. Nothing is announced or
      // freed twice, even if this attempt raises. Passing false limits the retries to one.
      CommitCommandes(ACommandes, false, AForcerEcriture);
      ACommandes.clear();
    };
  EcrireJournalOuArreter(
      [&] {
        // A command file that is gone counts as a file error. It is noted as an anomaly, and a
        // retry that still finds no file ends in a server stop.
        if (!FNetFichierCommandes) throw EExceptionEcritureFichier(NouvelleErreur(MsgErreurEcritureArticleCS));
        IPtr<IErreur> erreur;
        FNetFichierCommandes->EcrireCommandes(ACommandes, erreur);
        // A command that could not be written leaves the journal incomplete, as an exception would.
        if (erreur) throw EExceptionEcritureCommande(erreur);
      },
      reessayer);
}

void TNetBaseTrans::EcrireJournalDiffere() {
  if (!FNetFichierCommandes || !FNetFichierCommandes->AjoutsEnAttente()) return;
  // The same append serves as first attempt and as retry. Unlike the retry of JournaliserCommandes
  // it announces nothing.
  const auto ecrire = [this] { FNetFichierCommandes->EcrireAjoutsEnAttente(); };
  EcrireJournalOuArreter(ecrire, ecrire);
}

void TNetBaseTrans::CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool ATentativeReconnexion,
                                    bool AForcerEcriture) {
  // The commands move to a local list first, so the caller's list is empty on return, even after
  // an exception, and cannot free them again.
  std::vector<TCommandeModification*> commandes = std::move(ACommandes);
  ACommandes.clear();
  // Declared after the list it refers to, so it is destroyed before it. It frees the remaining
  // commands on each way out, exceptions included.
  TLiberationCommandes liberation{commandes};
  if (commandes.empty()) return;
  for (TCommandeModification* commande : commandes) Reprendre(commande);
  IControleBase* controle = GetControleBase();
  // Three cases follow. Saving on: journal, then announce. Saving off but forced: journal only.
  // Saving off and not forced: the commands are just freed. Without a control object saving counts
  // as off.
  const bool sauver = controle && controle->GetSauverModifications();
  const bool forcee = AForcerEcriture && !sauver;
  if (sauver || forcee) JournaliserCommandes(commandes, ATentativeReconnexion, AForcerEcriture);
  // Announced only once journalled by the normal path: a forced write is not announced, and with
  // saving off nothing is written or announced.
  if (!sauver || !FNotifiantReseau) return;
  // Each command the notifier receives is its own from then on.
  for (TCommandeModification*& commande : commandes) {
    // The slot is emptied before the call, so if the notifier raises, the guard frees the commands
    // not yet handed over and leaves this one alone.
    TCommandeModification* envoyee = std::exchange(commande, nullptr);
    FNotifiantReseau->AjouterCommandeModif(envoyee);
  }
}

bool TNetBaseTrans::NetModifierAutorise() {
  return !EnSimulation() && GFonctionModeCommit() == 0 && !EstDansEtat(enEnEcriture) && !EstDansEtat(ebEnChargement) &&
         GetEstChargee();
}

void TNetBaseTrans::EnregistrerBase(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  std::string message;
  // A disk that is not ready raises an exception, while AErreur carries what EcrireBase reports.
  // Callers have to handle both.
  if (!TDisqueInfos::LeDisqueEstPret(FNomBase, &message, false))
    throw EExceptionEcritureDisqueNonPret(NouvelleErreur(message));
  EcrireBase(nullptr, nullptr, nullptr, AErreur);
}

bool TNetBaseTrans::Ecrire(IBinaryFormatter* AFormatter, const void* ABuffer, int32_t ASize) {
  // A short write is a failure: 7 octets written out of 10 raise. The function answers true or
  // raises, never false.
  if (!AFormatter || AFormatter->WriteBuffer(ABuffer, ASize) < ASize)
    throw EExceptionEcritureFichier(NouvelleErreur(MsgErreurEcriture));
  return true;
}

TPublisherBaseXi* TNetBaseTrans::Publisher() const { return FBaseXi ? &FBaseXi->Publisher() : nullptr; }

void TNetBaseTrans::AffecterBaseXi(TBaseXi* ABaseXi) {
  const bool proprietaire = !EstDansEtat(ebCopieNonProprietaire);
  // The old tables are detached while FBaseXi still names them, before the parent's method runs.
  // Giving the same tables again skips this step.
  if (proprietaire && FBaseXi && FBaseXi != ABaseXi && FBaseXi->BaseTrans() == static_cast<IBaseTrans*>(this))
    TSetupBaseXi::SetBaseTrans(FBaseXi, nullptr);
  TNetBase::AffecterBaseXi(ABaseXi);
  if (proprietaire && ABaseXi) TSetupBaseXi::SetBaseTrans(ABaseXi, this);
}

void TNetBaseTrans::FaireAvantLectureBase(IPtr<IErreur>& AErreur) {
  if (TPublisherBaseXi* publisher = Publisher()) publisher->ViderAbonnes();
  TNetBase::FaireAvantLectureBase(AErreur);
}

void TNetBaseTrans::NotifierDestructionNetFichier(TNetFichier* ANetFichier) {
  // The pointer is not owned and would dangle. Once it is null, JournaliserCommandes raises a file
  // error and EcrireJournalDiffere does nothing.
  if (ANetFichier == FNetFichierCommandes) FNetFichierCommandes = nullptr;
  TNetBase::NotifierDestructionNetFichier(ANetFichier);
}

void TNetBaseTrans::TerminerTraitementServeur() {
  while (FTransactionCourante) {
    IPtr<ITransactionBase> courante = FTransactionCourante;
    try {
      // TNetTransaction leaves the stack even when its rollback raises. The handler therefore
      // compares before dropping the level, or it would skip the mother without rolling her back.
      courante->Rollback();
    } catch (...) {
      // A level that cannot roll back is dropped so that the loop ends; the flush still runs.
      if (FTransactionCourante == courante) FTransactionCourante = courante->GetTransactionMere();
    }
  }
  // The treatment's commits reach the journal before any of them is announced.
  try {
    EcrireJournalDiffere();
  } catch (const std::exception& e) {
    // The exception goes on to the caller and the parent's end of treatment is not run.
    AbandonnerTraitementServeur(e.what());
    throw;
  }
  TNetBase::TerminerTraitementServeur();
}

// ---------------------------------------------------------------------------------------------------
// TNetTransaction

TNetTransaction::TNetTransaction(TNetBaseTrans* ABase, bool APourSimulation)
    : TObjetInterfacable(true), FNetBase(ABase), FPourSimulation(APourSimulation) {
  // The in-memory level first: when it cannot be opened nothing has changed on the base yet.
  if (FNetBase->BaseXi()) FTransactionBaseXi = TSetupBaseXi::InitTransaction(FNetBase->BaseXi());
  // Read before this level becomes current, or the transaction would be its own mother.
  FTransactionMere = FNetBase->TransactionCourante();
  if (FTransactionMere && FTransactionMere->GetPourSimulation()) FPourSimulation = true;
  // The base now holds a reference. Releasing the caller's pointer does not end the level; Commit
  // or Rollback does.
  FNetBase->SetTransactionCourante(this);
  // Each simulation level takes the lock once and Depiler gives it back once, so nested
  // simulations stay balanced.
  if (FPourSimulation) FNetBase->VerrouillerServicesLocaux();
}

TNetTransaction::~TNetTransaction() {
  // Matters for a level that never ended. Its supplementary infos are destroyed without their
  // Rollback being called.
  FTransactionBaseXi.Abandonner();
  for (TCommandeModification* commande : FCommandesAPropager) commande->Free();
  FCommandesAPropager.clear();
  FInfosTransactionSupplementaire.clear();
}

bool TNetTransaction::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITransactionBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TNetTransaction::VerifierImbrication() {
  if (FTerminee) throw Exception(MsgGestionOubliFinTransaction);
  if (FNetBase->TransactionCourante() == static_cast<ITransactionBase*>(this)) return;
  IPtr<ITransactionBase> garde(this);
  // Each inner level is rolled back while it is the innermost, so it passes its own check and pops
  // itself. If A holds B and B holds C, A.Commit() rolls back C, B, then A, and raises: nothing is
  // committed.
  while (ITransactionBase* courante = FNetBase->TransactionCourante()) {
    if (courante == static_cast<ITransactionBase*>(this)) break;
    IPtr<ITransactionBase> interieure(courante);
    interieure->Rollback();
  }
  Annuler();
  throw Exception(MsgGestionOubliFinTransaction);
}

void TNetTransaction::Depiler() {
  FTerminee = true;
  // This may release the last counted reference to the transaction. Annuler and Commit declare
  // garde before fin, so the object outlives this method and FPourSimulation can still be read
  // below.
  if (FNetBase->TransactionCourante() == static_cast<ITransactionBase*>(this))
    FNetBase->SetTransactionCourante(FTransactionMere.get());
  if (FPourSimulation) FNetBase->DeverrouillerServicesLocaux();
}

void TNetTransaction::Annuler() {
  IPtr<ITransactionBase> garde(this);
  struct TFin {
    TNetTransaction* Transaction;
    ~TFin() { Transaction->Depiler(); }
  } fin{this};
  // The in-memory tables go back first, then the infos. If one of these raises, fin still pops the
  // level and the destructor frees the commands left in the list.
  FTransactionBaseXi.Rollback();
  for (auto& info : FInfosTransactionSupplementaire) info->Rollback(this, FNetBase);
  for (TCommandeModification* commande : FCommandesAPropager) commande->Free();
  FCommandesAPropager.clear();
}

void TNetTransaction::Rollback() {
  VerifierImbrication();
  Annuler();
}

void TNetTransaction::Commit() {
  // Checked before fin exists: when the check fails after Annuler, the level is already popped,
  // and a second Depiler would give the simulation lock back twice.
  VerifierImbrication();
  IPtr<ITransactionBase> garde(this);
  struct TFin {
    TNetTransaction* Transaction;
    ~TFin() { Transaction->Depiler(); }
  } fin{this};
  FTransactionBaseXi.Commit();
  for (auto& info : FInfosTransactionSupplementaire) info->Commit();
  if (FCommandesAPropager.empty()) return;
  // Moved out before being handed on, so this level's destructor cannot free commands that now
  // belong to the mother or to CommitCommandes.
  std::vector<TCommandeModification*> commandes = std::move(FCommandesAPropager);
  FCommandesAPropager.clear();
  // The mother adds them after her own, which keeps the order in which they were made. On the
  // outermost level the in-memory tables are already committed when the journal is written.
  if (FTransactionMere)
    FTransactionMere->AddCommandes(commandes);
  else
    FNetBase->CommitCommandes(commandes, true, false);
}

// The new level's mother is the base's current transaction, whichever object this is called on.
// Passing false does not leave a simulation, since the constructor inherits it.
IPtr<ITransactionBase> TNetTransaction::CreerSousTransaction() { return FNetBase->CreerTransaction(false); }

void TNetTransaction::AddInfos(std::vector<UniqueObjet<TInfosTransactionSupplementaire>> AInfos) {
  // The order of addition is the order in which Commit and Rollback later run the infos.
  for (auto& info : AInfos) FInfosTransactionSupplementaire.push_back(std::move(info));
}

TInfosTransactionSupplementaire* TNetTransaction::GetInfos(const std::string& ANom) {
  // The first info of that name wins. The transaction keeps ownership of the pointer returned.
  for (auto& info : FInfosTransactionSupplementaire)
    if (info->Nom() == ANom) return info.get();
  return nullptr;
}

void TNetTransaction::AddCommandes(const std::vector<TCommandeModification*>& ACommandes) {
  for (TCommandeModification* commande : ACommandes) {
    if (!commande) continue;
    Reprendre(commande);
    FCommandesAPropager.push_back(commande);
  }
}

// ---------------------------------------------------------------------------------------------------
// TNetBaseMonoFichier

TNetBaseMonoFichier::TNetBaseMonoFichier(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                         TBinaryFormatterClass AFormatterClass,
                                         IPersonnalisationNetBase* APersonnalisationNetBase,
                                         TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                         TNetControleBaseClass ANetControleBaseClass,
                                         TSessionDeTravailClass ASessionDeTravailClass)
    : TNetBaseTrans(AIBase, ABaseXi, AEtatsBase, AFormatterClass, APersonnalisationNetBase,
                    AGestionnaireEvenementsExterne, ANetControleBaseClass, ASessionDeTravailClass) {
  // The control file is also the command file, so the journal of this base is appended to it.
  FNetFichierCommandes = FDelegueControleBase;
}

std::string TNetBaseMonoFichier::GetSuffixe() const {
  return FDelegueControleBase ? FDelegueControleBase->GetSuffixe() : std::string();
}

TNetXi* TNetBaseMonoFichier::AjouterNetXiMF(TNetXiClass AClasseNetXi, const TClasse& AClasseTableXi,
                                            const std::string& ANomNetXi) {
  return AjouterNetXi(AClasseNetXi, AClasseTableXi, ANomNetXi, GetSuffixe());
}

TNetXi* TNetBaseMonoFichier::AjouterNetXiMF(TNetXiClass AClasseNetXi, const TClasse* AClasseTableXi,
                                            const std::string& ANomNetXi) {
  return AjouterNetXi(AClasseNetXi, AClasseTableXi, ANomNetXi, GetSuffixe());
}

void TNetBaseMonoFichier::DeclarerNetDonneeParametresBase(TCustomNetDonnee* ANetDonnee) {
  AjouterNetDonneeAuFichier(GetSuffixe(), ANetDonnee);
}

void TNetBaseMonoFichier::CopierProduitLu(TNetBase* ASource) {
  TNetBaseTrans::CopierProduitLu(ASource);
  auto* source = ConversionDynamique<TNetBaseMonoFichier>(ASource);
  // Done after the parent's copy, and only when the source is a single-file base too. The tables
  // are declared under this suffix, so both bases must name the file alike.
  if (source && FDelegueControleBase && source->GetSuffixe() != GetSuffixe())
    FDelegueControleBase->SetSuffixe(source->GetSuffixe());
}

}  // namespace nv
