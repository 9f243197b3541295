// The rights frame: the categories of the group and the first selected; the same group redisplayed
// keeps its category, another group gets its first; no group or a restricted-modification group shows
// nothing; a change reaches the editor as 72 bytes and the frame shows what the editor stored; a refused
// change (read-only, refused by the editor) is redisplayed from the stored rights; the import rights
// example that turns the switch off as a side effect; the making in the editor's container, reused,
// freed without editor; the form offscreen, with a screenshot.
#include "ui/server/frame_droits_fonctionnels.h"

#include <gtest/gtest.h>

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

TypeDroitsFonctionnelsZYV Defauts(GA AGenre) {
  TypeDroitsFonctionnelsZYV d{};
  DroitsParDefautDuGenreAutorisation(d, AGenre);
  return d;
}

// A group editor holding one group's rights.
class TPiloteEssai : public IPiloteAffichageEditionDroits {
 public:
  TPiloteEssai(std::string ANom, GA AGenre, const TypeDroitsFonctionnelsZYV& ADroits) {
    Choisir(ANom, AGenre, ADroits);
  }
  void Choisir(std::string ANom, GA AGenre, const TypeDroitsFonctionnelsZYV& ADroits) {
    Nom = std::move(ANom);
    Genre = AGenre;
    DroitsVersOctets(ADroits, AGenre, Stockes);
  }
  QWidget* Proprietaire() override { return nullptr; }
  QWidget* ConteneurDroits() override { return Conteneur; }
  std::string NomGroupe() override { return Nom; }
  GA GenreAutorisation() override { return Genre; }
  TypeOctetsDroits Droits() override { return Stockes; }
  bool LectureSeule() override { return Lecture; }
  bool AppliquerDroits(const TypeOctetsDroits& ADroits) override {
    ++Appels;
    if (Lecture || Refuser) return false;
    Stockes = ADroits;
    return true;
  }
  TypeDroitsFonctionnelsZYV StockesEnDroits() const {
    TypeDroitsFonctionnelsZYV d{};
    OctetsVersDroits(d, Genre, Stockes);
    return d;
  }
  bool ValeurStockee(C ACategorie, const std::string& ACle) const {
    TCategorieDroitsFonctionnels c("x", ACategorie, Defauts(Genre));
    c.Init(StockesEnDroits());
    c.ActualiserDroitDeLaCategorie(StockesEnDroits());
    TValeurDroit v;
    c.GetValeurDroit(ACle, v);
    return std::holds_alternative<bool>(v) && std::get<bool>(v);
  }

  std::string Nom;
  GA Genre;
  TypeOctetsDroits Stockes{};
  bool Lecture = false;
  bool Refuser = false;
  int Appels = 0;
  QWidget* Conteneur = nullptr;
};

// The view-model over a panel that records nothing: the rules without widgets.
class TPanneauMuet : public IParentControlesDroits {
 public:
  void CreerControle(TControleDroit& AControle, const TSurModificationDroit&) override { AControle.Hauteur = 17; }
  void ActualiserControle(const TControleDroit&) override {}
  void LibererControles() override {}
  void SetTaille(int32_t, int32_t) override {}
};

struct TVueEssai {
  explicit TVueEssai(TPiloteEssai& APilote) : Vue(APilote, Panneau, true, false) {}
  const TControleDroit& Case(const std::string& ACle) {
    for (const auto& c : Vue.Affichage().CasesACocher())
      if (c.Nom == "SB" + ACle) return c;
    static const TControleDroit aucun;
    return aucun;
  }
  void Cocher(const std::string& ACle, bool ACoche) {
    Vue.SurModificationDroit({TypeControleDroit::CaseACocher, "SB" + ACle, ACoche, 0});
  }
  int32_t Ligne(C ACategorie) const {
    for (int32_t r = 1; r <= Vue.NombreLignes(); ++r)
      if (Vue.TexteLigne(r) == TListeCategorieAutorisation::GetLibelle(ACategorie)) return r;
    return 0;
  }
  TPanneauMuet Panneau;
  TVueDroitsFonctionnels Vue;
};

TEST(FrameDroitsFonctionnels, CategoriesDuGroupeEtPremiereChoisie) {
  TPiloteEssai pilote("Direction", GA::GA_Admin, Defauts(GA::GA_Admin));
  TVueEssai e(pilote);
  e.Vue.Reactualiser();
  EXPECT_EQ(e.Vue.NombreLignes(), 14);
  EXPECT_EQ(e.Vue.TexteLigne(0), "Catégorie");
  EXPECT_EQ(e.Vue.TexteLigne(1), "Matières");
  EXPECT_EQ(e.Vue.LigneSelectionnee(), 1);
  EXPECT_EQ(e.Vue.TitreCategorie, "Gestion des matières");
  EXPECT_TRUE(e.Vue.GBDroitsSansCheckVisible);
  EXPECT_FALSE(e.Vue.GBDroitsVisible);
  EXPECT_TRUE(e.Vue.PanelDroitsActif);
  EXPECT_EQ(e.Vue.Affichage().CasesACocher().size(), 3U);
}

TEST(FrameDroitsFonctionnels, MemeGroupeGardeSaCategorieUnAutreLaPremiere) {
  TPiloteEssai pilote("G1", GA::GA_Modif, Defauts(GA::GA_Modif));
  TVueEssai e(pilote);
  e.Vue.Reactualiser();
  e.Vue.SelectionnerLigne(e.Ligne(C::LCA_Cours));
  ASSERT_EQ(e.Vue.TitreCategorie, "Gestion des cours");
  e.Vue.Reactualiser();
  EXPECT_EQ(e.Vue.LigneSelectionnee(), e.Ligne(C::LCA_Cours));
  EXPECT_EQ(e.Vue.TitreCategorie, "Gestion des cours");
  pilote.Choisir("G2", GA::GA_Modif, Defauts(GA::GA_Modif));
  e.Vue.Reactualiser();
  EXPECT_EQ(e.Vue.LigneSelectionnee(), 1);
  EXPECT_EQ(e.Vue.TitreCategorie, "Gestion des matières");
  // The same name with another kind is another group.
  e.Vue.SelectionnerLigne(3);
  pilote.Choisir("G2", GA::GA_Consult, Defauts(GA::GA_Consult));
  e.Vue.Reactualiser();
  EXPECT_EQ(e.Vue.LigneSelectionnee(), 1);
  EXPECT_EQ(e.Vue.TitreCategorie, "Accès aux matières");
}

TEST(FrameDroitsFonctionnels, SansGroupeOuRestreintRienAffiche) {
  for (const auto& [nom, genre] :
       std::vector<std::pair<std::string, GA>>{{"", GA::GA_Consult}, {"Restreint", GA::GA_ModifRestreinte}}) {
    TPiloteEssai pilote(nom, genre, Defauts(genre));
    TVueEssai e(pilote);
    e.Vue.Reactualiser();
    EXPECT_EQ(e.Vue.NombreLignes(), 0) << nom;
    EXPECT_EQ(e.Vue.LigneSelectionnee(), 0) << nom;
    EXPECT_EQ(e.Vue.TitreCategorie, "") << nom;
    EXPECT_EQ(e.Vue.Affichage().Categorie(), nullptr) << nom;
  }
}

TEST(FrameDroitsFonctionnels, UnChangementVaAuPiloteEtRevientCommeStocke) {
  TPiloteEssai pilote("G", GA::GA_Admin, Defauts(GA::GA_Admin));
  TVueEssai e(pilote);
  e.Vue.Reactualiser();
  ASSERT_TRUE(pilote.ValeurStockee(C::LCA_Matieres, "ZCreer"));
  e.Cocher("ZCreer", false);
  EXPECT_EQ(pilote.Appels, 1);
  EXPECT_FALSE(pilote.ValeurStockee(C::LCA_Matieres, "ZCreer"));
  EXPECT_TRUE(DroitsEgaux(e.Vue.DroitsFonctionnels(), pilote.StockesEnDroits()));
  EXPECT_FALSE(e.Case("ZCreer").Coche);
  // A change that writes nothing does not bother the editor, and the box shows the record.
  e.Cocher("ZCreer", false);
  EXPECT_EQ(pilote.Appels, 1);
  EXPECT_FALSE(e.Case("ZCreer").Coche);
  // An unknown sender changes nothing.
  e.Vue.SurModificationDroit({TypeControleDroit::Libelle, "SLZCreer", true, 0});
  e.Vue.SurModificationDroit({TypeControleDroit::CaseACocher, "SB", true, 0});
  EXPECT_EQ(pilote.Appels, 1);
}

TEST(FrameDroitsFonctionnels, ChangementRefuseReaffichageDepuisLesDroitsStockes) {
  TPiloteEssai pilote("G", GA::GA_Admin, Defauts(GA::GA_Admin));
  TVueEssai e(pilote);
  e.Vue.Reactualiser();
  const TypeOctetsDroits avant = pilote.Stockes;
  pilote.Refuser = true;
  e.Cocher("ZCreer", false);
  EXPECT_EQ(pilote.Appels, 1);
  EXPECT_EQ(pilote.Stockes, avant);
  EXPECT_TRUE(e.Case("ZCreer").Coche) << "the refused change is not shown as done";
  EXPECT_TRUE(DroitsEgaux(e.Vue.DroitsFonctionnels(), pilote.StockesEnDroits()));

  // Read-only: not even asked.
  pilote.Refuser = false;
  e.Vue.SetEnLectureSeule(true);
  EXPECT_FALSE(e.Vue.PanelDroitsActif);
  e.Cocher("ZCreer", false);
  EXPECT_EQ(pilote.Appels, 1);
  EXPECT_TRUE(e.Case("ZCreer").Coche);
}

TEST(FrameDroitsFonctionnels, LectureSeuleDuPiloteGriseTout) {
  TPiloteEssai pilote("G", GA::GA_Admin, Defauts(GA::GA_Admin));
  pilote.Lecture = true;
  TVueEssai e(pilote);
  e.Vue.Reactualiser();
  EXPECT_TRUE(e.Vue.EnLectureSeule());
  EXPECT_FALSE(e.Vue.PanelDroitsActif);
  for (const auto& c : e.Vue.Affichage().CasesACocher()) EXPECT_FALSE(c.Active) << c.Nom;
  e.Vue.SelectionnerLigne(e.Ligne(C::LCA_ImportExport));
  EXPECT_TRUE(e.Vue.GBDroitsVisible);
  EXPECT_FALSE(e.Vue.CaseCategorieActive);
}

TEST(FrameDroitsFonctionnels, ImportPuisExportEteignentLInterrupteur) {
  // A group whose record lacks T119 and T126: unticking AImport, then FImport, leaves nothing the
  // switch reads (any of T117..T127).
  TypeDroitsFonctionnelsZYV droits = Defauts(GA::GA_Admin);
  ExclureDroit(droits, TypeEnsembleDroits::Transversaux, 119);
  ExclureDroit(droits, TypeEnsembleDroits::Transversaux, 126);
  TPiloteEssai pilote("G", GA::GA_Admin, droits);
  ASSERT_FALSE(ContientDroit(pilote.StockesEnDroits(), TypeEnsembleDroits::Transversaux, 119));
  TVueEssai e(pilote);
  e.Vue.Reactualiser();
  e.Vue.SelectionnerLigne(e.Ligne(C::LCA_ImportExport));
  ASSERT_TRUE(e.Vue.GBDroitsVisible);
  ASSERT_TRUE(e.Vue.CaseCategorieCochee);
  ASSERT_TRUE(e.Case("AImport").Coche && e.Case("FImport").Coche);

  e.Cocher("AImport", false);
  EXPECT_TRUE(e.Vue.CaseCategorieCochee);
  EXPECT_FALSE(e.Case("AImport").Coche);
  EXPECT_TRUE(e.Case("FImport").Active);

  e.Cocher("FImport", false);
  EXPECT_EQ(pilote.Appels, 2);
  EXPECT_FALSE(pilote.ValeurStockee(C::LCA_ImportExport, "GlobalCategorie"));
  EXPECT_FALSE(e.Vue.CaseCategorieCochee) << "the redisplay unticks the caption's box";
  EXPECT_EQ(e.Vue.LigneSelectionnee(), e.Ligne(C::LCA_ImportExport)) << "the same group keeps its category";
  for (const auto& c : e.Vue.Affichage().CasesACocher()) EXPECT_FALSE(c.Active) << c.Nom << " greyed";

  // The switch itself turned on again: its elements come back, the rights are editable again.
  e.Vue.ClicCaseCategorie(true);
  EXPECT_TRUE(pilote.ValeurStockee(C::LCA_ImportExport, "GlobalCategorie"));
  EXPECT_TRUE(e.Vue.CaseCategorieCochee);
  EXPECT_TRUE(e.Case("AImport").Active);
}

TEST(FrameDroitsFonctionnels, NombreDeSemainesStocke) {
  TypeDroitsFonctionnelsZYV droits = Defauts(GA::GA_Admin);
  TPiloteEssai pilote("G", GA::GA_Admin, droits);
  TVueEssai e(pilote);
  e.Vue.Reactualiser();
  e.Vue.SelectionnerLigne(e.Ligne(C::LCA_GestionParSemaine));
  e.Cocher("LimiteSem", true);
  e.Vue.SurModificationDroit({TypeControleDroit::EditionNombre, "SEAvantSem", false, 12});
  EXPECT_EQ(NbSemainesAvant(pilote.StockesEnDroits()), 12U);
  // A number beyond the edit's limits is held to them.
  e.Vue.SurModificationDroit({TypeControleDroit::EditionNombre, "SEApresSem", false, 99});
  EXPECT_EQ(NbSemainesApres(pilote.StockesEnDroits()), 52U);
}

TEST(FrameDroitsFonctionnels, SansValidationPermanenteLeGroupeNeChangePas) {
  TPiloteEssai pilote("G", GA::GA_Admin, Defauts(GA::GA_Admin));
  TPanneauMuet panneau;
  TVueDroitsFonctionnels vue(pilote, panneau, false, false);
  vue.Reactualiser();
  vue.SurModificationDroit({TypeControleDroit::CaseACocher, "SBZCreer", false, 0});
  EXPECT_EQ(pilote.Appels, 0);
  EXPECT_TRUE(pilote.ValeurStockee(C::LCA_Matieres, "ZCreer"));
  EXPECT_FALSE(ContientDroit(vue.DroitsFonctionnels(), TypeEnsembleDroits::Elementaires, 3))
      << "the change stays in the frame's copy";
}

TEST(FrameDroitsFonctionnels, DroitsDeProfesseur) {
  TPiloteEssai pilote("Profs", GA::GA_Modif, Defauts(GA::GA_Modif));
  TPanneauMuet panneau;
  TVueDroitsFonctionnels vue(pilote, panneau, true, true);
  vue.Reactualiser();
  EXPECT_EQ(vue.TexteLigne(1), "Professeurs");
  // The teachers' defaults, element by element, the same whatever the kind.
  TypeDroitsFonctionnelsZYV attendu = ElementsDeTexte(
      "E1,E2,E6,E8,E9,E11,E12,E14,E15,E17,E18,E20,E24,E25,E27,E28,E47..52,E59..61,E68..71,E78..81,E97,E116,E118,"
      "E124,E128,E129,E134,E135,E139,E152..255,T1..7,T31,T65..67,T80,T89,T91,T93,T97,T99,T110,T116,T133,T134,"
      "T136,T137,T139,T142..144,T146,T162..164,T166,T177..255");
  SetNbSemaines(attendu, 0, 1);
  EXPECT_TRUE(DroitsEgaux(vue.DroitsParDefautDuGroupe(), attendu));
  pilote.Choisir("Profs", GA::GA_Consult, Defauts(GA::GA_Consult));
  EXPECT_TRUE(DroitsEgaux(vue.DroitsParDefautDuGroupe(), attendu));
  EXPECT_FALSE(DroitsEgaux(Defauts(GA::GA_Consult), attendu));
}

// --- the form -------------------------------------------------------------------------------------

TEST(FrameDroitsFonctionnels, FormeHorsEcranEtCapture) {
  AssurerApplicationQt();
  TypeDroitsFonctionnelsZYV droits = Defauts(GA::GA_Admin);
  ExclureDroit(droits, TypeEnsembleDroits::Transversaux, 119);
  ExclureDroit(droits, TypeEnsembleDroits::Transversaux, 126);
  TPiloteEssai pilote("Direction", GA::GA_Admin, droits);
  QWidget conteneur;
  conteneur.resize(760, 400);
  conteneur.hide();
  pilote.Conteneur = &conteneur;
  QWidget* frame = nullptr;
  std::string message = "ancien";
  AffichageEditionDroitsDansFrame(frame, &pilote, message);
  EXPECT_EQ(message, "");
  // varies: the entry hands back the frame as a plain widget.
  auto* droitsFrame = dynamic_cast<TFrameDroitsFonctionnels*>(frame);
  ASSERT_NE(droitsFrame, nullptr);
  EXPECT_EQ(frame->parentWidget(), &conteneur);
  EXPECT_FALSE(conteneur.isHidden()) << "the container is shown";
  EXPECT_EQ(frame->size(), conteneur.size());
  EXPECT_EQ(droitsFrame->ListeCategories->rowCount(), 14);
  EXPECT_EQ(droitsFrame->ListeCategories->horizontalHeaderItem(0)->text(), "Catégorie");

  // Layout: the list as wide as its column, the box 6 pixels right of it up to 6 before the edge.
  const QRect liste = droitsFrame->ListeCategories->geometry();
  EXPECT_EQ(droitsFrame->GBDroitsSansCheck->x(), liste.right() + 1 + 6);
  EXPECT_EQ(droitsFrame->GBDroitsSansCheck->geometry().right() + 1, frame->width() - 6);
  EXPECT_EQ(droitsFrame->GBDroitsSansCheck->title(), "Gestion des matières");

  // Reused for the next group; the import category through the list.
  pilote.Choisir("Direction", GA::GA_Admin, droits);
  QWidget* avant = frame;
  AffichageEditionDroitsDansFrame(frame, &pilote, message);
  EXPECT_EQ(frame, avant);
  droitsFrame->ListeCategories->selectRow(13);
  ASSERT_TRUE(droitsFrame->GBDroits->isVisibleTo(frame));
  EXPECT_TRUE(droitsFrame->CaseGBDroits->isChecked());
  EXPECT_EQ(droitsFrame->CaseGBDroits->text(), "Gestion de l'import et l'export");
  auto* aimport = qobject_cast<QCheckBox*>(droitsFrame->Controles().Controle("SBAImport"));
  ASSERT_NE(aimport, nullptr);
  EXPECT_TRUE(aimport->isVisibleTo(frame)) << "the rights moved into the box with the switch are shown";
  EXPECT_EQ(aimport->pos(), QPoint(5, 0));
  conteneur.show();
  const bool capture = frame->grab().save("/tmp/frame_droits_fonctionnels.png");
  EXPECT_TRUE(capture);

  // The import example through the real check boxes.
  qobject_cast<QCheckBox*>(droitsFrame->Controles().Controle("SBAImport"))->click();
  qobject_cast<QCheckBox*>(droitsFrame->Controles().Controle("SBFImport"))->click();
  EXPECT_FALSE(droitsFrame->CaseGBDroits->isChecked());
  auto* bts = qobject_cast<QCheckBox*>(droitsFrame->Controles().Controle("SBBImportSTS"));
  ASSERT_NE(bts, nullptr);
  EXPECT_FALSE(bts->isEnabled());
  frame->grab().save("/tmp/frame_droits_fonctionnels_eteint.png");
  // The caption's box turns the category on again.
  droitsFrame->CaseGBDroits->click();
  EXPECT_TRUE(pilote.ValeurStockee(C::LCA_ImportExport, "GlobalCategorie"));
  EXPECT_TRUE(qobject_cast<QCheckBox*>(droitsFrame->Controles().Controle("SBAImport"))->isEnabled());

  // Read-only editor: the panel is disabled.
  pilote.Lecture = true;
  AffichageEditionDroitsDansFrame(frame, &pilote, message);
  EXPECT_TRUE(droitsFrame->EnLectureSeule());
  EXPECT_FALSE(droitsFrame->PanelDroits->isEnabled());

  // No editor: the frame is freed.
  AffichageEditionDroitsDansFrame(frame, nullptr, message);
  EXPECT_EQ(frame, nullptr);
}

TEST(FrameDroitsFonctionnels, UneAutreFrameEstRemplacee) {
  AssurerApplicationQt();
  TPiloteEssai pilote("G", GA::GA_Consult, Defauts(GA::GA_Consult));
  QWidget conteneur;
  pilote.Conteneur = &conteneur;
  QWidget* frame = new QLabel(&conteneur);
  QPointer<QWidget> ancienne = frame;
  std::string message;
  AffichageEditionDroitsDansFrame(frame, &pilote, message);
  // varies: the entry hands back the frame as a plain widget.
  ASSERT_NE(dynamic_cast<TFrameDroitsFonctionnels*>(frame), nullptr);
  EXPECT_NE(frame, ancienne.data());
  EXPECT_TRUE(ancienne.isNull() || ancienne->isHidden());
  // Another editor's rights frame is not reused: it would ask the other editor.
  TPiloteEssai autre("H", GA::GA_Admin, Defauts(GA::GA_Admin));
  autre.Conteneur = &conteneur;
  QWidget* premiere = frame;
  AffichageEditionDroitsDansFrame(frame, &autre, message);
  // varies: the entry hands back the frame as a plain widget.
  auto* nouvelle = dynamic_cast<TFrameDroitsFonctionnels*>(frame);
  ASSERT_NE(nouvelle, nullptr);
  EXPECT_NE(frame, premiere);
  EXPECT_EQ(&nouvelle->Pilote(), &autre);
  EXPECT_EQ(nouvelle->Vue().NombreLignes(), 14);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
