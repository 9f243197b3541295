// Generated part and rules of the alternation tables, and the derived sets of the links.
#include "model/shared/table_drv_alternance.h"

#include <algorithm>

#include "model/shared/table_drv_calendrier.h"

namespace nv {

NV_TABLE_DEFINITIONS(Alternance)
NV_TABLE_DEFINITIONS(AlternanceGEP)
NV_TABLE_DEFINITIONS(RelationAlternancePeriodeCalendrierCalendrier)

namespace {
// The values sorted ascending, each once.
TCardinalDynArray EnEnsembleCroissant(TCardinalDynArray AValeurs) {
  std::sort(AValeurs.begin(), AValeurs.end());
  AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
  return AValeurs;
}
}  // namespace

// --- Alternations ----------------------------------------------------------------------------------------

bool TXiAlternance::ExisteParCode(const TypeChaineCourte3& ACode, uint32_t& ANumeroArticle) {
  ANumeroArticle = NumeroParCode(ACode);
  return Existe(ANumeroArticle);
}

uint32_t TXiAlternance::NumeroParOrigineCreation(TypeOrigineCreationAlternance AOrigineCreation) {
  if (AOrigineCreation == O::OCA_Utilisateur) return 0;
  TypeAlternance masque{};
  masque.OrigineCreation = AOrigineCreation;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(masque, 0);
}

bool TXiAlternance::ExisteParOrigineCreation(TypeOrigineCreationAlternance AOrigineCreation, uint32_t& ANumeroArticle) {
  ANumeroArticle = NumeroParOrigineCreation(AOrigineCreation);
  return Existe(ANumeroArticle);
}

void TXiAlternance::_AffecterAlternanceStd(TypeOrigineCreationAlternance AFlag, uint32_t ANumero) {
  const auto origine = static_cast<size_t>(AFlag);
  if (origine >= FAlternancesStdAnnuelle.size()) return;
  AvantChangementEtatPropre();
  FAlternancesStdAnnuelle[origine] = ANumero;
}

bool TXiAlternance::EstAlternanceStdAnnuelle(uint32_t ANumero) const {
  return Existe(ANumero) && std::find(FAlternancesStdAnnuelle.begin(), FAlternancesStdAnnuelle.end(), ANumero) !=
                                FAlternancesStdAnnuelle.end();
}

void TXiAlternance::InitialiserArticle(TypeAlternance& AArticle) {
  ViderArticle(AArticle);
  AArticle.OrigineCreation = O::OCA_Utilisateur;
  AArticle.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::H};
  AArticle.DomaineAlternance = TypeDomaine::DomaineVide();
}

TypeModeIndexation TXiAlternance::ModeIndexationNonUniforme(const TypeAlternance& AArticle) {
  const auto origine = static_cast<uint32_t>(AArticle.OrigineCreation);
  if (origine >= static_cast<uint32_t>(O::OCA_Vide) && origine <= static_cast<uint32_t>(O::OCA_PreSiSem_S2))
    return TypeModeIndexation::modeUnique;
  if (AArticle.OrigineCreation == O::OCA_Expl_Hebdo) return TypeModeIndexation::modeNonUnique;
  return TypeModeIndexation::modeNonIndexe;
}

void TXiAlternance::Vider() {
  TXiAlternance_Base::Vider();
  FAlternancesStdAnnuelle.fill(0);
}

void TXiAlternance::SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const {
  TXiAlternance_Base::SauverEtatPropre(ARestaurations);
  auto* table = const_cast<TXiAlternance*>(this);
  ARestaurations.push_back([table, numeros = FAlternancesStdAnnuelle] { table->FAlternancesStdAnnuelle = numeros; });
}

// --- Links -----------------------------------------------------------------------------------------------

namespace {
// A mask of the links with those numbers.
TypeRelationAlternancePeriodeCalendrierCalendrier MasqueLien(uint32_t ANumeroAlternance,
                                                             uint32_t ANumeroPeriodeCalendrier,
                                                             uint32_t ANumeroCalendrier) {
  TypeRelationAlternancePeriodeCalendrierCalendrier masque{};
  masque.NumeroAlternance = ANumeroAlternance;
  masque.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
  masque.NumeroCalendrier = ANumeroCalendrier;
  return masque;
}
}  // namespace

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosArticlesDAlternanceEtDeCalendrier(
    uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier) {
  return FIndexParAlternanceCalendrierEtPeriodeCalendrier
      ->TrouverNumeros(MasqueLien(ANumeroAlternance, 0, ANumeroCalendrier), 2)
      .ToArray();
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NombreDePeriodesCalendrierDAlternanceDansCalendrier(
    uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier) {
  return FIndexParAlternanceCalendrierEtPeriodeCalendrier->NombreArticlesEgaux(
      MasqueLien(ANumeroAlternance, 0, ANumeroCalendrier), 2);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosArticlesDePeriodeCalendrierEtDeCalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  return FIndexParCalendrierEtPeriodeCalendrier
      ->TrouverNumeros(MasqueLien(0, ANumeroPeriodeCalendrier, ANumeroCalendrier), 2)
      .ToArray();
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::LaPeriodeCalendrierAppartientAucalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  return FIndexParPeriodeCalendrierEtCalendrier->TrouverNumero(
             MasqueLien(0, ANumeroPeriodeCalendrier, ANumeroCalendrier), 2) != 0;
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosPeriodesCalendrierDeCalendrier(
    uint32_t ANumeroCalendrier, bool AAnneeCompleteEnPlus) {
  TCardinalDynArray periodes;
  for (uint32_t lien : NumerosArticlesDeCalendrierNumero(ANumeroCalendrier))
    periodes.push_back(GetArticleEx(lien)->FContenu.NumeroPeriodeCalendrier);
  periodes = EnEnsembleCroissant(std::move(periodes));
  if (!AAnneeCompleteEnPlus && periodes.size() > 1)
    std::erase(periodes, FTablePeriodeCalendrier->NumeroAnneeComplete());
  return periodes;
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosCalendriersDePeriodeCalendrier(
    uint32_t ANumeroPeriodeCalendrier) {
  TCardinalDynArray calendriers;
  for (uint32_t lien : NumerosArticlesDePeriodeCalendrierNumero(ANumeroPeriodeCalendrier))
    calendriers.push_back(GetArticleEx(lien)->FContenu.NumeroCalendrier);
  return EnEnsembleCroissant(std::move(calendriers));
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosPeriodesCalendrierUniquementdeCalendrier(
    uint32_t ANumeroCalendrier) {
  TCardinalDynArray periodes;
  for (uint32_t periode : NumerosPeriodesCalendrierDeCalendrier(ANumeroCalendrier, true))
    if (NumerosCalendriersDePeriodeCalendrier(periode).size() == 1) periodes.push_back(periode);
  return periodes;
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosAlternancesDePeriodeCalendrierDansCalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  TCardinalDynArray alternances;
  for (uint32_t lien : NumerosArticlesDePeriodeCalendrierNumero(ANumeroPeriodeCalendrier)) {
    const TypeRelation& relation = GetArticleEx(lien)->FContenu;
    if (relation.NumeroCalendrier != ANumeroCalendrier) continue;
    if (NombreDePeriodesCalendrierDAlternanceDansCalendrier(relation.NumeroAlternance, ANumeroCalendrier) == 1)
      alternances.push_back(relation.NumeroAlternance);
  }
  return alternances;
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NumeroAlternanceDePeriodeCalendrierDansCalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  TCardinalDynArray periode =
      NumerosAlternancesDePeriodeCalendrierDansCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier);
  if (periode.size() == 1) return periode.front();
  TCardinalDynArray annee =
      NumerosAlternancesDePeriodeCalendrierDansCalendrier(FTablePeriodeCalendrier->NumeroAnneeComplete(), 0);
  std::sort(periode.begin(), periode.end());
  std::sort(annee.begin(), annee.end());
  return periode == annee ? FTableAlternance->NumeroAlternanceH() : AucuneAlternanceUnique;
}

TypeDomaine TXiRelationAlternancePeriodeCalendrierCalendrier::DomaineDeLAlternance(uint32_t ANumeroAlternance) {
  TypeDomaine domaine = TypeDomaine::DomaineVide();
  for (uint32_t lien : NumerosArticlesDAlternanceNumero(ANumeroAlternance))
    domaine = domaine + FTablePeriodeCalendrier->Get(Get(lien).NumeroPeriodeCalendrier).DomainePeriode;
  return domaine;
}

TypeDomaine TXiRelationAlternancePeriodeCalendrierCalendrier::DomaineDeLAlternanceDansCalendrier(
    uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier) {
  TypeDomaine domaine = TypeDomaine::DomaineVide();
  for (uint32_t lien : NumerosArticlesDAlternanceEtDeCalendrier(ANumeroAlternance, ANumeroCalendrier))
    domaine = domaine + FTablePeriodeCalendrier->Get(Get(lien).NumeroPeriodeCalendrier).DomainePeriode;
  return domaine;
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NumeroArticleDOrigineCreation(
    TypeOrigineCreationRAPCC AOrigineCreation) {
  if (AOrigineCreation == TypeOrigineCreationRAPCC::OCRAPCC_Utilisateur) return 0;
  TypeRelation masque{};
  masque.OrigineCreation = AOrigineCreation;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(masque, 0);
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::InitialiserArticle(TypeRelation& AArticle) {
  ViderArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationRAPCC::OCRAPCC_Utilisateur;
  AArticle.NumeroAlternance = FTableAlternance ? FTableAlternance->NumeroArticleVide() : 0;
  AArticle.NumeroPeriodeCalendrier = FTablePeriodeCalendrier ? FTablePeriodeCalendrier->NumeroAnneeComplete() : 0;
  AArticle.NumeroCalendrier = 0;
}

TypeModeIndexation TXiRelationAlternancePeriodeCalendrierCalendrier::ModeIndexationNonUniforme(
    const TypeRelation& AArticle) {
  using R = TypeOrigineCreationRAPCC;
  const auto origine = static_cast<uint32_t>(AArticle.OrigineCreation);
  if (AArticle.OrigineCreation == R::OCRAPCC_Vide) return TypeModeIndexation::modeUnique;
  if (origine >= static_cast<uint32_t>(R::OCRAPCC_Pre_AltVidePeAnnuelle) &&
      origine <= static_cast<uint32_t>(R::OCRAPCC_Expl_Hebdo))
    return TypeModeIndexation::modeNonUnique;
  return TypeModeIndexation::modeNonIndexe;
}

}  // namespace nv
