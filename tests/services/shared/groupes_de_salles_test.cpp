// The occupancy of rooms with several occurrences and the resources' priorities on room groups, on a
// product base with the product's local proxy lists (the priority service real): the occupancy's levels
// (each added week one level up, a removed one down, never below 0); the verdicts of a new number of
// occurrences as one table of cases (courses at one place in week 10, one cancelled there, a permanence
// course adding a use; the group cases); the recomputation of a group's priorities (kept users first in
// their order, new ones after, nothing written when the users are the same, a failing creation leaving
// the former records, a record of another genre kept).
#include "services/shared/groupes_de_salles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/conversion_dynamique.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/types_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/service_table.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Courses made by the fixture all sit at this place, so those sharing a room and a week pile up as
// simultaneous uses.
constexpr uint32_t Place = 12;

// --- the occupancy's levels ----------------------------------------------------------------------------

TEST(OccupationSalle, EachAddedWeekRisesOneLevelAndARemovedOneGoesDownNeverBelowZero) {
  TypeOccupSalle occupation;
  InitialiserOccupation(occupation, 3);
  const TypeDomaine s10 = TypeDomaine::DeSemaine(10), s11 = TypeDomaine::DeSemaine(11);
  EXPECT_EQ(NiveauMaxOccupation(occupation, TypeDomaine::DomainePlein()), 0);
  // Week 10 three times, week 11 once, at place 1: each week k uses high.
  for (int i = 0; i < 3; ++i) AjouterOccupation(occupation, 1, s10);
  // Weeks rise independently of each other: week 10 goes from 3 to 4, while week 11 goes from 0 to
  // 1.
  AjouterOccupation(occupation, 1, s10 + s11);
  EXPECT_EQ(NiveauMaxOccupation(occupation, s10), 4);
  EXPECT_EQ(NiveauMaxOccupation(occupation, s11), 1);
  EXPECT_EQ(NiveauMaxOccupation(occupation, TypeDomaine::DeSemaine(12)), 0);
  // Every week sits at exactly one level of the place.
  TypeDomaine tous;
  // Two checks together make a partition: no level meets the union of those before it, so no week
  // is counted twice, and the final union is the full domain, so no week is lost.
  for (const TypeDomaine& niveau : occupation.FOcc[1]) {
    EXPECT_FALSE(niveau.Rencontre(tous));
    tous = tous + niveau;
  }
  EXPECT_EQ(tous, TypeDomaine::DomainePlein());
  // Week 10 goes from 4 to 3 and week 11 from 1 to 0. The next removal takes week 11 once more,
  // when it has nothing left to lose.
  RetirerOccupation(occupation, 1, s10 + s11);
  RetirerOccupation(occupation, 1, s11);
  EXPECT_EQ(NiveauMaxOccupation(occupation, s10), 3);
  EXPECT_EQ(NiveauMaxOccupation(occupation, s11), 0) << "week 11 stays at level 0";
  EXPECT_EQ(NiveauMaxOccupation(occupation, TypeDomaine::DomainePlein()), 3);
}

// --- the verdicts --------------------------------------------------------------------------------------

class GroupesDeSalles : public ::testing::Test {
 public:
  // The site comes first, since each room made later carries its number. The list of services is
  // built last, over the base already set up.
  void SetUp() override {
    Site = B.Article(*B->FSite, [](TypeSite& s) { s.Nom = "PRINCIPAL"; });
    B->FSite->SetNumeroSitePrincipal(Site);
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
  }
  // The counter gives each room a different name. PrioritesGroupe uses the same counter to name
  // its teachers.
  uint32_t Salle(uint32_t AOccurrences) {
    return B.Article(*B->FSalle, [&](TypeSalle& s) {
      s.Nom = "SALLE" + std::to_string(++Salles);
      s.NombreDOccurences = AOccurrences;
      s.NumeroSite = Site;
    });
  }
  // A group is itself a room: both arguments are numbers returned by Salle, and the relation alone
  // makes the first a group. Tests giving a group a second member pass priority 2 for it.
  void Membre(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite = 1) {
    B.Article(*B->FRelationSalles, [&](TypeRelationSalles& r) {
      r.NumeroGroupe = AGroupe;
      r.NumeroSalle = ASalle;
      r.PrioriteSalle = APriorite;
    });
  }
  // A placed course of one place in the room on the weeks, of that status.
  uint32_t CoursDans(uint32_t ASalle, const TypeDomaine& ASemaines,
                     TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    // The course record holds the place and the weeks, but nothing in it names the room; the
    // relation added afterwards, over the same weeks, is what makes the course a use of that room.
    const uint32_t cours = B.Article(*B->FCours, [&](TypeCours& c) {
      c.Place = Place;
      c.Duree = 1;
      c.DomaineCours = ASemaines;
      c.DomainePotentiel = ASemaines;
      c.StatutCours = AStatut;
    });
    B.Relation(cours, G::Salle, ASalle, ASemaines);
    return cours;
  }
  // The cancellation is a record of its own: the course keeps its weeks and its relation to the
  // room.
  void Annuler(uint32_t ACours, const TypeDomaine& ASemaines) {
    B.Article(*B->FAnnulationCours, [&](TypeAnnulationCours& a) {
      a.NumeroCours = ACours;
      a.DomaineAnnulation = ASemaines;
    });
  }

  // Declared before the list, so destroyed after it: the services in the list were built on this
  // base.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Site = 0;
  uint32_t Salles = 0;
};

// A case carries a function and not ready numbers, because the table is built before any fixture
// exists; rooms and courses can be created only once the test has its base.
struct TCasVerdict {
  const char* Nom;
  // Builds the case; answers the room to judge and the new number of occurrences.
  std::function<std::pair<uint32_t, uint32_t>(GroupesDeSalles&)> Preparer;
  uint8_t Verdict;
};

class Verdicts : public GroupesDeSalles, public ::testing::WithParamInterface<TCasVerdict> {};

const TypeDomaine S10 = TypeDomaine::DeSemaine(10);

// Cases that differ by one element show what moves the verdict: membership of a group, the number
// of uses in a week against the new number, or the members' total against the group's. The highest
// use of a room is reached in week 10 in every case that has courses.
const TCasVerdict CasVerdicts[] = {
    {"OneOccurrenceInNoGroupRaised",
     [](GroupesDeSalles& t) {
       return std::pair{t.Salle(1), 3u};
     },
     1},
    {"OneOccurrenceInAGroupRaised",
     [](GroupesDeSalles& t) {
       // The room and the new number are those of the previous case; being a member of a group is
       // enough to turn verdict 1 into 5.
       const uint32_t groupe = t.Salle(3), salle = t.Salle(1);
       t.Membre(groupe, salle);
       return std::pair{salle, 3u};
     },
     5},
    {"TwoUsesInWeek10LoweredToTwo",
     [](GroupesDeSalles& t) {
       // Two courses at one place make two uses in week 10, which the new number of 2 still
       // covers, hence 3. The next case asks for 1, below those two uses, and gets 12.
       const uint32_t salle = t.Salle(3);
       t.CoursDans(salle, S10);
       t.CoursDans(salle, S10);
       return std::pair{salle, 2u};
     },
     3},
    {"TwoUsesInWeek10LoweredToOne",
     [](GroupesDeSalles& t) {
       const uint32_t salle = t.Salle(3);
       t.CoursDans(salle, S10);
       t.CoursDans(salle, S10);
       return std::pair{salle, 1u};
     },
     12},
    {"OneOfTheTwoCancelledInWeek10StillCountsTwice",
     [](GroupesDeSalles& t) {
       const uint32_t salle = t.Salle(3);
       t.CoursDans(salle, S10);
       // CoursDans returns the number of the second course, which is cancelled for its only week.
       // The verdict stays that of two live courses.
       t.Annuler(t.CoursDans(salle, S10), S10);
       return std::pair{salle, 1u};
     },
     12},
    {"OneUseLoweredToOne",
     [](GroupesDeSalles& t) {
       // The counterpart of the two-use cases: a single use fits in one occurrence, so lowering
       // from 3 to 1 gives 4 and not 12.
       const uint32_t salle = t.Salle(3);
       t.CoursDans(salle, S10);
       return std::pair{salle, 1u};
     },
     4},
    {"APermanenceCourseAddsAUse",
     [](GroupesDeSalles& t) {
       const uint32_t salle = t.Salle(3);
       t.CoursDans(salle, S10);
       // One ordinary course plus one permanence course makes two uses, more than the single
       // occurrence asked for, so the verdict equals that of two ordinary courses.
       t.CoursDans(salle, S10, TypeStatutCours::EnseignementPermanence);
       return std::pair{salle, 1u};
     },
     12},
    {"BelowTheMembersTotal",
     [](GroupesDeSalles& t) {
       // The members total 2 + 2 = 4, and the group is to go from 5 down to 3, less than that
       // total.
       const uint32_t groupe = t.Salle(5), a = t.Salle(2), b = t.Salle(2);
       t.Membre(groupe, a);
       t.Membre(groupe, b, 2);
       return std::pair{groupe, 3u};
     },
     8},
    {"OneForAGroupWithAMember",
     [](GroupesDeSalles& t) {
       // The member's total is 1, so the new number isn't below it; yet the answer is 9 and not 8.
       // One occurrence for a group with a member is judged apart from the total.
       const uint32_t groupe = t.Salle(2), salle = t.Salle(1);
       t.Membre(groupe, salle);
       return std::pair{groupe, 1u};
     },
     9},
    {"BeyondTheEnclosingGroup",
     [](GroupesDeSalles& t) {
       // Raising the room from 2 to 3 brings the members to 3 + 3 = 6, above the group's 5.
       const uint32_t groupe = t.Salle(5), salle = t.Salle(2), autre = t.Salle(3);
       t.Membre(groupe, salle);
       t.Membre(groupe, autre, 2);
       return std::pair{salle, 3u};
     },
     13},
    {"WithinAWiderEnclosingGroup",
     [](GroupesDeSalles& t) {
       // Same rooms and same request as the case before, with a group of 6: the total of 6 just
       // fits, so equality is accepted.
       const uint32_t groupe = t.Salle(6), salle = t.Salle(2), autre = t.Salle(3);
       t.Membre(groupe, salle);
       t.Membre(groupe, autre, 2);
       return std::pair{salle, 3u};
     },
     2},
    {"TheSameValue",
     [](GroupesDeSalles& t) {
       return std::pair{t.Salle(3), 3u};
     },
     0},
    {"Zero",
     [](GroupesDeSalles& t) {
       return std::pair{t.Salle(3), 0u};
     },
     11},
    {"MoreThanAHundred",
     [](GroupesDeSalles& t) {
       return std::pair{t.Salle(3), 101u};
     },
     10},
    {"AHundredGoesOn",
     [](GroupesDeSalles& t) {
       // Together with the case before it, this fixes the upper bound: 100 is still allowed, while
       // 101 gets verdict 10.
       return std::pair{t.Salle(3), 100u};
     },
     2},
    {"NoSuchRoom",
     [](GroupesDeSalles&) {
       // No room is created, so this number matches nothing in the new base.
       return std::pair{9999u, 2u};
     },
     6},
    {"FewerThanTheOccupancy",
     [](GroupesDeSalles& t) {
       const uint32_t salle = t.Salle(4);
       // Three uses against a new number of 2 give 7. The shortage is of one use, as in the case
       // of two uses lowered to one, but that one gets 12: going down to a single occurrence has
       // its own verdict.
       for (int i = 0; i < 3; ++i) t.CoursDans(salle, S10);
       return std::pair{salle, 2u};
     },
     7},
};

TEST_P(Verdicts, OfANewNumberOfOccurrences) {
  // The case is built in this test's own base, after SetUp and just before the judgement, so no
  // case sees the rooms of another.
  const auto [salle, occurrences] = GetParam().Preparer(*this);
  EXPECT_EQ(VerifierNombreDOccurencesSalle(*B.B, salle, occurrences), GetParam().Verdict);
}

// The case's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Cas, Verdicts, ::testing::ValuesIn(CasVerdicts),
                         [](const ::testing::TestParamInfo<TCasVerdict>& AInfo) { return AInfo.param.Nom; });

// The group counts one course in each member and one placed on the group itself: 1 + 1 + 1 = 3.
// The father course in the first room would make it 4 if it counted.
TEST_F(GroupesDeSalles, TheOccupancyOfAGroupCountsItsRoomsAndLeavesFatherCoursesOut) {
  const uint32_t groupe = Salle(3), a = Salle(1), b = Salle(1);
  Membre(groupe, a);
  Membre(groupe, b, 2);
  CoursDans(a, S10);
  CoursDans(b, S10);
  CoursDans(groupe, S10);
  const uint32_t pere = CoursDans(a, S10);
  // The function called on the spot returns a full copy of the record with only the parentage
  // changed, so place, weeks and status stay as CoursDans wrote them.
  B->FCours->ModifierArticle(pere, [&] {
    TypeCours c = B->FCours->Get(pere);
    c.Parente = TypeParenteCours::CoursPere;
    return c;
  }());
  EXPECT_EQ(OccupationMaxSalle(*B.B, groupe, TypeDomaine::DomainePlein()), 3);
  EXPECT_EQ(OccupationMaxSalle(*B.B, groupe, TypeDomaine::DeSemaine(11)), 0);
  // The first room keeps its one ordinary course: neither the father course nor the course placed
  // on the whole group adds to it.
  EXPECT_EQ(OccupationMaxSalle(*B.B, a, TypeDomaine::DomainePlein()), 1);
}

// --- the priorities ------------------------------------------------------------------------------------

class PrioritesGroupe : public GroupesDeSalles {
 protected:
  // The parent's SetUp must run first, since the group is a room and needs the site. The group
  // takes number 1 of the shared counter, so the teachers are named P2, P3 and P4.
  void SetUp() override {
    GroupesDeSalles::SetUp();
    Groupe = Salle(2);
    for (uint32_t& p : Profs)
      p = B.Article(*B->FProfesseur, [&](TypeProfesseur& t) { t.Nom = "P" + std::to_string(++Salles); });
  }
  // Teaching a course placed in the group is what makes a teacher one of its users; the
  // recomputation compares those users with the recorded priorities.
  uint32_t CoursDuProf(uint32_t AProf) {
    const uint32_t cours = CoursDans(Groupe, TypeDomaine::DomainePlein());
    B.Relation(cours, G::Professeur, AProf);
    return cours;
  }
  // Written straight into the table, without the service, so that a test can start from any
  // earlier state. The record's number is returned to check later whether that same record
  // survived.
  uint32_t Priorite(uint32_t ARessource, G AGenre, uint32_t APriorite) {
    return B.Article(*B->FPrioriteRessourceGroupeDeSalles, [&](TypePrioriteRessourceGroupeDeSalles& p) {
      p.NumeroGroupeDeSalles = Groupe;
      p.NumeroRessource = ARessource;
      p.GenreRessource = AGenre;
      p.PrioriteRessource = APriorite;
    });
  }
  // The group's records as (genre, resource, priority), by genre then priority.
  std::vector<std::tuple<G, uint32_t, uint32_t>> Lues() {
    std::vector<std::tuple<G, uint32_t, uint32_t>> lues;
    // Nothing is sorted here: the order is the one in which the base lists the group's records,
    // and the expected lists depend on it.
    for (uint32_t n : B->FPrioriteRessourceGroupeDeSalles->NumerosArticlesDeGroupeDeSallesNumero(Groupe)) {
      const TypePrioriteRessourceGroupeDeSalles p = B->FPrioriteRessourceGroupeDeSalles->Get(n);
      lues.emplace_back(p.GenreRessource, p.NumeroRessource, p.PrioriteRessource);
    }
    return lues;
  }
  void Recalculer() {
    // This pointer holds the service for the whole function; the transactional view taken from it
    // is a plain pointer to the same object and must not outlive it.
    IPtr<IServicePrioriteRessourceGroupeDeSalles> priorites =
        ServiceDeListe<IServicePrioriteRessourceGroupeDeSalles>(Liste.get());
    // Any service of the base opens the transaction of the rewrite.
    auto* transactionnel = ConversionDynamique<TServicesBaseTransactionnel>(priorites.get());
    // In a helper, ASSERT leaves the helper but not the test that called it: after a failure here
    // the test goes on without any recomputation.
    ASSERT_NE(transactionnel, nullptr);
    RecalculerPrioritesGroupeDeSalles(*B.B, Liste.get(), *transactionnel, Groupe);
  }

  uint32_t Groupe = 0;
  uint32_t Profs[3] = {};
};

// Teacher 0 had priority 1 but no longer has a course, so the record goes. Teacher 1 moves up from
// 2 to 1, and teacher 2, who had no record, follows with 2.
TEST_F(PrioritesGroupe, KeptUsersComeFirstInTheirOrderAndNewOnesAfter) {
  Priorite(Profs[0], G::Professeur, 1);
  Priorite(Profs[1], G::Professeur, 2);
  CoursDuProf(Profs[1]);
  CoursDuProf(Profs[2]);
  Recalculer();
  EXPECT_EQ(Lues(), (std::vector<std::tuple<G, uint32_t, uint32_t>>{{G::Professeur, Profs[1], 1},
                                                                    {G::Professeur, Profs[2], 2}}));
}

TEST_F(PrioritesGroupe, UnchangedUsersWriteNothing) {
  // The courses are created in the opposite order to the priorities, so a ranking redone from the
  // courses would be noticed.
  const uint32_t a = Priorite(Profs[1], G::Professeur, 1), b = Priorite(Profs[0], G::Professeur, 2);
  CoursDuProf(Profs[0]);
  CoursDuProf(Profs[1]);
  // The counter is compared before and after, and both record numbers must still exist, so
  // deleting the records and creating equal ones wouldn't pass.
  const uint32_t ecritures = B->FPrioriteRessourceGroupeDeSalles->CompteurIdent();
  Recalculer();
  EXPECT_EQ(B->FPrioriteRessourceGroupeDeSalles->CompteurIdent(), ecritures);
  EXPECT_TRUE(B->FPrioriteRessourceGroupeDeSalles->Existe(a));
  EXPECT_TRUE(B->FPrioriteRessourceGroupeDeSalles->Existe(b));
  EXPECT_EQ(B->FPrioriteRessourceGroupeDeSalles->Get(a).PrioriteRessource, 1u) << "the order is not redone";
}

TEST_F(PrioritesGroupe, AFailingCreationLeavesTheFormerRecordsAndOneOfAnotherGenreIsKept) {
  const uint32_t ancienne = Priorite(Profs[0], G::Professeur, 1);
  const uint32_t groupe = B.Groupe();
  const uint32_t autre = Priorite(groupe, G::Groupe, 1);
  CoursDuProf(Profs[1]);
  // The refusal falls on the second write: the deletion of the former record goes through, then
  // the creation for teacher 1 fails. That is the point where the old record would be lost if the
  // two weren't undone together.
  TCompteurEcritures compteur{2};
  TRefusEcriture refus(compteur);
  B->FPrioriteRessourceGroupeDeSalles->AjouterHook(&refus);
  // The failure doesn't come out as an exception, which would end the test here; it shows only in
  // the write count and in the records.
  Recalculer();
  // The hook is a local object and must be detached before it goes out of scope; the second
  // recomputation also needs to write without being refused.
  B->FPrioriteRessourceGroupeDeSalles->EnleverHook(&refus);
  EXPECT_EQ(compteur.Ecritures, 2u) << "the former record deleted, then the new one refused";
  EXPECT_TRUE(B->FPrioriteRessourceGroupeDeSalles->Existe(ancienne));
  EXPECT_EQ(B->FPrioriteRessourceGroupeDeSalles->Get(ancienne).NumeroRessource, Profs[0]);
  EXPECT_TRUE(B->FPrioriteRessourceGroupeDeSalles->Existe(autre));
  // The same recomputation now succeeds: teacher 1 replaces teacher 0 with priority 1. The record
  // of genre Groupe stays, although no course here ties that group to the room.
  Recalculer();
  EXPECT_EQ(Lues(),
            (std::vector<std::tuple<G, uint32_t, uint32_t>>{{G::Professeur, Profs[1], 1}, {G::Groupe, groupe, 1}}))
      << "a record of another genre is kept";
}

// The update the course operations run on a room: a room of several occurrences has its users ranked again;
// a room of one occurrence or a missing one, nothing.
TEST_F(PrioritesGroupe, TheOccurrenceUpdateRanksTheUsersOfARoomOfSeveralOccurrencesOnly) {
  IPtr<IServicePrioriteRessourceGroupeDeSalles> priorites =
      ServiceDeListe<IServicePrioriteRessourceGroupeDeSalles>(Liste.get());
  auto* transactionnel = ConversionDynamique<TServicesBaseTransactionnel>(priorites.get());
  ASSERT_NE(transactionnel, nullptr);
  // The single room gets a course and a teacher, so it does have a user to rank; that no record
  // appears is due to its one occurrence.
  const uint32_t simple = Salle(1);
  const uint32_t cours = CoursDans(simple, TypeDomaine::DomainePlein());
  B.Relation(cours, G::Professeur, Profs[0]);
  CoursDuProf(Profs[1]);
  // The group has a user of its own by now, so its empty list after each turn shows that these
  // calls don't touch other rooms.
  for (uint32_t salle : {simple, 9999u}) {
    MettreAJourOccurrencesSalle(*B.B, Liste.get(), *transactionnel, salle);
    EXPECT_TRUE(B->FPrioriteRessourceGroupeDeSalles->NumerosArticlesDeGroupeDeSallesNumero(simple).empty());
    EXPECT_TRUE(Lues().empty());
  }
  // The group has 2 occurrences, so its user is ranked first. The teacher whose course is in the
  // single room doesn't appear, as only this group's users count.
  MettreAJourOccurrencesSalle(*B.B, Liste.get(), *transactionnel, Groupe);
  EXPECT_EQ(Lues(), (std::vector<std::tuple<G, uint32_t, uint32_t>>{{G::Professeur, Profs[1], 1}}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
