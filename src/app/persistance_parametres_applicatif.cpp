// The store of the application parameters file.
#include "app/persistance_parametres_applicatif.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/document_xml.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/flux.h"
#include "core/formatter.h"
#include "core/journaux_evenements.h"

namespace nv {

namespace fs = std::filesystem;

// Touches no file. Until LireFichier has run there is no document: GetNodeRoot answers null and
// EcrireFichier false.
TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(std::string ANomFichier)
    : TObjetInterfacable(true), FNomFichier(std::move(ANomFichier)) {}

bool TPersistanceParametresApplicatif::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IPersistanceParametresApplicatif>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

// The program's name comes from the link Linux keeps to the running executable. A program
// "serveur.bin" and the folder "/data" give "/data/serveur.xcfg"; if the link cannot be read, the
// name is "nv_serveur".
std::string TPersistanceParametresApplicatif::NomFichierParDefaut(const std::string& ADossier) {
  std::error_code ec;
  fs::path programme = fs::read_symlink("/proc/self/exe", ec);
  const std::string nom = ec || programme.stem().empty() ? std::string("nv_serveur") : programme.stem().string();
  return (fs::path(ADossier) / (nom + ExtensionParametresApplicatif)).string();
}

std::string TPersistanceParametresApplicatif::NomFichier() {
  // The default is worked out at the first need and then kept, so reading and writing use the same
  // file.
  if (FNomFichier.empty()) FNomFichier = NomFichierParDefaut(RepertoireExecutable());
  return FNomFichier;
}

void TPersistanceParametresApplicatif::NouveauDocument() {
  FDocument = std::make_unique<TDocumentXML>();
  FDocument->CreerRacine(NomRacineParametresApplicatif);
}

void TPersistanceParametresApplicatif::MettreDeCote(const std::string& ARaison) {
  const std::string nom = NomFichier();
  std::error_code ec;
  std::string cible = nom + SuffixeParametresEndommages;
  // Tries ".endommage", then ".endommage.1", ".endommage.2" and so on until a name is free,
  // because a rename would replace a file already there. The links themselves are looked at, so
  // one whose target is gone also counts as taken.
  for (int i = 1; fs::exists(fs::symlink_status(cible, ec)); ++i)
    cible = nom + SuffixeParametresEndommages + "." + std::to_string(i);
  fs::rename(nom, cible, ec);
  // From here ec holds the result of the rename, and both the message and the journal entry depend
  // on it; another call that sets ec must not come between.
  FAnomalieLecture =
      ec ? FormaterMessage(MsgParametresApplicatifNonDeplaces, {nom, ARaison, TexteErreurSysteme(ec.value())})
         : FormaterMessage(MsgParametresApplicatifIgnores, {nom, ARaison, cible});
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(CategorieJournalParametresApplicatif, PrioriteAnomalie, MsgParametresApplicatifEcartes,
                               nom + " : " + ARaison + (ec ? " (déplacement impossible)" : " -> " + cible), 1);
}

void TPersistanceParametresApplicatif::LireFichier() {
  const std::string nom = NomFichier();
  FAnomalieLecture.clear();
  std::error_code ec;
  if (!fs::exists(nom, ec)) {
    NouveauDocument();
    return;
  }
  try {
    // The file is loaded into a local document that becomes the store's own only after its root is
    // checked.
    auto document = std::make_unique<TDocumentXML>();
    try {
      document->ChargerFichier(nom);
    } catch (...) {
      // Any loading error is replaced by one fixed message, which the outer handler passes on as
      // the reason.
      throw Exception(MsgErreurLectureFichierXML);
    }
    xmlNodePtr racine = document->Racine();
    if (!racine || xmlStrcmp(racine->name, reinterpret_cast<const xmlChar*>(NomRacineParametresApplicatif)) != 0)
      throw Exception(MsgRootInvalide);
    FDocument = std::move(document);
  } catch (const std::exception& e) {
    // The file is moved before the new document is made, so that a later write does not land on
    // it.
    MettreDeCote(e.what());
    NouveauDocument();
  }
}

bool TPersistanceParametresApplicatif::EcrireFichier() {
  if (!FDocument) return false;
  const std::string nom = NomFichier();
  // In the same folder as the target, hence on the same file system, where a rename replaces the
  // target in one step.
  const std::string provisoire = nom + ".ecriture";
  std::error_code ec;
  try {
    FDocument->SauverFichier(provisoire);
    fs::rename(provisoire, nom, ec);
    if (!ec) return true;
  } catch (...) {
  }
  // Reached when saving threw or the rename failed. The result of the removal is not looked at;
  // the answer is false either way.
  fs::remove(provisoire, ec);
  return false;
}

IPtr<TPersistanceParametresApplicatif> EnregistrerPersistanceParametresApplicatif(const std::string& ANomFichier) {
  IPtr<TPersistanceParametresApplicatif> store(Creer<TPersistanceParametresApplicatif>(ANomFichier));
  // Read before it is registered, so whoever obtains the extension finds a document in it.
  store->LireFichier();
  TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID,
                                                     static_cast<IPersistanceParametresApplicatif*>(store.get()));
  return store;
}

}  // namespace nv
