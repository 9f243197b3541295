// Per-user session values of the application, kept in the current user's hive under the application's
// root key: values chosen by callers (last folders and files of dialogs, export and import choices,
// update settings), the list of recently opened bases and the number of remembered bases.
//
// Layout under `RacineRegistreApplication()` ("Software\Norvane\<application>\<version>.<sub-version>\"):
//   key "Session": session values by name; "Base 1" ... "Base 20", the recent bases, most recent first;
//   "NombreBasesMemorisees", the number of remembered bases in decimal.
//
// Process-wide state: one accessor (`RegistreApplication()`), created by `InitialiserRegistreApplication`
// and freed by `LibererRegistreApplication` (or at process end), the root key and the number of
// remembered bases. The application initialises them once at start-up, before any other operation.
// Before that (or after the release) reads answer empty and writes do nothing.
//
// Threads: the main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/registre.h"
#include "core/type_version.h"

namespace nv {

inline constexpr const char* ClefRegistreSession = "Session";
inline constexpr const char* PrefixeBaseRecente = "Base ";
inline constexpr const char* NomValeurNombreBasesMemorisees = "NombreBasesMemorisees";
// The most recent bases the list ever holds, whatever the number of remembered bases.
inline constexpr uint32_t NombreMaxBasesRecentes = 20;
// The default number of remembered bases the server passes at start-up.
inline constexpr uint32_t NombreBasesMemoriseesServeur = 10;

// Creates the accessor over the hives of this system (or of AEmplacements), builds the root key from
// the version record, then `LireNombreBasesMemorisees`(ANombreParDefaut). A previous accessor is freed.
void InitialiserRegistreApplication(const TypeVersion& AVersion, uint32_t ANombreParDefaut);
void InitialiserRegistreApplication(const TypeVersion& AVersion, uint32_t ANombreParDefaut,
                                    const TEmplacementsRegistre& AEmplacements);
// Frees the accessor; the root key and the count are forgotten.
void LibererRegistreApplication();
// The accessor; nullptr when none exists.
TRegistre* RegistreApplication();
// "Software\Norvane\" + name + "\" + version + "." + sub-version + "\"; empty before initialisation.
const std::string& RacineRegistreApplication();
// The root key of a version record.
std::string RacineRegistre(const TypeVersion& AVersion);

void EcrireValeurSession(const std::string& ANom, const std::string& AValeur);
// Empty when the value cannot be read.
std::string LireValeurSession(const std::string& ANom);

// The session value "Base " + n.
std::string LireBaseRecente(uint32_t n);
// Puts APath first in the recent list: the entries shift down by one up to the old place of the same
// base (compared ignoring case, which disappears) or up to the first missing or empty entry; the list
// never holds more than `NombreMaxBasesRecentes` entries. Done as one change of the user's hive.
void AjouterBaseRecente(const std::string& APath);

// The path to propose for opening a base of extension AExtension (given a leading "." when it lacks
// one): the most recent base; its folder with the mask "*" + extension when the recent base has
// another extension and does not exist; the program's folder + ASousRepertoire + the mask when there
// is no recent base ("Base 1" missing, unreadable or empty). When the proposal's folder does not
// exist, the mask replaces its name. With AQueSiExiste, a proposal that is a mask gives an empty
// answer. *AEstUnMasque, when given, tells whether the answer is a mask.
std::string CheminDerniereBase(const std::string& AExtension, const std::string& ASousRepertoire, bool AQueSiExiste,
                               bool* AEstUnMasque = nullptr);

// Reads "NombreBasesMemorisees" into the process-wide count; when it is missing (or not a decimal
// number), the count becomes ANombreParDefaut div 2 and is written.
void LireNombreBasesMemorisees(uint32_t ANombreParDefaut);
// Writes the process-wide count as "NombreBasesMemorisees".
void EcrireNombreBasesMemorisees();
uint32_t NombreBasesMemorisees();
void DefinirNombreBasesMemorisees(uint32_t ANombre);

}  // namespace nv
