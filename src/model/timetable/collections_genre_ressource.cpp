// Emptying of the per-genre resource collections.
#include "model/timetable/collections_genre_ressource.h"

namespace nv {

void TypeListesRessources::Vider() {
  for (ListeCardinal& liste : Listes) liste.Clear();
}

void TypeEnsemblesRessources::Vider() {
  for (EnsembleCardinal& ensemble : Ensembles) ensemble.Clear();
}

}  // namespace nv
