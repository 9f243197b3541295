// The in-place entries: a borderless field shown exactly over a list's cell or a rectangle of any
// control, given the focus, while the caller waits in a nested event loop until the user validates or
// cancels. Each entry function answers whether the value was validated, the new text and the key that
// ended the entry, so that a list can go on with the next cell.
//
// The fields are our own over QLineEdit: a simple field (`TChampsSaisieSimple`: a data type, a maximum
// length, password echo, leading and trailing blanks trimmed) and a numeric field
// (`TChampsSaisieNumerique`: a picture mask, up and down buttons, the program's decimal separator ","
// whatever the locale, the minus sign only when allowed). Texts stay UTF-8 from the caller to the field
// and back.
//
// The end of an entry is a plain rule (`AppliquerEvenementSaisie`) over the shared entry state
// (`EtatSaisie`): empty while an entry runs, its elements added by the keys, the focus loss, a request
// to leave (`SortirSiPossible`), `TerminerSaisieEnCours` and an exception; the entry's loop ends as soon
// as it is not empty, and it keeps its value afterwards for the caller to read. An obligatory field
// with an empty text is never validated: its validating keys do nothing, and leaving it, by the focus,
// a click or `TerminerSaisieEnCours`, cancels it.
//
// An exception raised while an entry runs, by a field's handler or by anything the loop dispatches, is
// shown the application's usual way and ends the entry with esErreur (`TPorteeExceptionSaisie`, the
// handler the fields and the loop consult while an entry runs).
//
// Module state (`EtatSaisie()`, the running fields, `SaisieEnCours()`): one slot per field kind, one
// entry at a time. Ownership: an entry function owns its field for the length of the call. Main thread
// only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include <QLineEdit>
#include <QRect>
#include <QToolButton>

#include "ui/controls/lists/info_colonne.h"

namespace nv {

class TZyVCustomAbstractList;

// The key codes the key tests receive (the platform's virtual keys).
inline constexpr uint16_t VK_TAB = 9;
inline constexpr uint16_t VK_RETURN = 13;
inline constexpr uint16_t VK_ESCAPE = 27;
inline constexpr uint16_t VK_PRIOR = 33;
inline constexpr uint16_t VK_NEXT = 34;
inline constexpr uint16_t VK_END = 35;
inline constexpr uint16_t VK_HOME = 36;
inline constexpr uint16_t VK_LEFT = 37;
inline constexpr uint16_t VK_UP = 38;
inline constexpr uint16_t VK_RIGHT = 39;
inline constexpr uint16_t VK_DOWN = 40;
inline constexpr uint16_t VK_DELETE = 46;
// The virtual key of a Qt key (letters and digits as their upper-case character), 0 for others.
uint16_t CodeToucheVirtuelle(int AToucheQt);

// The entry state: a set held in one byte.
enum TypeElementEtatSaisie : uint8_t {
  esValidee = 1,
  esAnnulee = 2,
  esErreur = 4,
  esSortieAcceptee = 8,
  esPerteFocus = 16,
};
using TypeEtatSaisie = uint8_t;

// Whether the key validates the entry (then ToucheFinale is set). EstAGauche: nothing selected and the
// caret before the first character; EstADroite: after the last one.
using TypeFctTestToucheDeValidation = std::function<bool(uint16_t AKey, Qt::KeyboardModifiers AShift, bool AEstAGauche,
                                                         bool AEstADroite, TypeToucheDeValidation& AToucheFinale)>;
// Enter validates with tvRetour; the test of an entry given none.
bool TestValidationParRetour(uint16_t AKey, Qt::KeyboardModifiers AShift, bool AEstAGauche, bool AEstADroite,
                             TypeToucheDeValidation& AToucheFinale);
// Enter with tvRetour, Tab with tvTabulationAvant.
bool TestValidationParRetourOuTabulation(uint16_t AKey, Qt::KeyboardModifiers AShift, bool AEstAGauche,
                                         bool AEstADroite, TypeToucheDeValidation& AToucheFinale);

// What may end an entry.
enum class TypeEvenementSaisie : uint8_t {
  ToucheValidante,  // a key the key test accepts
  Entree,           // Enter as a character the key test did not take
  Echap,
  PerteFocus,      // the field lost the focus
  SortirValide,    // SortirSiPossible(True)
  SortirAnnule,    // SortirSiPossible(False)
  Terminer,        // TerminerSaisieEnCours(False)
  TerminerAnnule,  // TerminerSaisieEnCours(True)
  Exception,
};
// The entry state after AEvenement on a field whose text is empty and obligatory or not.
TypeEtatSaisie AppliquerEvenementSaisie(TypeEtatSaisie AEtat, TypeEvenementSaisie AEvenement, bool AObligatoireEtVide);
// The entry function's answer for a final state: validated and not cancelled.
inline bool SaisieValidee(TypeEtatSaisie AEtat) { return (AEtat & esValidee) && !(AEtat & esAnnulee); }

class TChampsSaisieSimple;
class TChampsSaisieNumerique;

TypeEtatSaisie& EtatSaisie();
TChampsSaisieSimple*& ChampSaisieSimpleEnCours();
TChampsSaisieNumerique*& ChampSaisieNumeriqueEnCours();
// Set and cleared by the skinned date entry.
QWidget*& ChampSaisieDateEnCours();
// The field of the running duration entry, and whether it is set and visible (with the duration
// entry, `saisie_duree.h`).
class TChampsSaisieDuree;
TChampsSaisieDuree*& ChampSaisieDureeEnCours();
bool EstSaisieDureeEnCours();
// Replaceable; `EstSaisieEnCours` at first.
std::function<bool()>& SaisieEnCours();
// A running field is set and visible.
bool EstSaisieEnCours();
// Ends the running entry: validated as after a focus loss, or cancelled with AAnnuler (an obligatory
// field with an empty text is cancelled either way). False, and nothing changed, when none runs.
bool TerminerSaisieEnCours(bool AAnnuler);

// While it lives, an exception reaching a field's handler or the entry's loop adds esErreur and is
// shown the application's usual way; the previous handler comes back with its end.
class TPorteeExceptionSaisie {
 public:
  TPorteeExceptionSaisie();
  ~TPorteeExceptionSaisie();
  TPorteeExceptionSaisie(const TPorteeExceptionSaisie&) = delete;
  TPorteeExceptionSaisie& operator=(const TPorteeExceptionSaisie&) = delete;

 private:
  std::function<void(std::exception_ptr)> FPrecedent;
};
// An exception seen by an entry's handler: to the handler of the running entry, else shown.
void TraiterExceptionSaisie(std::exception_ptr AException);
// An entry's loop: handles events until the entry state is set; AChampLibere answering true (the
// field freed meanwhile, its parent gone) cancels.
void BouclerSaisie(const std::function<bool()>& AChampLibere);

// The simple field's data types.
enum class TypeDonneeSimple : uint8_t { sftString, sftChar, sftBoolean, sftYesNo, sftInteger, sftReal };
// The numeric field's data types.
enum class TypeDonneeNumerique : uint8_t { nftInteger, nftReal };

// What both fields share: the key and focus rules of an entry.
class TChampsSaisie : public QLineEdit {
 public:
  explicit TChampsSaisie(QWidget* AOwner);

  bool FSaisieObligatoire = false;
  TypeFctTestToucheDeValidation FFonctionTestValidation;
  TypeToucheDeValidation FToucheFinale = TypeToucheDeValidation::tvAucune;
  bool AutoSelect = false;

  std::string Text() const;
  void SetText(const std::string& ATexte);
  bool ObligatoireEtVide() const { return FSaisieObligatoire && Text().empty(); }
  // Placed over ALoc with a 2-pixel left margin and given the focus; hidden for an empty ALoc.
  virtual void Move(const QRect& ALoc);
  // Asked to leave: validated (unless obligatory and empty) with AOnValide, cancelled otherwise.
  void SortirSiPossible(bool AOnValide);

 protected:
  // The character as the field's type takes it: false when it is dropped, else AChar may be replaced.
  virtual bool FiltrerCaractere(QString& AChar) const = 0;
  virtual int LargeurBoutons(int) const { return 0; }
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  bool event(QEvent* AEvenement) override;

 private:
  void TraiterTouche(QKeyEvent* AEvenement);
};

class TChampsSaisieSimple : public TChampsSaisie {
 public:
  TChampsSaisieSimple(QWidget* AOwner, bool AAvecBordures);

  TypeDonneeSimple DataType() const { return FDataType; }
  void SetDataType(TypeDonneeSimple AValue);

 protected:
  bool FiltrerCaractere(QString& AChar) const override;

 private:
  TypeDonneeSimple FDataType = TypeDonneeSimple::sftString;
};

// The up and down buttons of a numeric field.
class TBoutonsSaisie : public QWidget {
 public:
  TBoutonsSaisie(QWidget* AParent, TChampsSaisieNumerique& AChamp);
  QToolButton* Haut() const { return FHaut; }
  QToolButton* Bas() const { return FBas; }

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  QToolButton* FHaut;
  QToolButton* FBas;
};

class TChampsSaisieNumerique : public TChampsSaisie {
 public:
  TChampsSaisieNumerique(QWidget* AOwner, bool AAvecBoutons);
  ~TChampsSaisieNumerique() override;

  TypeDonneeNumerique DataType() const { return FDataType; }
  void SetDataType(TypeDonneeNumerique AValue) { FDataType = AValue; }
  // "#" and "9" are digit places, "." the place of the separator; empty: any number.
  const std::string& PictureMask() const { return FMasque; }
  void SetPictureMask(const std::string& AValue);
  bool FAutoriseValeurNegative = false;
  TBoutonsSaisie* Boutons() const { return FBoutons; }
  // The buttons' step: the value plus ASens.
  void Incrementer(int ASens);

  void Move(const QRect& ALoc) override;

 protected:
  bool FiltrerCaractere(QString& AChar) const override;
  int LargeurBoutons(int AHauteur) const override { return FBoutons ? AHauteur / 2 : 0; }

 private:
  int32_t DecimalesMasque() const;

  TypeDonneeNumerique FDataType = TypeDonneeNumerique::nftInteger;
  std::string FMasque;
  TBoutonsSaisie* FBoutons = nullptr;  // owned by the field's owner; freed with the field
};

// A text entered in cell (AColonne, ALigne) of a string list (EInvalidCast for another list).
bool SaisieTexteDansListe(TZyVCustomAbstractList& AListe, TypeDonneeSimple ATypeDonnee, int32_t AColonne,
                          int32_t ALigne, uint16_t ALongueurMax, bool AAutoSelect, bool AObligatoire,
                          const TypeFctTestToucheDeValidation& AFonctionTest, TypeToucheDeValidation& AToucheFinale,
                          std::string& ATexte);
// A text entered over ARect of AParent (its client coordinates); false at once when an entry ran.
bool SaisieTexteDansRectangle(QWidget& AParent, TypeDonneeSimple ATypeDonnee, const QRect& ARect, int32_t ALongueurMax,
                              bool AAutoSelect, bool AObligatoire, bool AAvecBordures,
                              const TypeFctTestToucheDeValidation& AFonctionTest, TypeToucheDeValidation& AToucheFinale,
                              std::string& ATexte);
// As SaisieTexteDansListe, each character shown hidden and nothing selected automatically.
bool SaisieMotDePasseDansListe(TZyVCustomAbstractList& AListe, TypeDonneeSimple ATypeDonnee, int32_t AColonne,
                               int32_t ALigne, uint16_t ALongueurMax, bool AObligatoire,
                               const TypeFctTestToucheDeValidation& AFonctionTest,
                               TypeToucheDeValidation& AToucheFinale, std::string& ATexte);
// A number entered over ARect of AParent, its text with the program's separator ","; false at once
// when an entry ran.
bool SaisieNumeriqueDansRectangle(QWidget& AParent, TypeDonneeNumerique ATypeDonnee, const QRect& ARect,
                                  const std::string& AMasque, bool AAvecBoutons, bool AAutoSelect, bool AObligatoire,
                                  const TypeFctTestToucheDeValidation& AFonctionTest,
                                  TypeToucheDeValidation& AToucheFinale, std::string& ATexte, bool AAutoriseNegatif);

}  // namespace nv
