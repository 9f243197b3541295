// Display utilities (see utilitaires_affichage.h).
#include "ui/controls/skins/utilitaires_affichage.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QLinearGradient>

#include "core/aleatoire.h"
#include "core/formatter.h"
#include "ui/controls/skinned/dessin_controles_skinnes.h"

namespace nv {

namespace {

// The advance width of the text, taken as UTF-8: the distance the pen moves, which can differ by a
// pixel or so from the ink really drawn.
int32_t Largeur(const QFontMetrics& AMesure, const std::string& ATexte) {
  return AMesure.horizontalAdvance(QString::fromStdString(ATexte));
}

// Measures with the font the painter holds at the time of the call, so a caller must set that font
// before asking for a shortened text. The painter must not be null; Truncate and TruncatePath test
// it first.
int32_t LargeurSurToile(const QPainter* ACanvas, const std::string& ATexte) {
  return Largeur(QFontMetrics(ACanvas->font()), ATexte);
}

// Positions counted from 1, as the path algorithm states them.
char CaractereA(const std::string& ATexte, size_t APosition) { return ATexte[APosition - 1]; }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TNvRetaillageObjet

int32_t TNvRetaillageObjet::LargeurTexteSelonPolice(const TFont& AFont, const std::string& ATexte) {
  return Largeur(QFontMetrics(AFont.EnQFont()), ATexte);
}

// The height is that of one line in the font, ascent plus descent. The text plays no part: an
// empty text or one with line breaks gives the same result.
int32_t TNvRetaillageObjet::HauteurTexteSelonPolice(const TFont& AFont, const std::string&) {
  return QFontMetrics(AFont.EnQFont()).height();
}

void TNvRetaillageObjet::RetaillerComboFonctionContenu(QComboBox& ACombo, bool ASelonCharte) {
  if (ASelonCharte) {
    ACombo.setFont(TFont("Arial", 8, {TFontStyle::fsBold}, clBlack).EnQFont());
    ACombo.setFixedHeight(20);
  }
  // Taken after the font change above, so that the items are measured in the font they will be
  // shown in.
  const QFontMetrics mesure(ACombo.font());
  // A selected item is already among those measured by the loop, so the current text counts only
  // when the index is -1. With a widest item of 60 pixels the box becomes 85 wide.
  int32_t largeur = ACombo.currentIndex() < 0 ? mesure.horizontalAdvance(ACombo.currentText()) : 0;
  for (int i = 0; i < ACombo.count(); ++i) largeur = std::max(largeur, mesure.horizontalAdvance(ACombo.itemText(i)));
  ACombo.setFixedWidth(largeur + 25);
}

void TNvRetaillageObjet::RetaillerBoutonPourTexte(QPushButton& ABouton, const std::string& ATexte, bool ASelonCharte) {
  if (ASelonCharte) {
    ABouton.setFont(TFont("Arial", 8, {}, clBlack).EnQFont());
    ABouton.setFixedHeight(26);
    // A text of 40 pixels gives 70, raised to 75; a text of 60 gives 90.
    ABouton.setFixedWidth(std::max(Largeur(QFontMetrics(ABouton.font()), ATexte) + 30, 75));
  } else {
    ABouton.setFixedWidth(Largeur(QFontMetrics(ABouton.font()), ATexte));
  }
}

// ---------------------------------------------------------------------------------------------------
// TNvDessinerObjet

void TNvDessinerObjet::DoTrans(QPainter& ACanvas, QWidget* AControl, bool APaint) {
  PeindreFondParent(ACanvas, AControl, APaint);
}

void TNvDessinerObjet::DrawGradient(QPainter& ACanvas, const QRect& ARect, const std::vector<TColor>& ACouleurs,
                                    bool AHorizontal) {
  const auto n = static_cast<int32_t>(ACouleurs.size());
  // Fewer than two colours paint nothing; this also keeps n - 1, the divisor below, from being 0.
  if (n < 2) return;
  // All the colours are checked before the first band is painted, so the exception leaves the
  // canvas untouched.
  for (TColor couleur : ACouleurs)
    if (couleur < 0) throw ERangeError(MsgErreurVerificationEtendue);
  const int32_t w = ARect.width(), h = ARect.height();
  // Vertex i lies at (w / (n - 1) · i, 0 or h) horizontally, (0 or w, h / (n - 1) · i) vertically: the
  // rectangle between two vertices spans the whole other side.
  auto position = [&](int32_t i) {
    // Computed from i each time rather than by adding rounded steps, so the last vertex falls
    // exactly on the far edge. Four colours over 100 pixels give 0, 33, 67 and 100: bands of 33,
    // 34 and 33 pixels with no gap or overlap.
    return static_cast<int32_t>(std::lround(static_cast<double>(AHorizontal ? w : h) / (n - 1) * i));
  };
  for (int32_t i = 0; i + 1 < n; ++i) {
    const int32_t debut = position(i), fin = position(i + 1);
    const QRect zone = AHorizontal ? QRect(debut, 0, fin - debut, h) : QRect(0, debut, w, fin - debut);
    QLinearGradient degrade(AHorizontal ? QPointF(debut, 0) : QPointF(0, debut),
                            AHorizontal ? QPointF(fin, 0) : QPointF(0, fin));
    degrade.setColorAt(0, QColor(PixelDeCouleur(ACouleurs[static_cast<size_t>(i)])));
    degrade.setColorAt(1, QColor(PixelDeCouleur(ACouleurs[static_cast<size_t>(i + 1)])));
    ACanvas.fillRect(zone, degrade);
  }
}

void TNvDessinerObjet::DessinerHachures(TBitmap& ABitmap, const QRect& ARect, uint32_t AEspacement, uint32_t AEpaisseur,
                                        TColor ACouleur) {
  if (ARect.left() < 0 || ARect.top() < 0 || ARect.width() < 0 || ARect.height() < 0)
    throw ERangeError(MsgErreurVerificationEtendue);
  // Comes after the range check: a bad rectangle raises the error even when the bitmap is empty.
  if (ABitmap.Vide()) return;
  QImage& image = ABitmap.Image();
  const QRgb couleur = PixelDeCouleur(ACouleur);
  const int32_t droite = ARect.left() + ARect.width(), bas = ARect.top() + ARect.height();
  auto peindre = [&](int32_t x, int32_t y) {
    // The rectangle may run past the image; the pixels outside are skipped one by one.
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, couleur);
  };
  const auto e = static_cast<int32_t>(AEspacement), p = static_cast<int32_t>(AEpaisseur);
  for (int32_t y = ARect.top(); y < bas; ++y) {
    // Length of the piece of stripe that opens the row. It grows by one pixel per row and returns
    // to 0 after e, which slants the stripes. With e = 4 and p = 1, the first row paints pixel 0,
    // skips 1 and paints 2 to 5; the second paints 0 and 1 and skips 2.
    const int32_t n = (y - ARect.top() + 1) % (e + 1);
    int32_t x = ARect.left();
    for (int32_t i = 0; i < n && x < droite; ++i, ++x) peindre(x, y);
    while (x < droite) {
      x += p;
      for (int32_t i = 0; i < e && x < droite; ++i, ++x) peindre(x, y);
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// TNvEcrireTexte

void TNvEcrireTexte::AfficherChaineDansCanvas(QPainter& ACanvas, const QRect& ARect, const std::string& AText,
                                              uint16_t AFormat) {
  const QString texte = QString::fromStdString(AText);
  QRect rect = ARect;
  uint16_t format = AFormat;
  // Centring needs 3 spare pixels: in a rectangle 100 wide, a text of 97 stays centred and one of
  // 98 is moved to the left.
  if ((format & DT_CENTER) && QFontMetrics(ACanvas.font()).horizontalAdvance(texte) > ARect.width() + 1 - 4) {
    rect.adjust(3, 0, -3, 0);
    format &= static_cast<uint16_t>(~DT_CENTER);
  }
  // Centre wins over right, and vertical centre over bottom. DT_LEFT and DT_TOP are 0 and cannot
  // be tested, so they are what remains when no other flag is set.
  int alignement = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  alignement |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
  alignement |= (format & DT_WORDBREAK) ? Qt::TextWordWrap : Qt::TextSingleLine;
  ACanvas.save();
  ACanvas.setBackgroundMode(Qt::TransparentMode);
  ACanvas.drawText(rect, alignement, texte);
  ACanvas.restore();
}

// Qt reads a single ampersand in a caption as a shortcut mark and shows a double one as one
// character: "A&B" becomes "A&&B". Apply it once only, since a second pass would double again.
std::string TNvEcrireTexte::DoublerEperluette(const std::string& ACaption) {
  std::string resultat;
  for (char c : ACaption) {
    resultat += c;
    if (c == '&') resultat += '&';
  }
  return resultat;
}

void TNvEcrireTexte::Truncate(std::string& AChaine, const QPainter* ACanvas, int32_t ATaille,
                              const std::string& AStrAAjouterSiDepassement) {
  if (AChaine.empty() || !ACanvas) return;
  if (ATaille <= 0) {
    AChaine.clear();
    return;
  }
  std::string s = AChaine, t = AChaine;
  // The first test measures the text alone, so a text that fits gets no suffix. After that,
  // "Bonjour" with "..." is tried as "Bonjou...", "Bonjo..." and so on.
  while (!s.empty() && LargeurSurToile(ACanvas, t) >= ATaille) {
    s.pop_back();
    t = s + AStrAAjouterSiDepassement;
  }
  if (!s.empty()) AChaine = t;
}

std::string TNvEcrireTexte::TruncatePath(const std::string& APath, const QPainter* ACanvas, int32_t ATaille) {
  if (!ACanvas || LargeurSurToile(ACanvas, APath) <= ATaille) return APath;
  const size_t longueur = APath.size();
  // i: the position just after the first component.
  size_t i = longueur + 1;
  {
    size_t barres = 0;
    // A path starting with a backslash keeps its text up to the third one (server name), any other
    // up to the first. For "C:\aaaa\bbbbbb\f.txt", i is 4. With too few backslashes i stays past
    // the end and the path is returned whole.
    const size_t voulues = !APath.empty() && APath[0] == '\\' ? 3 : 1;
    for (size_t p = 1; p <= longueur; ++p)
      if (CaractereA(APath, p) == '\\' && ++barres == voulues) {
        i = p + 1;
        break;
      }
  }
  // c: the last backslash after i; k: just before the backslash that comes before it.
  size_t c = 0, k = i;
  size_t p = longueur;
  while (p > i && CaractereA(APath, p) != '\\') --p;
  if (p > i) {
    c = p;
    size_t q = p - 1;
    while (q > i && CaractereA(APath, q) != '\\') --q;
    k = q > i ? q - 1 : i;
  }
  // The first choice keeps the last folder and the file name. When that leaves no more than 3
  // characters after the root, only the last component is kept: in the example k goes from 7 to
  // 14.
  if (i + 3 >= k && c > 0) k = c - 1;
  if (i + 3 >= k) return APath;
  // Past the test above k exceeds i + 3, so this cannot wrap. The dots replace three characters:
  // the example gives "C:\aaaa\bbb...\f.txt", as long as the path itself.
  size_t j = k - 3;
  std::string resultat = APath.substr(0, j) + "..." + APath.substr(k);
  // Characters go from just before the dots, back to the root ("C:\...\f.txt"); only then does the
  // next loop eat the start of the tail.
  while (j >= i && j >= 1 && LargeurSurToile(ACanvas, resultat) >= ATaille) {
    resultat.erase(j - 1, 1);
    --j;
  }
  while (resultat.size() >= j + 4 && LargeurSurToile(ACanvas, resultat) >= ATaille) resultat.erase(j + 3, 1);
  return resultat;
}

}  // namespace nv
