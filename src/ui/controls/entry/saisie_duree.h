// The duration entry: a small numeric edit put exactly over a rectangle of any control, showing a
// duration or a time of day as hours, a separator and two digits (minutes, or hundredths of an hour),
// while the caller waits in a nested event loop until the user validates (Enter, Tab), cancels
// (Escape) or leaves the field. The value passed in and out is a whole number of minutes or of
// hundredths of an hour; the text may be in the other unit.
//
// The key filter is a pure function of the text, the caret and the selection (`FiltrerToucheDuree`
// over `TEtatZyVEdit`, with the field's fixed rules `TReglesSaisieDuree`): it keeps the text in the
// shape [sign] hours, separator, two digits; a separator key moves the caret to the first digit after
// the separator; the two digits are overwritten, a tens of minutes above 5 refused; the hours grow up
// to the number of digits of the bound's text and then roll (the first digit dropped); "-" toggles the
// sign and "+" clears it, both refused when the minimum is not negative; Backspace and Delete never
// remove the separator nor the sign. The widget (`TChampsSaisieDuree`) hands every key to the filter
// and shows its result.
//
// On validation the value is checked against [minimum, maximum] (never when both are equal): a value
// outside ends the entry with esErreur and the message naming the range, shown through the message
// boxes' hook; the caller's variable is then unchanged. The entry shares the in-place entries' state
// (`EtatSaisie`) and exception scope, and `EstSaisieEnCours` reports it.
//
// Module state: `ChampSaisieDureeEnCours()`, at most one duration entry at a time. Ownership: the
// entry function owns its field for the length of the call. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <QRect>

#include "ui/controls/entry/saisies.h"
#include "ui/controls/entry/zyv_edit.h"

namespace nv {

// The greatest maximum an entry takes: a larger one is lowered to it.
inline constexpr int32_t MaximumSaisieDuree = 30000000;
inline constexpr const char* MsgDureeHorsLimites = "La durée doit être comprise entre";
inline constexpr const char* MsgDureeEt = "et";

// What the filter needs of the field.
struct TReglesSaisieDuree {
  bool SaisieEnCentieme = false;  // the text in hours and hundredths, else in hours and minutes
  bool LectureSeule = false;
  bool Obligatoire = false;
  int32_t MinValue = 0;
  uint32_t LongueurDuMin = 1;  // hour digits allowed for a negative value
  uint32_t LongueurDuMax = 2;  // hour digits allowed for a positive value
};

// What a key asks of the entry beside the new text.
enum class TIssueToucheDuree : uint8_t {
  Aucune,   // dropped, or handled by the filter (the text and caret may have changed)
  Edition,  // left to the edit's own handling (copy, paste, cut, a read-only field)
  Valider,  // Enter or Tab on a field that may be validated
  Annuler,  // Escape
};

// The number of hour digits of a bound's text (the sign not counted) and the fields' lengths: the
// minimum's and the maximum's texts in the value's unit.
TReglesSaisieDuree ReglesSaisieDuree(int32_t ADureeMin, int32_t ADureeMax, bool ADureesEnCentiemes,
                                     bool ASaisieEnCentieme);
// One typed character (Backspace as 8, Tab 9, Enter 13, Escape 27, Ctrl+C/V/X as 3, 22, 24).
TIssueToucheDuree FiltrerToucheDuree(TEtatZyVEdit& AEtat, char AKey, const TReglesSaisieDuree& ARegles);
// Backspace (8) or Delete (46) at the caret, the sign kept.
void DeleteCharDuree(TEtatZyVEdit& AEtat, char AKey);
// The selection removed character by character from its end, the caret then at its start.
void DeleteSelectionDuree(TEtatZyVEdit& AEtat);

// The text shown for a value, and the value of a text (EConvertError when it is none).
std::string TexteSaisieDuree(int32_t AValeur, bool AValeurEnCentieme, bool ATexteEnCentieme);
int32_t ValeurSaisieDuree(const std::string& ATexte, bool AValeurEnCentieme, bool ATexteEnCentieme);
// The message naming the allowed range, the bounds in the value's unit written in the text's.
std::string MessageDureeHorsLimites(int32_t AMin, int32_t AMax, bool AValeurEnCentieme, bool ATexteEnCentieme);

class TChampsSaisieDuree : public TZyVEdit {
 public:
  TChampsSaisieDuree(QWidget* AOwner, int32_t ATailleBordure, int32_t ADureeMin, int32_t ADureeMax,
                     bool ADureesEnCentiemes);

  bool FVariableEnCentieme = false;
  bool FSaisieEnCentieme = false;
  bool FSaisieObligatoire = false;
  uint32_t LongueurDuMin() const { return FLongueurDuMin; }
  uint32_t LongueurDuMax() const { return FLongueurDuMax; }

  // Placed over ALoc, one pixel narrower and lower, a 2-pixel left margin, and given the focus; hidden
  // for an empty ALoc.
  void Move(const QRect& ALoc);
  // Asked to leave: cancelled, or validated with AOnValide (cancelled when obligatory and empty).
  void SortirSiPossible(bool AOnValide);
  void DeleteChar(char AKey) override;
  // The range check run when the entry is left by a key: the message and esErreur for a value outside.
  void DoExit();

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;

 private:
  TReglesSaisieDuree Regles() const;
  void TraiterTouche(QKeyEvent* AEvenement);
  void Sortir();
  void SignalerDureeHorsLimites();

  uint32_t FLongueurDuMin = 0;
  uint32_t FLongueurDuMax = 0;
};

// `ChampSaisieDureeEnCours()` and `EstSaisieDureeEnCours()` are declared with the entry state
// (saisies.h).

// A duration entered over ARect of AOwner (its client coordinates); true when validated, AValeur then
// holding the new value in its unit. False at once, nothing shown, when a duration entry runs.
bool SaisieDureeDansRectangle(QWidget& AOwner, const QRect& ARect, bool ASelectionnerTout, bool AValeurEnCentieme,
                              bool ATexteEnCentieme, int32_t ABordure, int32_t AMin, int32_t AMax, int32_t& AValeur);

}  // namespace nv
