// The engine's objects of the main base with spy makers: rank 0 builds in load order and other ranks
// build nothing; a missing maker or one that makes nothing leaves its slot empty; the release frees the
// violation manager, the relaxation set and the relaxed values first, then the others backwards; a new
// build releases the previous objects first; the grid figures come from the base's grid; the state goes
// with its base; the objects of the base of rank 0 are reached without naming a base; the violation
// manager found follows what the slot holds as it is built, swapped and released.
#include "engine/placement/etat_moteur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/placement/gestion_violations_requetes.h"
#include "engine/placement/support/gestion_violations_double.h"
#include "model/params/support/base_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeObjetMoteur;

// What the spies did, in order ("+2" made slot 2, "-2" freed it).
std::vector<std::string> Journal;

class TObjetEspion : public TObject {
 public:
  explicit TObjetEspion(size_t ARang) : FRang(ARang) { Journal.push_back("+" + std::to_string(ARang)); }
  ~TObjetEspion() override { Journal.push_back("-" + std::to_string(FRang)); }

 private:
  size_t FRang;
};

template <size_t R>
TObject* Espion(TBaseXiZYV&, const TypeInfoGrilleCalcul& AInfo) {
  EXPECT_NE(AInfo.PlacesParSemaine, 0u) << "the figures are read before the objects";
  return Creer<TObjetEspion>(R);
}
TObject* Rien(TBaseXiZYV&, const TypeInfoGrilleCalcul&) { return nullptr; }

const TFabriquesObjetsMoteur Espions{Espion<0>, Espion<1>, Espion<2>, Espion<3>,
                                     Espion<4>, Espion<5>, Espion<6>, Espion<7>};

class ObjetsMoteur : public ::testing::Test {
 protected:
  void SetUp() override { Journal.clear(); }
  TBaseZyvEssai B;
};

TEST_F(ObjetsMoteur, RankZeroBuildsInLoadOrderAndReleasesTheManagerFirst) {
  ConstruireObjetsMoteur(*B, 1, Espions);
  EXPECT_TRUE(Journal.empty()) << "another rank builds nothing";
  EXPECT_EQ(EtatMoteur(*B).Objet(O::DiagnosticsCourants), nullptr);

  ConstruireObjetsMoteur(*B, 0, Espions);
  EXPECT_EQ(Journal, (std::vector<std::string>{"+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7"}));
  EXPECT_NE(EtatMoteur(*B).Objet(O::CalculateurRencontresCourant), nullptr);
  EXPECT_EQ(EtatMoteur(*B).InfoGrilleCalcul().PlacesParSemaine, 50u) << "Monday to Friday, ten places";

  Journal.clear();
  LibererObjetsMoteur(*B, 1);
  EXPECT_TRUE(Journal.empty());
  LibererObjetsMoteur(*B, 0);
  EXPECT_EQ(Journal, (std::vector<std::string>{"-6", "-4", "-5", "-7", "-3", "-2", "-1", "-0"}));
  for (size_t i = 0; i < NombreObjetsMoteur; ++i) EXPECT_EQ(EtatMoteur(*B).Objet(static_cast<O>(i)), nullptr);
  Journal.clear();
  LibererObjetsMoteur(*B, 0);
  EXPECT_TRUE(Journal.empty()) << "released once";
}

TEST_F(ObjetsMoteur, EmptySlotsAreSkippedAndANewBuildReleasesThePreviousOne) {
  TFabriquesObjetsMoteur fabriques = Espions;
  fabriques[static_cast<size_t>(O::JeuDAssouplissementsCourant)] = nullptr;
  fabriques[static_cast<size_t>(O::DiagnosticsAssouplis)] = Rien;
  ConstruireObjetsMoteur(*B, 0, fabriques);
  EXPECT_EQ(Journal, (std::vector<std::string>{"+0", "+1", "+2", "+5", "+6", "+7"}));
  EXPECT_EQ(EtatMoteur(*B).Objet(O::JeuDAssouplissementsCourant), nullptr);
  EXPECT_EQ(EtatMoteur(*B).Objet(O::DiagnosticsAssouplis), nullptr);

  Journal.clear();
  ConstruireObjetsMoteur(*B, 0, Espions);
  EXPECT_EQ(Journal, (std::vector<std::string>{"-6", "-5", "-7", "-2", "-1", "-0", "+0", "+1", "+2", "+3", "+4", "+5",
                                               "+6", "+7"}));
  EXPECT_EQ(FabriquesObjetsMoteur.size(), NombreObjetsMoteur);
}

// The manager each maker finds when it runs, by slot.
std::vector<IGestionViolations*> GestionsVues;
template <size_t R>
TObject* Temoin(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul&) {
  GestionsVues.push_back(GestionViolationsCourante(ABase));
  return Creer<TObjetEspion>(R);
}
TObject* Gestionnaire(TBaseXiZYV&, const TypeInfoGrilleCalcul&) { return Creer<TGestionViolationsDouble>(); }

TEST_F(ObjetsMoteur, TheManagerFoundFollowsWhatItsSlotHolds) {
  GestionsVues.clear();
  ConstruireObjetsMoteur(*B, 0,
                         TFabriquesObjetsMoteur{Temoin<0>, Temoin<1>, Temoin<2>, Temoin<3>, Temoin<4>, Temoin<5>,
                                                Gestionnaire, Temoin<7>});
  TEtatMoteur& etat = EtatMoteur(*B);
  auto* gestion = static_cast<TGestionViolationsDouble*>(etat.Objet(O::GestionViolationsCourante));
  ASSERT_NE(gestion, nullptr);
  EXPECT_EQ(GestionsVues, (std::vector<IGestionViolations*>{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                            static_cast<IGestionViolations*>(gestion)}))
      << "each maker finds the manager only once its slot is made";

  struct Pas {
    const char* Nom;
    TObject* Objet;  // put in the slot
    bool Gestion;    // the manager is found
  };
  TObjetEspion autre(9);
  TGestionViolationsDouble double_;
  const Pas pas[] = {
      {"an object that is no manager", &autre, false},
      {"nothing", nullptr, false},
      {"another manager", &double_, true},
      {"the first one back", gestion, true},
  };
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.Nom);
    etat.EchangerObjet(O::GestionViolationsCourante, p.Objet);
    EXPECT_EQ(GestionViolationsCourante(*B),
              p.Gestion ? static_cast<IGestionViolations*>(static_cast<TGestionViolationsDouble*>(p.Objet)) : nullptr);
  }
  LibererObjetsMoteur(*B, 0);
  EXPECT_EQ(GestionViolationsCourante(*B), nullptr) << "released";
}

TEST(ObjetsMoteurPrincipaux, GoWithTheirBaseAndAreReachedAtRankZero) {
  Journal.clear();
  {
    TBaseZyvEssai b;
    ConstruireObjetsMoteur(*b, 0, Espions);
  }
  EXPECT_EQ(Journal.size(), 2 * NombreObjetsMoteur) << "every object freed with the base";

  EXPECT_EQ(ObjetMoteur(O::GestionViolationsCourante), nullptr);
  Journal.clear();
  {
    TBaseZyvCourante principale(0);
    ConstruireObjetsMoteur(*principale.B, 0, Espions);
    ASSERT_NE(EtatMoteurPrincipal(), nullptr);
    EXPECT_EQ(ObjetMoteur(O::GestionViolationsCourante), EtatMoteur(*principale.B).Objet(O::GestionViolationsCourante));
    EXPECT_NE(ObjetMoteur(O::GestionViolationsCourante), nullptr);
  }
  EXPECT_EQ(Journal.size(), 2 * NombreObjetsMoteur);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
