// Bulk repairs of courses; see maintenance_cours.h.
#include "engine/domain/maintenance_cours.h"

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/codes_refus.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/verifications_cours.h"
#include "engine/placement/fractionnement_cours.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_visu_cours.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

// Fills ACours with a copy, so callers can edit it freely and still hold the old values after a
// service has changed the article. When the number is unknown ACours is left as it was.
bool LireCours(TBaseXiZYV& ABase, uint32_t ANumero, TypeCours& ACours) {
  const auto* article = ABase.FCours->GetArticle(ANumero);
  if (!article) return false;
  ACours = article->FContenu;
  return true;
}

const TypeOptionsDeposeCours DeposeVerrouilles{TypeOptionDeposeCours::cAutoriserDeposeVerrouilles};

// Releases a lock taken through a service on every way out.
template <class I, void (I::*Liberer)()>
class TLiberation {
 public:
  // Takes over the service pointer after the caller has taken the lock; it does not lock by
  // itself. A null service makes the destructor do nothing.
  explicit TLiberation(IPtr<I> AService) : FService(std::move(AService)) {}
  ~TLiberation() {
    if (FService) ((*FService).*Liberer)();
  }
  // A copy would release the same lock a second time.
  TLiberation(const TLiberation&) = delete;
  TLiberation& operator=(const TLiberation&) = delete;

 private:
  IPtr<I> FService;
};

}  // namespace

// --- Deletion ---

bool SupprimerCoursCourant(TBaseXiZYV& ABase) {
  // Success means that the service returned an empty set of refusals. An exception counts as a
  // refusal, so bulk walks can go on to the next course.
  try {
    IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
    if (!service) return false;
    return service
        ->Supprimer(ABase.FCours->NumArticleCourant(),
                    TypeOptionsSuppressionCours{TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles})
        .EstVide();
  } catch (const std::exception&) {
    return false;
  }
}

bool SupprimerCours(TBaseXiZYV& ABase, uint32_t ANumero) {
  // The deletion acts on the current course, so the table is moved first; the guard puts the
  // caller's current article back on both exits.
  TSauvegardeCourants sauvegarde{ABase.FCours};
  if (!ABase.FCours->AccederParNumero(ANumero)) return false;
  return SupprimerCoursCourant(ABase);
}

void SupprimerCoursCourantSiNormal(TBaseXiZYV& ABase) {
  TypeCours cours;
  if (LireCours(ABase, ABase.FCours->NumArticleCourant(), cours) &&
      cours.StatutCours == TypeStatutCours::EnseignementNormal)
    SupprimerCoursCourant(ABase);
}

// A course without a father counts as its own father, and 0 is kept for a number that has no
// article. If 12 is a child of 5, then 12 gives 5, 5 gives 5 and an unknown number gives 0.
uint32_t NumeroCoursPereCalculeDuCoursNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  if (!ABase.FCours->GetArticle(ANumero)) return 0;
  const uint32_t pere = ABase.FRelationCours ? ABase.FRelationCours->NumeroCoursPereDeCoursNumero(ANumero) : 0;
  return pere != 0 ? pere : ANumero;
}

// Being a child is tested before having children, so a course that has both a father and children
// is reported as a child.
TypeParenteCours ParenteCalculeeDuCoursNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  if (!ABase.FCours->GetArticle(ANumero)) return TypeParenteCours::CoursSimple;
  if (NumeroCoursPereCalculeDuCoursNumero(ABase, ANumero) != ANumero) return TypeParenteCours::CoursFils;
  if (ABase.FRelationCours && ABase.FRelationCours->NombreFilsDeCoursNumero(ANumero) > 0)
    return TypeParenteCours::CoursPere;
  return TypeParenteCours::CoursSimple;
}

uint32_t NumeroCoursPereCalculeDuCoursCourant(TBaseXiZYV& ABase) {
  return NumeroCoursPereCalculeDuCoursNumero(ABase, ABase.FCours->NumArticleCourant());
}

TypeParenteCours ParenteCalculeeDuCoursCourant(TBaseXiZYV& ABase) {
  return ParenteCalculeeDuCoursNumero(ABase, ABase.FCours->NumArticleCourant());
}

// The relation table is the reference here, and the two fields stored in each course are brought
// into line with it. Since the computation does not read those stored fields, correcting one
// course does not change the answer for the next. Only accepted writes are counted.
uint32_t RecalculerParentesCours(TBaseXiZYV& ABase) {
  uint32_t corriges = 0;
  for (uint32_t numero : ABase.FCours->NumerosArticles()) {
    TypeCours cours;
    if (!LireCours(ABase, numero, cours)) continue;
    const uint32_t pere = NumeroCoursPereCalculeDuCoursNumero(ABase, numero);
    const TypeParenteCours parente = ParenteCalculeeDuCoursNumero(ABase, numero);
    if (cours.NumeroCoursPere == pere && cours.Parente == parente) continue;
    cours.NumeroCoursPere = pere;
    cours.Parente = parente;
    if (ABase.FCours->ModifierArticle(numero, cours)) ++corriges;
  }
  return corriges;
}

bool SupprimerCoursCourantSiParenteIncoherente(TBaseXiZYV& ABase) {
  const uint32_t numero = ABase.FCours->NumArticleCourant();
  TypeCours cours;
  if (!LireCours(ABase, numero, cours)) return false;
  const uint32_t pere = NumeroCoursPereCalculeDuCoursCourant(ABase);
  const TypeParenteCours parente = ParenteCalculeeDuCoursCourant(ABase);
  // Agreement between stored and computed values is not enough to keep the course. One that has a
  // father and also has children of its own is deleted too, because nesting stops at one level.
  // The result is false whether or not a deletion took place.
  if (parente == cours.Parente && pere == cours.NumeroCoursPere) {
    const bool sansFils = !ABase.FRelationCours || ABase.FRelationCours->NombreFilsDeCoursNumero(numero) == 0;
    if (pere == numero || sansFils) return false;
  }
  SupprimerCoursCourant(ABase);
  return false;
}

bool SupprimerCoursSubstitutsSansRessource(TBaseXiZYV& ABase) {
  const TypeDomaine tout = TypeDomaine::DomainePlein();
  // The list is complete before the first deletion, so removing courses does not disturb the loop.
  TCardinalDynArray substituts = ABase.FCours->NumerosArticlesDeStatuts(
      TypeEnsembleStatut{TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
                         TypeStatutCours::EnseignementPermanence});
  for (uint32_t numero : substituts)
    if (CoursSubstitutSansRessource(ABase, numero, tout)) SupprimerCours(ABase, numero);
  return false;
}

bool RetirerOuSupprimerCoursCourant(TBaseXiZYV& ABase, uint32_t AMode) {
  const uint32_t numero = ABase.FCours->NumArticleCourant();
  TypeCours cours;
  if (!LireCours(ABase, numero, cours)) return false;
  // A course of another status than normal is emptied of all its weeks through the substitute
  // service, unless AMode is 1. Normal courses are deleted in every mode, and the result is false
  // on all paths.
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal && AMode != 1) {
    try {
      if (IPtr<IServiceSubstitut> service = ABase.GetService<IServiceSubstitut>())
        service->EnleverDomaineDeSubstitutNumero(numero, TypeDomaine::DomainePlein(), 0);
    } catch (const std::exception&) {
      // The substitute stays as the service left it; the walk goes on.
    }
    return false;
  }
  SupprimerCoursCourant(ABase);
  return false;
}

// --- Father courses ---

bool ConvertirCoursPereEnSimple(TBaseXiZYV& ABase, uint32_t ANumero) {
  TypeCours cours;
  // The stored kinship decides here, not the one computed from the relations, so a course whose
  // stored value is out of date is turned away.
  if (!LireCours(ABase, ANumero, cours) || cours.Parente != TypeParenteCours::CoursPere) return false;
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  return service && service->CoursPereEnSimple(ANumero, false).EstVide();
}

namespace {

// The places of a father's duration taken for weeks A and for weeks B.
struct TOccupationPere {
  // One flag per place, relative to the father's start. A child of week A and one of week B can
  // share a place, while a child of every week needs it free in both lists.
  std::vector<bool> A, B;
  explicit TOccupationPere(uint32_t ADuree) : A(ADuree, false), B(ADuree, false) {}
  // A place beyond the father's duration is reported as taken, which makes the caller cut off the
  // part of a child that sticks out.
  bool Libre(TypeGenrePeriode APeriode, uint32_t APlace) const {
    if (APlace >= A.size()) return false;
    switch (APeriode) {
      case TypeGenrePeriode::SemaineA: return !A[APlace];
      case TypeGenrePeriode::SemaineB: return !B[APlace];
      default: return !A[APlace] && !B[APlace];
    }
  }
  // There is no bounds check here: callers must pass places that Libre has just accepted.
  void Prendre(TypeGenrePeriode APeriode, uint32_t APlace) {
    if (APeriode != TypeGenrePeriode::SemaineB) A[APlace] = true;
    if (APeriode != TypeGenrePeriode::SemaineA) B[APlace] = true;
  }
};

void ResoudrePourProfesseur(TBaseXiZYV& ABase, uint32_t APere, uint32_t ADureePere, uint32_t AProfesseur,
                            IServiceCours_DirectBasNiveau& AEcriture) {
  // The walk below starts from the current course, which must therefore be the father. The guard
  // restores the caller's position afterwards.
  TSauvegardeCourants sauvegarde{ABase.FCours};
  if (!ABase.FCours->AccederParNumero(APere)) return;
  TOccupationPere occupation(ADureePere);
  TCardinalDynArray aSupprimer;
  // First come, first served: children are met in walk order, and each one books its places
  // against those that follow. A later child of the same teacher is shortened to its first run of
  // free places, or set aside for deletion when none is left.
  ParcoursFilsDuCoursCourantAvecRessource(
      ABase, TypeGenreRessource::Professeur, AProfesseur, TypeDomaine::DomainePlein(), [&] {
        const uint32_t numero = ABase.FCours->NumArticleCourant();
        TypeCours fils;
        // Children of period SemaineQ neither book places nor get changed.
        if (!LireCours(ABase, numero, fils) || fils.Periode == TypeGenrePeriode::SemaineQ) return false;
        uint32_t debut = 0, longueur = 0;
        // Keeps the first free run only. In a father of 4 places with 0 and 1 taken, a child at
        // place 1 lasting 3 becomes place 2 lasting 2. If only place 1 is taken, a child covering
        // 0 to 3 keeps place 0 alone, and the free places 2 and 3 are given up.
        for (uint32_t place = fils.Place; place < fils.Place + fils.Duree; ++place) {
          if (occupation.Libre(fils.Periode, place)) {
            if (longueur == 0) debut = place;
            ++longueur;
          } else if (longueur > 0) {
            break;
          }
        }
        if (longueur == 0) {
          // Deletion waits until the walk is over, since it would change the set of children being
          // walked.
          aSupprimer.push_back(numero);
          return false;
        }
        fils.Place = debut;
        fils.Duree = longueur;
        AEcriture.DoModifierCours(numero, fils);
        // Booking uses the shortened bounds, so places the child gave up stay available to the
        // next ones.
        for (uint32_t place = debut; place < debut + longueur; ++place) occupation.Prendre(fils.Periode, place);
        return false;
      });
  for (uint32_t fils : aSupprimer) {
    TypeCours cours;
    // Children of another status than normal are not deleted: they keep the place and duration
    // they had.
    if (LireCours(ABase, fils, cours) && cours.StatutCours == TypeStatutCours::EnseignementNormal)
      SupprimerCours(ABase, fils);
  }
}

}  // namespace

void ResoudreChevauchementsProfsDansCoursPeres(TBaseXiZYV& ABase, const TCardinalDynArray& ACours) {
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  IPtr<IServiceCours_DirectBasNiveau> ecriture = ABase.GetService<IServiceCours_DirectBasNiveau>();
  // Both services are required before anything is touched, so a missing one leaves all the courses
  // unchanged.
  if (!service || !ecriture) return;
  // Held for the whole batch and released on leaving the function.
  TCompactageVerrouille verrou(*service);
  for (uint32_t numero : ACours) {
    TypeCours pere;
    if (!LireCours(ABase, numero, pere) || pere.Parente != TypeParenteCours::CoursPere) continue;
    std::vector<uint32_t> professeurs;
    // A teacher can have several relations with the same father, so each number is kept once. The
    // list is complete before the resolution starts, as that step can delete children.
    for (uint32_t relation : ABase.FRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(
             numero, TypeGenreRessource::Professeur, pere.DomainePotentiel)) {
      const uint32_t prof = ABase.FRelationCoursRessource->Get(relation).NumeroRessource;
      if (std::find(professeurs.begin(), professeurs.end(), prof) == professeurs.end()) professeurs.push_back(prof);
    }
    // Each teacher starts with an empty occupation, since an overlap matters only within one
    // teacher's children. A child shortened for one teacher is read again with its new bounds for
    // the next.
    for (uint32_t prof : professeurs) ResoudrePourProfesseur(ABase, numero, pere.Duree, prof, *ecriture);
  }
}

bool ReinitialiserImpressionsCoursPeres(TBaseXiZYV& ABase) {
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (!service) return false;
  const TypeDomaine tout = TypeDomaine::DomainePlein();
  for (uint32_t numero : ABase.FCours->NumerosArticles()) {
    TypeCours pere;
    if (!LireCours(ABase, numero, pere) || pere.Parente != TypeParenteCours::CoursPere) continue;
    // The single-block setting is touched only for fathers in simple distribution that pass the
    // query on their children.
    if (pere.ModeRepartitionReel == TypeModeRepartition::Simple && ABase.FRequetesCours &&
        !ABase.FRequetesCours->LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(numero, tout))
      service->ModifierImpressionMonoBloc({numero}, TypeImpsMonoBloc{TypeImpMonoBloc::TISC_Groupes});
    // This reset does not depend on the distribution mode: every father gets its default back when
    // the display queries exist.
    if (ABase.FRequetesVisuCours)
      service->ModifierImpressionSeancesProfs({numero},
                                              ABase.FRequetesVisuCours->ImpressionSeancesProfsParDefautDuCours(numero));
  }
  return false;
}

namespace {

// Whether two children of the father start at the same relative place for a week A or B.
bool FilsSuperposes(TBaseXiZYV& ABase, uint32_t APere, uint32_t ADureePere) {
  // Only starting places are compared. Children starting at 0 and 1 do not count as superposed
  // even if the first lasts 2 places; two starting at 0 do, unless one is in week A and the other
  // in week B.
  std::vector<bool> a(ADureePere, false), b(ADureePere, false);
  for (uint32_t numero : ABase.FCours->ListeFils(APere)) {
    // Skipping starts outside the father's duration also keeps the indexing below within bounds.
    TypeCours fils;
    if (!LireCours(ABase, numero, fils) || fils.Periode == TypeGenrePeriode::SemaineQ || fils.Place >= ADureePere)
      continue;
    const bool dansA = fils.Periode != TypeGenrePeriode::SemaineB, dansB = fils.Periode != TypeGenrePeriode::SemaineA;
    if ((dansA && a[fils.Place]) || (dansB && b[fils.Place])) return true;
    if (dansA) a[fils.Place] = true;
    if (dansB) b[fils.Place] = true;
  }
  return false;
}

}  // namespace

bool SimplifierCoursPereSiFilsSuperposes(TBaseXiZYV& ABase, const EnsembleCardinal& ARelations) {
  // Everything below goes by this number, so the rest does not depend on which course is current
  // later on.
  const uint32_t numero = ABase.FCours->NumArticleCourant();
  if (IPtr<IServiceRessourceCoursDirect> relations = ABase.GetService<IServiceRessourceCoursDirect>())
    for (uint32_t relation : ARelations)
      relations->ModifierPrecisionDeRelation(
          relation, TypePrecisionsRelation{TypePrecisionRelation::cccNomGroupeRelation}, 0, 0, 0, std::string());
  TypeCours cours;
  // The course is read after the relations were changed, so the test sees its present content. The
  // function returns true on all paths, converted or not.
  if (!LireCours(ABase, numero, cours) || !FilsSuperposes(ABase, numero, cours.Duree)) return true;
  // The conversion is attempted inside this condition. The steps below are reached only when it
  // was refused for a father that is placed: the course is then taken off its place and the
  // conversion tried once more.
  if (cours.Parente != TypeParenteCours::CoursPere || ConvertirCoursPereEnSimple(ABase, numero) ||
      !EstPlace(cours.Etat))
    return true;
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (!service) return true;
  service->Deposer(numero, cours.DomainePotentiel, DeposeVerrouilles);
  // Read again because the copy dates from before the course was taken off its place; writing that
  // copy back would restore its old values.
  if (LireCours(ABase, numero, cours) &&
      (cours.Periode == TypeGenrePeriode::SemaineA || cours.Periode == TypeGenrePeriode::SemaineB)) {
    cours.Periode = TypeGenrePeriode::SemaineQ;
    if (IPtr<IServiceCoursDirect> direct = ABase.GetService<IServiceCoursDirect>())
      direct->ModifierCoursSurModele(numero, cours);
  }
  ConvertirCoursPereEnSimple(ABase, numero);
  return true;
}

// --- Alternations ---

bool RecalculerAlternancesAutomatiques(TBaseXiZYV& ABase) {
  for (uint32_t numero : ABase.FCours->NumerosArticles()) {
    TypeCours cours;
    if (!LireCours(ABase, numero, cours)) continue;
    // The flag is true when the stored alternation equals the one the query works out for the
    // course. Other statuses, or a base without alternation queries, give false.
    const bool automatique =
        cours.StatutCours == TypeStatutCours::EnseignementNormal && ABase.FRequetesAlternance &&
        ABase.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(cours) == cours.NumeroAlternance;
    // Unchanged courses are skipped, so the table receives no needless writes.
    if (cours.AlternanceAutomatique == automatique) continue;
    cours.AlternanceAutomatique = automatique;
    ABase.FCours->ModifierArticle(numero, cours);
  }
  // Runs once, after all the flags have been written.
  RecalculerCoursDansDomaine(ABase);
  return true;
}

bool RecalculerAlternancesCoursDuCalendrier(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, uint32_t ACalendrier,
                                            bool ASeulementAutomatiques) {
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (!service || !ABase.FRequetesAlternance) return false;
  for (uint32_t numero : ABase.FCours->NumerosArticles()) {
    TypeCours cours;
    if (!LireCours(ABase, numero, cours) || cours.StatutCours != TypeStatutCours::EnseignementNormal ||
        cours.NumeroCalendrier != ACalendrier || (cours.DomainePotentiel * ADomaine).EstVide() ||
        (ASeulementAutomatiques && !cours.AlternanceAutomatique))
      continue;
    // ADomaine only selects the courses: sharing one week with it is enough, and the new
    // alternation is then requested over the full domain, not just over the common weeks.
    service->ModifierAlternance(numero, ABase.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(cours),
                                TypeDomaine::DomainePlein());
  }
  return false;
}

// --- Places ---

bool ReposerCoursSurSaPlace(TBaseXiZYV& ABase, uint32_t ANumero) {
  // A true result means that the course was taken off its place and could not be put back. False
  // covers both success and the courses that are not concerned: not normal, child, or not placed.
  TypeCours cours;
  if (!LireCours(ABase, ANumero, cours) || cours.StatutCours != TypeStatutCours::EnseignementNormal ||
      cours.Parente == TypeParenteCours::CoursFils || !EstPlace(cours.Etat))
    return false;
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (!service) return false;
  // The local copy keeps the place, period and state from before this call; the steps below rely
  // on it to put the course back.
  service->Deposer(ANumero, cours.DomainePotentiel, DeposeVerrouilles);
  // Tested after the course has left its place, so that its own former placement is not in the
  // way.
  if (!CoursPlacableSansGenant(ABase, ANumero, cours.Place, cours.Duree, cours.DomainePotentiel, cours.Periode))
    return true;
  if (PlacementRefuse(service->Placer(ANumero, cours.Place, cours.Periode, 0, cours.DomainePotentiel, {}))) return true;
  // The lock is set again from the state held before: an imposed course is locked on its place,
  // any other one ends up unlocked.
  service->ModifierVerrou(
      ANumero, cours.Etat == TypeEtatCours::Impose ? TypeVerrou::VerrouilleMemePlace : TypeVerrou::NonVerrouille);
  return false;
}

TCardinalDynArray ReposerCoursSurLeurPlace(TBaseXiZYV& ABase, const TCardinalDynArray& ACours) {
  TCardinalDynArray nonReposes;
  // Numbers without an article are passed over silently, and the others are handled in the order
  // given. A course put back early can therefore take the room of a later one.
  for (uint32_t numero : ACours)
    if (ABase.FCours->GetArticle(numero) && ReposerCoursSurSaPlace(ABase, numero)) nonReposes.push_back(numero);
  return nonReposes;
}

// --- Splitting ---

namespace {

// Rooms count as a reason to split only on request; every other kind of resource does so in both
// cases.
bool GenreCoupe(TypeGenreRessource AGenre, bool AAvecSalles) {
  return AGenre != TypeGenreRessource::Salle || AAvecSalles;
}

// The weeks where the course's resources start or stop holding it.
std::set<int> SemainesDeCoupe(TBaseXiZYV& ABase, uint32_t ANumero, const TypeCours& ACours, bool AAvecSalles,
                              const TypeDomaine& AAnnee) {
  // A set, because several resources often change in the same week, which must give one cut, and
  // because the caller needs the weeks in order.
  std::set<int> coupes;
  const TypeDomaine& potentiel = ACours.DomainePotentiel;
  if (potentiel.EstVide()) return coupes;
  const int premiere = potentiel.PremiereSemaine(), derniere = potentiel.DerniereSemaine();
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  relations.ParcourirRelationsDuCours(
      ANumero, TypeGenreRessource::Professeur, 0, 1, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
        // A relation that covers all the weeks of the course, or none, neither starts nor stops
        // within it and gives no cut.
        if (ARelation.DomaineRelation.EstVide() || ARelation.DomaineRelation == potentiel ||
            !GenreCoupe(ARelation.GenreRessource, AAvecSalles))
          return false;
        // Works on the weeks of the course that the resource does not hold, one consecutive run at
        // a time. For a course in weeks 1 to 10 and a resource in 4 to 7, the runs are 1..3 and
        // 8..10. The first gives a cut at 4, where the resource arrives, and the second a cut at
        // 8, where it has left.
        TypeDomaine sans = potentiel - ARelation.DomaineRelation;
        while (!sans.EstVide()) {
          const int debut = sans.PremiereSemaine();
          int fin = debut;
          while (fin < TypeDomaine::SemaineMax && sans.Contient(fin + 1)) ++fin;
          // A run that begins with the course itself gives no cut there, since nothing would come
          // before it.
          if (debut > premiere && AAnnee.Contient(debut)) coupes.insert(debut);
          // The cut goes to the next week the course really has within the year. With a course in
          // weeks 1..3 and 6..10 and a run 1..3, the cut is at 6 and not at 4.
          if (fin < derniere)
            for (int semaine = fin + 1; semaine <= derniere; ++semaine)
              if (potentiel.Contient(semaine) && AAnnee.Contient(semaine)) {
                coupes.insert(semaine);
                break;
              }
          TypeDomaine course;
          course.InclureIntervalle(debut, fin);
          // Removing the run just handled is what makes the loop end.
          sans = sans - course;
        }
        return false;
      });
  return coupes;
}

bool SemaineAUnCoursDeMemeIdentifiant(TBaseXiZYV& ABase, int ASemaine) {
  // The walk starts from the current course, so the caller must have positioned the table on the
  // course being split.
  return ParcoursCoursDeMemeIdentifiant(ABase, false, [&] {
    TypeCours autre;
    return LireCours(ABase, ABase.FCours->NumArticleCourant(), autre) && autre.DomainePotentiel.Contient(ASemaine);
  });
}

}  // namespace

TCardinalDynArray FractionnerCoursAuxChangementsDeRessources(TBaseXiZYV& ABase, const TCardinalDynArray& ACours,
                                                             bool AAvecSalles) {
  TCardinalDynArray refuses;
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  IPtr<IServiceSubstitut> substitut = ABase.GetService<IServiceSubstitut>();
  if (!service || !substitut) return refuses;
  // The guards are undone in reverse order: the current article is put back first, then the
  // cancellation updates are unlocked, and the compaction last.
  TCompactageVerrouille compactage(*service);
  substitut->VerrouillerMajAnnulationsPourFairePlace();
  TLiberation<IServiceSubstitut, &IServiceSubstitut::DeverrouillerMajAnnulationsPourFairePlace> liberation(substitut);
  TSauvegardeCourants sauvegarde{ABase.FCours};
  // Without a year block the domain is full, so no cut is discarded for lying outside the school
  // year.
  const TypeDomaine annee =
      ABase.FParametresAnnee ? ABase.FParametresAnnee->DomaineAnneeScolaire() : TypeDomaine::DomainePlein();
  for (uint32_t numero : ACours) {
    TypeCours cours;
    if (!LireCours(ABase, numero, cours)) continue;
    const std::set<int> coupes = SemainesDeCoupe(ABase, numero, cours, AAvecSalles, annee);
    // Cuts are applied from the last week to the first. With cuts at 4 and 8, the split is
    // requested from 8 onwards, then from 4 onwards.
    for (auto it = coupes.rbegin(); it != coupes.rend(); ++it) {
      const int semaine = *it;
      // The previous split may have changed the course or moved the current article, so both are
      // refreshed before each cut. A course that no longer exists ends its own series.
      if (!ABase.FCours->AccederParNumero(numero) || !LireCours(ABase, numero, cours)) break;
      // After a split, the week may belong to another course of the same identifier; the cut is
      // dropped only when none of them holds it.
      if (!cours.DomainePotentiel.Contient(semaine) && !SemaineAUnCoursDeMemeIdentifiant(ABase, semaine)) continue;
      TypeDomaine suite;
      suite.InclureIntervalle(semaine, TypeDomaine::SemaineMax);
      // The split works on calendar periods rather than bare weeks when the query is available.
      const TypeDomaine periodes = ABase.FRequetesDomaines
                                       ? ABase.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(
                                             suite, cours.NumeroCalendrier)
                                       : suite;
      // The first refusal ends the work on this course and reports its number; splits already made
      // at later weeks stay in place.
      if (!FractionnerCoursCourant(ABase, periodes).EstVide()) {
        refuses.push_back(numero);
        break;
      }
    }
  }
  std::sort(refuses.begin(), refuses.end());
  return refuses;
}

// --- Relations and idents ---

bool RelationsDeMemeNomDeGroupe(TBaseXiZYV& ABase, EnsembleCardinal& ARelations) {
  // Relation numbers are gathered first and compared afterwards by the overload that takes a list.
  std::vector<uint32_t> relations;
  ABase.FRelationCoursRessource->ParcourirRelationsDuCours(ABase.FCours->NumArticleCourant(),
                                                           TypeGenreRessource::Professeur, 0, 1,
                                                           [&](uint32_t ANumero, const TypeRelationCoursRessource&) {
                                                             relations.push_back(ANumero);
                                                             return false;
                                                           });
  return RelationsDeMemeNomDeGroupe(ABase, relations, ARelations);
}

bool RelationsDeMemeNomDeGroupe(TBaseXiZYV& ABase, std::span<const uint32_t> ARelationsDuCours,
                                EnsembleCardinal& ARelations) {
  // ARelations is added to and not cleared, so a set that already holds something makes the result
  // true by itself.
  std::vector<std::pair<uint32_t, std::string>> noms;
  for (uint32_t numero : ARelationsDuCours)
    // An empty name is shared with nobody: it is neither converted nor kept.
    if (const TypeRelationCoursRessource* relation = ABase.FRelationCoursRessource->Contenu(numero);
        relation && relation->NomGroupe.FLongueur != 0)
      noms.emplace_back(numero, relation->NomGroupe.VersChaine());
  std::sort(noms.begin(), noms.end());
  // Compares all the pairs. With relation 3 named G1, 5 named G2 and 9 named G1, relations 3 and 9
  // are added and 5 is left out.
  for (size_t i = 0; i < noms.size(); ++i)
    for (size_t j = i + 1; j < noms.size(); ++j)
      if (!noms[i].second.empty() && noms[i].second == noms[j].second) {
        ARelations.Add(noms[i].first);
        ARelations.Add(noms[j].first);
      }
  return ARelations.Count() > 0;
}

void RenumeroterIdentsCours(TBaseXiZYV& ABase) {
  TXiCours& cours = *ABase.FCours;
  // Without an index by ident there is no order to follow, and nothing is changed.
  if (!cours.IndexParIdent()) return;
  TSauvegardeCourants sauvegarde{&cours};
  TIndexXi* index = cours.IndexParIdent();
  // From 0 upwards in ident order first, so that no ident given meets one still to change; then each one
  // up by 1, from the last down.
  uint32_t compteur = 0;
  // Idents 4, 7 and 9 become 0, 1 and 2. A refused write does not advance the counter, so its
  // value goes to the next course.
  for (uint32_t rang = 1; cours.AccederParRang(index, rang); ++rang) {
    TypeCours article = cours.ArticleCourant();
    article.Ident = compteur;
    if (cours.ModifierArticle(cours.NumArticleCourant(), article)) ++compteur;
  }
  // With three courses the counter is set to 4, one past the ident 3 that the last course receives
  // below.
  cours.SetCompteurIdent(compteur + 1);
  // Going down, 2 becomes 3 before 1 becomes 2; going up, 0 would become 1 while another course
  // still had it. An empty index gives rank 0, and the loop does not run.
  for (uint32_t rang = index->NombreArticlesIndex(); rang >= 1 && cours.AccederParRang(index, rang); --rang) {
    TypeCours article = cours.ArticleCourant();
    ++article.Ident;
    cours.ModifierArticle(cours.NumArticleCourant(), article);
  }
}

}  // namespace nv
