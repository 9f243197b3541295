// The colour sets (`TJeuxCouleurs`): seven shades, lightest first, and a display name. The 21 sets of
// the system are constants (their names translatable resource texts, read in the current language at
// each call); "Souris" (grey) is the default of the controls and the fallback of the catalogue,
// "Olive" the reference set in which every picture of the skins is drawn.
//
// A set whose seven colours are all 0 stands for no set yet. The key of a set is its seven colours in
// upper-case hexadecimal without leading zeros, from the darkest to the lightest.
//
// The default set of the process (`JeuxCouleursParDefaut`, "Souris" until one is set) is the set the
// display tree's workgroups start with; the windows that take another give theirs.
//
// `TJeuCouleursFenetreChangeEvent` is the event type of the event bus (core/evenements.h) raised when
// a window's colour set changes; `TCouleurFenetreGlobaleAMettreAJourEvent` (no parameter) the one raised
// on the application's bus when the windows must take the skin manager's current skin again.
//
// Threads: the default set is a setting of the process, set and read on the main thread; the rest are
// constants.
#pragma once

#include <cstdint>
#include <string>

#include "core/couleurs.h"

namespace nv {

struct TJeuxCouleurs {
  TColor CouleurLight = 0;
  TColor CouleurLegere = 0;
  TColor CouleurClaire = 0;
  TColor CouleurMoyen1 = 0;
  TColor CouleurMoyen2 = 0;
  TColor CouleurFoncee = 0;
  TColor CouleurSombre = 0;
  std::string Nom;

  // The seven colours (not the name) are equal.
  bool MemesCouleurs(const TJeuxCouleurs& AAutre) const;
  // All seven colours 0: no set yet.
  bool EstVide() const;
};
// Nil stands for no set given.
using PtrJeuxCouleurs = const TJeuxCouleurs*;

// The 21 sets, in the order of the system's table.
enum class EnumJeuCouleurs : uint8_t {
  Souris,
  Ardoise,
  Tomette,
  Olive,
  Caramel,
  Iris,
  Menthe,
  Givre,
  Violette,
  Chocolat,
  Noisette,
  Amande,
  Bonbon,
  Mauve,
  Bleuet,
  Mandarine,
  Prairie,
  Fraise,
  Chamois,
  Banquise,
  Azur
};
inline constexpr int32_t NombreJeuxCouleursPredefinis = 21;

// The set with its name in the current language.
TJeuxCouleurs JeuxCouleurs(EnumJeuCouleurs AJeu);
inline TJeuxCouleurs JeuxCouleursSouris() { return JeuxCouleurs(EnumJeuCouleurs::Souris); }
inline TJeuxCouleurs JeuxCouleursOlive() { return JeuxCouleurs(EnumJeuCouleurs::Olive); }
inline TJeuxCouleurs JeuxCouleursMenthe() { return JeuxCouleurs(EnumJeuCouleurs::Menthe); }

std::string CleJeuxCouleurs(const TJeuxCouleurs& AJeuxCouleurs);

// The default colour set of the process: "Souris" (in the current language) until one is set.
TJeuxCouleurs JeuxCouleursParDefaut();
void DefinirJeuxCouleursParDefaut(const TJeuxCouleurs& AJeuxCouleurs);

struct TJeuCouleursFenetreChangeEvent {
  using Signature = void(const TJeuxCouleurs& AJeuxCouleurs);
};

struct TCouleurFenetreGlobaleAMettreAJourEvent {
  using Signature = void();
};

}  // namespace nv
