// The services of the tables around the teachers (model/shared/service_drv_professeur.h,
// service_drv_personnel.h, service_drv_articles_vocabulaire.h, service_drv_niveaux_pays_salles.h,
// model/timetable/service_drv_nomenclatures_gep.h), on the table-service pattern (service_table.h):
//
// - `TServiceProfesseurGEP`: the teachers read from the national files. Deleting one, in one transaction,
//   takes it off the national divisions it heads, deletes or unlinks (as asked) its links to the base's
//   teachers, deletes its national services (both in the product's tables, when the base is a product's),
//   then deletes it; the first refusal undoes all.
// - `TServiceProfesseurHistorique`: the former teachers; deleted without a transaction of their own, a
//   former teacher still referenced refused by the table.
// - `TServiceAutorisationProfesseur`: the teachers' rights profiles. The predefined profiles ("Profil 1",
//   "Profil 2") are default records; deleting a user's profile first moves its teachers, one by one through
//   the teachers' service, to "Profil 1". A new base gets its predefined profiles through `CreerSurModele`
//   (the initial-articles manager of the storage), which the teachers' creation relies on.
// - `TServiceFonctionProf`, `TServiceGrade`, `TServiceModaliteService`: three lists of labels (25
//   characters kept); deleting one first clears it (0) on its teachers through the teachers' service.
// - `TServiceStatut`: the teachers' statuses (50 characters of label kept). The two predefined statuses
//   (provisional, definitive) are default records, which a new base gets through `Creer` (the
//   initial-articles manager of the storage) and the teachers' creation relies on; deleting a user's
//   status first gives its teachers the predefined definitive status, in one transaction.
// - `TServiceInspecteurPedagogique`: the pedagogical inspectors. An inspector always holds a live
//   school-base login of the academy's connection kind; its creation makes one when the record holds
//   none live (never a CAS login), in one transaction with the inspector, so that a refused inspector
//   leaves no login behind. Deleting an inspector clears it on its teachers, then deletes it with its
//   contact details and its logins. Its interface is registered only when the list has none under its
//   GUID yet; its local-only interface `IServiceInspecteurPedagogiqueInterne` (what its deletion would
//   meet) always, with a local proxy that refuses a peer's call.
// - `TServiceRelationSalles`: the memberships of rooms in groups of rooms. A room that joins a group
//   loses its own availabilities (it takes the group's); one that leaves it receives a copy of the
//   group's (in a product's base; the availabilities' service is called only when there is something to
//   delete or copy). `MiseAJourPrioriteTableau` numbers the priorities 1, 2, ... in array order, a failed
//   element taking none; `RaccrochementGroupeTableau` moves each room into the group given with the
//   priorities that follow APrioriteMax, each room's leaving and joining in one transaction, so that a
//   refused joining leaves the room in its former group with its availabilities.
//
// Rights: national teachers `DQ_ProfesseurGEP`; teachers' profiles `DQ_AffectionProfilProfesseur`; former
// teachers, functions, grades, service modalities and inspectors `DQ_Professeurs_InfoProfessionnel` (an
// inspector's logins `DQ_Login`, its passwords `DQ_MDP`); statuses `DQ_Parametre`; room groups
// `DQ_GroupeSalle` (their rows in the shared base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceProfesseurGEP : public TServiceTable<TServiceProfesseurGEP, IServiceProfesseurGEP, TypeProfesseurGEP> {
  NV_CLASSE(TServiceProfesseurGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceProfesseurGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeProfesseurGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FProfesseurGEP; }

  void CreerSurModele(TypeProfesseurGEP& AProfesseurGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroProfesseurGEP, bool ADeleteRelationsGEP) override;
  void ModifierDisciplineSconet(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroDiscipline) override;
  void ModifierNom(uint32_t ANumeroProfesseurGEP, const std::string& ANom) override;
  void ModifierPrenom(uint32_t ANumeroProfesseurGEP, const std::string& APrenom) override;
  void ModifierTraite(uint32_t ANumeroProfesseurGEP, bool ATraite) override;
  void ModifierEtablissementBase(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroEtablissementBase) override;
};

class TServiceProfesseurHistorique
    : public TServiceTable<TServiceProfesseurHistorique, IServiceProfesseurHistorique, TypeProfesseurHistorique> {
  NV_CLASSE(TServiceProfesseurHistorique, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceProfesseurHistorique";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeProfesseurHistorique>* TableDe(TBaseXiDrv& ABase) { return ABase.FProfesseurHistorique; }

  // ANumeroCivilite travels untranslated: it is used as the record number that arrives.
  IPtr<IResultat> Creer(const std::string& ANom, const std::string& APrenom, uint32_t ANumeroCivilite,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroProfesseurHistorique) override;
};

class TServiceAutorisationProfesseur
    : public TServiceTable<TServiceAutorisationProfesseur, IServiceAutorisationProfesseur, TypeAutorisationProfesseur> {
  NV_CLASSE(TServiceAutorisationProfesseur, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAutorisationProfesseur";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeAutorisationProfesseur>* TableDe(TBaseXiDrv& ABase) {
    return ABase.FAutorisationProfesseur;
  }

  IPtr<IResultat> CreerSurModele(TypeAutorisationProfesseur& AAutorisationProfesseur, uint32_t& ANumeroCree) override;
  // The record as sent (no default-record check); its Ident must be the stored one.
  IPtr<IResultat> ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                                    TypeAutorisationProfesseur& AAutorisationProfesseur) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroAutorisationProfesseur, const std::string& ALibelle) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroAutorisationProfesseur) override;
  IPtr<IResultat> ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroAutorisationProfesseur, bool AActive,
                                                        int32_t ADelai) override;
};

class TServiceFonctionProf : public TServiceTable<TServiceFonctionProf, IServiceFonctionProf, TypeFonctionProf> {
  NV_CLASSE(TServiceFonctionProf, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceFonctionProf";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeFonctionProf>* TableDe(TBaseXiDrv& ABase) { return ABase.FFonctionProf; }

  void CreerSurModele(TypeFonctionProf& AFonctionProf, uint32_t& ANumeroCree) override;
  void Creer(TypeOrigineCreationFonctionProf AOrigineCreation, const std::string& ALibelle,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroFonctionProf) override;
  void ModifierLibelle(uint32_t ANumeroFonctionProf, const std::string& ALibelle) override;
};

class TServiceGrade : public TServiceTable<TServiceGrade, IServiceGrade, TypeGrade> {
  NV_CLASSE(TServiceGrade, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceGrade";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeGrade>* TableDe(TBaseXiDrv& ABase) { return ABase.FGrade; }

  void CreerSurModele(TypeGrade& AGrade, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroGrade) override;
  void ModifierLibelle(uint32_t ANumeroGrade, const std::string& ALibelle) override;
};

class TServiceStatut : public TServiceTable<TServiceStatut, IServiceStatut, TypeStatut> {
  NV_CLASSE(TServiceStatut, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceStatut";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeStatut>* TableDe(TBaseXiDrv& ABase) { return ABase.FStatut; }

  void CreerSurModele(TypeStatut& AStatut, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, TypeStatutProfesseur AStatut,
             TypeOrigineCreationStatutProfesseur AOrigineCreation, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroStatut) override;
  void ModifierLibelle(uint32_t ANumeroStatut, const std::string& ALibelle) override;
  void ModifierStatut(uint32_t ANumeroStatut, TypeStatutProfesseur AStatut) override;
};

class TServiceModaliteService
    : public TServiceTable<TServiceModaliteService, IServiceModaliteService, TypeModaliteService> {
  NV_CLASSE(TServiceModaliteService, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceModaliteService";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeModaliteService>* TableDe(TBaseXiDrv& ABase) { return ABase.FModaliteService; }

  void CreerSurModele(TypeModaliteService& AModaliteService, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroModaliteService) override;
  void ModifierLibelle(uint32_t ANumeroModaliteService, const std::string& ALibelle) override;
};

class TServiceInspecteurPedagogique
    : public TServiceTable<TServiceInspecteurPedagogique, IServiceInspecteurPedagogique, TypeInspecteurPedagogique>,
      public virtual IServiceInspecteurPedagogiqueInterne {
  NV_CLASSE(TServiceInspecteurPedagogique, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceInspecteurPedagogique";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[1];
  static const TSujetDeclare Sujets[4];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeInspecteurPedagogique>* TableDe(TBaseXiDrv& ABase) {
    return ABase.FInspecteurPedagogique;
  }

  IPtr<IResultat> CreerSurModele(TypeInspecteurPedagogique& AInspecteurPedagogique, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerSurModeleAvecCoordonnees(TypeInspecteurPedagogique& AInspecteurPedagogique,
                                                TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ANom, const std::string& APrenom, uint32_t& ANumeroCree) override;
  // ANumeroCivilite travels untranslated: it is used as the record number that arrives.
  IPtr<IResultat> ModifierCivilite(uint32_t ANumeroInspecteurPedagogique, uint32_t ANumeroCivilite) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroInspecteurPedagogique, const std::string& ANom) override;
  IPtr<IResultat> ModifierPrenom(uint32_t ANumeroInspecteurPedagogique, const std::string& APrenom) override;
  IPtr<IResultat> ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableauInspecteurPedagogique,
                                                TypeModeCalculLogin AMode, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> AffecterMotDePasseAleatoireTableau(const TCardinalDynArray& ATableauInspecteurPedagogique,
                                                     TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierCoordonnees(uint32_t ANumeroInspecteurPedagogique, TypeCoordonnees& ACoordonnees) override;
  IPtr<IResultat> ModifierAuthentifiant(uint32_t ANumeroInspecteurPedagogique, TypeAuthentifiant& AAuthentifiant,
                                        bool AActualiserDate) override;
  IPtr<IResultat> ModifierAuthentifiantCAS(uint32_t ANumeroInspecteurPedagogique, TypeAuthentifiant& AAuthentifiantCAS,
                                           bool AActualiserDate) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroInspecteurPedagogique) override;

  // The local-only interface: whether the inspector may be deleted (the table's answer), whether a
  // teacher refers to it, and the opposite of the answer.
  bool InfosSuppression(uint32_t ANumero, bool& AReferenceParProfesseur, bool& ANonSupprimable) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // The interface only when the list has none under its GUID yet; the local-only one always.
  void DefinirProxies() override;

 private:
  // Each inspector's login read, changed by AChanger, and written back through ModifierAuthentifiant.
  template <class F>
  IPtr<IResultat> LoginsEnNombre(const TCardinalDynArray& AInspecteurs, TypeOptionOperationTableau AOption,
                                 bool AActualiserDate, F AChanger);
};

class TServiceRelationSalles
    : public TServiceTable<TServiceRelationSalles, IServiceRelationSalles, TypeRelationSalles> {
  NV_CLASSE(TServiceRelationSalles, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationSalles";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeRelationSalles>* TableDe(TBaseXiDrv& ABase) { return ABase.FRelationSalles; }

  void CreerSurModele(TypeRelationSalles& ARelationSalles, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t APriorite, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationSalles) override;
  void ModifierPrioriteSalleRelationSalle(uint32_t ANumeroRelationSalles, uint32_t APriorite) override;
  IPtr<IResultat> MiseAJourPrioriteTableau(const TCardinalDynArray& ATableauRelationSalles,
                                           TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> RaccrochementGroupeTableau(const TCardinalDynArray& ATableauRelationSalles, uint32_t ANumeroGroupe,
                                             uint32_t APrioriteMax, TypeOptionOperationTableau AOption) override;

 private:
  // The relation created (references checked first), then the member room's own availabilities
  // deleted, in one transaction.
  uint32_t Rattacher(TypeRelationSalles& ARelation);
};

}  // namespace nv
