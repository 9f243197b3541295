// Storage of the places where lessons take place: the national rooms list ("SALLEGEP"), the sites
// ("SITE", with their main site), the rooms ("SALLE", with the reserved empty room), the links that put
// rooms into groups of rooms with a priority ("RELATIONSALLES") and the travelling times between two
// sites ("TRAJETSITE").
//
// The older sites had no creation origin: a 15-format site is the main one when it was the default
// site, a 14-format site when its name (trimmed, case aside) is the distribution country's
// word for the main site. The 15-format rooms kept their responsible's e-mail, which is taken over.
//
// Threads: the base's (the distribution country is read, never written).
#pragma once

#include <cstdint>
#include <string>

#include "core/pays_distribution.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The word an older base of that distribution country names its main site with: "Principale" in Italy,
// "Hauptgeb." in the Netherlands and Germany, "Homeroom" in England, "Principal" elsewhere.
const char* NomSitePrincipalAncien(TypePaysDistribution APays);

struct TReglesNetSite {
  // The 15-format default-site flag: the main site's origin when set.
  static void SiteParDefaut(stockage::TContexteCodec& AContexte, bool ASiteParDefaut, TypeSite& AArticle);
  // The 14-format name, and the main site's origin when it is the country's word for it.
  static void NomAncien(stockage::TContexteCodec& AContexte, const std::string& ANom, TypeSite& AArticle);
};

// The reserved room of empty name: found by its name, else, unless only searching, created through the
// rooms' service; its number (0 when none) is recorded as the table's empty article.
class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxSalle, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticleVide(bool AChercherSeulement) override;
  uint32_t TrouverOuCreerSalle(bool AChercherSeulement, const std::string& ANom);
};

// The main site: found by its origin, else, unless only searching, created through the sites' service
// with the translated name "Principal" and the colour silver (0xC0C0C0); its number (0 when none) is
// recorded with the table.
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxSite, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  uint32_t TrouverOuCreerSitePrincipal(bool AChercherSeulement);
};

// clang-format off
#define NV_STOCKAGE_SalleGEP(E)                                                                          \
  E(Nom, "SALLEGEP")                                                                                     \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Courante, TNetSalleGEP, "TypeNetSalleGEP", Bloc, 37)                                                 \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(15), Nom, Nom, Copie)                                                          \
  E(Champ, Courante, 36, Booleen, Traite, Traite, Copie)                                                 \
  E(Ancienne, ZYVAvant1500, TNetSalleGEPZYVAvant1500, "TypeNetSalleGEPZYVAvant1500", Bloc, 24)           \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(15), Nom, Nom, Copie)                                                      \
  E(Champ, ZYVAvant1500, 20, Booleen, Traite, Traite, Copie)                                             \
  E(Bourrage, ZYVAvant1500, 21, 3)

#define NV_STOCKAGE_Site(E)                                                                              \
  E(Nom, "SITE")                                                                                         \
  E(Regles, TReglesNetSite)                                                                              \
  E(Gestionnaire, TGestionnaireArticlesInitiauxSite)                                                     \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
  E(Courante, TNetSite, "TypeNetSite", Bloc, 71)                                                         \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, W(30), Nom, Nom, Copie)                                                          \
  E(Champ, Courante, 67, Integer, Couleur, Couleur, Copie)                                               \
  E(Ancienne, ZYVAvant1600, TNetSiteZYVAvant1600, "TypeNetSiteZYVAvant1600", Bloc, 71)                   \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(30), Nom, Nom, Copie)                                                      \
  E(Champ, ZYVAvant1600, 66, Integer, Couleur, Couleur, Copie)                                           \
  E(Crochet, ZYVAvant1600, 70, Booleen, SiteParDefaut, SiteParDefaut)                                    \
  E(Ancienne, ZYVAvant1500, TNetSiteZYVAvant1500, "TypeNetSiteZYVAvant1500", Bloc, 40)                   \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(32), Nom, Nom, Crochet(NomAncien))                                     \
  E(Champ, ZYVAvant1500, 36, Integer, Couleur, Couleur, Copie)

#define NV_STOCKAGE_Salle(E)                                                                             \
  E(Nom, "SALLE")                                                                                        \
  E(Gestionnaire, TGestionnaireArticlesInitiauxSalle)                                                    \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
  E(Courante, TNetSalle, "TypeNetSalle", ParChamps, 32)                                                  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 8, Cardinal, NombreDOccurences, NombreDOccurences, Copie)                           \
  E(Champ, Courante, 12, Cardinal, Capacite, Capacite, Copie)                                            \
  E(Champ, Courante, 16, Cardinal, IdentSite, NumeroSite, Ident(Site, Oui, Non, 0))                      \
  E(Champ, Courante, 20, Cardinal, IdentSalleGEP, NumeroSalleGEP, Ident(SalleGEP, Non, Non, 0))          \
  E(Champ, Courante, 24, Chaine, Infos, Infos, Copie)                                                    \
  E(Champ, Courante, 28, Chaine, EmailResponsable, EmailResponsable, Copie)                              \
  E(Ancienne, ZYVAvant1600, TNetSalleZYVAvant1600, "TypeNetSalleZYVAvant1600", Bloc, 256)                \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(15), Nom, Nom, Copie)                                                      \
  E(Champ, ZYVAvant1600, 36, Cardinal, NombreDOccurences, NombreDOccurences, Copie)                      \
  E(Champ, ZYVAvant1600, 40, Cardinal, Capacite, Capacite, Copie)                                        \
  E(Champ, ZYVAvant1600, 44, Cardinal, IdentSite, NumeroSite, Ident(Site, Oui, Non, 0))                  \
  E(Champ, ZYVAvant1600, 48, Cardinal, IdentSalleGEP, NumeroSalleGEP, Ident(SalleGEP, Non, Non, 0))      \
  E(Champ, ZYVAvant1600, 52, W(40), Infos, Infos, Copie)                                                 \
  E(Champ, ZYVAvant1600, 134, W(60), EmailResponsable, EmailResponsable, Copie)                          \
  E(Ancienne, ZYVAvant1500, TNetSalleZYVAvant1500, "TypeNetSalleZYVAvant1500", Bloc, 80)                 \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(15), Nom, Nom, Copie)                                                      \
  E(Champ, ZYVAvant1500, 20, Cardinal, NombreDOccurences, NombreDOccurences, Copie)                      \
  E(Champ, ZYVAvant1500, 24, Cardinal, Capacite, Capacite, Copie)                                        \
  E(Champ, ZYVAvant1500, 28, Cardinal, IdentSite, NumeroSite, Ident(Site, Oui, Non, 0))                  \
  E(Champ, ZYVAvant1500, 32, Cardinal, IdentSalleGEP, NumeroSalleGEP, Ident(SalleGEP, Non, Non, 0))      \
  E(Champ, ZYVAvant1500, 36, ASlot(44), Infos, Infos, Copie)

#define NV_STOCKAGE_RELATION_SALLES(E, L)                                                                \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, Cardinal, IdentGroupe, NumeroGroupe, Ident(Salle, Oui, Non, 0))                         \
  E(Champ, L, 8, Cardinal, IdentSalle, NumeroSalle, Ident(Salle, Oui, Non, 0))                           \
  E(Champ, L, 12, Cardinal, PrioriteSalle, PrioriteSalle, Copie)

#define NV_STOCKAGE_RelationSalles(E)                                                                    \
  E(Nom, "RELATIONSALLES")                                                                               \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Courante, TNetRelationSalles, "TypeNetRelationSalles", Bloc, 16)                                     \
  NV_STOCKAGE_RELATION_SALLES(E, Courante)                                                               \
  E(Ancienne, ZYVAvant1500, TNetRelationSallesZYVAvant1500, "TypeNetRelationSallesZYVAvant1500", Bloc, 16) \
  NV_STOCKAGE_RELATION_SALLES(E, ZYVAvant1500)

#define NV_STOCKAGE_TrajetSite(E)                                                                        \
  E(Nom, "TRAJETSITE")                                                                                   \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Courante, TNetTrajetSite, "TypeNetTrajetSite", Bloc, 20)                                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Cardinal, IdentSiteA, NumeroSiteA, Ident(Site, Oui, Non, 0))                     \
  E(Champ, Courante, 8, Cardinal, IdentSiteB, NumeroSiteB, Ident(Site, Oui, Non, 0))                     \
  E(Champ, Courante, 12, Brut(8), DureeTrajet, DureeTrajet, Copie)                                       \
  E(Ancienne, ZYVAvant1500, TNetTrajetSiteZYVAvant1500, "TypeNetTrajetSiteZYVAvant1500", Bloc, 24)       \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, Cardinal, IdentSiteA, NumeroSiteA, Ident(Site, Oui, Non, 0))                 \
  E(Champ, ZYVAvant1500, 8, Cardinal, IdentSiteB, NumeroSiteB, Ident(Site, Oui, Non, 0))                 \
  E(Bourrage, ZYVAvant1500, 12, 4)                                                                       \
  E(Champ, ZYVAvant1500, 16, Brut(8), DureeTrajet, DureeTrajet, Copie)
// clang-format on

NV_STOCKAGE(SalleGEP)
NV_STOCKAGE(Site)
NV_STOCKAGE(Salle)
NV_STOCKAGE(RelationSalles)
NV_STOCKAGE(TrajetSite)

}  // namespace nv
