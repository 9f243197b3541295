// The endless gauge of the wait windows (`TNvGaugeInfinie`): a narrow rounded frame in which a group of
// `NbImage` blocks (rounded squares of `Couleur`, or copies of the picture `Glyph`) slides from left to
// right, one pixel a step, again and again, while a processing of unknown length keeps the main thread.
//
// Animation: the gauge's own thread (`TAnimationThread`) draws a step every 10 ms. Each step is drawn
// into an image of the inner size (the gauge less 2 pixels on each side) under the gauge's lock and
// touches no widget; the main thread shows the latest image at the gauge's next paint, at (2, 2) inside
// the frame. On an X display (the xcb platform) the gauge has a native window and the thread also puts
// each image into it over an X connection of its own, so the screen shows the steps while the main
// thread is busy. The thread never waits for the main thread and never sends it anything.
//
// Geometry of a step: blocks are squares of side Height − 4, block i at x = i × (side + 2) + Position;
// a pass starts at 2 − NbImage × (side + 2) (just off the left edge) and restarts there once Position
// reaches Width − 2. Without a picture a block is a rounded square (corners of 5 × 5); with one, the
// strip of NbImage copies (2 pixels apart) drawn at (Position, 0), its `TransparentColor` left out.
//
// States: the thread is made at the first `Start` (which needs the gauge's window), runs, is paused by
// `Stop` (under the lock, so never in the middle of a step: Position 2 and an empty frame), resumed by
// the next `Start`, and joined by the destructor (also when paused). With `StartAuto` the animation
// starts when the gauge is shown; the wait windows set it to the gauge's visibility.
//
// The picture: at construction the PNG resource "ImageJaugeInfinie" drawn over $00FF00FF; a picture
// sets the height (its height + 4) and builds the strip. `ChangeCouleurPicture` recolours it from its
// dominant colour to `Couleur` (unchanged when they are equal).
//
// Ownership: a Qt widget (its parent deletes it); it owns its thread, picture and strip. Threads: the
// main thread for everything but the steps; the thread reads the gauge's size, colours and strip under
// the lock, which every setter, resize and paint also takes.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include <QImage>
#include <QWidget>

#include "app/graphiques.h"
#include "core/objet.h"
#include "ui/controls/skins/nv_arrondi.h"

namespace nv {

class TNvGaugeInfinie;

class TAnimationThread {
 public:
  explicit TAnimationThread(TNvGaugeInfinie& AGauge) : FGauge(AGauge) {}
  ~TAnimationThread();
  TAnimationThread(const TAnimationThread&) = delete;
  TAnimationThread& operator=(const TAnimationThread&) = delete;

  int32_t Position() const { return FPosition; }
  void SetPosition(int32_t AValue) { FPosition = AValue; }
  int32_t HauteurCarre() const { return FHauteurCarre; }
  void SetHauteurCarre(int32_t AValue) { FHauteurCarre = AValue; }
  int32_t LargeurCarre() const { return FLargeurCarre; }
  void SetLargeurCarre(int32_t AValue) { FLargeurCarre = AValue; }
  // The gauge's X window the steps are put into (0: none, the main thread shows them).
  uint32_t Wnd() const { return FWnd; }
  void SetWnd(uint32_t AValue) { FWnd = AValue; }
  // Started once; the thread then runs until the destructor.
  bool Demarre() const { return FThread.joinable(); }
  bool Suspendu() const { return FSuspendu; }
  std::thread::id Identifiant() const { return FThread.get_id(); }

  // Under the gauge's lock: the first call starts the thread, the later ones resume it.
  void Demarrer();
  // Under the gauge's lock: the thread waits before its next step.
  void Suspendre() { FSuspendu = true; }
  // One step (the thread's, or a test's): under the gauge's lock.
  void DessinerEtape();
  // Without the lock: ends the thread (also a paused one) and waits for it.
  void Terminer();

 private:
  void Execute();
  // The X connection of the thread to FWnd, and the step put into the window.
  void OuvrirAffichage();
  void AfficherEtape();
  void FermerAffichage();

  TNvGaugeInfinie& FGauge;
  uint32_t FWnd = 0;
  void* FConnexion = nullptr;  // xcb_connection_t
  uint32_t FContexte = 0;      // its graphic context
  uint8_t FProfondeur = 0;
  int32_t FPosition = 2;
  int32_t FHauteurCarre = 0, FLargeurCarre = 0;
  bool FSuspendu = true;
  bool FTerminer = false;
  std::condition_variable FReveil;
  std::thread FThread;
};

class TNvGaugeInfinie : public QWidget, public TArrondiDelegue {
 public:
  explicit TNvGaugeInfinie(QWidget* AParent = nullptr);
  ~TNvGaugeInfinie() override;

  void Start();
  void Stop();
  bool StartAuto() const { return FStartAuto; }
  void SetStartAuto(bool AValue);
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor AValue);
  TColor CouleurFond() const { return FCouleurBk; }
  void SetCouleurFond(TColor AValue);
  int32_t NbImage() const { return FNbImage; }
  void SetNbImage(int32_t AValue);
  bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
  void SetChangeCouleurPicture(bool AValue);
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor AValue);
  const TBitmap& Glyph() const { return *FGlyph; }
  // The picture copies ABitmap (an empty one: plain blocks).
  void SetGlyph(const TBitmap& ABitmap);
  // The strip of NbImage pictures; nil without a picture.
  const TBitmap* Cursor() const { return FCursor.get(); }

  TAnimationThread& Thread() { return FThread; }
  // The lock of the steps, taken by the main thread around what the thread reads.
  std::mutex& Section() { return FSection; }
  // The latest step (inner size; null before the first step and after Stop) and the number of steps.
  QImage Etape();
  uint64_t NombreEtapes();

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;

 private:
  friend class TAnimationThread;
  // The picture changed: the height and the strip follow it.
  void GlyphChange();
  void ConstruireCursor();
  void Recolorer();

  TAnimationThread FThread;
  QRegion FRegion;
  bool FStartAuto = true;
  TColor FCouleur = clRed;
  TColor FCouleurBk = clWhite;
  UniqueObjet<TBitmap> FGlyph;
  int32_t FNbImage = 3;
  UniqueObjet<TBitmap> FCursor;
  QImage FCursorTransparent;  // the strip with its transparent colour as alpha
  TColor FTransparentColor = clFuchsia;
  bool FChangeCouleurPicture = false;
  std::mutex FSection;
  // Read by the thread under the lock: the inner width's source and the latest step.
  int32_t FLargeur = 100;
  QImage FEtape;
  uint64_t FNombreEtapes = 0;
};

}  // namespace nv
