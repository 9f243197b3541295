// The end-to-end runs' eye on an X display: a window's picture taken as the screen shows it, and two
// pictures compared, for the scripts that drive a windowed program with the keyboard.
//
//   nv_essai_capture_fenetre capturer <window id> <file.png>   the window's picture; prints "largeur hauteur"
//   nv_essai_capture_fenetre couleurs <file.png>               prints the number of distinct colours
//   nv_essai_capture_fenetre difference <a.png> <b.png>        prints the number of pixels that differ
//                                                              (every pixel when the sizes differ)
//
// Exit status: 0 done, 1 wrong usage, 2 no picture (no display, no such window, unreadable file).
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: nv_essai_capture_fenetre capturer <window id> <file.png>\n"
               "       nv_essai_capture_fenetre couleurs <file.png>\n"
               "       nv_essai_capture_fenetre difference <a.png> <b.png>\n");
  return 1;
}

bool Lire(const char* ANom, QImage& AImage) {
  if (!AImage.load(QString::fromLocal8Bit(ANom))) {
    std::fprintf(stderr, "nv_essai_capture_fenetre: cannot read %s\n", ANom);
    return false;
  }
  AImage = AImage.convertToFormat(QImage::Format_RGB32);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string commande = argv[1];
  if (commande == "capturer" && argc == 4) {
    QGuiApplication application(argc, argv);
    char* fin = nullptr;
    const unsigned long long id = std::strtoull(argv[2], &fin, 0);
    QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran || fin == argv[2] || *fin != '\0') return 2;
    const QPixmap image = ecran->grabWindow(static_cast<WId>(id));
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[3]), "PNG")) return 2;
    std::printf("%d %d\n", image.width(), image.height());
    return 0;
  }
  if (commande == "couleurs" && argc == 3) {
    QImage image;
    if (!Lire(argv[2], image)) return 2;
    std::set<QRgb> couleurs;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) couleurs.insert(image.pixel(x, y));
    std::printf("%zu\n", couleurs.size());
    return 0;
  }
  if (commande == "difference" && argc == 4) {
    QImage a, b;
    if (!Lire(argv[2], a) || !Lire(argv[3], b)) return 2;
    long long differents = 0;
    if (a.size() != b.size()) {
      differents = static_cast<long long>(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
    } else {
      for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differents += a.pixel(x, y) != b.pixel(x, y);
    }
    std::printf("%lld\n", differents);
    return 0;
  }
  return Usage();
}
