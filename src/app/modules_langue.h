// Language modules: the data files that carry the translation tables of one language, how they are
// loaded (as data, never as code), attached to the modules of the process and refreshed from a
// download location.
//
// File format of a language module (UTF-8 names, bytes as they are):
//
//   NVLANGUE 1<LF>
//   <NAME> <length> <sha256><LF>       one header per resource: its name (A-Z, 0-9, "_"), the
//   <length bytes of content><LF>      decimal length of the content and the SHA-256 digest of the
//   ...                                content as 64 hexadecimal digits; the content follows, then LF
//   FIN<LF>                            the end marker, last bytes of the file
//
// The translation table is the resource "CHAINES" (see traduction.h for its text). A file that does
// not start with the magic line, whose headers are malformed, whose content is shorter than its
// length, whose digest does not match, whose resource appears twice or that lacks the end marker is
// refused as a whole with EModuleLangueInvalide naming the file and the fault; nothing of it is used.
//
// Loaded modules: loading a file reads and checks it whole, then gives a handle (a number from
// PremierHandleModuleLangue up, never reused in the process) under which its resources are found
// until it is freed. The table of loaded modules is process-wide and guarded by a mutex.
//
// Refreshing from a download location: the location is a folder (a path or a "file://" address,
// ending with its separator) holding the module under its own file name and, beside it, the digest
// file (the name followed by ".sha256", 64 hexadecimal digits). The local file is replaced only by a
// fetched copy whose SHA-256 equals that digest.
//
// `TModuleDeRessources` is used by one thread (the main thread) at a time.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/objet.h"
#include "core/traceur.h"

namespace nv {

NV_EXCEPTION(EModuleLangueInvalide, Exception)

inline constexpr const char* EnteteModuleLangue = "NVLANGUE 1\n";
inline constexpr const char* FinModuleLangue = "FIN\n";
inline constexpr const char* NomRessourceChaines = "CHAINES";
inline constexpr const char* ExtensionEmpreinte = ".sha256";
inline constexpr uint32_t PremierHandleModuleLangue = 0x10000;

inline constexpr const char* MsgModuleLangueInvalide = "Module de langue invalide %s : %s";
inline constexpr const char* MsgModuleLangueIllisible = "Module de langue illisible %s";

// Resource name -> content.
using TRessourcesModuleLangue = std::map<std::string, std::string>;

// The bytes of a module file holding these resources (in name order).
std::string EcrireModuleDeLangue(const TRessourcesModuleLangue& ARessources);
// The resources of the bytes of a module file; EModuleLangueInvalide naming ANomFichier otherwise.
TRessourcesModuleLangue LireModuleDeLangue(const std::string& AOctets, const std::string& ANomFichier);

// Loads a module file as data. 0 on failure, with the reason in *AErreur when given.
uint32_t ChargerModuleLangue(const std::string& ANomFichier, std::string* AErreur = nullptr);
// Frees a loaded module; false when the handle is not one.
bool LibererModuleLangue(uint32_t AHandle);
// The content of a resource of a loaded module; false when the handle or the resource is unknown.
bool RessourceDuModuleLangue(uint32_t AHandle, const std::string& ANomRessource, std::string& AContenu);
// The file a loaded module came from (empty for an unknown handle).
std::string FichierDuModuleLangue(uint32_t AHandle);

class TModuleDeRessources : public TObject {
  NV_CLASSE(TModuleDeRessources, TObject)
 public:
  TModuleDeRessources(const std::string& ANomFichier, TCustomTraceur* ATraceur);
  ~TModuleDeRessources() override;

  const std::string& NomFichier() const { return FNomFichier; }
  // The reason of the last failure (loading or refreshing), empty when none.
  const std::string& DerniereErreur() const { return FDerniereErreur; }

  // The module's handle, loading the file when not yet loaded (0 when it cannot be). With
  // AAppelantProprietaire the caller takes the handle over and a later call loads the file again.
  uint32_t Handle(bool AAppelantProprietaire);
  // Brings the local file up to date from the location; true when it is (already or now).
  bool MettreAJourDepuis(const std::string& AEmplacement);
  // Gives every module of the process the loaded module as resource instance: the first module takes
  // this object's handle, each further one a new load of the same file; a resource instance that
  // was attached before is freed. False when the file cannot be loaded.
  bool AttacherATousLesModules();

 private:
  void Tracer(const std::string& ATexte);

  std::string FNomFichier;
  TCustomTraceur* FTraceur;     // not owned, may be null
  uint32_t FDernierHandle = 0;  // owned until given away
  std::string FDerniereErreur;
};

}  // namespace nv
