// The blacklist: the weights of each security level, a level-3 life on a fake clock, lists and ranges,
// midnight, the table's bound, application bans, and the displays byte for byte.
#include "net/transport/blacklist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_heure.h"

namespace nv::test {
namespace NV_FICHIER {

// Clock values are dates counted in days, so a number of seconds is multiplied by this before it
// is added: 60 * Seconde is one minute.
constexpr double Seconde = 1.0 / 86400;

// Each test gets its own blacklist and a clock that stands still until the test moves FMaintenant.
// Delays are therefore crossed by assignment, without waiting.
class BlackListe : public ::testing::Test {
 protected:
  BlackListe() {
    // The lambda reads FMaintenant through this at each call, so a later assignment is seen at
    // once. The clock belongs to the object held by B: a test that puts another object in B has to
    // set it again.
    B->SetHorloge([this] { return FMaintenant; });
  }

  // The weights and values a security level applies (levels 2 to 4).
  void Niveau(int ANiveau) {
    // One refused attempt costs the connection weight plus 100: 101 points at levels 2 and 3, 102
    // at level 4.
    const uint32_t connexion = ANiveau == 4 ? 2 : 1, bonus = ANiveau == 4 ? 2 : 1;
    B->DeclarerEvenement(EvenementConnexion, false, true, connexion, 0);
    B->DeclarerEvenement(EvenementIdentification, false, true, 100, 0);
    // The last argument is what a success takes off the points; the one before it is what a
    // failure adds.
    B->DeclarerEvenement(EvenementAuthentification, false, true, 100, bonus);
    B->DeclarerEvenement(EvenementEchangeDonnees, false, true, 500, 0);
    B->FDesactiverLaBlackListe = false;
    // The time an address stays out, counted from its last recorded event: 300 s at level 4, 59 s
    // at levels 2 and 3.
    B->FDelaiSortieBlackListIP = (ANiveau == 4 ? 300 : 59) * Seconde;
    // The age after which a record is stale and may be dropped: 11 minutes at level 4, 31 minutes
    // otherwise. It is longer than the exit delay above, so a blacklisted record is released
    // before it can go stale.
    B->FDelaiDePermanenceDansLaBlackListe = (ANiveau == 4 ? 11 : 31) * 60 * Seconde;
    B->FLimiteNombreEnregistrementBlackList = ANiveau == 4 ? 500 : 1000;
    // Points equal to the limit already blacklist: at level 2 a single malformed frame brings
    // exactly 500 and is enough.
    B->FLimiteBlackListageIP = ANiveau == 2 ? 500 : 300;
    // A released address restarts from this value and not from 0, so it has less margin than a new
    // one: 100 points at levels 3 and 4, 200 at level 2.
    B->FValeurSortieBlacklistageIP = ANiveau == 2 ? 300 : 200;
  }
  // A connection accepted, then its identification refused.
  void TentativeRefusee(const std::string& AIp) {
    // The last argument is true for a failure. The connection is reported that way even though it
    // was accepted, which is how its weight gets added at every attempt.
    B->EnregistrerResultatEvenement(EvenementConnexion, AIp, "", true);
    B->EnregistrerResultatEvenement(EvenementIdentification, AIp, "", true);
  }
  // ScoreIP's answer is dropped, so a 0 from here does not prove that the address has a record.
  // Tests that depend on the record existing call ScoreIP themselves.
  uint32_t Points(const std::string& AIp) {
    bool en = false;
    uint32_t points = 0, entrees = 0;
    B->ScoreIP(DecomposerAdresseIP(AIp), en, points, entrees);
    return points;
  }

  // Declared before B, so it is initialised before the blacklist that reads it and outlives it.
  // The starting time is 10:00.
  double FMaintenant = EncoderDate(2024, 9, 2) + 10 * 3600 * Seconde;
  UniqueObjet<TClassBlackListageClientServeur> B{Creer<TClassBlackListageClientServeur>()};
};

// Level 2 reaches 5 * 101 = 505 against 500, having stood at 404 after four attempts. Level 3
// reaches 303 against 300, after 202. Level 4 reaches 3 * 102 = 306 against 300, after 204.
TEST_F(BlackListe, EachLevelBlacklistsAfterItsNumberOfRefusedIdentifications) {
  struct Cas {
    int Niveau;
    int Tentatives;
  };
  for (const Cas c : {Cas{2, 5}, Cas{3, 3}, Cas{4, 3}}) {
    B.reset(Creer<TClassBlackListageClientServeur>());
    B->SetHorloge([this] { return FMaintenant; });
    Niveau(c.Niveau);
    for (int i = 1; i <= c.Tentatives; ++i) {
      // Checked before each attempt, so the test also proves that one attempt fewer leaves the
      // address admitted.
      ASSERT_TRUE(B->AutoriserEvenement("10.0.0.1", "")) << c.Niveau << " " << i;
      TentativeRefusee("10.0.0.1");
    }
    EXPECT_FALSE(B->AutoriserEvenement("10.0.0.1", "")) << c.Niveau;
    // One malformed frame from an unknown address blacklists it at once.
    B->EnregistrerResultatEvenement(EvenementEchangeDonnees, "10.0.0.2", "", true);
    // The 500 points of this one event meet the limit of 500 at level 2 and exceed the 300 of
    // levels 3 and 4.
    EXPECT_FALSE(B->AutoriserEvenement("10.0.0.2", "")) << c.Niveau;
    // A success takes the bonus off, never below 0.
    B->EnregistrerResultatEvenement(EvenementAuthentification, "10.0.0.3", "", false);
    // The points are unsigned: taking a bonus of 1 or 2 from 0 without a floor would give a value
    // near 2^32 and blacklist an address for succeeding.
    EXPECT_EQ(Points("10.0.0.3"), 0u);
  }
}

// Follows one address through entry, refusal, release by delay, second entry and release by hand.
// The steps share one record, so their order matters.
TEST_F(BlackListe, ALevel3LifeOnAFakeClock) {
  Niveau(3);
  for (int i = 0; i < 3; ++i) {
    FMaintenant += Seconde;
    TentativeRefusee("192.168.0.7");
  }
  // Three attempts at 101 points each.
  EXPECT_EQ(Points("192.168.0.7"), 303u);
  // The moment of the last counted event, from which the 59 s run.
  const double blacklistee = FMaintenant;
  // Refused connections report nothing: the record's time stays the event's.
  FMaintenant += 30 * Seconde;
  // This check at 30 s must leave the record's time alone. If it restarted the delay, the address
  // would still be refused at 60 s below.
  EXPECT_FALSE(B->AutoriserEvenement("192.168.0.7", ""));
  FMaintenant = blacklistee + 58 * Seconde;
  EXPECT_FALSE(B->AutoriserEvenement("192.168.0.7", "")) << "within the 59 s";
  // Points are frozen while blacklisted.
  B->EnregistrerResultatEvenement(EvenementAuthentification, "192.168.0.7", "", false);
  // A counted success would have given 302. The event must not move the record's time either: it
  // comes at 58 s, and the release is expected 2 s later.
  EXPECT_EQ(Points("192.168.0.7"), 303u);
  FMaintenant = blacklistee + 60 * Seconde;
  // 60 s is past the 59 s delay, so this check lets the address back in with its points brought
  // down to the exit value.
  EXPECT_TRUE(B->AutoriserEvenement("192.168.0.7", ""));
  EXPECT_EQ(Points("192.168.0.7"), 200u);
  TentativeRefusee("192.168.0.7");
  // A single attempt is enough this time: 200 + 1 + 100 = 301, above the limit of 300.
  EXPECT_FALSE(B->AutoriserEvenement("192.168.0.7", ""));
  bool en = false;
  uint32_t points = 0, entrees = 0;
  ASSERT_TRUE(B->ScoreIP(DecomposerAdresseIP("192.168.0.7"), en, points, entrees));
  EXPECT_TRUE(en);
  EXPECT_EQ(points, 301u);
  // The count of entries survives the release; it counts how often the address was blacklisted,
  // not its events.
  EXPECT_EQ(entrees, 2u);
  // A hand release restarts it from the exit value.
  EXPECT_TRUE(B->SortieManuelleDeBlackListage(192, 168, 0, 7));
  // The second call finds an address that is no longer blacklisted and answers false, so the
  // result tells whether something was released.
  EXPECT_FALSE(B->SortieManuelleDeBlackListage(192, 168, 0, 7));
  EXPECT_TRUE(B->AutoriserEvenement("192.168.0.7", ""));
  EXPECT_EQ(Points("192.168.0.7"), 200u);
}

// The owner hears of each entry once, with the address, the event that caused it and the points;
// events on a frozen record, other addresses and a privileged one tell nothing.
TEST_F(BlackListe, EachEntryIsToldOnceWithItsAddressEventAndPoints) {
  Niveau(3);
  B->AutorisationIP("10.0.0.9", ParametreSecuriteClientServeur_AdressePrivilegiee);
  std::vector<std::string> entrees;
  // The callback runs inside EnregistrerResultatEvenement: the loop below reads entrees as soon as
  // that call returns. It receives the points after the event was added.
  B->FSurEntreeBlackListeIP = [&](const std::string& AIp, const std::string& AEvenement, uint32_t APoints) {
    entrees.push_back(AIp + " " + AEvenement + " " + std::to_string(APoints));
  };
  // Dits holds what this one step must tell, not the running total, because entrees is emptied
  // before each step.
  struct Pas {
    const char* Evenement;
    const char* Ip;
    bool Echec;
    std::vector<std::string> Dits;
  };
  const Pas pas[] = {
      {EvenementIdentification, "192.168.0.7", true, {}},
      {EvenementIdentification, "192.168.0.8", true, {}},
      {EvenementIdentification, "192.168.0.7", true, {}},
      {EvenementAuthentification, "192.168.0.7", true, {"192.168.0.7 Authentification 300"}},
      {EvenementConnexion, "192.168.0.7", true, {}},    // frozen while blacklisted
      {EvenementEchangeDonnees, "10.0.0.9", true, {}},  // privileged
      {EvenementEchangeDonnees, "192.168.0.8", true, {"192.168.0.8 EchangeDonnées 600"}},
  };
  for (const Pas& p : pas) {
    SCOPED_TRACE(std::string(p.Evenement) + " " + p.Ip);
    entrees.clear();
    B->EnregistrerResultatEvenement(p.Evenement, p.Ip, "", p.Echec);
    EXPECT_EQ(entrees, p.Dits);
  }
  // Released after the delay, it is told again when it enters again.
  FMaintenant += 60 * Seconde;
  // The release puts the record back at 200, so the single authentication failure below reaches
  // 300 again and is told with the same text as the first time.
  EXPECT_TRUE(B->AutoriserEvenement("192.168.0.7", ""));
  entrees.clear();
  B->EnregistrerResultatEvenement(EvenementAuthentification, "192.168.0.7", "", true);
  EXPECT_EQ(entrees, std::vector<std::string>{"192.168.0.7 Authentification 300"});
}

// Niveau is not called, so the limits are the ones the object is created with; a first event of 25
// points already meets them.
TEST_F(BlackListe, AfterCreationTheFirstEventBlacklistsAndModesDecideForUnlistedAddresses) {
  // By interdiction, an address on no list is admitted; by authorisation, further down, it is
  // refused.
  EXPECT_TRUE(B->AutoriserEvenement("1.2.3.4", "")) << "by interdiction, empty lists";
  B->DeclarerEvenement(EvenementConnexion, false, true, 25, 0);
  B->EnregistrerResultatEvenement("Inconnu", "1.2.3.4", "", true);
  EXPECT_TRUE(B->AutoriserEvenement("1.2.3.4", "")) << "undeclared events are ignored";
  // The event must be spelt with the same case as its declaration. Another spelling is treated as
  // undeclared and adds no points.
  B->EnregistrerResultatEvenement("connexion", "1.2.3.4", "", true);
  EXPECT_TRUE(B->AutoriserEvenement("1.2.3.4", "")) << "event names are exact";
  B->EnregistrerResultatEvenement(EvenementConnexion, "1.2.3.4", "", true);
  EXPECT_FALSE(B->AutoriserEvenement("1.2.3.4", ""));
  // A text that is no address counts as 0.0.0.0.
  B->EnregistrerResultatEvenement(EvenementConnexion, "pas une adresse", "", true);
  EXPECT_FALSE(B->AutoriserEvenement("0.0.0.0", ""));

  // The mode is read at each check: switching it takes effect at once and leaves the lists as they
  // are.
  B->FGererParInterdiction = false;
  EXPECT_FALSE(B->AutoriserEvenement("5.6.7.8", "")) << "by authorisation, empty lists";
  B->AutorisationIP("5.6.7.8", ParametreSecuriteClientServeur_AdresseControlee);
  // Being listed as controlled is enough to pass in this mode; the address needs no privilege.
  EXPECT_TRUE(B->AutoriserEvenement("5.6.7.8", ""));
  B->FGererParInterdiction = true;
  B->AutorisationIP("9.9.9.9", ParametreSecuriteClientServeur_AdresseInderdite);
  EXPECT_FALSE(B->AutoriserEvenement("9.9.9.9", ""));
  // The ban covers the one address given, not its neighbours.
  EXPECT_TRUE(B->AutoriserEvenement("9.9.9.8", ""));
}

// Declaring a name again replaces its weight, while a name that differs by case alone is refused.
// The points stop at the largest 32-bit value.
TEST_F(BlackListe, DeclarationsReplaceWeightsAndPointsSaturate) {
  // With the highest possible limit, the address enters only when its points are saturated, so the
  // sum can be read at each stage.
  B->FLimiteBlackListageIP = 0xFFFFFFFF;
  B->DeclarerEvenement("E", false, true, 10, 0);
  B->DeclarerEvenement("E", true, true, 0x80000000, 0);
  B->DeclarerEvenement("e", false, true, 1, 0);  // refused: equal to "E" ignoring case
  B->EnregistrerResultatEvenement("E", "1.1.1.1", "", true);
  // The second declaration counts alone: had the first weight of 10 been added, this would read
  // 0x8000000A.
  EXPECT_EQ(Points("1.1.1.1"), 0x80000000u);
  B->EnregistrerResultatEvenement("E", "1.1.1.1", "", true);
  // 0x80000000 twice is 2^32, which would be 0 in 32 bits and would clear the worst offender.
  EXPECT_EQ(Points("1.1.1.1"), 0xFFFFFFFFu) << "saturated, not wrapped round to 0";
  EXPECT_FALSE(B->AutoriserEvenement("1.1.1.1", ""));
  B->EnregistrerResultatEvenement("e", "2.2.2.2", "", true);
  bool en = false;
  uint32_t points = 0, entrees = 0;
  // Declarations are compared ignoring case but events exactly, so "e" stays unknown and its event
  // does not even create a record.
  EXPECT_FALSE(B->ScoreIP(DecomposerAdresseIP("2.2.2.2"), en, points, entrees)) << "the refused declaration";
}

TEST_F(BlackListe, PrivilegedAddressesPassAndResetAndADisabledBlacklistResets) {
  Niveau(3);
  B->EnregistrerResultatEvenement(EvenementEchangeDonnees, "10.1.1.1", "", true);
  ASSERT_FALSE(B->AutoriserEvenement("10.1.1.1", ""));
  // Listing the address does not touch its record. The privilege is looked at before the
  // blacklisted state, which is why the next check passes.
  B->AutorisationIP("10.1.1.1", ParametreSecuriteClientServeur_AdressePrivilegiee);
  EXPECT_TRUE(B->AutoriserEvenement("10.1.1.1", "")) << "admitted while its record says blacklisted";
  // The next event is what resets the record of a privileged address, even when that event is a
  // failure.
  B->EnregistrerResultatEvenement(EvenementEchangeDonnees, "10.1.1.1", "", true);
  // The starting values are the opposite of those expected, so the assertions also prove that
  // ScoreIP wrote its results.
  bool en = true;
  uint32_t points = 1, entrees = 0;
  ASSERT_TRUE(B->ScoreIP(DecomposerAdresseIP("10.1.1.1"), en, points, entrees));
  EXPECT_FALSE(en);
  EXPECT_EQ(points, 0u);
  EXPECT_EQ(entrees, 1u) << "the count of entries stays";

  B->FDesactiverLaBlackListe = true;
  // Three such events would bring 1500 points. While the blacklist is disabled each leaves the
  // record at 0.
  for (int i = 0; i < 3; ++i) B->EnregistrerResultatEvenement(EvenementEchangeDonnees, "10.2.2.2", "", true);
  EXPECT_TRUE(B->AutoriserEvenement("10.2.2.2", ""));
  EXPECT_EQ(Points("10.2.2.2"), 0u);
}

TEST_F(BlackListe, RangesHoldEveryAddressBetweenTheirBoundsGivenInEitherOrder) {
  // With filtering off the questions about relays and servers answer yes to everyone, and the
  // false rows below could not hold.
  B->FFiltrageDesApplications = true;
  // The bounds are given high to low here; the range must still hold 10 to 20, both included.
  B->AutorisationPlageIP("192.168.1.20", "192.168.1.10", ParametreSecuriteClientServeur_AdresseRelais);
  B->AutorisationPlageIP("10.0.0.250", "10.0.1.5", ParametreSecuriteClientServeur_AdresseRelais);
  B->AutorisationPlageIP("172.16.0.0", "172.31.255.255", ParametreSecuriteClientServeur_AdresseServeurHttp);
  struct Cas {
    const char* Ip;
    bool Relais;
  };
  const Cas cas[] = {
      {"192.168.1.10", true},  {"192.168.1.15", true}, {"192.168.1.20", true}, {"192.168.1.9", false},
      {"192.168.1.21", false}, {"10.0.0.250", true},   {"10.0.0.251", true},   {"10.0.0.255", true},
      {"10.0.1.0", true},      {"10.0.1.5", true},     {"10.0.0.249", false},  {"10.0.1.6", false},
      {"10.0.2.0", false},     {"11.0.0.251", false},  {"10.0.0.5", false},    {"172.20.0.1", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(B->EstUneIPRelaisAutorise(c.Ip), c.Relais) << c.Ip;
  EXPECT_TRUE(B->EstUneIPServeurHttpAutorise("172.20.9.200"));
  // The address just after 172.31.255.255.
  EXPECT_FALSE(B->EstUneIPServeurHttpAutorise("172.32.0.0"));
  // The prefilter of a range marks its common octets exactly and everything after the first
  // differing one.
  EXPECT_TRUE(B->Prefiltre(4, 251, ParametreSecuriteClientServeur_AdresseRelais));
  EXPECT_FALSE(B->Prefiltre(3, 2, ParametreSecuriteClientServeur_AdresseRelais));
  // Clears the ranges, the privileges and the prefilter together. A mark left behind would still
  // announce addresses that are no longer listed.
  B->EffacerIP();
  EXPECT_FALSE(B->EstUneIPRelaisAutorise("192.168.1.15"));
  EXPECT_EQ(B->NombrePrivileges(), 0u);
  EXPECT_FALSE(B->Prefiltre(1, 192, ParametreSecuriteClientServeur_AdresseRelais));
}

TEST_F(BlackListe, ApplicationBansForbidAKindToTheAddressesOfAnother) {
  B->AutorisationIP("10.0.0.5", ParametreSecuriteClientServeur_AdresseRelais);
  // The first kind names the addresses concerned, the second what they may no longer be: a relay's
  // address cannot act as a client.
  B->InterdictionApplication(ParametreSecuriteClientServeur_AdresseRelais,
                             ParametreSecuriteClientServeur_AdresseClient);
  EXPECT_TRUE(B->EstUneIPClientAutorise("10.0.0.5")) << "filtering off";
  EXPECT_TRUE(B->EstUneIPRelaisAutorise("10.0.0.5"));
  B->FFiltrageDesApplications = true;
  EXPECT_FALSE(B->EstUneIPClientAutorise("10.0.0.5"));
  EXPECT_TRUE(B->EstUneIPRelaisAutorise("10.0.0.5"));
  // An address on no list may be a client, a server or a web service, but not a relay: that kind
  // has to be granted.
  EXPECT_TRUE(B->EstUneIPClientAutorise("10.0.0.6"));
  EXPECT_FALSE(B->EstUneIPRelaisAutorise("10.0.0.6"));
  EXPECT_TRUE(B->EstUneIPServeurAutorise("10.0.0.6"));
  EXPECT_TRUE(B->EstUneIPServiceWebAutorise("10.0.0.6"));
}

TEST_F(BlackListe, DelaysRunAcrossMidnight) {
  Niveau(3);
  // 23:59:30, so both checks fall on the next day. Comparing times of day alone would give a
  // negative delay.
  FMaintenant = EncoderDate(2024, 9, 2) + (23 * 3600 + 59 * 60 + 30) * Seconde;
  B->EnregistrerResultatEvenement(EvenementEchangeDonnees, "10.9.9.9", "", true);
  FMaintenant = EncoderDate(2024, 9, 3) + 20 * Seconde;  // 50 s later
  EXPECT_FALSE(B->AutoriserEvenement("10.9.9.9", ""));
  // The fields are state, address, time of the record, count of entries and points.
  EXPECT_EQ(B->ProduireChainePourAffichageBlackListIP(), "En Black-Liste;10.9.9.9;23:59:30;1;500;");
  FMaintenant = EncoderDate(2024, 9, 3) + 40 * Seconde;  // 70 s later
  EXPECT_TRUE(B->AutoriserEvenement("10.9.9.9", ""));
  // The release also stamps the record with its own time, 00:00:40, and shows the exit value of
  // 200.
  EXPECT_EQ(B->ProduireChainePourAffichageBlackListIP(), "No Black-Liste;10.9.9.9;00:00:40;1;200;");
}

TEST_F(BlackListe, TheOldestRecordGoesWhenTheTableOverflowsOrIsStale) {
  // One point per event stays far below this limit, so no record is blacklisted and age alone
  // decides which one goes.
  B->FLimiteBlackListageIP = 1000;
  B->DeclarerEvenement(EvenementConnexion, false, true, 1, 0);
  const double debut = FMaintenant;
  for (int i = 0; i < 500; ++i) {
    // Address 10.0.1.250 gets the earliest time though it is not the first created.
    FMaintenant = debut + (i == 250 ? 0 : 10 + i) * Seconde;
    B->EnregistrerResultatEvenement(EvenementConnexion,
                                    "10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250), "", true);
  }
  EXPECT_EQ(B->NombreEnregistrementsIP(), 500u);
  FMaintenant = debut + 1000 * Seconde;
  // The 501st address pushes out one record, so the count stays at 500. Choosing by creation order
  // would have dropped 10.0.0.0.
  B->EnregistrerResultatEvenement(EvenementConnexion, "10.0.9.9", "", true);
  EXPECT_EQ(B->NombreEnregistrementsIP(), 500u);
  bool en;
  uint32_t points, entrees;
  EXPECT_FALSE(B->ScoreIP({10, 0, 1, 0}, en, points, entrees)) << "the earliest time went";
  EXPECT_TRUE(B->ScoreIP({10, 0, 0, 0}, en, points, entrees));
  // Stale records go one per admission check, the oldest first.
  FMaintenant = debut + 10 * Seconde + B->FDelaiDePermanenceDansLaBlackListe + 1.5 * Seconde;
  // The first two records, stamped at 10 s and 11 s, are overdue by 1.5 s and 0.5 s; the third, at
  // 12 s, has 0.5 s left. The half seconds keep rounding from deciding. The address checked gets
  // no record of its own.
  B->AutoriserEvenement("1.1.1.1", "");
  B->AutoriserEvenement("1.1.1.1", "");
  EXPECT_EQ(B->NombreEnregistrementsIP(), 498u);
  EXPECT_FALSE(B->ScoreIP({10, 0, 0, 0}, en, points, entrees));
  EXPECT_FALSE(B->ScoreIP({10, 0, 0, 1}, en, points, entrees));
  EXPECT_TRUE(B->ScoreIP({10, 0, 0, 2}, en, points, entrees));
}

TEST_F(BlackListe, DisplaysAreByteExact) {
  B->FLimiteBlackListageIP = 500;
  B->FLimiteBlackListageMachine = 500;
  B->DeclarerEvenement(EvenementEchangeDonnees, false, true, 500, 0);
  B->DeclarerEvenement(EvenementConnexion, false, true, 100, 0);
  // The clock goes back between the first two events, so the record created second is the older
  // one and must be displayed first.
  FMaintenant = EncoderDate(2024, 9, 2) + (12 * 3600 + 5) * Seconde;
  // The third argument identifies the machine. This one holds the characters that HTML requires to
  // be escaped.
  B->EnregistrerResultatEvenement(EvenementConnexion, "5.6.7.8", "<b>&\"", true);
  FMaintenant = EncoderDate(2024, 9, 2) + 12 * 3600 * Seconde;
  B->EnregistrerResultatEvenement(EvenementEchangeDonnees, "1.2.3.4", "", true);
  // The machine's second event, from another address.
  FMaintenant = EncoderDate(2024, 9, 2) + (12 * 3600 + 9) * Seconde;
  B->EnregistrerResultatEvenement(EvenementConnexion, "5.6.7.9", "<b>&\"", true);

  EXPECT_EQ(B->ProduireChainePourAffichageBlackListIP(),
            "En Black-Liste;1.2.3.4;12:00:00;1;500;No Black-Liste;5.6.7.8;12:00:05;0;100;"
            "No Black-Liste;5.6.7.9;12:00:09;0;100;");
  // The event sent with an empty identification has no line here. The machine's line carries the
  // time and address of its latest event.
  EXPECT_EQ(B->ProduireChainePourAffichageBlackListMachine(), "No Black-Liste;<b>&\";12:00:09;0;100;5.6.7.9;1;");
  B->FSeparateurPourAffichage = "|";
  // The text display leaves the identification as it is, so a separator occurring inside it would
  // shift the fields for a reader that splits the line.
  EXPECT_EQ(B->ProduireChainePourAffichageBlackListMachine(), "No Black-Liste|<b>&\"|12:00:09|0|100|5.6.7.9|1|");

  const std::string titreIP =
      "<TABLE cellspacing=\"0\" cellpadding=\"0\"><TR align=center><TD class=titre width=74px>Heure</TD>"
      "<TD class=titre width=100px>IP</TD><TD class=titre width=34px>Etat</TD>"
      "<TD class=titre width=48px>Nb. sus.</TD><TD class=titreborddroit width=48px>Points</TD></TR>";
  // The state is a red cell with an S for a blacklisted address and a blank cell otherwise.
  EXPECT_EQ(B->ProduireChainePourAffichageHTMLBlackListIP(),
            titreIP +
                "<TR><TD class=contenubordgauche>12:00:00</TD><TD class=contenu>1.2.3.4</TD>"
                "<TD align=\"center\" bgcolor=\"#FF0000\" class=contenu>S</TD>"
                "<TD align=\"center\" class=contenu>1</TD><TD align=\"center\" class=contenuborddroit>500</TD></TR>"
                "<TR><TD class=contenubordgauche>12:00:05</TD><TD class=contenu>5.6.7.8</TD>"
                "<TD class=contenu>&nbsp;</TD>"
                "<TD align=\"center\" class=contenu>0</TD><TD align=\"center\" class=contenuborddroit>100</TD></TR>"
                "<TR><TD class=contenubordgauche>12:00:09</TD><TD class=contenu>5.6.7.9</TD>"
                "<TD class=contenu>&nbsp;</TD>"
                "<TD align=\"center\" class=contenu>0</TD><TD align=\"center\" class=contenuborddroit>100</TD></TR>"
                "</TABLE>");
  // The identification comes from the peer and must come out escaped here, or it would be read as
  // part of the page.
  EXPECT_EQ(B->ProduireChainePourAffichageHTMLBlackListMachine(),
            "<TABLE cellspacing=\"0\" cellpadding=\"0\"><TR><TD class=titre width=74px>Heure</TD>"
            "<TD class=titre width=120px>identification</TD><TD class=titre width=100px>Der.IP</TD>"
            "<TD class=titre width=45px>Nb IP</TD><TD class=titre width=33px>Etat</TD>"
            "<TD class=titreborddroit width=47px>Nb. sus.</TD></TR>"
            "<TR><TD class=contenuborddroit>12:00:09</TD><TD class=contenu>&lt;b&gt;&amp;&quot;</TD>"
            "<TD class=contenu>5.6.7.9</TD><TD class=contenu>1</TD><TD class=contenu>&nbsp;</TD>"
            "<TD class=contenubordgauche>0</TD></TR></TABLE>");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
