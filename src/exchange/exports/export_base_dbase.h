// The export of the whole base to dBase files: `ExporterBaseVersDBase` builds the files in memory, in
// their fixed order, into an export collection; `EcrireExportCrypte` zips that collection and seals it for
// its recipients in one XML file (the previous file of that name kept as ".BAK").
//
// The export runs on the current base, on the main thread, one at a time (the export context of
// conversions_export.h is process-wide). Its caller runs it inside a simulation transaction rolled back
// afterwards, so the groups the preparation adds to courses never reach the base file, its journal or
// the clients. The base's current articles are put back whatever happens.
//
// A dBase error while a file is built leaves no collection: nothing can be sealed, written or uploaded,
// and the export answers false with the error's text. Any other exception passes to the caller.
//
// The enciphered logins and passwords of the authentifiers' file leave only inside the sealed envelope
// (or the upload); nothing here logs them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/interface.h"
#include "exchange/exports/declarations_export.h"
#include "exchange/gep/collection_flux_import_export.h"
#include "model/shared/destinataire_export.h"

namespace nv {

namespace sts {
class TImportExport;
}

// The settings of the installation's identity in the sealed envelope; empty texts when not set.
inline constexpr const char* NomParametreNumeroClient = "echanges.numeroClient";
inline constexpr const char* NomParametreIdentifiantMachine = "echanges.identifiantMachine";

// One file of the export in its rank: its name and its declaration (none for a file not declared yet,
// which the export leaves out).
struct TFichierExportDBase {
  const char* Nom;
  const TDeclarationFichierExport* Declaration;
};
// The 67 files in the order of the collection and of the zip archive.
const std::vector<TFichierExportDBase>& FichiersExportDBase();

// The preparation of the STS-Web group names before the files: fills the names of the groups that have
// one (group number to name) for the establishment, or for all when not filtered. Its least form, until
// the STS-Web export's preparation is installed, names no group.
using TPreparationGroupesSTS = std::function<void(sts::TImportExport& AImportExport, uint32_t AEtablissement,
                                                  bool AFiltreEtablissement, std::map<uint32_t, std::string>& ANoms)>;
// Installs a preparation (empty: the least form); answers the previous one.
TPreparationGroupesSTS SetPreparationGroupesSTS(TPreparationGroupesSTS APreparation);

// Builds every declared file on the current base into a new collection (in ACollection). False, the
// collection none and the error's text in AErreur, after a dBase error.
bool ExporterBaseVersDBase(bool& AFiltreEtablissement, IPtr<ICollectionFluxImportExport>& ACollection,
                           TDateTime ADateExport, std::string* AErreur = nullptr);
// The same over a table of files of one's own (the order and declarations given).
bool ExporterBaseVersDBase(bool& AFiltreEtablissement, IPtr<ICollectionFluxImportExport>& ACollection,
                           TDateTime ADateExport, const std::vector<TFichierExportDBase>& AFichiers,
                           std::string* AErreur = nullptr);

// The identity texts of the envelope for the establishments (EtablissementBase numbers) in order: the
// RNE numbers, names and postal codes of those whose establishment record exists, joined by ";".
struct TIdentiteExport {
  std::string NumeroClient, Utilisateur, IdentifiantMachine, RNE, NomEtablissement, CodePostalVille;
};
TIdentiteExport IdentiteExport(const std::vector<uint32_t>& AEtablissements);

// Zips the collection's streams in order and writes them sealed for the recipients into ANomFichier; an
// existing file of that name goes first to the ".BAK" name, replacing an older one.
void EcrireExportCrypte(ICollectionFluxImportExport& ACollection, const std::string& ANomFichier,
                        const std::vector<uint32_t>& AEtablissements,
                        const std::vector<TypeInfosDestinataireExport>& ADestinataires);

}  // namespace nv
