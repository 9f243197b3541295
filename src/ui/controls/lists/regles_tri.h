// The sort rules of a list's sort bar (`TReglesTri`): the lists never sort their rows; one or two sort
// cursors designate columns, and the list tells its form which sort numbers changed (`SurTrierColonnes`)
// or which sorts to invert (`SurInverserTri`, a cursor dropped back on its own column). The rules keep
// each cursor on an admissible column (displayed and not forbidden), the two cursors on distinct
// columns (a cursor dropped on the other's column swaps them), and raise no event until every shown
// cursor has a column.
//
// Also the bar's abscissas (the cursors follow the visible columns, the list's positions are those of
// the unscrolled layout), the drag of a cursor along the bar, and the bar's click and sort menu.
//
// Plain state over the string list it reads; the widgets (curseur_tri.h) place the cursors when told
// (`PlacerCurseur`). Sort numbers are 1 and 2. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

class TZyVStringList;

// A set of sort numbers: 1 and 2.
using TypeTrisChanges = uint8_t;
inline constexpr TypeTrisChanges Tri1 = 1;
inline constexpr TypeTrisChanges Tri2 = 2;
inline constexpr TypeTrisChanges BitTri(int32_t ANumeroTri) { return ANumeroTri == 1 ? Tri1 : Tri2; }

// Sender (the list), the sorts changed.
using TTrisChangesEvent = std::function<void(void* ASender, TypeTrisChanges ATrisChanges)>;

inline constexpr const char* LibelleTriParDefaut = "Trier";

class TReglesTri {
 public:
  explicit TReglesTri(TZyVStringList& AListe) : FListe(AListe) {}

  int32_t NombreTris() const { return FNombreTris; }
  // Limited to 0 .. 2; true when the value changed.
  bool SetNombreTris(int32_t AValue);
  // Forces the stored count without the rules (the lists' construction applies 0 from 2).
  void InitialiserNombreTris(int32_t AValue) { FNombreTris = AValue; }

  int32_t NumeroColonne(int32_t ANumeroTri) const { return FColonnes[Rang(ANumeroTri)]; }
  int32_t ColonneInterdite(int32_t ANumeroTri) const { return FInterdites[Rang(ANumeroTri)]; }
  void SetColonneInterdite(int32_t ANumeroTri, int32_t AColonne) { FInterdites[Rang(ANumeroTri)] = AColonne; }
  std::string NomColonne(int32_t ANumeroTri) const;
  // The column of that name (none: nothing); the changed sorts emptied first when the cursor had a column.
  void SetNomColonne(int32_t ANumeroTri, const std::string& ANom);
  // The column, or its nearest admissible neighbour in the column order; then the sort rule.
  void SetNumeroColonne(int32_t ANumeroTri, int32_t AColonne);
  // The sort rule after a cursor's column changed (or a double click on it).
  void ColonneTriChangee(int32_t ANumeroTri, bool ADoubleClic, int32_t AAncienne, int32_t ANouvelle);
  // A cursor dropped on the column shown at list abscissa AX (or chosen in the menu): may invert.
  void Deposer(int32_t ANumeroTri, const std::string& ANomColonne);
  void DoubleClic(int32_t ANumeroTri);
  // Every layout: the cursors re-apply their columns, each forbidden the other's.
  void ActualiserCurseursTri();

  TypeTrisChanges TrisChanges = 0;
  bool Inversion = false;
  // Whether cursor n exists (the skinned list makes them on need); both when unset.
  std::function<bool(int32_t ANumeroTri)> CurseurExiste;
  std::function<void(int32_t ANumeroTri)> PlacerCurseur;
  std::function<void(TypeTrisChanges)> SurTrierColonnes;
  std::function<void(TypeTrisChanges)> SurInverserTri;
  // After a sort event: the list repainted (the rules then bring its selected row into view).
  std::function<void()> ApresTri;

 private:
  static size_t Rang(int32_t ANumeroTri) { return ANumeroTri == 2 ? 1 : 0; }
  bool Existe(int32_t ANumeroTri) const { return !CurseurExiste || CurseurExiste(ANumeroTri); }
  bool Admissible(int32_t ANumeroTri, int32_t AColonne) const;

  TZyVStringList& FListe;
  int32_t FNombreTris = 0;
  int32_t FColonnes[2] = {0, 0};
  int32_t FInterdites[2] = {0, 0};
};

// The bar's abscissas and the list's: AF the fixed boundary, AD the scrolled width.
inline int32_t XBandeauVersListe(int32_t AX, int32_t AF, int32_t AD) { return AX < AF ? AX : AX + AD; }
inline int32_t XListeVersBandeau(int32_t AX, int32_t AF, int32_t AD) { return AX < AF ? AX : AX - AD; }
// The scrolled width of a string list: where its first scrolling column shown lies from the first
// scrolling column.
int32_t LargeurDefilee(const TZyVStringList& AListe);
int32_t XBandeauVersListe(const TZyVStringList& AListe, int32_t AX);
int32_t XListeVersBandeau(const TZyVStringList& AListe, int32_t AX);

// The left of a cursor whose picture (ALargeurImage wide) is centred over column AColonne.
int32_t GaucheCurseurTri(const TZyVStringList& AListe, int32_t AColonne, int32_t ALargeurImage);

// A cursor dragged along a bar ABarre wide: its picture's centre kept within the bar.
struct TGlisserCurseur {
  int32_t Gauche = 0;   // the cursor's new left
  int32_t Defiler = 0;  // -1: the list scrolls one column left, +1 right, 0 none
};
// During the move: AA the picture centre (left + X + X0), ALargeurImage, the cursor's width.
TGlisserCurseur GlisserCurseur(int32_t AA, int32_t ALargeurImage, int32_t ABarre, int32_t ALargeurCurseur);
// At the release: the drop abscissa limited to the bar.
int32_t AbscisseDepot(int32_t AA, int32_t ALargeurImage, int32_t ABarre, int32_t ALargeurCurseur);

// The sort menu's captions: each sort's label, "Trier" for an empty one.
std::vector<std::string> LibellesMenuTri(const std::vector<std::string>& ALibelles);

}  // namespace nv
