// Generated parts and look-ups of the availabilities and the public holidays.
#include "model/timetable/table_zyv_disponibilite.h"

#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

// Finds the availabilities of an article or of a whole genre of article, and the public holiday
// that contains a date. Each availability look-up fills a mask record and says how many leading
// index fields count; MemeCle tests the key and a second predicate decides which entries are kept.
// The holiday look-up walks its index by first moment and stops as soon as no later entry can
// match.
NV_TABLE_DEFINITIONS(Disponibilite)
NV_TABLE_DEFINITIONS(JourFerie)

// --- Availabilities ---

namespace {

TypeDisponibilite MasqueArticle(TypeGenreArticleDispo AGenre, uint32_t ANumero) {
  TypeDisponibilite masque{};
  masque.GenreArticle = AGenre;
  masque.NumeroArticle = ANumero;
  return masque;
}

// The weeks meet on 1 to 52.
}  // namespace

// The fields are taken in the order of the index: level 1 compares the genre of article, level 2
// adds the article number, level 3 the genre of availability. A change to the index fields must be
// carried over here.
bool TXiDisponibilite::MemeCle(const TypeDisponibilite& A, const TypeDisponibilite& AMasque, int32_t ANiveau) {
  return A.GenreArticle == AMasque.GenreArticle && (ANiveau < 2 || A.NumeroArticle == AMasque.NumeroArticle) &&
         (ANiveau < 3 || A.GenreDisponibilite == AMasque.GenreDisponibilite);
}

template <class FGarder>
TCardinalDynArray TXiDisponibilite::Entrees(const TypeDisponibilite& AMasque, int32_t ANiveau, FGarder AGarder) {
  return NumerosDeLaCle(
      *FIndexParArticleEtGenreDispo, AMasque, ANiveau,
      [&](const TypeDisponibilite& A) { return MemeCle(A, AMasque, ANiveau); }, AGarder);
}

TCardinalDynArray TXiDisponibilite::NumerosArticlesDArticleNumeroEtGenre(uint32_t ANumero,
                                                                         TypeGenreArticleDispo AGenre) {
  return Entrees(MasqueArticle(AGenre, ANumero), 2, [](const TypeDisponibilite&) { return true; });
}

TCardinalDynArray TXiDisponibilite::NumerosArticlesDuGenre(TypeGenreArticleDispo AGenre) {
  // The 0 is only a filler: at level 1 the article number is not compared, so entries of every
  // article of the genre match.
  return Entrees(MasqueArticle(AGenre, 0), 1, [](const TypeDisponibilite&) { return true; });
}

TCardinalDynArray TXiDisponibilite::NumerosArticlesDArticleNumeroEtGenrePourDomaine(
    uint32_t ANumero, TypeGenreArticleDispo AGenre, bool ATout, const TypeDomaine& ADomaineDeReference) {
  return Entrees(MasqueArticle(AGenre, ANumero), 2, [&](const TypeDisponibilite& A) {
    return ATout || A.DomaineDisponibilite.Rencontre(ADomaineDeReference);
  });
}

void TXiDisponibilite::NumerosArticlesDArticleNumeroEtGenrePourDomaine(uint32_t ANumero, TypeGenreArticleDispo AGenre,
                                                                       bool ATout,
                                                                       const TypeDomaine& ADomaineDeReference,
                                                                       TCardinalDynArray& AResultat) {
  // The mask is a named local because the key predicate refers to it during the walk. The level 2
  // given to the walk and the one given to MemeCle must stay the same.
  const TypeDisponibilite masque = MasqueArticle(AGenre, ANumero);
  NumerosDeLaCleDans(
      *FIndexParArticleEtGenreDispo, masque, 2, [&](const TypeDisponibilite& A) { return MemeCle(A, masque, 2); },
      [&](const TypeDisponibilite& A) { return ATout || A.DomaineDisponibilite.Rencontre(ADomaineDeReference); },
      AResultat);
}

TCardinalDynArray TXiDisponibilite::NumerosArticlesDArticleNumeroEtGenreDeGenreDispo(
    uint32_t ANumero, TypeGenreArticleDispo AGenre, TypeGenreDisponibilite AGenreDispo,
    const TypeDomaine& ADomaineDeReference) {
  TypeDisponibilite masque = MasqueArticle(AGenre, ANumero);
  // Counts only because the level below is 3; at level 2 this field of the mask would be ignored.
  masque.GenreDisponibilite = AGenreDispo;
  return Entrees(masque, 3,
                 [&](const TypeDisponibilite& A) { return A.DomaineDisponibilite.Rencontre(ADomaineDeReference); });
}

// --- Public holidays ---

uint32_t TXiJourFerie::GetNumeroJourFerieAyantLaDate(TDateTime LaDate) {
  TypeIter<TypeJourFerie> iter = FIndexParDateDebut->FromStart();
  while (iter.Suivant()) {
    const TypeJourFerie& ferie = iter.FArticle->FContenu;
    if (ferie.DateDebut > LaDate) break;  // every later holiday starts later still
    // A holiday that ended before the date does not stop the walk, since one that starts later may
    // still contain it. With holidays 1 to 3 and 5 to 6, date 4 passes the first, stops at the
    // second and gives 0.
    if (ferie.DateDebut <= LaDate && LaDate <= ferie.DateFin) return iter.Numero();
  }
  return 0;
}

}  // namespace nv
