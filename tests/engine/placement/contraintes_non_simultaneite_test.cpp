// The non-simultaneity rules, each class in a set of its own run by the course evaluation on small bases:
// a resource that exists once (which resources, the cousin's week kind, the imposed cause, a class part
// and its class, the cousin's weeks, the permutation window), a room entry of several rooms (the rooms the
// course needs against those the courses at a place use, the imposed cause winning, not enough rooms at
// all, the rooms needed counted again when the course's relations change between two evaluations, a room
// of a group against the group's courses, a course of two places, a parent refused at the end of the
// count with the blockers of the place that runs out, a room group added to a course needing one room
// more); the reasons in the engine's store. Then both rules in one set against the naive
// reference on the placed base, as placed (one course in five imposed) and with its room-group courses
// crowded onto one place.
#include "engine/placement/contraintes_non_simultaneite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/placement/contraintes_matiere_classe.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "engine/placement/support/non_simultaneite_naive.h"
#include "kernel/support/xi_fixtures.h"
#include "model/params/support/base_placee.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using E = TypeEtatCours;
using P = TypeGenrePeriode;
using M = TypeModeEvaluationCours;
using Lignes = std::vector<std::string>;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// The weeks of the first (odd) or second (even) half of the fortnight between two weeks.
TypeDomaine Quinzaine(int ADebut, int AFin, int AReste) {
  TypeDomaine d;
  for (int w = ADebut; w <= AFin; ++w)
    if (w % 2 == AReste) d.Inclure(w);
  return d;
}
std::string S(const TypeDomaine& ADomaine) { return ADomaine.ToString(); }

// A small base (Monday to Friday, ten places a day, odd weeks first in the fortnight) with: teachers Pr
// (one occurrence) and Pr2 (two), a room s, a room group RG of three rooms a, b, c, a group RG2 of two
// rooms, a class C with parts C1, C2; a set holding one rule (the room-group rule in stages 3 and 4).
struct Essai : TJeuContraintesEssai {
  explicit Essai(bool AGroupe) {
    B.AlternerSemaines();
    Pr = B.Professeur();
    Pr2 = B.Professeur(2);
    s = B.Salle();
    RG = B.Salle(3);
    a = B.Salle();
    for (uint32_t membre : {a, B.Salle(), B.Salle()}) B.MembreDeGroupeDeSalles(RG, membre);
    RG2 = B.Salle(2);
    for (uint32_t membre : {B.Salle(), B.Salle()}) B.MembreDeGroupeDeSalles(RG2, membre);
    C = B.Classe();
    C1 = B.Partie(C);
    C2 = B.Partie(C);
    if (AGroupe) {
      const auto groupe = [&] {
        return Creer<TContrainteNonSimultaneiteGroupeDeSalles>(&*B, DiagnosticsGroupeDeSalles, D::DiagPicOccupation,
                                                               nullptr);
      };
      NouveauJeu({{3, groupe()}, {4, groupe()}});
    } else {
      NouveauJeu({{3, Creer<TContrainteNonSimultaneiteRessource>(&*B, DiagnosticsOccupation, D::DiagAucun, nullptr)}});
    }
  }

  // A course named in the lines, placed or not at a place (relative to its parent for a child).
  uint32_t Cours(const std::string& ANom, E AEtat, uint32_t APlace, uint32_t ADuree = 1, P APeriode = P::SemaineAB,
                 const TypeDomaine& ASemaines = W(1, 52), uint32_t APere = 0) {
    const uint32_t numero = CreerCours({.Etat = AEtat,
                                        .Place = APlace,
                                        .Duree = ADuree,
                                        .Semaines = ASemaines,
                                        .Periode = APeriode,
                                        .Parente = APere ? TypeParenteCours::CoursFils : TypeParenteCours::CoursSimple,
                                        .Pere = APere});
    Noms[numero] = ANom;
    return numero;
  }
  uint32_t Place(const std::string& ANom, uint32_t APlace, G AGenre, uint32_t ARessource, E AEtat = E::Pose,
                 P APeriode = P::SemaineAB) {
    const uint32_t k = Cours(ANom, AEtat, APlace, 1, APeriode);
    B.Relation(k, AGenre, ARessource, W(1, 52));
    return k;
  }
  // The course evaluated: unplaced, on every week, holding the resource on weeks 1 to 10.
  uint32_t Evalue(G AGenre, uint32_t ARessource, uint32_t ADuree = 1) {
    const uint32_t k = Cours("K", E::APoser, 0, ADuree);
    B.Relation(k, AGenre, ARessource, W(1, 10));
    return k;
  }

  // One line per place refused (out of the grid left aside): its weeks, each cause (with its weeks when
  // they differ), the blockers (together ones after a +).
  Lignes Evaluer(uint32_t ACours, M AMode = M::meEvaluerCoursPlacesPossibles) {
    TJeuContraintesEssai::Evaluer(ACours, W(1, 20), true, {}, AMode);
    return Lire();
  }
  Lignes Lire() {
    Lignes lignes;
    for (uint32_t p = 0; p < V.InfoBase().PlacesParSemaine; ++p) {
      const TypeDomaine refus = V.DomaineImpossible(p) - V.DomaineDuDiagnostic(p, D::DiagHorsGrille);
      if (refus.EstVide()) continue;
      std::string ligne = std::to_string(p) + " " + S(refus) + ":";
      const auto semaines = [&](const TypeDomaine& ASemaines) { return ASemaines == refus ? "" : S(ASemaines); };
      for (auto [d, nom] : {std::pair{D::DiagOccupe, "Occupe"}, std::pair{D::DiagOccupeVerrouilleDure, "Verrouille"},
                            std::pair{D::DiagPicOccupation, "Pic"}})
        if (const TypeDomaine c = V.DomaineDuDiagnostic(p, d); !c.EstVide())
          ligne += " " + std::string(nom) + semaines(c);
      for (const TGenant* g = V.GenantsParPlace().Premier(p); g; g = g->GenantSuivant())
        ligne += " " + Noms[g->NumeroGenant] + semaines(g->Domaine);
      for (const TGenant* g = V.GenantsCollectifsParPlace().Premier(p); g; g = g->GenantSuivant())
        ligne += " +" + Noms[g->NumeroGenant] + semaines(g->Domaine);
      lignes.push_back(ligne);
    }
    return lignes;
  }

  uint32_t Pr = 0, Pr2 = 0, s = 0, RG = 0, a = 0, RG2 = 0, C = 0, C1 = 0, C2 = 0;
  std::map<uint32_t, std::string> Noms;
};

struct Cas {
  const char* Nom;
  // Makes the courses and answers the one evaluated, with the lines expected.
  std::function<uint32_t(Essai&, Lignes&)> Preparer;
  M Mode = M::meEvaluerCoursPlacesPossibles;
};

void Jouer(bool AGroupe, const std::vector<Cas>& ACas) {
  for (const Cas& cas : ACas) {
    SCOPED_TRACE(cas.Nom);
    Essai e(AGroupe);
    Lignes attendues;
    const uint32_t k = cas.Preparer(e, attendues);
    EXPECT_EQ(e.Evaluer(k, cas.Mode), attendues);
  }
}

const std::string Semaines1a10 = S(W(1, 10));

// --- a resource that exists once ------------------------------------------------------------------------

TEST(NonSimultaneiteRessource, EachCousinForbidsTheStartsMeetingItsSpanOnItsWeeks) {
  Jouer(false,
        {
            {"a teacher of one occurrence: the starts of a two-place course meeting a two-place cousin",
             [](Essai& e, Lignes& l) {
               const uint32_t k = e.Evalue(G::Professeur, e.Pr, 2);
               e.B.Relation(e.Cours("c1", E::Pose, 12, 2), G::Professeur, e.Pr, W(1, 52));
               l = {"11 " + Semaines1a10 + ": Occupe c1", "12 " + Semaines1a10 + ": Occupe c1",
                    "13 " + Semaines1a10 + ": Occupe c1"};
               return k;
             }},
            {"a teacher of two occurrences is left to the counting rules",
             [](Essai& e, Lignes&) {
               const uint32_t k = e.Evalue(G::Professeur, e.Pr2);
               e.Place("c1", 12, G::Professeur, e.Pr2);
               return k;
             }},
            {"a room of one occurrence",
             [](Essai& e, Lignes& l) {
               const uint32_t k = e.Evalue(G::Salle, e.s);
               e.Place("c1", 12, G::Salle, e.s);
               l = {"12 " + Semaines1a10 + ": Occupe c1"};
               return k;
             }},
            {"a room entry of several rooms is left to the room-group rule",
             [](Essai& e, Lignes&) {
               const uint32_t k = e.Evalue(G::Salle, e.RG);
               e.Place("c1", 12, G::Salle, e.RG);
               return k;
             }},
            {"a class part meets its class's courses and its own, not its sister part's",
             [](Essai& e, Lignes& l) {
               const uint32_t k = e.Evalue(G::PartieDivision, e.C1);
               e.Place("classe", 12, G::Classe, e.C);
               e.Place("partie", 14, G::PartieDivision, e.C1);
               e.Place("soeur", 16, G::PartieDivision, e.C2);
               l = {"12 " + Semaines1a10 + ": Occupe classe", "14 " + Semaines1a10 + ": Occupe partie"};
               return k;
             }},
            {"a cousin of weeks A blocks the first weeks of the fortnight only, one of weeks B the second",
             [](Essai& e, Lignes& l) {
               const uint32_t k = e.Evalue(G::Classe, e.C);
               e.Place("a", 12, G::Classe, e.C, E::Pose, P::SemaineA);
               e.Place("b", 14, G::Classe, e.C, E::Pose, P::SemaineB);
               l = {"12 " + S(Quinzaine(1, 10, 1)) + ": Occupe a", "14 " + S(Quinzaine(1, 10, 0)) + ": Occupe b"};
               return k;
             }},
            {"a cousin of every week or of the fortnight blocks every week",
             [](Essai& e, Lignes& l) {
               const uint32_t k = e.Evalue(G::Classe, e.C);
               e.Place("ab", 12, G::Classe, e.C, E::Pose, P::SemaineAB);
               e.Place("q", 14, G::Classe, e.C, E::Pose, P::SemaineQ);
               l = {"12 " + Semaines1a10 + ": Occupe ab", "14 " + Semaines1a10 + ": Occupe q"};
               return k;
             }},
            {"an imposed cousin blocks as locked",
             [](Essai& e, Lignes& l) {
               const uint32_t k = e.Evalue(G::Professeur, e.Pr);
               e.Place("impose", 12, G::Professeur, e.Pr, E::Impose);
               l = {"12 " + Semaines1a10 + ": Verrouille impose"};
               return k;
             }},
            {"the cousin's weeks and its relation's bound it",
             [](Essai& e, Lignes& l) {
               const uint32_t k = e.Evalue(G::Professeur, e.Pr);
               e.B.Relation(e.Cours("c1", E::Pose, 12, 1, P::SemaineAB, W(3, 30)), G::Professeur, e.Pr, W(1, 6));
               l = {"12 " + S(W(3, 6)) + ": Occupe c1"};
               return k;
             }},
            {"a cousin in the permutation window spares its own place and names no blocker; one with its flag "
             "set blocks as usual",
             [](Essai& e, Lignes& l) {
               const uint32_t k = e.Evalue(G::Professeur, e.Pr, 2);
               const uint32_t permutable = e.Cours("permutable", E::Pose, 12, 2);
               e.B.Relation(permutable, G::Professeur, e.Pr, W(1, 52));
               const uint32_t marque = e.Cours("marque", E::Pose, 16, 1);
               e.B.Relation(marque, G::Professeur, e.Pr, W(1, 52));
               auto* table = Creer<TXiPermutations>();
               new nv_test_xi::TIndexParChamps(*table, 1, {"NumeroCours"}, true);
               table->CreerArticle(TypeArticlePermutation{permutable, {}, {}, 0});
               table->CreerArticle(TypeArticlePermutation{marque, {}, {}, 1});
               FenetrePermutation(*e.B).Attacher(table);
               l = {"11 " + Semaines1a10 + ": Occupe", "13 " + Semaines1a10 + ": Occupe",
                    "15 " + Semaines1a10 + ": Occupe marque", "16 " + Semaines1a10 + ": Occupe marque"};
               return k;
             },
             M::meEvaluerCoursPermutations},
        });
}

TEST(NonSimultaneiteRessource, TheReasonsGoToTheResourcesEntryOfTheEngineStore) {
  Essai e(false);
  const uint32_t k = e.Evalue(G::Professeur, e.Pr);
  e.Place("impose", 12, G::Professeur, e.Pr, E::Impose);
  e.Place("pose", 14, G::Professeur, e.Pr);
  e.Evaluer(k);
  const TDiagnostics& store = *e.Diagnostics();
  EXPECT_EQ(store.DiagnosticsRessourceNumeroDuGenre(G::Professeur, e.Pr, W(1, 10), 12),
            TypeDiagnostics{D::DiagOccupeVerrouilleDure});
  EXPECT_EQ(store.DiagnosticsRessourceNumeroDuGenre(G::Professeur, e.Pr, W(1, 10), 14), TypeDiagnostics{D::DiagOccupe});
  EXPECT_EQ(store.DiagnosticsEntree(W(1, 10), 14, TDiagnostics::EntreePourCours), TypeDiagnostics{})
      << "a reason of the resource, not of the course itself";
}

// --- a room entry of several rooms ------------------------------------------------------------------

TEST(NonSimultaneiteGroupeDeSalles, TheImposedCauseWinsOverTheOccupiedOne) {
  using C = TContrainteNonSimultaneiteGroupeDeSalles;
  EXPECT_EQ(C::CauseGroupeDeSalles({}), D::DiagAucun);
  EXPECT_EQ(C::CauseGroupeDeSalles({D::DiagPicOccupation}), D::DiagAucun);
  EXPECT_EQ(C::CauseGroupeDeSalles({D::DiagOccupe}), D::DiagOccupe);
  EXPECT_EQ(C::CauseGroupeDeSalles({D::DiagOccupeVerrouilleDure}), D::DiagOccupeVerrouilleDure);
  EXPECT_EQ(C::CauseGroupeDeSalles({D::DiagOccupe, D::DiagOccupeVerrouilleDure}), D::DiagOccupeVerrouilleDure);
}

TEST(NonSimultaneiteGroupeDeSalles, AStartIsRefusedWhereTheCoursesLeaveTooFewRooms) {
  // RG: three rooms; the course holds it through as many relations as it needs rooms.
  const auto evalue = [](Essai& e, uint32_t ABesoin, uint32_t ADuree = 1) {
    const uint32_t k = e.Cours("K", E::APoser, 0, ADuree);
    for (uint32_t i = 0; i < ABesoin; ++i) e.B.Relation(k, G::Salle, e.RG, W(1, 10));
    return k;
  };
  Jouer(true, {
                  {"a room of one occurrence is not the rule's",
                   [](Essai& e, Lignes&) {
                     const uint32_t k = e.Evalue(G::Salle, e.s);
                     e.Place("c1", 12, G::Salle, e.s);
                     return k;
                   }},
                  {"three rooms, one needed, two courses there: one left",
                   [&](Essai& e, Lignes&) {
                     const uint32_t k = evalue(e, 1);
                     e.Place("c1", 12, G::Salle, e.RG);
                     e.Place("c2", 12, G::Salle, e.RG);
                     return k;
                   }},
                  {"three rooms, two needed: one course leaves the two",
                   [&](Essai& e, Lignes&) {
                     const uint32_t k = evalue(e, 2);
                     e.Place("c1", 12, G::Salle, e.RG);
                     return k;
                   }},
                  {"three rooms, two needed: the second course exhausts them, refused as occupied and as a peak",
                   [&](Essai& e, Lignes& l) {
                     const uint32_t k = evalue(e, 2);
                     e.Place("c1", 12, G::Salle, e.RG);
                     e.Place("c2", 12, G::Salle, e.RG);
                     l = {"12 " + Semaines1a10 + ": Occupe Pic +c1 +c2"};
                     return k;
                   }},
                  {"an imposed course and a placed one at a place: the imposed cause",
                   [&](Essai& e, Lignes& l) {
                     const uint32_t k = evalue(e, 2);
                     e.Place("pose", 12, G::Salle, e.RG);
                     e.Place("impose", 12, G::Salle, e.RG, E::Impose);
                     l = {"12 " + Semaines1a10 + ": Verrouille Pic +pose +impose"};
                     return k;
                   }},
                  {"a course of weeks A counts on the first weeks of the fortnight only",
                   [&](Essai& e, Lignes& l) {
                     const uint32_t k = evalue(e, 3);
                     e.Place("a", 12, G::Salle, e.RG, E::Pose, P::SemaineA);
                     l = {"12 " + S(Quinzaine(1, 10, 1)) + ": Occupe Pic a"};
                     return k;
                   }},
                  {"fewer rooms than needed: every place refused from the start",
                   [](Essai& e, Lignes& l) {
                     const uint32_t k = e.Cours("K", E::APoser, 0);
                     for (int i = 0; i < 3; ++i) e.B.Relation(k, G::Salle, e.RG2, W(1, 10));
                     e.Place("c1", 12, G::Salle, e.RG2);
                     for (uint32_t p = 0; p < 50; ++p)
                       l.push_back(std::to_string(p) + " " + Semaines1a10 + ": Occupe" + (p == 12 ? " Pic c1" : ""));
                     return k;
                   }},
                  {"a room of a group: the courses holding the group itself count, not those of the room",
                   [](Essai& e, Lignes& l) {
                     const uint32_t k = e.Evalue(G::Salle, e.a);
                     for (const char* nom : {"g1", "g2", "g3"}) e.Place(nom, 12, G::Salle, e.RG);
                     for (const char* nom : {"h1", "h2"}) e.Place(nom, 14, G::Salle, e.RG);
                     e.Place("salle", 14, G::Salle, e.a);
                     l = {"12 " + Semaines1a10 + ": Occupe Pic +g1 +g2 +g3"};
                     return k;
                   }},
                  {"a course of two places: each start covering the exhausted place",
                   [&](Essai& e, Lignes& l) {
                     const uint32_t k = evalue(e, 2, 2);
                     e.Place("c1", 12, G::Salle, e.RG);
                     e.Place("c2", 12, G::Salle, e.RG);
                     l = {"11 " + Semaines1a10 + ": Occupe Pic +c1 +c2", "12 " + Semaines1a10 + ": Occupe Pic +c1 +c2"};
                     return k;
                   }},
              });
}

// The rooms a course needs, kept by the set from one evaluation to the next, are counted again once the
// course's relations change: the same set evaluates the course with one relation to a group of two
// rooms, then with three.
TEST(NonSimultaneiteGroupeDeSalles, TheRoomsNeededFollowTheCoursesRelationsFromOneEvaluationToTheNext) {
  Essai e(true);
  const uint32_t k = e.Cours("K", E::APoser, 0);
  e.B.Relation(k, G::Salle, e.RG2, W(1, 10));
  EXPECT_EQ(e.Evaluer(k), Lignes{});
  EXPECT_EQ(e.Evaluer(k), Lignes{});
  for (int i = 0; i < 2; ++i) e.B.Relation(k, G::Salle, e.RG2, W(1, 10));
  Lignes toutes;
  for (uint32_t p = 0; p < 50; ++p) toutes.push_back(std::to_string(p) + " " + Semaines1a10 + ": Occupe");
  EXPECT_EQ(e.Evaluer(k), toutes);
}

TEST(NonSimultaneiteGroupeDeSalles, AParentIsRefusedAtTheEndWhereItsChildrenLackRooms) {
  // The parent holds RG for two places: one child needs a room of it (the first, at offset 0, unless
  // said), the other none.
  const auto parent = [](Essai& e, uint32_t ADecalageSalle = 0) {
    const uint32_t pere = e.Cours("F", E::APoser, 0, 2);
    e.Modifier(pere, [](TypeCours& k) { k.Parente = TypeParenteCours::CoursPere; });
    e.B.Relation(pere, G::Salle, e.RG, W(1, 10));
    for (uint32_t decalage : {0u, 1u})
      e.B.Relation(e.Cours("f" + std::to_string(decalage + 1), E::APoser, decalage, 1, P::SemaineAB, W(1, 52), pere),
                   decalage == ADecalageSalle ? G::Salle : G::Professeur, decalage == ADecalageSalle ? e.RG : e.Pr,
                   W(1, 10));
    return pere;
  };
  Jouer(true,
        {
            {"two courses at a place leave a room: nothing refused",
             [&](Essai& e, Lignes&) {
               const uint32_t k = parent(e);
               for (const char* nom : {"c1", "c2"}) e.Place(nom, 13, G::Salle, e.RG);
               return k;
             }},
            {"three courses: the start whose first child lands there refused, with the cause and as a peak; not "
             "the one whose second child (no room) does",
             [&](Essai& e, Lignes& l) {
               const uint32_t k = parent(e);
               for (const char* nom : {"c1", "c2", "c3"}) e.Place(nom, 13, G::Salle, e.RG);
               l = {"13 " + Semaines1a10 + ": Occupe Pic +c1 +c2 +c3"};
               return k;
             }},
            {"the second child needs the room: the start one place earlier refused, blocked by the courses of the "
             "place that runs out",
             [&](Essai& e, Lignes& l) {
               const uint32_t k = parent(e, 1);
               for (const char* nom : {"c1", "c2", "c3"}) e.Place(nom, 13, G::Salle, e.RG);
               l = {"12 " + Semaines1a10 + ": Occupe Pic +c1 +c2 +c3"};
               return k;
             }},
            {"an imposed course among them: the imposed cause",
             [&](Essai& e, Lignes& l) {
               const uint32_t k = parent(e);
               e.Place("c1", 13, G::Salle, e.RG);
               e.Place("impose", 13, G::Salle, e.RG, E::Impose);
               e.Place("c3", 13, G::Salle, e.RG);
               l = {"13 " + Semaines1a10 + ": Verrouille Pic +c1 +impose +c3"};
               return k;
             }},
        });
}

TEST(NonSimultaneiteGroupeDeSalles, ARoomGroupAddedToACourseNeedsOneMoreRoomThanTheCoursesLeave) {
  for (const uint32_t pris : {2u, 3u}) {
    SCOPED_TRACE(pris);
    Essai e(true);
    e.B.AnneeComplete();
    const uint32_t k = e.Evalue(G::Professeur, e.Pr);
    for (uint32_t i = 0; i < pris; ++i) e.Place("c" + std::to_string(i + 1), 12, G::Salle, e.RG);
    e.B->FCours->AccederParNumero(k);
    e.Jeu->ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(G::Salle, e.RG, e.V, W(1, 10),
                                                                                    G::Salle, 0, true);
    EXPECT_EQ(e.Jeu->OccurrenceRessourceARemplacer(), 1u);
    EXPECT_EQ(e.Lire(), pris == 2 ? Lignes{} : Lignes{"12 " + Semaines1a10 + ": Occupe Pic +c1 +c2 +c3"})
        << "two of three rooms taken leave one for the room added; three leave none";
  }
}

// --- both rules against the naive reference on the placed base ---------------------------------------

struct Bilan {
  uint32_t Cours = 0, Occupe = 0, Verrouille = 0, Pic = 0;
};

// Every course, both rules, over the whole year: the engine's places and causes against the naive ones.
void Comparer(TBaseXiZYV& B, Bilan& bilan) {
  TEvaluationNonSimultaneite evaluation(B);
  TNonSimultaneiteNaive travail;
  TPlacesCausees naif;
  const TypeDomaine annee = TypeDomaine::DomainePlein();
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    if (!B.FCours->GetArticle(k)) continue;
    SCOPED_TRACE("course " + std::to_string(k));
    evaluation.Evaluer(k, annee);
    const TPlacesCausees moteur = LirePlacesCausees(evaluation.Valeurs);
    EvaluerNonSimultaneiteNaivement(B, k, annee, evaluation.Grille, travail, naif);
    for (uint32_t p = 0; p < moteur.Impossibles.size(); ++p) {
      ASSERT_EQ(S(moteur.Impossibles[p]), S(naif.Impossibles[p])) << "impossible weeks at place " << p;
      for (size_t d = 0; d < NombreDiagnostics; ++d)
        ASSERT_EQ(S(moteur.Causes[p][d]), S(naif.Causes[p][d])) << "cause " << d << " at place " << p;
    }
    EXPECT_EQ(EmpreinteCauses(evaluation.Valeurs), EmpreinteCauses(naif));
    ++bilan.Cours;
    const auto vu = [&](D ACause) {
      for (const auto& causes : moteur.Causes)
        if (!causes[static_cast<size_t>(ACause)].EstVide()) return 1u;
      return 0u;
    };
    bilan.Occupe += vu(D::DiagOccupe);
    bilan.Verrouille += vu(D::DiagOccupeVerrouilleDure);
    bilan.Pic += vu(D::DiagPicOccupation);
  }
}

void Modifier(TBaseXiZYV& B, uint32_t ACours, const std::function<void(TypeCours&)>& AFaire) {
  TypeCours c = B.FCours->Get(ACours);
  AFaire(c);
  B.FCours->ModifierArticle(ACours, c);
}

TEST(NonSimultaneiteGeneree, EveryCourseOfThePlacedBaseHasTheNaiveImpossibleWeeksAndCauses) {
  const base_placee::BasePlacee base(base_placee::TailleDifferentielle);
  TBaseXiZYV& B = *base.B;
  // One placed course in five imposed.
  for (size_t i = 0; i < base.Numeros.Cours.size(); i += 5)
    Modifier(B, base.Numeros.Cours[i], [](TypeCours& c) {
      if (c.Parente != TypeParenteCours::CoursFils) c.Etat = TypeEtatCours::Impose;
    });
  Bilan telle;
  Comparer(B, telle);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(telle.Cours, base.Bilan.Cours);
  EXPECT_GT(telle.Occupe, 0u);
  EXPECT_GT(telle.Verrouille, 0u);

  // The courses holding a room entry of several rooms crowded onto one place, so that groups run out.
  const std::vector<uint32_t>& salles = base.Numeros.Salles;
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
    const auto* r = B.FRelationCoursRessource->GetArticle(n);
    if (!r || r->FContenu.GenreRessource != G::Salle) continue;
    const auto* salle = B.FSalle->GetArticle(r->FContenu.NumeroRessource);
    if (!salle || salle->FContenu.NombreDOccurences < 2 ||
        std::find(salles.begin(), salles.end(), r->FContenu.NumeroRessource) == salles.end())
      continue;
    Modifier(B, r->FContenu.NumeroCours, [](TypeCours& c) { c.Place = 12; });
  }
  Bilan serree;
  Comparer(B, serree);
  ASSERT_FALSE(HasFailure());
  EXPECT_GT(serree.Pic, 0u);
  std::cout << telle.Cours << " courses; as placed: " << telle.Occupe << " with a place occupied, " << telle.Verrouille
            << " locked; crowded: " << serree.Occupe << " occupied, " << serree.Verrouille << " locked, " << serree.Pic
            << " with an occupation peak\n";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
