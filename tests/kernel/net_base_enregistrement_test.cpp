// Saving and copying a network base: the full save folds the journal in (shorter file, no journal
// block, same articles once reopened); save as under an imposed name moves the base and its locks and
// carries the files around it along; a copy under another name, refused onto the base's own name; a
// copy of the files; a zip of the base; the search of the files around a base.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/support/dossier_temporaire.h"
#include "core/type_version.h"
#include "kernel/compresseur_zip.h"
#include "kernel/fichiers_partages.h"
#include "kernel/net_fichier.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "kernel/verrouillage_base.h"

namespace nv::test_net_base_enregistrement {
namespace {

using namespace ::nv::test;
using namespace ::nv_test_reseau;
namespace fs = std::filesystem;

// Keeps the names of what it is given to zip.
class TCompresseurEssai : public TCompresseurZip {
  NV_CLASSE(TCompresseurEssai, TCompresseurZip)
 public:
  void OuvrirArchive(const std::string&) override {}
  bool AjouterFichier(const std::string& ANomFichier, bool) override {
    Noms.push_back(fs::path(ANomFichier).filename().string());
    return true;
  }
  bool AjouterFichierDepuisStream(const std::string& ANomFichier, TStream* AStream, bool) override {
    Noms.push_back(fs::path(ANomFichier).filename().string() + ":" + std::to_string(AStream->Size()));
    return true;
  }
  std::vector<std::string> Noms;
};

const TModeOuvertureFichierDynArray Exclusif{GOF_LectureEcritureExclusive};

// A base of tables and its copiable network base, named <folder>/fixture.nvb.
using BaseCopiable = TBaseReseau<TNetBaseCopiable<TNetBaseFixture>>;

class EnregistrementBase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    F = std::make_unique<BaseCopiable>(FDossier.Chemin());
    IPtr<IErreur> erreur;
    F->NetBase->CreerBaseAvecFichiers(F->NomFichier, Exclusif, nullptr, nullptr, 0, 0, nullptr, erreur);
    ASSERT_TRUE(F->NetBase->GetEstChargee());
    TypeMatiereTest m = Matiere(0, "MATHS", 7);
    TypeSalleTest s = Salle(0, 24);
    F->NetMatieres()->NetCreerArticle(&m);
    F->NetSalles()->NetCreerArticle(&s);
  }

  // Opens ANom in a new base and answers "<subjects>/<rooms>/<group of subject 1>".
  std::string Relire(const std::string& ANom) {
    TBaseReseauFixture g;
    IPtr<IErreur> erreur;
    g.NetBase->LireBaseDepuisFichiers(ANom, {GOF_LectureSeule}, nullptr, 0, 0, nullptr, erreur);
    if (!g.NetBase->GetEstChargee()) return "non chargée";
    return std::to_string(g.Matieres()->NombreArticles()) + "/" + std::to_string(g.Salles()->NombreArticles()) + "/" +
           std::to_string(g.Matieres()->NombreArticles() ? g.Matieres()->Get(1).Groupe : -1);
  }

  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
  std::unique_ptr<BaseCopiable> F;
};

TEST_F(EnregistrementBase, LaSauvegardeCompleteReplieLeJournal) {
  const std::string avant = LireFichier(F->NomFichier);
  ASSERT_NE(avant.find("CMD"), std::string::npos);
  const std::string identifiant = F->NetBase->GetIdentifiantBase();
  IPtr<IErreur> erreur;
  F->NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
  EXPECT_EQ(erreur, nullptr);
  const std::string apres = LireFichier(F->NomFichier);
  EXPECT_LT(apres.size(), avant.size());
  EXPECT_EQ(apres.find("CMD"), std::string::npos) << "no journal block after a full save";
  EXPECT_NE(F->NetBase->GetIdentifiantBase(), identifiant);
  EXPECT_FALSE(F->NetBase->EstDansEtat(ebEcritureDansFichierBase));
  EXPECT_FALSE(F->NetBase->GetEstModifiee());
  F->NetBase->FermerBase();
  F->NetBase->FermerFichiers();
  EXPECT_EQ(Relire(F->NomFichier), "1/1/7");
}

TEST_F(EnregistrementBase, EnregistrerSousUnNomImpose) {
  std::ofstream(FDossier / "fixture.prm") << "parametres";
  std::ofstream(FDossier / "fixture.bak") << "ancienne";
  const std::string cible = FDossier / "autre/copie.nvb";
  fs::create_directories(FDossier / "autre");
  TInfosFichierEnregistrerSous infos;
  infos.FNomFichierControle = cible;
  IPtr<IErreur> erreur;
  F->NetBase->EnregistrerSous(Exclusif, nullptr, 0, 0, TNetBase::ExtensionsIgnorees(), true, false, &infos, nullptr,
                              erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(F->NetBase->GetNomBase(), cible);
  EXPECT_FALSE(F->NetBase->EstDansEtat(ebEnEnregistrerSous));
  EXPECT_TRUE(fs::exists(FDossier / "autre/copie.prm")) << "a file around the base is carried along";
  EXPECT_FALSE(fs::exists(FDossier / "autre/copie.bak")) << "an ignored kind is not";
  EXPECT_EQ(LireFichier(cible).find("CMD"), std::string::npos);
  ASSERT_NE(F->NetBase->FichierControle()->GetFichier(), nullptr) << "the base holds its new file";
  // The new file is locked exclusively by the base; the old one is free.
  EXPECT_THROW(
      UniqueObjet<TFichierReseau>(Creer<TFichierReseau>(cible, GOF_LectureSeule, nullptr, false, false, false)),
      EViolationPartage);
  EXPECT_NO_THROW(UniqueObjet<TFichierReseau>(
      Creer<TFichierReseau>(F->NomFichier, GOF_LectureEcritureExclusive, nullptr, false, false, false)));

  // Without imposed name, the choice goes to the operator; headless, it is refused.
  EXPECT_THROW(F->NetBase->EnregistrerSous({}, nullptr, 0, 0, {}, false, false, nullptr, nullptr, erreur),
               EExceptionAbandonUtilisateur);
}

TEST_F(EnregistrementBase, CopiesDeLaBase) {
  IPtr<IErreur> erreur;
  F->NetBase->EnregistrerUneCopieSous(F->NomFichier, false, erreur);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetMessage(), "Appel EnregistrerUneCopieSous avec même fichier que la base source");

  const std::string copie = FDossier / "copie.nvb";
  F->NetBase->EnregistrerUneCopieSous(copie, true, erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(F->NetBase->GetNomBase(), F->NomFichier) << "a copy leaves the base where it is";
  EXPECT_EQ(Relire(copie), "1/1/7");

  const std::string fichiers = FDossier / "fichiers.nvb";
  F->NetBase->CopierBase(fichiers, erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(LireFichier(fichiers), LireFichier(F->NomFichier))
      << "the files are copied as they stand, journal included";
}

TEST_F(EnregistrementBase, ZipEtFichiersAutourDeLaBase) {
  std::ofstream(FDossier / "fixture.prm") << "p";
  std::ofstream(FDossier / "fixture.bak") << "b";
  std::ofstream(FDossier / "voisin.prm") << "v";
  std::vector<std::string> trouves;
  for (const std::string& nom :
       TNetBase::ChercherFichiersBase(F->NomFichier, TNetBase::ExtensionsIgnorees(), true, false, nullptr))
    trouves.push_back(fs::path(nom).filename().string());
  EXPECT_EQ(trouves, (std::vector<std::string>{"fixture.nvb", "fixture.prm"}));

  TCompresseurEssai zip;
  EXPECT_TRUE(F->NetBase->ZipperBase(&zip, TNetBase::ExtensionsIgnorees(), true, false));
  ASSERT_EQ(zip.Noms.size(), 2u);
  EXPECT_EQ(zip.Noms[0], "fixture.nvb:" + std::to_string(fs::file_size(F->NomFichier)));
  EXPECT_EQ(zip.Noms[1], "fixture.prm");
}

}  // namespace
}  // namespace nv::test_net_base_enregistrement
