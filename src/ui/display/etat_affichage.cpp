// What the display shows at the moment: the resource kind and the work mode.
#include "ui/display/etat_affichage.h"

namespace nv {

namespace {

TypeGenreRessource GGenreRessourceCourant = TypeGenreRessource::Professeur;
int32_t GModeTravailAffichage = ModeTravailStandard;

}  // namespace

TypeGenreRessource GenreRessourceCourant() { return GGenreRessourceCourant; }
void SetGenreRessourceCourant(TypeGenreRessource AGenre) { GGenreRessourceCourant = AGenre; }

int32_t ModeTravailAffichage() { return GModeTravailAffichage; }
void SetModeTravailAffichage(int32_t AMode) { GModeTravailAffichage = AMode; }

}  // namespace nv
