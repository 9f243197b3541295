// The naive reference of a teacher's statistics that the statistics benchmarks compare the engine with,
// written once for both: the teacher's relations scanned, its placed normal courses (fathers left out)
// and its hard unavailabilities as intervals of a day, and on each analysed week and open day the
// intervals met sorted, the day's free places between its first and last courses (the meal window
// taken) counted as gaps, a day without course free unless the establishment closes one of its halves.
// It reports the total gap duration, the gaps and the free days, the figures both sides give.
// Header only; one thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "engine/domain/domaines_evaluation.h"
#include "mesures_bench.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace bench {

struct Intervalle {
  uint32_t Jour, Debut, Fin;  // places of the day, Fin excluded
  bool Cours;
  nv::TypeDomaine Semaines;
};

// The weeks the engine analyses: the two fortnights' among the working and usable weeks of the base.
inline nv::TypeDomaine SemainesAnalysees(nv::TBaseXiZYV& B) {
  const nv::TypeDomainesFrequences& f = B.FParametresAnnee->DomainesFrequences();
  return (f[1] + f[2]) * nv::DomaineTravailCourant(&B) * nv::DomaineSemainesUtilisables(&B) *
         nv::TypeDomaine::DomainePlein();
}

// The hard unavailabilities of every teacher as intervals of a day, by teacher number.
inline std::vector<std::vector<Intervalle>> IndisponibilitesProfesseurs(nv::TBaseXiZYV& B) {
  const uint32_t ppj = B.FParametresGrille->PlacesParJour();
  std::vector<std::vector<Intervalle>> indispos(B.FProfesseur->NumeroMax() + 1);
  for (uint32_t n = 1; n <= B.FDisponibilite->NumeroMax(); ++n) {
    const auto* a = B.FDisponibilite->GetArticle(n);
    if (!a || a->FContenu.GenreArticle != nv::TypeGenreArticleDispo::GA_Professeur ||
        a->FContenu.GenreDisponibilite != nv::TypeGenreDisponibilite::GD_IndisponibiliteDure ||
        a->FContenu.NumeroArticle >= indispos.size())
      continue;
    for (uint32_t q = a->FContenu.PlaceDebut; q <= a->FContenu.PlaceFin;) {
      const uint32_t fin = std::min(a->FContenu.PlaceFin + 1, (q / ppj + 1) * ppj);
      indispos[a->FContenu.NumeroArticle].push_back(
          {q / ppj, q % ppj, fin - q / ppj * ppj, false, a->FContenu.DomaineDisponibilite});
      q = fin;
    }
  }
  return indispos;
}

// One teacher's total gap duration, gaps and free days on the weeks, added to ATotal in that order.
inline void StatistiquesNaives(nv::TBaseXiZYV& B, uint32_t AProf, const std::vector<Intervalle>& AIndispos,
                               const nv::TypeDomaine& ASemaines, Total& ATotal) {
  const nv::TParametresGrille& grille = *B.FParametresGrille;
  const uint32_t ppj = grille.PlacesParJour(), jours = std::min(7u, grille.PlacesParSemaine() / ppj);
  const uint32_t debutRepas = grille.DemiPension().FDebutDemiPension, finRepas = grille.DemiPension().FFinDemiPension;
  const nv::TypeDemiJoursLibres fermes = grille.JoursLibres();
  std::vector<Intervalle> intervalles = AIndispos, jour;
  for (uint32_t rel :
       B.FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(AProf, nv::TypeGenreRessource::Professeur)) {
    const auto& relation = B.FRelationCoursRessource->GetArticle(rel)->FContenu;
    const nv::TypeCours& c = B.FCours->GetArticle(relation.NumeroCours)->FContenu;
    if (c.StatutCours != nv::TypeStatutCours::EnseignementNormal || c.Parente == nv::TypeParenteCours::CoursPere ||
        (c.Etat != nv::TypeEtatCours::Impose && c.Etat != nv::TypeEtatCours::Pose) || c.Duree == 0)
      continue;
    const uint32_t place = B.FCours->PlaceVraie(c);
    intervalles.push_back(
        {place / ppj, place % ppj, place % ppj + c.Duree, true, relation.DomaineRelation * c.DomaineCours});
  }
  std::sort(intervalles.begin(), intervalles.end(), [](const Intervalle& a, const Intervalle& b) {
    return std::pair(a.Jour, a.Debut) < std::pair(b.Jour, b.Debut);
  });
  uint32_t duree = 0, trous = 0, libres = 0;
  nv::PourChaqueSemaine(ASemaines, [&](int w) {
    size_t i = 0;
    for (uint32_t d = 0; d < jours; ++d) {
      jour.clear();
      for (; i < intervalles.size() && intervalles[i].Jour == d; ++i)
        if (intervalles[i].Semaines.Contient(w)) jour.push_back(intervalles[i]);
      // Taken: a course, an unavailability, the meal window; the courses bound the day.
      uint32_t premier = ppj, dernier = 0;
      for (const Intervalle& v : jour)
        if (v.Cours) premier = std::min(premier, v.Debut), dernier = std::max(dernier, v.Fin);
      if (premier == ppj) {
        if (!fermes[0][d] && !fermes[1][d]) ++libres;
        continue;
      }
      if (finRepas > debutRepas) jour.push_back({d, debutRepas, finRepas, false, {}});
      std::sort(jour.begin(), jour.end(), [](const Intervalle& a, const Intervalle& b) { return a.Debut < b.Debut; });
      uint32_t atteint = premier;
      for (const Intervalle& v : jour) {
        if (v.Fin <= atteint || v.Debut >= dernier) continue;
        if (v.Debut > atteint) {
          duree += v.Debut - atteint;
          ++trous;
        }
        atteint = v.Fin;
      }
    }
  });
  ATotal.Ajouter(duree);
  ATotal.Ajouter(trous);
  ATotal.Ajouter(libres);
}

}  // namespace bench
