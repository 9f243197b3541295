// The availability rules of a course evaluation (engine/placement/contraintes_disponibilites.h) together
// with the non-simultaneity rules (non_simultaneite_naive.h), against a naive reference, for the
// real-data and generated-base tests.
//
// `TEvaluationDisponibilites` is a course-constraint set of a base holding those rules as the engine's
// set holds them (stage 1: the course's rows; stage 2: the resource's rows; stage 3: the resource rule
// and the room-group rule; stage 4: a second room-group rule), with the per-place values it fills (every
// place of the grid on the weeks asked, without diagnostics store), evaluated with the inactive reasons
// given.
//
// `EvaluerDisponibilitesNaivement` answers the same impossible weeks and causes: first those of
// `EvaluerNonSimultaneiteNaivement` (which also leaves in the work storage the resources the course is
// evaluated on, with the weeks its mask needs each, per offset), then, from scans of the course and
// availability tables, start place by start place:
// - unless every reason of the course's rule is switched off, the course's father (the course itself
//   unless it is a child): the weeks of the first fortnight when its week choice lacks `S1`, of the
//   second when it lacks `S2`, at every start within its day (DiagChoixSemaineCours); on the other
//   weeks, its hard rows (DiagIndisponibiliteCours) and, while their reason is active, its soft rows
//   (DiagIndisponibiliteSoupleCours), at each start within its day whose course covers a place of the
//   row, on the row's weeks (whichever of those reasons is off);
// - while DiagIndisponibiliteDureRessource is active, each resource (a class part read as its class, a
//   room of a group as its outermost group): its hard rows (DiagIndisponibiliteDureRessource) and, while
//   the soft reason of its kind is active, its soft ones, at each start within its day whose course
//   covers a place of the row, on the row's weeks that the course needs the resource at that offset; the
//   establishment's closed half-days of each day (DiagIndisponibiliteEtablissement) on every week the
//   course needs the resource: a whole day on every place of it, a morning (the places before the meal
//   window) or an afternoon (those from its end) at each start within its day that covers one of them.
// A wish forbids nothing: it leaves its reason on the weeks of its bonus (DiagVoeuCours at the starts
// covering a place of a row of the father, DiagVoeuRessource at those of a row of a resource, on the
// weeks the course needs it there); the other costs leave none. Not covered: the substitutes' set
// (priorities lifting unavailabilities), single-place and permutation evaluations, a day left out of
// the evaluation.
//
// Threads: the base's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/contraintes_disponibilites.h"
#include "engine/placement/contraintes_non_simultaneite.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/non_simultaneite_naive.h"
#include "engine/placement/types_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

// The reasons the engine's set gives the two availability rules.
inline constexpr TypeDiagnostics DiagnosticsDisponibilitesCours{
    TypeDiagnostic::DiagVoeuCours, TypeDiagnostic::DiagIndisponibiliteSoupleCours,
    TypeDiagnostic::DiagIndisponibiliteCours, TypeDiagnostic::DiagChoixSemaineCours};
inline constexpr TypeDiagnostics DiagnosticsDisponibilitesRessource{TypeDiagnostic::DiagVoeuRessource,
                                                                    TypeDiagnostic::DiagIndisponibiliteSoupleClasse,
                                                                    TypeDiagnostic::DiagIndisponibiliteSoupleProf,
                                                                    TypeDiagnostic::DiagIndisponibiliteSoupleSalle,
                                                                    TypeDiagnostic::DiagIndisponibiliteDureRessource,
                                                                    TypeDiagnostic::DiagIndisponibiliteEtablissement};

class TEvaluationDisponibilites {
 public:
  explicit TEvaluationDisponibilites(TBaseXiZYV& ABase)
      : Grille(GrilleDeBase(ABase)),
        Jeu(Creer<TJeuDeContraintesCours>(ABase, Creer<TContexteContraintesCours>(ABase, Grille), TypeDiagnostics(),
                                          false)),
        Valeurs(Grille, EtatMoteur(ABase).Reserves()) {
    Jeu->AjouterContraintes(1, {Creer<TContrainteIndisponibilitesEtVoeuxCours>(&ABase, DiagnosticsDisponibilitesCours,
                                                                               TypeDiagnostic::DiagAucun, nullptr)});
    Jeu->AjouterContraintes(
        2, {Creer<TContrainteIndisponibilitesEtVoeuxRessource>(&ABase, DiagnosticsDisponibilitesRessource, false,
                                                               TypeDiagnostic::DiagAucun, nullptr)});
    Jeu->AjouterContraintes(3, {Creer<TContrainteNonSimultaneiteRessource>(&ABase, DiagnosticsOccupation,
                                                                           TypeDiagnostic::DiagAucun, nullptr),
                                Creer<TContrainteNonSimultaneiteGroupeDeSalles>(
                                    &ABase, DiagnosticsGroupeDeSalles, TypeDiagnostic::DiagPicOccupation, nullptr)});
    Jeu->AjouterContraintes(4, {Creer<TContrainteNonSimultaneiteGroupeDeSalles>(
                                   &ABase, DiagnosticsGroupeDeSalles, TypeDiagnostic::DiagPicOccupation, nullptr)});
  }
  void Evaluer(uint32_t ACours, const TypeDomaine& ADomaine, const TypeDiagnostics& AInactifs = {}) {
    Jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles,
                                         false, AInactifs, Valeurs);
  }

  TypeInfoGrilleCalcul Grille;
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  TValeursPlaces Valeurs;
};

namespace disponibilites_naive {

using G = TypeGenreRessource;
using GA = TypeGenreArticleDispo;
using GD = TypeGenreDisponibilite;

// Each row of the article: AVoir(row) for its genre, its places cut to the week.
template <class F>
void Lignes(TBaseXiZYV& B, GA AGenre, uint32_t ANumero, uint32_t APlaces, F&& AVoir) {
  if (!B.FDisponibilite) return;
  for (uint32_t n = 1; n <= B.FDisponibilite->NumeroMax(); ++n) {
    const auto* a = B.FDisponibilite->GetArticle(n);
    if (!a || a->FContenu.GenreArticle != AGenre || a->FContenu.NumeroArticle != ANumero) continue;
    const TypeDisponibilite& ligne = a->FContenu;
    if (ligne.PlaceDebut > ligne.PlaceFin || ligne.PlaceDebut >= APlaces) continue;
    AVoir(ligne, ligne.PlaceDebut, std::min(ligne.PlaceFin, APlaces - 1));
  }
}

// A forbid, or for a wish the reason of its bonus alone.
inline void Noter(TPlacesCausees& APlaces, uint32_t APlace, TypeDiagnostic ACause, const TypeDomaine& ASemaines) {
  if (ACause != TypeDiagnostic::DiagVoeuCours && ACause != TypeDiagnostic::DiagVoeuRessource) {
    APlaces.Interdire(APlace, ACause, ASemaines);
    return;
  }
  TypeDomaine& semaines = APlaces.Causes[APlace][static_cast<size_t>(ACause)];
  semaines = semaines + ASemaines;
}

}  // namespace disponibilites_naive

// The course's impossible weeks and causes, the non-simultaneity ones and the availability ones, at
// every place on the weeks, into APlaces; AInactifs: the reasons switched off.
inline void EvaluerDisponibilitesNaivement(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ADomaine,
                                           const TypeInfoGrilleCalcul& AGrille, const TypeDiagnostics& AInactifs,
                                           TNonSimultaneiteNaive& ATravail, TPlacesCausees& APlaces) {
  using namespace disponibilites_naive;
  using D = TypeDiagnostic;
  EvaluerNonSimultaneiteNaivement(B, ACours, ADomaine, AGrille, ATravail, APlaces);
  const uint32_t places = AGrille.PlacesParSemaine, parJour = AGrille.PlacesParJour;
  const TypeCours k = B.FCours->Get(ACours);
  const uint32_t duree = std::max<uint32_t>(k.Duree, 1);
  const TypeDiagnostics inactifs = DiagnosticsInactifsEffectifs(AInactifs);  // as the context keeps them
  const auto actif = [&](D ADiagnostic) { return !inactifs.Contient(ADiagnostic); };
  const auto dansLaGrille = [&](uint32_t s) { return s % parJour + duree <= parJour; };
  // Each start within its day whose course covers the place: AInterdire(start, offset of the place).
  const auto couvrant = [&](uint32_t APlace, auto&& AInterdire) {
    const uint32_t debutJour = APlace / parJour * parJour;
    for (uint32_t s = APlace + 1 > duree ? APlace + 1 - duree : 0; s <= APlace; ++s)
      if (s >= debutJour && dansLaGrille(s)) AInterdire(s, APlace - s);
  };

  // The father's week choice and rows.
  const uint32_t pere = k.Parente == TypeParenteCours::CoursFils ? k.NumeroCoursPere : ACours;
  const TypeCours p = B.FCours->Get(pere);
  const TypeDomainesFrequences& frequences = B.FParametresAnnee->DomainesFrequences();
  TypeDomaine exclues;
  if (!p.ChoixSemaine.Contient(TypeSemaineFrequence::S1))
    exclues = exclues + ADomaine * frequences[static_cast<size_t>(TypeFrequencePlace::QZ1)];
  if (!p.ChoixSemaine.Contient(TypeSemaineFrequence::S2))
    exclues = exclues + ADomaine * frequences[static_cast<size_t>(TypeFrequencePlace::QZ2)];
  // The rule is left out when every reason of it is switched off.
  const bool coursActif = !DiagnosticsInclus(DiagnosticsDisponibilitesCours, inactifs);
  if (coursActif && !exclues.EstVide())
    for (uint32_t s = 0; s < places; ++s)
      if (dansLaGrille(s)) APlaces.Interdire(s, D::DiagChoixSemaineCours, exclues);
  const TypeDomaine reste = ADomaine - exclues;
  Lignes(B, GA::GA_Cours, pere, places, [&](const TypeDisponibilite& ALigne, uint32_t ADebut, uint32_t AFin) {
    const TypeDomaine semaines = reste * ALigne.DomaineDisponibilite;
    D cause = D::DiagAucun;
    if (ALigne.GenreDisponibilite == GD::GD_Voeu) cause = D::DiagVoeuCours;
    if (ALigne.GenreDisponibilite == GD::GD_IndisponibiliteDure) cause = D::DiagIndisponibiliteCours;
    if (ALigne.GenreDisponibilite == GD::GD_IndisponibiliteSouple) cause = D::DiagIndisponibiliteSoupleCours;
    if (cause == D::DiagIndisponibiliteSoupleCours && !actif(cause)) cause = D::DiagAucun;
    if (!coursActif || cause == D::DiagAucun || semaines.EstVide()) return;
    for (uint32_t q = ADebut; q <= AFin; ++q)
      couvrant(q, [&](uint32_t s, uint32_t) { Noter(APlaces, s, cause, semaines); });
  });

  // The resources' rows and the establishment's closed half-days.
  if (!actif(D::DiagIndisponibiliteDureRessource)) return;
  const TypeDemiJoursLibres& libres = B.FParametresGrille->JoursLibres();
  const TypeDemiPension& demiPension = B.FParametresGrille->DemiPension();
  const uint32_t finMatin = std::min(demiPension.FDebutDemiPension, parJour);
  const uint32_t debutSoir = demiPension.FFinDemiPension;
  for (const auto& R : ATravail.Ressources) {
    TypeDomaine besoin;
    for (const TypeDomaine& m : R.Masque) besoin = besoin + m;
    const TypeDomaine semaines = R.Semaines * besoin;
    if (semaines.EstVide()) continue;
    GA genre = GA::GA_Professeur;
    uint32_t article = R.Numero;
    D souple = D::DiagIndisponibiliteSoupleProf;
    if (R.Genre == G::Classe || R.Genre == G::PartieDivision) {
      genre = GA::GA_Classe;
      souple = D::DiagIndisponibiliteSoupleClasse;
      if (R.Genre == G::PartieDivision) article = evaluation_naive::ClasseDePartie(B, R.Numero);
    } else if (R.Genre == G::Salle) {
      genre = GA::GA_Salle;
      souple = D::DiagIndisponibiliteSoupleSalle;
      if (const uint32_t racine = non_simultaneite_naive::RacineDe(B, R.Numero); racine != 0) article = racine;
    }
    Lignes(B, genre, article, places, [&](const TypeDisponibilite& ALigne, uint32_t ADebut, uint32_t AFin) {
      const TypeDomaine lignes = semaines * ALigne.DomaineDisponibilite;
      D cause = D::DiagAucun;
      if (ALigne.GenreDisponibilite == GD::GD_Voeu) cause = D::DiagVoeuRessource;
      if (ALigne.GenreDisponibilite == GD::GD_IndisponibiliteDure) cause = D::DiagIndisponibiliteDureRessource;
      if (ALigne.GenreDisponibilite == GD::GD_IndisponibiliteSouple && actif(souple)) cause = souple;
      if (cause == D::DiagAucun || lignes.EstVide()) return;
      for (uint32_t q = ADebut; q <= AFin; ++q)
        couvrant(q, [&](uint32_t s, uint32_t o) { Noter(APlaces, s, cause, lignes * R.Masque[o]); });
    });
    for (uint32_t jour = 0; jour < std::min<uint32_t>(AGrille.JoursParSemaine, NombreJoursHebdo); ++jour) {
      const uint32_t debutJour = jour * parJour;
      const bool matin = libres[static_cast<size_t>(TypeDemiJournee::Matin)][jour];
      const bool soir = libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][jour];
      const auto fermer = [&](uint32_t ADebut, uint32_t AFin) {
        for (uint32_t q = ADebut; q < AFin; ++q)
          couvrant(q,
                   [&](uint32_t s, uint32_t) { APlaces.Interdire(s, D::DiagIndisponibiliteEtablissement, semaines); });
      };
      if (matin && soir) {
        for (uint32_t q = debutJour; q < debutJour + parJour; ++q)
          APlaces.Interdire(q, D::DiagIndisponibiliteEtablissement, semaines);
        continue;
      }
      if (matin) fermer(debutJour, debutJour + finMatin);
      if (soir && debutSoir < parJour) fermer(debutJour + debutSoir, debutJour + parJour);
    }
  }
}

}  // namespace nv::test
