/*
 * Puts the grids' drawing calls either on a QPainter or into a list of traces. The painter surface
 * keeps its pen colour and width itself and rebuilds the whole pen whenever one changes, so a line
 * takes the values set last. The recorder stamps those same two values into the traces it appends,
 * and measures text by plain arithmetic instead of a font. Both answer the visibility test from a
 * zone in which empty means everything.
 */
#include "ui/controls/grids/canevas_grille.h"

#include <QFontMetrics>

#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TCanevasPeintre

TCanevasPeintre::TCanevasPeintre(QPainter& APeintre, const QRect& AZone) : FPeintre(APeintre), FZone(AZone) {
  // The painter arrives with a pen of its own; applying ours at once makes the first line agree
  // with what CouleurStylo and LargeurStylo report.
  AppliquerStylo();
}

void TCanevasPeintre::AppliquerStylo() {
  QPen stylo(CouleurQt(FCouleur));
  stylo.setWidth(FLargeur);
  // Widths of 0 and 1 stay one device pixel under any painter transform; a wider pen scales with
  // it.
  stylo.setCosmetic(FLargeur <= 1);
  // With a flat cap a thick line stops at its end points; Qt's default square cap would run half a
  // width past them.
  stylo.setCapStyle(Qt::FlatCap);
  FPeintre.setPen(stylo);
}

void TCanevasPeintre::SetCouleurStylo(TColor ACouleur) {
  FCouleur = ACouleur;
  AppliquerStylo();
}

void TCanevasPeintre::SetLargeurStylo(int32_t ALargeur) {
  FLargeur = ALargeur;
  AppliquerStylo();
}

void TCanevasPeintre::Ligne(int32_t AX0, int32_t AY0, int32_t AX1, int32_t AY1) {
  FPeintre.drawLine(AX0, AY0, AX1, AY1);
}

void TCanevasPeintre::Remplir(const QRect& ARect, TColor ACouleur) {
  // clNone means no fill, so the pixels already there stay visible.
  if (ACouleur == clNone) return;
  FPeintre.fillRect(ARect, CouleurQt(ACouleur));
}

void TCanevasPeintre::Texte(const QRect& ARect, const std::string& ATexte, uint16_t AFlags) {
  DessinerTexte(FPeintre, ARect, ATexte, AFlags);
}

void TCanevasPeintre::TexteOriente(const QRect& ARect, int32_t ADecalageX, const std::string& ATexte, int32_t AAngle,
                                   int32_t ADecalageBas) {
  DessinerTexteOriente(FPeintre, ARect, ADecalageX, ADecalageBas, AAngle, ATexte);
}

int32_t TCanevasPeintre::LargeurTexte(const std::string& ATexte) const {
  return QFontMetrics(FPeintre.font()).horizontalAdvance(QString::fromStdString(ATexte));
}

int32_t TCanevasPeintre::HauteurTexte() const { return QFontMetrics(FPeintre.font()).height(); }

int32_t TCanevasPeintre::TaillePolice() const {
  // pointSize() is -1 for a font sized in pixels; 8 then stands in, so the title rectangles never
  // get a negative size.
  const int32_t taille = FPeintre.font().pointSize();
  return taille > 0 ? taille : 8;
}

bool TCanevasPeintre::Intersecte(const QRect& ARect) const { return FZone.isEmpty() || FZone.intersects(ARect); }

// ---------------------------------------------------------------------------------------------------
// TCanevasEnregistreur

TCanevasEnregistreur::TCanevasEnregistreur(int32_t ALargeurCaractere, int32_t AHauteurTexte, int32_t ATaillePolice)
    : FLargeurCaractere(ALargeurCaractere), FHauteurTexte(AHauteurTexte), FTaillePolice(ATaillePolice) {}

// Genre is left at its default, Ligne, which is what Lignes() filters on.
void TCanevasEnregistreur::Ligne(int32_t AX0, int32_t AY0, int32_t AX1, int32_t AY1) {
  TTraceGrille trace;
  trace.Couleur = FCouleur;
  trace.Largeur = FLargeur;
  trace.X0 = AX0;
  trace.Y0 = AY0;
  trace.X1 = AX1;
  trace.Y1 = AY1;
  FTraces.push_back(trace);
}

// Records the colour passed in, not the pen's, and keeps a clNone fill that the painter surface
// would skip.
void TCanevasEnregistreur::Remplir(const QRect& ARect, TColor ACouleur) {
  TTraceGrille trace;
  trace.Genre = TTraceGrille::EnumGenre::Remplissage;
  trace.Couleur = ACouleur;
  trace.Rect = ARect;
  FTraces.push_back(trace);
}

void TCanevasEnregistreur::Texte(const QRect& ARect, const std::string& ATexte, uint16_t AFlags) {
  TTraceGrille trace;
  trace.Genre = TTraceGrille::EnumGenre::Texte;
  trace.Couleur = FCouleur;
  trace.Rect = ARect;
  trace.Texte = ATexte;
  trace.Formats = AFlags;
  FTraces.push_back(trace);
}

void TCanevasEnregistreur::TexteOriente(const QRect& ARect, int32_t, const std::string& ATexte, int32_t AAngle,
                                        int32_t) {
  // Both offsets are dropped. The angle is stored unsigned: 90 stays 90, but -90 reads back as
  // 65446.
  Texte(ARect, ATexte, static_cast<uint16_t>(AAngle));
}

int32_t TCanevasEnregistreur::LargeurTexte(const std::string& ATexte) const {
  // Counts the string's bytes: at the default 6 pixels, "Lundi" measures 5 x 6 = 30, and a letter
  // taking two bytes in UTF-8 counts for 12.
  return static_cast<int32_t>(ATexte.size()) * FLargeurCaractere;
}

bool TCanevasEnregistreur::Intersecte(const QRect& ARect) const { return FZone.isEmpty() || FZone.intersects(ARect); }

std::vector<TTraceGrille> TCanevasEnregistreur::Lignes() const {
  std::vector<TTraceGrille> lignes;
  for (const TTraceGrille& trace : FTraces)
    if (trace.Genre == TTraceGrille::EnumGenre::Ligne) lignes.push_back(trace);
  return lignes;
}

std::vector<TTraceGrille> TCanevasEnregistreur::Textes() const {
  std::vector<TTraceGrille> textes;
  for (const TTraceGrille& trace : FTraces)
    if (trace.Genre == TTraceGrille::EnumGenre::Texte) textes.push_back(trace);
  return textes;
}

}  // namespace nv
