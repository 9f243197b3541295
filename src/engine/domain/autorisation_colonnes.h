// The authorisation of the columns of the teacher, class and group lists of the annual workgroup
// (context `GO_ZYVAnnuel` of the list-column catalogue), by the working mode of the course display and
// the connected user's rights.
//
// Each list has two sets of columns: the optimisation columns (teachers 11-17 gaps, isolated courses and
// half days, 58-60 evaluation criteria; classes 15-22, 30-32), shown in the optimisation mode, and the
// working columns (teachers 6, 18-32, 35, 36, 55, plus 57 "ColProfDerniereModif" on the display list
// when the user may modify its rights subject; classes 2-10, 13, 14, 23, plus 29 under the same right on
// the display list and 28 "ColClasseEtablissement" when the base holds more than one establishment),
// shown otherwise. A column of the shown set is authorised, except:
//   - teacher column 36 (the e-mail address) only when the user may see its rights subject;
//   - class sizes: pupil management with pupils visible withdraws column 2 (the retained size), else
//     columns 3 and 4 (the entered and computed sizes) are withdrawn;
//   - the three evaluation columns only with the expert option `debug`, and on the display list.
// A column of the other set is withdrawn; a column in neither set, or without a descriptor for this
// list, keeps its attribute.
//
// The caller gathers what the rules read in `TypeReglesColonnes` (`ReglesColonnesCourantes` reads them
// from the current base, the expert options and the given rights). The modes' flags of the course
// display are never set by this program, so both are off there.
//
// Defined with the catalogue's other rules (catalogue_colonnes_regles.cpp). No state of its own (the
// catalogue is process-wide, see catalogue_colonnes.h). Threads: main thread.
#pragma once

#include <cstdint>

#include "kernel/utilisateurs_droits.h"

namespace nv {

struct TypeReglesColonnes {
  bool ModeOptimisationProfesseurs = false;  // the course display's first mode flag
  bool ModeOptimisationClasses = false;      // its third mode flag
  bool Debug = false;                        // the expert option `debug`
  bool GestionParEleves = false;             // the base's configuration manages pupils
  bool MultiEtablissement = false;           // the base holds more than one establishment
  uint8_t ModeListesRessources = 0;          // 0 teachers, 2 classes
  IDroitDeZYV* Droits = nullptr;             // the connected user's rights; none: no right
};

// The current base's rules, the expert option `debug` and the given rights.
TypeReglesColonnes ReglesColonnesCourantes(IDroitDeZYV* ADroits);

// AListe: ListeAffichageProf or ListeImpressionProf (teachers), ListeAffichageClasse or
// ListeImpressionClasse (classes).
void AutoriserColonneProf(uint32_t APosition, uint8_t AListe, const TypeReglesColonnes& ARegles);
void AutoriserColonneClasse(uint32_t APosition, uint8_t AListe, const TypeReglesColonnes& ARegles);
// Every teacher column of both teacher lists when the resource-list mode is 0 or ATout; every class
// column of both class lists when it is 2 or ATout.
void AutoriserColonnesListesRessources(bool ATout, const TypeReglesColonnes& ARegles);
// AutoriserColonnesListesRessources without ATout, then the group size columns of the group display list
// ("ColGroupeEffSaisi", "ColGroupeEffCalcule", "ColGroupeEff") authorised exactly when the user may see
// pupils; then the displays of the group sizes are reloaded when one is current
// (`RechargerAffichagesEffectifsGroupes`, affichages_annuels.h).
void AutoriserColonnesEffectifsGroupes(const TypeReglesColonnes& ARegles);

}  // namespace nv
