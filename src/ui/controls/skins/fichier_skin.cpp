// The skin file (see fichier_skin.h and docs/formats/fichier_skin.md).
#include "ui/controls/skins/fichier_skin.h"

#include <zip.h>

#include <QBuffer>
#include <QByteArray>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

namespace nv {

namespace {

// Reads a skin archive into a TDescriptionSkin and writes such archives. LireFichierSkin opens the
// zip, LireEntree extracts the description, and TLecteurDescription walks it line by line, loading
// pictures from the same archive as it meets them; a picture must therefore be declared before an
// entry names it, and an entry's image before its rectangles. Faults found while reading end in
// Refuser, whose exception discards the archive handle and the partial description on its way out.
struct TFermetureZip {
  void operator()(zip_t* AArchive) const {
    if (AArchive) zip_discard(AArchive);
  }
};
using TArchive = std::unique_ptr<zip_t, TFermetureZip>;

[[noreturn]] void Refuser(const std::string& ANomFichier, const std::string& ARaison) {
  throw ESkinIllisible("Fichier de skin " + ANomFichier + " illisible : " + ARaison);
}

QByteArray LireEntree(zip_t* AArchive, const std::string& ANomFichier, const std::string& AEntree) {
  const zip_int64_t index = zip_name_locate(AArchive, AEntree.c_str(), 0);
  if (index < 0) Refuser(ANomFichier, "entrée " + AEntree + " absente");
  zip_stat_t stat;
  if (zip_stat_index(AArchive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    Refuser(ANomFichier, "entrée " + AEntree + " sans taille");
  // Tested before the buffer is allocated, so that an oversized entry costs no memory; exactly 16
  // MiB still passes.
  if (stat.size > static_cast<zip_uint64_t>(TailleMaxEntreeSkin))
    Refuser(ANomFichier, "entrée " + AEntree + " trop grande");
  zip_file_t* fichier = zip_fopen_index(AArchive, static_cast<zip_uint64_t>(index), 0);
  if (!fichier) Refuser(ANomFichier, "entrée " + AEntree + " illisible");
  QByteArray octets(static_cast<qsizetype>(stat.size), '\0');
  const zip_int64_t lus = zip_fread(fichier, octets.data(), stat.size);
  // Closed before the test below, so that Refuser leaves no open entry behind. A failed read
  // returns -1, which differs from the size just as a short read does.
  zip_fclose(fichier);
  if (lus != static_cast<zip_int64_t>(stat.size)) Refuser(ANomFichier, "entrée " + AEntree + " endommagée");
  return octets;
}

// Carriage returns count as blanks because getline leaves them at the end of CRLF lines. A text of
// blanks alone gives an empty string.
std::string Nettoyer(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(" \t\r");
  if (debut == std::string::npos) return {};
  return ATexte.substr(debut, ATexte.find_last_not_of(" \t\r") - debut + 1);
}

// Empty fields between commas are kept, so "1,,3" gives three fields and callers can rely on
// positions; an empty value gives none.
std::vector<std::string> Champs(const std::string& AValeur) {
  std::vector<std::string> champs;
  std::stringstream flux(AValeur);
  for (std::string champ; std::getline(flux, champ, ',');) champs.push_back(Nettoyer(champ));
  return champs;
}

bool Entier(const std::string& ATexte, int32_t AMin, int32_t AMax, int32_t& AValeur) {
  // Without the empty test, strtol would convert nothing, leave fin on the terminator and pass for
  // a valid 0.
  if (ATexte.empty() || ATexte.size() > 10) return false;
  char* fin = nullptr;
  const long valeur = std::strtol(ATexte.c_str(), &fin, 10);
  // The number must reach the end of the text: "12px" stops at the p and is refused. AValeur is
  // written only on success.
  if (*fin != '\0' || valeur < AMin || valeur > AMax) return false;
  AValeur = static_cast<int32_t>(valeur);
  return true;
}

// Takes nine characters starting with '$', and nothing above $00FFFFFF: "$00FF00FF" gives
// 0xFF00FF, "$01000000" is refused.
bool Couleur(const std::string& ATexte, TColor& ACouleur) {
  if (ATexte.size() != 9 || ATexte[0] != '$') return false;
  char* fin = nullptr;
  const unsigned long valeur = std::strtoul(ATexte.c_str() + 1, &fin, 16);
  if (*fin != '\0' || valeur > 0xFFFFFFu) return false;
  ACouleur = static_cast<TColor>(valeur);
  return true;
}

// The four numbers are left, top, right and bottom, the last two exclusive: "10,20,30,50" gives a
// rectangle at (10, 20), 20 wide and 30 high. Equal edges are accepted and give an empty
// rectangle.
bool Rectangle(const std::string& AValeur, QRect& ARect) {
  const std::vector<std::string> champs = Champs(AValeur);
  int32_t v[4];
  if (champs.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if (!Entier(champs[i], 0, CoteMaxImageSkin, v[i])) return false;
  if (v[2] < v[0] || v[3] < v[1]) return false;
  ARect = QRect(v[0], v[1], v[2] - v[0], v[3] - v[1]);
  return true;
}

// The reader of the description, line by line; every fault names its line.
class TLecteurDescription {
 public:
  TLecteurDescription(std::string ANomFichier, TDescriptionSkin& ADescription)
      : FNomFichier(std::move(ANomFichier)), FDescription(ADescription) {}

  void Lire(const std::string& ATexte, zip_t* AArchive) {
    std::stringstream flux(ATexte);
    std::string ligne;
    while (std::getline(flux, ligne)) {
      // Counted before blank and comment lines are skipped, so that the number Faute reports is
      // the one a text editor shows.
      ++FLigne;
      ligne = Nettoyer(ligne);
      if (ligne.empty() || ligne[0] == '#') continue;
      if (ligne.front() == '[') {
        Section(ligne);
        continue;
      }
      const size_t egal = ligne.find('=');
      // A key needs an open section, so one placed before the first section is a fault too.
      if (egal == std::string::npos || FSection.empty()) Faute("ligne incomprise");
      const std::string cle = Nettoyer(ligne.substr(0, egal)), valeur = Nettoyer(ligne.substr(egal + 1));
      if (FSection == "images")
        Image(cle, valeur, AArchive);
      else if (FSection == "puce")
        ClePuce(cle, valeur);
      else
        CleEntree(cle, valeur);
    }
    // A missing image key can only be noticed once the whole text is read. Past this check, no
    // entry keeps the -1 that is unusable as a position in Images.
    for (const TEntreeSkin& entree : FDescription.Entrees)
      if (entree.NumeroImage < 0) Refuser(FNomFichier, "entrée [" + entree.Nom + "] sans image");
    if (FDescription.AvecPuce && FDescription.Puce.NumeroImage < 0) Refuser(FNomFichier, "entrée [puce] sans image");
  }

 private:
  [[noreturn]] void Faute(const std::string& ARaison) {
    Refuser(FNomFichier, NomDescriptionSkin + std::string(", ligne ") + std::to_string(FLigne) + " : " + ARaison);
  }

  void Section(const std::string& ALigne) {
    if (ALigne.back() != ']' || ALigne.size() < 3) Faute("section incomprise");
    FSection = Nettoyer(ALigne.substr(1, ALigne.size() - 2));
    // The images section may be opened again, its pictures then being added after the earlier
    // ones; the bullet and the entries may appear only once.
    if (FSection == "images") return;
    if (FSection == "puce") {
      if (FDescription.AvecPuce) Faute("section [puce] en double");
      FDescription.AvecPuce = true;
      return;
    }
    for (const TEntreeSkin& entree : FDescription.Entrees)
      if (entree.Nom == FSection) Faute("section [" + FSection + "] en double");
    FDescription.Entrees.emplace_back();
    FDescription.Entrees.back().Nom = FSection;
  }

  void Image(const std::string& ANom, const std::string& AEntree, zip_t* AArchive) {
    if (ANom.empty() || FImages.count(ANom)) Faute("image sans nom ou en double");
    QImage image;
    if (!image.loadFromData(LireEntree(AArchive, FNomFichier, AEntree), "BMP") || image.isNull())
      Faute("image " + AEntree + " illisible");
    if (image.width() > CoteMaxImageSkin || image.height() > CoteMaxImageSkin)
      Faute("image " + AEntree + " trop grande");
    // The size before the append is the position the picture is about to take. Entries keep this
    // number rather than a pointer, which would dangle when the vector grows.
    FImages[ANom] = static_cast<int32_t>(FDescription.Images.size());
    FDescription.Images.emplace_back(ANom, image.convertToFormat(QImage::Format_RGB32));
  }

  // The picture of that name and the rectangle checked against it.
  int32_t NumeroImage(const std::string& ANom) {
    auto it = FImages.find(ANom);
    if (it == FImages.end()) Faute("image " + ANom + " inconnue");
    return it->second;
  }
  QRect RectangleDans(int32_t ANumeroImage, const std::string& AValeur) {
    QRect rect;
    if (!Rectangle(AValeur, rect)) Faute("rectangle incompris");
    // The image number is still -1 until the section's image key has been read, hence the required
    // order of keys.
    if (ANumeroImage < 0) Faute("rectangle avant l'image");
    const QImage& image = FDescription.Images[static_cast<size_t>(ANumeroImage)].second;
    // QRect::contains answers false for a null rectangle, so empty ones are let through
    // separately: "0,0,0,0" is a valid way to declare a look absent.
    if (!QRect(0, 0, image.width(), image.height()).contains(rect) && !rect.isEmpty())
      Faute("rectangle hors de l'image");
    return rect;
  }

  void ClePuce(const std::string& ACle, const std::string& AValeur) {
    TEntreeSkinPuce& puce = FDescription.Puce;
    if (ACle == "image")
      puce.NumeroImage = NumeroImage(AValeur);
    else if (ACle == "rect")
      puce.SkinRect = RectangleDans(puce.NumeroImage, AValeur);
    else if (ACle == "transparent") {
      if (!Couleur(AValeur, puce.TransparentColor)) Faute("couleur incomprise");
    } else {
      Faute("clé " + ACle + " inconnue");
    }
  }

  void CleEntree(const std::string& ACle, const std::string& AValeur) {
    // The order must stay that of EnumAspectSkin, since the loop index is used as the look's
    // position in Rectangles: "survol" is 1, as is Survol.
    static const char* const aspects[NombreAspectsSkin] = {"normal", "survol", "enfonce", "desactive", "focus"};
    // The open section is the last entry, because Section appends it and refuses to reopen an
    // earlier one.
    TEntreeSkin& entree = FDescription.Entrees.back();
    for (int32_t a = 0; a < NombreAspectsSkin; ++a)
      if (ACle == aspects[a]) {
        entree.Rectangles[a] = RectangleDans(entree.NumeroImage, AValeur);
        return;
      }
    if (ACle == "image") {
      entree.NumeroImage = NumeroImage(AValeur);
    } else if (ACle == "retaillage") {
      if (AValeur == "etirer")
        entree.Retaillage = EnumRetaillageSkin::Etirer;
      else if (AValeur == "mosaique")
        entree.Retaillage = EnumRetaillageSkin::Mosaique;
      else if (AValeur == "coins")
        entree.Retaillage = EnumRetaillageSkin::Coins;
      else
        Faute("retaillage " + AValeur + " inconnu");
    } else if (ACle == "coins") {
      const std::vector<std::string> champs = Champs(AValeur);
      if (champs.size() != 4) Faute("coins incompris");
      for (size_t i = 0; i < 4; ++i)
        if (!Entier(champs[i], 0, CoteMaxImageSkin, entree.Coins[i])) Faute("coins incompris");
    } else if (ACle == "police") {
      // face, size, styles (g bold, i italic, or -), colour
      const std::vector<std::string> champs = Champs(AValeur);
      TPoliceEntreeSkin& police = entree.Police;
      // The field count comes first, as the tests after it index the fields. "Sans,9,gi,$000000FF"
      // gives size 9, bold and italic; "-" or an empty third field gives neither.
      if (champs.size() != 4 || champs[0].empty() || !Entier(champs[1], 1, 72, police.Taille) ||
          !Couleur(champs[3], police.Couleur) || champs[2].find_first_not_of("gi-") != std::string::npos)
        Faute("police incomprise");
      police.Nom = champs[0];
      police.Gras = champs[2].find('g') != std::string::npos;
      police.Italique = champs[2].find('i') != std::string::npos;
      entree.AvecPolice = true;
    } else {
      Faute("clé " + ACle + " inconnue");
    }
  }

  std::string FNomFichier;
  TDescriptionSkin& FDescription;
  std::map<std::string, int32_t> FImages;
  std::string FSection;
  int32_t FLigne = 0;
};

}  // namespace

// An absent look falls back to the normal one; the result is still empty when the normal look is
// absent as well.
QRect TEntreeSkin::Rectangle(EnumAspectSkin AAspect) const {
  const QRect& rect = Rectangles[static_cast<size_t>(AAspect)];
  return rect.isEmpty() ? Rectangles[static_cast<size_t>(EnumAspectSkin::Normal)] : rect;
}

TDescriptionSkin LireFichierSkin(const std::string& ANomFichier) {
  int erreur = 0;
  // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an inconsistent archive already
  // fails here.
  TArchive archive(zip_open(ANomFichier.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur));
  if (!archive) Refuser(ANomFichier, "ce n'est pas une archive de skin");
  const QByteArray texte = LireEntree(archive.get(), ANomFichier, NomDescriptionSkin);
  TDescriptionSkin description;
  // The archive must stay open during this call, which reads the pictures from it.
  TLecteurDescription(ANomFichier, description).Lire(texte.toStdString(), archive.get());
  return description;
}

void EcrireFichierSkin(const std::string& ANomFichier, const std::string& ADescription,
                       const std::vector<std::pair<std::string, QImage>>& AImages) {
  int erreur = 0;
  // The earlier file is removed at once and is not restored if the writing fails later. A failed
  // removal is ignored, ZIP_TRUNCATE then discarding the old content.
  std::remove(ANomFichier.c_str());
  TArchive archive(zip_open(ANomFichier.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur));
  if (!archive) throw ESkinIllisible("Fichier de skin " + ANomFichier + " : écriture impossible");
  // The sources hold copies of the bytes until the archive is written.
  std::vector<QByteArray> contenus;
  contenus.reserve(AImages.size() + 1);
  auto ajouter = [&](const std::string& AEntree, QByteArray AOctets) {
    contenus.push_back(std::move(AOctets));
    // The final 0 leaves the bytes owned by contenus. libzip reads them only at zip_close, so
    // contenus must live until then.
    zip_source_t* source = zip_source_buffer(archive.get(), contenus.back().constData(),
                                             static_cast<zip_uint64_t>(contenus.back().size()), 0);
    if (!source || zip_file_add(archive.get(), AEntree.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // zip_file_add takes over the source only when it succeeds; after a failure it must be freed
      // here.
      if (source) zip_source_free(source);
      throw ESkinIllisible("Fichier de skin " + ANomFichier + " : écriture impossible");
    }
  };
  ajouter(NomDescriptionSkin, QByteArray::fromStdString(ADescription));
  for (const auto& [nom, image] : AImages) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&tampon, "BMP");
    ajouter("images/" + nom + ".bmp", std::move(octets));
  }
  // On success zip_close frees the handle, so it is released below to keep the deleter from
  // discarding it a second time. On failure the handle remains valid and the deleter discards it
  // as the exception leaves.
  if (zip_close(archive.get()) != 0) throw ESkinIllisible("Fichier de skin " + ANomFichier + " : écriture impossible");
  (void)archive.release();
}

}  // namespace nv
