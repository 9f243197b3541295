// The relaxed subjects of a resource: the relations of `TXiRelationAssouplissementMatiereRessource`
// (diagnostic, resource kind and number, subject) that let a relaxation's plus threshold apply to the
// rules between that resource's subjects. The look-up, and the setter that makes a relation present or
// absent through the relation's table service, so that a change is journaled and notified; the engine's
// subject relaxations and the imports both use them.
//
// The forms without a base work on the current base (`BaseZyvCourante`) and answer false when there is
// none. `NumeroRelationAssouplissementMatiereRessource` and `ExisteRelationAssouplissementMatiereRessource`
// move no current article; `AccederRelationAssouplissementMatiereRessource` makes the relation found
// current; `DefinirRelationAssouplissementMatiereRessource` puts the table's current article back,
// whatever the way out. A service failure (no service, an exception) shows as false, never as an
// exception.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "model/shared/genres_ressource.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TBaseXiZYV;

// The relation's number, 0 when none (or when the base has no such table).
uint32_t NumeroRelationAssouplissementMatiereRessource(TBaseXiZYV& ABase, TypeDiagnostic ADiagnostic,
                                                       TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                       uint32_t ANumeroMatiere);
bool ExisteRelationAssouplissementMatiereRessource(TBaseXiZYV& ABase, TypeDiagnostic ADiagnostic,
                                                   TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                   uint32_t ANumeroMatiere);
// The relation made present or absent as wanted: true when it already was (no service call) or when the
// creation or the deletion succeeded.
bool DefinirRelationAssouplissementMatiereRessource(TBaseXiZYV& ABase, TypeDiagnostic ADiagnostic,
                                                    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                    bool APresence, uint32_t ANumeroMatiere);

// On the current base.
// The relation of those four values made current; false when none.
bool AccederRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource, uint32_t ANumeroMatiere);
bool ExisteRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource,
                                                   uint32_t ANumeroRessource, uint32_t ANumeroMatiere);
bool DefinirRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource, bool APresence, uint32_t ANumeroMatiere);

}  // namespace nv
