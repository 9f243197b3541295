// The eight services of the contact nomenclatures (model/shared/service_drv_nomenclatures_contact.h,
// service_drv_articles_vocabulaire.h, service_drv_geographie.h): civilities, kinship links, professions,
// the situations allowed for a profession, functions in a company, professional domains, countries and
// departments, on the table-service pattern (service_table.h).
//
// What they add is the cascade of a deletion: before a nomenclature record goes, every record pointing to
// it is cleared (its reference set to 0) or moved to a replacement through the service that owns it, in
// one transaction with the deletion, every array call with `OOT_AnnulerSiErreur`, so that the first
// refusal anywhere leaves every table as it was:
// - a civility is cleared on inspectors (one call each), responsibles, teachers, council chairs, other
//   council participants and national responsibles, in that order; on nobody else (a staff member or a
//   former teacher still holding it makes the deletion refused);
// - a kinship link is cleared as first then as second link of the pupils' and then of the national
//   pupils' responsible links;
// - a profession's situation links are deleted, then it is cleared on responsibles and national
//   responsibles;
// - a country is cleared on contact details, pupils (nationality, birth), national pupils (nationality,
//   birth, residence), teachers and national responsibles (one call each);
// - each town of a department moves its users (contact details, births, national pupils) to the town of
//   the same name without department and is deleted when that twin exists, or stays and loses its
//   department; then the department is cleared on contact details.
// The functions in a company, the professional domains and the profession-situation links are deleted
// without transaction and without cascade: a record still referenced is refused by its table.
// The predefined civilities can be neither renamed, re-origined nor deleted; a function in a company is
// checked likewise (its table has none). A department's code is normalised by both creations only.
//
// Rights: every method's subject is `DQ_Parametre` (their rows in the shared base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/service_drv_nomenclatures_contact.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceCivilite : public TServiceTable<TServiceCivilite, IServiceCivilite, TypeCivilite> {
  NV_CLASSE(TServiceCivilite, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceCivilite";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[6];
  static TXiClientServeur<TypeCivilite>* TableDe(TBaseXiDrv& ABase) { return ABase.FCivilite; }

  IPtr<IResultat> CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ANomCivilite, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) override;
  IPtr<IResultat> ModifierOrigineCreation(uint32_t ANumeroCivilite,
                                          TypeOrigineCreationCivilite AOrigineCreation) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroCivilite) override;
};

class TServiceLienParente : public TServiceTable<TServiceLienParente, IServiceLienParente, TypeLienParente> {
  NV_CLASSE(TServiceLienParente, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceLienParente";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[4];
  static TXiClientServeur<TypeLienParente>* TableDe(TBaseXiDrv& ABase) { return ABase.FLienParente; }

  void CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroLienParente) override;
  void ModifierLibelleLong(uint32_t ANumeroLienParente, const std::string& ALibelleLong) override;
  void ModifierLibelleCourt(uint32_t ANumeroLienParente, const std::string& ALibelleCourt) override;
  void ModifierCodeSconet(uint32_t ANumeroLienParente, const std::string& ACodeSconet) override;
};

class TServiceProfession : public TServiceTable<TServiceProfession, IServiceProfession, TypeProfession> {
  NV_CLASSE(TServiceProfession, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceProfession";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[3];
  static TXiClientServeur<TypeProfession>* TableDe(TBaseXiDrv& ABase) { return ABase.FProfession; }

  IPtr<IResultat> CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelleLong, const std::string& ACodeSconet,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelleLong(uint32_t ANumeroProfession, const std::string& ALibelleLong) override;
  IPtr<IResultat> ModifierLibelleCourt(uint32_t ANumeroProfession, const std::string& ALibelleCourt) override;
  IPtr<IResultat> ModifierCodeSconet(uint32_t ANumeroProfession, const std::string& ACodeSconet) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroProfession) override;
};

class TServiceRelationProfessionSituation
    : public TServiceTable<TServiceRelationProfessionSituation, IServiceRelationProfessionSituation,
                           TypeRelationProfessionSituation> {
  NV_CLASSE(TServiceRelationProfessionSituation, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationProfessionSituation";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeRelationProfessionSituation>* TableDe(TBaseXiDrv& ABase) {
    return ABase.FRelationProfessionSituation;
  }

  IPtr<IResultat> Creer(uint32_t ANumeroSituation, uint32_t ANumeroProfession, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroRelationProfessionSituation) override;
};

class TServiceFonctionEntreprise
    : public TServiceTable<TServiceFonctionEntreprise, IServiceFonctionEntreprise, TypeFonctionEntreprise> {
  NV_CLASSE(TServiceFonctionEntreprise, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceFonctionEntreprise";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeFonctionEntreprise>* TableDe(TBaseXiDrv& ABase) { return ABase.FFonctionEntreprise; }

  IPtr<IResultat> Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroFonctionEntreprise, const std::string& ANom) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroFonctionEntreprise) override;
};

class TServiceDomaineProfessionnel
    : public TServiceTable<TServiceDomaineProfessionnel, IServiceDomaineProfessionnel, TypeDomaineProfessionnel> {
  NV_CLASSE(TServiceDomaineProfessionnel, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceDomaineProfessionnel";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeDomaineProfessionnel>* TableDe(TBaseXiDrv& ABase) { return ABase.FDomaineProfessionnel; }

  IPtr<IResultat> CreerSurModele(TypeDomaineProfessionnel& ADomaineProfessionnel, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroDomaineProfessionnel, const std::string& ALibelle) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroDomaineProfessionnel) override;
};

class TServicePays : public TServiceTable<TServicePays, IServicePays, TypePays> {
  NV_CLASSE(TServicePays, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePays";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[8];
  static TXiClientServeur<TypePays>* TableDe(TBaseXiDrv& ABase) { return ABase.FPays; }

  void CreerSurModele(TypePays& APays, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPays) override;
  void ModifierNom(uint32_t ANumeroPays, const std::string& ANom) override;
  void ModifierNationalite(uint32_t ANumeroPays, const std::string& ANationalite) override;
  void ModifierCode(uint32_t ANumeroPays, const std::string& ACode) override;
};

class TServiceDepartement : public TServiceTable<TServiceDepartement, IServiceDepartement, TypeDepartement> {
  NV_CLASSE(TServiceDepartement, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceDepartement";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeDepartement>* TableDe(TBaseXiDrv& ABase) { return ABase.FDepartement; }

  IPtr<IResultat> CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ACode, const std::string& ALibelle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) override;
  IPtr<IResultat> ModifierCode(uint32_t ANumeroDepartement, const std::string& ACode) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroDepartement, const std::string& ALibelle) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroDepartement) override;

 private:
  // Each town of the department moved to its twin without department (its users first, then the town
  // deleted) or detached from the department.
  void DetacherVilles(uint32_t ANumeroDepartement);
};

}  // namespace nv
