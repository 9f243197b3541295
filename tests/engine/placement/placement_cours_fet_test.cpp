// Placing and removing courses on every example school of Debian's fet-data whose timetable holds no
// resource twice (a missing package fails the test), the course services being the recording doubles that
// apply their writes. On a sample of each school's placed courses (thirty, spread over the course table):
// - the course removed, then placed back at its place in manual mode: no refusal, no blocking course and
//   no obstacle; its state, place, duration, fortnight and weeks as before, its relations and every other
//   course's place untouched;
// - the course put, in automatic mode, on the place of another placed course sharing one of its teachers,
//   the only course in the way there, the course service refusing every removal: the placement names that
//   course among its blocking courses with `rasGenantsSimples`, and no course changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "engine/domain/support/import_fet.h"
#include "engine/placement/analyseur_superposition.h"
#include "engine/placement/placement_cours.h"
#include "engine/placement/support/services_placement_essai.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

constexpr size_t CoursEchantillon = 30;

bool EstPose(const TypeCours& ACours) { return EstPlace(ACours.Etat); }

// What a placement may change of a course, for every course of the table.
struct TypeEtatCoursVu {
  TypeEtatCours Etat;
  uint32_t Place, Duree;
  TypeGenrePeriode Periode;
  TypeDomaine DomaineCours;
  bool operator==(const TypeEtatCoursVu&) const = default;
};
std::vector<TypeEtatCoursVu> Photo(TBaseXiZYV& B) {
  std::vector<TypeEtatCoursVu> photo(size_t{B.FCours->NumeroMax()} + 1);
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k)
    if (const auto* a = B.FCours->GetArticle(k))
      photo[k] = {a->FContenu.Etat, a->FContenu.Place, a->FContenu.Duree, a->FContenu.Periode,
                  a->FContenu.DomaineCours};
  return photo;
}
// The course's relations as "genre number weeks", in relation order.
std::vector<std::string> Relations(TBaseXiZYV& B, uint32_t ACours) {
  std::vector<std::string> relations;
  for (uint32_t r : B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours)) {
    const TypeRelationCoursRessource rel = B.FRelationCoursRessource->Get(r);
    relations.push_back(std::to_string(static_cast<int>(rel.GenreRessource)) + " " +
                        std::to_string(rel.NumeroRessource) + " " + rel.DomaineRelation.ToString());
  }
  return relations;
}
std::vector<uint32_t> Professeurs(TBaseXiZYV& B, uint32_t ACours) {
  std::vector<uint32_t> profs;
  for (uint32_t r : B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours))
    if (const TypeRelationCoursRessource rel = B.FRelationCoursRessource->Get(r); rel.GenreRessource == G::Professeur)
      profs.push_back(rel.NumeroRessource);
  return profs;
}

TEST(PlacementCoursFet, ACourseRemovedAndPlacedBackIsAsBeforeAndAnAutomaticPlacementOnAColleagueChangesNothing) {
  uint32_t ecoles = 0, allersRetours = 0, surCollegue = 0;
  const uint32_t visitees = fet::PourChaqueEcoleExemple(
      [&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine& ASemaines) {
        SCOPED_TRACE(AEcole);
        if (!fet::RessourcesEnDouble(B).empty()) return true;
        ++ecoles;
        TServicesPlacementEssai services;
        services.Enregistrer(&B);
        const uint32_t nonPlace = B.FParametresGrille->PlacesParSemaine();
        const uint32_t placesParJour = B.FParametresGrille->PlacesParJour();
        TAnalyseurSuperposition analyseur(B, TypeEnsembleStatut{TypeStatutCours::EnseignementNormal});
        std::vector<uint32_t> places;
        for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k)
          if (const auto* a = B.FCours->GetArticle(k); a && EstPose(a->FContenu) && a->FContenu.Duree > 0 &&
                                                       a->FContenu.Parente == TypeParenteCours::CoursSimple)
            places.push_back(k);
        const size_t pas = std::max<size_t>(1, places.size() / CoursEchantillon);
        for (size_t i = 0; i < places.size() && !::testing::Test::HasFailure(); i += pas) {
          const uint32_t k = places[i];
          SCOPED_TRACE("course " + std::to_string(k));
          const TypeCours avant = B.FCours->Get(k);
          const std::vector<std::string> relations = Relations(B, k);
          const std::vector<TypeEtatCoursVu> photo = Photo(B);

          TypeRefus refus;
          DeposerCours(B, k, ASemaines, refus, false, false, false);
          EXPECT_TRUE(refus.EstVide());
          EXPECT_EQ(B.FCours->Get(k).Etat, TypeEtatCours::APoser);
          EXPECT_EQ(B.FCours->Get(k).Place, nonPlace);
          TypeResultatPlacement r;
          PlacerCours(B, k, avant.Place, r, {TypeOptionPlacementCours::cAutoriserFairePlaceVerrouilles}, 0,
                      avant.DomaineCours, avant.Periode);
          EXPECT_EQ(r, TypeResultatPlacement()) << "no refusal, no blocking course, no obstacle";
          EXPECT_EQ(Photo(B), photo);
          EXPECT_EQ(Relations(B, k), relations);
          ++allersRetours;

          // The place of another placed course sharing a teacher, where the course fits in the day and
          // where that course is the only one in the way (a refused removal names the first blocker only).
          const std::vector<uint32_t> profs = Professeurs(B, k);
          uint32_t collegue = 0;
          for (uint32_t autre : places) {
            const TypeCours a = B.FCours->Get(autre);
            if (autre == k || a.Place == avant.Place || a.Place % placesParJour + avant.Duree > placesParJour) continue;
            const std::vector<uint32_t> siens = Professeurs(B, autre);
            if (std::none_of(profs.begin(), profs.end(),
                             [&](uint32_t p) { return std::find(siens.begin(), siens.end(), p) != siens.end(); }))
              continue;
            analyseur.ChercherGenants(
                k, TypePlaceEtDuree::Create(a.Place, avant.Duree, avant.Periode, avant.DomaineCours), {});
            if (analyseur.GetListeGenantsSimples() == TCardinalDynArray{autre}) {
              collegue = autre;
              break;
            }
          }
          if (collegue == 0) continue;
          services.RefusDepose = TypeRefus{TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE};
          r = {};
          PlacerCours(B, k, B.FCours->Get(collegue).Place, r, {}, 0, avant.DomaineCours, avant.Periode);
          services.RefusDepose = {};
          EXPECT_NE(std::find(r.CousinsGenants.begin(), r.CousinsGenants.end(), collegue), r.CousinsGenants.end())
              << "on the place of " << collegue << ": " << ::testing::PrintToString(r.CousinsGenants);
          EXPECT_TRUE(r.ConditionsBloquantes.Contient(TypeObstacleSuperposition::rasGenantsSimples));
          EXPECT_EQ(Photo(B), photo) << "on the place of " << collegue;
          ++surCollegue;
        }
        return !::testing::Test::HasFailure();
      },
      true);
  std::cout << visitees << " schools, " << ecoles << " without a resource held twice: " << allersRetours
            << " courses removed and placed back, " << surCollegue << " put on a colleague's place\n";
  EXPECT_GT(ecoles, 0u);
  EXPECT_GT(allersRetours, 0u);
  EXPECT_GT(surCollegue, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
