// The half-board service filling. The reads on the services (a table of service settings); the count of
// one class-day (a table of days: one free service counted, two or none not, inactive services and
// services past the window never free, flags no occupation, a removal on a 0 cell refused); when a
// course touches the window (one running over it does). On a small school with a hand-made table: the
// whole recomputation (a class's parts counted in it, the reserved empty class not), compared with the
// stored filling or stored one call per service; the load and the store; the incremental update for a
// course placed or removed matching a recomputation, and asking for one when a class is left without a
// free service or a cell to take out is at 0; half-board off changing nothing. On the placed generated
// base: after each step of a random sequence of removals and placements, the incrementally kept table is
// the recomputed one.
#include "engine/placement/remplissage_demi_pension.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "engine/domain/zyv_annuel.h"
#include "engine/placement/etat_moteur.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/params/service_parametres_grille.h"
#include "model/params/support/base_placee.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// The grid-parameters service: each store is noted ("ParametresGrille.Remplissage <service>") and, when
// applied, written through the block's setter.
class TServiceGrilleEssai : public TObjetInterfacable,
                            public TEnregistreurServices,
                            public virtual TNonAttendu<IServiceParametresGrille> {
  NV_CLASSE(TServiceGrilleEssai, TObjetInterfacable)
 public:
  TServiceGrilleEssai() : TObjetInterfacable(false) {}
  ~TServiceGrilleEssai() override { Desinscrire(); }

  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    Inscrire(ABase, {{IServiceParametresGrille::IID, static_cast<IServiceParametresGrille*>(this)}});
  }
  void ModifierDemiPensionServiceRemplissage(uint32_t ANumeroService, const TypeRemplissage& ARemplissage) override {
    if (Entrer("ParametresGrille.Remplissage " + N(ANumeroService)))
      FBase->FParametresGrille->SetDemiPensionServiceRemplissage(ANumeroService, ARemplissage);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceParametresGrille>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXiZYV* FBase = nullptr;
};

struct TService {
  uint32_t Debut, Fin;
  bool Actif;
};

// A half-board on and kept, its window and services.
TypeDemiPension DemiPension(uint32_t ADebut, uint32_t AFin, std::initializer_list<TService> AServices,
                            bool AActivation = true, bool ARepartition = true) {
  TypeDemiPension dp;
  dp.FActivation = AActivation;
  dp.FActivationRepartition = ARepartition;
  dp.FDebutDemiPension = ADebut;
  dp.FFinDemiPension = AFin;
  uint32_t s = 0;
  for (const TService& service : AServices) {
    dp.FServices[s].FDebutService = service.Debut;
    dp.FServices[s].FFinService = service.Fin;
    dp.FServices[s].FServiceActif = service.Actif;
    ++s;
  }
  return dp;
}

// The window is places 3 to 6 of the 10 of a day. Service 0 takes 3-4, service 1 5-6, service 2 (4-5)
// is inactive and service 3 (6-7) runs past the window.
TypeDemiPension DemiPensionEssai(bool AActivation = true, bool ARepartition = true) {
  return DemiPension(3, 7, {{3, 5, true}, {5, 7, true}, {4, 6, false}, {6, 8, true}}, AActivation, ARepartition);
}

TypeTableauRemplissage& Table(TBaseXiZYV& ABase) { return EtatMoteur(ABase).RemplissageDemiPension(); }

// The cells of one service that are not 0, as "week/day=count".
std::vector<std::string> NonNuls(const TypeRemplissage& ARemplissage) {
  std::vector<std::string> cellules;
  for (uint32_t w = 0; w < NombreSemainesRemplissage; ++w)
    for (uint32_t j = 0; j < NombreJoursHebdo; ++j)
      if (ARemplissage[w][j] != 0)
        cellules.push_back(std::to_string(w + 1) + "/" + std::to_string(j) + "=" + std::to_string(ARemplissage[w][j]));
  return cellules;
}

// --- Reads on the services ---

TEST(ServicesDemiPension, TheReadsOnTheServices) {
  struct Cas {
    const char* Nom;
    TypeDemiPension DP;
    uint32_t Fin, Debut, Duree, Couleur;
  };
  const uint32_t infini = static_cast<uint32_t>(EntierPlusInfini);
  const Cas cas[] = {
      {"no service active", DemiPension(3, 7, {}), 10, 0, 0, CouleurDemiPensionActive},
      {"inactive ones skipped, the duration stopped by the first",
       DemiPension(3, 7, {{3, 5, false}, {5, 7, true}, {4, 6, true}}), 6, 5, 0, CouleurDemiPensionActive},
      {"an empty service lasts for ever, the walk stops at service 2",
       DemiPension(3, 7, {{3, 5, true}, {5, 5, true}, {4, 6, false}, {6, 8, true}}), 5, 6, 2, CouleurDemiPensionActive},
      {"services ending before they start", DemiPension(3, 7, {{5, 4, true}, {6, 2, true}}), 2, 6, infini,
       CouleurDemiPensionActive},
      {"half-board off", DemiPension(3, 7, {{3, 5, true}, {5, 7, true}}, false), 5, 5, 0, CouleurDemiPensionInactive},
  };
  TBaseZyvEssai B;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    B.Grille->InitialiserDemiPension(c.DP);
    EXPECT_EQ(FinMinimaleServicesActifs(*B), c.Fin);
    EXPECT_EQ(DebutMaximalServicesActifs(*B), c.Debut);
    EXPECT_EQ(DureeMinimaleServicesActifs(*B), c.Duree);
    EXPECT_EQ(CouleurDemiPension(*B), c.Couleur);
  }
  EXPECT_EQ(CouleurDemiPensionActive, 0x00FF00u);
  EXPECT_EQ(CouleurDemiPensionInactive, 0xFF00FFu);
}

// --- One class-day ---

TEST(ServicesDemiPension, OneClassDayCountsInItsOnlyFreeService) {
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Occupees;  // places of the day holding a course
    int Service;                     // the service counted in, -1 none
    bool Probleme;
  };
  const Cas cas[] = {
      {"free day: two free services count nowhere", {}, -1, false},
      {"service 0 taken", {3}, 1, false},
      {"service 1 taken", {6}, 0, false},
      {"places outside the window change nothing", {0, 2, 7, 9}, -1, false},
      {"both taken, inactive service 2 free: no free service", {3, 6}, -1, true},
      {"the window full", {3, 4, 5, 6}, -1, true},
  };
  TBaseZyvEssai B;
  B.Grille->InitialiserDemiPension(DemiPensionEssai());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> jour(10, 0);
    for (uint32_t p : c.Occupees) jour[p] = 17;
    Table(*B) = {};
    EXPECT_EQ(CompterServicesDemiPensionJour(*B, jour.data(), 12, 3, true), c.Probleme);
    TypeTableauRemplissage attendu{};
    if (c.Service >= 0) attendu[c.Service][11][3] = 1;
    EXPECT_EQ(Table(*B), attendu);
    // Taking the day out again gives back the empty table; from 0 it is a problem.
    EXPECT_EQ(CompterServicesDemiPensionJour(*B, jour.data(), 12, 3, false), c.Probleme);
    EXPECT_EQ(Table(*B), TypeTableauRemplissage{});
    if (c.Service >= 0) {
      EXPECT_TRUE(CompterServicesDemiPensionJour(*B, jour.data(), 12, 3, false));
    }
    EXPECT_EQ(Table(*B), TypeTableauRemplissage{}) << "a cell at 0 stays at 0";
  }
}

TEST(ServicesDemiPension, FlagsAreNoOccupationAndABadDayIsAProblem) {
  TBaseZyvEssai B;
  B.Grille->InitialiserDemiPension(DemiPensionEssai());
  std::vector<uint32_t> jour(10, 0);
  jour[3] = CaseZyvPlusieursCours;
  jour[5] = CaseZyvIndispoDure | CaseZyvVoeu;
  EXPECT_FALSE(CompterServicesDemiPensionJour(*B, jour.data(), 52, 6, true));
  EXPECT_EQ(Table(*B)[1][51][6], 1u) << "a hard unavailability leaves the place free";
  for (const auto& [semaine, jourSemaine] : {std::pair{0u, 0u}, {53u, 0u}, {1u, 7u}}) {
    SCOPED_TRACE(std::to_string(semaine) + "/" + std::to_string(jourSemaine));
    EXPECT_TRUE(CompterServicesDemiPensionJour(*B, jour.data(), semaine, jourSemaine, true));
  }
  EXPECT_TRUE(CompterServicesDemiPensionJour(*B, nullptr, 1, 0, true));

  // No window: nothing is free.
  B.Grille->InitialiserDemiPension(DemiPension(3, 0, {{3, 5, true}}));
  EXPECT_TRUE(CompterServicesDemiPensionJour(*B, jour.data(), 1, 0, true));
  B.Grille->InitialiserDemiPension(DemiPension(6, 6, {{3, 5, true}}));
  EXPECT_TRUE(CompterServicesDemiPensionJour(*B, jour.data(), 1, 0, true));
  // A window past the end of the day is read up to the day's end only.
  B.Grille->InitialiserDemiPension(DemiPension(8, 40, {{8, 10, true}}));
  Table(*B) = {};
  EXPECT_FALSE(CompterServicesDemiPensionJour(*B, jour.data(), 1, 0, true));
  EXPECT_EQ(Table(*B)[0][0][0], 1u);
}

TEST(ServicesDemiPension, ACourseTouchesTheWindowWhenItsPlacesMeetIt) {
  struct Cas {
    G Genre;
    uint32_t Place, DureeMoins1;
    bool Touche;
  };
  const Cas cas[] = {
      {G::Classe, 2, 0, false},     {G::Classe, 2, 1, true}, {G::Classe, 6, 3, true},
      {G::Classe, 7, 0, false},     {G::Classe, 1, 7, true}, {G::PartieDivision, 4, 0, true},
      {G::Professeur, 4, 0, false}, {G::Salle, 4, 0, false}, {G::Groupe, 4, 0, false},
  };
  TBaseZyvEssai B;
  B.Grille->InitialiserDemiPension(DemiPensionEssai());
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Genre)) + " " + std::to_string(c.Place) + "+" +
                 std::to_string(c.DureeMoins1));
    EXPECT_EQ(CoursToucheDemiPension(*B, c.Genre, c.Place, c.DureeMoins1), c.Touche);
  }
  B.Grille->InitialiserDemiPension(DemiPensionEssai(false));
  EXPECT_FALSE(CoursToucheDemiPension(*B, G::Classe, 4, 0)) << "half-board off";
}

// --- A small school ---

// Monday to Friday, ten places a day, the half-board of DemiPensionEssai. Class C1 has a course on
// places 3-4 of Monday on weeks 1 to 10 (service 1 alone free) and a hard unavailability over the
// window on Friday; a part of C2 has one on place 5 of Tuesday every week (service 0 alone free); C3 one
// over the window on Wednesday (no free service); the reserved empty class one on places 3-4 of
// Thursday, which is never counted.
class RemplissageDemiPension : public ::testing::Test {
 protected:
  RemplissageDemiPension() {
    B.Grille->InitialiserDemiPension(DemiPensionEssai());
    B->FParametresCalculateur->SetRepartitionServicesDP(false);
    const uint32_t vide = B.Article(B->FClasse, [](TypeClasse& c) { c.Nom = ""; });
    B->FClasse->SetNumeroArticleVide(vide);
    C1 = B.Classe();
    C2 = B.Classe();
    C3 = B.Classe();
    P2 = B.Partie(C2);
    Prof2 = B.Professeur(2);
    K1 = Cours(C1, G::Classe, 3, 2, SemainesEssai(1, 10));
    K2 = Cours(P2, G::PartieDivision, 10 + 5, 1, SemainesEssai(1, 52));
    Cours(C3, G::Classe, 20 + 3, 4, SemainesEssai(1, 52));
    Cours(vide, G::Classe, 30 + 3, 2, SemainesEssai(1, 52));
    B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Classe, C1, TypeGenreDisponibilite::GD_IndisponibiliteDure,
                             SemainesEssai(1, 52), 40 + 3, 40 + 6);
    Service.Enregistrer(&*B);
  }
  // A placed course of the resource, with a teacher of two occurrences first among its relations.
  uint32_t Cours(uint32_t ARessource, G AGenre, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    const uint32_t cours =
        B.CoursPose(APlace, ADuree, ASemaines, TypeStatutCours::EnseignementNormal, TypeGenrePeriode::SemaineAB);
    Relations[cours] = {B.Relation(cours, G::Professeur, Prof2, ASemaines),
                        B.Relation(cours, AGenre, ARessource, ASemaines)};
    return cours;
  }
  void Deplacer(uint32_t ACours, uint32_t APlace) {
    TypeCours c = B->FCours->Get(ACours);
    c.Place = APlace;
    c.Etat = APlace < 50 ? TypeEtatCours::Pose : TypeEtatCours::APoser;
    B->FCours->ModifierArticle(ACours, c);
  }
  // The incremental update for the course as it is, then the table compared with a recomputation.
  bool Controler(uint32_t ACours, bool AIncrementer) {
    const TypeCours c = B->FCours->Get(ACours);
    return ControlerDemiPensionDesClasses(*B, Relations[ACours], c.Place, c.Duree, c.DomaineCours, AIncrementer,
                                          c.DomaineCours);
  }
  TypeTableauRemplissage Recalcule() {
    const TypeTableauRemplissage garde = Table(*B);
    CalculerRemplissageDemiPension(*B, true);
    const TypeTableauRemplissage recalcule = Table(*B);
    Table(*B) = garde;
    return recalcule;
  }
  static TypeTableauRemplissage TableALaMain() {
    TypeTableauRemplissage t{};
    for (uint32_t w = 1; w <= 10; ++w) t[1][w - 1][0] = 1;
    for (uint32_t w = 1; w <= 52; ++w) t[0][w - 1][1] = 1;
    return t;
  }

  TBaseZyvEssai B;
  TServiceGrilleEssai Service;
  uint32_t C1 = 0, C2 = 0, C3 = 0, P2 = 0, Prof2 = 0, K1 = 0, K2 = 0;
  std::map<uint32_t, TCardinalDynArray> Relations;
};

TEST_F(RemplissageDemiPension, TheWholeFillingIsTheHandTable) {
  EXPECT_FALSE(CalculerRemplissageDemiPension(*B, true)) << "nothing stored yet";
  EXPECT_EQ(Table(*B), TableALaMain());
  EXPECT_TRUE(Service.Appels.empty()) << "comparing stores nothing";

  EXPECT_TRUE(CalculerRemplissageDemiPension(*B, false));
  EXPECT_EQ(Service.Appels,
            (std::vector<std::string>{"ParametresGrille.Remplissage 0", "ParametresGrille.Remplissage 1",
                                      "ParametresGrille.Remplissage 2", "ParametresGrille.Remplissage 3"}));
  for (uint32_t s = 0; s < NombreServicesDemiPension; ++s)
    EXPECT_EQ(NonNuls(B.Grille->DemiPension().FServices[s].FRemplissage), NonNuls(TableALaMain()[s])) << s;
  Table(*B) = {};
  EXPECT_TRUE(CalculerRemplissageDemiPension(*B, true)) << "the stored filling is the computed one";

  B.Grille->SetDemiPensionServiceRemplissage(3, 40, 4, 1);
  EXPECT_FALSE(CalculerRemplissageDemiPension(*B, true)) << "a cell of the last service differs";
}

TEST_F(RemplissageDemiPension, TheCalculatorsFlagAloneKeepsTheFilling) {
  B.Grille->InitialiserDemiPension(DemiPensionEssai(true, false));
  B->FParametresCalculateur->SetRepartitionServicesDP(true);
  EXPECT_TRUE(RemplissageDemiPensionMaintenu(*B));
  EXPECT_FALSE(CalculerRemplissageDemiPension(*B, true));
  EXPECT_EQ(Table(*B), TableALaMain());
}

TEST_F(RemplissageDemiPension, HalfBoardOffChangesNothing) {
  TypeTableauRemplissage sept{};
  for (TypeRemplissage& service : sept)
    for (auto& semaine : service) semaine.fill(7);
  for (const bool activation : {false, true}) {
    SCOPED_TRACE(activation ? "no distribution flag" : "half-board off");
    B.Grille->InitialiserDemiPension(DemiPensionEssai(activation, false));
    EXPECT_FALSE(RemplissageDemiPensionMaintenu(*B));
    Table(*B) = sept;
    EXPECT_TRUE(CalculerRemplissageDemiPension(*B, true));
    EXPECT_TRUE(CalculerRemplissageDemiPension(*B, false));
    Deplacer(K1, 6);
    EXPECT_FALSE(Controler(K1, true));
    EXPECT_EQ(Table(*B), sept);
    EXPECT_TRUE(Service.Appels.empty());
    Deplacer(K1, 3);
  }
}

TEST_F(RemplissageDemiPension, TheLoadAndTheStore) {
  B.Grille->SetDemiPensionServiceRemplissage(2, 7, 1, 5);
  Table(*B)[0][0][0] = 9;
  ChargerRemplissageDemiPension(*B);
  TypeTableauRemplissage attendu{};
  attendu[2][6][1] = 5;
  EXPECT_EQ(Table(*B), attendu);

  Table(*B)[3][51][4] = 2;
  StockerRemplissageDemiPension(*B);
  EXPECT_EQ(Service.Appels.size(), 4u);
  EXPECT_EQ(B.Grille->DemiPension().FServices[3].FRemplissage[51][4], 2u);
  EXPECT_EQ(B.Grille->DemiPension().FServices[2].FRemplissage[6][1], 5u);

  Service.Reponse = TypeReponseDouble::Lever;
  EXPECT_THROW(StockerRemplissageDemiPension(*B), Exception) << "the service's failure reaches the caller";
}

TEST(ServicesDemiPension, NoServiceNoStore) {
  TBaseZyvEssai B;
  B.Grille->InitialiserDemiPension(DemiPensionEssai());
  Table(*B)[0][0][0] = 3;
  StockerRemplissageDemiPension(*B);
  EXPECT_EQ(B.Grille->DemiPension().FServices[0].FRemplissage[0][0], 0u);
}

TEST_F(RemplissageDemiPension, APlacementOrARemovalKeepsTheTableARecomputationGives) {
  CalculerRemplissageDemiPension(*B, true);
  // C1 on Monday, weeks 11 to 20, had both services free: a course on place 6 leaves service 0 alone.
  const uint32_t k6 = Cours(C1, G::Classe, 6, 1, SemainesEssai(11, 20));
  EXPECT_FALSE(Controler(k6, true));
  EXPECT_EQ(NonNuls(Table(*B)[0]).size(), 52u + 10u);
  EXPECT_EQ(Table(*B), Recalcule());

  // K1 moved from places 3-4 to 6 on weeks 1 to 10: service 0 instead of service 1, in two steps.
  EXPECT_FALSE(Controler(K1, false));
  Deplacer(K1, 50);
  EXPECT_EQ(Table(*B), Recalcule());
  Deplacer(K1, 6);
  EXPECT_FALSE(Controler(K1, true));
  EXPECT_EQ(Table(*B), Recalcule());
  EXPECT_EQ(Table(*B)[1], TypeRemplissage{});

  // A course of the part on Tuesday's service 1 place, whose class already eats in service 0: the part's
  // course counted with its class, nothing changes.
  const uint32_t k7 = Cours(P2, G::PartieDivision, 10 + 6, 1, SemainesEssai(1, 52));
  const TypeTableauRemplissage avant = Table(*B);
  EXPECT_FALSE(Controler(k7, true));
  EXPECT_EQ(Table(*B), avant);
}

TEST_F(RemplissageDemiPension, NoFreeServiceOrARemovalOnAZeroCellAsksForARecomputation) {
  CalculerRemplissageDemiPension(*B, true);
  // C1 eats in service 1 on Monday, weeks 1 to 10: a course on place 5 leaves it no service.
  const uint32_t k7 = Cours(C1, G::Classe, 5, 1, SemainesEssai(1, 10));
  EXPECT_TRUE(Controler(k7, true));
  // Over the whole window: touching it, and no service left.
  Deplacer(k7, 50);
  CalculerRemplissageDemiPension(*B, true);
  const uint32_t k8 = Cours(C1, G::Classe, 1, 8, SemainesEssai(1, 10));
  EXPECT_TRUE(Controler(k8, true));
  Deplacer(k8, 50);

  // The working table emptied: removing K2 finds its class's cell at 0.
  Table(*B) = {};
  EXPECT_TRUE(Controler(K2, false));
}

TEST_F(RemplissageDemiPension, ARelationOutsideTheDomainsOrAPlaceOutsideTheGridIsPassedOver) {
  CalculerRemplissageDemiPension(*B, true);
  const TypeTableauRemplissage avant = Table(*B);
  const uint32_t k6 = Cours(C1, G::Classe, 6, 1, SemainesEssai(11, 20));
  EXPECT_FALSE(
      ControlerDemiPensionDesClasses(*B, Relations[k6], 6, 1, SemainesEssai(30, 40), true, SemainesEssai(11, 20)));
  EXPECT_FALSE(
      ControlerDemiPensionDesClasses(*B, Relations[k6], 6, 1, SemainesEssai(11, 20), true, SemainesEssai(30, 40)));
  EXPECT_FALSE(
      ControlerDemiPensionDesClasses(*B, Relations[k6], 50, 1, SemainesEssai(11, 20), true, SemainesEssai(11, 20)));
  EXPECT_FALSE(
      ControlerDemiPensionDesClasses(*B, Relations[k6], 6, 0, SemainesEssai(11, 20), true, SemainesEssai(11, 20)));
  EXPECT_FALSE(ControlerDemiPensionDesClasses(*B, {999}, 6, 1, SemainesEssai(11, 20), true, SemainesEssai(11, 20)));
  EXPECT_EQ(Table(*B), avant);
}

// --- The placed generated base ---

TEST(RemplissageDemiPensionGeneree, TheIncrementalTableIsTheRecomputedOneAfterEachStep) {
  const base_placee::BasePlacee base(base_placee::TaillePlacee{300, 20, 2, 12, 14, 2, 1});
  TBaseXiZYV& B = *base.B;
  B.FParametresGrille->InitialiserDemiPension(DemiPension(3, 7, {{3, 5, true}, {5, 7, true}, {4, 6, false}}));
  ASSERT_TRUE(CalculerRemplissageDemiPension(B, false)) << "no service: nothing stored, the table kept";

  std::vector<uint32_t> simples;
  for (uint32_t numero : base.Numeros.Cours)
    if (B.FCours->Get(numero).Parente == TypeParenteCours::CoursSimple) simples.push_back(numero);
  const uint32_t placesSemaine = B.FParametresGrille->PlacesParSemaine();
  base_placee::Alea alea;
  uint32_t incrementales = 0, recalculs = 0;
  for (int pas = 0; pas < 300; ++pas) {
    const uint32_t numero = simples[alea.Suivant(static_cast<uint32_t>(simples.size()))];
    TypeCours c = B.FCours->Get(numero);
    const TCardinalDynArray relations = B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(numero);
    bool probleme;
    if (c.Place < placesSemaine) {
      probleme = ControlerDemiPensionDesClasses(B, relations, c.Place, c.Duree, c.DomaineCours, false, c.DomaineCours);
      c.Place = placesSemaine;
      c.Etat = TypeEtatCours::APoser;
      B.FCours->ModifierArticle(numero, c);
    } else {
      const uint32_t jour = alea.Suivant(5), debut = 1 + alea.Suivant(10 - c.Duree);
      c.Place = jour * 10 + debut;
      c.Etat = TypeEtatCours::Pose;
      B.FCours->ModifierArticle(numero, c);
      probleme = ControlerDemiPensionDesClasses(B, relations, c.Place, c.Duree, c.DomaineCours, true, c.DomaineCours);
    }
    if (probleme) {
      ++recalculs;
      CalculerRemplissageDemiPension(B, true);
      continue;
    }
    ++incrementales;
    const TypeTableauRemplissage incrementale = Table(B);
    CalculerRemplissageDemiPension(B, true);
    ASSERT_EQ(Table(B), incrementale) << "step " << pas << ", course " << numero;
  }
  EXPECT_GT(incrementales, 150u) << recalculs << " recomputations";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
