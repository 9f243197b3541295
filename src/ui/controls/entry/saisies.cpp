/*
 * Runs the in-place text, password and numeric entries: an edit field is laid over a cell or
 * rectangle, and a nested event loop waits until it ends. Control passes through one shared bit
 * set, `EtatSaisie()`: building a field resets it to 0, key, focus and outside requests are turned
 * into bits by `AppliquerEvenementSaisie`, and `BouclerSaisie` returns once it is non-zero. The
 * entry functions then read the outcome and copy the text out only on validation. A guard object
 * owns the field and its "running" slot, and a second one routes exceptions into the state.
 * Settings must be made before `Move`, which gives the focus.
 */
#include "ui/controls/entry/saisies.h"

#include <cstdio>

#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>

#include "app/plateforme_application.h"
#include "ui/controls/entry/zyv_edit.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/skinned/nv_bs_saisies.h"

namespace nv {

// Translates a Qt key into the virtual key code the key tests expect; 0 means the key has none
// here. Backtab (Shift+Tab) gives the same VK_TAB as Tab, so only the modifiers passed beside the
// code tell the two apart.
uint16_t CodeToucheVirtuelle(int AToucheQt) {
  switch (AToucheQt) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
  }
  // Digits and upper-case letters have the same value in both numberings ('A' is 0x41 in each), so
  // the cast is enough.
  if ((AToucheQt >= Qt::Key_0 && AToucheQt <= Qt::Key_9) || (AToucheQt >= Qt::Key_A && AToucheQt <= Qt::Key_Z))
    return static_cast<uint16_t>(AToucheQt);
  return 0;
}

// The default key test. `AToucheFinale` is written only when the key is taken, so a refused key
// leaves the caller's value as it was.
bool TestValidationParRetour(uint16_t AKey, Qt::KeyboardModifiers, bool, bool, TypeToucheDeValidation& AToucheFinale) {
  if (AKey != VK_RETURN) return false;
  AToucheFinale = TypeToucheDeValidation::tvRetour;
  return true;
}

bool TestValidationParRetourOuTabulation(uint16_t AKey, Qt::KeyboardModifiers, bool, bool,
                                         TypeToucheDeValidation& AToucheFinale) {
  if (AKey == VK_RETURN)
    AToucheFinale = TypeToucheDeValidation::tvRetour;
  else if (AKey == VK_TAB)
    AToucheFinale = TypeToucheDeValidation::tvTabulationAvant;
  else
    return false;
  return true;
}

// The single transition table of an entry: returns the new state and changes nothing itself. State
// 0 means still running, so returning `AEtat` unchanged for an obligatory empty field keeps the
// user in it. Most events add bits to those already set; a focus loss can replace them all by
// esAnnulee.
TypeEtatSaisie AppliquerEvenementSaisie(TypeEtatSaisie AEtat, TypeEvenementSaisie AEvenement, bool AObligatoireEtVide) {
  constexpr TypeEtatSaisie sortie = esValidee | esSortieAcceptee | esPerteFocus;
  switch (AEvenement) {
    case TypeEvenementSaisie::ToucheValidante: return AObligatoireEtVide ? AEtat : AEtat | esValidee | esSortieAcceptee;
    // An Enter that the key test did not take validates without esSortieAcceptee, unlike a
    // validating key.
    case TypeEvenementSaisie::Entree: return AObligatoireEtVide ? AEtat : AEtat | esValidee;
    case TypeEvenementSaisie::Echap: return AEtat | esAnnulee;
    case TypeEvenementSaisie::PerteFocus:
      // Once ended, a later focus loss only turns a validation by leaving into a cancellation.
      if (AEtat == 0) return AObligatoireEtVide ? TypeEtatSaisie{esAnnulee} : sortie;
      // Example: a field ended by a validating key holds esValidee | esSortieAcceptee; the focus
      // loss that follows finds no esPerteFocus and leaves those bits alone.
      return ((AEtat & esPerteFocus) && AObligatoireEtVide) ? TypeEtatSaisie{esAnnulee} : AEtat;
    case TypeEvenementSaisie::SortirValide: return AEtat | (AObligatoireEtVide ? TypeEtatSaisie{esAnnulee} : sortie);
    case TypeEvenementSaisie::SortirAnnule: return AEtat | esAnnulee;
    // An obligatory field left empty is cancelled, as every other way of leaving it does.
    case TypeEvenementSaisie::Terminer: return AEtat | (AObligatoireEtVide ? esValidee | esAnnulee : sortie);
    case TypeEvenementSaisie::TerminerAnnule: return AEtat | esValidee | esAnnulee;
    case TypeEvenementSaisie::Exception: return AEtat | esErreur;
  }
  return AEtat;
}

// ---------------------------------------------------------------------------------------------------
// Module state

TypeEtatSaisie& EtatSaisie() {
  // One state for the whole process: starting a field resets it, so it describes the latest field
  // built.
  static TypeEtatSaisie etat = 0;
  return etat;
}

// Returned by reference so that `TChampEnCours` can bind to the slot, fill it and clear it. The
// slot is filled from the field's construction, before the field is visible.
TChampsSaisieSimple*& ChampSaisieSimpleEnCours() {
  static TChampsSaisieSimple* champ = nullptr;
  return champ;
}

TChampsSaisieNumerique*& ChampSaisieNumeriqueEnCours() {
  static TChampsSaisieNumerique* champ = nullptr;
  return champ;
}

// Kept as a plain QWidget, so `TerminerSaisieEnCours` cannot ask this field whether it is
// obligatory and empty.
QWidget*& ChampSaisieDateEnCours() {
  static QWidget* champ = nullptr;
  return champ;
}

// A replaceable hook, `EstSaisieEnCours` by default. An empty function is allowed:
// `TerminerSaisieEnCours` then falls back to the default test.
std::function<bool()>& SaisieEnCours() {
  static std::function<bool()> fonction = EstSaisieEnCours;
  return fonction;
}

// A filled slot is not enough: the field must also be visible, so an entry already hidden but not
// yet freed no longer counts as running.
bool EstSaisieEnCours() {
  const auto visible = [](const QWidget* AChamp) { return AChamp && AChamp->isVisible(); };
  return visible(ChampSaisieSimpleEnCours()) || visible(ChampSaisieNumeriqueEnCours()) ||
         visible(ChampSaisieDateEnCours()) || EstSaisieDureeEnCours();
}

// Only marks the running entry as ended and returns true; the field is freed later, when its own
// loop sees the state and its entry function returns. The caller must therefore go back to the
// event loop before that entry is really over. Returns false, with the state untouched, when
// nothing runs.
bool TerminerSaisieEnCours(bool AAnnuler) {
  const std::function<bool()>& enCours = SaisieEnCours();
  if (!(enCours ? enCours() : EstSaisieEnCours())) return false;
  const TChampsSaisie* champ = ChampSaisieSimpleEnCours();
  if (!champ) champ = ChampSaisieNumeriqueEnCours();
  // With neither a text nor a numeric field in its slot, `vide` is false, and a non-cancelling
  // request sets the bits of an accepted exit.
  const bool vide = champ && champ->ObligatoireEtVide();
  EtatSaisie() = AppliquerEvenementSaisie(
      EtatSaisie(), AAnnuler ? TypeEvenementSaisie::TerminerAnnule : TypeEvenementSaisie::Terminer, vide);
  return true;
}

namespace {

// Empty outside any entry; `TPorteeExceptionSaisie` fills it for the length of one.
std::function<void(std::exception_ptr)>& GestionnaireExceptionSaisie() {
  static std::function<void(std::exception_ptr)> gestionnaire;
  return gestionnaire;
}

// Without an application object the text goes to the error stream, so the exception is still
// reported.
void AfficherException(std::exception_ptr AException) {
  if (TPlateformeApplication* application = PlateformeApplication())
    application->HandleException(AException);
  else
    std::fprintf(stderr, "%s\n", TPlateformeApplication::TexteException(AException).c_str());
}

}  // namespace

// Blocks until the state leaves 0. The field must have been built before the call, since its
// constructor does the reset; a state left over from an earlier entry would end the loop at once.
void BouclerSaisie(const std::function<bool()>& AChampLibere) {
  QEventLoop boucle;
  while (EtatSaisie() == 0) {
    try {
      // Sleeps until something arrives, then handles it; the state is looked at again only after
      // such a wake-up.
      boucle.processEvents(QEventLoop::WaitForMoreEvents);
    } catch (...) {
      TraiterExceptionSaisie(std::current_exception());
    }
    // If the parent was destroyed with the field in it, no key or focus event can end the entry
    // any more; without this the loop would never finish.
    if (AChampLibere()) EtatSaisie() |= esAnnulee;
  }
}

// Saves the handler in place and installs one that ends the entry with esErreur before reporting.
// The state is set first, so the entry is already over if the report itself processes events.
// Scopes must be nested, as locals are, because the destructor puts back the handler saved here.
TPorteeExceptionSaisie::TPorteeExceptionSaisie() : FPrecedent(GestionnaireExceptionSaisie()) {
  GestionnaireExceptionSaisie() = [](std::exception_ptr AException) {
    EtatSaisie() = AppliquerEvenementSaisie(EtatSaisie(), TypeEvenementSaisie::Exception, false);
    AfficherException(AException);
  };
}

TPorteeExceptionSaisie::~TPorteeExceptionSaisie() { GestionnaireExceptionSaisie() = std::move(FPrecedent); }

// Common exit for exceptions caught in the loop and in the key handlers: the running scope's
// handler if there is one, else a plain report that leaves the state alone.
void TraiterExceptionSaisie(std::exception_ptr AException) {
  if (GestionnaireExceptionSaisie())
    GestionnaireExceptionSaisie()(AException);
  else
    AfficherException(AException);
}

// ---------------------------------------------------------------------------------------------------
// The fields

TChampsSaisie::TChampsSaisie(QWidget* AOwner) : QLineEdit(AOwner) {
  hide();
  // Starts the new entry: clears whatever the previous one left, without which `BouclerSaisie`
  // would return immediately.
  EtatSaisie() = 0;
}

// Blanks at both ends are dropped, so the text handed back to the caller is trimmed too.
std::string TChampsSaisie::Text() const { return text().trimmed().toStdString(); }

void TChampsSaisie::SetText(const std::string& ATexte) { setText(QString::fromStdString(ATexte)); }

// Places and shows the field, then gives it the focus, which triggers `focusInEvent`; `AutoSelect`
// must be set by then. An empty rectangle only hides the field.
void TChampsSaisie::Move(const QRect& ALoc) {
  if (ALoc.width() <= 0 || ALoc.height() <= 0) {
    hide();
    return;
  }
  const int hauteur = ALoc.height() - 1;
  // Leaves room at the right for the buttons, from the height already reduced: a 100 by 20
  // rectangle gives a height of 19 and a width of 99 - LargeurBoutons(19).
  const int largeur = ALoc.width() - 1 - LargeurBoutons(hauteur);
  setGeometry(ALoc.left(), ALoc.top(), largeur, hauteur);
  setTextMargins(2, 0, 0, 0);
  show();
  update();
  setFocus(Qt::OtherFocusReason);
}

// Ends the entry from code. An obligatory field left empty is cancelled even when validation was
// asked for.
void TChampsSaisie::SortirSiPossible(bool AOnValide) {
  EtatSaisie() = AppliquerEvenementSaisie(
      EtatSaisie(), AOnValide ? TypeEvenementSaisie::SortirValide : TypeEvenementSaisie::SortirAnnule,
      ObligatoireEtVide());
}

// Tab has to be caught here because `QWidget::event` uses it to move the focus before
// `keyPressEvent` is reached.
bool TChampsSaisie::event(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(AEvenement);
    if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
      // A Tab the key test takes ends the entry here; any other moves the focus, which ends it.
      TypeToucheDeValidation brouillon = FToucheFinale;
      const TypeFctTestToucheDeValidation& test =
          FFonctionTestValidation ? FFonctionTestValidation : TypeFctTestToucheDeValidation(TestValidationParRetour);
      bool valide = false;
      try {
        // Only a trial: the result goes to a copy, and `FToucheFinale` is written when
        // `TraiterTouche` runs the test again. A test function is thus called twice for a Tab it
        // takes, the first time with both caret flags false, and must tolerate it.
        valide = test(VK_TAB, touche->modifiers(), false, false, brouillon);
      } catch (...) {
        TraiterExceptionSaisie(std::current_exception());
        // The Tab is consumed, so the focus does not move on top of the error.
        return true;
      }
      if (valide) {
        keyPressEvent(touche);
        return true;
      }
    }
  }
  return QLineEdit::event(AEvenement);
}

// Keeps exceptions from the key test or the filter out of Qt's event delivery; they end the entry
// through the handler instead.
void TChampsSaisie::keyPressEvent(QKeyEvent* AEvenement) {
  try {
    TraiterTouche(AEvenement);
  } catch (...) {
    TraiterExceptionSaisie(std::current_exception());
  }
}

// Decides in a fixed order: Escape, the key test, a plain Enter, Tab, then the character filter.
// Escape comes first, so no test function can take it over.
void TChampsSaisie::TraiterTouche(QKeyEvent* AEvenement) {
  const uint16_t code = CodeToucheVirtuelle(AEvenement->key());
  AEvenement->accept();
  if (code == VK_ESCAPE) {
    EtatSaisie() = AppliquerEvenementSaisie(EtatSaisie(), TypeEvenementSaisie::Echap, false);
    return;
  }
  // The caret flags are true only without a selection. With "abc" and the caret at 3, `aDroite` is
  // true; with "abc" selected both are false, so a test can let an arrow key drop the selection
  // before leaving the field.
  const bool rien = !hasSelectedText();
  const bool aGauche = rien && cursorPosition() == 0;
  const bool aDroite = rien && cursorPosition() == text().size();
  const bool valide = FFonctionTestValidation
                          ? FFonctionTestValidation(code, AEvenement->modifiers(), aGauche, aDroite, FToucheFinale)
                          : TestValidationParRetour(code, AEvenement->modifiers(), aGauche, aDroite, FToucheFinale);
  if (valide) {
    // If the field is obligatory and empty the state stays 0: the key is swallowed and the entry
    // goes on.
    EtatSaisie() = AppliquerEvenementSaisie(EtatSaisie(), TypeEvenementSaisie::ToucheValidante, ObligatoireEtVide());
    return;
  }
  if (code == VK_RETURN) {
    EtatSaisie() = AppliquerEvenementSaisie(EtatSaisie(), TypeEvenementSaisie::Entree, ObligatoireEtVide());
    return;
  }
  if (code == VK_TAB) {
    // Undoes the earlier accept, so a Tab that nobody took can travel on to the parent.
    AEvenement->ignore();
    return;
  }
  QString caractere = AEvenement->text();
  // Only printable characters typed without Ctrl or Alt are filtered; editing keys and shortcuts
  // go straight to QLineEdit.
  if (!caractere.isEmpty() && caractere.at(0).isPrint() &&
      !(AEvenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const QString tape = caractere;
    if (!FiltrerCaractere(caractere)) return;
    // The filter may rewrite the character, for example "y" into "Y". The original event still
    // carries the typed one, so the new one is inserted directly; `insert` replaces the selection
    // as typing would.
    if (caractere != tape) {
      insert(caractere);
      return;
    }
  }
  QLineEdit::keyPressEvent(AEvenement);
}

void TChampsSaisie::focusInEvent(QFocusEvent* AEvenement) {
  QLineEdit::focusInEvent(AEvenement);
  if (AutoSelect) selectAll();
}

// The reason for the loss is not looked at: whatever takes the focus ends a running entry,
// validated, or cancelled if obligatory and empty.
void TChampsSaisie::focusOutEvent(QFocusEvent*) {
  EtatSaisie() = AppliquerEvenementSaisie(EtatSaisie(), TypeEvenementSaisie::PerteFocus, ObligatoireEtVide());
}

TChampsSaisieSimple::TChampsSaisieSimple(QWidget* AOwner, bool AAvecBordures) : TChampsSaisie(AOwner) {
  setFrame(AAvecBordures);
}

void TChampsSaisieSimple::SetDataType(TypeDonneeSimple AValue) {
  FDataType = AValue;
  if (AValue == TypeDonneeSimple::sftChar || AValue == TypeDonneeSimple::sftBoolean ||
      AValue == TypeDonneeSimple::sftYesNo)
    setMaxLength(1);
}

// Tells whether the character may enter, and may change it in place. It judges one typed
// character, not the resulting text; the minus sign is accepted only with the caret at the start.
bool TChampsSaisieSimple::FiltrerCaractere(QString& AChar) const {
  const QChar c = AChar.at(0);
  switch (FDataType) {
    case TypeDonneeSimple::sftString:
    case TypeDonneeSimple::sftChar: return true;
    case TypeDonneeSimple::sftBoolean: AChar = AChar.toUpper(); return AChar == "T" || AChar == "F";
    case TypeDonneeSimple::sftYesNo: AChar = AChar.toUpper(); return AChar == "Y" || AChar == "N";
    case TypeDonneeSimple::sftInteger: return c.isDigit() || (c == '-' && cursorPosition() == 0);
    case TypeDonneeSimple::sftReal:
      // The point is always accepted as decimal key and becomes the program's separator: where
      // that is a comma, "." enters as ",".
      if (c == '.') AChar = QString(QLatin1Char(SeparateurDecimalProgramme));
      return c.isDigit() || (c == '-' && cursorPosition() == 0) || AChar.at(0) == SeparateurDecimalProgramme;
  }
  return true;
}

TBoutonsSaisie::TBoutonsSaisie(QWidget* AParent, TChampsSaisieNumerique& AChamp)
    : QWidget(AParent), FHaut(new QToolButton(this)), FBas(new QToolButton(this)) {
  hide();
  FHaut->setArrowType(Qt::UpArrow);
  FBas->setArrowType(Qt::DownArrow);
  for (QToolButton* bouton : {FHaut, FBas}) {
    // A button taking the focus would make the field lose it, and so end the entry at the first
    // click.
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setAutoRepeat(true);
  }
  // The field is captured by reference and so must outlive the buttons; its destructor deletes
  // them.
  QObject::connect(FHaut, &QToolButton::clicked, this, [&AChamp] { AChamp.Incrementer(1); });
  QObject::connect(FBas, &QToolButton::clicked, this, [&AChamp] { AChamp.Incrementer(-1); });
}

void TBoutonsSaisie::resizeEvent(QResizeEvent*) {
  // For an odd height the lower button gets the extra pixel: 21 gives 10 and 11.
  const int moitie = height() / 2;
  FHaut->setGeometry(0, 0, width(), moitie);
  FBas->setGeometry(0, moitie, width(), height() - moitie);
}

TChampsSaisieNumerique::TChampsSaisieNumerique(QWidget* AOwner, bool AAvecBoutons) : TChampsSaisie(AOwner) {
  setFrame(false);
  // The buttons are children of the field's parent, not of the field, since they stand beside it.
  if (AAvecBoutons) FBoutons = new TBoutonsSaisie(AOwner, *this);
}

TChampsSaisieNumerique::~TChampsSaisieNumerique() { delete FBoutons; }

// The mask's length limits the text, with one more place for a sign: six characters allow seven
// when negatives are allowed. `FAutoriseValeurNegative` must therefore be set first. An empty mask
// leaves the limit as it is.
void TChampsSaisieNumerique::SetPictureMask(const std::string& AValue) {
  FMasque = AValue;
  if (!AValue.empty()) setMaxLength(static_cast<int>(AValue.size()) + (FAutoriseValeurNegative ? 1 : 0));
}

// Digits after the mask's point, or -1 without one: "99.99" gives 5 - 2 - 1 = 2, and "99." gives
// 0. The two cases differ for the filter: 0 forbids the separator, -1 does not.
int32_t TChampsSaisieNumerique::DecimalesMasque() const {
  const size_t point = FMasque.find('.');
  return point == std::string::npos ? -1 : static_cast<int32_t>(FMasque.size() - point - 1);
}

bool TChampsSaisieNumerique::FiltrerCaractere(QString& AChar) const {
  const QChar c = AChar.at(0);
  if (c.isDigit()) return true;
  if (c == '-') return FAutoriseValeurNegative && cursorPosition() == 0 && !text().contains('-');
  if (c == '.' || c == SeparateurDecimalProgramme) {
    if (FDataType != TypeDonneeNumerique::nftReal || DecimalesMasque() == 0) return false;
    AChar = QString(QLatin1Char(SeparateurDecimalProgramme));
    // A second separator is accepted only if the selection it will replace contains the present
    // one.
    return !text().contains(SeparateurDecimalProgramme) || selectedText().contains(SeparateurDecimalProgramme);
  }
  return false;
}

// Adds the step to the number shown, an empty text counting as 0 and an unreadable one being left
// untouched. The result stops at 0 when negatives are not allowed.
void TChampsSaisieNumerique::Incrementer(int ASens) {
  double valeur = 0;
  try {
    valeur = Text().empty() ? 0 : LireNombreZyVEdit(Text());
  } catch (const EConvertError&) {
    return;
  }
  valeur += ASens;
  if (valeur < 0 && !FAutoriseValeurNegative) valeur = 0;
  const int32_t separateur = static_cast<int32_t>(Text().find(SeparateurDecimalProgramme));
  // Keeps the number of decimals shown: in "2.50", with a point as separator, it sits at 1, so 4 -
  // 1 - 1 = 2 decimals are asked for again.
  const int32_t decimales = separateur < 0 ? 0 : static_cast<int32_t>(Text().size()) - separateur - 1;
  SetText(FormaterZyVEdit(valeur, decimales));
}

void TChampsSaisieNumerique::Move(const QRect& ALoc) {
  TChampsSaisie::Move(ALoc);
  if (!FBoutons || !isVisible()) return;
  // Fills the strip the base class kept free, in the parent's coordinates. A field 19 high gets
  // buttons 8 wide and 21 high, starting one pixel above it.
  FBoutons->setGeometry(x() + width(), y() - 1, height() / 2 - 1, height() + 2);
}

// ---------------------------------------------------------------------------------------------------
// The entry functions

namespace {

// The field of a running entry: freed, and its slot cleared, however the entry ends.
template <typename TChamp>
struct TChampEnCours {
  TChampEnCours(TChamp* AChamp, TChamp*& AEmplacement) : Champ(AChamp), Emplacement(AEmplacement) {
    Emplacement = AChamp;
  }
  ~TChampEnCours() {
    // The slot is emptied before the delete, so code run by the field's destruction cannot find a
    // half-destroyed field through it. If the parent already freed the field, `Champ` is null and
    // the delete does nothing.
    Emplacement = nullptr;
    delete Champ.data();
  }
  // A copy would free the same field twice.
  TChampEnCours(const TChampEnCours&) = delete;
  TChampEnCours& operator=(const TChampEnCours&) = delete;
  QPointer<TChamp> Champ;
  TChamp*& Emplacement;
};

template <typename TChamp>
void Boucler(const QPointer<TChamp>& AChamp) {
  BouclerSaisie([&AChamp] { return AChamp.isNull(); });
}

// Gives the cell as left, top, width and height. A list of another kind throws; the caller's
// guards then free the field and restore the exception handler.
QRect RectangleCellule(TZyVCustomAbstractList& AListe, int32_t AColonne, int32_t ALigne) {
  // varies: a form may hand any owner-drawn list; only a string list places its cells
  if (!dynamic_cast<TZyVStringList*>(&AListe)) throw EInvalidCast("Invalid class typecast");
  const TListRect cellule = AListe.CellRect(AColonne, ALigne);
  return QRect(cellule.Left, cellule.Top, cellule.Right - cellule.Left, cellule.Bottom - cellule.Top);
}

// Common body of the text and password entries in a list. `ATexte` changes only on validation,
// while `AToucheFinale` is written for a cancelled entry too, provided the field still exists.
bool SaisieDansListe(TZyVCustomAbstractList& AListe, TypeDonneeSimple ATypeDonnee, int32_t AColonne, int32_t ALigne,
                     uint16_t ALongueurMax, bool AAutoSelect, bool AObligatoire, bool AMotDePasse,
                     const TypeFctTestToucheDeValidation& AFonctionTest, TypeToucheDeValidation& AToucheFinale,
                     std::string& ATexte) {
  TChampEnCours<TChampsSaisieSimple> enCours(new TChampsSaisieSimple(AListe.viewport(), false),
                                             ChampSaisieSimpleEnCours());
  TChampsSaisieSimple& champ = *enCours.Champ;
  champ.setFont(AListe.font());
  QPalette palette = champ.palette();
  palette.setColor(QPalette::Text, Qt::black);
  champ.setPalette(palette);
  champ.resize(champ.width(), AListe.Modele().RowHeights(ALigne));
  champ.SetDataType(ATypeDonnee);
  champ.setMaxLength(ALongueurMax);
  if (AMotDePasse) champ.setEchoMode(QLineEdit::Password);
  champ.SetText(ATexte);
  champ.selectAll();
  champ.AutoSelect = AMotDePasse ? false : AAutoSelect;
  champ.FSaisieObligatoire = AObligatoire;
  const TPorteeExceptionSaisie portee;
  champ.FFonctionTestValidation = AFonctionTest ? AFonctionTest : TestValidationParRetour;
  champ.Move(RectangleCellule(AListe, AColonne, ALigne));
  Boucler(enCours.Champ);
  // `champ` refers to the field itself, so this test must come before any further use of it: the
  // list may have been destroyed during the loop.
  if (!enCours.Champ) return false;
  // Hiding a field that still has the focus raises a focus loss, which can turn an accepted exit
  // into a cancellation if the field is obligatory and empty. The next test does this by hand for
  // the fields that are still shown.
  if (AMotDePasse) champ.hide();
  AToucheFinale = champ.FToucheFinale;
  if (!AMotDePasse && (EtatSaisie() & esPerteFocus) && champ.ObligatoireEtVide()) EtatSaisie() = esAnnulee;
  if (!SaisieValidee(EtatSaisie())) return false;
  ATexte = champ.Text();
  return true;
}

}  // namespace

bool SaisieTexteDansListe(TZyVCustomAbstractList& AListe, TypeDonneeSimple ATypeDonnee, int32_t AColonne,
                          int32_t ALigne, uint16_t ALongueurMax, bool AAutoSelect, bool AObligatoire,
                          const TypeFctTestToucheDeValidation& AFonctionTest, TypeToucheDeValidation& AToucheFinale,
                          std::string& ATexte) {
  return SaisieDansListe(AListe, ATypeDonnee, AColonne, ALigne, ALongueurMax, AAutoSelect, AObligatoire, false,
                         AFonctionTest, AToucheFinale, ATexte);
}

bool SaisieMotDePasseDansListe(TZyVCustomAbstractList& AListe, TypeDonneeSimple ATypeDonnee, int32_t AColonne,
                               int32_t ALigne, uint16_t ALongueurMax, bool AObligatoire,
                               const TypeFctTestToucheDeValidation& AFonctionTest,
                               TypeToucheDeValidation& AToucheFinale, std::string& ATexte) {
  return SaisieDansListe(AListe, ATypeDonnee, AColonne, ALigne, ALongueurMax, false, AObligatoire, true, AFonctionTest,
                         AToucheFinale, ATexte);
}

bool SaisieTexteDansRectangle(QWidget& AParent, TypeDonneeSimple ATypeDonnee, const QRect& ARect, int32_t ALongueurMax,
                              bool AAutoSelect, bool AObligatoire, bool AAvecBordures,
                              const TypeFctTestToucheDeValidation& AFonctionTest, TypeToucheDeValidation& AToucheFinale,
                              std::string& ATexte) {
  // An entry already running is asked to end and this one is not started. The older loop lies
  // below on the call stack and can finish only once this call has returned, so the caller has to
  // try again later.
  if (TerminerSaisieEnCours(false)) return false;
  TChampEnCours<TChampsSaisieSimple> enCours(new TChampsSaisieSimple(&AParent, AAvecBordures),
                                             ChampSaisieSimpleEnCours());
  TChampsSaisieSimple& champ = *enCours.Champ;
  champ.resize(champ.width(), ARect.height());
  champ.SetDataType(ATypeDonnee);
  champ.setMaxLength(ALongueurMax);
  champ.SetText(ATexte);
  champ.selectAll();
  champ.AutoSelect = AAutoSelect;
  champ.FSaisieObligatoire = AObligatoire;
  const TPorteeExceptionSaisie portee;
  champ.FFonctionTestValidation = AFonctionTest ? AFonctionTest : TestValidationParRetour;
  champ.Move(ARect);
  Boucler(enCours.Champ);
  if (!enCours.Champ) return false;
  AToucheFinale = champ.FToucheFinale;
  // Read before `hide()`, because the focus loss it can raise may rewrite the state.
  const bool valide = SaisieValidee(EtatSaisie());
  if (valide) ATexte = champ.Text();
  champ.hide();
  return valide;
}

bool SaisieNumeriqueDansRectangle(QWidget& AParent, TypeDonneeNumerique ATypeDonnee, const QRect& ARect,
                                  const std::string& AMasque, bool AAvecBoutons, bool AAutoSelect, bool AObligatoire,
                                  const TypeFctTestToucheDeValidation& AFonctionTest,
                                  TypeToucheDeValidation& AToucheFinale, std::string& ATexte, bool AAutoriseNegatif) {
  if (TerminerSaisieEnCours(false)) return false;
  TChampEnCours<TChampsSaisieNumerique> enCours(new TChampsSaisieNumerique(&AParent, AAvecBoutons),
                                                ChampSaisieNumeriqueEnCours());
  TChampsSaisieNumerique& champ = *enCours.Champ;
  champ.resize(champ.width(), ARect.height());
  champ.SetDataType(ATypeDonnee);
  // Has to precede `SetPictureMask`, which counts the place for the sign; the text comes after
  // both, so that it meets the final length limit.
  champ.FAutoriseValeurNegative = AAutoriseNegatif;
  champ.SetPictureMask(AMasque);
  champ.AutoSelect = AAutoSelect;
  champ.SetText(ATexte);
  champ.FSaisieObligatoire = AObligatoire;
  const TPorteeExceptionSaisie portee;
  champ.FFonctionTestValidation = AFonctionTest ? AFonctionTest : TestValidationParRetour;
  champ.Move(ARect);
  champ.selectAll();
  // The buttons hide themselves when built and `Move` only places them, so they are shown here,
  // once their position is known.
  if (champ.Boutons()) champ.Boutons()->show();
  Boucler(enCours.Champ);
  if (!enCours.Champ) return false;
  if (champ.Boutons()) {
    champ.Boutons()->raise();
    champ.Boutons()->hide();
  }
  AToucheFinale = champ.FToucheFinale;
  const bool valide = SaisieValidee(EtatSaisie());
  // The text keeps the program's separator, which every reader of the program's numbers takes.
  if (valide) ATexte = champ.Text();
  champ.hide();
  return valide;
}

}  // namespace nv
