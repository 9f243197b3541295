// The external-file configuration of the shared table tests, over a folder the test gives (a temporary
// one): kind 2 (letter templates) in its sub-folder "Modeles" to be synchronised, kind 3 (sent letters)
// in "Envoyees" without options, the transaction area in "Transit". Its factory counts the
// configurations it made and each configuration remembers the base name it was prepared for.
//
// `InstallerConfigurationEssai(table, folder)` gives the external files table a new factory and answers
// it. Ownership: counted references (the table holds the factory, the factory nothing). Threads: one.
#pragma once

#include <cstdint>
#include <string>

#include "core/fichiers_externes.h"
#include "model/shared/table_cp_fichier_externe.h"

namespace nv::test {

class TConfigurationFichiersEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
  NV_CLASSE(TConfigurationFichiersEssai, TObjetInterfacable)
 public:
  explicit TConfigurationFichiersEssai(const std::string& ARacine)
      : TObjetInterfacable(true), FRacine(ARacine), FGenres(Creer<TAssociationCardinalObjet>(true, false)) {
    FGenres->SetValeur(GFEX_LettreType,
                       Creer<TInfosGenreFichierExterne>(GFEX_LettreType, ARacine, "Modeles",
                                                        TypeOptionsGenreFichierExterne{OGFEX_ASynchroniser}));
    FGenres->SetValeur(GFEX_LettreEnvoyee, Creer<TInfosGenreFichierExterne>(GFEX_LettreEnvoyee, ARacine, "Envoyees"));
  }
  TInfosGenreFichierExterne* InfosDuGenre(uint32_t AGenre) override {
    return static_cast<TInfosGenreFichierExterne*>(FGenres->GetValeur(AGenre));
  }
  TAssociationCardinalObjet* GetAssociationGenreInformations() override { return FGenres.get(); }
  void Initialiser(const std::string& ANomBase) override { FNomBase = ANomBase; }
  std::string GetRacineRepertoireTransaction() override { return FRacine + "/Transit/"; }

  std::string FRacine;
  std::string FNomBase;
  UniqueObjet<TAssociationCardinalObjet> FGenres;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IConfigurationFichierExterne>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TInstanciateurFichiersEssai : public TInstanciateurConfigurationFichierExterne {
  NV_CLASSE(TInstanciateurFichiersEssai, TInstanciateurConfigurationFichierExterne)
 public:
  explicit TInstanciateurFichiersEssai(std::string ARacine)
      : TInstanciateurConfigurationFichierExterne(nullptr), FRacine(std::move(ARacine)) {}
  IPtr<IConfigurationFichierExterne> Instancier() override {
    ++FNombre;
    FDerniere = Creer<TConfigurationFichiersEssai>(FRacine);
    return IPtr<IConfigurationFichierExterne>(FDerniere);
  }

  std::string FRacine;
  int FNombre = 0;
  TConfigurationFichiersEssai* FDerniere = nullptr;  // the last one made (held by the table)
};

inline TInstanciateurFichiersEssai* InstallerConfigurationEssai(TXiFichierExterne& ATable, const std::string& ARacine) {
  auto* instanciateur = Creer<TInstanciateurFichiersEssai>(ARacine);
  ATable.SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
      static_cast<IInstanciateurConfigurationFichierExterne*>(instanciateur)));
  return instanciateur;
}

}  // namespace nv::test
