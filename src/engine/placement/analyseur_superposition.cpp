// The overlap analyser over the cousin search.
#include "engine/placement/analyseur_superposition.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/placement/contraintes_calendrier.h"
#include "engine/placement/cousins.h"
#include "engine/placement/places_prises_ressources.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_ressource.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using O = TypeObstacleSuperposition;
using S = TypeStatutCours;

// Room groups nest on two levels; a climb longer than this has met a cycle.
constexpr size_t NiveauxSallesMax = 8;

// Class councils are neither substitutes nor normal teaching, so tests that pair this function
// with EnseignementNormal leave them out of both branches.
bool EstSubstitut(TypeStatutCours AStatut) {
  return AStatut == S::EnseignementRemplacement || AStatut == S::EnseignementAnnule ||
         AStatut == S::EnseignementPermanence;
}

// The year's weeks of the frequency of a week kind.
TypeDomaine SemainesDeFrequence(TBaseXiZYV& ABase, TypeGenrePeriode APeriode) {
  // Without year parameters the full domain comes back, so intersecting with it restricts nothing.
  // A frequency beyond the table gives the opposite, an empty domain, which empties whatever it is
  // intersected with.
  if (!ABase.FParametresAnnee) return TypeDomaine::DomainePlein();
  const TypeDomainesFrequences& frequences = ABase.FParametresAnnee->DomainesFrequences();
  const size_t f = static_cast<size_t>(FrequencePlaceDeGenrePeriode(APeriode));
  return f < frequences.size() ? frequences[f] : TypeDomaine();
}

// Without the substitute queries nothing counts as cancelled: the empty domain makes the callers
// keep the weeks they were looking at.
TypeDomaine Annulations(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  return ABase.FRequetesSubstituts
             ? ABase.FRequetesSubstituts->DomaineAnnulationCoursNumero(ANumeroCours, ToutesCausesAnnulation)
             : TypeDomaine();
}

}  // namespace

TypeObstaclesSuperposition UnionObstacles(const TypeObstaclesSuperposition& A, const TypeObstaclesSuperposition& B) {
  TypeObstaclesSuperposition u = A;
  for (size_t i = 0; i < sizeof u.Octets; ++i) u.Octets[i] |= B.Octets[i];
  return u;
}

// True as soon as one flag is common to both sets. An empty set meets nothing, so a search run
// with empty stop conditions is never cut short by this test.
bool ObstaclesSeRencontrent(const TypeObstaclesSuperposition& A, const TypeObstaclesSuperposition& B) {
  for (size_t i = 0; i < sizeof A.Octets; ++i)
    if (A.Octets[i] & B.Octets[i]) return true;
  return false;
}

// Lists why a course found in the way on ADomaine is hard to move. rasGenantsSimples is present
// from the start; the other flags are added to it, and the search stops if one of them belongs to
// the stop conditions.
TypeObstaclesSuperposition ObstaclesDuGenant(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeCours& ACours,
                                             const TypeDomaine& ADomaine) {
  TypeObstaclesSuperposition obstacles{O::rasGenantsSimples};
  if (ACours.Etat == TypeEtatCours::Impose) obstacles.Inclure(O::rasGenantsVerrouillesRouges);
  if (ABase.FRequetesDomaines) {
    const TypeDomaine clotures = ABase.FRequetesDomaines->DomaineClotureDuCalendrier(ACours.NumeroCalendrier);
    // A course that may not be split is judged on its whole domain, because moving it on the
    // overlapping weeks moves the others too. A divisible one is judged only on the weeks where it
    // is in the way.
    if (ADomaine.Rencontre(clotures) || (!ACours.Fractionnable && ACours.DomaineCours.Rencontre(clotures)))
      obstacles.Inclure(O::rasGenantsClotures);
  }
  // What the course would keep if the overlapping weeks were taken from it. With potential weeks 1
  // to 10 and an overlap on 1 to 4, the rest is 5 to 10, and the flag is set when
  // DomaineHorsChoixSemaine finds some of those weeks not allowed.
  const TypeDomaine reste = ACours.DomainePotentiel - ADomaine;
  if (!reste.EstVide() && !DomaineHorsChoixSemaine(ABase, ANumeroCours, reste).EstVide())
    obstacles.Inclure(O::rasGenantsAvecResiduIllicite);
  return obstacles;
}

// ---------------------------------------------------------------------------------------------------
// TInfoOccurrences

TInfoOccurrences::TInfoOccurrences(TBaseXiZYV& ABase, const TypePlaceEtDuree& AEmplacement)
    : TListeVecteursSemaineInteger(AEmplacement.Duree), FBaseXi(ABase), FEmplacement(AEmplacement) {}

// Adds one occurrence on the given weeks at each studied place the course covers. Vector k stands
// for studied place + k: for a study at place 10 lasting 4, a course at place 12 lasting 3 covers
// 12 to 14, so vectors 2 and 3 are incremented and place 14 is ignored. The sums are made on 64
// bits so that a large duration cannot wrap.
void TInfoOccurrences::AjouterOccurrence(uint32_t ANumeroCours, uint32_t APlaceVraie, const TypeDomaine& ADomaine) {
  const TypeCours cours = FBaseXi.FCours->Get(ANumeroCours);
  FObstacles = UnionObstacles(FObstacles, ObstaclesDuGenant(FBaseXi, ANumeroCours, cours, ADomaine));
  const uint64_t fin = uint64_t{APlaceVraie} + cours.Duree;
  for (uint32_t k = 0; k < NbVecteurs(); ++k) {
    const uint64_t place = uint64_t{FEmplacement.Place} + k;
    if (place >= APlaceVraie && place < fin) GetVecteur(k)->Incrementer(ADomaine, 1);
  }
}

// The obstacles describe the counted courses, so they are emptied together with the counts.
void TInfoOccurrences::Vider() {
  TListeVecteursSemaineInteger::Vider();
  FObstacles = {};
}

// Sums the counts offset by offset and joins the reasons. Both sides must describe the same
// studied place and duration, since vectors are matched by offset and not by real place.
void TInfoOccurrences::AjouterInfo(const TInfoOccurrences& AInfo) {
  FObstacles = UnionObstacles(FObstacles, AInfo.FObstacles);
  Ajouter(AInfo);
}

// The weeks on which at least one offset goes over the threshold. A count equal to the threshold
// is still within it, so a capacity can be passed as it is.
TypeDomaine TInfoOccurrences::DomaineOuDepasse(int32_t ASeuil) const {
  TypeDomaine d;
  for (uint32_t k = 0; k < NbVecteurs(); ++k) d = d + GetVecteur(k)->OuEstPlusGrand(ASeuil);
  return d;
}

// Each offset is compared with the threshold of the same offset; those for which ASeuils has no
// vector add no week.
TypeDomaine TInfoOccurrences::DomaineOuDepasse(const TInfoOccurrences& ASeuils) const {
  TypeDomaine d;
  for (uint32_t k = 0; k < NbVecteurs(); ++k)
    if (const TVecteurSemaineInteger* seuils = ASeuils.GetVecteur(k)) d = d + GetVecteur(k)->OuEstPlusGrand(*seuils);
  return d;
}

TypeDomaine TInfoOccurrences::DomaineOccupe() const { return DomaineOuDepasse(0); }

// The highest count on those weeks at one offset, never below 0. An offset without a vector gives
// 0.
int32_t TInfoOccurrences::MaxALaPlace(uint32_t AOffset, const TypeDomaine& ASemaines) const {
  const TVecteurSemaineInteger* v = GetVecteur(AOffset);
  if (!v) return 0;
  return std::max(v->ValeurMax(ASemaines), 0);
}

// ---------------------------------------------------------------------------------------------------
// TInfoGroupe

TInfoGroupe::TInfoGroupe(TBaseXiZYV& ABaseXi, uint32_t ANumeroGroupe) : FBaseXi(ABaseXi), FNbOccurrencesAutorisees(0) {
  // An unknown room keeps a capacity of 0. The count is capped before the cast, because a larger
  // unsigned value would turn negative and make the room look overloaded.
  if (const auto* salle = ABaseXi.FSalle->GetArticle(ANumeroGroupe))
    FNbOccurrencesAutorisees = static_cast<int32_t>(
        std::min<uint32_t>(salle->FContenu.NombreDOccurences, std::numeric_limits<int32_t>::max()));
}

// The counters of a family are created at its first request and keep the place and duration given
// then; later calls ignore AEmplacement. This works because FInfosGroupe is emptied before another
// course is studied.
TInfoOccurrences& TInfoGroupe::Occurrences(uint32_t AFamille, const TypePlaceEtDuree& AEmplacement) {
  std::unique_ptr<TInfoOccurrences>& info = FOccurrences[AFamille];
  if (!info) info = std::make_unique<TInfoOccurrences>(FBaseXi, AEmplacement);
  return *info;
}

// ---------------------------------------------------------------------------------------------------
// TAnalyseurSuperposition

TAnalyseurSuperposition::TAnalyseurSuperposition(TBaseXiZYV& ABaseXi, TypeEnsembleStatut AStatuts)
    : FBaseXi(ABaseXi),
      FStatutsCours(AStatuts),
      FGenantsSimples(Creer<TTableauIndices>()),
      FCousinsDejaAnnules(Creer<TAssociationCardinalDomaine>()) {
  TypePlaceEtDuree::Initialiser(FEmplacementEtudie);
}

TAnalyseurSuperposition::~TAnalyseurSuperposition() = default;

// Called at the start of the public searches, so the results of one study last only until the
// next. The settings of the study, such as FPereEnPersonnalisation, FCousinAIgnorer and
// FStatutsCours, are left as they are.
void TAnalyseurSuperposition::LibererResultats() {
  FInfosGroupe.clear();
  FGenantsSimples->Vider();
  FCousinsDejaAnnules->Vider();
  FCoursEtudie = 0;
  FFamilleEtudiee = 0;
  FCoursPereEtudie = 0;
  FPlacePereEtudiee = 0;
}

// An unknown room has 0 occurrences, so it fails the "> 1" tests and is not treated as a
// multi-occurrence room.
uint32_t TAnalyseurSuperposition::OccurrencesSalle(uint32_t ASalle) const {
  const auto* salle = FBaseXi.FSalle->GetArticle(ASalle);
  return salle ? salle->FContenu.NombreDOccurences : 0;
}

// The room followed by the groups that contain it, from the inside out: room 12 in group 40,
// itself in group 7, gives 12, 40, 7. Number 0 gives an empty list. The search for s in the list
// ends a loop at the first repeat, and the size limit bounds the climb in any case.
std::vector<uint32_t> TAnalyseurSuperposition::SalleEtGroupes(uint32_t ASalle) const {
  std::vector<uint32_t> salles;
  for (uint32_t s = ASalle; s != 0 && salles.size() < NiveauxSallesMax;
       s = FBaseXi.FRelationSalles->NumeroGroupeDeSalles(s)) {
    if (std::find(salles.begin(), salles.end(), s) != salles.end()) break;
    salles.push_back(s);
  }
  return salles;
}

// The duration fixes how many week vectors are allocated for each family, so it is held to the
// places of one week. A duration of 0 stays 0 and gives no vector.
uint32_t TAnalyseurSuperposition::DureeBornee(uint32_t ADuree) const {
  return std::min(ADuree, std::max<uint32_t>(FBaseXi.FParametresGrille->PlacesParSemaine(), 1));
}

// Both intervals are half-open. With a study at place 10 lasting 4, a course at place 8 lasting 2
// ends where the study begins and does not overlap; lasting 3, it does. A course of duration 0
// never overlaps.
bool TAnalyseurSuperposition::Chevauche(uint32_t APlace, uint32_t ADuree) const {
  const uint64_t debut = FEmplacementEtudie.Place, fin = debut + FEmplacementEtudie.Duree;
  return ADuree > 0 && APlace < fin && uint64_t{APlace} + ADuree > debut;
}

// Read at the first need and kept for the course under study. ChercherGenantsCours lowers
// FAnnulationsLues whenever it changes FCoursEtudie; without that, one child would be judged with
// the cancellations of another.
const TypeDomaine& TAnalyseurSuperposition::AnnulationsCoursEtudie() {
  if (!FAnnulationsLues) {
    FAnnulationsCoursEtudie = Annulations(FBaseXi, FCoursEtudie);
    FAnnulationsLues = true;
  }
  return FAnnulationsCoursEtudie;
}

// Looks for what prevents ANumeroCours from being put at AEmplacement. A father is studied through
// its children, a child normally through its father's whole block, and another course directly.
// The flags are returned, while the hindering courses stay in FGenantsSimples for the getters.
TypeObstaclesSuperposition TAnalyseurSuperposition::ChercherGenants(
    uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement, const TypeObstaclesSuperposition& AConditionsArret) {
  LibererResultats();
  // The search moves the current article of the course table; this guard puts it back on each
  // return path, early ones included.
  TSauvegardeCourants sauvegarde{FBaseXi.FCours};
  const TypeCours cours = FBaseXi.FCours->Get(ANumeroCours);
  FBaseXi.FCours->AccederParNumero(ANumeroCours);
  FConditionsArret = AConditionsArret;
  const uint32_t placesParSemaine = FBaseXi.FParametresGrille->PlacesParSemaine();
  const uint32_t placesParJour = std::max<uint32_t>(FBaseXi.FParametresGrille->PlacesParJour(), 1);
  // Off the grid: past the week's end, or across the end of a day.
  auto horsGrille = [&](int64_t APlace, uint32_t ADuree) {
    // A duration of 0 is treated as one place here. With 12 places a day, place 10 lasting 2 ends
    // at place 11 and stays in day 0; lasting 3, it ends at place 12, in day 1, and is off the
    // grid. Signed 64-bit places let a negative father place be tested.
    const int64_t derniere = APlace + std::max<uint32_t>(ADuree, 1) - 1;
    return APlace < 0 || APlace + ADuree > placesParSemaine || APlace / placesParJour != derniere / placesParJour;
  };

  TypePlaceEtDuree E = AEmplacement;
  // Narrowed before the search, so that a request for one fortnight week does not collect courses
  // met only in the other.
  E.Domaine = E.Domaine * SemainesDeFrequence(FBaseXi, E.Periode);
  TypeObstaclesSuperposition resultat;
  // Being off the grid is only one reason among others: unless the caller stops on it, the search
  // goes on and the flag is joined to what it finds.
  if (horsGrille(E.Place, E.Duree)) {
    resultat.Inclure(O::rasHorsGrille);
    if (AConditionsArret.Contient(O::rasHorsGrille)) return resultat;
  }
  // Set once for the whole study: when a father's children are walked, this status applies to each
  // of them instead of their own.
  FStatutEtudie = cours.StatutCours;
  if (cours.Parente == TypeParenteCours::CoursPere)
    return UnionObstacles(resultat, ChercherGenantsDesFils(ANumeroCours, E));
  // Moving a child moves its brothers, so the father's block is studied in its place. The child is
  // studied alone when its father is the one being personalised, or when normal teaching is not
  // among the searched statuses. The last test excludes a course recorded as its own father.
  if (cours.Parente == TypeParenteCours::CoursFils && FStatutsCours.Contient(S::EnseignementNormal) &&
      cours.NumeroCoursPere != FPereEnPersonnalisation && cours.NumeroCoursPere != ANumeroCours) {
    const TypeCours pere = FBaseXi.FCours->Get(cours.NumeroCoursPere);
    // The father's block starts the child's place earlier and lasts the father's duration: it must lie
    // in the grid too.
    const int64_t placePere = int64_t{E.Place} - cours.Place;
    // Place of a child is an offset in its father's block: a child with offset 2 asked for at
    // place 30 puts the father at 28. A negative father place ends the study whatever the stop
    // conditions, because the conversion to unsigned below would turn it into a huge place.
    if (horsGrille(placePere, pere.Duree)) {
      resultat.Inclure(O::rasHorsGrille);
      if (AConditionsArret.Contient(O::rasHorsGrille) || placePere < 0) return resultat;
    }
    FBaseXi.FCours->AccederParNumero(cours.NumeroCoursPere);
    E.Place = static_cast<uint32_t>(placePere);
    E.Duree = pere.Duree;
    // The father lives on both fortnight weeks, so the request for one child is widened to them.
    // ChercherGenantsDesFils then gives each brother its own week kind again.
    if (pere.Periode == TypeGenrePeriode::SemaineAB) {
      E.Periode = TypeGenrePeriode::SemaineAB;
      // The whole periods the weeks fall in; a base without periods keeps the weeks asked for.
      if (FBaseXi.FRequetesDomaines) {
        const TypeDomaine periodes = FBaseXi.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(
            E.Domaine, pere.NumeroCalendrier);
        if (!periodes.EstVide()) E.Domaine = periodes;
      }
    }
    // The child itself is among the father's children, so it is studied there with its brothers
    // and needs no separate search.
    return UnionObstacles(resultat, ChercherGenantsDesFils(cours.NumeroCoursPere, E));
  }
  FCoursPereEtudie = 0;
  // Places run from 0 to placesParSemaine - 1, so this value lies outside the week and denotes no
  // father place.
  FPlacePereEtudiee = placesParSemaine;
  return UnionObstacles(resultat, ChercherGenantsCours(ANumeroCours, E));
}

// Runs a complete search, which replaces the previous results. With empty stop conditions the
// answer is always false, even if courses are in the way.
bool TAnalyseurSuperposition::GenantsExistent(uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
                                              const TypeObstaclesSuperposition& AConditionsArret) {
  return ObstaclesSeRencontrent(ChercherGenants(ANumeroCours, AEmplacement, AConditionsArret), AConditionsArret);
}

// AEmplacement is the father's place and duration. FCoursPereEtudie and FPlacePereEtudiee must be
// set before the children are studied: AnalyserCousin uses them to recognise brothers and to place
// them in the moved block.
TypeObstaclesSuperposition TAnalyseurSuperposition::ChercherGenantsDesFils(uint32_t ANumeroPere,
                                                                           const TypePlaceEtDuree& AEmplacement) {
  FCoursPereEtudie = ANumeroPere;
  FPlacePereEtudiee = AEmplacement.Place;
  TypeObstaclesSuperposition resultat;
  for (uint32_t numeroFils : FBaseXi.FCours->ListeFils(ANumeroPere)) {
    const auto* article = FBaseXi.FCours->GetArticle(numeroFils);
    if (!article) continue;
    const TypeCours& fils = article->FContenu;
    FBaseXi.FCours->AccederParNumero(numeroFils);
    TypePlaceEtDuree emplacement = AEmplacement;
    // With the father at place 24, a child of offset 3 is studied at place 27, for its own
    // duration.
    emplacement.Place = AEmplacement.Place + fils.Place;
    emplacement.Duree = fils.Duree;
    if (AEmplacement.Periode == TypeGenrePeriode::SemaineAB) emplacement.Periode = fils.Periode;
    // Starts again from the father's weeks for each child. Narrowing one shared domain in turn
    // would leave nothing once a child of the first week was followed by one of the second.
    emplacement.Domaine = AEmplacement.Domaine * SemainesDeFrequence(FBaseXi, emplacement.Periode);
    const TypeObstaclesSuperposition apport = ChercherGenantsCours(numeroFils, emplacement);
    resultat = UnionObstacles(resultat, apport);
    // Only the latest child's contribution is tested, since the earlier ones have already passed
    // this test. After a stop the remaining children are not studied, so the list of hindering
    // courses covers only those visited.
    if (ObstaclesSeRencontrent(apport, FConditionsArret)) break;
  }
  return resultat;
}

// Studies one course at one place in three steps: see whether its resources call for a search, let
// AnalyserCousin sort the cousins found, then weigh the capacity of the multi-occurrence rooms.
// FInfosGroupe and FResultatCours restart here, while FGenantsSimples and FCousinsDejaAnnules
// build up from child to child.
TypeObstaclesSuperposition TAnalyseurSuperposition::ChercherGenantsCours(uint32_t ANumeroCours,
                                                                         const TypePlaceEtDuree& AEmplacement) {
  const TypeCours cours = FBaseXi.FCours->Get(ANumeroCours);
  FCoursEtudie = ANumeroCours;
  FFamilleEtudiee = cours.NumeroCoursPere != 0 ? cours.NumeroCoursPere : ANumeroCours;
  FEmplacementEtudie = AEmplacement;
  FEmplacementEtudie.Duree = DureeBornee(AEmplacement.Duree);
  // The weeks asked for that the course does not have yet: with potential weeks 1 to 10 and a
  // request for 8 to 12, they are 11 and 12. AnalyserCousin needs them to judge rooms.
  FDomaineEtendu = AEmplacement.Domaine - cours.DomainePotentiel;
  FInfosGroupe.clear();
  FResultatCours = {};
  FAnnulationsLues = false;

  // Without multi-occurrence rooms, a personalised father or a substitute studied, only a placed course
  // of another family overlapping the studied places can change the study: a linked resource none takes
  // there on the studied weeks is not walked, and the cousins not searched at all when none is taken.
  FPlacesPrises = nullptr;
  if (FPereEnPersonnalisation == 0 && FStatutEtudie == S::EnseignementNormal) {
    // Fetched at the first study that can use it and reused afterwards. If none is obtained,
    // FPlacesPrises stays null and the cousins are searched without a filter.
    if (!FPlacesPrisesTrouvees) FPlacesPrisesTrouvees = PlacesPrisesRessources(FBaseXi);
    FPlacesPrises = FPlacesPrisesTrouvees;
  }
  // Whether a room of the course reaches a multi-occurrence room or room group (on any weeks), and
  // whether a linked resource is taken.
  bool multiOccurrences = false, prise = FPlacesPrises == nullptr;
  TXiRelationCoursRessource& relations = *FBaseXi.FRelationCoursRessource;
  TypeRelationCoursRessource masque{};
  masque.NumeroCours = ANumeroCours;
  const std::span<const uint32_t> duCours =
      FPlacesPrises ? std::span<const uint32_t>(FPlacesPrises->RelationsDuCours(ANumeroCours))
                    : relations.FIndexParCoursEtRessource->NumerosEgaux(&masque, 1);
  for (uint32_t numeroRelation : duCours) {
    const auto* relation = relations.GetArticle(numeroRelation);
    // A relation number without an article, or whose article belongs to another course, is passed
    // over.
    if (!relation || relation->FContenu.NumeroCours != ANumeroCours) continue;
    const G genre = relation->FContenu.GenreRessource;
    const uint32_t numero = relation->FContenu.NumeroRessource;
    if (genre == G::Salle) {
      if (FPlacesPrises) {
        multiOccurrences = multiOccurrences || FPlacesPrises->AtteintPlusieursOccurrences(numero);
      } else {
        for (uint32_t s : SalleEtGroupes(numero)) multiOccurrences = multiOccurrences || OccurrencesSalle(s) > 1;
      }
    }
    if (!prise) prise = LieePrise(genre, numero);
    // Both answers are now yes and neither can go back to no, so the remaining relations would
    // change nothing.
    if (multiOccurrences && prise) break;
  }
  // Capacities are counted with the studied family's own courses too, which an index of places
  // taken by others cannot report. The filter is therefore dropped, and this must happen before
  // AidesCousins, which hands out its shortcuts only while FPlacesPrises is set.
  if (multiOccurrences) {
    FPlacesPrises = nullptr;
    prise = true;
  }
  // A true result means that AnalyserCousin stopped the walk on a stop condition; FResultatCours
  // already holds it and the room capacities are not weighed.
  if (prise && ParcoursCousinsCoursParNumero(
                   FBaseXi, ANumeroCours, AEmplacement.Domaine, FStatutsCours,
                   [](void* AAnalyseur, const TypeCousinTrouve& ACousin) {
                     return static_cast<TAnalyseurSuperposition*>(AAnalyseur)->AnalyserCousin(ACousin);
                   },
                   this, true, FTampons, AidesCousins(duCours)))
    return FResultatCours;

  // The multi-occurrence rooms and room groups of the course, nearest first: read only when the cousins
  // did not stop the study.
  std::vector<uint32_t> salles;
  // Two rooms of the course may share a group, which then appears twice. At the second pass the
  // candidates kept by the first are already in FGenantsSimples and no longer weigh on the count.
  if (multiOccurrences)
    ParcoursRessourcesDuGenreDeCoursSurDomaine(FBaseXi, ANumeroCours, G::Salle, AEmplacement.Domaine,
                                               TypeOptionsParcoursCours{}, [&](TypeRessourceParcourue& ASalle) {
                                                 for (uint32_t s : SalleEtGroupes(ASalle.Numero))
                                                   if (OccurrencesSalle(s) > 1) salles.push_back(s);
                                                 return false;
                                               });

  std::vector<uint32_t> candidats;
  for (uint32_t salle : salles) {
    FResultatCours = UnionObstacles(FResultatCours, AnalyserGroupe(salle, candidats));
    // On a stop, the candidates of this room are not added to FGenantsSimples; the flags alone
    // give the answer.
    if (ObstaclesSeRencontrent(FResultatCours, FConditionsArret)) break;
    // The candidates are family numbers, so a child is represented by its father. Adding them
    // before the next room is analysed makes that analysis count them as gone.
    for (uint32_t candidat : candidats) FGenantsSimples->AjouterUnIndice(candidat);
  }
  return FResultatCours;
}

// Needs FPlacesPrises. It is reached through LieePrise, which is called only while "prise" is
// false, and "prise" starts true when there is no index.
bool TAnalyseurSuperposition::RessourcePrise(TypeGenreRessource AGenre, uint32_t ANumero) {
  return FPlacesPrises->PriseParAutres(AGenre, ANumero, FEmplacementEtudie.Place, FEmplacementEtudie.Duree,
                                       FEmplacementEtudie.Domaine.ValeurMasquee(), FCoursEtudie, FCoursPereEtudie);
}

// The returned structure points to the caller's span, which must therefore outlive the walk.
// Without the index only the relations are handed over, and the walk makes its own choices for the
// rest.
TypeAidesCousins TAnalyseurSuperposition::AidesCousins(const std::span<const uint32_t>& ARelationsDuCours) {
  TypeAidesCousins aides;
  // The relations just read stand while nothing changes them: the visits only read.
  aides.RelationsDuCours = &ARelationsDuCours;
  if (!FPlacesPrises) return aides;
  aides.Choix = [](void* AAnalyseur, G AGenre, uint32_t ANumero, std::vector<uint32_t>& ACours) {
    return static_cast<TAnalyseurSuperposition*>(AAnalyseur)->ChoixRessource(AGenre, ANumero, ACours);
  };
  aides.SallesDeLArbre = [](void* AAnalyseur, uint32_t ASalle) -> const std::vector<uint32_t>& {
    return static_cast<TAnalyseurSuperposition*>(AAnalyseur)->FPlacesPrises->SallesDeLArbre(ASalle);
  };
  aides.RelationsDeCours = [](void* AAnalyseur, uint32_t ACours) -> const std::vector<uint32_t>& {
    return static_cast<TAnalyseurSuperposition*>(AAnalyseur)->FPlacesPrises->RelationsDuCours(ACours);
  };
  return aides;
}

TypeChoixRessource TAnalyseurSuperposition::ChoixRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                           std::vector<uint32_t>& ACours) {
  // A resource not taken by others is left aside. A taken one is either walked in full, when the
  // index names no course, or limited to the courses it wrote into ACours.
  if (!FPlacesPrises->PriseParAutres(AGenre, ANumero, FEmplacementEtudie.Place, FEmplacementEtudie.Duree,
                                     FEmplacementEtudie.Domaine.ValeurMasquee(), FCoursEtudie, FCoursPereEtudie,
                                     &ACours))
    return TypeChoixRessource::Laisser;
  return ACours.empty() ? TypeChoixRessource::Parcourir : TypeChoixRessource::CoursDonnes;
}

// Whether this resource can bring a hindering course at the studied place. If the answer is no for
// all the relations, the cousin search is skipped altogether, so a genre added to that search
// needs its own case here.
bool TAnalyseurSuperposition::LieePrise(TypeGenreRessource AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case G::Professeur:
    case G::Classe: return RessourcePrise(AGenre, ANumero);
    // A course of the whole class occupies its parts as well, so a part that is free by itself
    // still counts as taken when its class is.
    case G::PartieDivision: {
      if (RessourcePrise(AGenre, ANumero)) return true;
      const auto* partie = FBaseXi.FPartieDeClasse->GetArticle(ANumero);
      return partie && RessourcePrise(G::Classe, partie->FContenu.NumeroClasse);
    }
    case G::Salle:
      // The whole tree of the room is tested, because a course may hold a containing group or a
      // contained room instead of the room itself.
      for (uint32_t s : FPlacesPrises->SallesDeLArbre(ANumero))
        if (RessourcePrise(G::Salle, s)) return true;
      return false;
    default: return false;  // a group is never searched
  }
}

// Handles one cousin met through one relation. It finds its place and family, drops it if places
// or weeks do not meet, then records it as a hindering course or as an occupancy of a room.
// Answering true ends the walk.
bool TAnalyseurSuperposition::AnalyserCousin(const TypeCousinTrouve& ACousin) {
  const uint32_t numero = ACousin.NumeroCours;
  const TypeCours& cousin = *ACousin.Cours;
  const G genre = ACousin.Relation->GenreRessource;
  const TypeDomaine& semainesVues = ACousin.Semaines;
  // A father is not counted: its children carry the real places, and counting both would double
  // the occupancy.
  if (cousin.Parente == TypeParenteCours::CoursPere || (FCousinAIgnorer != 0 && numero == FCousinAIgnorer))
    return false;
  const uint32_t famille = cousin.NumeroCoursPere != 0 ? cousin.NumeroCoursPere : numero;
  const bool fils = cousin.Parente == TypeParenteCours::CoursFils;

  // Its place, and whether it belongs to the studied family.
  bool deLaFamille = true;
  uint32_t place = 0;
  // A brother moves with the block, so its place is computed from the place studied for the
  // father, not from where it stands today: offset 2 with the father studied at 30 gives 32. Its
  // own state does not matter here.
  if (fils && FCoursPereEtudie != 0 && famille == FCoursPereEtudie) {
    place = cousin.Place + FPlacePereEtudiee;
  } else if (numero == FCoursEtudie || famille == FCoursEtudie) {
    // The studied course is taken at the place under study, wherever it stands now.
    place = FEmplacementEtudie.Place;
  } else if (fils && FPereEnPersonnalisation != 0 && famille == FPereEnPersonnalisation && !EstPlace(cousin.Etat)) {
    place = cousin.Place;
  } else {
    // Outside the studied family only placed courses occupy anything. A placed child of the
    // personalised father also needs its father to be placed.
    if (!EstPlace(cousin.Etat)) return false;
    if (FPereEnPersonnalisation != 0 && famille == FPereEnPersonnalisation) {
      const auto* pere = FBaseXi.FCours->GetArticle(FPereEnPersonnalisation);
      if (!pere || !EstPlace(pere->FContenu.Etat)) return false;
    }
    if (fils && !FBaseXi.FCours->GetArticle(famille)) return false;  // a child whose father is missing
    deLaFamille = false;
    place = FBaseXi.FCours->PlaceVraie(cousin);
  }
  if (!Chevauche(place, cousin.Duree)) return false;

  const bool etudieNormal = FStatutEtudie == S::EnseignementNormal;
  // For a normal course, a substitute is ignored only if the studied course is cancelled on every
  // week seen. With weeks 5 and 6 seen and only 5 cancelled, the substitute stays, on both weeks.
  // FSubstitutsGenantsSurDomaineAnnule turns this exemption off.
  if (etudieNormal && EstSubstitut(cousin.StatutCours) && !FSubstitutsGenantsSurDomaineAnnule &&
      (semainesVues - AnnulationsCoursEtudie()).EstVide())
    return false;

  TypeDomaine D = semainesVues;
  // The reverse case: a substitute may take the weeks on which a normal course is cancelled. With
  // weeks 3 to 6 seen and 3 and 4 cancelled, only 5 and 6 can still hinder. The freed weeks are
  // noted in FCousinsDejaAnnules, unless this normal course is already linked to the studied
  // substitute.
  if (EstSubstitut(FStatutEtudie) && cousin.StatutCours == S::EnseignementNormal) {
    const TypeDomaine annules = semainesVues * Annulations(FBaseXi, numero);
    if (!annules.EstVide()) {
      if (FBaseXi.FRelationCoursSubstitut->NumeroArticleDeNormalEtSubstitut(numero, FCoursEtudie) == 0)
        FCousinsDejaAnnules->AjouterDomaine(numero, annules);
      D = semainesVues - annules;
      if (D.EstVide()) return false;
    }
  }
  // The family is being moved, so it counts on its potential weeks; the others count on the weeks
  // they really hold. Both are then limited to their fortnight week.
  D = D * (deLaFamille ? cousin.DomainePotentiel : cousin.DomaineCours) * SemainesDeFrequence(FBaseXi, cousin.Periode);
  if (D.EstVide()) return false;

  // Whether it blocks by itself through the resource it was found by.
  const uint32_t ressource = ACousin.Relation->NumeroRessource;
  bool bloque = true;
  // A room blocks by itself only if it has at most one occurrence and the studied course uses that
  // very room. A room met through the tree of groups does not block and goes to the occupancy
  // counts instead.
  if (genre == G::Salle) {
    bloque = false;
    if (OccurrencesSalle(ressource) <= 1 && FBaseXi.FRequetesRessource) {
      // On weeks the course does not have yet, its rooms cannot be judged week by week, so the
      // room is looked for over the whole year. With an extension on weeks 11 and 12, a cousin
      // seen on 10 and 11 triggers this.
      const TypeDomaine semaines = D.Rencontre(FDomaineEtendu) ? TypeDomaine::DomainePlein() : D;
      bloque = FBaseXi.FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Salle, ressource,
                                                                                        FCoursEtudie, semaines, false);
    }
  } else if (genre == G::Professeur) {
    // The undesignated teacher can be on several courses at once, so sharing it is no conflict.
    bloque = ressource != FBaseXi.FProfesseur->NumeroProfesseurNonDesigne();
  }

  const bool filsEnPersonnalisation = FPereEnPersonnalisation != 0 && famille == FPereEnPersonnalisation;
  // A family does not hinder itself, except under the personalised father, whose children are
  // handled as separate courses. What does not block is kept only for rooms, where the family's
  // own use of a group must still be counted.
  if ((!deLaFamille || filsEnPersonnalisation) && bloque)
    AjouterGenantSimple(numero, cousin, D);
  else if (genre == G::Salle)
    AjouterOccurrenceGenant(numero, famille, place, ressource, D);
  return ObstaclesSeRencontrent(FResultatCours, FConditionsArret);
}

void TAnalyseurSuperposition::AjouterGenantSimple(uint32_t ANumeroCousin, const TypeCours& ACousin,
                                                  const TypeDomaine& ADomaine) {
  const uint32_t famille = ACousin.NumeroCoursPere != 0 ? ACousin.NumeroCoursPere : ANumeroCousin;
  // Under a personalised father the studied child can meet itself or its own family, which
  // AnalyserCousin lets through; they are stopped here before they reach the list.
  if ((FCoursPereEtudie != 0 && famille == FCoursPereEtudie) || famille == FCoursEtudie ||
      ANumeroCousin == FCoursEtudie)
    return;
  FGenantsSimples->AjouterUnIndice(ANumeroCousin);
  FResultatCours = UnionObstacles(FResultatCours, ObstaclesDuGenant(FBaseXi, ANumeroCousin, ACousin, ADomaine));
  switch (ACousin.StatutCours) {
    case S::EnseignementNormal:
      // An unplaced brother can get this far during a personalisation. It is reported as a
      // brother, but not as a normal course in the way.
      if (EstPlace(ACousin.Etat)) FResultatCours.Inclure(O::rasGenantsSimplesDontNormaux);
      if (FPereEnPersonnalisation != 0 && famille == FPereEnPersonnalisation &&
          ACousin.Parente == TypeParenteCours::CoursFils)
        FResultatCours.Inclure(O::rasGenantsFreres);
      break;
    case S::EnseignementRemplacement:
    case S::EnseignementAnnule:
    case S::EnseignementPermanence: FResultatCours.Inclure(O::rasGenantsSimplesDontSubstituts); break;
    case S::ConseilDeClasse: break;
  }
}

// One use of a room also uses up one occurrence of each group above it. For a single room 12 in a
// group 40 of 3 occurrences, only group 40 gets a count; a room of 3 inside a group of 6 raises
// both.
void TAnalyseurSuperposition::AjouterOccurrenceGenant(uint32_t ANumeroCousin, uint32_t AFamille, uint32_t APlace,
                                                      uint32_t ASalle, const TypeDomaine& ADomaine) {
  for (uint32_t s : SalleEtGroupes(ASalle)) {
    if (OccurrencesSalle(s) <= 1) continue;
    std::unique_ptr<TInfoGroupe>& info = FInfosGroupe[s];
    if (!info) info = std::make_unique<TInfoGroupe>(FBaseXi, s);
    info->Occurrences(AFamille, FEmplacementEtudie).AjouterOccurrence(ANumeroCousin, APlace, ADomaine);
  }
}

// Decides which families must leave for the room to hold its occupants at each studied place. Take
// 3 occurrences, the studied course, one family that cannot move and two movable ones, one
// occurrence each at the same place: 4 exceeds 3, the fixed ones leave 1, the movable ones need 2,
// so both become candidates. Removing them leaves 2, which fits, and their reasons are returned.
TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserGroupe(uint32_t ASalle, std::vector<uint32_t>& ACandidats) {
  ACandidats.clear();
  const auto trouve = FInfosGroupe.find(ASalle);
  if (trouve == FInfosGroupe.end()) return {};
  const TInfoGroupe& groupe = *trouve->second;
  const int32_t autorisees = groupe.NbOccurrencesAutorisees();

  // The studied course's own family, and the families whose obstacles stop the search, cannot move; the
  // reasons reported for an overload they cause are those of the others only.
  auto fixe = [&](uint32_t AFamille, const TInfoOccurrences& AInfo) {
    return AFamille == FCoursEtudie || AFamille == FFamilleEtudiee ||
           (FCoursPereEtudie != 0 && AFamille == FCoursPereEtudie) ||
           ObstaclesSeRencontrent(AInfo.Obstacles(), FConditionsArret);
  };
  // Families already listed as hindering are expected to go, so their occupancy is left out of the
  // sums.
  auto retenue = [&](uint32_t AFamille) { return !FGenantsSimples->TrouverIndice(AFamille); };
  TInfoOccurrences total(FBaseXi, FEmplacementEtudie), fixes(FBaseXi, FEmplacementEtudie),
      mobiles(FBaseXi, FEmplacementEtudie);
  TypeObstaclesSuperposition obstaclesFixes;
  for (const auto& [famille, info] : groupe.Familles()) {
    if (!retenue(famille)) continue;
    total.AjouterInfo(*info);
    if (fixe(famille, *info)) {
      fixes.AjouterInfo(*info);
      if (famille != FCoursEtudie && famille != FFamilleEtudiee && famille != FCoursPereEtudie)
        obstaclesFixes = UnionObstacles(obstaclesFixes, info->Obstacles());
    } else {
      mobiles.AjouterInfo(*info);
    }
  }
  // Exactly full is accepted: only a count above the capacity, at some place and week, makes the
  // families worth sorting.
  if (total.DomaineOuDepasse(autorisees).EstVide()) return {};

  // What the fixed families leave to the movable ones, offset by offset on the studied weeks; where the
  // movable families together take more, each of them there is a candidate.
  TInfoOccurrences restantes(FBaseXi, FEmplacementEtudie);
  for (uint32_t k = 0; k < restantes.NbVecteurs(); ++k) {
    // Only the studied weeks receive the capacity. The subtraction may go below zero where the
    // fixed families alone exceed it.
    restantes.GetVecteur(k)->AffecterSurDomaine(FEmplacementEtudie.Domaine, autorisees);
    restantes.GetVecteur(k)->Soustraire(*fixes.GetVecteur(k));
  }
  std::vector<TypeDomaine> surcharges(restantes.NbVecteurs());
  for (uint32_t k = 0; k < restantes.NbVecteurs(); ++k)
    surcharges[k] = mobiles.GetVecteur(k)->OuEstPlusGrand(*restantes.GetVecteur(k));

  TypeObstaclesSuperposition resultat;
  TInfoOccurrences reste(FBaseXi, FEmplacementEtudie);
  for (const auto& [famille, info] : groupe.Familles()) {
    if (!retenue(famille)) continue;
    const auto* article = FBaseXi.FCours->GetArticle(famille);
    bool candidat = false;
    if (article && !fixe(famille, *info)) {
      // A family is a candidate only if it is present at the same offset and on the same week as
      // an overload. Being in the room at another hour of the study is not enough.
      for (uint32_t k = 0; k < info->NbVecteurs() && !candidat; ++k)
        candidat = info->GetVecteur(k)->OuEstPlusGrand(0).Rencontre(surcharges[k]);
      // Once the room is overloaded, a substitute gives way to a normal course even if it is
      // absent from the overloaded places.
      candidat = candidat || (EstSubstitut(article->FContenu.StatutCours) && FStatutEtudie == S::EnseignementNormal);
    }
    // A family whose course is missing from the table cannot be proposed for removal, so it stays
    // in the remainder and still uses its occurrences.
    if (!candidat) {
      reste.AjouterInfo(*info);
      continue;
    }
    ACandidats.push_back(famille);
    resultat = UnionObstacles(resultat, info->Obstacles());
    if (article->FContenu.StatutCours == S::EnseignementNormal)
      resultat.Inclure(O::rasGenantsSimplesDontNormaux);
    else if (EstSubstitut(article->FContenu.StatutCours))
      resultat.Inclure(O::rasGenantsSimplesDontSubstituts);
  }
  // The room is still too full with all the candidates gone, so moving them would not be enough.
  // The collective obstacle replaces the reasons gathered from them, and the list is emptied so
  // that no course is removed for nothing.
  if (!reste.DomaineOuDepasse(autorisees).EstVide()) {
    resultat = obstaclesFixes;
    resultat.Inclure(O::rasGenantsCollectifs);
    ACandidats.clear();
  }
  return resultat;
}

// ---------------------------------------------------------------------------------------------------
// Free occurrences and room replacement

bool TAnalyseurSuperposition::CompterOccurrenceCousin(const TypeDomaine& ASemaines) {
  // Works on the current articles of the course and relation tables, which the walk started by
  // GetNbOccurrencesLibres positions. It answers false on each path because a count must see all
  // the cousins.
  const uint32_t numero = FBaseXi.FCours->NumArticleCourant();
  const auto* article = FBaseXi.FCours->GetArticle(numero);
  if (!article) return false;
  const TypeCours& cousin = article->FContenu;
  if (!EstPlace(cousin.Etat) || cousin.Parente == TypeParenteCours::CoursPere) return false;
  if (cousin.Parente == TypeParenteCours::CoursFils && !FBaseXi.FCours->GetArticle(cousin.NumeroCoursPere))
    return false;
  const uint32_t place = FBaseXi.FCours->PlaceVraie(cousin);
  if (!Chevauche(place, cousin.Duree)) return false;
  // The counts use the weeks really held by the course, not its potential ones.
  const TypeDomaine D = ASemaines * cousin.DomaineCours;
  if (D.EstVide()) return false;
  const auto* relation =
      FBaseXi.FRelationCoursRessource->GetArticle(FBaseXi.FRelationCoursRessource->NumArticleCourant());
  if (!relation) return false;
  const uint32_t famille = cousin.NumeroCoursPere != 0 ? cousin.NumeroCoursPere : numero;
  AjouterOccurrenceGenant(numero, famille, place, relation->FContenu.NumeroRessource, D);
  return false;
}

// The occurrences of the room still free at the place where the course stands, in the worst place
// and week. Both it and its calls for the children empty the previous results, so after a father
// FInfosGroupe describes only the last child studied.
int32_t TAnalyseurSuperposition::GetNbOccurrencesLibres(uint32_t ANumeroCours, uint32_t ANumeroGroupe,
                                                        const TypeDomaine& ADomaine, bool AMaxDesFils) {
  LibererResultats();
  TSauvegardeCourants sauvegarde{FBaseXi.FCours, FBaseXi.FSalle};
  const TypeCours cours = FBaseXi.FCours->Get(ANumeroCours);
  FBaseXi.FCours->AccederParNumero(ANumeroCours);
  const int32_t occurrences =
      static_cast<int32_t>(std::min<uint32_t>(OccurrencesSalle(ANumeroGroupe), std::numeric_limits<int32_t>::max()));

  if (cours.Parente == TypeParenteCours::CoursPere) {
    // The starting values are neutral for the maximum and the minimum, and are returned unchanged
    // for a father without children. By default the child with the least room decides, since the
    // block needs all its children placed.
    int32_t resultat = AMaxDesFils ? 0 : std::numeric_limits<int32_t>::max();
    for (uint32_t fils : FBaseXi.FCours->ListeFils(ANumeroCours)) {
      const int32_t libres = GetNbOccurrencesLibres(fils, ANumeroGroupe, ADomaine, false);
      if (AMaxDesFils) {
        resultat = std::max(resultat, libres);
        // The loops stop when no further child can change the result: nothing exceeds the capacity
        // for the maximum, and the final answers do not go below 0 for the minimum.
        if (resultat >= occurrences) break;
      } else {
        resultat = std::min(resultat, libres);
        if (resultat <= 0) break;
      }
    }
    return resultat;
  }

  // The walk below starts from the current room, so this move is a precondition and not just an
  // existence test.
  if (!FBaseXi.FSalle->AccederParNumero(ANumeroGroupe)) return 0;
  FCoursEtudie = ANumeroCours;
  FFamilleEtudiee = cours.NumeroCoursPere != 0 ? cours.NumeroCoursPere : ANumeroCours;
  if (cours.Parente == TypeParenteCours::CoursFils && !FBaseXi.FCours->GetArticle(cours.NumeroCoursPere)) return 0;
  FEmplacementEtudie = TypePlaceEtDuree::Create(FBaseXi.FCours->PlaceVraie(cours), DureeBornee(cours.Duree),
                                                cours.Periode, cours.DomaineCours * ADomaine);
  // Only normal teaching is counted here, whatever statuses the analyser was built with.
  ParcoursCousinsRessourceCourante(
      FBaseXi, G::Salle, TypeEnsembleStatut{S::EnseignementNormal}, FEmplacementEtudie.Domaine,
      [this](TBaseXiZYV&, G, const TypeDomaine& ASemaines, void*) { return CompterOccurrenceCousin(ASemaines); },
      nullptr, true);
  int32_t resultat = occurrences;
  for (uint32_t s : SalleEtGroupes(ANumeroGroupe)) {
    if (resultat <= 0) break;
    const auto trouve = FInfosGroupe.find(s);
    if (trouve == FInfosGroupe.end()) continue;
    TInfoOccurrences somme(FBaseXi, FEmplacementEtudie);
    for (const auto& [famille, info] : trouve->second->Familles()) somme.AjouterInfo(*info);
    // The tightest level decides. A room of 4 with 1 occurrence taken leaves 3, but if its group
    // of 10 has 8 taken only 2 remain, and 2 is the answer.
    for (uint32_t k = 0; k < somme.NbVecteurs(); ++k)
      resultat = std::min(resultat,
                          trouve->second->NbOccurrencesAutorisees() - somme.MaxALaPlace(k, FEmplacementEtudie.Domaine));
  }
  // An overloaded room gives a negative margin, reported as no free occurrence.
  return std::max(resultat, 0);
}

// The weeks on which ASalleCandidate could take the place of the relation's resource. It starts
// from all the weeks concerned and removes, for the candidate and each group above it, those
// without a free occurrence at every place of the course.
TypeDomaine TAnalyseurSuperposition::DomaineOuRemplacementPossibleParSalle(uint32_t ARelationCoursRessource,
                                                                           uint32_t ASalleCandidate,
                                                                           const TypeDomaine& ADomaine) {
  LibererResultats();
  TSauvegardeCourants sauvegarde{FBaseXi.FCours, FBaseXi.FRelationCoursRessource, FBaseXi.FSalle};
  const TypeRelationCoursRessource relation = FBaseXi.FRelationCoursRessource->Get(ARelationCoursRessource);
  const TypeCours cours = FBaseXi.FCours->Get(relation.NumeroCours);
  FBaseXi.FRelationCoursRessource->AccederParNumero(ARelationCoursRessource);
  FBaseXi.FCours->AccederParNumero(relation.NumeroCours);
  FCoursEtudie = relation.NumeroCours;
  FFamilleEtudiee = cours.NumeroCoursPere != 0 ? cours.NumeroCoursPere : relation.NumeroCours;
  if (cours.Parente == TypeParenteCours::CoursFils && !FBaseXi.FCours->GetArticle(cours.NumeroCoursPere))
    return TypeDomaine();
  // A week counts only if the course, its relation and the caller's domain all have it: course on
  // 1 to 10, relation on 5 to 10 and a request for 8 to 12 give 8 to 10.
  const TypeDomaine D = cours.DomaineCours * relation.DomaineRelation * ADomaine;
  FEmplacementEtudie =
      TypePlaceEtDuree::Create(FBaseXi.FCours->PlaceVraie(cours), DureeBornee(cours.Duree), cours.Periode, D);
  TypeDomaine resultat = D;
  if (D.EstVide()) return resultat;

  TypeMasqueStatuts statuts = 0;
  for (size_t s = 0; s < NombreStatutsCours; ++s)
    if (FStatutsCours.Contient(static_cast<S>(s))) statuts |= MasqueStatut(static_cast<S>(s));
  const uint32_t remplacee = relation.GenreRessource == G::Salle ? relation.NumeroRessource : 0;
  size_t niveaux = 0;
  // The climb stops at the room being replaced: that room and the groups above it already count
  // this course, so the exchange does not change their occupancy. When group 40 is replaced by its
  // room 12, only room 12 is examined.
  for (uint32_t s = ASalleCandidate; s != 0 && s != remplacee && niveaux < NiveauxSallesMax;
       s = FBaseXi.FRelationSalles->NumeroGroupeDeSalles(s), ++niveaux) {
    std::vector<uint32_t> salles{s};
    ParcoursSallesDeGroupeDeSalles(
        FBaseXi, s,
        [&] {
          salles.push_back(FBaseXi.FSalle->NumArticleCourant());
          return false;
        },
        SallesSimples | GroupesDeSalles | Recursion);
    // A room can be reached by more than one path in the tree; without removing duplicates its
    // courses would be counted twice.
    std::sort(salles.begin(), salles.end());
    salles.erase(std::unique(salles.begin(), salles.end()), salles.end());
    TListeVecteursSemaineInteger comptes(FEmplacementEtudie.Duree);
    for (uint32_t salle : salles)
      ParcoursCoursDesStatutsDeRessourceSurDomaine(
          FBaseXi, G::Salle, salle, statuts, D, TypeOptionsParcoursCours{}, [&] {
            const uint32_t numeroRelation = FBaseXi.FRelationCoursRessource->NumArticleCourant();
            // The relation being replaced leaves its room.
            if (numeroRelation == ARelationCoursRessource) return false;
            const auto* r = FBaseXi.FRelationCoursRessource->GetArticle(numeroRelation);
            const auto* c = FBaseXi.FCours->GetArticle(FBaseXi.FCours->NumArticleCourant());
            if (!r || !c || !EstPlace(c->FContenu.Etat) || c->FContenu.Parente == TypeParenteCours::CoursPere)
              return false;
            if (c->FContenu.Parente == TypeParenteCours::CoursFils &&
                !FBaseXi.FCours->GetArticle(c->FContenu.NumeroCoursPere))
              return false;
            const uint32_t place = FBaseXi.FCours->PlaceVraie(c->FContenu);
            // The other course counts only on the weeks when it really holds this room, which may
            // be fewer than its own weeks.
            const TypeDomaine W = D * c->FContenu.DomaineCours * r->FContenu.DomaineRelation;
            const uint64_t fin = uint64_t{place} + c->FContenu.Duree;
            for (uint32_t k = 0; k < comptes.NbVecteurs(); ++k) {
              const uint64_t p = uint64_t{FEmplacementEtudie.Place} + k;
              if (p >= place && p < fin) comptes.GetVecteur(k)->Incrementer(W, 1);
            }
            return false;
          });
    const int32_t occurrences =
        static_cast<int32_t>(std::min<uint32_t>(OccurrencesSalle(s), std::numeric_limits<int32_t>::max()));
    // One occurrence must be left for the incoming course, hence a count below the capacity and
    // not equal to it: with 3 occurrences, a week with 2 taken is kept and one with 3 is removed.
    // A single full place of the duration removes the week.
    for (uint32_t k = 0; k < comptes.NbVecteurs(); ++k)
      resultat = resultat * comptes.GetVecteur(k)->OuEstPlusPetit(occurrences);
  }
  return resultat;
}

// Replaces the former content of the caller's table with the courses found by the last study.
void TAnalyseurSuperposition::GetGenantsSimples(TTableauIndices& ATabEnRetour) const {
  ATabEnRetour.Vider();
  ATabEnRetour.Assign(*FGenantsSimples);
}

TCardinalDynArray TAnalyseurSuperposition::GetListeGenantsSimples() const { return FGenantsSimples->Items(); }

}  // namespace nv
