// Storage of four tables of national codes and constants: the genre establishments and academies
// ("AHE"), the national week alternations ("ALTERNANCEGEP"), the national timing constants
// ("CONSTANTEGEP": weeks per year, the meal sequence and 25 sequences with their durations) and the
// contracts ("CONTRAT"). No record holds a string: every layout is one block. The older layouts are
// this product's before 14.0.99 or 16; their ANSI slots hold as many characters as the current short
// strings, and the older national alternations' handled flag is not kept.
//
// Threads: the base's.
#pragma once

#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// Reserves the empty contract (empty code): found by the code index, else (unless only searching)
// created through the contracts' service; its number (0 when none) becomes the table's empty article.
class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiauxDravon {
  // Repeats the class and its base for the macro, so renaming the class or giving it another
  // parent means changing this line together with the class head and the inherited constructors
  // below.
  NV_CLASSE(TGestionnaireArticlesInitiauxContrat, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  // Needs the contracts table to be attached to the base: without it the method returns at once
  // and leaves the number alone. Otherwise the number is written in both modes. When
  // AChercherSeulement is true and no contract has the empty code, nothing is created and the
  // table receives 0, so code that uses the empty article must accept 0 as "none". When it is
  // false, the number comes either from the code index or from the contracts' service, which
  // receives an empty code and hands back the number of the new article.
  void GererArticleVide(bool AChercherSeulement) override;
};

// clang-format off
#define NV_STOCKAGE_AHE(E)                                                                               \
  E(Nom, "AHE")                                                                                          \
  E(Choix, ZYVAvant1302, PNV_ZYV, 13, 0, 2, 0)                                                           \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
                                                                                                         \
  E(Courante, TNetAHE, "TypeNetAHE", Bloc, 120)                                                          \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(4), Code, Code, Copie)                                                         \
  E(Champ, Courante, 14, W(10), Libelle, Libelle, Copie)                                                 \
  E(Champ, Courante, 36, W(40), LibelleLong, LibelleLong, Copie)                                         \
  E(Champ, Courante, 118, Enum, Genre, Genre, Copie)                                                     \
  E(Champ, Courante, 119, Booleen, DepuisGEP, DepuisGEP, Copie)                                          \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetAHEZYVAvant1500, "TypeNetAHEZYVAvant1500", Bloc, 64)                     \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(5), Code, Code, Copie)                                                 \
  E(Champ, ZYVAvant1500, 9, ASlot(11), Libelle, Libelle, Copie)                                          \
  E(Champ, ZYVAvant1500, 20, ASlot(41), LibelleLong, LibelleLong, Copie)                                 \
  E(Champ, ZYVAvant1500, 61, Enum, Genre, Genre, Copie)                                                  \
  E(Champ, ZYVAvant1500, 62, Booleen, DepuisGEP, DepuisGEP, Copie)                                       \
  E(Bourrage, ZYVAvant1500, 63, 1)                                                                       \
                                                                                                         \
  E(Ancienne, ZYVAvant1302, TNetAHEZYVAvant1302, "TypeNetAHEZYVAvant1302", Bloc, 64)                     \
  E(Champ, ZYVAvant1302, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1302, 4, ASlot(4), Code, Code, Copie)                                                 \
  E(Champ, ZYVAvant1302, 8, ASlot(11), Libelle, Libelle, Copie)                                          \
  E(Champ, ZYVAvant1302, 19, ASlot(41), LibelleLong, LibelleLong, Copie)                                 \
  E(Champ, ZYVAvant1302, 60, Enum, Genre, Genre, Copie)                                                  \
  E(Champ, ZYVAvant1302, 61, Booleen, DepuisGEP, DepuisGEP, Copie)                                       \
  E(Bourrage, ZYVAvant1302, 62, 2)

// Offsets are in bytes and must follow from the slot sizes. W(n) takes 2 * (n + 1) bytes and
// ASlot(n) takes n, so W(3) at 4 ends at 12, where Numerateur starts, and W(40) at 42 ends at 124,
// the current size. The layout before 16 is the same plus one flag byte, hence 125. In the oldest
// one ASlot(41) at 25 ends at 66, then come the flag and one padding byte, 68 in all. Version
// 14.0.50 precedes both thresholds, so the lower one is listed first; version 15 precedes only the
// second.
#define NV_STOCKAGE_AlternanceGEP(E)                                                                     \
  E(Nom, "ALTERNANCEGEP")                                                                                \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNetAlternanceGEP, "TypeNetAlternanceGEP", Bloc, 124)                                      \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(3), Code, Code, Copie)                                                         \
  E(Champ, Courante, 12, Cardinal, Numerateur, Numerateur, Copie)                                        \
  E(Champ, Courante, 16, W(1), CodeOfficiel, CodeOfficiel, Copie)                                        \
  E(Champ, Courante, 20, W(10), LibelleCourt, LibelleCourt, Copie)                                       \
  E(Champ, Courante, 42, W(40), LibelleLong, LibelleLong, Copie)                                         \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetAlternanceGEPZYVAvant1600, "TypeNetAlternanceGEPZYVAvant1600", Bloc, 125) \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(3), Code, Code, Copie)                                                     \
  E(Champ, ZYVAvant1600, 12, Cardinal, Numerateur, Numerateur, Copie)                                    \
  E(Champ, ZYVAvant1600, 16, W(1), CodeOfficiel, CodeOfficiel, Copie)                                    \
  E(Champ, ZYVAvant1600, 20, W(10), LibelleCourt, LibelleCourt, Copie)                                   \
  E(Champ, ZYVAvant1600, 42, W(40), LibelleLong, LibelleLong, Copie)                                     \
  E(Ignore, ZYVAvant1600, 124, Booleen, Traite)                                                          \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetAlternanceGEPZYVAvant1500, "TypeNetAlternanceGEPZYVAvant1500", Bloc, 68) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(4), Code, Code, Copie)                                                 \
  E(Champ, ZYVAvant1500, 8, Cardinal, Numerateur, Numerateur, Copie)                                     \
  E(Champ, ZYVAvant1500, 12, ASlot(2), CodeOfficiel, CodeOfficiel, Copie)                                \
  E(Champ, ZYVAvant1500, 14, ASlot(11), LibelleCourt, LibelleCourt, Copie)                               \
  E(Champ, ZYVAvant1500, 25, ASlot(41), LibelleLong, LibelleLong, Copie)                                 \
  E(Ignore, ZYVAvant1500, 66, Booleen, Traite)                                                           \
  E(Bourrage, ZYVAvant1500, 67, 1)

// The 25 sequences are 8 bytes each: start (Cardinal), then duration (Cardinal).
#define NV_STOCKAGE_ConstanteGEP(E)                                                                      \
  E(Nom, "CONSTANTEGEP")                                                                                 \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
                                                                                                         \
  E(Courante, TNetConstanteGEP, "TypeNetConstanteGEP", Bloc, 216)                                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Cardinal, NombreSemainesAnnuelles, NombreSemainesAnnuelles, Copie)               \
  E(Champ, Courante, 8, Cardinal, DebutSequenceRepas, DebutSequenceRepas, Copie)                         \
  E(Champ, Courante, 12, Cardinal, DureeSequenceRepas, DureeSequenceRepas, Copie)                        \
  E(Champ, Courante, 16, Brut(200), SequenceEtDuree, SequenceEtDuree, Copie)                             \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetConstanteGEPZYVAvant1500, "TypeNetConstanteGEPZYVAvant1500", Bloc, 216)  \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, Cardinal, NombreSemainesAnnuelles, NombreSemainesAnnuelles, Copie)           \
  E(Champ, ZYVAvant1500, 8, Cardinal, DebutSequenceRepas, DebutSequenceRepas, Copie)                     \
  E(Champ, ZYVAvant1500, 12, Cardinal, DureeSequenceRepas, DureeSequenceRepas, Copie)                    \
  E(Champ, ZYVAvant1500, 16, Brut(200), SequenceEtDuree, SequenceEtDuree, Copie)

// The only one of the four tables here with a Gestionnaire entry, which ties it to the class that
// reserves the empty contract; that class therefore stands above. The current block has no gaps:
// Code at 4 takes 4 bytes, CodeGestion at 8 takes 6, LabelCourt at 14 takes 22 and LabelLong at 36
// takes 82, which gives 118. The older block keeps the same fields in the same order, with one
// byte per character: its last slot ends at 20 + 41 = 61, and three padding bytes bring it to 64.
// Changing a slot's length moves each later offset and the total.
#define NV_STOCKAGE_Contrat(E)                                                                           \
  E(Nom, "CONTRAT")                                                                                      \
  E(Gestionnaire, TGestionnaireArticlesInitiauxContrat)                                                  \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
                                                                                                         \
  E(Courante, TNetContrat, "TypeNetContrat", Bloc, 118)                                                  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(1), Code, Code, Copie)                                                         \
  E(Champ, Courante, 8, W(2), CodeGestion, CodeGestion, Copie)                                           \
  E(Champ, Courante, 14, W(10), LabelCourt, LabelCourt, Copie)                                           \
  E(Champ, Courante, 36, W(40), LabelLong, LabelLong, Copie)                                             \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetContratZYVAvant1500, "TypeNetContratZYVAvant1500", Bloc, 64)             \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(2), Code, Code, Copie)                                                 \
  E(Champ, ZYVAvant1500, 6, ASlot(3), CodeGestion, CodeGestion, Copie)                                   \
  E(Champ, ZYVAvant1500, 9, ASlot(11), LabelCourt, LabelCourt, Copie)                                    \
  E(Champ, ZYVAvant1500, 20, ASlot(41), LabelLong, LabelLong, Copie)                                     \
  E(Bourrage, ZYVAvant1500, 61, 3)
// clang-format on

NV_STOCKAGE(AHE)
NV_STOCKAGE(AlternanceGEP)
NV_STOCKAGE(ConstanteGEP)
NV_STOCKAGE(Contrat)

}  // namespace nv
