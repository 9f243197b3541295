// Storage of four small vocabulary tables of the pupils' records: the board regimes ("REGIMEELEVE",
// field by field: the meals they include, boarding or not, a national code), the exit regimes
// ("REGIMESORTIE", with the reserved empty regime), the pupil statuses ("STATUTELEVE") and the schools
// pupils come from ("PROVENANCE"); the last two are data base files hold from 10.0.0.0 on.
//
// The board regimes this product wrote before 16 held neither meals nor boarding flag: their readers
// derive both from the long label ("INTERNE": lunch, dinner and boarding; "DEMI-PENSIONNAIRE": lunch;
// case aside). The marks product's regimes before 10.0.0.0 stored a boarding byte that is not trusted:
// a regime is boarding there when its long label is the translated boarding label.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The translated labels of the three example board regimes (the default-language text when the
// dictionary has none).
std::string LibelleRegimeEleveDemiPensionnaire();
std::string LibelleRegimeEleveExterne();
std::string LibelleRegimeEleveInterne();

// The meals and boarding flag an older label of this product stands for: "INTERNE" and
// "DEMI-PENSIONNAIRE", case aside; any other label leaves the record as it is.
void RepasDeLibelleRegimeEleve(const std::string& ALibelleLong, TypeRegimeEleve& AArticle);

struct TReglesNetRegimeEleve {
  static void LibelleTBXAvant10(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                                TypeRegimeEleve& AArticle);
  static void LibelleZYV(stockage::TContexteCodec& AContexte, const std::string& ALibelle, TypeRegimeEleve& AArticle);
};

// The three example board regimes (half board: lunch; day pupil: no meal; boarding: lunch, dinner and
// boarding), only in a table that held no article: each found by its long label, else created through
// the board regimes' service.
class TGestionnaireArticlesInitiauxRegimeEleve : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxRegimeEleve, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
  // The regime of that long label, found or created; 0 when none.
  uint32_t TrouverOuCreerRegime(const std::string& ALibelleLong, TypeRepasEleve AGenreRegime, bool AInternat);
};

// Reserves the empty exit regime (empty code and description): found by its code, else (unless only
// searching) created through the exit regimes' service; its number (0 when none) becomes the table's
// empty article.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxRegimeSortie, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticleVide(bool AChercherSeulement) override;
  // The regime of that code (cut to 3 characters), found or created; 0 when none.
  uint32_t TrouverOuCreerRegimeSortie(bool AChercherSeulement, const std::string& ACode,
                                      const std::string& ADescription);
};

// clang-format off
#define NV_STOCKAGE_RegimeEleve(E)                                                                       \
  E(Nom, "REGIMEELEVE")                                                                                  \
  E(Regles, TReglesNetRegimeEleve)                                                                       \
  E(Gestionnaire, TGestionnaireArticlesInitiauxRegimeEleve)                                              \
  E(Choix, TBXAvant10_0_0, PNV_TAMBRIX, 10, 0, 0, 0)                                                     \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0)                                                        \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNetRegimeEleve, "TypeNetRegimeEleve", ParChamps, 18)                                      \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, LibelleCourt, LibelleCourt, Copie)                                       \
  E(Champ, Courante, 8, Chaine, LibelleLong, LibelleLong, Copie)                                         \
  E(Champ, Courante, 12, Enum, GenreRegime, GenreRegime, Copie)                                          \
  E(Champ, Courante, 13, Booleen, Internat, Internat, Copie)                                             \
  E(Champ, Courante, 14, Chaine, CodeSconet, CodeSconet, Copie)                                          \
                                                                                                         \
  E(Ancienne, TBXAvant10_0_0, TNetRegimeEleveTBXAvant10_0_0, "TypeNetRegimeEleveTBXAvant10_0_0", Bloc, 44) \
  E(Champ, TBXAvant10_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant10_0_0, 4, ASlot(36), LibelleLong, LibelleLong, Crochet(LibelleTBXAvant10))           \
  E(Champ, TBXAvant10_0_0, 40, Enum, GenreRegime, GenreRegime, Copie)                                    \
  E(Ignore, TBXAvant10_0_0, 41, Booleen, Internat)                                                       \
  E(Bourrage, TBXAvant10_0_0, 42, 2)                                                                     \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetRegimeEleveTBXAvant11_0_0, "TypeNetRegimeEleveTBXAvant11_0_0", Bloc, 60) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, A(50), LibelleLong, LibelleLong, Copie)                                    \
  E(Champ, TBXAvant11_0_0, 55, Enum, GenreRegime, GenreRegime, Copie)                                    \
  E(Champ, TBXAvant11_0_0, 56, Booleen, Internat, Internat, Copie)                                       \
  E(Champ, TBXAvant11_0_0, 57, ASlot(3), CodeSconet, CodeSconet, Copie)                                  \
                                                                                                         \
  E(Ancienne, TBXAvant12_0_0, TNetRegimeEleveTBXAvant12_0_0, "TypeNetRegimeEleveTBXAvant12_0_0", Bloc, 114) \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant12_0_0, 4, W(50), LibelleLong, LibelleLong, Copie)                                    \
  E(Champ, TBXAvant12_0_0, 106, Enum, GenreRegime, GenreRegime, Copie)                                   \
  E(Champ, TBXAvant12_0_0, 107, Booleen, Internat, Internat, Copie)                                      \
  E(Champ, TBXAvant12_0_0, 108, W(2), CodeSconet, CodeSconet, Copie)                                     \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetRegimeZYVAvant1500, "TypeNetRegimeZYVAvant1500", Bloc, 60)               \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(40), LibelleLong, LibelleLong, Crochet(LibelleZYV))                        \
  E(Champ, ZYVAvant1500, 45, A(10), LibelleCourt, LibelleCourt, Copie)                                   \
  E(Champ, ZYVAvant1500, 56, ASlot(4), CodeGEP, CodeSconet, Copie)                                       \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetRegimeZYVAvant1600, "TypeNetRegimeZYVAvant1600", Bloc, 114)              \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(40), LibelleLong, LibelleLong, Crochet(LibelleZYV))                        \
  E(Champ, ZYVAvant1600, 86, W(10), LibelleCourt, LibelleCourt, Copie)                                   \
  E(Champ, ZYVAvant1600, 108, W(2), CodeGEP, CodeSconet, Copie)

#define NV_STOCKAGE_RegimeSortie(E)                                                                      \
  E(Nom, "REGIMESORTIE")                                                                                 \
  E(Gestionnaire, TGestionnaireArticlesInitiauxRegimeSortie)                                             \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
                                                                                                         \
  E(Courante, TNetRegimeSortie, "TypeNetRegimeSortie", Bloc, 524)                                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(3), Code, Code, Copie)                                                         \
  E(Champ, Courante, 12, W(255), Description, Description, Copie)                                        \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetRegimeSortieZYVAvant1500, "TypeNetRegimeSortieZYVAvant1500", Bloc, 264)  \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(3), Code, Code, Copie)                                                     \
  E(Champ, ZYVAvant1500, 8, A(255), Description, Description, Copie)

// The statuses and the origins share their labels' layouts; the code's capacity differs (2 and 1), and
// an older code longer than it is cut.
#define NV_STOCKAGE_LISTE_CODEE(E, X, NomAncien, CodeAncien, LargeurCode, Taille)                        \
  E(VersionCreation, 10, 0, 0, 0)                                                                        \
  E(Choix, AvantDravon, PNV_TAMBRIX, 11, 0, 0)                                                           \
  E(Choix, AvantDravon, PNV_ZYV, 14, 0, 99, 0)                                                           \
                                                                                                         \
  E(Courante, TNet##X, "TypeNet" #X, Bloc, Taille)                                                       \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(40), LibelleLong, LibelleLong, Copie)                                          \
  E(Champ, Courante, 86, W(10), LibelleCourt, LibelleCourt, Copie)                                       \
  E(Champ, Courante, 108, W(LargeurCode), CodeSconet, CodeSconet, Copie)                                 \
                                                                                                         \
  E(Ancienne, AvantDravon, TNet##X##AvantDravon, NomAncien, Bloc, 60)                                    \
  E(Champ, AvantDravon, 0, Cardinal, Ident, Ident, Copie)                                                \
  E(Champ, AvantDravon, 4, A(40), LibelleLong, LibelleLong, Copie)                                       \
  E(Champ, AvantDravon, 45, A(10), LibelleCourt, LibelleCourt, Copie)                                    \
  E(Champ, AvantDravon, 56, ASlot(4), CodeAncien, CodeSconet, Copie)

#define NV_STOCKAGE_StatutEleve(E)                                                                       \
  E(Nom, "STATUTELEVE")                                                                                  \
  NV_STOCKAGE_LISTE_CODEE(E, StatutEleve, "TypeNetStatutEleveTBXAvantDravon", CodeSconet, 2, 114)

#define NV_STOCKAGE_Provenance(E)                                                                        \
  E(Nom, "PROVENANCE")                                                                                   \
  NV_STOCKAGE_LISTE_CODEE(E, Provenance, "TypeNetProvenanceAvantDravon", CodeGEP, 1, 112)
// clang-format on

NV_STOCKAGE(RegimeEleve)
NV_STOCKAGE(RegimeSortie)
NV_STOCKAGE(StatutEleve)
NV_STOCKAGE(Provenance)

}  // namespace nv
