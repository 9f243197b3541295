// The identity parameter block: logo settings, their setters described once, and the logo picture
// carried as the bytes of a BMP file.
#include "model/params/parametres_identite.h"

#include <cstdlib>

#include "core/conversion_dynamique.h"
#include "core/objet_serialisable.h"
#include "core/octets.h"
#include "core/parametres.h"
#include "model/params/descripteurs_parametres.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// The logo's bytes.

namespace {

// A BMP file opens with 14 bytes: the letters BM, the file size at 2, four reserved bytes, and the
// offset of the pixels at 10. The image header follows at once.
constexpr size_t TailleEnteteFichierBmp = 14;
// Largest width or height accepted, in pixels; it also bounds the size products computed further
// down.
constexpr int64_t DimensionMaxBmp = 32768;

// Checks the headers and the room left for the pixels without decoding any pixel. The tests run in
// order of offset: each read relies on an earlier test having shown that the bytes are there, so a
// test can't be moved below the reads it covers.
bool EnteteBmpValide(const std::string& AOctets) {
  const size_t taille = AOctets.size();
  const auto* o = reinterpret_cast<const uint8_t*>(AOctets.data());
  // The 12 is the smallest image header, so at least 26 bytes are present and the reads below,
  // which end at byte 18, stay inside the string.
  if (taille > TailleMaxBitmapLogo || taille < TailleEnteteFichierBmp + 12) return false;
  if (o[0] != 'B' || o[1] != 'M') return false;
  const uint32_t tailleDeclaree = LirePetitBoutiste<uint32_t>(o + 2);
  const uint32_t debutPixels = LirePetitBoutiste<uint32_t>(o + 10);
  const uint32_t tailleEnteteImage = LirePetitBoutiste<uint32_t>(o + 14);
  // Only a declared size larger than the string is refused; extra bytes after the declared end are
  // accepted.
  if (tailleDeclaree > taille) return false;
  // The 12-byte header is the old form, with 16-bit dimensions and no compression field. The other
  // accepted sizes all begin with the same fields as the 40-byte header, so one set of offsets
  // serves them.
  const bool ancienneEntete = tailleEnteteImage == 12;
  if (!ancienneEntete && tailleEnteteImage != 40 && tailleEnteteImage != 52 && tailleEnteteImage != 56 &&
      tailleEnteteImage != 108 && tailleEnteteImage != 124)
    return false;
  // From here on the whole image header is known to be present: a 40-byte header needs 54 bytes in
  // all.
  if (TailleEnteteFichierBmp + tailleEnteteImage > taille) return false;
  // The pixels may not begin inside the headers. An offset equal to the size passes here but
  // leaves 0 bytes, which the size tests at the end refuse.
  if (debutPixels < TailleEnteteFichierBmp + tailleEnteteImage || debutPixels > taille) return false;

  const uint8_t* e = o + TailleEnteteFichierBmp;
  int64_t largeur = 0, hauteur = 0;
  uint16_t plans = 0, bitsParPixel = 0;
  uint32_t compression = 0, tailleImage = 0;
  // The old header leaves compression at 0, so it is judged below as an uncompressed picture.
  if (ancienneEntete) {
    largeur = LirePetitBoutiste<uint16_t>(e + 4);
    hauteur = LirePetitBoutiste<uint16_t>(e + 6);
    plans = LirePetitBoutiste<uint16_t>(e + 8);
    bitsParPixel = LirePetitBoutiste<uint16_t>(e + 10);
  } else {
    largeur = LirePetitBoutiste<int32_t>(e + 4);
    // The height is signed: a negative one means that the rows are stored from top to bottom.
    hauteur = LirePetitBoutiste<int32_t>(e + 8);
    plans = LirePetitBoutiste<uint16_t>(e + 12);
    bitsParPixel = LirePetitBoutiste<uint16_t>(e + 14);
    compression = LirePetitBoutiste<uint32_t>(e + 16);
    tailleImage = LirePetitBoutiste<uint32_t>(e + 20);
  }
  // Computed on 64 bits because the opposite of -2147483648 does not fit in 32.
  const int64_t hauteurAbsolue = hauteur < 0 ? -hauteur : hauteur;
  if (largeur <= 0 || largeur > DimensionMaxBmp || hauteurAbsolue == 0 || hauteurAbsolue > DimensionMaxBmp)
    return false;
  if (plans != 1) return false;
  if (bitsParPixel != 1 && bitsParPixel != 4 && bitsParPixel != 8 && bitsParPixel != 16 && bitsParPixel != 24 &&
      bitsParPixel != 32)
    return false;
  // Can't wrap below zero, since the offset was checked against the size above.
  const uint64_t disponibles = taille - debutPixels;
  switch (compression) {
    case 0:    // uncompressed
    case 3: {  // bit fields
      // Colour masks only make sense for 16 and 32 bits per pixel.
      if (compression == 3 && bitsParPixel != 16 && bitsParPixel != 32) return false;
      // Rows are padded to a multiple of 4 bytes: 85 pixels of 24 bits make 2040 bits, (2040 + 31)
      // / 32 = 64 words, so 256 bytes.
      const uint64_t ligne = (static_cast<uint64_t>(largeur) * bitsParPixel + 31) / 32 * 4;
      // Needs 64 bits: at the limits a row takes 131072 bytes, and 32768 rows make 4294967296, one
      // more than 32 bits can hold.
      return ligne * static_cast<uint64_t>(hauteurAbsolue) <= disponibles;
    }
    case 1:  // run-length, 8 bits
    case 2:  // run-length, 4 bits
      // Run-length data has no fixed row length, so the size stated in the header is compared
      // instead and must not be 0. Each of the two forms goes with one pixel depth, and rows from
      // top to bottom are refused.
      if (bitsParPixel != (compression == 1 ? 8 : 4) || hauteur < 0) return false;
      return tailleImage > 0 && tailleImage <= disponibles;
    // Any other compression, such as embedded JPEG or PNG, is refused.
    default: return false;
  }
}

}  // namespace

// An empty string is valid and stands for no picture, so it skips the header test.
bool TBitmapLogo::OctetsValides(const std::string& AOctets) { return AOctets.empty() || EnteteBmpValide(AOctets); }

// The bytes are tested before the object is built, so a logo obtained here is either empty or has
// passed the header test; on refusal the exception leaves the caller without one.
TBitmapLogo TBitmapLogo::DepuisOctets(std::string AOctets) {
  if (!OctetsValides(AOctets)) throw EImageLogoIncorrecte(MsgImageLogoIncorrecte);
  TBitmapLogo logo;
  logo.FOctets = std::move(AOctets);
  return logo;
}

// ---------------------------------------------------------------------------------------------------
// The logo settings.

void TypeInfosLogo::Initialiser() {
  FAfficherLeLogo = true;
  FTailleR = 84;
  FTailleB = 84;
  FAfficherLeTexte = true;
  FProportions = true;
  FAffichageADroite = true;
  FAffichageCadre = true;
  FAutorisationTexte.fill(true);
  FHeight = {9, 9, 8, 8, 8};
  FStyle = {2, 2, 0, 1, 0};
  FAlignementTexte = TypeAlignementTexte::Gauche;
}

namespace {
// Lines are numbered from 1 while the arrays start at 0. Refusing 0 matters because 0 - 1 on an
// unsigned number would give index 4294967295.
bool LigneValide(uint32_t ALigne) { return ALigne >= 1 && ALigne <= NombreLignesLogo; }
bool PoliceValide(uint32_t APolice) { return APolice >= 1 && APolice <= NombrePolicesLogo; }
// Reads by a number starting at 1. A number outside 1..N gives the empty value of the type (empty
// string, false or 0) rather than an error, and the getters below inherit this.
template <class T, size_t N>
T Element(const std::array<T, N>& ATableau, uint32_t ANumero) {
  return ANumero >= 1 && ANumero <= N ? ATableau[ANumero - 1] : T{};
}
}  // namespace

std::string TypeInfosLogo::Texte(uint32_t ALigne) const { return Element(FTexte, ALigne); }
bool TypeInfosLogo::AutorisationTexte(uint32_t ALigne) const { return Element(FAutorisationTexte, ALigne); }
std::string TypeInfosLogo::Police(uint32_t APolice) const { return Element(FPolice, APolice); }
uint16_t TypeInfosLogo::Height(uint32_t ALigne) const { return Element(FHeight, ALigne); }
uint16_t TypeInfosLogo::Style(uint32_t ALigne) const { return Element(FStyle, ALigne); }
int32_t TypeInfosLogo::Couleur(uint32_t ALigne) const { return Element(FCouleur, ALigne); }

// ---------------------------------------------------------------------------------------------------
// The setters, described once.

namespace {

using TypeGenreValeurParametre::Booleen;
using TypeGenreValeurParametre::Cardinal;
using TypeGenreValeurParametre::Chaine;
using TypeGenreValeurParametre::Entier;
using TypeRoleValeurParametre::Indice;
using TypeRoleValeurParametre::Valeur;

using ArgBooleen = TArgValeur<bool>;
using ArgCardinal = TArgValeur<uint32_t>;
using ArgLigneChaine = TArgIndiceValeur<std::string>;
using ArgLigneBooleen = TArgIndiceValeur<bool>;
using ArgLigneMot = TArgIndiceValeur<uint16_t>;
using ArgLigneEntier = TArgIndiceValeur<int32_t>;

// Highest alignment number the setter accepts; an enumerator added after Droit would be refused
// until this bound follows it.
constexpr uint32_t DernierAlignement = static_cast<uint32_t>(TypeAlignementTexte::Droit);

}  // namespace

// A single-valued setter of the logo field Champ.
#define NV_SETTER_LOGO(Nom, Arg, Genre, Champ)                                                   \
  static constexpr auto Nom = DecrireSetter<P>(                                                  \
      P::idSetInfosLogo##Nom, "SetInfosLogo" #Nom, {ValeurCommande<Genre, &Arg::V>("", Valeur)}, \
      [](const P& p, const Arg&) { return Arg{p.FInfosLogo.Champ}; },                            \
      [](P& p, const Arg& a) { p.FInfosLogo.Champ = a.V; }, [](P& p, const Arg& a) { p.SetInfosLogo##Nom(a.V); });
// A line (or font) setter of the logo array Champ; AValide tests the number.
#define NV_SETTER_LIGNE(Nom, Arg, Genre, Champ, AValide)                                               \
  static constexpr auto Nom = DecrireSetter<P>(                                                        \
      P::idSetInfosLogo##Nom, "SetInfosLogo" #Nom,                                                     \
      {ValeurCommande<Cardinal, &Arg::I>("IL", Indice), ValeurCommande<Genre, &Arg::V>("CL", Valeur)}, \
      [](const P& p, const Arg& a) {                                                                   \
        return Arg{a.I, p.FInfosLogo.Champ[a.I - 1]};                                                  \
      },                                                                                               \
      [](P& p, const Arg& a) { p.FInfosLogo.Champ[a.I - 1] = a.V; },                                   \
      [](P& p, const Arg& a) { p.SetInfosLogo##Nom(a.I, a.V); }, [](const Arg& a) { return AValide(a.I); });

// Each descriptor ties a method identifier to its keys, to the reading and writing of the field,
// and to the public setter that replays it. The same descriptor serves the setter and the received
// command, so both sides agree on keys and types. The line and font descriptors index with the
// number minus 1 and therefore depend on their validity test.
struct TSettersIdentite {
  using P = TParametresIdentite;

  NV_SETTER_LOGO(AfficherLeLogo, ArgBooleen, Booleen, FAfficherLeLogo)
  NV_SETTER_LOGO(TailleR, ArgCardinal, Cardinal, FTailleR)
  NV_SETTER_LOGO(TailleB, ArgCardinal, Cardinal, FTailleB)
  NV_SETTER_LOGO(AfficherLeTexte, ArgBooleen, Booleen, FAfficherLeTexte)
  NV_SETTER_LOGO(Proportions, ArgBooleen, Booleen, FProportions)
  NV_SETTER_LOGO(AffichageADroite, ArgBooleen, Booleen, FAffichageADroite)
  NV_SETTER_LOGO(AffichageCadre, ArgBooleen, Booleen, FAffichageCadre)
  NV_SETTER_LIGNE(Texte, ArgLigneChaine, Chaine, FTexte, LigneValide)
  NV_SETTER_LIGNE(AutorisationTexte, ArgLigneBooleen, Booleen, FAutorisationTexte, LigneValide)
  NV_SETTER_LIGNE(Police, ArgLigneChaine, Chaine, FPolice, PoliceValide)
  NV_SETTER_LIGNE(Height, ArgLigneMot, Entier, FHeight, LigneValide)
  NV_SETTER_LIGNE(Style, ArgLigneMot, Entier, FStyle, LigneValide)
  NV_SETTER_LIGNE(Couleur, ArgLigneEntier, Entier, FCouleur, LigneValide)

  static constexpr auto AlignementTexte = DecrireSetter<P>(
      P::idSetInfosLogoAlignementTexte, "SetInfosLogoAlignementTexte",
      {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const P& p, const ArgCardinal&) { return ArgCardinal{static_cast<uint32_t>(p.FInfosLogo.FAlignementTexte)}; },
      [](P& p, const ArgCardinal& a) { p.FInfosLogo.FAlignementTexte = static_cast<TypeAlignementTexte>(a.V); },
      [](P& p, const ArgCardinal& a) { p.SetInfosLogoAlignementTexte(static_cast<TypeAlignementTexte>(a.V)); },
      [](const ArgCardinal& a) { return a.V <= DernierAlignement; });
};

#undef NV_SETTER_LOGO
#undef NV_SETTER_LIGNE

// Writes the fields directly instead of going through the setters, so nothing is sent.
void TParametresIdentite::Initialiser() {
  FInfosLogo.Initialiser();
  FBitmapLogo = TBitmapLogo();
}

// Like the other single-field setters below, it only packs its argument and leaves the work to
// ModifierParametre, guided by the descriptor.
void TParametresIdentite::SetInfosLogoAfficherLeLogo(bool AValeur) {
  ModifierParametre(*this, TSettersIdentite::AfficherLeLogo, {AValeur});
}
void TParametresIdentite::SetInfosLogoTailleR(uint32_t AValeur) {
  ModifierParametre(*this, TSettersIdentite::TailleR, {AValeur});
}
void TParametresIdentite::SetInfosLogoTailleB(uint32_t AValeur) {
  ModifierParametre(*this, TSettersIdentite::TailleB, {AValeur});
}
void TParametresIdentite::SetInfosLogoAfficherLeTexte(bool AValeur) {
  ModifierParametre(*this, TSettersIdentite::AfficherLeTexte, {AValeur});
}
void TParametresIdentite::SetInfosLogoProportions(bool AValeur) {
  ModifierParametre(*this, TSettersIdentite::Proportions, {AValeur});
}
void TParametresIdentite::SetInfosLogoAffichageADroite(bool AValeur) {
  ModifierParametre(*this, TSettersIdentite::AffichageADroite, {AValeur});
}
void TParametresIdentite::SetInfosLogoAffichageCadre(bool AValeur) {
  ModifierParametre(*this, TSettersIdentite::AffichageCadre, {AValeur});
}
void TParametresIdentite::SetInfosLogoTexte(uint32_t ALigne, const std::string& AValeur) {
  ModifierParametre(*this, TSettersIdentite::Texte, {ALigne, AValeur});
}
void TParametresIdentite::SetInfosLogoAutorisationTexte(uint32_t ALigne, bool AValeur) {
  ModifierParametre(*this, TSettersIdentite::AutorisationTexte, {ALigne, AValeur});
}
// The number is that of a font, with its own upper bound, not that of a line.
void TParametresIdentite::SetInfosLogoPolice(uint32_t APolice, const std::string& AValeur) {
  ModifierParametre(*this, TSettersIdentite::Police, {APolice, AValeur});
}
void TParametresIdentite::SetInfosLogoHeight(uint32_t ALigne, uint16_t AValeur) {
  ModifierParametre(*this, TSettersIdentite::Height, {ALigne, AValeur});
}
void TParametresIdentite::SetInfosLogoStyle(uint32_t ALigne, uint16_t AValeur) {
  ModifierParametre(*this, TSettersIdentite::Style, {ALigne, AValeur});
}
void TParametresIdentite::SetInfosLogoCouleur(uint32_t ALigne, int32_t AValeur) {
  ModifierParametre(*this, TSettersIdentite::Couleur, {ALigne, AValeur});
}
// Passed as a number, because the descriptor checks the range before converting back to the
// enumeration.
void TParametresIdentite::SetInfosLogoAlignementTexte(TypeAlignementTexte AValeur) {
  ModifierParametre(*this, TSettersIdentite::AlignementTexte, {static_cast<uint32_t>(AValeur)});
}

// Goes through the individual setters, so each field is handled as a change of its own under its
// own identifier. The picture is not part of these settings and is left alone.
void TParametresIdentite::SetInfosLogo(const TypeInfosLogo& AValeur) {
  SetInfosLogoAfficherLeLogo(AValeur.FAfficherLeLogo);
  SetInfosLogoTailleR(AValeur.FTailleR);
  SetInfosLogoTailleB(AValeur.FTailleB);
  SetInfosLogoAfficherLeTexte(AValeur.FAfficherLeTexte);
  SetInfosLogoProportions(AValeur.FProportions);
  SetInfosLogoAffichageADroite(AValeur.FAffichageADroite);
  SetInfosLogoAffichageCadre(AValeur.FAffichageCadre);
  for (uint32_t ligne = 1; ligne <= NombreLignesLogo; ++ligne) {
    SetInfosLogoTexte(ligne, AValeur.FTexte[ligne - 1]);
    SetInfosLogoAutorisationTexte(ligne, AValeur.FAutorisationTexte[ligne - 1]);
    SetInfosLogoHeight(ligne, AValeur.FHeight[ligne - 1]);
    SetInfosLogoStyle(ligne, AValeur.FStyle[ligne - 1]);
    SetInfosLogoCouleur(ligne, AValeur.FCouleur[ligne - 1]);
  }
  // Fonts have their own count, hence a loop apart from that of the lines.
  for (uint32_t police = 1; police <= NombrePolicesLogo; ++police)
    SetInfosLogoPolice(police, AValeur.FPolice[police - 1]);
  SetInfosLogoAlignementTexte(AValeur.FAlignementTexte);
}

// Written out by hand because the value travels as a stream object. The new picture is not
// compared with the old one: setting the same picture again sends it again.
void TParametresIdentite::SetBitmapLogo(const TBitmapLogo& ABitmapLogo) {
  // Comes before the assignment, while the block still holds the old picture.
  CheckInitTransaction();
  FBitmapLogo = ABitmapLogo;
  if (GestionLocale()) return;
  UniqueObjet<TFluxSerialisable> flux(Creer<TFluxSerialisable>());
  const std::string& octets = FBitmapLogo.Octets();
  // An empty picture is sent as a stream of length 0, which the receiving side turns back into an
  // empty logo.
  if (!octets.empty()) flux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  // Writing leaves the position at the end; a reader starting from the current position would find
  // nothing.
  flux->SetPosition(0);
  TParametreObject* parametre = TCustomParametre::CreateParNom<TParametreObject>("", false);
  // The stream changes owner here: release gives it up, and the flag on the next line makes the
  // parameter free it.
  parametre->SetValeur(flux.release());
  parametre->SetLibererValeur(true);
  TCustomParametres parametres{parametre};
  NetModifier(idSetBitmapLogo, parametres);
}

// The picture is decoded here by hand; the other identifiers are matched against the descriptors.
void TParametresIdentite::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                      TDictionnaireParametres* AParametres) {
  using S = TSettersIdentite;
  if (AIdentifiantMethode == idSetBitmapLogo) {
    TCustomParametre* parametre = AParametres ? AParametres->GetParametre("") : nullptr;
    // A command without the unnamed parameter is ignored, whereas one carrying the wrong kind of
    // value raises an exception.
    if (!parametre) return;
    auto* objet = ConversionDynamique<TParametreObject>(parametre);
    if (!objet) throw EImageLogoIncorrecte(MsgImageLogoIncorrecte);
    // Set before the checks that follow, so that the stream is freed with its parameter even when
    // one of them throws.
    objet->SetLibererValeur(true);
    auto* flux = ConversionDynamique<TStream>(objet->GetValeur());
    if (!flux) throw EImageLogoIncorrecte(MsgImageLogoIncorrecte);
    const int64_t taille = flux->Size();
    // The size is tested before the string is allocated, so an excessive size never reserves
    // memory.
    if (taille < 0 || static_cast<uint64_t>(taille) > TailleMaxBitmapLogo)
      throw EImageLogoIncorrecte(MsgImageLogoIncorrecte);
    std::string octets(static_cast<size_t>(taille), '\0');
    // Reads from the first byte wherever the stream was left.
    flux->SetPosition(0);
    if (taille > 0) flux->ReadBuffer(octets.data(), taille);
    // The bytes are validated before the setter is entered, so a refused picture leaves the
    // current one in place. An accepted one follows the same path as a local call, including the
    // sending when management is not local.
    SetBitmapLogo(TBitmapLogo::DepuisOctets(std::move(octets)));
    return;
  }
  // A new descriptor must be added to this list as well, otherwise its command is not replayed
  // here.
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::AfficherLeLogo, S::TailleR, S::TailleB,
                           S::AfficherLeTexte, S::Proportions, S::AffichageADroite, S::AffichageCadre, S::Texte,
                           S::AutorisationTexte, S::Police, S::Height, S::Style, S::Couleur, S::AlignementTexte);
}

}  // namespace nv
