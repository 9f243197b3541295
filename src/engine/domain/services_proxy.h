// The service interfaces the domain model takes from a base's proxies, one getter per interface (each a
// form of `TBaseXi::GetService<I>()`, nil when the base has no such service), and the guarded calls of the
// group, class-part and partition services over them. Each calls one method once and answers a Boolean:
// false when the service is missing or raised; an array call answers true at once for an empty array,
// otherwise it passes `OOT_ContinuerSiErreur` and answers false when the result reports a failed
// element. A creation answers the created number (0 on failure) with the table made current on it. The
// `...Courant(e)` forms act on the current article of the group or part table.
//
// On top of them, the selection of the automatically generated structures that nothing uses any more
// (`StructuresAutomatiquesInutilisees`): the groups made by a split of pupils that no course holds on any
// week, the class parts generated for a subject or otherwise that no course holds and no pupil belongs
// to, and the generated partitions none of whose parts is used or holds pupils. A group or part that a
// relation names is kept whatever the relation's weeks (a cancelled course still holds it). Their
// deletion (`SupprimerStructuresAutomatiquesInutilisees`) takes the groups, then the parts, then the
// partitions that are still unused once those parts are gone. The refresh of the part colours of every
// class (`MettreAJourCouleursToutesClasses`) goes on past a failing class.
//
// The routines take the base and put back the current articles they move. No state. Threads: the thread
// that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/interface.h"
#include "core/listes.h"
#include "kernel/base_xi.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

class TBaseXiZYV;

// --- Getters ---
inline IPtr<IServiceCoursDirect> GetServiceCoursDirect(TBaseXi& ABase) {
  return ABase.GetService<IServiceCoursDirect>();
}
inline IPtr<IServicePlacementCoursDirect> GetServicePlacementCoursDirect(TBaseXi& ABase) {
  return ABase.GetService<IServicePlacementCoursDirect>();
}
inline IPtr<IServicePartition> GetServicePartition(TBaseXi& ABase) { return ABase.GetService<IServicePartition>(); }
inline IPtr<IServiceCoursConseilDeClasse> GetServiceCoursConseilDeClasse(TBaseXi& ABase) {
  return ABase.GetService<IServiceCoursConseilDeClasse>();
}
inline IPtr<IServiceCoursGenantSession> GetServiceCoursGenantSession(TBaseXi& ABase) {
  return ABase.GetService<IServiceCoursGenantSession>();
}
inline IPtr<IServiceGroupe> GetServiceGroupe(TBaseXi& ABase) { return ABase.GetService<IServiceGroupe>(); }
inline IPtr<IServicePartieDeClasse> GetServicePartieDeClasse(TBaseXi& ABase) {
  return ABase.GetService<IServicePartieDeClasse>();
}
// The direct write of a course record, asked of the base by the interface's identifier.
inline IPtr<IServiceCours_DirectBasNiveau> GetServiceCoursDirectBasNiveau(TBaseXi& ABase) {
  return ABase.GetService<IServiceCours_DirectBasNiveau>();
}

// --- Groups ---
// A group of that name; its number, the group table on it; 0 on failure.
uint32_t AppelServiceGroupe_Creer(TBaseXiZYV& ABase, const std::string& ANom);
// A group made from the record (which the service may complete); true when the group table could be put
// on the new group.
bool AppelServiceGroupe_CreerSurModele(TBaseXiZYV& ABase, TypeGroupe& AGroupe);
bool AppelServiceGroupe_Supprimer(TBaseXiZYV& ABase, uint32_t ANumeroGroupe);
bool SupprimerGroupeCourant(TBaseXiZYV& ABase);
bool AppelServiceGroupe_SupprimerTableau(TBaseXiZYV& ABase, const TCardinalDynArray& AGroupes);
bool AppelServiceGroupe_ModifierNom(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, const std::string& ANom);
bool ModifierNomGroupeCourant(TBaseXiZYV& ABase, const std::string& ANom);
bool AppelServiceGroupe_ModifierEffectifTableau(TBaseXiZYV& ABase, const TCardinalDynArray& AGroupes,
                                                uint32_t AEffectif);
bool AppelServiceGroupe_ModifierGEPGroupe(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP);
bool ModifierGEPGroupeCourant(TBaseXiZYV& ABase, uint32_t ANumeroGroupeGEP);
bool AppelServiceGroupe_ModifierContrat(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, uint32_t ANumeroContrat);
bool ModifierContratGroupeCourant(TBaseXiZYV& ABase, uint32_t ANumeroContrat);
bool AppelServiceGroupe_MettreAJourContratDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse);

// --- Class parts ---
// A part of that name of the class in the partition (0: none); its number, the part table on it; 0 on
// failure.
uint32_t AppelServicePartieDeClasse_Creer(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ANumeroClasse,
                                          uint32_t ANumeroPartition, bool AOptionsCreerRelations);
bool AppelServicePartieDeClasse_Supprimer(TBaseXiZYV& ABase, uint32_t ANumeroPartieDeClasse, bool AGestionParEleve);
bool SupprimerPartieCourante(TBaseXiZYV& ABase, bool AGestionParEleve);
bool AppelServicePartieDeClasse_SupprimerTableau(TBaseXiZYV& ABase, const TCardinalDynArray& AParties,
                                                 bool AGestionParEleve);
bool AppelServicePartieDeClasse_ModifierEffectifTableau(TBaseXiZYV& ABase, const TCardinalDynArray& AParties,
                                                        uint32_t AEffectif);
// `GAPMatiere` goes through the subject form, the value being the subject; any other kind with its value.
bool ModifierGenerationAutomatiquePartie(TBaseXiZYV& ABase, uint32_t ANumeroPartieDeClasse,
                                         TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                         uint32_t AValeurGeneration);
bool ModifierGenerationAutomatiquePartieCourante(TBaseXiZYV& ABase,
                                                 TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                                 uint32_t AValeurGeneration);
bool AppelServicePartieDeClasse_ModifierDivisionGEP(TBaseXiZYV& ABase, uint32_t ANumeroPartieDeClasse,
                                                    uint32_t ANumeroDivisionGEP);
bool ModifierDivisionGEPPartieCourante(TBaseXiZYV& ABase, uint32_t ANumeroDivisionGEP);

// --- Partitions ---
// A partition of that name of the class; its number, the partition table on it; 0 on failure.
uint32_t AppelServicePartition_Creer(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ANumeroClasse,
                                     TypeGenreGenerationAutomatiquePartie AGenerationAutomatique);
bool AppelServicePartition_SupprimerTableau(TBaseXiZYV& ABase, const TCardinalDynArray& APartitions,
                                            bool AGestionParEleve);
bool AppelServicePartition_MettreAJourCouleurDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse);

// The part colours of every class, in creation order; false when one class failed, the later ones being
// refreshed all the same.
bool MettreAJourCouleursToutesClasses(TBaseXiZYV& ABase);

// --- Unused automatic structures ---

struct TypeStructuresInutilisees {
  TCardinalDynArray Groupes;
  TCardinalDynArray Parties;
  TCardinalDynArray Partitions;
};

// The partitions generated automatically (a generation from `GAPMatiere` to `GAPAutre`), by generation
// kind then number, the partition table on each while the routine runs (which may delete it); stops at
// the first true, which it answers. Position restored.
bool ParcourirPartitionsAutomatiques(TBaseXiZYV& ABase, const std::function<bool()>& ARoutine);
// The groups, parts and partitions described above, each in its table's order.
TypeStructuresInutilisees StructuresAutomatiquesInutilisees(TBaseXiZYV& ABase);
// Deletes the unused groups, then the unused parts, then the partitions unused once those parts are gone
// (the pupils' memberships following as the configuration says, read once); an empty selection calls
// nothing. False when a deletion failed, the next ones being made all the same.
bool SupprimerStructuresAutomatiquesInutilisees(TBaseXiZYV& ABase);

}  // namespace nv
