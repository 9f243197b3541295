// The LDAP source on the slapd its script started over annuaire.ldif (serveurs_import.sh): anonymous and
// authenticated binds (StartTLS on ldap://, ldaps://), a wrong password in both failures' words, a bind
// refused when TLS fails unless clear binds are allowed, the first value of each attribute by its syntax
// against every value in the object-class listing, the size limit with the progress it gives, the search
// path and the schema path, mandatory attributes before optional ones.
#include <ldap.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "exchange/importexport/source_ldap.h"
#include "kernel/support/progression_espion.h"
#include "table_lignes_essai.h"

namespace nv::test {
namespace {

std::string VariableLDAP(const char* ANom) {
  const char* valeur = std::getenv(ANom);
  if (!valeur) throw std::runtime_error(std::string(ANom) + " is not set: run through serveurs_import.sh");
  return valeur;
}

const std::string RacineEleves = "ou=eleves,dc=essai,dc=test";
const std::string Eleve01 = "uid=eleve01,ou=eleves,dc=essai,dc=test";

// The tuples of a search, every attribute named mapped to a text field.
std::vector<std::vector<std::string>> Entrees(TSourceImportLDAP& ASource, const std::vector<std::string>& AAttributs) {
  ASource.SetListeChamps(AAttributs);
  TCorrespondanceImport* corresp = nullptr;
  ASource.InitialiserCorrespondance(corresp);
  UniqueObjet<TCorrespondanceImport> possession(corresp);
  UniqueObjet<TImportLignes> table(Creer<TImportLignes>(AAttributs));
  table->AssocierParNom(*corresp);
  table->LancerImport(&ASource, corresp, nullptr);
  return table->FLignes;
}

TEST(SourceLDAP, AnonymePremiereValeurSelonLaSyntaxe) {
  TSourceImportLDAP source("", "", VariableLDAP("NV_ESSAI_LDAP"), RacineEleves, "(uid=eleve0[12]*)");
  source.SetFiltre("(|(uid=eleve01)(uid=eleve02))");
  source.FConnexionAnonyme = true;
  const auto lignes = Entrees(
      source, {"uid", "mail", "objectClass", "essaiActif", "essaiNaissance", "essaiEmpreinte", "uidNumber", "absent"});
  ASSERT_EQ(lignes.size(), 2u);
  std::map<std::string, std::vector<std::string>> parUid;
  for (const auto& ligne : lignes) parUid[ligne[0]] = ligne;
  EXPECT_EQ(parUid["eleve01"], (std::vector<std::string>{"eleve01", "eleve01@essai.test", "top", "VRAI", "14/03/2012",
                                                         "Chaine d'octets.", "1001", ""}));
  EXPECT_EQ(parUid["eleve02"],
            (std::vector<std::string>{"eleve02", "eleve02@essai.test", "top", "FAUX", "", "", "1002", ""}));
}

TEST(SourceLDAP, ListerObjectClassesDonneChaqueValeurUneFois) {
  TSourceImportLDAP source("", "", VariableLDAP("NV_ESSAI_LDAP"), "dc=essai,dc=test", "");
  source.FConnexionAnonyme = true;
  std::vector<std::string> classes{"TOP"};  // already there, in another case
  source.ListerObjectClasses(classes);
  EXPECT_EQ(classes, (std::vector<std::string>{"TOP", "dcObject", "organization", "organizationalUnit", "person",
                                               "organizationalPerson", "inetOrgPerson", "posixAccount", "essaiEleve",
                                               "groupOfNames", "room"}));
}

TEST(SourceLDAP, LiaisonsAuthentifiees) {
  for (const char* url : {"NV_ESSAI_LDAP", "NV_ESSAI_LDAPS"}) {
    TSourceImportLDAP source(Eleve01, "mdp-eleve01", VariableLDAP(url), RacineEleves, "(uid=eleve03)");
    EXPECT_EQ(Entrees(source, {"uid"}), (std::vector<std::vector<std::string>>{{"eleve03"}})) << url;
    std::vector<std::string> classes;
    EXPECT_NO_THROW(source.ListerObjectClasses(classes));
    EXPECT_EQ(classes.size(), 7u);
  }
}

TEST(SourceLDAP, MauvaisMotDePasse) {
  for (const std::string& mdp : {std::string("faux"), std::string()}) {
    TSourceImportLDAP source(Eleve01, mdp, VariableLDAP("NV_ESSAI_LDAP"), RacineEleves, "(uid=*)");
    try {
      source.InitialiserSource();
      ADD_FAILURE() << "bound with \"" << mdp << "\"";
    } catch (const EErreurRechercheLDAP& e) {
      EXPECT_STREQ(e.what(), "Erreur durant la connexion à l'annuaire.");
    }
    std::vector<std::string> classes;
    try {
      source.ListerObjectClasses(classes);
      ADD_FAILURE() << "listed with \"" << mdp << "\"";
    } catch (const EErreurRechercheLDAP& e) {
      EXPECT_STREQ(e.what(), "Connexion impossible, vérifier les informations saisies.");
    }
    EXPECT_TRUE(classes.empty());
  }
}

// The library's certificate authorities for the handles made while it lives.
class AutoriteCertification {
 public:
  explicit AutoriteCertification(const std::string& AFichier) {
    char* actuelle = nullptr;
    ldap_get_option(nullptr, LDAP_OPT_X_TLS_CACERTFILE, &actuelle);
    FAvant = actuelle ? actuelle : "";
    if (actuelle) ldap_memfree(actuelle);
    Definir(AFichier);
  }
  ~AutoriteCertification() { Definir(FAvant); }

 private:
  static void Definir(const std::string& AFichier) {
    ldap_set_option(nullptr, LDAP_OPT_X_TLS_CACERTFILE, AFichier.c_str());
    const int nouveau = 0;
    ldap_set_option(nullptr, LDAP_OPT_X_TLS_NEWCTX, &nouveau);
  }
  std::string FAvant;
};

TEST(SourceLDAP, SansTLSVerifieLaLiaisonEnClairEstRefusee) {
  DossierTemporaire dossier;
  // An authority that did not sign the server's certificate.
  const std::string autre = dossier.Chemin() + "/autre.pem";
  ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=autre -keyout " +
                         dossier.Chemin() + "/autre.key -out " + autre + " > /dev/null 2>&1")
                            .c_str()),
            0);
  AutoriteCertification ac(autre);
  for (const char* url : {"NV_ESSAI_LDAP", "NV_ESSAI_LDAPS"}) {
    TSourceImportLDAP source(Eleve01, "mdp-eleve01", VariableLDAP(url), RacineEleves, "(uid=eleve03)");
    EXPECT_THROW(source.InitialiserSource(), EErreurRechercheLDAP) << url;
  }
  // Allowed by its setting, the bind on ldap:// goes in clear; ldaps:// still verifies.
  TSourceImportLDAP enClair(Eleve01, "mdp-eleve01", VariableLDAP("NV_ESSAI_LDAP"), RacineEleves, "(uid=eleve03)");
  enClair.FLiaisonEnClairAutorisee = true;
  EXPECT_EQ(Entrees(enClair, {"uid"}), (std::vector<std::vector<std::string>>{{"eleve03"}}));
  TSourceImportLDAP chiffre(Eleve01, "mdp-eleve01", VariableLDAP("NV_ESSAI_LDAPS"), RacineEleves, "(uid=eleve03)");
  chiffre.FLiaisonEnClairAutorisee = true;
  EXPECT_THROW(chiffre.InitialiserSource(), EErreurRechercheLDAP);
}

TEST(SourceLDAP, LimiteDeTailleEtProgression) {
  struct TCas {
    int32_t Limite;
    size_t Entrees;
    uint32_t Maximum;
  };
  for (const TCas& c : {TCas{5, 5, 5}, TCas{0, 8, 8}, TCas{-1, 8, 8}}) {
    TSourceImportLDAP source("", "", VariableLDAP("NV_ESSAI_LDAP"), RacineEleves, "(objectClass=inetOrgPerson)");
    source.FConnexionAnonyme = true;
    source.FNombreLignes = c.Limite;
    std::vector<std::string> trace;
    auto* progression = Creer<TProgressionEspion>(trace);
    source.FProgression = IPtr<IProgression>(progression);
    EXPECT_EQ(Entrees(source, {"uid"}).size(), c.Entrees) << c.Limite;
    EXPECT_EQ(progression->ValeurMax, c.Maximum) << c.Limite;
    EXPECT_EQ(progression->Valeur, c.Entrees - 1) << c.Limite;  // the last entry's number, from 0
  }
}

TEST(SourceLDAP, CheminDeRechercheColle) {
  std::string url = VariableLDAP("NV_ESSAI_LDAP");
  // With its slash the root reads as the base; without, it is glued to the server's port.
  TSourceImportLDAP avec("", "", url, RacineEleves, "(uid=eleve04)");
  avec.FConnexionAnonyme = true;
  EXPECT_EQ(avec.ObjetRequete(), url + RacineEleves);
  EXPECT_EQ(Entrees(avec, {"uid"}).size(), 1u);
  url.pop_back();
  TSourceImportLDAP sans("", "", url, RacineEleves, "(uid=eleve04)");
  sans.FConnexionAnonyme = true;
  EXPECT_EQ(sans.ObjetRequete(), url + RacineEleves);
  EXPECT_THROW(sans.InitialiserSource(), EErreurRechercheLDAP);
}

TEST(SourceLDAP, ObligatoiresAvantOptionnelsParLeCheminDuSchema) {
  for (std::string url : {VariableLDAP("NV_ESSAI_LDAP"),
                          VariableLDAP("NV_ESSAI_LDAP").substr(0, VariableLDAP("NV_ESSAI_LDAP").size() - 1)}) {
    TSourceImportLDAP source(Eleve01, "x", url, RacineEleves, "");  // the schema is read anonymously
    source.InitialiserListeChamps("inetOrgPerson");
    const std::vector<std::string>& champs = source.TousLesChampsSource();
    ASSERT_GE(champs.size(), 4u) << url;
    EXPECT_EQ(std::vector<std::string>(champs.begin(), champs.begin() + 3),
              (std::vector<std::string>{"sn", "cn", "objectClass"}));
    EXPECT_NE(std::find(champs.begin(), champs.end(), "mail"), champs.end());
    EXPECT_EQ(source.GetListeChamps(), champs);
    source.InitialiserListeChamps("essaiEleve");
    EXPECT_EQ(source.TousLesChampsSource(),
              (std::vector<std::string>{"essaiActif", "objectClass", "essaiNaissance", "essaiEmpreinte"}));
  }
}

}  // namespace
}  // namespace nv::test
