// Registry of the modules of the process and of their resource strings, and the hook slots of the
// translated texts. See textes_traduits.h.
#include "core/textes_traduits.h"

#include <deque>
#include <memory>
#include <mutex>

namespace nv {

namespace {

// One module's record. It holds only values and unowned pointers, so FModules may move it when it
// grows without disturbing the declared strings.
struct TModule {
  TInfosModule FInfos;
  // Declaration order; the strings themselves live in Registre().FChaines.
  std::vector<const TChaineRessource*> FChaines;
  // Counts down, one step per declared string. Numbers are unique within a module, but two modules
  // can use the same one.
  int32_t FProchainIdentifiant = IdRessourceMaximal;
};

// FVerrou guards the lists, the counter and the four hook slots. It is not recursive, so a
// function holding it must not call another function here that takes it.
struct TRegistreModules {
  std::mutex FVerrou;
  // A deque keeps the addresses of the declared strings stable.
  std::deque<TChaineRessource> FChaines;
  std::vector<TModule> FModules;
  uint32_t FProchaineInstance = HInstancePrincipal + 1;
  THookChaineRessource FHookChaineRessource = nullptr;
  THookChaineParNumero FHookChaineParNumero = nullptr;
  THookModuleRessources FHookModuleRessources = nullptr;
  THookTexteTraduit FHookTexteTraduit = nullptr;

  // The main program is registered before anything else, which guarantees that the fallback lookup
  // in DeclarerChaineRessource finds a module.
  TRegistreModules() {
    TModule programme;
    programme.FInfos.FInstance = HInstancePrincipal;
    programme.FInfos.FNomFichier = "programme";
    FModules.push_back(std::move(programme));
  }

  // The caller must hold FVerrou and drop the pointer before releasing it: a later registration
  // can reallocate FModules. Null for an unknown instance.
  TModule* Module(uint32_t AInstance) {
    for (TModule& module : FModules)
      if (module.FInfos.FInstance == AInstance) return &module;
    return nullptr;
  }
};

// Created on first use (declarations run during static initialisation, in any order) and never
// destroyed, so that declarations and lookups stay valid until the last static destruction.
TRegistreModules& Registre() {
  static TRegistreModules* const registre = new TRegistreModules();
  return *registre;
}

// Returns the previous hook, so the installer can restore it or chain to it; installing nullptr
// brings back the default behaviour.
template <class THook>
THook Echanger(THook& ASlot, THook ANouveau) {
  std::lock_guard<std::mutex> verrou(Registre().FVerrou);
  THook ancien = ASlot;
  ASlot = ANouveau;
  return ancien;
}

// Copies the hook and releases the lock before the caller invokes it, so a hook may itself use
// this registry without deadlocking.
template <class THook>
THook Lire(THook& ASlot) {
  std::lock_guard<std::mutex> verrou(Registre().FVerrou);
  return ASlot;
}

}  // namespace

// Declaring the same qualified name again in a module returns the existing string and ignores the
// new source text. The reference stays valid for the life of the process.
const TChaineRessource& DeclarerChaineRessource(const std::string& AUnite, const std::string& ANom,
                                                const std::string& ATexteSource, uint32_t AModule) {
  TRegistreModules& registre = Registre();
  std::lock_guard<std::mutex> verrou(registre.FVerrou);
  TModule* module = registre.Module(AModule);
  if (!module) module = registre.Module(HInstancePrincipal);
  const std::string nom = AUnite + "_" + ANom;
  for (const TChaineRessource* chaine : module->FChaines)
    if (chaine->NomQualifie() == nom) return *chaine;
  TChaineRessource& chaine = registre.FChaines.emplace_back();
  chaine.FUnite = AUnite;
  chaine.FNom = ANom;
  chaine.FTexteSource = ATexteSource;
  // The instance of the module actually used, which differs from AModule after the fallback to the
  // main program.
  chaine.FModule = module->FInfos.FInstance;
  // The first string of a module gets IdRessourceMaximal, the second IdRessourceMaximal - 1, and
  // so on.
  chaine.FIdentifiant = module->FProchainIdentifiant--;
  module->FChaines.push_back(&chaine);
  return chaine;
}

uint32_t EnregistrerModule(const std::string& ANomFichier) {
  TRegistreModules& registre = Registre();
  std::lock_guard<std::mutex> verrou(registre.FVerrou);
  TModule module;
  module.FInfos.FInstance = registre.FProchaineInstance++;
  module.FInfos.FNomFichier = ANomFichier;
  registre.FModules.push_back(std::move(module));
  return registre.FModules.back().FInfos.FInstance;
}

// A snapshot in registration order, main program first; callers can walk it without the lock.
std::vector<TInfosModule> ModulesDuProcessus() {
  TRegistreModules& registre = Registre();
  std::lock_guard<std::mutex> verrou(registre.FVerrou);
  std::vector<TInfosModule> resultat;
  for (const TModule& module : registre.FModules) resultat.push_back(module.FInfos);
  return resultat;
}

std::vector<TChaineRessource> ChainesRessourceDuModule(uint32_t AModule) {
  TRegistreModules& registre = Registre();
  std::lock_guard<std::mutex> verrou(registre.FVerrou);
  std::vector<TChaineRessource> resultat;
  if (TModule* module = registre.Module(AModule))
    for (const TChaineRessource* chaine : module->FChaines) resultat.push_back(*chaine);
  return resultat;
}

// ATexte is written only when the answer is true.
bool ChaineRessourcePropre(uint32_t AModule, int32_t AIdentifiant, std::string& ATexte) {
  TRegistreModules& registre = Registre();
  std::lock_guard<std::mutex> verrou(registre.FVerrou);
  if (TModule* module = registre.Module(AModule))
    for (const TChaineRessource* chaine : module->FChaines)
      if (chaine->FIdentifiant == AIdentifiant) {
        ATexte = chaine->FTexteSource;
        return true;
      }
  return false;
}

uint32_t InstanceRessourcesDuModule(uint32_t AModule) {
  TRegistreModules& registre = Registre();
  std::lock_guard<std::mutex> verrou(registre.FVerrou);
  TModule* module = registre.Module(AModule);
  return module ? module->FInfos.FInstanceRessources : 0;
}

bool DefinirInstanceRessourcesDuModule(uint32_t AModule, uint32_t AInstanceRessources) {
  TRegistreModules& registre = Registre();
  std::lock_guard<std::mutex> verrou(registre.FVerrou);
  TModule* module = registre.Module(AModule);
  if (!module) return false;
  module->FInfos.FInstanceRessources = AInstanceRessources;
  return true;
}

THookChaineRessource InstallerHookChaineRessource(THookChaineRessource AHook) {
  return Echanger(Registre().FHookChaineRessource, AHook);
}
THookChaineParNumero InstallerHookChaineParNumero(THookChaineParNumero AHook) {
  return Echanger(Registre().FHookChaineParNumero, AHook);
}
THookModuleRessources InstallerHookModuleRessources(THookModuleRessources AHook) {
  return Echanger(Registre().FHookModuleRessources, AHook);
}
THookTexteTraduit InstallerHookTexteTraduit(THookTexteTraduit AHook) {
  return Echanger(Registre().FHookTexteTraduit, AHook);
}

THookChaineRessource HookChaineRessourceInstalle() { return Lire(Registre().FHookChaineRessource); }

// An installed hook has the last word: its answer is returned even when empty, with no return to
// the source text.
std::string ChargerChaineRessource(const TChaineRessource& AChaine) {
  if (THookChaineRessource hook = Lire(Registre().FHookChaineRessource))
    return hook(AChaine.FModule, AChaine.FIdentifiant);
  return AChaine.FTexteSource;
}

// Without a hook, the earliest registered module owning the number wins. If the program declared
// two strings and a second module three, IdRessourceMaximal gives the program's text, while
// IdRessourceMaximal - 2 is found only in the second module.
std::string ChargerChaineParNumero(int32_t ANumero) {
  if (THookChaineParNumero hook = Lire(Registre().FHookChaineParNumero)) return hook(ANumero);
  std::string texte;
  // The lock is taken and released by each call, never held across the loop, because
  // ChaineRessourcePropre locks it again.
  for (const TInfosModule& module : ModulesDuProcessus())
    if (ChaineRessourcePropre(module.FInstance, ANumero, texte)) return texte;
  return std::string();
}

uint32_t ChargerModuleRessources(const std::string& ANomFichierModule) {
  if (THookModuleRessources hook = Lire(Registre().FHookModuleRessources)) return hook(ANomFichierModule);
  return 0;
}

// No hook and a hook that throws both give an empty text, so a failing translation never
// propagates to the caller.
std::string TexteTraduit(const std::string& ACle) {
  if (THookTexteTraduit hook = Lire(Registre().FHookTexteTraduit)) {
    try {
      return hook(ACle);
    } catch (...) {
      return std::string();
    }
  }
  return std::string();
}

// A hook that echoes the key counts as having no translation, like an empty answer. ADefaut must
// not be null whenever it is used, since a std::string is built from it.
std::string TexteTraduitOuDefaut(const std::string& ACle, const char* ADefaut) {
  std::string texte = TexteTraduit(ACle);
  return texte.empty() || texte == ACle ? std::string(ADefaut) : texte;
}

}  // namespace nv
