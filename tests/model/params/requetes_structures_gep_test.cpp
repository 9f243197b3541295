// The national-structure queries of a timetable base: the headcount of a division part (not a part, a
// stored headcount, no group, counted in a group among the pupils of its division who have not left).
#include "model/params/requetes_structures_gep.h"

#include <gtest/gtest.h>

#include <string>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(RequetesStructuresGEP, HeadcountOfADivisionPart) {
  TBaseZyvEssai B;
  auto* q = B->FRequetesStructuresGEP;
  ASSERT_NE(q, nullptr);
  B->FEleveGEP->SetHorloge([] { return JourEssai(2025, 1, 15); });
  const auto division = [&](const char* ANom, bool APartie, uint32_t AEffectif) {
    return B.Article(B->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = ANom;
      d.Partie = APartie;
      d.Effectif = AEffectif;
    });
  };
  const uint32_t d3a = division("3A", false, 0), d3b = division("3B", false, 0);
  const uint32_t p3a = division("3A-1", true, 0), stockee = division("3A-2", true, 17);
  B.Article(B->FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& l) {
    l.GenreRelationRessourceGEP = TypeGenreRelationRessourceGEP::tgr_ClassePartie;
    l.NumeroGroupe = d3a;
    l.NumeroDivision = p3a;
  });
  const uint32_t groupe = 5;
  // In the group: two pupils of 3A, one who left on 10 January, one of 3B, one leaving on 20 January;
  // a pupil of 3A outside the group.
  const auto eleve = [&](uint32_t ADivision, TDateTime ASortie, bool ADansGroupe) {
    const uint32_t e = B.Article(B->FEleveGEP, [&](TypeEleveGEP& x) {
      x.Nom = "E" + std::to_string(B.FIdent);
      x.NumeroDivision = ADivision;
      x.DateSortieEtablissement = ASortie;
    });
    if (ADansGroupe)
      B.Article(B->FRelationGroupeEleveGEP, [&](TypeRelationGroupeEleveGEP& r) {
        r.NumeroEleveGEP = e;
        r.NumeroGroupeGEP = groupe;
      });
  };
  eleve(d3a, 0, true);
  eleve(d3a, 0, true);
  eleve(d3a, JourEssai(2025, 1, 10), true);
  eleve(d3b, 0, true);
  eleve(d3a, JourEssai(2025, 1, 20), true);
  eleve(d3a, 0, false);

  EXPECT_EQ(q->EffectifDePartieGEPNumero(p3a, groupe), 3u);
  EXPECT_EQ(q->EffectifDePartieGEPNumero(p3a, 0), 0u);
  EXPECT_EQ(q->EffectifDePartieGEPNumero(stockee, groupe), 17u);
  EXPECT_EQ(q->EffectifDePartieGEPNumero(d3a, groupe), 0u) << "not a part";
  EXPECT_EQ(q->EffectifDePartieGEPNumero(999, groupe), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
