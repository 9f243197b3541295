// The check written by hand of the timetable tables from the publications to the parent-child links of
// courses: a publication's resource by genre.
#include "verify/catalogue_horaires_p_r.h"

namespace nv {

const char* TVerificateurRessourceDePublication::Champ() const { return "NumeroRessource"; }

bool TVerificateurRessourceDePublication::Reference(const void* AContenu, TReferenceDuGenre& AReference) const {
  const auto* publication = static_cast<const TypePublication*>(AContenu);
  AReference.Table = TableDuGenre(BaseXi(), publication->GenreRessource);
  AReference.Numero = publication->NumeroRessource;
  return true;
}

}  // namespace nv
