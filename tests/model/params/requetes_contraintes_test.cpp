// The constraint, contract, availability and absence queries of a timetable base: the constraints record
// of each genre (a part gets its class's maxima, a deleted constraints article gives the defaults, a
// missing resource a cleared record); contracts against the divisions' common contract and the contract
// of code "3"; unavailabilities against the fortnights and a calendar's periods, the article carrying a
// resource's rows, the resources having rows at a place per fortnight; accompanying absences, joining
// absences over a weekend (and on a grid without working days), whole-day and place absences (overlapping
// absences counted once), a teacher's morning and afternoon absences around the lunch interval.
#include "model/params/requetes_contraintes.h"

#include <gtest/gtest.h>

#include <string>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_groupe.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

TypeDomaine Sem(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// For scattered weeks, which Sem cannot express because it takes a continuous range.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

// Fixture with one base and the four query objects under test. The helpers write articles straight
// into the tables of that base, and the queries read them from there, so a test must create or
// modify its articles before asking. Each TEST_F gets a new instance, and with it a new base.
class RequetesContraintes : public ::testing::Test {
 protected:
  RequetesContraintes()
      : FContraintes(B->FRequetesContraintes),
        FContrat(B->FRequetesContrat),
        FDispo(B->FRequetesDisponibilite),
        FAbsences(B->FRequetesAbsenceRessource) {}

  uint32_t Contrat(const std::string& ACode) {
    return B.Article(B->FContrat, [&](TypeContrat& c) { c.Code = ACode; });
  }
  // A class carries no contract itself: it points to a division, and the division holds the
  // contract. Passing 0 creates no division and leaves the class with division number 0, the case
  // of a class without division.
  uint32_t ClasseDeContrat(uint32_t AContrat) {
    const uint32_t division = AContrat == 0 ? 0 : B.Article(B->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = "D" + std::to_string(B.FIdent + 1);
      d.NumeroContrat = AContrat;
    });
    const uint32_t classe = B.Classe();
    // Read, change one field, write back: the fields set when the class was created are kept.
    TypeClasse c = B->FClasse->Get(classe);
    c.NumeroDivisionGEP = division;
    B->FClasse->ModifierArticle(classe, c);
    return classe;
  }
  // Gives the group its own contract and makes the classes its components, so the group's contract
  // can be compared with those of the divisions behind these classes.
  uint32_t GroupeDeContrat(uint32_t AContrat, std::initializer_list<uint32_t> AClasses) {
    const uint32_t groupe = B.Groupe();
    TypeGroupe g = B->FGroupe->Get(groupe);
    g.NumeroContrat = AContrat;
    B->FGroupe->ModifierArticle(groupe, g);
    for (uint32_t classe : AClasses) B.Composante(groupe, G::Classe, classe);
    return groupe;
  }
  uint32_t AbsenceDuMotif(G AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin, uint32_t AMotif) {
    return B.Absence(AGenre, ARessource, ADebut, AFin, AMotif);
  }

  // Declared ahead of the four pointers, whose initialisers read it; members are initialised in
  // declaration order.
  TBaseZyvEssai B;
  TRequetesContraintes* FContraintes;
  TRequetesContrat* FContrat;
  TRequetesDisponibilite* FDispo;
  TRequetesAbsenceRessource* FAbsences;
};

TEST_F(RequetesContraintes, ConstraintsOfEachGenre) {
  ASSERT_NE(FContraintes, nullptr);
  const uint32_t cp = B.Article(B->FContraintesProfesseur, [](TypeContraintesProfesseur& c) {
    c.TravailEnDemiJournee = true;
    c.MaxHeuresParJour = 6;
    c.JoursLibresGarantis = 1;
    c.DemiJoursLibresGarantis = 2;
    c.NombreHeuresEcourteesAuPlusTard = 3;
  });
  // The argument is the number of occurrences, which comes back in the constraints record below
  // along with the values of the linked article.
  const uint32_t prof = B.Professeur(3);
  TypeProfesseur p = B->FProfesseur->Get(prof);
  p.NumeroContraintes = cp;
  B->FProfesseur->ModifierArticle(prof, p);
  const TypeContraintesRessource rp = FContraintes->ContraintesRessource(G::Professeur, prof);
  EXPECT_EQ(rp.Genre, G::Professeur);
  EXPECT_EQ(rp.NumeroArticle, prof);
  EXPECT_EQ(rp.NombreDOccurences, 3u);
  EXPECT_TRUE(rp.TravailEnDemiJournee);
  EXPECT_EQ(rp.MaxHeuresParJour, 6u);
  EXPECT_EQ(rp.JoursLibresGarantis, 1u);
  EXPECT_EQ(rp.DemiJoursLibresGarantis, 2u);
  // This value is read through a query of its own rather than from the constraints record.
  EXPECT_EQ(FContraintes->NombreHeuresEcourteesAuPlusTard(G::Professeur, prof), 3u);

  // Its constraints article deleted: the table's defaults.
  B->FContraintesProfesseur->DetruireArticle(cp);
  // The teacher's NumeroContraintes is not reset by this test. The 6 hours a day are gone and the
  // defaults take over: 8 mornings, and 0 for the daily hours.
  const TypeContraintesProfesseur defaut = FContraintes->ContraintesProfesseur(prof);
  EXPECT_EQ(defaut.MaxMatinsTravailles, 8u);
  EXPECT_EQ(defaut.MaxHeuresParJour, 0u);
  EXPECT_EQ(FContraintes->MaxApresMidisTravailles(G::Professeur, prof), 8u);

  const uint32_t cc = B.Article(B->FContraintesClasse, [](TypeContraintesClasse& c) {
    c.MaxHeuresParJour = 7;
    c.MaxHeuresMatin = 4;
    c.JoursEcourtesAuPlusTotGarantis = 2;
  });
  const uint32_t classe = B.Classe();
  TypeClasse c = B->FClasse->Get(classe);
  c.NumeroContraintes = cc;
  B->FClasse->ModifierArticle(classe, c);
  const uint32_t partie = B.Partie(classe);
  // The record keeps the identity of the part, its genre and number, while the maxima 7, 4 and 2
  // come from the article of its class. A caller can therefore use the record for the part without
  // looking up the class.
  const TypeContraintesRessource rpa = FContraintes->ContraintesRessource(G::PartieDivision, partie);
  EXPECT_EQ(rpa.Genre, G::PartieDivision);
  EXPECT_EQ(rpa.NumeroArticle, partie);
  EXPECT_EQ(rpa.NombreDOccurences, 1u);
  EXPECT_EQ(rpa.MaxHeuresParJour, 7u);
  EXPECT_EQ(rpa.MaxHeuresMatin, 4u);
  EXPECT_EQ(rpa.JoursEcourtesAuPlusTotGarantis, 2u);
  // Not set in the class's article, so it stays 0: nothing is carried over from the teacher's
  // record read earlier, which had 1.
  EXPECT_EQ(rpa.JoursLibresGarantis, 0u);

  const uint32_t groupe = B.Groupe();
  const TypeContraintesRessource rg = FContraintes->ContraintesRessource(G::Groupe, groupe);
  EXPECT_EQ(rg.Genre, G::Groupe);
  EXPECT_EQ(rg.NombreDOccurences, 1u);
  // 0 and not the 8 a teacher gets by default: a group's record is not filled from such defaults.
  EXPECT_EQ(rg.MaxMatinsTravailles, 0u) << "nothing else for a group";
  const uint32_t salle = B.Salle(2);
  EXPECT_EQ(FContraintes->ContraintesRessource(G::Salle, salle).NombreDOccurences, 2u);
  // An unknown number raises no error. NumeroArticle at 0 is how the caller can tell, and the 8
  // mornings of the default are not filled in either.
  const TypeContraintesRessource absent = FContraintes->ContraintesRessource(G::Professeur, prof + 100);
  EXPECT_EQ(absent.NumeroArticle, 0u);
  EXPECT_EQ(absent.NombreDOccurences, 0u);
  EXPECT_EQ(absent.MaxMatinsTravailles, 0u) << "a missing teacher: a cleared record";
}

TEST_F(RequetesContraintes, ContractsAgainstTheDivisions) {
  ASSERT_NE(FContrat, nullptr);
  const uint32_t k = Contrat("1"), k2 = Contrat("2"), k3 = Contrat("3");
  const uint32_t c1 = ClasseDeContrat(k), c2 = ClasseDeContrat(k), sansDivision = ClasseDeContrat(0);
  const uint32_t d3a = ClasseDeContrat(k3), d3b = ClasseDeContrat(k3);
  // ContratOK is the contract shared by the divisions of the group's classes, and 0 when they
  // differ or a class has no division. The group is valid when it has that same contract, or when
  // the shared one has code "3", whatever the group's own. With k2 on the group and k3 on both
  // divisions, the answer is valid, k3 and modifiable.
  const struct {
    uint32_t Groupe;
    bool Valide;
    uint32_t ContratOK;
    bool Modifiable;
    const char* Cas;
  } cas[] = {
      {GroupeDeContrat(k, {c1, c2}), true, k, false, "same contract as the divisions"},
      {GroupeDeContrat(k, {c1, sansDivision}), false, 0, false, "a class without division"},
      {GroupeDeContrat(k2, {c1, c2}), false, k, false, "another contract than the divisions'"},
      {GroupeDeContrat(k2, {d3a, d3b}), true, k3, true, "the divisions' contract is of code 3"},
      {GroupeDeContrat(k3, {d3a, d3b}), true, k3, true, "the group has the code-3 contract"},
      {GroupeDeContrat(k, {c1, d3a}), false, 0, false, "the divisions differ"},
      {GroupeDeContrat(0, {c1, c2}), false, k, false, "no contract on the group"},
  };
  for (const auto& x : cas) {
    // A start value that no row expects, so the rows with 0 prove that the query really writes its
    // answer.
    uint32_t ok = 12345;
    EXPECT_EQ(FContrat->LeContratDuGroupeNumeroEstValide(x.Groupe, ok), x.Valide) << x.Cas;
    EXPECT_EQ(ok, x.ContratOK) << x.Cas;
    EXPECT_EQ(FContrat->LeContratDuGroupeNumeroEstModifiable(x.Groupe), x.Modifiable) << x.Cas;
  }
  uint32_t ok = 12345;
  // Here the output is left untouched, unlike a refusal for an existing group, so a caller must
  // give it a value beforehand.
  EXPECT_FALSE(FContrat->LeContratDuGroupeNumeroEstValide(9999, ok));
  EXPECT_EQ(ok, 12345u) << "a missing group leaves the answer";
}

TEST_F(RequetesContraintes, UnavailabilitiesAgainstFortnightsAndCalendars) {
  ASSERT_NE(FDispo, nullptr);
  TypeDomaine q1, q2;
  // Odd weeks go to the first fortnight and even weeks to the second, 22 each over weeks 1 to 44.
  // The base must know both before the queries, which compare a row's weeks with them.
  for (int s = 1; s <= 44; ++s) (s % 2 ? q1 : q2).Inclure(s);
  B.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ1, q1);
  B.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ2, q2);
  const uint32_t a = B.Alternance("A");
  const uint32_t calendrier = B.Calendrier(1);
  // Eleven periods of four weeks cover the year without gap or overlap: p = 0 gives weeks 1 to 4,
  // p = 10 gives 41 to 44. Each holds two weeks of either fortnight.
  for (int p = 0; p < 11; ++p) B.Lien(a, calendrier, B.Periode("P" + std::to_string(p), Sem(1 + 4 * p, 4 + 4 * p)));
  const uint32_t prof = B.Professeur();
  const auto dispo = [&](const TypeDomaine& ASemaines,
                         TypeGenreArticleDispo AGenre = TypeGenreArticleDispo::GA_Professeur) {
    return B.Disponibilite(AGenre, prof, TypeGenreDisponibilite::GD_IndisponibiliteDure, ASemaines);
  };
  // Without a calendar, a row fits when it takes a whole fortnight over the year; with one, the
  // check is made period by period. Weeks {1, 3} are both odd weeks of period 1 to 4, so they fit
  // the calendar but not the year. Weeks {1, 5, 9} take one odd week out of two in three periods
  // and fit neither. In {1, 3, 6} the first period is complete, but 6 lacks 8 in period 5 to 8.
  const struct {
    uint32_t Dispo;
    bool SansCalendrier, AvecCalendrier;
    const char* Cas;
  } cas[] = {
      {dispo(q1), false, false, "every Q1 week"},
      {dispo(Semaines({1, 5, 9})), true, true, "three scattered weeks"},
      {dispo(Semaines({1, 3})), true, false, "the Q1 weeks of one period"},
      {dispo(Semaines({1, 3, 6})), true, true, "weeks of both fortnights, neither whole"},
      {dispo(Semaines({1, 5}), TypeGenreArticleDispo::GA_Cours), false, false, "a course's row"},
  };
  for (const auto& x : cas) {
    // Calendar number 0 stands for no calendar.
    EXPECT_EQ(FDispo->LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(x.Dispo, 0), x.SansCalendrier)
        << x.Cas;
    EXPECT_EQ(FDispo->LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(x.Dispo, calendrier),
              x.AvecCalendrier)
        << x.Cas;
  }
  // A row that does not exist is not reported as incompatible.
  EXPECT_FALSE(FDispo->LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(9999, 0));
  // The list agrees with the single checks made with the calendar: the rows {1, 5, 9} and {1, 3,
  // 6}. The course row carries the same number as the teacher but another genre, and is left out.
  EXPECT_EQ(FDispo->NumerosIndisponibilitesIncompatiblesAvecCalendrierNumero(
                TypeGenreArticleDispo::GA_Professeur, prof, calendrier, true, TypeDomaine::DomainePlein()),
            (TCardinalDynArray{cas[1].Dispo, cas[3].Dispo}));

  // Where a resource's rows are stored.
  const uint32_t classe = B.Classe(), partie = B.Partie(classe);
  const uint32_t groupeSalles = B.Salle(2), salle = B.Salle(), seule = B.Salle();
  B.MembreDeGroupeDeSalles(groupeSalles, salle);
  // Rows are looked up under another article in two cases: a part uses its class, and a room that
  // belongs to a group of rooms uses that group. A room on its own and a teacher use their own
  // number. Code that reads or writes rows has to go through this number, or it would miss those
  // of a part or a member room.
  EXPECT_EQ(FDispo->NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(G::PartieDivision, partie), classe);
  EXPECT_EQ(FDispo->NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(G::Salle, salle), groupeSalles);
  EXPECT_EQ(FDispo->NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(G::Salle, seule), seule);
  EXPECT_EQ(FDispo->NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(G::Professeur, prof), prof);
}

TEST_F(RequetesContraintes, ResourcesWithRowsAtAPlacePerFortnight) {
  TypeDomaine q1, q2;
  for (int s = 1; s <= 44; ++s) (s % 2 ? q1 : q2).Inclure(s);
  B.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ1, q1);
  B.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ2, q2);
  using GD = TypeGenreDisponibilite;
  const uint32_t p1 = B.Professeur(), p2 = B.Professeur(), p3 = B.Professeur();
  B.Disponibilite(TypeGenreArticleDispo::GA_Professeur, p1, GD::GD_IndisponibiliteDure, q1);
  B.Disponibilite(TypeGenreArticleDispo::GA_Professeur, p2, GD::GD_Voeu, Sem(1, 44));
  const uint32_t ailleurs = B.Disponibilite(TypeGenreArticleDispo::GA_Professeur, p3, GD::GD_Voeu, Sem(1, 44));
  TypeDisponibilite d = B->FDisponibilite->Get(ailleurs);
  // Moves the row of p3 to places 20 to 29, away from place 5 asked for below, so p3 must appear
  // in neither mapping although its weeks match.
  d.PlaceDebut = 20;
  d.PlaceFin = 29;
  B->FDisponibilite->ModifierArticle(ailleurs, d);
  // A class's row at the same place, to check that rows of another genre than the one asked for
  // are left out.
  B.Disponibilite(TypeGenreArticleDispo::GA_Classe, B.Classe(), GD::GD_Voeu, Sem(1, 44));
  TMappingGenreDisponibiliteRessources m1, m2;
  // Fills one mapping per fortnight, from the kind of availability to the resources having it at
  // place 5. The row of p1 covers odd weeks and reaches m1 alone; that of p2 covers the year and
  // reaches both.
  FDispo->MappingsGenreDisponibiliteRessourcesPourGenreArticleDispoSurPlace(TypeGenreArticleDispo::GA_Professeur,
                                                                            TypeDomaine::DomainePlein(), 5, m1, m2);
  EXPECT_EQ(m1.GetValeurEnTableau(GD::GD_IndisponibiliteDure), TCardinalDynArray{p1});
  EXPECT_EQ(m1.GetValeurEnTableau(GD::GD_Voeu), TCardinalDynArray{p2});
  EXPECT_FALSE(m2.CleEstPresente(GD::GD_IndisponibiliteDure)) << "Q1 weeks only";
  EXPECT_EQ(m2.GetValeurEnTableau(GD::GD_Voeu), TCardinalDynArray{p2});
  // Without a selection, a kind that nobody has is absent as a key, so m1 holds just two.
  EXPECT_EQ(m1.NombreAssocs(), 2);
  EnsembleCardinal selection;
  selection.Add(p1);
  // The same mappings are passed again. The wish of p2, who is not selected, is gone from m1, so
  // earlier contents do not remain.
  FDispo->MappingsGenreDisponibiliteRessourcesPourGenreArticleDispoSurPlace(
      TypeGenreArticleDispo::GA_Professeur, TypeDomaine::DomainePlein(), 5, m1, m2, &selection);
  EXPECT_EQ(m1.GetValeurEnTableau(GD::GD_IndisponibiliteDure), TCardinalDynArray{p1});
  EXPECT_TRUE(m1.GetValeurEnTableau(GD::GD_Voeu).empty());
  // With a selection the kinds are present even with no resource behind them. Testing for a key
  // therefore tells nothing in this mode; the list behind it must be read.
  EXPECT_EQ(m1.NombreAssocs(), 5) << "every kind present after a selection";
  EXPECT_TRUE(m2.CleEstPresente(GD::GD_Priorite2));
}

TEST_F(RequetesContraintes, AccompanyingAbsences) {
  ASSERT_NE(FAbsences, nullptr);
  const uint32_t accompagnement = B.Motif("Sortie", G::Professeur, TypeStatutMotif::Accompagnateur);
  const uint32_t personnel = B.Motif("Personnel", G::Professeur, TypeStatutMotif::Personnel);
  const uint32_t classe = B.Classe(), prof = B.Professeur(), autre = B.Professeur();
  const uint32_t b = AbsenceDuMotif(G::Classe, classe, 100, 105, accompagnement);
  // Places 90 to 110 enclose the class's 100 to 105 and the reason is the same, which makes this
  // teacher accompany the class. The next absence starts at 101 and misses place 100.
  const uint32_t a = AbsenceDuMotif(G::Professeur, prof, 90, 110, accompagnement);
  const uint32_t courte = AbsenceDuMotif(G::Professeur, autre, 101, 110, accompagnement);
  const uint32_t autreMotif = AbsenceDuMotif(G::Professeur, autre, 90, 99, personnel);
  EXPECT_TRUE(FAbsences->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(a, b, false));
  EXPECT_FALSE(FAbsences->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(courte, b, false)) << "does not cover";
  EXPECT_FALSE(FAbsences->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(b, a, false)) << "the wrong way";
  // True as last argument asks for more than matching places and reason: a stored association
  // between the class's absence and the teacher, added just below.
  EXPECT_FALSE(FAbsences->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(a, b, true)) << "not associated";
  B.Article(B->FRelationAbsenceProf, [&](TypeRelationAbsenceProf& r) {
    r.NumeroAbsence = b;
    r.NumeroProf = prof;
  });
  EXPECT_TRUE(FAbsences->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(a, b, true));
  EXPECT_TRUE(FAbsences->LAbsenceNumeroEstAccompagnanteUniquementDeLAbsenceNumero(a, b, false));
  EXPECT_EQ(FAbsences->NumerosAbsenceAccompagnantUniquementAbsenceNumero(b, {}), TCardinalDynArray{a});
  // The second argument lists teachers to leave out, by teacher number and not by absence number.
  EXPECT_TRUE(FAbsences->NumerosAbsenceAccompagnantUniquementAbsenceNumero(b, {prof}).empty());
  // Places 102 to 103 also lie inside 90 to 110 and share the reason, so the teacher's absence now
  // accompanies two absences and is no longer tied to the class's alone.
  AbsenceDuMotif(G::Groupe, B.Groupe(), 102, 103, accompagnement);
  EXPECT_FALSE(FAbsences->LAbsenceNumeroEstAccompagnanteUniquementDeLAbsenceNumero(a, b, false))
      << "it accompanies a group's absence too";
  const uint32_t classeAutreMotif = AbsenceDuMotif(G::Classe, classe, 100, 105, personnel);
  B.Absence(G::Professeur, prof, 80, 120, personnel);
  // The class's second absence has the same places as the first, so the reason makes the
  // difference. The teacher's other absence, 80 to 120 with the matching reason, does not help:
  // the question is about absence a.
  EXPECT_FALSE(FAbsences->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(a, classeAutreMotif, false))
      << "another reason";
  EXPECT_EQ(FAbsences->StatutMotifDeAbsenceNumero(a), TypeStatutMotif::Accompagnateur);
  EXPECT_EQ(FAbsences->StatutMotifDeAbsenceNumero(autreMotif), TypeStatutMotif::Personnel);
  EXPECT_EQ(FAbsences->StatutMotifDeAbsenceNumero(9999), TypeStatutMotif::SMAucun);
  // A missing absence is an error here, whereas the status query above answers SMAucun.
  EXPECT_THROW(FAbsences->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(a, 9999, false), EExceptionArticleInexistant);
}

TEST_F(RequetesContraintes, JoiningAbsences) {
  const uint32_t prof = B.Professeur();
  // Friday of week 2 is day 11 (last place 119); Monday of week 3 is day 14 (first place 140).
  const uint32_t lundi = B.Absence(G::Professeur, prof, 140, 145, 1);
  // Builds the candidate in memory without storing it: the query compares a record not yet in the
  // table with a stored absence. InitialiserArticle comes first, so the fields not set here hold
  // the table's initial values.
  const auto nouvelle = [&](uint32_t ADebut, uint32_t AFin, uint32_t AMotif = 1) {
    TypeAbsenceRessource x;
    B->FAbsenceRessource->InitialiserArticle(x);
    x.GenreRessource = G::Professeur;
    x.NumeroRessource = prof;
    x.NumeroMotif = AMotif;
    x.PlaceDebut = ADebut;
    x.PlaceFin = AFin;
    return x;
  };
  // Absence places run on across days, weekends included, with ten places a day. From 119 to 140
  // the gap is 120 to 139, Saturday and Sunday, which are not worked, so the two absences can be
  // joined.
  EXPECT_TRUE(FAbsences->UnionPossibleAvecAbsenceNumero(lundi, nouvelle(110, 119))) << "Friday then Monday";
  EXPECT_TRUE(FAbsences->UnionPossibleAvecAbsenceNumero(lundi, nouvelle(130, 139))) << "right before";
  EXPECT_FALSE(FAbsences->UnionPossibleAvecAbsenceNumero(lundi, nouvelle(110, 119, 2))) << "another reason";
  // Place 119, a worked place on Friday, would be left uncovered between the two.
  EXPECT_FALSE(FAbsences->UnionPossibleAvecAbsenceNumero(lundi, nouvelle(110, 118))) << "not the day's last place";
  EXPECT_FALSE(FAbsences->UnionPossibleAvecAbsenceNumero(lundi, nouvelle(100, 109))) << "Friday is worked between";
  EXPECT_FALSE(FAbsences->UnionPossibleAvecAbsenceNumero(9999, nouvelle(110, 119)));
  // Saturday worked.
  B.DefinirGrille({"Monday to Saturday", Lundi, {true, true, true, true, true, true, false}, 10});
  // Saturday, places 120 to 129, is now worked and separates the two absences that could be joined
  // before.
  EXPECT_FALSE(FAbsences->UnionPossibleAvecAbsenceNumero(lundi, nouvelle(110, 119)));
  // No working day at all: the search ends and joins nothing.
  B.Grille->InitialiserJoursOuvres({});
  EXPECT_FALSE(FAbsences->UnionPossibleAvecAbsenceNumero(lundi, nouvelle(110, 119)));
  // 139 and 140 follow each other directly, so no working day has to be looked for.
  EXPECT_TRUE(FAbsences->UnionPossibleAvecAbsenceNumero(lundi, nouvelle(130, 139)));
}

TEST_F(RequetesContraintes, AbsentAtADate) {
  const uint32_t prof = B.Professeur(), autre = B.Professeur(), chevauche = B.Professeur();
  const TDateTime lundi = TBaseZyvEssai::LundiSemaine(1);
  B.Absence(G::Professeur, prof, 0, 3, 1);
  B.Absence(G::Professeur, prof, 4, 9, 2);
  B.Absence(G::Professeur, autre, 0, 3, 1);
  B.Absence(G::Professeur, chevauche, 0, 5, 1);
  B.Absence(G::Professeur, chevauche, 3, 7, 2);
  // There are ten places a day, 0 to 9, so place 10 lies past the last one and asks about the
  // whole day. For chevauche, places 0 to 5 and 3 to 7 add up to 6 + 5 = 11, more than ten, yet
  // cover just the 8 places 0 to 7; summing the lengths would wrongly give a full day.
  const struct {
    uint32_t Prof;
    TDateTime Date;
    uint32_t Place;
    bool Absent;
    const char* Cas;
  } cas[] = {
      {prof, lundi, 10, true, "two absences cover the whole day"},
      {autre, lundi, 10, false, "places 0-3 only"},
      {autre, lundi, 2, true, "at place 2"},
      {autre, lundi, 5, false, "at place 5"},
      {chevauche, lundi, 10, false, "overlapping absences leave places 8 and 9"},
      {prof, lundi + 1, 10, false, "Tuesday"},
      {prof, lundi - 7, 2, false, "before week 1"},
  };
  for (const auto& x : cas)
    EXPECT_EQ(FAbsences->LaRessourceNumeroDuGenreEstAbsenteALaDate(x.Prof, G::Professeur, x.Date, x.Place), x.Absent)
        << x.Cas;
}

TEST_F(RequetesContraintes, HalfDaysOfATeacher) {
  // The current settings are read first and only the lunch limits changed, so the other fields go
  // back as they were.
  TypeDemiPension dp = B.Grille->DemiPension();
  dp.FDebutDemiPension = 4;
  dp.FFinDemiPension = 6;
  B.Grille->InitialiserDemiPension(dp);
  const uint32_t prof = B.Professeur();
  B.Absence(G::Professeur, prof, 0, 2, 1);    // Monday morning
  B.Absence(G::Professeur, prof, 14, 15, 2);  // Tuesday, the lunch interval only
  B.Absence(G::Professeur, prof, 25, 27, 3);  // Wednesday, lunch and afternoon
  B.Absence(G::Professeur, prof, 30, 39, 4);  // Thursday, a public holiday
  B.Absence(G::Professeur, prof, 50, 69, 5);  // the weekend
  B.Absence(G::Professeur, prof, 70, 75, 6);  // the next Monday, morning and lunch
  B.Ferie(JourEssai(2024, 9, 5), JourEssai(2024, 9, 5));
  EnsembleCardinal matin, apresMidi;
  // A leftover day, which must be gone afterwards: the query empties the sets it is given.
  matin.Add(99);
  FAbsences->DemiJourneesAbsenceProfesseurNumero(prof, matin, apresMidi);
  // Days are numbered from Monday of week 1, weekends included, so the second Monday is day 7. Its
  // absence covers morning and lunch and counts as a morning alone, while Tuesday's, on lunch
  // alone, counts as an afternoon. Thursday 5 September, a holiday, and the weekend days 5 and 6
  // appear in neither set.
  EXPECT_EQ(matin.ToArray(), (TCardinalDynArray{0, 7}));
  EXPECT_EQ(apresMidi.ToArray(), (TCardinalDynArray{1, 2}));
  // An absence over the whole year and far beyond stays within the year's days.
  B.Absence(G::Professeur, prof, 80, 4000000000u, 7);
  // At ten places a day, the end place lies 400 million days away. The days must be cut at the end
  // of the year, here at most 7 * 53 = 371, or the walk would take very long and fill the sets.
  FAbsences->DemiJourneesAbsenceProfesseurNumero(prof, matin, apresMidi);
  EXPECT_LE(matin.ToArray().back(), 7u * 53u);
}

TEST_F(RequetesContraintes, WeeksAndLimitsOfAnAbsence) {
  const uint32_t prof = B.Professeur();
  const uint32_t absence = B.Absence(G::Professeur, prof, 3, 7 * 10 + 4, 1);  // Monday week 1 to Monday week 2
  EXPECT_EQ(FAbsences->DomaineDeLAbsenceNumero(absence), Sem(1, 2));
  EXPECT_TRUE(FAbsences->DomaineDeLAbsenceNumero(9999).EstVide());
  uint32_t debut = 0, fin = 0, semaineDebut = 0, semaineFin = 0;
  // The limits are read only after a true answer. Each comes back as a place and its week: a week
  // has 7 * 10 = 70 places, so the end place 74 is place 4 of week 2.
  ASSERT_TRUE(FAbsences->LimitesDeLAbsenceNumero(absence, debut, fin, semaineDebut, semaineFin));
  EXPECT_EQ(debut, 3u);
  EXPECT_EQ(semaineDebut, 1u);
  EXPECT_EQ(fin, 4u);
  EXPECT_EQ(semaineFin, 2u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
