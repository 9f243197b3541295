// The small service helpers of the school-year tools: each fetches one service of the base from its
// proxies (`TBaseXi::GetService`), calls it inside a guard and answers whether it worked: true when the
// call raised nothing and its result, if any, is not an error; false otherwise (the exception is not
// passed on). A creation answers the new number, 0 on failure. The callers decide whether a false
// result is worth reporting; the helpers show nothing.
//
// - the deletion mode of the external files of sent letters, set and read back, and the sent letters
//   before a date deleted with that mode opposite to the option, the former mode put back on every way out;
// - the calendar periods carried to a new school year, with the three frequency week sets;
// - an absence's relation to a teacher created and made current; every absence deleted; the missing
//   cancellations due to absences created, for the base or for one resource; the teachers' absences
//   grouped;
// - every substitution arrangement taken off (replacements, cancelled slots and study periods withdrawn
//   over the whole year, then every course cancellation deleted), with the update of the cancellations
//   made to make room locked and unlocked on every way out;
// - every absence-caused cancellation turned into a manual one of the same weeks.
//
// No state: a service is looked up at each call and released at its end. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

bool ChangerModeSuppressionFichiersLettres(TBaseXiZYV& ABase, bool AOn, bool& APrecedent);
bool SupprimerLettresEnvoyeesAvant(TBaseXiZYV& ABase, bool ASupprimerSansFichiers, TDateTime ADateLimite);
bool MettreAJourPeriodesSurChangementAnnee(TBaseXiZYV& ABase, bool AConserverLesPeriodes, uint32_t ANombreSemaines,
                                           uint32_t AAncienNombreSemaines, const TypeDomaine& AFrequence0,
                                           const TypeDomaine& AFrequence1, const TypeDomaine& AFrequence2,
                                           TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate);
uint32_t CreerRelationAbsenceProfCourante(TBaseXiZYV& ABase, uint32_t ANumeroAbsence, uint32_t ANumeroProf);
bool SupprimerToutesLesAbsences(TBaseXiZYV& ABase);
bool CreerAnnulationsManquantesDues(TBaseXiZYV& ABase);
bool CreerAnnulationsManquantesDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero);
bool RegrouperAbsencesDesProfesseurs(TBaseXiZYV& ABase);
bool SupprimerTousLesAmenagements(TBaseXiZYV& ABase);
bool ConvertirAnnulationsAbsencesEnManuelles(TBaseXiZYV& ABase);

}  // namespace nv
