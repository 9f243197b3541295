// The seven services of the small reference lists of the shared base, whose deletion cascades to nothing:
// the day grid's sequences and grid sequences (model/shared/service_drv_relation_calendrier.h), the
// competences' sub-items (service_drv_competences.h), the statistics of the web space's pages
// (service_drv_internet.h), the internship subjects (service_drv_dossiers_eleves.h), the subject
// groupings (service_drv_matiere.h) and the zones (service_drv_geographie.h), on the table-service pattern
// (service_table.h). Every method answers nil on success; only the array deletions answer a result.
//
// - The creations on a model check the record's references and create it; the creations from values
//   fill a fresh record (the table's initial values; a text cut to its field's capacity) and create it.
// - The field changes read the stored record, set the field and write it back; the sub-items' check the
//   record first. The whole-record changes (`Modifier` of the sequences, sub-items and zones) replace every
//   field of the stored record by the caller's, its ident excepted, which the caller's record gets back.
// - A deletion checks the number and destroys the record, which the table refuses while another record
//   refers to it ("Tentative de suppression d'un article référencé"); only the sub-items' deletion runs in
//   a transaction of its own.
// - The array deletions (grid sequences, internship subjects, groupings, zones) delete element by element,
//   an element deleted counting one success of the array result, a refused one its failure.
// - The predefined zones can be neither modified nor deleted ("Le traitement n'est pas autorisé sur un
//   article par défaut"): `AForcerSiParDefaut` never lifts that refusal, and the zones' array deletion
//   passes false.
//
// Rights: every method's subject is `DQ_Parametre` (their rows in the shared base's manifest); every
// method's name gives its action.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_competences.h"
#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/service_drv_internet.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_sequence.h"
#include "model/shared/table_drv_zone.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceSequence : public TServiceTable<TServiceSequence, IServiceSequence, TypeSequence> {
  NV_CLASSE(TServiceSequence, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSequence";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeSequence>* TableDe(TBaseXiDrv& ABase) { return ABase.FSequence; }

  IPtr<IResultat> CreerSurModele(TypeSequence& ASequence, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ACode, uint32_t APlaceDebut, uint32_t Duree, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroSequence, TypeSequence& ASequence) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroSequence) override;
};

class TServiceSequenceGrille
    : public TServiceTable<TServiceSequenceGrille, IServiceSequenceGrille, TypeSequenceGrille> {
  NV_CLASSE(TServiceSequenceGrille, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSequenceGrille";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeSequenceGrille>* TableDe(TBaseXiDrv& ABase) { return ABase.FSequenceGrille; }

  IPtr<IResultat> CreerSurModele(TypeSequenceGrille& ASequenceGrille, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ANom, bool AffEcran, bool AffImpression, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroSequenceGrille) override;
};

class TServiceSousItem : public TServiceTable<TServiceSousItem, IServiceSousItem, TypeSousItem> {
  NV_CLASSE(TServiceSousItem, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSousItem";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeSousItem>* TableDe(TBaseXiDrv& ABase) { return ABase.FSousItem; }

  IPtr<IResultat> CreerSurModele(TypeSousItem& ASousItem, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroSousItem) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroSousItem, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierCode(uint32_t ANumeroSousItem, const std::string& ACode) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroSousItem, TypeSousItem& ASousItem) override;
};

class TServiceStatsPageInternet
    : public TServiceTable<TServiceStatsPageInternet, IServiceStatsPageInternet, TypeStatsPageInternet> {
  NV_CLASSE(TServiceStatsPageInternet, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceStatsPageInternet";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeStatsPageInternet>* TableDe(TBaseXiDrv& ABase) { return ABase.FStatsPageInternet; }

  IPtr<IResultat> CreerSurModele(TypeStatsPageInternet& AStatsPageInternet, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, TDateTime ADate,
                        uint32_t ANombreDAcces, uint32_t ANombreDeVisualisation, TDateTime ATempsSurPage,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNombreDAcces(uint32_t ANumeroStatsPageInternet, uint32_t ANombreDAcces) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroStatsPageInternet) override;
};

class TServiceSujetDeStage : public TServiceTable<TServiceSujetDeStage, IServiceSujetDeStage, TypeSujetDeStage> {
  NV_CLASSE(TServiceSujetDeStage, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSujetDeStage";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeSujetDeStage>* TableDe(TBaseXiDrv& ABase) { return ABase.FSujetDeStage; }

  IPtr<IResultat> CreerSurModele(TypeSujetDeStage& ASujetDeStage, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroSujetDeStage, const std::string& ALibelle) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroSujetDeStage) override;
};

class TServiceSurMatiere : public TServiceTable<TServiceSurMatiere, IServiceSurMatiere, TypeSurMatiere> {
  NV_CLASSE(TServiceSurMatiere, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSurMatiere";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeSurMatiere>* TableDe(TBaseXiDrv& ABase) { return ABase.FSurMatiere; }

  IPtr<IResultat> CreerSurModele(TypeSurMatiere& ASurMatiere, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroSurMatiere, const std::string& ALibelle) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroSurMatiere) override;
};

class TServiceZone : public TServiceTable<TServiceZone, IServiceZone, TypeZone> {
  NV_CLASSE(TServiceZone, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceZone";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeZone>* TableDe(TBaseXiDrv& ABase) { return ABase.FZone; }

  IPtr<IResultat> CreerSurModele(TypeZone& AZone, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroZone, TypeZone& AZone) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroZone, bool AForcerSiParDefaut) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauZones, TypeOptionOperationTableau AOption) override;
};

}  // namespace nv
