// The TCP transports' common part: the connection table and its indexes, the free helpers of the
// header, and the server's life (its handlers registered, activation, deactivation). The other
// concerns are the siblings communication_tcp_<concern>.cpp: sending, connections, per-connection
// state, exclusive mode, handlers.
#include "net/transport/communication_tcp.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "app/options_librairies.h"
#include "core/adresses.h"
#include "core/journaux_evenements.h"
#include "kernel/net_fichier.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/exceptions_reseau.h"
#include "net/transport/internal/index_fonction.h"
#include "net/transport/trace_simple.h"

namespace nv {

namespace {

using internal::Comparer;
using internal::TIndexParFonction;

int ParIdent(const TypeClient& A, const TypeClient& B, int32_t) { return Comparer(A.IdentConnexion, B.IdentConnexion); }
// The kind is compared with its operands swapped, so it sorts in descending order, while idents
// within one kind ascend: (kind 2, ident 9) comes before (kind 1, ident 3).
int ParUtilisateur(const TypeClient& A, const TypeClient& B, int32_t) {
  if (int c = Comparer(B.GenreUtilisateur, A.GenreUtilisateur)) return c;
  return Comparer(A.IdentUtilisateur, B.IdentUtilisateur);
}
// Rows with `Affiche` set come first, again through swapped operands. The parent ident then keeps
// rows of the same parent together, and the connection ident settles ties.
int ParAffichage(const TypeClient& A, const TypeClient& B, int32_t) {
  if (int c = Comparer(B.Affiche, A.Affiche)) return c;
  if (int c = Comparer(A.IdentConnexionParent, B.IdentConnexionParent)) return c;
  return Comparer(A.IdentConnexion, B.IdentConnexion);
}
int ParSocket(const TypeClient& A, const TypeClient& B, int32_t) {
  // The pointers are converted to integers because C++ leaves the relative order of unrelated
  // pointers unspecified. Rows without a socket compare equal here and are ordered by ident.
  if (int c = Comparer(reinterpret_cast<uintptr_t>(A.SocketClient), reinterpret_cast<uintptr_t>(B.SocketClient)))
    return c;
  return Comparer(A.IdentConnexion, B.IdentConnexion);
}
int ParIdentServeur(const TypeClient& A, const TypeClient& B, int32_t) {
  return Comparer(A.IdentConnexionServeur, B.IdentConnexionServeur);
}
// A row with parent 0 sorts before a row with a positive parent: (parent 0, ident 7) precedes
// (parent 7, ident 8). `DesactiverCommunication` takes rows from the front of this order.
int ParParent(const TypeClient& A, const TypeClient& B, int32_t) {
  if (int c = Comparer(A.IdentConnexionParent, B.IdentConnexionParent)) return c;
  return Comparer(A.IdentConnexion, B.IdentConnexion);
}
int ParAdresse(const TypeClient& A, const TypeClient& B, int32_t) {
  // The whole structure is compared byte by byte, so two addresses are equal only if every byte
  // matches, padding and unused bytes included. The order serves for grouping; it is not the
  // numeric order of the addresses.
  const int c = std::memcmp(&A.Adresse, &B.Adresse, sizeof A.Adresse);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
int ParProfil(const TypeClient& A, const TypeClient& B, int32_t) {
  if (int c = Comparer(A.GenreClient, B.GenreClient)) return c;
  return Comparer(A.IdentProfilServeur, B.IdentProfilServeur);
}

uint64_t IdTcp(const void* A) { return reinterpret_cast<uintptr_t>(A); }

}  // namespace

void JournaliserExceptionLecture(const std::exception& AException) {
  // varies: the exception caught is of any class
  const auto* e = dynamic_cast<const Exception*>(&AException);
  // `what()` carries no class name, so it is read from `Exception` when the object derives from
  // it. Any other class gets the generic word: a `std::runtime_error("x")` is logged as "Exception
  // Exception : x".
  const std::string texte = std::string("Exception ") + (e ? e->NomClasse() : "Exception") + " : " + AException.what();
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(CategorieJournalBase, PrioriteAnomalie, OrigineExceptionCommunication, texte, 1);
}

// The option is in units of 1024 bytes and the result in bytes. Zero means "use the default", and
// the cap applies to either source before the multiplication. A setting of 8, if under the cap,
// gives 8192.
uint32_t TaillePaquetsFlux() {
  uint32_t ko = OptionsLibrairiesCourantes.ReseauTaillePaquetsFlux;
  if (ko == 0) ko = OptionsLibrairiesParDefaut.ReseauTaillePaquetsFlux;
  return std::min(ko, TaillePaquetsFluxMaxKo) * 1024;
}

// ---------------------------------------------------------------------------------------------------
// The connection table

TXiClientConnecte::TXiClientConnecte() {
  // The pointers are not kept here: each index receives the table through `*this`. The index
  // number given is the one `Numeros` later expects, so it must stay paired with its comparator.
  new TIndexParFonction<TypeClient>(*this, IndexIdent, true, &ParIdent);
  new TIndexParFonction<TypeClient>(*this, IndexUtilisateur, false, &ParUtilisateur);
  new TIndexParFonction<TypeClient>(*this, IndexAffichage, false, &ParAffichage);
  new TIndexParFonction<TypeClient>(*this, IndexSocket, false, &ParSocket);
  new TIndexParFonction<TypeClient>(*this, IndexIdentServeur, false, &ParIdentServeur);
  new TIndexParFonction<TypeClient>(*this, IndexParent, false, &ParParent);
  new TIndexParFonction<TypeClient>(*this, IndexAdresse, false, &ParAdresse);
  new TIndexParFonction<TypeClient>(*this, IndexProfilServeur, false, &ParProfil);
}

// Returns a copy of the row numbers in index order, so a caller can change the table while walking
// the list, though a number may then refer to a removed row. An unknown index gives an empty list.
std::vector<uint32_t> NumerosSelonIndex(const TXi& AXi, int32_t AIndex) {
  std::vector<uint32_t> numeros;
  TIndexXi* index = AXi.IndexParNumero(AIndex);
  if (!index) return numeros;
  const uint32_t nombre = index->NombreArticlesIndex();
  numeros.reserve(nombre);
  // Ranks start at 1. A rank without a number, or whose row no longer exists, is skipped, so the
  // list may be shorter than `nombre`.
  for (uint32_t rang = 1; rang <= nombre; ++rang)
    if (const uint32_t n = index->NumeroDuRang(rang); n != 0 && AXi.GetArticle_(n)) numeros.push_back(n);
  return numeros;
}

std::vector<uint32_t> TXiClientConnecte::Numeros(int32_t AIndex) { return NumerosSelonIndex(*this, AIndex); }

// Scans the rows by number instead of using an index, so the cost grows with the table. Row
// numbers start at 1, which leaves 0 free to mean "not found".
uint32_t TXiClientConnecte::NumeroDe(int32_t AIdent) {
  const uint32_t max = NumeroMax();
  for (uint32_t n = 1; n <= max; ++n)
    if (const TArticleXi<TypeClient>* a = GetArticle(n); a && a->FContenu.IdentConnexion == AIdent) return n;
  return 0;
}

TypeClient* TXiClientConnecte::Client(uint32_t ANumero) const { return Contenu(ANumero); }

bool ChaineEnPort(const std::string& APort, const std::string& AProtocole, uint16_t& APortNum) {
  APortNum = 0;
  // The five-digit limit keeps `std::stoul` within range. "65535" is accepted and "70000" is
  // refused below without trying the service names, whereas a six-digit text such as "000080" is
  // looked up as a service name.
  if (!APort.empty() && APort.size() <= 5 &&
      std::all_of(APort.begin(), APort.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const unsigned long valeur = std::stoul(APort);
    if (valeur > 0xFFFF) return false;
    APortNum = static_cast<uint16_t>(valeur);
    return true;
  }
  const std::optional<TypeServiceReseau> service = ChercherServiceReseau(APort, AProtocole);
  if (!service) return false;
  // The service entry holds its port in network byte order; callers of this function get host
  // order, as in the numeric branch.
  APortNum = TIPAddress::NetworkToHostOrder(service->Port);
  return true;
}

TypeInfosEchange ATousLesClientsLogues() { return {0, GE_TousLogues}; }
TypeInfosEchange ATousLesClientsConnectes() { return {0, GE_TousConnectes}; }
TypeInfosEchange ATousLesClientsConnectesSauf(int32_t AIdent) { return {AIdent, GE_TousConnectesSauf}; }
TypeInfosEchange ATousLesClientsLoguesSauf(int32_t AIdent) { return {AIdent, GE_TousLoguesSauf}; }
TypeInfosEchange AuClient(int32_t AIdent) { return {AIdent, GE_Unique}; }
// Ident 0 stands for "no particular client" and widens the recipients to every logged-in client.
TypeInfosEchange AuClientOuATousLesClientsLogues(int32_t AIdent) {
  return AIdent != 0 ? AuClient(AIdent) : ATousLesClientsLogues();
}
TypeInfosEchange DuClientOuAuClient(int32_t AIdent) { return AuClient(AIdent); }
// The ident is ignored here and in the next function: the client it names is not excluded from the
// recipients.
TypeInfosEchange DuClientOuATousLesClientsLogues(int32_t) { return ATousLesClientsLogues(); }
TypeInfosEchange DuClientOuATousLesClientsConnectes(int32_t) { return ATousLesClientsConnectes(); }

// ---------------------------------------------------------------------------------------------------
// TCommunicationTcpServeur: life

TCommunicationTcpServeur::TCommunicationTcpServeur()
    : FConnexionsMaxParAdresse(OptionsLibrairiesCourantes.ReseauConnexionsParAdresse),
      FDelaiTrameIncompleteMs(OptionsLibrairiesCourantes.ReseauDelaiTrameIncomplete * 1000),
      FDelaiNonAuthentifieMs(OptionsLibrairiesCourantes.ReseauDelaiConnexionNonAuthentifiee * 1000) {
  // Set in the body because the field belongs to the base class, which initialises it to
  // `GP_Client`.
  FGenreApplication = GP_Serveur;
  using T = TCommunicationTcpServeur;
  // This overload takes the name and size bounds from `CodesOrdres()` and throws for a code absent
  // from it, so a handler added here needs its row there first.
  DefinirOrdreReseau(CM_ENVOYER_REQUETE, TypeTraitementOrdre::De(this, &T::TraiterRequete));
  DefinirOrdreReseau(CM_ENVOYER_OrdreReseau, TypeTraitementOrdre::De(this, &T::TraiterOrdreReseauTcp));
  DefinirOrdreReseau(CM_REPONDRE_REQUETE, TypeTraitementOrdre::De(this, &T::TraiterReponseRequete));
  DefinirOrdreReseau(CM_REPONDRE_OrdreReseau, TypeTraitementOrdre::De(this, &T::TraiterReponseOrdreReseau));
  DefinirOrdreReseau(CM_DEMANDER_INFOS_VERSION, TypeTraitementOrdre::De(this, &T::TraiterDemandeInfosVersion));
  DefinirOrdreReseau(CM_DEMANDER_IDENT_CONNEXION, TypeTraitementOrdre::De(this, &T::TraiterDemandeIdentConnexion));
  DefinirOrdreReseau(CM_ENVOYER_INFO_CLIENT_CONNECTE, TypeTraitementOrdre::De(this, &T::TraiterInfoClientConnecte));
  DefinirOrdreReseau(CM_ENVOYER_TRAITEMENT_LONG, TypeTraitementOrdre::De(this, &T::TraiterTraitementLong));
  DefinirOrdreReseau(CM_SAUVER_STREAM, TypeTraitementOrdre::De(this, &T::TraiterSauverStream));
  FClients.reset(Creer<TXiClientConnecte>());
}

TCommunicationTcpServeur::~TCommunicationTcpServeur() {
  // Must happen in this destructor: once the base destructors run, virtual calls no longer reach
  // this class's `DesactiverCommunication`.
  if (Actif()) Desactiver(MDA_Aucun, true);
  // Rows left (never activated, or sockets that never reported): free what they own.
  if (FClients)
    for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
      TypeClient* c = FClients->Client(n);
      if (c->SocketClient) c->SocketClient->Liberer();
      LibererRessources(*c);
    }
}

bool TCommunicationTcpServeur::ActiverCommunication() {
  TTraceSimple::FormatterEtTracer(
      NomTraceReseau,
      "TCommunicationTcpServeur(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->", 1,
      IdTcp(this), FPortLocal, FAdresseLocal);
  // The table is replaced before the notification, so whatever reads it from there finds no rows.
  FClients.reset(Creer<TXiClientConnecte>());
  NotifierChangementClientsConnectes(0, GCCC_Initialisation, 0);
  uint16_t port = 0;
  // Converted outside the `try`, so that a bad port reaches the caller as its own exception
  // instead of becoming `EActivationImpossible`.
  if (!ChaineEnPort(FPortLocal, "tcp", port)) throw EConversionPortImpossible(FPortLocal);
  bool adresseUtilisee = false;
  bool ok = false;
  try {
    // Without an `FOuvrirEcoute` hook the opening counts as successful. The base activation runs
    // only after this step succeeds.
    ok = !FOuvrirEcoute || FOuvrirEcoute(port, FAdresseLocal, adresseUtilisee);
    if (ok) ok = TCommunicationIp::ActiverCommunication();
  } catch (const std::exception&) {
    throw EActivationImpossible(FPortLocal);
  }
  // A refusal is turned into an exception too, so this function either returns true or throws.
  if (!ok) throw EActivationImpossible(FPortLocal);
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur(%x).ActiverCommunication () <---", 1,
                                  IdTcp(this));
  return ok;
}

bool TCommunicationTcpServeur::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  const bool ok = TCommunicationTcp::DesactiverCommunication(aMode);
  // Done before the loop below, while the connections these frames are meant for still exist.
  EmettreTramesDifferees(SIZE_MAX);
  // Every direct connection is closed and its row (with the rows relayed through it) removed now.
  for (;;) {
    // The list is read again on each turn because removing one row can remove others. With rows
    // (parent 0, ident 7) and (parent 7, ident 8), removing 7 also takes 8, and a list read once
    // would still name it. The loop ends only because each turn removes at least its front row.
    const std::vector<uint32_t> numeros = FClients->Numeros(TXiClientConnecte::IndexParent);
    if (numeros.empty()) break;
    // A copy, because the row disappears in `ClientCourantDeconnecte` while its socket pointer is
    // still needed afterwards.
    const TypeClient c = *FClients->Client(numeros.front());
    if (c.SocketClient) c.SocketClient->Fermer();
    // `ClientCourantDeconnecte` takes no ident and works on the current row, so the row has to be
    // selected first.
    TrouverClientConnecte(c.IdentConnexion);
    ClientCourantDeconnecte(false);
    // Released only after the row is gone, so that no row is left pointing to a freed socket
    // during the removal.
    if (c.SocketClient) c.SocketClient->Liberer();
  }
  NotifierChangementClientsConnectes(0, GCCC_Finalisation, 0);
  if (FFermerEcoute) FFermerEcoute();
  return ok;
}

}  // namespace nv
