// The stream contents of the base and of a user's parameter file: the layouts byte for byte, a user's
// file there and back into a folder that does not exist yet, a missing file, cut streams that leave the
// old file as it was, a base read back from its stream and a cut one refused.
#include "serveur/flux_base.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "kernel/net_fichier.h"
#include "kernel/support/base_reseau_fixtures.h"

namespace nv::test {
namespace NV_FICHIER {

using namespace ::nv_test_reseau;

constexpr uint8_t Genre = 1;
constexpr uint32_t Ident = 0x12345;

// Names a parameter file that does not exist yet: SetUp makes nothing but the private folder, so a
// test that needs an old file or its parent folder creates them itself.
class FluxFichierUtilisateur : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  // Declared before the two paths because members are initialised in declaration order and FBase
  // is built from it, then FFichier from FBase.
  DossierTemporaire FDossier;
  const std::string FBase = FDossier / "Lycée.zyv";
  const std::string FFichier = NomFichierParametresUtilisateur(FBase, Genre, Ident);
};

TEST_F(FluxFichierUtilisateur, UnFichierFaitLAllerEtRetourOctetPourOctet) {
  // The explicit length keeps the zero byte: 5 + 1 + 1 + 2 + 11 = 20. Built from the literal
  // alone, the string would stop after "param" and the test would no longer cover binary content.
  const std::string contenu("param\0\xFF\r\nutilisateur", 20);
  // Without this precondition, the successful read below would not prove that the parent folder
  // gets created.
  ASSERT_FALSE(std::filesystem::exists(std::filesystem::path(FFichier).parent_path()));
  TStringStream entree(Compte(contenu));
  ASSERT_TRUE(LireFichierUtilisateurDepuisFlux(entree, FBase, Genre, Ident));
  EXPECT_EQ(LireFichier(FFichier), contenu);
  TMemoryStream sortie;
  EcrireFichierUtilisateurDansFlux(sortie, FBase, Genre, Ident);
  EXPECT_EQ(Hex(sortie.Contenu()), Hex(Compte(contenu)));
  // Another user's file is another file.
  TMemoryStream autre;
  EcrireFichierUtilisateurDansFlux(autre, FBase, Genre, Ident + 1);
  EXPECT_EQ(Hex(autre.Contenu()), "00 00 00 00");
}

TEST_F(FluxFichierUtilisateur, UnFichierAbsentPartEnZeroEtArriveVide) {
  TMemoryStream sortie;
  EcrireFichierUtilisateurDansFlux(sortie, FBase, Genre, Ident);
  ASSERT_EQ(Hex(sortie.Contenu()), "00 00 00 00");
  // What was written for the missing file is fed straight back. The read succeeds and leaves a
  // file of 0 bytes, so "missing" and "empty" are the same thing once through the stream.
  TStringStream entree(std::string(sortie.Contenu()));
  ASSERT_TRUE(LireFichierUtilisateurDepuisFlux(entree, FBase, Genre, Ident));
  ASSERT_TRUE(std::filesystem::is_regular_file(FFichier));
  EXPECT_EQ(std::filesystem::file_size(FFichier), 0u);
}

TEST_F(FluxFichierUtilisateur, UnFluxCoupeLaisseLAncienFichier) {
  const std::string ancien = "ancien contenu";
  // Made by hand, since no successful read has run here to create it.
  std::filesystem::create_directories(std::filesystem::path(FFichier).parent_path());
  EcrireFichier(FFichier, ancien);
  const struct {
    const char* Nom;
    std::string Flux;
  } cas[] = {
      {"no byte", ""},
      {"half a size", std::string("\x0A\x00", 2)},
      {"10 announced, 3 there", Entier(10) + "abc"},
      {"a negative size", Entier(-1) + "abc"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TStringStream entree(c.Flux);
    EXPECT_FALSE(LireFichierUtilisateurDepuisFlux(entree, FBase, Genre, Ident));
    EXPECT_EQ(LireFichier(FFichier), ancien);
    // Counts the folder's entries. The single one is the old file, so a failed read leaves no
    // partial or temporary file beside it either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(FFichier).parent_path()),
                            std::filesystem::directory_iterator()),
              1);
  }
}

class FluxBase : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
};

TEST_F(FluxBase, UneBaseRelueDeSonFluxEtUnFluxCoupeRefuse) {
  TMemoryStream flux;
  // Kept outside the block, as the name is compared after the fixture that made it is gone.
  std::string nom;
  {
    TBaseReseauFixture f(FDossier.Chemin());
    f.Nommer(FDossier / "Lycée.nvb");
    nom = f.NomFichier;
    IPtr<IErreur> erreur;
    f.NetBase->CreerBaseAvecFichiers(f.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr,
                                     erreur);
    ASSERT_EQ(erreur, nullptr);
    TypeMatiereTest m1 = Matiere(0, "MATHS", 1), m2 = Matiere(0, "HISTOIRE", 2);
    TypeSalleTest s = Salle(0, 30);
    f.NetMatieres()->NetCreerArticle(&m1);
    f.NetMatieres()->NetCreerArticle(&m2);
    f.NetSalles()->NetCreerArticle(&s);
    // Written while the base and its files are still open; the base is then closed before its
    // files.
    EcrireBaseDansFlux(*f.NetBase, flux);
    f.NetBase->FermerBase();
    f.NetBase->FermerFichiers();
  }
  // The file name first, in UTF-8 behind its size.
  const std::string debut = Compte(nom);
  // Strictly greater: something must follow the name, and the substr below is then sure to have
  // its full length.
  ASSERT_GT(flux.Contenu().size(), debut.size());
  EXPECT_EQ(Hex(flux.Contenu().substr(0, debut.size())), Hex(debut));

  // A second fixture to which the test adds no article: the 2 subjects and the single room counted
  // below come from the stream.
  TBaseReseauFixture g;
  TStringStream entier(std::string(flux.Contenu()));
  ASSERT_TRUE(LireBaseDepuisFlux(*g.NetBase, entier));
  EXPECT_EQ(g.Matieres()->NombreArticles(), 2u);
  EXPECT_EQ(g.Salles()->NombreArticles(), 1u);

  // The cuts fall inside the size of the name, right after the name, in the middle and one byte
  // before the end. Each has its own fixture, so what a refused read may have left in a base
  // cannot affect the next.
  for (size_t coupe : {size_t{2}, debut.size(), flux.Contenu().size() / 2, flux.Contenu().size() - 1}) {
    SCOPED_TRACE(coupe);
    TBaseReseauFixture h;
    TStringStream coupee(std::string(flux.Contenu().substr(0, coupe)));
    EXPECT_FALSE(LireBaseDepuisFlux(*h.NetBase, coupee));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
