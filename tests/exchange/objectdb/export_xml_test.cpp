// The XML dump of a base, byte for byte against fixtures written by hand from the format
// (docs/formats/base_echange.md), each fixture valid for the format's schema: the referential of one
// base (classes without table there left out), the schema (indexes but "Index0", the rule and the key
// fields' direction and mode) and the data (empty tables).
#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/document_xml.h"
#include "exchange/objectdb/referentiel.h"
#include "exchange/objectdb/support/articles_essai.h"
#include "exchange/objectdb/table.h"

namespace nv::test {
namespace NV_FICHIER {

class TDivisionDumpEssai : public TArticle {
  NV_ARTICLE(TDivisionDumpEssai, TArticle, (0, Code, String), (1, Effectif, Integer))
 public:
  static void DeclarerIndexParDefaut(TTable& ATable) {
    ATable.AjouterIndex("Code", {{0, dtTriCroissant, 0}}, ruiCleUnique);
  }
};

class TEleveDumpEssai : public TArticle {
  NV_ARTICLE(TEleveDumpEssai, TArticle, (0, Code, String), (1, Nom, String), (2, Division, Objet<TDivisionDumpEssai>))
 public:
  static void DeclarerIndexParDefaut(TTable& ATable) {
    ATable.AjouterIndex("Code", {{0, dtTriCroissant, 0}}, ruiCleUnique);
    ATable.AjouterIndex("Nom", {{1, dtTriDecroissant, 1}, {2, dtTriCroissant, 0}}, ruiCleUniqueSiNonNulle);
    ATable.AjouterIndex("Division", {{2, dtTriCroissant, 0}}, ruiSansRegle);
  }
};

std::string Fixture(const std::string& ANom) {
  return std::string(NV_RACINE_SOURCES) + "/tests/exchange/objectdb/fixtures/" + ANom;
}

std::string Contenu(const std::string& AFichier) {
  std::ifstream flux(AFichier, std::ios::binary);
  std::stringstream texte;
  texte << flux.rdbuf();
  return texte.str();
}

TEST(ExportXML, FixturesDuFormat) {
  UniqueObjet<TBase> base(Creer<TBase>("Dump", false));
  base->DefinirTable(&TEleveDumpEssai::ClasseStatique());
  base->DefinirTable(&TDivisionDumpEssai::ClasseStatique());
  // A table of another base, and one without base: neither is in this base's dump.
  UniqueObjet<TBase> autre(Creer<TBase>("Autre", false));
  autre->DefinirTable(&TPersonneEssai::ClasseStatique());
  UniqueObjet<TTable> sansBase(Creer<TTable>(&TEleveEssai::ClasseStatique(), nullptr, true));
  struct Cas {
    TypeGenreContenuExportXML Genre;
    const char* Fichier;
  };
  for (const Cas& c :
       {Cas{gceReferentiel, "referentiel.xml"}, Cas{gceSchema, "schema.xml"}, Cas{gceData, "data.xml"}}) {
    TDocumentXML document;
    xmlNodePtr racine = document.CreerRacine("base_echange");
    TReferentiel::SaveToXMLNode(racine, TypeSetGenreContenuExportXML().set(c.Genre), base.get());
    EXPECT_EQ(document.Texte(), Contenu(Fixture(c.Fichier))) << c.Fichier;
    const std::string commande = "xmllint --noout --schema '" + std::string(NV_RACINE_SOURCES) +
                                 "/docs/formats/base_echange.xsd' '" + Fixture(c.Fichier) + "' 2>/dev/null";
    EXPECT_EQ(std::system(commande.c_str()), 0) << c.Fichier;
  }
  // The whole database: the table without base comes before the bases, each base once (two here).
  TDocumentXML document;
  xmlNodePtr racine = document.CreerRacine("base_echange");
  TReferentiel::SaveToXMLNode(racine, TypeSetGenreContenuExportXML().set(gceData), nullptr);
  const std::string tout = document.Texte();
  EXPECT_NE(tout.find("<data>\n    <table classe=\"TEleveEssai\"/>\n    <base classe=\"TBase\">"), std::string::npos)
      << tout;
  EXPECT_NE(tout.find("<base classe=\"TBase\">\n      <table classe=\"TPersonneEssai\"/>\n    </base>"),
            std::string::npos)
      << tout;
  size_t bases = 0;
  for (size_t p = tout.find("<base "); p != std::string::npos; p = tout.find("<base ", p + 1)) ++bases;
  EXPECT_EQ(bases, 2u) << tout;
  // A base writes its own element, a table for the data its empty one, an index for the data nothing.
  xmlNodePtr element = base->SaveToXMLNode(racine, gceSchema);
  EXPECT_STREQ(reinterpret_cast<const char*>(element->name), "base");
  EXPECT_EQ(
      xmlChildElementCount(base->ChercherTable(&TEleveDumpEssai::ClasseStatique())->SaveToXMLNode(racine, gceData)),
      0u);
  EXPECT_EQ(base->ChercherTable(&TEleveDumpEssai::ClasseStatique())->Index(1)->SaveToXMLNode(racine, gceData), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
