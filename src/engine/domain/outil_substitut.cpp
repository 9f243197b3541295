// The week arrangements between two dates, gathered and taken off through the substitute interface.
#include "engine/domain/outil_substitut.h"

#include <algorithm>

#include "app/traduction.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/substituts.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/maj_annulations_verrouillee.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

// These three statuses define a substitute for the scan between two dates.
// `SubstitutsPresentsSurDomaine` builds its mask from the same three, so a status added in one
// place has to be added in the other, or gathering by dates and gathering by domain will disagree.
bool EstSubstitut(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement || AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence;
}

// Adds weeks to those the key already holds instead of replacing them, so several calls for one
// key accumulate. An empty set returns before the association is touched, which keeps courses
// outside the requested weeks from leaving an entry.
void Unir(TAssociationCardinalDomaine& AAssociation, uint32_t ACle, const TypeDomaine& ASemaines) {
  if (ASemaines.EstVide()) return;
  AAssociation.SetValeur(ACle, AAssociation.GetValeur(ACle) + ASemaines);
}

}  // namespace

// Works in whole weeks: dates falling in weeks 5 and 7 give 5, 6 and 7, whatever the weekday of
// either date. The result is empty without year parameters or when the maximum precedes the
// minimum. `DomaineDuCoursNumeroEntreLesDates` is the finer form, which compares the date of the
// course itself.
TypeDomaine TOutilSubstitut::DomaineEntreLesDates(TBaseXiZYV& ABase, TDateTime ADateMin, TDateTime ADateMax) {
  TypeDomaine domaine;
  const TParametresAnnee* annee = ABase.FParametresAnnee;
  if (!annee || ADateMax < ADateMin) return domaine;
  bool dansLAnnee = false;
  // A start date whose week number comes out below 1 is brought up to week 1, so the interval
  // never begins before the first week. The flag filled by the call is not read; only the week
  // number counts.
  const int premiere = std::max(annee->SemaineDeLaDate(ADateMin, dansLAnnee), 1);
  const int derniere = annee->SemaineDeLaDate(ADateMax, dansLAnnee);
  domaine.InclureIntervalle(premiere, derniere);
  return domaine;
}

// Either association may be null, which skips its scan. Neither is cleared first, so results join
// what the caller already gathered. The keys are course numbers in the first and cancellation
// numbers in the second, each with the weeks to take off.
void TOutilSubstitut::AjouterCoursDeSubstitutionEtAnnulationsEntreLesDates(
    TBaseXiZYV& ABase, TAssociationCardinalDomaine* ACoursEtDomaines,
    TAssociationCardinalDomaine* AAnnulationsEtDomaines, TDateTime ADateMin, TDateTime ADateMax) {
  const TypeDomaine entreLesDates = DomaineEntreLesDates(ABase, ADateMin, ADateMax);
  // Both scans run under this guard, which puts the current records of the two tables back on
  // exit, so a caller in the middle of a walk keeps its position.
  TSauvegardeCourants sauvegarde({ABase.FCours, ABase.FAnnulationCours});
  if (ACoursEtDomaines)
    for (uint32_t cours : ABase.FCours->NumerosArticles()) {
      const auto* article = ABase.FCours->GetArticle(cours);
      // The intersection keeps only the weeks in question: a substitute held in weeks 3 to 10,
      // asked for weeks 5 to 7, is recorded with 5 to 7 and keeps the rest when the result is used
      // for removal.
      if (article && EstSubstitut(article->FContenu.StatutCours))
        Unir(*ACoursEtDomaines, cours, article->FContenu.DomaineCours * entreLesDates);
    }
  if (AAnnulationsEtDomaines)
    for (uint32_t numero : ABase.FAnnulationCours->NumerosArticles()) {
      const auto* annulation = ABase.FAnnulationCours->GetArticle(numero);
      // Manual cancellations alone are gathered; one caused by an absence, for instance, stays in
      // place and has to be dealt with through its absence.
      if (!annulation || annulation->FContenu.GenreCauseAnnulation != TypeGenreCauseAnnulation::gcaManuelle) continue;
      // Lifting a cancellation goes through its course number, so one whose course no longer
      // exists is left out.
      if (!ABase.FCours->Existe(annulation->FContenu.NumeroCours)) continue;
      Unir(*AAnnulationsEtDomaines, numero, annulation->FContenu.DomaineAnnulation * entreLesDates);
    }
}

// Takes off exactly the weeks stored against each key, so the associations decide the extent and
// not only the list of records. Without the substitute service nothing is changed.
void TOutilSubstitut::SupprimerCoursDeSubstitutionEtAnnulations(TBaseXiZYV& ABase,
                                                                TAssociationCardinalDomaine* ACoursEtDomaines,
                                                                TAssociationCardinalDomaine* AAnnulationsEtDomaines) {
  IPtr<IServiceSubstitut> service = ABase.GetService<IServiceSubstitut>();
  if (!service) return;
  // Held over both loops, so that removing the substitutes and lifting the cancellations happen
  // under one lock, released when the method exits, by exception included.
  TVerrouMajAnnulations verrou(*service);
  if (ACoursEtDomaines)
    for (int32_t i = 0; i < ACoursEtDomaines->NombreCouples(); ++i) {
      const uint32_t substitut = ACoursEtDomaines->NiemeCle(i);
      service->EnleverDomaineDeSubstitutNumero(substitut, ACoursEtDomaines->GetValeur(substitut), 0);
    }
  if (AAnnulationsEtDomaines)
    for (int32_t i = 0; i < AAnnulationsEtDomaines->NombreCouples(); ++i) {
      const uint32_t numero = AAnnulationsEtDomaines->NiemeCle(i);
      const auto* annulation = ABase.FAnnulationCours->GetArticle(numero);
      // The numbers were gathered earlier and the substitutes have been removed since, so a
      // cancellation may be gone by now; it is then skipped.
      if (!annulation) continue;
      // A copy, not a reference: the call below acts on this very cancellation, and its arguments
      // must not depend on a record that may change or disappear meanwhile.
      const TypeAnnulationCours a = annulation->FContenu;
      try {
        service->DesannulerCours(a.NumeroCours, AAnnulationsEtDomaines->GetValeur(numero), a.GenreCauseAnnulation,
                                 a.NumeroCauseAnnulation, true);
      } catch (...) {
        // One cancellation that cannot be lifted leaves the others to do.
      }
    }
}

// Gathers everything first and removes afterwards, so the tables are not modified while they are
// being scanned.
void TOutilSubstitut::SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(TBaseXiZYV& ABase, TDateTime ADateMin,
                                                                             TDateTime ADateMax) {
  TAssociationCardinalDomaine cours, annulations;
  AjouterCoursDeSubstitutionEtAnnulationsEntreLesDates(ABase, &cours, &annulations, ADateMin, ADateMax);
  SupprimerCoursDeSubstitutionEtAnnulations(ABase, &cours, &annulations);
}

// --- a course's substitutes -------------------------------------------------------------------------------

bool TOutilSubstitut::LeCoursNumeroEstSansSubstitutsSurLeDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                                 const TypeDomaine& ADomaine,
                                                                 const TypeFiltresCoursSubstituts& AFiltre) {
  return ABase.FRequetesSubstituts->NumerosSubstitutsPourCoursNumeroSurDomaine(ANumeroCours, ADomaine, AFiltre).empty();
}

// Adds the full duration of each substitute found, without weighting by weeks: substitutes of 2
// and 3 places give 5, even if they take place in different weeks of the domain. No substitute
// gives 0.
uint32_t TOutilSubstitut::DureeRemplaceeEnPlacePourCoursNumeroSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                                         const TypeDomaine& ADomaine,
                                                                         const TypeFiltresCoursSubstituts& AFiltre) {
  uint32_t duree = 0;
  for (uint32_t s :
       ABase.FRequetesSubstituts->NumerosSubstitutsPourCoursNumeroSurDomaine(ANumeroCours, ADomaine, AFiltre))
    duree += ABase.FCours->DureeEnPlacesDeCoursNumero(s);
  return duree;
}

// True as soon as one substitute has no resource on the domain; a course without substitutes gives
// false. The empty filter keeps every kind of substitute in the search.
bool TOutilSubstitut::LeCoursNumeroEstLieeAUnCoursDeSubstitutionSansRessourcesSurLeDomaine(
    TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t s : ABase.FRequetesSubstituts->NumerosSubstitutsPourCoursNumeroSurDomaine(ANumeroCours, ADomaine, {})) {
    bool avecRessource = false;
    // A relation counts only if its weeks meet the domain: a teacher attached to the substitute
    // for week 12 does not make it staffed when the question is about week 10.
    for (uint32_t r : relations.NumerosArticlesDeCoursNumero(s))
      if (!(relations.Get(r).DomaineRelation * ADomaine).EstVide()) avecRessource = true;
    if (!avecRessource) return true;
  }
  return false;
}

// Three conditions in turn: the course takes place that week, the resource is attached to it that
// week, and the place lies within its span. An unknown course gives false.
bool TOutilSubstitut::LeCoursDeSubstitutionNumeroOccupeLaRessourceNumeroDuGenreALaPlace(TBaseXiZYV& ABase,
                                                                                        uint32_t ANumeroCours,
                                                                                        TypeGenreRessource AGenre,
                                                                                        uint32_t ARessource,
                                                                                        uint32_t APlace, int ASemaine) {
  const auto* article = ABase.FCours->GetArticle(ANumeroCours);
  if (!article) return false;
  const TypeCours& c = article->FContenu;
  if (!c.DomaineCours.Contient(ASemaine)) return false;
  // The resource query takes a domain, so the week is wrapped in a domain of its own; a resource
  // attached only in other weeks is thereby left out.
  TypeDomaine semaine;
  semaine.Inclure(ASemaine);
  const TCardinalDynArray ressources =
      ABase.FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, AGenre, semaine);
  if (std::find(ressources.begin(), ressources.end(), ARessource) == ressources.end()) return false;
  // The end is exclusive: a course at place 10 with a duration of 4 occupies 10 to 13. For place
  // 13, 14 <= 14 holds; for place 14, 15 <= 14 fails.
  return c.Place <= APlace && APlace + 1 <= c.Place + c.Duree;
}

// --- the arrangements on a domain ---------------------------------------------------------------------------

TCardinalDynArray TOutilSubstitut::SubstitutsPresentsSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  TCardinalDynArray substituts;
  // Same three statuses as `EstSubstitut`, in the form of a mask for the walk.
  const TypeMasqueStatuts statuts = MasqueStatut(TypeStatutCours::EnseignementRemplacement) |
                                    MasqueStatut(TypeStatutCours::EnseignementAnnule) |
                                    MasqueStatut(TypeStatutCours::EnseignementPermanence);
  // The walk presents each course as the current record of the course table, which is why the
  // number is read from there. Answering false each time lets it continue to the end instead of
  // stopping at a first match.
  ParcoursCoursDesStatutsSurDomaine(ABase, statuts, ADomaine, [&] {
    substituts.push_back(ABase.FCours->NumArticleCourant());
    return false;
  });
  return substituts;
}

uint32_t TOutilSubstitut::NombreSubstitutsPresentsSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  return static_cast<uint32_t>(SubstitutsPresentsSurDomaine(ABase, ADomaine).size());
}

// Takes off only the weeks of the domain from each substitute. It sets no lock itself;
// `SupprimerTousLesAmenagementsTemporairesSurDomaine` calls it with its own locks already held.
void TOutilSubstitut::SupprimerTousLesSubstitutsSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  // The list is complete before the first removal, so the walk over the courses is finished when
  // the service starts changing them.
  const TCardinalDynArray substituts = SubstitutsPresentsSurDomaine(ABase, ADomaine);
  if (substituts.empty()) return;
  IPtr<IServiceSubstitut> service = ABase.GetService<IServiceSubstitut>();
  if (!service) return;
  for (uint32_t s : substituts) service->EnleverDomaineDeSubstitutNumero(s, ADomaine, 0);
}

void TOutilSubstitut::SupprimerTousLesAmenagementsTemporairesSurDomaine(TBaseXiZYV& ABase,
                                                                        const TypeDomaine& ADomaine) {
  IPtr<IServiceSubstitut> substitut = ABase.GetService<IServiceSubstitut>();
  IPtr<IServiceCours> cours = ABase.GetService<IServiceCours>();
  IPtr<IServiceAnnulationCours> annulations = ABase.GetService<IServiceAnnulationCours>();
  // All three services are required before anything is touched; otherwise the cancellations could
  // be lifted while the substitutes stayed in place, leaving the domain half cleared.
  if (!substitut || !cours || !annulations) return;
  // Both locks are released on every way out, the compaction's first.
  TVerrouMajAnnulations verrou(*substitut);
  TCompactageVerrouille compactage(*cours);
  annulations->DesannulerSurDomaine(ADomaine);
  SupprimerTousLesSubstitutsSurDomaine(ABase, ADomaine);
}

// With the flag set, any substitute or any cancellation on the domain is enough. Without it,
// arrangements that merely follow from absences are passed over: cancellations caused by an
// absence, and replacements that change nothing else on a course cancelled by absences throughout.
bool TOutilSubstitut::IlExisteAuMoinsUnAmenagementSurLeDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                                               bool ATenirCompteAnnulationsDuesAuxAbsences) {
  for (uint32_t s : SubstitutsPresentsSurDomaine(ABase, ADomaine)) {
    const TypeCours c = ABase.FCours->Get(s);
    // Without the flag, only a replacement needs the closer look below; a substitute of either
    // other status counts as an arrangement at once.
    if (ATenirCompteAnnulationsDuesAuxAbsences || c.StatutCours != TypeStatutCours::EnseignementRemplacement)
      return true;
    // A replacement that differs from the initial course by more than an absent resource is an
    // arrangement in its own right, whatever the reason for the cancellation.
    const TypeComparaisonSubstitut comparaison = TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(
        ABase.FRequetesSubstituts->ComparerSubstitutEtCoursInitial(s, ADomaine));
    if (comparaison != TypeComparaisonSubstitut::csSubstitutMaintenu &&
        comparaison != TypeComparaisonSubstitut::csSubstitutRessourceAbsente)
      return true;
    const uint32_t normal = ABase.FRelationCoursSubstitut->NumeroCoursRemplace(s);
    // The test covers the weeks common to the domain and the substitute: for a domain of 5 to 8
    // and a substitute in 7 to 10, the normal course must be cancelled by an absence in both 7 and
    // 8, or the replacement counts as an arrangement.
    if (!LeCoursNumeroEstAnnuleParDesAbsencesSurLeDomaine(ABase, normal, ADomaine * c.DomaineCours)) return true;
  }
  // Reached only when no substitute settled the question; a cancellation can exist without any
  // substitute, so the table is searched as well.
  TXiAnnulationCours& table = *ABase.FAnnulationCours;
  for (uint32_t a : table.NumerosArticles()) {
    const TypeAnnulationCours& annulation = table.Get(a);
    if ((annulation.DomaineAnnulation * ADomaine).EstVide()) continue;
    if (ATenirCompteAnnulationsDuesAuxAbsences ||
        annulation.GenreCauseAnnulation != TypeGenreCauseAnnulation::gcaAbsence)
      return true;
  }
  return false;
}

// The father is passed over should the list contain it, so its own cancellation does not answer
// for its children. Every cause of cancellation counts.
bool TOutilSubstitut::AuMoinsUnCoursFilsDuCoursPereNumeroEstAnnuleSurDomaine(TBaseXiZYV& ABase,
                                                                             uint32_t ANumeroCoursPere,
                                                                             const TypeDomaine& ADomaine) {
  for (uint32_t fils : ABase.FCours->NumerosArticlesDeCoursPereNumero(ANumeroCoursPere))
    if (fils != ANumeroCoursPere &&
        ABase.FRequetesSubstituts->CoursEstAnnuleSurDomaine(fils, ADomaine, ToutesCausesAnnulation))
      return true;
  return false;
}

// --- the cancellations due to absences ---------------------------------------------------------------------

bool TOutilSubstitut::LeCoursEstAnnuleParUneAbsenceALaSemaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, int ASemaine) {
  TXiAnnulationCours& table = *ABase.FAnnulationCours;
  for (uint32_t a : table.NumerosArticlesDeCoursNumero(ANumeroCours))
    if (table.Get(a).DomaineAnnulation.Contient(ASemaine) && table.LAnnulationCoursNumeroEstDueAUneAbsence(a))
      return true;
  return false;
}

// Follows each cancellation to its absence, then to the status of the absence's reason, and stops
// at the first status in the requested set.
bool TOutilSubstitut::LeCoursEstAnnuleParUneAbsenceDeStatutsALaSemaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                                       int ASemaine, const TypeStatutsMotif& AStatuts) {
  TXiAnnulationCours& table = *ABase.FAnnulationCours;
  for (uint32_t a : table.NumerosArticlesDeCoursNumero(ANumeroCours)) {
    const TypeAnnulationCours& annulation = table.Get(a);
    // A cause number of 0 designates no absence, so there would be no reason to look up; such a
    // cancellation is skipped even though its cause is of the absence kind.
    if (!annulation.DomaineAnnulation.Contient(ASemaine) ||
        annulation.GenreCauseAnnulation != TypeGenreCauseAnnulation::gcaAbsence ||
        annulation.NumeroCauseAnnulation == 0)
      continue;
    const auto* absence = ABase.FAbsenceRessource->GetArticle(annulation.NumeroCauseAnnulation);
    if (!absence) continue;
    // The reason is looked up together with the kind of resource, because both are needed to find
    // its status.
    const TypeStatutMotif statut =
        ABase.FMotifAbsenceRessource->StatutMotif(absence->FContenu.NumeroMotif, absence->FContenu.GenreRessource);
    if (AStatuts.Contient(statut)) return true;
  }
  return false;
}

// Every week of the domain must be cancelled by an absence: for weeks 4 and 5 with an absence in 4
// only, the answer is false. An empty domain gives true, as no week contradicts it.
bool TOutilSubstitut::LeCoursNumeroEstAnnuleParDesAbsencesSurLeDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCoursNormal,
                                                                       const TypeDomaine& ADomaine) {
  for (int w = 1; w <= 55; ++w)
    if (ADomaine.Contient(w) && !LeCoursEstAnnuleParUneAbsenceALaSemaine(ABase, ANumeroCoursNormal, w)) return false;
  return true;
}

// The counterpart with "at least one week" and a choice of statuses: one matching week is enough,
// and an empty domain gives false.
bool TOutilSubstitut::LeCoursNumeroEstAnnuleParDesAbsencesDeStatutsSurAuMoinsUnSemaineDuDomaine(
    TBaseXiZYV& ABase, uint32_t ANumeroCoursNormal, const TypeStatutsMotif& AStatuts, const TypeDomaine& ADomaine) {
  for (int w = 1; w <= 55; ++w)
    if (ADomaine.Contient(w) &&
        LeCoursEstAnnuleParUneAbsenceDeStatutsALaSemaine(ABase, ANumeroCoursNormal, w, AStatuts))
      return true;
  return false;
}

// The test receives no argument: it reads the cancellation as the current record of the table,
// positioned before each call. The first true ends the walk and is the result. The previous
// current record is restored on exit, so the test must not count on the position afterwards.
bool TOutilSubstitut::ParcourirAnnulationsDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                  const std::function<bool()>& ATest) {
  TXiAnnulationCours& table = *ABase.FAnnulationCours;
  TSauvegardeCourants sauvegarde({&table});
  for (uint32_t a : table.NumerosArticlesDeCoursNumero(ANumeroCours)) {
    // A cancellation that can no longer be reached is skipped, since the test would otherwise read
    // whichever record was current before.
    if (!table.AccederParNumero(a)) continue;
    if (ATest()) return true;
  }
  return false;
}

// Returns false for an unknown or unplaced course and true for a placed course without teachers,
// as no call then fails.
bool TOutilSubstitut::CreerLesAnnulationsCoursManquantesDuesAuxAbsencesDesRessourcesDuCoursNumero(
    TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  const auto* article = ABase.FCours->GetArticle(ANumeroCours);
  if (!article || !EstPlace(article->FContenu.Etat)) return false;
  TSauvegardeCourants sauvegarde({ABase.FCours});
  bool fait = true;
  // The full domain brings in the teachers of every week of the course. The guarded call stands to
  // the left of `&&` on purpose: with `fait` first, one failure would short-circuit the calls for
  // the remaining teachers.
  for (uint32_t prof : ABase.FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(
           ANumeroCours, TypeGenreRessource::Professeur, TypeDomaine::DomainePlein()))
    fait = AppelGarde<IServiceAbsenceRessource>(
               ABase,
               [&](IServiceAbsenceRessource& s) {
                 // Only the teacher is passed, not the course, so the service's work is not
                 // confined to the course given to this method.
                 s.CreerLesAnnulationsCoursManquantesDuesAuxAbsencesDeLaRessourceNumeroDuGenre(
                     prof, TypeGenreRessource::Professeur);
               }) &&
           fait;
  return fait;
}

// --- causes and dates ----------------------------------------------------------------------------------------

TypeCausesAnnulationSelonRessource TOutilSubstitut::CauseAnnulationCoursNumeroPourRessourceNumeroDuGenre(
    TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ARessource,
    const TypeDomaine& ADomaine) {
  using C = TypeCauseAnnulationSelonRessource;
  // The result is a set: a course can be cancelled both by the resource's own absence and by
  // something else, and each cause found is added without excluding the others.
  TypeCausesAnnulationSelonRessource causes;
  // A substitute on the domain that is not simply the course maintained is a cause of its own,
  // apart from any cancellation record.
  for (uint32_t r : TRelationCoursSubstitut::ListeRelationsPourCoursNormal(ABase, ANumeroCours, ADomaine)) {
    const TypeRelationCoursSubstitut relation = ABase.FRelationCoursSubstitut->Get(r);
    if ((relation.Domaine * ADomaine).EstVide()) continue;
    if (!ABase.FRequetesSubstituts->LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(relation.NumeroCoursSubstitut,
                                                                                    ADomaine))
      causes.Inclure(C::casrAutres);
  }
  TXiAnnulationCours& table = *ABase.FAnnulationCours;
  const auto absence = [&](uint32_t ANumero) { return ABase.FAbsenceRessource->GetArticle(ANumero); };
  // False when the absence record is missing, so such a cancellation is treated further down as
  // due to another absence.
  const auto deLaRessource = [&](uint32_t ANumero) {
    const auto* a = absence(ANumero);
    return a && a->FContenu.GenreRessource == AGenre && a->FContenu.NumeroRessource == ARessource;
  };
  TCardinalDynArray annulations;
  for (uint32_t a : table.NumerosArticlesDeCoursNumero(ANumeroCours))
    if (!(table.Get(a).DomaineAnnulation * ADomaine).EstVide()) annulations.push_back(a);
  // The resource's own absence has to be known before the other absences can be classed as linked
  // to it or not, hence two passes over the same list. 0 means none was found; the first one found
  // is the reference.
  uint32_t propre = 0;
  for (uint32_t a : annulations) {
    const TypeAnnulationCours& annulation = table.Get(a);
    if (annulation.GenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence &&
        deLaRessource(annulation.NumeroCauseAnnulation)) {
      causes.Inclure(C::casrAbsencePropre);
      propre = annulation.NumeroCauseAnnulation;
      break;
    }
  }
  // An absence that no longer exists accompanies nothing: the exception becomes false, and the
  // cause is then classed as another absence instead of interrupting the analysis.
  const auto accompagne = [&](uint32_t AAccompagnante, uint32_t AAccompagnee) {
    try {
      return ABase.FRequetesAbsenceRessource->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(AAccompagnante,
                                                                                             AAccompagnee, true);
    } catch (const EExceptionArticleInexistant&) {
      return false;
    }
  };
  for (uint32_t a : annulations) {
    const TypeAnnulationCours& annulation = table.Get(a);
    if (annulation.GenreCauseAnnulation != TypeGenreCauseAnnulation::gcaAbsence) {
      causes.Inclure(C::casrAutres);
      continue;
    }
    const uint32_t x = annulation.NumeroCauseAnnulation;
    // Already counted as the resource's own absence by the first pass.
    if (deLaRessource(x)) continue;
    // The direction of the link depends on the kind. With own absence 12 and another absence 30, a
    // teacher asks whether 12 accompanies 30, while a group, class or class part asks whether 30
    // accompanies 12. Other kinds of resource, and those without an own absence, get
    // `casrAbsenceAutre`.
    if (AGenre == TypeGenreRessource::Professeur) {
      causes.Inclure(propre != 0 && accompagne(propre, x) ? C::casrAbsenceLiee : C::casrAbsenceAutre);
    } else if ((AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
                AGenre == TypeGenreRessource::PartieDivision) &&
               propre != 0 && accompagne(x, propre)) {
      causes.Inclure(C::casrAbsenceLiee);
    } else {
      causes.Inclure(C::casrAbsenceAutre);
    }
  }
  // The two council causes are asked of the substitute queries separately, in addition to the
  // cancellation records read above; they too come out as `casrAutres`.
  TypeCausesAnnulationCours conseils;
  conseils.Inclure(TypeCauseAnnulationCours::cacSessionConseil);
  conseils.Inclure(TypeCauseAnnulationCours::cacConseilDeClasse);
  if (ABase.FRequetesSubstituts->CoursEstAnnuleSurDomaine(ANumeroCours, ADomaine, conseils))
    causes.Inclure(C::casrAutres);
  return causes;
}

// Keeps the weeks in which the course itself falls between the dates, both ends included. With a
// minimum on a Wednesday, a Monday course loses that week, whereas `DomaineEntreLesDates` would
// keep it. An unknown course gives an empty domain.
TypeDomaine TOutilSubstitut::DomaineDuCoursNumeroEntreLesDates(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                               TDateTime ADateMin, TDateTime ADateMax) {
  TypeDomaine domaine;
  const auto* article = ABase.FCours->GetArticle(ANumeroCours);
  if (!article) return domaine;
  const TypeCours c = article->FContenu;
  const uint32_t place = ABase.FCours->PlaceVraie(c);
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
    if (!c.DomaineCours.Contient(w)) continue;
    // Only the date of the course's place is compared; its duration plays no part, so a course
    // that starts before the minimum is left out even if it ends after it.
    const TDateTime date = ABase.FRequetesPlaces->PlaceZyvEnDate(place, static_cast<uint32_t>(w));
    if (ADateMin <= date && date <= ADateMax) domaine.Inclure(w);
  }
  return domaine;
}

// The weeks of the cancelled course between the dates, restricted to those this cancellation
// covers; empty if the cancellation does not exist.
TypeDomaine TOutilSubstitut::DomaineDeLAnnulationCoursNumeroEntreLesDates(TBaseXiZYV& ABase, uint32_t ANumeroAnnulation,
                                                                          TDateTime ADateMin, TDateTime ADateMax) {
  const auto* annulation = ABase.FAnnulationCours->GetArticle(ANumeroAnnulation);
  if (!annulation) return TypeDomaine();
  return DomaineDuCoursNumeroEntreLesDates(ABase, annulation->FContenu.NumeroCours, ADateMin, ADateMax) *
         annulation->FContenu.DomaineAnnulation;
}

TypeDomaine TOutilSubstitut::DomaineAnnulationDuCoursNumeroEntreLesDates(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                                         const TypeCausesAnnulationCours& ACauses,
                                                                         TDateTime ADateMin, TDateTime ADateMax) {
  return DomaineDuCoursNumeroEntreLesDates(ABase, ANumeroCours, ADateMin, ADateMax) *
         ABase.FRequetesSubstituts->DomaineAnnulationCoursNumero(ANumeroCours, ACauses);
}

// --- replacements --------------------------------------------------------------------------------------------

bool TOutilSubstitut::RemplirTableauRemplacantsPourCoursNumeroSurDomaine(TBaseXiZYV& ABase,
                                                                         TTableauIndices* ARemplacants,
                                                                         uint32_t ANumeroCours,
                                                                         const TypeDomaine& ADomaine,
                                                                         bool ASansDeplacement) {
  // A null table is refused; any other is emptied before the remaining checks, so false always
  // leaves the caller with an empty table and never with the replacements of an earlier course.
  if (!ARemplacants) return false;
  ARemplacants->Vider();
  if (ANumeroCours == 0) return false;
  IPtr<IServiceSubstitut> service = ABase.GetService<IServiceSubstitut>();
  if (!service) return false;
  // The flag decides who counts as a replacement: new teachers only when it is set, new or moved
  // teachers otherwise. The same course can thus be replaced under one setting and not under the
  // other.
  service->AjouterRemplacantsPourCours(ANumeroCours, ADomaine,
                                       ASansDeplacement
                                           ? TypeDeterminationRemplacement::drProfsNouveauxSontRemplacants
                                           : TypeDeterminationRemplacement::drProfsNouveauxOuDeplacesSontRemplacants,
                                       nullptr, ARemplacants, nullptr);
  return ARemplacants->NombreElements() > 0;
}

bool TOutilSubstitut::LeCoursNumeroEstRemplaceSurLeDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                           const TypeDomaine& ADomaine, bool ASansDeplacement) {
  TTableauIndices remplacants(16);
  return RemplirTableauRemplacantsPourCoursNumeroSurDomaine(ABase, &remplacants, ANumeroCours, ADomaine,
                                                            ASansDeplacement);
}

// Depends on the current record of the course table, which the caller must have positioned. Moved
// teachers count as replacements here.
bool TOutilSubstitut::LeCoursCourantEstRemplaceSurLeDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  return LeCoursNumeroEstRemplaceSurLeDomaine(ABase, ABase.FCours->NumArticleCourant(), ADomaine, false);
}

std::string TOutilSubstitut::TableauRemplacantsEnChaine(TBaseXiZYV& ABase, const TTableauIndices* ARemplacants) {
  std::string texte;
  if (!ARemplacants) return texte;
  for (uint32_t prof : ARemplacants->Items()) {
    if (!texte.empty()) texte += ", ";
    texte += ABase.FRequetesVisuRessource->StrNomEtPrenomProf(prof, TypeNomEtPrenomProfesseur::Prof_Nom_IPrenom);
  }
  return texte;
}

std::string TOutilSubstitut::StrRemplacantsPourCoursNumeroSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                                     const TypeDomaine& ADomaine) {
  TTableauIndices remplacants(16);
  // The result can be ignored: without replacements the table is empty, its text is empty, and the
  // words added below may still form the whole answer.
  RemplirTableauRemplacantsPourCoursNumeroSurDomaine(ABase, &remplacants, ANumeroCours, ADomaine, false);
  std::string texte = TableauRemplacantsEnChaine(ABase, &remplacants);
  // Puts the translated word at the head, with a comma only if some text follows. As the
  // permanence word is added last, it comes first: with both words and replacements A and B, the
  // order is permanence, maintained, A, B.
  const auto devant = [&](const char* ACle) {
    const std::string mot = TexteTraduitDictionnaire(ACle);
    texte = texte.empty() ? mot : mot + ", " + texte;
  };
  if (ABase.FRequetesSubstituts->LeCoursNumeroEstMaintenuParAumoinsUnProfSurLeDomaine(ANumeroCours, ADomaine, false,
                                                                                      0xFFFFFFFFu))
    devant("WinOutilSubstitutMaintenu");
  if (ABase.FRequetesSubstituts->LeCoursNumeroEstEnPermanenceSurLeDomaine(ANumeroCours, ADomaine, false, 0xFFFFFFFFu))
    devant("WinOutilSubstitutPermanence");
  return texte;
}

// Gathers what the substitutes bring in that the normal course did not have, over all the
// substitutes together. The set is emptied first, and the result says whether anything was found.
bool TOutilSubstitut::RemplirTableauNouvellesRessourcesPourCoursNumeroSurDomaine(TBaseXiZYV& ABase,
                                                                                 TypeEnsemblesRessources& ANouvelles,
                                                                                 uint32_t ANumeroCours,
                                                                                 const TypeDomaine& ADomaine,
                                                                                 int64_t ANumeroSubstitut) {
  ANouvelles.Vider();
  TypeFiltresCoursSubstituts filtre;
  filtre.Inclure(TypeFiltreCoursSubstituts::fcsIgnorerMaintenus);
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t s :
       ABase.FRequetesSubstituts->NumerosSubstitutsPourCoursNumeroSurDomaine(ANumeroCours, ADomaine, filtre)) {
    // -1 takes every substitute; the parameter is signed and 64 bits wide so that this value
    // cannot be confused with any 32-bit course number.
    if (ANumeroSubstitut != -1 && static_cast<int64_t>(s) != ANumeroSubstitut) continue;
    TypeRelationCoursSubstitut relation;
    TRelationCoursSubstitut::DeCoursSubstitut(ABase, s, relation);
    TypeEnsemblesRessources normales, apportees;
    // The normal resources are read on the weeks of the domain that this substitute covers,
    // because the course may have other resources in other weeks; those of the substitute are read
    // over all its own weeks.
    relations.EnsemblesRessourcesDeCoursNumero(ANumeroCours, relation.Domaine * ADomaine, normales);
    relations.EnsemblesRessourcesDeCoursNumero(s, ABase.FCours->Get(s).DomaineCours, apportees);
    // Compared kind by kind, since a number identifies a resource only within its kind: teacher 7
    // and room 7 must not cancel each other out. With normal teachers 4 and 7 and substitute
    // teachers 7 and 9, only 9 is added.
    for (size_t g = 0; g < NombreGenresRessource; ++g) {
      const EnsembleCardinal& a = apportees.Ensembles[g];
      for (int32_t i = 0; i < a.Count(); ++i) {
        int32_t position = 0;
        if (!normales.Ensembles[g].Find(a.GetItem(i), position)) ANouvelles.Ensembles[g].Add(a.GetItem(i));
      }
    }
  }
  for (const EnsembleCardinal& e : ANouvelles.Ensembles)
    if (e.Count() > 0) return true;
  return false;
}

// Applies to the current record of the course table, which must be positioned beforehand; the
// strictness and the place are passed on unchanged.
bool TOutilSubstitut::LeCoursCourantEstEnPermanenceSurLeDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                                                bool AAuSensStrict, uint32_t APlace) {
  return ABase.FRequetesSubstituts->LeCoursNumeroEstEnPermanenceSurLeDomaine(ABase.FCours->NumArticleCourant(),
                                                                             ADomaine, AAuSensStrict, APlace);
}

bool TOutilSubstitut::LeCoursCourantEstSansSubstitutsSurLeDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                                                  const TypeFiltresCoursSubstituts& AFiltre) {
  return LeCoursNumeroEstSansSubstitutsSurLeDomaine(ABase, ABase.FCours->NumArticleCourant(), ADomaine, AFiltre);
}

}  // namespace nv
