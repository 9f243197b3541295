// The SCONET import of the server program's command line; see import_sconet_serveur.h.
#include "exchange/national/import_sconet_serveur.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <random>

#include "app/programme_serveur.h"
#include "core/chaines.h"
#include "core/extensions.h"
#include "exchange/gep/utilitaire_zip.h"
#include "exchange/national/import_sconet.h"
#include "kernel/compresseur_zip.h"

namespace nv {

namespace {

namespace fs = std::filesystem;

bool EstZip(const std::string& AChemin) {
  const std::string extension = fs::path(AChemin).extension().string();
  return EgauxSansCasse(extension, ".zip");
}

// A new folder of a GUID name under the system's temporary folder.
std::string NouveauDossierGUID() {
  std::random_device alea;
  for (int essai = 0; essai < 8; ++essai) {
    char nom[40];
    const auto m = [&]() { return static_cast<unsigned>(alea()); };
    std::snprintf(nom, sizeof nom, "{%08X-%04X-%04X-%04X-%04X%08X}", m(), m() & 0xFFFF, m() & 0xFFFF, m() & 0xFFFF,
                  m() & 0xFFFF, m());
    const fs::path dossier = fs::temp_directory_path() / nom;
    std::error_code erreur;
    if (fs::create_directory(dossier, erreur)) return dossier.string();
  }
  return std::string();
}

class TImportSconetServeurProgramme : public TObjetInterfacable, public virtual IImportSconetServeurProgramme {
  NV_CLASSE(TImportSconetServeurProgramme, TObjetInterfacable)
 public:
  TImportSconetServeurProgramme() : TObjetInterfacable(true) {}
  bool Importer(const std::vector<std::string>& AFichiers, const std::function<void(const std::string&)>& ALigne,
                std::string& AMessage) override {
    TFichiersSconetPrepares prepares;
    if (!prepares.Preparer(AFichiers, AMessage)) return false;
    TParametresImportSconet parametres;
    parametres.Chemins = prepares.Fichiers();
    const TResultatImportSconet resultat = ImporterFichiersSconet(parametres);
    for (const std::string& ligne : resultat.Lignes) ALigne(ligne);
    if (resultat.Reussi) return true;
    AMessage = resultat.Lignes.empty() ? std::string("aucun fichier importé") : resultat.Lignes.back();
    return false;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IImportSconetServeurProgramme>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

TFichiersSconetPrepares::~TFichiersSconetPrepares() {
  for (const std::string& dossier : FDossiers) {
    std::error_code erreur;
    // Only the folder made here, never through a link.
    if (fs::symlink_status(dossier, erreur).type() == fs::file_type::directory) fs::remove_all(dossier, erreur);
  }
}

bool TFichiersSconetPrepares::Preparer(const std::vector<std::string>& AChemins, std::string& AMessage) {
  for (const std::string& chemin : AChemins) {
    if (!EstZip(chemin)) {
      FFichiers.push_back(chemin);
      continue;
    }
    try {
      TLimitesRestauration limites;
      limites.OctetsMax = OctetsMaxArchiveSconet;
      const std::vector<std::string> noms = VerifierArchiveZip(chemin, limites);
      int64_t index = -1;
      int nombre = 0;
      for (size_t i = 0; i < noms.size(); ++i)
        if (!noms[i].empty() && noms[i].back() != '/' &&
            EgauxSansCasse(fs::path(noms[i]).extension().string(), ".xml")) {
          index = static_cast<int64_t>(i);
          ++nombre;
        }
      if (nombre != 1) {
        AMessage = FormaterMessage(MsgArchiveSconetSansXML, {chemin});
        return false;
      }
      const std::string dossier = NouveauDossierGUID();
      if (dossier.empty()) {
        AMessage = "Impossible de créer le dossier temporaire de " + chemin;
        return false;
      }
      FDossiers.push_back(dossier);
      const std::string nom = fs::path(noms[static_cast<size_t>(index)]).filename().string();
      TExtracteurZip extracteur;
      extracteur.Ouvrir(chemin);
      extracteur.SetRepertoireBase(dossier);
      extracteur.SetOptionsExtraction(0);
      extracteur.ExtraireEntree(index, nom);
      FFichiers.push_back((fs::path(dossier) / nom).string());
    } catch (const std::exception& e) {
      AMessage = e.what();
      return false;
    }
  }
  return true;
}

void EnregistrerImportSconetServeurProgramme() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IImportSconetServeurProgramme::IID,
      static_cast<IImportSconetServeurProgramme*>(Creer<TImportSconetServeurProgramme>()));
}

}  // namespace nv
