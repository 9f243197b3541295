// The school-year parameter service (`IServiceParametresAnnee`), declared in the form of an invokable
// interface (kernel/interfaces_invocables.h): the first and last dates of the year (each derived from
// the other when one alone is given, 52 weeks from the start of the first week), the number of weeks,
// the weeks and colours of the frequencies (every week, weeks A, weeks B; replacing weeks can update the
// placed courses of that frequency), the working half-days and closing days, the marking dates (always
// kept in order) and the school-year label. The shared-table services implement it
// (services/shared/services_parametres.h); callers reach it through the base's proxies
// (`TBaseXi::GetService<IServiceParametresAnnee>()`), nil when no service is registered. The method order
// is the order of the slots: never reorder, append only.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_semaines.h"

namespace nv {

#define NV_INTERFACE_IServiceParametresAnnee(E)                                                                  \
  E(Guid, "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}")                                                              \
  E(Methode, ModifierPremiereEtDerniereDate, void, (Valeur, TDateTime, AValeurPremiere),                         \
    (Valeur, TDateTime, AValeurDerniere), (Valeur, bool, AForcer))                                               \
  E(Methode, ModifierNombreSemaines, void, (Valeur, uint32_t, AValeur))                                          \
  E(Methode, ModifierDomainesFrequences, void, (Valeur, TypeFrequencePlace, AFreqPlace),                         \
    (Const, TypeDomaine, AValeur), (Valeur, bool, AvecActualisationDomainesCours))                               \
  E(Methode, ModifierCouleursFrequences, void, (Valeur, uint32_t, ANumerateur), (Valeur, uint32_t, ANumeroFreq), \
    (Valeur, int32_t, AValeur))                                                                                  \
  E(Methode, ModifierFrequencesActives, void, (Valeur, uint32_t, ANumerateur), (Valeur, bool, AValeur))          \
  E(Methode, ModifierNbDemiJourneesOuvrees, void, (Valeur, int32_t, AValeur))                                    \
  E(Methode, ModifierJourFermeture, void, (Valeur, TypeDemiJournee, ADemiJournee), (Valeur, TDateTime, AJour),   \
    (Valeur, bool, AOnAjoute))                                                                                   \
  E(Methode, ModifierDateFinPeriodeNotationOfficielle, void,                                                     \
    (Valeur, TypePeriodeNotationOfficielle, APeriodeNotationOfficielle), (Valeur, TDateTime, ADate))             \
  E(Methode, ModifierDateNotationDebut, void, (Valeur, TDateTime, ADateNotationDebut))                           \
  E(Methode, ModifierDateNotationFin, void, (Valeur, TDateTime, ADateNotationFin))                               \
  E(Methode, ModifierAnneeScolaire, void, (Const, std::string, AAnneeScolaire))                                  \
  E(Methode, AffecterPremiereDate, IPtr<IResultat>, (Valeur, TDateTime, APremiereDate),                          \
    (Valeur, bool, AffecterDerniereDate), (Valeur, bool, AForcerAnneeScolaire),                                  \
    (Valeur, bool, APourConstructionBaseExemple), (Valeur, bool, AForcer))                                       \
  E(Methode, AffecterDerniereDate, IPtr<IResultat>, (Valeur, TDateTime, ADerniereDate))
NV_INTERFACE(IServiceParametresAnnee, IInterface)

}  // namespace nv
