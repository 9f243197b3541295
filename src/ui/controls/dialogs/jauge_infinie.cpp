// The endless gauge: the thread's steps, the picture and the frame.
#include "ui/controls/dialogs/jauge_infinie.h"

#include <chrono>
#include <cstdlib>

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include "app/cache_images.h"
#include "core/jeux_couleurs.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/bitmap_change_color.h"
#include "ui/controls/skins/utilitaires_couleur.h"

namespace nv {

namespace {

// Animates a group of blocks from a worker thread while the main thread may be busy. The thread
// holds the gauge's mutex except while it waits; after each 10 ms wait it draws a step into a new
// image, stores it in the gauge and, when it has a window, sends it over its own X connection. The
// main thread changes the shared settings under the same mutex and paints the latest stored image.
// Start and Stop only resume and pause the thread; Terminer ends it and must be called without the
// mutex.
constexpr auto DureeEtape = std::chrono::milliseconds(10);
constexpr const char* RessourceJauge = "ImageJaugeInfinie";

}  // namespace

// --- TAnimationThread ---

TAnimationThread::~TAnimationThread() { Terminer(); }

// Start calls this with the mutex held, so a new thread blocks at the top of Execute until Start
// returns. A paused thread is woken and tests FSuspendu again, which is why the flag is cleared
// first.
void TAnimationThread::Demarrer() {
  FSuspendu = false;
  if (!FThread.joinable())
    FThread = std::thread([this] { Execute(); });
  else
    FReveil.notify_all();
}

void TAnimationThread::Terminer() {
  // A second call finds nothing to join and returns: the gauge's destructor calls this, then the
  // destructor of this object does so again.
  if (!FThread.joinable()) return;
  {
    // Setting the flag under the mutex keeps the thread from missing the wake-up between testing
    // its condition and going to sleep. The mutex is released before join, since the thread needs
    // it to leave its wait.
    std::lock_guard verrou(FGauge.FSection);
    FTerminer = true;
  }
  FReveil.notify_all();
  FThread.join();
}

void TAnimationThread::Execute() {
  std::unique_lock verrou(FGauge.FSection);
  // With 3 blocks of side 13 the pass starts at 2 - 3 * 15 = -43.
  FPosition = 2 - FGauge.FNbImage * (FLargeurCarre + 2);
  OuvrirAffichage();
  while (!FTerminer) {
    if (FSuspendu) {
      // A pause waits without a time limit, so a stopped gauge uses no processor time. The loop
      // then tests FTerminer again before doing anything else.
      FReveil.wait(verrou, [this] { return FTerminer || !FSuspendu; });
      continue;
    }
    // True means that an end or a pause was asked for during the wait, so no step is drawn; false
    // means that the 10 ms ran out.
    if (FReveil.wait_for(verrou, DureeEtape, [this] { return FTerminer || FSuspendu; })) continue;
    DessinerEtape();
    AfficherEtape();
  }
  FermerAffichage();
}

void TAnimationThread::OuvrirAffichage() {
  // Without a window or a usable connection FConnexion stays null: the steps are still drawn and
  // counted, and paintEvent shows them.
  if (!FWnd) return;
  xcb_connection_t* connexion = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connexion)) {
    // A connection in error must still be released with xcb_disconnect.
    xcb_disconnect(connexion);
    return;
  }
  xcb_get_geometry_reply_t* geometrie = xcb_get_geometry_reply(connexion, xcb_get_geometry(connexion, FWnd), nullptr);
  // Our images are 32 bits a pixel: only a window of depth 24 or 32 takes them as they are.
  if (!geometrie || (geometrie->depth != 24 && geometrie->depth != 32)) {
    free(geometrie);
    xcb_disconnect(connexion);
    return;
  }
  // Kept for AfficherEtape, because the X server refuses an image whose depth differs from the
  // window's.
  FProfondeur = geometrie->depth;
  free(geometrie);
  FContexte = xcb_generate_id(connexion);
  xcb_create_gc(connexion, FContexte, FWnd, 0, nullptr);
  FConnexion = connexion;
}

void TAnimationThread::AfficherEtape() {
  auto* connexion = static_cast<xcb_connection_t*>(FConnexion);
  const QImage& etape = FGauge.FEtape;
  if (!connexion || etape.isNull()) return;
  // The rows go out as they lie in memory: at 4 bytes a pixel QImage adds no padding, so a 96 x 13
  // step is 4992 bytes. The offset (2, 2) matches the one in paintEvent.
  xcb_put_image(connexion, XCB_IMAGE_FORMAT_Z_PIXMAP, FWnd, FContexte, static_cast<uint16_t>(etape.width()),
                static_cast<uint16_t>(etape.height()), 2, 2, 0, FProfondeur, static_cast<uint32_t>(etape.sizeInBytes()),
                etape.constBits());
  // xcb buffers its requests; without the flush the step could wait in the buffer.
  xcb_flush(connexion);
  // The errors of a window gone or hidden are of no use: dropped.
  while (xcb_generic_event_t* evenement = xcb_poll_for_event(connexion)) free(evenement);
}

void TAnimationThread::FermerAffichage() {
  auto* connexion = static_cast<xcb_connection_t*>(FConnexion);
  if (!connexion) return;
  xcb_free_gc(connexion, FContexte);
  xcb_disconnect(connexion);
  FConnexion = nullptr;
}

void TAnimationThread::DessinerEtape() {
  ++FPosition;
  try {
    const int32_t largeur = FGauge.FLargeur - 4, hauteur = FHauteurCarre;
    if (largeur > 0 && hauteur > 0) {
      // A new image for each step: one already handed out by Etape is not drawn over.
      QImage image(largeur, hauteur, QImage::Format_RGB32);
      // Plain colours, read without the palette (which belongs to the main thread).
      image.fill(QColor(PixelDeCouleur(FGauge.FCouleurBk)));
      QPainter peintre(&image);
      if (FGauge.FGlyph->Vide()) {
        for (int32_t i = 0; i < FGauge.FNbImage; ++i) {
          // Just after the start of a pass, at Position -42 with side 13, the blocks lie at -42,
          // -27 and -12, so only the last one begins to show.
          const int32_t x = i * (FLargeurCarre + 2) + FPosition;
          const QRegion bloc = RegionRectangleArrondi(QRect(x, 0, FLargeurCarre + 1, FHauteurCarre + 1), 5, 5);
          peintre.setClipRegion(bloc);
          peintre.fillRect(bloc.boundingRect(), QColor(PixelDeCouleur(FGauge.FCouleur)));
        }
      } else if (FGauge.FCursor) {
        peintre.drawImage(FPosition, 0, FGauge.FCursorTransparent);
      }
      // The painter must be finished before the image is stored, or the assignment would copy the
      // pixels instead of sharing them.
      peintre.end();
      FGauge.FEtape = image;
      ++FGauge.FNombreEtapes;
    }
  } catch (...) {
    // A lost step: the next one comes 10 ms later.
  }
  // For a width of 100 the pass ends at 98, past the inner width of 96, when the whole group has
  // left on the right. This stands outside the try, so a failed step still moves the group on.
  if (FPosition >= FGauge.FLargeur - 2) FPosition = 2 - FGauge.FNbImage * (FLargeurCarre + 2);
}

// --- TNvGaugeInfinie ---

TNvGaugeInfinie::TNvGaugeInfinie(QWidget* AParent)
    : QWidget(AParent), TArrondiDelegue(this), FThread(*this), FGlyph(Creer<TBitmap>()) {
  Arrondi().SetRayonCourbure(2);
  Arrondi().SetParentRayonCourbure(false);
  Arrondi().SetCoinsArrondis(QuatreCoinsArrondis);
  Arrondi().SetParentCoinsArrondis(false);
  Arrondi().SetBordure(false);
  Arrondi().SetMAJRegion(true);
  // On an X display the thread puts its steps into the gauge's own window.
  if (QGuiApplication::platformName() == "xcb") setAttribute(Qt::WA_NativeWindow);
  resize(100, 17);
  // Qt delays the resize event of a hidden widget until it is shown, so the width is set by hand
  // here.
  FLargeur = 100;
  UniqueObjet<TGraphique> image(ChargerGraphiqueDepuisRessource(ClasseGraphique<TNvPngImage>(), RessourceJauge));
  if (image) {
    static_cast<const TNvPngImage&>(*image).InitTransparentBitmap(*FGlyph, FTransparentColor);
    GlyphChange();
  }
}

// The thread has to end here: FThread is declared before the mutex and the images, so they would
// be destroyed before its own destructor joined the thread.
TNvGaugeInfinie::~TNvGaugeInfinie() { FThread.Terminer(); }

void TNvGaugeInfinie::Start() {
  // Before the window exists the call does nothing; showEvent makes the start later when StartAuto
  // is set.
  if (!testAttribute(Qt::WA_WState_Created)) return;
  const uint32_t fenetre = testAttribute(Qt::WA_NativeWindow) ? static_cast<uint32_t>(winId()) : 0;
  std::lock_guard verrou(FSection);
  // The thread opens its connection once, when it begins, so the window is given only before the
  // first start.
  if (!FThread.Demarre()) FThread.SetWnd(fenetre);
  // The side follows the height at each start: a height of 17 gives blocks of 13.
  FThread.SetHauteurCarre(height() - 4);
  FThread.SetLargeurCarre(height() - 4);
  FThread.Demarrer();
}

void TNvGaugeInfinie::Stop() {
  {
    std::lock_guard verrou(FSection);
    FThread.Suspendre();
    FThread.SetPosition(2);
    // With a null image paintEvent draws the empty frame.
    FEtape = QImage();
  }
  update();
}

void TNvGaugeInfinie::SetStartAuto(bool AValue) {
  if (AValue == FStartAuto) return;
  FStartAuto = AValue;
  if (AValue)
    Start();
  else
    Stop();
}

void TNvGaugeInfinie::SetCouleur(TColor AValue) {
  if (AValue == FCouleur) return;
  {
    std::lock_guard verrou(FSection);
    FCouleur = AValue;
  }
  // The lock is released by now: Recolorer takes the same mutex, which is not recursive.
  if (FChangeCouleurPicture && !FGlyph->Vide()) Recolorer();
}

void TNvGaugeInfinie::SetCouleurFond(TColor AValue) {
  std::lock_guard verrou(FSection);
  FCouleurBk = AValue;
}

void TNvGaugeInfinie::SetNbImage(int32_t AValue) {
  if (AValue == FNbImage) return;
  std::lock_guard verrou(FSection);
  FNbImage = AValue;
  if (FCursor) ConstruireCursor();
}

void TNvGaugeInfinie::SetChangeCouleurPicture(bool AValue) {
  if (AValue == FChangeCouleurPicture) return;
  FChangeCouleurPicture = AValue;
  if (!FGlyph->Vide()) Recolorer();
}

void TNvGaugeInfinie::SetTransparentColor(TColor AValue) {
  std::lock_guard verrou(FSection);
  FTransparentColor = AValue;
  if (FCursor) ConstruireCursor();
}

void TNvGaugeInfinie::SetGlyph(const TBitmap& ABitmap) {
  {
    std::lock_guard verrou(FSection);
    FGlyph->Assign(ABitmap);
  }
  GlyphChange();
}

QImage TNvGaugeInfinie::Etape() {
  std::lock_guard verrou(FSection);
  return FEtape;
}

uint64_t TNvGaugeInfinie::NombreEtapes() {
  std::lock_guard verrou(FSection);
  return FNombreEtapes;
}

void TNvGaugeInfinie::GlyphChange() {
  // Without a picture the strip is dropped and DessinerEtape goes back to rounded blocks.
  if (FGlyph->Vide()) {
    std::lock_guard verrou(FSection);
    FCursor.reset();
    FCursorTransparent = QImage();
    return;
  }
  // Outside the lock: a shown gauge handles its resize at once, under the lock.
  resize(width(), FGlyph->Hauteur() + 4);
  std::lock_guard verrou(FSection);
  ConstruireCursor();
}

// The caller holds the mutex, since the thread draws from FCursorTransparent.
void TNvGaugeInfinie::ConstruireCursor() {
  if (!FCursor) FCursor.reset(Creer<TBitmap>());
  const int32_t l = FGlyph->Largeur(), h = FGlyph->Hauteur();
  // Three copies of a picture 13 wide take 3 * 15 - 2 = 43 pixels. The minimum of 1 keeps a valid
  // bitmap when NbImage is 0.
  FCursor->SetTaille(std::max(FNbImage * (l + 2) - 2, 1), h);
  {
    QPainter peintre(&FCursor->Image());
    for (int32_t i = 0; i < FNbImage; ++i) peintre.drawImage(i * (l + 2), 0, FGlyph->Image());
  }
  FCursorTransparent = FCursor->Image().convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = PixelDeCouleur(FTransparentColor);
  // The comparison ignores the alpha byte; matching pixels become fully transparent, so the
  // background of the step shows through.
  for (int32_t y = 0; y < FCursorTransparent.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(FCursorTransparent.scanLine(y));
    for (int32_t x = 0; x < FCursorTransparent.width(); ++x)
      if ((ligne[x] | 0xFF000000u) == (transparent | 0xFF000000u)) ligne[x] = 0;
  }
}

// The picture is changed in place, so the next change of colour starts from the dominant colour
// left by this one.
void TNvGaugeInfinie::Recolorer() {
  std::lock_guard verrou(FSection);
  const TColor dominante = TUtilitairesCouleur::CouleurDominante(*FGlyph);
  if (dominante == FCouleur) return;
  TBitmapChangeColor recoloreur;
  recoloreur.AjouterCouleursEnCorrespondance(dominante, FCouleur);
  recoloreur.ChangeImage(*FGlyph);
  ConstruireCursor();
}

void TNvGaugeInfinie::paintEvent(QPaintEvent*) {
  std::lock_guard verrou(FSection);
  QPainter peintre(this);
  Arrondi().AppliquerArrondis(true, peintre, FRegion, rect(), true);
  const int32_t l = width(), h = height();
  const QColor cadre = CouleurQt(JeuxCouleursSouris().CouleurMoyen2);
  peintre.setPen(cadre);
  peintre.setBrush(CouleurQt(FCouleurBk));
  peintre.drawRect(0, 0, l - 1, h - 1);
  for (const QPoint& coin : {QPoint(1, 1), QPoint(1, h - 2), QPoint(l - 2, 1), QPoint(l - 2, h - 2)})
    peintre.drawPoint(coin);
  if (!FEtape.isNull()) peintre.drawImage(2, 2, FEtape);
}

void TNvGaugeInfinie::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  std::lock_guard verrou(FSection);
  FLargeur = width();
  Arrondi().SetMAJRegion(true);
}

void TNvGaugeInfinie::showEvent(QShowEvent* AEvenement) {
  QWidget::showEvent(AEvenement);
  // A gauge already running is left alone when shown again.
  if (FStartAuto && FThread.Suspendu()) Start();
}

}  // namespace nv
