// Tests of the standard grid's window on the offscreen platform over a fixture base, for the teachers
// and for the classes: the week grid laid out from the base (5 days of 10 places, the day names, 11
// hour titles), the strokes of the pens (adding, removing when the first cell held the pen, shrinking
// when the mouse comes back), the painted cells on a recording surface, Valider storing the grid and
// closing, a refusal keeping the window open with its edits and the refusal shown, nothing stored, and
// Annuler writing nothing; its texts from the translation keys, the French texts without them; the pens'
// pictures; the window made by the skin manager's form factory for the kind the display shows.
#include "ui/server/fiche_standard.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_libelle.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "net/services/proxies_services_locaux.h"
#include "ui/controls/skins/gestion_skin.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"
#include "ui/display/etat_affichage.h"
#include "ui/server/support/disponibilites_essai.h"

using namespace nv;

namespace nv::test {
namespace NV_FICHIER {

using A = TypeAffDispo;
using G = TypeGenreArticleDispo;

TypeDomaine Semaines(int ADe, int AA) {
  TypeDomaine d;
  d.InclureIntervalle(ADe, AA);
  return d;
}

class FicheStandard : public ::testing::TestWithParam<G> {
 protected:
  void SetUp() override {
    AssurerApplicationQt();
    ProfVide = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = ""; });
    B->FProfesseur->SetNumeroArticleVide(ProfVide);
    ClasseVide = B.Classe();
    B->FClasse->SetNumeroArticleVide(ClasseVide);
    B->FParametresLibelle->ReinitialiserLibellesHoraires();
    for (uint32_t place = 0; place <= 10; ++place) {
      B->FParametresLibelle->SetStrHeureLibelleHoraire(TypePositionPlage::H_Debut, place, "d" + std::to_string(place));
      B->FParametresLibelle->SetStrHeureLibelleHoraire(TypePositionPlage::H_Fin, place, "f" + std::to_string(place));
      B->FParametresLibelle->SetAffichageHeureLibelleHoraire(TypePositionPlage::H_Debut, place, TypeSortie::Ecran,
                                                             true);
    }
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    B->SetListeProxies(Liste.get());
  }
  void TearDown() override { B->SetListeProxies(nullptr); }
  uint32_t Modele() const { return GetParam() == G::GA_Professeur ? ProfVide : ClasseVide; }
  std::vector<std::string> Lignes() const { return LignesDisponibilites(*B.B, Modele(), GetParam()); }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t ProfVide = 0, ClasseVide = 0;
};

TEST_P(FicheStandard, GrilleDisposeeDepuisLaBase) {
  TFicheStandard fiche(*B.operator->(), GetParam(), Semaines(1, 10));
  fiche.resize(600, 500);
  fiche.show();
  TNvCustomGrille& grille = *fiche.GrilleStandard();
  EXPECT_EQ(grille.ColCount(), 5);
  EXPECT_EQ(grille.RowCount(), 10);
  EXPECT_EQ(grille.TitreColonnes().size(), 5u);
  EXPECT_EQ(grille.TitreLignes().size(), 11u);
  EXPECT_EQ(grille.TitreLignes().back(), "f9");
  EXPECT_EQ(grille.VertCadreAdjust(), TCadreAdjust::caBarre);
  EXPECT_EQ(fiche.Pinceau(), A::indDure);
  EXPECT_TRUE(fiche.BoutonPinceau(A::indDure)->Down());
  fiche.BoutonPinceau(A::indVoeu)->OnClick(nullptr);
  EXPECT_EQ(fiche.Pinceau(), A::indVoeu);
  EXPECT_TRUE(fiche.BoutonPinceau(A::indVoeu)->Down());
  EXPECT_FALSE(fiche.BoutonPinceau(A::indDure)->Down());
  // A pen's label chooses it and presses its button.
  QMouseEvent pression(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
  QApplication::sendEvent(fiche.LabelPinceau(A::indSouple), &pression);
  EXPECT_EQ(fiche.Pinceau(), A::indSouple);
  EXPECT_TRUE(fiche.BoutonPinceau(A::indSouple)->Down());
  EXPECT_FALSE(fiche.BoutonPinceau(A::indVoeu)->Down());
}

TEST_P(FicheStandard, TraitsDesPinceaux) {
  TFicheStandard fiche(*B.operator->(), GetParam(), Semaines(1, 10));
  TAffZYV_EditionIndispo& d = fiche.DataIndispo();
  auto dure = [&](int32_t AJour, int32_t APlace) { return !d.GetDomaine(AJour * 10 + APlace, A::indDure).EstVide(); };
  fiche.DebuterTrait(1, 0);
  fiche.ContinuerTrait(3, 1);
  EXPECT_TRUE(dure(0, 1) && dure(0, 3) && dure(1, 1) && dure(1, 3));
  fiche.ContinuerTrait(2, 0);  // back: the rectangle shrinks
  EXPECT_TRUE(dure(0, 2));
  EXPECT_FALSE(dure(0, 3));
  EXPECT_FALSE(dure(1, 1));
  fiche.TerminerTrait();
  // A stroke from a cell that holds the pen removes it over the rectangle.
  fiche.DebuterTrait(2, 0);
  fiche.ContinuerTrait(1, 0);
  fiche.TerminerTrait();
  EXPECT_FALSE(dure(0, 1));
  EXPECT_FALSE(dure(0, 2));
  // The mouse of the grid drives the strokes.
  TNvCustomGrille& grille = *fiche.GrilleStandard();
  grille.ZoneMouseDown(Qt::LeftButton, Qt::LeftButton, {}, grille.ColWidth() * 4 + 2, grille.RowHeight() * 9 + 2);
  grille.ZoneMouseUp(Qt::LeftButton, {}, grille.ColWidth() * 4 + 2, grille.RowHeight() * 9 + 2);
  EXPECT_TRUE(dure(4, 9));
  // Painted on a surface: a filled cell in the hard colour.
  TCanevasEnregistreur canevas;
  grille.PeindreZone(canevas);
  bool rouge = false;
  for (const TTraceGrille& t : canevas.Traces())
    rouge = rouge || (t.Genre == TTraceGrille::EnumGenre::Remplissage && t.Couleur == RGB(255, 0, 0));
  EXPECT_TRUE(rouge);
}

TEST_P(FicheStandard, ValiderEnregistreEtFerme) {
  TFicheStandard fiche(*B.operator->(), GetParam(), Semaines(1, 10));
  fiche.DebuterTrait(9, 0);
  fiche.ContinuerTrait(0, 1);
  fiche.TerminerTrait();
  fiche.BtnValider()->click();
  EXPECT_EQ(fiche.result(), 1);
  EXPECT_TRUE(fiche.Refus().isEmpty());
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"0-19/2:[1..10]"}));
}

TEST_P(FicheStandard, UnRefusGardeLaFenetreEtSesModifications) {
  TFicheStandard fiche(*B.operator->(), GetParam(), Semaines(1, 10));
  fiche.DebuterTrait(0, 0);
  fiche.TerminerTrait();
  B->SetListeProxies(nullptr);  // no service to take the grid
  fiche.BtnValider()->click();
  EXPECT_EQ(fiche.result(), 0);
  EXPECT_FALSE(fiche.Refus().isEmpty());
  EXPECT_FALSE(fiche.DataIndispo().GetDomaine(0, A::indDure).EstVide());
  EXPECT_TRUE(Lignes().empty());
  // Annuler writes nothing.
  B->SetListeProxies(Liste.get());
  fiche.BtnFermer()->click();
  EXPECT_EQ(fiche.result(), 2);
  EXPECT_TRUE(Lignes().empty());
}

// A dictionary that knows the window's keys: "<key>".
std::string TraductionFicStand(const std::string& ACle) {
  return ACle.rfind("FicStand", 0) == 0 ? "<" + ACle + ">" : std::string();
}
std::string SansTraduction(const std::string&) { return std::string(); }

// The window's texts, each from its key; the French text when the dictionary lacks the key.
TEST_P(FicheStandard, TextesDesClesDeTraduction) {
  const bool classes = GetParam() == G::GA_Classe;
  struct Texte {
    const char* Cle;
    const char* Francais;
    std::function<std::string(TFicheStandard&)> Lu;
  };
  const std::vector<Texte> textes{
      {classes ? "FicStandardGrilleStandardClasses" : "FicStandardGrilleStandardProfesseurs",
       classes ? "Grille standard des classes" : "Grille standard des professeurs",
       [](TFicheStandard& f) { return f.Caption(); }},
      {classes ? "FicStandGrilleAppliqueeDefaut" : "FicStandGrilleAppliqueeDefautProf",
       classes ? "Cette grille sera appliquée par défaut à la création d'une nouvelle classe"
               : "Cette grille sera appliquée par défaut à la création d'un nouveau professeur",
       [](TFicheStandard& f) { return f.LabelCommentaire()->text().toStdString(); }},
      {"FicStandIndisponibilites", "Indisponibilités",
       [](TFicheStandard& f) { return f.LabelPinceau(A::indDure)->text().toStdString(); }},
      {"FicStandIndisponibilitesOptionnelles", "Indisponibilités optionnelles",
       [](TFicheStandard& f) { return f.LabelPinceau(A::indSouple)->text().toStdString(); }},
      {"FicStandVoeux", "Voeux", [](TFicheStandard& f) { return f.LabelPinceau(A::indVoeu)->text().toStdString(); }},
      {"FicStandAnnuler", "&Annuler", [](TFicheStandard& f) { return f.BtnFermer()->text().toStdString(); }},
      {"FicStandValider", "&Valider", [](TFicheStandard& f) { return f.BtnValider()->text().toStdString(); }},
  };
  for (THookTexteTraduit dictionnaire : {&TraductionFicStand, &SansTraduction}) {
    const THookTexteTraduit precedent = InstallerHookTexteTraduit(dictionnaire);
    TFicheStandard fiche(*B.operator->(), GetParam(), Semaines(1, 10));
    InstallerHookTexteTraduit(precedent);
    for (const Texte& t : textes)
      EXPECT_EQ(t.Lu(fiche), dictionnaire == &SansTraduction ? std::string(t.Francais) : "<" + std::string(t.Cle) + ">")
          << t.Cle;
  }
}

// Each pen's button shows the program's picture of the pen in the six looks of a flat button (the
// picture framed in the pressed and down looks), over the transparent fuchsia.
TEST_P(FicheStandard, ImagesDesPinceaux) {
  TFicheStandard fiche(*B.operator->(), GetParam(), Semaines(1, 10));
  struct Cas {
    A Pinceau;
    QRgb Couleur;  // the picture's fill ("PinceauRougeAncien", "PinceauOrange", "PinceauVertAncien")
  };
  for (const Cas& c :
       {Cas{A::indDure, qRgb(255, 0, 0)}, Cas{A::indSouple, qRgb(255, 128, 0)}, Cas{A::indVoeu, qRgb(0, 192, 0)}}) {
    SCOPED_TRACE(static_cast<int>(c.Pinceau));
    TNvFlatBoutonImage& bouton = *fiche.BoutonPinceau(c.Pinceau);
    ASSERT_NE(bouton.Bitmap(), nullptr);
    EXPECT_EQ(bouton.TransparentColor(), clFuchsia);
    const QImage& bande = bouton.Bitmap()->Image();
    ASSERT_EQ(bande.width(), 6 * 20);  // six looks of the 16-pixel picture with 2 pixels around
    EXPECT_EQ(bande.height(), 20);
    EXPECT_EQ(bouton.width(), 20);
    for (int32_t etat : {0, 2, 3, 4, 5}) EXPECT_EQ(bande.pixel(etat * 20 + 10, 10), c.Couleur) << etat;
    EXPECT_EQ(bande.pixel(0, 0), qRgb(255, 0, 255));       // the normal look's corner: transparent
    EXPECT_NE(bande.pixel(3 * 20, 0), qRgb(255, 0, 255));  // the down look framed
  }
}

INSTANTIATE_TEST_SUITE_P(ProfesseursEtClasses, FicheStandard, ::testing::Values(G::GA_Professeur, G::GA_Classe));

// The window made by the form factory of the registered skin manager, skinned with the windows' skin,
// over the current base, for the kind the display shows; without a manager it is made plainly.
TEST(FicheStandardFabrique, FaiteParLaFabriqueDuGestionnaireDeSkin) {
  AssurerApplicationQt();
  TBaseZyvCourante B;
  B->FClasse->SetNumeroArticleVide(B.Classe());
  const TypeGenreRessource avant = GenreRessourceCourant();
  SetGenreRessourceCourant(TypeGenreRessource::Classe);
  {
    std::unique_ptr<TFicheStandard> fiche(CreerFicheStandard());
    EXPECT_EQ(fiche->GenreArticle(), G::GA_Classe);
    EXPECT_EQ(SkinnableDe(fiche.get())->GetNvSkinData(), nullptr);
  }
  DossierTemporaire dossier;
  const std::string precedent = DossierProgramme();
  DefinirDossierProgramme(dossier.Chemin());
  EcrireSkinEssai(dossier.Chemin());
  IPtr<IGestionSkin> gestion(Creer<TGestionSkinServeurGraphiqueZYV>("ZYVSkin2010.skn", nullptr));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, gestion.get());
  for (const auto& [genre, attendu] : {std::pair{TypeGenreRessource::Classe, G::GA_Classe},
                                       std::pair{TypeGenreRessource::Professeur, G::GA_Professeur}}) {
    SetGenreRessourceCourant(genre);
    std::unique_ptr<TFicheStandard> fiche(CreerFicheStandard());
    EXPECT_EQ(fiche->GenreArticle(), attendu);
    EXPECT_EQ(fiche->DataIndispo().NombreCellules(), 5 * 10);  // the current base's week
    EXPECT_EQ(SkinnableDe(fiche.get())->GetNvSkinData(), gestion->GetSkinData(1));
    EXPECT_EQ(fiche->Caption(),
              attendu == G::GA_Classe ? "Grille standard des classes" : "Grille standard des professeurs");
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  gestion = nullptr;
  DefinirDossierProgramme(precedent);
  SetGenreRessourceCourant(avant);
}

// The grid opened for the kind the display shows: the classes' one for the classes, the teachers' one for
// every other kind.
TEST(FicheStandardCourante, LaGrilleDuGenreQueMontreLAffichage) {
  const TypeGenreRessource avant = GenreRessourceCourant();
  struct Cas {
    TypeGenreRessource Genre;
    G Attendu;
  };
  for (const Cas& c :
       {Cas{TypeGenreRessource::Classe, G::GA_Classe}, Cas{TypeGenreRessource::Professeur, G::GA_Professeur},
        Cas{TypeGenreRessource::Salle, G::GA_Professeur}, Cas{TypeGenreRessource::Groupe, G::GA_Professeur}}) {
    SetGenreRessourceCourant(c.Genre);
    EXPECT_EQ(GenreFicheStandardCourant(), c.Attendu) << static_cast<int>(c.Genre);
  }
  SetGenreRessourceCourant(avant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
