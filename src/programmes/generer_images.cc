// The build's picture generator: draws every picture, cursor and skin picture the manifest lists
// (src/ui/controls/skins/manifeste_images.txt), in the "Olive" colour set with $00FF00FF as
// transparency, into the folder of the program's Qt resources (":/images/"), with the resource list
// that rcc compiles; then writes the skin file from its description and the skin pictures.
//
//   nv_generer_images <manifest> <skin description> <output folder> <skin file>
//
// A manifest line: kind (bmp, png, cur, skn), name, width, height, drawing, then the drawing's
// arguments (a cursor ends with its hot spot). The drawing "etats" is the six-look strip of a flat
// image button around the drawing its first argument names. A last argument "fond=" and a colour draws
// the picture on that colour instead of $00FF00FF (pictures with another transparent colour). Blank
// lines and lines starting with "#" are skipped.
// Any fault stops the program with a message naming the line: the build fails.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/jeux_couleurs.h"
#include "ui/controls/skinned/curseurs_produit.h"
#include "ui/controls/skins/fichier_skin.h"

namespace {

using namespace nv;

struct TLigne {
  int Numero;
  std::string Genre, Nom, Dessin;
  int Largeur, Hauteur;
  std::vector<std::string> Arguments;
};

[[noreturn]] void Echec(const std::string& AMessage) {
  std::fprintf(stderr, "nv_generer_images: %s\n", AMessage.c_str());
  std::exit(1);
}

const TJeuxCouleurs& Olive() {
  static const TJeuxCouleurs olive = JeuxCouleursOlive();
  return olive;
}

QColor Couleur(TColor AColor) { return QColor(AColor & 0xFF, (AColor >> 8) & 0xFF, (AColor >> 16) & 0xFF); }

// A colour argument: "$00BBGGRR", or a shade of "Olive" by name.
QColor CouleurArgument(const TLigne& ALigne, size_t AIndex) {
  if (AIndex >= ALigne.Arguments.size()) Echec("ligne " + std::to_string(ALigne.Numero) + " : couleur attendue");
  const std::string& texte = ALigne.Arguments[AIndex];
  const std::map<std::string, TColor> teintes{{"light", Olive().CouleurLight},   {"legere", Olive().CouleurLegere},
                                              {"claire", Olive().CouleurClaire}, {"moyen1", Olive().CouleurMoyen1},
                                              {"moyen2", Olive().CouleurMoyen2}, {"foncee", Olive().CouleurFoncee},
                                              {"sombre", Olive().CouleurSombre}};
  if (auto it = teintes.find(texte); it != teintes.end()) return Couleur(it->second);
  if (texte.size() == 9 && texte[0] == '$')
    return Couleur(static_cast<TColor>(std::strtoul(texte.c_str() + 1, nullptr, 16)));
  Echec("ligne " + std::to_string(ALigne.Numero) + " : couleur " + texte + " incomprise");
}

int EntierArgument(const TLigne& ALigne, size_t AIndex) {
  if (AIndex >= ALigne.Arguments.size()) Echec("ligne " + std::to_string(ALigne.Numero) + " : nombre attendu");
  return std::atoi(ALigne.Arguments[AIndex].c_str());
}

// The drawings: each fills the picture (fuchsia already) without antialiasing, so that only the
// colours named appear.
using TDessin = std::function<void(QPainter&, const TLigne&, int, int)>;

void Fleche(QPainter& APeintre, int w, int h, int ADirection, const QColor& ACouleur) {
  // ADirection: 0 up, 1 down, 2 right, 3 left.
  QPolygon triangle;
  const int cx = w / 2, cy = h / 2, r = std::max(2, std::min(w, h) / 3);
  switch (ADirection) {
    case 0: triangle << QPoint(cx, cy - r) << QPoint(cx + r, cy + r / 2) << QPoint(cx - r, cy + r / 2); break;
    case 1: triangle << QPoint(cx, cy + r) << QPoint(cx + r, cy - r / 2) << QPoint(cx - r, cy - r / 2); break;
    case 2: triangle << QPoint(cx + r, cy) << QPoint(cx - r / 2, cy - r) << QPoint(cx - r / 2, cy + r); break;
    default: triangle << QPoint(cx - r, cy) << QPoint(cx + r / 2, cy - r) << QPoint(cx + r / 2, cy + r); break;
  }
  APeintre.setPen(Couleur(Olive().CouleurSombre));
  APeintre.setBrush(ACouleur);
  APeintre.drawPolygon(triangle);
}

// A rounded frame in the set's shades: border, then the inside in two bands.
void Cadre(QPainter& APeintre, const QRect& ARect, TColor ABord, TColor AHaut, TColor ABas) {
  APeintre.setPen(Couleur(ABord));
  APeintre.setBrush(Couleur(AHaut));
  APeintre.drawRoundedRect(ARect.adjusted(0, 0, -1, -1), 3, 3);
  APeintre.fillRect(QRect(ARect.left() + 2, ARect.center().y(), ARect.width() - 4, ARect.height() / 2 - 2),
                    Couleur(ABas));
}

using TDessins = std::map<std::string, TDessin>;

// The marks in the set's shades on the picture's ground: a cross, a window, signs, arrows, a pencil.
void AjouterSymboles(TDessins& ADessins) {
  ADessins.insert({
      {"croix",
       [](QPainter& p, const TLigne& l, int w, int h) {
         p.setPen(QPen(l.Arguments.empty() ? Couleur(Olive().CouleurFoncee) : CouleurArgument(l, 0), 2));
         p.drawLine(3, 3, w - 4, h - 4);
         p.drawLine(w - 4, 3, 3, h - 4);
       }},
      {"fenetre",
       [](QPainter& p, const TLigne& l, int w, int h) {
         // A window: a frame with its title band, full (argument "pleine") or smaller.
         const int marge = !l.Arguments.empty() && l.Arguments[0] == "pleine" ? 3 : 5;
         const QRect r(marge, marge, w - 2 * marge, h - 2 * marge);
         p.setPen(Couleur(Olive().CouleurSombre));
         p.setBrush(Qt::NoBrush);
         p.drawRect(r.adjusted(0, 0, -1, -1));
         p.fillRect(QRect(r.left(), r.top(), r.width(), 2), Couleur(Olive().CouleurSombre));
       }},
      {"plus",
       [](QPainter& p, const TLigne& l, int w, int h) {
         const QColor c = l.Arguments.empty() ? Couleur(Olive().CouleurMoyen2) : CouleurArgument(l, 0);
         p.fillRect(QRect(w / 2 - 1, 2, 3, h - 4), c);
         p.fillRect(QRect(2, h / 2 - 1, w - 4, 3), c);
       }},
      {"moins", [](QPainter& p, const TLigne&, int w,
                   int h) { p.fillRect(QRect(2, h / 2 - 1, w - 4, 3), Couleur(Olive().CouleurMoyen2)); }},
      {"points",
       [](QPainter& p, const TLigne&, int w, int h) {
         for (int i = 0; i < 3; ++i)
           p.fillRect(QRect(w / 4 * (i + 1) - 1, h / 2 - 1, 2, 2), Couleur(Olive().CouleurSombre));
       }},
      {"fleche_haut",
       [](QPainter& p, const TLigne&, int w, int h) { Fleche(p, w, h, 0, Couleur(Olive().CouleurMoyen1)); }},
      {"fleche_bas",
       [](QPainter& p, const TLigne&, int w, int h) { Fleche(p, w, h, 1, Couleur(Olive().CouleurMoyen1)); }},
      {"fleche_droite",
       [](QPainter& p, const TLigne&, int w, int h) { Fleche(p, w, h, 2, Couleur(Olive().CouleurMoyen1)); }},
      {"fleche_gauche",
       [](QPainter& p, const TLigne&, int w, int h) { Fleche(p, w, h, 3, Couleur(Olive().CouleurMoyen1)); }},
      {"crayon",
       [](QPainter& p, const TLigne&, int w, int h) {
         p.setPen(QPen(Couleur(Olive().CouleurFoncee), 3));
         p.drawLine(3, h - 4, w - 4, 3);
         p.setPen(Couleur(Olive().CouleurSombre));
         p.drawPoint(2, h - 3);
       }},
  });
}

// The framed ones: a gauge, buttons, panels, fields, a print layout and the rounded mask.
void AjouterCadres(TDessins& ADessins) {
  ADessins.insert({
      {"jauge",
       [](QPainter& p, const TLigne&, int w, int h) {
         // A gauge: its trough at the left, its filled part (in the gauge's own green) at the right.
         Cadre(p, QRect(0, 0, w / 2, h), Olive().CouleurFoncee, Olive().CouleurLight, Olive().CouleurLight);
         p.fillRect(QRect(w / 2, 0, w - w / 2, h), Couleur(0x0033FF33));
       }},
      {"vide",
       [](QPainter& p, const TLigne&, int w, int h) {
         Cadre(p, QRect(0, 0, w, h), Olive().CouleurMoyen2, Olive().CouleurLight, Olive().CouleurLegere);
       }},
      {"pictogramme",
       [](QPainter& p, const TLigne&, int w, int h) {
         // A title-band button: a frame and a mark in the middle.
         Cadre(p, QRect(0, 0, w, h), Olive().CouleurFoncee, Olive().CouleurLegere, Olive().CouleurClaire);
         p.fillRect(QRect(w / 2 - 2, h / 2 - 2, 4, 4), Couleur(Olive().CouleurSombre));
       }},
      {"page",
       [](QPainter& p, const TLigne& l, int w, int h) {
         // A print layout: a sheet divided into columns and rows.
         const int colonnes = EntierArgument(l, 0), lignes = EntierArgument(l, 1);
         p.setPen(Couleur(Olive().CouleurSombre));
         p.setBrush(Qt::white);
         p.drawRect(1, 1, w - 3, h - 3);
         p.setPen(Couleur(Olive().CouleurMoyen2));
         for (int i = 1; i < colonnes; ++i)
           p.drawLine(1 + (w - 3) * i / colonnes, 2, 1 + (w - 3) * i / colonnes, h - 3);
         for (int j = 1; j < lignes; ++j) p.drawLine(2, 1 + (h - 3) * j / lignes, w - 3, 1 + (h - 3) * j / lignes);
       }},
      {"bouton3",
       [](QPainter& p, const TLigne&, int w, int h) {
         // Three looks side by side: normal, hovered, pressed.
         const int l = w / 3;
         Cadre(p, QRect(0, 0, l, h), Olive().CouleurSombre, Olive().CouleurLight, Olive().CouleurMoyen1);
         Cadre(p, QRect(l, 0, l, h), Olive().CouleurSombre, Olive().CouleurLegere, Olive().CouleurMoyen2);
         Cadre(p, QRect(2 * l, 0, l, h), Olive().CouleurSombre, Olive().CouleurMoyen2, Olive().CouleurClaire);
       }},
      {"cadre",
       [](QPainter& p, const TLigne&, int w, int h) {
         Cadre(p, QRect(0, 0, w, h), Olive().CouleurFoncee, Olive().CouleurLight, Olive().CouleurLight);
       }},
      {"panneau",
       [](QPainter& p, const TLigne&, int w, int h) {
         Cadre(p, QRect(0, 0, w, h), Olive().CouleurMoyen1, Olive().CouleurLegere, Olive().CouleurClaire);
       }},
      {"champ",
       [](QPainter& p, const TLigne&, int w, int h) {
         p.setPen(Couleur(Olive().CouleurMoyen2));
         p.setBrush(Qt::white);
         p.drawRect(0, 0, w - 1, h - 1);
       }},
      {"masque",
       [](QPainter& p, const TLigne&, int w, int h) {
         p.fillRect(QRect(0, 0, w, h), Qt::black);
         p.setPen(Qt::NoPen);
         p.setBrush(Qt::white);
         p.drawRoundedRect(QRect(0, 0, w, h), 3, 3);
       }},
  });
}

// The ones in the colour their first argument names: a disc, a lock, a rectangle, a cursor's mark.
void AjouterCouleurs(TDessins& ADessins) {
  ADessins.insert({
      {"disque",
       [](QPainter& p, const TLigne& l, int w, int h) {
         p.setPen(Qt::NoPen);
         p.setBrush(l.Arguments.empty() ? Couleur(Olive().CouleurMoyen2) : CouleurArgument(l, 0));
         p.drawEllipse(QRect(1, 1, w - 2, h - 2));
       }},
      {"verrou",
       [](QPainter& p, const TLigne& l, int w, int h) {
         const QColor c = CouleurArgument(l, 0);
         p.setPen(QPen(c, 2));
         p.setBrush(Qt::NoBrush);
         p.drawArc(QRect(w / 4, 1, w / 2, h / 2), 0, 180 * 16);
         p.fillRect(QRect(w / 5, h / 3, w - 2 * (w / 5), h - h / 3 - 1), c);
       }},
      {"rectangle",
       [](QPainter& p, const TLigne& l, int w, int h) {
         p.setPen(Qt::black);
         p.setBrush(CouleurArgument(l, 0));
         p.drawRect(0, 0, w - 1, h - 1);
       }},
      {"curseur",
       [](QPainter& p, const TLigne& l, int, int) {
         // An arrow, and a mark of the cursor's colour beside it.
         QPolygon fleche;
         fleche << QPoint(0, 0) << QPoint(0, 15) << QPoint(4, 11) << QPoint(7, 17) << QPoint(9, 16) << QPoint(6, 10)
                << QPoint(11, 10);
         p.setPen(Qt::black);
         p.setBrush(Qt::white);
         p.drawPolygon(fleche);
         p.setPen(Qt::black);
         p.setBrush(CouleurArgument(l, 0));
         p.drawRect(14, 14, 10, 10);
       }},
  });
}

// Every drawing by its name in the manifest.
const TDessins& Dessins() {
  static const TDessins dessins = [] {
    TDessins tous;
    AjouterSymboles(tous);
    AjouterCadres(tous);
    AjouterCouleurs(tous);
    return tous;
  }();
  return dessins;
}

const TDessin& DessinNomme(const TLigne& ALigne, const std::string& ANom) {
  auto dessin = Dessins().find(ANom);
  if (dessin == Dessins().end()) Echec("ligne " + std::to_string(ALigne.Numero) + " : dessin " + ANom + " inconnu");
  return dessin->second;
}

// The six looks of a flat image button side by side, each one sixth of the width: normal, disabled
// (the drawing in a light shade), pressed, down, hovered, down and hovered (each on a ground of its
// own); the drawing is the line's first argument, its own arguments following.
void DessinerEtats(QImage& AImage, const TLigne& ALigne) {
  if (ALigne.Arguments.empty()) Echec("ligne " + std::to_string(ALigne.Numero) + " : dessin des états attendu");
  TLigne sousLigne = ALigne;
  sousLigne.Dessin = ALigne.Arguments[0];
  sousLigne.Arguments.erase(sousLigne.Arguments.begin());
  const TDessin& dessin = DessinNomme(ALigne, sousLigne.Dessin);
  const int w = ALigne.Largeur / 6, h = ALigne.Hauteur;
  const TColor fonds[6] = {
      0, 0, Olive().CouleurMoyen2, Olive().CouleurClaire, Olive().CouleurLegere, Olive().CouleurMoyen1};
  for (int etat = 0; etat < 6; ++etat) {
    QImage vue(w, h, QImage::Format_RGB32);
    vue.fill(QColor(255, 0, 255));
    QPainter peintre(&vue);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    if (etat >= 2) Cadre(peintre, QRect(0, 0, w, h), Olive().CouleurFoncee, fonds[etat], fonds[etat]);
    dessin(peintre, sousLigne, w, h);
    peintre.end();
    if (etat == 1)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (vue.pixel(x, y) != qRgb(255, 0, 255)) vue.setPixel(x, y, Couleur(Olive().CouleurClaire).rgb());
    QPainter bande(&AImage);
    bande.drawImage(etat * w, 0, vue);
  }
}

QImage Dessiner(const TLigne& ALigneLue) {
  TLigne ALigne = ALigneLue;
  QColor fond(255, 0, 255);
  if (!ALigne.Arguments.empty() && ALigne.Arguments.back().rfind("fond=", 0) == 0) {
    TLigne couleur = ALigne;
    couleur.Arguments = {ALigne.Arguments.back().substr(5)};
    fond = CouleurArgument(couleur, 0);
    ALigne.Arguments.pop_back();
  }
  const bool curseur = ALigne.Genre == "cur";
  QImage image(ALigne.Largeur, ALigne.Hauteur, curseur ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  image.fill(curseur ? QColor(Qt::transparent) : fond);
  if (ALigne.Dessin == "etats") {
    DessinerEtats(image, ALigne);
    return image;
  }
  const TDessin& dessin = DessinNomme(ALigne, ALigne.Dessin);
  QPainter peintre(&image);
  peintre.setRenderHint(QPainter::Antialiasing, false);
  dessin(peintre, ALigne, ALigne.Largeur, ALigne.Hauteur);
  peintre.end();
  return image;
}

std::vector<TLigne> LireManifeste(const std::string& ANom) {
  std::ifstream fichier(ANom);
  if (!fichier) Echec("manifeste " + ANom + " illisible");
  std::vector<TLigne> lignes;
  std::string texte;
  for (int numero = 1; std::getline(fichier, texte); ++numero) {
    std::istringstream flux(texte);
    TLigne ligne{numero, {}, {}, {}, 0, 0, {}};
    if (!(flux >> ligne.Genre) || ligne.Genre[0] == '#') continue;
    if (!(flux >> ligne.Nom >> ligne.Largeur >> ligne.Hauteur >> ligne.Dessin) || ligne.Largeur <= 0 ||
        ligne.Hauteur <= 0 || ligne.Largeur > 256 || ligne.Hauteur > 256)
      Echec("ligne " + std::to_string(numero) + " incomprise");
    if (ligne.Genre != "bmp" && ligne.Genre != "png" && ligne.Genre != "cur" && ligne.Genre != "skn")
      Echec("ligne " + std::to_string(numero) + " : genre " + ligne.Genre + " inconnu");
    for (std::string argument; flux >> argument;) ligne.Arguments.push_back(argument);
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) Echec("usage: nv_generer_images <manifeste> <description du skin> <dossier> <fichier de skin>");
  const std::vector<TLigne> lignes = LireManifeste(argv[1]);
  const QString dossier = QString::fromLocal8Bit(argv[3]);
  QDir().mkpath(dossier);
  std::string qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n";
  std::vector<std::pair<std::string, QImage>> imagesSkin;
  for (const TLigne& ligne : lignes) {
    const QImage image = Dessiner(ligne);
    if (ligne.Genre == "skn") {
      imagesSkin.emplace_back(ligne.Nom, image);
      continue;
    }
    const std::string fichier = ligne.Nom + "." + ligne.Genre;
    QFile sortie(dossier + "/" + QString::fromStdString(fichier));
    if (!sortie.open(QIODevice::WriteOnly)) Echec("écriture de " + fichier + " impossible");
    if (ligne.Genre == "cur") {
      const size_t n = ligne.Arguments.size();
      if (n < 2) Echec("ligne " + std::to_string(ligne.Numero) + " : point chaud attendu");
      sortie.write(EcrireCurseur(image, QPoint(EntierArgument(ligne, n - 2), EntierArgument(ligne, n - 1))));
    } else if (!image.save(&sortie, ligne.Genre == "bmp" ? "BMP" : "PNG")) {
      Echec("écriture de " + fichier + " impossible");
    }
    // The resource names keep characters such as "+" and "&": the alias is the file's name, escaped.
    std::string alias;
    for (char c : fichier) alias += c == '&' ? std::string("&amp;") : std::string(1, c);
    qrc += "  <file alias=\"" + alias + "\">" + alias + "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  std::ofstream(std::string(argv[3]) + "/nv_images.qrc") << qrc;
  std::ifstream description(argv[2]);
  if (!description) Echec(std::string("description du skin ") + argv[2] + " illisible");
  std::stringstream texte;
  texte << description.rdbuf();
  EcrireFichierSkin(argv[4], texte.str(), imagesSkin);
  return 0;
}
