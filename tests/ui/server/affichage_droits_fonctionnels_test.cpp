// The display of a rights category: the 33 classes and the code of each; the controls "SB", "SE",
// "SL" + key with their tab orders, left offsets by level, stacking and the parent's size (0 by 0 for a
// category without visible right); greying by the switch (check boxes only), by the ancestors and by
// the permission; a refresh by name without rebuilding; the writes (an empty key is the switch); no
// category, no control; the Qt panel on the offscreen platform.
#include "ui/server/affichage_droits_fonctionnels.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/params/droits_fonctionnels.h"
#include "ui/controls/support/application_qt.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

namespace nv::test {
namespace NV_FICHIER {

using C = TypeCategoriesAutorisations;
using GA = TypeGenreAutorisation;

// A parent whose controls have fixed sizes: a check box 10 pixels a character + 20, 17 high; a label
// 6 a character, 13 high; a number edit its given width, 21 high.
class TParentEssai : public IParentControlesDroits {
 public:
  // The sizes are written back through the reference, since the layout stacks and measures with
  // them; the copy kept below must therefore come after the switch. Lengths are counted in bytes:
  // "Créer" in UTF-8 has 6, so its box is 80 wide.
  void CreerControle(TControleDroit& AControle, const TSurModificationDroit& ASurModification) override {
    switch (AControle.Type) {
      case TypeControleDroit::CaseACocher:
        AControle.Largeur = 10 * static_cast<int32_t>(AControle.Texte.size()) + 20;
        AControle.Hauteur = 17;
        break;
      case TypeControleDroit::EditionNombre: AControle.Hauteur = 21; break;
      default: AControle.Largeur = 6 * static_cast<int32_t>(AControle.Texte.size()); AControle.Hauteur = 13;
    }
    Controles[AControle.Nom] = AControle;
    Ordre.push_back(AControle.Nom);
    Gestionnaires[AControle.Nom] = ASurModification;
  }
  // at() throws for a name that was not created, so a refresh can only touch existing controls.
  void ActualiserControle(const TControleDroit& AControle) override {
    ++Actualisations;
    Controles.at(AControle.Nom) = AControle;
  }
  // Handlers go with their controls. The count of releases is kept, which lets a test compare it
  // before and after a call.
  void LibererControles() override {
    Controles.clear();
    Ordre.clear();
    Gestionnaires.clear();
    ++Liberations;
  }
  void SetTaille(int32_t ALargeur, int32_t AHauteur) override {
    Largeur = ALargeur;
    Hauteur = AHauteur;
  }
  std::map<std::string, TControleDroit> Controles;
  std::map<std::string, TSurModificationDroit> Gestionnaires;
  std::vector<std::string> Ordre;
  // Sizes start at -1 to tell a parent never sized from one sized 0 by 0.
  int32_t Largeur = -1, Hauteur = -1, Actualisations = 0, Liberations = 0;
};

TypeDroitsFonctionnelsZYV Defauts(GA AGenre) {
  TypeDroitsFonctionnelsZYV d{};
  DroitsParDefautDuGenreAutorisation(d, AGenre);
  return d;
}

// A display, its parent and the three values reported for the category's caption. Afficher may be
// called again on the same object, to show another category or another record on the same parent.
struct TAffichageEssai {
  TAffichageEssai(C ACategorie, const TypeDroitsFonctionnelsZYV& ADroits, GA AGenre = GA::GA_Admin) {
    Afficher(ACategorie, ADroits, AGenre);
  }
  void Afficher(C ACategorie, const TypeDroitsFonctionnelsZYV& ADroits, GA AGenre = GA::GA_Admin,
                bool AEtatAutorise = true) {
    // This call must come first: it selects the category and fills the caption values, and
    // AfficherLesDroits then lays out the selected category. The defaults of the kind and the
    // rights of the record are passed separately.
    Affichage.InitialiserLesDroits("Groupe", ACategorie, Defauts(AGenre), ADroits, Libelle, Avec, Val);
    Affichage.AfficherLesDroits(ADroits, Parent, AEtatAutorise, [](const TModificationControleDroit&) {});
  }
  TAffichageDroitsFonctionnels Affichage;
  TParentEssai Parent;
  std::string Libelle;
  bool Avec = false, Val = false;
};

TEST(AffichageDroitsFonctionnels, ClassesEtCodes) {
  TAffichageDroitsFonctionnels affichage;
  ASSERT_EQ(affichage.ListeClasses().size(), NombreCategoriesAutorisations);
  EXPECT_STREQ(affichage.ListeClasses().front()->Classe, "TGeneralitesDroitsFonctionnels");
  EXPECT_STREQ(affichage.ListeClasses()[14]->Classe, "TGeneralitesDroitsFonctionnelsConsult");
  EXPECT_STREQ(affichage.ListeClasses()[27]->Classe, "TCourriersSMSDroitsFonctionnelsConsult");
  EXPECT_STREQ(affichage.ListeClasses().back()->Classe, "TSTSwebDroitsFonctionnels");
  // Every code finds the class of its own code, once.
  for (size_t code = 0; code < NombreCategoriesAutorisations; ++code) {
    // The code is looked up, then read back from the class found. As the list is as long as the
    // range of codes, every code finding its own class also means that no class is left over or
    // shared.
    const int32_t i = affichage.IndiceClasseCategorie(static_cast<C>(code));
    ASSERT_GE(i, 0) << code;
    EXPECT_EQ(static_cast<size_t>(affichage.ListeClasses()[static_cast<size_t>(i)]->Code), code);
  }
  EXPECT_EQ(affichage.IndiceClasseCategorie(AucuneCategorieAutorisation), -1);
}

TEST(AffichageDroitsFonctionnels, CasesNommeesOrdreTabulationEtEmpilement) {
  TAffichageEssai e(C::LCA_Matieres, Defauts(GA::GA_Admin));
  EXPECT_EQ(e.Libelle, "Gestion des matières");
  EXPECT_FALSE(e.Avec);
  const auto& cases = e.Affichage.CasesACocher();
  ASSERT_EQ(cases.size(), 3U);
  const std::vector<std::string> noms = {"SBZCreer", "SBYModifier", "SBXSupprimer"};
  // Tops run 0, 22, 44: a height of 17 plus a gap of 5. The gap also follows the last box, hence a
  // parent 66 high.
  int32_t haut = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].Nom, noms[i]);
    EXPECT_EQ(cases[i].OrdreTab, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(cases[i].Gauche, 5);
    EXPECT_EQ(cases[i].Haut, haut);
    haut += 17 + 5;
  }
  EXPECT_EQ(e.Parent.Ordre, noms);
  EXPECT_EQ(cases[0].Texte, "Créer");
  EXPECT_EQ(e.Parent.Hauteur, 3 * 22);
  // The widest: "Supprimer" (9 bytes) at 5, 110 wide, + 5.
  EXPECT_EQ(e.Parent.Largeur, 5 + (10 * 9 + 20) + 5);
}

TEST(AffichageDroitsFonctionnels, DecalagesParNiveau) {
  TAffichageEssai e(C::LCA_Matieres, Defauts(GA::GA_Admin));
  TCategorieDroitsFonctionnels* categorie = e.Affichage.Categorie();
  ASSERT_NE(categorie, nullptr);
  // Levels 3 and 4 and an unknown level, declared after the category's own.
  categorie->DeclarerDroit("N3", "N3", 3, true, "", TypeDroitFonct::tdf_Boolean);
  categorie->DeclarerDroit("N4", "N4", 4, true, "", TypeDroitFonct::tdf_Boolean);
  categorie->DeclarerDroit("N7", "N7", 7, true, "", TypeDroitFonct::tdf_Boolean);
  categorie->DeclarerDroit("Cache", "Cache", 2, false, "", TypeDroitFonct::tdf_Boolean);
  // Laid out directly, without selecting the category again, so that the rights just declared on
  // it are the ones shown.
  e.Affichage.AfficherLesDroits(Defauts(GA::GA_Admin), e.Parent, true, {});
  std::map<std::string, int32_t> gauches;
  for (const auto& c : e.Affichage.CasesACocher()) gauches[c.Nom] = c.Gauche;
  // Levels 3 and 4 are 20 pixels apart, at 45 and 65. Level 7 does not continue the series, which
  // would give 125, but falls back to 0.
  EXPECT_EQ(gauches,
            (std::map<std::string, int32_t>{
                {"SBZCreer", 5}, {"SBYModifier", 5}, {"SBXSupprimer", 5}, {"SBN3", 45}, {"SBN4", 65}, {"SBN7", 0}}));
  EXPECT_EQ(e.Parent.Controles.count("SBCache"), 0U) << "a hidden right has no control";
  EXPECT_GE(e.Parent.Liberations, 1) << "the previous controls were freed before the new ones";
}

TEST(AffichageDroitsFonctionnels, EditionNombreEtLibelleDansUneCategorieEteinte) {
  // Week management with its switch off: the week limit is on (T94 absent), counts 3 and 4.
  TypeDroitsFonctionnelsZYV droits = Defauts(GA::GA_Admin);
  // This first display serves only to write into the record. The switch is written before the
  // limit because switching a category off also clears its elements; in the other order the limit
  // would be lost.
  TAffichageEssai sonde(C::LCA_GestionParSemaine, droits);
  ASSERT_TRUE(sonde.Affichage.MiseAJourDroit("", false, droits));
  ASSERT_TRUE(sonde.Affichage.MiseAJourDroit("LimiteSem", true, droits));
  SetNbSemaines(droits, 3, 4);
  // A second display is made from the finished record, since writing through the first one does
  // not make it read its values again.
  TAffichageEssai e(C::LCA_GestionParSemaine, droits);
  ASSERT_TRUE(e.Avec);
  ASSERT_FALSE(e.Val) << "the switch is off";

  const auto& editions = e.Affichage.EditionsNombre();
  const auto& libelles = e.Affichage.LibellesNombre();
  ASSERT_EQ(editions.size(), 2U);
  ASSERT_EQ(libelles.size(), 2U);
  EXPECT_EQ(editions[0].Nom, "SEAvantSem");
  EXPECT_EQ(editions[1].Nom, "SEApresSem");
  EXPECT_EQ(libelles[0].Nom, "SLAvantSem");
  EXPECT_EQ(editions[0].Nombre, 3);
  EXPECT_EQ(editions[1].Nombre, 4);
  EXPECT_EQ(editions[0].Gauche, 25);
  EXPECT_EQ(editions[0].Largeur, 30);
  EXPECT_EQ(editions[0].OrdreTab, 0) << "number edits get no tab order";
  // The label follows its edit on the same line, 2 pixels after it: 25 + 30 + 2 = 57.
  EXPECT_EQ(libelles[0].Gauche, 25 + 30 + 2);
  EXPECT_EQ(libelles[0].Haut, editions[0].Haut);
  EXPECT_TRUE(editions[0].Active) << "a switched-off category greys check boxes only";
  EXPECT_TRUE(libelles[0].Active);
  for (const auto& c : e.Affichage.CasesACocher()) EXPECT_FALSE(c.Active) << c.Nom;
  // Check boxes keep their tab orders 1, 2, 3 ... across the number edits.
  for (size_t i = 0; i < e.Affichage.CasesACocher().size(); ++i)
    EXPECT_EQ(e.Affichage.CasesACocher()[i].OrdreTab, static_cast<int32_t>(i) + 1);
  EXPECT_EQ(e.Parent.Controles.count("SBGlobalCategorie"), 0U) << "the switch is shown in the caption";

  // Without the permission to edit, nothing is enabled.
  e.Afficher(C::LCA_GestionParSemaine, droits, GA::GA_Admin, false);
  // The parent's map holds check boxes, edits and labels together, so this covers the kinds that
  // the switch left enabled.
  for (const auto& [nom, c] : e.Parent.Controles) EXPECT_FALSE(c.Active) << nom;
}

TEST(AffichageDroitsFonctionnels, UnEnfantEstGriseQuandSonPereEstEteint) {
  // Parameters: "YModifier" and its children; the father off greys them.
  TypeDroitsFonctionnelsZYV droits = Defauts(GA::GA_Admin);
  TAffichageEssai e(C::LCA_Parametres, droits);
  ASSERT_TRUE(e.Affichage.MiseAJourDroit("YModifier", false, droits));
  // The write changed the record only; showing the category again is what brings the new state to
  // the controls.
  e.Afficher(C::LCA_Parametres, droits);
  // A right's own value does not grey it, so the father can still be switched on again. The child
  // is both greyed and unchecked.
  EXPECT_TRUE(e.Parent.Controles.at("SBYModifier").Active);
  EXPECT_EQ(e.Parent.Controles.at("SBIdentPModif").Gauche, 25);
  EXPECT_FALSE(e.Parent.Controles.at("SBIdentPModif").Active);
  EXPECT_FALSE(e.Parent.Controles.at("SBIdentPModif").Coche);
}

TEST(AffichageDroitsFonctionnels, CategorieVideZeroSurZero) {
  TAffichageEssai e(C::LCA_ImportExport_Consult, Defauts(GA::GA_Admin));
  EXPECT_TRUE(e.Parent.Controles.empty());
  // The size is still set, since the parent started at -1, and no margin is added when there is
  // nothing to stack.
  EXPECT_EQ(e.Parent.Largeur, 0);
  EXPECT_EQ(e.Parent.Hauteur, 0);
}

TEST(AffichageDroitsFonctionnels, SansCategorieRienNiTitre) {
  TAffichageEssai e(C::LCA_Matieres, Defauts(GA::GA_Admin));
  // The first display has sized the parent and filled the title. Both are overwritten here, so
  // that what follows shows the title being emptied and the size left alone.
  e.Parent.Largeur = e.Parent.Hauteur = -1;
  e.Libelle = "ancien";
  e.Afficher(AucuneCategorieAutorisation, Defauts(GA::GA_Admin));
  EXPECT_EQ(e.Affichage.Categorie(), nullptr);
  EXPECT_EQ(e.Libelle, "");
  EXPECT_FALSE(e.Avec);
  EXPECT_TRUE(e.Parent.Controles.empty()) << "the previous category's controls are freed";
  EXPECT_EQ(e.Parent.Largeur, -1) << "nothing is built";
  TypeDroitsFonctionnelsZYV droits{};
  EXPECT_FALSE(e.Affichage.MiseAJourDroit("ZCreer", true, droits));
  // Starts with a value to show that a failed read also resets it to empty, besides returning
  // false.
  TValeurDroit valeur = true;
  EXPECT_FALSE(e.Affichage.GetValeurDroit("ZCreer", valeur));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(valeur));
  e.Affichage.ActualiserLesDroits(true, droits);  // nothing to refresh, nothing raised
}

TEST(AffichageDroitsFonctionnels, ActualisationParNomSansReconstruire) {
  TypeDroitsFonctionnelsZYV droits = Defauts(GA::GA_Admin);
  TAffichageEssai e(C::LCA_ImportExport, droits);
  ASSERT_TRUE(e.Val);
  ASSERT_TRUE(e.Parent.Controles.at("SBAImport").Coche);
  // The switch written off through the empty key: every element of the category goes.
  ASSERT_TRUE(e.Affichage.MiseAJourDroit("", false, droits));
  TValeurDroit valeur;
  ASSERT_TRUE(e.Affichage.GetValeurDroit("", valeur));
  EXPECT_TRUE(std::get<bool>(valeur)) << "a write does not read the record again";
  // The releases must not move during the refresh while the updates do: the controls are changed
  // in place, found by name. It is also this call that reads the record again, so the switch only
  // now reads as false.
  const int32_t liberations = e.Parent.Liberations;
  e.Affichage.ActualiserLesDroits(true, droits);
  EXPECT_EQ(e.Parent.Liberations, liberations);
  EXPECT_GT(e.Parent.Actualisations, 0);
  ASSERT_TRUE(e.Affichage.GetValeurDroit("", valeur));
  EXPECT_FALSE(std::get<bool>(valeur));
  for (const auto& c : e.Affichage.CasesACocher()) {
    EXPECT_FALSE(c.Coche) << c.Nom;
    EXPECT_FALSE(c.Active) << c.Nom;
    // The parent keeps copies, so its state is compared with the display's own list to show that
    // the refresh reached both.
    EXPECT_EQ(e.Parent.Controles.at(c.Nom).Coche, c.Coche);
  }
}

TEST(AffichageDroitsFonctionnels, PanneauQt) {
  // Qt needs its application object before the first widget is made.
  AssurerApplicationQt();
  QWidget panneau;
  TPanelControlesDroitsQt parent(&panneau);
  TAffichageDroitsFonctionnels affichage;
  TypeDroitsFonctionnelsZYV droits = Defauts(GA::GA_Admin);
  std::string libelle;
  bool avec = false, val = false;
  affichage.InitialiserLesDroits("G", C::LCA_GestionParSemaine, droits, droits, libelle, avec, val);
  std::vector<std::string> recus;
  affichage.AfficherLesDroits(droits, parent, true,
                              [&](const TModificationControleDroit& AModif) { recus.push_back(AModif.Nom); });
  auto* limite = qobject_cast<QCheckBox*>(parent.Controle("SBLimiteSem"));
  auto* avant = qobject_cast<QSpinBox*>(parent.Controle("SEAvantSem"));
  auto* libelleAvant = qobject_cast<QLabel*>(parent.Controle("SLAvantSem"));
  // The casts give null for a missing control as well as for one of another class, so this checks
  // the widget types too.
  ASSERT_TRUE(limite && avant && libelleAvant);
  EXPECT_EQ(limite->objectName(), "SBLimiteSem");
  EXPECT_EQ(avant->minimum(), 0);
  EXPECT_EQ(avant->maximum(), 52);
  EXPECT_EQ(avant->width(), 30);
  EXPECT_EQ(libelleAvant->x(), avant->x() + 32);
  EXPECT_TRUE(recus.empty()) << "making the controls fires nothing";
  limite->click();
  // A spin box signals a value set by code only when it differs from the present one, so the count
  // shown before must not be 7.
  avant->setValue(7);
  EXPECT_EQ(recus, (std::vector<std::string>{"SBLimiteSem", "SEAvantSem"}));
  // A refresh sets the values back without firing.
  recus.clear();
  // The handler only noted the names and the record is unchanged, so the widgets now differ from
  // it. The refresh has real changes to make and must still stay silent.
  affichage.ActualiserLesDroits(true, droits);
  EXPECT_TRUE(recus.empty());
  // The panel takes the size of what was laid out.
  const auto& derniere = affichage.CasesACocher().back();
  // The last check box is the lowest control of this category, so its bottom plus the gap of 5
  // gives the panel's height.
  EXPECT_EQ(panneau.height(), derniere.Haut + derniere.Hauteur + 5);
  // Selecting no category frees the controls by itself, with no call to AfficherLesDroits. No
  // event loop runs before the checks, so the widgets must have left the panel at once.
  affichage.InitialiserLesDroits("G", AucuneCategorieAutorisation, droits, droits, libelle, avec, val);
  EXPECT_EQ(parent.Controle("SBLimiteSem"), nullptr);
  EXPECT_TRUE(panneau.findChildren<QCheckBox*>().isEmpty()) << "freed controls leave the panel";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
