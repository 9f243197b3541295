// What the tests of the skins share: pictures drawn in a colour set, and a small skin file.
//
// `NuancierDe` is a picture of one pixel column per colour given (each column AHauteur pixels high);
// `NuancierOlive` gives the seven shades of "Olive" (lightest first), then $00FF00FF, white, black and
// a grey: the colours recolouring changes and those it keeps. `TeintesDe` lists a set's seven shades,
// lightest first.
//
// `EcrireSkinEssai` writes, in a folder, the skin file "ZYVSkin2010.skn" of a test skin: the active
// pictures "bouton" (the Olive shades), "fond_MASK" and "ci_croix" (both named to keep their colours)
// and "vide" (the Olive shades as well), the entries "bouton" (three looks), "panneau" (corners kept)
// and "edit", and the bullet. Answers the file's path.
#pragma once

#include <string>
#include <vector>

#include <QImage>

#include "app/graphiques.h"
#include "core/jeux_couleurs.h"
#include "core/objet.h"
#include "ui/controls/skins/fichier_skin.h"

namespace nv::test {

inline std::vector<TColor> TeintesDe(const TJeuxCouleurs& AJeu) {
  return {AJeu.CouleurLight,  AJeu.CouleurLegere, AJeu.CouleurClaire, AJeu.CouleurMoyen1,
          AJeu.CouleurMoyen2, AJeu.CouleurFoncee, AJeu.CouleurSombre};
}

inline QImage ImageNuancier(const std::vector<TColor>& ACouleurs, int AHauteur = 1) {
  QImage image(static_cast<int>(ACouleurs.size()), AHauteur, QImage::Format_RGB32);
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < AHauteur; ++y) image.setPixel(x, y, PixelDeCouleur(ACouleurs[static_cast<size_t>(x)]));
  return image;
}

inline TBitmap* NuancierDe(const std::vector<TColor>& ACouleurs, int AHauteur = 1) {
  auto* bitmap = Creer<TBitmap>();
  bitmap->SetImage(ImageNuancier(ACouleurs, AHauteur));
  return bitmap;
}

inline constexpr TColor GrisEssai = 0x808080;
inline std::vector<TColor> CouleursNuancierOlive() {
  std::vector<TColor> couleurs = TeintesDe(JeuxCouleursOlive());
  couleurs.insert(couleurs.end(), {clFuchsia, clWhite, clBlack, GrisEssai});
  return couleurs;
}
inline TBitmap* NuancierOlive(int AHauteur = 1) { return NuancierDe(CouleursNuancierOlive(), AHauteur); }

inline std::string EcrireSkinEssai(const std::string& ADossier) {
  const std::string fichier = ADossier + "/ZYVSkin2010.skn";
  std::vector<TColor> bouton;
  for (int i = 0; i < 3; ++i)
    for (TColor c : CouleursNuancierOlive()) bouton.push_back(c);
  EcrireFichierSkin(fichier,
                    "[images]\n"
                    "bouton = images/bouton.bmp\n"
                    "fond_MASK = images/fond_MASK.bmp\n"
                    "ci_croix = images/ci_croix.bmp\n"
                    "vide = images/vide.bmp\n"
                    "[bouton]\n"
                    "image = bouton\n"
                    "normal = 0,0,11,4\n"
                    "survol = 11,0,22,4\n"
                    "enfonce = 22,0,33,4\n"
                    "police = Arial,9,g,$00112233\n"
                    "[panneau]\n"
                    "image = vide\n"
                    "normal = 0,0,11,4\n"
                    "retaillage = coins\n"
                    "coins = 2,1,2,1\n"
                    "[edit]\n"
                    "image = vide\n"
                    "normal = 0,0,11,4\n"
                    "retaillage = mosaique\n"
                    "[puce]\n"
                    "image = ci_croix\n"
                    "rect = 0,0,3,2\n"
                    "transparent = $00FF00FF\n",
                    {{"bouton", ImageNuancier(bouton, 4)},
                     {"fond_MASK", ImageNuancier(CouleursNuancierOlive(), 2)},
                     {"ci_croix", ImageNuancier(CouleursNuancierOlive(), 2)},
                     {"vide", ImageNuancier(CouleursNuancierOlive(), 4)}});
  return fichier;
}

}  // namespace nv::test
