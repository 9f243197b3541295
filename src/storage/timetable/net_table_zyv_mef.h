// Storage of the MEF table ("MEF"), of the class relations (subjects with their weight
// "RELATIONCLASSEMATIERE", formations "RELATIONCLASSEMEF", forecast classes' formations with their
// headcount "RELATIONCLASSEPREVMEF", parents'-meeting sessions "RELATIONCLASSESESSIONRENCONTRE"), of the
// teachers of an absence ("RELATIONABSENCEPROF", one layout whatever the file: it converts its teacher
// before its absence) and of the forecast teachers ("PROFESSEURPREVISIONNEL").
//
// The MEF's older layout holds ANSI texts in aligned slots (a length byte beyond a slot reads the slot;
// each text is kept to its field's capacity). The forecast teachers' layout before the 16 format holds
// the same bytes, but the old empty discipline (the one without a name) reads as no discipline.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "storage/timetable/net_relations_zyv.h"

namespace nv {

struct TReglesNetProfesseurPrevisionnel {
  // Before the 16 format: the discipline, unless it is the old empty one.
  static void DisciplineAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                  TypeProfesseurPrevisionnel& AArticle);
};

// clang-format off
#define NV_STOCKAGE_MEF(E)                                                                              \
  E(Nom, "MEF")                                                                                         \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetMEF, "TypeNetMEF", Bloc, 167)                                                         \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, W(11), Matricule, Matricule, Copie)                                             \
  E(Champ, Courante, 28, W(6), Code, Code, Copie)                                                       \
  E(Champ, Courante, 42, W(5), Code2, Code2, Copie)                                                     \
  E(Champ, Courante, 54, W(6), Libelle, Libelle, Copie)                                                 \
  E(Champ, Courante, 68, W(40), LibelleLong, LibelleLong, Copie)                                        \
  E(Champ, Courante, 150, Cardinal, IdentNiveau, NumeroNiveau, Ident(Niveau, Non, Non, 0))              \
  E(Champ, Courante, 154, Cardinal, IdentMEFGEP, NumeroMEFGEP, Ident(MEFGEP, Non, Non, 0))              \
  E(Champ, Courante, 158, Cardinal, EffectifParClasse, EffectifParClasse, Copie)                        \
  E(Champ, Courante, 162, Cardinal, EffectifMEF, EffectifMEF, Copie)                                    \
  E(Champ, Courante, 166, Booleen, CreationManuelle, CreationManuelle, Copie)                           \
  E(Ancienne, ZYVAvant1500, TNetMEFZYVAvant1500, "TypeNetMEFZYVAvant1500", Bloc, 100)                   \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, ASat(11), Matricule, Matricule, Copie)                                      \
  E(Champ, ZYVAvant1500, 16, ASat(6), Code, Code, Copie)                                                \
  E(Champ, ZYVAvant1500, 23, ASat(5), Code2, Code2, Copie)                                              \
  E(Champ, ZYVAvant1500, 29, ASat(6), Libelle, Libelle, Copie)                                          \
  E(Champ, ZYVAvant1500, 36, ASat(43), LibelleLong, LibelleLong, Copie)                                 \
  E(Champ, ZYVAvant1500, 80, Cardinal, IdentNiveau, NumeroNiveau, Ident(Niveau, Non, Non, 0))           \
  E(Champ, ZYVAvant1500, 84, Cardinal, IdentMEFGEP, NumeroMEFGEP, Ident(MEFGEP, Non, Non, 0))           \
  E(Champ, ZYVAvant1500, 88, Cardinal, EffectifParClasse, EffectifParClasse, Copie)                     \
  E(Champ, ZYVAvant1500, 92, Cardinal, EffectifMEF, EffectifMEF, Copie)                                 \
  E(Champ, ZYVAvant1500, 96, Booleen, CreationManuelle, CreationManuelle, Copie)                        \
  E(Bourrage, ZYVAvant1500, 97, 3)

#define NV_STOCKAGE_RELATION_CLASSE_MATIERE_16(E, L)                                                    \
  NV_STOCKAGE_LIENS_DEUX(E, L, IdentClasse, NumeroClasse, Classe, IdentMatiere, NumeroMatiere, Matiere) \
  E(Champ, L, 12, Cardinal, Poids, Poids, Copie)
#define NV_STOCKAGE_RelationClasseMatiere(E)                                                            \
  E(Nom, "RELATIONCLASSEMATIERE")                                                                       \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationClasseMatiere, "TypeNetRelationClasseMatiere", Bloc, 16)                      \
  NV_STOCKAGE_RELATION_CLASSE_MATIERE_16(E, Courante)                                                   \
  E(Ancienne, ZYVAvant1500, TNetRelationClasseMatiereZYVAvant1500, "TypeNetRelationClasseMatiereZYVAvant1500", \
    Bloc, 16)                                                                                           \
  NV_STOCKAGE_RELATION_CLASSE_MATIERE_16(E, ZYVAvant1500)

#define NV_STOCKAGE_RelationClasseMEF(E)                                                                \
  NV_STOCKAGE_RELATION_DEUX(E, "RELATIONCLASSEMEF", RelationClasseMEF,                                  \
                            IdentClasse, NumeroClasse, Classe, IdentMEF, NumeroMEF, MEF)

#define NV_STOCKAGE_RELATION_CLASSE_PREV_MEF_16(E, L)                                                   \
  NV_STOCKAGE_LIENS_DEUX(E, L, IdentClassePrev, NumeroClassePrev, ClassePrev, IdentMef, NumeroMef, MEF) \
  E(Champ, L, 12, Cardinal, Effectif, Effectif, Copie)
#define NV_STOCKAGE_RelationClassePrevMef(E)                                                            \
  E(Nom, "RELATIONCLASSEPREVMEF")                                                                       \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationClassePrevMef, "TypeNetRelationClassePrevMef", Bloc, 16)                      \
  NV_STOCKAGE_RELATION_CLASSE_PREV_MEF_16(E, Courante)                                                  \
  E(Ancienne, ZYVAvant1500, TNetRelationClassePrevMefZYVAvant1500, "TypeNetRelationClassePrevMefZYVAvant1500", \
    Bloc, 16)                                                                                           \
  NV_STOCKAGE_RELATION_CLASSE_PREV_MEF_16(E, ZYVAvant1500)

#define NV_STOCKAGE_RelationClasseSessionRencontre(E)                                                   \
  NV_STOCKAGE_RELATION_DEUX(E, "RELATIONCLASSESESSIONRENCONTRE", RelationClasseSessionRencontre,        \
                            IdentClasse, NumeroClasse, Classe, IdentSession, NumeroSession, SessionRencontre)

#define NV_STOCKAGE_RelationAbsenceProf(E)                                                              \
  E(Nom, "RELATIONABSENCEPROF")                                                                         \
  E(Famille, ZYV)                                                                                       \
  E(Courante, TNetRelationAbsenceProf, "TypeNetRelationAbsenceProf", Bloc, 12)                          \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 8, Cardinal, IdentProf, NumeroProf, Ident(Professeur, Oui, Non, 0))                \
  E(Champ, Courante, 4, Cardinal, IdentAbsence, NumeroAbsence, Ident(AbsenceRessource, Oui, Non, 0))

#define NV_STOCKAGE_PROFESSEUR_PREVISIONNEL(E, L, ConversionDiscipline)                                 \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentAlignementMatiere, NumeroAlignementMatiere,                             \
    Ident(AlignementMatierePrevisionnel, Non, Non, 0))                                                  \
  E(Champ, L, 8, Cardinal, IdentProfSouhaite, NumeroProfSouhaite, Ident(Professeur, Non, Non, 0))       \
  E(Champ, L, 12, Cardinal, IdentProfPropose, NumeroProfPropose, Ident(Professeur, Non, Non, 0))        \
  E(Champ, L, 16, Cardinal, IdentDiscipline, NumeroDiscipline, ConversionDiscipline)                    \
  E(Champ, L, 20, Booleen, ProfDeLaDiscipline, ProfDeLaDiscipline, Copie)                               \
  E(Champ, L, 21, Brut(8), Duree, Duree, Copie)                                                         \
  E(Champ, L, 29, Enum, EtatService, EtatService, Copie)                                                \
  E(Champ, L, 30, Enum, CauseEchec, CauseEchec, Copie)                                                  \
  E(Champ, L, 31, Booleen, EstRattache, EstRattache, Copie)                                             \
  E(Champ, L, 32, Booleen, Desactive, Desactive, Copie)
#define NV_STOCKAGE_ProfesseurPrevisionnel(E)                                                           \
  E(Nom, "PROFESSEURPREVISIONNEL")                                                                      \
  E(Regles, TReglesNetProfesseurPrevisionnel)                                                           \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                     \
  E(Courante, TNetProfesseurPrevisionnel, "TypeNetProfesseurPrevisionnel", Bloc, 33)                    \
  NV_STOCKAGE_PROFESSEUR_PREVISIONNEL(E, Courante, Ident(Discipline, Non, Non, 0))                      \
  E(Ancienne, ZYVAvant1600, TNetProfesseurPrevisionnelZYVAvant1600, "TypeNetProfesseurPrevisionnelZYVAvant1600", \
    Bloc, 33)                                                                                           \
  NV_STOCKAGE_PROFESSEUR_PREVISIONNEL(E, ZYVAvant1600, Crochet(DisciplineAvant1600))
// clang-format on

NV_STOCKAGE(MEF)
NV_STOCKAGE(RelationClasseMatiere)
NV_STOCKAGE(RelationClasseMEF)
NV_STOCKAGE(RelationClassePrevMef)
NV_STOCKAGE(RelationClasseSessionRencontre)
NV_STOCKAGE(RelationAbsenceProf)
NV_STOCKAGE(ProfesseurPrevisionnel)

}  // namespace nv
