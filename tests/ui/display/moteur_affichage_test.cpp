// The display engine on recording controls: the switches by address and by identifiers, the retry on
// the tabs control and its force rule, the questions on the current display, the neighbour chosen when
// the current display stops being accessible, the shortcuts over the registered engine.
#include "ui/display/moteur_affichage.h"

#include <gtest/gtest.h>

#include "ui/display/support/affichage_essai.h"

namespace nv {
namespace NV_FICHIER {

class MoteurAffichage : public ::testing::Test {
 protected:
  // FGroupes is declared before FMoteur and so is ready when the engine takes it. The last
  // argument is the initial address, the one used when a switch is asked with an empty address.
  MoteurAffichage()
      : FGroupes(Creer<TGroupesEssai>()),
        FMoteur(Creer<TMoteurAffichage>(FGroupes, Creer<TCompositionEssai>(), "H.V.W")) {
    // Done in the body and not in the initialiser list, because the two controls are declared
    // after the engine and do not exist before this point.
    FMoteur->SetControles(&FOnglets, &FControleGroupes);
  }

  // Shows a display directly, without going through the controls' switch, so Appels stays
  // untouched. An empty address stands for no display.
  void Afficher(const std::string& AAdresse) { FMoteur->ChangerAffichage(FGroupes->Affichage(AAdresse), &FZone); }

  TGroupesEssai* FGroupes;
  IPtr<TMoteurAffichage> FMoteur;
  TControleGroupesEssai FControleGroupes;
  TControleOngletsEssai FOnglets;
  TZoneClientAffichage FZone;
};

// Empty identifiers at the end are dropped with their points, so "G", "T", "" gives "G.T". One in
// the middle keeps its place: "G", "", "D" gives "G..D".
TEST_F(MoteurAffichage, PermuterSurAffichageParIDJointLesIdentifiantsParUnPoint) {
  struct Cas {
    const char* Groupe;
    const char* Onglet;
    const char* Affichage;
    const char* Adresse;
  };
  const Cas cas[] = {{"G", "T", "D", "G.T.D"}, {"G", "T", "", "G.T"}, {"G", "", "", "G"}, {"G", "", "D", "G..D"}};
  for (const Cas& c : cas) {
    FControleGroupes.Appels.clear();
    // The control answers for this exact address, so a wrongly joined one would be refused and the
    // switch would fail.
    FControleGroupes.Reponses = {{c.Adresse, FGroupes->Onglet("G.T")}};
    EXPECT_TRUE(FMoteur->PermuterSurAffichageParID(c.Groupe, c.Onglet, c.Affichage, true)) << c.Adresse;
    EXPECT_EQ(FControleGroupes.Appels, (std::vector<TAppelPermutation>{{c.Adresse, true}})) << c.Adresse;
  }
}

// The workgroups control has no answer set and refuses every address, so the engine turns to the
// tabs control with the first identifier removed. The force rule compares whole addresses: with
// "G.U.F" shown, "G.U" is a different address although it leads to it, so "U" is sent forced. With
// "G.T.D" shown and given, "T.D" goes unforced unless force was asked.
TEST_F(MoteurAffichage, UneAdresseRefuseeParLesGroupesEstReprisePourLesOngletsSansSonGroupe) {
  // Forced when asked, or when the current display is not the address given.
  struct Cas {
    const char* Courant;  // empty: no display
    const char* Adresse;
    bool Force;
    const char* SousAdresse;
    bool ForceOnglets;
  };
  const Cas cas[] = {
      {"", "G.T.D", false, "T.D", true},     {"G.T.D", "G.T.D", false, "T.D", false},
      {"G.T.D", "G.T.D", true, "T.D", true}, {"G.T.E", "G.T.D", false, "T.D", true},
      {"G.T.D", "G..D", false, ".D", true},  {"G.U.F", "G.U", false, "U", true},
  };
  for (const Cas& c : cas) {
    Afficher(c.Courant);
    // The controls are shared by the rows, so the calls of the row before are removed before the
    // comparison.
    FOnglets.Appels.clear();
    FOnglets.Reponses = {{c.SousAdresse, FGroupes->Onglet("G.T")}};
    EXPECT_TRUE(FMoteur->PermuterSurAffichage(c.Adresse, c.Force)) << c.Courant << " " << c.Adresse;
    EXPECT_EQ(FOnglets.Appels, (std::vector<TAppelPermutation>{{c.SousAdresse, c.ForceOnglets}}))
        << c.Courant << " " << c.Adresse;
  }
}

// Two ways to fail. First both controls refuse, after one try on the tabs. Then there is no
// workgroups control, and the tabs are not tried at all.
TEST_F(MoteurAffichage, SansOngletRenduLaPermutationEchoue) {
  EXPECT_FALSE(FMoteur->PermuterSurAffichage("G.T.D", false));
  EXPECT_EQ(FOnglets.Appels.size(), 1u);
  FMoteur->SetControles(&FOnglets, nullptr);
  FOnglets.Appels.clear();
  EXPECT_FALSE(FMoteur->PermuterSurAffichage("G.T.D", false));
  EXPECT_TRUE(FOnglets.Appels.empty());
}

// Nothing is left of "X" once the workgroup is removed, so there is no address to try on the tabs.
TEST_F(MoteurAffichage, UnIdentifiantSeulInconnuNeVaPasAuxOnglets) {
  EXPECT_FALSE(FMoteur->PermuterSurAffichage("X", false));
  EXPECT_EQ(FControleGroupes.Appels, (std::vector<TAppelPermutation>{{"X", false}}));
  EXPECT_TRUE(FOnglets.Appels.empty());
}

// The workgroups control receives "H.V.W" itself: the replacement is made before the first control
// is asked.
TEST_F(MoteurAffichage, UneAdresseVidePrendLAdresseInitiale) {
  FControleGroupes.Reponses = {{"H.V.W", FGroupes->Onglet("H.V")}};
  EXPECT_TRUE(FMoteur->PermuterSurAffichage("", false));
  ASSERT_EQ(FControleGroupes.Appels.size(), 1u);
  EXPECT_EQ(FControleGroupes.Appels[0].Adresse, "H.V.W");
}

// The display shown is already the initial one, so comparing the replaced address would give no
// force. The comparison is made with the empty address as given, which differs from "H.V.W", and
// the tabs are therefore called forced.
TEST_F(MoteurAffichage, ReprisePourLesOngletsLaForceCompareLAdresseDonneeAvantLInitiale) {
  Afficher("H.V.W");
  FOnglets.Reponses = {{"V.W", FGroupes->Onglet("H.V")}};
  EXPECT_TRUE(FMoteur->PermuterSurAffichage("", false));
  EXPECT_EQ(FOnglets.Appels, (std::vector<TAppelPermutation>{{"V.W", true}}));
}

// With no initial address either, the workgroups control is still asked, with an empty address,
// and the tabs are not.
TEST(MoteurAffichageInitialVide, UneAdresseVideNeTrouveRien) {
  IPtr<TMoteurAffichage> moteur = Creer<TMoteurAffichage>(Creer<TGroupesEssai>(), Creer<TCompositionEssai>(), "");
  TControleGroupesEssai groupes;
  TControleOngletsEssai onglets;
  moteur->SetControles(&onglets, &groupes);
  EXPECT_FALSE(moteur->PermuterSurAffichage("", false));
  EXPECT_EQ(groupes.Appels, (std::vector<TAppelPermutation>{{"", false}}));
  EXPECT_TRUE(onglets.Appels.empty());
}

// Asking for force does not replace the missing workgroups control.
TEST_F(MoteurAffichage, SansControleDesGroupesRienNEstPermute) {
  FMoteur->SetControles(&FOnglets, nullptr);
  EXPECT_FALSE(FMoteur->PermuterSurAffichage("G.T.D", true));
  EXPECT_TRUE(FOnglets.Appels.empty());
}

// Before any display is shown the questions answer false and the identifier is empty, so callers
// need no check of their own. Afterwards they compare level by level: with "G.T.E" shown, the tab
// "G.T" is current but the display "G.T.D" is not.
TEST_F(MoteurAffichage, QuestionsSurLAffichageCourant) {
  EXPECT_FALSE(FMoteur->EstGroupeDeTravailCourant("G"));
  EXPECT_FALSE(FMoteur->EstOngletCourant("G", "T"));
  EXPECT_FALSE(FMoteur->EstAffichageCourant("G", "T", "D"));
  EXPECT_EQ(FMoteur->GetIDAffichageCourant(), "");
  Afficher("G.T.E");
  EXPECT_TRUE(FMoteur->EstGroupeDeTravailCourant("G"));
  EXPECT_FALSE(FMoteur->EstGroupeDeTravailCourant("H"));
  // One match in the list is enough, whatever its place.
  EXPECT_TRUE(FMoteur->EstUnGroupeDeTravailCourant({"H", "G"}));
  EXPECT_FALSE(FMoteur->EstUnGroupeDeTravailCourant({"H", "X"}));
  EXPECT_TRUE(FMoteur->EstOngletCourant("G", "T"));
  EXPECT_FALSE(FMoteur->EstOngletCourant("G", "U"));
  EXPECT_TRUE(FMoteur->EstAffichageCourant("G", "T", "E"));
  EXPECT_FALSE(FMoteur->EstAffichageCourant("G", "T", "D"));
  EXPECT_EQ(FMoteur->GetIDAffichageCourant(), "G.T.E");
}

TEST_F(MoteurAffichage, ChangerAffichageRendLesControlesSelonLaZone) {
  Afficher("G.T.D");
  EXPECT_TRUE(FControleGroupes.Enabled);
  EXPECT_TRUE(FOnglets.Visible);
  // A null client zone disables the workgroups control and hides the tabs, but the display still
  // changes.
  FMoteur->ChangerAffichage(FGroupes->Affichage("G.T.E"), nullptr);
  EXPECT_FALSE(FControleGroupes.Enabled);
  EXPECT_FALSE(FOnglets.Visible);
  EXPECT_EQ(FMoteur->GetIDAffichageCourant(), "G.T.E");
  EXPECT_TRUE(FGroupes->Objet("G.T.E")->GetEstCourant());
  EXPECT_TRUE(FGroupes->Objet("G")->GetEstCourant());
  // The current state moved from D to E, while the workgroup they share stays current.
  EXPECT_FALSE(FGroupes->Objet("G.T.D")->GetEstCourant());
}

TEST_F(MoteurAffichage, ActualiserRepeintPuisActualiseLesGroupes) {
  FMoteur->Actualiser();
  EXPECT_EQ(FControleGroupes.Historique, std::vector<std::string>{"Repaint"});
  // One refresh with true. The updates that follow a change in the tree pass false instead.
  EXPECT_EQ(FControleGroupes.Actualisations, std::vector<bool>{true});
}

// The workgroups control of the neighbour tests shows what it is asked, as the main window does: the
// display named, or the first accessible display under the object named.
class MoteurAffichageVoisin : public MoteurAffichage {
 protected:
  MoteurAffichageVoisin() : FEnregistrement(FMoteur.get()) {
    // The replacement control shows the display during the switch itself, so the engine's current
    // display has already changed when the call returns. A null result means a refusal.
    FControleGroupes.SurPermutation = [this](const std::string& AAdresse, bool) -> TOnglet* {
      TAffichage* affichage = PremierAffichage(FGroupes->Objet(AAdresse));
      if (!affichage) return nullptr;
      Afficher(affichage->GetIDComplet());
      // The engine expects the tab that holds the display, hence the step up to the parent.
      return FGroupes->Onglet(affichage->GetObjetAffichageParent()->GetIDComplet());
    };
  }

  // Searches depth first, in the order of the children. An unknown object or one that is not
  // accessible ends its branch, and an object without a child collection is taken as a display.
  // For "G" with T hidden, the search goes on to U and gives "G.U.F".
  TAffichage* PremierAffichage(TObjetAffichage* AObjet) const {
    if (!AObjet || !AObjet->GetEstAccessible()) return nullptr;
    if (!AObjet->FCollectionAffichageFils) return FGroupes->Affichage(AObjet->GetIDComplet());
    for (size_t i = 0; i < AObjet->FCollectionAffichageFils->Count(); ++i)
      if (TAffichage* affichage = PremierAffichage(AObjet->FCollectionAffichageFils->Items(i))) return affichage;
    // Reached when no child leads to a display, which lets the caller go on to the next sibling.
    return nullptr;
  }

  // A member of the derived class, so it is destroyed before the engine reference held by the base
  // class.
  TMoteurEnregistre FEnregistrement;
};

// The search starts among the siblings of the display and moves up a level when none will do. With
// the tab G.T hidden, E is passed over although its own flag is still true, and the result is
// "G.U.F". The first accessible sibling wins, even when it stands before the one that was lost.
TEST_F(MoteurAffichageVoisin, LAffichageDevenuInaccessibleCedeAuPremierVoisinAccessible) {
  struct Cas {
    const char* Courant;
    const char* Cache;
    const char* Suivant;
  };
  const Cas cas[] = {
      {"G.T.D", "G.T.D", "G.T.E"},  // a sibling
      {"G.T.E", "G.T.E", "G.T.D"},  // the first sibling, before it
      {"G.T.D", "G.T", "G.U.F"},    // the tab hidden: its siblings
      {"G.U.F", "G.U", "G.T.D"},    // the first of them, before it
      {"G.T.D", "G", "H.V.W"},      // the workgroup hidden: its sibling
  };
  for (const Cas& c : cas) {
    for (const char* adresse : {"G", "G.T", "G.T.D", "G.T.E", "G.U", "G.U.F"})
      FGroupes->Objet(adresse)->FVisible = true;
    // This first update absorbs the flags just put back, so that the second one below sees the
    // row's own change and nothing else.
    FMoteur->MettreAJourGroupesDeTravail();
    Afficher(c.Courant);
    FGroupes->Objet(c.Cache)->FVisible = false;
    FControleGroupes.Actualisations.clear();
    FMoteur->MettreAJourGroupesDeTravail();
    EXPECT_EQ(FMoteur->GetIDAffichageCourant(), c.Suivant) << c.Courant << " " << c.Cache;
    // One refresh for the whole change, even though a switch took place as well.
    EXPECT_EQ(FControleGroupes.Actualisations, std::vector<bool>{false}) << c.Courant << " " << c.Cache;
  }
}

// Showing a display is not a change in the tree, so the update neither switches nor refreshes.
TEST_F(MoteurAffichageVoisin, SansChangementDeLArbreRienNeBouge) {
  Afficher("G.T.D");
  FMoteur->MettreAJourGroupesDeTravail();
  EXPECT_TRUE(FControleGroupes.Appels.empty());
  EXPECT_TRUE(FControleGroupes.Actualisations.empty());
}

// The change is made in another workgroup: the control is refreshed, since the tree differs, but
// no switch is asked because G.T.D is still accessible.
TEST_F(MoteurAffichageVoisin, UnChangementQuiLaisseLAffichageAccessibleNeLeChangePas) {
  Afficher("G.T.D");
  FGroupes->Objet("H.V")->FActif = false;
  FMoteur->MettreAJourGroupesDeTravail();
  EXPECT_TRUE(FControleGroupes.Appels.empty());
  EXPECT_EQ(FControleGroupes.Actualisations, std::vector<bool>{false});
  EXPECT_EQ(FMoteur->GetIDAffichageCourant(), "G.T.D");
}

// The change of school year reaches the display shown through its interface.
class TAffichageAnneeEssai : public TObjetInterfacable,
                             public virtual IAffichage,
                             public virtual IAffichageChangementAnneeScolaire {
  NV_CLASSE(TAffichageAnneeEssai, TObjetInterfacable)
 public:
  TAffichageAnneeEssai() : TObjetInterfacable(true) {}
  void NotifierChangementAnneeScolaire() override { ++FNotifications; }
  int FNotifications = 0;

 protected:
  // Both interfaces are offered here. The second is the one by which the notification finds a
  // display concerned by the change of year.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAffichage, IAffichageChangementAnneeScolaire>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TAffichageSimpleEssai : public TObjetInterfacable, public virtual IAffichage {
  NV_CLASSE(TAffichageSimpleEssai, TObjetInterfacable)
 public:
  TAffichageSimpleEssai() : TObjetInterfacable(true) {}

 protected:
  // Answers for IAffichage and not for the change of year, which makes it the display that the
  // notification must pass over without failing.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAffichage>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class UtilitaireMoteurAffichage : public MoteurAffichage {
 protected:
  // The remembered address is shared by the whole process, so it is emptied after each test,
  // including one that failed.
  ~UtilitaireMoteurAffichage() override { DefinirAdresseAffichageMemorisee(""); }
};

// Goes through the three states in order: no engine, an engine that shows nothing, then a display.
// The remembered address serves for the first two and gives way to the real one in the third.
TEST_F(UtilitaireMoteurAffichage, AvantToutAffichageLaValeurEstLAdresseMemorisee) {
  DefinirAdresseAffichageMemorisee("ZYVANNUEL.SALLE.LISTE");
  EXPECT_EQ(TUtilitaireMoteurAffichage::ValeurAffichageCourant(), "ZYVANNUEL.SALLE.LISTE");  // no engine
  TMoteurEnregistre enregistrement(FMoteur.get());
  EXPECT_EQ(TUtilitaireMoteurAffichage::ValeurAffichageCourant(), "ZYVANNUEL.SALLE.LISTE");
  Afficher("G.U.F");
  EXPECT_EQ(TUtilitaireMoteurAffichage::ValeurAffichageCourant(), "G.U.F");
}

TEST_F(UtilitaireMoteurAffichage, LAdresseMemoriseeGardeCinquanteCaracteres) {
  const std::string cinquante(50, 'A');
  struct Cas {
    std::string Donnee;
    std::string Gardee;
  };
  // The limit counts characters and not bytes. In the third row, 49 letters, the two-byte "é" and
  // "B" make 51 characters: the "é" is the fiftieth and is kept whole, so 51 bytes remain.
  const Cas cas[] = {{cinquante, cinquante},
                     {cinquante + "B", cinquante},
                     {std::string(49, 'A') + "\xC3\xA9" + "B", std::string(49, 'A') + "\xC3\xA9"},
                     {"", ""}};
  for (const Cas& c : cas) {
    DefinirAdresseAffichageMemorisee(c.Donnee);
    EXPECT_EQ(AdresseAffichageMemorisee(), c.Gardee);
  }
}

TEST_F(UtilitaireMoteurAffichage, RechargerRepermuteDeForceSurLAffichageCourant) {
  TMoteurEnregistre enregistrement(FMoteur.get());
  // Nothing is shown yet, so there is no address to reload and no control is called.
  TUtilitaireMoteurAffichage::RechargerAffichageCourant();
  EXPECT_TRUE(FControleGroupes.Appels.empty());
  Afficher("G.T.E");
  TUtilitaireMoteurAffichage::RechargerAffichageCourant();
  // The address asked is the one already shown, and force is what makes it a reload.
  EXPECT_EQ(FControleGroupes.Appels, (std::vector<TAppelPermutation>{{"G.T.E", true}}));
}

TEST_F(UtilitaireMoteurAffichage, LeChangementDAnneeVaALAffichageQuiLeSait) {
  TMoteurEnregistre enregistrement(FMoteur.get());
  // The reference kept here lets the test read the counter after the display has been given to the
  // tree.
  IPtr<TAffichageAnneeEssai> annee = Creer<TAffichageAnneeEssai>();
  FGroupes->Affichage("G.T.D")->SetAffichage(annee.get());
  FGroupes->Affichage("G.T.E")->SetAffichage(Creer<TAffichageSimpleEssai>());
  TUtilitaireMoteurAffichage::NotifierChangementAnneeScolaire();  // no display
  Afficher("G.T.E");
  TUtilitaireMoteurAffichage::NotifierChangementAnneeScolaire();  // a display that does not know of it
  // Still zero after two notifications: D holds the object, but it was not the display shown at
  // either moment.
  EXPECT_EQ(annee->FNotifications, 0);
  Afficher("G.T.D");
  TUtilitaireMoteurAffichage::NotifierChangementAnneeScolaire();
  EXPECT_EQ(annee->FNotifications, 1);
}

}  // namespace NV_FICHIER
}  // namespace nv
