// The skinned push button (see nv_skin_button.h): its rules, clicks, mouse and keys. The painting is
// in nv_skin_button_dessin.cpp.
#include "ui/controls/skinned/nv_skin_button.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/controls/skins/lecture_fiche.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

EnumAspectBouton AspectBouton(bool ADown, int32_t AGroupIndex, bool AMouseIn, bool AFocus, bool ACanFocused,
                              bool AMouseDown, bool AEnabled) {
  if (ADown && (AGroupIndex != 0 || AMouseIn || (AFocus && ACanFocused && !AMouseDown)))
    return EnumAspectBouton::Enfonce;
  if (AMouseIn) return EnumAspectBouton::Actif;
  if (!AEnabled) return EnumAspectBouton::Desactive;
  return EnumAspectBouton::Normal;
}

int32_t NumeroGlypheBouton(bool AEnfonce, bool AActif, bool ADesactive, int32_t ANbGlyphes) {
  if (AEnfonce && AActif && ANbGlyphes > 2) return 3;
  if (AActif && ANbGlyphes > 3) return 4;
  if (ADesactive && ANbGlyphes > 1) return 2;
  return 1;
}

int32_t LargeurBoutonPourTexte(int32_t ALargeurTexte, int32_t ANombreCaracteres) {
  return std::max(ALargeurTexte + (ANombreCaracteres > 25 ? 60 : 30), 75);
}

std::vector<int32_t> RepartirGroupeAlignement(const std::vector<TPlaceBouton>& ABoutons, size_t AChange, bool ADroite) {
  std::vector<int32_t> gauches;
  for (const TPlaceBouton& place : ABoutons) gauches.push_back(place.Gauche);
  const size_t n = ABoutons.size();
  if (n < 2) return gauches;
  if (ADroite) {
    for (size_t i = n - 1; i-- > 0;)
      if (i <= AChange) gauches[i] = gauches[i + 1] - ABoutons[i].Largeur;
  } else {
    for (size_t i = 1; i < n; ++i)
      if (i >= AChange) gauches[i] = gauches[i - 1] + ABoutons[i - 1].Largeur;
  }
  return gauches;
}

// ---------------------------------------------------------------------------------------------------
// TNvbsSkinButton

TNvbsSkinButton::TNvbsSkinButton(QWidget* AParent)
    : QPushButton(AParent),
      TControleSkin(this, EnumGenre::Fenetre, "bouton"),
      TSkinnableDelegue(this),
      FGlyph(Creer<TBitmap>()) {
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  resize(75, 26);
  setFont(TFont("Arial", 8, {}, clBlack).EnQFont());
  QObject::connect(this, &QAbstractButton::clicked, this, [this] {
    if (FClicksDisabled) return;
    if (FCanFocused)
      if (auto* dialogue = qobject_cast<QDialog*>(window())) dialogue->setResult(FModalResult);
    if (OnClick)
      OnClick(this);
    else if (FAction)
      FAction->trigger();
    // The handler may have put the result back to none: the dialog then stays.
    if (FCanFocused)
      if (auto* dialogue = qobject_cast<QDialog*>(window()); dialogue && dialogue->result() != 0)
        dialogue->done(dialogue->result());
  });
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* AMaintenant) {
    if (AMaintenant && AMaintenant->window() == window()) MettreAJourActif(AMaintenant);
  });
  SetOnInitialiseSkinData([this](TNvbsSkinData*) {
    const TEntreeSkin* entree = EntreeSkin();
    if (!entree || !entree->AvecPolice) return;
    QFont police = font();
    police.setFamily(QString::fromStdString(entree->Police.Nom));
    police.setPointSize(entree->Police.Taille);
    police.setBold(entree->Police.Gras);
    police.setItalic(entree->Police.Italique);
    if (police != font()) setFont(police);
  });
  FActive = FDefault;
}

TNvbsSkinButton::~TNvbsSkinButton() {
  if (FFenetreFiltree) FFenetreFiltree->removeEventFilter(this);
}

EnumAspectBouton TNvbsSkinButton::Aspect() const {
  return AspectBouton(FDown, FGroupIndex, FMouseIn, hasFocus(), FCanFocused, FMouseDown, isEnabled());
}

void TNvbsSkinButton::ButtonClick() { emit clicked(false); }

int32_t TNvbsSkinButton::LargeurDuBouton() const {
  return LargeurBoutonPourTexte(QFontMetrics(font()).horizontalAdvance(text()), static_cast<int32_t>(text().size()));
}

void TNvbsSkinButton::SetCaption(const std::string& ACaption) {
  setText(QString::fromStdString(ACaption));
  AjusterLargeur();
  update();
}

void TNvbsSkinButton::SetDown(bool AValue) {
  FDown = AValue;
  update();
  if (FGroupIndex == 0 || !AValue || FAllowAllUp || !parentWidget()) return;
  for (QObject* objet : parentWidget()->children())
    // varies: the parent's children are controls of every kind
    if (auto* autre = dynamic_cast<TNvbsSkinButton*>(objet);
        autre && autre != this && autre->FGroupIndex == FGroupIndex && autre->FDown)
      autre->SetDown(false);
}

void TNvbsSkinButton::SetGroupIndex(int32_t AValue) {
  FGroupIndex = AValue;
  if (AValue != 0) SetCanFocused(false);
}

void TNvbsSkinButton::SetCanFocused(bool AValue) {
  FCanFocused = AValue;
  setFocusPolicy(AValue ? Qt::StrongFocus : Qt::NoFocus);
  update();
}

void TNvbsSkinButton::SetDefault(bool AValue) {
  FDefault = AValue;
  if (!FCanFocused) {
    MettreAJourActif(window()->focusWidget());
    return;
  }
  // Every button of the form works out again which one Enter clicks.
  for (TNvbsSkinButton* bouton : window()->findChildren<TNvbsSkinButton*>())
    bouton->MettreAJourActif(window()->focusWidget());
}

void TNvbsSkinButton::MettreAJourActif(QWidget* AFocus) {
  // varies: the focus may be on any control of the form
  if (auto* bouton = dynamic_cast<TNvbsSkinButton*>(AFocus))
    FActive = bouton == this;
  else
    FActive = FDefault;
}

void TNvbsSkinButton::SetGlyph(const TBitmap* AGlyph) {
  if (AGlyph)
    FGlyph->Assign(*AGlyph);
  else
    FGlyph->SetTaille(0, 0);
  update();
}

void TNvbsSkinButton::SetNumGlyphs(int32_t AValue) {
  FNumGlyphs = std::clamp(AValue, 1, 4);
  update();
}

void TNvbsSkinButton::SetMargin(int32_t AValue) {
  if (AValue == FMargin || AValue < -1) return;
  FMargin = AValue;
  update();
}

void TNvbsSkinButton::SetSpacing(int32_t AValue) {
  if (AValue == FSpacing) return;
  FSpacing = AValue;
  update();
}

void TNvbsSkinButton::SetLayout(TbsButtonLayout AValue) {
  if (AValue == FLayout) return;
  FLayout = AValue;
  update();
}

void TNvbsSkinButton::SetAction(QAction* AAction) {
  FAction = AAction;
  // Without a glyph of its own, the button takes the action's picture on a transparent ground.
  if (AAction && FGlyph->Vide() && !AAction->icon().isNull()) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(PixelDeCouleur(clFuchsia)));
    QPainter peintre(&image);
    AAction->icon().paint(&peintre, QRect(0, 0, 16, 16));
    peintre.end();
    FGlyph->SetImage(image);
    FGlyph->Transparent = true;
  }
  update();
}

// ---------------------------------------------------------------------------------------------------
// Width and alignment groups

void TNvbsSkinButton::SetCharteGraphique(bool AValue) {
  if (AValue == FCharteGraphique) return;
  FCharteGraphique = AValue;
  AjusterLargeur();
}

void TNvbsSkinButton::AjusterLargeur() {
  if (!FCharteGraphique || EnLectureFiche(this)) return;
  const int32_t w = LargeurDuBouton();
  if (w == width()) return;
  const int32_t ancienne = width();
  if (FGroupeAlignementDroite)
    setGeometry(x() + ancienne - w, y(), w, height());
  else
    resize(w, height());
  if (FGroupeAlignementIndex != -1) RepartirGroupe();
}

std::vector<TNvbsSkinButton*> TNvbsSkinButton::GroupeAlignement() const {
  std::vector<TNvbsSkinButton*> groupe;
  if (FGroupeAlignementIndex == -1 || !parentWidget()) return groupe;
  for (QObject* objet : parentWidget()->children())
    // varies: the parent's children are controls of every kind
    if (auto* bouton = dynamic_cast<TNvbsSkinButton*>(objet);
        bouton && bouton->FGroupeAlignementIndex == FGroupeAlignementIndex)
      groupe.push_back(bouton);
  // In the order of the edges that stay: a button widened past its neighbour keeps its place.
  const bool droite = FGroupeAlignementDroite;
  const auto bord = [droite](const TNvbsSkinButton* ABouton) {
    return droite ? ABouton->x() + ABouton->width() : ABouton->x();
  };
  std::stable_sort(groupe.begin(), groupe.end(),
                   [&](const TNvbsSkinButton* a, const TNvbsSkinButton* b) { return bord(a) < bord(b); });
  return groupe;
}

void TNvbsSkinButton::RepartirGroupe() {
  const std::vector<TNvbsSkinButton*> groupe = GroupeAlignement();
  std::vector<TPlaceBouton> places;
  size_t change = 0;
  for (size_t i = 0; i < groupe.size(); ++i) {
    places.push_back({groupe[i]->x(), groupe[i]->width()});
    if (groupe[i] == this) change = i;
  }
  const std::vector<int32_t> gauches = RepartirGroupeAlignement(places, change, FGroupeAlignementDroite);
  for (size_t i = 0; i < groupe.size(); ++i) groupe[i]->move(gauches[i], groupe[i]->y());
}

void TNvbsSkinButton::SetGroupeAlignementDroite(bool AValue) {
  if (AValue == FGroupeAlignementDroite) return;
  FGroupeAlignementDroite = AValue;
  for (TNvbsSkinButton* bouton : GroupeAlignement()) bouton->FGroupeAlignementDroite = AValue;
}

void TNvbsSkinButton::SetGroupeAlignementIndex(int32_t AValue) {
  if (AValue == FGroupeAlignementIndex) return;
  FGroupeAlignementIndex = AValue;
  if (AValue != -1) RepartirGroupe();
}

// ---------------------------------------------------------------------------------------------------
// Mouse

bool TNvbsSkinButton::PrendreFocusSurClic() {
  if (!FCanFocused || window()->focusWidget() == this) return true;
  FClicksDisabled = true;
  setFocus(Qt::MouseFocusReason);
  FClicksDisabled = false;
  return window()->focusWidget() == this;
}

void TNvbsSkinButton::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton) return;
  if (!PrendreFocusSurClic()) return;
  FMouseDown = true;
  if (!FDown) {
    FMouseIn = true;
    SetDown(true);
    if (FGroupIndex != 0) ButtonClick();
    FAllowAllUpCheck = false;
  } else if (FGroupIndex != 0) {
    FAllowAllUpCheck = true;
  }
}

void TNvbsSkinButton::mouseDoubleClickEvent(QMouseEvent* AEvenement) { mousePressEvent(AEvenement); }

void TNvbsSkinButton::mouseMoveEvent(QMouseEvent* AEvenement) {
  if (!FMouseDown) return;
  const bool dedans = rect().contains(AEvenement->position().toPoint());
  if (dedans != FMouseIn) {
    FMouseIn = dedans;
    update();
  }
}

void TNvbsSkinButton::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton || !FMouseDown) return;
  FMouseDown = false;
  const bool dedans = rect().contains(AEvenement->position().toPoint());
  const QPointer<TNvbsSkinButton> garde(this);
  if (FGroupIndex == 0) {
    if (dedans) {
      SetDown(false);
      ButtonClick();
    } else {
      FDown = false;
    }
  } else if (FDown && FAllowAllUp && FAllowAllUpCheck && dedans) {
    SetDown(false);
    ButtonClick();
  }
  // The click may have closed the form.
  if (garde && isVisible()) update();
}

void TNvbsSkinButton::enterEvent(QEnterEvent* AEvenement) {
  QWidget::enterEvent(AEvenement);
  FMouseIn = true;
  if (!(FGroupIndex != 0 && FDown)) update();
}

void TNvbsSkinButton::leaveEvent(QEvent* AEvenement) {
  QWidget::leaveEvent(AEvenement);
  FMouseIn = false;
  if (!(FGroupIndex != 0 && FDown)) update();
}

// ---------------------------------------------------------------------------------------------------
// Keys and focus

void TNvbsSkinButton::keyPressEvent(QKeyEvent* AEvenement) {
  if (FCanFocused && !AEvenement->isAutoRepeat()) {
    switch (AEvenement->key()) {
      case Qt::Key_Space: SetDown(true); return;
      case Qt::Key_Return:
      case Qt::Key_Enter: ButtonClick(); return;
      default: break;
    }
  }
  QWidget::keyPressEvent(AEvenement);
}

void TNvbsSkinButton::keyReleaseEvent(QKeyEvent* AEvenement) {
  if (FCanFocused && AEvenement->key() == Qt::Key_Space && !AEvenement->isAutoRepeat()) {
    SetDown(false);
    ButtonClick();
    return;
  }
  QWidget::keyReleaseEvent(AEvenement);
}

bool TNvbsSkinButton::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet != FFenetreFiltree.data() || AEvenement->type() != QEvent::KeyPress)
    return QPushButton::eventFilter(AObjet, AEvenement);
  // The form's dialog keys, which no control in focus took.
  const auto* touche = static_cast<QKeyEvent*>(AEvenement);
  const bool peutFocus = isVisible() && isEnabled();
  if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) && FActive && isEnabled()) {
    ButtonClick();
    return true;
  }
  if (touche->key() == Qt::Key_Escape && FCancel && FCanFocused && peutFocus &&
      (touche->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    ButtonClick();
    return true;
  }
  return false;
}

bool TNvbsSkinButton::event(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::Shortcut) {
    // The caption's accelerator.
    if (FCanFocused && isVisible() && isEnabled()) {
      setFocus(Qt::ShortcutFocusReason);
      ButtonClick();
    }
    return true;
  }
  return QPushButton::event(AEvenement);
}

void TNvbsSkinButton::focusInEvent(QFocusEvent* AEvenement) {
  QWidget::focusInEvent(AEvenement);
  if (FCanFocused) update();
}

void TNvbsSkinButton::focusOutEvent(QFocusEvent* AEvenement) {
  QWidget::focusOutEvent(AEvenement);
  if (FGroupIndex == 0 && FDown) FDown = false;
  if (FCanFocused) update();
}

void TNvbsSkinButton::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::EnabledChange) {
    FMouseIn = false;
    update();
  } else if (AEvenement->type() == QEvent::FontChange) {
    AjusterLargeur();
  }
}

void TNvbsSkinButton::showEvent(QShowEvent* AEvenement) {
  QPushButton::showEvent(AEvenement);
  if (FFenetreFiltree != window()) {
    if (FFenetreFiltree) FFenetreFiltree->removeEventFilter(this);
    FFenetreFiltree = window();
    if (FFenetreFiltree != this) FFenetreFiltree->installEventFilter(this);
  }
  MettreAJourActif(window()->focusWidget());
}

}  // namespace nv
