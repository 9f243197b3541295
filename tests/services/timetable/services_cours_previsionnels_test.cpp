// The forecast courses on a product base with the product's local proxy lists: no course for a father or a
// service without duration (the number given back untouched), the split compositions before the
// whole-class ones, the level of an alignment whose classes differ, a re-initialisation from three zero
// durations keeping the course's level, service and alignment, a change on a model keeping the stored
// ident, the checked level and references.
#include "services/timetable/services_cours_previsionnels.h"

#include <gtest/gtest.h>

#include "engine/domain/previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class CoursPrevisionnel : public PrevisionnelServicesEssai {
 protected:
  IPtr<IServiceCoursPrevisionnel> Cours() { return Service<IServiceCoursPrevisionnel>(); }
  // A plain son of a root father written as it stands (no course, no alignment).
  uint32_t Fils(double AClasse, double ADedoublee, double AReduite, uint32_t AClassePrev = 0) {
    const uint32_t pere = Racine();
    return B.Article(*B->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
      const uint32_t ident = s.Ident;
      s = Lu(pere);
      s.Ident = ident;
      s.EstPere = false;
      s.NumeroServicePere = pere;
      if (AClassePrev != 0) s.NumeroClassePrev = AClassePrev;
      s.DureeClasse = DH(AClasse);
      s.DureeDedoublee = DH(ADedoublee);
      s.DureeReduite = DH(AReduite);
    });
  }
  static std::string Compositions(const TypeCoursPrevisionnel& ACours) {
    std::string texte;
    for (int32_t i = 0; i < ACours.ListeCompositions.Count(); ++i) {
      const TypeCompositionCoursPrev& c = ACours.ListeCompositions.GetItem(i);
      texte += std::string(texte.empty() ? "" : ",") + std::to_string(c.NombreCours) + "x" +
               std::to_string(c.DureeCours.EnEntier(TypeDuree::UnitesMinutes)) + (c.Dedoublement ? "d" : "");
    }
    return texte;
  }
};

TEST_F(CoursPrevisionnel, NoCourseForAFatherOrAServiceWithoutDuration) {
  const uint32_t pere = Racine([](TypeServicePrevisionnel& s) { s.DureeClasse = DH(2); });
  const uint32_t sansDuree = Fils(0, 0, 0);
  for (uint32_t service : {pere, sansDuree}) {
    SCOPED_TRACE(service);
    uint32_t cree = 77;
    Cours()->CreerPourService(service, 0, cree);
    EXPECT_EQ(cree, 77u);
  }
  EXPECT_EQ(B->FCoursPrevisionnel->NombreArticles(), 0u);
  uint32_t cree = 0;
  EXPECT_THROW(Cours()->CreerPourService(0, 0, cree), EExceptionArticleInexistant);
}

TEST_F(CoursPrevisionnel, TheSplitCompositionsComeBeforeTheWholeClassOnes) {
  const uint32_t fils = Fils(2, 1, 0);
  uint32_t cree = 0;
  Cours()->CreerPourService(fils, 0, cree);
  const TypeCoursPrevisionnel cours = B->FCoursPrevisionnel->Get(cree);
  TypeCoursPrevisionnel dedouble{}, classe{}, attendu{};
  CalculerCompositionsParDefaut(*B.operator->(), DH(1), dedouble, true);
  CalculerCompositionsParDefaut(*B.operator->(), DH(2), classe, false);
  FusionnerCompositionsCours(TypeCoursPrevisionnel{}, dedouble, classe, attendu);
  EXPECT_EQ(Compositions(cours), Compositions(attendu));
  ASSERT_GE(cours.ListeCompositions.Count(), 2);
  EXPECT_TRUE(cours.ListeCompositions.GetItem(0).Dedoublement);
  EXPECT_FALSE(cours.ListeCompositions.GetItem(cours.ListeCompositions.Count() - 1).Dedoublement);
  EXPECT_EQ(cours.NumeroServicePrev, fils);
  EXPECT_EQ(cours.NumeroAlignementPrev, 0u);
  EXPECT_EQ(cours.NumeroNiveau, Sixieme);
  // Rebuilt from three zero durations: an empty list, its level, service and alignment kept.
  Cours()->ReInitialiserSuivantDuree(cree, 0, 0, 0);
  const TypeCoursPrevisionnel vide = B->FCoursPrevisionnel->Get(cree);
  EXPECT_EQ(vide.ListeCompositions.Count(), 0);
  EXPECT_EQ(vide.NumeroServicePrev, fils);
  EXPECT_EQ(vide.NumeroNiveau, Sixieme);
}

TEST_F(CoursPrevisionnel, AnAlignmentOfClassesOfTwoLevelsGivesLevelZero) {
  const uint32_t cinquieme = Niveau("5E");
  const uint32_t f1 = Fils(1, 0, 0);
  const uint32_t f2 = Fils(1, 0, 0, ClassePrev("5A", cinquieme));
  uint32_t alignement = 0, matiere = 0;
  Service<IServiceAlignementPrevisionnel>()->Creer(Francais, 0, alignement);
  Service<IServiceAlignementMatierePrevisionnel>()->Creer(Francais, alignement, matiere);
  Services()->ModifierAlignementMatierePrevisionnel(f1, matiere);
  uint32_t cree = 0;
  Cours()->CreerPourService(f1, alignement, cree);
  EXPECT_EQ(B->FCoursPrevisionnel->Get(cree).NumeroNiveau, Sixieme) << "one class";
  Services()->ModifierAlignementMatierePrevisionnel(f2, matiere);
  Cours()->Supprimer(cree);
  Cours()->CreerPourService(f1, alignement, cree);
  const TypeCoursPrevisionnel cours = B->FCoursPrevisionnel->Get(cree);
  EXPECT_EQ(cours.NumeroNiveau, 0u);
  EXPECT_EQ(cours.NumeroServicePrev, 0u);
  EXPECT_EQ(cours.NumeroAlignementPrev, alignement);
}

TEST_F(CoursPrevisionnel, RecordsLevelsAndDeletionsAreChecked) {
  const uint32_t fils = Fils(1, 0, 0);
  uint32_t cours = 0;
  Cours()->Creer(Sixieme, fils, 0, cours);
  // A model keeps the stored ident; its references are checked first.
  TypeCoursPrevisionnel modele = B->FCoursPrevisionnel->Get(cours);
  const uint32_t ident = modele.Ident;
  modele.Ident = ident + 100;
  modele.NumeroNiveau = 0;
  Cours()->ModifierSurModele(cours, modele);
  EXPECT_EQ(B->FCoursPrevisionnel->Get(cours).Ident, ident);
  EXPECT_EQ(B->FCoursPrevisionnel->Get(cours).NumeroNiveau, 0u);
  modele.NumeroServicePrev = 9999;
  EXPECT_THROW(Cours()->ModifierSurModele(cours, modele), EExceptionReferencementInvalide);
  EXPECT_THROW(Cours()->ModifierNiveau(cours, 9999), EExceptionArticleInexistant);
  Cours()->ModifierNiveauTableau({cours}, Sixieme, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
  EXPECT_EQ(B->FCoursPrevisionnel->Get(cours).NumeroNiveau, Sixieme);
  Cours()->Supprimer(cours);
  EXPECT_FALSE(B->FCoursPrevisionnel->Existe(cours));
  EXPECT_THROW(Cours()->Supprimer(cours), EExceptionArticleInexistant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
