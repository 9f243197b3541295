// The composite operations that imports (national files, GEP, the import engine) and the conversions of
// old bases share, on the base at the kernel's current rank, built from table look-ups and the call
// wrappers (appels_services_declares.h), so that every change still goes through the services:
//   - towns and departments: a label and a department code turned into a town, found or created;
//   - GEP structure walks: the components of a GEP group, the parts of a GEP class, the class of a part;
//   - relations and references: a pupil's classes and parts, a pupil's ordered subjects, a teacher's
//     subjects from his GEP services, a teacher-level link, the discipline of a GEP discipline, a kinship
//     link by its national code;
//   - meetings and courses: a guardian replaced in or removed from a pupil's meetings, courses marked with
//     family 7. A subject-resource relaxation made present or absent is the engine's
//     (engine/domain/relations_assouplissement.h, included here for the imports).
//
// Walks save the current articles of the tables they move (`TXiCourant::SauverCourant`) and put them back
// whatever the way out; the other operations leave their tables where the last access put them, as each
// says. Service failures show only as the Booleans said; look-ups that find nothing end quietly.
//
// No state. Threads: the main thread, like the bases they work on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/horloge.h"
#include "core/listes.h"
#include "engine/domain/relations_assouplissement.h"
#include "kernel/xi_courant.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/types_cours.h"

namespace nv {

// --- towns and departments -------------------------------------------------------------------------------

// The town of a label (trimmed) and a department code: found, adopted by a town of that label without
// department, or created (the department too, with an empty label, when the code names none); true when a
// town was found, adopted or created. The towns table's current article is left on the town it ended with
// (on 0 when none), whatever the way out.
bool TrouverOuCreerVille(const TypeChaineCourte30& ALibelle, const TypeChaineCourte3& ACodeDepartement);
// The number of the town with that label (untrimmed) and the code's department, created when absent; 0 for
// an empty label. The service's exception reaches the caller.
uint32_t TrouverOuCreerNumeroVille(const TypeChaineCourte30& ALibelle, const TypeChaineCourte3& ACodeDepartement);
// Always a new town (no search) in the department of that code (its first 3 characters; none when no
// department has it), made current: false when anything raised.
bool CreerViaServiceVille(const std::string& ALibelle, const std::string& ACodeDepartement);
// The town that a place text "town (code)" designates, found or created, made current; false when the place
// names no town. The converter's exceptions reach the caller.
bool AccederVilleDepuisLieu(const std::string& ALieu);

// --- GEP structure walks ---------------------------------------------------------------------------------

// A walk routine: true stops the walk.
using TRoutineParcoursGEP = std::function<bool(void* ADonnees)>;

// The components of a GEP group, each current in the GEP divisions table while the routine runs; true when
// a routine stopped the walk. The routine may move the tables or delete the current link.
bool ParcoursComposantesDeGroupeGEP(uint32_t ANumeroGroupeGEP, const TRoutineParcoursGEP& ARoutine,
                                    void* ADonnees = nullptr);
bool ParcoursComposantesDeGroupeGEPCourant(const TRoutineParcoursGEP& ARoutine, void* ADonnees = nullptr);
uint32_t NombreComposantesDeGroupeGEPCourant();
// The parts of a GEP class, each current in the GEP divisions table.
bool ParcoursPartiesDeDivisionGEP(uint32_t ANumeroDivisionGEP, const TRoutineParcoursGEP& ARoutine,
                                  void* ADonnees = nullptr);
bool ParcoursPartiesDeDivisionGEPCourante(const TRoutineParcoursGEP& ARoutine, void* ADonnees = nullptr);
// When the current GEP division is a part, its class made the current GEP division; the links table is left
// on the link found.
bool AccederDivisionDePartieGEPCourante();

// --- relations and references ----------------------------------------------------------------------------

// The maximum order of a pupil's subject.
inline constexpr uint32_t OrdreMaximumMatiereEleve = 12;

// The pupil's link to a class or class part, deleted when there is one (other genres: nothing); both
// current articles put back.
void SupprimerRelationRessourceEleveSiExistante(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                uint32_t ANumeroEleve, bool AGestionParEleve);
// Every class link of the current pupil deleted in one array call (none: no call).
void SupprimerClassesDeEleveCourant(bool AGestionParEleve, bool ASupprimerLiensAuto);
// What a walk over pupils gives `CreerRelationsEleveCourantAvecPartiesDeSaClasse`.
struct TDonneesPartiesDeClasse {
  TCardinalDynArray Parties;
  bool* Erreur = nullptr;
};
// Links the current pupil to the parts of the list that belong to its class; a refused link sets the
// error flag. Always false, so that the walk goes on.
bool CreerRelationsEleveCourantAvecPartiesDeSaClasse(void* ADonnees);
// The subject at that order among the pupil's subjects of the year genre: the links at that order or after
// are re-pointed in turn to the new subject, the new link created after the last (or at the order asked
// when there are none), when its order is at most 12.
bool AjouterMatiereAEleve(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                          TypeModaliteDElection AModaliteDElection);
// The teacher's subjects implied by the GEP services of his GEP teachers, created when missing.
void CreerRelationsProfMatiereDepuisServicesGEP(uint32_t ANumeroProfesseur);
// A teacher-level link: created with the order given, an automatic one set to order 1, a manual one left
// alone (false).
bool AssurerRelationProfNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau, uint32_t AOrdre);
// The first discipline of the GEP discipline made current, or one created from it.
void AccederOuCreerDisciplineDeDisciplineGEP(uint32_t ANumeroDisciplineGEP);
// The kinship link of that national code made current.
bool AccederLienParenteDeCodeSconet(const TypeChaineCourte1& ACode);

// --- meetings, courses, relaxations ----------------------------------------------------------------------

// What the placement of meetings answers (the engine's side): whether a guardian is busy or unavailable at
// the place of the current meeting (placed), and the current meeting taken off the grid.
class IPlacementRencontres {
 public:
  virtual ~IPlacementRencontres() = default;
  virtual bool RessourceBloqueeSurRencontreCourante(TBaseXiZYV& ABase, uint32_t ANumeroResponsable) = 0;
  virtual void RetirerRencontreCouranteDeLaGrille(TBaseXiZYV& ABase) = 0;
};

// The routine of a walk over the meetings of one guardian and one pupil (the link current): from today on,
// the link's guardian replaced by the one given (the meeting first taken off the grid when he is blocked
// there), or, for 0, removed from the meeting. Past meetings are left as they are. Always false.
class TRemplacementResponsableRencontre {
 public:
  // No clock: the local time; no placement: nobody is blocked.
  explicit TRemplacementResponsableRencontre(THorloge AHorloge = {}, IPlacementRencontres* APlacement = nullptr);
  // ADonnees: the new guardian's number (uint32_t*), 0 to remove.
  bool operator()(void* ADonnees) const;

 private:
  THorloge FHorloge;
  IPlacementRencontres* FPlacement;  // not owned
};
// The routine with the local time and the engine's meeting solver as the placement.
bool RemplacerOuDetacherResponsableDeRencontre(void* ADonnees);

// Family 7 added to each course, written back locally (no service); a missing course raises
// EExceptionArticleInexistant.
void AjouterFamille7AuxCours(const TCardinalDynArray& ACours);

}  // namespace nv
