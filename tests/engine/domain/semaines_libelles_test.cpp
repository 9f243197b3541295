// The displayed weeks of a base (week 1 at first and after a reset; with the limit, a domain met is kept,
// a single week gives way to the first week of a wider domain) and the week label and flag of a course,
// placed or not, for each week choice and period.
#include "engine/domain/semaines_libelles.h"

#include <gtest/gtest.h>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using P = TypeGenrePeriode;
using S = TypeSemaineFrequence;

TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

class SemainesLibelles : public ::testing::Test {
 protected:
  TBaseZyvCourante B;
};

TEST_F(SemainesLibelles, DisplayedWeeksWithAndWithoutLimit) {
  TSemainesAffichees& etat = SemainesAffichees(*B.B);
  EXPECT_EQ(etat.DomaineSemaineAffichee, Semaines({1}));
  const struct {
    TypeDomaine Avant, Nouveau;
    bool Limiter;
    TypeDomaine Apres;
  } cas[] = {
      {Semaines({3}), Semaines({7, 8}), false, Semaines({7, 8})},   {Semaines({3}), Semaines({}), false, Semaines({})},
      {Semaines({3, 4}), Semaines({3, 4}), true, Semaines({3, 4})}, {Semaines({3}), Semaines({}), true, Semaines({3})},
      {Semaines({3, 4}), Semaines({4, 9}), true, Semaines({3, 4})},  // met: kept
      {Semaines({3}), Semaines({7, 8}), true, Semaines({7})},        // one week: the first of the new
      {Semaines({3, 4}), Semaines({7, 8}), true, Semaines({7, 8})}, {Semaines({3}), Semaines({9}), true, Semaines({9})},
      {Semaines({}), Semaines({5, 6}), true, Semaines({5})},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Avant.ToString() + " + " + c.Nouveau.ToString() + (c.Limiter ? " limited" : ""));
    etat.DomaineSemaineAffichee = c.Avant;
    ChoisirDomaineSemaineAffichee(*B.B, c.Nouveau, c.Limiter);
    EXPECT_EQ(etat.DomaineSemaineAffichee, c.Apres);
  }
  etat.Marques = {1, 2, 3, 4};
  ReinitialiserDomainesAffiches(*B.B);
  EXPECT_EQ(etat.DomaineSemaineAffichee, Semaines({1}));
  EXPECT_EQ(etat.Marques, (std::array<uint32_t, 4>{}));
}

TEST_F(SemainesLibelles, WeekLabelAndFlagOfACourse) {
  const uint32_t nonPlace = B.Grille()->PlacesParSemaine();
  const TypeChoixSemaine aucun{}, s1{S::S1}, s2{S::S2}, deux{S::S1, S::S2};
  const struct {
    bool Place;
    P Periode;
    TypeChoixSemaine Choix;
    const char* Libelle;
    bool Indicateur;
  } cas[] = {
      {true, P::SemaineB, s1, "Q2", false},    {true, P::SemaineA, s1, "Q1", true},
      {true, P::SemaineB, s2, "Q2", true},     {true, P::SemaineAB, s1, "H", false},
      {true, P::SemaineQ, aucun, "Q", false},  {false, P::SemaineA, s2, "Q2", true},
      {false, P::SemaineAB, s2, "Q2", false},  {false, P::SemaineB, s1, "Q1", true},
      {false, P::SemaineAB, deux, "H", false}, {false, P::SemaineQ, aucun, "Q", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Libelle) + (c.Place ? " placed" : " unplaced"));
    const uint32_t cours = B.Article(*B->FCours, [&](TypeCours& r) {
      r.Place = c.Place ? 3 : nonPlace;
      r.Etat = c.Place ? TypeEtatCours::Pose : r.Etat;
      r.Periode = c.Periode;
      r.ChoixSemaine = c.Choix;
    });
    B->FCours->AccederParNumero(cours);
    std::string libelle;
    bool indicateur = !c.Indicateur;
    StrPeriodeCoursCourant(*B.B, libelle, indicateur);
    EXPECT_EQ(libelle, c.Libelle);
    EXPECT_EQ(indicateur, c.Indicateur);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
