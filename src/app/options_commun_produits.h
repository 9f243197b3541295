// The option set "Options CommunProduits": internal switches shared by the maker's products (debug mode,
// the switches that lift password checks, the compaction traces, test endpoints of the export requests,
// of the automatic update and of the SMS server).
//
// `OptionsCommunProduitsCourantes` holds the values in force, `OptionsCommunProduitsParDefaut` the
// defaults. The switches that lift a password check (`autoriser_mdpSPR_vide`,
// `autoriser_motdepasseadminvide`) are off by default; `JournaliserOptionsSensibles` writes the ones
// that are on to the event journal, for the application to call at start.
//
// Main thread only: the values are read from the option file at start-up, before any other thread.
#pragma once

#include <string>

#include "app/options.h"

namespace nv {

struct TypeOptionsCommunProduits {
  bool Debug = false;
  bool AutoriserMdpSPRVide = false;
  bool TraceTacheCompactage = false;
  bool AutoriserMotDePasseAdminVide = false;
  bool DemandeExportSTSUrlTestActive = false;
  std::string DemandeExportSTSUrlTest = "https://test.invalid/demandeexport/sts";
  bool DemandeExportENTUrlTestActive = false;
  bool MajAutoServiceWebActif = true;
  bool MajAutoServiceWebTestServeurMaj = false;
  bool MajAutoServiceWebUrlTestActive = false;
  std::string MajAutoServiceWebUrlTest = "https://test.invalid/majauto";
  int32_t MajAutoServiceWebTimerSleep = 0;
  bool SMSEnvoyer = true;
  bool SMSTracerEnvoi = false;
  bool SMSTracerReponse = false;
  bool SMSUtiliserAncienneVersion = false;
  bool SMSModeTest = false;
  std::string SMSURLServeurSMSTest = "https://test.invalid/sms";
  int32_t SMSVersionGestionnaireSMS = 30;
};

inline const TypeOptionsCommunProduits OptionsCommunProduitsParDefaut{};
extern TypeOptionsCommunProduits OptionsCommunProduitsCourantes;

class TOptionsWrapperCommunProduits : public TOptionsWrapper {
  NV_CLASSE(TOptionsWrapperCommunProduits, TOptionsWrapper)
 public:
  TOptionsWrapperCommunProduits() : TOptionsWrapper("Options CommunProduits") {}
  void BindOptions(TypeModeLiaison AMode) override;
};

// Resets the current values to the defaults, then reads the option file into them.
void InitialiserOptionsCommunProduits();
// Writes to the event journal each switch in force that lifts a password check; the number written.
int JournaliserOptionsSensibles();

}  // namespace nv
