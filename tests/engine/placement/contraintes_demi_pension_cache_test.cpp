// What the meal information keeps from one evaluation to the next (of a class, the weeks on which each
// service alone is free in its timetable; of the grid, the judgement of its own fills) follows every
// change of what it was read from: a course, a relation or a class part created, modified or deleted, a
// change rolled back, the grid's services moved or its fills changed; a change in another base leaves it
// as it was. Each time the set that evaluated before the change gives,
// after it, the fill and the meal records of a set made afresh.
// The grid has 10 places a day, Monday to Friday; the window is places 3 to 6, service 0 takes 3-4,
// service 1 5-6; the services are distributed, service 0's fill for Tuesday of week 2 is 3.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using M = TypeModeEvaluationCours;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

TypeDemiPension DemiPensionEssai() {
  TypeDemiPension dp;
  dp.FActivation = true;
  dp.FActivationRepartition = true;
  dp.FDebutDemiPension = 3;
  dp.FFinDemiPension = 7;
  dp.FServices[0] = {3, 5, 10, {}, true};
  dp.FServices[1] = {5, 7, 10, {}, true};
  dp.FServices[0].FRemplissage[1][1] = 3;
  return dp;
}

// A base whose class C is busy in service 1 on Tuesdays (course Occupe): its only free service there is
// service 0, whose fill the evaluation of course K (of class C, not placed) takes it out of.
struct TBaseRepas : TJeuContraintesEssai {
  TBaseRepas() {
    B.Grille->InitialiserDemiPension(DemiPensionEssai());
    B.Grille->InitialiserJoursConcernesDemiPension({true, true, true, true, true, false, false});
    C = B.Classe();
    Occupe = Cours(15);
    RelationOccupe = B.Relation(Occupe, G::Classe, C, W(1, 52));
    K = CreerCours({.Etat = E::APoser, .Place = Grille().PlacesParSemaine});
    B.Relation(K, G::Classe, C, W(1, 52));
  }
  uint32_t Cours(uint32_t APlace) { return CreerCours({.Etat = E::Pose, .Place = APlace}); }

  // What an evaluation of K leaves: service 0's and 1's fills on Tuesdays of weeks 1 to 4, and the meal
  // records of those days and of the Mondays.
  struct Resultat {
    std::vector<uint32_t> Remplissages;
    std::vector<TypeInfoDP> Infos;
    bool operator==(const Resultat&) const = default;
  };
  Resultat Evaluer(TJeuDeContraintesCours& AJeu, const TContrainteInitialisationInfosDP& AInfos) {
    TValeursPlaces valeurs(Grille(), EtatMoteur(*B).Reserves());
    AJeu.AppliquerContraintesCoursNumero(K, W(1, 4), M::meEvaluerCoursPlacesPossibles, false, {}, valeurs);
    Resultat r;
    for (int w = 1; w <= 4; ++w) {
      for (uint32_t i = 0; i < 2; ++i) r.Remplissages.push_back(AInfos.RemplissageDP()[i][w - 1][1]);
      for (uint32_t jour : {0u, 1u})
        r.Infos.push_back(AJeu.ContexteCours().InfosDP[IndiceJourSemaine(jour, static_cast<uint32_t>(w))]);
    }
    return r;
  }
  // The evaluation of K by a set made for it.
  Resultat EvaluerAFrais() {
    auto* infos = Creer<TContrainteInitialisationInfosDP>(&*B, TypeDiagnostics());
    UniqueObjet<TJeuDeContraintesCours> jeu(
        Creer<TJeuDeContraintesCours>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(), false));
    jeu->AjouterContraintes(0, {infos});
    return Evaluer(*jeu, *infos);
  }

  uint32_t C = 0, Occupe = 0, RelationOccupe = 0, K = 0;
  uint32_t Autre = 0;                                 // what a case makes before the first evaluation
  TContrainteInitialisationInfosDP* Infos = nullptr;  // the set's, which evaluated before the change
};

TEST(CacheDemiPension, WhatTheMealInformationKeepsOfAClassFollowsEveryChange) {
  struct Cas {
    const char* Nom;
    std::function<void(TBaseRepas&)> Changer;
    bool ChangeLeResultat = true;
    std::function<void(TBaseRepas&)> Preparer = [](TBaseRepas&) {};  // before the first evaluation
  };
  const auto modifierCours = [](TBaseRepas& T, uint32_t ACours, uint32_t APlace) {
    T.Modifier(ACours, [&](TypeCours& AK) { AK.Place = APlace; });
  };
  const std::vector<Cas> cas = {
      {"a course of the class created in service 0: no free service",
       [](TBaseRepas& T) { T.B.Relation(T.Cours(13), G::Classe, T.C, W(1, 52)); }},
      {"the course moved after the window: two free services", [&](TBaseRepas& T) { modifierCours(T, T.Occupe, 18); }},
      {"the course deleted", [](TBaseRepas& T) { T.B->FCours->DetruireArticle(T.Occupe); }},
      {"a relation of the class created to a course in service 0",
       [](TBaseRepas& T) { T.B.Relation(T.Autre, G::Classe, T.C, W(1, 52)); }, true,
       [](TBaseRepas& T) { T.Autre = T.Cours(13); }},
      {"the relation given to another class",
       [](TBaseRepas& T) {
         TypeRelationCoursRessource r = T.B->FRelationCoursRessource->Get(T.RelationOccupe);
         r.NumeroRessource = T.Autre;
         T.B->FRelationCoursRessource->ModifierArticle(T.RelationOccupe, r);
       },
       true, [](TBaseRepas& T) { T.Autre = T.B.Classe(); }},
      {"the relation deleted", [](TBaseRepas& T) { T.B->FRelationCoursRessource->DetruireArticle(T.RelationOccupe); }},
      {"a part of another class, busy in service 0, given to the class",
       [](TBaseRepas& T) {
         TypePartieDeClasse p = T.B->FPartieDeClasse->Get(T.Autre);
         p.NumeroClasse = T.C;
         T.B->FPartieDeClasse->ModifierArticle(T.Autre, p);
       },
       true,
       [](TBaseRepas& T) {
         const uint32_t classe = T.B.Classe();
         T.Autre = T.B.PartieDePartition(classe, T.B.Partition(classe));
         T.B.Relation(T.Cours(13), G::PartieDivision, T.Autre, W(1, 52));
       }},
      {"the course deleted and evaluated without it, then rolled back",
       [](TBaseRepas& T) {
         T.B->FCours->InitTransaction();
         T.B->FCours->DetruireArticle(T.Occupe);
         EXPECT_EQ(T.Evaluer(*T.Jeu, *T.Infos).Remplissages[2], 3u) << "the class has two free services";
         T.B->FCours->Rollback();
       },
       false},
      {"the services swapped: service 1 alone is free",
       [](TBaseRepas& T) {
         TypeDemiPension dp = T.B.Grille->DemiPension();
         std::swap(dp.FServices[0].FDebutService, dp.FServices[1].FDebutService);
         std::swap(dp.FServices[0].FFinService, dp.FServices[1].FFinService);
         T.B.Grille->InitialiserDemiPension(dp);
       }},
      {"the grid's fill of a service changed on a day the course's classes leave alone",
       [](TBaseRepas& T) {
         TypeDemiPension dp = T.B.Grille->DemiPension();
         dp.FServices[1].FRemplissage[2][0] = 12;  // week 3, Monday: service 1 full
         T.B.Grille->InitialiserDemiPension(dp);
       }},
      {"the same change in another base",
       [](TBaseRepas&) {
         TBaseRepas autre;
         autre.B->FCours->DetruireArticle(autre.Occupe);
         autre.EvaluerAFrais();
       },
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseRepas T;
    c.Preparer(T);
    T.Infos = Creer<TContrainteInitialisationInfosDP>(&*T.B, TypeDiagnostics());
    TJeuDeContraintesCours& jeu = T.NouveauJeu({{0, T.Infos}});
    const TBaseRepas::Resultat avant = T.Evaluer(jeu, *T.Infos);
    ASSERT_EQ(avant.Remplissages[2], 2u) << "the class out of service 0's fill on Tuesday of week 2";
    c.Changer(T);
    const TBaseRepas::Resultat attendu = T.EvaluerAFrais();
    EXPECT_EQ(T.Evaluer(jeu, *T.Infos), attendu);
    if (c.ChangeLeResultat)
      EXPECT_NE(attendu, avant) << "the change shows in the fill";
    else
      EXPECT_EQ(attendu, avant);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
