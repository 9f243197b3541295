// The password check dialog: its rules and its Qt form.
#include "ui/server/dlg_verification_mdp.h"

#include <algorithm>

#include "core/chaines.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace nv {

namespace {

// A click still in progress lets the mouse go before the dialog opens.
void RelacherSouris() {
  // Qt sends all mouse events to the grabbing widget, so a grab left in place would keep clicks
  // from reaching the modal dialog.
  if (QWidget* capture = QWidget::mouseGrabber()) capture->releaseMouse();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TVueVerificationMDP

TVueVerificationMDP::TVueVerificationMDP(const TVerificateurMotDePasse& AVerifier, int32_t ANbreEssaisMax,
                                         TMessageAvecDelai AMessage)
    : FVerifier(AVerifier), FNbreEssaisMax(std::max(ANbreEssaisMax, 1)), FMessage(std::move(AMessage)) {}

std::string TVueVerificationMDP::Titre(const std::string& ATitre) {
  return ATitre.empty() ? TitreVerificationParDefaut : ATitre;
}

// Does not touch the try counter, so a failed automatic attempt leaves the operator the full
// number of tries. A missing checker answers false.
bool TVueVerificationMDP::EssaiInitial(const std::string& AMDPInitial) const {
  return FVerifier && FVerifier(MajusculesLocale(AMDPInitial));
}

// The try is counted before the check, and the result replaces the previous one. With a maximum of
// 3, the third wrong text brings the counter to 3 and EssaisRestants turns false. The message
// comes last, when the state is already settled.
void TVueVerificationMDP::Valider(const std::string& ASaisie) {
  ++FEssais;
  FTrouve = FVerifier && FVerifier(MajusculesLocale(ASaisie));
  if (!FTrouve && FMessage) FMessage(MsgMotDePasseIncorrectVerification, DelaiMsgMotDePasseIncorrect);
}

// ---------------------------------------------------------------------------------------------------
// TDlgVerificationMDP

TDlgVerificationMDP::TDlgVerificationMDP(QWidget* AParent) : QDialog(AParent) {
  LUserName = new QLabel(this);
  PUserName = new QLineEdit(this);
  QFont gras = PUserName->font();
  gras.setBold(true);
  PUserName->setFont(gras);
  // The login is shown for information and cannot be edited; it is not part of what the checker
  // receives.
  PUserName->setEnabled(false);
  Label1 = new QLabel(this);
  EditMotDePasse = new QLineEdit(this);
  EditMotDePasse->setEchoMode(QLineEdit::Password);
  PanelBouton = new QFrame(this);
  CancelBtn = new QPushButton(PanelBouton);
  OKBtn = new QPushButton(PanelBouton);
  OKBtn->setDefault(true);
  OKBtn->setAutoDefault(true);

  auto* boutons = new QHBoxLayout(PanelBouton);
  boutons->setContentsMargins(0, 0, 0, 0);
  boutons->addStretch();
  boutons->addWidget(CancelBtn);
  boutons->addWidget(OKBtn);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(LUserName);
  principal->addWidget(PUserName);
  principal->addWidget(Label1);
  principal->addWidget(EditMotDePasse);
  principal->addStretch();
  principal->addWidget(PanelBouton);
  // The texts are set now too, so that the layout sizes the buttons for them.
  PoserTextes();
  // The computed size hint wins when the texts need more room than 216 by 137, for example with a
  // larger system font.
  resize(std::max(216, sizeHint().width()), std::max(137, sizeHint().height()));

  // The field holds upper case only.
  connect(EditMotDePasse, &QLineEdit::textEdited, this, [this](const QString& ATexte) {
    // setText moves the cursor to the end, so the position is saved and put back; otherwise a
    // letter typed in the middle would send the next one to the end. setText does not emit
    // textEdited, so the handler does not call itself.
    const int curseur = EditMotDePasse->cursorPosition();
    EditMotDePasse->setText(ATexte.toUpper());
    EditMotDePasse->setCursorPosition(curseur);
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // Text placed by code does not pass through the textEdited handler, so the field is
    // upper-cased once more before the dialog closes.
    EditMotDePasse->setText(EditMotDePasse->text().toUpper());
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Needed for eventFilter to see the keys of the password field before the field handles them.
  EditMotDePasse->installEventFilter(this);
}

void TDlgVerificationMDP::PoserTextes() {
  Label1->setText(QString::fromStdString(TexteLabelMotDePasseVerification));
  OKBtn->setText(QString::fromStdString(TexteValiderVerification));
  CancelBtn->setText(QString::fromStdString(TexteAnnulerVerification));
  LUserName->setText(QString::fromStdString(TexteLabelIdentifiantVerification));
}

void TDlgVerificationMDP::showEvent(QShowEvent* AEvenement) {
  QDialog::showEvent(AEvenement);
  PoserTextes();
  // The same dialog is shown again for each try, and the focus may have stayed on OK after the
  // last one.
  EditMotDePasse->setFocus();
}

// Enter in the password field moves the focus to OK instead of validating, and returning true
// keeps the key from the dialog's default button. Both the main key and the keypad's are handled.
bool TDlgVerificationMDP::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == EditMotDePasse && AEvenement->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      OKBtn->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(AObjet, AEvenement);
}

bool TDlgVerificationMDP::SaisieEtVerifie(const std::string& ATitre, const TVerificateurMotDePasse& AVerifier,
                                          const std::string& ALoginInitial, int32_t ANbreEssaisMax,
                                          bool AEssaiInitialAuto, const std::string& AMDPInitial,
                                          const TExecution& AExecution, const TMessageAvecDelai& AMessage) {
  // The rules object keeps a reference to AVerifier, which stays valid because both live through
  // this call. Without a message function the self-closing box is used; the cast names its exact
  // signature for the conversion.
  TVueVerificationMDP vue(
      AVerifier, ANbreEssaisMax,
      AMessage ? AMessage
               : TMessageAvecDelai(static_cast<void (*)(const std::string&, int32_t)>(&AfficherMessageAvecDelai)));
  // Tried before the dialog is built, so a valid initial text shows no window at all.
  if (AEssaiInitialAuto && vue.EssaiInitial(AMDPInitial)) return true;
  TDlgVerificationMDP dlg;
  dlg.setWindowTitle(QString::fromStdString(TVueVerificationMDP::Titre(ATitre)));
  dlg.PUserName->setText(QString::fromStdString(ALoginInitial));
  dlg.EditMotDePasse->setText(QString::fromStdString(MajusculesLocale(AMDPInitial)));
  RelacherSouris();
  // With a maximum of 2, a wrong text followed by another wrong one ends the loop with false. A
  // right text ends it at once, and a cancel leaves it without counting a try.
  while (!vue.Trouve() && vue.EssaisRestants()) {
    const bool ok = AExecution ? AExecution(dlg) : dlg.exec() == QDialog::Accepted;
    if (!ok) break;
    const std::string saisie = dlg.EditMotDePasse->text().toStdString();
    // The field is emptied before the check, so it is already blank while the wrong-password
    // message is shown and when the dialog opens again.
    dlg.EditMotDePasse->clear();
    vue.Valider(saisie);
  }
  return vue.Trouve();
}

void AfficherMessageAvecDelai(const std::string& AMessage, int32_t ADelai) {
  QMessageBox boite(QMessageBox::Information, QString(), QString::fromStdString(AMessage), QMessageBox::Ok);
  // The box is the timer's context object: if the operator closes it early, its destruction
  // cancels the pending call, which would otherwise reach a dead object.
  QTimer::singleShot(ADelai, &boite, &QMessageBox::accept);
  boite.exec();
}

TSaisieMotDePasseSuperviseur SaisieMotDePasseSuperviseurDialogue(TDlgVerificationMDP::TExecution AExecution,
                                                                 TMessageAvecDelai AMessage) {
  // Both functions are moved into the returned closure, so the prompt can be kept and called long
  // after this function has returned.
  return [AExecution = std::move(AExecution), AMessage = std::move(AMessage)](
             const std::string& ATitre, const std::string& ALogin,
             const std::function<bool(const std::string&)>& AVerifier, int32_t ANbEssais) {
    return TDlgVerificationMDP::SaisieEtVerifie(ATitre, AVerifier, ALogin, ANbEssais, false, {}, AExecution, AMessage);
  };
}

}  // namespace nv
