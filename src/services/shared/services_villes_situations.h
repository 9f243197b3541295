// The reference lists that people records point to, on the table-service pattern of the shared tables
// (services/shared/service_table.h), and the national guardians:
// - `TServiceVille`: the towns (mask 10; registered only when the list has no town service yet), and the
//   local-only count of a town's uses (`IServiceVilleLocal`); a town is created only with a label (an
//   empty one refused, "Modification impossible", before anything), renamed freely; a deletion clears it
//   from the addresses (through the shared base's list), the pupils' birth town and the national pupils'
//   home and birth towns;
// - `TServiceSituation`: the family situations; a deletion takes their profession links and clears them on
//   the guardians and the national guardians;
// - `TServiceStatutEleve`: the pupils' statuses (labels of 40 and 10 characters, a code of 2); a deletion
//   clears them for the current and the previous year, on pupils and national pupils;
// - `TServiceResponsableGEP`: the national guardians, local to the server (a remote call is refused): a
//   deletion clears the pupils' links to it, second slot then first, the links kept; reference setters check
//   the record first (0 clears it); texts cut to their capacities.
// Every deletion runs in one transaction nested in the current one, which any refusal rolls back.
//
// Rights: the parameters' subject (`DQ_Parametre`, their rows in the shared base's manifest); the national
// guardians' service has none (local only).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_geographie.h"
#include "model/shared/service_drv_nomenclatures_contact.h"
#include "model/shared/service_drv_nomenclatures_eleve.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceVille : public TServiceTable<TServiceVille, IServiceVille, TypeVille>, public virtual IServiceVilleLocal {
  NV_CLASSE(TServiceVille, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceVille";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeVille>* TableDe(TBaseXiDrv& ABase) { return ABase.FVille; }

  void CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroVille) override;
  void ModifierLibelle(uint32_t ANumeroVille, const std::string& ALibelle) override;
  void ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) override;
  void ModifierCodeCommuneInsee(uint32_t ANumeroVille, const std::string& ACodeCommuneInsee) override;

  bool CompterUtilisations(uint32_t ANumeroVille, uint32_t& ANbElevesNes, uint32_t& ANbElevesGEPNes,
                           uint32_t& ANbElevesGEPHabitant, uint32_t& ANbElevesHabitant, uint32_t& ANbResponsables,
                           uint32_t& ANbProfesseurs, uint32_t& ANbPersonnels, uint32_t& ANbInspecteurs,
                           uint32_t& ANbEtablissements) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // The town service only when the list has none under its GUID yet; the local-only count always.
  void DefinirProxies() override;
};

class TServiceSituation : public TServiceTable<TServiceSituation, IServiceSituation, TypeSituation> {
  NV_CLASSE(TServiceSituation, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSituation";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeSituation>* TableDe(TBaseXiDrv& ABase) { return ABase.FSituation; }

  void CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelleLong, const std::string& ALibelleCourt, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroSituation) override;
  void ModifierLibelleLong(uint32_t ANumeroSituation, const std::string& ALibelleLong) override;
  void ModifierLibelleCourt(uint32_t ANumeroSituation, const std::string& ALibelleCourt) override;
  void ModifierCodeSconet(uint32_t ANumeroSituation, const std::string& ACodeSconet) override;
};

class TServiceStatutEleve : public TServiceTable<TServiceStatutEleve, IServiceStatutEleve, TypeStatutEleve> {
  NV_CLASSE(TServiceStatutEleve, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceStatutEleve";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeStatutEleve>* TableDe(TBaseXiDrv& ABase) { return ABase.FStatutEleve; }

  IPtr<IResultat> CreerSurModele(TypeStatutEleve& AStatutEleve, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelleLong(uint32_t ANumeroStatutEleve, const std::string& ALibelleLong) override;
  IPtr<IResultat> ModifierLibelleCourt(uint32_t ANumeroStatutEleve, const std::string& ALibelleCourt) override;
  IPtr<IResultat> ModifierCodeSconet(uint32_t ANumeroStatutEleve, const std::string& ACodeSconet) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroStatutEleve) override;
};

class TServiceResponsableGEP
    : public TServiceTable<TServiceResponsableGEP, IServiceResponsableGEP, TypeResponsableGEP> {
  NV_CLASSE(TServiceResponsableGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceResponsableGEP";
  static constexpr uint32_t Visibilite = VisibiliteLocale;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeResponsableGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FResponsableGEP; }

  void CreerSurModele(TypeResponsableGEP& AResponsableGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroResponsableGEP) override;
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
  void ModifierAdresse1(uint32_t ANumeroResponsableGEP, const std::string& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroResponsableGEP, const std::string& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroResponsableGEP, const std::string& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroResponsableGEP, const std::string& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroResponsableGEP, const std::string& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroResponsableGEP, const std::string& AVille) override;
  void ModifierDepartement(uint32_t ANumeroResponsableGEP, const std::string& ADepartement) override;
  void ModifierPays(uint32_t ANumeroResponsableGEP, uint32_t ANumeroPays) override;
  void ModifierProfession(uint32_t ANumeroResponsableGEP, uint32_t ANumeroProfession) override;
  void ModifierSituation(uint32_t ANumeroResponsableGEP, uint32_t ANumeroSituation) override;
  void ModifierEMail(uint32_t ANumeroResponsableGEP, const std::string& AEMail) override;
  void ModifierTelephone(uint32_t ANumeroResponsableGEP, const std::string& ATelephone) override;
  void ModifierTelephonePortable(uint32_t ANumeroResponsableGEP, const std::string& ATelephonePortable) override;
  void ModifierAutreTelephone(uint32_t ANumeroResponsableGEP, const std::string& AAutreTelephone) override;
  void ModifierCivilite(uint32_t ANumeroResponsableGEP, uint32_t ANumeroCivilite) override;
  void ModifierAvecSMS(uint32_t ANumeroResponsableGEP, bool AAvecSMS) override;
  void ModifierAdressePrivee(uint32_t ANumeroResponsableGEP, bool AAdressePrivee) override;
  void ModifierIdPrv(uint32_t ANumeroResponsableGEP, uint32_t AIdPrv) override;
  void ModifierSurModele(uint32_t ANumeroResponsableGEP, TypeResponsableGEP& AResponsableGEP) override;
};

}  // namespace nv
