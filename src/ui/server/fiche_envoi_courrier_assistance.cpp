/*
 * Shows the form that gathers a question for the assistance service and writes it into the mail
 * passed to the constructor. FVue holds the rules and the mail: the constructor builds the
 * controls, Brancher connects them to FVue, and Remplir copies FVue's values back into them.
 * Simple text fields report to FVue on each keystroke, while the phone, the description and the
 * file report when they are left. The Envoyer button first commits the phone and the description,
 * then lets FVue decide whether to close. The last part registers an adapter so that other code
 * can open the form through an interface.
 */
#include "ui/server/fiche_envoi_courrier_assistance.h"

#include <filesystem>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "core/textes_traduits.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/dialogs/messages.h"

namespace nv {

namespace {

using ChampFiche = TVueEnvoiCourrierAssistance::TypeChamp;

// Both conversions go through UTF-8, so accented text survives the way into the rules and back.
QString QTexteFiche(const std::string& ATexte) { return QString::fromStdString(ATexte); }
std::string TexteFiche(const QString& ATexte) { return ATexte.toStdString(); }

std::string TraduitFiche(const char* ACle, const char* ADefaut) { return TexteTraduitOuDefaut(ACle, ADefaut); }

// Runs AAction when the field loses the focus or Enter is pressed in it.
class TSortieChampFiche : public QObject {
 public:
  // The watched field becomes the filter's parent and deletes it with itself, which is why
  // Brancher can drop the pointers it gets from new.
  TSortieChampFiche(QObject* AChamp, std::function<void(bool AEntree)> AAction)
      : QObject(AChamp), FAction(std::move(AAction)) {
    AChamp->installEventFilter(this);
  }
  // A focus loss is reported and then left to the field, which still has to handle it; returning
  // true there would hide the event from the field.
  bool eventFilter(QObject*, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::FocusOut) FAction(false);
    if (AEvenement->type() == QEvent::KeyPress) {
      const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
      // Qt gives the main keyboard's key and the keypad's key different codes, so both are tested.
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        FAction(true);
        return true;
      }
    }
    return false;
  }

 private:
  std::function<void(bool)> FAction;
};

}  // namespace

// The mail is held by reference through FVue and must outlive the form.
TFicheEnvoiCourrierAssistance::TFicheEnvoiCourrierAssistance(TCourrierAssistance& ACourrier, bool AChoixBaseInterdit,
                                                             QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FVue(ACourrier, AChoixBaseInterdit) {
  setObjectName("FicheEnvoiCourrierAssistance");
  SetCaption(TraduitFiche("FicEnvoiCourrierCaption", "Poser une question au service d'assistance"));
  auto* colonne = new QVBoxLayout(Client());
  auto* champs = new QFormLayout();
  // Appends one labelled row, so the order of the calls is the order of the rows on screen.
  const auto edit = [&](const char* ANom, const std::string& ALibelle, int ALongueur) {
    auto* e = new QLineEdit(Client());
    e->setObjectName(ANom);
    e->setMaxLength(ALongueur);
    champs->addRow(QTexteFiche(ALibelle), e);
    return e;
  };
  EditEmailDest =
      edit("EditEmailDest", TraduitFiche("FicEnvoiCourrierEMail", "E-Mail du destinataire :") + " (*)", 200);
  EditContact = edit("EditContact", TraduitFiche("FicEnvoiCourrierContact", "Nom de votre contact :"), 200);
  EditNomExpediteur = edit("EditNomExpediteur", FVue.LibelleExpediteur() + " (*)", 200);
  // The form layout created this label itself from the row's text; it is fetched back here because
  // its wording comes from FVue.
  LabelNomExpediteur = qobject_cast<QLabel*>(champs->labelForField(EditNomExpediteur));
  EditTelephone = edit("EditTelephone", TraduitFiche("FicEnvoiCourrierTelephone", "Téléphone :") + " (*)", 17);
  auto* genres = new QHBoxLayout();
  // The two radio buttons share a parent, so Qt makes them exclusive: checking one unchecks the
  // other.
  RBDirect = new QRadioButton(QTexteFiche(TraduitFiche("FicEnvoiCourrierDirect", "Direct")), Client());
  RBDirect->setObjectName("RBDirect");
  RBStandard = new QRadioButton(QTexteFiche(TraduitFiche("FicEnvoiCourrierStandard", "Standard")), Client());
  RBStandard->setObjectName("RBStandard");
  genres->addWidget(RBDirect);
  genres->addWidget(RBStandard);
  // The empty label keeps the radio buttons in the column of the fields.
  champs->addRow(QString(), genres);
  EditNomEtablissement =
      edit("EditNomEtablissement", TraduitFiche("FicEnvoiCourrierEtablissement", "Nom de l'établissement :"), 200);
  MemoDescription = new QPlainTextEdit(Client());
  MemoDescription->setObjectName("MemoDescription");
  MemoDescription->setTabChangesFocus(false);
  champs->addRow(QTexteFiche(TraduitFiche("FicEnvoiCourrierDescription", "Description du problème :") + " (*)"),
                 MemoDescription);
  colonne->addLayout(champs);
  // The file controls sit in a panel of their own so that SetVisibiliteChoixBase can hide or show
  // them in one step.
  PanelChoixFichier = new QWidget(Client());
  PanelChoixFichier->setObjectName("PanelChoixFichier");
  auto* fichier = new QHBoxLayout(PanelChoixFichier);
  EditNomFichier = new QLineEdit(PanelChoixFichier);
  EditNomFichier->setObjectName("EditNomFichier");
  EditNomFichier->setMaxLength(200);
  BtnParcourir = new TNvbsSkinButton(PanelChoixFichier);
  BtnParcourir->setObjectName("BtnParcourir");
  BtnParcourir->SetCaption(TraduitFiche("FicEnvoiCourrierParcourir", "Parcourir..."));
  CBAvecBase = new QCheckBox(QTexteFiche(TraduitFiche("FicEnvoiCourrierJoindreBase", "Joindre une base de données")),
                             PanelChoixFichier);
  CBAvecBase->setObjectName("CBAvecBase");
  fichier->addWidget(EditNomFichier);
  fichier->addWidget(BtnParcourir);
  fichier->addWidget(CBAvecBase);
  colonne->addWidget(PanelChoixFichier);
  colonne->addWidget(new QLabel(QTexteFiche(TraduitFiche("FicEnvoiCourrierObligatoires",
                                                         "Les champs marqués d'un astérisque (*) sont obligatoires.")),
                                Client()));
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  BtnValider = new TNvbsSkinButton(Client());
  BtnValider->setObjectName("BtnValider");
  BtnValider->SetCaption(TraduitFiche("FicEnvoiCourrierEnvoyer", "Envoyer"));
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption(TraduitFiche("FicEnvoiCourrierAnnuler", "Annuler"));
  for (TNvbsSkinButton* b : {BtnValider, BtnAnnuler}) {
    b->setMinimumSize(90, 24);
    boutons->addWidget(b);
  }
  colonne->addLayout(boutons);

  // Needs the controls to exist already, since it connects to them and installs filters on them.
  Brancher();
  if (AChoixBaseInterdit) {
    EditNomFichier->setEnabled(false);
    BtnParcourir->setEnabled(false);
    BtnParcourir->hide();
  }
  SetClientWidth(520);
  SetClientHeight(420);
  Remplir();
}

// The boxes, the browse dialog and what each control does.
void TFicheEnvoiCourrierAssistance::Brancher() {
  Informer = [this](const std::string& ATitre, const std::string& ATexte) {
    AfficherMessageSkinne(true, ATexte, ATitre, TZyVMsgDlgType::MDTInformation, TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBOK},
                          this);
  };
  // The path is split for the dialog: "/data/base.zyv" gives the name "base.zyv" and the starting
  // folder "/data". AFichier is overwritten only after a choice, so a cancelled dialog leaves the
  // caller's path as it was.
  ChoisirFichier = [this](std::string& AFichier) {
    std::string nom = std::filesystem::path(AFichier).filename().string();
    const std::string dossier = std::filesystem::path(AFichier).parent_path().string();
    if (!TNvDialogueFichiers::ChoisirFichier(nom, FVue.Courrier().FFiltreRecherche, FVue.Courrier().FExtensionBase,
                                             dossier, std::string(), std::string(),
                                             TOpenOptions{TOpenOption::ofFileMustExist, TOpenOption::ofEnableSizing}))
      return false;
    AFichier = nom;
    return true;
  };
  // textEdited fires for the user's typing and not for setText, so Remplir does not write back
  // through this connection. The phone and the file are absent because they have their own
  // handling on exit.
  for (ChampFiche champ : {ChampFiche::EditEmailDest, ChampFiche::EditContact, ChampFiche::EditNomExpediteur,
                           ChampFiche::EditNomEtablissement})
    connect(Edit(champ), &QLineEdit::textEdited, this,
            [this, champ](const QString& t) { FVue.ChangerTexte(champ, TexteFiche(t)); });
  // On Enter the move to EditContact also takes the focus from the phone, so SortieTelephone runs
  // a second time on the text it has just shown. The phone rule must therefore accept its own
  // output.
  new TSortieChampFiche(EditTelephone, [this](bool AEntree) {
    SortieTelephone();
    if (AEntree) EditContact->setFocus();
  });
  new TSortieChampFiche(EditNomFichier, [this](bool) { SortieFichier(); });
  new TSortieChampFiche(MemoDescription, [this](bool) { SortieDescription(); });
  // One connection covers both radio buttons, as checking RBStandard switches RBDirect off and
  // sends false here.
  connect(RBDirect, &QRadioButton::toggled, this, [this](bool ACoche) { FVue.SetDirect(ACoche); });
  connect(CBAvecBase, &QCheckBox::toggled, this, [this](bool ACoche) { FVue.SetAvecBase(ACoche); });
  // The dialog works on a local copy of the mail's file name, so cancelling changes nothing. After
  // a choice the controls are refilled, because the file and the state of the check box are read
  // from FVue.
  BtnParcourir->OnClick = [this](QObject*) {
    std::string fichier = FVue.Courrier().FNomBase;
    if (!ChoisirFichier || !ChoisirFichier(fichier)) return;
    FVue.ChoisirFichier(fichier);
    Remplir();
  };
  BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
  BtnAnnuler->OnClick = [this](QObject*) { done(QDialog::Rejected); };
}

// MemoDescription is not a line edit and falls to the null result, so a caller that may hold that
// value has to treat it apart, as BtnValiderClick does.
QLineEdit* TFicheEnvoiCourrierAssistance::Edit(ChampFiche AChamp) const {
  switch (AChamp) {
    case ChampFiche::EditEmailDest: return EditEmailDest;
    case ChampFiche::EditContact: return EditContact;
    case ChampFiche::EditNomExpediteur: return EditNomExpediteur;
    case ChampFiche::EditTelephone: return EditTelephone;
    case ChampFiche::EditNomEtablissement: return EditNomEtablissement;
    case ChampFiche::EditNomFichier: return EditNomFichier;
    default: return nullptr;
  }
}

void TFicheEnvoiCourrierAssistance::Remplir() {
  for (ChampFiche champ : {ChampFiche::EditEmailDest, ChampFiche::EditContact, ChampFiche::EditNomExpediteur,
                           ChampFiche::EditTelephone, ChampFiche::EditNomEtablissement, ChampFiche::EditNomFichier})
    Edit(champ)->setText(QTexteFiche(FVue.Texte(champ)));
  MemoDescription->setPlainText(QTexteFiche(FVue.Texte(ChampFiche::MemoDescription)));
  // Qt refuses to uncheck the checked button of an exclusive pair, so this line alone cannot move
  // from Direct to Standard; checking RBStandard next does it.
  RBDirect->setChecked(FVue.Direct());
  RBStandard->setChecked(!FVue.Direct());
  CBAvecBase->setChecked(FVue.AvecBase());
  CBAvecBase->setEnabled(FVue.AvecBaseActif());
}

void TFicheEnvoiCourrierAssistance::SortieTelephone() {
  EditTelephone->setText(QTexteFiche(FVue.SortieTelephone(TexteFiche(EditTelephone->text()))));
}

// The empty text is handled apart because splitting it would give one empty line instead of none.
// "a", a blank line and "b" give three entries, the middle one empty.
void TFicheEnvoiCourrierAssistance::SortieDescription() {
  std::vector<std::string> lignes;
  const QString texte = MemoDescription->toPlainText();
  if (!texte.isEmpty())
    for (const QString& l : texte.split('\n')) lignes.push_back(TexteFiche(l));
  FVue.SortieDescription(lignes);
}

void TFicheEnvoiCourrierAssistance::SortieFichier() {
  // A file the user may not change is not checked, so no refusal can appear for it.
  if (!FVue.FichierModifiable()) return;
  const TVueEnvoiCourrierAssistance::TypeMessage refus = FVue.SortieFichier(TexteFiche(EditNomFichier->text()));
  // An empty message text means that the file was accepted.
  if (!refus.Texte.empty()) {
    if (Informer) Informer(refus.Titre, refus.Texte);
    EditNomFichier->setFocus();
  }
  // Read back from FVue after a refusal as well as after an acceptance, so the field shows what
  // the rules kept rather than what was typed.
  EditNomFichier->setText(QTexteFiche(FVue.Texte(ChampFiche::EditNomFichier)));
  CBAvecBase->setEnabled(FVue.AvecBaseActif());
}

// Commits the phone and the description first, because they reach FVue only on exit and this
// method can be called while one of them still has the focus.
bool TFicheEnvoiCourrierAssistance::BtnValiderClick() {
  SortieTelephone();
  SortieDescription();
  const TVueEnvoiCourrierAssistance::TypeValidation v = FVue.Valider();
  if (!v.Message.Texte.empty() && Informer) Informer(v.Message.Titre, v.Message.Texte);
  if (v.Fermer) {
    done(QDialog::Accepted);
    return true;
  }
  QWidget* focus = v.Focus == ChampFiche::MemoDescription ? static_cast<QWidget*>(MemoDescription) : Edit(v.Focus);
  // isVisibleTo answers for the panel's own state even when the form is not on screen yet. The
  // file field is not given the focus while its panel is hidden.
  if (focus && (v.Focus != ChampFiche::EditNomFichier || PanelChoixFichier->isVisibleTo(this))) focus->setFocus();
  return false;
}

void TFicheEnvoiCourrierAssistance::SetVisibiliteChoixBase(bool AVisible) {
  // Leaving when nothing changes keeps the height from being added or removed twice. With a panel
  // 30 high, a client height of 420 goes to 390 when hidden and back to 420 when shown.
  if (PanelChoixFichier->isVisibleTo(this) == AVisible) return;
  const int hauteur = PanelChoixFichier->sizeHint().height();
  PanelChoixFichier->setVisible(AVisible);
  SetClientHeight(ClientHeight() + (AVisible ? hauteur : -hauteur));
}

namespace {

class TFicheAssistanceFenetree : public TObjetInterfacable, public virtual IFicheEnvoiCourrierAssistance {
  NV_CLASSE(TFicheAssistanceFenetree, TObjetInterfacable)
 public:
  TFicheAssistanceFenetree() : TObjetInterfacable(true) {}
  bool EditerCourrier(TCourrierAssistance& ACourrier, bool AChoixBaseInterdit) override {
    // A new form is built for each call and destroyed on return; what remains is what FVue wrote
    // into the mail.
    TFicheEnvoiCourrierAssistance fiche(ACourrier, AChoixBaseInterdit);
    return fiche.exec() == QDialog::Accepted;
  }

 protected:
  // The form's interface is tried first, then those the base class answers for.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFicheEnvoiCourrierAssistance>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

// The cast selects the interface part of the object, matching the IID it is registered under.
void EnregistrerFicheEnvoiCourrierAssistance() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFicheEnvoiCourrierAssistance::IID,
      static_cast<IFicheEnvoiCourrierAssistance*>(Creer<TFicheAssistanceFenetree>()));
}

}  // namespace nv
