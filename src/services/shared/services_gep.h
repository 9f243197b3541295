// The ten services of the national-nomenclature (GEP) tables of the shared base: constants, disciplines,
// divisions and their parts, groups, subjects, MEF and their four-digit statistics codes, modalities,
// the subject-to-national-subject links and the other teaching hours (AHE). They follow the table-service
// pattern (service_table.h) without default records; their methods without a result are procedures
// whose refusals raise.
//
// Invariants:
// 1. A deletion runs in one transaction nested in the caller's: the record's dependents in the product's
//    tables (pupils, classes, groups, MEF, modalities, national services and links) are detached or
//    deleted first, in the order of the service's `Cascades`, each through its own service reached on
//    the proxy list with `OOT_AnnulerSiErreur`; the first refusal rolls everything back and raises. The
//    one exception: a whole division deletes its parts with `OOT_ContinuerSiErreur`, a refused part
//    staying while the division goes (the division's link to that part is deleted with the division's
//    other links, since it refers to the division).
// 2. The division service's array deletion deletes the parts before the whole divisions, each kind by
//    decreasing name, whatever the order received.
// 3. `Modifier<Champ>` reads the record, sets the field (a text cut to its capacity) and writes it
//    back; a reference set (teacher, base establishment, contract, statistics code) is checked first.
// 4. `TServiceModaliteGEP::TransfererVersZyV` copies the national modalities into the product's by code,
//    once: a second run creates nothing. Each copy runs in its own nested transaction: a national
//    modality whose copy fails leaves nothing behind, is skipped, left unmarked, and journalled
//    (category "Services", priority "Anomalie"); the transfer goes on.
//
// Rights: the subjects' services (`TServiceMatiereGEP`, `TServiceRelationMatiereMatiereGEP`) under
// `DQ_MatiereGEP`, the others under `DQ_PreRentree` (their rows in the shared base's manifest); unlinking
// a national subject and the transfer of the modalities modify.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "services/shared/service_table.h"

namespace nv {

// The journal category of the national-nomenclature services' anomalies.
inline constexpr const char* CategorieJournalServices = "Services";
inline constexpr const char* MsgModaliteGEPNonTransferee = "Modalité nationale %s non transférée";

class TServiceConstanteGEP : public TServiceTable<TServiceConstanteGEP, IServiceConstanteGEP, TypeConstanteGEP> {
  NV_CLASSE(TServiceConstanteGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceConstanteGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeConstanteGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FConstanteGEP; }

  void CreerSurModele(TypeConstanteGEP& AConstanteGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroConstanteGEP) override;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  void ModifierNombreSemainesAnnuelles(uint32_t ANumeroConstanteGEP, uint32_t ANombreSemainesAnnuelles) override;
};

class TServiceDisciplineGEP : public TServiceTable<TServiceDisciplineGEP, IServiceDisciplineGEP, TypeDisciplineGEP> {
  NV_CLASSE(TServiceDisciplineGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceDisciplineGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeDisciplineGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FDisciplineGEP; }

  // The model created as it is: no reference check before the table's own.
  void CreerSurModele(TypeDisciplineGEP& ADisciplineGEP, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroDisciplineGEP, const std::string& ALibelle) override;
};

class TServiceDivisionGEP : public TServiceTable<TServiceDivisionGEP, IServiceDivisionGEP, TypeDivisionGEP> {
  NV_CLASSE(TServiceDivisionGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceDivisionGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[8];
  static TXiClientServeur<TypeDivisionGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FDivisionGEP; }

  void CreerSurModele(TypeDivisionGEP& ADivisionGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroDivisionGEP) override;
  // Parts first, then whole divisions, each kind by decreasing name (invariant 2).
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDivisionsGEP,
                                   TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumeroDivisionGEP, const std::string& ANom) override;
  void ModifierEffectif(uint32_t ANumeroDivisionGEP, uint32_t AEffectif) override;
  void ModifierProfesseurGEP(uint32_t ANumeroDivisionGEP, uint32_t ANumeroProfPrincipal) override;
  void ModifierTraite(uint32_t ANumeroDivisionGEP, bool ATraite) override;
  void ModifierANFF(uint32_t ANumeroDivisionGEP, const std::string& AANFF) override;
  void ModifierEtablissementBase(uint32_t ANumeroDivisionGEP, uint32_t ANumeroEtablissementBase) override;
  void ModifierContrat(uint32_t ANumeroDivisionGEP, uint32_t ANumeroContrat) override;

  // The numbers in deletion order: the table's (Partie, Nom) order reversed; numbers of no live record
  // last, in their order.
  TCardinalDynArray OrdreDeSuppression(const TCardinalDynArray& ANumeros);
};

class TServiceGroupeGEP : public TServiceTable<TServiceGroupeGEP, IServiceGroupeGEP, TypeGroupeGEP> {
  NV_CLASSE(TServiceGroupeGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceGroupeGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[4];
  static TXiClientServeur<TypeGroupeGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FGroupeGEP; }

  void CreerSurModele(TypeGroupeGEP& AGroupeGEP, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEtablissementBase, const std::string& ANom, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroGroupeGEP) override;
  void ModifierNom(uint32_t ANumeroGroupeGEP, const std::string& ANom) override;
  void ModifierEffectif(uint32_t ANumeroGroupeGEP, uint32_t AEffectif) override;
  void ModifierTraite(uint32_t ANumeroGroupeGEP, bool ATraite) override;
  void ModifierANFF(uint32_t ANumeroGroupeGEP, const std::string& AANFF) override;
  void ModifierEtablissementBase(uint32_t ANumeroGroupeGEP, uint32_t ANumeroEtablissementBase) override;
  void ModifierContrat(uint32_t ANumeroGroupeGEP, uint32_t ANumeroContrat) override;
};

class TServiceMatiereGEP : public TServiceTable<TServiceMatiereGEP, IServiceMatiereGEP, TypeMatiereGEP> {
  NV_CLASSE(TServiceMatiereGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceMatiereGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // After the links to the national subject (deleted or unlinked, as the call says).
  static const TCascadeDeclaree Cascades[3];
  static TXiClientServeur<TypeMatiereGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FMatiereGEP; }

  void CreerSurModele(TypeMatiereGEP& AMatiereGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroMatiereGEP, bool ADeleteRelationGEP) override;
  void ModifierMatricule(uint32_t ANumeroMatiereGEP, const std::string& AMatricule) override;
  void ModifierCode(uint32_t ANumeroMatiereGEP, const std::string& ACode) override;
  void ModifierLibelle(uint32_t ANumeroMatiereGEP, const std::string& ALibelle) override;
  void ModifierLibelleLong(uint32_t ANumeroMatiereGEP, const std::string& ALibelleLong) override;
  void ModifierETP(uint32_t ANumeroMatiereGEP, bool AETP) override;
  void ModifierTraite(uint32_t ANumeroMatiereGEP, bool ATraite) override;
  void ModifierEtablissementBase(uint32_t ANumeroMatiereGEP, uint32_t ANumeroEtablissementBase) override;
};

class TServiceMEFGEP : public TServiceTable<TServiceMEFGEP, IServiceMEFGEP, TypeMEFGEP> {
  NV_CLASSE(TServiceMEFGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceMEFGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[5];
  static TXiClientServeur<TypeMEFGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FMEFGEP; }

  void CreerSurModele(TypeMEFGEP& AMEFGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroMEFGEP) override;
  void ModifierMatricule(uint32_t ANumeroMEFGEP, const std::string& AMatricule) override;
  void ModifierLibelle(uint32_t ANumeroMEFGEP, const std::string& ALibelle) override;
  void ModifierLibelleLong(uint32_t ANumeroMEFGEP, const std::string& ALibelleLong) override;
  void ModifierEffectif(uint32_t ANumeroMEFGEP, uint32_t AEffectif) override;
  void ModifierNumeroMEFStat4(uint32_t ANumeroMEFGEP, uint32_t ANumeroMEFStat4) override;
};

class TServiceMEFStat4GEP : public TServiceTable<TServiceMEFStat4GEP, IServiceMEFStat4GEP, TypeMEFStat4GEP> {
  NV_CLASSE(TServiceMEFStat4GEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceMEFStat4GEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeMEFStat4GEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FMEFStat4GEP; }

  void CreerSurModele(TypeMEFStat4GEP& AMEFStat4GEP, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ACode, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroMEFStat4GEP) override;
  void ModifierIndemnitePP(uint32_t ANumeroMEFStat4GEP, bool AIndemnitePP) override;
};

class TServiceModaliteGEP : public TServiceTable<TServiceModaliteGEP, IServiceModaliteGEP, TypeModaliteGEP> {
  NV_CLASSE(TServiceModaliteGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceModaliteGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[1];
  static const TCascadeDeclaree Cascades[2];
  static TXiClientServeur<TypeModaliteGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FModaliteGEP; }

  void CreerSurModele(TypeModaliteGEP& AModaliteGEP, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ACode, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroModaliteGEP) override;
  void ModifierTraite(uint32_t ANumeroModaliteGEP, bool ATraite) override;
  void ModifierCoEns(uint32_t ANumeroModaliteGEP, bool ACoEns) override;
  // Invariant 4.
  void TransfererVersZyV() override;
};

class TServiceRelationMatiereMatiereGEP
    : public TServiceTable<TServiceRelationMatiereMatiereGEP, IServiceRelationMatiereMatiereGEP,
                           TypeRelationMatiereMatiereGEP> {
  NV_CLASSE(TServiceRelationMatiereMatiereGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationMatiereMatiereGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeRelationMatiereMatiereGEP>* TableDe(TBaseXiDrv& ABase) {
    return ABase.FRelationMatiereMatiereGEP;
  }

  void CreerSurModele(TypeRelationMatiereMatiereGEP& ARelationMatiereMatiereGEP, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP, const std::string& ACodeMatiereGEP,
             const std::string& AMatriculeMatiereGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationMatiereMatiereGEP) override;
  // The link stays, with its code and registration number, without its national subject.
  void DeferencerGEP(uint32_t ANumeroRelationMatiereMatiereGEP) override;
};

// The only service of the family whose proxy the product's clients alone see (mask 2).
class TServiceAHE : public TServiceTable<TServiceAHE, IServiceAHE, TypeAHE> {
  NV_CLASSE(TServiceAHE, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAHE";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeAHE>* TableDe(TBaseXiDrv& ABase) { return ABase.FAHE; }

  void CreerSurModele(TypeAHE& AAHE, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroAHE) override;
  void ModifierCode(uint32_t ANumeroAHE, const std::string& ACode) override;
  void ModifierLibelle(uint32_t ANumeroAHE, const std::string& ALibelle) override;
  void ModifierLibelleLong(uint32_t ANumeroAHE, const std::string& ALibelleLong) override;
  void ModifierGenre(uint32_t ANumeroAHE, TypeGenreAHE AGenre) override;
  void ModifierDepuisGEP(uint32_t ANumeroAHE, bool ADepuisGEP) override;
};

}  // namespace nv
