// Storage of the calendars and the alternations: the codecs made from the declarations and the origin of
// an older alternation.
#include "storage/shared/net_table_drv_calendrier.h"

#include <cstring>

#include "core/chaines.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

// Rebuilds what older alternation records lack and keeps the standard alternations present. When
// an older record is decoded, the hooks of TReglesNetAlternance fill the code, the origin and the
// week domain; the origin comes from the code, the numerator and the distribution country. The
// initial-article manager then relies on that origin alone to find a standard alternation, so a
// wrong classification would lead it to create a second one.
TypeOrigineCreationAlternance OrigineAlternanceAvantDravon(const std::string& ACode, uint32_t ANumerateur,
                                                           TypePaysDistribution APays) {
  using O = TypeOrigineCreationAlternance;
  // Parallel to the four code tables: position i here is the origin of position i there, so
  // reordering one means reordering all. In Italy "QD1" sits at index 10 and gives
  // OCA_PreSiSem_S1.
  static constexpr O origines[12] = {O::OCA_Pre_H,         O::OCA_Pre_Q,         O::OCA_Pre_Q1,
                                     O::OCA_Pre_Q2,        O::OCA_PreSiTrim_T1,  O::OCA_PreSiTrim_T2,
                                     O::OCA_PreSiTrim_T3,  O::OCA_PreSiTrim_T12, O::OCA_PreSiTrim_T13,
                                     O::OCA_PreSiTrim_T23, O::OCA_PreSiSem_S1,   O::OCA_PreSiSem_S2};
  using TCodes = const char* [12];
  static constexpr TCodes italie = {"S", "Q", "Q1", "Q2", "T1", "T2", "T3", "T12", "T13", "T23", "QD1", "QD2"};
  static constexpr TCodes paysBas = {"H", "Q", "A", "B", "T1", "T2", "T3", "T12", "T13", "T23", "S1", "S2"};
  static constexpr TCodes angleterre = {"H", "Q", "Q1", "Q2", "T1", "T2", "T3", "T12", "T13", "T23", "W1", "W2"};
  static constexpr TCodes autres = {"H", "Q", "Q1", "Q2", "T1", "T2", "T3", "T12", "T13", "T23", "S1", "S2"};
  // A code counts only in its own country: "A" is OCA_Pre_Q1 for PAYSBAS, while "Q1" there falls
  // through to the user origin.
  const TCodes& codes = APays == ITALIE       ? italie
                        : APays == PAYSBAS    ? paysBas
                        : APays == ANGLETERRE ? angleterre
                                              : autres;

  if (ACode.empty()) return O::OCA_Vide;
  for (size_t i = 0; i < std::size(codes); ++i)
    if (ComparerChainesSelonLocale(ACode, codes[i], TypeComparaisonLocale::IgnorerCasse) == 0) return origines[i];
  // Unlike the standard codes, these are matched exactly: "F12" with numerator 0 passes, but
  // "f12", "F012" or "F12" with numerator 1 end as user alternations.
  for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
    const std::string nombre = std::to_string(semaine);
    if ((ANumerateur == 0 && ACode == "F" + nombre) || (ANumerateur == 1 && ACode == nombre)) return O::OCA_Expl_Hebdo;
  }
  return O::OCA_Utilisateur;
}

void TReglesNetAlternance::CodeAncien(stockage::TContexteCodec&, const std::string& ACode, TypeAlternance& AArticle) {
  AArticle.Code = TypeChaineCourte3(ACode);
  // Reads the numerator from the record, which must therefore be filled before this hook runs:
  // code "5" is a one-week alternation only if the numerator is already 1.
  AArticle.OrigineCreation = OrigineAlternanceAvantDravon(static_cast<std::string>(AArticle.Code), AArticle.Numerateur,
                                                          PaysDistributionCourant());
}

void TReglesNetAlternance::SemainesAnciennes(stockage::TContexteCodec&, const std::array<uint8_t, 7>& ASemaines,
                                             TypeAlternance& AArticle) {
  TypeDomaineHebdomadaire semaines;
  std::memcpy(semaines.Octets, ASemaines.data(), ASemaines.size());
  AArticle.DomaineAlternance = TypeDomaine::DepuisDomaineHebdomadaire(semaines);
}

void TGestionnaireArticlesInitiauxAlternance::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiAlternance* alternances = FBaseXiDrv->FAlternance;
  if (!alternances) return;
  using O = TypeOrigineCreationAlternance;
  using F = TypeFrequencePlace;
  const auto* annee = FBaseXiDrv->FParametresAnnee;
  const uint32_t semaines = annee ? annee->NombreSemaines() : 0;
  // Rounds up, so 35 weeks give 18. Without year parameters both numerators are 0.
  const uint32_t quinzaine = (semaines + 1) / 2;
  const TypeDomaineHebdomadaire toutes = TypeDomaine::DomainePlein().EnDomaineHebdomadaire();
  const struct {
    O Origine;
    const char* Code;
    uint32_t Numerateur;
    TypeChoixFrequencePlace Choix;
    TypeDomaineHebdomadaire Semaines;
  } lignes[] = {
      {O::OCA_Vide, "", 0, {F::H}, TypeDomaineHebdomadaire{}},  {O::OCA_Pre_H, "H", semaines, {F::H}, toutes},
      {O::OCA_Pre_Q, "Q", quinzaine, {F::QZ1, F::QZ2}, toutes}, {O::OCA_Pre_Q1, "Q1", quinzaine, {F::QZ1}, toutes},
      {O::OCA_Pre_Q2, "Q2", quinzaine, {F::QZ2}, toutes},
  };
  for (const auto& l : lignes) {
    TLignePredefinie ligne;
    ligne.Nom = std::string("ALTERNANCE (") + (*l.Code ? l.Code : "alternance vide") + ")";
    // Only the origin identifies a row; no search by label is supplied, so a user alternation
    // coded "H" is not taken for the weekly one.
    ligne.ParOrigine = [&] { return alternances->NumeroParOrigineCreation(l.Origine); };
    ligne.Creer = [&] {
      IPtr<IServiceAlternance> service;
      GetService(FBaseXiDrv->ListeProxies(), service);
      uint32_t numero = 0;
      service->Creer(l.Origine, l.Code, l.Numerateur, l.Choix, l.Semaines, numero);
      return numero;
    };
    // The lambdas capture the row and the loop variable by reference, so they must be used within
    // this iteration.
    alternances->_AffecterAlternanceStd(l.Origine, TrouverOuCreer(ligne, AChercherSeulement));
  }
}

NV_STOCKAGE_DEFINITIONS(Calendrier)
NV_STOCKAGE_DEFINITIONS(Alternance)

}  // namespace nv
