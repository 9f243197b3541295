// The server's network-security settings (`TParametreSecuriteClientServeur`): a security level from 1 to
// 4, whether controlled addresses are forbidden or the only ones allowed, whether client applications
// are filtered, and address rules. They become the thresholds of the blacklist (blacklist.h) and of the
// presence limiter (limitation_presence.h), are kept in the text file "serveur.txt" of the server's
// folder, and, at levels 2 to 4, a periodic HTML connection log is appended to a daily file of
// "journaux/connexions_serveur" in that folder.
//
// The settings text: tokens ended by ";", parts of a token separated by ":":
//   "version 1.0"                                    first; without it nothing else is read
//   "NiveauSecurite:<n>"                             the level
//   "BOOLEAN:GererParInterdiction:<0|1>"             forbidden (1) or authorised (0) controlled addresses
//   "BOOLEAN:FiltrageDesApplications:<0|1>"          application filtering
//   "IP:<first>:<last>:<kind>:<second kind>"         an address range of a kind (second kind "Aucune"),
//                                                    or, both addresses empty, an application rule
// Kinds are the names of `TypeParametreSecuriteClientServeur` (an unknown name is kind 0). Other first
// parts are ignored and the first empty token ends the text. The file is UTF-8 with its byte-order mark;
// a file without a mark is read in the system's code page (Windows-1252), and blanks and control
// characters around the text are cut.
//
// Sound behaviour chosen here: a text is parsed whole before anything is done with it. A level or a flag
// that is not a decimal integer raises `EParametreSecuriteInvalide` naming the token, and then neither
// the file nor the settings change. At start-up (`Demarrer`), such a file, and one whose text (not
// empty) does not start with "version 1.0", is kept as it is for the operator, a copy of it is kept
// beside it ("serveur.txt.endommage", fichiers_demarrage_serveur.h) in case the settings are saved
// later, the fault is journalled ("Reseau", "Anomalie") and told by `AnomalieDemarrage` (for the
// program's journal), and the default settings (level 3) apply. The settings window's `Initialiser`
// still saves a text of another version, as before.
// The log timer's handler never raises: a log that cannot be written is journalled.
//
// Log file: "<yyyy-mm-dd>.log", UTF-8, lines ended by CR LF; a new day's file starts with the character
// U+FEFF, the HTML head with its style sheet and "Suivi des connexions du <date><BR><BR>"; each record
// then appends six lines (time, the limiter's saturations, the blacklist's address and workstation
// tables, whose texts the blacklist escapes). The file is never closed with end tags.
//
// The clock is injectable (`SetHorloge`). The log timer is a Qt timer, started only when a Qt
// application exists; its state is readable (`TimerActif`, `IntervalleTimer`).
//
// Ownership: the blacklist and the limiter are borrowed and must outlive the object (or be unbound by a
// new `InitialisationPourParametreSecurite`). Threads: main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/horloge.h"
#include "core/interface.h"
#include "core/objet.h"
#include "core/objet_interfacable.h"
#include "net/transport/blacklist.h"
#include "net/transport/limitation_presence.h"

class QTimer;

namespace nv {

NV_EXCEPTION(EParametreSecuriteInvalide, Exception)

inline constexpr const char* NomFichierParametreSecurite = "serveur.txt";
inline constexpr const char* NomRepertoireJournaux = "journaux";
inline constexpr const char* NomRepertoireEvenementsConnexions = "connexions_serveur";
inline constexpr const char* VersionParametreSecurite = "version 1.0";
inline constexpr const char* CleNiveauSecurite = "NiveauSecurite";
inline constexpr const char* CleBooleen = "BOOLEAN";
inline constexpr const char* CleRegleIP = "IP";
inline constexpr const char* NomGererParInterdiction = "GererParInterdiction";
inline constexpr const char* NomFiltrageDesApplications = "FiltrageDesApplications";
inline constexpr uint32_t NiveauSecuriteParDefaut = 3;
inline constexpr uint32_t IntervalleLogNiveau4 = 600000;
inline constexpr uint32_t IntervalleLogParDefaut = 1800000;
inline constexpr const char* MsgParametreSecuriteNonEntier =
    "Paramètre de sécurité invalide : \"%s\" n'est pas un entier";
inline constexpr const char* MsgFichierParametreSecurite =
    "Impossible d'écrire le fichier des paramètres de sécurité %s";
inline constexpr const char* MsgJournalConnexions = "Impossible d'écrire le journal des connexions %s";
inline constexpr const char* MsgVersionParametreSecuriteInconnue =
    "Paramètres de sécurité non reconnus : le texte commence par \"%s\" et non par \"version 1.0\"";
inline constexpr const char* MsgParametreSecuriteEcarte =
    "Fichier des paramètres de sécurité %s ignoré (%s) : gardé tel quel, copie %s ; niveau 3 appliqué";

// The names of the address kinds, as the settings text writes them; "Erreur" for a value out of range.
std::string NomGenreAdresse(uint32_t AGenre);
// The kind of an exact name; 0 (`ParametreSecuriteClientServeur_Erreur`) for any other text.
TypeParametreSecuriteClientServeur GenreAdresseDeNom(const std::string& ANom);
// Takes off the part before the first ASeparateur (the whole text when there is none) and leaves in
// ATexte what follows it.
std::string DecoderTexte(std::string& ATexte, char ASeparateur);

// The decimal integer of a token's part (an optional sign, then digits, 32 bits); raises
// EParametreSecuriteInvalide naming AToken otherwise.
int32_t EntierParametreSecurite(const std::string& ATexte, const std::string& AToken);

// One address rule of a settings text.
struct TypeRegleIP {
  std::string IP1, IP2;
  TypeParametreSecuriteClientServeur Genre = ParametreSecuriteClientServeur_Erreur;
  TypeParametreSecuriteClientServeur SecondGenre = ParametreSecuriteClientServeur_Erreur;
  bool EstRegleApplication() const { return IP1.empty() && IP2.empty(); }
  bool operator==(const TypeRegleIP&) const = default;
};

// A settings text, parsed.
struct TypeParametresSecuriteLus {
  bool VersionConnue = false;
  // Every "NiveauSecurite" token in order (the limiter follows each; the last one is the level).
  std::vector<uint32_t> Niveaux;
  // The flags given, in order: (GererParInterdiction?, value).
  std::vector<std::pair<bool, bool>> Booleens;
  std::vector<TypeRegleIP> Regles;
};
// Parses the whole text; raises EParametreSecuriteInvalide for a level or flag that is no integer.
TypeParametresSecuriteLus AnalyserParametresSecurite(const std::string& ATexte);

// The administration of the settings, as the settings windows see it.
struct IAdminParametreSecuriteClientServeur : virtual IInterface {
  static constexpr TGUID IID = Guid("{099109C2-DB67-4269-B8E5-31B2164AEE5B}");
  virtual std::string GetParametres() = 0;
  virtual std::string GetInfosSurveillance() = 0;
  virtual void Initialiser(const std::string& AParametres) = 0;
};

class TParametreSecuriteClientServeur : public TObjetInterfacable, public virtual IAdminParametreSecuriteClientServeur {
  NV_CLASSE(TParametreSecuriteClientServeur, TObjetInterfacable)
 public:
  // Level 3, controlled addresses forbidden, no filtering, the default text; the timer disabled.
  TParametreSecuriteClientServeur();
  ~TParametreSecuriteClientServeur() override;

  // The folder the file and log names are relative to (with its trailing delimiter).
  std::string FDossier;
  std::string FNomFichierParametre;
  std::string FRepertoireJournaux;
  std::string FRepertoireEvenements;
  bool FGererParInterdiction = true;
  bool FFiltrageDesApplications = false;
  uint32_t FNiveauDeSecurite = NiveauSecuriteParDefaut;

  void SetHorloge(THorloge AHorloge) { FHorloge = std::move(AHorloge); }

  // The whole start-up sequence: binds the blacklist and limiter (level 3 applied), names the file,
  // reads it (a faulty file kept, copied aside and journalled, the defaults applied), names the log
  // folders, arms the timer.
  void Demarrer(TClassBlackListageClientServeur* ABlackListe, TClassLimitationDemandeDePresence* ALimitation,
                const std::string& ADossier);
  // The fault of the file found by the last Demarrer, as one journal line (what was wrong, the file
  // kept, its copy, the level applied); empty when the file was read.
  const std::string& AnomalieDemarrage() const { return FAnomalieDemarrage; }

  void InitialisationPourParametreSecurite(TClassBlackListageClientServeur* ABlackListe,
                                           TClassLimitationDemandeDePresence* ALimitation);
  // Reads the file (when it exists) and makes its trimmed text current through Initialiser.
  void LireLeFichierDesParametres();

  // --- IAdminParametreSecuriteClientServeur ---
  std::string GetParametres() override { return FParametreSecurite; }
  std::string GetInfosSurveillance() override;
  // Parses the text whole (raising before any change), makes it current, rewrites the file and applies
  // it; then arms the timer.
  void Initialiser(const std::string& AParametres) override;

  void InitialiserTimer();
  bool LogActif() const;
  uint32_t IntervalleEntreLog() const;
  bool TimerActif() const { return FTimerActif; }
  uint32_t IntervalleTimer() const { return FIntervalle; }
  // Appends one record to the day's log; raises when the folder or file cannot be written.
  void EcrireFichierLog();
  // The file of the day of ADate.
  std::string NomFichierLog(TDateTime ADate) const;
  std::string CheminFichierParametre() const;

  std::string RenvoyerDonneesAffichagepardefaut() const;
  std::string ProduireChaineBooleens() const;

  bool SortieManuelleDeBlackListage(uint32_t AIp_1, uint32_t AIp_2, uint32_t AIp_3, uint32_t AIp_4);
  std::string ProduireChainePourAffichageBlackListIP();
  std::string ProduireChainePourAffichageBlackListMachine();
  std::string ProduireChainePourEvenementDemandeDePresence();

  TClassBlackListageClientServeur* BlackListe() const { return FBlackListageClientServeur; }
  TClassLimitationDemandeDePresence* Limitation() const { return FLimitationDemandeDePresence; }

  void AppliquerNiveauBlackListe();
  void AppliquerNiveauLimitation();

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void EcrireFichierParametre(const std::string& ATexte);
  // The file's text, trimmed (see above); empty when there is no file.
  std::string TexteDuFichier() const;
  void Appliquer(const TypeParametresSecuriteLus& ALus);
  // The timer's handler: EcrireFichierLog, its failure journalled.
  void SurTimerLog();

  TClassBlackListageClientServeur* FBlackListageClientServeur = nullptr;
  TClassLimitationDemandeDePresence* FLimitationDemandeDePresence = nullptr;
  std::string FParametreSecurite;
  std::string FAnomalieDemarrage;
  THorloge FHorloge;
  std::unique_ptr<QTimer> FTimerLog;
  bool FTimerActif = false;
  uint32_t FIntervalle = IntervalleLogParDefaut;
};

}  // namespace nv
