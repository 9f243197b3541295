// The cells of the resource lists of the timetable windows (teachers, classes and their parts, groups,
// rooms): for one resource and one column of the list-column catalogue, the text shown, the integer the
// rows sort on first (`ValeurTriMaximale` puts a row last), whether the cell counts as empty, whether it
// may be edited, and its alignment (0 left, 1 centred, 2 right).
//
// Each list is a table of descriptor rows, one per catalogue column in the catalogue's order (row n is
// column n, row 0 the catalogue's placeholder, which shows nothing): the column's name, its text, its key,
// its empty rule, its read-only rule and its alignment. The same rows drive the cell routines and the
// tests. A row without a text shows nothing; a row without a key follows the text rule: key 0 when the
// text is not empty, `ValeurTriMaximale` when it is.
//
// The teacher list keeps the product's own form: each row holds up to three routines, a text, an integer
// and a zero-is-empty answer. Its text is the text routine's, else the integer's decimal image, else
// nothing; its sort value is the integer (`ValeurTriMaximale` for 0 unless a zero-is-empty routine answers
// false), else the zero-is-empty answer (0 or 1), else 1 for an empty text and 0 otherwise, else 0.
//
// The password column (62, "ColProfMDP") shows every teacher's password through the credential's masking
// rule (`GetMotDePasseSuivantMasqueDeProfesseurNumero`), the connected teacher's too: a list on the
// operator's screen never shows a password in clear that its owner asked to hide, whoever looks at it.
//
// The cells read the base of the caller (the current base of the timetable, `BaseZyvCourante`, for the
// routines of the model that work on it); a cell positions the tables it reads on the row's resource and
// puts back every table it moved. What the display adds to a cell (the current display's address for the
// read-only name rule and the MEF texts, the list's read-only flag, the by-level mode of the class list)
// comes in `TypeContexteCellules`.
//
// The teachers' linked GEP teacher (52, 53) is the first GEP teacher the teacher's links name; the
// classes' establishment (28) its kind, name and RNE code.
// The family columns (teachers 4, classes 6) name the resource's sub-family in the family its genre's
// colours follow (`FamilleDesCouleurs`, familles.h). The half-board days (teachers 5, classes 7) count
// the grid's days that have a half-board period: "Aucun" when the resource takes none of them, "Tous"
// when it takes all, else the days taken, "/", the days counted. The meeting columns read the current
// meeting session: the teacher's room there (49) and, as the key of 56, minus the teacher's meeting rate
// (the minutes of its meetings x 100 div the session's minutes the teacher is available; the largest
// integer when none is). The occupation rates (teachers 54, classes 24) are those of the working weeks
// (engine/placement/taux_occupation.h): "t%", else "XXX" (a teacher's past 99999 or below 0, a class's
// without available time), the key minus t. A group row shows the calendar the display recorded in it
// (7, from the context) and its contract (9): the translation of "WinAffGroupeContratIncorrect" for a
// group of components left with the empty contract, else the contract's label, read-only where the
// contract may not be changed.
// The class-part rows give the part's name, sizes, occupation, statistics against its class's, last
// modification and entered-or-computed size; their other columns are empty and read-only.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace nv {

struct TypeDuree;  // core/duree.h

class TBaseXiZYV;

inline constexpr uint8_t AlignementGauche = 0;
inline constexpr uint8_t AlignementCentre = 1;
inline constexpr uint8_t AlignementDroite = 2;

struct TypeValeurCellule {
  std::string Texte;
  int32_t Cle = 0;
  bool Vide = false;
  bool LectureSeule = false;
  uint8_t Alignement = AlignementGauche;
  bool operator==(const TypeValeurCellule&) const = default;
};

// The text rule: key 0 for a text, the largest integer for none; empty exactly without text; editable,
// left.
TypeValeurCellule RegleTexte(std::string ATexte);

struct TypeContexteCellules {
  std::string AdresseAffichage;  // the current display's dotted address
  bool ListeEnLectureSeule = false;
  bool ParNiveau = false;        // the class list shown by level
  uint32_t CalendrierLigne = 0;  // the calendar the display recorded in a group row
};
// The current display's address (app/navigation_affichage.h) with the flags given.
TypeContexteCellules ContexteCellulesCourant(bool AListeEnLectureSeule, bool AParNiveau);

// The half-board days of a teacher's or a class's constraints, as above; empty without a grid.
std::string StrJoursDemiPensionProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur);
std::string StrJoursDemiPensionClasse(TBaseXiZYV& ABase, uint32_t AClasse);
// An occupation rate in the form of the lists: "t%" from ATauxMinimal to ATauxMaximal, else "XXX".
std::string StrTauxOccupationColonne(int32_t ATaux, int32_t ATauxMinimal, int32_t ATauxMaximal);

// --- The teacher list ---

using TTexteColonneProfesseur = std::string (*)(TBaseXiZYV& ABase, uint32_t AProfesseur);
using TEntierColonneProfesseur = int64_t (*)(TBaseXiZYV& ABase, uint32_t AProfesseur);
using TZeroVideColonneProfesseur = bool (*)(TBaseXiZYV& ABase, uint32_t AProfesseur);

struct TDescripteurColonneProfesseur {
  const char* Nom;
  TTexteColonneProfesseur Texte;
  TEntierColonneProfesseur Entier;
  TZeroVideColonneProfesseur ZeroEstVide;
};

inline constexpr uint32_t NombreColonnesProfesseurs = 64;
inline constexpr uint32_t ColonneProfMDP = 62;
// The 64 rows, row n for column n.
std::span<const TDescripteurColonneProfesseur> ColonnesProfesseurs();

// A column outside the table gives an empty text and the sort value 0; a missing teacher the empty text.
std::string TexteColonneProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t AColonne);
int32_t ValeurTriColonneProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t AColonne);
// The sort rule of one row over its routines' answers.
int32_t ValeurTriDescripteurProfesseur(const TDescripteurColonneProfesseur& ADescripteur, TBaseXiZYV& ABase,
                                       uint32_t AProfesseur);

// --- The class, group and room lists ---

// How a cell's read-only flag is decided.
enum class TypeLectureSeuleColonne : uint8_t {
  Editable,
  LectureSeule,
  SelonListe,  // the list's read-only flag
  RegleNom,    // a class's or group's name: read-only on the national exchanges' list of that kind
  SelonListeSaufSalleSimpleDansGroupe,  // read-only for a simple room inside a room group, else the list's flag
  SelonListeEtContrat,                  // the list's flag, and read-only where the group's contract may not be changed
};
// How a cell's empty flag is decided.
enum class TypeVideColonne : uint8_t {
  Jamais,
  TexteVide,    // the text is empty
  ValeurNulle,  // the key is 0 or the largest integer
  CleUn,        // the key is 1
};

using TTexteColonne = std::string (*)(TBaseXiZYV& ABase, const TypeContexteCellules& AContexte, uint32_t ANumero);
using TCleColonne = int64_t (*)(TBaseXiZYV& ABase, const TypeContexteCellules& AContexte, uint32_t ANumero);

struct TDescripteurColonne {
  const char* Nom;
  TTexteColonne Texte;  // nil: no text
  TCleColonne Cle;      // nil: the text rule's key
  TypeVideColonne Vide;
  TypeLectureSeuleColonne LectureSeule;
  uint8_t Alignement;
};

// The class rows of the class list (35 rows), its class-part rows (the same columns, row n for column n),
// the group rows of the group list (11) and the rows of the room list (9).
std::span<const TDescripteurColonne> ColonnesClasses();
std::span<const TDescripteurColonne> ColonnesPartiesDeClasse();
std::span<const TDescripteurColonne> ColonnesGroupes();
std::span<const TDescripteurColonne> ColonnesSalles();

// Sort keys the columns of several lists share: a duration by its seconds; a count whose 0 sorts last; the
// shortened days of a teacher's or a class's constraints (the earliest guaranteed days and hours, then the
// latest, each pair only when both are set).
int64_t SecondesCleColonne(TypeDuree ADuree);
int64_t MaxSiNulCleColonne(int64_t AValeur);
template <class TContraintes>
int64_t JoursEcourtesCleColonne(const TContraintes& AContraintes) {
  const TContraintes& c = AContraintes;
  int64_t v = 0;
  if (c.JoursEcourtesAuPlusTotGarantis != 0 && c.NombreHeuresEcourteesAuPlusTot != 0)
    v += int64_t{c.JoursEcourtesAuPlusTotGarantis} * 10000 + int64_t{c.NombreHeuresEcourteesAuPlusTot} * 1000;
  if (c.JoursEcourtesAuPlusTardGarantis != 0 && c.NombreHeuresEcourteesAuPlusTard != 0)
    v += int64_t{c.JoursEcourtesAuPlusTardGarantis} * 100 + c.NombreHeuresEcourteesAuPlusTard;
  return v;
}

// The cell of one row of the table; a column outside it, or the placeholder: empty text, key 0,
// read-only, left. Keys beyond the 32 bits are kept within them.
TypeValeurCellule ValeurCellule(std::span<const TDescripteurColonne> AColonnes, TBaseXiZYV& ABase,
                                const TypeContexteCellules& AContexte, uint32_t ANumero, uint32_t AColonne);

}  // namespace nv
