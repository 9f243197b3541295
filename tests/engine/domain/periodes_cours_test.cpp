// The calendar periods of a course: a calendar of terms gives the terms its potential weeks meet and
// not the whole year; the whole year stands alone for calendar 0 or a calendar of it only; a calendar of
// no period gives none; the walk stops at the first true and puts the period table back. The per-period
// counts of teachers, classes and parts, and their neutral values without a period.
#include "engine/domain/periodes_cours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Calendar 1: terms T1 (1-13), T2 (14-26), T3 (27-52) and the whole year; calendar 0: the whole year;
// calendar 2: the whole year only; calendar 3: no period.
struct TPeriodesEssai {
  TMoteurEssai M;
  uint32_t Annee = 0, T1 = 0, T2 = 0, T3 = 0;
  uint32_t Termes = 0, SeulementAnnee = 0, SansPeriode = 0;

  TPeriodesEssai() {
    const uint32_t alternance = M.B.Alternance("A");
    Annee = M.B.AnneeComplete();
    T1 = M.B.Periode("T1", SemainesEssai(1, 13));
    T2 = M.B.Periode("T2", SemainesEssai(14, 26));
    T3 = M.B.Periode("T3", SemainesEssai(27, 52));
    Termes = M.B.Calendrier(1);
    SeulementAnnee = M.B.Calendrier(2);
    SansPeriode = M.B.Calendrier(3);
    for (uint32_t periode : {Annee, T1, T2, T3}) M.B.Lien(alternance, Termes, periode);
    M.B.Lien(alternance, 0, Annee);
    M.B.Lien(alternance, SeulementAnnee, Annee);
  }

  uint32_t Cours(uint32_t ACalendrier, const TypeDomaine& APotentiel,
                 std::vector<std::pair<G, uint32_t>> ARessources = {}) {
    const uint32_t numero =
        M.CreerCours({.Semaines = APotentiel, .Completer = [&](TypeCours& k) { k.NumeroCalendrier = ACalendrier; }});
    for (const auto& [genre, ressource] : ARessources) M.B.Relation(numero, genre, ressource, APotentiel);
    M.B->FCours->AccederParNumero(numero);
    return numero;
  }

  // The periods visited, as their labels.
  std::vector<std::string> Visitees() {
    std::vector<std::string> visitees;
    ParcoursPeriodesDuCoursCourant(*M.B, [&](const TypeDomaine& ASemaines) {
      const TypePeriodeCalendrier& periode = M.B->FPeriodeCalendrier->ArticleCourant();
      EXPECT_EQ(periode.DomainePeriode, ASemaines);
      visitees.push_back(periode.Libelle.VersChaine());
      return false;
    });
    return visitees;
  }
};

TEST(PeriodesCours, ThePeriodsOfTheCalendarThatMeetThePotentialWeeks) {
  struct Cas {
    const char* Nom;
    uint32_t TPeriodesEssai::*Calendrier;  // null: calendar 0
    TypeDomaine Potentiel;
    std::vector<std::string> Attendues;
  };
  const Cas cas[] = {
      {"terms met by weeks 10-20", &TPeriodesEssai::Termes, SemainesEssai(10, 20), {"T1", "T2"}},
      {"every term, never the year", &TPeriodesEssai::Termes, SemainesEssai(1, 52), {"T1", "T2", "T3"}},
      {"calendar 0: the year", nullptr, SemainesEssai(5, 6), {"Année"}},
      {"a calendar of the year only", &TPeriodesEssai::SeulementAnnee, SemainesEssai(5, 6), {"Année"}},
      {"a calendar of no period", &TPeriodesEssai::SansPeriode, SemainesEssai(1, 52), {}},
      {"no potential week", &TPeriodesEssai::Termes, TypeDomaine::DomaineVide(), {}},
  };
  for (const Cas& c : cas) {
    TPeriodesEssai P;
    P.Cours(c.Calendrier ? P.*c.Calendrier : 0, c.Potentiel);
    EXPECT_EQ(P.Visitees(), c.Attendues) << c.Nom;
  }
}

TEST(PeriodesCours, TheWalkStopsAtTheFirstTrueAndPutsThePeriodTableBack) {
  TPeriodesEssai P;
  P.Cours(P.Termes, SemainesEssai(1, 52));
  P.M.B->FPeriodeCalendrier->AccederParNumero(P.Annee);
  uint32_t visites = 0;
  EXPECT_TRUE(ParcoursPeriodesDuCoursCourant(*P.M.B, [&](const TypeDomaine&) { return ++visites == 2; }));
  EXPECT_EQ(visites, 2u);
  EXPECT_EQ(P.M.B->FPeriodeCalendrier->NumArticleCourant(), P.Annee);
  P.M.B->FCours->AccederParNumero(0);
  EXPECT_FALSE(ParcoursPeriodesDuCoursCourant(*P.M.B, [](const TypeDomaine&) { return true; })) << "no course";
}

TEST(PeriodesCours, CountsOfTeachersClassesAndPartsOverThePeriods) {
  TPeriodesEssai P;
  const uint32_t p1 = P.M.B.Professeur(), p2 = P.M.B.Professeur(2);
  const uint32_t classe = P.M.B.Classe(), partie = P.M.B.Partie(classe), partie2 = P.M.B.Partie(classe);
  const uint32_t cours = P.Cours(P.Termes, SemainesEssai(1, 52));
  P.M.B.Relation(cours, G::Professeur, p1, SemainesEssai(1, 52));
  P.M.B.Relation(cours, G::Professeur, p2, SemainesEssai(14, 26));
  P.M.B.Relation(cours, G::Professeur, p2, SemainesEssai(20, 26));  // a second row of the same teacher
  P.M.B.Relation(cours, G::Classe, classe, SemainesEssai(1, 13));
  P.M.B.Relation(cours, G::PartieDivision, partie, SemainesEssai(1, 26));
  P.M.B.Relation(cours, G::PartieDivision, partie2, SemainesEssai(1, 5));
  // T1: 1 teacher, class + 2 parts; T2: 3 teacher rows, 1 part; T3: 1 teacher, nothing else.
  const TypeComptesPeriodesCours comptes = ComptesPeriodesDuCoursCourant(*P.M.B);
  EXPECT_EQ(comptes.NombrePeriodes, 3u);
  EXPECT_EQ(comptes.MaxProfs, 3u);
  EXPECT_EQ(comptes.MinProfs, 1u);
  EXPECT_EQ(comptes.MaxClassesEtParties, 3u);
  EXPECT_EQ(comptes.MinClassesEtParties, 0u);
  EXPECT_EQ(comptes.MaxParties, 2u);
  EXPECT_EQ(NombreMaxProfsSurPeriodes(*P.M.B), 3u);

  P.Cours(P.SansPeriode, SemainesEssai(1, 52), {{G::Professeur, p1}, {G::Classe, classe}});
  const TypeComptesPeriodesCours aucune = ComptesPeriodesDuCoursCourant(*P.M.B);
  EXPECT_EQ(aucune.NombrePeriodes, 0u);
  EXPECT_EQ(aucune.MaxProfs, 0u);
  EXPECT_EQ(aucune.MinProfs, TypeComptesPeriodesCours::Aucun);
  EXPECT_EQ(aucune.MaxClassesEtParties, 0u);
  EXPECT_EQ(aucune.MinClassesEtParties, TypeComptesPeriodesCours::Aucun);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
