// Storage of the eight relation tables of the teachers: their subjects ("RELATIONPROFMATIERE"), levels
// ("RELATIONPROFNIVEAU"), AHE durations ("RELATIONPROFAHE"), disciplinary pole
// ("RELATIONPROFPOLEDISCIPLINAIRE"), incompatible pairs ("RELATIONPROFSINCOMPATIBLES"), the substitutes
// of a subject ("RELATIONREMPLACANTMATIERE"), the national teacher they stand for
// ("RELATIONPROFESSEURPROFESSEURGEP") and the father-son links of the forecast teachers
// ("RELATIONPROFESSEURPREVISIONNEL", one layout whatever the file). Every reference is mandatory.
//
// The older layouts: the subjects' relation keeps a duration that is not read, and, as the levels'
// relation, has no manual-creation flag (read as not made by hand); the AHE duration is aligned at 16
// instead of 12; the national teacher's number is an ANSI string whose length byte beyond 10 reads the
// slot. The AHE relation converts its teacher before its AHE.
//
// Threads: the base's.
#pragma once

#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "storage/timetable/net_relations_zyv.h"

namespace nv {

// clang-format off
#define NV_STOCKAGE_RelationProfPoleDisciplinaire(E)                                                    \
  NV_STOCKAGE_RELATION_DEUX(E, "RELATIONPROFPOLEDISCIPLINAIRE", RelationProfPoleDisciplinaire,          \
                            IdentProf, NumeroProf, Professeur, IdentPole, NumeroPole, PoleDisciplinaire)
// Both references go to the same table, the teachers, so only their position tells them apart. The
// declaration stores the pair in the order given: teachers 5 and 9 make a different record from 9
// and 5, and nothing here sorts them or merges the two.
#define NV_STOCKAGE_RelationProfsIncompatibles(E)                                                       \
  NV_STOCKAGE_RELATION_DEUX(E, "RELATIONPROFSINCOMPATIBLES", RelationProfsIncompatibles,                \
                            IdentProf1, NumeroProf1, Professeur, IdentProf2, NumeroProf2, Professeur)
// The substitute is an ordinary number of the teachers' table, not of a table of its own, and the
// subject is one of the same subjects that RelationProfMatiere refers to. The substitute comes
// first in the record.
#define NV_STOCKAGE_RelationRemplacantMatiere(E)                                                        \
  NV_STOCKAGE_RELATION_DEUX(E, "RELATIONREMPLACANTMATIERE", RelationRemplacantMatiere,                  \
                            IdentRemplacant, NumeroRemplacant, Professeur, IdentMatiere, NumeroMatiere, Matiere)

// With no `Choix` and no `Ancienne`, the same 12 bytes serve whatever the version of the file: the
// relation's ident, then the father, then the son, 4 bytes each. Both references go to the
// forecast teachers, so exchanging them would still convert without complaint but would turn each
// link upside down.
#define NV_STOCKAGE_RelationProfesseurPrevisionnel(E)                                                   \
  E(Nom, "RELATIONPROFESSEURPREVISIONNEL")                                                              \
  E(Famille, ZYV)                                                                                       \
  E(Courante, TNetRelationProfesseurPrevisionnel, "TypeNetRelationProfesseurPrevisionnel", Bloc, 12)    \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, IdentPere, NumeroPere, ProfesseurPrevisionnel,                    \
                         IdentFils, NumeroFils, ProfesseurPrevisionnel)

// The links take 0 to 11. The current record then has two flags, 12 + 1 + 1 = 14 bytes. In the
// older one the unread duration occupies 12 to 15, which moves the main-subject flag to 16, and 3
// bytes of padding complete the 20. The `Ignore` entry must stay although its value goes nowhere:
// it accounts for those 4 bytes. Read with the current offsets, an older record would give the
// first byte of the duration as the main-subject flag. `TSansCreationManuelle` goes with the older
// layout, which has no such flag to read.
#define NV_STOCKAGE_RelationProfMatiere(E)                                                              \
  E(Nom, "RELATIONPROFMATIERE")                                                                         \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationProfMatiere, "TypeNetRelationProfMatiere", Bloc, 14)                          \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, IdentProf, NumeroProf, Professeur, IdentMatiere, NumeroMatiere, Matiere) \
  E(Champ, Courante, 12, Booleen, MatierePrincipale, MatierePrincipale, Copie)                          \
  E(Champ, Courante, 13, Booleen, CreationManuelle, CreationManuelle, Copie)                            \
  E(Ancienne, ZYVAvant1500, TNetRelationProfMatiereZYVAvant1500, "TypeNetRelationProfMatiereZYVAvant1500", \
    Bloc, 20, TSansCreationManuelle)                                                                    \
  NV_STOCKAGE_LIENS_DEUX(E, ZYVAvant1500, IdentProf, NumeroProf, Professeur, IdentMatiere, NumeroMatiere, Matiere) \
  E(Ignore, ZYVAvant1500, 12, Cardinal, DureeTmp)                                                       \
  E(Champ, ZYVAvant1500, 16, Booleen, MatierePrincipale, MatierePrincipale, Copie)                      \
  E(Bourrage, ZYVAvant1500, 17, 3)

// The 20 bytes common to both layouts of a teacher's levels: the links up to 11, the order at 12
// and the maximum number of classes at 16. Both numbers are copied without conversion or range
// check in the declaration. Anything added here would also change the older layout.
#define NV_STOCKAGE_RELATION_PROF_NIVEAU_20(E, L)                                                       \
  NV_STOCKAGE_LIENS_DEUX(E, L, IdentProf, NumeroProf, Professeur, IdentNiveau, NumeroNiveau, Niveau)    \
  E(Champ, L, 12, Cardinal, Ordre, Ordre, Copie)                                                        \
  E(Champ, L, 16, Cardinal, NombreMaxClasses, NombreMaxClasses, Copie)

// The older record needs no padding, since its 20 bytes are already a multiple of 4. The current
// one is the same record plus the manual-creation flag at 20, hence 21. As with the subjects,
// `TSansCreationManuelle` is attached only to the layout that lacks the flag.
#define NV_STOCKAGE_RelationProfNiveau(E)                                                               \
  E(Nom, "RELATIONPROFNIVEAU")                                                                          \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationProfNiveau, "TypeNetRelationProfNiveau", Bloc, 21)                            \
  NV_STOCKAGE_RELATION_PROF_NIVEAU_20(E, Courante)                                                      \
  E(Champ, Courante, 20, Booleen, CreationManuelle, CreationManuelle, Copie)                            \
  E(Ancienne, ZYVAvant1500, TNetRelationProfNiveauZYVAvant1500, "TypeNetRelationProfNiveauZYVAvant1500", \
    Bloc, 20, TSansCreationManuelle)                                                                    \
  NV_STOCKAGE_RELATION_PROF_NIVEAU_20(E, ZYVAvant1500)

// The teacher at offset 8 is declared ahead of the AHE at offset 4 on purpose: the order of the
// lines is the order of conversion, while the offsets alone give the place in the record. Sorting
// the lines by offset would convert the AHE first. The duration is moved as 8 raw bytes. It
// follows the links directly in the current layout, 12 + 8 = 20; in the older one, 4 bytes of
// padding bring it to 16, a multiple of its size, and the record to 24.
#define NV_STOCKAGE_RelationProfAHE(E)                                                                  \
  E(Nom, "RELATIONPROFAHE")                                                                             \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationProfAHE, "TypeNetRelationProfAHE", Bloc, 20)                                  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 8, Cardinal, IdentProfesseur, NumeroProfesseur, Ident(Professeur, Oui, Non, 0))    \
  E(Champ, Courante, 4, Cardinal, IdentAHE, NumeroAHE, Ident(AHE, Oui, Non, 0))                         \
  E(Champ, Courante, 12, Brut(8), DureeAHE, DureeAHE, Copie)                                            \
  E(Ancienne, ZYVAvant1500, TNetRelationProfAHEZYVAvant1500, "TypeNetRelationProfAHEZYVAvant1500", Bloc, 24) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 8, Cardinal, IdentProfesseur, NumeroProfesseur, Ident(Professeur, Oui, Non, 0)) \
  E(Champ, ZYVAvant1500, 4, Cardinal, IdentAHE, NumeroAHE, Ident(AHE, Oui, Non, 0))                     \
  E(Bourrage, ZYVAvant1500, 12, 4)                                                                      \
  E(Champ, ZYVAvant1500, 16, Brut(8), DureeAHE, DureeAHE, Copie)

// The number holds at most ten characters in both layouts, so one read from an older file fits the
// current field. The wide form takes 12 to 33, 22 bytes: two for each of the ten characters and
// two more. The older form takes 12 to 22, a length byte and ten ANSI characters, and one byte of
// padding ends the record at 24. `ASat` bounds the length: a length byte of 200 gives the ten
// characters of the slot and does not run on into the padding and beyond.
#define NV_STOCKAGE_RelationProfesseurProfesseurGEP(E)                                                  \
  E(Nom, "RELATIONPROFESSEURPROFESSEURGEP")                                                             \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationProfesseurProfesseurGEP, "TypeNetRelationProfesseurProfesseurGEP", Bloc, 34)  \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, IdentProfesseur, NumeroProfesseur, Professeur,                    \
                         IdentProfesseurGEP, NumeroProfesseurGEP, ProfesseurGEP)                        \
  E(Champ, Courante, 12, W(10), NumeroIndividuGEP, NumeroIndividuGEP, Copie)                            \
  E(Ancienne, ZYVAvant1500, TNetRelationProfesseurProfesseurGEPZYVAvant1500,                            \
    "TypeNetRelationProfesseurProfesseurGEPZYVAvant1500", Bloc, 24)                                     \
  NV_STOCKAGE_LIENS_DEUX(E, ZYVAvant1500, IdentProfesseur, NumeroProfesseur, Professeur,                \
                         IdentProfesseurGEP, NumeroProfesseurGEP, ProfesseurGEP)                        \
  E(Champ, ZYVAvant1500, 12, ASat(10), NumeroIndividuGEP, NumeroIndividuGEP, Copie)                     \
  E(Bourrage, ZYVAvant1500, 23, 1)
// clang-format on

NV_STOCKAGE(RelationProfPoleDisciplinaire)
NV_STOCKAGE(RelationProfsIncompatibles)
NV_STOCKAGE(RelationRemplacantMatiere)
NV_STOCKAGE(RelationProfesseurPrevisionnel)
NV_STOCKAGE(RelationProfMatiere)
NV_STOCKAGE(RelationProfNiveau)
NV_STOCKAGE(RelationProfAHE)
NV_STOCKAGE(RelationProfesseurProfesseurGEP)

}  // namespace nv
