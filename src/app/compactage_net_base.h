// Opening bases of other versions: `TCompactageNetBase` rewrites a base file whose appended command
// journal was written by another version, through a converter library that knows that version.
//
// Converter libraries are shared objects named "ConvBase*.so" in the program's own library folder
// (the executable's folder unless changed). Each is loaded by its absolute path only, never by a bare
// name searched through the system's library path. The name given after the command-line switch
// "DllConvBase" is a further candidate only as a plain file name of that same folder; a name carrying
// a folder is ignored.
//
// Library exports (C linkage, looked up by name):
//   uint8_t VersionEstGeree(uint8_t AFlag, uint32_t ANoVersion, uint32_t ANoSousVersion,
//                           uint32_t ANoRelease, uint32_t ANoSousRelease);       non-zero: handled
//   int32_t Convertir(const void* AContenu, int64_t ATaille, void** AConverti, uint32_t* ATailleConvertie);
//                                                                                non-zero: success
//   void LibererMemoire(void* AConverti);      frees what "Convertir" handed back
// A library without "VersionEstGeree" is never used; the first library that accepts the version does
// the conversion. "LibererMemoire" is called only after "Convertir" ran, and only with the pointer it
// handed back.
//
// The unconverted file is first copied beside itself under the first free name "<name>_CMD.bak",
// "<name>_CMD1.bak", ...; only then is the converted content written, to a temporary file of the same
// folder that replaces the base file once completely written, so a failure never leaves a half-written
// base.
//
// Lifetime: `TCompactageNetBase` is self-destroying (interfaced, no fields); a library is loaded for
// one call and unloaded before it returns. Main thread only; the library folder and the command-line
// name are process-wide settings made at start-up.
#pragma once

#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "core/type_version.h"
#include "kernel/net_base.h"
#include "kernel/progression.h"

namespace nv {

// Text of the progress indicator during a conversion.
inline constexpr const char* TexteCompactageEnCours = "Compactage en cours ...";
inline constexpr const char* TitreOuvertureImpossible = "Ouverture impossible";
inline constexpr const char* MessageConversionImpossible = "Votre installation ne vous permet pas de lire cette base !";
inline constexpr const char* FormatBaseNonCompactee =
    "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec %s pour pouvoir "
    "l'ouvrir dans %s.";
inline constexpr const char* MasqueConvertisseurs = "ConvBase*.so";
inline constexpr const char* ParametreDllConvBase = "DllConvBase";

class TCompactageNetBase : public TObjetInterfacable, public virtual ICompactageNetBase {
  NV_CLASSE(TCompactageNetBase, TObjetInterfacable)
 public:
  TCompactageNetBase() : TObjetInterfacable(true) {}

  bool CompacterFichierBase(const std::string& AFichier, bool AFlag, IProgression* AProgression,
                            const TypeVersion& AVersion) override;

  // The folder of the converter libraries, with its trailing "/"; the executable's folder by default.
  static std::string RepertoireConvertisseurs();
  static void SetRepertoireConvertisseurs(const std::string& ARepertoire);
  // The value of the command-line switch "DllConvBase" (empty when absent).
  static void SetDllConvBase(const std::string& ANom);
  // The absolute paths of the candidate libraries, in the order they are tried.
  static std::vector<std::string> Candidats();
  // The first free backup name of a base file: "<folder>/<name>_CMD.bak", then "_CMD1.bak", ...
  static std::string NomSauvegardeLibre(const std::string& AFichier);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

}  // namespace nv
