// Storage of the tables that attach data to one resource named by a kind and an Ident: the dated
// modifications ("MODIFICATIONRESSOURCE") and publications ("PUBLICATION") of a resource's timetable,
// the priorities of a resource in a group of rooms ("PRIORITERESSOURCEGROUPEDESALLES"), the relaxations
// of a diagnostic for a subject and a resource ("RELATIONASSOUPLISSEMENTMATIERERESSOURCE") and the
// optimisation preferences ("PREFSOPTIM"). Every layout is one block; the layouts of files before
// 14.0.99.0 are aligned, and publications of files before 13.0.3 have no calendar.
//
// The resource's table follows its kind (modifications and publications: teachers, groups, classes,
// class parts, rooms, pupils, guardians; the others: the first five); a kind beyond them gives 0 with
// "Ressource inexistante", reading or writing. Relaxations of files before the 15 format numbered the
// weekly-order diagnostic one above its place: 48 reads as 47. A preference of a kind other than a
// teacher or a class is reported ("Préférences optimisation: genre ressource pas geree") and keeps its
// resource; a kind beyond the rooms is reported the same way, its resource 0. The 52 dates of a
// modification or publication are copied bit for bit. Errors come in the order of the references:
// calendar then resource for publications (both ways), room group then resource, subject then resource.
//
// The relaxations' table always has its empty relaxation (no diagnostic, the empty class, the empty
// subject), found or created through the relaxations' service.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/gestionnaire_articles_initiaux_zyv.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"
#include "storage/timetable/references_genre_zyv.h"

namespace nv {

inline constexpr const char* MsgGenrePreferencesNonGere = "Préférences optimisation: genre ressource pas geree";

class TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource : public TGestionnaireArticlesInitiauxZYV {
  NV_CLASSE(TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource, TGestionnaireArticlesInitiauxZYV)
 public:
  using TGestionnaireArticlesInitiauxZYV::TGestionnaireArticlesInitiauxZYV;
  void GererArticleVide(bool AChercherSeulement) override;
  // The empty relaxation, found or created; 0 when none.
  uint32_t TrouverOuCreerAssouplissementVide(bool AChercherSeulement);
};

struct TReglesNetRelationAssouplissementMatiereRessource {
  // Before the 15 format: 48 reads as 47.
  static void DiagnosticAvant1500(stockage::TContexteCodec& AContexte, const uint8_t& ADiagnostic,
                                  TypeRelationAssouplissementMatiereRessource& AArticle);
};

struct TReglesNetPrefsOptim {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The kind, reported unless a teacher or a class.
  static void Genre(stockage::TContexteCodec& AContexte, const uint8_t& AGenre, TypePrefsOptim& AArticle);
  static void Genre(stockage::TContexteCodec& AContexte, const TypePrefsOptim& AArticle, uint8_t& AGenre);
};

// clang-format off
#define NV_STOCKAGE_RESSOURCE_EX(E, L, OffGenre, OffIdent)                                              \
  E(Champ, L, OffGenre, Octet, GenreRessource, GenreRessource, Copie)                                   \
  E(Champ, L, OffIdent, Cardinal, IdentRessource, NumeroRessource,                                      \
    IdentDuGenre(GenreRessource, Oui, Non, 0, MsgRessourceInexistante))

#define NV_STOCKAGE_ModificationRessource(E)                                                            \
  E(Nom, "MODIFICATIONRESSOURCE")                                                                       \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetModificationRessource, "TypeNetModificationRessource", Bloc, 426)                     \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  NV_STOCKAGE_RESSOURCE_EX(E, Courante, 4, 5)                                                           \
  E(Champ, Courante, 9, Enum, GenreModification, GenreModification, Copie)                              \
  E(Champ, Courante, 10, Brut(416), DatesModification, DatesModification, Copie)                        \
  E(Ancienne, ZYVAvant1500, TNetModificationRessourceZYVAvant1500, "TypeNetModificationRessourceZYVAvant1500", \
    Bloc, 432)                                                                                          \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  NV_STOCKAGE_RESSOURCE_EX(E, ZYVAvant1500, 4, 8)                                                       \
  E(Bourrage, ZYVAvant1500, 5, 3)                                                                       \
  E(Champ, ZYVAvant1500, 12, Enum, GenreModification, GenreModification, Copie)                         \
  E(Bourrage, ZYVAvant1500, 13, 3)                                                                      \
  E(Champ, ZYVAvant1500, 16, Brut(416), DatesModification, DatesModification, Copie)

#define NV_STOCKAGE_PUBLICATION_ALIGNEE(E, L)                                                           \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Bourrage, L, 5, 3)                                                                                  \
  E(Champ, L, 12, Enum, GenrePublication, GenrePublication, Copie)                                      \
  E(Bourrage, L, 13, 3)                                                                                 \
  E(Champ, L, 16, Brut(416), DatesPublication, DatesPublication, Copie)

#define NV_STOCKAGE_Publication(E)                                                                      \
  E(Nom, "PUBLICATION")                                                                                 \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1303, TousProduits, 13, 0, 3)                                                        \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetPublication, "TypeNetPublication", Bloc, 430)                                         \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 426, Cardinal, IdentCalendrier, NumeroCalendrier, Ident(Calendrier, Non, Non, 0))  \
  NV_STOCKAGE_RESSOURCE_EX(E, Courante, 4, 5)                                                           \
  E(Champ, Courante, 9, Enum, GenrePublication, GenrePublication, Copie)                                \
  E(Champ, Courante, 10, Brut(416), DatesPublication, DatesPublication, Copie)                          \
  E(Ancienne, ZYVAvant1500, TNetPublicationZYVAvant1500, "TypeNetPublicationZYVAvant1500", Bloc, 440)   \
  E(Champ, ZYVAvant1500, 432, Cardinal, IdentCalendrier, NumeroCalendrier, Ident(Calendrier, Non, Non, 0)) \
  NV_STOCKAGE_RESSOURCE_EX(E, ZYVAvant1500, 4, 8)                                                       \
  NV_STOCKAGE_PUBLICATION_ALIGNEE(E, ZYVAvant1500)                                                      \
  E(Bourrage, ZYVAvant1500, 436, 4)                                                                     \
  E(Ancienne, ZYVAvant1303, TNetPublicationZYVAvant1303, "TypeNetPublicationZYVAvant1303", Bloc, 432)   \
  NV_STOCKAGE_RESSOURCE_EX(E, ZYVAvant1303, 4, 8)                                                       \
  NV_STOCKAGE_PUBLICATION_ALIGNEE(E, ZYVAvant1303)

#define NV_STOCKAGE_PrioriteRessourceGroupeDeSalles(E)                                                  \
  E(Nom, "PRIORITERESSOURCEGROUPEDESALLES")                                                             \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetPrioriteRessourceGroupeDeSalles, "TypeNetPrioriteRessourceGroupeDeSalles", Bloc, 17)  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Cardinal, IdentGroupeDeSalles, NumeroGroupeDeSalles, Ident(Salle, Oui, Non, 0)) \
  NV_STOCKAGE_RESSOURCE_EX(E, Courante, 12, 8)                                                          \
  E(Champ, Courante, 13, Cardinal, PrioriteRessource, PrioriteRessource, Copie)                         \
  E(Ancienne, ZYVAvant1500, TNetPrioriteRessourceGroupeDeSallesZYVAvant1500,                            \
    "TypeNetPrioriteRessourceGroupeDeSallesZYVAvant1500", Bloc, 20)                                     \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Cardinal, IdentGroupeDeSalles, NumeroGroupeDeSalles, Ident(Salle, Oui, Non, 0)) \
  NV_STOCKAGE_RESSOURCE_EX(E, ZYVAvant1500, 12, 8)                                                      \
  E(Bourrage, ZYVAvant1500, 13, 3)                                                                      \
  E(Champ, ZYVAvant1500, 16, Cardinal, PrioriteRessource, PrioriteRessource, Copie)

#define NV_STOCKAGE_RelationAssouplissementMatiereRessource(E)                                          \
  E(Nom, "RELATIONASSOUPLISSEMENTMATIERERESSOURCE")                                                     \
  E(Regles, TReglesNetRelationAssouplissementMatiereRessource)                                          \
  E(Famille, ZYV)                                                                                       \
  E(Gestionnaire, TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource)                 \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationAssouplissementMatiereRessource, "TypeNetRelationAssouplissementMatiereRessource", \
    Bloc, 14)                                                                                           \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Enum, Diagnostic, Diagnostic, Copie)                                            \
  E(Champ, Courante, 10, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))            \
  NV_STOCKAGE_RESSOURCE_EX(E, Courante, 5, 6)                                                           \
  E(Ancienne, ZYVAvant1500, TNetRelationAssouplissementMatiereRessourceZYVAvant1500,                    \
    "TypeNetRelationAssouplissementMatiereRessourceZYVAvant1500", Bloc, 16)                             \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Crochet, ZYVAvant1500, 4, Octet, Diagnostic, DiagnosticAvant1500)                                   \
  E(Champ, ZYVAvant1500, 12, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))        \
  NV_STOCKAGE_RESSOURCE_EX(E, ZYVAvant1500, 5, 8)                                                       \
  E(Bourrage, ZYVAvant1500, 6, 2)

#define NV_STOCKAGE_PrefsOptim(E)                                                                       \
  E(Nom, "PREFSOPTIM")                                                                                  \
  E(Regles, TReglesNetPrefsOptim)                                                                       \
  E(Famille, ZYV)                                                                                       \
  E(Courante, TNetPrefsOptim, "TypeNetPrefsOptim", Bloc, 14)                                            \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Crochet, Courante, 4, Octet, GenreRessource, Genre)                                                 \
  E(Champ, Courante, 5, Cardinal, IdentRessource, NumeroRessource, IdentDuGenre(GenreRessource, Oui, Non, 0)) \
  E(Champ, Courante, 9, Enum, Preference, Preference, Copie)                                            \
  E(Champ, Courante, 10, Integer, NbTrous, NbTrous, Copie)
// clang-format on

NV_STOCKAGE(ModificationRessource)
NV_STOCKAGE(Publication)
NV_STOCKAGE(PrioriteRessourceGroupeDeSalles)
NV_STOCKAGE(RelationAssouplissementMatiereRessource)
NV_STOCKAGE(PrefsOptim)

}  // namespace nv
