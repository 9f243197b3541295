// The course queries: the period of unplaced children, a father's minimal duration, the resources of a
// course by genre in name order and their exact comparison, the classes a course concerns, and the
// resources marked for recomputation on course events (only the four fields the occupations read, only
// for normal courses), the events going through the base's publisher; the count of the GEP constants and
// the grid-parameters service of a proxy list.
#include "engine/domain/questions_cours.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "engine/domain/occupation.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using P = TypeGenrePeriode;
using E = TypeEtatCours;

// Creates a father course. Its NumeroCoursPere holds its own number, which is known only after
// creation, hence the second write.
uint32_t Pere(TBaseZyvEssai& B, P APeriode) {
  const uint32_t pere = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  TypeCours c = B->FCours->Get(pere);
  c.NumeroCoursPere = pere;
  c.Periode = APeriode;
  B->FCours->ModifierArticle(pere, c);
  return pere;
}

// Creates a child linked to APere, then sets the fields the tests vary. Left out, the place is 0
// and the duration 1, so the child covers the first place.
uint32_t Fils(TBaseZyvEssai& B, uint32_t APere, P APeriode, E AEtat, uint32_t APlace = 0, uint32_t ADuree = 1) {
  const uint32_t fils = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, APere);
  TypeCours c = B->FCours->Get(fils);
  c.Periode = APeriode;
  c.Etat = AEtat;
  c.Place = APlace;
  c.Duree = ADuree;
  B->FCours->ModifierArticle(fils, c);
  return fils;
}

// One row: the stored period and state of a child, the period of its father, and the period the
// query must answer.
struct CasPeriode {
  const char* Nom;
  P PeriodeFils;
  E Etat;
  P PeriodePere;
  P Attendue;
};

TEST(QuestionsCours, PeriodOfAChildStandsForItsFortnightOnlyWhenUnplaced) {
  // An unplaced or failed child with a single fortnight becomes SemaineQ when its father is itself
  // limited: A under A, or B under Q. A father on SemaineAB, or a child on SemaineAB, leaves the
  // stored period as it is. So does a placed or imposed child, whatever its father.
  const CasPeriode cas[] = {
      {"unplaced A under AB keeps A", P::SemaineA, E::APoser, P::SemaineAB, P::SemaineA},
      {"unplaced A under A is Q", P::SemaineA, E::APoser, P::SemaineA, P::SemaineQ},
      {"failed B under Q is Q", P::SemaineB, E::EnEchec, P::SemaineQ, P::SemaineQ},
      {"unplaced Q under AB keeps Q", P::SemaineQ, E::APoser, P::SemaineAB, P::SemaineQ},
      {"unplaced AB under A keeps AB", P::SemaineAB, E::APoser, P::SemaineA, P::SemaineAB},
      {"placed A under A keeps A", P::SemaineA, E::Pose, P::SemaineA, P::SemaineA},
      {"imposed B under Q keeps B", P::SemaineB, E::Impose, P::SemaineQ, P::SemaineB},
  };
  for (const CasPeriode& c : cas) {
    TBaseZyvEssai B;
    const uint32_t fils = Fils(B, Pere(B, c.PeriodePere), c.PeriodeFils, c.Etat);
    // The query exists by course number and by record content; both must agree.
    EXPECT_EQ(TCours::GetPeriode(*B, fils), c.Attendue) << c.Nom;
    EXPECT_EQ(TCours::GetPeriode(*B, B->FCours->Get(fils)), c.Attendue) << c.Nom;
  }
  TBaseZyvEssai B;
  // A simple course has no father to consult, so its stored period is returned even though it is
  // unplaced.
  const uint32_t simple = B.Cours();
  TypeCours c = B->FCours->Get(simple);
  c.Periode = P::SemaineB;
  B->FCours->ModifierArticle(simple, c);
  EXPECT_EQ(TCours::GetPeriode(*B, simple), P::SemaineB) << "a simple course, unplaced";
  // Unlike the look-ups tested further down, which give a neutral answer, this one throws for a
  // missing course.
  EXPECT_THROW(TCours::GetPeriode(*B, 999u), EExceptionArticleInexistant);
}

TEST(QuestionsCours, MinimalDurationOfAFatherHoldsEveryChild) {
  // Each pair is a child's place and duration. The result is the largest sum of the two, with a
  // minimum of 1: 0+2 and 3+1 give 4, and 5+3 and 0+1 give 8, whatever the order of the children.
  const std::pair<const char*, std::vector<std::pair<uint32_t, uint32_t>>> cas[] = {
      {"0/2 and 3/1", {{0, 2}, {3, 1}}},
      {"no child", {}},
      {"one child of duration 0", {{0, 0}}},
      {"5/3 before 0/1", {{5, 3}, {0, 1}}},
  };
  // Matched to the rows above by index, so the two arrays must be kept in the same order and
  // length.
  const uint32_t attendues[] = {4, 1, 1, 8};
  for (size_t i = 0; i < std::size(cas); ++i) {
    TBaseZyvEssai B;
    const uint32_t pere = Pere(B, P::SemaineAB);
    for (const auto& [place, duree] : cas[i].second) Fils(B, pere, P::SemaineAB, E::Pose, place, duree);
    EXPECT_EQ(TCours::DureeMinimale(*B, pere), attendues[i]) << cas[i].first;
    // A child of duration 0 still counts as a child, although the minimal duration is then the
    // same as for a father without children.
    EXPECT_EQ(TCours::ExisteAuMoinsUnFils(*B, pere), !cas[i].second.empty()) << cas[i].first;
  }
}

TEST(QuestionsCours, ClassesConcernedOnceThroughTwoPartsAndDirectly) {
  TBaseZyvEssai B;
  const uint32_t classe = B.Classe(), autre = B.Classe();
  const uint32_t p1 = B.Partie(classe), p2 = B.Partie(classe);
  const uint32_t groupe = B.Groupe();
  // Both parts belong to the same class, so the course reaches that class twice through one group;
  // it must be listed once.
  B.Composante(groupe, G::PartieDivision, p1);
  B.Composante(groupe, G::PartieDivision, p2);
  const uint32_t cours = B.Cours();
  B.Relation(cours, G::Classe, autre, SemainesEssai(1, 52));
  B.Relation(cours, G::Groupe, groupe, SemainesEssai(1, 10));
  // The teacher relation must add nothing to the list of classes.
  B.Relation(cours, G::Professeur, B.Professeur(), SemainesEssai(1, 52));
  // The class reached through the group comes first although the direct relation to the other was
  // created before it. The query takes no weeks, so relations over different weeks count alike.
  EXPECT_EQ(TCours::ListeClassesConcernees(*B, cours), (TCardinalDynArray{classe, autre}));

  // The same class reached twice again, this time by parts attached directly to the course,
  // without a group.
  const uint32_t parties = B.Cours();
  B.Relation(parties, G::PartieDivision, p1, SemainesEssai(1, 52));
  B.Relation(parties, G::PartieDivision, p2, SemainesEssai(1, 52));
  EXPECT_EQ(TCours::ListeClassesConcernees(*B, parties), (TCardinalDynArray{classe}));
  EXPECT_TRUE(TCours::ListeClassesConcernees(*B, 999).empty());
}

TEST(QuestionsCours, ExactSameResourcesComparesEachGenreInNameOrder) {
  TBaseZyvEssai B;
  const auto prof = [&](const char* ANom) {
    return B.Article(B->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = ANom;
      p.NombreDoccurences = 1;
    });
  };
  // Zoe is created and attached before Abel, so an answer in order of creation would differ from
  // the expected order by name.
  const uint32_t zoe = prof("Zoe"), abel = prof("Abel");
  const uint32_t salle = B.Salle();
  const uint32_t cours = B.Cours();
  B.Relation(cours, G::Professeur, zoe, SemainesEssai(1, 52));
  B.Relation(cours, G::Professeur, abel, SemainesEssai(1, 52));
  B.Relation(cours, G::Salle, salle, SemainesEssai(10, 20));
  const TypeDomaine annee = SemainesEssai(1, 52);
  EXPECT_EQ(TCoursDomaine::ListeProfesseurs(*B, cours, annee), (TCardinalDynArray{abel, zoe}));

  const TypeNumerosParGenre propre = TCoursDomaine::MappingDesRessources(*B, cours, annee);
  // Copies of the course's own mapping, each altered in one respect: the order of the teachers in
  // slot 0, then an emptied room slot.
  TypeNumerosParGenre inverse = propre;
  inverse[0] = {zoe, abel};
  TypeNumerosParGenre sansSalle = propre;
  sansSalle[static_cast<size_t>(G::Salle)].clear();
  const struct {
    const char* Nom;
    uint32_t Cours;
    // Held by reference, so the mappings declared above must outlive the table.
    const TypeNumerosParGenre& Mapping;
    TypeDomaine Domaine;
    // The comparison covers the requested weeks only. The room is attached for weeks 10 to 20, so
    // the mapping without it is wrong over the year but exact over weeks 30 to 40. The order
    // within a genre matters too, and a missing course matches nothing.
    bool Attendu;
  } cas[] = {
      {"its own mapping", cours, propre, annee, true},
      {"same teachers, other order", cours, inverse, annee, false},
      {"a genre missing", cours, sansSalle, annee, false},
      {"the room is off those weeks", cours, sansSalle, SemainesEssai(30, 40), true},
      {"a missing course", 999, propre, annee, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TCoursDomaine::OntExactementMemeRessources(*B, c.Cours, c.Mapping, c.Domaine), c.Attendu) << c.Nom;
}

TEST(QuestionsCours, LookupsGiveNeutralAnswersForMissingCourses) {
  TBaseZyvEssai B;
  const uint32_t normal = B.Cours();
  const uint32_t s1 = B.Cours(TypeStatutCours::EnseignementRemplacement);
  const uint32_t s2 = B.Cours(TypeStatutCours::EnseignementRemplacement);
  // The second substitute is linked first, to show that the list does not follow the order of
  // linking.
  B.RelationSubstitut(normal, s2, SemainesEssai(1, 4));
  B.RelationSubstitut(normal, s1, SemainesEssai(20, 24));
  // Both substitutes are expected for weeks 1 and 2, including the one linked for weeks 20 to 24.
  EXPECT_EQ(TCours::ListeDeCoursSubstituts(*B, normal, SemainesEssai(1, 2)), (TCardinalDynArray{s1, s2}));
  EXPECT_EQ(TCours::NumeroCoursRemplace(*B, s1), normal);
  // A non-zero start shows that the query writes the number: the record found, then 0 for an
  // unknown identifier.
  uint32_t numero = 7;
  EXPECT_EQ(TCours::GetByIdent(*B, B->FCours->Get(s2).Ident, numero).Ident, B->FCours->Get(s2).Ident);
  EXPECT_EQ(numero, s2);
  TCours::GetByIdent(*B, 123456, numero);
  EXPECT_EQ(numero, 0u);
  TypeCours c = B->FCours->Get(normal);
  c.Etat = E::EnEchec;
  c.RaisonEchec = TypeRaisonEchec::PasDePlace;
  B->FCours->ModifierArticle(normal, c);
  // The reason stored on a failed course is returned as it is; a missing course answers
  // PasEnEchec.
  EXPECT_EQ(TCours::NouvelleRaisonEchec(*B, normal), TypeRaisonEchec::PasDePlace);
  EXPECT_EQ(TCours::NouvelleRaisonEchec(*B, 999), TypeRaisonEchec::PasEnEchec);
  // A missing course counts as closed, so callers cannot take true as proof that the course
  // exists.
  EXPECT_TRUE(TCours::EstClotureSurDomaine(*B, 999, SemainesEssai(1, 52)));
  const uint32_t maths = B.Article(B->FMatiere, [](TypeMatiere& m) { m.Libelle = "Maths"; });
  c.NumeroMatiere = maths;
  // The record written here is the one already marked as failed above, with the subject added.
  B->FCours->ModifierArticle(normal, c);
  EXPECT_EQ(TCours::StrMatiere(*B, normal), "Maths");
  EXPECT_EQ(TCours::StrMatiere(*B, 999), "");
}

TEST(QuestionsCours, PupilsAndGuardiansOfACourseOnceEachByName) {
  TBaseZyvEssai B;
  const auto eleve = [&](const char* ANom) { return B.Article(B->FEleve, [&](TypeEleve& e) { e.Nom = ANom; }); };
  // Attaches a pupil to a class or a part; a pupil may have several such relations.
  const auto membre = [&](G AGenre, uint32_t ARessource, uint32_t AEleve) {
    B.Article(B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
    });
  };
  const auto responsable = [&](const char* ANom) {
    return B.Article(B->FResponsable, [&](TypeResponsable& r) { r.Nom = ANom; });
  };
  const uint32_t classe = B.Classe(), partie = B.Partie(classe), autre = B.Classe();
  // Created out of alphabetical order, so the sorted lists expected below differ from the order of
  // creation.
  const uint32_t zed = eleve("Zed"), ana = eleve("Ana"), max = eleve("Max");
  membre(G::Classe, classe, zed);
  membre(G::Classe, classe, ana);
  // Zed belongs to both the class and its part, and the course uses both, so the query meets him
  // twice.
  membre(G::PartieDivision, partie, zed);
  membre(G::Classe, autre, max);
  const uint32_t rZ = responsable("Zorro"), rA = responsable("Alba");
  // 999 is a guardian number with no record. The captures inside rename the structured bindings
  // because C++17 does not let a lambda capture them directly.
  for (const auto& [e, r1, r2] : {std::tuple{zed, rZ, rA}, std::tuple{ana, rA, 999u}})
    B.Article(B->FResponsablesEleve, [&, &e = e, &r1 = r1, &r2 = r2](TypeResponsablesEleve& r) {
      r.NumeroEleve = e;
      r.NumeroResponsable1 = r1;
      r.NumeroResponsable2 = r2;
    });
  const uint32_t cours = B.Cours();
  B.Relation(cours, G::Classe, classe, SemainesEssai(1, 20));
  B.Relation(cours, G::PartieDivision, partie, SemainesEssai(1, 52));
  B.Relation(cours, G::Classe, autre, SemainesEssai(30, 40));
  // Over the whole year the three relations apply: weeks 1 to 20, 1 to 52 and 30 to 40. Restricted
  // to weeks 1 to 10, the other class drops out and Max with it.
  EXPECT_EQ(TCoursDomaine::ListeEleves(*B, cours, SemainesEssai(1, 52)), (TCardinalDynArray{ana, max, zed}));
  EXPECT_EQ(TCoursDomaine::ListeEleves(*B, cours, SemainesEssai(1, 10)), (TCardinalDynArray{ana, zed}));
  // Zed brings Zorro and Alba, Ana brings Alba and the missing number; what remains is Alba then
  // Zorro.
  EXPECT_EQ(TCoursDomaine::ListeResponsables(*B, cours, SemainesEssai(1, 10)), (TCardinalDynArray{rA, rZ}))
      << "once each, a missing guardian left out";
  EXPECT_TRUE(TCoursDomaine::ListeEleves(*B, 999, SemainesEssai(1, 52)).empty());
}

TEST(QuestionsCours, DeployingChildrenFollowsTheFathersExtraction) {
  TBaseZyvEssai B;
  // Builds a father with the given extraction flag. The calls below act on the flags of the
  // children, and the steps build on one another: each expected pair depends on the state left by
  // the call before.
  const auto pere = [&](bool AExtrait) {
    const uint32_t p = Pere(B, P::SemaineAB);
    TypeCours c = B->FCours->Get(p);
    c.EstExtrait = AExtrait;
    B->FCours->ModifierArticle(p, c);
    return p;
  };
  const uint32_t extrait = pere(true), cache = pere(false);
  const uint32_t f1 = Fils(B, extrait, P::SemaineAB, E::Pose), f2 = Fils(B, cache, P::SemaineAB, E::Pose);
  // Reads both children again from the base at each call, so no stale copy is compared.
  const auto drapeaux = [&] { return std::pair{B->FCours->Get(f1).EstExtrait, B->FCours->Get(f2).EstExtrait}; };
  // Without a course number, the children follow their father's flag: the child of the extracted
  // father is set, the other is not.
  TCours::DeployerFils(*B, true);
  EXPECT_EQ(drapeaux(), std::pair(true, false));
  // Naming the father deploys its child even though that father is not extracted.
  TCours::DeployerFils(*B, cache, true);
  EXPECT_EQ(drapeaux(), std::pair(true, true));
  // This set holds identifiers, not record numbers. The unknown 123456 must be passed over without
  // effect.
  EnsembleCardinal idents;
  idents.Add(B->FCours->Get(cache).Ident);
  idents.Add(123456);
  // The second child was left set by the previous call and must return to false, while the first
  // stays set.
  TCours::DeployerFilsDesExceptions(*B, idents, true);
  EXPECT_EQ(drapeaux(), std::pair(true, false)) << "the father is not extracted";
  // With false, both children are cleared, including the one whose father is extracted.
  TCours::DeployerFils(*B, false);
  EXPECT_EQ(drapeaux(), std::pair(false, false));
}

TEST(QuestionsCours, PrintingModesOfAChildAreItsFathers) {
  TBaseZyvEssai B;
  const uint32_t pere = Pere(B, P::SemaineAB);
  TypeCours p = B->FCours->Get(pere);
  p.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Groupes;
  p.ImpressionMonoBloc = TypeImpsMonoBloc{TypeImpMonoBloc::TISC_Parties};
  B->FCours->ModifierArticle(pere, p);
  // A local copy: the changes made to it and to the simple course are not written back. The
  // queries take the record content, and only the father has to be found in the base.
  TypeCours fils = B->FCours->Get(Fils(B, pere, P::SemaineAB, E::Pose));
  fils.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Classes;
  TypeCours simple = B->FCours->Get(B.Cours());
  simple.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Classes;
  simple.ImpressionMonoBloc = TypeImpsMonoBloc{TypeImpMonoBloc::TISC_Groupes};
  // The child's own TISP_Classes is ignored in favour of the father's value.
  EXPECT_EQ(TCours::ImpressionSeancesProfsDeCours(*B, fils), TypeImpSeancesProfs::TISP_Groupes);
  EXPECT_EQ(TCours::ImpressionSeancesProfsDeCours(*B, p), TypeImpSeancesProfs::TISP_Groupes);
  // The two modes treat a simple course differently: the sessions mode answers TISP_Aucun despite
  // the value set above, while the single-block mode below returns the course's own value.
  EXPECT_EQ(TCours::ImpressionSeancesProfsDeCours(*B, simple), TypeImpSeancesProfs::TISP_Aucun);
  EXPECT_EQ(TCours::ImpressionMonoBlocDeCours(*B, fils), p.ImpressionMonoBloc);
  EXPECT_EQ(TCours::ImpressionMonoBlocDeCours(*B, simple), simple.ImpressionMonoBloc);
  // Points the copy to a number without a record, so the father look-up fails and the neutral
  // value is returned.
  fils.NumeroCoursPere = 999;
  EXPECT_EQ(TCours::ImpressionSeancesProfsDeCours(*B, fils), TypeImpSeancesProfs::TISP_Aucun) << "father missing";
}

// --- Invalidation ---

struct CasNotif {
  const char* Nom;
  TypeOperation Operation;
  // The status stored in the base when the event is sent; Apres is the status carried by the new
  // content.
  TypeStatutCours Avant;
  TypeStatutCours Apres;
  // Changes the new content. A plain function pointer is enough because the lambdas in the table
  // capture nothing.
  void (*Modifier)(TypeCours&);
  // The expected mark, the same for the teacher and for the room.
  bool Marque;
};

TEST(QuestionsCours, CourseEventsMarkTheResourcesOnlyForTheFieldsOccupationsRead) {
  using S = TypeStatutCours;
  const auto rien = [](TypeCours&) {};
  // Before a modification, a mark needs two things: a change in duration, potential weeks, period
  // or alternation, and a normal course. A normal course being cancelled still marks, since the
  // stored status is normal, whereas one going from cancelled to supervision does not. Creation
  // and deletion of a normal course mark without any field changing, and the event after
  // modification marks nothing even with a new duration.
  const CasNotif cas[] = {
      {"site only", cNotifAvantModification, S::EnseignementNormal, S::EnseignementNormal,
       [](TypeCours& c) { c.NumeroSite = 3; }, false},
      {"place only", cNotifAvantModification, S::EnseignementNormal, S::EnseignementNormal,
       [](TypeCours& c) { c.Place = 7; }, false},
      {"duration", cNotifAvantModification, S::EnseignementNormal, S::EnseignementNormal,
       [](TypeCours& c) { c.Duree = 2; }, true},
      {"potential weeks", cNotifAvantModification, S::EnseignementNormal, S::EnseignementNormal,
       [](TypeCours& c) { c.DomainePotentiel = SemainesEssai(3, 9); }, true},
      {"fortnight", cNotifAvantModification, S::EnseignementNormal, S::EnseignementNormal,
       [](TypeCours& c) { c.Periode = TypeGenrePeriode::SemaineB; }, true},
      {"alternation", cNotifAvantModification, S::EnseignementNormal, S::EnseignementNormal,
       [](TypeCours& c) { c.NumeroAlternance = 5; }, true},
      {"cancelled into supervision, duration", cNotifAvantModification, S::EnseignementAnnule,
       S::EnseignementPermanence, [](TypeCours& c) { c.Duree = 2; }, false},
      {"normal cancelled, duration", cNotifAvantModification, S::EnseignementNormal, S::EnseignementAnnule,
       [](TypeCours& c) { c.Duree = 2; }, true},
      {"created normal", cNotifApresCreation, S::EnseignementNormal, S::EnseignementNormal, rien, true},
      {"created substitute", cNotifApresCreation, S::EnseignementRemplacement, S::EnseignementRemplacement, rien,
       false},
      {"deleted normal", cNotifAvantSuppression, S::EnseignementNormal, S::EnseignementNormal, rien, true},
      {"after modification", cNotifApresModification, S::EnseignementNormal, S::EnseignementNormal,
       [](TypeCours& c) { c.Duree = 2; }, false},
  };
  for (const CasNotif& c : cas) {
    // A new base per row, so marks left by one event cannot satisfy the next row.
    TBaseZyvEssai B;
    const uint32_t prof = B.Professeur(), salle = B.Salle();
    const uint32_t cours = B.Cours(c.Avant);
    B.Relation(cours, G::Professeur, prof, SemainesEssai(1, 4));
    B.Relation(cours, G::Salle, salle, SemainesEssai(40, 44));
    // The new content stays in memory and is not written to the base. The handler can therefore
    // compare it with the stored record, as it would just before a real modification.
    TypeCours nouveau = B->FCours->Get(cours);
    nouveau.StatutCours = c.Apres;
    c.Modifier(nouveau);

    TPublisherBaseXi& publisher = B->Publisher();
    const TypeCallbackNotification abonne = TypeCallbackNotification::De(&TNotifCours::OnChangeCours_InvaliderCaches);
    // Subscribes the handler to the course table through the base's publisher, so the event takes
    // the publisher's route instead of a direct call.
    ASSERT_TRUE(publisher.AbonnerXiCS(B->FCours, cNotifGenerique, 0, abonne));
    publisher.NotifierXiCS(B->FCours, c.Operation, &nouveau, cours);
    // Unsubscribes with the same table, operation, number and callback as the subscription.
    publisher.DesabonnerXiCS(B->FCours, cNotifGenerique, 0, abonne);

    const TypeEnsemblesRessources& marques = OccupationsRessources(*B).RessourcesAMettreAJour;
    // Find needs somewhere to write a position; the test uses only its boolean answer.
    int32_t p = 0;
    EXPECT_EQ(marques[G::Professeur].Find(prof, p), c.Marque) << c.Nom;
    // The room is attached for weeks 40 to 44 and the teacher for 1 to 4, yet both must share the
    // same outcome.
    EXPECT_EQ(marques[G::Salle].Find(salle, p), c.Marque) << c.Nom << ": every resource, whatever its weeks";
  }
}

// The plain routines of the current course: the calendar's display rank kept only for ranks 1 and 2, the
// distribution mode (Aucun for no course), the courses of an identifier.
TEST(QuestionsCours, TheCurrentCoursesCalendarRankModeAndIdentifier) {
  TBaseZyvEssai B;
  const uint32_t calendriers[] = {B.Calendrier(1), B.Calendrier(2), B.Calendrier(3)};
  struct Cas {
    uint32_t Calendrier;  // 0: none
    uint32_t Rang;
  };
  // The third calendar must give rank 0, the same answer as a course without a calendar. Each pass
  // adds a course to the same base, which the count after the loop relies on.
  for (const Cas& c : {Cas{0, 0}, Cas{calendriers[0], 1}, Cas{calendriers[1], 2}, Cas{calendriers[2], 0}}) {
    const uint32_t cours = B.Cours();
    TypeCours contenu = B->FCours->Get(cours);
    contenu.NumeroCalendrier = c.Calendrier;
    contenu.ModeRepartition = TypeModeRepartition::Alterne;
    contenu.IdentifiantCours = 7;
    B->FCours->ModifierArticle(cours, contenu);
    // The rank routine reads the current course, so the course must be made current; the
    // distribution mode is asked by number.
    ASSERT_TRUE(B->FCours->AccederParNumero(cours));
    EXPECT_EQ(RangCalendrierCoursCourant(*B), c.Rang) << c.Calendrier;
    EXPECT_EQ(ModeRepartitionDuCours(*B, cours), TypeModeRepartition::Alterne);
  }
  EXPECT_EQ(ModeRepartitionDuCours(*B, 999), TypeModeRepartition::Aucun);
  // The loop gave identifier 7 to four different courses, so an identifier may stand for several
  // records.
  EXPECT_EQ(ListeCoursDeLIdentifiant(*B, 7).size(), 4u);
  EXPECT_TRUE(ListeCoursDeLIdentifiant(*B, 8).empty());
}

class GrilleEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceParametresGrille> {
  NV_CLASSE(GrilleEssai, TObjetInterfacable)
 public:
  GrilleEssai() : TObjetInterfacable(false) {}

 protected:
  // Tries the service interface first, then leaves other identifiers to the base class. Without
  // this override the object could not be obtained as a grid-parameters service by its identifier.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceParametresGrille>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(QuestionsCours, TheGepConstantsAreCountedAndTheGridServiceTakenFromTheProxyList) {
  TBaseZyvEssai B;
  EXPECT_EQ(NombreConstantesGEP(*B), 0u);
  for (int i = 0; i < 2; ++i) {
    TypeConstanteGEP c;
    B->FConstanteGEP->InitialiserArticle(c);
    // Two identical records are created from default content; the count is of records, not of
    // distinct values.
    B->FConstanteGEP->CreerCS(c);
  }
  EXPECT_EQ(NombreConstantesGEP(*B), 2u);

  IPtr<IServiceParametresGrille> service;
  // A null list is reported by a dedicated exception. An existing list without the proxy also
  // throws, but the test leaves the type open.
  EXPECT_THROW(GetServiceParametresGrille(nullptr, service), EServiceInvocable);
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  EXPECT_ANY_THROW(GetServiceParametresGrille(liste.get(), service)) << "no such proxy";
  GrilleEssai grille;
  // Registers the proxy under the same identifier that the look-up uses. The cast picks the
  // interface part of the object, whose address may differ from that of the object itself.
  liste->SetProxy(IServiceParametresGrille::IID,
                  NouveauProxy(IServiceParametresGrille::IID, static_cast<IServiceParametresGrille*>(&grille)));
  GetServiceParametresGrille(liste.get(), service);
  // The service obtained must be the very object registered, not a copy or a wrapper around it.
  EXPECT_EQ(service.get(), static_cast<IServiceParametresGrille*>(&grille));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
