// Storage of the guardians' family situations ("SITUATION"), professions ("PROFESSION") and the links
// between them ("RELATIONPROFESSIONSITUATION"), with the older layouts of this product and of the marks
// product. No initial articles, no converters.
//
// The thresholds differ: a file of this product of 14.0.99.5 reads its situations in the 15 format and
// its professions in the older ANSI layout (their threshold is 15.0.0.0).
//
// Threads: the base's.
#pragma once

#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_situation.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/shared/net_table_drv_geographie.h"

namespace nv {

// clang-format off
#define NV_STOCKAGE_Situation(E)                                                                         \
  E(Nom, "SITUATION")                                                                                    \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
  E(Choix, TBXAvant10_0_0, PNV_TAMBRIX, 10, 0, 0)                                                        \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0)                                                        \
                                                                                                         \
  E(Courante, TNetSituation, "TypeNetSituation", ParChamps, 16)                                          \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, LibelleLong, LibelleLong, Copie)                                         \
  E(Champ, Courante, 8, Chaine, LibelleCourt, LibelleCourt, Copie)                                       \
  E(Champ, Courante, 12, Chaine, CodeSconet, CodeSconet, Copie)                                          \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetSituationZYVAvant1500, "TypeNetSituationZYVAvant1500", Bloc, 60)         \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(40), LibelleLong, LibelleLong, Copie)                                      \
  E(Champ, ZYVAvant1500, 45, A(10), LibelleCourt, LibelleCourt, Copie)                                   \
  E(Champ, ZYVAvant1500, 56, ASlot(4), CodeSconet, CodeSconet, Copie)                                    \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetSituationTBXAvant11_0_0, "TypeNetSituationTBXAvant11_0_0", Bloc, 60)   \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, A(40), LibelleLong, LibelleLong, Copie)                                    \
  E(Champ, TBXAvant11_0_0, 45, A(10), LibelleCourt, LibelleCourt, Copie)                                 \
  E(Champ, TBXAvant11_0_0, 56, ASlot(4), CodeSconet, CodeSconet, Copie)                                  \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetSituationZYVAvant1600, "TypeNetSituationZYVAvant1600", Bloc, 114)        \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(40), LibelleLong, LibelleLong, Copie)                                      \
  E(Champ, ZYVAvant1600, 86, W(10), LibelleCourt, LibelleCourt, Copie)                                   \
  E(Champ, ZYVAvant1600, 108, W(2), CodeSconet, CodeSconet, Copie)                                       \
                                                                                                         \
  E(Ancienne, TBXAvant12_0_0, TNetSituationTBXAvant12_0_0, "TypeNetSituationTBXAvant12_0_0", Bloc, 112)  \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant12_0_0, 4, W(40), LibelleLong, LibelleLong, Copie)                                    \
  E(Champ, TBXAvant12_0_0, 86, W(10), LibelleCourt, LibelleCourt, Copie)                                 \
  E(Champ, TBXAvant12_0_0, 108, W(1), CodeSconet, CodeSconet, Copie)                                     \
                                                                                                         \
  E(Ancienne, TBXAvant10_0_0, TNetSituationTBXAvant10_0_0, "TypeNetSituationTBXAvant10_0_0", Bloc, 52)   \
  E(Champ, TBXAvant10_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant10_0_0, 4, ASlot(5), Code, LibelleCourt, Copie)                                       \
  E(Champ, TBXAvant10_0_0, 9, ASlot(43), Libelle, LibelleLong, Copie)

#define NV_STOCKAGE_Profession(E)                                                                        \
  E(Nom, "PROFESSION")                                                                                   \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, ZYVAvant1500, PNV_ZYV, 15, 0, 0, 0)                                                           \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNetProfession, "TypeNetProfession", Bloc, 114, TCreeeEnTBX10)                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(40), LibelleLong, LibelleLong, Copie)                                          \
  E(Champ, Courante, 86, W(10), LibelleCourt, LibelleCourt, Copie)                                       \
  E(Champ, Courante, 108, W(2), CodeSconet, CodeSconet, Copie)                                           \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetProfessionZYVAvant1600, "TypeNetProfessionZYVAvant1600", Bloc, 114)      \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(40), LibelleLong, LibelleLong, Copie)                                      \
  E(Champ, ZYVAvant1600, 86, W(10), LibelleCourt, LibelleCourt, Copie)                                   \
  E(Champ, ZYVAvant1600, 108, W(2), CodeGEP, CodeSconet, Copie)                                          \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetProfessionZYVAvant1500, "TypeNetProfessionZYVAvant1500", Bloc, 60)       \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(40), LibelleLong, LibelleLong, Copie)                                      \
  E(Champ, ZYVAvant1500, 45, A(10), LibelleCourt, LibelleCourt, Copie)                                   \
  E(Champ, ZYVAvant1500, 56, ASlot(4), CodeGEP, CodeSconet, Copie)                                       \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetProfessionTBXAvant11_0_0, "TypeNetProfessionTBXAvant11_0_0", Bloc, 60, \
    TCreeeEnTBX10)                                                                                       \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, A(40), LibelleLong, LibelleLong, Copie)                                    \
  E(Champ, TBXAvant11_0_0, 45, A(10), LibelleCourt, LibelleCourt, Copie)                                 \
  E(Champ, TBXAvant11_0_0, 56, ASlot(4), CodeSconet, CodeSconet, Copie)

// The three layouts expand to the same rows, so a link has the same 12 bytes whichever is chosen;
// each still has its own type and registered name. The thresholds are those at which the
// professions leave their one-byte text, but there is none at 16.0.0.0. A link stores two Idents
// and holds two article numbers in memory. The rows come from a macro defined further down: that
// works because a macro body is expanded where it is used, so the definition must stay above the
// NV_STOCKAGE lines. A field added there enters the older layouts too.
#define NV_STOCKAGE_RelationProfessionSituation(E)                                                       \
  E(Nom, "RELATIONPROFESSIONSITUATION")                                                                  \
  E(VersionCreation, 10, 0, 0, 0)                                                                        \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, ZYVAvant1500, PNV_ZYV, 15, 0, 0, 0)                                                           \
  E(Courante, TNetRelationProfessionSituation, "TypeNetRelationProfessionSituation", Bloc, 12)           \
  NV_TS_CHAMPS_RELATION_PROFESSION_SITUATION(E, Courante)                                                \
  E(Ancienne, TBXAvant11_0_0, TNetRelationProfessionSituationTBXAvant11_0_0,                             \
    "TypeNetRelationProfessionSituationTBXAvant11_0_0", Bloc, 12)                                        \
  NV_TS_CHAMPS_RELATION_PROFESSION_SITUATION(E, TBXAvant11_0_0)                                          \
  E(Ancienne, ZYVAvant1500, TNetRelationProfessionSituationZYVAvant1500,                                 \
    "TypeNetRelationProfessionSituationZYVAvant1500", Bloc, 12)                                          \
  NV_TS_CHAMPS_RELATION_PROFESSION_SITUATION(E, ZYVAvant1500)

// The one 12-byte block of every layout of the links.
#define NV_TS_CHAMPS_RELATION_PROFESSION_SITUATION(E, L)                                                 \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, Cardinal, IdentProfession, NumeroProfession, Ident(Profession, Oui, Non, 0))            \
  E(Champ, L, 8, Cardinal, IdentSituation, NumeroSituation, Ident(Situation, Oui, Non, 0))
// clang-format on

NV_STOCKAGE(Situation)
NV_STOCKAGE(Profession)
NV_STOCKAGE(RelationProfessionSituation)

}  // namespace nv
