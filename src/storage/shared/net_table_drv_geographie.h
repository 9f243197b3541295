// Storage of the geography tables: the departments ("DEPARTEMENT", their codes normalised on reading;
// two older layouts of the marks product, whose two-character codes gain a leading "0"), the towns
// ("VILLE"; three older layouts of this product, which held the department as a code: reading them
// finds the department by its code, creating it when missing) and the zones ("ZONE", six of them
// predefined; two older layouts of the marks product, which held only a label: the predefined zones are
// recognised by their labels).
//
// Also the converter that turns a town label and a department code, or a place written as the town
// followed by the department code in parentheses, into references to the towns' and departments'
// tables, creating what is missing (`TConvertisseurVilleDepartement`): the storage of older guardians and
// establishments and the imports call it.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/net_base.h"
#include "kernel/proxies_services.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/articles_initiaux.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/shared/net_table_drv_niveaux.h"

namespace nv {

inline void GetServiceDepartement(TListeProxiesServicesInvocables* AListe, IPtr<IServiceDepartement>& AService) {
  GetService(AListe, AService);
}
inline void GetServiceVille(TListeProxiesServicesInvocables* AListe, IPtr<IServiceVille>& AService) {
  GetService(AListe, AService);
}
inline void GetServiceZone(TListeProxiesServicesInvocables* AListe, IPtr<IServiceZone>& AService) {
  GetService(AListe, AService);
}

// Town labels and department codes into references; every service failure is swallowed (the number
// concerned stays 0).
class TConvertisseurVilleDepartement : public TObject {
  NV_CLASSE(TConvertisseurVilleDepartement, TObject)
 public:
  explicit TConvertisseurVilleDepartement(TBaseXiDrv* ABaseXiDrv) : FBaseXiDrv(ABaseXiDrv) {}
  // On the shared base that the base of tables is (none otherwise: nothing is converted).
  explicit TConvertisseurVilleDepartement(TBaseXi* ABaseXi);

  // The department of the code (its first 3 characters, normalised), created with an empty label when
  // missing; then the town of the label in that department, else the town of the label without
  // department (given the department when there is one), else a new town of the label in the department.
  // An empty code gives no department, an empty label no town.
  void ConvertirDepuisLibelles(const std::string& ACodeDepartement, const std::string& ALibelleVille,
                               uint32_t& ANumeroDepartement, uint32_t& ANumeroVille);
  // A place "town (code)": its two parts through ConvertirDepuisLibelles; a place without a town part
  // converts nothing.
  void ConvertirDepuisLieu(const std::string& ALieu, uint32_t& ANumeroDepartement, uint32_t& ANumeroVille);
  // The town (before the first "(") and the department (between it and the first ")" when there is
  // one), both trimmed; whether the town is not empty.
  static bool DecouperLieu(const std::string& ALieu, std::string& AVille, std::string& ADepartement);

 private:
  TBaseXiDrv* FBaseXiDrv;  // not owned
};

// The department of the code (put into 3 characters, normalised), created through the departments'
// service with the code as received as label when no live department has it. The service's failure is
// not caught: it reaches the read of the article that asked.
uint32_t CreerDepartementDeCode(TBaseXiDrv* ABaseXiDrv, const std::string& ACode);

// The predefined zone an older label stands for (case aside, the locale's rules); the user origin when
// none.
TypeOrigineCreationZone OrigineCreationZoneDeLibelle(const std::string& ALibelle);

// The row's article found by its origin; else found by its label or created (unless only searching),
// and then given the row's origin even when only searching: a user article carrying a predefined label
// is adopted as that predefined article (the marking guarded as the creation is).
uint32_t TrouverOuCreerMarque(const TLignePredefinie& ALigne, bool AChercherSeulement);

// The departments: the code read is normalised, whatever the layout.
template <class B>
class TCodeDepartementNormalise : public B {
 public:
  using B::B;
  // Read in series: the code is normalised within the record itself.
  using TSerieAdmise = TCodeDepartementNormalise;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    NormaliserCodeDepartement(AArticle.Code);
    return erreur;
  }
};

// The tables the marks product's bases hold since its version V: the creation version of the datum (V.0.0.0)
// when the file comes from that product.
template <uint32_t V, class B>
class TCreeeEnTBX : public B {
 public:
  // Read in series: the policy sets the creation version and converts nothing.
  using TSerieAdmise = TCreeeEnTBX;
  template <class... A>
  explicit TCreeeEnTBX(A&&... AArguments) : B(std::forward<A>(AArguments)...) {
    if (this->NetBase() && this->NetBase()->ProduitLu() == PNV_TAMBRIX) this->SetVersionCreation(V, 0, 0, 0);
  }
};
template <class B>
using TCreeeEnTBX10 = TCreeeEnTBX<10, B>;
template <class B>
using TCreeeEnTBX12 = TCreeeEnTBX<12, B>;

struct TReglesNetDepartement {
  // The marks product's two-character code: "0" before it, 3 characters kept (normalised afterwards).
  static void CodeAncien(stockage::TContexteCodec& AContexte, const std::string& ANumero, TypeDepartement& AArticle);
};
struct TReglesNetVille {
  // This product's older towns: the department of the code, created when missing (an empty code gives
  // none).
  static void DepartementDeCode(stockage::TContexteCodec& AContexte, const std::string& ACode, TypeVille& AArticle);
};
struct TReglesNetZone {
  // The marks product's label, and the predefined zone it stands for.
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle, TypeZone& AArticle);
};

// The six predefined zones, labelled by translation keys: each found by its origin, else by its label
// (then given the origin, also when only searching), else, unless only searching, created through the
// zones' service and given the origin.
class TGestionnaireArticlesInitiauxZone : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxZone, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The zone of that origin, found or created; 0 when none.
  uint32_t TrouverOuCreerZone(bool AChercherSeulement, const std::string& ALibelle, TypeOrigineCreationZone AOrigine);
};

// clang-format off
#define NV_STOCKAGE_Departement(E)                                                                       \
  E(Nom, "DEPARTEMENT")                                                                                  \
  E(Regles, TReglesNetDepartement)                                                                       \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvantDravon, PNV_TAMBRIX, 12, 0, 0)                                                        \
                                                                                                         \
  E(Courante, TNetDepartement, "TypeNetDepartement", Bloc, 74, TCodeDepartementNormalise)                \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(3), Code, Code, Copie)                                                         \
  E(Champ, Courante, 12, W(30), Libelle, Libelle, Copie)                                                 \
                                                                                                         \
  E(Ancienne, TBXAvantDravon, TNetDepartementTBXAvantDravon, "TypeNetDepartementTBXAvantDravon", Bloc, 72, \
    TCodeDepartementNormalise)                                                                           \
  E(Champ, TBXAvantDravon, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Crochet, TBXAvantDravon, 4, W(2), Numero, CodeAncien)                                                \
  E(Champ, TBXAvantDravon, 10, W(30), Libelle, Libelle, Copie)                                           \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetDepartementTBXAvant11_0_0, "TypeNetDepartementTBXAvant11_0_0", Bloc, 40, \
    TCodeDepartementNormalise)                                                                           \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Crochet, TBXAvant11_0_0, 4, ASlot(3), Numero, CodeAncien)                                            \
  E(Champ, TBXAvant11_0_0, 7, ASlot(33), Libelle, Libelle, Copie)

#define NV_STOCKAGE_Ville(E)                                                                             \
  E(Nom, "VILLE")                                                                                        \
  E(Regles, TReglesNetVille)                                                                             \
  E(Choix, ZYVAvant1400, PNV_ZYV, 14)                                                                    \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvantDravon, PNV_ZYV, 16, 0, 0, 0)                                                         \
                                                                                                         \
  E(Courante, TNetVille, "TypeNetVille", ParChamps, 16, TCreeeEnTBX12)                                   \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Libelle, Libelle, Copie)                                                 \
  E(Champ, Courante, 8, Cardinal, IdentDepartement, NumeroDepartement, Ident(Departement, Non, Non, 0))  \
  E(Champ, Courante, 12, Chaine, CodeCommuneInsee, CodeCommuneInsee, Copie)                              \
                                                                                                         \
  E(Ancienne, ZYVAvant1400, TNetVilleZYVAvant1400, "TypeNetVilleZYVAvant1400", Bloc, 36)                 \
  E(Champ, ZYVAvant1400, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1400, 4, ASlot(32), Libelle, Libelle, Copie)                                          \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetVilleZYVAvant1500, "TypeNetVilleZYVAvant1500", Bloc, 48)                 \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(30), Libelle, Libelle, Copie)                                              \
  E(Crochet, ZYVAvant1500, 35, A(3), CodeDepartement, DepartementDeCode)                                 \
  E(Champ, ZYVAvant1500, 39, ASlot(9), CodeCommuneInsee, CodeCommuneInsee, Copie)                        \
                                                                                                         \
  E(Ancienne, ZYVAvantDravon, TNetVilleZYVAvantDravon, "TypeNetVilleZYVAvantDravon", Bloc, 86)           \
  E(Champ, ZYVAvantDravon, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, ZYVAvantDravon, 4, W(30), Libelle, Libelle, Copie)                                            \
  E(Crochet, ZYVAvantDravon, 66, W(3), CodeDepartement, DepartementDeCode)                               \
  E(Champ, ZYVAvantDravon, 74, W(5), CodeCommuneInsee, CodeCommuneInsee, Copie)

#define NV_STOCKAGE_Zone(E)                                                                              \
  E(Nom, "ZONE")                                                                                         \
  E(Regles, TReglesNetZone)                                                                              \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0)                                                        \
  E(Gestionnaire, TGestionnaireArticlesInitiauxZone)                                                     \
                                                                                                         \
  E(Courante, TNetZone, "TypeNetZone", Bloc, 47, TSuppressionNonConvertie)                                   \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, W(20), Libelle, Libelle, Copie)                                                  \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetZoneTBXAvant11_0_0, "TypeNetZoneTBXAvant11_0_0", Bloc, 28,             \
    TSuppressionNonConvertie)                                                                                \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Crochet, TBXAvant11_0_0, 4, ASlot(24), Libelle, LibelleAncien)                                       \
                                                                                                         \
  E(Ancienne, TBXAvant12_0_0, TNetZoneTBXAvant12_0_0, "TypeNetZoneTBXAvant12_0_0", Bloc, 46,             \
    TSuppressionNonConvertie)                                                                                \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Crochet, TBXAvant12_0_0, 4, W(20), Libelle, LibelleAncien)
// clang-format on

NV_STOCKAGE(Departement)
NV_STOCKAGE(Ville)
NV_STOCKAGE(Zone)

}  // namespace nv
