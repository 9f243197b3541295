// Storage of the parents' meetings ("RENCONTRE"), the guardians invited to a meeting
// ("RELATIONRENCONTRERESPONSABLE"), the room of a teacher during a meeting session
// ("RELATIONSESSIONRENCONTREPROFSALLE") and the two guardians of each pupil ("RESPONSABLESELEVE"). Every
// layout is one block; the layouts before the 15 format are aligned.
//
// A meeting's five references (session, pupil, class, teacher, subject) are mandatory, converted in that
// order; its stored room (bytes 20 to 23) is neither read nor written (0). Meetings before the 15 format
// hold the older placement state (both placed states become `Pose`, an unknown value leaves the state of
// a new meeting) and no subject-changed flag (false). A pupil's guardians and family links are optional
// (a single guardian is no error), the pupil mandatory; the layouts before 16 hold no recipient flags
// (the values of a new record), those before 14 no family links (none) but three child counts, not read.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "storage/timetable/net_relations_zyv.h"

namespace nv {

// Rules of the meetings' storage, named by the Regles entry of the declaration below. The single
// hook serves one direction only: it takes the raw state byte of the ZYVAvant1500 layout and sets
// the article's Etat through AffecterEtatCoursAvant1500, the conversion shared with the courses'
// storage, so a change there also changes how old meetings are read. The current layout copies
// Etat as it is and never comes through here, and there is no overload turning an article back
// into an old byte.
struct TReglesNetRencontre {
  // The older placement state.
  static void EtatAvant1500(stockage::TContexteCodec& AContexte, const uint8_t& AEtat, TypeRencontre& AArticle);
};

// clang-format off
// The references of a meeting, in their order of conversion.
#define NV_STOCKAGE_REFERENCES_RENCONTRE(E, L)                                                          \
  E(Champ, L, 4, Cardinal, IdentSessionRencontre, NumeroSessionRencontre, Ident(SessionRencontre, Oui, Non, 0)) \
  E(Champ, L, 8, Cardinal, IdentEleve, NumeroEleve, Ident(Eleve, Oui, Non, 0))                          \
  E(Champ, L, 12, Cardinal, IdentClasse, NumeroClasse, Ident(Classe, Oui, Non, 0))                      \
  E(Champ, L, 16, Cardinal, IdentProfesseur, NumeroProfesseur, Ident(Professeur, Oui, Non, 0))          \
  E(Ignore, L, 20, Cardinal, IdentSalle)                                                                \
  E(Champ, L, 24, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))

// The current block is packed: the one-byte Etat at 36 is followed directly by MeilleurePlace at
// 37, and the last flag at 49 closes the 50 bytes. In the older block three padding bytes (37 to
// 39) bring MeilleurePlace to 40, so all later fields sit three bytes further and CreationManuelle
// at 51 closes the 52 bytes. The bytes up to 35 are the same in both, which lets them share the
// references macro. A new field belongs in the current layout alone, with the block size raised by
// its width; the older offsets describe files already written.
#define NV_STOCKAGE_Rencontre(E)                                                                        \
  E(Nom, "RENCONTRE")                                                                                   \
  E(Regles, TReglesNetRencontre)                                                                        \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRencontre, "TypeNetRencontre", Bloc, 50)                                              \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  NV_STOCKAGE_REFERENCES_RENCONTRE(E, Courante)                                                         \
  E(Champ, Courante, 28, Cardinal, Place, Place, Copie)                                                 \
  E(Champ, Courante, 32, Cardinal, Duree, Duree, Copie)                                                 \
  E(Champ, Courante, 36, Enum, Etat, Etat, Copie)                                                       \
  E(Champ, Courante, 37, Cardinal, MeilleurePlace, MeilleurePlace, Copie)                               \
  E(Champ, Courante, 41, Integer, NonUrgence, NonUrgence, Copie)                                        \
  E(Champ, Courante, 45, Enum, VoeuEleve, VoeuEleve, Copie)                                             \
  E(Champ, Courante, 46, Enum, VoeuProfesseur, VoeuProfesseur, Copie)                                   \
  E(Champ, Courante, 47, Booleen, EstIndispensable, EstIndispensable, Copie)                            \
  E(Champ, Courante, 48, Booleen, CreationManuelle, CreationManuelle, Copie)                            \
  E(Champ, Courante, 49, Booleen, MatiereModifieeParUtilisateur, MatiereModifieeParUtilisateur, Copie)  \
  E(Ancienne, ZYVAvant1500, TNetRencontreZYVAvant1500, "TypeNetRencontreZYVAvant1500", Bloc, 52)        \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  NV_STOCKAGE_REFERENCES_RENCONTRE(E, ZYVAvant1500)                                                     \
  E(Champ, ZYVAvant1500, 28, Cardinal, Place, Place, Copie)                                             \
  E(Champ, ZYVAvant1500, 32, Cardinal, Duree, Duree, Copie)                                             \
  E(Crochet, ZYVAvant1500, 36, Octet, Etat, EtatAvant1500)                                              \
  E(Bourrage, ZYVAvant1500, 37, 3)                                                                      \
  E(Champ, ZYVAvant1500, 40, Cardinal, MeilleurePlace, MeilleurePlace, Copie)                           \
  E(Champ, ZYVAvant1500, 44, Integer, NonUrgence, NonUrgence, Copie)                                    \
  E(Champ, ZYVAvant1500, 48, Enum, VoeuEleve, VoeuEleve, Copie)                                         \
  E(Champ, ZYVAvant1500, 49, Enum, VoeuProfesseur, VoeuProfesseur, Copie)                               \
  E(Champ, ZYVAvant1500, 50, Booleen, EstIndispensable, EstIndispensable, Copie)                        \
  E(Champ, ZYVAvant1500, 51, Booleen, CreationManuelle, CreationManuelle, Copie)

// A plain link with no data of its own beyond its two references, so the shared two-reference
// macro declares the whole table from the stored name, the article type and two triples. Each
// triple gives the stored Ident, the article's number and the table that converts one into the
// other: IdentRencontre becomes NumeroRencontre through Rencontre, then IdentResponsable becomes
// NumeroResponsable through Responsable. A further field would need a declaration spelled out like
// that of the teachers' rooms below.
#define NV_STOCKAGE_RelationRencontreResponsable(E)                                                     \
  NV_STOCKAGE_RELATION_DEUX(E, "RELATIONRENCONTRERESPONSABLE", RelationRencontreResponsable,            \
                            IdentRencontre, NumeroRencontre, Rencontre, IdentResponsable, NumeroResponsable, \
                            Responsable)

// Fields common to both layouts of a teacher's room. The shared links macro takes the first 12
// bytes, with the record's own Ident and the teacher and room references, so the session reference
// starts at 12 and ends the block at 16. The teacher and the room are declared before the session,
// and the session is mandatory like the references of a meeting. Both layouts expand this macro,
// so an edit here also changes how files before the 15 format are read.
#define NV_STOCKAGE_SESSION_PROF_SALLE_16(E, L)                                                         \
  NV_STOCKAGE_LIENS_DEUX(E, L, IdentProfesseur, NumeroProfesseur, Professeur, IdentSalle, NumeroSalle, Salle) \
  E(Champ, L, 12, Cardinal, IdentSessionRencontre, NumeroSessionRencontre, Ident(SessionRencontre, Oui, Non, 0))

// Both layouts have the same 16 bytes: four 32-bit values in a row are aligned already, so the
// older one needs no padding entry and reuses the field macro unchanged. It is still declared
// apart, under its own type and stored type name, and picked by the Choix entry for files before
// the 15 format. A field added to the table should go after the macro in the current layout only,
// leaving the older block at 16.
#define NV_STOCKAGE_RelationSessionRencontreProfSalle(E)                                                \
  E(Nom, "RELATIONSESSIONRENCONTREPROFSALLE")                                                           \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationSessionRencontreProfSalle, "TypeNetRelationSessionRencontreProfSalle", Bloc, 16) \
  NV_STOCKAGE_SESSION_PROF_SALLE_16(E, Courante)                                                        \
  E(Ancienne, ZYVAvant1500, TNetRelationSessionRencontreProfSalleZYVAvant1500,                          \
    "TypeNetRelationSessionRencontreProfSalleZYVAvant1500", Bloc, 16)                                   \
  NV_STOCKAGE_SESSION_PROF_SALLE_16(E, ZYVAvant1500)

// A pupil's guardians: the references in their order of conversion (guardians, pupil, family links),
// at the offsets of the layout.
#define NV_STOCKAGE_RESPONSABLES_ELEVE(E, L, R1, C1, R2, C2, El, Sep)                                    \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, NumeroEREGEP, NumeroEREGEP, Copie)                                           \
  E(Champ, L, R1, Cardinal, IdentResponsable1, NumeroResponsable1, Ident(Responsable, Non, Non, 0))      \
  E(Champ, L, C1, Booleen, Responsable1Convoque, Responsable1Convoque, Copie)                           \
  E(Champ, L, R2, Cardinal, IdentResponsable2, NumeroResponsable2, Ident(Responsable, Non, Non, 0))      \
  E(Champ, L, C2, Booleen, Responsable2Convoque, Responsable2Convoque, Copie)                           \
  E(Champ, L, El, Cardinal, IdentEleve, NumeroEleve, Ident(Eleve, Oui, Non, 0))                         \
  E(Champ, L, Sep, Booleen, RencontresSeparees, RencontresSeparees, Copie)
// The two family links, optional like the guardians they qualify. They are kept out of the macro
// above because the ZYVAvant1400 layout has none and expands only that one. Where present, they
// are expanded after it, so they are converted last even though their bytes lie between those of
// the guardians: in the current layout the first link is at 12, between guardian 1 at 8 and its
// invitation flag at 16.
#define NV_STOCKAGE_LIENS_RESPONSABLES(E, L, L1, L2)                                                    \
  E(Champ, L, L1, Cardinal, IdentLienParente1, NumeroLienParente1, Ident(LienParente, Non, Non, 0))     \
  E(Champ, L, L2, Cardinal, IdentLienParente2, NumeroLienParente2, Ident(LienParente, Non, Non, 0))

// Four layouts share the field macros and differ by offsets. The current one is packed: guardian 1
// at 8, link at 12, flag at 16, guardian 2 at 17, link at 21, flag at 25, pupil at 26, separate
// meetings at 30, then two recipient flags, 33 bytes in all. ZYVAvant1600 is the same without
// those flags, hence 31. ZYVAvant1500 pads after each one-byte flag, moving guardian 2 to 20 and
// the pupil to 32, for 40. In ZYVAvant1400 three ignored counts fill 8 to 19, so guardian 1 starts
// at 20 and the block reaches 44.
#define NV_STOCKAGE_ResponsablesEleve(E)                                                                \
  E(Nom, "RESPONSABLESELEVE")                                                                           \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                              \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 15, 0, 99, 0)                                                    \
  E(Courante, TNetResponsablesEleve, "TypeNetResponsablesEleve", Bloc, 33)                              \
  NV_STOCKAGE_RESPONSABLES_ELEVE(E, Courante, 8, 16, 17, 25, 26, 30)                                    \
  NV_STOCKAGE_LIENS_RESPONSABLES(E, Courante, 12, 21)                                                   \
  E(Champ, Courante, 31, Booleen, DestinataireInfosEleve1, DestinataireInfosEleve1, Copie)              \
  E(Champ, Courante, 32, Booleen, DestinataireInfosEleve2, DestinataireInfosEleve2, Copie)              \
  E(Ancienne, ZYVAvant1600, TNetResponsablesEleveZYVAvant1600, "TypeNetResponsablesEleveZYVAvant1600", Bloc, 31) \
  NV_STOCKAGE_RESPONSABLES_ELEVE(E, ZYVAvant1600, 8, 16, 17, 25, 26, 30)                                \
  NV_STOCKAGE_LIENS_RESPONSABLES(E, ZYVAvant1600, 12, 21)                                               \
  E(Ancienne, ZYVAvant1500, TNetResponsablesEleveZYVAvant1500, "TypeNetResponsablesEleveZYVAvant1500", Bloc, 40) \
  NV_STOCKAGE_RESPONSABLES_ELEVE(E, ZYVAvant1500, 8, 16, 20, 28, 32, 36)                                \
  NV_STOCKAGE_LIENS_RESPONSABLES(E, ZYVAvant1500, 12, 24)                                               \
  E(Bourrage, ZYVAvant1500, 17, 3)                                                                      \
  E(Bourrage, ZYVAvant1500, 29, 3)                                                                      \
  E(Bourrage, ZYVAvant1500, 37, 3)                                                                      \
  E(Ancienne, ZYVAvant1400, TNetResponsablesEleveZYVAvant1400, "TypeNetResponsablesEleveZYVAvant1400", Bloc, 44) \
  NV_STOCKAGE_RESPONSABLES_ELEVE(E, ZYVAvant1400, 20, 24, 28, 32, 36, 40)                               \
  E(Ignore, ZYVAvant1400, 8, Cardinal, NbEnfantsACharge)                                                \
  E(Ignore, ZYVAvant1400, 12, Cardinal, NbEnfantsSecondDegre)                                           \
  E(Ignore, ZYVAvant1400, 16, Cardinal, NbEnfantsEtablissement)                                         \
  E(Bourrage, ZYVAvant1400, 25, 3)                                                                      \
  E(Bourrage, ZYVAvant1400, 33, 3)                                                                      \
  E(Bourrage, ZYVAvant1400, 41, 3)
// clang-format on

NV_STOCKAGE(Rencontre)
NV_STOCKAGE(RelationRencontreResponsable)
NV_STOCKAGE(RelationSessionRencontreProfSalle)
NV_STOCKAGE(ResponsablesEleve)

}  // namespace nv
