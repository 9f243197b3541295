// The owner-drawn list's gestures (`TGestesListe`): how rows are selected with the mouse and the
// keyboard, the type-ahead search, the two in-place editing loops (the creation row, and a row's cells
// one after the other through the column descriptors), dragging rows out to delete them or onto another
// control to move them, the title hints that follow the right button, the context menu over a selected
// row, and the continuation from one cell to the next. Every decision is the list's; the owner answers
// the requests and does the work through the events of `TEvenementsListe`.
//
// A plain state machine driven by the widget: the widget hands it its presses, moves, releases, keys,
// characters, context-menu requests and the drag timer's expiry, and runs itself what the machine
// leaves to it (column sizing and moving). The mode (`ModeState`, a set of the list's options:
// AvecCreation, AvecModification, AvecSuppression, AvecDeplacement) says which gesture runs; the drag
// timer is the widget's (`DemarrerMinuterie`), the type-ahead reads an injectable clock (`Horloge`,
// milliseconds).
//
// Ownership: owned by its list, which it must not outlive. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QPoint>

#include "ui/controls/lists/evenements_liste.h"

class QContextMenuEvent;
class QMouseEvent;

namespace nv {

class TFantome;
class TZyVCustomAbstractList;
class TZyVStringList;

// The default step to the next cell after an editor ended with AToucheFinale: in the creation loop one
// creation position after Enter, none otherwise; in the modification loop by the key's direction.
TListCoord OffsetContinuationParDefaut(bool ACreation, TypeToucheDeValidation AToucheFinale);

// What the widget does after the machine saw a press or a release.
enum class TSuiteGeste : uint8_t {
  Fini,            // handled, nothing more
  LaisserAuWidget  // column sizing, moving, or the platform's own handling
};

class TGestesListe {
 public:
  explicit TGestesListe(TZyVCustomAbstractList& AListe);

  TZyVOptions ModeState() const { return FModeState; }
  bool EnEdition() const { return FEnEdition; }
  bool Dragging() const { return FDragging; }
  bool DraggingPourZyVHint() const { return FDraggingPourZyVHint; }
  bool SuppressionClavier() const { return FSuppressionClavier; }
  // The pointer is over a title with a hint: the list shows its hint cursor.
  bool CurseurHint() const { return FCurseurHint; }
  bool MinuterieActive() const { return FMinuterieActive; }
  const std::string& ChaineParseur() const { return FChaineParseur; }

  // The drag timer of the widget: started for a delay in milliseconds, stopped with -1.
  std::function<void(int32_t ADelai)> DemarrerMinuterie;
  // Milliseconds of a steady clock.
  std::function<int64_t()> Horloge;

  // The widget's events, viewport coordinates and screen positions.
  TSuiteGeste Appuyer(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, QPoint APoint, QPoint APointEcran,
                      bool ADouble);
  TSuiteGeste Deplacer(Qt::KeyboardModifiers AShift, QPoint APoint, QPoint APointEcran);
  TSuiteGeste Relacher(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, QPoint APoint, QPoint APointEcran);
  // True when the key was the list's.
  bool Touche(int AToucheQt, Qt::KeyboardModifiers AShift);
  // A typed character; true when it was swallowed.
  bool Caractere(const std::string& ACaractere);
  // True when the request was handled (shown or refused).
  bool MenuContextuel(bool AClavier, QPoint APoint, QPoint APointEcran);
  // The drag timer fired, or the pointer moved far enough: the ghost is shown when the owner agrees.
  void AfficherFantome();
  // The focus left the list or the pointer left it: a ghost that is shown goes.
  void LibererFantomeSiVisible();

  // Requests: the owner's answer behind the list's own gates.
  bool RequeteSelection(TListCoord ACellule);
  bool RequeteSuppression(TListCoord ACellule);
  bool RequeteDeplacement(TListCoord ACellule);
  bool RequeteModification(TListCoord ACellule);
  bool RequeteCreation(TListCoord ACellule);

  // The selection becomes exactly the row (data rows the owner accepts), then notified.
  void SelectionnerLigne(TListCoord ACellule);
  // The new set stored, every row of the old and the new one repainted.
  void ChangerSelection(const std::vector<uint32_t>& ANouvelles);
  void NotifierSelection();
  void AccederCouleursFantomeParDefaut(TColor& ACouleurFond, TColor& ACouleurForme) const;
  // Hints suspended (ARetablir false) or given back.
  void GererHints(bool ARetablir);
  std::string TexteHint(int32_t ACol, int32_t ARow) const;
  void ViderChaineParseur() { FChaineParseur.clear(); }
  void ContinuerEditionParDefaut(TListCoord ACellule, TypeToucheDeValidation AToucheFinale,
                                 TListCoord& AOffsetSuivant) const;

 private:
  bool EstLigneDeDonnees(int32_t ARow) const;
  bool EstCelluleFixe(TListCoord ACellule) const;
  TListCoord CelluleSous(QPoint APoint) const;
  void SelectionPlage(uint32_t ANumero);
  void Basculer(uint32_t ANumero);
  void ModeDonnees();
  void ModeEdition(TZyVOptions AMode);
  void LancerMinuterie(QPoint APointEcran, TListCoord ACellule, int32_t ADelai);
  void ArreterMinuterie();
  void PlacerFantomeSelonCouleurs(QPoint APointEcran);
  // After a key or a type-ahead look-up: a moved row selected and made the top row when it left the
  // page, the top-left kept within its greatest value, the current cell moved (its anchor on AAncre).
  void ApresDeplacement(TListCoord ACourante, TListCoord AHautGauche, bool ABouge, bool AAncre);
  void DeplacerCourante(TListCoord ACellule, bool AAncre);
  TListCoord ContinuerEdition(TZyVStringList* AListe, TListCoord ACellule, TypeToucheDeValidation AToucheFinale);
  void BoucleCreation(TListCoord ACellule);
  void BoucleModification(TListCoord ACellule);
  bool ColonneEditableAffichee(TZyVStringList& AListe, int32_t AGridCol) const;
  void Cliquer();
  void DoubleCliquer();
  bool TitreAvecHint(TListCoord ACellule) const;
  void PlacerBulleTitre(TFantome& AFantome, TListCoord ACellule);
  // A move with title hints on: the hint cursor over a title with a hint, the bubble following the
  // right button from title to title, hidden elsewhere and freed once the pointer leaves the list.
  void SuivreHintTitre(QPoint APoint, QPoint APointEcran);

  TZyVCustomAbstractList& FListe;
  TZyVOptions FModeState = 0;
  bool FEnEdition = false;
  bool FDragging = false;
  bool FDraggingPourZyVHint = false;
  bool FSuppressionClavier = false;
  bool FHintDesactive = false;
  bool FCurseurHint = false;
  std::string FToolTipSauve;  // the list's hint while suspended
  bool FMinuterieActive = false;
  QPoint FPointInitial;
  TListCoord FCelluleInitiale;
  QPoint FDernierPointEcran;
  std::string FChaineParseur;
  int64_t FDerniereModifChaineParseur = 0;
};

// Type-ahead keys further apart than this start a new text.
inline constexpr int64_t DelaiChaineParseur = 1000;

// The cell last reported to the drag ghost, shared by every list.
TListCoord& DerniereCelluleFantome();

}  // namespace nv
