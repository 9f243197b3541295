// Window placements remembered per user: a form's placement is stored under the application's root key
// + "Windows" + "\"-separated sub-keys, as the value form class name + suffix, in the text
// "<maximised>;<top>;<left>;<bottom>;<right>" (1 when the window was maximised, 0 otherwise, then its
// normal, restored rectangle in screen coordinates).
//
// The windows themselves belong to the user interface; this unit sees a form only through
// `IFormePlacable`, which the interface layer implements over its window and screen (and tests over a
// plain record). The process-wide accessor is the one of valeurs_session.h; without it nothing is done.
//
// Threads: the main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nv {

inline constexpr const char* ClefRegistreFenetres = "Windows";

struct TRectangleEcran {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  int32_t Largeur() const { return Right - Left; }
  int32_t Hauteur() const { return Bottom - Top; }
  bool Contient(const TRectangleEcran& A) const {
    return A.Left >= Left && A.Top >= Top && A.Right <= Right && A.Bottom <= Bottom;
  }
  friend bool operator==(const TRectangleEcran&, const TRectangleEcran&) = default;
};

// Where a form goes when no stored placement applies (its size is kept).
enum class TypePlacementForme : uint8_t {
  Concu = 0,                   // left and top unchanged
  ParDefaut = 1,               // 0, 0
  PositionParDefaut = 2,       // 0, 0
  TailleParDefaut = 3,         // 0, 0
  CentreEcran = 4,             // centred on the screen
  CentreBureau = 5,            // centred on the desktop's size
  CentreFormePrincipale = 6,   // centred on the application's main form
  CentreFormeProprietaire = 7  // centred on the owner form (the main form when the owner is not a form)
};

// What the placement operations need of a form and of its screen.
class IFormePlacable {
 public:
  virtual ~IFormePlacable() = default;
  // The form's class name (the start of the stored value's name).
  virtual std::string NomClasseForme() const = 0;
  // The system's placement of the form: whether it is maximised and its normal rectangle; false when
  // the system cannot give it.
  virtual bool LirePlacement(bool& AMaximisee, TRectangleEcran& ARectangleNormal) const = 0;
  // Sets the normal rectangle and shows the form maximised or normal.
  virtual void AppliquerPlacement(bool AMaximisee, const TRectangleEcran& ARectangleNormal) = 0;
  // The form's current outer rectangle.
  virtual TRectangleEcran Limites() const = 0;
  // Moves the form, keeping its size.
  virtual void Deplacer(int32_t ALeft, int32_t ATop) = 0;
  // The desktop (every monitor) and the primary screen.
  virtual TRectangleEcran Bureau() const = 0;
  virtual TRectangleEcran Ecran() const = 0;
  // The application's main form and the form's owner when it is a form; false when there is none.
  virtual bool FormePrincipale(TRectangleEcran& ARectangle) const = 0;
  virtual bool FormeProprietaire(TRectangleEcran& ARectangle) const = 0;
};

// The stored text of a placement, and back: exactly five fields separated by ";" (blanks belong to
// the fields), each a decimal integer; false otherwise.
std::string TexteDePlacement(bool AMaximisee, const TRectangleEcran& ARectangleNormal);
bool PlacementDeTexte(const std::string& ATexte, int32_t& ADrapeau, TRectangleEcran& ARectangleNormal);

// The left and top a placement mode gives the form (its size kept); the divisions round toward zero.
void PositionSelonPlacement(const IFormePlacable& AForme, TypePlacementForme APlacement, int32_t& ALeft, int32_t& ATop);

// Stores the form's placement under root + "Windows" + "\" + each sub-key, as value class name +
// suffix; nothing when the system cannot give the placement.
void SauverPositionFenetre(const IFormePlacable& AForme, const std::vector<std::string>& ASousClefs,
                           const std::string& ASuffixe);
// Applies the stored placement when it can be read, has five integer fields and its flag is 1 or its
// rectangle lies wholly inside the desktop (shown maximised when the flag is not 0); otherwise moves the
// form by APlacement. Answers whether a stored placement was applied.
bool RestaurerPositionFenetre(IFormePlacable& AForme, TypePlacementForme APlacement,
                              const std::vector<std::string>& ASousClefs, const std::string& ASuffixe);

// The key of the placements under the given sub-keys.
std::string ClefPositionFenetre(const std::vector<std::string>& ASousClefs);

}  // namespace nv
