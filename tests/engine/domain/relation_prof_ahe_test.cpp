// Teachers and their AHE entries: a teacher's totals by genre (2 h of academy and 1 h 30 of
// establishment), the look-ups by code and label and by pair, the walks both ways stopping at the
// first true answer, and the tables put back afterwards.
#include "engine/domain/relation_prof_ahe.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(RelationProfAHE, TotalsLookUpsAndWalks) {
  TBaseZyvEssai base;
  auto ahe = [&](const char* ACode, const char* ALibelle, TypeGenreAHE AGenre) {
    TypeAHE a;
    base->FAHE->InitialiserArticle(a);
    a.Ident = ++base.FIdent;
    a.Code = ACode;
    a.Libelle = ALibelle;
    a.Genre = AGenre;
    return base->FAHE->CreerArticle(a);
  };
  auto relation = [&](uint32_t AAHE, uint32_t AProf, double AHeures) {
    TypeRelationProfAHE r;
    base->FRelationProfAHE->InitialiserArticle(r);
    r.Ident = ++base.FIdent;
    r.NumeroAHE = AAHE;
    r.NumeroProfesseur = AProf;
    r.DureeAHE = TypeDuree::Create(AHeures / 24);
    return base->FRelationProfAHE->CreerArticle(r);
  };
  const uint32_t academie = ahe("AC", "Academie", TypeGenreAHE::Academie);
  const uint32_t etablissement = ahe("ET", "Etab", TypeGenreAHE::Etablissement);
  const uint32_t prof = base.Professeur(), autre = base.Professeur();
  relation(academie, prof, 2);
  const uint32_t r2 = relation(etablissement, prof, 1.5);
  const uint32_t r3 = relation(etablissement, autre, 1);

  base->FProfesseur->AccederParNumero(prof);
  EXPECT_DOUBLE_EQ(DureeAHEEtablissementDuProfesseurCourant(*base).EnJours() * 24, 1.5);
  EXPECT_DOUBLE_EQ(DureeAHEAcademieDuProfesseurCourant(*base).EnJours() * 24, 2);
  base->FProfesseur->AccederParNumero(base.Professeur());
  EXPECT_EQ(DureeAHEAcademieDuProfesseurCourant(*base).EnJours(), 0);

  EXPECT_TRUE(AccederAHEParCodeEtLibelle(*base, "ET", "Etab"));
  EXPECT_EQ(StrCodeAHECourante(*base), "ET");
  EXPECT_EQ(StrLibelleAHECourante(*base), "Etab");
  EXPECT_FALSE(AccederAHEParCodeEtLibelle(*base, "ET", "Autre"));
  EXPECT_TRUE(AccederRelationProfAHE(*base, etablissement, prof));
  EXPECT_EQ(base->FRelationProfAHE->NumArticleCourant(), r2);
  EXPECT_FALSE(AccederRelationProfAHE(*base, academie, autre));

  // The walks: every entry of the teacher, every teacher of the entry; the tables come back.
  base->FAHE->AccederParNumero(academie);
  base->FRelationProfAHE->AccederParNumero(r3);
  TCardinalDynArray entrees;
  EXPECT_FALSE(ParcoursAHEDuProfesseur(
      *base, prof, [&](void* d) { return AjouterAHECouranteAuTableau(*base, d); }, &entrees));
  EXPECT_EQ(entrees, (TCardinalDynArray{academie, etablissement}));
  EnsembleCardinal relations;
  EXPECT_FALSE(ParcoursProfesseursDeAHE(
      *base, etablissement, [&](void* d) { return AjouterRelationCouranteAuTableau(*base, d); }, &relations));
  EXPECT_EQ(relations.Count(), 2);
  EXPECT_EQ(base->FAHE->NumArticleCourant(), academie);
  EXPECT_EQ(base->FRelationProfAHE->NumArticleCourant(), r3);
  uint32_t premier = 0;
  EXPECT_TRUE(ParcoursProfesseursDeAHE(*base, etablissement, [&](void*) {
    premier = base->FProfesseur->NumArticleCourant();
    return true;
  }));
  EXPECT_EQ(premier, prof);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
