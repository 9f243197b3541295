// The skinned month calendar, its popup and the date edit (see nv_calendrier.h).
#include "ui/controls/skinned/nv_calendrier.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include <QDateTime>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/jeux_couleurs.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

namespace {

// Height of the band with the month and year controls. The layout in resizeEvent and the grid in
// HautGrille and paintEvent all start from it.
constexpr int HauteurEntete = 29;

// Today without a time of day, so it compares equal to a date encoded from a clicked cell.
TDateTime Maintenant() {
  const QDate d = QDate::currentDate();
  return EncoderDate(d.year(), d.month(), d.day());
}

int Annee(TDateTime ADate) {
  int a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  return a;
}

int Mois(TDateTime ADate) {
  int a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  return m;
}

// The marks of a day, rectangles (left, top, right, bottom) from the cell's corner.
QRegion RegionMarque(std::span<const std::array<int, 4>> ARectangles) {
  // The right and bottom edges are not part of a rectangle: {18, 1, 24, 3} is 6 wide and 2 high
  // from (18, 1).
  QRegion region;
  for (const auto& r : ARectangles) region += QRect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
  return region;
}

// Lets a caller pass a braced list, from which a span cannot be built directly. The vector lives
// until the call ends, which is long enough for the span.
QRegion RegionMarque(const std::vector<std::array<int, 4>>& ARectangles) {
  return RegionMarque(std::span<const std::array<int, 4>>(ARectangles));
}

// The strokes that the mark of the selected day and the mark of today share; paintEvent adds to
// each the few rectangles that make them differ.
constexpr std::array<std::array<int, 4>, 15> MarqueCommune = {{{18, 1, 24, 3},
                                                               {23, 2, 27, 4},
                                                               {27, 3, 29, 4},
                                                               {27, 4, 30, 5},
                                                               {28, 5, 30, 10},
                                                               {26, 10, 29, 11},
                                                               {22, 11, 27, 13},
                                                               {6, 12, 23, 14},
                                                               {4, 11, 7, 13},
                                                               {2, 10, 4, 12},
                                                               {1, 9, 3, 10},
                                                               {0, 8, 2, 9},
                                                               {1, 7, 3, 8},
                                                               {2, 5, 4, 7},
                                                               {4, 4, 6, 6}}};

}  // namespace

// --- the calendar ---

TNvbsSkinMonthCalendar::TNvbsSkinMonthCalendar(QWidget* AParent)
    : QWidget(AParent),
      TSkinnableDelegue(this),
      FPanel(new TNvPanelArrondi(this)),
      FComboMonth(new TNvbsSkinComboBox(FPanel)),
      FSpinYear(new TNvbsSkinSpinEdit(FPanel)) {
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
  FPanel->SetParentCoinsArrondis(false);
  FPanel->SetParentRayonCourbure(false);
  FPanel->SetRayonCourbure(8);
  FPanel->SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akBasDroit});
  FComboMonth->resize(100, 17);
  FComboMonth->setMaxVisibleItems(12);
  FSpinYear->resize(60, 17);
  // The range is set before the signals are connected: it moves the spin box from 0 to 1, and
  // ChangementAnnee must not run before there is a date.
  FSpinYear->setRange(1, 9999);
  connect(FComboMonth, &QComboBox::currentIndexChanged, this, [this] { ChangementMois(); });
  connect(FSpinYear, &QSpinBox::valueChanged, this, [this] { ChangementAnnee(); });
  resize(200, 150);
  // Comes last, as it fills the month list and the year through the controls and connections made
  // above.
  SetDate(Maintenant());
}

// Changes of the date pass through here: typed year, chosen month, clicked day and new limits. The
// controls are refreshed even when the date stays the same, because the limits may have changed
// the months on offer; OnChange is raised only for a different date.
void TNvbsSkinMonthCalendar::SetDate(TDateTime ADate) {
  const TDateTime date = FRegles.Borner(ADate);
  const bool change = date != FDate;
  FDate = date;
  ActualiserCalendrier();
  if (change && OnChange) OnChange(this);
}

void TNvbsSkinMonthCalendar::SetDateMin(TDateTime AValue) {
  FRegles.SetDateMin(AValue);
  // Setting the present date again brings it inside the new limit and rebuilds the month list.
  SetDate(FDate);
  // Changing the limit of a spin box can change its value; blocked, that does not come back
  // through ChangementAnnee as if the user had chosen a year. A limit of 0 means none, hence the
  // fallback to year 1 here and 9999 in SetDateMax.
  const QSignalBlocker bloqueur(FSpinYear);
  FSpinYear->setMinimum(AValue != 0 ? Annee(AValue) : 1);
}

void TNvbsSkinMonthCalendar::SetDateMax(TDateTime AValue) {
  FRegles.SetDateMax(AValue);
  SetDate(FDate);
  const QSignalBlocker bloqueur(FSpinYear);
  FSpinYear->setMaximum(AValue != 0 ? Annee(AValue) : 9999);
}

// Out-of-range days are brought to the nearest end: 9 becomes 7. Only the columns shift and the
// date does not, so a repaint is enough.
void TNvbsSkinMonthCalendar::SetFirstDayOfWeek(int AJour) {
  FPremierJour = std::clamp(AJour, 1, 7);
  update();
}

// FMois translates a place in the combo box into a month number: if the rules offer months 3 to
// 12, place 0 is month 3. The list is rebuilt only when it differs, and the result tells
// ActualiserCalendrier so.
bool TNvbsSkinMonthCalendar::RemplirMois() {
  const std::vector<int> mois = FRegles.MoisOfferts(Annee(FDate));
  if (mois == FMois && FComboMonth->count() == static_cast<int>(mois.size())) return false;
  FMois = mois;
  // Emptying and refilling the box moves its index several times; none of these moves is a choice
  // of the user.
  const QSignalBlocker bloqueur(FComboMonth);
  FComboMonth->clear();
  for (int m : FMois) FComboMonth->addItem(QString::fromUtf8(NomsMoisLongs[m - 1]));
  return true;
}

// Brings the year, the month list and the selected month into line with FDate. FActualisation
// stops a nested call while the controls are half updated.
void TNvbsSkinMonthCalendar::ActualiserCalendrier() {
  if (FActualisation) return;
  FActualisation = true;
  {
    const QSignalBlocker bloqueurAnnee(FSpinYear);
    FSpinYear->setValue(Annee(FDate));
  }
  const bool change = RemplirMois();
  const int mois = Mois(FDate);
  int index = 0;
  if (!FMois.empty()) {
    const auto place = std::find(FMois.begin(), FMois.end(), mois);
    // A month that is not offered goes to the nearer end of the list: with months 3 to 12, month 1
    // takes place 0; with months 1 to 5, month 8 takes place 4.
    index = place != FMois.end() ? static_cast<int>(place - FMois.begin())
                                 : (mois < FMois.front() ? 0 : static_cast<int>(FMois.size()) - 1);
  }
  {
    const QSignalBlocker bloqueurMois(FComboMonth);
    FComboMonth->setCurrentIndex(index);
  }
  // Lowered before ChangementMois, which may call SetDate and so come back here; with the flag
  // still up that inner refresh would be skipped.
  FActualisation = false;
  if (change) ChangementMois();
  update();
}

void TNvbsSkinMonthCalendar::ChangementMois() {
  const int index = FComboMonth->currentIndex();
  if (index < 0 || index >= static_cast<int>(FMois.size())) return;
  const int mois = FMois[static_cast<size_t>(index)];
  // Choosing the month already shown, or a refresh that found the right month, ends here without a
  // click event.
  if (mois == Mois(FDate)) return;
  SetDate(TReglesCalendrier::DateAuMois(FDate, mois));
  if (OnClick) OnClick(this);
}

void TNvbsSkinMonthCalendar::ChangementAnnee() {
  if (FActualisation) return;
  // No date for that year, or the year already shown, leaves everything as it is. SetDate may
  // still move the result to a limit.
  const std::optional<TDateTime> date = TReglesCalendrier::DateALAnnee(FDate, FSpinYear->value());
  if (!date || Annee(*date) == Annee(FDate)) return;
  SetDate(*date);
  if (OnClick) OnClick(this);
}

void TNvbsSkinMonthCalendar::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  // The spin box is 60 wide and starts 68 before the panel's right edge, which leaves a margin of
  // 8, like the combo box on the left. Both are centred: 29 / 2 - 17 / 2 gives a top of 6.
  FPanel->setGeometry(1, 1, width() - 1, HauteurEntete);
  FComboMonth->move(8, HauteurEntete / 2 - FComboMonth->height() / 2);
  FSpinYear->move(FPanel->width() - 68, HauteurEntete / 2 - FSpinYear->height() / 2);
}

// The height of the line under the day names. "Wq" has a capital and a descender, so its box
// stands for a full text line; with a box 15 high the result is 38 + 15 + 1 = 54.
int TNvbsSkinMonthCalendar::HautGrille() const {
  const int hautNoms = HauteurEntete + 1 + 8;
  return hautNoms + QFontMetrics(font()).boundingRect(QStringLiteral("Wq")).height() + 1;
}

// At 200 by 150 with HautGrille at 54, a cell is (198 - 2) / 7 = 28 wide and (149 - 54 - 4) / 6 =
// 15 high, the first at (2, 57). Pixels lost in the divisions stay free at the right and bottom.
// Six rows are needed because a month can touch six weeks.
QRect TNvbsSkinMonthCalendar::Cellule(int ALigne, int AColonne) const {
  const QRect client = rect().adjusted(1, 1, -1, -1);
  const int largeur = (client.width() - 2) / 7;
  const int haut = HautGrille();
  const int hauteur = (client.bottom() + 1 - haut - 4) / 6;
  return {client.left() + 1 + AColonne * largeur, haut + 3 + ALigne * hauteur, largeur, hauteur};
}

// Uses the same Cellule as the painting, so a click finds the day drawn under it. The result is 0
// outside the grid and on a cell without a day.
int TNvbsSkinMonthCalendar::JourAuPoint(const QPoint& APoint) const {
  if (!rect().adjusted(1, 1, -1, -1).contains(APoint)) return 0;
  for (int ligne = 0; ligne < 6; ++ligne)
    for (int colonne = 0; colonne < 7; ++colonne)
      if (Cellule(ligne, colonne).contains(APoint))
        return TReglesCalendrier::JourDeCellule(Annee(FDate), Mois(FDate), FPremierJour, ligne, colonne);
  return 0;
}

void TNvbsSkinMonthCalendar::paintEvent(QPaintEvent*) {
  // An image without a size is null and cannot be painted on.
  if (width() <= 0 || height() <= 0) return;
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(CouleurQt(FColor));
  QPainter peintre(&image);
  peintre.setFont(font());
  const QRect client = rect().adjusted(1, 1, -1, -1);
  const int largeur = (client.width() - 2) / 7;
  const int hautNoms = HauteurEntete + 1 + 8;
  peintre.setPen(Qt::black);
  for (int colonne = 0; colonne < 7; ++colonne) {
    // The names wrap round: with FPremierJour at 7, column 0 takes name 6 and column 1 name 0.
    const int jour = (FPremierJour - 1 + colonne) % 7;
    peintre.drawText(QRect(client.left() + 1 + colonne * largeur, hautNoms, largeur, HautGrille() - hautNoms),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(NomsJoursCourts[jour]));
  }
  peintre.fillRect(QRect(client.left() + 1, HautGrille(), client.width() - 2, 1), CouleurQt(FCouleur));
  int a = 0, m = 0, j = 0;
  DecoderDate(FDate, a, m, j);
  const int64_t aujourdhui = JourEntier(Maintenant());
  for (int ligne = 0; ligne < 6; ++ligne)
    for (int colonne = 0; colonne < 7; ++colonne) {
      const int jour = TReglesCalendrier::JourDeCellule(a, m, FPremierJour, ligne, colonne);
      if (jour == 0) continue;
      const QRect cellule = Cellule(ligne, colonne);
      const TDateTime date = EncoderDate(a, m, jour);
      const bool interdite = FRegles.EstInterdite(date);
      QFont police = font();
      police.setItalic(interdite);
      peintre.setFont(police);
      // The marks are placed one pixel below the cell's top.
      const QPoint coin(cellule.left(), cellule.top() + 1);
      // Tested before the selected day, so a forbidden day gets the grey italic look even when it
      // is the current date. The mark of today is separate and can join any of the three looks.
      if (interdite) {
        peintre.setPen(CouleurQt(JeuxCouleursSouris().CouleurMoyen1));
      } else if (jour == j) {
        // The closed loop, filled inside.
        QRegion boucle = RegionMarque(MarqueCommune) + RegionMarque({{6, 3, 9, 5}, {9, 2, 11, 3}, {11, 1, 18, 2}});
        // Fills the inside of the loop, from (4, 2) to (28, 12).
        boucle += QRect(4, 2, 24, 10);
        peintre.setClipRegion(boucle.translated(coin));
        // The loop is 30 pixels across and can be wider than its cell, so the filled area goes 2
        // pixels beyond it on each side; the clip gives the shape.
        peintre.fillRect(cellule.adjusted(-2, -2, 2, 2), CouleurQt(clHighlight));
        // Without this the number and the cells that follow would be cut to the loop.
        peintre.setClipping(false);
        peintre.setPen(Qt::white);
      } else {
        peintre.setPen(CouleurQt(FCouleur));
      }
      peintre.drawText(cellule, Qt::AlignCenter, QString::number(jour));
      // Drawn after the number, as strokes only, so the day stays readable inside.
      if (JourEntier(date) == aujourdhui) {
        const QRegion ouverte = RegionMarque(MarqueCommune) + RegionMarque({{6, 3, 8, 5}, {0, 0, 19, 2}});
        for (const QRect& r : ouverte.translated(coin)) peintre.fillRect(r, CouleurQt(FCouleur));
      }
    }
  peintre.end();
  // The temporary painter ends with this statement, which lets the popup's paintEvent open its own
  // on the same widget.
  QPainter(this).drawImage(0, 0, image);
}

void TNvbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton) return;
  const int jour = JourAuPoint(AEvenement->position().toPoint());
  if (jour == 0) return;
  int a = 0, m = 0, j = 0;
  DecoderDate(FDate, a, m, j);
  const TDateTime date = EncoderDate(a, m, jour);
  if (FRegles.EstInterdite(date)) return;
  // OnNumberClick follows even when the clicked day was already the date, unlike OnChange; the
  // date edit relies on this to close its popup.
  SetDate(date);
  if (OnNumberClick) OnNumberClick(this);
}

void TNvbsSkinMonthCalendar::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  // The two inner controls are handed the calendar's skin data directly, so all three share the
  // same one.
  FComboMonth->SetNvSkinData(ASkinData);
  FSpinYear->SetNvSkinData(ASkinData);
  FColor = jeu.CouleurLight;
  FCouleur = jeu.CouleurFoncee;
  FPanel->SetColor(FCouleur);
  update();
}

// --- the popup ---

TNvbsSkinPopupMonthCalendar::TNvbsSkinPopupMonthCalendar(QWidget* AParent)
    : TNvbsSkinMonthCalendar(AParent), TArrondiDelegue(this) {
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  // Showing the popup does not activate its window, and it takes no focus from the edit that
  // opened it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  SetRayonCourbure(8);
  SetCoinsArrondis(CoinsArrondisDefaut);
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetBordure(true);
  SetLargeurBordure(1);
  SetMAJRegion(true);
}

void TNvbsSkinPopupMonthCalendar::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  TNvbsSkinMonthCalendar::InitialiserSkinData(ASkinData);
  // Read after the base class has taken the skin's colours; the border looks the same active or
  // inactive.
  GetCouleurBordure()->SetCouleurActive(CouleurJours());
  GetCouleurBordure()->SetCouleurInactive(CouleurJours());
}

void TNvbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* AEvenement) {
  // The days come first, then the rounded border over them.
  TNvbsSkinMonthCalendar::paintEvent(AEvenement);
  QPainter peintre(this);
  AppliquerArrondis(true, peintre, FRegion, rect(), true);
}

void TNvbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* AEvenement) {
  // The rounded outline depends on the size, so the flag is raised again before the next paint.
  SetMAJRegion(true);
  TNvbsSkinMonthCalendar::resizeEvent(AEvenement);
}

// --- the date edit ---

TNvbsSkinDateEdit::TNvbsSkinDateEdit(QWidget* AParent)
    : TNvbsSkinMaskEdit(AParent), FCalendrier(new TNvbsSkinPopupMonthCalendar(this)) {
  // Digits only, with fixed slashes; the character after the semicolon is the blank shown for a
  // missing digit.
  setInputMask(QStringLiteral("99/99/9999; "));
  resize(width(), 17);
  FTexteAccepte = displayText();
  // The masked text as shown, blanks for what is not typed yet; an edit comes before its change.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (!FRegles.SaisieAcceptee(displayText().toStdString())) {
      // Refused: the text typed so far stays as it was.
      const int position = cursorPosition();
      // setText sends textChanged but not textEdited, so this handler does not call itself.
      setText(FTexteAccepte);
      // One place back, as the refused character had moved the caret forward: 4 becomes 3, and 0
      // stays 0.
      setCursorPosition(std::max(0, position - 1));
      return;
    }
    // An unfinished text gives Date() as 0, so listeners hear only of complete dates.
    if (!FSilence && OnDateChange && Date() != 0) OnDateChange(this);
  });
  // Texts set by code are taken as accepted too, without passing the check above.
  connect(this, &QLineEdit::textChanged, this, [this] { FTexteAccepte = displayText(); });
  FCalendrier->OnNumberClick = [this](QObject*) {
    SetDate(FCalendrier->Date());
    FCalendrier->hide();
  };
}

// 0 stands for no date, be the text empty, unfinished or unreadable.
TDateTime TNvbsSkinDateEdit::Date() const {
  TDateTime date = 0;
  return TryChaineEnDate(text().toStdString(), date) ? date : 0;
}

// The text set here does not send textEdited, so OnDateChange runs once per call, even for the
// same date.
void TNvbsSkinDateEdit::SetDate(TDateTime ADate) {
  setText(QString::fromStdString(DateEnChaineCourte(ADate)));
  FCalendrier->SetDate(ADate);
  if (!FSilence && OnDateChange) OnDateChange(this);
}

// For filling a form: the text and the calendar follow, but OnDateChange stays quiet.
void TNvbsSkinDateEdit::InitDate(TDateTime ADate) {
  FSilence = true;
  SetDate(ADate);
  FSilence = false;
}

// The edit and its calendar hold separate rules, one checking what is typed, the other what is
// shown and clicked; each setter must reach both.
void TNvbsSkinDateEdit::SetMinDate(TDateTime AValue) {
  FRegles.SetDateMin(AValue);
  FCalendrier->SetDateMin(AValue);
}

void TNvbsSkinDateEdit::SetMaxDate(TDateTime AValue) {
  FRegles.SetDateMax(AValue);
  FCalendrier->SetDateMax(AValue);
}

void TNvbsSkinDateEdit::SetJourInterdit(int AJourSemaine, bool AInterdit) {
  FRegles.SetJourInterdit(AJourSemaine, AInterdit);
  FCalendrier->Regles().SetJourInterdit(AJourSemaine, AInterdit);
}

// Passes the edit's list on after each addition, so a date refused when typed is also greyed in
// the calendar.
void TNvbsSkinDateEdit::PartagerListe() { FCalendrier->Regles().SetDateInterdites(FRegles.DateInterdites()); }

void TNvbsSkinDateEdit::AjouterJourInterdit(TDateTime ADate) {
  FRegles.AjouterJourInterdit(ADate);
  PartagerListe();
}

void TNvbsSkinDateEdit::AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin) {
  FRegles.AjouterPeriodeInterdite(ADateDebut, ADateFin);
  PartagerListe();
}

void TNvbsSkinDateEdit::OuvrirCalendrier() {
  // Without a readable date the calendar opens where it was last.
  if (const TDateTime date = Date(); date != 0) FCalendrier->SetDate(date);
  // The popup is a window of its own and needs screen coordinates: here the lower left corner of
  // the edit.
  FCalendrier->move(mapToGlobal(QPoint(0, height())));
  FCalendrier->show();
}

void TNvbsSkinDateEdit::keyPressEvent(QKeyEvent* AEvenement) {
  if (AEvenement->key() == Qt::Key_Down && (AEvenement->modifiers() & Qt::AltModifier)) {
    OuvrirCalendrier();
    return;
  }
  TNvbsSkinMaskEdit::keyPressEvent(AEvenement);
}

}  // namespace nv
