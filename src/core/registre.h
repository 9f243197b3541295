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
// The component's forms work under the key path `Racine` ("Str" and "Int" forms, sub-key deletion) or
// read and write both hives at once ("Clefs" forms). A 32-bit value is stored as its signed decimal
// text; reading one takes that text (or an unsigned decimal up to 4294967295, its bit pattern), and any
// other text counts as a value that cannot be read ("not found"). Deleting a sub-key deletes it with
// every key below it; deleting under a key path that does not exist fails with the "CreateKey" text.
// No operation raises: callers test `WasError` right after the call.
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

// The order of a combined read: the value read last wins.
enum TypeOrdreLectureClefs : uint8_t { OLC_MachineUser = 0, OLC_UserMachine = 1 };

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

  // --- The component's forms ---
  // The key path of the forms without a path argument.
  const std::string& Racine() const { return FPath; }
  void SetRacine(const std::string& APath) { FPath = APath; }

  std::string LireMachineClef(const std::string& APath, const std::string& ANomCle) { return LireClef(APath, ANomCle); }
  void EcrireMachineClef(const std::string& APath, const std::string& ANomCle, const std::string& AValeur) {
    EcrireClef(APath, ANomCle, AValeur);
  }
  // The value under `Racine`; AValeur when it cannot be read.
  std::string LireMachineClefStr(const std::string& ANomCle, const std::string& AValeur);
  int32_t LireMachineClefInt(const std::string& ANomCle, int32_t AValeur);
  void EcrireMachineClefStr(const std::string& ANomCle, const std::string& AValeur);
  void EcrireMachineClefInt(const std::string& ANomCle, int32_t AValeur);
  // Deletes the sub-key ANomCle (and what lies below it) of `Racine`, or of APath.
  void DetruireMachineClef(const std::string& ANomCle);
  void DetruireMachineClef(const std::string& APath, const std::string& ANomCle);

  std::string LireUserClefStr(const std::string& ANomCle, const std::string& AValeur);
  int32_t LireUserClefInt(const std::string& ANomCle, int32_t AValeur);
  void EcrireUserClefStr(const std::string& ANomCle, const std::string& AValeur);
  void EcrireUserClefInt(const std::string& ANomCle, int32_t AValeur);
  void DetruireUserClef(const std::string& ANomCle);
  void DetruireUserClef(const std::string& APath, const std::string& ANomCle);

  // Both hives under `Racine`: the first hive of AOrdre read with AValeur as default, then the second
  // with that result as default; AValeur for an order that is neither.
  std::string LireClefsStr(const std::string& ANomCle, const std::string& AValeur, TypeOrdreLectureClefs AOrdre);
  int32_t LireClefsInt(const std::string& ANomCle, int32_t AValeur, TypeOrdreLectureClefs AOrdre);
  // The user's value, then the machine's.
  void EcrireClefsStr(const std::string& ANomCle, const std::string& AValeur);
  void EcrireClefsInt(const std::string& ANomCle, int32_t AValeur);
  // The user's sub-key, then the machine's.
  void DetruireClefs(const std::string& ANomCle);

  bool WasError() const { return fWasError; }
  const std::string& ErrorMessage() const { return fErrorMessage; }

  const TEmplacementsRegistre& Emplacements() const { return FEmplacements; }
  // The file of a hive; empty when its folder is unknown.
  std::string CheminFichier(TypeRucheRegistre ARuche) const;

 private:
  std::string Lire(TypeRucheRegistre ARuche, const std::string& APath, const std::string& AKey);
  // False (error state set) when the value cannot be read; AValeur is then left alone.
  bool LireValeur(TypeRucheRegistre ARuche, const std::string& APath, const std::string& AKey, std::string& AValeur);
  std::string LireStr(TypeRucheRegistre ARuche, const std::string& AKey, const std::string& AValeur);
  int32_t LireInt(TypeRucheRegistre ARuche, const std::string& AKey, int32_t AValeur);
  void Detruire(TypeRucheRegistre ARuche, const std::string& APath, const std::string& ANomCle);
  void Modifier(TypeRucheRegistre ARuche, const std::string& APath, const std::function<void(TValeursClef&)>& AAction);
  void Echec(std::string AMessage);

  TEmplacementsRegistre FEmplacements;
  std::string FPath;
  bool fWasError = false;
  std::string fErrorMessage;
};

// The section name of a key path: its "\"-separated components, empty ones dropped.
std::string NormaliserCheminRegistre(std::string_view APath);
// The value of a 32-bit value's text; false when the text is no such value.
bool EntierRegistreDeTexte(std::string_view ATexte, int32_t& AValeur);

// A message with each "%s" replaced in turn by the texts given.
std::string FormaterMessageRegistre(std::string_view AModele, std::string_view A1, std::string_view A2 = {});

}  // namespace nv
