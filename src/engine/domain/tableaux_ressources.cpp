// Per-kind resource number arrays filled and emptied by the resource walks.
#include "engine/domain/tableaux_ressources.h"

#include "engine/domain/parcours_ressources.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

namespace {

// Donnees is untyped, so the walk must have been given the first of NombreGenresRessource
// consecutive tables, laid out in the order of the kinds. The result is null without data or for a
// kind beyond the last table, and both callbacks then skip the resource.
TypeTableauIndices* TableauDuGenre(TypeRessourceParcourue& ARessource) {
  auto* tableaux = static_cast<TypeTableauIndices*>(ARessource.Donnees);
  const auto rang = static_cast<size_t>(ARessource.Genre);
  return tableaux && rang < NombreGenresRessource ? &tableaux[rang] : nullptr;
}

}  // namespace

bool AjouterRessourcesDuCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                        TypeCinqTableauxIndices& ATableaux) {
  // The tables travel through the walk as its data and come back to the callback in Donnees. They
  // are not emptied first, so successive calls accumulate several courses.
  return ParcoursRessourcesDeCoursSurDomaine(ABase, ANumeroCours, ADomaine, {}, AjouterRessourceParcourueAuxTableaux,
                                             ATableaux);
}

bool AjouterRessourcesDuCoursCourantSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                               TypeCinqTableauxIndices& ATableaux) {
  // FCours must already stand on the wanted course, as its current record number is read here.
  return AjouterRessourcesDuCoursSurDomaine(ABase, ABase.FCours->NumArticleCourant(), ADomaine, ATableaux);
}

void TableauxIndicesEnEnsemblesRessources(const TypeCinqTableauxIndices& ATableaux,
                                          TypeEnsemblesRessources& AEnsembles) {
  // Earlier contents of the sets are dropped, unlike the tables, which are only read.
  AEnsembles.Vider();
  for (size_t genre = 0; genre < NombreGenresRessource; ++genre)
    for (uint32_t numero : TableauIndicesEnTableauCardinal(ATableaux[genre])) AEnsembles.Ensembles[genre].Add(numero);
}

bool AjouterRessourceParcourueAuxTableaux(TypeRessourceParcourue& ARessource) {
  if (TypeTableauIndices* tableau = TableauDuGenre(ARessource)) AjouterIndiceDansTableau(ARessource.Numero, *tableau);
  // The same value is returned whether the number was added or skipped.
  return false;
}

bool RetirerRessourceParcourueDesTableaux(TypeRessourceParcourue& ARessource) {
  if (TypeTableauIndices* tableau = TableauDuGenre(ARessource)) SupprimerIndiceDuTableau(ARessource.Numero, *tableau);
  return false;
}

// A walk callback that starts a second walk from the resource it receives, removing what that walk
// visits.
bool RetirerRessourceEtLieesDesTableaux(TBaseXiZYV& ABase, TypeRessourceParcourue& ARessource) {
  TypeOptionsParcoursRessource options;
  // The options depend on the kind: a class turns on AvecLies only, a PartieDivision AvecParents
  // only, and any other kind neither.
  options.AvecLies = ARessource.Genre == TypeGenreRessource::Classe;
  options.AvecParents = ARessource.Genre == TypeGenreRessource::PartieDivision;
  // Passing on the same Donnees makes the inner walk remove from the very tables of the outer one.
  ParcoursRessourceNumero(ABase, ARessource.Genre, ARessource.Numero, RetirerRessourceParcourueDesTableaux,
                          ARessource.Donnees, options);
  return false;
}

}  // namespace nv
