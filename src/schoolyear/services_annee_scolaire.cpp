/*
 * Wraps the school-year operations on letters, calendar periods, absences, arrangements and
 * cancellations in guarded calls to the base's services, so that callers get an answer to test.
 * Most functions are a single call; the longer ones first list the article numbers, then act on
 * them, because their own calls change the tables they read. Nothing is kept between calls: the
 * state is all in the base. Where several calls follow one another, as for the letters' deletion
 * mode or the conversion of cancellations, their order matters.
 */
#include "schoolyear/services_annee_scolaire.h"

#include "engine/domain/appels_gardes.h"
#include "engine/domain/parcours_articles.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/maj_annulations_verrouillee.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

using OOT = TypeOptionOperationTableau;

bool ChangerModeSuppressionFichiersLettres(TBaseXiZYV& ABase, bool AOn, bool& APrecedent) {
  return AppelGarde<IServiceLettreEnvoyee>(
      ABase, [&](IServiceLettreEnvoyee& s) { return s.ChangeModeSuppressionFichierExterne(AOn, APrecedent); });
}

// Nothing is deleted if the mode cannot be set, so letters never go under the wrong mode. The flag
// is inverted on the way: asking for deletion without the files passes false as the mode.
bool SupprimerLettresEnvoyeesAvant(TBaseXiZYV& ABase, bool ASupprimerSansFichiers, TDateTime ADateLimite) {
  bool precedent = false;
  if (!ChangerModeSuppressionFichiersLettres(ABase, !ASupprimerSansFichiers, precedent)) return false;
  const bool fait = AppelGarde<IServiceLettreEnvoyee>(
      ABase, [&](IServiceLettreEnvoyee& s) { return s.SupprimerToutesAvant(ADateLimite, OOT::OOT_ContinuerSiErreur); });
  bool ignore = false;
  // Runs whether or not the deletion succeeded, to put back the mode found on entry. Its own
  // result does not alter the answer, which speaks only of the letters.
  ChangerModeSuppressionFichiersLettres(ABase, precedent, ignore);
  return fait;
}

bool MettreAJourPeriodesSurChangementAnnee(TBaseXiZYV& ABase, bool AConserverLesPeriodes, uint32_t ANombreSemaines,
                                           uint32_t AAncienNombreSemaines, const TypeDomaine& AFrequence0,
                                           const TypeDomaine& AFrequence1, const TypeDomaine& AFrequence2,
                                           TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate) {
  // The order matters: the service receives one array, with the set of all working weeks first and
  // the two fortnights after it.
  const TDomaineDynArray frequences{AFrequence0, AFrequence1, AFrequence2};
  return AppelGarde<IServicePeriodeCalendrier>(ABase, [&](IServicePeriodeCalendrier& s) {
    // The new number of weeks goes before the old one, and both are plain uint32_t, so swapping
    // them would compile unnoticed.
    s.MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(AConserverLesPeriodes, ANombreSemaines,
                                                                 AAncienNombreSemaines, ANouvellePremiereDate,
                                                                 ANouvelleDerniereDate, frequences);
  });
}

uint32_t CreerRelationAbsenceProfCourante(TBaseXiZYV& ABase, uint32_t ANumeroAbsence, uint32_t ANumeroProf) {
  // The number of the new relation comes back through cree, which the guard for creations provides
  // along with the relation table.
  return AppelGardeCreation<IServiceRelationAbsenceProf>(
      ABase, *ABase.FRelationAbsenceProf,
      [&](IServiceRelationAbsenceProf& s, uint32_t& cree) { s.Creer(ANumeroAbsence, ANumeroProf, cree); });
}

bool SupprimerToutesLesAbsences(TBaseXiZYV& ABase) {
  return AppelGarde<IServiceAbsenceRessource>(ABase, [](IServiceAbsenceRessource& s) { return s.SupprimerToutes(); });
}

// TSemainesFeriees calls this once the new fortnights are stored and the courses treated, and
// skips it in control mode.
bool CreerAnnulationsManquantesDues(TBaseXiZYV& ABase) {
  return AppelGarde<IServiceAbsenceRessource>(
      ABase, [](IServiceAbsenceRessource& s) { s.CreerLesAnnulationsCoursManquantesDues(); });
}

bool CreerAnnulationsManquantesDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  return AppelGarde<IServiceAbsenceRessource>(ABase, [&](IServiceAbsenceRessource& s) {
    // The service takes the number first and the genre second, the reverse of this function's own
    // parameters.
    s.CreerLesAnnulationsCoursManquantesDuesAuxAbsencesDeLaRessourceNumeroDuGenre(ANumero, AGenre);
  });
}

bool RegrouperAbsencesDesProfesseurs(TBaseXiZYV& ABase) {
  return AppelGarde<IServiceAbsenceRessource>(ABase,
                                              [](IServiceAbsenceRessource& s) { s.RegrouperDeTouslesProfesseurs(); });
}

bool SupprimerTousLesAmenagements(TBaseXiZYV& ABase) {
  return AppelGarde<IServiceSubstitut>(ABase, [&](IServiceSubstitut& ASubstitut) {
    // The lock lives until the lambda ends, so it covers the withdrawals and the deletion of the
    // cancellations, and it is released even if one of them throws.
    TVerrouMajAnnulations verrou(ASubstitut);
    const TypeMasqueStatuts substituts = MasqueStatut(TypeStatutCours::EnseignementRemplacement) |
                                         MasqueStatut(TypeStatutCours::EnseignementAnnule) |
                                         MasqueStatut(TypeStatutCours::EnseignementPermanence);
    TCardinalDynArray retires;
    // The walk only collects numbers. Withdrawing a substitute inside it would change the course
    // table while it is being read.
    ParcoursCoursDesStatutsSurDomaine(ABase, substituts, TypeDomaine::DomainePlein(), [&] {
      retires.push_back(ABase.FCours->NumArticleCourant());
      return false;
    });
    // Existence is tested again for each number, as an earlier withdrawal may have removed the
    // course.
    for (uint32_t cours : retires)
      if (ABase.FCours->Existe(cours))
        ASubstitut.EnleverDomaineDeSubstitutNumero(cours, TypeDomaine::DomainePlein(), 0);
    // Listed after the withdrawals, so that only the cancellations still present are handed to the
    // deletion.
    const TCardinalDynArray annulations = ABase.FAnnulationCours->NumerosArticles();
    if (!annulations.empty()) {
      // A deletion that fails leaves the arrangements already withdrawn as they are.
      AppelGarde<IServiceAnnulationCoursDirect>(ABase, [&](IServiceAnnulationCoursDirect& s) {
        return s.SupprimerTableau(annulations, OOT::OOT_ContinuerSiErreur);
      });
    }
  });
}

bool ConvertirAnnulationsAbsencesEnManuelles(TBaseXiZYV& ABase) {
  TXiAnnulationCours& table = *ABase.FAnnulationCours;
  const TCardinalDynArray annulations = table.NumerosArticles();
  bool fait = true;
  for (uint32_t numero : annulations) {
    // The numbers were listed before the loop and each conversion changes the table, so an article
    // may be gone by its turn. Cancellations not due to an absence are passed over.
    if (!table.Existe(numero) || !table.LAnnulationCoursNumeroEstDueAUneAbsence(numero)) continue;
    // A copy is needed: the first call below lifts the cancellation that this article describes,
    // and the second still uses its course and weeks.
    const TypeAnnulationCours a = table.Get(numero);
    // The call stands to the left of && so that it runs even after a failure. With fait on the
    // left, the first failure would skip all later conversions; as it is, they are attempted and
    // the answer is still false.
    fait = AppelGarde<IServiceAnnulationCours>(
               ABase,
               [&](IServiceAnnulationCours& s) {
                 // The absence's cancellation is lifted before the manual one is laid on the same
                 // weeks. Both share one guarded call, so if the first throws, the second is not
                 // attempted.
                 s.DesannulerCoursPourCause(a.NumeroCours, a.GenreCauseAnnulation, a.NumeroCauseAnnulation,
                                            a.DomaineAnnulation);
                 s.AnnulerCoursPourCause(a.NumeroCours, TypeGenreCauseAnnulation::gcaManuelle, 0, a.DomaineAnnulation);
               }) &&
           fait;
  }
  return fait;
}

}  // namespace nv
