// The network base: construction and destruction, registry of the net data and of the files, lookups,
// states, versions, names, opening and closing, proxy lists and the bracket of a server treatment.
// The user files live in net_base_utilisateurs.cpp; loading and saving in their own files.
//
// Invariants: file 0 of FNetFichiers is always the control file (FDelegueControleBase); every datum of
// FNetDonnees is in exactly one file; FNetTables lists the data that are tables, in registration order,
// and FNbNetTables is its size.
#include "kernel/net_base.h"

#include <unistd.h>

#include <filesystem>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/garde_echec.h"
#include "core/journaux_evenements.h"
#include "kernel/base_xi.h"
#include "kernel/controle_base.h"
#include "kernel/convertisseurs.h"
#include "kernel/formatters_net.h"
#include "kernel/net_donnees.h"
#include "kernel/net_fichier.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/proxies_services.h"
#include "kernel/service_verification.h"
#include "kernel/verificateurs.h"
#include "kernel/verrouillage_base.h"

namespace nv {

namespace {

// Room made for the files of a base before the array grows.
constexpr int32_t NbFichiersPrevus = 100;
constexpr int32_t IncrementFichiers = 10;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Construction and destruction

TNetBase::TNetBase(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TBinaryFormatterClass AFormatterClass,
                   IPersonnalisationNetBase* APersonnalisationNetBase,
                   TMulticastEventsManager* AGestionnaireEvenementsExterne, TNetControleBaseClass ANetControleBaseClass,
                   TSessionDeTravailClass ASessionDeTravailClass)
    : TObjetInterfacable(false),
      FGestionnaireEvenementsExterne(AGestionnaireEvenementsExterne),
      FGestionnaireEvenements(Creer<TMulticastEventsManager>()),
      FSessionDeTravailClass(ASessionDeTravailClass),
      FNetControleBaseClass(ANetControleBaseClass),
      FEtatsBase(AEtatsBase),
      FFormatterClass(AFormatterClass),
      FPersonnalisationNetBase(APersonnalisationNetBase),
      FRangBase(AIBase) {
  // A copy is built without a personalisation and receives its list later, through
  // AffecterListeNetFormatterClass.
  if (APersonnalisationNetBase) FListeNetFormatterClass = APersonnalisationNetBase->GetListeNetFormatterClass();
  ViderVersion(FVersion);
  ViderVersion(FVersionLue);
  FNetFichiers = Creer<TArrayOfObject>(NbFichiersPrevus, IncrementFichiers);
  FNetFichiers->SetLibererElements(true);
  FNetDonnees = Creer<TAssociationStringObject>(false, false);
  FNetTables.reserve(NbFichiersPrevus);
  FDelegueControleBase = ANetControleBaseClass ? ANetControleBaseClass(this, AFormatterClass)
                                               : TNetControleBase::CreateControleBase(this, AFormatterClass);
  if (FDelegueControleBase) {
    FDelegueControleBase->SetListeNetFormatterClass(FListeNetFormatterClass.get());
    // Added before any other file, which gives it index 0. SetNomBase, ViderNetDonnees and the
    // destructor treat that index apart.
    FNetFichiers->AjouterElement(FDelegueControleBase);
    // A second, counted way to the same object; the destructor lets go of it before the control
    // file is taken out of the array.
    FDelegueFichierParametres = IPtr<INetFichierParametres>(static_cast<INetFichierParametres*>(FDelegueControleBase));
  }
  // Left to the end because it chooses the proxy list, which reads the states of the base.
  SetBaseXi(ABaseXi);
}

// The order matters throughout: what points at another part goes before that part. The proxies and
// the session go before the control file, the other files before the control file, and the event
// manager last.
TNetBase::~TNetBase() {
  Liberer(FConvertisseurs);
  FProxiesServicesPersistance = nullptr;
  Liberer(FProxiesServicesLocaux);
  Liberer(FProxiesServicesDistants);
  // Uses the same interface pointer as the registration in SetDelegueVerifiable, and comes before
  // the verifier is freed, so the registry does not keep a base that is going away.
  if (FVerifiable) TSingletonVerifiables::Enlever(static_cast<IInfosNetBase*>(this));
  FNetDonnees->Vider();
  FNetTables.clear();
  FNbNetTables = 0;
  // The session was built on the event manager and the control base, so it is freed while both
  // still exist.
  Liberer(FDelegueSessionDeTravail);
  FDelegueFichierParametres = nullptr;
  FContexteSerialisation = nullptr;
  Liberer(FNetDonnees);
  // The files tell the base when they go: the control file last, so that it stays reachable.
  while (FNetFichiers->GetNombreElements() > 1) FNetFichiers->ExtraireElement(FNetFichiers->GetNombreElements() - 1);
  FNetFichiers->ExtraireElement(0);
  FDelegueControleBase = nullptr;
  Liberer(FNetFichiers);
  Liberer(FVerifiable);
  Liberer(FFichiersObsoletes);
  Liberer(FNotifiantReseau);
  // The in-memory base is detached without choosing proxies again (this base is going away).
  if (FBaseXi && !EstDansEtat(ebCopieNonProprietaire)) TSetupBaseXi::SetListeProxies(FBaseXi, nullptr);
  FBaseXi = nullptr;
  // Subscribers are told when the files and the data are already gone: they may use the base as an
  // identity, but must not look anything up in it.
  DeclencherEvenement(evt_DestructionBase);
  Liberer(FGestionnaireEvenements);
}

// Presents the control file, the session and the verifier as interfaces of the base itself. Asking
// for the session creates it when there is none yet, while an absent control file or verifier
// falls through to the general search at the end.
bool TNetBase::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  IInterface* delegue = nullptr;
  if (iid == IControleBase::IID && FDelegueControleBase)
    delegue = static_cast<IInterface*>(static_cast<IControleBase*>(FDelegueControleBase));
  else if (iid == INetFichierParametres::IID && FDelegueControleBase)
    delegue = static_cast<IInterface*>(static_cast<INetFichierParametres*>(FDelegueControleBase));
  else if (iid == ISessionDeTravail::IID)
    delegue = static_cast<IInterface*>(static_cast<ISessionDeTravail*>(DelegueSessionDeTravail()));
  else if (iid == IVerifiable::IID && FVerifiable)
    delegue = static_cast<IInterface*>(static_cast<IVerifiable*>(FVerifiable));
  if (delegue) {
    *obj = delegue;
    // The reference is counted through the interface handed out, the one the caller will release.
    delegue->_AddRef();
    return true;
  }
  return TrouverInterface<IInfosNetBase, IBaseDeDonnees>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

// Makes a second network base over the same in-memory base. The state ebCopieNonProprietaire is
// given at construction, because the constructor already chooses proxies and must not touch those
// of the shared base.
TNetBase* TNetBase::CreateCopie() {
  TypeEtatsBase etats;
  etats.Inclure(ebCopieNonProprietaire);
  TNetBase* copie = NouvelleInstance(FRangBase, FBaseXi, etats, FFormatterClass, nullptr,
                                     FGestionnaireEvenementsExterne, FNetControleBaseClass, FSessionDeTravailClass);
  // A derived class whose NouvelleInstance still builds its parent would give a copy lacking its
  // own part; comparing the exact classes refuses it.
  if (&copie->ClassType() != &ClassType()) {
    // The name is read before the object is freed, since the message needs it afterwards.
    const std::string classe = copie->ClassName();
    copie->Free();
    throw Exception(FormaterMessage(MsgCopieNetBaseImpossible, {ClassName(), classe}));
  }
  // From here on any failure frees the copy, which no caller holds yet.
  auto liberation = EnCasDEchec([&] { copie->Free(); });
  copie->SetGestionnaireResultatVerrouillageFichiers(FGestionnaireResultatVerrouillageFichiers.get());
  // Set before the data are copied: that step may create files, and each new file receives the
  // list in force at that moment.
  copie->AffecterListeNetFormatterClass(FListeNetFormatterClass.get());
  copie->CopierDepuisNetBase(this);
  return copie;
}

TNetBase* TNetBase::NouvelleInstance(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                     TBinaryFormatterClass AFormatterClass,
                                     IPersonnalisationNetBase* APersonnalisationNetBase,
                                     TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                     TNetControleBaseClass ANetControleBaseClass,
                                     TSessionDeTravailClass ASessionDeTravailClass) {
  return Creer<TNetBase>(AIBase, ABaseXi, AEtatsBase, AFormatterClass, APersonnalisationNetBase,
                         AGestionnaireEvenementsExterne, ANetControleBaseClass, ASessionDeTravailClass);
}

// Copies the description of the source, not its articles. SetVersion may build the net data, so
// the product read is copied before it, and the table information is restored after it, when there
// are tables to receive it.
void TNetBase::CopierDepuisNetBase(TNetBase* ANetBaseSource) {
  CopierProduitLu(ANetBaseSource);
  // With false, FVersionLue is not taken from the source by this assignment.
  SetVersion(ANetBaseSource->GetVersion(), false);
  UniqueObjet<TAssociationStringObject> infos(Creer<TAssociationStringObject>(true, false));
  ANetBaseSource->SauverInfos(infos.get());
  RestaurerInfos(infos.get());
}

void TNetBase::SauverInfos(TAssociationStringObject* AInfos) {
  for (TCustomNetTable* table : FNetTables) table->SauverInfos(AInfos);
}

void TNetBase::RestaurerInfos(TAssociationStringObject* AInfos) {
  for (TCustomNetTable* table : FNetTables) table->RestaurerInfos(AInfos);
}

// Reaches the control file at once and the files created afterwards; the other files already
// present keep the list they were given.
void TNetBase::AffecterListeNetFormatterClass(IListeNetFormatterClass* AListe) {
  FListeNetFormatterClass = AListe;
  if (FDelegueControleBase) FDelegueControleBase->SetListeNetFormatterClass(AListe);
}

void TNetBase::CreerNotifiantReseau(int32_t aSeuil, int32_t aNbNotifications, int32_t aAutorisationsSpeciales) {
  Liberer(FNotifiantReseau);
  FNotifiantReseau = Creer<TNetNotifiantReseau>(aSeuil, aNbNotifications, aAutorisationsSpeciales);
  // The notifier calls back before it sends, so that the appends still pending are written before
  // others hear of the changes. The lambda holds a bare pointer to the base, which is why the
  // notifier must not outlive it.
  FNotifiantReseau->SetAvantEnvoi([this] { return AjoutsEcritsAvantAnnonce(); });
}

void TNetBase::SetBaseXi(TBaseXi* ABaseXi) { AffecterBaseXi(ABaseXi); }

void TNetBase::AffecterBaseXi(TBaseXi* ABaseXi) {
  FBaseXi = ABaseXi;
  ChoisirListeProxies();
}

// ---------------------------------------------------------------------------------------------------
// Registration of the net data

TNetXi* TNetBase::AjouterNetXi(TNetXiClass AClasseNetXi, const TClasse* AClasseTableXi, const std::string& ANomNetXi,
                               const std::string& ASuffixe) {
  if (!AClasseNetXi) return nullptr;
  // Without an in-memory base or a table class the net table is still created, with a nil table.
  TXiClientServeur_* table = FBaseXi && AClasseTableXi ? FBaseXi->TableDeClasse(*AClasseTableXi) : nullptr;
  TNetXi* netXi = AClasseNetXi(this, FBaseXi, table, ANomNetXi);
  // Hands over the converters in force now, so SetVersion has to create them before it
  // instantiates the data.
  netXi->SetConvertisseurs(FConvertisseurs);
  AjouterNetDonneeAuFichier(ASuffixe, netXi);
  return netXi;
}

// Finds the file by its suffix or creates it, then attaches the datum. A nil datum is allowed and
// only makes sure that the file exists.
void TNetBase::AjouterNetDonneeAuFichier(const std::string& ASuffixe, TCustomNetDonnee* ANetDonnee) {
  TNetFichier* fichier = NetFichierParSuffixe(ASuffixe);
  if (!fichier) {
    fichier = Creer<TNetFichier>(this, ASuffixe, FFormatterClass);
    fichier->SetListeNetFormatterClass(FListeNetFormatterClass.get());
    IPtr<IErreur> erreur;
    // A file created late takes the name the base already has, as the files renamed by SetNomBase
    // do.
    fichier->SetNomFichier(FNomBase, false, erreur);
    FNetFichiers->AjouterElement(fichier);
  }
  if (!ANetDonnee) return;
  EnregistrerNetDonnee(ANetDonnee);
  fichier->AjouterNetDonnee(ANetDonnee);
}

void TNetBase::EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee) {
  // Registered under its own name, the key NetDonneeParNom looks for after translation.
  FNetDonnees->SetValeur(ANetDonnee->NomDonnee(), ANetDonnee);
  // Only tables enter FNetTables; a datum of another kind is reached by name or through its file,
  // and the loops over tables pass it by.
  if (auto* table = ConversionDynamique<TCustomNetTable>(ANetDonnee)) {
    FNetTables.push_back(table);
    FNbNetTables = static_cast<int32_t>(FNetTables.size());
  }
}

// Data leave the control file from the last to the first, so the remaining indexes stay valid. The
// registries are emptied before the other files are removed, so that no lookup finds a datum whose
// file is gone.
void TNetBase::ViderNetDonnees() {
  // The control file stays; it forgets the data it held, which the next instantiation adds again.
  if (FDelegueControleBase)
    while (FDelegueControleBase->GetNombreDonnees() > 0)
      FDelegueControleBase->EnleverNetDonnee(
          FDelegueControleBase->GetNetDonnee(FDelegueControleBase->GetNombreDonnees() - 1));
  FNetDonnees->Vider();
  FNetTables.clear();
  FNbNetTables = 0;
  while (FNetFichiers->GetNombreElements() > 1) FNetFichiers->ExtraireElement(FNetFichiers->GetNombreElements() - 1);
}

// ---------------------------------------------------------------------------------------------------
// Lookups

namespace {

std::string Traduire(INetTranslateurNomNetDonnee* ATranslateur, const std::string& ANom, const TypeVersion& AVersion) {
  if (!ATranslateur) return ANom;
  // Starts as the name asked for, so a translator that leaves its output alone means no change.
  std::string traduit = ANom;
  ATranslateur->TraduireNomNetDonnee(ANom, AVersion, traduit);
  return traduit;
}

}  // namespace

TCustomNetDonnee* TNetBase::NetDonneeParNom(const std::string& ANom) {
  // Translated for the version read from the files, not the current one: FVersionLue and FVersion
  // may differ.
  const std::string nom = Traduire(FTranslateurNomNetDonnee, ANom, FVersionLue);
  return static_cast<TCustomNetDonnee*>(FNetDonnees->GetValeur(nom));
}

TNetXi* TNetBase::NetXiParNomDonnee(const std::string& ANom) {
  const std::string nom = Traduire(FTranslateurNomNetDonnee, ANom, FVersionLue);
  // A table that has the name but is not a TNetXi is passed over, and the answer is nil if no
  // other matches.
  for (TCustomNetTable* table : FNetTables)
    if (table->NomDonnee() == nom)
      if (auto* netXi = ConversionDynamique<TNetXi>(table)) return netXi;
  return nullptr;
}

TNetFichier* TNetBase::NetFichierParSuffixe(const std::string& ASuffixe) {
  for (int32_t i = 0; i < GetNbNetFichiers(); ++i) {
    TNetFichier* fichier = NetFichierDeRang(i);
    // ASCII case is ignored, so suffixes that differ only by case lead to the same file and no
    // second one is created.
    if (EgauxSansCasseAscii(fichier->GetSuffixe(), ASuffixe)) return fichier;
  }
  return nullptr;
}

// Throws on a bad index, where the searches for an index answer -1; passing such an answer on
// unchecked therefore ends in an EListError.
TNetFichier* TNetBase::NetFichierDeRang(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= GetNbNetFichiers()) throw EListError(MsgArgumentHorsLimites);
  return static_cast<TNetFichier*>(FNetFichiers->Elements(AIndice));
}

int32_t TNetBase::IndiceNetFichier(TNetFichier* ANetFichier) const {
  for (int32_t i = 0; i < GetNbNetFichiers(); ++i)
    if (FNetFichiers->Elements(i) == ANetFichier) return i;
  return -1;
}

int32_t TNetBase::IndiceNetTable(TCustomNetTable* ANetTable) const {
  for (size_t i = 0; i < FNetTables.size(); ++i)
    if (FNetTables[i] == ANetTable) return static_cast<int32_t>(i);
  return -1;
}

TCustomNetTable* TNetBase::NetXiDeRang(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= FNbNetTables) throw EListError(MsgArgumentHorsLimites);
  return FNetTables[static_cast<size_t>(AIndice)];
}

// Answers 0 when there is no array, so loops over the files do nothing in that case.
int32_t TNetBase::GetNbNetFichiers() const { return FNetFichiers ? FNetFichiers->GetNombreElements() : 0; }

int32_t TNetBase::GetNbNetDonnees() const { return FNetDonnees->NombreCouples(); }

int32_t TNetBase::GetNbFichiersManquants() {
  int32_t manquants = 0;
  for (int32_t i = 0; i < GetNbNetFichiers(); ++i)
    if (!NetFichierDeRang(i)->LeFichierExiste()) ++manquants;
  return manquants;
}

// The association is new at each call and not kept here: the caller has to free it.
TAssociationStringCardinal* TNetBase::GetNombreArticlesParTable() {
  auto* resultat = Creer<TAssociationStringCardinal>(0u, false);
  for (TCustomNetTable* table : FNetTables) resultat->SetValeur(table->NomDonnee(), table->GetNombreArticles());
  return resultat;
}

int64_t TNetBase::GetTailleBase() {
  int64_t taille = 0;
  for (int32_t i = 0; i < GetNbNetFichiers(); ++i) taille += NetFichierDeRang(i)->GetTailleFichier();
  return taille;
}

// Looks at the session without creating one; a base whose session was never asked for counts as
// unmodified.
bool TNetBase::GetEstModifiee() { return FDelegueSessionDeTravail && FDelegueSessionDeTravail->GetSessionModifiee(); }

std::string TNetBase::GetIdentifiantBase() const {
  return EstDansEtat(ebIdentifiantBaseNul) ? std::string() : FIdentifiantBase;
}

TNetFichier* TNetBase::FichierControle() const { return FDelegueControleBase; }

// ---------------------------------------------------------------------------------------------------
// States

void TNetBase::ActiverEtatBase(TypeEtatBase AEtatBase) {
  if (FEtatsBase.Contient(AEtatBase)) return;
  // Tables are told before the state is included, and on leaving after it is excluded: in both
  // notifications the base answers that it is not in the state.
  for (TCustomNetTable* table : FNetTables) table->NotifierEntreeEtatBase(AEtatBase);
  FEtatsBase.Inclure(AEtatBase);
  // Files are switched after the flag is set here, and after it is cleared on the way out, so they
  // find the base already in its new state.
  if (AEtatBase == ebEnEnvoiPartiel)
    for (int32_t i = 0; i < GetNbNetFichiers(); ++i) NetFichierDeRang(i)->ActiverEnvoiPartiel();
}

void TNetBase::DesactiverEtatBase(TypeEtatBase AEtatBase) {
  // Leaving a state that is not active does nothing, so the tables get no exit without an entry.
  if (!FEtatsBase.Contient(AEtatBase)) return;
  FEtatsBase.Exclure(AEtatBase);
  if (AEtatBase == ebEnEnvoiPartiel)
    for (int32_t i = 0; i < GetNbNetFichiers(); ++i) NetFichierDeRang(i)->DesactiverEnvoiPartiel();
  for (TCustomNetTable* table : FNetTables) table->NotifierSortieEtatBase(AEtatBase);
}

bool TNetBase::GetEstChargee() { return EstDansEtat(ebBaseChargee); }

// ---------------------------------------------------------------------------------------------------
// Versions

// The program's version from the application information. A process that registered none (a tool, a
// test) writes the version the base holds: an empty version in a header would make the next reading
// drop every net datum of the base, and a base that never changes version never converts.
TypeVersion TNetBase::GetVersionEcriture() {
  if (IPtr<IInformationApplication> information = GetInformationApplication()) {
    TypeVersion version;
    ViderVersion(version);
    information->GetVersion(version);
    return version;
  }
  return FVersion;
}

// Changes the version and, when it truly differs, rebuilds all net data for it. Pointers to net
// tables or to files other than the control file must not be kept across this call.
void TNetBase::SetVersion(const TypeVersion& AVersion, bool AEstVersionLue) {
  const TypeVersion version = AVersion;  // AVersion may be one of this base's own fields
  // At this precision the versions agree, so the data suit both: only the stored values change and
  // every table stays where it is.
  if (VersionsEgales(FVersion, version, 3)) {
    FVersion = version;
    if (AEstVersionLue) FVersionLue = version;
    return;
  }
  FVersion = version;
  if (AEstVersionLue) FVersionLue = version;
  // This comparison is made with 4 where the others use 3. The converters come before the
  // instantiation, because AjouterNetXi gives them to each table as it creates it.
  if (!VersionsEgales(version, GetVersionEcriture(), 4)) {
    Liberer(FConvertisseurs);
    FConvertisseurs = Creer<TDictionnaireConvertisseurs>();
  }
  TypeVersion zero;
  ViderVersion(zero);
  // An empty version describes no data: everything is dropped and nothing is instantiated until
  // another version is set.
  if (VersionsEgales(version, zero, 3)) {
    ViderNetDonnees();
    ViderVersion(FVersionLue);
    return;
  }
  // The information of the tables is set aside here, because the tables themselves are destroyed
  // below, and given to the new ones once they exist.
  UniqueObjet<TAssociationStringObject> infos(Creer<TAssociationStringObject>(true, false));
  SauverInfos(infos.get());
  ViderNetDonnees();
  InstancierNetDonnees();
  FaireApresInstanciation();
  RestaurerInfos(infos.get());
}

// ---------------------------------------------------------------------------------------------------
// Name and files

bool TNetBase::SetNomBase(const std::string& ANomBase) {
  const std::string nomComplet = TPath::GetFullPath(ANomBase);
  const std::string ancienNom = FNomBase;
  bool resultat = true;
  if (FDelegueControleBase) {
    // Name and suffix are both noted before the call, so that a refused name can be undone.
    const std::string ancienNomControle = FDelegueControleBase->GetNomFichier();
    const std::string ancienSuffixe = FDelegueControleBase->GetSuffixe();
    IPtr<IErreur> erreur;
    FDelegueControleBase->SetNomFichier(nomComplet, true, erreur);
    if (erreur) {
      FDelegueControleBase->SetSuffixe(ancienSuffixe);
      // This error is deliberately kept apart and dropped: the answer is already false.
      IPtr<IErreur> ignoree;
      FDelegueControleBase->SetNomFichier(ancienNomControle, false, ignoree);
      return false;
    }
  }
  // Starts at 1 because the control file has been handled above. A refusal does not stop the loop;
  // the remaining files are still given the name.
  for (int32_t i = 1; i < GetNbNetFichiers(); ++i) {
    IPtr<IErreur> erreur;
    NetFichierDeRang(i)->SetNomFichier(nomComplet, false, erreur);
    if (erreur) resultat = false;
  }
  if (!resultat) return false;
  FNomBase = FDelegueControleBase ? FDelegueControleBase->GetNomFichier() : nomComplet;
  // Setting the same full name again goes through the files but raises no event.
  if (FNomBase != ancienNom) DeclencherEvenement(evt_NomBaseChange);
  return true;
}

IContexteSerialisation* TNetBase::ContexteSerialisation() {
  if (!FContexteSerialisation)
    FContexteSerialisation = IPtr<IContexteSerialisation>(Creer<TContexteSerialisationNetBase>(this));
  return FContexteSerialisation.get();
}

void TNetBase::FermerFichiers() {
  for (int32_t i = 0; i < GetNbNetFichiers(); ++i) NetFichierDeRang(i)->FermerFichier();
  // The mode describes the open files, so it returns to none with them.
  FModeOuvertureFichier = GOF_Aucun;
}

// Turns the exception of a file into a false answer. The first invalid file ends the loop, so the
// files after it are neither checked nor corrected.
bool TNetBase::VerifierValiditeFichiersOuverts(bool ATentativeCorrection) {
  try {
    for (int32_t i = 0; i < GetNbNetFichiers(); ++i)
      NetFichierDeRang(i)->VerifierValiditeFichierOuvert(ATentativeCorrection);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void TNetBase::NotifierDestructionNetFichier(TNetFichier* /*ANetFichier*/) {}

// ---------------------------------------------------------------------------------------------------
// Opening and closing

void TNetBase::GererArticlesInitiaux(bool AChercherSeulement) {
  for (TCustomNetTable* table : FNetTables) table->GererArticlesInitiaux(AChercherSeulement);
}

void TNetBase::ConfigurationSurCreationBase() {
  for (TCustomNetTable* table : FNetTables) table->ConfigurationSurCreationBase();
}

void TNetBase::SauverArticlesCourants() {
  for (TCustomNetTable* table : FNetTables) table->SauverArticleCourant();
}

void TNetBase::RestaurerArticlesCourants(int32_t /*AXiDbgDeltaProfondeur*/) {
  for (TCustomNetTable* table : FNetTables) table->RestaurerArticleCourant();
}

void TNetBase::DeclencherNotifOpenClose(int32_t AEtape) {
  // The event goes out through the external manager, not the base's own, and only when there is an
  // in-memory base to name.
  if (FBaseXi && FGestionnaireEvenementsExterne)
    FGestionnaireEvenementsExterne->Event<TNotifOpenCloseBaseXi>()->Invoke(FBaseXi, AEtape);
}

// Starts from an empty in-memory base. The first table that fails to open ends the opening with an
// exception; tables opened before it are not closed here.
void TNetBase::OuvrirBase() {
  if (FBaseXi) FBaseXi->Vider();
  for (TCustomNetTable* table : FNetTables)
    if (IPtr<IErreur> erreur = table->OuvrirTable()) throw EExceptionNet(erreur);
  // Local services are defined once every table is open, and not while the base is being loaded
  // from a stream.
  if (!EstDansEtat(ebEnChargementDepuisStream) && FPersonnalisationNetBase)
    FPersonnalisationNetBase->DefinirProxiesServicesLocaux(this);
}

// The first notice and the application's hook run while the base is still loaded and full. The
// loaded state then falls before the data go, so code reacting to the event sees an unloaded base
// rather than one losing its articles. The tables are closed last.
void TNetBase::FermerBase() {
  DeclencherNotifOpenClose(NotifFermetureBaseXi);
  if (FPersonnalisationNetBase) FPersonnalisationNetBase->FaireAvantFermetureBase(this);
  DesactiverEtatBase(ebBaseChargee);
  DeclencherEvenement(evt_ChargementBaseChange);
  if (FProxiesServicesLocaux) FProxiesServicesLocaux->Vider();
  if (FProxiesServicesDistants) FProxiesServicesDistants->Vider();
  if (FBaseXi) FBaseXi->Vider();
  DeclencherNotifOpenClose(NotifBaseXiFermee);
  for (TCustomNetTable* table : FNetTables) table->FermerTable();
}

// ---------------------------------------------------------------------------------------------------
// Proxies

void TNetBase::SetProxiesServicesLocaux(TListeProxiesServicesInvocables* AListe) {
  // Giving the list already in place must not free it; the choice below is simply made again.
  if (AListe != FProxiesServicesLocaux) {
    // This pointer may designate the very list about to be freed, so it is cleared first.
    // ChoisirListeProxies sets it again.
    if (FProxiesServicesPersistance == FProxiesServicesLocaux) FProxiesServicesPersistance = nullptr;
    Liberer(FProxiesServicesLocaux);
    FProxiesServicesLocaux = AListe;
  }
  ChoisirListeProxies();
}

void TNetBase::SetProxiesServicesDistants(TListeProxiesServicesInvocables* AListe) {
  if (AListe != FProxiesServicesDistants) {
    if (FProxiesServicesPersistance == FProxiesServicesDistants) FProxiesServicesPersistance = nullptr;
    Liberer(FProxiesServicesDistants);
    FProxiesServicesDistants = AListe;
  }
  ChoisirListeProxies();
}

void TNetBase::VerrouillerServicesLocaux() {
  // A count, not a flag: after two locks, one unlock still leaves the local services in use.
  ++FVerrousServicesLocaux;
  ChoisirListeProxies();
}

void TNetBase::DeverrouillerServicesLocaux() {
  // A surplus unlock is ignored, so the count never falls below zero and the next lock takes
  // effect.
  if (FVerrousServicesLocaux > 0) --FVerrousServicesLocaux;
  ChoisirListeProxies();
}

// Remote proxies win over local ones when both exist. A lock changes only what the in-memory base
// is given: with both lists and a count of 1 it gets the local one, and at 0 the remote one again,
// while FProxiesServicesPersistance stays remote throughout.
void TNetBase::ChoisirListeProxies() {
  FProxiesServicesPersistance = FProxiesServicesDistants ? FProxiesServicesDistants : FProxiesServicesLocaux;
  // A non-owning copy still makes its own choice above, but leaves the shared base as its owner
  // set it.
  if (!FBaseXi || EstDansEtat(ebCopieNonProprietaire)) return;
  TSetupBaseXi::SetListeProxies(FBaseXi,
                                FVerrousServicesLocaux != 0 ? FProxiesServicesLocaux : FProxiesServicesPersistance);
}

// ---------------------------------------------------------------------------------------------------
// Events, session, verifier, helpers given by the application

void TNetBase::DeclencherEvenement(TypeEvenementNetBase AEvenement) {
  if (FGestionnaireEvenements) FGestionnaireEvenements->Event<TEvenementNetBase>()->Invoke(this, AEvenement);
}

// Creates the session at first need, with the class given at construction or the default one. It
// shares the event manager of the base.
TNetSessionDeTravail* TNetBase::DelegueSessionDeTravail() {
  if (!FDelegueSessionDeTravail) {
    IInterface* conteneur = static_cast<IInfosNetBase*>(this);
    FDelegueSessionDeTravail = FSessionDeTravailClass
                                   ? FSessionDeTravailClass(FGestionnaireEvenements, GetControleBase(), conteneur)
                                   : Creer<TNetSessionDeTravail>(FGestionnaireEvenements, GetControleBase(), conteneur);
  }
  return FDelegueSessionDeTravail;
}

ISessionDeTravail* TNetBase::SessionDeTravail() { return DelegueSessionDeTravail(); }

IControleBase* TNetBase::GetControleBase() { return FDelegueControleBase; }

void TNetBase::SetDelegueVerifiable(TVerificateurBase* AValeur) {
  // Without this test, setting the same verifier again would free it and then keep the dead
  // pointer.
  if (AValeur == FVerifiable) return;
  if (FVerifiable) TSingletonVerifiables::Enlever(static_cast<IInfosNetBase*>(this));
  Liberer(FVerifiable);
  FVerifiable = AValeur;
  // Registered only once the new verifier is in place, so the registry never lists the base
  // without one.
  if (FVerifiable) TSingletonVerifiables::Ajouter(static_cast<IInfosNetBase*>(this));
}

void TNetBase::SetGestionnaireResultatVerrouillageFichiers(IGestionResultatVerrouillageFichier* AGestionnaire) {
  FGestionnaireResultatVerrouillageFichiers = AGestionnaire;
}

void TNetBase::SetCompactageBase(ICompactageNetBase* ACompactage) { FCompactageBase = ACompactage; }

// ---------------------------------------------------------------------------------------------------
// The default hooks

void TNetBase::FaireAvantLectureBase(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetBase::FaireApresLectureBase(IProgression* /*AProgression*/, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetBase::FaireApresEnregistrerSous(const std::string& /*AAncienNom*/, IProgression* /*AProgression*/) {}

// Called by SetVersion after the old data are dropped; what is not added again here is absent from
// the base.
void TNetBase::InstancierNetDonnees() { InstancierNetDonneeParametresBase(); }

void TNetBase::InstancierNetDonneeParametresBase() {}

void TNetBase::FaireApresInstanciation() {}

// Called by CopierDepuisNetBase before the version is set, so the product is known if that step
// instantiates the data.
void TNetBase::CopierProduitLu(TNetBase* ASource) { FProduitLu = ASource->FProduitLu; }

bool TNetBase::GestionInfosUtilisateurs(bool /*AEnLecture*/) { return false; }

void TNetBase::FaireApresChangementVersion(const TypeVersion& /*AVersion*/) {}

void TNetBase::ReInitialiserBaseChargee() {}

// ---------------------------------------------------------------------------------------------------
// Server treatment

bool TNetBase::EnSimulation() { return FRangBase != 0; }

// Treatments do not nest: false means that one is already under way, and whoever gets that answer
// must not call TerminerTraitementServeur, which would close the other's bracket.
bool TNetBase::CommencerTraitementServeur() {
  if (FTraitementEnCours) return false;
  FTraitementEnCours = true;
  if (FNotifiantReseau) FNotifiantReseau->CommencerTraitementReseau();
  return true;
}

// Closes the bracket, lets the notifier finish, then brings the files to disk, either here or
// through the deferred synchronisation. A refused physical write closes the base and asks for the
// server to stop; other exceptions pass through without closing it.
void TNetBase::TerminerTraitementServeur() {
  // Cleared before anything that can throw, so a failure does not leave the base refusing every
  // later treatment.
  FTraitementEnCours = false;
  if (FNotifiantReseau) FNotifiantReseau->TerminerTraitementReseau();
  try {
    // Without a deferred synchronisation, or when it declines this treatment, each file that needs
    // it is flushed here before the return.
    if (!FSynchronisationDifferee || !FSynchronisationDifferee->PrendFinTraitement()) {
      for (int32_t i = 0; i < GetNbNetFichiers(); ++i) {
        TNetFichier* fichier = NetFichierDeRang(i);
        if (fichier->NecessiteFlush()) fichier->Flush();
      }
      return;
    }
    std::vector<int> descripteurs;
    {
      // If writing one file fails, the descriptors already collected are closed. The block ends
      // before they are handed to Synchroniser, after which this method no longer closes them.
      auto fermeture = EnCasDEchec([&] {
        for (int descripteur : descripteurs) ::close(descripteur);
      });
      for (int32_t i = 0; i < GetNbNetFichiers(); ++i) {
        TNetFichier* fichier = NetFichierDeRang(i);
        if (!fichier->NecessiteFlush()) continue;
        const int descripteur = fichier->EcrireAvantSynchronisation();
        // A negative value is no descriptor, and is neither synchronised nor closed.
        if (descripteur >= 0) descripteurs.push_back(descripteur);
      }
    }
    if (!descripteurs.empty()) FSynchronisationDifferee->Synchroniser(descripteurs);
  } catch (const EExceptionEcritureFichierPhysique&) {
    // The base is closed before the exception leaves, so whoever catches it finds a base that can
    // no longer be written to.
    FermerApresEcritureRefusee(MsgFlushEnErreur);
    throw EExceptionArretServeurNecessaire(NouvelleErreur(MsgErreurEcritureFichierFlush));
  }
}

// The refusal comes after the treatment has ended, so the base is closed just as for a failed
// flush, but nothing is thrown from here.
void TNetBase::SynchronisationDiffereeRefusee() { FermerApresEcritureRefusee(MsgFlushEnErreur); }

void TNetBase::AbandonnerTraitementServeur(const std::string& AMotif) {
  FTraitementEnCours = false;
  if (FNotifiantReseau) FNotifiantReseau->AbandonnerTraitementReseau();
  // Pending appends are dropped before the files are closed, so that nothing of the abandoned
  // treatment remains to be written.
  for (int32_t i = 0; i < GetNbNetFichiers(); ++i) NetFichierDeRang(i)->AbandonnerAjoutsEnAttente();
  FermerApresEcritureRefusee(AMotif);
}

// Tries every file even after one has failed, and answers true only if none did. No exception
// reaches the notifier that calls it.
bool TNetBase::AjoutsEcritsAvantAnnonce() {
  bool ecrits = true;
  for (int32_t i = 0; i < GetNbNetFichiers(); ++i) {
    TNetFichier* fichier = NetFichierDeRang(i);
    if (!fichier->AjoutsEnAttente()) continue;
    try {
      fichier->EcrireAjoutsEnAttente();
    } catch (const std::exception&) {
      // The end of the treatment tries again, and stops the server when it fails.
      ecrits = false;
    }
  }
  return ecrits;
}

void TNetBase::FermerApresEcritureRefusee(const std::string& ADetail) {
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(CategorieJournalBase, PrioriteAnomalie, MsgErreurEcritureFichierFermetureBase, ADetail,
                               1);
  // The journal can no longer be trusted: the base is closed and its files released, so that no
  // later treatment writes after the lost commands.
  try {
    // A failure while closing the base is swallowed so that the files are released in every case;
    // that call stands outside the try for this reason.
    FermerBase();
  } catch (const std::exception&) {
  }
  FermerFichiers();
}

// ---------------------------------------------------------------------------------------------------
// TContexteSerialisationNetBase

TContexteSerialisationNetBase::TContexteSerialisationNetBase(TNetBase* ANetBase) : FNetBase(ANetBase) {}

TObject* TContexteSerialisationNetBase::GetObjetConnu(const std::string& ANom) {
  // Data of the base take precedence over the objects the general context knows. The search goes
  // through NetDonneeParNom, so a name from an older version is translated first.
  if (FNetBase)
    if (TCustomNetDonnee* donnee = FNetBase->NetDonneeParNom(ANom)) return donnee;
  return TContexteSerialisation::GetObjetConnu(ANom);
}

}  // namespace nv
