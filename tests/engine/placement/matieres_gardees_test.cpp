// The subjects a resource teaches in a course, as a course set keeps them from one evaluation to the next:
// always what the resource queries answer, through every kind of change of the tables they read (a
// relation's subject, a course's, a relation created or deleted, a class part given to another class, a
// change rolled back), and unchanged by a change in another base.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using E = TypeEtatCours;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// Course K of teacher Pr (relation Rk naming subject M1) and of class C's part Pa; course Fils, a child
// of father Pere, with Pa too.
struct TBaseMatieres : TJeuContraintesEssai {
  TBaseMatieres() {
    M1 = Matiere();
    M2 = Matiere();
    Pr = B.Professeur();
    C = B.Classe();
    Pa = B.PartieDePartition(C, B.Partition(C));
    K = CreerCours({.Etat = E::Pose, .Place = 3});
    Rk = B.RelationDeMatiere(K, G::Professeur, Pr, W(1, 52), M1);
    B.Relation(K, G::PartieDivision, Pa, W(1, 52));
    Pere = CreerCours({.Etat = E::Pose, .Place = 10, .Parente = TypeParenteCours::CoursPere});
    Fils = CreerCours({.Etat = E::Pose, .Parente = TypeParenteCours::CoursFils, .Pere = Pere});
    Modifier(Fils, [&](TypeCours& AK) { AK.NumeroMatiere = M2; });
    B.Relation(Fils, G::PartieDivision, Pa, W(1, 52));
    NouveauJeu({});
  }
  uint32_t Matiere() {
    TypeMatiere m;
    B->FMatiere->InitialiserArticle(m);
    m.Ident = ++B.FIdent;
    m.Code = "M" + std::to_string(B.FIdent);
    return B->FMatiere->CreerArticle(m);
  }
  // The questions asked, each as the set answers and as the queries do.
  struct Question {
    uint32_t Cours;
    G Genre;
    uint32_t Ressource;
    bool AvecPere;
    TypeDomaine Semaines;
  };
  std::vector<Question> Questions() const {
    return {{K, G::Professeur, Pr, true, W(1, 52)},
            {K, G::Professeur, Pr, false, W(1, 52)},
            {K, G::Classe, C, true, W(1, 52)},
            {K, G::PartieDivision, Pa, true, W(1, 20)},
            {Pere, G::Classe, C, true, W(1, 52)},
            {Fils, G::PartieDivision, Pa, true, W(1, 52)},
            {Pere, G::PartieDivision, Pa, false, W(1, 52)}};
  }
  std::vector<std::vector<uint32_t>> ParLeJeu() {
    std::vector<std::vector<uint32_t>> r;
    for (const Question& q : Questions())
      r.push_back(Jeu->MatieresDuCoursPourRessource(q.Cours, q.Genre, q.Ressource, q.AvecPere, q.Semaines));
    return r;
  }
  std::vector<std::vector<uint32_t>> ParLesRequetes() {
    std::vector<std::vector<uint32_t>> r;
    for (const Question& q : Questions()) {
      ListeCardinal matieres;
      B->FRequetesRessource->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(
          q.Cours, q.Genre, q.Ressource, q.AvecPere, q.Semaines, matieres);
      r.push_back(matieres.ToArray());
    }
    return r;
  }

  uint32_t M1 = 0, M2 = 0, Pr = 0, C = 0, Pa = 0, K = 0, Rk = 0, Pere = 0, Fils = 0;
};

TEST(MatieresGardees, TheSubjectsKeptFollowEveryChangeOfTheTablesRead) {
  struct Cas {
    const char* Nom;
    std::function<void(TBaseMatieres&)> Changer;
    bool ChangeLaReponse = true;
  };
  const std::vector<Cas> cas = {
      {"the relation's subject changed",
       [](TBaseMatieres& T) {
         TypeRelationCoursRessource r = T.B->FRelationCoursRessource->Get(T.Rk);
         r.NumeroMatiere = T.M2;
         T.B->FRelationCoursRessource->ModifierArticle(T.Rk, r);
       }},
      {"the course's subject changed",
       [](TBaseMatieres& T) { T.Modifier(T.K, [&](TypeCours& AK) { AK.NumeroMatiere = T.M2; }); }},
      {"a teacher relation created",
       [](TBaseMatieres& T) { T.B.RelationDeMatiere(T.K, G::Professeur, T.B.Professeur(), W(1, 52), T.M2); }},
      {"the relation deleted", [](TBaseMatieres& T) { T.B->FRelationCoursRessource->DetruireArticle(T.Rk); }},
      {"the part given to another class",
       [](TBaseMatieres& T) {
         TypePartieDeClasse p = T.B->FPartieDeClasse->Get(T.Pa);
         p.NumeroClasse = T.B.Classe();
         T.B->FPartieDeClasse->ModifierArticle(T.Pa, p);
       }},
      {"the relation deleted and the answers asked, then rolled back",
       [](TBaseMatieres& T) {
         T.B->FRelationCoursRessource->InitTransaction();
         T.B->FRelationCoursRessource->DetruireArticle(T.Rk);
         EXPECT_EQ(T.ParLeJeu(), T.ParLesRequetes());
         T.B->FRelationCoursRessource->Rollback();
       },
       false},
      {"the same change in another base",
       [](TBaseMatieres&) {
         TBaseMatieres autre;
         autre.ParLeJeu();
         autre.B->FRelationCoursRessource->DetruireArticle(autre.Rk);
         autre.ParLeJeu();
       },
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseMatieres T;
    const std::vector<std::vector<uint32_t>> avant = T.ParLeJeu();
    ASSERT_EQ(avant, T.ParLesRequetes());
    ASSERT_EQ(T.ParLeJeu(), avant) << "asked again";
    c.Changer(T);
    const std::vector<std::vector<uint32_t>> attendues = T.ParLesRequetes();
    EXPECT_EQ(T.ParLeJeu(), attendues);
    if (c.ChangeLaReponse)
      EXPECT_NE(attendues, avant) << "the change shows in the answers";
    else
      EXPECT_EQ(attendues, avant);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
