/*
 * Fits source records to the destination's weeks and grid in two separate ways. An availability
 * pattern goes from TtFusionDisponibilite to PlagesDisponibiliteFusion, which answers zero, one or
 * two place ranges sharing one domain, and each range is then written to the stock.
 * ConvertirDomaineSurFusion instead shifts a bare domain in place, with a shifter built by the
 * maker the calendar hook holds. That hook is the one state shared between calls.
 */
#include "exchange/merge/domaine_fusion.h"

#include "exchange/merge/application_disponibilite.h"
#include "services/shared/service_periode_calendrier.h"

namespace nv {

namespace {

// The maker the hook holds, read by putting it back at once.
TFabriqueDecalageAnneeScolaire FabriqueInstallee() {
  // The hook is empty between these two calls, so nothing else may read or install a maker
  // meanwhile.
  const TFabriqueDecalageAnneeScolaire fabrique = InstallerFabriqueDecalageAnneeScolaire(nullptr);
  InstallerFabriqueDecalageAnneeScolaire(fabrique);
  return fabrique;
}

}  // namespace

TypePlagesDisponibiliteFusion PlagesDisponibiliteFusion(const TConversionGrilles& AConversion,
                                                        const TypeParametreZYVFusion& AOptions,
                                                        const TypeDomainesFrequences& AFrequencesSrc,
                                                        const TypeDomainesFrequences& AFrequencesDest,
                                                        uint32_t APlaceDebut, uint32_t APlaceFin,
                                                        const TypeDomaine& ADomaine, uint32_t APlacesParSemaineDest) {
  TypePlagesDisponibiliteFusion r;
  r.Domaine = ADomaine;
  if (AOptions.ContextesFusion.Contient(cfAvecDatesIncompatibles) || AOptions.ContextesFusion.Contient(cfDansPeriode)) {
    for (size_t i = 0; i < AFrequencesSrc.size(); ++i)
      if (r.Domaine == AFrequencesSrc[i]) {
        // Leaving at the first match matters: the domain now holds the destination's weeks, and
        // comparing it further could match another source frequency and replace it a second time.
        r.Domaine = AFrequencesDest[i];
        break;
      }
    r.Domaine = r.Domaine * AOptions.DomaineFusion * TypeDomaine::DomainePlein();
  }
  bool cheval = false;
  // A failed conversion leaves NombrePlages at 0, so the caller's loop writes nothing.
  if (!AConversion.ConvertirPlacesIndisponibilite(APlaceDebut, APlaceFin, cheval)) return r;
  // With 100 places per week, a pattern from place 95 to place 4 becomes 0 to 4 and 95 to 99, both
  // over the same weeks.
  if (cheval) {
    r.NombrePlages = 2;
    r.Debuts[0] = 0;
    r.Fins[0] = APlaceFin;
    r.Debuts[1] = APlaceDebut;
    r.Fins[1] = APlacesParSemaineDest - 1;
  } else {
    r.NombrePlages = 1;
    r.Debuts[0] = APlaceDebut;
    r.Fins[0] = APlaceFin;
  }
  return r;
}

void TtFusionDisponibilite(IStockDisponibilites& AStock, const TConversionGrilles& AConversion,
                           const TypeParametreZYVFusion& AOptions, const TypeDomainesFrequences& AFrequencesSrc,
                           const TypeDomainesFrequences& AFrequencesDest, uint32_t APlacesParSemaineDest,
                           uint32_t ANumeroArticleDest, TypeGenreArticleDispo AGenreArticleDest,
                           const TypeDisponibilite& AModeleSrc) {
  const TypePlagesDisponibiliteFusion plages =
      PlagesDisponibiliteFusion(AConversion, AOptions, AFrequencesSrc, AFrequencesDest, AModeleSrc.PlaceDebut,
                                AModeleSrc.PlaceFin, AModeleSrc.DomaineDisponibilite, APlacesParSemaineDest);
  // Each range on its own: a refused one leaves only itself out, the merge waiting for no answer.
  for (uint32_t i = 0; i < plages.NombrePlages; ++i)
    AppliquerDisponibiliteRessource(AStock, AModeleSrc.GenreDisponibilite, AGenreArticleDest, ANumeroArticleDest,
                                    plages.Debuts[i], plages.Fins[i], plages.Domaine);
}

bool ConvertirDomaineSurFusion(TypeDomaine& ADomaine, TypeContextesFusion AContextes, const TypeAnneesFusion& AAnnees) {
  if (!AContextes.Contient(cfAvecDatesIncompatibles)) return true;
  const TFabriqueDecalageAnneeScolaire fabrique = FabriqueInstallee();
  if (!fabrique) return false;
  auto semaine = [&](TDateTime ADate) {
    return TMethodesCalendrier::NumeroSemaine(ADate, AAnnees.DebutPremiereSemaineSrc, false);
  };
  // All three numbers count from the source's first week. If the destination's first date falls in
  // week 53 of that count, the shift is 52; a last date in week 96 makes 96 the new last week.
  const int32_t decalage = semaine(AAnnees.PremiereDateDest) - 1;
  const int32_t nouvelleDerniere = semaine(AAnnees.DerniereDateDest);
  const int32_t ancienNombre = semaine(AAnnees.DerniereDateSrc);
  const std::unique_ptr<IDecalageAnneeScolaire> decaleur = fabrique(true, ancienNombre, decalage, nouvelleDerniere);
  return decaleur && decaleur->DecalerDomaineSiPossible(ADomaine, false, false);
}

}  // namespace nv
