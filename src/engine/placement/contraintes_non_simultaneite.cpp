// The non-simultaneity constraints: a resource that exists once, and a room entry of several rooms.
#include "engine/placement/contraintes_non_simultaneite.h"

#include <algorithm>
#include <span>

#include "engine/domain/parcours_articles.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_matiere_classe.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using O = TypeOptionEvaluation;

// Given as both the end of the morning and the start of the evening when a range is set: the
// largest unsigned value, which no place of the grid reaches.
constexpr uint32_t SansMatinNonSimultaneite = 0xFFFFFFFFu;
constexpr TypeGenreDiagnostic PourRessourceNonSimultaneite = TypeGenreDiagnostic::DiagnoPourRessource;

// The cause of a cousin: imposed ones are locked.
D CauseCousin(const TypeCours& ACousin) {
  return ACousin.Etat == TypeEtatCours::Impose ? D::DiagOccupeVerrouilleDure : D::DiagOccupe;
}

// The weeks of the cousin's week kind: the first weeks of the fortnight for weeks A, the second for weeks
// B, every week otherwise (and without the year's block).
TypeDomaine SemainesDuGenre(const TBaseXiZYV& ABase, const TypeCours& ACousin) {
  return ABase.FParametresAnnee ? ABase.FParametresAnnee->DomaineDeGenrePeriode(ACousin.Periode)
                                : TypeDomaine::DomainePlein();
}

// The cousin's span [ADebut, AFin], cut at the end of its day; false when it is off the grid, of no
// duration, or on a day not evaluated.
bool EtendueCousin(const TContexteContraintesCours& AContexte, const TypeCours& ACousin, uint32_t& ADebut,
                   uint32_t& AFin) {
  const TypeInfoGrilleCalcul& grille = AContexte.InfoBase;
  ADebut = AContexte.PlaceVraieCousin(ACousin);
  // The order counts: the zero duration is rejected before the unsigned `Duree - 1` below could
  // wrap, and the place is known to lie in the week before its day is looked up.
  if (ACousin.Duree == 0 || grille.PlacesParJour == 0 || ADebut >= grille.PlacesParSemaine ||
      !AContexte.JourDeLaPlaceEstAEvaluer(ADebut))
    return false;
  const uint32_t finJour = PremierePlaceDuJourSuivant(grille, ADebut) - 1;
  // With 10 places a day, a cousin of 5 places starting at 17 has `finJour` 19 and gets 17 +
  // min(4, 2) = 19: what would overrun is dropped, never carried to the next day.
  AFin = ADebut + std::min(ACousin.Duree - 1, finJour - ADebut);
  return true;
}

}  // namespace

// --- TContrainteNonSimultaneiteRessource ----------------------------------------------------------------

TContrainteNonSimultaneiteRessource::TContrainteNonSimultaneiteRessource(TBaseXiZYV* ABase,
                                                                         const TypeDiagnostics& ADiagnostics,
                                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                                         TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// A class or a part of one exists once by nature. A teacher or a room qualifies only with exactly
// one occurrence, since a single cousin must be enough to refuse a place; room entries of several
// are counted by `TContrainteNonSimultaneiteGroupeDeSalles` instead.
bool TContrainteNonSimultaneiteRessource::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base) return false;
  const TypeRessourceContexte& ressource = contexte->RessourceAEvaluer;
  switch (ressource.Genre) {
    case G::Classe:
    case G::PartieDivision: return true;
    case G::Professeur:
    case G::Salle: return NombreOccurrencesRessource(*base, ressource.Genre, ressource.Numero) == 1;
    default: return false;
  }
}

// Works on the current article of `FCours`, which the caller must have set on the cousin. No
// counter is needed: each cousin refuses by itself the places it occupies.
void TContrainteNonSimultaneiteRessource::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base) return;
  const uint32_t numero = base->FCours->NumArticleCourant();
  const TypeCours* cousin = base->FCours->Contenu(numero);
  if (!cousin) return;
  // A cousin held only in weeks A leaves weeks B untouched; if the evaluated weeks and its own
  // have none in common, it is dropped below.
  const TypeDomaine semaines = ADomaine * SemainesDuGenre(*base, *cousin);
  uint32_t debut = 0, fin = 0;
  if (semaines.EstVide() || !EtendueCousin(*contexte, *cousin, debut, fin)) return;
  const D cause = CauseCousin(*cousin);
  const uint32_t duree = contexte->CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  // The mask is tested here because the permutable refusal dereferences it, whereas the plain
  // refusal takes it as a pointer that may be null.
  if (masque && contexte->OptionsEvaluation.Contient(O::oeAvecPermutations)) {
    TypeDiagnostics diagnostics1, diagnostics2;
    if (ChercherPermutation(*base, numero, diagnostics1, diagnostics2)) {
      AValeursPlaces.InterdireSurPlageCoursPermutable(semaines, debut, fin, duree, *masque, cause,
                                                      PourRessourceNonSimultaneite);
      // One treatment or the other: going on would also put the plain refusal on the places just
      // marked as permutable.
      return;
    }
  }
  const uint32_t genants[] = {numero};
  AValeursPlaces.Interdire(semaines, debut, fin, duree, masque, nullptr, cause, PourRessourceNonSimultaneite, true,
                           genants);
}

// --- TContrainteNonSimultaneiteGroupeDeSalles -----------------------------------------------------------

TContrainteNonSimultaneiteGroupeDeSalles::TContrainteNonSimultaneiteGroupeDeSalles(
    TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {
  DimensionnerValeursIntermediaires(1);
}

// A locked cousin outweighs a movable one: a place held by both gives `DiagOccupeVerrouilleDure`.
// An empty set gives `DiagAucun`, so a caller about to refuse must have put a cause in it.
TypeDiagnostic TContrainteNonSimultaneiteGroupeDeSalles::CauseGroupeDeSalles(const TypeDiagnostics& ADiagnostics) {
  if (ADiagnostics.Contient(D::DiagOccupeVerrouilleDure)) return D::DiagOccupeVerrouilleDure;
  if (ADiagnostics.Contient(D::DiagOccupe)) return D::DiagOccupe;
  return D::DiagAucun;
}

bool TContrainteNonSimultaneiteGroupeDeSalles::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  return contexte && base && contexte->RessourceAEvaluer.Genre == G::Salle &&
         NombreOccurrencesRessourceCourante(*base, G::Salle) > 1;
}

// Chooses between two ways of working. When false, the counters start from a margin that already
// includes the course's need, and `Appliquer` refuses as soon as it is used up. When true, they
// hold the rooms left, `Appliquer` only counts, and `Finaliser` compares them with the need at
// each place of the course.
bool TContrainteNonSimultaneiteGroupeDeSalles::CompteSansInterdire() const {
  const TContexteContraintesCours* contexte = ContexteCours();
  return contexte && (contexte->CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere ||
                      contexte->OptionsEvaluation.Contient(O::oeAvecRessourceARemplacer));
}

TypeDiagnostics TContrainteNonSimultaneiteGroupeDeSalles::DiagnosticsGroupe(int32_t ASemaine, uint32_t APlace) const {
  TypeDiagnostics diagnostics;
  // A place beyond the table yields an empty set, as does one no cousin has touched.
  if (APlace >= FDiagnosticsGroupesDeSalles.size()) return diagnostics;
  const TypeCausesPlace& causes = FDiagnosticsGroupesDeSalles[APlace];
  if (causes.Occupe.Contient(ASemaine)) diagnostics.Inclure(D::DiagOccupe);
  if (causes.OccupeVerrouilleDure.Contient(ASemaine)) diagnostics.Inclure(D::DiagOccupeVerrouilleDure);
  return diagnostics;
}

// Appends without emptying `FGenantsSemaine`, so that `Finaliser` can gather over several places;
// the caller clears it first and removes the duplicates if it calls more than once.
void TContrainteNonSimultaneiteGroupeDeSalles::AjouterGenantsSemaine(uint32_t APlace, int32_t ASemaine) {
  for (const TGenant* g = FGenants ? FGenants->Premier(APlace) : nullptr; g; g = g->GenantSuivant())
    if (g->ConcerneSemaine(ASemaine)) FGenantsSemaine.push_back(g->NumeroGenant);
}

void TContrainteNonSimultaneiteGroupeDeSalles::Initialiser(TValeursPlaces& AValeursPlaces,
                                                           const TypeDomaine& ADomaine) {
  DimensionnerValeursIntermediaires(1);
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  // Kept for `Finaliser`, which walks the days with the same grid that sized the tables here.
  FGrille = AValeursPlaces.InfoBase();
  const uint32_t places = FGrille.PlacesParSemaine;
  FDiagnosticsGroupesDeSalles.assign(places, TypeCausesPlace());
  // The table of blockers is reused while the grid keeps its size, and created again otherwise;
  // either way nothing is left from the previous evaluation.
  if (FGenants && FGenants->NombrePlaces() == places)
    FGenants->Vider();
  else
    FGenants.reset(Creer<TGenantsParPlace>(places));

  TValeursIntermediaires* compteurs = PremieresValeursIntermediaires();
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!compteurs || !contexte || !base) return;
  const uint32_t occurrences = NombreOccurrencesRessourceCourante(*base, G::Salle);
  const uint32_t necessaires = contexte->NbOccurrencesRessourceNecessaires;
  // Counting mode starts from all the rooms of the entry, so the counter reads as rooms left.
  uint32_t capacite = occurrences;
  if (!CompteSansInterdire()) {
    // This test also protects the unsigned subtraction below, which would wrap if the need
    // exceeded the rooms.
    if (occurrences < necessaires) {
      // Not enough rooms in the group for the course, whatever the other courses.
      compteurs->InitialiserValeurs(0, ADomaine);
      for (uint32_t p = 0; p < places; ++p)
        AValeursPlaces.InterdirePlace(ADomaine, p, D::DiagOccupe, PourRessourceNonSimultaneite, false);
      return;
    }
    // With 5 rooms and a need of 2, the counter starts at 4. Three cousins bring it to 1 and leave
    // 2 rooms, just enough; the fourth brings it to 0 with a single room left, too few.
    capacite = occurrences - necessaires + 1;
  }
  // Bounded before the cast, so that a huge count cannot become negative.
  compteurs->InitialiserValeurs(static_cast<int32_t>(std::min<uint32_t>(capacite, MaxInt)), ADomaine);
}

// Each cousin takes one room at each place of its span, in each of its weeks. The values of the
// places are not touched directly: refusals go through the counter's decrement.
void TContrainteNonSimultaneiteGroupeDeSalles::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                                         const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  TValeursIntermediaires* compteurs = PremieresValeursIntermediaires();
  if (!contexte || !base || !compteurs || !FGenants) return;
  const uint32_t numero = base->FCours->NumArticleCourant();
  const TypeCours* cousin = base->FCours->Contenu(numero);
  if (!cousin) return;
  const TypeDomaine semaines = ADomaine * SemainesDuGenre(*base, *cousin);
  uint32_t debut = 0, fin = 0;
  // `fin` is checked against the table because the loop below indexes it without any other test.
  if (semaines.EstVide() || !EtendueCousin(*contexte, *cousin, debut, fin) || fin >= FDiagnosticsGroupesDeSalles.size())
    return;
  const D cause = CauseCousin(*cousin);
  const bool avecInterdiction = !CompteSansInterdire();
  const uint32_t duree = contexte->CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  for (uint32_t q = debut; q <= fin; ++q) {
    // The cause and the blocker are recorded before the weeks are walked: the decrement reads both
    // back, and the cousin that uses up the last margin must be among them.
    TypeCausesPlace& causes = FDiagnosticsGroupesDeSalles[q];
    if (cause == D::DiagOccupeVerrouilleDure)
      causes.OccupeVerrouilleDure = causes.OccupeVerrouilleDure + semaines;
    else
      causes.Occupe = causes.Occupe + semaines;
    FGenants->AjouterGenant(numero, q, semaines);
    // The range covers the course as if it started at `q`; a zero duration gives the single place
    // `q` instead of wrapping.
    PlagerViolation(q, q + (duree ? duree - 1 : 0), TypePlageViolation::pvTransitoire, SansMatinNonSimultaneite,
                    SansMatinNonSimultaneite);
    PourChaqueSemaine(semaines, [&](int32_t w) {
      // The cousins in the way are gathered only for a decrement that forbids.
      std::span<const uint32_t> genants;
      // Works out beforehand whether taking one more room falls below the threshold. In counting
      // mode the list stays empty, `Finaliser` gathering the blockers itself.
      if (avecInterdiction && TValeursHebdoParPlace::Somme(compteurs->GetValeur(w, q), -1) < compteurs->Seuil(w, q)) {
        FGenantsSemaine.clear();
        AjouterGenantsSemaine(q, w);
        // A view on the shared buffer, valid only until it is next changed; it is used at once by
        // the decrement below.
        genants = FGenantsSemaine;
      }
      // The cause is drawn from all the cousins recorded so far on this place and week, not just
      // the current one: a movable cousin arriving after a locked one still gives the locked
      // cause.
      compteurs->DecrementerValSurPlaceLimitee(w, q, duree, masque, 1, CauseGroupeDeSalles(DiagnosticsGroupe(w, q)),
                                               PourRessourceNonSimultaneite, genants, avecInterdiction);
    });
  }
}

// Refuses only in counting mode, once all the cousins have been counted, because the need may
// differ from one place of the course to the next. In the other mode only the inherited step runs.
void TContrainteNonSimultaneiteGroupeDeSalles::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  TValeursIntermediaires* compteurs = PremieresValeursIntermediaires();
  const uint32_t parJour = FGrille.PlacesParJour;
  const uint32_t duree = contexte ? contexte->CoursAEvaluer.Duree : 0;
  // A duration between 1 and `parJour` also guarantees a context and a non-zero divisor for the
  // number of days.
  if (CompteSansInterdire() && compteurs && duree >= 1 && duree <= parJour &&
      FDiagnosticsGroupesDeSalles.size() >= FGrille.PlacesParSemaine) {
    const auto* jeu = Jeu() && Jeu()->ClassType().HeriteDe(TJeuDeContraintesCours::ClasseStatique())
                          ? static_cast<const TJeuDeContraintesCours*>(Jeu())
                          : nullptr;
    // Added to the need at every place of the course; 0 when the set is not one of course
    // constraints.
    const int64_t enPlus = jeu ? jeu->OccurrenceRessourceARemplacer() : 0;
    const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
    const uint32_t jours = FGrille.PlacesParSemaine / parJour;
    PourChaqueSemaine(ADomaine, [&](int32_t w) {
      for (uint32_t jour = 0; jour < jours; ++jour) {
        if (!contexte->JourEstAEvaluer(jour)) continue;
        const uint32_t debutJour = jour * parJour;
        // Only starts that let the course end within the day: with 10 places a day and a duration
        // of 3, the offsets 0 to 7.
        for (uint32_t s = debutJour; s + duree <= debutJour + parJour; ++s) {
          // The places of the course at which the rooms it needs exceed those left.
          bool manque = false;
          TypeDiagnostics causes;
          FGenantsSemaine.clear();
          for (uint32_t o = 0; o < duree; ++o) {
            const uint32_t q = s + o;
            const int64_t necessaires = masque ? masque->GetNombreNecessairesHebdomadaire(w, o) : 0;
            // With 5 rooms and 4 cousins the counter is 1: a need of 2 leaves 2 - 1 = 1 room
            // short. With 3 cousins it is 2, the difference is 0 and the place is passed over.
            if (necessaires + enPlus - compteurs->GetValeur(w, q) <= 0) continue;
            manque = true;
            const TypeDiagnostics recues = DiagnosticsGroupe(w, q);
            // Rooms can be short with no cousin there, when the need alone exceeds the entry;
            // without this the cause would come out as `DiagAucun`.
            if (recues.EstVide()) causes.Inclure(D::DiagOccupe);
            for (D d : {D::DiagOccupe, D::DiagOccupeVerrouilleDure})
              if (recues.Contient(d)) causes.Inclure(d);
            AjouterGenantsSemaine(q, w);
          }
          if (!manque) continue;
          // A cousin spanning several places of the course was added once for each. Sorting comes
          // first because `unique` drops only neighbouring duplicates.
          std::sort(FGenantsSemaine.begin(), FGenantsSemaine.end());
          FGenantsSemaine.erase(std::unique(FGenantsSemaine.begin(), FGenantsSemaine.end()), FGenantsSemaine.end());
          PlagerViolation(s, s + duree - 1, TypePlageViolation::pvTransitoire, SansMatinNonSimultaneite,
                          SansMatinNonSimultaneite);
          // One refusal per start and week, however many places fall short, with the strongest
          // cause met and every blocker gathered.
          AValeursPlaces.InterdirePlace(w, s, CauseGroupeDeSalles(causes), PourRessourceNonSimultaneite, true,
                                        FGenantsSemaine);
          // The same start also receives the peak cause, without blockers.
          AValeursPlaces.InterdirePlace(w, s, D::DiagPicOccupation, PourRessourceNonSimultaneite, true);
        }
      }
    });
  }
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace nv
