// The drawing surface of the week grids: the few operations their cells, lines, frames and titles
// draw with, so that the grid's painting runs on a Qt painter on screen (`TCanevasPeintre`) and on a
// recording surface in the headless tests (`TCanevasEnregistreur`), which keeps each line, fill and
// text in the order drawn with the pen or brush colour of the moment.
//
// Coordinates are the painting widget's pixels; a line goes from its first point to its second, both
// drawn (the pen of width 1 is cosmetic); a filled rectangle covers [Left, Right) × [Top, Bottom) in
// the platform's exclusive-edge arithmetic (QRect's left, top, width and height). Text measures are in
// pixels of the surface's font. Plain classes; the painter's owner keeps it alive. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QPainter>
#include <QRect>

#include "core/couleurs.h"

namespace nv {

class ICanevasGrille {
 public:
  virtual ~ICanevasGrille() = default;
  virtual void SetCouleurStylo(TColor ACouleur) = 0;
  virtual TColor CouleurStylo() const = 0;
  virtual void SetLargeurStylo(int32_t ALargeur) = 0;
  virtual int32_t LargeurStylo() const = 0;
  virtual void Ligne(int32_t AX0, int32_t AY0, int32_t AX1, int32_t AY1) = 0;
  // The rectangle filled in the colour (no outline).
  virtual void Remplir(const QRect& ARect, TColor ACouleur) = 0;
  // A text drawn in ARect with the DT_* formats of ui/controls/skins/utilitaires_affichage.h.
  virtual void Texte(const QRect& ARect, const std::string& ATexte, uint16_t AFlags) = 0;
  // A text at AAngle degrees (0 horizontal, 90 reading upwards) from (left + ADecalageX, bottom -
  // ADecalageBas), clipped to ARect.
  virtual void TexteOriente(const QRect& ARect, int32_t ADecalageX, const std::string& ATexte, int32_t AAngle,
                            int32_t ADecalageBas) = 0;
  virtual int32_t LargeurTexte(const std::string& ATexte) const = 0;
  virtual int32_t HauteurTexte() const = 0;
  // The font's point size, as the titles' rectangles are computed from it.
  virtual int32_t TaillePolice() const = 0;
  // Whether the rectangle meets the region being painted.
  virtual bool Intersecte(const QRect& ARect) const = 0;
};

class TCanevasPeintre : public ICanevasGrille {
 public:
  // AZone: the region being painted (the whole widget when empty).
  TCanevasPeintre(QPainter& APeintre, const QRect& AZone);
  void SetCouleurStylo(TColor ACouleur) override;
  TColor CouleurStylo() const override { return FCouleur; }
  void SetLargeurStylo(int32_t ALargeur) override;
  int32_t LargeurStylo() const override { return FLargeur; }
  void Ligne(int32_t AX0, int32_t AY0, int32_t AX1, int32_t AY1) override;
  void Remplir(const QRect& ARect, TColor ACouleur) override;
  void Texte(const QRect& ARect, const std::string& ATexte, uint16_t AFlags) override;
  void TexteOriente(const QRect& ARect, int32_t ADecalageX, const std::string& ATexte, int32_t AAngle,
                    int32_t ADecalageBas) override;
  int32_t LargeurTexte(const std::string& ATexte) const override;
  int32_t HauteurTexte() const override;
  int32_t TaillePolice() const override;
  bool Intersecte(const QRect& ARect) const override;

 private:
  void AppliquerStylo();

  QPainter& FPeintre;
  QRect FZone;
  TColor FCouleur = clBlack;
  int32_t FLargeur = 1;
};

// One drawing kept by the recording surface.
struct TTraceGrille {
  enum class EnumGenre : uint8_t { Ligne, Remplissage, Texte };
  EnumGenre Genre = EnumGenre::Ligne;
  TColor Couleur = clBlack;                // the pen's for a line, the fill's for a rectangle
  int32_t Largeur = 1;                     // the pen's width of a line
  int32_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // a line's two ends
  QRect Rect;                              // a fill's or a text's rectangle
  std::string Texte;
  uint16_t Formats = 0;

  friend bool operator==(const TTraceGrille&, const TTraceGrille&) = default;
};

class TCanevasEnregistreur : public ICanevasGrille {
 public:
  // Text measures: ALargeurCaractere pixels a character, AHauteurTexte pixels high.
  explicit TCanevasEnregistreur(int32_t ALargeurCaractere = 6, int32_t AHauteurTexte = 13, int32_t ATaillePolice = 8);
  void SetCouleurStylo(TColor ACouleur) override { FCouleur = ACouleur; }
  TColor CouleurStylo() const override { return FCouleur; }
  void SetLargeurStylo(int32_t ALargeur) override { FLargeur = ALargeur; }
  int32_t LargeurStylo() const override { return FLargeur; }
  void Ligne(int32_t AX0, int32_t AY0, int32_t AX1, int32_t AY1) override;
  void Remplir(const QRect& ARect, TColor ACouleur) override;
  void Texte(const QRect& ARect, const std::string& ATexte, uint16_t AFlags) override;
  // Kept as a text whose formats are the angle.
  void TexteOriente(const QRect& ARect, int32_t ADecalageX, const std::string& ATexte, int32_t AAngle,
                    int32_t ADecalageBas) override;
  int32_t LargeurTexte(const std::string& ATexte) const override;
  int32_t HauteurTexte() const override { return FHauteurTexte; }
  int32_t TaillePolice() const override { return FTaillePolice; }
  bool Intersecte(const QRect& ARect) const override;
  // The region said to be painted (everything until set).
  void SetZone(const QRect& AZone) { FZone = AZone; }

  const std::vector<TTraceGrille>& Traces() const { return FTraces; }
  std::vector<TTraceGrille> Lignes() const;
  std::vector<TTraceGrille> Textes() const;
  void Vider() { FTraces.clear(); }

 private:
  std::vector<TTraceGrille> FTraces;
  TColor FCouleur = clBlack;
  int32_t FLargeur = 1;
  int32_t FLargeurCaractere;
  int32_t FHauteurTexte;
  int32_t FTaillePolice;
  QRect FZone;
};

}  // namespace nv
