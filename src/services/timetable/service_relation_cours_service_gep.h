// The links between a course and the services of the national (GEP) file that it teaches
// (model/timetable/service_zyv_services_gep.h), on the table-service pattern over the product's base
// (services/shared/service_table.h), registered for the product's clients (mask 2).
//
// Removing a link undoes what it brought: a normal course that is no sub-course and has exactly one
// teacher relation over the year loses the group name written on that relation when it is the display
// name of the link's national group (through the direct resource service), then the link is deleted, in
// one transaction. Removing every link of a course also marks its national services as not treated (the
// national services' service) and clears that name, each link then deleted alone. Unlinking a resource:
// a group from its national group, a class or a class part from its national division (both marked not
// treated, through the services of the national nomenclatures and of the groups, classes and parts; a
// class or part whose only group is the reference group given is left alone, its courses too), then every
// link of every course of the resource removed; a teacher or a room has only its courses' links. The
// resources linked to a resource (its parts, its class, its groups, every room of its group, as the flags
// ask) are unlinked in turn. Only the single deletion opens a transaction; the others run inside the
// caller's.
//
// Rights: `DQ_Cours_Caracteristique` (its row in the product base's manifest); removing links counts as a
// deletion.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceRelationCoursServiceGEP
    : public TServiceTable<TServiceRelationCoursServiceGEP, IServiceRelationCoursServiceGEP,
                           TypeRelationCoursServiceGEP, TServiceZYV> {
  NV_CLASSE(TServiceRelationCoursServiceGEP, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationCoursServiceGEP";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationCoursServiceGEP>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationCoursServiceGEP;
  }

  void CreerSurModele(TypeRelationCoursServiceGEP& ARelationCoursServiceGEP, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroCoursZyv, uint32_t ANumeroServiceGEP, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationCoursServiceGEP) override;
  void SupprimerCorrespondancesRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                         uint32_t ANumeroGroupeReference) override;
  void SupprimerCorrespondancesRessourcesLieesA(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                uint32_t ANumeroGroupeReference, bool AAussiLesPartiesLiees,
                                                bool AAussiLaMere, bool AAussiLesGroupes,
                                                bool AToutesLesSalles) override;
  void EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) override;

 private:
  // The course's only teacher relation over the year; 0 when it has none or several.
  uint32_t SeuleRelationProfesseur(uint32_t ANumeroCours);
  // The group name of that relation cleared.
  void EffacerNomGroupe(uint32_t ARelationProfesseur);
  // The teacher of the link's course given back its group name (see the top of the file).
  void RestaurerProfesseur(uint32_t ANumeroRelation);
};

}  // namespace nv
