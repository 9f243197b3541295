// The report of a merge or a conversion (`TRapportFusion`) without widgets, which the report window
// shows: the data of both bases counted before the run (the destination as it was, the source), the
// destination counted again after it, and, after a conversion, what changed in the grid and the year.
//
// Rows (`TypeRubriqueFusion`, 17): subjects, teachers, classes, class parts, groups, pupils, rooms,
// sites, MEF, forecast services, courses and those in failure, absences, councils and those in failure,
// meetings and those in failure; the built-in records every base holds are left out of the counts. A
// merge shows the 17 rows (16 when the destination does not manage pupils one by one) in four columns;
// a conversion the seven rows from the courses on, in three. A cell after the run is red when it
// differs from the destination before (merge) or from the source (conversion).
//
// Texts are translation keys (`TexteTraduit`). Threads: the main thread; each count runs with its base
// made current, the former current base given back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/merge/parametre_zyv_fusion.h"

namespace nv {

class TBaseXiZYV;
class TNetBase;

enum TypeRubriqueFusion : uint8_t {
  rfMatiere,
  rfProfesseur,
  rfClasse,
  rfPartie,
  rfGroupe,
  rfEleve,
  rfSalle,
  rfSite,
  rfMEF,
  rfService,
  rfCours,
  rfCoursEchec,
  rfAbsence,
  rfConseil,
  rfConseilEchec,
  rfRencontre,
  rfRencontreEchec
};
inline constexpr size_t NombreRubriquesFusion = 17;

using TypeComptesRapportFusion = std::array<int32_t, NombreRubriquesFusion>;

// The counts of one base.
TypeComptesRapportFusion CompterDonneesRapportFusion(TBaseXiZYV& ABase);
// The row's label: its key's text, behind five blanks for the rows "of which in failure".
std::string LibelleRubriqueFusion(TypeRubriqueFusion ARubrique);
// "+ n", "- n" or "0".
std::string NombreSigneRapport(int32_t ANombre);

enum class TypeAlignementRapport : uint8_t { Gauche, Centre, Droite };

struct TypeColonneRapportFusion {
  const char* Nom;
  int32_t Largeur;
  const char* CleEntete;
};

// The grid values after a conversion and which of them changed against the source.
struct TypeModificationsConversion {
  std::string PasHoraire, DureeSequence, NbSequences, DateDebut, DateFin, PremierJour, JoursOuvres;
  bool PasHoraireChange = false, DureeSequenceChange = false, NbSequencesChange = false, DateDebutChange = false,
       PremierJourChange = false, JoursOuvresChange = false;
  bool AucuneModification() const {
    return !PasHoraireChange && !DureeSequenceChange && !NbSequencesChange && !DateDebutChange && !PremierJourChange &&
           !JoursOuvresChange;
  }
};

class TRapportFusion {
 public:
  // Counts the destination and the source as they are; the period that receives the merge and the
  // sequences moved at each end of the day taken from the record (with the destination current).
  TRapportFusion(TNetBase& ADest, TNetBase& ASource, const TypeParametreZYVFusion& AOptions, bool AEnConversion);

  bool EnConversion() const { return FEnConversion; }
  // The rows shown, in row order, and the columns.
  const std::vector<TypeRubriqueFusion>& Rubriques() const { return FRubriques; }
  std::vector<TypeColonneRapportFusion> Colonnes() const;
  // A cell's text (row 0 the header), alignment and colour.
  std::string Cellule(size_t ALigne, size_t AColonne) const;
  TypeAlignementRapport Alignement(size_t ALigne, size_t AColonne) const;
  bool CelluleRouge(size_t ALigne, size_t AColonne) const;

  int32_t NbDestAvant(TypeRubriqueFusion R) const { return FNbDestAvant[R]; }
  int32_t NbSource(TypeRubriqueFusion R) const { return FNbSource[R]; }
  int32_t NbDestApres(TypeRubriqueFusion R) const { return FNbDestApres[R]; }

  uint32_t NumeroPeriodeCalendrierFusion() const { return FNumeroPeriodeCalendrierFusion; }
  int32_t NbSequencesAvant() const { return FNbSequencesAvant; }
  int32_t NbSequencesApres() const { return FNbSequencesApres; }

  // The destination counted after the run, the grid values and the warnings read.
  void ActualiserApresConversion(const TypeParametreZYVFusion& AOptions);
  bool Actualise() const { return FActualise; }

  // --- texts ---
  std::string Titre() const;
  std::string Info1() const;
  std::string NomBase1() const { return FNomSource; }
  // Empty in a conversion.
  std::string Info2() const;
  std::string NomBase2() const { return FEnConversion ? std::string() : FNomDest; }
  const TypeModificationsConversion& Modifications() const { return FModifications; }
  // Empty when not shown.
  std::string CoursNonImportes() const { return FCoursNonImportes; }
  std::string RelationSallesNonImportees() const { return FRelationSalles; }

 private:
  bool FEnConversion;
  uint32_t FRangDest, FRangSource;
  std::string FNomDest, FNomSource;
  std::vector<TypeRubriqueFusion> FRubriques;
  TypeComptesRapportFusion FNbDestAvant{}, FNbSource{}, FNbDestApres{};
  uint32_t FNumeroPeriodeCalendrierFusion = 0;
  std::string FLibellePeriode;
  int32_t FNbSequencesAvant = 0, FNbSequencesApres = 0;
  bool FActualise = false;
  TypeModificationsConversion FModifications;
  std::string FCoursNonImportes, FRelationSalles;
};

}  // namespace nv
