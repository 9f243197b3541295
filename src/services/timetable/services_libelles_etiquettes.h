// What courses carry, on the table-service pattern over the product's base (services/shared/service_table.h),
// each registered for the product's clients (mask 2):
// - `TServiceLibelleCours` (model/timetable/service_zyv_vocabulaire.h): the course labels, texts cut to 20
//   characters; the predefined labels can be neither renamed nor deleted. A label's deletion first takes it
//   off every course that carries it, on every week, through the server's course interface, in one
//   transaction: a course that refuses ("Erreur(s) lors de la suppression d'un article") keeps the label
//   and the courses as they were.
// - `TServiceRelationCoursEtiquette` (model/timetable/service_zyv_cours.h): the tag of a course for one
//   week, stored only when it says something else than the reason the system computes for that course on
//   that week (the tag chosen whose reason is the computed one leaves the week untagged). Every creation
//   and every single deletion records the product's change (`TC_ZYV`). A course that takes place on a week
//   (a normal course not cancelled that week for any cause) keeps no tag for that week
//   (`SupprimerSiCoursNonAnnule`); a tag found on every former week of a course is carried to the weeks it
//   gains. The tag of a week is chosen for one course, for several, or week by week among the weeks allowed
//   (a week above 55 never is; arrays of different lengths: "Modification impossible", nothing changed),
//   each in one transaction.
// - `ModifierSemainesSuiviesParEtiquettes`: the weeks of a record that keeps a course from taking place
//   (a cancellation, a substitute relation) changed, with the course's tags following.
//
// Rights: both under `DQ_Cours_Caracteristique` (their rows in the product base's manifest); carrying or
// choosing tags counts as a modification.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceLibelleCours
    : public TServiceTable<TServiceLibelleCours, IServiceLibelleCours, TypeLibelleCours, TServiceZYV> {
  NV_CLASSE(TServiceLibelleCours, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceLibelleCours";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeZYV Cascades[1];
  static TXiClientServeur<TypeLibelleCours>* TableDe(TBaseXiZYV& ABase) { return ABase.FLibelleCours; }

  void CreerSurModele(TypeLibelleCours& ALibelleCours, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroLibelleCours) override;
  void ModifierLibelle(uint32_t ANumeroLibelleCours, const std::string& ALibelle) override;
};

class TServiceRelationCoursEtiquette
    : public TServiceTable<TServiceRelationCoursEtiquette, IServiceRelationCoursEtiquette, TypeRelationCoursEtiquette,
                           TServiceZYV> {
  NV_CLASSE(TServiceRelationCoursEtiquette, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationCoursEtiquette";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[4];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationCoursEtiquette>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationCoursEtiquette;
  }

  void CreerSurModele(TypeRelationCoursEtiquette& ARelationCoursEtiquette, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationCoursEtiquette) override;
  void SupprimerSiCoursNonAnnule(uint32_t ANumeroCours) override;
  void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(uint32_t ANumeroCours, TypeDomaine AAncienDomaine,
                                                             TypeDomaine ANouveauDomaine) override;
  void ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine) override;
  void ChangerEtiquetteDesCours(const TCardinalDynArray& ATableauCours, uint32_t ANumeroEtiquette,
                                uint32_t ASemaine) override;
  void AffecterEtiquettesSemainesSurCours(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                          const TCardinalDynArray& ANumerosSemaines,
                                          const TCardinalDynArray& ATableauEtiquettes) override;
};

// The weeks (field ASemaines) of record ANumero of ATable, which keeps its course (field ACours) from
// taking place on them, changed: AEnleve removed, then AAjoute added (a week both removed and added stays).
// In one transaction of AService: the record is deleted when no week remains, otherwise the course's tag
// found on every former week is carried to the new ones and the record is written; in both cases the
// course's tags on the weeks it takes place go. A missing record raises before anything is written.
template <class T>
void ModifierSemainesSuiviesParEtiquettes(TServicesBaseTransactionnel& AService, TXiClientServeur<T>* ATable,
                                          uint32_t ANumero, uint32_t T::*ACours, TypeDomaine T::*ASemaines,
                                          const TypeDomaine& AEnleve, const TypeDomaine& AAjoute) {
  TXi::VerifierReference(ATable, ANumero, false);
  T article = ATable->Get(ANumero);
  const TypeDomaine ancien = article.*ASemaines;
  const TypeDomaine nouveau = (ancien - AEnleve) + AAjoute;
  const uint32_t cours = article.*ACours;
  IPtr<IServiceRelationCoursEtiquette> etiquettes =
      ServiceDeListe<IServiceRelationCoursEtiquette>(AService.ListeProxies());
  EnTransaction(AService, [&] {
    if (nouveau.EstVide()) {
      ATable->DetruireCS(ANumero);
    } else {
      etiquettes->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(cours, ancien, nouveau);
      article.*ASemaines = nouveau;
      ATable->ModifierCS(ANumero, article);
    }
    etiquettes->SupprimerSiCoursNonAnnule(cours);
  });
}

}  // namespace nv
