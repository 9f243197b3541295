/*
 * Carries settings between an XML file, a property tree and the views, both ways. A read has two
 * stages with separate error handling: the file replaces the tree, then the views take their
 * options from whatever tree is held, so after a failed load they are still filled from the
 * previous one. A write runs the other way and leaves the file alone when a view fails. The source
 * or target view works on the general node, the table view on the whole tree, and the per-table
 * source options are keyed by the table view's current table name.
 */
#include "exchange/importexport/formats_import_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <utility>

#include "app/proprietes.h"
#include "app/proprietes_xml.h"
#include "core/document_xml.h"
#include "exchange/importexport/simulation_import.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

namespace {

constexpr const char* MsgDocumentTypeDeclare =
    "Format d'import/export refusé : le document déclare un type de document";

// The tree of a document loaded, when its element is ARacine; null otherwise.
std::unique_ptr<TProprietes> LireDocument(const TDocumentXML& ADocument, const char* ARacine) {
  xmlNodePtr racine = ADocument.Racine();
  // Tested before the element's name, so a document with an internal or external subset raises an
  // error even when its element is of another kind. A document without a root falls through to the
  // null result.
  if (racine && racine->doc && (racine->doc->intSubset || racine->doc->extSubset))
    throw EExceptionFormatImportExport(MsgDocumentTypeDeclare);
  // The comparison is exact, case included: "import" does not match "IMPORT".
  if (!racine || !xmlStrEqual(racine->name, reinterpret_cast<const xmlChar*>(ARacine))) return nullptr;
  auto lues = std::make_unique<TProprietes>();
  TSauvegardeurXML::LireXML(*lues, racine);
  return lues;
}

// Creates the file, or keeps it, readable and writable by its owner only, before it is written.
void ReserverAuProprietaire(const std::string& AFichier) {
  // Without O_TRUNC an existing file keeps its content at this stage. O_NOFOLLOW makes the call
  // fail when the last part of the path is a symbolic link.
  const int fd = ::open(AFichier.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) throw Exception("Création du fichier " + AFichier + " impossible : " + std::strerror(errno));
  // The mode given to `open` counts only for a file it creates; an existing file with wider
  // rights, say 0644, is narrowed here.
  const int resultat = ::fchmod(fd, 0600);
  // Kept aside because `close` may overwrite errno before the message is built.
  const int erreur = errno;
  ::close(fd);
  if (resultat != 0) throw Exception("Droits du fichier " + AFichier + " impossibles : " + std::strerror(erreur));
}

}  // namespace

// Unlike the loading done by the class, nothing is caught here: the caller handles the exceptions.
std::unique_ptr<TProprietes> LireFormatImportExport(std::string_view ATexte, const char* ARacine) {
  TDocumentXML document;
  document.ChargerTexte(ATexte);
  return LireDocument(document, ARacine);
}

TImportExportSauvegardeFormat::TImportExportSauvegardeFormat(TAfficheurErreurFormat AAfficherErreur)
    : FProprietes(std::make_unique<TProprietes>()), FAfficherErreur(std::move(AAfficherErreur)) {}

// Defined here, where TProprietes is a complete type: the header only declares it, and the
// unique_ptr must be able to delete it.
TImportExportSauvegardeFormat::~TImportExportSauvegardeFormat() = default;

void TImportExportSauvegardeFormat::AfficherErreur(const std::string& AMessage) const {
  // Calling an empty std::function throws, and this runs inside catch blocks, so the exception
  // would reach the caller.
  if (FAfficherErreur) FAfficherErreur(AMessage);
}

TProprietes* TImportExportSauvegardeFormat::NoeudGeneral() {
  // Ask for the node again after each load, since `ChargerFichier` may replace the whole tree.
  if (!FProprietes->Get(NoeudGeneralFormat, static_cast<TProprietes*>(nullptr)))
    FProprietes->Affecter(NoeudGeneralFormat, TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
  return FProprietes->Get(NoeudGeneralFormat, static_cast<TProprietes*>(nullptr));
}

void TImportExportSauvegardeFormat::ChargerFichier(const std::string& AFileName, const char* ARacine,
                                                   bool AInitialisation) {
  try {
    TDocumentXML document;
    document.ChargerFichier(AFileName);
    // A well-formed file of another element gives null and is not reported, whatever
    // AInitialisation says: only exceptions reach the display.
    if (std::unique_ptr<TProprietes> lues = LireDocument(document, ARacine)) FProprietes = std::move(lues);
  } catch (const std::exception& e) {
    if (!AInitialisation) AfficherErreur(e.what());
  }
}

void TImportExportSauvegardeFormat::SauverFichier(const std::string& AFile, const char* ARacine) {
  try {
    TDocumentXML document;
    xmlNodePtr racine = document.CreerRacine(ARacine);
    racine->doc->standalone = 1;
    TSauvegardeurXML::EcrireXML(FProprietes.get(), racine);
    // The rights are narrowed before the password is written. If that fails, the exception skips
    // the save and is reported below.
    if (FProprietes->ProprieteExiste(std::string(NoeudGeneralFormat) + ".PWD")) ReserverAuProprietaire(AFile);
    document.SauverFichier(AFile);
  } catch (const std::exception& e) {
    AfficherErreur(e.what());
  }
}

// ---- Import ------------------------------------------------------------------------------------------

void TImportExportSauvegardeFormat::LireLesParametresDImport(const std::string& AFileName, TViewImportBase* AViewBase,
                                                             TViewImportSimulation* AViewSource,
                                                             TCorrespondanceImport* ACorresp, bool AInitialisation) {
  ChargerFichier(AFileName, RacineFormatImport, AInitialisation);
  try {
    // AInitialisation silences only the loading of the file; an error raised by a view here is
    // still shown.
    if (AViewSource) AViewSource->LireOptions(NoeudGeneral());
    LireLaCorrespondance(AViewBase, AViewSource, ACorresp);
  } catch (const std::exception& e) {
    AfficherErreur(e.what());
  }
}

void TImportExportSauvegardeFormat::LireLaCorrespondance(TViewImportBase* AViewBase, TViewImportSimulation* AViewSource,
                                                         TCorrespondanceImport* ACorresp) {
  if (!AViewBase) return;
  AViewBase->LireOptions(FProprietes.get(), ACorresp);
  if (AViewSource && AViewBase->GetTable())
    AViewSource->LireOptionsTable(FProprietes.get(), AViewBase->GetNomRefTableCourante());
}

void TImportExportSauvegardeFormat::LireLaCorrespondance(TViewImportBase* AViewBase, TCorrespondanceImport* ACorresp) {
  LireLaCorrespondance(AViewBase, nullptr, ACorresp);
}

void TImportExportSauvegardeFormat::EcrireLesParametresDImport(const std::string& AFile, TViewImportBase* AViewBase,
                                                               TViewImportSimulation* AViewSource,
                                                               const TCorrespondanceImport* ACorresp) {
  try {
    TProprietes* general = NoeudGeneral();
    // Emptied so that no option of an earlier source stays behind: an old "PWD" key would
    // otherwise be saved again and still trigger the owner-only rights.
    general->Vider();
    if (AViewSource) AViewSource->EcrireOptions(general);
    if (AViewBase) AViewBase->EcrireOptions(FProprietes.get(), ACorresp);
    if (AViewSource && AViewBase && AViewBase->GetTable())
      AViewSource->EcrireOptionsTable(FProprietes.get(), AViewBase->GetNomRefTableCourante());
  } catch (const std::exception& e) {
    AfficherErreur(e.what());
    // Without this return a half-filled tree would overwrite the file.
    return;
  }
  SauverFichier(AFile, RacineFormatImport);
}

// ---- Export ------------------------------------------------------------------------------------------

void TImportExportSauvegardeFormat::LireLesParametresDExport(const std::string& AFileName, TViewExportBase* AViewBase,
                                                             TViewExportCible* AViewCible, bool AInitialisation) {
  ChargerFichier(AFileName, RacineFormatExport, AInitialisation);
  try {
    if (AViewCible) AViewCible->LireOptions(NoeudGeneral());
    if (AViewBase) AViewBase->LireOptions(FProprietes.get());
  } catch (const std::exception& e) {
    AfficherErreur(e.what());
  }
}

void TImportExportSauvegardeFormat::EcrireLesParametresDExport(const std::string& AFile, TViewExportBase* AViewBase,
                                                               TViewExportCible* AViewCible) {
  try {
    TProprietes* general = NoeudGeneral();
    // As for an import, only the general node is emptied; the table view then writes its part into
    // the whole tree.
    general->Vider();
    if (AViewCible) AViewCible->EcrireOptions(general);
    if (AViewBase) AViewBase->EcrireOptions(FProprietes.get());
  } catch (const std::exception& e) {
    AfficherErreur(e.what());
    return;
  }
  SauverFichier(AFile, RacineFormatExport);
}

}  // namespace nv
