// The selections of the resource lists: each list slot keeps its selected lines as 32-bit codes, so that
// a selection survives a new order of the rows, and turns a selected resource into its code and back.
//
//   slot          encoder (mother number and genre, daughter number and genre -> code)       decoder
//   1 subjects    the same number twice, whatever the genres: that number                    the number twice
//   2 teachers    genre 0, the same teacher twice: the teacher's number                       the teacher twice
//   3 classes     genre 2 with the class itself, or one of its parts (genre 3): the bitwise   the class (genre 2),
//                 complement of (class rank + part rank x 65536), ranks in the tables'        and its part (3)
//                 ident indexes, part rank 0 for the class itself                             when a rank is there
//   5 groups      genre 1, the group itself (its rank) or a class or part that is one of its  the group (1), and
//                 components (group rank + relation rank x 65536)                             the component of a
//                                                                                             relation of its own
//   6 rooms       genre 4, the same room twice: the room's number                             its outermost room
//                                                                                             group (or itself),
//                                                                                             then the room
//   7 courses     the same course twice: the course's number                                  the course twice
//   8 MEF         as the subjects                                                             the number twice
// An encoder refuses what its row does not accept; a decoder refuses a code that designates nothing (all
// numbers and genres 0). A genre maps to its slot: teacher 2, group 5, class and class part 3, room 6,
// any other 0.
//
// Making a resource current (`RendreRessourceCouranteDansListe`): the slot of its genre (a class part
// goes to the group list when the lists were last switched to groups, else to the class list), its
// container (a part in group mode: the first group that has it as a component, none without; else its
// class; anything else itself), encoded by the slot; a refused code changes nothing; otherwise, when
// asked, the slot's selection and shown data are emptied, and the code is added to both. The last genre
// and number made current are kept, and the lists' mode is the genre last selected (a class part counting
// as a class unless the mode is groups).
//
// State: the slots' selections and shown data, the lists' mode and the last resource made current,
// process-wide (README). Threads: the main thread, as the displays.
#pragma once

#include <cstdint>
#include <optional>

#include "core/listes.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;

inline constexpr uint32_t SlotListeMatieres = 1;
inline constexpr uint32_t SlotListeProfesseurs = 2;
inline constexpr uint32_t SlotListeClasses = 3;
inline constexpr uint32_t SlotListeGroupes = 5;
inline constexpr uint32_t SlotListeSalles = 6;
inline constexpr uint32_t SlotListeCours = 7;
inline constexpr uint32_t SlotListeMEF = 8;
inline constexpr uint32_t NombreSlotsListes = 19;

struct TypeRessourceSelection {
  uint32_t NumeroMere = 0;
  uint8_t GenreMere = 0;
  uint32_t NumeroFille = 0;
  uint8_t GenreFille = 0;
  bool operator==(const TypeRessourceSelection&) const = default;
};

uint32_t SlotListeDeGenre(TypeGenreRessource AGenre);

// No code for a slot without encoder, or what it refuses.
std::optional<int32_t> EncoderSelectionListe(TBaseXiZYV& ABase, uint32_t ASlot,
                                             const TypeRessourceSelection& ARessource);
std::optional<TypeRessourceSelection> DecoderSelectionListe(TBaseXiZYV& ABase, uint32_t ASlot, int32_t ACode);

struct TypeSelectionListe {
  TIntegerDynArray Selection;
  TIntegerDynArray DonneesAffichees;
};
// The slot's state; slots outside 0..18 share one that nothing reads.
TypeSelectionListe& SelectionListe(uint32_t ASlot);
// The lists' mode: the genre last selected (Professeur at start).
TypeGenreRessource ModeListes();
void DefinirModeListes(TypeGenreRessource AGenre);
// The last resource made current.
TypeGenreRessource GenreRessourceRendueCourante();
uint32_t NumeroRessourceRendueCourante();

// False when nothing changed.
bool RendreRessourceCouranteDansListe(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, bool AVider);

}  // namespace nv
