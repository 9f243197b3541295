// The seven services of the pupil-record nomenclatures (model/shared/service_drv_nomenclatures_eleve.h,
// model/params/service_drv_personnes_salles.h, service_drv_articles_vocabulaire.h): provenances, board
// regimes, exit regimes, reasons for leaving, historical pupils and classes, half-board checks, on the
// table-service pattern (service_table.h).
//
// What they add:
// - a provenance or a reason for leaving is cleared (set to 0) on the pupils and then on the national
//   pupils that hold it, through their services, in one transaction with the deletion;
// - a board regime likewise, year by year (current, then previous; pupils, then national pupils);
// - an exit regime likewise, but its holders are moved to the table's reserved empty exit regime (a
//   pupil always has one), which itself can be neither modified nor deleted;
// - historical pupils and classes, half-board checks are deleted without transaction and without cascade:
//   a record still referenced is refused by its table;
// - a half-board check holds the figures of both meals of a day: each method writes those of the meal
//   AGenreRepas names (0 lunch, 1 dinner), and any other value is refused (`EArgumentInvalide`) before
//   anything is read or written; the time of the lock is one for both meals.
// The array deletions of the exit regimes count each deletion that ended without exception as a success.
//
// Rights: every method's subject is `DQ_Eleve` (their rows in the shared base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_nomenclatures_eleve.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "services/shared/service_table.h"

namespace nv {

inline constexpr const char* MsgGenreRepasInvalide = "Genre de repas invalide : %s";

class TServiceProvenance : public TServiceTable<TServiceProvenance, IServiceProvenance, TypeProvenance> {
  NV_CLASSE(TServiceProvenance, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceProvenance";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[2];
  static TXiClientServeur<TypeProvenance>* TableDe(TBaseXiDrv& ABase) { return ABase.FProvenance; }

  void CreerSurModele(TypeProvenance& AProvenance, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroProvenance) override;
  void ModifierLibelleLong(uint32_t ANumeroProvenance, const std::string& ALibelleLong) override;
  void ModifierLibelleCourt(uint32_t ANumeroProvenance, const std::string& ALibelleCourt) override;
  void ModifierCodeSconet(uint32_t ANumeroProvenance, const std::string& ACodeSconet) override;
};

class TServiceRegimeEleve : public TServiceTable<TServiceRegimeEleve, IServiceRegimeEleve, TypeRegimeEleve> {
  NV_CLASSE(TServiceRegimeEleve, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRegimeEleve";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[4];
  static TXiClientServeur<TypeRegimeEleve>* TableDe(TBaseXiDrv& ABase) { return ABase.FRegimeEleve; }

  void CreerSurModele(TypeRegimeEleve& ARegimeEleve, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, TypeRepasEleve AGenreRegime, bool AInternat,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelleLong(uint32_t ANumeroRegimeEleve, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierLibelleCourt(uint32_t ANumeroRegimeEleve, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierGenre(uint32_t ANumeroRegimeEleve, TypeRepasEleve AGenre) override;
  IPtr<IResultat> ModifierCodeSconet(uint32_t ANumeroRegimeEleve, const std::string& ACodeSconet) override;
  IPtr<IResultat> ModifierInternat(uint32_t ANumeroRegimeEleve, bool AInternat) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroRegimeEleve) override;
};

class TServiceRegimeSortie : public TServiceTable<TServiceRegimeSortie, IServiceRegimeSortie, TypeRegimeSortie> {
  NV_CLASSE(TServiceRegimeSortie, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRegimeSortie";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // The holders go to the empty exit regime, which the cascade reads from the table (Supprimer).
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeRegimeSortie>* TableDe(TBaseXiDrv& ABase) { return ABase.FRegimeSortie; }

  void CreerSurModele(TypeRegimeSortie& ARegimeSortie, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ACode, const std::string& ADescription, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRegimeSortie) override;
  void ModifierCode(uint32_t ANumeroRegimeSortie, const std::string& ACode) override;
  void ModifierDescription(uint32_t ANumeroRegimeSortie, const std::string& ADescription) override;
};

class TServiceMotifDeSortie : public TServiceTable<TServiceMotifDeSortie, IServiceMotifDeSortie, TypeMotifDeSortie> {
  NV_CLASSE(TServiceMotifDeSortie, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceMotifDeSortie";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[2];
  static TXiClientServeur<TypeMotifDeSortie>* TableDe(TBaseXiDrv& ABase) { return ABase.FMotifDeSortie; }

  IPtr<IResultat> CreerSurModele(TypeMotifDeSortie& AMotifDeSortie, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelleLong(uint32_t ANumeroMotifDeSortie, const std::string& ALibelleLong) override;
  IPtr<IResultat> ModifierLibelleCourt(uint32_t ANumeroMotifDeSortie, const std::string& ALibelleCourt) override;
  IPtr<IResultat> ModifierCodeSconet(uint32_t ANumeroMotifDeSortie, const std::string& ACodeSconet) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroMotifDeSortie) override;
};

class TServiceEleveHistorique
    : public TServiceTable<TServiceEleveHistorique, IServiceEleveHistorique, TypeEleveHistorique> {
  NV_CLASSE(TServiceEleveHistorique, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceEleveHistorique";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeEleveHistorique>* TableDe(TBaseXiDrv& ABase) { return ABase.FEleveHistorique; }

  IPtr<IResultat> Creer(const std::string& ANom, const std::string& APrenom, TDateTime ADateDeNaissance,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroEleveHistorique) override;
};

class TServiceClasseHistorique
    : public TServiceTable<TServiceClasseHistorique, IServiceClasseHistorique, TypeClasseHistorique> {
  NV_CLASSE(TServiceClasseHistorique, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceClasseHistorique";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeClasseHistorique>* TableDe(TBaseXiDrv& ABase) { return ABase.FClasseHistorique; }

  IPtr<IResultat> Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroClasseHistorique) override;
};

class TServiceControleDemiPension
    : public TServiceTable<TServiceControleDemiPension, IServiceControleDemiPension, TypeControleDemiPension> {
  NV_CLASSE(TServiceControleDemiPension, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceControleDemiPension";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeControleDemiPension>* TableDe(TBaseXiDrv& ABase) { return ABase.FControleDemiPension; }

  IPtr<IResultat> Creer(TDateTime ADate, TDateTime AHeure, bool AVerrouille, uint32_t AGenreRepas,
                        uint32_t ANbrInscrits, uint32_t ANbrAPreparer, uint32_t ANbrAPreparerSup, uint32_t ANbrServis,
                        uint32_t ANbrServisSup, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroControleDemiPension, uint32_t AGenreRepas, uint32_t ANbrInscrits,
                           uint32_t ANbrAbsents, uint32_t ANbrAPreparer, uint32_t ANbrServis,
                           uint32_t ANbrServisSup) override;
  IPtr<IResultat> ModifierNombreRepasAPreparerDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                                          uint32_t AGenreRepas) override;
  IPtr<IResultat> ModifierNombreRepasAPreparerSupDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                                             uint32_t AGenreRepas) override;
  IPtr<IResultat> ModifierNombreRepasServisDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                                       uint32_t AGenreRepas) override;
  IPtr<IResultat> ModifierNombreRepasServisSupDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                                          uint32_t AGenreRepas) override;
  IPtr<IResultat> ModifierVerrouillageDemiPension(uint32_t ANumeroControleDemiPension, bool AVerrouille,
                                                  uint32_t AGenreRepas, TDateTime AHeure, uint32_t ANbrInscrits,
                                                  uint32_t ANbrAPreparer, uint32_t ANbrServis) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroControleDemiPension) override;

  // The meal that AGenreRepas names; EArgumentInvalide for a value outside 0-1.
  static TypeGenreRepasEleve GenreRepas(uint32_t AGenreRepas);
};

}  // namespace nv
