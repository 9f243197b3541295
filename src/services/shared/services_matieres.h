// The six services of the subjects and levels of the shared base: subjects, subject families, disciplines
// (with the server's own `IServiceDisciplineInterne`), levels, forecast classes and course labels. They follow
// the table-service pattern (service_table.h); each deletion takes the record off every record of the
// product's tables that names it, through the dependent tables' services reached on the proxy list with
// `OOT_AnnulerSiErreur`, in one transaction nested in the caller's: the first refusal rolls everything back
// and raises.
//
// Invariants:
// 1. A subject's deletion runs the 20 steps of `TServiceMatiere::Etapes` in order, every step even when it
//    finds no dependent record; references that must keep a subject move to the reserved empty subject.
//    The empty subject (like any default record) is refused before any step. A course whose subject the
//    course service refuses to change still names the subject, so the subject's destruction is refused and
//    the whole deletion undone.
// 2. A subject's new group size reaches the subject-MEF relations that still had the old one, and its new
//    discipline the relations of the old discipline (and, for the forecast structures' discipline links,
//    those of no discipline); both in the change's transaction.
// 3. `TServiceMatiere::Creer` leaves the table's default colour (the colour argument is not used), and its
//    creation from a model does not copy the stored record back into the model.
// 4. `TServiceDiscipline::SupprimerNonUtilisees` deletes, in name order, only the disciplines that the
//    table lets go and that no subject and no teacher uses; `IServiceDisciplineInterne` is registered with a
//    local-only proxy: a peer's call is refused.
// 5. `TServiceNiveau::SupprimerTableau` turns only the exceptions that carry a result into an element's
//    failure; any other ends the whole call, the levels already deleted staying deleted.
// 6. `TServiceClassePrev::CreerAPartirDesClasses` makes, in one transaction, one forecast class per class
//    whose name no forecast class has, with the class's MEF relations and head count (0 when unknown): run
//    again, it makes nothing.
//
// Rights: subjects and subject families `DQ_Matiere`; disciplines, levels and forecast classes
// `DQ_PreRentree`; course labels `DQ_Cours` (their rows in the shared base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "services/shared/service_table.h"

namespace nv {

// One step of a subject's deletion: the numbers of the records that name the subject ANumero, and what
// is done to them; AVide is the reserved empty subject. Unlike the common cascades a step runs even when
// it finds none.
struct TEtapeSuppressionMatiere {
  const char* Description;
  TCardinalDynArray (*Dependants)(TBaseXiDrv& ABase, uint32_t ANumero);
  void (*Appliquer)(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros, uint32_t AVide);
};

class TServiceMatiere : public TServiceTable<TServiceMatiere, IServiceMatiere, TypeMatiere> {
  NV_CLASSE(TServiceMatiere, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceMatiere";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  // Invariant 1.
  static const TEtapeSuppressionMatiere Etapes[20];
  static TXiClientServeur<TypeMatiere>* TableDe(TBaseXiDrv& ABase) { return ABase.FMatiere; }

  // Invariant 3: AMatiere is left as it came.
  void CreerSurModele(TypeMatiere& AMatiere, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere, TColor ACouleur,
             bool AvecSousMatieresParDefaut, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroMatiere) override;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  void ModifierCode(uint32_t ANumeroMatiere, const std::string& ACode) override;
  void ModifierLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle) override;
  void ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const std::string& ACode, const std::string& ALibelle) override;
  void ModifierLibelleLong(uint32_t ANumeroMatiere, const std::string& ALibelleLong) override;
  void ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleurMatiere) override;
  // Invariant 2.
  void ModifierEffectifParGroupe(uint32_t ANumeroMatiere, uint32_t AEffectifParGroupe) override;
  void ModifierDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) override;
  void ModifierMetaMatiereDeMatiere(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere) override;
};

class TServiceMetaMatiere : public TServiceTable<TServiceMetaMatiere, IServiceMetaMatiere, TypeMetaMatiere> {
  NV_CLASSE(TServiceMetaMatiere, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceMetaMatiere";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeMetaMatiere>* TableDe(TBaseXiDrv& ABase) { return ABase.FMetaMatiere; }

  // The model created as it is: no reference check before the table's own.
  IPtr<IResultat> CreerSurModele(TypeMetaMatiere& AMetaMatiere, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, const std::string& ALibelleLong, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroMetaMatiere, TypeMetaMatiere& AMetaMatiere) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroMetaMatiere, const std::string& ALibelle) override;
  // The colour of a predefined family may change too.
  IPtr<IResultat> ModifierCouleur(uint32_t ANumeroMetaMatiere, TColor ACouleur) override;
  // No dependent is detached: a family that a subject still names is refused by the table.
  IPtr<IResultat> Supprimer(uint32_t ANumeroMetaMatiere) override;
};

class TServiceDiscipline : public TServiceTable<TServiceDiscipline, IServiceDiscipline, TypeDiscipline>,
                           public virtual IServiceDisciplineInterne {
  NV_CLASSE(TServiceDiscipline, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceDiscipline";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // Every record naming the discipline gets no discipline.
  static const TCascadeDeclaree Cascades[9];
  static TXiClientServeur<TypeDiscipline>* TableDe(TBaseXiDrv& ABase) { return ABase.FDiscipline; }

  IPtr<IResultat> CreerSurModele(TypeDiscipline& ADiscipline, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ANom, const std::string& Alibelle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroDiscipline) override;
  // Invariant 4.
  IPtr<IResultat> SupprimerNonUtilisees(TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroDiscipline, const std::string& ANom) override;
  IPtr<IResultat> ModifierDisciplineGEP(uint32_t ANumeroDiscipline, uint32_t ANumeroDisciplineGEP) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroDiscipline, const std::string& ALibelle) override;

  // IServiceDisciplineInterne.
  bool EstNonUtilisee(uint32_t ANumeroDiscipline) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // IServiceDiscipline only when the list has none yet; IServiceDisciplineInterne always, local-only.
  void DefinirProxies() override;
};

class TServiceNiveau : public TServiceTable<TServiceNiveau, IServiceNiveau, TypeNiveau> {
  NV_CLASSE(TServiceNiveau, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceNiveau";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // The level taken off every record that names it (the classes' groups keep theirs).
  static const TCascadeDeclaree Cascades[7];
  static TXiClientServeur<TypeNiveau>* TableDe(TBaseXiDrv& ABase) { return ABase.FNiveau; }

  // The model created as it is: no reference check before the table's own.
  IPtr<IResultat> CreerSurModele(TypeNiveau& ANiveau, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  // The stored ident kept; a predefined level may be changed so, and through the two informative texts.
  IPtr<IResultat> Modifier(uint32_t ANumeroNiveau, TypeNiveau& ANiveau) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroNiveau, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierTexteInformatif(uint32_t ANumeroNiveau, const std::string& ATexteInformatif) override;
  IPtr<IResultat> ModifierPublierTexteInformatif(uint32_t ANumeroNiveau, bool APublierTexteInformatif) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroNiveau) override;
  // Invariant 5.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauNiveaux,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceClassePrev : public TServiceTable<TServiceClassePrev, IServiceClassePrev, TypeClassePrev> {
  NV_CLASSE(TServiceClassePrev, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceClassePrev";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // Its MEF relations, then its ancestor forecast services (their children go with them).
  static const TCascadeDeclaree Cascades[2];
  static TXiClientServeur<TypeClassePrev>* TableDe(TBaseXiDrv& ABase) { return ABase.FClassePrev; }

  void CreerSurModele(TypeClassePrev& AClassePrev, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroClassePrev) override;
  void ModifierNom(uint32_t ANumeroClassePrev, const std::string& ANom) override;
  // A new level detaches every forecast service of the class from its alignment and gives its forecast
  // course the level.
  void ModifierNiveau(uint32_t ANumeroClassePrev, uint32_t ANumeroNiveau) override;
  // Invariant 6.
  void CreerAPartirDesClasses() override;
};

class TServiceEtiquetteCours
    : public TServiceTable<TServiceEtiquetteCours, IServiceEtiquetteCours, TypeEtiquetteCours> {
  NV_CLASSE(TServiceEtiquetteCours, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceEtiquetteCours";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // Its links to the courses.
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeEtiquetteCours>* TableDe(TBaseXiDrv& ABase) { return ABase.FEtiquetteCours; }

  void CreerSurModele(TypeEtiquetteCours& AEtiquetteCours, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ARaison, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroEtiquetteCours) override;
  void ModifierRaison(uint32_t ANumeroEtiquetteCours, const std::string& ARaison) override;
  // A kind of resource outside the enumeration: EArgumentInvalide, nothing written.
  void ModifierLibelle(uint32_t ANumeroEtiquetteCours, TypeGenreRessource AGenreRessource,
                       const std::string& ALibelle) override;
  void ModifierCode(uint32_t ANumeroEtiquetteCours, const std::string& ACode) override;
  // The stored ident kept; no check of a default record.
  void ModifierSurModele(uint32_t ANumeroEtiquetteCours, TypeEtiquetteCours& AEtiquetteCours) override;
};

}  // namespace nv
