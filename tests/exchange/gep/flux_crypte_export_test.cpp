// The sealed envelope, opened as a recipient opens it: key pairs made by the openssl command line, each
// wrapped key decrypted by it without padding (0x00 0x02, 205 non-zero bytes, 0x00, key, vector, their
// MD5), the content and the texts decrypted by it; every document checked by xmllint against our schema
// docs/formats/enveloppe_export.xsd. Also: 32 bytes give 48, an empty login, no LOGICIEL without the
// application's information, Base64 lines of 76, the salt setting, and a failing stream leaving no file.
#include "exchange/gep/flux_crypte_export.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/empreintes.h"
#include "core/flux.h"
#include "core/octets.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "exchange/gep/export_zip.h"
#include "exchange/gep/fichier_dbase.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;

// Standard error is merged into the returned text, so a failing tool's message shows up in the
// test's report. Without ACode a non-zero status is a non-fatal failure; with it nothing is
// checked and the caller receives the raw pclose status, or -1 if popen failed. For a pipeline,
// both the redirection and the status concern its last command.
std::string Commande(const std::string& ACommande, int* ACode = nullptr) {
  std::string sortie;
  int code = -1;
  if (FILE* p = ::popen((ACommande + " 2>&1").c_str(), "r")) {
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
    code = ::pclose(p);
  }
  if (ACode)
    *ACode = code;
  else
    EXPECT_EQ(code, 0) << ACommande << "\n" << sortie;
  return sortie;
}

// Ouvrir compares this text with HashageMd5Buffer's as strings, so both must use the same letter
// case.
std::string Hexa(std::string_view AOctets) { return OctetsEnHexadecimal(AOctets); }

// Base64 text of the document, its line breaks taken away.
std::string Debase64(const std::string& ATexte) {
  std::string sans;
  for (char c : ATexte)
    if (c != '\r' && c != '\n') sans += c;
  std::optional<std::string> octets = DecoderBase64(sans);
  // Undecodable text fails the test but yields an empty string, so the callers go on without
  // reading an empty optional.
  EXPECT_TRUE(octets.has_value()) << ATexte;
  return octets.value_or(std::string());
}

// A key pair made by openssl: the private key's file and the public key as the envelope takes it.
struct PaireCles {
  std::string FichierPrive;
  TypeInfosDestinataireExport Publique;
};
// ANom serves twice: as the name of the PEM file in ADossier and as the recipient's name, which
// comes back as the element name under CLES. 2048 bits make a modulus of 256 bytes, the block size
// Ouvrir expects.
PaireCles CreerPaire(const DossierTemporaire& ADossier, const std::string& ANom) {
  PaireCles p;
  p.FichierPrive = ADossier / (ANom + ".pem");
  Commande("openssl genrsa -out '" + p.FichierPrive + "' 2048");
  std::string modulus = Commande("openssl rsa -in '" + p.FichierPrive + "' -noout -modulus");
  // openssl prints "Modulus=" and then the digits. If there is no '=', npos + 1 wraps to 0 and the
  // whole output is kept, so substr does not throw.
  modulus = modulus.substr(modulus.find('=') + 1);
  while (!modulus.empty() && (modulus.back() == '\n' || modulus.back() == '\r')) modulus.pop_back();
  std::string octets(256, '\0');
  EXPECT_TRUE(HexadecimalEnOctets(modulus, octets.data(), 256, CasseHexadecimale::Indifferente));
  p.Publique.Nom = ANom;
  p.Publique.Modulo = EntierRsaDepuisOctets(octets);
  p.Publique.Exposant = TypeEntierRsa2048{};
  // 65537 is the public exponent openssl genrsa uses by default. The other elements stay zero, the
  // lowest-order one being at index 0.
  p.Publique.Exposant[0] = 65537;
  return p;
}

// The document read back: the root's children in order with their texts, and the keys' elements.
struct Document {
  std::vector<std::string> Elements;
  // A repeated element name keeps its last text here, while Elements and Cles keep order and
  // duplicates.
  std::map<std::string, std::string> Textes;
  std::vector<std::pair<std::string, std::string>> Cles;
};
Document Lire(const std::string& AXml) {
  Document d;
  xmlDoc* doc = xmlReadMemory(AXml.data(), static_cast<int>(AXml.size()), "enveloppe.xml", nullptr, XML_PARSE_NONET);
  EXPECT_NE(doc, nullptr);
  // The empty document makes a later Textes.at throw, which also fails the test.
  if (!doc) return d;
  // xmlNodeGetContent returns a copy that the caller owns, hence the xmlFree once it is in a
  // std::string.
  const auto texte = [](xmlNode* n) {
    xmlChar* t = xmlNodeGetContent(n);
    std::string r = t ? reinterpret_cast<const char*>(t) : "";
    xmlFree(t);
    return r;
  };
  xmlNode* racine = xmlDocGetRootElement(doc);
  EXPECT_STREQ(reinterpret_cast<const char*>(racine->name), "EXPORT_NORVANE");
  for (xmlNode* n = racine->children; n; n = n->next) {
    // Indentation between elements is read as text nodes, which must not count as children.
    if (n->type != XML_ELEMENT_NODE) continue;
    const std::string nom = reinterpret_cast<const char*>(n->name);
    d.Elements.push_back(nom);
    d.Textes[nom] = texte(n);
    if (nom == "CLES")
      for (xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) d.Cles.emplace_back(reinterpret_cast<const char*>(c->name), texte(c));
  }
  xmlFreeDoc(doc);
  return d;
}

class EnveloppeExport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder comes first because CreerPaire writes the private keys into it. The pairs are
    // generated once for the whole suite and the tests only read them.
    Dossier = new DossierTemporaire();
    A = new PaireCles(CreerPaire(*Dossier, "DEST_A"));
    B = new PaireCles(CreerPaire(*Dossier, "DEST_B"));
  }
  static void TearDownTestSuite() {
    delete A;
    delete B;
    delete Dossier;
  }

  // The document of the content, checked against the schema.
  std::string Produire(TFluxCrypteExport& AFlux) {
    TMemoryStream xml;
    AFlux.ProduireDansStreamXML(xml);
    const std::string texte(reinterpret_cast<const char*>(xml.Memory()), static_cast<size_t>(xml.Size()));
    const std::string chemin = *Dossier / "enveloppe.xml";
    test::EcrireFichier(chemin, texte);
    // A document the schema refuses gives xmllint a non-zero status, which Commande turns into a
    // failure.
    Commande("xmllint --noout --schema '" + std::string(NV_RACINE_SOURCES) + "/docs/formats/enveloppe_export.xsd' '" +
             chemin + "'");
    // rfind from position 0 tests a prefix only: nothing, not even a byte order mark, may precede
    // the declaration.
    EXPECT_EQ(texte.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    return texte;
  }
  // The recipient's private key opens its wrapped key: the block's layout; answers key then vector.
  std::pair<std::string, std::string> Ouvrir(const PaireCles& APaire, const std::string& ACle) {
    const std::string chiffre = *Dossier / "cle.bin", clair = *Dossier / "cle.clair";
    test::EcrireFichier(chiffre, Debase64(ACle));
    // Without padding handling, openssl returns the whole decrypted block, leading zero included,
    // so its layout can be checked byte by byte.
    Commande("openssl pkeyutl -decrypt -inkey '" + APaire.FichierPrive + "' -pkeyopt rsa_padding_mode:none -in '" +
             chiffre + "' -out '" + clair + "'");
    const std::string bloc = test::LireFichier(clair);
    EXPECT_EQ(bloc.size(), 256u);
    // The offsets below need the full block: 2 + 205 + 1 + 16 + 16 + 16 = 256. On a shorter one
    // substr could throw.
    if (bloc.size() != 256) return {};
    EXPECT_EQ(Hexa(bloc.substr(0, 2)), "0002");
    // PKCS#1 v1.5 ends the filler at the first zero byte, so a zero among these 205 would shift
    // where the key is taken to start.
    EXPECT_EQ(bloc.substr(2, 205).find('\0'), std::string::npos);
    EXPECT_EQ(Hexa(bloc.substr(207, 1)), "00");
    const std::string cle = bloc.substr(208, 16), vecteur = bloc.substr(224, 16);
    EXPECT_EQ(Hexa(bloc.substr(240, 16)), TCryptageInternet::HashageMd5Buffer(cle + vecteur));
    return {cle, vecteur};
  }
  // What openssl decrypts of a Base64 text under the key.
  std::string Dechiffrer(const std::string& ABase64, const std::pair<std::string, std::string>& ACle) {
    const std::string chiffre = *Dossier / "texte.bin", clair = *Dossier / "texte.clair";
    test::EcrireFichier(chiffre, Debase64(ABase64));
    // -K and -iv give the raw key and vector, so openssl derives nothing from a password. It also
    // removes the PKCS#7 padding and fails if that is malformed.
    Commande("openssl enc -d -aes-128-cbc -K " + Hexa(ACle.first) + " -iv " + Hexa(ACle.second) + " -in '" + chiffre +
             "' -out '" + clair + "'");
    return test::LireFichier(clair);
  }
  // Base64 of the text's SHA-256. Any salt is put in front by the caller. With -A openssl writes
  // one line without a final newline, so the result compares directly with an element's text.
  std::string EmpreinteSaleeOpenssl(const std::string& ATexte) {
    const std::string fichier = *Dossier / "sale.txt";
    test::EcrireFichier(fichier, ATexte);
    std::string r = Commande("openssl dgst -sha256 -binary '" + fichier + "' | openssl base64 -A");
    return r;
  }

  static DossierTemporaire* Dossier;
  static PaireCles* A;
  static PaireCles* B;
};
DossierTemporaire* EnveloppeExport::Dossier = nullptr;
PaireCles* EnveloppeExport::A = nullptr;
PaireCles* EnveloppeExport::B = nullptr;

TEST_F(EnveloppeExport, EachRecipientOpensItsKeyAndTheContentOf32BytesGives48) {
  // 32 bytes fill exactly two AES blocks, and PKCS#7 then adds a whole block of 16, giving 48.
  const std::string contenu = "0123456789abcdefghijklmnopqrstuv";
  TStringStream blob(contenu);
  TFluxCrypteExport flux("C-4242", "", "0350001A", "MACHINE-7", "Collège des Lilas", "35000 Rennes");
  flux.SetBlob(&blob);
  flux.AjouterDestinataireExport(A->Publique);
  flux.AjouterDestinataireExport(B->Publique);
  const Document d = Lire(Produire(flux));
  EXPECT_EQ(d.Elements, (std::vector<std::string>{"VERSION", "CLES", "VERIFICATION", "LONGUEUR", "CONTENU", "DATEHEURE",
                                                  "UTILISATEUR", "RNE", "IDENTIFIANTMACHINE", "NOMETABLISSEMENT",
                                                  "CODEPOSTALVILLE", "IDENTIFIANTCLIENT"}));
  EXPECT_EQ(d.Textes.at("VERSION"), "1.0");
  // Fatal, since the lines below index both keys.
  ASSERT_EQ(d.Cles.size(), 2u);
  EXPECT_EQ(d.Cles[0].first, "DEST_A");
  EXPECT_EQ(d.Cles[1].first, "DEST_B");
  const auto cleA = Ouvrir(*A, d.Cles[0].second), cleB = Ouvrir(*B, d.Cles[1].second);
  // One content key and vector serve the whole document; each recipient gets them wrapped under
  // its own public key.
  EXPECT_EQ(cleA, cleB);
  EXPECT_EQ(Debase64(d.Textes.at("CONTENU")).size(), 48u);
  EXPECT_EQ(Dechiffrer(d.Textes.at("CONTENU"), cleA), contenu);
  // The length is that of the content before padding, written in decimal and encrypted like the
  // other texts.
  EXPECT_EQ(Dechiffrer(d.Textes.at("LONGUEUR"), cleA), "32");
  EXPECT_EQ(Dechiffrer(d.Textes.at("RNE"), cleA), "0350001A");
  EXPECT_EQ(Dechiffrer(d.Textes.at("NOMETABLISSEMENT"), cleA), "Collège des Lilas");
  EXPECT_EQ(Dechiffrer(d.Textes.at("CODEPOSTALVILLE"), cleA), "35000 Rennes");
  // The time varies from run to run, so only the length of 14 characters is compared.
  EXPECT_EQ(Dechiffrer(d.Textes.at("DATEHEURE"), cleA).size(), std::string("dd/mm/yy hh:nn").size());
  // An empty login gives an empty element: encrypting it would have produced a full padding block.
  EXPECT_EQ(d.Textes.at("UTILISATEUR"), "");
  // The content's digest takes no salt, unlike the two identifiers below.
  EXPECT_EQ(d.Textes.at("VERIFICATION"), EmpreinteSaleeOpenssl(contenu));
  EXPECT_EQ(d.Textes.at("IDENTIFIANTCLIENT"), EmpreinteSaleeOpenssl(std::string(SelEnveloppeParDefaut) + "C-4242"));
  EXPECT_EQ(d.Textes.at("IDENTIFIANTMACHINE"), EmpreinteSaleeOpenssl(std::string(SelEnveloppeParDefaut) + "MACHINE-7"));
  // The padding went onto the caller's stream.
  EXPECT_EQ(blob.Size(), 48);
  // A key text: five lines, four of 76 characters.
  const std::string& cle = d.Cles[0].second;
  // 256 bytes give 344 Base64 characters: four lines of 76 and one of 40, with four two-character
  // breaks and none at the end.
  EXPECT_EQ(cle.size(), 344u + 4 * 2);
  // A full line and its break take 78 characters, so the breaks stand at 76, 154, 232 and 310. An
  // XML parser turns a literal CR LF into LF, so the carriage return must be written as a
  // character reference to be read back here.
  for (size_t ligne = 0; ligne < 4; ++ligne) EXPECT_EQ(cle.substr(ligne * 78 + 76, 2), "\r\n");
  // A second document has a key of its own.
  TStringStream autre(contenu);
  // The first stream now ends with its padding, so the same content needs a fresh one.
  flux.SetBlob(&autre);
  EXPECT_NE(Ouvrir(*A, Lire(Produire(flux)).Cles[0].second), cleA);
}

TEST_F(EnveloppeExport, TheZipOfAnExportComesOutWholeWithItsSoftwareNamedAndLinesOf76) {
  test::ApplicationEnregistree application;
  IPtr<TFichierDBase> fichier = CreerFichierDBase("ZYV_COURS.DBF");
  DefinirChampDBase("LIBELLE", DBCHAINE, 60, 0, *fichier);
  IPtr<IFluxImportExport> dbf = fichier->RemplirContenu(
      nullptr,
      [](TFichierDBase& f) {
        // Returning true ends the filling, once past article 200.
        if (f.NumeroArticle() > 200) return true;
        EcrireChaineDBase(f, "LIBELLE", "Cours n° " + std::to_string(f.NumeroArticle()), true);
        return false;
      },
      nullptr);
  TExportZip zip;
  zip.AjouterDonnee(dbf->GetNom(), *dbf->GetFlux());
  TStream& octetsZip = zip.Flux();
  TMemoryStream blob;
  blob.CopyFrom(octetsZip, 0);
  // Copied before the envelope is produced, because production appends the padding to blob itself.
  const std::string attendu(reinterpret_cast<const char*>(blob.Memory()), static_cast<size_t>(blob.Size()));
  TFluxCrypteExport flux("C-1", "prof", "0350001A;0350002B", "M", "A;B", "35000;35700");
  flux.SetBlob(&blob);
  flux.AjouterDestinataireExport(A->Publique);
  const Document d = Lire(Produire(flux));
  ASSERT_GE(d.Elements.size(), 3u);
  EXPECT_EQ(d.Elements[1], "LOGICIEL");
  EXPECT_EQ(d.Textes.at("LOGICIEL").rfind("FIXTURE-", 0), 0u);
  EXPECT_EQ(d.Elements[2], "CLES");
  const std::string contenu = d.Textes.at("CONTENU");
  ASSERT_GT(contenu.size(), 76u * 3);
  // i stops before the end of the text, so a last line without a break is accepted.
  for (size_t i = 76; i < contenu.size(); i += 78) EXPECT_EQ(contenu.substr(i, 2), "\r\n") << i;
  const auto cle = Ouvrir(*A, d.Cles[0].second);
  const std::string zipClair = Dechiffrer(contenu, cle);
  EXPECT_EQ(zipClair, attendu);
  EXPECT_EQ(Dechiffrer(d.Textes.at("UTILISATEUR"), cle), "prof");
  test::EcrireFichier(*Dossier / "export.zip", zipClair);
  // unzip -t checks each entry's CRC, which shows the decrypted archive is usable and not merely
  // equal to what was sent.
  EXPECT_NE(Commande("unzip -t '" + (*Dossier / "export.zip") + "'").find("No errors detected"), std::string::npos);
}

std::optional<std::string> SelEssai(const std::string& ANom) {
  if (ANom == NomParametreSelEnveloppe) return std::string("sel-de-l-essai");
  return std::nullopt;
}

TEST_F(EnveloppeExport, TheSaltIsASetting) {
  const TLecteurParametreEchange precedent = DefinirLecteurParametresEchange(&SelEssai);
  TStringStream blob("x");
  TFluxCrypteExport flux("C-1", "u", "R", "M-1", "E", "V");
  // The previous reader is restored before anything is produced: the salt is read at construction
  // and kept by the object.
  DefinirLecteurParametresEchange(precedent);
  EXPECT_EQ(flux.Sel(), "sel-de-l-essai");
  flux.SetBlob(&blob);
  const Document d = Lire(Produire(flux));
  EXPECT_EQ(d.Textes.at("IDENTIFIANTMACHINE"), EmpreinteSaleeOpenssl("sel-de-l-essaiM-1"));
  // With no recipient the document is still produced and valid, its CLES element being empty.
  EXPECT_TRUE(d.Cles.empty());
}

// A content stream that takes no byte: its padding cannot be written.
class TFluxRefusant : public TStringStream {
  NV_CLASSE(TFluxRefusant, TStringStream)
 public:
  using TStringStream::TStringStream;
  // The refusal shows only in the count of 0, without an exception, so the caller must check the
  // count to notice it.
  int64_t Write(const void*, int64_t) override { return 0; }
};

TEST_F(EnveloppeExport, AFailingStreamLeavesNoFileAndAnEmptyStream) {
  TFluxRefusant blob("contenu");
  TFluxCrypteExport flux("C", "u", "R", "M", "E", "V");
  flux.SetBlob(&blob);
  flux.AjouterDestinataireExport(A->Publique);
  // Text already in the target shows that a failure empties the stream instead of leaving the old
  // content.
  TStringStream xml("ce qui était là");
  EXPECT_ANY_THROW(flux.ProduireDansStreamXML(xml));
  EXPECT_EQ(xml.Size(), 0);
  DossierTemporaire dossier;
  EXPECT_ANY_THROW(flux.ProduireDansFichier(dossier / "ZYV_DEST_A.xml"));
  // For a file the rule differs: an existing one must survive the failure unchanged.
  test::EcrireFichier(dossier / "ZYV_DEST_B.xml", "ancien");
  EXPECT_ANY_THROW(flux.ProduireDansFichier(dossier / "ZYV_DEST_B.xml"));
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(dossier.Chemin())) noms.push_back(e.path().filename());
  // A single name also proves that no partial or temporary file stays behind.
  EXPECT_EQ(noms, (std::vector<std::string>{"ZYV_DEST_B.xml"}));
  EXPECT_EQ(test::LireFichier(dossier / "ZYV_DEST_B.xml"), "ancien");
  // Without a content, nothing is produced either.
  TFluxCrypteExport sansContenu("C", "u", "R", "M", "E", "V");
  EXPECT_THROW(sansContenu.ProduireDansFichier(dossier / "ZYV_DEST_A.xml"), EEnveloppeExport);
  EXPECT_FALSE(std::filesystem::exists(dossier / "ZYV_DEST_A.xml"));
  // A good content in the same place gives the file.
  TStringStream bon("contenu");
  // The same object works again after its failures, and its recipient is still registered, hence
  // the one key.
  flux.SetBlob(&bon);
  flux.ProduireDansFichier(dossier / "ZYV_DEST_A.xml");
  EXPECT_EQ(Lire(test::LireFichier(dossier / "ZYV_DEST_A.xml")).Cles.size(), 1u);
}

}  // namespace NV_FICHIER
}  // namespace nv
