// The direct course service: the restructurings of fathers and children, the permutation of a father's
// groups among its teachers and the split of an array of courses; see service_cours_direct.h.
#include <algorithm>
#include <map>
#include <set>

#include "core/garde_echec.h"
#include "engine/domain/absences_ressource.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/parties_de_classe.h"
#include "engine/domain/verifications_cours.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_domaines.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_cours_direct.h"

namespace nv {

namespace {

using C = TypeCodeRefus;
using G = TypeGenreRessource;
using P = TypeParenteCours;

}  // namespace

// Returns true only for an existing father; otherwise it adds the matching refusal, so callers
// just go on to the next course. APere is also filled when the course exists but is not a father.
bool TServiceCoursDirect::LirePere(uint32_t ACours, TypeCours& APere, TypeRefusMultiple& ARefus) {
  if (!EssayerLireCours(ACours, APere)) {
    AjouterCodeRefus(ARefus, C::CODE_REFUS_COURS_INEXISTANT);
    return false;
  }
  if (APere.Parente == P::CoursPere) return true;
  AjouterCodeRefus(ARefus, C::CODE_REFUS_COURS_NON_PERE);
  return false;
}

void TServiceCoursDirect::FractionnerCoursDuTableau(const TCardinalDynArray& ATableauCours,
                                                    uint32_t ANumeroPeriodeFraction) {
  if (ATableauCours.empty()) return;
  TBaseXiZYV& b = *FBaseXiZYV;
  TypePeriodeCalendrier periode{};
  // An unknown period yields an empty set of weeks instead of an error at this point.
  const TypeDomaine semaines =
      b.FPeriodeCalendrier->TryGet(ANumeroPeriodeFraction, periode) ? periode.DomainePeriode : TypeDomaine();
  // The whole array is checked before the first split, so an incompatible course throws while
  // nothing has been changed yet. Courses that do not exist are ignored here and in the next loop.
  for (uint32_t n : ATableauCours)
    if (b.FCours->Existe(n) &&
        !b.FRequetesCours->LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(n, ANumeroPeriodeFraction))
      throw EArgumentInvalide(MsgFractionnementIncompatible);
  for (uint32_t n : ATableauCours) {
    if (!b.FCours->Existe(n)) continue;
    uint32_t cree = 0;
    // The closed weeks of each course are taken out separately: a period of weeks 1-10 with 1-3
    // closed for this course is split on 4-10. The number of the created course is not used.
    Fractionner(n, (semaines - DomaineClotureDuCours(n)).EnDomaineHebdomadaire(), cree);
  }
}

// Blanks the group name on the teacher relation of a course that has exactly one such relation.
// CoursFilsEnSimples calls it for each child it has just made simple.
void TServiceCoursDirect::EffacerNomGroupeProfUnique(uint32_t ACours) {
  TBaseXiZYV& b = *FBaseXiZYV;
  uint32_t unique = 0;
  int profs = 0;
  for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours))
    if (b.FRelationCoursRessource->Get(r).GenreRessource == G::Professeur) {
      unique = r;
      ++profs;
    }
  // With no teacher, or with several, the names are left as they are. Relations are counted, not
  // distinct teachers.
  if (profs != 1) return;
  TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(unique);
  const std::string nomGEP = StrNomGroupeGEPDuCours(ACours);
  // A name equal to a non-empty StrNomGroupeGEPDuCours is kept; when that string is empty, it
  // protects nothing.
  if (!nomGEP.empty() && relation.NomGroupe.EgalChaine(nomGEP)) return;
  relation.NomGroupe = "";
  DoModifierRelationCoursRessource(unique, relation);
}

TypeRefusMultiple TServiceCoursDirect::CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                                          TCardinalDynArray& ACoursSimplesFinaux) {
  // The output list is emptied first, so it holds the children of this call and nothing the caller
  // left in it.
  ACoursSimplesFinaux.clear();
  TypeRefusMultiple refus;
  TBaseXiZYV& b = *FBaseXiZYV;
  TCompactageVerrouille verrou(*this);
  for (uint32_t n : AListeCoursPeres) {
    TypeCours pere{};
    if (!LirePere(n, pere, refus)) continue;
    auto refusTransaction = EnCasDEchec([&] { AjouterCodeRefus(refus, C::CODE_REFUS_TRANSACTION); });
    // Each father has a transaction of its own, which covers the detaching of its children and its
    // deletion together.
    EnTransaction(*this, [&] {
      for (uint32_t f : b.FCours->ListeFils(n)) {
        TypeCours fils = LireCours(f);
        // PlaceVraie is asked while the stored record still names the father; the link is cut by
        // the DoModifierCours below.
        fils.Place = b.FCours->PlaceVraie(f);
        fils.Parente = P::CoursSimple;
        fils.NumeroCoursPere = 0;
        DoModifierCours(f, fils);
        ACoursSimplesFinaux.push_back(f);
        EffacerNomGroupeProfUnique(f);
      }
      // Must follow the loop: deleting a father also deletes the children still attached to it, so
      // they have to be simple courses by now.
      if (!ServiceDeListe<IServiceCours>(ListeProxies())->Supprimer(n, SuppressionComplete).EstVide())
        throw EEtapeRefusee(MsgPereRefuseSuppression);
    });
  }
  return refus;
}

TypeRefusMultiple TServiceCoursDirect::CoursPeresEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                                           bool AAutoriserDepose) {
  // Turns each father into a simple course in place, keeping its number, and deletes its children.
  // A father that cannot be converted adds refusals and the loop goes on to the next one.
  TypeRefusMultiple refus;
  TBaseXiZYV& b = *FBaseXiZYV;
  IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  TCompactageVerrouille verrou(*this);
  for (uint32_t n : AListeCoursPeres) {
    TypeCours pere{};
    if (!LirePere(n, pere, refus)) continue;
    bool deposer = false;
    // Only a placed father needs the trial; an unplaced one has no place to keep.
    if (EstPlace(pere.Etat)) {
      // The trial in a simulation always rolled back: could the simple course stay where the father is?
      bool placable = false;
      IPtr<ITransactionBase> essai = CreerTransaction(true);
      {
        // Covers an exception inside this block. On the normal path the block ends first and the
        // explicit Rollback below does the work.
        auto annulation = EnCasDEchec([&] { essai->Rollback(); });
        // Noted before Deposer, which takes the father off this place.
        const TypePlaceEtDuree place = b.FCours->PlaceVraieEtDuree(n);
        // The father is taken off so that it does not stand in the way of its own simple copy when
        // that place is tested.
        api->Deposer(n, TypeDomaine::DomainePlein(),
                     TypeOptionsDeposeCours{TypeOptionDeposeCours::cAutoriserDeposeVerrouilles});
        const uint32_t simple = api->DupliquerCoursEnSimple(n, pere.DomainePotentiel);
        if (simple == 0) throw EEtapeRefusee(MsgDupliquerEnSimpleRefuse);
        placable = CoursPlacableSansGenant(b, simple, place.Place, place.Duree, pere.DomaineCours, pere.Periode);
      }
      essai->Rollback();
      if (!placable) {
        // Without permission to take the course off the grid, the father is refused and stays
        // untouched, as the trial has been rolled back.
        if (!AAutoriserDepose) {
          AjouterCodeRefus(refus, C::CODE_REFUS_SUPERPOSITION);
          continue;
        }
        deposer = true;
      }
    }
    // Declared outside the transaction so that the handler below can still tell refused children
    // from any other failure.
    TypeRefusMultiple refusFils;
    try {
      EnTransaction(*this, [&] {
        IPtr<IServiceSubstitut> substitut = ServiceDeListe<IServiceSubstitut>(ListeProxies());
        const TCardinalDynArray fils = b.FCours->ListeFils(n);
        if (substitut)
          for (uint32_t f : fils) substitut->TransfererAnnulations(f, n, TypeDomaine::DomainePlein(), true);
        // A child that stays keeps the father as it was: its refusals are the father's.
        if (!fils.empty())
          refusFils = Supprimer(
              fils, TypeOptionsSuppressionCours{TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles});
        if (!refusFils.empty()) throw EEtapeRefusee(MsgPereRefuseSuppression);
        // Read here instead of reusing pere, so that whatever the steps above changed in the
        // father's record is not overwritten.
        TypeCours simple = LireCours(n);
        simple.Parente = P::CoursSimple;
        simple.ModeRepartition = TypeModeRepartition::Aucun;
        simple.ModeRepartitionReel = TypeModeRepartition::Aucun;
        simple.InfosCours.Exclure(0);
        simple.ImpressionMonoBloc = TypeImpsMonoBloc{};
        simple.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Aucun;
        if (deposer) {
          // The number of places per week is stored as the place of a course to be placed, as
          // DupliquerModele also does.
          simple.Place = b.FParametresGrille->PlacesParSemaine();
          simple.Etat = TypeEtatCours::APoser;
        }
        DoModifierCours(n, simple);
        // Comes after the write, because the place and duration are read back from the table.
        AnnulerCoursSurAbsencesRessources(b, n, b.FCours->PlaceVraieEtDuree(n));
      });
    } catch (const EEtapeRefusee&) {
      // An empty refusFils means that another step refused, so the exception goes on to the
      // caller. Refused children are merged into the result instead.
      if (refusFils.empty()) throw;
      FusionnerRefusMultiples(refus, refusFils);
    }
  }
  return refus;
}

// Returns 0 when the groups can be permuted, else the first test that fails: 1 not a father, 2 too
// few teachers or a child without one, 3 another distribution mode than Simple, 4 weeks other than
// the course's own, 5 closed weeks among them.
int TServiceCoursDirect::TesterPermutabilite(uint32_t ACours, const TypeDomaine& ADomaine) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours cours = LireCours(ACours);
  if (cours.Parente != P::CoursPere) return 1;
  auto profs = [&](uint32_t AC, const TypeDomaine& ASemaines) {
    int nombre = 0;
    for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(AC)) {
      const TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
      // A teacher counts as soon as the relation shares one week with ASemaines.
      if (relation.GenreRessource == G::Professeur && !(relation.DomaineRelation * ASemaines).EstVide()) ++nombre;
    }
    return nombre;
  };
  if (profs(ACours, ADomaine) < 2) return 2;
  for (uint32_t f : b.FCours->ListeFils(ACours))
    if (profs(f, TypeDomaine::DomainePlein()) == 0) return 2;
  if (cours.ModeRepartitionReel != TypeModeRepartition::Simple) return 3;
  // Equality is required, not inclusion: a subset of the course's weeks also gives 4.
  if (!(ADomaine == cours.DomainePotentiel)) return 4;
  if (!(cours.DomainePotentiel * DomaineClotureDuCours(ACours)).EstVide()) return 5;
  return 0;
}

TCardinalDynArray TServiceCoursDirect::DupliquerPermuter(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeDomaine domaine = SemainesValides(ADomaine);
  const TypeCours cours = LireCours(ACours);
  if (TesterPermutabilite(ACours, domaine) != 0) throw EOperationNonApplicable(MsgCoursNonPermutable);
  // The test above has made both sets equal, so this is reached only when the course has no weeks
  // at all.
  if ((cours.DomainePotentiel * domaine).EstVide()) return {};
  TCompactageVerrouille verrou(*this);
  TCardinalDynArray resultat{ACours};
  const size_t n = b.FCours->ListeFils(ACours).size();
  uint32_t courant = ACours;
  IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  // With n children, n-1 copies join the original. Each copy is made from the previous one, so the
  // shifts add up. Teachers P1, P2, P3 with groups A, B, C become C, A, B in the first copy and B,
  // C, A in the second.
  for (size_t k = 1; k < n; ++k) {
    const uint32_t copie = api->Dupliquer(courant, cours.DomainePotentiel * domaine, 0, false);
    resultat.push_back(copie);
    courant = copie;
    // Its children by the number of their first teacher; the groups, classes and parts of each go to
    // the next one, those of the last to the first.
    TCardinalDynArray fils = b.FCours->ListeFils(copie);
    auto premierProf = [&](uint32_t AFils) {
      // Starts at the largest value, so a child without a teacher sorts last.
      uint32_t prof = UINT32_MAX;
      for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(AFils)) {
        const TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
        if (relation.GenreRessource == G::Professeur) prof = std::min(prof, relation.NumeroRessource);
      }
      return prof;
    };
    // Sorting by teacher gives each copy the same order, so every shift goes the same way.
    // Children with equal keys keep their order from ListeFils.
    std::stable_sort(fils.begin(), fils.end(), [&](uint32_t A, uint32_t B) { return premierProf(A) < premierProf(B); });
    if (fils.size() < 2) continue;
    // The relations are collected before any is moved. Moving them during the search would let a
    // group that has just reached the next child be found there and moved again.
    std::map<uint32_t, TCardinalDynArray> aDeplacer;
    for (uint32_t f : fils)
      for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(f)) {
        const TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
        if ((relation.GenreRessource == G::Groupe || relation.GenreRessource == G::Classe ||
             relation.GenreRessource == G::PartieDivision) &&
            !(relation.DomaineRelation * domaine).EstVide())
          aDeplacer[f].push_back(r);
      }
    for (size_t i = 0; i < fils.size(); ++i)
      for (uint32_t r : aDeplacer[fils[i]]) {
        TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
        // The modulo closes the circle: with 3 children, index 2 goes to (2 + 1) % 3 = 0.
        relation.NumeroCours = fils[(i + 1) % fils.size()];
        DoModifierRelationCoursRessource(r, relation);
      }
  }
  return resultat;
}

}  // namespace nv
