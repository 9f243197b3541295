// The settings form of the number of remembered bases.
#include "ui/server/fiche_nombre_bases.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/menu_reouverture_bases.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "ui/controls/skins/gestion_skin.h"

namespace nv {

namespace {

// Builds a dialog box around a small frame with a combo box and drives it from the remembered
// number of bases. Showing the box refills the combo and selects that number; a new selection
// re-evaluates the buttons; OK stores the choice, writes it out and runs the rebuild callback. The
// session's remembered number is the shared state, and no copy of it is kept here.
const TChaineRessource& GLibelleNombreBases =
    DeclarerChaineRessource("NvReouvertureBases", "LabelNombreBases", "Nombre de bases précédemment ouvertes");
const TChaineRessource& GLibelleAfficherMenuRouvrir =
    DeclarerChaineRessource("NvReouvertureBases", "LabelAfficherMenuRouvrir", "à afficher dans le menu rouvrir.");
QString Texte(const TChaineRessource& AChaine) { return QString::fromStdString(ChargerChaineRessource(AChaine)); }

std::string TitreFiche() {
  std::string titre = CaptionParametrageMenuRouvrir();
  // The cut counts bytes, so the caption must end with exactly three bytes to drop.
  titre.resize(titre.size() - 3);  // without the menu item's "..."
  return titre;
}

TNvbsSkinData* SkinDesFenetres() {
  IPtr<IGestionSkin> gestion = GetGestionSkin();
  return gestion ? gestion->GetSkinData(1) : nullptr;
}

// The frame: the two labels around the choice.
class TCadreNombreBases : public TNvFrame {
 public:
  explicit TCadreNombreBases(QWidget* AOwner) : TNvFrame(AOwner) {
    Panel = new QFrame(this);
    LabelNombreBases = new QLabel(Texte(GLibelleNombreBases), Panel);
    Combo = new QComboBox(Panel);
    LabelAfficherMenuRouvrir = new QLabel(Texte(GLibelleAfficherMenuRouvrir), Panel);
    auto* panneau = new QHBoxLayout(Panel);
    panneau->addWidget(LabelNombreBases);
    panneau->addWidget(Combo);
    panneau->addWidget(LabelAfficherMenuRouvrir);
    auto* cadre = new QVBoxLayout(this);
    cadre->addWidget(Panel);
    // The size is at least 380 by 60 and grows with the texts: a hint of 420 by 40 gives 420 by
    // 60.
    resize(sizeHint().expandedTo(QSize(380, 60)));
  }
  QFrame* Panel;
  QLabel* LabelNombreBases;
  QComboBox* Combo;
  QLabel* LabelAfficherMenuRouvrir;
};

}  // namespace

TFicheNombreBases::TFicheNombreBases(std::function<void()> AReconstruireMenus, QWidget* AParent)
    : TNvSkinBoiteDeDialogue(AParent, {TNvBDBouton::NvBOK, TNvBDBouton::NvBCancel}, TitreFiche(),
                             ClasseCadre<TCadreNombreBases>(), SkinDesFenetres()),
      FReconstruireMenus(std::move(AReconstruireMenus)) {
  setWindowTitle(QString::fromStdString(TitreFiche()));
  // The cast holds because the base constructor was given ClasseCadre<TCadreNombreBases>(); change
  // both together.
  auto* cadre = static_cast<TCadreNombreBases*>(Cadre());
  PanelNombreBases = cadre->Panel;
  LabelNombreBases = cadre->LabelNombreBases;
  ComboNombreBases = cadre->Combo;
  LabelAfficherMenuRouvrir = cadre->LabelAfficherMenuRouvrir;
  BtnValider = Bouton(TNvBDBouton::NvBOK);
  BtnAnnuler = Bouton(TNvBDBouton::NvBCancel);
  connect(ComboNombreBases, &QComboBox::currentIndexChanged, this, [this] { MettreAJourBoutons(); });
  // The new number is stored before the box closes.
  SetOnBoutonClick(TNvBDBouton::NvBOK, [this](QObject*) { Valider(); });
}

void TFicheNombreBases::showEvent(QShowEvent* AEvenement) {
  TNvSkinBoiteDeDialogue::showEvent(AEvenement);
  // Clearing and the first addItem both change the current index, which would re-evaluate the
  // buttons on a half-filled list; they are updated once at the end instead.
  const QSignalBlocker bloqueur(ComboNombreBases);
  ComboNombreBases->clear();
  for (uint32_t n = 1; n <= NombreMaxBasesRecentes; ++n) ComboNombreBases->addItem(QString::number(n));
  // A remembered 0 selects 1 and a remembered 35 selects 20. The choice then differs from the
  // stored number, so OK is enabled at once.
  const uint32_t nombre = std::clamp<uint32_t>(NombreBasesMemorisees(), 1, NombreMaxBasesRecentes);
  ComboNombreBases->setCurrentIndex(static_cast<int>(nombre) - 1);
  MettreAJourBoutons();
}

void TFicheNombreBases::MettreAJourBoutons() {
  const bool change = NombreChoisi() != NombreBasesMemorisees();
  BtnValider->setEnabled(change);
  if (change)
    BtnValider->setFocus();
  else
    BtnAnnuler->setFocus();
}

void TFicheNombreBases::Valider() {
  // The number is set first because the write takes no argument and the callback must find the new
  // value.
  DefinirNombreBasesMemorisees(NombreChoisi());
  EcrireNombreBasesMemorisees();
  if (FReconstruireMenus) FReconstruireMenus();
}

}  // namespace nv
