// The availability rules and the non-simultaneity rules of a course evaluation, together in one set
// (engine/placement/support/disponibilites_naive.h), on every course of every example school of
// Debian's fet-data and of the placed generated base, against a naive evaluation from scans of the
// tables: at every place, the same impossible weeks and the same weeks of each cause. On the schools'
// timetables every placed course is possible at its own place, and a course moved onto a place its
// teacher is not available at is refused there for that reason. The count of possible places of each
// school is printed.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/support/disponibilites_naive.h"
#include "model/params/support/base_placee.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;

// The reasons of the week's causes at a place, as a text ("reason:weeks ...").
std::string Causes(const TPlacesCausees& APlaces, uint32_t APlace) {
  std::string t;
  for (size_t d = 0; d < NombreDiagnostics; ++d)
    if (!APlaces.Causes[APlace][d].EstVide())
      t += " " + InfoType<TypeDiagnostic>()->NomsValeurs[d] + ":" + APlaces.Causes[APlace][d].ToString();
  return t;
}

// The first place where the two evaluations differ, as a text; empty when they agree.
std::string Ecart(const TPlacesCausees& AMoteur, const TPlacesCausees& ANaive) {
  if (AMoteur.Impossibles.size() != ANaive.Impossibles.size()) return "not the same number of places";
  for (uint32_t p = 0; p < AMoteur.Impossibles.size(); ++p)
    if (AMoteur.Impossibles[p] != ANaive.Impossibles[p] || AMoteur.Causes[p] != ANaive.Causes[p])
      return "place " + std::to_string(p) + ": impossible " + AMoteur.Impossibles[p].ToString() + " (naive " +
             ANaive.Impossibles[p].ToString() + "), causes" + Causes(AMoteur, p) + " (naive" + Causes(ANaive, p) + ")";
  return {};
}

bool Place(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Pose || ACours.Etat == TypeEtatCours::Impose;
}

struct Bilan {
  uint32_t Cours = 0, PlacesPossibles = 0, PlacesPossiblesNaives = 0, ALeurPlace = 0, PasALeurPlace = 0,
           SurIndisponibilite = 0;
  std::string PremierPasALeurPlace;  // the first course refused at its own place, with the causes there
};

// A hard unavailability of a teacher: its places and weeks.
struct Indisponibilite {
  uint32_t Debut, Fin;
  TypeDomaine Semaines;
};

// Every course of the base evaluated on every place of the weeks, against the naive evaluation. With
// AAvecPlaces, each placed course at its own place (counted in the summary, checked by the caller) and,
// while that reason is active, on the places of its teachers' hard unavailabilities where it fits in the
// day (checked here).
Bilan Comparer(TBaseXiZYV& B, const TypeDomaine& ASemaines, const TypeDiagnostics& AInactifs, bool AAvecPlaces) {
  TEvaluationDisponibilites evaluation(B);
  const TypeInfoGrilleCalcul& grille = evaluation.Grille;
  const TValeursPlaces& V = evaluation.Valeurs;
  TNonSimultaneiteNaive travail;
  TPlacesCausees naive;
  std::map<uint32_t, std::vector<Indisponibilite>> indisponibilites;  // by teacher
  for (uint32_t n = 1; n <= B.FDisponibilite->NumeroMax(); ++n)
    if (const auto* a = B.FDisponibilite->GetArticle(n);
        a && a->FContenu.GenreArticle == TypeGenreArticleDispo::GA_Professeur &&
        a->FContenu.GenreDisponibilite == TypeGenreDisponibilite::GD_IndisponibiliteDure)
      indisponibilites[a->FContenu.NumeroArticle].push_back(
          {a->FContenu.PlaceDebut, a->FContenu.PlaceFin, a->FContenu.DomaineDisponibilite});

  Bilan bilan;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* article = B.FCours->GetArticle(k);
    if (!article) continue;
    const TypeCours cours = article->FContenu;
    evaluation.Evaluer(k, ASemaines, AInactifs);
    EvaluerDisponibilitesNaivement(B, k, ASemaines, grille, AInactifs, travail, naive);
    EXPECT_EQ(Ecart(LirePlacesCausees(V), naive), "") << "course " << k;
    if (::testing::Test::HasFailure()) return bilan;
    ++bilan.Cours;
    const TypeDomaine semaines = cours.DomainePotentiel * ASemaines;
    bilan.PlacesPossibles += V.NombrePlacesPossibles(semaines);
    for (uint32_t p = 0; p < grille.PlacesParSemaine; ++p)
      if (!semaines.EstVide() && !naive.Impossibles[p].Rencontre(semaines)) ++bilan.PlacesPossiblesNaives;

    if (!AAvecPlaces || !Place(cours) || cours.Parente != TypeParenteCours::CoursSimple) continue;
    const uint32_t place = B.FCours->PlaceVraie(cours);
    const TypeDomaine siennes = cours.DomaineCours * ASemaines;
    if (V.Possible(siennes, place)) {
      ++bilan.ALeurPlace;
    } else if (++bilan.PasALeurPlace == 1) {
      bilan.PremierPasALeurPlace = "course " + std::to_string(k) + " at " + std::to_string(place) + " on " +
                                   siennes.ToString() + ":" + Causes(naive, place);
    }
    // Onto each place of its teachers' hard unavailabilities, on the weeks the course holds the teacher.
    if (AInactifs.Contient(D::DiagIndisponibiliteDureRessource)) continue;
    const uint32_t duree = std::max<uint32_t>(cours.Duree, 1);
    for (uint32_t r : B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(k)) {
      const TypeRelationCoursRessource relation = B.FRelationCoursRessource->Get(r);
      if (relation.GenreRessource != G::Professeur) continue;
      for (const Indisponibilite& i : indisponibilites[relation.NumeroRessource]) {
        const TypeDomaine communes = siennes * relation.DomaineRelation * i.Semaines;
        if (communes.EstVide()) continue;
        for (uint32_t p = i.Debut; p <= i.Fin && p < grille.PlacesParSemaine; ++p) {
          if (p % grille.PlacesParJour + duree > grille.PlacesParJour) continue;
          EXPECT_TRUE((communes - V.DomaineDuDiagnostic(p, D::DiagIndisponibiliteDureRessource)).EstVide())
              << "course " << k << " onto place " << p << " of teacher " << relation.NumeroRessource;
          EXPECT_FALSE(V.Possible(communes, p)) << "course " << k << " onto place " << p;
          ++bilan.SurIndisponibilite;
        }
      }
    }
    if (::testing::Test::HasFailure()) return bilan;
  }
  return bilan;
}

TEST(ContraintesCoursFet, EveryCourseIsPossibleAtItsPlaceNotOnItsTeachersUnavailabilityAndAsTheNaiveFinds) {
  uint32_t surIndisponibilite = 0;
  const uint32_t retenues =
      fet::PourChaqueEcoleExemple([&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine& ASemaines) {
        SCOPED_TRACE(AEcole);
        const Bilan bilan = Comparer(B, ASemaines, {}, true);
        if (HasFailure()) return false;
        EXPECT_EQ(bilan.PlacesPossibles, bilan.PlacesPossiblesNaives);
        EXPECT_EQ(bilan.PasALeurPlace, 0u) << bilan.PremierPasALeurPlace;
        EXPECT_GT(bilan.ALeurPlace, 0u);
        surIndisponibilite += bilan.SurIndisponibilite;
        std::cout << AEcole << ": " << bilan.Cours << " courses, " << bilan.PlacesPossibles
                  << " possible places (naive " << bilan.PlacesPossiblesNaives << "), " << bilan.ALeurPlace
                  << " possible at their place, " << bilan.SurIndisponibilite
                  << " moves onto a teacher's unavailable place refused\n";
        return !HasFailure();
      });
  EXPECT_GT(retenues, 0u);
  EXPECT_GT(surIndisponibilite, 0u);
}

// The placed base: its teachers' hard unavailabilities, its classes' soft ones (forbidding while their
// reason is active), its rooms' wishes, and week choices given to its courses by rank (both fortnights,
// the first, the second, none), compared with every reason active, with the soft ones off, with the
// resources' rule off and with the course's rule off.
TEST(ContraintesCoursGeneree, EveryPlaceOfEveryCourseIsWhatTheNaiveEvaluationFinds) {
  const base_placee::BasePlacee base(base_placee::TailleDifferentielle);
  TBaseXiZYV& B = *base.B;
  uint32_t parChoix[4] = {};
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    TypeCours c = B.FCours->Get(k);
    const uint32_t rang = k % 11 == 0 ? 1 + k / 11 % 3 : 0;
    c.ChoixSemaine = {};
    if (rang != 2 && rang != 3) c.ChoixSemaine.Inclure(TypeSemaineFrequence::S1);
    if (rang != 1 && rang != 3) c.ChoixSemaine.Inclure(TypeSemaineFrequence::S2);
    ++parChoix[rang];
    B.FCours->ModifierArticle(k, c);
  }
  ASSERT_GT(parChoix[1] * parChoix[2] * parChoix[3], 0u);
  const TypeDiagnostics souples{D::DiagIndisponibiliteSoupleCours, D::DiagIndisponibiliteSoupleClasse,
                                D::DiagIndisponibiliteSoupleProf, D::DiagIndisponibiliteSoupleSalle};
  struct Cas {
    const char* Nom;
    TypeDiagnostics Inactifs;
  };
  for (const Cas& cas : {Cas{"every reason active", {}}, Cas{"soft unavailabilities off", souples},
                         Cas{"resource unavailabilities off", {D::DiagIndisponibiliteDureRessource}},
                         Cas{"the course's rule off", DiagnosticsDisponibilitesCours}}) {
    SCOPED_TRACE(cas.Nom);
    const Bilan bilan = Comparer(B, TypeDomaine::DomainePlein(), cas.Inactifs, true);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(bilan.Cours, base.Bilan.Cours);
    EXPECT_EQ(bilan.PlacesPossibles, bilan.PlacesPossiblesNaives);
    EXPECT_GT(bilan.ALeurPlace, 0u);
    std::cout << cas.Nom << ": " << bilan.Cours << " courses, " << bilan.PlacesPossibles << " possible places, "
              << bilan.ALeurPlace << " possible at their place, " << bilan.PasALeurPlace << " not, "
              << bilan.SurIndisponibilite << " moves onto a teacher's unavailable place\n";
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
