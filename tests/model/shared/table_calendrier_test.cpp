// The calendars and calendar periods: the rank look-ups (empty table, one calendar, rank 0 and one past
// the count, two calendars of one model), the week predicates of a period (week 56, the empty domain,
// a raw week bit beyond the valid weeks), the union of periods, the defaults and the whole-year period's
// origin.
#include "model/shared/table_drv_calendrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/shared/base_xi_drv.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOrigineCreationPeriodeCalendrier;

// Each test gets its own base. The helpers create one article from the defaults and hand back the
// number CreerCS gives, where 0 means that the creation was refused. The last test relies on this
// when it compares a helper's result with 0.
class Calendriers : public ::testing::Test {
 protected:
  Calendriers()
      : FBase(Creer<TBaseXiDrv>(0)), FCalendriers(*FBase->FCalendrier), FPeriodes(*FBase->FPeriodeCalendrier) {}

  uint32_t Calendrier(uint32_t ARang, TypeModeleCalendrier AModele = TypeModeleCalendrier::Personnalise,
                      const std::string& ALibelle = "") {
    TypeCalendrier c;
    // The defaults must come before the assignments, since InitialiserArticle resets fields
    // already set: a Rang of 3 goes back to 0.
    FCalendriers.InitialiserArticle(c);
    c.Rang = ARang;
    c.ModeleCalendrier = AModele;
    // Without a label, the rank makes one: rank 5 gives "Calendrier 5", so calendars of different
    // ranks also differ by label.
    c.Libelle = ALibelle.empty() ? "Calendrier " + std::to_string(ARang) : ALibelle;
    return FCalendriers.CreerCS(c);
  }
  uint32_t Periode(const std::string& ALibelle, const TypeDomaine& ADomaine, O AOrigine = O::OCPC_Utilisateur) {
    TypePeriodeCalendrier p;
    FPeriodes.InitialiserArticle(p);
    p.Libelle = ALibelle;
    p.DomainePeriode = ADomaine;
    p.OrigineCreation = AOrigine;
    return FPeriodes.CreerCS(p);
  }
  static TypeDomaine Domaine(const char* ATexte) {
    TypeDomaine d;
    // A text that does not parse is reported with its content, but the test goes on with whatever
    // d then holds.
    EXPECT_TRUE(TypeDomaine::TryFromString(ATexte, d)) << ATexte;
    return d;
  }

  // FBase must stay declared before the two references: members are initialised in declaration
  // order, and both references are bound by dereferencing it.
  UniqueObjet<TBaseXiDrv> FBase;
  TXiCalendrier& FCalendriers;
  TXiPeriodeCalendrier& FPeriodes;
};

TEST_F(Calendriers, RankLookUps) {
  struct Cas {
    const char* nom;
    std::vector<uint32_t> rangs;  // the Rang values, in creation order
  };
  const Cas cas[] = {{"empty table", {}}, {"one calendar", {5}}, {"three, created out of order", {30, 10, 20}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The cases share one base, so the table is emptied first; otherwise the calendars of the case
    // before would upset the counts and the default.
    FCalendriers.Vider();
    std::vector<std::pair<uint32_t, uint32_t>> parRang;  // (Rang, number)
    for (uint32_t rang : c.rangs) parRang.emplace_back(rang, Calendrier(rang));
    // Pairs sort by Rang first, so the expected values follow rank and not creation. For {30, 10,
    // 20}, parRang[0] is the calendar of Rang 10, the second one created.
    std::sort(parRang.begin(), parRang.end());
    const auto nombre = static_cast<uint32_t>(parRang.size());

    EXPECT_EQ(FCalendriers.CalendriersSontActives(), nombre > 0);
    const uint32_t defaut = nombre > 0 ? parRang[0].second : 0;
    EXPECT_EQ(FCalendriers.NumeroCalendrierAffectableParDefaut(), defaut);
    // Except the default: the next by rank, 0 when it was alone (or when there is none).
    EXPECT_EQ(FCalendriers.NumeroCalendrierAffectableParDefautSauf(defaut), nombre > 1 ? parRang[1].second : 0);
    // No calendar here has number 999, so nothing is excluded and the ordinary default comes back,
    // 0 for the empty table.
    EXPECT_EQ(FCalendriers.NumeroCalendrierAffectableParDefautSauf(999), defaut);
    // Display ranks are places in the rank index, from 1; 0 and one past the count give 0.
    EXPECT_EQ(FCalendriers.NumeroDuCalendrierDeRang(0), 0u);
    for (uint32_t r = 1; r <= nombre; ++r) EXPECT_EQ(FCalendriers.NumeroDuCalendrierDeRang(r), parRang[r - 1].second);
    EXPECT_EQ(FCalendriers.NumeroDuCalendrierDeRang(nombre + 1), 0u);
    for (const auto& [rang, numero] : parRang) {
      // This look-up gives the stored Rang, not the display place: the single calendar of Rang 5
      // gives 5 here, while its place in the index is 1.
      EXPECT_EQ(FCalendriers.RangDuCalendrierOuZero(numero), rang);
      EXPECT_EQ(FCalendriers.NumeroArticleDeRang(rang), numero);
    }
    EXPECT_EQ(FCalendriers.RangDuCalendrierOuZero(0), 0u);
    // Counts on the numbers running from 1 to the count after each Vider, so that the next one
    // names no calendar.
    EXPECT_EQ(FCalendriers.RangDuCalendrierOuZero(nombre + 1), 0u);
  }
}

TEST_F(Calendriers, CalendarsOfAModel) {
  using M = TypeModeleCalendrier;
  Calendrier(1, M::Trimestriel, "Trimestres A");
  Calendrier(2, M::Trimestriel, "Trimestres B");
  const uint32_t semestres = Calendrier(3, M::Semestriel);
  struct Cas {
    M modele;
    uint32_t numero;
    bool existe;
  };
  // Two of one model: no single calendar, yet the model exists.
  const Cas cas[] = {{M::Trimestriel, 0, true}, {M::Semestriel, semestres, true}, {M::Hebdomadaire, 0, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.modele));
    EXPECT_EQ(FCalendriers.NumeroCalendrierDeModele(c.modele), c.numero);
    EXPECT_EQ(FCalendriers.ExisteDeModele(c.modele), c.existe);
  }
}

TEST_F(Calendriers, WeekPredicatesOfAPeriod) {
  const uint32_t trimestre = Periode("T1", Domaine("[3..5,20]"));
  const uint32_t vide = Periode("Vide", TypeDomaine::DomaineVide());
  // A stored domain may carry week bits beyond 52 (here 54): only the raw-bit predicate sees them.
  const uint32_t horsAnnee = Periode("Hors", TypeDomaine::DepuisValeur(uint64_t{1} << 54));
  // Taken after the three creations; a period created later in the test could receive this number
  // and spoil the "no such period" cases.
  const uint32_t absente = FPeriodes.NumeroMax() + 1;
  struct Cas {
    const char* nom;
    uint32_t periode;
    uint32_t semaine;
    bool concernee;  // EstconcerneeParLaSemaine
    bool premiere;   // APourPremiereSemaine
  };
  // Week 0 stands for "no first week". It therefore matches the empty domain and the one holding
  // only bit 54, but not T1, whose first week is 3. A missing period answers false even for week
  // 0, which tells it apart from an empty one.
  const Cas cas[] = {
      {"a week of the period", trimestre, 3, true, true},
      {"a later week", trimestre, 20, true, false},
      {"a week outside", trimestre, 6, false, false},
      {"week 0", trimestre, 0, false, false},
      {"empty domain, week 0", vide, 0, false, true},
      {"empty domain, week 1", vide, 1, false, false},
      {"raw bit 54", horsAnnee, 54, true, false},
      {"raw bit 54: no first week among 1 to 52", horsAnnee, 0, false, true},
      {"week 55", horsAnnee, 55, false, false},
      {"week 56, whatever the domain", trimestre, 56, false, false},
      {"no such period", absente, 3, false, false},
      {"no such period, week 0", absente, 0, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(FPeriodes.EstconcerneeParLaSemaine(c.periode, c.semaine), c.concernee);
    EXPECT_EQ(FPeriodes.APourPremiereSemaine(c.periode, c.semaine), c.premiere);
  }
  // Bit 54 does not count in a comparison between domains, even against the full one, although the
  // week predicate sees it.
  EXPECT_FALSE(FPeriodes.EstConcerneeParLeDomaine(horsAnnee, TypeDomaine::DomainePlein()));
}

TEST_F(Calendriers, PeriodsAgainstADomain) {
  const uint32_t periode = Periode("P", Domaine("[3..5]"));
  const uint32_t vide = Periode("Vide", TypeDomaine::DomaineVide());
  const uint32_t absente = FPeriodes.NumeroMax() + 1;
  struct Cas {
    const char* nom;
    uint32_t periode;
    const char* domaine;
    // True as soon as one week is shared: [3..5] and [4..10] have 4 and 5 in common.
    bool concernee;  // EstConcerneeParLeDomaine
    // True when the domain covers the whole period: [4..10] lacks week 3 of [3..5]. An empty
    // period is not included in anything here, unlike the empty set in mathematics.
    bool incluse;    // EstInclueDansLedomaine
  };
  const Cas cas[] = {
      {"inside", periode, "[1..10]", true, true},
      {"equal", periode, "[3..5]", true, true},
      {"overlapping", periode, "[4..10]", true, false},
      {"disjoint", periode, "[20]", false, false},
      {"against the empty domain", periode, "[]", false, false},
      {"empty period", vide, "[1..52]", false, false},
      {"no such period", absente, "[1..52]", false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(FPeriodes.EstConcerneeParLeDomaine(c.periode, Domaine(c.domaine)), c.concernee);
    EXPECT_EQ(FPeriodes.EstInclueDansLedomaine(c.periode, Domaine(c.domaine)), c.incluse);
  }
}

TEST_F(Calendriers, UnionOfPeriodsStopsAtAMissingOne) {
  const uint32_t a = Periode("A", Domaine("[1..3]"));
  const uint32_t b = Periode("B", Domaine("[10,52]"));
  // Starts with a week that neither period has, to show that the result replaces the old content:
  // 40 is gone after the call.
  TypeDomaine cumul = Domaine("[40]");
  const uint32_t deux[] = {a, b};
  FPeriodes.CumulDomaines(deux, cumul);
  EXPECT_EQ(cumul.ToString(), "[1..3,10,52]");
  // With no period to add, the domain is still cleared and does not keep the previous union.
  FPeriodes.CumulDomaines({}, cumul);
  EXPECT_EQ(cumul.ToString(), "[]");
  const uint32_t avecAbsente[] = {a, FPeriodes.NumeroMax() + 1, b};
  EXPECT_THROW(FPeriodes.CumulDomaines(avecAbsente, cumul), EExceptionArticleInexistant);
  // The periods are added in order and the exception undoes nothing: A is already in the result,
  // B, after the missing number, is not. A caller that catches the exception must not take the
  // domain for a full union.
  EXPECT_EQ(cumul.ToString(), "[1..3]");
}

TEST_F(Calendriers, PeriodDefaultsKeysAndOrigins) {
  // The fields are filled with other values first, so that the checks prove a reset and not just
  // the state of a new record.
  TypePeriodeCalendrier p;
  p.Libelle = "reste";
  p.EstCloturee = true;
  p.OrigineCreation = O::OCPC_Expl_Hebdo;
  FPeriodes.InitialiserArticle(p);
  EXPECT_EQ(p.Couleur, 0x0066CC);
  EXPECT_FALSE(p.EstCloturee);
  EXPECT_EQ(p.OrigineCreation, O::OCPC_Utilisateur);
  EXPECT_TRUE(p.Libelle.VersChaine().empty());
  EXPECT_TRUE(p.DomainePeriode.EstVide());
  TypeCalendrier c;
  c.Rang = 3;
  FCalendriers.InitialiserArticle(c);
  EXPECT_EQ(c.Rang, 0u);

  const uint32_t annee = Periode("Année", Domaine("[1..52]"), O::OCPC_Pre_AnneeComplete);
  const uint32_t semaine1 = Periode("S1", Domaine("[1]"), O::OCPC_Expl_Hebdo);
  const uint32_t semaine2 = Periode("S2", Domaine("[2]"), O::OCPC_Expl_Hebdo);
  // Stops the test here if the repeated weekly origin was refused, as the index count below
  // depends on both weeks.
  ASSERT_NE(semaine2, 0u);
  // A second whole-year period is refused; generated periods repeat their origin freely.
  EXPECT_EQ(Periode("Autre année", Domaine("[1..52]"), O::OCPC_Pre_AnneeComplete), 0u);
  EXPECT_EQ(FPeriodes.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCPC_Pre_AnneeComplete), annee);
  // Two periods have this origin, yet the look-up gives 0: it answers for the whole-year origin,
  // which is unique, and not for generated ones.
  EXPECT_EQ(FPeriodes.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCPC_Expl_Hebdo), 0u);
  EXPECT_EQ(FPeriodes.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCPC_Utilisateur), 0u);
  // The year and the two weeks; the refused second year left no entry.
  EXPECT_EQ(FPeriodes.IndexParOrigineCreationSaufUtilisateur()->NombreArticlesIndex(), 3u);
  // Domain and label together are the key; the label alone or the domain alone may repeat.
  EXPECT_EQ(FPeriodes.NumeroDeDomaineEtLibelle(Domaine("[1]"), "s1"), semaine1);
  EXPECT_NE(Periode("S1", Domaine("[3]")), 0u);
  EXPECT_NE(Periode("S3", Domaine("[1]")), 0u);
  // Same domain and same label but for case, so it is refused, even though the origin differs from
  // that of the first S1: the origin is not part of this key.
  EXPECT_EQ(Periode("s1", Domaine("[1]")), 0u);
  EXPECT_EQ(FPeriodes.NumeroDeDomaineEtLibelle(Domaine("[1]"), "S9"), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
