// The operator's network windows joined to the running server component.
#include "ui/server/fenetres_composant_serveur.h"

#include "app/gestion_base_utilisateurs.h"
#include "core/adresses.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/verrouillage_base.h"
#include "net/transport/table_ordres.h"
#include "serveur/reseau_programme.h"
#include "ui/server/fiche_protocole.h"
#include "ui/server/services_mot_de_passe_serveur.h"

#include <QMessageBox>

namespace nv {

namespace {

// A login as text; empty when the row holds none that deciphers.
std::string Login(const TypeLoginCrypte& ALogin) {
  // This runs for rows while a whole list is being built, so an exception let through here would
  // cost the window every other row. One unreadable login just leaves its cell empty.
  try {
    return LoginCrypteVersChaine(ALogin);
  } catch (const std::exception&) {
    return {};
  }
}

// The row is copied field by field into a value of its own, so the windows keep no pointer into
// the tables, whose rows may change or go after the list is returned.
TypeLigneClient Ligne(const TypeClient& AC, bool AUdp) {
  TypeLigneClient l;
  l.Adresse = AC.Adresse.Adresse;
  // The table keeps the port in network byte order. On a little-endian machine port 80, stored as
  // the bytes 00 50, would read as 20480 without this conversion.
  l.Port = TIPAddress::NetworkToHostOrder(AC.Adresse.Port);
  l.GenreClient = AC.GenreClient;
  l.Host = AC.Host.AnsiVersChaine();
  l.IdentConnexion = AC.IdentConnexion;
  l.IdentConnexionParent = AC.IdentConnexionParent;
  l.Udp = AUdp;
  l.Statut = AC.Statut;
  // Rows of present machines keep both logins empty; deciphering is tried for TCP connections
  // only.
  if (!AUdp) {
    l.Login = Login(AC.Login);
    l.LoginEtendu = Login(AC.LoginEtendu);
  }
  l.HeureConnexion = AC.HeureConnexion;
  l.TailleBase = AC.InfosEmissionFichier.Taille;
  // The counter named NbRecu in the transfer record is what the list shows as sent, against the
  // total taken just above.
  l.TailleEnvoyee = AC.InfosEmissionFichier.NbRecu;
  l.ModeExclusif = AC.ModeExclusif;
  l.Information = AC.Information.AnsiVersChaine();
  l.Affiche = AC.Affiche;
  l.Deploye = AC.Deploye;
  return l;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TComposantServeurFenetres

TComposantServeurFenetres::TComposantServeurFenetres(TNvServeur& AServeur)
    : TObjetInterfacable(false),
      FServeur(AServeur),
      FPublisher(Creer<TPublisherServeur>()),
      FPortUdpParDefaut(AServeur.Udp().FPortLocal),
      FPortTcpParDefaut(AServeur.Tcp().FPortLocal) {
  // The handler in place is saved before it is replaced, since the new one calls it. The publisher
  // already exists at this point, so a change signalled right after the assignment can be
  // announced.
  FSurChangementClientsPresentsPrecedent = FServeur.Udp().FSurChangementClientsPresents;
  FServeur.Udp().FSurChangementClientsPresents = [this] {
    if (FSurChangementClientsPresentsPrecedent) FSurChangementClientsPresentsPrecedent();
    FPublisher->NotifierEvenementServeur(ES_OnChangementClientsPresents, nullptr);
  };
  FSurChangementClientsConnectesPrecedent = FServeur.Tcp().FSurChangementClientsConnectes;
  FServeur.Tcp().FSurChangementClientsConnectes = [this](uint32_t AProfil, TypeGenreChangementClientsConnectes AGenre,
                                                         int32_t AIdent) {
    // The profile, kind and identifier go to the earlier handler only. Subscribers of the
    // publisher get no detail (nullptr) and have to read the list again to learn what changed.
    if (FSurChangementClientsConnectesPrecedent) FSurChangementClientsConnectesPrecedent(AProfil, AGenre, AIdent);
    FPublisher->NotifierEvenementServeur(ES_OnChangementClientsConnectes, nullptr);
  };
  FOnNomBaseChangePrecedent = FServeur.FOnNomBaseChange;
  FServeur.FOnNomBaseChange = [this] {
    if (FOnNomBaseChangePrecedent) FOnNomBaseChangePrecedent();
    FPublisher->NotifierEvenementServeur(ES_OnNomBaseChange, nullptr);
  };
}

// The installed lambdas capture this object, so they are taken out here, before its members are
// destroyed. What goes back is what was found at construction. Two such objects over one component
// must therefore be destroyed in the reverse order of their making, or the second would put back a
// handler of the first.
TComposantServeurFenetres::~TComposantServeurFenetres() {
  FServeur.Udp().FSurChangementClientsPresents = std::move(FSurChangementClientsPresentsPrecedent);
  FServeur.Tcp().FSurChangementClientsConnectes = std::move(FSurChangementClientsConnectesPrecedent);
  FServeur.FOnNomBaseChange = std::move(FOnNomBaseChangePrecedent);
}

// The first interface that answers fills obj and stops the search; the base class is asked last.
// The list and connection interfaces are not looked up here, because the windows receive this
// object directly by reference.
bool TComposantServeurFenetres::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServeurParametresStockes>(this, iid, obj) || TrouverInterface<IServeur>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

std::vector<TypeLigneClient> TComposantServeurFenetres::ClientsPresents() {
  std::vector<TypeLigneClient> lignes;
  TXiClientPresent& table = FServeur.Udp().ClientsPresents();
  // The numbers come in the order of the display index, which becomes the order of the rows. A
  // number for which the table gives no client is skipped.
  for (uint32_t n : table.Numeros(TXiClientPresent::IndexAffichage))
    if (const TypeClient* c = table.Client(n)) lignes.push_back(Ligne(*c, true));
  return lignes;
}

std::vector<TypeLigneClient> TComposantServeurFenetres::ClientsConnectes() {
  std::vector<TypeLigneClient> lignes;
  TXiClientConnecte* table = FServeur.Tcp().ClientsConnectes();
  for (uint32_t n : table->Numeros(TXiClientConnecte::IndexAffichage))
    if (const TypeClient* c = table->Client(n)) lignes.push_back(Ligne(*c, false));
  return lignes;
}

void TComposantServeurFenetres::DeconnecterClient(int32_t AIdentConnexion, int32_t AModeDeconnexion) {
  // Zero and negative identifiers are dropped before the cast, which would turn -1 into
  // 4294967295.
  if (AIdentConnexion > 0) FServeur.DeconnecterClient(static_cast<uint32_t>(AIdentConnexion), AModeDeconnexion);
}

// Common path of the two flag setters: find the row by its connection identifier, change a copy,
// write the copy back. An identifier that is not positive or that has no row changes nothing,
// which covers a client gone since the window last read the list.
void TComposantServeurFenetres::ModifierLigne(int32_t AIdentConnexion,
                                              const std::function<void(TypeClient&)>& AModifier) {
  TXiClientConnecte* table = FServeur.Tcp().ClientsConnectes();
  const uint32_t n = AIdentConnexion > 0 ? table->NumeroDe(AIdentConnexion) : 0;
  if (n == 0) return;
  // The change is made on a copy and goes through ModifierArticle because the flags take part in
  // the display index. Writing into the table's own row would leave that index in the old order.
  TypeClient c = *table->Client(n);
  AModifier(c);
  table->ModifierArticle(n, c);
}

void TComposantServeurFenetres::SetAffiche(int32_t AIdentConnexion, bool AValeur) {
  ModifierLigne(AIdentConnexion, [AValeur](TypeClient& AC) { AC.Affiche = AValeur; });
}

void TComposantServeurFenetres::SetDeploye(int32_t AIdentConnexion, bool AValeur) {
  ModifierLigne(AIdentConnexion, [AValeur](TypeClient& AC) { AC.Deploye = AValeur; });
}

// An empty result means that no user could be found: no users table, an empty login, an unknown
// one, or an exception on the way. A user whose name is empty still gives a value, so callers can
// tell the two apart.
std::optional<std::string> TComposantServeurFenetres::NomUtilisateur(const std::string& ALogin) {
  try {
    ITableUtilisateurs* table = GetTableUtilisateurs();
    if (!table || ALogin.empty()) return std::nullopt;
    TypeLoginCrypte login;
    // The table is searched by the encrypted form, so the plain login is encrypted first.
    ChaineVersLoginCrypte(login, ALogin);
    TypeUtilisateur u;
    const uint32_t n = table->NumeroDeLogin(login);
    if (n == 0 || !table->TryGet(n, u)) return std::nullopt;
    return u.NomUtilisateur;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void TComposantServeurFenetres::SetPortUdpServeur(const std::string& APort) {
  // While the component is active the text is dropped without a word to the caller, and the getter
  // goes on returning the port in use.
  if (!FServeur.Actif()) FServeur.Udp().FPortLocal = APort;
}

void TComposantServeurFenetres::SetPortTcpServeur(const std::string& APort) {
  if (!FServeur.Actif()) FServeur.Tcp().FPortLocal = APort;
}

void TComposantServeurFenetres::InitialiserParametres() {
  // This option is reset in any state, whereas the two ports below pass through their setters and
  // so keep their values while the component is active.
  FChargementBase = false;
  SetPortUdpServeur(FPortUdpParDefaut);
  SetPortTcpServeur(FPortTcpParDefaut);
}

void TComposantServeurFenetres::SetServeurUdp(bool AValeur) {
  if (!FServeur.Actif()) FServeur.FServeurUdp = AValeur;
}

std::vector<TypeDefClientAContacter> TComposantServeurFenetres::ClientsAContacter() {
  std::vector<TypeDefClientAContacter> clients;
  for (const TypeClientAContacter& c : FServeur.Tcp().ClientsAContacter()) {
    TypeDefClientAContacter d;
    d.Adresse = c.Adresse;
    d.Port = c.Port;
    d.Nom = c.Nom;
    clients.push_back(d);
  }
  return clients;
}

void TComposantServeurFenetres::AjouterClientAContacter(const TypeDefClientAContacter& AClient) {
  FServeur.Tcp().AjouterClientAContacter(AClient.Adresse, AClient.Port, AClient.Nom);
}

// ---------------------------------------------------------------------------------------------------
// TFenetresOperateurServeur

bool ConfirmerParBoiteDeMessage(const std::string& AQuestion) {
  // Any answer but Yes is a refusal, closing the box included.
  return QMessageBox::question(nullptr, QString(), QString::fromStdString(AQuestion),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MotDePasseSPRNonVide() {
  try {
    ITableUtilisateurs* table = GetTableUtilisateurs();
    TypeUtilisateur u;
    // Zero stands for both a missing table and a missing supervisor, so the test of n below also
    // protects the use of table.
    const uint32_t n = table ? table->NumeroArticleSuperviseur() : 0;
    return n != 0 && table->TryGet(n, u) && !MotDePasseCrypteVersChaine(u.MotDePasse).empty();
  } catch (const std::exception&) {
    return false;
  }
}

TFenetresOperateurServeur::TFenetresOperateurServeur(TNvServeur& AServeur, TParametreSecuriteClientServeur* AParametres,
                                                     TConfirmationOperateur AConfirmer)
    : FParametres(AParametres),
      FConfirmer(AConfirmer ? std::move(AConfirmer) : TConfirmationOperateur(&ConfirmerParBoiteDeMessage)),
      FComposant(Creer<TComposantServeurFenetres>(AServeur)),
      FServicesMotDePasse(std::make_unique<TServicesMotDePasseServeur>()) {
  // A trace that already exists belongs to someone else and is only used. The flag records that
  // this object made its own, and the destructor frees nothing without it.
  if (!TraceProtocole()) {
    CreerTraceProtocole();
    FTraceCreee = true;
  }
}

std::unique_ptr<TFenetresOperateurServeur> TFenetresOperateurServeur::DuReseau(TReseauServeurProgramme& AReseau,
                                                                               TConfirmationOperateur AConfirmer) {
  if (!AReseau.Serveur()) return nullptr;
  return std::make_unique<TFenetresOperateurServeur>(*AReseau.Serveur(), AReseau.ParametreSecurite(),
                                                     std::move(AConfirmer));
}

TFenetresOperateurServeur::~TFenetresOperateurServeur() {
  if (FTraceCreee) {
    // The window goes before the trace it displays.
    LibererFicheProtocole();
    LibererTraceProtocole();
  }
}

TFrameParamSecuGestion* TFenetresOperateurServeur::CreerFrameParamSecuGestion(QWidget* AParent) {
  if (!FParametres) return nullptr;
  // The lambda holds the server itself, which outlives the windows, and asks for its state at each
  // call, so a later start or stop is seen.
  TNvServeur* serveur = &FComposant->Serveur();
  return new TFrameParamSecuGestion(
      *FParametres, [serveur] { return serveur->Actif(); }, AParent);
}

TFrameParamSecuControle* TFenetresOperateurServeur::CreerFrameParamSecuControle(QWidget* AParent) {
  if (!FParametres) return nullptr;
  return new TFrameParamSecuControle(*FParametres, FComposant->Publisher(), AParent);
}

TFrameParamConnexions* TFenetresOperateurServeur::CreerFrameParamConnexions(bool AEnService, QWidget* AParent) {
  TComposantServeurFenetres* composant = FComposant.get();
  // The closing window runs this, so a storage failure is caught and shown here: Qt does not
  // support exceptions passing through its event loop. With no storage registered, nothing is
  // written and nothing is said.
  auto enregistrer = [composant] {
    try {
      if (IPtr<IStockageParametresConnexionServeur> stockage = GetStockageParametresConnexionServeur())
        stockage->Ecrire(static_cast<IServeurParametresStockes*>(composant));
    } catch (const std::exception& e) {
      GetDialoguesOperateur()->AfficherInformation(e.what());
    }
  };
  return new TFrameParamConnexions(*composant, AEnService, enregistrer, AdressesIPLocales(), AParent);
}

TFicheUtilisateursConnectes* TFenetresOperateurServeur::CreerFicheUtilisateursConnectes(QWidget* AParent) {
  return new TFicheUtilisateursConnectes(*FComposant, FComposant->Publisher(), FConfirmer, AParent);
}

TFicheZYVUtilisateursConnectes* TFenetresOperateurServeur::CreerFicheZYVUtilisateursConnectes(QWidget* AParent) {
  return new TFicheZYVUtilisateursConnectes(*FComposant, FComposant->Publisher(), FConfirmer, AParent);
}

bool TFenetresOperateurServeur::ChangerMotDePasse(const TFicheMotDePasse::TExecution& AExecution) {
  // The supervisor's password is looked up again at each call, so once a first one has been
  // defined the next opening is a change.
  return TFicheMotDePasse::ChangerMotDePasse(*FServicesMotDePasse, !MotDePasseSPRNonVide(), 0, 0, AExecution);
}

bool TFenetresOperateurServeur::AdministrerBaseUtilisateur(QWidget* AParent) {
  return TFicheBaseUtilisateur::AdministrerBaseUtilisateur(FEtatAdministration, AParent);
}

void TFenetresOperateurServeur::AfficherLeSuiviDesConnexions() { AfficherTraceProtocole(); }

void TFenetresOperateurServeur::MasquerLeSuiviDesConnexions() { MasquerTraceProtocole(); }

}  // namespace nv
