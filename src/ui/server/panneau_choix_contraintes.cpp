/*
 * Puts the two-way constraint choice and its check boxes on screen and applies clicks on them to
 * the current kind through the domain functions. The panel keeps no copy of the choice: a click
 * goes through Choisir, which changes the domain state, has Preparer read it back into the
 * widgets, then tells the form. Preparer also stores the base, the kind and the row layout that
 * later clicks and resizes reuse, so it must run before the panel is used.
 */
#include "ui/server/panneau_choix_contraintes.h"

#include "core/textes_traduits.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {
namespace {

constexpr int32_t HauteurChoix = 36, HauteurRadio = 17, TailleBoutonLegende = 19;

// The default captions, in the order of the rows.
constexpr std::array<const char*, NombreLignesContraintes> CaptionsParDefaut = {"Voeux",
                                                                                "Indisponibilités",
                                                                                "Indisponibilités souples",
                                                                                "Maximum horaire dépassé",
                                                                                "Plages libres non garanties",
                                                                                "Demi-journées travaillées",
                                                                                "Contrainte de matière",
                                                                                "Poids pédagogiques",
                                                                                "Demi-pension",
                                                                                "Sites distants",
                                                                                "Journées écourtées garanties"};

// Compares the enum's numeric values, so reordering TypeGenreSelection changes which kinds get the
// panel: 2 and 7 pass, 1 and 8 do not.
bool GenreAvecChoix(TypeGenreSelection AGenre) {
  const auto g = static_cast<int>(AGenre);
  return g >= 2 && g <= 7;
}

}  // namespace

// Colours are written blue, green, red from the high byte down: 0x0000C0 is red 192 with no green
// or blue. The switch has no default, so a value outside the enumerators ends at 0, black.
TColor CouleurLegende(TypeLigneContrainte ALigne) {
  using L = TypeLigneContrainte;
  switch (ALigne) {
    case L::Voeux: return 0x80FF80;                  // the wish colour, light green
    case L::Indisponibilite: return 0x0000C0;        // the unavailability colour, red
    case L::IndisponibiliteSouple: return 0x8080FF;  // light red
    case L::MaximumHoraire: return 0x00FFFF;         // yellow
    case L::PlagesGaranties: return 0x0080FF;        // orange, guaranteed
    case L::DemiJournees: return 0xC00080;           // violet
    case L::Matiere: return 0xFFC080;                // light blue
    case L::PoidsPedagogiques: return 0x00A000;      // green
    case L::DemiPension: return 0x004080;            // brown
    case L::Sites: return 0xC080FF;                  // pink
    case L::JoursEcourtes: return 0x00A0FF;          // orange
  }
  return 0;
}

TPanneauChoixContraintes::TPanneauChoixContraintes(QWidget* AParent) : QWidget(AParent) {
  setObjectName("PanelChoixContraintes");
  auto radio = [this](const char* ANom, const char* ACle, const char* ADefaut) {
    auto* r = new TNvSkinRadioButton(this);
    r->setObjectName(ANom);
    r->SetAutoSize(true);
    r->SetCaption(TexteTraduitOuDefaut(ACle, ADefaut));
    return r;
  };
  RBSansContraintes = radio("RBSansContraintes", "FicSelecUniquementLibres", "Uniquement les libres");
  RBSansContraintes->OnClick = [this](QObject*) { Choisir([this] { ChoisirUniquementLibres(FGenre); }); };
  RBAvecContraintes = radio("RBAvecContraintes", "FicSelecAvecContraintes", "Avec les contraintes ci-dessous :");
  RBAvecContraintes->OnClick = [this](QObject*) { Choisir([this] { ChoisirAvecContraintes(FBase, FGenre); }); };
  BtnLegende = new TNvbsSkinButton(this);
  BtnLegende->setObjectName("BtnLegende");
  BtnLegende->resize(TailleBoutonLegende, TailleBoutonLegende);
  BtnLegende->OnClick = [this](QObject*) {
    FDeplie = !FDeplie;
    Disposer();
    // Folding changes no tolerated diagnostic, but it can change Hauteur(), so the form is told
    // here too.
    if (SurChangement) SurChangement();
  };
  PanelContraintesDetaillees = new QWidget(this);
  PanelContraintesDetaillees->setObjectName("PanelContraintesDetaillees");
  const auto lignes = LignesContraintes();
  // CheckBoxes is filled in the order of LignesContraintes() but read elsewhere by the enum's
  // value, so the two orders must agree. Each entry must be filled, since Preparer and Disposer
  // dereference them without a null test.
  for (size_t i = 0; i < lignes.size() && i < CheckBoxes.size(); ++i) {
    auto* c = new TNvSkinCheckBox(PanelContraintesDetaillees);
    c->setObjectName(lignes[i].CheckBox);
    c->SetCaption(TexteTraduitOuDefaut(lignes[i].Cle, CaptionsParDefaut[i]));
    const TypeLigneContrainte ligne = lignes[i].Ligne;
    // The wishes row stays ticked and disabled, with no click handler; Preparer skips it when it
    // ticks the others.
    if (ligne == TypeLigneContrainte::Voeux) {
      c->InitialiserChecked(true);
      c->setEnabled(false);
    } else {
      c->OnClick = [this, c, ligne](QObject*) {
        const bool coche = c->Checked();
        Choisir([this, ligne, coche] { CocherLigneContrainte(FGenre, ligne, coche); });
      };
    }
    CheckBoxes[i] = c;
  }
  hide();
}

void TPanneauChoixContraintes::Preparer(TBaseXiZYV* ABase, TypeGenreSelection AGenre) {
  FBase = ABase;
  FGenre = AGenre;
  if (!GenreAvecChoix(AGenre)) {
    hide();
    return;
  }
  RetirerDiagnosticsInactifs(ABase);
  // Kept in a field because Disposer runs again on each resize and needs the rows without asking
  // the base.
  FDisposition = DisposerLignesContraintes(ABase, AGenre);
  const TypeCochesContraintes coches = InitialiserChoixContraintes(AGenre);
  for (size_t i = 0; i < CheckBoxes.size(); ++i)
    if (i != static_cast<size_t>(TypeLigneContrainte::Voeux)) CheckBoxes[i]->InitialiserChecked(coches.Coches[i]);
  RBSansContraintes->InitialiserChecked(!coches.AvecContraintes);
  RBAvecContraintes->InitialiserChecked(coches.AvecContraintes);
  show();
  Disposer();
}

// isVisibleTo does not require the ancestors to be on screen, so the height can be asked before
// the form is shown. With a rows' panel of 64 pixels the answer is 100 unfolded and 36 folded.
int32_t TPanneauChoixContraintes::Hauteur() const {
  if (!isVisibleTo(parentWidget())) return 0;
  return HauteurChoix + (PanelContraintesDetaillees->isVisibleTo(this) ? FDisposition.HauteurPanel : 0);
}

// The order matters: the choice is applied first, Preparer then reads the result back, and the
// callback comes last so that the form sees the new state and height.
void TPanneauChoixContraintes::Choisir(const std::function<void()>& AChoix) {
  AChoix();
  Preparer(FBase, FGenre);
  if (SurChangement) SurChangement();
}

void TPanneauChoixContraintes::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  Disposer();
}

void TPanneauChoixContraintes::Disposer() {
  const int32_t l = width();
  RBSansContraintes->move(0, 1);
  RBAvecContraintes->move(0, 1 + HauteurRadio);
  const bool choix = EtatChoixContraintes(FGenre).AvecChoixContraintes;
  BtnLegende->setVisible(choix);
  // At a width of 200 the button lands at 181, 17, its bottom edge on 36; on a panel narrower than
  // the button, left stays at 0 instead of going negative.
  BtnLegende->move(std::max(0, l - TailleBoutonLegende), HauteurChoix - TailleBoutonLegende);
  const TypeBoutonLegende bouton = EtatBoutonLegende(false, choix, FDeplie);
  BtnLegende->SetDown(bouton.Enfonce);
  BtnLegende->setToolTip(QString::fromStdString(*bouton.Conseil ? TexteTraduitOuDefaut(bouton.Conseil, "") : ""));
  const bool detail = choix && EtatChoixContraintes(FGenre).AvecChoixDetaille && FDeplie;
  PanelContraintesDetaillees->setVisible(detail);
  PanelContraintesDetaillees->setGeometry(0, HauteurChoix, l, FDisposition.HauteurPanel);
  // Every box is hidden first because the last kind may have shown rows that this one lacks; only
  // those in FDisposition come back. Hauts is read with the index of Lignes, so it needs at least
  // as many entries.
  for (TNvSkinCheckBox* c : CheckBoxes) c->hide();
  for (size_t i = 0; i < FDisposition.Lignes.size(); ++i) {
    TNvSkinCheckBox* c = CheckBoxes[static_cast<size_t>(FDisposition.Lignes[i])];
    c->setGeometry(0, FDisposition.Hauts[i], l, 20);
    c->show();
  }
}

}  // namespace nv
