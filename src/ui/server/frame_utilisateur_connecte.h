// The connected users list (`TFrameUtilisateurConnecte`): every peer of the server, first the machines
// only present by UDP (choosing a base), then the TCP connections with their user, state and duration,
// a relay's connections under it when the relay is expanded. The operator disconnects one or several
// granted connections after one confirmation. Two hosts show it: the modal window
// `TFicheZYVUtilisateursConnectes` and the active server's frame `TFicheUtilisateursConnectes`.
//
// `TVueUtilisateurConnecte` holds the rules over the rows the server's client tables give
// (`IClientsServeurListe`, the rows with `Affiche` set, in display order: parents before the
// connections through them):
//   - "Poste": host + " : " + port, else the address and port; through a relay, only what precedes the
//     first ":"; "CodeUtil": the login, the extended login for the guest "INV", "-" when empty or for a
//     present machine; "NomUtil": the user's name for a known login, a relay's connection count, else
//     "-"; "EtatCnx" and "DureeCnx" as the connection's state and age (see the functions below); rows
//     through a relay are indented by two blanks and not bold;
//   - a relay's row expands or collapses the connections through it;
//   - disconnection: one question (by the row's kind, or one for several rows), only Yes goes on; then,
//     last row first, each granted TCP connection is disconnected by the administrator; present machines
//     and connections not yet granted are skipped.
//
// The clock is injectable. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/horloge.h"
#include "net/transport/publisher_serveur.h"

#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

namespace nv {

inline constexpr const char* LoginInvite = "INV";

// What the list reads of a client row.
struct TypeLigneClient {
  uint32_t Adresse = 0;  // first octet in the lowest byte
  uint16_t Port = 0;
  uint8_t GenreClient = 0;  // TypeGenreProcess
  std::string Host;
  int32_t IdentConnexion = 0;
  int32_t IdentConnexionParent = 0;
  bool Udp = false;    // only present
  uint8_t Statut = 6;  // TypeStatutConnection
  std::string Login;   // deciphered
  std::string LoginEtendu;
  TDateTime HeureConnexion = 0;
  uint64_t TailleBase = 0, TailleEnvoyee = 0;  // the base being sent
  bool ModeExclusif = false;
  std::string Information;
  bool Affiche = true;
  bool Deploye = false;
  bool EstDirect() const { return IdentConnexion == IdentConnexionParent; }
  bool EstAccorde() const { return Statut < 3; }
};

// The server's client tables as the list reads and changes them.
class IClientsServeurListe {
 public:
  virtual ~IClientsServeurListe() = default;
  // The rows of the UDP table and of the TCP table, in display order (hidden rows included).
  virtual std::vector<TypeLigneClient> ClientsPresents() = 0;
  virtual std::vector<TypeLigneClient> ClientsConnectes() = 0;
  virtual bool GetModeExclusif() = 0;
  virtual void DeconnecterClient(int32_t AIdentConnexion, int32_t AModeDeconnexion) = 0;
  virtual void SetAffiche(int32_t AIdentConnexion, bool AValeur) = 0;
  virtual void SetDeploye(int32_t AIdentConnexion, bool AValeur) = 0;
  // The name of the user of a login; nothing for an unknown login.
  virtual std::optional<std::string> NomUtilisateur(const std::string& ALogin) = 0;
};

// The duration text of a granted connection of that age (in days): "<d> jours" from 2 days, "1 jour",
// nothing under a day, then the rest as hh:nn:ss.
std::string TexteDureeConnexion(TDateTime AAge);

class TVueUtilisateurConnecte {
 public:
  // AConfirmer asks a question (true for Yes; none: No).
  TVueUtilisateurConnecte(IClientsServeurListe& AClients, std::function<bool(const std::string&)> AConfirmer);

  void SetHorloge(THorloge AHorloge) { FHorloge = std::move(AHorloge); }
  void Actualiser();
  size_t NombreLignes() const { return FLignes.size(); }
  uint32_t NombreClientsPresents() const { return FNombreClientsPresents; }
  uint32_t NombreClientsConnectes() const { return FNombreClientsConnectes; }
  const TypeLigneClient& Ligne(size_t ARang) const { return FLignes[ARang]; }

  // Cells of a row: 0 Poste, 1 CodeUtil, 2 NomUtil, 3 EtatCnx, 4 DureeCnx.
  std::string Cellule(size_t ARang, int AColonne);
  // Whether a row is bold (direct connections, present machines, relays).
  bool EnGras(size_t ARang) const;
  // The fraction of the base sent, for a row whose base is being sent (else nothing).
  std::optional<double> Progression(size_t ARang) const;
  // The user label of a row (see the top of this file).
  std::string LibelleUtilisateur(const TypeLigneClient& AL);
  // The ghost text of a selection: the first row's label, "???" without a row.
  std::string TexteFantome(const std::vector<size_t>& ASelection);
  // The context menu's entry for a selection; empty for none.
  std::string EntreeMenu(const std::vector<size_t>& ASelection);

  void Deconnecter(const std::vector<size_t>& ASelection);
  // A modification request on a row: a relay's row expands or collapses its connections.
  void Modifier(size_t ARang);

 private:
  uint32_t NombreConnexionsRelais(int32_t AIdentRelais) const;

  IClientsServeurListe& FClients;
  std::function<bool(const std::string&)> FConfirmer;
  THorloge FHorloge;
  std::vector<TypeLigneClient> FLignes;
  std::vector<TypeLigneClient> FTousConnectes;
  uint32_t FNombreClientsPresents = 0;
  uint32_t FNombreClientsConnectes = 0;
};

// The list frame: a five-column table (Delete disconnects the selection, a double click on a relay
// expands it), refreshed on the server's two client events when given the publisher.
class TFrameUtilisateurConnecte : public QWidget {
 public:
  TFrameUtilisateurConnecte(IClientsServeurListe& AClients, TPublisherServeur* APublisher,
                            std::function<bool(const std::string&)> AConfirmer, QWidget* AParent = nullptr);
  ~TFrameUtilisateurConnecte() override;

  TVueUtilisateurConnecte& Vue() { return FVue; }
  void Actualiser();
  // The selected rows, in order.
  std::vector<size_t> Selection() const;

  QWidget* PanelUtilisateursConnectes;
  QTableWidget* ListeConnections;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void SurChangementClients(TPublisher*, std::span<const std::string>, void*) { Actualiser(); }

  TVueUtilisateurConnecte FVue;
  TPublisherServeur* FPublisher;
};

// The modal window of the main window's command.
class TFicheZYVUtilisateursConnectes : public QDialog {
 public:
  TFicheZYVUtilisateursConnectes(IClientsServeurListe& AClients, TPublisherServeur* APublisher,
                                 std::function<bool(const std::string&)> AConfirmer, QWidget* AParent = nullptr);
  TFrameUtilisateurConnecte* FFrame;
  QWidget* PanelListeConnections;
};

// The active server's tab.
class TFicheUtilisateursConnectes : public QWidget {
 public:
  TFicheUtilisateursConnectes(IClientsServeurListe& AClients, TPublisherServeur* APublisher,
                              std::function<bool(const std::string&)> AConfirmer, QWidget* AParent = nullptr);
  void Actualiser() { FFrame->Actualiser(); }
  QLabel* PanelTitreConnections;
  QWidget* PanelListe;
  TFrameUtilisateurConnecte* FFrame;
};

}  // namespace nv
