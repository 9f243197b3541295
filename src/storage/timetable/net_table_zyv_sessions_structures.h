// Storage of four small product tables, each with the aligned layout of bases before 14.0.99 (ANSI
// short strings, cut to the capacity of today's wide strings when read):
// - the council sessions ("SESSIONCONSEIL": 94-byte packed block; 88 bytes before, with a sort value
//   that is dropped); the grading period is mandatory;
// - the parents' meeting sessions ("SESSIONRENCONTRE": 89 bytes; 64 bytes before, without the switch
//   that doubles the default meeting length, read as off); the calendar period is mandatory;
// - the sub-families ("SOUSFAMILLE": 70 bytes; 40 bytes before); the family is mandatory;
// - the forecast structures ("STRUCTUREPRV": 46 bytes; 48 bytes before 14.0.99). The level and the
//   discipline are optional, the subject, sub-subject and weighting mandatory. Bases before 16.0.0.0
//   pointed structures without discipline at the discipline table's legacy empty article: such a
//   discipline reads as none.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

// Conversion hook for the forecast structures, reached through the Regles entry of their
// declaration. Both older layouts name it in the DISCIPLINE slot of the shared 46-byte field list,
// while the current layout puts a plain Ident lookup there, so a change here affects only bases
// older than 16.0.0.0. The hook holds no state: it passes the stored ident to
// stockage::DisciplineSaufAncienneVide, which fills NumeroDiscipline, and it touches no other
// field of the record. Only the stored-ident-to-record direction is declared, unlike the father
// hook of the forecast services, which has an overload for writing too.
struct TReglesNetStructurePRV {
  // The discipline of a base before 16, unless it is the legacy empty article.
  static void DisciplineAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                  TypeStructurePRV& AArticle);
};

// clang-format off
#define NV_STOCKAGE_SessionConseil(E)                                                                   \
  E(Nom, "SESSIONCONSEIL")                                                                              \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetSessionConseil, "TypeNetSessionConseil", Bloc, 94)                                    \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, W(20), Libelle, Libelle, Copie)                                                 \
  E(Champ, Courante, 46, Double, DateDebut, DateDebut, Copie)                                           \
  E(Champ, Courante, 54, Double, DateFin, DateFin, Copie)                                               \
  E(Champ, Courante, 62, Cardinal, PlaceRelativeAZyV, PlaceRelativeAZyV, Copie)                         \
  E(Champ, Courante, 66, Cardinal, PlacesParSequence, PlacesParSequence, Copie)                         \
  E(Champ, Courante, 70, Cardinal, DureeParJour, DureeParJour, Copie)                                   \
  E(Champ, Courante, 74, Cardinal, JoursDansSession, JoursDansSession, Copie)                           \
  E(Champ, Courante, 78, Cardinal, PlacesDansSession, PlacesDansSession, Copie)                         \
  E(Champ, Courante, 82, Cardinal, DureeParDefaut, DureeParDefaut, Copie)                               \
  E(Champ, Courante, 86, Cardinal, IdentPeriodeNotation, NumeroPeriodeNotation, Ident(PeriodeNotation, Oui, Non, 0)) \
  E(Champ, Courante, 90, Cardinal, NbMaxConseils, NbMaxConseils, Copie)                                 \
  E(Ancienne, ZYVAvant1500, TNetSessionConseilZYVAvant1500, "TypeNetSessionConseilZYVAvant1500", Bloc, 88) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, A(27), Libelle, Libelle, Copie)                                             \
  E(Champ, ZYVAvant1500, 32, Double, DateDebut, DateDebut, Copie)                                       \
  E(Champ, ZYVAvant1500, 40, Double, DateFin, DateFin, Copie)                                           \
  E(Champ, ZYVAvant1500, 48, Cardinal, PlaceRelativeAZyV, PlaceRelativeAZyV, Copie)                     \
  E(Champ, ZYVAvant1500, 52, Cardinal, PlacesParSequence, PlacesParSequence, Copie)                     \
  E(Champ, ZYVAvant1500, 56, Cardinal, DureeParJour, DureeParJour, Copie)                               \
  E(Champ, ZYVAvant1500, 60, Cardinal, JoursDansSession, JoursDansSession, Copie)                       \
  E(Champ, ZYVAvant1500, 64, Cardinal, PlacesDansSession, PlacesDansSession, Copie)                     \
  E(Champ, ZYVAvant1500, 68, Cardinal, DureeParDefaut, DureeParDefaut, Copie)                           \
  E(Champ, ZYVAvant1500, 72, Cardinal, IdentPeriodeNotation, NumeroPeriodeNotation,                     \
    Ident(PeriodeNotation, Oui, Non, 0))                                                                \
  E(Ignore, ZYVAvant1500, 76, Integer, ValeurTri)                                                       \
  E(Champ, ZYVAvant1500, 80, Cardinal, NbMaxConseils, NbMaxConseils, Copie)                             \
  E(Bourrage, ZYVAvant1500, 84, 4)

// Offsets follow from the field sizes and must be recomputed together. In the current layout W(25)
// takes 52 bytes (a 2-byte length and 25 two-byte characters), so Libelle runs from 4 to 55 and
// Jour starts at 56; six Cardinals from 64 end at 87, and the one-byte switch at 88 gives 89. In
// the older layout A(27) takes 28 bytes (a length byte and 27 characters), so Jour starts at 32
// and the last Cardinal ends at 63, giving 64 without padding. An old label of 27 single-byte
// characters loses its last two, since 25 fit today.
#define NV_STOCKAGE_SessionRencontre(E)                                                                 \
  E(Nom, "SESSIONRENCONTRE")                                                                            \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetSessionRencontre, "TypeNetSessionRencontre", Bloc, 89)                                \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, W(25), Libelle, Libelle, Copie)                                                 \
  E(Champ, Courante, 56, Double, Jour, Jour, Copie)                                                     \
  E(Champ, Courante, 64, Cardinal, DebutSession, DebutSession, Copie)                                   \
  E(Champ, Courante, 68, Cardinal, Duree, Duree, Copie)                                                 \
  E(Champ, Courante, 72, Cardinal, IdentPeriode, NumeroPeriodeCalendrier, Ident(PeriodeCalendrier, Oui, Non, 0)) \
  E(Champ, Courante, 76, Cardinal, DureeRencontreParDefaut, DureeRencontreParDefaut, Copie)             \
  E(Champ, Courante, 80, Cardinal, DureeInterRencontresProfesseurs, DureeInterRencontresProfesseurs, Copie) \
  E(Champ, Courante, 84, Cardinal, DureeInterRencontresResponsables, DureeInterRencontresResponsables, Copie) \
  E(Champ, Courante, 88, Booleen, DoublerDureeRencontreParDefaut, DoublerDureeRencontreParDefaut, Copie) \
  E(Ancienne, ZYVAvant1500, TNetSessionRencontreZYVAvant1500, "TypeNetSessionRencontreZYVAvant1500", Bloc, 64) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, A(27), Libelle, Libelle, Copie)                                             \
  E(Champ, ZYVAvant1500, 32, Double, Jour, Jour, Copie)                                                 \
  E(Champ, ZYVAvant1500, 40, Cardinal, DebutSession, DebutSession, Copie)                               \
  E(Champ, ZYVAvant1500, 44, Cardinal, Duree, Duree, Copie)                                             \
  E(Champ, ZYVAvant1500, 48, Cardinal, IdentPeriode, NumeroPeriodeCalendrier, Ident(PeriodeCalendrier, Oui, Non, 0)) \
  E(Champ, ZYVAvant1500, 52, Cardinal, DureeRencontreParDefaut, DureeRencontreParDefaut, Copie)         \
  E(Champ, ZYVAvant1500, 56, Cardinal, DureeInterRencontresProfesseurs, DureeInterRencontresProfesseurs, Copie) \
  E(Champ, ZYVAvant1500, 60, Cardinal, DureeInterRencontresResponsables, DureeInterRencontresResponsables, Copie)

// Both layouts hold the same three fields, and only the width of Nom moves the family and the
// block size. W(30) takes 2 + 60 = 62 bytes, so the family stands at 4 + 62 = 66 and the block
// ends at 70, with no alignment. A(31) takes 1 + 31 = 32 bytes, so the family stands at 36 and the
// block ends at 40, already a multiple of 4, which is why no Bourrage entry is needed. The
// capacities differ by one: an old name of 31 single-byte characters keeps its first 30. The
// family is stored as an ident and converted to a table number.
#define NV_STOCKAGE_SousFamille(E)                                                                      \
  E(Nom, "SOUSFAMILLE")                                                                                 \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetSousFamille, "TypeNetSousFamille", Bloc, 70)                                          \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, W(30), Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 66, Cardinal, IdentFamille, NumeroFamille, Ident(Famille, Oui, Non, 0))            \
  E(Ancienne, ZYVAvant1500, TNetSousFamilleZYVAvant1500, "TypeNetSousFamilleZYVAvant1500", Bloc, 40)    \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, A(31), Nom, Nom, Copie)                                                     \
  E(Champ, ZYVAvant1500, 36, Cardinal, IdentFamille, NumeroFamille, Ident(Famille, Oui, Non, 0))

// Bytes 0 to 45 of every layout; the discipline's conversion is the layout's.
#define NV_STOCKAGE_STRUCTURE_PRV_46(E, L, DISCIPLINE)                                                  \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentNiveau, NumeroNiveau, Ident(Niveau, Non, Non, 0))                       \
  E(Champ, L, 8, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))                    \
  E(Champ, L, 12, Cardinal, IdentSousMatiere, NumeroSousMatiere, Ident(Matiere, Oui, Non, 0))           \
  E(Champ, L, 16, Cardinal, IdentDiscipline, NumeroDiscipline, DISCIPLINE)                              \
  E(Champ, L, 20, Cardinal, IdentPonderation, NumeroPonderation, Ident(Ponderation, Oui, Non, 0))       \
  E(Champ, L, 24, Brut(8), DureeMEF, DureeMEF, Copie)                                                   \
  E(Champ, L, 32, Cardinal, EffectifReel, EffectifReel, Copie)                                          \
  E(Champ, L, 36, Cardinal, NombreClasses, NombreClasses, Copie)                                        \
  E(Champ, L, 40, Cardinal, NombreGroupes, NombreGroupes, Copie)                                        \
  E(Champ, L, 44, Octet, GenreDuree, GenreDuree, Copie)                                                 \
  E(Champ, L, 45, Octet, Modalite, Modalite, Copie)

#define NV_STOCKAGE_StructurePRV(E)                                                                     \
  E(Nom, "STRUCTUREPRV")                                                                                \
  E(Regles, TReglesNetStructurePRV)                                                                     \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                     \
  E(Courante, TNetStructurePRV, "TypeNetStructurePRV", Bloc, 46)                                        \
  NV_STOCKAGE_STRUCTURE_PRV_46(E, Courante, Ident(Discipline, Non, Non, 0))                             \
  E(Ancienne, ZYVAvant1600, TNetStructurePRVZYVAvant1600, "TypeNetStructurePRVZYVAvant1600", Bloc, 46)  \
  NV_STOCKAGE_STRUCTURE_PRV_46(E, ZYVAvant1600, Crochet(DisciplineAvant1600))                           \
  E(Ancienne, ZYVAvant1500, TNetStructurePRVZYVAvant1500, "TypeNetStructurePRVZYVAvant1500", Bloc, 48)  \
  NV_STOCKAGE_STRUCTURE_PRV_46(E, ZYVAvant1500, Crochet(DisciplineAvant1600))                           \
  E(Bourrage, ZYVAvant1500, 46, 2)
// clang-format on

NV_STOCKAGE(SessionConseil)
NV_STOCKAGE(SessionRencontre)
NV_STOCKAGE(SousFamille)
NV_STOCKAGE(StructurePRV)

}  // namespace nv
