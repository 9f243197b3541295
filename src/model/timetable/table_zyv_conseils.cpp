// Generated parts and rules of the marking periods, council sessions, class councils and session times.
#include "model/timetable/table_zyv_conseils.h"

#include <cmath>

#include "model/timetable/table_zyv_cours.h"

namespace nv {

NV_TABLE_DEFINITIONS(PeriodeNotation)
NV_TABLE_DEFINITIONS(SessionConseil)
NV_TABLE_DEFINITIONS(ConseilDeClasse)
NV_TABLE_DEFINITIONS(HoraireSession)

// --- Marking periods ---

void TXiPeriodeNotation::_AffecterPeriodeControleContinu(uint32_t ANumero) {
  _AjouterPeriodeStd(ANumero);
  AvantChangementEtatPropre();
  FNumeroPeriodeControleContinu = ANumero;
}

void TXiPeriodeNotation::_AjouterPeriodeStd(uint32_t ANumero) {
  if (!EstUnePeriodeNotationStd(ANumero)) AjouterPreExistants(ANumero);
}

void TXiPeriodeNotation::Vider() {
  TAvecArticlesPreExistants<TXiPeriodeNotation_Base>::Vider();
  FNumeroPeriodeControleContinu = 0;
}

void TXiPeriodeNotation::SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const {
  TAvecArticlesPreExistants<TXiPeriodeNotation_Base>::SauverEtatPropre(ARestaurations);
  auto* table = const_cast<TXiPeriodeNotation*>(this);
  ARestaurations.push_back(
      [table, numero = FNumeroPeriodeControleContinu] { table->FNumeroPeriodeControleContinu = numero; });
}

// --- Council sessions ---

void TXiSessionConseil::InitialiserArticle(TypeSessionConseil& AArticle) {
  ViderArticle(AArticle);
  const TDateTime aujourdhui = std::trunc(Maintenant());
  AArticle.DateDebut = aujourdhui;
  if (FParametresAnnee &&
      (aujourdhui < FParametresAnnee->PremiereDate() || aujourdhui > FParametresAnnee->DerniereDate()))
    AArticle.DateDebut = FParametresAnnee->PremiereDate();
  AArticle.DateFin = std::trunc(AArticle.DateDebut) + 7;
  if (FParametresGrille) {
    const uint32_t placesParSequence = FParametresGrille->PlacesParSequence();
    AArticle.PlaceRelativeAZyV = FParametresGrille->PlacesParJour();
    AArticle.PlacesParSequence = placesParSequence;
    AArticle.DureeParJour = 2 * placesParSequence;
    AArticle.PlacesDansSession = 2 * placesParSequence;
    AArticle.DureeParDefaut = placesParSequence;
  }
  AArticle.NumeroPeriodeNotation = FTablePeriodeNotation ? FTablePeriodeNotation->NumeroPeriodeControleContinu() : 0;
}

// --- Class councils ---

void TXiConseilDeClasse::InitialiserArticle(TypeConseilDeClasse& AArticle) {
  ViderArticle(AArticle);
  AArticle.EstExtrait = true;
  AArticle.CouleurConseil = clBtnFace;  // the system's button face
}

TCardinalDynArray TXiConseilDeClasse::NumerosArticlesDeSessionNumero(uint32_t ANumero) {
  TypeConseilDeClasse masque{};
  masque.NumeroSession = ANumero;
  return FIndexParSessionExtrait->TrouverNumeros(masque, 1).ToArray();
}

uint32_t TXiConseilDeClasse::NumeroSessionDeConseilNumero(uint32_t ANumeroConseil) const {
  if (ANumeroConseil == 0 || !Existe(ANumeroConseil)) return 0;
  return Get(ANumeroConseil).NumeroSession;
}

// --- Session times ---

void TXiHoraireSession::InitialiserArticle(TypeHoraireSession& AArticle) {
  ViderArticle(AArticle);
  AArticle.AffichageHeure[TypeSortie::Ecran] = true;
  AArticle.AffichageHeure[TypeSortie::Imprimante] = true;
}

TDateTime TXiHoraireSession::HoraireDeSessionPlaceEtPosition(uint32_t ANumeroSession, uint32_t APlaceDansJour,
                                                             TypePositionPlage APositionPlage) {
  const uint32_t numero = NumeroArticleDeSessionPlaceEtPosition(ANumeroSession, APlaceDansJour, APositionPlage);
  return numero != 0 ? Get(numero).Horaire : 0;
}

}  // namespace nv
