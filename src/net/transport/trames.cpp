// Frame building, compression and bounded decompression.
#include "net/transport/trames.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "core/octets.h"

namespace nv {

namespace {

// The least room given to the inflater after the header; it doubles up to what the header allows.
constexpr size_t TailleInitialeDecompression = 64 * 1024;

// One inflate state per thread, reset for each frame or stream (its window stays allocated).
struct TInflateur {
  z_stream Z{};
  bool Ouvert = false;
  ~TInflateur() {
    if (Ouvert) inflateEnd(&Z);
  }
};
thread_local TInflateur GInflateur;

// Makes the thread's inflate state (GInflateur) ready for a new zlib stream from ASource; Z_OK, or zlib's
// code.
int PreparerInflateur(const void* ASource, size_t ATaille) {
  TInflateur& inf = GInflateur;
  int code = Z_OK;
  if (!inf.Ouvert) {
    inf.Z = z_stream{};
    code = inflateInit(&inf.Z);
    if (code != Z_OK) return code;
    inf.Ouvert = true;
  } else if ((code = inflateReset(&inf.Z)) != Z_OK) {
    return code;
  }
  inf.Z.next_in = static_cast<Bytef*>(const_cast<void*>(ASource));
  inf.Z.avail_in = static_cast<uInt>(ATaille);
  return Z_OK;
}

// One deflate state per thread, reset for each frame or stream: the bytes are those of `compress2` at the
// default level (same window, memory level and strategy), without setting up and clearing the state's
// few hundred kilobytes each time.
struct TDeflateur {
  z_stream Z{};
  bool Ouvert = false;
  ~TDeflateur() {
    if (Ouvert) deflateEnd(&Z);
  }
};
thread_local TDeflateur GDeflateur;

// A payload of at most TailleMaxChargeStockee bytes as one zlib stream of a single stored block, as zlib
// writes it at level 0: the stream header 78 01, the block's head (final, stored), its length and that
// length's complement, the bytes, then their Adler-32, big-endian.
constexpr uint8_t EnteteZlibStocke[] = {0x78, 0x01};
constexpr uint8_t BlocStockeFinal = 0x01;
// The stream header, the block head, the length and its complement, the Adler-32.
constexpr size_t SurcoutFluxStocke = sizeof EnteteZlibStocke + 1 + 2 + 2 + 4;
static_assert(TailleMaxChargeStockee <= 0xFFFF, "one stored block holds at most 65,535 bytes");

void EcrireFluxStocke(std::string_view ACharge, uint8_t* ADestination) {
  const auto longueur = static_cast<uint16_t>(ACharge.size());
  uint8_t* p = ADestination;
  std::memcpy(p, EnteteZlibStocke, sizeof EnteteZlibStocke);
  p += sizeof EnteteZlibStocke;
  *p++ = BlocStockeFinal;
  EcrirePetitBoutiste(p, longueur);
  EcrirePetitBoutiste(p + 2, static_cast<uint16_t>(~longueur));
  p += 4;
  if (!ACharge.empty()) std::memcpy(p, ACharge.data(), ACharge.size());
  p += ACharge.size();
  const uLong somme = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(ACharge.data()),
                              static_cast<uInt>(ACharge.size()));
  EcrireGrosBoutiste(p, static_cast<uint32_t>(somme));
}

// Compresses ASource into ADestination (room for compressBound(ATaille) bytes); ATailleProduite is
// given that room and receives the compressed size. Z_OK when done, zlib's code otherwise.
int Compresser(Bytef* ADestination, uLongf& ATailleProduite, const Bytef* ASource, uLong ATaille) {
  if (ATaille > std::numeric_limits<uInt>::max() || ATailleProduite > std::numeric_limits<uInt>::max())
    return compress2(ADestination, &ATailleProduite, ASource, ATaille, Z_DEFAULT_COMPRESSION);
  TDeflateur& d = GDeflateur;
  int code = Z_OK;
  if (!d.Ouvert) {
    code = deflateInit(&d.Z, Z_DEFAULT_COMPRESSION);
    if (code != Z_OK) return code;
    d.Ouvert = true;
  } else if ((code = deflateReset(&d.Z)) != Z_OK) {
    return code;
  }
  d.Z.next_in = const_cast<Bytef*>(ASource);
  d.Z.avail_in = static_cast<uInt>(ATaille);
  d.Z.next_out = ADestination;
  d.Z.avail_out = static_cast<uInt>(ATailleProduite);
  code = deflate(&d.Z, Z_FINISH);
  ATailleProduite = d.Z.total_out;
  d.Z.next_in = nullptr;
  d.Z.next_out = nullptr;
  return code == Z_STREAM_END ? Z_OK : (code == Z_OK ? Z_BUF_ERROR : code);
}

}  // namespace

void ConstruireChargeOrdre(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID, const void* ADonnees,
                           uint32_t ATailleDonnees, uint8_t AVersion, std::string& ACharge) {
  ACharge.clear();
  ACharge.reserve(TailleEnteteOrdre + ATailleDonnees);
  ACharge += static_cast<char>(AVersion == 0 ? VersionProtocole : AVersion);
  ACharge += '\0';
  AjouterPetitBoutiste(ACharge, AOrdreID);
  AjouterPetitBoutiste(ACharge, AInfosEchange.IdentConnexion);
  ACharge += static_cast<char>(AInfosEchange.Genre);
  AjouterPetitBoutiste(ACharge, ATailleDonnees);
  if (ATailleDonnees > 0) ACharge.append(static_cast<const char*>(ADonnees), ATailleDonnees);
}

std::string ConstruireChargeOrdre(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID, const void* ADonnees,
                                  uint32_t ATailleDonnees, uint8_t AVersion) {
  std::string charge;
  ConstruireChargeOrdre(AInfosEchange, AOrdreID, ADonnees, ATailleDonnees, AVersion, charge);
  return charge;
}

bool ConstruireTrameCompressee(std::string_view ACharge, std::string& ATrame) {
  const auto entete = [&ATrame](size_t ATaille) {
    auto* p = reinterpret_cast<uint8_t*>(ATrame.data());
    p[OffsetMarqueurTrame] = MarqueurTrame;
    p[OffsetModeTrame] = ModeTrameCompressee;
    EcrirePetitBoutiste(p + OffsetLongueurTrame, static_cast<int32_t>(ATaille));
  };
  if (ACharge.size() <= TailleMaxChargeStockee) {
    ATrame.resize(TailleEnteteTrame + ACharge.size() + SurcoutFluxStocke);
    EcrireFluxStocke(ACharge, reinterpret_cast<uint8_t*>(ATrame.data()) + TailleEnteteTrame);
    entete(ACharge.size() + SurcoutFluxStocke);
    return true;
  }
  uLongf taille = compressBound(static_cast<uLong>(ACharge.size()));
  ATrame.resize(TailleEnteteTrame + taille);
  auto* p = reinterpret_cast<uint8_t*>(ATrame.data());
  if (Compresser(p + TailleEnteteTrame, taille, reinterpret_cast<const Bytef*>(ACharge.data()),
                 static_cast<uLong>(ACharge.size())) != Z_OK ||
      taille > TailleMaxTrame) {
    ATrame.clear();
    return false;
  }
  ATrame.resize(TailleEnteteTrame + taille);
  entete(taille);
  return true;
}

TypeResultatDecompression DecompresserCharge(const uint8_t* ACompresse, size_t ATaille, std::string& ACharge,
                                             size_t* AProduits) {
  using R = TypeResultatDecompression;
  ACharge.clear();
  if (AProduits) *AProduits = 0;
  const int init = PreparerInflateur(ACompresse, ATaille);
  if (init == Z_MEM_ERROR) throw std::bad_alloc();
  if (init != Z_OK) return R::Corrompue;
  TInflateur& inf = GInflateur;

  // The header first; then room for what the stream may reasonably give (a few times its size),
  // doubling up to one byte beyond what the header announces, so that a longer stream is seen after
  // at most that byte. The output is ACharge itself, so its capacity serves again.
  size_t limite = TailleMaxCharge;
  bool enteteLue = false;
  size_t produits = 0;
  size_t capacite = TailleEnteteOrdre;
  ACharge.resize(capacite);
  R resultat = R::Ok;
  for (;;) {
    inf.Z.next_out = reinterpret_cast<Bytef*>(ACharge.data() + produits);
    inf.Z.avail_out = static_cast<uInt>(capacite - produits);
    const int ret = inflate(&inf.Z, Z_NO_FLUSH);
    produits = capacite - inf.Z.avail_out;
    if (ret == Z_MEM_ERROR) throw std::bad_alloc();
    if (!enteteLue && produits >= TailleEnteteOrdre) {
      enteteLue = true;
      const uint32_t donnees = LirePetitBoutiste<uint32_t>(ACharge.data() + OffsetTailleDonneesOrdre);
      if (donnees > TailleMaxTrame) {
        resultat = R::TailleErronee;
        break;
      }
      limite = TailleEnteteOrdre + donnees;
    }
    if (produits > limite) {
      resultat = R::TropLongue;
      break;
    }
    if (ret == Z_STREAM_END) {
      resultat = produits < TailleEnteteOrdre || produits < limite ? R::TropCourte : R::Ok;
      break;
    }
    if (ret != Z_OK && !(ret == Z_BUF_ERROR && inf.Z.avail_out == 0)) {
      resultat = R::Corrompue;  // corrupt data, or input exhausted before the stream's end
      break;
    }
    if (inf.Z.avail_out == 0) {
      const size_t attendue = std::max(TailleInitialeDecompression, ATaille * 4);
      const size_t nouvelle = std::min(std::max(capacite * 2, attendue), limite + 1);
      if (nouvelle <= capacite) {
        resultat = R::TropLongue;
        break;
      }
      capacite = nouvelle;
      ACharge.resize(capacite);
    }
  }
  if (AProduits) *AProduits = produits;
  if (resultat != R::Ok) {
    ACharge.clear();
    return resultat;
  }
  ACharge.resize(produits);
  return R::Ok;
}

bool CompresserFlux(std::string_view AContenu, std::string& ACompresse) {
  uLongf taille = compressBound(static_cast<uLong>(AContenu.size()));
  ACompresse.resize(taille);
  const bool ok =
      AContenu.size() <= TailleMaxFluxDeplie &&
      Compresser(reinterpret_cast<Bytef*>(ACompresse.data()), taille, reinterpret_cast<const Bytef*>(AContenu.data()),
                 static_cast<uLong>(AContenu.size())) == Z_OK &&
      taille <= TailleMaxFluxCompresse;
  ACompresse.resize(ok ? taille : 0);
  return ok;
}

bool DecompresserFlux(std::string_view ACompresse, std::string& AContenu, size_t ATailleMax) {
  AContenu.clear();
  if (ACompresse.size() > TailleMaxFluxCompresse) return false;
  if (PreparerInflateur(ACompresse.data(), ACompresse.size()) != Z_OK) return false;
  TInflateur& inf = GInflateur;
  char tampon[64 * 1024];
  int etat = Z_OK;
  while (etat == Z_OK) {
    inf.Z.next_out = reinterpret_cast<Bytef*>(tampon);
    inf.Z.avail_out = sizeof tampon;
    etat = inflate(&inf.Z, Z_NO_FLUSH);
    const size_t produits = sizeof tampon - inf.Z.avail_out;
    if (AContenu.size() + produits > ATailleMax)
      etat = Z_MEM_ERROR;
    else
      AContenu.append(tampon, produits);
    // Input used up with room left over: the stream stops before its end.
    if (etat == Z_OK && inf.Z.avail_in == 0 && inf.Z.avail_out != 0) etat = Z_DATA_ERROR;
  }
  if (etat == Z_STREAM_END && inf.Z.avail_in == 0) return true;
  AContenu.clear();
  return false;
}

}  // namespace nv
