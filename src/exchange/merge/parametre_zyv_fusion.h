// The option record of one merge or conversion of the product's bases (`TypeParametreZYVFusion`): the
// choices of the options window, the context flags the conformity tests set, the figures of the report
// and the course information the course rule hands to the placement after the merge. The framework's
// parameters point to it (`TNetParametresFusion::Parametres`); every rule reads it.
//
// Ownership: the command that runs owns the record and frees its lists at its end
// (`LibererListesParametreZYVFusion`). Threads: the main thread.
#pragma once

#include <cstdint>
#include <map>

#include "core/chaine_courte.h"
#include "core/domaine.h"
#include "core/tableau_indices.h"
#include "core/type_info.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/types_cours.h"

namespace nv {

enum TypeContexteFusion : uint8_t {
  cfNormal = 0,
  cfAvecDatesIncompatibles = 1,
  cfAvecPeriode = 2,
  cfDansPeriode = 3,
  cfChoixEtablissement = 4,
  cfEtablissementSource = 5,
  cfEtablissementDestination = 6,
  cfAmenagements = 7
};
// One byte: bit n for flag n.
using TypeContextesFusion = TEnsemble<TypeContexteFusion, 8>;

struct TypeResultatsFusion {
  // A room relation was not merged.
  bool FusionRelationSallesEnErreur = false;
  // Courses not merged because of their calendar.
  uint32_t NbCoursCalendrierIncompatible = 0;
};

struct TypeInfosCoursFusion {
  // The destination week place; not below the destination's places per week when the course has none.
  uint32_t Place = 0;
  TypeEtatCours Etat = TypeEtatCours::EnEchec;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;
};

// Source course number to its information; a number without entry reads as all zero.
class TMappingInfosCours {
 public:
  TypeInfosCoursFusion Lire(uint32_t ANumeroCoursSrc) const;
  // Replaces the entry of a number that has one.
  void Ecrire(uint32_t ANumeroCoursSrc, const TypeInfosCoursFusion& AInfos) { FInfos[ANumeroCoursSrc] = AInfos; }
  size_t Nombre() const { return FInfos.size(); }
  void Vider() { FInfos.clear(); }

 private:
  std::map<uint32_t, TypeInfosCoursFusion> FInfos;
};

struct TypeParametreZYVFusion {
  TypeContextesFusion ContextesFusion;
  uint32_t NumeroCalendrierFusion;
  TypeChaineCourte8 NumeroRNE;
  TypeDomaine DomaineFusion;
  bool AvecAbsences;
  TypeTableauIndices TableauSessionsConseils;
  TypeTableauIndices TableauSessionsRencontres;
  // Sequences added (positive) or removed (negative) at the start of each day by a conversion.
  int32_t NbSequencesDebut;
  // A rule's own scratch object while its table runs.
  void* ParametreLocal;
  TypeResultatsFusion ResultatsFusion;
  uint32_t OffsetIdentifiantCours;
  TMappingInfosCours MappingInfosCours;
};

// The defaults: {cfNormal}, no calendar, no RNE, the full year, with absences, no sessions, no
// sequence moved, no scratch object, zero figures, no course information. The lists it held are
// dropped, not freed: fill a new record or one whose lists were freed.
void InitialiserParametreZYVFusion(TypeParametreZYVFusion& AParametre);
void LibererListesParametreZYVFusion(TypeParametreZYVFusion& AParametre);

}  // namespace nv
