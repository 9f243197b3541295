// Table units of the availabilities and the public holidays:
// - `TXiDisponibilite`: wishes, unavailabilities and priorities of a teacher, class, room or course
//   (a reference by genre of article) over a range of places of the week grid (day x places per day +
//   place in the day, both bounds included) on a set of weeks;
// - `TXiJourFerie`: the public holidays as intervals of date-times, both bounds included; the first
//   moment is unique.
//
// The look-ups of one article walk its entries of index 2 only; the week test is a masked intersection
// of two week sets (weeks 1 to 52), and nothing is allocated but the result. No state beyond the
// articles; the tables given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeGenreArticleDispo, uint8_t, GA_Professeur, GA_Classe, GA_Salle, GA_Cours)
NV_ENUM(TypeGenreDisponibilite, uint8_t, GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure, GD_Priorite1,
        GD_Priorite2)

#define NV_TABLE_Disponibilite(E)                                                                 \
  E(Champ, uint32_t, Ident)                                                                       \
  E(Champ, TypeGenreArticleDispo, GenreArticle)                                                   \
  E(Champ, uint32_t, NumeroArticle)                                                               \
  E(Champ, uint32_t, PlaceDebut)                                                                  \
  E(Champ, uint32_t, PlaceFin)                                                                    \
  E(Champ, TypeGenreDisponibilite, GenreDisponibilite)                                            \
  E(Champ, TypeDomaine, DomaineDisponibilite)                                                     \
  E(Table, Classe)                                                                                \
  E(Table, Cours)                                                                                 \
  E(Table, Professeur)                                                                            \
  E(Table, Salle)                                                                                 \
  E(Index, ArticleEtGenreDispo, NonUnique, "GenreArticle", "NumeroArticle", "GenreDisponibilite") \
  E(ReferenceDuGenre, "NumeroArticle", GenreArticle, NullInterdit)

NV_TABLE(Disponibilite)

class TXiDisponibilite : public TXiDisponibilite_Base {
  NV_CLASSE(TXiDisponibilite, TXiDisponibilite_Base)
 public:
  using TXiDisponibilite_Base::TXiDisponibilite_Base;

  // The article's availabilities grouped by genre of availability (index 2).
  TCardinalDynArray NumerosArticlesDArticleNumeroEtGenre(uint32_t ANumero, TypeGenreArticleDispo AGenre);
  // Every availability of the genre of article (index 2).
  TCardinalDynArray NumerosArticlesDuGenre(TypeGenreArticleDispo AGenre);
  // The article's availabilities (index 2 order): all of them with ATout, otherwise those whose weeks
  // meet ADomaineDeReference.
  TCardinalDynArray NumerosArticlesDArticleNumeroEtGenrePourDomaine(uint32_t ANumero, TypeGenreArticleDispo AGenre,
                                                                    bool ATout, const TypeDomaine& ADomaineDeReference);
  // The same rows written into AResultat, emptied first (an evaluation keeps it between courses).
  void NumerosArticlesDArticleNumeroEtGenrePourDomaine(uint32_t ANumero, TypeGenreArticleDispo AGenre, bool ATout,
                                                       const TypeDomaine& ADomaineDeReference,
                                                       TCardinalDynArray& AResultat);
  // The article's availabilities of that genre whose weeks meet ADomaineDeReference.
  TCardinalDynArray NumerosArticlesDArticleNumeroEtGenreDeGenreDispo(uint32_t ANumero, TypeGenreArticleDispo AGenre,
                                                                     TypeGenreDisponibilite AGenreDispo,
                                                                     const TypeDomaine& ADomaineDeReference);

 private:
  // The entries of index 2 equal to the mask on its first ANiveau fields that AGarder keeps; the result
  // is the only allocation.
  template <class FGarder>
  TCardinalDynArray Entrees(const TypeDisponibilite& AMasque, int32_t ANiveau, FGarder AGarder);
  // Whether an entry has the mask's first ANiveau fields.
  static bool MemeCle(const TypeDisponibilite& A, const TypeDisponibilite& AMasque, int32_t ANiveau);
};

#define NV_TABLE_JourFerie(E)              \
  E(Champ, uint32_t, Ident)                \
  E(Champ, TDateTime, DateDebut)           \
  E(Champ, TDateTime, DateFin)             \
  E(Index, DateDebut, Unique, "DateDebut") \
  E(Cle, NumeroArticleDeDateDebut, DateDebut, DateDebut)

NV_TABLE(JourFerie)

class TXiJourFerie : public TXiJourFerie_Base {
  NV_CLASSE(TXiJourFerie, TXiJourFerie_Base)
 public:
  using TXiJourFerie_Base::TXiJourFerie_Base;

  // The first holiday by first moment containing the date (bounds included); 0 when none.
  uint32_t GetNumeroJourFerieAyantLaDate(TDateTime LaDate);
  bool CEstUnFerie(TDateTime LaDate) { return GetNumeroJourFerieAyantLaDate(LaDate) != 0; }
};

}  // namespace nv
