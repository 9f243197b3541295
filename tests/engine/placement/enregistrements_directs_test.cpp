// The direct records: temporary relations and courses take the first free identifier down from -1 (-1
// and -2 taken give -3; -1 freed is taken again); a temporary course is its own father and goes with its
// relations (also through the holder), the course and relation tables' stamps after it standing for
// those before it when its holder wrote nothing else there (never otherwise, nor in a transaction), so
// that a key of those tables gives again the generation of before; the relations of a course deleted by resource set
// and weeks; a group relation completed with its missing components on its weeks, the existing ones kept; a relation
// deleted with those it implies (a class's takes its groups', a group's its classes' and parts', a
// teacher's or a room's only itself).
#include "engine/placement/enregistrements_directs.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/placement/cle_tables.h"

#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
// Identifiers are unsigned, so -1 is the largest 32-bit value and counting down from it gives
// 0xFFFFFFFE, then 0xFFFFFFFD.
constexpr uint32_t Moins1 = 0xFFFFFFFFu, Moins2 = 0xFFFFFFFEu, Moins3 = 0xFFFFFFFDu;

// GoogleTest builds a new fixture, and so a new base, for each test: identifiers taken or
// relations made in one test never show in another.
class EnregistrementsDirects : public ::testing::Test {
 protected:
  EnregistrementsDirects() {
    P = B.Professeur();
    S = B.Salle();
    C = B.Classe();
    C1 = B.Partie(C);
    D = B.Classe();
    Gr = B.Groupe();
    // The group is made of the whole of class D and of one part of class C. Class C itself is no
    // component, so the completion and deletion tests look for C1 and D.
    B.Composante(Gr, G::Classe, D);
    B.Composante(Gr, G::PartieDivision, C1);
    K = B.CoursPlace(TypeStatutCours::EnseignementNormal, TypeEtatCours::APoser, 0, 2, SemainesEssai(1, 10));
  }
  // The creation functions return an article number; the identifier counted down from -1 is a
  // field of the stored record and has to be read back.
  uint32_t Ident(uint32_t ARelation) { return B->FRelationCoursRessource->Get(ARelation).Ident; }
  // Looks the relation up by course, genre and resource, with 0 meaning none, so it can be asked
  // after the article itself has been deleted.
  bool ARelation(G AGenre, uint32_t ANumero) {
    return B->FRelationCoursRessource->NumeroArticleDuCoursDeRessource(K, AGenre, ANumero) != 0;
  }

  TBaseZyvEssai B;
  uint32_t P = 0, S = 0, C = 0, C1 = 0, D = 0, Gr = 0, K = 0;
};

TEST_F(EnregistrementsDirects, TemporaryIdentsCountDownAndAreReused) {
  const uint32_t r1 = CreerRelationCoursRessource(*B, K, P, G::Professeur, 0, SemainesEssai(1, 4));
  const uint32_t r2 = CreerRelationCoursRessource(*B, K, S, G::Salle, P, SemainesEssai(1, 4));
  const uint32_t r3 = CreerRelationCoursRessource(*B, K, C, G::Classe, 0, SemainesEssai(1, 4));
  EXPECT_EQ(Ident(r1), Moins1);
  EXPECT_EQ(Ident(r2), Moins2);
  EXPECT_EQ(Ident(r3), Moins3);
  const TypeRelationCoursRessource salle = B->FRelationCoursRessource->Get(r2);
  EXPECT_EQ(salle.NumeroCours, K);
  EXPECT_EQ(salle.NumeroRessource, S);
  EXPECT_EQ(salle.GenreRessource, G::Salle);
  EXPECT_EQ(salle.NumeroProfesseurProprietaire, P);
  EXPECT_EQ(salle.DomaineRelation, SemainesEssai(1, 4));
  // Frees -1 while -2 and -3 stay taken. The next relation must fill that gap, and the one after
  // it, finding -1 to -3 all taken, gets -4 (0xFFFFFFFC).
  SupprimerRelationTemporaire(*B, r1);
  EXPECT_EQ(B->FRelationCoursRessource->GetArticle(r1), nullptr);
  EXPECT_EQ(Ident(CreerRelationCoursRessource(*B, K, D, G::Classe, 0, SemainesEssai(1, 4))), Moins1)
      << "the first gap from -1 down";
  EXPECT_EQ(Ident(CreerRelationCoursRessource(*B, K, C1, G::PartieDivision, 0, SemainesEssai(1, 4))), 0xFFFFFFFCu);
  SupprimerRelationTemporaire(*B, r1);  // already gone: nothing

  // Courses follow the same rule in their own table.
  TypeCours modele = B->FCours->Get(K);
  const uint32_t k1 = CreerCoursTemporaire(*B, modele);
  const uint32_t k2 = CreerCoursTemporaire(*B, modele);
  EXPECT_EQ(B->FCours->Get(k1).Ident, Moins1);
  EXPECT_EQ(B->FCours->Get(k2).Ident, Moins2);
  EXPECT_EQ(B->FCours->Get(k1).NumeroCoursPere, k1) << "a temporary course is its own father";
  SupprimerCoursTemporaire(*B, k1);
  // k2 still holds -2, so -1 coming back shows that the gap is searched from the top and not from
  // the last identifier given.
  EXPECT_EQ(B->FCours->Get(CreerCoursTemporaire(*B, modele)).Ident, Moins1);
}

TEST_F(EnregistrementsDirects, ATemporaryCourseGoesWithItsRelations) {
  // Both numbers are declared outside the block so that the tables can be asked about them once
  // the holder is destroyed.
  uint32_t numero = 0;
  uint32_t relation = 0;
  {
    const TCoursTemporaire temporaire(*B, B->FCours->Get(K));
    numero = temporaire.Numero();
    ASSERT_NE(numero, 0u);
    // The relation is made directly on the course, without going through the holder, and must
    // still go when the holder deletes its course.
    relation = CreerRelationCoursRessource(*B, numero, P, G::Professeur, 0, SemainesEssai(1, 4));
    ASSERT_NE(B->FRelationCoursRessource->GetArticle(relation), nullptr);
  }
  EXPECT_EQ(B->FCours->GetArticle(numero), nullptr);
  EXPECT_EQ(B->FRelationCoursRessource->GetArticle(relation), nullptr);
  EXPECT_NE(B->FCours->GetArticle(K), nullptr);
}

TEST_F(EnregistrementsDirects, AfterATemporaryCourseOnlyReadTheTablesStampsStandForThoseBefore) {
  struct Cas {
    const char* Nom;
    // Whether the holder is told that its own writes are over. Without that call the stamps are
    // not made equivalent, even when nothing else was written.
    bool Terminees;
    std::function<void()> Pendant;  // after the holder's writes, before the deletion
    bool Equivalentes;
  };
  const std::vector<Cas> cas = {
      {"only read", true, [] {}, true},
      {"the holder not done", false, [] {}, false},
      {"a course changed meanwhile", true,
       [this] {
         // Writes to the course table on a course that is not the holder's. If the stamps still
         // stood for those before, a key would miss K's new place.
         TypeCours k = B->FCours->Get(K);
         k.Place = 3;
         B->FCours->ModifierArticle(K, k);
       },
       false},
      {"a relation made meanwhile", true, [this] { B.Relation(K, G::Salle, S, SemainesEssai(1, 4)); }, false},
  };
  using TTables = std::array<const TXi*, 2>;
  // The cases share one base and what they change stays, so each takes its own key and its own
  // generation of before.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TTables tables{B->FCours, B->FRelationCoursRessource};
    TCleTables<2> cle;
    const uint64_t avant = cle.Generation(tables);
    {
      TCoursTemporaire temporaire(*B, B->FCours->Get(K));
      // This puts a write in the relation table too, so both stamps of the key move and both have
      // to be brought back.
      CreerRelationCoursRessource(*B, temporaire.Numero(), P, G::Professeur, 0, SemainesEssai(1, 4));
      if (c.Terminees) temporaire.EcrituresTerminees();
      EXPECT_NE(cle.Generation(tables), avant) << "the tables hold the course";
      c.Pendant();
    }
    // One comparison checks both directions: the first case must find the old generation again,
    // the three others must not.
    EXPECT_EQ(cle.Generation(tables) == avant, c.Equivalentes);
  }
  // Within a transaction the tables' stamps are their own.
  const TTables tables{B->FCours, B->FRelationCoursRessource};
  TCleTables<2> cle;
  const uint64_t avant = cle.Generation(tables);
  B->FCours->InitTransaction();
  {
    TCoursTemporaire temporaire(*B, B->FCours->Get(K));
    temporaire.EcrituresTerminees();
  }
  // Read before the rollback, while the transaction is still open: the holder declared its writes
  // done and nothing else was written, yet the old generation must not come back.
  EXPECT_NE(cle.Generation(tables), avant);
  B->FCours->Rollback();
}

TEST(CleTables, AGenerationStandsWhileTheStampsDoAndComesBackWithThoseBeforeTheLastChange) {
  TBaseZyvEssai B;
  const std::array<const TXi*, 1> tables{B->FCours};
  TCleTables<1> cle, lue;
  // The first call makes this key take the present stamp. It is not asked again until the
  // equivalence is noted, so it still holds the stamp of before both changes.
  lue.Valide(tables);
  const auto changer = [&] { B.CoursPlace(TypeStatutCours::EnseignementNormal, TypeEtatCours::APoser, 0, 1, {}); };
  const uint64_t g1 = cle.Generation(tables);
  EXPECT_NE(g1, 0u);
  // Asking again also makes the first generation the one asked for more: twice, against once for
  // the second.
  EXPECT_EQ(cle.Generation(tables), g1) << "nothing changed";
  const uint64_t avant = B->FCours->Estampille();
  changer();
  const uint64_t g2 = cle.Generation(tables);
  EXPECT_GT(g2, g1);
  // The stamp after a second change, once read as its own, stands for the one before the first: the
  // first generation again, kept over the second one asked for less.
  changer();
  // Reads a third generation before the equivalence is noted, so the key then has to go back over
  // two changes and not just one.
  EXPECT_GT(cle.Generation(tables), g2);
  // The first argument is the stamp that stands for another, the second the one it stands for. The
  // table's content is not restored; only the reading of its stamp changes.
  TEstampillesEquivalentes::Noter(B->FCours->Estampille(), avant);
  EXPECT_EQ(cle.Generation(tables), g1);
  EXPECT_TRUE(lue.Valide(tables)) << "a key reads the stamp as what it stands for";
  // The equivalence was noted for the previous stamp only, so one more change gives a stamp that
  // stands for itself and a new generation.
  changer();
  const uint64_t g3 = cle.Generation(tables);
  EXPECT_GT(g3, g2) << "a new one, above every one given";
  // Gives a higher generation although no table changed, and drops what the key remembered: the
  // next reading cannot return g3 for the same stamps.
  EXPECT_GT(cle.NouvelleGeneration(), g3);
  EXPECT_GT(cle.Generation(tables), g3) << "forgotten: new again";
}

// Each relation lies wholly inside or wholly outside weeks 1 to 5. Only the early room relation
// meets both conditions, its resource in the set and its weeks in the range.
TEST_F(EnregistrementsDirects, RelationsDeletedByResourceAndWeeks) {
  const uint32_t prof = B.Relation(K, G::Professeur, P, SemainesEssai(1, 4));
  const uint32_t salleTard = B.Relation(K, G::Salle, S, SemainesEssai(8, 10));
  const uint32_t salleTot = B.Relation(K, G::Salle, S, SemainesEssai(1, 2));
  const uint32_t classe = B.Relation(K, G::Classe, C, SemainesEssai(1, 4));
  TypeEnsemblesRessources ensembles;
  ensembles[G::Salle].Add(S);
  // A number other than P keeps the teachers' set from being empty, so the teacher's relation is
  // spared by its number and not by its genre.
  ensembles[G::Professeur].Add(P + 100);
  SupprimerRelationsDeRessourcesDuCours(*B, K, ensembles, SemainesEssai(1, 5));
  EXPECT_EQ(B->FRelationCoursRessource->GetArticle(salleTot), nullptr);
  EXPECT_NE(B->FRelationCoursRessource->GetArticle(salleTard), nullptr) << "other weeks";
  EXPECT_NE(B->FRelationCoursRessource->GetArticle(prof), nullptr) << "another teacher in the set";
  EXPECT_NE(B->FRelationCoursRessource->GetArticle(classe), nullptr) << "no class in the set";
}

TEST_F(EnregistrementsDirects, AGroupRelationIsCompletedWithItsMissingComponents) {
  // Class D is on weeks 1 and 2 only, apart from the group's weeks 3 to 6. It still counts as
  // present: no second relation is made for it and its weeks are not widened.
  const uint32_t existante = B.Relation(K, G::Classe, D, SemainesEssai(1, 2));
  const uint32_t groupe = B.Relation(K, G::Groupe, Gr, SemainesEssai(3, 6));
  CompleterRelationsComposantesDeGroupe(*B, B->FRelationCoursRessource->Get(groupe));
  EXPECT_EQ(B->FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(K, G::Classe, D).size(), 1u);
  EXPECT_EQ(B->FRelationCoursRessource->Get(existante).DomaineRelation, SemainesEssai(1, 2)) << "kept as it was";
  const uint32_t partie = B->FRelationCoursRessource->NumeroArticleDuCoursDeRessource(K, G::PartieDivision, C1);
  ASSERT_NE(partie, 0u);
  EXPECT_EQ(B->FRelationCoursRessource->Get(partie).DomaineRelation, SemainesEssai(3, 6));
  // The component added is a temporary relation, numbered by the same countdown from -1.
  EXPECT_EQ(B->FRelationCoursRessource->Get(partie).Ident, Moins1);

  const size_t avant = B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(K).size();
  CompleterRelationsComposantesDeGroupe(*B, B->FRelationCoursRessource->Get(existante));
  CompleterRelationsComposantesDeGroupe(*B, B->FRelationCoursRessource->Get(groupe));
  EXPECT_EQ(B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(K).size(), avant)
      << "a class relation does nothing; a complete group adds nothing";
}

TEST_F(EnregistrementsDirects, ARelationIsDeletedWithThoseItImplies) {
  struct Cas {
    const char* nom;
    G genre;
    bool prof, salle, classeD, partie, groupe;  // what remains
  };
  // Deleting a component takes the group but stops there: with D gone the part C1 remains, and the
  // reverse. Only deleting the group itself takes all its components.
  const Cas cas[] = {
      {"a class of the group", G::Classe, true, true, false, true, false},
      {"a part of the group", G::PartieDivision, true, true, true, false, false},
      {"the group", G::Groupe, true, true, false, false, false},
      {"the teacher", G::Professeur, false, true, true, true, true},
      {"the room", G::Salle, true, false, true, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Empties K of what the previous case left, so that each case starts from exactly the five
    // relations made below.
    for (uint32_t r : B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(K))
      B->FRelationCoursRessource->DetruireArticle(r);
    const uint32_t relations[] = {
        B.Relation(K, G::Professeur, P, SemainesEssai(1, 10)), B.Relation(K, G::Salle, S, SemainesEssai(1, 10)),
        B.Relation(K, G::Classe, D, SemainesEssai(1, 10)), B.Relation(K, G::PartieDivision, C1, SemainesEssai(1, 10)),
        B.Relation(K, G::Groupe, Gr, SemainesEssai(1, 10))};
    // The index follows the order of the array above: for G::Classe it is 2, the relation of class
    // D. Reordering one without the other would delete the wrong relation.
    const uint32_t cible = relations[c.genre == G::Professeur       ? 0
                                     : c.genre == G::Salle          ? 1
                                     : c.genre == G::Classe         ? 2
                                     : c.genre == G::PartieDivision ? 3
                                                                    : 4];
    SupprimerRelationEtLiees(*B, cible);
    EXPECT_EQ(ARelation(G::Professeur, P), c.prof);
    EXPECT_EQ(ARelation(G::Salle, S), c.salle);
    EXPECT_EQ(ARelation(G::Classe, D), c.classeD);
    EXPECT_EQ(ARelation(G::PartieDivision, C1), c.partie);
    EXPECT_EQ(ARelation(G::Groupe, Gr), c.groupe);
    SupprimerRelationEtLiees(*B, cible);  // gone already: nothing
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
