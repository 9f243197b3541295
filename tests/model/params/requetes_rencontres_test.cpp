// The meeting queries of a timetable base: whether a pupil's meetings in a session are common or
// separate (one guardian, two guardians without meeting, meetings with one and with two guardians),
// whether a guardian has another pupil met in a session, and the weeks of a session.
#include "model/params/requetes_rencontres.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv::test {
namespace NV_FICHIER {

class RequetesRencontres : public ::testing::Test {
 protected:
  RequetesRencontres() : Q(B->FRequetesRencontres) {
    S = B.Article(B->FSessionRencontre, [&](TypeSessionRencontre& s) { s.Libelle = "S"; });
    Autre = B.Article(B->FSessionRencontre, [&](TypeSessionRencontre& s) { s.Libelle = "Autre"; });
  }
  void Responsables(uint32_t AEleve, uint32_t AR1, uint32_t AR2) {
    B.Article(B->FResponsablesEleve, [&](TypeResponsablesEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroResponsable1 = AR1;
      r.NumeroResponsable2 = AR2;
    });
  }
  // A meeting of the pupil in the session with the teacher, attended by the guardians.
  uint32_t Rencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur, std::vector<uint32_t> AResponsables) {
    const uint32_t r = B.Article(B->FRencontre, [&](TypeRencontre& m) {
      m.NumeroSessionRencontre = ASession;
      m.NumeroEleve = AEleve;
      m.NumeroProfesseur = AProfesseur;
    });
    for (uint32_t responsable : AResponsables)
      B.Article(B->FRelationRencontreResponsable, [&](TypeRelationRencontreResponsable& l) {
        l.NumeroRencontre = r;
        l.NumeroResponsable = responsable;
      });
    return r;
  }

  TBaseZyvEssai B;
  TRequetesRencontres* Q;
  uint32_t S = 0, Autre = 0;
};

TEST_F(RequetesRencontres, CommonAndSeparateMeetings) {
  ASSERT_NE(Q, nullptr);
  // Pupils 1 to 6; guardians are plain numbers.
  Responsables(1, 11, 0);  // one guardian, met alone
  Rencontre(S, 1, 50, {11});
  Responsables(2, 21, 22);  // two guardians, no meeting in S (one in another session)
  Rencontre(Autre, 2, 50, {21, 22});
  Responsables(3, 31, 32);  // two guardians met together
  Rencontre(S, 3, 50, {31, 32});
  Responsables(4, 41, 42);  // two guardians met apart
  Rencontre(S, 4, 50, {41});
  Rencontre(S, 4, 51, {42});
  Responsables(5, 51, 52);  // a meeting with nobody, then one with both
  Rencontre(S, 5, 50, {});
  Rencontre(S, 5, 51, {51, 52});
  Responsables(6, 61, 62);  // a meeting with nobody only
  Rencontre(S, 6, 50, {});
  struct TCas {
    uint32_t Eleve;
    bool Communes, Separees;
  };
  for (const TCas& c : {TCas{1, false, false}, TCas{2, true, true}, TCas{3, true, false}, TCas{4, false, true},
                        TCas{5, true, false}, TCas{6, false, false}, TCas{7, false, false}}) {
    SCOPED_TRACE(c.Eleve);
    EXPECT_EQ(Q->LesRencontresDeLEleveNumeroSontCommunesPourLaSessionNumero(c.Eleve, S), c.Communes);
    EXPECT_EQ(Q->LesRencontresDeLEleveNumeroSontSepareesPourLaSessionNumero(c.Eleve, S), c.Separees);
  }
}

// Guardian 9 has pupils 1 (met in S) and 2 (met in the other session); guardian 8 only pupil 1.
TEST_F(RequetesRencontres, AnotherPupilOfTheGuardianMetInTheSession) {
  Responsables(1, 9, 8);
  Responsables(2, 0, 9);
  Rencontre(S, 1, 50, {9});
  Rencontre(Autre, 2, 50, {9});
  EXPECT_TRUE(Q->ResponsableNumeroAAutreEleveDansSessionNumero(9, 2, S));
  EXPECT_FALSE(Q->ResponsableNumeroAAutreEleveDansSessionNumero(9, 1, S));
  EXPECT_TRUE(Q->ResponsableNumeroAAutreEleveDansSessionNumero(9, 1, Autre));
  EXPECT_FALSE(Q->ResponsableNumeroAAutreEleveDansSessionNumero(8, 1, S));
}

TEST_F(RequetesRencontres, TheWeeksOfASessionAreItsPeriods) {
  const uint32_t periode = B.Periode("T1", SemainesEssai(3, 12));
  TypeSessionRencontre s = B->FSessionRencontre->Get(S);
  s.NumeroPeriodeCalendrier = periode;
  B->FSessionRencontre->ModifierArticle(S, s);
  EXPECT_EQ(Q->DomaineDeLaSessionRencontreNumero(S), SemainesEssai(3, 12));
  EXPECT_EQ(Q->DomaineDeLaSessionRencontreNumero(Autre), TypeDomaine::DomaineVide());
  EXPECT_THROW(Q->DomaineDeLaSessionRencontreNumero(999), EExceptionArticleInexistant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
