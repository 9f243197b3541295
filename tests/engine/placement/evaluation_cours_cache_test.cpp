// What the best place keeps of a resource's cousins from one evaluation to the next (the occupation picture
// they made, and the values of the places worked out on it) follows every change of what it was read
// from: a cousin created, moved or deleted, a relation created, given to another resource or deleted, an
// unavailability of the teacher added or moved (what the availabilities add after the cousins), a change
// rolled back; a change in another base leaves it as it was. Each time the evaluation after the change gives what an
// evaluation that kept nothing gives: the same result and the same values at every place and week. The grid has 10
// places a day, Monday to Friday; the calculator has a new base's weights, so that the places next to the teacher's and
// the class's courses are worth more.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/contraintes_disponibilites.h"
#include "engine/placement/evaluation_cours.h"
#include "engine/placement/evaluation_ressource.h"
#include "engine/placement/support/disponibilites_naive.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using E = TypeEtatCours;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// The set of the base: the resources' availabilities and wishes at stage 2 (the picture takes them after
// the cousins).
TObject* FabriquerJeu(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AGrille) {
  auto* jeu =
      Creer<TJeuDeContraintesCours>(ABase, Creer<TContexteContraintesCours>(ABase, AGrille), TypeDiagnostics(), false);
  jeu->AjouterContraintes(
      2, {Creer<TContrainteIndisponibilitesEtVoeuxRessource>(&ABase, DiagnosticsDisponibilitesRessource, false,
                                                             TypeDiagnostic::DiagAucun, nullptr)});
  return jeu;
}
TObject* FabriquerValeurs(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AGrille) {
  return Creer<TValeursPlaces>(AGrille, EtatMoteur(ABase).Reserves());
}

// A teacher and a class with placed courses on Monday and Tuesday, the teacher unavailable at 16 (Tuesday),
// and course K of both, not placed.
struct TBaseMeilleurePlace : TMoteurEssai {
  TBaseMeilleurePlace() {
    TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(TypeObjetMoteur::JeuDeContraintesCoursCourant)] = FabriquerJeu;
    fabriques[static_cast<size_t>(TypeObjetMoteur::ValeursPlacesCourantes)] = FabriquerValeurs;
    EtatMoteur(*B).Construire(*B, fabriques);
    B->FParametresCalculateur->Initialiser();
    // One period, the whole year, odd weeks A and even weeks B.
    B.AnneeComplete();
    B.AlternerSemaines();
    CalculerSemainesJumelles(*B);
    Pr = B.Professeur();
    C = B.Classe();
    Cousin = Cours(2, {{G::Professeur, Pr}});
    RelationCousin = B->FRelationCoursRessource->NumeroMax();
    Cours(13, {{G::Professeur, Pr}, {G::Classe, C}});
    Cours(4, {{G::Classe, C}});
    K = CreerCours(
        {.Etat = E::APoser, .Place = Grille().PlacesParSemaine, .Ressources = {{G::Professeur, Pr}, {G::Classe, C}}});
    Indisponibilite = B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Professeur, Pr,
                                               TypeGenreDisponibilite::GD_IndisponibiliteDure, W(1, 52), 16, 16);
  }
  uint32_t Cours(uint32_t APlace, std::vector<std::pair<G, uint32_t>> ARessources) {
    return CreerCours({.Etat = E::Pose, .Place = APlace, .Ressources = std::move(ARessources)});
  }

  // The best place of K, and the value and possibility of every place and week.
  struct Resultat {
    std::vector<uint8_t> Octets;
    std::vector<int32_t> Valeurs;
    bool operator==(const Resultat&) const = default;
  };
  Resultat Evaluer() {
    TypeResultatEvaluationCours r;
    EvaluerCoursMeilleurePlace(*B, K, W(1, 52), r);
    Resultat resultat;
    const auto octets = OctetsResultatEvaluationCours(r);
    resultat.Octets.assign(octets.begin(), octets.end());
    const auto& valeurs =
        *static_cast<const TValeursPlaces*>(EtatMoteur(*B).Objet(TypeObjetMoteur::ValeursPlacesCourantes));
    for (uint32_t p = 0; p < Grille().PlacesParSemaine; ++p)
      for (int w = 1; w <= 52; ++w) {
        resultat.Valeurs.push_back(valeurs.GetValeur(w, p));
        resultat.Valeurs.push_back(valeurs.Possible(w, p) ? 1 : 0);
      }
    return resultat;
  }
  // The same by a resource evaluation that keeps nothing of the evaluations before.
  Resultat EvaluerSansRienGarder() {
    EtatEvaluationCours(*B).EvaluationRessource.reset();
    return Evaluer();
  }

  uint32_t Pr = 0, C = 0, Cousin = 0, RelationCousin = 0, K = 0, Indisponibilite = 0;
};

TEST(CacheMeilleurePlace, WhatTheBestPlaceKeepsOfTheCousinsFollowsEveryChange) {
  struct Cas {
    const char* Nom;
    std::function<void(TBaseMeilleurePlace&)> Changer;
    bool ChangeLeResultat = true;
  };
  const std::vector<Cas> cas = {
      {"a course of the teacher created",
       [](TBaseMeilleurePlace& T) {
         T.Cours(26, {{G::Professeur, T.Pr}});
       }},
      {"the cousin moved", [](TBaseMeilleurePlace& T) { T.Modifier(T.Cousin, [](TypeCours& AK) { AK.Place = 37; }); }},
      {"the cousin taken off its place",
       [](TBaseMeilleurePlace& T) { T.Modifier(T.Cousin, [](TypeCours& AK) { AK.Etat = E::APoser; }); }},
      {"the cousin deleted", [](TBaseMeilleurePlace& T) { T.B->FCours->DetruireArticle(T.Cousin); }},
      {"a relation of the class created to the cousin",
       [](TBaseMeilleurePlace& T) { T.B.Relation(T.Cousin, G::Classe, T.C, W(1, 52)); }},
      {"the cousin's relation given to another teacher",
       [](TBaseMeilleurePlace& T) {
         TypeRelationCoursRessource r = T.B->FRelationCoursRessource->Get(T.RelationCousin);
         r.NumeroRessource = T.B.Professeur();
         T.B->FRelationCoursRessource->ModifierArticle(T.RelationCousin, r);
       }},
      {"the cousin's relation deleted",
       [](TBaseMeilleurePlace& T) { T.B->FRelationCoursRessource->DetruireArticle(T.RelationCousin); }},
      {"an unavailability of the teacher added on Monday",
       [](TBaseMeilleurePlace& T) {
         T.B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Professeur, T.Pr,
                                    TypeGenreDisponibilite::GD_IndisponibiliteDure, W(1, 52), 6, 6);
       }},
      {"the teacher's unavailability moved within Tuesday",
       [](TBaseMeilleurePlace& T) {
         TypeDisponibilite d = T.B->FDisponibilite->Get(T.Indisponibilite);
         d.PlaceDebut = 18;
         d.PlaceFin = 18;
         T.B->FDisponibilite->ModifierArticle(T.Indisponibilite, d);
       }},
      {"the cousin moved and evaluated there, then rolled back",
       [](TBaseMeilleurePlace& T) {
         T.B->FCours->InitTransaction();
         T.Modifier(T.Cousin, [](TypeCours& AK) { AK.Place = 37; });
         T.EvaluerSansRienGarder();  // what is kept from now on: the cousin at 37
         T.B->FCours->Rollback();
       },
       false},
      {"the same change in another base",
       [](TBaseMeilleurePlace&) {
         TBaseMeilleurePlace autre;
         autre.Evaluer();
         autre.B->FCours->DetruireArticle(autre.Cousin);
         autre.Evaluer();
       },
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseMeilleurePlace T;
    const TBaseMeilleurePlace::Resultat avant = T.Evaluer();
    ASSERT_EQ(T.Evaluer(), avant) << "twice the same";
    c.Changer(T);
    const TBaseMeilleurePlace::Resultat apres = T.Evaluer();
    const TBaseMeilleurePlace::Resultat attendu = T.EvaluerSansRienGarder();
    EXPECT_EQ(apres, attendu);
    if (c.ChangeLeResultat)
      EXPECT_NE(attendu, avant) << "the change shows in the values";
    else
      EXPECT_EQ(attendu, avant);
  }
}

TEST(CacheMeilleurePlace, AnotherCourseOfTheSameResourcesGetsItsOwnValues) {
  // Longer courses of the same teacher and class, evaluated after K on the pictures K's evaluation kept.
  for (const uint32_t duree : {2u, 3u}) {
    SCOPED_TRACE(duree);
    TBaseMeilleurePlace T;
    const uint32_t autre = T.CreerCours({.Etat = E::APoser,
                                         .Place = T.Grille().PlacesParSemaine,
                                         .Duree = duree,
                                         .Ressources = {{G::Professeur, T.Pr}, {G::Classe, T.C}}});
    const TBaseMeilleurePlace::Resultat k = T.Evaluer();
    T.K = autre;
    const TBaseMeilleurePlace::Resultat apres = T.Evaluer();
    EXPECT_EQ(apres, T.EvaluerSansRienGarder());
    EXPECT_NE(apres, k);
  }
}

TEST(CacheMeilleurePlace, TheOccupationKeptStandsOnlyForTheSameResourceCousinsAndWeeks) {
  TBaseMeilleurePlace T;
  TEvaluationRessource evaluation(*T.B, TypeGrilleOccupation::DeParametres(*T.B->FParametresGrille),
                                  T.Grille().PlacesParSemaine, W(1, 52));
  const auto image = [&] {
    std::vector<TypeOccupationParJour> jours;
    for (int w = 1; w <= 52; ++w)
      for (uint32_t d = 0; d < 5; ++d) jours.push_back(evaluation.GetOccupationJour(w, d));
    return jours;
  };
  const std::vector<uint32_t> relations{1, 2};
  // The teacher's cousins fed and kept; what is added after them is not kept.
  const auto nourrir = [&] {
    evaluation.Initialiser(G::Professeur, 0);
    if (!evaluation.ReprendreOccupationCousins(G::Professeur, T.Pr, relations, W(1, 52), false)) {
      evaluation.AjouterOccupation(2, 2, W(1, 52));
      evaluation.AjouterOccupation(13, 14, W(3, 9));
      evaluation.GarderOccupationCousins();
    }
    const std::vector<TypeOccupationParJour> nourrie = image();
    evaluation.AjouterVoeu(20, 22, W(1, 52));
    return nourrie;
  };
  evaluation.Initialiser(G::Professeur, 0);
  EXPECT_FALSE(evaluation.ReprendreOccupationCousins(G::Professeur, T.Pr, relations, W(1, 52), false))
      << "nothing kept yet";
  const std::vector<TypeOccupationParJour> nourrie = nourrir();
  EXPECT_NE(image(), nourrie);
  evaluation.Initialiser(G::Professeur, 0);
  ASSERT_TRUE(evaluation.ReprendreOccupationCousins(G::Professeur, T.Pr, relations, W(1, 52), false));
  EXPECT_EQ(image(), nourrie) << "given back as the cousins made it";
  // Another resource keeps its own: the teacher's stands.
  evaluation.Initialiser(G::Classe, 0);
  EXPECT_FALSE(evaluation.ReprendreOccupationCousins(G::Classe, T.C, relations, W(1, 52), false));
  evaluation.Initialiser(G::Professeur, 0);
  EXPECT_TRUE(evaluation.ReprendreOccupationCousins(G::Professeur, T.Pr, relations, W(1, 52), false));

  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Relations;
    TypeDomaine Semaines;
    bool FilsDePereNonPlace;
    std::function<void()> Changer = [] {};
  };
  const Cas cas[] = {
      {"other cousins", {1}, W(1, 52), false},
      {"the same cousins in another order", {2, 1}, W(1, 52), false},
      {"other weeks", relations, W(1, 26), false},
      {"the places of a child of an unplaced father", relations, W(1, 52), true},
      {"a course changed", relations, W(1, 52), false,
       [&] { T.Modifier(T.Cousin, [](TypeCours& AK) { AK.Place = 5; }); }},
      {"a relation changed", relations, W(1, 52), false, [&] { T.B.Relation(T.Cousin, G::Classe, T.C, W(1, 52)); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    nourrir();
    c.Changer();
    evaluation.Initialiser(G::Professeur, 0);
    EXPECT_FALSE(
        evaluation.ReprendreOccupationCousins(G::Professeur, T.Pr, c.Relations, c.Semaines, c.FilsDePereNonPlace));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
