// The selection form's small routines: the MEF state cycle for items of kind 1 and 2 and a list set to
// one state; the common calendar of rubrics (ranks 1 and 2 mix to 3, a shared rank stays, subjects,
// teachers, rooms and resource 0 count for nothing, a part and a group reach their class's calendar);
// the overlap of a placed course (touching spans do not meet; an unplaced course never overlaps); the
// groups of a class or a class part taken off the current course and its children through the course
// service (a teacher, or number 0, removing none); a
// pole's coordinator; the link look-ups, which make the found record current unless told not to move;
// the class-MEF relation created through its service and made current, false when the service raises or
// the base has none.
#include "engine/domain/supports_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/acces_articles.h"
#include "engine/domain/matieres_fiche_cours.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using R = TypeGenreRubrique;

// The returned state and the stored one are the same thing here: the routine takes the item by
// reference, changes it in place and answers the new state, so successive calls walk through the
// cycle.
TEST(SupportsSelection, LEtatDUnElementMEFTourneSelonSonGenre) {
  struct Cas {
    uint8_t Genre;
    std::vector<uint8_t> Suite;
  };
  // Each row starts from state 0. Kind 2 goes 0, 1, 2, 0, 1, a cycle of three, while kind 1 and
  // the unlisted kind 0 only swap between 1 and 0.
  const Cas cas[] = {{1, {1, 0, 1, 0}}, {2, {1, 2, 0, 1}}, {0, {1, 0}}};
  for (const Cas& c : cas) {
    // Built once per row, outside the inner loop, so each expected value is also the input of the
    // next call.
    TypeElementSelectionMEF e{c.Genre, 0};
    for (const uint8_t attendu : c.Suite) EXPECT_EQ(ChangerEtatSelectionMEF(e), attendu) << int{c.Genre};
  }
  // Cycling never brings a kind-1 item to state 2, so the state is set by hand to fix what happens
  // if one is met there.
  TypeElementSelectionMEF deux{1, 2};
  EXPECT_EQ(ChangerEtatSelectionMEF(deux), 0) << "state 2 of a kind-1 item goes back to 0";
  // Kinds and starting states are mixed, one item already being at 1, to show that setting the
  // list ignores both and does not step through the cycle.
  std::vector<TypeElementSelectionMEF> liste{{1, 0}, {2, 2}, {2, 1}};
  FixerEtatSelectionMEF(liste, 1);
  for (const TypeElementSelectionMEF& e : liste) EXPECT_EQ(e.Etat, 1);
}

// The numbers kept here are article numbers inside B and mean nothing in another base. Googletest
// builds a new fixture for each test, so records added by one test are not seen by the next.
class SupportsSelectionBase : public ::testing::Test {
 protected:
  // ClasseB and ClasseC share a calendar so that a repeated rank can be tried with two different
  // classes. The part must come after ClasseB and the composition after GroupeA, as each needs the
  // number of the record it hangs on.
  SupportsSelectionBase() {
    Calendrier1 = Calendrier(1);
    Calendrier2 = Calendrier(2);
    ClasseA = ClasseDe(Calendrier1);
    ClasseB = ClasseDe(Calendrier2);
    ClasseC = ClasseDe(Calendrier2);
    // Calendar number 0 stands for a class attached to no calendar.
    ClasseSans = ClasseDe(0);
    PartieB = B.Partie(ClasseB);
    GroupeA = B.Groupe();
    B.Composante(GroupeA, G::Classe, ClasseA);
  }
  uint32_t Calendrier(uint32_t ARang) {
    return B.Article(*B->FCalendrier, [&](TypeCalendrier& c) { c.Rang = ARang; });
  }
  uint32_t ClasseDe(uint32_t ACalendrier) {
    return B.Article(*B->FClasse, [&](TypeClasse& c) {
      // The counter gives each class its own name, C1 to C4 for those of the constructor.
      c.Nom = "C" + std::to_string(++FNoms);
      c.NumeroCalendrier = ACalendrier;
    });
  }
  TBaseZyvCourante B;
  uint32_t Calendrier1 = 0, Calendrier2 = 0, ClasseA = 0, ClasseB = 0, ClasseC = 0, ClasseSans = 0, PartieB = 0,
           GroupeA = 0;
  int FNoms = 0;
};

TEST_F(SupportsSelectionBase, LeCalendrierCommunDesRubriques) {
  struct Rub {
    R Genre;
    uint32_t Numero;
  };
  struct Cas {
    const char* Nom;
    std::vector<Rub> Rubriques;
    // The expected value is a rank, or 0 when nothing in the list leads to a calendar, or 3 for a
    // mix.
    uint32_t Attendu;
  };
  // The last two rows hold the same classes in opposite order and differ in result. A class
  // without calendar met first leaves the result at 0, so the following rank 1 is taken as it is.
  // Met after rank 1, it counts as a different calendar and gives 3. Code that reorders the
  // rubrics would change the answer.
  const Cas cas[] = {
      {"none", {}, 0},
      {"ranks 1 and 2", {{R::RubClasse, ClasseA}, {R::RubClasse, ClasseB}}, 3},
      {"twice rank 2", {{R::RubClasse, ClasseB}, {R::RubClasse, ClasseC}}, 2},
      {"a subject and a teacher", {{R::RubMatiere, 1}, {R::RubProfesseur, 1}, {R::RubSalle, 1}}, 0},
      {"a part of a rank-2 class and a rank-2 class", {{R::RubPartie, PartieB}, {R::RubClasse, ClasseC}}, 2},
      {"a group of a rank-1 class and a rank-2 part", {{R::RubGroupe, GroupeA}, {R::RubPartie, PartieB}}, 3},
      {"resource 0 is skipped", {{R::RubClasse, 0}, {R::RubClasse, ClasseB}}, 2},
      {"a class without calendar first, then rank 1", {{R::RubClasse, ClasseSans}, {R::RubClasse, ClasseA}}, 1},
      {"rank 1, then a class without calendar", {{R::RubClasse, ClasseA}, {R::RubClasse, ClasseSans}}, 3},
  };
  for (const Cas& c : cas) {
    // Sized in full before any address is taken: growing the vector later could move its elements
    // and leave the pointers dangling.
    std::vector<TRubrique> rubriques(c.Rubriques.size());
    std::vector<TRubrique*> pointeurs;
    for (size_t i = 0; i < rubriques.size(); ++i) {
      rubriques[i].GenreRubrique = c.Rubriques[i].Genre;
      rubriques[i].NumeroRessource = c.Rubriques[i].Numero;
      pointeurs.push_back(&rubriques[i]);
    }
    // The arrow operator of B gives the pointer to the base itself, which is dereferenced because
    // the routine wants a reference.
    EXPECT_EQ(CalendrierCommunDesRubriques(*B.operator->(), pointeurs), c.Attendu) << c.Nom;
  }
}

TEST_F(SupportsSelectionBase, UnCoursPoseChevaucheUnePlage) {
  auto cours = [&](TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree) {
    return B.Article(*B->FCours, [&](TypeCours& c) {
      c.Etat = AEtat;
      c.Place = APlace;
      c.Duree = ADuree;
    });
  };
  // The three courses fill the same places, 10 and 11, and differ in their state alone, so a
  // different answer for the same span can only come from the state.
  const uint32_t pose = cours(TypeEtatCours::Pose, 10, 2);
  const uint32_t impose = cours(TypeEtatCours::Impose, 10, 2);
  const uint32_t echec = cours(TypeEtatCours::EnEchec, 10, 2);
  struct Cas {
    uint32_t Cours, Place, Duree;
    bool Attendu;
  };
  // The course ends before place 12. A span 8+3 covers 8 to 10 and shares place 10, so it
  // overlaps; 8+2 stops at 9 and 12+1 begins just after, so neither does. The last row adds the
  // three numbers to get one that none of these courses has: an unknown course answers false
  // instead of raising.
  const Cas cas[] = {
      {pose, 10, 2, true}, {pose, 11, 5, true},  {pose, 8, 3, true},    {pose, 12, 1, false},
      {pose, 8, 2, false}, {impose, 9, 2, true}, {echec, 10, 2, false}, {pose + impose + echec, 10, 2, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CoursPoseChevauche(*B.operator->(), c.Cours, c.Place, c.Duree), c.Attendu)
        << c.Cours << " at " << c.Place << "+" << c.Duree;
}

TEST_F(SupportsSelectionBase, LesGroupesDUneComposanteRetiresDuCoursEtDeSesFils) {
  const uint32_t groupeB = B.Groupe();
  B.Composante(groupeB, G::PartieDivision, PartieB);
  // The father carries both groups and the child only GroupeA, which is why the class case expects
  // two calls and the class-part case one.
  const uint32_t pere = B.Cours(TypeParenteCours::CoursPere);
  const uint32_t fils = B.Cours(TypeParenteCours::CoursFils, pere);
  B.Relation(pere, G::Groupe, GroupeA);
  B.Relation(pere, G::Groupe, groupeB);
  B.Relation(fils, G::Groupe, GroupeA);
  // This double writes each service call as text into Appels, so the test compares the calls,
  // their arguments and their order, father before child.
  TServicesCoursEssai services;
  services.Enregistrer(B.operator->());
  // The weeks go unchanged into each expected call, so a routine that widened or dropped them
  // would be seen.
  TypeDomaine semaines;
  semaines.InclureIntervalle(3, 10);
  // The components left alone (bit 3), the closed weeks included (bit 4); replaced by none.
  auto appel = [&](uint32_t ACours, uint32_t AGroupe) {
    // The options are sent as one number, 24 = 8 + 16, that is bits 3 and 4 set together.
    return "Cours.ModifierRessource " + std::to_string(ACours) + " " + std::to_string(static_cast<int>(G::Groupe)) +
           " 24 " + semaines.ToString() + " 0 " + std::to_string(AGroupe);
  };
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Numero;
    std::vector<std::string> Appels;
  };
  const Cas cas[] = {
      {"a teacher", G::Professeur, 1, {}},
      {"no class", G::Classe, 0, {}},
      {"a class: its group off the father and the child",
       G::Classe,
       ClasseA,
       {appel(pere, GroupeA), appel(fils, GroupeA)}},
      {"a class part: its group off the father", G::PartieDivision, PartieB, {appel(pere, groupeB)}},
  };
  for (const Cas& c : cas) {
    // The double adds to the list at each call, so without this the calls of one case would be
    // counted in the next.
    services.Appels.clear();
    // The routine gets no course number: it works on the current article of the course table,
    // which has to be set before each call.
    ASSERT_TRUE(B->FCours->AccederParNumero(pere));
    RetirerGroupesDeLaComposante(*B.operator->(), c.Genre, c.Numero, semaines);
    EXPECT_EQ(services.Appels, c.Appels) << c.Nom;
    // Going through the children must not leave one of them current, since a caller goes on
    // working with the father.
    EXPECT_EQ(B->FCours->NumArticleCourant(), pere) << c.Nom;
  }
}

TEST_F(SupportsSelectionBase, LesPolesEtLesLiensDeParties) {
  TBaseXiZYV& base = *B.operator->();
  const uint32_t prof1 = B.Article(*B->FProfesseur, [](TypeProfesseur&) {});
  const uint32_t prof2 = B.Article(*B->FProfesseur, [](TypeProfesseur&) {});
  const uint32_t pole = B.Article(*B->FPoleDisciplinaire, [&](TypePoleDisciplinaire& p) {
    p.Libelle = "Sciences";
    p.NumeroCoordinateur = prof1;
  });
  const uint32_t autre = B.Article(*B->FPoleDisciplinaire, [&](TypePoleDisciplinaire& p) { p.Libelle = "Arts"; });
  // The other pole is made current first, so that a look-up moving the table to the pole asked for
  // would show in the check below.
  ASSERT_TRUE(Positionner(*B->FPoleDisciplinaire, autre));
  EXPECT_EQ(CoordinateurDuPole(base, pole), prof1);
  // A pole number with no record answers 0, the same value as no coordinator.
  EXPECT_EQ(CoordinateurDuPole(base, autre + 7), 0u);
  EXPECT_EQ(B->FPoleDisciplinaire->NumArticleCourant(), autre) << "the poles' current article is kept";

  // Teacher 2 is a member of the pole while teacher 1 only coordinates it. Coordinating is a field
  // of the pole and not a link, so the look-up for teacher 1 must fail.
  const uint32_t lien = B.Article(*B->FRelationProfPoleDisciplinaire, [&](TypeRelationProfPoleDisciplinaire& r) {
    r.NumeroPole = pole;
    r.NumeroProf = prof2;
  });
  const uint32_t lienAutre = B.Article(*B->FRelationProfPoleDisciplinaire, [&](TypeRelationProfPoleDisciplinaire& r) {
    r.NumeroPole = autre;
    r.NumeroProf = prof1;
  });
  TXiRelationProfPoleDisciplinaire& liens = *B->FRelationProfPoleDisciplinaire;
  // Starting from the other link separates the two look-ups: the first finds its record and leaves
  // the table here, the later one moves it to the record found.
  ASSERT_TRUE(Positionner(liens, lienAutre));
  EXPECT_TRUE(RelationProfPoleExisteSansDeplacer(base, pole, prof2));
  EXPECT_EQ(liens.NumArticleCourant(), lienAutre);
  EXPECT_FALSE(RelationProfPoleExiste(base, pole, prof1));
  // Both numbers exist in links, but not in the same one: the pole and the teacher have to match
  // together.
  EXPECT_FALSE(RelationProfPoleExisteSansDeplacer(base, autre, prof2));
  EXPECT_TRUE(RelationProfPoleExiste(base, pole, prof2));
  EXPECT_EQ(liens.NumArticleCourant(), lien);

  const uint32_t p1 = B.Partie(ClasseA), p2 = B.Partie(ClasseA);
  const uint32_t lienParties = B.Article(*B->FRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& r) {
    r.NumeroPartie1 = p1;
    r.NumeroPartie2 = p2;
  });
  // The failing direction is asked first, so the current article checked at the end comes from the
  // successful look-up.
  EXPECT_FALSE(RelationPartiesDeClasseExiste(base, p2, p1)) << "one direction only";
  EXPECT_TRUE(RelationPartiesDeClasseExiste(base, p1, p2));
  EXPECT_EQ(B->FRelationPartiesDeClasse->NumArticleCourant(), lienParties);
}

// The class-MEF service as the base's would answer: the relation written to the table, its number
// answered; raising when told.
class TRelationClasseMEFEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceRelationClasseMEF> {
  NV_CLASSE(TRelationClasseMEFEssai, TObjetInterfacable)
 public:
  // Only a reference to the base is kept, so the base has to outlive this object. Here it is a
  // member of the fixture and the service a local of the test.
  explicit TRelationClasseMEFEssai(TBaseZyvCourante& ABase) : TObjetInterfacable(false), FBase(ABase) {}
  void Creer(uint32_t AClasse, uint32_t AMEF, uint32_t& ANumeroCree) override {
    // Raised before anything is written, so a refusal leaves no record and does not touch the
    // answered number.
    if (Echec) throw std::runtime_error("refus");
    ANumeroCree = FBase.Article(*FBase->FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
      r.NumeroClasse = AClasse;
      r.NumeroMEF = AMEF;
    });
  }
  bool Echec = false;

 protected:
  // The service's own interface is tried first, and any other identifier is handed to the parent
  // class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationClasseMEF>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseZyvCourante& FBase;
};

TEST_F(SupportsSelectionBase, UneRelationClasseMEFCreeeDevientCourante) {
  // Asked before any list of proxies is attached to the base, and the answer is a plain false.
  EXPECT_FALSE(CreerRelationClasseMEF(*B.operator->(), 3, 4)) << "no service";
  TRelationClasseMEFEssai service(B);
  // The service is reached in two steps: the list of proxies is attached to the base, then the
  // proxy is filed in it under the interface's identifier.
  UniqueObjet<TListeProxiesServicesInvocables> proxies(::nv::Creer<TListeProxiesServicesInvocables>());
  TSetupBaseXi::SetListeProxies(B.operator->(), proxies.get());
  proxies->SetProxy(IServiceRelationClasseMEF::IID,
                    NouveauProxy(IServiceRelationClasseMEF::IID, static_cast<IServiceRelationClasseMEF*>(&service)));
  EXPECT_TRUE(GetServiceRelationClasseMEF(proxies.get()));
  ASSERT_TRUE(CreerRelationClasseMEF(*B.operator->(), 3, 4));
  // Reading the current article, with no look-up in between, proves that the routine itself moved
  // the table to the new relation.
  const TypeRelationClasseMEF& courante = B->FRelationClasseMEF->ArticleCourant();
  EXPECT_EQ(courante.NumeroClasse, 3u);
  EXPECT_EQ(courante.NumeroMEF, 4u);
  // From here the service raises. The exception has to be caught inside the routine, as one that
  // came out would fail the test.
  service.Echec = true;
  EXPECT_FALSE(CreerRelationClasseMEF(*B.operator->(), 5, 6));
  // The service and the list are locals and die before the fixture's base, so both are detached
  // first to leave the base no pointer to destroyed objects.
  proxies->SetProxy(IServiceRelationClasseMEF::IID, nullptr);
  TSetupBaseXi::SetListeProxies(B.operator->(), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
