// The course queries of a timetable base: the number of weeks of a fortnightly and a weekly course, of a
// course to place and once placed; the processing domain of a substitute, of a course that cannot be
// split, widened to calendar periods, without closed weeks; the classes of a course; the alternated and
// teaching durations by the share of weeks; the values of a missing course; classes and teachers of an
// establishment, children holding more than halves; the courses of a resource and of its linked
// resources on the day of a date or of a course.
#include "model/params/requetes_cours.h"

#include <gtest/gtest.h>

#include <utility>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using P = TypeGenrePeriode;
using G = TypeGenreRessource;

// Both bounds belong to the range: S(1, 33) is 33 weeks and S(3, 3) is one.
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// The school year covers weeks 1 to 44. Calendar Q (rank 1): the full year and four quarters of 11
// weeks, the third closed; calendar Y (rank 2): the full year only.
class RequetesCours : public ::testing::Test {
 protected:
  // The calendars, periods and links have to exist before the closed weeks are computed at the
  // end, because that computation reads the periods. Each test gets its own fresh base.
  RequetesCours() : FCours(B->FRequetesCours) {
    const uint32_t a = B.Alternance("A");
    const uint32_t annee = B.AnneeComplete();
    Q = B.Calendrier(1);
    Y = B.Calendrier(2);
    B.Lien(a, Q, annee);
    // q = 0 gives weeks 1 to 11, q = 1 weeks 12 to 22, q = 2 weeks 23 to 33 (closed) and q = 3
    // weeks 34 to 44. The expected domains below are unions of these ranges.
    for (int q = 0; q < 4; ++q)
      B.Lien(a, Q, B.Periode("Q" + std::to_string(q + 1), S(1 + 11 * q, 11 + 11 * q), q == 2));
    B.Lien(a, Y, annee);
    // The result is stored by calendar rank and does not follow later changes to the periods, so a
    // test that alters one has to compute it again.
    B->FRequetesDomaines->InitialiserDomainesClotures();
  }
  // Builds a record in memory only. A test may still change its fields, then passes it to
  // CreerCours when it needs a course number. The potential weeks and the placed weeks start out
  // equal, and a test that must tell them apart overwrites DomaineCours.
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

  // Declared before FCours because members are built in declaration order and the initializer of
  // FCours reads B.
  TBaseZyvEssai B;
  // Borrowed from the base, so the fixture does not delete it.
  TRequetesCours* FCours;
  uint32_t Q = 0, Y = 0;
};

TEST_F(RequetesCours, NumbersOfWeeks) {
  ASSERT_NE(FCours, nullptr);
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  TypeCours quinzaine = Cours(P::SemaineA, TypeEtatCours::APoser, S(1, 33));
  // Half of 33 is 16.5 and the expected count is 17: an odd number of weeks rounds up.
  EXPECT_EQ(FCours->CalculerNombreSemainesMaxDuCours(quinzaine, plein), 17u) << "33 weeks every other week";
  EXPECT_EQ(FCours->CalculerNombreSemainesDuCours(quinzaine, plein), 17u);
  TypeCours hebdo = Cours(P::SemaineAB, TypeEtatCours::APoser, S(1, 33));
  EXPECT_EQ(FCours->CalculerNombreSemainesMaxDuCours(hebdo, plein), 33u);
  // Weeks 1 to 33 and 30 to 52 share weeks 30 to 33, hence 4.
  EXPECT_EQ(FCours->CalculerNombreSemainesMaxDuCours(hebdo, S(30, 52)), 4u);
  // Once placed, the weeks it is placed on.
  quinzaine.Etat = TypeEtatCours::Pose;
  // The potential stays at weeks 1 to 33 while the placed weeks become 1 to 10, so the two counts
  // can now differ. The placed weeks are counted as they are, 10 and not 5, although the period is
  // still fortnightly.
  quinzaine.DomaineCours = S(1, 10);
  EXPECT_EQ(FCours->CalculerNombreSemainesDuCours(quinzaine, plein), 10u);
  // Weeks 5 to 10 are common to both domains, hence 6.
  EXPECT_EQ(FCours->CalculerNombreSemainesDuCours(quinzaine, S(5, 52)), 6u);
  // Stored only after the changes above, since the queries by number read the record in the table.
  // The maximum still comes from the potential (17), the other count from the placed weeks (10).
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
  // This course has calendar Q and its row asks for closed weeks to be removed, yet the result is
  // just weeks 20 to 30 cut by 25 to 40. Widening would have given whole quarters, and removal
  // would have left nothing, as weeks 25 to 30 lie in the closed quarter.
  TypeCours remplacement = Cours(P::SemaineAB, TypeEtatCours::Pose, S(1, 44), Q);
  remplacement.StatutCours = TypeStatutCours::EnseignementRemplacement;
  remplacement.DomaineCours = S(20, 30);
  // Potential weeks 5 to 15 meet the first two quarters. In automatic mode that gives weeks 1 to
  // 22 even though the requested week 40 is outside the potential. By hand, weeks 1 to 6 reach the
  // first quarter only, giving 1 to 11.
  TypeCours entier = Cours(P::SemaineAB, TypeEtatCours::APoser, S(5, 15), 0);
  entier.Fractionnable = false;
  // In calendar Q, weeks 10 to 12 touch quarters 1 to 11 and 12 to 22, so both are taken whole.
  // Weeks 20 to 25 touch 12 to 22 and the closed 23 to 33, which stays or goes with the last flag.
  // The full year period does not widen Q to everything, because Q also has shorter periods.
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
  // Uses the row at index 1, the one with two quarters, so a row inserted before it would change
  // what is checked here. The query by number must agree with the query by record.
  EXPECT_EQ(FCours->DomaineTraitementCoursNumero(B.CreerCours(cas[1].Cours), S(10, 12), false, false), S(1, 22));
  // An unknown number gives an empty domain and no exception.
  EXPECT_TRUE(FCours->DomaineTraitementCoursNumero(999, S(1, 52), false, false).EstVide());
}

TEST_F(RequetesCours, ClassesDurationsAndMissingCourses) {
  const uint32_t x = B.Classe(), y = B.Classe();
  const uint32_t x1 = B.Partie(x), y1 = B.Partie(y);
  TypeCours c = Cours(P::SemaineAB, TypeEtatCours::APoser, S(1, 44));
  c.Duree = 2;
  const uint32_t cours = B.CreerCours(c);
  // Class x is reached twice, directly and through its part x1, but must be listed once. Class y
  // is reached only through y1, on weeks 30 to 40, so it drops out when weeks 1 to 10 are asked.
  B.Relation(cours, G::Classe, x, S(1, 52));
  B.Relation(cours, G::PartieDivision, x1, S(1, 52));
  B.Relation(cours, G::PartieDivision, y1, S(30, 40));
  EXPECT_EQ(FCours->NumerosClassesDeCoursNumero(cours, S(1, 52)), (TCardinalDynArray{x, y}));
  EXPECT_EQ(FCours->NumerosClassesDeCoursNumero(cours, S(1, 10)), (TCardinalDynArray{x}));

  // No alternation numerator: the course's share of the weeks: its 44 weeks of 44 potential ones, 22 of
  // them in the 22 of reference; then 44 in the 52 of the full domain.
  const TypeDuree deux = FCours->DureeCoursNumero(cours);
  // The record holds a number of places, and the grid turns it into a duration.
  EXPECT_DOUBLE_EQ(deux.FValeur, B.Grille->NombrePlacesEnDuree(2).FValeur);
  EXPECT_DOUBLE_EQ(FCours->CalculerDureeAlterneeDuCours(cours, deux, S(1, 22), TypeDomaine::DomainePlein(), -1).FValeur,
                   deux.FValeur);
  // Weeks 45 to 52 count in the divisor although the course has none of them, so the duration
  // falls to about 0.846 of its value.
  EXPECT_DOUBLE_EQ(FCours->DureeDEnseignementDuCoursNumero(cours, TypeDomaine::DomainePlein()).FValeur,
                   deux.FValeur * 44 / 52);

  // These queries answer a missing course with a zero, an empty list or false, unlike the same-day
  // query by course, which throws.
  EXPECT_EQ(FCours->DureeCoursNumero(999).FValeur, 0);
  EXPECT_EQ(FCours->CalculerNombreSemainesDuCoursNumero(999, S(1, 52)), 0u);
  EXPECT_EQ(FCours->CalculerDureeAlterneeDuCours(999, deux, S(1, 52), S(1, 52), -1).FValeur, 0);
  EXPECT_TRUE(FCours->ListeDesSitesDuCours(999, S(1, 52), true).empty());
  EXPECT_FALSE(FCours->LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(999, 1));
}

TEST_F(RequetesCours, EstablishmentsAndTheChildrenOfAFather) {
  using GAP = TypeGenreGenerationAutomatiquePartie;
  const uint32_t x = B.Classe(), y = B.Classe();
  for (auto [classe, etablissement] : {std::pair{x, 1u}, std::pair{y, 2u}}) {
    // The local copy reaches the table only through ModifierArticle. Starting from the stored
    // record keeps its other fields.
    TypeClasse c = B->FClasse->Get(classe);
    c.NumeroEtablissement = etablissement;
    B->FClasse->ModifierArticle(classe, c);
  }
  const uint32_t y1 = B.Partie(y);
  const uint32_t deX = B.Cours(), deY = B.Cours(), remplacement = B.Cours(TypeStatutCours::EnseignementRemplacement);
  B.Relation(deX, G::Classe, x, S(1, 52));
  // Linked to class y only by a part and only on weeks 1 to 10. The establishment query takes no
  // weeks, so this brief relation is enough.
  B.Relation(deY, G::PartieDivision, y1, S(1, 10));
  B.Relation(remplacement, G::Classe, y, S(1, 52));
  const uint32_t prof = B.Professeur(), remplacant = B.Professeur(), vide = B.Professeur(), nonDesigne = B.Professeur();
  B.Relation(deX, G::Professeur, prof, S(1, 52));
  B.Relation(remplacement, G::Professeur, remplacant, S(1, 52));
  // Both special teachers are given a course in establishment 1, so their false result below comes
  // from being special and not from having no course.
  for (uint32_t p : {vide, nonDesigne}) B.Relation(deX, G::Professeur, p, S(1, 52));
  B->FProfesseur->SetNumeroArticleVide(vide);
  B->FProfesseur->SetNumeroProfesseurNonDesigne(nonDesigne);
  // One row type serves both tables. Each loop reads only its own flag, and the other column is a
  // filler.
  struct TCas {
    const char* Nom;
    uint32_t Numero, Etablissement;
    bool Cours, Professeur;
  };
  // For the courses the number is a course's, for the teachers a teacher's.
  const TCas cours[] = {
      {"a class of the establishment", deX, 1, true, false},
      {"none of the other", deX, 2, false, false},
      {"through a part, on any week", deY, 2, true, false},
      {"a missing course", 999, 1, false, false},
  };
  for (const TCas& c : cours) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(c.Numero, c.Etablissement), c.Cours);
  }
  const TCas profs[] = {
      {"a teacher of a normal course", prof, 1, false, true},
      {"not in the other", prof, 2, false, false},
      {"a substitute course does not count", remplacant, 2, false, false},
      {"the empty teacher", vide, 1, false, false},
      {"the teacher not yet designated", nonDesigne, 1, false, false},
  };
  for (const TCas& c : profs) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FCours->LeProfesseurNumeroDonneUnCoursDansLEtablissementNumero(c.Numero, c.Etablissement), c.Professeur);
  }

  // A father whose children hold halves, and a part made by subject on weeks 20 to 30 only.
  auto partie = [&](GAP AGeneration) {
    const uint32_t p = B.Partie(x);
    TypePartieDeClasse article = B->FPartieDeClasse->Get(p);
    article.GenerationAutomatique = AGeneration;
    B->FPartieDeClasse->ModifierArticle(p, article);
    return p;
  };
  // The father is created first because the children are created with its number.
  const uint32_t pere = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t fils1 = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  const uint32_t fils2 = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  B.Relation(fils1, G::PartieDivision, partie(GAP::GAPDedoublement), S(1, 52));
  B.Relation(fils1, G::PartieDivision, partie(GAP::GAPUnTiersDeuxTiers), S(1, 52));
  B.Relation(fils2, G::PartieDivision, partie(GAP::GAPFillesGarcons), S(1, 52));
  // Of the four parts, this is the one that is not a half. Weeks 1 to 10 miss it, so the query is
  // false; weeks 1 to 25 meet it on weeks 20 to 25, so it is true.
  B.Relation(fils2, G::PartieDivision, partie(GAP::GAPMatiere), S(20, 30));
  EXPECT_FALSE(FCours->LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(pere, S(1, 10)));
  EXPECT_TRUE(FCours->LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(pere, S(1, 25)));
  // A child has no children of its own, so there is nothing to find.
  EXPECT_FALSE(FCours->LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(fils1, S(1, 52)));
}

TEST_F(RequetesCours, CoursesOfAResourceOnTheSameDay) {
  // Monday to Friday, 10 places a day; week 1 starts on Monday 2 September 2024.
  auto place = [&](uint32_t APlace, const TypeDomaine& ASemaines) {
    // The courses are created as placed, since the day is worked out from the place: with 10
    // places a day, 3, 5, 7 and 8 fall on Monday, 11 and 13 on Tuesday.
    TypeCours c = Cours(P::SemaineAB, TypeEtatCours::Pose, ASemaines);
    c.Place = APlace;
    return B.CreerCours(c);
  };
  const uint32_t lundi = place(3, S(1, 10)), mardi = place(13, S(1, 10)), lundiDes2 = place(5, S(2, 10));
  const uint32_t prof = B.Professeur();
  // The teacher is attached on every week, so the week filter seen below comes from the weeks of
  // each course.
  for (uint32_t c : {lundi, mardi, lundiDes2}) B.Relation(c, G::Professeur, prof, S(1, 52));
  const uint32_t x = B.Classe();
  const uint32_t x1 = B.Partie(x);
  const uint32_t deX = place(7, S(1, 10)), deX1 = place(8, S(1, 10)), deXMardi = place(11, S(1, 10));
  B.Relation(deX, G::Classe, x, S(1, 52));
  B.Relation(deXMardi, G::Classe, x, S(1, 52));
  B.Relation(deX1, G::PartieDivision, x1, S(1, 52));
  const TypeEnsembleStatut normaux{TypeStatutCours::EnseignementNormal};

  struct TCas {
    const char* Nom;
    TDateTime Date;
    TCardinalDynArray Attendu;
  };
  // Adding 0.4375 of a day means 10:30, and the time must not change the answer. 18 November is
  // also a Monday, but of week 12, so only the weeks of the courses, ending at 10, exclude them.
  const TCas cas[] = {
      {"Monday of week 1: not the course placed from week 2", JourEssai(2024, 9, 2), {lundi}},
      {"Monday of week 2", JourEssai(2024, 9, 9), {lundi, lundiDes2}},
      {"a time of that Monday", JourEssai(2024, 9, 9) + 0.4375, {lundi, lundiDes2}},
      {"Tuesday", JourEssai(2024, 9, 3), {mardi}},
      {"a Sunday, not worked", JourEssai(2024, 9, 8), {}},
      {"after the weeks of the courses", JourEssai(2024, 11, 18), {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FCours->NumerosCoursDeRessourceSurMemeJourneeQue(G::Professeur, prof, normaux, c.Date, {}), c.Attendu);
  }
  // Here the day comes from a reference course and a week. The reference course is part of its own
  // result.
  EXPECT_EQ(FCours->NumerosCoursDeRessourceSurMemeJourneeQue(G::Professeur, prof, normaux, mardi, 2, {}),
            (TCardinalDynArray{mardi}));
  EXPECT_EQ(FCours->NumerosCoursDeRessourceSurMemeJourneeQue(G::Professeur, prof, normaux, lundi, 3, {}),
            (TCardinalDynArray{lundi, lundiDes2}));
  EXPECT_THROW(FCours->NumerosCoursDeRessourceSurMemeJourneeQue(G::Professeur, prof, normaux, 999, 3, {}),
               EExceptionArticleInexistant);
  // The teacher does have a course that Monday, but a normal one, so a filter on cancelled courses
  // leaves nothing.
  EXPECT_TRUE(FCours
                  ->NumerosCoursDeRessourceSurMemeJourneeQue(G::Professeur, prof, {TypeStatutCours::EnseignementAnnule},
                                                             JourEssai(2024, 9, 2), {})
                  .empty());
  // A part with its class, a class with its parts, ascending.
  EXPECT_EQ(
      FCours->NumerosCoursDeRessourcesLieesSurMemeJourneeQue(G::PartieDivision, x1, normaux, JourEssai(2024, 9, 2), {}),
      (TCardinalDynArray{deX, deX1}));
  EXPECT_EQ(FCours->NumerosCoursDeRessourcesLieesSurMemeJourneeQue(G::Classe, x, normaux, JourEssai(2024, 9, 3), {}),
            (TCardinalDynArray{deXMardi}));
  // Course deX comes from the class itself and deX1 from its part, while the Tuesday course is
  // left out.
  EXPECT_EQ(FCours->NumerosCoursDeRessourcesLieesSurMemeJourneeQue(G::Classe, x, normaux, JourEssai(2024, 9, 2), {}),
            (TCardinalDynArray{deX, deX1}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
