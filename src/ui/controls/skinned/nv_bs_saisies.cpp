// The wrappers of the skin engine's entry controls (see nv_bs_saisies.h).
#include "ui/controls/skinned/nv_bs_saisies.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>

#include "ui/controls/skinned/menu_edition.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

namespace {

using EnumGenre = TControleSkin::EnumGenre;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The edits

TNvbsSkinEdit::TNvbsSkinEdit(QWidget* AParent) : TNvbsSkinnable(AParent, HauteurControleSkinne) {}

// A single-line edit scrolls to keep its caret in view, so a long text left at its end would
// otherwise show only its tail. The false argument also drops the selection.
void TNvbsSkinEdit::focusOutEvent(QFocusEvent* AEvenement) {
  // The caret and the visible part of the text back to the start.
  home(false);
  TNvbsSkinnable::focusOutEvent(AEvenement);
}

// Built afresh for each request, because the entries depend on the edit's state at that moment
// (EtatEdition). The caller must not keep the pointer beyond the next call, which deletes the
// menu.
TNvSkinPopupMenu* TNvbsSkinEdit::CreerMenuContextuel() {
  // FMenu is a QPointer: it is null before the first menu and turns null by itself if the menu is
  // destroyed elsewhere, so this delete never meets a dangling pointer.
  delete FMenu.data();
  FMenu = new TNvSkinPopupMenu(this);
  FMenu->SetPopupComponent(this);
  ConstruireMenuEdition(*FMenu, EtatEdition(*this), OperationsEdition(*this));
  return FMenu;
}

void TNvbsSkinEdit::contextMenuEvent(QContextMenuEvent* AEvenement) {
  TNvSkinPopupMenu* menu = CreerMenuContextuel();
  menu->Popup(AEvenement->globalPos().x(), AEvenement->globalPos().y());
}

TNvbsSkinMaskEdit::TNvbsSkinMaskEdit(QWidget* AParent)
    : TNvbsSkinnable(AParent, HauteurControleSkinne, EnumGenre::Edition, "edit") {}

TNvbsSkinPasswordEdit::TNvbsSkinPasswordEdit(QWidget* AParent)
    : TNvbsSkinnable(AParent, HauteurControleSkinne, EnumGenre::Edition, "edit") {
  setEchoMode(QLineEdit::Password);
}

// ---------------------------------------------------------------------------------------------------
// TNvbsSkinNumericEdit

TNvbsSkinNumericEdit::TNvbsSkinNumericEdit(QWidget* AParent)
    : TNvbsSkinnable(AParent, HauteurControleSkinne, EnumGenre::Edition, "edit") {}

// Parses in the C locale, so the machine's settings play no part. For vtFloat "12,5" becomes
// "12.5" and gives 12.5; for vtInteger "12.5" is refused. On failure ANombre is overwritten with
// 0, so callers must look at the result before using it.
bool TNvbsSkinNumericEdit::LireNombre(double& ANombre) const {
  QString texte = text().trimmed();
  bool lu = false;
  if (FValueType == TValueType::vtFloat) {
    texte.replace(QLatin1Char(SeparateurDecimalProgramme), QLatin1Char('.'));
    ANombre = QLocale::c().toDouble(texte, &lu);
  } else {
    ANombre = QLocale::c().toLongLong(texte, &lu);
  }
  return lu;
}

// A typed 0 and an unreadable text both give 0 here; LireNombre tells them apart.
double TNvbsSkinNumericEdit::Value() const {
  double nombre = 0;
  return LireNombre(nombre) ? nombre : 0;
}

// With vtFloat and FDecimal at 2, 3.5 is written "3,50"; a negative FDecimal counts as 0. With
// vtInteger the value is rounded to the nearest whole number, halves away from zero: 2.5 gives "3"
// and -2.5 gives "-3".
void TNvbsSkinNumericEdit::SetValue(double AValue) {
  if (FValueType == TValueType::vtFloat) {
    QString texte = QLocale::c().toString(AValue, 'f', std::max(FDecimal, 0));
    setText(texte.replace(QLatin1Char('.'), QLatin1Char(SeparateurDecimalProgramme)));
  } else {
    setText(QLocale::c().toString(static_cast<qlonglong>(std::llround(AValue))));
  }
}

void TNvbsSkinNumericEdit::keyPressEvent(QKeyEvent* AEvenement) {
  QString texte = AEvenement->text();
  if (texte == QStringLiteral(".")) texte = QString(QLatin1Char(SeparateurDecimalProgramme));
  // Only a single printable character is filtered. Backspace, the arrows, Enter and Ctrl shortcuts
  // carry no printable text and go on to the base class.
  if (texte.size() == 1 && texte[0].isPrint()) {
    const QChar c = texte[0];
    const bool permis = c.isDigit() || c == QLatin1Char('-') ||
                        (FValueType == TValueType::vtFloat && c == QLatin1Char(SeparateurDecimalProgramme));
    // insert replaces the selection as ordinary typing does. A refused character is accepted as an
    // event too, so it does not travel on to the parent widget.
    if (permis) insert(texte);
    AEvenement->accept();
    return;
  }
  TNvbsSkinnable::keyPressEvent(AEvenement);
}

void TNvbsSkinNumericEdit::focusOutEvent(QFocusEvent* AEvenement) {
  home(false);
  if (OnAutoCorrectionMinMax) {
    double nombre = 0;
    // A text that is no number is compared as 0: with a minimum of 1, leaving the field empty
    // raises the event.
    if (!LireNombre(nombre)) nombre = Value();
    if (nombre < FMinValue || nombre > FMaxValue) OnAutoCorrectionMinMax(this);
  }
  // The value brought between the limits when there are limits.
  if (FMinValue != FMaxValue) {
    // Read again because the handler above may have changed the text. An unreadable text is left
    // as it is, and equal limits (0 and 0 at first) mean no clamping. std::clamp needs FMinValue
    // not to be above FMaxValue.
    double nombre = 0;
    if (LireNombre(nombre) && (nombre < FMinValue || nombre > FMaxValue))
      SetValue(std::clamp(nombre, FMinValue, FMaxValue));
  }
  TNvbsSkinnable::focusOutEvent(AEvenement);
}

// ---------------------------------------------------------------------------------------------------
// The combo box and its list

TNvbsPopupListBox::TNvbsPopupListBox(QWidget* AParent) : QListView(AParent) {
  setVerticalScrollBar(new TNvbsSkinScrollBar(this));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Qt::white);
  setPalette(palette);
}

TNvbsSkinComboBox::TNvbsSkinComboBox(QWidget* AParent)
    : TNvbsSkinnable(AParent, HauteurControleSkinne, EnumGenre::Fenetre, "edit") {
  setView(new TNvbsPopupListBox(this));
}

// Measures in the font of the skin's "liste" entry when it has one, otherwise in the view's own. A
// widest item of 80 pixels gives 100; an empty list gives 20.
int32_t TNvbsSkinComboBox::CalcListWidth() const {
  QFont police = view()->font();
  if (const TEntreeSkin* liste = SkinData() ? SkinData()->ChercherEntree("liste") : nullptr;
      liste && liste->AvecPolice) {
    police.setFamily(QString::fromStdString(liste->Police.Nom));
    police.setPointSize(liste->Police.Taille);
    police.setBold(liste->Police.Gras);
    police.setItalic(liste->Police.Italique);
  }
  const QFontMetrics mesure(police);
  int32_t largeur = 0;
  for (int i = 0; i < count(); ++i) largeur = std::max(largeur, mesure.horizontalAdvance(itemText(i)));
  return largeur + 20;
}

void TNvbsSkinComboBox::AjusterLargeurListe() {
  if (!FAutoListSize) return;
  const int32_t voulue = CalcListWidth();
  // A combo box 100 wide whose items need 140 stores 140; one 150 wide stores 0, which lifts the
  // minimum width set for an earlier drop-down.
  FLargeurListe = width() >= voulue ? 0 : voulue;
  if (FLargeurListe > width() && count() > maxVisibleItems())
    FLargeurListe += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view());
  view()->setMinimumWidth(FLargeurListe);
}

void TNvbsSkinComboBox::showPopup() {
  // Measured at each opening, since items, font or width may have changed, and before the base
  // class lays out the list.
  AjusterLargeurListe();
  TNvbsSkinnable::showPopup();
}

void TNvbsSkinComboBox::Clear() {
  // Deselecting first lets listeners get index -1 while the items are still there.
  setCurrentIndex(-1);
  clear();
}

void TNvbsSkinComboBox::InitClear() {
  const QSignalBlocker silence(this);
  Clear();
}

void TNvbsSkinComboBox::SetInitAddStrComboBox(const std::string& AItem) {
  // Qt selects the first item added to an empty combo box, which would send a change signal. The
  // blocker puts back the former blocking state when it goes out of scope.
  const QSignalBlocker silence(this);
  addItem(QString::fromStdString(AItem));
}

void TNvbsSkinComboBox::SetInitIndex(int32_t AIndex) {
  const QSignalBlocker silence(this);
  setCurrentIndex(AIndex);
}

int32_t TNvbsSkinComboBox::FindItem(const std::string& AItem) const {
  return findText(QString::fromStdString(AItem), Qt::MatchFixedString);
}

// An absent item leaves the present selection alone and returns -1.
int32_t TNvbsSkinComboBox::SelectItem(const std::string& AItem) {
  const int32_t index = FindItem(AItem);
  if (index >= 0) setCurrentIndex(index);
  return index;
}

void TNvbsSkinComboBox::keyPressEvent(QKeyEvent* AEvenement) {
  // The base class comes first because it may mark these keys as ignored; accepting them
  // afterwards has the last word.
  TNvbsSkinnable::keyPressEvent(AEvenement);
  switch (AEvenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: AEvenement->accept(); break;
    default: break;
  }
}

}  // namespace nv
