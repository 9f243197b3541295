// The direct writer of the substitute courses (`TServiceSubstitutDirect`, `IServiceSubstitutDirect`, on
// the course writer, services/courses/acces_cours_direct.h): the records of the courses that stand, on
// some weeks, in the place of a normal course (a replacement, a cancelled slot, a study period). Which
// courses stand in the way and how room is made are the substitute interface's (`TAPISubstitut`,
// api_substitut.h), reached for this service's base with `GetAPISubstitut`; the writes are the course
// writer's. The methods run in the caller's transaction (the writer's nested ones inside), but for
// `DeplacerCoursSolidairement`, which opens its own and rolls it back before it raises.
// - `PoserSubstitut`: a substitute moved to a place, duration and weeks (nothing done, result 0, when all
//   three stay or the target weeks are empty); its weeks outside the departure weeks split off, room made.
// - `TrouerSubstitut`: a zone cut out of a substitute's slot (two new substitutes either side, the zone's
//   weeks taken off it); a zone missing the slot or covering it changes nothing.
// - `CreerSubstitutPlace`: a substitute of a course at a place on weeks, tried first on a temporary
//   substitute unless forced; "Erreur Substituts : Création de substitut impossible" for a zero
//   duration, a place off the grid, no substituted week or a father course; "Substitut non créé car sans
//   ressource" when taking out the blocking resources leaves none; the normal course's relations copied,
//   its substitution relation made on the cancelled weeks.
// - `ModifierMatiereSubstitut`, `ModifierDomaineSubstitut`, `PermanenceSubstitut`,
//   `ModifierPonderationSubstitut`: one field of a substitute on weeks (the other weeks split off first).
// - `CompacterSubstitut`: the identical substitutes of one normal course merged (not while the course
//   compaction of the base is locked).
// - `DeplacerCoursSolidairement`: courses moved by an offset together, all or none.
// - `RemplacerRessource`, `ForcerRemplacementRessource`, `ForcerTransfertEleves`: through the interface.
// Argument errors raise `EArgumentInvalide` with the fixed messages below; room that cannot be made
// `EErreurPoseSubstitutFairePlace`, which reaches the client with its blocking courses.
//
// Registration: `IServiceSubstitutDirect`, mask 2, its course, subject, teacher, weighting and absence
// numbers travelling as idents (a replaced or replacing resource in the table its genre chooses). Rights:
// subject `DQ_Remplacement_Professeur`.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. No state between calls. Threads:
// the main thread, one call at a time.
#pragma once

#include <cstdint>

#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "services/courses/acces_cours_direct.h"
#include "services/shared/service_table.h"

namespace nv {

class TAPISubstitut;

inline constexpr const char* MsgCreationSubstitutImpossible = "Erreur Substituts : Création de substitut impossible";
inline constexpr const char* MsgSubstitutSansRessource = "Substitut non créé car sans ressource";
inline constexpr const char* MsgModifierCoursNormal = "Erreur Substituts : impossible de modifier un cours normal";
inline constexpr const char* MsgModificationDomaineImpossible =
    "Erreur Substituts : modification de domaine impossible";
inline constexpr const char* MsgPermanenceCoursAnnuel = "Erreur : impossible de mettre en permanence un cours annuel";
inline constexpr const char* MsgDeltaPlaceNonApplicable =
    "TAPISubstitut.DeplacerCoursSolidairement avec ADeltaPlace non applicable à tous les cours";

class TServiceSubstitutDirect
    : public TServiceTable<TServiceSubstitutDirect, IServiceSubstitutDirect, TypeCours, TServiceAccesCoursDirect> {
  NV_CLASSE(TServiceSubstitutDirect, TServiceAccesCoursDirect)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSubstitutDirect";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[8];
  static TXiClientServeur<TypeCours>* TableDe(TBaseXiZYV& ABase) { return ABase.FCours; }

  void PoserSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaineDepart, const TypeDomaine& ADomaineCible,
                      uint32_t APlace, uint32_t ADuree, bool AForcer, uint32_t& ACoursResultat) override;
  void TrouerSubstitut(uint32_t ANoSubstitut, const TypePlaceEtDuree& AZone) override;
  void CreerSubstitutPlace(uint32_t ANoCoursNormal, const TypeDomaine& ADomaineAnnule,
                           const TypeDomaine& ADomaineSubstitue, uint32_t APlace, uint32_t ADuree, bool AForcer,
                           uint32_t& ANoSubstitutCree, bool APourPermanence, bool AEnleverRessourcesGenantes) override;
  void ModifierMatiereSubstitut(uint32_t ANoCoursModele, uint32_t AMatiere, uint32_t APourProf,
                                const TypeDomaine& ADomaine, uint32_t& ACoursResultat) override;
  void ModifierDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine) override;
  void PermanenceSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine, bool ADomaineAAjouter) override;
  void ModifierPonderationSubstitut(uint32_t ANoSubstitut, uint32_t APonderation, const TypeDomaine& ADomaine) override;
  void CompacterSubstitut(uint32_t ANoSubstitut) override;
  TCardinalDynArray DeplacerCoursSolidairement(const TCardinalDynArray& AListeCours,
                                               const TCardinalDynArray& ACoursAAnnuler,
                                               const TypeDomaine& ADomaineRemplace,
                                               const TypeDomaine& ADomaineRemplacant, int32_t ADeltaPlace,
                                               bool AForcer) override;
  void RemplacerRessource(uint32_t ANoCours, TypeGenreRessource AGenreRessource, uint32_t ANoRemplace,
                          TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation, uint32_t ANoRemplacant,
                          uint32_t ANoAbsence, const TypeDomaine& ADomaineInitial,
                          const TypePlaceEtDuree& AZonePossible, bool AForcerRemplacantsDeRemplacants,
                          uint32_t& ANoCoursFinal) override;
  void ForcerTransfertEleves(uint32_t ANoCoursSource, uint32_t ANoCoursCible, const TypeDomaine& ADomaineSource,
                             const TypeDomaine& ADomaineCible, uint32_t& ANoCoursFinal) override;
  void ForcerRemplacementRessource(uint32_t ANoCours, TypeGenreRessource AGenreRessource, uint32_t ANoRemplace,
                                   TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation, uint32_t ANoRemplacant,
                                   uint32_t ANoAbsence, const TypeDomaine& ADomaineInitial,
                                   const TypePlaceEtDuree& AZonePossible, bool ATrouer,
                                   uint32_t& ANoCoursFinal) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TServiceTable::ObtenirInterface(iid, obj);
  }

 private:
  TAPISubstitut& Api() const;
  uint32_t PlacesParSemaine() const;
  // The substitute's weeks outside ADomaine split off (a copy keeps them).
  void FractionnerHorsDomaine(uint32_t ASubstitut, const TypeDomaine& ADomaine);
  // The step of RemplacerRessource after the new substitute, by the kind of cancellation.
  void TraiterAnnulation(uint32_t ANoCours, TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                         uint32_t ANoAbsence, const TypePlaceEtDuree& AZone, uint32_t& ANoCoursFinal);
  // RemplacerRessource with the creation forced or not.
  void Remplacer(uint32_t ANoCours, TypeGenreRessource AGenreRessource, uint32_t ANoRemplace,
                 TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation, uint32_t ANoRemplacant, uint32_t ANoAbsence,
                 const TypeDomaine& ADomaineInitial, const TypePlaceEtDuree& AZone, bool AForcer,
                 uint32_t& ANoCoursFinal);
};

}  // namespace nv
