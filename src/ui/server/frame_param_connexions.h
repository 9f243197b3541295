// The connection parameters window (`TFrameParamConnexions`): the server's two listening ports (UDP for
// the clients that look for the server, TCP for direct connections), the machine's own addresses, and
// the option of opening the last base at start. Ports are texts: a decimal number or the name of a
// network service. They change only while the server is stopped; they are saved when the window closes.
//
// `TVueParamConnexions` holds the rules:
//   - a port entry loses every blank; a text that is not a decimal number is looked up as a service of
//     the edit's protocol ("udp" or "tcp", then by number "17" or "6"); 1 to 49151 is a reserved port
//     (accepted with a warning), 49152 to 65535 accepted silently, any other number refused; an
//     unknown service name is accepted with its message and given to the server as it is;
//   - in service mode the option of opening the last base cannot be switched off;
//   - messages go to the operator dialogs (`IDialoguesOperateur`), texts by translation key.
// `TFrameParamConnexions` is its Qt form; a port edit takes its entry when editing ends.
//
// What the window uses of the server component is `IServeurParametresConnexion` (the operations of the
// server's interface it calls); the saving of the connection parameters when the window closes is the
// routine given at construction.
//
// Ownership: the server is borrowed and outlives the window. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

namespace nv {

inline constexpr const char* MsgServiceIntrouvable =
    "Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.";
inline constexpr const char* MsgPortReserve =
    "%d est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
    "d'autres applications.";
inline constexpr const char* MsgPortInvalide = "%d n'est pas un numéro de port valide.";
inline constexpr size_t LongueurMaxSaisiePort = 30;

// The operations of the server component the window uses.
class IServeurParametresConnexion {
 public:
  virtual ~IServeurParametresConnexion() = default;
  virtual bool GetActif() = 0;
  virtual bool GetChargementBase() = 0;
  virtual void SetChargementBase(bool AValeur) = 0;
  virtual std::string GetPortUdpServeur() = 0;
  virtual void SetPortUdpServeur(const std::string& APort) = 0;
  virtual std::string GetPortTcpServeur() = 0;
  virtual void SetPortTcpServeur(const std::string& APort) = 0;
  // Back to the default connection parameters.
  virtual void InitialiserParametres() = 0;
};

enum class TypeResultatPort : uint8_t { Accepte, Reserve, Invalide, ServiceInconnu };

// The check of a port text (blanks already removed): the result and the port number found (the
// service's port for a name).
TypeResultatPort VerifierPort(const std::string& ATexte, bool AUdp, int64_t& APort);

class TVueParamConnexions {
 public:
  // The tags of the two edits.
  static constexpr int TagUdp = 0;
  static constexpr int TagTcp = 1;

  // AEnService: the program runs as a service; AEnregistrer saves the connection parameters (none:
  // nothing saved); AAdresses the machine's own addresses as text.
  TVueParamConnexions(IServeurParametresConnexion& AServeur, bool AEnService, std::function<void()> AEnregistrer,
                      std::vector<std::string> AAdresses);
  ~TVueParamConnexions();

  bool EditionPortsPossible() { return !FServeur.GetActif(); }
  std::string PortUdp() { return FServeur.GetPortUdpServeur(); }
  std::string PortTcp() { return FServeur.GetPortTcpServeur(); }
  bool ChargementBase() { return FServeur.GetChargementBase(); }
  const std::vector<std::string>& Adresses() const { return FAdresses; }
  // The key of the addresses' label (one or several).
  std::string TexteLabelAdresses() const;

  // A port entered in the edit of that tag; true when it was given to the server.
  bool EntrerPort(int ATag, const std::string& ATexte);
  // The option's box changed by the operator; answers the state the box shows afterwards.
  bool ChangerChargementBase(bool ACoche);
  void ReinitialiserParametres();

 private:
  IServeurParametresConnexion& FServeur;
  bool FEnService;
  std::function<void()> FEnregistrer;
  std::vector<std::string> FAdresses;
};

class TFrameParamConnexions : public QWidget {
 public:
  TFrameParamConnexions(IServeurParametresConnexion& AServeur, bool AEnService, std::function<void()> AEnregistrer,
                        std::vector<std::string> AAdresses, QWidget* AParent = nullptr);

  TVueParamConnexions& Vue() { return FVue; }
  void Actualiser();

  QLabel* PanelTitreConnexions;
  QLabel* LabelMessage;
  QGroupBox* GroupBoxPortUDP;
  QLabel* LabelPortDEcouteUDP;
  QLabel* LabelCommentaireUDP;
  QLineEdit* PanelSaisiePortDEcouteUDP;
  QGroupBox* GroupBoxPortTCP;
  QLabel* LabelPortDEcouteTCP;
  QLabel* LabelCommentaireTCP;
  QLineEdit* PanelSaisiePortDEcouteTCP;
  QLabel* LabelPourInformations;
  QLabel* LabelAdresseIP;
  QListWidget* ListAdressesIp;
  QLabel* LabelPortTCP;
  QLabel* LabelValeurPortTCP;
  QPushButton* BtnDefaut;
  QGroupBox* GroupBoxOptions;
  QCheckBox* CBChargerBase;

 private:
  void SurSaisiePort(QLineEdit* AEdit);

  TVueParamConnexions FVue;
};

// The machine's own IPv4 addresses as dotted texts.
std::vector<std::string> AdressesIPLocales();

}  // namespace nv
