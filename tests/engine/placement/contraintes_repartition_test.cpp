// The distribution rules, each alone in a course set, run through the course evaluation on small bases
// (Monday to Friday, 10 places a day in sequences of 2, the base made current for the occupation record):
// recesses (one place, two, three, the course's flag, an inactive recess, a teacher, recesses that
// separate nothing, a father's children at their offsets, a child alone), the week bonus (equal weeks,
// a week lighter by a day, by more, by a few places, the course's own share, two classes, a father's
// parts, outside best place), the grouping of class parts (another part, a linked one, an unplaced course,
// the relation's weeks, the course itself, a father, outside best place, a class) and the fortnight
// balance (each week kind against a heavier first or second fortnight, equal ones, a weekly cousin,
// another subject, a cousin of two subjects, one subject named twice, the option off, permutations).
#include "engine/placement/contraintes_repartition.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/parametres_calculateur.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using E = TypeEtatCours;
using P = TypeParenteCours;
using M = TypeModeEvaluationCours;
using Q = TypeGenrePeriode;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
TypeDomaine Impaires(int ADebut, int AFin) {
  TypeDomaine d;
  for (int w = ADebut; w <= AFin; ++w)
    if (w % 2 == 1) d.Inclure(w);
  return d;
}
TypeDomaine Paires(int ADebut, int AFin) { return W(ADebut, AFin) - Impaires(ADebut, AFin); }

// A current base of five days of 10 places in sequences of 2, with a course set holding one constraint
// and the values of the grid.
struct Banc : TJeuContraintesEssai {
  Banc()
      : TJeuContraintesEssai(true, [](TBaseZyvEssai& ABase) {
          GrilleEnSequences(ABase, 5, 2);
          ABase.AlternerSemaines();  // every week, and the fortnights odd and even
        }) {
    NouveauJeu({});
    Jeu->SetFabriqueEvaluationMeilleurePlace({});
  }
  // A course (its own father unless a child).
  uint32_t Cours(E AEtat, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines, Q APeriode = Q::SemaineAB,
                 P AParente = P::CoursSimple, uint32_t APere = 0) {
    return CreerCours({.Etat = AEtat,
                       .Place = APlace,
                       .Duree = ADuree,
                       .Semaines = ASemaines,
                       .Periode = APeriode,
                       .Parente = AParente,
                       .Pere = APere});
  }
  void Evaluer(uint32_t ACours, const TypeDomaine& ASemaines, M AMode) {
    TJeuContraintesEssai::Evaluer(ACours, ASemaines, true, {}, AMode);
  }
};

// The first day: per place '.' possible on the weeks, 'r' refused on all of them with the recess as a
// reason, '#' refused for another reason, '?' otherwise; every day must read the same.
std::string JourRecreations(const Banc& ABanc, const TypeDomaine& ASemaines) {
  std::vector<std::string> jours;
  for (uint32_t p = 0; p < ABanc.Grille().PlacesParSemaine; ++p) {
    if (p % ABanc.Grille().PlacesParJour == 0) jours.emplace_back();
    const TypeDomaine impossibles = ABanc.V.DomaineImpossible(p) * ASemaines;
    const bool recreation = !(ABanc.V.DomaineDuDiagnostic(p, D::DiagRecreation) * ASemaines).EstVide();
    jours.back() += impossibles.EstVide() ? '.' : !(impossibles == ASemaines) ? '?' : recreation ? 'r' : '#';
  }
  for (const std::string& jour : jours)
    if (jour != jours.front()) return "days differ: " + jour;
  return jours.front();
}

TEST(ContrainteRecreation, ACourseOfTwoPlacesOrMoreNeverStraddlesAnActiveRecess) {
  enum class Evalue { Cours, Pere, Fils };
  struct Cas {
    const char* Nom;
    uint32_t Duree;
    TypeInterClasse Recreations;  // active, place just after the recess
    std::string Attendu;
    bool AvecInterClasse = true;
    G Genre = G::Classe;
    Evalue Quoi = Evalue::Cours;
  };
  const TypeInterClasse deux{{true, true}, {3, 7}};
  const std::vector<Cas> cas = {
      {"a course of one place never meets the rule", 1, deux, ".........."},
      {"three places: right after a recess allowed, one place before not", 3, deux, ".rr..rr.##"},
      {"two places", 2, deux, "..r...r..#"},
      {"a course without the flag", 3, deux, "........##", false},
      {"an inactive recess is none", 3, {{true, false}, {3, 7}}, ".rr.....##"},
      {"a teacher is not held to it", 3, deux, "........##", true, G::Professeur},
      {"a recess before the first place or past the day separates nothing", 3, {{true, true}, {0, 10}}, "........##"},
      {"a father: its child's forbidden starts shift by the child's offset", 3, deux, ".r...r..##", true, G::Classe,
       Evalue::Pere},
      {"a child evaluated alone keeps its own starts", 2, deux, "..r...r..#", true, G::Classe, Evalue::Fils},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc banc;
    banc.B.Grille->InitialiserInterClasse(c.Recreations);
    banc.Jeu->AjouterContraintes(
        2, {Creer<TContrainteRecreation>(&*banc.B, TypeDiagnostics{D::DiagRecreation}, D::DiagAucun, nullptr)});
    const TypeDomaine semaines = W(1, 4);
    const uint32_t classe = banc.B.Classe();
    uint32_t evalue = 0;
    if (c.Quoi == Evalue::Cours) {
      evalue = banc.Cours(E::APoser, banc.Grille().PlacesParSemaine, c.Duree, semaines);
      banc.B.Relation(evalue, c.Genre, c.Genre == G::Classe ? classe : banc.B.Professeur(), semaines);
    } else {
      // A placed father of 3 places over two parts: a child of 2 places at offset 1, one of 1 place.
      const uint32_t pere = banc.Cours(E::Pose, 0, 3, semaines, Q::SemaineAB, P::CoursPere);
      banc.B.Relation(pere, G::Classe, classe, semaines);
      const uint32_t f1 = banc.Cours(E::Pose, 1, 2, semaines, Q::SemaineAB, P::CoursFils, pere);
      const uint32_t f2 = banc.Cours(E::Pose, 0, 1, semaines, Q::SemaineAB, P::CoursFils, pere);
      banc.B.Relation(f1, G::PartieDivision, banc.B.Partie(classe), semaines);
      banc.B.Relation(f2, G::PartieDivision, banc.B.Partie(classe), semaines);
      for (uint32_t k : {pere, f1, f2}) banc.Modifier(k, [](TypeCours& ACours) { ACours.AvecInterClasse = true; });
      evalue = c.Quoi == Evalue::Pere ? pere : f1;
    }
    banc.Modifier(evalue, [&](TypeCours& ACours) { ACours.AvecInterClasse = c.AvecInterClasse; });
    banc.Evaluer(evalue, semaines, M::meEvaluerCoursPlacesPossibles);
    EXPECT_EQ(JourRecreations(banc, semaines), c.Attendu);
  }
}

TEST(ContrainteRepartitionSemaine, TheWeeksLessLoadedGetABonusOnEveryPlace) {
  struct CoursClasse {
    uint32_t Duree;
    TypeDomaine Semaines;
    int Ressource = 0;  // 0 the first class, 1 the second, 2 the part of the first
  };
  struct Cas {
    const char* Nom;
    std::vector<CoursClasse> Autres;  // placed courses of the classes
    std::vector<int32_t> Bonus;       // weeks 1 to 4, on every place
    M Mode = M::meEvaluerCoursMeilleurePlace;
    // The course evaluated (first class, its part), else one of 2 places of the classes, to place.
    std::function<uint32_t(Banc&, uint32_t, uint32_t)> Evalue = nullptr;
    int Classes = 1;
  };
  const TypeDomaine semaines = W(1, 4);
  const TypeDomaine sans2 = semaines - W(2, 2);
  // A course of 2 places of the first class, placed on weeks 1 and 2 only.
  const auto placeEnDebut = [&](Banc& ABanc, uint32_t AClasse, uint32_t) {
    const uint32_t k = ABanc.Cours(E::Pose, 0, 2, W(1, 2));
    ABanc.Modifier(k, [&](TypeCours& ACours) { ACours.DomainePotentiel = semaines; });
    ABanc.B.Relation(k, G::Classe, AClasse, semaines);
    return k;
  };
  // A father whose child holds a part of the first class.
  const auto pere = [&](Banc& ABanc, uint32_t AClasse, uint32_t APartie) {
    const uint32_t f = ABanc.Cours(E::APoser, ABanc.Grille().PlacesParSemaine, 2, semaines, Q::SemaineAB, P::CoursPere);
    ABanc.B.Relation(f, G::Classe, AClasse, semaines);
    ABanc.B.Relation(ABanc.Cours(E::APoser, 0, 2, semaines, Q::SemaineAB, P::CoursFils, f), G::PartieDivision, APartie,
                     semaines);
    return f;
  };
  const std::vector<Cas> cas = {
      {"equally loaded weeks: no bonus", {{4, semaines}}, {0, 0, 0, 0}},
      {"a week lighter by a full day gets 2 x places a day div places a sequence", {{10, sans2}}, {0, 10, 0, 0}},
      {"lighter by more than a day is capped at a day", {{10, sans2}, {5, sans2}}, {0, 10, 0, 0}},
      {"lighter by three places", {{3, sans2}}, {0, 3, 0, 0}},
      {"the course's own placed weeks are no load", {}, {0, 0, 0, 0}, M::meEvaluerCoursMeilleurePlace, placeEnDebut},
      {"the classes' lacks add up (and the rule runs once per class of the course)",
       {{10, sans2, 0}, {10, semaines - W(3, 3), 1}},
       {0, 20, 20, 0},
       M::meEvaluerCoursMeilleurePlace,
       nullptr,
       2},
      {"a father: its children's parts", {{10, sans2, 2}}, {0, 10, 0, 0}, M::meEvaluerCoursMeilleurePlace, pere},
      {"outside a best-place evaluation nothing", {{10, sans2}}, {0, 0, 0, 0}, M::meEvaluerCoursPlacesPossibles},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc banc;
    banc.Jeu->AjouterContraintes(
        2, {Creer<TContrainteRepartitionSemaine>(&*banc.B, TypeDiagnostics{D::DiagAucun}, D::DiagAucun, nullptr)});
    const uint32_t classes[] = {banc.B.Classe(), banc.B.Classe()};
    const uint32_t partie = banc.B.Partie(classes[0]);
    uint32_t k = 0;
    if (c.Evalue) {
      k = c.Evalue(banc, classes[0], partie);
    } else {
      k = banc.Cours(E::APoser, banc.Grille().PlacesParSemaine, 2, semaines);
      for (int i = 0; i < c.Classes; ++i) banc.B.Relation(k, G::Classe, classes[i], semaines);
    }
    uint32_t place = 10;
    for (const CoursClasse& autre : c.Autres) {
      const uint32_t x = banc.Cours(E::Pose, place, autre.Duree, autre.Semaines);
      place += 10;
      if (autre.Ressource == 2)
        banc.B.Relation(x, G::PartieDivision, partie, autre.Semaines);
      else
        banc.B.Relation(x, G::Classe, classes[autre.Ressource], autre.Semaines);
    }
    banc.Evaluer(k, semaines, c.Mode);
    for (uint32_t p = 0; p < banc.Grille().PlacesParSemaine; ++p) {
      for (int w = 1; w <= 4; ++w) ASSERT_EQ(banc.V.GetValeur(w, p), c.Bonus[w - 1]) << "place " << p << " week " << w;
      ASSERT_EQ(banc.V.GetValeur(5, p), 0) << "a week not evaluated";
    }
  }
}

TEST(ContrainteRegroupementCoursDePartie, ThePlacesOfTheOtherPartsCoursesGetHalfTheGroupingWeight) {
  enum class Evalue { Partie, CoursPlaceDeDeuxParties, Classe };
  struct Cas {
    const char* Nom;
    std::function<void(Banc&, uint32_t C2, uint32_t C3)> Autres;
    std::string Attendu;  // the first day: '3' +3 on weeks 1 to 4, 'h' +3 on weeks 1 and 2 only, '.' 0
    M Mode = M::meEvaluerCoursMeilleurePlace;
    Evalue Quoi = Evalue::Partie;
  };
  const TypeDomaine semaines = W(1, 4);
  const auto placeDe = [&](E AEtat, const TypeDomaine& ARelation, P AParente = P::CoursSimple) {
    return [=](Banc& ABanc, uint32_t APartie) {
      ABanc.B.Relation(ABanc.Cours(AEtat, 4, 2, semaines, Q::SemaineAB, AParente), G::PartieDivision, APartie,
                       ARelation);
    };
  };
  const auto deC2 = [&](auto AFaire) { return [=](Banc& ABanc, uint32_t C2, uint32_t) { AFaire(ABanc, C2); }; };
  const auto deC3 = [&](auto AFaire) { return [=](Banc& ABanc, uint32_t, uint32_t C3) { AFaire(ABanc, C3); }; };
  const std::vector<Cas> cas = {
      {"a placed course of another part", deC2(placeDe(E::Pose, semaines)), "....33...."},
      {"an imposed one", deC2(placeDe(E::Impose, semaines)), "....33...."},
      {"a linked part's course gives nothing", deC3(placeDe(E::Pose, semaines)), ".........."},
      {"an unplaced course gives nothing", deC2(placeDe(E::APoser, semaines)), ".........."},
      {"only on the weeks of its relation to the part", deC2(placeDe(E::Pose, W(1, 2))), "....hh...."},
      {"a father seen through its children gives nothing itself", deC2(placeDe(E::Pose, semaines, P::CoursPere)),
       ".........."},
      {"outside a best-place evaluation nothing", deC2(placeDe(E::Pose, semaines)), "..........",
       M::meEvaluerCoursPlacesPossibles},
      {"a class evaluated gets nothing", deC2(placeDe(E::Pose, semaines)), "..........",
       M::meEvaluerCoursMeilleurePlace, Evalue::Classe},
      {"the course evaluated is never its own bonus", [](Banc&, uint32_t, uint32_t) {}, "..........",
       M::meEvaluerCoursMeilleurePlace, Evalue::CoursPlaceDeDeuxParties},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc banc;
    banc.B->FParametresCalculateur->SetOptionCalcul(TypeGenreOption::Regroupement, 7);
    banc.Jeu->AjouterContraintes(2, {Creer<TContrainteRegroupementCoursDePartie>(
                                        &*banc.B, TypeDiagnostics{D::DiagAucun}, D::DiagAucun, nullptr)});
    const uint32_t classe = banc.B.Classe();
    const uint32_t c1 = banc.B.Partie(classe), c2 = banc.B.Partie(classe), c3 = banc.B.Partie(classe);
    banc.B.LienParties(c1, c3);  // stored both ways
    banc.B.LienParties(c3, c1);
    uint32_t k = 0;
    if (c.Quoi == Evalue::CoursPlaceDeDeuxParties) {
      k = banc.Cours(E::Pose, 4, 2, semaines);
      banc.B.Relation(k, G::PartieDivision, c1, semaines);
      banc.B.Relation(k, G::PartieDivision, c2, semaines);
    } else {
      k = banc.Cours(E::APoser, banc.Grille().PlacesParSemaine, 1, semaines);
      banc.B.Relation(k, c.Quoi == Evalue::Classe ? G::Classe : G::PartieDivision,
                      c.Quoi == Evalue::Classe ? classe : c1, semaines);
    }
    c.Autres(banc, c2, c3);
    banc.Evaluer(k, semaines, c.Mode);
    std::string jour;
    for (uint32_t p = 0; p < banc.Grille().PlacesParSemaine; ++p) {
      const int32_t v[] = {banc.V.GetValeur(1, p), banc.V.GetValeur(2, p), banc.V.GetValeur(3, p),
                           banc.V.GetValeur(4, p), banc.V.GetValeur(5, p)};
      const char lettre = v[4] != 0                                          ? '!'
                          : v[0] == 3 && v[1] == 3 && v[2] == 3 && v[3] == 3 ? '3'
                          : v[0] == 3 && v[1] == 3 && v[2] == 0 && v[3] == 0 ? 'h'
                          : v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 0 ? '.'
                                                                             : '?';
      if (p < banc.Grille().PlacesParJour)
        jour += lettre;
      else
        EXPECT_EQ(lettre, '.') << "place " << p;
    }
    EXPECT_EQ(jour, c.Attendu);
  }
}

TEST(ContrainteRepartitionQuinzaineMemeMatiere, AFortnightlyCourseGoesToTheLighterFortnight) {
  constexpr uint32_t M1 = 1, M2 = 2;
  struct Cousin {
    Q Periode;
    uint32_t Duree;
    std::vector<uint32_t> MatieresProfs;  // the subjects of its teachers; none: the course's own, M1
  };
  struct Cas {
    const char* Nom;
    Q Periode;
    std::vector<Cousin> Cousins;
    char Interdit;  // 'A' the first weeks of the fortnights, 'B' the second ones, '-' none
    M Mode = M::meEvaluerCoursPlacesPossibles;
    bool Option = true;
    std::vector<uint32_t> MatieresEvaluees = {};  // of the course's teachers; none: the course's own, M1
  };
  const Cousin surA{Q::SemaineA, 2, {}}, surB{Q::SemaineB, 3, {}};
  const std::vector<Cas> cas = {
      {"week Q, A heavier: off A", Q::SemaineQ, {surA}, 'A'},
      {"week Q, B heavier: off B", Q::SemaineQ, {surB}, 'B'},
      {"week Q, both as heavy: nothing", Q::SemaineQ, {surA, {Q::SemaineB, 2, {}}}, '-'},
      {"week A is never pushed off A", Q::SemaineA, {surA}, '-'},
      {"week A, B heavier: off B", Q::SemaineA, {surB}, 'B'},
      {"week B is never pushed off B", Q::SemaineB, {surB}, '-'},
      {"week B, A heavier: off A", Q::SemaineB, {surA}, 'A'},
      {"a weekly cousin does not count", Q::SemaineQ, {{Q::SemaineAB, 2, {}}}, '-'},
      {"a cousin of another subject does not count", Q::SemaineQ, {{Q::SemaineA, 2, {M2}}}, '-'},
      {"a cousin with two evaluated subjects counts twice",
       Q::SemaineQ,
       {{Q::SemaineA, 2, {M1, M2}}, surB},
       'A',
       M::meEvaluerCoursPlacesPossibles,
       true,
       {M1, M2}},
      {"one subject named by two teachers counts once", Q::SemaineQ, {{Q::SemaineA, 2, {M1, M1}}, surB}, 'B'},
      {"the calculator's option off: nothing", Q::SemaineQ, {surA}, '-', M::meEvaluerCoursPlacesPossibles, false},
      {"permutations: nothing", Q::SemaineQ, {surA}, '-', M::meEvaluerCoursPermutations},
  };
  const TypeDomaine evalue = W(1, 8);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc banc;
    if (c.Option)
      banc.B->FParametresCalculateur->SetOptionsCalculQuinzaines(
          TypeOptionsCalculQuinzaines{TypeOptionCalculQuinzaines::oqRepartirQuinzaineMemeMatiere});
    banc.Jeu->AjouterContraintes(
        3, {Creer<TContrainteRepartitionQuinzaineMemeMatiere>(&*banc.B, TypeDiagnostics{D::DiagRepartitionQuinzaine},
                                                              D::DiagAucun, nullptr)});
    const uint32_t classe = banc.B.Classe();
    const auto avecMatieres = [&](uint32_t ACours, const std::vector<uint32_t>& AMatieres,
                                  const TypeDomaine& ASemaines) {
      banc.Modifier(ACours, [](TypeCours& ACours) { ACours.NumeroMatiere = M1; });
      banc.B.Relation(ACours, G::Classe, classe, ASemaines);
      for (uint32_t matiere : AMatieres)
        banc.B.RelationDeMatiere(ACours, G::Professeur, banc.B.Professeur(), ASemaines, matiere);
    };
    const uint32_t k = banc.Cours(E::APoser, banc.Grille().PlacesParSemaine, 1, evalue, c.Periode);
    avecMatieres(k, c.MatieresEvaluees, evalue);
    uint32_t place = 10;
    for (const Cousin& cousin : c.Cousins) {
      const TypeDomaine semaines = cousin.Periode == Q::SemaineA   ? Impaires(1, 8)
                                   : cousin.Periode == Q::SemaineB ? Paires(1, 8)
                                                                   : evalue;
      avecMatieres(banc.Cours(E::Pose, place, cousin.Duree, semaines, cousin.Periode), cousin.MatieresProfs, semaines);
      place += 10;
    }
    banc.Evaluer(k, evalue, c.Mode);
    const TypeDomaine attendu = c.Interdit == 'A' ? Impaires(1, 8) : c.Interdit == 'B' ? Paires(1, 8) : TypeDomaine();
    for (uint32_t p = 0; p < banc.Grille().PlacesParSemaine; ++p) {
      ASSERT_EQ(banc.V.DomaineImpossible(p) * evalue, attendu) << "place " << p;
      ASSERT_EQ(banc.V.DomaineDuDiagnostic(p, D::DiagRepartitionQuinzaine) * evalue, attendu) << "place " << p;
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
