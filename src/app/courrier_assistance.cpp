/*
 * Turns what the user typed into a form into an HTML mail, zips the chosen base and sends both
 * through TEnvoiCourriersHtml. LancerCourrierAssistance drives the order: connection test, Init,
 * form, PreparerBasePourEnvoi, CompacterBasePourEnvoi, EnvoyerMailAssistance. The steps talk
 * through the fields of the mail object: the form's values are read by the body and the subject,
 * and the archiving step leaves its path in FNomFichierZip. An empty FNomFichierZip means that
 * nothing is attached, and CorpsHtml then leaves the base's version out.
 */
#include "app/courrier_assistance.h"

#include <sys/stat.h>

#include <filesystem>

#include "app/application_commune.h"
#include "app/client_smtp.h"
#include "app/courrier_html.h"
#include "app/entites_html.h"
#include "app/entites_sgml.h"
#include "app/fenetres_attente.h"
#include "app/parametres_internet.h"
#include "core/chaines.h"
#include "core/erreur.h"
#include "core/extensions.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "kernel/compresseur_zip.h"
#include "kernel/net_base.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

constexpr const char* CRLF = "\r\n";

// The text translated under ACle, with ADefaut as its fallback.
std::string K(const char* ACle, const char* ADefaut) { return TexteTraduitOuDefaut(ACle, ADefaut); }

// One two-cell table row. Only AValeur is escaped: ALibelle goes in as it stands, so a label
// holding "<" or "&" would act as markup.
std::string Ligne(const std::string& ALibelle, const std::string& AValeur) {
  return std::string("   <TR>\r\n") + "      <TD>" + ALibelle + "</TD>\r\n" + "      <TD><B>" +
         EncoderEntitesXml(AValeur, false) + "</B></TD>\r\n" + "   </TR>\r\n";
}

// A single pass from left to right that resumes after each match and does not look again at what
// it inserted. CorpsHtml depends on this when it replaces CRLF by "<br>" and CRLF, which contains
// the text searched for. ACherche must not be empty: an empty match would not move debut forward
// and the loop would not end.
std::string Remplacer(const std::string& ATexte, const std::string& ACherche, const std::string& APar) {
  std::string resultat;
  size_t debut = 0;
  for (size_t p; (p = ATexte.find(ACherche, debut)) != std::string::npos; debut = p + ACherche.size())
    resultat.append(ATexte, debut, p - debut).append(APar);
  return resultat.append(ATexte, debut, std::string::npos);
}

// The error code takes the place of an exception, which matters because the destructor calls this.
// A folder that does not exist is not an error.
void SupprimerDossier(const std::string& ADossier) {
  std::error_code erreur;
  fs::remove_all(ADossier, erreur);
}

// The base's files under names relative to its folder, whatever the caller asks.
class TCompresseurRelatif : public TCompresseurAbZipper {
  NV_CLASSE(TCompresseurRelatif, TCompresseurAbZipper)
 public:
  using TCompresseurAbZipper::TCompresseurAbZipper;
  // The caller's flag is ignored and true passed on. CompacterBasePourEnvoi bypasses this override
  // for the log by naming the parent class in the call.
  bool AjouterFichier(const std::string& ANomFichier, bool) override {
    return TCompresseurAbZipper::AjouterFichier(ANomFichier, true);
  }
  bool AjouterFichierDepuisStream(const std::string& ANomFichier, TStream* AStream, bool) override {
    return TCompresseurAbZipper::AjouterFichierDepuisStream(ANomFichier, AStream, true);
  }
};

}  // namespace

// With a limit of 5, "aaa bbb ccc" has its last usable blank at index 3, so "aaa " is cut off;
// "bbb ccc" then gives "bbb " and "ccc". A limit of 0 returns the text unchanged, since no piece
// could be cut and ALimite - 1 would wrap round.
std::string CouperLignes(const std::string& ATexte, size_t ALimite) {
  if (ATexte.size() <= ALimite || ALimite == 0) return ATexte;
  const size_t crlf = ATexte.find(CRLF);
  if (crlf != std::string::npos)
    return CouperLignes(ATexte.substr(0, crlf), ALimite) + CRLF + CouperLignes(ATexte.substr(crlf + 2), ALimite);
  // The search starts at ALimite - 1 so that the blank, kept at the end of its line, still fits
  // within the limit.
  const size_t blanc = ATexte.rfind(' ', ALimite - 1);
  const size_t coupure = blanc == std::string::npos ? ALimite : blanc + 1;
  return ATexte.substr(0, coupure) + CRLF + CouperLignes(ATexte.substr(coupure), ALimite);
}

TCourrierAssistance::TCourrierAssistance(const std::string& ARepertoireTempUtilisateur)
    : FRepertoireTemp(ARepertoireTempUtilisateur + "SAV") {
  // Whatever an earlier mail left in this folder goes first. Two mail objects built on the same
  // user folder share it, so creating or destroying one removes the files of the other.
  SupprimerDossier(FRepertoireTemp);
  std::error_code erreur;
  fs::create_directories(FRepertoireTemp, erreur);
  ::chmod(FRepertoireTemp.c_str(), 0700);
  // Added last, because NomArchive joins the file name directly to this path.
  FRepertoireTemp += "/";
}

TCourrierAssistance::~TCourrierAssistance() { SupprimerDossier(FRepertoireTemp); }

// Puts the fields back to their starting values and leaves the temporary folder alone.
// FVersionLogiciel is cleared too, yet the subject and the product's name are read from it, so it
// has to be filled again before the mail is sent.
void TCourrierAssistance::Init() {
  FInformationClient = {};
  FNomBase.clear();
  FNomFichierZip.clear();
  FNomEtablissement.clear();
  FNomExpediteur.clear();
  FTelephone.clear();
  FNomContact.clear();
  FEMailContact.clear();
  FExtensionBase.clear();
  FEmplacementBaseParDefaut.clear();
  FFiltreRecherche.clear();
  FDescription.clear();
  FVersionBase = {};
  FVersionLogiciel = {};
  FAvecBase = true;
  FTelephoneDirect = true;
  FAvecVersionBase = false;
}

void TCourrierAssistance::ReinitialiserVersionBase() {
  FAvecVersionBase = false;
  FVersionBase = {};
}

void TCourrierAssistance::SetTelephone(const std::string& ATelephone) {
  FTelephone.clear();
  for (char c : ATelephone)
    if (c != ' ') FTelephone += c;
}

// Pads to 12 characters. A number made only of blanks, or an empty one, becomes 12 blanks and is
// returned as an empty text.
std::string TCourrierAssistance::FormatageTelephonePourAffichage(const std::string& ATelephone) {
  std::string texte = ATelephone;
  if (texte.size() < 12) texte.append(12 - texte.size(), ' ');
  return texte == std::string(12, ' ') ? std::string() : texte;
}

// Adds a blank after each second character: "0612345678" becomes "06 12 34 56 78 ", its last pair
// included. It also trims the stored number, which is why neither this method nor CorpsHtml is
// const.
std::string TCourrierAssistance::TelephonePourCourrier() {
  FTelephone = std::string(Rogner(FTelephone));
  std::string texte;
  for (size_t i = 0; i < FTelephone.size(); ++i) {
    texte += FTelephone[i];
    if (i % 2 == 1) texte += ' ';
  }
  return texte;
}

// False for an empty name, a folder or a path that cannot be examined. LancerCourrierAssistance
// uses it for the log as well as for the base.
bool TCourrierAssistance::VerificationExistenceBase(const std::string& ANomFichier) {
  std::error_code erreur;
  return !ANomFichier.empty() && fs::is_regular_file(ANomFichier, erreur);
}

// Gives the first problem found in the order of the tests, not a list. An empty FNomBase is
// accepted, as a question may be sent without a base; a name that leads to no file is refused.
TCourrierAssistance::TypeErreurConformiteInfos TCourrierAssistance::VerificationConformiteInfos() const {
  if (!FNomBase.empty() && !VerificationExistenceBase(FNomBase)) return TECIBase;
  if (FDescription.empty()) return TECIDescription;
  if (FNomExpediteur.empty()) return TECINomExpediteur;
  if (FTelephone.empty()) return TECITelephone;
  if (FEMailContact.empty()) return TECIEmail;
  return TECIAucun;
}

std::string TCourrierAssistance::Sujet() const {
  return std::string(FVersionLogiciel.NomApplication.AnsiVersChaine()) + " - " +
         K("CourrierAssistanceClient", "Client") + " : " + FInformationClient.NumeroClient + " - " +
         K("CourrierAssistanceSAV", "SAV");
}

// Rows appear only when they have something to say: the contact, the establishment and the base's
// version are left out when empty or not applicable.
std::string TCourrierAssistance::CorpsHtml() {
  std::string corps = TCourrierHtml::DebutHTML(Sujet());
  if (!FNomContact.empty())
    corps += std::string("<Table>\r\n") + Ligne(K("CourrierAssistanceContact", "Votre contact :"), FNomContact) +
             "</Table>\r\n<br>\r\n";
  corps +=
      "<Table>\r\n" + Ligne(K("CourrierAssistanceRefClient", "Référence client :"), FInformationClient.NumeroClient);
  if (!Rogner(FNomEtablissement).empty())
    corps += Ligne(K("CourrierAssistanceEtablissement", "Établissement :"), FNomEtablissement);
  corps += Ligne(K("CourrierAssistanceExpediteur", "Expéditeur :"), FNomExpediteur);
  corps += Ligne(K("CourrierAssistanceLigne", "Ligne") + " " +
                     (FTelephoneDirect ? K("CourrierAssistanceDirecte", "directe")
                                       : K("CourrierAssistanceStandard", "du standard")) +
                     " :",
                 TelephonePourCourrier());
  corps += "</Table>\r\n<br><br>\r\n";
  corps += "<B>" + EncoderEntitesXml(GetStrNomLogiciel(), false) + "</B>\r\n";
  corps += "<Table>\r\n";
  if (FAvecVersionBase && !FNomFichierZip.empty())
    corps += Ligne(K("CourrierAssistanceVersionBase", "Version de la base :"), GetStrVersionBase());
  corps += Ligne(K("CourrierAssistanceVersionLogiciel", "Version du logiciel :"), GetStrVersionLogiciel());
  corps += "</Table>\r\n<br><br>\r\n";
  corps += K("CourrierAssistanceDescription", "Description du problème :") + CRLF + "<br>";
  std::string description;
  for (const std::string& l : FDescription) description += l + CRLF;
  // The user's text is escaped before any tag is added; done afterwards, the "<br>" and "<B>"
  // would be escaped too and show as text.
  description = RemplacerCaracteresParEntites(EncoderEntitesXml(description, false), TEntitesHtml::Instance());
  // The lines "a" and "b" become "<B>a<br>", "b<br>" and "</B>", each ended by CRLF. The cutting
  // comes last because entities and tags lengthen the lines.
  description = CouperLignes("<B>" + Remplacer(description, CRLF, std::string("<br>") + CRLF) + "</B>" + CRLF);
  corps += "<B>" + description + "</B>" + CRLF;
  // The labels and the software's name in entities too: the body declared and sent as ASCII.
  return RemplacerCaracteresParEntites(corps, TEntitesHtml::Instance()) + TCourrierHtml::FinHTML();
}

// An argument refused while the mail is built, such as an address holding a line end, becomes an
// error result, and so does an attachment that cannot be read. EnvoyerTout is called only when
// neither happened. The operator sees a message in both outcomes.
bool TCourrierAssistance::EnvoyerMailAssistance() {
  const std::string produit = FVersionLogiciel.NomApplication.AnsiVersChaine();
  TEnvoiCourriersHtml envoi(produit, produit + " Version " + VersionEnChaine(FVersionLogiciel, false, 4));
  IPtr<IResultat> resultat;
  try {
    TCourrierHtml& courrier = envoi.AjouterCourrierHtml();
    courrier.AjouterDestinataire("<" + FEMailContact + ">", TypeDestinataire::Direct);
    courrier.SetTitre(Sujet());
    courrier.SetContenuHtml(CorpsHtml());
    if (!FNomFichierZip.empty() &&
        !courrier.AjouterPieceJointe(FNomFichierZip, fs::path(FNomFichierZip).filename().string()))
      resultat = NouvelleErreur("La pièce jointe " + FNomFichierZip + " ne peut être lue");
  } catch (const EArgumentCourrier& e) {
    resultat = NouvelleErreur(e.Message());
  }
  if (!resultat) resultat = envoi.EnvoyerTout();
  const bool erreur = resultat->GetEstUneErreur();
  AfficherMessageOperateur(std::string(),
                           erreur ? TexteResultatAvecDetail(resultat.get()) : std::string(MsgCourriersEnvoyes),
                           erreur ? TypeMessageOperateur::Alerte : TypeMessageOperateur::Information);
  return !erreur;
}

bool TCourrierAssistance::TestConnectionInternet() {
  // Outside the try, so that an abandon raised here reaches LancerCourrierAssistance and is not
  // shown as a failed connection.
  const TypeParametresInternet parametres = ObtenirParametresInternet();
  try {
    TClientSmtp(parametres).Tester();
    return true;
  } catch (const Exception& e) {
    AfficherMessageOperateur(
        std::string(),
        FormaterMessage(MsgConnexionSmtpEchouee, {e.Message()}) + " " + CRLF + MsgCompleterParametresConnexion,
        TypeMessageOperateur::Alerte);
    return false;
  }
}

// By default there is nothing to prepare. ABaseChargee is what an override passes on to
// CompacterBasePourEnvoi and AjouterBaseAuZip.
bool TCourrierAssistance::PreparerBasePourEnvoi(bool, bool& ABaseChargee) {
  ABaseChargee = false;
  return true;
}

// A base "/data/compta.abc" gives the name "compta.zip", passed through ChaineEnNomDeFichier.
std::string TCourrierAssistance::NomArchive() const {
  return FRepertoireTemp + ChaineEnNomDeFichier(fs::path(FNomBase).filename().replace_extension(".zip").string());
}

bool TCourrierAssistance::CompacterBasePourEnvoi(bool ABaseChargee, const std::string& AFichierJournal) {
  const std::string archive = NomArchive();
  std::error_code erreur;
  // Removes the archive of a previous attempt, so that it cannot be taken for the new one.
  fs::remove(archive, erreur);
  bool resultat = false;
  // The work catches its own exceptions and reports through resultat and FNomFichierZip, both read
  // after Patienter returns.
  Patienter(K("FicAffEnvoiBaseAssistanceCompactageBaseCours", "Compactage de la base en cours..."), [&] {
    try {
      TArchiveurZip zipper;
      zipper.SetNomFichier(archive);
      zipper.SetOptionsStockage(osSupprimerLecteur | osSupprimerPoints);
      UniqueObjet<TCompresseurRelatif> compresseur(Creer<TCompresseurRelatif>(zipper));
      compresseur->SetBaseDirectory(fs::path(FNomBase).parent_path().string() + "/");
      resultat = AjouterBaseAuZip(*compresseur, ABaseChargee);
      // The log is optional: the answer of this call is not looked at, so a log that could not be
      // added does not stop the send.
      if (resultat && !AFichierJournal.empty())
        compresseur->TCompresseurAbZipper::AjouterFichier(AFichierJournal, false);
      // The compressor was built on zipper, so it is released first, before the archive is
      // written.
      compresseur.reset();
      zipper.Sauver();
      ::chmod(archive.c_str(), 0600);
      // Set only once Sauver has returned; an exception before that clears the name.
      FNomFichierZip = archive;
    } catch (const std::exception&) {
      FNomFichierZip.clear();
      resultat = false;
    }
  });
  return resultat && !FNomFichierZip.empty();
}

bool TCourrierAssistance::AjouterBaseAuZip(TCompresseurZip& ACompresseur, bool) {
  return TNetBase::ZipperFichiersBase(FNomBase, &ACompresseur, TNetBase::ExtensionsIgnorees(), true, true);
}

bool LancerCourrierAssistance(TCourrierAssistance& ACourrier, bool AEnvoiBaseEnMemoire) {
  try {
    bool connecte = false;
    const auto tester = [&] {
      Patienter(K("WinEnvoiBaseAssistanceVerificationConnexion", MsgVerificationConnexionMessagerie),
                [&] { connecte = TCourrierAssistance::TestConnectionInternet(); });
    };
    tester();
    // Each turn edits the stored parameters, writes them and tests again. Without a dialog to ask
    // with, the function gives up here, since nothing could change the result of the test.
    while (!connecte) {
      TypeParametresInternet parametres = LireParametresInternet();
      const IPtr<IDemandeParametresInternet> demande = DemandeParametresInternet();
      if (!demande || !demande->EditerParametres(parametres)) return false;
      EcrireParametresInternet(parametres);
      tester();
    }
  } catch (const EAbandonSilencieux&) {
    return false;
  }
  // Comes before the form, so values the caller put in the reset fields do not reach it.
  ACourrier.Init();
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IFicheEnvoiCourrierAssistance::IID);
  if (!extension) return false;
  if (!As<IFicheEnvoiCourrierAssistance>(extension.get())->EditerCourrier(ACourrier, AEnvoiBaseEnMemoire)) return false;
  if (ACourrier.FAvecBase && TCourrierAssistance::VerificationExistenceBase(ACourrier.FNomBase)) {
    bool chargee = false;
    if (!ACourrier.PreparerBasePourEnvoi(AEnvoiBaseEnMemoire, chargee)) return false;
    // Tested again because an override of PreparerBasePourEnvoi can change FNomBase; when it is
    // left empty, the archiving is skipped.
    if (!ACourrier.FNomBase.empty()) {
      std::string journal = ACourrier.FichierJournal();
      // A log that is missing is dropped and the base goes without it.
      if (!TCourrierAssistance::VerificationExistenceBase(journal)) journal.clear();
      if (!ACourrier.CompacterBasePourEnvoi(chargee, journal)) {
        AfficherMessageOperateur(std::string(), MsgCompactageBaseImpossible, TypeMessageOperateur::Alerte);
        return false;
      }
    }
  }
  return ACourrier.EnvoyerMailAssistance();
}

}  // namespace nv
