// The availability rules, each alone in a course set and run through the set's evaluation on small bases
// (Monday to Friday, ten places a day, the afternoon from place 5, odd weeks the first fortnight): the
// course's week choice and rows (hard, soft at -10 or forbidden, wishes, the pull of its identifier's
// placed courses), a single place's days; the resource's rows (a class part through its class, a room
// through its outermost group), replacement priorities that lift unavailabilities in the substitutes' set
// only, the establishment's free half-days, nothing at all with the hard reason off, and what a best-place
// evaluation is told.
#include "engine/placement/contraintes_disponibilites.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/parametres_calculateur.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using M = TypeModeEvaluationCours;
using P = TypeParenteCours;
using S = TypeStatutCours;
using GA = TypeGenreArticleDispo;
using GD = TypeGenreDisponibilite;

// Both bounds are included: W(2, 2) is week 2 alone and W(1, 4) the four weeks most evaluations
// cover.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// The three weights differ, so a value in an expected string tells which weight produced it. The
// grouping weight is odd on purpose of the arithmetic: its half, 9 / 2, shows up as 4, which pins
// the rounding down as well.
constexpr int32_t PoidsVoeuCours = 7, PoidsVoeuRessource = 5, PoidsRegroupement = 9;

// A base with the engine's state, values over its grid and a set holding the one constraint under test.
struct Banc : TJeuContraintesEssai {
  // The weights go in before a case runs, so the expected strings below depend on these constants:
  // a course's wish shows as 7 and a resource's as 5. Changing a constant means changing those
  // strings too.
  Banc() {
    B.AlternerSemaines();
    B->FParametresCalculateur->SetOptionCalcul(TypeGenreOption::VoeuCours, PoidsVoeuCours);
    B->FParametresCalculateur->SetOptionCalcul(TypeGenreOption::VoeuRessource, PoidsVoeuRessource);
    B->FParametresCalculateur->SetOptionCalcul(TypeGenreOption::Regroupement, PoidsRegroupement);
  }

  void AjouterCours() {
    // The list holds the reasons this rule can give. A case that wants one silent passes it to
    // Evaluer as inactive and leaves this list alone, so every course case runs against the same
    // constraint.
    NouveauJeu({{1, Creer<TContrainteIndisponibilitesEtVoeuxCours>(
                        &*B,
                        TypeDiagnostics{D::DiagVoeuCours, D::DiagIndisponibiliteSoupleCours,
                                        D::DiagIndisponibiliteCours, D::DiagChoixSemaineCours},
                        D::DiagAucun, nullptr)}});
  }
  // The flag goes both to the constraint and to the set that holds it, so the two agree on whether
  // this is the substitutes' set. Soft rows have a separate reason for a class, a teacher and a
  // room, whereas hard rows share one.
  void AjouterRessource(bool ASaufPrioriteRemplacement = false) {
    NouveauJeu({{2, Creer<TContrainteIndisponibilitesEtVoeuxRessource>(
                        &*B,
                        TypeDiagnostics{D::DiagVoeuRessource, D::DiagIndisponibiliteSoupleClasse,
                                        D::DiagIndisponibiliteSoupleProf, D::DiagIndisponibiliteSoupleSalle,
                                        D::DiagIndisponibiliteDureRessource, D::DiagIndisponibiliteEtablissement},
                        ASaufPrioriteRemplacement, D::DiagAucun, nullptr)}},
               ASaufPrioriteRemplacement);
  }
  // A course to place of a duration (its own father unless a child) of both fortnights, with resources
  // on every week.
  uint32_t Cours(uint32_t ADuree, std::vector<std::pair<G, uint32_t>> ARessources = {}, P AParente = P::CoursSimple,
                 uint32_t APere = 0) {
    return CreerCours({.Duree = ADuree,
                       .Parente = AParente,
                       .Pere = APere,
                       .Ressources = std::move(ARessources),
                       .Completer = [](TypeCours& k) {
                         // With both fortnights chosen, the week choice rules out no week, so
                         // whatever a case sees comes from its rows. Cases about the week choice
                         // overwrite this field through Modifier afterwards.
                         k.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
                       }});
  }
  // ANumero is read according to AGenre: a course's number for GA_Cours, otherwise the number of
  // the teacher, class or room. ADebut and AFin are places of the whole week and are both
  // included, so 8 to 11 runs from Monday's last two places into Tuesday's first two.
  uint32_t Ligne(GA AGenre, uint32_t ANumero, GD AGenreDispo, const TypeDomaine& ASemaines, uint32_t ADebut,
                 uint32_t AFin) {
    return B.DisponibiliteSurPlaces(AGenre, ANumero, AGenreDispo, ASemaines, ADebut, AFin);
  }
  // AMode meEvaluerCoursPlaceUnique evaluates APlaceUnique only (its day).
  void Evaluer(uint32_t ACours, const TypeDomaine& ADomaine, const TypeDiagnostics& AInactifs = {},
               M AMode = M::meEvaluerCoursPlacesPossibles, uint32_t APlaceUnique = 0) {
    // The place is set on every call, 0 included, so a second evaluation on the same bench does
    // not keep the place of the one before. Since 0 is also a real place, it is AMode that says
    // whether the place counts.
    PlaceUnique(APlaceUnique);
    // The qualifier is needed because this method hides the one it inherits under the same name.
    TJeuContraintesEssai::Evaluer(ACours, ADomaine, false, AInactifs, AMode);
  }
};

// What one week shows: the impossible places with the reason (all of them for DiagAucun), the values.
struct Semaine {
  // Several entries may name the same week with different causes, to show which reason rules out
  // which places.
  int Numero;
  D Cause;
  // Places are written as ranges joined by commas, such as "0-4,24-28"; an empty string means that
  // no place is impossible for that cause.
  std::string Places;
  // Values are written place:value and separated by spaces. Leaving the field out is still a
  // check: it requires that no value shows in that week.
  std::string Valeurs = "";
};

void Verifier(const Banc& ABanc, const std::vector<Semaine>& ASemaines) {
  for (const Semaine& s : ASemaines) {
    // Only the places are filtered by cause. The values belong to the week as a whole, so they are
    // compared again for each entry of the same week.
    EXPECT_EQ(ABanc.Places(s.Numero, s.Cause), s.Places) << "week " << s.Numero;
    EXPECT_EQ(ABanc.Valeurs(s.Numero), s.Valeurs) << "week " << s.Numero;
  }
}

// --- the course's rows ----------------------------------------------------------------------------------

TEST(ContraintesDisponibilites, TheCoursesWeekChoiceAndRows) {
  struct Cas {
    const char* Nom;
    // Makes the course evaluated (its rows, its identifier's courses); the weeks evaluated are 1 to 4.
    std::function<uint32_t(Banc&)> Preparer;
    std::vector<Semaine> Semaines;
    // The cases are filled by position, so one that sets Mode has to write this field first, as {}
    // when no reason is switched off.
    TypeDiagnostics Inactifs = {};
    M Mode = M::meEvaluerCoursPlacesPossibles;
    // Counts only with meEvaluerCoursPlaceUnique; the other cases leave it at 0.
    uint32_t PlaceUnique = 0;
  };
  const Cas cas[] = {
      {"a week choice of neither fortnight: every week out, the rows on none",
       [](Banc& b) {
         // The rows cover every week, yet the hard reason shows no place. The week choice alone
         // takes the whole grid, 5 days of 10 places or 0 to 49, and no wish value appears either.
         const uint32_t k = b.Cours(1);
         b.Modifier(k, [](TypeCours& c) { c.ChoixSemaine = TypeChoixSemaine(); });
         b.Ligne(GA::GA_Cours, k, GD::GD_IndisponibiliteDure, W(1, 52), 3, 3);
         b.Ligne(GA::GA_Cours, k, GD::GD_Voeu, W(1, 52), 4, 4);
         return k;
       },
       {{1, D::DiagChoixSemaineCours, "0-49"},
        {2, D::DiagChoixSemaineCours, "0-49"},
        {1, D::DiagIndisponibiliteCours, ""},
        {4, D::DiagIndisponibiliteCours, ""}}},
      {"the first fortnight only: the rows on its weeks",
       [](Banc& b) {
         // Odd weeks are the first fortnight, so weeks 1 and 3 keep the row's places 3 and 4,
         // while week 2 is ruled out whole by the choice and gets nothing from the row.
         const uint32_t k = b.Cours(1);
         b.Modifier(k, [](TypeCours& c) { c.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1}; });
         b.Ligne(GA::GA_Cours, k, GD::GD_IndisponibiliteDure, W(1, 52), 3, 4);
         return k;
       },
       {{1, D::DiagAucun, "3-4"},
        {2, D::DiagChoixSemaineCours, "0-49"},
        {2, D::DiagIndisponibiliteCours, ""},
        {3, D::DiagIndisponibiliteCours, "3-4"}}},
      {"a hard row, a course of two places",
       [](Banc& b) {
         // A start is impossible as soon as one of the course's places meets the row. From 12 the
         // course takes 12 and 13, so 12 joins 13 and 14. Week 1 lies outside the row and stays
         // free.
         const uint32_t k = b.Cours(2);
         b.Ligne(GA::GA_Cours, k, GD::GD_IndisponibiliteDure, W(2, 3), 13, 14);
         return k;
       },
       {{1, D::DiagIndisponibiliteCours, ""}, {2, D::DiagIndisponibiliteCours, "12-14"}}},
      {"a soft row, its reason on",
       [](Banc& b) {
         // With its reason on, a course's soft row does two things: it rules the places out and
         // also puts -10 on them.
         const uint32_t k = b.Cours(1);
         b.Ligne(GA::GA_Cours, k, GD::GD_IndisponibiliteSouple, W(1, 52), 5, 6);
         return k;
       },
       {{1, D::DiagIndisponibiliteSoupleCours, "5-6", "5:-10 6:-10"}}},
      {"a soft row, its reason off: -10 only",
       [](Banc& b) {
         const uint32_t k = b.Cours(1);
         b.Ligne(GA::GA_Cours, k, GD::GD_IndisponibiliteSouple, W(1, 52), 5, 6);
         return k;
       },
       {{1, D::DiagAucun, "", "5:-10 6:-10"}},
       TypeDiagnostics{D::DiagIndisponibiliteSoupleCours}},
      {"a soft row, its reason off, a single place: nothing",
       [](Banc& b) {
         // Place 5 lies inside the row, so the empty values show that the -10 is not applied when
         // a single place is evaluated, and not merely that the row was missed.
         const uint32_t k = b.Cours(1);
         b.Ligne(GA::GA_Cours, k, GD::GD_IndisponibiliteSouple, W(1, 52), 5, 6);
         return k;
       },
       {{1, D::DiagAucun, "", ""}},
       TypeDiagnostics{D::DiagIndisponibiliteSoupleCours},
       M::meEvaluerCoursPlaceUnique,
       5},
      {"a wish on every day",
       [](Banc& b) {
         // The wish crosses from Monday, places 0 to 9, into Tuesday, and both days receive the
         // weight of 7. The next case uses the same places to show what a single place changes.
         const uint32_t k = b.Cours(1);
         b.Ligne(GA::GA_Cours, k, GD::GD_Voeu, W(1, 52), 8, 11);
         return k;
       },
       {{1, D::DiagAucun, "", "8:7 9:7 10:7 11:7"}}},
      {"a single place: the hard row on its day only, no wish",
       [](Banc& b) {
         // Place 12 is on Tuesday, places 10 to 19, so of the row 8 to 11 only 10 and 11 are
         // reported. The rule looks at the whole day of the place, not at 12 alone, and the wish
         // over the same places adds no value.
         const uint32_t k = b.Cours(1);
         b.Ligne(GA::GA_Cours, k, GD::GD_IndisponibiliteDure, W(1, 52), 8, 11);
         b.Ligne(GA::GA_Cours, k, GD::GD_Voeu, W(1, 52), 8, 11);
         return k;
       },
       {{1, D::DiagIndisponibiliteCours, "10-11", ""}},
       {},
       M::meEvaluerCoursPlaceUnique,
       12},
      {"a child: its father's rows",
       [](Banc& b) {
         // The father has to exist first because the child is created with its number. Each has a
         // row at a different place, so the result "7" shows that the father's row replaces the
         // child's own and is not added to it.
         const uint32_t pere = b.Cours(1, {}, P::CoursPere);
         const uint32_t fils = b.Cours(1, {}, P::CoursFils, pere);
         b.Ligne(GA::GA_Cours, pere, GD::GD_IndisponibiliteDure, W(1, 52), 7, 7);
         b.Ligne(GA::GA_Cours, fils, GD::GD_IndisponibiliteDure, W(1, 52), 8, 8);
         return fils;
       },
       {{1, D::DiagIndisponibiliteCours, "7"}}},
      {"the placed courses of its identifier draw it, half the grouping weight",
       [](Banc& b) {
         // Three courses share identifier 5: the one evaluated, one placed at 22 and one not
         // placed. Place 22 gets 9 / 2 = 4 in the evaluated weeks. Week 5 gets nothing although
         // the placed course is there too, since the evaluation stops at week 4.
         const uint32_t k = b.Cours(1);
         b.Modifier(k, [](TypeCours& c) { c.IdentifiantCours = 5; });
         const uint32_t pose = b.B.CoursPose(22, 1, W(1, 52), S::EnseignementNormal, TypeGenrePeriode::SemaineAB);
         b.Modifier(pose, [](TypeCours& c) { c.IdentifiantCours = 5; });
         const uint32_t nonPose = b.Cours(1);
         // Filling in Place does not make the course a placed one: 33 must stay without a value.
         b.Modifier(nonPose, [](TypeCours& c) {
           c.IdentifiantCours = 5;
           c.Place = 33;
         });
         return k;
       },
       {{1, D::DiagAucun, "", "22:4"}, {4, D::DiagAucun, "", "22:4"}, {5, D::DiagAucun, "", ""}}},
      {"no identifier draws nothing",
       [](Banc& b) {
         // Neither course is given an identifier. They must not count as sharing one for that,
         // otherwise 22 would receive a value here as well.
         const uint32_t k = b.Cours(1);
         b.B.CoursPose(22, 1, W(1, 52), S::EnseignementNormal, TypeGenrePeriode::SemaineAB);
         return k;
       },
       {{1, D::DiagAucun, "", ""}}},
  };
  // Each case has its own bench, so no row or course carries over to the next. The constraint is
  // made before the case adds its rows, so it has to pick up rows that arrive after it.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc b;
    b.AjouterCours();
    const uint32_t k = c.Preparer(b);
    b.Evaluer(k, W(1, 4), c.Inactifs, c.Mode, c.PlaceUnique);
    Verifier(b, c.Semaines);
  }
}

// --- the resource's rows --------------------------------------------------------------------------------

// Names the resources of a case: a teacher, a class with a part, a room in a group in a group, another
// room alone.
struct Ressources {
  // The rooms are nested two deep, Sa in Groupe and Groupe in Racine, so that following only one
  // level up would stop at Groupe and be noticed.
  explicit Ressources(Banc& b)
      : Pr(b.B.Professeur()),
        Cl(b.B.Classe()),
        Pa(b.B.Partie(Cl)),
        Sa(b.B.Salle()),
        Groupe(b.B.Salle(2)),
        Racine(b.B.Salle(3)) {
    b.B.MembreDeGroupeDeSalles(Groupe, Sa);
    b.B.MembreDeGroupeDeSalles(Racine, Groupe);
  }
  // The order of these fields matters: members are initialised in the order they are declared, and
  // Pa is made from Cl, so Cl must come before it.
  uint32_t Pr, Cl, Pa, Sa, Groupe, Racine;
};

TEST(ContraintesDisponibilites, TheResourcesRowsAndTheEstablishmentsFreeHalfDays) {
  struct Cas {
    const char* Nom;
    // Makes the course evaluated; the weeks evaluated are 1 to 4.
    std::function<uint32_t(Banc&, const Ressources&)> Preparer;
    std::vector<Semaine> Semaines;
    TypeDiagnostics Inactifs = {};
    // Chooses the substitutes' set, the one in which priorities can lift an unavailability.
    bool Substituts = false;
  };
  const Cas cas[] = {
      {"a teacher's hard row on its weeks",
       [](Banc& b, const Ressources& r) {
         // Week 3 is checked with DiagAucun, so it must be free of every reason and not only of
         // the hard one.
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_IndisponibiliteDure, W(1, 2), 3, 4);
         return b.Cours(1, {{G::Professeur, r.Pr}});
       },
       {{1, D::DiagIndisponibiliteDureRessource, "3-4"}, {3, D::DiagAucun, ""}}},
      {"a soft row, its reason on",
       [](Banc& b, const Ressources& r) {
         // Unlike a course's soft row, a resource's rules the places out without adding the -10
         // while its reason is on. The next case switches the reason off and the cost takes over.
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_IndisponibiliteSouple, W(1, 52), 3, 4);
         return b.Cours(1, {{G::Professeur, r.Pr}});
       },
       {{1, D::DiagIndisponibiliteSoupleProf, "3-4", ""}}},
      {"a soft row, its reason off: -10",
       [](Banc& b, const Ressources& r) {
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_IndisponibiliteSouple, W(1, 52), 3, 4);
         return b.Cours(1, {{G::Professeur, r.Pr}});
       },
       {{1, D::DiagAucun, "", "3:-10 4:-10"}},
       TypeDiagnostics{D::DiagIndisponibiliteSoupleProf}},
      {"a wish",
       [](Banc& b, const Ressources& r) {
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_Voeu, W(1, 52), 31, 32);
         return b.Cours(1, {{G::Professeur, r.Pr}});
       },
       {{2, D::DiagAucun, "", "31:5 32:5"}}},
      {"a class part: its class's rows",
       [](Banc& b, const Ressources& r) {
         // The course holds only the part and the rows are on the class, so both places can come
         // only from going from part to class. The soft one is reported under the class's reason.
         b.Ligne(GA::GA_Classe, r.Cl, GD::GD_IndisponibiliteDure, W(1, 52), 8, 8);
         b.Ligne(GA::GA_Classe, r.Cl, GD::GD_IndisponibiliteSouple, W(1, 52), 9, 9);
         return b.Cours(1, {{G::PartieDivision, r.Pa}});
       },
       {{1, D::DiagIndisponibiliteDureRessource, "8"}, {1, D::DiagIndisponibiliteSoupleClasse, "9"}}},
      {"a room in a group of a group: the outermost group's rows, not its own",
       [](Banc& b, const Ressources& r) {
         // Each level has a row at its own place. Only 8, the outermost group's, comes out; 9
         // would mean stopping one level too early, and 10 reading the room itself, whose soft
         // reason is on here.
         b.Ligne(GA::GA_Salle, r.Racine, GD::GD_IndisponibiliteDure, W(1, 52), 8, 8);
         b.Ligne(GA::GA_Salle, r.Groupe, GD::GD_IndisponibiliteDure, W(1, 52), 9, 9);
         b.Ligne(GA::GA_Salle, r.Sa, GD::GD_IndisponibiliteSouple, W(1, 52), 10, 10);
         return b.Cours(1, {{G::Salle, r.Sa}});
       },
       {{1, D::DiagAucun, "8"}}},
      {"the hard reason off: nothing at all, free half-days included",
       [](Banc& b, const Ressources& r) {
         // The soft reason is off too, because that is when a soft row would show as -10. If the
         // rule still ran, there would be -10 at 5 and 6, a wish of 5 at 7 and 8, and the free
         // Wednesday afternoon among the impossible places.
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_IndisponibiliteDure, W(1, 52), 3, 4);
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_IndisponibiliteSouple, W(1, 52), 5, 6);
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_Voeu, W(1, 52), 7, 8);
         TypeDemiJoursLibres libres{};
         // The first index is the half-day, 0 for the morning and 1 for the afternoon; the second
         // is the day counted from Monday as 0.
         libres[1][2] = true;
         b.B.Grille->InitialiserJoursLibres(libres);
         return b.Cours(1, {{G::Professeur, r.Pr}});
       },
       {{1, D::DiagAucun, "", ""}},
       TypeDiagnostics{D::DiagIndisponibiliteDureRessource, D::DiagIndisponibiliteSoupleProf}},
      {"free half-days: Monday morning, Wednesday afternoon, all Thursday; two places",
       [](Banc& b, const Ressources& r) {
         // The course takes two places, so a start just before a free half-day is lost too: from
         // 24 it would run into 25, the first place of Wednesday afternoon. Thursday, with both
         // halves free, is out from 30 to 39.
         TypeDemiJoursLibres libres{};
         libres[0][0] = true;
         libres[1][2] = true;
         libres[0][3] = libres[1][3] = true;
         b.B.Grille->InitialiserJoursLibres(libres);
         return b.Cours(2, {{G::Professeur, r.Pr}});
       },
       {{1, D::DiagIndisponibiliteEtablissement, "0-4,24-28,30-39"}}},
      {"a priority over a hard row, the normal set: no effect",
       [](Banc& b, const Ressources& r) {
         // These are the same three rows as in the next case, so the difference between the two
         // results comes from the kind of set alone.
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_IndisponibiliteDure, W(1, 4), 12, 12);
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_Priorite1, W(2, 2), 12, 12);
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_Priorite2, W(3, 3), 10, 13);
         return b.Cours(1, {{G::Professeur, r.Pr}});
       },
       {{1, D::DiagAucun, "12"}, {2, D::DiagAucun, "12"}, {3, D::DiagAucun, "12"}, {4, D::DiagAucun, "12"}}},
      {"a priority over a hard row, the substitutes' set: lifted on its weeks",
       [](Banc& b, const Ressources& r) {
         // Week 2 has a priority on exactly the hard place and week 3 a wider one of the other
         // kind, 10 to 13; each lifts place 12. Weeks 1 and 4 have no priority and keep it
         // impossible.
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_IndisponibiliteDure, W(1, 4), 12, 12);
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_Priorite1, W(2, 2), 12, 12);
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_Priorite2, W(3, 3), 10, 13);
         return b.Cours(1, {{G::Professeur, r.Pr}});
       },
       {{1, D::DiagAucun, "12"}, {2, D::DiagAucun, ""}, {3, D::DiagAucun, ""}, {4, D::DiagAucun, "12"}},
       {},
       true},
      {"a priority over a soft row whose reason is off: the cost stays",
       [](Banc& b, const Ressources& r) {
         // A priority lifts the ban on a place but not its cost: with the soft reason off there is
         // no ban left to lift, and -10 remains.
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_IndisponibiliteSouple, W(1, 4), 12, 12);
         b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_Priorite1, W(1, 4), 12, 12);
         return b.Cours(1, {{G::Professeur, r.Pr}});
       },
       {{1, D::DiagAucun, "", "12:-10"}},
       TypeDiagnostics{D::DiagIndisponibiliteSoupleProf},
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc b;
    const Ressources r(b);
    b.AjouterRessource(c.Substituts);
    const uint32_t k = c.Preparer(b, r);
    b.Evaluer(k, W(1, 4), c.Inactifs);
    Verifier(b, c.Semaines);
  }
}

// What a best-place evaluation is told.
class MeilleurePlaceEssai : public TEvaluationMeilleurePlace {
 public:
  // The lines belong to the test and are held by reference, because the recorder itself is handed
  // over to the set and the test keeps no pointer to it. The vector must therefore outlive the
  // evaluations.
  explicit MeilleurePlaceEssai(std::vector<std::string>& ALignes) : FLignes(ALignes) {}
  void Initialiser(G, uint32_t) override { FLignes.push_back("init"); }
  // Occupations are left out of the record, so the expected lists contain only what comes from
  // availability rows, between the start and the final call.
  void AjouterOccupation(uint32_t, uint32_t, uint32_t, const TypeDomaine&) override {}
  void AjouterVoeu(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) override {
    Noter("voeu", APremiere, ADerniere, ASemaines);
  }
  void AjouterIndisponibilite(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) override {
    Noter("dure", APremiere, ADerniere, ASemaines);
  }
  void AjouterIndisponibiliteSouple(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) override {
    Noter("souple", APremiere, ADerniere, ASemaines);
  }
  // Notes the call and leaves the values as they are.
  void Appliquer(TValeursPlaces&, const TContexteContraintesCours&, const TMasqueCours&, const TMasqueCours&,
                 const TypeDomaine&, uint32_t) override {
    FLignes.push_back("appliquer");
  }

 private:
  // A line reads as the kind, the places and the weeks, for instance "voeu 3-4" followed by the
  // weeks as text.
  void Noter(const char* AGenre, uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) {
    FLignes.push_back(std::string(AGenre) + " " + std::to_string(APremiere) + "-" + std::to_string(ADerniere) + " " +
                      ASemaines.ToString());
  }
  std::vector<std::string>& FLignes;
};

TEST(ContraintesDisponibilites, ABestPlaceEvaluationIsToldTheRowsOfTheResourcesItMeasures) {
  Banc b;
  const Ressources r(b);
  b.AjouterRessource();
  std::vector<std::string> lignes;
  b.Jeu->SetFabriqueEvaluationMeilleurePlace(
      [&](TBaseXiZYV&, uint32_t, const TypeDomaine&) { return std::make_unique<MeilleurePlaceEssai>(lignes); });
  // The weeks passed on are those shared by the row and the evaluation: 2 to 9 against 1 to 4
  // leaves 2 to 4.
  b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_Voeu, W(2, 9), 3, 4);
  b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_IndisponibiliteSouple, W(1, 52), 5, 5);
  // The row runs past the grid, whose last place is 49, so it must be told as 6 to 49. The
  // priority over place 6 neither shortens it nor appears as a line of its own.
  b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_IndisponibiliteDure, W(1, 52), 6, 60);
  b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_Priorite1, W(1, 52), 6, 6);
  // The wish is on the outermost group, whose rows are the ones the room follows. Its absence from
  // the record therefore means the room is not measured, not that its rows were looked up
  // elsewhere.
  b.Ligne(GA::GA_Salle, r.Racine, GD::GD_Voeu, W(1, 52), 7, 7);
  const uint32_t k = b.Cours(1, {{G::Professeur, r.Pr}, {G::Salle, r.Sa}});
  b.Evaluer(k, W(1, 4), {}, M::meEvaluerCoursMeilleurePlace);
  const std::string semaines = W(1, 4).ToString();
  // The comparison also fixes the order of the calls: the start, then the rows, then the
  // application.
  EXPECT_EQ(lignes, (std::vector<std::string>{"init", "voeu 3-4 " + W(2, 4).ToString(), "souple 5-5 " + semaines,
                                              "dure 6-49 " + semaines, "appliquer"}))
      << "the teacher's rows (cut to the grid, the priorities not among them), none of the room's";

  // The recorder only appends, so without this the first evaluation's lines would still be there.
  lignes.clear();
  b.Evaluer(k, W(1, 4));
  EXPECT_TRUE(lignes.empty()) << "no best place";
  // The evaluation is still started and applied when the hard reason is off; only the rows are
  // missing.
  b.Evaluer(k, W(1, 4), {D::DiagIndisponibiliteDureRessource}, M::meEvaluerCoursMeilleurePlace);
  EXPECT_EQ(lignes, (std::vector<std::string>{"init", "appliquer"})) << "the hard reason off: nothing";
}

TEST(ContraintesDisponibilites, TheSetsOwnResourceEvaluationWeighsATeachersWishOnce) {
  // Every weight 0 but the resource's wish: the evaluation adds the weight where the course meets a wish,
  // beside the constraint's own bonus, once.
  Banc b;
  const Ressources r(b);
  b.AjouterRessource();
  // This must come before the next line, as it also clears the wish's weight. It removes the
  // weights set by the bench, so nothing else can add to place 3.
  for (size_t i = 0; i < 11; ++i) b.B->FParametresCalculateur->SetOptionCalcul(static_cast<TypeGenreOption>(i), 0);
  b.B->FParametresCalculateur->SetOptionCalcul(TypeGenreOption::VoeuRessource, 5);
  b.Ligne(GA::GA_Professeur, r.Pr, GD::GD_Voeu, W(1, 52), 3, 3);
  const uint32_t k = b.Cours(1, {{G::Professeur, r.Pr}});
  b.Evaluer(k, W(1, 4), {}, M::meEvaluerCoursMeilleurePlace);
  // 5 from the constraint's bonus and 5 from the evaluation. No factory is given here, so it is
  // the set's own evaluation that runs; counting the wish twice there would give 15.
  EXPECT_EQ(b.Valeurs(1), "3:10");
  b.Evaluer(k, W(1, 4));
  EXPECT_EQ(b.Valeurs(1), "3:5") << "the constraint's bonus alone";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
