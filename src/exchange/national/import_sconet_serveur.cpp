// The SCONET import of the server program's command line; see import_sconet_serveur.h.
#include "exchange/national/import_sconet_serveur.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>

#include "app/programme_serveur.h"
#include "core/chaines.h"
#include "core/extensions.h"
#include "exchange/national/import_sconet.h"
#include "exchange/national/zip_sconet.h"

namespace nv {

namespace {

namespace fs = std::filesystem;

// Only the last extension counts, and the file is not opened: "a.xml.ZIP" is taken as an archive,
// "a.zip.xml" as a plain file. A name that is just ".zip" has no extension for std::filesystem and
// is a plain file too.
bool EstZip(const std::string& AChemin) {
  const std::string extension = fs::path(AChemin).extension().string();
  return EgauxSansCasse(extension, ".zip");
}

class TImportSconetServeurProgramme : public TObjetInterfacable, public virtual IImportSconetServeurProgramme {
  NV_CLASSE(TImportSconetServeurProgramme, TObjetInterfacable)
 public:
  TImportSconetServeurProgramme() : TObjetInterfacable(true) {}
  bool Importer(const std::vector<std::string>& AFichiers, const std::function<void(const std::string&)>& ALigne,
                std::string& AMessage) override {
    // A local object on purpose: the paths given to the import may lie in its folders, so it must
    // live until ImporterFichiersSconet returns.
    TFichiersSconetPrepares prepares;
    if (!prepares.Preparer(AFichiers, AMessage)) return false;
    TParametresImportSconet parametres;
    parametres.Chemins = prepares.Fichiers();
    const TResultatImportSconet resultat = ImporterFichiersSconet(parametres);
    for (const std::string& ligne : resultat.Lignes) ALigne(ligne);
    if (resultat.Reussi) return true;
    // The last trace line doubles as the reason, so the caller receives it through ALigne and
    // again in AMessage.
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
    // The error_code overloads keep file system errors from throwing out of the destructor; a
    // folder that is gone or cannot be removed is passed over.
    std::error_code erreur;
    // Only the folder made here, never through a link.
    if (fs::symlink_status(dossier, erreur).type() == fs::file_type::directory) fs::remove_all(dossier, erreur);
  }
}

// Staged files keep the order of AChemins. A path without the archive extension is added
// unchecked, so a missing file shows up only when the import reads it.
bool TFichiersSconetPrepares::Preparer(const std::vector<std::string>& AChemins, std::string& AMessage) {
  for (const std::string& chemin : AChemins) {
    if (!EstZip(chemin)) {
      FFichiers.push_back(chemin);
      continue;
    }
    try {
      const std::string dossier = NouveauDossierZipSconet();
      // Recorded before the extraction, so that a folder left half filled by an exception is still
      // removed by the destructor.
      FDossiers.push_back(dossier);
      const std::string xml = DecompresserFichierZipSconet(chemin, dossier);
      if (xml.empty()) {
        AMessage = FormaterMessage(MsgArchiveSconetSansXML, {chemin});
        return false;
      }
      FFichiers.push_back(xml);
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
