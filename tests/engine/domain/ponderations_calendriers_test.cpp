// Weightings, alternations, calendars and parent-child links of courses on the current base: weighting
// texts, weightings known from the national imports (by flag, by rate, the neutral one), positioning by
// values and by code, parentage, periods of a calendar by week, first week, display rank and fortnight,
// the average weekly duration without a usable alternation, and the calendar fit of a course and of a
// resource joining it.
#include "engine/domain/ponderations_calendriers.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/textes_traduits.h"
#include "engine/domain/domaines_evaluation.h"
#include "model/params/requetes_domaines.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using V = std::vector<uint32_t>;

// Both bounds belong to the domain: S(1, 12) joined with S(13, 24) equals S(1, 24), which the
// fortnight test relies on.
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
const TypeDomaine Plein = TypeDomaine::DomainePlein();

// Calendars K1 (rank 1: periods T1 1-12, T2 13-24, T3 25-36) and K2 (rank 2: period U1 1-18); period P4
// (40-45) of no calendar; the whole year. The base is the current base.
class PonderationsCalendriers : public ::testing::Test {
 protected:
  // A period belongs to a calendar through a link row and not by itself. P4 and the whole year get
  // no link, so they exist in the period table but in neither K1 nor K2.
  PonderationsCalendriers() {
    const uint32_t alternance = B.Alternance("A");
    K1 = B.Calendrier(1);
    K2 = B.Calendrier(2);
    T1 = B.Periode("T1", S(1, 12));
    T2 = B.Periode("T2", S(13, 24));
    T3 = B.Periode("T3", S(25, 36));
    U1 = B.Periode("U1", S(1, 18));
    P4 = B.Periode("P4", S(40, 45));
    An = B.AnneeComplete();
    for (uint32_t p : {T1, T2, T3}) B.Lien(alternance, K1, p);
    B.Lien(alternance, K2, U1);
  }

  // The identifier is drawn from the counter of the test base, so rows made here do not repeat one
  // another's. AImportee is the flag that marks a weighting as coming from the national import.
  uint32_t Ponderation(double ANumerateur, double ADenominateur, bool AImportee) {
    TypePonderation p{};
    p.Ident = ++B.FIdent;
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    p.DepuisSTSWEB = AImportee;
    return B->FPonderation->CreerArticle(p);
  }
  // By default the course is a simple one on calendar 0. A parent or child made here has its
  // parentage set but no link row; the test has to add that row itself, and leaving it out gives
  // an orphan child.
  uint32_t CoursSur(const TypeDomaine& APotentiel, uint32_t ACalendrier = 0,
                    TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    TypeCours c = B.NouveauCours();
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Parente = AParente;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.DomainePotentiel = APotentiel;
    c.NumeroCalendrier = ACalendrier;
    // Alternation 0 means that the course has none, the case the average duration test needs.
    c.NumeroAlternance = 0;
    return B.CreerCours(c);
  }
  // The class is made first, then its row is read back, given the calendar and written again.
  uint32_t ClasseDe(uint32_t ACalendrier) {
    const uint32_t classe = B.Classe();
    TypeClasse c = B->FClasse->Get(classe);
    c.NumeroCalendrier = ACalendrier;
    B->FClasse->ModifierArticle(classe, c);
    return classe;
  }

  // The base must stay declared before Courante, which is built from it: members are built in the
  // order of declaration and destroyed in reverse, so the base outlives the object that refers to
  // it.
  TBaseZyvEssai B;
  TBaseZyvCouranteEssai Courante{B};
  uint32_t K1 = 0, K2 = 0, T1 = 0, T2 = 0, T3 = 0, U1 = 0, P4 = 0, An = 0;
};

TEST(StrTauxPonderation, NumeratorAloneOverOne) {
  struct Cas {
    double Numerateur, Denominateur;
    const char* Texte;
  };
  // The text is made from the two values as they stand, without reducing or dividing: 0 over 0
  // gives "0/0". Only a denominator of 1 is dropped, and decimals are written with a comma.
  for (const Cas& c : {Cas{3, 2, "3/2"}, Cas{2, 1, "2"}, Cas{1.5, 1, "1,5"}, Cas{1, 3, "1/3"}, Cas{0, 0, "0/0"},
                       Cas{0.25, 4, "0,25/4"}}) {
    SCOPED_TRACE(c.Texte);
    EXPECT_EQ(StrTauxPonderation(c.Numerateur, c.Denominateur), c.Texte);
  }
}

TEST_F(PonderationsCalendriers, WeightingsKnownFromTheNationalImports) {
  // The rates are chosen to separate the rules: 3/2 is imported, 6/4 has the same rate of 1.5
  // without being imported, and 5/4 has a rate, 1.25, found in no imported row.
  const uint32_t importee = Ponderation(3, 2, true);
  const uint32_t memeTaux = Ponderation(6, 4, false);
  const uint32_t autreTaux = Ponderation(5, 4, false);
  const uint32_t neutre = Ponderation(1, 1, false);
  const uint32_t nulle = Ponderation(0, 3, false);
  // The table designates the neutral weighting by its number. Without this call the 1/1 row would
  // be one more weighting made by hand, with a rate no imported row has.
  B->FPonderation->SetNumeroPonderationNeutre(neutre);
  struct Cas {
    const char* Nom;
    uint32_t Numero;
    bool AccepterNeutre, Connue, NumerateurNul;
  };
  // The flag about the neutral weighting matters for that row alone: autreTaux stays unknown
  // although the flag is set. A missing weighting is reported as unknown and as having a zero
  // numerator.
  const std::vector<Cas> cas = {
      {"imported", importee, false, true, false},
      {"by hand, the rate of an imported one", memeTaux, false, true, false},
      {"by hand, a rate no imported one has", autreTaux, true, false, false},
      {"the neutral one accepted", neutre, true, true, false},
      {"the neutral one not accepted", neutre, false, false, false},
      {"a zero numerator", nulle, false, false, true},
      {"missing", 999, true, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The output starts at the opposite of the expected value, so a call that left it untouched
    // would fail the check.
    bool nul = !c.NumerateurNul;
    EXPECT_EQ(PonderationConnueDeSTSWEB(c.Numero, c.AccepterNeutre, nul), c.Connue);
    EXPECT_EQ(nul, c.NumerateurNul);
  }
  EXPECT_TRUE(ExistePonderationDeTaux(1.5));
  // A weighting of rate 1.25 does exist, but it was made by hand: only imported rows count here.
  EXPECT_FALSE(ExistePonderationDeTaux(1.25));
  // Positioning by values, and the current weighting's rate and text.
  ASSERT_TRUE(AccederPonderationParValeurs(6, 4));
  // The search compares the numerator and the denominator, not the rate: 6 and 4 lead to the row
  // made by hand, not to the imported 3/2 of equal rate. For the same reason 7 and 7 find nothing
  // below, despite the neutral 1/1.
  EXPECT_EQ(B->FPonderation->NumArticleCourant(), memeTaux);
  EXPECT_DOUBLE_EQ(TauxPonderationCourante(), 1.5);
  EXPECT_EQ(StrTauxPonderationCourante(), "6/4");
  EXPECT_FALSE(AccederPonderationParValeurs(7, 7));
  ASSERT_TRUE(AccederPonderationParValeurs(0, 3));
  EXPECT_DOUBLE_EQ(TauxPonderationCourante(), 0);
}

TEST_F(PonderationsCalendriers, WeightedDurationOfTheCurrentCourse) {
  const uint32_t ponderation = Ponderation(3, 2, false);
  TypeCours c = B.NouveauCours();
  c.NumeroPonderation = ponderation;
  const uint32_t cours = B.CreerCours(c);
  ASSERT_TRUE(B->FCours->AccederParNumero(cours));
  TypeDuree resultat;
  // With true, the weighting comes from the current course: 0.5 day at 3/2 gives 0.75. With false,
  // further down, it comes from the current relation.
  DureePondereeRelationCourante(true, TypeDuree{0.5}, resultat);
  EXPECT_EQ(resultat, TypeDuree{0.75});
  c.NumeroPonderation = 999;  // a missing weighting
  ASSERT_TRUE(B->FCours->AccederParNumero(B.CreerCours(c)));
  DureePondereeRelationCourante(true, TypeDuree{0.5}, resultat);
  // A missing weighting gives the zero duration and not the unweighted one; the output held 0.75
  // before the call, so it is also shown to be overwritten.
  EXPECT_EQ(resultat, TypeDuree{});
  // Of a relation: a teacher's own weighting, else the course's.
  TypeRelationCoursRessource r = B.NouvelleRelation(cours, G::Professeur, B.Professeur());
  r.NumeroPonderation = Ponderation(2, 1, false);
  const uint32_t relationProf = B.CreerRelation(r);
  const uint32_t relationSalle = B.Relation(cours, G::Salle, B.Salle(), Plein);
  struct Cas {
    uint32_t Relation;
    double Jours;
  };
  // The teacher's row has its own weighting of 2/1, so 0.5 becomes 1.0. The room's row falls back
  // on the 3/2 of the course and gives 0.75.
  for (const Cas& k : {Cas{relationProf, 1.0}, Cas{relationSalle, 0.75}}) {
    ASSERT_TRUE(B->FRelationCoursRessource->AccederParNumero(k.Relation));
    DureePondereeRelationCourante(false, TypeDuree{0.5}, resultat);
    EXPECT_EQ(resultat, TypeDuree{k.Jours});
  }
}

TEST_F(PonderationsCalendriers, AlternationsByCode) {
  const uint32_t q = B.Alternance("Q");
  EXPECT_TRUE(AccederAlternanceParCode("Q"));
  EXPECT_EQ(B->FAlternance->NumArticleCourant(), q);
  // This reads the current alternation, left on "Q" by the successful search just above.
  EXPECT_EQ(StrCodeAlternanceCourante(), "Q");
  EXPECT_FALSE(AccederAlternanceParCode("ZZ"));
  EXPECT_EQ(StrCodeAlternanceNumero(q), "Q");
  EXPECT_EQ(StrCodeAlternanceNumero(999), "");
  // The fixture already made the alternation "A", so "Q" is the second.
  EXPECT_EQ(NombreAlternances(), 2u);
}

TEST_F(PonderationsCalendriers, ParentageOfCourses) {
  const uint32_t simple = B.Cours();
  const uint32_t pere = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t fils = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  EXPECT_EQ(ParenteDeCours(simple), TypeParenteCours::CoursSimple);
  EXPECT_EQ(ParenteDeCours(pere), TypeParenteCours::CoursPere);
  EXPECT_EQ(ParenteDeCours(fils), TypeParenteCours::CoursFils);
  EXPECT_EQ(NumeroCoursPere(fils), pere);
  // A course without a parent answers its own number, so a result other than 0 does not mean that
  // there is a parent.
  EXPECT_EQ(NumeroCoursPere(simple), simple);
  ASSERT_TRUE(B->FCours->AccederParNumero(fils));
  EXPECT_EQ(NumeroCoursPereDuCoursCourant(), pere);
  // This moves the course table from the child to its parent, and the parentage read just after is
  // therefore the parent's.
  EXPECT_TRUE(AccederPereDuCoursCourant());
  EXPECT_EQ(B->FCours->NumArticleCourant(), pere);
  EXPECT_EQ(ParenteDuCoursCourant(), TypeParenteCours::CoursPere);
  // For a simple course there is no parent to go to, unlike NumeroCoursPere which answers the
  // course itself. The failed call leaves the table on the previous parent.
  EXPECT_FALSE(AccederPereDeCours(simple));
  EXPECT_EQ(B->FCours->NumArticleCourant(), pere);
}

TEST_F(PonderationsCalendriers, PeriodsOfACalendar) {
  EXPECT_EQ(StrNomCalendrierNumero(K1), "Calendrier 1");
  EXPECT_EQ(StrNomCalendrierNumero(999), "");
  ASSERT_TRUE(B->FCalendrier->AccederParNumero(K2));
  EXPECT_EQ(StrNomCalendrierCourant(), "Calendrier 2");
  // Week 14 falls in T2 (13-24). Week 40 is covered by P4, but that period is not linked to K1, so
  // the search fails.
  ASSERT_TRUE(AccederPeriodeCalendrierDeLaSemaine(K1, 14));
  EXPECT_EQ(B->FPeriodeCalendrier->NumArticleCourant(), T2);
  EXPECT_FALSE(AccederPeriodeCalendrierDeLaSemaine(K1, 40));
  ASSERT_TRUE(AccederPeriodeCalendrierCommencantLaSemaine(K1, 25));
  EXPECT_EQ(B->FPeriodeCalendrier->NumArticleCourant(), T3);
  // Week 14 lies inside T2 but does not begin it; this search wants the exact first week, as 25 is
  // for T3.
  EXPECT_FALSE(AccederPeriodeCalendrierCommencantLaSemaine(K1, 14));
  // Display order: by weeks (as a number), then label.
  EXPECT_EQ(RangPeriodeDansCalendrier(K1, T2), 2u);
  EXPECT_EQ(RangPeriodeDansCalendrier(K1, P4), 3u);  // not in K1: the periods of K1 before it
  // T2 is not in K2 either, and U1 comes before it, hence 1. A rank above 0 therefore does not
  // show that the period belongs to the calendar; a missing period gives 0.
  EXPECT_EQ(RangPeriodeDansCalendrier(K2, T2), 1u);
  EXPECT_EQ(RangPeriodeDansCalendrier(K1, 999), 0u);
  TypeDomaine domaine;
  DomainePeriodeCalendrier(T3, domaine);
  EXPECT_EQ(domaine, S(25, 36));
  // The domain still holds weeks 25-36 from the call before, so this also checks that a missing
  // period empties it.
  DomainePeriodeCalendrier(999, domaine);
  EXPECT_TRUE(domaine.EstVide());
  // The count covers the whole table, with P4 and the year included, whatever the calendars.
  EXPECT_EQ(NombrePeriodesCalendrier(), 6u);
  EXPECT_EQ(StrLibellePeriodeCalendrier(T1), "T1");
  EXPECT_EQ(StrLibellePeriodeCalendrier(An), TexteTraduit("WinPeriodeAnneeComplete"));
  EXPECT_EQ(StrLibellePeriodeCalendrier(999), "");
}

TEST_F(PonderationsCalendriers, PeriodsWithinOneFortnightMakeTheCalendarsDomain) {
  // A period is kept when all its weeks lie within one of the two fortnight domains. T1 and T2 fit
  // in 1-24, while T3 (25-36) goes past week 30.
  B.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ1, S(1, 24));
  B.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ2, S(25, 30));
  // The list starts with a foreign value to show that the call replaces its content instead of
  // adding to it.
  TCardinalDynArray periodes{42};
  EXPECT_TRUE(ListePeriodesDuCalendrier(K1, periodes));
  EXPECT_EQ(periodes, (V{T1, T2}));  // T3 goes beyond the second fortnight's weeks
  // Calendar 0 does not restrict the list to one calendar: U1 of K2 joins T1 and T2, as its weeks
  // 1-18 fit in the first domain.
  EXPECT_TRUE(ListePeriodesDuCalendrier(0, periodes));
  EXPECT_EQ(periodes, (V{T1, T2, U1}));
  TypeDomaine domaine;
  DomaineDuCalendrier(K1, domaine);
  // The domain is the union of the periods kept, 1-12 and 13-24. T3 is left out of it although it
  // belongs to K1.
  EXPECT_EQ(domaine, S(1, 24));
  B.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ1, S(30, 31));
  B.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ2, S(32, 33));
  // With domains of two weeks each, U1 fits in neither. The call answers false and empties the
  // list, which still held three periods.
  EXPECT_FALSE(ListePeriodesDuCalendrier(K2, periodes));
  EXPECT_TRUE(periodes.empty());
  DomaineDuCalendrier(K2, domaine);
  EXPECT_TRUE(domaine.EstVide());
}

TEST_F(PonderationsCalendriers, AverageWeeklyDurationWithoutAlternation) {
  // A weekly course of weeks 1-40 without alternation; its room's relation holds weeks 1-10, half of
  // the period's weeks 1-20: half the course's duration.
  const uint32_t cours = CoursSur(S(1, 40));
  const uint32_t salle = B.Salle();
  const uint32_t relation = B.Relation(cours, G::Salle, salle, S(1, 10));
  // The duration is computed from the current course and the current relation, so both tables are
  // positioned before the calls.
  ASSERT_TRUE(B->FCours->AccederParNumero(cours));
  ASSERT_TRUE(B->FRelationCoursRessource->AccederParNumero(relation));
  TypeDuree resultat;
  DureeMoyenneRelationCourante(G::Salle, TypeDuree{0.5}, S(1, 20), resultat, Plein);
  EXPECT_EQ(resultat, TypeDuree{0.25});
  // The filter narrows the relation's weeks; an empty period gives the zero duration.
  DureeMoyenneRelationCourante(G::Salle, TypeDuree{0.5}, S(1, 20), resultat, S(1, 5));
  // The relation keeps weeks 1-5 out of the 20 of the period, a quarter, and 0.5 gives 0.125.
  EXPECT_EQ(resultat, TypeDuree{0.125});
  DureeMoyenneRelationCourante(G::Salle, TypeDuree{0.5}, TypeDomaine::DomaineVide(), resultat, Plein);
  EXPECT_EQ(resultat, TypeDuree{});
}

TEST_F(PonderationsCalendriers, ACourseFitsTheCalendarsPeriods) {
  // The weeks 1-24 are exactly T1 and T2, and the room's 1-12 are exactly T1, so both the course
  // and its relation fit.
  const uint32_t aligne = CoursSur(S(1, 24), K1);
  B.Relation(aligne, G::Salle, B.Salle(), S(1, 12));
  const uint32_t relationHors = CoursSur(S(1, 24), K1);
  // The course itself still fits; its room's weeks 1-15 cut T2 after week 15, and one such
  // relation is enough to put the course outside.
  B.Relation(relationHors, G::Salle, B.Salle(), S(1, 15));
  const uint32_t pere = CoursSur(S(1, 24), K1, TypeParenteCours::CoursPere);
  const uint32_t fils = CoursSur(S(1, 24), K1, TypeParenteCours::CoursFils);
  // Of the whole family this is the one course with weeks that cut a period: 1-20 stops inside T2.
  // The parent fails because of it, and so does the first child, which is checked through the
  // parent.
  const uint32_t fils2 = CoursSur(S(1, 20), K1, TypeParenteCours::CoursFils);
  for (uint32_t f : {fils, fils2}) {
    TypeRelationCours lien;
    // The row is initialised before its fields are set, so the fields not named here hold their
    // initial values.
    B->FRelationCours->InitialiserArticle(lien);
    lien.Ident = ++B.FIdent;
    lien.NumeroCoursPere = pere;
    lien.NumeroCoursFils = f;
    B->FRelationCours->CreerArticle(lien);
  }
  // Its parentage says child, but no link row is made, so its parent cannot be found.
  const uint32_t orphelin = CoursSur(S(1, 24), K1, TypeParenteCours::CoursFils);
  // Weeks 1-5 cut T1, so this course would be outside if it were a normal one; its status as a
  // class council is what exempts it.
  const uint32_t conseil = CoursSur(S(1, 5), K1);
  TypeCours c = B->FCours->Get(conseil);
  c.StatutCours = TypeStatutCours::ConseilDeClasse;
  B->FCours->ModifierArticle(conseil, c);
  struct Cas {
    const char* Nom;
    uint32_t Cours, Calendrier;
    bool Aligne;
  };
  const std::vector<Cas> cas = {
      {"weeks of whole periods", aligne, K1, true},
      {"calendar 0 is the whole year", aligne, 0, false},
      {"a relation across a period", relationHors, K1, false},
      {"a parent whose child is outside", pere, K1, false},
      {"a child, through its parent", fils, K1, false},
      {"a child whose parent is missing", orphelin, K1, false},
      {"a council is never outside", conseil, K1, true},
      {"a missing course", 999, K1, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // The table is put on a known course before each case, to check that the call puts it back
    // even when the course asked for is missing.
    ASSERT_TRUE(B->FCours->AccederParNumero(aligne));
    EXPECT_EQ(CoursAligneSurPeriodesDuCalendrier(k.Cours, k.Calendrier), k.Aligne);
    EXPECT_EQ(B->FCours->NumArticleCourant(), aligne);
  }
  ASSERT_TRUE(B->FCours->AccederParNumero(fils));
  // Taken alone, the first child fits with its weeks 1-24. The next function also looks at the
  // courses of its family and finds the second child outside.
  EXPECT_FALSE(CoursCourantHorsPeriodesDuCalendrier(K1));
  EXPECT_TRUE(CoursOuFilsHorsPeriodesDuCalendrier(K1));
}

TEST_F(PonderationsCalendriers, AResourceJoinsACourseOfItsCalendarOnly) {
  // c1 and c3 share K1 and c2 has K2, so c3 and c2 differ by their calendar alone when they try to
  // join the course.
  const uint32_t c1 = ClasseDe(K1), c2 = ClasseDe(K2), c3 = ClasseDe(K1);
  const uint32_t groupe = B.Groupe();
  // The course holds the group and no class directly; the calendar to compare is reached through
  // this component.
  B.Composante(groupe, G::Classe, c1);
  const uint32_t cours = CoursSur(Plein, K1);
  B.Relation(cours, G::Groupe, groupe, Plein);
  const uint32_t remplace = CoursSur(Plein, K1);
  // The weeks 1-24 of the class to replace are whole periods of its calendar K1.
  B.Relation(remplace, G::Classe, c1, S(1, 24));
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Numero, Cours, Remplace;
    bool Compatible;
  };
  const std::vector<Cas> cas = {
      {"a room always", G::Salle, B.Salle(), cours, 0, true},
      {"a class of another calendar than the course's group", G::Classe, c2, cours, 0, false},
      {"a class of the same calendar", G::Classe, c3, cours, 0, true},
      {"replacing a class whose weeks lie in its calendar's periods", G::Classe, c2, remplace, c1, true},
      {"adding beside it", G::Classe, c2, remplace, 0, false},
      {"a missing course", G::Classe, c2, 999, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The last argument is the resource that leaves. With c1 there, c2 may take its place; with 0,
    // c2 would sit beside c1, which has another calendar, and is refused.
    EXPECT_EQ(CalendrierCompatibleAvecCours(c.Genre, c.Numero, c.Cours, false, Plein, c.Remplace), c.Compatible);
  }
}

TEST_F(PonderationsCalendriers, TheDisplayedPeriodMustFitTheCalendarsPeriods) {
  const uint32_t classe = ClasseDe(K1);
  // A course of calendar K2 on part of the year, holding no class: the calendars agree, the weeks do not.
  const uint32_t coursK2 = CoursSur(S(1, 18), K2);
  // The two calls differ by the fourth argument alone: with true, the displayed period is checked
  // too.
  EXPECT_TRUE(CalendrierCompatibleAvecCours(G::Classe, classe, coursK2, false, Plein, 0));
  EXPECT_FALSE(CalendrierCompatibleAvecCours(G::Classe, classe, coursK2, true, Plein, 0));
  // The display chose weeks 1-24, which are whole periods of K1 (for the course's calendar rank too):
  // the class may join, until a period of K1 among them is closed.
  TypeDomaineTraitement parCalendrier;
  // The domains are indexed by calendar rank. All are set to the full domain, then the entry 2 is
  // narrowed, that being the rank of K2, the calendar of the course.
  parCalendrier.fill(TypeDomaine::DomainePlein());
  parCalendrier[2] = S(1, 24);
  DefinirPeriodeChoisie(*B, S(1, 24), parCalendrier);
  EXPECT_TRUE(CalendrierCompatibleAvecCours(G::Classe, classe, coursK2, true, Plein, 0));
  TypePeriodeCalendrier t1 = B->FPeriodeCalendrier->Get(T1);
  t1.EstCloturee = true;
  B->FPeriodeCalendrier->ModifierArticle(T1, t1);
  // The closed weeks are initialised again after the row is written, so that the next call takes
  // the closing of T1 into account.
  B->FRequetesDomaines->InitialiserDomainesClotures();
  // T1 (1-12) is one of the two periods covered by the displayed weeks 1-24; T2 stays open, yet
  // one closed period is enough to refuse the class.
  EXPECT_FALSE(CalendrierCompatibleAvecCours(G::Classe, classe, coursK2, true, Plein, 0));
}

TEST_F(PonderationsCalendriers, TheAlternationOfAClassIsItsTeachersRow) {
  // Teacher row R1 (weeks 1-20, alternation U1) goes with class C; R2 (weeks 21-40, U2) with class D.
  const uint32_t u1 = B.Alternance("U1"), u2 = B.Alternance("U2"), ac = B.Alternance("AC");
  // Class e gets no row in the course, so it has no weeks to match with a teacher's row and falls
  // back on the alternation of the course itself.
  const uint32_t c = B.Classe(), d = B.Classe(), e = B.Classe();
  TypeCours k = B.NouveauCours();
  // The course has an alternation different from those of both teacher rows, which makes the
  // fallback recognisable.
  k.NumeroAlternance = ac;
  const uint32_t cours = B.CreerCours(k);
  const uint32_t prof = B.Professeur();
  // The same teacher holds both rows, so the teacher cannot tell them apart; the weeks do, 1-20
  // for the first and 21-40 for the second.
  for (auto [alternance, classe, debut] : {std::tuple{u1, c, 1}, std::tuple{u2, d, 21}}) {
    TypeRelationCoursRessource r = B.NouvelleRelation(cours, G::Professeur, prof);
    r.DomaineRelation = S(debut, debut + 19);
    r.NumeroAlternance = alternance;
    B.CreerRelation(r);
    // The class row covers the same weeks as the teacher's row, and these common weeks are what
    // ties class c to U1 and class d to U2.
    B.Relation(cours, G::Classe, classe, S(debut, debut + 19));
  }
  struct Cas {
    uint32_t Classe, Alternance;
  };
  for (const Cas& k2 : {Cas{c, u1}, Cas{d, u2}, Cas{e, ac}}) {
    SCOPED_TRACE(k2.Classe);
    // The call works on the current course and moves the alternation table to its result. The
    // course position is set again for each case and checked after the call.
    ASSERT_TRUE(B->FCours->AccederParNumero(cours));
    EXPECT_TRUE(AccederAlternanceDeClasseOuPartie(G::Classe, k2.Classe, Plein));
    EXPECT_EQ(B->FAlternance->NumArticleCourant(), k2.Alternance);
    EXPECT_EQ(B->FCours->NumArticleCourant(), cours);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
