// The statistics of every teacher of every example school of Debian's fet-data against a plain count
// from the tables: on each analysed week and open day, the teacher's placed normal courses give the
// places taught, the free days (no course) and the gaps (the places between the day's first and last
// courses that hold no course, are not hard-unavailable, a break or a not-available hour of the school,
// and lie outside the meal window, counted as taken around it). The statistics' record counts the same
// free days and total gap duration, its gaps each a run of such places; the occupation they read the
// same places taught.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/fichier_fet.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/moteur_statistiques.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

struct TCompteNaif {
  uint32_t PlacesEnseignees = 0;  // place-weeks
  uint32_t JoursLibres = 0;
  uint32_t DureeTrous = 0;
  uint32_t Trous = 0;
};

// The analysed weeks as the statistics take them: those of the two fortnights among the working and
// usable weeks.
TypeDomaine SemainesAnalysees(TBaseXiZYV& B) {
  const TypeDomainesFrequences& f = B.FParametresAnnee->DomainesFrequences();
  return (f[1] + f[2]) * DomaineTravailCourant(&B) * DomaineSemainesUtilisables(&B) * TypeDomaine::DomainePlein();
}

std::map<uint32_t, TCompteNaif> CompterNaivement(TBaseXiZYV& B, const TypeDomaine& ASemaines) {
  const TParametresGrille& grille = *B.FParametresGrille;
  const uint32_t ppj = grille.PlacesParJour();
  const uint32_t jours = grille.PlacesParSemaine() / ppj;
  const uint32_t debutRepas = grille.DemiPension().FDebutDemiPension, finRepas = grille.DemiPension().FFinDemiPension;
  // Per teacher, week and day: the places taught and those hard-unavailable.
  struct TJour {
    std::vector<bool> Occupee, Indisponible;
  };
  std::map<uint32_t, std::map<std::pair<int, uint32_t>, TJour>> jours_;
  const auto jour = [&](uint32_t p, int w, uint32_t d) -> TJour& {
    TJour& j = jours_[p][{w, d}];
    if (j.Occupee.empty()) j.Occupee.assign(ppj, false), j.Indisponible.assign(ppj, false);
    return j;
  };
  std::map<uint32_t, TCompteNaif> comptes;
  for (uint32_t p : B.FProfesseur->NumerosArticles()) comptes[p];
  for (uint32_t n = 1; n <= B.FDisponibilite->NumeroMax(); ++n) {
    const auto* a = B.FDisponibilite->GetArticle(n);
    if (!a || a->FContenu.GenreArticle != TypeGenreArticleDispo::GA_Professeur ||
        a->FContenu.GenreDisponibilite != TypeGenreDisponibilite::GD_IndisponibiliteDure)
      continue;
    for (int w = 1; w <= 52; ++w)
      if ((a->FContenu.DomaineDisponibilite * ASemaines).Contient(w))
        for (uint32_t q = a->FContenu.PlaceDebut; q <= a->FContenu.PlaceFin; ++q)
          jour(a->FContenu.NumeroArticle, w, q / ppj).Indisponible[q % ppj] = true;
  }
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
    const auto* r = B.FRelationCoursRessource->GetArticle(n);
    if (!r || r->FContenu.GenreRessource != G::Professeur) continue;
    const TypeCours c = B.FCours->Get(r->FContenu.NumeroCours);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal || c.Parente == TypeParenteCours::CoursPere ||
        (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose))
      continue;
    const uint32_t debut = B.FCours->PlaceVraie(c);
    for (int w = 1; w <= 52; ++w)
      if ((r->FContenu.DomaineRelation * c.DomaineCours * ASemaines).Contient(w))
        for (uint32_t q = debut; q < debut + c.Duree; ++q) {
          jour(r->FContenu.NumeroRessource, w, q / ppj).Occupee[q % ppj] = true;
          ++comptes[r->FContenu.NumeroRessource].PlacesEnseignees;
        }
  }
  const TypeDemiJoursLibres& fermes = grille.JoursLibres();
  for (auto& [p, compte] : comptes)
    for (int w = 1; w <= 52; ++w) {
      if (!ASemaines.Contient(w)) continue;
      for (uint32_t d = 0; d < jours; ++d) {
        const TJour& j = jour(p, w, d);
        int premiere = -1, derniere = -1;
        for (uint32_t q = 0; q < ppj; ++q)
          if (j.Occupee[q]) {
            if (premiere < 0) premiere = static_cast<int>(q);
            derniere = static_cast<int>(q);
          }
        if (premiere < 0) {
          if (!fermes[0][d] && !fermes[1][d]) ++compte.JoursLibres;
          continue;
        }
        bool dansTrou = false;
        for (int q = premiere; q <= derniere; ++q) {
          const bool repas = static_cast<uint32_t>(q) >= debutRepas && static_cast<uint32_t>(q) < finRepas;
          const bool libre = !j.Occupee[q] && !j.Indisponible[q] && !repas;
          if (libre) ++compte.DureeTrous;
          if (libre && !dansTrou) ++compte.Trous;
          dansTrou = libre;
        }
      }
    }
  return comptes;
}

TEST(MoteurStatistiquesFet, EveryTeachersFreeDaysAndGapsAreThoseOfAPlainCount) {
  uint32_t professeursAvecTrous = 0;
  const uint32_t retenues =
      fet::PourChaqueEcoleExemple([&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine&) {
        SCOPED_TRACE(AEcole);
        EXPECT_TRUE(B.FParametresStatistiques->CompterTrousAutourDPProf()) << "the count below takes the meal window";
        const TypeDomaine semaines = SemainesAnalysees(B);
        const std::map<uint32_t, TCompteNaif> naifs = CompterNaivement(B, semaines);
        TMoteurV15& moteur = MoteurStatistiques(B);
        moteur.ClearStats();
        uint32_t trous = 0;
        for (const auto& [p, naif] : naifs) {
          if (!moteur.RessourceAvecStatistiques(0, p)) continue;
          SCOPED_TRACE(testing::Message() << "teacher " << p);
          const TypeStatistique s = moteur.GetStatsRessource(0, p);
          EXPECT_EQ(s.NBSemaines, static_cast<uint32_t>(semaines.NombreSemaines()));
          EXPECT_GT(s.NBSemaines, 0u);
          EXPECT_EQ(s.JoursLibres, naif.JoursLibres);
          EXPECT_EQ(DureeTotaleTrous(s), naif.DureeTrous);
          EXPECT_EQ(s.FTrousGlobal, naif.Trous);
          const TOccupationRessource occupation(B, B.FParametresGrille->PlacesParSemaine(), semaines, G::Professeur, p);
          EXPECT_EQ(occupation.DureeCoursRecenses(), naif.PlacesEnseignees);
          // The wasted time, read by words, is the occupation's own count day by day.
          uint32_t inutile = 0;
          const TypeGrilleOccupation grille = TypeGrilleOccupation::DeParametres(*B.FParametresGrille);
          for (int w = 1; w <= 52; ++w)
            if (semaines.Contient(w))
              for (uint32_t d = 0; d < B.FParametresGrille->PlacesParSemaine() / grille.PlacesParJour; ++d)
                inutile += static_cast<uint32_t>(
                    std::max(0, PlacesLibresDansZonesTravaillees(grille, occupation.GetOccupationJour(w, d))));
          EXPECT_EQ(s.DureeInutile, inutile);
          professeursAvecTrous += naif.Trous > 0 ? 1 : 0;
          trous += naif.Trous;
          if (HasFailure()) return false;
        }
        std::cout << AEcole << ": meal window " << B.FParametresGrille->DemiPension().FDebutDemiPension << "-"
                  << B.FParametresGrille->DemiPension().FFinDemiPension << ", " << naifs.size() << " teachers over "
                  << semaines.NombreSemaines() << " weeks, " << trous << " gaps\n";
        return true;
      });
  EXPECT_GT(retenues, 0u);
  EXPECT_GT(professeursAvecTrous, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
