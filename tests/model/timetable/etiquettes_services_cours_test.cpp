// A course's tags week by week (one tag per course and week) read over domains of weeks, and the
// national services of a course in both directions.
#include <gtest/gtest.h>

#include <map>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_service_gep.h"

namespace nv::test {
namespace NV_FICHIER {

// Stores course tags and course-service links as rows, then checks what the table lookups give
// back. The fixture holds one test base and a factory that fills it; each test creates its own
// courses, adds rows through CreerCS and keeps the returned article numbers to compare with the
// lists read later. A refused row comes back as number 0. Creation order differs on purpose from
// the expected order, so a list in the right order proves a sort.
TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

class EtiquettesServicesCours : public ::testing::Test {
 protected:
  EtiquettesServicesCours() : FFabrique(*B.BaseXi, JeuZYV()) {
    EnregistrerArticlesReserves(*B.BaseXi);
    // The tests name tags 2, 7 and 9 by literal number, so they depend on these nine being created
    // before any row refers to them.
    for (int i = 0; i < 9; ++i) FFabrique.Creer("TXiEtiquetteCours");  // tags 1 to 9
  }

  uint32_t Cours() {
    TypeCours c;
    B->FCours->InitialiserArticle(c);
    return B->FCours->CreerCS(c);
  }
  // Returns the new article number, or 0 when the course already has a tag in that week, even a
  // different one: tag 9 is refused on week 3 once tag 7 is there.
  uint32_t Etiquette(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
    TypeRelationCoursEtiquette r{};
    r.NumeroCours = ACours;
    r.NumeroEtiquetteCours = AEtiquette;
    r.Semaine = ASemaine;
    return B->FRelationCoursEtiquette->CreerCS(r);
  }

  // Must stay declared before FFabrique: members are built in declaration order, and the factory's
  // initialiser dereferences B.BaseXi.
  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles FFabrique;
};

TEST_F(EtiquettesServicesCours, OneTagOnEveryWeekOfTheDomainOrNone) {
  const uint32_t cours = Cours();
  const uint32_t autre = Cours();
  const uint32_t s4 = Etiquette(cours, 7, 4);
  const uint32_t s5 = Etiquette(cours, 9, 5);
  // Week 3 is created last, so the lists {s3, s4, s5} expected below cannot come from creation
  // order.
  const uint32_t s3 = Etiquette(cours, 7, 3);
  Etiquette(autre, 9, 6);                 // another course's tag on week 6
  EXPECT_EQ(Etiquette(cours, 9, 3), 0u);  // one tag per course and week

  struct TCas {
    const char* Nom;
    TypeDomaine Domaine;
    bool Resultat;
    uint32_t Etiquette;
  };
  const TCas cas[] = {
      {"weeks 3-4", Semaines(3, 4), true, 7},
      {"weeks 3-5: two tags", Semaines(3, 5), false, 0},
      {"weeks 3-6: week 6 untagged", Semaines(3, 6), false, 0},
      {"week 5", Semaines(5, 5), true, 9},
      {"empty domain", TypeDomaine::DomaineVide(), false, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // 99 is never an expected result, so the failing cases also prove that the call writes 0: for
    // weeks 3-5 it returns false and etiquette goes from 99 to 0.
    uint32_t etiquette = 99;
    EXPECT_EQ(B->FRelationCoursEtiquette->EtiquetteExisteEtEstLaMemeSurToutLeDomaine(cours, c.Domaine, etiquette),
              c.Resultat);
    EXPECT_EQ(etiquette, c.Etiquette);
  }

  // Week to tag over weeks 1-10: exactly the three tagged weeks.
  MappingCardinalCardinal carte = B->FRelationCoursEtiquette->GetMapSemaineEtiquetteCours(cours, Semaines(1, 10));
  std::map<uint32_t, uint32_t> lue;
  // Reads past both ends of weeks 1-10, so an entry outside the requested domain would show up in
  // lue.
  for (uint32_t semaine = 0; semaine <= 56; ++semaine)
    if (carte.CleEstPresente(semaine)) lue[semaine] = carte.GetValeur(semaine);
  EXPECT_EQ(lue, (std::map<uint32_t, uint32_t>{{3, 7}, {4, 7}, {5, 9}}));
  EXPECT_EQ(carte.NombreAssocs(), 3);
  EXPECT_EQ(B->FRelationCoursEtiquette->GetMapSemaineEtiquetteCours(cours, Semaines(6, 10)).NombreAssocs(), 0);

  // On a domain: by tag, then week; by week over the whole course.
  EXPECT_EQ(B->FRelationCoursEtiquette->NumerosArticlesDeCoursNumeroSurDomaine(cours, Semaines(5, 5)),
            (TCardinalDynArray{s5}));
  EXPECT_EQ(B->FRelationCoursEtiquette->NumerosArticlesDeCoursNumeroSurDomaine(cours, Semaines(3, 5)),
            (TCardinalDynArray{s3, s4, s5}));
  EXPECT_EQ(B->FRelationCoursEtiquette->NumerosArticlesDeCoursNumero(cours), (TCardinalDynArray{s3, s4, s5}));
  EXPECT_EQ(B->FRelationCoursEtiquette->NumeroArticleDeCoursEtSemaine(cours, 4), s4);
  EXPECT_EQ(B->FRelationCoursEtiquette->NumeroArticleDeCoursEtSemaine(cours, 6), 0u);
}

TEST_F(EtiquettesServicesCours, WeeksBeyondTheValidOnesAreReadUpTo55) {
  const uint32_t cours = Cours();
  const uint32_t s54 = Etiquette(cours, 2, 54);
  Etiquette(cours, 2, 56);  // never on a domain
  TypeDomaine brut;
  // Byte 6 starts at week 6 * 8 = 48, so week 54 is in the domain while week 56 would belong to
  // byte 7.
  brut.FSemaines.Octets[6] = 0xFF;  // raw weeks 48 to 55
  EXPECT_EQ(B->FRelationCoursEtiquette->NumerosArticlesDeCoursNumeroSurDomaine(cours, brut), (TCardinalDynArray{s54}));
  EXPECT_EQ(B->FRelationCoursEtiquette->GetMapSemaineEtiquetteCours(cours, brut).NombreAssocs(), 1);
  uint32_t etiquette = 0;
  // Week 54 is tagged but its neighbours 48 to 53 and 55 are not, so the domain is not fully
  // covered.
  EXPECT_FALSE(B->FRelationCoursEtiquette->EtiquetteExisteEtEstLaMemeSurToutLeDomaine(cours, brut, etiquette));
}

TEST_F(EtiquettesServicesCours, ServicesOfACourseComeInAscendingOrder) {
  std::vector<uint32_t> services;
  for (int i = 0; i < 12; ++i) services.push_back(FFabrique.Creer("TXiServiceGEP"));
  // The literal numbers 4, 5 and 12 used below are only valid if the twelve services were numbered
  // from 1 without a gap.
  ASSERT_EQ(services.back(), 12u);
  const uint32_t cours = Cours();
  const uint32_t autre = Cours();
  auto lier = [&](uint32_t ACours, uint32_t AService) {
    TypeRelationCoursServiceGEP r{};
    r.NumeroCoursEdt = ACours;
    r.NumeroServiceGEP = AService;
    return B->FRelationCoursServiceGEP->CreerCS(r);
  };
  const uint32_t l12 = lier(cours, 12);
  const uint32_t l4 = lier(cours, 4);
  lier(autre, 4);
  EXPECT_EQ(lier(cours, 12), 0u);  // a course is linked once to a service
  EXPECT_EQ(B->FRelationCoursServiceGEP->NumerosServicesGEPDeCoursEdtNumero(cours), (TCardinalDynArray{4, 12}));
  // The link articles follow the service numbers, not their own: l4 comes first though it was
  // created after l12.
  EXPECT_EQ(B->FRelationCoursServiceGEP->NumerosArticlesDeCoursEdtNumero(cours), (TCardinalDynArray{l4, l12}));
  EXPECT_EQ(B->FRelationCoursServiceGEP->NumerosCoursEdtsDeServiceGEPNumero(4), (TCardinalDynArray{cours, autre}));
  EXPECT_EQ(B->FRelationCoursServiceGEP->NumerosCoursEdtsDeServiceGEPNumero(5), TCardinalDynArray{});
  EXPECT_EQ(B->FRelationCoursServiceGEP->NumeroArticleDeCoursEtServiceGEP(cours, 4), l4);
  // Two courses still refer to service 4, and a referenced article cannot be deleted.
  EXPECT_THROW(B->FServiceGEP->DetruireCS(4), EExceptionReferencementArticleSurSuppression);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
