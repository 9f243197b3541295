// The server program: the server's application class and its entry point.
//
// `TApplicationServeurZYV` is the application both server programs run, headless (nv_serveur) and
// windowed (nv_serveur_fenetre); it stands at the end of the chain of application classes
// (application_serveur_graphique.h), whose launch runs once the data folder is open and its journal
// started, over that folder (the parameters file "ZYV2010.xcfg", the letter folders). It reads the
// command line (`--help` lists the switches), registers the application information at `Initialize`,
// opens its data folder at `LancerApplication` (created on the first run, found again afterwards), runs
// the main loop until a stop (Ctrl-C, SIGTERM, the service manager) and at `Finalize` records the stop,
// then unregisters what it registered. It also installs and removes its own systemd service.
//
// At launch the server takes one of the two instance slots of the machine (instances_poste.h; the
// run folder is the one of NV_DOSSIER_INSTANCES when set): a third server is refused.
//
// The program's journal is a dated text file "serveur.journal" in the data folder, in UTF-8 (lines
// ended by CR LF), also echoed on standard error (the service manager's journal in daemon mode).
//
// The network side (`IReseauServeurProgramme`) is given by the layers above: the program's main()
// registers it in the extension registry before running; the application starts it once the data
// folder is open (port --port-tcp, a number or a service name, 0 by default: a free port, traced; the
// UDP presence port --port-udp, none by default: clients then find the server by its address only) and
// stops it before the stop is recorded. `--connexion-sans-mot-de-passe`, or the option
// `autoriser_mdpSPR_vide`, lets built-in accounts (supervisor, guest) with an empty password log in
// remotely (both off by default; journalled when on).
//
// The base side (`IBaseServeurProgramme`) is given by the layers above the same way: once the data
// folder is open, the application opens the school's base of that folder, creating it on the first run,
// before the network starts; at the stop, once the network is stopped, the base is saved and closed. A
// save that fails is journalled and the program ends with CodeSortieArretEchoue; a change the base
// cannot write while the server runs (a full disk) stops the server, is journalled by the network side
// and ends the program with CodeSortieEcritureImpossible. Neither is reported as a success: the
// service's unit restarts the program on failure.
//
// The operator's commands without a window (commandes_operateur.h) run once the base is opened, instead of
// serving it: --verifier-base and --corriger-base run the verifiers; --importer imports a text file
// through the import side (`IImportServeurProgramme`, given the same way; --format and --fichier must
// come with it), prints the report, and the stop saves the base. A server that holds the base already
// keeps its file locked: the command's opening of the base fails, and nothing is changed.
//
// The STS-Web export without a window (`IExportSTSWebServeurProgramme`, given the same way):
// `--exporter-stsweb <file>` exports the main establishment once the base is opened, its messages printed
// and journalled, the program then stopping without serving the base; a failure ends the program with
// CodeSortieExportImpossible.
//
// The text exports of the courses and pupils without a window (`IExportCLOEEServeurProgramme`, given the
// same way): `--exporter-cloee cours|semaines|eleves <file>`, with `--semaines 1..5,8` for the week export
// (every week without it), write the file once the base is opened, the program then stopping without
// serving the base; a failure (weeks that do not read, a file that cannot be written) is journalled and
// ends the program with CodeSortieExportImpossible, never as a success.
//
// The exports to the outside programs (`IExportServeurProgramme`, given the same way): `--exporter
// gep|prosec|dbase|ent|heberge|charlemagne --vers <target>` writes the GEP or PROSEC transfer files into the
// folder given, the sealed whole-base export there, the upload to the service's address (a web address taken
// as it stands), or the Charlemagne text file, for the whole year, once the base is opened, the program then stopping
// without serving the base; a failure likewise ends it with CodeSortieExportImpossible.
//
// The STS-Web viewer and export assistant without a window (`ISTSWebServeurProgramme`, given the same
// way): `--visionner-stsweb <file> [--associer <file>]`, alone on the line, writes the viewer's pages
// and prints their paths, without data folder or base (CodeSortieVisionneurSTSWebImpossible on failure);
// `--assistant-stsweb --fichier <file>` or `--assistant-stsweb --envoyer [--attente <seconds>]` runs the
// assistant's checks in order once the base is opened, prints a failing page's findings and stops,
// else writes the file or sends it to the synchronisation service (polling for at most the wait
// given, 600 s by default); a failure ends the program with CodeSortieAssistantSTSWebImpossible.
//
// The objects the users subsystem registers while the server runs (`IObjetsServeurProgramme`) are given
// the same way: once the application parameters' store is registered they register theirs over it (the
// connection-parameters storage, the commit mode); they open the users file, and log the supervisor in
// on it, before the base is opened (the base logs the supervisor in on its own rank once read); once the
// start-up is over they are told so; at the stop, once the network is stopped, they are removed. The
// supervisor's first password (--mot-de-passe-superviseur) empty or longer than its stored form holds
// stops the start before any file is made: it is never cut.
//
// The merge of a base file without a window (`IFusionServeurProgramme`, given the same way):
// `--fusionner-base <file>` merges the file into the opened base on a copy of its file, the copy replacing
// it once written, the program then stopping without serving the base; the switches of the options
// window's answers (the merge's own, given with it) answer what the run asks; a failure, or a question
// without its answer, leaves the base and its
// file as they were and ends the program with CodeSortieFusionImpossible. A server that holds the base
// keeps it locked: the command's opening fails, and nothing is changed. `--convertir-base <old> --grille
// <grid>` converts the old base file to that grid the same way, the converted base replacing the
// folder's (CodeSortieConversionImpossible on failure); `--creer-base-vierge <file> --grille <grid>`
// creates a blank base of that grid in the file (CodeSortieCreationBaseImpossible on failure, an
// existing file refused). Either without --grille leaves the grid's question unanswered: the command
// line is refused, nothing written.
//
// The STS-Web import without a window (`IImportSTSWEBServeurProgramme`, given the same way):
// `--importer-stsweb <file> --traitement <kind>` runs the import of the file into the opened base, its
// questions answered as its windows open, prints its messages, and the stop saves the base; a failure
// ends the program with CodeSortieImportSTSWEBImpossible, the base as the failed run left it.
//
// The change of school year without a window (`IChangementAnneeServeurProgramme`) is given by the layers
// above the same way: `--changer-annee <first date> <last date>`, followed by its own switches, runs it
// once the base is opened, the program then stopping without serving the base (saved at the stop); a
// refusal (a date that is not one, a last date before the first) is journalled, changes nothing and ends
// the program with CodeSortieChangementAnneeRefuse.
//
// Files at start-up (fichiers_demarrage_serveur.h): a users file missing beside an existing base, or a
// base missing beside an existing users file, stops the start with the reason journalled, unless
// --creer-fichier-manquant says to create it; a first start, with neither, creates both. The users
// file's opening, which rewrites it at once, leaves its former bytes beside it when it changed them.
//
// The windows (`TFenetresServeurProgramme`) are given by the windowed program before it runs, as the
// sides above: once the start-up is over (the base open, the network listening) the application makes
// them (`CreerFichesApplication`: the main window), and frees them at the stop before the network
// stops. The operator's Quit stops the application as a signal does: the base is saved and closed.
// Headless there are none, and the program runs the same steps without them.
//
// `ProgrammeServeur` is the whole of main(): it creates the platform application and the application
// object, runs `Execute`, frees both, runs the finalisation sweep and answers the exit status.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application_serveur_graphique.h"
#include "app/commandes_operateur.h"
#include "core/traceur.h"

namespace nv {

class TNetBase;
struct TypeReponsesFicheAssistance;

inline constexpr const char* NomFichierJournalServeur = "serveur.journal";

inline constexpr int32_t NombreMaxInstancesServeur = 2;

// Exit status of a command line that could not be understood.
inline constexpr int CodeSortieUsage = 64;
// Exit status of a run that a change the base could not write ended.
inline constexpr int CodeSortieEcritureImpossible = 74;
// --verifier-base or --corriger-base found something in the base, or --importer left a line not imported
// correctly (the report is on the standard output).
inline constexpr int CodeSortieBaseAvecConstats = 65;
// --changer-annee was refused or failed (the reason is journalled).
inline constexpr int CodeSortieChangementAnneeRefuse = 66;
// --archiver-base or --restaurer-archive could not make what it was asked (the reason is on the error
// output and in the journal).
inline constexpr int CodeSortieArchivageImpossible = 73;
// --exporter-cloee could not write its file, or the export failed (the reason is on the error output and
// in the journal).
inline constexpr int CodeSortieExportImpossible = 75;
// --fusionner-base could not merge the file into the base (the reason is on the error output and in the
// journal); the base and its file are as they were.
inline constexpr int CodeSortieFusionImpossible = 76;
// --convertir-base could not convert the old base (a grid refused, a file that does not read, a failed
// run; the reason is on the error output and in the journal); the base and its file are as they were.
inline constexpr int CodeSortieConversionImpossible = 77;
// --creer-base-vierge could not create the base (a grid refused, a file already there); no file written.
inline constexpr int CodeSortieCreationBaseImpossible = 78;
// --rechercher-bases was given a folder that cannot be read.
inline constexpr int CodeSortieRechercheImpossible = 79;
// --envoyer-assistance sent nothing (parameters incomplete or refused, the form's answers refused, a
// failed archive or send; the reason is on the error output and in the journal).
inline constexpr int CodeSortieAssistanceNonEnvoyee = 80;
// --importer-stsweb failed (a file that does not read or is refused, a failed transfer; the reason is on
// the error output and in the journal).
inline constexpr int CodeSortieImportSTSWEBImpossible = 81;

// --importer-gep could not read the folder or run the import (the reason is on the error output and in
// the journal); a run whose rows were not all imported ends with CodeSortieBaseAvecConstats.
inline constexpr int CodeSortieImportGEPImpossible = 82;

// --transferer-etablissement moved nothing (no such establishment, a base of one establishment) or not
// all (a class or a pupil kept its establishment, which stays; the refusals are on the error output and
// in the journal).
inline constexpr int CodeSortieTransfertIncomplet = 83;

// --visionner-stsweb could not write the pages (a file that does not read, a failed transform).
inline constexpr int CodeSortieVisionneurSTSWebImpossible = 84;
// --assistant-stsweb stopped on a failing check, or could not write or send the file.
inline constexpr int CodeSortieAssistantSTSWebImpossible = 85;
// --importer-sconet refused a file or an archive, or the import failed (the reason is on the error
// output and in the journal).
inline constexpr int CodeSortieImportSconetImpossible = 89;

// The hidden files a merge or a conversion writes beside the served base's file, ".<name><suffix>":
// each written whole before it is used, and deleted by the next start of the server on that base.
inline constexpr const char* SuffixesCopiesCachees[] = {".fusion~", ".conversion~", ".source~"};
inline std::string NomCopieCachee(const std::string& AFichierServi, const char* ASuffixe) {
  const size_t nom = AFichierServi.rfind('/') + 1;  // 0 without a folder
  return AFichierServi.substr(0, nom) + "." + AFichierServi.substr(nom) + ASuffixe;
}

inline constexpr const char* MsgMotDePasseSuperviseurVide = "Le mot de passe du superviseur ne peut être vide";

// The network side of the server program.
struct IReseauServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{02639386-4463-4E39-8643-2AAF9C49E0EF}");
  // Listens on the TCP port, and on the UDP port when one is given; raises when it cannot. Answers the
  // TCP port listened on.
  virtual uint16_t Demarrer(const std::string& APortTcp, const std::string& APortUdp,
                            bool AConnexionSansMotDePasse) = 0;
  // The UDP port listened on (0: none).
  virtual uint16_t PortUdp() = 0;
  // The data folder (with its trailing delimiter) of the files the network side keeps: the security
  // settings "serveur.txt" and the connection log. Given before Demarrer; without it none is kept.
  virtual void DefinirDossierDonnees(const std::string&) {}
  virtual void Arreter() = 0;
  // The base its clients work on from now on: told once a base is published, and with nil before the
  // published base is withdrawn (so before it is closed, replaced or freed).
  virtual void ServirNetBase(TNetBase*) {}
  // Disconnects every client, as when the served base closes (`MDA_ArretFonctionServeur`): the base
  // is about to be replaced by another file's, and their copies are of the former one.
  virtual void DeconnecterClients() {}
};

// The school's base of the server program.
struct IBaseServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{6E0B7A52-93C4-4F1E-9D2B-5A8C31F4E7D6}");
  // Opens the base of the data folder (with its trailing delimiter), creating it when the folder holds
  // none; raises with the reason when it cannot. Answers whether it was created.
  virtual bool Ouvrir(const std::string& ADossierDonnees) = 0;
  // The base's file; empty when none is open.
  virtual std::string NomFichier() = 0;
  // Saves the open base and closes it; nothing when none is open.
  virtual void Fermer() = 0;
};

// The archive of the served base into a zip file and the restore of an archive, for the program's
// headless forms --archiver-base and --restaurer-archive: registered by the exchanges' library
// (exchange/gep/utilitaire_zip.h).
struct IArchivageBaseProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{7A08EFD8-EE0E-4608-870D-5A0FAC72AE28}");
  // Archives the base (".zip" added to a name without it); false when it failed (its alert went to
  // the journal), no archive being left then.
  virtual bool ArchiverBase(TNetBase& ABase, const std::string& AArchive) = 0;
  // Restores the archive to the base file ABaseCible; answers the base's full name, raises with the
  // reason when the archive is refused or cannot be extracted (nothing of it left then).
  virtual std::string RestaurerArchive(const std::string& AArchive, const std::string& ABaseCible) = 0;
};

// The three text exports of the courses and pupils, for the program's headless form --exporter-cloee:
// registered by the product's imports (exchange/import_produit/export_cloee.h).
struct IExportCLOEEServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{814FE147-A690-4305-BA0D-94A019D57FF6}");
  // Writes the export AGenre ("cours", "semaines" or "eleves") of the base at the current rank into
  // AFichier; the week export on the weeks ASemaines ("1..5,8"). False with the reason in AMessage (an
  // unknown export, weeks that do not read, a file that cannot be written, a failed export); ALignes
  // the lines of data written.
  virtual bool Exporter(const std::string& AGenre, const std::string& AFichier, const std::string& ASemaines,
                        int32_t& ALignes, std::string& AMessage) = 0;
};

// The exports to the outside programs, for the program's headless form --exporter <kind> --vers <target>:
// registered by the transfer files' library (exchange/transfert/export_serveur_programme.h).
struct IExportServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{5E0B7C1A-3D24-4F69-9C0E-8A41B6D27F35}");
  // Writes the export AGenre ("gep", "prosec", "dbase", "ent", "heberge", "charlemagne") of the base at the current
  // rank to ACible (a folder, or the text file); false with the reason in AMessage; ABilan what was written.
  virtual bool Exporter(const std::string& AGenre, const std::string& ACible, std::string& ABilan,
                        std::string& AMessage) = 0;
};

// The STS-Web export without the assistant, for the program's headless form --exporter-stsweb:
// registered by the national exchanges (exchange/national/export_sts_serveur_programme.h).
struct IExportSTSWebServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{3B6E2D71-9C4A-4F0E-8B57-1D2A6C9E4F83}");
  // Exports the main establishment of the base at the current rank to AFichier; the messages the export
  // shows, in order, in AMessages. False when the file was not written.
  virtual bool Exporter(const std::string& AFichier, std::vector<std::string>& AMessages) = 0;
};

// The STS-Web viewer and export assistant, for the program's headless forms --visionner-stsweb and
// --assistant-stsweb: registered by the STS-Web library (exchange/stsweb/stsweb_serveur_programme.h).
struct ISTSWebServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{8C245408-5458-4E57-8DD8-6130A970CC32}");
  // Writes the pages of AFichier (AAssocie: its import file, or empty); their paths in APages; false with
  // the reason in ARaison.
  virtual bool Visionner(const std::string& AFichier, const std::string& AAssocie, std::vector<std::string>& APages,
                         std::string& ARaison) = 0;
  // The assistant on the base at the current rank: its checks in order, then the file written to
  // AFichier or, when AFichier is empty, sent (polling for at most AAttenteSecondes); ALigne receives
  // each line to print. False when a check failed or the file was not written or sent.
  virtual bool Assistant(const std::string& AFichier, int32_t AAttenteSecondes,
                         const std::function<void(const std::string&)>& ALigne) = 0;
};

// The assistance mail with the served base, for the program's headless form --envoyer-assistance:
// registered by the merge's library (exchange/merge/courrier_assistance_zyv.h).
struct IAssistanceServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{6E2B8D14-9A3C-4F07-B5E1-C48D2F7A9B60}");
  // The whole exchange with the form registered (its answers); true when the mail was sent.
  virtual bool EnvoyerAssistance() = 0;
};

// The STS-Web import into the opened base without a window, for the program's headless form
// --importer-stsweb <file> --traitement <kind>: registered by the national exchanges' library
// (exchange/national/import_stsweb_serveur.h).
struct IImportSTSWEBServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{0B09E36E-1E63-49D1-91FD-15E1241B7D65}");
  // Whether the processing kind is one the run knows, by its name on the command line.
  virtual bool TraitementConnu(const std::string& ATraitement) = 0;
  // The help of the switches, one line each as --help shows them.
  virtual std::string AideOptions() = 0;
  // Runs the import of AFichier of that kind, its questions answered as the help says; each message and
  // line of the trace to ALigne. False with the reason in AMessage.
  virtual bool Importer(const std::string& AFichier, const std::string& ATraitement,
                        const std::function<void(const std::string&)>& ALigne, std::string& AMessage) = 0;
};

// The transfer of one establishment into the other without a window, for the program's headless form
// --transferer-etablissement --conserver <RNE>: registered by the merge's library
// (exchange/merge/transfert_etablissement_programme.h).
struct ITransfertEtablissementServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{9D4C2A7E-51B3-4E86-A0F9-3C7B18E2D645}");
  // Keeps the establishment of national code ARNE of the base at the current rank and transfers the other
  // into it; the refusals in ALignes; false with the reason in AMessage when nothing or not all was moved.
  virtual bool Transferer(const std::string& ARNE, std::vector<std::string>& ALignes, std::string& AMessage) = 0;
};

// The merge of a base file into the served base without a window, for the program's headless form
// --fusionner-base: registered by the merge's library (exchange/merge/fusion_serveur_programme.h).
struct IFusionServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{CAA1AF29-F0F7-4159-A178-0526B3E10668}");
  // Whether the switch is one of the answers of the merge's options window; AAvecValeur when a value
  // follows it.
  virtual bool OptionConnue(const std::string& AOption, bool& AAvecValeur) = 0;
  // The help of those switches, one line each as --help shows them.
  virtual std::string AideOptions() = 0;
  // Merges the file AFichier into the base ABase on a copy of its file, which then replaces that file
  // (the base is closed: the stop has nothing left to save), the options window answered by the switches
  // AReponses (each followed by its value when it takes one). False with the reason in AMessage (a
  // question of the window without its answer among them), the base and both files as they were.
  virtual bool FusionnerBase(TNetBase& ABase, const std::string& AFichier, const std::vector<std::string>& AReponses,
                             std::string& AMessage) = 0;
  // Converts the old base file AAncien to the grid AGrille (the grid form's answers as text, over the
  // old base's grid) into a new base that then replaces the file of ABase (closed, as above). False with
  // the reason in AMessage, the base and its file as they were and nothing else written.
  virtual bool ConvertirBase(TNetBase& ABase, const std::string& AAncien, const std::string& AGrille,
                             std::string& AMessage) = 0;
  // Creates the blank base file AFichier of the grid AGrille (over a new base's grid), refused when the
  // file exists. False with the reason in AMessage, no file written.
  virtual bool CreerBaseVierge(const std::string& AFichier, const std::string& AGrille, std::string& AMessage) = 0;
};

// The hold of the server's automatic tasks while a command works on its bases (a merge): registered by
// the server program's base side while its base is open. Holds nest; while one is held no task runs,
// whatever reloads their settings meanwhile; the last release gives them the state their settings ask.
struct IRetenueTachesAutoServeur : virtual IInterface {
  static constexpr TGUID IID = Guid("{EF4F723C-EDFC-44AC-9936-D0B2D8E4DA45}");
  virtual void Retenir() = 0;
  // Nothing when none is held.
  virtual void Relacher() = 0;
};

// The change of the base the server serves: registered by the server program's base side (headless,
// serveur/base_programme.h), or by a server's window while it exists.
struct IChangementBaseServeur : virtual IInterface {
  static constexpr TGUID IID = Guid("{009E2BFC-7BC4-4E6D-8D18-28AAE5081BE4}");
  // Loads the file AFichierACharger and saves it as AFichierEnregistrerSous (a file name alone or a full
  // name); true when the served base was changed.
  virtual bool ChangerBase(const std::string& AFichierACharger, const std::string& AFichierEnregistrerSous) = 0;
};

// The product's import of a text file into the served base, without a window: given by the layers above
// (the product's imports), registered by the program's main() as the other sides.
struct IImportServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{5B0E7C3A-2F64-4D1B-9A8E-71C4D2E9B6F3}");
  // Imports the text file AFichier into the base at the current rank through the import table whose
  // key is ATable, with the source settings and the correspondence that the saved format AFormat keeps
  // for that table; each line of the report, and each problem of a line, goes to ALigne. Raises with the
  // reason when the run cannot start (an unknown table, a format or a file that cannot be read),
  // nothing changed. Answers whether every line was imported correctly.
  virtual bool Importer(const std::string& ATable, const std::string& AFormat, const std::string& AFichier,
                        const std::function<void(const std::string&)>& ALigne) = 0;
};

// The import of a GEP folder into the served base, without a window: given by the GEP exchanges,
// registered by the program's main() as the other sides.
struct IImportGEPServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{9E2B4C71-5A3D-4F86-B0C9-2D7E41A86F35}");
  // Reads the GEP folder ADossier for the processing ATraitement (the GEP window's flags) into the base
  // at the current rank and imports it; each line of the report goes to ALigne. False with the reason in
  // AMessage when the processing has no headless form, the folder holds no GEP file or the reading was
  // abandoned; otherwise ATous tells whether every row was imported.
  virtual bool Importer(const std::string& ADossier, uint16_t ATraitement,
                        const std::function<void(const std::string&)>& ALigne, bool& ATous, std::string& AMessage) = 0;
};

// The SCONET import of BEE files (XML, or ZIP archives of one XML file each) into the served base,
// without a window: given by the national exchanges, registered by the program's main().
struct IImportSconetServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{6B1F3D52-8E47-4A09-9C6E-3F5A2B7D4E18}");
  // Imports the files into the base at the current rank; each line of the trace goes to ALigne. False
  // with the reason in AMessage when a file or an archive is refused or the import fails.
  virtual bool Importer(const std::vector<std::string>& AFichiers,
                        const std::function<void(const std::string&)>& ALigne, std::string& AMessage) = 0;
};

// The change of school year run from the command line.
struct IChangementAnneeServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{4C1E9B7A-2D63-4F08-A5B1-7E93C0D2F614}");
  // Whether the switch is one of the change's own; ATakesValue when a value follows it.
  virtual bool OptionConnue(const std::string& AOption, bool& AAvecValeur) = 0;
  // The help of its switches, one line each as --help shows them.
  virtual std::string AideOptions() = 0;
  // Runs the change on the open base with the two dates and the switches (each followed by its value
  // when it takes one); false with the reason in AMessage when refused or failed, the journal's lines
  // in ALignes.
  virtual bool Changer(const std::string& APremiereDate, const std::string& ADerniereDate,
                       const std::vector<std::string>& AOptions, std::vector<std::string>& ALignes,
                       std::string& AMessage) = 0;
};

struct IPersistanceParametresApplicatif;

// What the users subsystem registers in the extension registry while the server runs.
struct IObjetsServeurProgramme : virtual IInterface {
  static constexpr TGUID IID = Guid("{DA131676-03AB-4085-A4F4-6C532D9C81A8}");
  // Registers its objects over the application parameters' store (registered, read).
  virtual void Enregistrer(IPersistanceParametresApplicatif* APersistance) = 0;
  // The start-up is over: the server is ready.
  virtual void SignalerDemarrageTermine() = 0;
  // Removes what Enregistrer registered (the users base closed).
  virtual void Retirer() = 0;
  // Opens the users-profiles file, or creates it when missing; raises Exception
  // "Problème sur le fichier des profils utilisateurs" when it cannot, the file left as it was.
  virtual void OuvrirBaseUtilisateurs(const std::string& ANomFichier) = 0;
  // The supervisor's first password: set while the supervisor has none; raises once one is set.
  virtual void DefinirPremierMotDePasseSuperviseur(const std::string& AMotDePasse) = 0;
};

// The windows of the windowed server program. Both makers run on the main thread.
struct TFenetresServeurProgramme {
  // Makes the application's windows once the start-up is over: AReseau and ABase are the program's
  // network and base sides (nil when none is registered); ADemanderArret stops the application (the
  // operator's Quit). Raising stops the start.
  std::function<void(IReseauServeurProgramme* AReseau, IBaseServeurProgramme* ABase,
                     std::function<void()> ADemanderArret)>
      CreerFichesApplication;
  // Frees what CreerFichesApplication made; called at the stop, before the network stops.
  std::function<void()> LibererFichesApplication;
};
// Answers the former windows.
TFenetresServeurProgramme InstallerFenetresServeurProgramme(TFenetresServeurProgramme AFenetres);

class TApplicationServeurZYV : public TApplicationServeurGraphiqueZYV {
  NV_CLASSE(TApplicationServeurZYV, TApplicationServeurGraphiqueZYV)
 public:
  using TApplicationServeurGraphiqueZYV::TApplicationServeurGraphiqueZYV;
  ~TApplicationServeurZYV() override;

  // Service name "ServeurZYV160Service", title "ZYV Serveur 160", description "Service du Serveur ZYV".
  void InitialiserParametresServiceNT() override;
  // --help, --installer-service and --desinstaller-service are handled completely (non-zero); an
  // unknown switch too, with the status CodeSortieUsage. The other switches are kept for the run; those
  // of the operator's commands are read from their registry (a command without a window).
  int32_t TraiterLigneDeCommande() override;
  void Initialize() override;
  void LancerApplication() override;
  void Finalize() override;

  // The data folder (with its trailing delimiter) and whether this run created it.
  const std::string& DossierDonnees() const { return FDossierDonnees; }
  bool DossierCree() const { return FDossierCree; }
  // The text of --help.
  static std::string TexteAide();
  // The name of the server's instance slots: application name, version and distribution country.
  static std::string NomInstance();
  // The operator's command the command line asked (nil: none, the server runs).
  const TCommandeOperateur* CommandeDemandee() const { return FCommande; }
  // Whether the program runs that command without a window.
  static bool CommandeSansFenetre(TypeCommandeOperateur ACommande);

 private:
  // Until the journal opens, the trace of the life is kept and echoed on standard error.
  void InstallerTraceAttente();
  // Why the import's switches do not go together (--format and --fichier with --importer only, and
  // both with it; --semaines with --exporter-cloee only; --grille with --convertir-base or
  // --creer-base-vierge, and each of them with it); empty when they do.
  std::string ErreurOptionsImport() const;
  // Opens the journal of the data folder; the trace of the life goes there.
  void OuvrirJournal();
  // The windows the windowed program gave, made over the program's sides (nothing headless).
  void CreerFichesApplication();

  std::string FDossierDonnees;
  bool FDossierCree = false;
  bool FTraceBoucle = false;
  std::string FDossierUnites;
  std::string FUtilisateurService;
  UniqueObjet<TCustomTraceur> FJournal;
  // The life traced before the journal opens, written to it when it does.
  UniqueObjet<TCustomTraceur> FTraceAttente;
  std::vector<std::string> FLignesEnAttente;
  bool FInformationEnregistree = false;
  // The application parameters' store (".xcfg" in the data folder), registered while the server runs.
  bool FParametresApplicatifEnregistres = false;
  std::string FPortTcp = "0";
  std::string FPortUdp;
  bool FConnexionSansMotDePasse = false;
  bool FMotDePasseSuperviseur = false;
  bool FCreerFichierManquant = false;
  // The operator's command of the command line (its switch in the registry of commandes_operateur.h),
  // run once the base is opened, the program then stopping without serving it; nil: the server runs.
  const TCommandeOperateur* FCommande = nullptr;
  // --changer-annee: its two dates and its switches; run once the base is opened, instead of serving it.
  bool FChangerAnnee = false;
  std::string FPremiereDateAnnee, FDerniereDateAnnee;
  std::vector<std::string> FOptionsChangementAnnee;
  void ChangerAnneeScolaire();
  bool LireOptionChangementAnnee(const std::vector<std::string>& AArgs, size_t& AI, std::string& ARefus);
  // --verifier-base, --corriger-base.
  void VerifierBaseServie(bool ACorriger);
  // --importer <table> --format <file> --fichier <file>: through the program's import side.
  void ImporterDansBaseServie();
  std::string FTableImport;
  std::string FFormatImport;
  std::string FFichierImport;
  // --archiver-base <zip>, --restaurer-archive <zip> <base.zyv>: run once the base is opened, the
  // program then stopping.
  std::string FArchiveACreer;
  std::string FArchiveARestaurer;
  std::string FBaseRestauree;
  void ArchiverOuRestaurer();
  // --exporter-cloee cours|semaines|eleves <file> [--semaines 1..5,8]: run once the base is opened, the
  // program then stopping.
  std::string FGenreExportCLOEE;
  std::string FFichierExportCLOEE;
  std::string FSemainesExportCLOEE;
  void ExporterCLOEE();
  // --exporter gep|prosec|charlemagne --vers <target>: run once the base is opened, the program then
  // stopping.
  std::string FGenreExport;
  std::string FCibleExport;
  void ExporterVersCible();
  // --exporter-stsweb <file>: run once the base is opened, the program then stopping.
  std::string FFichierExportSTSWeb;
  void ExporterSTSWeb();
  // --assistant-stsweb --fichier <file> | --envoyer [--attente <s>]: run once the base is opened, the
  // program then stopping (programme_serveur_stsweb_assistant.cpp).
  bool FAssistantSTSWeb = false;
  bool FEnvoyerSTSWeb = false;
  std::string FFichierAssistantSTSWeb;
  std::string FAttenteSTSWeb;
  bool LireOptionAssistantSTSWeb(const std::string& AOption, const std::function<bool(std::string&)>& AValeur,
                                 std::string& AErreur);
  void ExecuterAssistantSTSWeb();
  static std::string AideAssistantSTSWeb();
  // --fusionner-base <file> and the answers of its options window, --convertir-base <old> or
  // --creer-base-vierge <file> (with --grille <grid>): run once the base is opened, the program then
  // stopping.
  std::string FFichierFusion;
  std::vector<std::string> FReponsesFusion;
  std::string FFichierConversion;
  std::string FFichierBaseVierge;
  std::string FGrille;
  bool FGrilleDonnee = false;
  // --envoyer-assistance and the answers of its form: run once the base is opened, the program then
  // stopping.
  std::shared_ptr<TypeReponsesFicheAssistance> FReponsesAssistance;
  // --transferer-etablissement and the national code of --conserver (app/programme_serveur_transfert.cpp).
  bool FTransfererEtablissement = false;
  std::string FRNEConserve;
  void EnvoyerAssistance();
  // One of the answers' switches with its value; false for another switch. ARefus the reason of a
  // switch refused.
  bool LireReponseFusion(const std::vector<std::string>& AArgs, size_t& AI, std::string& ARefus);
  // --importer-stsweb <file> --traitement <kind> (programme_serveur_stsweb.cpp), run once the base is
  // opened, the program then stopping.
  std::string FFichierSTSWEB;
  std::string FTraitementSTSWEB;
  // The switches of the sides given by the layers above (the change of school year, the merge's answers,
  // the STS-Web import), each with its values; false for another switch.
  bool LireOptionsDesCotes(const std::vector<std::string>& AArgs, size_t& AI, std::string& ARefus);
  static std::string AideImportSTSWEB();
  // The STS-Web import of the command line when one was asked; false when none.
  bool ImporterSTSWEBSiDemande();
  void FusionnerOuConvertir();
  // --importer-gep <folder> --traitement <n>: the GEP import, run once the base is opened, the program
  // then stopping (programme_serveur_import_gep.cpp).
  std::string FDossierImportGEP;
  std::string FTraitementGEP;
  // The merge's answers (LireReponseFusion) or the GEP import's two switches with their values; false
  // for another switch. ARefus the reason of a switch refused.
  bool LireOptionAnnexe(const std::vector<std::string>& AArgs, size_t& AI, std::string& ARefus);
  // The GEP import of the command line on the opened base; false when none was asked.
  bool ImporterGEPSansServir();
  // --importer-sconet <files or zips>: the SCONET import, run once the base is opened, the program then
  // stopping (programme_serveur_sconet.cpp). The files are the values up to the next switch.
  std::vector<std::string> FFichiersSconet;
  bool FImportSconet = false;
  bool LireOptionSconet(const std::vector<std::string>& AArgs, size_t& AI, std::string& ARefus);
  bool ImporterSconetSansServir();
  // --exporter-cloee and --semaines and their values, as LireOptionArchivage.
  bool LireOptionExportCLOEE(const std::string& AOption, const std::function<bool(std::string&)>& AValeur,
                             std::string& AErreur);
  // --format and --fichier of --importer: as LireOptionArchivage for their two switches.
  // --transferer-etablissement and --conserver <RNE>, then the assistance's switches.
  bool LireOptionTransfert(const std::string& AOption, const std::function<bool(std::string&)>& AValeur,
                           std::string& AErreur);
  // The transfer of the command line when asked (true), on the opened base instead of serving it.
  bool TransfererEtablissementSiDemande();
  bool LireOptionFichierImport(const std::string& AOption, const std::function<bool(std::string&)>& AValeur,
                               std::string& AErreur);
  // Runs the command of the command line that replaces serving the opened base; false when there is none.
  bool ExecuterCommandeSansServir();
  // True when AOption is one of the two switches (or a switch of the text exports), its values then read
  // by AValeur (AErreur says what is missing).
  bool LireOptionArchivage(const std::string& AOption, const std::function<bool(std::string&)>& AValeur,
                           std::string& AErreur);
  IPtr<IReseauServeurProgramme> FReseau;
  IPtr<IBaseServeurProgramme> FBase;
  IPtr<IObjetsServeurProgramme> FObjetsServeur;
  // The windows were made (CreerFichesApplication ran).
  bool FFichesCreees = false;
};

// main(): answers the exit status.
int ProgrammeServeur(int argc, char** argv);
// --visionner-stsweb <file> [--associer <file>], alone on the line: the exit status.
int VisionnerSTSWebEnLigneDeCommande(const std::vector<std::string>& AArguments);

}  // namespace nv
