// Storage of the departments, towns and zones: the codecs made from the declarations, the departments
// made from older codes, the predefined zones, and the converter of town labels and department codes.
#include "storage/shared/net_table_drv_geographie.h"

#include <string_view>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/textes_traduits.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

NV_STOCKAGE_DEFINITIONS(Departement)
NV_STOCKAGE_DEFINITIONS(Ville)
NV_STOCKAGE_DEFINITIONS(Zone)

namespace {

TBaseXiDrv* BaseDrvDe(const stockage::TContexteCodec& AContexte) {
  // The context gives the base under its general type, so the caller tests the converted pointer
  // for null before it reads a table.
  return ConversionDynamique<TBaseXiDrv>(AContexte.BaseXi());
}

// Runs a service call of the converter; its failure leaves what it would have given at 0.
template <class F>
void SansEchec(F&& AAppel) {
  // The calls write their results into variables of the caller, captured by reference, so the
  // conversion can go on with a 0: a town is still searched for after its department could not be
  // created.
  try {
    AAppel();
  } catch (...) {
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Departments and towns

uint32_t CreerDepartementDeCode(TBaseXiDrv* ABaseXiDrv, const std::string& ACode) {
  if (!ABaseXiDrv || !ABaseXiDrv->FDepartement) return 0;
  TypeChaineCourte3 code(ACode);
  // The code is normalised in place before the search, so that the search and the creation use the
  // same form.
  NormaliserCodeDepartement(code);
  const uint32_t numero = ABaseXiDrv->FDepartement->NumeroArticleDeCode(code);
  // The number found is checked against the table itself, and a creation follows when it
  // designates no department.
  if (ABaseXiDrv->FDepartement->Existe(numero)) return numero;
  IPtr<IServiceDepartement> service;
  GetServiceDepartement(ABaseXiDrv->ListeProxies(), service);
  uint32_t cree = 0;
  // The normalised code comes first, then the text as received, where ConvertirDepuisLibelles
  // passes an empty text. A failure of the service is not caught here and reaches the caller.
  service->Creer(static_cast<std::string>(code), ACode, cree);
  return cree;
}

void TReglesNetDepartement::CodeAncien(stockage::TContexteCodec&, const std::string& ANumero,
                                       TypeDepartement& AArticle) {
  // The older number lacks the leading zero of the present three-character code: "69" becomes
  // "069".
  AArticle.Code = TypeChaineCourte3("0" + ANumero);
}

void TReglesNetVille::DepartementDeCode(stockage::TContexteCodec& AContexte, const std::string& ACode,
                                        TypeVille& AArticle) {
  TBaseXiDrv* base = BaseDrvDe(AContexte);
  if (!base || !base->FDepartement) return;
  const TypeChaineCourte3 code(ACode);
  // The first search takes the code as stored, without normalising it. When it finds nothing,
  // CreerDepartementDeCode normalises the code and searches again before creating, so a mere
  // difference of form does not add a second department. An empty code creates nothing and leaves
  // the number at 0.
  AArticle.NumeroDepartement = base->FDepartement->NumeroArticleDeCode(code);
  if (AArticle.NumeroDepartement == 0 && !static_cast<std::string>(code).empty())
    AArticle.NumeroDepartement = CreerDepartementDeCode(base, static_cast<std::string>(code));
}

// ---------------------------------------------------------------------------------------------------
// TConvertisseurVilleDepartement

TConvertisseurVilleDepartement::TConvertisseurVilleDepartement(TBaseXi* ABaseXi)
    : FBaseXiDrv(ConversionDynamique<TBaseXiDrv>(ABaseXi)) {}

void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(const std::string& ACodeDepartement,
                                                             const std::string& ALibelleVille,
                                                             uint32_t& ANumeroDepartement, uint32_t& ANumeroVille) {
  // Both results are set to 0 first, so that each early return leaves "none" rather than an old
  // value of the caller.
  ANumeroDepartement = 0;
  ANumeroVille = 0;
  if (!FBaseXiDrv || !FBaseXiDrv->FDepartement || !FBaseXiDrv->FVille) return;
  if (!ACodeDepartement.empty()) {
    TypeChaineCourte3 code(ACodeDepartement);
    NormaliserCodeDepartement(code);
    ANumeroDepartement = FBaseXiDrv->FDepartement->NumeroArticleDeCode(code);
    // When the creation fails, the department stays at 0 and the town is still handled, as if no
    // code had been given.
    if (ANumeroDepartement == 0)
      SansEchec([&] {
        IPtr<IServiceDepartement> service;
        GetServiceDepartement(FBaseXiDrv->ListeProxies(), service);
        service->Creer(static_cast<std::string>(code), "", ANumeroDepartement);
      });
  }
  if (ALibelleVille.empty()) return;
  TXiVille* villes = FBaseXiDrv->FVille;
  // The town is searched for in three steps: with its department, then with department 0, and last
  // by creating it. Trying the department first keeps towns of the same label in different
  // departments apart.
  ANumeroVille = villes->NumeroArticleDeLibelleEtDepartement(ALibelleVille, ANumeroDepartement);
  if (ANumeroVille != 0) return;
  ANumeroVille = villes->NumeroArticleDeLibelleEtDepartement(ALibelleVille, 0);
  if (ANumeroVille != 0) {
    // A town found with department 0 is given the department now known. For instance, if "Lyon" is
    // not found with department 12 but is found as town 7 with department 0, town 7 receives
    // department 12.
    if (ANumeroDepartement != 0)
      SansEchec([&] {
        IPtr<IServiceVille> service;
        GetServiceVille(FBaseXiDrv->ListeProxies(), service);
        service->ModifierDepartement(ANumeroVille, ANumeroDepartement);
      });
    // The return comes even if that change failed: the town found is kept, and no second one is
    // created.
    return;
  }
  SansEchec([&] {
    IPtr<IServiceVille> service;
    GetServiceVille(FBaseXiDrv->ListeProxies(), service);
    service->Creer(ALibelleVille, ANumeroDepartement, ANumeroVille);
  });
}

bool TConvertisseurVilleDepartement::DecouperLieu(const std::string& ALieu, std::string& AVille,
                                                  std::string& ADepartement) {
  AVille.clear();
  ADepartement.clear();
  if (ALieu.empty()) return false;
  const size_t ouvrante = ALieu.find('(');
  if (ouvrante == std::string::npos) {
    AVille = ALieu;
  } else {
    // For "Lyon (69)" the opening bracket is at 5 and the closing one at 8: the town is "Lyon "
    // before trimming, and the department the 2 characters from position 6, "69".
    AVille = ALieu.substr(0, ouvrante);
    const size_t fermante = ALieu.find(')');
    // The first closing bracket of the whole text counts. If it is absent or stands before the
    // opening one, the department stays empty and the town is still the text before the opening
    // bracket.
    if (fermante != std::string::npos && fermante > ouvrante)
      ADepartement = ALieu.substr(ouvrante + 1, fermante - ouvrante - 1);
  }
  AVille = std::string(Rogner(AVille));
  ADepartement = std::string(Rogner(ADepartement));
  // Only the town decides the result: "(69)" fills the department but returns false, and "Lyon"
  // alone returns true with an empty department.
  return !AVille.empty();
}

void TConvertisseurVilleDepartement::ConvertirDepuisLieu(const std::string& ALieu, uint32_t& ANumeroDepartement,
                                                         uint32_t& ANumeroVille) {
  ANumeroDepartement = 0;
  ANumeroVille = 0;
  std::string ville;
  std::string departement;
  // The order of the texts changes between the two calls: DecouperLieu gives the town first,
  // ConvertirDepuisLibelles takes the department first. Both are strings, so the compiler would
  // not notice a swap. A place without a town leaves both numbers at 0.
  if (DecouperLieu(ALieu, ville, departement))
    ConvertirDepuisLibelles(departement, ville, ANumeroDepartement, ANumeroVille);
}

// Finds or creates a predefined article, then gives it its origin in a separate call, so that an
// article found by label is marked even when only searching. An article found by its origin is
// returned at once, with nothing to mark.
uint32_t TrouverOuCreerMarque(const TLignePredefinie& ALigne, bool AChercherSeulement) {
  if (ALigne.ParOrigine)
    if (const uint32_t numero = ALigne.ParOrigine()) return numero;
  TLignePredefinie recherche = ALigne;
  // The origin has just been tried, and the marking is kept for the second call; both are
  // therefore removed from the copy, leaving ALigne intact.
  recherche.ParOrigine = nullptr;
  recherche.MarquerOrigine = nullptr;
  const uint32_t numero = TrouverOuCreer(recherche, AChercherSeulement);
  if (numero != 0 && ALigne.MarquerOrigine) {
    TLignePredefinie marquage;
    marquage.Nom = ALigne.Nom;
    marquage.ParLibelle = [numero] { return numero; };
    marquage.MarquerOrigine = ALigne.MarquerOrigine;
    // With false the marking runs in a search-only pass too, and as Creer is unset and the number
    // is non-zero, this call creates nothing.
    TrouverOuCreer(marquage, false);
  }
  return numero;
}

// ---------------------------------------------------------------------------------------------------
// Zones

TypeOrigineCreationZone OrigineCreationZoneDeLibelle(const std::string& ALibelle) {
  using O = TypeOrigineCreationZone;
  // Each label is paired with its origin, so the order of the entries is free, unlike the word
  // lists that count positions.
  static constexpr struct {
    const char* Libelle;
    O Origine;
  } libelles[] = {{"PR Académie", O::OCZ_Pre_PRAcademie},        {"Étranger", O::OCZ_Pre_Etranger},
                  {"PU Académie", O::OCZ_Pre_PUAcademie},        {"PU Hors Académie", O::OCZ_Pre_PUHorsAcademie},
                  {"PU Hors Secteur", O::OCZ_Pre_PUHorsSecteur}, {"PU Secteur", O::OCZ_Pre_PUSecteur}};
  for (const auto& l : libelles)
    if (LibellesEgaux(ALibelle, l.Libelle, TypeComparaisonLocale::IgnorerCasse)) return l.Origine;
  return O::OCZ_Utilisateur;
}

void TReglesNetZone::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle, TypeZone& AArticle) {
  AArticle.Libelle = TypeChaineCourte20(ALibelle);
  // The comparison uses the label after its conversion to the short string, so the origin matches
  // what the article really holds.
  AArticle.OrigineCreation = OrigineCreationZoneDeLibelle(static_cast<std::string>(AArticle.Libelle));
}

uint32_t TGestionnaireArticlesInitiauxZone::TrouverOuCreerZone(bool AChercherSeulement, const std::string& ALibelle,
                                                               TypeOrigineCreationZone AOrigine) {
  TXiZone* zones = FBaseXiDrv->FZone;
  if (!zones) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "ZONE (" + ALibelle + ")";
  ligne.ParOrigine = [&] { return zones->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine); };
  ligne.ParLibelle = [&] { return zones->NumeroArticleDeLibelle(TypeChaineCourte20(ALibelle)); };
  ligne.MarquerOrigine = [&](uint32_t ANumero) {
    // The whole zone is read, changed in one field and written back, so its other data are kept.
    TypeZone zone = zones->Get(ANumero);
    zone.OrigineCreation = AOrigine;
    zones->ModifierCS(ANumero, zone);
  };
  ligne.Creer = [&] {
    IPtr<IServiceZone> service;
    GetServiceZone(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    // The service receives the label alone; the origin of a new zone comes from MarquerOrigine
    // afterwards.
    service->Creer(ALibelle, numero);
    return numero;
  };
  return TrouverOuCreerMarque(ligne, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxZone::GererArticlesPreExistants(bool AChercherSeulement) {
  using O = TypeOrigineCreationZone;
  static constexpr struct {
    const char* Cle;
    const char* Defaut;
    O Origine;
  } zones[] = {{"TbxZonePRAcademie", "PR Académie", O::OCZ_Pre_PRAcademie},
               {"TbxZonePREtranger", "Étranger", O::OCZ_Pre_Etranger},
               {"TbxZonePUSecteur", "PU Secteur", O::OCZ_Pre_PUSecteur},
               {"TbxZonePUHorsSecteur", "PU Hors Secteur", O::OCZ_Pre_PUHorsSecteur},
               {"TbxZonePUAcademie", "PU Académie", O::OCZ_Pre_PUAcademie},
               {"TbxZonePUHorsAcademie", "PU Hors Académie", O::OCZ_Pre_PUHorsAcademie}};
  // The label searched for and created is the translated one, with the French text as fallback.
  // The origin is tried first, so a zone already marked is found whatever its present label.
  for (const auto& z : zones) TrouverOuCreerZone(AChercherSeulement, TexteTraduitSinon(z.Cle, z.Defaut), z.Origine);
}

}  // namespace nv
