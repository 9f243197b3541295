// The screen capture of the selection form, on the Xvfb display capture_ecran.sh starts: kind 4 over the
// test school, whose two classes lie in its two calendars, under the two calendar titles; the class of
// the first calendar selected from inside the form's loop, its picture taken as the screen shows it and
// kept beside the test program (selection.png): both title rows in the list's title colour, the
// selected row in its palette's selection colour and the other class's row not, the form at the right of
// the rectangle it was shown for, 12 pixels above its top, on that rectangle's screen. Then the form shown
// for the course sheet of the school's group course, for teachers, with the real course-constraint set
// and "Avec les contraintes ci-dessous :": its constraint rows above the list and the mark of an optional
// unavailability on the row of the teacher who has one at the course's place (selection_fiche_cours.png).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "engine/domain/choix_contraintes.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/editions_cours.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/table_selection.h"
#include "engine/placement/etat_moteur.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_selection.h"
#include "ui/server/panneau_choix_contraintes.h"

using namespace nv;

namespace {

TEST(CaptureEcran, FicheSelectionDeuxCalendriers) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  test::TBaseZyvCourante base;
  test::TEcoleEssai ecole(base);
  TypeOptionsGenreSelection& options = OptionsGenreSelection(TypeGenreSelection::SelectionClasses);
  options.UniquementExtraits = false;
  ContexteSelection().AvecTitresCalendriers = true;
  OublierPremierAffichageSelection();
  TFicheSelection fiche;
  fiche.Base = base.operator->();
  fiche.ReInitialiserSelection(TypeGenreSelection::SelectionClasses, 0, false, false, false, TypeDroitDe::DE_Voir,
                               TypeDroitQuoi{});
  ASSERT_EQ(ContexteSelection().NbTitresCalendriers(), 2u);
  const TypeRectangleFiche rect{60, 100, 180, 124};
  QImage capture;
  QRect cadre;
  QTimer::singleShot(0, [&] {
    fiche.SelectionnerRangee(2);
    capture = test::CaptureFenetreMontree(fiche);
    cadre = fiche.frameGeometry();
    fiche.BoutonAnnulerClick();
  });
  fiche.Afficher(rect, ContexteSelection().NombreLignesAffichees());
  ContexteSelection().AvecTitresCalendriers = false;
  options = OptionsGenreSelectionInitiales(TypeGenreSelection::SelectionClasses);
  ASSERT_FALSE(capture.isNull());
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/selection.png", "PNG"));

  // A point inside a row of the list, in the capture's coordinates.
  auto pointRangee = [&](uint32_t ARangee) {
    const QRect r = fiche.RectangleRangee(ARangee);
    return QPoint(r.right() - 6, r.center().y());
  };
  const TColor titre = ColorToRGB(fiche.CouleurTitres());
  const TColor selection = ColorToRGB(fiche.CouleurSelection());
  for (const uint32_t rangee : {1u, 3u}) {
    const QPoint p = pointRangee(rangee);
    EXPECT_EQ(test::CouleurAu(capture, p.x(), p.y()), titre) << "title row " << rangee;
    // The calendar's name written on it.
    const QRect r = fiche.RectangleRangee(rangee);
    int ecrits = 0;
    for (int y = r.top() + 1; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 1; x < r.left() + 80; ++x) ecrits += test::CouleurAu(capture, x, y) != titre;
    EXPECT_GT(ecrits, 20) << "the title of row " << rangee;
  }
  const QPoint choisie = pointRangee(2), autre = pointRangee(4);
  EXPECT_EQ(test::CouleurAu(capture, choisie.x(), choisie.y()), selection) << "the selected class";
  EXPECT_NE(test::CouleurAu(capture, autre.x(), autre.y()), selection) << "the other class";
  EXPECT_NE(titre, selection);
  EXPECT_EQ(cadre.topLeft(), QPoint(rect.Droite, rect.Haut - 12)) << "beside its rectangle";
  QScreen* ecran = QGuiApplication::screenAt(QPoint(rect.Gauche, rect.Haut));
  ASSERT_NE(ecran, nullptr);
  EXPECT_TRUE(ecran->geometry().contains(cadre)) << "on the rectangle's screen";
}

TEST(CaptureEcran, FicheSelectionPourLaFicheDUnCours) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  ReinitialiserChoixContraintes();
  test::TBaseZyvCourante base;
  test::TEcoleEssai ecole(base);
  const uint32_t souple = base.Article(*base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Souple"; });
  base.Article(*base->FDisponibilite, [&](TypeDisponibilite& d) {
    d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
    d.NumeroArticle = souple;
    d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteSouple;
    d.PlaceDebut = d.PlaceFin = 2 * test::TEcoleEssai::PlacesParJour;  // the group course's place
    d.DomaineDisponibilite = ecole.SemainesAnnee;
  });
  TypeCours groupe = base->FCours->Get(ecole.CoursGroupe);
  groupe.NumeroCalendrier = ecole.Calendrier1;
  base->FCours->ModifierArticle(ecole.CoursGroupe, groupe);
  CalculerSemainesJumelles(*base.B);
  EtatMoteur(*base.B).Construire(*base.B, FabriquesObjetsMoteur);
  IPtr<TEditionsCours> editions(Creer<TEditionsCours>(base.B));
  editions->AjouterCoursALEdition(ecole.CoursGroupe);
  EnregistrerEditionsCours(editions.get());
  TypeOptionsGenreSelection& options = OptionsGenreSelection(TypeGenreSelection::SelectionProfesseurs);
  options.UniquementExtraits = false;
  OublierPremierAffichageSelection();
  TFicheSelection fiche;
  fiche.Base = base.operator->();
  fiche.ReInitialiserSelection(TypeGenreSelection::SelectionProfesseurs, 0, false, true, false, TypeDroitDe::DE_Voir,
                               TypeDroitQuoi{});
  fiche.PanelChoixContraintes->RBAvecContraintes->SetChecked(true);
  uint32_t rangeeSouple = 0;
  for (uint32_t r = 1; r <= ContexteSelection().NombreLignesAffichees(); ++r)
    if (ContexteSelection().AllerALigne(r) && ContexteSelection().Table().ArticleCourant().NumeroPointeur == souple)
      rangeeSouple = r;
  ASSERT_NE(rangeeSouple, 0u) << "the optional unavailability tolerated";
  QImage capture;
  QRect panneau;
  QTimer::singleShot(0, [&] {
    capture = test::CaptureFenetreMontree(fiche);
    panneau = QRect(fiche.PanelChoixContraintes->PanelContraintesDetaillees->mapTo(&fiche, QPoint(0, 0)),
                    fiche.PanelChoixContraintes->PanelContraintesDetaillees->size());
    fiche.BoutonAnnulerClick();
  });
  fiche.Afficher({60, 100, 180, 124}, ContexteSelection().NombreLignesAffichees());
  EnregistrerEditionsCours(nullptr);
  options = OptionsGenreSelectionInitiales(TypeGenreSelection::SelectionProfesseurs);
  ReinitialiserChoixContraintes();
  ASSERT_FALSE(capture.isNull());
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/selection_fiche_cours.png", "PNG"));
  EXPECT_GT(panneau.height(), 0) << "the detailed rows shown";
  EXPECT_TRUE(capture.rect().contains(panneau));
  // The rows' captions written in the panel.
  int ecrits = 0;
  const TColor fond = test::CouleurAu(capture, panneau.right() - 2, panneau.bottom() - 2);
  for (int y = panneau.top() + 1; y < panneau.bottom(); ++y)
    for (int x = panneau.left() + 1; x < panneau.left() + 120; ++x) ecrits += test::CouleurAu(capture, x, y) != fond;
  EXPECT_GT(ecrits, 100) << "the constraint rows";
  const QRect r = fiche.RectangleRangee(rangeeSouple);
  EXPECT_EQ(test::CouleurAu(capture, r.right() - 8, r.center().y()),
            ColorToRGB(CouleurLegende(TypeLigneContrainte::IndisponibiliteSouple)))
      << "the mark of the optional unavailability";
}

}  // namespace
