// Language change and "Config.lng". See changement_langue.h.
#include "app/changement_langue.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/modules_langue.h"
#include "core/chaines.h"
#include "core/empreintes.h"
#include "core/encodage.h"
#include "core/fichiers.h"
#include "core/flux.h"
#include "core/formatter.h"

namespace nv {

namespace {

// The registrations, in order; the list exists only while it holds one.
using TListeNotifiables = std::vector<IPtr<INotifiableChangementDeLangue>>;
TListeNotifiables* GListeNotifiables = nullptr;

// "Config.lng" in UTF-8 with LF line ends, read once per folder: the folder it was read from, and its
// content.
struct TConfigLue {
  std::string Dossier;
  std::string Contenu;
};

std::optional<TConfigLue>& ConfigLue() {
  static std::optional<TConfigLue> config;
  return config;
}

const std::string& ConfigLng() {
  std::optional<TConfigLue>& config = ConfigLue();
  const std::string dossier = DossierProgramme();
  if (!config || config->Dossier != dossier) {
    std::string octets;
    try {
      TFileStream flux(dossier + NomFichierConfigLangue, fmOpenRead | fmShareDenyWrite);
      octets.assign(static_cast<size_t>(flux.Size()), '\0');
      if (flux.Read(octets.data(), flux.Size()) != flux.Size()) octets.clear();
    } catch (const Exception&) {
      octets.clear();  // a missing file counts as empty
    }
    std::string texte = DecoderTexte(octets, TypeEncodage::Ansi);
    std::string normalise;
    for (size_t i = 0; i < texte.size(); ++i)
      if (!(texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')) normalise += texte[i];
    config = TConfigLue{dossier, std::move(normalise)};
  }
  return config->Contenu;
}

// The three candidates of a locale: "ll-CC", "ll", "Defaut" (the first two when known).
std::vector<std::string> Candidats(const std::string& ALocale) {
  std::string locale = ALocale.empty() ? TChangementDeLangue::LocaleParDefaut() : ALocale;
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> candidats;
  if (!locale.empty() && locale != "C" && locale != "POSIX") {
    const size_t separateur = locale.find_first_of("_-");
    const std::string langue = MinusculesAscii(locale.substr(0, separateur));
    if (separateur != std::string::npos)
      candidats.push_back(langue + "-" + MajusculesAscii(locale.substr(separateur + 1)));
    candidats.push_back(langue);
  }
  candidats.push_back("Defaut");
  return candidats;
}

TListeNotifiables Instantane() { return GListeNotifiables ? *GListeNotifiables : TListeNotifiables(); }

void Tracer(TCustomTraceur* ATraceur, const std::string& ATexte) {
  if (ATraceur) ATraceur->TracerChaine(ATexte);
}

}  // namespace

bool TChangementDeLangue::EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  if (!ANotifiable) return false;
  if (!GListeNotifiables) GListeNotifiables = new TListeNotifiables();
  GListeNotifiables->push_back(IPtr<INotifiableChangementDeLangue>(ANotifiable));
  return true;
}

bool TChangementDeLangue::DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  if (!GListeNotifiables) return false;
  bool trouve = false;
  for (auto it = GListeNotifiables->begin(); it != GListeNotifiables->end(); ++it)
    if (it->get() == ANotifiable) {
      GListeNotifiables->erase(it);
      trouve = true;
      break;
    }
  if (GListeNotifiables->empty()) {
    delete GListeNotifiables;
    GListeNotifiables = nullptr;
  }
  return trouve;
}

int32_t TChangementDeLangue::NombreNotifiables() {
  return GListeNotifiables ? static_cast<int32_t>(GListeNotifiables->size()) : 0;
}

bool TChangementDeLangue::ListeExiste() { return GListeNotifiables != nullptr; }

bool TChangementDeLangue::MenuChangementDeLangueAutorise() {
  return ValeurConfiguration("MenuChangementDeLangue") == "Visible";
}

bool TChangementDeLangue::ChargerModuleDeRessources(const std::string& AFichierRessources, TCustomTraceur* ATraceur,
                                                    std::string* AErreur) {
  std::string erreur;
  const std::string emplacement = ValeurConfiguration("CheminMiseAJour");
  UniqueObjet<TModuleDeRessources> module(Creer<TModuleDeRessources>(AFichierRessources, ATraceur));
  if (!emplacement.empty()) module->MettreAJourDepuis(emplacement);
  const uint32_t handle = module->Handle(false);
  bool reussi = handle != 0;
  if (!reussi) erreur = module->DerniereErreur();
  if (reussi) {
    // An object that fails while preparing (a table with a bad entity, say) refuses the change.
    for (const auto& notifiable : Instantane()) {
      bool accepte = false;
      try {
        accepte = notifiable->ChangementDeLanguePossible(handle);
        if (!accepte) erreur = FormaterMessage(MsgChangementLangueRefuse, {AFichierRessources});
      } catch (const Exception& e) {
        erreur = FormaterMessage(MsgChangementLangueRefuse, {AFichierRessources}) + " : " + e.Message();
      }
      if (!accepte) {
        reussi = false;
        break;
      }
    }
  }
  if (reussi && !module->AttacherATousLesModules()) {
    erreur = module->DerniereErreur();
    reussi = false;
  }
  if (reussi) {
    for (const auto& notifiable : Instantane()) notifiable->EffectuerChangementDeLangue(handle);
  } else {
    Tracer(ATraceur, erreur);
    if (AErreur) *AErreur = erreur;
  }
  // An empty list left by the loading is destroyed.
  if (GListeNotifiables && GListeNotifiables->empty()) {
    delete GListeNotifiables;
    GListeNotifiables = nullptr;
  }
  return reussi;
}

bool TChangementDeLangue::ChargerModuleDeLaLocale(const std::string& ALocale, TCustomTraceur* ATraceur,
                                                  std::string* AErreur) {
  const std::string nom = NomModuleDeLaLocale(ALocale);
  if (nom.empty()) {
    if (AErreur) *AErreur = FormaterMessage(MsgAucunModuleLangue, {ALocale.empty() ? LocaleParDefaut() : ALocale});
    return false;
  }
  return ChargerModuleDeRessources(nom, ATraceur, AErreur);
}

std::string TChangementDeLangue::NomModuleDeLaLocale(const std::string& ALocale) {
  const std::vector<std::string> candidats = Candidats(ALocale);
  const std::string& config = ConfigLng();
  size_t debut = 0;
  while (debut < config.size()) {
    size_t fin = config.find('\n', debut);
    if (fin == std::string::npos) fin = config.size();
    const std::string ligne = config.substr(debut, fin - debut);
    debut = fin + 1;
    const size_t egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    const std::string cle = ligne.substr(0, egal);
    for (const std::string& candidat : candidats)
      if (cle == candidat) return DossierProgramme() + ligne.substr(egal + 1);
  }
  return std::string();
}

std::string TChangementDeLangue::ValeurConfiguration(const std::string& ACle) {
  const std::string& config = ConfigLng();
  const std::string motif = "\n" + ACle + "=";
  const size_t position = config.find(motif);
  if (position == std::string::npos) return std::string();
  const size_t debut = position + motif.size();
  const size_t fin = config.find('\n', debut);
  return config.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

std::string TChangementDeLangue::LocaleParDefaut() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* valeur = std::getenv(variable);
    if (valeur && *valeur) return valeur;
  }
  return std::string();
}

void TChangementDeLangue::DefinirDossierProgramme(const std::string& ADossier) {
  nv::DefinirDossierProgramme(ADossier);
  ConfigLue().reset();
}

}  // namespace nv
