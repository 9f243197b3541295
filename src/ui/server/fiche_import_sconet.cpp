/*
 * Builds and runs the modal window where a user picks SCONET export files, sees what each of seven
 * rows has received and starts the import. The model holds the state: a handler passes the user's
 * action to it, then MettreAJour sets the buttons and has the list redrawn from the model's
 * answers. Folder changes go through OuvrirDossier, which keeps the current path, the history and
 * the navigation buttons in step. A file choice goes from BtnAssociationClick to ChoisirFichiers
 * and on to the model. The window ends with result 1 only once the model's Valider accepts, and
 * OuvrirFicheImportSconet turns that result into its return value.
 */
#include "ui/server/fiche_import_sconet.h"

#include <QActionGroup>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <filesystem>

#include "core/textes_traduits.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/dialogs/patienter.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_bs_shell.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

namespace {

// QString::fromStdString reads UTF-8, so accented captions passed through here must be UTF-8 in
// the source.
QString QSconet(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// Title and pixel width of one list column. The position in the array is the column number that
// the drawing, hint and text code test for, so reordering entries means changing those tests too.
struct TColonneSconet {
  const char* Titre;
  int32_t Largeur;
};
constexpr TColonneSconet ColonnesSconet[] = {{"Format xml", 120}, {"Fichier sélectionné", 140}, {"Date export", 73},
                                             {"UAJ", 63},         {"Données récupérées", 155},  {"Formats liés", 100}};
// Pixel heights of rows 1 to 7: row r reads entry r - 1. They follow the number of text lines a
// row shows, for example 57 for three lines of 19 and 72 for four lines of 18, so a longer text in
// LignesCellule needs a taller row here.
constexpr int32_t HauteursLignesSconet[] = {57, 53, 57, 72, 36, 36, 36};

// The cells of the rows not chosen: a light grey of their own, which the grey text of the data column
// stays readable on (the list's own non-editable colour is that grey while no skin is applied).
constexpr TColor CouleurNonEditableSconet = 0xF0F0F0;
constexpr TColor CouleurBlancheSconet = 0xFFFFFF;
constexpr TColor CouleurGriseSconet = 0x808080;
// TColor keeps red in its low byte, the reverse of the usual RRGGBB reading; CouleurQt converts it
// before painting.
constexpr TColor CouleurRougeSconet = 0x0000FF;

// The view menu is filled in this order and ChoisirStyle matches menu items to styles by position,
// so both depend on this one array.
constexpr TypeStyleVueSconet StylesVueSconet[] = {TypeStyleVueSconet::Mosaiques, TypeStyleVueSconet::Icones,
                                                  TypeStyleVueSconet::Liste, TypeStyleVueSconet::Details};

}  // namespace

// The order of construction matters: the navigation buttons must exist before they are put in the
// layout, ChoisirStyle needs both the file list and the view menu, and MettreAJour touches the
// option boxes, the bottom buttons and the list, so it comes last.
TFicheImportSconet::TFicheImportSconet(TBaseDbXMLSconet& ABase,
                                       std::vector<UniqueObjet<TFichierXML>>& AListeDesFichiers, bool AMAJCodifications,
                                       uint16_t AOptionsImportGEP, bool ABaseAvecEleves,
                                       TModeleFicheImportSconet::TypeLancement ALancement, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner),
      FModele(std::make_unique<TModeleFicheImportSconet>(ABase, AListeDesFichiers, AMAJCodifications, AOptionsImportGEP,
                                                         ABaseAvecEleves, std::move(ALancement))) {
  setObjectName("FicheImportSconet");
  SetCaption(FModele->Titre());
  // The model reports its messages through this callback and so needs no window of its own.
  // Capturing this is sound because the window owns the model.
  FModele->Message = [this](const std::string& ATexte, const std::string& ATitre) {
    AfficherMessageSkinne(true, ATexte, ATitre, TZyVMsgDlgType::MDTAlerte, {TZyVMsgDlgBtn::MDBOK}, this);
  };
  auto* disposition = new QVBoxLayout(Client());
  disposition->setContentsMargins(6, 6, 6, 6);
  auto* haut = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  PanelTrouverBase = new QLabel(" Sélectionnez le ou les fichiers nécessaires", Client());
  PanelTrouverBase->setObjectName("PanelTrouverBase");
  gauche->addWidget(PanelTrouverBase);
  auto* dossiers = new QHBoxLayout;
  ShellComboBox1 = new TNvbsSkinShellComboBox(Client());
  ShellComboBox1->setObjectName("ShellComboBox1");
  dossiers->addWidget(ShellComboBox1, 1);
  CreerNavigation(Client());
  dossiers->addWidget(BtnPrec);
  dossiers->addWidget(BtnParent);
  dossiers->addWidget(BtnAffichage);
  gauche->addLayout(dossiers);
  CreerFichiers(*gauche);
  BtnAssociation = new TNvbsSkinButton(Client());
  BtnAssociation->setObjectName("BtnAssociation");
  BtnAssociation->SetCaption("Valider la selection");
  // Stays disabled until the selection handler set up in CreerFichiers finds an XML or zip name.
  BtnAssociation->setEnabled(false);
  BtnAssociation->OnClick = [this](QObject*) { BtnAssociationClick(); };
  gauche->addWidget(BtnAssociation);
  haut->addLayout(gauche);
  const int32_t largeur = CreerListe();
  haut->addWidget(ListFichiers);
  disposition->addLayout(haut, 1);
  CreerOptionsEtBoutons(*disposition);
  LierOptions();
  // The combo names the folders under the root: its choice opens the folder by its whole path.
  QObject::connect(ShellComboBox1, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
    // Qt gives index -1 when the combo has no current item, and there is then no folder to open.
    if (AIndex < 0) return;
    // A combo row is only a position among the children of the combo's root, so the model index
    // has to be rebuilt under that root before a path can be read.
    const QModelIndex dossier = ShellComboBox1->Modele()->index(AIndex, 0, ShellComboBox1->rootModelIndex());
    if (dossier.isValid()) OuvrirDossier(ShellComboBox1->Modele()->filePath(dossier).toStdString());
  });
  // The six columns come to 657 pixels (651 plus one per column), so the client width is 917. The
  // extra 260 is for the file side, whose list asks for at least 240.
  SetClientWidth(largeur + 260);
  // The codification mode hides the options panel, hence a window 24 pixels shorter.
  SetClientHeight(FModele->MAJCodifications() ? 451 : 475);
  ChoisirStyle(TypeStyleVueSconet::Details);
  // The list starts on the working folder, before any folder was visited.
  FDossier = ShellListView1->Modele()->filePath(ShellListView1->rootIndex()).toStdString();
  const std::filesystem::path depart(FDossier);
  BtnPrec->setEnabled(false);
  // A root directory is its own parent: "/" yields "/" again, so has_parent_path alone would leave
  // the button enabled there.
  BtnParent->setEnabled(depart.has_parent_path() && depart.parent_path() != depart);
  MettreAJour();
}

// Only wires up the events; the handlers use BtnAssociation, which the constructor creates just
// after this call, so nothing here may trigger them.
void TFicheImportSconet::CreerFichiers(QVBoxLayout& AGauche) {
  ShellListView1 = new TNvbsSkinFileListView(Client());
  ShellListView1->setObjectName("ShellListView1");
  ShellListView1->Modele()->setNameFilters({"*.xml", "*.XML", "*.zip", "*.ZIP"});
  // With this off, files that do not match the filters are hidden instead of being shown greyed.
  ShellListView1->Modele()->setNameFilterDisables(false);
  ShellListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ShellListView1->setMinimumWidth(240);
  AGauche.addWidget(ShellListView1, 1);
  GaugeDecompression = new TNvbsSkinGauge(Client());
  GaugeDecompression->setObjectName("GaugeDecompression");
  GaugeDecompression->InitialiserLimites(0, 100, 0);
  GaugeDecompression->setFormat(QSconet("Décompression"));
  GaugeDecompression->setTextVisible(true);
  GaugeDecompression->setVisible(false);
  AGauche.addWidget(GaugeDecompression);
  // The gauge appears at the first progress report, so a choice that reports none never shows it.
  // The fraction is scaled to the gauge's 0 to 100 and truncated: 0.429 shows as 42.
  // ChoisirFichiers hides and resets it.
  FModele->Progression = [this](double AFraction) {
    GaugeDecompression->setVisible(true);
    GaugeDecompression->setValue(static_cast<int>(AFraction * 100));
  };
  QObject::connect(ShellListView1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& AIndex) {
    if (ShellListView1->Modele()->isDir(AIndex)) {
      OuvrirDossier(ShellListView1->Modele()->filePath(AIndex).toStdString());
      return;
    }
    // A double click on a file acts as the validation button, under the same condition: the
    // selection must hold an acceptable name.
    if (BtnAssociation->isEnabled()) BtnAssociationClick();
  });
  QObject::connect(ShellListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // One acceptable name in the selection is enough. Names are compared in upper case, so
    // "export.Zip" counts as well.
    bool choisissable = false;
    for (const QModelIndex& i : ShellListView1->selectionModel()->selectedIndexes()) {
      const QString nom = i.data().toString().toUpper();
      choisissable = choisissable || nom.endsWith(".XML") || nom.endsWith(".ZIP");
    }
    BtnAssociation->setEnabled(choisissable);
  });
}

void TFicheImportSconet::CreerOptionsEtBoutons(QVBoxLayout& ADisposition) {
  PanelOptions = new QWidget(Client());
  PanelOptions->setObjectName("PanelOptions");
  auto* options = new QHBoxLayout(PanelOptions);
  CBImport = new TNvSkinCheckBox(PanelOptions);
  CBImport->setObjectName("CBImport");
  CBImport->SetCaption("Importer les nouveaux élèves");
  CBMAJ = new TNvSkinCheckBox(PanelOptions);
  CBMAJ->setObjectName("CBMAJ");
  CBMAJ->SetCaption("Mettre à jour les données élèves");
  CBAvecGroupes = new TNvSkinCheckBox(PanelOptions);
  CBAvecGroupes->setObjectName("CBAvecGroupes");
  CBAvecGroupes->SetCaption("Avec leur appartenance aux groupes");
  options->addWidget(CBImport);
  options->addWidget(CBMAJ);
  options->addWidget(CBAvecGroupes);
  // Never placed in a layout nor shown: the box merely carries the trace flag between
  // OuvrirFicheImportSconet and its caller.
  CBAvecTraces = new TNvSkinCheckBox(Client());
  CBAvecTraces->setObjectName("CBAvecTraces");
  CBAvecTraces->SetCaption("Avec traces");
  CBAvecTraces->setVisible(false);
  PanelOptions->setVisible(!FModele->MAJCodifications());
  ADisposition.addWidget(PanelOptions);
  auto* bas = new QHBoxLayout;
  BtnReinit = new TNvbsSkinButton(Client());
  BtnReinit->setObjectName("BtnReinit");
  BtnReinit->SetCaption("Réinitialiser le tableau");
  BtnReinit->OnClick = [this](QObject*) {
    FModele->Reinitialiser();
    MettreAJour();
  };
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption("Annuler");
  // Any result but 1 makes OuvrirFicheImportSconet return false, so 2 closes the window without an
  // import being confirmed.
  BtnAnnuler->OnClick = [this](QObject*) { done(2); };
  BoutonCharger = new TNvbsSkinButton(Client());
  BoutonCharger->setObjectName("BoutonCharger");
  BoutonCharger->SetCaption(FModele->TexteBoutonCharger());
  BoutonCharger->OnClick = [this](QObject*) { BoutonChargerClick(); };
  bas->addWidget(BtnReinit);
  bas->addStretch();
  bas->addWidget(BtnAnnuler);
  bas->addWidget(BoutonCharger);
  ADisposition.addLayout(bas);
}

// Creates the three buttons without placing them; the constructor adds them to the folder row
// right afterwards.
void TFicheImportSconet::CreerNavigation(QWidget* AParent) {
  const auto bouton = [AParent](const char* ANom, const char* AImage, const char* ATexte, const char* AHint) {
    auto* b = new TNvFlatBoutonImage(AParent);
    b->setObjectName(ANom);
    b->AffecterGlyphDepuisRessourcePng(AImage);
    b->SetCaption(ATexte);
    b->SetHint(AHint);
    b->SetShowHint(true);
    b->setFixedSize(24, 22);
    return b;
  };
  BtnPrec = bouton("BtnPrec", "SystemeDernierDossierVisite", "<", "Dossier précédent");
  BtnPrec->OnClick = [this](QObject*) { BtnPrecClick(); };
  BtnParent = bouton("BtnParent", "SystemeDossierParent", "^", "Dossier parent");
  BtnParent->OnClick = [this](QObject*) { BtnParentClick(); };
  BtnAffichage = bouton("BtnAffichage", "SystemeAffichageListe", "=", "Affichage");
  PopupAffichage = new TNvSkinPopupMenu(this);
  PopupAffichage->setObjectName("PopupAffichage");
  auto* groupe = new QActionGroup(PopupAffichage);
  groupe->setExclusive(true);
  for (const TypeStyleVueSconet style : StylesVueSconet) {
    QAction* action = PopupAffichage->addAction(QSconet(LibelleStyleVueSconet(style)));
    action->setCheckable(true);
    groupe->addAction(action);
    // Qt emits triggered for a user's choice but not for setChecked, so ChoisirStyle can tick the
    // items without being called again. The style is copied into the handler because the loop
    // variable is gone by then.
    QObject::connect(action, &QAction::triggered, this, [this, style] { ChoisirStyle(style); });
  }
  PopupAffichage->SetPopupComponent(BtnAffichage);
  BtnAffichage->OnClick = [this](QObject*) {
    // The menu opens at the button's lower left corner, converted to screen coordinates.
    const QPoint bas = BtnAffichage->mapToGlobal(QPoint(0, BtnAffichage->height()));
    PopupAffichage->Popup(bas.x(), bas.y());
  };
}

// Turns a style into list view settings: icons of 48 pixels for Mosaiques, 32 for Icones and 16
// for the other two. The first two flow from left to right in icon mode, the others from top to
// bottom.
void TFicheImportSconet::ChoisirStyle(TypeStyleVueSconet AStyle) {
  FStyle = AStyle;
  const bool icones = AStyle == TypeStyleVueSconet::Mosaiques || AStyle == TypeStyleVueSconet::Icones;
  ShellListView1->setViewMode(icones ? QListView::IconMode : QListView::ListMode);
  const int taille = AStyle == TypeStyleVueSconet::Mosaiques ? 48 : AStyle == TypeStyleVueSconet::Icones ? 32 : 16;
  ShellListView1->setIconSize(QSize(taille, taille));
  ShellListView1->setFlow(icones ? QListView::LeftToRight : QListView::TopToBottom);
  // The list wraps into columns; the details keep one line per item.
  ShellListView1->setWrapping(AStyle != TypeStyleVueSconet::Details);
  ShellListView1->setResizeMode(QListView::Adjust);
  const QList<QAction*> actions = PopupAffichage->actions();
  // Item i of the menu is taken to be style i of StylesVueSconet, so the menu must hold those four
  // items alone, in that order.
  for (qsizetype i = 0; i < actions.size(); ++i) actions[i]->setChecked(StylesVueSconet[i] == AStyle);
}

void TFicheImportSconet::BtnParentClick() {
  const std::filesystem::path dossier(FDossier);
  if (dossier.has_parent_path() && dossier.parent_path() != dossier) OuvrirDossier(dossier.parent_path().string());
}

void TFicheImportSconet::BtnPrecClick() {
  // An empty path means there is no earlier folder, and the click then does nothing.
  const std::string precedent = FHistorique.Precedent();
  if (!precedent.empty()) OuvrirDossier(precedent);
}

// Defines how cells are drawn, deleted and hinted, and returns the total column width for sizing
// the window. The cells hold no text of their own: painting asks the model and LignesCellule each
// time, so a repaint is enough to show a change.
int32_t TFicheImportSconet::CreerListe() {
  ListFichiers = new TNvSkinListe(Client());
  ListFichiers->setObjectName("ListFichiers");
  ListFichiers->SetNombreTris(0);
  TModeleListe& modele = ListFichiers->Liste().Modele();
  modele.SetFixedCols(0);
  modele.SetFixedRows(1);
  int32_t largeur = 0;
  for (int32_t c = 0; c < 6; ++c) {
    largeur += ColonnesSconet[c].Largeur + 1;
    // Both drawing handlers copy c, since they run at paint time, long after the loop has ended.
    auto titre = [this, c](QObject*, int32_t, int32_t, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListFichiers->Liste().Canvas();
      if (!canvas) return;
      QFont gras = canvas->font();
      gras.setBold(true);
      canvas->setFont(gras);
      DessinerTexteAvecMarges(*canvas, ARect, 2, 2, ColonnesSconet[c].Titre, DT_CENTER);
    };
    auto cellule = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListFichiers->Liste().Canvas();
      if (!canvas || ARow < 1) return;
      const auto ligne = static_cast<size_t>(ARow);
      const bool choisi = FModele->AImporter(ligne);
      const TColor fond = choisi ? CouleurBlancheSconet : CouleurNonEditableSconet;
      TColor texte = 0;
      if (c == 4) texte = choisi ? 0 : CouleurGriseSconet;
      // The responsibles row replaces the usual colour with one taken from the model's state: 0
      // gives black, 1 red and any other value grey.
      if (c == 4 && ligne == 2)
        texte = FModele->EtatResponsables() == 0   ? 0
                : FModele->EtatResponsables() == 1 ? CouleurRougeSconet
                                                   : CouleurGriseSconet;
      // Tested last, so red wins in the date and UAJ columns whether or not the row is chosen.
      if ((c == 2 && FModele->DatesIncoherentes()) || (c == 3 && FModele->UAJIncoherents())) texte = CouleurRougeSconet;
      canvas->fillRect(ARect, CouleurQt(fond));
      const std::vector<std::string> lignes = LignesCellule(c, ARow);
      // The cell is cut into equal bands, one per text line. Three lines in a height of 57 give
      // bands of 19 starting at 0, 19 and 38. The minimum of one keeps the divisor above zero for
      // a cell without text.
      const int32_t bandes = std::max<int32_t>(1, static_cast<int32_t>(lignes.size()));
      for (size_t i = 0; i < lignes.size(); ++i) {
        QRect bande(ARect.left(), ARect.top() + ARect.height() * static_cast<int32_t>(i) / bandes, ARect.width(),
                    ARect.height() / bandes);
        QFont police = canvas->font();
        // Bold marks the first line in the first column and the last two. The font is set again
        // for every line because the canvas keeps the previous one.
        police.setBold(i == 0 && (c == 0 || c >= 4));
        canvas->setFont(police);
        canvas->setPen(CouleurQt(texte));
        canvas->drawText(bande.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QSconet(lignes[i]));
      }
    };
    ListFichiers->DefinirColonne(ColonnesSconet[c].Titre, ColonnesSconet[c].Largeur, titre, nullptr, cellule, nullptr);
  }
  modele.SetRowCount(static_cast<int32_t>(NombreLignesSconet) + 1);
  // A chosen row may be deleted: its file is no longer chosen.
  modele.SetZyVOptions(static_cast<TZyVOptions>(modele.ZyVOptions() | AvecSuppression));
  ListFichiers->SurRequeteSuppression = [this](QObject*, TListCoord ACellule) {
    // The later deletion event does not say which row it concerns, so the row is remembered here
    // when the list asks for permission.
    FLigneASupprimer = ACellule.Y;
    // A negative row is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned index.
    return FModele->AImporter(static_cast<size_t>(std::max<int32_t>(0, ACellule.Y)));
  };
  // The remembered row is taken and reset to -1 in one step, so a second event without a new
  // request reaches SupprimerLigne with -1 and is refused.
  ListFichiers->SurSuppression = [this](QObject*) { SupprimerLigne(std::exchange(FLigneASupprimer, -1)); };
  ListFichiers->SurAccederHint = [this](QObject*, uint32_t AColonne, uint32_t ALigne, std::string&, int32_t&) {
    return HintCellule(static_cast<int32_t>(AColonne), static_cast<int32_t>(ALigne));
  };
  ListFichiers->SurAutoriserHint = [](QObject*, uint32_t, const std::string&) { return true; };
  // A row dragged shows the name of its chosen file.
  ListFichiers->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ARow) {
    return FModele->NomFichier(static_cast<size_t>(std::max<int32_t>(0, ARow)));
  };
  // Starts with 24 for the title row, then adds each row's height plus one pixel: 24 + 347 + 7 =
  // 378, and 382 with the margin added below.
  int32_t hauteur = 24;
  for (size_t i = 0; i < NombreLignesSconet; ++i) {
    modele.SetRowHeights(static_cast<int32_t>(i + 1), HauteursLignesSconet[i]);
    hauteur += HauteursLignesSconet[i] + 1;
  }
  ListFichiers->setMinimumSize(largeur + 4, hauteur + 4);
  return largeur;
}

// The boxes are preset before their handlers are attached, so presetting them cannot write back
// into the model.
void TFicheImportSconet::LierOptions() {
  CBImport->InitialiserChecked(FModele->Importer());
  CBMAJ->InitialiserChecked(FModele->MettreAJour());
  CBAvecGroupes->InitialiserChecked(false);
  CBImport->OnClick = [this](QObject*) {
    FModele->SetImporter(CBImport->Checked());
    MettreAJour();
  };
  CBMAJ->OnClick = [this](QObject*) {
    FModele->SetMettreAJour(CBMAJ->Checked());
    MettreAJour();
  };
  CBAvecGroupes->OnClick = [this](QObject*) {
    FModele->SetAvecGroupes(CBAvecGroupes->Checked());
    MettreAJour();
  };
}

TFicheImportSconet::~TFicheImportSconet() = default;

// Every folder change made after construction comes through here, which keeps the view, FDossier,
// the history and the button states consistent.
void TFicheImportSconet::OuvrirDossier(const std::string& ADossier) {
  ShellListView1->setRootIndex(ShellListView1->Modele()->setRootPath(QSconet(ADossier)));
  FDossier = ADossier;
  FHistorique.Changer(ADossier);
  const std::filesystem::path dossier(ADossier);
  BtnPrec->setEnabled(FHistorique.PrecedentActif());
  BtnParent->setEnabled(dossier.has_parent_path() && dossier.parent_path() != dossier);
  // The next selection change in the new folder decides whether the button is enabled again.
  BtnAssociation->setEnabled(false);
}

void TFicheImportSconet::BtnAssociationClick() {
  std::vector<std::string> chemins;
  for (const QModelIndex& i : ShellListView1->selectionModel()->selectedIndexes())
    chemins.push_back(ShellListView1->Modele()->filePath(i).toStdString());
  // Sorting makes the order in which the model receives the files independent of the order in
  // which they were selected.
  std::sort(chemins.begin(), chemins.end());
  ChoisirFichiers(chemins);
}

// The lambda captures AChemins by reference, so the work has to be finished before this method
// returns. The refresh comes after it, once the model knows the files.
void TFicheImportSconet::ChoisirFichiers(const std::vector<std::string>& AChemins) {
  Patienter2(TexteTraduitOuDefaut("WinConstTraitementEnCours", "Traitement en cours..."),
             [&] { FModele->ChoisirFichiers(AChemins); });
  GaugeDecompression->setVisible(false);
  GaugeDecompression->setValue(0);
  MettreAJour();
}

std::string TFicheImportSconet::HintCellule(int32_t AColonne, int32_t ALigne) const {
  // The title row has no hint, and stopping here also keeps negative rows away from the unsigned
  // cast.
  if (ALigne < 1) return {};
  const auto ligne = static_cast<size_t>(ALigne);
  if (AColonne == 1) {
    const TFichierXMLSconet* f = FModele->FichierDeLigne(ligne);
    return f ? f->FCheminZIP : std::string();
  }
  if (AColonne == 4 && ligne == 2) return MsgSconetResponsablesSansEleves;
  return {};
}

// On refusal the method returns before MettreAJour, leaving the display as it was.
bool TFicheImportSconet::SupprimerLigne(int32_t ALigne) {
  if (ALigne < 1 || !FModele->SupprimerLigne(static_cast<size_t>(ALigne))) return false;
  MettreAJour();
  return true;
}

void TFicheImportSconet::BoutonChargerClick() {
  // When Valider returns false the window stays open, so the user can change the choice.
  if (FModele->Valider()) done(1);
}

// To be called after every change to the model, because the buttons, the boxes and the list do not
// follow it by themselves.
void TFicheImportSconet::MettreAJour() {
  BoutonCharger->setEnabled(FModele->BoutonChargerActif());
  BtnReinit->setEnabled(FModele->BoutonReinitActif());
  CBMAJ->setEnabled(FModele->MettreAJourActif());
  CBAvecGroupes->setEnabled(FModele->AvecGroupesActif());
  // A box that is no longer available is also unticked, so it does not stay greyed with a tick the
  // user cannot remove.
  if (!FModele->AvecGroupesActif()) CBAvecGroupes->InitialiserChecked(false);
  ListFichiers->Invalidate();
}

// The column must lie between 0 and 5: row 0 indexes the titles with it unchecked. An unknown row
// gives no lines in the fixed-text columns, and the cell then shows just its background.
std::vector<std::string> TFicheImportSconet::LignesCellule(int32_t AColonne, int32_t ALigne) const {
  if (ALigne == 0) return {ColonnesSconet[AColonne].Titre};
  const auto ligne = static_cast<size_t>(ALigne);
  const bool maj = FModele->MAJCodifications();
  switch (AColonne) {
    case 0:
      switch (ligne) {
        case 1: return {"Elèves", "(avec ou sans", "adresses)"};
        case 2: return {"Responsables", "(avec adresses", "uniquement)"};
        case 3:
          return maj ? std::vector<std::string>{"Structures", "(inutilisé pour", "cette commande)"}
                     : std::vector<std::string>{"Structures"};
        case 4: return {"Nomenclatures"};
        case 5: return {"Commun"};
        case 6: return {"Etablissements", "(inutilisé dans ZYV)"};
        case 7: return {"Géographique"};
        default: return {};
      }
    case 1: return {FModele->NomFichier(ligne)};
    case 2: return {FModele->DateExport(ligne)};
    case 3: return {FModele->UAJ(ligne)};
    case 4:
      switch (ligne) {
        case 1: return {"Elèves"};
        case 2: return {"Responsables"};
        case 3: return {"Classes", "Groupes (pour la mise en ", "correspondance)"};
        case 4: return {"Matières", "MEF", "Régimes", "Modalités d'élection ..."};
        case 5: return {"Identite de l'établissement", "Année scolaire / calendrier"};
        case 6: return {"Académies", "Etablissements"};
        case 7: return {"Pays", "Communes"};
        default: return {};
      }
    // Column 5, the linked formats. The codification mode drops "Structures" from rows 1 and 4, in
    // line with row 3 being labelled as unused in that mode; row 4 is then left empty.
    default:
      switch (ligne) {
        case 1:
          return maj ? std::vector<std::string>{"Nomenclatures", "Responsables"}
                     : std::vector<std::string>{"Structures", "Nomenclatures", "Responsables"};
        case 2: return {"Elèves"};
        case 3: return {"Nomenclatures"};
        case 4: return maj ? std::vector<std::string>{} : std::vector<std::string>{"Structures"};
        default: return {};
      }
  }
}

bool OuvrirFicheImportSconet(TBaseDbXMLSconet& ABase, std::vector<UniqueObjet<TFichierXML>>& AListeDesFichiers,
                             bool AMAJCodifications, uint16_t AOptionsImportGEP, bool ABaseAvecEleves,
                             const std::string& ADossier, TModeleFicheImportSconet::TypeLancement ALancement,
                             QWidget* AParent, bool* AAvecTrace) {
  TFicheImportSconet fiche(ABase, AListeDesFichiers, AMAJCodifications, AOptionsImportGEP, ABaseAvecEleves,
                           std::move(ALancement), AParent);
  std::error_code erreur;
  // The error_code overload returns false instead of throwing on an unreadable path, and the
  // window then keeps its starting folder.
  if (!ADossier.empty() && std::filesystem::is_directory(ADossier, erreur)) fiche.OuvrirDossier(ADossier);
  if (AAvecTrace) fiche.CBAvecTraces->InitialiserChecked(*AAvecTrace);
  const bool ok = fiche.exec() == 1;
  // Written back whatever the outcome, so the caller gets the box's state even after a cancel.
  if (AAvecTrace) *AAvecTrace = fiche.CBAvecTraces->Checked();
  return ok;
}

}  // namespace nv
