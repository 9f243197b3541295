/*
 * Sets the option record to its starting values, releases its lists, and answers lookups of course
 * information by source course number.
 */
#include "exchange/merge/parametre_zyv_fusion.h"

namespace nv {

// Searches with `find` rather than `operator[]`, so reading an unknown number adds no entry and
// `Nombre` keeps its value.
TypeInfosCoursFusion TMappingInfosCours::Lire(uint32_t ANumeroCoursSrc) const {
  const auto it = FInfos.find(ANumeroCoursSrc);
  return it == FInfos.end() ? TypeInfosCoursFusion{} : it->second;
}

void InitialiserParametreZYVFusion(TypeParametreZYVFusion& AParametre) {
  AParametre.ContextesFusion = TypeContextesFusion{cfNormal};
  AParametre.NumeroCalendrierFusion = 0;
  AParametre.NumeroRNE = TypeChaineCourte8();
  AParametre.DomaineFusion = TypeDomaine::DomainePlein();
  AParametre.AvecAbsences = true;
  AParametre.TableauSessionsConseils = TypeTableauIndices{};
  AParametre.TableauSessionsRencontres = TypeTableauIndices{};
  AParametre.NbSequencesDebut = 0;
  AParametre.ParametreLocal = nullptr;
  AParametre.ResultatsFusion = TypeResultatsFusion{};
  AParametre.OffsetIdentifiantCours = 0;
  AParametre.MappingInfosCours.Vider();
}

void LibererListesParametreZYVFusion(TypeParametreZYVFusion& AParametre) {
  LibererTableauIndices(AParametre.TableauSessionsConseils);
  LibererTableauIndices(AParametre.TableauSessionsRencontres);
  // The entries are keyed by one source's course numbers, so they must not outlive its merge.
  AParametre.MappingInfosCours.Vider();
}

}  // namespace nv
