// The substitute-course interface: cancelling and un-cancelling courses for a cause, the substitutes an
// absence of some hours leaves, the cancellations passed from one course to another; see api_substitut.h.
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/domain/absences_ressource.h"
#include "engine/placement/cours_locaux.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_substituts.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/api_substitut.h"
#include "services/shared/service_table.h"

namespace nv {

namespace {

using C = TypeGenreCauseAnnulation;
using S = TypeStatutCours;

// The causes that keep a week cancelled in its own right: DesannulerCours takes these weeks off
// what it has freed, so a week still cancelled for one of them gets no room made.
TypeCausesAnnulationCours CausesDirectes() {
  TypeCausesAnnulationCours c;
  c.Inclure(TypeCauseAnnulationCours::cacAbsence);
  c.Inclure(TypeCauseAnnulationCours::cacManuelle);
  c.Inclure(TypeCauseAnnulationCours::cacPourFairePlace);
  c.Inclure(TypeCauseAnnulationCours::cacTemporaire);
  return c;
}

// A course's state set in memory for the life of the guard, and put back (when it still exists).
class TEtatProvisoire {
 public:
  // The row is written in the table directly, with only the state changed. The base is borrowed,
  // so the guard has to go before it does.
  TEtatProvisoire(TBaseXiZYV& ABase, uint32_t ACours, TypeEtatCours AEtat) : FBase(ABase), FCours(ACours) {
    TypeCours cours = FBase.FCours->Get(ACours);
    FEtat = cours.Etat;
    cours.Etat = AEtat;
    FBase.FCours->ModifierArticle(ACours, cours);
  }
  ~TEtatProvisoire() { Retablir(); }
  TEtatProvisoire(const TEtatProvisoire&) = delete;
  TEtatProvisoire& operator=(const TEtatProvisoire&) = delete;
  // The flag is set before any work, so an explicit call followed by the destructor restores once.
  // The row is read again rather than written back from a saved copy: other fields changed
  // meanwhile survive, and a course deleted meanwhile is left alone.
  void Retablir() {
    if (FFait) return;
    FFait = true;
    TypeCours cours;
    if (!FBase.FCours->TryGet(FCours, cours)) return;
    cours.Etat = FEtat;
    FBase.FCours->ModifierArticle(FCours, cours);
  }

 private:
  TBaseXiZYV& FBase;
  uint32_t FCours;
  TypeEtatCours FEtat = TypeEtatCours::APoser;
  bool FFait = false;
};

}  // namespace

// Two routes share the absence step in the middle. A normal course is cancelled first and its
// substitutes made after; a substitute is first set aside in memory, serves as model for the
// automatic substitutes, and only then loses the weeks. A father course or an empty domain changes
// nothing.
void TAPISubstitut::AnnulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                                 TypeGenreCauseAnnulation AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
                                 bool ACreerSubstitutsAutomatiquesSiAbsence) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours cours = b.FCours->Get(ACoursInitial);
  if (cours.Parente == TypeParenteCours::CoursPere || ADomaine.EstVide()) return;
  const bool substitut = EstStatutSubstitut(cours.StatutCours);
  TypeDomaine nouveau = ADomaine;
  std::unique_ptr<TEtatProvisoire> etat;
  if (!substitut) {
    // Read before the cancellation is written, otherwise the new weeks would count as already
    // cancelled and no automatic substitute would be made. Example: weeks 3 to 5 asked, 3 already
    // cancelled for this cause and 4 for another; `ajoute` is 4 and 5, `nouveau` is 5 alone.
    const TypeDomaine dejaAnnule =
        b.FRequetesSubstituts->DomaineAnnulationCoursNumero(ACoursInitial, ToutesCausesAnnulation);
    const TypeDomaine ajoute = ADomaine - b.FAnnulationCours->DomaineAnnulationPourCause(
                                              ACoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation);
    ServiceDeListe<IServiceAnnulationCours>(ListeProxies())
        ->AnnulerCoursPourCause(ACoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation, ajoute);
    NotifierAnnulationCours(ACoursInitial, ajoute);
    nouveau = ajoute - dejaAnnule;
  } else {
    // The substitute blocks nothing while the automatic substitutes are made.
    etat = std::make_unique<TEtatProvisoire>(b, ACoursInitial, TypeEtatCours::APoser);
  }
  // Only weeks that had no cancellation at all reach this step for a normal course, so a second
  // cause on the same week does not make its substitutes twice.
  if (AGenreCauseAnnulation == C::gcaAbsence && ACreerSubstitutsAutomatiquesSiAbsence && !nouveau.EstVide()) {
    GererSubstitutsReliquatsAbsence(true, ACoursInitial, nouveau, ANumeroCauseAnnulation);
    if (CoursMaintenuMalgreAbsence(ACoursInitial, ANumeroCauseAnnulation, nouveau))
      GererSubstitutsAbsencePartielle(true, ACoursInitial, nouveau, ANumeroCauseAnnulation);
  }
  // The real state returns before the weeks are taken off, so the removal sees the course as it
  // was. The removal comes last because the automatic substitutes are modelled on this course on
  // these same weeks. If a step above throws, the destructor restores the state and the weeks
  // stay.
  if (etat) {
    etat->Retablir();
    if (b.FCours->Existe(ACoursInitial)) EnleverDomaineDeSubstitutNumero(ACoursInitial, ADomaine, 0);
  }
}

// Nothing to un-cancel counts as success. False comes only from the attempt to make room at the
// end; by then the cancellation has been taken off and the absence's substitutes handled, and this
// method does not put them back.
bool TAPISubstitut::DesannulerCours(uint32_t ACours, TypeDomaine ADomaine,
                                    TypeGenreCauseAnnulation AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
                                    bool ASupprimerSubstitutsStandardSiAbsence) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours cours = b.FCours->Get(ACours);
  if (cours.Parente == TypeParenteCours::CoursPere) return true;
  // Held until the method returns, so the update asked for at the end only adds its weeks to those
  // waiting and runs when this guard goes, or later if a caller holds the lock too.
  TVerrouMajAnnulations verrou(*this);
  // Kept from before the removal: it is the only way to know afterwards which of the asked weeks
  // were really cancelled for this cause.
  const TypeDomaine annule =
      b.FAnnulationCours->DomaineAnnulationPourCause(ACours, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  if (annule.EstVide()) return true;
  ServiceDeListe<IServiceAnnulationCours>(ListeProxies())
      ->DesannulerCoursPourCause(ACours, AGenreCauseAnnulation, ANumeroCauseAnnulation, ADomaine);
  // Example: cancelled on weeks 3 to 6, un-cancelled on 5 to 8, week 6 also cancelled by hand.
  // Weeks 5 and 6 are notified, as their cancellations changed, but only 5 goes on below, since
  // the course still does not take place in week 6.
  TypeDomaine libere = annule * ADomaine;
  NotifierAnnulationCours(ACours, libere);
  libere = libere - b.FAnnulationCours->DomaineAnnulationDirecteDeCoursNumero(ACours, CausesDirectes());
  // For another cause, or without the removal of substitutes, the method stops here with true: no
  // room is made and no blocking course is looked for.
  if (AGenreCauseAnnulation != C::gcaAbsence || ANumeroCauseAnnulation == 0 || !ASupprimerSubstitutsStandardSiAbsence ||
      libere.EstVide())
    return true;
  GererSubstitutsReliquatsAbsence(false, ACours, libere, ANumeroCauseAnnulation);
  if (cours.CoEnseignement) GererSubstitutsAbsencePartielle(false, ACours, libere, ANumeroCauseAnnulation);
  TTableauIndices surPlace(8);
  // The substitutes gathered here give the freed weeks back to the course. This comes before room
  // is made, so that they no longer hold those weeks when the obstacles are searched.
  AjouterRemplacantsSurPlacePourCours(ACours, libere, &surPlace);
  for (uint32_t substitut : surPlace.Items()) EnleverDomaineDeSubstitutNumero(substitut, libere, 0);
  bool resultat = true;
  try {
    // The course is read again because the steps above may have changed it. Room is asked for
    // without forcing, so a blocking course raises an exception, turned here into the answer
    // false.
    const TypeCours actuel = b.FCours->Get(ACours);
    FairePlaceSubstitutCourant(ACours, libere, b.FCours->PlaceVraie(actuel), actuel.Duree, false, 0,
                               TypeDomaine::DomaineVide(), false);
  } catch (const std::exception&) {
    resultat = false;
  }
  MettreAJourAnnulationsPourFairePlace(libere);
  return resultat;
}

// --- the substitutes of an absence of some hours -----------------------------------------------------------

void TAPISubstitut::GererSubstitutsReliquatsAbsence(bool ACreer, uint32_t ACours, const TypeDomaine& ADomaine,
                                                    uint32_t AAbsence) {
  uint32_t debut = 0, fin = 0, semaineDebut = 0, semaineFin = 0;
  if (!FBaseXiZYV->FRequetesAbsenceRessource->LimitesDeLAbsenceNumero(AAbsence, debut, fin, semaineDebut, semaineFin))
    return;
  // Places are counted from 0 within the week, so this is the last one. Only the first and last
  // weeks of an absence can leave part of a slot free. Example: from week 3, place 20, to week 5,
  // place 10: the hole is 20 to the last place in week 3 and 0 to 10 in week 5; week 4 is wholly
  // covered and gets nothing.
  const uint32_t derniere = PlacesParSemaine() - 1;
  if (semaineDebut == semaineFin) {
    if (ADomaine.Contient(static_cast<int>(semaineDebut)))
      GererReliquatsSemaine(ACreer, ACours, debut, semaineDebut, fin);
    return;
  }
  if (ADomaine.Contient(static_cast<int>(semaineDebut)))
    GererReliquatsSemaine(ACreer, ACours, debut, semaineDebut, derniere);
  if (ADomaine.Contient(static_cast<int>(semaineFin))) GererReliquatsSemaine(ACreer, ACours, 0, semaineFin, fin);
}

// Both ends of the hole are included. Example: a course at place 10 for 4 places with a hole from
// 11 to 12 leaves place 10 for 1 before and place 13 for 1 after. A reversed hole is refused
// first, as the unsigned length would wrap round.
void TAPISubstitut::GererReliquatsSemaine(bool ACreer, uint32_t ACours, uint32_t ADebutTrou, uint32_t ASemaine,
                                          uint32_t AFinTrou) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours cours = b.FCours->Get(ACours);
  const uint32_t place = b.FCours->PlaceVraie(cours);
  uint32_t debutAvant = 0, dureeAvant = 0, debutApres = 0, dureeApres = 0;
  if (AFinTrou < ADebutTrou || !CalculerPlacesReliquats(place, cours.Duree, ADebutTrou, AFinTrou - ADebutTrou + 1,
                                                        debutAvant, dureeAvant, debutApres, dureeApres))
    return;
  const TypeDomaine semaine = TypeDomaine::DeSemaine(static_cast<int>(ASemaine));
  // Each side has its own try block, so a part that cannot be placed does not stop the other. A
  // zero duration means that the hole reaches that end of the slot.
  for (const auto& [debut, duree] : {std::pair{debutAvant, dureeAvant}, std::pair{debutApres, dureeApres}}) {
    if (duree == 0) continue;
    try {
      if (ACreer) {
        CreerSubstitutPlace(ACours, semaine, semaine, debut, duree, false, false, false);
      } else {
        // The substitutes made for the part are compared with a substitute of the course (the comparison
        // asks for equal statuses), not with the normal course itself.
        const uint32_t reference = CreerSubstitutTmp(ACours, semaine, semaine, duree);
        // Declared right after the creation so that the temporary course goes at the end of the
        // block even when the comparison or the removal throws.
        TCoursLocalGarde garde(b, reference);
        if (reference != 0) EnleverDomaineDesSubstitutsCompatibles(ACours, reference, duree, debut, semaine);
      }
    } catch (const std::exception&) {
      // A part that gets no substitute, or keeps it, is left as it stands.
    }
  }
}

// Same split by week as for the leftover parts, with one more case: the weeks strictly between the
// first and the last are absent all day, so the overlap there is the whole slot and they are
// handled in one call.
void TAPISubstitut::GererSubstitutsAbsencePartielle(bool ACreer, uint32_t ACours, const TypeDomaine& ADomaine,
                                                    uint32_t AAbsence) {
  uint32_t debut = 0, fin = 0, semaineDebut = 0, semaineFin = 0;
  if (!FBaseXiZYV->FRequetesAbsenceRessource->LimitesDeLAbsenceNumero(AAbsence, debut, fin, semaineDebut, semaineFin))
    return;
  const uint32_t derniere = PlacesParSemaine() - 1;
  const auto semaine = [](uint32_t ASemaine) { return TypeDomaine::DeSemaine(static_cast<int>(ASemaine)); };
  if (semaineDebut == semaineFin) {
    if (ADomaine.Contient(static_cast<int>(semaineDebut)))
      GererSubstitutAbsencePartielleSemaine(ACreer, ACours, AAbsence, fin, debut, semaine(semaineDebut));
    return;
  }
  if (ADomaine.Contient(static_cast<int>(semaineDebut)))
    GererSubstitutAbsencePartielleSemaine(ACreer, ACours, AAbsence, derniere, debut, semaine(semaineDebut));
  if (ADomaine.Contient(static_cast<int>(semaineFin)))
    GererSubstitutAbsencePartielleSemaine(ACreer, ACours, AAbsence, fin, 0, semaine(semaineFin));
  TypeDomaine entre;
  // Empty when the two end weeks follow each other; the test after the intersection then skips the
  // call.
  for (uint32_t w = semaineDebut + 1; w < semaineFin; ++w) entre = entre + semaine(w);
  entre = entre * ADomaine;
  if (!entre.EstVide()) GererSubstitutAbsencePartielleSemaine(ACreer, ACours, AAbsence, derniere, 0, entre);
}

// The end of the hole is passed before its start here, the reverse of GererReliquatsSemaine; both
// are plain integers, so the compiler will not catch a swap.
void TAPISubstitut::GererSubstitutAbsencePartielleSemaine(bool ACreer, uint32_t ACours, uint32_t AAbsence,
                                                          uint32_t AFinTrou, uint32_t ADebutTrou,
                                                          const TypeDomaine& ADomaine) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours cours = b.FCours->Get(ACours);
  const uint32_t place = b.FCours->PlaceVraie(cours);
  // `a` is the first common place and `e` the one after the last. Example: a course at 10 for 4
  // places and an absence from 12 to 20 give 12 and 14, a substitute of 2 places. An absence
  // starting at 14 gives 14 and 14: no overlap.
  const uint32_t a = std::max(place, ADebutTrou);
  const uint32_t e = std::min(AFinTrou + 1, place + cours.Duree);
  if (e <= a) return;
  try {
    const uint32_t tmp = CreerSubstitutTmp(ACours, ADomaine, ADomaine, e - a);
    TCoursLocalGarde garde(b, tmp);
    if (tmp == 0) return;
    // The concerned resources leave the temporary course in both directions. When creating, the
    // substitute is posed without them; when taking back, the comparison needs the same reduced
    // set to recognise the substitute made earlier.
    TypeEnsemblesRessources concernees;
    RessourcesConcerneesParAbsence(AAbsence, concernees);
    EnleverRessourcesDeCoursSurDomaine(b, tmp, concernees, ADomaine);
    if (ACreer) {
      // A local copy, since the call takes this course number by reference and could write to it;
      // the value is not read afterwards.
      uint32_t reference = ACours;
      PoserSubstitutTmpCourant(tmp, reference, ADomaine, a, false);
    } else {
      EnleverDomaineDesSubstitutsCompatibles(ACours, tmp, e - a, a, ADomaine);
    }
  } catch (const std::exception&) {
    // The overlap gets no substitute, or keeps it.
  }
}

// Place and duration are imposed because the reference is a temporary course that need not stand
// at the part's place. Existence is tested at each turn, as substitutes are changed while the list
// is walked.
void TAPISubstitut::EnleverDomaineDesSubstitutsCompatibles(uint32_t ACours, uint32_t ACoursReference,
                                                           uint32_t ADureeImposee, uint32_t APlaceImposee,
                                                           const TypeDomaine& ADomaine) {
  for (uint32_t substitut : FBaseXiZYV->FRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumero(ACours))
    if (FBaseXiZYV->FCours->Existe(substitut) &&
        SubstitutCourantCompatibleAvecCours(ACoursReference, substitut, APlaceImposee, ADureeImposee))
      EnleverDomaineDeSubstitutNumero(substitut, ADomaine, 0);
}

// The set is emptied first, so nothing the caller had in it survives. The absent resource is added
// explicitly, besides those linked to it. For a class, the groups are reached through its parts,
// and this step is skipped when either table is missing.
void TAPISubstitut::RessourcesConcerneesParAbsence(uint32_t AAbsence, TypeEnsemblesRessources& ARessources) {
  using G = TypeGenreRessource;
  TBaseXiZYV& b = *FBaseXiZYV;
  ARessources.Vider();
  const TypeAbsenceRessource absence = b.FAbsenceRessource->Get(AAbsence);
  const ListeGenreRessourceEtNumero liees = b.FRequetesRessource->ListeRessourcesLiees(
      absence.GenreRessource, absence.NumeroRessource, true, true, true, false);
  for (const TypeGenreRessourceEtNumero& r : liees) ARessources[r.Genre].Add(r.Numero);
  ARessources[absence.GenreRessource].Add(absence.NumeroRessource);
  if (absence.GenreRessource == G::Classe && b.FPartieDeClasse && b.FRelationGroupeComposante)
    for (uint32_t partie : b.FPartieDeClasse->NumerosArticlesDeClasseNumero(absence.NumeroRessource))
      for (uint32_t groupe : b.FRelationGroupeComposante->ListeGroupesDeComposante(G::PartieDivision, partie))
        ARessources[G::Groupe].Add(groupe);
}

bool TAPISubstitut::ToutesRessourcesDuGenreAbsentes(uint32_t ACours, uint32_t AAbsence, const TypeDomaine& ADomaine) {
  using G = TypeGenreRessource;
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeAbsenceRessource absence = b.FAbsenceRessource->Get(AAbsence);
  TypeEnsemblesRessources ressources, concernees;
  b.FRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(ACours, ADomaine, ressources);
  RessourcesConcerneesParAbsence(AAbsence, concernees);
  // Counts the course's resources of one genre that the absence leaves available on the weeks.
  const auto restantes = [&](G AGenre) {
    int32_t n = 0;
    for (uint32_t r : ressources[AGenre])
      if (!concernees[AGenre].Contains(r)) ++n;
    return n;
  };
  // Classes and parts of classes are judged together: a course with class 1 and a part of class 2
  // is not emptied by the absence of class 1 alone. A course with neither answers false, so that
  // having nothing of the genre is not taken for having everything absent.
  if (absence.GenreRessource == G::Classe || absence.GenreRessource == G::PartieDivision) {
    const bool aDesClasses = ressources[G::Classe].Count() > 0 || ressources[G::PartieDivision].Count() > 0;
    return aDesClasses && restantes(G::Classe) == 0 && restantes(G::PartieDivision) == 0;
  }
  return ressources[absence.GenreRessource].Count() > 0 && restantes(absence.GenreRessource) == 0;
}

bool TAPISubstitut::CoursMaintenuMalgreAbsence(uint32_t ACours, uint32_t AAbsence, const TypeDomaine& ADomaine) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeAbsenceRessource absence = b.FAbsenceRessource->Get(AAbsence);
  // Without co-teaching, a teacher's absence stops the course whatever other teachers it has. With
  // it, teachers 4 and 7 and only 4 absent, the course is maintained with 7.
  if (absence.GenreRessource == TypeGenreRessource::Professeur && !b.FCours->Get(ACours).CoEnseignement) return false;
  return !ToutesRessourcesDuGenreAbsentes(ACours, AAbsence, ADomaine);
}

// --- lists of courses ---------------------------------------------------------------------------------------

IPtr<IResultat> TAPISubstitut::AnnulerOuSupprimerLesCours(const TCardinalDynArray& ANumerosCours, TypeDomaine ADomaine,
                                                          TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                                          uint32_t ANumeroCauseAnnulation,
                                                          TypeOptionOperationTableau AOption) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Covers the whole list: publication is blocked until the last course has been handled.
  TBlocageApi blocage(b);
  IPtr<IServiceSubstitut> service = ServiceDeListe<IServiceSubstitut>(ListeProxies());
  return OperationTableau(
      TypeOperationTableau::Modification, b.FCours, ANumerosCours, AOption, [&](uint32_t ANumero) -> IPtr<IResultat> {
        TypeCours cours;
        // A number whose course no longer exists is passed over without error; handling an earlier
        // course of the list can have removed it.
        if (!b.FCours->TryGet(ANumero, cours)) return nullptr;
        if (cours.StatutCours == S::EnseignementNormal) {
          const uint32_t place = b.FCours->PlaceVraie(cours);
          // Only weeks where the course is held and its place is not on a public holiday are
          // cancelled. Example: weeks 10 to 13 asked, course on 11 to 14, holiday in week 12:
          // weeks 11 and 13. No automatic substitute is made from here, even for an absence.
          const TypeDomaine semaines =
              (ADomaine - b.FRequetesPlaces->DomaineOuPlaceZYVSurJourFerie(place, ADomaine)) * cours.DomaineCours;
          service->AnnulerCours(ANumero, semaines, AGenreCauseAnnulation, ANumeroCauseAnnulation, false);
        } else if (cours.StatutCours == S::EnseignementRemplacement || cours.StatutCours == S::EnseignementPermanence) {
          // A substitute has no cancellation to record: it loses the weeks and the cause is not
          // used.
          service->EnleverDomaineDeSubstitutNumero(ANumero, ADomaine, 0);
        }
        return nullptr;
      });
}

IPtr<IResultat> TAPISubstitut::DesannulerLesCoursNormaux(const TCardinalDynArray& ANumerosCours, TypeDomaine ADomaine,
                                                         TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                                         uint32_t ANumeroCauseAnnulation,
                                                         TypeOptionOperationTableau AOption) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TBlocageApi blocage(b);
  IPtr<IServiceSubstitut> service = ServiceDeListe<IServiceSubstitut>(ListeProxies());
  return OperationTableau(
      TypeOperationTableau::Modification, b.FCours, ANumerosCours, AOption, [&](uint32_t ANumero) -> IPtr<IResultat> {
        TypeCours cours;
        // Substitutes in the list are passed over. With false as last argument DesannulerCours
        // makes no room, so its answer is not needed here.
        if (b.FCours->TryGet(ANumero, cours) && cours.StatutCours == S::EnseignementNormal)
          service->DesannulerCours(ANumero, ADomaine, AGenreCauseAnnulation, ANumeroCauseAnnulation, false);
        return nullptr;
      });
}

void TAPISubstitut::TransfererAnnulations(uint32_t ASource, uint32_t ACible, TypeDomaine ADomaine,
                                          bool ASupprimerSource) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Taken before anything is written, so the loop and the deletion below work on the source's
  // cancellations as they stood at the start.
  const TCardinalDynArray annulations = b.FAnnulationCours->NumerosArticlesDeCoursNumero(ASource);
  bool absenceVue = false;
  IPtr<IServiceAnnulationCours> service = ServiceDeListe<IServiceAnnulationCours>(ListeProxies());
  for (uint32_t numero : annulations) {
    const TypeAnnulationCours annulation = b.FAnnulationCours->Get(numero);
    // Absence cancellations are not copied: they depend on the course's own resources, place and
    // duration, so they are worked out for the target at the end.
    if (annulation.GenreCauseAnnulation == C::gcaAbsence) {
      absenceVue = true;
      continue;
    }
    const TypeDomaine semaines = annulation.DomaineAnnulation * ADomaine;
    if (!semaines.EstVide())
      service->AnnulerCoursPourCause(ACible, annulation.GenreCauseAnnulation, annulation.NumeroCauseAnnulation,
                                     semaines);
  }
  // The records are deleted whole, those for absences included, and not only on the weeks of
  // ADomaine.
  if (ASupprimerSource && !annulations.empty())
    ServiceDeListe<IServiceAnnulationCoursDirect>(ListeProxies())
        ->SupprimerTableau(annulations, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  if (absenceVue) AnnulerCoursSurAbsencesRessources(b, ACible, b.FCours->PlaceVraieEtDuree(ACible));
}

}  // namespace nv
