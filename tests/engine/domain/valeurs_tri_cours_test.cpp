// The sort values of the courses: one row per column and course state with the value it must give; the
// threshold of the last modification and its bound past six years; a parent's values reaching its
// children while a child computes nothing; a value not asked for staying as it was; the columns computed
// from the course's periods, sites, alternation, group to generate, printing and audience.
#include "engine/domain/valeurs_tri_cours.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/options_expert.h"
#include "engine/placement/etat_moteur.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

constexpr int32_t Max = ValeurTriMaximale;

struct TCasTri {
  const char* Colonne;
  std::function<void(TypeCours&)> Modifier;
  int32_t Attendu;
};

TEST(ValeursTriCours, EachColumnGivesItsValue) {
  using G = TypeGenrePeriode;
  using R = TypeModeRepartition;
  const std::vector<TCasTri> cas = {
      {"ColCoursBidon", [](TypeCours&) {}, 0},
      {"ColCoursDuree", [](TypeCours& c) { c.Duree = 3; }, 3},
      {"ColCoursFractionnable", [](TypeCours& c) { c.Fractionnable = true; }, 0},
      {"ColCoursFractionnable", [](TypeCours& c) { c.Fractionnable = false; }, Max},
      {"ColCoursFrequence", [](TypeCours& c) { c.Periode = G::SemaineA, c.ChoixSemaine = {TypeSemaineFrequence::S1}; },
       5},
      {"ColCoursFrequence", [](TypeCours& c) { c.Periode = G::SemaineA, c.ChoixSemaine = {}; }, 2},
      {"ColCoursFrequence", [](TypeCours& c) { c.Periode = G::SemaineB, c.ChoixSemaine = {TypeSemaineFrequence::S2}; },
       6},
      {"ColCoursFrequence", [](TypeCours& c) { c.Periode = G::SemaineB, c.ChoixSemaine = {}; }, 3},
      {"ColCoursFrequence", [](TypeCours& c) { c.Periode = G::SemaineAB; }, 1},
      {"ColCoursFrequence", [](TypeCours& c) { c.Periode = G::SemaineQ, c.Place = 0; }, 1},
      {"ColCoursRepartition", [](TypeCours& c) { c.ModeRepartitionReel = R::Aucun; }, Max},
      {"ColCoursRepartition", [](TypeCours& c) { c.ModeRepartitionReel = R::Simple; }, 5},
      {"ColCoursRepartition", [](TypeCours& c) { c.ModeRepartitionReel = R::Alterne; }, 1},
      {"ColCoursRepartition", [](TypeCours& c) { c.ModeRepartitionReel = R::AUnProf; }, 2},
      {"ColCoursInterclasse", [](TypeCours& c) { c.AvecInterClasse = true; }, 0},
      {"ColCoursInterclasse", [](TypeCours& c) { c.AvecInterClasse = false; }, Max},
      {"ColCoursCoEns", [](TypeCours& c) { c.CoEnseignement = true; }, 0},
      {"ColCoursCoEns", [](TypeCours& c) { c.CoEnseignement = false; }, 1},
      {"ColCoursStatusExportTamBrix",
       [](TypeCours& c) { c.StatusExportationTamBrix = static_cast<TypeStatusExportationTamBrix>(2); }, 3},
      {"ColCoursStatusExportTamBrix",
       [](TypeCours& c) { c.StatusExportationTamBrix = static_cast<TypeStatusExportationTamBrix>(3); }, 2},
      {"ColCoursStatusExportSTSWEB", [](TypeCours&) {}, Max},
      {"ColCoursImpressionMonoBloc", [](TypeCours& c) { c.ImpressionMonoBloc.Octets[0] = 0x05; }, 5},
      {"ColCoursImpressionMonoBloc",
       [](TypeCours& c) { c.StatutCours = TypeStatutCours::ConseilDeClasse, c.ImpressionMonoBloc.Octets[0] = 1; }, Max},
      {"ColCoursCouleur", [](TypeCours& c) { c.NumeroMatiere = 0; }, Max},
      {"ColDateDerniereModifCours", [](TypeCours& c) { c.DerniereModif = 0; }, Max},
      {"ColNAppartientAAucuneListe", [](TypeCours&) {}, Max},
  };
  TBaseZyvEssai B;
  for (const TCasTri& c : cas) {
    SCOPED_TRACE(c.Colonne);
    const uint32_t numero = B.Cours();
    TypeCours cours = B->FCours->Get(numero);
    c.Modifier(cours);
    B->FCours->ModifierArticle(numero, cours);
    const auto valeur = ValeurTriCours(*B, numero, c.Colonne);
    ASSERT_TRUE(valeur.has_value());
    EXPECT_EQ(*valeur, c.Attendu);
  }
  EXPECT_FALSE(ValeurTriCours(*B, 9999, "ColCoursDuree").has_value()) << "a missing course";
  EXPECT_EQ(ValeurTriCours(*B, B.Cours(), "ColCoursEffectif"), 0) << "no audience: 0, not last";
}

TEST(ValeursTriCours, TheColourColumnShowsTheNumberUnderTheExpertOption) {
  TBaseZyvEssai B;
  const uint32_t numero = B.Cours();
  OptionsExpertCourantes.AffichageNumeroCours = true;
  EXPECT_EQ(ValeurTriCours(*B, numero, "ColCoursCouleur"), static_cast<int32_t>(numero));
  OptionsExpertCourantes = OptionsExpertParDefaut;
}

TEST(ValeursTriCours, TheLastModificationSortsFromItsThresholdAndStaysWithinTheIntegers) {
  // A school year starting in September: the threshold is 1 January of that year; one starting in
  // March: 1 July of the year before.
  EXPECT_EQ(SeuilTriDerniereModif(EncoderDate(2026, 9, 1)), EncoderDate(2026, 1, 1));
  EXPECT_EQ(SeuilTriDerniereModif(EncoderDate(2027, 3, 1)), EncoderDate(2026, 7, 1));
  const TDateTime seuil = EncoderDate(2026, 1, 1);
  EXPECT_EQ(ValeurTriDateDerniereModif(seuil - 0.5, seuil), Max) << "before the threshold: with the never modified";
  EXPECT_EQ(ValeurTriDateDerniereModif(seuil, seuil), Max);
  EXPECT_EQ(ValeurTriDateDerniereModif(seuil + 1, seuil), Max - 1000000);
  EXPECT_EQ(ValeurTriDateDerniereModif(seuil + 0.25, seuil), Max - 250000);
  // Past about 2,147 days the millionths no longer fit 32 bits, past about 4,295 days the value would
  // fall below the smallest integer: the later ones never sort after the earlier ones.
  const int32_t cinqAns = ValeurTriDateDerniereModif(seuil + 5 * 365, seuil);
  const int32_t dixAns = ValeurTriDateDerniereModif(seuil + 10 * 365, seuil);
  const int32_t vingtAns = ValeurTriDateDerniereModif(seuil + 20 * 365, seuil);
  const int32_t centAns = ValeurTriDateDerniereModif(seuil + 100 * 365, seuil);
  EXPECT_EQ(cinqAns, static_cast<int32_t>(int64_t{Max} - int64_t{5 * 365} * 1000000));
  EXPECT_EQ(dixAns, static_cast<int32_t>(int64_t{Max} - int64_t{10 * 365} * 1000000));
  EXPECT_EQ(vingtAns, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(centAns, std::numeric_limits<int32_t>::min());
  EXPECT_LE(vingtAns, dixAns);
  EXPECT_LE(dixAns, cinqAns);
}

TEST(ValeursTriCours, AParentsValuesReachItsChildrenAndAChildComputesNothing) {
  TBaseZyvEssai B;
  using S = TypeStatutCours;
  using P = TypeParenteCours;
  const uint32_t pere = B.Cours(S::EnseignementNormal, P::CoursPere);
  const uint32_t f1 = B.Cours(S::EnseignementNormal, P::CoursFils, pere);
  const uint32_t f2 = B.Cours(S::EnseignementNormal, P::CoursFils, pere);
  const auto modifier = [&](uint32_t ANumero, auto AChangement) {
    TypeCours c = B->FCours->Get(ANumero);
    AChangement(c);
    B->FCours->ModifierArticle(ANumero, c);
  };
  modifier(pere, [](TypeCours& c) { c.Duree = 4, c.AvecInterClasse = true; });
  modifier(f1, [](TypeCours& c) { c.Duree = 2, c.ValeurTri1 = 77, c.ValeurTri2 = 78; });
  B->FCours->AccederParNumero(f2);

  MettreAJourValeursTriCours(*B, f1, TriPremiereValeur | TriSecondeValeur, "ColCoursDuree", "ColCoursDuree");
  EXPECT_EQ(B->FCours->Get(f1).ValeurTri1, 77) << "a child computes nothing";

  MettreAJourValeursTriCours(*B, pere, TriPremiereValeur | TriSecondeValeur, "ColCoursDuree", "ColCoursInterclasse");
  for (uint32_t k : {pere, f1, f2}) {
    EXPECT_EQ(B->FCours->Get(k).ValeurTri1, 4) << k;
    EXPECT_EQ(B->FCours->Get(k).ValeurTri2, 0) << k;
  }
  EXPECT_EQ(B->FCours->NumArticleCourant(), f2) << "the current course put back";

  // Only the second value asked: the first stays as it was, on the parent and its children.
  modifier(pere, [](TypeCours& c) { c.Duree = 6, c.AvecInterClasse = false; });
  MettreAJourValeursTriCours(*B, pere, TriSecondeValeur, "ColCoursDuree", "ColCoursInterclasse");
  for (uint32_t k : {pere, f2}) {
    EXPECT_EQ(B->FCours->Get(k).ValeurTri1, 4) << k;
    EXPECT_EQ(B->FCours->Get(k).ValeurTri2, Max) << k;
  }
}

// The periods a course misses weigh by their rank, its calendar by the square of the number of periods;
// the sites by their ranks and positions, then the rooms; the alternation of every week by its weeks, any
// other by its rank; a single teacher's group other than the label by its relation's rank; the possible
// places of a normal course by its duration on the grid; the audience once per resource.
TEST(ValeursTriCours, TheColumnsComputedFromPeriodsSitesAlternationAndGroup) {
  TBaseZyvEssai B;
  B.AnneeComplete();
  const uint32_t t1 = B.Periode("T1", SemainesEssai(1, 13)), t2 = B.Periode("T2", SemainesEssai(14, 26));
  const uint32_t calendrier = B.Calendrier(2);
  const auto rangPeriode = [&](uint32_t p) {
    return static_cast<int32_t>(B->FPeriodeCalendrier->IndexParDomaineEtLibelle()->RangDuNumero(p));
  };
  const int32_t n = static_cast<int32_t>(B->FPeriodeCalendrier->NombreArticles());
  ASSERT_EQ(n, 3);
  const auto site = [&](const char* ANom) {
    TypeSite s;
    B->FSite->InitialiserArticle(s);
    s.Nom = ANom;
    return B->FSite->CreerCS(s);
  };
  const uint32_t sB = site("B"), sA = site("A");
  const auto salle = [&](uint32_t ASite) {
    const uint32_t r = B.Salle();
    TypeSalle x = B->FSalle->Get(r);
    x.NumeroSite = ASite;
    B->FSalle->ModifierArticle(r, x);
    return r;
  };
  const uint32_t libelle = B.Article(B->FLibelleCours, [](TypeLibelleCours& l) { l.Libelle = "G1"; });
  const uint32_t a1 = B.Alternance("A1");
  const auto cours = [&](const std::function<void(TypeCours&)>& AModifier) {
    const uint32_t k = B.Cours();
    TypeCours c = B->FCours->Get(k);
    c.DomainePotentiel = SemainesEssai(1, 52);
    AModifier(c);
    B->FCours->ModifierArticle(k, c);
    return k;
  };
  const auto prof = [&](uint32_t ACours, const char* AGroupe) {
    const uint32_t r = B.Relation(ACours, TypeGenreRessource::Professeur, B.Professeur(), SemainesEssai(1, 52));
    TypeRelationCoursRessource x = B->FRelationCoursRessource->Get(r);
    x.NomGroupe = AGroupe;
    B->FRelationCoursRessource->ModifierArticle(r, x);
    return r;
  };
  const uint32_t tard = cours([](TypeCours& c) { c.DomainePotentiel = SemainesEssai(20, 30); });
  const uint32_t tardCal = cours([&](TypeCours& c) {
    c.DomainePotentiel = SemainesEssai(20, 30);
    c.NumeroCalendrier = calendrier;
  });
  const uint32_t aucune = cours([](TypeCours& c) { c.DomainePotentiel = SemainesEssai(40, 45); });
  const uint32_t deuxSites = cours([](TypeCours&) {});
  const uint32_t salleB = salle(sB), salleA = salle(sA);
  for (uint32_t r : {salleB, salleA}) B.Relation(deuxSites, TypeGenreRessource::Salle, r, SemainesEssai(1, 52));
  const uint32_t unGroupe = cours([](TypeCours&) {});
  const uint32_t relationGroupe = prof(unGroupe, "G2");
  const uint32_t leLibelle = cours([&](TypeCours& c) { c.NumeroLibelle = libelle; });
  prof(leLibelle, "G1");
  const uint32_t deuxProfs = cours([](TypeCours&) {});
  prof(deuxProfs, "G2");
  prof(deuxProfs, "G3");
  const uint32_t alterne = cours([&](TypeCours& c) { c.NumeroAlternance = a1; });
  // The alternation of every week: a weekly course of weeks 3 to 12 has their 10 weeks, a fortnightly
  // one half of them, after every alternation's rank.
  const uint32_t h = B.Alternance("H");
  B->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Pre_H, h);
  const auto chaqueSemaine = [&](TypeGenrePeriode APeriode) {
    return cours([&](TypeCours& c) {
      c.NumeroAlternance = h;
      c.DomainePotentiel = SemainesEssai(3, 12);
      c.Periode = APeriode;
    });
  };
  const uint32_t hebdomadaire = chaqueSemaine(TypeGenrePeriode::SemaineAB);
  const uint32_t quinzaine = chaqueSemaine(TypeGenrePeriode::SemaineA);
  const auto alternances = static_cast<int32_t>(B->FAlternance->NombreArticles());
  // A normal course of one place and one of two, without resources: counted on a week A and its twin
  // week B of a grid of 5 days of 10 places, a course never running past its day.
  const uint32_t unePlace = cours([](TypeCours& c) { c.Duree = 1; });
  const uint32_t deuxPlaces = cours([](TypeCours& c) { c.Duree = 2; });
  const uint32_t pere = cours([](TypeCours& c) {
    c.Parente = TypeParenteCours::CoursPere;
    c.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Groupes;
  });
  const uint32_t conseil = cours([](TypeCours& c) { c.StatutCours = TypeStatutCours::ConseilDeClasse; });
  // The audience: a group of 30 whose components are a class and a part of another class; the course
  // also names that class, one of its parts and that part (all within the group), a class of no entered
  // size held twice (its computed size, 20, once) and a part of 7 outside the group.
  using GR = TypeGenreRessource;
  B->DefinirTableEffectifs(Creer<TXiEffectif>());
  const auto effectif = [](auto* ATable, uint32_t ANumero, uint32_t AEffectif) {
    auto article = ATable->Get(ANumero);
    article.Effectif = AEffectif;
    ATable->ModifierArticle(ANumero, article);
  };
  const uint32_t groupe = B.Groupe(), c1 = B.Classe(), c2 = B.Classe(), c3 = B.Classe(), c4 = B.Classe();
  const uint32_t p1 = B.Partie(c1), p3 = B.Partie(c3), p4 = B.Partie(c4);
  effectif(B->FGroupe, groupe, 30);
  effectif(B->FClasse, c1, 25);
  effectif(B->FPartieDeClasse, p1, 12);
  effectif(B->FPartieDeClasse, p3, 6);
  effectif(B->FPartieDeClasse, p4, 7);
  TableEffectifsDeBase(*B)->Ajouter(GR::Classe, c2, 20);
  B.Composante(groupe, GR::Classe, c1);
  B.Composante(groupe, GR::PartieDivision, p3);
  const uint32_t audience = cours([](TypeCours&) {});
  for (const auto& [genre, numero] : std::vector<std::pair<GR, uint32_t>>{{GR::Groupe, groupe},
                                                                          {GR::Classe, c1},
                                                                          {GR::PartieDivision, p1},
                                                                          {GR::PartieDivision, p3},
                                                                          {GR::PartieDivision, p4}})
    B.Relation(audience, genre, numero, SemainesEssai(1, 52));
  B.Relation(audience, GR::Classe, c2, SemainesEssai(1, 20));
  B.Relation(audience, GR::Classe, c2, SemainesEssai(21, 52));

  const auto carre = [&](uint32_t p) { return (n - rangPeriode(p)) * (n - rangPeriode(p)); };
  const auto rangSite = [&](uint32_t s) { return static_cast<int64_t>(B->FSite->FIndexParNom->RangDuNumero(s)); };
  const int64_t r1 = std::min(rangSite(sA), rangSite(sB)), r2 = std::max(rangSite(sA), rangSite(sB));
  const int64_t rangSalle =
      std::min(B->FSalle->FIndexParNom->RangDuNumero(salleA), B->FSalle->FIndexParNom->RangDuNumero(salleB));
  struct Cas {
    const char* Quoi;
    const char* Colonne;
    uint32_t Cours;
    int32_t Attendu;
  };
  B.AlternerSemaines();
  CalculerSemainesJumelles(*B);
  ConstruireObjetsMoteur(*B, 0);
  const Cas cas[] = {
      {"the first term missed", "ColCoursPeriodes", tard, carre(t1)},
      {"and the calendar", "ColCoursPeriodes", tardCal,
       carre(t1) + n * n * static_cast<int32_t>(B->FCalendrier->IndexParRang()->RangDuNumero(calendrier))},
      {"both terms missed", "ColCoursPeriodes", aucune, carre(t1) + carre(t2)},
      {"none missed", "ColCoursPeriodes", deuxSites, 0},
      {"two sites, then the rooms", "ColCoursSite", deuxSites,
       static_cast<int32_t>((r1 * 100 + r2 * 2 * 100) * 1000 + rangSalle)},
      {"no site", "ColCoursSite", tard, Max},
      {"a single teacher's group", "ColCoursGroupeAGenerer", unGroupe,
       static_cast<int32_t>(B->FRelationCoursRessource->FIndexParNomGroupe->RangDuNumero(relationGroupe))},
      {"the group is the label", "ColCoursGroupeAGenerer", leLibelle, Max},
      {"two teachers", "ColCoursGroupeAGenerer", deuxProfs, Max},
      {"another alternation", "ColCoursAlt", alterne,
       static_cast<int32_t>(B->FAlternance->IndexParCode()->RangDuNumero(a1))},
      {"a father's printing", "ColCoursImpressionSeancesprofs", pere,
       static_cast<int32_t>(TypeImpSeancesProfs::TISP_Groupes)},
      {"a simple course prints none", "ColCoursImpressionSeancesprofs", tard, 0},
      {"a council prints none", "ColCoursImpressionSeancesprofs", conseil, Max},
      {"a council has no possible place", "ColCoursNbPlacesPossibles", conseil, 0},
      {"one place: every place of both twin weeks", "ColCoursNbPlacesPossibles", unePlace, 2 * 5 * 10},
      {"two places: every place but each day's last", "ColCoursNbPlacesPossibles", deuxPlaces, 2 * 5 * 9},
      {"every week: its weeks after the alternations", "ColCoursAlt", hebdomadaire, 10 + alternances},
      {"every week, a fortnight: half its weeks", "ColCoursAlt", quinzaine, 5 + alternances},
      {"each group, class and part once, none again inside the group", "ColCoursEffectif", audience, 30 + 20 + 7},
  };
  for (const Cas& c : cas) EXPECT_EQ(ValeurTriCours(*B, c.Cours, c.Colonne), c.Attendu) << c.Quoi;
  LibererObjetsMoteur(*B, 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
