// The server's limits per client address and its refusals: the connections one address holds, a
// refusal that never waits, the journal line of each refusal, the incomplete frame and the silent
// connection not logged in closed after their delays.
#include "net/transport/communication_tcp.h"

#include <exception>
#include <vector>

#include "core/formatter.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/table_ordres.h"

namespace nv {

namespace {

constexpr double MsParJourTcpLimites = 86400000.0;
// The lines of one address and text are written at most once in this time.
constexpr double IntervalleRefusJournalises = 1000.0 / MsParJourTcpLimites;
// Beyond this many addresses and texts followed, those of past seconds are forgotten.
constexpr size_t NombreMaxRefusSuivis = 1024;

// The login a row names (the extended one when there is one); "?" when none is known or readable.
std::string LoginDe(const TypeClient& AClient) {
  try {
    std::string login = LoginCrypteVersChaine(AClient.LoginEtendu);
    if (login.empty()) login = LoginCrypteVersChaine(AClient.Login);
    return login.empty() ? "?" : login;
  } catch (const std::exception&) {
    return "?";
  }
}

}  // namespace

uint32_t TCommunicationTcpServeur::ConnexionsDeLAdresse(uint32_t AAdresse) {
  uint32_t nombre = 0;
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
    const TypeClient* c = FClients->Client(n);
    if (c && c->EstDirect() && c->SocketClient && c->Adresse.Adresse == AAdresse) ++nombre;
  }
  return nombre;
}

void TCommunicationTcpServeur::RefuserClientCourant(TypeModeDeconnexionApplicatif aSignal, TDateTime aParam) {
  const TypeClient c = FClients->ArticleCourant();
  if (aSignal != MDA_Aucun) SignalerDeconnexion(AuClient(c.IdentConnexion), aSignal, aParam);
  if (!c.SocketClient) return;
  EmettreTramesDiffereesDe(c.IdentConnexion);
  try {
    c.SocketClient->Fermer();
  } catch (const std::exception&) {
  }
}

void TCommunicationTcpServeur::JournaliserRefus(const std::string& AIp, const std::string& ALigne) {
  if (!FSurRefus) return;
  const TDateTime maintenant = FHorloge();
  const std::string cle = AIp + '\n' + ALigne;
  const auto d = FDerniersRefus.find(cle);
  if (d != FDerniersRefus.end()) {
    if (maintenant - d->second.Moment < IntervalleRefusJournalises) {
      ++d->second.Omis;
      return;
    }
    if (d->second.Omis != 0) FSurRefus(FormaterMessage(MsgRefusRepetes, {ALigne, std::to_string(d->second.Omis)}));
    d->second.Omis = 0;
  }
  if (FDerniersRefus.size() > NombreMaxRefusSuivis) JournaliserRefusOmis(true);
  FDerniersRefus[cle] = {maintenant, 0};
  FSurRefus(ALigne);
}

void TCommunicationTcpServeur::JournaliserRefusOmis(bool AOublier) {
  const TDateTime maintenant = FHorloge();
  for (auto d = FDerniersRefus.begin(); d != FDerniersRefus.end();) {
    if (maintenant - d->second.Moment < IntervalleRefusJournalises) {
      ++d;
      continue;
    }
    if (d->second.Omis != 0 && FSurRefus)
      FSurRefus(
          FormaterMessage(MsgRefusRepetes, {d->first.substr(d->first.find('\n') + 1), std::to_string(d->second.Omis)}));
    d->second.Omis = 0;
    d = AOublier ? FDerniersRefus.erase(d) : std::next(d);
  }
}

void TCommunicationTcpServeur::JournaliserRefusConnexion(const char* AFormat, const std::string& AObjet,
                                                         int32_t AIdent) {
  const uint32_t n = FClients->NumeroDe(AIdent);
  if (n == 0) return;
  const TypeClient& c = *FClients->Client(n);
  // A relayed client has no address of its own: its relay's is the one that speaks.
  const uint32_t d = FClients->NumeroDe(c.IdentConnexionParent);
  const std::string ip = TexteAdresseSocket(d != 0 ? FClients->Client(d)->Adresse : c.Adresse);
  JournaliserRefus(ip, FormaterMessage(AFormat, {AObjet, LoginDe(c), ip}));
}

void TCommunicationTcpServeur::NoterReception(int32_t AIdent, size_t ALus, size_t AConsommes) {
  const uint32_t n = FClients->NumeroDe(AIdent);
  TypeClient* c = n != 0 ? FClients->Client(n) : nullptr;
  if (!c || !c->BuffersCommunication[1]) return;
  const TDateTime maintenant = FHorloge();
  if (ALus > 0) c->DerniereReception = maintenant;
  // A frame completed restarts the count for the one that follows it.
  if (c->BuffersCommunication[1]->EstVide())
    c->DebutTrameIncomplete = 0;
  else if (c->DebutTrameIncomplete == 0 || AConsommes > 0)
    c->DebutTrameIncomplete = maintenant;
}

void TCommunicationTcpServeur::VerifierDelaisConnexions() {
  JournaliserRefusOmis(false);
  if (FDelaiTrameIncompleteMs == 0 && FDelaiNonAuthentifieMs == 0) return;
  const TDateTime maintenant = FHorloge();
  auto depasse = [maintenant](TDateTime ADepuis, uint32_t ADelaiMs) {
    return ADelaiMs != 0 && ADepuis != 0 && (maintenant - ADepuis) * MsParJourTcpLimites >= ADelaiMs;
  };
  struct Coupure {
    int32_t Ident;
    const char* Format;
    uint32_t DelaiMs;
  };
  std::vector<Coupure> coupures;
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
    TypeClient& c = *FClients->Client(n);
    if (!c.EstDirect() || !c.SocketClient) continue;
    if (depasse(c.DebutTrameIncomplete, FDelaiTrameIncompleteMs)) {
      coupures.push_back({c.IdentConnexion, MsgCoupureTrameIncomplete, FDelaiTrameIncompleteMs});
      c.DebutTrameIncomplete = maintenant;
    } else if (!c.EstLogue() && ClientAContacter(c.SocketClient) == nullptr &&
               depasse(c.DerniereReception != 0 ? c.DerniereReception : c.HeureConnexion, FDelaiNonAuthentifieMs)) {
      coupures.push_back({c.IdentConnexion, MsgCoupureNonAuthentifiee, FDelaiNonAuthentifieMs});
      c.DerniereReception = maintenant;
    }
  }
  for (const Coupure& k : coupures) {
    if (!TrouverClientConnecte(k.Ident)) continue;
    const std::string ip = TexteAdresseSocket(GetPointeurClientConnecte().Adresse);
    JournaliserRefus(ip, FormaterMessage(k.Format, {std::to_string(k.Ident), std::to_string(k.DelaiMs / 1000), ip}));
    RefuserClientCourant(MDA_Aucun, 0);
  }
}

}  // namespace nv
