// The product's cursors (see curseurs_produit.h).
#include "ui/controls/skinned/curseurs_produit.h"

#include <map>

#include <QBuffer>
#include <QFile>
#include <QPixmap>

namespace nv {

namespace {

// Entry i names cursor i + 1, so the order fixes the public numbers: inserting or moving a name
// renumbers those after it. The array must stay full, since a missing entry would be a null
// pointer turned into a std::string.
const char* const GNomsCurseurs[NombreCurseursProduit] = {
    "CurseurDoubleClic",
    "CurseurClicDroit",
    "CurseurFlecheAvecPoigneeVersLeBas",
    "CurseurFlecheAvecPoigneeVersLeHaut",
    "CurseurFlecheAvecPoigneeDoubleVerticale",
    "CurseurFlecheAvecPoigneeVersLaDroite",
    "CurseurFlecheAvecPoigneeVersLaGauche",
    "CurseurFlecheAvecPoigneeDoubleHorizontale",
    "CurDeplacerFichier",
    "CurRangerFichier",
    "CurDetruireFichier",
    "CurseurAbsence",
    "CurseurRetard",
    "CurseurEclusion",
    "CurseurSensInterdit",
    "CurseurPinceau",
    "CurseurPinceauBleu",
    "CurseurPinceauMagenta",
    "CurseurPinceauViolet",
    "CurseurPinceauBleuClair",
    "CurseurPinceauOrange",
    "CurseurPinceauRouge",
    "CurseurPinceauVert",
    "CurseurCliclong",
    "CurseurMainOuverte",
    "CurseurCreationCours",
    "CurseurInfirmerie",
    "CurseurClic",
    "CurseurPinceauGris",
    "CurseurAssistantActive",
    "CurseurPeriodeCloturee",
};

int32_t GCompteurCurseurs = 0;

// Built on first use, so no table or cursor exists during static initialisation, before the
// application object.
std::map<int32_t, QCursor>& TableCurseurs() {
  static std::map<int32_t, QCursor> table;
  return table;
}

// Low byte first: the bytes 0x34 0x12 give 0x1234. The casts to uint8_t stop a byte of 0x80 or
// more from being sign-extended. The caller guarantees that both bytes exist.
uint16_t Mot(const QByteArray& AOctets, qsizetype APosition) {
  return static_cast<uint16_t>(static_cast<uint8_t>(AOctets[APosition]) |
                               (static_cast<uint8_t>(AOctets[APosition + 1]) << 8));
}
uint32_t DoubleMot(const QByteArray& AOctets, qsizetype APosition) {
  return Mot(AOctets, APosition) | (static_cast<uint32_t>(Mot(AOctets, APosition + 2)) << 16);
}
void AjouterMot(QByteArray& AOctets, uint32_t AValeur) {
  AOctets.append(static_cast<char>(AValeur & 0xFF));
  AOctets.append(static_cast<char>((AValeur >> 8) & 0xFF));
}

}  // namespace

std::string NomRessourceCurseur(int32_t ANumero) {
  return ANumero >= 1 && ANumero <= NombreCurseursProduit ? GNomsCurseurs[ANumero - 1] : std::string();
}

std::optional<TCurseurLu> LireCurseur(const QByteArray& AOctets) {
  // The header (reserved 0, kind 2, count), then the first entry: width, height, colours, reserved,
  // hot spot x and y, size and position of the picture.
  if (AOctets.size() < 22 || Mot(AOctets, 0) != 0 || Mot(AOctets, 2) != 2 || Mot(AOctets, 4) == 0) return std::nullopt;
  const QPoint pointChaud(Mot(AOctets, 10), Mot(AOctets, 12));
  const uint32_t taille = DoubleMot(AOctets, 14), position = DoubleMot(AOctets, 18);
  // The size is compared with what remains after the position, because their sum could wrap: 22 +
  // 0xFFFFFFFF is 21 in 32 bits. The first test keeps the subtraction from going below zero.
  if (position > static_cast<uint32_t>(AOctets.size()) || taille > static_cast<uint32_t>(AOctets.size()) - position)
    return std::nullopt;
  const QByteArray image = AOctets.mid(position, taille);
  TCurseurLu curseur;
  // A PNG picture is a complete file and is decoded alone. Any other picture depends on the cursor
  // file's own header, so the whole file goes to the decoder.
  if (image.startsWith("\x89PNG"))
    curseur.Image = QImage::fromData(image, "PNG");
  else
    curseur.Image = QImage::fromData(AOctets, "CUR");
  // The hot spot must lie on a pixel of the picture: for a width of 32, x runs from 0 to 31. A
  // picture that failed to decode is refused here too.
  if (curseur.Image.isNull() || pointChaud.x() >= curseur.Image.width() || pointChaud.y() >= curseur.Image.height())
    return std::nullopt;
  curseur.PointChaud = pointChaud;
  return curseur;
}

QByteArray EcrireCurseur(const QImage& AImage, const QPoint& APointChaud) {
  QByteArray png;
  QBuffer tampon(&png);
  tampon.open(QIODevice::WriteOnly);
  AImage.save(&tampon, "PNG");
  QByteArray octets;
  AjouterMot(octets, 0);
  AjouterMot(octets, 2);
  AjouterMot(octets, 1);
  // The field is one byte, and 0 stands for 256. LireCurseur ignores these two bytes and takes the
  // dimensions from the decoded picture.
  octets.append(static_cast<char>(AImage.width() >= 256 ? 0 : AImage.width()));
  octets.append(static_cast<char>(AImage.height() >= 256 ? 0 : AImage.height()));
  octets.append('\0');
  octets.append('\0');
  AjouterMot(octets, static_cast<uint32_t>(APointChaud.x()));
  AjouterMot(octets, static_cast<uint32_t>(APointChaud.y()));
  const auto taille = static_cast<uint32_t>(png.size());
  // The 32-bit size goes out as two words, low one first: 70000 is written as 0x1170, then 1.
  AjouterMot(octets, taille & 0xFFFF);
  AjouterMot(octets, taille >> 16);
  // The picture starts right after the 6-byte header and the single 16-byte entry. This offset
  // must follow any change to what is written above.
  AjouterMot(octets, 22);
  AjouterMot(octets, 0);
  return octets + png;
}

void ChargerCurseurs() {
  // Loading happens whenever the count is 0, so also after every user has left. It then overwrites
  // entries 1 to 31, including those set through DefinirCurseurEcran.
  if (GCompteurCurseurs == 0) {
    for (int32_t numero = 1; numero <= NombreCurseursProduit; ++numero) {
      QFile fichier(QString::fromStdString(":/images/" + NomRessourceCurseur(numero) + ".cur"));
      std::optional<TCurseurLu> curseur;
      if (fichier.open(QIODevice::ReadOnly)) curseur = LireCurseur(fichier.readAll());
      TableCurseurs()[numero] =
          curseur ? QCursor(QPixmap::fromImage(curseur->Image), curseur->PointChaud.x(), curseur->PointChaud.y())
                  : QCursor(Qt::ArrowCursor);
    }
  }
  ++GCompteurCurseurs;
}

// To be called once for each ChargerCurseurs. The table keeps its cursors, which stay readable
// through CurseurEcran at a count of 0.
void LibererCurseurs() { --GCompteurCurseurs; }

int32_t CompteurCurseurs() { return GCompteurCurseurs; }

QCursor CurseurEcran(int32_t ANumero) {
  // A lookup with find, since operator[] would add an entry for each unknown number asked for.
  auto it = TableCurseurs().find(ANumero);
  return it == TableCurseurs().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

void DefinirCurseurEcran(int32_t ANumero, const QCursor& ACurseur) { TableCurseurs()[ANumero] = ACurseur; }

}  // namespace nv
