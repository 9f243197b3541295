// The diagnostic and what-if queries of the course-constraint set, on a small base whose set holds
// scripted constraints (stage 0 and 2 direct, stage 3 over the cousins): a course at its own place (a
// child of a placed father at its real place; a rule whose cousins act only where their spans meet the
// course's given only those cousins at that place, every cousin over the grid); a course evaluated as a
// simple course, at a single place only when it is not twice as long; the minimal course (wishes only, an
// unavailability, the answers kept before it standing after it while a real course is still seen, a
// group with its components, nothing left behind and both stores back after a throw); the sites (the
// structural reason alone for a room selection or an unplaced course; with the real site rule, the sites
// from which the teacher could not reach its next course); a resource for the current course (busy at its
// place, busy elsewhere, no week to process, both stores back after a throw); the phantom parts.
#include "engine/placement/contraintes_cours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/contrainte_site.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using E = TypeEtatCours;
using P = TypeParenteCours;
using D = TypeDiagnostic;
using O = TypeOptionEvaluation;
using F = TypeFantomitudePartie;

// Both ends are included: W(1, 10) holds weeks 1 and 10.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// What a scripted constraint is given: the values, the weeks, the context (the cousin current at stage 3).
using TScript = std::function<void(TValeursPlaces&, const TypeDomaine&, const TContexteContraintesCours&)>;

// A direct constraint whose effect is decided by the test. It keeps a reference to the script and
// not a copy, so a test can assign Niveau0 or Niveau2 after the set is built and the next
// evaluation uses the new script.
class DirecteEssai : public TContrainteCours {
  NV_CLASSE(DirecteEssai, TContrainteCours)
 public:
  DirecteEssai(TBaseXiZYV& ABase, TScript& AScript)
      : TContrainteCours(&ABase, {}, D::DiagOccupe, nullptr), FScript(AScript) {}
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    // An empty script means a constraint without effect; calling an empty std::function would
    // throw.
    if (FScript) FScript(AValeursPlaces, ADomaine, *ContexteCours());
  }

 private:
  TScript& FScript;
};

// The stage-3 counterpart, called for one cousin at a time with that cousin as the current article
// of FCours. The script reads it from there, so it must not move that cursor.
class IndirecteEssai : public TContrainteIndirecteCours {
  NV_CLASSE(IndirecteEssai, TContrainteIndirecteCours)
 public:
  IndirecteEssai(TBaseXiZYV& ABase, TScript& AScript)
      : TContrainteIndirecteCours(&ABase, {}, D::DiagOccupe, nullptr), FScript(AScript) {}
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    if (FScript) FScript(AValeursPlaces, ADomaine, *ContexteCours());
  }

 private:
  TScript& FScript;
};

// A scripted rule whose cousins act only where their spans meet the course's.
class IndirecteSurLaPlace : public IndirecteEssai {
  NV_CLASSE(IndirecteSurLaPlace, IndirecteEssai)
 public:
  using IndirecteEssai::IndirecteEssai;
  // With this answer the set leaves out the cousins whose span misses the course's when the course
  // is evaluated at its own place. An evaluation over the grid still passes every cousin.
  bool CousinsSurLaPlaceSeulement() const override { return true; }
};

// Monday to Friday, 10 places a day; one period, the whole year, odd weeks A, even weeks B: a course is
// processed on weeks 1 and 2. The base is the current one (the analysis of fathers reads it).
class RequetesContraintesCours : public ::testing::Test, protected TJeuContraintesEssai {
 protected:
  RequetesContraintesCours()
      : TJeuContraintesEssai(true, [](TBaseZyvEssai& ABase) {
          ABase.AnneeComplete();
          ABase.AlternerSemaines();
          // This runs on the finished calendar. Afterwards week 1 stands for the odd weeks and
          // week 2 for the even ones.
          CalculerSemainesJumelles(*ABase);
        }) {
    // The set is built in the constructor body because the constraints keep references to Niveau0,
    // Niveau2 and Niveau3, which exist by then. All three are still empty, so a test that assigns
    // none of them gets a set that forbids nothing.
    NouveauJeu({{0, Creer<DirecteEssai>(*B, Niveau0)},
                {2, Creer<DirecteEssai>(*B, Niveau2)},
                {3, Creer<IndirecteEssai>(*B, Niveau3)}});
  }
  TObject* Slot(TypeObjetMoteur ASlot) { return EtatMoteur(*B).Objet(ASlot); }

  // By default this creates a simple course of one place without a father. For a child, APlace is
  // counted from the first place of its father. Each course is marked as in the domain and
  // extracted, so the tests differ only by the arguments.
  uint32_t Cours(E AEtat, uint32_t APlace, uint32_t ADuree = 1, P AParente = P::CoursSimple, uint32_t APere = 0) {
    return CreerCours({.Etat = AEtat,
                       .Place = APlace,
                       .Duree = ADuree,
                       .Parente = AParente,
                       .Pere = APere,
                       .Completer = [](TypeCours& k) {
                         k.DansDomaine = true;
                         k.EstExtrait = true;
                       }});
  }
  // The resource is held during the whole year, so the weeks of a test are limited by the course
  // or by the query, never by the relation.
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource) {
    return B.Relation(ACours, AGenre, ARessource, W(1, 52));
  }
  // What the stage-0 constraint saw of the context at its last run.
  struct Vu {
    uint32_t Cours = 0, Duree = 0, PlaceUnique = 0, JourUnique = 0;
    TypeDomaine DomaineUnique;
    bool PlaceUniqueActive = false;
    P Parente = P::CoursSimple;
  };
  // The script copies the fields because the context belongs to the set and changes with the next
  // evaluation. Each run overwrites Dernier, so it must be read right after the query it is about.
  void Observer() {
    Niveau0 = [this](TValeursPlaces&, const TypeDomaine&, const TContexteContraintesCours& C) {
      Dernier = {C.CoursAEvaluer.Numero,
                 C.CoursAEvaluer.Duree,
                 C.CoursAEvaluer.PlaceUnique,
                 C.CoursAEvaluerPlus.JourUnique,
                 C.CoursAEvaluerPlus.DomaineUnique,
                 C.OptionsEvaluation.Contient(O::oeAvecPlaceUnique),
                 C.CoursAEvaluerPlus.Parente};
    };
  }
  // The cousins' places forbidden for the resource evaluated.
  void CousinsOccupent() {
    // Only the cousin's first place is forbidden, whatever its duration, so the tests using this
    // script work with courses of one place. The place comes from the context, which resolves the
    // real place of a child.
    Niveau3 = [this](TValeursPlaces& V, const TypeDomaine& ADomaine, const TContexteContraintesCours& C) {
      const TypeCours* cousin = B->FCours->Contenu(B->FCours->NumArticleCourant());
      V.InterdirePlace(ADomaine, C.PlaceVraieCousin(*cousin), D::DiagOccupe, TypeGenreDiagnostic::DiagnoPourRessource,
                       true);
    };
  }
  // Temporary records are recognised by an Ident with the top bit set, from 0x80000000 up. Courses
  // and relations are both counted, since a query creates the two kinds and must remove both.
  uint32_t TemporairesRestants() {
    uint32_t n = 0;
    for (uint32_t k : B->FCours->NumerosArticles()) n += B->FCours->Get(k).Ident >= 0x80000000u;
    for (uint32_t r : B->FRelationCoursRessource->NumerosArticles())
      n += B->FRelationCoursRessource->Get(r).Ident >= 0x80000000u;
    return n;
  }

  TScript Niveau0, Niveau2, Niveau3;
  Vu Dernier;
};

// --- one course at one place ------------------------------------------------------------------------

TEST_F(RequetesContraintesCours, ACourseAtItsPlaceAChildOfAPlacedFatherAtItsRealPlace) {
  // The place of a child counts from its father's only when the father is placed: fils is at 10 +
  // 2 = 12, while filsNonPlace keeps its own 1 although its father carries place 30.
  const uint32_t simple = Cours(E::Pose, 7);
  const uint32_t pere = Cours(E::Pose, 10, 3, P::CoursPere);
  const uint32_t fils = Cours(E::Pose, 2, 1, P::CoursFils, pere);
  const uint32_t pereNonPlace = Cours(E::APoser, 30, 3, P::CoursPere);
  const uint32_t filsNonPlace = Cours(E::APoser, 1, 1, P::CoursFils, pereNonPlace);
  TypeCours k = B->FCours->Get(simple);
  // The query is asked for the full domain, so limiting this course to weeks 1 to 20 shows that
  // the weeks evaluated are cut down to the ones the course holds.
  k.DomaineCours = W(1, 20);
  B->FCours->ModifierArticle(simple, k);
  struct Cas {
    uint32_t Cours;
    uint32_t Place;
    TypeDomaine Semaines;
  };
  const Cas cas[] = {{simple, 7, W(1, 20)}, {fils, 12, W(1, 52)}, {filsNonPlace, 1, W(1, 52)}};
  Observer();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Cours);
    Jeu->DiagnosticCoursASaPlace(c.Cours, TypeDomaine::DomainePlein(), V, {});
    EXPECT_EQ(Dernier.Cours, c.Cours);
    EXPECT_TRUE(Dernier.PlaceUniqueActive);
    EXPECT_EQ(Dernier.PlaceUnique, c.Place);
    // With 10 places a day, days count from 0: place 7 is on day 0 and place 12 on day 1.
    EXPECT_EQ(Dernier.JourUnique, c.Place / 10);
    EXPECT_EQ(Dernier.DomaineUnique, c.Semaines) << "the weeks it holds";
    // This query leaves the values without a store of reasons: the caller learns which weeks are
    // impossible, not why.
    EXPECT_EQ(V.Diagnostics(), nullptr) << "no store";
    EXPECT_EQ(V.CoursEvalue.Numero, c.Cours);
  }
  // An unknown course number is reported by an exception, so a caller cannot take it for a course
  // that nothing forbids.
  EXPECT_THROW(Jeu->DiagnosticCoursASaPlace(999, TypeDomaine::DomainePlein(), V, {}), EExceptionArticleInexistant);
}

TEST_F(RequetesContraintesCours, AtItsPlaceARuleOfThePlaceMeetsOnlyTheCousinsWhoseSpanMeetsTheCourses) {
  // The course takes places 13 and 14; its teacher's other courses around it.
  std::vector<uint32_t> tous, surLaPlace;
  // Each script appends the current cousin to its own list. It holds the list by reference, so the
  // list must live as long as the script can be called.
  const auto noter = [this](std::vector<uint32_t>& AVus) -> TScript {
    return [this, &AVus](TValeursPlaces&, const TypeDomaine&, const TContexteContraintesCours&) {
      AVus.push_back(B->FCours->NumArticleCourant());
    };
  };
  // This second script is a local that the new set refers to, so the set may only be evaluated
  // while this test body runs.
  TScript niveauSurLaPlace = noter(surLaPlace);
  Niveau3 = noter(tous);
  NouveauJeu({{3, Creer<IndirecteEssai>(*B, Niveau3)}, {3, Creer<IndirecteSurLaPlace>(*B, niveauSurLaPlace)}});
  const uint32_t prof = B.Professeur();
  const uint32_t k = Cours(E::Pose, 13, 2);
  Relation(k, G::Professeur, prof);
  struct Voisin {
    const char* Nom;
    uint32_t Place, Duree;
    bool Rencontre;
  };
  // Spans are whole places. The one from 11 covers 11 and 12 and misses 13; the one from 12 covers
  // 12 and 13 and meets it; the one from 10 covers 10 to 15. Place 23 has the same rank in the day
  // as 13 but belongs to day 2, so it does not meet the course.
  const Voisin voisins[] = {
      {"ends just before", 11, 2, false}, {"ends on its first place", 12, 2, true},
      {"on its last place", 14, 1, true}, {"starts just after", 15, 1, false},
      {"covers it", 10, 6, true},         {"another day at the same hour", 23, 2, false},
  };
  std::vector<uint32_t> cousins, rencontres;
  for (const Voisin& v : voisins) {
    const uint32_t voisin = Cours(E::Pose, v.Place, v.Duree);
    Relation(voisin, G::Professeur, prof);
    cousins.push_back(voisin);
    if (v.Rencontre) rencontres.push_back(voisin);
  }
  // Sorting makes the check independent of the order in which the set visits the cousins.
  // Duplicates are kept, so a cousin visited twice would fail. The expected lists are not sorted:
  // they rely on article numbers growing with creation.
  const auto trie = [](std::vector<uint32_t> AVus) {
    std::sort(AVus.begin(), AVus.end());
    return AVus;
  };
  Jeu->DiagnosticCoursASaPlace(k, TypeDomaine::DomainePlein(), V, {});
  EXPECT_EQ(trie(tous), cousins) << "a rule that does not say so meets every cousin";
  EXPECT_EQ(trie(surLaPlace), rencontres);
  // The scripts only append, so the lists are emptied before the second evaluation.
  tous.clear();
  surLaPlace.clear();
  Evaluer(k, W(1, 52));
  EXPECT_EQ(trie(tous), cousins);
  EXPECT_EQ(trie(surLaPlace), cousins) << "over the grid every cousin counts";
}

TEST_F(RequetesContraintesCours, AFullLengthCourseIsEvaluatedAtItsSinglePlaceATwiceAsLongOneEverywhere) {
  Observer();
  struct Cas {
    const char* Nom;
    uint32_t DureeCours, DureeDemandee, Place;
    bool Unique;
  };
  // The single place is used when the course is shorter than twice the duration asked and the
  // place is in the week. For 3 places with 2 asked, 3 < 4 holds; for 2 with 1 asked, 2 < 2 does
  // not; with 0 asked nothing can be below 0. Five days of 10 places are numbered 0 to 49, so 50
  // is outside.
  const Cas cas[] = {
      {"as long", 1, 1, 13, true},           {"shorter than twice", 3, 2, 13, true},
      {"twice as long", 2, 1, 13, false},    {"no place of the week", 1, 1, 50, false},
      {"duration 0 asked", 1, 0, 13, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t pere = Cours(E::APoser, 0, c.DureeCours, P::CoursPere);
    Relation(pere, G::Classe, B.Classe());
    // The room needs are handed over to the call, which takes ownership of them, so each case
    // builds its own.
    auto besoins = UniqueObjet<TAssociationCardinalCardinal>(Creer<TAssociationCardinalCardinal>(0u, false));
    TTableauIndices aIgnorer(16u);
    aIgnorer.AjouterUnIndice(5);
    Jeu->RemplirDiagnosticPlacesCoursNumero(pere, W(1, 10), V, c.DureeDemandee, &aIgnorer, W(1, 10), c.Place, {},
                                            std::move(besoins));
    EXPECT_EQ(Dernier.PlaceUniqueActive, c.Unique);
    // Without a single place the field holds 50, the number of places in the week, which no real
    // place can have.
    EXPECT_EQ(Dernier.PlaceUnique, c.Unique ? c.Place : 50u);
    EXPECT_EQ(Dernier.Duree, c.DureeDemandee);
    EXPECT_EQ(Dernier.Parente, P::CoursSimple) << "a father is seen as a simple course";
    // Unlike the evaluation of a course at its own place, this query records its reasons in the
    // engine's store of current diagnostics.
    EXPECT_EQ(V.Diagnostics(), Slot(TypeObjetMoteur::DiagnosticsCourants));
    const TContexteContraintesCours& contexte = Jeu->ContexteCours();
    // The list is a local of this loop body, so a pointer left in the context would outlive it and
    // the next evaluation would read freed memory.
    EXPECT_EQ(contexte.NumerosCousinsAIgnorer, nullptr) << "the caller's list is not kept";
    EXPECT_EQ(contexte.NbOccurrencesSallesNecessairesPrecalculees, nullptr) << "the room needs released";
  }
}

TEST_F(RequetesContraintesCours, AThrowingEvaluationKeepsNeitherTheCallersCousinsNorTheRoomNeeds) {
  const uint32_t k = Cours(E::APoser, 0);
  // Stage 0 throws once the query has put the list and the room needs into the context, so the
  // cleanup has to happen on the exception's way out as well.
  Niveau0 = [](TValeursPlaces&, const TypeDomaine&, const TContexteContraintesCours&) {
    throw std::runtime_error("contrainte");
  };
  {
    // The inner block ends the life of the list before the checks, just as it would end for a
    // caller that catches the exception further up.
    TTableauIndices aIgnorer(16u);
    aIgnorer.AjouterUnIndice(5);
    EXPECT_THROW(Jeu->RemplirDiagnosticPlacesCoursNumero(
                     k, W(1, 10), V, 1, &aIgnorer, {}, 3, {},
                     UniqueObjet<TAssociationCardinalCardinal>(Creer<TAssociationCardinalCardinal>(0u, false))),
                 std::runtime_error);
  }
  EXPECT_EQ(Jeu->ContexteCours().NumerosCousinsAIgnorer, nullptr);
  EXPECT_EQ(Jeu->ContexteCours().NbOccurrencesSallesNecessairesPrecalculees, nullptr);
  EXPECT_EQ(Jeu->ContexteCours().PlacesOuCousinGenant(), nullptr) << "the evaluation closed";
}

// --- the minimal course -----------------------------------------------------------------------------

TEST_F(RequetesContraintesCours, AMinimalCourseIsCreatableWhenOnlyWishesStandInTheWay) {
  const uint32_t prof = B.Professeur();
  struct Cas {
    const char* Nom;
    std::vector<D> Interdits;
    TypeDiagnostics Inactifs;
    bool Creable;
    TypeDiagnostics Attendus;
  };
  // The inactive reasons are removed first, from the answer and from the reported set. The course
  // is then creatable if only DiagVoeuCours and DiagVoeuRessource remain, and these wishes are
  // still reported. So a wish with an unavailability gives false with both reasons, while an
  // unavailability switched off gives true with none.
  const Cas cas[] = {
      {"nothing", {}, {}, true, {}},
      {"a course wish", {D::DiagVoeuCours}, {}, true, {D::DiagVoeuCours}},
      {"two wishes", {D::DiagVoeuCours, D::DiagVoeuRessource}, {}, true, {D::DiagVoeuCours, D::DiagVoeuRessource}},
      {"an unavailability", {D::DiagIndisponibiliteCours}, {}, false, {D::DiagIndisponibiliteCours}},
      {"a wish and an unavailability",
       {D::DiagVoeuRessource, D::DiagIndisponibiliteCours},
       {},
       false,
       {D::DiagVoeuRessource, D::DiagIndisponibiliteCours}},
      {"an unavailability switched off", {D::DiagIndisponibiliteCours}, {D::DiagIndisponibiliteCours}, true, {}},
  };
  const uint32_t courant = Cours(E::Pose, 3);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Each reason of the case is set on the place the query evaluates, taken from the context, so
    // the script does not depend on the number 23.
    Niveau0 = [&](TValeursPlaces& V, const TypeDomaine& ADomaine, const TContexteContraintesCours& C) {
      for (D d : c.Interdits)
        V.InterdirePlace(ADomaine, C.CoursAEvaluer.PlaceUnique, d, TypeGenreDiagnostic::DiagnoPourCours, true);
    };
    B->FCours->AccederParNumero(courant);
    // The result starts with a reason that no case expects, which shows that the query replaces
    // the set it is given and does not add to it.
    TypeDiagnostics resultat{D::DiagOccupe};
    EXPECT_EQ(Jeu->CoursMinimalCreable(G::Professeur, prof, 0, 23, 1, TypeGenrePeriode::SemaineAB, W(1, 10), c.Inactifs,
                                       resultat),
              c.Creable);
    EXPECT_EQ(resultat, c.Attendus);
    EXPECT_EQ(TemporairesRestants(), 0u);
    // Creating and removing the temporary records moves the cursor of FCours, so the query has to
    // put the caller's current course back.
    EXPECT_EQ(B->FCours->NumArticleCourant(), courant);
  }
  TypeDiagnostics resultat;
  EXPECT_FALSE(
      Jeu->CoursMinimalCreable(G::Professeur, prof, 0, 50, 1, TypeGenrePeriode::SemaineAB, W(1, 10), {}, resultat));
  EXPECT_EQ(resultat, (TypeDiagnostics{D::DiagHorsGrille})) << "no place of the week";
  Niveau0 = nullptr;
  // Only the absence of an exception and of leftover records is checked here; the answer itself is
  // left open.
  EXPECT_NO_THROW(Jeu->CoursMinimalCreable(G::Salle, 999, 0, 23, 0, TypeGenrePeriode::SemaineQ, W(1, 10), {}, resultat))
      << "an unknown resource, no duration";
  EXPECT_EQ(TemporairesRestants(), 0u);
}

TEST_F(RequetesContraintesCours, AfterAMinimalCourseTheAnswersKeptStandAndARealCourseIsSeen) {
  // The set keeps its cousins and masks from one evaluation to the next; the temporary course of a
  // query is gone once it returns, so what was kept before stands, and a real change still voids it.
  CousinsOccupent();
  const uint32_t prof = B.Professeur();
  const uint32_t k = Cours(E::Pose, 13);
  Relation(k, G::Professeur, prof);
  // The answer is the set of weeks on which place 13 is impossible for k. With the script above it
  // is empty as long as no other course of the teacher stands there.
  const auto impossibleASaPlace = [&] {
    Jeu->DiagnosticCoursASaPlace(k, TypeDomaine::DomainePlein(), V, {});
    return V.DomaineImpossible(13);
  };
  const auto minimal = [&] {
    TypeDiagnostics resultat;
    // The temporary course takes the same teacher, place and weeks as k, so each is a cousin of
    // the other. This is the situation in which a remembered cousin list could go wrong.
    Jeu->CoursMinimalCreable(G::Professeur, prof, 0, 13, 1, TypeGenrePeriode::SemaineAB, W(1, 52), {}, resultat);
    return resultat;
  };
  EXPECT_TRUE(impossibleASaPlace().EstVide());
  EXPECT_TRUE(minimal().Contient(D::DiagOccupe)) << "the course stands in the temporary one's way";
  EXPECT_TRUE(impossibleASaPlace().EstVide()) << "the temporary course is not kept as a cousin";
  // From here the teacher really has two courses at place 13. The cousins remembered for k no
  // longer hold, and the set has to notice it from the change in the tables alone.
  const uint32_t autre = Cours(E::Pose, 13);
  const uint32_t relationAutre = Relation(autre, G::Professeur, prof);
  EXPECT_FALSE(impossibleASaPlace().EstVide()) << "a real course of the teacher at its place";
  // The same query runs again while the conflict is real, to show that removing its temporary
  // course does not also drop the real cousin.
  minimal();
  EXPECT_FALSE(impossibleASaPlace().EstVide());
  // The relation is removed before the course it points to, so that no relation to a missing
  // course is left at any moment.
  B->FRelationCoursRessource->DetruireArticle(relationAutre);
  B->FCours->DetruireArticle(autre);
  EXPECT_TRUE(impossibleASaPlace().EstVide()) << "and gone again";
  EXPECT_EQ(TemporairesRestants(), 0u);
}

TEST_F(RequetesContraintesCours, AMinimalCourseOfAGroupHoldsItsComponentsOnItsWeekKind) {
  // The part comes from a different class than the one in the group, so the two components are
  // independent and each must be evaluated.
  const uint32_t classe = B.Classe(), partie = B.Partie(B.Classe()), groupe = B.Groupe();
  B.Composante(groupe, G::Classe, classe);
  B.Composante(groupe, G::PartieDivision, partie);
  std::vector<std::string> vus;
  TypeDomaine semaines;
  // The temporary course can only be examined from inside the evaluation, since its record is gone
  // when the query returns. The script therefore checks the fields here and keeps the weeks for
  // later.
  Niveau0 = [&](TValeursPlaces&, const TypeDomaine& ADomaine, const TContexteContraintesCours& C) {
    semaines = ADomaine;
    const TypeCours k = B->FCours->Get(C.CoursAEvaluer.Numero);
    EXPECT_EQ(k.Ident, 0xFFFFFFFFu) << "a temporary course";
    EXPECT_EQ(k.Place, 23u);
    EXPECT_EQ(k.Duree, 2u);
    EXPECT_EQ(k.NumeroMatiere, 4u);
    EXPECT_EQ(k.StatutCours, S::EnseignementNormal);
  };
  // Genre and number are noted together because two kinds of resources can share a number. The
  // list also fixes the order of the components and shows that each is evaluated once.
  Niveau2 = [&](TValeursPlaces&, const TypeDomaine&, const TContexteContraintesCours& C) {
    vus.push_back(std::to_string(static_cast<int>(C.RessourceAEvaluer.Genre)) + ":" +
                  std::to_string(C.RessourceAEvaluer.Numero));
  };
  TypeDiagnostics resultat;
  EXPECT_TRUE(
      Jeu->CoursMinimalCreable(G::Groupe, groupe, 4, 23, 2, TypeGenrePeriode::SemaineB, W(1, 10), {}, resultat));
  EXPECT_EQ(vus, (std::vector<std::string>{
                     std::to_string(static_cast<int>(G::Classe)) + ":" + std::to_string(classe),
                     std::to_string(static_cast<int>(G::PartieDivision)) + ":" + std::to_string(partie)}))
      << "the group itself is never evaluated, its components are";
  // Even weeks are the B weeks of this calendar, so weeks 1 to 10 leave 2, 4, 6, 8 and 10.
  TypeDomaine pairs;
  for (int w = 2; w <= 10; w += 2) pairs.Inclure(w);
  EXPECT_EQ(semaines, pairs) << "week B only";
  EXPECT_EQ(TemporairesRestants(), 0u);
}

TEST_F(RequetesContraintesCours, AThrowingConstraintLeavesNoTemporaryRecordAndTheStoresInPlace) {
  const uint32_t prof = B.Professeur();
  const uint32_t courant = Cours(E::Pose, 3);
  Relation(courant, G::Professeur, prof);
  // Stage 3 runs only when there are cousins. The teacher's two courses give it some in both
  // queries below, so the script is reached and throws.
  const uint32_t occupant = Cours(E::Pose, 23);
  Relation(occupant, G::Professeur, prof);
  Niveau3 = [](TValeursPlaces&, const TypeDomaine&, const TContexteContraintesCours&) {
    throw std::runtime_error("contrainte");
  };
  // The queries use stores of their own during the evaluation and then put the engine's back. The
  // addresses are noted now so that a store left in the wrong slot shows up afterwards.
  TObject* courants = Slot(TypeObjetMoteur::DiagnosticsCourants);
  TObject* assouplis = Slot(TypeObjetMoteur::DiagnosticsAssouplis);
  const uint32_t cours = B->FCours->NombreArticles(), relations = B->FRelationCoursRessource->NombreArticles();
  B->FCours->AccederParNumero(courant);
  TypeDiagnostics resultat;
  EXPECT_THROW(
      Jeu->CoursMinimalCreable(G::Professeur, prof, 0, 23, 1, TypeGenrePeriode::SemaineAB, W(1, 10), {}, resultat),
      std::runtime_error);
  // The second query goes through the same failure, this time for a resource tried on the current
  // course, which must still be the one selected above.
  EXPECT_THROW(Jeu->RessourcePotentielleDuGenreImpossiblePourCoursCourant(G::Professeur, prof, G::Professeur, 0,
                                                                          W(1, 10), resultat),
               std::runtime_error);
  EXPECT_EQ(TemporairesRestants(), 0u);
  // The article counts complete the check by Ident: they would also reveal a leftover record
  // without the temporary mark, or a real one removed by mistake.
  EXPECT_EQ(B->FCours->NombreArticles(), cours);
  EXPECT_EQ(B->FRelationCoursRessource->NombreArticles(), relations);
  EXPECT_EQ(Slot(TypeObjetMoteur::DiagnosticsCourants), courants);
  EXPECT_EQ(Slot(TypeObjetMoteur::DiagnosticsAssouplis), assouplis);
  EXPECT_EQ(B->FCours->NumArticleCourant(), courant);
  const TContexteContraintesCours& contexte = Jeu->ContexteCours();
  // A mask or a list of places kept after the throw would belong to an evaluation that no longer
  // exists, and the next one would start from it.
  EXPECT_EQ(contexte.CoursAEvaluerPlus.Masque, nullptr);
  EXPECT_EQ(contexte.PlacesOuCousinGenant(), nullptr) << "the evaluation closed";

  Niveau3 = nullptr;
  // With the script emptied, the same call now succeeds, so the failure did not leave the set
  // stuck inside an open evaluation.
  EXPECT_TRUE(
      Jeu->CoursMinimalCreable(G::Professeur, prof, 0, 23, 1, TypeGenrePeriode::SemaineAB, W(1, 10), {}, resultat))
      << "usable again";
}

// --- sites ------------------------------------------------------------------------------------------

TEST_F(RequetesContraintesCours, OnlyTheStructuralReasonForARoomSelectionOrAnUnplacedCourse) {
  // Rooms on sites 1 and 2: site 3 is structurally impossible.
  const std::vector<uint32_t> salles = {SalleSurSite(1), SalleSurSite(2)};
  // The site rule: the course at its place breaks it on site 2.
  std::vector<uint32_t> sitesVus;
  // The rule may run several times for one site, because the course holds two rooms. Consecutive
  // repeats are dropped, which leaves the sites in the order they were tried.
  Niveau2 = [&](TValeursPlaces& V, const TypeDomaine& ADomaine, const TContexteContraintesCours& C) {
    if (sitesVus.empty() || sitesVus.back() != C.CoursAEvaluerPlus.Site) sitesVus.push_back(C.CoursAEvaluerPlus.Site);
    if (C.CoursAEvaluerPlus.Site == 2)
      V.InterdirePlace(ADomaine, C.CoursAEvaluer.PlaceUnique, D::DiagSitesIncompatiblesDureeTrajet,
                       TypeGenreDiagnostic::DiagnoPourRessource, true);
  };
  struct Cas {
    const char* Nom;
    E Etat;
    bool Structurelle, SelectionSalle;
    std::vector<uint32_t> Impossibles;
    std::vector<uint32_t> SitesEvalues;
  };
  // Sites are asked in the order 3, 1, 2 and returned in increasing order. In the first case 3 has
  // no room of the course, so it is excluded without evaluation; then 1 passes and 2 fails, giving
  // 2 and 3. Without the structural reason 3 is tried like the others and passes. A room selection
  // or an unplaced course evaluates no site at all.
  const Cas cas[] = {
      {"placed", E::Pose, true, false, {2, 3}, {1, 2}},  // a site already impossible is not evaluated
      {"placed, no structural reason", E::Impose, false, false, {2}, {3, 1, 2}},
      {"room selection", E::Pose, true, true, {3}, {}},
      {"unplaced", E::APoser, true, false, {3}, {}},
      {"unplaced, no structural reason", E::EnEchec, false, false, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t k = Cours(c.Etat, 14);
    for (uint32_t salle : salles) Relation(k, G::Salle, salle);
    B->FCours->AccederParNumero(k);
    sitesVus.clear();
    EXPECT_EQ(Jeu->SitesImpossiblesPourCoursCourant({3, 1, 2}, c.Structurelle, c.SelectionSalle, W(1, 52)),
              c.Impossibles);
    EXPECT_EQ(sitesVus, c.SitesEvalues);
    EXPECT_EQ(B->FCours->NumArticleCourant(), k);
  }
}

TEST_F(RequetesContraintesCours, TheSiteRuleReportsTheSitesFromWhichTheTeacherCannotReachItsNextCourse) {
  // The site rule alone in the set, changes allowed at any moment. The placed course, in a room of site 1,
  // is tried on sites 1 to 4; the teacher's next course is in a room of site 2. Between site 2 and site 1
  // the travel takes a place and a half, between site 2 and site 3 half a place; site 4 has no record.
  auto* regle = Creer<TContrainteSite>(
      &*B,
      TypeDiagnostics{D::DiagSitesIncompatiblesHeureTransition, D::DiagSitesIncompatiblesDureeTrajet,
                      D::DiagSitesIncompatiblesNbTransitions},
      D::DiagSitesIncompatiblesHeureTransition, nullptr);
  // The new set holds this rule alone, so any site reported as impossible comes from it.
  NouveauJeu({{3, regle}});
  B->FParametresSite->SetGenreActivation(TypeGenreActivation::ToutMoment);
  // The limit is far above what one teacher with two courses can reach, so the number of changes
  // is not what decides here and only the travel times matter.
  B->FParametresSite->SetMaxChangementsProfs(9);
  const uint32_t salleSite1 = SalleSurSite(1), salleSite2 = SalleSurSite(2);
  // Sites 3 and 4 each get a room so that they exist as sites, but no travel is recorded for 4 in
  // the loop below.
  SalleSurSite(3);
  SalleSurSite(4);
  // Each travel is recorded in both directions, so the result does not depend on which of the two
  // sites the rule starts from.
  for (const auto& [site, places] : {std::pair{1u, 1.5}, std::pair{3u, 0.5}}) {
    TrajetEntreSites(site, 2, places);
    TrajetEntreSites(2, site, places);
  }
  struct Cas {
    const char* Nom;
    uint32_t Jour, Ecart;  // the next course starts that many places after the course's end
    std::vector<uint32_t> Impossibles;
  };
  // The course takes one place, so with a gap of 0 the next one follows at once. Site 1 needs 1.5
  // places and fails, site 3 needs 0.5 and passes, and site 2 needs no travel. With one free place
  // 1.5 passes too. Site 4 fails in both cases: a missing record counts as unreachable, not as no
  // distance.
  const Cas cas[] = {
      {"right after: the site too far and the one without record, not the next course's nor the near one",
       1,
       0,
       {1, 4}},
      {"a place between: time enough, but from the site without record", 2, 1, {4}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new teacher for each case, together with another day, keeps the courses of the previous
    // case from being cousins here.
    const uint32_t prof = B.Professeur();
    const uint32_t k = Cours(E::Pose, c.Jour * 10 + 4);
    Relation(k, G::Professeur, prof);
    Relation(k, G::Salle, salleSite1);
    const uint32_t suivant = Cours(E::Pose, c.Jour * 10 + 5 + c.Ecart);
    Relation(suivant, G::Professeur, prof);
    Relation(suivant, G::Salle, salleSite2);
    B->FCours->AccederParNumero(k);
    // The structural reason is not asked for, so sites 2, 3 and 4 are really tried although the
    // course has a room on site 1 only.
    EXPECT_EQ(Jeu->SitesImpossiblesPourCoursCourant({1, 2, 3, 4}, false, false, W(1, 52)), c.Impossibles);
    // While trying a site the rule is told to act as if the course were there. Back at 0, later
    // evaluations use the sites of the course's rooms again.
    EXPECT_EQ(regle->SiteImpose(), 0u) << "the rule gives the course back its own sites";
    EXPECT_EQ(B->FCours->NumArticleCourant(), k);
  }
}

// --- a resource for the current course ------------------------------------------------------------------

TEST_F(RequetesContraintesCours, AResourceBusyAtTheCoursesPlaceCannotServeIt) {
  CousinsOccupent();
  const uint32_t prof = B.Professeur(), occupe = B.Professeur(), ailleurs = B.Professeur();
  const uint32_t k = Cours(E::Pose, 3);
  Relation(k, G::Professeur, prof);
  // This teacher is busy at place 3, the place of k; the next one is busy at 8, which does not get
  // in the way.
  Relation(Cours(E::Pose, 3), G::Professeur, occupe);
  Relation(Cours(E::Pose, 8), G::Professeur, ailleurs);
  struct Cas {
    const char* Nom;
    uint32_t Ressource;
    TypeDomaine Domaine;
    bool Impossible;
    TypeDiagnostics Diagno;
  };
  // In the last case weeks 5 to 52 contain neither week 1 nor week 2, the only ones processed.
  // Nothing can be evaluated, so the resource is refused with an empty set of reasons, and a
  // caller cannot take empty reasons to mean possible.
  const Cas cas[] = {
      {"busy at its place", occupe, W(1, 52), true, {D::DiagOccupe}},
      {"busy elsewhere", ailleurs, W(1, 52), false, {}},
      {"no week to process", occupe, W(5, 52), true, {}},
  };
  TObject* courants = Slot(TypeObjetMoteur::DiagnosticsCourants);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    B->FCours->AccederParNumero(k);
    // The set starts with a reason that no case expects, so an answer that merely added to it
    // would fail.
    TypeDiagnostics diagno{D::DiagVoeuCours};
    EXPECT_EQ(Jeu->RessourcePotentielleDuGenreImpossiblePourCoursCourant(G::Professeur, c.Ressource, G::Professeur,
                                                                         prof, c.Domaine, diagno),
              c.Impossible);
    EXPECT_EQ(diagno, c.Diagno);
    EXPECT_EQ(Slot(TypeObjetMoteur::DiagnosticsCourants), courants);
  }
}

TEST_F(RequetesContraintesCours, AResourceAddedIsEvaluatedAloneAfterStageZero) {
  std::vector<std::string> vus;
  Niveau0 = [&](TValeursPlaces&, const TypeDomaine&, const TContexteContraintesCours& C) {
    // The number of the resource to replace is noted at stage 0 to show that 0, meaning none, is
    // what the constraints see when a resource is only added.
    vus.push_back("0 +" + std::to_string(C.RessourceARemplacer.Numero));
  };
  // The weeks are noted as well: the resource has to be evaluated on the domain passed to the
  // query, weeks 1 to 4.
  Niveau2 = [&](TValeursPlaces&, const TypeDomaine& ADomaine, const TContexteContraintesCours& C) {
    vus.push_back("2 " + std::to_string(C.RessourceAEvaluer.Numero) + " " + ADomaine.ToString());
  };
  const uint32_t prof = B.Professeur(), autre = B.Professeur();
  // The father lasts two places and its teacher is held by its child. If the query also evaluated
  // the course's own resources, that teacher would appear in the list below.
  const uint32_t pere = Cours(E::Pose, 3, 2, P::CoursPere);
  Relation(Cours(E::Pose, 0, 1, P::CoursFils, pere), G::Professeur, prof);
  B->FCours->AccederParNumero(pere);
  Jeu->ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(G::Professeur, autre, V, W(1, 4),
                                                                                G::Professeur, 0, false);
  EXPECT_EQ(vus, (std::vector<std::string>{"0 +0", "2 " + std::to_string(autre) + " " + W(1, 4).ToString()}))
      << "stage 0, then the resource added alone (not the course's own)";
  EXPECT_EQ(Jeu->ContexteCours().CoursAEvaluer.Duree, 1u) << "a father without resource replaced: one place";
  EXPECT_EQ(Jeu->ContexteCours().CoursAEvaluerPlus.Parente, P::CoursSimple);
  // The option is on even though the number to replace is 0, so constraints must test the number
  // and not only the option.
  EXPECT_TRUE(Jeu->ContexteCours().OptionsEvaluation.Contient(O::oeAvecRessourceARemplacer));
  EXPECT_EQ(Jeu->ContexteCours().CoursAEvaluerPlus.Masque, nullptr);
}

// --- phantom parts ------------------------------------------------------------------------------------

TEST_F(RequetesContraintesCours, PhantomPartsByTheirFamilies) {
  // Automatic mode comes first, as the phantom mode checked below lasts only as long as it does.
  Jeu->SetEnModeAutomatique(true);
  // Class A: one course holds both parts.
  const uint32_t A = B.Classe(), A1 = B.Partie(A), A2 = B.Partie(A);
  // A1 and A2 have this one course and are in it together. Wherever one is, its sister is too, so
  // either of them can be skipped.
  const uint32_t kA = Cours(E::Pose, 1);
  Relation(kA, G::PartieDivision, A1);
  Relation(kA, G::PartieDivision, A2);
  // Class Bc: a course holds one part; the other has none.
  const uint32_t Bc = B.Classe(), B1 = B.Partie(Bc), B2 = B.Partie(Bc);
  // B1 is here without its sister B2, which makes it a part that counts. B2 has no course at all,
  // so no course separates it from B1 and it is a phantom.
  Relation(Cours(E::Pose, 2), G::PartieDivision, B1);
  // Class C: C3 linked to C1 need not be with it; C2's sisters are C1 and C3.
  const uint32_t C = B.Classe(), C1 = B.Partie(C), C2 = B.Partie(C), C3 = B.Partie(C);
  // The link frees C1 from having to be with C3. In the course below C1 is with C2, its only
  // remaining sister, and becomes a phantom. C2 has no link and misses C3 there, so it does not.
  B.LienParties(C1, C3);
  const uint32_t kC = Cours(E::Pose, 4);
  Relation(kC, G::PartieDivision, C1);
  Relation(kC, G::PartieDivision, C2);
  // Class Dc: a homogeneous father of the class, its children the parts of a partition.
  const uint32_t Dc = B.Classe(), partition = B.Partition(Dc);
  // These two parts make up the whole partition. With one child for each, the father's children
  // cover the class, so the class can stand in for both parts.
  const uint32_t D1 = B.PartieDePartition(Dc, partition), D2 = B.PartieDePartition(Dc, partition);
  const uint32_t homogene = Cours(E::Pose, 5, 1, P::CoursPere);
  Relation(homogene, G::Classe, Dc);
  Relation(Cours(E::Pose, 0, 1, P::CoursFils, homogene), G::PartieDivision, D1);
  Relation(Cours(E::Pose, 0, 1, P::CoursFils, homogene), G::PartieDivision, D2);
  // Class Ec: a father its children do not cover.
  const uint32_t Ec = B.Classe(), E1 = B.Partie(Ec), E2 = B.Partie(Ec);
  // Only E1 gets a child here, so E2 is left uncovered and the father is not homogeneous. E1 then
  // counts as a real part, while E2, without a course, is a phantom like B2.
  const uint32_t heterogene = Cours(E::Pose, 6, 1, P::CoursPere);
  Relation(heterogene, G::Classe, Ec);
  Relation(Cours(E::Pose, 0, 1, P::CoursFils, heterogene), G::PartieDivision, E1);

  Jeu->OptimiserPartiesFantomes(W(1, 52));

  EXPECT_TRUE(Jeu->EnModePartiesFantomes());
  // The fixture never sets Homogeneite on a course, so the value read here was worked out by the
  // call above from the children of each father.
  EXPECT_TRUE(B->FCours->Get(homogene).Homogeneite.Contient(TypeHomogeneite::hHomogene));
  EXPECT_TRUE(B->FCours->Get(heterogene).Homogeneite.EstVide());
  // C3 is not in the list, so nothing is asserted about a part that is linked and has no course.
  const std::map<uint32_t, F> attendues = {
      {A1, F::fPartieFantomeCarToutesSoeursEnsembles},
      {A2, F::fPartieFantomeCarToutesSoeursEnsembles},
      {B1, F::fPartieNonFantome},
      {B2, F::fPartieFantomeCarToutesSoeursEnsembles},  // no course
      {C1, F::fPartieFantomeCarToutesSoeursEnsembles},
      {C2, F::fPartieNonFantome},
      {D1, F::fPartieFantomeSubstituableClasse},
      {D2, F::fPartieFantomeSubstituableClasse},
      {E1, F::fPartieNonFantome},
      {E2, F::fPartieFantomeCarToutesSoeursEnsembles},
  };
  for (const auto& [partie, fantomitude] : attendues)
    EXPECT_EQ(B->FPartieDeClasse->Get(partie).Fantomitude, fantomitude) << "part " << partie;
  // Leaving automatic mode must end the phantom mode too; otherwise later evaluations would go on
  // skipping parts on the basis of results that are no longer maintained.
  Jeu->SetEnModeAutomatique(false);
  EXPECT_FALSE(Jeu->EnModePartiesFantomes());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
