// The eight services of the medical side and of the vocabulary of the pupils' files, and of the natures of
// the teachers' support posts (model/shared/service_drv_dossiers_eleves.h, service_drv_articles_vocabulaire.h,
// service_drv_niveaux_pays_salles.h, service_drv_personnel.h): medical acts, file actors, medical files,
// medical information items, file places, file objects, support-post natures and the links of a medical
// file to an item, on the table-service pattern (service_table.h).
//
// What they add is the cascade of three deletions, each in one transaction with the deletion, the first
// refusal undoing all (the links and the record stay):
// - a medical file takes its links to the items with it, an item its links in every file (one array
//   deletion through the links' service);
// - a post nature is first cleared on the teachers holding it (through the teachers' service).
// The acts, actors, places, objects and links are deleted without transaction and without cascade: a
// record still referenced is refused by its table. The predefined items and post natures can be neither
// modified nor deleted. A link is made only between a live file and a live item; the links of one file to
// several items check the file first (a dead file creates nothing) and list the items that failed.
//
// Rights: `DQ_Eleve_Identite` for the medical and file services, `DQ_Professeurs_InfoProfessionnel` for
// the post natures (their rows in the shared base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceActeMedical : public TServiceTable<TServiceActeMedical, IServiceActeMedical, TypeActeMedical> {
  NV_CLASSE(TServiceActeMedical, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceActeMedical";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeActeMedical>* TableDe(TBaseXiDrv& ABase) { return ABase.FActeMedical; }

  IPtr<IResultat> CreerSurModele(TypeActeMedical& AActeMedical, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroActeMedical, const std::string& ALibelle) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroActeMedical) override;
};

class TServiceActeurDossier : public TServiceTable<TServiceActeurDossier, IServiceActeurDossier, TypeActeurDossier> {
  NV_CLASSE(TServiceActeurDossier, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceActeurDossier";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeActeurDossier>* TableDe(TBaseXiDrv& ABase) { return ABase.FActeurDossier; }

  IPtr<IResultat> Creer(TypeActeurDossier& AActeurDossier, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroActeurDossier, TypeActeurDossier& AActeurDossier) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroActeurDossier) override;
};

class TServiceDossierMedical
    : public TServiceTable<TServiceDossierMedical, IServiceDossierMedical, TypeDossierMedical> {
  NV_CLASSE(TServiceDossierMedical, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceDossierMedical";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeDossierMedical>* TableDe(TBaseXiDrv& ABase) { return ABase.FDossierMedical; }

  IPtr<IResultat> CreerSurModele(TypeDossierMedical& ADossierMedical, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ANomMedecin, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNomMedecin(uint32_t ANumeroDossierMedical, const std::string& ANomMedecin) override;
  IPtr<IResultat> ModifierTelephoneMedecin(uint32_t ANumeroDossierMedical,
                                           const std::string& ATelephoneMedecin) override;
  IPtr<IResultat> ModifierHospitalisationAutorise(uint32_t ANumeroDossierMedical,
                                                  bool AHospitatlisationAutorise) override;
  IPtr<IResultat> ModifierCommentaire(uint32_t ANumeroDossierMedical, const std::string& ACommentaire) override;
  IPtr<IResultat> ModifierCommentaireParent(uint32_t ANumeroDossierMedical,
                                            const std::string& ACommentaireParent) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroDossierMedical) override;
};

class TServiceInfoMedicale : public TServiceTable<TServiceInfoMedicale, IServiceInfoMedicale, TypeInfoMedicale> {
  NV_CLASSE(TServiceInfoMedicale, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceInfoMedicale";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeInfoMedicale>* TableDe(TBaseXiDrv& ABase) { return ABase.FInfoMedicale; }

  IPtr<IResultat> CreerSurModele(TypeInfoMedicale& AInfoMedicale, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(TypeGenreInfoMedicale ATypeInfo, const std::string& ALibelle, bool AAlimentaire,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroInfoMedicale, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierAlimentaire(uint32_t ANumeroInfoMedicale, bool AAlimentaire) override;
  IPtr<IResultat> ModifierOrigineCreation(uint32_t ANumeroInfoMedicale,
                                          TypeOrigineCreationInfoMedicale AOrigineCreation) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroInfoMedicale) override;
};

class TServiceLieuDossier : public TServiceTable<TServiceLieuDossier, IServiceLieuDossier, TypeLieuDossier> {
  NV_CLASSE(TServiceLieuDossier, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceLieuDossier";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeLieuDossier>* TableDe(TBaseXiDrv& ABase) { return ABase.FLieuDossier; }

  IPtr<IResultat> CreerSurModele(TypeLieuDossier& ALieuDossier, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(TypeGenreLieuDossier AGenreLieu, const std::string& ANom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierSurModele(uint32_t ANumeroLieuDossier, TypeLieuDossier& ALieuDossier) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroLieuDossier, const std::string& ANom) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroLieuDossier) override;
};

class TServiceObjetDossier : public TServiceTable<TServiceObjetDossier, IServiceObjetDossier, TypeObjetDossier> {
  NV_CLASSE(TServiceObjetDossier, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceObjetDossier";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeObjetDossier>* TableDe(TBaseXiDrv& ABase) { return ABase.FObjetDossier; }

  IPtr<IResultat> Creer(TypeObjetDossier& AObjetDossier, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroObjetDossier, TypeObjetDossier& AObjetDossier) override;
  IPtr<IResultat> ModifierCouleur(uint32_t ANumeroObjetDossier, TColor AColor) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroObjetDossier) override;
};

class TServiceNatureSupport : public TServiceTable<TServiceNatureSupport, IServiceNatureSupport, TypeNatureSupport> {
  NV_CLASSE(TServiceNatureSupport, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceNatureSupport";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeNatureSupport>* TableDe(TBaseXiDrv& ABase) { return ABase.FNatureSupport; }

  void CreerSurModele(TypeNatureSupport& ANatureSupport, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroNatureSupport) override;
  void ModifierLibelle(uint32_t ANumeroNatureSupport, const std::string& ALibelle) override;
};

class TServiceRelationDossierInfoMedical
    : public TServiceTable<TServiceRelationDossierInfoMedical, IServiceRelationDossierInfoMedical,
                           TypeRelationDossierInfoMedical> {
  NV_CLASSE(TServiceRelationDossierInfoMedical, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationDossierInfoMedical";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeRelationDossierInfoMedical>* TableDe(TBaseXiDrv& ABase) {
    return ABase.FRelationDossierInfoMedical;
  }

  IPtr<IResultat> CreerSurModele(TypeRelationDossierInfoMedical& ARelationDossierInfoMedical,
                                 uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(uint32_t ANumeroDossierMedical, uint32_t ANumeroInfoMedicale, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerTableau(uint32_t ANumeroDossierMedical, const TCardinalDynArray& ATableauInfoMedicale,
                               TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierDateRappel(uint32_t ANumeroRelationDossierInfoMedical, TDateTime ADateRappel) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroRelationDossierInfoMedical) override;
};

}  // namespace nv
