// The skinned colour dialog (see dialogue_couleur.h).
#include "ui/controls/dialogs/dialogue_couleur.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/utilitaires_couleur.h"

namespace nv {

namespace {

constexpr double CentrePalette = 97.0;
constexpr double RayonMarqueurTeinte = 87.0;

// The clockwise angle from the top around the palette's centre, in whole degrees (0..359).
int AngleDepuisLeHaut(const QPoint& APoint) {
  const double dx = APoint.x() - CentrePalette, dy = APoint.y() - CentrePalette;
  if (std::abs(dx) < 1e-8 && std::abs(dy) < 1e-8) return 0;
  double angle = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
  if (angle < 0) angle += 360.0;
  const int entier = static_cast<int>(angle);
  return entier >= 360 ? 0 : entier;
}

}  // namespace

TZonePalette ZonePalette(const QPoint& APoint) {
  if (APoint.x() >= DebutCarre && APoint.x() <= DebutCarre + CoteCarre && APoint.y() >= DebutCarre &&
      APoint.y() <= DebutCarre + CoteCarre)
    return TZonePalette::czpspPCar;
  const double dx = APoint.x() - TaillePalette / 2.0, dy = APoint.y() - TaillePalette / 2.0;
  const double distance = std::sqrt(dx * dx + dy * dy);
  if (distance <= TaillePalette / 2.0 && distance >= (174 - 20) / 2.0) return TZonePalette::czpspPCircle;
  return TZonePalette::czpspPnone;
}

QPoint BornerDansCarre(const QPoint& APoint) {
  return {std::clamp(APoint.x(), DebutCarre, DebutCarre + CoteCarre),
          std::clamp(APoint.y(), DebutCarre, DebutCarre + CoteCarre)};
}

QPoint MarqueurCarre(double ASaturation, double ALuminance) {
  return {DebutCarre + static_cast<int>(std::lround(ASaturation * CoteCarre)),
          DebutCarre + static_cast<int>(std::lround(ALuminance * CoteCarre))};
}

QPoint MarqueurTeinte(double ATeinte) {
  // Counter-clockwise from the top: 0.25 at the left, 0.5 at the bottom.
  const double angle = ATeinte * 2 * std::numbers::pi;
  return {static_cast<int>(std::lround(CentrePalette - RayonMarqueurTeinte * std::sin(angle))),
          static_cast<int>(std::lround(CentrePalette - RayonMarqueurTeinte * std::cos(angle)))};
}

double TeinteAuPoint(const QPoint& APoint) { return (359 - AngleDepuisLeHaut(APoint)) / 359.0; }

void SaturationLuminanceAuPoint(const QPoint& APoint, double& ASaturation, double& ALuminance) {
  const QPoint p = BornerDansCarre(APoint);
  ASaturation = static_cast<double>(p.x() - DebutCarre) / CoteCarre;
  ALuminance = static_cast<double>(p.y() - DebutCarre) / CoteCarre;
}

void TEtatCouleur::SetCouleur(TColor AColor) {
  FCouleur = AColor & 0x00FFFFFF;
  double h = 0, s = 0, l = 0;
  TUtilitairesCouleur::RGBtoHSL(FCouleur, h, s, l);
  FTeinte = static_cast<int32_t>(h) % 360;
  FSaturation = static_cast<int32_t>(s);
  FLuminance = static_cast<int32_t>(l);
}

void TEtatCouleur::SetRGB(int32_t ARouge, int32_t AVert, int32_t ABleu) {
  SetCouleur(static_cast<TColor>(TUtilitairesCouleur::SetRGB(static_cast<uint8_t>(std::clamp(ARouge, 0, 255)),
                                                             static_cast<uint8_t>(std::clamp(AVert, 0, 255)),
                                                             static_cast<uint8_t>(std::clamp(ABleu, 0, 255)))));
}

void TEtatCouleur::SetHSL(int32_t ATeinte, int32_t ASaturation, int32_t ALuminance) {
  FTeinte = std::clamp(ATeinte, 0, 359);
  FSaturation = std::clamp(ASaturation, 0, 100);
  FLuminance = std::clamp(ALuminance, 0, 100);
  FCouleur = TUtilitairesCouleur::HSLtoRGB(FTeinte, FSaturation, FLuminance) & 0x00FFFFFF;
}

namespace {

// The colour wheel: the ring, the square of the current hue and the two markers; a press picks the
// zone, a drag stays in it.
class TPaletteCouleur : public QWidget {
 public:
  TPaletteCouleur(QWidget* AParent, TEtatCouleur& AEtat, TColor AFond) : QWidget(AParent), FEtat(AEtat), FFond(AFond) {
    setFixedSize(TaillePalette, TaillePalette);
  }
  std::function<void()> SurChangement;
  TZonePalette Zone() const { return FZone; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QImage image(TaillePalette, TaillePalette, QImage::Format_RGB32);
    image.fill(CouleurQt(FFond));
    for (int y = 0; y < TaillePalette; ++y)
      for (int x = 0; x < TaillePalette; ++x) {
        const QPoint p(x, y);
        const TZonePalette zone = ZonePalette(p);
        if (zone == TZonePalette::czpspPCar) {
          const TColor c = TUtilitairesCouleur::HSLtoRGB(FEtat.Teinte(), (x - DebutCarre) * 100.0 / CoteCarre,
                                                         (y - DebutCarre) * 100.0 / CoteCarre);
          image.setPixel(x, y, PixelDeCouleur(c));
        } else if (zone == TZonePalette::czpspPCircle) {
          image.setPixel(x, y, PixelDeCouleur(TUtilitairesCouleur::HSLtoRGB(359 - AngleDepuisLeHaut(p), 100, 47)));
        }
      }
    QPainter peintre(this);
    peintre.drawImage(0, 0, image);
    peintre.setPen(Qt::white);
    peintre.setBrush(Qt::NoBrush);
    peintre.drawEllipse(MarqueurCarre(FEtat.Saturation() / 100.0, FEtat.Luminance() / 100.0), 5, 5);
    peintre.drawEllipse(MarqueurTeinte(FEtat.Teinte() / 359.0), 5, 5);
  }
  void mousePressEvent(QMouseEvent* AEvenement) override {
    FZone = ZonePalette(AEvenement->position().toPoint());
    Suivre(AEvenement);
  }
  void mouseMoveEvent(QMouseEvent* AEvenement) override { Suivre(AEvenement); }
  void mouseReleaseEvent(QMouseEvent* AEvenement) override {
    Suivre(AEvenement);
    FZone = TZonePalette::czpspPnone;
  }

 private:
  void Suivre(QMouseEvent* AEvenement) {
    if (!(AEvenement->buttons() & Qt::LeftButton) && AEvenement->button() != Qt::LeftButton) return;
    const QPoint p = AEvenement->position().toPoint();
    if (FZone == TZonePalette::czpspPCircle) {
      FEtat.SetHSL(static_cast<int32_t>(std::lround(TeinteAuPoint(p) * 359)), FEtat.Saturation(), FEtat.Luminance());
    } else if (FZone == TZonePalette::czpspPCar) {
      double s = 0, l = 0;
      SaturationLuminanceAuPoint(p, s, l);
      FEtat.SetHSL(FEtat.Teinte(), static_cast<int32_t>(std::lround(s * 100)),
                   static_cast<int32_t>(std::lround(l * 100)));
    } else {
      return;
    }
    if (SurChangement) SurChangement();
    update();
  }

  TEtatCouleur& FEtat;
  TColor FFond;
  TZonePalette FZone = TZonePalette::czpspPnone;
};

TNvbsSkinSpinEdit* Spin(QWidget* AParent, const char* ATitre, int AMax, int X, int Y) {
  auto* etiquette = new QLabel(QString::fromUtf8(ATitre), AParent);
  etiquette->move(X, Y + 3);
  auto* spin = new TNvbsSkinSpinEdit(AParent);
  spin->setRange(0, AMax);
  spin->setGeometry(X + 22, Y, 40, 21);
  return spin;
}

}  // namespace

bool TNvbsSkinColorDialog::Execute(TNvbsSkinData* ANvbsSkinData) {
  TNvSkinFormArrondie forme(nullptr, "Choix de la couleur", ANvbsSkinData, nullptr);
  QWidget* client = forme.Client();
  forme.SetClientWidth(378);
  TEtatCouleur etat;
  etat.SetCouleur(FColor);
  std::array<TColor, 12> personnalisees = FCustomColorValues;
  int32_t nombre = FCustomColorValuesCount;
  const bool avecSkin = ANvbsSkinData && !ANvbsSkinData->Vide();
  auto* palette =
      new TPaletteCouleur(client, etat, avecSkin ? ANvbsSkinData->SkinJeuxCouleurs().CouleurLight : clBtnFace);
  palette->setObjectName(QStringLiteral("Palette"));
  palette->move(175, 5);
  auto* apercu = new QLabel(client);
  apercu->setObjectName(QStringLiteral("Apercu"));
  apercu->setGeometry(5, 205, 60, 60);
  apercu->setAutoFillBackground(true);
  TNvbsSkinSpinEdit* r = Spin(client, "R :", 255, 90, 205);
  TNvbsSkinSpinEdit* g = Spin(client, "G :", 255, 90, 234);
  TNvbsSkinSpinEdit* b = Spin(client, "B :", 255, 90, 263);
  TNvbsSkinSpinEdit* h = Spin(client, "H :", 359, 160, 205);
  TNvbsSkinSpinEdit* s = Spin(client, "S :", 100, 160, 234);
  TNvbsSkinSpinEdit* l = Spin(client, "L :", 100, 160, 263);
  for (auto [spin, nom] : {std::pair{r, "R"}, {g, "G"}, {b, "B"}, {h, "H"}, {s, "S"}, {l, "L"}})
    spin->setObjectName(QString::fromLatin1(nom));
  bool enCours = false;
  // Every view shows the state.
  const auto montrer = [&] {
    enCours = true;
    for (auto [spin, valeur] : {std::pair{r, etat.Rouge()},
                                {g, etat.Vert()},
                                {b, etat.Bleu()},
                                {h, etat.Teinte()},
                                {s, etat.Saturation()},
                                {l, etat.Luminance()}})
      spin->setValue(valeur);
    QPalette couleurs = apercu->palette();
    couleurs.setColor(QPalette::Window, CouleurQt(etat.Couleur()));
    apercu->setPalette(couleurs);
    palette->update();
    enCours = false;
  };
  for (TNvbsSkinSpinEdit* spin : {r, g, b})
    QObject::connect(spin, &QSpinBox::valueChanged, &forme, [&] {
      if (enCours) return;
      etat.SetRGB(r->value(), g->value(), b->value());
      montrer();
    });
  for (TNvbsSkinSpinEdit* spin : {h, s, l})
    QObject::connect(spin, &QSpinBox::valueChanged, &forme, [&] {
      if (enCours) return;
      etat.SetHSL(h->value(), s->value(), l->value());
      montrer();
    });
  palette->SurChangement = montrer;
  auto* ajouter = new TNvbsSkinButton(client);
  ajouter->setObjectName(QStringLiteral("Ajouter"));
  ajouter->SetCaption("Ajouter aux couleurs personnalisées");
  ajouter->move(378 - ajouter->width() - 5, 295);
  QObject::connect(ajouter, &QPushButton::clicked, &forme, [&] {
    personnalisees[static_cast<size_t>(nombre % 12)] = etat.Couleur();
    nombre = std::min(nombre + 1, 12);
  });
  auto* valider = new TNvbsSkinButton(client);
  valider->setObjectName(QStringLiteral("Valider"));
  valider->SetCaption("Valider");
  valider->SetModalResult(mrOk);
  valider->setDefault(true);
  valider->move(378 - valider->width() - 5, 325);
  auto* annuler = new TNvbsSkinButton(client);
  annuler->setObjectName(QStringLiteral("Annuler"));
  annuler->SetCaption("Annuler");
  annuler->SetModalResult(mrCancel);
  annuler->move(valider->x() - annuler->width() - 5, 325);
  forme.SetClientHeight(valider->y() + valider->height() + 5);
  montrer();
  if (forme.exec() != mrOk) return false;
  FColor = etat.Couleur();
  FCustomColorValues = personnalisees;
  FCustomColorValuesCount = nombre;
  return true;
}

}  // namespace nv
