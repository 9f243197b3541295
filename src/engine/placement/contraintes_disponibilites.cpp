// The availability rules of a course evaluation: the course's rows and week choice, the resource's rows,
// replacement priorities and the establishment's free half-days.
#include "engine/placement/contraintes_disponibilites.h"

#include <algorithm>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using GD = TypeGenreDiagnostic;
using GDispo = TypeGenreDisponibilite;
using O = TypeOptionEvaluation;

// What an unavailability costs while its reason is switched off.
constexpr int32_t CoutIndisponibiliteSouple = -10;

// Yields 0 when the base has no calculator parameters, so the wish and regrouping increments of
// the callers then add nothing instead of failing.
int32_t Poids(TBaseXiZYV& ABase, TypeGenreOption AOption) {
  return ABase.FParametresCalculateur ? ABase.FParametresCalculateur->OptionsCalcul()[AOption] : 0;
}

// A reason counts as active by its absence from the context's inactive set, so one that nobody
// switched off is active.
bool Actif(const TContexteContraintesCours& AContexte, D ADiagnostic) {
  return !AContexte.DiagnosticsInactifs().Contient(ADiagnostic);
}

// A row's places cut to the week; false when none is left.
bool PlacesDeLaLigne(const TypeDisponibilite& ALigne, const TypeInfoGrilleCalcul& AGrille, uint32_t& ADebut,
                     uint32_t& AFin) {
  // All three tests come before the outputs are written, so a false result leaves ADebut and AFin
  // as the caller set them. The last two refuse a reversed range and one that starts past the
  // week.
  if (AGrille.PlacesParSemaine == 0 || ALigne.PlaceDebut > ALigne.PlaceFin ||
      ALigne.PlaceDebut >= AGrille.PlacesParSemaine)
    return false;
  ADebut = ALigne.PlaceDebut;
  // After this cut ADebut <= AFin < PlacesParSemaine, which lets callers loop with p <= fin and
  // index by place. In a week of 50 places, a row from 45 to 60 becomes 45 to 49, while a row from
  // 50 to 60 was already refused above.
  AFin = std::min(ALigne.PlaceFin, AGrille.PlacesParSemaineMoins1);
  return true;
}

}  // namespace

// --- the course's rows ----------------------------------------------------------------------------------

void TContrainteIndisponibilitesEtVoeuxCours::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // Works in three passes: the week choice forbids its weeks, the father's rows apply on the weeks
  // that remain, then the courses of the same identifier add their bonus. Each later pass uses
  // only the remaining weeks, so the order matters.
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte) return;
  TBaseXiZYV& base = *BaseXiZYV();
  if (!base.FCours || !base.FParametresAnnee) return;
  const TypeInfoGrilleCalcul& grille = AValeursPlaces.InfoBase();
  if (grille.PlacesParJour == 0) return;
  // The week choice, the rows and the identifier are read from the father, but the duration and
  // the places to evaluate come from the evaluated course itself, which may be a child.
  const uint32_t numeroPere = contexte->CoursAEvaluerPlus.NumeroPere;
  const TypeCours* pere = base.FCours->Contenu(numeroPere);
  if (!pere) return;
  const uint32_t duree = contexte->CoursAEvaluer.Duree;

  // The fortnight weeks the week choice leaves out.
  const TypeDomainesFrequences& frequences = base.FParametresAnnee->DomainesFrequences();
  // Gathers the union of the refused fortnights, already cut to ADomaine. With S1 alone chosen,
  // only the QZ2 weeks of ADomaine enter it; with neither chosen, both sets do.
  TypeDomaine exclues;
  if (!pere->ChoixSemaine.Contient(TypeSemaineFrequence::S1))
    exclues = exclues + ADomaine * frequences[static_cast<size_t>(TypeFrequencePlace::QZ1)];
  if (!pere->ChoixSemaine.Contient(TypeSemaineFrequence::S2))
    exclues = exclues + ADomaine * frequences[static_cast<size_t>(TypeFrequencePlace::QZ2)];
  // Filters place by place with PlaceEstAEvaluer, where the rows below filter by whole day, so a
  // place of an evaluated day that is not itself to be evaluated gets no week-choice diagnostic.
  if (!exclues.EstVide())
    for (uint32_t p = 0; p < grille.PlacesParSemaine; ++p)
      if (contexte->PlaceEstAEvaluer(p))
        AValeursPlaces.InterdireSurPlace(exclues, p, duree, nullptr, D::DiagChoixSemaineCours, GD::DiagnoPourCours);
  // The excluded weeks already carry their own diagnostic. Taking them out here keeps the rows and
  // the identifier bonus off them, and when no week is left both later passes are skipped.
  const TypeDomaine reste = ADomaine - exclues;
  if (reste.EstVide()) return;

  const bool placeUnique = contexte->OptionsEvaluation.Contient(O::oeAvecPlaceUnique);
  const bool soupleActive = Actif(*contexte, D::DiagIndisponibiliteSoupleCours);
  const int32_t poidsVoeu = Poids(base, TypeGenreOption::VoeuCours);
  if (base.FDisponibilite) {
    // FLignes receives row numbers, not rows; each one is looked up in the loop, and a number
    // without an article is passed over.
    base.FDisponibilite->NumerosArticlesDArticleNumeroEtGenrePourDomaine(numeroPere, TypeGenreArticleDispo::GA_Cours,
                                                                         false, reste, FLignes);
    for (uint32_t numeroLigne : FLignes) {
      const auto* article = base.FDisponibilite->GetArticle(numeroLigne);
      if (!article) continue;
      const TypeDisponibilite& ligne = article->FContenu;
      // A row may cover more weeks than those evaluated, so it is cut again. A row on weeks 1 to
      // 10 with weeks 1, 3 and 5 remaining acts on 1, 3 and 5 alone.
      const TypeDomaine semaines = reste * ligne.DomaineDisponibilite;
      uint32_t debut = 0, fin = 0;
      if (semaines.EstVide() || !PlacesDeLaLigne(ligne, grille, debut, fin)) continue;
      switch (ligne.GenreDisponibilite) {
        case GDispo::GD_IndisponibiliteDure:
          for (uint32_t p = debut; p <= fin; ++p)
            if (contexte->JourDeLaPlaceEstAEvaluer(p))
              AValeursPlaces.InterdireSurPlace(semaines, p, duree, nullptr, D::DiagIndisponibiliteCours,
                                               GD::DiagnoPourCours);
          break;
        case GDispo::GD_IndisponibiliteSouple:
          // With the reason inactive the row could only change the place's value, never forbid it,
          // so it is dropped for a single place. With the reason active it goes on, because the
          // forbid still counts.
          if (placeUnique && !soupleActive) break;
          for (uint32_t p = debut; p <= fin; ++p) {
            if (!contexte->JourDeLaPlaceEstAEvaluer(p)) continue;
            // The cost is applied whether or not the reason is active, and the forbid comes on
            // top. The resource's constraint differs here: it applies one or the other, never
            // both.
            AValeursPlaces.IncrementerSurPlace(semaines, p, duree, nullptr, CoutIndisponibiliteSouple, D::DiagAucun,
                                               GD::DiagnoPourCours);
            if (soupleActive)
              AValeursPlaces.InterdireSurPlace(semaines, p, duree, nullptr, D::DiagIndisponibiliteSoupleCours,
                                               GD::DiagnoPourCours);
          }
          break;
        case GDispo::GD_Voeu:
          // A wish alters values and forbids nothing, so leaving it out cannot change whether the
          // single place is possible.
          if (placeUnique) break;
          for (uint32_t p = debut; p <= fin; ++p)
            AValeursPlaces.IncrementerSurPlace(semaines, p, duree, nullptr, poidsVoeu, D::DiagVoeuCours,
                                               GD::DiagnoPourCours);
          break;
        default: break;
      }
    }
  }

  // The other placed courses of the identifier draw the course to their places.
  if (pere->IdentifiantCours == 0) return;
  // Integer division drops the remainder: a weight of 5 gives a bonus of 2, and a weight of 1
  // gives none.
  const int32_t bonus = Poids(base, TypeGenreOption::Regroupement) / 2;
  TXiCours& cours = *base.FCours;
  // The working list changes meaning here, from availability rows to course numbers. The loop over
  // the rows must be finished before this assignment.
  FLignes = cours.ListeCoursDIdentifiant(pere->IdentifiantCours);
  for (uint32_t autre : FLignes) {
    // The evaluated course and its father can both carry the identifier. Without this test an
    // already placed course would be drawn to its own place.
    if (autre == numeroPere || autre == contexte->CoursAEvaluer.Numero) continue;
    const TypeCours* c = cours.Contenu(autre);
    // Courses in any state other than Impose or Pose are ignored.
    if (!c || (c->Etat != TypeEtatCours::Impose && c->Etat != TypeEtatCours::Pose)) continue;
    // A child whose father cannot be read is left out before PlaceVraie is asked for its place.
    if (c->Parente == TypeParenteCours::CoursFils && !cours.Contenu(c->NumeroCoursPere)) continue;
    const uint32_t place = cours.PlaceVraie(*c);
    // A place outside the week is ignored, so the increment below always gets a place of the grid.
    if (place >= grille.PlacesParSemaine) continue;
    // One call is made per course, so bonuses accumulate: with a weight of 6, two courses at place
    // 8 bring two increments of 3 there. The evaluated days are not consulted.
    AValeursPlaces.IncrementerSurPlace(reste, place, duree, nullptr, bonus, D::DiagAucun, GD::DiagnoPourCours);
  }
}

// --- the resource's rows --------------------------------------------------------------------------------

TContrainteIndisponibilitesEtVoeuxRessource::TContrainteIndisponibilitesEtVoeuxRessource(
    TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, bool ASaufPrioriteRemplacement,
    TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere),
      FSaufPrioriteRemplacement(ASaufPrioriteRemplacement) {}

namespace {

// Where a resource's rows are read: the soft reason of its genre and the article whose rows apply (a
// class part: its class; a room: its outermost room group; a group: none, 0).
struct ArticleDesLignes {
  // The default DiagAucun is read by AppliquerLignes as a soft reason that is never active.
  D CauseSouple = D::DiagAucun;
  TypeGenreArticleDispo Genre = TypeGenreArticleDispo::GA_Professeur;
  // 0 stands for no article: Appliquer then reads no rows but still forbids the establishment's
  // free half-days.
  uint32_t Numero = 0;
};

// Starts from the empty description and fills in what the genre calls for. Genres without a case
// keep Numero at 0 and therefore have no rows.
ArticleDesLignes ArticleDesLignesDe(TBaseXiZYV& ABase, const TypeRessourceContexte& ARessource) {
  ArticleDesLignes a;
  switch (ARessource.Genre) {
    case G::Professeur:
      a.CauseSouple = D::DiagIndisponibiliteSoupleProf;
      a.Numero = ARessource.Numero;
      break;
    case G::Classe:
      a.CauseSouple = D::DiagIndisponibiliteSoupleClasse;
      a.Genre = TypeGenreArticleDispo::GA_Classe;
      a.Numero = ARessource.Numero;
      break;
    case G::PartieDivision:
      a.CauseSouple = D::DiagIndisponibiliteSoupleClasse;
      a.Genre = TypeGenreArticleDispo::GA_Classe;
      // Without the class-part table the number stays 0 and the part's class rows are not read,
      // although the soft reason and genre are already set.
      if (ABase.FPartieDeClasse)
        a.Numero = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ARessource.Numero);
      break;
    case G::Salle: {
      a.CauseSouple = D::DiagIndisponibiliteSoupleSalle;
      a.Genre = TypeGenreArticleDispo::GA_Salle;
      const uint32_t racine =
          ABase.FRelationSalles ? ABase.FRelationSalles->NumeroGroupeDeSallesRacine(ARessource.Numero) : 0;
      // A root of 0 means the room has no group. Room 12 under root group 40 reads the rows of 40;
      // with root 0 it reads its own.
      a.Numero = racine != 0 ? racine : ARessource.Numero;
      break;
    }
    default: break;
  }
  return a;
}

// The set's resource evaluation of a best place, for the genres it measures (nil otherwise).
TEvaluationMeilleurePlace* EvaluationRessourceDuJeu(const TContrainte& AContrainte,
                                                    const TContexteContraintesCours& AContexte) {
  const TypeRessourceContexte& ressource = AContexte.RessourceAEvaluer;
  if (!AContexte.OptionsEvaluation.Contient(O::oeAvecMeilleurePlace) ||
      !(ressource.Genre == G::Professeur || ressource.Genre == G::Classe || ressource.Genre == G::PartieDivision))
    return nullptr;
  TJeuDeContraintes* jeu = AContrainte.Jeu();
  // The static_cast below checks nothing at run time, so the set's class must be tested first. A
  // constraint outside any set, or in a set of another class, gets a null evaluation.
  if (!jeu || !jeu->ClassType().HeriteDe(TJeuDeContraintesCours::ClasseStatique())) return nullptr;
  return static_cast<TJeuDeContraintesCours*>(jeu)->EvaluationRessource();
}

// The establishment's free half-days of each evaluated day forbidden (the whole day when both are).
void InterdireDemiJoursLibres(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine, TBaseXiZYV& ABase,
                              const TContexteContraintesCours& AContexte, const TypeInfoGrilleCalcul& AGrille) {
  const uint32_t duree = AContexte.CoursAEvaluer.Duree;
  const TypeDemiJoursLibres& libres = ABase.FParametresGrille->JoursLibres();
  const TypeDemiPension& demiPension = ABase.FParametresGrille->DemiPension();
  const uint32_t ppj = AGrille.PlacesParJour;
  // Used as an exclusive end and capped at the day's length, so a free morning cannot spill into
  // the next day.
  const uint32_t finMatin = std::min(demiPension.FDebutDemiPension, ppj);
  const uint32_t debutSoir = demiPension.FFinDemiPension;
  // The half-day table is indexed by day, so the loop stops at NombreJoursHebdo even if the grid
  // has more days.
  const uint32_t jours = std::min<uint32_t>(AGrille.JoursParSemaine, NombreJoursHebdo);
  for (uint32_t jour = 0; jour < jours; ++jour) {
    if (!AContexte.JourEstAEvaluer(jour)) continue;
    const uint32_t debutJour = jour * ppj;
    const bool matin = libres[static_cast<size_t>(TypeDemiJournee::Matin)][jour];
    const bool soir = libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][jour];
    // Handled apart because the two half-days need not meet. With 10 places a day and a half-board
    // from 4 to 6, day 2 alone gives 20 to 23 for the morning and 26 to 29 for the afternoon; both
    // free must also cover 24 and 25, hence 20 to 29.
    if (matin && soir) {
      AValeursPlaces.Interdire(ADomaine, debutJour, debutJour + ppj - 1, 0, nullptr, nullptr,
                               D::DiagIndisponibiliteEtablissement, GD::DiagnoPourRessource, true);
      continue;
    }
    // With an empty morning, finMatin - 1 would wrap below zero in unsigned arithmetic on day 0,
    // and on later days the range would end in the previous day.
    if (matin && finMatin != 0)
      AValeursPlaces.Interdire(ADomaine, debutJour, debutJour + finMatin - 1, duree, nullptr, nullptr,
                               D::DiagIndisponibiliteEtablissement, GD::DiagnoPourRessource, true);
    // An afternoon starting at or beyond the day's length holds no place, and its range would
    // begin in the next day.
    if (soir && debutSoir < ppj)
      AValeursPlaces.Interdire(ADomaine, debutJour + debutSoir, debutJour + ppj - 1, duree, nullptr, nullptr,
                               D::DiagIndisponibiliteEtablissement, GD::DiagnoPourRessource, true);
  }
}

}  // namespace

void TContrainteIndisponibilitesEtVoeuxRessource::NoterPlacesPrioritaires(TBaseXiZYV& ABase,
                                                                          const TypeInfoGrilleCalcul& AGrille,
                                                                          const TypeDomaine& ADomaine) {
  // Resets every place, so no week survives from the previous resource, and gives one entry per
  // place of the week, which keeps every index from PlacesDeLaLigne in bounds.
  FPlacesPrioritaires.assign(AGrille.PlacesParSemaine, TypeDomaine());
  // Both priority levels feed the same union, so they lift unavailabilities equally and their
  // order has no effect.
  for (GDispo priorite : {GDispo::GD_Priorite1, GDispo::GD_Priorite2})
    for (uint32_t numeroLigne : FLignes) {
      const TypeDisponibilite& ligne = ABase.FDisponibilite->GetArticle(numeroLigne)->FContenu;
      uint32_t debut = 0, fin = 0;
      if (ligne.GenreDisponibilite != priorite || !PlacesDeLaLigne(ligne, AGrille, debut, fin)) continue;
      const TypeDomaine semaines = ADomaine * ligne.DomaineDisponibilite;
      // Rows overlapping at a place add their weeks: weeks 1 to 3 from one and 3 to 5 from another
      // leave 1 to 5.
      for (uint32_t p = debut; p <= fin; ++p) FPlacesPrioritaires[p] = FPlacesPrioritaires[p] + semaines;
    }
}

// Expects FLignes filled for this resource and, when FSaufPrioriteRemplacement is set,
// FPlacesPrioritaires rebuilt from those same rows. A null AEvaluation just means that nothing is
// handed over.
void TContrainteIndisponibilitesEtVoeuxRessource::AppliquerLignes(TValeursPlaces& AValeursPlaces,
                                                                  const TypeDomaine& ADomaine, TBaseXiZYV& ABase,
                                                                  const TContexteContraintesCours& AContexte,
                                                                  D ACauseSouple,
                                                                  TEvaluationMeilleurePlace* AEvaluation) {
  const TypeInfoGrilleCalcul& grille = AValeursPlaces.InfoBase();
  const uint32_t duree = AContexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = AContexte.CoursAEvaluerPlus.Masque;
  const bool avecPriorites = FSaufPrioriteRemplacement;
  const bool placeUnique = AContexte.OptionsEvaluation.Contient(O::oeAvecPlaceUnique);
  // Testing DiagAucun first stops a genre without a soft reason from counting as active merely
  // because DiagAucun is not in the inactive set.
  const bool soupleActive = ACauseSouple != D::DiagAucun && Actif(AContexte, ACauseSouple);
  const int32_t poidsVoeu = Poids(ABase, TypeGenreOption::VoeuRessource);
  for (uint32_t numeroLigne : FLignes) {
    const TypeDisponibilite& ligne = ABase.FDisponibilite->GetArticle(numeroLigne)->FContenu;
    const TypeDomaine semaines = ADomaine * ligne.DomaineDisponibilite;
    uint32_t debut = 0, fin = 0;
    if (semaines.EstVide() || !PlacesDeLaLigne(ligne, grille, debut, fin)) continue;
    // The weeks a row forbids at a place: less the priority weeks there.
    auto semainesInterdites = [&](uint32_t APlace) {
      // The flag must be tested before indexing, since the priority table is filled only when it
      // is set. A row forbidding weeks 1 to 10 at places 5 and 6, with a priority on weeks 3 and 4
      // at place 5, forbids weeks 1, 2 and 5 to 10 at place 5 and all ten at place 6.
      return avecPriorites ? semaines - FPlacesPrioritaires[APlace] : semaines;
    };
    switch (ligne.GenreDisponibilite) {
      case GDispo::GD_Voeu:
        // Leaving here also skips AjouterVoeu, so in a single-place evaluation the wish does not
        // reach the resource evaluation either.
        if (placeUnique) break;
        for (uint32_t p = debut; p <= fin; ++p)
          AValeursPlaces.IncrementerSurPlace(semaines, p, duree, masque, poidsVoeu, D::DiagVoeuRessource,
                                             GD::DiagnoPourRessource);
        if (AEvaluation) AEvaluation->AjouterVoeu(debut, fin, semaines);
        break;
      case GDispo::GD_IndisponibiliteSouple:
        // Cost and forbid exclude each other here. The cost covers every place of the row, the
        // forbid only evaluated days, and priority weeks soften the forbid but not the cost.
        if (!soupleActive) {
          if (!placeUnique)
            for (uint32_t p = debut; p <= fin; ++p)
              AValeursPlaces.IncrementerSurPlace(semaines, p, duree, masque, CoutIndisponibiliteSouple, D::DiagAucun,
                                                 GD::DiagnoPourRessource);
        } else {
          for (uint32_t p = debut; p <= fin; ++p)
            if (AContexte.JourDeLaPlaceEstAEvaluer(p))
              AValeursPlaces.InterdireSurPlace(semainesInterdites(p), p, duree, masque, ACauseSouple,
                                               GD::DiagnoPourRessource);
        }
        // The evaluation gets the row's whole range and weeks, not reduced by priorities or
        // evaluated days, even when the row changed no place value above.
        if (AEvaluation) AEvaluation->AjouterIndisponibiliteSouple(debut, fin, semaines);
        break;
      case GDispo::GD_IndisponibiliteDure:
        for (uint32_t p = debut; p <= fin; ++p)
          if (AContexte.JourDeLaPlaceEstAEvaluer(p))
            AValeursPlaces.InterdireSurPlace(semainesInterdites(p), p, duree, masque,
                                             D::DiagIndisponibiliteDureRessource, GD::DiagnoPourRessource);
        // As for soft rows, the range handed over ignores priorities, so it can be wider than what
        // was just forbidden.
        if (AEvaluation) AEvaluation->AjouterIndisponibilite(debut, fin, semaines);
        break;
      default: break;
    }
  }
}

void TContrainteIndisponibilitesEtVoeuxRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                                            const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  // The hard reason acts as the switch for the whole constraint: with it inactive, wishes, soft
  // rows and free half-days are skipped too.
  if (!contexte || !Actif(*contexte, D::DiagIndisponibiliteDureRessource)) return;
  TBaseXiZYV& base = *BaseXiZYV();
  const TypeInfoGrilleCalcul& grille = AValeursPlaces.InfoBase();
  // InterdireDemiJoursLibres computes places per day minus one, which would wrap on an empty day.
  if (grille.PlacesParSemaine == 0 || grille.PlacesParJour == 0) return;
  // The soft reason of the genre, and the article whose rows apply (a group has neither).
  const ArticleDesLignes article = ArticleDesLignesDe(base, contexte->RessourceAEvaluer);
  // The resource evaluation of a best place, for the genres it measures.
  TEvaluationMeilleurePlace* evaluation = EvaluationRessourceDuJeu(*this, *contexte);
  if (article.Numero != 0 && base.FDisponibilite) {
    base.FDisponibilite->NumerosArticlesDArticleNumeroEtGenrePourDomaine(article.Numero, article.Genre, false, ADomaine,
                                                                         FLignes);
    // Must come after FLignes is filled and before any row is applied, because a priority row may
    // stand after the unavailability it lifts.
    if (FSaufPrioriteRemplacement) NoterPlacesPrioritaires(base, grille, ADomaine);
    AppliquerLignes(AValeursPlaces, ADomaine, base, *contexte, article.CauseSouple, evaluation);
  }
  // The establishment's free half-days.
  if (!base.FParametresGrille || ADomaine.EstVide()) return;
  // Runs even when the resource has no article or the availability table is absent, and
  // replacement priorities do not lift these half-days.
  InterdireDemiJoursLibres(AValeursPlaces, ADomaine, base, *contexte, grille);
}

}  // namespace nv
