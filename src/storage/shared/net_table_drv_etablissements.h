// Storage of the addresses ("COORDONNEES"), the kinds of establishment ("GENREETABLISSEMENT": the empty
// kind and two predefined ones; two older layouts of this product, whose kinds get their origin back
// from their label), the establishments known to the base ("ETABLISSEMENT") and the base's own
// establishments ("ETABLISSEMENTBASE": an example main establishment in a table left empty; the older
// layout of this product before 16.0.2 lacks the export folder of the digital workspace).
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/params/service_drv_etablissement.h"
#include "model/shared/service_drv_genre_etablissement.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/shared/net_table_drv_geographie.h"

namespace nv {

// The name of the example base establishment.
inline constexpr const char* NomEtablissementBaseExemple = "NORVANE";

inline void GetServiceGenreEtablissement(TListeProxiesServicesInvocables* AListe,
                                         IPtr<IServiceGenreEtablissement>& AService) {
  GetService(AListe, AService);
}
inline void GetServiceEtablissementBase(TListeProxiesServicesInvocables* AListe,
                                        IPtr<IServiceEtablissementBase>& AService) {
  GetService(AListe, AService);
}

// The origin of a kind of an older base, from its label compared untrimmed and case aside: the empty
// label is the empty kind; "COLLEGE" and "LYCEE" ("SCUOLA MEDIA" and "LICEO" in the Italian edition) the
// two predefined kinds; anything else a user kind.
TypeOrigineCreationGenreEtablissement OrigineCreationGenreEtablissementDeLibelle(const std::string& ALibelle);

struct TReglesNetCoordonnees {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The mobile phone's two texts, stored as two fields.
  static void Indicatif(stockage::TContexteCodec& AContexte, const std::string& AValeur, TypeCoordonnees& AArticle);
  static void Indicatif(stockage::TContexteCodec& AContexte, const TypeCoordonnees& AArticle, std::string& AValeur);
  static void Portable(stockage::TContexteCodec& AContexte, const std::string& AValeur, TypeCoordonnees& AArticle);
  static void Portable(stockage::TContexteCodec& AContexte, const TypeCoordonnees& AArticle, std::string& AValeur);
};
struct TReglesNetGenreEtablissement {
  // The older label (25 characters kept) and the origin it stands for.
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                            TypeGenreEtablissement& AArticle);
};

// The empty kind (empty label) and the two predefined kinds (translated labels): each found by its
// origin, else by its label (then given the origin, also when only searching), else, unless only
// searching, created through the kinds' service and given the origin. The empty kind becomes the
// table's empty article.
class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxGenreEtablissement, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticleVide(bool AChercherSeulement) override;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The kind of that origin, found or created; 0 when none.
  uint32_t TrouverOuCreerGenre(bool AChercherSeulement, const std::string& ALibelle,
                               TypeOrigineCreationGenreEtablissement AOrigine);
};

// A table that held no base establishment before its initial articles were handled gets one of rank
// main, named "NORVANE", through the service; a table holding any (even none of them main) gets none.
class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxEtablissementBase, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
  // The base establishment of the record's rank, found or (unless only searching) created; 0 when none.
  uint32_t TrouverOuCreerEtablissementBase(bool AChercherSeulement, const TypeEtablissementBase& AArticle);
};

// clang-format off
#define NV_STOCKAGE_Coordonnees(E)                                                                       \
  E(Nom, "COORDONNEES")                                                                                  \
  E(Regles, TReglesNetCoordonnees)                                                                       \
  E(Courante, TNetCoordonnees, "TypeNetCoordonnees", ParChamps, 64, TCreeeEnTBX12)                       \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Adresse1, Adresse1, Copie)                                               \
  E(Champ, Courante, 8, Chaine, Adresse2, Adresse2, Copie)                                               \
  E(Champ, Courante, 12, Chaine, Adresse3, Adresse3, Copie)                                              \
  E(Champ, Courante, 16, Chaine, Adresse4, Adresse4, Copie)                                              \
  E(Champ, Courante, 20, Chaine, CodePostal, CodePostal, Copie)                                          \
  E(Champ, Courante, 24, Cardinal, IdentVille, NumeroVille, Ident(Ville, Non, Non, 0))                   \
  E(Champ, Courante, 28, Cardinal, IdentDepartement, NumeroDepartement, Ident(Departement, Non, Non, 0)) \
  E(Champ, Courante, 32, Cardinal, IdentPays, NumeroPays, Ident(Pays, Non, Non, 0))                      \
  E(Champ, Courante, 36, Booleen, AdressePrivee, AdressePrivee, Copie)                                   \
  E(Champ, Courante, 37, Chaine, TelephoneFixe, TelephoneFixe, Copie)                                    \
  E(Crochet, Courante, 41, Chaine, TelephonePortableIndicatif, Indicatif)                                \
  E(Crochet, Courante, 45, Chaine, TelephonePortableNumero, Portable)                                    \
  E(Champ, Courante, 49, Booleen, SMSAutorise, SMSAutorise, Copie)                                       \
  E(Champ, Courante, 50, Chaine, AutreTelephone, AutreTelephone, Copie)                                  \
  E(Champ, Courante, 54, Chaine, EMail, EMail, Copie)                                                    \
  E(Champ, Courante, 58, Booleen, EMailAutorise, EMailAutorise, Copie)                                   \
  E(Champ, Courante, 59, Booleen, CourrierPapierAutorise, CourrierPapierAutorise, Copie)                 \
  E(Champ, Courante, 60, Chaine, SiteInternet, SiteInternet, Copie)

#define NV_STOCKAGE_GenreEtablissement(E)                                                                \
  E(Nom, "GENREETABLISSEMENT")                                                                           \
  E(Regles, TReglesNetGenreEtablissement)                                                                \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
  E(Gestionnaire, TGestionnaireArticlesInitiauxGenreEtablissement)                                       \
                                                                                                         \
  E(Courante, TNetGenreEtablissement, "TypeNetGenreEtablissement", Bloc, 57)                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, W(25), Libelle, Libelle, Copie)                                                  \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetGenreEtablissementZYVAvant1600, "TypeNetGenreEtablissementZYVAvant1600", Bloc, 56) \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Crochet, ZYVAvant1600, 4, W(25), Libelle, LibelleAncien)                                             \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetGenreEtablissementZYVAvant1500, "TypeNetGenreEtablissementZYVAvant1500", Bloc, 32) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Crochet, ZYVAvant1500, 4, ASlot(28), Libelle, LibelleAncien)

#define NV_STOCKAGE_Etablissement(E)                                                                     \
  E(Nom, "ETABLISSEMENT")                                                                                \
  E(Courante, TNetEtablissement, "TypeNetEtablissement", ParChamps, 38)                                  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 8, Chaine, Abreviation, Abreviation, Copie)                                         \
  E(Champ, Courante, 12, Chaine, Sigle, Sigle, Copie)                                                    \
  E(Champ, Courante, 16, Cardinal, IdentCoordonnees, NumeroCoordonnees, Ident(Coordonnees, Non, Non, 0)) \
  E(Champ, Courante, 20, Cardinal, IdentGenreEtablissement, NumeroGenreEtablissement,                    \
    Ident(GenreEtablissement, Non, Non, 0))                                                              \
  E(Champ, Courante, 24, Enum, Utilisation, Utilisation, Copie)                                          \
  E(Champ, Courante, 25, Chaine, NumeroRNE, NumeroRNE, Copie)                                            \
  E(Champ, Courante, 29, Chaine, Academie, Academie, Copie)                                              \
  E(Champ, Courante, 33, Cardinal, IdentZone, NumeroZone, Ident(Zone, Non, Non, 0))                      \
  E(Champ, Courante, 37, Enum, Statut, Statut, Copie)

#define NV_STOCKAGE_EtablissementBase(E)                                                                 \
  E(Nom, "ETABLISSEMENTBASE")                                                                            \
  E(Choix, Avant1602, PNV_ZYV, 16, 0, 2)                                                                 \
  E(Gestionnaire, TGestionnaireArticlesInitiauxEtablissementBase)                                        \
                                                                                                         \
  E(Courante, TNetEtablissementBase, "TypeNetEtablissementBase", ParChamps, 39)                          \
  NV_TS_CHAMPS_ETABLISSEMENT_BASE(E, Courante)                                                           \
  E(Champ, Courante, 35, Chaine, CheminExportationSocleEnt, CheminExportationSocleEnt, Copie)            \
                                                                                                         \
  E(Ancienne, Avant1602, TNetEtablissementBaseAvant1602, "TypeNetEtablissementBaseAvant1602", ParChamps, 35) \
  NV_TS_CHAMPS_ETABLISSEMENT_BASE(E, Avant1602)

// The ten fields both layouts of the base establishments share, in stored order.
#define NV_TS_CHAMPS_ETABLISSEMENT_BASE(E, L)                                                            \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, Enum, Rang, Rang, Copie)                                                                \
  E(Champ, L, 5, Booleen, Sensible, Sensible, Copie)                                                     \
  E(Champ, L, 6, Double, DateFichiersSconet, DateFichiersSconet, Copie)                                  \
  E(Champ, L, 14, Chaine, NumeroRNESconet, NumeroRNESconet, Copie)                                       \
  E(Champ, L, 18, Integer, AnneeScolaireSconet, AnneeScolaireSconet, Copie)                              \
  E(Champ, L, 22, Enum, OrigineConstruction, OrigineConstruction, Copie)                                 \
  E(Champ, L, 23, Chaine, CheminExportationTambrix, CheminExportationTambrix, Copie)                     \
  E(Champ, L, 27, Chaine, NumeroHebergement, NumeroHebergement, Copie)                                   \
  E(Champ, L, 31, Cardinal, IdentEtablissement, NumeroEtablissement, Ident(Etablissement, Oui, Non, 0))
// clang-format on

NV_STOCKAGE(Coordonnees)
NV_STOCKAGE(GenreEtablissement)
NV_STOCKAGE(Etablissement)
NV_STOCKAGE(EtablissementBase)

}  // namespace nv
