// Transactions of the network base and the base kept in a single file.
//
// `TNetBaseTrans` opens nested network transactions (`TNetTransaction`), each wrapping one level of
// the in-memory tables; the modification commands made inside a transaction wait in it, move to the
// enclosing transaction on commit, and on the outermost commit are appended to the journal of the
// command file and then handed to the network notifier. During a server treatment the commits' blocks
// wait in the command file (net_fichier.h) and go to the journal in one append at the end of the
// treatment, before anything is announced or flushed; a journal that cannot take them ends the
// treatment without announcing anything, closes the base and stops the server. A simulation never reaches the
// persistence side: it locks the local services for its life and is rolled back at the end of the treatment.
// `TNetBaseMonoFichier` keeps every datum and the journal in the control file.
//
// Ownership: a transaction is counted (freed at its last release); the base holds the innermost one,
// each transaction holds its mother. A transaction owns its queued commands until they are committed
// (the notifier then takes them; commands that are neither journalled nor notified are freed).
// Threads: the base's thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kernel/base_xi.h"
#include "kernel/net_base.h"
#include "kernel/objets_transactionnels.h"

namespace nv {

class TCommandeModification;
class TNetTransaction;
class TPublisherBaseXi;

inline constexpr const char* MsgGestionOubliFinTransaction = "GestionOubliFinTransaction";
inline constexpr const char* MsgEExceptionEcritureCommande = "EExceptionEcritureCommande";
inline constexpr const char* MsgTentativeReconnexionEnEchec = "TentativeReconnexion en échec";
inline constexpr const char* MsgExceptionInattendueCommit = "Exception inattendue sur CommitCommandes";
inline constexpr const char* MsgErreurEcriture = "Erreur d'écriture";
inline constexpr const char* MsgErreurEcritureArticleCS = "Erreur écriture article mode client/serveur";

class TNetBaseTrans : public TNetBase, public virtual IBaseTrans {
  NV_CLASSE(TNetBaseTrans, TNetBase)
 public:
  using TNetBase::TNetBase;
  ~TNetBaseTrans() override;

  // A new level (TNetTransaction, or the class InstancierTransaction gives) with the rollback of the
  // base's parameters.
  IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) override;
  IPtr<ITransactionBase> CreerTransactionSimulation() { return CreerTransaction(true); }
  ITransactionBase* TransactionCourante() const { return FTransactionCourante.get(); }
  void SetTransactionCourante(ITransactionBase* ATransaction) { FTransactionCourante = ATransaction; }
  bool EnTransaction() override { return FTransactionCourante != nullptr; }
  bool EnSimulation() override;
  void RollbackSiSimulation();

  // Inside a transaction the command joins it (the transaction takes it over); outside it is
  // committed at once.
  void GestionCommande(TCommandeModification* ACommandeModification, bool AForcerEcriture);
  // Journals then notifies the commands; the list is taken over (see the top of this file).
  void CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool ATentativeReconnexion,
                       bool AForcerEcriture);
  // True only outside a simulation, with the application's commit mode 0, neither writing nor loading,
  // and the base loaded.
  bool NetModifierAutorise();
  // The application's commit mode, as the application gives it (0 until it does). Answers the
  // former function; nil restores the default.
  using TFonctionModeCommit = int32_t (*)();
  static TFonctionModeCommit DefinirFonctionModeCommit(TFonctionModeCommit AFonction);
  void EnregistrerBase(IPtr<IErreur>& AErreur);
  static bool Ecrire(IBinaryFormatter* AFormatter, const void* ABuffer, int32_t ASize);
  TPublisherBaseXi* Publisher() const;
  TNetFichier* NetFichierCommandes() const { return FNetFichierCommandes; }

  void AffecterBaseXi(TBaseXi* ABaseXi) override;
  void FaireAvantLectureBase(IPtr<IErreur>& AErreur) override;
  void NotifierDestructionNetFichier(TNetFichier* ANetFichier) override;
  // Rolls back the levels left open, appends the treatment's commits to the journal, then ends the
  // treatment (see the top of this file).
  void TerminerTraitementServeur() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // The transaction object of a new level; a base whose levels do more at their end gives its own
  // subclass of TNetTransaction.
  virtual TNetTransaction* InstancierTransaction(bool APourSimulation);
  // Appends the commands to the journal, with the failure handling of CommitCommandes.
  void JournaliserCommandes(std::vector<TCommandeModification*>& ACommandes, bool ATentativeReconnexion,
                            bool AForcerEcriture);
  // Appends the blocks the command file deferred during the treatment, with the same failure handling.
  void EcrireJournalDiffere();
  // Runs AEcrire, an append to the journal, as a commit does: a command that could not be written
  // stops the server (EExceptionArretServeurNecessaire); a file error is journalled as an anomaly, then
  // raised again when AReessayer is empty, else the file is checked (reopened when its handle went bad)
  // and AReessayer makes one more attempt, whose failure stops the server.
  void EcrireJournalOuArreter(const std::function<void()>& AEcrire, const std::function<void()>& AReessayer);

  TNetFichier* FNetFichierCommandes = nullptr;  // not owned
  IPtr<ITransactionBase> FTransactionCourante;
};

class TNetTransaction : public TObjetInterfacable, public virtual ITransactionBase {
  NV_CLASSE(TNetTransaction, TObjetInterfacable)
 public:
  TNetTransaction(TNetBaseTrans* ABase, bool APourSimulation);
  ~TNetTransaction() override;

  void Rollback() override;
  void Commit() override;
  IPtr<ITransactionBase> CreerSousTransaction() override;
  void AddInfos(std::vector<UniqueObjet<TInfosTransactionSupplementaire>> AInfos) override;
  TInfosTransactionSupplementaire* GetInfos(const std::string& ANom) override;
  void AddCommandes(const std::vector<TCommandeModification*>& ACommandes) override;
  IPtr<ITransactionBase> GetTransactionMere() override { return FTransactionMere; }
  // The commands waiting for the commit of this transaction, in order.
  const std::vector<TCommandeModification*>& CommandesAPropager() const;
  bool GetPourSimulation() override { return FPourSimulation; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // Raises "GestionOubliFinTransaction" after rolling back the inner levels and this one when this
  // transaction is not the innermost; raises at once when it has ended already.
  void VerifierImbrication();
  // Rolls this level back without the nesting check.
  void Annuler();
  // The level ends: the mother becomes current, a simulation gives its lock back.
  void Depiler();

  TNetBaseTrans* FNetBase;  // not owned
  IPtr<ITransactionBase> FTransactionMere;
  TypeTransactionBaseXi FTransactionBaseXi;
  std::vector<TCommandeModification*> FCommandesAPropager;  // owned until committed
  std::vector<UniqueObjet<TInfosTransactionSupplementaire>> FInfosTransactionSupplementaire;
  bool FPourSimulation;
  bool FTerminee = false;
};

class TNetBaseMonoFichier : public TNetBaseTrans {
  NV_CLASSE(TNetBaseMonoFichier, TNetBaseTrans)
 public:
  TNetBaseMonoFichier(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                      TBinaryFormatterClass AFormatterClass, IPersonnalisationNetBase* APersonnalisationNetBase,
                      TMulticastEventsManager* AGestionnaireEvenementsExterne,
                      TNetControleBaseClass ANetControleBaseClass = nullptr,
                      TSessionDeTravailClass ASessionDeTravailClass = nullptr);

  std::string GetSuffixe() const;
  TNetXi* AjouterNetXiMF(TNetXiClass AClasseNetXi, const TClasse& AClasseTableXi, const std::string& ANomNetXi);
  // The same without in-memory table (nil class): the stored articles are converted, none is created.
  TNetXi* AjouterNetXiMF(TNetXiClass AClasseNetXi, const TClasse* AClasseTableXi, const std::string& ANomNetXi);
  void DeclarerNetDonneeParametresBase(TCustomNetDonnee* ANetDonnee);
  void CopierProduitLu(TNetBase* ASource) override;
};

}  // namespace nv
