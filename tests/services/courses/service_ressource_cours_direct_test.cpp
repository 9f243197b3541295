// The course-resource service on the direct course service's base (two calendar periods, weeks 1-10 and
// 11-52), the course interface a recording double that deletes courses and makes fathers simple as asked,
// the replacement of resources in a list of courses a recording double:
// the refusals of a change of a relation's weeks one row per code, each leaving the base as it was (the
// records of the courses and relations compared field by field); the widening of weeks to whole periods;
// a father's only teacher emptied; a resource leaving a child leaving the father no child needs it in; the
// components of a group following it; the precisions, a teacher's subject, the owner teacher, the array
// forms; the lists handed on by `ModifierRessources`, the checks of a substitution; the rights by genre; the
// wire.
#include "services/courses/service_ressource_cours_direct.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/substitution_ressources.h"
#include "model/params/requetes_domaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/droits_services.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/support/droits_appel_essai.h"
#include "services/courses/support/cours_direct_essai.h"
#include "services/timetable/support/declarations_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TypeCodeRefus;
using Et = TypeEtatCours;
using G = TypeGenreRessource;
using O = TypeOptionModifRessource;
using P = TypeParenteCours;
using PR = TypePrecisionRelation;

// Both ends count. The base's two periods are weeks 1 to 10 and 11 to 52, so W(1, 20) covers the
// first one and part of the second, which decides how the results below are widened.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// The published methods take this form of the weeks; the inner method called on the class itself
// takes a TypeDomaine directly.
TypeDomaineHebdomadaire Hebdo(const TypeDomaine& ADomaine) { return ADomaine.EnDomaineHebdomadaire(); }

// The course interface's double with what a change of resources asks of it besides the compaction locks: a
// list of courses deleted, a father made simple; and the compaction a substitution ends with, noted.
class TApiRessourcesEssai : public TApiCoursEssai {
  NV_CLASSE(TApiRessourcesEssai, TApiCoursEssai)
 public:
  // The base pointer is kept here as well as in the parent, for the links between courses that the
  // deletion of a list has to reach.
  explicit TApiRessourcesEssai(TBaseXiZYV* ABase) : TApiCoursEssai(ABase), FBase(ABase) {}
  using TApiCoursEssai::Supprimer;
  // Each course deleted with its link to its father and its relations.
  TypeRefusMultiple Supprimer(const TCardinalDynArray& ACours, TypeOptionsSuppressionCours AOptions) override {
    Appels.push_back("Cours.Supprimer " + TexteNumeros(ACours));
    for (uint32_t c : ACours) {
      // Each link is looked for by its child's side and goes before the course, so that the father
      // does not keep a link to a child that no longer exists.
      for (uint32_t lien : FBase->FRelationCours->NumerosArticles())
        if (FBase->FRelationCours->Get(lien).NumeroCoursFils == c) FBase->FRelationCours->DetruireCS(lien);
      // The qualified name calls the parent's deletion of a single course, which takes its
      // relations away.
      TApiCoursEssai::Supprimer(c, AOptions);
    }
    Appels.pop_back();
    return {};
  }
  // Noted only: nothing is compacted, and the tests read the log.
  void ToutCompacter() override { Appels.push_back("Cours.ToutCompacter"); }
  TypeRefus CoursPereEnSimple(uint32_t ACoursPere, bool AAutoriserDepose) override {
    // Noted and not applied: in the base the father is still a father after this call. A test can
    // check that the service asked for it, with the flag written as 0 or 1, but not its effect.
    Appels.push_back("Cours.CoursPereEnSimple " + std::to_string(ACoursPere) + " " + std::to_string(AAutoriserDepose));
    return {};
  }

 private:
  TBaseXiZYV* FBase;
};

// The service with the replacement of resources in a list of courses recorded.
class TRessourcesEnregistre : public TServiceRessourceCoursDirect {
  NV_CLASSE(TRessourcesEnregistre, TServiceRessourceCoursDirect)
 public:
  using TServiceRessourceCoursDirect::TServiceRessourceCoursDirect;
  // The log of this seam alone; the calls to the course interface are in Api.Appels.
  std::vector<std::string> Appels;

 protected:
  // Takes the place of the real replacement, so that the tests of ModifierRessources see which
  // lists are handed on without any course being changed.
  TypeRefusMultiple RemplacerRessources(const TCardinalDynArray& AListeCours, TypeGenreRessource AGenre,
                                        const TCardinalDynArray& ARemplacees, const TCardinalDynArray& ARemplacantes,
                                        const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions) override {
    // The options are written as one number, first byte low and second byte high:
    // cModificationCollective, the eighth option, gives 128, and the ninth would give 256.
    Appels.push_back("RemplacerRessources " + TexteNumeros(AListeCours) + " " +
                     std::to_string(static_cast<int>(AGenre)) + " " + TexteNumeros(ARemplacees) + " " +
                     TexteNumeros(ARemplacantes) + " " + TexteSemaines(ADomaine) + " " +
                     std::to_string(AOptions.Octets[0] | AOptions.Octets[1] << 8));
    // The answer is deliberately not empty: a caller that dropped it or made up its own would be
    // seen.
    TypeRefusMultiple refus;
    AjouterCodeRefus(refus, C::CODE_REFUS_SUPERPOSITION);
    return refus;
  }
};

// Every course and relation record, by number.
struct TInstantane {
  // Copies of the records and not references, so later writes to the base do not reach the
  // snapshot.
  std::map<uint32_t, TypeCours> Cours;
  std::map<uint32_t, TypeRelationCoursRessource> Relations;
};

// Holds the base, the double of the course interface and the service, with three teachers, a class
// and a room for the tests to attach. Everything is public because the rows of the refusal table
// are free lambdas that build their case through a reference to the fixture.
class RessourcesCours : public ::testing::Test {
 public:
  RessourcesCours() : Api(&B()) {
    // The double is registered in the proxy list before the service is created over that same
    // list.
    Api.Enregistrer(E.F.Liste.get());
    // A bare pointer that the fixture uses and does not delete. It gives access to what the
    // interface does not publish: the inner change of weeks and the log of replacements.
    Service = Creer<TRessourcesEnregistre>(E.F.Liste.get(), nullptr, static_cast<TBaseXi*>(&B()));
    T1 = E.F.Prof("T1");
    T2 = E.F.Prof("T2");
    T3 = E.F.Prof("T3");
    Classe = E.F.B.Classe();
    Salle = E.Salle();
  }
  TBaseXiZYV& B() { return *E.F.B.operator->(); }
  // Goes through the interface, so the tests using it exercise the published form, with its rights
  // and its transaction.
  IServiceRessourceCoursDirect& S() { return *Service; }
  TypeCours Cours(uint32_t ANumero) { return B().FCours->Get(ANumero); }
  TypeRelationCoursRessource Rel(uint32_t ANumero) { return B().FRelationCoursRessource->Get(ANumero); }
  bool Existe(uint32_t ARelation) { return B().FRelationCoursRessource->Existe(ARelation); }
  // A course (simple unless said) on weeks 1-20 with a class on its weeks.
  uint32_t AvecClasse(Et AEtat = Et::APoser, const TypeDomaine& ASemaines = W(1, 20), P AParente = P::CoursSimple,
                      uint32_t APere = 0) {
    // The class is attached on the very weeks of the course, so that a teacher or a room added
    // later can leave again without leaving the course empty.
    const uint32_t c = E.Nouveau(AEtat, ASemaines, AParente, APere);
    E.Relation(c, G::Classe, Classe, ASemaines);
    return c;
  }
  // A simple course on weeks 1-20 with the teacher T1.
  uint32_t CoursDuProf() {
    // One resource only, and no class: removing the teacher would leave nothing, and a group of
    // the class attached here lacks its component.
    const uint32_t c = E.Nouveau();
    E.Relation(c, G::Professeur, T1);
    return c;
  }
  // A group whose only component is the class.
  uint32_t GroupeDe(uint32_t AClasse) {
    const uint32_t groupe = E.F.B.Groupe();
    E.F.B.Composante(groupe, G::Classe, AClasse);
    return groupe;
  }
  // Changes the weeks in the published form and names the relation's own genre for the replacing
  // resources, so the check on genres always passes. A test of that check has to call the service
  // itself. The relation must exist, since its genre is read first. Empty weeks ask for the
  // relation to be removed.
  TypeRefus Set(uint32_t ARelation, const TypeDomaine& ASemaines, const TCardinalDynArray& ARemplacants = {},
                TypeOptionsModifRessource AOptions = {}) {
    return S().SetDomaineRelationCoursRessource(ARelation, Hebdo(ASemaines), Rel(ARelation).GenreRessource,
                                                ARemplacants, AOptions);
  }
  // Covers the courses and their relations to resources; links between courses, periods and
  // calendars are not part of it.
  TInstantane Instantane() {
    TInstantane i;
    for (uint32_t n : B().FCours->NumerosArticles()) i.Cours[n] = Cours(n);
    for (uint32_t n : B().FRelationCoursRessource->NumerosArticles()) i.Relations[n] = Rel(n);
    return i;
  }
  // Compares the numbers of records first, then each old record with its present state. With equal
  // counts and every old number found, no record can have been added unseen. A failed ASSERT
  // leaves this function only, and the calling test goes on.
  void AttendreIdentique(const TInstantane& AAvant) {
    const TInstantane apres = Instantane();
    ASSERT_EQ(apres.Cours.size(), AAvant.Cours.size());
    ASSERT_EQ(apres.Relations.size(), AAvant.Relations.size());
    for (const auto& [n, c] : AAvant.Cours) {
      // Asserted before the record is read, since at() throws on a missing key.
      ASSERT_TRUE(apres.Cours.contains(n)) << "course " << n;
      EXPECT_TRUE(TXiCours::ChampsDifferentsEntreCours(c, apres.Cours.at(n)).EstVide()) << "course " << n;
    }
    for (const auto& [n, r] : AAvant.Relations) {
      ASSERT_TRUE(apres.Relations.contains(n)) << "relation " << n;
      EXPECT_TRUE(TXiRelationCoursRessource::ChampsDifferentsEntreRelations(r, apres.Relations.at(n)).EstVide())
          << "relation " << n;
    }
  }
  // A calendar of rank 1 over the two periods, the first closed; the course given it.
  void CloturerPremierePeriode(uint32_t ACours) {
    // Created first, because the links below need its number.
    const uint32_t calendrier = E.F.B.Article(*B().FCalendrier, [](TypeCalendrier& c) {
      c.Rang = 1;
      c.Libelle = "Cal";
    });
    for (uint32_t p : B().FPeriodeCalendrier->NumerosArticles()) {
      TypePeriodeCalendrier periode = B().FPeriodeCalendrier->Get(p);
      // Only P1, weeks 1 to 10, is closed. The second period stays open, so a test can tell a
      // change that touches closed weeks from one that does not.
      if (periode.Libelle == "P1") {
        periode.EstCloturee = true;
        B().FPeriodeCalendrier->ModifierCS(p, periode);
      }
      // Both periods are linked to the calendar, the open one too, so that it covers the whole
      // year.
      E.F.B.Article(*B().FRelationAlternancePeriodeCalendrierCalendrier,
                    [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                      l.NumeroAlternance = E.Modele.NumeroAlternance;
                      l.NumeroCalendrier = calendrier;
                      l.NumeroPeriodeCalendrier = p;
                    });
    }
    // Run after the period and the links are written, so that the closed weeks take them into
    // account.
    B().FRequetesDomaines->InitialiserDomainesClotures();
    // The course is read again here and only its calendar changes, so what the test had set on it
    // is kept.
    TypeCours c = Cours(ACours);
    c.NumeroCalendrier = calendrier;
    B().FCours->ModifierCS(ACours, c);
  }

  // Declared before the double and so built first: the double's constructor takes the address of
  // the base found inside E.
  TCoursDirectEssai E;
  TApiRessourcesEssai Api;
  TRessourcesEnregistre* Service = nullptr;
  uint32_t T1 = 0, T2 = 0, T3 = 0, Classe = 0, Salle = 0;
};

// --- the change of a relation's weeks ----------------------------------------------------------------------------

TEST_F(RessourcesCours, EachRefusalOfAChangeOfWeeksLeavesTheBaseAsItWas) {
  struct Cas {
    const char* Nom;
    C Code;
    // Builds the case; answers the relation changed and its new weeks.
    std::function<uint32_t(RessourcesCours&, TypeDomaine&, TCardinalDynArray&)> Preparer;
  };
  // The rows run in turn on the same base, and what one builds stays for the next. Each therefore
  // creates its own courses, and none relies on the base being empty.
  const std::vector<Cas> cas = {
      {"a co-teacher leaving with none replacing", C::CODE_REFUS_COENSEIGNEMENT,
       [](RessourcesCours& t, TypeDomaine& d, TCardinalDynArray&) {
         // Two teachers and a class, so that the departure of T1 empties nothing and the refusal
         // can come only from the co-teaching.
         const uint32_t c = t.AvecClasse();
         const uint32_t r = t.E.Relation(c, G::Professeur, t.T1);
         t.E.Relation(c, G::Professeur, t.T2);
         TypeCours cours = t.Cours(c);
         cours.CoEnseignement = true;
         t.B().FCours->ModifierCS(c, cours);
         // Empty weeks mean that the teacher leaves the course altogether.
         d = TypeDomaine::DomaineVide();
         return r;
       }},
      {"a child's teacher removed with no one in its place", C::CODE_REFUS_MULTIPLICITE,
       [](RessourcesCours& t, TypeDomaine& d, TCardinalDynArray&) {
         // The child keeps its room and the father its class, so neither runs out of resources:
         // what is refused is a child that had a teacher and is left with none.
         const uint32_t pere = t.AvecClasse(Et::APoser, W(1, 20), P::CoursPere);
         const uint32_t fils = t.E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
         t.E.Relation(fils, G::Salle, t.Salle);
         d = TypeDomaine::DomaineVide();
         return t.E.Relation(fils, G::Professeur, t.T1);
       }},
      {"a child's teacher replaced by two", C::CODE_REFUS_MULTIPLICITE,
       [](RessourcesCours& t, TypeDomaine& d, TCardinalDynArray& remplacants) {
         const uint32_t pere = t.AvecClasse(Et::APoser, W(1, 20), P::CoursPere);
         const uint32_t fils = t.E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
         t.E.Relation(fils, G::Salle, t.Salle);
         d = TypeDomaine::DomaineVide();
         // One teacher for one would be a plain replacement; two for one is what the child cannot
         // take.
         remplacants = {t.T2, t.T3};
         return t.E.Relation(fils, G::Professeur, t.T1);
       }},
      {"the last resource leaving", C::CODE_REFUS_MULTIPLICITE,
       [](RessourcesCours& t, TypeDomaine& d, TCardinalDynArray&) {
         // No class here: the teacher is the only resource, and a course must keep at least one.
         const uint32_t c = t.E.Nouveau();
         d = TypeDomaine::DomaineVide();
         return t.E.Relation(c, G::Professeur, t.T1);
       }},
      {"an addition overlapping at the course's place", C::CODE_REFUS_SUPERPOSITION,
       [](RessourcesCours& t, TypeDomaine& d, TCardinalDynArray&) {
         const uint32_t c = t.AvecClasse(Et::Pose);
         t.E.Relation(c, G::Professeur, t.T1);
         // The room holds weeks 1 to 10 and is asked for 1 to 20. The added weeks start at 11,
         // exactly where the other course holds the teacher, so the overlap found is not one of
         // the room itself.
         const uint32_t r = t.E.Relation(c, G::Salle, t.Salle, W(1, 10));
         // The teacher of the course, at its place on weeks 11 to 20 in another course.
         const uint32_t autre = t.E.Nouveau(Et::Pose, W(11, 20));
         t.E.Relation(autre, G::Professeur, t.T1, W(11, 20));
         d = W(1, 20);
         return r;
       }},
      {"a father's relation on part of its weeks", C::CODE_REFUS_COURS_NON_SIMPLE,
       [](RessourcesCours& t, TypeDomaine& d, TCardinalDynArray&) {
         // Weeks 3 to 4 are widened to the period 1 to 10, which is still only part of the
         // father's 1 to 20. A father's relation must cover all of its weeks or leave.
         const uint32_t pere = t.AvecClasse(Et::APoser, W(1, 20), P::CoursPere);
         d = W(3, 4);
         return t.E.Relation(pere, G::Salle, t.Salle);
       }},
      {"a child's relation on part of its weeks", C::CODE_REFUS_COURS_NON_SIMPLE,
       [](RessourcesCours& t, TypeDomaine& d, TCardinalDynArray&) {
         const uint32_t pere = t.AvecClasse(Et::APoser, W(1, 20), P::CoursPere);
         const uint32_t fils = t.E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
         t.E.Relation(fils, G::Professeur, t.T1);
         // Widened to the second period, these weeks start at 11 and miss the child's weeks 1 to
         // 10, so this is again part of a course that is not simple.
         d = W(12, 13);
         return t.E.Relation(fils, G::Salle, t.Salle);
       }},
      {"a group whose component the course lacks", C::CODE_REFUS_OPERATION_COMPOSANTE,
       [](RessourcesCours& t, TypeDomaine& d, TCardinalDynArray&) {
         const uint32_t c = t.CoursDuProf();
         // The group is made of a new class that the course does not have, so the extra weeks
         // given to the group cannot be carried over to its component.
         const uint32_t groupe = t.GroupeDe(t.E.F.B.Classe());
         d = W(1, 20);
         return t.E.Relation(c, G::Groupe, groupe, W(1, 10));
       }},
      // Last: a closed period closes the weeks of the courses of no calendar too.
      {"a closed week removed", C::CODE_REFUS_COURS_CLOTURE,
       [](RessourcesCours& t, TypeDomaine& d, TCardinalDynArray&) {
         const uint32_t c = t.AvecClasse();
         const uint32_t r = t.E.Relation(c, G::Professeur, t.T1);
         // Closed once the course and its relation are built. The change then takes weeks 1 to 10
         // away from the teacher, and those are the closed ones.
         t.CloturerPremierePeriode(c);
         d = W(11, 20);
         return r;
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // New for each row, as a row that sets no replacing resource must not receive those of the row
    // before.
    TypeDomaine semaines;
    TCardinalDynArray remplacants;
    const uint32_t relation = c.Preparer(*this, semaines, remplacants);
    // Taken after the row has built its case, so the comparison covers the refused call alone.
    const TInstantane avant = Instantane();
    Api.Appels.clear();
    // A refusal is an answer and not an exception, with exactly one code.
    EXPECT_EQ(Set(relation, semaines, remplacants), TypeRefus{c.Code});
    AttendreIdentique(avant);
    // The locks on compaction are released on the refused paths as well; one left behind would
    // stay for the next call.
    EXPECT_EQ(Api.Verrous, 0);
  }
}

// The inner change leaves what it wrote before a refusal to its caller's transaction: the group's new weeks
// stay written when its component is missing; the published form rolled them back (above).
TEST_F(RessourcesCours, TheInnerChangeLeavesItsWritesToTheCallersTransaction) {
  const uint32_t c = CoursDuProf();
  // The course has a teacher only, so the class of the group is the missing component.
  const uint32_t groupe = GroupeDe(Classe);
  const uint32_t r = E.Relation(c, G::Groupe, groupe, W(1, 10));
  // Starts with a number that means nothing, in order to see that the method empties its output
  // even when it refuses.
  TCardinalDynArray fils{99};
  EXPECT_EQ(Service->_SetDomaineRelationCoursRessource(r, W(1, 20), {}, {}, fils),
            TypeRefus{C::CODE_REFUS_OPERATION_COMPOSANTE});
  EXPECT_TRUE(fils.empty());
  // Weeks 1 to 20 meet both periods, so they were widened to 1 to 52, and that write is still
  // there after the refusal. A caller has to roll back itself when it gets a code.
  EXPECT_EQ(Rel(r).DomaineRelation, W(1, 52));
  // The inner change leaves no lock of its own behind.
  EXPECT_EQ(Api.Verrous, 0);
}

TEST_F(RessourcesCours, ACoTeacherLeavesWithOneReplacing) {
  const uint32_t c = AvecClasse();
  const uint32_t r = E.Relation(c, G::Professeur, T1);
  E.Relation(c, G::Professeur, T2);
  TypeCours cours = Cours(c);
  cours.CoEnseignement = true;
  B().FCours->ModifierCS(c, cours);
  // Naming one replacing teacher is enough to satisfy the co-teaching rule, which refuses the same
  // departure when the list is empty.
  EXPECT_EQ(Set(r, TypeDomaine::DomaineVide(), {T3}), TypeRefus{});
  EXPECT_FALSE(Existe(r));
  // The same without the co-teaching rule.
  const uint32_t r2 = E.Relation(c, G::Professeur, T1);
  // The course is still marked as co-taught and nobody replaces T1; the collective option alone
  // lets the teacher leave.
  EXPECT_EQ(Set(r2, TypeDomaine::DomaineVide(), {}, {O::cModificationCollective}), TypeRefus{});
}

TEST_F(RessourcesCours, WeeksOnPartOfAPeriodAreWidenedToTheWholePeriod) {
  const uint32_t c = AvecClasse();
  // Starts on weeks of the second period only, so the change both leaves one period and enters the
  // other.
  const uint32_t r = E.Relation(c, G::Salle, Salle, W(11, 20));
  EXPECT_EQ(Set(r, W(3, 4)), TypeRefus{});
  // Weeks 3 to 4 fall in the period 1 to 10 and become the whole of it; the former 11 to 20 are
  // gone, since the weeks given replace the old ones and are not added to them.
  EXPECT_EQ(Rel(r).DomaineRelation, W(1, 10));
  // The log is compared whole: one lock, one unlock, and no other call to the course interface.
  // Moving a room touches no other course.
  EXPECT_EQ(Api.Appels,
            (std::vector<std::string>{"Cours.VerrouillerTousCompactages", "Cours.DeverrouillerTousCompactages"}));
  // A father's relation given part of the father's period covers the whole father once widened.
  const uint32_t pere = AvecClasse(Et::APoser, W(1, 10), P::CoursPere);
  const uint32_t rp = E.Relation(pere, G::Salle, Salle, W(1, 10));
  // Week 5 alone would be a part of the father and be refused, but the widening comes first and
  // gives 1 to 10, all of its weeks. The check therefore judges the widened weeks, not those
  // typed.
  EXPECT_EQ(Set(rp, W(5, 5)), TypeRefus{});
  EXPECT_EQ(Rel(rp).DomaineRelation, W(1, 10));
}

TEST_F(RessourcesCours, AClosedWeekIsChangedWhenTheOptionsAllowIt) {
  const uint32_t c = AvecClasse();
  const uint32_t r = E.Relation(c, G::Professeur, T1);
  CloturerPremierePeriode(c);
  // Taking weeks 1 to 10 away is what the refusal table rejects as closed; the option is the only
  // difference.
  EXPECT_EQ(Set(r, W(11, 20), {}, {O::cAussiDomaineCloture}), TypeRefus{});
  // Weeks 11 to 20 widened to the end of the second period.
  EXPECT_EQ(Rel(r).DomaineRelation, W(11, 52));
}

// The father's teacher leaves without a replacement. A child that holds this teacher has no more
// reason to be and is deleted, one that does not hold it is kept, and the father is then asked to
// become simple.
TEST_F(RessourcesCours, EmptyingAFathersOnlyTeacherDeletesTheChildrenHoldingItAndMakesTheFatherSimple) {
  const uint32_t pere = AvecClasse(Et::APoser, W(1, 20), P::CoursPere);
  const uint32_t r = E.Relation(pere, G::Professeur, T1);
  const uint32_t avecProf = E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
  E.Relation(avecProf, G::Professeur, T1);
  const uint32_t sansProf = E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
  E.Relation(sansProf, G::Salle, Salle);
  // Cleared so that the log holds only the calls of the change itself.
  Api.Appels.clear();
  EXPECT_EQ(Set(r, TypeDomaine::DomaineVide()), TypeRefus{});
  EXPECT_FALSE(Existe(r));
  EXPECT_FALSE(E.Existe(avecProf));
  EXPECT_TRUE(E.Existe(sansProf));
  // The order matters: the locks enclose the whole change, and the children go before the father
  // is made simple. The final 1 is the leave given to take the father off its place.
  EXPECT_EQ(Api.Appels,
            (std::vector<std::string>{
                "Cours.VerrouillerTousCompactages", "Cours.Supprimer [" + std::to_string(avecProf) + "]",
                "Cours.CoursPereEnSimple " + std::to_string(pere) + " 1", "Cours.DeverrouillerTousCompactages"}));
}

// A resource leaving a child with cSupprimerDePereSiInutilisee leaves the father too when no child holds it
// any more (a teacher, a class part, a room); not without the option, with cSansAjouterAuPere, for a class,
// nor while another child still holds it.
TEST_F(RessourcesCours, AResourceLeavingAChildLeavesTheFatherWhenNoChildHoldsItAnyMore) {
  const uint32_t partie = E.F.B.Partie(Classe);
  // AutreFils adds a second child holding the same resource; PereGarde tells whether the father's
  // relation must still be there at the end.
  const struct {
    const char* Nom;
    G Genre;
    TypeOptionsModifRessource Options;
    bool AutreFils;
    bool PereGarde;
  } cas[] = {
      {"a room", G::Salle, {O::cSupprimerDePereSiInutilisee}, false, false},
      {"a class part", G::PartieDivision, {O::cSupprimerDePereSiInutilisee}, false, false},
      {"a teacher, collectively",
       G::Professeur,
       {O::cSupprimerDePereSiInutilisee, O::cModificationCollective},
       false,
       false},
      {"a room without the option", G::Salle, {}, false, true},
      {"a room, the father not to be added to",
       G::Salle,
       {O::cSupprimerDePereSiInutilisee, O::cSansAjouterAuPere},
       false,
       true},
      {"a room another child holds", G::Salle, {O::cSupprimerDePereSiInutilisee}, true, true},
      {"a class", G::Classe, {O::cSupprimerDePereSiInutilisee}, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The teacher's row uses T2, because T1 is attached to each father and child below and has to
    // remain.
    const uint32_t ressource = c.Genre == G::Salle            ? Salle
                               : c.Genre == G::PartieDivision ? partie
                               : c.Genre == G::Professeur     ? T2
                                                              : Classe;
    // A new father for each row, so that no child of an earlier row can count as still holding the
    // resource.
    const uint32_t pere = E.Nouveau(Et::APoser, W(1, 20), P::CoursPere);
    E.Relation(pere, G::Professeur, T1);
    // The class itself is attached only once when it is the resource tried. In the other rows the
    // comma operator attaches the class first and then keeps the number of the second relation,
    // the one whose fate is checked.
    const uint32_t duPere = c.Genre == G::Classe
                                ? E.Relation(pere, G::Classe, Classe)
                                : (E.Relation(pere, G::Classe, Classe), E.Relation(pere, c.Genre, ressource));
    const uint32_t fils = E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
    // T1 stays on the child, which therefore still has a resource when the one under test leaves
    // it.
    E.Relation(fils, G::Professeur, T1);
    const uint32_t r = E.Relation(fils, c.Genre, ressource);
    if (c.AutreFils) {
      const uint32_t autre = E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
      E.Relation(autre, G::Professeur, T1);
      E.Relation(autre, c.Genre, ressource);
    }
    EXPECT_EQ(Set(r, TypeDomaine::DomaineVide(), {}, c.Options), TypeRefus{});
    EXPECT_FALSE(Existe(r));
    // Only the father's relation differs from row to row; the child's has gone in all of them.
    EXPECT_EQ(Existe(duPere), c.PereGarde);
    // T1 is the one teacher expected, even in the row where T2 has just left the father.
    EXPECT_EQ(B().FRelationCoursRessource->NombreRessourcesDuCoursDuGenre(pere, G::Professeur, W(1, 20)), 1u)
        << "the father's other resources stay";
  }
}

// A change on the father goes down to its children, and the removal of a class there also takes
// away the parts of that class.
TEST_F(RessourcesCours, AFathersRelationCarriesItsChildrensRelationsOfTheSameResourceAndTheClassParts) {
  const uint32_t partie = E.F.B.Partie(Classe);
  // Weeks 1 to 10 are exactly one period, so the widening plays no role here.
  const uint32_t pere = E.Nouveau(Et::APoser, W(1, 10), P::CoursPere);
  E.Relation(pere, G::Professeur, T1, W(1, 10));
  const uint32_t rClasse = E.Relation(pere, G::Classe, Classe, W(1, 10));
  const uint32_t fils = E.Nouveau(Et::APoser, W(1, 10), P::CoursFils, pere);
  E.Relation(fils, G::Professeur, T1, W(1, 10));
  const uint32_t rPartie = E.Relation(fils, G::PartieDivision, partie, W(1, 10));
  TCardinalDynArray filsTouches;
  // The inner method is called because it alone hands back the list of children touched.
  EXPECT_EQ(Service->_SetDomaineRelationCoursRessource(rClasse, TypeDomaine::DomaineVide(), {}, {}, filsTouches),
            TypeRefus{});
  EXPECT_FALSE(Existe(rClasse));
  EXPECT_FALSE(Existe(rPartie));
  // The part is no relation of the same genre: its child is not listed.
  EXPECT_TRUE(filsTouches.empty());
}

// A group and the class it is made of must hold the same weeks in a course, so a change of the
// first is carried over to the second.
TEST_F(RessourcesCours, AGroupsComponentsFollowItsWeeks) {
  const uint32_t c = CoursDuProf();
  const uint32_t groupe = GroupeDe(Classe);
  const uint32_t rGroupe = E.Relation(c, G::Groupe, groupe, W(1, 10));
  const uint32_t rClasse = E.Relation(c, G::Classe, Classe, W(1, 10));
  EXPECT_EQ(Set(rGroupe, W(1, 20)), TypeRefus{});
  // The class was on weeks 1 to 10 and follows the group to 1 to 20, widened to both periods.
  EXPECT_EQ(Rel(rClasse).DomaineRelation, W(1, 52));
  EXPECT_EQ(Set(rGroupe, TypeDomaine::DomaineVide()), TypeRefus{});
  // Removing the group removes its component too, although nothing was asked about the class.
  EXPECT_FALSE(Existe(rClasse));
  // Without the components' handling the group alone changes.
  const uint32_t rGroupe2 = E.Relation(c, G::Groupe, groupe, W(1, 10));
  // The class is no longer in the course: without the option this would be refused for a missing
  // component.
  EXPECT_EQ(Set(rGroupe2, W(1, 20), {}, {O::cSansGererComposantes}), TypeRefus{});
}

TEST_F(RessourcesCours, AReplacingResourceOfAnotherGenreIsAnArgumentError) {
  const uint32_t c = AvecClasse();
  const uint32_t r = E.Relation(c, G::Professeur, T1);
  const TInstantane avant = Instantane();
  // Called without the Set helper, which always names the right genre. A room cannot replace a
  // teacher, and the message is thrown before anything is written.
  EXPECT_EQ(MessageErreur([&] {
              S().SetDomaineRelationCoursRessource(r, Hebdo(TypeDomaine::DomaineVide()), G::Salle, {Salle}, {});
            }),
            MsgRessourcesMemeGenre);
  AttendreIdentique(avant);
}

// --- precisions, subject, owner, arrays -----------------------------------------------------------------------

TEST_F(RessourcesCours, APrecisionsGroupNameIsCutToSixteenCharactersAndOnlyTheNamedOnesChange) {
  const uint32_t c = AvecClasse();
  const uint32_t r = E.Relation(c, G::Professeur, T1);
  const TypeRelationCoursRessource avant = Rel(r);
  const uint32_t matiere = E.F.B.Article(*B().FMatiere, [](TypeMatiere& m) { m.Code = "PHYS"; });
  // The subject is passed too, but the set names only the group's name, so the subject is not
  // read. Of the 26 letters the first sixteen remain, A to P.
  S().ModifierPrecisionDeRelation(r, TypePrecisionsRelation{PR::cccNomGroupeRelation}, matiere, 0, 0,
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(Rel(r).NomGroupe.VersChaine(), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(Rel(r).NumeroMatiere, avant.NumeroMatiere);
  // Characters, not bytes.
  std::string accents;
  // Each of these letters takes two bytes in UTF-8, so eighteen of them make 36 bytes.
  for (int i = 0; i < 18; ++i) accents += "\xC3\xA9";
  S().ModifierPrecisionDeRelation(r, TypePrecisionsRelation{PR::cccNomGroupeRelation}, 0, 0, 0, accents);
  // Sixteen characters of two bytes are 32 bytes. A cut at 16 bytes would keep only eight of them.
  EXPECT_EQ(Rel(r).NomGroupe.VersChaine(), accents.substr(0, 32));
  // Puts the first name back, so that the next call has something to lose if it wrote a field it
  // was not asked for.
  S().ModifierPrecisionDeRelation(r, TypePrecisionsRelation{PR::cccNomGroupeRelation}, 0, 0, 0,
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // The empty name is not named in the set and must not erase the one just written.
  S().ModifierPrecisionDeRelation(r, TypePrecisionsRelation{PR::cccMatiereRelation}, matiere, 0, 0, "");
  EXPECT_EQ(Rel(r).NumeroMatiere, matiere);
  EXPECT_EQ(Rel(r).NomGroupe.VersChaine(), "ABCDEFGHIJKLMNOP");
  // A named subject must exist; an alternation named may not be 0.
  EXPECT_THROW(S().ModifierPrecisionDeRelation(r, TypePrecisionsRelation{PR::cccMatiereRelation}, 0, 0, 0, ""),
               EExceptionArticleInexistant);
  // Zero passes for an alternation that does not exist, and naming it in the set is an error;
  // unnamed, the same 0 was ignored in the calls above.
  EXPECT_THROW(S().ModifierPrecisionDeRelation(r, TypePrecisionsRelation{PR::cccAlternanceRelation}, 0, 0, 0, ""),
               EExceptionArticleInexistant);
}

TEST_F(RessourcesCours, ATeachersSubjectIsWrittenOnlyWhenItChanges) {
  const uint32_t c = AvecClasse();
  const uint32_t r = E.Relation(c, G::Professeur, T1);
  // The teacher exists but has no relation in this course, which is an argument error.
  EXPECT_EQ(MessageErreur([&] { S().ModifierMatiereProfDansCours(c, T2, E.Modele.NumeroMatiere); }), MsgProfHorsCours);
  TypeCours cours = Cours(c);
  // A date no real write would give, used as a marker: if it is still there, the course was not
  // dated.
  cours.DerniereModif = 1.0;
  B().FCours->ModifierCS(c, cours);
  const TInstantane avant = Instantane();
  // The subject the relation already has: neither the relation nor the date of the course may
  // change.
  S().ModifierMatiereProfDansCours(c, T1, Rel(r).NumeroMatiere);
  AttendreIdentique(avant);
  const uint32_t matiere = E.F.B.Article(*B().FMatiere, [](TypeMatiere& m) { m.Code = "PHYS"; });
  S().ModifierMatiereProfDansCours(c, T1, matiere);
  EXPECT_EQ(Rel(r).NumeroMatiere, matiere);
  // A real change dates the course, so the marker is gone.
  EXPECT_NE(Cours(c).DerniereModif, 1.0);
}

TEST_F(RessourcesCours, TheOwnerTeacherIsWrittenWithoutDatingTheCourse) {
  const uint32_t c = AvecClasse();
  const uint32_t r = E.Relation(c, G::Salle, Salle);
  const uint32_t r2 = E.Relation(c, G::Professeur, T3);
  TypeCours cours = Cours(c);
  // The same kind of marker as for the subject, but here it must survive the writes.
  cours.DerniereModif = 1.0;
  B().FCours->ModifierCS(c, cours);
  S().ModifierProfesseurProprietaireRelationCoursRessource(r, T2);
  EXPECT_EQ(Rel(r).NumeroProfesseurProprietaire, T2);
  EXPECT_EQ(Cours(c).DerniereModif, 1.0);
  // An owner number that names no teacher is refused by an exception.
  EXPECT_THROW(S().ModifierProfesseurProprietaireRelationCoursRessource(r, 9999), EExceptionArticleInexistant);
  // The array form goes on after a missing relation when asked, and reports it.
  IPtr<IResultat> resultat = S().ModifierProfesseurProprietaireTableauRelationCoursRessource(
      {r, 9999, r2}, 0, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_TRUE(resultat);
  // An owner of 0 is accepted and clears the field, which held T2.
  EXPECT_EQ(Rel(r).NumeroProfesseurProprietaire, 0u);
  EXPECT_EQ(Rel(r2).NumeroProfesseurProprietaire, 0u);
  // The array form does not date the course either.
  EXPECT_EQ(Cours(c).DerniereModif, 1.0);
}

TEST_F(RessourcesCours, RelationsAreCreatedRewrittenAndDeletedThroughTheWriter) {
  const uint32_t c = AvecClasse();
  TypeRelationCoursRessource modele{};
  // The table fills in its own defaults first; only the fields the test cares about are then set.
  B().FRelationCoursRessource->InitialiserArticle(modele);
  modele.NumeroCours = c;
  modele.GenreRessource = G::Salle;
  modele.NumeroRessource = Salle;
  modele.DomaineRelation = W(1, 20);
  modele.NumeroMatiere = E.Modele.NumeroMatiere;
  modele.NumeroAlternance = E.Modele.NumeroAlternance;
  // Starts at 0 so that the assertion further down proves a number was given back.
  uint32_t cree = 0;
  S().CreerSurModele(modele, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Rel(cree).NumeroRessource, Salle);
  modele.NumeroRessource = 9999;
  // The resource is checked before the write, so the relation keeps its room, as the next line
  // shows.
  EXPECT_THROW(S().ModifierSurModele(cree, modele), EExceptionArticleInexistant);
  EXPECT_EQ(Rel(cree).NumeroRessource, Salle);
  const uint32_t autre = E.Relation(c, G::Professeur, T1);
  // The missing number stands in the middle on purpose: the relation after it must be deleted as
  // well, and the result reports the failure.
  EXPECT_FALSE(S().SupprimerRelations({cree, 9999, autre}, TypeOptionOperationTableau::OOT_ContinuerSiErreur) ==
               nullptr);
  EXPECT_FALSE(Existe(cree));
  EXPECT_FALSE(Existe(autre));
}

// --- the seams ---------------------------------------------------------------------------------------------

TEST_F(RessourcesCours, ModifierRessourcesWithBothArraysEmptyDoesNothingAndOtherwiseHandsOnItsLists) {
  const uint32_t c = AvecClasse();
  E.Relation(c, G::Professeur, T1);
  const TInstantane avant = Instantane();
  // With nothing to replace and nothing to put in its place, the answer is empty and the
  // replacement is not called at all.
  EXPECT_TRUE(S().ModifierRessources({c}, G::Professeur, {}, {}, Hebdo(W(1, 20)), {}).empty());
  EXPECT_TRUE(Service->Appels.empty());
  AttendreIdentique(avant);
  const TypeRefusMultiple refus =
      S().ModifierRessources({c}, G::Professeur, {T1}, {T2}, Hebdo(W(1, 20)), {O::cModificationCollective});
  // The double's single refusal comes back unchanged: the method passes on the answer of the
  // replacement.
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0].Code, C::CODE_REFUS_SUPERPOSITION);
  // Genre 0 is the teachers', and 128 is the collective option, eighth of its set. The weeks are
  // those asked for, not widened at this stage.
  EXPECT_EQ(Service->Appels,
            (std::vector<std::string>{"RemplacerRessources [" + std::to_string(c) + "] 0 [" + std::to_string(T1) +
                                      "] [" + std::to_string(T2) + "] " + TexteSemaines(W(1, 20)) + " 128"}));
}

// The substitution is the room substitution applier's (tested with it): through the service, a week naming
// no room or a key naming no relation is refused before anything is written, a vector of zeros changes
// nothing.
TEST_F(RessourcesCours, ASubstitutionIsCheckedBeforeAnythingIsWritten) {
  const uint32_t c = AvecClasse();
  const uint32_t r = E.Relation(c, G::Salle, Salle);
  const TInstantane avant = Instantane();
  TSubstitutionRessources subst(0, W(1, 52));
  // The key of a vector is a relation, its value for a week a room: here week 3 is given a room
  // that does not exist.
  subst.Vecteur(r).AffecterSurDomaine(W(3, 3), 9999);
  EXPECT_THROW(S().AppliquerSubstitutionRessources(&subst), EExceptionArticleInexistant);
  TSubstitutionRessources relationAbsente(0, W(1, 52));
  // This time the room exists and the relation does not.
  relationAbsente.Vecteur(9999).AffecterSurDomaine(W(3, 3), Salle);
  EXPECT_THROW(S().AppliquerSubstitutionRessources(&relationAbsente), EExceptionArticleInexistant);
  TSubstitutionRessources zeros(RangBaseCourante(), W(1, 52));
  // The call alone is enough: it adds a vector for the relation, filled with zeros, which changes
  // no week.
  zeros.Vecteur(r);
  S().AppliquerSubstitutionRessources(&zeros);
  // A null substitution is accepted and does nothing.
  S().AppliquerSubstitutionRessources(nullptr);
  // One comparison for the four calls, the two that threw and the two that had nothing to do.
  AttendreIdentique(avant);
}

// --- rights --------------------------------------------------------------------------------------------------

TEST_F(RessourcesCours, TheRightsAreThoseOfTheGenreConcerned) {
  const uint32_t c = AvecClasse();
  const uint32_t salle = E.Relation(c, G::Salle, Salle);
  const uint32_t prof = E.Relation(c, G::Professeur, T1);
  // Declared after the courses and relations are built, so that the preparation does not depend on
  // the rights granted.
  TDroitsAppelEnregistres appel;
  // The right to modify the rooms of courses and no other: what follows on a teacher's relation
  // must fail.
  appel.Droits.Accordes = {{TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_Cours_Salle}};
  EXPECT_EQ(Set(salle, W(1, 10)), TypeRefus{});
  // A teacher's relation asks for the teachers' subject, whatever genre the caller names.
  EXPECT_THROW(S().SetDomaineRelationCoursRessource(prof, Hebdo(W(1, 10)), G::Salle, {}, {}), EResultatAnnulation);
  // The same method passes on the room's relation just after, so the right depends on the genre of
  // the relation and not on the method.
  EXPECT_THROW(S().ModifierProfesseurProprietaireRelationCoursRessource(prof, T2), EResultatAnnulation);
  S().ModifierProfesseurProprietaireRelationCoursRessource(salle, T2);
  EXPECT_EQ(Rel(salle).NumeroProfesseurProprietaire, T2);
  // The refused change wrote nothing: the teacher is still on the weeks given at creation.
  EXPECT_EQ(Rel(prof).DomaineRelation, W(1, 20));

  const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(IServiceRessourceCoursDirect::IID);
  ASSERT_NE(droits, nullptr);
  // Asserted, as the two elements are read by index below.
  ASSERT_EQ(droits->SujetsParGenre.size(), 2u);
  EXPECT_EQ(droits->SujetsParGenre[0].Parametre, "AGenreRessources");
  EXPECT_EQ(droits->SujetsParGenre[1].Parametre, "AGenreRessourcesRemplacantes");
  // One subject for each genre, in the order of the genres: teacher, group, class, class part,
  // room. The three in the middle share the subject of the classes.
  EXPECT_EQ(droits->SujetsParGenre[1].Sujets,
            (std::vector<TypeDroitQuoi>{TypeDroitQuoi::DQ_Cours_Prof, TypeDroitQuoi::DQ_Cours_Classe,
                                        TypeDroitQuoi::DQ_Cours_Classe, TypeDroitQuoi::DQ_Cours_Classe,
                                        TypeDroitQuoi::DQ_Cours_Salle}));
  // These two methods have a fixed subject, as one handles only teachers and the other only rooms.
  EXPECT_EQ(TDroitsServices::SujetDe(*droits, "ModifierMatiereProfDansCours"), TypeDroitQuoi::DQ_Cours_Prof);
  EXPECT_EQ(TDroitsServices::SujetDe(*droits, "AppliquerSubstitutionRessources"), TypeDroitQuoi::DQ_Cours_Salle);
  EXPECT_EQ(droits->ReglesPropres.size(), 6u);
}

// --- the wire --------------------------------------------------------------------------------------------------

TEST(InterfaceRessourceCoursDirect, ItsGuidItsMethodsInSlotOrderAndTheOrdinalsOfItsSets) {
  // The identifier under which callers look the service up; it has to stay as it is for them.
  EXPECT_EQ(IServiceRessourceCoursDirect::IID, Guid("{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}"));
  std::vector<std::string> noms;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<IServiceRessourceCoursDirect>().Methodes) noms.push_back(m.Nom);
  // Compared in order, since a method's position is what designates it in a call.
  EXPECT_EQ(noms, (std::vector<std::string>{
                      "CreerSurModele", "ModifierSurModele", "SupprimerRelations", "ModifierPrecisionDeRelation",
                      "ModifierRessources", "AppliquerSubstitutionRessources", "SetDomaineRelationCoursRessource",
                      "ModifierMatiereProfDansCours", "ModifierProfesseurProprietaireRelationCoursRessource",
                      "ModifierProfesseurProprietaireTableauRelationCoursRessource"}));
  // The position of each name is its bit in the set, so a new option can only be added at the end
  // without changing the meaning of those already in use.
  EXPECT_EQ(
      InfoType<TypeOptionModifRessource>()->NomsValeurs,
      (std::vector<std::string>{"cSansAjouterAuPere", "cPartieFilsAjouteClassePere", "cSupprimerDePereSiInutilisee",
                                "cSansGererComposantes", "cAussiDomaineCloture", "cCumulerDomainesConjoints",
                                "cInterdireDomainesConjoints", "cModificationCollective", "cAutoriserAjoutFeriePur"}));
  // The options travel as a 16-bit set: the ninth option in the second byte.
  TypeOptionsModifRessource options{O::cAutoriserAjoutFeriePur, O::cSansAjouterAuPere};
  // Nine options need nine bits, one more than a byte holds.
  EXPECT_EQ(sizeof(options.Octets), 2u);
  EXPECT_EQ(options.Octets[0], 0x01);
  // The ninth option is bit 8, that is bit 0 of the second byte, while cSansAjouterAuPere is bit 0
  // of the first: hence 0x01 in both.
  EXPECT_EQ(options.Octets[1], 0x01);
  EXPECT_EQ(InfoType<TypePrecisionRelation>()->NomsValeurs,
            (std::vector<std::string>{"cccMatiereRelation", "cccAlternanceRelation", "cccPonderationRelation",
                                      "cccNomGroupeRelation"}));
}

TEST_F(RessourcesCours, ItsNumbersTravelAsIdentsTheResourcesOverTheTableOfTheirGenre) {
  TProxyGeneriqueServiceInvocable* proxy = ProxyGenerique(*E.F.Liste, IServiceRessourceCoursDirect::IID);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->GetVisibilite(), VisibiliteProduit);
  // Held under the common type of the tables, since most rows below are over this one.
  TXiClientServeur_* relations = B().FRelationCoursRessource;
  struct Cas {
    const char* Methode;
    const char* Parametre;
    TXiClientServeur_* Table;
    bool Article;
  };
  // Article is true where a whole relation travels, its contents included, and false where only
  // its number does. ANumeroCree is an output and is converted all the same.
  for (const Cas& c : {Cas{"CreerSurModele", "AContenuRelation", relations, true},
                       Cas{"CreerSurModele", "ANumeroCree", relations, false},
                       Cas{"ModifierSurModele", "AContenuRelation", relations, true},
                       Cas{"SupprimerRelations", "AListeRelations.Elements", relations, false},
                       Cas{"ModifierPrecisionDeRelation", "ANumeroMatiere", B().FMatiere, false},
                       Cas{"ModifierPrecisionDeRelation", "ANumeroAlternance", B().FAlternance, false},
                       Cas{"ModifierPrecisionDeRelation", "ANumeroPonderation", B().FPonderation, false},
                       Cas{"ModifierRessources", "AListeCours.Elements", B().FCours, false},
                       Cas{"SetDomaineRelationCoursRessource", "ARelation", relations, false},
                       Cas{"ModifierMatiereProfDansCours", "AProf", B().FProfesseur, false},
                       Cas{"ModifierProfesseurProprietaireTableauRelationCoursRessource", "ATableauArticles.Elements",
                           relations, false}}) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    const TDeclarationParametre d = DeclarationDe(*proxy, c.Methode, c.Parametre);
    EXPECT_EQ(d.Table, c.Table);
    EXPECT_EQ(d.Article, c.Article);
  }
  // Indexed by genre, in the same order as the subjects of the rights. Two tables swapped here
  // would turn a number into the ident of a record of another kind.
  const std::vector<TXiClientServeur_*> tablesGenre = {B().FProfesseur, B().FGroupe, B().FClasse, B().FPartieDeClasse,
                                                       B().FSalle};
  struct ParGenre {
    const char* Methode;
    const char* Parametre;
    const char* Genre;
  };
  // A resource number means nothing without its genre, so these parameters name no table of their
  // own: they point to the parameter that gives the genre. The two methods call it by different
  // names.
  for (const ParGenre& c : {ParGenre{"ModifierRessources", "ARessourcesRemplacees.Elements", "AGenreRessources"},
                            ParGenre{"ModifierRessources", "ARessourcesRemplacantes.Elements", "AGenreRessources"},
                            ParGenre{"SetDomaineRelationCoursRessource", "ANumerosRessourcesRemplacantes.Elements",
                                     "AGenreRessourcesRemplacantes"}}) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    TInfoParametreServiceInvocable* parametre =
        proxy->ChercherMethode(c.Methode)->Parametres()->ChercherParNom(c.Parametre);
    // Asserted, since the next line reads the serialiser through it.
    ASSERT_NE(parametre, nullptr);
    // The conversion gives null for any other kind of serialiser, so the assertion after it proves
    // that the table is chosen by genre and not fixed.
    auto* parGenre = ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(parametre->Serialisateur());
    ASSERT_NE(parGenre, nullptr);
    EXPECT_EQ(parGenre->Tables(), tablesGenre);
    // A search and not an equality, because the full name may hold more than the parameter's own.
    EXPECT_NE(parGenre->NomCompletParametreGenre().find(c.Genre), std::string::npos);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
