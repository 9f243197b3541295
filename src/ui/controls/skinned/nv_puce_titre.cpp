// The bullet titles (see nv_puce_titre.h).
#include "ui/controls/skinned/nv_puce_titre.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "core/jeux_couleurs.h"
#include "ui/controls/skinned/dessin_controles_skinnes.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

namespace {

// A rectangle given by its edges, the right and bottom ones excluded.
QRect Bords(int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas) {
  return {AGauche, AHaut, ADroite - AGauche, ABas - AHaut};
}

}  // namespace

TDispositionPuce CalculerDispositionPuce(int32_t ALargeur, int32_t AHauteur, int32_t AHauteurTexte,
                                         int32_t ALargeurTexte, int32_t ALargeurPuce, int32_t AHauteurPuce,
                                         int32_t ALargeurTrait, bool ADroiteAGauche) {
  const int32_t W = ALargeur, H = AHauteur, TH = AHauteurTexte, TW = ALargeurTexte;
  const int32_t Y = H - TH / 2;
  TDispositionPuce d;
  if (!ADroiteAGauche) {
    d.Puce = Bords(0, Y - AHauteurPuce / 2, ALargeurPuce + 6, Y + AHauteurPuce / 2);
    const int32_t finPuce = ALargeurPuce + 6;
    d.Texte = Bords(finPuce, H - TH, finPuce + TW, H);
    d.Trait = Bords(finPuce + TW + 2, H - ALargeurTrait - 3, W, H - 3);
  } else {
    const int32_t debutPuce = W - ALargeurPuce - 6;
    d.Puce = Bords(debutPuce, Y - AHauteurPuce / 2, W - 1, Y + AHauteurPuce / 2);
    const int32_t debutTexte = std::max(0, debutPuce - TW);
    d.Texte = Bords(debutTexte, H - TH, debutPuce, H);
    d.Trait = Bords(0, H - ALargeurTrait - 3, debutTexte - 5, H);
  }
  return d;
}

TNvCustomPuceTitre::TNvCustomPuceTitre(QWidget* AParent) : QWidget(AParent) { SetPolice(FPolice); }

void TNvCustomPuceTitre::SetVertAutoSize(bool AValue) {
  FVerticalAutoSize = AValue;
  repaint();
}

void TNvCustomPuceTitre::SetCouleurTrait(TColor AValue) {
  FCouleurTraitTitre = AValue;
  repaint();
}

void TNvCustomPuceTitre::SetLargeurTrait(int32_t AValue) {
  FLargeurTraitTitre = AValue;
  repaint();
}

void TNvCustomPuceTitre::SetCaption(const std::string& ACaption) {
  FCaption = ACaption;
  update();
}

void TNvCustomPuceTitre::SetPolice(const TFont& APolice) {
  FPolice = APolice;
  setFont(APolice.EnQFont());
  update();
}

void TNvCustomPuceTitre::SetColor(TColor AValue) {
  FColor = AValue;
  FParentColor = false;
  update();
}

void TNvCustomPuceTitre::SetParentColor(bool AValue) {
  FParentColor = AValue;
  update();
}

void TNvCustomPuceTitre::SetTransparent(bool AValue) {
  FTransparent = AValue;
  update();
}

QImage TNvCustomPuceTitre::Dessiner() {
  if (width() <= 0 || height() <= 0) return {};
  const QFontMetrics mesure(font());
  const QString texte = QString::fromStdString(FCaption);
  const int32_t TH = mesure.boundingRect(QStringLiteral("W")).height();
  const int32_t TW = mesure.horizontalAdvance(QString(texte).remove(QLatin1Char('&')));
  if (FVerticalAutoSize) {
    const int32_t hauteur = std::max(HauteurPuce(), TH) + 3;
    if (hauteur != height()) resize(width(), hauteur);
  }
  const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
  const TDispositionPuce d = CalculerDispositionPuce(width(), height(), TH, TW, LargeurPuce(), HauteurPuce(),
                                                     FLargeurTraitTitre, droiteAGauche);
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  if (FTransparent) {
    PeindreFondDerriere(peintre, this, true);
  } else if (FParentColor && parentWidget()) {
    peintre.fillRect(image.rect(), parentWidget()->palette().color(parentWidget()->backgroundRole()));
  } else {
    peintre.fillRect(image.rect(), CouleurQt(FColor));
  }
  if (const QImage* puce = GraphiquePuce()) peintre.drawImage(d.Puce.topLeft(), *puce);
  if (d.Trait.width() > 0 && d.Trait.height() > 0) peintre.fillRect(d.Trait, CouleurQt(FCouleurTraitTitre));
  peintre.setFont(font());
  peintre.setPen(CouleurQt(FPolice.Couleur));
  const Qt::Alignment cote = droiteAGauche ? Qt::AlignRight : Qt::AlignLeft;
  peintre.drawText(d.Texte, static_cast<int>(cote | Qt::AlignBottom) | Qt::TextSingleLine | Qt::TextShowMnemonic,
                   texte);
  return image;
}

void TNvCustomPuceTitre::paintEvent(QPaintEvent*) {
  const QImage image = Dessiner();
  if (!image.isNull()) QPainter(this).drawImage(0, 0, image);
}

void TNvPuceTitre::SetPicture(const QImage& AImage) {
  SetPictureInterne(AImage);
  update();
}

// --- skinned ---

TNvSkinPuceTitre::TNvSkinPuceTitre(QWidget* AParent) : TNvPuceTitre(AParent), TSkinnableDelegue(this) {
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
}

void TNvSkinPuceTitre::ChargerDonneesPuce() {
  if (FPuceTrouvee) return;
  TNvbsSkinData* skin = GetNvSkinData();
  if (!skin || skin->Vide()) return;
  const TEntreeSkinPuce* puce = skin->Puce();
  if (!puce) return;
  FPuceTrouvee = true;
  FPuceRect = puce->SkinRect;
  FTransparentColor = puce->TransparentColor;
  FSkinPicture = skin->ActivePicture(puce->NumeroImage);
}

const QImage* TNvSkinPuceTitre::GraphiquePuce() {
  ChargerDonneesPuce();
  QImage image;
  if (!FPuceTrouvee || !FSkinPicture || FPuceRect.width() <= 0 || FPuceRect.height() <= 0) {
    // The grey disc on a transparent background.
    image = QImage(LargeurPuce(), HauteurPuce(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(CouleurQt(JeuxCouleursSouris().CouleurMoyen1));
    peintre.drawEllipse(image.rect());
  } else if (FTransparentColor != 0) {
    image = ImageTransparente(*FSkinPicture, FPuceRect, FTransparentColor);
  } else {
    image = FSkinPicture->Image().copy(FPuceRect).convertToFormat(QImage::Format_ARGB32);
  }
  SetPictureInterne(image);
  return &Picture();
}

void TNvSkinPuceTitre::paintEvent(QPaintEvent* AEvenement) {
  ChargerDonneesPuce();
  TNvPuceTitre::paintEvent(AEvenement);
}

void TNvSkinPuceTitre::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  ChargerDonneesPuce();
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  SetColor(jeu.CouleurLight);
  SetCouleurTrait(jeu.CouleurMoyen1);
  if (Adaptateur().GetUseSkinFont()) {
    const TFont& modele = ASkinData->GetFont(EnumModeleFont::MF_PUCETITRE);
    if (!(modele == Police())) SetPolice(modele);
  }
}

}  // namespace nv
