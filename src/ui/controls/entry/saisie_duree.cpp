/*
 * Runs the in-place entry of a duration written as hours, a separator and two digits, in hours and
 * minutes or in hundredths of an hour. The text rules are plain functions on a `TEtatZyVEdit`
 * (text, caret, selection), steered by a `TReglesSaisieDuree`. `TChampsSaisieDuree` turns each key
 * event into a character, has `FiltrerToucheDuree` edit a copy of its state, and then writes the
 * copy back, ends the entry or leaves the key to the base edit. The outcome gathers as bits in the
 * shared `EtatSaisie()`, which `SaisieDureeDansRectangle` clears before its event loop and reads
 * after it. The unit of the value and the unit of the text are independent, so conversions take
 * both.
 */
#include "ui/controls/entry/saisie_duree.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>

#include "core/heures.h"
#include "ui/controls/dialogs/messages.h"

namespace nv {

namespace {

// The two digits after the separator.
constexpr int32_t D = 2;

// Signed, so that the subtractions on short texts can go below zero instead of wrapping round.
int32_t Longueur(const std::string& ATexte) { return static_cast<int32_t>(ATexte.size()); }

void Placer(TEtatZyVEdit& AEtat, int32_t ACaret) {
  AEtat.Caret = ACaret;
  AEtat.DebutSelection = ACaret;
  AEtat.LongueurSelection = 0;
}

// "." and "," work in both units; "h", "H" and ":" only when hours and minutes are typed.
bool EstSeparateur(char AKey, bool ASaisieEnCentieme) {
  return AKey == '.' || AKey == ',' || (!ASaisieEnCentieme && (AKey == 'h' || AKey == 'H' || AKey == ':'));
}

// Counts the hour digits of a bound: its length less the separator, the two digits and any minus
// sign. "-12:30" gives 6 - 3 - 1 = 2. This is how many hour digits the entry lets the user type on
// that side of zero.
uint32_t ChiffresHeures(const std::string& ABorne, int32_t AValeur) {
  const int32_t chiffres = Longueur(ABorne) - 3 - (AValeur < 0 ? 1 : 0);
  return static_cast<uint32_t>(std::max(chiffres, 0));
}

std::string TexteBorne(int32_t ABorne, bool AEnCentiemes) {
  return AEnCentiemes ? TCustomTime::CentihourToString(ABorne, false) : TCustomTime::MinuteToString(ABorne);
}

// The text without its leading sign, the caret moved back over a "-"; the sign is '-' or '+'.
char OterSigne(TEtatZyVEdit& AEtat) {
  // An empty or unsigned text counts as positive and is left alone, caret included.
  if (AEtat.Texte.empty() || (AEtat.Texte[0] != '-' && AEtat.Texte[0] != '+')) return '+';
  const char signe = AEtat.Texte[0];
  AEtat.Texte.erase(0, 1);
  if (signe == '-' && AEtat.Caret > 0) Placer(AEtat, AEtat.Caret - 1);
  return signe;
}

void RemettreSigne(TEtatZyVEdit& AEtat, char ASigne) {
  // A plus sign is not written back, so only a negative text carries a sign. In "-1:30" a caret
  // that stood before the "-" ends up just after it.
  if (ASigne != '-') return;
  AEtat.Texte.insert(0, 1, '-');
  Placer(AEtat, AEtat.Caret + 1);
}

// A digit, "-" or "+" on the text: the hours, the two digits after the separator or the sign.
void Reconstruire(TEtatZyVEdit& AEtat, char AKey, const TReglesSaisieDuree& ARegles) {
  // From here to `RemettreSigne` the text and the caret are without sign. The caller guarantees at
  // least three characters and a caret before the end of the text.
  char signe = OterSigne(AEtat);
  std::string& t = AEtat.Texte;
  int32_t p = AEtat.Caret;
  // The index of the separator, which is also the number of hour digits: 2 for "12:30".
  int32_t q = Longueur(t) - D - 1;
  if (AKey == '+' || AKey == '-') {
    // "-" toggles the sign, so on a negative text it gives a positive one; "+" makes it positive.
    // The caret then goes to the end of the hours.
    signe = AKey == '+' || signe == '-' ? '+' : '-';
    p = Longueur(t) - D - 1;
  } else if (p > Longueur(t) - D - 1) {
    if (p == Longueur(t) - 2 && !ARegles.SaisieEnCentieme && AKey >= '6') return;
    // After the separator a digit overwrites instead of inserting, so there are always two. In
    // "1:30" with the caret on the 0, a 5 gives "1:35".
    t[static_cast<size_t>(p)] = AKey;
    ++p;
  } else {
    // The two signs have their own limits, as the lower and the upper bound may have different
    // numbers of hour digits.
    const uint32_t l = signe == '+' ? ARegles.LongueurDuMax : ARegles.LongueurDuMin;
    // When the hours are full or start with 0, the first digit is dropped to make room. With two
    // digits allowed, "0:00" and the caret at 0, a 5 gives "5:00", then a 3 gives "53:00". A 7
    // typed at the end of those hours gives "37:00".
    if (static_cast<uint32_t>(q) == l || (!t.empty() && t[0] == '0')) {
      t.erase(0, 1);
      if (p > 0) --p;
    } else
      ++q;
    t.insert(static_cast<size_t>(p), 1, AKey);
    // The caret follows the new digit but does not pass the separator here; that jump is decided
    // below.
    if (p < q) ++p;
  }
  // Jump over the separator once the hours are full.
  const uint32_t chiffres = static_cast<uint32_t>(std::max(Longueur(t) - D - 1, 0));
  // With two hour digits allowed, "53:00" moves the caret from 2 to 3, on the first digit after
  // the separator. A negative text whose hours start with 0 is the exception, while q is at most
  // 4: its caret stays before the separator. So "-" typed on "0:00" followed by 5 gives "-5:00".
  if (signe == '+') {
    if (chiffres == ARegles.LongueurDuMax && static_cast<uint32_t>(p) == ARegles.LongueurDuMax) p = Longueur(t) - D;
  } else if (chiffres == ARegles.LongueurDuMin && static_cast<uint32_t>(p) == ARegles.LongueurDuMin &&
             !(!t.empty() && t[0] == '0' && q <= 4))
    p = Longueur(t) - D;
  Placer(AEtat, p);
  RemettreSigne(AEtat, signe);
}

}  // namespace

// The bounds are read in their own unit, while `ASaisieEnCentieme` only records the unit of the
// typing. `LectureSeule` and `Obligatoire` keep their defaults; `TChampsSaisieDuree::Regles` fills
// them in.
TReglesSaisieDuree ReglesSaisieDuree(int32_t ADureeMin, int32_t ADureeMax, bool ADureesEnCentiemes,
                                     bool ASaisieEnCentieme) {
  TReglesSaisieDuree regles;
  regles.SaisieEnCentieme = ASaisieEnCentieme;
  regles.MinValue = ADureeMin;
  regles.LongueurDuMin = ChiffresHeures(TexteBorne(ADureeMin, ADureesEnCentiemes), ADureeMin);
  regles.LongueurDuMax = ChiffresHeures(TexteBorne(ADureeMax, ADureesEnCentiemes), ADureeMax);
  return regles;
}

// The sign is taken off during the deletion, so `DeleteCharZyVEdit` works on the digits and the
// separator alone and a "-" survives it.
void DeleteCharDuree(TEtatZyVEdit& AEtat, char AKey) {
  const char signe = OterSigne(AEtat);
  DeleteCharZyVEdit(AEtat, AKey, D);
  RemettreSigne(AEtat, signe);
}

void DeleteSelectionDuree(TEtatZyVEdit& AEtat) {
  const int32_t debut = AEtat.DebutSelection;
  const int32_t nombre = AEtat.LongueurSelection;
  // The selection is deleted as one Backspace per selected character from its end, so the rules of
  // a single deletion also hold for a whole selection.
  Placer(AEtat, debut + nombre);
  for (int32_t i = 0; i < nombre; ++i) DeleteCharDuree(AEtat, CarRetourArriereZyVEdit);
  // The text may now be shorter than the old start of the selection, hence the bound on the caret.
  Placer(AEtat, std::min(debut, Longueur(AEtat.Texte)));
}

// Works on the given state only and tells the caller what to do next. `Aucune` means the key is
// dealt with, whether it changed the text or was refused.
TIssueToucheDuree FiltrerToucheDuree(TEtatZyVEdit& AEtat, char AKey, const TReglesSaisieDuree& ARegles) {
  // The keys that end the entry are tested before the read-only case, so a read-only field can
  // still be left.
  if (AKey == 27) return TIssueToucheDuree::Annuler;
  if (AKey == '\t' || AKey == '\r') {
    // An obligatory entry does not end on an empty text; the key is swallowed and the entry goes
    // on.
    if (ARegles.Obligatoire && AEtat.Texte.empty()) return TIssueToucheDuree::Aucune;
    return TIssueToucheDuree::Valider;
  }
  // 3, 22 and 24 are the control characters of Ctrl+C, Ctrl+V and Ctrl+X; the base edit handles
  // them, as it does the remaining keys of a read-only field.
  if (ARegles.LectureSeule || AKey == 0 || AKey == 3 || AKey == 22 || AKey == 24) return TIssueToucheDuree::Edition;
  const bool separateur = EstSeparateur(AKey, ARegles.SaisieEnCentieme);
  // A separator only moves the caret, so the selection is dropped and its text kept. Typing "." on
  // a fully selected duration does not erase it.
  if (separateur)
    Placer(AEtat, AEtat.DebutSelection);
  else if (AEtat.LongueurSelection > 0)
    DeleteSelectionDuree(AEtat);
  const bool chiffre = AKey >= '0' && AKey <= '9';
  const bool signe = AKey == '-' || AKey == '+';
  if (!chiffre && !separateur && !signe && AKey != CarRetourArriereZyVEdit) return TIssueToucheDuree::Aucune;
  // With a lower bound of 0 or more no negative duration is possible, so both sign keys are
  // refused.
  if (signe && ARegles.MinValue >= 0) return TIssueToucheDuree::Aucune;
  const int32_t len = Longueur(AEtat.Texte);
  // At the end of the text there is no digit left to overwrite; only Backspace and the separators
  // still act there.
  if (AEtat.Caret == len && AKey != CarRetourArriereZyVEdit && !separateur) return TIssueToucheDuree::Aucune;
  if (separateur) {
    // No character is inserted: the caret goes to the first of the two last digits, index 3 in
    // "12:30".
    Placer(AEtat, std::max(len - D, 0));
    return TIssueToucheDuree::Aucune;
  }
  // `Reconstruire` needs the separator and its two digits, so a digit or sign typed on a text
  // shorter than three characters does nothing.
  if (AKey == CarRetourArriereZyVEdit)
    DeleteCharDuree(AEtat, CarRetourArriereZyVEdit);
  else if (len >= D + 1)
    Reconstruire(AEtat, AKey, ARegles);
  return TIssueToucheDuree::Aucune;
}

// Converts only when the value and the text differ in unit: 90 minutes are 150 hundredths of an
// hour.
std::string TexteSaisieDuree(int32_t AValeur, bool AValeurEnCentieme, bool ATexteEnCentieme) {
  if (ATexteEnCentieme) {
    const int32_t centiemes = AValeurEnCentieme ? AValeur : TCustomTime::MinuteToCentihour(AValeur);
    return TCustomTime::HeureEnChaine(centiemes, true, true, "");
  }
  return TCustomTime::MinuteToString(AValeurEnCentieme ? TCustomTime::CentihourToMinute(AValeur) : AValeur);
}

// The reverse of `TexteSaisieDuree`. An hour has 100 hundredths but 60 minutes, so several typed
// hundredths can give the same number of minutes.
int32_t ValeurSaisieDuree(const std::string& ATexte, bool AValeurEnCentieme, bool ATexteEnCentieme) {
  if (ATexteEnCentieme) {
    const int32_t centiemes = TCustomTime::StringToCentihour(ATexte);
    return AValeurEnCentieme ? centiemes : TCustomTime::CentihourToMinute(centiemes);
  }
  const int32_t minutes = TCustomTime::StringToMinute(ATexte);
  return AValeurEnCentieme ? TCustomTime::MinuteToCentihour(minutes) : minutes;
}

// The bounds arrive in the unit of the value and are shown in the unit being typed, so the user
// can compare them with the text.
std::string MessageDureeHorsLimites(int32_t AMin, int32_t AMax, bool AValeurEnCentieme, bool ATexteEnCentieme) {
  const auto texte = [&](int32_t ABorne) {
    if (ATexteEnCentieme)
      return TCustomTime::CentihourToString(AValeurEnCentieme ? ABorne : TCustomTime::MinuteToCentihour(ABorne), false);
    return TCustomTime::MinuteToString(AValeurEnCentieme ? TCustomTime::CentihourToMinute(ABorne) : ABorne);
  };
  return std::string(MsgDureeHorsLimites) + "  " + texte(AMin) + " " + MsgDureeEt + " " + texte(AMax) + ".";
}

// ---------------------------------------------------------------------------------------------------
// TChampsSaisieDuree

TChampsSaisieDuree::TChampsSaisieDuree(QWidget* AOwner, int32_t ATailleBordure, int32_t ADureeMin, int32_t ADureeMax,
                                       bool ADureesEnCentiemes)
    : TZyVEdit(AOwner) {
  hide();
  EtatSaisie() = 0;
  setFrame(ATailleBordure > 0);
  SetDecimals(2);
  SetMinValue(ADureeMin);
  SetMaxValue(ADureeMax);
  // Only the two digit counts are kept from these rules, so the typing unit passed here does not
  // matter. `Regles` reads the real one from `FSaisieEnCentieme`, which is set after construction.
  const TReglesSaisieDuree regles = ReglesSaisieDuree(ADureeMin, ADureeMax, ADureesEnCentiemes, false);
  FLongueurDuMin = regles.LongueurDuMin;
  FLongueurDuMax = regles.LongueurDuMax;
  // The filter keeps the shape; the line edit's own limit leaves room for the sign, which it would
  // otherwise cut off a text set by code.
  setMaxLength(static_cast<int>(std::max(FLongueurDuMin, FLongueurDuMax)) + 3 + (ADureeMin < 0 ? 1 : 0));
  // Tab does not lead into the field; `Move` gives it the focus.
  setFocusPolicy(Qt::ClickFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Built afresh for each filtered key, so a change of the read-only, obligatory or unit setting
// takes effect at the next one.
TReglesSaisieDuree TChampsSaisieDuree::Regles() const {
  TReglesSaisieDuree regles;
  regles.SaisieEnCentieme = FSaisieEnCentieme;
  regles.LectureSeule = isReadOnly();
  regles.Obligatoire = FSaisieObligatoire;
  regles.MinValue = static_cast<int32_t>(MinValue());
  regles.LongueurDuMin = FLongueurDuMin;
  regles.LongueurDuMax = FLongueurDuMax;
  return regles;
}

void TChampsSaisieDuree::Move(const QRect& ALoc) {
  // An empty rectangle hides the field, without moving it or giving it the focus.
  if (ALoc.width() <= 0 || ALoc.height() <= 0) {
    hide();
    return;
  }
  setGeometry(ALoc.left(), ALoc.top(), ALoc.width() - 1, ALoc.height() - 1);
  setTextMargins(2, 0, 0, 0);
  show();
  update();
  setFocus(Qt::OtherFocusReason);
}

// Only sets the outcome bits: it neither hides the field nor checks the bounds. The bits add up,
// so an earlier cancellation stays.
void TChampsSaisieDuree::SortirSiPossible(bool AOnValide) {
  if (!AOnValide)
    EtatSaisie() |= esAnnulee;
  else
    EtatSaisie() |= (FSaisieObligatoire && AsString().empty()) ? esAnnulee : esValidee;
}

void TChampsSaisieDuree::DeleteChar(char AKey) {
  TEtatZyVEdit etat = Etat();
  DeleteCharDuree(etat, AKey);
  Appliquer(etat);
}

void TChampsSaisieDuree::keyPressEvent(QKeyEvent* AEvenement) {
  try {
    TraiterTouche(AEvenement);
  } catch (...) {
    TraiterExceptionSaisie(std::current_exception());
  }
}

void TChampsSaisieDuree::TraiterTouche(QKeyEvent* AEvenement) {
  // Accepted first, so that Escape and Enter do not go on to the parent widget.
  AEvenement->accept();
  char key = 0;
  switch (AEvenement->key()) {
    case Qt::Key_Escape: key = 27; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: key = '\t'; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = '\r'; break;
    case Qt::Key_Backspace: key = CarRetourArriereZyVEdit; break;
    case Qt::Key_Delete: {
      // Delete is handled here and does not reach the filter, so it needs its own read-only test.
      if (isReadOnly()) return;
      TEtatZyVEdit etat = Etat();
      if (etat.LongueurSelection > 0)
        DeleteSelectionDuree(etat);
      else
        DeleteCharDuree(etat, ToucheSupprZyVEdit);
      Appliquer(etat);
      return;
    }
    default:
      // These shortcuts go to the base edit before any character is looked at.
      if (AEvenement->matches(QKeySequence::Copy) || AEvenement->matches(QKeySequence::Paste) ||
          AEvenement->matches(QKeySequence::Cut)) {
        TZyVEdit::keyPressEvent(AEvenement);
        return;
      }
      // Only one printable ASCII character typed without Ctrl or Alt becomes a key for the filter;
      // the rest leaves `key` at 0.
      if (AEvenement->text().size() == 1 && AEvenement->text()[0].unicode() < 0x80 && AEvenement->text()[0].isPrint() &&
          !(AEvenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        key = static_cast<char>(AEvenement->text()[0].unicode());
      break;
  }
  // A key with a character that was not taken above, such as "é", is dropped.
  if (key == 0) {
    // Keys without a character (arrows, Home, End...) move the caret as usual.
    if (AEvenement->text().isEmpty()) QLineEdit::keyPressEvent(AEvenement);
    return;
  }
  TEtatZyVEdit etat = Etat();
  // The filter changes a copy. Only `Aucune` writes it back, so the other outcomes leave the
  // field's text as it was.
  switch (FiltrerToucheDuree(etat, key, Regles())) {
    case TIssueToucheDuree::Annuler: EtatSaisie() |= esAnnulee; return;
    case TIssueToucheDuree::Valider:
      // `esSortieAcceptee` has to be set before `Sortir`, which otherwise counts the exit as a
      // cancellation.
      EtatSaisie() |= esValidee | esSortieAcceptee;
      Sortir();
      return;
    case TIssueToucheDuree::Edition: TZyVEdit::keyPressEvent(AEvenement); return;
    case TIssueToucheDuree::Aucune: Appliquer(etat); return;
  }
}

void TChampsSaisieDuree::Sortir() {
  if (!(EtatSaisie() & esSortieAcceptee)) EtatSaisie() |= esAnnulee;
  DoExit();
}

void TChampsSaisieDuree::DoExit() {
  const std::string texte = AsString();
  // An empty text has no value to compare with the bounds.
  if (texte.empty()) return;
  int32_t h = 0;
  int32_t m = 0;
  if (FSaisieEnCentieme) {
    h = TCustomTime::StringToCentihour(texte);
    m = TCustomTime::CentihourToMinute(h);
  } else {
    m = TCustomTime::StringToMinute(texte);
    h = TCustomTime::MinuteToCentihour(m);
  }
  // The comparison is made in the unit of the variable, which is also that of the bounds. "1:30"
  // counts as 90 in minutes and as 150 in hundredths.
  const double valeur = FVariableEnCentieme ? h : m;
  // Equal bounds mean that there is no limit.
  if (MinValue() != MaxValue() && (valeur < MinValue() || valeur > MaxValue())) SignalerDureeHorsLimites();
}

void TChampsSaisieDuree::SignalerDureeHorsLimites() {
  // The bit is set before the message opens, so a second call returns at once and the user sees
  // one message per entry. It also makes `SaisieDureeDansRectangle` refuse the value, even with
  // `esValidee` set.
  if (EtatSaisie() & esErreur) return;
  EtatSaisie() |= esErreur;
  AfficherMessageSkinne(true,
                        MessageDureeHorsLimites(static_cast<int32_t>(MinValue()), static_cast<int32_t>(MaxValue()),
                                                FVariableEnCentieme, FSaisieEnCentieme),
                        "", TZyVMsgDlgType::MDTAlerte, TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBOK}, nullptr, 0, 0, 0, true);
}

void TChampsSaisieDuree::focusOutEvent(QFocusEvent* AEvenement) {
  // Leaving the field while nothing ended the entry cancels it; the edit's own range check and exit
  // handling do not run.
  QLineEdit::focusOutEvent(AEvenement);
  // With both bits set the cancellation wins, since the final test refuses any state that holds
  // `esAnnulee`.
  if (EtatSaisie() == 0) EtatSaisie() |= esValidee | esAnnulee;
}

// ---------------------------------------------------------------------------------------------------
// The entry function

TChampsSaisieDuree*& ChampSaisieDureeEnCours() {
  // The slot does not own the field; `SaisieDureeDansRectangle` fills it and empties it.
  static TChampsSaisieDuree* champ = nullptr;
  return champ;
}

// False while the field exists but is hidden, although the slot already refuses another entry.
bool EstSaisieDureeEnCours() { return ChampSaisieDureeEnCours() && ChampSaisieDureeEnCours()->isVisible(); }

bool SaisieDureeDansRectangle(QWidget& AOwner, const QRect& ARect, bool ASelectionnerTout, bool AValeurEnCentieme,
                              bool ATexteEnCentieme, int32_t ABordure, int32_t AMin, int32_t AMax, int32_t& AValeur) {
  // One entry at a time: a second call returns with `AValeur` unchanged.
  if (ChampSaisieDureeEnCours()) return false;
  // The upper bound is capped, which also limits the hour digits. The `QPointer` notices when the
  // owner destroys the field during the loop.
  QPointer<TChampsSaisieDuree> champ =
      new TChampsSaisieDuree(&AOwner, ABordure, AMin, std::min(AMax, MaximumSaisieDuree), AValeurEnCentieme);
  ChampSaisieDureeEnCours() = champ;
  struct TLiberation {
    QPointer<TChampsSaisieDuree>& Champ;
    // Frees the slot and then the field on every way out; the pointer is null when the owner has
    // already destroyed it.
    ~TLiberation() {
      ChampSaisieDureeEnCours() = nullptr;
      delete Champ.data();
    }
  } liberation{champ};
  champ->setGeometry(3, 3, ARect.width(), ARect.height());
  // Both units must be in place before the first key: `Regles` and `DoExit` read them.
  champ->FVariableEnCentieme = AValeurEnCentieme;
  champ->FSaisieEnCentieme = ATexteEnCentieme;
  champ->SetAsString(TexteSaisieDuree(AValeur, AValeurEnCentieme, ATexteEnCentieme));
  champ->SetAutoSelect(ASelectionnerTout);
  bool valide = false;
  {
    const TPorteeExceptionSaisie portee;
    champ->Move(ARect);
    if (ASelectionnerTout) champ->selectAll();
    // Cleared after the field is placed and focused, so bits set by the focus changes on the way
    // do not end the new entry.
    EtatSaisie() = 0;
    BouclerSaisie([&champ] { return champ.isNull(); });
    // The field was destroyed with its owner, so neither its text nor its outcome is used.
    if (!champ) return false;
    champ->hide();
    const TypeEtatSaisie etat = EtatSaisie();
    // Needs a validation with neither cancellation nor error: Enter on a duration out of bounds
    // sets `esValidee` and `esErreur`, and is refused.
    valide = !(etat & (esAnnulee | esErreur)) && (etat & esValidee);
    if (valide) {
      // A text that cannot be converted makes the entry fail; `AValeur` keeps its old value, as
      // the assignment is not reached.
      try {
        AValeur = ValeurSaisieDuree(champ->AsString(), AValeurEnCentieme, ATexteEnCentieme);
      } catch (...) {
        TraiterExceptionSaisie(std::current_exception());
        valide = false;
      }
    }
  }
  return valide;
}

}  // namespace nv
