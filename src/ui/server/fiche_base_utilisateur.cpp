// The users administration dialog's Qt form (`TFrameBaseUtilisateur`) and the dialog; the view-model
// of its displays is in fiche_base_utilisateur_vue.cpp.
#include "ui/server/fiche_base_utilisateur.h"

#include <exception>

#include "core/textes_traduits.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace nv {

namespace {

// The two widths also set the width of the whole left column (see CreerListeProfils), so changing
// one resizes everything under the tree too.
constexpr int LargeurColonneNom = 173;
constexpr int LargeurColonneType = 74;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TFrameBaseUtilisateur

namespace {

// The press and release of the left button on the tree's lines, turned into a move.
class TFiltreDeplacement : public QObject {
 public:
  // The table is the filter's parent and deletes it, so the plain FListe pointer stays valid for
  // the filter's life.
  TFiltreDeplacement(QTableWidget* AListe, std::function<void(int, int)> ADeplacer)
      : QObject(AListe), FListe(AListe), FDeplacer(std::move(ADeplacer)) {}

 protected:
  // The press row is remembered and compared with the release row. Positions come from the table's
  // viewport, on which the filter is installed, and that is the coordinate system rowAt expects.
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::MouseButtonPress) {
      FLignePressee = FListe->rowAt(static_cast<QMouseEvent*>(AEvenement)->position().toPoint().y());
    } else if (AEvenement->type() == QEvent::MouseButtonRelease) {
      const int ligne = FListe->rowAt(static_cast<QMouseEvent*>(AEvenement)->position().toPoint().y());
      // rowAt gives -1 outside the rows. A press on row 2 released on row 4 calls FDeplacer(2, 4);
      // released on row 2 it is an ordinary click, and released below the last row it does
      // nothing.
      if (FLignePressee >= 0 && ligne >= 0 && ligne != FLignePressee) FDeplacer(FLignePressee, ligne);
      FLignePressee = -1;
    }
    // The event is passed on, never consumed, so the table still selects and edits as usual. The
    // press has therefore already selected its row by the time the release asks for a move.
    return QObject::eventFilter(AObjet, AEvenement);
  }

 private:
  QTableWidget* FListe;
  std::function<void(int, int)> FDeplacer;
  int FLignePressee = -1;
};

}  // namespace

// The order of construction matters: CreerPanneauDroit copies the font of the title made by
// CreerListeProfils, and CreerPanneauUtilisateurs fills a panel made by CreerPanneauDroit.
TFrameBaseUtilisateur::TFrameBaseUtilisateur(TVueBaseUtilisateur::TypeAffichage AAffichage, TEtatAdministration& AEtat,
                                             TQuestionOperateur AQuestion, QWidget* AParent)
    : QWidget(AParent), FVue(AAffichage, AEtat, AQuestion, [] { QApplication::beep(); }) {
  // Comes before any control: the list reads LectureSeule and the users panel takes a reference to
  // the model this call builds. When it raises, the constructor is left with no child made.
  FVue.Initialiser();
  const bool groupes = AAffichage == TVueBaseUtilisateur::TypeAffichage::Groupes;

  auto* gauche = new QWidget(this);
  auto* dispositionGauche = new QVBoxLayout(gauche);
  dispositionGauche->setContentsMargins(0, 0, 0, 0);
  dispositionGauche->setSpacing(6);
  CreerListeProfils(gauche, *dispositionGauche);
  dispositionGauche->addSpacing(6);
  CreerDeconnexionAutomatique(gauche, *dispositionGauche);
  // The box is built in both displays and only hidden in the users one, because Actualiser writes
  // to its controls without testing the display.
  GBDeconnexionAutomatique->setVisible(groupes);
  QWidget* droite = CreerPanneauDroit();
  auto* disposition = new QHBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(10);
  disposition->addWidget(gauche);
  disposition->addWidget(droite, 1);
  CreerPanneauUtilisateurs(AQuestion);
  PanelUtilisateurs->setVisible(!groupes);
  PanelDetailsAutorisations->setVisible(false);

  RelierListeProfils();
  // Connected to clicked, not toggled: Actualiser calls setChecked, which emits toggled and would
  // come back here as if the operator had clicked.
  connect(CBDeconnexionAutomatique, &QCheckBox::clicked, this, [this] {
    FVue.CliquerDeconnexion();
    Actualiser();
  });
  // Runs on Enter or when the field loses the focus. Actualiser then rewrites the field from the
  // view-model, so an entry that was not kept disappears from the screen.
  connect(EditDelaiDeconnexion, &QLineEdit::editingFinished, this, [this] {
    FVue.SaisirDelai(EditDelaiDeconnexion->text().toStdString());
    Actualiser();
  });
  // Mouse events of a table go to its viewport, so a filter on the table itself would not see
  // them.
  ListeProfilsUtilisateurs->viewport()->installEventFilter(
      new TFiltreDeplacement(ListeProfilsUtilisateurs, [this](int ASource, int ACible) {
        if (FVue.LigneSelectionnee() != static_cast<uint32_t>(ASource + 1) || !FVue.IlYaUnUtilisateurCourant()) return;
        FVue.Deplacer(static_cast<uint32_t>(ACible + 1));
        Actualiser();
      }));
  Actualiser();
}

void TFrameBaseUtilisateur::CreerListeProfils(QWidget* AGauche, QVBoxLayout& ADisposition) {
  TitreListeProfils = new QLabel(QString::fromStdString(" Groupes d'utilisateurs"), AGauche);
  QFont gras = TitreListeProfils->font();
  gras.setBold(true);
  TitreListeProfils->setFont(gras);
  ListeProfilsUtilisateurs = new QTableWidget(AGauche);
  ListeProfilsUtilisateurs->setColumnCount(2);
  ListeProfilsUtilisateurs->setHorizontalHeaderLabels(
      {QString::fromStdString(TexteTraduitOuDefaut("WinConstNom", "Nom")), QString::fromStdString("Type")});
  ListeProfilsUtilisateurs->horizontalHeader()->setFont(gras);
  ListeProfilsUtilisateurs->setColumnWidth(0, LargeurColonneNom);
  ListeProfilsUtilisateurs->setColumnWidth(1, LargeurColonneType);
  ListeProfilsUtilisateurs->verticalHeader()->setVisible(false);
  ListeProfilsUtilisateurs->verticalHeader()->setDefaultSectionSize(19);
  ListeProfilsUtilisateurs->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeProfilsUtilisateurs->setSelectionMode(QAbstractItemView::SingleSelection);
  // Without edit rights no cell opens at all; with them, the item flags set in Remplir decide
  // which cells do.
  ListeProfilsUtilisateurs->setEditTriggers(FVue.LectureSeule()
                                                ? QAbstractItemView::NoEditTriggers
                                                : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  ListeProfilsUtilisateurs->setContextMenuPolicy(Qt::CustomContextMenu);
  // The column is fixed to the exact width of the list, with no room for the hidden row header.
  // With a frame of 1 pixel: 173 + 74 + 2 + 2 = 251.
  const int largeurListe = LargeurColonneNom + LargeurColonneType + 2 * ListeProfilsUtilisateurs->frameWidth() + 2;
  AGauche->setFixedWidth(largeurListe);
  ADisposition.addWidget(TitreListeProfils);
  ADisposition.addWidget(ListeProfilsUtilisateurs, 1);
}

void TFrameBaseUtilisateur::CreerDeconnexionAutomatique(QWidget* AGauche, QVBoxLayout& ADisposition) {
  GBDeconnexionAutomatique = new QGroupBox(QString::fromStdString("Déconnexion automatique"), AGauche);
  auto* dispositionDeconnexion = new QHBoxLayout(GBDeconnexionAutomatique);
  const std::string texte = TexteDeconnexionAuto;
  // The text is cut around the marker so that the entry field can stand in its place: what
  // precedes goes beside the box, what follows (from marque + 4, the length of " %d ") goes after
  // the field, here "mn.". Without a marker the whole text goes first and the end label is empty.
  const size_t marque = texte.find(" %d ");
  // The box's text wraps in a label beside it (the box keeps it as its accessible name); a click on
  // either label toggles the box.
  const QString debut = QString::fromStdString(marque == std::string::npos ? texte : texte.substr(0, marque));
  CBDeconnexionAutomatique = new QCheckBox;
  CBDeconnexionAutomatique->setAccessibleName(debut);
  LabelDebutDeconnexionAutomatique = new QLabel(debut);
  LabelDebutDeconnexionAutomatique->setWordWrap(true);
  EditDelaiDeconnexion = new QLineEdit;
  // Four characters limit the entry to 9999 minutes.
  EditDelaiDeconnexion->setMaxLength(4);
  EditDelaiDeconnexion->setFixedWidth(40);
  LabelFinDeconnexionAutomatique =
      new QLabel(QString::fromStdString(marque == std::string::npos ? "" : texte.substr(marque + 4)));
  auto* ligneCase = new QHBoxLayout;
  ligneCase->addWidget(CBDeconnexionAutomatique, 0, Qt::AlignTop);
  ligneCase->addWidget(LabelDebutDeconnexionAutomatique, 1);
  auto* ligneDelai = new QHBoxLayout;
  ligneDelai->addWidget(EditDelaiDeconnexion);
  ligneDelai->addWidget(LabelFinDeconnexionAutomatique, 1);
  auto* lignes = new QVBoxLayout;
  lignes->addLayout(ligneCase);
  lignes->addLayout(ligneDelai);
  dispositionDeconnexion->addLayout(lignes);
  // A QLabel has no click signal, so the frame watches the mouse events of both labels in its own
  // eventFilter.
  for (QLabel* label : {LabelDebutDeconnexionAutomatique, LabelFinDeconnexionAutomatique})
    label->installEventFilter(this);
  ADisposition.addWidget(GBDeconnexionAutomatique);
}

// The two panels and the message label have the same stretch and share one place; Actualiser
// decides which is visible, and a hidden widget takes no room in the layout.
QWidget* TFrameBaseUtilisateur::CreerPanneauDroit() {
  auto* droite = new QWidget(this);
  auto* dispositionDroite = new QVBoxLayout(droite);
  dispositionDroite->setContentsMargins(0, 0, 0, 0);
  dispositionDroite->setSpacing(6);
  PanelTitreAutorisations = new QLabel(droite);
  // In bold, as the tree's title.
  PanelTitreAutorisations->setFont(TitreListeProfils->font());
  PanelDetailsAutorisations = new QWidget(droite);
  PanelUtilisateurs = new QWidget(droite);
  LabelProblemeAffichageDroit = new QLabel(QString::fromStdString("Problème d'affichage"), droite);
  LabelProblemeAffichageDroit->setAlignment(Qt::AlignCenter);
  LabelProblemeAffichageDroit->setWordWrap(true);
  dispositionDroite->addWidget(PanelTitreAutorisations);
  dispositionDroite->addWidget(PanelDetailsAutorisations, 1);
  dispositionDroite->addWidget(PanelUtilisateurs, 1);
  dispositionDroite->addWidget(LabelProblemeAffichageDroit, 1);
  LabelProblemeAffichageDroit->hide();
  return droite;
}

void TFrameBaseUtilisateur::CreerPanneauUtilisateurs(const TQuestionOperateur& AQuestion) {
  auto* dispositionUtilisateurs = new QVBoxLayout(PanelUtilisateurs);
  dispositionUtilisateurs->setContentsMargins(0, 0, 0, 0);
  // The list works on this frame's own model and calls back Actualiser after its changes, so the
  // tree and the list stay in step.
  FFrameAdminUtilisateurs = new TFrameAdminUtilisateurUtilisateurs(
      FVue.Infos(), [this] { Actualiser(); }, AQuestion, PanelUtilisateurs);
  dispositionUtilisateurs->addWidget(FFrameAdminUtilisateurs);
}

// The first two signals also fire while Remplir fills the table, and their handlers ignore them
// through FRemplissage. The last two come from the operator only.
void TFrameBaseUtilisateur::RelierListeProfils() {
  connect(ListeProfilsUtilisateurs, &QTableWidget::itemSelectionChanged, this, [this] { SurSelection(); });
  connect(ListeProfilsUtilisateurs, &QTableWidget::cellChanged, this,
          [this](int l, int c) { SurCelluleModifiee(l, c); });
  connect(ListeProfilsUtilisateurs, &QTableWidget::cellClicked, this,
          [this](int l, int c) { SurCelluleCliquee(l, c); });
  connect(ListeProfilsUtilisateurs, &QTableWidget::customContextMenuRequested, this,
          [this](const QPoint& APoint) { MontrerMenuLigne(APoint); });
}

void TFrameBaseUtilisateur::MontrerMenuLigne(const QPoint& APoint) {
  const int ligne = ListeProfilsUtilisateurs->rowAt(APoint.y());
  if (ligne < 0 || !FVue.EstLigneGroupe(static_cast<uint32_t>(ligne + 1))) return;
  TypeAffichageBaseUtilisateur a;
  FVue.Infos().ExisteAffichageDeLigneNumero(static_cast<uint32_t>(ligne + 1), a);
  QMenu menu(this);
  QAction* deployer = menu.addAction(QString::fromStdString("&Déployer"));
  QAction* replier = menu.addAction(QString::fromStdString("&Replier"));
  // Only the entry that would change the line's state can be chosen.
  deployer->setEnabled(!a.EstDeploye);
  replier->setEnabled(a.EstDeploye);
  // exec returns null when the menu is closed without a choice; neither test below then matches
  // and only the refresh runs.
  QAction* choix = menu.exec(ListeProfilsUtilisateurs->viewport()->mapToGlobal(APoint));
  if (choix == deployer) FVue.Deployer(static_cast<uint32_t>(ligne + 1));
  if (choix == replier) FVue.Replier(static_cast<uint32_t>(ligne + 1));
  Actualiser();
}

// C++ destroys FVue after this body but before the QWidget base deletes its children, so leaving
// these two to Qt would let them outlive the model they use.
TFrameBaseUtilisateur::~TFrameBaseUtilisateur() {
  // The children that read the model or pilot the rights go before the model.
  delete FFrameDroits;
  FFrameDroits = nullptr;
  delete FFrameAdminUtilisateurs;
  FFrameAdminUtilisateurs = nullptr;
}

// A release on either label takes the same path as a click on the box. isEnabled also reflects the
// group box, so the labels do nothing while no group is current.
bool TFrameBaseUtilisateur::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::MouseButtonRelease &&
      (AObjet == LabelDebutDeconnexionAutomatique || AObjet == LabelFinDeconnexionAutomatique) &&
      CBDeconnexionAutomatique->isEnabled()) {
    FVue.CliquerDeconnexion();
    Actualiser();
    return true;
  }
  return QWidget::eventFilter(AObjet, AEvenement);
}

void TFrameBaseUtilisateur::Remplir() {
  // Filling the cells and selecting a row emit the same signals as the operator's actions. Without
  // this flag each would be taken for an entry or a selection and call Actualiser, which calls
  // Remplir again.
  FRemplissage = true;
  const uint32_t n = FVue.NbLignes();
  const bool creation = !FVue.LectureSeule();
  // Spans belong to row positions, not items: after a fold or a deletion, a row that held a user
  // may hold a group, whose type cell would stay covered.
  ListeProfilsUtilisateurs->clearSpans();
  // With 5 lines and edit rights the table has 6 rows, and row 5 is the creation line; read-only,
  // it has 5.
  ListeProfilsUtilisateurs->setRowCount(static_cast<int>(n) + (creation ? 1 : 0));
  for (uint32_t l = 1; l <= n; ++l) {
    const bool groupe = FVue.EstLigneGroupe(l);
    for (int c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(FVue.TexteCellule(l, c)));
      QFont police = item->font();
      police.setBold(groupe);
      police.setItalic(!groupe);
      item->setFont(police);
      // Only a group's name can be typed over. Its type changes by a click, handled in
      // SurCelluleCliquee.
      if (!groupe || c == 1) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      ListeProfilsUtilisateurs->setItem(static_cast<int>(l - 1), c, item);
    }
    if (!groupe) ListeProfilsUtilisateurs->setSpan(static_cast<int>(l - 1), 0, 1, 2);
  }
  if (creation) {
    auto* nouveau = new QTableWidgetItem(QString::fromStdString("Nouveau"));
    nouveau->setToolTip(QString::fromStdString("Cliquez ici pour créer un groupe"));
    ListeProfilsUtilisateurs->setItem(static_cast<int>(n), 0, nouveau);
    auto* type = new QTableWidgetItem();
    type->setFlags(type->flags() & ~Qt::ItemIsEditable);
    ListeProfilsUtilisateurs->setItem(static_cast<int>(n), 1, type);
  }
  const uint32_t selection = FVue.LigneSelectionnee();
  if (selection != 0) {
    ListeProfilsUtilisateurs->selectRow(static_cast<int>(selection - 1));
    if (FVue.IlYaUnGroupeCourant())
      ListeProfilsUtilisateurs->scrollToItem(ListeProfilsUtilisateurs->item(static_cast<int>(selection - 1), 0));
  } else {
    ListeProfilsUtilisateurs->clearSelection();
  }
  FRemplissage = false;
}

// The view-model is brought up to date first, since everything after it, the tree included, reads
// its current group and user. The handlers end here, which also restores the display after a
// refused entry.
void TFrameBaseUtilisateur::Actualiser() {
  FVue.Actualiser();
  Remplir();
  const TypeEtatDeconnexion etat = FVue.EtatDeconnexion();
  GBDeconnexionAutomatique->setEnabled(etat.Actif);
  CBDeconnexionAutomatique->setChecked(etat.Coche);
  EditDelaiDeconnexion->setEnabled(etat.ValeurActive);
  EditDelaiDeconnexion->setText(QString::fromStdString(etat.Valeur));
  const bool groupe = FVue.IlYaUnGroupeCourant();
  PanelTitreAutorisations->setText(QString::fromStdString(FVue.TitreDroit()));
  PanelTitreAutorisations->setVisible(groupe);
  const std::string label = FVue.TexteLabel();
  LabelProblemeAffichageDroit->setText(QString::fromStdString(label));
  if (FVue.Affichage() == TVueBaseUtilisateur::TypeAffichage::Groupes) {
    // The starting state is the message alone, with the rights hidden. The label gives way only if
    // FFrameDroits is set after the call below; if it is not, a non-empty message replaces the
    // view-model's text.
    PanelDetailsAutorisations->setVisible(false);
    LabelProblemeAffichageDroit->setVisible(true);
    if (groupe) {
      std::string message;
      AffichageEditionDroitsDansFrame(FFrameDroits, this, message);
      if (FFrameDroits)
        LabelProblemeAffichageDroit->setVisible(false);
      else if (!message.empty())
        LabelProblemeAffichageDroit->setText(QString::fromStdString(message));
    }
  } else {
    // With no current group the label asks for one in place of the users list; the two are never
    // visible together.
    LabelProblemeAffichageDroit->setVisible(!groupe);
    PanelUtilisateurs->setVisible(groupe);
    if (FFrameAdminUtilisateurs) {
      // The group is set before the user is selected, because the user is designated by its line
      // number within that group.
      FFrameAdminUtilisateurs->SetGroupeUtilisateur(FVue.GroupeCourant());
      if (FVue.IlYaUnUtilisateurCourant())
        FFrameAdminUtilisateurs->ChangeSelectionUtilisateurDeGroupeUtilisateur(
            FVue.Infos().SousLigneNumeroDeAffichage(FVue.GroupeCourant(), FVue.UtilisateurCourant()));
    }
  }
}

void TFrameBaseUtilisateur::SurSelection() {
  if (FRemplissage) return;
  const int ligne = ListeProfilsUtilisateurs->currentRow();
  FVue.SelectionnerLigne(ligne >= 0 ? static_cast<uint32_t>(ligne + 1) : 0);
  Actualiser();
}

void TFrameBaseUtilisateur::SurCelluleModifiee(int ALigne, int AColonne) {
  if (FRemplissage || AColonne != 0) return;
  const std::string texte = ListeProfilsUtilisateurs->item(ALigne, 0)->text().toStdString();
  const bool creation = static_cast<uint32_t>(ALigne) >= FVue.NbLignes();
  // SaisirNomGroupe renames the current group, so the edited line has to become current first.
  if (!creation) FVue.SelectionnerLigne(static_cast<uint32_t>(ALigne + 1));
  FVue.SaisirNomGroupe(creation, texte);
  Actualiser();
}

void TFrameBaseUtilisateur::SurCelluleCliquee(int ALigne, int AColonne) {
  if (AColonne != 1 || ALigne < 0 || !FVue.EstLigneGroupe(static_cast<uint32_t>(ALigne + 1))) return;
  // CliquerType acts on the current group, hence the selection before it.
  FVue.SelectionnerLigne(static_cast<uint32_t>(ALigne + 1));
  FVue.CliquerType();
  Actualiser();
}

// ---------------------------------------------------------------------------------------------------
// TFicheBaseUtilisateur

TFicheBaseUtilisateur::TFicheBaseUtilisateur(TEtatAdministration& AEtat, TQuestionOperateur AQuestion, QWidget* AParent)
    : QDialog(AParent) {
  setWindowTitle(QString::fromStdString("Administration des utilisateurs"));
  resize(824, 518);
  ControleOnglets = new QTabWidget(this);
  // The order is binding: Frame takes tab 0 for the groups and the other for the users.
  const struct {
    TVueBaseUtilisateur::TypeAffichage Affichage;
    const char* Nom;
    const char* Description;
  } affichages[] = {
      {TVueBaseUtilisateur::TypeAffichage::Groupes, "Groupes d'utilisateurs",
       "Afficher les groupes d'utilisateurs et les autorisations"},
      {TVueBaseUtilisateur::TypeAffichage::Utilisateurs, "Utilisateurs", "Afficher les Utilisateurs"},
  };
  for (const auto& a : affichages) {
    TFrameBaseUtilisateur* frame = nullptr;
    QWidget* page = nullptr;
    // Each display is built in its own try, so one that fails leaves the other usable. The
    // constructor's exception comes before the assignment, so frame stays null and Frame answers
    // null for that tab.
    try {
      frame = new TFrameBaseUtilisateur(a.Affichage, AEtat, AQuestion);
      page = frame;
    } catch (const std::exception&) {
      // The page stays empty.
      page = new QWidget;
    }
    // addTab makes the tab widget the owner of the page, which was created without a parent.
    const int onglet = ControleOnglets->addTab(page, QString::fromStdString(a.Nom));
    ControleOnglets->setTabToolTip(onglet, QString::fromStdString(a.Description));
    (a.Affichage == TVueBaseUtilisateur::TypeAffichage::Groupes ? FGroupes : FUtilisateurs) = frame;
  }
  // Each display shows the users base as it is when it is activated.
  connect(ControleOnglets, &QTabWidget::currentChanged, this, [this](int AOnglet) {
    // Connected after the tabs are added, so the currentChanged of the first addTab is not
    // received; each frame has already filled itself in its constructor. An empty page has no
    // frame and is skipped.
    if (TFrameBaseUtilisateur* frame = Frame(AOnglet)) {
      frame->Vue().Infos().ConstruireAffichage();
      frame->Actualiser();
    }
  });
  BtnFermer = new QPushButton(QString::fromStdString(TexteTraduitOuDefaut("WinConstFermer", "Fermer")), this);
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::reject);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(8, 8, 8, 8);
  disposition->addWidget(ControleOnglets, 1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(BtnFermer);
  disposition->addLayout(boutons);
}

void TFicheBaseUtilisateur::Actualiser() {
  try {
    if (TFrameBaseUtilisateur* frame = Frame(ControleOnglets->currentIndex())) frame->Actualiser();
  } catch (const std::exception&) {
    // A refresh that fails leaves the display as it was.
  }
}

// The dialog lives on the stack for the time of exec, while AEtat belongs to the caller and keeps
// the expanded state for the next one. A display that could not be built does not give false,
// since the dialog's constructor catches that.
bool TFicheBaseUtilisateur::AdministrerBaseUtilisateur(TEtatAdministration& AEtat, QWidget* AParent) {
  try {
    TFicheBaseUtilisateur fiche(
        AEtat,
        [AParent](const std::string& AQuestion) {
          // Any answer other than Yes counts as a refusal.
          return QMessageBox::question(AParent, QString::fromStdString("Administration des utilisateurs"),
                                       QString::fromStdString(AQuestion),
                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        },
        AParent);
    fiche.exec();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace nv
