// The SAX layer: the root of a file cut after its first element, files that are not XML, an unknown
// vendor, a handler swapped during a parse, the counter, a fatal error with its line, and hostile files
// (entity expansion, an external entity or DTD naming a local file) that never give that file's content.
#include "exchange/objectdb/sax.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace nv::test {
namespace NV_FICHIER {

// A file of the test's own, removed with it.
struct TFichierEssai {
  std::string Chemin;
  explicit TFichierEssai(const std::string& AContenu) {
    char modele[] = "/tmp/sax_essaiXXXXXX";
    const int f = mkstemp(modele);
    close(f);
    Chemin = modele;
    std::ofstream(Chemin, std::ios::binary) << AContenu;
  }
  ~TFichierEssai() { std::remove(Chemin.c_str()); }
};

// Everything it is told, as text.
class TJournalEssai : public TTraitementSax {
 public:
  std::string Journal;
  void startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) override {
    TTraitementSax::startElement(ANomLocal, AAttributs);
    Journal += "<" + ANomLocal;
    for (const auto& [nom, valeur] : AAttributs) Journal += " " + nom + "=" + valeur;
    Journal += ">";
  }
  void endElement(const std::string& ANomLocal) override {
    TTraitementSax::endElement(ANomLocal);
    Journal += "</" + ANomLocal + ">";
  }
  void characters(std::string_view ATexte) override { Journal += ATexte; }
};

TEST(Sax, NoeudRacine) {
  struct Cas {
    const char* Contenu;
    const char* Racine;
  };
  for (const Cas& c : {Cas{"<?xml version=\"1.0\"?>\n<BEE_ELEVES VERSION=\"1.0\"><PARAMETRES><UAJ>", "BEE_ELEVES"},
                       Cas{"<BEE_NOMENCLATURES/>", "BEE_NOMENCLATURES"}, Cas{"ceci n'est pas du XML", ""}, Cas{"", ""},
                       Cas{"<>", ""}, Cas{"<a:RACINE xmlns:a=\"urn:x\"/>", "RACINE"}}) {
    TFichierEssai fichier(c.Contenu);
    std::string message;
    EXPECT_EQ(TUtilitairesSAX::NoeudRacine(fichier.Chemin, message), c.Racine) << c.Contenu;
    EXPECT_EQ(message, "") << c.Contenu;
  }
  std::string message;
  EXPECT_EQ(TUtilitairesSAX::NoeudRacine("/nonexistent/file.xml", message), "");
  EXPECT_EQ(message, "");
}

TEST(Sax, VendeurInconnu) {
  std::string message;
  EXPECT_EQ(TUtilitairesSAX::GetXMLReader("MSXML40", message), nullptr);
  EXPECT_EQ(message, "MSXML40 n'est pas installé");
  UniqueObjet<TLecteurSAX> lecteur(TUtilitairesSAX::GetXMLReader(VendeurSaxMsXml, message));
  EXPECT_NE(lecteur, nullptr);
}

// The versions installed for the probe of the registration cases, one bit per version.
unsigned GVersionsInstallees = 0;

TEST(Sax, EnregistrementDesVendeursParVersion) {
  struct Cas {
    const char* nom;
    unsigned installees;
    std::vector<std::string> enregistres;  // in the order of the table, then "MSXML"
    std::string effectif;
  };
  auto bit = [](TypeVersionMsXml v) { return 1u << v; };
  const std::vector<Cas> cas = {
      {"3.0 et 6.0", bit(MsXml30) | bit(MsXml60), {"MSXML30", "MSXML60", "MSXML"}, "MSXML60"},
      {"toutes", 0xFu, {"MSXML30", "MSXML40", "MSXML60", "MSXML"}, "MSXML60"},
      {"la seule indépendante des versions", bit(MsXmlOther), {"MSXML_OTHER", "MSXML"}, "MSXML_OTHER"},
      {"aucune", 0u, {}, ""},
  };
  const std::vector<std::string> noms = {"MSXML30", "MSXML40", "MSXML60", "MSXML_OTHER", "MSXML"};
  for (const Cas& c : cas) {
    GVersionsInstallees = c.installees;
    const TEnregistrementVendeursSax enregistrement(
        [](TypeVersionMsXml AVersion) { return (GVersionsInstallees & (1u << AVersion)) != 0; });
    std::vector<std::string> enregistres;
    for (const std::string& nom : noms)
      if (enregistrement.EstEnregistre(nom)) enregistres.push_back(nom);
    EXPECT_EQ(enregistres, c.enregistres) << c.nom;
    EXPECT_EQ(enregistrement.DescriptionVendeurEffectif(), c.effectif) << c.nom;
    EXPECT_EQ(enregistrement.DescriptionParDefaut(), c.effectif) << c.nom;
    TypeVersionMsXml version = MsXml30;
    if (!c.effectif.empty() && enregistrement.VersionDe("MSXML", version))
      EXPECT_EQ(ConstantesVersionMsXml(version).Description, c.effectif) << c.nom;
  }
  // The process's: libxml2 as the version-independent reader.
  std::string message;
  UniqueObjet<TLecteurSAX> lecteur(TUtilitairesSAX::GetXMLReader("MSXML_OTHER", message));
  ASSERT_TRUE(lecteur);
  EXPECT_EQ(lecteur->Version(), MsXmlOther);
  EXPECT_EQ(TEnregistrementVendeursSax::Processus().DescriptionVendeurEffectif(), "MSXML_OTHER");
  EXPECT_EQ(std::string(ConstantesVersionMsXml(MsXml40).ClasseCacheSchema), "XMLSchemaCache40");
}

// Hands the parse to its successor at its first element end.
class TPasseurEssai : public TJournalEssai {
 public:
  TLecteurSAX* Lecteur = nullptr;
  TTraitementSax* Suivant = nullptr;
  void endElement(const std::string& ANomLocal) override {
    TJournalEssai::endElement(ANomLocal);
    Lecteur->SetContentHandler(Suivant);
  }
};

TEST(Sax, HandlerRemplaceEnCoursDeLecture) {
  TLecteurSAX lecteur;
  TJournalEssai second;
  TPasseurEssai premier;
  premier.Lecteur = &lecteur;
  premier.Suivant = &second;
  lecteur.SetContentHandler(&premier);
  EXPECT_TRUE(lecteur.ParserTexte("<r><a x=\"1\">t</a><b/></r>"));
  EXPECT_EQ(premier.Journal, "<r><a x=1>t</a>");
  EXPECT_EQ(second.Journal, "<b></b></r>");
  // The counter: elements plus attributes.
  TCompteurNoeuds compteur;
  lecteur.SetContentHandler(&compteur);
  EXPECT_TRUE(lecteur.ParserTexte("<r a=\"1\" b=\"2\"><c d=\"3\"/><e/></r>"));
  EXPECT_EQ(compteur.NombreDeNoeuds(), 6);
  EXPECT_EQ(compteur.Profondeur(), 0);
}

// A handler without names: told of each start with its attributes' count, never of names or texts.
class TSansNomsEssai : public TTraitementSax {
 public:
  TSansNomsEssai() : TTraitementSax(true) {}
  std::vector<int32_t> Attributs;
  int32_t ProfondeurMax = 0;
  bool NomsRecus = false;
  void startElement(const std::string&, const TAttributsSax&) override { NomsRecus = true; }
  void endElement(const std::string&) override { NomsRecus = true; }
  void characters(std::string_view) override { NomsRecus = true; }

 protected:
  void compterElement(int32_t ANombreAttributs) override {
    Attributs.push_back(ANombreAttributs);
    ProfondeurMax = std::max(ProfondeurMax, Profondeur());
  }
};

TEST(Sax, HandlerSansNoms) {
  TLecteurSAX lecteur;
  TSansNomsEssai sansNoms;
  lecteur.SetContentHandler(&sansNoms);
  EXPECT_TRUE(lecteur.ParserTexte("<r a=\"1\" b=\"2\">texte<c d=\"3\"><e/></c></r>"));
  EXPECT_EQ(sansNoms.Attributs, (std::vector<int32_t>{2, 1, 0}));
  EXPECT_EQ(sansNoms.ProfondeurMax, 3);
  EXPECT_EQ(sansNoms.Profondeur(), 0);
  EXPECT_FALSE(sansNoms.NomsRecus);
  // The counter counts the same without names.
  TCompteurNoeuds compteur;
  EXPECT_TRUE(compteur.SansNoms());
  lecteur.SetContentHandler(&compteur);
  EXPECT_TRUE(lecteur.ParserTexte("<r a=\"1\" b=\"2\">texte<c d=\"3\"><e/></c></r>"));
  EXPECT_EQ(compteur.NombreDeNoeuds(), 6);
}

TEST(Sax, ErreurFatale) {
  TLecteurSAX lecteur;
  TGestionnaireErreurSax erreurs;
  lecteur.SetErrorHandler(&erreurs);
  EXPECT_FALSE(lecteur.ParserTexte("<r>\n<a>\n</r>"));
  ASSERT_TRUE(erreurs.AErreur());
  // The last fatal error is kept, with its place.
  EXPECT_EQ(erreurs.DerniereErreur().Ligne, 3);
  EXPECT_GT(erreurs.DerniereErreur().Colonne, 0);
  EXPECT_FALSE(erreurs.DerniereErreur().Message.empty());
}

TEST(Sax, FichiersHostiles) {
  TFichierEssai secret("SECRET-DU-FICHIER-LOCAL");
  // Ten levels of ten references each: a billion "lol" once expanded.
  std::string lol = "<!DOCTYPE r [<!ENTITY lol0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    lol += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) lol += "&lol" + std::to_string(i - 1) + ";";
    lol += "\">";
  }
  lol += "]><r>&lol9;</r>";
  const std::vector<std::string> hostiles = {
      lol,
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret.Chemin + "\">]><r>&x;</r>",
      "<!DOCTYPE r SYSTEM \"file://" + secret.Chemin + "\"><r>a</r>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"file://" + secret.Chemin + "\"> %p;]><r>b</r>",
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"http://127.0.0.1:9/x\">]><r>&x;</r>",
  };
  for (const std::string& texte : hostiles) {
    TLecteurSAX lecteur;
    TJournalEssai journal;
    TGestionnaireErreurSax erreurs;
    lecteur.SetContentHandler(&journal);
    lecteur.SetErrorHandler(&erreurs);
    lecteur.ParserTexte(texte);
    EXPECT_EQ(journal.Journal.find("SECRET"), std::string::npos) << texte;
    EXPECT_EQ(journal.Journal.find("lollol"), std::string::npos) << texte;
    EXPECT_LT(journal.Journal.size(), 64u) << texte;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
