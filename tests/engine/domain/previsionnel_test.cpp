// Next school year's forecast: the default compositions of a weekly duration for a one-hour sequence,
// compositions merged or appended, weekly durations and decomposition texts, classes by level without
// the empty article, a split structure without split duration, class names in name order, the walks of
// aligned services, the forecast services reached through their proxies (failures turned into false),
// structures linked to the relations of their level only, courses of aligned services deleted.
#include "engine/domain/previsionnel.h"

#include <gtest/gtest.h>

#include "core/erreur.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/support/services_previsionnel_essai.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

// Builds durations, courses and small linked records, then compares the forecast helpers with
// exact expected values. The composition tests work on course values alone: Cours makes them and
// Lignes turns them into text. The other tests use PrevisionnelBase, whose creators return article
// numbers that later creators take as links, so records are made from the class or alignment down
// to the service and course. Some functions start from a table's current article, so
// AccederParNumero has to come before them. Where a service is called, the test compares the
// requests recorded in Appels.
TypeDuree H(double AHeures) { return TypeDuree::CreerDepuisReel(AHeures * 60, TypeDuree::UnitesMinutes); }

// The two flags follow the count and hours in this order, so {1, 2, false, true} is one split
// course of two hours, while {1, 1, true} is one fortnightly course of one hour.
struct Compo {
  uint32_t Nombre;
  double Heures;
  bool Quinzaine = false, Dedoublement = false;
};

// Entries go straight into the list without passing through AjouterComposition, so a test can
// place a composition with a zero count, such as {0, 3}.
TypeCoursPrevisionnel Cours(std::initializer_list<Compo> ACompositions) {
  TypeCoursPrevisionnel cours{};
  for (const Compo& c : ACompositions)
    cours.ListeCompositions.Add({c.Nombre, H(c.Heures), c.Quinzaine, c.Dedoublement});
  return cours;
}

// The compositions as "count x hours [Q][D]" texts.
std::vector<std::string> Lignes(const TypeCoursPrevisionnel& ACours) {
  std::vector<std::string> lignes;
  for (int32_t i = 0; i < ACours.ListeCompositions.Count(); ++i) {
    const TypeCompositionCoursPrev& c = ACours.ListeCompositions.GetItem(i);
    char heures[16];
    // %g prints six significant digits without trailing zeros, which hides rounding from the
    // conversion of days to hours: one hour reads "1" and three quarters "0.75". The longest such
    // text still fits in the 16 bytes.
    std::snprintf(heures, sizeof heures, "%g", c.DureeCours.EnJours() * 24);
    lignes.push_back(std::to_string(c.NombreCours) + "x" + heures + (c.Quinzaine ? "Q" : "") +
                     (c.Dedoublement ? "D" : ""));
  }
  return lignes;
}

// The sequence stays at one hour throughout the table, so only the weekly duration decides the
// breakdown.
TEST(Previsionnel, DefaultCompositionsForAOneHourSequence) {
  struct Cas {
    double Heures;
    std::vector<std::string> Attendu;
  };
  // The compositions of each row add up to its duration: 7.5 h is 2x1 + 2x2 + 1x1.5. Above one
  // hour, a leftover half hour lengthens one course to 1.5 h instead of forming a course of its
  // own. Two-hour courses appear from 5 h and three-hour courses from 8 h.
  const Cas cas[] = {{0, {}},
                     {0.75, {"1x0.75"}},
                     {1.5, {"1x1.5"}},
                     {2, {"2x1"}},
                     {2.5, {"1x1", "1x1.5"}},
                     {3, {"3x1"}},
                     {3.5, {"2x1", "1x1.5"}},
                     {4.5, {"3x1", "1x1.5"}},
                     {5, {"3x1", "1x2"}},
                     {6, {"4x1", "1x2"}},
                     {7, {"3x1", "2x2"}},
                     {7.5, {"2x1", "2x2", "1x1.5"}},
                     {8, {"2x3", "1x2"}},
                     {9, {"3x3"}},
                     {10, {"3x3", "1x1"}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Heures);
    // The course starts with an unrelated fortnightly composition, so each row also checks that
    // earlier content is replaced. For 0 h the list must end up empty.
    TypeCoursPrevisionnel cours = Cours({{9, 4, true}});
    CalculerCompositionsParDefaut(H(c.Heures), H(1), cours, false);
    EXPECT_EQ(Lignes(cours), c.Attendu);
  }
  // Split as asked; a grid without a sequence length gives the whole duration in one course.
  TypeCoursPrevisionnel cours;
  // The split flag leaves the breakdown of 5 h as in the table, 3x1 and 1x2, and marks both
  // compositions.
  CalculerCompositionsParDefaut(H(5), H(1), cours, true);
  EXPECT_EQ(Lignes(cours), (std::vector<std::string>{"3x1D", "1x2D"}));
  // The course still holds the two split compositions of the previous call; neither they nor their
  // flag may remain in the result.
  CalculerCompositionsParDefaut(H(5), TypeDuree{}, cours, false);
  EXPECT_EQ(Lignes(cours), (std::vector<std::string>{"1x5"}));
}

TEST(Previsionnel, CompositionsAddedMergedAndRead) {
  TypeCoursPrevisionnel quinzaine = Cours({{1, 1, true}});
  // The duration matches but the fortnightly flag differs, so the new composition gets its own
  // entry at the end.
  EXPECT_TRUE(TCoursPrevisionnel::AjouterComposition(quinzaine, {2, H(1), false, false}));
  EXPECT_EQ(Lignes(quinzaine), (std::vector<std::string>{"1x1Q", "2x1"}));
  TypeCoursPrevisionnel simple = Cours({{1, 1}});
  // Same duration and same flags: the counts are summed, 1 + 2 = 3, and the list keeps a single
  // entry.
  EXPECT_TRUE(TCoursPrevisionnel::AjouterComposition(simple, {2, H(1), false, false}));
  EXPECT_EQ(Lignes(simple), (std::vector<std::string>{"3x1"}));
  // A zero count or a null duration is refused with false, and the list must stay as it was.
  EXPECT_FALSE(TCoursPrevisionnel::AjouterComposition(simple, {0, H(1), false, false}));
  EXPECT_FALSE(TCoursPrevisionnel::AjouterComposition(simple, {2, TypeDuree{}, false, false}));
  EXPECT_EQ(Lignes(simple), (std::vector<std::string>{"3x1"}));
  // Starting from 7 shows that the failed search itself writes -1.
  int32_t position = 7;
  EXPECT_FALSE(TCoursPrevisionnel::CompositionCompatible(simple, {1, H(1), false, true}, position));
  EXPECT_EQ(position, -1);
  // The count plays no part in compatibility: 5 courses match the entry of 2. Index 0 is passed
  // over because it is fortnightly.
  EXPECT_TRUE(TCoursPrevisionnel::CompositionCompatible(quinzaine, {5, H(1), false, false}, position));
  EXPECT_EQ(position, 1);

  // Merging three courses into the first of them.
  TypeCoursPrevisionnel a = Cours({{1, 1}, {1, 2, false, true}}), b = Cours({{2, 1}}), c = Cours({{1, 2, false, true}});
  // The destination is also the first source, so its own compositions must be counted once and not
  // lost or doubled. One-hour courses give 1 + 2 = 3, split two-hour courses 1 + 1 = 2.
  FusionnerCompositionsDeCoursPrevisionnels(a, b, c, a);
  EXPECT_EQ(Lignes(a), (std::vector<std::string>{"3x1", "2x2D"}));

  // 1 x 2 h split and 1 x 1 h: 5 h a week in either order; the split count shows doubled.
  TOutilDuree::DefinirModeAffichageDurees(0);
  // A split course counts twice: 1 x 2 h x 2 + 1 x 1 h = 5 h. The comparison has a tolerance
  // because hours are recomputed from a fraction of a day.
  for (const TypeCoursPrevisionnel& cours :
       {Cours({{1, 2, false, true}, {1, 1}}), Cours({{1, 1}, {1, 2, false, true}})})
    EXPECT_NEAR(TCoursPrevisionnel::DureeHebdomadaire(cours).EnJours() * 24, 5, 1e-9);
  // The composition with a zero count is skipped together with its separator, and the fortnightly
  // one takes the suffix (Q).
  EXPECT_EQ(TCoursPrevisionnel::StrDecompositionCours(Cours({{1, 2, false, true}, {0, 3}, {1, 1.5, true}}), " - "),
            "2*2h - 1*1h30(Q)");
  // A fortnightly composition counts whole in the weekly duration.
  EXPECT_NEAR(TCoursPrevisionnel::DureeHebdomadaire(Cours({{2, 1, true}})).EnJours() * 24, 2, 1e-9);
  TCoursPrevisionnel::ReinitialiserCoursPrevisionnel(a);
  EXPECT_TRUE(Lignes(a).empty());
}

// Each test gets a new fixture object, and so its own base. The creators fill in only the links
// and fields the tests read, and a link left at zero means none.
class PrevisionnelBase : public ::testing::Test {
 protected:
  uint32_t ClassePrev(const std::string& ANom, uint32_t ANiveau) {
    return base.Creer(base->FClassePrev, [&](TypeClassePrev& c) {
      c.Nom = ANom;
      c.NumeroNiveau = ANiveau;
    });
  }
  uint32_t Matiere() {
    return base.Creer(base->FMatiere, [&](TypeMatiere& m) { m.Code = "M" + std::to_string(base.FIdent); });
  }
  uint32_t Alignement() {
    // The subject is created before the call to Creer, so that one record's creation is not nested
    // inside the filling of another.
    const uint32_t matiere = Matiere();
    return base.Creer(base->FAlignementPrevisionnel, [&](TypeAlignementPrevisionnel& a) { a.NumeroMatiere = matiere; });
  }
  // Each call makes a new subject, so two of these records under one alignment share the alignment
  // but not the subject.
  uint32_t AlignementMatiere(uint32_t AAlignement) {
    const uint32_t matiere = Matiere();
    return base.Creer(base->FAlignementMatierePrevisionnel, [&](TypeAlignementMatierePrevisionnel& a) {
      a.NumeroMatiere = matiere;
      a.NumeroAlignementPrev = AAlignement;
    });
  }
  // With the default zero the service stands outside any alignment. Its subject is new as well, so
  // services are tied together only through AAlignementMatiere.
  uint32_t Service(uint32_t AClasse, uint32_t AAlignementMatiere = 0) {
    const uint32_t matiere = Matiere();
    return base.Creer(base->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
      s.NumeroClassePrev = AClasse;
      s.NumeroMatiere = matiere;
      s.NumeroAlignementMatiere = AAlignementMatiere;
    });
  }
  // The tests give either a service or an alignment and leave the other at zero; which one is set
  // decides how the course's services are found.
  uint32_t CoursPrev(uint32_t AService, uint32_t AAlignement) {
    return base.Creer(base->FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) {
      c.NumeroServicePrev = AService;
      c.NumeroAlignementPrev = AAlignement;
    });
  }

  TBaseZyvEssai base;
};

TEST_F(PrevisionnelBase, ClassesByLevelAndNamesInNameOrder) {
  const uint32_t vide = ClassePrev("", 0);
  // Once declared as the empty article, this class must be missing from the lists and the count
  // below, even though its level is 0.
  base->FClassePrev->SetNumeroArticleVide(vide);
  const uint32_t b3 = ClassePrev("3B", 3), a3 = ClassePrev("3A", 3), a4 = ClassePrev("4A", 4);
  // Level 0 means no filter here: classes of levels 3 and 4 both come back. The order is that of
  // creation, 3B before 3A.
  EXPECT_EQ(TClassePrev::EnsembleClassesPrevDuNiveau(*base, 0).ToArray(), (TCardinalDynArray{b3, a3, a4}));
  EXPECT_EQ(TClassePrev::EnsembleClassesPrevDuNiveau(*base, 3).ToArray(), (TCardinalDynArray{b3, a3}));
  EXPECT_EQ(TClassePrev::NombreClassesPrevNiveauNumero(*base, 0), 3u);
  // The repeated class is named once, and the names are sorted whatever the order of the numbers.
  EXPECT_EQ(TClassePrev::StrNomsParRangNom(*base, {b3, a3, b3}, ", "), "3A, 3B");
  EXPECT_EQ(TClassePrev::StrNomsParRangNom(*base, {}, ", "), "");
  // An unknown class number gives an empty name, not a failure.
  EXPECT_EQ(TClassePrev::StrNom(*base, 999), "");
  EXPECT_EQ(TClassePrev::NumeroNiveau(*base, a4), 4u);
}

TEST_F(PrevisionnelBase, WalksOfAlignedServices) {
  const uint32_t classe = ClassePrev("2A", 2), alignement = Alignement();
  const uint32_t am1 = AlignementMatiere(alignement), am2 = AlignementMatiere(alignement);
  // The two subjects of the alignment are interleaved on purpose: s1 and s3 belong to am1, s2 to
  // am2. A walk grouped by subject therefore gives s1, s3, s2, which differs from creation order.
  const uint32_t s1 = Service(classe, am1), s2 = Service(classe, am2), s3 = Service(classe, am1);
  const uint32_t seul = Service(classe);
  // Runs a walk and returns the service numbers it visited. The callback ignores its pointer and
  // reads the table's current article, so the walk must move that position for each visit.
  // Returning false lets the walk go on.
  auto visites = [&](auto AParcours) {
    TCardinalDynArray vus;
    AParcours([&](void*) {
      vus.push_back(base->FServicePrevisionnel->NumArticleCourant());
      return false;
    });
    return vus;
  };
  base->FServicePrevisionnel->AccederParNumero(seul);
  EXPECT_TRUE(visites([&](auto R) { return ParcoursServicesAlignesDuServiceCourant(*base, R); }).empty());
  // The service has no alignment, so nothing is visited and even a callback that accepts
  // everything yields false.
  EXPECT_FALSE(ParcoursServicesAlignesDuServiceCourant(*base, [](void*) { return true; }));

  base->FServicePrevisionnel->AccederParNumero(s2);
  EXPECT_EQ(visites([&](auto R) { return ParcoursServicesAlignesDuServiceCourant(*base, R); }),
            (TCardinalDynArray{s1, s3, s2}));
  EXPECT_EQ(base->FServicePrevisionnel->NumArticleCourant(), s2);
  // The walk returns true when the callback accepts a service, here s3, reached from s2 although
  // they belong to different subjects of the alignment.
  EXPECT_TRUE(ParcoursServicesAlignesDuServiceCourant(
      *base, [&](void*) { return base->FServicePrevisionnel->NumArticleCourant() == s3; }));

  // A course of an alignment visits its services; a course of a service visits that service once.
  const uint32_t coursAligne = CoursPrev(0, alignement), coursSeul = CoursPrev(seul, 0);
  base->FCoursPrevisionnel->AccederParNumero(coursAligne);
  EXPECT_EQ(visites([&](auto R) { return ParcoursServicesDuCoursPrevisionnelCourant(*base, R); }),
            (TCardinalDynArray{s1, s3, s2}));
  base->FCoursPrevisionnel->AccederParNumero(coursSeul);
  EXPECT_EQ(visites([&](auto R) { return ParcoursServicesDuCoursPrevisionnelCourant(*base, R); }),
            (TCardinalDynArray{seul}));

  // The course of a service of the alignment is deleted; the alignment's own course is kept.
  TServicesPrevisionnelEssai services;
  // Registered before the deletion, so that the request reaches the recording services and can be
  // compared.
  services.Enregistrer(base.B.BaseXi);
  // This course hangs on s3 directly, while s3 is already covered by the alignment's course.
  const uint32_t doublon = CoursPrev(s3, 0);
  bool supprime = false;
  SupprimerCoursPrevisionnelsDeServicesAlignes(*base, supprime);
  EXPECT_TRUE(supprime);
  // The exact list shows that coursSeul is spared too: its service belongs to no alignment.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"CoursPrevisionnel.Supprimer " + std::to_string(doublon)}));
  // The course is reached from am2 through the alignment they share.
  EXPECT_EQ(TCoursPrevisionnel::NumeroCoursParAlignementMatierePrev(*base, am2), coursAligne);
}

TEST_F(PrevisionnelBase, StructuresTheirHeadcountsAndLinks) {
  TServicesPrevisionnelEssai services;
  services.Enregistrer(base.B.BaseXi);
  // The answers set on this object further down decide which relations must carry a structure and
  // which MEFs a subject has.
  TRelationsMEFEssai connaissances;
  const uint32_t matiere = Matiere(), autreMatiere = Matiere();
  auto mef = [&](uint32_t ANiveau, const char* ACode, uint32_t AParClasse) {
    return base.Creer(base->FMEF, [&](TypeMEF& m) {
      m.Code = ACode;
      m.NumeroNiveau = ANiveau;
      m.EffectifParClasse = AParClasse;
    });
  };
  // B is created before A, so ordering by code differs from ordering by number.
  const uint32_t mefB = mef(3, "B", 28), mefA = mef(3, "A", 30), mefAutreNiveau = mef(4, "C", 20);
  auto relation = [&](uint32_t AMEF, uint32_t AMatiere, uint32_t AEffectif, double ADedoublee) {
    return base.Creer(base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = AMEF;
      r.NumeroMatiere = AMatiere;
      r.Effectif = AEffectif;
      // Integer half of the headcount: 30 gives 15 and 28 gives 14, the group sizes compared
      // below.
      r.EffectifParGroupe = AEffectif / 2;
      r.DureeDedoubleeEtablissement = H(ADedoublee);
      r.DureeClasseEtablissement = H(2);
      r.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    });
  };
  const uint32_t rA = relation(mefA, matiere, 30, 0), rB = relation(mefB, matiere, 28, 0);
  const uint32_t rAutreMatiere = relation(mefA, autreMatiere, 10, 1),
                 rAutreNiveau = relation(mefAutreNiveau, matiere, 20, 1);
  // The structure asks for split duration, while rA and rB are created with a split duration of
  // zero. That mismatch drives the zero headcount and the failed conformity search.
  const uint32_t structure = base.Creer(base->FStructurePRV, [&](TypeStructurePRV& s) {
    s.NumeroNiveau = 3;
    s.NumeroMatiere = matiere;
    s.GenreDuree = TypeGenreDureePrev::gdpDedoublee;
    s.Modalite = TypeModaliteDElection::Obligatoire;
  });
  for (uint32_t r : {rA, rB})
    base.Creer(base->FRelationStructureMatiereMEF, [&](TypeRelationStructureMatiereMEF& l) {
      l.NumeroStructure = structure;
      l.NumeroRelationMatiereMEF = r;
    });
  // Split structure, relations without split duration: no headcount; minima of its MEFs and relations.
  EXPECT_EQ(TStructurePRV::Effectif(*base, structure), 0u);
  // Smallest class size of the linked MEFs, min(30, 28); the group size below is min(15, 14) from
  // the relations.
  EXPECT_EQ(TStructurePRV::EffectifParClasse(*base, structure), 28u);
  EXPECT_EQ(TStructurePRV::EffectifParGroupe(*base, structure), 14u);
  // With no structure to take a minimum from, the result is the largest 32-bit unsigned value, not
  // zero. A caller must not treat it as a headcount.
  EXPECT_EQ(TStructurePRV::EffectifParClasse(*base, 999), 4294967295u);
  EXPECT_EQ(TStructurePRV::EffectifParGroupe(*base, 999), 4294967295u);
  // Both outputs start at 9 to show that a failed search resets them to zero.
  uint32_t lien = 9, trouvee = 9;
  EXPECT_FALSE(TRelationStructureMatiereMEF::ExisteStructurePRVConformeAvecRelationMatiereMEFNumero(
      *base, rA, TypeGenreDureePrev::gdpDedoublee, lien, trouvee));
  EXPECT_EQ(lien + trouvee, 0u);
  EXPECT_EQ(TRelationStructureMatiereMEF::EnsembleStructurePRVDeRelationMatiereMEFNumero(*base, rA).ToArray(),
            (TCardinalDynArray{structure}));

  // Linking: the relations of the structure's subject and level that must carry a link, by MEF code.
  connaissances.RelationsAvecStructure = {rA, rB, rAutreMatiere, rAutreNiveau};
  services.NumeroCree = 0;
  RattacherRelationsMatiereMEFAStructure(*base, structure);
  // Both links are requested although the base already holds them from the loop above.
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{
                "RelationStructureMatiereMEF.Creer " + std::to_string(structure) + " " + std::to_string(rA),
                "RelationStructureMatiereMEF.Creer " + std::to_string(structure) + " " + std::to_string(rB)}));

  // A service that raises gives false; detaching nothing calls nothing; an error answer gives false.
  services.Appels.clear();
  EXPECT_TRUE(DetacherStructuresDeRelationsStructureMatiereMEF(*base, {}));
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_TRUE(DetacherStructuresDeRelationsStructureMatiereMEF(*base, {4, 5}));
  EXPECT_EQ(services.Appels.back(), "RelationStructureMatiereMEF.DetacherStructureTableau 4 5 / 1");
  // Here the service answers normally but with an error object, a different path from the raised
  // failure tested next.
  services.Resultat = IPtr<IResultat>(::nv::Creer<TErreur>(std::string("refus")));
  EXPECT_FALSE(DetacherStructuresDeRelationsStructureMatiereMEF(*base, {4}));
  // The error answer is removed first, so that the next false results come from the raised failure
  // alone.
  services.Resultat = nullptr;
  services.Echec = true;
  EXPECT_FALSE(DetacherStructuresDeRelationsStructureMatiereMEF(*base, {4}));
  EXPECT_FALSE(CreerRelationStructureMatiereMEF(*base, structure, rA));

  // The level of a structure against the MEFs of the current structure's subject.
  connaissances.MEFsDeMatiere[matiere] = {mefAutreNiveau};
  // The subject is taken from the current structure, so the table must be positioned before the
  // check.
  base->FStructurePRV->AccederParNumero(structure);
  EXPECT_FALSE(TStructurePRV::NiveauStructurePRVConforme(*base, structure));
  // The structure has level 3. A lone MEF of level 4 fails; adding mefB, of level 3, is enough to
  // pass, so one matching MEF suffices.
  connaissances.MEFsDeMatiere[matiere] = {mefAutreNiveau, mefB};
  EXPECT_TRUE(TStructurePRV::NiveauStructurePRVConforme(*base, structure));
}

// A forecast service's subject-MEF relations, none of another service's.
TEST_F(PrevisionnelBase, TheSubjectMEFRelationsOfAService) {
  const uint32_t classe = ClassePrev("1A", 1), am = AlignementMatiere(Alignement());
  // Both services share the class and the alignment subject, so only the service number can
  // separate their relations.
  const uint32_t service = Service(classe, am), autre = Service(classe, am);
  auto lien = [&](uint32_t AService, uint32_t ARelation) {
    return base.Creer(base->FRelationServicePrevisionnelMatiereMEF, [&](TypeRelationServicePrevisionnelMatiereMEF& r) {
      r.NumeroServicePrev = AService;
      r.NumeroRelationMatiereMEF = ARelation;
    });
  };
  const uint32_t l1 = lien(service, 3), l2 = lien(service, 1);
  lien(autre, 2);
  using R = TRelationServicePrevisionnelMatiereMEF;
  // The expected numbers are put in ascending order, so the check does not depend on which link
  // received the smaller one.
  EXPECT_EQ(R::EnsembleRelationsServicePrevisionnelMatiereMEFDeServicePrevNumero(*base, service).ToArray(),
            (TCardinalDynArray{std::min(l1, l2), std::max(l1, l2)}));
  EXPECT_EQ(R::EnsembleRelationsServicePrevisionnelMatiereMEFDeServicePrevNumero(*base, 999).Count(), 0);
}

TEST_F(PrevisionnelBase, HeadcountsOfAServiceAndItsTeachers) {
  TRelationsMEFEssai connaissances;
  const uint32_t classe = ClassePrev("1A", 1), alignement = Alignement(), am = AlignementMatiere(alignement);
  const uint32_t service = Service(classe, am);
  // Without any MEF the headcounts are zero, unlike the minima of an unknown structure.
  EXPECT_EQ(TServicePrevisionnel::ValeurEffectifReduit(*base, service), 0u);
  EXPECT_EQ(TServicePrevisionnel::ValeurEffectifClasseMEF(*base, service), 0u);
  const uint32_t m1 = base.Creer(base->FMEF, [](TypeMEF& m) {
    m.Code = "X";
    m.EffectifParClasse = 25;
  });
  const uint32_t m2 = base.Creer(base->FMEF, [](TypeMEF& m) {
    m.Code = "Y";
    m.EffectifParClasse = 32;
  });
  connaissances.MEFsDeService[service] = {m1, m2};
  // The smallest class size wins: min(25, 32) = 25.
  EXPECT_EQ(TServicePrevisionnel::ValeurEffectifClasseMEF(*base, service), 25u);
  EXPECT_EQ(TServicePrevisionnel::StrClassePrev(*base, service), "1A");
  EXPECT_EQ(TServicePrevisionnel::Niveau(*base, service), 1u);
  EXPECT_EQ(TServicePrevisionnel::Niveau(*base, 999), 0u);

  auto professeur = [&](uint32_t AAlignementMatiere, uint32_t ADiscipline) {
    return base.Creer(base->FProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& p) {
      p.NumeroAlignementMatiere = AAlignementMatiere;
      p.NumeroDiscipline = ADiscipline;
    });
  };
  // The father has no alignment subject of his own; the son and the other teacher share am but
  // differ in discipline. The checks below rely on these differences.
  const uint32_t pere = professeur(0, 7), fils = professeur(am, 7), autre = professeur(am, 8);
  const uint32_t lien = base.Creer(base->FRelationProfesseurPrevisionnel, [&](TypeRelationProfesseurPrevisionnel& r) {
    r.NumeroPere = pere;
    r.NumeroFils = fils;
  });
  const uint32_t cours = CoursPrev(0, alignement);
  EXPECT_EQ(TProfesseurPrevisionnel::NumeroCoursPrevisionnel(*base, fils), cours);
  // The father's courses come through his son: son, am, alignment, course. The father's own
  // alignment number is zero, as the next check shows.
  EXPECT_EQ(TProfesseurPrevisionnel::EnsembleCoursPrevisionnel(*base, pere).ToArray(), (TCardinalDynArray{cours}));
  EXPECT_EQ(TProfesseurPrevisionnel::NumeroAlignementPrevisionnel(*base, pere), 0u);
  EXPECT_EQ(TProfesseurPrevisionnel::StrNomClassesPrev(*base, pere, ", "), "1A");
  EXPECT_EQ(TProfesseurPrevisionnel::NombreProfesseurPrevisionnelDAlignementMatiereNumero(*base, am), 2u);
  EXPECT_EQ(TProfesseurPrevisionnel::EnsembleProfesseurPrevisionnelDeServicePrevNumero(*base, service).ToArray(),
            (TCardinalDynArray{fils, autre}));
  // With false, a teacher who is another's son is left out; with true he is listed as well.
  EXPECT_EQ(TProfesseurPrevisionnel::EnsembleProfesseursPrevisionnelDeDisciplineNumero(*base, 7, false).ToArray(),
            (TCardinalDynArray{pere}));
  EXPECT_EQ(TProfesseurPrevisionnel::EnsembleProfesseursPrevisionnelDeDisciplineNumero(*base, 7, true).ToArray(),
            (TCardinalDynArray{pere, fils}));
  EXPECT_EQ(TRelationProfesseurPrevisionnel::NumeroRelationParPereEtFils(*base, pere, fils), lien);
  EXPECT_EQ(TRelationProfesseurPrevisionnel::NombreFilsDeProfesseurPrevisionnel(*base, pere), 1u);
  // The array already holds the son on entry. The expected 2, for a father with one son, thus
  // includes the existing element and does not remove the duplicate.
  TCardinalDynArray tableau{fils};
  EXPECT_EQ(
      TRelationProfesseurPrevisionnel::RemplirTableauDeProfesseursPrevisionnelDeTousLesFilsDeProfesseurPrevisionnel(
          *base, tableau, pere),
      2u);
  // The course has no service of its own, so its level is found through the alignment's service
  // and that service's class, which is of level 1.
  EXPECT_TRUE(TCoursPrevisionnel::CoursPrevisionnelLieAuNiveau(*base, cours, 1));
  EXPECT_FALSE(TCoursPrevisionnel::CoursPrevisionnelLieAuNiveau(*base, cours, 2));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
