/*
 * Builds a modal form over a copy of the mail parameters, reads the fields back into a new value,
 * and registers an adapter that opens the form through the extension registry. The constructor
 * fills the controls from the given parameters and only then computes the state of OK. Each later
 * change of a text or of the port goes through MettreAJourBoutons, which rebuilds the parameters
 * from the fields and asks them whether they are complete. EditerParametres ties it together: it
 * runs the form, and writes to the caller's value only after OK.
 */
#include "ui/server/demande_parametres_internet.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

QString QTexteParametres(const std::string& ATexte) { return QString::fromStdString(ATexte); }
// Blanks around a typed value are dropped, so a server entered as " smtp " is stored as "smtp" and
// a field holding only blanks counts as empty.
std::string TexteParametres(const QLineEdit* AEdit) { return AEdit->text().trimmed().toStdString(); }

}  // namespace

TDemandeParametresInternet::TDemandeParametresInternet(const TypeParametresInternet& AParametres, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FParametres(AParametres) {
  setObjectName("DemandeParametresInternet");
  SetCaption(TexteTraduitOuDefaut("FicParametresInternetCaption", "Paramètres internet"));
  auto* colonne = new QVBoxLayout(Client());
  auto* champs = new QFormLayout();
  // The signal is connected after the initial text is set, so filling the form does not run
  // MettreAJourBoutons. That matters because the method reads all the fields and BtnOK, most of
  // which do not exist yet at this point.
  const auto edit = [&](const char* ANom, const char* ALibelle, const std::string& AValeur) {
    auto* e = new QLineEdit(QTexteParametres(AValeur), Client());
    e->setObjectName(ANom);
    champs->addRow(QString::fromUtf8(ALibelle), e);
    connect(e, &QLineEdit::textChanged, this, [this] { MettreAJourBoutons(); });
    return e;
  };
  EditServeur = edit("EditServeur", "Serveur SMTP :", AParametres.ServeurSmtp);
  EditPort = new QSpinBox(Client());
  EditPort->setObjectName("EditPort");
  // The range must come before the value: a QSpinBox starts with a maximum of 99, so a port of 587
  // set first would be cut down to 99.
  EditPort->setRange(0, 65535);
  EditPort->setValue(AParametres.PortSmtp);
  champs->addRow(QStringLiteral("Port :"), EditPort);
  ComboSecurite = new QComboBox(Client());
  ComboSecurite->setObjectName("ComboSecurite");
  ComboSecurite->addItems({QStringLiteral("STARTTLS"), QStringLiteral("TLS")});
  // The index is the security's stored form here: 1 is TLS and 0 is STARTTLS. Parametres decodes
  // the same order, so the items and both tests change together.
  ComboSecurite->setCurrentIndex(AParametres.Securite == TypeSecuriteSmtp::Tls ? 1 : 0);
  champs->addRow(QString::fromUtf8("Sécurité :"), ComboSecurite);
  EditUtilisateur = edit("EditUtilisateur", "Compte :", AParametres.Utilisateur);
  EditMotDePasse = edit("EditMotDePasse", "Mot de passe :", AParametres.MotDePasse);
  EditMotDePasse->setEchoMode(QLineEdit::Password);
  EditAdresse = edit("EditAdresse", "Adresse de l'expéditeur :", AParametres.AdresseExpediteur);
  EditNom = edit("EditNom", "Nom de l'expéditeur :", AParametres.NomExpediteur);
  EditAutorites = edit("EditAutorites", "Fichier des autorités de certification :", AParametres.FichierAutorites);
  colonne->addLayout(champs);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  BtnOK = new TNvbsSkinButton(Client());
  BtnOK->setObjectName("BtnOK");
  BtnOK->SetCaption("OK");
  BtnOK->OnClick = [this](QObject*) { done(QDialog::Accepted); };
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption("Annuler");
  BtnAnnuler->OnClick = [this](QObject*) { done(QDialog::Rejected); };
  for (TNvbsSkinButton* b : {BtnOK, BtnAnnuler}) {
    b->setMinimumSize(90, 24);
    boutons->addWidget(b);
  }
  colonne->addLayout(boutons);
  // Connected last, once BtnOK exists, because the handler enables or disables that button. The
  // security list needs no such link.
  connect(EditPort, &QSpinBox::valueChanged, this, [this] { MettreAJourBoutons(); });
  SetClientWidth(440);
  SetClientHeight(300);
  // Nothing has signalled a change yet, so OK gets its first state from this call.
  MettreAJourBoutons();
}

TypeParametresInternet TDemandeParametresInternet::Parametres() const {
  // Starting from the parameters received keeps the values of any member that has no control in
  // the form.
  TypeParametresInternet p = FParametres;
  p.ServeurSmtp = TexteParametres(EditServeur);
  p.PortSmtp = EditPort->value();
  p.Securite = ComboSecurite->currentIndex() == 1 ? TypeSecuriteSmtp::Tls : TypeSecuriteSmtp::StartTls;
  p.Utilisateur = TexteParametres(EditUtilisateur);
  p.MotDePasse = EditMotDePasse->text().toStdString();  // a password keeps its blanks
  p.AdresseExpediteur = TexteParametres(EditAdresse);
  p.NomExpediteur = TexteParametres(EditNom);
  p.FichierAutorites = TexteParametres(EditAutorites);
  return p;
}

void TDemandeParametresInternet::MettreAJourBoutons() { BtnOK->setEnabled(Parametres().Complets()); }

bool TDemandeParametresInternet::EditerParametres(TypeParametresInternet& AParametres) {
  TDemandeParametresInternet dialogue(AParametres);
  if (dialogue.exec() != QDialog::Accepted) return false;
  // Reached only on OK; a cancelled dialog leaves the caller's parameters as they were.
  AParametres = dialogue.Parametres();
  return true;
}

namespace {

class TDemandeParametresInternetFenetree : public TObjetInterfacable, public virtual IDemandeParametresInternet {
  NV_CLASSE(TDemandeParametresInternetFenetree, TObjetInterfacable)
 public:
  TDemandeParametresInternetFenetree() : TObjetInterfacable(true) {}
  bool EditerParametres(TypeParametresInternet& AParametres) override {
    return TDemandeParametresInternet::EditerParametres(AParametres);
  }

 protected:
  // Answers its own interface first, then leaves the other identifiers to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDemandeParametresInternet>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

void EnregistrerDemandeParametresInternet() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IDemandeParametresInternet::IID,
      static_cast<IDemandeParametresInternet*>(Creer<TDemandeParametresInternetFenetree>()));
}

}  // namespace nv
