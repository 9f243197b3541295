// The product's numeric edit (`TZyVEdit`): a one-line box holding a decimal number with a fixed number
// of decimals (0 to 9, 2 at first), shown with the program's decimal separator ","; it keeps that shape
// while the user types, and reports a value outside [MinValue, MaxValue] on leaving (never when both
// bounds are equal). The value is never stored apart: it is read back from the text.
//
// The key filter is a pure function of the text, the caret and the selection (`TEtatZyVEdit`): the
// widget hands it every typed character, Backspace, Delete and each character of a paste, and shows
// its result. Through the keyboard the text never becomes empty and keeps exactly Decimals decimals;
// a digit at the end of a full decimal part is refused, "." and "," move the caret to the first
// decimal. AsString may still set any text; reading the value of a text that is no number raises
// EConvertError.
//
// Ownership: a widget owned by its parent. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <QLineEdit>

#include "ui/controls/skins/evenements_controles.h"

namespace nv {

inline constexpr char CarRetourArriereZyVEdit = 8;
// The Delete key's code, as `DeleteChar` takes it beside Backspace.
inline constexpr char ToucheSupprZyVEdit = 46;

struct TEtatZyVEdit {
  std::string Texte;
  int32_t Caret = 0;  // caret position from 0
  int32_t DebutSelection = 0;
  int32_t LongueurSelection = 0;
  bool operator==(const TEtatZyVEdit&) const = default;
};

// One typed character (Backspace as code 8) through the filter; false when it was dropped.
bool FiltrerCaractereZyVEdit(TEtatZyVEdit& AEtat, char AKey, int32_t ADecimals);
// One character removed at the caret: Backspace (8) the one before, Delete (46) the one after.
void DeleteCharZyVEdit(TEtatZyVEdit& AEtat, char AKey, int32_t ADecimals);
// The selection removed character by character from its end, the caret then at its start.
void DeleteSelectionZyVEdit(TEtatZyVEdit& AEtat, int32_t ADecimals);
// AValeur written with ADecimals decimals after the program's separator.
std::string FormaterZyVEdit(double AValeur, int32_t ADecimals);
// The text as a number (either separator); EConvertError when it is none.
double LireNombreZyVEdit(const std::string& ATexte);

class TZyVEdit : public QLineEdit {
 public:
  explicit TZyVEdit(QWidget* AParent = nullptr);

  Qt::Alignment Alignment() const { return alignment(); }
  void SetAlignment(Qt::Alignment AValue) { setAlignment(AValue); }
  int32_t Decimals() const { return FDecimals; }
  // Clamped to 0..9; a change rebuilds the format and rewrites the text.
  void SetDecimals(int32_t AValue);
  double MinValue() const { return FMinValue; }
  void SetMinValue(double AValue) { FMinValue = AValue; }
  double MaxValue() const { return FMaxValue; }
  void SetMaxValue(double AValue) { FMaxValue = AValue; }
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool AValue) { FAutoSelect = AValue; }
  const std::string& FormatMask() const { return FFormatMask; }

  double Value() const { return AsFloat(); }
  void SetValue(double AValue) { SetAsFloat(AValue); }
  double AsFloat() const;
  void SetAsFloat(double AValue);
  // Truncated toward zero.
  int32_t AsInteger() const;
  void SetAsInteger(int32_t AValue) { SetAsFloat(AValue); }
  // Four decimals, as a currency.
  double AsCurrency() const;
  void SetAsCurrency(double AValue) { SetAsFloat(AValue); }
  std::string AsString() const { return text().toStdString(); }
  void SetAsString(const std::string& AValue) { setText(QString::fromStdString(AValue)); }

  // The clipboard's text typed character by character through the filter, the selection deleted first.
  void Coller();
  // The selection copied to the clipboard, then deleted through the filter's rules.
  void Couper();
  virtual void DeleteChar(char AKey);

  TNotifyEventControle OnInvalidEntry;
  TNotifyEventControle OnEnter;
  TNotifyEventControle OnExit;

 protected:
  bool event(QEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  // The text, caret and selection as the key filters take them, and shown back.
  TEtatZyVEdit Etat() const;
  void Appliquer(const TEtatZyVEdit& AEtat);

 private:
  void UpdateFormat();

  int32_t FDecimals = 2;
  double FMaxValue = 0;
  double FMinValue = 0;
  bool FAutoSelect = true;
  std::string FFormatMask = "0.00";
};

}  // namespace nv
