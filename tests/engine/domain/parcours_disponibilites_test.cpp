// The walks of availabilities over a small timetable base: an article's availabilities grouped by genre
// of availability, on a domain or forced, of one genre, of the current course; those that apply to a
// class part (its class's), to a room of a group of groups (the outermost group's), to a group (its
// components', with their parts' classes); a routine that throws leaves the tables where they were.
#include "engine/domain/parcours_disponibilites.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using GA = TypeGenreArticleDispo;
using GD = TypeGenreDisponibilite;

// Both bounds belong to the domain: S(10, 10) below is week 10 alone and still meets an
// availability of weeks 1 to 52.
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// Teacher P; class C with part C1, class D; group Gr of D and C1; room a in RG2, itself in RG; plain room
// d; course K. Availabilities of each, created out of genre order.
class ParcoursDisponibilites : public ::testing::Test {
 protected:
  // The order of creation matters here: several expected lists differ from it on purpose, so a
  // walk that merely followed creation order would fail.
  ParcoursDisponibilites() {
    P = B.Professeur();
    C = B.Classe();
    D = B.Classe();
    C1 = B.Partie(C);
    Gr = B.Groupe();
    // C1 enters Gr before D, yet the group case expects D's availability first: classes go before
    // parts whatever the order of entry.
    B.Composante(Gr, G::PartieDivision, C1);
    B.Composante(Gr, G::Classe, D);
    a = B.Salle();
    d = B.Salle();
    RG2 = B.Salle(2);
    RG = B.Salle(2);
    B.MembreDeGroupeDeSalles(RG2, a);
    B.MembreDeGroupeDeSalles(RG, RG2);
    K = B.Cours();
    // Created before both GD_Voeu of P, yet the walks are expected to give it after them.
    pDure = B.Disponibilite(GA::GA_Professeur, P, GD::GD_IndisponibiliteDure, S(20, 30));
    pVoeu1 = B.Disponibilite(GA::GA_Professeur, P, GD::GD_Voeu, S(1, 10));
    pVoeu2 = B.Disponibilite(GA::GA_Professeur, P, GD::GD_Voeu, S(40, 45));
    // An empty domain meets no other domain, so only the forced walk is expected to reach this
    // one.
    pVide = B.Disponibilite(GA::GA_Professeur, P, GD::GD_Priorite2, TypeDomaine::DomaineVide());
    // C1 gets no availability of its own, so cDure in the list for C1 can only have come through
    // its class.
    cDure = B.Disponibilite(GA::GA_Classe, C, GD::GD_IndisponibiliteDure, S(1, 52));
    dDure = B.Disponibilite(GA::GA_Classe, D, GD::GD_IndisponibiliteDure, S(1, 52));
    dVoeu = B.Disponibilite(GA::GA_Classe, D, GD::GD_Voeu, S(1, 52));
    rgDure = B.Disponibilite(GA::GA_Salle, RG, GD::GD_IndisponibiliteDure, S(1, 52));
    // Room a has its own as well, to show that the group's takes its place: the case of room a
    // expects rgDure without aDure.
    aDure = B.Disponibilite(GA::GA_Salle, a, GD::GD_IndisponibiliteDure, S(1, 52));
    dSalleDure = B.Disponibilite(GA::GA_Salle, d, GD::GD_IndisponibiliteDure, S(1, 52));
    kPriorite = B.Disponibilite(GA::GA_Cours, K, GD::GD_Priorite1, S(1, 52));
    // Ends at week 5, so a walk over week 10 takes kPriorite and leaves this one out.
    kVoeu = B.Disponibilite(GA::GA_Cours, K, GD::GD_Voeu, S(1, 5));
  }

  // The routine gets no argument and reads the table's current article, so a right list also
  // proves that the walk puts the table on each availability before the call. It holds a reference
  // to AVisites, which must outlive it; answering false lets the walk go on.
  std::function<bool()> Noter(std::vector<uint32_t>& AVisites) {
    return [this, &AVisites] {
      AVisites.push_back(B->FDisponibilite->NumArticleCourant());
      return false;
    };
  }

  TBaseZyvEssai B;
  uint32_t P = 0, C = 0, D = 0, C1 = 0, Gr = 0, a = 0, d = 0, RG2 = 0, RG = 0, K = 0;
  uint32_t pDure = 0, pVoeu1 = 0, pVoeu2 = 0, pVide = 0, cDure = 0, dDure = 0, dVoeu = 0, rgDure = 0, aDure = 0,
           dSalleDure = 0, kPriorite = 0, kVoeu = 0;
};

TEST_F(ParcoursDisponibilites, TheAvailabilitiesOfAnArticle) {
  struct TCas {
    const char* Nom;
    // Taking the routine as a parameter lets one loop run every form of walk with the same
    // recorder; the generic lambdas below receive it as a std::function.
    std::function<bool(std::function<bool()>)> Parcours;
    std::vector<uint32_t> Attendues;
  };
  const TCas cas[] = {
      {"grouped by genre of availability",
       [&](auto ARoutine) {
         return ParcoursDisponibilitesDeArticle(*B, GA::GA_Professeur, P, S(1, 52), false, ARoutine);
       },
       {pVoeu1, pVoeu2, pDure}},
      {"those that meet the domain",
       [&](auto ARoutine) {
         // Weeks 5 to 25 share 5 to 10 with pVoeu1 and 20 to 25 with pDure, but nothing with
         // pVoeu2, which starts at 40.
         return ParcoursDisponibilitesDeArticle(*B, GA::GA_Professeur, P, S(5, 25), false, ARoutine);
       },
       {pVoeu1, pDure}},
      {"forced: every one, without weeks too",
       [&](auto ARoutine) {
         // Week 5 alone meets only pVoeu1; the true argument brings in the others despite that,
         // with pVide last because its genre comes after GD_IndisponibiliteDure in the walk.
         return ParcoursDisponibilitesDeArticle(*B, GA::GA_Professeur, P, S(5, 5), true, ARoutine);
       },
       {pVoeu1, pVoeu2, pDure, pVide}},
      {"an empty domain",
       [&](auto ARoutine) {
         return ParcoursDisponibilitesDeArticle(*B, GA::GA_Professeur, P, TypeDomaine::DomaineVide(), false, ARoutine);
       },
       {}},
      {"one genre of availability",
       [&](auto ARoutine) {
         return ParcoursDisponibilitesDuGenreDeArticle(*B, GA::GA_Professeur, P, GD::GD_Voeu, S(1, 52), false,
                                                       ARoutine);
       },
       {pVoeu1, pVoeu2}},
      {"the current article of the class table",
       [&](auto ARoutine) {
         // This form takes no number, so the class table must stand on D before the call.
         B->FClasse->AccederParNumero(D);
         return ParcoursDisponibilitesDeArticleCourant(*B, GA::GA_Classe, S(1, 52), false, ARoutine);
       },
       {dVoeu, dDure}},
      {"the current course",
       [&](auto ARoutine) {
         B->FCours->AccederParNumero(K);
         return ParcoursDisponibilitesDuCoursCourant(*B, S(10, 10), false, ARoutine);
       },
       {kPriorite}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> visites;
    // The recorder never answers true, so a walk that reaches its end answers false, including the
    // one that visits nothing.
    EXPECT_FALSE(c.Parcours(Noter(visites)));
    EXPECT_EQ(visites, c.Attendues);
  }
  // The first true stops the walk, which answers it; the method form.
  std::vector<uint32_t> visites;
  EXPECT_TRUE(ParcoursDisponibilitesDeArticle(*B, GA::GA_Professeur, P, S(1, 52), false, [&] {
    visites.push_back(B->FDisponibilite->NumArticleCourant());
    return true;
  }));
  EXPECT_EQ(visites, (std::vector<uint32_t>{pVoeu1}));
  // The method form hands its void* argument to the method untouched; passing the object's own
  // address lets the method check that.
  struct TNoteur {
    TXiDisponibilite* Table;
    std::vector<uint32_t> Visites;
    bool Noter(void* AArgument) {
      EXPECT_EQ(AArgument, this);
      Visites.push_back(Table->NumArticleCourant());
      return false;
    }
  } noteur{B->FDisponibilite, {}};
  B->FCours->AccederParNumero(K);
  EXPECT_FALSE(
      ParcoursDisponibilitesDuGenreDuCoursCourant(*B, GD::GD_Voeu, S(1, 52), false, &noteur, noteur, &TNoteur::Noter));
  EXPECT_EQ(noteur.Visites, (std::vector<uint32_t>{kVoeu}));
  // The course table must still stand on K once the walk is over.
  EXPECT_EQ(NumeroArticleCourantDuGenreDispo(*B, GA::GA_Cours), K);
}

TEST_F(ParcoursDisponibilites, TheAvailabilitiesThatApplyToAResource) {
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Numero;
    // The genre of availability, whereas Genre above is that of the resource.
    GD Genre_;
    bool AvecComposantes;
    std::vector<uint32_t> Attendues;
  };
  // The two Gr cases differ only in AvecComposantes: without it the list is empty, with it D gives
  // dDure and C1 gives cDure through class C.
  const TCas cas[] = {
      {"a class part: its class's", G::PartieDivision, C1, GD::GD_IndisponibiliteDure, false, {cDure}},
      {"a room of a group of groups: the outermost group's", G::Salle, a, GD::GD_IndisponibiliteDure, false, {rgDure}},
      {"a room group inside a group: the outermost group's",
       G::Salle,
       RG2,
       GD::GD_IndisponibiliteDure,
       false,
       {rgDure}},
      {"a plain room: its own", G::Salle, d, GD::GD_IndisponibiliteDure, false, {dSalleDure}},
      {"a teacher: its own of that genre", G::Professeur, P, GD::GD_Voeu, false, {pVoeu1, pVoeu2}},
      {"a class: its own", G::Classe, D, GD::GD_Voeu, false, {dVoeu}},
      {"a group has none of its own", G::Groupe, Gr, GD::GD_IndisponibiliteDure, false, {}},
      {"a group with its components: classes, then the classes of parts",
       G::Groupe,
       Gr,
       GD::GD_IndisponibiliteDure,
       true,
       {dDure, cDure}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> visites;
    EXPECT_FALSE(ParcoursDisponibilitesDuGenreDeRessource(*B, c.Genre, c.Numero, c.Genre_, c.AvecComposantes, S(1, 52),
                                                          false, Noter(visites)));
    EXPECT_EQ(visites, c.Attendues);
  }
}

TEST_F(ParcoursDisponibilites, ARoutineThatThrowsLeavesTheTablesWhereTheyWere) {
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // is no routine answering bool.
  auto lancer = []() -> bool { throw std::runtime_error("routine"); };
  const std::pair<const char*, std::function<void()>> parcours[] = {
      {"an article", [&] { ParcoursDisponibilitesDeArticle(*B, GA::GA_Professeur, P, S(1, 52), false, lancer); }},
      {"a group's components",
       [&] {
         // Components are asked for because Gr has no availability of its own: without them the
         // routine would not be called and nothing would throw.
         ParcoursDisponibilitesDuGenreDeRessource(*B, G::Groupe, Gr, GD::GD_IndisponibiliteDure, true, S(1, 52), false,
                                                  lancer);
       }},
  };
  for (const auto& [nom, p] : parcours) {
    SCOPED_TRACE(nom);
    // kVoeu belongs to the course, which neither walk visits, so finding the table there
    // afterwards means it was put back.
    B->FDisponibilite->AccederParNumero(kVoeu);
    B->FGroupe->AccederParNumero(0);
    B->FClasse->AccederParNumero(C);
    B->FPartieDeClasse->AccederParNumero(0);
    EXPECT_THROW(p(), std::runtime_error);
    EXPECT_EQ(B->FDisponibilite->NumArticleCourant(), kVoeu);
    EXPECT_EQ(B->FGroupe->NumArticleCourant(), 0u);
    EXPECT_EQ(B->FClasse->NumArticleCourant(), C);
    EXPECT_EQ(B->FPartieDeClasse->NumArticleCourant(), 0u);
    // A position saved but not taken off the stack would show here even if the current articles
    // were right.
    EXPECT_TRUE(B->FDisponibilite->PileSauvegarde().EstVide());
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
