// The skinned colour dialog (see dialogue_couleur.h).
#include "ui/controls/dialogs/dialogue_couleur.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/dialogs/grille_couleurs.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/utilitaires_couleur.h"

namespace nv {

namespace {

// Lets the user choose a colour through grids, a hue ring with a saturation and luminance square,
// and number edits, all showing one shared TEtatCouleur. Execute builds the form, and TVuesCouleur
// creates the views and links them. A change in a view updates the state, and Montrer then copies
// the state back to the views while FEnCours silences the edits' own signals. The free functions
// convert between points of the palette and colour values, in both directions, and painting and
// mouse handling share them. The dialog's colour and custom colours are written only when the form
// closes with mrOk.
constexpr double CentrePalette = 97.0;
// The hue marker runs on this radius, outside the ring's inner edge of 77 tested in ZonePalette.
constexpr double RayonMarqueurTeinte = 87.0;

// The clockwise angle from the top around the palette's centre, in whole degrees (0..359).
int AngleDepuisLeHaut(const QPoint& APoint) {
  const double dx = APoint.x() - CentrePalette, dy = APoint.y() - CentrePalette;
  // At the exact centre atan2 would receive 0 and -0 and answer 180 degrees; the centre counts as
  // the top instead.
  if (std::abs(dx) < 1e-8 && std::abs(dy) < 1e-8) return 0;
  // The arguments are swapped and y negated, since y grows downwards on screen: this puts 0 at the
  // top and turns clockwise. A point to the right gives 90; one to the left gives -90, made 270 on
  // the next line.
  double angle = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
  if (angle < 0) angle += 360.0;
  const int entier = static_cast<int>(angle);
  // Callers use the result as an index in a table of 360 hues, so an angle rounded up to 360 goes
  // back to 0.
  return entier >= 360 ? 0 : entier;
}

}  // namespace

TZonePalette ZonePalette(const QPoint& APoint) {
  // The square includes both its edges, so it covers CoteCarre + 1 pixels a side, as the loops of
  // PeindrePalette do.
  if (APoint.x() >= DebutCarre && APoint.x() <= DebutCarre + CoteCarre && APoint.y() >= DebutCarre &&
      APoint.y() <= DebutCarre + CoteCarre)
    return TZonePalette::czpspPCar;
  const double dx = APoint.x() - TaillePalette / 2.0, dy = APoint.y() - TaillePalette / 2.0;
  const double distance = std::sqrt(dx * dx + dy * dy);
  // The inner radius is (174 - 20) / 2 = 77 and the outer one is half the palette, both included.
  // What lies between the square and the ring, or in the corners, is no zone.
  if (distance <= TaillePalette / 2.0 && distance >= (174 - 20) / 2.0) return TZonePalette::czpspPCircle;
  return TZonePalette::czpspPnone;
}

// A drag that leaves the square goes on along its nearest edge.
QPoint BornerDansCarre(const QPoint& APoint) {
  return {std::clamp(APoint.x(), DebutCarre, DebutCarre + CoteCarre),
          std::clamp(APoint.y(), DebutCarre, DebutCarre + CoteCarre)};
}

// Takes fractions from 0 to 1: saturation grows to the right and luminance downwards, so black is
// along the top edge. SaturationLuminanceAuPoint does the reverse.
QPoint MarqueurCarre(double ASaturation, double ALuminance) {
  return {DebutCarre + static_cast<int>(std::lround(ASaturation * CoteCarre)),
          DebutCarre + static_cast<int>(std::lround(ALuminance * CoteCarre))};
}

QPoint MarqueurTeinte(double ATeinte) {
  // Counter-clockwise from the top: 0.25 at the left, 0.5 at the bottom.
  const double angle = ATeinte * 2 * std::numbers::pi;
  // Hue 0 gives (97, 10), 0.25 gives (10, 97) and 0.5 gives (97, 184).
  return {static_cast<int>(std::lround(CentrePalette - RayonMarqueurTeinte * std::sin(angle))),
          static_cast<int>(std::lround(CentrePalette - RayonMarqueurTeinte * std::cos(angle)))};
}

// Turns the clockwise angle into a counter-clockwise hue from 0 to 1. The right side (90) gives
// 269 / 359, about 0.75, and the top (0) gives 1, which MarqueurTeinte draws at the top again.
double TeinteAuPoint(const QPoint& APoint) { return (359 - AngleDepuisLeHaut(APoint)) / 359.0; }

void SaturationLuminanceAuPoint(const QPoint& APoint, double& ASaturation, double& ALuminance) {
  // Clamping first keeps both results within 0 to 1 wherever the pointer is.
  const QPoint p = BornerDansCarre(APoint);
  ASaturation = static_cast<double>(p.x() - DebutCarre) / CoteCarre;
  ALuminance = static_cast<double>(p.y() - DebutCarre) / CoteCarre;
}

void TEtatCouleur::SetCouleur(TColor AColor) {
  // Keeps the three colour bytes and drops the top one.
  FCouleur = AColor & 0x00FFFFFF;
  double h = 0, s = 0, l = 0;
  TUtilitairesCouleur::RGBtoHSL(FCouleur, h, s, l);
  // The colour is kept exactly, while hue, saturation and luminance lose their decimals (49.9
  // becomes 49). Rebuilding the colour from them could therefore give a slightly different one. A
  // hue of 360 wraps to 0.
  FTeinte = static_cast<int32_t>(h) % 360;
  FSaturation = static_cast<int32_t>(s);
  FLuminance = static_cast<int32_t>(l);
}

void TEtatCouleur::SetRGB(int32_t ARouge, int32_t AVert, int32_t ABleu) {
  // The clamp has to come before the cast to a byte: 300 becomes 255, where the cast alone would
  // give 44.
  SetCouleur(static_cast<TColor>(TUtilitairesCouleur::SetRGB(static_cast<uint8_t>(std::clamp(ARouge, 0, 255)),
                                                             static_cast<uint8_t>(std::clamp(AVert, 0, 255)),
                                                             static_cast<uint8_t>(std::clamp(ABleu, 0, 255)))));
}

// Stores the three values as given, within their ranges, and derives only the colour. They are not
// read back from it, because a grey or a black has no hue left: with luminance 0 the colour is
// black but the hue stays for the next move. A hue of 360 becomes 359; it does not wrap.
void TEtatCouleur::SetHSL(int32_t ATeinte, int32_t ASaturation, int32_t ALuminance) {
  FTeinte = std::clamp(ATeinte, 0, 359);
  FSaturation = std::clamp(ASaturation, 0, 100);
  FLuminance = std::clamp(ALuminance, 0, 100);
  FCouleur = TUtilitairesCouleur::HSLtoRGB(FTeinte, FSaturation, FLuminance) & 0x00FFFFFF;
}

void PeindrePalette(QImage& AImage, TColor AFond, int32_t ATeinte, bool AAnneau) {
  // A picture of another size, a null one included, is created again; its ring has to be drawn
  // whatever the caller asked.
  if (AImage.size() != QSize(TaillePalette, TaillePalette)) {
    AImage = QImage(TaillePalette, TaillePalette, QImage::Format_RGB32);
    AAnneau = true;
  }
  if (AAnneau) {
    // This erases the whole picture, square included, which is why the square is painted
    // afterwards.
    AImage.fill(CouleurQt(AFond));
    // One conversion for each hue, looked up below, in place of one for each pixel of the ring.
    std::array<QRgb, 360> teintes{};
    for (int i = 0; i < 360; ++i)
      teintes[static_cast<size_t>(i)] = PixelDeCouleur(TUtilitairesCouleur::HSLtoRGB(i, 100, 47));
    for (int y = 0; y < TaillePalette; ++y)
      for (int x = 0; x < TaillePalette; ++x)
        if (ZonePalette({x, y}) == TZonePalette::czpspPCircle)
          AImage.setPixel(x, y, teintes[static_cast<size_t>(359 - AngleDepuisLeHaut({x, y}))]);
  }
  // Depends on the hue only, and is painted at each call: saturation goes from 0 to 100 left to
  // right, luminance from 0 to 100 top to bottom.
  for (int y = DebutCarre; y <= DebutCarre + CoteCarre; ++y)
    for (int x = DebutCarre; x <= DebutCarre + CoteCarre; ++x)
      AImage.setPixel(x, y,
                      PixelDeCouleur(TUtilitairesCouleur::HSLtoRGB(ATeinte, (x - DebutCarre) * 100.0 / CoteCarre,
                                                                   (y - DebutCarre) * 100.0 / CoteCarre)));
}

namespace {

// The colour wheel: the ring and the square of the current hue kept in a picture, redrawn only when
// the hue changes (the square); the two markers drawn over it at each painting, the picture untouched.
// A press picks the zone, a drag stays in it.
class TPaletteCouleur : public QWidget {
 public:
  // Keeps a reference to the state, which has to outlive the widget's use. The fixed size matches
  // the picture, so mouse positions are picture positions without conversion.
  TPaletteCouleur(QWidget* AParent, TEtatCouleur& AEtat, TColor AFond) : QWidget(AParent), FEtat(AEtat), FFond(AFond) {
    setFixedSize(TaillePalette, TaillePalette);
  }
  std::function<void()> SurChangement;
  TZonePalette Zone() const { return FZone; }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The state can change its hue from the edits or the grids, so the picture is checked at
    // painting time. The ring does not depend on the hue and is asked for only with the first
    // picture.
    if (FImage.isNull() || FTeintePeinte != FEtat.Teinte()) {
      PeindrePalette(FImage, FFond, FEtat.Teinte(), FImage.isNull());
      FTeintePeinte = FEtat.Teinte();
    }
    QPainter peintre(this);
    peintre.drawImage(0, 0, FImage);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setPen(Qt::white);
    peintre.setBrush(Qt::NoBrush);
    // Both markers are circles of radius 5 centred on the state's values, which are brought back
    // to fractions: a saturation of 50 becomes 0.5.
    peintre.drawEllipse(MarqueurCarre(FEtat.Saturation() / 100.0, FEtat.Luminance() / 100.0), 5, 5);
    peintre.drawEllipse(MarqueurTeinte(FEtat.Teinte() / 359.0), 5, 5);
  }
  void mousePressEvent(QMouseEvent* AEvenement) override {
    // The zone is fixed at the press and Suivre does not work it out again, so a drag begun on the
    // ring still changes the hue while it crosses the square.
    FZone = ZonePalette(AEvenement->position().toPoint());
    Suivre(AEvenement);
  }
  void mouseMoveEvent(QMouseEvent* AEvenement) override { Suivre(AEvenement); }
  void mouseReleaseEvent(QMouseEvent* AEvenement) override {
    // The last position is followed before the zone is cleared; in the other order it would be
    // ignored.
    Suivre(AEvenement);
    FZone = TZonePalette::czpspPnone;
  }

 private:
  void Suivre(QMouseEvent* AEvenement) {
    // Both tests are needed: during a move Qt gives the held buttons in buttons() and none in
    // button(), and at the release the left button is in button() but no longer in buttons().
    if (!(AEvenement->buttons() & Qt::LeftButton) && AEvenement->button() != Qt::LeftButton) return;
    const QPoint p = AEvenement->position().toPoint();
    if (FZone == TZonePalette::czpspPCircle) {
      // Multiplying by 359 and rounding gives back the whole hue: at the right of the ring 269 /
      // 359 becomes 269. Saturation and luminance stay as they are.
      FEtat.SetHSL(static_cast<int32_t>(std::lround(TeinteAuPoint(p) * 359)), FEtat.Saturation(), FEtat.Luminance());
    } else if (FZone == TZonePalette::czpspPCar) {
      double s = 0, l = 0;
      SaturationLuminanceAuPoint(p, s, l);
      FEtat.SetHSL(FEtat.Teinte(), static_cast<int32_t>(std::lround(s * 100)),
                   static_cast<int32_t>(std::lround(l * 100)));
    } else {
      // A press outside both zones changes nothing and tells no one.
      return;
    }
    if (SurChangement) SurChangement();
    update();
  }

  TEtatCouleur& FEtat;
  TColor FFond;
  TZonePalette FZone = TZonePalette::czpspPnone;
  QImage FImage;
  // -1 is not a hue the state can hold, so it cannot match before the first painting.
  int32_t FTeintePeinte = -1;
};

// The text is read as UTF-8 because some captions have accents. The size is adjusted at once
// because callers place other controls from the label's width and height.
QLabel* Etiquette(QWidget* AParent, const char* ATexte, const QFont& APolice) {
  auto* etiquette = new QLabel(QString::fromUtf8(ATexte), AParent);
  etiquette->setFont(APolice);
  etiquette->adjustSize();
  return etiquette;
}

// A spin edit 40 × 21 at (X, Y), its label ending 2 pixels left of it and centred on it.
TNvbsSkinSpinEdit* Spin(QWidget* AParent, const char* ANom, const char* ATitre, int AMax, int X, int Y,
                        const QFont& APolice) {
  QLabel* etiquette = Etiquette(AParent, ATitre, APolice);
  etiquette->setObjectName(QStringLiteral("Etiquette") + QString::fromLatin1(ANom));
  // With a label 14 wide and 15 high and the edit at X = 100, the label goes to x = 84, ends at
  // 98, and sits 3 pixels lower than the edit.
  etiquette->move(X - 2 - etiquette->width(), Y + (21 - etiquette->height()) / 2);
  auto* spin = new TNvbsSkinSpinEdit(AParent);
  spin->setObjectName(QString::fromLatin1(ANom));
  // The range is what limits typed values: 255 for the colour components, 359 for the hue, 100 for
  // saturation and luminance.
  spin->setRange(0, AMax);
  spin->setGeometry(X, Y, 40, 21);
  return spin;
}

// The x of an edit whose label starts at AXEtiquette.
int32_t XApresEtiquette(const char* ATitre, int32_t AXEtiquette, const QFont& APolice) {
  // A temporary label measures the title in the same font. This is the reverse of the placing in
  // Spin: a title 14 wide that starts at 200 puts the edit at 216, and Spin puts the label back at
  // 200.
  QLabel mesure(QString::fromUtf8(ATitre));
  mesure.setFont(APolice);
  mesure.adjustSize();
  return AXEtiquette + mesure.width() + 2;
}

// Row by row, 8 rows of 6, the same shape as the grid that receives the 48 colours.
std::vector<TColor> CouleursDeBase() {
  std::vector<TColor> couleurs;
  for (int32_t ligne = 0; ligne < 8; ++ligne)
    for (int32_t colonne = 0; colonne < 6; ++colonne) couleurs.push_back(CouleurDeBase(ligne, colonne));
  return couleurs;
}

// The dialog's views of the colour being chosen: the grids, the palette, the preview and the edits,
// each kept showing the state. Lives as long as the dialog's run.
class TVuesCouleur {
 public:
  explicit TVuesCouleur(TEtatCouleur& AEtat) : FEtat(AEtat) {}

  // The grids of basic and custom colours (APerso, the first ANombrePerso in use), one above the other,
  // framed in ACadre, the palette on AFondPalette right of them, the preview right of the custom ones.
  void CreerGrillesEtPalette(QWidget* AClient, const QFont& APolice, TColor ACadre, TColor AFondPalette,
                             std::vector<TColor> APerso, int32_t ANombrePerso) {
    // Each control is placed from the one before, so the order of creation matters here.
    QLabel* etiquetteBase = Etiquette(AClient, "Couleurs de base", APolice);
    etiquetteBase->setObjectName(QStringLiteral("EtiquetteBase"));
    etiquetteBase->move(5, 5);
    FGrille = new TGrilleCouleurs(AClient, 8, 6, CouleursDeBase());
    FGrille->setObjectName(QStringLiteral("GrilleBase"));
    // The label's own height cancels out: whatever the font, the grid ends at TaillePalette + 5,
    // level with the bottom of the palette, which starts at y = 5.
    FGrille->setGeometry(5, etiquetteBase->y() + etiquetteBase->height() + 5, 165,
                         TaillePalette - etiquetteBase->height() - etiquetteBase->y());
    FGrille->SetCouleurCadre(ACadre);
    QLabel* etiquettePerso = Etiquette(AClient, "Couleurs personnalisées", APolice);
    etiquettePerso->setObjectName(QStringLiteral("EtiquettePersonnalisees"));
    etiquettePerso->move(5, FGrille->y() + FGrille->height() + 5);
    FPerso = new TGrilleCouleurs(AClient, 2, 6, std::move(APerso));
    FPerso->setObjectName(QStringLiteral("GrillePersonnalisees"));
    // Here too the label's height cancels out: label and grid together take 73 pixels, the gap of
    // 5 included.
    FPerso->setGeometry(5, etiquettePerso->y() + etiquettePerso->height() + 5, 165, 68 - etiquettePerso->height());
    FPerso->SetNombre(ANombrePerso);
    FPerso->SetCouleurCadre(ACadre);
    FPalette = new TPaletteCouleur(AClient, FEtat, AFondPalette);
    FPalette->setObjectName(QStringLiteral("Palette"));
    FPalette->move(FGrille->x() + FGrille->width() + 5, 5);
    FApercu = new QLabel(AClient);
    FApercu->setObjectName(QStringLiteral("Apercu"));
    // Its width is the custom grid's height, which makes the preview a square.
    FApercu->setGeometry(FPerso->x() + FPerso->width() + 5, FPerso->y(), FPerso->height(), FPerso->height());
    // Without this the label would not paint the Window colour that Montrer gives it.
    FApercu->setAutoFillBackground(true);
  }

  // The edits of R, G, B right of the preview, those of H, S, L right of them.
  void CreerChamps(QWidget* AClient, const QFont& APolice) {
    // Needs the grid and the preview, so CreerGrillesEtPalette has to run first. Rows are 29
    // pixels apart: an edit of 21 and a gap of 8.
    const int32_t yPremier = FGrille->y() + FGrille->height() + 10, ecart = 21 + 8;
    // The x is worked out from the first row's title and shared by the column, so the edits line
    // up and the labels end at the same x.
    const int32_t xRGB = XApresEtiquette("R :", FApercu->x() + FApercu->width() + 25, APolice);
    FR = Spin(AClient, "R", "R :", 255, xRGB, yPremier, APolice);
    FG = Spin(AClient, "G", "G :", 255, xRGB, yPremier + ecart, APolice);
    FB = Spin(AClient, "B", "B :", 255, xRGB, yPremier + 2 * ecart, APolice);
    const int32_t xHSL = XApresEtiquette("H :", FR->x() + FR->width() + 5, APolice);
    FH = Spin(AClient, "H", "H :", 359, xHSL, yPremier, APolice);
    FS = Spin(AClient, "S", "S :", 100, xHSL, yPremier + ecart, APolice);
    FL = Spin(AClient, "L", "L :", 100, xHSL, yPremier + 2 * ecart, APolice);
  }

  // Each view changes the state, and every other one follows (the connections owned by AContexte).
  void Relier(QObject* AContexte) {
    for (TNvbsSkinSpinEdit* spin : {FR, FG, FB})
      QObject::connect(spin, &QSpinBox::valueChanged, AContexte, [this] {
        // Montrer sets the edits one after the other and each raises this signal. Without the
        // test, the first one would write a new red mixed with the old green and blue into the
        // state.
        if (FEnCours) return;
        FEtat.SetRGB(FR->value(), FG->value(), FB->value());
        // No grid is the source here, so the basic grid has to take the colour as well.
        Montrer(nullptr);
      });
    for (TNvbsSkinSpinEdit* spin : {FH, FS, FL})
      QObject::connect(spin, &QSpinBox::valueChanged, AContexte, [this] {
        if (FEnCours) return;
        FEtat.SetHSL(FH->value(), FS->value(), FL->value());
        Montrer(nullptr);
      });
    for (TGrilleCouleurs* source : {FGrille, FPerso})
      source->OnChange = [this, source](TColor AColor) {
        FEtat.SetCouleur(AColor);
        Montrer(source);
      };
    FPalette->SurChangement = [this] { Montrer(nullptr); };
  }

  // Every view shows the state; the grid that changed (ASource) keeps its own selection.
  void Montrer(const TGrilleCouleurs* ASource) {
    FEnCours = true;
    // setValue emits valueChanged when the value differs, hence the flag raised around this whole
    // block.
    for (auto [spin, valeur] : {std::pair{FR, FEtat.Rouge()},
                                {FG, FEtat.Vert()},
                                {FB, FEtat.Bleu()},
                                {FH, FEtat.Teinte()},
                                {FS, FEtat.Saturation()},
                                {FL, FEtat.Luminance()}})
      spin->setValue(valeur);
    // The palette is copied, changed and set again: Qt repaints the preview on setPalette.
    QPalette couleurs = FApercu->palette();
    couleurs.setColor(QPalette::Window, CouleurQt(FEtat.Couleur()));
    FApercu->setPalette(couleurs);
    // A selection made in the basic grid is left as the user made it.
    if (ASource != FGrille) FGrille->SetCouleur(FEtat.Couleur());
    // Only asks for a painting; the square is drawn again there if the hue has changed.
    FPalette->update();
    FEnCours = false;
  }

  TGrilleCouleurs* Perso() const { return FPerso; }
  // The lowest edit, under which the buttons go.
  const TNvbsSkinSpinEdit* DernierChamp() const { return FL; }

 private:
  TEtatCouleur& FEtat;
  TGrilleCouleurs* FGrille = nullptr;
  TGrilleCouleurs* FPerso = nullptr;
  TPaletteCouleur* FPalette = nullptr;
  QLabel* FApercu = nullptr;
  TNvbsSkinSpinEdit *FR = nullptr, *FG = nullptr, *FB = nullptr, *FH = nullptr, *FS = nullptr, *FL = nullptr;
  // While the views are set from the state: the edits' changes are not the user's.
  bool FEnCours = false;
};

// The buttons under the edits: adding the state's colour to the custom ones, then "Annuler" packed
// against "Valider" at the right; the client's height ends under them.
void CreerBoutons(TNvSkinFormArrondie& AForme, TVuesCouleur& AVues, const TEtatCouleur& AEtat) {
  QWidget* client = AForme.Client();
  auto* ajouter = new TNvbsSkinButton(client);
  ajouter->setObjectName(QStringLiteral("Ajouter"));
  ajouter->SetCaption("Ajouter aux couleurs personnalisées");
  ajouter->resize(ajouter->width(), 25);
  const TNvbsSkinSpinEdit* dernier = AVues.DernierChamp();
  // Right-aligned with a margin of 5, and 3 pixels under the lowest edit; the other two buttons
  // are placed from this one.
  ajouter->move(LargeurClientDialogueCouleur - ajouter->width() - 5, dernier->y() + dernier->height() + 3);
  // The colour is read at the click, not now. The views and the state are held by reference, so
  // they have to last as long as the form can be clicked.
  QObject::connect(ajouter, &QPushButton::clicked, &AForme,
                   [&AVues, &AEtat] { AVues.Perso()->AjouterCouleur(AEtat.Couleur()); });
  auto* valider = new TNvbsSkinButton(client);
  valider->setObjectName(QStringLiteral("Valider"));
  valider->SetCaption("Valider");
  // The modal result is what exec() gives back to Execute, which accepts the choice on mrOk alone.
  valider->SetModalResult(mrOk);
  valider->setDefault(true);
  const int32_t yBoutons = ajouter->y() + ajouter->height() + 5;
  valider->move(LargeurClientDialogueCouleur - valider->width() - 5, yBoutons);
  auto* annuler = new TNvbsSkinButton(client);
  annuler->setObjectName(QStringLiteral("Annuler"));
  annuler->SetCaption("Annuler");
  annuler->SetModalResult(mrCancel);
  annuler->SetCancel(true);
  annuler->move(valider->x() - annuler->width(), yBoutons);
  // Packed against "Valider", which keeps its right edge.
  annuler->SetGroupeAlignementIndex(1);
  valider->SetGroupeAlignementIndex(1);
  // Comes last, because it depends on where the buttons ended up; 5 pixels remain under them.
  AForme.SetClientHeight(valider->y() + valider->height() + 5);
}

}  // namespace

bool TNvbsSkinColorDialog::Execute(TNvbsSkinData* ANvbsSkinData) {
  TNvSkinFormArrondie forme(nullptr, "Choix de la couleur", ANvbsSkinData, nullptr);
  QWidget* client = forme.Client();
  forme.SetClientWidth(LargeurClientDialogueCouleur);
  // Without skin data, or with empty data, the classic system colours are used. The null test
  // comes first, so Vide() is not called on a null pointer.
  const bool avecSkin = ANvbsSkinData && !ANvbsSkinData->Vide();
  const TColor cadre = avecSkin ? ANvbsSkinData->SkinJeuxCouleurs().CouleurMoyen1 : clBtnShadow;
  const TColor fondPalette = avecSkin ? ANvbsSkinData->SkinJeuxCouleurs().CouleurLight : clBtnFace;
  const QFont police = TFont("Arial", 8, {}, clBlack).EnQFont();
  TEtatCouleur etat;
  // The state starts from the dialog's current colour, and the views work on it, not on FColor.
  etat.SetCouleur(FColor);
  TVuesCouleur vues(etat);
  // The grid receives a copy of the custom colours, so additions made in the dialog do not reach
  // FCustomColorValues before the user accepts.
  vues.CreerGrillesEtPalette(client, police, cadre, fondPalette, {FCustomColorValues.begin(), FCustomColorValues.end()},
                             FCustomColorValuesCount);
  vues.CreerChamps(client, police);
  vues.Relier(&forme);
  CreerBoutons(forme, vues, etat);
  // Comes after the views are created and linked, to fill them all from the starting colour;
  // FEnCours keeps the edits from writing back.
  vues.Montrer(nullptr);
  // Any other way of closing leaves the colour and the custom colours as they were, including
  // those added during this run.
  if (forme.exec() != mrOk) return false;
  FColor = etat.Couleur();
  const TGrilleCouleurs* perso = vues.Perso();
  // std::copy writes over existing elements and does not make room, so the grid must not hold more
  // colours than FCustomColorValues; it was built from exactly those.
  std::copy(perso->Couleurs().begin(), perso->Couleurs().end(), FCustomColorValues.begin());
  FCustomColorValuesCount = perso->Nombre();
  return true;
}

}  // namespace nv
