// The library option set ("Options librairies"): debug aids and tuning values of the lower layers.
//
// The values live in one program-wide record, `OptionsLibrairiesCourantes`, filled from the compiled
// defaults `OptionsLibrairiesParDefaut`; `InitialiserOptionsLibrairies` (called once at start-up by
// the program, before the application object is built) copies the defaults and reads the option file.
// Each time the set's values are validated, the switches that the table kernel reads ("debug",
// "xi.verifximodifie", "xi.checkIndexes") are handed to it. Main thread only.
#pragma once

#include "app/options.h"
#include "core/type_info.h"

namespace nv {

NV_ENUM(TypeOptionAssert, uint8_t, cAssertStd, cAssertAsmInt3, cAssertDialogue)

struct TypeOptionsLibrairies {
  bool Debug = false;
  TypeOptionAssert AssertAsmInt3 = TypeOptionAssert::cAssertStd;
  bool TraceActif = false;
  bool DebugXi = false;
  bool DecalageXi = false;
  bool VerifReferencement = false;
  bool VerifXiModifie = false;
  bool CheckIndexes = false;
  bool IgnoreCheckCurrent = true;
  bool NetbaseAffichageTrace = false;
  bool ResultatBaseTracer = false;
  bool ResultatBaseTracerPileAppel = false;
  int32_t ResultatBaseProfondeurPileAppels = -1;
  bool ServeurHttpDesactiverFiltreFichiers = false;
  uint32_t ReseauTaillePaquetsFlux = 64;  // KB
  uint32_t ReseauTraceChargementBase = 0;
  // The server's limits per client address (0: none): direct connections at once, the seconds a frame
  // may stay incomplete, the seconds a connection not logged in may stay silent.
  uint32_t ReseauConnexionsParAdresse = 256;
  uint32_t ReseauDelaiTrameIncomplete = 120;
  uint32_t ReseauDelaiConnexionNonAuthentifiee = 600;
};

inline constexpr TypeOptionsLibrairies OptionsLibrairiesParDefaut{};
extern TypeOptionsLibrairies OptionsLibrairiesCourantes;

class TOptionsWrapperLibrairies : public TOptionsWrapper {
  NV_CLASSE(TOptionsWrapperLibrairies, TOptionsWrapper)
 public:
  TOptionsWrapperLibrairies() : TOptionsWrapper("Options librairies") {}
  void BindOptions(TypeModeLiaison AMode) override;

 private:
  void BindToutes(TypeModeLiaison AMode);
};

// Copies the compiled defaults into the program-wide record, then reads the option file.
void InitialiserOptionsLibrairies();
// Hands the kernel's switches their current values.
void AppliquerOptionsLibrairies();

}  // namespace nv
