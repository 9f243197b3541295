// The construction report's window of an STS-Web build.
#include "ui/server/fiche_rapport_stsweb.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "core/textes_traduits.h"

namespace nv {

// Stacks the heading, one label per report line and the close button in a column over the form's
// client area, then sizes the form from that column. The texts are copied into labels, so the
// caller's vector is not needed after construction; Lignes keeps the labels in the report's order.
TFicheRapportSTSWEB::TFicheRapportSTSWEB(const std::vector<TLigneRapportSTSWEB>& ALignes, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner) {
  setObjectName("FicheRapportSTSWEB");
  SetCaption(TexteTraduitOuDefaut("FicRapportSTSWEBTitre", TitreRapportSTSWEB));
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(10, 10, 10, 10);
  colonne->setSpacing(0);
  LabelTitre = new QLabel(QString::fromUtf8(EnteteRapportSTSWEB), Client());
  LabelTitre->setObjectName("LabelTitre");
  LabelTitre->setWordWrap(true);
  colonne->addWidget(LabelTitre);
  colonne->addSpacing(5);
  for (const TLigneRapportSTSWEB& ligne : ALignes) {
    auto* l = new QLabel(QString::fromStdString(ligne.Texte), Client());
    QFont f("Arial", 9);
    f.setBold(ligne.Principal);
    l->setFont(f);
    colonne->addWidget(l);
    if (ligne.EspaceApres) colonne->addSpacing(5);
    Lignes.push_back(l);
  }
  colonne->addSpacing(5);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  BtnFermer = new TNvbsSkinButton(Client());
  BtnFermer->setObjectName("BtnFermer");
  BtnFermer->SetCaption(TexteTraduitOuDefaut("FicRapportSTSWEBFermer", "&Fermer"));
  BtnFermer->setMinimumSize(90, 24);
  BtnFermer->OnClick = [this](QObject*) { done(QDialog::Accepted); };
  boutons->addWidget(BtnFermer);
  colonne->addLayout(boutons);
  // Read last, when the layout holds every row. The width has a floor of 420: a hint of 380 gives
  // 420, a hint of 500 gives 520.
  SetClientWidth(std::max(420, colonne->sizeHint().width() + 20));
  SetClientHeight(colonne->sizeHint().height() + 30);
}

}  // namespace nv
