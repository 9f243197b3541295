// The direct course service: the move of the boundary between two consecutive periods of a calendar, the
// courses of each period following it; see service_cours_direct.h.
#include "engine/domain/occupation.h"
#include "engine/placement/remplissage_demi_pension.h"
#include "model/params/requetes_domaines.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_cours_direct.h"

namespace nv {

// Takes the weeks of both old periods out of ASemaines, then adds the whole new period for each
// old one that ASemaines met; weeks outside both periods stay. With a boundary moved from week 18
// to 20, the weeks 1-18 become 1-20, and week 3 alone becomes 1-20 as well, since one shared week
// is enough to bring in the full period.
TypeDomaine TServiceCoursDirect::TransformerSemainesPeriodes(const TypeDomaine& ASemaines, const TypeDomaine& AAncien1,
                                                             const TypeDomaine& ANouveau1, const TypeDomaine& AAncien2,
                                                             const TypeDomaine& ANouveau2) const {
  TypeDomaine resultat = ASemaines - (AAncien1 + AAncien2);
  if (ASemaines.Rencontre(AAncien1)) resultat = resultat + ANouveau1;
  if (ASemaines.Rencontre(AAncien2)) resultat = resultat + ANouveau2;
  return AnneeOuSemaines(resultat);
}

void TServiceCoursDirect::MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                                     const TypeDomaineHebdomadaire& AAncienDomaine1,
                                                                     const TypeDomaineHebdomadaire& ANouveauDomaine1,
                                                                     const TypeDomaineHebdomadaire& AAncienDomaine2,
                                                                     const TypeDomaineHebdomadaire& ANouveauDomaine2) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeDomaine ancien1 = SemainesValides(AAncienDomaine1), nouveau1 = SemainesValides(ANouveauDomaine1);
  const TypeDomaine ancien2 = SemainesValides(AAncienDomaine2), nouveau2 = SemainesValides(ANouveauDomaine2);
  const TypeDomaine u = ancien1 + ancien2;
  // Old and new periods must cover the same weeks together, so a week can pass from one period to
  // the other but none can appear or vanish.
  if (!(u == nouveau1 + nouveau2)) throw EArgumentInvalide(MsgPeriodesNonEquilibrees);
  VerifierArticleExiste(b.FCalendrier, ANumeroCalendrier, false);
  // Placed after the checks, so bad arguments throw even when the first period does not move.
  if (ancien1 == nouveau1) return;
  // One closed week anywhere in the two periods refuses the move, even if that week would stay in
  // its period.
  if (b.FRequetesDomaines && u.Rencontre(b.FRequetesDomaines->DomaineClotureDuCalendrier(ANumeroCalendrier)))
    throw EArgumentInvalide(MsgPeriodesCloturees);

  // A course of one period only follows it; a course of the first period that disappears goes, its
  // children with it; a course of both periods keeps its weeks.
  TCardinalDynArray aSupprimer, aMettreAJour;
  // The courses are sorted into two lists before anything is written, so the deletions and updates
  // below never change the set being walked.
  for (uint32_t n : b.FCours->NumerosArticlesDeCalendrierNumero(ANumeroCalendrier)) {
    const TypeCours cours = LireCours(n);
    if (cours.StatutCours != TypeStatutCours::EnseignementNormal) continue;
    if (nouveau1.EstVide() && cours.DomainePotentiel == ancien1) {
      // A child is left out because Supprimer deletes the children of a father itself; listed
      // after its father, it would come back as a nonexistent course, and one refusal cancels the
      // whole move.
      if (cours.Parente != TypeParenteCours::CoursFils) aSupprimer.push_back(n);
    } else if ((cours.DomainePotentiel - ancien1).EstVide() || (cours.DomainePotentiel - ancien2).EstVide()) {
      // An empty difference means that all weeks of the course lie in one old period. A course
      // over both fails the two tests and enters neither list.
      aMettreAJour.push_back(n);
    }
  }
  auto transformer = [&](const TypeDomaine& ASemaines) {
    return TransformerSemainesPeriodes(ASemaines, ancien1, nouveau1, ancien2, nouveau2);
  };

  TCompactageVerrouille verrou(*this);
  EnTransaction(*this, [&] {
    // Supprimer reports refusals in its result instead of throwing, so they are turned into an
    // exception here to roll the transaction back.
    if (!aSupprimer.empty() && !Supprimer(aSupprimer, SuppressionComplete).empty())
      throw EEtapeRefusee(MsgPeriodesSuppressionRefusee);
    // A course left without a week of its frequency is taken off the grid first, with its father.
    IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
    for (uint32_t n : aMettreAJour) {
      const TypeCours cours = LireCours(n);
      // Example: if the new period is week 20 alone and the frequency covers odd weeks, the
      // intersection is empty and the course could no longer occupy its place.
      if (!(transformer(cours.DomainePotentiel) * DomaineFrequence(cours.Periode)).EstVide()) continue;
      const uint32_t pere = cours.Parente == TypeParenteCours::CoursFils ? cours.NumeroCoursPere : n;
      if (!api->Deposer(pere, TypeDomaine::DomainePlein(),
                        TypeOptionsDeposeCours{TypeOptionDeposeCours::cAutoriserDeposeVerrouilles})
               .EstVide())
        throw EEtapeRefusee(MsgPeriodesDeposeRefusee);
    }
    for (uint32_t n : aMettreAJour) {
      // Read again rather than kept from the previous loop, since Deposer may have changed the
      // record in between.
      TypeCours cours = LireCours(n);
      cours.DomainePotentiel = transformer(cours.DomainePotentiel);
      // An empty DomaineCours stays empty, so a course without occupied weeks does not gain any
      // here. Otherwise it is rebuilt from the new weeks: 1-20 with an even-week frequency gives
      // 2, 4, up to 20.
      if (!cours.DomaineCours.EstVide()) cours.DomaineCours = cours.DomainePotentiel * DomaineFrequence(cours.Periode);
      DoModifierCours(n, cours);
      for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(n)) {
        TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
        if (!relation.DomaineRelation.Rencontre(u)) continue;
        relation.DomaineRelation = transformer(relation.DomaineRelation);
        // Happens when the relation touched only a period that is now empty and had no week
        // outside the two periods.
        if (relation.DomaineRelation.EstVide())
          DoSupprimerRelationCoursRessource(r);
        else
          DoModifierRelationCoursRessource(r, relation);
      }
    }
    // The substitute courses of the weeks that changed period make room again.
    if (IPtr<IServiceSubstitut> substitut = ServiceDeListe<IServiceSubstitut>(ListeProxies())) {
      try {
        // Keeps only the weeks that passed from one period to the other. Boundary 18 to 20 over
        // weeks 1-36: removing 1-18, then 21-36, leaves 19 and 20.
        substitut->FairePlaceATousSubstitutsSurDomaine((u - ancien1 * nouveau1) - ancien2 * nouveau2);
      } catch (...) {
        throw EEtapeRefusee(MsgPeriodesAnnulationsRefusees);
      }
    }
    MarquerToutesRessourcesAMettreAJour();
    CalculerRemplissageDemiPension(b, false);
  });
}

}  // namespace nv
