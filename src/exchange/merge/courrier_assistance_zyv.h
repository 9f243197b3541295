// The product's assistance mail (`TCourrierAssistanceZYV`): the customer number, the software's and
// the loaded base's versions, the main establishment's name, and where the attached base comes from
// (the loaded base itself, a copy of it, or another base file), archived with the program's journal.
// `Lancer` runs the whole exchange (app/courrier_assistance.h) with the form the program registered;
// the server program's --envoyer-assistance goes through `EnregistrerAssistanceServeurProgramme`.
//
// The loaded base's changes are journalled into its file as they are committed, so its files are sent
// as they stand, without a save first. A base open in exclusive read-write mode is copied into the
// mail's temporary folder first. Main thread.
#pragma once

#include <string>

#include "app/courrier_assistance.h"

namespace nv {

class TCourrierAssistanceZYV : public TCourrierAssistance {
 public:
  TCourrierAssistanceZYV();
  explicit TCourrierAssistanceZYV(const std::string& ARepertoireTempUtilisateur);

  std::string GetStrVersionLogiciel() override;
  std::string GetStrVersionBase() override;
  std::string GetStrNomLogiciel() override;
  void Init() override;
  void ActualiserVersionBase() override;

  bool PreparerBasePourEnvoi(bool AEnvoiBaseEnMemoire, bool& ABaseChargee) override;
  bool AjouterBaseAuZip(TCompresseurZip& ACompresseur, bool ABaseChargee) override;
  std::string FichierJournal() override;

  // A copy of the loaded base in the temporary folder, FNomBase then naming it; false without a loaded
  // base or when the copy failed (shown).
  bool CreerCopieBaseChargee();

  // The whole exchange; True when the mail was sent.
  static bool Lancer(bool AEnvoiBaseEnMemoire);
};

// The installation's customer number and the assistance service's address: the machine's settings
// ("Assistance": "NumeroClient", "EMail"), the address else the translated text of
// "CourrierAssistanceEMailService".
std::string NumeroClientInstallation();
std::string AdresseServiceAssistance();

void EnregistrerAssistanceServeurProgramme();

}  // namespace nv
