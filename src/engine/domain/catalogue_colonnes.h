// The list-column catalogue: one process-wide in-memory table (`CatalogueColonnes`) describing every
// column the lists of the graphical side can show or print. For each display context (1 to 8), list
// kind (49) and column identifier it holds whether the column is authorised, visible, editable and
// removable, its short and long titles, its rank in its list and its widths for ten screen or output
// sizes. It belongs to no base and is never stored.
//
// The columns come from constant data: thirteen families (courses, subjects, teachers, groups, classes,
// pupils, rooms, MEF, class services, guardians, councils, council participants, absences), each a
// fixed list of identifiers whose position is the column's default rank, with its titles (translation
// keys or fixed texts) and its widths. The descriptors are made from it when the catalogue is created:
// on first use (`CatalogueColonnes`), or again by `CreerCatalogueColonnes`. Titles and the fixed
// attribute rules are given by `AttribuerLibellesColonnes`, at the application's start (grid in hours)
// and after each base is loaded (the grid's sequence duration decides a few titles; the base's sites,
// inter-class breaks and establishments decide a few attributes). A re-run authorises every column
// again before re-applying the rules, so that what another component withdrew is authorised until it
// applies its own rule again.
//
// The attribute operations work on the forced context (`ContexteForce`) when it is not 0, else on the
// current display context that the display side sets (`DefinirContexteAffichageCourant`). After the
// site or inter-class rules the display composition is asked to re-layout through the hook the display
// side installs (`InstallerRetaillageAffichage`; none: nothing to re-layout).
//
// The base rules read the current base (`RangBaseCourante`): without one the site, inter-class and
// contract columns are withdrawn and the establishment column of classes too.
//
// Threads: the main thread only (the table, its window and the contexts are process-wide, unguarded); a
// caller that positions the window reads it before any other catalogue operation.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "kernel/utilisateurs_droits.h"
#include "kernel/xi_courant.h"

namespace nv {

enum TypeGenreOnglet : uint8_t {
  GO_Aucun,
  GO_PreRentree,
  GO_ZYVAnnuel,
  GO_Service,
  GO_GEP,
  GO_Quotidien,
  GO_Conseil,
  GO_Rencontre,
  GO_Courrier
};
inline constexpr uint8_t ContexteMaxCatalogue = GO_Courrier;

enum TypeGenreFichierZyV : uint8_t { FichierCFG, FichierIMP };

enum TypeEnumereListe : uint8_t {
  ListeAffichageCours,
  ListeImpressionCours,
  ListeAffichageMatiere,
  ListeImpressionMatiere,
  ListeAffichageProf,
  ListeImpressionProf,
  ListeAffichageGroupe,
  ListeImpressionGroupe,
  ListeAffichageClasse,
  ListeImpressionClasse,
  ListeAffichageEleve,
  ListeImpressionEleve,
  ListeAffichageMEF,
  ListeImpressionMEF,
  ListeAffichageSalle,
  ListeImpressionSalle,
  ListeAffichageService,
  ListeImpressionService,
  ListeAffichageConseil,
  ListeImpressionConseil,
  ListeAffichageProfesseurConseil,
  ListeImpressionProfesseurConseil,
  ListeAffichagePersonnelConseil,
  ListeImpressionPersonnelConseil,
  ListeAffichageEleveConseil,
  ListeImpressionEleveConseil,
  ListeAffichageResponsableConseil,
  ListeImpressionResponsableConseil,
  ListeAffichageSessionConseil,
  ListeImpressionSessionConseil,
  ListeAffichageRencontre,
  ListeImpressionRencontre,
  ListeAffichageSessionRencontre,
  ListeImpressionSessionRencontre,
  ListeAffichagePoleDisciplinaire,
  ListeImpressionPoleDisciplinaire,
  ListeAffichageClassePrevisionnelle,
  ListeImpressionClassePrevisionnelle,
  ListeAffichageResponsable,
  ListeImpressionResponsable,
  ListeImpressionGrilleAbsence,
  ListeImpressionListeAbsence,
  ListeImpressionClasseGrilleAbsence,
  ListeImpressionClasseListeAbsence,
  ListeImpressionConseilParProfesseur,
  ListeImpressionConseilParPersonnel,
  ListeImpressionConseilParEleve,
  ListeImpressionConseilParResponsable,
  ListeImpressionElevesDeClasse
};
inline constexpr int NombreListes = 49;
using TypeEnsembleListes = std::bitset<NombreListes>;

// The attributes of a column, as bits of a byte: bit 0 authorised, 1 visible, 2 editable, 3 removable.
enum TypeAttributColonne : uint8_t { ColAutorise, ColVisible, ColEditable, ColSupprimable };
using TypeAttributsColonne = uint8_t;
constexpr TypeAttributsColonne AttributColonne(TypeAttributColonne AAttribut) {
  return static_cast<TypeAttributsColonne>(1u << AAttribut);
}
inline constexpr TypeAttributsColonne TousAttributsColonne = 0x0F;

enum TypeGenreTailleColonne : uint8_t {
  TailleCol640X480,
  TailleCol800X600,
  TailleCol1024X768,
  TailleCol1152X864,
  TailleCol1280X1024,
  TailleCol1600X1200,
  TailleColAutre1,
  TailleColAutre2,
  TailleColExp,
  TailleColImp
};
using TypeTableauTailleColonne = std::array<int32_t, 10>;

struct TypeInfosColonne {
  uint8_t Contexte = GO_Aucun;  // TypeGenreOnglet
  uint8_t GenreFichier = FichierCFG;
  uint8_t Liste = ListeAffichageCours;  // TypeEnumereListe
  std::string NomColonne;
  TypeAttributsColonne Attributs = 0;
  std::string LibelleCourt;
  std::string LibelleLong;
  uint32_t Rang = 0;
  TypeTableauTailleColonne Taille{};
};

// The catalogue's table: ordering 1 (unique) context, list kind, identifier; ordering 2 context, list
// kind, rank; ordering 3 file kind. Each ordering stops early at a search level.
class TXiInfosColonne : public TXiCourantType<TypeInfosColonne> {
  NV_CLASSE(TXiInfosColonne, TXiCourant)
 public:
  TXiInfosColonne();
  TIndexXi* IndexParCle() const { return IndexParNumero(1); }
  TIndexXi* IndexParRang() const { return IndexParNumero(2); }
  TIndexXi* IndexParGenreFichier() const { return IndexParNumero(3); }
  // The descriptor's number; 0 when none.
  uint32_t NumeroDe(uint8_t AContexte, uint8_t AListe, const std::string& ANomColonne);
};

// The catalogue, created (and filled) on first use.
TXiInfosColonne* CatalogueColonnes();
// Frees any existing catalogue and creates one, filled with every default descriptor when ARemplir.
void CreerCatalogueColonnes(bool ARemplir);
void LibererCatalogueColonnes();

// The forced context (0: none) and the current display context the display side sets.
uint8_t ContexteForce();
void DefinirContexteForce(uint8_t AContexte);
uint8_t ContexteAffichageCourant();
void DefinirContexteAffichageCourant(uint8_t AContexte);
// The re-layout request of the current display composition; the previous routine.
using TRetaillageAffichage = void (*)();
TRetaillageAffichage InstallerRetaillageAffichage(TRetaillageAffichage ARoutine);

// Positions the window on that descriptor; true when found (the window then holds it).
bool AccederInfosColonne(uint8_t AContexte, uint8_t AListe, const std::string& ANomColonne);
// In the forced or current context: ORs (AActif) or clears the attribute bits of the descriptor and
// stores it; nothing when it does not exist.
void ModifierAttributsColonne(uint8_t AListe, const std::string& ANomColonne, bool AActif,
                              TypeAttributsColonne AAttributs);
// ModifierAttributsColonne for each list kind of the set and each column position of the set
// (teachers 0..63, classes 0..39, rooms 0..8, groups 0..15; a position beyond the family does nothing).
void ModifierAttributsColonnesProfesseur(const TypeEnsembleListes& AListes, const std::bitset<64>& APositions,
                                         bool AActif, TypeAttributsColonne AAttributs);
void ModifierAttributsColonnesClasse(const TypeEnsembleListes& AListes, const std::bitset<40>& APositions, bool AActif,
                                     TypeAttributsColonne AAttributs);
void ModifierAttributsColonnesSalle(const TypeEnsembleListes& AListes, const std::bitset<9>& APositions, bool AActif,
                                    TypeAttributsColonne AAttributs);
void ModifierAttributsColonnesGroupe(const TypeEnsembleListes& AListes, const std::bitset<16>& APositions, bool AActif,
                                     TypeAttributsColonne AAttributs);

// The position of a course identifier in the course family; 0 when it is none.
uint32_t IndiceColonneCours(const std::string& ANomColonne);
// The rank of a course column in the course print list; 0 outside the family.
uint32_t RangImpressionColonneCours(uint32_t APosition);
// The identifier of a family's column (empty outside it), for the callers that name columns by position.
std::string NomColonneProfesseur(uint32_t APosition);
std::string NomColonneClasse(uint32_t APosition);

// Titles of every descriptor, then the fixed rules, the site rule and the inter-class rule.
void AttribuerLibellesColonnes(bool AGrilleEnHeures);
// AttribuerLibellesColonnes with the current base's grid unit (hours when a sequence lasts one hour).
void AttribuerLibellesColonnesSelonBaseCourante();
void AppliquerAttributsColonnesSite();
void AppliquerAttributColonneInterclasse();
void AutoriserColonneGroupeAGenerer(bool AAutoriser);

// The functional right that governs a teacher or class column.
TypeDroitQuoi DroitDeColonneProfesseur(uint32_t APosition);
TypeDroitQuoi DroitDeColonneClasse(uint32_t APosition);

}  // namespace nv
