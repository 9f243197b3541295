// The substitute teacher's rules, each alone in a substitute set, run through the course evaluation on
// small bases (Monday to Friday, 10 places a day in sequences of 2): the gap of the day (a lone course,
// a gap of the course's places plus one sequence and one place more, the nearest courses around, the
// weeks each course is there, the days apart, the reason off) and the priority availabilities (one or
// both priorities, a teacher without rows, rows on some weeks, a longer course, a single place). The
// course also holds a class, whose own courses and rows must change nothing.
#include "engine/placement/contraintes_remplacement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using E = TypeEtatCours;
using M = TypeModeEvaluationCours;
using GD = TypeGenreDisponibilite;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
const TypeDomaine Evalue = W(1, 4);

// A course placed on its weeks, or to place.
struct CoursEssai {
  uint32_t Place;
  uint32_t Duree;
  TypeDomaine Semaines = Evalue;
};

// A base of five days of 10 places in sequences of 2, a teacher Pr and a class C; a substitute set
// holding the one constraint at its stage; the values of the grid.
struct Banc : TJeuContraintesEssai {
  Banc() : TJeuContraintesEssai(false, [](TBaseZyvEssai& ABase) { GrilleEnSequences(ABase, 5, 2); }) {
    NouveauJeu({}, true);
    Jeu->SetFabriqueEvaluationMeilleurePlace({});
    Pr = B.Professeur();
    B.Classe();
    C = B.Classe();  // not the teacher's number
  }
  uint32_t Cours(E AEtat, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    return CreerCours({.Etat = AEtat, .Place = APlace, .Duree = ADuree, .Semaines = ASemaines});
  }
  // The course evaluated: the teacher and the class on the weeks evaluated.
  uint32_t CoursEvalue(uint32_t ADuree) {
    return CreerCours({.Place = Grille().PlacesParSemaine,
                       .Duree = ADuree,
                       .Semaines = Evalue,
                       .Ressources = {{G::Professeur, Pr}, {G::Classe, C}}});
  }
  void CoursDe(G AGenre, uint32_t ARessource, const CoursEssai& ACours) {
    B.Relation(Cours(E::Pose, ACours.Place, ACours.Duree, ACours.Semaines), AGenre, ARessource, ACours.Semaines);
  }
  void Evaluer(uint32_t ACours, const TypeDiagnostics& AInactifs) {
    TJeuContraintesEssai::Evaluer(ACours, W(1, 8), true, AInactifs);
  }

  uint32_t Pr = 0, C = 0;
};

// The week, a day a word: per place '.' when possible on every week evaluated; else the letter of its
// causes among ACauses (ALettres[bit mask of the causes found], ALettres[0] for other causes only),
// upper case when only some weeks are impossible (which must then be APartiel).
std::string Rendu(const TValeursPlaces& AValeurs, const TypeInfoGrilleCalcul& AGrille, std::initializer_list<D> ACauses,
                  const std::string& ALettres, const TypeDomaine& APartiel = {}) {
  std::string s;
  for (uint32_t p = 0; p < AGrille.PlacesParSemaine; ++p) {
    if (p != 0 && p % AGrille.PlacesParJour == 0) s += ' ';
    const TypeDomaine impossibles = AValeurs.DomaineImpossible(p) * Evalue;
    if (impossibles.EstVide()) {
      s += '.';
      continue;
    }
    size_t bits = 0, bit = 1;
    for (D cause : ACauses) {
      if (!(AValeurs.DomaineDuDiagnostic(p, cause) * Evalue).EstVide()) bits |= bit;
      bit <<= 1;
    }
    char lettre = bits < ALettres.size() ? ALettres[bits] : '?';
    if (!(impossibles == Evalue)) lettre = impossibles == APartiel ? static_cast<char>(std::toupper(lettre)) : '?';
    s += lettre;
  }
  return s;
}

// The same day pattern for every day after the first.
std::string Jours(const std::string& APremier, const std::string& ALesAutres) {
  std::string s = APremier;
  for (int j = 1; j < 5; ++j) s += " " + ALesAutres;
  return s;
}

TEST(ContrainteRemplacementDansTrou, KeepsTheCourseInsideAShortEnoughGapOfTheTeachersDay) {
  struct Cas {
    const char* Nom;
    uint32_t Duree;
    std::vector<CoursEssai> CoursProf;
    std::string Attendu;  // 'x' refused with the reason, '#' out of the grid, 'X' refused on the weeks below
    TypeDomaine Partiel = W(3, 4);
  };
  const std::string toutRefuse = "xxxxxxxxxx";
  const std::vector<Cas> cas = {
      {"a lone course refuses its whole day, a day without course too", 1, {{3, 1}}, Jours(toutRefuse, toutRefuse)},
      {"a gap of the course's places plus one sequence is kept", 1, {{0, 1}, {4, 1}}, Jours("x...xxxxxx", toutRefuse)},
      {"one place more is refused", 1, {{0, 1}, {5, 1}}, Jours(toutRefuse, toutRefuse)},
      {"a longer course allows a longer gap", 2, {{0, 1}, {5, 1}}, Jours("x...xxxxxx", toutRefuse)},
      {"the nearest courses around make the gap, from the end of the one before",
       1,
       {{0, 2}, {5, 1}, {9, 1}},
       Jours("xx...x...x", toutRefuse)},
      {"only on the weeks both courses are there",
       1,
       {{0, 1, W(1, 4)}, {4, 1, W(1, 2)}},
       Jours("xXXXxxxxxx", toutRefuse)},
      {"the weeks of the first are judged apart from the later ones holding other courses",
       1,
       {{0, 1, W(3, 4)}, {4, 1, W(1, 4)}},
       Jours("xXXXxxxxxx", toutRefuse),
       W(1, 2)},
      {"courses of another day open nothing on this one",
       1,
       {{10, 1}, {14, 1}},
       toutRefuse + " x...xxxxxx" + " " + toutRefuse + " " + toutRefuse + " " + toutRefuse},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc banc;
    banc.Jeu->AjouterContraintes(
        3, {Creer<TContrainteRemplacementDansTrou>(&*banc.B, TypeDiagnostics{D::DiagRemplacementHorsTrou}, D::DiagAucun,
                                                   nullptr)});
    const uint32_t k = banc.CoursEvalue(c.Duree);
    for (const CoursEssai& cours : c.CoursProf) banc.CoursDe(G::Professeur, banc.Pr, cours);
    banc.CoursDe(G::Classe, banc.C, {5, 1});  // the class's lone course must not count
    banc.Evaluer(k, {});
    EXPECT_EQ(Rendu(banc.V, banc.Grille(), {D::DiagRemplacementHorsTrou}, "#x", c.Partiel), c.Attendu);
  }
}

TEST(ContrainteRemplacementDansTrou, AnEvaluationKeepsNothingOfTheCoursesOfTheOneBefore) {
  Banc banc;
  banc.Jeu->AjouterContraintes(3, {Creer<TContrainteRemplacementDansTrou>(
                                      &*banc.B, TypeDiagnostics{D::DiagRemplacementHorsTrou}, D::DiagAucun, nullptr)});
  // The first teacher has a short gap on the first day; the second one a lone course there.
  const uint32_t k = banc.CoursEvalue(1);
  banc.CoursDe(G::Professeur, banc.Pr, {0, 1});
  banc.CoursDe(G::Professeur, banc.Pr, {4, 1});
  const uint32_t autre = banc.B.Professeur();
  const uint32_t kAutre = banc.CreerCours({.Place = banc.Grille().PlacesParSemaine,
                                           .Duree = 1,
                                           .Semaines = Evalue,
                                           .Ressources = {{G::Professeur, autre}}});
  banc.CoursDe(G::Professeur, autre, {3, 1});
  const std::string toutRefuse = "xxxxxxxxxx";
  for (int tour = 0; tour < 2; ++tour) {
    SCOPED_TRACE(tour);
    banc.Evaluer(k, {});
    EXPECT_EQ(Rendu(banc.V, banc.Grille(), {D::DiagRemplacementHorsTrou}, "#x"), Jours("x...xxxxxx", toutRefuse));
    banc.Evaluer(kAutre, {});
    EXPECT_EQ(Rendu(banc.V, banc.Grille(), {D::DiagRemplacementHorsTrou}, "#x"), Jours(toutRefuse, toutRefuse));
  }
}

TEST(ContrainteRemplacementDansTrou, WithTheReasonOffEveryPlaceOutsideAGapCostsOne) {
  struct Cas {
    const char* Nom;
    std::vector<CoursEssai> CoursProf;
    std::string Couts;  // '-' : -1 on every week evaluated, '.' : 0
  };
  const std::vector<Cas> cas = {
      {"a lone course", {{3, 1}}, Jours("----------", "----------")},
      {"a short gap", {{0, 1}, {4, 1}}, Jours("-...------", "----------")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc banc;
    // Made with no reason of its own, as it must be to apply once its reason is switched off.
    banc.Jeu->AjouterContraintes(
        3, {Creer<TContrainteRemplacementDansTrou>(&*banc.B, TypeDiagnostics(), D::DiagAucun, nullptr)});
    const uint32_t k = banc.CoursEvalue(1);
    for (const CoursEssai& cours : c.CoursProf) banc.CoursDe(G::Professeur, banc.Pr, cours);
    banc.Evaluer(k, TypeDiagnostics{D::DiagRemplacementHorsTrou});
    std::string couts;
    for (uint32_t p = 0; p < banc.Grille().PlacesParSemaine; ++p) {
      if (p != 0 && p % banc.Grille().PlacesParJour == 0) couts += ' ';
      EXPECT_TRUE(banc.V.Possible(Evalue, p)) << p;
      const int32_t v = banc.V.GetValeur(1, p);
      bool homogene = banc.V.GetValeur(5, p) == 0;  // week 5 is not evaluated
      for (int w = 2; w <= 4; ++w) homogene = homogene && banc.V.GetValeur(w, p) == v;
      couts += !homogene ? '?' : v == -1 ? '-' : v == 0 ? '.' : '!';
    }
    EXPECT_EQ(couts, c.Couts);
  }
}

TEST(ContraintePrioriteRemplacementProf, KeepsTheCourseInsideTheTeachersPriorityRows) {
  struct Ligne {
    GD Genre;
    uint32_t Debut, Fin;
    TypeDomaine Semaines = Evalue;
  };
  struct Cas {
    const char* Nom;
    uint32_t Duree;
    std::vector<Ligne> Lignes;
    TypeDiagnostics Inactifs;
    std::string Attendu;  // 'a' outside priority 1, 'b' outside priority 2, 'c' both, '#' out of the grid
  };
  const std::vector<Cas> cas = {
      {"both priorities: a place must be inside a row of each",
       1,
       {{GD::GD_Priorite1, 0, 5}, {GD::GD_Priorite2, 3, 9}},
       {},
       Jours("bbb...aaaa", "cccccccccc")},
      {"only the second priority: rows of the first do not count",
       1,
       {{GD::GD_Priorite1, 0, 5}, {GD::GD_Priorite2, 3, 9}},
       {D::DiagRemplacementHorsPriorite1},
       Jours("bbb.......", "bbbbbbbbbb")},
      {"only the first priority",
       1,
       {{GD::GD_Priorite1, 0, 5}, {GD::GD_Priorite2, 3, 9}},
       {D::DiagRemplacementHorsPriorite2},
       Jours("......aaaa", "aaaaaaaaaa")},
      {"both off: nothing",
       1,
       {},
       {D::DiagRemplacementHorsPriorite1, D::DiagRemplacementHorsPriorite2},
       Jours("..........", "..........")},
      {"a teacher without rows is refused everywhere", 1, {}, {}, Jours("cccccccccc", "cccccccccc")},
      {"a row on some weeks only",
       1,
       {{GD::GD_Priorite1, 0, 9, W(1, 2)}},
       {D::DiagRemplacementHorsPriorite2},
       Jours("AAAAAAAAAA", "aaaaaaaaaa")},
      {"a longer course is refused where one of its places is outside",
       2,
       {{GD::GD_Priorite1, 0, 5}, {GD::GD_Priorite2, 3, 9}},
       {},
       Jours("bbb..aaaa#", "ccccccccc#")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc banc;
    banc.Jeu->AjouterContraintes(
        2, {Creer<TContraintePrioriteRemplacementProf>(
               &*banc.B, TypeDiagnostics{D::DiagRemplacementHorsPriorite1, D::DiagRemplacementHorsPriorite2},
               D::DiagAucun, nullptr)});
    const uint32_t k = banc.CoursEvalue(c.Duree);
    for (const Ligne& l : c.Lignes)
      banc.B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Professeur, banc.Pr, l.Genre, l.Semaines, l.Debut, l.Fin);
    banc.Evaluer(k, c.Inactifs);
    EXPECT_EQ(Rendu(banc.V, banc.Grille(), {D::DiagRemplacementHorsPriorite1, D::DiagRemplacementHorsPriorite2}, "#abc",
                    W(3, 4)),
              c.Attendu);
  }
}

TEST(ContraintePrioriteRemplacementProf, AtASinglePlaceEveryPlaceTheCourseCoversCounts) {
  Banc banc;
  banc.Jeu->AjouterContraintes(
      2, {Creer<TContraintePrioriteRemplacementProf>(&*banc.B, TypeDiagnostics{D::DiagRemplacementHorsPriorite1},
                                                     D::DiagAucun, nullptr)});
  const uint32_t k = banc.CoursEvalue(2);
  banc.B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Professeur, banc.Pr, GD::GD_Priorite1, Evalue, 0, 4);
  const auto evaluerA = [&](uint32_t APlace) {
    banc.PlaceUnique(APlace);
    banc.EvaluerDans(banc.V, k, Evalue, false, {D::DiagRemplacementHorsPriorite2}, M::meEvaluerCoursPlaceUnique);
  };
  evaluerA(3);
  EXPECT_TRUE(banc.V.Possible(Evalue, 3)) << "places 3 and 4 are both in the row";
  evaluerA(4);
  EXPECT_EQ(banc.V.DomaineImpossible(4) * Evalue, Evalue) << "its second place, 5, is outside the row";
  EXPECT_EQ(banc.V.DomaineDuDiagnostic(4, D::DiagRemplacementHorsPriorite1) * Evalue, Evalue);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
