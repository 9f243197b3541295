// The groups added to courses over the real course services: the direct course service's fixture
// (services/courses/support/cours_direct_essai.h, two calendar periods, weeks 1-10 and 11-52) with the
// real course interface, substitute interface, course-resource service and group service in place of its
// doubles. The group of a class is made once through the group service, with the class as its component,
// and put in the class's placed and unplaced normal courses beside the class; a council course and a course
// without class get none; the same run again changes nothing; the substitutes' lock is at rest afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/gep/ajout_groupes_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "services/courses/api_substitut.h"
#include "services/courses/service_ressource_cours_direct.h"
#include "services/courses/support/cours_direct_essai.h"
#include "services/timetable/api_cours_normal.h"
#include "services/timetable/services_groupes.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

class AjoutGroupesCoursServices : public ::testing::Test {
 protected:
  AjoutGroupesCoursServices() {
    TBaseXi* base = static_cast<TBaseXi*>(E.F.B.operator->());
    Creer<TServiceRessourceCoursDirect>(E.F.Liste.get(), nullptr, base);
    Creer<TAPICoursNormal>(E.F.Liste.get(), nullptr, base);
    Substitut = Creer<TAPISubstitut>(E.F.Liste.get(), nullptr, base);
    Creer<TServiceGroupe>(E.F.Liste.get(), nullptr, base);
    Classe = E.F.B.Classe();
    Prof = E.F.Prof("T1");
  }
  TBaseXiZYV& B() { return *E.F.B.operator->(); }

  // A course of weeks 1 to 20 with the teacher, and the class unless told.
  uint32_t Cours(TypeEtatCours AEtat, TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 bool AAvecClasse = true) {
    const uint32_t c = E.Nouveau(AEtat, SemainesEssai(1, 20), TypeParenteCours::CoursSimple, 0, AStatut);
    if (AAvecClasse) E.Relation(c, G::Classe, Classe);
    E.Relation(c, G::Professeur, Prof);
    return c;
  }
  // The course's resources of the genre, as "resource [weeks]".
  std::vector<std::string> Ressources(uint32_t ACours, G AGenre) {
    std::vector<std::string> texte;
    TXiRelationCoursRessource& relations = *B().FRelationCoursRessource;
    for (uint32_t r : relations.NumerosArticlesDeCoursNumero(ACours)) {
      const TypeRelationCoursRessource relation = relations.Get(r);
      if (relation.GenreRessource == AGenre)
        texte.push_back(std::to_string(relation.NumeroRessource) + " " + TexteSemaines(relation.DomaineRelation));
    }
    return texte;
  }

  TCoursDirectEssai E;
  TAPISubstitut* Substitut = nullptr;
  uint32_t Classe = 0, Prof = 0;
};

TEST_F(AjoutGroupesCoursServices, LeGroupeDeLaClasseEstMisDansSesCours) {
  const uint32_t place = Cours(TypeEtatCours::Pose);
  const uint32_t aPoser = Cours(TypeEtatCours::APoser);
  const uint32_t conseil = Cours(TypeEtatCours::APoser, TypeStatutCours::ConseilDeClasse);
  const uint32_t sansClasse = Cours(TypeEtatCours::APoser, TypeStatutCours::EnseignementNormal, false);
  ASSERT_EQ(B().FGroupe->NombreArticles(), 0u);

  AjouterGroupesAuxCoursDeLaBase(false, false, false);
  ASSERT_EQ(B().FGroupe->NombreArticles(), 1u);
  const uint32_t groupe = B().FGroupe->NumerosArticles().front();
  EXPECT_EQ(B().FGroupe->Get(groupe).Nom.VersChaine(), B().FClasse->Get(Classe).Nom.VersChaine());
  EXPECT_EQ(B().FRelationGroupeComposante->NumerosClassesDeGroupeNumero(groupe), TCardinalDynArray{Classe});
  // The group comes beside the class (its components are not managed), on the calendar periods its weeks
  // meet.
  const std::vector<std::string> leGroupe{std::to_string(groupe) + " " + TexteSemaines(SemainesEssai(1, 52))};
  const std::vector<std::string> laClasse{std::to_string(Classe) + " " + TexteSemaines(SemainesEssai(1, 20))};
  for (uint32_t c : {place, aPoser}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Ressources(c, G::Groupe), leGroupe);
    EXPECT_EQ(Ressources(c, G::Classe), laClasse);
  }
  EXPECT_TRUE(Ressources(conseil, G::Groupe).empty());
  EXPECT_TRUE(Ressources(sansClasse, G::Groupe).empty());
  EXPECT_EQ(Substitut->VerrousMajAnnulations(), 0);

  // Again: the group is found, the courses hold it already.
  const size_t relations = B().FRelationCoursRessource->NombreArticles();
  AjouterGroupesAuxCoursDeLaBase(false, false, false);
  EXPECT_EQ(B().FGroupe->NombreArticles(), 1u);
  EXPECT_EQ(B().FRelationCoursRessource->NombreArticles(), relations);
  EXPECT_EQ(Ressources(place, G::Groupe), leGroupe);
  EXPECT_EQ(Substitut->VerrousMajAnnulations(), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
