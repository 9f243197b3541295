/*
 * Keeps the values being entered in a view object without widgets, and lets the form display that
 * object and forward events to it. A name or number typed in place goes to the view's setter, then
 * Actualiser redraws the controls from the view. Showing the form picks the titles and, in
 * modification mode, loads the values from the base. Valider ends any open entry, lets the view
 * make its service calls and closes with 1; Annuler closes with 2 and writes nothing. A position
 * in TypesDansLOrdre ties the combo's items to the chooser's rows.
 */
#include "ui/server/fiche_saisie_etablissement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "engine/domain/etablissements.h"
#include "engine/domain/table_selection.h"
#include "kernel/index_xi.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/timetable/base_xi_zyv.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/entry/zyv_panel.h"
#include "ui/controls/grids/nv_grille.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/server/editer_et_selectionner.h"
#include "ui/server/fiche_selection.h"

namespace nv {

namespace {

QString QEtab(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// Opens the in-place entry of its form when released.
class TPanelSaisieEtablissement : public TZyVPanel {
 public:
  // ATag comes back unchanged to the form when the mouse is released: 1 stands for the name and 2
  // for the number.
  TPanelSaisieEtablissement(QWidget* AParent, TFicheSaisieEtablissement& AFiche, int32_t ATag)
      : TZyVPanel(AParent), FFiche(AFiche), FTag(ATag) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* AEvenement) override {
    TZyVPanel::mouseReleaseEvent(AEvenement);
    // The base class has finished with the release by now, which matters because this call returns
    // only once the in-place entry is over.
    if (AEvenement->button() == Qt::LeftButton) FFiche.EditIdentiteEtablissementMouseUp(FTag);
  }

 private:
  // Borrowed from the form that creates the panel and whose client area holds it.
  TFicheSaisieEtablissement& FFiche;
  int32_t FTag;
};

}  // namespace

// --- the rules ---------------------------------------------------------------------------------------

TVueSaisieEtablissement::TVueSaisieEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEtablissementBase)
    : FBase(ABase), FNumeroEtablissement(ANumeroEtablissementBase) {}

// Resolves in two steps: the base establishment's article gives an establishment number, kept only
// if that article exists too. If article 3 carries number 7, the result is 7 when establishment 7
// is found and 0 otherwise. Creation mode and absent tables also give 0, so a non-zero result lets
// callers use the article without testing it again.
uint32_t TVueSaisieEtablissement::NumeroEtablissementModifie() const {
  if (!EnModification() || !FBase.FEtablissementBase || !FBase.FEtablissement) return 0;
  const auto* base = FBase.FEtablissementBase->GetArticle(FNumeroEtablissement);
  if (!base) return 0;
  const uint32_t etablissement = base->FContenu.NumeroEtablissement;
  return FBase.FEtablissement->GetArticle(etablissement) ? etablissement : 0;
}

void TVueSaisieEtablissement::Charger() {
  const uint32_t etablissement = NumeroEtablissementModifie();
  if (etablissement == 0) return;
  // No null test is needed: a non-zero number means that the article was just found.
  const auto& e = FBase.FEtablissement->GetArticle(etablissement)->FContenu;
  // These are copies, so later edits stay in the view until Valider writes them.
  FNom = e.Nom;
  FNumeroGenreEtablissement = e.NumeroGenreEtablissement;
}

// The limit is inclusive: 8 characters are taken, 9 are refused. An empty number is accepted and
// simply turns ValiderActif off.
bool TVueSaisieEtablissement::SetNumeroRNE(const std::string& ANumero) {
  if (ANumero.size() > LongueurNumeroRNE) return false;
  FNumeroRNE = ANumero;
  return true;
}

bool TVueSaisieEtablissement::SetNom(const std::string& ANom) {
  if (ANom.size() > LongueurNom) return false;
  FNom = ANom;
  return true;
}

// Read from the index at each call, so a type created meanwhile appears at its place. Position i
// here is combo item i and chooser row i + 1; without the table of types the list is empty.
std::vector<uint32_t> TVueSaisieEtablissement::TypesDansLOrdre() const {
  if (!FBase.FGenreEtablissement) return {};
  return FBase.FGenreEtablissement->FIndexParLibelle->NumerosArticles();
}

std::vector<std::string> TVueSaisieEtablissement::ItemsTypes() const {
  std::vector<std::string> items;
  const uint32_t vide = FBase.FGenreEtablissement ? FBase.FGenreEtablissement->NumeroArticleVide() : 0;
  for (uint32_t type : TypesDansLOrdre()) {
    if (type == vide) {
      items.push_back(TexteCleEdition("FicEtatAucun"));
      continue;
    }
    const auto* a = FBase.FGenreEtablissement->GetArticle(type);
    // A missing article still yields an item, with an empty text, so that the items keep the same
    // positions as the types.
    items.push_back(a ? std::string(a->FContenu.Libelle) : std::string());
  }
  return items;
}

// With types {4, 9, 2} and 9 as the current type, the result is 1. An unknown type gives 0, which
// shows the first item without changing the stored type.
int32_t TVueSaisieEtablissement::ItemTypeCourant() const {
  const std::vector<uint32_t> types = TypesDansLOrdre();
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i] == FNumeroGenreEtablissement) return static_cast<int32_t>(i);
  return 0;
}

void TVueSaisieEtablissement::ChoisirItemType(int32_t AItem) {
  const std::vector<uint32_t> types = TypesDansLOrdre();
  // An item outside the list, such as the -1 of an empty combo, leaves the type as it was.
  if (AItem >= 0 && static_cast<size_t>(AItem) < types.size())
    FNumeroGenreEtablissement = types[static_cast<size_t>(AItem)];
}

void TVueSaisieEtablissement::ChoisirDepuisSelection(std::optional<uint32_t> ATypeDeLigne) {
  if (!ATypeDeLigne) return;
  FNumeroGenreEtablissement = *ATypeDeLigne != 0
                                  ? *ATypeDeLigne
                                  : (FBase.FGenreEtablissement ? FBase.FGenreEtablissement->NumeroArticleVide() : 0);
}

uint32_t TVueSaisieEtablissement::Valider() {
  // Resolved again at this moment rather than remembered from Charger; 0 covers creation mode and
  // an establishment that no longer exists.
  const uint32_t etablissement = NumeroEtablissementModifie();
  if (etablissement == 0) return 0;
  // Each call guarded: a refusal is ignored and the next one made.
  AppelServiceEtablissement_ModifierNom(FBase, etablissement, FNom);
  AppelServiceEtablissement_ModifierGenreEtablissement(FBase, etablissement, FNumeroGenreEtablissement);
  AppelServiceEtablissement_ModifierNumeroRNE(FBase, etablissement, FNumeroRNE);
  // Counts the calls made, not those accepted.
  return 3;
}

// --- the form ----------------------------------------------------------------------------------------

TFicheSaisieEtablissement::TFicheSaisieEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEtablissementBase,
                                                     QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), Vue(ABase, ANumeroEtablissementBase) {
  setObjectName("FicheSaisieEtablissement");
  auto* grille = new QGridLayout(Client());
  auto* titre = new QLabel(Client());
  titre->setObjectName("LabelTitre");
  titre->setWordWrap(true);
  // Row 0 holds the title across the three columns, rows 1 to 3 the labels and their controls, row
  // 4 the buttons.
  grille->addWidget(titre, 0, 0, 1, 3);
  const char* cles[3] = {"FicParametreEtablissementIdentiteNom", "FicParametreEtablissementIdentiteNumero",
                         "FicParametreEtablissementIdentiteType"};
  for (int32_t i = 0; i < 3; ++i) {
    auto* label = new QLabel(QEtab(TexteCleEdition(cles[i])), Client());
    label->setObjectName(QString("LabelIdent%1").arg(i + 1));
    grille->addWidget(label, i + 1, 0);
  }
  // The tags 1 and 2 must match the tests of EditIdentiteEtablissementMouseUp, which picks the
  // text, limit and setter from them.
  EditNomEtab = new TPanelSaisieEtablissement(Client(), *this, 1);
  EditNomEtab->setObjectName("EditNomEtab");
  EditNomEtab->setMinimumSize(220, 20);
  // The Tab key can reach the panel, while a click opens the entry without giving it the focus.
  EditNomEtab->setFocusPolicy(Qt::TabFocus);
  grille->addWidget(EditNomEtab, 1, 1, 1, 2);
  EditNumero = new TPanelSaisieEtablissement(Client(), *this, 2);
  EditNumero->setObjectName("EditNumero");
  EditNumero->setMinimumSize(100, 20);
  EditNumero->setFocusPolicy(Qt::TabFocus);
  grille->addWidget(EditNumero, 2, 1, 1, 2);
  CBTypeEtablissement = new QComboBox(Client());
  CBTypeEtablissement->setObjectName("CBTypeEtablissement");
  grille->addWidget(CBTypeEtablissement, 3, 1);
  // The activated signal comes from a user's choice alone, so refilling the combo in Actualiser
  // does not write a type back into the view.
  QObject::connect(CBTypeEtablissement, &QComboBox::activated, this,
                   [this](int AItem) { CBTypeEtablissementChange(AItem); });
  BtnTypeEtablissement = new TNvbsSkinButton(Client());
  BtnTypeEtablissement->setObjectName("BtnTypeEtablissement");
  BtnTypeEtablissement->SetCaption("...");
  BtnTypeEtablissement->OnClick = [this](QObject*) { BtnTypeEtablissementClick(); };
  grille->addWidget(BtnTypeEtablissement, 3, 2);
  BtnValider = new TNvbsSkinButton(Client());
  BtnValider->setObjectName("BtnValider");
  BtnValider->SetCaption(TexteCleEdition("WinConstValider"));
  BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption(TexteCleEdition("WinConstAnnuler"));
  BtnAnnuler->OnClick = [this](QObject*) {
    TerminerSaisieEnCours(false);
    done(2);
  };
  grille->addWidget(BtnValider, 4, 1);
  grille->addWidget(BtnAnnuler, 4, 2);
  SetClientWidth(360);
  SetClientHeight(150);
}

void TFicheSaisieEtablissement::showEvent(QShowEvent* AEvenement) {
  TNvSkinFormArrondie::showEvent(AEvenement);
  auto* titre = findChild<QLabel*>("LabelTitre");
  if (Vue.EnModification()) {
    if (titre) titre->setText(QEtab(TexteCleEdition("FicSaisieEtablissementLabelTitreModif")));
    SetCaption(TexteCleEdition("FicSaisieEtablissementTitreModif"));
    // Must come before Actualiser, which displays what the view holds. Each show in modification
    // mode replaces the name and type with those of the base.
    Vue.Charger();
  } else {
    if (titre) titre->setText(QEtab(TexteCleEdition("FicSaisieEtablissementLabelTitre")));
    SetCaption(TexteCleEdition("FicSaisieEtablissementTitre"));
  }
  Actualiser();
}

void TFicheSaisieEtablissement::Actualiser() {
  BtnValider->setEnabled(Vue.ValiderActif());
  EditNomEtab->SetCaption(Vue.Nom());
  EditNumero->SetCaption(Vue.NumeroRNE());
  CBTypeEtablissement->clear();
  for (const std::string& item : Vue.ItemsTypes()) CBTypeEtablissement->addItem(QEtab(item));
  // Set after the items, since clear() leaves the combo with no current item.
  CBTypeEtablissement->setCurrentIndex(Vue.ItemTypeCourant());
}

void TFicheSaisieEtablissement::EditIdentiteEtablissementMouseUp(int32_t ATag) {
  // A click that arrives while an entry is open must not open a second one.
  if (EstSaisieEnCours()) return;
  TZyVPanel* panel = ATag == 1 ? EditNomEtab : EditNumero;
  std::string texte = ATag == 1 ? Vue.Nom() : Vue.NumeroRNE();
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  const auto longueur = static_cast<int32_t>(ATag == 1 ? TVueSaisieEtablissement::LongueurNom
                                                       : TVueSaisieEtablissement::LongueurNumeroRNE);
  // The text goes in with the current value and comes back edited; a refused entry leaves the view
  // untouched and does not move on.
  if (!SaisieTexteDansRectangle(*Client(), TypeDonneeSimple::sftString, panel->geometry(), longueur, true, false, true,
                                TestValidationParRetourOuTabulation, touche, texte))
    return;
  if (ATag == 1)
    Vue.SetNom(texte);
  else
    Vue.SetNumeroRNE(texte);
  // Done before the search for the next control, so that Valider's new state is already in place.
  Actualiser();
  // Left with the keys that move on: the next control in the tab order, the other identity edit's entry
  // opening as a click on it would open it.
  if (touche != TypeToucheDeValidation::tvRetour && touche != TypeToucheDeValidation::tvTabulationAvant) return;
  // The entry has returned by now, so the nested call below passes the guard at the top.
  QWidget* suivant = ControleSuivant(Client(), panel, true, true, false);
  if (suivant == EditNomEtab || suivant == EditNumero)
    EditIdentiteEtablissementMouseUp(suivant == EditNomEtab ? 1 : 2);
  else if (suivant)
    suivant->setFocus(Qt::TabFocusReason);
}

void TFicheSaisieEtablissement::CBTypeEtablissementChange(int32_t AItem) { Vue.ChoisirItemType(AItem); }

void TFicheSaisieEtablissement::BtnTypeEtablissementClick() {
  TerminerSaisieEnCours(false);
  TFicheSelection* selection = FicheSelection();
  if (!selection) return;
  // The kind of items Nouveau creates there: the establishment types.
  constexpr uint8_t EditionGenreEtablissementNouveau = 15;
  // Clears what the previous user of this shared form left, so the caption, columns and rows are
  // set after it.
  selection->ReInitialiserSelection(TypeGenreSelection::SelectionSimple, EditionGenreEtablissementNouveau, false, false,
                                    true, TypeDroitDe::DE_Voir, TypeDroitQuoi{});
  selection->SetCaption(TexteCleEdition("FicParametreEtablissementIdentiteTypesEtablissement"));
  const std::vector<std::string> items = Vue.ItemsTypes();
  TNvSkinListe& liste = *selection->ListeSelection;
  liste.SupprimerColonnes();
  liste.DefinirColonne("1", 140, nullptr, nullptr, nullptr, nullptr);
  const QRect zone = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
  const TypeRectangleFiche rect{zone.left(), zone.top(), zone.right(), zone.bottom()};
  // The types are displayed again even without OK, as new ones may have been created while the
  // chooser was open.
  if (selection->Afficher(rect, static_cast<uint32_t>(items.size())) != TypeResultatModal::mrOk) {
    Actualiser();
    return;
  }
  std::optional<uint32_t> choisi;
  if (liste.NombreLignesSelectionnees() > 0) {
    // Ranks start at 1 and the types are read again after the dialog. With types {4, 9}, rank 2
    // gives 9, and rank 3 gives 0, which the view turns into the reserved empty type.
    const uint32_t rang = liste.GetLigneSelectionnee(1);
    const std::vector<uint32_t> types = Vue.TypesDansLOrdre();
    choisi = rang >= 1 && rang <= types.size() ? types[rang - 1] : 0;
  }
  Vue.ChoisirDepuisSelection(choisi);
  Actualiser();
}

void TFicheSaisieEtablissement::BtnValiderClick() {
  TerminerSaisieEnCours(false);
  // Tested after the open entry has ended, since that may have changed a value. In creation mode
  // Valider makes no call, and the result 1 tells the caller to read the view.
  if (!Vue.ValiderActif()) return;
  Vue.Valider();
  done(1);
}

}  // namespace nv
