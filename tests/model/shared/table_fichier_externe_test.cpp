// The external files table over a temporary folder: each report of GetStream (a file whose size
// matches but content changed, held for writing by another process, deleted, a missing article, a path
// leaving its folder), FichierSynchroneBase, the obsolete scan (a file on disk in another letter case is
// neither unreachable nor obsolete), paths leaving the kind's folder refused at creation and
// modification and counted missing everywhere, and the configuration made through the factory.
#include "model/shared/table_cp_fichier_externe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/empreintes.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/processus.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/configuration_fichiers_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The report carried by an external-file result raised by AAction; CRFEX_OK when nothing was raised.
template <class F>
TypeCompteRenduActionFichierExterne CompteRenduLeve(F AAction) {
  // Only EResultat is caught; any other exception leaves the helper and fails the test, so it
  // cannot pass for a report.
  try {
    AAction();
  } catch (const EResultat& e) {
    auto* resultat = ConversionDynamique<TResultatFichierExterne>(e.GetResultat().get());
    EXPECT_NE(resultat, nullptr);
    // When the result is of another type the expectation above has already failed; returning
    // CRFEX_ErreurIndetermine avoids reading through the null pointer and lets the caller go on.
    return resultat ? resultat->CompteRendu() : CRFEX_ErreurIndetermine;
  }
  return CRFEX_OK;
}

// Each test works on its own base and its own temporary folder, where kind GFEX_LettreType lives
// under "Modeles". A typical test records a file that agrees with the disk, then changes or
// removes the file behind the table's back and looks at what the table reports.
class FichiersExternes : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes Google Test skip the test body, so no test runs without its
    // folder.
    ASSERT_TRUE(FDossier.Valide());
    FInstanciateur = InstallerConfigurationEssai(Table(), FDossier.Chemin());
  }
  TXiFichierExterne& Table() { return *FBase->FFichierExterne; }

  // A file of kind 2 written on disk under ASurDisque (relative to the kind's folder) and recorded as
  // ACheminRelatif with its size and digest.
  uint32_t Enregistrer(const std::string& ACheminRelatif, const std::string& AContenu,
                       const std::string& ASurDisque = std::string()) {
    // An empty ASurDisque means the file is written under the recorded spelling. Passing another
    // one gives a record and a file that differ in letter case or separators.
    FDossier.Ecrire("Modeles/" + (ASurDisque.empty() ? ACheminRelatif : ASurDisque), AContenu);
    TypeFichierExterne f;
    Table().InitialiserArticle(f);
    f.Genre = GFEX_LettreType;
    f.CheminRelatif = ACheminRelatif;
    // Size and digest are computed from the very content written, so the article starts in step
    // with the disk; a test that wants a mismatch has to rewrite the file afterwards.
    f.Taille = static_cast<int64_t>(AContenu.size());
    f.Checksum = TCryptageInternet::HashageMd5Buffer(AContenu);
    return Table().CreerCS(f);
  }
  // An article stored without the table's checks (as a file of another program could hold it).
  uint32_t EnregistrerSansControle(const std::string& ACheminRelatif) {
    // Goes through CreerArticle because CreerCS raises on a path that leaves the folder. Size and
    // digest keep their initial values.
    TypeFichierExterne f;
    Table().InitialiserArticle(f);
    f.Genre = GFEX_LettreType;
    f.CheminRelatif = ACheminRelatif;
    return Table().CreerArticle(f);
  }

  TBaseDrvEssai FBase;
  DossierTemporaire FDossier;
  TInstanciateurFichiersEssai* FInstanciateur = nullptr;
};

TEST_F(FichiersExternes, GetStreamGivesTheRecordedContentAtItsEnd) {
  const uint32_t n = Enregistrer("Lettre.txt", "Madame, Monsieur");
  UniqueObjet<TFluxSerialisable> flux = Table().GetStream(n);
  ASSERT_TRUE(flux);
  // The stream is handed over positioned at its end, so a reader must go back to the beginning
  // first, as done below, or it would find nothing left to read.
  EXPECT_EQ(flux->Position(), flux->Size());
  std::string octets(static_cast<size_t>(flux->Size()), '\0');
  flux->Seek(0, TSeekOrigin::soBeginning);
  flux->ReadBuffer(octets.data(), flux->Size());
  EXPECT_EQ(octets, "Madame, Monsieur");
}

TEST_F(FichiersExternes, GetStreamReportsEachFailure) {
  const uint32_t change = Enregistrer("Change.txt", "abcdef");
  EcrireFichier(FDossier / "Modeles/Change.txt", "abcdeF");  // same size, other content
  const uint32_t efface = Enregistrer("Efface.txt", "x");
  std::filesystem::remove(FDossier / "Modeles/Efface.txt");
  const uint32_t longueur = Enregistrer("Longueur.txt", "abc");
  EcrireFichier(FDossier / "Modeles/Longueur.txt", "abcd");
  const uint32_t dehors = EnregistrerSansControle("../secret.txt");
  // The target of "../secret.txt" really exists, so CRFEX_FichierInexistant comes from the path
  // being refused and not from an absent file.
  FDossier.Ecrire("secret.txt", "");
  struct Cas {
    const char* nom;
    uint32_t numero;
    TypeCompteRenduActionFichierExterne attendu;
  };
  // "abcdef" and "abcdeF" both have 6 bytes, so only the digest tells them apart, whereas "abc"
  // against "abcd" already differs by size, 3 against 4. Both end in the same report.
  for (const Cas& c :
       {Cas{"content changed", change, CRFEX_FichierDesynchroniseBase}, Cas{"deleted", efface, CRFEX_FichierInexistant},
        Cas{"size changed", longueur, CRFEX_FichierDesynchroniseBase},
        Cas{"path leaving the folder", dehors, CRFEX_FichierInexistant},
        Cas{"no article", 999, CRFEX_ArticleInexistant}}) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(CompteRenduLeve([&] { Table().GetStream(c.numero); }), c.attendu);
  }
}

TEST_F(FichiersExternes, AFileHeldForWritingByAnotherProcessIsLocked) {
  const uint32_t n = Enregistrer("Ouvert.txt", "contenu");
  const std::string chemin = FDossier / "Modeles/Ouvert.txt";
  {
    // The stream lives inside the callback: the file stays open while ATenir runs and is closed
    // when the callback returns.
    TDetenteurAutreProcessus detenteur([&](const std::function<void()>& ATenir) {
      // fmShareDenyNone means the holder itself forbids nothing to others; it is its write access
      // that gets the file reported as locked.
      TFileStream f(chemin, static_cast<uint16_t>(fmOpenReadWrite | fmShareDenyNone));
      ATenir();
    });
    // Without this check a holder that failed to open the file would leave it free, and the
    // expectations below would test nothing.
    ASSERT_TRUE(detenteur.Tient());
    EXPECT_EQ(CompteRenduLeve([&] { Table().GetStream(n); }), CRFEX_FichierVerrouille);
    bool synchrone = true;
    // False as return value means that no comparison could be made, which is different from a
    // comparison that answers "not in step" through the second argument.
    EXPECT_FALSE(Table().FichierSynchroneBase(n, synchrone));
  }
  // Once the other process let it go, the file is served again.
  EXPECT_EQ(CompteRenduLeve([&] { Table().GetStream(n); }), CRFEX_OK);
}

TEST_F(FichiersExternes, FichierSynchroneBaseComparesSizeThenDigest) {
  const uint32_t pareil = Enregistrer("Pareil.txt", "abc");
  const uint32_t contenu = Enregistrer("Contenu.txt", "abc");
  EcrireFichier(FDossier / "Modeles/Contenu.txt", "abd");
  const uint32_t taille = Enregistrer("Taille.txt", "abc");
  EcrireFichier(FDossier / "Modeles/Taille.txt", "ab");
  const uint32_t absent = Enregistrer("Absent.txt", "abc");
  std::filesystem::remove(FDossier / "Modeles/Absent.txt");
  const uint32_t vide = Enregistrer("Vide.txt", "");
  struct Cas {
    const char* nom;
    uint32_t numero;
    bool synchrone;
  };
  for (const Cas& c :
       {Cas{"same", pareil, true}, Cas{"other content", contenu, false}, Cas{"other size", taille, false},
        Cas{"absent", absent, false}, Cas{"empty", vide, true}, Cas{"no article", 999, false}}) {
    SCOPED_TRACE(c.nom);
    // Starts from the opposite of the expected answer, so a method that left the variable
    // untouched would fail in every row.
    bool synchrone = !c.synchrone;
    // The return value is true even for a deleted file or a number without article: those are real
    // answers, namely not in step.
    EXPECT_TRUE(Table().FichierSynchroneBase(c.numero, synchrone));
    EXPECT_EQ(synchrone, c.synchrone);
  }
}

TEST_F(FichiersExternes, PathsResolveIgnoringCaseAndAreNeverObsoleteForIt) {
  // Recorded in one case, on disk in another, in a sub-folder too; and with "\" between its parts.
  const uint32_t casse = Enregistrer("Courriers/Lettre.DOC", "un", "courriers/lettre.doc");
  // The doubled backslash is one character in the recorded path, while the file on disk sits in a
  // true sub-folder "Sous".
  const uint32_t barres = Enregistrer("Sous\\Modele.txt", "deux", "Sous/Modele.txt");
  const uint32_t present = Enregistrer("Present.txt", "trois");
  const uint32_t absent = Enregistrer("Absent.txt", "quatre");
  std::filesystem::remove(FDossier / "Modeles/Absent.txt");
  // "Present.txt" exists inside the folder but not one level above. The article is expected among
  // the obsolete ones, so sharing a file name with a present file does not save it.
  const uint32_t dehors = EnregistrerSansControle("../Present.txt");

  // The full path carries the spelling found on disk, not the recorded "Courriers/Lettre.DOC", so
  // it can be opened on a file system that distinguishes case.
  EXPECT_EQ(Table().CheminComplet(casse), FDossier / "Modeles/courriers/lettre.doc");
  EXPECT_EQ(Table().TailleFichierSurDisque(casse), 2);
  EXPECT_EQ(CompteRenduLeve([&] { Table().GetStream(casse); }), CRFEX_OK);
  EXPECT_EQ(CompteRenduLeve([&] { Table().GetStream(barres); }), CRFEX_OK);
  EXPECT_EQ(Table().GetListeFichiersExternesObsoletesDuGenre(GFEX_LettreType), (std::vector<uint32_t>{absent, dehors}));
  EXPECT_EQ(Table().TailleFichierSurDisque(present), 5);

  // The scan alone, as the base spells the paths.
  TEnsembleCheminsRelatifs enBase{"Courriers/Lettre.DOC", "Sous\\Modele.txt", "Absent.txt"};
  // The result keeps the base's spelling of each path found, even where the disk has
  // "courriers/lettre.doc", so it can be compared directly with the recorded paths. "Absent.txt"
  // drops out.
  const TEnsembleCheminsRelatifs trouves =
      TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(enBase, FDossier / "Modeles/");
  EXPECT_EQ(std::vector<std::string>(trouves.begin(), trouves.end()),
            (std::vector<std::string>{"Courriers/Lettre.DOC", "Sous\\Modele.txt"}));
}

TEST_F(FichiersExternes, AKindWithoutArticleHasNoObsoleteFile) {
  // Its folder does not even exist: nothing is scanned.
  EXPECT_TRUE(Table().GetListeFichiersExternesObsoletesDuGenre(GFEX_LettreEnvoyee).empty());
  EXPECT_TRUE(Table().GetListeFichiersExternesObsoletesDuGenre(42).empty());
}

TEST_F(FichiersExternes, PathsLeavingTheFolderAreRefusedAndCountAsMissing) {
  struct Cas {
    std::string chemin;
    bool accepte;
  };
  // What counts is where the path ends up, not the presence of dots. "a/../../x.txt" goes down one
  // level and up two, hence outside; "..a/b.txt" is accepted since "..a" is an ordinary folder
  // name. The zero byte needs the explicit length 3: built from the bare literal, the string would
  // stop at "a" and be a valid path.
  const Cas cas[] = {
      {"../x.txt", false},    {"a/../../x.txt", false}, {"a\\..\\..\\x.txt", false}, {"..", false},
      {"/etc/passwd", false}, {"\\x.txt", false},       {"C:\\x.txt", false},        {std::string("a\0b", 3), false},
      {"a/b.txt", true},      {"a\\b.txt", true},       {"..a/b.txt", true},         {"./c.txt", true},
  };
  const uint32_t existant = Enregistrer("Existant.txt", "x");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.chemin);
    EXPECT_EQ(TXiFichierExterne::EstCheminRelatifSur(c.chemin), c.accepte);
    TypeFichierExterne f;
    Table().InitialiserArticle(f);
    f.Genre = GFEX_LettreType;
    f.CheminRelatif = c.chemin;
    const uint32_t nombre = Table().NombreArticles();
    if (c.accepte) {
      const uint32_t n = Table().CreerCS(f);
      EXPECT_NE(n, 0u);
      // Removed at once so that the rows stay independent: "a/b.txt" and "a\b.txt" differ only by
      // their separator.
      Table().DetruireCS(n);
    } else {
      EXPECT_THROW(Table().CreerCS(f), EExceptionCheminFichierExterne);
      EXPECT_EQ(Table().NombreArticles(), nombre);
      // Takes the Ident of the stored article, so that the modification does not try to change it
      // along with the path.
      f.Ident = Table().Get(existant).Ident;
      EXPECT_THROW(Table().ModifierCS(existant, f), EExceptionCheminFichierExterne);
      // The refused modification must leave the stored article as it was, just as the refused
      // creation leaves the count unchanged.
      EXPECT_EQ(Table().Get(existant).CheminRelatif, "Existant.txt");
    }
  }
  // Stored all the same: missing in every path and stream operation.
  FDossier.Ecrire("Dehors.txt", "secret");
  // The file outside exists and holds 6 bytes, so the size 0 expected below shows that the path is
  // not followed.
  const uint32_t dehors = EnregistrerSansControle("../Dehors.txt");
  EXPECT_EQ(Table().CheminComplet(dehors), "");
  EXPECT_EQ(Table().TailleFichierSurDisque(dehors), 0);
  bool synchrone = true;
  EXPECT_TRUE(Table().FichierSynchroneBase(dehors, synchrone));
  EXPECT_FALSE(synchrone);
}

TEST_F(FichiersExternes, ALinkLeadingOutsideTheFolderCountsAsMissing) {
  FDossier.Ecrire("Dehors.txt", "secret");
  // The folder has to exist before a link can be created in it; no file has been recorded here to
  // create it.
  FDossier.CreerDossier("Modeles");
  std::filesystem::create_symlink(FDossier / "Dehors.txt", FDossier / "Modeles/Lien.txt");
  TypeFichierExterne f;
  Table().InitialiserArticle(f);
  f.Genre = GFEX_LettreType;
  f.CheminRelatif = "Lien.txt";
  // Size and digest are those of the link's target, so the contents would agree; the place the
  // link leads to is the only ground for refusal.
  f.Taille = 6;
  f.Checksum = TCryptageInternet::HashageMd5Buffer("secret");
  // Creation succeeds because "Lien.txt" is a harmless path as text. The link is only noticed when
  // the path is resolved on disk, so the article exists but counts as missing and obsolete.
  const uint32_t n = Table().CreerCS(f);
  EXPECT_EQ(Table().CheminComplet(n), "");
  EXPECT_EQ(CompteRenduLeve([&] { Table().GetStream(n); }), CRFEX_FichierInexistant);
  EXPECT_EQ(Table().GetListeFichiersExternesObsoletesDuGenre(GFEX_LettreType), std::vector<uint32_t>{n});
}

TEST_F(FichiersExternes, TheConfigurationComesFromTheFactory) {
  EXPECT_EQ(FInstanciateur->FNombre, 0);  // made on first use only
  EXPECT_EQ(Table().GetRepertoireRacinePourGenre(GFEX_LettreType), FDossier / "Modeles");
  // The first getter made the configuration. The count is still 1 after the whole series of
  // getters below, so the same one is kept and reused.
  EXPECT_EQ(FInstanciateur->FNombre, 1);
  EXPECT_EQ(Table().GetSousRepertoireGenrePourGenre(GFEX_LettreEnvoyee), "Envoyees");
  EXPECT_EQ(Table().GetRepertoireRacinePrincipalPourGenre(GFEX_LettreEnvoyee), FDossier.Chemin());
  // A kind unknown to the configuration gives an empty folder and does not raise.
  EXPECT_EQ(Table().GetRepertoireRacinePourGenre(7), "");
  EXPECT_EQ(Table().GetRacineRepertoireTransaction(), FDossier / "Transit/");
  EXPECT_EQ(Table().GetListeGenreFichiersExternes(OGFEX_ASynchroniser), std::vector<uint32_t>{GFEX_LettreType});
  EXPECT_TRUE(Table().GetListeGenreFichiersExternes(OGFEX_APublier).empty());
  EXPECT_TRUE(Table().ExisteFichiersExternesASynchroniser());
  EXPECT_EQ(FInstanciateur->FNombre, 1);

  Table().ResetConfiguration("Ecole");
  // No getter was called since the reset, so the reset itself makes the new configuration, with
  // the base name it was given.
  EXPECT_EQ(FInstanciateur->FNombre, 2);
  EXPECT_EQ(FInstanciateur->FDerniere->FNomBase, "Ecole");

  // Without a factory there is no configuration: no folder, no file.
  Table().SetInstanciateurConfiguration(nullptr);
  Table().ResetConfiguration("Ecole");
  EXPECT_EQ(Table().GetRepertoireRacinePourGenre(GFEX_LettreType), "");
  // Creation does not depend on a configuration and the file is really written under "Modeles";
  // the table just can no longer tell where it is.
  const uint32_t n = Enregistrer("Lettre.txt", "x");
  EXPECT_EQ(Table().CheminComplet(n), "");
  EXPECT_FALSE(Table().ExisteFichiersExternesASynchroniser());
}

TEST_F(FichiersExternes, ArticlesAndTheirPaths) {
  const uint32_t lettre = Enregistrer("Sous\\Dossier/Lettre.txt", "abc");
  TypeFichierExterne envoyee;
  Table().InitialiserArticle(envoyee);
  envoyee.Genre = GFEX_LettreEnvoyee;
  envoyee.CheminRelatif = "A.txt";
  const uint32_t autre = Table().CreerCS(envoyee);

  EXPECT_EQ(Table().NomFichier(lettre), "Lettre.txt");
  EXPECT_EQ(Table().NomFichier(autre), "A.txt");
  EXPECT_EQ(Table().NomFichier(999), "");
  EXPECT_EQ(Table().CheminRelatif(lettre, false), "Sous\\Dossier/Lettre.txt");
  // With true the kind's sub-folder is put in front with a "/"; the recorded part keeps its own
  // mix of separators.
  EXPECT_EQ(Table().CheminRelatif(lettre, true), "Modeles/Sous\\Dossier/Lettre.txt");
  EXPECT_EQ(Table().TailleFichier(lettre), 3);
  EXPECT_EQ(Table().TailleFichier(999), 0);
  EXPECT_TRUE(Table().EstUnFichierExterneASynchroniser(lettre));
  EXPECT_FALSE(Table().EstUnFichierExterneASynchroniser(autre));
  EXPECT_FALSE(Table().EstUnFichierExterneASynchroniser(999));

  // Found ignoring case; numbered only when spelled exactly.
  uint32_t numero = 7;
  EXPECT_TRUE(Table().FichierExisteDejaEnBase(GFEX_LettreType, "sous\\dossier/lettre.TXT"));
  // This overload also gives the number, and there a difference of case is enough to fail. The
  // variable started at 7, so the 0 read next shows that a failed search clears it.
  EXPECT_FALSE(Table().FichierExisteDejaEnBase(GFEX_LettreType, "sous\\dossier/lettre.TXT", numero));
  EXPECT_EQ(numero, 0u);
  EXPECT_TRUE(Table().FichierExisteDejaEnBase(GFEX_LettreType, "Sous\\Dossier/Lettre.txt", numero));
  EXPECT_EQ(numero, lettre);
  // The path is recorded, but under GFEX_LettreType: the search stays within the kind asked for.
  EXPECT_FALSE(Table().FichierExisteDejaEnBase(GFEX_LettreEnvoyee, "Sous\\Dossier/Lettre.txt"));

  // The result is the same whether or not the root ends with "/", and never starts with a
  // separator. A path shorter than the root gives an empty string.
  EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif("/racine/Modeles/a/b.txt", "/racine/Modeles"), "a/b.txt");
  EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif("/racine/Modeles/a/b.txt", "/racine/Modeles/"), "a/b.txt");
  EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif("/r", "/racine/Modeles"), "");

  // The kind's articles by path, and each one's rank there.
  const uint32_t premiere = Enregistrer("A.txt", "a");
  // "A.txt" was created last yet comes first: the list follows the path, not the article number.
  EXPECT_EQ(Table().GetListeFichiersExternesDuGenre(GFEX_LettreType), (std::vector<uint32_t>{premiere, lettre}));
  EXPECT_EQ(Table().Rang(premiere), 1u);
  // Ranks start at 1 and run on from one kind to the next: the two GFEX_LettreType articles come
  // first, so the only sent letter is third although its path is also "A.txt". 0 means no article.
  EXPECT_EQ(Table().Rang(autre), 3u);
  EXPECT_EQ(Table().Rang(999), 0u);
}

TEST_F(FichiersExternes, ModifiedAndRenamedContents) {
  const uint32_t n = Enregistrer("Lettre.txt", "abc");
  const TypeFichierExterne enBase = Table().Get(n);
  struct Cas {
    const char* nom;
    int64_t taille;
    std::string empreinte;
    bool modifie;
  };
  // A size of 0 or an empty digest means the new content is not known, and the answer is "not
  // modified" even though the other field differs: "00" against the stored digest, or 5 against 3.
  // Otherwise one difference is enough.
  for (const Cas& c :
       {Cas{"same", 3, enBase.Checksum, false}, Cas{"other digest", 3, "00", true},
        Cas{"other size", 4, enBase.Checksum, true}, Cas{"size 0", 0, "00", false}, Cas{"no digest", 5, "", false}}) {
    SCOPED_TRACE(c.nom);
    TypeFichierExterne nouveau = enBase;
    nouveau.Taille = c.taille;
    nouveau.Checksum = c.empreinte;
    EXPECT_EQ(Table().LeFichierPhysiqueExterneAEteModifie(n, nouveau), c.modifie);
  }
  // A number without article counts as modified, yet as not renamed at the end of the test: the
  // two methods have opposite answers for a missing article.
  EXPECT_TRUE(Table().LeFichierPhysiqueExterneAEteModifie(999, enBase));

  TypeFichierExterne renomme = enBase;
  // A change of letter case alone is not a renaming, in line with the way paths are looked up on
  // disk.
  renomme.CheminRelatif = "LETTRE.TXT";
  EXPECT_FALSE(Table().LeFichierPhysiqueExterneAEteRenomme(n, renomme));
  renomme.CheminRelatif = "Autre.txt";
  EXPECT_TRUE(Table().LeFichierPhysiqueExterneAEteRenomme(n, renomme));
  EXPECT_FALSE(Table().LeFichierPhysiqueExterneAEteRenomme(999, renomme));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
