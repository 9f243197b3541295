// The direct writer of the substitute courses; see service_substitut_direct.h.
#include "services/courses/service_substitut_direct.h"

#include <algorithm>
#include <exception>
#include <set>
#include <vector>

#include "engine/domain/erreurs_pose_substitut.h"
#include "engine/placement/analyseur_superposition.h"
#include "engine/placement/cours_locaux.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "model/timetable/verrous_compactage.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/courses/api_substitut.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSubstitutDirect)

namespace {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using R = TypeObstacleSuperposition;

}  // namespace

// The bound is written out, so a ninth entry needs a larger bound here and in the class
// declaration. Each method is found by its name as text, so a renamed interface method must be
// renamed here too.
const TActionDeclaree TServiceSubstitutDirect::Actions[8] = {
    {MethodeDe<IServiceSubstitutDirect>("PoserSubstitut"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSubstitutDirect>("TrouerSubstitut"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSubstitutDirect>("PermanenceSubstitut"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSubstitutDirect>("CompacterSubstitut"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSubstitutDirect>("DeplacerCoursSolidairement"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSubstitutDirect>("RemplacerRessource"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSubstitutDirect>("ForcerTransfertEleves"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSubstitutDirect>("ForcerRemplacementRessource"), TypeDroitDe::DE_Modifier}};

// The pointer is looked up again on each call and tested here once, so callers can use the
// reference without a null test of their own.
TAPISubstitut& TServiceSubstitutDirect::Api() const {
  TAPISubstitut* api = GetAPISubstitut(ListeProxies());
  if (!api) throw EOperationNonApplicable(std::string("TServiceSubstitutDirect.Api") + MsgSubstitutNonDisponible);
  return *api;
}

uint32_t TServiceSubstitutDirect::PlacesParSemaine() const { return FBaseXiZYV->FParametresGrille->PlacesParSemaine(); }

// Narrows a substitute to the weeks of ADomaine before a caller edits its whole row. With a course
// on weeks 3 to 6 and ADomaine 4 to 5, weeks 3 and 6 are split off. Weeks of ADomaine that the
// course does not hold play no part, and nothing is split when ADomaine covers the course.
void TServiceSubstitutDirect::FractionnerHorsDomaine(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
  const TypeDomaine hors = FBaseXiZYV->FCours->Get(ASubstitut).DomaineCours - ADomaine;
  if (!hors.EstVide()) Api().FractionnerSubstitutNumero(ASubstitut, hors, 0);
}

// --- moving, cutting, creating ---------------------------------------------------------------------------

void TServiceSubstitutDirect::PoserSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaineDepart,
                                             const TypeDomaine& ADomaineCible, uint32_t APlace, uint32_t ADuree,
                                             bool AForcer, uint32_t& ACoursResultat) {
  // Zero tells the caller that nothing was moved. It stays zero for a refused argument, an
  // unchanged position or an empty target.
  ACoursResultat = 0;
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours substitut = b.FCours->Get(ANoSubstitut);
  if (ADuree == 0 || APlace >= PlacesParSemaine() || !EstStatutSubstitut(substitut.StatutCours))
    throw EArgumentInvalide("");
  // The weeks the course would hold once moved, used only to detect a request that changes
  // nothing. With weeks 3, 4, 5, departure 4 and target 10, the result is 3, 5, 10, so the move
  // goes on.
  const TypeDomaine nouveau = (substitut.DomaineCours - ADomaineDepart) + ADomaineCible;
  if (ADuree == substitut.Duree && APlace == b.FCours->PlaceVraie(substitut) && nouveau == substitut.DomaineCours)
    return;
  if (ADomaineCible.EstVide()) return;
  TAPISubstitut& api = Api();
  // Held until the method returns. CompacterSubstitut takes a lock of the same type further down,
  // so the two are nested.
  TVerrouMajAnnulations verrou(api);
  ACoursResultat = ANoSubstitut;
  // Room is made before this method writes the course, so an exception thrown here comes before
  // any change of weeks, place or duration made below.
  api.FairePlaceSubstitutCourant(ANoSubstitut, ADomaineCible, APlace, ADuree, AForcer, 0, TypeDomaine::DomaineVide(),
                                 false);
  TypeCours actuel;
  // Making room can alter or remove courses, this one included, so the copy read at the top is no
  // longer relied on.
  if (!b.FCours->TryGet(ANoSubstitut, actuel)) return;
  // Weeks that do not take part in the move are split off and keep their old position. With weeks
  // 3, 4, 5 and departure 4, weeks 3 and 5 go to the split and ANoSubstitut stands for the moving
  // week.
  const TypeDomaine hors = actuel.DomaineCours - ADomaineDepart;
  if (!hors.EstVide()) api.FractionnerSubstitutNumero(ANoSubstitut, hors, 0);
  // Read again after the split because DoModifierCours receives the whole row. An older copy would
  // write back fields that the split has changed.
  TypeCours pose = b.FCours->Get(ANoSubstitut);
  pose.DomaineCours = ADomaineCible;
  pose.Duree = ADuree;
  pose.Place = APlace;
  pose.Etat = TypeEtatCours::Pose;
  DoModifierCours(ANoSubstitut, pose);
  CompacterSubstitut(ANoSubstitut);
  // Both the weeks left and the weeks entered are passed, since a cancellation can cease to be
  // needed on the former and become needed on the latter.
  api.MettreAJourAnnulationsPourFairePlace(ADomaineCible + ADomaineDepart);
}

// Cuts the zone out of a substitute. On the weeks of the zone the course gives way to at most two
// shorter ones, before and after the hole, and on its other weeks it stays as it was.
void TServiceSubstitutDirect::TrouerSubstitut(uint32_t ANoSubstitut, const TypePlaceEtDuree& AZone) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours substitut = b.FCours->Get(ANoSubstitut);
  const uint32_t place = b.FCours->PlaceVraie(substitut);
  uint32_t debutAvant = 0, dureeAvant = 0, debutApres = 0, dureeApres = 0;
  // A false result ends the method before anything is written. On success, a length of zero means
  // that there is no part to create on that side.
  if (!TAPISubstitut::CalculerPlacesReliquats(place, substitut.Duree, AZone.Place, AZone.Duree, debutAvant, dureeAvant,
                                              debutApres, dureeApres))
    return;
  TAPISubstitut& api = Api();
  uint32_t avant = 0, apres = 0;
  {
    // Off the grid in memory, so that it does not block its own parts.
    TypeCours enleve = substitut;
    // Valid places run from 0 to PlacesParSemaine() - 1, so this value is the first one outside
    // the grid. The row is changed through the table itself, not through DoModifierCours, because
    // the change lasts only for this block.
    enleve.Place = PlacesParSemaine();
    enleve.Etat = TypeEtatCours::APoser;
    b.FCours->ModifierArticle(ANoSubstitut, enleve);
    // Puts the course back on the grid when the block ends, also when creating a part throws. The
    // row is read again and only place and state are restored, so other changes made meanwhile are
    // kept. If the course no longer exists there is nothing to restore.
    struct TRemise {
      TBaseXiZYV& B;
      uint32_t N;
      TypeCours Initial;
      ~TRemise() {
        TypeCours c;
        if (!B.FCours->TryGet(N, c)) return;
        c.Place = Initial.Place;
        c.Etat = Initial.Etat;
        B.FCours->ModifierArticle(N, c);
      }
    } remise{b, ANoSubstitut, substitut};
    // The course being cut serves as the model, so each part takes over its status, subject,
    // weighting and resources. This is why the original must still hold the weeks of the zone at
    // this point.
    if (dureeAvant != 0)
      CreerSubstitutPlace(ANoSubstitut, AZone.Domaine, AZone.Domaine, debutAvant, dureeAvant, false, avant, false,
                          false);
    if (dureeApres != 0)
      CreerSubstitutPlace(ANoSubstitut, AZone.Domaine, AZone.Domaine, debutApres, dureeApres, false, apres, false,
                          false);
  }
  // Must come after both creations, which copy from the original. A part that was not created
  // counts as 0, so the maximum gives the only existing part, or the higher number when there are
  // two. With avant 0 and apres 57 it gives 57.
  api.EnleverDomaineDeSubstitutNumero(ANoSubstitut, AZone.Domaine, std::max(avant, apres));
}

// Creates a placed substitute from a model course in one of two orders. Without AForcer, room is
// first sought with a temporary course, so a refusal comes before the real one exists. With
// AForcer, the real course is created first and room is then made for it.
void TServiceSubstitutDirect::CreerSubstitutPlace(uint32_t ANoCoursNormal, const TypeDomaine& ADomaineAnnule,
                                                  const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                                                  uint32_t ADuree, bool AForcer, uint32_t& ANoSubstitutCree,
                                                  bool APourPermanence, bool AEnleverRessourcesGenantes) {
  ANoSubstitutCree = 0;
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours cours = b.FCours->Get(ANoCoursNormal);
  // ADomaineSubstitue must hold at least one week, whereas ADomaineAnnule may be empty. In that
  // case the new course gets neither resources nor a link to a replaced course below.
  if (ADuree == 0 || APlace >= PlacesParSemaine() || ADomaineSubstitue.EstVide() ||
      cours.Parente == TypeParenteCours::CoursPere)
    throw EArgumentInvalide(MsgCreationSubstitutImpossible);
  TAPISubstitut& api = Api();
  TVerrouMajAnnulations verrou(api);
  // Resources the substitute must do without. The same set is taken off the temporary course and
  // passed to the final transfer, so the course that is tried and the course that is created
  // agree.
  TypeEnsemblesRessources enleves;
  const bool enlever = AEnleverRessourcesGenantes && ANoCoursNormal != 0;
  if (enlever)
    api.RemplirRessourcesOccupeesParCoursGenantsdeACousinNormal(ADomaineAnnule, ADomaineSubstitue, APlace, ADuree,
                                                                ANoCoursNormal, enleves);
  // Starts as requested and can only be turned off in the unforced branch. A forced creation keeps
  // the requested status without looking at the public of the course.
  bool permanence = APourPermanence;
  bool ressourcesEnlevees = enlever;
  if (!AForcer) {
    if (APourPermanence) {
      TypeEnsemblesRessources publics;
      b.FRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(ANoCoursNormal, ADomaineSubstitue, publics);
      if (publics[G::Classe].Count() > 0 || publics[G::PartieDivision].Count() > 0) {
        // A study period: the pupils without their teachers.
        for (uint32_t prof : publics[G::Professeur]) enleves[G::Professeur].Add(prof);
        ressourcesEnlevees = true;
      } else {
        // With neither a class nor a division part there are no pupils to supervise, so the course
        // becomes an ordinary substitute and keeps its teachers.
        permanence = false;
      }
    }
    const uint32_t tmp = api.CreerSubstitutTmp(ANoCoursNormal, ADomaineAnnule, ADomaineSubstitue, ADuree);
    // The guard ties the temporary course to this block, including when an exception leaves it, so
    // its life ends before the real course is created.
    TCoursLocalGarde garde(b, tmp);
    // Must precede the search for room, otherwise the resources to be dropped would still cause
    // conflicts.
    if (ressourcesEnlevees) EnleverRessourcesDeCoursSurDomaine(b, tmp, enleves, ADomaineSubstitue);
    api.FairePlaceSubstitutCourant(tmp, ADomaineSubstitue, APlace, ADuree, false, ANoCoursNormal, ADomaineAnnule,
                                   false);
    // Dropping the obstructing resources may leave none at all. Such a course is refused here,
    // while only the temporary one exists.
    if (enlever && b.FRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(tmp, ADomaineSubstitue).empty())
      throw EErreurPoseSubstitutSansRessource(MsgSubstitutSansRessource);
  }
  TypeCours substitut{};
  b.FCours->InitialiserArticle(substitut);
  // A model that is already a substitute hands on its own status. Cutting a study period through
  // TrouerSubstitut therefore gives study periods, although that method passes false for
  // APourPermanence.
  substitut.StatutCours = permanence                                   ? S::EnseignementPermanence
                          : cours.StatutCours == S::EnseignementNormal ? S::EnseignementRemplacement
                                                                       : cours.StatutCours;
  substitut.Parente = TypeParenteCours::CoursSimple;
  substitut.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  substitut.DomaineCours = ADomaineSubstitue;
  substitut.DomainePotentiel = ADomaineSubstitue;
  substitut.Place = APlace;
  substitut.Duree = ADuree;
  substitut.Etat = TypeEtatCours::Pose;
  substitut.Periode = TypeGenrePeriode::SemaineAB;
  substitut.NumeroMatiere = cours.NumeroMatiere;
  substitut.NumeroPonderation = cours.NumeroPonderation;
  substitut.NumeroAlternance = AlternanceDeRangUn(b);
  ANoSubstitutCree = DoCreerCours(substitut);
  if (!ADomaineAnnule.EstVide()) {
    // The null pointer means that no resource is left out. The two sets of weeks are passed
    // separately because the substitute may take place in other weeks than those it cancels.
    api.TransfererRelationsCoursRessource(ANoCoursNormal, ANoSubstitutCree, ADomaineAnnule, ADomaineSubstitue,
                                          ressourcesEnlevees ? &enleves : nullptr, false);
    // The link always targets the normal course, never another substitute. If 40 replaces 12 and
    // 41 is created from 40, then 41 is linked to 12. A substitute that replaces nothing gives 0
    // and no link is created.
    const uint32_t normal = cours.StatutCours == S::EnseignementNormal
                                ? ANoCoursNormal
                                : b.FRelationCoursSubstitut->NumeroCoursRemplace(ANoCoursNormal);
    if (normal != 0) {
      uint32_t relation = 0;
      ServiceDeListe<IServiceRelationCoursSubstitut>(ListeProxies())
          ->Creer(normal, ANoSubstitutCree, ADomaineAnnule, relation);
    }
  }
  // Done only now because forcing needs the number of the real course with its resources already
  // attached.
  if (AForcer)
    api.FairePlaceSubstitutCourant(ANoSubstitutCree, ADomaineSubstitue, APlace, ADuree, true, ANoCoursNormal,
                                   ADomaineAnnule, false);
  // The new course may be mergeable with a sibling. Compaction absorbs the others into the number
  // it is given, so ANoSubstitutCree remains the one to return.
  CompacterSubstitut(ANoSubstitutCree);
}

// --- one field on some weeks ------------------------------------------------------------------------------

void TServiceSubstitutDirect::ModifierMatiereSubstitut(uint32_t ANoCoursModele, uint32_t AMatiere, uint32_t APourProf,
                                                       const TypeDomaine& ADomaine, uint32_t& ACoursResultat) {
  ACoursResultat = 0;
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours modele = b.FCours->Get(ANoCoursModele);
  // The values are dropped: these reads only check that the subject and the teacher exist before
  // anything is split or created.
  b.FMatiere->Get(AMatiere);
  if (APourProf != 0) b.FProfesseur->Get(APourProf);
  uint32_t substitut = ANoCoursModele;
  // A substitute is narrowed to the requested weeks and edited directly. A normal course is never
  // edited: a substitute with the same place and duration is created for those weeks and receives
  // the new subject.
  if (modele.StatutCours != S::EnseignementNormal) {
    FractionnerHorsDomaine(substitut, ADomaine);
  } else {
    try {
      CreerSubstitutPlace(ANoCoursModele, ADomaine, ADomaine, b.FCours->PlaceVraie(modele), modele.Duree, false,
                          substitut, false, false);
    } catch (const std::exception&) {
      // A failed creation is not passed on as an exception. The caller recognises it by
      // ACoursResultat, which is still 0.
      return;
    }
    if (substitut == 0 || !b.FCours->Existe(substitut)) return;
  }
  ACoursResultat = substitut;
  const TCardinalDynArray profs =
      b.FRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(substitut, G::Professeur, ADomaine);
  const TCardinalDynArray duProf =
      APourProf != 0 ? b.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(substitut, G::Professeur, APourProf)
                     : TCardinalDynArray{};
  // With two or more teacher relations on these weeks, the subject goes on the relation of the
  // requested teacher alone. If teachers 7 and 9 share the course and 7 is requested, the course
  // and the relation of 9 keep their subject. In the other cases the subject belongs to the whole
  // course.
  if (APourProf != 0 && profs.size() >= 2 && !duProf.empty()) {
    for (uint32_t r : duProf) {
      TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
      relation.NumeroMatiere = AMatiere;
      DoModifierRelationCoursRessource(r, relation);
    }
  } else {
    TypeCours cours = b.FCours->Get(substitut);
    cours.NumeroMatiere = AMatiere;
    DoModifierCours(substitut, cours);
    for (uint32_t r : duProf) {
      TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
      // The relation goes back to the empty subject so that it does not keep one that differs from
      // the course.
      relation.NumeroMatiere = b.FMatiere->NumeroArticleVide();
      DoModifierRelationCoursRessource(r, relation);
    }
  }
  CompacterSubstitut(substitut);
}

// Replaces the weeks of the course and of its resource relations together. It makes no room and
// splits nothing, so the caller must already know that the new weeks suit the course.
void TServiceSubstitutDirect::ModifierDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours substitut = b.FCours->Get(ANoSubstitut);
  if (!EstStatutSubstitut(substitut.StatutCours)) throw EArgumentInvalide(MsgModifierCoursNormal);
  if (ADomaine.EstVide()) throw EArgumentInvalide(MsgModificationDomaineImpossible);
  substitut.DomaineCours = ADomaine;
  substitut.DomainePotentiel = ADomaine;
  DoModifierCours(ANoSubstitut, substitut);
  // The full domain fetches every relation, whatever its weeks. A relation that covered only some
  // of the weeks is thus spread over all of ADomaine.
  for (uint32_t r :
       b.FRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(ANoSubstitut, TypeDomaine::DomainePlein())) {
    TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
    relation.DomaineRelation = ADomaine;
    DoModifierRelationCoursRessource(r, relation);
  }
}

// ADomaineAAjouter chooses the direction: true turns the course into a study period on these
// weeks, false turns it back into a replacement. Only the status changes here, so teachers are
// neither removed nor put back.
void TServiceSubstitutDirect::PermanenceSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                                                  bool ADomaineAAjouter) {
  TBaseXiZYV& b = *FBaseXiZYV;
  if (!EstStatutSubstitut(b.FCours->Get(ANoSubstitut).StatutCours)) throw EArgumentInvalide(MsgPermanenceCoursAnnuel);
  FractionnerHorsDomaine(ANoSubstitut, ADomaine);
  // Read after the split, since the earlier row still had the weeks that were just detached.
  TypeCours substitut = b.FCours->Get(ANoSubstitut);
  substitut.StatutCours = ADomaineAAjouter ? S::EnseignementPermanence : S::EnseignementRemplacement;
  DoModifierCours(ANoSubstitut, substitut);
  CompacterSubstitut(ANoSubstitut);
}

void TServiceSubstitutDirect::ModifierPonderationSubstitut(uint32_t ANoSubstitut, uint32_t APonderation,
                                                           const TypeDomaine& ADomaine) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Both checks come before the split, so a refused request leaves the course whole.
  if (!EstStatutSubstitut(b.FCours->Get(ANoSubstitut).StatutCours) || !b.FPonderation->Existe(APonderation))
    throw EArgumentInvalide("");
  FractionnerHorsDomaine(ANoSubstitut, ADomaine);
  TypeCours substitut = b.FCours->Get(ANoSubstitut);
  substitut.NumeroPonderation = APonderation;
  DoModifierCours(ANoSubstitut, substitut);
  CompacterSubstitut(ANoSubstitut);
}

// Merges into this substitute the compatible substitutes of the same normal course. The given
// number survives and the absorbed courses are deleted, so a caller holding the number of a
// sibling must check that it still exists.
void TServiceSubstitutDirect::CompacterSubstitut(uint32_t ANoSubstitut) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Tested before anything else, so that a locked base makes this call do nothing, even for a
  // number that would be refused below.
  if (VerrousCompactage(b).Verrouille()) return;
  TAPISubstitut& api = Api();
  TCompactageSubstitutsEnCours enCours(api);
  TVerrouMajAnnulations verrou(api);
  const TypeCours substitut = b.FCours->Get(ANoSubstitut);
  if (!EstStatutSubstitut(substitut.StatutCours)) throw EArgumentInvalide("");
  TypeDomaine fusion = substitut.DomaineCours;
  if (!api.SubstitutNumeroPasChangeDeSemaine(ANoSubstitut)) return;
  const uint32_t normal = b.FRelationCoursSubstitut->NumeroCoursRemplace(ANoSubstitut);
  MappingCardinalCardinal etiquettesSubstitut, etiquettesNormal;
  if (normal != 0)
    for (uint32_t autre : b.FRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumero(normal)) {
      // The list was taken before the loop, and deletions made during it can leave numbers that no
      // longer exist.
      if (autre == ANoSubstitut || !b.FCours->Existe(autre)) continue;
      if (!api.SubstitutCourantCompatibleAvecCours(ANoSubstitut, autre, 0, 0)) continue;
      const TypeDomaine semaines = b.FCours->Get(autre).DomaineCours;
      // From week 4, compatible siblings on week 5 and on week 7 bring the total to weeks 4, 5 and
      // 7. Nothing is written to the surviving course until the loop is over.
      fusion = fusion + semaines;
      // The week labels must be read before the sibling is deleted below. Those of the normal
      // course are saved as well, so that both sets can be assigned again at the end.
      const MappingCardinalCardinal s = b.FRelationCoursEtiquette->GetMapSemaineEtiquetteCours(autre, semaines);
      const MappingCardinalCardinal n = b.FRelationCoursEtiquette->GetMapSemaineEtiquetteCours(normal, semaines);
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
        const uint32_t semaine = static_cast<uint32_t>(w);
        if (s.CleEstPresente(semaine)) etiquettesSubstitut.SetValeur(semaine, s.GetValeur(semaine));
        if (n.CleEstPresente(semaine)) etiquettesNormal.SetValeur(semaine, n.GetValeur(semaine));
      }
      api.SupprimerSubstitut(autre, ANoSubstitut);
    }
  // Also the way out when the substitute replaces no course, as the loop is then skipped and the
  // weeks are unchanged.
  if (fusion == substitut.DomaineCours) return;
  // Comes after the deletions, so the widened course never shares its weeks with the siblings it
  // absorbs.
  ModifierDomaineSubstitut(ANoSubstitut, fusion);
  const TCardinalDynArray relations = b.FRelationCoursSubstitut->NumerosArticlesDeCoursSubstitutNumero(ANoSubstitut);
  // The link to the replaced course must follow the merged weeks, because the absorbed courses no
  // longer stand for theirs.
  if (!relations.empty())
    ServiceDeListe<IServiceRelationCoursSubstitut>(ListeProxies())
        ->ModifierDomaine(relations.front(), TypeDomaine::DomainePlein(), fusion);
  api.AffecterEtiquettesSemaines(ANoSubstitut, fusion, etiquettesSubstitut);
  if (normal != 0) api.AffecterEtiquettesSemaines(normal, fusion, etiquettesNormal);
}

// --- joint moves ---------------------------------------------------------------------------------------------

TCardinalDynArray TServiceSubstitutDirect::DeplacerCoursSolidairement(const TCardinalDynArray& AListeCours,
                                                                      const TCardinalDynArray& ACoursAAnnuler,
                                                                      const TypeDomaine& ADomaineRemplace,
                                                                      const TypeDomaine& ADomaineRemplacant,
                                                                      int32_t ADeltaPlace, bool AForcer) {
  // Shifts all the listed courses by the same number of places, as one transaction. The result
  // follows the order of AListeCours, with one entry per course. Conflicts are gathered over the
  // whole list and only then cause the rollback.
  TBaseXiZYV& b = *FBaseXiZYV;
  TAPISubstitut& api = Api();
  TCardinalDynArray resultat;
  IPtr<ITransactionBase> transaction = CreerTransaction(false);
  try {
    const uint32_t parSemaine = PlacesParSemaine();
    // The lower bound of 1 protects the divisions by parJour below from a zero.
    const uint32_t parJour = std::max<uint32_t>(b.FParametresGrille->PlacesParJour(), 1);
    TypeObstaclesSuperposition conditions;
    std::set<uint32_t> genants;
    for (uint32_t numero : AListeCours) {
      const TypeCours cours = b.FCours->Get(numero);
      if (cours.Etat == TypeEtatCours::EnEchec || cours.Etat == TypeEtatCours::APoser) {
        // A course without a position cannot be shifted. Its 0 keeps the later results at the same
        // index as their course.
        resultat.push_back(0);
        continue;
      }
      // Computed in signed 64 bits because the shift may be negative. Place 3 with a shift of -5
      // gives -2, which is refused, where unsigned arithmetic would wrap round to a large number.
      const int64_t place = static_cast<int64_t>(b.FCours->PlaceVraie(cours)) + ADeltaPlace;
      const int64_t fin = place + static_cast<int64_t>(cours.Duree) - 1;
      // First and last place must fall on the same day. With 10 places a day, a course of 3 at
      // place 8 ends at 10, so days 0 and 1 differ and it is refused. A course of 2 ends at 9 and
      // passes.
      if (place < 0 || place >= parSemaine || place / parJour != fin / parJour)
        throw EEtapeRefusee(MsgDeltaPlaceNonApplicable);
      try {
        resultat.push_back(api.ModifierPlaceEtDomaineDeCoursNumero(numero, ADomaineRemplace, ADomaineRemplacant,
                                                                   static_cast<uint32_t>(place), cours.Duree, AForcer));
      } catch (const EErreurPoseSubstitutFairePlace& e) {
        // A conflict does not stop the loop, so the final error reports the obstacles of all the
        // courses at once. The set keeps a course that blocks several moves from being listed
        // twice.
        conditions = UnionObstacles(conditions, e.ConditionsBloquantes);
        genants.insert(e.CoursGenants.begin(), e.CoursGenants.end());
        resultat.push_back(0);
      }
    }
    TCardinalDynArray aAnnuler;
    // Courses already cancelled on the target weeks, for whatever cause, are left out so that they
    // are not cancelled a second time.
    for (uint32_t numero : ACoursAAnnuler)
      if (!b.FRequetesSubstituts->CoursEstAnnuleSurDomaine(numero, ADomaineRemplacant, ToutesCausesAnnulation))
        aAnnuler.push_back(numero);
    if (!aAnnuler.empty())
      ServiceDeListe<IServiceSubstitut>(ListeProxies())
          ->AnnulerOuSupprimerLesCours(aAnnuler, ADomaineRemplacant, TypeGenreCauseAnnulation::gcaManuelle, 0,
                                       TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    // Tested after the cancellations, which therefore also run when a move has failed. The
    // rollback undoes them together with the moves that succeeded.
    if (!conditions.EstVide() || !genants.empty()) {
      transaction->Rollback();
      throw EErreurDeplacerSolidairementPoseSubstituts(b, conditions,
                                                       TCardinalDynArray(genants.begin(), genants.end()));
    }
    transaction->Commit();
  } catch (const EErreurDeplacerSolidairementPoseSubstituts&) {
    // The transaction was rolled back just before this exception was thrown. Without this clause
    // the general one below would roll it back again.
    throw;
  } catch (...) {
    transaction->Rollback();
    throw;
  }
  return resultat;
}

// --- resources and pupils ------------------------------------------------------------------------------

void TServiceSubstitutDirect::TraiterAnnulation(uint32_t ANoCours,
                                                TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                                                uint32_t ANoAbsence, const TypePlaceEtDuree& AZone,
                                                uint32_t& ANoCoursFinal) {
  using A = TypeGenreAnnulationRemplacementProfesseur;
  // Applies the chosen treatment after the replacement. ANoCoursFinal comes in as the course
  // produced by the replacement, and only the cancelling case may change it.
  TAPISubstitut& api = Api();
  switch (ATypeAnnulation) {
    case A::GARPAnnulerCours:
      api.EnleverDomaineDeSubstitutNumero(ANoCoursFinal, AZone.Domaine, 0);
      // Removing the weeks can delete the course entirely, and the caller must not receive a
      // number that no longer exists.
      if (!FBaseXiZYV->FCours->Existe(ANoCoursFinal)) ANoCoursFinal = 0;
      break;
    case A::GARPSubstitutAutomatique:
      // Unlike the other cases, this one acts on the original course and records the absence as
      // the cause.
      api.AnnulerCours(ANoCours, AZone.Domaine, TypeGenreCauseAnnulation::gcaAbsence, ANoAbsence, true);
      break;
    case A::GARPPermanence: api.MettreSubstitutEnPermanence(ANoCoursFinal, AZone.Domaine); break;
    case A::GARPAucune: break;
  }
}

void TServiceSubstitutDirect::Remplacer(uint32_t ANoCours, TypeGenreRessource AGenreRessource, uint32_t ANoRemplace,
                                        TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                                        uint32_t ANoRemplacant, uint32_t ANoAbsence, const TypeDomaine& ADomaineInitial,
                                        const TypePlaceEtDuree& AZone, bool AForcer, uint32_t& ANoCoursFinal) {
  // The replacement must come first, because the treatment that follows works on the number it
  // returns.
  ANoCoursFinal = ServiceDeListe<IServiceSubstitut>(ListeProxies())
                      ->ModifierRessourceCoursNumero(ANoCours, AGenreRessource, ANoRemplace, ANoRemplacant, 0,
                                                     ADomaineInitial, AZone.Domaine, AZone.Place, AZone.Duree, AForcer);
  TraiterAnnulation(ANoCours, ATypeAnnulation, ANoAbsence, AZone, ANoCoursFinal);
}

void TServiceSubstitutDirect::RemplacerRessource(uint32_t ANoCours, TypeGenreRessource AGenreRessource,
                                                 uint32_t ANoRemplace,
                                                 TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                                                 uint32_t ANoRemplacant, uint32_t ANoAbsence,
                                                 const TypeDomaine& ADomaineInitial,
                                                 const TypePlaceEtDuree& AZonePossible,
                                                 bool AForcerRemplacantsDeRemplacants, uint32_t& ANoCoursFinal) {
  ANoCoursFinal = 0;
  // The first attempt never forces. Only a conflict over making room is examined below; other
  // exceptions go straight to the caller.
  try {
    Remplacer(ANoCours, AGenreRessource, ANoRemplace, ATypeAnnulation, ANoRemplacant, ANoAbsence, ADomaineInitial,
              AZonePossible, false, ANoCoursFinal);
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    TypeObstaclesSuperposition simples;
    simples.Inclure(R::rasGenantsSimples);
    simples.Inclure(R::rasGenantsSimplesDontSubstituts);
    // True only when the obstacles are exactly these two and the single blocking course itself
    // replaces ANoCours. If 40 blocks course 12 and replaces 12, the case applies; a second
    // blocking course or one more obstacle rules it out. The size is tested before front() is
    // read.
    const bool remplacantDeRemplacant =
        e.ConditionsBloquantes == simples && e.CoursGenants.size() == 1 &&
        FBaseXiZYV->FRelationCoursSubstitut->NumeroCoursRemplace(e.CoursGenants.front()) == ANoCours;
    if (remplacantDeRemplacant && AForcerRemplacantsDeRemplacants) {
      // Passing true for ATrouer has the existing replacements cut out of the zone before the
      // second attempt.
      ForcerRemplacementRessource(ANoCours, AGenreRessource, ANoRemplace, ATypeAnnulation, ANoRemplacant, ANoAbsence,
                                  ADomaineInitial, AZonePossible, true, ANoCoursFinal);
      return;
    }
    throw EErreurPoseSubstitutFairePlace(*FBaseXiZYV, e.ConditionsBloquantes, e.Emplacement, e.CoursGenants);
  }
}

void TServiceSubstitutDirect::ForcerRemplacementRessource(
    uint32_t ANoCours, TypeGenreRessource AGenreRessource, uint32_t ANoRemplace,
    TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation, uint32_t ANoRemplacant, uint32_t ANoAbsence,
    const TypeDomaine& ADomaineInitial, const TypePlaceEtDuree& AZonePossible, bool ATrouer, uint32_t& ANoCoursFinal) {
  ANoCoursFinal = 0;
  // Frees the slot before the forced replacement by cutting the zone out of the substitutes of the
  // simple replacements. Done afterwards, it would no longer spare them from the forcing.
  if (ATrouer) {
    IPtr<IServiceSubstitut> service = ServiceDeListe<IServiceSubstitut>(ListeProxies());
    TMultiAssociationCardinalCardinal simples(0, false);
    service->AjouterRemplacantsPourCours(ANoCours, ADomaineInitial,
                                         TypeDeterminationRemplacement::drRemplacantsSimplesSeulement, &simples,
                                         nullptr, nullptr);
    // A set, so a substitute that appears for several replacements is cut only once.
    const std::set<uint32_t> substituts = SubstitutsDesRemplacants(simples);
    for (uint32_t substitut : substituts) {
      try {
        service->TrouerSubstitut(substitut, AZonePossible);
      } catch (const std::exception&) {
        // A replacement that cannot be cut keeps its slot.
      }
    }
  }
  // Runs even if some cuts failed, this time with forcing.
  Remplacer(ANoCours, AGenreRessource, ANoRemplace, ATypeAnnulation, ANoRemplacant, ANoAbsence, ADomaineInitial,
            AZonePossible, true, ANoCoursFinal);
}

void TServiceSubstitutDirect::ForcerTransfertEleves(uint32_t ANoCoursSource, uint32_t ANoCoursCible,
                                                    const TypeDomaine& ADomaineSource, const TypeDomaine& ADomaineCible,
                                                    uint32_t& ANoCoursFinal) {
  // The result is assigned only on success. If the service throws, ANoCoursFinal keeps the
  // caller's value, whereas the two replacement methods above reset it to 0 first.
  ANoCoursFinal =
      ServiceDeListe<IServiceSubstitut>(ListeProxies())
          ->TransfererElevesVersCours(ANoCoursSource, ANoCoursCible, ADomaineSource, ADomaineCible, 0, true);
}

}  // namespace nv
