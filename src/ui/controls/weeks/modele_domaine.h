// The rules of the week-domain editor, without any window: the chosen weeks (`Domaine`) and the
// months they fully cover (`Mois`), the weeks that may be chosen (`MaskDomaine`), the number of weeks
// and the first and last days of the school year they span, the value of the value box with its
// bounds, the geometry of the week strip (one cell of `LargeurCellule` pixels per week) and what a
// press, a drag and a release on the strip do to the choice in each editing mode.
//
// Choosing with the mouse: a press on a week of the mask anchors a drag (`FSemaine0`) and saves the
// choice (`FDomaineSauve`); every week the drag reaches rebuilds the choice from the saved one and the
// range between the anchor and that week: in meDomaine the range takes the opposite of the anchor's
// state; in meDomaineCommeListe a plain click chooses the range alone, Ctrl toggles it against the
// anchor's state and Shift gives it the anchor's state, a Shift-click keeping the previous anchor and
// saved choice; in meUneSeuleSemaine the choice is the week itself. Only weeks of the mask ever change,
// and week numbers above 55 belong to no set. A drag position is clamped to the strip's confinement
// rectangle (the whole strip, or the pressed cell alone after a Shift-click or without dragging).
//
// Dates: weeks start on the first day's day of the week; `DernierJour` is always the last day of a
// week, and a last day before the first day is refused. The model keeps no reference to anything; the
// widget raises the events the answers name. Main thread (as the editor it serves).
#pragma once

#include <cstdint>
#include <string>

#include "core/couleurs.h"
#include "core/date_heure.h"
#include "core/domaine.h"

namespace nv {

// A rectangle as left, top, right and bottom.
struct TRectangle {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const TRectangle&) const = default;
};

// The smallest rectangle holding both: left and top the smaller, right and bottom the larger; an empty
// rectangle counts as any other.
void UnionRectangles(const TRectangle& ARect1, const TRectangle& ARect2, TRectangle& AUnion);

// A date given as text in the short date form ("dd/mm/yyyy"); ASiVide for an empty text; EConvertError
// for a text that is no date.
TDateTime LireDateCourte(const std::string& ATexte, TDateTime ASiVide);

enum class TypeModeEditionCustomDomaine : uint8_t {
  meDomaine,
  meDomaineCommeListe,
  meUneSeuleSemaine,
  mePeriode,
  meFrequence,
  meMois,
};

// The modifier keys a press or a drag step reads.
struct TModificateursDomaine {
  bool Shift = false;
  bool Ctrl = false;
  bool operator==(const TModificateursDomaine&) const = default;
};

// The colours of the periods in the week strip, by rank of the period's start plus one, modulo 10.
inline constexpr TColor CouleursPeriodesDomaine[10] = {0x008000, 0x800080, 0x008080, 0x808000, 0x00FF00,
                                                       0x00FFFF, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x0000FF};

// What a typed value does.
enum class TIssueValeurDomaine : uint8_t { Inchangee, HorsIntervalle, Changee };

class TModeleDomaine {
 public:
  // AAujourdhui: the first day until one is given; the last day is that of the week holding
  // AAujourdhui + 363 days.
  explicit TModeleDomaine(TDateTime AAujourdhui);

  TypeModeEditionCustomDomaine ModeEdition = TypeModeEditionCustomDomaine::meDomaine;
  bool WithDrag = true;
  bool CellHint = false;

  // --- the choice ---
  const TypeDomaine& Domaine() const { return FDomaine; }
  // False, nothing changed, when equal; the months fully covered follow.
  bool SetDomaine(const TypeDomaine& AValeur);
  const TypeDomaineMensuel& Mois() const { return FMois; }
  // False, nothing changed, when equal; Domaine becomes the weeks of those months.
  bool SetMois(const TypeDomaineMensuel& AValeur);
  const TypeDomaine& MaskDomaine() const { return FMaskDomaine; }
  bool SetMaskDomaine(const TypeDomaine& AValeur);
  // Domaine within the mask; writing changes only the weeks of the mask.
  TypeDomaine DomaineMasque() const { return FDomaine * FMaskDomaine; }
  bool SetDomaineMasque(const TypeDomaine& AValeur);

  // --- the weeks and the days ---
  int32_t NombreSemaines() const { return FNombreSemaines; }
  // 0 or less is ignored (false); the last day follows.
  bool SetNombreSemaines(int32_t AValeur);
  TDateTime PremierJour() const { return FPremierJour; }
  void SetPremierJour(TDateTime AValeur);
  TDateTime DernierJour() const { return FDernierJour; }
  // Moved to the end of its week, the number of weeks following; false, nothing changed, for a day
  // before the first day.
  bool SetDernierJour(TDateTime AValeur);
  // The day of the week of the first day (1 Sunday to 7 Saturday).
  int32_t Jour() const { return FJour; }

  // --- the value box ---
  int32_t Valeur() const { return FValeur; }
  void SetValeur(int32_t AValeur) { FValeur = AValeur; }
  // "xxx" for a negative value.
  std::string TexteValeur() const;
  int32_t ValeurMinimale() const { return FValeurMinimale; }
  int32_t ValeurMaximale() const { return FValeurMaximale; }
  // A bound of 0 or more pulls a value of 0 or more inside it.
  void SetValeurMinimale(int32_t AValeur);
  void SetValeurMaximale(int32_t AValeur);
  bool ValeurEditable() const { return FValeurEditable; }
  // The text of a validated entry in the value box ("999" keeping a negative value).
  TIssueValeurDomaine SaisirValeur(const std::string& ATexte);

  // --- the strip's geometry ---
  // The cell width from the strip's width (at least 1).
  void AjusterLargeurCellule(int32_t ALargeurBande);
  int32_t LargeurCellule() const { return FLargeurCellule; }
  int32_t HauteurBande() const { return FHauteurBande; }
  void SetHauteurBande(int32_t AValeur) { FHauteurBande = AValeur; }
  TRectangle RectangleSemaine(int32_t ASemaine) const;
  int32_t SemaineEnX(int32_t AX) const;
  bool EstDansBande(int32_t AX, int32_t AY) const;

  // --- choosing with the mouse (modes meDomaine, meDomaineCommeListe, meUneSeuleSemaine) ---
  // A left press at AX: true when the week is in the mask, the drag then started (the editor's Click
  // and the pre-modification follow).
  bool Appuyer(int32_t AX, TModificateursDomaine AShift);
  // A drag step at AX (clamped to the confinement): the week reached when it changed, else -1.
  int32_t Glisser(int32_t AX, TModificateursDomaine AShift);
  // The pointer moving without a drag: true when the week under it (-1 for none) changed.
  bool Survoler(int32_t AX, int32_t AY, int32_t& ASemaine);
  // The release at AX: true when it ended a drag (the post-modification follows).
  bool Relacher(int32_t AX, TModificateursDomaine AShift);
  bool EnCoursDEdition() const { return FDragging; }
  // Where a drag's pointer stays, in the strip's coordinates (right and bottom included).
  const TRectangle& Confinement() const { return FConfinement; }
  // The cells the last change of the choice repaints.
  const TRectangle& ZoneAInvalider() const { return FZoneAInvalider; }
  int32_t SemaineMove() const { return FSemaineMove; }
  void OublierSurvol() { FSemaineMove = -1; }

 private:
  void MettreAJourSelection(int32_t ASemaine, TModificateursDomaine AShift);
  void RecalculerMois();
  void MettreAJourEditable();

  TypeDomaine FDomaine;
  TypeDomaine FMaskDomaine;
  TypeDomaineMensuel FMois;
  int32_t FNombreSemaines = 52;
  TDateTime FPremierJour = 0;
  TDateTime FDernierJour = 0;
  int32_t FJour = 1;
  int32_t FValeur = 0;
  int32_t FValeurMinimale = 1;
  int32_t FValeurMaximale = 52;
  bool FValeurEditable = false;
  int32_t FLargeurCellule = 1;
  int32_t FHauteurBande = 0;
  bool FDragging = false;
  TypeDomaine FDomaineSauve;
  int32_t FSemaineMove = -1;
  int32_t FSemaine0 = 0;
  int32_t FSemaineDrag = 0;
  bool FAncienShift = false;
  TRectangle FConfinement;
  TRectangle FZoneAInvalider;
};

}  // namespace nv
