// The rooms a load brings to the operator's attention: the groups of rooms that hold members but count
// fewer than two occurrences, which the room lists show on their own (`ExtraireSallesSimples`). When a
// loaded base holds one, the program remembers the room list as the display to show first
// (`AdresseAffichageSallesSimples`), through the display engines the application is given
// (`MemoriserAdresseAffichage`, app/moteurs_affichage_application.h).
//
// The extraction flag of a room is a display flag: it is written into the in-memory table directly,
// neither through a service nor journalled. A room inside a group is never extracted itself: the
// outermost groups that hold it are.
//
// Threads: the main thread, on the loaded base.
#pragma once

namespace nv {

class TBaseXiDrv;

inline constexpr const char* AdresseAffichageSallesSimples = "ZYVANNUEL.SALLE.LISTE";

// The groups of rooms (rooms that are the group of a link) with fewer than two occurrences. None: false,
// nothing changed. Otherwise every room's extraction is cleared, then each such room is extracted, or,
// inside a group, its enclosing groups up to the outermost; true.
bool ExtraireSallesSimples(TBaseXiDrv& ABase);

// After a load: ExtraireSallesSimples, and the room list's address remembered when it answers true.
void ExtraireSallesSimplesApresChargement(TBaseXiDrv& ABase);

}  // namespace nv
