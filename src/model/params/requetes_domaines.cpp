// The domain queries: the weeks of the calendar periods a domain concerns and the closed weeks.
#include "model/params/requetes_domaines.h"

#include <algorithm>

namespace nv {

// Widens a set of weeks to the whole calendar periods it touches and, on request, takes the closed
// weeks out. The closed weeks sit in a small cache indexed by calendar rank, which
// InitialiserDomainesClotures rebuilds from the tables. The const queries read that cache as it
// stands, so it must be rebuilt after calendars or their periods change. On domains, + joins, *
// intersects and - removes weeks.
TRequetesDomaines::TRequetesDomaines(
    TXiCalendrier* AXiCalendrier, TXiPeriodeCalendrier* AXiPeriodeCalendrier,
    TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelationAlternancePeriodeCalendrierCalendrier,
    TParametresAnnee* AParametresTemps)
    : FXiCalendrier(AXiCalendrier),
      FXiPeriodeCalendrier(AXiPeriodeCalendrier),
      FXiRelationAlternancePeriodeCalendrierCalendrier(AXiRelationAlternancePeriodeCalendrierCalendrier),
      FParametresTemps(AParametresTemps) {}

// APeriodes is handed a callback and calls it once per period number, so one filter serves both a
// list of numbers and an index walk. A period that meets ADomaine is added whole: with periods 1-6
// and 7-12, weeks 6-7 give 1-12.
template <class FPeriodes>
TypeDomaine TRequetesDomaines::PeriodesQuiRencontrent(const TypeDomaine& ADomaine, FPeriodes APeriodes) const {
  TypeDomaine resultat;
  const uint32_t anneeComplete = FXiPeriodeCalendrier->NumeroAnneeComplete();
  APeriodes([&](uint32_t APeriode) {
    // The full-year period is left out so that it cannot widen the result past the shorter periods
    // actually met.
    if (APeriode == anneeComplete) return;
    const auto* periode = FXiPeriodeCalendrier->GetArticle(APeriode);
    if (periode && !(periode->FContenu.DomainePeriode * ADomaine).EstVide())
      resultat = resultat + periode->FContenu.DomainePeriode;
  });
  return resultat;
}

TypeDomaine TRequetesDomaines::DomaineDesPeriodesCalendrierConcerneesParLeDomaine(const TypeDomaine& ADomaine,
                                                                                  uint32_t ANumeroCalendrier) const {
  if (ADomaine.EstVide()) return {};
  const bool anneeCompleteExiste = FXiPeriodeCalendrier->GetArticle(FXiPeriodeCalendrier->NumeroAnneeComplete());
  TypeDomaine resultat;
  if (ANumeroCalendrier != 0) {
    const TCardinalDynArray periodes =
        FXiRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(ANumeroCalendrier,
                                                                                                true);
    // The full-year article must exist too; a lone period without it goes through the ordinary
    // filter.
    if (periodes.size() == 1 && anneeCompleteExiste) return TypeDomaine::DomainePlein();
    resultat = PeriodesQuiRencontrent(ADomaine, [&](auto AVisiter) {
      for (uint32_t periode : periodes) AVisiter(periode);
    });
  } else {
    if (FXiPeriodeCalendrier->NombreArticles() == 1 && anneeCompleteExiste) return TypeDomaine::DomainePlein();
    resultat = PeriodesQuiRencontrent(ADomaine, [&](auto AVisiter) {
      TypeIter<TypePeriodeCalendrier> iter = FXiPeriodeCalendrier->IndexParDomaineEtLibelle()->FromStart();
      while (iter.Suivant()) AVisiter(iter.Numero());
    });
  }
  const TypeDomaine& annee = FParametresTemps->DomaineAnneeScolaire();
  // The emptiness test comes first because an empty year minus anything is empty, which would turn
  // every result into the full domain.
  if (!annee.EstVide() && (annee - resultat).EstVide()) return TypeDomaine::DomainePlein();
  return resultat;
}

void TRequetesDomaines::InitialiserDomainesClotures() {
  // Element 0 accumulates below, so weeks from an earlier run must be cleared first.
  FDomainesClotures.fill(TypeDomaine::DomaineVide());
  const uint32_t nombreCalendriers = FXiCalendrier->NombreArticles();
  for (uint32_t rang = 1; rang <= nombreCalendriers; ++rang) {
    const uint32_t calendrier = FXiCalendrier->NumeroDuCalendrierDeRang(rang);
    TypeDomaine clotures;
    for (uint32_t numero :
         FXiRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(calendrier, false)) {
      const auto* periode = FXiPeriodeCalendrier->GetArticle(numero);
      if (periode && periode->FContenu.EstCloturee) clotures = clotures + periode->FContenu.DomainePeriode;
    }
    // Ranks above 2 have no slot in the three-element array, but they still feed element 0 on the
    // next line.
    if (rang <= RangMaxDomainesClotures) FDomainesClotures[rang] = clotures;
    FDomainesClotures[0] = FDomainesClotures[0] + clotures;
  }
}

TypeDomaine TRequetesDomaines::DomaineClotureDuCalendrier(uint32_t ANumeroCalendrier) const {
  const uint32_t rang = FXiCalendrier->RangDuCalendrierOuZero(ANumeroCalendrier);
  // Rank 3, like rank 0 for an unknown calendar, falls back to element 0.
  return FDomainesClotures[rang <= RangMaxDomainesClotures ? rang : 0];
}

TypeDomaine TRequetesDomaines::ClotureesDansTousLesCalendriers() const {
  const uint32_t nombreCalendriers = FXiCalendrier->NombreArticles();
  // Without this exit the full domain that seeds the intersection would come back unchanged, as if
  // every week were closed.
  if (nombreCalendriers == 0) return {};
  TypeDomaine resultat = TypeDomaine::DomainePlein();
  for (uint32_t rang = 1; rang <= std::min(nombreCalendriers, RangMaxDomainesClotures); ++rang)
    resultat = resultat * FDomainesClotures[rang];
  return resultat;
}

TypeDomaine TRequetesDomaines::DomaineTraitementCalendrierNumero(uint32_t ANumeroCalendrier,
                                                                 const TypeDomaine& ADomaine,
                                                                 bool ASaufDomaineCloture) const {
  // Widening comes before the subtraction, so closed weeks are also removed from periods that were
  // only partly asked for.
  const TypeDomaine periodes = DomaineDesPeriodesCalendrierConcerneesParLeDomaine(ADomaine, ANumeroCalendrier);
  if (!ASaufDomaineCloture) return periodes;
  if (ANumeroCalendrier != 0) return periodes - DomaineClotureDuCalendrier(ANumeroCalendrier);
  return periodes - ClotureesDansTousLesCalendriers();
}

}  // namespace nv
