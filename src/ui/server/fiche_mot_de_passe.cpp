// The password window: its view-model, its Qt form and its three entry operations.
#include "ui/server/fiche_mot_de_passe.h"

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/nouveau_mot_de_passe.h"
#include "kernel/verrouillage_base.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace nv {

namespace {

// The variable's name is also the key of its text, through #Nom, so renaming a variable changes
// the key it is declared under. R loads the text at the moment of use, not when the constants are
// built.
#define NV_TEXTE(Nom, Texte) const TChaineRessource& Nom = DeclarerChaineRessource("FicheMotDePasse", #Nom, Texte);
NV_TEXTE(GLabelPassword, "Mot de passe :")
NV_TEXTE(GLabelNouveau, "Nouveau mot de passe :")
NV_TEXTE(GLabelConfirmation, "Confirmation du mot de passe :")
NV_TEXTE(GLabel1, "Vous pouvez définir un mot de passe")
NV_TEXTE(GLabel3, "pour l'application")
NV_TEXTE(GLabel4, "en mode chef d'établissement :")
NV_TEXTE(GLabelNouvelIdentifiant, "Nouvel identifiant (au moins 5 caractères)")
NV_TEXTE(GBtnOk, "Valider")
NV_TEXTE(GBtnCancel, "Annuler")
NV_TEXTE(GDefinissezSPR, "Définissez le mot de passe du SPR")
NV_TEXTE(GModificationAdministrateur, "Modification du mot de passe de l'administrateur")
NV_TEXTE(GDefinitionAdministrateur, "Définition du mot de passe de l'administrateur")
NV_TEXTE(GMotDePasseAdministrateur, "Mot de passe de l'administrateur")
NV_TEXTE(GModificationDe, "Modification du mot de passe de")
NV_TEXTE(GDefinitionDe, "Définition du mot de passe de")
NV_TEXTE(GMotDePasseDe, "Mot de passe de")
NV_TEXTE(GVerrouille, "Votre mot de passe est verrouillé, vous ne pouvez pas le modifier.")
NV_TEXTE(GIncorrect, "Mot de passe incorrect")
NV_TEXTE(GMinimumProfesseur, "Le mot de passe doit comporter au minimum 6 caractères")
#undef NV_TEXTE

std::string R(const TChaineRessource& AChaine) { return ChargerChaineRessource(AChaine); }

void InformationMotDePasse(const std::string& AMessage) { GetDialoguesOperateur()->AfficherInformation(AMessage); }

// Counts characters and not bytes: in UTF-8 an accented letter such as É takes two bytes, and
// would otherwise count double towards the minimum lengths.
size_t NombreCaracteresSaisis(const std::string& ATexte) { return CaracteresDe(ATexte).size(); }

// The base concerned made current for the time of a call.
class TBaseCouranteTemporaire {
 public:
  // The rank found on entry is remembered even when it is already the right one; the service is
  // then not called at all.
  TBaseCouranteTemporaire(IServicesMotDePasse& AServices, uint32_t AIBase)
      : FServices(AServices), FAncien(AServices.RangBaseCourante()) {
    if (AIBase != FAncien) FServices.SetRangBaseCourante(AIBase);
  }
  // Runs on every way out of the scope, early returns and exceptions included. It compares with
  // the rank current at that moment, so a change made meanwhile by other code is undone as well.
  ~TBaseCouranteTemporaire() {
    if (FServices.RangBaseCourante() != FAncien) FServices.SetRangBaseCourante(FAncien);
  }
  // A copy would restore the rank a second time, at its own end, so copying is forbidden.
  TBaseCouranteTemporaire(const TBaseCouranteTemporaire&) = delete;
  TBaseCouranteTemporaire& operator=(const TBaseCouranteTemporaire&) = delete;

 private:
  IServicesMotDePasse& FServices;
  uint32_t FAncien;
};

}  // namespace

std::string MsgMotDePasseVerrouille() { return R(GVerrouille); }
std::string MsgMotDePasseIncorrect() { return R(GIncorrect); }
std::string MsgMotDePasseMinimumProfesseur() { return R(GMinimumProfesseur); }

// ---------------------------------------------------------------------------------------------------
// TVueMotDePasse

TVueMotDePasse::TVueMotDePasse(IServicesMotDePasse& AServices) : FServices(AServices) {
  // The fields start as the enciphered form of an empty text, so that they can be deciphered
  // before Preparer has filled them.
  ChaineVersMotDePasseCrypte(FMotDePasseActuel, {});
  ChaineVersLoginCrypte(FLogin, {});
  FUtilisateur.MotDePasse = FMotDePasseActuel;
  FUtilisateur.Login = FLogin;
}

bool TVueMotDePasse::MotDePasseActuelVide() const { return MotDePasseCrypteVersChaine(FMotDePasseActuel).empty(); }

// An exact comparison, case included; the form turns what is typed into upper case before it
// arrives here. With no password stored, the untouched empty entry matches, which lets a change go
// through while the current password's panel is hidden.
bool TVueMotDePasse::MotDePasseActuelCorrect() const {
  return FSaisieMotDePasse == MotDePasseCrypteVersChaine(FMotDePasseActuel);
}

// Turns the exception of the length check into an answer. When it is true the operator has already
// been told, so callers only move the focus or stay where they are.
bool TVueMotDePasse::NouveauTropLong() const {
  try {
    VerifierNouveauMotDePasse(FSaisieNouveau);
    return false;
  } catch (const EMotDePasseTropLong& e) {
    // The server's own refusal: the limit, never the text typed.
    InformationMotDePasse(e.Message());
    return true;
  }
}

// Loads the identity whose password or login will change: the connected user when
// AProfesseurClient is 0, otherwise that teacher. It must succeed before Afficher is called. On
// false the fields may be partly set, and Executer drops the form.
bool TVueMotDePasse::Preparer(TypeUtilisationFicheMotDePasse AUtilisation, uint32_t AProfesseurClient,
                              uint32_t AIBase) {
  using enum TypeUtilisationFicheMotDePasse;
  if (AUtilisation == None || AUtilisation == AccesConsult) return false;
  FUtilisation = AUtilisation;
  FProfesseurClient = AProfesseurClient;
  FIBase = AIBase;
  if (AProfesseurClient == 0) {
    // Only a teacher's login can be changed here: FLogin is loaded in the teacher's branch alone.
    if (AUtilisation == ChangementLogin) return false;
    std::optional<TypeUtilisateurMotDePasse> utilisateur = FServices.UtilisateurConnecte();
    if (!utilisateur) return false;
    // A locked password is the one refusal here that shows a message; the others answer false in
    // silence.
    if (!utilisateur->MDPModifiable) {
      InformationMotDePasse(MsgMotDePasseVerrouille());
      return false;
    }
    FUtilisateur = *utilisateur;
    // Both branches end with the stored password in FMotDePasseActuel, so the later checks need
    // not know whose it is.
    FMotDePasseActuel = utilisateur->MotDePasse;
  } else if (!FServices.IdentifiantsProfesseur(AIBase, AProfesseurClient, FMotDePasseActuel, FLogin)) {
    return false;
  }
  // A password already set is never replaced without typing it.
  if (FUtilisation == Initial && !MotDePasseActuelVide()) FUtilisation = Changement;
  return true;
}

// The window is worth showing only if at least one of the two consultation passwords is set. With
// both empty this answers false, and ControlerAccesConsultation returns 0 without asking anything.
bool TVueMotDePasse::PreparerConsultation(uint32_t AIBase) {
  FUtilisation = TypeUtilisationFicheMotDePasse::AccesConsult;
  FIBase = AIBase;
  TypeMotDePasseCrypte premier, second;
  if (!FServices.MotsDePasseConsultation(AIBase, premier, second)) return false;
  return !MotDePasseCrypteVersChaine(premier).empty() || !MotDePasseCrypteVersChaine(second).empty();
}

// Turns the use into panels, captions, focus and button state, which the form then copies to its
// widgets. It reads the use as Preparer left it, after an Initial may have become a Changement.
bool TVueMotDePasse::Afficher() {
  using enum TypeUtilisationFicheMotDePasse;
  if (FUtilisation == None) return false;
  // Whether a password already exists settles three things for a change: the current password's
  // panel, the wording of the caption (modification or definition) and the field that gets the
  // focus.
  const bool actuel = !MotDePasseActuelVide();
  PanelPasswordVisible =
      FUtilisation == AccesConsult || FUtilisation == ChangementLogin || (FUtilisation == Changement && actuel);
  PanelInitialVisible = FUtilisation == Initial;
  PanelNewPasswordVisible = FUtilisation == Initial || FUtilisation == Changement;
  PanelNewLoginVisible = FUtilisation == ChangementLogin;
  switch (FUtilisation) {
    case Initial:
      Caption = TexteTraduit("FicMotDePasseChoixEntree");
      TexteLabelNouveau = TexteTraduit("FicMotDePasse");
      TexteLabel1 = R(GDefinissezSPR);
      Label3et4Visibles = false;
      Focus = TypeControleMotDePasse::NewPassword;
      // OK stays disabled until SetNouveau receives a long enough text.
      OkActif = false;
      break;
    case Changement:
      // The teacher number is tested first because FUtilisateur is loaded only when it is 0. For a
      // teacher, the login shown comes from FLogin instead.
      if (FProfesseurClient == 0 && FUtilisateur.EstSuperUtilisateur) {
        Caption = R(actuel ? GModificationAdministrateur : GDefinitionAdministrateur);
        TexteLabelPassword = R(GMotDePasseAdministrateur) + " " + " :";
      } else {
        const std::string login = LoginCrypteVersChaine(FProfesseurClient != 0 ? FLogin : FUtilisateur.Login);
        Caption = R(actuel ? GModificationDe : GDefinitionDe) + " " + login;
        TexteLabelPassword = R(GMotDePasseDe) + " " + login + " :";
      }
      TexteLabelNouveau = TexteTraduit("FicMotDePasse/Nouveau");
      Focus = actuel ? TypeControleMotDePasse::Password : TypeControleMotDePasse::NewPassword;
      OkActif = false;
      break;
    case AccesConsult:
      Caption = TexteTraduit("FicMotDePasseSaisie");
      TexteLabelPassword = TexteTraduit("FicMotDePassePourConsultation");
      Focus = TypeControleMotDePasse::Password;
      // -1 means that no password has been accepted. It is also what the caller gets when the
      // window is cancelled.
      FCptrConsult = -1;
      // Enter in the password field validates directly in this use, as the form's event filter
      // leaves that key to the default button.
      OkParDefaut = true;
      break;
    case ChangementLogin:
      Caption = TexteTraduit("FicMotDePasseChangementLogin");
      TexteLabelNouvelIdentifiant = TexteTraduit("FicMotDePasseNouvelIdentifiant");
      TexteLabelIdentifiantActuel =
          TexteTraduit("FicMotDePasseActuelIdentifiant") + " " + LoginCrypteVersChaine(FLogin);
      Focus = TypeControleMotDePasse::Password;
      OkActif = false;
      break;
    case None: break;
  }
  return true;
}

// Called at each change of the field, so OK follows the length both ways and is disabled again
// when characters are deleted.
void TVueMotDePasse::SetNouveau(const std::string& ATexte) {
  FSaisieNouveau = ATexte;
  OkActif = NombreCaracteresSaisis(FSaisieNouveau) >= LongueurMinimum();
}

void TVueMotDePasse::SetIdentifiant(const std::string& ATexte) {
  FSaisieIdentifiant = ATexte;
  // The bound itself is excluded: a text of exactly that many characters leaves OK disabled, and
  // one character more enables it.
  OkActif = NombreCaracteresSaisis(FSaisieIdentifiant) > LongueurMinIdentifiantExclue;
  if (OkActif) OkParDefaut = true;
}

// Enter in the current password only checks it and moves on; it neither closes the window nor
// grants anything, since Valider makes the same check again. After a wrong password the focus
// stays as it was.
void TVueMotDePasse::EntreeMotDePasse() {
  using enum TypeUtilisationFicheMotDePasse;
  if (FUtilisation != Changement && FUtilisation != ChangementLogin) return;
  if (!MotDePasseActuelCorrect())
    InformationMotDePasse(TexteTraduit("FicMotDePasse/ActuelIncorrect"));
  else
    Focus =
        FUtilisation == ChangementLogin ? TypeControleMotDePasse::NewIdentifiant : TypeControleMotDePasse::NewPassword;
}

// Enter in the new password has three outcomes: too short or too long gives a message and takes
// the default role from OK, and an accepted length moves to the confirmation. OK then becomes the
// default button, so the next Enter validates.
void TVueMotDePasse::EntreeNouveau() {
  if (NombreCaracteresSaisis(FSaisieNouveau) < LongueurMinimum()) {
    InformationMotDePasse(TexteTraduit("FicProfesseurMotDePasseDoitcontenir") + " " +
                          std::to_string(LongueurMinimum()) + " " + TexteTraduit("FicProfesseurMotDePasseCaracteres"));
    OkParDefaut = false;
  } else if (NouveauTropLong()) {
    OkParDefaut = false;
  } else {
    Focus = TypeControleMotDePasse::ConfirmPassword;
    OkParDefaut = true;
  }
}

// Gives the service's answer, with an exception counted as a refusal. No exception may leave here,
// because the call comes from a button's click and Qt does not support exceptions passing through
// its event loop.
bool TVueMotDePasse::Modifier(const std::function<bool()>& AAppel) {
  try {
    return AAppel();
  } catch (const std::exception&) {
    // The window stays open for another try; the service reported its error itself.
    return false;
  }
}

// True means that the window may close. Each refusal shows a message or sets the focus where the
// next try starts, or else leaves the window as it is. The tests run from the current password to
// the confirmation, then the length, and the service is called last.
bool TVueMotDePasse::Valider() {
  using enum TypeUtilisationFicheMotDePasse;
  // Holds the rule of the disabled button for callers that reach this method without the button.
  if (!OkActif) return false;
  switch (FUtilisation) {
    case Initial:
    case Changement: {
      // An Initial use has no current password to check: Preparer turns it into a Changement as
      // soon as one exists.
      if (FUtilisation == Changement && !MotDePasseActuelCorrect()) {
        InformationMotDePasse(MsgMotDePasseIncorrect());
        Focus = TypeControleMotDePasse::Password;
        return false;
      }
      if (FSaisieNouveau != FSaisieConfirmation) {
        // An empty confirmation means it has not been typed yet, so the operator is asked for it
        // and taken to its field. A different one is reported as a mismatch.
        if (!FSaisieConfirmation.empty()) {
          InformationMotDePasse(TexteTraduit("FicMotDePasse/EtConfirmationDifferents"));
        } else {
          InformationMotDePasse(TexteTraduit("FicMotDePasse/ConfirmerNouveauMotPasse"));
          Focus = TypeControleMotDePasse::ConfirmPassword;
        }
        return false;
      }
      // Typing the current password again as the new one closes the window as a success without
      // calling the service.
      if (FUtilisation == Changement && FSaisieNouveau == FSaisieMotDePasse) return true;
      // Kept whole or refused: the enciphering would cut it.
      if (NouveauTropLong()) {
        Focus = TypeControleMotDePasse::NewPassword;
        return false;
      }
      TypeMotDePasseCrypte nouveau;
      ChaineVersMotDePasseCrypte(nouveau, FSaisieNouveau);
      if (FProfesseurClient != 0) {
        // The teacher's own minimum comes on top of the one that enabled OK, and is again counted
        // in characters.
        if (NombreCaracteresSaisis(FSaisieNouveau) < LongueurMinMotDePasseProfesseur) {
          InformationMotDePasse(MsgMotDePasseMinimumProfesseur());
          return false;
        }
        // The teacher is looked up at the moment of writing, and the && keeps the service from
        // being called when the number no longer exists in that base.
        return FServices.ProfesseurExiste(FIBase, FProfesseurClient) &&
               Modifier([&] { return FServices.ModifierMotDePasseInternet(FIBase, FProfesseurClient, nouveau, true); });
      }
      return Modifier([&] { return FServices.ModifierMotDePasseUtilisateur(FUtilisateur.Login, nouveau, true); });
    }
    case AccesConsult: {
      TypeMotDePasseCrypte premier, second;
      // The two passwords are read again here, so the entry is compared with their values at
      // validation and not with those seen when the window was prepared.
      FServices.MotsDePasseConsultation(FIBase, premier, second);
      // Case is ignored, unlike for the other passwords. The first one is tried before the second,
      // so if both are the same the answer is 1.
      if (EgauxSansCasse(FSaisieMotDePasse, MotDePasseCrypteVersChaine(premier))) {
        FCptrConsult = 1;
      } else if (!FSaisieMotDePasse.empty() && EgauxSansCasse(FSaisieMotDePasse, MotDePasseCrypteVersChaine(second))) {
        FCptrConsult = 2;
      } else {
        InformationMotDePasse(TexteTraduit("FicMotDePassePourConsultationIncorrect"));
        Focus = TypeControleMotDePasse::Password;
        FCptrConsult = -1;
        return false;
      }
      return true;
    }
    case ChangementLogin: {
      if (!MotDePasseActuelCorrect()) {
        InformationMotDePasse(MsgMotDePasseIncorrect());
        Focus = TypeControleMotDePasse::Password;
        return false;
      }
      if (!FServices.ProfesseurExiste(FIBase, FProfesseurClient)) return false;
      TypeLoginCrypte nouveau;
      ChaineVersLoginCrypte(nouveau, FSaisieIdentifiant);
      // The login is enciphered and deciphered again, so the service receives the text as the
      // enciphered form holds it.
      const std::string login = LoginCrypteVersChaine(nouveau);
      return Modifier([&] { return FServices.ModifierLoginInternet(FIBase, FProfesseurClient, login); });
    }
    case None: break;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------
// TFicheMotDePasse

TFicheMotDePasse::TFicheMotDePasse(IServicesMotDePasse& AServices, QWidget* AParent)
    : QDialog(AParent), FVue(AServices) {
  // Removes the question-mark button from the title bar.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  PanelPassword = new QFrame(this);
  LabelPassword = new QLabel(QString::fromStdString(R(GLabelPassword)), PanelPassword);
  Password = new QLineEdit(PanelPassword);
  PanelNewPassword = new QFrame(this);
  LabelNouveau = new QLabel(QString::fromStdString(R(GLabelNouveau)), PanelNewPassword);
  NewPassword = new QLineEdit(PanelNewPassword);
  Label2 = new QLabel(QString::fromStdString(R(GLabelConfirmation)), PanelNewPassword);
  ConfirmPassword = new QLineEdit(PanelNewPassword);
  PanelInitial = new QFrame(this);
  Label1 = new QLabel(QString::fromStdString(R(GLabel1)), PanelInitial);
  Label3 = new QLabel(QString::fromStdString(R(GLabel3)), PanelInitial);
  Label4 = new QLabel(QString::fromStdString(R(GLabel4)), PanelInitial);
  PanelNewLogin = new QFrame(this);
  LabelNouvelIdentifiant = new QLabel(QString::fromStdString(R(GLabelNouvelIdentifiant)), PanelNewLogin);
  LabelIdentifiantActuelle = new QLabel(PanelNewLogin);
  NewIdentifiant = new QLineEdit(PanelNewLogin);
  PanelBouton = new QFrame(this);
  BtnOk = new QPushButton(QString::fromStdString(R(GBtnOk)), PanelBouton);
  BtnCancel = new QPushButton(QString::fromStdString(R(GBtnCancel)), PanelBouton);
  PanelNewLogin->hide();

  // FormCreate.
  // The current password is compared with the stored one, of that length; a new one is taken whole,
  // to be refused when too long rather than cut by the edit.
  Password->setMaxLength(LongueurMaxMotDePasse);
  // The new login is not in this loop: it is typed in clear.
  for (QLineEdit* e : {Password, NewPassword, ConfirmPassword}) e->setEchoMode(QLineEdit::Password);
  Label2->setText(QString::fromStdString(TexteTraduit("FicMotDePasse/ConfirmationMotDePasse")));
  BtnOk->setText(QString::fromStdString(TexteTraduit("WinConstOK")));
  BtnCancel->setText(QString::fromStdString(TexteTraduit("WinConstAnnuler")));
  // In a dialog, push buttons are auto-default and would take Enter by themselves. With that
  // switched off, only the view's OkParDefaut makes OK the default button.
  BtnOk->setAutoDefault(false);
  BtnCancel->setAutoDefault(false);

  auto* motDePasse = new QVBoxLayout(PanelPassword);
  motDePasse->addWidget(LabelPassword, 0, Qt::AlignHCenter);
  motDePasse->addWidget(Password);
  auto* nouveau = new QVBoxLayout(PanelNewPassword);
  nouveau->addWidget(LabelNouveau);
  nouveau->addWidget(NewPassword);
  nouveau->addWidget(Label2);
  nouveau->addWidget(ConfirmPassword);
  auto* initial = new QVBoxLayout(PanelInitial);
  initial->addWidget(Label1);
  initial->addWidget(Label3);
  initial->addWidget(Label4);
  auto* login = new QVBoxLayout(PanelNewLogin);
  login->addWidget(LabelIdentifiantActuelle);
  login->addWidget(LabelNouvelIdentifiant);
  login->addWidget(NewIdentifiant);
  auto* boutons = new QHBoxLayout(PanelBouton);
  boutons->addStretch();
  boutons->addWidget(BtnOk);
  boutons->addWidget(BtnCancel);
  auto* fiche = new QVBoxLayout(this);
  fiche->addWidget(PanelInitial);
  fiche->addWidget(PanelPassword);
  fiche->addWidget(PanelNewPassword);
  fiche->addWidget(PanelNewLogin);
  fiche->addWidget(PanelBouton);
  // The window keeps to the size its layout asks for, so it shrinks around the panels that
  // Preparer leaves visible and cannot be resized by hand.
  fiche->setSizeConstraint(QLayout::SetFixedSize);

  Saisie(Password, [this](const std::string& t) { FVue.SetMotDePasse(t); });
  Saisie(NewPassword, [this](const std::string& t) { FVue.SetNouveau(t); });
  Saisie(ConfirmPassword, [this](const std::string& t) { FVue.SetConfirmation(t); });
  Saisie(NewIdentifiant, [this](const std::string& t) { FVue.SetIdentifiant(t); });
  // Only these two fields give Enter a meaning of their own. The confirmation and the new login
  // leave it to the default button.
  Password->installEventFilter(this);
  NewPassword->installEventFilter(this);
  connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
  // Cancelling goes straight to the dialog and does not touch the view.
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFicheMotDePasse::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // Enter in the current password (a change) and in the new password is taken here, before the
  // default button sees it; elsewhere it goes to the default button.
  if (AEvenement->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
    // Key_Return is the main keyboard's key and Key_Enter the numeric keypad's.
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      using enum TypeUtilisationFicheMotDePasse;
      if (AObjet == Password && (FVue.Utilisation() == Changement || FVue.Utilisation() == ChangementLogin)) {
        FVue.EntreeMotDePasse();
        Actualiser();
        // Returning true stops the event here; otherwise the same key press would also reach the
        // dialog and could trigger OK.
        return true;
      }
      if (AObjet == NewPassword) {
        FVue.EntreeNouveau();
        Actualiser();
        return true;
      }
    }
  }
  return QDialog::eventFilter(AObjet, AEvenement);
}

// Passes each change of a field to the view, once it is in upper case. The view therefore never
// sees lower case, on which its exact password comparison relies.
void TFicheMotDePasse::Saisie(QLineEdit* AEdit, const std::function<void(const std::string&)>& AVers) {
  // The edits hold upper case, as the passwords and logins are enciphered.
  connect(AEdit, &QLineEdit::textChanged, this, [this, AEdit, AVers](const QString& ATexte) {
    const QString majuscules = QString::fromStdString(MajusculesLocale(ATexte.toStdString()));
    if (majuscules != ATexte) {
      // setText sends the cursor to the end, so its place is kept. Typing b between A and C gives
      // AbC with the cursor at 2; the text becomes ABC and the cursor returns to 2. The nested
      // signal has already told the view, hence the return.
      const int position = AEdit->cursorPosition();
      AEdit->setText(majuscules);  // comes back here once, in upper case
      AEdit->setCursorPosition(position);
      return;
    }
    AVers(ATexte.toStdString());
    // The focus is left alone here: the view's Focus may name another field than the one being
    // typed in.
    Actualiser(false);
  });
}

// Copies the view to the widgets once, before the window is shown; FVue must have been prepared.
// An empty text in the view leaves the label that the constructor gave.
bool TFicheMotDePasse::Preparer() {
  if (!FVue.Afficher()) return false;
  setWindowTitle(QString::fromStdString(FVue.Caption));
  if (!FVue.TexteLabelPassword.empty()) LabelPassword->setText(QString::fromStdString(FVue.TexteLabelPassword));
  if (!FVue.TexteLabelNouveau.empty()) LabelNouveau->setText(QString::fromStdString(FVue.TexteLabelNouveau));
  if (!FVue.TexteLabel1.empty()) Label1->setText(QString::fromStdString(FVue.TexteLabel1));
  Label3->setVisible(FVue.Label3et4Visibles);
  Label4->setVisible(FVue.Label3et4Visibles);
  if (FVue.PanelNewLoginVisible) {
    LabelNouvelIdentifiant->setText(QString::fromStdString(FVue.TexteLabelNouvelIdentifiant));
    LabelIdentifiantActuelle->setText(QString::fromStdString(FVue.TexteLabelIdentifiantActuel));
    NewIdentifiant->setMaxLength(LongueurMaxIdentifiant);
  }
  PanelPassword->setVisible(FVue.PanelPasswordVisible);
  PanelInitial->setVisible(FVue.PanelInitialVisible);
  PanelNewPassword->setVisible(FVue.PanelNewPasswordVisible);
  PanelNewLogin->setVisible(FVue.PanelNewLoginVisible);
  Actualiser();
  return true;
}

// Brings the buttons, and the focus unless told otherwise, in line with the view. Call it after
// each view method that may change them, because the view has no way to notify the form.
void TFicheMotDePasse::Actualiser(bool AFocus) {
  BtnOk->setEnabled(FVue.OkActif);
  BtnOk->setDefault(FVue.OkParDefaut);
  if (!AFocus) return;
  switch (FVue.Focus) {
    case TypeControleMotDePasse::Password: Password->setFocus(); break;
    case TypeControleMotDePasse::NewPassword: NewPassword->setFocus(); break;
    case TypeControleMotDePasse::ConfirmPassword: ConfirmPassword->setFocus(); break;
    case TypeControleMotDePasse::NewIdentifiant: NewIdentifiant->setFocus(); break;
    case TypeControleMotDePasse::Aucun: break;
  }
}

void TFicheMotDePasse::BtnOkClick() {
  const bool fermer = FVue.Valider();
  // Done before closing, and above all after a refusal: this is what takes the cursor to the field
  // that Valider chose.
  Actualiser();
  if (fermer) accept();
}

// The common path of the two change operations. AExecution, when given, stands in for exec(): it
// receives the prepared form and its answer becomes the result.
bool TFicheMotDePasse::Executer(IServicesMotDePasse& AServices, TypeUtilisationFicheMotDePasse AUtilisation,
                                uint32_t AProfesseur, uint32_t AIBase, const TExecution& AExecution) {
  using enum TypeUtilisationFicheMotDePasse;
  if (AUtilisation == None || AUtilisation == AccesConsult) return false;
  // Declared before the form, so it is destroyed after it: the base concerned stays current for as
  // long as the form exists.
  TBaseCouranteTemporaire base(AServices, AIBase);
  TFicheMotDePasse fiche(AServices);
  if (!fiche.FVue.Preparer(AUtilisation, AProfesseur, AIBase)) return false;
  if (!fiche.Preparer()) return false;
  return AExecution ? AExecution(fiche) : fiche.exec() == QDialog::Accepted;
}

// AInitial is a request only. If a password is already stored, Preparer makes it a change and the
// current one must be typed.
bool TFicheMotDePasse::ChangerMotDePasse(IServicesMotDePasse& AServices, bool AInitial,
                                         uint32_t ANumeroProfesseurClient, uint32_t AIBase,
                                         const TExecution& AExecution) {
  return Executer(AServices,
                  AInitial ? TypeUtilisationFicheMotDePasse::Initial : TypeUtilisationFicheMotDePasse::Changement,
                  ANumeroProfesseurClient, AIBase, AExecution);
}

// A teacher number of 0 is refused by Preparer, and the answer is then false without a window.
bool TFicheMotDePasse::ChangerIdentifiantProfesseur(IServicesMotDePasse& AServices, uint32_t AIBase,
                                                    uint32_t ANumeroProfesseurClient, const TExecution& AExecution) {
  return Executer(AServices, TypeUtilisationFicheMotDePasse::ChangementLogin, ANumeroProfesseurClient, AIBase,
                  AExecution);
}

// Answers 0 when there is nothing to ask for, 1 or 2 for the password recognised, and -1 when the
// window closes without one. A caller must tell 0 from -1: the first means that no window was
// shown.
int32_t TFicheMotDePasse::ControlerAccesConsultation(IServicesMotDePasse& AServices, uint32_t AIBase,
                                                     const TExecution& AExecution) {
  TFicheMotDePasse fiche(AServices);
  if (!fiche.FVue.PreparerConsultation(AIBase)) return 0;
  if (fiche.Preparer()) {
    if (AExecution)
      AExecution(fiche);
    else
      fiche.exec();
  }
  // The outcome is read from the view, not from the dialog's result, so what AExecution returns is
  // not used here.
  return fiche.FVue.CptrConsult();
}

}  // namespace nv
