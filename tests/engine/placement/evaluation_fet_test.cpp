// The evaluation of every course of every example school of Debian's fet-data, and of the placed
// generated base, with one stage-3 rule (a resource holds one course at a time: engine/domain/support/
// evaluation_occupe.h) against a naive evaluation from scans of the tables: at every place, the same
// impossible weeks and the same blockers with their weeks. On the schools' timetables, each placed course
// is possible at its own place, and a course moved onto the slot of another course of its teacher is not,
// that course among the blockers.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/evaluation_occupe.h"
#include "engine/domain/support/fichier_fet.h"
#include "engine/domain/support/import_fet.h"
#include "model/params/support/base_placee.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// The first place where the two evaluations differ, as a text; empty when they agree.
std::string Ecart(const TPlacesEvaluees& AMoteur, const TPlacesEvaluees& ANaive) {
  if (AMoteur.Impossibles.size() != ANaive.Impossibles.size()) return "not the same number of places";
  const auto genants = [](const auto& AListe) {
    std::string t;
    for (const auto& [cours, semaines] : AListe) t += " " + std::to_string(cours) + ":" + semaines.ToString();
    return t;
  };
  for (size_t p = 0; p < AMoteur.Impossibles.size(); ++p)
    if (AMoteur.Impossibles[p] != ANaive.Impossibles[p] || AMoteur.Genants[p] != ANaive.Genants[p])
      return "place " + std::to_string(p) + ": impossible " + AMoteur.Impossibles[p].ToString() + " (naive " +
             ANaive.Impossibles[p].ToString() + "), blockers" + genants(AMoteur.Genants[p]) + " (naive" +
             genants(ANaive.Genants[p]) + ")";
  return {};
}

// A resource that holds one course at a time: not a teacher nor a room of several occurrences.
bool Unique(TBaseXiZYV& B, G AGenre, uint32_t ANumero) {
  if (AGenre == G::Professeur) {
    const auto* prof = B.FProfesseur->GetArticle(ANumero);
    return !prof || prof->FContenu.NombreDoccurences < 2;
  }
  return AGenre != G::Salle || !B.FSalle->EstUnGroupeDeSalles(ANumero);
}

// The two courses meet on a resource that holds one course at a time.
bool PartagentUneRessourceUnique(TBaseXiZYV& B, uint32_t ACours, uint32_t AAutre) {
  std::vector<std::pair<G, uint32_t>> siennes, autres;
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n)
    if (const auto* r = B.FRelationCoursRessource->GetArticle(n)) {
      const auto ressource = std::make_pair(r->FContenu.GenreRessource, r->FContenu.NumeroRessource);
      if (r->FContenu.NumeroCours == ACours) siennes.push_back(ressource);
      if (r->FContenu.NumeroCours == AAutre) autres.push_back(ressource);
    }
  for (const auto& [genre, numero] : siennes)
    for (const auto& [genre2, numero2] : autres)
      if (Unique(B, genre, numero) && (evaluation_naive::Liee(B, genre, numero, genre2, numero2) ||
                                       evaluation_naive::Liee(B, genre2, numero2, genre, numero)))
        return true;
  return false;
}

bool Place(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Pose || ACours.Etat == TypeEtatCours::Impose;
}

struct Bilan {
  uint32_t Cours = 0, PlacesPossibles = 0, PlacesPossiblesNaives = 0, ALeurPlace = 0, PartagesALeurPlace = 0,
           SurUnCollegue = 0;
};

// Every course of the base evaluated on every place of weeks 1 to 52, against the naive evaluation; with
// AAvecPlaces, each placed course at its own place and onto the slots of its teachers' other courses.
Bilan Comparer(TBaseXiZYV& B, bool AAvecPlaces) {
  const TypeDomaine annee = TypeDomaine::DomainePlein();
  TEvaluationOccupee evaluation(B);
  const TypeInfoGrilleCalcul& grille = evaluation.Grille;
  const TValeursPlaces& V = evaluation.Valeurs;
  TEvaluationNaive travail;
  TPlacesEvaluees naive;
  // The placed courses of each teacher with the weeks they hold it.
  std::map<uint32_t, std::vector<std::pair<uint32_t, TypeDomaine>>> coursDuProf;
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
    const auto* r = B.FRelationCoursRessource->GetArticle(n);
    if (!r || r->FContenu.GenreRessource != G::Professeur) continue;
    const auto* c = B.FCours->GetArticle(r->FContenu.NumeroCours);
    if (c && Place(c->FContenu) && c->FContenu.Parente != TypeParenteCours::CoursPere)
      coursDuProf[r->FContenu.NumeroRessource].emplace_back(r->FContenu.NumeroCours,
                                                            r->FContenu.DomaineRelation * c->FContenu.DomaineCours);
  }
  Bilan bilan;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* article = B.FCours->GetArticle(k);
    if (!article) continue;
    const TypeCours cours = article->FContenu;
    evaluation.Evaluer(k, annee);
    EvaluerNaivement(B, k, annee, grille, travail, naive);
    const TPlacesEvaluees moteur = LirePlaces(V);
    EXPECT_EQ(Ecart(moteur, naive), "") << "course " << k;
    if (::testing::Test::HasFailure()) return bilan;
    ++bilan.Cours;
    const TypeDomaine semaines = cours.DomainePotentiel * annee;
    bilan.PlacesPossibles += V.NombrePlacesPossibles(semaines);
    for (uint32_t p = 0; p < grille.PlacesParSemaine; ++p)
      if (!semaines.EstVide() && !naive.Impossibles[p].Rencontre(semaines)) ++bilan.PlacesPossiblesNaives;

    if (!AAvecPlaces || !Place(cours) || cours.Parente != TypeParenteCours::CoursSimple) continue;
    const uint32_t place = B.FCours->PlaceVraie(cours);
    const TypeDomaine siennes = cours.DomaineCours * annee;
    // At its own place only courses sharing a resource of several occurrences with it (a room group, a
    // teacher of two) may stand in its way.
    for (const TGenant* g = V.GenantsParPlace().Premier(place); g; g = g->GenantSuivant())
      EXPECT_FALSE(PartagentUneRessourceUnique(B, k, g->NumeroGenant))
          << "course " << k << " at its own place " << place << " blocked by course " << g->NumeroGenant;
    if (V.Possible(siennes, place))
      ++bilan.ALeurPlace;
    else
      ++bilan.PartagesALeurPlace;
    // Onto the slot of another course of one of its teachers, on their common weeks, where it fits.
    for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
      const auto* r = B.FRelationCoursRessource->GetArticle(n);
      if (!r || r->FContenu.NumeroCours != k || r->FContenu.GenreRessource != G::Professeur) continue;
      for (const auto& [autre, semainesAutre] : coursDuProf[r->FContenu.NumeroRessource]) {
        const TypeDomaine communes = siennes * r->FContenu.DomaineRelation * semainesAutre;
        const uint32_t ailleurs = B.FCours->PlaceVraie(B.FCours->Get(autre));
        if (autre == k || communes.EstVide() || ailleurs >= grille.PlacesParSemaine ||
            ailleurs % grille.PlacesParJour + cours.Duree > grille.PlacesParJour)
          continue;
        EXPECT_FALSE(V.Possible(communes, ailleurs)) << "course " << k << " onto course " << autre;
        const TCardinalDynArray genants = V.GenantsParPlace().GetTGenants(ailleurs, communes.PremiereSemaine());
        EXPECT_NE(std::find(genants.begin(), genants.end(), autre), genants.end())
            << "course " << k << " onto course " << autre;
        ++bilan.SurUnCollegue;
      }
    }
    if (::testing::Test::HasFailure()) return bilan;
  }
  return bilan;
}

TEST(EvaluationFet, EveryPlaceOfEveryCourseIsWhatTheNaiveEvaluationFinds) {
  uint32_t collegues = 0;
  const uint32_t retenus =
      fet::PourChaqueEcoleExemple([&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine&) {
        SCOPED_TRACE(AEcole);
        const Bilan bilan = Comparer(B, true);
        if (HasFailure()) return false;
        EXPECT_EQ(bilan.PlacesPossibles, bilan.PlacesPossiblesNaives);
        collegues += bilan.SurUnCollegue;
        std::cout << AEcole << ": " << bilan.Cours << " courses, " << bilan.PlacesPossibles
                  << " possible places (naive " << bilan.PlacesPossiblesNaives << "), " << bilan.ALeurPlace
                  << " possible at their place (" << bilan.PartagesALeurPlace << " more sharing a room group there), "
                  << bilan.SurUnCollegue << " onto a colleague's slot\n";
        return true;
      });
  EXPECT_GT(retenus, 0u);
  EXPECT_GT(collegues, 0u);
}

TEST(EvaluationGeneree, EveryPlaceOfEveryCourseIsWhatTheNaiveEvaluationFindsOnThePlacedBase) {
  const base_placee::BasePlacee base(base_placee::TailleDifferentielle);
  const Bilan bilan = Comparer(*base.B, true);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(bilan.Cours, base.Bilan.Cours);
  EXPECT_EQ(bilan.PlacesPossibles, bilan.PlacesPossiblesNaives);
  EXPECT_GT(bilan.ALeurPlace, 0u);
  EXPECT_GT(bilan.SurUnCollegue, 0u);
  std::cout << bilan.Cours << " courses, " << bilan.PlacesPossibles << " possible places, " << bilan.ALeurPlace
            << " possible at their place (" << bilan.PartagesALeurPlace << " more sharing a resource of several "
            << "occurrences there), " << bilan.SurUnCollegue << " onto a colleague's slot\n";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
