// The server program's application class and entry point.
#include "app/programme_serveur.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <utility>

#include "app/compactage_net_base.h"
#include "app/fiche_envoi_courrier_assistance_vue.h"
#include "app/fichiers_demarrage_serveur.h"
#include "app/gestionnaire_systemd.h"
#include "app/information_application.h"
#include "app/instances_poste.h"
#include "app/options_commun_produits.h"
#include "app/options_librairies.h"
#include "app/persistance_parametres_applicatif.h"
#include "app/recherche_fichiers.h"
#include "app/service_nt.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/flux.h"
#include "core/pays_distribution.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "kernel/nouveau_mot_de_passe.h"
#include "kernel/verificateurs.h"

namespace nv {

namespace {

// The window functions, empty until InstallerFenetresServeurProgramme fills them. Each is tested
// before it is called, so a program that installs none runs without windows.
TFenetresServeurProgramme GFenetres;

// Echoes every line of the life to standard error (the service manager's journal in daemon mode).
void EcrireSurErreurStandard(TCustomTraceur*, const std::string& ALigne) {
  // The line ends are cut because exactly one is added below: "abc\r\n" and "abc" print alike.
  std::string ligne = ALigne;
  while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
  std::fprintf(stderr, "%s\n", ligne.c_str());
  std::fflush(stderr);
}

// The program's journal: the tracer's lines, time-stamped by it and told to its listener, appended to
// the journal file in UTF-8, as the administrator reads and searches it (a tracer's own file is
// Windows-1252). The file is opened as a tracer's is, for writing with others allowed to read, at its
// end when it exists; when it can be neither opened nor created the lines stay in memory, as a
// tracer's do. Otherwise the tracer, given no file, keeps no copy of a line once the file has it.
class TJournalProgramme : public TCustomTraceur {
  NV_CLASSE(TJournalProgramme, TCustomTraceur)
 public:
  explicit TJournalProgramme(const std::string& ANomFichier) {
    try {
      // The error_code form keeps exists from throwing a filesystem error, which the catch below,
      // meant for stream errors, would let out of the constructor.
      std::error_code ec;
      const bool existe = std::filesystem::exists(ANomFichier, ec);
      // An existing journal is opened and not created again, then the position is moved to its
      // end, so a restart adds to the lines already there.
      FFichier.reset(Creer<TFileStream>(ANomFichier, (existe ? fmOpenWrite : fmCreate) | fmShareDenyWrite));
      FFichier->Seek(0, soEnd);
    } catch (const EStreamError&) {
      FFichier.reset();
    }
  }

  using TCustomTraceur::TracerChaine;
  // The base class makes the line and tells its listener; this override then moves it to the file.
  // The local is a copy, so emptying the tracer's memory first does not lose it. Without a file
  // nothing is emptied and the lines build up in memory. An empty result writes nothing.
  std::string TracerChaine(const std::string& AChaine) override {
    std::string ligne = TCustomTraceur::TracerChaine(AChaine);
    if (FFichier && !ligne.empty()) {
      Effacer();
      FFichier->WriteBuffer(ligne.data(), static_cast<int64_t>(ligne.size()));
    }
    return ligne;
  }

 private:
  UniqueObjet<TFileStream> FFichier;
};

// Installs a unit folder given on the command line as the port for the time of one command.
class TGestionnaireTemporaire {
 public:
  explicit TGestionnaireTemporaire(const std::string& ADossierUnites) {
    // No folder given means the port in place is kept, and the destructor has nothing to undo.
    if (ADossierUnites.empty()) return;
    FGestionnaire = std::make_unique<TGestionnaireServicesSystemd>(ADossierUnites);
    FAncien = DefinirGestionnaireServicesSysteme(FGestionnaire.get());
  }
  ~TGestionnaireTemporaire() {
    // FGestionnaire says whether a port was installed; FAncien cannot, since it may rightly be
    // null. The former port is back before the member is freed, so the global never points to a
    // destroyed manager.
    if (FGestionnaire) DefinirGestionnaireServicesSysteme(FAncien);
  }
  // A copy would put the former port back a second time, so copying is ruled out.
  TGestionnaireTemporaire(const TGestionnaireTemporaire&) = delete;
  TGestionnaireTemporaire& operator=(const TGestionnaireTemporaire&) = delete;

 private:
  std::unique_ptr<TGestionnaireServicesSystemd> FGestionnaire;
  IGestionnaireServicesSysteme* FAncien = nullptr;
};

}  // namespace

// The journal and the waiting tracer are destroyed after this body, before the base class.
// Detaching them first keeps the base class from tracing through a freed object.
TApplicationServeurZYV::~TApplicationServeurZYV() { SetTraceur(nullptr); }

TFenetresServeurProgramme InstallerFenetresServeurProgramme(TFenetresServeurProgramme AFenetres) {
  // The swap leaves the former set in the parameter, which is returned so that the caller can put
  // it back later.
  std::swap(GFenetres, AFenetres);
  return AFenetres;
}

void TApplicationServeurZYV::InitialiserParametresServiceNT() {
  // The two version numbers are joined without a separator: 5 and 2, say, would give
  // "ServeurZYV52Service". Another version therefore has another identifier, and installing or
  // removing acts on the service of this version only.
  SetIdentifiantServiceNT("ServeurZYV" + std::to_string(NoVersionZYV) + std::to_string(NoSousVersionZYV) + "Service");
  SetTitreServiceNT("ZYV Serveur " + std::to_string(NoVersionZYV) + std::to_string(NoSousVersionZYV));
  SetDescriptionServiceNT("Service du Serveur ZYV");
}

namespace {

// Null when nothing is registered under this interface. Callers must test it: the help then shows
// no text for it, the option reader declines the switch, and the command itself throws.
IPtr<IChangementAnneeServeurProgramme> ChangementAnnee() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IChangementAnneeServeurProgramme::IID);
  return extension ? As<IChangementAnneeServeurProgramme>(extension.get()) : nullptr;
}

std::string AideChangementAnnee() {
  IPtr<IChangementAnneeServeurProgramme> changement = ChangementAnnee();
  return changement ? changement->AideOptions() : std::string();
}

// The same look-up for the merge, null when no merge is registered.
IPtr<IFusionServeurProgramme> FusionProgramme() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IFusionServeurProgramme::IID);
  return extension ? As<IFusionServeurProgramme>(extension.get()) : nullptr;
}

std::string AideFusion() {
  IPtr<IFusionServeurProgramme> fusion = FusionProgramme();
  return fusion ? fusion->AideOptions() : std::string();
}

}  // namespace

// Built at each call, because several parts come from the registry of commands and from
// extensions: the options shown depend on what is registered at that moment. A switch added to the
// readers below needs its line here by hand, unless one of those parts supplies it.
std::string TApplicationServeurZYV::TexteAide() {
  return "Usage : serveur [options]\n"
         "  --help, -h                 affiche cette aide\n"
         "  --dossier <chemin>         dossier des données du serveur (créé au premier lancement)\n"
         "  -svc, /svc                 lancement par le gestionnaire de services (démon systemd)\n"
         "  --installer-service        installe le service systemd du serveur\n"
         "  --desinstaller-service     supprime le service systemd du serveur\n"
         "  --dossier-unites <chemin>  dossier des unités systemd (défaut /etc/systemd/system)\n"
         "  --utilisateur <nom>        compte non root du service (défaut norvane)\n"
         "  --port-tcp <port>          port d'écoute TCP, numéro ou nom de service (0 : un port libre)\n"
         "  --port-udp <port>          port UDP où les clients trouvent le serveur (aucun par défaut)\n"
         "  --connexion-sans-mot-de-passe\n"
         "                             autorise la connexion à distance des comptes intégrés sans mot de passe\n"
         "  --mot-de-passe-superviseur lit le premier mot de passe du superviseur sur l'entrée standard\n"
         "  --creer-fichier-manquant   crée la base, ou le fichier des profils, qui manque à côté de l'autre\n"
         "  --trace-boucle             journalise aussi les tours de la boucle principale\n" +
         TCommandesOperateur::AideOptions() +
         "  -DllConvBase <fichier>     bibliothèque de conversion essayée après les ConvBase*.so\n"
         "  --changer-annee <début> <fin>\n"
         "                             change d'année scolaire (dates j/m/aaaa ou aaaa-mm-jj), puis s'arrête\n" +
         AideChangementAnnee() +
         "  --archiver-base <zip>      archive la base du dossier dans le fichier zip (\".zip\" ajouté\n"
         "                             à un nom sans extension) et s'arrête\n"
         "  --restaurer-archive <zip> <base.zyv>\n"
         "                             restaure l'archive sous ce nom de base (les fichiers de la base\n"
         "                             renommés) et s'arrête (code 73 quand l'un ou l'autre échoue)\n"
         "  --exporter-cloee cours|semaines|eleves <fichier>\n"
         "                             écrit l'export des cours de la période courante, des cours par\n"
         "                             semaine ou des appartenances des élèves, et s'arrête (code 75\n"
         "                             quand il échoue)\n"
         "  --semaines <semaines>      les semaines de l'export par semaine (1..5,8 ; 1..52 sans elle)\n"
         "  --exporter gep|prosec|dbase|ent|heberge|charlemagne --vers <cible>\n"
         "                             écrit les fichiers de transfert GEP ou PROSEC dans le dossier cible,\n"
         "                             ou le fichier texte de Charlemagne, pour l'année, et s'arrête (code\n"
         "                             75 quand il échoue)\n"
         "  --exporter-stsweb <fichier>\n"
         "                             exporte vers STS-Web les services et les emplois du temps de\n"
         "                             l'établissement principal, et s'arrête (code 75 quand il échoue)\n"
         "  --fusionner-base <fichier> fusionne la base de ce fichier dans celle du dossier, sur une copie\n"
         "                             qui ne remplace la base qu'une fois écrite, et s'arrête (code 76\n"
         "                             quand elle échoue : la base reste telle qu'elle était) ; ses\n"
         "                             réponses à la fenêtre des options (une question sans sa réponse\n"
         "                             arrête la fusion, code 76) :\n" +
         AideFusion() + AideImportSTSWEB() + AideAssistantSTSWeb() +
         "  --convertir-base <fichier> convertit cette base à la grille de --grille dans une nouvelle base\n"
         "                             qui remplace celle du dossier une fois écrite, et s'arrête (code 77\n"
         "                             quand elle échoue : la base reste telle qu'elle était)\n"
         "  --creer-base-vierge <fichier>\n"
         "                             crée une base vierge de la grille de --grille, et s'arrête (code 78\n"
         "                             quand elle échoue ou que le fichier existe : rien n'est écrit)\n"
         "  --grille <grille>          la grille : jour1=<1..7|lundi...>,jours=<7 fois 0 ou 1 depuis jour1>,\n"
         "                             duree=<minutes|heures suivies de h>,sequences=<n>,pas=<1|2|4|6>,\n"
         "                             et en conversion debut=<+n|-n>,fin=<+n|-n> (sans sequences)\n"
         "  --envoyer-assistance       envoie une question au service d'assistance avec la base du dossier,\n"
         "                             par les paramètres SMTP des réglages de l'utilisateur, et s'arrête\n"
         "                             (code 80 quand rien n'est envoyé) ; les champs de sa fiche (*) :\n" +
         AideReponsesFicheAssistance() +
         "  --rechercher-bases <dossier> [motif]   (seule sur la ligne)\n"
         "                             liste les fichiers de bases (motif *.zyv par défaut, ou *.bak, *.tmp,\n"
         "                             *.arch) du dossier et de ses sous-dossiers, et s'arrête (code 79\n"
         "                             quand le dossier ne peut être parcouru)\n"
         "  --                         les éléments suivants sont gardés à part\n"
         "Le serveur s'arrête par Ctrl-C ou SIGTERM : il enregistre puis sort avec le code 0.\n"
         "Un enregistrement impossible est journalisé et le fait sortir en échec : code 2 à l'arrêt,\n"
         "code 74 pour une modification que la base n'a pu écrire (disque plein).\n";
}

// Returns 0 when the server is to run and 1 when all is done and the exit code is already set.
// Most options are only stored in fields here; LancerApplication and ExecuterCommandeSansServir
// act on them once the base is open. Installing or removing the service is done on the spot.
int32_t TApplicationServeurZYV::TraiterLigneDeCommande() {
  const std::vector<std::string>& args = LigneDeCommande();
  enum class Action { Executer, Installer, Desinstaller } action = Action::Executer;
  auto erreur = [this](const std::string& AMessage) {
    std::cerr << AMessage << "\n(--help liste les options)\n";
    SetCodeSortie(CodeSortieUsage);
    return 1;
  };
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i onto it, so the loop does not read it as a
    // switch. With "--dossier" at 1 and "/d" at 2, the target gets "/d", i becomes 2 and the loop
    // goes on at 3. A missing or empty value gives false and leaves i alone.
    auto valeur = [&](std::string& ACible) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      ACible = args[++i];
      return true;
    };
    // Ends the reading only: the checks between options after the loop still apply to what was
    // read before it.
    if (a == "--") break;
    if (a == "--help" || a == "-h" || a == "/?") {
      std::cout << TexteAide();
      SetCodeSortie(CodeSortieNormal);
      return 1;
    }
    // The test expects a whole command line, so the argument is handed over behind an empty
    // program path.
    if (LigneDeCommandeDemandeService({std::string(), a})) continue;
    if (a == "--dossier") {
      std::string dossier;
      if (!valeur(dossier)) return erreur("L'option --dossier attend un chemin");
      FDossierDonnees = TPath::GetFullPath(dossier);
      // The folder always ends with a slash, because file names are simply appended to it:
      // "/srv/ecole" becomes "/srv/ecole/", then "/srv/ecole/Base.zyv". The value is never empty
      // here, valeur having refused that.
      if (FDossierDonnees.back() != '/') FDossierDonnees += '/';
    } else if (a == "--port-tcp") {
      if (!valeur(FPortTcp)) return erreur("L'option --port-tcp attend un port");
    } else if (a == "--port-udp") {
      if (!valeur(FPortUdp) || FPortUdp.empty()) return erreur("L'option --port-udp attend un port");
    } else if (a == "--connexion-sans-mot-de-passe") {
      FConnexionSansMotDePasse = true;
    } else if (a == "--mot-de-passe-superviseur") {
      FMotDePasseSuperviseur = true;
    } else if (a == OptionCreerFichierManquant) {
      FCreerFichierManquant = true;
    } else if (a == "--trace-boucle") {
      FTraceBoucle = true;
    } else if (std::string message; LireOptionArchivage(a, valeur, message)) {
      // The readers in this chain return true once they recognise the switch, even when they
      // refuse it; the message then holds the reason. False passes the switch on to the next
      // reader, and the last branch rejects what nobody knew.
      if (!message.empty()) return erreur(message);
    } else if (const TCommandeOperateur* commande = TCommandesOperateur::DeOption(a);
               commande && CommandeSansFenetre(commande->Commande)) {
      if (commande->Commande == TypeCommandeOperateur::Importer && !valeur(FTableImport))
        return erreur("L'option --importer attend une table");
      // One command is kept: a second one on the same line replaces the first.
      FCommande = commande;
    } else if (std::string message; LireOptionFichierImport(a, valeur, message)) {
      if (!message.empty()) return erreur(message);
    } else if (std::string refus; LireOptionsDesCotes(args, i, refus) || LireOptionSconet(args, i, refus)) {
      if (!refus.empty()) return erreur(refus);
    } else if (a == "--installer-service") {
      action = Action::Installer;
    } else if (a == "--desinstaller-service") {
      action = Action::Desinstaller;
    } else if (a == "--dossier-unites") {
      if (!valeur(FDossierUnites)) return erreur("L'option --dossier-unites attend un chemin");
    } else if (a == "--utilisateur") {
      if (!valeur(FUtilisateurService)) return erreur("L'option --utilisateur attend un nom");
    } else if (a == "-DllConvBase" || a == "/DllConvBase") {
      std::string bibliotheque;
      if (!valeur(bibliotheque)) return erreur("L'option -DllConvBase attend le nom d'une bibliothèque de conversion");
      // Takes effect at once on the class, unlike the options kept in fields of the application.
      TCompactageNetBase::SetDllConvBase(bibliotheque);
    } else {
      return erreur("Option inconnue : " + a);
    }
  }
  // Checked once everything is read, so that options which go together may stand in any order on
  // the line. It applies to the service actions too.
  if (const std::string manque = ErreurOptionsImport(); !manque.empty()) return erreur(manque);
  if (action == Action::Executer) {
    // Called only after the loop, since the trace level depends on whether --trace-boucle was
    // read.
    InstallerTraceAttente();
    return 0;
  }

  // Lives to the end of the method, so the availability test and the installation or removal below
  // all work on the folder given. It must therefore stay above them.
  TGestionnaireTemporaire gestionnaire(FDossierUnites);
  TServiceNTNorvane& service = TServiceNTNorvane::Processus();
  if (!FUtilisateurService.empty()) service.SetUtilisateur(FUtilisateurService);
  // Without --dossier the service keeps its data in the home of its own account.
  if (!FDossierDonnees.empty()) SetParametresLigneDeCommandeServiceNT("--dossier \"" + FDossierDonnees + "\"");
  if (!TServiceControlManager::ServicesNTDisponibles()) {
    std::cerr << "Gestionnaire de services indisponible (dossier des unités ou systemctl absent)\n";
    SetCodeSortie(CodeSortieLancementEchoue);
    return 1;
  }
  // The account is read back from the service, so the check holds for its default as well as for
  // --utilisateur. Removal is not held to it.
  if (action == Action::Installer && (service.Utilisateur() == "root" || service.Utilisateur() == "0")) {
    std::cerr << "Le service ne tourne pas sous root : précisez un compte dédié avec --utilisateur\n";
    SetCodeSortie(CodeSortieUsage);
    return 1;
  }
  bool ok;
  if (action == Action::Installer) {
    ok = InstallerServiceNT();
    std::cout << (ok ? "Service installé : " : "Installation du service impossible : ") << IdentifiantServiceNT()
              << "\n";
  } else {
    ok = DesinstallerServiceNT();
    std::cout << (ok ? "Service supprimé : " : "Suppression du service impossible : ") << IdentifiantServiceNT()
              << "\n";
  }
  SetCodeSortie(ok ? CodeSortieNormal : CodeSortieLancementEchoue);
  return 1;
}

// Looks for options that need or exclude each other and returns the first conflict found, or an
// empty text when the line is coherent. A new option that depends on another gets its rule here.
std::string TApplicationServeurZYV::ErreurOptionsImport() const {
  const bool importer = FCommande && FCommande->Commande == TypeCommandeOperateur::Importer;
  // Either of the two file options without the import is refused; with the import, the next test
  // asks for both.
  if (!importer && !(FFormatImport.empty() && FFichierImport.empty()))
    return "Les options --format et --fichier vont avec --importer";
  if (importer && (FFormatImport.empty() || FFichierImport.empty()))
    return "L'option --importer attend --format <fichier.XML> et --fichier <fichier>";
  if (!FSemainesExportCLOEE.empty() && FGenreExportCLOEE.empty()) return "L'option --semaines va avec --exporter-cloee";
  // Comparing the two tests of emptiness refuses the case where just one is given; both or neither
  // pass.
  if (FGenreExport.empty() != FCibleExport.empty()) return "Les options --exporter et --vers vont ensemble";
  // The grid form's question needs its answer: nothing is written without it.
  const bool avecGrille = !FFichierConversion.empty() || !FFichierBaseVierge.empty();
  if (!FFichierConversion.empty() && !FFichierBaseVierge.empty())
    return "Les options --convertir-base et --creer-base-vierge ne vont pas ensemble";
  if (avecGrille && !FGrilleDonnee)
    return "Les options --convertir-base et --creer-base-vierge attendent --grille <grille> : la grille n'est pas "
           "choisie, "
           "rien n'est écrit";
  if (FGrilleDonnee && !avecGrille) return "L'option --grille va avec --convertir-base ou --creer-base-vierge";
  // The first stored answer is quoted in the message, so the operator sees which switch lacks its
  // merge.
  if (!FReponsesFusion.empty() && FFichierFusion.empty())
    return "L'option " + FReponsesFusion.front() + " va avec --fusionner-base";
  return {};
}

// Until the data folder is known there is no journal file to write to. This tracer echoes each
// line at once and also keeps it in FLignesEnAttente, which OuvrirJournal copies into the file
// later.
void TApplicationServeurZYV::InstallerTraceAttente() {
  FTraceAttente.reset(Creer<TCustomTraceur>());
  FTraceAttente->SetOnTraceChangeEvent([this](TCustomTraceur*, const std::string& ALigne) {
    std::string ligne = ALigne;
    while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
    FLignesEnAttente.push_back(ligne);
    EcrireSurErreurStandard(nullptr, ligne);
  });
  // Level 2 comes with --trace-boucle only; the Tracer calls of this class use level 1 and pass
  // either way.
  SetTraceur(FTraceAttente.get(), FTraceBoucle ? 2 : 1);
}

void TApplicationServeurZYV::Initialize() {
  TApplicationServeurGraphiqueZYV::Initialize();
  // The base class has counted this call by now. Only the first of nested initialisations
  // registers the extension, and Finalize removes it when the count is back at 1.
  if (CompteurInitialisations() != 1) return;
  // One object is registered under two identifiers, so a caller may ask for the general interface
  // or for the one of this product.
  TSingletonDictionnaireExtensions::AjouterExtension(
      {IInformationApplication::IID, IInformationApplicationZYV::IID},
      static_cast<IInformationApplication*>(
          Creer<TInformationApplicationZYV>("ZYV", "SERVEUR", "ServeurZYV", "Serveur ZYV", TA_Serveur)));
  FInformationEnregistree = true;
  Tracer(1, "Information de l'application enregistrée");
}

// The steps lean on each other: the folder before the journal, the journal before the extensions,
// the users file before the base, the base before the network. Each one sets a field or a flag
// when it has succeeded, and Finalize undoes by those, so a step added here needs its own mark and
// its undoing there.
void TApplicationServeurZYV::LancerApplication() {
  Tracer(1, "LancerApplication");
  // At most two servers per machine; the daemon shows no message, the refusal is its exit status.
  TInstancesPoste::VerifierNombreInstances(
      !EstLanceCommeServiceNT(), NomInstance(), std::string(), NombreMaxInstancesServeur, std::string(),
      [this](const std::string& AMessage) { AfficherMessageSimple({}, AMessage); });
  Tracer(1, "Instance du serveur : " + NomInstance());
  // The library options (debug aids of the lower layers), then the options shared by the products;
  // a switch that lifts a password check is journalled.
  InitialiserOptionsLibrairies();
  InitialiserOptionsCommunProduits();
  if (const int sensibles = JournaliserOptionsSensibles(); sensibles > 0)
    Tracer(1, "Options sans contrôle de mot de passe en vigueur : " + std::to_string(sensibles));
  if (FDossierDonnees.empty()) {
    const std::string utilisateur = RepertoireUserApplicationData();
    // A directory of "/" means that no home is known. Refusing it here keeps the server from
    // creating "/Base/" at the root.
    if (utilisateur == "/") throw Exception("Aucun dossier de données connu : précisez --dossier <chemin>");
    FDossierDonnees = utilisateur + "Base/";
  }
  // Noted before the creation, after which the folder exists in every case. It only chooses the
  // wording of the journal line.
  FDossierCree = !TDirectory::Exists(FDossierDonnees);
  if (!TDirectory::CreateDirectory(FDossierDonnees))
    throw Exception("Impossible de créer le dossier de données " + FDossierDonnees);
  // From here on the lines reach the file. What fails earlier is seen on standard error alone.
  OuvrirJournal();
  // The steps of the application chain, over the data folder (its parameters file, its letter folders).
  SetDossierDonnees(FDossierDonnees);
  TApplicationServeurGraphiqueZYV::LancerApplication();
  Tracer(1, (FDossierCree ? "Dossier de données créé : " : "Dossier de données rouvert : ") + FDossierDonnees);
  IPtr<TPersistanceParametresApplicatif> parametres = EnregistrerPersistanceParametresApplicatif(
      TPersistanceParametresApplicatif::NomFichierParDefaut(FDossierDonnees));
  FParametresApplicatifEnregistres = true;
  // A damaged file set aside changes nothing stored; the program's journal says so.
  if (!parametres->AnomalieLecture().empty()) Tracer(1, parametres->AnomalieLecture());
  // The extension is optional: without it FObjetsServeur stays null, no users file is opened, and
  // each later use tests the pointer.
  if (IPtr<IInterface> objets = TSingletonDictionnaireExtensions::GetExtension(IObjetsServeurProgramme::IID)) {
    FObjetsServeur = As<IObjetsServeurProgramme>(objets.get());
    FObjetsServeur->Enregistrer(parametres.get());
  }
  // The users file is named after the control file of the base, with its own extension. Which of the
  // two is there is taken before either is opened (opening the users file creates it).
  const std::string controle = FDossierDonnees + "Base.zyv";
  // Only the extension changes: "/srv/ecole/Base.zyv" gives "/srv/ecole/Base.profils".
  const std::string profils = std::filesystem::path(controle).replace_extension(".profils").string();
  const bool baseTrouvee = std::filesystem::exists(controle);
  const bool profilsTrouves = std::filesystem::exists(profils);
  auto journaliser = [this](const std::string& ALigne) { Tracer(1, ALigne); };
  // The users file first: the supervisor logs in on it, then on the base once it is read.
  if (FObjetsServeur) {
    // Read on the standard input only: a password never stands on a command line. An empty one, or one
    // too long for its stored form, is refused before any file is made.
    std::string motDePasse;
    if (FMotDePasseSuperviseur) {
      std::getline(std::cin, motDePasse);
      // A line with a Windows ending leaves "\r" after getline, which would become part of the
      // password. It is cut before the test for emptiness, so a bare line end is refused, as is an
      // input that ends at once.
      if (!motDePasse.empty() && motDePasse.back() == '\r') motDePasse.pop_back();
      if (motDePasse.empty()) throw Exception(MsgMotDePasseSuperviseurVide);
      VerifierNouveauMotDePasse(motDePasse);
    }
    ControlerFichierManquant("Le fichier des profils utilisateurs", profils, profilsTrouves, controle, baseTrouvee,
                             FCreerFichierManquant, journaliser);
    {
      // Opening rewrites the file at once, damaged records mended or dropped: the former bytes are kept.
      TCopieAvantOuverture copie(profils, "Le fichier des profils utilisateurs", journaliser);
      FObjetsServeur->OuvrirBaseUtilisateurs(profils);
      // Reached only when the opening did not throw; after an exception the copy object is
      // destroyed without being concluded.
      copie.Conclure();
    }
    Tracer(1, "Fichier des profils utilisateurs ouvert : " + profils);
    if (FMotDePasseSuperviseur) {
      FObjetsServeur->DefinirPremierMotDePasseSuperviseur(motDePasse);
      Tracer(1, "Mot de passe du superviseur défini");
    }
  } else if (FMotDePasseSuperviseur) {
    // Raised instead of passing over the switch, so the server does not start as if a password had
    // been set.
    throw Exception("Aucune base des utilisateurs : le mot de passe du superviseur ne peut être défini");
  }
  if (IPtr<IInterface> base = TSingletonDictionnaireExtensions::GetExtension(IBaseServeurProgramme::IID)) {
    FBase = As<IBaseServeurProgramme>(base.get());
    // The same check as for the users file, with the two files exchanged. It relies on the
    // presence noted earlier, as the users file has been opened, and so exists, by now. Without
    // the users' extension there is no second file to compare with.
    if (FObjetsServeur)
      ControlerFichierManquant("La base", controle, baseTrouvee, profils, profilsTrouves, FCreerFichierManquant,
                               journaliser);
    const bool creee = FBase->Ouvrir(FDossierDonnees);
    Tracer(1, (creee ? "Base créée : " : "Base ouverte : ") + FBase->NomFichier());
  }
  // These commands run on the opened base before any port is opened, so no client can reach it
  // meanwhile. The first that finds work ends the test. Terminate then posts the quit, network and
  // windows are skipped, and Finalize saves the base.
  if (ImporterGEPSansServir() || ImporterSconetSansServir() || ExecuterCommandeSansServir()) {
    if (TPlateformeApplication* p = PlateformeApplication()) p->Terminate();
    return;
  }
  if (IPtr<IInterface> reseau = TSingletonDictionnaireExtensions::GetExtension(IReseauServeurProgramme::IID)) {
    FReseau = As<IReseauServeurProgramme>(reseau.get());
    // The switch of the command line or the option that allows an empty supervisor password (both
    // off by default; the option is journalled with the other sensitive ones).
    const bool sansMotDePasse = FConnexionSansMotDePasse || OptionsCommunProduitsCourantes.AutoriserMdpSPRVide;
    if (sansMotDePasse) Tracer(1, "Connexion à distance des comptes intégrés sans mot de passe autorisée");
    FReseau->DefinirDossierDonnees(FDossierDonnees);
    // The port returned is the one really listened on, which differs from the request when that
    // was 0, any free port. A UDP port of 0 means there is none.
    const uint16_t port = FReseau->Demarrer(FPortTcp, FPortUdp, sansMotDePasse);
    Tracer(1, "Écoute TCP sur le port " + std::to_string(port));
    if (const uint16_t udp = FReseau->PortUdp(); udp != 0) Tracer(1, "Écoute UDP sur le port " + std::to_string(udp));
  }
  if (FObjetsServeur) FObjetsServeur->SignalerDemarrageTermine();
  CreerFichesApplication();
  Tracer(1, "Serveur prêt");
}

// The network or the base passed may be null when its extension is absent. The callback asks for
// the platform object when it is called, not now, since that object may be gone by then.
// FFichesCreees stays false when no window function is installed, so Finalize frees nothing.
void TApplicationServeurZYV::CreerFichesApplication() {
  if (!GFenetres.CreerFichesApplication) return;
  GFenetres.CreerFichesApplication(FReseau.get(), FBase.get(), [] {
    if (TPlateformeApplication* p = PlateformeApplication()) p->Terminate();
  });
  FFichesCreees = true;
  Tracer(1, "Fenêtre principale créée");
}

// The operator's two commands on the served base, without a window: the tree is switched on and run
// as the operator runs it (never giving way to waiting input), with correction for --corriger-base; each
// line of the report goes to the standard output and to the journal.
bool TApplicationServeurZYV::CommandeSansFenetre(TypeCommandeOperateur ACommande) {
  // The commands that the command line accepts. One added here also needs its branch in
  // ExecuterCommandeSansServir, where whatever is not the import goes to the verification.
  return ACommande == TypeCommandeOperateur::VerifierBase || ACommande == TypeCommandeOperateur::CorrigerBase ||
         ACommande == TypeCommandeOperateur::Importer;
}

// The import of a text file into the served base: each line of the report, and each problem of a line,
// goes to the standard output and to the journal; the stop saves the base.
void TApplicationServeurZYV::ImporterDansBaseServie() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IImportServeurProgramme::IID);
  // The base is tested along with the extension because its file name is used in the closing line.
  if (!extension || !FBase) throw Exception("Aucune importation possible dans ce programme");
  auto ecrire = [this](const std::string& ALigne) {
    std::cout << ALigne << "\n";
    Tracer(1, ALigne);
  };
  const bool complet =
      As<IImportServeurProgramme>(extension.get())->Importer(FTableImport, FFormatImport, FFichierImport, ecrire);
  const std::string bilan =
      "Importation de " + FFichierImport + " dans " + FBase->NomFichier() + " : " +
      (complet ? std::string("terminée") : std::string("terminée, des lignes n'ont pas été importées"));
  std::cout << bilan << std::endl;
  Tracer(1, bilan);
  // An incomplete import undoes nothing here: the lines that went in stay, and only the exit code,
  // the one also used for findings of a verification, tells a script about the others.
  if (!complet) TerminerEnEchec(CodeSortieBaseAvecConstats);
}

void TApplicationServeurZYV::VerifierBaseServie(bool ACorriger) {
  const bool corriger = ACorriger;
  TNetBase* netBase = NetBaseDeRang(RangBaseCourante());
  TVerificateurBase* arbre = netBase ? netBase->Verifiable() : nullptr;
  // Covers both a rank without a base and a base that offers no verification tree.
  if (!arbre) throw Exception("Aucune base à vérifier");
  arbre->SetVerificationActive(true);
  // The operator's call: the run never gives way to waiting input, with or without correction.
  arbre->ActiverOptionsVerification(TypeOptionsVerification{OV_InvocationManuelle});
  // The manual-call option is given twice, to the tree above and to this run; correction is added
  // for --corriger-base only.
  TypeOptionsVerification options{OV_AvecMessage, OV_InvocationManuelle};
  if (corriger) options = options + TypeOptionsVerification{OV_AvecCorrection};
  UniqueObjet<TOptionsVerification> objet(Creer<TOptionsVerification>(options, false));
  const IPtr<IErreur> rapport = arbre->Verifier(objet.get());
  arbre->DesactiverOptionsVerification(TypeOptionsVerification{OV_InvocationManuelle});
  const std::string titre = corriger ? "Correction de la base " : "Vérification de la base ";
  int lignes = 0;
  if (rapport) {
    for (const IPtr<IResultat>& table : rapport->Fils()) {
      const std::string texte = table->GetMessage();
      // Cuts a table's message at its line breaks. With "a\r\nb", size 4: the break is found at 1,
      // "a" is written and the start moves to 3; no break follows, so the end is 4 and "b" is
      // written; the start becomes 6, past the size, and the loop stops.
      for (size_t debut = 0; debut <= texte.size();) {
        size_t fin = texte.find("\r\n", debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string ligne = texte.substr(debut, fin - debut);
        std::cout << ligne << "\n";
        Tracer(1, ligne);
        ++lignes;
        debut = fin + 2;
      }
    }
  }
  const std::string bilan =
      titre + FBase->NomFichier() + " : " +
      (lignes == 0 ? std::string("aucune anomalie") : std::to_string(lignes) + " ligne(s) au rapport");
  std::cout << bilan << std::endl;
  Tracer(1, bilan);
  // Any line in the report gives this code, after a correction too, so a caller that needs a clean
  // result runs the verification again.
  if (lignes != 0) TerminerEnEchec(CodeSortieBaseAvecConstats);
}

// --changer-annee and its two dates, or one of the change's own switches (after it) with its value; false
// for another switch. ARefus the reason of a switch refused.
bool TApplicationServeurZYV::LireOptionChangementAnnee(const std::vector<std::string>& AArgs, size_t& AI,
                                                       std::string& ARefus) {
  const std::string& a = AArgs[AI];
  const auto valeur = [&](std::string& ACible) {
    if (AI + 1 >= AArgs.size() || AArgs[AI + 1].empty()) return false;
    ACible = AArgs[++AI];
    return true;
  };
  if (a == "--changer-annee") {
    if (!valeur(FPremiereDateAnnee) || !valeur(FDerniereDateAnnee))
      ARefus = "L'option --changer-annee attend la première et la dernière date de la nouvelle année";
    // Set during the reading, because the change's own switches test it: unlike most options,
    // those must come after --changer-annee.
    FChangerAnnee = true;
    return true;
  }
  bool avecValeur = false;
  // The extension knows its own switches and says through avecValeur whether one takes a value.
  // Without the extension they are unknown here and go on to the next reader.
  if (!ChangementAnnee() || !ChangementAnnee()->OptionConnue(a, avecValeur)) return false;
  // The comma sets the reason and returns true: the switch is recognised but refused, so no other
  // reader sees it.
  if (!FChangerAnnee) return ARefus = "L'option " + a + " ne va qu'après --changer-annee", true;
  // Switches and values share one flat list in the order typed: a switch with a value takes two
  // places, one without takes a single place. Changer receives the list in that form.
  FOptionsChangementAnnee.push_back(a);
  std::string v;
  if (avecValeur && !valeur(v)) return ARefus = "L'option " + a + " attend une valeur", true;
  if (avecValeur) FOptionsChangementAnnee.push_back(v);
  return true;
}

// The change of school year of the command line on the opened base; its lines and its refusal go to the
// journal and the standard output.
void TApplicationServeurZYV::ChangerAnneeScolaire() {
  IPtr<IChangementAnneeServeurProgramme> changement = ChangementAnnee();
  if (!changement) throw Exception("Le changement d'année scolaire n'est pas disponible");
  std::vector<std::string> lignes;
  std::string message;
  const bool fait =
      changement->Changer(FPremiereDateAnnee, FDerniereDateAnnee, FOptionsChangementAnnee, lignes, message);
  // Written before the outcome is tested, so a refused change also shows how far it went.
  for (const std::string& ligne : lignes) {
    std::cout << ligne << "\n";
    Tracer(1, ligne);
  }
  if (!fait) {
    std::cout << message << std::endl;
    Tracer(1, message);
    // A refusal is not an exception: the stop follows its normal course, with a failing exit code.
    TerminerEnEchec(CodeSortieChangementAnneeRefuse);
    return;
  }
  const std::string bilan = "Changement d'année scolaire de " + FBase->NomFichier() + " : du " + FPremiereDateAnnee +
                            " au " + FDerniereDateAnnee;
  std::cout << bilan << std::endl;
  Tracer(1, bilan);
}

// --format <file> or --fichier <file> of the import, made absolute; false for another switch.
bool TApplicationServeurZYV::LireOptionFichierImport(const std::string& AOption,
                                                     const std::function<bool(std::string&)>& AValeur,
                                                     std::string& AErreur) {
  // A link in the chain of readers: whatever is not one of its two switches goes to the next,
  // whose answer is returned as is.
  if (AOption != "--format" && AOption != "--fichier") return LireOptionTransfert(AOption, AValeur, AErreur);
  std::string& fichier = AOption == "--format" ? FFormatImport : FFichierImport;
  if (!AValeur(fichier))
    AErreur = "L'option " + AOption + " attend un fichier";
  else
    fichier = TPath::GetFullPath(fichier);
  return true;
}

// The command of the command line that runs on the opened base instead of serving it (a command of the
// registry, the change of school year, the archive or the restore); false when there is none.
bool TApplicationServeurZYV::ExecuterCommandeSansServir() {
  // The order of the tests is the order of priority: one branch runs, and other commands on the
  // same line are passed over in silence. True makes LancerApplication stop before the network.
  // The last branch leaves the answer to the STS-Web import, so false means that the server is to
  // serve.
  if (TransfererEtablissementSiDemande()) return true;
  if (FCommande && FCommande->Commande == TypeCommandeOperateur::Importer)
    ImporterDansBaseServie();
  else if (FCommande)
    VerifierBaseServie(FCommande->Commande == TypeCommandeOperateur::CorrigerBase);
  else if (FChangerAnnee)
    ChangerAnneeScolaire();
  else if (!FArchiveACreer.empty() || !FArchiveARestaurer.empty())
    ArchiverOuRestaurer();
  else if (!FGenreExportCLOEE.empty())
    ExporterCLOEE();
  else if (!FGenreExport.empty())
    ExporterVersCible();
  else if (!FFichierExportSTSWeb.empty())
    ExporterSTSWeb();
  else if (!FFichierFusion.empty() || !FFichierConversion.empty() || !FFichierBaseVierge.empty())
    FusionnerOuConvertir();
  else if (FReponsesAssistance)
    EnvoyerAssistance();
  else if (FAssistantSTSWeb)
    ExecuterAssistantSTSWeb();
  else
    return ImporterSTSWEBSiDemande();
  return true;
}

// --archiver-base <zip> or --restaurer-archive <zip> <base.zyv> and their values; false for another switch.
bool TApplicationServeurZYV::LireOptionArchivage(const std::string& AOption,
                                                 const std::function<bool(std::string&)>& AValeur,
                                                 std::string& AErreur) {
  if (AOption == "--archiver-base") {
    if (!AValeur(FArchiveACreer)) AErreur = "L'option --archiver-base attend le nom de l'archive";
    return true;
  }
  if (AOption == "--restaurer-archive") {
    // Two values are read in a row, each moving the index on; when the first is missing the second
    // is not looked for.
    if (!AValeur(FArchiveARestaurer) || !AValeur(FBaseRestauree))
      AErreur = "L'option --restaurer-archive attend le nom de l'archive puis celui de la base";
    return true;
  }
  if (AOption == "--fusionner-base") {
    if (!AValeur(FFichierFusion))
      AErreur = "L'option --fusionner-base attend le fichier de la base à fusionner";
    else
      FFichierFusion = TPath::GetFullPath(FFichierFusion);
    return true;
  }
  if (AOption == "--convertir-base" || AOption == "--creer-base-vierge") {
    // The reference picks the field, so both switches share the reading and the message.
    // ErreurOptionsImport later refuses the two together.
    std::string& fichier = AOption == "--convertir-base" ? FFichierConversion : FFichierBaseVierge;
    if (!AValeur(fichier))
      AErreur = "L'option " + AOption + " attend le fichier de la base";
    else
      fichier = TPath::GetFullPath(fichier);
    return true;
  }
  if (AOption == "--grille") {
    if (!AValeur(FGrille)) AErreur = "L'option --grille attend une grille (jour1=2,duree=55,sequences=10,...)";
    // Noted apart from the text, since ErreurOptionsImport asks whether the switch was given. A
    // missing value has already filled the error, which stops the launch.
    FGrilleDonnee = true;
    return true;
  }
  // Not one of this reader's switches: the export reader is asked next.
  return LireOptionExportCLOEE(AOption, AValeur, AErreur);
}

void TApplicationServeurZYV::ArchiverOuRestaurer() {
  // Returns nothing, so that "return echec(...)" reports the reason, sets the exit code and leaves
  // the method in one statement.
  const auto echec = [this](const std::string& ARaison) {
    std::cerr << ARaison << std::endl;
    Tracer(1, ARaison);
    TerminerEnEchec(CodeSortieArchivageImpossible);
  };
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IArchivageBaseProgramme::IID);
  if (!extension) return echec("Aucun archivage de base dans ce programme");
  const IPtr<IArchivageBaseProgramme> archivage = As<IArchivageBaseProgramme>(extension.get());
  // With both options on the line the archive is made first, and a failed archive returns before
  // the restore begins.
  if (!FArchiveACreer.empty()) {
    TNetBase* netBase = NetBaseDeRang(RangBaseCourante());
    if (!netBase) return echec("Aucune base à archiver");
    if (!archivage->ArchiverBase(*netBase, FArchiveACreer))
      return echec("L'archivage de la base dans " + FArchiveACreer + " a échoué");
    const std::string bilan = "Base archivée : " + FArchiveACreer;
    std::cout << bilan << std::endl;
    Tracer(1, bilan);
  }
  if (!FArchiveARestaurer.empty()) {
    // The archive reports failure by false, the restore by an exception. Both end in the same exit
    // code, and the exception does not reach the launch.
    try {
      const std::string bilan = "Base restaurée : " + archivage->RestaurerArchive(FArchiveARestaurer, FBaseRestauree);
      std::cout << bilan << std::endl;
      Tracer(1, bilan);
    } catch (const std::exception& e) {
      return echec(e.what());
    }
  }
}

// The name under which running servers are counted: application, version number and distribution
// country, so servers of another version or country are counted apart. The fixed name serves while
// no application information is registered.
std::string TApplicationServeurZYV::NomInstance() {
  std::string nom = "ServeurZYV";
  if (IPtr<IInformationApplication> information = GetInformationApplication()) nom = information->GetNomApplication();
  return nom + " " + std::to_string(VersionApplicationCourante().NoVersion) + " " + CodePaysDistribution();
}

void TApplicationServeurZYV::OuvrirJournal() {
  FJournal.reset(Creer<TJournalProgramme>(FDossierDonnees + NomFichierJournalServeur));
  // Set before the first line so that the opening lines carry their time as well.
  FJournal->SetAvecDateEtHeure(true);
  FJournal->TracerChaine("----");
  std::string ligne;
  for (const std::string& a : LigneDeCommande()) ligne += (ligne.empty() ? "" : " ") + a;
  FJournal->TracerChaine("Ligne de commande : " + ligne);
  // The lines traced before the file existed take their place after the command line, in their
  // first order. The list is then emptied, as nothing reads it again.
  for (const std::string& l : FLignesEnAttente) FJournal->TracerChaine(l);
  FLignesEnAttente.clear();
  // The listener comes after the copied lines: they were echoed when first traced, and would
  // otherwise appear twice on standard error.
  FJournal->SetOnTraceChangeEvent(EcrireSurErreurStandard);
  // The journal takes over before the waiting tracer is freed, so the application never holds a
  // pointer to a destroyed one.
  SetTraceur(FJournal.get(), FTraceBoucle ? 2 : 1);
  FTraceAttente.reset();
}

// Undoes the launch when the last initialisation ends, and the base class finishes in every case.
// Each part is tested by its own field or flag, so a launch that stopped half-way is undone only
// as far as it went.
void TApplicationServeurZYV::Finalize() {
  if (CompteurInitialisations() == 1) {
    // The windows go first: none is left over a stopped network or a closed base.
    if (FFichesCreees) {
      // Cleared before the call, so a finalisation reached again from inside it would not free the
      // windows twice.
      FFichesCreees = false;
      if (GFenetres.LibererFichesApplication) GFenetres.LibererFichesApplication();
      Tracer(1, "Fenêtre principale libérée");
    }
    // The network stops first, then the base is saved: no request reaches it after its save.
    if (FReseau) {
      FReseau->Arreter();
      FReseau = nullptr;
      Tracer(1, "Écoute TCP arrêtée");
    }
    Tracer(1, "Enregistrement avant l'arrêt");
    // A base whose opening failed has no file name: there is nothing to save.
    if (FBase && !FBase->NomFichier().empty()) {
      // Copied before the closing, because both messages after it need the name and the base may
      // no longer give it.
      const std::string nom = FBase->NomFichier();
      // A failed save must not stop the rest: the extensions below are still withdrawn and the
      // base class still finishes, with the failure kept in the exit code.
      try {
        FBase->Fermer();
        Tracer(1, "Base enregistrée et fermée : " + nom);
      } catch (const std::exception& e) {
        // The journal of the base keeps what the save could not write; the stop says it failed.
        Tracer(1, "Enregistrement de la base impossible : " + nom + " : " + e.what());
        TerminerEnEchec(CodeSortieArretEchoue);
      }
    }
    // The base is let go before the server objects are withdrawn, the reverse of the order in
    // which they were obtained.
    FBase = nullptr;
    if (FObjetsServeur) {
      FObjetsServeur->Retirer();
      FObjetsServeur = nullptr;
    }
    if (FParametresApplicatifEnregistres) {
      TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
      FParametresApplicatifEnregistres = false;
    }
    if (FInformationEnregistree) {
      TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
      FInformationEnregistree = false;
    }
  }
  TApplicationServeurGraphiqueZYV::Finalize();
}

// Runs the whole process and gives its exit code. The two commands at the top need neither the
// platform object nor the application, so they return before either is made.
int ProgrammeServeur(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
  // Recognised only as the first argument and with a folder after it; in any other position it
  // goes through the ordinary reading of options. The pattern is passed empty when it is not
  // given.
  if (arguments.size() > 2 && arguments[1] == "--rechercher-bases")  // alone: no data folder, no base
    return RechercherBasesEnLigneDeCommande(arguments[2], arguments.size() > 3 ? arguments[3] : "", std::cout,
                                            std::cerr)
               ? CodeSortieNormal
               : CodeSortieRechercheImpossible;
  if (arguments.size() > 2 && arguments[1] == "--visionner-stsweb") return VisionnerSTSWebEnLigneDeCommande(arguments);
  int code = CodeSortieNormal;
  try {
    TServiceNTNorvane::DefinirLigneDeCommandeProcessus(arguments);
    // A platform object made beforehand is kept, since creating a second one would throw.
    if (!PlateformeApplication()) TPlateformeApplication::Creer(arguments);
    auto* application = Creer<TApplicationServeurZYV>(arguments);
    application->EnregistrerInstance();
    code = application->Execute();
    // The application goes before the platform object, which its windows and its stop may still
    // use.
    TInstanceApplicationNorvane::Liberer();
    TPlateformeApplication::Detruire();
  } catch (...) {
    // Takes in what the launch and the loop let through, of any type, and prints its class and
    // message as the loop's own handler would.
    std::fprintf(stderr, "%s\n", TPlateformeApplication::TexteException(std::current_exception()).c_str());
    code = CodeSortieArretEchoue;
  }
  // Outside the try, so it runs after a failure as well as after a normal end.
  TClasseFinalisable::FinaliserClasses();
  return code;
}

}  // namespace nv
