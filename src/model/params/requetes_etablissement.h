// The establishment queries:
// - `TRequetesEtablissement`: any establishment the base knows: its coordinates in the establishment
//   form (the school-office telephone is the number of the row's mobile telephone, without dialling
//   code; the fax its other telephone), address, telephones and web contact, the establishments of a
//   town, and an establishment found by RNE code, else by name and town label;
// - `TRequetesEtablissementBase`: the schools the base serves (base establishments, one per rank): their
//   establishment, RNE code, coordinates and status, the main school's name, e-mail and status, and
//   whether schools were built from the national administration files.
// A missing establishment or base establishment never raises: empty texts, 0, the public status or the
// coordinates of a new row answer for it.
//
// No state; the tables are read, not owned, and no table's current article moves. Ownership: the base's
// list of queries. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "model/params/requetes_personne.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_ville.h"

namespace nv {

struct TypeCoordonneesEtablissement {
  std::string Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  uint32_t NumeroVille = 0, NumeroDepartement = 0, NumeroPays = 0;
  std::string TelSecretariat, TelScolarite, Fax, SiteInternet, EMail;
  friend bool operator==(const TypeCoordonneesEtablissement&, const TypeCoordonneesEtablissement&) = default;
};

}  // namespace nv

NV_RECORD(nv::TypeCoordonneesEtablissement, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroVille,
          NumeroDepartement, NumeroPays, TelSecretariat, TelScolarite, Fax, SiteInternet, EMail)

namespace nv {

struct TypeInfosTelephoneEtablissement {
  std::string TelSecretariat, TelScolarite, Fax;
  friend bool operator==(const TypeInfosTelephoneEtablissement&, const TypeInfosTelephoneEtablissement&) = default;
};

// A coordinates row in the establishment form.
TypeCoordonneesEtablissement CopierCoordonneesEtablissement(const TypeCoordonnees& ACoordonnees);

class TRequetesEtablissement : public TRequetesXi {
  NV_CLASSE(TRequetesEtablissement, TRequetesXi)
 public:
  TRequetesEtablissement(TXiEtablissement* AXiEtablissement, TXiCoordonnees* AXiCoordonnees, TXiVille* AXiVille,
                         TXiPays* AXiPays, TXiDepartement* AXiDepartement, TRequetesCoordonnees* ARequetesCoordonnees);

  // The form of a new coordinates row.
  void InitialiserCoordonnees(TypeCoordonneesEtablissement& ACoordonnees) const;
  TypeCoordonneesEtablissement GetCoordonnees(uint32_t ANumeroEtablissement) const;
  TypeInfosAdresse InfosAdresse(uint32_t ANumeroEtablissement) const;
  TypeInfosTelephoneEtablissement InfosTelephone(uint32_t ANumeroEtablissement) const;
  TypeInfosWeb InfosWeb(uint32_t ANumeroEtablissement) const;
  // The live establishments of the town, in number order, and their number.
  TCardinalDynArray NumerosEtablissementsDeVilleNumero(uint32_t ANumeroVille) const;
  uint32_t NombreEtablissementsDeVilleNumero(uint32_t ANumeroVille) const {
    return static_cast<uint32_t>(NumerosEtablissementsDeVilleNumero(ANumeroVille).size());
  }
  // With an RNE code: the establishment of that code, 0 when none (name and town not looked at). Without:
  // the first establishment of that name whose town label is ALibelleVille, ignoring case; 0 when the
  // name or the town is empty or nothing matches.
  uint32_t NumeroEtablissementDepuisInfos(const std::string& ANumeroRNE, const std::string& ANom,
                                          const std::string& ALibelleVille) const;
  // The same with the label of town ANumeroVille (empty for 0 or a missing town).
  uint32_t NumeroEtablissementDepuisInfos(const std::string& ANumeroRNE, const std::string& ANom,
                                          uint32_t ANumeroVille) const;

 private:
  uint32_t CoordonneesDEtablissement(uint32_t ANumeroEtablissement) const;

  TXiEtablissement* FXiEtablissement;
  TXiCoordonnees* FXiCoordonnees;
  TXiVille* FXiVille;
  TXiPays* FXiPays;
  TXiDepartement* FXiDepartement;
  TRequetesCoordonnees* FRequetesCoordonnees;
};

// ANumeroEtablissementBase, and ANumeroEtablissement below, are numbers of base establishments.
class TRequetesEtablissementBase : public TRequetesXi {
  NV_CLASSE(TRequetesEtablissementBase, TRequetesXi)
 public:
  TRequetesEtablissementBase(TXiEtablissement* AXiEtablissement, TXiEtablissementBase* AXiEtablissementBase,
                             TXiCoordonnees* AXiCoordonnees, TRequetesCoordonnees* ARequetesCoordonnees,
                             TRequetesEtablissement* ARequetesEtablissement);

  // True when the base establishment and its establishment exist.
  bool TryGetEtablissement(uint32_t ANumeroEtablissementBase, TypeEtablissement& AEtablissement) const;
  bool TryGetEtablissement(uint32_t ANumeroEtablissementBase, uint32_t& ANumeroEtablissement,
                           TypeEtablissement& AEtablissement) const;
  uint32_t NumeroEtablissement(uint32_t ANumeroEtablissementBase) const;
  // Every field empty or 0 for a missing base establishment.
  TypeCoordonneesEtablissement GetCoordonnees(uint32_t ANumeroEtablissement) const;
  TypeInfosAdresse InfosAdresse(uint32_t ANumeroEtablissement) const;
  TypeInfosTelephoneEtablissement InfosTelephone(uint32_t ANumeroEtablissement) const;
  TypeInfosWeb InfosWeb(uint32_t ANumeroEtablissement) const;
  std::string NumeroRNE(uint32_t ANumeroEtablissementBase) const;
  std::string NumeroRNEDeRang(TypeRangEtablissement ARang) const;
  std::string RNEPrincipal() const { return NumeroRNEDeRang(TypeRangEtablissement::Et_Principal); }
  std::string NomPrincipal() const;
  std::string EmailPrincipal() const;
  // The first base establishment, in number order, whose RNE code is ANumeroRNE ignoring case; 0 when none.
  uint32_t NumeroDeNumeroRNE(const std::string& ANumeroRNE) const;
  uint32_t NombreEtablissementBaseAvecRNE() const;
  // Some base establishment was built from the national files (GEP or STS-Web).
  bool IlExisteUnEtablissementIssuDeGEPouSTSWEB() const;
  // The base serves one school only, and it was built from the national files.
  bool IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB() const;
  bool LEtablissementPrincipalAUnNumeroRNEVide() const { return NumeroRNE(NumeroPrincipal()).empty(); }
  TypeStatutEtablissement StatutEtablissementBase(uint32_t ANumeroEtablissementBase) const;
  TypeStatutEtablissement StatutEtablissementPrincipal() const { return StatutEtablissementBase(NumeroPrincipal()); }

 private:
  uint32_t NumeroPrincipal() const { return FXiEtablissementBase->NumeroPrincipal(); }

  TXiEtablissement* FXiEtablissement;
  TXiEtablissementBase* FXiEtablissementBase;
  TXiCoordonnees* FXiCoordonnees;
  TRequetesCoordonnees* FRequetesCoordonnees;
  TRequetesEtablissement* FRequetesEtablissement;
};

}  // namespace nv
