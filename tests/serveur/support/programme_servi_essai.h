// The server program as its tests over real TCP serve it: a users base in memory registered as the
// process's users manager (the single profile, ident 500, its supervisor SPR "maitre" and DUPONT "secret"
// in a group "Modification" with a modifying group's default rights), the program's base in a data folder,
// and its network side started on a free port of 127.0.0.1, registered where the base's publication finds
// it, with no address ever black-listed.
//
// Header only. `Arreter` undoes what was started, in the reverse order (the network side, the base, the
// users manager); the test's fixture calls it from its TearDown. One thread (the test's event loop).
#pragma once

#include <cstdint>
#include <string>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "serveur/base_programme.h"
#include "serveur/reseau_programme.h"
#include "serveur/support/utilisateurs_droits_essai.h"
#include "users/support/bases_utilisateurs_essai.h"
#include "users/tables_utilisateurs.h"

namespace nv::test {

struct TProgrammeServiEssai {
  // The users base, with the profile, SPR and DUPONT; the caller may add users and groups to it.
  TBaseXiUtilisateurs& PreparerUtilisateurs() {
    Gestion = GestionnaireUtilisateursEssai(modeSrv);
    EnregistrerGestionnaireUtilisateurs(Gestion.get());
    TBaseXiUtilisateurs& b = *Gestion->GetBaseXiUTI();
    TypeProfilServeur profil{};
    profil.Ident = 500;
    profil.Nom = "MonoProfil";
    b.FXiProfilServeur->SetNumeroMonoProfil(b.FXiProfilServeur->CreerArticle_Untyped(&profil));
    b.FXiUtilisateur->SetNumeroSuperviseur(CreerUtilisateur(b, 1, "SPR", "maitre", GU_SuperUtilisateur, 0));
    CreerUtilisateur(b, 2, "DUPONT", "secret", GU_Standard,
                     CreerGroupeUtilisateurs(b, 2, "Modification", TypeGenreAutorisation::GA_Modif,
                                             OctetsParDefaut(TypeGenreAutorisation::GA_Modif)));
    return b;
  }
  // As the program does: the base first (what its Ouvrir answers: true for a base created), then the
  // network side.
  bool OuvrirBase(const std::string& ADossierDonnees) {
    if (!Base) Base = IPtr<TBaseServeurProgramme>(Creer<TBaseServeurProgramme>());
    return Base->Ouvrir(ADossierDonnees);
  }
  void DemarrerReseau() {
    Reseau = IPtr<TReseauServeurProgramme>(Creer<TReseauServeurProgramme>());
    TSingletonDictionnaireExtensions::AjouterExtension(IReseauServeurProgramme::IID,
                                                       static_cast<IReseauServeurProgramme*>(Reseau.get()));
    Port = Reseau->Demarrer("0", "", false);
    Reseau->Serveur()->BlackListage().FLimiteBlackListageIP = 0xFFFFFFFF;
  }
  void Arreter() {
    if (Reseau) {
      Reseau->Arreter();
      TSingletonDictionnaireExtensions::SupprimerExtension(IReseauServeurProgramme::IID);
      Reseau = nullptr;
    }
    if (Base) {
      Base->Fermer();
      Base = nullptr;
    }
    EnregistrerGestionnaireUtilisateurs(nullptr);
    Gestion = nullptr;
  }

  IPtr<IGestionBaseUtilisateurs> Gestion;
  IPtr<TBaseServeurProgramme> Base;
  IPtr<TReseauServeurProgramme> Reseau;
  uint16_t Port = 0;
};

}  // namespace nv::test
