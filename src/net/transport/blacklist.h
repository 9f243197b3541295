// The blacklist of client addresses (`TClassBlackListageClientServeur`): whether an address may talk to
// the server, the score of each address, and the address lists the operator configures.
//
// Every step of a client's life is reported as a named event with a success or failure flag: a
// failure adds the event's malus to the address's points, a success takes its bonus off (never below
// 0); when the points reach the limit the address enters the blacklist, its points frozen, and every
// admission check refuses it until the exit delay has passed since its last event; it then leaves with
// the exit points. A privileged address is always admitted and every event resets its points; with
// the blacklist disabled nobody is blacklisted and every event resets the points. Records are
// forgotten when the oldest is older than the permanence delay (one per admission check) and when a
// table holds more than its limit of records (the oldest goes).
//
// Lists: privileged (3), forbidden (4) and controlled (2) addresses, and the kinds of application
// (HTTP server 6, relay 7, ...); each entry is one address or an inclusive range, and an application
// ban forbids one application kind to the addresses listed under another kind. Working by interdiction,
// every address is admitted unless forbidden; by authorisation, only controlled ones.
//
// Sound behaviour chosen here, where the original rules fail their own purpose:
//   - a range holds every address between its bounds in address order (10.0.0.251 is in
//     10.0.0.250-10.0.1.5); the per-octet prefilter only speeds the check up, never refuses an address
//     of a range (a range marks its bounds' common octets exactly, the first differing octet between
//     the bounds, and every value of the octets after it);
//   - delays are measured on full date-times, so a record blacklisted before midnight is released after
//     it; the displays show the time of day;
//   - points saturate at 2^32 - 1 instead of wrapping round to a small score;
//   - the HTML displays escape the texts they show (a machine identifier cannot inject markup);
//   - records of equal dates keep the order of their events.
//
// An address text that does not parse counts as 0.0.0.0. An event never declared is ignored. Nothing
// here raises for bad input. An address that enters the blacklist is told to FSurEntreeBlackListeIP
// (the owner journals the lock-out), once per entry. The clock is injectable (`SetHorloge`, local time by default).
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/date_heure.h"
#include "core/horloge.h"
#include "core/objet.h"

namespace nv {

namespace internal {
class TXiEvenementsBlackListe;
class TXiPrivilegesIP;
class TXiScoresIP;
class TXiScoresMachine;
}  // namespace internal

enum TypeParametreSecuriteClientServeur : uint8_t {
  ParametreSecuriteClientServeur_Erreur = 0,
  ParametreSecuriteClientServeur_Aucune = 1,
  ParametreSecuriteClientServeur_AdresseControlee = 2,
  ParametreSecuriteClientServeur_AdressePrivilegiee = 3,
  ParametreSecuriteClientServeur_AdresseInderdite = 4,
  ParametreSecuriteClientServeur_AdresseServeur = 5,
  ParametreSecuriteClientServeur_AdresseServeurHttp = 6,
  ParametreSecuriteClientServeur_AdresseRelais = 7,
  ParametreSecuriteClientServeur_AdresseServiceWeb = 8,
  ParametreSecuriteClientServeur_AdresseClient = 9
};
inline constexpr int NombreGenresAdresse = 10;

// The events of the protocol.
inline constexpr const char* EvenementConnexion = "Connexion";
inline constexpr const char* EvenementIdentification = "Identification";
inline constexpr const char* EvenementAuthentification = "Authentification";
inline constexpr const char* EvenementEchangeDonnees = "EchangeDonnées";

// The journal line of an address entering the blacklist (address, event, points).
inline constexpr const char* MsgEntreeBlackListe = "Adresse %s mise en liste noire : événement %s, %s points";

inline constexpr const char* TexteEnBlackListe = "En Black-Liste";
inline constexpr const char* TexteHorsBlackListe = "No Black-Liste";

// An address as four octets, first octet first.
struct TypeAdresseIP {
  uint32_t A1 = 0, A2 = 0, A3 = 0, A4 = 0;
};

// Whether the text is a dotted IPv4 address (the system's address parser).
bool AdresseIPValide(const std::string& AIp);
// The four octets of the address; four zeros when the text does not parse.
void DecomposerAdresseIP(const std::string& AIp, uint32_t& A1, uint32_t& A2, uint32_t& A3, uint32_t& A4);
TypeAdresseIP DecomposerAdresseIP(const std::string& AIp);
// 0 when A comes after R, 1 when A comes before R, 2 when equal (octet by octet, unsigned).
int ComparerAdressesIP(const TypeAdresseIP& A, const TypeAdresseIP& R);

class TClassBlackListageClientServeur : public TObject {
  NV_CLASSE(TClassBlackListageClientServeur, TObject)
 public:
  TClassBlackListageClientServeur();
  ~TClassBlackListageClientServeur() override;

  // --- Settings (set by the security parameters) ---
  bool FGererParInterdiction = true;
  bool FFiltrageDesApplications = false;
  uint32_t FLimiteNombreEnregistrementBlackList = 500;
  uint32_t FLimiteBlackListageIP = 0;
  uint32_t FLimiteBlackListageMachine = 0;
  uint32_t FValeurSortieBlacklistageIP = 0;
  uint32_t FValeurSortieBlacklistageMachine = 0;
  TDateTime FDelaiSortieBlackListIP = 1.0 / 1440;
  TDateTime FDelaiSortieBlackListMachine = 1.0 / 1440;
  TDateTime FDelaiDePermanenceDansLaBlackListe = 10.0 / 1440;
  bool FDesactiverLaBlackListe = false;
  std::string FSeparateurPourAffichage = ";";
  uint32_t FNombreColonnePourAffichageBlackListIP = 5;
  uint32_t FNombreColonnePourAffichageBlackListMachine = 5;

  // An address enters the blacklist: its dotted text, the event that put it there, its points.
  std::function<void(const std::string& AIp, const std::string& AEvenement, uint32_t APoints)> FSurEntreeBlackListeIP;

  // The clock of the records (local time when empty).
  void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

  // --- Events and scores ---
  // Declares an event, or replaces the flags and weights of the one declared with exactly that name.
  void DeclarerEvenement(const std::string& ANomEvenement, bool AMachine, bool AIp, uint32_t AMalus, uint32_t ABonus);
  // Applies the event's malus (failure) or bonus (success) to the address and, with an identifier, to
  // the machine.
  void EnregistrerResultatEvenement(const std::string& ANomEvenement, const std::string& AIp,
                                    const std::string& AIdentifiantMachine, bool AEchec);
  // Whether the address may go on (the identifier is not consulted).
  bool AutoriserEvenement(const std::string& AIp, const std::string& AIdentifiantMachine);
  // Releases a blacklisted address by hand; true when a blacklisted record was found and updated.
  bool SortieManuelleDeBlackListage(uint32_t AIp_1, uint32_t AIp_2, uint32_t AIp_3, uint32_t AIp_4);

  // --- Lists ---
  void AutorisationIP(const std::string& AIP, TypeParametreSecuriteClientServeur APrivilege);
  // An inclusive range, its bounds in either order.
  void AutorisationPlageIP(const std::string& AIPDebut, const std::string& AIPFin,
                           TypeParametreSecuriteClientServeur APrivilege);
  // Forbids the application kind AInterdiction to the addresses listed under APrivilege.
  void InterdictionApplication(TypeParametreSecuriteClientServeur APrivilege,
                               TypeParametreSecuriteClientServeur AInterdiction);
  // Empties the lists and the prefilter.
  void EffacerIP();

  bool EstUneIPServeurAutorise(const std::string& AIp);
  bool EstUneIPServeurHttpAutorise(const std::string& AIp);
  bool EstUneIPRelaisAutorise(const std::string& AIp);
  bool EstUneIPServiceWebAutorise(const std::string& AIp);
  bool EstUneIPClientAutorise(const std::string& AIp);

  // --- Displays (records oldest first) ---
  std::string ProduireChainePourAffichageBlackListIP();
  std::string ProduireChainePourAffichageBlackListMachine();
  std::string ProduireChainePourAffichageHTMLBlackListIP();
  std::string ProduireChainePourAffichageHTMLBlackListMachine();

  // --- Inspection ---
  uint32_t NombreEnregistrementsIP() const;
  uint32_t NombreEnregistrementsMachine() const;
  uint32_t NombrePrivileges() const;
  // The score of an address: false when it has no record.
  bool ScoreIP(const TypeAdresseIP& A, bool& AEnBlacklist, uint32_t& APoints, uint32_t& ANombreEntrees);
  // The prefilter's entry [position 1..4][octet][kind].
  bool Prefiltre(int APosition, uint32_t AOctet, TypeParametreSecuriteClientServeur AGenre) const;

  // The checks behind the public ones.
  bool VerifierPrivilegeAdresse(const TypeAdresseIP& A, uint32_t AGenre);
  bool AdresseDeclareePourPrivilege(const TypeAdresseIP& A, uint32_t AGenre);
  bool EstEnBlackListe(const TypeAdresseIP& A);

 private:
  TDateTime Maintenant() const;
  bool EstUneIPAutoriseePourApplication(const std::string& AIp, TypeParametreSecuriteClientServeur AGenre);
  bool EstAdresseControlee(const TypeAdresseIP& A) {
    return VerifierPrivilegeAdresse(A, ParametreSecuriteClientServeur_AdresseControlee);
  }
  bool EstAdressePrivilegiee(const TypeAdresseIP& A) {
    return VerifierPrivilegeAdresse(A, ParametreSecuriteClientServeur_AdressePrivilegiee);
  }
  bool EstAdresseInterdite(const TypeAdresseIP& A) {
    return VerifierPrivilegeAdresse(A, ParametreSecuriteClientServeur_AdresseInderdite);
  }
  bool AutoriserAdresse(const TypeAdresseIP& A);
  // Returns whether the address entered the blacklist.
  bool AppliquerPoints(const TypeAdresseIP& A, const std::string& AIdentifiantMachine, uint32_t AValeur, bool AAjouter);
  bool Prefiltre(const TypeAdresseIP& A, uint32_t AGenre) const;
  void MarquerPrefiltre(int APosition, uint32_t ADe, uint32_t AA, uint32_t AGenre);
  // The machine's record: the last address, counting a change.
  void NoterDerniereAdresse(uint32_t ANumero, const TypeAdresseIP& A);
  void LimiterScoresIP();
  void LimiterScoresMachine();
  // The record leaves the blacklist with the exit points, dated now.
  bool SortirDeBlackListe(uint32_t ANumero);

  THorloge FHorloge;
  uint64_t FProchaineSequence = 1;
  bool TableHashCodingIP[4][256][NombreGenresAdresse] = {};
  UniqueObjet<internal::TXiEvenementsBlackListe> FEvenements;
  UniqueObjet<internal::TXiPrivilegesIP> FPrivileges;
  UniqueObjet<internal::TXiScoresIP> FScoresIP;
  UniqueObjet<internal::TXiScoresMachine> FScoresMachine;
};

}  // namespace nv
