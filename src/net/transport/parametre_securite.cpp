// The security settings: their text, file, application to the blacklist and limiter, and the log.
#include "net/transport/parametre_securite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "app/fichiers_demarrage_serveur.h"
#include "app/flux_texte.h"
#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/encodage.h"
#include "core/fichiers.h"
#include "core/formatter.h"
#include "core/journaux_evenements.h"

namespace nv {

namespace {

// Parses the settings text into a plain structure, then pushes its rules, flags and level into the
// blacklist and the limiter. Demarrer comes first: it binds both objects, sets the folder, reads
// the file and arms the timer; later changes enter through Initialiser, which parses, saves,
// applies and rearms. FNiveauDeSecurite is the shared state: it selects the thresholds, whether
// the log runs and how often. Each timer tick appends one HTML record built from the texts of the
// two bound objects.
const char* const NomsGenresAdresse[NombreGenresAdresse] = {
    "ParametreSecuriteClientServeur_Erreur",
    "ParametreSecuriteClientServeur_Aucune",
    "ParametreSecuriteClientServeur_AdresseControlee",
    "ParametreSecuriteClientServeur_AdressePrivilegiee",
    "ParametreSecuriteClientServeur_AdresseInderdite",
    "ParametreSecuriteClientServeur_AdresseServeur",
    "ParametreSecuriteClientServeur_AdresseServeurHttp",
    "ParametreSecuriteClientServeur_AdresseRelais",
    "ParametreSecuriteClientServeur_AdresseServiceWeb",
    "ParametreSecuriteClientServeur_AdresseClient",
};

// A decimal integer of 32 bits, an optional sign first, nothing around it.
bool EntierDecimal(const std::string& ATexte, int32_t& AValeur) {
  std::string_view t = ATexte;
  bool negatif = false;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    negatif = t.front() == '-';
    t.remove_prefix(1);
  }
  // Refuses an empty text and a lone sign, which would otherwise read as 0.
  if (t.empty()) return false;
  int64_t n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
    // Checked at each digit, so n stays far below the 64-bit limit however long the text is. The
    // bound is 2147483648, one above INT32_MAX, to let the digits of -2147483648 through.
    if (n > 0x80000000ll) return false;
  }
  if (negatif) n = -n;
  // Refuses the one value the loop lets through wrongly: 2147483648 without a minus sign.
  if (n > INT32_MAX || n < INT32_MIN) return false;
  AValeur = static_cast<int32_t>(n);
  return true;
}

// Durations of the blacklist, as fractions of a day.
constexpr TDateTime Secondes(double s) { return s / 86400.0; }
constexpr TDateTime Minutes(double m) { return m / 1440.0; }

// The head of a new day's log: each string one line.
const char* const LignesStyle[] = {
    ".titre {border-left: 1px solid black; border-top: 1px solid black; border-bottom: 1px solid black}",
    ".titreborddroit {border-left: 1px solid black; border-top: 1px solid black; border-right: 1px solid black; "
    "border-bottom: 1px solid black}",
    ".contenu, .contenuborddroit, .contenubordgauche {border-bottom: 1px solid #999999}",
    ".contenu {border-left: 1px solid grey}",
    ".contenubordgauche {border-left: 1px solid black}",
    ".contenuborddroit {border-left: 1px solid grey; border-right: 1px solid black}",
    ".body, .titre, .titreborddroit, .contenu, .contenuborddroit, .contenubordgauche {font-family: Verdana, Arial, "
    "Helvetica, sans-serif; font-size: 10px}",
};

// Swallows every exception because it is called from catch blocks: a failing journal must not
// replace the fault being handled or stop the start-up.
void Journaliser(const std::string& ADescription, const std::string& ADetail) {
  try {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement("Reseau", PrioriteAnomalie, ADescription, ADetail, 1);
  } catch (...) {
  }
}

}  // namespace

int32_t EntierParametreSecurite(const std::string& ATexte, const std::string& AToken) {
  int32_t v = 0;
  if (!EntierDecimal(ATexte, v))
    throw EParametreSecuriteInvalide(FormaterMessage(MsgParametreSecuriteNonEntier, {AToken}));
  return v;
}

// The value is used directly as an index, so the table must stay in the order of the enumeration.
// The name returned out of range is not in the table; GenreAdresseDeNom turns it back into kind 0.
std::string NomGenreAdresse(uint32_t AGenre) {
  if (AGenre >= static_cast<uint32_t>(NombreGenresAdresse)) return "Erreur";
  return NomsGenresAdresse[AGenre];
}

TypeParametreSecuriteClientServeur GenreAdresseDeNom(const std::string& ANom) {
  for (int i = 0; i < NombreGenresAdresse; ++i)
    if (ANom == NomsGenresAdresse[i]) return static_cast<TypeParametreSecuriteClientServeur>(i);
  return ParametreSecuriteClientServeur_Erreur;
}

// With "IP:a:b" and ':' it returns "IP" and leaves "a:b"; two more calls return "a" and "b", and
// after that each call returns an empty string. Missing parts of a token therefore read as empty
// instead of failing.
std::string DecoderTexte(std::string& ATexte, char ASeparateur) {
  const size_t p = ATexte.find(ASeparateur);
  std::string partie;
  if (p == std::string::npos) {
    partie = std::move(ATexte);
    // A moved-from string has an unspecified value, and callers rely on an empty one to end their
    // loops.
    ATexte.clear();
  } else {
    partie = ATexte.substr(0, p);
    ATexte.erase(0, p + 1);
  }
  return partie;
}

TypeParametresSecuriteLus AnalyserParametresSecurite(const std::string& ATexte) {
  TypeParametresSecuriteLus lus;
  std::string texte = ATexte;
  // VersionConnue is still false here, which tells Appliquer to leave the level and flags alone.
  if (DecoderTexte(texte, ';') != VersionParametreSecurite) return lus;
  lus.VersionConnue = true;
  // Each call shortens the text, so the loop ends. An empty token is either the end of the text or
  // a ";;", and whatever follows a ";;" is not read.
  for (std::string token = DecoderTexte(texte, ';'); !token.empty(); token = DecoderTexte(texte, ';')) {
    // The parts are taken from a copy, so that an error message can quote the whole token.
    std::string reste = token;
    const std::string cle = DecoderTexte(reste, ':');
    // "IP:::A:B" gives two empty addresses, then A and B as the kinds: that is the application
    // rule form. Addresses are kept as text and not checked here.
    if (cle == CleRegleIP) {
      TypeRegleIP r;
      r.IP1 = DecoderTexte(reste, ':');
      r.IP2 = DecoderTexte(reste, ':');
      r.Genre = GenreAdresseDeNom(DecoderTexte(reste, ':'));
      r.SecondGenre = GenreAdresseDeNom(DecoderTexte(reste, ':'));
      lus.Regles.push_back(std::move(r));
    } else if (cle == CleBooleen) {
      const std::string nom = DecoderTexte(reste, ':');
      const std::string valeur = DecoderTexte(reste, ':');
      // Only the low byte of the number counts: 2 and -1 give true, 256 gives false. A flag with
      // another name is skipped without its value being read, so it cannot raise.
      if (nom == NomGererParInterdiction || nom == NomFiltrageDesApplications)
        lus.Booleens.emplace_back(nom == NomGererParInterdiction, (EntierParametreSecurite(valeur, token) & 0xFF) != 0);
    } else if (cle == CleNiveauSecurite) {
      // The whole remainder must be a number, so "NiveauSecurite:3:x" raises. A negative level
      // becomes a large unsigned value, which matches none of the levels 1 to 4.
      lus.Niveaux.push_back(static_cast<uint32_t>(EntierParametreSecurite(reste, token)));
    }
  }
  return lus;
}

// ---------------------------------------------------------------------------------------------------

TParametreSecuriteClientServeur::TParametreSecuriteClientServeur() : TObjetInterfacable(false) {
  // Built from the member defaults: "version
  // 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;".
  FParametreSecurite = RenvoyerDonneesAffichagepardefaut();
  FTimerLog = std::make_unique<QTimer>();
  FTimerLog->setInterval(static_cast<int>(IntervalleLogParDefaut));
  // The handler captures this; the timer belongs to this object and is destroyed with it, so it
  // cannot fire afterwards.
  QObject::connect(FTimerLog.get(), &QTimer::timeout, [this] { SurTimerLog(); });
}

// Defined here because the header only declares QTimer, and unique_ptr needs the complete type to
// delete it.
TParametreSecuriteClientServeur::~TParametreSecuriteClientServeur() = default;

bool TParametreSecuriteClientServeur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IAdminParametreSecuriteClientServeur>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TParametreSecuriteClientServeur::Demarrer(TClassBlackListageClientServeur* ABlackListe,
                                               TClassLimitationDemandeDePresence* ALimitation,
                                               const std::string& ADossier) {
  // Binding comes first so that thresholds are in force before the file is read and Appliquer has
  // its targets. FDossier must then be set before any path is built.
  InitialisationPourParametreSecurite(ABlackListe, ALimitation);
  FDossier = ADossier;
  FNomFichierParametre = NomFichierParametreSecurite;
  FAnomalieDemarrage.clear();
  try {
    // A text of another version is no settings of this program: read at start-up, it changes nothing.
    if (const std::string texte = TexteDuFichier(); !texte.empty()) {
      std::string reste = texte;
      // Only the first part is compared. Quoting 40 bytes of it may split a UTF-8 character, hence
      // the repair. An empty text skips this test.
      if (const std::string premier = DecoderTexte(reste, ';'); premier != VersionParametreSecurite)
        throw EParametreSecuriteInvalide(
            FormaterMessage(MsgVersionParametreSecuriteInconnue, {ReparerUtf8(premier.substr(0, 40))}));
    }
    LireLeFichierDesParametres();
  } catch (const EParametreSecuriteInvalide& e) {
    // The file stays as the operator wrote it, a copy beside it in case the settings are saved later;
    // the settings in force are the defaults.
    const std::string chemin = CheminFichierParametre();
    std::string copie;
    // A failed copy does not stop the start-up: its error text takes the place of the copy's name
    // in the message.
    try {
      copie = GarderCopieACote(chemin);
    } catch (const std::exception& c) {
      copie = c.what();
    }
    FAnomalieDemarrage = FormaterMessage(MsgParametreSecuriteEcarte, {chemin, e.what(), copie});
    Journaliser(chemin, e.what());
    // LireLeFichierDesParametres may already have stored the refused text as the current one, so
    // it is replaced. The level and flags used are the members' values, which the failed parse has
    // not changed.
    FParametreSecurite = RenvoyerDonneesAffichagepardefaut();
    // Appliquer is called directly because Initialiser would overwrite the operator's file.
    Appliquer(AnalyserParametresSecurite(FParametreSecurite));
  }
  // Set before the timer is armed, as EcrireFichierLog builds its path from them.
  FRepertoireJournaux = NomRepertoireJournaux;
  FRepertoireEvenements = NomRepertoireEvenementsConnexions;
  // Needed after a refused file, where Initialiser never reached its own call.
  InitialiserTimer();
}

// Applies the current level and flags to the new objects, but no address rules: those only arrive
// through Appliquer. A null pointer unbinds, and the two calls below then do nothing.
void TParametreSecuriteClientServeur::InitialisationPourParametreSecurite(
    TClassBlackListageClientServeur* ABlackListe, TClassLimitationDemandeDePresence* ALimitation) {
  FBlackListageClientServeur = ABlackListe;
  FLimitationDemandeDePresence = ALimitation;
  AppliquerNiveauBlackListe();
  AppliquerNiveauLimitation();
}

std::string TParametreSecuriteClientServeur::CheminFichierParametre() const { return FDossier + FNomFichierParametre; }

std::string TParametreSecuriteClientServeur::TexteDuFichier() const {
  const std::string chemin = CheminFichierParametre();
  if (!TFile::Exists(chemin)) return {};
  UniqueObjet<TFichierTexte> f(Creer<TFichierTexte>(chemin, fmOpenRead | fmShareDenyWrite));
  std::string texte;
  f->LireContenu(texte, EncodageDepuisPageDeCode(0));
  return std::string(Rogner(texte));
}

// Without a file, the text already held goes through Initialiser, which creates the file. An
// existing file is rewritten too, with its trimmed text in UTF-8.
void TParametreSecuriteClientServeur::LireLeFichierDesParametres() {
  if (TFile::Exists(CheminFichierParametre())) FParametreSecurite = TexteDuFichier();
  Initialiser(FParametreSecurite);
}

void TParametreSecuriteClientServeur::EcrireFichierParametre(const std::string& ATexte) {
  const std::string chemin = CheminFichierParametre();
  try {
    UniqueObjet<TFichierTexte> f(Creer<TFichierTexte>(chemin, fmCreate));
    f->EcrireContenu(ATexte, EncodageDepuisPageDeCode(65001));
  } catch (const Exception& e) {
    throw EFCreateError(FormaterMessage(MsgFichierParametreSecurite, {chemin}) + " : " + e.what());
  }
}

// The order matters: parsing and writing can both raise, and they come before any member changes,
// so after a failure the previous settings remain in force.
void TParametreSecuriteClientServeur::Initialiser(const std::string& AParametres) {
  const TypeParametresSecuriteLus lus = AnalyserParametresSecurite(AParametres);
  EcrireFichierParametre(AParametres);
  FParametreSecurite = AParametres;
  Appliquer(lus);
  InitialiserTimer();
}

void TParametreSecuriteClientServeur::Appliquer(const TypeParametresSecuriteLus& ALus) {
  // Done before the version test, so it also happens for a text of an unknown version.
  if (FBlackListageClientServeur) FBlackListageClientServeur->EffacerIP();
  if (!ALus.VersionConnue) return;
  for (const TypeRegleIP& r : ALus.Regles) {
    if (!FBlackListageClientServeur) break;
    // An address rule uses only its first kind; an application rule passes both.
    if (!r.EstRegleApplication())
      FBlackListageClientServeur->AutorisationPlageIP(r.IP1, r.IP2, r.Genre);
    else
      FBlackListageClientServeur->InterdictionApplication(r.Genre, r.SecondGenre);
  }
  // The first member of the pair selects the target. A flag that the text does not mention keeps
  // its current value.
  for (const auto& [gerer, valeur] : ALus.Booleens) {
    (gerer ? FGererParInterdiction : FFiltrageDesApplications) = valeur;
    if (FBlackListageClientServeur)
      (gerer ? FBlackListageClientServeur->FGererParInterdiction
             : FBlackListageClientServeur->FFiltrageDesApplications) = valeur;
  }
  // The limiter receives each level in turn. With 2 then 9, it keeps the values of level 2, since
  // 9 has no entry, while FNiveauDeSecurite ends at 9 and the log is off.
  for (uint32_t niveau : ALus.Niveaux) {
    FNiveauDeSecurite = niveau;
    AppliquerNiveauLimitation();
  }
  // The blacklist is set once, from the last level only.
  AppliquerNiveauBlackListe();
  AppliquerNiveauLimitation();
}

void TParametreSecuriteClientServeur::AppliquerNiveauBlackListe() {
  TClassBlackListageClientServeur* b = FBlackListageClientServeur;
  if (!b) return;
  b->FGererParInterdiction = FGererParInterdiction;
  b->FFiltrageDesApplications = FFiltrageDesApplications;
  const uint32_t n = FNiveauDeSecurite;
  // Level 1 switches the blacklist off and changes one duration; the other thresholds keep their
  // earlier values.
  if (n == 1) {
    b->FDesactiverLaBlackListe = true;
    b->FDelaiDePermanenceDansLaBlackListe = Minutes(59);
    return;
  }
  // Any other level only passes on the two flags copied above.
  if (n < 2 || n > 4) return;
  b->FDesactiverLaBlackListe = false;
  // Levels 2 and 3 share these three settings; level 4 has its own. The limits at the end are
  // split differently: level 2 has its own, and 3 and 4 share theirs.
  b->FDelaiSortieBlackListIP = b->FDelaiSortieBlackListMachine = n == 4 ? Minutes(5) : Secondes(59);
  b->FDelaiDePermanenceDansLaBlackListe = n == 4 ? Minutes(11) : Minutes(31);
  b->FLimiteNombreEnregistrementBlackList = n == 4 ? 500 : 1000;
  const bool eleve = n == 4;
  b->DeclarerEvenement(EvenementConnexion, false, true, eleve ? 2 : 1, 0);
  b->DeclarerEvenement(EvenementIdentification, false, true, 100, 0);
  b->DeclarerEvenement(EvenementAuthentification, false, true, 100, eleve ? 2 : 1);
  b->DeclarerEvenement(EvenementEchangeDonnees, false, true, 500, 0);
  b->FLimiteBlackListageIP = b->FLimiteBlackListageMachine = n == 2 ? 500 : 300;
  b->FValeurSortieBlacklistageIP = b->FValeurSortieBlacklistageMachine = n == 2 ? 300 : 200;
}

void TParametreSecuriteClientServeur::AppliquerNiveauLimitation() {
  TClassLimitationDemandeDePresence* l = FLimitationDemandeDePresence;
  if (!l) return;
  static constexpr uint32_t Maximum[] = {1000, 200, 100, 50};
  static constexpr uint32_t Delai[] = {0, 5, 20, 30};
  // Must precede the indexing, which subtracts 1: level 3 reads entry 2, giving 100 and 20, while
  // level 0 would wrap around. Both tables need one entry per level.
  if (FNiveauDeSecurite < 1 || FNiveauDeSecurite > 4) return;
  l->FNombreSignalerPresenceParSecondeMaximum = Maximum[FNiveauDeSecurite - 1];
  l->FDelaiLimitationPourLesDemandesDePresenceEnSecondes = Delai[FNiveauDeSecurite - 1];
}

std::string TParametreSecuriteClientServeur::ProduireChaineBooleens() const {
  return std::string(CleBooleen) + ":" + NomGererParInterdiction + ":" + (FGererParInterdiction ? "1" : "0") + ";" +
         CleBooleen + ":" + NomFiltrageDesApplications + ":" + (FFiltrageDesApplications ? "1" : "0") + ";";
}

std::string TParametreSecuriteClientServeur::RenvoyerDonneesAffichagepardefaut() const {
  return std::string(VersionParametreSecurite) + ";" + CleNiveauSecurite + ":" + std::to_string(FNiveauDeSecurite) +
         ";" + ProduireChaineBooleens();
}

bool TParametreSecuriteClientServeur::LogActif() const { return FNiveauDeSecurite >= 2 && FNiveauDeSecurite <= 4; }

// In milliseconds: 10 minutes at level 4, 30 minutes otherwise, including at levels where the log
// is off.
uint32_t TParametreSecuriteClientServeur::IntervalleEntreLog() const {
  return FNiveauDeSecurite == 4 ? IntervalleLogNiveau4 : IntervalleLogParDefaut;
}

// FTimerActif follows the level alone, so it can be true while no timer runs for want of an
// application. Starting a running timer restarts its countdown, so each change of settings puts
// off the next record by a full interval.
void TParametreSecuriteClientServeur::InitialiserTimer() {
  FTimerActif = LogActif();
  FIntervalle = IntervalleEntreLog();
  FTimerLog->setInterval(static_cast<int>(FIntervalle));
  // Without a Qt application there is no event loop for the timer (tests drive the log by hand).
  if (FTimerActif && QCoreApplication::instance())
    FTimerLog->start();
  else
    FTimerLog->stop();
}

// Qt does not support exceptions that leave a slot and cross its event loop, so a failure ends
// here.
void TParametreSecuriteClientServeur::SurTimerLog() {
  try {
    EcrireFichierLog();
  } catch (const std::exception& e) {
    Journaliser(MsgJournalConnexions, e.what());
  }
}

std::string TParametreSecuriteClientServeur::NomFichierLog(TDateTime ADate) const {
  return FDossier + FRepertoireJournaux + "/" + FRepertoireEvenements + "/" + FormaterDate("yyyy'-'mm'-'dd", ADate) +
         ".log";
}

void TParametreSecuriteClientServeur::EcrireFichierLog() {
  // Read once, so that the file name, the date in the head and the record's time agree even around
  // midnight.
  const TDateTime maintenant = FHorloge();
  const std::string journaux = FDossier + FRepertoireJournaux;
  const std::string evenements = journaux + "/" + FRepertoireEvenements;
  const std::string chemin = NomFichierLog(maintenant);
  // Always throws, and takes the cause from errno: call it right after the failing call, before
  // anything else can change errno.
  auto echec = [&](const std::string& AQuoi) {
    throw EFCreateError(FormaterMessage(MsgJournalConnexions, {AQuoi}) + " : " + std::strerror(errno));
  };
  // The parent folder comes first, since the second one lies inside it.
  if (!TDirectory::CreateDirectory(journaux)) echec(journaux);
  if (!TDirectory::CreateDirectory(evenements)) echec(evenements);
  // Append mode puts each write at the end of the file, so existing records are kept. The
  // descriptor is not inherited by programs started from this process.
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) echec(chemin);
  // Other processes may read the log, not write it while a record goes in.
  ::flock(fd, LOCK_EX);
  struct stat etat {};
  // The size is read after the lock is requested, so that two cooperating writers do not both find
  // the file empty and both write the head. If fstat fails, no head is written.
  const bool nouveau = ::fstat(fd, &etat) == 0 && etat.st_size == 0;

  std::string texte;
  auto ligne = [&texte](const std::string& ALigne) { texte += ALigne + "\r\n"; };
  if (nouveau) {
    const std::string date = FormaterDate("yyyy'-'mm'-'dd", maintenant);
    // These three bytes are U+FEFF in UTF-8 and count as a byte-order mark only at the very start
    // of the file.
    ligne("\xEF\xBB\xBF<HTML>");
    ligne("<head>");
    ligne(" <style>");
    for (const char* l : LignesStyle) ligne(l);
    ligne("</style>");
    ligne("</head>");
    ligne("<BODY class=body>");
    ligne("Suivi des connexions du " + date + "<BR><BR>");
  }
  ligne("<br><hr align=\"left\" width=\"800px\">" + HeureEnChaineLongue(maintenant) + "<br>");
  // An unbound limiter gives an empty line, so a record keeps its number of lines.
  ligne(FLimitationDemandeDePresence
            ? FLimitationDemandeDePresence->ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence()
            : std::string());
  ligne("<table><tr><td width=300px class=body valign=\"top\">Adresses IP connectées");
  // This line closes the first cell and opens the second, which the last line closes with the
  // table. The six lines only make valid HTML in this order.
  ligne((FBlackListageClientServeur ? FBlackListageClientServeur->ProduireChainePourAffichageHTMLBlackListIP()
                                    : std::string()) +
        "</td><td class=body valign=\"top\">");
  ligne("Postes connectés identifiés");
  ligne((FBlackListageClientServeur ? FBlackListageClientServeur->ProduireChainePourAffichageHTMLBlackListMachine()
                                    : std::string()) +
        "</td></tr></table>");

  // A write may take only part of the text: if 600 of 1000 bytes go in, the next turn sends the
  // remaining 400. An interrupted call is repeated, and a return of 0 counts as a failure, so the
  // loop cannot spin.
  size_t ecrit = 0;
  while (ecrit < texte.size()) {
    const ssize_t n = ::write(fd, texte.data() + ecrit, texte.size() - ecrit);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Closing may change errno, so the cause is kept for the message. The descriptor is closed
      // first because echec throws.
      const int erreur = errno;
      ::close(fd);
      errno = erreur;
      echec(chemin);
    }
    ecrit += static_cast<size_t>(n);
  }
  ::close(fd);
}

std::string TParametreSecuriteClientServeur::GetInfosSurveillance() {
  return "IPPosteConnecte?" + ProduireChainePourAffichageBlackListIP() + "?PosteConnecteIdentifie?" +
         ProduireChainePourAffichageBlackListMachine() + "?DateHeureSaturation?" +
         ProduireChainePourEvenementDemandeDePresence() + "?";
}

// Returns false when no blacklist is bound, without telling this apart from a refusal by the
// blacklist.
bool TParametreSecuriteClientServeur::SortieManuelleDeBlackListage(uint32_t AIp_1, uint32_t AIp_2, uint32_t AIp_3,
                                                                   uint32_t AIp_4) {
  return FBlackListageClientServeur &&
         FBlackListageClientServeur->SortieManuelleDeBlackListage(AIp_1, AIp_2, AIp_3, AIp_4);
}

std::string TParametreSecuriteClientServeur::ProduireChainePourAffichageBlackListIP() {
  return FBlackListageClientServeur ? FBlackListageClientServeur->ProduireChainePourAffichageBlackListIP()
                                    : std::string();
}

std::string TParametreSecuriteClientServeur::ProduireChainePourAffichageBlackListMachine() {
  return FBlackListageClientServeur ? FBlackListageClientServeur->ProduireChainePourAffichageBlackListMachine()
                                    : std::string();
}

std::string TParametreSecuriteClientServeur::ProduireChainePourEvenementDemandeDePresence() {
  return FLimitationDemandeDePresence
             ? FLimitationDemandeDePresence->ProduireChainePourAffichageEvenementLimitationDemandeDePresence()
             : std::string();
}

}  // namespace nv
