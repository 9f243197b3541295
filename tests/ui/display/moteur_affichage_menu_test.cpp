// The menu engines over the menu model: the entries RemplirMenu lays out, the menu update's visible,
// checked and separator rules, the choice of an entry; the parameter pages opened by name; the
// parameter objects' own values; the three engines registered and removed.
#include "ui/display/moteur_affichage_menu.h"

#include <gtest/gtest.h>

#include "ui/display/enregistrement_moteurs_affichage.h"
#include "ui/display/moteurs_affichage_parametres.h"
#include "ui/display/support/affichage_essai.h"

namespace nv {
namespace NV_FICHIER {

// Workgroups A, B, C; A has tab A1 with display A11, B has tab B1, C has tab C1 with displays C11, C12.
class TGroupesABC : public TNvGroupesDeTravail {
  NV_CLASSE(TGroupesABC, TNvGroupesDeTravail)
 public:
  // Ajouter hands back the object it added, so a workgroup, its tab and its display chain in one
  // expression. The names mix cases on purpose: "Ab" is expected as the caption "AB" and "bé" as
  // "Bé", where the accented letter stays as it was.
  void Init() override {
    Affichage(Onglet(Groupe("A", "Ab"), "A1"), "A11");
    Onglet(Groupe("B", "bé"), "B1");
    TOnglet* c1 = Onglet(Groupe("C", "c"), "C1");
    Affichage(c1, "C11");
    Affichage(c1, "C12");
  }

 private:
  TObjetAffichage* Groupe(const std::string& AID, const std::string& ANom) {
    TObjetAffichage* groupe = Ajouter<TGroupeDeTravail>(AID);
    groupe->FNom = ANom;
    return groupe;
  }
  static TOnglet* Onglet(TObjetAffichage* AGroupe, const std::string& AID) {
    TOnglet* onglet = AGroupe->FCollectionAffichageFils->Ajouter<TOnglet>(AID);
    onglet->FNom = AID;
    return onglet;
  }
  static void Affichage(TOnglet* AOnglet, const std::string& AID) {
    AOnglet->FCollectionAffichageFils->Ajouter<TAffichage>(AID)->FNom = AID;
  }
};

class MoteurAffichageMenu : public ::testing::Test {
 protected:
  // The menu is filled in the constructor body, once both members exist. FMenu is declared after
  // FMoteur and so is destroyed first, which matters because its items carry pointers to objects
  // of the engine's tree.
  MoteurAffichageMenu() : FMoteur(Creer<TMoteurAffichageMenu>(Creer<TGroupesABC>(), Creer<TCompositionEssai>(), "")) {
    // Set before RemplirMenu, so that the entry of B comes out with the bar break that the
    // expected lines show as "Bé|v||b".
    FMoteur->SetID_GroupeDeTravailCesure("B");
    FMoteur->RemplirMenu(FMenu);
  }

  // Finds an object through the tags of the menu items, not through the tree. Separators have a
  // null tag and are skipped. The comparison is on the object's own identifier, so "C12" is found
  // and "C.C1.C12" is not; this works because no identifier occurs twice in this tree. An
  // identifier absent from the menu gives nullptr.
  TObjetAffichage* Objet(const std::string& AID) const {
    for (size_t i = 0; i < FMenu.Count(); ++i)
      if (TObjetAffichage* objet = FMenu.Items(i)->Tag(); objet && objet->FID == AID) return objet;
    return nullptr;
  }
  // The menu as text: one line per item, "caption|v|c|b" for visible, checked, bar break.
  std::vector<std::string> Lignes() const {
    std::vector<std::string> lignes;
    for (size_t i = 0; i < FMenu.Count(); ++i) {
      const TNvMenuItem& e = *FMenu.Items(i);
      // The three bars are written whatever the flags, so a hidden separator reads "-|||" and a
      // visible, checked entry without a break reads "   C12|v|c|".
      lignes.push_back(e.Caption() + (e.Visible() ? "|v" : "|") + (e.Checked() ? "|c" : "|") +
                       (e.BarBreak() ? "|b" : "|"));
    }
    return lignes;
  }

  IPtr<TMoteurAffichageMenu> FMoteur;
  TNvMenuItem FMenu;
};

// Fixes the positions the other tests rely on: 0 to 2 for A and its descendants, 3 a separator, 4
// and 5 for B, 6 a separator, 7 to 10 for C. Tabs and displays get the same three-space indent
// whatever their depth, and no separator comes before the first workgroup or after the last.
TEST_F(MoteurAffichageMenu, LeMenuListeChaqueGroupeEtSesDescendantsEntreDesSeparateurs) {
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"AB|v||", "   A1|v||", "   A11|v||", "-|v||", "Bé|v||b", "   B1|v||",
                                                "-|v||", "C|v||", "   C1|v||", "   C11|v||", "   C12|v||"}));
  EXPECT_EQ(Objet("C12")->GetIDComplet(), "C.C1.C12");
  // A separator stands for no object, which is what lets Objet pass over it.
  EXPECT_EQ(FMenu.Items(3)->Tag(), nullptr);
}

TEST_F(MoteurAffichageMenu, LaMiseAJourCocheLeCourantSaufSonGroupe) {
  FMoteur->ChangerAffichage(static_cast<TAffichage*>(Objet("C12")), nullptr);
  // A click on the root item runs the update pass. Until then the menu stays as RemplirMenu left
  // it, with the separator before B still visible and nothing checked.
  FMenu.Click();
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"AB|v||", "   A1|v||", "   A11|v||", "-|||", "Bé|v||b", "   B1|v||",
                                                "-|v||", "C|v||", "   C1|v|c|", "   C11|v||", "   C12|v|c|"}));
  // The workgroup is current like its tab and display, yet its line above reads "C|v||": being
  // current does not check a workgroup's entry.
  EXPECT_TRUE(Objet("C")->GetEstCourant());
}

// Each row changes one thing and gives the expected state of the separators at positions 3 and 6.
// With B inactive the first goes and the second stays, since B1 still stands before C. With B not
// visible it is the reverse: the first stays and the second goes, because B1 is hidden through its
// parent.
TEST_F(MoteurAffichageMenu, LesSeparateursSuiventLesEntreesQuiLesEntourent) {
  struct Cas {
    const char* Cesure;
    const char* Inactif;      // empty: none
    const char* GroupeCache;  // empty: none
    bool Separateur1;         // between A11 and B
    bool Separateur2;         // between B1 and C
  };
  const Cas cas[] = {
      {"", "", "", true, true},    {"B", "", "", false, true},    // an entry that starts a new column after
      {"C", "", "", true, false},  {"", "A11", "", false, true},  // a hidden entry before
      {"", "B", "", false, true},                                 // a hidden entry after
      {"", "B1", "", true, false}, {"", "", "B", true, false},    // B1 hidden through its workgroup
  };
  for (const Cas& c : cas) {
    // The rows share one tree, so the flags set by the row before are put back first. The list
    // covers the objects that a row can switch off.
    for (const char* id : {"A", "A1", "A11", "B", "B1", "C", "C1"}) Objet(id)->FActif = Objet(id)->FVisible = true;
    // The first character is tested: an empty string starts with the terminating zero, so the row
    // then leaves the tree alone.
    if (*c.Inactif) Objet(c.Inactif)->FActif = false;
    if (*c.GroupeCache) Objet(c.GroupeCache)->FVisible = false;
    FMoteur->SetID_GroupeDeTravailCesure(c.Cesure);
    // A new menu for each row, filled after the column identifier is set. The fixture's own menu
    // was laid out with "B" and would carry its bar break into the other rows.
    TNvMenuItem menu;
    FMoteur->RemplirMenu(menu);
    // A separator reads the entry after it as the previous pass left it: the second pass shows the rule.
    menu.Click();
    menu.Click();
    EXPECT_EQ(menu.Items(3)->Visible(), c.Separateur1) << c.Cesure << c.Inactif << c.GroupeCache;
    EXPECT_EQ(menu.Items(6)->Visible(), c.Separateur2) << c.Cesure << c.Inactif << c.GroupeCache;
  }
}

// Shows the one-pass delay. The pass goes from top to bottom: in the second click the separator at
// 6 comes before C at 7 and still finds it visible, so it stays, and C is hidden just after. The
// third click finds C hidden and removes the separator.
TEST_F(MoteurAffichageMenu, UnSeparateurLitLEntreeSuivanteTelleQueLaPasseLaTrouve) {
  FMenu.Click();
  Objet("C")->FActif = false;
  FMenu.Click();
  EXPECT_TRUE(FMenu.Items(6)->Visible());
  FMenu.Click();
  EXPECT_FALSE(FMenu.Items(6)->Visible());
}

// The modal window of a menu choice, recording what it is given.
class TFicheModaleEssai : public TObjetInterfacable, public virtual IFicheMoteurAffichageMenu {
  NV_CLASSE(TFicheModaleEssai, TObjetInterfacable)
 public:
  // The history is kept by reference, because the window is gone by the time the test reads it.
  // The vector must outlive the window, whose destructor still writes to it.
  explicit TFicheModaleEssai(std::vector<std::string>& AHistorique)
      : TObjetInterfacable(true), FHistorique(AHistorique) {}
  // Records the moment the last reference is dropped, so the test can tell that the window does
  // not outlive the choice.
  ~TFicheModaleEssai() override { FHistorique.push_back("libérée"); }
  void SetMoteurAffichage(IMoteurAffichageMenu* AMoteur) override {
    FHistorique.push_back(AMoteur ? "moteur" : "sans moteur");
  }
  void Afficher() override { FHistorique.push_back("affichée"); }

 protected:
  // The factory returns the window as a plain IInterface, so its own interface has to be reachable
  // by a query. It is tried first, then the base class answers for the rest.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFicheMoteurAffichageMenu>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FHistorique;
};

TEST_F(MoteurAffichageMenu, ChoisirUneEntreeLActiveAvecSesParentsPuisOuvreLaFiche) {
  // No window class is set yet: choosing an entry activates the display and its parents all the
  // same.
  FMenu.Items(9)->Click();  // C11
  EXPECT_TRUE(Objet("C11")->GetEstCourant());
  EXPECT_TRUE(Objet("C")->GetEstCourant());
  std::vector<std::string> historique;
  // The factory holds a reference to a local vector, so it may run only while this test body does.
  FMoteur->SetClasseFicheModale([&historique] { return IPtr<IInterface>(Creer<TFicheModaleEssai>(historique)); });
  bool depuisInterface = false;
  // The last parameter, the answer to the query, is left as received, so the activation goes on.
  // The flag starts at false, so finding it true proves both that the query was made and that it
  // was marked as coming from the user interface.
  Objet("A11")->FOnQueryActivation = [&](TObjetAffichage*, bool AFromUserInterface, bool&) {
    depuisInterface = AFromUserInterface;
  };
  FMenu.Items(2)->Click();  // A11
  EXPECT_TRUE(depuisInterface);
  EXPECT_TRUE(Objet("A")->GetEstCourant());
  EXPECT_FALSE(Objet("C11")->GetEstCourant());
  // The engine is given before the window is shown, and the window is freed once shown. No "sans
  // moteur" appears, so the engine is not taken back from it in between.
  EXPECT_EQ(historique, (std::vector<std::string>{"moteur", "affichée", "libérée"}));
}

// The parameters window, recording what it is given.
class TFenetreParametresEssai : public TObjetInterfacable, public virtual IFenetreParametres {
  NV_CLASSE(TFenetreParametresEssai, TObjetInterfacable)
 public:
  explicit TFenetreParametresEssai(std::vector<std::string>& AHistorique)
      : TObjetInterfacable(true), FHistorique(AHistorique) {}
  // The suffix is added for creation mode alone, so "groupes création" and "groupes" tell the two
  // modes apart.
  void SetGroupesParametres(TGroupesParametres* AGroupes, bool AModeCreation) override {
    FHistorique.push_back(std::string(AGroupes ? "groupes" : "sans groupes") + (AModeCreation ? " création" : ""));
  }
  void AfficherModal() override {
    // Recorded before the throw, so the history proves that the window was reached even when it
    // fails.
    FHistorique.push_back("modale");
    if (FLever) throw Exception("fenêtre");
  }
  bool FLever = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetreParametres>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FHistorique;
};

// Categories GEN (pages ALT, a parameter page, and DISC, a plain tab) and ETAB (page IDENT).
class TGroupesParametresEssai : public TGroupesParametres {
  NV_CLASSE(TGroupesParametresEssai, TGroupesParametres)
 public:
  // The class given to each page matters: ALT and IDENT are parameter pages, while DISC is a plain
  // tab, there to be refused when it is asked for by name.
  void Init() override {
    TObjetAffichage* gen = Ajouter<TGroupeDeTravail>("GEN");
    gen->FCollectionAffichageFils->Ajouter<TOngletParametre>("ALT");
    gen->FCollectionAffichageFils->Ajouter<TOnglet>("DISC");
    Ajouter<TGroupeDeTravail>("ETAB")->FCollectionAffichageFils->Ajouter<TOngletParametre>("IDENT");
  }

 protected:
  void RepondreActivation(TObjetAffichage* AObjet, bool AFromUserInterface, bool& AActivate) override {
    // The request is noted before the base class handles it, so the list has it whatever the base
    // answers. " ui" marks a request made from the user interface.
    Demandes.push_back(AObjet->GetIDComplet() + (AFromUserInterface ? " ui" : ""));
    TGroupesParametres::RepondreActivation(AObjet, AFromUserInterface, AActivate);
  }

 public:
  std::vector<std::string> Demandes;
};

class FicheParametres : public ::testing::Test {
 protected:
  // FGroupes is made first and kept as a plain pointer, then handed to the registration. The
  // fixture does not free it, and it must not be used after the engines are removed.
  FicheParametres() {
    FGroupes = Creer<TGroupesParametresEssai>();
    CreerEtEnregistrerMoteursAffichage({Creer<TGroupesEssai>(), Creer<TCompositionEssai>(), FGroupes, nullptr});
    // The factory runs when a window is needed and reads FLever then, so a test can still set the
    // flag after the fixture is built.
    FGroupes->SetFenetreParametresClass([this] {
      IPtr<TFenetreParametresEssai> fenetre = Creer<TFenetreParametresEssai>(FHistorique);
      fenetre->FLever = FLever;
      return IPtr<IInterface>(fenetre.get());
    });
  }
  // The registry is shared by the whole process. Engines left in it would make the next fixture's
  // registration fail, since an identity already taken is refused with EListError.
  ~FicheParametres() override { SupprimerMoteursAffichage(); }

  // Without a page the category itself is returned. With a page the category must exist, as it is
  // dereferenced to reach its children.
  TObjetAffichage* Objet(const std::string& ACategorie, const std::string& APage = {}) const {
    TObjetAffichage* categorie = FGroupes->Trouver(ACategorie);
    return APage.empty() ? categorie : categorie->FCollectionAffichageFils->Trouver(APage);
  }

  TGroupesParametresEssai* FGroupes;
  std::vector<std::string> FHistorique;
  bool FLever = false;
};

TEST_F(FicheParametres, UnePageConnueEstActiveePuisLaFenetreMontree) {
  TGroupesParametres::AfficherFicheParametres(true, "GEN", "ALT");
  EXPECT_TRUE(Objet("GEN", "ALT")->GetEstCourant());
  // One request, for the page alone and without " ui": opening by name does not count as a user
  // action, and the category is not asked separately.
  EXPECT_EQ(FGroupes->Demandes, std::vector<std::string>{"GEN.ALT"});
  EXPECT_EQ(FHistorique, (std::vector<std::string>{"groupes création", "modale"}));
  FHistorique.clear();
  // An empty page name activates the category itself, and the page that was current before stops
  // being so.
  TGroupesParametres::AfficherFicheParametres(false, "ETAB", "");
  EXPECT_TRUE(Objet("ETAB")->GetEstCourant());
  EXPECT_FALSE(Objet("GEN", "ALT")->GetEstCourant());
  EXPECT_EQ(FHistorique, (std::vector<std::string>{"groupes", "modale"}));
}

TEST_F(FicheParametres, UneCategorieOuUnePageInconnueNeFaitRien) {
  struct Cas {
    const char* Categorie;
    const char* Page;
  };
  // In order: an unknown category without and with a page, an unknown page, a tab that is not a
  // parameter page, and a page that exists under another category. The last shows that the page is
  // looked for only among the children of the category given.
  const Cas cas[] = {{"XXX", ""}, {"XXX", "ALT"}, {"GEN", "XXX"}, {"GEN", "DISC"}, {"ETAB", "ALT"}};
  for (const Cas& c : cas) {
    TGroupesParametres::AfficherFicheParametres(false, c.Categorie, c.Page);
    EXPECT_TRUE(FHistorique.empty()) << c.Categorie << "." << c.Page;
    // A wrong page must not leave its category activated halfway, hence the check on both
    // categories after each call.
    EXPECT_FALSE(Objet("GEN")->GetEstCourant()) << c.Categorie << "." << c.Page;
    EXPECT_FALSE(Objet("ETAB")->GetEstCourant()) << c.Categorie << "." << c.Page;
  }
}

// The page exists, so only the missing window class can stop the call, and it does so before the
// activation.
TEST_F(FicheParametres, SansClasseDeFenetreRienNEstActive) {
  FGroupes->SetFenetreParametresClass(nullptr);
  TGroupesParametres::AfficherFicheParametres(false, "GEN", "ALT");
  EXPECT_FALSE(Objet("GEN", "ALT")->GetEstCourant());
}

TEST_F(FicheParametres, UneExceptionDeLaFenetreNeRemontePas) {
  FLever = true;
  EXPECT_NO_THROW(TGroupesParametres::AfficherFicheParametres(false, "GEN", "ALT"));
  EXPECT_EQ(FHistorique, (std::vector<std::string>{"groupes", "modale"}));
}

// There is no fixture here, so the registry is empty at the first call, which returns quietly. The
// second part registers a parameter engine over workgroups that are not TGroupesParametres, and
// the cast is refused by an exception.
TEST(FicheParametresSansMoteur, RienNeSOuvreSansMoteurEtDesGroupesOrdinairesSontRefuses) {
  EXPECT_NO_THROW(TGroupesParametres::AfficherFicheParametres(false, "GEN", "ALT"));
  IPtr<TMoteurAffichageParametre> moteur =
      Creer<TMoteurAffichageParametre>(Creer<TGroupesEssai>(), Creer<TCompositionAffichageParametre>(), "");
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametre::IID, moteur.get());
  EXPECT_THROW(TGroupesParametres::AfficherFicheParametres(false, "G", "T"), EInvalidCast);
  // Registered by hand, so removed by hand; the entry would otherwise remain for the tests that
  // follow.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichageParametre::IID);
}

TEST(OngletParametre, UnNouvelOngletAInfosMoinsUnEtSaCategorie) {
  UniqueObjet<TGroupesParametresEssai> groupes(Creer<TGroupesParametresEssai>());
  // No engine holds these workgroups, so the test calls Init itself to build the tree.
  groupes->Init();
  auto* page = static_cast<TOngletParametre*>(groupes->Trouver("ETAB")->FCollectionAffichageFils->Trouver("IDENT"));
  EXPECT_EQ(page->Infos(), -1);
  EXPECT_EQ(page->IDCategorie(), "ETAB");
  EXPECT_EQ(page->ClassFrame(), nullptr);
  // A collection made without an owner gives its page no category to name, hence the empty
  // identifier.
  UniqueObjet<TCollectionAffichage> seule(Creer<TCollectionAffichage>(nullptr));
  EXPECT_EQ(seule->Ajouter<TOngletParametre>("P")->Infos(), -1);
  EXPECT_EQ(static_cast<TOngletParametre*>(seule->Items(0))->IDCategorie(), "");
}

TEST(CompositionAffichageParametre, RepondMilleDeuxCentQuatreVingtCinq) {
  UniqueObjet<TCompositionAffichageParametre> composition(Creer<TCompositionAffichageParametre>());
  EXPECT_EQ(composition->GenreComposition(), 1285);
}

TEST(MoteurAffichageParametre, ActualiserRafraichitLeSkinDeLaFenetreAvantLeControle) {
  IPtr<TMoteurAffichageParametre> moteur =
      Creer<TMoteurAffichageParametre>(Creer<TGroupesParametres>(), Creer<TCompositionAffichageParametre>(), "");
  TControleGroupesEssai groupes;
  // No tabs control is given: the refresh must work with the workgroups control alone.
  moteur->SetControles(nullptr, &groupes);
  EXPECT_FALSE(moteur->GetAffichageDoitEtreRaffrechis());
  moteur->Actualiser();
  // The order counts: the skin first, then the repaint. The plain display engine does the repaint
  // alone.
  EXPECT_EQ(groupes.Historique, (std::vector<std::string>{"Skin", "Repaint"}));
  EXPECT_EQ(groupes.Actualisations, std::vector<bool>{true});
}

TEST(EnregistrementMoteursAffichage, LesTroisMoteursSontEnregistresPuisRetires) {
  TNvGroupesDeTravail* principal = Creer<TGroupesEssai>();
  // The two null arguments leave out the parameter and preference workgroups, and their engines
  // are registered all the same.
  CreerEtEnregistrerMoteursAffichage({principal, Creer<TCompositionEssai>(), nullptr, nullptr});
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  ASSERT_TRUE(moteur);
  EXPECT_EQ(moteur->GetGroupesDeTravail(), principal);
  EXPECT_FALSE(Supports<IMoteurAffichageMenu>(moteur));
  IPtr<IMoteurAffichageParametre> parametres = GetMoteurAffichageParametre();
  ASSERT_TRUE(parametres);
  EXPECT_FALSE(Supports<IMoteurAffichageParametresPref>(parametres));
  EXPECT_EQ(parametres->GetCompositionAffichage()->GenreComposition(), 1285);
  IPtr<IInterface> preferences = TSingletonDictionnaireExtensions::GetExtension(IMoteurAffichageParametresPref::IID);
  ASSERT_TRUE(Supports<IMoteurAffichageParametresPref>(preferences));
  // One object can have several interface pointers with different addresses, so the parameter
  // engine is brought to its identity before the comparison.
  EXPECT_NE(preferences.get(), Identite(parametres.get()).get());
  EXPECT_FALSE(moteur->PermuterSurAffichage("", false));  // no control, and an empty initial address
  // The local references are dropped first, so that none of them keeps an engine alive past its
  // removal.
  moteur = nullptr;
  parametres = nullptr;
  preferences = nullptr;
  SupprimerMoteursAffichage();
  EXPECT_FALSE(GetMoteurAffichage());
  EXPECT_FALSE(GetMoteurAffichageParametre());
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IMoteurAffichageParametresPref::IID));
}

// The third identity is taken beforehand, so the registration fails at the preference engine,
// after the main and parameter engines went in. Both must be withdrawn, leaving no partial set
// behind.
TEST(EnregistrementMoteursAffichage, UnEnregistrementRefuseRetireLesMoteursDejaEnregistres) {
  IPtr<TMoteurAffichage> autre = Creer<TMoteurAffichage>(Creer<TGroupesEssai>(), Creer<TCompositionEssai>(), "");
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametresPref::IID, autre.get());
  EXPECT_THROW(
      CreerEtEnregistrerMoteursAffichage({Creer<TGroupesEssai>(), Creer<TCompositionEssai>(), nullptr, nullptr}),
      EListError);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IMoteurAffichage::IID));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IMoteurAffichageParametre::IID));
  // This entry was put there by the test and not by the failed call, so the test takes it out.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichageParametresPref::IID);
}

}  // namespace NV_FICHIER
}  // namespace nv
