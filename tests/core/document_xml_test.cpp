// The owner of XML documents: malformed texts and missing files refused with the parser's message,
// external entities neither loaded nor substituted, a document written and read back.
#include "core/document_xml.h"

#include <gtest/gtest.h>

#include <string>

#include "core/support/dossier_temporaire.h"

namespace nv {
namespace NV_FICHIER {

TEST(DocumentXML, MalformedTextsAndMissingFilesAreRefused) {
  // The texts fail in different ways: nothing at all, a tag cut short, a closing tag that does not
  // match, bare text, and two root elements.
  for (const char* texte : {"", "<Options><Integer", "<Options></Autre>", "pas du xml", "<a/><b/>"}) {
    TDocumentXML document;
    try {
      document.ChargerTexte(texte);
      // Reached when ChargerTexte returns without throwing. ADD_FAILURE records the failure and
      // lets the loop go on to the next text.
      ADD_FAILURE() << "accepted: " << texte;
    } catch (const EExceptionDocumentXML& e) {
      // With a start position of 0, rfind can match only at the very beginning, so a result of 0
      // means that the message opens with this prefix.
      EXPECT_EQ(e.Message().rfind("Document XML mal formé", 0), 0u) << e.Message();
    }
  }
  test::DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  TDocumentXML document;
  EXPECT_THROW(document.ChargerFichier(dossier / "absent.xml"), EExceptionDocumentXML);
  // The refused load leaves the document without a root, and the same rootless document must then
  // refuse to be saved.
  EXPECT_EQ(document.Racine(), nullptr);
  EXPECT_THROW(document.SauverFichier(dossier / "vide.xml"), EExceptionDocumentXML);
}

TEST(DocumentXML, ExternalEntitiesAreNeitherLoadedNorSubstituted) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  // The entity has to point at a file that really exists, since an absent one could never put
  // SECRET in the content and the check would prove nothing.
  const std::string secret = dossier.Ecrire("secret.txt", "SECRET");
  const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE Options [<!ENTITY x SYSTEM \"file://" + secret +
                          "\">]><Options>avant&x;apres</Options>";
  TDocumentXML document;
  try {
    document.ChargerTexte(xml);
    ASSERT_NE(document.Racine(), nullptr);
    // libxml2 hands over a buffer that the caller must free and that may be null, hence the copy
    // into a string before xmlFree.
    xmlChar* contenu = xmlNodeGetContent(document.Racine());
    const std::string texte = contenu ? reinterpret_cast<const char*>(contenu) : "";
    xmlFree(contenu);
    EXPECT_EQ(texte.find("SECRET"), std::string::npos) << texte;
  } catch (const EExceptionDocumentXML&) {
    // Refusing the document is as good.
  }
}

TEST(DocumentXML, AWrittenDocumentReadsBack) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  TDocumentXML document;
  xmlNodePtr racine = document.CreerRacine("Racine");
  xmlNewTextChild(racine, nullptr, reinterpret_cast<const xmlChar*>("Enfant"), reinterpret_cast<const xmlChar*>("été"));
  document.SauverFichier(dossier / "document.xml");
  TDocumentXML relu;
  relu.ChargerFichier(dossier / "document.xml");
  EXPECT_EQ(relu.Texte(), document.Texte());
  // Pins the exact bytes: the declaration, two spaces of indentation, accents written as UTF-8
  // rather than as character references, and the final line feed.
  EXPECT_EQ(relu.Texte(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Racine>\n  <Enfant>été</Enfant>\n</Racine>\n");
}

}  // namespace NV_FICHIER
}  // namespace nv
