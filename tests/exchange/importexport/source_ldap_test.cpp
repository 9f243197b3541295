// The LDAP source without a directory: the search path glued, the schema path with one slash, the
// values escaped for a filter. Its searches run on a slapd in serveurs/source_ldap_slapd.cpp.
#include "exchange/importexport/source_ldap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nv::test {
namespace NV_FICHIER {

TEST(SourceLDAPChemins, RechercheEtSchema) {
  struct TCas {
    std::string Url, Racine, Objet, Schema;
  };
  const std::vector<TCas> cas = {
      {"ldap://serveur/", "ou=eleves,dc=x", "ldap://serveur/ou=eleves,dc=x", "ldap://serveur/schema/person"},
      {"ldap://serveur", "ou=eleves,dc=x", "ldap://serveurou=eleves,dc=x", "ldap://serveur/schema/person"},
      {"ldap://serveur", "/dc=x", "ldap://serveur/dc=x", "ldap://serveur/schema/person"},
      {"", "", "", "/schema/person"},
  };
  for (const TCas& c : cas) {
    const TSourceImportLDAP source("", "", c.Url, c.Racine, "");  // no directory contacted
    EXPECT_EQ(source.ObjetRequete(), c.Objet);
    EXPECT_EQ(source.CheminSchema("person"), c.Schema);
    EXPECT_FALSE(source.FConnexionAnonyme);
    EXPECT_EQ(source.FNombreLignes, 0);
  }
}

TEST(SourceLDAPChemins, EchappementDesValeursDeFiltre) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Dupont", "Dupont"},
      {"*", "\\2a"},
      {"a)(uid=*", "a\\29\\28uid=\\2a"},
      {"C:\\dossier", "C:\\5cdossier"},
      {std::string("nul\0x", 5), "nul\\00x"},
      {"Élève", "Élève"},
  };
  for (const auto& [valeur, echappee] : cas) EXPECT_EQ(EchapperValeurFiltreLDAP(valeur), echappee) << valeur;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
