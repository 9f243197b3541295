// Language modules: file format, loading as data, attachment and refresh. See modules_langue.h.
#include "app/modules_langue.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <mutex>

#include "core/chaines.h"
#include "core/empreintes.h"
#include "core/flux.h"
#include "core/formatter.h"
#include "core/octets.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

std::string Sha256(const std::string& AOctets) {
  TStringStream flux(AOctets);
  return TCryptageInternet::HashageSHA256Stream(flux);
}

[[noreturn]] void Refuser(const std::string& ANomFichier, const std::string& ADefaut) {
  throw EModuleLangueInvalide(FormaterMessage(MsgModuleLangueInvalide, {ANomFichier, ADefaut}));
}

bool EstNomRessource(const std::string& ANom) {
  if (ANom.empty() || ANom.size() > 64) return false;
  for (unsigned char c : ANom)
    if (!(std::isupper(c) || std::isdigit(c) || c == '_')) return false;
  return true;
}

// A SHA-256 digest: 64 hexadecimal digits of either case.
bool EstEmpreinte(std::string_view ATexte) {
  return ATexte.size() == 64 && EstHexadecimal(ATexte, CasseHexadecimale::Indifferente);
}

// The whole file; false when it cannot be opened or read.
bool LireOctets(const std::string& ANomFichier, std::string& AOctets) {
  try {
    TFileStream flux(ANomFichier, fmOpenRead | fmShareDenyWrite);
    const int64_t taille = flux.Size();
    AOctets.assign(static_cast<size_t>(taille), '\0');
    return flux.Read(AOctets.data(), taille) == taille;
  } catch (const Exception&) {
    return false;
  }
}

bool EcrireOctets(const std::string& ANomFichier, const std::string& AOctets) {
  try {
    TFileStream flux(ANomFichier, fmCreate);
    return flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size())) == static_cast<int64_t>(AOctets.size());
  } catch (const Exception&) {
    return false;
  }
}

// A location is a folder path or a "file://" address.
std::string CheminDeLEmplacement(const std::string& AEmplacement) {
  const std::string prefixe = "file://";
  if (AEmplacement.compare(0, prefixe.size(), prefixe) == 0) return AEmplacement.substr(prefixe.size());
  return AEmplacement;
}

struct TModulesCharges {
  std::mutex FVerrou;
  std::map<uint32_t, std::pair<std::string, TRessourcesModuleLangue>> FModules;
  uint32_t FProchainHandle = PremierHandleModuleLangue;
};

TModulesCharges& ModulesCharges() {
  static TModulesCharges* const modules = new TModulesCharges();
  return *modules;
}

}  // namespace

std::string EcrireModuleDeLangue(const TRessourcesModuleLangue& ARessources) {
  std::string octets = EnteteModuleLangue;
  for (const auto& [nom, contenu] : ARessources) {
    octets += nom + " " + std::to_string(contenu.size()) + " " + Sha256(contenu) + "\n";
    octets += contenu;
    octets += "\n";
  }
  octets += FinModuleLangue;
  return octets;
}

TRessourcesModuleLangue LireModuleDeLangue(const std::string& AOctets, const std::string& ANomFichier) {
  const std::string entete = EnteteModuleLangue;
  if (AOctets.compare(0, entete.size(), entete) != 0) Refuser(ANomFichier, "en-tête absent");
  TRessourcesModuleLangue ressources;
  size_t position = entete.size();
  for (;;) {
    if (position >= AOctets.size()) Refuser(ANomFichier, "fichier tronqué");
    const size_t finLigne = AOctets.find('\n', position);
    if (finLigne == std::string::npos) Refuser(ANomFichier, "fichier tronqué");
    const std::string ligne = AOctets.substr(position, finLigne - position);
    if (ligne == "FIN") {
      if (finLigne + 1 != AOctets.size()) Refuser(ANomFichier, "données après la fin");
      return ressources;
    }
    const size_t blanc1 = ligne.find(' ');
    const size_t blanc2 = blanc1 == std::string::npos ? std::string::npos : ligne.find(' ', blanc1 + 1);
    if (blanc2 == std::string::npos) Refuser(ANomFichier, "en-tête de ressource incorrect");
    const std::string nom = ligne.substr(0, blanc1);
    const std::string longueurTexte = ligne.substr(blanc1 + 1, blanc2 - blanc1 - 1);
    const std::string empreinte = ligne.substr(blanc2 + 1);
    if (!EstNomRessource(nom) || longueurTexte.empty() || longueurTexte.size() > 10 ||
        longueurTexte.find_first_not_of("0123456789") != std::string::npos || !EstEmpreinte(empreinte))
      Refuser(ANomFichier, "en-tête de ressource incorrect");
    const uint64_t longueur = std::stoull(longueurTexte);
    const size_t debut = finLigne + 1;
    if (longueur + 1 > AOctets.size() - debut) Refuser(ANomFichier, "fichier tronqué dans la ressource " + nom);
    std::string contenu = AOctets.substr(debut, static_cast<size_t>(longueur));
    if (AOctets[debut + longueur] != '\n') Refuser(ANomFichier, "fin de la ressource " + nom + " absente");
    if (!EgauxSansCasseAscii(Sha256(contenu), empreinte))
      Refuser(ANomFichier, "empreinte incorrecte de la ressource " + nom);
    if (!ressources.emplace(nom, std::move(contenu)).second) Refuser(ANomFichier, "ressource " + nom + " dupliquée");
    position = debut + static_cast<size_t>(longueur) + 1;
  }
}

uint32_t ChargerModuleLangue(const std::string& ANomFichier, std::string* AErreur) {
  std::string octets;
  try {
    if (!LireOctets(ANomFichier, octets))
      throw EModuleLangueInvalide(FormaterMessage(MsgModuleLangueIllisible, {ANomFichier}));
    TRessourcesModuleLangue ressources = LireModuleDeLangue(octets, ANomFichier);
    TModulesCharges& modules = ModulesCharges();
    std::lock_guard<std::mutex> verrou(modules.FVerrou);
    const uint32_t handle = modules.FProchainHandle++;
    modules.FModules.emplace(handle, std::make_pair(ANomFichier, std::move(ressources)));
    return handle;
  } catch (const Exception& e) {
    if (AErreur) *AErreur = e.Message();
    return 0;
  }
}

bool LibererModuleLangue(uint32_t AHandle) {
  TModulesCharges& modules = ModulesCharges();
  std::lock_guard<std::mutex> verrou(modules.FVerrou);
  return modules.FModules.erase(AHandle) > 0;
}

bool RessourceDuModuleLangue(uint32_t AHandle, const std::string& ANomRessource, std::string& AContenu) {
  TModulesCharges& modules = ModulesCharges();
  std::lock_guard<std::mutex> verrou(modules.FVerrou);
  const auto module = modules.FModules.find(AHandle);
  if (module == modules.FModules.end()) return false;
  const auto ressource = module->second.second.find(ANomRessource);
  if (ressource == module->second.second.end()) return false;
  AContenu = ressource->second;
  return true;
}

std::string FichierDuModuleLangue(uint32_t AHandle) {
  TModulesCharges& modules = ModulesCharges();
  std::lock_guard<std::mutex> verrou(modules.FVerrou);
  const auto module = modules.FModules.find(AHandle);
  return module == modules.FModules.end() ? std::string() : module->second.first;
}

TModuleDeRessources::TModuleDeRessources(const std::string& ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(ANomFichier), FTraceur(ATraceur) {}

TModuleDeRessources::~TModuleDeRessources() {
  if (FDernierHandle != 0) LibererModuleLangue(FDernierHandle);
}

void TModuleDeRessources::Tracer(const std::string& ATexte) {
  if (FTraceur) FTraceur->TracerChaine(ATexte);
}

uint32_t TModuleDeRessources::Handle(bool AAppelantProprietaire) {
  if (FDernierHandle == 0) {
    FDerniereErreur.clear();
    FDernierHandle = ChargerModuleLangue(FNomFichier, &FDerniereErreur);
    if (FDernierHandle == 0) Tracer(FDerniereErreur);
  }
  const uint32_t handle = FDernierHandle;
  if (AAppelantProprietaire) FDernierHandle = 0;
  return handle;
}

bool TModuleDeRessources::MettreAJourDepuis(const std::string& AEmplacement) {
  const std::string nom = std::filesystem::path(FNomFichier).filename().string();
  const std::string source = CheminDeLEmplacement(AEmplacement) + nom;
  Tracer("Mise à jour de " + FNomFichier + " depuis " + AEmplacement + nom);
  std::string empreinte;
  const bool empreinteLue = LireOctets(source + ExtensionEmpreinte, empreinte) && empreinte.size() >= 64 &&
                            EstEmpreinte(empreinte.substr(0, 64));
  if (!empreinteLue) {
    FDerniereErreur = "Empreinte illisible pour " + source;
    Tracer("Échec de la mise à jour de " + FNomFichier);
    return false;
  }
  empreinte.resize(64);
  std::string local;
  if (LireOctets(FNomFichier, local) && EgauxSansCasseAscii(Sha256(local), empreinte)) {
    Tracer(FNomFichier + " empreinte OK, pas de MAJ");
    return true;
  }
  Tracer(FNomFichier + " empreinte invalide, mise à jour nécessaire");
  // The fetched copy replaces the local file only when it matches the digest, through a temporary
  // file renamed over it, so that a broken transfer never leaves a half-written module.
  std::string recu;
  bool reussi = LireOctets(source, recu);
  if (reussi && !EgauxSansCasseAscii(Sha256(recu), empreinte)) {
    FDerniereErreur = "Empreinte incorrecte du module téléchargé " + source;
    reussi = false;
  } else if (!reussi) {
    FDerniereErreur = "Téléchargement impossible de " + source;
  }
  if (reussi) {
    const std::string temporaire = FNomFichier + ".tmp" + std::to_string(::getpid());
    std::error_code erreur;
    reussi = EcrireOctets(temporaire, recu);
    if (reussi) std::filesystem::rename(temporaire, FNomFichier, erreur);
    if (!reussi || erreur) {
      std::filesystem::remove(temporaire, erreur);
      FDerniereErreur = "Écriture impossible de " + FNomFichier;
      reussi = false;
    }
  }
  Tracer(reussi ? FNomFichier + " est à jour" : "Échec de la mise à jour de " + FNomFichier);
  return reussi;
}

bool TModuleDeRessources::AttacherATousLesModules() {
  Tracer("Chargement de " + FNomFichier);
  bool premier = true;
  for (const TInfosModule& module : ModulesDuProcessus()) {
    uint32_t handle = 0;
    if (premier) {
      handle = Handle(true);
    } else {
      handle = ChargerModuleLangue(FNomFichier, &FDerniereErreur);
    }
    if (handle == 0) return false;
    premier = false;
    const uint32_t ancien = InstanceRessourcesDuModule(module.FInstance);
    if (ancien != 0 && ancien != module.FInstance) LibererModuleLangue(ancien);
    DefinirInstanceRessourcesDuModule(module.FInstance, handle);
  }
  return true;
}

}  // namespace nv
