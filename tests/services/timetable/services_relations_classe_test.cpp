// The links of the classes with their subjects and MEFs and the forecast classes' head counts in their MEFs,
// on a product base with the product's local proxy lists (the forecast services real): a class built from
// [A, B, A] with B linked gains A once; a pair is linked once; the links made from the normal courses of a
// class and of its parts, a cancelled course left out, the current course kept; a forecast-class link making
// the class's fathers of its MEF, its deletion taking the services of that MEF alone and the MEF's relations
// from the others, a head count changed giving the services that took the full head count their default and
// those of the class's head count the new one, every write refused in turn leaving nothing.
#include "services/timetable/services_relations_classe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/service_service_previsionnel.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using GR = TypeGenreRessource;
using O = TypeOptionOperationTableau;

class LiensClasses : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    C1 = B.Article(*B->FClasse, [](TypeClasse& c) { c.Nom = "6A"; });
    C2 = B.Article(*B->FClasse, [](TypeClasse& c) { c.Nom = "6B"; });
    Maths = Matiere("MA");
    Histoire = Matiere("HG");
  }
  IPtr<IServiceRelationClasseMatiere> Matieres() { return Service<IServiceRelationClasseMatiere>(); }
  // The subjects of a class with their weights.
  std::vector<std::pair<uint32_t, uint32_t>> MatieresDe(uint32_t AClasse) {
    std::vector<std::pair<uint32_t, uint32_t>> m;
    for (uint32_t r : B->FRelationClasseMatiere->NumerosArticlesDeClasseNumero(AClasse)) {
      const TypeRelationClasseMatiere lien = B->FRelationClasseMatiere->Get(r);
      m.emplace_back(lien.NumeroMatiere, lien.Poids);
    }
    std::sort(m.begin(), m.end());
    return m;
  }
  uint32_t Cours(uint32_t AMatiere, TypeStatutCours AStatut, GR AGenre, uint32_t ARessource) {
    const uint32_t cours = B.Article(*B->FCours, [&](TypeCours& c) {
      c.NumeroMatiere = AMatiere;
      c.StatutCours = AStatut;
      c.DomaineCours = TypeDomaine::DomainePlein();
    });
    B.Article(*B->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
      r.NumeroCours = cours;
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.DomaineRelation = TypeDomaine::DomainePlein();
    });
    return cours;
  }
  uint32_t C1 = 0, C2 = 0, Maths = 0, Histoire = 0;
};

TEST_F(LiensClasses, BuildingAClassLinksEachMissingSubjectOnce) {
  uint32_t b = 0;
  Matieres()->Creer(C1, Maths, 3, b);
  Matieres()->Construire(C1, {Francais, Maths, Francais, 99999});
  EXPECT_EQ(MatieresDe(C1), (std::vector<std::pair<uint32_t, uint32_t>>{{Francais, 1}, {Maths, 3}}))
      << "the subject that cannot be linked absorbed, the linked one kept as it is";
  EXPECT_THROW(Matieres()->Construire(99999, {Histoire}), EExceptionArticleInexistant);
  // A pair is linked once: a second creation, from its values or a model, is refused.
  uint32_t n = 0;
  EXPECT_ANY_THROW(Matieres()->Creer(C1, Maths, 1, n));
  TypeRelationClasseMatiere modele = B->FRelationClasseMatiere->Get(b);
  modele.Ident = 0;
  EXPECT_ANY_THROW(Matieres()->CreerSurModele(modele, n));
  EXPECT_EQ(MatieresDe(C1).size(), 2u);
  Matieres()->ModifierPoids(b, 5);
  EXPECT_EQ(B->FRelationClasseMatiere->Get(b).Poids, 5u);
  IPtr<IResultat> r = Matieres()->SupprimerTableau({b, b}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{b});
}

TEST_F(LiensClasses, TheDefaultLinksComeFromTheNormalCoursesOfTheClassesAndTheirParts) {
  const uint32_t partition = B.Article(*B->FPartition, [&](TypePartition& p) { p.NumeroClasse = C2; });
  const uint32_t partie = B.Article(*B->FPartieDeClasse, [&](TypePartieDeClasse& p) {
    p.NumeroClasse = C2;
    p.NumeroPartition = partition;
  });
  const uint32_t normal = Cours(Francais, TypeStatutCours::EnseignementNormal, GR::Classe, C1);
  Cours(Maths, TypeStatutCours::EnseignementNormal, GR::PartieDivision, partie);
  for (TypeStatutCours autre : {TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementRemplacement,
                                TypeStatutCours::ConseilDeClasse})
    Cours(Histoire, autre, GR::Classe, C1);
  B->FCours->AccederParNumero(normal);
  Matieres()->CreerParDefautSelonCours();
  EXPECT_EQ(MatieresDe(C1), (std::vector<std::pair<uint32_t, uint32_t>>{{Francais, 1}}));
  EXPECT_EQ(MatieresDe(C2), (std::vector<std::pair<uint32_t, uint32_t>>{{Maths, 1}})) << "the part's class";
  EXPECT_EQ(B->FCours->NumArticleCourant(), normal);
  Matieres()->CreerParDefautSelonCours();
  EXPECT_EQ(B->FRelationClasseMatiere->NombreArticles(), 2u);
}

TEST_F(LiensClasses, TheMEFsOfAClassArePlainLinks) {
  const uint32_t mef = MEF("6G", Sixieme, 25);
  uint32_t lien = 0;
  Service<IServiceRelationClasseMEF>()->Creer(C1, mef, lien);
  EXPECT_EQ(B->FRelationClasseMEF->NumerosMEFDeClasseNumero(C1), TCardinalDynArray{mef});
  uint32_t autre = 0;
  EXPECT_ANY_THROW(Service<IServiceRelationClasseMEF>()->Creer(C1, mef, autre));
  Service<IServiceRelationClasseMEF>()->Supprimer(lien);
  EXPECT_EQ(B->FRelationClasseMEF->NombreArticles(), 0u);
}

// --- forecast classes -----------------------------------------------------------------------------------

class ClassesPrevMEF : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    M1 = MEF("6G", Sixieme, 20);
    M2 = MEF("6B", Sixieme, 10);
  }
  IPtr<IServiceRelationClassePrevMef> Liens() { return Service<IServiceRelationClassePrevMef>(); }
  uint32_t Relation(uint32_t AMEF, uint32_t AEffectif, uint32_t AMatiere = 0) {
    return RelationMEF(AMEF, [&](TypeRelationMatiereMEF& r) {
      r.Effectif = AEffectif;
      r.NumeroDiscipline = Lettres;
      r.DureeClasseEtablissement = DH(3);
      if (AMatiere) r.NumeroMatiere = AMatiere;
    });
  }
  // A root father of the class, of that head count, linked to the relations given.
  uint32_t Pere(uint32_t AEffectif, std::initializer_list<uint32_t> ARelations) {
    const uint32_t s = Racine([&](TypeServicePrevisionnel& x) { x.Effectif = AEffectif; });
    for (uint32_t r : ARelations) {
      uint32_t lien = 0;
      Service<IServiceRelationServicePrevisionnelMatiereMEF>()->Creer(s, r, lien);
    }
    return s;
  }
  std::vector<uint32_t> Peres() {
    return B->FServicePrevisionnel->NumerosArticlesDeClassePrevNumeroSelonAncetre(Classe, true);
  }
  uint32_t M1 = 0, M2 = 0;
};

TEST_F(ClassesPrevMEF, ALinkMakesTheClasssFathersOfItsMEFAModelNothingElse) {
  const uint32_t r = Relation(M1, 20);
  uint32_t lien = 0;
  EXPECT_GT(VerifierRefusPartoutSansTrace([&] { Liens()->Creer(Classe, M1, 14, lien); }), 3u);
  ASSERT_EQ(Peres().size(), 1u);
  EXPECT_EQ(B->FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(Peres()[0]),
            TCardinalDynArray{r});
  EXPECT_EQ(Lu(Peres()[0]).Effectif, 14u);
  TypeRelationClassePrevMef modele{};
  modele.NumeroClassePrev = Classe;
  modele.NumeroMef = M2;
  Relation(M2, 10, Matiere("MA"));
  Liens()->CreerSurModele(modele, lien);
  EXPECT_EQ(Peres().size(), 1u) << "no forecast service made from a model";
  uint32_t double_ = 0;
  EXPECT_ANY_THROW(Liens()->Creer(Classe, M1, 3, double_));
}

TEST_F(ClassesPrevMEF, ADeletionTakesTheServicesOfThatMEFAloneAndItsRelationsFromTheOthers) {
  const uint32_t cm1 = ClassePrevMEF(Classe, M1, 20);
  ClassePrevMEF(Classe, M2, 10);
  const uint32_t r1 = Relation(M1, 20), r2 = Relation(M2, 10, Matiere("MA"));
  const uint32_t seul = Pere(20, {r1});
  const uint32_t partage = Pere(12, {r1, r2});
  const uint32_t autre = Pere(10, {r2});
  VerifierRefusPartoutSansTrace([&] { Liens()->Supprimer(cm1); });
  EXPECT_FALSE(B->FRelationClassePrevMef->Existe(cm1));
  EXPECT_FALSE(B->FServicePrevisionnel->Existe(seul));
  ASSERT_TRUE(B->FServicePrevisionnel->Existe(partage));
  EXPECT_EQ(B->FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(partage),
            TCardinalDynArray{r2});
  EXPECT_EQ(Lu(partage).Effectif, 12u) << "not at its default before: kept";
  EXPECT_EQ(Lu(autre).Effectif, 10u) << "at its default: recomputed, the same";
}

TEST_F(ClassesPrevMEF, AHeadCountChangedGivesTheFullOnesTheirDefaultAndTheClasssOnesTheNewTotal) {
  ClassePrevMEF(Classe, M1, 20);
  const uint32_t cm2 = ClassePrevMEF(Classe, M2, 10);
  const uint32_t r1 = Relation(M1, 20), r2 = Relation(M2, 10, Matiere("MA"));
  const uint32_t complet = Pere(10, {r2});   // takes its full head count, the M2 pupils of the class
  const uint32_t classe = Pere(30, {r1});    // the class's head count, set apart from its default of 20
  const uint32_t autre = Pere(7, {r1, r2});  // neither
  VerifierRefusPartoutSansTrace([&] { Liens()->ModifierEffectif(cm2, 5); });
  EXPECT_EQ(B->FRelationClassePrevMef->Get(cm2).Effectif, 5u);
  EXPECT_EQ(Lu(complet).Effectif, 5u);
  EXPECT_EQ(Lu(classe).Effectif, 25u);
  EXPECT_EQ(Lu(autre).Effectif, 7u);
  IPtr<IResultat> r = Liens()->ModifierEffectifTableau({cm2, 99999}, 6, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{99999});
  EXPECT_EQ(Lu(complet).Effectif, 6u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
