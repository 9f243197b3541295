// The connection parameters window: its view-model and its Qt form.
#include "ui/server/frame_param_connexions.h"

#include <arpa/inet.h>

#include "core/adresses.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "kernel/verrouillage_base.h"
#include "net/transport/sockets_qt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nv {

namespace {

// The titles of the two group boxes are resource strings declared with their French text, unlike
// the form's other texts, which are fetched by key through TexteTraduit. The form's constructor
// loads them with ChargerChaineRessource.
const TChaineRessource& GAccesAutomatique =
    DeclarerChaineRessource("FrameParamConnexions", "GroupBoxPortUDP", "Accès automatique au serveur");
const TChaineRessource& GAccesDirect =
    DeclarerChaineRessource("FrameParamConnexions", "GroupBoxPortTCP", "Accès direct au serveur");

// Puts the number in place of the first "%d" only; a model without one comes back unchanged. With
// MsgPortInvalide and 70000 the text begins "70000 n'est pas".
std::string AvecNombre(std::string AModele, int64_t ANombre) {
  const size_t p = AModele.find("%d");
  if (p != std::string::npos) AModele.replace(p, 2, std::to_string(ANombre));
  return AModele;
}

void InformationParamConnexions(const std::string& AMessage) { GetDialoguesOperateur()->AfficherInformation(AMessage); }

}  // namespace

// APort is written only when a number or a service is found; on ServiceInconnu it keeps the
// caller's value.
TypeResultatPort VerifierPort(const std::string& ATexte, bool AUdp, int64_t& APort) {
  // At most 18 characters count as a number, so std::stoll below cannot overflow a 64-bit integer.
  // An empty or longer text goes to the service lookup instead.
  bool nombre = !ATexte.empty() && ATexte.size() <= 18;
  // A minus sign is taken only in first place and with something after it: "-5" is the number -5,
  // refused below by its range, while "-" alone is looked up as a service name.
  for (size_t i = 0; i < ATexte.size() && nombre; ++i)
    nombre = (ATexte[i] >= '0' && ATexte[i] <= '9') || (i == 0 && ATexte.size() > 1 && ATexte[i] == '-');
  if (nombre) {
    APort = std::stoll(ATexte);
  } else {
    auto service = ChercherServiceReseau(ATexte, AUdp ? "udp" : "tcp");
    // Second try with the protocol's IP number, 17 for UDP and 6 for TCP, for a service declared
    // under the number rather than the name.
    if (!service) service = ChercherServiceReseau(ATexte, AUdp ? "17" : "6");
    if (!service) return TypeResultatPort::ServiceInconnu;
    // The service's port is in network byte order; without ntohs, port 80 would read as 20480 on a
    // little-endian machine.
    APort = ntohs(service->Port);
  }
  // Whatever is left after these two ranges is Invalide: zero, negative numbers and anything above
  // 65535. So 49151 is Reserve, 49152 Accepte and 65536 Invalide.
  if (APort >= 1 && APort <= 49151) return TypeResultatPort::Reserve;
  if (APort >= 49152 && APort <= 65535) return TypeResultatPort::Accepte;
  return TypeResultatPort::Invalide;
}

// ---------------------------------------------------------------------------------------------------
// TVueParamConnexions

TVueParamConnexions::TVueParamConnexions(IServeurParametresConnexion& AServeur, bool AEnService,
                                         std::function<void()> AEnregistrer, std::vector<std::string> AAdresses)
    : FServeur(AServeur),
      FEnService(AEnService),
      FEnregistrer(std::move(AEnregistrer)),
      FAdresses(std::move(AAdresses)) {}

// The saving hangs on destruction: the form holds this object as a member, so destroying the form
// saves, whether or not anything changed. Whatever the routine captured must still be alive then,
// and it must not throw, since a destructor is noexcept.
TVueParamConnexions::~TVueParamConnexions() {
  if (FEnregistrer) FEnregistrer();
}

std::string TVueParamConnexions::TexteLabelAdresses() const {
  // An empty list takes the singular label, as a single address does.
  return TexteTraduit(FAdresses.size() < 2 ? "FicheParametresConnexionAdresseIp"
                                           : "FicheParametresConnexionAdressesIp");
}

// Answers false in two cases only: the server is active, or the number is out of range. A reserved
// port or an unknown service name shows its message and is still stored.
bool TVueParamConnexions::EntrerPort(int ATag, const std::string& ATexte) {
  if (!EditionPortsPossible()) return false;
  std::string texte;
  // The text is cut to 30 bytes before the blanks are removed, so blanks count towards the limit.
  // The cast to unsigned char keeps the bytes of accented letters, which would be negative as
  // signed char and be dropped as if they were blanks.
  for (char c : ATexte.substr(0, LongueurMaxSaisiePort))
    if (static_cast<unsigned char>(c) > ' ') texte += c;
  int64_t port = 0;
  // Every tag other than TagUdp is treated as TCP, here and when the text is stored.
  switch (VerifierPort(texte, ATag == TagUdp, port)) {
    case TypeResultatPort::ServiceInconnu:
      InformationParamConnexions(FormaterMessage(MsgServiceIntrouvable, {texte}));
      break;
    case TypeResultatPort::Reserve: InformationParamConnexions(AvecNombre(MsgPortReserve, port)); break;
    case TypeResultatPort::Invalide: InformationParamConnexions(AvecNombre(MsgPortInvalide, port)); return false;
    case TypeResultatPort::Accepte: break;
  }
  // The server receives the cleaned text, not the number found: a service name stays a name.
  if (ATag == TagUdp)
    FServeur.SetPortUdpServeur(texte);
  else
    FServeur.SetPortTcpServeur(texte);
  return true;
}

bool TVueParamConnexions::ChangerChargementBase(bool ACoche) {
  // In service mode an attempt to untick is turned back into a tick after the message, so the
  // server is given true.
  if (FEnService && !ACoche) {
    InformationParamConnexions(TexteTraduit("FicheParametresConnexionChargerBaseSiServiceActif"));
    ACoche = true;
  }
  FServeur.SetChargementBase(ACoche);
  // Read back from the server rather than echoing ACoche, so the answer is the state really in
  // force.
  return FServeur.GetChargementBase();
}

// Does nothing while the server is active, the same condition under which port entries are
// refused.
void TVueParamConnexions::ReinitialiserParametres() {
  if (EditionPortsPossible()) FServeur.InitialiserParametres();
}

// ---------------------------------------------------------------------------------------------------
// TFrameParamConnexions

TFrameParamConnexions::TFrameParamConnexions(IServeurParametresConnexion& AServeur, bool AEnService,
                                             std::function<void()> AEnregistrer, std::vector<std::string> AAdresses,
                                             QWidget* AParent)
    : QWidget(AParent), FVue(AServeur, AEnService, std::move(AEnregistrer), std::move(AAdresses)) {
  PanelTitreConnexions =
      new QLabel(QString::fromStdString(" " + TexteTraduit("FicheParametresConnexionTitreConnections")), this);
  LabelMessage =
      new QLabel(QString::fromStdString(TexteTraduit("FicheParametresConnexionLeServeurDoitEtreArrete")), this);
  GroupBoxPortUDP = new QGroupBox(QString::fromStdString(ChargerChaineRessource(GAccesAutomatique)), this);
  LabelPortDEcouteUDP =
      new QLabel(QString::fromStdString(TexteTraduit("FicheParametresConnexionPortUDPServeur")), GroupBoxPortUDP);
  LabelCommentaireUDP = new QLabel(
      QString::fromStdString(TexteTraduit("FicheParametresConnexionCommentaireUDPServeur")), GroupBoxPortUDP);
  PanelSaisiePortDEcouteUDP = new QLineEdit(GroupBoxPortUDP);
  GroupBoxPortTCP = new QGroupBox(QString::fromStdString(ChargerChaineRessource(GAccesDirect)), this);
  LabelPortDEcouteTCP =
      new QLabel(QString::fromStdString(TexteTraduit("FicheParametresConnexionPortTCPServeur")), GroupBoxPortTCP);
  LabelCommentaireTCP = new QLabel(
      QString::fromStdString(TexteTraduit("FicheParametresConnexionCommentaireTCPServeur")), GroupBoxPortTCP);
  PanelSaisiePortDEcouteTCP = new QLineEdit(GroupBoxPortTCP);
  LabelPourInformations =
      new QLabel(QString::fromStdString(TexteTraduit("FicheParametresConnexionLabelInformation")), this);
  LabelAdresseIP = new QLabel(QString::fromStdString(FVue.TexteLabelAdresses()), this);
  ListAdressesIp = new QListWidget(this);
  // The addresses are listed once, here; Actualiser does not read them again.
  for (const std::string& a : FVue.Adresses()) ListAdressesIp->addItem(QString::fromStdString(a));
  LabelPortTCP = new QLabel(QString::fromStdString(TexteTraduit("FicheParametresConnexionValeurPortTCP")), this);
  LabelValeurPortTCP = new QLabel(this);
  BtnDefaut =
      new QPushButton(QString::fromStdString(TexteTraduit("FicheParametresConnexionReinitialiserParametres")), this);
  GroupBoxOptions = new QGroupBox(QString::fromStdString(TexteTraduit("FicheParametresConnexionOptions")), this);
  CBChargerBase =
      new QCheckBox(QString::fromStdString(TexteTraduit("FicheParametresConnexionChargeAutomatique")), GroupBoxOptions);
  // The tag tells SurSaisiePort, which serves both edits, which port the entry is for.
  PanelSaisiePortDEcouteUDP->setProperty("tag", TVueParamConnexions::TagUdp);
  PanelSaisiePortDEcouteTCP->setProperty("tag", TVueParamConnexions::TagTcp);
  for (QLineEdit* e : {PanelSaisiePortDEcouteUDP, PanelSaisiePortDEcouteTCP}) {
    e->setMaxLength(static_cast<int>(LongueurMaxSaisiePort));
    // editingFinished comes on Return and also when the edit loses focus, hence the comparison
    // with the current port in SurSaisiePort.
    connect(e, &QLineEdit::editingFinished, this, [this, e] { SurSaisiePort(e); });
  }

  auto* udp = new QGridLayout(GroupBoxPortUDP);
  udp->addWidget(LabelPortDEcouteUDP, 0, 0);
  udp->addWidget(PanelSaisiePortDEcouteUDP, 0, 1);
  udp->addWidget(LabelCommentaireUDP, 1, 0, 1, 2);
  auto* tcp = new QGridLayout(GroupBoxPortTCP);
  tcp->addWidget(LabelPortDEcouteTCP, 0, 0);
  tcp->addWidget(PanelSaisiePortDEcouteTCP, 0, 1);
  tcp->addWidget(LabelCommentaireTCP, 1, 0, 1, 2);
  auto* options = new QVBoxLayout(GroupBoxOptions);
  options->addWidget(CBChargerBase);
  auto* titre = new QHBoxLayout();
  titre->addWidget(PanelTitreConnexions);
  titre->addStretch();
  titre->addWidget(BtnDefaut);
  auto* portTcp = new QHBoxLayout();
  portTcp->addWidget(LabelPortTCP);
  portTcp->addWidget(LabelValeurPortTCP);
  portTcp->addStretch();
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(titre);
  principal->addWidget(LabelMessage);
  principal->addWidget(GroupBoxPortUDP);
  principal->addWidget(GroupBoxPortTCP);
  principal->addWidget(LabelPourInformations);
  principal->addWidget(LabelAdresseIP);
  principal->addWidget(ListAdressesIp);
  principal->addLayout(portTcp);
  principal->addWidget(GroupBoxOptions);

  // clicked is emitted for the operator's action only, not by setChecked, so Actualiser can set
  // the box without coming back here. Actualiser must follow, to tick the box again when unticking
  // was refused.
  connect(CBChargerBase, &QCheckBox::clicked, this, [this](bool ACoche) {
    FVue.ChangerChargementBase(ACoche);
    Actualiser();
  });
  connect(BtnDefaut, &QPushButton::clicked, this, [this] {
    FVue.ReinitialiserParametres();
    Actualiser();
  });
  // Last, because it writes to the widgets created above.
  Actualiser();
}

// Shows the server's present state again, dropping any text in the edits that was not stored. The
// edits and the reset button are enabled only while the server is stopped, matching the checks
// made in FVue.
void TFrameParamConnexions::Actualiser() {
  CBChargerBase->setChecked(FVue.ChargementBase());
  PanelSaisiePortDEcouteUDP->setText(QString::fromStdString(FVue.PortUdp()));
  PanelSaisiePortDEcouteTCP->setText(QString::fromStdString(FVue.PortTcp()));
  LabelValeurPortTCP->setText(QString::fromStdString(FVue.PortTcp()));
  const bool edition = FVue.EditionPortsPossible();
  PanelSaisiePortDEcouteUDP->setEnabled(edition);
  PanelSaisiePortDEcouteTCP->setEnabled(edition);
  BtnDefaut->setEnabled(edition);
}

void TFrameParamConnexions::SurSaisiePort(QLineEdit* AEdit) {
  const int tag = AEdit->property("tag").toInt();
  const std::string actuel = tag == TVueParamConnexions::TagUdp ? FVue.PortUdp() : FVue.PortTcp();
  const std::string texte = AEdit->text().toStdString();
  // An unchanged text is not checked again, so merely leaving an edit that holds a reserved port
  // brings no new warning.
  if (texte != actuel) FVue.EntrerPort(tag, texte);
  // Done in every case: with "50000" in force, typing "70000" is refused and the edit returns to
  // "50000", while " 50001" is stored and shown without its blank.
  Actualiser();
}

std::vector<std::string> AdressesIPLocales() {
  std::vector<std::string> r;
  for (uint32_t a : AdressesLocalesIPv4())
    r.push_back(std::to_string(a & 0xFF) + "." + std::to_string((a >> 8) & 0xFF) + "." +
                std::to_string((a >> 16) & 0xFF) + "." + std::to_string(a >> 24));
  return r;
}

}  // namespace nv
