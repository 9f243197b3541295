// The rights administration: the categories offered per kind of group and teacher flag (none for a
// restricted-modification group or a group without name), the list kept when the same group is given
// again and rebuilt when its kind or flag changes (the frame's tests show the row kept), the forwarding to the display
// (and false without one).
#include "users/gestion_administration_droits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nv {
namespace NV_FICHIER {

using C = TypeCategoriesAutorisations;
using GA = TypeGenreAutorisation;

// A display that records what reaches it and answers as told.
class TAffichageEspion : public IAffichageDroitsFonctionnels {
 public:
  // The spy holds only a reference to the test's vector, so the calls can still be read after the
  // spy itself has been handed over in a unique_ptr.
  explicit TAffichageEspion(std::vector<std::string>& AAppels) : FAppels(AAppels) {}
  // The three outputs get values that differ from the ones left when there is no display (empty
  // text, false, false), so a test can tell that the answers really came from here. The category
  // is logged as its integer value.
  void InitialiserLesDroits(const std::string& ANom, TypeCategoriesAutorisations ACategorie,
                            const TypeDroitsFonctionnelsZYV&, const TypeDroitsFonctionnelsZYV&, std::string& ALibelle,
                            bool& AAvec, bool& AVal) override {
    FAppels.push_back("initialiser " + ANom + " " + std::to_string(static_cast<int>(ACategorie)));
    ALibelle = "Titre";
    AAvec = true;
    AVal = true;
  }
  // Only the state flag is logged; the rights and the parent are ignored, so these tests do not
  // check what is passed for them.
  void AfficherLesDroits(const TypeDroitsFonctionnelsZYV&, IParentControlesDroits&, bool AEtat,
                         const TSurModificationDroit&) override {
    FAppels.push_back(std::string("afficher ") + (AEtat ? "1" : "0"));
  }
  void ActualiserLesDroits(bool AEtat, const TypeDroitsFonctionnelsZYV&) override {
    FAppels.push_back(std::string("actualiser ") + (AEtat ? "1" : "0"));
  }
  // Answering true matters: without a display the administration answers false, so a true seen by
  // the test can only have been passed back from here.
  bool MiseAJourDroit(const std::string& ANom, const TValeurDroit&, TypeDroitsFonctionnelsZYV&) override {
    FAppels.push_back("ecrire " + ANom);
    return true;
  }
  // Assigning true puts the variant in its bool alternative, unlike the monostate that marks a
  // cleared value.
  bool GetValeurDroit(const std::string& ANom, TValeurDroit& AValeur) override {
    FAppels.push_back("lire " + ANom);
    AValeur = true;
    return true;
  }

 private:
  std::vector<std::string>& FAppels;
};

// AfficherLesDroits takes its parent by reference, so a real object is needed even when no control
// is to be created. This one ignores every call.
class TParentMuet : public IParentControlesDroits {
 public:
  void CreerControle(TControleDroit&, const TSurModificationDroit&) override {}
  void ActualiserControle(const TControleDroit&) override {}
  void LibererControles() override {}
  void SetTaille(int32_t, int32_t) override {}
};

// Copies the list into a vector, so that EXPECT_EQ can compare it, order included, with what
// ListeCategories gives.
std::vector<C> Liste(TypeListeCategories AListe) {
  const auto l = TListeCategorieAutorisation::GetListe(AListe);
  return {l.begin(), l.end()};
}

TEST(GestionAdministrationDroits, CategoriesParGenreEtProfesseur) {
  struct Cas {
    GA Genre;
    bool Professeur;
    std::vector<C> Attendu;
  };
  // The expected lists come from the same GetListe source, so the table checks which list is
  // chosen and not what it holds. For GA_Admin the teacher flag changes nothing; for GA_Modif and
  // GA_Consult it switches to the DeProf list.
  const std::vector<Cas> cas = {
      {GA::GA_Admin, false, Liste(TypeListeCategories::Admin)},
      {GA::GA_Admin, true, Liste(TypeListeCategories::Admin)},
      {GA::GA_Modif, false, Liste(TypeListeCategories::Modif)},
      {GA::GA_Modif, true, Liste(TypeListeCategories::ModifDeProf)},
      {GA::GA_Consult, false, Liste(TypeListeCategories::Consult)},
      {GA::GA_Consult, true, Liste(TypeListeCategories::ConsultDeProf)},
      {GA::GA_ModifRestreinte, false, {}},
      {GA::GA_ModifRestreinte, true, {}},
      // A kind read from outside that no list knows.
      {static_cast<GA>(9), false, {}},
  };
  for (const Cas& c : cas) {
    // A new object for each case keeps the list of the previous case from hiding a wrong choice.
    TGestionAdministrationDroits gestion(nullptr);
    gestion.Init(c.Genre, "Groupe", c.Professeur);
    EXPECT_EQ(gestion.ListeCategories(), c.Attendu) << static_cast<int>(c.Genre) << " " << c.Professeur;
  }
  // The lists themselves: the consultation list opens on subjects, the teachers' on teachers.
  ASSERT_FALSE(Liste(TypeListeCategories::Consult).empty());
  // These fixed values pin part of the content, which the loop above cannot do because both of its
  // sides read the same lists.
  EXPECT_EQ(Liste(TypeListeCategories::Consult).front(), C::LCA_Matieres_Consult);
  EXPECT_EQ(Liste(TypeListeCategories::ModifDeProf).front(), C::LCA_ProfesseursDeProf);
  EXPECT_EQ(Liste(TypeListeCategories::Admin).size(), 14U);
}

TEST(GestionAdministrationDroits, SansNomAucuneCategorie) {
  TGestionAdministrationDroits gestion(nullptr);
  gestion.Init(GA::GA_Admin, "Groupe", false);
  // Proves that the list was filled first, so the empty result below comes from the missing name
  // and not from a list that never was built.
  ASSERT_FALSE(gestion.ListeCategories().empty());
  gestion.Init(GA::GA_Admin, "", false);
  EXPECT_TRUE(gestion.ListeCategories().empty());
}

TEST(GestionAdministrationDroits, LeGroupeEnCoursEtSesChangements) {
  TGestionAdministrationDroits gestion(nullptr);
  gestion.Init(GA::GA_Modif, "G1", false);
  // The second identical Init must leave the list whole: neither emptied nor with its categories
  // added twice.
  gestion.Init(GA::GA_Modif, "G1", false);
  EXPECT_EQ(gestion.ListeCategories(), Liste(TypeListeCategories::Modif));
  EXPECT_TRUE(gestion.GroupeEstDejaEnCours(GA::GA_Modif, "G1"));
  EXPECT_FALSE(gestion.GroupeEstDejaEnCours(GA::GA_Consult, "G1"));
  // The group name is compared with its case: "g1" is not "G1".
  EXPECT_FALSE(gestion.GroupeEstDejaEnCours(GA::GA_Modif, "g1"));

  // Name and kind stay the same and only the teacher flag changes, which must be enough to rebuild
  // the list.
  gestion.Init(GA::GA_Modif, "G1", true);
  EXPECT_EQ(gestion.ListeCategories(), Liste(TypeListeCategories::ModifDeProf));
  gestion.Init(GA::GA_Consult, "G1", true);
  EXPECT_EQ(gestion.ListeCategories(), Liste(TypeListeCategories::ConsultDeProf));
  // Here the name and the flag change together while the kind stays, so the list goes back from
  // ConsultDeProf to Consult.
  gestion.Init(GA::GA_Consult, "G2", false);
  EXPECT_EQ(gestion.ListeCategories(), Liste(TypeListeCategories::Consult));
}

TEST(GestionAdministrationDroits, SansAffichageToutRepondFaux) {
  TGestionAdministrationDroits gestion(nullptr);
  gestion.Init(GA::GA_Admin, "G", false);
  TypeDroitsFonctionnelsZYV droits{};
  // The outputs start with values other than the expected ones, so the checks fail if the call
  // leaves them untouched.
  std::string libelle = "ancien";
  bool avec = true, val = true;
  gestion.InitialiserLesDroits(C::LCA_Matieres, droits, droits, libelle, avec, val);
  EXPECT_EQ(libelle, "");
  EXPECT_FALSE(avec);
  EXPECT_FALSE(val);
  // The chosen category is remembered even when there is no display to pass it to.
  EXPECT_EQ(gestion.CategorieSelectionne(), C::LCA_Matieres);
  TParentMuet parent;
  // These two calls return nothing; the test only requires that they can be made with a null
  // display.
  gestion.AfficherLesDroits(droits, parent, true, {});
  gestion.ActualiserDroitsFonctionnels(true, droits);
  EXPECT_FALSE(gestion.MettreAJourDroitsFonctionnels("ZCreer", true, droits));
  TValeurDroit valeur = true;
  EXPECT_FALSE(gestion.GetValeurDroit("ZCreer", valeur));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(valeur)) << "the value is cleared";
}

TEST(GestionAdministrationDroits, TransmetAuAffichageAvecLeNomDuGroupe) {
  // Declared before the administration, and so destroyed after it: the spy owned by the
  // administration refers to this vector.
  std::vector<std::string> appels;
  TGestionAdministrationDroits gestion(std::make_unique<TAffichageEspion>(appels));
  gestion.Init(GA::GA_Admin, "Direction", false);
  TypeDroitsFonctionnelsZYV droits{};
  std::string libelle;
  bool avec = false, val = false;
  gestion.InitialiserLesDroits(C::LCA_Cours, droits, droits, libelle, avec, val);
  EXPECT_EQ(libelle, "Titre");
  EXPECT_TRUE(avec && val);
  TParentMuet parent;
  gestion.AfficherLesDroits(droits, parent, false, {});
  gestion.ActualiserDroitsFonctionnels(true, droits);
  // An empty right name is passed on as it is and gives the entry "ecrire " with nothing after the
  // space.
  EXPECT_TRUE(gestion.MettreAJourDroitsFonctionnels("", false, droits));
  TValeurDroit valeur;
  EXPECT_TRUE(gestion.GetValeurDroit("ZCreer", valeur));
  // Comparing the whole vector checks the order and the number of calls, and shows that Init sends
  // nothing to the display. "Direction" was given only to Init, so the administration adds the
  // group name itself.
  const std::vector<std::string> attendu = {"initialiser Direction " + std::to_string(static_cast<int>(C::LCA_Cours)),
                                            "afficher 0", "actualiser 1", "ecrire ", "lire ZCreer"};
  EXPECT_EQ(appels, attendu);
  EXPECT_EQ(TGestionAdministrationDroits::LibelleCategorie(C::LCA_Generalites_Consult), "Impression");
  EXPECT_EQ(TGestionAdministrationDroits::LibelleCategorie(AucuneCategorieAutorisation), "");
}

}  // namespace NV_FICHIER
}  // namespace nv
