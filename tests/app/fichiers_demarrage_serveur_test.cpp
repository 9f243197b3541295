// A damaged file of the server's data folder copied aside byte for byte, with its permission bits, once
// per content; an opening that rewrites the file leaves its former bytes beside it, a crash in between
// included; a base or users file missing beside the other refused and journalled unless created on
// demand, a first start and a sound folder let through.
#include "app/fichiers_demarrage_serveur.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"

namespace nv::test {
namespace NV_FICHIER {

namespace fs = std::filesystem;

TEST(FichiersDemarrageServeur, ACopyIsKeptBesideOncePerContent) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  // The explicit length keeps the NUL and what follows it, which shows that the copy is not cut at
  // a NUL.
  const std::string fichier = d.Ecrire("Base.profils", std::string("abc\0def", 7));
  ::chmod(fichier.c_str(), 0600);
  // The cases run in order on the same file, and each depends on the copies left by those before.
  // The same content twice in a row reuses its copy. Going back to the first content gives
  // ".endommage.2" and not ".endommage", so an older copy with equal bytes is not reused. An empty
  // file gets a copy too.
  const struct {
    std::string Contenu;
    const char* Copie;  // the name answered, relative to the file
  } cas[] = {
      {std::string("abc\0def", 7), ".endommage"},
      {std::string("abc\0def", 7), ".endommage"},
      {"autre", ".endommage.1"},
      {"autre", ".endommage.1"},
      {std::string("abc\0def", 7), ".endommage.2"},
      {"", ".endommage.3"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Copie);
    EcrireFichier(fichier, c.Contenu);
    EXPECT_EQ(GarderCopieACote(fichier), fichier + c.Copie);
    EXPECT_EQ(LireFichier(fichier + c.Copie), c.Contenu);
    EXPECT_EQ(LireFichier(fichier), c.Contenu);
    struct stat etat {};
    ASSERT_EQ(::stat((fichier + c.Copie).c_str(), &etat), 0);
    // The copy has the mode set on the file above, so private data does not become readable
    // through its copy.
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
  }
  // Six calls have left four copies, the plain name and .1 to .3.
  EXPECT_FALSE(fs::exists(fichier + ".endommage.4"));
}

TEST(FichiersDemarrageServeur, ACopyThatCannotBeMadeRaises) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  // A source that does not exist raises the same type of error as a folder that cannot be written.
  EXPECT_THROW(GarderCopieACote(d / "absent"), EFCreateError);
  const std::string fichier = d.Ecrire("donnees/serveur.txt", "x");
  // Locks the subfolder only, not the temporary folder around it.
  VerrouDossier verrou(d / "donnees");
  if (!verrou.Actif()) GTEST_SKIP() << "le dossier ne peut être verrouillé ici";
  try {
    GarderCopieACote(fichier);
    ADD_FAILURE() << "copie faite dans un dossier verrouillé";
  } catch (const EFCreateError& e) {
    EXPECT_NE(std::string(e.what()).find(fichier), std::string::npos) << e.what();
  }
}

TEST(FichiersDemarrageServeur, AnOpeningThatRewritesTheFileLeavesItsFormerBytesBeside) {
  // A file rewritten during the opening must end with its former bytes in a copy. A hidden copy
  // left by an earlier start is compared with the file: if they differ, the rewriting had taken
  // place and the hidden bytes are kept; if they are equal, nothing was lost and no copy is made.
  // In the last case both happen, so "plus ancien" takes the plain name and "ancien" takes ".1".
  const struct {
    const char* Nom;
    const char* Avant;   // nullptr: no file
    const char* Laisse;  // the hidden copy a crashed start left; nullptr: none
    const char* Apres;   // what the opening leaves; nullptr: the file as it was
    bool Leve;           // the opening raises after its change
    std::vector<std::string> Copies;
    size_t Lignes;
  } cas[] = {
      {"lu sans changement", "sain", nullptr, nullptr, false, {}, 0},
      {"réparé", "abîmé", nullptr, "réparé", false, {"abîmé"}, 1},
      {"réparé, puis l'ouverture échoue", "abîmé", nullptr, "réparé", true, {"abîmé"}, 1},
      {"premier lancement", nullptr, nullptr, "neuf", false, {}, 0},
      {"lancement interrompu après la réécriture", "réparé", "abîmé", nullptr, false, {"abîmé"}, 1},
      {"lancement interrompu avant la réécriture", "abîmé", "abîmé", nullptr, false, {}, 0},
      {"lancement interrompu, puis réparé", "ancien", "plus ancien", "réparé", false, {"plus ancien", "ancien"}, 2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    DossierTemporaire d;
    ASSERT_TRUE(d.Valide());
    const std::string fichier = d / "Base.profils";
    const std::string cache = d / ".Base.profils.avant";
    if (c.Avant) {
      EcrireFichier(fichier, c.Avant);
      ::chmod(fichier.c_str(), 0600);
    }
    // No chmod is applied to this leftover, yet the copy made from it is expected with mode 0600
    // below.
    if (c.Laisse) EcrireFichier(cache, c.Laisse);
    std::vector<std::string> journal;
    try {
      // Created before the file is touched, since it has to see the former bytes.
      TCopieAvantOuverture copie(fichier, "Le fichier des profils utilisateurs",
                                 [&journal](const std::string& ALigne) { journal.push_back(ALigne); });
      if (c.Apres) EcrireFichier(fichier, c.Apres);
      // Thrown after the rewriting and before Conclure, so the object is destroyed without it. The
      // copy and its journal line are expected even so.
      if (c.Leve) throw Exception("ouverture impossible");
      copie.Conclure();
    } catch (const Exception&) {
      // An exception in a case that does not ask for one is a failure.
      EXPECT_TRUE(c.Leve);
    }
    EXPECT_EQ(journal.size(), c.Lignes);
    for (size_t i = 0; i < c.Copies.size(); ++i) {
      const std::string nom = fichier + ".endommage" + (i ? "." + std::to_string(i) : "");
      EXPECT_EQ(LireFichier(nom), c.Copies[i]) << nom;
      struct stat etat {};
      ASSERT_EQ(::stat(nom.c_str(), &etat), 0);
      EXPECT_EQ(etat.st_mode & 0777, 0600u);
    }
    // The name the next copy would take: ".endommage" after none, ".endommage.2" after two. It
    // must not exist, which shows that no surplus copy was made.
    const std::string suivante =
        fichier + ".endommage" + (c.Copies.empty() ? "" : "." + std::to_string(c.Copies.size()));
    EXPECT_FALSE(fs::exists(suivante));
    // The hidden copy is gone at the end of each case, whether the opening succeeded or failed;
    // one left there would look like an interrupted start next time.
    EXPECT_FALSE(fs::exists(cache));
  }
}

TEST(FichiersDemarrageServeur, AFileMissingBesideTheOtherIsRefusedUnlessAsked) {
  const struct {
    const char* Nom;
    // Only an absent file beside a present one is a loss. Both absent is a first start, and Creer
    // turns the refusal into a permission that is still journalled. Presence is passed in as
    // flags, so nothing has to exist under /d.
    bool Present, AutrePresent, Creer;
    bool Refuse;
    const char* Journal;  // the start of the line journalled; nullptr: none
  } cas[] = {
      {"premier lancement", false, false, false, false, nullptr},
      {"les deux là", true, true, false, false, nullptr},
      {"seul le fichier là", true, false, false, false, nullptr},
      {"perdu", false, true, false, true,
       "Le fichier des profils utilisateurs /d/Base.profils manque alors que /d/Base.zyv existe : lancement refusé"},
      {"perdu, recréé sur demande", false, true, true, false,
       "Le fichier des profils utilisateurs /d/Base.profils manquait alors que /d/Base.zyv existe : créé à la demande"},
      {"premier lancement, création demandée", false, false, true, false, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::string> journal;
    bool refuse = false;
    try {
      ControlerFichierManquant("Le fichier des profils utilisateurs", "/d/Base.profils", c.Present, "/d/Base.zyv",
                               c.AutrePresent, c.Creer,
                               [&journal](const std::string& ALigne) { journal.push_back(ALigne); });
    } catch (const EFichierServeurManquant& e) {
      refuse = true;
      // The line is journalled before the exception is raised, and both carry the same text.
      ASSERT_EQ(journal.size(), 1u);
      EXPECT_EQ(e.Message(), journal[0]);
      // The refusal names the option that allows the file to be created, so whoever reads it knows
      // the way out.
      EXPECT_NE(e.Message().find(OptionCreerFichierManquant), std::string::npos) << e.Message();
    }
    EXPECT_EQ(refuse, c.Refuse);
    if (!c.Journal) {
      EXPECT_TRUE(journal.empty());
      continue;
    }
    ASSERT_EQ(journal.size(), 1u);
    // Only the start of the line is compared, again through rfind at position 0.
    EXPECT_EQ(journal[0].rfind(c.Journal, 0), 0u) << journal[0];
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
