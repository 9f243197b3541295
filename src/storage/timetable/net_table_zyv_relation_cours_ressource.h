// Storage of the course-resource relations ("RELATIONCOURSRESSOURCE"): the current 72-byte block, the
// 68-byte layout of files before 16.0.3 (no owning teacher) and the 56-byte aligned layout before the
// 15 format (ANSI group name, bare 7-byte week set). Every layout is one block.
//
// The resource is resolved in the table of the stored genre; a genre beyond the five kinds of resource
// is reported ("Relation cours ressource : genre invalide", reading or writing) and leaves the resource
// 0, no table being consulted, while the other references are converted as usual. The owning teacher is
// optional, and an Ident that names no teacher reads as 0 without report; writing reports an unknown
// one. An older group name whose length byte exceeds 16 reads the 16 characters of its slot. Errors come
// in the order course, genre or resource, alternation, weighting, subject, owner.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

inline constexpr const char* MsgRelationCoursRessourceGenreInvalide = "Relation cours ressource : genre invalide";

// clang-format off
// Bytes 0 to 67 of the current and 16.0.3 layouts.
#define NV_STOCKAGE_RCR_68(E, L)                                                                        \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentCours, NumeroCours, Ident(Cours, Oui, Non, 0))                          \
  E(Champ, L, 8, Cardinal, IdentRessource, NumeroRessource,                                             \
    IdentDuGenre(GenreRessource, Oui, Non, 0, MsgRelationCoursRessourceGenreInvalide))                  \
  E(Champ, L, 12, Octet, GenreRessource, GenreRessource, Copie)                                         \
  E(Champ, L, 13, W(16), NomGroupe, NomGroupe, Copie)                                                   \
  E(Champ, L, 47, Brut(8), DomaineRelation, DomaineRelation, Copie)                                     \
  E(Champ, L, 55, Cardinal, IdentAlternance, NumeroAlternance, Ident(Alternance, Oui, Non, 0))          \
  E(Champ, L, 59, Cardinal, IdentPonderation, NumeroPonderation, Ident(Ponderation, Non, Non, 0))       \
  E(Champ, L, 63, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))                   \
  E(Champ, L, 67, Booleen, RessourceObligatoire, RessourceObligatoire, Copie)

#define NV_STOCKAGE_RelationCoursRessource(E)                                                           \
  E(Nom, "RELATIONCOURSRESSOURCE")                                                                      \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant16_0_3, TousProduits, 16, 0, 3)                                                      \
                                                                                                        \
  E(Courante, TNetRelationCoursRessource, "TypeNetRelationCoursRessource", Bloc, 72)                    \
  NV_STOCKAGE_RCR_68(E, Courante)                                                                       \
  E(Champ, Courante, 68, Cardinal, IdentProfesseurProprietaire, NumeroProfesseurProprietaire,           \
    IdentSens(Professeur, Non, Oui, 0, Non, Non, 0))                                                    \
                                                                                                        \
  E(Ancienne, ZYVAvant16_0_3, TNetRelationCoursRessourceZYVAvant16_0_3,                                 \
    "TypeNetRelationCoursRessourceZYVAvant16_0_3", Bloc, 68)                                            \
  NV_STOCKAGE_RCR_68(E, ZYVAvant16_0_3)                                                                 \
                                                                                                        \
  E(Ancienne, ZYVAvant1500, TNetRelationCoursRessourceZYVAvant1500,                                     \
    "TypeNetRelationCoursRessourceZYVAvant1500", Bloc, 56)                                              \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Cardinal, IdentCours, NumeroCours, Ident(Cours, Oui, Non, 0))               \
  E(Champ, ZYVAvant1500, 8, Cardinal, IdentRessource, NumeroRessource,                                  \
    IdentDuGenre(GenreRessource, Oui, Non, 0, MsgRelationCoursRessourceGenreInvalide))                  \
  E(Champ, ZYVAvant1500, 12, Octet, GenreRessource, GenreRessource, Copie)                              \
  E(Champ, ZYVAvant1500, 13, ASat(16), NomGroupe, NomGroupe, Copie)                                     \
  E(Champ, ZYVAvant1500, 30, Brut(7), DomaineRelation, DomaineRelation, Semaines)                       \
  E(Bourrage, ZYVAvant1500, 37, 3)                                                                      \
  E(Champ, ZYVAvant1500, 40, Cardinal, IdentAlternance, NumeroAlternance, Ident(Alternance, Oui, Non, 0)) \
  E(Champ, ZYVAvant1500, 44, Cardinal, IdentPonderation, NumeroPonderation, Ident(Ponderation, Non, Non, 0)) \
  E(Champ, ZYVAvant1500, 48, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))        \
  E(Champ, ZYVAvant1500, 52, Booleen, RessourceObligatoire, RessourceObligatoire, Copie)                \
  E(Bourrage, ZYVAvant1500, 53, 3)
// clang-format on

NV_STOCKAGE(RelationCoursRessource)

}  // namespace nv
