// The database files of the server-file tests: a private folder whose "bases/" holds the server program's
// base "Base.zyv" as it saves it (its identity card naming the base "Base") and copies of it under other
// names; the base served from that folder while a test asks (`Servir`), registered as the program's base
// side, so that "bases/" is the folder the server shows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/support/identifiants_doubles.h"
#include "serveur/base_programme.h"

namespace nv::test {

class BasesFichiersEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    std::filesystem::create_directories(Bases());
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(base->Ouvrir(Bases()));
    base->Fermer();
    FBaseSideAvant = TSingletonDictionnaireExtensions::GetExtension(IBaseServeurProgramme::IID);
  }
  void TearDown() override {
    if (FServie) FServie->Fermer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IBaseServeurProgramme::IID);
    if (FBaseSideAvant)
      TSingletonDictionnaireExtensions::AjouterExtension(IBaseServeurProgramme::IID, FBaseSideAvant.get());
  }

  std::string Racine() const { return FDossier.Chemin() + "/"; }
  std::string Bases() const { return Racine() + "bases/"; }
  std::string BaseSauvee() const { return Bases() + NomFichierBaseServeur; }
  // A copy of the saved base (a full name).
  std::string Copier(const std::string& ACible) const {
    std::filesystem::create_directories(std::filesystem::path(ACible).parent_path());
    std::filesystem::copy_file(BaseSauvee(), ACible, std::filesystem::copy_options::overwrite_existing);
    return ACible;
  }
  // Serves the base of "bases/" (rank 0) and registers it as the program's base side.
  TBaseServeurProgramme& Servir() {
    FServie = Creer<TBaseServeurProgramme>();
    EXPECT_FALSE(FServie->Ouvrir(Bases())) << "the saved base is found again";
    TSingletonDictionnaireExtensions::SupprimerExtension(IBaseServeurProgramme::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IBaseServeurProgramme::IID,
                                                       static_cast<IBaseServeurProgramme*>(FServie.get()));
    return *FServie;
  }

  // The server writes its base in this product's current version, which its storage reads back.
  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  // A new base's parameters hold enciphered passwords.
  TChiffrementTestInstalle FChiffrement;
  DossierTemporaire FDossier;
  IPtr<TBaseServeurProgramme> FServie;
  IPtr<IInterface> FBaseSideAvant;
};

}  // namespace nv::test
