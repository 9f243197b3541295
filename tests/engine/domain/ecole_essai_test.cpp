// The small school of the engine's tests (`TEcoleEssai`) as the domain model's walks and queries see it:
// its counts, the two-occurrence teacher visited once with both relations, the room of three
// occurrences inside the outer room group, the parent's children, the linked parts and the group's
// components, the weeks A and B, the calendars' periods, the public holiday, the meal services, the site
// found through a course's room, one availability of each genre, and no resource held twice at a place.
// The current base that holds it: two holders made one inside the other each have a rank of their own,
// and a rank asked for that holds a base already is refused, the first holder keeping its base.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/jours_feries.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_disponibilites.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/ponderations_calendriers.h"
#include "engine/domain/salles.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using V = std::vector<uint32_t>;

// GoogleTest builds a new fixture object for every test, so a test may move the tables' current
// articles without disturbing the next one.
class EcoleEssai : public ::testing::Test {
 protected:
  TBaseZyvCourante B;
  // Must stay declared after B: members are built in declaration order and destroyed in reverse,
  // so the school is built on a base that already exists and goes before it.
  TEcoleEssai E{B};

  // The numbers the table stands on during a walk, in visit order.
  template <class TTable>
  static auto Noter(TTable& ATable, V& AVisites) {
    // Both references are captured, so the table and the vector must outlive the walk. The visitor
    // receives no argument and reads the current article instead, so the table handed over has to
    // be the one the walk moves along, such as FCours for a parent's children.
    return [&ATable, &AVisites] {
      AVisites.push_back(ATable.NumArticleCourant());
      // False lets the walk go on; the callers expect several numbers from a single walk.
      return false;
    };
  }
};

TEST_F(EcoleEssai, HoldsWhatItSays) {
  struct Cas {
    const char* Table;
    size_t Articles, Attendus;
  };
  // A table's count takes in all its kinds of article: the 7 rooms are five single rooms, the
  // three-occurrence group and the outer group, and the 7 courses include the parent and its two
  // children.
  const Cas cas[] = {
      {"teachers", B->FProfesseur->NombreArticles(), 3},
      {"classes", B->FClasse->NombreArticles(), 2},
      {"class parts", B->FPartieDeClasse->NombreArticles(), 4},
      {"links of parts", B->FRelationPartiesDeClasse->NombreArticles(), 2},
      {"groups", B->FGroupe->NombreArticles(), 1},
      {"rooms and room groups", B->FSalle->NombreArticles(), 7},
      {"sites", B->FSite->NombreArticles(), 2},
      {"courses", B->FCours->NombreArticles(), 7},
      {"parent-child links", B->FRelationCours->NombreArticles(), 2},
      {"calendars", B->FCalendrier->NombreArticles(), 2},
      {"calendar periods", B->FPeriodeCalendrier->NombreArticles(), 5},
      {"public holidays", B->FJourFerie->NombreArticles(), 1},
      {"subjects", B->FMatiere->NombreArticles(), 3},
      {"subject rules", B->FContrainteMatiereClasse->NombreArticles(), 2},
      {"availabilities", B->FDisponibilite->NombreArticles(), 5},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.Articles, c.Attendus) << c.Table;
  const TypeInfoGrilleCalcul info = [&] {
    TypeInfoGrilleCalcul i{};
    B->FParametresGrille->ExtractInfosBase(i);
    return i;
  }();
  EXPECT_EQ(info.PlacesParSemaine, 40u) << "5 days of 8 places";
  EXPECT_EQ(B->FSite->NumeroSitePrincipal(), E.SitePrincipal);
}

TEST_F(EcoleEssai, TheTwoOccurrenceTeacherIsVisitedOnceWithBothRelations) {
  EXPECT_EQ(NombreOccurrencesRessource(*B.B, G::Professeur, E.Profs[0]), 2u);
  EXPECT_EQ(NombreOccurrencesRessource(*B.B, G::Professeur, E.Profs[1]), 1u);
  // Filled by the visitor and read once the walk is over. Since fois starts at 0, the check for 2
  // also fails if no teacher is visited at all.
  std::vector<std::pair<G, uint32_t>> visites;
  uint32_t fois = 0;
  TypeDomaine semaines;
  ParcoursRessourcesDistinctesDeCoursSurDomaine(*B.B, E.CoursDouble, TypeDomaine::DomainePlein(),
                                                [&](TypeRessourceParcourue& ARessource) {
                                                  visites.emplace_back(ARessource.Genre, ARessource.Numero);
                                                  if (ARessource.Genre == G::Professeur) {
                                                    fois = ARessource.NombreOccurrencesDansCours;
                                                    semaines = ARessource.Domaine;
                                                  }
                                                  return false;
                                                });
  // Counting the pair, rather than merely finding it, catches a repeated visit: one visit per
  // relation would give 2 here and 4 resources in all below.
  EXPECT_EQ(std::count(visites.begin(), visites.end(), std::pair{G::Professeur, E.Profs[0]}), 1);
  EXPECT_EQ(visites.size(), 3u) << "the teacher, the class, the room";
  EXPECT_EQ(fois, 2u);
  // The weeks reported must be the union of the teacher's relations, so a domain taken from week A
  // or week B alone fails.
  EXPECT_TRUE(semaines == E.SemainesA + E.SemainesB);
}

TEST_F(EcoleEssai, TheThreeOccurrenceRoomLiesInsideTheOuterGroup) {
  EXPECT_TRUE(B->FSalle->EstUnGroupeDeSalles(E.Salle3));
  EXPECT_EQ(B->FSalle->Get(E.Salle3).NombreDOccurences, 3u);
  EXPECT_EQ(NombreOccurrencesRessource(*B.B, G::Salle, E.Salle3), 3u);
  TXiRelationSalles& liens = *B->FRelationSalles;
  EXPECT_EQ(liens.NumerosSallesDeGroupeNumero(E.Salle3),
            (V{E.SallesSimples[0], E.SallesSimples[1], E.SallesSimples[2]}));
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(liens.LaSalleFaitPartieDuGroupe(E.SallesSimples[i], E.Salle3)) << i;
    // Membership passes through nested groups: the room is in Salle3, Salle3 is in GroupeSalles,
    // so the room belongs to both.
    EXPECT_TRUE(liens.LaSalleFaitPartieDuGroupe(E.SallesSimples[i], E.GroupeSalles)) << i << ": nested";
    // The root is the outermost group, not the one that holds the room directly, which is Salle3
    // for these three.
    EXPECT_EQ(liens.NumeroGroupeDeSallesRacine(E.SallesSimples[i]), E.GroupeSalles) << i;
  }
  EXPECT_EQ(liens.NumeroGroupeDeSallesRacine(E.Salle3), E.GroupeSalles);
  // The fifth single room is the negative case; the fourth, by contrast, lies directly in the
  // outer group without passing through Salle3.
  EXPECT_FALSE(liens.LaSalleFaitPartieDuGroupe(E.SallesSimples[4], E.GroupeSalles));

  V simples, membres;
  // The bare SallesSimples is a walk option, not the school's array E.SallesSimples. With
  // Recursion the walk goes down into Salle3 and reports single rooms alone: three from there and
  // one from the outer group itself, four in all.
  ParcoursSallesDeGroupeDeSalles(*B.B, E.GroupeSalles, Noter(*B->FSalle, simples), SallesSimples | Recursion);
  // Sorted because the order in which nested and direct rooms are met is not part of what is
  // checked.
  std::sort(simples.begin(), simples.end());
  EXPECT_EQ(simples, (V{E.SallesSimples[0], E.SallesSimples[1], E.SallesSimples[2], E.SallesSimples[3]}));
  // Without Recursion, and asking for groups, the walk reports the nested group but none of the
  // rooms.
  ParcoursSallesDeGroupeDeSalles(*B.B, E.GroupeSalles, Noter(*B->FSalle, membres), GroupesDeSalles);
  EXPECT_EQ(membres, V{E.Salle3});
}

TEST_F(EcoleEssai, TheParentHasItsTwoChildren) {
  V fils;
  ParcoursFilsDeCours(*B.B, E.Pere, Noter(*B->FCours, fils));
  EXPECT_EQ(fils, (V{E.Fils[0], E.Fils[1]}));
  for (uint32_t f : E.Fils) {
    // The link is checked in both directions: the walk went from parent to children, and here each
    // child leads back to its parent.
    EXPECT_EQ(NumeroCoursPere(f), E.Pere);
    EXPECT_EQ(ParenteDeCours(f), TypeParenteCours::CoursFils);
    EXPECT_EQ(B->FCours->PlaceVraie(f), B->FCours->Get(E.Pere).Place) << "at the parent's place";
  }
  EXPECT_EQ(ParenteDeCours(E.Pere), TypeParenteCours::CoursPere);
}

TEST_F(EcoleEssai, PartsAreLinkedAcrossTheClassesAndTheGroupHasItsComponents) {
  // Part i is linked with part 2 + i: 0 with 2 and 1 with 3, each pair spanning the two classes.
  // Comparing the whole list also shows that a part is not reported among its own links.
  for (uint32_t i = 0; i < 2; ++i) {
    V liees;
    ParcoursPartiesLieesDePartie(*B.B, E.Parties[i], Noter(*B->FPartieDeClasse, liees));
    EXPECT_EQ(liees, V{E.Parties[2 + i]}) << i;
  }
  for (uint32_t c = 0; c < 2; ++c) {
    V parties;
    ParcoursPartiesDeClasse(*B.B, E.Classes[c], Noter(*B->FPartieDeClasse, parties));
    EXPECT_EQ(parties, (V{E.Parties[2 * c], E.Parties[2 * c + 1]})) << c;
  }
  // The components mix genres, a whole class and a single part of the other class, so the visitor
  // takes the genre and number from its argument; Noter could read the current article of one
  // table only.
  std::vector<std::pair<G, uint32_t>> composantes;
  ParcoursComposantesDeGroupe(*B.B, E.Groupe, [&](TypeRessourceParcourue& ARessource) {
    composantes.emplace_back(ARessource.Genre, ARessource.Numero);
    return false;
  });
  EXPECT_EQ(composantes,
            (std::vector<std::pair<G, uint32_t>>{{G::Classe, E.Classes[0]}, {G::PartieDivision, E.Parties[2]}}));
}

TEST_F(EcoleEssai, WeeksAlternateAAndBAndTheCalendarsCutTheYear) {
  TypeDomaine a, b, ab;
  DomaineDuGenrePeriode(*B.B, TypeGenrePeriode::SemaineA, a);
  DomaineDuGenrePeriode(*B.B, TypeGenrePeriode::SemaineB, b);
  DomaineDuGenrePeriode(*B.B, TypeGenrePeriode::SemaineAB, ab);
  EXPECT_TRUE(a == E.SemainesA);
  EXPECT_TRUE(b == E.SemainesB);
  // The product of two domains is their intersection and the sum their union: A and B share no
  // week, and together they give exactly the weeks asked for as AB.
  EXPECT_TRUE((a * b).EstVide());
  EXPECT_TRUE(a + b == ab);
  EXPECT_EQ(a.NombreSemaines(), 22);
  EXPECT_EQ(GenrePeriodeDeSemaine(*B.B, 1), TypeGenrePeriode::SemaineA);
  EXPECT_EQ(GenrePeriodeDeSemaine(*B.B, 2), TypeGenrePeriode::SemaineB);

  struct Cas {
    uint32_t Calendrier, Semaine, Periode;
  };
  // Weeks 22 and 23 sit on either side of the second calendar's cut, so a boundary shifted by one
  // week fails. The first calendar is sampled once in each of its periods.
  const Cas cas[] = {{E.Calendrier1, 1, E.Periodes1[0]},
                     {E.Calendrier1, 15, E.Periodes1[1]},
                     {E.Calendrier1, 44, E.Periodes1[2]},
                     {E.Calendrier2, 22, E.Periodes2[0]},
                     {E.Calendrier2, 23, E.Periodes2[1]}};
  for (const Cas& c : cas) {
    // The call also makes the period found the current article, which the next line reads; the
    // assertion stops the test before a number left by an earlier row could be compared.
    ASSERT_TRUE(AccederPeriodeCalendrierDeLaSemaine(c.Calendrier, c.Semaine)) << c.Semaine;
    EXPECT_EQ(B->FPeriodeCalendrier->NumArticleCourant(), c.Periode) << c.Semaine;
  }
  EXPECT_FALSE(AccederPeriodeCalendrierDeLaSemaine(E.Calendrier2, 45)) << "after the year";
  EXPECT_EQ(B->FClasse->Get(E.Classes[1]).NumeroCalendrier, E.Calendrier2);
}

TEST_F(EcoleEssai, HolidayMealServicesSitesAndSubjectRules) {
  // Half a day is added to show that a time within the holiday still counts, while 1.5 falls in
  // the following day, which is not a holiday.
  EXPECT_TRUE(EstUnJourFerie(*B.B, TEcoleEssai::JourFerie + 0.5));
  EXPECT_FALSE(EstUnJourFerie(*B.B, TEcoleEssai::JourFerie + 1.5));

  const TypeDemiPension& dp = B.Grille()->DemiPension();
  EXPECT_TRUE(dp.FActivation);
  for (const TypeServiceDemiPension& service : dp.FServices) {
    EXPECT_TRUE(service.FServiceActif);
    EXPECT_GE(service.FDebutService, dp.FDebutDemiPension);
    EXPECT_LE(service.FFinService, dp.FFinDemiPension);
  }

  EXPECT_EQ(NumeroSiteDeCours(E.CoursAnnexe, TypeDomaine::DomainePlein()), E.SiteAnnexe) << "through its room";
  EXPECT_EQ(NumeroSiteDeCours(E.CoursB, TypeDomaine::DomainePlein()), E.SitePrincipal);

  const TypeContrainteMatiereClasse regle = B->FContrainteMatiereClasse->Get(E.Regles[0]);
  EXPECT_EQ(regle.NumeroClasse, E.Classes[0]);
  EXPECT_EQ(regle.Incompatibilite, TypeIncompatibiliteMatiereClasse::MemeDemiJournee);
  EXPECT_EQ(B->FRelationClasseMatiere->NombreArticles(), 2u);
}

TEST_F(EcoleEssai, OneAvailabilityOfEachGenreFoundByItsWalk) {
  // Together with the 5 distinct genres counted at the end, these 5 rows mean that no genre
  // appears twice.
  ASSERT_EQ(E.Dispos.size(), 5u);
  std::set<TypeGenreDisponibilite> genres;
  for (const TEcoleEssai::Dispo& d : E.Dispos) {
    genres.insert(d.Genre);
    V vues;
    // The walk is narrowed by the owner's genre and number and by the availability's genre, so a
    // single number must come back.
    ParcoursDisponibilitesDuGenreDeArticle(*B.B, d.GenreArticle, d.Article, d.Genre, TypeDomaine::DomainePlein(), false,
                                           Noter(*B->FDisponibilite, vues));
    EXPECT_EQ(vues, V{d.Numero}) << static_cast<int>(d.Genre);
  }
  EXPECT_EQ(genres.size(), 5u) << "every genre";
}

// Whatever a relation holds, as class parts, teachers and single rooms: a class its parts, a group its
// components, a part itself and the parts linked with it, a room group its single rooms.
std::set<std::pair<G, uint32_t>> Tenues(TBaseXiZYV& ABase, G AGenre, uint32_t ANumero) {
  // A set, because one part can be reached by several paths. For the school's group, class 0 gives
  // parts 0 and 1 and, through their links, 2 and 3; the component part 2 then gives 2 and 0
  // again. The result is four parts, not six.
  std::set<std::pair<G, uint32_t>> tenues;
  auto partie = [&](uint32_t APartie) {
    tenues.insert({G::PartieDivision, APartie});
    ParcoursPartiesLieesDePartie(ABase, APartie, [&] {
      tenues.insert({G::PartieDivision, ABase.FPartieDeClasse->NumArticleCourant()});
      return false;
    });
  };
  // The inner walk over linked parts moves the current article of the same table, so the part's
  // number is read and passed by value before that walk starts.
  auto classe = [&](uint32_t AClasse) {
    ParcoursPartiesDeClasse(ABase, AClasse, [&] {
      partie(ABase.FPartieDeClasse->NumArticleCourant());
      return false;
    });
  };
  switch (AGenre) {
    case G::Classe: classe(ANumero); break;
    case G::PartieDivision: partie(ANumero); break;
    case G::Groupe:
      ParcoursComposantesDeGroupe(ABase, ANumero, [&](TypeRessourceParcourue& AComposante) {
        if (AComposante.Genre == G::Classe)
          classe(AComposante.Numero);
        else
          partie(AComposante.Numero);
        return false;
      });
      break;
    case G::Salle:
      // A room group is not entered under its own number but through its single rooms, so that a
      // group and one of its rooms used at the same place are seen as the same resource.
      if (!ABase.FSalle->EstUnGroupeDeSalles(ANumero)) tenues.insert({G::Salle, ANumero});
      ParcoursSallesDeGroupeDeSalles(
          ABase, ANumero,
          [&] {
            tenues.insert({G::Salle, ABase.FSalle->NumArticleCourant()});
            return false;
          },
          SallesSimples | Recursion);
      break;
    // Teachers hold just themselves; keeping the genre in the pair stops teacher 1 and room 1 from
    // being confused.
    default: tenues.insert({AGenre, ANumero}); break;
  }
  return tenues;
}

TEST_F(EcoleEssai, NoResourceIsHeldTwiceAtAPlace) {
  struct Tenue {
    uint32_t Famille, Place;
    TypeDomaine Semaines;
  };
  std::vector<std::pair<std::pair<G, uint32_t>, Tenue>> tenues;
  // Numbers start at 1 and NumeroMax is included; a number without an article gives null and is
  // skipped.
  for (uint32_t n = 1; n <= B->FRelationCoursRessource->NumeroMax(); ++n) {
    const auto* article = B->FRelationCoursRessource->GetArticle(n);
    if (!article) continue;
    const TypeRelationCoursRessource& r = article->FContenu;
    const TypeCours cours = B->FCours->Get(r.NumeroCours);
    ASSERT_EQ(cours.Etat, TypeEtatCours::Pose);
    // A parent and its children form one family under the parent's number. The children lie at the
    // parent's place, so without this they could be counted as clashing with it or with each
    // other.
    const uint32_t famille = cours.Parente == TypeParenteCours::CoursFils ? cours.NumeroCoursPere : r.NumeroCours;
    const uint32_t debut = B->FCours->PlaceVraie(r.NumeroCours);
    // One row per resource held and place covered: a course starting at place 10 with a Duree of 2
    // gives rows for 10 and 11. The weeks kept are those common to the relation and the course.
    for (const auto& tenue : Tenues(*B.B, r.GenreRessource, r.NumeroRessource))
      for (uint32_t p = debut; p < debut + cours.Duree; ++p)
        tenues.push_back({tenue, {famille, p, r.DomaineRelation * cours.DomaineCours}});
  }
  // Keeps the comparison below from passing merely because too few rows were gathered.
  EXPECT_GT(tenues.size(), 30u);
  for (size_t i = 0; i < tenues.size(); ++i)
    for (size_t j = i + 1; j < tenues.size(); ++j) {
      const auto& [ressource1, t1] = tenues[i];
      const auto& [ressource2, t2] = tenues[j];
      // Two families may share a resource at one place provided their weeks do not meet, for
      // instance one course in weeks A and the other in weeks B; pairs differing in resource or
      // place cannot clash.
      if (ressource1 != ressource2 || t1.Famille == t2.Famille || t1.Place != t2.Place) continue;
      EXPECT_TRUE((t1.Semaines * t2.Semaines).EstVide())
          << static_cast<int>(ressource1.first) << " " << ressource1.second << " at place " << t1.Place;
    }
}

TEST(BaseZyvCourante, EachHolderHasARankOfItsOwnAndARankHeldAlreadyIsRefused) {
  TBaseZyvCourante premiere;
  // Kept apart from the holder so that the later checks compare against the address as it was
  // before the second holder existed.
  TBaseXiZYV* const base = premiere.B;
  {
    TBaseZyvCourante seconde;
    EXPECT_NE(seconde.Rang(), premiere.Rang());
    EXPECT_NE(seconde.B, base);
    EXPECT_EQ(BaseZyvCourante(), seconde.B);
  }
  EXPECT_EQ(BaseXiDeRang(premiere.Rang()), base) << "the first's base not freed by the second's end";
  EXPECT_EQ(BaseZyvCourante(), base) << "the rank before put back";
  // C++ runs no destructor for an object whose constructor throws, so the refusal must leave the
  // current rank and the first base untouched by itself; the two checks that follow verify this.
  EXPECT_THROW(TBaseZyvCourante meme(premiere.Rang()), std::logic_error);
  EXPECT_EQ(BaseXiDeRang(premiere.Rang()), base);
  EXPECT_EQ(BaseZyvCourante(), base);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
