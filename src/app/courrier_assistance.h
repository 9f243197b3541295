// The assistance mail (`TCourrierAssistance`): the question the user puts to the assistance service,
// its checks, its HTML body and its sending with the base attached as a zip archive (courrier_html.h),
// product-neutral: the product's class gives the versions, the name of the software, where the base
// comes from and how it is archived (exchange/merge/courrier_assistance_zyv.h).
//
// The mail owns a temporary folder, "<the user's temporary folder>SAV", emptied at its creation and
// deleted with it: the copies of the base and the archive (credentials inside, reversibly enciphered)
// are made there, owner-only, and nothing of a send survives the mail object.
//
// `LancerCourrierAssistance` runs the whole exchange: the SMTP test until it passes (the parameters
// dialog after each failure; its cancel ends with False), the form (`IFicheEnvoiCourrierAssistance`,
// registered by the windowed program or answered from the command line), the base prepared and
// archived, the mail sent. An archive asked for that cannot be made is shown and stops the send (the
// mail is not sent without the base the user asked to attach); the answer is False whenever nothing
// was sent. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/guid.h"
#include "core/interface.h"
#include "core/type_version.h"

namespace nv {

class TCompresseurZip;

struct TypeInformationClient {
  std::string NumeroClient;
};

// Cuts a text into lines of at most ALimite characters (bytes of the ASCII text the mail carries): a
// text within the limit is unchanged; else the part before its first CRLF is cut, the CRLF kept, and
// the rest cut; a text without CRLF breaks after its last blank at or before the limit (the blank ends
// the first line), or at the limit when it has none, the pieces joined by CRLF.
std::string CouperLignes(const std::string& ATexte, size_t ALimite = 998);

class TCourrierAssistance {
 public:
  enum TypeErreurConformiteInfos : uint8_t {
    TECIAucun,
    TECIBase,
    TECIDescription,
    TECINomExpediteur,
    TECITelephone,
    TECIEmail
  };

  // ARepertoireTempUtilisateur: the user's temporary folder (ended by "/"), "SAV" added.
  explicit TCourrierAssistance(const std::string& ARepertoireTempUtilisateur);
  virtual ~TCourrierAssistance();
  TCourrierAssistance(const TCourrierAssistance&) = delete;
  TCourrierAssistance& operator=(const TCourrierAssistance&) = delete;

  virtual std::string GetStrVersionLogiciel() = 0;
  virtual std::string GetStrVersionBase() = 0;
  virtual std::string GetStrNomLogiciel() = 0;
  virtual void Init();
  virtual void ActualiserVersionBase() {}

  void ReinitialiserVersionBase();
  static std::string FormatageTelephonePourAffichage(const std::string& ATelephone);
  std::string TelephonePourCourrier();
  static bool VerificationExistenceBase(const std::string& ANomFichier);
  TypeErreurConformiteInfos VerificationConformiteInfos() const;
  // The subject and the HTML body as they are sent.
  std::string Sujet() const;
  std::string CorpsHtml();
  // Builds and sends the mail; shows the result; True when the send did not end in error.
  bool EnvoyerMailAssistance();
  // Tests the SMTP connection with the parameters (asked for when incomplete: their cancel raises
  // EAbandonSilencieux through); a failure is shown, False.
  static bool TestConnectionInternet();

  // How the base is made ready before its archive (the product's rules), and its archive: the default
  // archives the files of FNomBase. False stops the send.
  virtual bool PreparerBasePourEnvoi(bool AEnvoiBaseEnMemoire, bool& ABaseChargee);
  virtual bool CompacterBasePourEnvoi(bool ABaseChargee, const std::string& AFichierJournal);
  // Adds the base's files to the archive: the default adds the files of FNomBase.
  virtual bool AjouterBaseAuZip(TCompresseurZip& ACompresseur, bool ABaseChargee);
  // The log sent with the base; empty for none.
  virtual std::string FichierJournal() { return {}; }

  void SetTelephone(const std::string& ATelephone);  // every blank removed
  const std::string& Telephone() const { return FTelephone; }
  const std::string& RepertoireTemp() const { return FRepertoireTemp; }
  // The archive's name for FNomBase, in the temporary folder.
  std::string NomArchive() const;

  TypeInformationClient FInformationClient;
  bool FAvecVersionBase = false;
  TypeVersion FVersionBase{};
  TypeVersion FVersionLogiciel{};
  bool FAvecBase = true;
  std::string FNomBase;
  std::string FNomFichierZip;
  std::vector<std::string> FDescription;
  std::string FNomEtablissement;
  std::string FNomExpediteur;
  bool FTelephoneDirect = true;
  std::string FNomContact;
  std::string FEMailContact;
  std::string FExtensionBase;
  std::string FEmplacementBaseParDefaut;
  std::string FFiltreRecherche;

 protected:
  std::string FTelephone;
  std::string FRepertoireTemp;
};

// The form of the mail, shown modally: True on OK with the mail filled in.
struct IFicheEnvoiCourrierAssistance : virtual IInterface {
  static constexpr TGUID IID = Guid("{A3D9F4E2-6B17-4C85-9E2D-07C5B8A1F6D3}");
  virtual bool EditerCourrier(TCourrierAssistance& ACourrier, bool AChoixBaseInterdit) = 0;
};

// See the top of this file.
bool LancerCourrierAssistance(TCourrierAssistance& ACourrier, bool AEnvoiBaseEnMemoire);

// Texts of the exchange.
inline constexpr const char* MsgVerificationConnexionMessagerie =
    "Vérification de la connexion au serveur de messagerie";
inline constexpr const char* MsgConnexionSmtpEchouee = "La connexion avec le serveur SMTP a échoué (%s).";
inline constexpr const char* MsgCompleterParametresConnexion = "Veuillez compléter vos paramètres de connexion.";
inline constexpr const char* MsgCompactageBaseImpossible =
    "La base n'a pu être compactée pour l'envoi : le courrier n'est pas envoyé.";

}  // namespace nv
