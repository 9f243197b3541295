// Presence discovery: the UDP server on a socket double (present peers, presence answers, host records,
// offences, its own broadcast, expiry), the presence limiter on a fake clock, and the end point.
#include "net/transport/communication_udp.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/date_heure.h"
#include "core/octets.h"
#include "core/support/aller_retour.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ip_end_point.h"
#include "net/transport/support/sockets_essai.h"

namespace nv::test {
namespace NV_FICHIER {

constexpr double Seconde = 1.0 / 86400.0;

std::string Le32(uint32_t AValeur) {
  std::string s(4, '\0');
  EcrirePetitBoutiste(s.data(), AValeur);
  return s;
}

// The 12 bytes of a presence request: process kind, then the name as a 10-character ANSI short string
// (bytes after the name are garbage, never compared).
std::string DemandePresence(const std::string& ANom, uint8_t AGenre = GP_Client) {
  std::string d(1, static_cast<char>(AGenre));
  d += static_cast<char>(ANom.size());
  d += ANom;
  d.resize(12, '\x5A');
  return d;
}

struct TDatagramme {
  TypeAdresseSocket Adresse;
  std::string Octets;
};

class PresenceUdp : public ::testing::Test {
 protected:
  PresenceUdp() : U(Creer<TCommunicationUdpServeur>()) {
    U->FDelaiArretImminentMs = 0;
    U->SetBlackListage(FCompteur.FBlackListe.get());
    U->FNomApplication = TypeNomApplication("EDT");
    U->FPortLocal = "0";
    U->FHorloge = [this] { return FMaintenant; };
    U->GetLimitationDemandeDePresence().SetHorloge([this] { return FMaintenant; });
    U->GetLimitationDemandeDePresence().FNombreSignalerPresenceParSecondeMaximum = 1000;
    U->FEnvoyerDatagramme = [this](const TypeAdresseSocket& A, std::string_view D) {
      FEnvoyes.push_back({A, std::string(D)});
    };
    U->FAdressesLocales = [] { return std::vector<uint32_t>{AdresseSocket("192.168.1.10").Adresse}; };
    U->FPortSocket = [] { return uint16_t{5000}; };
    U->FSurChangementClientsPresents = [this] { ++FChangements; };
    U->FSurSuppressionInfosDistant = [this](int32_t AIdent, int32_t) { FSupprimes.push_back(AIdent); };
    EXPECT_TRUE(U->Activer());
    FChangements = 0;
  }
  ~PresenceUdp() override {
    U->FSurChangementClientsPresents = nullptr;
    U->FSurSuppressionInfosDistant = nullptr;
    U->FEnvoyerDatagramme = nullptr;
  }
  void Recevoir(const std::string& AIp, uint32_t ACode, std::string_view ADonnees, uint16_t APort = 6000) {
    U->RecevoirDatagramme(AdresseSocket(AIp, APort), TrameCompressee(ChargeOrdre(ACode, 0, 0, ADonnees)));
  }
  // The orders sent, each with its destination, then forgotten.
  std::vector<std::pair<std::string, TOrdreEmis>> Envoyes() {
    std::vector<std::pair<std::string, TOrdreEmis>> r;
    for (const TDatagramme& d : FEnvoyes)
      for (const TOrdreEmis& o : OrdresEmis(d.Octets)) r.emplace_back(TexteAdresseSocket(d.Adresse), o);
    FEnvoyes.clear();
    return r;
  }
  std::vector<uint32_t> CodesEnvoyes() {
    std::vector<uint32_t> c;
    for (auto& [a, o] : Envoyes()) c.push_back(o.Code);
    return c;
  }

  TChiffrementInstalle FChiffrement;
  TCompteurInfractions FCompteur;
  TDateTime FMaintenant = EncoderDate(2026, 12, 14) + 0.5;
  UniqueObjet<TCommunicationUdpServeur> U;
  std::vector<TDatagramme> FEnvoyes;
  int FChangements = 0;
  std::vector<int32_t> FSupprimes;
};

TEST_F(PresenceUdp, OnlyTheExactNameIsAnsweredAndANewAddressIsAskedWhoItIs) {
  struct Cas {
    std::string Nom;
    bool Reponse;
  };
  const std::vector<Cas> cas = {{"EDT", true}, {"edt", false}, {"EDT2", false}, {"ED", false}, {"", false}};
  int n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string ip = "10.0.0." + std::to_string(++n);
    Recevoir(ip, CM_DEMANDER_PRESENCE, DemandePresence(c.Nom));
    const auto envoyes = Envoyes();
    ASSERT_GE(envoyes.size(), 1u);
    EXPECT_EQ(envoyes[0].second.Code, CM_DEMANDER_HOST);  // first, before the datagram is handled
    EXPECT_EQ(envoyes[0].first, ip);
    ASSERT_EQ(envoyes.size(), c.Reponse ? 2u : 1u);
    if (c.Reponse) {
      EXPECT_EQ(envoyes[1].second.Code, CM_SIGNALER_PRESENCE);
      EXPECT_TRUE(envoyes[1].second.Donnees.empty());
    }
  }
  // A known address is not asked again.
  Recevoir("10.0.0.1", CM_DEMANDER_PRESENCE, DemandePresence("EDT"));
  EXPECT_EQ(CodesEnvoyes(), std::vector<uint32_t>{CM_SIGNALER_PRESENCE});
  EXPECT_EQ(U->ClientsPresents().NombreArticles(), 5u);
}

TEST_F(PresenceUdp, APresenceRequestOfTheWrongSizeIsAnOffence) {
  for (size_t taille : {size_t{11}, size_t{13}}) {
    std::string d = DemandePresence("EDT");
    d.resize(taille, '\0');
    Recevoir("192.168.1.5", CM_DEMANDER_PRESENCE, d);
  }
  EXPECT_EQ(CodesEnvoyes(), std::vector<uint32_t>{CM_DEMANDER_HOST});
  EXPECT_EQ(FCompteur.Infractions(), 2u);
}

TEST_F(PresenceUdp, ItsOwnBroadcastComingBackIsIgnored) {
  U->RecevoirDatagramme(AdresseSocket("192.168.1.10", 5000),
                        TrameCompressee(ChargeOrdre(CM_DEMANDER_PRESENCE, 0, 0, DemandePresence("EDT"))));
  EXPECT_TRUE(FEnvoyes.empty());
  EXPECT_EQ(U->ClientsPresents().NombreArticles(), 0u);
  // The same machine on another port is a peer.
  Recevoir("192.168.1.10", CM_DEMANDER_PRESENCE, DemandePresence("EDT"), 5001);
  EXPECT_EQ(CodesEnvoyes(), (std::vector<uint32_t>{CM_DEMANDER_HOST, CM_SIGNALER_PRESENCE}));
}

TEST_F(PresenceUdp, APeerSilentForTwentySecondsIsForgotten) {
  Recevoir("10.0.0.1", CM_DEMANDER_HOST, "");
  FMaintenant += 10 * Seconde;
  Recevoir("10.0.0.2", CM_DEMANDER_HOST, "");
  ASSERT_TRUE(U->TrouverClientPresent(AdresseSocket("10.0.0.2", 6000)));
  const int32_t second = U->GetPointeurClientPresent().IdentConnexion;
  FMaintenant += 10 * Seconde;
  U->ExpirerClientsPresents();
  EXPECT_EQ(FSupprimes, std::vector<int32_t>{1});
  EXPECT_FALSE(U->TrouverClientPresent(AdresseSocket("10.0.0.1", 6000)));
  FChangements = 0;
  FMaintenant += 9 * Seconde;
  U->ExpirerClientsPresents();
  EXPECT_TRUE(U->TrouverClientPresent(second));
  FMaintenant += 1 * Seconde;
  U->ExpirerClientsPresents();
  EXPECT_EQ(FSupprimes, (std::vector<int32_t>{1, second}));
  EXPECT_EQ(FChangements, 1);
  // A new datagram from a forgotten address makes a new peer with a new ident.
  Recevoir("10.0.0.1", CM_DEMANDER_HOST, "");
  EXPECT_TRUE(U->TrouverClientPresent(3));
}

TEST_F(PresenceUdp, AFrameCutAcrossDatagramsIsReadOnceWholeAndAPileIsCut) {
  const std::string trame = TrameCompressee(ChargeOrdre(CM_DEMANDER_PRESENCE, 0, 0, DemandePresence("EDT")));
  const TypeAdresseSocket a = AdresseSocket("10.0.0.1", 6000);
  U->RecevoirDatagramme(a, TrameCompressee(ChargeOrdre(CM_DEMANDER_HOST, 0, 0, "")));
  Envoyes();
  // Cut in the head, right after it, in the content, before its last byte.
  for (size_t coupe : {size_t{1}, size_t{5}, size_t{6}, size_t{12}, trame.size() - 1}) {
    SCOPED_TRACE(coupe);
    U->RecevoirDatagramme(a, trame.substr(0, coupe));
    EXPECT_TRUE(FEnvoyes.empty());
    U->RecevoirDatagramme(a, trame.substr(coupe));
    EXPECT_EQ(CodesEnvoyes(), std::vector<uint32_t>{CM_SIGNALER_PRESENCE});
  }
  EXPECT_EQ(FCompteur.Infractions("10.0.0.1"), 0u);
  // A head announcing a frame longer than a peer may keep waiting: once past the bound the bytes are
  // dropped as an offence, and the next whole frame is read.
  std::string tete = "\x01\x01" + Le32(1000000);
  U->RecevoirDatagramme(a, tete + std::string(TailleMaxDatagramme - tete.size(), 'x'));
  size_t attente = TailleMaxDatagramme;
  while (attente <= TailleMaxFileUdp) {
    EXPECT_EQ(FCompteur.Infractions("10.0.0.1"), 0u);
    U->RecevoirDatagramme(a, std::string(TailleMaxDatagramme, 'x'));
    attente += TailleMaxDatagramme;
  }
  EXPECT_EQ(FCompteur.Infractions("10.0.0.1"), 1u);
  U->RecevoirDatagramme(a, trame);
  EXPECT_EQ(CodesEnvoyes(), std::vector<uint32_t>{CM_SIGNALER_PRESENCE});
  EXPECT_EQ(FCompteur.Infractions("10.0.0.1"), 1u);
}

TEST_F(PresenceUdp, ClientHostRecordsAreKept) {
  auto ansi = [](const std::string& t, size_t c) {
    std::string s(1, static_cast<char>(t.size()));
    s += t;
    s.resize(c + 1, '\0');
    return s;
  };
  const std::string ancien =
      std::string(1, '\3') + ansi("VIEUX", 31) + "\xAA\xBB\xCC\xDD" + Le32(6) + Le32(5) + Le32(4) + Le32(3);
  const std::string actuel =
      std::string(1, '\3') + ansi("NEUF", 31) + ansi("EDT", 255) + Le32(9) + Le32(8) + Le32(7) + Le32(6);
  Recevoir("10.0.0.1", CM_ENVOYER_HOST, ancien);
  Recevoir("10.0.0.2", CM_ENVOYER_HOST, actuel);
  struct Cas {
    std::string Ip, Host, Application;
    uint32_t NoVersion;
  };
  for (const Cas& c : {Cas{"10.0.0.1", "VIEUX", "", 6}, Cas{"10.0.0.2", "NEUF", "EDT", 9}}) {
    ASSERT_TRUE(U->TrouverClientPresent(AdresseSocket(c.Ip, 6000)));
    const TypeClient& p = U->GetPointeurClientPresent();
    EXPECT_EQ(p.GenreClient, GP_Client);
    EXPECT_EQ(p.Host.AnsiVersChaine(), c.Host);
    EXPECT_EQ(p.Version.NomApplication.AnsiVersChaine(), c.Application);
    EXPECT_EQ(p.Version.NoVersion, c.NoVersion);
    EXPECT_EQ(p.Proto, UDP);
  }
  // A host request is answered with the 361-byte server record; CM_DECONNEXION forgets the peer.
  Envoyes();
  Recevoir("10.0.0.2", CM_DEMANDER_HOST, "");
  const auto e = Envoyes();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].second.Donnees.size(), 361u);
  Recevoir("10.0.0.2", CM_DECONNEXION, std::string(16, '\0'));
  EXPECT_FALSE(U->TrouverClientPresent(AdresseSocket("10.0.0.2", 6000)));
}

TEST_F(PresenceUdp, ABroadcastGoesToTheDistantPort) {
  U->FPortDistant = "5000";
  U->DemanderServeursPresents();
  ASSERT_EQ(FEnvoyes.size(), 1u);
  EXPECT_EQ(TexteAdresseSocket(FEnvoyes[0].Adresse), "255.255.255.255");
  EXPECT_EQ(FEnvoyes[0].Adresse.Port, TIPAddress::HostToNetworkOrder(uint16_t{5000}));
  const auto o = OrdresEmis(FEnvoyes[0].Octets);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].Code, CM_DEMANDER_PRESENCE);
  EXPECT_EQ(o[0].Donnees, std::string("\x02\x03"
                                      "EDT",
                                      5) +
                              std::string(7, '\0'));
}

// --- The presence limiter ---

class LimitationPresence : public ::testing::Test {
 protected:
  LimitationPresence() : L(Creer<TClassLimitationDemandeDePresence>()) {
    L->SetHorloge([this] { return FMaintenant; });
  }
  TDateTime FMaintenant = EncoderDate(2026, 12, 14) + 0.5 + 0.25 * Seconde;
  UniqueObjet<TClassLimitationDemandeDePresence> L;
};

TEST_F(LimitationPresence, TheRequestAfterTheMaximumStartsASuspension) {
  std::vector<bool> r;
  for (int i = 0; i < 8; ++i) r.push_back(L->AutoriserSignalerPresence());
  EXPECT_EQ(r, (std::vector<bool>{true, true, true, true, true, true, true, false}));
  EXPECT_EQ(L->Saturations().size(), 1u);
}

TEST_F(LimitationPresence, SecondsOfTheClockAreCountedNotTheSecondsField) {
  L->FNombreSignalerPresenceParSecondeMaximum = 1;
  // One request per minute at the same seconds field never saturates.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(L->AutoriserSignalerPresence());
    FMaintenant += 60 * Seconde;
  }
  EXPECT_TRUE(L->Saturations().empty());
}

TEST_F(LimitationPresence, TheDelayIsInSeconds) {
  struct Cas {
    uint32_t Maximum, Delai;
  };
  for (const Cas& c : {Cas{1000, 0}, Cas{200, 5}, Cas{100, 20}, Cas{50, 30}}) {
    SCOPED_TRACE(c.Delai);
    L.reset(Creer<TClassLimitationDemandeDePresence>());
    L->SetHorloge([this] { return FMaintenant; });
    L->FNombreSignalerPresenceParSecondeMaximum = c.Maximum;
    L->FDelaiLimitationPourLesDemandesDePresenceEnSecondes = c.Delai;
    for (uint32_t i = 0; i < c.Maximum + 2; ++i) L->AutoriserSignalerPresence();
    ASSERT_TRUE(L->EnLimitation());
    const TDateTime debut = FMaintenant;
    FMaintenant = debut + c.Delai * Seconde;
    EXPECT_FALSE(L->AutoriserSignalerPresence());
    FMaintenant = debut + (c.Delai + 0.5) * Seconde;
    EXPECT_TRUE(L->AutoriserSignalerPresence());
    EXPECT_FALSE(L->EnLimitation());
    FMaintenant += 2 * Seconde;
  }
}

// One source flooding is suspended alone: the others of the same second are still handled.
TEST_F(LimitationPresence, EachSourceIsCountedAndSuspendedOnItsOwn) {
  struct Pas {
    uint32_t Source;
    int Nombre;
    bool DernierAdmis;
  };
  const Pas pas[] = {{1, 7, true}, {1, 1, false}, {2, 7, true}, {3, 1, true}, {2, 1, false}, {1, 1, false}};
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.Source);
    bool admis = false;
    for (int i = 0; i < p.Nombre; ++i) admis = L->AutoriserSignalerPresence(p.Source);
    EXPECT_EQ(admis, p.DernierAdmis);
  }
  EXPECT_TRUE(L->EnLimitation(1));
  EXPECT_TRUE(L->EnLimitation(2));
  EXPECT_FALSE(L->EnLimitation(3));
  EXPECT_EQ(L->Saturations().size(), 2u);
}

// A full table forgets the sources quiet in this second; while every one is live, a new source waits.
TEST_F(LimitationPresence, AFullTableForgetsQuietSourcesAndRefusesNewOnesWhileAllAreLive) {
  for (uint32_t s = 0; s < NombreMaxSourcesPresence; ++s) ASSERT_TRUE(L->AutoriserSignalerPresence(s + 1));
  EXPECT_FALSE(L->AutoriserSignalerPresence(0xFFFFFFFF));
  EXPECT_TRUE(L->AutoriserSignalerPresence(1)) << "a known source is still counted";
  FMaintenant += Seconde;
  EXPECT_TRUE(L->AutoriserSignalerPresence(0xFFFFFFFF));
  EXPECT_EQ(L->NombreSources(), 1u);
}

TEST_F(LimitationPresence, OnlyTheTwentyLatestSaturationsAreShown) {
  EXPECT_EQ(L->ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence(), "");
  EXPECT_EQ(L->ProduireChainePourAffichageEvenementLimitationDemandeDePresence(), "");
  L->FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 0;
  for (int s = 0; s < 21; ++s) {
    FMaintenant = EncoderDate(2026, 12, 14) + (10 * 3600 + s * 2) * Seconde;
    for (int i = 0; i < 7; ++i) L->AutoriserSignalerPresence();
  }
  ASSERT_EQ(L->Saturations().size(), 20u);
  const std::string texte = L->ProduireChainePourAffichageEvenementLimitationDemandeDePresence();
  EXPECT_EQ(texte.substr(0, 20), "14/12/2026 10:00:40;");
  EXPECT_EQ(texte.substr(texte.size() - 20), "14/12/2026 10:00:02;");
  const std::string html = L->ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence();
  EXPECT_EQ(html.rfind("<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px><TR><TD COLSPAN=2 "
                       "class=titreborddroit>Saturation du serveur sur le réseau local</TD></TR>",
                       0),
            0u);
  EXPECT_NE(html.find("<TR><TD class=contenubordgauche >14/12/2026</TD><TD class=contenuborddroit>10:00:40</TD></TR>"),
            std::string::npos);
  EXPECT_EQ(html.find("10:00:00"), std::string::npos);
  EXPECT_EQ(html.substr(html.size() - 12), "</TABLE><BR>");
}

// --- The end point ---

TEST(IPEndPoint, TextAndSerialisedForm) {
  TIPEndPoint e(AdresseSocket("10.0.0.1").Adresse, 5000);
  EXPECT_EQ(e.ToString(), "10.0.0.1:5000");
  const TypeAdresseSocket a = e.GetWin32SockAddr();
  EXPECT_EQ(a.Famille, 2);
  EXPECT_EQ(a.Port, 0x8813);
  const std::string octets = Ecrit([&](IBinaryFormatter& f) { e.SerialiserTout(&f, nullptr); });
  EXPECT_EQ(octets, std::string("\x0A\x00\x00\x01\x13\x88", 6));
  TIPEndPoint relu;
  EXPECT_TRUE(LuEntierement(octets, [&](IBinaryFormatter& f) { relu.DeserialiserTout(&f, nullptr); }));
  EXPECT_TRUE(TIPEndPoint::Equal(&e, &relu));
  relu.SetPort(5001);
  EXPECT_FALSE(TIPEndPoint::Equal(&e, &relu));
  EXPECT_FALSE(TIPEndPoint::Equal(&e, nullptr));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
