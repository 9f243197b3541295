// Storage of the board and exit regimes, the pupil statuses and the pupils' former schools: the codecs
// made from the declarations, the meals older labels stand for and the initial-articles managers.
#include "storage/shared/net_table_drv_regimes.h"

#include "core/chaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

// Supplies what the declarative storage lists cannot express for these vocabularies: label hooks
// that complete older board regimes as they are read, and managers that put the predefined rows in
// place. Each hook receives the stored label and fills in the record being read. Each manager
// describes a row by its name, a lookup and a creation call, then hands it to TrouverOuCreer. The
// boarding label serves both sides, as the name of an example row and as the test for boarding in
// one older layout.
std::string LibelleRegimeEleveDemiPensionnaire() {
  return TexteTraduitSinon("TbxRegimeEleveDemiPensionnaire", "Demi-pensionnaire");
}
std::string LibelleRegimeEleveExterne() { return TexteTraduitSinon("TbxRegimeEleveExterne", "Externe"); }
std::string LibelleRegimeEleveInterne() { return TexteTraduitSinon("TbxRegimeEleveInterne", "Interne"); }

void RepasDeLibelleRegimeEleve(const std::string& ALibelleLong, TypeRegimeEleve& AArticle) {
  using G = TypeGenreRepasEleve;
  // The words compared here are fixed, not the translated labels, so "Interne" matches whatever
  // the dictionary holds.
  if (ComparerChainesSelonLocale(ALibelleLong, "INTERNE", TypeComparaisonLocale::IgnorerCasse) == 0) {
    AArticle.GenreRegime = TypeRepasEleve{G::RepasMidi, G::RepasSoir};
    AArticle.Internat = true;
  } else if (ComparerChainesSelonLocale(ALibelleLong, "DEMI-PENSIONNAIRE", TypeComparaisonLocale::IgnorerCasse) == 0) {
    // Internat is not written here: it keeps the value the record already had.
    AArticle.GenreRegime = TypeRepasEleve{G::RepasMidi};
  }
}

void TReglesNetRegimeEleve::LibelleTBXAvant10(stockage::TContexteCodec&, const std::string& ALibelle,
                                              TypeRegimeEleve& AArticle) {
  AArticle.LibelleLong = ALibelle;
  // This match is exact, case included. The meals do not depend on it, as that layout stores them
  // in a field of their own.
  AArticle.Internat = ALibelle == LibelleRegimeEleveInterne();
}

void TReglesNetRegimeEleve::LibelleZYV(stockage::TContexteCodec&, const std::string& ALibelle,
                                       TypeRegimeEleve& AArticle) {
  AArticle.LibelleLong = ALibelle;
  RepasDeLibelleRegimeEleve(ALibelle, AArticle);
}

void TGestionnaireArticlesInitiauxRegimeEleve::GererArticlesExemples(uint32_t ANombreArticlesInitiaux) {
  if (!FBaseXiDrv->FRegimeEleve || ANombreArticlesInitiaux != 0) return;
  using G = TypeGenreRepasEleve;
  TrouverOuCreerRegime(LibelleRegimeEleveDemiPensionnaire(), TypeRepasEleve{G::RepasMidi}, false);
  TrouverOuCreerRegime(LibelleRegimeEleveExterne(), TypeRepasEleve{}, false);
  TrouverOuCreerRegime(LibelleRegimeEleveInterne(), TypeRepasEleve{G::RepasMidi, G::RepasSoir}, true);
}

// Only the label identifies a regime; the meals and boarding flag serve creation alone.
// FRegimeEleve must not be null, which GererArticlesExemples checks first.
uint32_t TGestionnaireArticlesInitiauxRegimeEleve::TrouverOuCreerRegime(const std::string& ALibelleLong,
                                                                        TypeRepasEleve AGenreRegime, bool AInternat) {
  TXiRegimeEleve* regimes = FBaseXiDrv->FRegimeEleve;
  TLignePredefinie ligne;
  ligne.Nom = "REGIMEELEVE (" + ALibelleLong + ")";
  ligne.ParLibelle = [&] { return regimes->NumeroArticleDeLibelleLong(ALibelleLong); };
  // Both lambdas capture locals by reference, so they must run before this method returns.
  ligne.Creer = [&] {
    IPtr<IServiceRegimeEleve> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(ALibelleLong, AGenreRegime, AInternat, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, false);
}

void TGestionnaireArticlesInitiauxRegimeSortie::GererArticleVide(bool AChercherSeulement) {
  if (TXiRegimeSortie* regimes = FBaseXiDrv->FRegimeSortie)
    regimes->SetNumeroArticleVide(TrouverOuCreerRegimeSortie(AChercherSeulement, "", ""));
}

uint32_t TGestionnaireArticlesInitiauxRegimeSortie::TrouverOuCreerRegimeSortie(bool AChercherSeulement,
                                                                               const std::string& ACode,
                                                                               const std::string& ADescription) {
  TXiRegimeSortie* regimes = FBaseXiDrv->FRegimeSortie;
  // The code is shortened before use so that name, lookup and creation agree: "ABCD" is searched
  // and created as "ABC".
  const TypeChaineCourte3 code(ACode);
  TLignePredefinie ligne;
  ligne.Nom = "REGIMESORTIE (" + static_cast<std::string>(code) + ")";
  ligne.ParLibelle = [&] { return regimes->NumeroArticleDeCode(code); };
  ligne.Creer = [&] {
    IPtr<IServiceRegimeSortie> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    // Starting from 0 makes a creation that assigns no number return "none".
    uint32_t numero = 0;
    service->Creer(static_cast<std::string>(code), ADescription, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// Each line relies on the header's list of the same name. For the last two, the code's width sets
// the record size: from offset 108, two wide characters end at 114, one at 112.
NV_STOCKAGE_DEFINITIONS(RegimeEleve)
NV_STOCKAGE_DEFINITIONS(RegimeSortie)
NV_STOCKAGE_DEFINITIONS(StatutEleve)
NV_STOCKAGE_DEFINITIONS(Provenance)

}  // namespace nv
