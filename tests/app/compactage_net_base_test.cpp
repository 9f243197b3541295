// Tests of the conversion of a base file through converter libraries. The libraries are tiny shared
// objects that the test compiles with the system's C compiler into a temporary library folder; each
// writes its calls ("<name> V<flag>", "<name> C", "<name> L") to a call log so that the order of the
// exports' calls can be checked. Without a C compiler the tests are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/compactage_net_base.h"
#include "app/information_application.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "kernel/support/progression_espion.h"

using namespace nv;
namespace fs = std::filesystem;

namespace NV_FICHIER {

// The converter's source: accepts version 9 when ACCEPTE; converts by prefixing "<NOM>:" unless ECHEC.
constexpr const char* SourceConvertisseur = R"(
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static void Noter(const char* t) { FILE* f = fopen(JOURNAL, "a"); if (f) { fprintf(f, "%s %s\n", NOM, t); fclose(f); } }
#ifndef SANS_VERSION
uint8_t VersionEstGeree(uint8_t flag, uint32_t v, uint32_t sv, uint32_t r, uint32_t sr) {
  (void)sv; (void)r; (void)sr;
  Noter(flag ? "V1" : "V0");
  return ACCEPTE && v == 9;
}
#endif
int32_t Convertir(const void* contenu, int64_t taille, void** converti, uint32_t* tailleConvertie) {
  Noter("C");
  if (ECHEC) return 0;
  size_t n = strlen(NOM) + 1;
  char* p = malloc(n + (size_t)taille);
  memcpy(p, NOM, n - 1); p[n - 1] = ':';
  memcpy(p + n, contenu, (size_t)taille);
  *converti = p; *tailleConvertie = (uint32_t)(n + (size_t)taille);
  return 1;
}
void LibererMemoire(void* p) { Noter("L"); free(p); }
)";

using test::EcrireFichier;
using test::LireFichier;

// The program's version "ZYV" <AVersion>.0.1.2.
TypeVersion VersionZyv(uint32_t AVersion) { return test::Version("ZYV", AVersion, 0, 1, 2); }

class CompactageNetBase : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("cc --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no C compiler";
    ASSERT_TRUE(FDossier.Valide());
    FBibliotheques = FDossier.Chemin() + "/lib";
    fs::create_directories(FBibliotheques);
    fs::create_directories(FDossier.Chemin() + "/base");
    FBase = FDossier.Chemin() + "/base/ecole.nvb";
    FJournal = FDossier.Chemin() + "/appels.txt";
    EcrireFichier(FDossier.Chemin() + "/conv.c", SourceConvertisseur);
    TCompactageNetBase::SetRepertoireConvertisseurs(FBibliotheques);
    TCompactageNetBase::SetDllConvBase("");
    EcrireFichier(FBase, "ANCIEN");
    FCompactage = IPtr<ICompactageNetBase>(Creer<TCompactageNetBase>());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID,
        static_cast<IInformationApplication*>(Creer<TInformationApplication>("ZYV", VersionZyv(16))));
  }
  void TearDown() override {
    TCompactageNetBase::SetRepertoireConvertisseurs("");
    TCompactageNetBase::SetDllConvBase("");
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  // Builds "<lib folder>/<AFichier>" from the converter source.
  void Construire(const std::string& AFichier, const std::string& ANom, bool AAccepte, bool AEchec = false,
                  bool ASansVersion = false) {
    const std::string commande = "cc -shared -fPIC -o '" + FBibliotheques + "/" + AFichier + "' '" + FDossier.Chemin() +
                                 "/conv.c' -DNOM='\"" + ANom + "\"' -DJOURNAL='\"" + FJournal +
                                 "\"' -DACCEPTE=" + (AAccepte ? "1" : "0") + " -DECHEC=" + (AEchec ? "1" : "0") +
                                 (ASansVersion ? " -DSANS_VERSION" : "");
    ASSERT_EQ(std::system(commande.c_str()), 0) << commande;
  }
  std::string Appels() { return LireFichier(FJournal); }
  // Runs the compaction and answers the abandon it raised.
  EExceptionAbandonLecture Abandon(uint32_t AVersion) {
    try {
      FCompactage->CompacterFichierBase(FBase, true, nullptr, VersionZyv(AVersion));
    } catch (const EExceptionAbandonLecture& e) {
      return e;
    }
    ADD_FAILURE() << "no abandon";
    return EExceptionAbandonLecture(PasDErreur, nullptr);
  }

  test::DossierTemporaire FDossier;
  std::string FBibliotheques, FBase, FJournal;
  IPtr<ICompactageNetBase> FCompactage;
};

TEST_F(CompactageNetBase, ConvertitEtGardeLesFichiersNonConvertis) {
  Construire("ConvBaseA.so", "A", true);
  // The caller's options are put back afterwards.
  std::vector<std::string> appels;
  auto* progression = Creer<test::TProgressionEspion>(
      appels, TNvPatienceOptions{NvPOAvecInterruption, NvPODecroissant, NvPOAfficherRestant});
  IPtr<IProgression> garde(progression);
  EXPECT_TRUE(FCompactage->CompacterFichierBase(FBase, true, progression, VersionZyv(9)));
  EXPECT_EQ(LireFichier(FBase), "A:ANCIEN");
  EXPECT_EQ(LireFichier(FDossier.Chemin() + "/base/ecole_CMD.bak"), "ANCIEN");
  EXPECT_EQ(appels, (std::vector<std::string>{"options 2", "texte Compactage en cours ...", "afficher", "masquer",
                                              "options 261"}));

  EXPECT_TRUE(FCompactage->CompacterFichierBase(FBase, false, nullptr, VersionZyv(9)));
  EXPECT_EQ(LireFichier(FBase), "A:A:ANCIEN");
  EXPECT_EQ(LireFichier(FDossier.Chemin() + "/base/ecole_CMD1.bak"), "A:ANCIEN");
  EXPECT_EQ(LireFichier(FDossier.Chemin() + "/base/ecole_CMD.bak"), "ANCIEN");
  // The flag reaches the library; the buffer is freed after each conversion.
  EXPECT_EQ(Appels(), "A V1\nA C\nA L\nA V0\nA C\nA L\n");
  EXPECT_EQ(TCompactageNetBase::NomSauvegardeLibre(FBase), FDossier.Chemin() + "/base/ecole_CMD2.bak");
  // No temporary file is left beside the base.
  EXPECT_EQ(std::distance(fs::directory_iterator(FDossier.Chemin() + "/base"), fs::directory_iterator()), 3);
}

TEST_F(CompactageNetBase, SansConvertisseurLeMessageNommeLesDeuxVersions) {
  Construire("ConvBaseRefus.so", "R", false);
  Construire("ConvBaseMuet.so", "M", true, false, true);  // no "VersionEstGeree": never used
  // Libraries that refuse or cannot answer, then no library at all.
  for (bool avecBibliotheques : {true, false}) {
    if (!avecBibliotheques) fs::remove_all(FBibliotheques);
    const EExceptionAbandonLecture e = Abandon(9);
    EXPECT_EQ(e.Cause(), CommandeSurConversion);
    EXPECT_EQ(e.Titre(), "Ouverture impossible");
    EXPECT_EQ(e.Message(),
              "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec ZYV 9.0.1.2 pour "
              "pouvoir l'ouvrir dans ZYV 16.0.1.2.");
  }
  EXPECT_EQ(Appels(), "R V1\n");
  EXPECT_EQ(LireFichier(FBase), "ANCIEN");
  EXPECT_EQ(Appels().find(" C"), std::string::npos);
}

TEST_F(CompactageNetBase, SeulLePremierConvertisseurListeConvertit) {
  Construire("ConvBaseA.so", "A", true);
  Construire("ConvBaseB.so", "B", true);
  const std::vector<std::string> candidats = TCompactageNetBase::Candidats();
  ASSERT_EQ(candidats.size(), 2u);
  const std::string premier = fs::path(candidats[0]).stem().string() == "ConvBaseA" ? "A" : "B";
  EXPECT_TRUE(FCompactage->CompacterFichierBase(FBase, true, nullptr, VersionZyv(9)));
  EXPECT_EQ(LireFichier(FBase), premier + ":ANCIEN");
  EXPECT_EQ(Appels(), premier + " V1\n" + premier + " C\n" + premier + " L\n");
}

TEST_F(CompactageNetBase, EchecDeConversionAbandonneSansToucherLaBase) {
  struct Cas {
    bool EchecConversion;
    bool BaseAbsente;
    const char* Appels;
  };
  // "LibererMemoire" runs only after "Convertir" handed back content.
  const std::vector<Cas> cas = {{true, false, "A V1\nA C\n"}, {false, true, "A V1\n"}};
  for (const Cas& c : cas) {
    fs::remove(FJournal);
    fs::remove(FBibliotheques + "/ConvBaseA.so");
    Construire("ConvBaseA.so", "A", true, c.EchecConversion);
    if (c.BaseAbsente) fs::remove(FBase);
    const EExceptionAbandonLecture e = Abandon(9);
    EXPECT_EQ(e.Cause(), ErreurInconnue);
    EXPECT_EQ(e.Titre(), "Ouverture impossible");
    EXPECT_EQ(e.Message(), "Votre installation ne vous permet pas de lire cette base !");
    EXPECT_EQ(Appels(), c.Appels);
    EXPECT_FALSE(fs::exists(FDossier.Chemin() + "/base/ecole_CMD.bak"));
    if (!c.BaseAbsente) {
      EXPECT_EQ(LireFichier(FBase), "ANCIEN");
    }
  }
}

TEST_F(CompactageNetBase, LaLigneDeCommandeNeDesigneQuUnFichierDuDossierDesBibliotheques) {
  Construire("AutreConvertisseur.so", "X", true);
  fs::create_directories(FDossier.Chemin() + "/ailleurs");
  fs::copy_file(FBibliotheques + "/AutreConvertisseur.so", FDossier.Chemin() + "/ailleurs/ConvBaseZ.so");
  struct Cas {
    std::string Valeur;
    bool Retenu;
  };
  const std::vector<Cas> cas = {
      {"AutreConvertisseur.so", true},
      {FDossier.Chemin() + "/ailleurs/ConvBaseZ.so", false},  // a folder is never taken
      {"../ailleurs/ConvBaseZ.so", false},
      {"libc.so.6", false},  // never searched through the system's library path
      {"..", false},
  };
  for (const Cas& c : cas) {
    TCompactageNetBase::SetDllConvBase(c.Valeur);
    const std::vector<std::string> candidats = TCompactageNetBase::Candidats();
    if (c.Retenu) {
      ASSERT_EQ(candidats.size(), 1u) << c.Valeur;
      EXPECT_EQ(candidats[0], FBibliotheques + "/AutreConvertisseur.so");
    } else {
      EXPECT_TRUE(candidats.empty()) << c.Valeur;
    }
  }
  TCompactageNetBase::SetDllConvBase("AutreConvertisseur.so");
  EXPECT_TRUE(FCompactage->CompacterFichierBase(FBase, true, nullptr, VersionZyv(9)));
  EXPECT_EQ(LireFichier(FBase), "X:ANCIEN");
}

}  // namespace NV_FICHIER
