/*
 * Shows the MEF conformity box with its two-line legend and the pair of free-period buttons, and
 * reports clicks on them through two callbacks. The form passes the whole state to Preparer, which
 * sets visibility, captions and colours and ends in Disposer. Disposer and Hauteur read the
 * widgets' visibility back instead of keeping flags, so it has to be settled before either runs.
 * The free functions choose the legend, the box's caption and the conformity colours.
 */
#include "ui/server/panneau_mef_selection.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <QLabel>
#include <QPalette>

#include "core/textes_traduits.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"

namespace nv {
namespace {

constexpr int32_t HauteurAvecBoite = 54, HauteurBoite = 18, HauteurLigneLegende = 17, TailleCouleur = 10;
constexpr int32_t HauteurBoutonsLibres = 34;
constexpr TColor VertConforme = 0x00A000, RougeNonConforme = 0x0000C0;

// Only the one role changes; the rest of the widget's palette is kept. The Window role needs
// autoFillBackground to show on a plain child widget, while WindowText colours a label's text.
void Colorer(QWidget* AWidget, QPalette::ColorRole ARole, TColor ACouleur) {
  QPalette palette = AWidget->palette();
  palette.setColor(ARole, CouleurQt(ACouleur));
  AWidget->setPalette(palette);
}

}  // namespace

// The classes are tested first, so their legend ignores AApplicable and never turns red; for the
// other kinds a false AApplicable gives the red text.
TypeLegendeMEF LegendeMEF(TypeGenreSelection AGenre, bool AApplicable) {
  if (AGenre == TypeGenreSelection::SelectionClasses)
    return {"FicSelecClassesConformesMatiereDuCours", "Classes conformes à la matière du cours",
            "FicSelecClassesNonConformesMatiereDuCours", "Classes non conformes à la matière du cours", false};
  if (AApplicable)
    return {"FicSelecMatiereConformeClasseDuCours", "Matières conformes aux classes du cours",
            "FicSelecMatieresNonConformesClasseDuCours", "Matières non conformes aux classes du cours", false};
  return {"FicSelecAumoins1ClasseSansMEF", "Au moins une classe du cours n'a pas de MEF",
          "FicSelecAumoins1ClasseSansMEF2", "la conformité ne peut être établie", true};
}

TColor CouleurConformiteMEF(TypeConformiteMEF AConformite) {
  switch (AConformite) {
    case TypeConformiteMEF::cfConforme: return VertConforme;
    case TypeConformiteMEF::cfNonConforme: return RougeNonConforme;
    case TypeConformiteMEF::cfIndefinie: break;
  }
  return clBlack;
}

std::string CaptionCheckBoxMEF(bool ADepuisGEP, const std::string& AProduit) {
  if (!ADepuisGEP) return TexteTraduitOuDefaut("FicSelecConformeMEFZyV", "Conformes aux MEF");
  std::string texte = TexteTraduitOuDefaut("FicSelecConformeMEFGEP", "Conformes aux MEF de %s");
  // Only the first %s is replaced, and a translation without one is returned unchanged. With
  // AProduit "ABC" the default reads "Conformes aux MEF de ABC".
  if (const size_t position = texte.find("%s"); position != std::string::npos) texte.replace(position, 2, AProduit);
  return texte;
}

TPanneauMEFSelection::TPanneauMEFSelection(QWidget* AParent) : QWidget(AParent) {
  setObjectName("PanelMEF");
  CheckBoxMEF = new TNvSkinCheckBox(this);
  CheckBoxMEF->setObjectName("CheckBoxMEF");
  CheckBoxMEF->OnClick = [this](QObject*) {
    if (SurChangement) SurChangement(CheckBoxMEF->Checked());
  };
  auto couleur = [this](const char* ANom, TColor ACouleur) {
    auto* w = new QWidget(this);
    w->setObjectName(ANom);
    w->setAutoFillBackground(true);
    Colorer(w, QPalette::Window, ACouleur);
    return w;
  };
  CouleurConformes = couleur("CouleurConformes", VertConforme);
  CouleurNonConformes = couleur("CouleurNonConformes", RougeNonConforme);
  LabelConformes = new QLabel(this);
  LabelConformes->setObjectName("LabelConformes");
  LabelNonConformes = new QLabel(this);
  LabelNonConformes->setObjectName("LabelNonConformes");
  auto bouton = [this](const char* ANom, const char* ACle, const char* ADefaut, bool ATotalement) {
    auto* b = new TNvbsSkinButton(this);
    b->setObjectName(ANom);
    b->SetCaption(TexteTraduitOuDefaut(ACle, ADefaut));
    // The two buttons are made exclusive by hand here. Their pointers are read through this at
    // click time, because the lambda is built before they are assigned. A click on the button
    // already down calls SurLibre again.
    b->OnClick = [this, ATotalement](QObject*) {
      BtnTotalementLibre->SetDown(ATotalement);
      BtnPartiellementLibre->SetDown(!ATotalement);
      if (SurLibre) SurLibre(ATotalement);
    };
    return b;
  };
  BtnTotalementLibre = bouton("BtnTotalementLibre", "FicSelecLibrePourTousCours", "Libre sur toute la période", true);
  BtnPartiellementLibre =
      bouton("BtnPartiellementLibre", "FicSelecLibreCertainsCours", "Partiellement libre sur la période", false);
  hide();
}

void TPanneauMEFSelection::Preparer(TypeGenreSelection AGenre, const TypeEtatMEFSelection& AEtat,
                                    bool AConformesSeulement, const std::string& ACaption, bool ABoutonsLibres,
                                    bool ATotalementLibre) {
  setVisible(AEtat.AvecConformiteMEF || ABoutonsLibres);
  for (TNvbsSkinButton* b : {BtnTotalementLibre, BtnPartiellementLibre}) b->setVisible(ABoutonsLibres);
  BtnTotalementLibre->SetDown(ATotalementLibre);
  BtnPartiellementLibre->SetDown(!ATotalementLibre);
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxMEF, CouleurConformes, CouleurNonConformes, LabelConformes,
                                                    LabelNonConformes})
    w->setVisible(AEtat.AvecConformiteMEF);
  // Without the conformity the caption and legend keep their old values, unseen, but the layout
  // still has to run: the buttons move up to the top.
  if (!AEtat.AvecConformiteMEF) return Disposer();
  CheckBoxMEF->SetCaption(ACaption);
  CheckBoxMEF->InitialiserChecked(AConformesSeulement);
  CheckBoxMEF->setEnabled(AEtat.ConformiteMEFApplicable);
  const TypeLegendeMEF legende = LegendeMEF(AGenre, AEtat.ConformiteMEFApplicable);
  LabelConformes->setText(QString::fromStdString(TexteTraduitOuDefaut(legende.CleConformes, legende.DefautConformes)));
  LabelNonConformes->setText(
      QString::fromStdString(TexteTraduitOuDefaut(legende.CleNonConformes, legende.DefautNonConformes)));
  // Black is set explicitly because a previous call may have left the labels red.
  for (QLabel* label : {LabelConformes, LabelNonConformes})
    Colorer(label, QPalette::WindowText, legende.EnRouge ? RougeNonConforme : clBlack);
  // Must follow the loop that showed both colours, and precede Disposer, which takes the labels'
  // left edge from this visibility.
  CouleurConformes->setVisible(!legende.EnRouge);
  CouleurNonConformes->setVisible(!legende.EnRouge);
  Disposer();
}

// The box alone gives 56, the buttons alone 36, both 90. Testing one button is enough, since
// Preparer shows or hides the pair together.
int32_t TPanneauMEFSelection::Hauteur() const {
  if (!isVisibleTo(parentWidget())) return 0;
  return (CheckBoxMEF->isVisibleTo(this) ? HauteurAvecBoite : 0) +
         (BtnTotalementLibre->isVisibleTo(this) ? HauteurBoutonsLibres : 0) + 2;
}

void TPanneauMEFSelection::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  Disposer();
}

void TPanneauMEFSelection::Disposer() {
  const int32_t l = width();
  CheckBoxMEF->setGeometry(0, 0, l, HauteurBoite);
  const bool couleurs = CouleurConformes->isVisibleTo(this);
  // Labels start at 16, after the colour square, or at 2 when the red legend has none.
  const int32_t gauche = couleurs ? TailleCouleur + 6 : 2;
  int32_t y = HauteurBoite;
  for (auto [c, label] :
       {std::pair{CouleurConformes, LabelConformes}, std::pair{CouleurNonConformes, LabelNonConformes}}) {
    // On the first line the label is at 18 and the square, centred, at 18 + 3 = 21; the second
    // line has them at 35 and 38.
    c->setGeometry(2, y + (HauteurLigneLegende - TailleCouleur) / 2, TailleCouleur, TailleCouleur);
    label->setGeometry(gauche, y, std::max(0, l - gauche), HauteurLigneLegende);
    y += HauteurLigneLegende;
  }
  // y restarts here instead of following the legend: the buttons stand at 54 and 71 under the box,
  // at 0 and 17 without it.
  y = CheckBoxMEF->isVisibleTo(this) ? HauteurAvecBoite : 0;
  for (TNvbsSkinButton* b : {BtnTotalementLibre, BtnPartiellementLibre}) {
    b->setGeometry(0, y, l, HauteurBoutonsLibres / 2);
    y += HauteurBoutonsLibres / 2;
  }
}

}  // namespace nv
