#include "engine/placement/faire_place.h"

#include <algorithm>
#include <string>

#include "core/journaux_evenements.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/marques_cours.h"
#include "engine/placement/analyseur_superposition.h"
#include "kernel/net_fichier.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_domaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using S = TypeStatutCours;
using O = TypeObstacleSuperposition;
using D = TypeDrapeauEtape;

// The statuses whose courses can stand in the way of a course being placed.
const TypeEnsembleStatut StatutsGenants{S::EnseignementNormal, S::EnseignementRemplacement, S::EnseignementAnnule,
                                        S::EnseignementPermanence};

// What stops a placement whatever the mode; a red-locked course stops it in automatic mode only.
const TypeObstaclesSuperposition ConditionsArret{O::rasGenantsClotures, O::rasGenantsCollectifs, O::rasGenantsFreres,
                                                 O::rasGenantsAvecResiduIllicite, O::rasHorsGrille};

// The weeks of the whole calendar periods that ADomaine touches (the base without its domain queries keeps
// the weeks as they are).
TypeDomaine PeriodesEntieres(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, uint32_t ANumeroCalendrier) {
  if (!ABase.FRequetesDomaines) return ADomaine;
  return ABase.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(ADomaine, ANumeroCalendrier);
}

// The year's weeks of the frequency of a fortnight kind.
TypeDomaine SemainesDeFrequence(TBaseXiZYV& ABase, TypeGenrePeriode APeriode) {
  if (!ABase.FParametresAnnee) return TypeDomaine::DomainePlein();
  const TypeDomainesFrequences& frequences = ABase.FParametresAnnee->DomainesFrequences();
  const size_t f = static_cast<size_t>(FrequencePlaceDeGenrePeriode(APeriode));
  return f < frequences.size() ? frequences[f] : TypeDomaine();
}

// Journals a refused removal; journalling never fails towards the engine.
void JournaliserDeposeRefusee(uint32_t ANumeroCours, const TypeRefus& ARefus) {
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements()) {
      std::string codes;
      RefusEnChaine(ARefus, codes);
      journaux->AjouterEvenement(CategorieJournalBase, PrioriteAvertissement, MsgOperationDeposeRefusee,
                                 "cours " + std::to_string(ANumeroCours) + " " + codes, 1);
    }
  } catch (...) {
  }
}

TypeRefus RefusAnormal() {
  TypeRefus refus;
  refus.Inclure(TypeCodeRefus::CODE_REFUS_ANORMAL);
  return refus;
}

// The obstacles of the zone, the simple blocking courses when no stop condition is met; the analyser
// lives for this call only.
struct TypeGenantsTrouves {
  TypeObstaclesSuperposition Obstacles;
  TCardinalDynArray Simples;
  bool SansArret = false;
};

TypeGenantsTrouves ChercherGenantsZone(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeCours& ACours,
                                       const TypePlaceEtDuree& AZone, bool AAutomatique) {
  TAnalyseurSuperposition analyseur(ABase, StatutsGenants);
  TypePlaceEtDuree zone = AZone;
  if (ACours.Parente == TypeParenteCours::CoursFils) {
    analyseur.SetPereEnPersonnalisation(ACours.NumeroCoursPere);
    // The child's place counts from its father's place while the father is placed.
    if (EstPlace(ABase.FCours->EtatCours(ANumeroCours)))
      if (const TypeCours* pere = ABase.FCours->Contenu(ACours.NumeroCoursPere)) zone.Place += pere->Place;
  }
  TypeObstaclesSuperposition arret = ConditionsArret;
  if (AAutomatique) arret.Inclure(O::rasGenantsVerrouillesRouges);
  TypeGenantsTrouves trouves;
  trouves.Obstacles = analyseur.ChercherGenants(ANumeroCours, zone, arret);
  trouves.SansArret = !ObstaclesSeRencontrent(trouves.Obstacles, arret);
  if (trouves.SansArret) trouves.Simples = analyseur.GetListeGenantsSimples();
  return trouves;
}

// One blocking course taken out of the zone's weeks: a normal course at father level, a substitute one
// losing the weeks, or, keeping the arrangements, the course being placed cancelled there. The refusals
// of the removal of a normal course.
TypeRefus TraiterGenant(TBaseXiZYV& ABase, const TOperationsPlacement& AOperations, uint32_t ANumeroCours,
                        uint32_t AGenant, const TypeDomaine& ASemainesZone, DrapeauxEtape ADrapeaux) {
  const TypeCours* genant = ABase.FCours->Contenu(AGenant);
  if (!genant) return {};
  if (genant->StatutCours == S::EnseignementNormal)
    return DeposerCoursGenant(ABase, AOperations, genant->NumeroCoursPere, ASemainesZone,
                              ADrapeaux.Contient(D::deModeAutomatique));
  IPtr<IServiceSubstitut> substituts = ABase.GetService<IServiceSubstitut>();
  if (!substituts) {
    const TypeRefus refus = RefusAnormal();
    JournaliserDeposeRefusee(AGenant, refus);
    return refus;
  }
  if (!ADrapeaux.Contient(D::deConserverAmenagements))
    substituts->EnleverDomaineDeSubstitutNumero(AGenant, ASemainesZone, ANumeroCours);
  else
    substituts->AnnulerCours(ANumeroCours, ASemainesZone * genant->DomaineCours,
                             TypeGenreCauseAnnulation::gcaPourFairePlace, 0, false);
  return {};
}

}  // namespace

bool FairePlace(TBaseXiZYV& ABase, const TOperationsPlacement& AOperations, uint32_t ANumeroCours, uint32_t APlace,
                uint32_t ADuree, TypeResultatPlacement& AResultat, DrapeauxEtape ADrapeaux, const TypeDomaine& ADomaine,
                TypeGenrePeriode APeriode) {
  const TypeCours* article = ABase.FCours->Contenu(ANumeroCours);
  if (!article || APeriode == TypeGenrePeriode::SemaineQ) return true;
  const TypeCours cours = *article;
  const bool automatique = ADrapeaux.Contient(D::deModeAutomatique);
  const TypeDomaine domaine = automatique ? ADomaine : PeriodesEntieres(ABase, ADomaine, cours.NumeroCalendrier);
  const TypePlaceEtDuree zone =
      TypePlaceEtDuree::Create(APlace, ADuree, APeriode, domaine * SemainesDeFrequence(ABase, APeriode));

  // A father whose children are volatile leaves its place and has its children rearranged first.
  if (cours.Parente == TypeParenteCours::CoursPere && cours.CoursFilsVolatiles &&
      ADrapeaux.Contient(D::deReorganiserFils)) {
    if (EstPlace(cours.Etat)) DeposerCoursNumero(ABase, AOperations, ANumeroCours, domaine, false);
    if (AOperations.ReorganiserFilsVolatiles)
      AOperations.ReorganiserFilsVolatiles(ANumeroCours, APeriode, APlace, domaine);
  }

  const TypeGenantsTrouves trouves = ChercherGenantsZone(ABase, ANumeroCours, cours, zone, automatique);
  if (!PlacementRefuse(AResultat)) AResultat.CousinsGenants = trouves.Simples;
  if (!trouves.SansArret) {
    AResultat.ConditionsBloquantes = UnionObstacles(AResultat.ConditionsBloquantes, trouves.Obstacles);
    return false;
  }

  for (uint32_t genant : trouves.Simples) {
    const TypeRefus refus = TraiterGenant(ABase, AOperations, ANumeroCours, genant, zone.Domaine, ADrapeaux);
    if (refus.EstVide()) continue;
    // The removal was refused (and journaled): the course must not share the blocker's place, so the
    // placement stops here with the blockers named, that one among them.
    TCardinalDynArray& genants = AResultat.CousinsGenants;
    if (std::find(genants.begin(), genants.end(), genant) == genants.end()) genants.push_back(genant);
    TypeObstaclesSuperposition simples;
    simples.Inclure(O::rasGenantsSimples);
    AResultat.ConditionsBloquantes =
        UnionObstacles(AResultat.ConditionsBloquantes, UnionObstacles(trouves.Obstacles, simples));
    return false;
  }

  const bool listeVide = AResultat.CousinsGenants.empty();
  TCardinalDynArray restants;
  for (uint32_t numero : AResultat.CousinsGenants)
    if (ABase.FCours->Existe(numero)) restants.push_back(numero);
  AResultat.CousinsGenants = std::move(restants);
  if (listeVide || !AResultat.CousinsGenants.empty())
    AResultat.ConditionsBloquantes = UnionObstacles(AResultat.ConditionsBloquantes, trouves.Obstacles);
  return true;
}

TypeRefus DeposerCoursGenant(TBaseXiZYV& ABase, const TOperationsPlacement& AOperations, uint32_t ANumeroCours,
                             const TypeDomaine& ADomaine, bool AAutomatique) {
  const TypeCours* cours = ABase.FCours->Contenu(ANumeroCours);
  if (!cours || cours->Parente == TypeParenteCours::CoursFils || !EstPlace(cours->Etat)) return {};
  if (AAutomatique) {
    const TypeDomaine domaine =
        ABase.FRequetesCours ? ABase.FRequetesCours->DomaineTraitementCoursNumero(ANumeroCours, ADomaine, true, false)
                             : ADomaine;
    return DeposerCoursNumero(ABase, AOperations, ANumeroCours, domaine, true);
  }
  const uint32_t calendrier = cours->NumeroCalendrier;
  MarquerFamille7DesCours(ABase, {ANumeroCours}, 0);
  return DeposerCoursNumero(ABase, AOperations, ANumeroCours, PeriodesEntieres(ABase, ADomaine, calendrier), false);
}

TypeRefus DeposerCoursNumero(TBaseXiZYV& ABase, const TOperationsPlacement& AOperations, uint32_t ANumeroCours,
                             const TypeDomaine& ADomaine, bool AExtraire) {
  const TypeCours* article = ABase.FCours->Contenu(ANumeroCours);
  if (!article) return {};
  const TypeCours cours = *article;
  TypeRefus refus;
  if (cours.Parente == TypeParenteCours::CoursFils) {
    if (AOperations.DeposerFils)
      refus =
          AOperations.DeposerFils(ANumeroCours, ADomaine, cours.Place, cours.Periode, cours.EstExtrait || AExtraire);
  } else if (IPtr<IServiceCours> service = ABase.GetService<IServiceCours>()) {
    TypeOptionsDeposeCours options{TypeOptionDeposeCours::cAutoriserDeposeVerrouilles};
    if (AExtraire) options.Inclure(TypeOptionDeposeCours::cExtraireCoursDepose);
    refus = service->Deposer(ANumeroCours, ADomaine, options);
  } else {
    refus = RefusAnormal();
  }
  if (!refus.EstVide()) JournaliserDeposeRefusee(ANumeroCours, refus);
  return refus;
}

}  // namespace nv
