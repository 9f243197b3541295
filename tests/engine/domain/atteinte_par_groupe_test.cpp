// Resources reached through a course's groups over a current timetable base: a teacher or a room gives
// bit 1 and no group; a class reached through a group in one course and directly in another sets both
// bits and gives no group; two courses proposing different groups give no group; weeks that do not meet
// the domain do not count; the relations reached; the resources of a course with its groups' classes
// and parts, a child course keeping only its father's groups.
#include "engine/domain/atteinte_par_groupe.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

// Class X with part X1; group GX of X, group GY of X and part X1; teacher P, room R. Course C1 holds X
// and GX; C2 holds X alone; C3 holds X and GY; C4 holds X on weeks 1-10 and GX on weeks 20-30.
class AtteintesParGroupe : public ::testing::Test {
 protected:
  AtteintesParGroupe() {
    X = B.Classe();
    X1 = B.Partie(X);
    GX = B.Groupe();
    B.Composante(GX, G::Classe, X);
    GY = B.Groupe();
    B.Composante(GY, G::Classe, X);
    B.Composante(GY, G::PartieDivision, X1);
    P = B.Article(*B->FProfesseur, [](TypeProfesseur&) {});
    R = B.Article(*B->FSalle, [](TypeSalle&) {});
    C1 = B.Cours();
    B.Relation(C1, G::Classe, X);
    B.Relation(C1, G::Groupe, GX);
    C2 = B.Cours();
    B.Relation(C2, G::Classe, X);
    C3 = B.Cours();
    RX3 = B.Relation(C3, G::Classe, X);
    B.Relation(C3, G::Groupe, GY);
    RX13 = B.Relation(C3, G::PartieDivision, X1);
    C4 = B.Cours();
    B.Relation(C4, G::Classe, X, Semaines(1, 10));
    B.Relation(C4, G::Groupe, GX, Semaines(20, 30));
  }
  EnsembleCardinal Ens(std::initializer_list<uint32_t> ANumeros) {
    EnsembleCardinal e;
    e.AddValues(ANumeros);
    return e;
  }

  TBaseZyvCourante B;
  uint32_t X = 0, X1 = 0, GX = 0, GY = 0, P = 0, R = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0, RX3 = 0, RX13 = 0;
};

TEST_F(AtteintesParGroupe, Analysis) {
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  const struct {
    const char* Nom;
    G Genre;
    uint32_t Ressource;
    EnsembleCardinal Cours;
    TypeDomaine Domaine;
    uint32_t Bits, Groupe;
  } cas[] = {
      {"a teacher", G::Professeur, P, Ens({C1, C3}), plein, AtteinteDirecte, 0},
      {"a room", G::Salle, R, Ens({C1}), plein, AtteinteDirecte, 0},
      {"through one group", G::Classe, X, Ens({C1}), plein, AtteinteParGroupe, GX},
      {"the same group twice", G::Classe, X, Ens({C1, C1}), plein, AtteinteParGroupe, GX},
      {"directly", G::Classe, X, Ens({C2}), plein, AtteinteDirecte, 0},
      {"through a group and directly", G::Classe, X, Ens({C1, C2}), plein, AtteinteDirecte | AtteinteParGroupe, 0},
      {"two different groups", G::Classe, X, Ens({C1, C3}), plein, AtteinteParGroupe, 0},
      {"a part through its group", G::PartieDivision, X1, Ens({C3}), plein, AtteinteParGroupe, GY},
      {"the group's weeks outside the domain", G::Classe, X, Ens({C4}), Semaines(1, 10), AtteinteDirecte, 0},
      {"the class's weeks outside the domain", G::Classe, X, Ens({C4}), Semaines(20, 30), 0, 0},
      {"no course", G::Classe, X, Ens({}), plein, 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t groupe = 12345;
    EXPECT_EQ(AnalyserAtteinteParGroupe(c.Genre, c.Ressource, c.Cours, groupe, c.Domaine), c.Bits);
    EXPECT_EQ(groupe, c.Groupe);
  }
  EXPECT_TRUE(RessourceAtteinteParGroupeDansCours(G::Classe, X, C1, plein));
  EXPECT_FALSE(RessourceAtteinteParGroupeDansCours(G::Classe, X, C2, plein));
  EXPECT_FALSE(RessourceAtteinteParGroupeDansCours(G::Professeur, P, C1, plein));
}

TEST_F(AtteintesParGroupe, RelationsReached) {
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  EnsembleCardinal relations;
  RelationsAtteintesParGroupe(C3, G::Classe, relations, plein);
  EXPECT_TRUE(relations.EqualsValues({RX3}));
  RelationsAtteintesParGroupe(C3, G::PartieDivision, relations, plein);
  EXPECT_TRUE(relations.EqualsValues({RX3, RX13}));
  RelationsAtteintesParGroupe(C3, G::Groupe, relations, plein);
  RelationsAtteintesParGroupe(C2, G::Classe, relations, plein);
  EXPECT_TRUE(relations.EqualsValues({RX3, RX13})) << "other genres and direct classes add nothing";
}

TEST_F(AtteintesParGroupe, ResourcesWithTheGroupsComponents) {
  const uint32_t Z = B.Classe();
  const uint32_t pere = B.Cours(TypeParenteCours::CoursPere);
  B.Relation(pere, G::Groupe, GY);
  B.Relation(pere, G::Professeur, P);
  const uint32_t fils = B.Cours(TypeParenteCours::CoursFils, pere);
  B.Relation(fils, G::Groupe, GY);
  B.Relation(fils, G::Groupe, GX);  // not a group of the father: left out
  B.Relation(fils, G::Classe, Z);
  B.Relation(fils, G::Salle, R);

  TypeEnsemblesRessources r;
  r[G::Salle].Add(9999);  // added to, not emptied
  RessourcesDeCoursAvecComposantesDeGroupes(pere, r);
  EXPECT_TRUE(r[G::Professeur].EqualsValues({P}));
  EXPECT_TRUE(r[G::Groupe].EqualsValues({GY}));
  EXPECT_TRUE(r[G::Classe].EqualsValues({X}));
  EXPECT_TRUE(r[G::PartieDivision].EqualsValues({X1}));
  EXPECT_TRUE(r[G::Salle].EqualsValues({9999}));

  TypeEnsemblesRessources f;
  EnsembleCardinal groupes;
  groupes.Add(GY);
  RessourcesDeCoursAvecComposantesDeGroupes(fils, f, &groupes);
  EXPECT_TRUE(f[G::Groupe].EqualsValues({GY}));
  EXPECT_TRUE(f[G::Classe].EqualsValues({X, Z}));
  EXPECT_TRUE(f[G::PartieDivision].EqualsValues({X1}));
  EXPECT_TRUE(f[G::Salle].EqualsValues({R}));
  EXPECT_TRUE(groupes.EqualsValues({GX})) << "the child's groups less the father's";
}

// Subjects M0 (the course's), M1, M2. A teacher relation gives its own subject, or the course's when it
// carries none; a course without teacher gives its own; a child course its own whatever its relations.
TEST(MatieresDuCours, ByTeacherRelation) {
  TBaseZyvCourante B;
  uint32_t rang = 0;
  const auto matiere = [&] {
    return B.Article(*B->FMatiere, [&](TypeMatiere& m) { m.Code = m.Libelle = "M" + std::to_string(rang++); });
  };
  const uint32_t m0 = matiere(), m1 = matiere(), m2 = matiere();
  const uint32_t p1 = B.Article(*B->FProfesseur, [](TypeProfesseur&) {});
  const uint32_t p2 = B.Article(*B->FProfesseur, [](TypeProfesseur&) {});
  const uint32_t classe = B.Classe();
  const auto cours = [&](TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    const uint32_t c = B.Cours(AParente, APere);
    TypeCours contenu = B->FCours->Get(c);
    contenu.NumeroMatiere = m0;
    B->FCours->ModifierArticle(c, contenu);
    return c;
  };
  const auto relation = [&](uint32_t ACours, G AGenre, uint32_t ARessource, uint32_t AMatiere) {
    const uint32_t r = B.Relation(ACours, AGenre, ARessource);
    TypeRelationCoursRessource contenu = B->FRelationCoursRessource->Get(r);
    contenu.NumeroMatiere = AMatiere;
    B->FRelationCoursRessource->ModifierArticle(r, contenu);
  };
  const uint32_t deuxPropres = cours();
  relation(deuxPropres, G::Professeur, p1, m1);
  relation(deuxPropres, G::Professeur, p2, m2);
  relation(deuxPropres, G::Classe, classe, m0);
  const uint32_t uneSansPrecision = cours();
  relation(uneSansPrecision, G::Professeur, p1, m1);
  relation(uneSansPrecision, G::Professeur, p2, 0);
  const uint32_t sansProf = cours();
  relation(sansProf, G::Classe, classe, m2);
  const uint32_t fils = cours(TypeParenteCours::CoursFils, deuxPropres);
  relation(fils, G::Professeur, p1, m1);

  const struct {
    const char* Nom;
    uint32_t Cours;
    std::initializer_list<uint32_t> Matieres;
    bool AvecM0, AvecM1;
  } cas[] = {
      {"two teachers with their own subjects", deuxPropres, {m1, m2}, false, true},
      {"a teacher without a precised subject", uneSansPrecision, {m0, m1}, true, true},
      {"no teacher", sansProf, {m0}, true, false},
      {"a child course", fils, {m0}, true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(B->FCours->AccederParNumero(c.Cours));
    EnsembleCardinal matieres;
    matieres.Add(9999);  // emptied first
    EXPECT_EQ(MatieresDuCoursCourant(matieres), static_cast<int32_t>(c.Matieres.size()));
    EXPECT_TRUE(matieres.EqualsValues(c.Matieres));
    EXPECT_EQ(B->FCours->NumArticleCourant(), c.Cours);
    ASSERT_TRUE(B->FMatiere->AccederParNumero(m0));
    EXPECT_EQ(MatiereCouranteEstDuCoursCourant(), c.AvecM0);
    ASSERT_TRUE(B->FMatiere->AccederParNumero(m1));
    EXPECT_EQ(MatiereCouranteEstDuCoursCourant(), c.AvecM1);
    EXPECT_EQ(B->FMatiere->NumArticleCourant(), m1);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
