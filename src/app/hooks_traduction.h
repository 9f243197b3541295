// Translation hooks: the routines that make resource strings read their text from the translation
// dictionary, installed in the hook slots of the core (core/textes_traduits.h) rather than patched
// into the code, and the marker that records how the running program got them.
//
// The pairs (hook slot of the core -> replacement of this unit), in order:
//   loading of the resource module of a module  -> LoadResourceModuleModifiee
//   loading of a resource string                -> LoadResStringModifiee
//   loading of a string by number               -> LoadStrModifiee
//   loading and formatting of a string by number -> FmtLoadStrModifiee (called directly: no slot)
//   reading of a window from its resource       -> InternalReadComponentResModifiee (no window
//                                                  resources exist: the pair is left alone)
// A pair whose slot does not exist is left alone and counts as done, as a routine missing from the
// program would.
//
// The marker `NatureExecutable` (see the constants) starts at NatureDeveloppement; preparing the
// redirections when the dictionary is built applies them once a language module is loaded (marker
// NatureHooksEnMemoire) or records that none was (NatureSansModuleLangue).
//
// Threads: applying and preparing run on the main thread, while the dictionary's lock is held; the
// re-entry flag of LoadResStringModifiee is process-wide.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/objet.h"
#include "core/textes_traduits.h"
#include "core/traceur.h"

namespace nv {

inline constexpr uint8_t NatureDeveloppement = 0;
inline constexpr uint8_t NatureProduction = 1;
inline constexpr uint8_t NatureHooksEnMemoire = 2;
inline constexpr uint8_t NaturePackageProduction = 3;
inline constexpr uint8_t NaturePackageMapLue = 4;
inline constexpr uint8_t NatureSansModuleLangue = 5;

uint8_t NatureExecutable();
void DefinirNatureExecutable(uint8_t AValeur);

// Run at the dictionary's building, by the marker: 0 loads the language module of the user's locale
// and, when that succeeds, applies the redirections (marker 2, the description file found by them
// given to the dictionary), else sets 5; 3 sets 4; other values do nothing.
void PreparerRedirections(TCustomTraceur* ATraceur);

// The replacement routines.
uint32_t LoadResourceModuleModifiee(const std::string& ANomFichierModule);
std::string LoadResStringModifiee(uint32_t AModule, int32_t AIdentifiant);
std::string LoadStrModifiee(int32_t ANumero);
std::string FmtLoadStrModifiee(int32_t ANumero, std::initializer_list<std::string_view> AArguments);

class THooksTraduction : public TObject {
  NV_CLASSE(THooksTraduction, TObject)
 public:
  // State of one pair: not looked up, slot missing, applicable.
  enum TypeEtatHook : uint8_t { ehNonCherche = 0, ehNonTrouve = 1, ehTrouve = 2 };
  static constexpr int NombreHooks = 5;

  // ANomExecutableDeveloppeur: the program's file; ANomFichierDRC: its description file, or empty to
  // look for "<program name>.drc" in the program's folder, then in its parent. Producing a separate
  // production file (AModuleCourant false) does not exist on this system: Appliquer answers false.
  THooksTraduction(const std::string& ANomExecutableDeveloppeur, const std::string& ANomFichierDRC,
                   const std::string& ANomExecutableProduction, bool AModuleCourant, TCustomTraceur* ATraceur);

  // Installs every applicable replacement in its slot; true when every pair is done.
  bool Appliquer();
  // Puts back the routines the slots held before Appliquer.
  void Retirer();

  const std::string& NomFichierDRC() const { return FNomFichierDRC; }
  bool EstUnPackage() const { return FEstUnPackage; }
  TypeEtatHook Etat(int AHook) const { return FEtats[AHook]; }

 private:
  void Tracer(const std::string& ATexte);

  std::string FNomExecutableDeveloppeur;
  std::string FNomFichierDRC;
  std::string FNomExecutableProduction;
  bool FModuleCourant;
  bool FEstUnPackage;
  TCustomTraceur* FTraceur;  // not owned, may be null
  TypeEtatHook FEtats[NombreHooks] = {};
  bool FApplique = false;
  THookModuleRessources FAncienModuleRessources = nullptr;
  THookChaineRessource FAncienneChaineRessource = nullptr;
  THookChaineParNumero FAncienneChaineParNumero = nullptr;
};

}  // namespace nv
