// The database files of the server-file tests: a private folder whose "bases/" holds the server program's
// base "Base.zyv" as it saves it (its identity card naming the base "Base") and copies of it under other
// names; the base served from that folder while a test asks (`Servir`), registered as the program's base
// side, so that "bases/" is the folder the server shows. Rights of the calls: a double registered while
// it lives, granting the pairs it holds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/support/identifiants_doubles.h"
#include "net/services/droits_services.h"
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
    if (FBaseSideAvant) TSingletonDictionnaireExtensions::AjouterExtension(IBaseServeurProgramme::IID, FBaseSideAvant.get());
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
  DossierTemporaire FDossier;
  IPtr<TBaseServeurProgramme> FServie;
  IPtr<IInterface> FBaseSideAvant;
};

class TDroitsAppelEssai : public TObjetInterfacable, public virtual IDroitsAppelService {
  NV_CLASSE(TDroitsAppelEssai, TObjetInterfacable)
 public:
  TDroitsAppelEssai() : TObjetInterfacable(false) {}
  bool DansRequete() override { return true; }
  std::string NomUtilisateur() override { return "UTIL7"; }
  bool AutoriseAction(TypeDroitDe AAction, TypeDroitQuoi AQuoi) override { return Accordes.contains({AAction, AQuoi}); }
  bool AutoriseActionPourProfesseur(TypeDroitDe AAction, TypeDroitQuoi AQuoi, uint32_t) override {
    return AutoriseAction(AAction, AQuoi);
  }
  void JournaliserRefus(const std::string& ALigne) override { Journal.push_back(ALigne); }

  std::set<std::pair<TypeDroitDe, TypeDroitQuoi>> Accordes;
  std::vector<std::string> Journal;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDroitsAppelService>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Registered as the rights of the calls while it lives.
class TDroitsAppelEssaiEnregistres {
 public:
  TDroitsAppelEssaiEnregistres() {
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitsAppelService::IID,
                                                       static_cast<IDroitsAppelService*>(&Droits));
  }
  ~TDroitsAppelEssaiEnregistres() { TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsAppelService::IID); }
  TDroitsAppelEssaiEnregistres(const TDroitsAppelEssaiEnregistres&) = delete;
  TDroitsAppelEssaiEnregistres& operator=(const TDroitsAppelEssaiEnregistres&) = delete;
  TDroitsAppelEssai Droits;
};

}  // namespace nv::test
