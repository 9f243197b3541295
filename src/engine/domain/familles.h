// Families and sub-families of a base seen from the model (the n-th family of a genre, the n-th
// sub-family of a family, their names), the default sub-family of each kind of list, and the small
// look-ups of council sessions (the text of a session time, the duration of a session place, the
// sessions of a marking period), and the family whose sub-families colour each kind of resource.
//
// Default sub-families: a table of 9 rows x 19 columns of sub-family numbers (0: none) kept with its
// base (`TSousFamillesParDefaut`, one per base among the base's transactional singletons), filled when
// the base of rank 0 opens (`InitialiserSousFamillesParDefaut`): the column is the kind of list, each
// row the same; column c of a family kind receives the first sub-family (name order) of the first
// family (name order) of that kind. A cell outside the table reads 0.
//
// The Acceder routines leave their table on the article found (and where it was when none is); the
// other routines put back what they move, also when an exception passes. Missing articles give 0,
// false or the empty text; nothing raises and nothing here writes to the base's tables.
// Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/duree.h"
#include "core/listes.h"
#include "kernel/objets_transactionnels.h"
#include "model/timetable/table_zyv_famille.h"

namespace nv {

class TBaseXiZYV;

// --- Families and sub-families (tables left positioned) ---

// The family of rank ARang (from 1; 0 counts as 1) of the genre in name order; false for FamAucun and
// past the genre's last family.
bool AccederFamilleDuGenre(TBaseXiZYV& ABase, uint32_t ARang, TypeGenreFamille AGenre);
// The sub-family of rank ARang (from 1; 0 counts as 1) of the family in name order.
bool AccederSousFamilleDeFamille(TBaseXiZYV& ABase, uint32_t ARang, uint32_t ANumeroFamille);
std::string StrNomSousFamilleCourante(TBaseXiZYV& ABase);
std::string StrNomSousFamille(TBaseXiZYV& ABase, uint32_t ANumero);

// --- The families the colours follow ---

// The family whose sub-families colour a kind of resource (subjects, teachers, classes; one per genre,
// process-wide as the display settings are): the family chosen when it is one of that genre in the base,
// else the first family of the genre in name order; 0 when the genre has none.
uint32_t FamilleDesCouleurs(TBaseXiZYV& ABase, TypeGenreFamille AGenre);
// 0 gives the genre back its first family.
void DefinirFamilleDesCouleurs(TypeGenreFamille AGenre, uint32_t ANumeroFamille);
// The sub-family in which the element stands in that family; 0 when none.
uint32_t SousFamilleDElementDansFamille(TBaseXiZYV& ABase, uint32_t ANumeroFamille, uint32_t ANumeroElement);
// The name of the element's sub-family in the family of its genre's colours; empty when none.
std::string StrSousFamilleDesCouleurs(TBaseXiZYV& ABase, TypeGenreFamille AGenre, uint32_t ANumeroElement);

// --- Default sub-families ---

inline constexpr uint32_t LignesSousFamillesParDefaut = 9;
inline constexpr uint32_t ColonnesSousFamillesParDefaut = 19;

// The family kind of a column of the table; FamAucun for the columns without one (0, 8 to 18).
TypeGenreFamille GenreFamilleDeColonne(uint32_t AColonne);

class TSousFamillesParDefaut : public TObjetTransactionnel {
  NV_CLASSE(TSousFamillesParDefaut, TObjetTransactionnel)
 public:
  using TypeTable = std::array<std::array<uint32_t, ColonnesSousFamillesParDefaut>, LignesSousFamillesParDefaut>;

  // 0 outside the table.
  uint32_t Cellule(uint32_t ALigne, uint32_t AColonne) const {
    return ALigne < LignesSousFamillesParDefaut && AColonne < ColonnesSousFamillesParDefaut ? FTable[ALigne][AColonne]
                                                                                            : 0;
  }
  void Remplir(const TypeTable& ATable) { FTable = ATable; }

 private:
  TypeTable FTable{};
};

// The table of the base, created (all 0) on first use.
TSousFamillesParDefaut& SousFamillesParDefaut(TBaseXiZYV& ABase);
// Zeroes the base's table and fills it from its families; nothing without a base or a families table.
void InitialiserSousFamillesParDefaut(TBaseXiZYV* ABase);

// --- Council sessions ---

// The current session time "hh:nn" with the separator given; empty for no time (exactly midnight) or no
// current session time.
std::string StrHoraireSessionCourante(TBaseXiZYV& ABase, const std::string& ASeparateur = ":");
// The grid's duration of a place divided by the current session's places per place; the null duration
// without a session or with 0 places per place.
TypeDuree DureePlaceSession(TBaseXiZYV& ABase);
// The sessions of the marking period, in the sessions table's current order, the table on each, until the
// routine answers true; the table is put back.
using TRoutineSession = std::function<bool(void* AParametre)>;
bool ParcoursSessionsDeLaPeriodeNotation(TBaseXiZYV& ABase, uint32_t ANumeroPeriodeNotation,
                                         const TRoutineSession& ARoutine, void* AParametre);
// Adds the current session's number to the TCardinalDynArray AParametre; answers false.
bool AjouterSessionCourante(TBaseXiZYV& ABase, void* AParametre);

}  // namespace nv
