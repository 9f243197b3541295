// The operator's import window (fiche_import_donnees.h).
#include "ui/server/fiche_import_donnees.h"

#include <algorithm>
#include <filesystem>

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/chaines.h"
#include "core/position_fenetre.h"
#include "core/textes_traduits.h"
#include "exchange/importexport/sources_texte.h"
#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/server/fiche_import_selection_champs.h"

namespace nv {

namespace {

// Builds the import window and links its controls to a model that holds the settings, reads the
// source and runs the import. A control's handler passes the new value to the model, then redraws
// the preview and, where settings depend on one another, the controls too. RafraichirControles is
// the way back, copying the model's state into the widgets under a flag that keeps handlers from
// answering it. The static ImporterDonnees runs the sequence: clipboard reader installed, window
// built, table chosen, file confirmed for a delimited text source, then Preparer and the display.
const TOpenOptions OptionsOuvrirSourceImport{TOpenOption::ofOverwritePrompt, TOpenOption::ofHideReadOnly,
                                             TOpenOption::ofFileMustExist, TOpenOption::ofEnableSizing};
const TOpenOptions OptionsOuvrirFormatImport{TOpenOption::ofHideReadOnly, TOpenOption::ofPathMustExist,
                                             TOpenOption::ofFileMustExist};
// The file may be new, so ofFileMustExist is left out. ofOverwritePrompt is absent too, because
// BtnSaveFormatClick asks the replacement question itself.
const TOpenOptions OptionsEnregistrerFormatImport{TOpenOption::ofHideReadOnly, TOpenOption::ofPathMustExist};

std::string FiltreFormatsImport() {
  // The label is translated but the pattern is fixed: with the default text the filter reads
  // "Format d'import (*.XML)|*.XML".
  const std::string libelle = TexteTraduitOuDefaut("EcnExportLabelFormatImport", "Format d'import");
  return libelle + " (*.XML)|*.XML";
}

// Gives the dialogs their starting folder: "C:/base/format.xml" yields "C:/base". A bare file name
// or an empty path yields an empty string.
std::string DossierDuFichierImport(const std::string& AFichier) {
  return std::filesystem::path(AFichier).parent_path().string();
}

// QString::fromStdString reads the bytes as UTF-8, which the accented captions in this window rely
// on.
QString TexteImportQ(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// A menu of the frame's field menu model, each item choosing its field for the column.
void RemplirMenuChampsImport(QMenu* AMenu, const std::vector<TypeElementMenuChamp>& AElements,
                             TModeleSelectionChamps& AModele, const std::function<void(int32_t)>& AChoisir) {
  // The tag decides the kind of entry: a separator is added without asking the model for a state,
  // a submenu is filled by a recursive call, and the rest become clickable actions carrying their
  // tag.
  for (const TypeElementMenuChamp& element : AElements) {
    if (element.Tag == TagSeparateur) {
      AMenu->addSeparator();
      continue;
    }
    const TypeEtatElementMenu etat = AModele.EtatElement(element);
    if (element.Tag == TagSousMenu) {
      QMenu* sous = AMenu->addMenu(TexteImportQ(etat.Texte));
      RemplirMenuChampsImport(sous, element.SousMenu, AModele, AChoisir);
      continue;
    }
    QAction* action = AMenu->addAction(TexteImportQ(etat.Texte));
    // The red state is carried as the icon text "!" on the action, while bold shows that the field
    // is already used.
    if (etat.Rouge) action->setIconText(QStringLiteral("!"));
    QFont police = action->font();
    police.setBold(etat.Utilise);
    action->setFont(police);
    const int32_t tag = element.Tag;
    // The lambda holds its own copies of the callback and the tag, so the action does not depend
    // on the loop's element or on this call's arguments when it is triggered.
    QObject::connect(action, &QAction::triggered, [AChoisir, tag] { AChoisir(tag); });
  }
}

// The window's placement over its widget, the owner's window standing for the main form.
class TFormeImportPlacable : public IFormePlacable {
 public:
  explicit TFormeImportPlacable(QWidget& AForme) : FForme(AForme) {}
  std::string NomClasseForme() const override { return "TFicheNewImport"; }
  // A maximised window reports its normal geometry, so the size to return to is kept rather than
  // the full-screen one. The result is false for an empty rectangle, which tells the caller there
  // is no usable placement.
  bool LirePlacement(bool& AMaximisee, TRectangleEcran& ARectangleNormal) const override {
    AMaximisee = FForme.isMaximized();
    ARectangleNormal = Rectangle(AMaximisee ? FForme.normalGeometry() : FForme.geometry());
    return ARectangleNormal.Largeur() > 0 && ARectangleNormal.Hauteur() > 0;
  }
  void AppliquerPlacement(bool AMaximisee, const TRectangleEcran& ARectangleNormal) override {
    // The normal geometry is set before the maximised state, so that leaving the maximised state
    // brings the window back to this rectangle. The flag is or-ed in to keep the other window
    // states.
    FForme.setGeometry(ARectangleNormal.Left, ARectangleNormal.Top, ARectangleNormal.Largeur(),
                       ARectangleNormal.Hauteur());
    if (AMaximisee) FForme.setWindowState(FForme.windowState() | Qt::WindowMaximized);
  }
  TRectangleEcran Limites() const override { return Rectangle(FForme.frameGeometry()); }
  void Deplacer(int32_t ALeft, int32_t ATop) override { FForme.move(ALeft, ATop); }
  // The desktop is the virtual geometry, spanning the screens joined to the primary one, whereas
  // Ecran gives the primary screen alone. Both return a default rectangle when there is no screen.
  TRectangleEcran Bureau() const override {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? Rectangle(ecran->virtualGeometry()) : TRectangleEcran{};
  }
  TRectangleEcran Ecran() const override {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? Rectangle(ecran->geometry()) : TRectangleEcran{};
  }
  bool FormePrincipale(TRectangleEcran& ARectangle) const override { return FormeProprietaire(ARectangle); }
  bool FormeProprietaire(TRectangleEcran& ARectangle) const override {
    // The parent may be a control inside the owner's window, so its top-level window is the one
    // measured. Without a parent the result is false and ARectangle is left untouched.
    const QWidget* proprietaire = FForme.parentWidget() ? FForme.parentWidget()->window() : nullptr;
    if (!proprietaire) return false;
    ARectangle = Rectangle(proprietaire->frameGeometry());
    return true;
  }

 private:
  static TRectangleEcran Rectangle(const QRect& ARect) {
    // Right and bottom are computed as exclusive edges. With left 10 and width 100 the right edge
    // is 110, whereas QRect::right() would give 109 and lose a pixel at each save and restore.
    return TRectangleEcran{ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
  }
  QWidget& FForme;
};

}  // namespace

TFicheNewImport::TFicheNewImport(bool ASourceClipboard, const std::string& ADossierBase, QWidget* AOwner)
    : TFicheNewImport(ASourceClipboard ? tsiClipboard : tsiTexteAvecSeparateur, ADossierBase, AOwner) {}

TFicheNewImport::TFicheNewImport(TypeSourceImport AGenre, const std::string& ADossierBase, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner),
      FModele(std::make_unique<TModeleImportDonnees>(AGenre, ADossierBase, [this](const std::string& AErreur) {
        // The model is built in the initializer list, before the constructor's body fills Message.
        // Message is declared before FModele, so it already exists as an empty function, and an
        // error reported during the model's construction is dropped instead of calling an empty
        // function.
        if (Message) Message(Caption(), AErreur);
      })) {
  setObjectName("FicheNewImport");
  SetCaption("Import des données");
  // The filter and extension are read from the model when the dialog opens, not when this function
  // is set, so they follow the model's current state. AFichier comes in as the proposed file,
  // whose folder the dialog starts in, and goes out as the choice.
  ChoisirFichierSource = [this](std::string& AFichier) {
    return TNvDialogueFichiers::ChoisirFichier(
        AFichier, FModele->ViewSimul().GetFiltreSource(), FModele->ViewSimul().GetExtensionSource(),
        DossierDuFichierImport(AFichier), "Choisissez le fichier à importer", std::string(), OptionsOuvrirSourceImport);
  };
  ChoisirFormatAOuvrir = [this](std::string& AFichier) {
    return TNvDialogueFichiers::ChoisirFichier(AFichier, FiltreFormatsImport(), "XML",
                                               DossierDuFichierImport(FModele->FichierFormat()), std::string(),
                                               std::string(), OptionsOuvrirFormatImport);
  };
  ChoisirFormatAEnregistrer = [this](std::string& AFichier) {
    return TNvDialogueFichiers::ChoisirFichierPourSauvegarde(
        AFichier, FiltreFormatsImport(), "XML", DossierDuFichierImport(FModele->FichierFormat()), std::string(),
        std::string(), OptionsEnregistrerFormatImport);
  };
  Message = [](const std::string& ATitre, const std::string& ATexte) {
    AfficherMessageSkinne(true, ATexte, ATitre, TZyVMsgDlgType::MDTInformation,
                          TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBOK});
  };
  Confirmer = [](const std::string& ATexte) {
    // Only the Yes button counts as agreement; closing the box another way gives false.
    return AfficherMessageSkinne(true, ATexte, std::string(), TZyVMsgDlgType::MDTConfirmation,
                                 TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo}) == mrYes;
  };
  ChoisirColonnes = [this](TModeleChoixColonnes& AChoix) {
    TFicheImportSelectionChamps fiche(AChoix, this);
    // 10 x 20 pixels at the button's place on the screen.
    fiche.SetAncrage(QRect(BtnSelect->mapToGlobal(QPoint(0, 0)), QSize(10, 20)));
    fiche.Afficher();
    return fiche.result() == mrOk;
  };
  // Construire must come before RafraichirControles, which writes into the widgets. The refresh in
  // turn comes before the minimum size is measured, since it shows or hides panels and a hidden
  // widget no longer counts in its layout's size hint.
  SetResizeable(true);
  Construire();
  RafraichirControles();
  // A first opening shows a preview of about 640 x 240 pixels.
  const QSize minimum = TailleClientMinimale();
  // A minimum width of 600 opens at 660, and one of 700 stays at 700. The 80 pixels of height
  // below add to the 160 already reserved for the preview in TailleClientMinimale, giving 240.
  // RestaurerPlacement may then replace this size in Preparer.
  SetClientWidth(std::max(minimum.width(), 660));
  SetClientHeight(minimum.height() + 80);
}

TFicheNewImport::~TFicheNewImport() {
  // The placement is read while the window is still whole. The pointer filter is then deleted by
  // hand, because child widgets are destroyed by the base class after this class's members are
  // gone, and the filter reads one of those members.
  SauverPlacement();
  delete FFiltrePointeur;
}

void TFicheNewImport::Construire() {
  // The panels are stacked in the order of these calls. Connecter comes last because it
  // dereferences controls made by the three builders, and connecting late also keeps the filling
  // of the combos from triggering handlers.
  auto* colonne = new QVBoxLayout(Client());
  ConstruireSource(colonne);
  ConstruireApercu(colonne);
  ConstruireBas(colonne);
  Connecter();
}

void TFicheNewImport::ConstruireSource(QVBoxLayout* AColonne) {
  PanelHaut = new QWidget(Client());
  PanelHaut->setObjectName("PanelHaut");
  auto* haut = new QVBoxLayout(PanelHaut);
  haut->setContentsMargins(0, 0, 0, 0);
  auto* ligne = new QHBoxLayout();
  PanelTypeImport = new QWidget(PanelHaut);
  PanelTypeImport->setObjectName("PanelTypeImport");
  auto* type = new QHBoxLayout(PanelTypeImport);
  type->setContentsMargins(0, 0, 0, 0);
  type->addWidget(new QLabel(TexteImportQ("Type de données à importer :"), PanelTypeImport));
  CBChoixDonnees = new QComboBox(PanelTypeImport);
  CBChoixDonnees->setObjectName("CBChoixDonnees");
  // Items are added in table position order, so a combo index is a table position.
  // SelectionnerTable and FPositionCourante rely on this, and sorting or filtering the items would
  // select the wrong table.
  for (int32_t i = 0; i < FModele->ViewBase().GetNombreTables(); ++i)
    CBChoixDonnees->addItem(TexteImportQ(FModele->ViewBase().GetLibelleTableParPosition(i)));
  type->addWidget(CBChoixDonnees);
  ligne->addWidget(PanelTypeImport);
  PanelFormatImport = new QWidget(PanelHaut);
  PanelFormatImport->setObjectName("PanelFormatImport");
  auto* format = new QHBoxLayout(PanelFormatImport);
  format->setContentsMargins(0, 0, 0, 0);
  format->addWidget(new QLabel(TexteImportQ("Format d'import :"), PanelFormatImport));
  LabelNomFormat = new QLabel(PanelFormatImport);
  LabelNomFormat->setObjectName("LabelNomFormat");
  format->addWidget(LabelNomFormat);
  BtnLoadFormat = new TNvbsSkinButton(PanelFormatImport);
  BtnLoadFormat->SetCaption("Ouvrir");
  BtnSaveFormat = new TNvbsSkinButton(PanelFormatImport);
  BtnSaveFormat->SetCaption("Enregistrer");
  format->addWidget(BtnLoadFormat);
  format->addWidget(BtnSaveFormat);
  ligne->addWidget(PanelFormatImport);
  ligne->addStretch(1);
  haut->addLayout(ligne);

  PanelChoixSource = new QWidget(PanelHaut);
  PanelChoixSource->setObjectName("PanelChoixSource");
  auto* source = new QHBoxLayout(PanelChoixSource);
  source->setContentsMargins(0, 0, 0, 0);
  source->addWidget(new QLabel(TexteImportQ("Localisation du fichier à importer :"), PanelChoixSource));
  LabelNomFichier = new QLabel(PanelChoixSource);
  source->addWidget(LabelNomFichier, 1);
  BtnChangerSource = new TNvbsSkinButton(PanelChoixSource);
  BtnChangerSource->SetCaption("Parcourir ...");
  source->addWidget(BtnChangerSource);
  haut->addWidget(PanelChoixSource);
  ConstruireSourceBase(haut);
  AColonne->addWidget(PanelHaut);
}

void TFicheNewImport::ConstruireSourceBase(QVBoxLayout* AColonne) {
  // Puts a label at ACol and its edit in the next column, so one field takes two grid columns: a
  // field at column 2 has its edit in column 3. The object name is set on the edit, not on the
  // label.
  const auto champ = [](QWidget* AParent, QGridLayout* AGrille, int ALigne, int ACol, const char* ALibelle,
                        const char* ANom) {
    AGrille->addWidget(new QLabel(TexteImportQ(ALibelle), AParent), ALigne, ACol);
    auto* edit = new QLineEdit(AParent);
    edit->setObjectName(ANom);
    AGrille->addWidget(edit, ALigne, ACol + 1);
    return edit;
  };
  PanelConnexion = new QWidget(PanelHaut);
  PanelConnexion->setObjectName("PanelConnexion");
  auto* sql = new QGridLayout(PanelConnexion);
  EditConnexion = champ(PanelConnexion, sql, 0, 0, "Connexion :", "EditConnexion");
  EditRequete = champ(PanelConnexion, sql, 1, 0, "Requête :", "EditRequete");
  AColonne->addWidget(PanelConnexion);

  PanelAnnuaire = new QWidget(PanelHaut);
  PanelAnnuaire->setObjectName("PanelAnnuaire");
  auto* ldap = new QGridLayout(PanelAnnuaire);
  EditUrl = champ(PanelAnnuaire, ldap, 0, 0, "Serveur :", "EditUrl");
  EditRacine = champ(PanelAnnuaire, ldap, 0, 2, "Racine :", "EditRacine");
  CBAnonyme = new QCheckBox(TexteImportQ("Connexion anonyme"), PanelAnnuaire);
  ldap->addWidget(CBAnonyme, 1, 0);
  // The anonymous check box takes column 0 of this row, so the two fields start at columns 1 and 3
  // instead of 0 and 2 as in the rows above and below.
  EditLogin = champ(PanelAnnuaire, ldap, 1, 1, "Utilisateur :", "EditLogin");
  EditMotDePasse = champ(PanelAnnuaire, ldap, 1, 3, "Mot de passe :", "EditMotDePasse");
  EditMotDePasse->setEchoMode(QLineEdit::Password);
  EditObjet = champ(PanelAnnuaire, ldap, 2, 0, "Objet :", "EditObjet");
  EditFiltre = champ(PanelAnnuaire, ldap, 2, 2, "Filtre :", "EditFiltre");
  AColonne->addWidget(PanelAnnuaire);
}

void TFicheNewImport::ConstruireOptions(QVBoxLayout* AColonne) {
  GroupBoxOptionsImport = new QGroupBox(TexteImportQ(" Options "), PanelBas);
  GroupBoxOptionsImport->setObjectName("GroupBoxOptionsImport");
  QWidget* g = GroupBoxOptionsImport;
  auto* options = new QGridLayout(g);
  auto* titreSeparateur = new QLabel(TexteImportQ("Séparateur de champs :"), g);
  options->addWidget(titreSeparateur, 0, 0);
  SelTab = new QRadioButton(TexteImportQ("Tabulation"), g);
  SelPointVirgule = new QRadioButton(TexteImportQ("Point virgule"), g);
  SelEspace = new QRadioButton(TexteImportQ("Espace"), g);
  SelVirgule = new QRadioButton(TexteImportQ("Virgule"), g);
  SelAutre = new QRadioButton(TexteImportQ("Autre :"), g);
  EditAutre = new QLineEdit(g);
  EditAutre->setMaxLength(1);
  int32_t c = 1;
  // The loop sets the widgets in columns 1 to 6 of the first row, after the title in column 0. The
  // radio buttons share one parent, so Qt makes them exclusive without a button group.
  for (QWidget* w :
       {static_cast<QWidget*>(SelTab), static_cast<QWidget*>(SelPointVirgule), static_cast<QWidget*>(SelEspace),
        static_cast<QWidget*>(SelVirgule), static_cast<QWidget*>(SelAutre), static_cast<QWidget*>(EditAutre)})
    options->addWidget(w, 0, c++);
  CBChampsPremiereLigne = new QCheckBox(TexteImportQ("Ne pas importer les "), g);
  ComboLignesIgnorees = new QComboBox(g);
  // Index 0 shows "1" and index 4 shows "5", hence the + 1 when the choice is passed to the model.
  for (int32_t i = 1; i <= 5; ++i) ComboLignesIgnorees->addItem(QString::number(i));
  options->addWidget(CBChampsPremiereLigne, 1, 0);
  options->addWidget(ComboLignesIgnorees, 1, 1);
  auto* titreLignes = new QLabel(TexteImportQ(" premières lignes"), g);
  options->addWidget(titreLignes, 1, 2);
  // These widgets are shown or hidden together by RafraichirControles, depending on whether the
  // source is a base. The list separator's panel and the duration box are left out because the
  // model gives each its own visibility rule. A new option meant only for text sources must be
  // added here.
  FOptionsTexte = {titreSeparateur, SelTab,    SelPointVirgule,       SelEspace,           SelVirgule,
                   SelAutre,        EditAutre, CBChampsPremiereLigne, ComboLignesIgnorees, titreLignes};
  PanelOptionsSeparateurListe = new QWidget(g);
  auto* liste = new QHBoxLayout(PanelOptionsSeparateurListe);
  liste->setContentsMargins(0, 0, 0, 0);
  liste->addWidget(new QLabel(TexteImportQ("Séparateur de ressources multiples"), PanelOptionsSeparateurListe));
  EditSeparateurListe = new QLineEdit(PanelOptionsSeparateurListe);
  EditSeparateurListe->setMaxLength(1);
  liste->addWidget(EditSeparateurListe);
  options->addWidget(PanelOptionsSeparateurListe, 2, 0, 1, 4);
  CBDureeEnSequence = new QCheckBox(TexteImportQ("Durée des cours exprimée en séquence"), g);
  options->addWidget(CBDureeEnSequence, 2, 4, 1, 3);
  AColonne->addWidget(GroupBoxOptionsImport);
}

void TFicheNewImport::ConstruireApercu(QVBoxLayout* AColonne) {
  PanelHautVisualisation = new QWidget(Client());
  PanelHautVisualisation->setObjectName("PanelHautVisualisation");
  auto* titre = new QHBoxLayout(PanelHautVisualisation);
  titre->setContentsMargins(0, 0, 0, 0);
  titre->addWidget(new QLabel(TexteImportQ("Définition des rubriques à importer"), PanelHautVisualisation));
  CBToutVisualiser = new QCheckBox(TexteImportQ("Visualiser toutes les données"), PanelHautVisualisation);
  titre->addWidget(CBToutVisualiser);
  LabelMessageErreur = new QLabel(PanelHautVisualisation);
  LabelMessageErreur->setObjectName("LabelMessageErreur");
  titre->addWidget(LabelMessageErreur, 1);
  AColonne->addWidget(PanelHautVisualisation);
  AffListe = new TNvSkinListe(Client());
  AffListe->setObjectName("AffListe");
  AffListe->Liste().Modele().SetFixedCols(0);
  // The column choice's button on the vertical scroll bar, the key's picture in the list's shades.
  BtnSelect = AffListe->AjouterUnBouton(Qt::Vertical, 0);
  UniqueObjet<TBitmap> cle(ChargerBitmapListe("ClefPourListe"));
  // The picture is recoloured to the list's shades before the button receives it.
  AffListe->ChangeCouleurBitmap(*cle);
  BtnSelect->SetGraphic(cle.get());
  BtnSelect->hide();
  AColonne->addWidget(AffListe, 1);
}

void TFicheNewImport::ConstruireBas(QVBoxLayout* AColonne) {
  PanelBas = new QWidget(Client());
  PanelBas->setObjectName("PanelBas");
  auto* bas = new QVBoxLayout(PanelBas);
  bas->setContentsMargins(0, 0, 0, 0);
  ConstruireOptions(bas);
  auto* boutons = new QHBoxLayout();
  CheckBoxFermerImport =
      new QCheckBox(TexteImportQ("Fermer automatiquement cette fenêtre une fois l'import terminé"), PanelBas);
  boutons->addWidget(CheckBoxFermerImport, 1);
  BtnFermer = new TNvbsSkinButton(PanelBas);
  BtnFermer->SetCaption("Fermer");
  BtnImporter = new TNvbsSkinButton(PanelBas);
  BtnImporter->SetCaption("Importer");
  boutons->addWidget(BtnFermer);
  boutons->addWidget(BtnImporter);
  bas->addLayout(boutons);
  AColonne->addWidget(PanelBas);
}

void TFicheNewImport::Connecter() {
  connect(CBChoixDonnees, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
    // Unlike clicked, activated and textEdited, currentIndexChanged is also emitted when code
    // changes the index. Without this guard RafraichirControles would select the table again and
    // call itself through this handler.
    if (FRafraichissement) return;
    // The controls are refreshed as soon as the table is selected, since the options shown depend
    // on it; the source is read again after that and the preview drawn last.
    FModele->SelectionnerTable(AIndex);
    RafraichirControles();
    FModele->Rafraichir(true);
    RafraichirApercu();
  });
  const std::pair<QRadioButton*, char> boutons[] = {
      {SelTab, '\t'}, {SelPointVirgule, ';'}, {SelEspace, ' '}, {SelVirgule, ','}, {SelAutre, '\0'}};
  for (const auto& [bouton, code] : boutons) {
    // A structured binding cannot be captured by a lambda before C++20, so the character is copied
    // into a plain variable first.
    const char separateur = code;
    connect(bouton, &QRadioButton::clicked, this, [this, separateur] { ChoixSeparateurClick(separateur); });
  }
  connect(EditAutre, &QLineEdit::textEdited, this, [this](const QString& ATexte) {
    // Typing a character has no effect on the model while another separator is selected. The text
    // is still taken into account later, because ChoixSeparateurClick passes it along when "Autre"
    // is clicked.
    if (!SelAutre->isChecked()) return;
    FModele->SetAutre(ATexte.toStdString());
    RafraichirApercu();
  });
  connect(ComboLignesIgnorees, &QComboBox::activated, this, [this](int AIndex) {
    FModele->SetLignesIgnorees(AIndex + 1);
    RafraichirApercu();
  });
  connect(CBChampsPremiereLigne, &QCheckBox::clicked, this, [this](bool ACoche) {
    // The combo is enabled here directly because this handler redraws only the preview and does
    // not go through RafraichirControles.
    ComboLignesIgnorees->setEnabled(ACoche);
    FModele->SetSauterLignes(ACoche);
    RafraichirApercu();
  });
  connect(CBToutVisualiser, &QCheckBox::clicked, this, [this](bool ACoche) {
    FModele->SetToutVisualiser(ACoche);
    RafraichirApercu();
  });
  connect(CBDureeEnSequence, &QCheckBox::clicked, this, [this](bool ACoche) {
    FModele->SetDureeEnSequence(ACoche);
    RafraichirApercu();
  });
  connect(CheckBoxFermerImport, &QCheckBox::clicked, this,
          [this](bool ACoche) { FModele->SetFermerApresImport(ACoche); });
  connect(EditSeparateurListe, &QLineEdit::textEdited, this,
          [this](const QString& ATexte) { FModele->SetSeparateurListe(ATexte.toStdString()); });
  connect(BtnChangerSource, &QPushButton::clicked, this, [this] {
    // A cancelled dialog leaves the model and the preview as they were. A confirmed file that
    // failed to open still goes on, since ChoisirSource returns true for it.
    if (!ChoisirSource()) return;
    FModele->Rafraichir(true);
    RafraichirApercu();
  });
  // editingFinished fires on Enter or when the focus leaves, so the source is not queried at every
  // keystroke.
  for (QLineEdit* edit :
       {EditConnexion, EditRequete, EditUrl, EditRacine, EditLogin, EditMotDePasse, EditObjet, EditFiltre})
    connect(edit, &QLineEdit::editingFinished, this, [this] { ValiderReglagesSource(); });
  connect(CBAnonyme, &QCheckBox::clicked, this, [this] { ValiderReglagesSource(); });
  BtnSelect->OnClick = [this](QObject*) { BtnColonnesClick(); };
  AffListe->OnMouseDown = [this](QObject*, Qt::MouseButton AButton, Qt::KeyboardModifiers, int32_t X, int32_t Y) {
    if (AButton == Qt::LeftButton) AffListeMouseDown(X, Y);
  };
  AffListe->OnDblClick = [this](QObject*) { AffListeDblClick(); };
  AffListe->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t X, int32_t Y) { AffListeMouseMove(X, Y); };
  PoserFiltrePointeurApercu();
  AffListe->OnKeyDown = [this](QObject*, int32_t& AKey, Qt::KeyboardModifiers AShift) {
    AffListeKeyDown(AKey, AShift);
  };
  AffListe->SurTailleColonneChangee = [this](QObject*, uint32_t ANumero) { AffListeTailleColonneChangee(ANumero); };
  AffListe->SurSuppression = [this](QObject*) { SupprimerColonneSelectionnee(); };
  connect(BtnImporter, &QPushButton::clicked, this, [this] { BtnImporterClick(); });
  connect(BtnSaveFormat, &QPushButton::clicked, this, [this] { BtnSaveFormatClick(); });
  connect(BtnLoadFormat, &QPushButton::clicked, this, [this] { BtnLoadFormatClick(); });
  // Closing this way leaves FAnnule unchanged. done hides the dialog, so hideEvent may still offer
  // to save the format.
  connect(BtnFermer, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void TFicheNewImport::ChoisirTableSelonMode() {
  FModele->ChoisirTableSelonMode();
  RafraichirControles();
}

void TFicheNewImport::Preparer() {
  // The model is made ready first, since both refreshes read it. The placement is restored before
  // RafraichirControles because that method ends by applying the minimum size, which enlarges a
  // restored window that is too small for its panels.
  FModele->Afficher();
  RestaurerPlacement();
  RafraichirControles();
  RafraichirApercu();
}

bool TFicheNewImport::ChoisirSource() {
  TViewImportExportTable* vue = FModele->ViewBase().FViewTable.get();
  // The proposed file is the one stored with the current table's view, or the model's source file
  // when there is no view. It is shown in the label before the dialog opens and stays there if the
  // operator cancels.
  std::string fichier = vue ? vue->FNomFichier : FModele->FichierSource();
  LabelNomFichier->setText(TexteImportQ(fichier));
  if (!ChoisirFichierSource || !ChoisirFichierSource(fichier)) return false;
  std::string erreur;
  // A failure to open is reported but does not change the result: true means only that a file was
  // confirmed. The label then shows the chosen path even when the model could not open it.
  if (!FModele->ChoisirFichier(fichier, erreur) && Message) Message(Caption(), erreur);
  LabelNomFichier->setText(TexteImportQ(fichier));
  return true;
}

void TFicheNewImport::RafraichirControles() {
  // The flag stays set while the widgets are written. Handlers that test it return at once, so
  // values being copied from the model are not sent back to it half updated.
  FRafraichissement = true;
  TModeleImportDonnees& m = *FModele;
  CBChoixDonnees->setCurrentIndex(m.ViewBase().FPositionCourante);
  LabelNomFormat->setText(TexteImportQ(m.NomFormat()));
  const char separateur = m.Separateur();
  SelTab->setChecked(separateur == '\t');
  SelVirgule->setChecked(separateur == ',');
  SelPointVirgule->setChecked(separateur == ';');
  SelEspace->setChecked(separateur == ' ');
  // Any separator without a button of its own falls under "Autre": '|' checks SelAutre and fills
  // EditAutre with "|". A null character means no separator, so it is excluded and the edit is
  // emptied.
  const bool autre =
      separateur != '\0' && separateur != '\t' && separateur != ',' && separateur != ';' && separateur != ' ';
  SelAutre->setChecked(autre);
  EditAutre->setText(autre ? QString(QChar(separateur)) : QString());
  const char liste = m.SeparateurListe();
  EditSeparateurListe->setText(liste ? QString(QChar(liste)) : QString());
  CBChampsPremiereLigne->setChecked(m.SauterLignes());
  ComboLignesIgnorees->setCurrentIndex(m.ElementLignesIgnorees());
  ComboLignesIgnorees->setEnabled(m.SauterLignes());
  CBToutVisualiser->setChecked(m.ToutVisualiser());
  CheckBoxFermerImport->setChecked(m.FermerApresImport());
  CBDureeEnSequence->setChecked(m.DureeEnSequence());
  CBDureeEnSequence->setVisible(m.DureeEnSequenceVisible());
  PanelOptionsSeparateurListe->setVisible(m.SeparateurListeVisible());
  PanelChoixSource->setVisible(m.PanneauSourceVisible());
  for (QWidget* option : FOptionsTexte) option->setVisible(!m.SourceBase());
  PanelConnexion->setVisible(m.PanneauConnexionVisible());
  PanelAnnuaire->setVisible(m.PanneauAnnuaireVisible());
  const TViewImportSimulationZYV& reglages = m.ViewSimul();
  EditConnexion->setText(TexteImportQ(reglages.FConnexion));
  EditRequete->setText(TexteImportQ(reglages.FRequete));
  EditUrl->setText(TexteImportQ(reglages.FUrl));
  EditRacine->setText(TexteImportQ(reglages.FRacine));
  CBAnonyme->setChecked(reglages.FAnonyme);
  EditLogin->setText(TexteImportQ(reglages.FLogin));
  // An anonymous connection disables the login and password edits but keeps their text.
  EditLogin->setEnabled(!reglages.FAnonyme);
  EditMotDePasse->setText(TexteImportQ(reglages.FMotDePasse));
  EditMotDePasse->setEnabled(!reglages.FAnonyme);
  EditObjet->setText(TexteImportQ(reglages.FObjet));
  EditFiltre->setText(TexteImportQ(reglages.FFiltre));
  LabelNomFichier->setText(TexteImportQ(m.FichierSource()));
  FRafraichissement = false;
  // Applied once visibility is settled, because showing or hiding panels changes the size hints
  // from which the minimum is computed.
  AppliquerTailleMinimale();
}

void TFicheNewImport::ChoixSeparateurClick(char ACode) {
  // The "Autre" button sends '\0' as its code, and the edit's text goes with it to supply the
  // character. The other buttons send their own separator with the same text.
  FModele->ChoisirSeparateur(ACode, EditAutre->text().toStdString());
  RafraichirApercu();
}

// For a planning, only columns of type CIP_CorrespManu have a menu, and the mapping comes from the
// planning rather than from the model's own columns. The menu opens under the last header row: row
// 0 with a single header row or a planning, row 1 when there are two.
void TFicheNewImport::OuvrirMenuChamps(int32_t ACol) {
  TModeleSelectionChamps* cadre = FModele->Colonnes();
  int32_t colonne = ACol;
  if (TModeleSelectionPlanning* planning = FModele->Planning()) {
    if (planning->TypeColonne(ACol) != CIP_CorrespManu) return;
    cadre = &planning->Colonnes();
  }
  if (!cadre || !cadre->GetCorrespondance() || !cadre->Source()) return;
  QMenu menu(this);
  // The chosen tag goes to the planning or to the plain columns, looked up again when the choice
  // is made. The preview is redrawn because its header and its cells depend on the mapping.
  RemplirMenuChampsImport(&menu, cadre->Menu(), *cadre, [this, colonne](int32_t ATag) {
    if (TModeleSelectionPlanning* planning = FModele->Planning())
      planning->ChoisirChamp(colonne, ATag);
    else
      FModele->Colonnes()->ChoisirChamp(colonne, ATag);
    RafraichirApercu();
  });
  // At the top-left corner of the header cell of the field.
  const TListRect coin = AffListe->CellRect(ACol, FModele->Planning() ? 0 : NbLignesEntete() - 1);
  // exec blocks until the menu closes, which keeps the local menu and the data its callback uses
  // alive for the whole choice.
  menu.exec(AffListe->Liste().mapToGlobal(QPoint(coin.Left, coin.Top)));
}

QSize TFicheNewImport::TailleClientMinimale() const {
  // With panels 300 and 250 wide the minimum is 575. With heights of 150, 90 and 25 for the
  // bottom, top and title panels it is 425, of which 160 are left for the preview and the margins.
  return QSize(PanelTypeImport->sizeHint().width() + PanelFormatImport->sizeHint().width() + 25,
               PanelBas->sizeHint().height() + PanelHaut->sizeHint().height() +
                   PanelHautVisualisation->sizeHint().height() + 160);
}

bool TFicheNewImport::FormCanResize(int32_t& ANewWidth, int32_t& ANewHeight) const {
  const QSize minimum = TailleClientMinimale();
  // The minimum is a client size while the request is a window size, so the difference between the
  // two is added. With a window 700 wide, a client area of 690 and a minimum of 575, a request of
  // 500 becomes 585. The result compares the adjusted request with the present size, so it is true
  // here since 585 differs from 700.
  ANewWidth = std::max(ANewWidth, minimum.width() + width() - ClientWidth());
  ANewHeight = std::max(ANewHeight, minimum.height() + height() - ClientHeight());
  return ANewWidth != width() || ANewHeight != height();
}

void TFicheNewImport::AppliquerTailleMinimale() {
  // The window system's resizing stops at the smallest size; a window now below it grows to it.
  int32_t largeur = 0, hauteur = 0;
  // A request of 0 x 0 is raised to exactly the smallest window size, and its return value is not
  // needed.
  FormCanResize(largeur, hauteur);
  setMinimumSize(largeur, hauteur);
  largeur = width();
  hauteur = height();
  // The second call starts from the present size, so it returns true only when that size is below
  // the minimum in one direction. A window already large enough is not resized.
  if (FormCanResize(largeur, hauteur)) resize(largeur, hauteur);
}

void TFicheNewImport::RestaurerPlacement() {
  TFormeImportPlacable forme(*this);
  RestaurerPositionFenetre(forme, TypePlacementForme::CentreFormePrincipale, {}, "");
}

void TFicheNewImport::SauverPlacement() {
  const TFormeImportPlacable forme(*this);
  SauverPositionFenetre(forme, {}, "");
}

void TFicheNewImport::ValiderReglagesSource() {
  // Hiding or disabling an edit that has the focus makes it lose the focus and emit
  // editingFinished, which can happen in the middle of RafraichirControles. Without this test
  // half-refreshed fields would be written to the model.
  if (FRafraichissement) return;
  TModeleImportDonnees& m = *FModele;
  const TViewImportSimulationZYV& reglages = m.ViewSimul();
  const auto texte = [](const QLineEdit* AEdit) { return AEdit->text().toStdString(); };
  // Only a setting that changed reads the source again.
  if (m.PanneauConnexionVisible()) {
    if (texte(EditConnexion) != reglages.FConnexion) m.SetConnexion(texte(EditConnexion));
    if (texte(EditRequete) != reglages.FRequete) m.SetRequete(texte(EditRequete));
  } else if (m.PanneauAnnuaireVisible()) {
    // Address and root are passed to the model together, as are the three binding values below, so
    // a change to one sends its whole group.
    if (texte(EditUrl) != reglages.FUrl || texte(EditRacine) != reglages.FRacine)
      m.SetAnnuaire(texte(EditUrl), texte(EditRacine));
    if (CBAnonyme->isChecked() != reglages.FAnonyme || texte(EditLogin) != reglages.FLogin ||
        texte(EditMotDePasse) != reglages.FMotDePasse)
      m.SetLiaison(CBAnonyme->isChecked(), texte(EditLogin), texte(EditMotDePasse));
    if (texte(EditObjet) != reglages.FObjet) m.SetObjet(texte(EditObjet));
    if (texte(EditFiltre) != reglages.FFiltre) m.SetFiltre(texte(EditFiltre));
  } else {
    // Neither the connection nor the directory panel applies, so there is nothing to pass on and
    // no refresh is needed.
    return;
  }
  // Runs even when no value changed. After a click on the anonymous box, this is what enables or
  // disables the login and password edits.
  RafraichirControles();
  RafraichirApercu();
}

void TFicheNewImport::SupprimerColonneSelectionnee() {
  TModeleSelectionChamps* cadre = FModele->Colonnes();
  // Columns can be removed only in deletion mode. The bounds are tested again because the
  // selection is the window's own number, and it may no longer match the mapping's column count.
  if (!cadre || !cadre->ModeSuppression() || FSelectCol < 0 || FSelectCol >= cadre->NbColonnes()) return;
  // The mapping receives the window's selection before the model removes the column, so both work
  // on the same index.
  cadre->FSelectCol = FSelectCol;
  FModele->SupprimerColonne(FSelectCol);
  RafraichirApercu();
}

void TFicheNewImport::BtnColonnesClick() {
  TModeleChoixColonnes choix;
  // The conditions run in order: the dialog opens only if the model could prepare a choice. On
  // refusal the local choice is dropped and the columns stay as they are.
  if (!FModele->InitChoixColonnes(choix) || !ChoisirColonnes || !ChoisirColonnes(choix)) return;
  // Valider settles the choice first; the model is then told that the columns changed, and the
  // preview is drawn from the result.
  choix.Valider();
  FModele->ColonnesChoisies();
  RafraichirApercu();
}

void TFicheNewImport::BtnImporterClick() {
  // An empty progress pointer is passed, so the import gets no progress object from this window.
  // The report is shown before the window closes, and closing depends on the model's flag, which
  // the check box keeps up to date.
  const std::string rapport = FModele->Importer(IPtr<IProgression>());
  if (Message) Message("Rapport d'import", rapport);
  if (FModele->FermerApresImport()) done(mrOk);
}

void TFicheNewImport::BtnSaveFormatClick() {
  std::string fichier = FModele->FichierFormat();
  if (!ChoisirFormatAEnregistrer || !ChoisirFormatAEnregistrer(fichier)) return;
  const std::string nom = std::filesystem::path(fichier).stem().string();
  // The question is asked only when an existing file would be replaced under a name other than the
  // current format's. With the format "Classes" open, saving to "CLASSES.XML" asks nothing, while
  // an existing "Notes.xml" does. If Confirmer is not set, the replacement is refused.
  if (MajusculesAscii(nom) != MajusculesAscii(FModele->NomFormat()) && std::filesystem::exists(fichier) &&
      !(Confirmer && Confirmer(TexteTraduitOuDefaut("EcnExportVoulez-vous_vraiment_remplacer_ce_fichie6",
                                                    "Voulez-vous vraiment remplacer ce fichier ?"))))
    return;
  FModele->EnregistrerFormat(fichier);
  // The name is read back from the model after saving rather than taken from the path, so the
  // label agrees with what the model holds.
  LabelNomFormat->setText(TexteImportQ(FModele->NomFormat()));
}

void TFicheNewImport::BtnLoadFormatClick() {
  std::string fichier = FModele->FichierFormat();
  if (!ChoisirFormatAOuvrir || !ChoisirFormatAOuvrir(fichier)) return;
  FModele->OuvrirFormat(fichier);
  // A loaded format can change the separators, skipped lines and other options, so the controls
  // are refreshed as well as the preview.
  RafraichirControles();
  RafraichirApercu();
}

void TFicheNewImport::hideEvent(QHideEvent* AEvent) {
  // The model decides from FAnnule whether a question is due, and without Confirmer none is asked.
  // A yes opens the usual save dialog, which can still be cancelled. The base class handles the
  // event last, once the answer is known.
  if (FModele->DoitProposerEnregistrement(FAnnule) && Confirmer &&
      Confirmer(TexteTraduitOuDefaut("EcnImportConfirmerEnregistrementFormatImport",
                                     "Voulez-vous enregistrer les paramètres de ce format d'import ?")))
    BtnSaveFormatClick();
  TNvSkinFormArrondie::hideEvent(AEvent);
}

void TFicheNewImport::ImporterDonnees(bool AVersClipBoard, const std::string& ADossierBase, QWidget* AOwner) {
  ImporterDonnees(AVersClipBoard ? tsiClipboard : tsiTexteAvecSeparateur, ADossierBase, AOwner);
}

void TFicheNewImport::ImporterDonnees(TypeSourceImport AGenre, const std::string& ADossierBase, QWidget* AOwner) {
  // The clipboard's text, read once by the source the window makes.
  const TLecteurPressePapiers precedent = DefinirLecteurPressePapiers([] {
    const QClipboard* pressePapiers = QGuiApplication::clipboard();
    return pressePapiers ? pressePapiers->text().toStdString() : std::string();
  });
  try {
    TFicheNewImport fiche(AGenre, ADossierBase, AOwner);
    // The table is chosen before the file, because ChoisirSource proposes the file held by the
    // current table's view.
    fiche.ChoisirTableSelonMode();
    // Only the delimited text source asks for a file; the clipboard and the other kinds go
    // straight on. If the operator cancels the file dialog, the window is destroyed without being
    // shown.
    if (AGenre != tsiTexteAvecSeparateur || fiche.ChoisirSource()) {
      fiche.Preparer();
      fiche.Afficher();
    }
  } catch (...) {
    // C++ has no finally clause, so the earlier reader is restored both here and on the normal
    // path. The window is local to the try block and is already destroyed by then, so it cannot
    // call the reader after the change.
    DefinirLecteurPressePapiers(precedent);
    throw;
  }
  DefinirLecteurPressePapiers(precedent);
}

}  // namespace nv
