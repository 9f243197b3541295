#include "ui/controls/entry/zyv_edit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "core/date_heure.h"
#include "ui/controls/skinned/nv_bs_saisies.h"

namespace nv {

namespace {

int32_t LongueurZyvEdit(const TEtatZyVEdit& AEtat) { return static_cast<int32_t>(AEtat.Texte.size()); }

void PlacerZyvEdit(TEtatZyVEdit& AEtat, int32_t ACaret) {
  AEtat.Caret = ACaret;
  AEtat.DebutSelection = ACaret;
  AEtat.LongueurSelection = 0;
}

// The character replaces the selection, the caret after it.
void Taper(TEtatZyVEdit& AEtat, char AKey) {
  AEtat.Texte.replace(static_cast<size_t>(AEtat.DebutSelection), static_cast<size_t>(AEtat.LongueurSelection), 1, AKey);
  PlacerZyvEdit(AEtat, AEtat.DebutSelection + 1);
}

void Selectionner(TEtatZyVEdit& AEtat, int32_t ADebut, int32_t ALongueur) {
  AEtat.DebutSelection = ADebut;
  AEtat.LongueurSelection = std::min(ALongueur, LongueurZyvEdit(AEtat) - ADebut);
  AEtat.Caret = ADebut + AEtat.LongueurSelection;
}

bool EstSeparateurZyvEdit(char AKey) { return AKey == '.' || AKey == ','; }

}  // namespace

void DeleteCharZyVEdit(TEtatZyVEdit& AEtat, char AKey, int32_t ADecimals) {
  const int32_t len = LongueurZyvEdit(AEtat);
  const int32_t p = AEtat.Caret + (AKey == ToucheSupprZyVEdit ? 1 : 0);
  if (p == 0 || p == len + 1) return;
  std::string& texte = AEtat.Texte;
  const auto retirer = [&] { texte.erase(static_cast<size_t>(p - 1), 1); };
  if (ADecimals == 0) {
    if (p == 1 && len == 1) {
      texte = "0";
      PlacerZyvEdit(AEtat, 1);
    } else {
      retirer();
      PlacerZyvEdit(AEtat, p - 1);
    }
    return;
  }
  if (p > len - ADecimals) {
    retirer();
    texte += '0';
    PlacerZyvEdit(AEtat, p - 1);
  } else if (p == len - ADecimals) {
    PlacerZyvEdit(AEtat, AKey == ToucheSupprZyVEdit ? len - ADecimals : len - ADecimals - 1);
  } else if (p == 1 && len - ADecimals - 1 == 1) {
    texte[0] = '0';
    PlacerZyvEdit(AEtat, 1);
  } else {
    retirer();
    PlacerZyvEdit(AEtat, p - 1);
  }
}

void DeleteSelectionZyVEdit(TEtatZyVEdit& AEtat, int32_t ADecimals) {
  const int32_t debut = AEtat.DebutSelection;
  const int32_t nombre = AEtat.LongueurSelection;
  PlacerZyvEdit(AEtat, debut + nombre);
  for (int32_t i = 0; i < nombre; ++i) DeleteCharZyVEdit(AEtat, CarRetourArriereZyVEdit, ADecimals);
  PlacerZyvEdit(AEtat, debut);
}

bool FiltrerCaractereZyVEdit(TEtatZyVEdit& AEtat, char AKey, int32_t ADecimals) {
  if (EstSeparateurZyvEdit(AKey))
    PlacerZyvEdit(AEtat, AEtat.DebutSelection);
  else if (AEtat.LongueurSelection > 0) {
    // Backspace over a selection removes the selection only.
    DeleteSelectionZyVEdit(AEtat, ADecimals);
    if (AKey == CarRetourArriereZyVEdit) return true;
  }
  const bool chiffre = AKey >= '0' && AKey <= '9';
  if (!chiffre && !EstSeparateurZyvEdit(AKey) && AKey != CarRetourArriereZyVEdit) return false;
  if (EstSeparateurZyvEdit(AKey) && ADecimals == 0) return false;
  const int32_t len = LongueurZyvEdit(AEtat);
  const int32_t caret = AEtat.Caret;
  if (caret == len && ADecimals > 0 && chiffre) return false;
  if (EstSeparateurZyvEdit(AKey)) {
    PlacerZyvEdit(AEtat, len - ADecimals);
    return false;
  }
  if (AKey == CarRetourArriereZyVEdit) {
    DeleteCharZyVEdit(AEtat, CarRetourArriereZyVEdit, ADecimals);
    return true;
  }
  if ((caret == 0 || caret == 1) && !AEtat.Texte.empty() && AEtat.Texte[0] == '0')
    Selectionner(AEtat, 0, 1);
  else if (ADecimals > 0 && caret != len - ADecimals - 1)
    // In the decimals or inside the integer part the digit overwrites the next character; directly
    // before the separator it is inserted.
    Selectionner(AEtat, caret, 1);
  Taper(AEtat, AKey);
  return true;
}

std::string FormaterZyVEdit(double AValeur, int32_t ADecimals) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*f", ADecimals, AValeur);
  std::string texte = tampon;
  std::replace(texte.begin(), texte.end(), '.', SeparateurDecimalProgramme);
  return texte;
}

double LireNombreZyVEdit(const std::string& ATexte) {
  std::string texte = ATexte;
  std::replace(texte.begin(), texte.end(), SeparateurDecimalProgramme, '.');
  const size_t debut = texte.find_first_not_of(' ');
  const size_t fin = texte.find_last_not_of(' ');
  double valeur = 0;
  if (debut != std::string::npos) {
    const char* premier = texte.data() + debut;
    const char* dernier = texte.data() + fin + 1;
    if (*premier == '+') ++premier;
    const auto [ptr, ec] = std::from_chars(premier, dernier, valeur);
    if (ec == std::errc() && ptr == dernier && std::isfinite(valeur)) return valeur;
  }
  throw EConvertError("'" + ATexte + "' is not a valid floating point value");
}

// ---------------------------------------------------------------------------------------------------
// TZyVEdit

TZyVEdit::TZyVEdit(QWidget* AParent) : QLineEdit(AParent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  resize(73, height());
  setText(QString::fromStdString(FormaterZyVEdit(0, FDecimals)));
}

void TZyVEdit::SetDecimals(int32_t AValue) {
  const int32_t valeur = std::clamp(AValue, 0, 9);
  if (valeur == FDecimals) return;
  FDecimals = valeur;
  UpdateFormat();
}

void TZyVEdit::UpdateFormat() {
  const double valeur = AsFloat();
  FFormatMask = FDecimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(FDecimals), '0');
  SetAsFloat(valeur);
}

double TZyVEdit::AsFloat() const { return LireNombreZyVEdit(AsString()); }

void TZyVEdit::SetAsFloat(double AValue) { setText(QString::fromStdString(FormaterZyVEdit(AValue, FDecimals))); }

int32_t TZyVEdit::AsInteger() const { return static_cast<int32_t>(std::trunc(AsFloat())); }

double TZyVEdit::AsCurrency() const { return std::round(AsFloat() * 10000) / 10000; }

TEtatZyVEdit TZyVEdit::Etat() const {
  TEtatZyVEdit etat;
  etat.Texte = AsString();
  etat.Caret = cursorPosition();
  if (hasSelectedText()) {
    etat.DebutSelection = selectionStart();
    etat.LongueurSelection = static_cast<int32_t>(selectedText().size());
  } else
    etat.DebutSelection = etat.Caret;
  return etat;
}

void TZyVEdit::Appliquer(const TEtatZyVEdit& AEtat) {
  if (AEtat.Texte != AsString()) setText(QString::fromStdString(AEtat.Texte));
  if (AEtat.LongueurSelection > 0)
    setSelection(AEtat.DebutSelection, AEtat.LongueurSelection);
  else
    setCursorPosition(AEtat.Caret);
}

void TZyVEdit::DeleteChar(char AKey) {
  TEtatZyVEdit etat = Etat();
  DeleteCharZyVEdit(etat, AKey, FDecimals);
  Appliquer(etat);
}

void TZyVEdit::Coller() {
  if (isReadOnly()) return;
  TEtatZyVEdit etat = Etat();
  DeleteSelectionZyVEdit(etat, FDecimals);
  for (char c : QApplication::clipboard()->text().toStdString()) FiltrerCaractereZyVEdit(etat, c, FDecimals);
  Appliquer(etat);
}

void TZyVEdit::Couper() {
  if (isReadOnly() || !hasSelectedText()) return;
  QApplication::clipboard()->setText(selectedText());
  TEtatZyVEdit etat = Etat();
  DeleteSelectionZyVEdit(etat, FDecimals);
  Appliquer(etat);
}

bool TZyVEdit::event(QEvent* AEvenement) {
  // Tab stays with the control (its key handling sees it, the filter refuses it): no focus change.
  if (AEvenement->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(AEvenement);
    if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
      keyPressEvent(touche);
      return true;
    }
  }
  return QLineEdit::event(AEvenement);
}

void TZyVEdit::keyPressEvent(QKeyEvent* AEvenement) {
  if (AEvenement->matches(QKeySequence::Paste)) {
    Coller();
    return;
  }
  if (AEvenement->matches(QKeySequence::Cut)) {
    Couper();
    return;
  }
  if (isReadOnly() || AEvenement->matches(QKeySequence::Copy)) {
    QLineEdit::keyPressEvent(AEvenement);
    return;
  }
  if (AEvenement->key() == Qt::Key_Delete) {
    TEtatZyVEdit etat = Etat();
    if (etat.LongueurSelection > 0)
      DeleteSelectionZyVEdit(etat, FDecimals);
    else
      DeleteCharZyVEdit(etat, ToucheSupprZyVEdit, FDecimals);
    Appliquer(etat);
    return;
  }
  char caractere = 0;
  if (AEvenement->key() == Qt::Key_Backspace)
    caractere = CarRetourArriereZyVEdit;
  else if (AEvenement->text().size() == 1 && AEvenement->text()[0].unicode() < 0x80 &&
           !(AEvenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    caractere = static_cast<char>(AEvenement->text()[0].unicode());
  if (caractere == 0 || caractere == '\t') {
    // Keys without a character (arrows, Home, End...) move the caret as usual.
    if (AEvenement->text().isEmpty() && AEvenement->key() != Qt::Key_Tab && AEvenement->key() != Qt::Key_Backtab)
      QLineEdit::keyPressEvent(AEvenement);
    return;
  }
  TEtatZyVEdit etat = Etat();
  FiltrerCaractereZyVEdit(etat, caractere, FDecimals);
  Appliquer(etat);
}

void TZyVEdit::focusInEvent(QFocusEvent* AEvenement) {
  QLineEdit::focusInEvent(AEvenement);
  if (FAutoSelect && AEvenement->reason() != Qt::MouseFocusReason) selectAll();
  if (OnEnter) OnEnter(this);
}

void TZyVEdit::focusOutEvent(QFocusEvent* AEvenement) {
  QLineEdit::focusOutEvent(AEvenement);
  if (FMinValue != FMaxValue) {
    // A text that is no number (only AsString can set one) is reported as an invalid entry: an
    // exception must not leave a Qt event handler.
    bool invalide = true;
    try {
      const double valeur = AsFloat();
      invalide = valeur < FMinValue || valeur > FMaxValue;
    } catch (const EConvertError&) {
    }
    if (invalide && OnInvalidEntry) OnInvalidEntry(this);
  }
  if (OnExit) OnExit(this);
}

}  // namespace nv
