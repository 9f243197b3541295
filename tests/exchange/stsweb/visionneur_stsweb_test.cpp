// The STS-Web viewer: an import file told by its root's exact name, the dialog's rules of its option group,
// warning and view button, the two pages of each kind equal to what xsltproc writes with the same
// parameter (an associated file whose path holds an apostrophe, its labels shown), a hostile text shown as
// text, a transform that would write a file or read the network refused, a viewing's two pages from one
// reading (each as its own transform writes it, in the stylesheet's encoding, a failing one leaving the
// other), a cancelled dialog writing nothing.
#include "exchange/stsweb/visionneur_stsweb.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/support/dossier_temporaire.h"

namespace nv {
namespace NV_FICHIER {

const std::string Fixtures = std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/";

// What the command writes on its output.
std::string Sortie(const std::string& ACommande) {
  std::string texte;
  std::unique_ptr<FILE, int (*)(FILE*)> tube(popen(ACommande.c_str(), "r"), pclose);
  if (!tube) return texte;
  char bloc[4096];
  for (size_t n; (n = fread(bloc, 1, sizeof bloc, tube.get())) > 0;) texte.append(bloc, n);
  return texte;
}

// A shell word of the text.
std::string Mot(const std::string& ATexte) {
  std::string mot = "'";
  for (const char c : ATexte) mot += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return mot + "'";
}

class Visionneur : public ::testing::Test {
 protected:
  Visionneur() {
    setenv("XDG_DATA_HOME", std::string(Dossier / "donnees").c_str(), 1);
    std::filesystem::create_directories(Dossier / "l'import");
    std::filesystem::copy_file(Fixtures + "sts_edt.xml", Import);
  }
  ~Visionneur() override { unsetenv("XDG_DATA_HOME"); }
  test::DossierTemporaire Dossier;
  const std::string Import = Dossier / "l'import/sts_edt.xml";
  const std::string Export = Fixtures + "EDT_STS_attendu.xml";
};

TEST_F(Visionneur, FichierImportParSaRacineExacte) {
  test::EcrireFichier(Dossier / "casse.xml", "<sts_edt/>");
  test::EcrireFichier(Dossier / "casse2.xml", "<STS_EDt/>");
  test::EcrireFichier(Dossier / "coupe.xml", "<STS_EDT>");
  IPtr<IErreurStatut> erreur;
  EXPECT_TRUE(TVisionneurSTSWeb::isFichierImport(Import, erreur));
  EXPECT_FALSE(erreur);
  for (const std::string& f : {std::string(Dossier / "casse.xml"), std::string(Dossier / "casse2.xml"), Export}) {
    EXPECT_FALSE(TVisionneurSTSWeb::isFichierImport(f, erreur)) << f;
    EXPECT_FALSE(erreur) << f;
  }
  EXPECT_FALSE(TVisionneurSTSWeb::isFichierImport("", erreur));
  EXPECT_FALSE(erreur);
  const std::string coupe = Dossier / "coupe.xml";
  EXPECT_FALSE(TVisionneurSTSWeb::isFichierImport(coupe, erreur));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "Erreur lors chargement du document " + coupe);
}

TEST_F(Visionneur, ReglesDuDialogue) {
  TModeleVisionneurSTSWeb m;
  EXPECT_FALSE(m.VisionnerActif());
  EXPECT_FALSE(m.OptionVisible());
  // An import file: no association offered, viewed at once.
  m.EditPathChange(Import);
  EXPECT_TRUE(m.IsFichierImport());
  EXPECT_FALSE(m.OptionVisible());
  EXPECT_TRUE(m.VisionnerActif());
  // An export file: viewed at once with the box unchecked; checking it waits for an import file.
  m.EditPathChange(Export);
  EXPECT_TRUE(m.OptionVisible());
  EXPECT_TRUE(m.VisionnerActif());
  EXPECT_FALSE(m.ParcourirAssocierActif());
  m.CheckBoxAssocierChange(true);
  EXPECT_TRUE(m.ParcourirAssocierActif());
  EXPECT_FALSE(m.VisionnerActif());
  m.EditPathAssocierChange(Export);
  EXPECT_TRUE(m.VerificationVisible());
  EXPECT_FALSE(m.VisionnerActif());
  m.EditPathAssocierChange(Import);
  EXPECT_FALSE(m.VerificationVisible());
  EXPECT_TRUE(m.VisionnerActif());
  TVisionneurSTSWeb v;
  m.Confirmer(v);
  EXPECT_EQ(v.FFichierAVisionner, Export);
  EXPECT_EQ(v.FFichierImportAssocie, Import);
  EXPECT_FALSE(v.FIsFichierImport);
  // Unchecked again: the association is not taken.
  m.CheckBoxAssocierChange(false);
  m.Confirmer(v);
  EXPECT_EQ(v.FFichierImportAssocie, "");
}

TEST_F(Visionneur, PagesCommeXsltproc) {
  const std::string feuilles = DossierFeuillesVisionneurSTSWeb();
  struct TCas {
    std::string Document, Associe, Menu, Donnees;
    bool Import;
  };
  const TCas cas[] = {{Export, Import, "exportMenu.xslt", "exportDonnees.xslt", false},
                      {Export, "", "exportMenu.xslt", "exportDonnees.xslt", false},
                      {Import, "", "importMenu.xslt", "importDonnees.xslt", true}};
  for (const TCas& c : cas) {
    TVisionneurSTSWeb v;
    v.FFichierAVisionner = c.Document;
    v.FFichierImportAssocie = c.Associe;
    v.FIsFichierImport = c.Import;
    std::string ouverte;
    ASSERT_FALSE(v.Visionner([&](const std::string& AChemin) {
      ouverte = AChemin;
      return true;
    }));
    EXPECT_EQ(ouverte, v.FPageMenu);
    EXPECT_EQ(v.FPageMenu, std::string(Dossier / "donnees/ZYV/xslt/menu.html"));
    const std::string parametre =
        c.Associe.empty() ? std::string() : " --stringparam nomDocumentImportAssocie " + Mot(c.Associe);
    const std::string menu = Sortie("xsltproc" + parametre + " " + Mot(feuilles + c.Menu) + " " + Mot(c.Document));
    const std::string donnees =
        Sortie("xsltproc" + parametre + " " + Mot(feuilles + c.Donnees) + " " + Mot(c.Document));
    ASSERT_FALSE(menu.empty()) << "xsltproc is needed";
    EXPECT_EQ(test::LireFichier(v.FPageMenu), menu) << c.Document;
    EXPECT_EQ(test::LireFichier(v.FPageDonnees), donnees + "\n") << c.Document;
    const std::string page = test::LireFichier(v.FPageDonnees);
    if (!c.Import) {
      EXPECT_NE(page.find("CODE_MATIERE : 030201"), std::string::npos);
      // The import's label of the code only with the association.
      EXPECT_EQ(page.find("(ANGLAIS LV1)") != std::string::npos, !c.Associe.empty());
    } else {
      EXPECT_NE(page.find("ANGLAIS LV1"), std::string::npos);
    }
  }
}

TEST_F(Visionneur, TexteHostileMontreCommeTexte) {
  const std::string f = Dossier / "hostile.xml";
  test::EcrireFichier(
      f,
      "<STS_EDT><PARAMETRES><UAJ CODE='&lt;/script&gt;&lt;b&gt;x'><DENOM_PRINC>&lt;/script&gt;&lt;b&gt;x"
      "</DENOM_PRINC></UAJ></PARAMETRES><NOMENCLATURES><MATIERES><MATIERE CODE='1'><LIBELLE_LONG>"
      "&lt;/script&gt;&lt;b&gt;x</LIBELLE_LONG></MATIERE></MATIERES></NOMENCLATURES></STS_EDT>");
  TVisionneurSTSWeb v;
  v.FFichierAVisionner = f;
  v.FIsFichierImport = true;
  ASSERT_FALSE(v.Visionner({}));
  for (const std::string& page : {v.FPageMenu, v.FPageDonnees}) {
    const std::string html = test::LireFichier(page);
    EXPECT_EQ(html.find("</script><b>x"), std::string::npos) << page;
    EXPECT_NE(html.find("&lt;/script&gt;&lt;b&gt;x"), std::string::npos) << page;
  }
}

TEST_F(Visionneur, TransformationSansEcritureNiReseau) {
  const std::string ecrit = Dossier / "ecrit.html";
  const std::string feuilleEcriture = Dossier / "ecriture.xslt";
  test::EcrireFichier(feuilleEcriture,
                      "<xsl:stylesheet version='1.1' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                      "<xsl:template match='/'><xsl:document href='" +
                          ecrit + "'><p>x</p></xsl:document><p/></xsl:template></xsl:stylesheet>");
  const std::string feuilleReseau = Dossier / "reseau.xslt";
  test::EcrireFichier(feuilleReseau,
                      "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                      "<xsl:template match='/'><p><xsl:value-of select=\"document('http://127.0.0.1:9/x.xml')\"/>"
                      "</p></xsl:template></xsl:stylesheet>");
  TVisionneurSTSWeb v;
  std::string html;
  IPtr<IErreurStatut> erreur = v.Transformer(Import, feuilleEcriture, html);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage().rfind("La transformation avec ecriture.xslt a engendrer l'erreur : ", 0), 0u)
      << erreur->GetMessage();
  EXPECT_FALSE(std::filesystem::exists(ecrit));
  erreur = v.Transformer(Import, feuilleReseau, html);
  EXPECT_TRUE(erreur);
}

// The two pages of one reading of the document: each as its own transform writes it, also in another
// output encoding than UTF-8 (as xsltproc writes it); a page that fails leaves the other one made, the data
// page's error first; a document that does not read leaves both empty.
TEST_F(Visionneur, DeuxPagesDUneLecture) {
  const std::string feuilles = DossierFeuillesVisionneurSTSWeb();
  const std::string latin = Dossier / "latin.xslt";
  test::EcrireFichier(latin,
                      "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                      "<xsl:output method='html' encoding='ISO-8859-1'/><xsl:template match='/'><p>\xc3\xa9t\xc3\xa9 "
                      "<xsl:value-of select='count(//*)'/></p></xsl:template></xsl:stylesheet>");
  const std::string ecriture = Dossier / "ecriture.xslt";
  test::EcrireFichier(ecriture,
                      "<xsl:stylesheet version='1.1' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                      "<xsl:template match='/'><xsl:document href='" +
                          std::string(Dossier / "ecrit.html") +
                          "'><p>x</p></xsl:document></xsl:template></xsl:stylesheet>");
  const std::string absente = Dossier / "absente.xslt";
  struct TCas {
    std::string Document, Donnees, Menu, Associe;
    bool DonneesFaites, MenuFaite;
    std::string Erreur;
  };
  const TCas cas[] = {
      {Export, feuilles + "exportDonnees.xslt", feuilles + "exportMenu.xslt", Import, true, true, ""},
      {Export, latin, feuilles + "exportMenu.xslt", "", true, true, ""},
      {Export, absente, feuilles + "exportMenu.xslt", "", false, true, "Erreur lors chargement du document " + absente},
      {Export, latin, ecriture, "", true, false, "La transformation avec ecriture.xslt a engendrer l'erreur : "},
      {Export, ecriture, absente, "", false, false, "La transformation avec ecriture.xslt a engendrer l'erreur : "},
      {absente, latin, latin, "", false, false, "Erreur lors chargement du document " + absente}};
  for (const TCas& c : cas) {
    TVisionneurSTSWeb v;
    v.FFichierImportAssocie = c.Associe;
    std::string donnees = "avant", menu = "avant";
    IPtr<IErreurStatut> erreur = v.TransformerPages(c.Document, c.Donnees, c.Menu, donnees, menu);
    EXPECT_EQ(erreur ? erreur->GetMessage().substr(0, c.Erreur.size()) : std::string(), c.Erreur) << c.Donnees;
    EXPECT_EQ(!donnees.empty(), c.DonneesFaites) << c.Donnees;
    EXPECT_EQ(!menu.empty(), c.MenuFaite) << c.Menu;
    const std::string parametre =
        c.Associe.empty() ? std::string() : " --stringparam nomDocumentImportAssocie " + Mot(c.Associe);
    if (c.DonneesFaites)
      EXPECT_EQ(donnees, Sortie("xsltproc" + parametre + " " + Mot(c.Donnees) + " " + Mot(c.Document))) << c.Donnees;
    if (c.MenuFaite)
      EXPECT_EQ(menu, Sortie("xsltproc" + parametre + " " + Mot(c.Menu) + " " + Mot(c.Document))) << c.Menu;
    std::string seule;
    if (c.DonneesFaites) {
      EXPECT_FALSE(v.Transformer(c.Document, c.Donnees, seule));
      EXPECT_EQ(seule, donnees);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(Dossier / "ecrit.html"));
  // The Latin page in its own encoding: "été" as two bytes 0xE9.
  TVisionneurSTSWeb v;
  std::string donnees, menu;
  ASSERT_FALSE(v.TransformerPages(Export, latin, latin, donnees, menu));
  EXPECT_NE(donnees.find("\xe9t\xe9 "), std::string::npos) << donnees;
}

TEST_F(Visionneur, DialogueAnnuleRienEcrit) {
  TVisionneurSTSWeb v;
  IPtr<IErreurStatut> erreur;
  bool ouvert = false;
  v.VisionnerDocumentSTSWeb([](TVisionneurSTSWeb&) { return false; }, [&](const std::string&) { return ouvert = true; },
                            erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "Erreur dans la boite de dialogue visionneur STSWEB");
  EXPECT_FALSE(ouvert);
  EXPECT_FALSE(std::filesystem::exists(Dossier / "donnees/ZYV/xslt/menu.html"));
  EXPECT_FALSE(std::filesystem::exists(Dossier / "donnees/ZYV/xslt/donnees.html"));
}

}  // namespace NV_FICHIER
}  // namespace nv
