// The pupils of the timetable and the pupils read from the national files: what a new pupil holds,
// leaving by a date, the look-ups over both school years, the national division by name, the
// responsibles (a person named twice), the subjects of one year, and the national pupils' responsibles
// records, groups and subjects.
#include <gtest/gtest.h>

#include "core/date_heure.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_mef.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreAnnee;
using R = TypeIndiceRechercheResponsable;

// Tests two parallel pupil tables, the timetable's and the national one, and the relation tables
// that hang on them. The fixture prepares the base, registers an empty exit regime and stops both
// tables' clocks at this moment; pupils are created only after that, since a new pupil takes the
// regime's number. The tests then link pupils to classes of study, divisions, responsibles,
// subjects and groups, and read the links back from both ends. Creation returns the new number, or
// 0 when a unique key is already taken.
const TDateTime Aujourdhui = EncoderDate(2026, 3, 10) + 0.5;  // noon

class Eleves : public ::testing::Test {
 protected:
  // The order matters: the empty exit regime has to exist and be made known through
  // SetNumeroArticleVide before a pupil is initialised, because InitialiserArticle copies its
  // number into both years.
  Eleves() : FFabrique(*B.BaseXi, JeuZYV()) {
    EnregistrerArticlesReserves(*B.BaseXi);
    TypeRegimeSortie vide;
    B->FRegimeSortie->InitialiserArticle(vide);
    FRegimeVide = B->FRegimeSortie->CreerCS(vide);
    B->FRegimeSortie->SetNumeroArticleVide(FRegimeVide);
    // Each table has its own clock. Fixing both makes a date of 0, meaning today, give 10 March
    // 2026 on whatever day the tests run.
    B->FEleve->SetHorloge([] { return Aujourdhui; });
    B->FEleveGEP->SetHorloge([] { return Aujourdhui; });
  }

  // An exit date of 0 means that the pupil has not left. The fields are set after
  // InitialiserArticle, which would otherwise reset them.
  uint32_t Eleve(const char* ANom, TDateTime ASortie = 0) {
    TypeEleve eleve;
    B->FEleve->InitialiserArticle(eleve);
    eleve.Nom = ANom;
    eleve.DateSortieEtablissement = ASortie;
    return B->FEleve->CreerCS(eleve);
  }
  uint32_t EleveGEP(const char* ANom, TDateTime ASortie = 0) {
    TypeEleveGEP eleve;
    B->FEleveGEP->InitialiserArticle(eleve);
    eleve.Nom = ANom;
    eleve.DateSortieEtablissement = ASortie;
    return B->FEleveGEP->CreerCS(eleve);
  }
  // Works for both tables, since both kinds of pupil keep their years under the same field. The
  // record is read, changed and written back whole, so its other fields keep their values.
  template <class T>
  void Annees(TXiTableCS<T>& ATable, uint32_t AEleve, uint32_t AEnCours, uint32_t APrecedente) {
    T eleve = ATable.Get(AEleve);
    eleve.InfosAnnees[G::IA_EnCours].NumeroMEF = AEnCours;
    eleve.InfosAnnees[G::IA_Precedente].NumeroMEF = APrecedente;
    ATable.ModifierCS(AEleve, eleve);
  }

  // B must be declared before FFabrique, which is constructed from *B.BaseXi; at the end of a test
  // FFabrique is then also destroyed first.
  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles FFabrique;
  uint32_t FRegimeVide = 0;
};

TEST_F(Eleves, NewPupilsOfBothTablesStartWithTheEmptyExitRegimeAndNoNationalIdentifier) {
  // The establishment has to exist before the pupil is initialised, because its number is read at
  // that moment and stored in the new record.
  FFabrique.Creer("TXiEtablissementBase");
  const uint32_t principal = B->FEtablissementBase->NumeroPrincipal();
  ASSERT_NE(principal, 0u);

  // The expected year: zero everywhere except for the exit regime.
  TypeInfoAnnee annee{};
  annee.NumeroRegimeSortie = FRegimeVide;

  TypeEleve eleve, eleveAttendu;
  B->FEleve->InitialiserArticle(eleve);
  // The expected record starts from the blank one and sets only the fields in which a new pupil
  // differs from it: the two years, the default establishment and IdPrv.
  B->FEleve->ViderArticle(eleveAttendu);
  eleveAttendu.InfosAnnees[G::IA_EnCours] = eleveAttendu.InfosAnnees[G::IA_Precedente] = annee;
  eleveAttendu.NumeroDefautEtablissement = principal;
  eleveAttendu.IdPrv = 0xFFFFFFFF;
  // An empty result means that no catalogued field differs, so the check also covers the fields
  // not named here.
  EXPECT_TRUE(B->FEleve->GetInfosChamps()->CompareContenus(&eleve, &eleveAttendu).empty());
  EXPECT_NE(B->FEleve->CreerCS(eleve), 0u);

  TypeEleveGEP gep, gepAttendu;
  B->FEleveGEP->InitialiserArticle(gep);
  B->FEleveGEP->ViderArticle(gepAttendu);
  // The same years and IdPrv as in the other table, but no default establishment is expected.
  gepAttendu.InfosAnnees[G::IA_EnCours] = gepAttendu.InfosAnnees[G::IA_Precedente] = annee;
  gepAttendu.IdPrv = 0xFFFFFFFF;
  EXPECT_TRUE(B->FEleveGEP->GetInfosChamps()->CompareContenus(&gep, &gepAttendu).empty());
  EXPECT_NE(B->FEleveGEP->CreerCS(gep), 0u);

  // Without establishment the default one is 0.
  B->FEtablissementBase->Vider();
  // The record is reused on purpose: it still holds the number of the former establishment, which
  // has to be overwritten with 0.
  B->FEleve->InitialiserArticle(eleve);
  EXPECT_EQ(eleve.NumeroDefautEtablissement, 0u);
}

TEST_F(Eleves, InitialisingAYearClearsEverythingButTheExitRegime) {
  TypeInfoAnnee annee;
  // Each field first gets a value other than its default, so one that the initialisation forgets
  // would show below.
  annee.NumeroMEF = 4;
  annee.Redoublant = true;
  annee.NumeroRegimeEleve = 2;
  annee.NumeroRegimeSortie = 9;
  annee.NumeroStatutEleve = 3;
  annee.DateDebutScolarite = EncoderDate(2025, 9, 1);
  annee.DateFinScolarite = EncoderDate(2026, 7, 4);
  annee.NomClasse = "3A";
  B->FEleveGEP->InitialiserInfoAnnee(annee);
  EXPECT_EQ(annee.NumeroMEF, 0u);
  EXPECT_FALSE(annee.Redoublant);
  EXPECT_EQ(annee.NumeroRegimeEleve, 0u);
  // The regime 9 is replaced by the number of the empty regime, not by 0 like the other numbers.
  EXPECT_EQ(annee.NumeroRegimeSortie, FRegimeVide);
  EXPECT_EQ(annee.NumeroStatutEleve, 0u);
  EXPECT_EQ(annee.DateDebutScolarite, 0);
  EXPECT_EQ(annee.DateFinScolarite, 0);
  EXPECT_EQ(annee.NomClasse.VersChaine(), "");
}

TEST_F(Eleves, LeavingOnTheDateItselfIsNotHavingLeft) {
  const TDateTime jour = EncoderDate(2026, 3, 10);
  struct TCas {
    const char* Nom;
    TDateTime Sortie, Date;
    bool Parti;
  };
  // Date 0 stands for the clock's today. The exit date is midnight and the clock says noon, so
  // comparing raw moments would count a pupil leaving today as gone; whole days are compared
  // instead. An exit on 9 March is before 10 March and counts as having left.
  const TCas cas[] = {
      {"never left", 0, 0, false},
      {"leaves today, asked for today", jour, 0, false},
      {"left yesterday, asked for today", jour - 1, 0, true},
      {"leaves tomorrow, asked for today", jour + 1, 0, false},
      {"leaves on the date", jour, jour, false},
      {"left the day before the date", jour, jour + 1, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Both tables are emptied each turn, so that each case rests on a single pupil in each.
    B->FEleve->Vider();
    B->FEleveGEP->Vider();
    // The two tables answer the same question under different method names and have to agree.
    EXPECT_EQ(B->FEleve->LEleveNumeroEstSortiDeLEtablissement(Eleve("A", c.Sortie), c.Date), c.Parti);
    EXPECT_EQ(B->FEleveGEP->AQuitteLEtablissement(EleveGEP("A", c.Sortie), c.Date), c.Parti);
  }
  // One past the highest number is no pupil: the answer is false, not an error.
  EXPECT_FALSE(B->FEleve->LEleveNumeroEstSortiDeLEtablissement(B->FEleve->NumeroMax() + 1, 0));
  EXPECT_FALSE(B->FEleveGEP->AQuitteLEtablissement(B->FEleveGEP->NumeroMax() + 1, 0));
}

TEST_F(Eleves, LookUpsOverBothYearsListAPupilOnce) {
  const uint32_t m1 = FFabrique.Creer("TXiMEF"), m2 = FFabrique.Creer("TXiMEF");
  const uint32_t g1 = FFabrique.Creer("TXiMEFGEP"), g2 = FFabrique.Creer("TXiMEFGEP");
  const uint32_t a = Eleve("A"), b = Eleve("B"), c = Eleve("C");
  // Pupil a has m1 in both years, b only in the previous year, and c has m2 in the current one.
  // The national pupils below follow the same pattern.
  Annees(*B->FEleve, a, m1, m1);
  Annees(*B->FEleve, b, 0, m1);
  Annees(*B->FEleve, c, m2, 0);
  const uint32_t ga = EleveGEP("A"), gb = EleveGEP("B"), gc = EleveGEP("C");
  Annees(*B->FEleveGEP, ga, g1, g1);
  Annees(*B->FEleveGEP, gb, 0, g1);
  Annees(*B->FEleveGEP, gc, g2, 0);

  struct TCas {
    const char* Nom;
    TypeGenresAnnees Genres;
    std::vector<int> Attendus;  // indexes among (a, b, c)
  };
  // Over both years a matches twice and must appear once. Pupil b is found only when the previous
  // year is among those asked for, and an empty set of years finds nobody.
  const TCas cas[] = {
      {"both years", {G::IA_EnCours, G::IA_Precedente}, {0, 1}},
      {"current year", {G::IA_EnCours}, {0}},
      {"previous year", {G::IA_Precedente}, {0, 1}},
      {"no year", {}, {}},
  };
  for (const TCas& cs : cas) {
    SCOPED_TRACE(cs.Nom);
    TCardinalDynArray eleves, elevesGEP;
    // The expected indexes are turned into the numbers of each table, so one row of cases serves
    // both.
    for (int i : cs.Attendus) {
      eleves.push_back((TCardinalDynArray{a, b, c})[i]);
      elevesGEP.push_back((TCardinalDynArray{ga, gb, gc})[i]);
    }
    EXPECT_EQ(B->FEleve->NumerosArticlesDeMEFNumero(m1, cs.Genres), eleves);
    EXPECT_EQ(B->FEleveGEP->NumerosArticlesDeMEFNumero(g1, cs.Genres), elevesGEP);
  }
  // The exit regime of every new pupil, over both years: each pupil once.
  EXPECT_EQ(B->FEleve->NumerosArticlesDeRegimeSortieNumero(FRegimeVide, {G::IA_EnCours, G::IA_Precedente}),
            (TCardinalDynArray{a, b, c}));
  // A pupil may keep MEF 0 in both years.
  EXPECT_EQ(B->FEleve->NumerosArticlesDeMEFNumero(0, {G::IA_EnCours, G::IA_Precedente}), (TCardinalDynArray{b, c}));
}

TEST_F(Eleves, TheNationalDivisionIsMatchedByItsExactName) {
  const uint32_t division = FFabrique.Creer("TXiDivisionGEP");
  // The division made by the factory is read, renamed and written back, which gives the look-up a
  // known name to match.
  TypeDivisionGEP d = B->FDivisionGEP->Get(division);
  d.Nom = "3eA";
  B->FDivisionGEP->ModifierCS(division, d);
  // The pupil holds the division's name as text rather than its number, so the look-up has to go
  // from the number to the name and from there to the pupils.
  auto avecDivision = [&](const char* ANom, const char* ADivision) {
    TypeEleve eleve;
    B->FEleve->InitialiserArticle(eleve);
    eleve.Nom = ANom;
    eleve.NomDivisionGEP = ADivision;
    return B->FEleve->CreerCS(eleve);
  };
  const uint32_t exact = avecDivision("A", "3eA");
  // These two differ from the division only by the case of one letter and by a space at the end;
  // neither may be found.
  avecDivision("B", "3EA");
  avecDivision("C", "3eA ");
  const uint32_t exact2 = avecDivision("D", "3eA");
  EXPECT_EQ(B->FEleve->NumerosArticlesDeDivisionGEPNumero(division), (TCardinalDynArray{exact, exact2}));
  EXPECT_EQ(B->FEleve->NumerosArticlesDeDivisionGEPNumero(division + 1), TCardinalDynArray{});
}

TEST_F(Eleves, APersonNamedAsBothResponsiblesIsListedTwiceBothWays) {
  const uint32_t p = FFabrique.Creer("TXiResponsable");
  const uint32_t q = FFabrique.Creer("TXiResponsable");
  const uint32_t a = Eleve("A"), b = Eleve("B"), c = Eleve("C");
  // A responsible number of 0 leaves that side empty. The two flags say, side by side, whether the
  // person is convened.
  auto responsables = [&](uint32_t AEleve, uint32_t AR1, uint32_t AR2, bool AConvoque1, bool AConvoque2) {
    TypeResponsablesEleve r;
    B->FResponsablesEleve->InitialiserArticle(r);
    r.NumeroEleve = AEleve;
    r.NumeroResponsable1 = AR1;
    r.NumeroResponsable2 = AR2;
    r.Responsable1Convoque = AConvoque1;
    r.Responsable2Convoque = AConvoque2;
    return B->FResponsablesEleve->CreerCS(r);
  };
  // The same person on both sides, convened only as the second: this separates answers given per
  // side from answers given per person.
  const uint32_t ra = responsables(a, p, p, false, true);
  const uint32_t rb = responsables(b, q, 0, true, false);
  auto* table = B->FResponsablesEleve;
  EXPECT_EQ(responsables(a, q, 0, false, false), 0u);  // one article per pupil

  struct TCas {
    uint32_t Eleve;
    R Selecteur;
    TCardinalDynArray Responsables, Convoques;
  };
  // For a, searching both sides gives p twice, but only once among the convened, since the first
  // side's flag is off. For b the empty second side is skipped and not returned as a 0. Pupil c
  // has no record and gives empty lists.
  const TCas cas[] = {
      {a, R::tRechercheTous, {p, p}, {p}}, {a, R::tRecherche1, {p}, {}},     {a, R::tRecherche2, {p}, {p}},
      {a, R::tRechercheNone, {}, {}},      {b, R::tRechercheTous, {q}, {q}}, {b, R::tRecherche2, {}, {}},
      {c, R::tRechercheTous, {}, {}},
  };
  for (const TCas& cs : cas) {
    SCOPED_TRACE(testing::Message() << cs.Eleve << " " << static_cast<int>(cs.Selecteur));
    EXPECT_EQ(table->NumerosResponsablesDEleveNumero(cs.Eleve, cs.Selecteur), cs.Responsables);
    EXPECT_EQ(table->NumerosResponsablesConvoquesDEleveNumero(cs.Eleve, cs.Selecteur), cs.Convoques);
    // The count follows the list, so a person named twice counts as two.
    EXPECT_EQ(table->NombreResponsablesDeEleveNumero(cs.Eleve, cs.Selecteur), cs.Responsables.size());
  }
  // From the person's end the pupil is listed once per side, hence twice.
  EXPECT_EQ(table->NumerosElevesDeResponsableNumero(p), (TCardinalDynArray{a, a}));
  EXPECT_EQ(table->NombreDElevesDeResponsableNumero(p), 2u);
  // This one lists records rather than pupils, and ra appears once although both its sides match.
  EXPECT_EQ(table->NumerosArticlesDeResponsable1ou2DeNumero(p), (TCardinalDynArray{ra}));
  EXPECT_EQ(table->NumeroResponsable2DEleveNumero(b), 0u);  // the first one is set, not the second
  EXPECT_EQ(table->NumeroResponsable1DEleveNumero(b), q);
  // The side matters: q is the first responsible of b, so the record is found on side 1 and the
  // answer is 0 on side 2. Without a record, as for c, it is 0 too.
  EXPECT_EQ(table->NumeroResponsablesEleveDEleveEtResp1Numero(b, q), rb);
  EXPECT_EQ(table->NumeroResponsablesEleveDEleveEtResp2Numero(b, q), 0u);
  EXPECT_EQ(table->NumeroResponsablesEleveDEleveEtResp1Numero(c, q), 0u);
  // The selector that gave no responsible above still gives the pupil's record here.
  EXPECT_EQ(table->NumerosArticlesDEleveNumero(b, R::tRechercheNone), (TCardinalDynArray{rb}));

  TypeResponsablesEleve nouveau;
  table->InitialiserArticle(nouveau);
  // A new record has both of these flags switched on.
  EXPECT_TRUE(nouveau.DestinataireInfosEleve1 && nouveau.DestinataireInfosEleve2);
  EXPECT_EQ(nouveau.NumeroEleve, 0u);
}

TEST_F(Eleves, TheSubjectsOfOneYearFromAnOrder) {
  const uint32_t a = Eleve("A"), b = Eleve("B");
  uint32_t matieres[4];
  for (uint32_t& m : matieres) m = FFabrique.Creer("TXiMatiere");
  auto lien = [&](uint32_t AEleve, uint32_t AMatiere, G AAnnee, uint32_t AOrdre) {
    TypeRelationMatiereEleve r;
    B->FRelationMatiereEleve->InitialiserArticle(r);
    r.NumeroEleve = AEleve;
    r.NumeroMatiere = AMatiere;
    r.GenreAnnee = AAnnee;
    r.Ordre = AOrdre;
    return B->FRelationMatiereEleve->CreerCS(r);
  };
  // The orders are created as 2, 0, 1, so a list in creation order would not match the expected
  // one.
  const uint32_t l2 = lien(a, matieres[0], G::IA_EnCours, 2);
  const uint32_t l0 = lien(a, matieres[1], G::IA_EnCours, 0);
  const uint32_t l1 = lien(a, matieres[2], G::IA_EnCours, 1);
  const uint32_t precedente = lien(a, matieres[3], G::IA_Precedente, 0);
  // A link of another pupil with order 0: it must stay out of the lists of a, and it is the lower
  // neighbour needed for the large order tested at the end.
  lien(b, matieres[0], G::IA_EnCours, 0);
  // Refused although order 5 is free: the key is pupil, subject and year, without the order. The
  // next line shows the same subject accepted for the other year.
  EXPECT_EQ(lien(a, matieres[0], G::IA_EnCours, 5), 0u);  // once per year
  EXPECT_NE(lien(a, matieres[0], G::IA_Precedente, 5), 0u);

  auto* table = B->FRelationMatiereEleve;
  EXPECT_EQ(table->NumerosArticlesDEleveNumeroSurGenreAnnee(a, G::IA_EnCours, 0), (TCardinalDynArray{l0, l1, l2}));
  // The last argument is the lowest order wanted, itself included: from 1 gives l1 and l2, from 3
  // nothing.
  EXPECT_EQ(table->NumerosArticlesDEleveNumeroSurGenreAnnee(a, G::IA_EnCours, 1), (TCardinalDynArray{l1, l2}));
  EXPECT_EQ(table->NumerosArticlesDEleveNumeroSurGenreAnnee(a, G::IA_EnCours, 3), TCardinalDynArray{});
  // The previous year now holds two links, of orders 0 and 5; the lower one comes first.
  EXPECT_EQ(table->NumerosArticlesDEleveNumeroSurGenreAnnee(a, G::IA_Precedente, 0).front(), precedente);
  EXPECT_EQ(table->NumeroArticleDeGenreAnneeEleveEtMatiere(G::IA_EnCours, a, matieres[2]), l1);

  // An order of 2^31 or more (negative to the index) is at least any smaller order, and only that.
  const uint32_t grand = lien(b, matieres[1], G::IA_EnCours, 0x80000000u);
  // The link of order 0 is below 1 and drops out, leaving only the large one.
  EXPECT_EQ(table->NumerosArticlesDEleveNumeroSurGenreAnnee(b, G::IA_EnCours, 1), (TCardinalDynArray{grand}));
  // 0x80000000 is one less than the order asked for, so nothing qualifies. Both answers are those
  // of an unsigned comparison.
  EXPECT_EQ(table->NumerosArticlesDEleveNumeroSurGenreAnnee(b, G::IA_EnCours, 0x80000001u), TCardinalDynArray{});
}

TEST_F(Eleves, NationalResponsiblesGroupsAndSubjects) {
  // A responsibles record with national identifier 0 is a valid article.
  TypeResponsablesEleveGEP r;
  B->FResponsablesEleveGEP->InitialiserArticle(r);
  const uint32_t zero = B->FResponsablesEleveGEP->CreerCS(r);
  ASSERT_NE(zero, 0u);
  EXPECT_EQ(B->FResponsablesEleveGEP->NumeroArticleDEREGEPNumero(0), zero);
  // The same record again, still with identifier 0: a 0 counts here as an ordinary key value and
  // not as a missing one, so the second creation fails.
  EXPECT_EQ(B->FResponsablesEleveGEP->CreerCS(r), 0u);  // the identifier is unique
  // The table has no index to offer under this accessor, so a caller must expect a null pointer.
  EXPECT_EQ(B->FResponsablesEleveGEP->IndexParIdent(), nullptr);

  const uint32_t eleve = EleveGEP("A");
  const uint32_t m1 = FFabrique.Creer("TXiMatiereGEP"), m2 = FFabrique.Creer("TXiMatiereGEP");
  auto matiere = [&](uint32_t ARang, uint32_t AMatiere) {
    TypeRelationMatiereEleveGEP lien;
    B->FRelationMatiereEleveGEP->InitialiserArticle(lien);
    lien.NumeroEleveGEP = eleve;
    lien.Rang = ARang;
    lien.NumeroMatiereGEP = AMatiere;
    return B->FRelationMatiereEleveGEP->CreerCS(lien);
  };
  // Rank 2 is created first, so the list expected below can only come from sorting by rank.
  const uint32_t rang2 = matiere(2, m1);
  const uint32_t rang1 = matiere(1, m1);     // the same subject at another rank
  const uint32_t rang1bis = matiere(1, m2);  // the same rank, another subject
  EXPECT_NE(rang1bis, 0u);
  // Refused because pupil, rank and subject all repeat. The two links before it each changed one
  // of them and were accepted.
  EXPECT_EQ(matiere(2, m1), 0u);
  EXPECT_EQ(B->FRelationMatiereEleveGEP->NumerosArticlesDEleveGEPNumero(eleve),
            (TCardinalDynArray{rang1, rang1bis, rang2}));

  const uint32_t g1 = FFabrique.Creer("TXiGroupeGEP"), g2 = FFabrique.Creer("TXiGroupeGEP");
  EXPECT_EQ(B->FRelationGroupeEleveGEP->NumerosGroupesGEPDEleveGEPNumero(eleve), TCardinalDynArray{});
  // g2 is linked before g1, yet the groups come back as g1, g2: the list does not follow the order
  // in which the links were made.
  for (uint32_t g : {g2, g1}) {
    TypeRelationGroupeEleveGEP lien;
    B->FRelationGroupeEleveGEP->InitialiserArticle(lien);
    lien.NumeroEleveGEP = eleve;
    lien.NumeroGroupeGEP = g;
    EXPECT_NE(B->FRelationGroupeEleveGEP->CreerCS(lien), 0u);
  }
  EXPECT_EQ(B->FRelationGroupeEleveGEP->NumerosGroupesGEPDEleveGEPNumero(eleve), (TCardinalDynArray{g1, g2}));
  // The same links read from the group's end.
  EXPECT_EQ(B->FRelationGroupeEleveGEP->NumerosElevesGEPDeGroupeGEPNumero(g2), (TCardinalDynArray{eleve}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
