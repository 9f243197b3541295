// Translated texts as the lower layers see them: resource strings, the modules of the process that
// own them, the translation of keys, and the hook slots through which the application layer routes
// them to its translation dictionary.
//
// A resource string is a text of the program known by a qualified name ("Unite_Nom"), an identifier
// and its source (French) text, owned by one module of the process. Resource strings are declared
// once, at static initialisation, with `DeclarerChaineRessource`; identifiers are given per module in
// declaration order, downwards from 65535. Code shows one with `ChargerChaineRessource`, never by
// reading its source text directly, so that a language change reaches it.
//
// Modules of the process: the program itself (`HInstancePrincipal`) is always the first; other
// modules (libraries carrying their own resource strings) are added by `EnregistrerModule`. Each has
// a resource instance: the handle of the language module attached to it, or 0 (its own resources).
//
// Hooks: the core carries no dictionary. The application layer installs its routines in the slots
// below (the replacement of the loader of resource strings, of strings by number, of the resource
// module, and of the lookup of a key); an empty slot gives the built-in behaviour: the source text,
// the module's own string, no resource module, the empty text for a key. Installing answers the
// previous routine so that a caller can restore it.
//
// Threads: declarations happen at static initialisation; the registry and the slots are guarded by
// one mutex, and the routines of the slots are called outside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// The instance handle of the program's own module.
inline constexpr uint32_t HInstancePrincipal = 1;
// The highest identifier of resource strings; the first string declared in a module takes it.
inline constexpr int32_t IdRessourceMaximal = 65535;

struct TChaineRessource {
  std::string FUnite;
  std::string FNom;
  std::string FTexteSource;
  uint32_t FModule = 0;
  int32_t FIdentifiant = 0;
  // "Unite_Nom", the name under which translations and descriptions know it.
  std::string NomQualifie() const { return FUnite + "_" + FNom; }
};

// Declares a resource string of a module (by default the program's); the reference stays valid for
// the whole process. Several declarations of one qualified name in one module give the first one.
const TChaineRessource& DeclarerChaineRessource(const std::string& AUnite, const std::string& ANom,
                                                const std::string& ATexteSource, uint32_t AModule = HInstancePrincipal);

struct TInfosModule {
  uint32_t FInstance = 0;
  std::string FNomFichier;
  uint32_t FInstanceRessources = 0;
};

// Adds a module to the process's module list and answers its instance handle.
uint32_t EnregistrerModule(const std::string& ANomFichier);
// The modules of the process in list order, the program first.
std::vector<TInfosModule> ModulesDuProcessus();
// The resource strings of one module, in declaration order (empty for an unknown module).
std::vector<TChaineRessource> ChainesRessourceDuModule(uint32_t AModule);
// The resource string (identifier, module) of the module's own table; false when absent.
bool ChaineRessourcePropre(uint32_t AModule, int32_t AIdentifiant, std::string& ATexte);
// The resource instance of a module (0: none attached); false for an unknown module.
uint32_t InstanceRessourcesDuModule(uint32_t AModule);
bool DefinirInstanceRessourcesDuModule(uint32_t AModule, uint32_t AInstanceRessources);

// --- Hook slots ---

using THookChaineRessource = std::string (*)(uint32_t AModule, int32_t AIdentifiant);
using THookChaineParNumero = std::string (*)(int32_t ANumero);
using THookModuleRessources = uint32_t (*)(const std::string& ANomFichierModule);
using THookTexteTraduit = std::string (*)(const std::string& ACle);

THookChaineRessource InstallerHookChaineRessource(THookChaineRessource AHook);
THookChaineParNumero InstallerHookChaineParNumero(THookChaineParNumero AHook);
THookModuleRessources InstallerHookModuleRessources(THookModuleRessources AHook);
THookTexteTraduit InstallerHookTexteTraduit(THookTexteTraduit AHook);
// The routine the resource-string slot holds (nullptr when empty).
THookChaineRessource HookChaineRessourceInstalle();

// --- What the rest of the program calls ---

// The text of a resource string, through the installed loader (its source text when none).
std::string ChargerChaineRessource(const TChaineRessource& AChaine);
// The string numbered ANumero of the first module whose own table holds it; empty when none.
std::string ChargerChaineParNumero(int32_t ANumero);
// The resource instance to use for the module of that file name, through the installed routine; 0
// when none is installed or no module has that name.
uint32_t ChargerModuleRessources(const std::string& ANomFichierModule);
// The translated text of a key; the empty text when the key is unknown or no dictionary is installed.
// Never fails.
std::string TexteTraduit(const std::string& ACle);
// The translated text of a key, or ADefaut (the French text) when the key is unknown, its text empty
// or the key itself. Never fails.
std::string TexteTraduitOuDefaut(const std::string& ACle, const char* ADefaut);

}  // namespace nv
