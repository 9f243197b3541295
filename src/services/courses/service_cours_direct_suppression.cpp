// The direct course service: deletion and duplication; see service_cours_direct.h.
#include <set>

#include "engine/domain/codes_refus.h"
#include "engine/domain/parametres_aff_cours.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_domaines.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_cours_direct.h"
#include "services/shared/groupes_de_salles.h"

namespace nv {

namespace {

using M = TypeModeDuplicationCours;
using C = TypeCodeRefus;
using OD = TypeOptionDeposeCours;
using OS = TypeOptionSuppressionCours;

// Adds to ASalles the course's rooms, whatever the weeks of their relation.
void NoterSallesDuCours(TBaseXiZYV& ABase, uint32_t ACours, std::set<uint32_t>& ASalles) {
  ABase.FRelationCoursRessource->ParcourirRelationsDuCours(ACours, TypeGenreRessource::Salle, 0, 2,
                                                           [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
                                                             // The set keeps a room shared by several courses
                                                             // once, so Supprimer handles it a single time at the
                                                             // end.
                                                             ASalles.insert(ARelation.NumeroRessource);
                                                             return false;
                                                           });
}

}  // namespace

// --- deletion --------------------------------------------------------------------------------------------------

TypeRefusMultiple TServiceCoursDirect::Supprimer(const TCardinalDynArray& AListeCours,
                                                 TypeOptionsSuppressionCours AOptions) {
  // Deletes the courses one by one in a single transaction. A refused course is skipped with its
  // code while the others go on, so an empty result means that all of them were deleted.
  IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  TBaseXiZYV& b = *FBaseXiZYV;
  TCompactageVerrouille verrou(*api);
  TypeRefusMultiple refus;
  TServicesCascadeCours services(ListeProxies());
  // The rooms the normal courses treated used: those of several occurrences have them spread again.
  std::set<uint32_t> salles;
  EnTransaction(*this, [&] {
    for (uint32_t numero : AListeCours) {
      TypeCours cours{};
      if (!EssayerLireCours(numero, cours)) {
        AjouterCodeRefus(refus, C::CODE_REFUS_COURS_INEXISTANT);
        continue;
      }
      // Without the option, a locked course is refused before anything about it is touched.
      if (cours.Etat == TypeEtatCours::Impose && !AOptions.Contient(OS::cAutoriserSuppressionVerrouilles)) {
        AjouterCodeRefus(refus, C::CODE_REFUS_COURS_VERROUILLE);
        continue;
      }
      if (cours.StatutCours == TypeStatutCours::EnseignementNormal) {
        // Noted before the deletion, while the course's relations can still be read.
        NoterSallesDuCours(b, numero, salles);
        if (EstPlace(cours.Etat)) {
          TypeOptionsDeposeCours options{OD::cAutoriserDeposeVerrouilles, OD::cAutoriserDeposeFils,
                                         OD::cEtendreDeposeQuinzaineNonPlacee};
          if (AOptions.Contient(OS::cSupprimerAussiSurDomaineCloture)) options.Inclure(OD::cAutoriserDeposeCloture);
          // A placed course leaves the grid before its record is deleted. The options extend this
          // to locked courses and to children, and to closed weeks only if the caller asked for
          // them.
          const TypeRefus depose = api->Deposer(numero, TypeDomaine::DomainePlein(), options);
          // A refused removal leaves this course in place and passes to the next.
          if (AjouterPremierRefus(refus, depose)) continue;
        }
        if (cours.Parente == TypeParenteCours::CoursPere) {
          TypeOptionsSuppressionCours options = AOptions;
          // The father has already passed the lock test or been allowed through, so a locked child
          // must not block the deletion.
          options.Inclure(OS::cAutoriserSuppressionVerrouilles);
          // The children go first, by a recursive call inside the same transaction; the father is
          // deleted only if none of them was refused.
          const TypeRefusMultiple fils = Supprimer(b.FCours->ListeFils(numero), options);
          if (!fils.empty()) {
            FusionnerRefusMultiples(refus, fils);
            continue;
          }
        }
      }
      // Under the call's transaction, whose rollback undoes every course on any failure.
      SupprimerCoursEnCascade(numero, services);
    }
    // Done once after the loop, so that each room is treated with all the deletions of this call
    // already made.
    for (uint32_t salle : salles) MettreAJourOccurrencesSalle(b, ListeProxies(), *this, salle);
  });
  return refus;
}

// --- duplication -----------------------------------------------------------------------------------------------

TCardinalDynArray TServiceCoursDirect::Dupliquer(const TCardinalDynArray& AListeCoursModeles,
                                                 uint32_t ACoursPereDuplicata,
                                                 const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                                 uint32_t ADuree, TypeModeDuplicationCours AMode) {
  const TypeDomaine domaine = SemainesValides(ADomainePotentielDuplicata);
  // No week at all is an error of the caller and throws, whereas a model that cannot be copied
  // only gives 0 in the result.
  if (domaine.EstVide()) throw EArgumentInvalide(MsgDuplicationDomaineVide);
  TCompactageVerrouille verrou(*this);
  TCardinalDynArray duplicatas;
  // The result has one entry per model, in the order of the list, which lets the caller match
  // copies to models and spot failures by their 0.
  for (uint32_t modele : AListeCoursModeles)
    duplicatas.push_back(DupliquerModele(modele, ACoursPereDuplicata, domaine, ADuree, AMode));
  return duplicatas;
}

uint32_t TServiceCoursDirect::DupliquerModele(uint32_t AModele, uint32_t ACoursPere, const TypeDomaine& ADomaine,
                                              uint32_t ADuree, TypeModeDuplicationCours AMode) {
  // Copies one course with its relations, precisions, availabilities and, for a father, its
  // children. Returns the new number, or 0 when the model does not qualify or a step fails; the
  // tests before the transaction write nothing.
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours m{};
  if (!EssayerLireCours(AModele, m) || m.StatutCours != TypeStatutCours::EnseignementNormal) return 0;
  uint32_t pere = ACoursPere;
  // A child copied without a given father is accepted in one mode only, where the copy joins the
  // model's own father.
  if (m.Parente == TypeParenteCours::CoursFils && pere == 0) {
    if (AMode != M::dupCreerSurModeleAccepterFils) return 0;
    pere = m.NumeroCoursPere;
  }
  const bool fractionnement = AMode == M::dupFractionnement || AMode == M::dupFractionnementAvecDepose;
  TypeDomaine semaines;
  if (fractionnement) {
    // A split can only take weeks that the model has; one week outside them is enough to refuse.
    if (!(ADomaine - m.DomainePotentiel).EstVide()) return 0;
    semaines = b.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(ADomaine, m.NumeroCalendrier);
  } else {
    semaines = b.FRequetesCours->DomaineTraitementCoursNumero(AModele, ADomaine, false, true);
  }
  semaines = semaines * TypeDomaine::DomainePlein();
  // From here on semaines is never empty, which the recursive Dupliquer for the children needs, as
  // it throws on an empty set.
  if (semaines.EstVide()) return 0;

  uint32_t numero = 0;
  try {
    EnTransaction(*this, [&] {
      TypeCours d = m;
      d.Ident = 0;
      // Both sides are limited to the full domain, so weeks outside it do not count as a change.
      bool domaineChange = !(semaines == m.DomainePotentiel * TypeDomaine::DomainePlein());
      if (fractionnement) {
        // A split keeps the place and state of the model and only narrows the weeks: occupied
        // weeks 1-36 split on 1-18 leave 1-18.
        d.DomaineCours = m.DomaineCours * semaines;
        d.DomainePotentiel = semaines;
      } else {
        if (m.Parente == TypeParenteCours::CoursFils) {
          d.EstExtrait = TParametresAffCours::Etat().ModeDeploiementCours;
        } else {
          d.Place = b.FParametresGrille->PlacesParSemaine();
          d.EstExtrait = true;
        }
        // Outside a split the copy starts unplaced, unlocked and with no occupied week, whatever
        // the state of the model.
        d.Etat = TypeEtatCours::APoser;
        d.VerrouJaune = false;
        d.DomaineCours = TypeDomaine::DomaineVide();
        d.DomainePotentiel = semaines;
        if (d.Parente != TypeParenteCours::CoursFils && d.Periode != TypeGenrePeriode::SemaineAB) {
          // Resetting the frequency of an automatically alternating course requires the
          // alternation to be worked out again, even if its weeks are the same.
          if (d.Periode != TypeGenrePeriode::SemaineQ && d.AlternanceAutomatique) domaineChange = true;
          d.Periode = TypeGenrePeriode::SemaineQ;
        }
        // Zero keeps the model's duration; the children of a father are copied with 0 and so keep
        // their own.
        if (ADuree != 0) d.Duree = ADuree;
        d.RaisonEchec = TypeRaisonEchec::Indetermine;
        if (AMode != M::dupCreerSurModeleAccepterFils) d.IdentifiantCours = 0;
      }
      // A split may leave a course marked as placed without any occupied week, for example when it
      // occupies only week 20 and is split on 1-18. Only dupFractionnementAvecDepose lets that
      // through.
      if (AMode != M::dupFractionnementAvecDepose && d.DomaineCours.EstVide() && EstPlace(d.Etat))
        throw EEtapeRefusee(MsgDuplicataFractionneVide);
      if (AMode == M::dupDupliquerEnSimple) d.Parente = TypeParenteCours::CoursSimple;
      d.NumeroCoursPere = pere;
      // Created before everything that follows, because the relations, availabilities and children
      // all refer to this number.
      numero = DoCreerCours(d);

      IPtr<IServiceSaisiePrecision> precisions;
      for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(AModele)) {
        TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
        if (AMode == M::dupCreerSurModeleSansLesSalles && relation.GenreRessource == TypeGenreRessource::Salle)
          continue;
        relation.DomaineRelation = relation.DomaineRelation * semaines;
        // A resource present only outside the copied weeks is not carried over: a teacher on weeks
        // 19-36 is absent from a copy on 1-18.
        if (relation.DomaineRelation.EstVide()) continue;
        relation.Ident = 0;
        relation.NumeroCours = numero;
        const uint32_t copie = DoCreerRelationCoursRessource(relation);
        for (uint32_t p : b.FSaisiePrecision->NumerosArticlesDeRelationCoursRessourceNumero(r)) {
          if (!precisions) precisions = ServiceDeListe<IServiceSaisiePrecision>(ListeProxies());
          TypeSaisiePrecision precision = b.FSaisiePrecision->Get(p);
          precision.Ident = 0;
          // Each precision is tied to the copied relation, not to the model's, hence the need for
          // the number returned above.
          precision.NumeroRelationCoursRessource = copie;
          uint32_t cree = 0;
          precisions->CreerSurModele(precision, cree);
        }
      }
      ServiceDeListe<IServiceDisponibilite>(ListeProxies())
          ->CopierArticle(TypeGenreArticleDispo::GA_Cours, AModele, numero,
                          TypeOptionOperationTableau::OOT_ContinuerSiErreur);
      if (domaineChange) {
        const uint32_t alternance =
            b.FRequetesAlternance ? b.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(b.FCours->Get(numero)) : 0;
        if (!ModifierAlternance({numero}, semaines.EnDomaineHebdomadaire(), alternance).empty())
          throw EEtapeRefusee(MsgDuplicataAlternanceRefusee);
      }
      if (m.Parente == TypeParenteCours::CoursPere && AMode != M::dupDupliquerEnSimple) {
        const TCardinalDynArray fils = b.FCours->ListeFils(AModele);
        // The new father is passed on, so the children are attached to it and the test on
        // fatherless children does not stop them. Making a simple course skips this step.
        const TCardinalDynArray copies = Dupliquer(fils, numero, semaines.EnDomaineHebdomadaire(), 0, AMode);
        for (uint32_t c : copies)
          if (c == 0) throw EEtapeRefusee(MsgDuplicataFilsRefuse);
      }
    });
  } catch (const EExceptionSerialisable&) {
    // A literal 0, because numero may already hold the number of a course that the rollback has
    // removed.
    return 0;
  }
  return numero;
}

}  // namespace nv
