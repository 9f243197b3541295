// The network base: one database as the server keeps it. It serves an in-memory base of tables
// (`TBaseXi`), stores it through named net data (net tables and the parameter datum), keeps those data
// in files (file 0 is always the control file), and holds the base's version, states, events, service
// proxy lists and the bracket of one server treatment. Loading, saving and transactions are added by
// the operations declared at the end of the class and by the transactional base (net_base_trans.h).
//
// Ownership: the base owns its files (which never own their data), its own events manager, its work
// session, its notifier, its verifier, its converters and its local and remote proxy lists. It never
// owns the base of tables (the list of open bases owns both and detaches the base of tables first) nor
// the external events manager. The net data are owned by whoever created them (the concrete base);
// the base only indexes them by name and keeps the tables in registration order.
// Threads: one thread uses a base; treatments are serialised by `FTraitementEnCours`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/associations.h"
#include "core/evenements.h"
#include "core/exceptions_serialisables.h"
#include "core/objet_interfacable.h"
#include "core/serialisation.h"
#include "core/tableaux_instances.h"
#include "core/type_info.h"
#include "core/type_version.h"
#include "kernel/fichiers_partages.h"

namespace nv {

class TBaseXi;
class TNetBase;
class TCustomNetDonnee;
class TCustomNetTable;
class TNetXi;
class TNetFichier;
class TNetControleBase;
class TNetSessionDeTravail;
class TNetNotifiantReseau;
class TVerificateurBase;
class TDictionnaireConvertisseurs;
class TListeProxiesServicesInvocables;
class TXiClientServeur_;
struct INetFichierParametres;
struct IControleBase;
struct ISessionDeTravail;
struct IListeNetFormatterClass;
struct INetTranslateurNomNetDonnee;
struct IProgression;
struct IGestionResultatVerrouillageFichier;
struct IParametrageCreationBase;
struct TNetFormatterClass;
class TInfosFichierEnregistrerSous;
class TCompresseurZip;

inline constexpr const char* MsgCopieNetBaseImpossible =
    "Copie de base impossible : la classe %s ne sait pas créer sa copie (instance de %s)";
inline constexpr const char* MsgErreurEcritureFichierFermetureBase = "Erreur écriture fichier : fermeture base";
inline constexpr const char* MsgFlushEnErreur = "Flush en erreur";
inline constexpr const char* MsgErreurEcritureFichierFlush = "Erreur écriture fichier : Flush";
inline constexpr const char* MsgChargementParametresUtilisateur = "Chargement des paramètres utilisateur";
inline constexpr const char* MsgEnregistrementParametresUtilisateurs = "Enregistrement des paramètres utilisateurs";

// --- states, events, options --------------------------------------------------------------------------

enum TypeEtatBase : uint8_t {
  ebEnChargement = 0,
  enEnEcriture = 1,
  ebEnCreation = 2,
  ebEnConversion = 3,
  ebIgnorerParametresUtilisateurs = 4,
  ebEnConversionGrilleHoraire = 5,
  ebEnFusion = 6,
  ebEnEnvoiPartiel = 7,
  ebCopieNonProprietaire = 8,
  ebCopiePourEnregistrerSous = 9,
  ebEnChargementDepuisStream = 10,
  ebIdentifiantBaseNul = 11,
  ebEcritureDansFichierBase = 12,
  ebBaseChargee = 13,
  ebEnEnregistrerSous = 14
};
// A 16-bit set: bit n for state n.
using TypeEtatsBase = TEnsemble<TypeEtatBase, 16>;

enum TypeEvenementNetBase : uint8_t {
  evt_NomBaseChange = 0,
  evt_ChargementBaseChange = 1,
  evt_ChargementBaseChangeZYV = 2,
  evt_FinLectureBase = 3,
  evt_FinLectureParametresUtilisateurs = 4,
  evt_DestructionBase = 5
};
// The open/close notification of an in-memory base, fired on the application's events manager.
struct TNotifOpenCloseBaseXi {
  using Signature = void(TBaseXi* ABaseXi, int32_t AEtape);
};
// The steps of that notification.
inline constexpr int32_t NotifAvantLectureBaseXi = 0;
inline constexpr int32_t NotifApresLectureBaseXi = 1;
inline constexpr int32_t NotifFermetureBaseXi = 2;
inline constexpr int32_t NotifBaseXiFermee = 3;

// The base's own event, fired through its events manager.
struct TEvenementNetBase {
  using Signature = void(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
};

using TModeOuvertureFichierDynArray = std::vector<TypeModeOuvertureFichier>;

enum TypeOptionVerrouillage : uint8_t { ov_PasControleBase = 0, ov_SeulementPasVerrouille = 1 };
using TypeOptionsVerrouillage = TEnsemble<TypeOptionVerrouillage, 2>;
enum TypeOptionChargement : uint8_t { ebChargementDepuisStream = 0 };
using TypeOptionsChargements = TEnsemble<TypeOptionChargement, 1>;
enum TypeOptionGestionInfosUtilisateurs : uint8_t { oguSansEcriture = 0, oguEcritureSiGere = 1, oguForcerEcriture = 2 };

// --- interfaces -----------------------------------------------------------------------------------------

// What a net datum reads of its base.
struct IInfosNetBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{C3A1E5D7-9B24-4F68-8D0E-6A2B4C8F1E39}");
  virtual TypeVersion GetVersionLue() = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual TypeVersion GetVersionEcriture() = 0;
  virtual TypeEtatsBase GetEtatsBase() = 0;
  virtual uint32_t GetRangBase() = 0;
};

// Who forces the files of the server's treatments to disk in their place (TNetBase::FSynchronisationDifferee).
class ISynchronisationDifferee {
 public:
  virtual ~ISynchronisationDifferee() = default;
  // Whether it takes the treatment now ending.
  virtual bool PrendFinTraitement() = 0;
  // Duplicates of the descriptors of the files the treatment wrote to, their appends written (emptied):
  // it closes each once synchronised.
  virtual void Synchroniser(std::vector<int>& ADescripteurs) = 0;
};

// The base as a place of server treatments.
struct IBaseDeDonnees : virtual IInterface {
  static constexpr TGUID IID = Guid("{5E8D2B61-7C4A-4B93-A1F0-2D6E9C3B7A45}");
  virtual bool EnSimulation() = 0;
  virtual bool EnTransaction() = 0;
  virtual bool CommencerTraitementServeur() = 0;
  virtual void TerminerTraitementServeur() = 0;
};

// The product's customisation of its bases (the base instantiator).
struct IPersonnalisationNetBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{45DFB8A5-6756-4C53-9ECA-E6CB874A16B4}");
  // After every opening, not when loading from a stream: the product installs the local proxies.
  virtual void DefinirProxiesServicesLocaux(TNetBase* ANetBase) = 0;
  virtual void FaireApresLectureDepuisStream(TNetBase* ANetBase) = 0;
  virtual void FaireAvantFermetureBase(TNetBase* ANetBase) = 0;
  // The product's formatter list; nil when it has none.
  virtual IPtr<IListeNetFormatterClass> GetListeNetFormatterClass() = 0;
};

// The compaction service that converts a base file whose journal another version wrote (used after a
// failed journal replay); the application gives the implementation.
struct ICompactageNetBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{A6008EB0-EE06-45D2-81F9-82B29ADEDB32}");
  // Converts the base file through the first converter library that handles AVersion; true when the
  // file was converted and rewritten. Raises `EExceptionAbandonLecture` when no library handles the
  // version (cause `CommandeSurConversion`) or when the conversion fails (cause `ErreurInconnue`).
  virtual bool CompacterFichierBase(const std::string& AFichier, bool AFlag, IProgression* AProgression,
                                    const TypeVersion& AVersion) = 0;
};

// The product that wrote a base.
NV_ENUM_NON_SCOPEE(TypeProduitNorvane, uint8_t, PNV_NONASSIGNE = 0, PNV_DRAVON = 1, PNV_ZYV = 2, PNV_TAMBRIX = 3,
                   PNV_QV = 4, PNV_BASEUTILISATEUR = 5, PNV_TEST = 6, PNV_OUTIL = 7)

// Class references that construct (the virtual constructors of the classes they stand for).
// The control file of a kind of base; nil: a plain TNetControleBase.
using TNetControleBaseClass = TNetControleBase* (*)(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass);
// The work session; nil: TNetSessionDeTravail.
using TSessionDeTravailClass = TNetSessionDeTravail* (*)(TMulticastEventsManager* AGestionnaireEvenements,
                                                         IControleBase* AControleBase, IInterface* AConteneur);
// A net table over a table of the in-memory base.
using TNetXiClass = TNetXi* (*)(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                                const std::string& ANomTable);

// --- the network base -----------------------------------------------------------------------------------

class TNetBase : public TObjetInterfacable, public virtual IInfosNetBase, public virtual IBaseDeDonnees {
  NV_CLASSE(TNetBase, TObjetInterfacable)
 public:
  TNetBase(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TBinaryFormatterClass AFormatterClass,
           IPersonnalisationNetBase* APersonnalisationNetBase, TMulticastEventsManager* AGestionnaireEvenementsExterne,
           TNetControleBaseClass ANetControleBaseClass = nullptr,
           TSessionDeTravailClass ASessionDeTravailClass = nullptr);
  ~TNetBase() override;

  // A new base of the same class, rank, control-file class, external manager, formatter class and
  // in-memory base, in the state {ebCopieNonProprietaire}, without customisation; it has the same
  // locking handler and formatter list and copies this base's version, product and table information.
  virtual TNetBase* CreateCopie();
  // The constructor of this class (C++ has no virtual constructors): every class of base that can be
  // copied overrides it with its own construction; CreateCopie refuses a result of another class.
  virtual TNetBase* NouvelleInstance(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                     TBinaryFormatterClass AFormatterClass,
                                     IPersonnalisationNetBase* APersonnalisationNetBase,
                                     TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                     TNetControleBaseClass ANetControleBaseClass,
                                     TSessionDeTravailClass ASessionDeTravailClass);
  void CopierDepuisNetBase(TNetBase* ANetBaseSource);
  void SauverInfos(TAssociationStringObject* AInfos);
  void RestaurerInfos(TAssociationStringObject* AInfos);
  void AffecterListeNetFormatterClass(IListeNetFormatterClass* AListe);
  IListeNetFormatterClass* ListeNetFormatterClass() const { return FListeNetFormatterClass.get(); }
  void CreerNotifiantReseau(int32_t aSeuil, int32_t aNbNotifications, int32_t aAutorisationsSpeciales);
  TNetNotifiantReseau* NotifiantReseau() const { return FNotifiantReseau; }
  void SetBaseXi(TBaseXi* ABaseXi);
  TBaseXi* BaseXi() const { return FBaseXi; }

  // --- registration of the net data (by the concrete bases in InstancierNetDonnees) ---
  // Nil class: nil. Otherwise the net table over the in-memory table of class AClasseTableXi, given the
  // base's converters and added to the file of suffix ASuffixe. A nil table class gives a net table
  // without in-memory table: its stored articles are converted but create no article.
  TNetXi* AjouterNetXi(TNetXiClass AClasseNetXi, const TClasse* AClasseTableXi, const std::string& ANomNetXi,
                       const std::string& ASuffixe);
  TNetXi* AjouterNetXi(TNetXiClass AClasseNetXi, const TClasse& AClasseTableXi, const std::string& ANomNetXi,
                       const std::string& ASuffixe) {
    return AjouterNetXi(AClasseNetXi, &AClasseTableXi, ANomNetXi, ASuffixe);
  }
  void AjouterNetDonneeAuFichier(const std::string& ASuffixe, TCustomNetDonnee* ANetDonnee);

  // --- lookups ---
  TCustomNetDonnee* NetDonneeParNom(const std::string& ANom);
  TNetXi* NetXiParNomDonnee(const std::string& ANom);
  TNetFichier* NetFichierParSuffixe(const std::string& ASuffixe);
  TNetFichier* NetFichierDeRang(int32_t AIndice) const;
  int32_t IndiceNetFichier(TNetFichier* ANetFichier) const;
  int32_t IndiceNetTable(TCustomNetTable* ANetTable) const;
  TCustomNetTable* NetXiDeRang(int32_t AIndice) const;
  int32_t GetNbNetFichiers() const;
  int32_t GetNbNetDonnees() const;
  int32_t GetNbNetTables() const { return FNbNetTables; }
  int32_t GetNbFichiersManquants();
  // A new association (owned by the caller) from each table's name to its number of articles.
  TAssociationStringCardinal* GetNombreArticlesParTable();
  int64_t GetTailleBase();
  // Virtual so that a base standing in for another in a test can answer without a work session.
  virtual bool GetEstModifiee();
  std::string GetIdentifiantBase() const;
  TNetControleBase* ControleBase() const { return FDelegueControleBase; }
  TNetFichier* FichierControle() const;

  // --- states ---
  TypeEtatsBase GetEtatsBase() override { return FEtatsBase; }
  bool EstDansEtat(TypeEtatBase AEtat) const { return FEtatsBase.Contient(AEtat); }
  void ActiverEtatBase(TypeEtatBase AEtatBase);
  void DesactiverEtatBase(TypeEtatBase AEtatBase);

  // --- versions ---
  TypeVersion GetVersion() override { return FVersion; }
  TypeVersion GetVersionLue() override { return FVersionLue; }
  void SetVersion(const TypeVersion& AVersion, bool AEstVersionLue);
  uint32_t GetRangBase() override { return FRangBase; }
  TypeProduitNorvane ProduitLu() const { return FProduitLu; }
  void SetProduitLu(TypeProduitNorvane AProduit) { FProduitLu = AProduit; }
  TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs; }
  // The name translator of the file being read; nil otherwise.
  void SetTranslateurNomNetDonnee(INetTranslateurNomNetDonnee* ATranslateur) {
    FTranslateurNomNetDonnee = ATranslateur;
  }

  // --- files ---
  TypeModeOuvertureFichier ModeOuvertureFichier() const { return FModeOuvertureFichier; }
  void SetModeOuvertureFichier(TypeModeOuvertureFichier AMode) { FModeOuvertureFichier = AMode; }
  TBinaryFormatterClass FormatterClass() const { return FFormatterClass; }
  IContexteSerialisation* ContexteSerialisation();
  void FermerFichiers();
  bool VerifierValiditeFichiersOuverts(bool ATentativeCorrection);
  std::string GetNomBase() const { return FNomBase; }

  // --- opening and closing ---
  void GererArticlesInitiaux(bool AChercherSeulement);
  void ConfigurationSurCreationBase();
  void RestaurerArticlesCourants(int32_t AXiDbgDeltaProfondeur = 0);

  // --- proxies ---
  void SetProxiesServicesLocaux(TListeProxiesServicesInvocables* AListe);
  void SetProxiesServicesDistants(TListeProxiesServicesInvocables* AListe);
  TListeProxiesServicesInvocables* ProxiesServicesLocaux() const { return FProxiesServicesLocaux; }
  TListeProxiesServicesInvocables* ProxiesServicesDistants() const { return FProxiesServicesDistants; }
  TListeProxiesServicesInvocables* ProxiesServicesPersistance() const { return FProxiesServicesPersistance; }
  void VerrouillerServicesLocaux();
  void DeverrouillerServicesLocaux();
  uint32_t VerrousServicesLocaux() const { return FVerrousServicesLocaux; }

  // --- events, session, verifier, helpers given by the application ---
  TMulticastEventsManager* GestionnaireEvenements() const { return FGestionnaireEvenements; }
  TMulticastEventsManager* GestionnaireEvenementsExterne() const { return FGestionnaireEvenementsExterne; }
  void DeclencherEvenement(TypeEvenementNetBase AEvenement);
  // The open/close notification with that step, when there is an in-memory base and an external manager.
  void DeclencherNotifOpenClose(int32_t AEtape);
  ISessionDeTravail* SessionDeTravail();
  TNetSessionDeTravail* DelegueSessionDeTravail();
  IControleBase* GetControleBase();
  void SetDelegueVerifiable(TVerificateurBase* AValeur);
  TVerificateurBase* Verifiable() const { return FVerifiable; }
  void SetGestionnaireResultatVerrouillageFichiers(IGestionResultatVerrouillageFichier* AGestionnaire);
  IGestionResultatVerrouillageFichier* GestionnaireResultatVerrouillageFichiers() const {
    return FGestionnaireResultatVerrouillageFichiers.get();
  }
  void SetCompactageBase(ICompactageNetBase* ACompactage);
  ICompactageNetBase* CompactageBase() const { return FCompactageBase.get(); }
  IPersonnalisationNetBase* PersonnalisationNetBase() const { return FPersonnalisationNetBase.get(); }
  bool TraitementEnCours() const { return FTraitementEnCours; }

  // --- user files ---
  void ChargerInfosUtilisateurDepuisFichier(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                            IProgression* AProgression);
  void CopierInfosUtilisateurEnMemoireSous(const std::string& ANomFichierConfig, IProgression* AProgression);
  void SauvegarderInfosUtilisateurDansFichier(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                              IProgression* AProgression);

  // --- virtual operations, in the order the base class gives them ---
  virtual bool GetEstChargee();
  virtual void AffecterBaseXi(TBaseXi* ABaseXi);
  virtual void FaireAvantLectureBase(IPtr<IErreur>& AErreur);
  virtual void FaireApresLectureBase(IProgression* AProgression, IPtr<IErreur>& AErreur);
  virtual void FaireApresEnregistrerSous(const std::string& AAncienNom, IProgression* AProgression);
  virtual void InstancierNetDonnees();
  virtual void InstancierNetDonneeParametresBase();
  virtual void FaireApresInstanciation();
  virtual void CopierProduitLu(TNetBase* ASource);
  virtual bool GestionInfosUtilisateurs(bool AEnLecture);
  virtual void FaireApresChangementVersion(const TypeVersion& AVersion);
  virtual void ReInitialiserBaseChargee();
  virtual TypeVersion GetVersionEcriture() override;
  virtual void OuvrirBase();
  virtual void FermerBase();
  virtual void SauverArticlesCourants();
  virtual std::string GetNomFichierInfosUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur);
  virtual std::string GetNomFichierImpressionUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur);
  virtual void InitialiserInfosUtilisateur(IPtr<IErreur>& AErreur);
  virtual void LireInfosUtilisateur(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
  virtual void EcrireInfosUtilisateur(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
  virtual void FaireApresChargementUtilisateur(IPtr<IErreur>& AErreur);
  virtual void FermerBaseAvecGestionParamUser(bool AEcrireParametresUtilisateur, uint8_t AGenreUtilisateur,
                                              uint32_t AIdentUtilisateur, IProgression* AProgression);
  virtual bool SetNomBase(const std::string& ANomBase);
  virtual void NotifierDestructionNetFichier(TNetFichier* ANetFichier);
  bool EnSimulation() override;
  bool EnTransaction() override { return false; }
  bool CommencerTraitementServeur() override;
  // Ends the treatment: the notifier sends what it queued, then every file written to is forced to
  // disk (or handed to FSynchronisationDifferee, its appends written); a refused flush closes the base
  // and its files and stops the server.
  void TerminerTraitementServeur() override;
  // Who forces the files of a treatment to disk in its place, on a thread of its own (not owned): the
  // server serving the base sets it, and unsets it when it lets the base go. None, or one that does not
  // take the treatment ending, and the treatment forces its files itself.
  ISynchronisationDifferee* FSynchronisationDifferee = nullptr;
  // What a refused flush does, for a synchronisation handed over that failed: the event journalled, the
  // base closed and its files released.
  void SynchronisationDiffereeRefusee();

  // --- loading and saving ---
  // Loading and creating (net_base_chargement.cpp). The locking handler given to an operation is
  // used when not nil, else the base's default handler; no handler: outcomes are not reported.
  // Analyses a control file before it is opened; raises EExceptionNet with the reason of a refusal.
  void AnalyserFichierPourOuverture(const std::string& ANomFichier, const TNetFormatterClass*& AFormatterClass,
                                    TypeVersion& AVersion, TypeProduitNorvane& AProduit);
  // Non-zero: this base decided (1 accepted, -1 refused with AErreur); 0 leaves it to the code.
  virtual int32_t ControlerVersionFichier(int32_t ACode, const TNetFormatterClass* AFormatterClass,
                                          const TypeVersion& AVersion, IPtr<IErreur>& AErreur);
  virtual TModeOuvertureFichierDynArray StrategiesOuvertureParDefaut();
  virtual void VerrouillerFichiers(const TModeOuvertureFichierDynArray& AStrategiesOuverture,
                                   TypeOptionsVerrouillage AOptions,
                                   IGestionResultatVerrouillageFichier* AGestionnaire);
  virtual void TraiterFichiersManquants(const std::vector<TNetFichier*>& AListe);
  virtual void ControlerApresLecture();
  virtual void DecrireConversion(const TypeVersion& AVersionCible, std::string& ATitre);
  virtual void ListerFichiersObsoletes(TArrayOfString* AListe);
  virtual void FaireApresChargementReussi();
  virtual bool PreparerChargement(TypeOptionsChargements AOptionsChargement);
  virtual bool TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargements AOptionsChargement,
                                  IProgression* AProgression);
  virtual void TraiterApresChargementBase();
  virtual bool DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACauseAbandonLecture,
                                                     const TypeVersion& AVersionLue, std::string& AMessage,
                                                     std::string& ATitre);
  static void TexteCauseAbandonLecture(TypeCauseAbandonLecture ACause, std::string& AMessage);
  void LireBaseDepuisFichiers(const std::string& ANomFichierControle,
                              const TModeOuvertureFichierDynArray& AStrategiesOuverture, IProgression* AProgression,
                              uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                              IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur);
  // From the disk files (AFormatter nil) or from a serialised base.
  virtual void LireBase(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur);
  void LireBaseDepuisStream(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur);
  bool LireParametresSeulement(const std::string& ANomFichier);
  // -3 without control file, -1 when it is not open, else the code of the formatter list.
  int32_t InfosVersionFichier(const TNetFormatterClass*& AClasse, TypeVersion& AVersion, TypeProduitNorvane& AProduit);
  virtual void CreerBaseMemoire(IParametrageCreationBase* AParametrageCreationBase, bool AUniquementEnMemoire,
                                IPtr<IErreur>& AErreur);
  virtual void CreerFichiersBase(const std::string& ANomFichierControle,
                                 const TModeOuvertureFichierDynArray& AStrategiesOuverture, IProgression* AProgression,
                                 IGestionResultatVerrouillageFichier* AGestionnaire, uint8_t AGenreUtilisateur,
                                 uint32_t AIdentUtilisateur, IPtr<IErreur>& AErreur);
  void CreerBaseAvecFichiers(const std::string& ANomFichierControle,
                             const TModeOuvertureFichierDynArray& AStrategiesOuverture,
                             IParametrageCreationBase* AParametrageCreationBase, IProgression* AProgression,
                             uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                             IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur);
  // The obsolete files of the version read, nil when none.
  TArrayOfString* FichiersObsoletes() const { return FFichiersObsoletes; }

  // Saving and copying (net_base_enregistrement.cpp).
  // Full save to the files (AFormatter nil; the journal is folded in) or serialisation into AFormatter.
  virtual void EcrireBase(IFormatter* AFormatter, IProgression* AProgression,
                          IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur);
  void SauvegarderBaseAvecInfosUtilisateurs(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                            IProgression* AProgression, TypeOptionGestionInfosUtilisateurs AOption,
                                            IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur);
  void EnregistrerSous(const TModeOuvertureFichierDynArray& AStrategiesOuverture, IProgression* AProgression,
                       uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                       const std::vector<std::string>& AExtensions, bool AExclusion, bool AAvecFichiersUtilisateurs,
                       TInfosFichierEnregistrerSous* AInfos, IGestionResultatVerrouillageFichier* AGestionnaire,
                       IPtr<IErreur>& AErreur);
  void EnregistrerUneCopieSous(const std::string& ANomFichierComplet, bool ASupprimerFichiersResiduels,
                               IPtr<IErreur>& AErreur);
  void EnregistrerUneCopieSous(const std::string& ANomFichierComplet, const std::vector<std::string>& AExtensions,
                               bool AExclusion, bool AAvecFichiersUtilisateurs, bool ASupprimerFichiersResiduels,
                               IPtr<IErreur>& AErreur);
  void CopierBase(const std::string& ANomCopie, IPtr<IErreur>& AErreur);
  void CopierBase(const std::string& ANomCopie, const std::vector<std::string>& AExtensions, bool AExclusion,
                  bool AAvecFichiersUtilisateurs, IPtr<IErreur>& AErreur);
  void SerialiserBase(IFormatter* AFormatter, bool AWithExceptions);
  bool ZipperBase(TCompresseurZip* AZipper);
  bool ZipperBase(TCompresseurZip* AZipper, const std::vector<std::string>& AExtensions, bool AExclusion,
                  bool AAvecFichiersUtilisateurs);
  bool SupprimerFichiers();
  virtual bool SupprimerBase();
  virtual void SupprimerFichiersObsoletes(TArrayOfString* AListe);
  virtual bool ChoixFichierEnregistrerSous(const std::string& AInitialDir, std::string& ANomFichier,
                                           bool& AAvecSuppressionFichiersResiduels);
  // The files around a base (full names), new list owned by the caller.
  static std::vector<std::string> ChercherFichiersBase(const std::string& ANomFichierControle,
                                                       const std::vector<std::string>& AExtensions, bool AExclusion,
                                                       bool AAvecFichiersUtilisateurs,
                                                       const std::vector<std::string>* ANetFichiersExclus);
  static void CopierFichiersBase(const std::string& ASource, const std::string& ACible, bool ADeplacer,
                                 const std::vector<std::string>& AExtensions, bool AAvecFichiersUtilisateurs,
                                 bool AExclusion, IPtr<IErreur>& AErreur);
  static bool ZipperFichiersBase(const std::string& ANomFichierControle, TCompresseurZip* AZipper,
                                 const std::vector<std::string>& AExtensions, bool AAvecFichiersUtilisateurs,
                                 bool AExclusion);
  static bool SupprimerFichiersBase(const std::string& ANomFichierControle, const std::vector<std::string>& AExtensions,
                                    bool AExclusion, bool AAvecFichiersUtilisateurs);
  static std::vector<std::string> ExtensionsIgnorees();
  static void CopierFichiersBaseVers(const std::string& ASource, const std::string& ACible,
                                     const std::vector<TNetFichier*>* ANetFichiers,
                                     const std::vector<std::string>* AFichiersAnnexes, bool ACopieOS,
                                     IPtr<IErreur>& AErreur);
  // The full names of the base's files, in base order.
  std::vector<std::string> NomsNetFichiers() const;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // Appends the datum to the registry (association by name; tables also to the tables array).
  void EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee);
  // Empties the registry of data and removes every file but the control file.
  void ViderNetDonnees();
  // The persistence list and the list given to the in-memory base after a change of proxies.
  void ChoisirListeProxies();
  // Ends the treatment whose journal could not take its commits (AMotif says why): nothing is
  // announced (the notifier drops its queue), the blocks still waiting are dropped, and the base is
  // closed and its files released, as after a refused flush.
  void AbandonnerTraitementServeur(const std::string& AMotif);

  TMulticastEventsManager* FGestionnaireEvenementsExterne;  // not owned
  TMulticastEventsManager* FGestionnaireEvenements;         // owned
  bool FTraitementEnCours = false;
  TVerificateurBase* FVerifiable = nullptr;                  // owned
  TNetSessionDeTravail* FDelegueSessionDeTravail = nullptr;  // owned, created on first use
  TSessionDeTravailClass FSessionDeTravailClass;
  TNetControleBaseClass FNetControleBaseClass;       // kept for the copies
  TNetControleBase* FDelegueControleBase = nullptr;  // file 0, owned through FNetFichiers
  IPtr<INetFichierParametres> FDelegueFichierParametres;
  TNetNotifiantReseau* FNotifiantReseau = nullptr;  // owned
  IPtr<IGestionResultatVerrouillageFichier> FGestionnaireResultatVerrouillageFichiers;
  IPtr<ICompactageNetBase> FCompactageBase;
  TypeEtatsBase FEtatsBase;
  TBinaryFormatterClass FFormatterClass;
  std::string FIdentifiantBase;
  INetTranslateurNomNetDonnee* FTranslateurNomNetDonnee = nullptr;  // not owned, set while a file is read
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;           // owned
  TBaseXi* FBaseXi = nullptr;                                       // not owned
  IPtr<IPersonnalisationNetBase> FPersonnalisationNetBase;
  IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
  uint32_t FRangBase;
  TypeModeOuvertureFichier FModeOuvertureFichier = GOF_Aucun;
  TArrayOfString* FFichiersObsoletes = nullptr;                            // owned, nil when none
  TListeProxiesServicesInvocables* FProxiesServicesLocaux = nullptr;       // owned
  TListeProxiesServicesInvocables* FProxiesServicesDistants = nullptr;     // owned
  TListeProxiesServicesInvocables* FProxiesServicesPersistance = nullptr;  // not owned
  uint32_t FVerrousServicesLocaux = 0;
  TypeVersion FVersion{};
  TypeVersion FVersionLue{};
  TypeProduitNorvane FProduitLu = PNV_NONASSIGNE;
  std::string FNomBase;
  TArrayOfObject* FNetFichiers = nullptr;           // owning
  TAssociationStringObject* FNetDonnees = nullptr;  // not owning
  std::vector<TCustomNetTable*> FNetTables;
  int32_t FNbNetTables = 0;
  IPtr<IContexteSerialisation> FContexteSerialisation;

 private:
  // The first part of LireBaseDepuisFichiers: every file locked with the strategies, the base opened and
  // prepared for the load, its files read (the progress titled with the conversion, if any), the users'
  // information loaded.
  void OuvrirEtLireFichiers(const TModeOuvertureFichierDynArray& AStrategies, IProgression* AProgression,
                            uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                            IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur);
  // After a read of every file: the base set to the version it writes; when that differs from the version
  // read, the files of the older version that the new one no longer has listed (FFichiersObsoletes) and
  // every file locked again in the mode it was opened in, without the control check. ALectureReussie made
  // false when that locking fails (the load is then undone).
  void PasserALaVersionEcriture(IGestionResultatVerrouillageFichier* AGestionnaire, bool& ALectureReussie);
  // Before commands of the treatment are announced, the files append the blocks they deferred; false
  // (the announcement waits) when one of them cannot.
  bool AjoutsEcritsAvantAnnonce();
  // After a write that the disk refused: the event journalled (ADetail), the base closed, its files
  // released, so that no later treatment writes after the lost commands.
  void FermerApresEcritureRefusee(const std::string& ADetail);
};

// The serialisation context of a base's files: a named object is first looked for among the base's
// net data.
class TContexteSerialisationNetBase : public TContexteSerialisation {
  NV_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)
 public:
  explicit TContexteSerialisationNetBase(TNetBase* ANetBase);
  TNetBase* NetBase() const { return FNetBase; }
  TObject* GetObjetConnu(const std::string& ANom) override;

 private:
  TNetBase* FNetBase;  // not owned
};

}  // namespace nv
