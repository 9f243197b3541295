/*
 * Turns mouse presses, moves and releases on an owner-drawn list into selections, editing loops,
 * ghost drags and title bubbles. `Appuyer` deals first with any entry in progress, then picks one
 * gesture from the button, modifiers, cell and options; a press that may become a drag only arms a
 * timer. `AfficherFantome` asks permission and starts the drag, `Deplacer` keeps the ghost up to
 * date, and `Relacher` removes it and calls the move or deletion handler. `FModeState` carries the
 * kind of gesture from press to release, so it must be set before the timer starts.
 */
#include "ui/controls/lists/gestes_liste.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <QMenu>
#include <QScrollBar>
#include <QToolTip>

#include "ui/controls/entry/saisies.h"
#include "ui/controls/lists/fantome.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/lists/liste_dessinee.h"

namespace nv {

namespace {

// An ordinary click also arms the deletion drag, so that delay is the longer one: 400 against 10
// for the explicit Ctrl+Alt move.
constexpr int32_t DelaiDeplacement = 10;
constexpr int32_t DelaiSuppression = 400;
// Measured on each axis separately and strictly: a move of (5, 5) is not yet a drag, (6, 0) is.
constexpr int32_t DistanceFantome = 5;
// Spaces rather than nothing, because `Deplacer` stops moving a ghost whose caption is empty.
const char* const TexteFantomeVide = "            ";

// A steady clock does not jump when the system time is changed. Only differences between two
// readings have a meaning.
int64_t HorlogeParDefaut() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The string list the loops edit through, null for another list.
TZyVStringList* ListeDeChaines(TZyVCustomAbstractList& AListe) {
  // varies: the gestures serve every owner-drawn list; only a string list has columns to edit
  return dynamic_cast<TZyVStringList*>(&AListe);
}

// Without a handler the request is granted.
bool Accorde(const TRequeteListeEvent& ARequete, QObject* ASender, TListCoord ACellule) {
  return !ARequete || ARequete(ASender, ACellule);
}

}  // namespace

// One cell shared by all lists, set when a timer starts and compared by `Deplacer` to notice a
// change of cell.
TListCoord& DerniereCelluleFantome() {
  static TListCoord cellule;
  return cellule;
}

// In creation only Enter advances, by one position of the creation order. Otherwise the result is
// a column and row step, as with Tab giving (1, 0) and Enter (0, 1).
TListCoord OffsetContinuationParDefaut(bool ACreation, TypeToucheDeValidation AToucheFinale) {
  using T = TypeToucheDeValidation;
  if (ACreation) return AToucheFinale == T::tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
  switch (AToucheFinale) {
    case T::tvAucune: return {0, 0};
    case T::tvRetour:
    case T::tvFlecheBas:
    case T::tvPageBas: return {0, 1};
    case T::tvTabulationAvant:
    case T::tvFin:
    case T::tvFlecheDroite: return {1, 0};
    case T::tvTabulationArriere:
    case T::tvDebut:
    case T::tvFlecheGauche: return {-1, 0};
    case T::tvFlecheHaut:
    case T::tvPageHaut: return {0, -1};
  }
  // Reached only by a value that is none of the listed keys; the edition then stays on its cell.
  return {0, 0};
}

// The clock can be replaced after construction. The list is held by reference and must outlive
// this object.
TGestesListe::TGestesListe(TZyVCustomAbstractList& AListe) : Horloge(HorlogeParDefaut), FListe(AListe) {}

bool TGestesListe::EstLigneDeDonnees(int32_t ARow) const {
  const TModeleListe& modele = FListe.Modele();
  return ARow >= modele.FixedRows() && ARow < modele.RowCount();
}

// A point outside the cells, (-1, -1), also counts as fixed, so the requests that use this test
// refuse it.
bool TGestesListe::EstCelluleFixe(TListCoord ACellule) const {
  return ACellule.X < FListe.Modele().FixedCols() || ACellule.Y < FListe.Modele().FixedRows();
}

TListCoord TGestesListe::CelluleSous(QPoint APoint) const { return FListe.MouseCoord(APoint.x(), APoint.y()); }

// ---------------------------------------------------------------------------------------------------
// Requests

bool TGestesListe::RequeteSelection(TListCoord ACellule) {
  // A selection asked for during an edition closes the entry and is refused; it is not taken up
  // again afterwards.
  if (FEnEdition) {
    TerminerSaisieEnCours(false);
    return false;
  }
  // The option and the fixed cells are checked first, so the handler is asked only about cells
  // that can be selected.
  if ((FListe.Modele().ZyVOptions() & SansSelection) || EstCelluleFixe(ACellule)) return false;
  return Accorde(FListe.SurRequeteSelection, &FListe, ACellule);
}

bool TGestesListe::RequeteSuppression(TListCoord ACellule) {
  if (!(FListe.Modele().ZyVOptions() & AvecSuppression) || EstCelluleFixe(ACellule)) return false;
  return Accorde(FListe.SurRequeteSuppression, &FListe, ACellule);
}

bool TGestesListe::RequeteDeplacement(TListCoord ACellule) {
  if (!(FListe.Modele().ZyVOptions() & AvecDeplacement) || EstCelluleFixe(ACellule)) return false;
  return Accorde(FListe.SurRequeteDeplacement, &FListe, ACellule);
}

bool TGestesListe::RequeteModification(TListCoord ACellule) {
  // Fixed cells are not tested here; `Appuyer` checks that the row holds data before it starts the
  // loop.
  if (!(FListe.Modele().ZyVOptions() & AvecModification)) return false;
  return Accorde(FListe.SurRequeteModification, &FListe, ACellule);
}

bool TGestesListe::RequeteCreation(TListCoord ACellule) {
  // Only the last fixed row creates: with 2 fixed rows that is row 1, and row 0 remains a title.
  if (!(FListe.Modele().ZyVOptions() & AvecCreation) || ACellule.Y != FListe.Modele().FixedRows() - 1) return false;
  return Accorde(FListe.SurRequeteCreation, &FListe, ACellule);
}

// ---------------------------------------------------------------------------------------------------
// Selection

void TGestesListe::ChangerSelection(const std::vector<uint32_t>& ANouvelles) {
  // Replaces the whole selection and repaints the affected rows, without permission or
  // notification: both are up to the callers. An empty list clears the selection.
  TModeleListe& modele = FListe.Modele();
  std::vector<uint32_t> touchees;
  // The old lines are noted before they are cleared, since they too must be repainted to lose
  // their highlight.
  for (int32_t i = 1; i <= modele.NombreLignesSelectionnees(); ++i)
    touchees.push_back(modele.GetLigneSelectionnee(static_cast<uint32_t>(i)));
  modele.DeselectionnerLignes();
  for (const uint32_t numero : ANouvelles) {
    modele.AjouterSelection(numero);
    touchees.push_back(numero);
  }
  const TListZyVDrawInfo info = FListe.DrawInfo();
  for (const uint32_t numero : touchees) {
    // The rectangle covers the full width with its separator lines. A row scrolled out of view
    // gives an empty one, which repaints nothing.
    const TListRect rect = BoxRect(modele, info, 0, modele.LigneDeNumero(numero), modele.ColCount() - 1,
                                   modele.LigneDeNumero(numero), true);
    FListe.viewport()->update(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top));
  }
}

void TGestesListe::NotifierSelection() {
  if (FListe.SurSelection) FListe.SurSelection(&FListe);
  if (FListe.SurAfficherInfos) FListe.SurAfficherInfos(&FListe);
}

// A row without data or a refusal leaves the old selection in place and notifies no one.
void TGestesListe::SelectionnerLigne(TListCoord ACellule) {
  if (!EstLigneDeDonnees(ACellule.Y) || !RequeteSelection(ACellule)) return;
  ChangerSelection({FListe.Modele().NumeroDeLigne(ACellule.Y)});
  NotifierSelection();
}

void TGestesListe::SelectionPlage(uint32_t ANumero) {
  const TModeleListe& modele = FListe.Modele();
  const int32_t nombre = modele.NombreLignesSelectionnees();
  // Does nothing without a selection to extend from, or on a line already selected.
  if (nombre == 0 || modele.LaLigneEstSelectionnee(ANumero)) return;
  const uint32_t premiere = modele.GetLigneSelectionnee(1);
  const uint32_t derniere = modele.GetLigneSelectionnee(static_cast<uint32_t>(nombre));
  const uint32_t debut = ANumero > derniere ? premiere : ANumero;
  const uint32_t fin = ANumero > derniere ? ANumero : derniere;
  std::vector<uint32_t> plage;
  // Each line is asked about separately, so refused ones leave gaps in the range.
  for (uint32_t numero = debut; numero <= fin; ++numero)
    if (RequeteSelection({modele.Col(), modele.LigneDeNumero(numero)})) plage.push_back(numero);
  ChangerSelection(plage);
  NotifierSelection();
}

// Adds or removes one line and keeps the others. Removing needs no permission, and the handlers
// are notified even when an addition was refused.
void TGestesListe::Basculer(uint32_t ANumero) {
  ModeDonnees();
  const TModeleListe& modele = FListe.Modele();
  std::vector<uint32_t> copie;
  // Works on a copy because `ChangerSelection` empties the model's selection before filling it
  // again.
  for (int32_t i = 1; i <= modele.NombreLignesSelectionnees(); ++i)
    copie.push_back(modele.GetLigneSelectionnee(static_cast<uint32_t>(i)));
  const auto trouve = std::find(copie.begin(), copie.end(), ANumero);
  if (trouve != copie.end())
    copie.erase(trouve);
  else if (RequeteSelection({modele.Col(), modele.LigneDeNumero(ANumero)}))
    copie.push_back(ANumero);
  ChangerSelection(copie);
  NotifierSelection();
}

// Range selection and editing exclude each other, so the two options are switched together. This
// also forgets the current gesture, so `FModeState` has to be set after this call.
void TGestesListe::ModeDonnees() {
  FModeState = 0;
  TModeleListe& modele = FListe.Modele();
  modele.SetOptions(static_cast<TListOptions>((modele.Options() & ~goEditing) | goRangeSelect));
}

// The mode given here later decides which continuation rule applies between edited cells.
void TGestesListe::ModeEdition(TZyVOptions AMode) {
  FModeState = AMode;
  TModeleListe& modele = FListe.Modele();
  modele.SetOptions(static_cast<TListOptions>((modele.Options() & ~goRangeSelect) | goEditing));
}

// ---------------------------------------------------------------------------------------------------
// Ghost and hints

void TGestesListe::AccederCouleursFantomeParDefaut(TColor& ACouleurFond, TColor& ACouleurForme) const {
  ACouleurForme = 0x00FFFFFF;
  // The background tells the user where the pointer is: one colour inside the list, another
  // outside. Outside, deletion has its own colour, because releasing there deletes.
  const QPoint client = FListe.viewport()->mapFromGlobal(FDernierPointEcran);
  if (FListe.viewport()->rect().contains(client))
    ACouleurFond = 0x00800000;
  else
    ACouleurFond = FModeState == AvecSuppression ? 0x000000FF : 0x00008000;
}

void TGestesListe::GererHints(bool ARetablir) {
  // The flag makes repeated calls harmless: a second suspension would otherwise save the emptied
  // tooltip and lose the real one.
  if (!ARetablir && !FHintDesactive) {
    FHintDesactive = true;
    FToolTipSauve = FListe.toolTip().toStdString();
    FListe.setToolTip(QString());
    QToolTip::hideText();
  } else if (ARetablir && FHintDesactive) {
    FHintDesactive = false;
    FListe.setToolTip(QString::fromStdString(FToolTipSauve));
  }
}

// The list's own handler comes first; the hint of the column title is used only when that handler
// is absent or returns nothing.
std::string TGestesListe::TexteHint(int32_t ACol, int32_t ARow) const {
  std::string texte = FListe.OnZyVHint ? FListe.OnZyVHint(&FListe, ACol, ARow) : std::string();
  if (texte.empty())
    if (const TZyVStringList* liste = ListeDeChaines(FListe)) {
      const uint32_t position = static_cast<uint32_t>(ACol + 1);
      if (liste->LaColonneAUnHint(position))
        if (const TInfoColonne* colonne = liste->ColonneAffichee(position)) texte = colonne->HintCelluleTitre();
    }
  return texte;
}

bool TGestesListe::TitreAvecHint(TListCoord ACellule) const {
  const TModeleListe& modele = FListe.Modele();
  // The creation row is not a title, yet row 0 always counts as one. With 2 fixed rows and
  // creation only row 0 qualifies; with 1 the limit is 0 and row 0 is still accepted.
  const int32_t limite = (modele.ZyVOptions() & AvecCreation) ? modele.FixedRows() - 1 : modele.FixedRows();
  if (ACellule.X < 0 || !(ACellule.Y == 0 || (ACellule.Y >= 0 && ACellule.Y < limite))) return false;
  return !TexteHint(ACellule.X, ACellule.Y).empty();
}

// Keeps the place of the press, because the pointer may have moved by the time the ghost appears.
// Recording the cell here avoids reloading the caption while the pointer stays on it.
void TGestesListe::LancerMinuterie(QPoint APointEcran, TListCoord ACellule, int32_t ADelai) {
  FPointInitial = APointEcran;
  FCelluleInitiale = ACellule;
  DerniereCelluleFantome() = ACellule;
  FMinuterieActive = true;
  if (DemarrerMinuterie) DemarrerMinuterie(ADelai);
}

void TGestesListe::ArreterMinuterie() {
  // A stop is sent only for a timer that was started; -1 is the value that asks for it.
  if (!FMinuterieActive) return;
  FMinuterieActive = false;
  if (DemarrerMinuterie) DemarrerMinuterie(-1);
}

void TGestesListe::PlacerFantomeSelonCouleurs(QPoint APointEcran) {
  TFantome* fantome = Fantome();
  if (!fantome) return;
  // Set to 0 in case the handler leaves one of the colours untouched.
  TColor fond = 0, forme = 0;
  if (FListe.SurAccederCouleursFantome)
    FListe.SurAccederCouleursFantome(&FListe, fond, forme);
  else
    AccederCouleursFantomeParDefaut(fond, forme);
  fantome->SetColor(fond);
  fantome->SetCouleurTexte(forme);
  fantome->PlacerFantome(APointEcran, false);
}

void TGestesListe::AfficherFantome() {
  // The drag can start from a movement before the delay is over, so the timer is stopped to keep
  // it from starting a second one.
  ArreterMinuterie();
  // Permission is asked when the drag begins and not at the press, for the cell that was pressed.
  // A refusal leaves no ghost and no drag.
  const bool accorde = (FModeState == AvecSuppression && RequeteSuppression(FCelluleInitiale)) ||
                       (FModeState == AvecDeplacement && RequeteDeplacement(FCelluleInitiale));
  if (!accorde) return;
  GererHints(false);
  FDragging = true;
  TFantome* fantome = CreerFantomeListe(FListe, FModeState == AvecSuppression);
  std::string texte = FListe.SurAccederInfoFantome
                          ? FListe.SurAccederInfoFantome(&FListe, FCelluleInitiale.X, FCelluleInitiale.Y)
                          : std::string();
  fantome->SetCaption(texte.empty() ? TexteFantomeVide : texte);
  fantome->raise();
  // In this mode the caption follows the cell under the pointer and the ghost is coloured from its
  // position in the list. Otherwise the ghost itself follows the pointer.
  if (FListe.ShowZyvLigne && FListe.SurAccederInfoFantome) {
    fantome->PlacerFantome(FPointInitial, false);
    const QPoint client = FListe.mapFromGlobal(FDernierPointEcran);
    ColorerFantomeSelonPosition(FDernierPointEcran, client, FListe.width(), FListe.height());
  } else {
    PlacerFantomeSelonCouleurs(FPointInitial);
  }
  fantome->show();
}

void TGestesListe::LibererFantomeSiVisible() {
  if (Fantome() && Fantome()->isVisible()) {
    LibererFantome();
    GererHints(true);
  }
  // Cleared even without a visible ghost, so that left presses are accepted again.
  FDraggingPourZyVHint = false;
}

// ---------------------------------------------------------------------------------------------------
// Mouse

void TGestesListe::Cliquer() {
  if (FListe.OnClick) FListe.OnClick(&FListe);
}

void TGestesListe::DoubleCliquer() {
  if (FListe.OnDblClick) FListe.OnDblClick(&FListe);
}

TSuiteGeste TGestesListe::Appuyer(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, QPoint APoint,
                                  QPoint APointEcran, bool ADouble) {
  FDernierPointEcran = APointEcran;
  // A press while an entry field is open only asks the field to close. It is consumed, so the same
  // click does not also change the selection.
  if (TChampsSaisieSimple* champ = ChampSaisieSimpleEnCours()) {
    champ->SortirSiPossible(true);
    return TSuiteGeste::Fini;
  }
  if (TChampsSaisieNumerique* champ = ChampSaisieNumeriqueEnCours()) {
    champ->SortirSiPossible(true);
    return TSuiteGeste::Fini;
  }
  if (EstSaisieEnCours() || FEnEdition) {
    FListe.setFocus();
    return TSuiteGeste::Fini;
  }
  // The left button is ignored while the right one holds a title bubble.
  if (AButton == Qt::LeftButton && FDraggingPourZyVHint) return TSuiteGeste::Fini;
  ViderChaineParseur();
  FListe.setFocus();
  const TModeleListe& modele = FListe.Modele();
  const TListCoord cellule = CelluleSous(APoint);
  if (AButton == Qt::RightButton) {
    if (!FListe.ShowZyVHint || !ListeDeChaines(FListe) || !TitreAvecHint(cellule)) return TSuiteGeste::Fini;
    GererHints(false);
    TFantome* fantome = CreerFantomeBulle(FListe, true);
    fantome->SetCaption(TexteHint(cellule.X, cellule.Y));
    if (!fantome->Caption().empty()) {
      fantome->raise();
      PlacerBulleTitre(*fantome, cellule);
      // With the mouse grabbed, moves and the release still arrive when the pointer leaves the
      // viewport. Each way of ending the bubble has to release it.
      FListe.viewport()->grabMouse();
      fantome->show();
      FDraggingPourZyVHint = true;
    }
    return TSuiteGeste::Fini;
  }
  if (AButton != Qt::LeftButton) return TSuiteGeste::LaisserAuWidget;
  const TListZyVDrawInfo info = FListe.DrawInfo();
  // Tested before the cell, because the grab zone of a column edge overlaps cells that would
  // otherwise take the press.
  if (CalculerEtatRedimensionnement(modele, info, APoint.x(), APoint.y()).Actif) return TSuiteGeste::LaisserAuWidget;
  if (cellule.X < 0 || cellule.Y < 0 || APoint.y() > info.ListBoundaryY) return TSuiteGeste::Fini;
  const bool modifieurs = AShift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // With a modifier held, a double click is treated as a selection press instead.
  if ((modele.ZyVOptions() & AvecModification) && FListe.Editable && ADouble && !modifieurs &&
      EstLigneDeDonnees(cellule.Y)) {
    // A line already selected is left alone, which keeps a multiple selection until the edition
    // changes it.
    if (!modele.LaLigneEstSelectionnee(modele.NumeroDeLigne(cellule.Y))) SelectionnerLigne(cellule);
    BoucleModification(cellule);
    return TSuiteGeste::Fini;
  }
  // Fixed cells never reach the selection: the creation row starts its loop and the others are
  // left to the widget.
  if (EstCelluleFixe(cellule)) {
    if ((modele.ZyVOptions() & AvecCreation) && FListe.Editable && cellule.Y == modele.FixedRows() - 1) {
      BoucleCreation(cellule);
      return TSuiteGeste::Fini;
    }
    return TSuiteGeste::LaisserAuWidget;
  }
  // Clears the mode left by an earlier gesture before the branches below set a new one.
  ModeDonnees();
  const uint32_t numero = modele.NumeroDeLigne(cellule.Y);
  const bool ctrl = AShift & Qt::ControlModifier;
  // Must come before the test of Ctrl alone, which would toggle the line. If moving is not
  // allowed, the press changes nothing but still counts as a click.
  if (ctrl && (AShift & Qt::AltModifier)) {
    if (modele.ZyVOptions() & AvecDeplacement) {
      FModeState = AvecDeplacement;
      LancerMinuterie(APointEcran, cellule, DelaiDeplacement);
    }
  } else if ((AShift & Qt::ShiftModifier) && (modele.ZyVOptions() & AvecMultiSelec)) {
    // Shift comes before Ctrl, so Ctrl+Shift extends the range.
    SelectionPlage(numero);
  } else if ((ctrl || (modele.ZyVOptions() & AvecToggle)) &&
             ((modele.ZyVOptions() & AvecMultiSelec) || modele.LaLigneEstSelectionnee(numero))) {
    Basculer(numero);
  } else {
    SelectionnerLigne(cellule);
    if (FListe.Editable && (modele.ZyVOptions() & AvecSuppression)) {
      // Set after the selection. The press remains a plain click unless the delay or a movement
      // turns it into a drag.
      FModeState = AvecSuppression;
      LancerMinuterie(APointEcran, cellule, DelaiSuppression);
    }
  }
  Cliquer();
  return TSuiteGeste::Fini;
}

TSuiteGeste TGestesListe::Deplacer(Qt::KeyboardModifiers, QPoint APoint, QPoint APointEcran) {
  FDernierPointEcran = APointEcran;
  if (FDragging) {
    TFantome* fantome = Fantome();
    if (!fantome) return TSuiteGeste::Fini;
    if (FListe.ShowZyvLigne && FListe.SurAccederInfoFantome) {
      const TListCoord cellule = CelluleSous(APoint);
      // The caption is asked for only when the cell changes, not at each mouse move.
      if (!(cellule == DerniereCelluleFantome())) {
        DerniereCelluleFantome() = cellule;
        fantome->hide();
        const std::string texte = FListe.SurAccederInfoFantome(&FListe, cellule.X, cellule.Y);
        fantome->SetCaption(texte.empty() ? TexteFantomeVide : texte);
        fantome->show();
      }
      ColorerFantomeSelonPosition(APointEcran, FListe.mapFromGlobal(APointEcran), FListe.width(), FListe.height());
    } else if (!fantome->Caption().empty()) {
      PlacerFantomeSelonCouleurs(APointEcran);
    }
    return TSuiteGeste::Fini;
  }
  // A clear movement shows the ghost at once, without waiting for the end of the delay.
  if (FMinuterieActive && (std::abs(APointEcran.x() - FPointInitial.x()) > DistanceFantome ||
                           std::abs(APointEcran.y() - FPointInitial.y()) > DistanceFantome)) {
    AfficherFantome();
    return TSuiteGeste::Fini;
  }
  // Titles are followed only while the widget is in its normal state, so that a gesture of its own
  // keeps its cursor.
  if (FListe.ListState() == TListState::gsNormal) SuivreHintTitre(APoint, APointEcran);
  return TSuiteGeste::LaisserAuWidget;
}

void TGestesListe::PlacerBulleTitre(TFantome& AFantome, TListCoord ACellule) {
  const TModeleListe& modele = FListe.Modele();
  QPoint point;
  if (FListe.EstNvSkinListe()) {
    // Above the cell, the bubble's bottom centre at the middle of its top edge.
    const TListRect rect = FListe.CellRect(ACellule.X, ACellule.Y);
    // A cell from 100 to 200 with its top at 40 and a bubble 20 high give the point (150, 20).
    point = QPoint((rect.Left + rect.Right) / 2, rect.Top - AFantome.height());
  } else {
    // At the top-left corner of the cell below, or of the cell itself in a list too short for it.
    const bool courte = FListe.viewport()->height() < (modele.FixedRows() + 1) * modele.DefaultRowHeight();
    const TListRect rect = FListe.CellRect(ACellule.X, courte ? ACellule.Y : ACellule.Y + 1);
    point = QPoint(rect.Left, rect.Top);
  }
  AFantome.PlacerFantome(FListe.viewport()->mapToGlobal(point), true);
}

void TGestesListe::SuivreHintTitre(QPoint APoint, QPoint APointEcran) {
  TZyVStringList* liste = ListeDeChaines(FListe);
  if (!FListe.ShowZyVHint || !liste) return;
  const TListCoord cellule = CelluleSous(APoint);
  if (TitreAvecHint(cellule)) {
    // The cursor is saved only on entering the titles; at the next move the hint cursor itself
    // would be saved as the normal one.
    if (!FCurseurHint) liste->SetNormalCursor(FListe.viewport()->cursor());
    FCurseurHint = true;
    FListe.viewport()->setCursor(liste->HintCursor());
    TFantome* fantome = Fantome();
    const std::string texte = TexteHint(cellule.X, cellule.Y);
    // The bubble is redrawn only when its text differs. One hidden between titles has an empty
    // caption, so it comes back here.
    if (FDraggingPourZyVHint && fantome && fantome->Caption() != texte) {
      // The bubble follows the pointer from title to title.
      fantome->SetCaption(texte);
      PlacerBulleTitre(*fantome, cellule);
      fantome->raise();
      // Grabbed again because leaving the titles released the mouse.
      FListe.viewport()->grabMouse();
      fantome->show();
      fantome->update();
    }
    return;
  }
  if (FCurseurHint) FListe.viewport()->setCursor(liste->NormalCursor());
  FCurseurHint = false;
  if (!FDraggingPourZyVHint) return;
  if (TFantome* fantome = Fantome()) {
    // Emptied so that the comparison above sees a difference when the pointer returns, even to the
    // same title.
    fantome->SetCaption(std::string());
    fantome->hide();
  }
  FListe.viewport()->releaseMouse();
  // Inside the list the gesture stays alive and the bubble may return on another title. Outside,
  // it ends here without waiting for the button to be released.
  if (!FListe.rect().contains(FListe.mapFromGlobal(APointEcran))) {
    LibererFantome();
    GererHints(true);
    FDraggingPourZyVHint = false;
  }
}

TSuiteGeste TGestesListe::Relacher(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, QPoint APoint,
                                   QPoint APointEcran) {
  FDernierPointEcran = APointEcran;
  // Stopped before anything else, so a short click never shows a ghost.
  ArreterMinuterie();
  if (AButton == Qt::RightButton && FDraggingPourZyVHint) {
    FListe.viewport()->releaseMouse();
    LibererFantome();
    GererHints(true);
    FDraggingPourZyVHint = false;
    return TSuiteGeste::Fini;
  }
  if (FDragging) {
    // Cleared before the handlers run, so a mouse move arriving meanwhile is not taken for part of
    // the drag.
    FDragging = false;
    LibererFantome();
    GererHints(true);
    // A move reports the client point of the drop and leaves its interpretation to the handler. A
    // deletion takes place only when the button is released outside the list; releasing inside
    // cancels it.
    if (FModeState != AvecSuppression) {
      if (FListe.SurDeplacement) FListe.SurDeplacement(&FListe, AButton, AShift, APoint.x(), APoint.y());
    } else if (!FListe.rect().contains(FListe.mapFromGlobal(APointEcran))) {
      if (FListe.SurSuppression) FListe.SurSuppression(&FListe);
    }
    // Forgotten only now, because the choice between move and deletion depends on it.
    FModeState = 0;
  }
  return TSuiteGeste::LaisserAuWidget;
}

bool TGestesListe::MenuContextuel(bool AClavier, QPoint APoint, QPoint APointEcran) {
  // The key gives no row: the list shows nothing and leaves the request to its parent.
  if (AClavier) return false;
  const TModeleListe& modele = FListe.Modele();
  const TListCoord cellule = CelluleSous(APoint);
  // The menu belongs to selected lines. Elsewhere the request is consumed, so the parent does not
  // show its own menu.
  if (!EstLigneDeDonnees(cellule.Y) || cellule.X < 0 || !modele.LaLigneEstSelectionnee(modele.NumeroDeLigne(cellule.Y)))
    return true;
  // Without a menu of its own, the list leaves the request to its parent.
  if (!FListe.PopupMenu) return false;
  FListe.PopupMenu->popup(APointEcran);
  return true;
}

}  // namespace nv
