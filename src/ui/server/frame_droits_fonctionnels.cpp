// The rights frame: its view-model, its Qt form, and its making in the group editor's container.
#include "ui/server/frame_droits_fonctionnels.h"

#include <algorithm>

#include "users/bases_utilisateurs_zyv.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace nv {

namespace {

// The display has to be owned by FGestion, yet the view-model still needs a typed pointer to it.
// The pointer is therefore written through AAffichage before ownership leaves as the interface
// type. FAffichage is declared before FGestion, so its null initialiser runs first and this
// assignment survives; swapping the two members would wipe it.
std::unique_ptr<IAffichageDroitsFonctionnels> NouvelAffichage(TAffichageDroitsFonctionnels*& AAffichage) {
  auto affichage = std::make_unique<TAffichageDroitsFonctionnels>();
  AAffichage = affichage.get();
  return affichage;
}

// The frame's places: the list's column, the gap between the list and the boxes.
constexpr int LargeurColonneCategorie = 177;
// A minimum only: FrameDroitsResize widens the list when the column and its borders need more.
constexpr int LargeurListeCategories = 171;
constexpr int EcartListeBoites = 6;
constexpr int HauteurLigneCategorie = 19;

}  // namespace

TypeDroitsFonctionnelsZYV DroitsParDefautProfesseur() {
  // The teachers' defaults are the restricted consultation preset, whatever the kind.
  TypeDroitsFonctionnelsZYV droits{};
  DroitsConsultationRestreinte(droits, TypeGenreAutorisation::GA_Modif);
  return droits;
}

// ---------------------------------------------------------------------------------------------------
// TVueDroitsFonctionnels

TVueDroitsFonctionnels::TVueDroitsFonctionnels(IPiloteAffichageEditionDroits& APiloteAED,
                                               IParentControlesDroits& APanelDroits, bool AValidationPermanente,
                                               bool ADroitsProfesseur)
    : FPiloteAED(APiloteAED),
      FPanelDroits(APanelDroits),
      FAffichage(nullptr),
      FGestion(NouvelAffichage(FAffichage)),
      FValidationPermanente(AValidationPermanente),
      FDroitsProfesseur(ADroitsProfesseur) {
  // Both states start from the pilot's answer, so the panel is right before the first redisplay.
  FEnLectureSeule = FPiloteAED.LectureSeule();
  PanelDroitsActif = !FEnLectureSeule;
  // The operator's rights as the users administration answers them; without it, nothing is editable.
  IPtr<IAdministrationBaseUtilisateur> administration = GetExtensionAdministrationBaseUtilisateur();
  AvecCouleurNonEditable = !administration || administration->AvecCouleurNonEditable();
}

TVueDroitsFonctionnels::~TVueDroitsFonctionnels() = default;

// Rows count from 1 while the category vector counts from 0, so row 3 reads element 2. A row
// outside the list gives an empty text instead of reading past the vector.
std::string TVueDroitsFonctionnels::TexteLigne(int32_t ALigne) const {
  if (ALigne == 0) return TitreColonneCategorie;
  if (ALigne < 1 || ALigne > NombreLignes()) return {};
  return TGestionAdministrationDroits::LibelleCategorie(FGestion.ListeCategories()[static_cast<size_t>(ALigne - 1)]);
}

TypeDroitsFonctionnelsZYV TVueDroitsFonctionnels::DroitsParDefautDuGroupe() {
  if (FDroitsProfesseur) return DroitsParDefautProfesseur();
  TypeDroitsFonctionnelsZYV droits{};
  DroitsParDefautDuGenreAutorisation(droits, FPiloteAED.GenreAutorisation());
  return droits;
}

void TVueDroitsFonctionnels::Afficher() {
  if (SurAffichage) SurAffichage();
}

// Overwrites the frame's copy with the pilot's stored rights, so changes not yet handed to the
// pilot are gone after this call. It also serves as the way back from a refused change.
void TVueDroitsFonctionnels::Reactualiser() {
  const TypeGenreAutorisation genre = FPiloteAED.GenreAutorisation();
  const std::string nom = FPiloteAED.NomGroupe();
  OctetsVersDroits(FDroitsFonctionnels, genre, FPiloteAED.Droits());
  int32_t ligne = 1;
  // Has to be asked before Init receives the new group, as it compares with the group shown until
  // now. Rows 0 and 1 need no test, since row 1 is the default anyway.
  if (FLigneSelectionnee > 1 && FGestion.GroupeEstDejaEnCours(genre, nom)) ligne = FLigneSelectionnee;
  FGestion.Init(genre, nom, FDroitsProfesseur);
  // Init has rebuilt the list, so the kept row is checked against the new length. Row 4 with only
  // 3 categories left becomes 0 (nothing selected), and so does row 1 when the list is empty.
  FLigneSelectionnee = NombreLignes() >= ligne ? ligne : 0;
  AfficherCategorieSelectionnee();
}

// A row outside the list clears the selection, and the display is then rebuilt with no category.
void TVueDroitsFonctionnels::SelectionnerLigne(int32_t ALigne) {
  FLigneSelectionnee = ALigne >= 1 && ALigne <= NombreLignes() ? ALigne : 0;
  AfficherCategorieSelectionnee();
}

// Common end of a reload and of a row selection: works out the category's title, switch and
// rights, has the controls made in the panel, then notifies the form. With no row selected it runs
// the same steps with AucuneCategorieAutorisation, so the title and boxes are still brought up to
// date.
void TVueDroitsFonctionnels::AfficherCategorieSelectionnee() {
  TypeCategoriesAutorisations code = AucuneCategorieAutorisation;
  if (FLigneSelectionnee >= 1 && FLigneSelectionnee <= NombreLignes())
    code = FGestion.ListeCategories()[static_cast<size_t>(FLigneSelectionnee - 1)];
  std::string titre;
  bool avecGestionGlobale = false;
  bool valGestionGlobale = false;
  FGestion.InitialiserLesDroits(code, DroitsParDefautDuGroupe(), FDroitsFonctionnels, titre, avecGestionGlobale,
                                valGestionGlobale);
  TitreCategorie = titre;
  GBDroitsVisible = avecGestionGlobale;
  GBDroitsSansCheckVisible = !avecGestionGlobale;
  // Without a switch the two case fields keep their earlier values; they are read only under
  // GBDroitsVisible, here and in the form.
  if (avecGestionGlobale) {
    CaseCategorieCochee = valGestionGlobale;
    CaseCategorieActive = !FEnLectureSeule;
  }
  PanelDroitsActif = !FEnLectureSeule;
  // Each control reports back to SurModificationDroit. The controls' editable state comes from the
  // pilot directly, whereas the panel's follows FEnLectureSeule; AffichageEditionDroitsDansFrame
  // aligns the two before it redisplays.
  FGestion.AfficherLesDroits(
      FDroitsFonctionnels, FPanelDroits, !FPiloteAED.LectureSeule(),
      [this](const TModificationControleDroit& AModification) { SurModificationDroit(AModification); });
  Afficher();
}

// The state is recorded first, so the view-model agrees with what the operator sees. If the change
// is refused, Reactualiser puts the stored value back.
void TVueDroitsFonctionnels::ClicCaseCategorie(bool ACoche) {
  CaseCategorieCochee = ACoche;
  SurModificationDroit({TypeControleDroit::CaseCategorie, {}, ACoche, 0});
}

// Turns a control's change into a key and a value, tries it on the frame's copy, then has it
// confirmed by the pilot when validation is permanent. Whatever the outcome, the form is notified:
// directly through Afficher, or through the rebuild done by Reactualiser.
void TVueDroitsFonctionnels::SurModificationDroit(const TModificationControleDroit& AModification) {
  std::string cle;
  TValeurDroit valeur;
  switch (AModification.Type) {
    case TypeControleDroit::CaseACocher:
      // The first two characters of a control's name are a prefix and the rest is the key: a name
      // of 7 characters gives a key of 5. A name with nothing after the prefix designates no right
      // and is ignored.
      if (AModification.Nom.size() <= 2) return;
      cle = AModification.Nom.substr(2);
      valeur = AModification.Coche;
      break;
    case TypeControleDroit::EditionNombre:
      if (AModification.Nom.size() <= 2) return;
      cle = AModification.Nom.substr(2);
      valeur = std::clamp(AModification.Nombre, MinimumEditionNombreDroit, MaximumEditionNombreDroit);
      break;
    // The key stays empty, which is how FGestion designates the category's switch; GetValeurDroit
    // is called below with the same empty key.
    case TypeControleDroit::CaseCategorie: valeur = AModification.Coche; break;
    default: return;
  }
  // Kept for comparison: a write that leaves the record equal counts as accepted without calling
  // the pilot.
  const TypeDroitsFonctionnelsZYV avant = FDroitsFonctionnels;
  const TypeGenreAutorisation genre = FPiloteAED.GenreAutorisation();
  bool accepte = false;
  if (!FEnLectureSeule && FGestion.MettreAJourDroitsFonctionnels(cle, valeur, FDroitsFonctionnels)) {
    if (!FValidationPermanente || DroitsEgaux(avant, FDroitsFonctionnels)) {
      accepte = true;
    } else {
      TypeOctetsDroits octets{};
      DroitsVersOctets(FDroitsFonctionnels, genre, octets);
      accepte = FPiloteAED.AppliquerDroits(octets);
      // Reads back what the pilot really holds, so the copy cannot drift from it.
      if (accepte) OctetsVersDroits(FDroitsFonctionnels, genre, FPiloteAED.Droits());
    }
  }
  if (accepte) {
    // The controls show the record as it now stands, also when the change wrote nothing.
    FGestion.ActualiserDroitsFonctionnels(!FPiloteAED.LectureSeule(), FDroitsFonctionnels);
    // Changing one right can also move the category's switch, which the refresh of the controls
    // does not show in the caption. Suppose the caption is ticked and the last change leaves the
    // switch false: the values differ, so the whole display is rebuilt. With permanent validation
    // the change itself stays stored by the pilot.
    if (GBDroitsVisible && AModification.Type != TypeControleDroit::CaseCategorie) {
      TValeurDroit interrupteur;
      if (FGestion.GetValeurDroit({}, interrupteur) && std::holds_alternative<bool>(interrupteur) &&
          std::get<bool>(interrupteur) != CaseCategorieCochee)
        accepte = false;
    }
  }
  if (!accepte)
    Reactualiser();
  else
    Afficher();
}

// Updates the panel only. CaseCategorieActive and the controls are worked out again at the next
// redisplay, so a caller changing the mode follows with Reactualiser.
void TVueDroitsFonctionnels::SetEnLectureSeule(bool AValeur) {
  FEnLectureSeule = AValeur;
  PanelDroitsActif = !AValeur;
  Afficher();
}

// ---------------------------------------------------------------------------------------------------
// TFrameDroitsFonctionnels

TFrameDroitsFonctionnels::TFrameDroitsFonctionnels(QWidget* AOwner, IPiloteAffichageEditionDroits& APiloteAED,
                                                   bool AValidationPermanente, bool ADroitsProfesseur)
    : QWidget(AOwner), FPiloteAED(APiloteAED) {
  resize(709, 363);
  ListeCategories = new QTableWidget(0, 1, this);
  ListeCategories->setGeometry(0, 0, LargeurListeCategories, height());
  ListeCategories->setHorizontalHeaderItem(0, new QTableWidgetItem(QString::fromStdString(TitreColonneCategorie)));
  QFont gras = ListeCategories->horizontalHeader()->font();
  gras.setBold(true);
  ListeCategories->horizontalHeader()->setFont(gras);
  ListeCategories->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  ListeCategories->setColumnWidth(0, LargeurColonneCategorie);
  ListeCategories->verticalHeader()->hide();
  ListeCategories->verticalHeader()->setDefaultSectionSize(HauteurLigneCategorie);
  ListeCategories->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeCategories->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeCategories->setSelectionBehavior(QAbstractItemView::SelectRows);

  GBDroits = new QGroupBox(this);
  GBDroits->setGeometry(177, 0, 529, 360);
  CaseGBDroits = new QCheckBox(GBDroits);
  CaseGBDroits->move(8, 0);
  auto* avec = new QVBoxLayout(GBDroits);
  // The check box lies over the caption, outside the layout, so the top margin leaves room for it:
  // a hint height of 17 gives a margin of 25.
  avec->setContentsMargins(5, 8 + CaseGBDroits->sizeHint().height(), 3, 5);
  ScrollBoxAutorisations = new QScrollArea(GBDroits);
  ScrollBoxAutorisations->setFrameShape(QFrame::NoFrame);
  // The panel keeps its own size, and the area scrolls when it is larger than the view.
  ScrollBoxAutorisations->setWidgetResizable(false);
  PanelDroits = new QWidget();
  PanelDroits->resize(297, 200);
  ScrollBoxAutorisations->setWidget(PanelDroits);
  avec->addWidget(ScrollBoxAutorisations);
  GBDroitsSansCheck = new QGroupBox(QStringLiteral("GBDroitsSs"), this);
  GBDroitsSansCheck->setGeometry(177, 1, 529, 359);
  auto* sans = new QVBoxLayout(GBDroitsSansCheck);
  sans->setContentsMargins(5, 8, 3, 5);
  GBDroits->hide();
  GBDroitsSansCheck->hide();

  // The view-model keeps a reference to the controls, so they are made first and must be destroyed
  // after it.
  FControles = std::make_unique<TPanelControlesDroitsQt>(PanelDroits);
  FVue = std::make_unique<TVueDroitsFonctionnels>(FPiloteAED, *FControles, AValidationPermanente, ADroitsProfesseur);
  FVue->SurAffichage = [this] { Actualiser(); };

  connect(ListeCategories, &QTableWidget::itemSelectionChanged, this, [this] {
    // Actualiser clears and reselects rows itself; without this guard that could come back as an
    // operator's selection and redisplay in a loop.
    if (FEnActualisation) return;
    const auto lignes = ListeCategories->selectionModel()->selectedRows();
    FVue->SelectionnerLigne(lignes.isEmpty() ? 0 : lignes.first().row() + 1);
  });
  // The clicked signal comes from the operator, not from setChecked, so showing a state does not
  // report a change.
  connect(CaseGBDroits, &QCheckBox::clicked, this, [this](bool ACoche) { FVue->ClicCaseCategorie(ACoche); });
  FrameDroitsResize();
}

TFrameDroitsFonctionnels::~TFrameDroitsFonctionnels() {
  // The display's controls go with the panel; the view-model first, so that nothing reaches them after.
  FVue.reset();
}

// Copies the view-model's state to the widgets and writes nothing back. It is reached through
// SurAffichage, hence also from inside a control's own change.
void TFrameDroitsFonctionnels::Actualiser() {
  FEnActualisation = true;
  const TVueDroitsFonctionnels& v = *FVue;
  {
    const QSignalBlocker bloque(ListeCategories);
    ListeCategories->clearSelection();
    ListeCategories->setRowCount(v.NombreLignes());
    const QBrush fond = palette().brush(QPalette::Disabled, QPalette::Base);
    for (int32_t r = 1; r <= v.NombreLignes(); ++r) {
      auto* item = new QTableWidgetItem(QString::fromStdString(v.TexteLigne(r)));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (v.AvecCouleurNonEditable && r != v.LigneSelectionnee()) item->setBackground(fond);
      ListeCategories->setItem(r - 1, 0, item);
    }
    if (v.LigneSelectionnee() > 0) ListeCategories->selectRow(v.LigneSelectionnee() - 1);
  }
  GBDroits->setVisible(v.GBDroitsVisible);
  GBDroitsSansCheck->setVisible(v.GBDroitsSansCheckVisible);
  QGroupBox* boite = v.GBDroitsVisible ? GBDroits : GBDroitsSansCheck;
  // One scroll area serves both boxes and moves to the visible one; adding it to the other layout
  // changes its parent.
  if (ScrollBoxAutorisations->parentWidget() != boite) {
    boite->layout()->addWidget(ScrollBoxAutorisations);
    // A widget moved to another parent is hidden until shown again.
    ScrollBoxAutorisations->show();
  }
  if (v.GBDroitsVisible) {
    const QSignalBlocker bloque(CaseGBDroits);
    CaseGBDroits->setText(QString::fromStdString(v.TitreCategorie));
    CaseGBDroits->adjustSize();
    CaseGBDroits->setChecked(v.CaseCategorieCochee);
    CaseGBDroits->setEnabled(v.CaseCategorieActive);
  } else {
    GBDroitsSansCheck->setTitle(QString::fromStdString(v.TitreCategorie));
  }
  PanelDroits->setEnabled(v.PanelDroitsActif);
  if (QWidget* conteneur = FPiloteAED.ConteneurDroits()) conteneur->setVisible(true);
  FEnActualisation = false;
}

void TFrameDroitsFonctionnels::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  FrameDroitsResize();
}

// Example for a frame 709 wide and a list border of 1: the list takes 177 + 2 = 179, the boxes
// start at 179 + 6 = 185 and are 709 - 185 - 6 = 518 wide. A frame too narrow gives a width of 0,
// not a negative one.
void TFrameDroitsFonctionnels::FrameDroitsResize() {
  const int largeurListe =
      std::max(LargeurListeCategories, ListeCategories->columnWidth(0) + 2 * ListeCategories->frameWidth());
  ListeCategories->setGeometry(ListeCategories->x(), ListeCategories->y(), largeurListe, height());
  const int gauche = ListeCategories->x() + largeurListe + EcartListeBoites;
  const int largeur = std::max(0, width() - gauche - EcartListeBoites);
  GBDroits->setGeometry(gauche, GBDroits->y(), largeur, height());
  GBDroitsSansCheck->setGeometry(gauche, GBDroits->y(), largeur, height());
}

// ---------------------------------------------------------------------------------------------------

void AffichageEditionDroitsDansFrame(QWidget*& AFrame, IPiloteAffichageEditionDroits* APiloteAED,
                                     std::string& AMessage) {
  AMessage.clear();
  // varies: the editor's host holds whichever frame it showed last; only a rights frame is reused.
  auto* frame = dynamic_cast<TFrameDroitsFonctionnels*>(AFrame);
  if (AFrame && (!frame || !APiloteAED || &frame->Pilote() != APiloteAED)) {
    AFrame->hide();
    // Deletion waits for the event loop, so a call made from one of the frame's own signals does
    // not destroy it while it is running. Hiding it removes it from view at once.
    AFrame->deleteLater();
    AFrame = nullptr;
    frame = nullptr;
  }
  if (!APiloteAED) return;
  QWidget* conteneur = APiloteAED->ConteneurDroits();
  if (!frame) {
    frame = new TFrameDroitsFonctionnels(conteneur ? conteneur : APiloteAED->Proprietaire(), *APiloteAED, true, false);
    AFrame = frame;
    // The layout is made once and serves the frames that follow in the same container.
    if (conteneur && !conteneur->layout()) {
      auto* disposition = new QVBoxLayout(conteneur);
      disposition->setContentsMargins(0, 0, 0, 0);
    }
    if (conteneur) conteneur->layout()->addWidget(frame);
  }
  if (conteneur) frame->setGeometry(conteneur->rect());
  // Comes before Reactualiser, which derives the enabled states from this mode.
  frame->SetEnLectureSeule(APiloteAED->LectureSeule());
  frame->Reactualiser();
  frame->show();
  if (conteneur) conteneur->setVisible(true);
}

}  // namespace nv
