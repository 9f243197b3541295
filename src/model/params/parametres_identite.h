// The identity parameter block (`TParametresIdentite`, stored as "PID"): the establishment's logo and
// the text printed beside it on the documents of a base: whether each is shown, the logo's size,
// proportions, side and frame, five lines of text with their height, style, colour and permission,
// two font names, the text alignment, and the logo picture.
//
// The logo is kept as the bytes of a BMP file (`TBitmapLogo`), the form command 14 carries; an empty
// logo has no byte. A logo received from a peer is outside input: its header and sizes are checked
// against the bytes before it is taken (`TBitmapLogo::DepuisOctets`), and a bad one raises
// EImageLogoIncorrecte, leaving the block unchanged.
//
// Setters follow the modification protocol of every block (descripteurs_parametres.h). Line setters
// carry the line (or font) number under "IL", 1-based, and the value under "CL"; a received number out
// of range is ignored. `SetBitmapLogo` has no comparison (every call stores and sends) but, like every
// setter, saves the block for the open transactions before storing, so that a rollback restores the
// previous logo.
//
// Ownership: owned by the base's list of blocks; the block owns its logo bytes. Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/objet.h"
#include "core/type_info.h"
#include "kernel/parametres_base.h"

namespace nv {

NV_EXCEPTION(EImageLogoIncorrecte, Exception)
inline constexpr const char* MsgImageLogoIncorrecte = "Image du logo incorrecte";
// The largest logo file taken.
inline constexpr size_t TailleMaxBitmapLogo = 16u * 1024 * 1024;

// The logo: the bytes of a BMP file, or none.
class TBitmapLogo {
 public:
  TBitmapLogo() = default;
  // The picture of those bytes: none for no byte; raises EImageLogoIncorrecte when they are not a
  // whole BMP file within TailleMaxBitmapLogo (signature, header size, dimensions, bits per pixel,
  // compression, and pixel data lying inside the bytes).
  static TBitmapLogo DepuisOctets(std::string AOctets);
  // True when the bytes hold a whole BMP file as DepuisOctets takes it.
  static bool OctetsValides(const std::string& AOctets);

  bool EstVide() const { return FOctets.empty(); }
  const std::string& Octets() const { return FOctets; }
  bool operator==(const TBitmapLogo&) const = default;

 private:
  std::string FOctets;
};

NV_ENUM(TypeAlignementTexte, uint8_t, Gauche, Centre, Droit)

inline constexpr uint32_t NombreLignesLogo = 5;
inline constexpr uint32_t NombrePolicesLogo = 2;

struct TypeInfosLogo {
  bool FAfficherLeLogo = true;
  uint32_t FTailleR = 84;
  uint32_t FTailleB = 84;
  bool FAfficherLeTexte = true;
  bool FProportions = true;
  bool FAffichageADroite = true;
  bool FAffichageCadre = true;
  std::array<std::string, NombreLignesLogo> FTexte{};  // lines 1 to 5 at 0 to 4
  std::array<bool, NombreLignesLogo> FAutorisationTexte{true, true, true, true, true};
  std::array<std::string, NombrePolicesLogo> FPolice{};
  std::array<uint16_t, NombreLignesLogo> FHeight{9, 9, 8, 8, 8};
  std::array<uint16_t, NombreLignesLogo> FStyle{2, 2, 0, 1, 0};
  std::array<int32_t, NombreLignesLogo> FCouleur{};
  TypeAlignementTexte FAlignementTexte = TypeAlignementTexte::Gauche;
  bool operator==(const TypeInfosLogo&) const = default;

  // The defaults of the fields above, texts, fonts and colours untouched.
  void Initialiser();
  // Element readers of line (or font) ANumero, 1-based; the empty value out of range.
  std::string Texte(uint32_t ALigne) const;
  bool AutorisationTexte(uint32_t ALigne) const;
  std::string Police(uint32_t APolice) const;
  uint16_t Height(uint32_t ALigne) const;
  uint16_t Style(uint32_t ALigne) const;
  int32_t Couleur(uint32_t ALigne) const;
};

}  // namespace nv

// The logo settings as a service parameter (a record, in the order of its fields).
NV_RECORD(nv::TypeInfosLogo, FAfficherLeLogo, FTailleR, FTailleB, FAfficherLeTexte, FProportions, FAffichageADroite,
          FAffichageCadre, FTexte, FAutorisationTexte, FPolice, FHeight, FStyle, FCouleur, FAlignementTexte)

namespace nv {

class TParametresIdentite : public TParametresBase {
  NV_CLASSE(TParametresIdentite, TParametresBase)
 public:
  enum : int32_t {
    idSetInfosLogoAfficherLeLogo = 0,
    idSetInfosLogoTailleR = 1,
    idSetInfosLogoTailleB = 2,
    idSetInfosLogoAfficherLeTexte = 3,
    idSetInfosLogoProportions = 4,
    idSetInfosLogoAffichageADroite = 5,
    idSetInfosLogoAffichageCadre = 6,
    idSetInfosLogoTexte = 7,
    idSetInfosLogoAutorisationTexte = 8,
    idSetInfosLogoPolice = 9,
    idSetInfosLogoHeight = 10,
    idSetInfosLogoStyle = 11,
    idSetInfosLogoCouleur = 12,
    idSetInfosLogoAlignementTexte = 13,
    idSetBitmapLogo = 14
  };

  // The logo defaults and an empty logo; no command.
  void Initialiser() override;
  // 14: the unnamed object parameter must be a stream holding a BMP file (or nothing, for an empty
  // logo); otherwise EImageLogoIncorrecte and nothing changes.
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  void SetInfosLogoAfficherLeLogo(bool AValeur);                          // 0: unnamed Boolean
  void SetInfosLogoTailleR(uint32_t AValeur);                             // 1: unnamed Cardinal
  void SetInfosLogoTailleB(uint32_t AValeur);                             // 2: unnamed Cardinal
  void SetInfosLogoAfficherLeTexte(bool AValeur);                         // 3
  void SetInfosLogoProportions(bool AValeur);                             // 4
  void SetInfosLogoAffichageADroite(bool AValeur);                        // 5
  void SetInfosLogoAffichageCadre(bool AValeur);                          // 6
  void SetInfosLogoTexte(uint32_t ALigne, const std::string& AValeur);    // 7: "IL", "CL" string
  void SetInfosLogoAutorisationTexte(uint32_t ALigne, bool AValeur);      // 8: "IL", "CL" Boolean
  void SetInfosLogoPolice(uint32_t APolice, const std::string& AValeur);  // 9: "IL", "CL" string
  void SetInfosLogoHeight(uint32_t ALigne, uint16_t AValeur);             // 10: "IL", "CL" Integer
  void SetInfosLogoStyle(uint32_t ALigne, uint16_t AValeur);              // 11: "IL", "CL" Integer
  void SetInfosLogoCouleur(uint32_t ALigne, int32_t AValeur);             // 12: "IL", "CL" Integer
  void SetInfosLogoAlignementTexte(TypeAlignementTexte AValeur);          // 13: unnamed Cardinal
  // 14: one unnamed object parameter owning a serialisable stream of the logo's bytes (none for an
  // empty logo). Always stores and sends.
  void SetBitmapLogo(const TBitmapLogo& ABitmapLogo);

  // Each single and line setter in turn (the logo is not part of it).
  void SetInfosLogo(const TypeInfosLogo& AValeur);

  const TypeInfosLogo& InfosLogo() const { return FInfosLogo; }
  const TBitmapLogo& BitmapLogo() const { return FBitmapLogo; }

 private:
  friend struct TSettersIdentite;
  TypeInfosLogo FInfosLogo;
  TBitmapLogo FBitmapLogo;
};

}  // namespace nv
