// The settings form of the number of remembered bases.
#include "ui/server/fiche_nombre_bases.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/menu_reouverture_bases.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"

namespace nv {

namespace {

const TChaineRessource& GLibelleNombreBases =
    DeclarerChaineRessource("NvReouvertureBases", "LabelNombreBases", "Nombre de bases précédemment ouvertes");
const TChaineRessource& GLibelleAfficherMenuRouvrir =
    DeclarerChaineRessource("NvReouvertureBases", "LabelAfficherMenuRouvrir", "à afficher dans le menu rouvrir.");
const TChaineRessource& GTexteValider = DeclarerChaineRessource("NvReouvertureBases", "BtnValider", "Valider");
const TChaineRessource& GTexteAnnuler = DeclarerChaineRessource("NvReouvertureBases", "BtnAnnuler", "Annuler");

QString Texte(const TChaineRessource& AChaine) { return QString::fromStdString(ChargerChaineRessource(AChaine)); }

}  // namespace

TFicheNombreBases::TFicheNombreBases(std::function<void()> AReconstruireMenus, QWidget* AParent)
    : QDialog(AParent), FReconstruireMenus(std::move(AReconstruireMenus)) {
  std::string titre = CaptionParametrageMenuRouvrir();
  titre.resize(titre.size() - 3);  // without the menu item's "..."
  setWindowTitle(QString::fromStdString(titre));
  PanelNombreBases = new QFrame(this);
  LabelNombreBases = new QLabel(Texte(GLibelleNombreBases), PanelNombreBases);
  ComboNombreBases = new QComboBox(PanelNombreBases);
  LabelAfficherMenuRouvrir = new QLabel(Texte(GLibelleAfficherMenuRouvrir), PanelNombreBases);
  BtnValider = new QPushButton(Texte(GTexteValider), this);
  BtnAnnuler = new QPushButton(Texte(GTexteAnnuler), this);
  BtnValider->setAutoDefault(false);
  BtnAnnuler->setAutoDefault(false);

  auto* panneau = new QHBoxLayout(PanelNombreBases);
  panneau->addWidget(LabelNombreBases);
  panneau->addWidget(ComboNombreBases);
  panneau->addWidget(LabelAfficherMenuRouvrir);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  boutons->addWidget(BtnValider);
  boutons->addWidget(BtnAnnuler);
  auto* fiche = new QVBoxLayout(this);
  fiche->addWidget(PanelNombreBases);
  fiche->addLayout(boutons);

  connect(ComboNombreBases, &QComboBox::currentIndexChanged, this, [this] { MettreAJourBoutons(); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { Valider(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

void TFicheNombreBases::showEvent(QShowEvent* AEvenement) {
  QDialog::showEvent(AEvenement);
  const QSignalBlocker bloqueur(ComboNombreBases);
  ComboNombreBases->clear();
  for (uint32_t n = 1; n <= NombreMaxBasesRecentes; ++n) ComboNombreBases->addItem(QString::number(n));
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
  DefinirNombreBasesMemorisees(NombreChoisi());
  EcrireNombreBasesMemorisees();
  if (FReconstruireMenus) FReconstruireMenus();
  accept();
}

}  // namespace nv
