// The display tree: addresses made and split, full identifiers, the current path, accessibility, the
// activation and its query, the workgroups' change report.
#include "ui/display/objets_affichage.h"

#include <gtest/gtest.h>

#include "ui/display/support/affichage_essai.h"

namespace nv {
namespace NV_FICHIER {

// The point is added even when a part is empty, so two empty parts still give "." and an empty end
// stays visible. The first part may itself be an address: "G.T" and "D" give "G.T.D".
TEST(CollectionAffichage, FabriqueAdresseMetToujoursLePoint) {
  struct Cas {
    const char* A;
    const char* B;
    const char* Adresse;
  };
  const Cas cas[] = {{"G", "T", "G.T"}, {"G", "", "G."}, {"", "D", ".D"}, {"", "", "."}, {"G.T", "D", "G.T.D"}};
  for (const Cas& c : cas) EXPECT_EQ(TCollectionAffichage::FabriqueAdresse(c.A, c.B), c.Adresse);
}

// One more identifier than there are points, empty ones kept: "G..D" gives three. The empty
// address is the exception, with none rather than one empty, so a walk over its parts takes no
// step at all.
TEST(CollectionAffichage, SplitAdresseDonneLesIdentifiants) {
  struct Cas {
    const char* Adresse;
    std::vector<std::string> Identifiants;
  };
  const Cas cas[] = {{"", {}},        {"G", {"G"}},     {"G.T.D", {"G", "T", "D"}}, {"G..D", {"G", "", "D"}},
                     {".", {"", ""}}, {"G.", {"G", ""}}};
  for (const Cas& c : cas) EXPECT_EQ(TCollectionAffichage::SplitAdresse(c.Adresse), c.Identifiants) << c.Adresse;
}

// Unlike FabriqueAdresse, empty parts leave no point behind. A display without its tab is dropped:
// "G", "", "D" gives "G".
TEST(GroupesDeTravail, AdresseNAjouteLAffichageQuAvecLOnglet) {
  struct Cas {
    const char* Groupe;
    const char* Onglet;
    const char* Affichage;
    const char* Adresse;
  };
  const Cas cas[] = {{"G", "T", "D", "G.T.D"}, {"G", "T", "", "G.T"}, {"G", "", "D", "G"}, {"G", "", "", "G"}};
  for (const Cas& c : cas) EXPECT_EQ(TGroupesDeTravail::Adresse(c.Groupe, c.Onglet, c.Affichage), c.Adresse);
}

class ArbreAffichage : public ::testing::Test {
 protected:
  ArbreAffichage() : FGroupes(Creer<TGroupesEssai>()) { FGroupes->Init(); }

  UniqueObjet<TGroupesEssai> FGroupes;
};

TEST_F(ArbreAffichage, IdentifiantsEtAdressesDUnAffichage) {
  TAffichage* e = FGroupes->Affichage("G.T.E");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetIDComplet(), "G.T.E");
  EXPECT_EQ(e->GetAdresseGroupeDeTravail(), "G");
  EXPECT_EQ(e->GetAdresseOnglet(), "G.T");
  EXPECT_TRUE(e->AdresseEst("G", "T", "E"));
  EXPECT_FALSE(e->AdresseEst("G", "T", "D"));
  // The parent is the owning object, not the collection that holds it; a workgroup, being at the
  // top, has none.
  EXPECT_EQ(e->GetObjetAffichageParent(), FGroupes->Objet("G.T"));
  EXPECT_EQ(FGroupes->Objet("G")->GetObjetAffichageParent(), nullptr);
  EXPECT_EQ(FGroupes->Objet("H")->GetIDComplet(), "H");
}

TEST_F(ArbreAffichage, UnObjetEstAccessibleQuandLuiEtSesParentsLeSont) {
  struct Cas {
    const char* Objet;
    bool Visible;
    bool Actif;
    bool EAccessible;
  };
  // Both flags must hold on the display, its tab and its workgroup. The last two rows switch off a
  // sibling and another workgroup, which leaves G.T.E accessible.
  const Cas cas[] = {{"G.T.E", false, true, false}, {"G.T.E", true, false, false}, {"G.T", false, true, false},
                     {"G", true, false, false},     {"G.T.D", false, false, true}, {"H", false, false, true}};
  for (const Cas& c : cas) {
    // A new tree for every row, so that the flags of one case do not reach the next.
    UniqueObjet<TGroupesEssai> groupes(Creer<TGroupesEssai>());
    groupes->Init();
    groupes->Objet(c.Objet)->FVisible = c.Visible;
    groupes->Objet(c.Objet)->FActif = c.Actif;
    EXPECT_EQ(groupes->Objet("G.T.E")->GetEstAccessible(), c.EAccessible) << c.Objet;
  }
}

TEST_F(ArbreAffichage, ActiverAvecLesParentsFaitLeCheminCourant) {
  EXPECT_TRUE(TObjetAffichage::Activer(FGroupes->Objet("G.T.E"), true, false));
  for (const char* courant : {"G", "G.T", "G.T.E"}) EXPECT_TRUE(FGroupes->Objet(courant)->GetEstCourant()) << courant;
  // With false as second argument only W becomes current, inside its own tab; H and H.V are left
  // as they were, so G.T.E keeps the current path.
  EXPECT_TRUE(TObjetAffichage::Activer(FGroupes->Objet("H.V.W"), false, false));
  EXPECT_FALSE(FGroupes->Objet("H.V.W")->GetEstCourant());  // its parents are not current
  EXPECT_TRUE(FGroupes->Objet("G.T.E")->GetEstCourant());
  EXPECT_TRUE(TObjetAffichage::Activer(FGroupes->Objet("H"), false, false));
  EXPECT_FALSE(FGroupes->Objet("H.V.W")->GetEstCourant());  // its tab is not current
  EXPECT_FALSE(FGroupes->Objet("G.T.E")->GetEstCourant());
}

TEST_F(ArbreAffichage, UneActivationRefuseeSArreteLa) {
  std::vector<std::string> demandes;
  // Only the tab has a handler. The display is made current first, then the activation climbs and
  // asks the tab.
  FGroupes->Objet("G.T")->FOnQueryActivation = [&](TObjetAffichage* AObjet, bool AFromUserInterface, bool& AActiver) {
    demandes.push_back(AObjet->GetIDComplet() + (AFromUserInterface ? " ui" : ""));
    AActiver = false;
  };
  EXPECT_FALSE(TObjetAffichage::Activer(FGroupes->Objet("G.T.D"), true, true));
  EXPECT_EQ(demandes, std::vector<std::string>{"G.T ui"});
  // The refusal undoes nothing below it: D stays current in its tab, while the workgroup above is
  // never reached.
  EXPECT_EQ(FGroupes->Objet("G.T")->FCollectionAffichageFils->Courant(), FGroupes->Objet("G.T.D"));
  EXPECT_EQ(FGroupes->Courant(), nullptr);
}

TEST_F(ArbreAffichage, UpdateSignaleLesDrapeauxChanges) {
  // Starts at true to show that Update writes the flag itself, even when it has nothing to report.
  bool change = true;
  FGroupes->Update(change);
  EXPECT_FALSE(change);  // the first call
  FGroupes->Update(change);
  EXPECT_FALSE(change);
  FGroupes->Objet("G.U.F")->FActif = false;
  FGroupes->Update(change);
  EXPECT_TRUE(change);
  FGroupes->Update(change);
  EXPECT_FALSE(change);
  // An added object counts as a change too, though no existing flag has moved.
  FGroupes->Objet("H.V")->FCollectionAffichageFils->Ajouter<TAffichage>("X");
  FGroupes->Update(change);
  EXPECT_TRUE(change);
}

}  // namespace NV_FICHIER
}  // namespace nv
