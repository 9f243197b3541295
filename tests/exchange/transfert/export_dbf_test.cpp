// The hosted upload against a local HTTPS stand-in the test starts (tests/exchange/transfert/stub_heberge.py,
// python3's http.server over ssl, with a certificate made by openssl for 127.0.0.1): the "Upload" body valid
// against the contracts' schema (tests/exchange/transfert/donnees/upload_*.xsd) with its size, lower-case
// MD5, 70 files and the archive's name, the Basic header of the upper-cased text, "Echo" counting only
// "Serveur_Actif", an empty server path taking no question, each status and fault to its message; an
// untrusted certificate, an http:// address, an answer declaring an entity or a DTD, an oversized answer, a
// redirection: each refused, nothing fetched.
#include "exchange/transfert/export_dbf.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "exchange/gep/collection_flux_import_export.h"
#include "exchange/gep/fichier_dbase.h"
#include "exchange/transfert/client_https.h"

namespace nv {
namespace NV_FICHIER {

// Questions, confirmations and alerts go into one list with a prefix for their kind, so tests can
// check their order relative to each other as well as their text. Reponse is the answer given to
// each question, No unless a test changes it.
class TVueEssai : public IVueExportHeberge {
 public:
  bool Question(const std::string& AMessage, const std::string&) override {
    Messages.push_back("question: " + AMessage);
    return Reponse;
  }
  void Confirmation(const std::string& AMessage) override { Messages.push_back("confirmation: " + AMessage); }
  void Alerte(const std::string& AMessage) override { Messages.push_back("alerte: " + AMessage); }
  std::vector<std::string> Messages;
  bool Reponse = false;
};

// Returns the process's single Qt application object, creating it on the first call if there is
// none. The argument count and array are static because QCoreApplication keeps references to them
// for its whole life.
QCoreApplication& Application() {
  static int argc = 1;
  static char nom[] = "export_dbf_test";
  static char* argv[] = {nom, nullptr};
  static QCoreApplication* application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  return application ? *application : *QCoreApplication::instance();
}

// Each test gets its own certificate, server process, port and request folder, so the requests
// counted in one test never include those of another. The constructor starts the server and the
// destructor stops it.
class ExportDBF : public ::testing::Test {
 protected:
  ExportDBF() {
    Application();
    std::filesystem::create_directory(Dossier / "requetes");
    // The certificate is self-signed, so the same file serves as the authority given to the client
    // in Parametres. The address is put in subjectAltName as an IP entry because clients check a
    // numeric host against that entry. -nodes leaves the key without a passphrase, so the server
    // can load it with nobody to type one.
    const std::string commande =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
        (Dossier / "cle.pem") + "' -out '" + (Dossier / "certificat.pem") + "' >/dev/null 2>&1";
    // ADD_FAILURE is used because the ASSERT_ macros return from the function and cannot be used
    // in a constructor.
    if (std::system(commande.c_str()) != 0) ADD_FAILURE() << "openssl could not make the test certificate";
    int tube[2];
    if (pipe(tube) != 0) return;
    FServeur = fork();
    if (FServeur == 0) {
      // The child's standard output becomes the pipe, and that is how the script passes its port
      // number back to the test.
      dup2(tube[1], STDOUT_FILENO);
      close(tube[0]);
      const std::string script = std::string(NV_RACINE_SOURCES) + "/tests/exchange/transfert/stub_heberge.py";
      const std::string certificat = Dossier / "certificat.pem", cle = Dossier / "cle.pem",
                        requetes = Dossier / "requetes";
      execl("/usr/bin/python3", "python3", script.c_str(), certificat.c_str(), cle.c_str(), requetes.c_str(),
            static_cast<char*>(nullptr));
      // Reached only if execl fails. _exit ends the child at once, without running the exit
      // handlers or flushing the buffers it inherited from the test process.
      _exit(127);
    }
    // The parent must close its copy of the write end before reading. Otherwise, if the child died
    // without printing, the pipe would still have a writer and fscanf would wait forever instead
    // of seeing the end of file and leaving FPort at 0.
    close(tube[1]);
    FILE* sortie = fdopen(tube[0], "r");
    // This read blocks until the script prints a number, so the tests do not start before the port
    // is known.
    if (sortie && fscanf(sortie, "%d", &FPort) != 1) FPort = 0;
    if (sortie) fclose(sortie);
    if (FPort == 0) ADD_FAILURE() << "the HTTPS stand-in did not start (python3 with its ssl module is needed)";
  }
  ~ExportDBF() override {
    // The test for a positive number matters: kill with 0 signals the whole process group, and
    // with -1, the result of a failed fork, every process it may reach. waitpid then collects the
    // child so that no zombie remains.
    if (FServeur > 0) {
      kill(FServeur, SIGTERM);
      waitpid(FServeur, nullptr, 0);
    }
  }
  TypeParametresServiceHeberge Parametres(const std::string& AMode, bool AAutorites = true) {
    TypeParametresServiceHeberge p;
    p.AdresseServiceWeb = "https://127.0.0.1:" + std::to_string(FPort) + "/" + AMode + "/SvcWbDBFTransfert.svc";
    p.EspaceService = "urn:essai:service/";
    p.EspaceContrats = "urn:essai:contrats";
    p.AdresseWebEditeur = "https://editeur.invalid";
    if (AAutorites) p.Autorites = Dossier / "certificat.pem";
    return p;
  }
  // The requests the stand-in received, in order: path, SOAPAction, Authorization, body.
  struct TRequete {
    std::string Chemin, Action, Autorisation, Corps;
  };
  // Reads 1.txt, 2.txt and so on from the request folder and stops at the first missing number.
  // The files are read again on each call, so the result holds everything received since the test
  // began, and tests that reuse the server compare counts before and after.
  std::vector<TRequete> Requetes() {
    std::vector<TRequete> requetes;
    for (int n = 1;; ++n) {
      const std::string nom = Dossier / ("requetes/" + std::to_string(n) + ".txt");
      if (!std::filesystem::exists(nom)) break;
      const std::string texte = test::LireFichier(nom);
      TRequete r;
      size_t debut = 0;
      for (std::string* champ : {&r.Chemin, &r.Action, &r.Autorisation}) {
        const size_t fin = texte.find('\n', debut);
        *champ = texte.substr(debut, fin - debut);
        debut = fin + 1;
      }
      // After the three header lines, debut stands on the empty line before the body, and the + 1
      // skips its line feed. In "p\na\nb\n\nX" debut is 6 and the body starts at 7, with X.
      r.Corps = texte.substr(debut + 1);
      requetes.push_back(r);
    }
    return requetes;
  }
  // The collection of an export of N small dBase files.
  static IPtr<ICollectionFluxImportExport> Collection(int ANombre) {
    IPtr<TCollectionFluxImportExport> collection(Creer<TCollectionFluxImportExport>());
    for (int i = 0; i < ANombre; ++i) {
      IPtr<TFichierDBase> fichier = CreerFichierDBase("ZYV_" + std::to_string(i) + ".DBF");
      DefinirChampDBase("NOM", DBCHAINE, 8, 0, *fichier);
      bool fait = false;
      collection->Ajouter(fichier->RemplirContenu(
          nullptr,
          [&](TFichierDBase& f) {
            // The first call writes the record and returns false; later calls return true and
            // write nothing, so a file gets at most one record. The flag is declared inside the
            // loop, so each file starts afresh.
            if (fait) return true;
            fait = true;
            EcrireChaineDBase(f, "NOM", "essai", true);
            return false;
          },
          nullptr));
    }
    return IPtr<ICollectionFluxImportExport>(collection.get());
  }
  // The element's text in the body.
  static std::string Membre(const std::string& ACorps, const std::string& ANom) {
    const size_t debut = ACorps.find(":" + ANom + ">");
    if (debut == std::string::npos) return "?";
    const size_t valeur = debut + ANom.size() + 2;
    return ACorps.substr(valeur, ACorps.find('<', valeur) - valeur);
  }
  // Errors of the schema's validation of the Upload element of the envelope; empty when valid.
  static std::string ValiderUpload(const std::string& AEnveloppe) {
    xmlDocPtr document =
        xmlReadMemory(AEnveloppe.data(), static_cast<int>(AEnveloppe.size()), "upload.xml", nullptr, XML_PARSE_NONET);
    if (!document) return "not XML";
    xmlNodePtr noeud = xmlDocGetRootElement(document);  // Envelope
    // Goes down two levels, each time to the first child that is an element, skipping text nodes:
    // Envelope, Body, then the operation. The body must therefore be the envelope's first element.
    // The name compared next is the local one, without its prefix.
    for (int niveau = 0; niveau < 2 && noeud; ++niveau) {
      noeud = noeud->children;
      while (noeud && noeud->type != XML_ELEMENT_NODE) noeud = noeud->next;
    }
    std::string erreurs;
    if (!noeud || std::string(reinterpret_cast<const char*>(noeud->name)) != "Upload") {
      erreurs = "no Upload element";
    } else {
      // The schema describes Upload and not the SOAP envelope, so the element is copied with its
      // whole subtree into a document where it is the root. That document owns the copy and frees
      // it.
      xmlDocPtr upload = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
      xmlDocSetRootElement(upload, xmlDocCopyNode(noeud, upload, 1));
      const std::string schema =
          std::string(NV_RACINE_SOURCES) + "/tests/exchange/transfert/donnees/upload_service.xsd";
      xmlSchemaParserCtxtPtr analyse = xmlSchemaNewParserCtxt(schema.c_str());
      xmlSchemaPtr xsd = xmlSchemaParse(analyse);
      xmlSchemaValidCtxtPtr validation = xsd ? xmlSchemaNewValidCtxt(xsd) : nullptr;
      if (!validation)
        erreurs = "schema not read";
      else if (xmlSchemaValidateDoc(validation, upload) != 0)
        erreurs = "invalid";
      // The validation context uses the schema, so it is released first.
      if (validation) xmlSchemaFreeValidCtxt(validation);
      if (xsd) xmlSchemaFree(xsd);
      xmlSchemaFreeParserCtxt(analyse);
      xmlFreeDoc(upload);
    }
    xmlFreeDoc(document);
    return erreurs;
  }

  // The destructor's body runs before the members are destroyed, so the server has stopped before
  // its request folder is removed. FServeur at 0 means that no process was started.
  test::DossierTemporaire Dossier;
  pid_t FServeur = 0;
  int FPort = 0;
};

const TypeIdentiteInstallation Identite{"c123", 7, 42};

// The archive of 70 files reaches the service: its body valid against the contracts, its size, MD5, count
// and name; the Basic header of the upper-cased text; no question for an empty server path.
TEST_F(ExportDBF, ExportVersLeServeur) {
  TVueEssai vue;
  ASSERT_TRUE(ExporterBaseVersServeurHeberge(
      Parametres("actif"), Identite, "h0st1", "/donnees/base.zyv", [] { return Collection(70); }, true, vue));
  EXPECT_EQ(vue.Messages,
            (std::vector<std::string>{
                "alerte: Export réussi\r\n\r\nL'export des fichiers vers TAMBRIX s'est déroulé avec succès"}));
  const std::vector<TRequete> requetes = Requetes();
  std::vector<std::string> actions;
  for (const TRequete& r : requetes) actions.push_back(r.Action);
  EXPECT_EQ(actions, (std::vector<std::string>{"\"urn:essai:service/IDbfFileUploaderWcfService/Echo\"",
                                               "\"urn:essai:service/IDbfFileUploaderWcfService/"
                                               "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent\"",
                                               "\"urn:essai:service/IDbfFileUploaderWcfService/Upload\"",
                                               "\"urn:essai:service/IDbfFileUploaderWcfService/Echo\""}));
  // The identity is given as "c123" and the hosting number as "h0st1"; the header is expected to
  // hold both in upper case, while the archive's name checked further down keeps the lower case of
  // c123.
  const std::string attendu = "Basic " + QByteArray("C123$H0ST1:7$42").toBase64().toStdString();
  for (const TRequete& r : requetes) EXPECT_EQ(r.Autorisation, attendu);
  // Stops the test here if the count is wrong, since the next line reads the third request.
  ASSERT_EQ(requetes.size(), 4u);
  const std::string& corps = requetes[2].Corps;
  EXPECT_EQ(ValiderUpload(corps), "");
  // The size and the MD5 are checked against the bytes decoded from the received body, so the
  // three elements are tested for agreement with each other and no fixed archive is needed.
  const QByteArray octets = QByteArray::fromBase64(QByteArray::fromStdString(Membre(corps, "Fichiers")));
  EXPECT_GT(octets.size(), 0);
  EXPECT_EQ(Membre(corps, "TailleFichiers"), std::to_string(octets.size()));
  EXPECT_EQ(Membre(corps, "HashMD5"), QCryptographicHash::hash(octets, QCryptographicHash::Md5).toHex().toStdString());
  EXPECT_EQ(Membre(corps, "NbFichiersDsZip"), "70");
  EXPECT_EQ(Membre(corps, "NomFichierZip"), "c123.zip");
  EXPECT_EQ(Membre(corps, "CheminCompletBaseTravail"), "/donnees/base.zyv");
  EXPECT_EQ(corps.find("ExtensionXml"), std::string::npos);
}

// An archive of many pieces, of a size that is not a multiple of 3, in memory or in a file: its bytes
// in Base64 exactly, its MD5 and size, the body valid.
TEST_F(ExportDBF, UneGrandeArchiveEnvoyeeOctetPourOctet) {
  // 200002 is 3 × 66667 + 1, so the last Base64 group carries a single byte and ends with "==". An
  // encoder that padded each piece separately would put such signs in the middle and fail the
  // comparison.
  std::string archive(200002, '\0');
  uint32_t graine = 7;
  for (char& c : archive) {
    // A fixed seed makes the bytes the same on every run. The unsigned product wraps modulo 2^32,
    // which is well defined, and the top byte is kept because the low bits of such a generator
    // repeat quickly.
    graine = graine * 1103515245u + 12345u;
    c = static_cast<char>(graine >> 24);
  }
  TMemoryStream memoire;
  memoire.WriteBuffer(archive.data(), static_cast<int64_t>(archive.size()));
  const std::string fichier = Dossier / "archive.zip";
  {
    TFileStream ecriture(fichier, fmCreate);
    ecriture.WriteBuffer(archive.data(), static_cast<int64_t>(archive.size()));
  }
  TFileStream lecture(fichier, fmOpenRead);
  const QByteArray octets(archive.data(), static_cast<qsizetype>(archive.size()));
  // The memory stream is passed as its write left it, without a rewind, while the file has just
  // been opened; both must give the complete archive.
  for (TStream* flux : {static_cast<TStream*>(&memoire), static_cast<TStream*>(&lecture)}) {
    TExportDBF service(Parametres("actif"));
    // EnvoiFlux is called directly here, without the step that makes the archive, so the test sets
    // the count and the name itself. The name has a folder in front to check that only "c123.zip"
    // is sent.
    service.FNbFichiersZippes = 70;
    service.FNomFichier = "/tmp/c123.zip";
    ASSERT_TRUE(service.EnvoiFlux(*flux));
    const std::string corps = Requetes().back().Corps;
    EXPECT_EQ(ValiderUpload(corps), "");
    EXPECT_EQ(Membre(corps, "Fichiers"), octets.toBase64().toStdString());
    EXPECT_EQ(Membre(corps, "HashMD5"),
              QCryptographicHash::hash(octets, QCryptographicHash::Md5).toHex().toStdString());
    EXPECT_EQ(Membre(corps, "TailleFichiers"), "200002");
    EXPECT_EQ(Membre(corps, "NomFichierZip"), "c123.zip");
    // With the content in the middle of a long body, the exact ending shows that nothing was cut
    // off or added after the archive's size.
    EXPECT_TRUE(corps.ends_with("</d:TailleFichiers></data></Upload></soap:Body></soap:Envelope>"));
  }
}

// Another base on the server: the question; No cancels, nothing uploaded.
TEST_F(ExportDBF, AutreBaseSurLeServeur) {
  TVueEssai vue;
  EXPECT_FALSE(ExporterBaseVersServeurHeberge(
      Parametres("different"), Identite, "1", "/donnees/base.zyv", [] { return Collection(1); }, true, vue));
  ASSERT_EQ(vue.Messages.size(), 2u);
  EXPECT_EQ(vue.Messages[0].rfind("question: ", 0), 0u);
  EXPECT_EQ(vue.Messages[1], std::string("confirmation: ") + MsgExportHebergeAnnule);
  for (const TRequete& r : Requetes()) EXPECT_EQ(r.Action.find("/Upload\""), std::string::npos);
}

// "Echo" answering another text: the service does not answer.
TEST_F(ExportDBF, EchoAutreTexte) {
  TExportDBF service(Parametres("autre"));
  EXPECT_FALSE(service.ServeurActif());
  // With no exception to explain, the message falls back to the text for an unavailable service.
  // Only its beginning is compared.
  EXPECT_EQ(service.ConstruitMessageIntelligible(nullptr).rfind("Echec de l'export\r\n\r\nCe service est momentanément "
                                                                "indisponible.",
                                                                0),
            0u);
  EXPECT_EQ(service.FCodeStatut, 0);
}

// Each status and each fault to its message.
TEST_F(ExportDBF, StatutsEtFautes) {
  const std::string echec = "Echec de l'export\r\n\r\n";
  struct Cas {
    std::string Mode, Message;
  };
  // Statuses 400 and 404 share this message, as 401 and 403 share the authentication one; 503 has
  // no text of its own and shows its number. The last fault of the table likewise shows its own
  // name.
  const std::string inaccessible =
      "Le service d'export vers TAMBRIX n'est pas accessible. Veuillez vérifier votre numéro d'hébergement dans le "
      "menu  : Fichier > Vers TAMBRIX HEBERGE";
  for (const Cas& c : std::vector<Cas>{
           {"statut-400", inaccessible},
           {"statut-404", inaccessible},
           {"statut-401", "L'authentification au service d'export vers TAMBRIX a échoué."},
           {"statut-403", "L'authentification au service d'export vers TAMBRIX a échoué."},
           {"statut-503", "Une exception SOAP a été déclenchée - Code Statut : 503"},
           {"faute-FileSizeFaultException", "Message du serveur : La taille des fichiers est incorrecte"},
           {"faute-FileHashMd5FaultException", "Message du serveur : La signature MD5 des fichiers est incorrecte"},
           {"faute-FileNameFaultException", "Message du serveur : Le nom du fichier est incorrect"},
           {"faute-FileNbInZipFileFaultException", "Message du serveur : Le nombre de fichiers zippés est incorrect."},
           {"faute-ServerSideFaultException",
            "Message du serveur : Le service d'export vers TAMBRIX est actuellement indisponible (maintenance du "
            "serveur)"},
           {"faute-WorkingDatabaseFullPathFaultException",
            "Message du serveur : Faute WorkingDatabaseFullPathFaultException"}}) {
    SCOPED_TRACE(c.Mode);
    TExportDBF service(Parametres(c.Mode));
    TMemoryStream flux;
    // Two bytes are enough for the stream to count as not empty, so the request goes out and the
    // answer chosen by the mode comes back.
    flux.WriteBuffer("PK", 2);
    try {
      service.EnvoiFlux(flux);
      ADD_FAILURE() << "no fault";
    } catch (const std::exception& e) {
      EXPECT_EQ(service.ConstruitMessageIntelligible(&e), echec + c.Message);
      // The status is back at 0 once the message has been built, even for 503, whose number
      // appears in the text. A later message from the same object therefore does not pick up an
      // old status.
      EXPECT_EQ(service.FCodeStatut, 0);
    }
  }
  // An empty archive is not sent.
  TExportDBF service(Parametres("actif"));
  TMemoryStream vide;
  // The loop above has already left its requests in the folder, so the check is that the number
  // does not grow, not that it is zero.
  const size_t avant = Requetes().size();
  EXPECT_FALSE(service.EnvoiFlux(vide));
  EXPECT_EQ(Requetes().size(), avant);
}

// Refusals: an untrusted certificate, an http:// address, an entity, a DTD, an oversized answer, a
// redirection; nothing fetched beyond the one request.
TEST_F(ExportDBF, Refus) {
  {
    TExportDBF service(Parametres("actif", false));
    EXPECT_THROW(service.Echo("x"), EErreurHTTPS);
    EXPECT_TRUE(Requetes().empty()) << "the request went out over an untrusted connection";
  }
  {
    TypeParametresServiceHeberge p = Parametres("actif");
    p.AdresseServiceWeb = "http://127.0.0.1:" + std::to_string(FPort) + "/actif/SvcWbDBFTransfert.svc";
    // The braces matter: TExportDBF(p) with parentheses would be read as the declaration of a
    // variable named p, and the parameters would not be used. The refusal comes from the
    // constructor, before any connection.
    EXPECT_THROW(TExportDBF{p}, EErreurHTTPS);
    TVueEssai vue;
    // The same refusal through the full export is not thrown to the caller: it becomes one message
    // and a false result.
    EXPECT_FALSE(ExporterBaseVersServeurHeberge(
        p, Identite, "1", "/b.zyv", [] { return Collection(1); }, true, vue));
    EXPECT_EQ(vue.Messages.size(), 1u);
    EXPECT_TRUE(Requetes().empty());
  }
  for (const char* mode : {"entite", "dtd"}) {
    SCOPED_TRACE(mode);
    TExportDBF service(Parametres(mode));
    EXPECT_THROW(service.Echo("x"), EReponseServiceRefusee);
    // Echo throws on such an answer, whereas ServeurActif turns it into a plain false.
    EXPECT_FALSE(service.ServeurActif());
  }
  for (const TRequete& r : Requetes()) EXPECT_EQ(r.Chemin.find("fichier-dtd"), std::string::npos) << "DTD fetched";
  {
    TExportDBF service(Parametres("grand"));
    try {
      service.Echo("x");
      ADD_FAILURE() << "an answer of 2 MiB taken";
    } catch (const EErreurHTTPS& e) {
      // The text is checked because other failures, such as a refused certificate, also throw
      // EErreurHTTPS; the word shows that it was the size limit that stopped the answer.
      EXPECT_NE(std::string(e.what()).find("dépasse"), std::string::npos) << e.what();
    }
  }
  {
    const size_t avant = Requetes().size();
    TExportDBF service(Parametres("redirection"));
    EXPECT_THROW(service.Echo("x"), EErreurHTTPS);
    // One more request is the call itself; following the redirection on this server would have
    // made it two.
    EXPECT_EQ(Requetes().size(), avant + 1) << "the redirection was followed";
  }
  // A namespace missing: named, nothing sent.
  TypeParametresServiceHeberge p = Parametres("actif");
  p.EspaceContrats.clear();
  EXPECT_THROW(TExportDBF{p}, EParametreServiceManquant);
}

}  // namespace NV_FICHIER
}  // namespace nv
