// Table units dating, week by week, the changes and the publications of each resource's timetable:
// - `TXiModificationRessource`: per resource (teacher, group, class, class part, room, pupil or
//   responsible: a reference by extended genre) and kind of timetable, the moment of the last change
//   of each week;
// - `TXiPublication`: per kind of publication, resource and calendar (0 allowed), the moment each week
//   was last published.
// A moment of 0 means never. No state beyond the articles; the tables given to the constructors are
// borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_declaration.h"

namespace nv {

// The genres of resource extended with pupils and their responsibles.
NV_ENUM(TypeGenreRessourceEx, uint8_t, greProfesseur, greGroupe, greClasse, grePartieDivision, greSalle, greEleve,
        greResponsable)
// The genre of resource of an extended genre (pupils and responsibles count as teachers), and back.
constexpr TypeGenreRessource GenreRessourceDeGenreRessourceEx(TypeGenreRessourceEx AGenreEx) {
  switch (AGenreEx) {
    case TypeGenreRessourceEx::greGroupe: return TypeGenreRessource::Groupe;
    case TypeGenreRessourceEx::greClasse: return TypeGenreRessource::Classe;
    case TypeGenreRessourceEx::grePartieDivision: return TypeGenreRessource::PartieDivision;
    case TypeGenreRessourceEx::greSalle: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Professeur;
  }
}
// The first five extended genres stand in the order of the genres of resource.
static_assert(static_cast<int>(TypeGenreRessource::Professeur) ==
                  static_cast<int>(TypeGenreRessourceEx::greProfesseur) &&
              static_cast<int>(TypeGenreRessource::Groupe) == static_cast<int>(TypeGenreRessourceEx::greGroupe) &&
              static_cast<int>(TypeGenreRessource::Classe) == static_cast<int>(TypeGenreRessourceEx::greClasse) &&
              static_cast<int>(TypeGenreRessource::PartieDivision) ==
                  static_cast<int>(TypeGenreRessourceEx::grePartieDivision) &&
              static_cast<int>(TypeGenreRessource::Salle) == static_cast<int>(TypeGenreRessourceEx::greSalle));
constexpr TypeGenreRessourceEx GenreRessourceExDeGenreRessource(TypeGenreRessource AGenre) {
  return static_cast<TypeGenreRessourceEx>(static_cast<uint8_t>(AGenre));
}

NV_ENUM(TypeGenreModificationRessource, uint8_t, gmrEdt, gmrEdtActualise)
NV_ENUM(TypeGenrePublication, uint8_t, gpEdtImpression, gpEdtHTML, gpEdtActualiseHTML)

inline constexpr int NombreSemainesDates = 52;
// Element w - 1 for week w; 0 means never.
using TypeDatesParSemaine = TDateTime[NombreSemainesDates];

#define NV_TABLE_ModificationRessource(E)                                                                            \
  E(Champ, uint32_t, Ident)                                                                                          \
  E(Champ, TypeGenreRessourceEx, GenreRessource)                                                                     \
  E(Champ, uint32_t, NumeroRessource)                                                                                \
  E(Champ, TypeGenreModificationRessource, GenreModification)                                                        \
  E(Champ, TypeDatesParSemaine, DatesModification)                                                                   \
  E(Table, Classe)                                                                                                   \
  E(Table, Eleve)                                                                                                    \
  E(Table, Groupe)                                                                                                   \
  E(Table, PartieDeClasse)                                                                                           \
  E(Table, Professeur)                                                                                               \
  E(Table, Responsable)                                                                                              \
  E(Table, Salle)                                                                                                    \
  E(Index, GenreModificationEtRessource, Unique, "GenreRessource", "NumeroRessource", "GenreModification")           \
  E(ReferenceDuGenre, "NumeroRessource", GenreRessource, NullInterdit)                                               \
  E(Cle, NumeroArticleDeGenreModificationEtRessource, GenreModificationEtRessource, GenreRessource, NumeroRessource, \
    GenreModification)

NV_TABLE(ModificationRessource)

class TXiModificationRessource : public TXiModificationRessource_Base {
  NV_CLASSE(TXiModificationRessource, TXiModificationRessource_Base)
 public:
  using TXiModificationRessource_Base::TXiModificationRessource_Base;

  // Both kinds of timetable of the resource (index 2).
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessourceEx AGenre);
};

#define NV_TABLE_Publication(E)                                                                                    \
  E(Champ, uint32_t, Ident)                                                                                        \
  E(Champ, TypeGenreRessourceEx, GenreRessource)                                                                   \
  E(Champ, uint32_t, NumeroRessource)                                                                              \
  E(Champ, TypeGenrePublication, GenrePublication)                                                                 \
  E(Champ, TypeDatesParSemaine, DatesPublication)                                                                  \
  E(Champ, uint32_t, NumeroCalendrier)                                                                             \
  E(Table, Calendrier)                                                                                             \
  E(Table, Classe)                                                                                                 \
  E(Table, Eleve)                                                                                                  \
  E(Table, Groupe)                                                                                                 \
  E(Table, PartieDeClasse)                                                                                         \
  E(Table, Professeur)                                                                                             \
  E(Table, Responsable)                                                                                            \
  E(Table, Salle)                                                                                                  \
  E(Index, GenrePublicationRessourceEtCalendrier, Unique, "GenrePublication", "GenreRessource", "NumeroRessource", \
    "NumeroCalendrier")                                                                                            \
  E(Reference, "NumeroCalendrier", Calendrier, NullAutorise)                                                       \
  E(ReferenceDuGenre, "NumeroRessource", GenreRessource, NullInterdit)                                             \
  E(Cle, NumeroArticleDeGenrePublicationRessourceEtCalendrier, GenrePublicationRessourceEtCalendrier,              \
    GenrePublication, GenreRessource, NumeroRessource, NumeroCalendrier)                                           \
  E(Liste, NumerosArticlesDeCalendrierNumero, NumeroCalendrier)

NV_TABLE(Publication)

class TXiPublication : public TXiPublication_Base {
  NV_CLASSE(TXiPublication, TXiPublication_Base)
 public:
  using TXiPublication_Base::TXiPublication_Base;

  // Every publication of the resource, in ascending article number.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessourceEx AGenre);
};

}  // namespace nv
