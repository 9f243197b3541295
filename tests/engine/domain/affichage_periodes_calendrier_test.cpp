// The rows of a calendar's periods on a small current base: a calendar of rank 1 with a period of weeks
// 1-4 and 10-12 (one row in layout 4, two in the others, numbered labels in layout 3, sort values in
// layout 0) and a period of the whole year (no row); a calendar of rank 2 holding only the whole year
// (no table); a rank other than 1 or 2 (the window untouched); a row of the same label and weeks refused;
// the order of week sets; the date texts with their bounds.
#include "engine/domain/affichage_periodes_calendrier.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/domain/jours_ouvres.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/index_xi.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"

namespace nv::test {
namespace NV_FICHIER {

// Each pair is a run of weeks with both ends included, so {{1, 4}, {10, 12}} gives 4 + 3 = 7 weeks
// in one set.
TypeDomaine Semaines(std::initializer_list<std::pair<int, int>> ATroncons) {
  TypeDomaine domaine;
  for (auto [debut, fin] : ATroncons) domaine.InclureIntervalle(debut, fin);
  return domaine;
}

// Builds one alternance with two calendars and hands each test a window that starts out null. The
// tests fill that window through the functions under test, and the fixture frees it.
class TAffichagePeriodes : public ::testing::Test {
 protected:
  TAffichagePeriodes() {
    // The first frequency holds the whole year and the others are empty. The count of worked weeks
    // in LignesParDisposition relies on this, all 7 weeks of the cut period being counted.
    B->FParametresAnnee->InitialiserFrequences({TypeDomaine::DomainePlein(), {}, {}}, {}, true);
    const uint32_t alternance = B.Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "Std"; });
    auto calendrier = [&](uint32_t ARang) {
      return B.Article(*B->FCalendrier, [&](TypeCalendrier& c) {
        c.Rang = ARang;
        c.Libelle = "C" + std::to_string(ARang);
      });
    };
    // The period itself receives no calendar. The link article created after it is what ties it to
    // the alternance and the calendar, so the period must exist first to give its number.
    auto periode = [&](uint32_t ACalendrier, const char* ALibelle, const TypeDomaine& ASemaines) {
      const uint32_t p = B.Article(*B->FPeriodeCalendrier, [&](TypePeriodeCalendrier& c) {
        c.Libelle = ALibelle;
        c.Abreviation = "P";
        c.DomainePeriode = ASemaines;
        c.Couleur = 0x123456;
        c.EstCloturee = true;
      });
      B.Article(*B->FRelationAlternancePeriodeCalendrierCalendrier,
                [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                  l.NumeroAlternance = alternance;
                  l.NumeroCalendrier = ACalendrier;
                  l.NumeroPeriodeCalendrier = p;
                });
      return p;
    };
    // The number of the first calendar must be known before its two periods are made, since their
    // links carry it. The calendar of rank 2 is needed by its rank alone, so its number is not
    // kept.
    Calendrier1 = calendrier(1);
    Coupee = periode(Calendrier1, "Coupee", Semaines({{1, 4}, {10, 12}}));
    AnneeDansC1 = periode(Calendrier1, "Annee", TypeDomaine::DomainePlein());
    periode(calendrier(2), "Annee2", TypeDomaine::DomainePlein());
  }
  // The destructor body runs before the members are destroyed, so the window is released while the
  // base still exists.
  ~TAffichagePeriodes() override { LibererTableAffichagePeriodes(Fenetre); }

  std::vector<TypeAffichagePeriodeCalendrier> Lignes() const {
    std::vector<TypeAffichagePeriodeCalendrier> lignes;
    if (!Fenetre) return lignes;
    // Ranks start at 1 and the first rank that cannot be reached ends the loop. Each success moves
    // the window's current article, which is then copied out. Rows come in the order of the index
    // by weeks, and the expected lists below follow it.
    for (uint32_t rang = 1; Fenetre->AccederParRang(Fenetre->IndexParDomaine(), rang); ++rang)
      lignes.push_back(Fenetre->ArticleCourant());
    return lignes;
  }

  TBaseZyvCourante B;
  uint32_t Calendrier1 = 0, Coupee = 0, AnneeDansC1 = 0;
  TXiAffichagePeriodeCalendrier* Fenetre = nullptr;
};

// The same period is shown in each layout and compared row by row: weeks, label, period number and
// sort value.
TEST_F(TAffichagePeriodes, LignesParDisposition) {
  // The count covers the whole period, not one run of it. The sort values of layout 0 add it to
  // 100 times the first week of the row: 1 * 100 + 7 = 107 and 10 * 100 + 7 = 1007.
  const uint32_t n = static_cast<uint32_t>(B->FParametresAnnee->NbSemainesTravaillees(Semaines({{1, 4}, {10, 12}})));
  ASSERT_EQ(n, 7u);
  struct Cas {
    int32_t Disposition;
    std::vector<TypeDomaine> Domaines;
    std::vector<std::string> Libelles;
    std::vector<uint32_t> Identifiants;
    std::vector<uint32_t> ValeursTri;
  };
  const TypeDomaine d1 = Semaines({{1, 4}}), d2 = Semaines({{10, 12}});
  const uint32_t c = Coupee;
  const Cas cas[] = {
      {4, {Semaines({{1, 4}, {10, 12}})}, {"Coupee"}, {c}, {0}},
      {0, {d1, d2}, {"Coupee", "Coupee"}, {c, c}, {100 + n, 1000 + n}},
      {1, {d1, d2}, {"", ""}, {0, 0}, {0, 0}},
      {2, {d1, d2}, {"Coupee", "Coupee"}, {c, c}, {0, 0}},
      {3, {d1, d2}, {"Coupee (1)", "Coupee (2)"}, {c, c}, {0, 0}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Disposition);
    // The window is passed again without being emptied. Row counts of 1, then 2 each time, show
    // that a build replaces the rows of the one before.
    ConstruireAffichagePeriodesCalendrier(1, Fenetre, k.Disposition);
    const std::vector<TypeAffichagePeriodeCalendrier> lignes = Lignes();
    // A fatal check, because the loop below indexes the expected lists by the number of rows
    // found.
    ASSERT_EQ(lignes.size(), k.Domaines.size()) << "the whole-year period gives no row";
    for (size_t i = 0; i < lignes.size(); ++i) {
      EXPECT_EQ(lignes[i].DomainePeriode, k.Domaines[i]);
      EXPECT_EQ(lignes[i].LibellePeriode.VersChaine(), k.Libelles[i]);
      EXPECT_EQ(lignes[i].Identifiant, k.Identifiants[i]);
      EXPECT_EQ(lignes[i].ValeurTri, k.ValeursTri[i]);
      EXPECT_EQ(lignes[i].Couleur, 0x123456);
      EXPECT_TRUE(lignes[i].EstCloturee);
      // The conditional takes the whole || expression as its test: layouts 4 and 0 carry the
      // abbreviation, the other three leave it empty.
      EXPECT_EQ(lignes[i].Abreviation.VersChaine(), k.Disposition == 4 || k.Disposition == 0 ? "P" : "");
    }
  }
}

// 24 letters and " (1)" would make 28 characters. The 25 kept are the letters and the space, so
// the number is lost and both rows bear the same label. They still coexist because their weeks
// differ.
TEST_F(TAffichagePeriodes, LeLibelleNumeroteEstCoupeA25Caracteres) {
  TypePeriodeCalendrier p = B->FPeriodeCalendrier->Get(Coupee);
  p.Libelle = std::string(24, 'x');
  B->FPeriodeCalendrier->ModifierArticle(Coupee, p);
  ConstruireAffichagePeriodesCalendrier(1, Fenetre, 3);
  const std::vector<TypeAffichagePeriodeCalendrier> lignes = Lignes();
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].LibellePeriode.VersChaine(), std::string(24, 'x') + " ");
}

TEST_F(TAffichagePeriodes, CalendrierDeLAnneeEntiereEtRangHorsLimites) {
  ConstruireAffichagePeriodesCalendrier(2, Fenetre, 2);
  EXPECT_EQ(Fenetre, nullptr) << "only whole-year periods: no table";

  ConstruireAffichagePeriodesCalendrier(1, Fenetre, 2);
  // The pointer is kept to show that a rank out of range neither frees nor rebuilds the table:
  // same address, same two rows.
  TXiAffichagePeriodeCalendrier* avant = Fenetre;
  ASSERT_NE(avant, nullptr);
  for (uint32_t rang : {0u, 3u}) {
    ConstruireAffichagePeriodesCalendrier(rang, Fenetre, 2);
    EXPECT_EQ(Fenetre, avant);
    EXPECT_EQ(Fenetre->NombreArticles(), 2u);
  }
  EXPECT_EQ(FenetreAffichagePeriodes(3), nullptr);
  EXPECT_NE(FenetreAffichagePeriodes(2), nullptr);
}

// Rows are added one period at a time to an empty table, without the full build, so that the
// answer of each addition can be seen.
TEST_F(TAffichagePeriodes, LigneEnDoubleRefuseeParLIndex1) {
  CreerTableAffichagePeriodes(Fenetre);
  EXPECT_TRUE(AjouterPeriodeCalendrier(Coupee, *Fenetre, 4, Calendrier1));
  EXPECT_FALSE(AjouterPeriodeCalendrier(Coupee, *Fenetre, 4, Calendrier1));
  EXPECT_EQ(Fenetre->NombreArticles(), 1u);
  EXPECT_TRUE(AjouterPeriodeCalendrier(Coupee, *Fenetre, 2, Calendrier1)) << "other weeks, same label";
  EXPECT_FALSE(AjouterPeriodeCalendrier(9999, *Fenetre, 2, Calendrier1));

  // Only the label of the key is filled in. The search finds the single row of layout 4 and the
  // two rows of layout 2, hence 3.
  TypeAffichagePeriodeCalendrier cle;
  cle.LibellePeriode = "COUPEE";
  ListeCardinal trouves;
  Fenetre->IndexParLibelle()->TrouverNumeros_(&cle, 1, trouves);
  EXPECT_EQ(trouves.Count(), 3) << "the label alone, without case";
}

// The set holding the first week that the other lacks comes first. Weeks 1-4 against 1-3 differ at
// week 4, so the longer set precedes the shorter one, and an empty set comes after week 52 alone.
TEST(ComparerDomainesAffichage, PremiereSemaineDifferente) {
  struct Cas {
    TypeDomaine A, B;
    int Attendu;
  };
  const Cas cas[] = {
      {Semaines({{1, 4}}), Semaines({{1, 4}}), 0},
      {Semaines({{1, 4}}), Semaines({{2, 4}}), -1},
      {Semaines({{3, 3}}), Semaines({{1, 1}, {4, 4}}), 1},
      {Semaines({{1, 4}}), Semaines({{1, 3}}), -1},
      {TypeDomaine(), Semaines({{52, 52}}), 1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerDomainesAffichage(c.A, c.B), c.Attendu);
    // Swapping the operands must flip the sign, otherwise the order would depend on which set is
    // passed first.
    EXPECT_EQ(ComparerDomainesAffichage(c.B, c.A), -c.Attendu);
  }
}

TEST(DatesAffichage, BorneesParLAnnee) {
  // Week 1 runs from 26 August to 1 September, so the first day opens week 2 and the last day
  // falls in week 4. Only the start is raised to the first day and only the end is lowered to the
  // last: week 1 alone therefore ends on the 1st, before its start on the 2nd.
  const TDateTime lundi1 = JourEssai(2024, 8, 26);
  const TDateTime premier = JourEssai(2024, 9, 2), dernier = JourEssai(2024, 9, 20);
  const std::string sept = NomMois(9, true);
  struct Cas {
    TypeDomaine Domaine;
    std::string Debut, Fin;
  };
  const Cas cas[] = {
      {Semaines({{1, 1}}), "2 " + sept + " 24", "1 " + sept + " 24"},  // week 1 before the first day
      {Semaines({{2, 3}}), "2 " + sept + " 24", "15 " + sept + " 24"},
      {Semaines({{3, 5}}), "9 " + sept + " 24", "20 " + sept + " 24"},  // the end brought down
      {TypeDomaine(), "", ""},
  };
  for (const Cas& c : cas) {
    // The texts start non-empty so that the empty set has to clear them, not merely leave them
    // alone.
    std::string debut = "x", fin = "x";
    DateDebutAffichage(c.Domaine, 0, debut, premier, lundi1);
    DateFinAffichage(c.Domaine, 0, fin, dernier, lundi1);
    EXPECT_EQ(debut, c.Debut);
    EXPECT_EQ(fin, c.Fin);
  }
  // The second argument shifts the start by days: week 2 begins on Monday 2 September, and 2 days
  // later is the 4th.
  std::string decale;
  DateDebutAffichage(Semaines({{2, 2}}), 2, decale, premier, lundi1);
  EXPECT_EQ(decale, "4 " + sept + " 24");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
