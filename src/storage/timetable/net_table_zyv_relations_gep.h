// Storage of the relations between articles of the national data held in the base: a division and its
// MEF ("RELATIONDIVISIONMEFGEP"), a group or class-part grouping and its division
// ("RELATIONGROUPEDIVISIONGEP"), a pupil and a group ("RELATIONGROUPEELEVEGEP"), a pupil and a subject
// with its rank and election mode ("RELATIONMATIEREELEVEGEP"), a subject taught in a MEF with its
// durations and election mode ("RELATIONMATIEREMEFGEP"). The common shape of the relation tables
// (net_relations_zyv.h): every reference mandatory, the layouts before the 15 format aligned; the pupils'
// subjects of files before 14.0.2 have no election mode (none).
//
// The group of a group-division link is a national group for the genre `tgr_GroupeComposante` (1) and a
// national division for any other genre.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "storage/timetable/net_relations_zyv.h"

namespace nv {

// Named by the `Regles` entry of the group-division link, whose `Crochet` entries call `Groupe` by
// name. An `Ident(...)` field names one fixed table, whereas this reference depends on the genre
// held in the same article, hence a hook. The struct has no state: whatever a hook needs comes
// from the context and the article. Load turns the stored ident into a number, and the two
// overloads have to stay exact inverses for a link to survive a save and a reload.
struct TReglesNetRelationGroupeDivisionGEP {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // A national group for genre 1, a national division otherwise.
  static void Groupe(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                     TypeRelationGroupeDivisionGEP& AArticle);
  // Save side: reads the genre and the number from the article, which it leaves unchanged, and
  // fills the ident that goes into the file. The overload is chosen by which of the last two
  // arguments is const, so keep both signatures as they are when changing one of them.
  static void Groupe(stockage::TContexteCodec& AContexte, const TypeRelationGroupeDivisionGEP& AArticle,
                     uint32_t& AIdent);
};

// clang-format off
#define NV_STOCKAGE_RelationDivisionMEFGEP(E)                                                           \
  NV_STOCKAGE_RELATION_DEUX(E, "RELATIONDIVISIONMEFGEP", RelationDivisionMEFGEP,                        \
                            IdentDivision, NumeroDivision, DivisionGEP, IdentMEF, NumeroMEF, MEFGEP)

// The pupil is given first and the group second, the reverse of the order in the table's name. The
// order of the arguments sets the place of each reference in the record, so it must not be changed
// to match the name. The group is looked up in the national groups alone: there is no genre here,
// unlike the group-division link.
#define NV_STOCKAGE_RelationGroupeEleveGEP(E)                                                           \
  NV_STOCKAGE_RELATION_DEUX(E, "RELATIONGROUPEELEVEGEP", RelationGroupeEleveGEP,                        \
                            IdentEleveGEP, NumeroEleveGEP, EleveGEP, IdentGroupeGEP, NumeroGroupeGEP, GroupeGEP)

// The current record is packed: ident 0 to 3, genre at 4, group at 5, division at 9, so 4 + 1 + 4
// + 4 = 13 bytes. The older one pads the genre with 3 bytes to bring the group to 8 and the
// division to 12, 16 bytes in all. In both, the genre stands before the hook because `Groupe`
// reads it from the article to choose its table; a hook run before the genre is set would look in
// the wrong one.
#define NV_STOCKAGE_RelationGroupeDivisionGEP(E)                                                        \
  E(Nom, "RELATIONGROUPEDIVISIONGEP")                                                                   \
  E(Regles, TReglesNetRelationGroupeDivisionGEP)                                                        \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationGroupeDivisionGEP, "TypeNetRelationGroupeDivisionGEP", Bloc, 13)              \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Octet, GenreRelationRessourceGEP, GenreRelationRessourceGEP, Copie)             \
  E(Crochet, Courante, 5, Cardinal, IdentGroupe, Groupe)                                                \
  E(Champ, Courante, 9, Cardinal, IdentDivision, NumeroDivision, Ident(DivisionGEP, Oui, Non, 0))       \
  E(Ancienne, ZYVAvant1500, TNetRelationGroupeDivisionGEPZYVAvant1500,                                  \
    "TypeNetRelationGroupeDivisionGEPZYVAvant1500", Bloc, 16)                                           \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Octet, GenreRelationRessourceGEP, GenreRelationRessourceGEP, Copie)         \
  E(Bourrage, ZYVAvant1500, 5, 3)                                                                       \
  E(Crochet, ZYVAvant1500, 8, Cardinal, IdentGroupe, Groupe)                                            \
  E(Champ, ZYVAvant1500, 12, Cardinal, IdentDivision, NumeroDivision, Ident(DivisionGEP, Oui, Non, 0))

// The first 16 bytes of a pupil's subject, four 4-byte values, shared by its three layouts; `L` is
// the layout that receives the fields. The rank sits at 4, ahead of the two references. A change
// here alters the reading of the older files too, so a field for a newer format belongs in that
// layout, from offset 16 on.
#define NV_STOCKAGE_MATIERE_ELEVE_GEP_16(E, L)                                                          \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, Rang, Rang, Copie)                                                           \
  E(Champ, L, 8, Cardinal, IdentEleveGEP, NumeroEleveGEP, Ident(EleveGEP, Oui, Non, 0))                 \
  E(Champ, L, 12, Cardinal, IdentMatiereGEP, NumeroMatiereGEP, Ident(MatiereGEP, Oui, Non, 0))

#define NV_STOCKAGE_RelationMatiereEleveGEP(E)                                                          \
  E(Nom, "RELATIONMATIEREELEVEGEP")                                                                     \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1402, TousProduits, 14, 0, 2)                                                        \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationMatiereEleveGEP, "TypeNetRelationMatiereEleveGEP", Bloc, 17)                  \
  NV_STOCKAGE_MATIERE_ELEVE_GEP_16(E, Courante)                                                         \
  E(Champ, Courante, 16, Enum, ModaliteDElection, ModaliteDElection, Copie)                             \
  E(Ancienne, ZYVAvant1500, TNetRelationMatiereEleveGEPZYVAvant1500,                                    \
    "TypeNetRelationMatiereEleveGEPZYVAvant1500", Bloc, 20)                                             \
  NV_STOCKAGE_MATIERE_ELEVE_GEP_16(E, ZYVAvant1500)                                                     \
  E(Champ, ZYVAvant1500, 16, Enum, ModaliteDElection, ModaliteDElection, Copie)                         \
  E(Bourrage, ZYVAvant1500, 17, 3)                                                                      \
  E(Ancienne, ZYVAvant1402, TNetRelationMatiereEleveGEPZYVAvant1402,                                    \
    "TypeNetRelationMatiereEleveGEPZYVAvant1402", Bloc, 16)                                             \
  NV_STOCKAGE_MATIERE_ELEVE_GEP_16(E, ZYVAvant1402)

// Seven 4-byte values fill 0 to 27 and the one-byte election mode sits at 28, which makes 29
// bytes. Only the subject and the MEF are converted between ident and number; the four durations
// and the mode are copied as they stand. The subject comes before the MEF in the record, as in the
// table's name.
#define NV_STOCKAGE_MATIERE_MEF_GEP_29(E, L)                                                            \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentMatiere, NumeroMatiere, Ident(MatiereGEP, Oui, Non, 0))                 \
  E(Champ, L, 8, Cardinal, IdentMEF, NumeroMEF, Ident(MEFGEP, Oui, Non, 0))                             \
  E(Champ, L, 12, Cardinal, DureeService, DureeService, Copie)                                          \
  E(Champ, L, 16, Cardinal, DureeMinimum, DureeMinimum, Copie)                                          \
  E(Champ, L, 20, Cardinal, DureeMaximum, DureeMaximum, Copie)                                          \
  E(Champ, L, 24, Cardinal, DureeDedoublee, DureeDedoublee, Copie)                                      \
  E(Champ, L, 28, Enum, ModaliteDElection, ModaliteDElection, Copie)

// Both layouts hold the same values at the same offsets; they differ only in the 3 bytes that
// bring the older record from 29 to 32, a multiple of 4. A new field goes after the shared part in
// the current layout, with its `Bloc` size raised to match. Put in the shared macro, it would run
// into the padding of the older record and change how existing files are read.
#define NV_STOCKAGE_RelationMatiereMEFGEP(E)                                                            \
  E(Nom, "RELATIONMATIEREMEFGEP")                                                                       \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationMatiereMEFGEP, "TypeNetRelationMatiereMEFGEP", Bloc, 29)                      \
  NV_STOCKAGE_MATIERE_MEF_GEP_29(E, Courante)                                                           \
  E(Ancienne, ZYVAvant1500, TNetRelationMatiereMEFGEPZYVAvant1500, "TypeNetRelationMatiereMEFGEPZYVAvant1500", \
    Bloc, 32)                                                                                           \
  NV_STOCKAGE_MATIERE_MEF_GEP_29(E, ZYVAvant1500)                                                       \
  E(Bourrage, ZYVAvant1500, 29, 3)
// clang-format on

NV_STOCKAGE(RelationDivisionMEFGEP)
NV_STOCKAGE(RelationGroupeDivisionGEP)
NV_STOCKAGE(RelationGroupeEleveGEP)
NV_STOCKAGE(RelationMatiereEleveGEP)
NV_STOCKAGE(RelationMatiereMEFGEP)

}  // namespace nv
