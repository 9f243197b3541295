/*
 * Edits a week grid in memory and hands it to the base only when the operator validates. The
 * grid's mouse events become strokes: DebuterTrait takes a snapshot of the data, TracerVers
 * rebuilds the data from that snapshot for the current rectangle, and TerminerTrait ends the
 * stroke. Painting reads the same live buffer, so a change of data needs just an invalidation to
 * be seen. The current pen is kept in FDragInfo, which the buttons, the labels, the cursor and the
 * strokes share. Construction order matters: pens, grid and buffers must exist before the first
 * pen is chosen.
 */
#include "ui/server/fiche_standard.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/cache_images.h"
#include "core/textes_traduits.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/zyv_quinzaine.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"
#include "ui/controls/skinned/curseurs_produit.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/gestion_skin.h"
#include "ui/display/etat_affichage.h"

namespace nv {

namespace {

// The product cursor of each pen.
int32_t CurseurPinceau(TypeAffDispo APinceau) {
  switch (APinceau) {
    case TypeAffDispo::indDure: return 22;
    case TypeAffDispo::indSouple: return 21;
    case TypeAffDispo::indVoeu: return 23;
  }
  // Reached only by a value outside the three pens, which then gets the hard pen's cursor;
  // BoutonPinceau and LabelPinceau fall back to the hard pen in the same way.
  return 22;
}

QString TexteFiche(const char* ACle, const char* ADefaut) {
  return QString::fromStdString(TexteTraduitOuDefaut(ACle, ADefaut));
}

}  // namespace

// The strip: the picture on the transparent colour, faded when disabled, framed and on a light ground when
// pressed or down.
void DonnerImageUnique(TNvFlatBoutonImage& ABouton, TClasseGraphique AClasse, const std::string& ANom) {
  // A picture that is absent or empty leaves the button as it was, since SetGraphic is not
  // reached.
  UniqueObjet<TGraphique> image(ChargerGraphiqueDepuisRessource(AClasse, ANom));
  if (!image || image->Vide()) return;
  UniqueObjet<TBitmap> pinceau(Creer<TBitmap>());
  if (image->InheritsFrom(TNvPngImage::ClasseStatique()))
    static_cast<const TNvPngImage*>(image.get())->InitTransparentBitmap(*pinceau, ABouton.TransparentColor());
  else
    pinceau->Assign(*image);
  // Two pixels of margin on each side leave room for the frame: a 16 x 16 picture gives looks of
  // 20 x 20 and a strip of 120 x 20.
  const int32_t w = pinceau->Largeur() + 4, h = pinceau->Hauteur() + 4;
  UniqueObjet<TBitmap> bande(Creer<TBitmap>());
  bande->SetTaille(6 * w, h);
  QPainter peintre(&bande->Image());
  const QColor transparente(CouleurQt(ABouton.TransparentColor()));
  for (int32_t etat = 0; etat < 6; ++etat) {
    const QRect cadre(etat * w, 0, w, h);
    peintre.fillRect(cadre, transparente);
    // Looks 2, 3 and 5 are the framed ones, and look 1 is the faded one; the position in the strip
    // is what tells the button which look it takes.
    const bool enfonce = etat == 2 || etat == 3 || etat == 5;
    if (enfonce) {
      peintre.fillRect(cadre.adjusted(1, 1, -1, -1), QColor(224, 224, 224));
      peintre.setPen(QColor(96, 96, 96));
      // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
      // so the rectangle is shortened by one; otherwise the frame would spill into the next look.
      peintre.drawRect(cadre.adjusted(0, 0, -1, -1));
    }
    peintre.setOpacity(etat == 1 ? 0.4 : 1.0);
    peintre.drawImage(cadre.topLeft() + QPoint(2, 2), pinceau->Image());
    // Opacity is put back to full because it would also fade the ground painted for the next look.
    peintre.setOpacity(1.0);
  }
  // The painter must let go of the bitmap's image before the bitmap is handed to the button and
  // freed.
  peintre.end();
  ABouton.SetGraphic(bande.get());
}

TypeDomaine TFicheStandard::DomaineGrilleStandard(const TBaseXiZYV& ABase) {
  TypeDomaine domaine = DomainePeriodeChoisie(&ABase) * TypeDomaine::DomainePlein();
  // Without year parameters the period's weeks are kept with no filter on frequency.
  if (ABase.FParametresAnnee) domaine = domaine * ABase.FParametresAnnee->DomainesFrequences()[0];
  return domaine;
}

TFicheStandard::TFicheStandard(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre, const TypeDomaine& ADomaine,
                               QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner),
      FBaseXiZYV(ABase),
      FGenreArticle(AGenre),
      FDomaineGrilleStandard(ADomaine),
      FForme(FormeSemaineDe(ABase)) {
  const bool classes = AGenre == TypeGenreArticleDispo::GA_Classe;
  SetCaption((classes ? TexteFiche("FicStandardGrilleStandardClasses", "Grille standard des classes")
                      : TexteFiche("FicStandardGrilleStandardProfesseurs", "Grille standard des professeurs"))
                 .toStdString());
  auto* colonne = new QVBoxLayout(Client());
  auto* pinceaux = new QHBoxLayout();
  // The pointers are taken by reference so that the call fills the members themselves, which
  // BoutonPinceau and LabelPinceau read later.
  auto pinceau = [&](TNvFlatBoutonImage*& ABouton, QLabel*& ALabel, const char* AImage, QString ATexte,
                     TypeAffDispo ACategorie) {
    ABouton = new TNvFlatBoutonImage(Client());
    ABouton->SetGroupIndex(1);
    // Must come before DonnerImageUnique, which paints the strip's ground with this colour.
    ABouton->SetTransparentColor(clFuchsia);
    DonnerImageUnique(*ABouton, ClasseGraphique<TNvPngImage>(), AImage);
    // Freezes the size the button has once its picture is set, so that the layout cannot stretch
    // it.
    ABouton->setFixedSize(ABouton->size());
    ABouton->OnClick = [this, ACategorie](QObject*) { ChoisirPinceau(ACategorie); };
    ALabel = new QLabel(ATexte, Client());
    // A QLabel has no click signal; presses on it reach the window through eventFilter.
    ALabel->installEventFilter(this);
    pinceaux->addWidget(ABouton);
    pinceaux->addWidget(ALabel);
  };
  pinceau(FBtnIndisponibilites, FLabelDisponibilites, "PinceauRougeAncien",
          TexteFiche("FicStandIndisponibilites", "Indisponibilités"), TypeAffDispo::indDure);
  pinceau(FBtnOptionnelles, FLabelOptionnelles, "PinceauOrange",
          TexteFiche("FicStandIndisponibilitesOptionnelles", "Indisponibilités optionnelles"), TypeAffDispo::indSouple);
  pinceau(FBtnVoeux, FLabelVoeux, "PinceauVertAncien", TexteFiche("FicStandVoeux", "Voeux"), TypeAffDispo::indVoeu);
  pinceaux->addStretch();
  colonne->addLayout(pinceaux);

  CreerGrille(ABase);
  // The stretch factor gives the grid the spare height when the window grows.
  colonne->addWidget(FGrille, 1);

  FLabelRefus = new QLabel(Client());
  FLabelRefus->setWordWrap(true);
  FLabelRefus->setStyleSheet("color: #C00000");
  FLabelRefus->hide();
  colonne->addWidget(FLabelRefus);
  auto* bas = new QHBoxLayout();
  FLabelCommentaire =
      new QLabel(classes ? TexteFiche("FicStandGrilleAppliqueeDefaut",
                                      "Cette grille sera appliquée par défaut à la création d'une nouvelle classe")
                         : TexteFiche("FicStandGrilleAppliqueeDefautProf",
                                      "Cette grille sera appliquée par défaut à la création d'un nouveau professeur"),
                 Client());
  FLabelCommentaire->setWordWrap(true);
  bas->addWidget(FLabelCommentaire, 1);
  FBtnFermer = new TNvbsSkinButton(Client());
  FBtnFermer->setText(TexteFiche("FicStandAnnuler", "&Annuler"));
  QObject::connect(FBtnFermer, &QPushButton::clicked, this, [this] { BtnAnnulerClick(); });
  FBtnValider = new TNvbsSkinButton(Client());
  FBtnValider->setText(TexteFiche("FicStandValider", "&Valider"));
  QObject::connect(FBtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  bas->addWidget(FBtnFermer);
  bas->addWidget(FBtnValider);
  colonne->addLayout(bas);

  // Read before the first paint, because the cells' colours are chosen from it in OnDrawCell.
  FAccessibilite = ModeAccessibiliteCouleurs();
  // What the window does when it is shown: the hard pen, the buffers, the grid loaded.
  FDataIndispo =
      std::make_unique<TAffZYV_EditionIndispo>(FForme.JoursParSemaine, FForme.PlacesParJour, FDomaineGrilleStandard);
  FDragInfo.BuffData =
      std::make_unique<TAffZYV_EditionIndispo>(FForme.JoursParSemaine, FForme.PlacesParJour, FDomaineGrilleStandard);
  // Only the live buffer is loaded; the snapshot is filled from it when a stroke begins.
  FDataIndispo->LoadFromBase(FBaseXiZYV, FGenreArticle);
  // Comes last because it presses a pen's button and sets the grid's cursor, so both must exist.
  ChoisirPinceau(TypeAffDispo::indDure);
}

// The week grid of the base, its look and its events.
void TFicheStandard::CreerGrille(const TBaseXiZYV& ABase) {
  FGrille = new TNvCustomGrille(Client());
  FGrille->SetGrilleColor(clSilver);
  FGrille->SetForceLinesColor(true);
  FGrille->SetLinesColor(clBlack);
  FGrille->SetEpaisseurTitreColonnes(25);
  FGrille->SetEpaisseurTitreLignes(40);
  FGrille->SetMargeBasse(10);
  FGrille->SetPrioriteAffichage(TPrioriteAffichage::paColonnes);
  FGrille->SetCadrePrioritaire(TCadreStyle::ssVertical);
  FGrille->SetHorzCadreAdjust(TCadreAdjust::caCenter);
  FGrille->SetVertCadreAdjust(TCadreAdjust::caBarre);
  // Room for 83 pixels a day and 8.5 a place, plus 60: 5 days of 20 places ask for at least 475 x
  // 230. A week without days or places counts as one of each.
  FGrille->setMinimumSize(83 * std::max(1, FForme.JoursParSemaine) + 60,
                          17 * std::max(1, FForme.PlacesParJour) / 2 + 60);
  InitialiserGrilleSemaineComplete(*FGrille, ABase);
  // The finer a sequence is divided, the lower its rows may be, so that a day stays readable
  // without growing in proportion; other divisions keep the grid's own minimum.
  switch (FForme.PlacesParSequence) {
    case 1: FGrille->SetMinRowHeight(22); break;
    case 2: FGrille->SetMinRowHeight(11); break;
    case 4: FGrille->SetMinRowHeight(6); break;
    case 6: FGrille->SetMinRowHeight(5); break;
    default: break;
  }
  // Replaces the caBarre set above: centring applies only when a sequence is a single row and the
  // sequences are displayed.
  FGrille->SetVertCadreAdjust(FForme.PlacesParSequence == 1 && FForme.AfficherSequences ? TCadreAdjust::caCenter
                                                                                        : TCadreAdjust::caBarre);
  // FDataIndispo is still null when this handler is set and is dereferenced at paint time, so the
  // constructor has to create it before the grid can be painted.
  FGrille->OnDrawCell = [this](QObject*, ICanevasGrille& ACanevas, int32_t ACol, int32_t ARow, const QRect& ARect) {
    DessinerCelluleStandard(ACanevas, ARect, *FDataIndispo, ACol, ARow, CouleursDispo(FAccessibilite));
  };
  FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t,
                                       TCoordonneeGrille ACellule) { DebuterTrait(ACellule.Ligne, ACellule.Colonne); };
  FGrille->SurGrilleMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille ACellule) {
    if (FDragging) ContinuerTrait(ACellule.Ligne, ACellule.Colonne);
  };
  // The release position is not needed, because the last move has already applied the stroke.
  FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t,
                                     TCoordonneeGrille) { TerminerTrait(); };
  FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille ACellule) {
    return SeparateurLigneGrilleStandard(*FGrille, ACellule, FForme);
  };
}

TFicheStandard::TFicheStandard(QWidget* AOwner)
    : TFicheStandard(BaseXiZYVCourante(), GenreFicheStandardCourant(), DomaineGrilleStandard(BaseXiZYVCourante()),
                     AOwner) {}

TFicheStandard::~TFicheStandard() = default;

QLabel* TFicheStandard::LabelPinceau(TypeAffDispo APinceau) const {
  switch (APinceau) {
    // Despite its name, this label carries the text of the unavailabilities and goes with the hard
    // pen.
    case TypeAffDispo::indDure: return FLabelDisponibilites;
    case TypeAffDispo::indSouple: return FLabelOptionnelles;
    case TypeAffDispo::indVoeu: return FLabelVoeux;
  }
  return FLabelDisponibilites;
}

TNvFlatBoutonImage* TFicheStandard::BoutonPinceau(TypeAffDispo APinceau) const {
  switch (APinceau) {
    case TypeAffDispo::indDure: return FBtnIndisponibilites;
    case TypeAffDispo::indSouple: return FBtnOptionnelles;
    case TypeAffDispo::indVoeu: return FBtnVoeux;
  }
  return FBtnIndisponibilites;
}

void TFicheStandard::ChoisirPinceau(TypeAffDispo APinceau) {
  FDragInfo.Indisp = APinceau;
  BoutonPinceau(APinceau)->SetDown(true);
  FGrille->SetGrilleCursor(CurseurEcran(CurseurPinceau(APinceau)));
}

bool TFicheStandard::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::MouseButtonPress)
    for (TypeAffDispo pinceau : {TypeAffDispo::indDure, TypeAffDispo::indSouple, TypeAffDispo::indVoeu})
      if (AObjet == LabelPinceau(pinceau)) ChoisirPinceau(pinceau);
  // The press is not consumed: the base class still handles it and decides the result.
  return TNvSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

void TFicheStandard::SetAccessibiliteCouleurs(bool AValue) {
  FAccessibilite = AValue;
  FGrille->InvalidateGrille();
}

void TFicheStandard::DebuterTrait(int32_t ALigne, int32_t AColonne) {
  FDragInfo.StartPos = QPoint(ALigne, AColonne);
  // Decided once, from the first cell, before TracerVers alters it. Places are numbered day after
  // day: with 20 places a day, row 3 of column 2 is place 43.
  FDragInfo.Add = FDataIndispo->GetDomaine(AColonne * FForme.PlacesParJour + ALigne, FDragInfo.Indisp).EstVide();
  FDragInfo.BuffData->Assign(*FDataIndispo);
  FDragging = true;
  TracerVers(ALigne, AColonne);
  FGrille->InvalidateGrille();
}

void TFicheStandard::ContinuerTrait(int32_t ALigne, int32_t AColonne) {
  if (!FDragging) return;
  TracerVers(ALigne, AColonne);
  FGrille->InvalidateGrille();
}

void TFicheStandard::TerminerTrait() { FDragging = false; }

void TFicheStandard::TracerVers(int32_t ALigne, int32_t AColonne) {
  // Each step starts again from the snapshot, so cells that leave the rectangle regain their
  // former weeks. From row 3, column 1 to row 5, column 2 the stroke covers 6 cells; back at row
  // 4, column 1 it covers 2 and the other 4 are restored.
  FDataIndispo->Assign(*FDragInfo.BuffData);
  // Sorting the ends lets a stroke run up or leftwards as well as down or rightwards.
  const int32_t l0 = std::min(FDragInfo.StartPos.x(), ALigne);
  const int32_t l1 = std::max(FDragInfo.StartPos.x(), ALigne);
  const int32_t c0 = std::min(FDragInfo.StartPos.y(), AColonne);
  const int32_t c1 = std::max(FDragInfo.StartPos.y(), AColonne);
  // The pen's weeks in a cell are replaced, not merged: all the edited weeks when adding, none
  // when removing.
  const TypeDomaine domaine = FDragInfo.Add ? FDomaineGrilleStandard : TypeDomaine::DomaineVide();
  for (int32_t c = c0; c <= c1; ++c)
    for (int32_t l = l0; l <= l1; ++l) {
      const int32_t place = c * FForme.PlacesParJour + l;
      // A place below 0 or past the last one is skipped rather than written.
      if (place >= 0 && place < FDataIndispo->NombreCellules())
        FDataIndispo->SetDomaine(place, FDragInfo.Indisp, domaine);
    }
}

void TFicheStandard::BtnValiderClick() {
  if (FDataIndispo->WriteToBase(FBaseXiZYV, FGenreArticle)) {
    FLabelRefus->hide();
    done(1);
    return;
  }
  // The refusal is shown and the edits stay, for the operator to correct or cancel.
  FLabelRefus->setText(QString::fromStdString("La grille n'a pas été enregistrée : " + FDataIndispo->DerniereErreur()));
  FLabelRefus->show();
}

// 2 differs from both of QDialog's usual results, 1 for accepted and 0 for rejected.
void TFicheStandard::BtnAnnulerClick() { done(2); }

TypeGenreArticleDispo GenreFicheStandardCourant() {
  return GenreRessourceCourant() == TypeGenreRessource::Classe ? TypeGenreArticleDispo::GA_Classe
                                                               : TypeGenreArticleDispo::GA_Professeur;
}

TFicheStandard* CreerFicheStandard(QWidget* AOwner) {
  IPtr<IGestionSkin> gestion = GetGestionSkin();
  if (!gestion) return new TFicheStandard(AOwner);
  // The cast relies on the class passed to the factory being TFicheStandard itself.
  return static_cast<TFicheStandard*>(gestion->CreerFiche(ClasseFiche<TFicheStandard>("TFicheStandard"), AOwner, 1));
}

void AfficherFicheStandard(QWidget* AOwner) {
  // Freed here even when it has an owner; Qt then removes it from its parent's children, so it is
  // not deleted twice.
  std::unique_ptr<TFicheStandard> fiche(CreerFicheStandard(AOwner));
  fiche->exec();
}

}  // namespace nv
