// The substitute-course interface: the lock, the making of room, the substitutes losing weeks or going,
// the notices; see api_substitut.h.
#include "services/courses/api_substitut.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/application_client_serveur.h"
#include "engine/domain/absences_ressource.h"
#include "engine/domain/erreurs_pose_substitut.h"
#include "engine/domain/jours_feries.h"
#include "engine/placement/analyseur_superposition.h"
#include "engine/placement/cours_locaux.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/service_table.h"

namespace nv {

// Makes room on the timetable for substitute courses: a slot is searched for blocking courses,
// then normal courses in the way are cancelled and substitutes in the way lose the weeks or are
// deleted. Weeks given up this way lead to an update that shrinks or deletes the making-room
// cancellations no longer needed. Nested operations hold a shared counter that postpones this
// update and gathers its weeks until the last one lets go. During the search the replaced course
// can be masked by reduced weeks written into the tables, put back before the real changes start.
// Notices stay silent in simulation.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSubstitut)

namespace {

using R = TypeObstacleSuperposition;
using S = TypeStatutCours;

// Normal courses are left out: the update of the cancellations looks for substitutes only, while
// the making of room adds the normal status to its own copy.
TypeEnsembleStatut StatutsSubstituts() {
  TypeEnsembleStatut s;
  s.Inclure(S::EnseignementRemplacement);
  s.Inclure(S::EnseignementAnnule);
  s.Inclure(S::EnseignementPermanence);
  return s;
}

TypeObstaclesSuperposition Obstacles(std::initializer_list<R> AKinds) {
  TypeObstaclesSuperposition o;
  for (R r : AKinds) o.Inclure(r);
  return o;
}

}  // namespace

// --- TModifCoursLocal -----------------------------------------------------------------------------------

TModifCoursLocal::~TModifCoursLocal() {
  // The destructor is what brings the weeks back when a search throws; a second exception leaving
  // it during that unwinding would end the program.
  try {
    ToutRetablir();
  } catch (...) {
    // Writing back in memory does not fail for articles that exist; nothing is to hide the outcome.
  }
}

// Takes the weeks off the course and off its teacher relations by writing to the tables directly.
// A teacher relation sharing no week with ADomaine is neither changed nor saved.
void TModifCoursLocal::IgnorerCours(uint32_t ANoCours, const TypeDomaine& ADomaine) {
  std::vector<std::pair<uint32_t, TypeRelationCoursRessource>> relations;
  FBaseXi.FRelationCoursRessource->ParcourirRelationsDuCours(
      ANoCours, TypeGenreRessource::Professeur, 0, 1,
      [&](uint32_t ANumero, const TypeRelationCoursRessource& ARelation) {
        if (!(ARelation.DomaineRelation * ADomaine).EstVide()) relations.emplace_back(ANumero, ARelation);
        return false;
      });
  // The relations were gathered first, so that the table is not rewritten while it is being
  // walked.
  for (auto& [numero, relation] : relations) {
    // try_emplace keeps the first value saved. If weeks 5 and then 7 are taken from a relation on
    // 1 to 10, the second call finds 1 to 10 already stored and does not replace it with the
    // reduced weeks.
    FAssocRelations.try_emplace(numero, relation.DomaineRelation);
    relation.DomaineRelation = relation.DomaineRelation - ADomaine;
    FBaseXi.FRelationCoursRessource->ModifierArticle(numero, relation);
  }
  TypeCours cours;
  if (!FBaseXi.FCours->TryGet(ANoCours, cours)) return;
  FAssocCours.try_emplace(ANoCours, cours.DomaineCours);
  cours.DomaineCours = cours.DomaineCours - ADomaine;
  FBaseXi.FCours->ModifierArticle(ANoCours, cours);
}

// Reads each record again and puts back its weeks alone, so a change made to another field
// meanwhile survives; a record gone since is skipped. Emptying both maps makes a second call, such
// as the destructor's, do nothing.
void TModifCoursLocal::ToutRetablir() {
  for (const auto& [numero, domaine] : FAssocCours) {
    TypeCours cours;
    if (!FBaseXi.FCours->TryGet(numero, cours)) continue;
    cours.DomaineCours = domaine;
    FBaseXi.FCours->ModifierArticle(numero, cours);
  }
  for (const auto& [numero, domaine] : FAssocRelations) {
    TypeRelationCoursRessource relation;
    if (!FBaseXi.FRelationCoursRessource->TryGet(numero, relation)) continue;
    relation.DomaineRelation = domaine;
    FBaseXi.FRelationCoursRessource->ModifierArticle(numero, relation);
  }
  FAssocCours.clear();
  FAssocRelations.clear();
}

// --- the lock guard ----------------------------------------------------------------------------------------

TAPISubstitut* GetAPISubstitut(TListeProxiesServicesInvocables* AListe) {
  // The counted reference ends with this function: the raw pointer returned is valid only while
  // something else, such as the list, keeps the service alive. Callers must expect null.
  IPtr<IServiceSubstitut> service = ServiceDeListe<IServiceSubstitut>(AListe);
  // varies: the list holds whichever object registered the interface (a test's double among them).
  return service ? dynamic_cast<TAPISubstitut*>(service.get()) : nullptr;
}

// --- registration ------------------------------------------------------------------------------------------

bool TAPISubstitut::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceSubstitut>(this, iid, obj) || TServiceAccesCoursDirect::ObtenirInterface(iid, obj);
}

void TAPISubstitut::DefinirProxies() {
  AjouterProxy(IServiceSubstitut::IID, IPtr<IProxyServiceInvocable>(Creer<TProxyServiceLocal>()), Visibilite);
}

// Raises instead of returning null, so callers can chain on the result without a test.
IPtr<IServiceSubstitutDirect> TAPISubstitut::Direct() const {
  IPtr<IServiceSubstitutDirect> direct = ServiceDeListe<IServiceSubstitutDirect>(ListeProxies());
  if (!direct) throw EOperationNonApplicable(std::string("TAPISubstitut.Direct") + MsgSubstitutNonDisponible);
  return direct;
}

uint32_t TAPISubstitut::PlacesParSemaine() const { return FBaseXiZYV->FParametresGrille->PlacesParSemaine(); }

// --- the making-room lock and update -------------------------------------------------------------------

void TAPISubstitut::VerrouillerMajAnnulationsPourFairePlace() { ++FVerrousMajAnnulations; }

// Only the release that brings the counter to 0 runs the update; one release too many is ignored.
// The gathered weeks are emptied before the call, so they are not carried into the next locked
// stretch.
void TAPISubstitut::DeverrouillerMajAnnulationsPourFairePlace() {
  if (FVerrousMajAnnulations <= 0) return;
  if (--FVerrousMajAnnulations > 0) return;
  const TypeDomaine domaine = FDomaineMajAnnulations;
  FDomaineMajAnnulations = TypeDomaine::DomaineVide();
  MettreAJourAnnulationsPourFairePlace(domaine);
}

// Under the lock, only adds the weeks to those waiting. Otherwise goes through the making-room
// cancellations and takes off the weeks of ADomaine on which no substitute blocks the cancelled
// course any more; cancellations with another cause are left alone.
void TAPISubstitut::MettreAJourAnnulationsPourFairePlace(TypeDomaine ADomaine) {
  if (FVerrousMajAnnulations > 0) {
    FDomaineMajAnnulations = FDomaineMajAnnulations + ADomaine;
    return;
  }
  if (ADomaine.EstVide()) return;
  TBaseXiZYV& b = *FBaseXiZYV;
  TAnalyseurSuperposition analyseur(b, StatutsSubstituts());
  // The zones searched below lie wholly in cancelled weeks; substitutes must count as blockers
  // there, or needed cancellations would look useless.
  analyseur.SetSubstitutsGenantsSurDomaineAnnule(true);
  IPtr<IServiceAnnulationCoursDirect> direct = ServiceDeListe<IServiceAnnulationCoursDirect>(ListeProxies());
  std::vector<uint32_t> aSupprimer;
  for (uint32_t numero : b.FAnnulationCours->NumerosArticles()) {
    const TypeAnnulationCours annulation = b.FAnnulationCours->Get(numero);
    if (annulation.GenreCauseAnnulation != TypeGenreCauseAnnulation::gcaPourFairePlace) continue;
    TypeCours cours;
    if (!b.FCours->TryGet(annulation.NumeroCours, cours)) {
      // Deletions wait until the loop is over, so the cancellations are not removed while they are
      // being examined.
      aSupprimer.push_back(numero);
      continue;
    }
    const TypePlaceEtDuree zone =
        TypePlaceEtDuree::Create(b.FCours->PlaceVraie(cours), cours.Duree, cours.Periode,
                                 cours.DomaineCours * ADomaine * annulation.DomaineAnnulation);
    if (zone.Domaine.EstVide()) continue;
    const TypeObstaclesSuperposition trouves =
        analyseur.ChercherGenants(annulation.NumeroCours, zone, Obstacles({R::rasGenantsCollectifs}));
    // A collective blocker leaves the cancellation whole, since the weeks below are worked out
    // from the simple blockers alone.
    if (trouves.Contient(R::rasGenantsCollectifs)) continue;
    TypeDomaine occupe;
    for (uint32_t genant : analyseur.GetListeGenantsSimples()) occupe = occupe + b.FCours->Get(genant).DomaineCours;
    // With a cancellation on weeks 3 to 6, ADomaine 3 to 4 and a blocker on week 4, week 3 is
    // freed and the cancellation keeps 4 to 6. Weeks outside ADomaine are never given back here.
    const TypeDomaine libere = ADomaine - occupe;
    if (libere.EstVide()) continue;
    const TypeDomaine nouveau = annulation.DomaineAnnulation - libere;
    if (nouveau.EstVide())
      aSupprimer.push_back(numero);
    else
      direct->ModifierDomaine(numero, annulation.DomaineAnnulation.EnDomaineHebdomadaire(),
                              nouveau.EnDomaineHebdomadaire());
  }
  for (uint32_t numero : aSupprimer)
    if (b.FAnnulationCours->Existe(numero)) direct->Supprimer(numero);
}

// --- making room ---------------------------------------------------------------------------------------

void TAPISubstitut::FairePlaceSubstitutCourant(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlace,
                                               uint32_t ADuree, bool AForcer, uint32_t ACousinGenantNormal,
                                               const TypeDomaine& ADomaineGenantNormal, bool APourCoursBidon) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const uint32_t parJour = b.FParametresGrille->PlacesParJour();
  // A slot may end one place past the day's last place, not more.
  if (parJour > 0 && (APlace % parJour) + ADuree > parJour + 1) throw Exception(MsgCoursDepasseGrille);
  const TypePlaceEtDuree zone = TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB, ADomaine);
  TypeObstaclesSuperposition obstacles;
  // A dummy course skips the absence and holiday tests; only collective blockers can then stop a
  // forced call.
  if (!APourCoursBidon) {
    if (CoursTouchesParAbsences(b, ACours, zone, nullptr)) obstacles.Inclure(R::rasRessourceAbsente);
    if (PlaceEtDureeSurJourFerie(b, zone, nullptr, false)) obstacles.Inclure(R::rasJourFerie);
  }
  const TypeObstaclesSuperposition arret =
      APourCoursBidon ? Obstacles({R::rasGenantsCollectifs})
                      : Obstacles({R::rasGenantsCollectifs, R::rasRessourceAbsente, R::rasJourFerie});
  // AForcer chooses between the two sets: forced, simple blockers are accepted and moved out of
  // the way below; unforced, they refuse the slot too. The refusal comes before any cancellation
  // is written.
  const TypeObstaclesSuperposition refus = UnionObstacles(
      arret, Obstacles({R::rasGenantsSimples, R::rasGenantsSimplesDontSubstituts, R::rasGenantsSimplesDontNormaux}));
  TypeEnsembleStatut statuts = StatutsSubstituts();
  statuts.Inclure(S::EnseignementNormal);
  TAnalyseurSuperposition analyseur(b, statuts);
  TCardinalDynArray genants;
  TypeNumerosEtDomaines dejaAnnules;
  {
    // The normal course being replaced does not block its own substitute on the replaced weeks.
    TModifCoursLocal masque(b);
    // The mask must end with this block: the loops below need the true weeks of the courses, and a
    // later restoration would overwrite the weeks they change.
    if (ACousinGenantNormal != 0) masque.IgnorerCours(ACousinGenantNormal, ADomaineGenantNormal);
    obstacles = UnionObstacles(obstacles, analyseur.ChercherGenants(ACours, zone, arret));
    genants = analyseur.GetListeGenantsSimples();
    dejaAnnules = analyseur.CousinsDejaAnnules().GetListe();
  }
  if (ObstaclesSeRencontrent(obstacles, AForcer ? arret : refus))
    throw EErreurPoseSubstitutFairePlace(b, obstacles, zone, genants);
  // The replaced course is spared on its replaced weeks: for a substitute on 5 to 8 replacing it
  // on 5 to 6, it is cancelled on 7 to 8 at most. A blocking substitute loses the weeks instead,
  // and is deleted if none remain.
  for (uint32_t genant : genants) {
    TypeDomaine semaines = ADomaine;
    if (genant == ACousinGenantNormal) semaines = semaines - ADomaineGenantNormal;
    if (semaines.EstVide()) continue;
    TypeCours cours;
    if (!b.FCours->TryGet(genant, cours)) continue;
    if (cours.StatutCours == S::EnseignementNormal)
      AnnulerCours(genant, semaines * cours.DomaineCours, TypeGenreCauseAnnulation::gcaPourFairePlace, 0, false);
    else if (EstStatutSubstitut(cours.StatutCours))
      EnleverDomaineDeSubstitutNumero(genant, semaines, ACours);
  }
  if (dejaAnnules.empty()) return;
  IPtr<IServiceAnnulationCours> annulations = ServiceDeListe<IServiceAnnulationCours>(ListeProxies());
  // Courses already cancelled on the slot were not simple blockers, so they are handled apart: the
  // making-room cause is requested for them too, with the same exception for the replaced course.
  for (const TypeNumeroEtDomaine& deja : dejaAnnules) {
    TypeDomaine semaines = deja.Domaine;
    if (deja.Numero == ACousinGenantNormal) semaines = semaines - ADomaineGenantNormal;
    if (!semaines.EstVide())
      annulations->AnnulerCoursPourCause(deja.Numero, TypeGenreCauseAnnulation::gcaPourFairePlace, 0, semaines);
  }
}

// Each substitute touching ADomaine is handled over all its weeks, not just the shared ones, and
// with force. One failure does not stop the others.
void TAPISubstitut::FairePlaceATousSubstitutsSurDomaine(TypeDomaine ADomaine) {
  TBaseXiZYV& b = *FBaseXiZYV;
  for (uint32_t numero : b.FCours->NumerosArticles()) {
    TypeCours cours;
    // Read afresh at each turn, because making room for an earlier substitute may have deleted
    // this one or reduced its weeks.
    if (!b.FCours->TryGet(numero, cours) || !EstStatutSubstitut(cours.StatutCours)) continue;
    if ((cours.DomaineCours * ADomaine).EstVide()) continue;
    try {
      const uint32_t normal = b.FRelationCoursSubstitut->NumeroCoursRemplace(numero);
      FairePlaceSubstitutCourant(numero, cours.DomaineCours, b.FCours->PlaceVraie(cours), cours.Duree, true, normal,
                                 b.FRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(numero), false);
    } catch (const std::exception&) {
      // A substitute that cannot get its room back is left as it stands.
    }
  }
  MettreAJourAnnulationsPourFairePlace(ADomaine);
}

// --- substitutes losing weeks, going, split ---------------------------------------------------------------

bool TAPISubstitut::SubstitutNumeroPasChangeDeSemaine(uint32_t ASubstitut) {
  TypeCours cours;
  if (!FBaseXiZYV->FCours->TryGet(ASubstitut, cours)) return false;
  return cours.DomaineCours == FBaseXiZYV->FRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(ASubstitut);
}

// ADeposePar, the course that takes the place, serves only when no week remains and the substitute
// is deleted; it then goes into the notice.
void TAPISubstitut::EnleverDomaineDeSubstitutNumero(uint32_t ASubstitut, TypeDomaine ADomaine, uint32_t ADeposePar) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours substitut;
  if (!b.FCours->TryGet(ASubstitut, substitut)) return;
  const TypeDomaine reste = substitut.DomaineCours - ADomaine;
  if (reste.EstVide()) {
    SupprimerSubstitut(ASubstitut, ADeposePar);
    return;
  }
  {
    TVerrouMajAnnulations verrou(*this);
    // Tested before the substitute's weeks change, as it compares them with the replaced weeks. A
    // substitute on 3 to 6 replacing 3 to 6 and losing 5 has both set to 3, 4 and 6; one moved to
    // other weeks keeps its replaced weeks as they are.
    if (SubstitutNumeroPasChangeDeSemaine(ASubstitut)) {
      const TCardinalDynArray relations = b.FRelationCoursSubstitut->NumerosArticlesDeCoursSubstitutNumero(ASubstitut);
      if (!relations.empty())
        ServiceDeListe<IServiceRelationCoursSubstitut>(ListeProxies())
            ->ModifierDomaine(relations.front(), TypeDomaine::DomainePlein(), reste);
    }
    Direct()->ModifierDomaineSubstitut(ASubstitut, reste);
    // The lock is still held, so this only records the weeks; the update runs once the substitute
    // has its reduced weeks.
    MettreAJourAnnulationsPourFairePlace(ADomaine);
  }
  // Announces the weeks really lost: a substitute on 3 to 6 asked to give up 6 to 9 reports week 6
  // alone.
  NotifierApresModifSubstitut(ASubstitut, substitut.DomaineCours - reste);
}

void TAPISubstitut::SupprimerSubstitut(uint32_t ASubstitut, uint32_t ADeposePar) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours substitut;
  if (!b.FCours->TryGet(ASubstitut, substitut)) return;
  // A place at or beyond the week's number of places means the substitute is not on the grid, and
  // its deletion then goes unannounced. Worked out beforehand, as the record may be gone
  // afterwards.
  const bool surGrille = b.FCours->PlaceVraie(substitut) < PlacesParSemaine();
  if (surGrille) NotifierAvantSupprSubstitut(ASubstitut, ADeposePar);
  {
    TVerrouMajAnnulations verrou(*this);
    try {
      ServiceDeListe<IServiceCours>(ListeProxies())
          ->Supprimer(ASubstitut,
                      TypeOptionsSuppressionCours{TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles});
    } catch (const std::exception&) {
      // A substitute that cannot be deleted stays; the cancellations are brought up to date all the same.
    }
    MettreAJourAnnulationsPourFairePlace(substitut.DomaineCours);
  }
  if (surGrille) NotifierApresSupprSubstitut();
}

// Moves the weeks ADomaineInchange to a new copy of the substitute: from one on 1 to 10 split at 4
// to 5, the copy takes 4 to 5 and the original keeps the rest. Returns the copy's number, or 0 if
// none was created.
uint32_t TAPISubstitut::FractionnerSubstitutNumero(uint32_t ASubstitut, const TypeDomaine& ADomaineInchange,
                                                   uint32_t ACoursNormalPartieFractionnee) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours substitut = LireCours(ASubstitut);
  TypeCours copie = substitut;
  // Cleared so that the copy does not carry the original's identifiers.
  copie.Ident = 0;
  copie.IdentifiantCours = 0;
  copie.DomaineCours = ADomaineInchange;
  copie.DomainePotentiel = ADomaineInchange;
  const uint32_t numero = DoCreerCours(copie);
  if (numero == 0) return 0;
  // The resources are handed over before room is made, so that the search runs on a copy that
  // already has them.
  TransfererRelationsVersDomainePotentielCible(ASubstitut, numero, ADomaineInchange, nullptr, false);
  // The substitute blocks its copy and so loses the weeks.
  FairePlaceSubstitutCourant(numero, ADomaineInchange, b.FCours->PlaceVraie(substitut), substitut.Duree, true, 0,
                             TypeDomaine::DomaineVide(), false);
  const uint32_t normal = ACoursNormalPartieFractionnee != 0
                              ? ACoursNormalPartieFractionnee
                              : b.FRelationCoursSubstitut->NumeroCoursRemplace(ASubstitut);
  if (normal != 0) {
    uint32_t relation = 0;
    ServiceDeListe<IServiceRelationCoursSubstitut>(ListeProxies())->Creer(normal, numero, ADomaineInchange, relation);
  }
  NotifierApresModifSubstitut(numero, ADomaineInchange);
  return numero;
}

// Cuts a hole out of a slot, ends excluded. Start 10, length 6 with a hole at 12, length 2 leaves
// 10 to 11 and 14 to 15. A missing piece has length 0, which is the sign to test since 0 is also a
// valid place. When the hole misses the slot or covers it whole, returns false and leaves the
// outputs untouched.
bool TAPISubstitut::CalculerPlacesReliquats(uint32_t ADebutInitial, uint32_t ADureeInitial, uint32_t ADebutTrou,
                                            uint32_t ADureeTrou, uint32_t& ADebutAvant, uint32_t& ADureeAvant,
                                            uint32_t& ADebutApres, uint32_t& ADureeApres) {
  const uint32_t finInitial = ADebutInitial + ADureeInitial;
  const uint32_t finTrou = ADebutTrou + ADureeTrou;
  if (ADebutTrou >= finInitial || finTrou <= ADebutInitial) return false;
  if (ADebutTrou <= ADebutInitial && finTrou >= finInitial) return false;
  ADebutAvant = ADureeAvant = ADebutApres = ADureeApres = 0;
  if (ADebutInitial < ADebutTrou) {
    ADebutAvant = ADebutInitial;
    ADureeAvant = ADebutTrou - ADebutInitial;
  }
  if (finTrou < finInitial) {
    ADebutApres = finTrou;
    ADureeApres = finInitial - finTrou;
  }
  return true;
}

// --- notices -------------------------------------------------------------------------------------------

void TAPISubstitut::NotifierAnnulationCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  if (FBaseXiZYV->EnSimulation()) return;
  TypeDomaine semaines = ADomaine;
  FBaseXiZYV->Publisher().NotifierApiHebdo(cNotifAnnulationCours, ACours, &semaines);
  TApplicationClientServeur::NotifierChangement(TC_ZYV);
}

void TAPISubstitut::NotifierApresModifSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
  if (FBaseXiZYV->EnSimulation()) return;
  TApplicationClientServeur::NotifierChangement(TC_ZYV);
  TypeDomaine semaines = ADomaine;
  FBaseXiZYV->Publisher().NotifierApiHebdo(cNotifApresModifSubstitut, ASubstitut, &semaines);
}

// Must run while the record still exists, since the weeks announced are read from it.
void TAPISubstitut::NotifierAvantSupprSubstitut(uint32_t ASubstitut, uint32_t ADeposePar) {
  if (FBaseXiZYV->EnSimulation()) return;
  TypeCours substitut;
  if (!FBaseXiZYV->FCours->TryGet(ASubstitut, substitut)) return;
  TypeDomaine semaines = substitut.DomaineCours;
  FBaseXiZYV->Publisher().NotifierApiHebdo(cNotifAvantSupprSubstitut, ASubstitut, &semaines, ADeposePar);
}

void TAPISubstitut::NotifierApresSupprSubstitut() {
  if (FBaseXiZYV->EnSimulation()) return;
  // The course is gone by now, so neither number nor weeks are given; the notice sent before the
  // deletion carried them.
  FBaseXiZYV->Publisher().NotifierApiHebdo(cNotifApresSupprSubstitut, 0, nullptr);
  TApplicationClientServeur::NotifierChangement(TC_ZYV);
}

}  // namespace nv
