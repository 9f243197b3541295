// The application parameters file: a missing file gives a new "ROOT" document, written byte for byte;
// a round trip keeps what the components wrote under "ROOT"; a damaged or foreign file is moved aside
// (never deleted) and journalled, its line for the program's journal told (also when it cannot be
// moved), and a new document is used; a failed write answers false and leaves
// the previous file whole.
#include "app/persistance_parametres_applicatif.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/extensions.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"

namespace nv::test {
namespace NV_FICHIER {

namespace fs = std::filesystem;

// Compared byte for byte with the written file, so the encoding declaration, the self-closed root
// and the final line feed are all part of the expected format.
constexpr const char* DocumentNeuf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT/>\n";

// Answers "" when the store holds no document, so a missing root shows up as a failed comparison
// instead of a string built from a null pointer.
std::string NomRacine(IPersistanceParametresApplicatif& AStore) {
  xmlNodePtr racine = AStore.GetNodeRoot();
  return racine ? reinterpret_cast<const char*>(racine->name) : "";
}

TEST(PersistanceParametresApplicatif, InterfaceAndDefaultName) {
  EXPECT_EQ(IPersistanceParametresApplicatif::IID.ToString(), "{82CD5F7D-0452-4735-A581-B3FB0563599B}");
  const std::string nom = TPersistanceParametresApplicatif::NomFichierParDefaut("/donnees");
  EXPECT_EQ(fs::path(nom).parent_path(), "/donnees");
  EXPECT_EQ(fs::path(nom).extension(), ".xcfg");
  IPtr<IPersistanceParametresApplicatif> store(Creer<TPersistanceParametresApplicatif>());
  // Creating the store reads nothing: the root stays null until LireFichier has run, and callers
  // must allow for that.
  EXPECT_EQ(store->GetNodeRoot(), nullptr);
}

TEST(PersistanceParametresApplicatif, NewDocumentAndRoundTrip) {
  DossierTemporaire d;
  const std::string nom = d / "serveur.xcfg";
  IPtr<TPersistanceParametresApplicatif> store(Creer<TPersistanceParametresApplicatif>(nom));
  store->LireFichier();
  EXPECT_EQ(NomRacine(*store), "ROOT");
  // Reading a missing file builds the new document in memory; the disk is untouched until
  // EcrireFichier.
  EXPECT_FALSE(fs::exists(nom));
  ASSERT_TRUE(store->EcrireFichier());
  EXPECT_EQ(LireFichier(nom), DocumentNeuf);

  // The element is linked straight into the store's own tree, so the next EcrireFichier writes it
  // with no further call.
  xmlNodePtr options = xmlNewChild(store->GetNodeRoot(), nullptr, BAD_CAST "Options", nullptr);
  xmlNewProp(options, BAD_CAST "Langue", BAD_CAST "Français");
  ASSERT_TRUE(store->EcrireFichier());
  EXPECT_EQ(LireFichier(nom),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>\n  <Options Langue=\"Français\"/>\n</ROOT>\n");
  // A second store on the same name, so that the values checked come from the file and not from
  // the first store's memory.
  IPtr<TPersistanceParametresApplicatif> relu(Creer<TPersistanceParametresApplicatif>(nom));
  relu->LireFichier();
  xmlNodePtr enfant = xmlFirstElementChild(relu->GetNodeRoot());
  ASSERT_NE(enfant, nullptr);
  // xmlGetProp returns an allocated copy that the caller must release with xmlFree, or null when
  // the attribute is missing, which EXPECT_STREQ reports without crashing.
  xmlChar* langue = xmlGetProp(enfant, BAD_CAST "Langue");
  EXPECT_STREQ(reinterpret_cast<const char*>(langue), "Français");
  xmlFree(langue);
  EXPECT_FALSE(fs::exists(nom + SuffixeParametresEndommages));
}

TEST(PersistanceParametresApplicatif, DamagedOrForeignFileIsMovedAsideAndJournalled) {
  struct Cas {
    const char* contenu;
    const char* raison;
  };
  // The first content is well-formed XML under another root and gives MsgRootInvalide. The
  // unclosed element and the binary bytes both fail in the parser and share
  // MsgErreurLectureFichierXML.
  for (const Cas& c : {Cas{"<AUTRE><a/></AUTRE>", MsgRootInvalide}, Cas{"<ROOT><pas fermé", MsgErreurLectureFichierXML},
                       Cas{"\x01\x02 binaire", MsgErreurLectureFichierXML}}) {
    SCOPED_TRACE(c.contenu);
    DossierTemporaire d;
    // Must be in place before LireFichier, since the event is journalled during the read.
    TJournauxEspionEnregistre journaux;
    const std::string nom = d / "serveur.xcfg";
    EcrireFichier(nom, c.contenu);
    // One already put aside before: the new one takes the next name.
    EcrireFichier(nom + SuffixeParametresEndommages, "ancien");
    IPtr<TPersistanceParametresApplicatif> store(Creer<TPersistanceParametresApplicatif>(nom));
    store->LireFichier();
    EXPECT_EQ(NomRacine(*store), "ROOT");
    EXPECT_EQ(xmlFirstElementChild(store->GetNodeRoot()), nullptr);
    EXPECT_FALSE(fs::exists(nom));
    // The name ending in the plain suffix is taken, so the older copy keeps its content and the
    // new one goes to the same name followed by ".1".
    EXPECT_EQ(LireFichier(nom + SuffixeParametresEndommages), "ancien");
    EXPECT_EQ(LireFichier(nom + SuffixeParametresEndommages + ".1"), c.contenu);
    // Fatal on purpose: the next lines index the first event.
    ASSERT_EQ(journaux->Evenements.size(), 1u);
    EXPECT_EQ(journaux->Evenements[0].Categorie, CategorieJournalParametresApplicatif);
    EXPECT_NE(journaux->Evenements[0].Detail.find(c.raison), std::string::npos);
    EXPECT_EQ(store->AnomalieLecture(), "Fichier des paramètres de l'application " + nom + " ignoré (" + c.raison +
                                            ") : mis de côté sous " + nom +
                                            ".endommage.1 ; paramètres par défaut appliqués");
    // The move has freed the original name, so this write creates a fresh file there and leaves
    // the two copies put aside as they are.
    EXPECT_TRUE(store->EcrireFichier());
    EXPECT_EQ(LireFichier(nom), DocumentNeuf);
    // The anomaly describes the latest read: it is cleared when the file is sound, not
    // accumulated.
    store->LireFichier();
    EXPECT_EQ(store->AnomalieLecture(), "") << "a sound file read again tells nothing";
  }
}

TEST(PersistanceParametresApplicatif, ADamagedFileThatCannotBeMovedIsToldSo) {
  DossierTemporaire d;
  TJournauxEspionEnregistre journaux;
  const std::string nom = d / "serveur.xcfg";
  EcrireFichier(nom, "<ROOT><pas fermé");
  // Taken after the damaged file is written, which needs a writable folder. Renaming needs write
  // access to the folder itself, so the move aside fails. Some accounts, such as root, bypass such
  // permissions, hence the skip.
  VerrouDossier verrou(d.Chemin());
  if (!verrou.Actif()) GTEST_SKIP() << "the folder cannot be made read-only here";
  IPtr<TPersistanceParametresApplicatif> store(Creer<TPersistanceParametresApplicatif>(nom));
  store->LireFichier();
  EXPECT_EQ(NomRacine(*store), "ROOT");
  // When the move fails, the damaged content stays under its own name while the store works on a
  // new document.
  EXPECT_EQ(LireFichier(nom), "<ROOT><pas fermé");
  EXPECT_EQ(store->AnomalieLecture(),
            "Fichier des paramètres de l'application " + nom + " ignoré (" + MsgErreurLectureFichierXML +
                ") : déplacement impossible (Accès refusé.) ; paramètres par défaut appliqués");
}

TEST(PersistanceParametresApplicatif, FailedWriteAnswersFalseAndKeepsThePreviousFile) {
  DossierTemporaire d;
  const std::string nom = d / "serveur.xcfg";
  IPtr<TPersistanceParametresApplicatif> sansDossier(Creer<TPersistanceParametresApplicatif>(d / "absent/x.xcfg"));
  // Gives the store a document first, so the failure that follows comes from the missing "absent"
  // folder and not from having nothing to write.
  sansDossier->LireFichier();
  EXPECT_FALSE(sansDossier->EcrireFichier());

  IPtr<TPersistanceParametresApplicatif> store(Creer<TPersistanceParametresApplicatif>(nom));
  store->LireFichier();
  ASSERT_TRUE(store->EcrireFichier());
  // Locked after the first successful write: that write provides the previous file whose survival
  // is checked.
  VerrouDossier verrou(d.Chemin());
  if (!verrou.Actif()) GTEST_SKIP() << "the folder cannot be made read-only here";
  // Makes the document in memory differ from the file, so a partial or completed overwrite would
  // show in the last comparison.
  xmlNewChild(store->GetNodeRoot(), nullptr, BAD_CAST "Perdu", nullptr);
  EXPECT_FALSE(store->EcrireFichier());
  EXPECT_EQ(LireFichier(nom), DocumentNeuf);
}

TEST(PersistanceParametresApplicatif, RegisteredReadAsTheApplicationDoes) {
  DossierTemporaire d;
  const std::string nom = d / "serveur.xcfg";
  EcrireFichier(nom, "<ROOT><Options/></ROOT>");
  // Registration also reads the file: the test makes no LireFichier call, yet "Options" is found
  // under the root below.
  IPtr<TPersistanceParametresApplicatif> store = EnregistrerPersistanceParametresApplicatif(nom);
  IPtr<IPersistanceParametresApplicatif> trouve = Supports<IPersistanceParametresApplicatif>(
      TSingletonDictionnaireExtensions::GetExtension(IPersistanceParametresApplicatif::IID));
  ASSERT_TRUE(trouve);
  // Both sides are compared as the same interface type, because converting a class pointer to one
  // of its bases may change the address.
  EXPECT_EQ(trouve.get(), static_cast<IPersistanceParametresApplicatif*>(store.get()));
  ASSERT_NE(xmlFirstElementChild(trouve->GetNodeRoot()), nullptr);
  // The dictionary is a singleton that outlives the test; left registered, this store would be
  // found by later tests after its folder is gone.
  TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
