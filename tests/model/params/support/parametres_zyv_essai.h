// Test support of the timetable product's parameter blocks.
//
// `TBlocsZyv` holds the grid and year blocks of a shared base and the nine product blocks, all made by
// their registered constructors in the bases' order (site, automatic tasks, properties given the year,
// statistics, GEP, configuration, calculator given the grid, identity, labels given the grid),
// initialised in the new-base order with the tests' enciphering installed (the properties' empty
// passwords), then each product block given its own spy (`TPersistanceEspion`): the commands sent by
// the initialisations are not recorded. `Differences` names the product blocks whose values differ
// between two holders (empty when every block is equal); `Rejouer` feeds every recorded command to
// the block of the same rank of another holder.
//
// Ownership: the holder owns its blocks and spies and restores the enciphering installed before it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kernel/support/identifiants_doubles.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_identite.h"
#include "model/params/parametres_libelle.h"
#include "model/params/parametres_proprietes.h"
#include "model/params/parametres_taches_auto.h"
#include "model/params/support/parametres_drv_essai.h"

namespace nv::test {

struct TBlocsZyv {
  enum : size_t {
    Site,
    TachesAuto,
    Proprietes,
    Statistiques,
    GEP,
    Configuration,
    Calculateur,
    Identite,
    Libelle,
    Nombre
  };
  // The stored names of the blocks, in the order above.
  static constexpr const char* Noms[Nombre] = {"SIT", "PTA", "PROP", "STAT", "PGEP", "PCF", "CALC", "PID", "LIBL"};

  explicit TBlocsZyv(bool AAvecEspions = true) {
    std::vector<TParametresBase*> drv = CreerBlocsDrv();
    InitialiserBlocsDrv(drv);
    Grille.reset(static_cast<TParametresGrille*>(drv[0]));
    Annee.reset(static_cast<TParametresAnnee*>(drv[1]));
    for (size_t i = 2; i < drv.size(); ++i) drv[i]->Free();

    Blocs[Site].reset(Creer<TParametresSite>());
    Blocs[TachesAuto].reset(Creer<TParametresTachesAuto>());
    Blocs[Proprietes].reset(Creer<TParametresProprietes>(Annee.get()));
    Blocs[Statistiques].reset(Creer<TParametresStatistiques>());
    Blocs[GEP].reset(Creer<TParametresGEP>());
    Blocs[Configuration].reset(Creer<TParametresConfiguration>());
    Blocs[Calculateur].reset(Creer<TParametresCalculateur>(Grille.get()));
    Blocs[Identite].reset(Creer<TParametresIdentite>());
    Blocs[Libelle].reset(Creer<TParametresLibelle>(Grille.get()));

    // The new-base order.
    Proprietes_()->SetHorloge(&MaintenantEssai);
    for (size_t i : {Proprietes, GEP, Statistiques, Calculateur, Libelle, Identite}) Blocs[i]->Initialiser();
    Site_()->InitialiserSite(Grille->PlacesParJour());
    for (size_t i : {TachesAuto, Configuration}) Blocs[i]->Initialiser();
    if (!AAvecEspions) return;
    for (size_t i = 0; i < Nombre; ++i) {
      Espions[i].reset(Creer<TPersistanceEspion>());
      Blocs[i]->SetPersistanceParametresBase(Espions[i].get());
    }
  }
  ~TBlocsZyv() {
    for (auto& bloc : Blocs)
      if (bloc) bloc->SetPersistanceParametresBase(nullptr);
  }

  TParametresSite* Site_() const { return static_cast<TParametresSite*>(Blocs[Site].get()); }
  TParametresTachesAuto* TachesAuto_() const { return static_cast<TParametresTachesAuto*>(Blocs[TachesAuto].get()); }
  TParametresProprietes* Proprietes_() const { return static_cast<TParametresProprietes*>(Blocs[Proprietes].get()); }
  TParametresStatistiques* Statistiques_() const {
    return static_cast<TParametresStatistiques*>(Blocs[Statistiques].get());
  }
  TParametresGEP* GEP_() const { return static_cast<TParametresGEP*>(Blocs[GEP].get()); }
  TParametresConfiguration* Configuration_() const {
    return static_cast<TParametresConfiguration*>(Blocs[Configuration].get());
  }
  TParametresCalculateur* Calculateur_() const {
    return static_cast<TParametresCalculateur*>(Blocs[Calculateur].get());
  }
  TParametresIdentite* Identite_() const { return static_cast<TParametresIdentite*>(Blocs[Identite].get()); }
  TParametresLibelle* Libelle_() const { return static_cast<TParametresLibelle*>(Blocs[Libelle].get()); }

  // The commands of every spy, in block order.
  std::vector<const TCommandeEspion*> Commandes() const {
    std::vector<const TCommandeEspion*> commandes;
    for (const auto& espion : Espions)
      if (espion)
        for (const TCommandeEspion& commande : espion->Commandes) commandes.push_back(&commande);
    return commandes;
  }
  void OublierCommandes() {
    for (auto& espion : Espions)
      if (espion) espion->Commandes.clear();
  }
  int Sauvegardes() const {
    int n = 0;
    for (const auto& espion : Espions)
      if (espion) n += espion->Sauvegardes;
    return n;
  }

  // The product blocks whose values differ from those of AAutre.
  std::vector<std::string> Differences(const TBlocsZyv& AAutre) const {
    std::vector<std::string> differents;
    const bool egaux[Nombre] = {Site_()->Valeurs() == AAutre.Site_()->Valeurs(),
                                TachesAuto_()->Valeurs() == AAutre.TachesAuto_()->Valeurs(),
                                Proprietes_()->Valeurs() == AAutre.Proprietes_()->Valeurs(),
                                Statistiques_()->Valeurs() == AAutre.Statistiques_()->Valeurs(),
                                GEP_()->Valeurs() == AAutre.GEP_()->Valeurs(),
                                Configuration_()->Valeurs() == AAutre.Configuration_()->Valeurs(),
                                Calculateur_()->Valeurs() == AAutre.Calculateur_()->Valeurs(),
                                Identite_()->InfosLogo() == AAutre.Identite_()->InfosLogo() &&
                                    Identite_()->BitmapLogo() == AAutre.Identite_()->BitmapLogo(),
                                Libelle_()->Valeurs() == AAutre.Libelle_()->Valeurs()};
    for (size_t i = 0; i < Nombre; ++i)
      if (!egaux[i]) differents.push_back(Noms[i]);
    return differents;
  }

  // Feeds each recorded command to the block of the same rank of ACible.
  void Rejouer(TBlocsZyv& ACible) const {
    for (size_t i = 0; i < Nombre; ++i)
      if (Espions[i])
        for (const TCommandeEspion& commande : Espions[i]->Commandes)
          ACible.Blocs[i]->TraiterCommandeModification(commande.Id, commande.Parametres.get());
  }

  TChiffrementTestInstalle Chiffrement;
  UniqueObjet<TParametresGrille> Grille;
  UniqueObjet<TParametresAnnee> Annee;
  std::array<UniqueObjet<TParametresBase>, Nombre> Blocs;
  std::array<UniqueObjet<TPersistanceEspion>, Nombre> Espions;
};

}  // namespace nv::test
