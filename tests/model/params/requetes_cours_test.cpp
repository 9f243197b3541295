// The course queries of a timetable base: the number of weeks of a fortnightly and a weekly course, of a
// course to place and once placed; the processing domain of a substitute, of a course that cannot be
// split, widened to calendar periods, without closed weeks; the classes of a course; the alternated and
// teaching durations by the share of weeks; the values of a missing course.
#include "model/params/requetes_cours.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"

namespace nv::test {
namespace {

using P = TypeGenrePeriode;
using G = TypeGenreRessource;

TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// The school year covers weeks 1 to 44. Calendar Q (rank 1): the full year and four quarters of 11
// weeks, the third closed; calendar Y (rank 2): the full year only.
class RequetesCours : public ::testing::Test {
 protected:
  RequetesCours() : FCours(dynamic_cast<TRequetesCours*>(B->FRequetesCours)) {
    const uint32_t a = B.Alternance("A");
    const uint32_t annee = B.AnneeComplete();
    Q = B.Calendrier(1);
    Y = B.Calendrier(2);
    B.Lien(a, Q, annee);
    for (int q = 0; q < 4; ++q)
      B.Lien(a, Q, B.Periode("Q" + std::to_string(q + 1), S(1 + 11 * q, 11 + 11 * q), q == 2));
    B.Lien(a, Y, annee);
    dynamic_cast<TRequetesDomaines*>(B->FRequetesDomaines)->InitialiserDomainesClotures();
  }
  TypeCours Cours(P APeriode, TypeEtatCours AEtat, const TypeDomaine& APotentiel, uint32_t ACalendrier = 0) {
    TypeCours c = B.NouveauCours();
    c.Periode = APeriode;
    c.Etat = AEtat;
    c.DomainePotentiel = APotentiel;
    c.DomaineCours = APotentiel;
    c.NumeroCalendrier = ACalendrier;
    c.Fractionnable = true;
    c.NumeroAlternance = 0;  // no alternation: durations go by the share of weeks
    return c;
  }

  TBaseZyvEssai B;
  TRequetesCours* FCours;
  uint32_t Q = 0, Y = 0;
};

TEST_F(RequetesCours, NumbersOfWeeks) {
  ASSERT_NE(FCours, nullptr);
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  TypeCours quinzaine = Cours(P::SemaineA, TypeEtatCours::APoser, S(1, 33));
  EXPECT_EQ(FCours->CalculerNombreSemainesMaxDuCours(quinzaine, plein), 17u) << "33 weeks every other week";
  EXPECT_EQ(FCours->CalculerNombreSemainesDuCours(quinzaine, plein), 17u);
  TypeCours hebdo = Cours(P::SemaineAB, TypeEtatCours::APoser, S(1, 33));
  EXPECT_EQ(FCours->CalculerNombreSemainesMaxDuCours(hebdo, plein), 33u);
  EXPECT_EQ(FCours->CalculerNombreSemainesMaxDuCours(hebdo, S(30, 52)), 4u);
  // Once placed, the weeks it is placed on.
  quinzaine.Etat = TypeEtatCours::Pose;
  quinzaine.DomaineCours = S(1, 10);
  EXPECT_EQ(FCours->CalculerNombreSemainesDuCours(quinzaine, plein), 10u);
  EXPECT_EQ(FCours->CalculerNombreSemainesDuCours(quinzaine, S(5, 52)), 6u);
  const uint32_t numero = B.CreerCours(quinzaine);
  EXPECT_EQ(FCours->CalculerNombreSemainesDuCoursNumero(numero, plein), 10u);
  EXPECT_EQ(FCours->CalculerNombreSemainesMaxDuCoursNumero(numero, plein), 17u);
}

TEST_F(RequetesCours, ProcessingDomains) {
  struct TCas {
    const char* Nom;
    TypeCours Cours;
    TypeDomaine Domaine;
    bool Automatique, SaufClotures;
    TypeDomaine Attendu;
  };
  TypeCours remplacement = Cours(P::SemaineAB, TypeEtatCours::Pose, S(1, 44), Q);
  remplacement.StatutCours = TypeStatutCours::EnseignementRemplacement;
  remplacement.DomaineCours = S(20, 30);
  TypeCours entier = Cours(P::SemaineAB, TypeEtatCours::APoser, S(5, 15), 0);
  entier.Fractionnable = false;
  const TCas cas[] = {
      {"a substitute: its weeks in the domain, nothing else", remplacement, S(25, 40), true, true, S(25, 30)},
      {"two quarters met", Cours(P::SemaineAB, TypeEtatCours::APoser, S(1, 44), Q), S(10, 12), false, false, S(1, 22)},
      {"the closed quarter removed first", Cours(P::SemaineAB, TypeEtatCours::APoser, S(1, 44), Q), S(20, 25), false,
       true, S(12, 22)},
      {"the closed quarter kept", Cours(P::SemaineAB, TypeEtatCours::APoser, S(1, 44), Q), S(20, 25), false, false,
       S(12, 33)},
      {"a calendar of the full year only", Cours(P::SemaineAB, TypeEtatCours::APoser, S(1, 44), Y), S(3, 3), false,
       false, TypeDomaine::DomainePlein()},
      // Calendar 0: the periods of every calendar.
      {"not to split, automatic: its whole potential", entier, S(40, 40), true, false, S(1, 22)},
      {"not to split, by hand: within the domain", entier, S(1, 6), false, false, S(1, 11)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FCours->DomaineTraitementDuCours(c.Cours, c.Domaine, c.Automatique, c.SaufClotures), c.Attendu);
  }
  EXPECT_EQ(FCours->DomaineTraitementCoursNumero(B.CreerCours(cas[1].Cours), S(10, 12), false, false), S(1, 22));
  EXPECT_TRUE(FCours->DomaineTraitementCoursNumero(999, S(1, 52), false, false).EstVide());
}

TEST_F(RequetesCours, ClassesDurationsAndMissingCourses) {
  const uint32_t x = B.Classe(), y = B.Classe();
  const uint32_t x1 = B.Partie(x), y1 = B.Partie(y);
  TypeCours c = Cours(P::SemaineAB, TypeEtatCours::APoser, S(1, 44));
  c.Duree = 2;
  const uint32_t cours = B.CreerCours(c);
  B.Relation(cours, G::Classe, x, S(1, 52));
  B.Relation(cours, G::PartieDivision, x1, S(1, 52));
  B.Relation(cours, G::PartieDivision, y1, S(30, 40));
  EXPECT_EQ(FCours->NumerosClassesDeCoursNumero(cours, S(1, 52)), (TCardinalDynArray{x, y}));
  EXPECT_EQ(FCours->NumerosClassesDeCoursNumero(cours, S(1, 10)), (TCardinalDynArray{x}));

  // No alternation numerator: the course's share of the weeks: its 44 weeks of 44 potential ones, 22 of
  // them in the 22 of reference; then 44 in the 52 of the full domain.
  const TypeDuree deux = FCours->DureeCoursNumero(cours);
  EXPECT_DOUBLE_EQ(deux.FValeur, B.Grille->NombrePlacesEnDuree(2).FValeur);
  EXPECT_DOUBLE_EQ(FCours->CalculerDureeAlterneeDuCours(cours, deux, S(1, 22), TypeDomaine::DomainePlein(), -1).FValeur,
                   deux.FValeur);
  EXPECT_DOUBLE_EQ(FCours->DureeDEnseignementDuCoursNumero(cours, TypeDomaine::DomainePlein()).FValeur,
                   deux.FValeur * 44 / 52);

  EXPECT_EQ(FCours->DureeCoursNumero(999).FValeur, 0);
  EXPECT_EQ(FCours->CalculerNombreSemainesDuCoursNumero(999, S(1, 52)), 0u);
  EXPECT_EQ(FCours->CalculerDureeAlterneeDuCours(999, deux, S(1, 52), S(1, 52), -1).FValeur, 0);
  EXPECT_TRUE(FCours->ListeDesSitesDuCours(999, S(1, 52), true).empty());
  EXPECT_FALSE(FCours->LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(999, 1));
}

}  // namespace
}  // namespace nv::test
