// The walks of a resource and its linked resources over a small timetable base: the visit orders of a
// class (containing groups, then the class, then its parts, a group of one part left out), of a group
// (its components, classes first), of a class part (groups, class, itself, related parts once), of a room
// in a group of groups (outermost group first, then every room below it; its direct group and siblings),
// a stop, a missing number; the parts of a partition, the partitions and parts of a class, the classes of
// a group, the forms of the current article and of a method, the room table put on a room's groups; a
// routine that throws leaves the tables where they were.
#include "engine/domain/parcours_ressources.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using TVisites = std::vector<std::pair<G, uint32_t>>;

// Class C with parts C1, C2, C3 and class D; group G1 of class C, G2 of part C1 only, G3 of D, C2 and C1
// (created in that order); part C1 is linked to C3, C2 and itself. Rooms: a and b in group RG2, RG2 and c
// in group RG, d alone.
class ParcoursRessources : public ::testing::Test {
 protected:
  // Entries are deliberately out of order: G3 receives C2, D, C1, the links of C1 go to C3 before
  // C2, and RG2 receives b before a. The lists expected below are sorted instead, so they can't
  // come from the order of entry.
  ParcoursRessources() {
    C = B.Classe();
    D = B.Classe();
    C1 = B.Partie(C);
    C2 = B.Partie(C);
    C3 = B.Partie(C);
    G1 = B.Groupe();
    G2 = B.Groupe();
    G3 = B.Groupe();
    B.Composante(G1, G::Classe, C);
    B.Composante(G2, G::PartieDivision, C1);
    B.Composante(G3, G::PartieDivision, C2);
    B.Composante(G3, G::Classe, D);
    B.Composante(G3, G::PartieDivision, C1);
    B.LienParties(C1, C3);
    B.LienParties(C1, C2);
    // The link of C1 to itself makes it reachable twice in a walk from C1, as the starting part
    // and as a related one; VisitOrders expects it once.
    B.LienParties(C1, C1);
    a = B.Salle();
    b = B.Salle();
    c = B.Salle();
    d = B.Salle();
    RG2 = B.Salle(2);
    RG = B.Salle(2);
    B.MembreDeGroupeDeSalles(RG2, b);
    B.MembreDeGroupeDeSalles(RG2, a);
    B.MembreDeGroupeDeSalles(RG, RG2);
    B.MembreDeGroupeDeSalles(RG, c);
  }

  // Runs one walk and returns the genre and number of each resource in the order visited. The
  // routine always answers false, so the list covers the whole walk; AResultat, when given,
  // receives the walk's answer.
  TVisites Visiter(G AGenre, uint32_t ANumero, TypeOptionsParcoursRessource AOptions, bool* AResultat = nullptr) {
    TVisites visites;
    const bool resultat = ParcoursRessourceNumero(
        *B, AGenre, ANumero,
        [&](TypeRessourceParcourue& AR) {
          visites.emplace_back(AR.Genre, AR.Numero);
          // During the call, the table of the resource's genre must stand on that resource, so a
          // routine may read the current article instead of looking it up by number.
          EXPECT_EQ(B->TableDuGenreRessource(AR.Genre)->NumArticleCourant(), AR.Numero);
          EXPECT_EQ(AR.Domaine, TypeDomaine::DomainePlein());
          return false;
        },
        nullptr, AOptions);
    if (AResultat) *AResultat = resultat;
    return visites;
  }

  TBaseZyvEssai B;
  uint32_t C = 0, D = 0, C1 = 0, C2 = 0, C3 = 0, G1 = 0, G2 = 0, G3 = 0;
  uint32_t a = 0, b = 0, c = 0, d = 0, RG2 = 0, RG = 0;
};

TEST_F(ParcoursRessources, VisitOrders) {
  // GroupeDeSallesEntier stays at its default here; the cases that want whole room groups set it
  // themselves.
  const TypeOptionsParcoursRessource tout{.AvecGroupesContenants = true, .AvecParents = true, .AvecLies = true};
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Numero;
    TypeOptionsParcoursRessource Options;
    TVisites Attendues;
  };
  // Containing groups are those that hold the starting resource itself: C yields G1 but not G3,
  // which holds only its parts, and C1 yields G2 and G3 but not G1. With whole room groups, a and
  // RG2 give the same list, since both walks climb to RG before going down; simple rooms come
  // before subgroups, hence c before RG2. With AvecParents alone the climb stops at the direct
  // group, so RG is absent.
  const TCas cas[] = {
      {"a class: its groups, itself, its parts",
       G::Classe,
       C,
       tout,
       {{G::Groupe, G1}, {G::Classe, C}, {G::PartieDivision, C1}, {G::PartieDivision, C2}, {G::PartieDivision, C3}}},
      {"a class alone", G::Classe, C, {}, {{G::Classe, C}}},
      {"a group: classes before parts",
       G::Groupe,
       G3,
       tout,
       {{G::Groupe, G3}, {G::Classe, D}, {G::PartieDivision, C1}, {G::PartieDivision, C2}}},
      {"a group without its components", G::Groupe, G3, {}, {{G::Groupe, G3}}},
      {"a part: groups, class, itself, related parts once",
       G::PartieDivision,
       C1,
       tout,
       {{G::Groupe, G2},
        {G::Groupe, G3},
        {G::Classe, C},
        {G::PartieDivision, C1},
        {G::PartieDivision, C2},
        {G::PartieDivision, C3}}},
      {"a room in a group of groups, whole groups",
       G::Salle,
       a,
       {.GroupeDeSallesEntier = true},
       {{G::Salle, RG}, {G::Salle, c}, {G::Salle, RG2}, {G::Salle, a}, {G::Salle, b}}},
      {"a room group inside a group, whole groups",
       G::Salle,
       RG2,
       {.GroupeDeSallesEntier = true},
       {{G::Salle, RG}, {G::Salle, c}, {G::Salle, RG2}, {G::Salle, a}, {G::Salle, b}}},
      {"a room with its direct group and its siblings",
       G::Salle,
       a,
       {.AvecParents = true, .AvecLies = true},
       {{G::Salle, RG2}, {G::Salle, a}, {G::Salle, b}}},
      {"a room group with its rooms",
       G::Salle,
       RG2,
       {.AvecLies = true},
       {{G::Salle, RG2}, {G::Salle, a}, {G::Salle, b}}},
      {"a room in a group, alone", G::Salle, a, {}, {{G::Salle, a}}},
      {"a plain room", G::Salle, d, tout, {{G::Salle, d}}},
  };
  // The loop variable is cas_ because c is already a room of the fixture and cas is the array.
  for (const TCas& cas_ : cas) {
    SCOPED_TRACE(cas_.Nom);
    // Starts at true so that the false expected below must come from the walk.
    bool resultat = true;
    EXPECT_EQ(Visiter(cas_.Genre, cas_.Numero, cas_.Options, &resultat), cas_.Attendues);
    EXPECT_FALSE(resultat);
  }
  bool resultat = true;
  // No resource has the number 999: the routine is not called, and the walk answers false as if it
  // had reached its end.
  EXPECT_TRUE(Visiter(G::Classe, 999, tout, &resultat).empty()) << "a missing number";
  EXPECT_FALSE(resultat);
}

TEST_F(ParcoursRessources, TheFirstTrueStopsTheWalk) {
  TVisites visites;
  EXPECT_TRUE(ParcoursRessourceNumero(*B, G::Classe, C,
                                      [&](TypeRessourceParcourue& AR) {
                                        visites.emplace_back(AR.Genre, AR.Numero);
                                        // True comes on the second visit, the class, after G1 got
                                        // false. The parts asked for by AvecLies would come next
                                        // and must not appear.
                                        return AR.Genre == G::Classe;
                                      },
                                      nullptr, {.AvecGroupesContenants = true, .AvecLies = true}));
  EXPECT_EQ(visites, (TVisites{{G::Groupe, G1}, {G::Classe, C}}));
}

TEST_F(ParcoursRessources, ARoutineThatThrowsLeavesEveryTableWhereItWas) {
  const std::pair<G, uint32_t> depart[] = {{G::Classe, C}, {G::PartieDivision, C1}, {G::Salle, a}, {G::Groupe, G3}};
  for (const auto& [genre, numero] : depart) {
    SCOPED_TRACE(static_cast<int>(genre));
    // Each table gets a known position before every walk, since one walk may move several of them.
    // Room d is in no group, so a walk from a has no reason to end on it.
    B->FClasse->AccederParNumero(D);
    B->FPartieDeClasse->AccederParNumero(C3);
    B->FGroupe->AccederParNumero(G2);
    B->FSalle->AccederParNumero(d);
    int appels = 0;
    EXPECT_THROW(
        ParcoursRessourceNumero(
            *B, genre, numero,
            [&](TypeRessourceParcourue&) -> bool {
              // Throwing on the second call catches the walk midway, after it has moved on from
              // its first resource. Every start offers at least two: G1 then C, G2 then G3, RG
              // then c, G3 then D.
              if (++appels == 2) throw std::runtime_error("routine");
              return false;
            },
            nullptr,
            {.GroupeDeSallesEntier = true, .AvecGroupesContenants = true, .AvecParents = true, .AvecLies = true}),
        std::runtime_error);
    EXPECT_EQ(B->FClasse->NumArticleCourant(), D);
    EXPECT_EQ(B->FPartieDeClasse->NumArticleCourant(), C3);
    EXPECT_EQ(B->FGroupe->NumArticleCourant(), G2);
    EXPECT_EQ(B->FSalle->NumArticleCourant(), d);
  }
}

// Walks of the structure: each visits the current article of one table.
TEST_F(ParcoursRessources, StructureWalks) {
  const uint32_t Pa = B.Partition(C), Pb = B.Partition(C), Pd = B.Partition(D);
  // q3 is created last but in Pa, so a walk of Pb that ignored the partition would give a third
  // part.
  const uint32_t q1 = B.PartieDePartition(C, Pb), q2 = B.PartieDePartition(C, Pb), q3 = B.PartieDePartition(C, Pa);
  (void)q3;
  std::vector<uint32_t> visites;
  // Each structure walk reports through one table, so the recorder is made for a given table and
  // reads its current article. It holds references to the table and to visites, both of which
  // outlive the walks.
  auto noter = [&](TXiCourant& ATable) {
    return [&visites, &ATable] {
      visites.push_back(ATable.NumArticleCourant());
      return false;
    };
  };
  struct TCas {
    const char* Nom;
    // The walks run later, inside the loop, so a case that needs a current article sets it in its
    // own lambda, just before the walk.
    std::function<bool()> Parcours;
    std::vector<uint32_t> Attendus;
  };
  TXiCourant& parties = *B->FPartieDeClasse;
  // The classes of G3 show the removal of duplicates: C is reached through both C1 and C2 but is
  // expected once.
  const TCas cas[] = {
      {"the parts of a partition, ascending",
       [&] { return ParcoursPartiesDePartition(*B, Pb, noter(parties)); },
       {q1, q2}},
      {"the partitions of a class", [&] { return ParcoursPartitionsDeClasse(*B, C, noter(*B->FPartition)); }, {Pa, Pb}},
      {"the partitions of the current class",
       [&] {
         B->FClasse->AccederParNumero(D);
         return ParcoursPartitionsDeClasseCourante(*B, noter(*B->FPartition));
       },
       {Pd}},
      {"the parts of the current partition",
       [&] {
         B->FPartition->AccederParNumero(Pa);
         return ParcoursPartiesDePartitionCourante(*B, noter(parties));
       },
       {q3}},
      {"the classes of a group: class components, then the classes of parts, each once",
       [&] { return ParcoursClassesDeGroupe(*B, G3, noter(*B->FClasse)); },
       {C, D}},
      {"the classes of the current group",
       [&] {
         // G2 holds no class, only part C1, so C can be found only through that part.
         B->FGroupe->AccederParNumero(G2);
         return ParcoursClassesDeGroupeCourant(*B, noter(*B->FClasse));
       },
       {C}},
      {"the parts of the current class",
       [&] {
         // D has partition Pd but no part, so the list must stay empty and the answer false.
         B->FClasse->AccederParNumero(D);
         return ParcoursPartiesDeClasseCourante(*B, noter(parties));
       },
       {}},
      {"the groups of the current part",
       [&] {
         B->FPartieDeClasse->AccederParNumero(C1);
         return ParcoursGroupesDeComposanteCourante(*B, G::PartieDivision, noter(*B->FGroupe));
       },
       {G2, G3}},
      {"the related parts of the current part",
       [&] {
         // Here C1 is in the list because of its link to itself: this walk gives the linked parts,
         // not the starting one.
         B->FPartieDeClasse->AccederParNumero(C1);
         return ParcoursPartiesLieesDePartieCourante(*B, noter(parties));
       },
       {C1, C2, C3}},
      {"the rooms of the current room group, recursively",
       [&] {
         // The flags ask for simple rooms, subgroups and descent into them: c, then RG2, then its
         // rooms a and b. RG, the start, is not visited.
         B->FSalle->AccederParNumero(RG);
         return ParcoursSallesDuGroupeDeSallesCourant(*B, noter(*B->FSalle),
                                                      SallesSimples | GroupesDeSalles | Recursion);
       },
       {c, RG2, a, b}},
      {"the components of the current group",
       [&] {
         B->FGroupe->AccederParNumero(G3);
         // Components are of two genres, held in two tables, so this routine takes the number from
         // its argument instead of one table's current article.
         return ParcoursComposantesDeGroupeCourant(*B, [&](TypeRessourceParcourue& AR) {
           visites.push_back(AR.Numero);
           return false;
         });
       },
       {D, C1, C2}},
  };
  for (const TCas& cas_ : cas) {
    SCOPED_TRACE(cas_.Nom);
    // The list is shared by the cases and must be emptied before each one.
    visites.clear();
    EXPECT_FALSE(cas_.Parcours());
    EXPECT_EQ(visites, cas_.Attendus);
  }
}

// Receiver for the method forms. Its list is never cleared, so several walks run in a row can be
// checked by a single comparison.
struct TNoteur {
  std::vector<uint32_t> Visites;
  // The argument must have been a TXiCourant* when it became a void*: the cast back does no
  // adjustment from a derived table type. The caller therefore converts FSalle to TXiCourant*
  // first.
  bool Noter(void* ADonnees) {
    Visites.push_back(static_cast<TXiCourant*>(ADonnees)->NumArticleCourant());
    return false;
  }
  bool NoterRessource(TypeRessourceParcourue& AR) {
    Visites.push_back(AR.Numero);
    return false;
  }
};

TEST_F(ParcoursRessources, MethodFormsAndTheRoomTablePutOnARoomsGroups) {
  TNoteur noteur;
  // AvecLies alone adds the parts after the class but not the group G1: C, C1, C2, C3.
  EXPECT_FALSE(
      ParcoursRessourceNumeroMethode(*B, G::Classe, C, nullptr, {.AvecLies = true}, noteur, &TNoteur::NoterRessource));
  // The form for the current resource takes its start from the group table; with no option set it
  // gives G1 alone.
  B->FGroupe->AccederParNumero(G1);
  EXPECT_FALSE(ParcoursRessourceCouranteMethode(*B, G::Groupe, nullptr, {}, noteur, &TNoteur::NoterRessource));
  EXPECT_FALSE(ParcoursSallesDeGroupeDeSallesMethode(*B, RG2, static_cast<TXiCourant*>(B->FSalle), SallesSimples,
                                                     noteur, &TNoteur::Noter));
  EXPECT_EQ(noteur.Visites, (std::vector<uint32_t>{C, C1, C2, C3, G1, a, b}));

  // Unlike the walks, these functions are meant to leave the room table moved, onto the group
  // found, when they answer true.
  struct TCas {
    const char* Nom;
    std::function<bool()> Acceder;
    bool Trouve;
    uint32_t Salle;
  };
  // RG2 is the direct group of a and RG the outermost one. RG is in no group, so asking for its
  // outermost group answers false instead of giving RG itself.
  const TCas cas[] = {
      {"the direct group of a room", [&] { return AccederGroupeDeSallesDeSalle(*B, a); }, true, RG2},
      {"the outermost group of a room", [&] { return AccederGroupeDeSallesRacineDeSalle(*B, a); }, true, RG},
      {"the outermost group of a group", [&] { return AccederGroupeDeSallesRacineDeSalle(*B, RG2); }, true, RG},
      {"a room in no group: the table stays", [&] { return AccederGroupeDeSallesDeSalle(*B, d); }, false, c},
      {"a top group has no group", [&] { return AccederGroupeDeSallesRacineDeSalle(*B, RG); }, false, c},
      {"the current room's group",
       [&] {
         // Replaces the starting position c set by the loop, because this form starts from the
         // current room.
         B->FSalle->AccederParNumero(b);
         return AccederGroupeDeSallesDeSalleCourante(*B);
       },
       true, RG2},
      {"the current room's outermost group",
       [&] {
         B->FSalle->AccederParNumero(b);
         return AccederGroupeDeSallesRacineDeSalleCourante(*B);
       },
       true, RG},
  };
  for (const TCas& cas_ : cas) {
    SCOPED_TRACE(cas_.Nom);
    // c is neither of the groups looked for, so a table still on c shows that a failed search did
    // not move it.
    B->FSalle->AccederParNumero(c);
    EXPECT_EQ(cas_.Acceder(), cas_.Trouve);
    EXPECT_EQ(B->FSalle->NumArticleCourant(), cas_.Salle);
  }
}

TEST_F(ParcoursRessources, AStructureWalkThatThrowsLeavesItsTableWhereItWas) {
  const uint32_t Pa = B.Partition(C);
  // Pa needs a part: with an empty partition the routine would not be called and nothing would
  // throw.
  B.PartieDePartition(C, Pa);
  auto lancer = []() -> bool { throw std::runtime_error("routine"); };
  const std::pair<const char*, std::function<void()>> parcours[] = {
      {"parts of a partition", [&] { ParcoursPartiesDePartition(*B, Pa, lancer); }},
      {"partitions of a class", [&] { ParcoursPartitionsDeClasse(*B, C, lancer); }},
      {"classes of a group", [&] { ParcoursClassesDeGroupe(*B, G3, lancer); }},
  };
  for (const auto& [nom, p] : parcours) {
    SCOPED_TRACE(nom);
    B->FClasse->AccederParNumero(D);
    B->FPartieDeClasse->AccederParNumero(C3);
    // Position 0 must be given back like any other: the walk over the partitions of C moves this
    // table to Pa before the routine throws.
    B->FPartition->AccederParNumero(0);
    EXPECT_THROW(p(), std::runtime_error);
    EXPECT_EQ(B->FClasse->NumArticleCourant(), D);
    EXPECT_EQ(B->FPartieDeClasse->NumArticleCourant(), C3);
    EXPECT_EQ(B->FPartition->NumArticleCourant(), 0u);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
