// The keyboard, the type-ahead search and the two editing loops of the list's gestures (gestes_liste.h).
#include <algorithm>

#include <QChar>
#include <QString>

#include "ui/controls/lists/gestes_liste.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/lists/liste_dessinee.h"

namespace nv {

namespace {

// A string list with no columns also counts as null, so one test tells the loops that there is
// nothing to edit cell by cell.
TZyVStringList* ListeAColonnes(TZyVCustomAbstractList& AListe) {
  // varies: the gestures serve every owner-drawn list; only a string list has columns to edit
  auto* liste = dynamic_cast<TZyVStringList*>(&AListe);
  return liste && liste->TotalColCount() > 0 ? liste : nullptr;
}

// The hints are suspended while an editor runs, and given back however it ends.
struct TEditionEnCours {
  // The flag is held by reference, so setting it here is seen at once by `RequeteSelection` and
  // `Appuyer`, which refuse ordinary gestures while an editor runs. A null `AHints` leaves the
  // tooltip alone.
  TEditionEnCours(bool& AEnEdition, TGestesListe* AHints) : EnEdition(AEnEdition), Hints(AHints) {
    EnEdition = true;
    if (Hints) Hints->GererHints(false);
  }
  // Runs on an early exit or an exception too, so the list cannot stay locked in the editing
  // state.
  ~TEditionEnCours() {
    EnEdition = false;
    if (Hints) Hints->GererHints(true);
  }
  // A copy would clear the flag and restore the tooltip at its own end, while the first editor was
  // still open.
  TEditionEnCours(const TEditionEnCours&) = delete;
  TEditionEnCours& operator=(const TEditionEnCours&) = delete;
  bool& EnEdition;
  TGestesListe* Hints;
};

}  // namespace

// `FModeState` picks the table: in creation the offset is a step in the creation order, otherwise
// a step between grid cells.
void TGestesListe::ContinuerEditionParDefaut(TListCoord, TypeToucheDeValidation AToucheFinale,
                                             TListCoord& AOffsetSuivant) const {
  AOffsetSuivant = OffsetContinuationParDefaut(FModeState & AvecCreation, AToucheFinale);
}

// A handler replaces the default rule entirely; the two are not combined.
TListCoord TGestesListe::ContinuerEdition(TZyVStringList* AListe, TListCoord ACellule,
                                          TypeToucheDeValidation AToucheFinale) {
  TListCoord offset;
  if (FListe.SurContinuerEdition)
    FListe.SurContinuerEdition(AListe, ACellule, AToucheFinale, offset);
  else
    ContinuerEditionParDefaut(ACellule, AToucheFinale, offset);
  return offset;
}

// A cell outside the grid is ignored without a sign to the caller. Fixed cells are accepted, which
// the creation loop needs because it edits in a fixed row.
void TGestesListe::DeplacerCourante(TListCoord ACellule, bool AAncre) {
  const TModeleListe& modele = FListe.Modele();
  if (ACellule.X < 0 || ACellule.X >= modele.ColCount() || ACellule.Y < 0 || ACellule.Y >= modele.RowCount()) return;
  FListe.Modele().DeplacerCourante(ACellule.X, ACellule.Y, AAncre);
}

// Grid columns count from 0 and displayed columns from 1, so grid column 0 asks for position 1.
// Negative values are refused before the cast, which would turn -2 + 1 into a huge unsigned
// position.
bool TGestesListe::ColonneEditableAffichee(TZyVStringList& AListe, int32_t AGridCol) const {
  if (AGridCol < 0) return false;
  const TInfoColonne* colonne = AListe.ColonneAffichee(static_cast<uint32_t>(AGridCol + 1));
  return colonne && colonne->EditableAvecProcedureEdition();
}

// ---------------------------------------------------------------------------------------------------
// Keyboard

bool TGestesListe::Touche(int AToucheQt, Qt::KeyboardModifiers AShift) {
  TModeleListe& modele = FListe.Modele();
  const TListZyVDrawInfo info = FListe.DrawInfo();
  // Number of fully visible rows: with top row 1 and last full row 10 the page is 10. It stays at
  // least 1 when no row fits, so that paging still advances.
  const int32_t page = std::max(1, info.LastFullVisibleRow - modele.TopRow() + 1);
  const int32_t derniere = modele.RowCount() - 1;
  TListCoord courante{modele.Col(), modele.Row()};
  TListCoord hautGauche = modele.TopLeft();
  bool bouge = false;
  bool traitee = true;
  const bool avecEdition = modele.Options() & goEditing;
  // With Ctrl, `bouge` stays false: the current cell or the view moves and the selection is left
  // as it is. Up and Down may step past the limits here, since `ApresDeplacement` clamps the
  // result.
  if (AShift & Qt::ControlModifier) {
    switch (AToucheQt) {
      case Qt::Key_PageUp: courante.Y = modele.TopRow(); break;
      case Qt::Key_PageDown: courante.Y = info.LastFullVisibleRow; break;
      case Qt::Key_End: courante = {modele.ColCount() - 1, derniere}; break;
      case Qt::Key_Home: courante = {modele.FixedCols(), modele.FixedRows()}; break;
      case Qt::Key_Up: --hautGauche.Y; break;
      case Qt::Key_Down: ++hautGauche.Y; break;
      default: traitee = false; break;
    }
  } else {
    const bool selection = modele.NombreLignesSelectionnees() > 0;
    // The keys start from the first selected line, which need not be the row of the current cell.
    if (selection) courante.Y = modele.LigneDeNumero(modele.GetLigneSelectionnee(1));
    switch (AToucheQt) {
      case Qt::Key_Escape:
        if (avecEdition && (FModeState & AvecCreation)) NotifierSelection();
        break;
      case Qt::Key_PageUp:
        // With 1 fixed row and a page of 10, row 15 goes to 5, while row 10 or less goes to the
        // first data row, 1.
        courante.Y = courante.Y > modele.FixedRows() + page - 1 ? courante.Y - page : modele.FixedRows();
        bouge = true;
        break;
      case Qt::Key_PageDown:
        // With 31 rows and a page of 10, row 19 goes to 29, while row 20 or more goes to the last
        // row, 30.
        courante.Y = courante.Y < modele.RowCount() - page - 1 ? courante.Y + page : derniere;
        bouge = true;
        break;
      case Qt::Key_End:
        courante.Y = derniere;
        bouge = true;
        break;
      case Qt::Key_Home:
        courante.Y = modele.FixedRows();
        bouge = true;
        break;
      case Qt::Key_Up:
        // On the first data row `bouge` stays false, so nothing is selected again and no handler
        // is told.
        if (courante.Y > modele.FixedRows()) {
          --courante.Y;
          bouge = true;
        }
        break;
      case Qt::Key_Down:
        // With nothing selected the current row is only selected.
        if (courante.Y < derniere) {
          if (selection) ++courante.Y;
          bouge = true;
        }
        break;
      case Qt::Key_Delete:
        if (selection) {
          FSuppressionClavier = true;
          // Permission is asked once, for the first selected line, however many are selected. The
          // column is the first one not fixed because `RequeteSuppression` refuses fixed cells.
          const TListCoord premiere{modele.FixedCols(), modele.LigneDeNumero(modele.GetLigneSelectionnee(1))};
          if (RequeteSuppression(premiere) && FListe.SurSuppression) FListe.SurSuppression(&FListe);
          FSuppressionClavier = false;
        }
        // Leaves without `ApresDeplacement`: the handler may have changed the number of rows, and
        // `derniere` and `courante` date from before it.
        return true;
      case Qt::Key_Left:
      case Qt::Key_Right: return true;
      default: traitee = false; break;
    }
  }
  if (!traitee) return false;
  // Without a data row the clamps of `ApresDeplacement` would have an upper bound below the lower
  // one, which `std::clamp` does not allow.
  if (modele.RowCount() <= modele.FixedRows()) return true;
  // Moving by key ends the type-ahead word, so the next letter starts a new search.
  if (bouge) ViderChaineParseur();
  ApresDeplacement(courante, hautGauche, bouge, !(AShift & Qt::ShiftModifier));
  return true;
}

// Common end of a key and of a search: select, then scroll, then set the current cell. The caller
// must make sure that at least one data row exists.
void TGestesListe::ApresDeplacement(TListCoord ACourante, TListCoord AHautGauche, bool ABouge, bool AAncre) {
  TModeleListe& modele = FListe.Modele();
  const TListZyVDrawInfo info = FListe.DrawInfo();
  const int32_t page = std::max(1, info.LastFullVisibleRow - modele.TopRow() + 1);
  const int32_t derniere = modele.RowCount() - 1;
  if (ABouge) {
    // The selection may be refused; the view and the current cell go on to the target all the
    // same.
    SelectionnerLigne(ACourante);
    // A row that leaves the page becomes the top row.
    if (ACourante.Y < AHautGauche.Y || ACourante.Y > AHautGauche.Y + page - 1) AHautGauche.Y = ACourante.Y;
  }
  const TListCoord max =
      CalculerHautGaucheMax(modele, {modele.ColCount() - modele.RightFixedCols() - 1, derniere}, info);
  // The greatest top-left can lie below the fixed count, so it is raised to it to keep the bounds
  // in order.
  AHautGauche.X = std::clamp(AHautGauche.X, modele.FixedCols(), std::max(max.X, modele.FixedCols()));
  AHautGauche.Y = std::clamp(AHautGauche.Y, modele.FixedRows(), std::max(max.Y, modele.FixedRows()));
  if (!(AHautGauche == modele.TopLeft())) FListe.DeplacerHautGauche(AHautGauche.X, AHautGauche.Y);
  ACourante.X = std::clamp(ACourante.X, modele.FixedCols(), modele.ColCount() - 1);
  ACourante.Y = std::clamp(ACourante.Y, modele.FixedRows(), derniere);
  // Under `goEditing` a change of row alone leaves the current cell in place; a change of column
  // still moves it.
  if (ACourante.X != modele.Col() || (ACourante.Y != modele.Row() && !(modele.Options() & goEditing)))
    DeplacerCourante(ACourante, AAncre);
  FListe.setFocus();
}

bool TGestesListe::Caractere(const std::string& ACaractere) {
  TModeleListe& modele = FListe.Modele();
  // Enter is consumed in editing mode before it can reach the search.
  if (ACaractere == "\r" && (modele.Options() & goEditing)) return true;
  const QString texte = QString::fromStdString(ACaractere);
  if (!FListe.SurParseur || texte.isEmpty()) return false;
  const QChar c = texte.at(0);
  const bool retour = c == QChar(8);
  if (!c.isLetterOrNumber() && !retour && c != QChar(' ')) return false;
  const int64_t maintenant = Horloge();
  // After a long enough pause the typed word starts again. A backspace then finds an empty word
  // and leaves it empty.
  if (maintenant - FDerniereModifChaineParseur > DelaiChaineParseur) FChaineParseur.clear();
  if (retour) {
    // Cut as a `QString`, because one typed letter can take several bytes in the UTF-8 string:
    // removing one byte of "é" would leave a broken character.
    QString chaine = QString::fromStdString(FChaineParseur);
    chaine.chop(1);
    FChaineParseur = chaine.toStdString();
  } else {
    FChaineParseur += ACaractere;
  }
  FDerniereModifChaineParseur = maintenant;
  // The handler gets the whole word typed so far, even empty after a backspace. A negative answer
  // leaves the list where it is but keeps the word.
  const int32_t numero = FListe.SurParseur(&FListe, FChaineParseur);
  if (numero < 0 || modele.RowCount() <= modele.FixedRows()) return true;
  const int32_t row = std::clamp(numero + modele.FixedRows() - 1, modele.FixedRows(), modele.RowCount() - 1);
  const bool selection = modele.NombreLignesSelectionnees() > 0;
  const int32_t actuelle = selection ? modele.LigneDeNumero(modele.GetLigneSelectionnee(1)) : modele.Row();
  // The row already selected is no move; the view and the current cell are still set as by the keys.
  ApresDeplacement({modele.Col(), row}, modele.TopLeft(), row != actuelle || !selection, true);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Editing loops

void TGestesListe::BoucleCreation(TListCoord ACellule) {
  // A refused creation is still reported as an ordinary click.
  if (!RequeteCreation(ACellule)) {
    Cliquer();
    return;
  }
  TModeleListe& modele = FListe.Modele();
  TZyVStringList* liste = ListeAColonnes(FListe);
  // Without columns there is no loop: the list stays in creation mode and `OnClick` is called in
  // that mode.
  if (!liste) {
    FListe.DeselectionnerTout();
    ModeEdition(AvecCreation);
    DeplacerCourante(ACellule, true);
    Cliquer();
    return;
  }
  // The current cell goes back here after each record, since editing moves it into the creation
  // row.
  const TListCoord sauvee{std::clamp(modele.Col(), 0, modele.ColCount() - 1),
                          std::clamp(modele.Row(), 0, modele.RowCount() - 1)};
  ModeEdition(AvecCreation);
  // New records are typed in the last fixed row, just above the data.
  const int32_t rangee = modele.FixedRows() - 1;
  const int32_t nombre = liste->TotalColCount();
  bool continuer = true;
  // Each turn enters one record. The loop ends when an editor clears `continuer`, when no column
  // can be edited or when `SurTerminerCreation` returns false.
  while (continuer) {
    ChangerSelection({});
    int32_t position = 1;
    // Stops a list without editable columns, whose turns would otherwise complete without any
    // input and repeat.
    bool aucuneEditable = true;
    TListCoord cellule = ACellule;
    while (continuer && position >= 1 && position <= nombre) {
      const uint32_t numero = liste->OrdreCreation(static_cast<uint32_t>(position));
      if (numero == 0) break;
      // A column that is skipped counts as ended by Enter, which by default advances one position;
      // an offset of 0 would come back to it forever.
      TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
      // Searches the displayed position of the column; 0 means that it is not displayed, and it is
      // then skipped.
      int32_t affichee = 0;
      for (uint32_t p = 1; liste->ColonneAffichee(p); ++p)
        if (liste->GetNumeroColonneAffichee(p) == static_cast<int32_t>(numero)) affichee = static_cast<int32_t>(p);
      TInfoColonne* colonne = affichee > 0 ? liste->ColonneAffichee(static_cast<uint32_t>(affichee)) : nullptr;
      if (colonne && colonne->EditableAvecProcedureEdition()) {
        aucuneEditable = false;
        cellule = {affichee - 1, rangee};
        DeplacerCourante(cellule, true);
        FListe.ClampInView(cellule);
        FListe.viewport()->update();
        const TEditionEnCours edition(FEnEdition, nullptr);
        // The editor reports through `touche` and `continuer`, which are read as soon as it
        // returns.
        colonne->AppliquerProcedureEdition(cellule.X, cellule.Y, touche, continuer);
      }
      // Only X counts, as a step in the creation order. With 3 columns, Enter on position 3 gives
      // 4 and completes the record; by default another key gives 0 and edits the same column
      // again.
      if (continuer) position += ContinuerEdition(liste, cellule, touche).X;
    }
    if (aucuneEditable) break;
    // An abandoned record is not submitted. Without a handler the record counts as accepted and
    // the next one begins.
    if (continuer) continuer = !FListe.SurTerminerCreation || FListe.SurTerminerCreation(liste);
    // Clamped again because the handlers may have changed the size of the list.
    const TListCoord retour{std::clamp(sauvee.X, 0, modele.ColCount() - 1),
                            std::clamp(sauvee.Y, 0, modele.RowCount() - 1)};
    DeplacerCourante(retour, true);
    FListe.ClampInView(retour);
  }
  // Called once, after the last record and before `ModeDonnees`, so the handler still finds the
  // list in creation mode.
  if (FListe.SurTerminerEdition) FListe.SurTerminerEdition(liste);
  ModeDonnees();
  FListe.viewport()->update();
}

void TGestesListe::BoucleModification(TListCoord ACellule) {
  if (!RequeteModification(ACellule)) {
    DoubleCliquer();
    return;
  }
  if (FListe.SurModification) FListe.SurModification(&FListe);
  TModeleListe& modele = FListe.Modele();
  TZyVStringList* liste = ListeAColonnes(FListe);
  ModeEdition(AvecModification);
  if (!liste) {
    // Without columns the row is selected and the list stays in modification mode while
    // `OnDblClick` runs.
    ChangerSelection({modele.NumeroDeLigne(ACellule.Y)});
    DeplacerCourante(ACellule, true);
    FListe.AfficherLigneSelectionnee();
    NotifierSelection();
    DoubleCliquer();
    return;
  }
  TListCoord cellule = ACellule;
  // A double click on a column that cannot be edited skips the loop, and `SurTerminerEdition` with
  // it.
  bool trouvee = ColonneEditableAffichee(*liste, cellule.X);
  while (trouvee) {
    TInfoColonne* colonne = liste->ColonneAffichee(static_cast<uint32_t>(cellule.X + 1));
    DeplacerCourante(cellule, true);
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    bool continuer = true;
    {
      // The inner block ends the guard before the next cell is chosen, so the handlers called
      // further down run with editing marked as finished and the tooltip restored.
      const TEditionEnCours edition(FEnEdition, this);
      colonne->AppliquerProcedureEdition(cellule.X, cellule.Y, touche, continuer);
    }
    TListCoord suivante = cellule;
    if (continuer) {
      const TListCoord offset = ContinuerEdition(liste, cellule, touche);
      suivante = {cellule.X + offset.X, cellule.Y + offset.Y};
      // Going past the last column or out of the data rows ends the edition. A negative column is
      // caught by the column tests below.
      continuer = suivante.X < modele.ColCount() && EstLigneDeDonnees(suivante.Y);
      // A sideways step jumps over columns that cannot be edited: if only 0 and 3 can, Tab from 0
      // lands on 3. It does not wrap to the next row.
      if (continuer && (offset.X == 1 || offset.X == -1)) {
        while (suivante.X >= 0 && suivante.X < modele.ColCount() && !ColonneEditableAffichee(*liste, suivante.X))
          suivante.X += offset.X;
        continuer = ColonneEditableAffichee(*liste, suivante.X);
      } else if (continuer) {
        continuer = ColonneEditableAffichee(*liste, suivante.X);
      }
    }
    if (continuer) {
      // The selection follows the edited row directly, without asking `RequeteSelection`.
      ChangerSelection({modele.NumeroDeLigne(suivante.Y)});
      DeplacerCourante(suivante, true);
      FListe.AfficherLigneSelectionnee();
      NotifierSelection();
      cellule = suivante;
    } else {
      if (FListe.SurTerminerEdition) FListe.SurTerminerEdition(liste);
      trouvee = false;
    }
  }
  // Back to selection mode before `OnDblClick`, unlike the path of a list without columns.
  ModeDonnees();
  DoubleCliquer();
}

}  // namespace nv
