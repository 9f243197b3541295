// Translation hooks. See hooks_traduction.h.
#include "app/hooks_traduction.h"

#include <atomic>
#include <filesystem>

#include "app/changement_langue.h"
#include "app/service_nt.h"
#include "app/traduction.h"
#include "core/formatter.h"

namespace nv {

namespace {

std::atomic<uint8_t> GNatureExecutable{NatureDeveloppement};
// Set while a resource string is looked up in the dictionary: a request made meanwhile (the
// dictionary being built needs one) reads the module's own table.
std::atomic<bool> GRechercheEnCours{false};

bool FichierExiste(const std::filesystem::path& AChemin) {
  std::error_code erreur;
  return std::filesystem::is_regular_file(AChemin, erreur);
}

const char* const NomsPaires[THooksTraduction::NombreHooks][2] = {
    {"LoadResourceModule", "HooksTraduction.LoadResourceModuleModifiee"},
    {"LoadResString", "HooksTraduction.LoadResStringModifiee"},
    {"LoadStr", "HooksTraduction.LoadStrModifiee"},
    {"FmtLoadStr", "HooksTraduction.FmtLoadStrModifiee"},
    {"InternalReadComponentRes", "HooksTraduction.InternalReadComponentResModifiee"},
};

}  // namespace

uint8_t NatureExecutable() { return GNatureExecutable.load(); }
void DefinirNatureExecutable(uint8_t AValeur) { GNatureExecutable.store(AValeur); }

void PreparerRedirections(TCustomTraceur* ATraceur) {
  switch (NatureExecutable()) {
    case NatureDeveloppement:
      if (TChangementDeLangue::ChargerModuleDeLaLocale(std::string(), ATraceur)) {
        UniqueObjet<THooksTraduction> hooks(
            Creer<THooksTraduction>(CheminProgramme(), TDictionnaire::FichierDRC(), std::string(), true, ATraceur));
        hooks->Appliquer();
        TDictionnaire::DefinirFichierDRC(hooks->NomFichierDRC());
        DefinirNatureExecutable(NatureHooksEnMemoire);
      } else {
        DefinirNatureExecutable(NatureSansModuleLangue);
      }
      break;
    case NaturePackageProduction: DefinirNatureExecutable(NaturePackageMapLue); break;
    default: break;
  }
}

uint32_t LoadResourceModuleModifiee(const std::string& ANomFichierModule) {
  TChangementDeLangue::ChargerModuleDeLaLocale(std::string(), nullptr);
  for (const TInfosModule& module : ModulesDuProcessus())
    if (module.FNomFichier == ANomFichierModule) return module.FInstanceRessources;
  return 0;
}

std::string LoadResStringModifiee(uint32_t AModule, int32_t AIdentifiant) {
  bool attendu = false;
  if (TDictionnaire::ConstructionEnCours() || !GRechercheEnCours.compare_exchange_strong(attendu, true)) {
    std::string texte;
    ChaineRessourcePropre(AModule, AIdentifiant, texte);
    return texte;
  }
  struct TFinRecherche {
    ~TFinRecherche() { GRechercheEnCours.store(false); }
  } finRecherche;
  return TexteTraduitParIdRessource(AIdentifiant, AModule);
}

std::string LoadStrModifiee(int32_t ANumero) {
  std::string texte;
  for (const TInfosModule& module : ModulesDuProcessus())
    if (ChaineRessourcePropre(module.FInstance, ANumero, texte)) return texte;
  return std::string();
}

std::string FmtLoadStrModifiee(int32_t ANumero, std::initializer_list<std::string_view> AArguments) {
  return FormaterMessage(LoadStrModifiee(ANumero), AArguments);
}

THooksTraduction::THooksTraduction(const std::string& ANomExecutableDeveloppeur, const std::string& ANomFichierDRC,
                                   const std::string& ANomExecutableProduction, bool AModuleCourant,
                                   TCustomTraceur* ATraceur)
    : FNomExecutableDeveloppeur(ANomExecutableDeveloppeur),
      FNomFichierDRC(ANomFichierDRC),
      FNomExecutableProduction(ANomExecutableProduction),
      FModuleCourant(AModuleCourant),
      FEstUnPackage(std::filesystem::path(ANomExecutableDeveloppeur).extension() == ".so"),
      FTraceur(ATraceur) {}

void THooksTraduction::Tracer(const std::string& ATexte) {
  if (FTraceur) FTraceur->TracerChaine(ATexte);
}

bool THooksTraduction::Appliquer() {
  if (!FModuleCourant) {
    Tracer("Écriture d'un exécutable de production impossible sur ce système");
    return false;
  }
  if (FNomFichierDRC.empty() && !FNomExecutableDeveloppeur.empty()) {
    Tracer("Recherche du nom du projet");
    const std::filesystem::path programme(FNomExecutableDeveloppeur);
    const std::string nom = programme.stem().string() + ".drc";
    for (const std::filesystem::path& dossier : {programme.parent_path(), programme.parent_path().parent_path()})
      if (FichierExiste(dossier / nom)) {
        FNomFichierDRC = (dossier / nom).string();
        break;
      }
  }
  if (!FApplique) {
    FAncienModuleRessources = InstallerHookModuleRessources(&LoadResourceModuleModifiee);
    FAncienneChaineRessource = InstallerHookChaineRessource(&LoadResStringModifiee);
    FAncienneChaineParNumero = InstallerHookChaineParNumero(&LoadStrModifiee);
    FApplique = true;
  }
  // The first three have a slot; the formatted load goes through the load by number, and no window
  // is read from a resource.
  for (int i = 0; i < NombreHooks; ++i) {
    FEtats[i] = i < 3 ? ehTrouve : ehNonTrouve;
    if (FEtats[i] == ehTrouve) Tracer(FormaterMessage("[Hook] %s --> %s OK", {NomsPaires[i][0], NomsPaires[i][1]}));
  }
  return true;
}

void THooksTraduction::Retirer() {
  if (!FApplique) return;
  InstallerHookModuleRessources(FAncienModuleRessources);
  InstallerHookChaineRessource(FAncienneChaineRessource);
  InstallerHookChaineParNumero(FAncienneChaineParNumero);
  FApplique = false;
}

}  // namespace nv
