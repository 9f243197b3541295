// Table unit of the course cancellations (`TXiAnnulationCours`): on which weeks a course does not take
// place and why, one article per course and cause. A cause is a kind (temporary, to make room, manual,
// absence) and, for an absence, the resource absence behind it (the only kind whose number designates
// a table: the reference by genre maps only gcaAbsence to the absences).
//
// Weeks meet a domain when they share one of the valid weeks 1 to 52. No state beyond the articles; the
// tables given to the constructor are borrowed. Threads: the base's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_declaration.h"

namespace nv {

// The stored kinds of cause.
NV_ENUM(TypeGenreCauseAnnulation, uint8_t, gcaTemporaire, gcaPourFairePlace, gcaManuelle, gcaAbsence)
// Every cause of a cancelled week a caller may ask about; this table answers for the first four.
NV_ENUM(TypeCauseAnnulationCours, uint8_t, cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire, cacSubstitut,
        cacSessionConseil, cacConseilDeClasse, cacJourFerie)
using TypeCausesAnnulationCours = TEnsemble<TypeCauseAnnulationCours, 8>;
// Every cause: the weeks a course does not take place for any reason.
inline constexpr TypeCausesAnnulationCours ToutesCausesAnnulation = [] {
  TypeCausesAnnulationCours c;
  for (size_t i = 0; i < 8; ++i) c.Inclure(static_cast<TypeCauseAnnulationCours>(i));
  return c;
}();
using TypeGenresRessource = TEnsemble<TypeGenreRessource, NombreGenresRessource>;

#define NV_TABLE_AnnulationCours(E)                                                                        \
  E(Champ, uint32_t, Ident)                                                                                \
  E(Champ, uint32_t, NumeroCours)                                                                          \
  E(Champ, TypeGenreCauseAnnulation, GenreCauseAnnulation)                                                 \
  E(Champ, uint32_t, NumeroCauseAnnulation)                                                                \
  E(Champ, TypeDomaine, DomaineAnnulation)                                                                 \
  E(Table, AbsenceRessource)                                                                               \
  E(Table, Cours)                                                                                          \
  E(Index, CoursEtCauseAnnulation, Unique, "NumeroCours", "GenreCauseAnnulation", "NumeroCauseAnnulation") \
  E(Index, CauseAnnulation, NonUnique, "GenreCauseAnnulation", "NumeroCauseAnnulation")                    \
  E(Reference, "NumeroCours", Cours, NullInterdit)                                                         \
  E(ReferenceDuGenre, "NumeroCauseAnnulation", GenreCauseAnnulation, NullAutorise)                         \
  E(Cle, NumeroArticleDeCoursEtCauseAnnulation, CoursEtCauseAnnulation, NumeroCours, GenreCauseAnnulation, \
    NumeroCauseAnnulation)                                                                                 \
  E(Liste, NumerosArticlesDeCoursNumero, NumeroCours)

NV_TABLE(AnnulationCours)

class TXiAnnulationCours : public TXiAnnulationCours_Base {
  NV_CLASSE(TXiAnnulationCours, TXiAnnulationCours_Base)
 public:
  using TXiAnnulationCours_Base::TXiAnnulationCours_Base;

  // The cancellations caused by absence n (index 3).
  TCardinalDynArray NumerosArticlesDeCauseAnnulationNumero(uint32_t ANumero);

  bool LAnnulationCoursNumeroEstDueAUneAbsence(uint32_t ANumero) const;
  // The cause number for an absence, else 0.
  static uint32_t GetAbsenceCauseAnnulation(TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                            uint32_t ANumeroCauseAnnulation) {
    return AGenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence ? ANumeroCauseAnnulation : 0;
  }
  // In ascending article number: the cancellations caused by the absence, and their courses.
  TCardinalDynArray NumerosArticlesDueAAbsenceNumero(uint32_t ANumeroAbsence);
  TCardinalDynArray NumerosCoursDueAAbsenceNumero(uint32_t ANumeroAbsence);
  // For each cancellation caused by an absence of that reason (ascending number), its course (a course
  // cancelled by two such absences comes twice).
  TCardinalDynArray NumerosCoursAnnulesParAbsenceDeMotifNumero(uint32_t ANumeroMotifAbsence);

  // The absences of the genres cancelling the course on weeks of the domain (index 2 order).
  TCardinalDynArray ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                   TypeGenresRessource AGenresRessource);
  // The same for one genre; only the absences of ANumeroRessource when it is not 0.
  TCardinalDynArray ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                  TypeGenreRessource AGenreRessource,
                                                                  uint32_t ANumeroRessource);
  bool LeCoursNumeroEstAnnuleSurLeDomaineParUneAbsenceDeRessourceDuGenre(uint32_t ANumeroCours,
                                                                         const TypeDomaine& ADomaine,
                                                                         TypeGenreRessource AGenreRessource);
  // The cancellations (index 2 order) on weeks of the domain caused by an absence of the genre (of
  // that resource unless 0), of course APourCoursNumero unless 0.
  TCardinalDynArray NumerosArticlesPourAbsenceDuGenreNumero(const TypeDomaine& ADomaine,
                                                            TypeGenreRessource AGenreRessource,
                                                            uint32_t ANumeroRessource, uint32_t APourCoursNumero);
  // Every cancellation on weeks of the domain (index 2 order).
  TCardinalDynArray NumerosArticlesSurDomaine(const TypeDomaine& ADomaine);

  // The cancelled weeks of that course and cause; empty when none.
  TypeDomaine DomaineAnnulationPourCause(uint32_t ACours, TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation);
  // The union of the course's cancelled weeks whose kind the filter selects (cacAbsence, cacManuelle,
  // cacPourFairePlace, cacTemporaire; the other causes select nothing here).
  TypeDomaine DomaineAnnulationDirecteDeCoursNumero(uint32_t ANumeroCours, TypeCausesAnnulationCours AFiltre);
  // The union of the course's weeks cancelled by absences.
  TypeDomaine DomaineAnnulationPourCauseAbsenceDeCoursNumero(uint32_t ANumeroCours);

 private:
  // Calls AFaire(cancellation, its number) for each cancellation of the course, in index 2 order.
  template <class FFaire>
  void PourChaqueAnnulationDuCours(uint32_t ANumeroCours, FFaire AFaire);
  // The absence of a cancellation caused by an absence of the genre (and resource unless 0); 0 otherwise.
  uint32_t AbsenceDuGenre(const TypeAnnulationCours& AAnnulation, TypeGenresRessource AGenres,
                          uint32_t ANumeroRessource) const;
};

}  // namespace nv
