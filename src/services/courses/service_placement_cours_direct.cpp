// The course placement service; see service_placement_cours_direct.h.
#include "services/courses/service_placement_cours_direct.h"

#include <memory>
#include <vector>

#include "engine/domain/codes_refus.h"
#include "engine/domain/questions_cours.h"
#include "engine/domain/verifications_cours.h"
#include "engine/placement/analyseur_superposition.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/cousinage.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations.h"
#include "engine/placement/placement_cours.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePlacementCoursDirect)

namespace {

using C = TypeCodeRefus;
using E = TypeEtatCours;
using G = TypeGenreRessource;
using OD = TypeOptionDeposeCours;
using OP = TypeOptionPlacementCours;
using R = TypeObstacleSuperposition;

// Used inside the try block of ModifierDomaineCours: the throw abandons the remaining steps, and
// the catch there rolls back and turns the code into a counted refusal. Called outside such a
// block, it would reach the caller as an exception.
[[noreturn]] void Arreter(C ACode) { throw ETransmetteurRefus(ACode); }

}  // namespace

// The bound 5 is repeated in the header, so adding an entry means changing both.
const TActionDeclaree TServicePlacementCoursDirect::Actions[5] = {
    {MethodeDe<IServicePlacementCoursDirect>("Placer"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePlacementCoursDirect>("PoserFils"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePlacementCoursDirect>("Deposer"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePlacementCoursDirect>("ActiverViolations"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePlacementCoursDirect>("MettreAJourViolations"), TypeDroitDe::DE_Modifier}};

// --- helpers ---------------------------------------------------------------------------------------------------

TypeDomaine TServicePlacementCoursDirect::DomaineFrequence(TypeGenrePeriode APeriode) const {
  const TypeFrequencePlace frequence = APeriode == TypeGenrePeriode::SemaineA   ? TypeFrequencePlace::QZ1
                                       : APeriode == TypeGenrePeriode::SemaineB ? TypeFrequencePlace::QZ2
                                                                                : TypeFrequencePlace::H;
  // The enumerator's numeric value is the index into the year's table, so the order of
  // TypeFrequencePlace and the order of that table must stay in step.
  return FBaseXiZYV->FParametresAnnee->DomainesFrequences()[static_cast<size_t>(frequence)];
}

// Placer and PoserFils call this last, since a placement can change the durations and periods that
// it compares.
void TServicePlacementCoursDirect::VerifierImpressionRegroupee(uint32_t APere) {
  TypeCours pere{};
  // A course that cannot be read, or that is no father, is passed over silently, so Placer can
  // call this without testing what kind of course it has placed.
  if (!EssayerLireCours(APere, pere) || pere.Parente != TypeParenteCours::CoursPere) return;
  if (!pere.ImpressionMonoBloc.Contient(TypeImpMonoBloc::TISC_Regroupement)) return;
  if (FilsDeMemeDureeEtPeriodeQueLePere(*FBaseXiZYV, APere)) return;
  pere.ImpressionMonoBloc.Exclure(TypeImpMonoBloc::TISC_Regroupement);
  DoModifierCours(APere, pere);
}

bool TServicePlacementCoursDirect::CoursPeutPrendreCalendrier(uint32_t ACours, uint32_t ACalendrier) const {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours cours = LireCours(ACours);
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal) return true;
  // A father is judged together with its children: the relations of each course in this list are
  // examined, and a single conflicting one refuses the calendar.
  TCardinalDynArray courses{ACours};
  if (cours.Parente == TypeParenteCours::CoursPere)
    for (uint32_t fils : b.FCours->ListeFils(ACours)) courses.push_back(fils);
  for (uint32_t c : courses)
    for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(c)) {
      const TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
      // Resources of other kinds do not restrict the calendar and are skipped.
      if (relation.GenreRessource != G::Groupe && relation.GenreRessource != G::Classe &&
          relation.GenreRessource != G::PartieDivision)
        continue;
      const uint32_t calendrier =
          b.FRequetesRessource->NumeroCalendrier(relation.GenreRessource, relation.NumeroRessource);
      // Calendar 0 stands for none and fits with whatever is asked. Asking for calendar 3, a group
      // on 0 or 3 passes, while a class on 5 makes the answer false.
      if (calendrier != 0 && calendrier != ACalendrier) return false;
    }
  return true;
}

// --- placing ---------------------------------------------------------------------------------------------------

TypeObstaclesSuperposition TServicePlacementCoursDirect::Placer(uint32_t ACours, uint32_t APlace,
                                                                TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                                                const TypeDomaineHebdomadaire& ADomaine,
                                                                TypeOptionsPlacementCours AOptionsPlacement,
                                                                TCardinalDynArray& ACousinsGenants) {
  // Emptied before the first check, so that an early return or an exception does not leave the
  // caller with cousins from an earlier call.
  ACousinsGenants.clear();
  TypeObstaclesSuperposition resultat;
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours cours = LireCours(ACours);
  if (cours.Parente == TypeParenteCours::CoursFils) throw EArgumentInvalide(MsgPlacerFils);
  // A placement that would place nothing says why instead of answering a success: no week of the course
  // asked, or no place of the grid (a grid without places has none).
  const TypeDomaine semaines = SemainesValides(ADomaine) * cours.DomainePotentiel;
  // Tested before the place, so a placed course asked for no usable week gets this answer even
  // with the no-place value, and not the exception below.
  if (semaines.EstVide()) return TypeObstaclesSuperposition{R::rasDomaineCoursVide};
  const uint32_t nonPlace = b.FParametresGrille->PlacesParSemaine();
  // Real places run from 0 to nonPlace - 1. With 40 places a week, 39 is the last real one and 40
  // or more means no place. On a placed course that would amount to taking it off, which is the
  // work of Deposer.
  if (APlace >= nonPlace && EstPlace(cours.Etat)) throw EArgumentInvalide(MsgPlacerPourDeposer);
  if (APlace >= nonPlace) return TypeObstaclesSuperposition{R::rasHorsGrille};
  // This must come before DomaineFrequence is called, because that function gives the weeks of H
  // for a period that is neither A nor B, Q included, and the call would go through unnoticed.
  if (AQuinzaine == TypeGenrePeriode::SemaineQ) throw EArgumentInvalide(MsgPlacementSemaineQ);
  // A duration of 0 skips this test. For a course of duration 4 with a minimum of 2, asking for 3
  // passes and asking for 1 is refused; asking for 5 is not compared with the minimum at all.
  if (ADuree != 0 && ADuree < cours.Duree && ADuree < TCours::DureeMinimale(b, ACours))
    resultat.Inclure(R::rasGenantsFreres);
  if ((semaines * DomaineFrequence(AQuinzaine)).EstVide()) resultat.Inclure(R::rasDomaineCoursVide);
  // The two tests above add to the same set, so the caller can receive both obstacles at once.
  // Returning here, before the transaction opens, leaves the data unchanged.
  if (!resultat.EstVide()) return resultat;

  // The placement and the corrections that follow it share one transaction, so an exception from a
  // later step concerns the placement too.
  EnTransaction(*this, [&] {
    TypeResultatPlacement placement;
    PlacerCours(b, ACours, APlace, placement, AOptionsPlacement, ADuree, semaines, AQuinzaine);
    resultat = placement.ConditionsBloquantes;
    ACousinsGenants = placement.CousinsGenants;

    // Read again because the engine may have changed the record. The copy in cours keeps the state
    // from before the placement, and the period comparison below relies on it.
    TypeCours apres = LireCours(ACours);
    if (apres.Parente == TypeParenteCours::CoursPere && apres.CoursFilsVolatiles &&
        CombinaisonsFilsExcessives(b, ACours)) {
      apres.CoursFilsVolatiles = false;
      DoModifierCours(ACours, apres);
      // A fresh read after the write, so that the alternation is worked out from the record as it
      // is now stored.
      apres = LireCours(ACours);
    }
    // Here the period from before the placement is compared with the one after it. The alternation
    // is left alone when the period is the same, when the course does not manage it automatically,
    // or when the base has no alternation queries.
    if (apres.Periode != cours.Periode && cours.AlternanceAutomatique && b.FRequetesAlternance) {
      const uint32_t alternance = b.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(apres);
      const TypeRefus refus = ServiceDeListe<IServiceCours>(ListeProxies())
                                  ->ModifierAlternance(ACours, alternance, TypeDomaine::DomainePlein());
      // By now the course is already placed, so a refusal cannot simply be returned: the exception
      // leaves the lambda and makes the transaction fail as a whole.
      if (!refus.EstVide()) throw EEtapeRefusee(MsgAlternancesApresPlacement);
    }
    VerifierImpressionRegroupee(ACours);
  });
  return resultat;
}

TypeObstaclesSuperposition TServicePlacementCoursDirect::PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative,
                                                                   TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                                                   const TypeDomaineHebdomadaire& ADomaine,
                                                                   TypeOptionsPlacementCours AOptions,
                                                                   TCardinalDynArray& ACousinsGenants) {
  ACousinsGenants.clear();
  const TypeCours fils = LireCours(ACoursFils);
  if (fils.Parente != TypeParenteCours::CoursFils) throw EArgumentInvalide(MsgPoserFilsNonFils);
  const TypeCours pere = LireCours(fils.NumeroCoursPere);
  // The place counts from the father's start. In a father of duration 4, a child of duration 2
  // fits at 2 (2 + 2 = 4) and is refused at 3 (3 + 2 = 5).
  if (APlaceRelative + ADuree > pere.Duree) throw EArgumentInvalide(MsgFilsDepassePere);
  const TypeDomaine semaines = SemainesValides(ADomaine);
  // Weeks outside the father's are an error here, whereas Placer quietly cuts them off. An empty
  // set passes this test and gets its answer on the next line.
  if (!(semaines - pere.DomainePotentiel).EstVide()) throw EArgumentInvalide(MsgFilsHorsDomainePere);
  if (semaines.EstVide()) return TypeObstaclesSuperposition{R::rasDomaineCoursVide};
  // These two options are forced on a copy, whatever the caller asked for.
  TypeOptionsPlacementCours options = AOptions;
  options.Exclure(OP::cReorganiserSiFilsVolatiles);
  options.Inclure(OP::cConserverVerrou);
  TypeResultatPlacement placement;
  PoserCoursFils(*FBaseXiZYV, ACoursFils, APlaceRelative, placement, options, semaines, ADuree, AQuinzaine);
  ACousinsGenants = placement.CousinsGenants;
  // The father is the one checked, not the child: it carries the print setting, and this child may
  // now differ from it in duration or period.
  VerifierImpressionRegroupee(fils.NumeroCoursPere);
  return placement.ConditionsBloquantes;
}

// --- taking off ------------------------------------------------------------------------------------------------

TypeRefusMultiple TServicePlacementCoursDirect::Deposer(const TCardinalDynArray& AListeCours,
                                                        const TypeDomaineHebdomadaire& ADomaine,
                                                        TypeOptionsDeposeCours AOptionsDepose) {
  TypeRefusMultiple refus;
  const TypeDomaine domaine = SemainesValides(ADomaine);
  if (AListeCours.empty() || domaine.EstVide()) return refus;
  TBaseXiZYV& b = *FBaseXiZYV;
  for (uint32_t n : AListeCours) {
    TypeCours cours{};
    if (!EssayerLireCours(n, cours)) {
      AjouterCodeRefus(refus, C::CODE_REFUS_COURS_INEXISTANT);
      continue;
    }
    if (cours.Parente == TypeParenteCours::CoursFils && !AOptionsDepose.Contient(OD::cAutoriserDeposeFils)) {
      AjouterCodeRefus(refus, C::CODE_REFUS_COURS_FILS);
      continue;
    }
    // Only the asked weeks that the course has in DomaineCours count for the checks below. When
    // there are none, the course is skipped without a refusal, as there is nothing to take off.
    const TypeDomaine semaines = domaine * cours.DomaineCours;
    if (semaines.EstVide()) continue;
    // With the option, the closed weeks are treated as empty, which disarms both tests on closed
    // weeks below without a separate branch.
    const TypeDomaine clotures =
        AOptionsDepose.Contient(OD::cAutoriserDeposeCloture) ? TypeDomaine::DomaineVide() : DomaineClotureDuCours(n);
    // Refused only when no open week remains. With weeks 10 to 12 asked, closing all three refuses
    // the course, while closing only week 10 lets it go on to the next checks.
    if ((semaines - clotures).EstVide()) {
      AjouterCodeRefus(refus, C::CODE_REFUS_COURS_CLOTURE);
      continue;
    }
    // The option for locked courses lifts two refusals: the one for an imposed course and the one
    // for an unsplittable course with some closed weeks. For weeks 5 to 8 with 5 closed, a
    // splittable course goes on and an unsplittable one stops here.
    if (!AOptionsDepose.Contient(OD::cAutoriserDeposeVerrouilles)) {
      if (cours.Etat == E::Impose) {
        AjouterCodeRefus(refus, C::CODE_REFUS_COURS_VERROUILLE);
        continue;
      }
      if (!cours.Fractionnable && !(semaines * clotures).EstVide()) {
        AjouterCodeRefus(refus, C::CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE);
        continue;
      }
    }
    TypeRefus refusDepose;
    DeposerCours(b, n, domaine, refusDepose, AOptionsDepose.Contient(OD::cConserverAnnulationsDepose),
                 AOptionsDepose.Contient(OD::cSubstitutsGarantisViables),
                 AOptionsDepose.Contient(OD::cExtraireCoursDepose));
    const TypeDomaine& a = b.FParametresAnnee->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ1)];
    const TypeDomaine& bb = b.FParametresAnnee->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ2)];
    // The comparison is exact: a refusal that holds another code besides the split one does not
    // qualify. The asked weeks must also lie wholly within the A weeks or wholly within the B
    // weeks.
    if (refusDepose == TypeRefus{C::CODE_REFUS_FRACTIONNEMENT} &&
        AOptionsDepose.Contient(OD::cEtendreDeposeQuinzaineNonPlacee) && cours.Parente == TypeParenteCours::CoursPere &&
        ((domaine - a).EstVide() || (domaine - bb).EstVide())) {
      // The second attempt covers the whole potential weeks. Its options are a new set, not the
      // caller's: without the extension option it cannot recurse again, and without the
      // closed-week option the closed weeks are checked once more. Its refusals are counted in
      // place of the split refusal, which is dropped.
      FusionnerRefusMultiples(refus, Deposer({n}, cours.DomainePotentiel.EnDomaineHebdomadaire(),
                                             TypeOptionsDeposeCours{OD::cAutoriserDeposeVerrouilles}));
      continue;
    }
    AjouterRefus(refus, refusDepose);
  }
  return refus;
}

// --- potential weeks -------------------------------------------------------------------------------------------

TypeRefusMultiple TServicePlacementCoursDirect::ModifierDomaine(const TCardinalDynArray& AListeCours,
                                                                const TypeDomaineHebdomadaire& ADomainePotentielAjoute,
                                                                const TypeDomaineHebdomadaire& ADomainePotentielEnleve,
                                                                uint32_t ACalendrier,
                                                                bool APourFractionnementSansDepose) {
  TypeRefusMultiple refus;
  const TypeDomaine ajoute = SemainesValides(ADomainePotentielAjoute);
  const TypeDomaine enleve = SemainesValides(ADomainePotentielEnleve);
  if (AListeCours.empty() || (ajoute.EstVide() && enleve.EstVide())) return refus;
  // The new weeks are computed as (current + added) - removed, so a week in both sets would
  // silently end up removed. The conflict is therefore raised before a course is touched.
  if (!(ajoute * enleve).EstVide()) throw EArgumentInvalide(MsgDomainesNonDisjoints);
  // Calendar 0 means that the courses keep the calendar they have, so there is no record to look
  // for.
  if (ACalendrier != 0) VerifierArticleExiste(FBaseXiZYV->FCalendrier, ACalendrier, false);

  TypeEnsembleStatut normaux;
  normaux.Inclure(TypeStatutCours::EnseignementNormal);
  // One analyser, limited to normal teaching, serves the whole list.
  TAnalyseurSuperposition analyseur(*FBaseXiZYV, normaux);
  IPtr<IServiceCours> cours = ServiceDeListe<IServiceCours>(ListeProxies());
  // The lock holds until this function returns, also by exception. It is declared after cours, so
  // it is destroyed first, while the service it refers to is still held.
  TCompactageVerrouille verrou(*cours);
  for (uint32_t n : AListeCours)
    ModifierDomaineCours(n, ajoute, enleve, ACalendrier, APourFractionnementSansDepose, analyseur, refus);
  return refus;
}

// Works in two stages. The checks come first and write nothing, apart from the deletion of a
// course left without weeks; the changes then run in a transaction, where a refusal is thrown by
// Arreter and counted in the catch.
void TServicePlacementCoursDirect::ModifierDomaineCours(uint32_t ACours, const TypeDomaine& AAjoute,
                                                        const TypeDomaine& AEnleve, uint32_t ACalendrier,
                                                        bool APourFractionnementSansDepose,
                                                        TAnalyseurSuperposition& AAnalyseur,
                                                        TypeRefusMultiple& ARefus) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours cours{};
  if (!EssayerLireCours(ACours, cours)) {
    AjouterCodeRefus(ARefus, C::CODE_REFUS_COURS_INEXISTANT);
    return;
  }
  if (cours.Parente == TypeParenteCours::CoursFils) {
    AjouterCodeRefus(ARefus, C::CODE_REFUS_COURS_FILS);
    return;
  }
  IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  // With potential weeks 1 to 10, adding 11 and removing 1 and 2 gives 3 to 11.
  TypeDomaine nouveau = (cours.DomainePotentiel + AAjoute) - AEnleve;
  // The union can only enlarge the set, using the calendar the course has now and not ACalendrier.
  // An empty set is left out, so that a course emptied by the change still reaches the deletion
  // below.
  if (!nouveau.EstVide() && b.FRequetesDomaines)
    nouveau = nouveau +
              b.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(nouveau, cours.NumeroCalendrier);
  nouveau = nouveau * TypeDomaine::DomainePlein();
  if (nouveau.EstVide()) {
    // Locked courses are deleted too. A refusal of the deletion is counted like the others, and
    // the function ends before its own transaction is opened.
    AjouterRefus(ARefus, api->Supprimer(ACours, TypeOptionsSuppressionCours{
                                                    TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles}));
    return;
  }
  if (ACalendrier != 0 && !CoursPeutPrendreCalendrier(ACours, ACalendrier)) {
    AjouterCodeRefus(ARefus, C::CODE_REFUS_CONDITIONS_SPECIFIQUES);
    return;
  }
  const TCardinalDynArray fils =
      cours.Parente == TypeParenteCours::CoursPere ? b.FCours->ListeFils(ACours) : TCardinalDynArray{};
  // Empty for a course that is off the grid, and also when the new weeks hold none of its
  // fortnight. A course on A weeks whose new weeks are all B is thus taken off below and not
  // placed again, but still gets its new weeks.
  const TypeDomaine placement = EstPlace(cours.Etat) ? nouveau * DomaineFrequence(cours.Periode) : TypeDomaine();
  // Taken now because the course is removed from the grid below, and this place is needed to put
  // it back.
  const TypePlaceEtDuree placeVraie = b.FCours->PlaceVraieEtDuree(ACours);
  if (!placement.EstVide()) {
    // The children's fortnights matter only if the father is to be placed again. A single child
    // left without a week refuses the whole change before anything is written.
    for (uint32_t f : fils)
      if ((nouveau * DomaineFrequence(LireCours(f).Periode)).EstVide()) {
        AjouterCodeRefus(ARefus, C::CODE_REFUS_PLACEMENT_INVALIDE);
        return;
      }
    TypeObstaclesSuperposition obstacles;
    // Only these four kinds of obstacle are looked for at the current place.
    for (R r : {R::rasGenantsCollectifs, R::rasGenantsSimplesDontNormaux, R::rasRessourceAbsente, R::rasJourFerie})
      obstacles.Inclure(r);
    const TypePlaceEtDuree emplacement =
        TypePlaceEtDuree::Create(placeVraie.Place, placeVraie.Duree, cours.Periode, placement);
    if (AAnalyseur.GenantsExistent(ACours, emplacement, obstacles)) {
      AjouterCodeRefus(ARefus, C::CODE_REFUS_SUPERPOSITION);
      return;
    }
  }

  // One transaction per course: a refusal undoes this course alone, and the list goes on with the
  // next.
  IPtr<ITransactionBase> transaction = CreerTransaction(false);
  try {
    TypeOptionsDeposeCours optionsDepose{OD::cAutoriserDeposeVerrouilles};
    if (APourFractionnementSansDepose) optionsDepose.Inclure(OD::cSubstitutsGarantisViables);
    // Taken off over the full set of weeks, before its potential weeks change, so that the later
    // placement starts from a course with nothing on the grid.
    if (!api->Deposer(ACours, TypeDomaine::DomainePlein(), optionsDepose).EstVide())
      Arreter(C::CODE_REFUS_PLACEMENT_INVALIDE);
    // The course itself comes first, then its children if it is a father; the loops below give
    // them the same treatment.
    TCardinalDynArray modifies{ACours};
    modifies.insert(modifies.end(), fils.begin(), fils.end());
    for (uint32_t c : modifies) {
      TypeCours article = LireCours(c);
      article.DomainePotentiel = nouveau;
      if (ACalendrier != 0) article.NumeroCalendrier = ACalendrier;
      DoModifierCours(c, article);
    }
    const TypeOptionsModifRessource optionsRelation{TypeOptionModifRessource::cSansGererComposantes,
                                                    TypeOptionModifRessource::cModificationCollective};
    for (uint32_t c : modifies)
      for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(c)) {
        // The change is applied to each relation's own weeks instead of copying the course's new
        // ones, so a resource present for part of the weeks stays partial. A relation on weeks 1
        // to 5, with 11 added and 1 removed, becomes 2 to 5 and 11.
        const TypeDomaine semaines = (b.FRelationCoursRessource->Get(r).DomaineRelation + AAjoute) - AEnleve;
        if (!api->SetDomaineRelationCoursRessource(r, semaines, optionsRelation, {}).EstVide())
          Arreter(C::CODE_REFUS_PLACEMENT_INVALIDE);
      }
    const TypeCours pere = LireCours(ACours);
    for (uint32_t c : modifies) {
      TypeCours article = LireCours(c);
      if (c != ACours && article.Periode == pere.Periode)
        article.NumeroAlternance = pere.NumeroAlternance;
      else if (b.FRequetesAlternance)
        article.NumeroAlternance = b.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(article);
      DoModifierCours(c, article);
    }
    if (!placement.EstVide()) {
      TypeOptionsPlacementCours optionsPlacement{OP::cConserverVerrou};
      if (APourFractionnementSansDepose) optionsPlacement.Inclure(OP::cConserverTousAmenagements);
      const TypeResultatPlacement place =
          api->Placer(ACours, placeVraie.Place, cours.Periode, 0, placement, optionsPlacement);
      // Comparing with a default result is stricter than looking at the blocking conditions:
      // troublesome cousins alone also count as a failure and undo the change.
      if (!(place == TypeResultatPlacement())) Arreter(C::CODE_REFUS_PLACEMENT_INVALIDE);
      // The state comes from the copy read at the start, since the record itself has been taken
      // off and rewritten in the meantime.
      if (cours.Etat == E::Impose) api->ModifierVerrou(ACours, TypeVerrou::VerrouilleMemePlace);
    }
    transaction->Commit();
  } catch (const ETransmetteurRefus& e) {
    // The rollback comes before the codes are counted, and the exception stops here so that the
    // caller's loop goes on.
    transaction->Rollback();
    AjouterRefus(ARefus, e.Codes());
  } catch (...) {
    // Other exceptions are not refusals: this course is undone, then the exception leaves
    // ModifierDomaine and the rest of the list is not handled.
    transaction->Rollback();
    throw;
  }
}

// --- violations ------------------------------------------------------------------------------------------------

void TServicePlacementCoursDirect::ActiverViolations(TypeOptionViolation AAction) {
  TGestionViolations* gestion = GestionViolationsDeBase(*FBaseXiZYV);
  if (!gestion) throw EOperationNonApplicable(MsgViolationsSansGestion);
  // The mode is checked before the action, so even an action that the switch ignores raises this
  // error outside local commit.
  if (gestion->GetModeCommit() != cCommitLocal) throw EOperationNonApplicable(MsgViolationsHorsServeur);
  switch (AAction) {
    case TypeOptionViolation::cActiverViolations: gestion->Activer(true); break;
    case TypeOptionViolation::cDesactiverViolations: gestion->Activer(false); break;
    case TypeOptionViolation::cReconstruireViolations: gestion->ReconstruireViolationsCourantes(); break;
    // Any other value is accepted and does nothing.
    default: break;
  }
}

void TServicePlacementCoursDirect::MettreAJourViolations(const TCardinalDynArray& ACours,
                                                         const TypeDomaineHebdomadaire& ADomaineModifie,
                                                         uint32_t AAnciennePlaceVraie) {
  TGestionViolations* gestion = GestionViolationsDeBase(*FBaseXiZYV);
  // A missing manager and an inactive one give the same error. The state and argument checks come
  // before the test for an empty request, so a misplaced call is reported even with nothing to
  // update.
  if (!gestion || !gestion->GestionActive()) throw EOperationNonApplicable(MsgMajViolationsInactives);
  // One old place can describe only one course, so with several courses only the value standing
  // for none is accepted.
  if (ACours.size() > 1 && AAnciennePlaceVraie != AucuneAnciennePlaceVraie)
    throw EArgumentInvalide(MsgMajViolationsPlusieursImposes);
  if (gestion->GetModeCommit() != cCommitLocal) throw EOperationNonApplicable(MsgMajViolationsHorsServeur);
  const TypeDomaine domaine = SemainesValides(ADomaineModifie);
  if (domaine.EstVide() || ACours.empty()) return;
  TBaseXiZYV& b = *FBaseXiZYV;
  TEtatMoteur& etat = EtatMoteur(b);
  TypeInfoGrilleCalcul grille{};
  b.FParametresGrille->ExtractInfosBase(grille);
  // The values are built once, from the grid, the engine's reserves and the current set of
  // relaxations, and are shared by the courses of the call.
  TValeursPlacesAssouplies valeurs(grille, etat.Reserves(), JeuDAssouplissementsCourant(b), &b);
  // The single-course call is kept apart because it alone takes the old place; the list call has
  // no parameter for it.
  if (ACours.size() == 1)
    gestion->MajViolationsCoursNumero(ACours.front(), domaine, valeurs, AAnciennePlaceVraie);
  else
    gestion->MajViolationsListeCours(std::vector<uint32_t>(ACours.begin(), ACours.end()), domaine, valeurs);
}

}  // namespace nv
