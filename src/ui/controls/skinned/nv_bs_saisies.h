// The wrappers of the skin engine's entry controls (see nv_bs_controles.h for what all wrappers share):
// the edit (its caret back to the start when it loses the focus, and the French edit menu of
// menu_edition.h as its context menu, a skin popup menu), the masked and password edits, the numeric
// edit, and the combo box with its list (`TNvbsPopupListBox`, white, with a skinned scroll bar).
//
// The numeric edit reads and writes its value with the program's decimal separator ",", whatever the
// machine's locale: a "." typed becomes ","; it keeps digits, the minus sign and (for a floating-point
// value) the separator. Leaving it with a value below MinValue or above MaxValue raises
// OnAutoCorrectionMinMax once, before it brings the value between them (when they differ).
//
// The combo box: with AutoListSize its list is as wide as its widest item plus 20 (its own width when
// it is at least that wide; a scroll bar's more when it holds more items than it shows); the Init
// setters fill and select without a signal; it keeps Enter and Escape (they do not reach the form's
// default and cancel buttons).
//
// Qt widgets (their parent deletes them). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>

#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skins/evenements_controles.h"

namespace nv {

// The program's decimal separator.
inline constexpr char SeparateurDecimalProgramme = ',';

class TNvbsSkinEdit : public TNvbsSkinnable<TSkinEdit> {
 public:
  explicit TNvbsSkinEdit(QWidget* AParent = nullptr);
  // The context menu as it is now (the former one freed), owned by the edit.
  TNvSkinPopupMenu* CreerMenuContextuel();

 protected:
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;

 private:
  QPointer<TNvSkinPopupMenu> FMenu;
};

class TNvbsSkinMaskEdit : public TNvbsSkinnable<TSkinControle<QLineEdit>> {
 public:
  explicit TNvbsSkinMaskEdit(QWidget* AParent = nullptr);
};

class TNvbsSkinPasswordEdit : public TNvbsSkinnable<TSkinControle<QLineEdit>> {
 public:
  explicit TNvbsSkinPasswordEdit(QWidget* AParent = nullptr);
};

enum class TValueType : uint8_t { vtInteger, vtFloat };

class TNvbsSkinNumericEdit : public TNvbsSkinnable<TSkinControle<QLineEdit>> {
 public:
  explicit TNvbsSkinNumericEdit(QWidget* AParent = nullptr);
  TValueType ValueType() const { return FValueType; }
  void SetValueType(TValueType AValue) { FValueType = AValue; }
  double MinValue() const { return FMinValue; }
  void SetMinValue(double AValue) { FMinValue = AValue; }
  double MaxValue() const { return FMaxValue; }
  void SetMaxValue(double AValue) { FMaxValue = AValue; }
  int32_t Decimal() const { return FDecimal; }
  void SetDecimal(int32_t AValue) { FDecimal = AValue; }
  // The value the text holds (0 for a text that is no number).
  double Value() const;
  void SetValue(double AValue);
  // The text read as a number of the value's type; false when it is none.
  bool LireNombre(double& ANombre) const;

  TNotifyEventControle OnAutoCorrectionMinMax;

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;

 private:
  TValueType FValueType = TValueType::vtInteger;
  double FMinValue = 0;
  double FMaxValue = 0;
  int32_t FDecimal = 2;
};

class TNvbsPopupListBox : public QListView {
 public:
  explicit TNvbsPopupListBox(QWidget* AParent = nullptr);
};

class TNvbsSkinComboBox : public TNvbsSkinnable<TSkinControle<QComboBox>, EnumRegionControle::Encoches> {
 public:
  explicit TNvbsSkinComboBox(QWidget* AParent = nullptr);

  bool AutoListSize() const { return FAutoListSize; }
  void SetAutoListSize(bool AValue) { FAutoListSize = AValue; }
  // The widest item in the list's font, plus 20.
  int32_t CalcListWidth() const;
  // The list's width for the next drop-down (0: the combo's own), with AutoListSize.
  void AjusterLargeurListe();
  int32_t LargeurListe() const { return FLargeurListe; }

  // No selection, then no item (the signals run).
  void Clear();
  // The same operations without any signal.
  void InitClear();
  void SetInitAddStrComboBox(const std::string& AItem);
  void SetInitIndex(int32_t AIndex);
  // The item's index, ignoring case; -1 when absent.
  int32_t FindItem(const std::string& AItem) const;
  // FindItem, and the item selected when found (the signals run).
  int32_t SelectItem(const std::string& AItem);

  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;

 private:
  bool FAutoListSize = false;
  int32_t FLargeurListe = 0;
};

}  // namespace nv
