// The sorts of the lists: a suspended sort prepares nothing yet clears its flag and refreshes; the
// selection put back only where the slot shows a list; the subjects' values for each criterion written in
// label order, nothing when the flag was clear; the period tests of a course selection, given or taken from
// the course editions; the iteration over the editions' selection and its impossible sites; a course
// cleared or taken off its place leaving the editions and the grids.
#include "engine/domain/tri_listes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/support/affichages_listes_espion.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/editions_cours.h"
#include "engine/domain/selections_listes.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Course editions registered for the test's life, their selection those courses.
struct TEditionsEnregistrees {
  // The selection is made before the editions are registered. Registration receives a bare
  // pointer, and E keeps the object alive for as long as it is registered.
  explicit TEditionsEnregistrees(TBaseXiZYV* ABase, std::initializer_list<uint32_t> ASelection = {})
      : E(Creer<TEditionsCours>(ABase)) {
    for (uint32_t n : ASelection) E->SelectionnerCours(n);
    EnregistrerEditionsCours(E.get());
  }
  // The destructor body runs before E is released, so the registration is withdrawn while the
  // object still exists. From then on no course editions are registered, a state the iteration
  // test relies on.
  ~TEditionsEnregistrees() { EnregistrerEditionsCours(nullptr); }
  // Replaces the whole selection rather than adding to it, which lets a test reuse one editions
  // object from case to case.
  void Selectionner(const TCardinalDynArray& ACours) {
    TTableauIndices t;
    for (uint32_t n : ACours) t.AjouterUnIndice(n);
    E->RestaurerCoursSelectionnes(t);
  }
  TCardinalDynArray Selection() const { return E->CoursSelectionnes().Items(); }
  TCardinalDynArray EditionCourante() const {
    TTableauIndices t;
    E->GetEditionCoursCourants(t);
    return t.Items();
  }
  IPtr<TEditionsCours> E;
};

// Writes its calls into a trace supplied by the test. The display spy gets the same trace, so a
// single comparison checks the calls of both and their relative order.
class TPreparationEspion : public TObjetInterfacable, public virtual IPreparationTrisListes {
  NV_CLASSE(TPreparationEspion, TObjetInterfacable)
 public:
  explicit TPreparationEspion(TraceAffichages& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  void PreparerTri(TypeGenreRessource AGenre) override {
    T.push_back("preparer " + std::to_string(static_cast<int>(AGenre)));
  }
  void RestaurerSelection(uint32_t ASlot) override { T.push_back("restaurer " + std::to_string(ASlot)); }
  // A reference, so the trace must be declared before the spy and outlive it.
  TraceAffichages& T;

 protected:
  // Answers for the preparation interface first and leaves other identifiers to the base class;
  // the extension is looked up by interface, so the spy has to expose it here.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IPreparationTrisListes>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Registers the spy under the interface's identifier for one scope. It holds no reference of its
// own, so the caller's pointer must outlive it.
struct TPreparationEnregistree {
  explicit TPreparationEnregistree(TPreparationEspion* AEspion) {
    TSingletonDictionnaireExtensions::AjouterExtension(IPreparationTrisListes::IID,
                                                       static_cast<IPreparationTrisListes*>(AEspion));
  }
  ~TPreparationEnregistree() { TSingletonDictionnaireExtensions::SupprimerExtension(IPreparationTrisListes::IID); }
};

TEST(TriListes, UnTriSuspenduNeCalculeRienMaisEfface) {
  struct Cas {
    const char* Nom;
    G Genre;
    bool Suspendre;
    bool Actualiser;
    G Mode;
    TraceAffichages Attendue;
  };
  // A suspended sort loses its "preparer" step and nothing else. Slot 3 is the one given to the
  // display spy, so the class cases, which use it, expect a restored selection, while groups (slot
  // 5) and rooms (slot 6) stop after their table line.
  const Cas cas[] = {
      {"classes", G::Classe, false, true, G::Classe, {"preparer 2", "table 3", "restaurer 3", "actualiser courant"}},
      {"suspended", G::Classe, true, true, G::Classe, {"table 3", "restaurer 3", "actualiser courant"}},
      {"another mode", G::Groupe, false, true, G::Classe, {"preparer 1", "table 5"}},
      {"rooms, no refresh", G::Salle, false, false, G::Salle, {"preparer 4", "table 6"}},
  };
  // The list mode is global state; it is kept here and put back at the end so that the cases do
  // not affect other tests.
  const G modeAvant = ModeListes();
  for (const Cas& c : cas) {
    TraceAffichages trace;
    // The declaration order matters: locals are destroyed in reverse, so each registration ends
    // before its spy is released, and the trace both spies write to goes last.
    IPtr<TAffichagesEspion> affichages(Creer<TAffichagesEspion>(trace, std::initializer_list<uint32_t>{3}, 3));
    TAffichagesEnregistres enregistres(affichages.get());
    IPtr<TPreparationEspion> preparation(Creer<TPreparationEspion>(trace));
    TPreparationEnregistree enregistree(preparation.get());
    DefinirModeListes(c.Mode);
    // The flag is raised before each sort so that finding it clear afterwards proves the sort
    // cleared it, in the suspended case too.
    MarquerListeATrier(c.Genre);
    TrierListeRessources(c.Genre, c.Suspendre, false, c.Actualiser);
    EXPECT_EQ(trace, c.Attendue) << c.Nom;
    EXPECT_FALSE(ListeATrier(c.Genre)) << c.Nom;
    // The suspension outlasts the call: the second case leaves it on until the third passes false.
    EXPECT_EQ(SuspensionTris(), c.Suspendre) << c.Nom;
  }
  // Leaves the suspension off for whatever runs next.
  TrierListeRessources(G::Classe, false, false, false);
  DefinirModeListes(modeAvant);
}

TEST(TriListes, LesValeursDesMatieresSuiventLeCritere) {
  TBaseZyvEssai B;
  const auto discipline = [&](const char* ANom) {
    return B.Article(B->FDiscipline, [&](TypeDiscipline& d) { d.Nom = ANom; });
  };
  // B is created before A, so a rank by name cannot be mistaken for creation order.
  const uint32_t dB = discipline("B"), dA = discipline("A");
  const auto matiere = [&](const char* ACode, const char* ALibelle, uint32_t ACouleur, uint32_t ADiscipline,
                           uint32_t AEffectif) {
    return B.Article(B->FMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ALibelle;
      m.CouleurMatiere = ACouleur;
      m.NumeroDiscipline = ADiscipline;
      m.EffectifParGroupe = AEffectif;
      // A start value that differs from what the first case expects, so a subject the sort failed
      // to write would show.
      m.ValeurTriMatiere = -1;
    });
  };
  // Codes and labels are in different orders: by code m2, m3, m1, by label m1, m2, m3. Subject m3
  // has no discipline and m2 a group size of 0, the edge cases of criteria 4 and 5.
  const uint32_t m1 = matiere("ZZ", "Alpha", 40, dB, 12), m2 = matiere("AA", "Beta", 30, dA, 0),
                 m3 = matiere("MM", "Gamma", 20, 0, 7);
  struct Cas {
    uint8_t Critere;
    std::vector<int32_t> Attendues;  // m1, m2, m3
  };
  const auto rangCode = [&](uint32_t m) { return static_cast<int32_t>(B->FMatiere->FIndexParCode->RangDuNumero(m)); };
  const auto rangDiscipline = [&](uint32_t d) {
    return static_cast<int32_t>(B->FDiscipline->FIndexParNom->RangDuNumero(d));
  };
  const auto rangLibelle = [&](uint32_t m) {
    return static_cast<int32_t>(B->FMatiere->FIndexParLibelleEtCode->RangDuNumero(m));
  };
  // Checks that the codes rank AA, MM, ZZ before the cases rely on it; with equal ranks a wrong
  // index could pass unnoticed.
  ASSERT_LT(rangCode(m2), rangCode(m3));
  ASSERT_LT(rangCode(m3), rangCode(m1));
  // The order of the cases counts: criterion 6 writes nothing, so it expects the 12, 0, 7 left by
  // criterion 5. Under criterion 4 the subject without a discipline gets the maximal value,
  // whereas a group size of 0 is written as it is.
  const Cas cas[] = {
      {1, {40, 30, 20}},
      {2, {rangCode(m1), rangCode(m2), rangCode(m3)}},
      {3, {rangLibelle(m1), rangLibelle(m2), rangLibelle(m3)}},
      {4, {rangDiscipline(dB), rangDiscipline(dA), ValeurTriMaximale}},
      {5, {12, 0, 7}},
      {6, {12, 0, 7}},  // left as they were
  };
  for (const Cas& c : cas) {
    DefinirCritereTriMatieresDeContexte(1, c.Critere);
    TrierListeMatieres(*B, 1, false, false);
    EXPECT_FALSE(MatieresATrier());
    EXPECT_EQ(CritereTriMatieres(), c.Critere);
    const std::vector<int32_t> lues{B->FMatiere->Get(m1).ValeurTriMatiere, B->FMatiere->Get(m2).ValeurTriMatiere,
                                    B->FMatiere->Get(m3).ValeurTriMatiere};
    EXPECT_EQ(lues, c.Attendues) << int(c.Critere);
  }
  // Criterion 1 would write the colour, 40 for m1. The value stays 12 because choosing the
  // criterion this way does not make the direct call compute anything.
  DefinirCritereTriMatieres(1);
  TrierMatieres(*B);  // the flag is clear: nothing computed
  EXPECT_EQ(B->FMatiere->Get(m1).ValeurTriMatiere, 12);
  // The criteria outlive the test, so both the context's and the current one are set before
  // leaving.
  DefinirCritereTriMatieresDeContexte(1, 3);
  DefinirCritereTriMatieres(3);
}

TEST(TriListes, LesCoursDUneSelectionDansLeursPeriodes) {
  TBaseZyvEssai B;
  const uint32_t c1 = B.Calendrier(1), c2 = B.Calendrier(2), c3 = B.Calendrier(3);
  const auto cours = [&](uint32_t ACalendrier, const TypeDomaine& APotentiel) {
    const uint32_t n = B.Cours();
    // The calendar and the potential weeks are set by reading the record, changing the copy and
    // writing it back.
    TypeCours c = B->FCours->Get(n);
    c.NumeroCalendrier = ACalendrier;
    c.DomainePotentiel = APotentiel;
    B->FCours->ModifierArticle(n, c);
    return n;
  };
  const uint32_t tot = cours(c1, SemainesEssai(1, 10)), tard = cours(c1, SemainesEssai(20, 30)),
                 autre = cours(c2, SemainesEssai(1, 5)), sans = cours(0, SemainesEssai(1, 52)),
                 rang3 = cours(c3, SemainesEssai(1, 52));
  EXPECT_EQ(RangCalendrierCours(*B, tot), 1u);
  EXPECT_EQ(RangCalendrierCours(*B, sans), 0u);
  // The calendar made with 3 yields rank 0, the same as no calendar at all, so both courses count
  // together under rank 0 in the last presence case.
  EXPECT_EQ(RangCalendrierCours(*B, rang3), 0u);
  struct Presence {
    TCardinalDynArray Cours;
    uint32_t Rang;
    TypeDomaine Semaines;
    uint8_t Attendue;
  };
  // The answer is 0 when no course of the rank meets the weeks, 1 when some do and 2 when all do.
  // Weeks 5 to 8 meet tot (1..10) but not tard (20..30), giving 1; weeks 5 to 25 meet both, giving
  // 2. The course of calendar 2 is left out of the count for rank 1, and alone it gives 0.
  const Presence presences[] = {
      {{tot, tard, autre}, 1, SemainesEssai(5, 8), 1},   {{tot, tard, autre}, 1, SemainesEssai(5, 25), 2},
      {{tot, tard, autre}, 1, SemainesEssai(40, 45), 0}, {{autre}, 1, SemainesEssai(1, 52), 0},
      {{sans, rang3}, 0, SemainesEssai(1, 2), 2},
  };
  TEditionsEnregistrees editions(B.operator->());
  for (const Presence& p : presences) {
    EXPECT_EQ(PresencePeriodeCours(*B, p.Cours, p.Rang, p.Semaines), p.Attendue) << p.Rang;
    // The same case is asked again through the registered editions, which must give the same
    // answer as the explicit list.
    editions.Selectionner(p.Cours);
    EXPECT_EQ(PresencePeriodeSelectionCours(*B, p.Rang, p.Semaines), p.Attendue) << "selected, rank " << p.Rang;
    EXPECT_EQ(editions.Selection(), p.Cours) << "the selection is kept";
  }

  TypeTablePeriodesCours table{};
  EXPECT_TRUE(CoursTousDansLeursPeriodes(*B, {tot, tard, autre}, table)) << "no entry active";
  // Entry 0 serves calendar rank 1: tot (1..10) fits weeks 1 to 15, tard (20..30) does not. The
  // course of calendar 2 and the one without a calendar have no active entry and pass.
  table[0] = {true, SemainesEssai(1, 15), TypeDomaine{}};
  EXPECT_FALSE(CoursTousDansLeursPeriodes(*B, {tot, tard}, table)) << "the late course is out of the first weeks";
  editions.Selectionner({tot, tard});
  EXPECT_FALSE(SelectionCoursDansLeursPeriodes(*B, table));
  editions.Selectionner({tot, autre});
  EXPECT_TRUE(SelectionCoursDansLeursPeriodes(*B, table));
  EXPECT_TRUE(CoursTousDansLeursPeriodes(*B, {tot, autre, sans}, table));
  // Weeks 20 to 30 of the late course meet neither 1..15 nor 40..41, so the true result comes from
  // the test being skipped, not from a match.
  table[0].Second = SemainesEssai(40, 41);
  EXPECT_TRUE(CoursTousDansLeursPeriodes(*B, {tard}, table)) << "a second week set: not tested";
}

TEST(TriListes, SeulUnCoursNormalQuiNEstPasUnFilsEstEffaceOuDepose) {
  TBaseZyvEssai B;
  using S = TypeStatutCours;
  using P = TypeParenteCours;
  const uint32_t pere = B.Cours(S::EnseignementNormal, P::CoursPere);
  const uint32_t fils = B.Cours(S::EnseignementNormal, P::CoursFils, pere);
  const uint32_t conseil = B.Cours(S::ConseilDeClasse);
  const auto dansLEtat = [&](TypeEtatCours AEtat) {
    const uint32_t n = B.Cours();
    TypeCours c = B->FCours->Get(n);
    c.Etat = AEtat;
    B->FCours->ModifierArticle(n, c);
    return n;
  };
  const uint32_t pose = dansLEtat(TypeEtatCours::Pose), echec = dansLEtat(TypeEtatCours::EnEchec);
  // The child is selected but not added to the edition below, so the two lists differ and each is
  // checked on its own.
  TEditionsEnregistrees editions(B.operator->(), {pere, fils, pose, echec});
  for (uint32_t n : {pere, pose, echec}) editions.E->AjouterCoursALEdition(n);
  std::vector<uint32_t> retires;
  const auto retirer = [&](uint32_t ACours) { retires.push_back(ACours); };
  // Refused in turn: a child course, a class council and a number beyond the courses created here.
  for (uint32_t refuse : {fils, conseil, conseil + 10})
    EXPECT_FALSE(EffacerOuDeposerCours(*B, refuse, "ColCoursEtat", "", retirer)) << refuse;
  EXPECT_TRUE(editions.E->CoursModifies().Items().empty()) << "a refused course changes nothing";
  // Only the placed course leaves the editions and the grids; each accepted course is told changed.
  for (uint32_t n : {pere, echec, pose})
    EXPECT_TRUE(EffacerOuDeposerCours(*B, n, "ColCoursDuree", "ColCoursEtat", retirer)) << n;
  // The callback is told of the placed course alone; the parent and the failed course are accepted
  // without being withdrawn from a grid.
  EXPECT_EQ(retires, std::vector<uint32_t>{pose});
  // The calls came in the order pere, echec, pose, but the changed courses are listed in creation
  // order.
  EXPECT_EQ(editions.E->CoursModifies().Items(), (TCardinalDynArray{pere, pose, echec}));
  EXPECT_EQ(editions.Selection(), (TCardinalDynArray{pere, fils, echec}));
  EXPECT_EQ(editions.EditionCourante(), (TCardinalDynArray{pere, echec}));
  EXPECT_TRUE(EffacerOuDeposerCours(*B, pere, "", "", nullptr)) << "no grid to tell";
}

TEST(TriListes, LIterationParcourtLaSelectionOuLesCoursExtraits) {
  TBaseZyvEssai B;
  uint32_t c[4] = {};
  for (uint32_t& n : c) n = B.Cours();
  // c[1] is not extracted, so visiting the extracted courses and visiting the selection give
  // different lists.
  for (uint32_t n : {c[0], c[2], c[3]}) {
    TypeCours k = B->FCours->Get(n);
    k.EstExtrait = true;
    B->FCours->ModifierArticle(n, k);
  }
  struct Cas {
    const char* Quoi;
    bool Tous, GarderCourante;
    TCardinalDynArray Selection;
    uint32_t Refuse;  // the course the callback answers no to
    TCardinalDynArray Visites, SelectionApres, EditionApres;
  };
  // The callback's answer decides which visited courses are retained, and these become the
  // selection. With GarderCourante false the edition keeps its c[3]; with true the retained
  // courses replace it as well, so when the sole course is refused both lists end up empty.
  const Cas cas[] = {
      {"the selection, a plain selection after",
       false,
       false,
       {c[0], c[1], c[2]},
       c[1],
       {c[0], c[1], c[2]},
       {c[0], c[2]},
       {c[3]}},
      {"every extracted course in creation order, kept current",
       true,
       true,
       {c[1]},
       0,
       {c[0], c[2], c[3]},
       {c[0], c[2], c[3]},
       {c[0], c[2], c[3]}},
      {"nothing retained", false, true, {c[3]}, c[3], {c[3]}, {}, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    // New editions for each case, because the iteration rewrites the selection and may rewrite the
    // edition.
    TEditionsEnregistrees editions(B.operator->());
    editions.Selectionner(k.Selection);
    editions.E->AjouterCoursALEdition(c[3]);
    // Parks the table on a known course: the iteration moves the current record to each visited
    // course and must return it here.
    B->FCours->AccederParNumero(c[1]);
    TCardinalDynArray visites;
    EXPECT_TRUE(ParcourirSelectionCours(
        *B, k.Tous,
        [&](uint32_t ACours) {
          EXPECT_EQ(B->FCours->NumArticleCourant(), ACours) << "the course visited is the current one";
          visites.push_back(ACours);
          return ACours != k.Refuse;
        },
        k.GarderCourante));
    EXPECT_EQ(visites, k.Visites);
    EXPECT_EQ(editions.Selection(), k.SelectionApres);
    EXPECT_EQ(editions.EditionCourante(), k.EditionApres);
    EXPECT_EQ(B->FCours->NumArticleCourant(), c[1]) << "the current course put back";
  }
  bool visite = false;
  // The loop's editions were unregistered at the end of each pass, so none are left. The callback
  // assigns inside its return, so one visit would be enough to set the flag.
  EXPECT_FALSE(ParcourirSelectionCours(
      *B, true, [&](uint32_t) { return visite = true; }, false));
  EXPECT_FALSE(visite) << "without course editions nothing is visited";
}

// The base's normal constraint set declares the sites missing from a course's rooms impossible: each
// selected course takes its own from the sites still possible.
TEST(TriListes, LesSitesImpossiblesDeLaSelection) {
  TJeuContraintesEssai M;
  M.B.AnneeComplete();
  M.NouveauJeu({});
  // The constraint set is reached through the base's engine state, so it has to be installed there
  // before any site is asked for.
  EtatMoteur(*M.B).EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, M.Jeu.get());
  uint32_t site[3] = {};
  for (uint32_t& n : site) {
    TypeSite s;
    M.B->FSite->InitialiserArticle(s);
    // The pointer difference is the loop index, giving the sites the distinct names Site 0 to Site
    // 2.
    s.Nom = "Site " + std::to_string(&n - site);
    n = M.B->FSite->CreerCS(s);
  }
  // Creates a course with one room on each listed site for the whole year; an empty list gives a
  // course without rooms.
  const auto coursDansLesSalles = [&](std::initializer_list<uint32_t> ASites) {
    const uint32_t k = M.CreerCours({.Etat = TypeEtatCours::APoser, .Semaines = SemainesEssai(1, 52)});
    for (uint32_t s : ASites) M.B.Relation(k, G::Salle, M.SalleSurSite(s), SemainesEssai(1, 52));
    return k;
  };
  const uint32_t surLePremier = coursDansLesSalles({site[0]});
  const uint32_t surLesDeux = coursDansLesSalles({site[0], site[1]});
  const uint32_t sansSalle = coursDansLesSalles({});
  struct Cas {
    TCardinalDynArray Selection;
    TCardinalDynArray Impossibles, Possibles;
  };
  // The possible sites are those common to the selected courses. The course on sites 0 and 1
  // excludes 2; adding the one on site 0 alone excludes 1 too. A course without rooms excludes
  // nothing. In each case the two lists together cover the three sites.
  const Cas cas[] = {
      {{surLesDeux}, {site[2]}, {site[0], site[1]}},
      {{surLePremier, surLesDeux}, {site[1], site[2]}, {site[0]}},
      {{sansSalle}, {}, {site[0], site[1], site[2]}},
  };
  for (const Cas& c : cas) {
    TEditionsEnregistrees editions(M.B.operator->());
    editions.Selectionner(c.Selection);
    TCardinalDynArray possibles;
    EXPECT_EQ(SitesImpossiblesSelectionCours(*M.B, true, &possibles), c.Impossibles) << c.Selection.size();
    EXPECT_EQ(possibles, c.Possibles);
    EXPECT_EQ(editions.Selection(), c.Selection) << "the selection is kept";
  }
  // Removes the set for the last check: with it, the course on site 0 would rule out sites 1 and
  // 2; without it, every site stays possible.
  EtatMoteur(*M.B).EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, nullptr);
  TEditionsEnregistrees editions(M.B.operator->(), {surLePremier});
  TCardinalDynArray possibles;
  EXPECT_TRUE(SitesImpossiblesSelectionCours(*M.B, true, &possibles).empty()) << "no constraint set";
  EXPECT_EQ(possibles, (TCardinalDynArray{site[0], site[1], site[2]}));
}

// The course columns that read other tables' orders: the smallest rank of the course's resources, a
// modality of rank 1 sorting with the courses without one, a label's rank in creation order.
TEST(TriListes, LesValeursDesCoursLuesDansLesAutresTables) {
  TBaseZyvEssai B;
  const TypeDomaine annee = TypeDomaine::DomainePlein();
  const uint32_t p1 = B.Professeur(), p2 = B.Professeur();
  const uint32_t s1 = B.Salle();
  const auto modalite = [&](const char* ACode) {
    return B.Article(B->FModalite, [&](TypeModalite& m) { m.Code = ACode; });
  };
  const uint32_t mA = modalite("A"), mB = modalite("B");
  const auto libelle = [&](const char* ALibelle) {
    return B.Article(B->FLibelleCours, [&](TypeLibelleCours& l) { l.Libelle = ALibelle; });
  };
  // Created first so that the second label has rank 2, the number expected below.
  libelle("premier");
  const uint32_t second = libelle("second");
  const uint32_t cours = B.Cours();
  // The teacher created second is attached first, so the smallest rank is not tied to the order of
  // the relations.
  B.Relation(cours, TypeGenreRessource::Professeur, p2, annee);
  B.Relation(cours, TypeGenreRessource::Professeur, p1, annee);
  B.Relation(cours, TypeGenreRessource::Salle, s1, annee);
  const uint32_t nu = B.Cours();
  const auto rangProf = [&](uint32_t p) {
    return static_cast<int32_t>(B->FProfesseur->FIndexParNomEtPrenom->RangDuNumero(p));
  };
  // Rewrites the modality and label of the one course that has resources. It runs before each
  // case, and a 0 clears what the previous case had set.
  const auto avec = [&](uint32_t AModalite, uint32_t ALibelle) {
    TypeCours c = B->FCours->Get(cours);
    c.NumeroModalite = AModalite;
    c.NumeroLibelle = ALibelle;
    B->FCours->ModifierArticle(cours, c);
  };
  struct Cas {
    const char* Colonne;
    uint32_t Cours, Modalite, Libelle;
    // An empty optional means the column is not valued by rank, which differs from the maximal
    // value, given when a ranked column has nothing to rank.
    std::optional<int32_t> Attendue;
  };
  // The modality of rank 1 is read from the index instead of being assumed. The other is whichever
  // of the two differs from it, and the assertion below makes sure its rank is above 1, or its
  // case would expect the wrong value.
  const uint32_t premiere = B->FModalite->FIndexParCode->NumeroDuRang(1);
  const uint32_t autre = premiere == mB ? mA : mB;
  const auto rangAutre = static_cast<int32_t>(B->FModalite->FIndexParCode->RangDuNumero(autre));
  ASSERT_GT(rangAutre, 1);
  const Cas cas[] = {
      {"ColCoursProf", cours, 0, 0, std::min(rangProf(p1), rangProf(p2))},
      {"ColCoursProf", nu, 0, 0, ValeurTriMaximale},
      {"ColCoursSalle", cours, 0, 0, static_cast<int32_t>(B->FSalle->FIndexParNom->RangDuNumero(s1))},
      {"ColCoursMod", cours, premiere, 0, ValeurTriMaximale},
      {"ColCoursMod", cours, autre, 0, rangAutre},
      {"ColCoursMod", cours, 0, 0, ValeurTriMaximale},
      {"ColLibelleCours", cours, 0, second, 2},
      {"ColLibelleCours", cours, 0, 0, ValeurTriMaximale},
      {"ColCoursPeriodes", cours, 0, 0, std::nullopt},
  };
  for (const Cas& c : cas) {
    avec(c.Modalite, c.Libelle);
    EXPECT_EQ(ValeurTriCoursParRangs(*B, c.Cours, c.Colonne), c.Attendue) << c.Colonne;
  }
  avec(0, second);
  // Both sort values are refreshed in one call, each from its own column: the label gives 2, the
  // teachers their smallest rank. The stored record is then read back.
  MettreAJourValeursTriCours(*B, cours, TriPremiereValeur | TriSecondeValeur, "ColLibelleCours", "ColCoursProf");
  EXPECT_EQ(B->FCours->Get(cours).ValeurTri1, 2);
  EXPECT_EQ(B->FCours->Get(cours).ValeurTri2, std::min(rangProf(p1), rangProf(p2)));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
