// Generated parts and look-ups of the modification and publication dates of the resources.
#include "model/timetable/table_zyv_modifications_publications.h"

#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

// Finds the change and publication records of one resource, identified by genre and number
// together, since resources of different genres may share a number.
NV_TABLE_DEFINITIONS(ModificationRessource)
NV_TABLE_DEFINITIONS(Publication)

TCardinalDynArray TXiModificationRessource::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                                    TypeGenreRessourceEx AGenre) {
  TypeModificationRessource masque{};
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  // Only the first two of the index's three fields are compared, so GenreModification in the mask
  // plays no part.
  return FIndexParGenreModificationEtRessource->TrouverNumeros(masque, 2).ToArray();
}

TCardinalDynArray TXiPublication::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                          TypeGenreRessourceEx AGenre) {
  // The unique index starts with GenrePublication, which is not given here, so the resource cannot
  // serve as its search prefix; a test on each article replaces it.
  return ArticlesTels(*FIndexCreation, [&](const TypePublication& A) {
    return A.GenreRessource == AGenre && A.NumeroRessource == ANumero;
  });
}

}  // namespace nv
