// The course-resource service (`TServiceRessourceCoursDirect`, `IServiceRessourceCoursDirect`, on the course
// writer, services/courses/acces_cours_direct.h): which teachers, groups, classes, class parts and rooms take
// part in courses and over which weeks. Every relation is written through the writer.
// - `_SetDomaineRelationCoursRessource`, the heart of every change of course resources: the weeks asked
//   widened to the whole periods of the course's calendar they touch; refused, in this order, on a closed
//   week added or removed (`cAussiDomaineCloture`, `cModificationCollective`: none closed), a co-teaching
//   course left with fewer than two teachers on a week, a multiplicity broken (a child's teacher not changed
//   one for one, a course left with no resource on some weeks), an overlap at the place of a placed course
//   on the weeks added, weeks of a father or child that are neither none nor the course's; then the
//   resource leaving (the children holding a father's teacher deleted and the father made simple when that
//   teacher was its only one; otherwise the children's relations emptied first; a child's resource left
//   ill-placed in its father removed there with `cSupprimerDePereSiInutilisee`) or given its new weeks
//   (the children's relations of the same resource, and a class's parts in them, first); then, unless
//   `cSansGererComposantes`, a group's components or a class's and a part's groups follow. A refusal met in
//   a child comes back as `CODE_REFUS_CORRECTION_FILS`. The compaction of every course is locked
//   throughout. What it wrote before a refusal stays for its caller's transaction to decide.
// - `SetDomaineRelationCoursRessource`, its published form: the replacing resources of the relation's genre
//   only (`EArgumentInvalide` otherwise); it runs in a transaction of its own, rolled back on a refusal, so
//   that a refused change leaves the base as it was (a client calls it directly).
// - The precisions of a relation (subject, alternation, weighting, a group name cut to 16 characters), the
//   subject a teacher teaches in a course ("Ce prof n'est pas dans le cours spécifié"; nothing written
//   when it is already that one), the owning teacher of a room relation (written without the writer: its
//   course is not dated), the creation, rewrite and deletion of relations, and the array forms.
// - `ModifierRessources` hands its lists to the replacement of resources in a list of courses
//   (`RemplacerRessources`: services/courses/remplacement_ressources_cours.h, one transaction per course,
//   calling back into `_SetDomaineRelationCoursRessource`); both arrays empty: nothing done.
//   `AppliquerSubstitutionRessources` is the application of a room substitution
//   (services/courses/application_substitution_ressources.h); nil: nothing.
//
// Registration: `IServiceRessourceCoursDirect`, mask 2, its relation, course, subject, alternation,
// weighting and teacher numbers as idents, the resources of `ModifierRessources` and of
// `SetDomaineRelationCoursRessource` as idents of the table their genre parameter names. Rights by the
// genre concerned (`DQ_Cours_Prof` for a teacher, `DQ_Cours_Classe` for a group, class or class part,
// `DQ_Cours_Salle` for a room): from the genre parameter where there is one; the methods without one
// check the genre of the relations they change themselves (the published change of weeks checks the
// relation's genre too); the subject of a teacher's subject is `DQ_Cours_Prof`, a room substitution's
// `DQ_Cours_Salle`.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. No state between calls. Threads:
// the main thread, one call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/droits_services.h"
#include "services/courses/acces_cours_direct.h"
#include "services/shared/service_table.h"

namespace nv {

inline constexpr const char* MsgRessourcesMemeGenre =
    "SetDomaineRelationCoursRessource : on attend des ressources de même genre";
inline constexpr const char* MsgProfHorsCours = "Ce prof n'est pas dans le cours spécifié";

// The rights subject of a change of resources of each genre, in the order of TypeGenreRessource.
inline constexpr TypeDroitQuoi SujetsGenreRessource[5] = {
    TypeDroitQuoi::DQ_Cours_Prof, TypeDroitQuoi::DQ_Cours_Classe, TypeDroitQuoi::DQ_Cours_Classe,
    TypeDroitQuoi::DQ_Cours_Classe, TypeDroitQuoi::DQ_Cours_Salle};

class TServiceRessourceCoursDirect : public TServiceTable<TServiceRessourceCoursDirect, IServiceRessourceCoursDirect,
                                                          TypeRelationCoursRessource, TServiceAccesCoursDirect> {
  NV_CLASSE(TServiceRessourceCoursDirect, TServiceAccesCoursDirect)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRessourceCoursDirect";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[3];
  static const TSujetDeclare Sujets[2];
  static const TSujetParGenreDeclare SujetsParGenre[2];
  static const char* const ReglesPropres[6];
  static TXiClientServeur<TypeRelationCoursRessource>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationCoursRessource;
  }

  void CreerSurModele(TypeRelationCoursRessource& AContenuRelation, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) override;
  IPtr<IResultat> SupprimerRelations(const TCardinalDynArray& AListeRelations,
                                     TypeOptionOperationTableau AOption) override;
  void ModifierPrecisionDeRelation(uint32_t ANumeroRelationCoursRessource, TypePrecisionsRelation APrecisions,
                                   uint32_t ANumeroMatiere, uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
                                   const std::string& ANomGroupe) override;
  TypeRefusMultiple ModifierRessources(const TCardinalDynArray& AListeCours, TypeGenreRessource AGenreRessources,
                                       const TCardinalDynArray& ARessourcesRemplacees,
                                       const TCardinalDynArray& ARessourcesRemplacantes,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       TypeOptionsModifRessource AOptions) override;
  void AppliquerSubstitutionRessources(TSubstitutionRessources* ASubst) override;
  TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
                                             TypeGenreRessource AGenreRessourcesRemplacantes,
                                             const TCardinalDynArray& ANumerosRessourcesRemplacantes,
                                             TypeOptionsModifRessource AOptions) override;
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override;
  void ModifierProfesseurProprietaireRelationCoursRessource(uint32_t ANumeroRelationCoursRessource,
                                                            uint32_t ANumeroProfesseurProprietaire) override;
  IPtr<IResultat> ModifierProfesseurProprietaireTableauRelationCoursRessource(
      const TCardinalDynArray& ATableauArticles, uint32_t ANumeroProfesseurProprietaire,
      TypeOptionOperationTableau AOption) override;

  // The change of the weeks of one relation (see above), in the caller's transaction. AFilsOuRessourcePere:
  // the children of a father in which the relation's resource was changed too; empty on a refusal.
  TypeRefus _SetDomaineRelationCoursRessource(uint32_t ARelation, const TypeDomaine& ADomaine,
                                              const TCardinalDynArray& ARessourcesMemeGenreRemplacantes,
                                              TypeOptionsModifRessource AOptions,
                                              TCardinalDynArray& AFilsOuRessourcePereARemplacer);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TServiceTable::ObtenirInterface(iid, obj);
  }

  // The replacement of resources of a genre in a list of courses over the weeks, answering the refusals
  // counted per course; never called with both resource arrays empty.
  virtual TypeRefusMultiple RemplacerRessources(const TCardinalDynArray& AListeCours,
                                                TypeGenreRessource AGenreRessources,
                                                const TCardinalDynArray& ARessourcesRemplacees,
                                                const TCardinalDynArray& ARessourcesRemplacantes,
                                                const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions);

 private:
  // The rights of the request (none outside one) for the action on a relation's genre.
  void VerifierDroitGenre(const char* AMethode, TypeDroitDe AAction, TypeGenreRessource AGenre) const;
  void VerifierDroitRelation(const char* AMethode, TypeDroitDe AAction, uint32_t ARelation) const;
  void ModifierProfesseurProprietaire(uint32_t ARelation, uint32_t AProfesseur);

  // The steps of _SetDomaineRelationCoursRessource (service_ressource_cours_direct_domaine.cpp).
  TypeRefus PropagerDomaineAuxFils(const TypeRelationCoursRessource& ARelation, const TypeDomaine& ADomaine,
                                   TCardinalDynArray& AFils, TypeOptionsModifRessource AOptions,
                                   const TCardinalDynArray& ARemplacantes);
  bool CoEnseignementPreserve(const TypeRelationCoursRessource& ARelation, const TypeDomaine& ARetrait,
                              const TCardinalDynArray& ARemplacantes);
  bool MultipliciteRespectee(const TypeRelationCoursRessource& ARelation, const TypeCours& ACours,
                             TypeOptionsModifRessource AOptions, const TCardinalDynArray& ARemplacantes,
                             const TypeDomaine& AAjout, const TypeDomaine& ARetrait);
  bool AucuneSuperpositionSurAjout(uint32_t ACours, const TypeDomaine& AAjout);
  bool CorrigerGroupesDeComposante(const TypeRelationCoursRessource& ARelation);
  bool CorrigerComposantesDuGroupe(const TypeRelationCoursRessource& ARelation);
  // The body of the change, its refusals raised as ETransmetteurRefus.
  void ChangerDomaineRelation(uint32_t ARelation, const TypeDomaine& ADomaine, const TCardinalDynArray& ARemplacantes,
                              TypeOptionsModifRessource AOptions, TCardinalDynArray& AFils);
};

}  // namespace nv
