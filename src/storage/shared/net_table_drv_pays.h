// Storage of the countries ("PAYS"), the calendar periods ("PERIODECALENDRIER", which always holds a
// whole-year period), the reasons for leaving the school ("MOTIFDESORTIE") and the objects of the
// pupils' follow-up folders ("OBJETDOSSIER", one predefined object and eighteen examples).
//
// The older layouts of the periods and the folder objects had no creation origin: the periods get it
// back from their root label (`OrigineCreationPeriodeCalendrierDeLibelle`, with names that depend on the
// distribution country), the folder objects from their category and label
// (`OrigineCreationObjetDossierDeLibelle`). The folder objects' current layout stores the origin and
// the category as four-byte ordinals: only the low byte is the value, and one the enumeration does not
// have refuses the record ("Erreur de lecture du flux").
//
// Threads: the base's (the distribution country is read, never written).
#pragma once

#include <cstdint>
#include <string>

#include "core/pays_distribution.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/shared/net_table_drv_niveaux.h"

namespace nv {

// The whole-year period's label (two leading blanks).
inline constexpr const char* LibelleAnneeComplete = "  Année Complète";

// The origin of a period of an older base, from its root label (case aside, the locale's rules): the
// whole-year label; the country's term and half-year names; "F", or the plain decimal writing of a week
// from 1 to 52 (exactly: no blank, no leading zero), for a weekly period; the user origin otherwise.
TypeOrigineCreationPeriodeCalendrier OrigineCreationPeriodeCalendrierDeLibelle(const std::string& ALibelle,
                                                                               TypePaysDistribution APays);
// The origin of a folder object of an older base: its label, without the blanks around it, compared
// case aside with the example objects' names of its category (and "Courrier envoyé" or "Envoi
// courrier" for the predefined internship object); the user origin otherwise.
TypeOrigineCreationObjetDossier OrigineCreationObjetDossierDeLibelle(TypeGenreCategorieDossier AGenre,
                                                                     const std::string& ALibelle);

struct TReglesNetPeriodeCalendrier {
  // The old root label and the origin it stands for in the distribution country.
  static void RacineAncienne(stockage::TContexteCodec& AContexte, const std::string& ARacine,
                             TypePeriodeCalendrier& AArticle);
};
struct TReglesNetObjetDossier {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The four-byte ordinals of the current layout, both ways.
  static void Origine(stockage::TContexteCodec& AContexte, const uint32_t& AOrdinal, TypeObjetDossier& AArticle);
  static void Origine(stockage::TContexteCodec& AContexte, const TypeObjetDossier& AArticle, uint32_t& AOrdinal);
  static void Genre(stockage::TContexteCodec& AContexte, const uint32_t& AOrdinal, TypeObjetDossier& AArticle);
  static void Genre(stockage::TContexteCodec& AContexte, const TypeObjetDossier& AArticle, uint32_t& AOrdinal);
  // The old label, with the category already read: the origin.
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                            TypeObjetDossier& AArticle);
};

// The whole-year period: found by its origin (a period of an older base has it when its root label was
// the whole-year label), else, unless only searching, created through the periods' service on every
// week from 1 to 52 and no calendar; its number (0 when none) is recorded with the table.
class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxPeriodeCalendrier, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  uint32_t TrouverOuCreerAnneeComplete(bool AChercherSeulement);
};

// The predefined internship object "Envoi courrier" (recorded with the table), renamed back to its
// label and category in a base older than 11.0.0; and, only in a table that held no article, the
// eighteen example objects. Each is found by its origin, else by its category and label (then saved
// with the row's label and category, keeping its own origin), else created through the service.
class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxObjetDossier, TGestionnaireArticlesInitiauxDravon)
 public:
  TGestionnaireArticlesInitiauxObjetDossier(TBaseXi* ABaseXi, bool ARenommerEnvoiCourrier)
      : TGestionnaireArticlesInitiauxDravon(ABaseXi), FRenommerEnvoiCourrier(ARenommerEnvoiCourrier) {}
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
  uint32_t TrouverOuCreerObjetDossier(bool AChercherSeulement, TypeOrigineCreationObjetDossier AOrigine,
                                      TypeGenreCategorieDossier AGenre, const std::string& ALibelle, bool AObligatoire,
                                      TColor ACouleur, bool ARenommer);

  bool FRenommerEnvoiCourrier;
};

// clang-format off
#define NV_STOCKAGE_PAYS_ANCIEN(E, L)                                                                    \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, ASat(3), Code, Code, Copie)                                                             \
  E(Champ, L, 8, ASat(30), Nom, Nom, Copie)                                                              \
  E(Champ, L, 39, ASat(30), Nationalite, Nationalite, Copie)                                             \
  E(Bourrage, L, 70, 2)

#define NV_STOCKAGE_Pays(E)                                                                              \
  E(Nom, "PAYS")                                                                                         \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Courante, TNetPays, "TypeNetPays", Bloc, 136)                                                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(3), Code, Code, Copie)                                                         \
  E(Champ, Courante, 12, W(30), Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 74, W(30), Nationalite, Nationalite, Copie)                                         \
  E(Ancienne, ZYVAvant1500, TNetPaysZYVAvant1500, "TypeNetPaysZYVAvant1500", Bloc, 72)                   \
  NV_STOCKAGE_PAYS_ANCIEN(E, ZYVAvant1500)                                                               \
  E(Ancienne, TBXAvant11_0_0, TNetPaysTBXAvant11_0_0, "TypeNetPaysTBXAvant11_0_0", Bloc, 72,             \
    TSuppressionNonConvertie)                                                                            \
  NV_STOCKAGE_PAYS_ANCIEN(E, TBXAvant11_0_0)

#define NV_STOCKAGE_PeriodeCalendrier(E)                                                                 \
  E(Nom, "PERIODECALENDRIER")                                                                            \
  E(Regles, TReglesNetPeriodeCalendrier)                                                                 \
  E(Gestionnaire, TGestionnaireArticlesInitiauxPeriodeCalendrier)                                        \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNetPeriodeCalendrier, "TypeNetPeriodeCalendrier", Bloc, 128)                              \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, W(25), Libelle, Libelle, Copie)                                                  \
  E(Champ, Courante, 57, Brut(8), DomainePeriode, DomainePeriode, Copie)                                 \
  E(Champ, Courante, 65, W(2), Abreviation, Abreviation, Copie)                                          \
  E(Champ, Courante, 71, W(25), LibelleRacine, LibelleRacine, Copie)                                     \
  E(Champ, Courante, 123, Integer, Couleur, Couleur, Copie)                                              \
  E(Champ, Courante, 127, Booleen, EstCloturee, EstCloturee, Copie)                                      \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetPeriodeCalendrierZYVAvant1600, "TypeNetPeriodeCalendrierZYVAvant1600", Bloc, 127) \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(25), Libelle, Libelle, Copie)                                              \
  E(Champ, ZYVAvant1600, 56, Brut(8), DomainePeriode, DomainePeriode, Copie)                             \
  E(Champ, ZYVAvant1600, 64, W(2), Abreviation, Abreviation, Copie)                                      \
  E(Champ, ZYVAvant1600, 70, W(25), LibelleRacine, LibelleRacine, Crochet(RacineAncienne))               \
  E(Champ, ZYVAvant1600, 122, Integer, Couleur, Couleur, Copie)                                          \
  E(Champ, ZYVAvant1600, 126, Booleen, EstCloturee, EstCloturee, Copie)                                  \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetPeriodeCalendrierZYVAvant1500, "TypeNetPeriodeCalendrierZYVAvant1500", Bloc, 76) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASat(25), Libelle, Libelle, Copie)                                           \
  E(Champ, ZYVAvant1500, 30, Brut(7), DomainePeriode, DomainePeriode, Semaines)                          \
  E(Champ, ZYVAvant1500, 37, ASat(2), Abreviation, Abreviation, Copie)                                   \
  E(Champ, ZYVAvant1500, 40, ASat(25), LibelleRacine, LibelleRacine, Crochet(RacineAncienne))            \
  E(Bourrage, ZYVAvant1500, 66, 2)                                                                       \
  E(Champ, ZYVAvant1500, 68, Integer, Couleur, Couleur, Copie)                                           \
  E(Champ, ZYVAvant1500, 72, Booleen, EstCloturee, EstCloturee, Copie)                                   \
  E(Bourrage, ZYVAvant1500, 73, 3)

#define NV_STOCKAGE_MOTIF_ANCIEN(E, L, NomCode)                                                          \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, ASat(40), LibelleLong, LibelleLong, Copie)                                              \
  E(Champ, L, 45, ASat(10), LibelleCourt, LibelleCourt, Copie)                                           \
  E(Champ, L, 56, ASat(2), NomCode, CodeSconet, Copie)                                                   \
  E(Bourrage, L, 59, 1)

#define NV_STOCKAGE_MotifDeSortie(E)                                                                     \
  E(Nom, "MOTIFDESORTIE")                                                                                \
  E(VersionCreation, 10, 0, 0, 0)                                                                        \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Courante, TNetMotifDeSortie, "TypeNetMotifDeSortie", Bloc, 114)                                      \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(40), LibelleLong, LibelleLong, Copie)                                          \
  E(Champ, Courante, 86, W(10), LibelleCourt, LibelleCourt, Copie)                                       \
  E(Champ, Courante, 108, W(2), CodeSconet, CodeSconet, Copie)                                           \
  E(Ancienne, TBXAvant11_0_0, TNetMotifDeSortieTBXAvant11_0_0, "TypeNetMotifDeSortieTBXAvant11_0_0", Bloc, 60) \
  NV_STOCKAGE_MOTIF_ANCIEN(E, TBXAvant11_0_0, CodeSconet)                                                \
  E(Ancienne, ZYVAvant1500, TNetMotifSortieZYVAvant1500, "TypeNetMotifSortieZYVAvant1500", Bloc, 60)     \
  NV_STOCKAGE_MOTIF_ANCIEN(E, ZYVAvant1500, CodeGEP)

#define NV_STOCKAGE_ObjetDossier(E)                                                                      \
  E(Nom, "OBJETDOSSIER")                                                                                 \
  E(Regles, TReglesNetObjetDossier)                                                                      \
  E(Gestionnaire, TGestionnaireArticlesInitiauxObjetDossier, TousProduits, 11, 0, 0)                     \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0, 0)                                                     \
                                                                                                         \
  E(Courante, TNetObjetDossier, "TypeNetObjetDossier", ParChamps, 21)                                    \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Crochet, Courante, 4, Cardinal, OrigineCreation, Origine)                                            \
  E(Crochet, Courante, 8, Cardinal, GenreCategorieDossier, Genre)                                        \
  E(Champ, Courante, 12, Chaine, Libelle, Libelle, Copie)                                                \
  E(Champ, Courante, 16, Booleen, DossierObligatoire, DossierObligatoire, Copie)                         \
  E(Champ, Courante, 17, Integer, Couleur, Couleur, Copie)                                               \
                                                                                                         \
  E(Ancienne, TBXAvant12_0_0, TNetObjetDossierTBXAvant12_0_0, "TypeNetObjetDossierTBXAvant12_0_0", Bloc, 92) \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant12_0_0, 4, Enum, GenreCategorieDossier, GenreCategorieDossier, Copie)                 \
  E(Champ, TBXAvant12_0_0, 5, W(40), Libelle, Libelle, Crochet(LibelleAncien))                           \
  E(Champ, TBXAvant12_0_0, 87, Booleen, DossierObligatoire, DossierObligatoire, Copie)                   \
  E(Champ, TBXAvant12_0_0, 88, Integer, Couleur, Couleur, Copie)                                         \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetObjetDossierTBXAvant11_0_0, "TypeNetObjetDossierTBXAvant11_0_0", Bloc, 52) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, Enum, GenreCategorieDossier, GenreCategorieDossier, Copie)                 \
  E(Champ, TBXAvant11_0_0, 5, ASat(40), Libelle, Libelle, Crochet(LibelleAncien))                        \
  E(Champ, TBXAvant11_0_0, 46, Booleen, DossierObligatoire, DossierObligatoire, Copie)                   \
  E(Bourrage, TBXAvant11_0_0, 47, 1)                                                                     \
  E(Champ, TBXAvant11_0_0, 48, Integer, Couleur, Couleur, Copie)
// clang-format on

NV_STOCKAGE(Pays)
NV_STOCKAGE(PeriodeCalendrier)
NV_STOCKAGE(MotifDeSortie)
NV_STOCKAGE(ObjetDossier)

}  // namespace nv
