// Registry access: `TRegistre` reads and writes text values under a key of the machine's hive or of
// the current user's hive, recording the last failure instead of raising.
//
// On this system each hive is one settings file, "registre.ini", in a folder named for the product
// (see registre_ini.h for its form): the user's hive under the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config, then "Norvane"), the machine's hive under the system's
// configuration folder (the first absolute entry of $XDG_CONFIG_DIRS, else /etc/xdg, then "Norvane").
// Both folders can be given at construction (tests use a temporary folder). A key is a section named
// by its "\"-separated path; empty components are dropped, so "A\B\" and "A\B" are one key. Keys and
// value names are matched ignoring case.
//
// Behaviour kept from the registry:
//   - reading a key that does not exist fails with "OpenKey failed for path "<path>"", reading a value
//     that does not exist (or larger than a read's capacity) with "Key "<key>" not found in path "<path>"";
//     a value is read up to its first NUL character;
//   - writing creates the key when missing; a failure to create it gives "CreateKey failed for path
//     "<path>"", a failure to store the value "RegSetValueEx failed for path "<path>" key "<key>"";
//   - every read or write first clears `fWasError`; a failure sets it and `fErrorMessage`; a success
//     leaves `fErrorMessage` as it was.
// Sound behaviour chosen here: reading needs only the right to read the file; a value too large to be
// read back (more than 8191 UTF-16 code units) is refused when written rather than stored unreadable;
// key paths over 16384 characters and value names over 16383 characters are refused.
//
// Every write is an atomic replacement of the hive's file under a lock shared by every process, so
// concurrent writers never lose each other's values and a crash never leaves a half-written file.
// `ModifierUserClef` makes several reads and writes of one key a single change.
//
// Threads: an accessor is used by one thread at a time (its error state is its own); several accessors
// and several processes may share the files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/objet.h"
#include "core/registre_ini.h"

namespace nv {

inline constexpr const char* MsgRegistreCreateKey = "CreateKey failed for path \"%s\"";
inline constexpr const char* MsgRegistreSetValue = "RegSetValueEx failed for path \"%s\" key \"%s\"";
inline constexpr const char* MsgRegistreOpenKey = "OpenKey failed for path \"%s\"";
inline constexpr const char* MsgRegistreCleInexistante = "Key \"%s\" not found in path \"%s\"";

// The capacity in bytes of a read, and the longest value (in UTF-16 code units) that fits in it.
inline constexpr uint32_t CapaciteLectureRegistre = 16383;
inline constexpr uint32_t LongueurMaxValeurRegistre = CapaciteLectureRegistre / 2;
inline constexpr uint32_t LongueurMaxCheminRegistre = 16384;
inline constexpr uint32_t LongueurMaxNomValeurRegistre = 16383;

inline constexpr const char* NomDossierProduitRegistre = "Norvane";
inline constexpr const char* NomFichierRegistre = "registre.ini";

enum class TypeRucheRegistre : uint8_t { LocalMachine, CurrentUser };

// The folders of the two hives' files.
struct TEmplacementsRegistre {
  std::string DossierMachine;
  std::string DossierUtilisateur;
};
// The folders of this system (see the top of this file); a folder that cannot be found is empty, and
// every operation on its hive then fails.
TEmplacementsRegistre EmplacementsRegistreParDefaut();

// The values of one key during a `ModifierUserClef`.
class TValeursClef {
 public:
  // The value, as a read gives it; false when it is missing or too large to be read.
  bool Lire(std::string_view ANom, std::string& AValeur) const;
  void Ecrire(std::string_view ANom, std::string_view AValeur);

 private:
  friend class TRegistre;
  explicit TValeursClef(TDocumentIni::Section& ASection) : FSection(ASection) {}

  TDocumentIni::Section& FSection;
  bool FModifie = false;
  std::string FPremierNomEcrit;
  bool FRefus = false;
  std::string FNomRefuse;
};

class TRegistre : public TObject {
  NV_CLASSE(TRegistre, TObject)
 public:
  // The hives of this system.
  TRegistre();
  explicit TRegistre(TEmplacementsRegistre AEmplacements);

  // The value AKey of the key APath; empty on failure.
  std::string LireClef(const std::string& APath, const std::string& AKey);
  std::string LireUserClef(const std::string& APath, const std::string& AKey);
  // Stores AValue as the value AKey of the key APath, creating the key when missing.
  void EcrireClef(const std::string& APath, const std::string& AKey, const std::string& AValue);
  void EcrireUserClef(const std::string& APath, const std::string& AKey, const std::string& AValue);
  // Reads and writes values of the user's key APath as one change: AAction runs under the hive's lock
  // on the key's current values (the key is created when missing); what it wrote is stored at once,
  // or nothing when one of its values is refused.
  void ModifierUserClef(const std::string& APath, const std::function<void(TValeursClef&)>& AAction);

  bool WasError() const { return fWasError; }
  const std::string& ErrorMessage() const { return fErrorMessage; }

  const TEmplacementsRegistre& Emplacements() const { return FEmplacements; }
  // The file of a hive; empty when its folder is unknown.
  std::string CheminFichier(TypeRucheRegistre ARuche) const;

 private:
  std::string Lire(TypeRucheRegistre ARuche, const std::string& APath, const std::string& AKey);
  void Modifier(TypeRucheRegistre ARuche, const std::string& APath, const std::function<void(TValeursClef&)>& AAction);
  void Echec(std::string AMessage);

  TEmplacementsRegistre FEmplacements;
  bool fWasError = false;
  std::string fErrorMessage;
};

// The section name of a key path: its "\"-separated components, empty ones dropped.
std::string NormaliserCheminRegistre(std::string_view APath);
// A message with each "%s" replaced in turn by the texts given.
std::string FormaterMessageRegistre(std::string_view AModele, std::string_view A1, std::string_view A2 = {});

}  // namespace nv
