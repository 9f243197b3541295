// The credential queries: logins by name and by three plus two letters (short names completed, blanks
// kept, hyphens, apostrophes and accents dropped, long names whole), numbered variants without
// shortening and the empty login once the 1000 variants are taken; random logins and passwords (length,
// alphabet, distinct characters); whether a login is taken per connection genre (own login free, a
// credential nobody holds taken, the ENT scan of the guardians, through changes of the credentials); owners of
// credentials and logins; the getters' fallback; the guardian's display strings, masked or in clear.
#include "model/params/requetes_authentifiant.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "kernel/identifiants_cryptes.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"

namespace nv::test {
namespace NV_FICHIER {

using GA = TypeGenreAuthentifiant;
using GC = TypeGenreConnexion;
using MCL = TypeModeCalculLogin;

std::string Texte(const TypeLoginCrypte& ALogin) { return LoginCrypteVersChaine(ALogin); }
std::string Texte(const TypeMotDePasseCrypte& AMotDePasse) { return MotDePasseCrypteVersChaine(AMotDePasse); }

bool CaracteresDistincts(const std::string& ATexte) {
  return std::set<char>(ATexte.begin(), ATexte.end()).size() == ATexte.size();
}

class RequetesAuthentifiant : public ::testing::Test {
 protected:
  RequetesAuthentifiant() : R(B->FRequetesAuthentifiant), V(B->FRequetesVisuAuthentifiants) {}

  uint32_t Authentifiant(const std::string& ALogin, GA AGenre, GC AConnexion, const std::string& AMotDePasse = "",
                         bool AMasquer = false) {
    return B.Article(B->FAuthentifiant, [&](TypeAuthentifiant& a) {
      a.GenreAuthentifiant = AGenre;
      a.GenreConnexion = AConnexion;
      ChaineVersLoginCrypte(a.Login, ALogin);
      ChaineVersMotDePasseCrypte(a.MotDePasse, AMotDePasse);
      a.MasquerMDP = AMasquer;
    });
  }
  // Persons of a name (unique in each test) holding credentials.
  uint32_t Professeur(const std::string& ANom, uint32_t AAuth, uint32_t AENT = 0) {
    return B.Article(B->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = ANom;
      p.NumeroAuthentifiant = AAuth;
      p.NumeroAuthentifiantENT = AENT;
    });
  }
  uint32_t Personnel(const std::string& ANom, uint32_t AAuth) {
    return B.Article(B->FPersonnel, [&](TypePersonnel& p) {
      p.Nom = ANom;
      p.NumeroAuthentifiant = AAuth;
    });
  }
  uint32_t Responsable(const std::string& ANom, uint32_t AAuth, uint32_t AENT = 0, const std::string& APrenoms = "") {
    return B.Article(B->FResponsable, [&](TypeResponsable& r) {
      r.Nom = ANom;
      r.Prenoms = APrenoms;
      r.NumeroAuthentifiant = AAuth;
      r.NumeroAuthentifiantENT = AENT;
    });
  }
  uint32_t Inspecteur(const std::string& ANom, uint32_t AAuth) {
    return B.Article(B->FInspecteurPedagogique, [&](TypeInspecteurPedagogique& i) {
      i.Nom = ANom;
      i.NumeroAuthentifiant = AAuth;
    });
  }

  TBaseZyvEssai B;
  TRequetesAuthentifiant* R;
  TRequetesVisuAuthentifiants* V;
};

TEST_F(RequetesAuthentifiant, TheBaseCreatesBothQueries) {
  ASSERT_NE(R, nullptr);
  ASSERT_NE(V, nullptr);
}

// Logins made from names, on an empty base (nothing taken): the expected text as a pattern.
TEST_F(RequetesAuthentifiant, LoginsFromNames) {
  ASSERT_NE(R, nullptr);
  struct Cas {
    const char* Nom;
    const char* Prenom;
    MCL Mode;
    GA Genre;
    const char* Attendu;
  };
  const Cas cas[] = {
      {"Martin", "Paul", MCL::MCL_Nom, GA::GAut_Dravon, "MARTIN"},
      {"Li", "Anne", MCL::MCL_Nom, GA::GAut_Dravon, "LIANN"},
      {"Li", "", MCL::MCL_Nom, GA::GAut_Dravon, "LI[0-8]{3}"},
      {"Vanderbeckenhausen", "Jo", MCL::MCL_Nom, GA::GAut_Dravon, "VANDERBECKENHAUSEN"},
      {"Dupont-Moreau", "Luc", MCL::MCL_Nom, GA::GAut_Dravon, "DUPONTMOREAU"},
      {"O'Neil", "Sam", MCL::MCL_Nom, GA::GAut_Dravon, "ONEIL"},
      {"De la Tour", "Eve", MCL::MCL_Nom, GA::GAut_Dravon, "DE LA TOUR"},
      {"Hélène", "", MCL::MCL_Nom, GA::GAut_Dravon, "HELENE"},
      {"Ré", "Éloïse", MCL::MCL_Nom, GA::GAut_Dravon, "REELO"},
      {"Martin", "Paul", MCL::MCL_3LettresNomEt2LettresPrenom, GA::GAut_Dravon, "MARPA"},
      {"Li", "É", MCL::MCL_3LettresNomEt2LettresPrenom, GA::GAut_Dravon, "LIE[0-8]{2}"},
      // Dropped characters and lower case in ASCII names; a letter folded into two after the cut.
      {"l_e,e", "Ann", MCL::MCL_Nom, GA::GAut_Dravon, "LEEAN"},
      {"d'Arc", "jo", MCL::MCL_3LettresNomEt2LettresPrenom, GA::GAut_Dravon, "DARJO"},
      {"Æ", "Bonaventure", MCL::MCL_Nom, GA::GAut_Dravon, "AEBONA"},
      {"Martin", "Paul", MCL::MCL_Nom, GA::GAut_ENT, "MARTINPAUL[0-8]{6}"},
      {"Martin", "Paul", MCL::MCL_3LettresNomEt2LettresPrenom, GA::GAut_ENT, "MARPA[0-8]{11}"},
  };
  for (const Cas& c : cas)
    for (int tirage = 0; tirage < 5; ++tirage) {
      const std::string login = Texte(R->LoginSelonModeDeGenreProfesseur(c.Nom, c.Prenom, c.Mode, c.Genre, 0));
      EXPECT_TRUE(std::regex_match(login, std::regex(c.Attendu))) << c.Nom << " " << c.Prenom << ": " << login;
    }
}

TEST_F(RequetesAuthentifiant, TakenBaseGetsNumberedVariantsWithoutShortening) {
  ASSERT_NE(R, nullptr);
  const uint32_t martin = Professeur("Martin", Authentifiant("MARTIN", GA::GAut_Dravon, GC::GConnex_PersonnelProfs));
  Professeur("Martinez", Authentifiant("MARTIN1", GA::GAut_Dravon, GC::GConnex_PersonnelProfs));
  const std::string nom = "Martin";
  EXPECT_EQ(Texte(R->LoginInitialDeGenreProfesseur(nom, "Paul", GA::GAut_Dravon, 0)), "MARTIN2");
  // One's own login is free for oneself.
  EXPECT_EQ(Texte(R->LoginInitialDeGenreProfesseur(nom, "Paul", GA::GAut_Dravon, martin)), "MARTIN");
  EXPECT_EQ(Texte(R->LoginSelonModeDeGenreProfesseurNumero(martin, MCL::MCL_Nom, GA::GAut_Dravon)), "MARTIN");
  // A long name keeps its whole length before the suffix.
  Authentifiant("VANDERBECKENHAUSEN", GA::GAut_Dravon, GC::GConnex_PersonnelProfs);
  EXPECT_EQ(Texte(R->LoginInitialDeGenreProfesseur("Vanderbeckenhausen", "", GA::GAut_Dravon, 0)),
            "VANDERBECKENHAUSEN1");
}

TEST_F(RequetesAuthentifiant, NoLoginOnceTheThousandVariantsAreTaken) {
  ASSERT_NE(R, nullptr);
  // Credentials nobody holds count as taken.
  Authentifiant("DURAND", GA::GAut_Dravon, GC::GConnex_Resp);
  for (int i = 1; i <= 999; ++i) Authentifiant("DURAND" + std::to_string(i), GA::GAut_Dravon, GC::GConnex_Resp);
  EXPECT_EQ(Texte(R->LoginInitialDeGenreResponsable("Durand", "Léa", GA::GAut_Dravon)), "DURAND1000");
  Authentifiant("DURAND1000", GA::GAut_Dravon, GC::GConnex_Resp);
  const TypeLoginCrypte login = R->LoginInitialDeGenreResponsable("Durand", "Léa", GA::GAut_Dravon);
  EXPECT_EQ(Texte(login), "");
  EXPECT_TRUE(LoginsCryptesEgaux(login, TRequetesAuthentifiant::LoginVide()));
  // The other connection genres are untouched by the guardians' logins.
  EXPECT_EQ(Texte(R->LoginInitialDeGenreInspecteur("Durand", "Léa", GA::GAut_Dravon)), "DURAND");
}

TEST_F(RequetesAuthentifiant, RandomLoginsAndPasswords) {
  ASSERT_NE(R, nullptr);
  const std::regex entAlphabet("[ABCDEFHJKMNPQRSTUVWXYZ2345789]{16}");
  const std::regex lettres("[ABCDEFHJKMNPQRSTUVWXYZ]{5}");
  const std::regex motDePasse6("[ABCDEFHJKMNPQRSTUVWXYZ2345789]{6}");
  const std::regex motDePasse12("[ABCDEFHJKMNPQRSTUVWXYZ2345789]{12}");
  for (int tirage = 0; tirage < 50; ++tirage) {
    const std::string ent = Texte(R->LoginInitialDeGenreResponsable("Roux", "Ana", GA::GAut_ENT));
    EXPECT_TRUE(std::regex_match(ent, entAlphabet) && CaracteresDistincts(ent)) << ent;
    const std::string entProf = Texte(R->LoginInitialDeGenreProfesseur("Roux", "Ana", GA::GAut_ENT, 0));
    EXPECT_TRUE(std::regex_match(entProf, entAlphabet) && CaracteresDistincts(entProf)) << entProf;
    const std::string aleatoire =
        Texte(R->LoginSelonModeDeGenreProfesseur("Roux", "Ana", MCL::MCL_Aleatoire, GA::GAut_Dravon, 0));
    EXPECT_TRUE(std::regex_match(aleatoire, lettres) && CaracteresDistincts(aleatoire)) << aleatoire;
    const std::string initial = Texte(TRequetesAuthentifiant::MotdePasseInitialDeGenre(GA::GAut_Dravon));
    EXPECT_TRUE(std::regex_match(initial, motDePasse6) && CaracteresDistincts(initial)) << initial;
    const std::string douze = Texte(TRequetesAuthentifiant::GetMotDePasseAleatoire());
    EXPECT_TRUE(std::regex_match(douze, motDePasse12) && CaracteresDistincts(douze)) << douze;
  }
  for (GA genre : {GA::GAut_ENT, GA::GAut_CAS, GA::GAut_Vestrel})
    EXPECT_EQ(Texte(TRequetesAuthentifiant::MotdePasseInitialDeGenre(genre)), "");
  // CAS and unsupported genres make no login.
  EXPECT_EQ(Texte(R->LoginInitialDeGenreResponsable("Roux", "Ana", GA::GAut_CAS)), "");
  EXPECT_EQ(Texte(R->LoginInitialDeGenreResponsable("Roux", "Ana", GA::GAut_Vestrel)), "");
  EXPECT_EQ(Texte(R->LoginInitialDeGenrePersonnel("Roux", "Ana", GA::GAut_ENT)), "");
  EXPECT_EQ(Texte(R->LoginInitialDeGenreProfesseur("Roux", "Ana", GA::GAut_CAS, 0)), "");
  // The marks tool: by name without first name.
  EXPECT_TRUE(std::regex_match(Texte(R->LoginInitialDeGenreProfesseur("Roux", "Ana", GA::GAut_Vestrel, 0)),
                               std::regex("ROUX[0-8]")));
  // A password kept unless empty.
  TypeMotDePasseCrypte garde;
  ChaineVersMotDePasseCrypte(garde, "SECRET");
  EXPECT_EQ(Texte(TRequetesAuthentifiant::InitialisationMotDePasseSiVide(garde)), "SECRET");
  TypeMotDePasseCrypte vide;
  ChaineVersMotDePasseCrypte(vide, "");
  EXPECT_EQ(Texte(TRequetesAuthentifiant::InitialisationMotDePasseSiVide(vide)).size(), 12u);
}

TEST_F(RequetesAuthentifiant, TakenLoginsOfTeachersAndStaff) {
  ASSERT_NE(R, nullptr);
  const uint32_t prof = Professeur("Blanc", Authentifiant("BLANC", GA::GAut_Dravon, GC::GConnex_PersonnelProfs));
  const uint32_t perso = Personnel("Noir", Authentifiant("NOIR", GA::GAut_Dravon, GC::GConnex_PersonnelProfs));
  Authentifiant("PERSONNE", GA::GAut_Dravon, GC::GConnex_PersonnelProfs);
  Authentifiant("PARENT", GA::GAut_Dravon, GC::GConnex_Resp);
  struct Cas {
    const char* Login;
    uint32_t Ignore;
    bool EstProf;
    bool Pris;
    uint32_t Trouve;
    bool ProfTrouve;
  };
  const Cas cas[] = {
      {"BLANC", 0, true, true, prof, true},     {"blanc ", prof, true, false, 0, false},  // trimmed and upper-cased
      {"BLANC", prof, false, true, prof, true},  // the same number as a staff member
      {"NOIR", perso, false, false, 0, false},  {"NOIR", perso, true, true, perso, false},
      {"PERSONNE", 0, true, true, 0, false},  // nobody holds it
      {"PARENT", 0, true, false, 0, false},   // another connection genre
      {"INCONNU", 0, true, false, 0, false},
  };
  for (const Cas& c : cas) {
    uint32_t trouve = 99;
    bool profTrouve = true;
    EXPECT_EQ(R->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
                  GA::GAut_Dravon, LoginCrypteDe(c.Login), c.Ignore, c.EstProf, trouve, profTrouve),
              c.Pris)
        << c.Login;
    EXPECT_EQ(trouve, c.Trouve) << c.Login;
    EXPECT_EQ(profTrouve, c.ProfTrouve) << c.Login;
  }
  EXPECT_FALSE(R->LoginDeGenreLibrePourLeProfesseurNumero(GA::GAut_Dravon, LoginCrypteDe("BLANC"), 0));
  EXPECT_TRUE(R->LoginDeGenreLibrePourLeProfesseurNumero(GA::GAut_Dravon, LoginCrypteDe("BLANC"), prof));
  // The same login in the CAS genre is another credential.
  EXPECT_TRUE(R->LoginDeGenreLibrePourLeProfesseurNumero(GA::GAut_CAS, LoginCrypteDe("BLANC"), 0));
}

TEST_F(RequetesAuthentifiant, TakenLoginsOfGuardiansAndAcademy) {
  ASSERT_NE(R, nullptr);
  const uint32_t parent = Responsable("Roux", Authentifiant("ROUX", GA::GAut_Dravon, GC::GConnex_Resp), 0, "Paul");
  Authentifiant("ORPHELIN", GA::GAut_Dravon, GC::GConnex_Resp);
  const uint32_t insp = Inspecteur("Gris", Authentifiant("GRIS", GA::GAut_Dravon, GC::GConnex_Academie));
  Authentifiant("VACANT", GA::GAut_Dravon, GC::GConnex_Academie);
  uint32_t trouve = 99;
  EXPECT_TRUE(R->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(GA::GAut_Dravon, LoginCrypteDe("ROUX"),
                                                                                0, trouve));
  EXPECT_EQ(trouve, parent);
  EXPECT_FALSE(R->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(GA::GAut_Dravon, LoginCrypteDe("ROUX"),
                                                                                 parent, trouve));
  EXPECT_TRUE(R->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(GA::GAut_Dravon,
                                                                                LoginCrypteDe("ORPHELIN"), 0, trouve));
  EXPECT_EQ(trouve, 0u);
  EXPECT_TRUE(R->LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(GA::GAut_Dravon,
                                                                                LoginCrypteDe("VACANT"), 0, trouve));
  EXPECT_EQ(trouve, 0u);
  EXPECT_FALSE(R->LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(GA::GAut_Dravon, LoginCrypteDe("GRIS"),
                                                                                 insp, trouve));
  EXPECT_EQ(R->NumeroResponsableDeLogin(LoginCrypteDe("ROUX")), parent);
  EXPECT_EQ(R->NumeroInspecteurDeLogin(LoginCrypteDe("GRIS")), insp);
  EXPECT_EQ(R->NumeroInspecteurDeLogin(LoginCrypteDe("VACANT")), 0u);
  // A guardian's login is computed past the taken ones of its own genre only.
  EXPECT_EQ(Texte(R->LoginInitialDeGenreResponsable("Orphelin", "", GA::GAut_Dravon)), "ORPHELIN1");
  // The first name completes a short name; a credential nobody holds takes the base.
  Authentifiant("ROUXP", GA::GAut_Dravon, GC::GConnex_Resp);
  EXPECT_EQ(Texte(R->LoginSelonModeDeGenreResponsableNumero(parent, MCL::MCL_Nom, GA::GAut_Dravon)), "ROUXP1");
}

TEST_F(RequetesAuthentifiant, GuardiansEntLoginsScanTheTeachersEntCredentials) {
  ASSERT_NE(R, nullptr);
  const uint32_t entProf = Authentifiant("ENTPROF", GA::GAut_ENT, GC::GConnex_PersonnelProfs);
  Professeur("Vert", Authentifiant("VERT", GA::GAut_Dravon, GC::GConnex_PersonnelProfs), entProf);
  const uint32_t entParent = Authentifiant("ENTPARENT", GA::GAut_ENT, GC::GConnex_PersonnelProfs);
  const uint32_t parent = Responsable("Rose", 0, entParent);
  Authentifiant("ENTRESP", GA::GAut_ENT, GC::GConnex_Resp);
  uint32_t trouve = 99;
  EXPECT_TRUE(R->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(GA::GAut_ENT, LoginCrypteDe("ENTPROF"),
                                                                                0, trouve));
  EXPECT_EQ(trouve, 0u);
  EXPECT_TRUE(R->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(GA::GAut_ENT,
                                                                                LoginCrypteDe("ENTPARENT"), 0, trouve));
  EXPECT_EQ(trouve, parent);
  EXPECT_FALSE(R->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(
      GA::GAut_ENT, LoginCrypteDe("ENTPARENT"), parent, trouve));
  EXPECT_FALSE(R->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(GA::GAut_ENT, LoginCrypteDe("ENTRESP"),
                                                                                 0, trouve));
  EXPECT_EQ(R->NumeroResponsableDeLoginENT(LoginCrypteDe("ENTPARENT")), parent);
}

TEST_F(RequetesAuthentifiant, GuardiansEntLoginsFollowTheChangesOfTheTeachersEntCredentials) {
  ASSERT_NE(R, nullptr);
  const uint32_t entProf = Authentifiant("ENTPROF", GA::GAut_ENT, GC::GConnex_PersonnelProfs);
  Professeur("Vert", 0, entProf);
  const uint32_t entParent = Authentifiant("ENTPARENT", GA::GAut_ENT, GC::GConnex_PersonnelProfs);
  const uint32_t parent = Responsable("Rose", 0, entParent);
  const uint32_t entResp = Authentifiant("ENTRESP", GA::GAut_ENT, GC::GConnex_Resp);
  Authentifiant("ENTECOLE", GA::GAut_Dravon, GC::GConnex_PersonnelProfs);
  auto modifier = [&](uint32_t ANumero, auto AChanger) {
    TypeAuthentifiant a = B->FAuthentifiant->Get(ANumero);
    AChanger(a);
    ASSERT_TRUE(B->FAuthentifiant->ModifierArticle(ANumero, a));
  };
  struct Cas {
    const char* Etape;
    std::function<void()> Faire;
    // Each login asked, whether it is taken for a guardian ignoring nobody, and by whom.
    std::vector<std::tuple<std::string, bool, uint32_t>> Attendus;
  };
  const std::vector<Cas> cas = {
      {"as created",
       [] {},
       {{"ENTPROF", true, 0},
        {"entprof", true, 0},
        {" EntParent ", true, parent},
        {"ENTRESP", false, 0},
        {"ENTECOLE", false, 0},
        {"ENTPRO", false, 0},
        {"ENTPROF1", false, 0}}},
      {"a teacher's ENT login changed",
       [&] { modifier(entProf, [](TypeAuthentifiant& a) { ChaineVersLoginCrypte(a.Login, "ENTNOUVEAU"); }); },
       {{"ENTPROF", false, 0}, {"ENTNOUVEAU", true, 0}, {"ENTPARENT", true, parent}}},
      {"a guardian's ENT credential moved to the teachers' connection",
       [&] { modifier(entResp, [](TypeAuthentifiant& a) { a.GenreConnexion = GC::GConnex_PersonnelProfs; }); },
       {{"ENTRESP", true, 0}, {"ENTNOUVEAU", true, 0}}},
      {"an ENT credential turned into the own account",
       [&] { modifier(entProf, [](TypeAuthentifiant& a) { a.GenreAuthentifiant = GA::GAut_Dravon; }); },
       {{"ENTNOUVEAU", false, 0}, {"ENTRESP", true, 0}}},
      {"a credential deleted",
       [&] { ASSERT_TRUE(B->FAuthentifiant->DetruireArticle(entResp)); },
       {{"ENTRESP", false, 0}, {"ENTPARENT", true, parent}}},
      {"a login of the same text created after",
       [&] { Authentifiant("entresp", GA::GAut_ENT, GC::GConnex_PersonnelProfs); },
       {{"ENTRESP", true, 0}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Etape);
    c.Faire();
    for (const auto& [login, pris, detenteur] : c.Attendus) {
      SCOPED_TRACE(login);
      uint32_t trouve = 99;
      EXPECT_EQ(R->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(GA::GAut_ENT, LoginCrypteDe(login), 0,
                                                                                  trouve),
                pris);
      EXPECT_EQ(trouve, detenteur);
    }
  }
  // The guardian ignored holds its own login freely.
  uint32_t trouve = 99;
  EXPECT_FALSE(R->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(
      GA::GAut_ENT, LoginCrypteDe("ENTPARENT"), parent, trouve));
}

TEST_F(RequetesAuthentifiant, OwnersOfCredentials) {
  ASSERT_NE(R, nullptr);
  const uint32_t deux = Authentifiant("DEUX", GA::GAut_Dravon, GC::GConnex_Academie);
  Inspecteur("Un", deux);
  Inspecteur("Autre", deux);
  const uint32_t seul = Authentifiant("SEUL", GA::GAut_Dravon, GC::GConnex_Academie);
  const uint32_t inspecteur = Inspecteur("Seul", seul);
  const uint32_t profAuth = Authentifiant("PROF", GA::GAut_Dravon, GC::GConnex_PersonnelProfs, "MDP1");
  const uint32_t prof = Professeur("Prof", profAuth);
  const uint32_t partage = Authentifiant("PARTAGE", GA::GAut_Dravon, GC::GConnex_PersonnelProfs);
  Professeur("Partage", partage);
  Personnel("Partage", partage);
  const uint32_t persoAuth = Authentifiant("PERSO", GA::GAut_Dravon, GC::GConnex_PersonnelProfs);
  const uint32_t perso = Personnel("Perso", persoAuth);
  const uint32_t parentAuth = Authentifiant("PARENT", GA::GAut_Dravon, GC::GConnex_Resp);
  const uint32_t parent1 = Responsable("Parent", parentAuth);
  Responsable("Parent2", parentAuth);

  uint32_t numero = 99;
  bool estProf = true;
  EXPECT_FALSE(R->TrouverInspecteurDAuthentifiant(deux, numero));
  EXPECT_EQ(numero, 0u);
  EXPECT_TRUE(R->TrouverInspecteurDAuthentifiant(seul, numero));
  EXPECT_EQ(numero, inspecteur);
  EXPECT_FALSE(R->TrouverInspecteurDAuthentifiant(profAuth, numero)) << "another connection genre";
  EXPECT_TRUE(R->TrouverProfOuPersonnelDAuthentifiant(profAuth, numero, estProf));
  EXPECT_EQ(numero, prof);
  EXPECT_TRUE(estProf);
  EXPECT_TRUE(R->TrouverProfOuPersonnelDAuthentifiant(persoAuth, numero, estProf));
  EXPECT_EQ(numero, perso);
  EXPECT_FALSE(estProf);
  EXPECT_FALSE(R->TrouverProfOuPersonnelDAuthentifiant(partage, numero, estProf));
  EXPECT_EQ(numero, 0u);
  EXPECT_TRUE(R->TrouverResponsableDAuthentifiant(parentAuth, numero));
  EXPECT_EQ(numero, parent1);
  EXPECT_FALSE(R->TrouverResponsableDAuthentifiant(999, numero));

  TypeMotDePasseCrypte motDePasse;
  EXPECT_EQ(R->NumeroProfesseurDeLogin(LoginCrypteDe("PROF"), true, motDePasse), prof);
  EXPECT_EQ(Texte(motDePasse), "MDP1");
  EXPECT_EQ(R->NumeroProfesseurDeLogin(LoginCrypteDe("PROF"), false, motDePasse), prof);
  EXPECT_EQ(Texte(motDePasse), "");
  EXPECT_EQ(R->NumeroProfesseurDeLogin(LoginCrypteDe("PERSO"), true, motDePasse), 0u) << "a staff-only login";
  EXPECT_EQ(Texte(motDePasse), "");
  EXPECT_EQ(R->NumeroProfesseurDeLoginCAS(LoginCrypteDe("PROF")), 0u);
}

TEST_F(RequetesAuthentifiant, GettersFallBackToAPresetNewCredential) {
  ASSERT_NE(R, nullptr);
  const uint32_t parent = Responsable("Roux", Authentifiant("ROUX", GA::GAut_Dravon, GC::GConnex_Resp, "MDP", true));
  const TypeAuthentifiant stocke = R->GetAuthentifiantDeResponsable(parent);
  EXPECT_EQ(Texte(stocke.Login), "ROUX");
  EXPECT_TRUE(R->MasquerMDPDeResponsable(parent));
  const TypeAuthentifiant ent = R->GetAuthentifiantENTDeResponsable(parent);
  EXPECT_EQ(ent.GenreAuthentifiant, GA::GAut_ENT);
  EXPECT_EQ(ent.GenreConnexion, GC::GConnex_Resp);
  EXPECT_EQ(Texte(ent.Login), "");
  struct Cas {
    TypeAuthentifiant Authentifiant;
    GA Genre;
    GC Connexion;
  };
  const Cas cas[] = {
      {R->GetAuthentifiantDeResponsable(999), GA::GAut_Dravon, GC::GConnex_Resp},
      {R->GetAuthentifiantDInspecteur(999), GA::GAut_Dravon, GC::GConnex_Academie},
      {R->GetAuthentifiantCASDInspecteur(999), GA::GAut_CAS, GC::GConnex_Academie},
      {R->GetAuthentifiantDePersonnel(999), GA::GAut_Dravon, GC::GConnex_Academie},
      {R->GetAuthentifiantCASDePersonnel(999), GA::GAut_CAS, GC::GConnex_Academie},
      {R->GetAuthentifiantDeProfesseurNumero(999), GA::GAut_Dravon, GC::GConnex_PersonnelProfs},
      {R->GetAuthentifiantENTDeProfesseurNumero(999), GA::GAut_ENT, GC::GConnex_PersonnelProfs},
      {R->GetAuthentifiantVestrelDeProfesseurNumero(999), GA::GAut_Vestrel, GC::GConnex_PersonnelProfs},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.Authentifiant.GenreAuthentifiant, c.Genre);
    EXPECT_EQ(c.Authentifiant.GenreConnexion, c.Connexion);
    EXPECT_FALSE(c.Authentifiant.MasquerMDP);
    EXPECT_EQ(c.Authentifiant.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
  }
  EXPECT_EQ(Texte(R->LoginSelonModeDeGenreProfesseurNumero(999, MCL::MCL_Nom, GA::GAut_Dravon)), "");
  EXPECT_EQ(Texte(R->LoginSelonModeDeGenreResponsableNumero(999, MCL::MCL_Nom, GA::GAut_Dravon)), "");
}

TEST_F(RequetesAuthentifiant, GuardianDisplayStrings) {
  ASSERT_NE(V, nullptr);
  const uint32_t masque = Responsable("Roux", Authentifiant("ROUX", GA::GAut_Dravon, GC::GConnex_Resp, "SECRET", true),
                                      Authentifiant("ROUXENT", GA::GAut_ENT, GC::GConnex_Resp));
  const uint32_t clair = Responsable("Blanc", Authentifiant("BLANC", GA::GAut_Dravon, GC::GConnex_Resp, "OUVERT"));
  EXPECT_EQ(V->StrLoginDeResponsable(masque, true), "ROUX");
  EXPECT_EQ(V->StrLoginDeResponsable(masque, false), "******");
  EXPECT_EQ(V->StrLoginEnClairDeResponsable(masque), "ROUX");
  EXPECT_EQ(V->StrMotDePasseDeResponsable(masque, true), "******");
  EXPECT_EQ(V->StrMotDePasseDeResponsable(masque, false), "SECRET");
  EXPECT_EQ(V->StrMotDePasseDeResponsable(clair, true), "OUVERT");
  EXPECT_EQ(V->StrLoginENTDeResponsable(masque, true), "ROUXENT");
  EXPECT_EQ(V->StrLoginENTDeResponsable(masque, false), "******");
  EXPECT_EQ(V->StrLoginENTEnClairDeResponsable(masque), "ROUXENT");
  EXPECT_EQ(V->StrLoginDeResponsable(999, true), "");
  // The teacher's password seen through its mask.
  const uint32_t prof =
      Professeur("Prof", Authentifiant("PROF", GA::GAut_Dravon, GC::GConnex_PersonnelProfs, "X", true));
  EXPECT_EQ(Texte(R->GetMotDePasseSuivantMasqueDeProfesseurNumero(prof)), "*****");
  EXPECT_EQ(Texte(R->GetMotDePasseVestrelDeProfesseurNumero(prof)), "X");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
