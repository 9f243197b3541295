// The four tables of the users database: defaults, unique indexes, lookups, rights questions, the
// first free port, the association with the local machine and the merge of two bases.
#include "users/tables_utilisateurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/adresses.h"
#include "core/objet.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/xi.h"
#include "kernel/xi_client_serveur.h"
#include "users/chiffrement_identifiants.h"

namespace nv {
namespace NV_FICHIER {

// Fixture giving a test its own empty users base in server mode. Two values identify an article
// here and must not be mixed: the ident, which the test chooses and which two bases can share, and
// the number, which CreerArticle returns and which belongs to one base.
class TablesUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The real cipher goes in before any login or password is enciphered; what was installed
    // before is kept so that TearDown can put it back for the tests that follow.
    Precedent = InstallerChiffrementReel();
    InstallerTablesUtilisateurs();
    Base = Creer<TBaseXiUtilisateurs>(0, modeSrv);
  }
  void TearDown() override {
    // The base goes first, while the cipher its logins were written with is still installed.
    delete Base;
    InstallerChiffrementIdentifiants(Precedent.get());
  }

  // These four references point into Base, so they hold from the end of SetUp until TearDown
  // deletes it.
  TXiUtilisateur& Utilisateurs() { return *Base->FXiUtilisateur; }
  TXiGroupeUtilisateurs& Groupes() { return *Base->FXiGroupeUtilisateurs; }
  TXiProfilServeur& Profils() { return *Base->FXiProfilServeur; }
  TXiAffectationUtilisateur& Affectations() { return *Base->FXiAffectationUtilisateur; }

  // Starts from the table's defaults, then overwrites the fields the tests care about. Returns the
  // number of the new article, or 0 when a unique index refuses it, so a caller that needs the
  // user has to check the result. The base is a parameter because the merge test fills a second
  // one.
  static uint32_t CreerUtilisateur(TBaseXiUtilisateurs& ABase, uint32_t AIdent, const std::string& ANom,
                                   const std::string& ALogin, TypeGenreUtilisateur AGenre = GU_Standard) {
    TXiUtilisateur& table = *ABase.FXiUtilisateur;
    TypeUtilisateur u;
    table.InitialiserArticle(u);
    u.Ident = AIdent;
    u.NomUtilisateur = ANom;
    ChaineVersLoginCrypte(u.LoginUtilisateur, ALogin);
    u.GenreUtilisateur = AGenre;
    return table.CreerArticle(u);
  }
  uint32_t CreerUtilisateur(uint32_t AIdent, const std::string& ANom, const std::string& ALogin,
                            TypeGenreUtilisateur AGenre = GU_Standard) {
    return CreerUtilisateur(*Base, AIdent, ANom, ALogin, AGenre);
  }
  static uint32_t CreerGroupe(TBaseXiUtilisateurs& ABase, uint32_t AIdent, const std::string& ANom,
                              TypeGenreAutorisation AGenre) {
    TypeGroupeUtilisateurs g;
    ABase.FXiGroupeUtilisateurs->InitialiserArticle(g);
    g.Ident = AIdent;
    g.Nom = ANom;
    g.Autorisations = AGenre;
    return ABase.FXiGroupeUtilisateurs->CreerArticle(g);
  }
  uint32_t CreerGroupe(uint32_t AIdent, const std::string& ANom, TypeGenreAutorisation AGenre) {
    return CreerGroupe(*Base, AIdent, ANom, AGenre);
  }
  // The port is text, not a number: a service name such as "http" can stand in its place.
  static uint32_t CreerProfil(TBaseXiUtilisateurs& ABase, uint32_t AIdent, const std::string& ANom,
                              const std::string& APort) {
    TypeProfilServeur p;
    ABase.FXiProfilServeur->InitialiserArticle(p);
    p.Ident = AIdent;
    p.Nom = ANom;
    p.PortTcpEcoute = APort;
    return ABase.FXiProfilServeur->CreerArticle(p);
  }
  uint32_t CreerProfil(uint32_t AIdent, const std::string& ANom, const std::string& APort) {
    return CreerProfil(*Base, AIdent, ANom, APort);
  }
  // AIdent is the ident of the assignment itself, while the profile, the user and the group are
  // given by their numbers in ABase. Numbers taken from another base would point at the wrong
  // articles.
  static uint32_t Affecter(TBaseXiUtilisateurs& ABase, uint32_t AIdent, uint32_t AProfil, uint32_t AUtilisateur,
                           uint32_t AGroupe) {
    TypeAffectationUtilisateur a;
    ABase.FXiAffectationUtilisateur->InitialiserArticle(a);
    a.Ident = AIdent;
    a.NumeroProfilServeur = AProfil;
    a.NumeroUtilisateur = AUtilisateur;
    a.NumeroGroupeUtilisateurs = AGroupe;
    return ABase.FXiAffectationUtilisateur->CreerArticle(a);
  }
  uint32_t Affecter(uint32_t AIdent, uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe) {
    return Affecter(*Base, AIdent, AProfil, AUtilisateur, AGroupe);
  }

  // The cipher installed before the test, held from SetUp to TearDown.
  IPtr<IChiffrementIdentifiants> Precedent;
  // Owned by the fixture: created in SetUp and deleted in TearDown.
  TBaseXiUtilisateurs* Base = nullptr;
};

TEST_F(TablesUtilisateurs, TablesDansLOrdreEtDefauts) {
  // An assertion that stops the test, since the four lines after it index the tables 0 to 3.
  ASSERT_EQ(Base->NombreTables(), 4);
  // Both sides are brought to the same base class before the addresses are compared, because a
  // table with several bases can have a different address for each of them.
  EXPECT_EQ(Base->TableDIndice(0), static_cast<TXiClientServeur_*>(&Utilisateurs()));
  EXPECT_EQ(Base->TableDIndice(1), static_cast<TXiClientServeur_*>(&Groupes()));
  EXPECT_EQ(Base->TableDIndice(2), static_cast<TXiClientServeur_*>(&Profils()));
  EXPECT_EQ(Base->TableDIndice(3), static_cast<TXiClientServeur_*>(&Affectations()));
  EXPECT_EQ(Base->TableUtilisateurs(), static_cast<ITableUtilisateurs*>(&Utilisateurs()));
  EXPECT_EQ(Utilisateurs().Mode(), modeSrv);

  TypeUtilisateur u;
  Utilisateurs().InitialiserArticle(u);
  EXPECT_TRUE(u.AdminPotentiel);
  EXPECT_FALSE(u.MDPModifiable);
  EXPECT_EQ(u.GenreUtilisateur, GU_Standard);
  EXPECT_TRUE(u.Synchronise);
  // The default login and password are compared once deciphered: they must read back as empty
  // text, whatever bytes hold them.
  EXPECT_EQ(LoginCrypteVersChaine(u.LoginUtilisateur), "");
  EXPECT_EQ(MotDePasseCrypteVersChaine(u.MotDePasse), "");
  TypeGroupeUtilisateurs g;
  Groupes().InitialiserArticle(g);
  EXPECT_EQ(g.Autorisations, TypeGenreAutorisation::GA_Modif);
  EXPECT_TRUE(g.Droits.empty());
  EXPECT_FALSE(g.DeconnexionAuto);
  EXPECT_EQ(g.DelaiDeconnexion, 900u);
  EXPECT_TRUE(g.Synchronise);
  TypeProfilServeur p;
  Profils().InitialiserArticle(p);
  EXPECT_FALSE(p.Iconifier);
  EXPECT_FALSE(p.DemarrerEnService);
  EXPECT_TRUE(p.Synchronise);
  TypeAffectationUtilisateur a;
  Affectations().InitialiserArticle(a);
  EXPECT_TRUE(a.Synchronise);
  EXPECT_EQ(a.NumeroProfilServeur + a.NumeroGroupeUtilisateurs + a.NumeroUtilisateur, 0u);
}

TEST_F(TablesUtilisateurs, LoginUniqueSansCasseNiBlancs) {
  const uint32_t dupont = CreerUtilisateur(1, "Dupont", "dupont");
  ASSERT_NE(dupont, 0u);
  EXPECT_EQ(CreerUtilisateur(2, "Dupont bis", "  DUPONT "), 0u);  // the unique login index refuses it
  EXPECT_EQ(CreerUtilisateur(3, "Dupont", "autre"), 0u);          // the unique name index too
  // The lookup takes the text as typed: case, spaces and a tab around it make no difference, so
  // all three spellings find the one user stored as "dupont".
  for (const char* saisie : {"dupont", " Dupont\t", "DUPONT"}) {
    SCOPED_TRACE(saisie);
    EXPECT_EQ(Utilisateurs().NumeroDeLoginEnClair(saisie), dupont);
  }
  EXPECT_EQ(Utilisateurs().NumeroDeLoginEnClair("durand"), 0u);
  TypeLoginCrypte login;
  ChaineVersLoginCrypte(login, "Dupont");
  // This lookup answers the ident, 1, where NumeroDeLoginEnClair answers the number. The login was
  // enciphered from "Dupont" and still matches the stored "dupont".
  EXPECT_EQ(Utilisateurs().IdentUtilisateurDeLogin(login), 1u);
  EXPECT_TRUE(LoginsCryptesEgaux(Utilisateurs().LoginUtilisateurDIdent(1), login));
  // An unknown number gives a login that deciphers to empty text, not an exception.
  EXPECT_EQ(LoginCrypteVersChaine(Utilisateurs().LoginUtilisateurDeNumero(99)), "");
}

TEST_F(TablesUtilisateurs, MotsDePasseDuSuperviseurEtDesAutres) {
  const uint32_t spr = CreerUtilisateur(1, "Superviseur", "SPR", GU_SuperUtilisateur);
  const uint32_t autre = CreerUtilisateur(2, "Autre", "AUT");
  EXPECT_FALSE(Utilisateurs().LeMotDePasseDuSPREstNonVide());  // no supervisor known yet
  Utilisateurs().SetNumeroSuperviseur(spr);
  EXPECT_FALSE(Utilisateurs().LeMotDePasseDuSPREstNonVide());  // the enciphered empty text
  EXPECT_FALSE(Utilisateurs().AuMoinsUnUtilisateurHorsSPRAUnMotDePasse());

  // u is a copy: the new password reaches the table through ModifierArticle, and changing u alone
  // would leave the stored article as it was.
  TypeUtilisateur u = Utilisateurs().Get(spr);
  ChaineVersMotDePasseCrypte(u.MotDePasse, "secret");
  ASSERT_TRUE(Utilisateurs().ModifierArticle(spr, u));
  EXPECT_TRUE(Utilisateurs().LeMotDePasseDuSPREstNonVide());
  // The supervisor now has a password and the answer is still false, which shows that the
  // supervisor is left out of the count; the next change gives one to the other user and turns it
  // to true.
  EXPECT_FALSE(Utilisateurs().AuMoinsUnUtilisateurHorsSPRAUnMotDePasse());
  u = Utilisateurs().Get(autre);
  ChaineVersMotDePasseCrypte(u.MotDePasse, "x");
  ASSERT_TRUE(Utilisateurs().ModifierArticle(autre, u));
  EXPECT_TRUE(Utilisateurs().AuMoinsUnUtilisateurHorsSPRAUnMotDePasse());
  // True without any setting, as AdminPotentiel is among the defaults of a new user. An unknown
  // number answers false.
  EXPECT_TRUE(Utilisateurs().EstAdminPotentiel(autre));
  EXPECT_FALSE(Utilisateurs().EstAdminPotentiel(99));
}

TEST_F(TablesUtilisateurs, ArticlesPreExistantsProtegesEtOubliesParVider) {
  const uint32_t spr = CreerUtilisateur(1, "Superviseur", "SPR", GU_SuperUtilisateur);
  const uint32_t admin = CreerGroupe(1, "Administration", TypeGenreAutorisation::GA_Admin);
  Utilisateurs().AjouterPreExistant(spr);
  Utilisateurs().SetNumeroSuperviseur(spr);
  Groupes().AjouterPreExistant(admin);
  Groupes().SetNumeroGroupeAdministration(admin);
  EXPECT_FALSE(Utilisateurs().EstModifiable(spr));
  EXPECT_FALSE(Utilisateurs().EstSupprimable(spr));
  EXPECT_FALSE(Groupes().EstSupprimable(admin));
  EXPECT_TRUE(Groupes().EstSuperGroupe(admin));
  // Unlike EstAdminPotentiel, this question throws on an unknown number, so callers need an
  // existing group.
  EXPECT_THROW(Groupes().EstSuperGroupe(99), EExceptionArticleInexistant);

  // Emptying a table must also forget the special numbers and the protected articles. Otherwise a
  // user created afterwards could inherit the protection of a former one if it were given the same
  // number.
  Utilisateurs().Vider();
  Groupes().Vider();
  EXPECT_EQ(Utilisateurs().NumeroSuperviseur(), 0u);
  EXPECT_EQ(Groupes().NumeroGroupeAdministration(), 0u);
  const uint32_t nouveau = CreerUtilisateur(5, "Nouveau", "NV");
  EXPECT_TRUE(Utilisateurs().EstSupprimable(nouveau));
}

// The same method name answers two different things: the ident for a profile, the number for a
// group. Swapping one for the other compiles, as both are uint32_t.
TEST_F(TablesUtilisateurs, NumeroDeNomIdentPourLesProfilsNumeroPourLesGroupes) {
  CreerProfil(500, "Autre", "49600");
  const uint32_t profil = CreerProfil(700, "MonoProfil", "49500");
  CreerGroupe(300, "Autre", TypeGenreAutorisation::GA_Modif);
  const uint32_t groupe = CreerGroupe(400, "Consultation", TypeGenreAutorisation::GA_Consult);
  EXPECT_EQ(Profils().NumeroDeNom("MonoProfil"), 700u);
  // Shows that the number and the ident of this profile differ; if they were equal, the line above
  // would prove nothing.
  EXPECT_NE(profil, 700u);
  EXPECT_EQ(Groupes().NumeroDeNom("Consultation"), groupe);
  EXPECT_EQ(Profils().NumeroDeNom("Inconnu"), 0u);
  EXPECT_EQ(Groupes().NumeroDeNom("Inconnu"), 0u);
  // The ident and the name are new, so the refusal comes from the port, which two profiles cannot
  // share.
  EXPECT_EQ(CreerProfil(800, "Doublon de port", "49500"), 0u);
}

TEST_F(TablesUtilisateurs, PremierPortTcpLibre) {
  struct Cas {
    const char* Nom;
    std::vector<std::string> Ports;
    uint16_t Attendu;
  };
  // While 65535 is free, the answer follows the highest port in use but is not below 49153: 49500
  // gives 49501, and 8080 gives 49153 rather than 8081. Once 65535 is taken, the search turns to
  // the lowest port in use: 50000 gives 49999, just under it. From 49152 it goes up instead, to
  // 49153, or to 49154 when 49153 is taken as well.
  const std::vector<Cas> cas = {
      {"table vide: le port par défaut", {}, 49500},
      {"un profil sur 49500", {"49500"}, 49501},
      {"un profil sur 8080", {"8080"}, 49153},
      {"65535 et 50000", {"65535", "50000"}, 49999},
      {"65535 et 49152", {"65535", "49152"}, 49153},
      {"65535, 49152 et 49153", {"65535", "49152", "49153"}, 49154},
      {"un nom de service compte pour son port", {"65535", "service-web"}, 49999},
      {"un texte inconnu compte pour 0", {"65535", "inconnu"}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The cases share one base, so the profiles of the previous case are removed first; the idents
    // can then start again from 1.
    Profils().Vider();
    // Stands in for the system's service lookup, so the result does not depend on the machine. It
    // answers 0 for "49500" too, yet that case expects 49501: numeric texts are read without
    // relying on this answer.
    Profils().FPortDeService = [](const std::string& ANom) -> uint16_t { return ANom == "service-web" ? 50000 : 0; };
    uint32_t ident = 0;
    // The creation is asserted because a profile refused by a unique index would leave the table
    // with fewer ports than the case describes.
    for (const std::string& port : c.Ports) ASSERT_NE(CreerProfil(++ident, "P" + port, port), 0u);
    EXPECT_EQ(Profils().GetPremierPortTCPLibre(49500), c.Attendu);
  }
}

TEST_F(TablesUtilisateurs, ServiceDuSystemeCommeNomDePort) {
  // FPortDeService is left as the table sets it here, so the test needs a machine that knows the
  // "http" service and is skipped elsewhere.
  if (!ChercherServiceReseau("http", "tcp")) GTEST_SKIP() << "no services database";
  // With 65535 in use and the web service's 80 as the lowest: the first free number from 80 up.
  CreerProfil(1, "Haut", "65535");
  CreerProfil(2, "Web", "http");
  EXPECT_EQ(Profils().GetPremierPortTCPLibre(49500), 80);
}

TEST_F(TablesUtilisateurs, AssociationAuPosteLocal) {
  struct Cas {
    const char* Nom;
    std::string PosteHote;
    uint32_t Adresse;
    std::vector<uint32_t> Locales;
    bool Attendu;
  };
  // With no host name, a profile belongs to this machine as soon as the machine has a local
  // address. With a host name, both conditions must hold: the name equals the local one, case
  // included, and the address is among the local ones. Addresses keep their first byte in the
  // lowest bits, so 0x0100007F is the loopback address.
  const std::vector<Cas> cas = {
      {"sans poste: toute adresse locale", "", 0, {0x0100007F}, true},
      {"sans adresse locale", "", 0, {}, false},
      {"même poste, même adresse", "poste", 0x0A01A8C0, {0x0100007F, 0x0A01A8C0}, true},
      {"même poste, autre adresse", "poste", 0x0B01A8C0, {0x0100007F, 0x0A01A8C0}, false},
      {"autre poste", "ailleurs", 0x0A01A8C0, {0x0A01A8C0}, false},
      {"casse du poste comparée exactement", "POSTE", 0x0A01A8C0, {0x0A01A8C0}, false},
  };
  Profils().FNomHoteLocal = [] { return std::string("poste"); };
  uint32_t ident = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The lambda refers to an element of cas, which outlives the loop, so it remains valid for the
    // call made after it.
    Profils().FAdressesLocales = [&c] { return c.Locales; };
    TypeProfilServeur p;
    Profils().InitialiserArticle(p);
    p.Ident = ++ident;
    p.Nom = c.Nom;
    // The port plays no part in the answer; it is made from the ident so that the unique port
    // index accepts each profile.
    p.PortTcpEcoute = std::to_string(ident);
    p.PosteHote = c.PosteHote;
    p.AdresseHote.Adresse = c.Adresse;
    const uint32_t numero = Profils().CreerArticle(p);
    EXPECT_EQ(Profils().EstAssocieAuPosteLocal(numero), c.Attendu);
  }
  EXPECT_THROW(Profils().EstAssocieAuPosteLocal(999), EExceptionArticleInexistant);
}

// A small base: the supervisor, the guest, two users; the Administration, Modification and
// Consultation groups; two profiles.
class DroitsAffectations : public TablesUtilisateurs {
 protected:
  void SetUp() override {
    // The parent's SetUp comes first because it creates the base that the lines below fill.
    TablesUtilisateurs::SetUp();
    Spr = CreerUtilisateur(1, "Superviseur", "SPR", GU_SuperUtilisateur);
    Inv = CreerUtilisateur(2, "Invité", "INV", GU_Invite);
    Jean = CreerUtilisateur(3, "Jean", "JEAN");
    Paul = CreerUtilisateur(4, "Paul", "PAUL");
    Utilisateurs().SetNumeroSuperviseur(Spr);
    Utilisateurs().SetNumeroInvite(Inv);
    Admin = CreerGroupe(1, "Administration", TypeGenreAutorisation::GA_Admin);
    Modif = CreerGroupe(2, "Modification", TypeGenreAutorisation::GA_Modif);
    Consult = CreerGroupe(3, "Consultation", TypeGenreAutorisation::GA_Consult);
    Groupes().SetNumeroGroupeAdministration(Admin);
    A = CreerProfil(1, "A", "49500");
    B = CreerProfil(2, "B", "49501");
    // The assignments are chosen for their contrasts: the guest sits in the Administration group,
    // Jean has different rights on A and B, Paul has none on A, and the supervisor has no
    // assignment at all.
    Affecter(1, A, Inv, Admin);
    Affecter(2, A, Jean, Admin);
    Affecter(3, B, Jean, Consult);
    Affecter(4, B, Paul, Modif);
  }
  // Numbers returned by the creations, not idents; 0 until SetUp has run.
  uint32_t Spr = 0, Inv = 0, Jean = 0, Paul = 0, Admin = 0, Modif = 0, Consult = 0, A = 0, B = 0;
};

TEST_F(DroitsAffectations, QuestionsDeDroitsParUtilisateurEtProfil) {
  struct Cas {
    const char* Nom;
    uint32_t Utilisateur, Profil;
    TypeGenreAutorisation Autorisations;
    bool Administrateur, Modifiant, Connu;
  };
  const uint32_t inconnu = 99;
  // The supervisor has the rights of the Administration group without being assigned. The guest
  // put in that group reads GA_Admin and may modify, but does not count as an administrator.
  // GA_Consult is also the answer when nothing is found: Paul on A and the unknown user both get
  // it, so LUtilisateurEstConnuDuProfilServeur is needed to tell them from a real consultant.
  const std::vector<Cas> cas = {
      {"superviseur sans affectation", Spr, B, TypeGenreAutorisation::GA_Admin, true, true, true},
      {"invité dans le groupe Administration", Inv, A, TypeGenreAutorisation::GA_Admin, false, true, true},
      {"invité sans affectation", Inv, B, TypeGenreAutorisation::GA_Consult, false, false, true},
      {"administrateur de A", Jean, A, TypeGenreAutorisation::GA_Admin, true, true, true},
      {"consultant de B", Jean, B, TypeGenreAutorisation::GA_Consult, false, false, true},
      {"modifiant de B", Paul, B, TypeGenreAutorisation::GA_Modif, false, true, true},
      {"sans affectation sur A", Paul, A, TypeGenreAutorisation::GA_Consult, false, false, false},
      {"utilisateur inconnu", inconnu, A, TypeGenreAutorisation::GA_Consult, false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Affectations().AutorisationsDeLUtilisateurPourLeProfil(c.Utilisateur, c.Profil), c.Autorisations);
    EXPECT_EQ(Affectations().LUtilisateurEstAdministrateurDuProfilServeur(c.Utilisateur, c.Profil), c.Administrateur);
    EXPECT_EQ(Affectations().LUtilisateurEstModifiantDuProfilServeur(c.Utilisateur, c.Profil), c.Modifiant);
    EXPECT_EQ(Affectations().LUtilisateurEstConnuDuProfilServeur(c.Utilisateur, c.Profil), c.Connu);
  }
  EXPECT_TRUE(Affectations().UtilisateurEstAdministrateurDAuMoinsUnServeur(Spr));
  // Administering A is enough, although Jean merely consults on B.
  EXPECT_TRUE(Affectations().UtilisateurEstAdministrateurDAuMoinsUnServeur(Jean));
  EXPECT_FALSE(Affectations().UtilisateurEstAdministrateurDAuMoinsUnServeur(Paul));
  // The supervisor counts as assigned although no assignment names that user.
  EXPECT_TRUE(Affectations().LUtilisateurEstAffecte(Spr));
  EXPECT_TRUE(Affectations().LUtilisateurEstAffecte(Paul));
  EXPECT_FALSE(Affectations().LUtilisateurEstAffecte(inconnu));

  // Without the Administration group, the supervisor consults.
  Groupes().SetNumeroGroupeAdministration(0);
  EXPECT_EQ(Affectations().AutorisationsDeLUtilisateurPourLeProfil(Spr, A), TypeGenreAutorisation::GA_Consult);
}

TEST_F(DroitsAffectations, ListesEtRecherchesDesAffectations) {
  // No assignment links the supervisor to B: the group comes from the number given to
  // SetNumeroGroupeAdministration.
  EXPECT_EQ(Affectations().NumeroGroupeDeLUtilisateurPourLeProfil(Spr, B), Admin);
  EXPECT_EQ(Affectations().NumeroGroupeDeLUtilisateurPourLeProfil(Jean, B), Consult);
  EXPECT_EQ(Affectations().NumeroGroupeDeLUtilisateurPourLeProfil(Paul, A), 0u);
  TypeGroupeUtilisateurs groupe;
  EXPECT_EQ(Affectations().GroupeDeLUtilisateurPourLeProfil(Paul, B, groupe), Modif);
  EXPECT_EQ(groupe.Nom, "Modification");
  EXPECT_EQ(Affectations().GroupeDeLUtilisateurPourLeProfil(Paul, A, groupe), 0u);
  // The failed search has cleared the output, which still held "Modification" from the call
  // before, so a caller cannot mistake an old group for a result.
  EXPECT_TRUE(groupe.Nom.empty());
  EXPECT_EQ(Affectations().NumerosUtilisateursDeGroupeEtDeProfilNumero(Admin, A), (TCardinalDynArray{Inv, Jean}));
  EXPECT_EQ(Affectations().NumerosArticlesDUtilisateurNumero(Jean).size(), 2u);
  EXPECT_EQ(Affectations().NumerosArticlesDeProfilServeurNumero(B).size(), 2u);
  EXPECT_FALSE(Affectations().GroupeUtilisateurEstLibre(Consult));
  // The argument creates a group that no assignment names, hence a free one.
  EXPECT_TRUE(Affectations().GroupeUtilisateurEstLibre(CreerGroupe(9, "Libre", TypeGenreAutorisation::GA_Modif)));
  TypeAffectationUtilisateur a;
  EXPECT_NE(Affectations().TrouverAffectationDeLUtilisateurPourLeProfil(Paul, B, a), 0u);
  EXPECT_EQ(a.NumeroGroupeUtilisateurs, Modif);

  // One assignment per user and profile.
  EXPECT_EQ(Affecter(10, B, Paul, Consult), 0u);
}

TEST_F(DroitsAffectations, ReferencesVerifieesParLesOperationsControlees) {
  // The fixture's assignments hold all three: Paul through assignment 4, Consult through 3, and B
  // through 3 and 4. The checked deletion refuses to leave them pointing at nothing.
  EXPECT_THROW(Utilisateurs().DetruireCS(Paul), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Groupes().DetruireCS(Consult), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Profils().DetruireCS(B), EExceptionReferencementArticleSurSuppression);
  TypeAffectationUtilisateur a;
  Affectations().InitialiserArticle(a);
  a.NumeroProfilServeur = A;
  a.NumeroUtilisateur = Paul;
  EXPECT_THROW(Affectations().CreerCS(a), EExceptionReferencementInvalide);  // no group
  a.NumeroGroupeUtilisateurs = 77;
  EXPECT_THROW(Affectations().CreerCS(a), EExceptionReferencementInvalide);  // no such group
  // Still the four assignments of the fixture: the two refused creations left nothing behind.
  EXPECT_EQ(Affectations().NombreArticles(), 4u);
}

// Articles are matched by ident, since each base numbers its own. The received references
// therefore have to be turned into the numbers of this base.
TEST_F(DroitsAffectations, FusionAvecUneBaseRecue) {
  // The received base: Jean renamed (same ident), Paul gone, Marie new; profile B gone, so Jean's
  // assignment on B is received on a profile this base does not know.
  TBaseXiUtilisateurs* recue = Creer<TBaseXiUtilisateurs>(1, modeSrv);
  CreerUtilisateur(*recue, 1, "Superviseur", "SPR", GU_SuperUtilisateur);
  CreerUtilisateur(*recue, 3, "Jean-Pierre", "JEAN");
  const uint32_t marie = CreerUtilisateur(*recue, 5, "Marie", "MARIE");
  const uint32_t adminRecu = CreerGroupe(*recue, 1, "Administration", TypeGenreAutorisation::GA_Admin);
  const uint32_t aRecu = CreerProfil(*recue, 1, "A", "49500");
  const uint32_t cRecu = CreerProfil(*recue, 9, "C", "49509");
  Affecter(*recue, 2, aRecu, 2, adminRecu);  // Jean-Pierre (number 2 there) on A
  Affecter(*recue, 6, aRecu, marie, adminRecu);
  Affecter(*recue, 7, cRecu, marie, adminRecu);
  // The unchecked deletion is needed here: assignment 7 still names this profile, and DetruireCS
  // refuses to delete an article in use.
  recue->FXiProfilServeur->DetruireArticle(cRecu);  // the profile of the last one is unknown

  // The merge runs between these two calls. By the end of the three, what the received base lacks
  // is gone: the guest, Paul, two groups, profile B and assignments 1, 3 and 4.
  Base->Desynchroniser();
  Base->FusionnerAvec(recue);
  Base->Synchroniser();

  // Idents 1, 3 and 5 remain.
  EXPECT_EQ(Utilisateurs().NombreArticles(), 3u);
  EXPECT_EQ(Utilisateurs().Get(Jean).NomUtilisateur, "Jean-Pierre");  // same number kept
  EXPECT_EQ(Utilisateurs().Get(Spr).Ident, 1u);
  EXPECT_EQ(Utilisateurs().IdentEnNumero(4), 0u);  // Paul deleted
  // Marie's number in the received base means nothing here, so the new one is found through ident
  // 5.
  const uint32_t marieIci = Utilisateurs().IdentEnNumero(5);
  EXPECT_NE(marieIci, 0u);
  EXPECT_EQ(Groupes().NombreArticles(), 1u);
  EXPECT_EQ(Profils().NombreArticles(), 1u);
  ASSERT_EQ(Affectations().NombreArticles(), 3u);
  // Assignment 2 arrived with user number 2 of the other base; through ident 3 it now names Jean's
  // number here, and its profile and group are translated the same way.
  const TypeAffectationUtilisateur jean = Affectations().Get(Affectations().IdentEnNumero(2));
  EXPECT_EQ(jean.NumeroUtilisateur, Jean);
  EXPECT_EQ(jean.NumeroProfilServeur, A);
  EXPECT_EQ(jean.NumeroGroupeUtilisateurs, Admin);
  const TypeAffectationUtilisateur sansProfil = Affectations().Get(Affectations().IdentEnNumero(7));
  // An assignment whose profile cannot be matched is kept, with 0 in place of the profile, and its
  // user is still translated.
  EXPECT_EQ(sansProfil.NumeroProfilServeur, 0u);
  EXPECT_EQ(sansProfil.NumeroUtilisateur, marieIci);
  for (uint32_t n : Utilisateurs().FIndexCreation->NumerosArticles()) EXPECT_TRUE(Utilisateurs().Get(n).Synchronise);
  // The merge does not take the received base over: the test created it and deletes it.
  delete recue;
}

}  // namespace NV_FICHIER
}  // namespace nv
