// The display of one category of functional rights, and its Qt panel.
#include "ui/server/affichage_droits_fonctionnels.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace nv {

namespace {

// The category classes in the display's order.
constexpr std::array<const char*, NombreCategoriesAutorisations> OrdreClasses = {
    "TGeneralitesDroitsFonctionnels",
    "TParametresDroitsFonctionnels",
    "TImportExportDroitsFonctionnels",
    "TMatieresDroitsFonctionnels",
    "TProfesseursDroitsFonctionnels",
    "TClassesDroitsFonctionnels",
    "TElevesDroitsFonctionnels",
    "TSallesDroitsFonctionnels",
    "TCoursDroitsFonctionnels",
    "TPrevisionnelDroitsFonctionnels",
    "TRencontresDroitsFonctionnels",
    "TConseilsDeClassesDroitsFonctionnels",
    "TGestionParSemaineDroitsFonctionnels",
    "TCourriersSMSDroitsFonctionnels",
    "TGeneralitesDroitsFonctionnelsConsult",
    "TParametresDroitsFonctionnelsConsult",
    "TImportExportDroitsFonctionnelsConsult",
    "TMatieresDroitsFonctionnelsConsult",
    "TProfesseursDroitsFonctionnelsConsult",
    "TClassesDroitsFonctionnelsConsult",
    "TElevesDroitsFonctionnelsConsult",
    "TSallesDroitsFonctionnelsConsult",
    "TCoursDroitsFonctionnelsConsult",
    "TPrevisionnelDroitsFonctionnelsConsult",
    "TRencontresDroitsFonctionnelsConsult",
    "TConseilsDeClassesDroitsFonctionnelsConsult",
    "TGestionParSemaineDroitsFonctionnelsConsult",
    "TCourriersSMSDroitsFonctionnelsConsult",
    "TProfesseursDroitsFonctionnelsDeProf",
    "TSallesDroitsFonctionnelsDeProf",
    "TRencontresDroitsFonctionnelsDeProf",
    "TGestionParSemaineDroitsFonctionnelsDeProf",
    "TSTSwebDroitsFonctionnels",
};

// An unset value, or one holding a number, counts as false, so its box is drawn unticked instead
// of std::get throwing.
bool EstVrai(const TValeurDroit& AValeur) { return std::holds_alternative<bool>(AValeur) && std::get<bool>(AValeur); }

// The value is brought into the editable range before it goes into a control record, so the record
// and the spin box agree: with a range of 0..52, a stored 60 becomes 52. A value of another type
// gives 0.
int32_t Nombre(const TValeurDroit& AValeur) {
  if (std::holds_alternative<int32_t>(AValeur))
    return std::clamp(std::get<int32_t>(AValeur), MinimumEditionNombreDroit, MaximumEditionNombreDroit);
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TAffichageDroitsFonctionnels

TAffichageDroitsFonctionnels::TAffichageDroitsFonctionnels() { RemplirListeClasses(); }

// Nothing is asked of FParent here: controls still displayed stay in the panel, and a parent
// already destroyed does no harm at this point.
TAffichageDroitsFonctionnels::~TAffichageDroitsFonctionnels() = default;

// The outer loop runs over OrdreClasses, so the list takes that order whatever the catalogue's
// own. A name without a catalogue entry adds nothing and moves the later positions up by one. The
// list keeps pointers to the catalogue's entries, which must therefore stay in place as long as
// the display lives.
void TAffichageDroitsFonctionnels::RemplirListeClasses() {
  FListeClasses.clear();
  for (const char* nom : OrdreClasses)
    for (const TCategorieCatalogue& c : CatalogueDroitsFonctionnels())
      if (std::strcmp(c.Classe, nom) == 0) FListeClasses.push_back(&c);
}

// The result is a position in FListeClasses, not the category code itself. CreerCategorie takes -1
// as a refusal to build the category.
int32_t TAffichageDroitsFonctionnels::IndiceClasseCategorie(TypeCategoriesAutorisations ACategorie) const {
  for (size_t i = 0; i < FListeClasses.size(); ++i)
    if (FListeClasses[i]->Code == ACategorie) return static_cast<int32_t>(i);
  return -1;
}

// The widgets and the three record lists are emptied together, so that no record names a control
// that is gone. FParent is kept: the next refresh or display still knows its panel.
void TAffichageDroitsFonctionnels::LibererControles() {
  if (FParent) FParent->LibererControles();
  FSBDroit.clear();
  FPanelNbDroit.clear();
  FLabelPanelNbDroit.clear();
}

// Replaces the category shown. Controls go first, as they represent rights of the old category.
// The new one is then filled from the record in two steps, Init before
// ActualiserDroitDeLaCategorie. Nothing is drawn until AfficherLesDroits is called.
void TAffichageDroitsFonctionnels::CreerCategorie(const std::string& ANomGroupeSelect,
                                                  TypeCategoriesAutorisations ACategorie,
                                                  const TypeDroitsFonctionnelsZYV& AValDefautDroits,
                                                  const TypeDroitsFonctionnelsZYV& ADroitsZyv) {
  LibererControles();
  FCategorieDroits.reset();
  // A code without class leaves FCategorieDroits null, the state that the public methods test for
  // before using it.
  if (IndiceClasseCategorie(ACategorie) < 0) return;
  FCategorieDroits = std::make_unique<TCategorieDroitsFonctionnels>(ANomGroupeSelect, ACategorie, AValDefautDroits);
  FCategorieDroits->Init(ADroitsZyv);
  FCategorieDroits->ActualiserDroitDeLaCategorie(ADroitsZyv);
}

// Both branches set all three outputs, so the caller never keeps the label or switch of the
// category shown before. AValGestionGlobale starts at false because AvecGestionGlobale receives it
// only when a category exists.
void TAffichageDroitsFonctionnels::InitialiserLesDroits(const std::string& ANomGroupeSelect,
                                                        TypeCategoriesAutorisations ACategorieAutorisation,
                                                        const TypeDroitsFonctionnelsZYV& AValDefautDroits,
                                                        const TypeDroitsFonctionnelsZYV& ADroitsZyv,
                                                        std::string& ALibelleCategorie, bool& AAvecGestionGlobale,
                                                        bool& AValGestionGlobale) {
  CreerCategorie(ANomGroupeSelect, ACategorieAutorisation, AValDefautDroits, ADroitsZyv);
  AValGestionGlobale = false;
  if (FCategorieDroits) {
    ALibelleCategorie = FCategorieDroits->GetLibelleCategorie();
    AAvecGestionGlobale = FCategorieDroits->AvecGestionGlobale(AValGestionGlobale);
  } else {
    ALibelleCategorie.clear();
    AAvecGestionGlobale = false;
  }
}

// Needs both FCategorieDroits and FParent, which AfficherLesDroits guarantees before calling. The
// reference returned points into FSBDroit and is to be read at once, since a later addition or
// LibererControles may invalidate it.
TControleDroit& TAffichageDroitsFonctionnels::CreerCaseACocher(
    const TCategorieDroitsFonctionnels::TDroitFonctionnel& ADroit, const TypeDroitsFonctionnelsZYV& ADroitsZyv,
    int32_t AHaut, int32_t AOrdreTab, bool AEtatAutorise, const TSurModificationDroit& AOnClick) {
  TControleDroit c;
  c.Type = TypeControleDroit::CaseACocher;
  c.Nom = PrefixeCaseACocherDroit + ADroit.FNomDroit;
  c.Texte = ADroit.FLibelle;
  c.Haut = AHaut;
  c.Gauche = FCategorieDroits->GetPositionDroit(ADroit.FNomDroit);
  c.OrdreTab = AOrdreTab;
  // Three conditions must all hold. A right whose FActivation is true still gives a grey box when
  // EstToujoursGrise says so or when editing is not allowed. ActualiserLesDroits repeats this
  // test, and the two must stay alike.
  c.Active = AEtatAutorise && !FCategorieDroits->EstToujoursGrise(ADroit.FNomDroit, ADroitsZyv) && ADroit.FActivation;
  c.Coche = EstVrai(ADroit.FValeur);
  // The parent receives the record by reference and may write the real size into it, as the Qt
  // panel does. The copy into FSBDroit therefore comes afterwards; made earlier, it would lack the
  // height and width used for the layout.
  FParent->CreerControle(c, AOnClick);
  FSBDroit.push_back(c);
  return FSBDroit.back();
}

// Adds one edit and one label, each to its own list, in the same call. The two lists thus stay
// parallel, and ActualiserLesDroits relies on it by using one index for both.
void TAffichageDroitsFonctionnels::CreerEditionNombre(const TCategorieDroitsFonctionnels::TDroitFonctionnel& ADroit,
                                                      int32_t AHaut, bool AEtatAutorise,
                                                      const TSurModificationDroit& AOnClick) {
  TControleDroit e;
  e.Type = TypeControleDroit::EditionNombre;
  e.Nom = PrefixeEditionNombreDroit + ADroit.FNomDroit;
  e.Haut = AHaut;
  e.Gauche = FCategorieDroits->GetPositionDroit(ADroit.FNomDroit);
  e.Largeur = LargeurEditionNombreDroit;
  e.Active = AEtatAutorise && ADroit.FActivation;
  e.Nombre = Nombre(ADroit.FValeur);
  FParent->CreerControle(e, AOnClick);
  FPanelNbDroit.push_back(e);

  TControleDroit l;
  l.Type = TypeControleDroit::Libelle;
  l.Nom = PrefixeLibelleDroit + ADroit.FNomDroit;
  l.Texte = ADroit.FLibelle;
  l.Haut = AHaut;
  // Computed after the edit was created, so it uses the width the parent reported: an edit at 25
  // that is 30 wide puts its label at 57.
  l.Gauche = e.Gauche + e.Largeur + 2;
  l.Active = e.Active;
  // The empty handler means that a label reports no change.
  FParent->CreerControle(l, {});
  FLabelPanelNbDroit.push_back(l);
}

// Rebuilds the controls from the category prepared by InitialiserLesDroits; without one it returns
// and leaves the parent untouched. Each visible right gets its control at the running height y,
// and the parent is resized at the end from the sizes measured on the way.
void TAffichageDroitsFonctionnels::AfficherLesDroits(const TypeDroitsFonctionnelsZYV& ADroitsZyv,
                                                     IParentControlesDroits& AParent, bool AEtatAutorise,
                                                     const TSurModificationDroit& AOnClickProcedure) {
  if (!FCategorieDroits) return;
  // Controls in another parent must be freed while FParent still points to it; after the next
  // assignment they could no longer be reached from here.
  if (FParent && FParent != &AParent) LibererControles();
  FParent = &AParent;
  // The controls of a previous call in this parent go first: names stay unique in the parent.
  LibererControles();
  FSBDroit.reserve(static_cast<size_t>(FCategorieDroits->NombreDroitsBoolean()));
  FPanelNbDroit.reserve(static_cast<size_t>(FCategorieDroits->NombreDroitsInteger()));
  FLabelPanelNbDroit.reserve(static_cast<size_t>(FCategorieDroits->NombreDroitsInteger()));
  AParent.SetTaille(50, 30);
  int32_t y = 0;
  int32_t largeur = 0;
  int32_t ordreTab = 1;
  for (int32_t i = 0; i < FCategorieDroits->NombreDroitsTotal(); ++i) {
    const std::string nom = FCategorieDroits->GetNomDroitFromIndex(i);
    const auto* droit = FCategorieDroits->ChercherDroit(nom);
    // A skipped right uses neither height nor tab order, so hidden rights leave no gap in the
    // panel.
    if (nom.empty() || droit == nullptr || !droit->FVisibilite) continue;
    if (droit->FTypeDroit == TypeDroitFonct::tdf_Boolean) {
      const TControleDroit& c = CreerCaseACocher(*droit, ADroitsZyv, y, ordreTab++, AEtatAutorise, AOnClickProcedure);
      // With boxes 20 high, the first sits at 0, the second at 25, and the final height is 50: the
      // last gap is included.
      y += c.Hauteur + 5;
      largeur = std::max(largeur, c.Gauche + c.Largeur + 5);
    } else if (droit->FTypeDroit == TypeDroitFonct::tdf_IntegerPUD) {
      CreerEditionNombre(*droit, y, AEtatAutorise, AOnClickProcedure);
      const TControleDroit& l = FLabelPanelNbDroit.back();
      y += FPanelNbDroit.back().Hauteur + 5;
      // The label is the rightmost part of a number right, so it decides the width: a label at 57
      // that is 100 wide asks for 162.
      largeur = std::max(largeur, l.Gauche + l.Largeur + 5);
    }
  }
  AParent.SetTaille(largeur, y);
}

// The prefix in the name ties a control to its right, so callers must search with the same prefix
// that was used at creation.
int32_t TAffichageDroitsFonctionnels::IndiceControle(const std::vector<TControleDroit>& AControles,
                                                     const std::string& ANom) {
  for (size_t i = 0; i < AControles.size(); ++i)
    if (AControles[i].Nom == ANom) return static_cast<int32_t>(i);
  return -1;
}

// Updates existing controls in place, which keeps the widgets and their focus policy. It neither
// creates nor removes any: a right whose visibility changes gets or loses its control at the next
// AfficherLesDroits.
void TAffichageDroitsFonctionnels::ActualiserLesDroits(bool AEtatAutorise,
                                                       const TypeDroitsFonctionnelsZYV& ADroitsZyv) {
  if (!FCategorieDroits) return;
  FCategorieDroits->ActualiserDroitDeLaCategorie(ADroitsZyv);
  for (int32_t i = 0; i < FCategorieDroits->NombreDroitsTotal(); ++i) {
    const auto* droit = FCategorieDroits->ChercherDroit(FCategorieDroits->GetNomDroitFromIndex(i));
    if (droit == nullptr || droit->FNomDroit.empty() || !droit->FVisibilite) continue;
    if (droit->FTypeDroit == TypeDroitFonct::tdf_IntegerPUD) {
      const int32_t k = IndiceControle(FPanelNbDroit, PrefixeEditionNombreDroit + droit->FNomDroit);
      // A right that has no control, for instance before the first display, is passed over.
      if (k < 0) continue;
      TControleDroit& e = FPanelNbDroit[static_cast<size_t>(k)];
      e.Active = AEtatAutorise && droit->FActivation;
      e.Nombre = Nombre(droit->FValeur);
      // The same index is valid here because CreerEditionNombre fills both lists together.
      TControleDroit& l = FLabelPanelNbDroit[static_cast<size_t>(k)];
      l.Active = e.Active;
      if (FParent) {
        FParent->ActualiserControle(e);
        FParent->ActualiserControle(l);
      }
    } else if (droit->FTypeDroit == TypeDroitFonct::tdf_Boolean) {
      const int32_t k = IndiceControle(FSBDroit, PrefixeCaseACocherDroit + droit->FNomDroit);
      if (k < 0) continue;
      TControleDroit& c = FSBDroit[static_cast<size_t>(k)];
      c.Active =
          AEtatAutorise && !FCategorieDroits->EstToujoursGrise(droit->FNomDroit, ADroitsZyv) && droit->FActivation;
      c.Coche = EstVrai(droit->FValeur);
      if (FParent) FParent->ActualiserControle(c);
    }
  }
}

// An empty name addresses the category's global switch, another name a single right. The call
// touches no control, so ActualiserLesDroits must follow for the panel to show the effect on other
// rights.
bool TAffichageDroitsFonctionnels::MiseAJourDroit(const std::string& ANomDroit, const TValeurDroit& AValeur,
                                                  TypeDroitsFonctionnelsZYV& ADroitsZyv) {
  if (!FCategorieDroits) return false;
  if (ANomDroit.empty()) return FCategorieDroits->MettreAJourDroitGlobal(AValeur, ADroitsZyv);
  return FCategorieDroits->MettreAJourDroit(ANomDroit, AValeur, ADroitsZyv);
}

bool TAffichageDroitsFonctionnels::GetValeurDroit(const std::string& ANomDroit, TValeurDroit& AValeur) {
  // Cleared first, so a call made without a category does not leave the caller's previous value in
  // place.
  AValeur = std::monostate{};
  return FCategorieDroits && FCategorieDroits->GetValeurDroit(ANomDroit, AValeur);
}

// ---------------------------------------------------------------------------------------------------
// TPanelControlesDroitsQt

TPanelControlesDroitsQt::~TPanelControlesDroitsQt() = default;

// Without a panel it returns before writing the sizes back, and the record stays as the caller
// filled it.
void TPanelControlesDroitsQt::CreerControle(TControleDroit& AControle, const TSurModificationDroit& ASurModification) {
  if (!FPanel) return;
  QWidget* w = nullptr;
  // Copied because the handlers capture it and run long after the caller's record may be gone.
  const std::string nom = AControle.Nom;
  switch (AControle.Type) {
    case TypeControleDroit::CaseACocher: {
      auto* c = new QCheckBox(QString::fromStdString(AControle.Texte), FPanel);
      c->setChecked(AControle.Coche);
      c->setFocusPolicy(Qt::StrongFocus);
      if (ASurModification)
        QObject::connect(c, &QCheckBox::clicked, c, [ASurModification, nom](bool ACoche) {
          ASurModification({TypeControleDroit::CaseACocher, nom, ACoche, 0});
        });
      c->adjustSize();
      w = c;
      break;
    }
    case TypeControleDroit::EditionNombre: {
      auto* e = new QSpinBox(FPanel);
      e->setRange(MinimumEditionNombreDroit, MaximumEditionNombreDroit);
      // Set before the connection below: valueChanged also fires on setValue, and the initial
      // value would otherwise be reported as an edit.
      e->setValue(AControle.Nombre);
      e->setButtonSymbols(QAbstractSpinBox::NoButtons);
      e->setFocusPolicy(Qt::ClickFocus);
      e->resize(AControle.Largeur, e->sizeHint().height());
      if (ASurModification)
        QObject::connect(e, &QSpinBox::valueChanged, e, [ASurModification, nom](int AValeur) {
          ASurModification({TypeControleDroit::EditionNombre, nom, false, AValeur});
        });
      w = e;
      break;
    }
    default: {
      auto* l = new QLabel(QString::fromStdString(AControle.Texte), FPanel);
      l->adjustSize();
      w = l;
      break;
    }
  }
  w->setObjectName(QString::fromStdString(nom));
  w->move(AControle.Gauche, AControle.Haut);
  w->setEnabled(AControle.Active);
  // A child added to a panel already on screen stays hidden until it is shown explicitly.
  w->show();
  // The display places the next control and sizes the panel from these two values.
  AControle.Largeur = w->width();
  AControle.Hauteur = w->height();
  // A second control of the same name would replace this entry, and LibererControles would no
  // longer reach the first. This is why AfficherLesDroits frees the old controls before creating
  // new ones.
  FControles[nom] = w;
}

void TPanelControlesDroitsQt::ActualiserControle(const TControleDroit& AControle) {
  QWidget* w = Controle(AControle.Nom);
  if (!w) return;
  w->setEnabled(AControle.Active);
  // Without the block, setValue would fire valueChanged and send the refresh back to the handler
  // as if the user had typed it.
  const QSignalBlocker bloque(w);
  if (auto* c = qobject_cast<QCheckBox*>(w))
    c->setChecked(AControle.Coche);
  else if (auto* e = qobject_cast<QSpinBox*>(w))
    e->setValue(AControle.Nombre);
}

// Deletion waits for the event loop because the caller may be running inside a signal of one of
// these widgets. Detaching them at once keeps them from remaining beside their replacements under
// the same object names. Entries whose widget Qt has already destroyed read as null and are
// skipped.
void TPanelControlesDroitsQt::LibererControles() {
  for (auto& [nom, w] : FControles)
    if (w) {
      w->hide();
      w->setParent(nullptr);
      w->deleteLater();
    }
  FControles.clear();
}

void TPanelControlesDroitsQt::SetTaille(int32_t ALargeur, int32_t AHauteur) {
  if (FPanel) FPanel->resize(ALargeur, AHauteur);
}

// Null covers two cases: a name never created, and a widget destroyed since, which QPointer
// reports.
QWidget* TPanelControlesDroitsQt::Controle(const std::string& ANom) const {
  const auto it = FControles.find(ANom);
  return it == FControles.end() ? nullptr : it->second.data();
}

}  // namespace nv
