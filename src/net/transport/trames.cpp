// Frame building, compression and bounded decompression.
#include "net/transport/trames.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "core/octets.h"

namespace nv {

namespace {

// The first room given to the inflater; it doubles up to what the header allows.
constexpr size_t TailleInitialeDecompression = 64 * 1024;

struct TInflateur {
  z_stream Z{};
  bool Ouvert = false;
  ~TInflateur() {
    if (Ouvert) inflateEnd(&Z);
  }
};

}  // namespace

std::string ConstruireChargeOrdre(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID, const void* ADonnees,
                                  uint32_t ATailleDonnees, uint8_t AVersion) {
  std::string charge(TailleEnteteOrdre + ATailleDonnees, '\0');
  auto* p = reinterpret_cast<uint8_t*>(charge.data());
  p[OffsetVersionOrdre] = AVersion == 0 ? VersionProtocole : AVersion;
  p[OffsetReserveOrdre] = 0;
  EcrirePetitBoutiste(p + OffsetCodeOrdre, AOrdreID);
  EcrirePetitBoutiste(p + OffsetIdentConnexionOrdre, AInfosEchange.IdentConnexion);
  p[OffsetGenreOrdre] = static_cast<uint8_t>(AInfosEchange.Genre);
  EcrirePetitBoutiste(p + OffsetTailleDonneesOrdre, ATailleDonnees);
  if (ATailleDonnees > 0) std::memcpy(p + TailleEnteteOrdre, ADonnees, ATailleDonnees);
  return charge;
}

bool ConstruireTrameCompressee(std::string_view ACharge, std::string& ATrame) {
  ATrame.clear();
  uLongf taille = compressBound(static_cast<uLong>(ACharge.size()));
  std::string trame(TailleEnteteTrame + taille, '\0');
  auto* p = reinterpret_cast<uint8_t*>(trame.data());
  if (compress(p + TailleEnteteTrame, &taille, reinterpret_cast<const Bytef*>(ACharge.data()),
               static_cast<uLong>(ACharge.size())) != Z_OK ||
      taille > TailleMaxTrame)
    return false;
  trame.resize(TailleEnteteTrame + taille);
  p = reinterpret_cast<uint8_t*>(trame.data());
  p[OffsetMarqueurTrame] = MarqueurTrame;
  p[OffsetModeTrame] = ModeTrameCompressee;
  EcrirePetitBoutiste(p + OffsetLongueurTrame, static_cast<int32_t>(taille));
  ATrame = std::move(trame);
  return true;
}

TypeResultatDecompression DecompresserCharge(const uint8_t* ACompresse, size_t ATaille, std::string& ACharge,
                                             size_t* AProduits) {
  using R = TypeResultatDecompression;
  ACharge.clear();
  if (AProduits) *AProduits = 0;
  TInflateur inf;
  inf.Z.next_in = const_cast<Bytef*>(ACompresse);
  inf.Z.avail_in = static_cast<uInt>(ATaille);
  const int init = inflateInit(&inf.Z);
  if (init == Z_MEM_ERROR) throw std::bad_alloc();
  if (init != Z_OK) return R::Corrompue;
  inf.Ouvert = true;

  // The header first, then room doubling up to one byte beyond what the header announces, so that a
  // longer stream is seen after at most that byte.
  size_t limite = TailleMaxCharge;
  bool enteteLue = false;
  size_t produits = 0;
  size_t capacite = TailleEnteteOrdre;
  std::string sortie(capacite, '\0');
  R resultat = R::Ok;
  for (;;) {
    inf.Z.next_out = reinterpret_cast<Bytef*>(sortie.data() + produits);
    inf.Z.avail_out = static_cast<uInt>(capacite - produits);
    const int ret = inflate(&inf.Z, Z_NO_FLUSH);
    produits = capacite - inf.Z.avail_out;
    if (ret == Z_MEM_ERROR) throw std::bad_alloc();
    if (!enteteLue && produits >= TailleEnteteOrdre) {
      enteteLue = true;
      const uint32_t donnees = LirePetitBoutiste<uint32_t>(sortie.data() + OffsetTailleDonneesOrdre);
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
      const size_t nouvelle = std::min(std::max(capacite * 2, TailleInitialeDecompression), limite + 1);
      if (nouvelle <= capacite) {
        resultat = R::TropLongue;
        break;
      }
      capacite = nouvelle;
      sortie.resize(capacite);
    }
  }
  if (AProduits) *AProduits = produits;
  if (resultat != R::Ok) return resultat;
  sortie.resize(produits);
  ACharge = std::move(sortie);
  return R::Ok;
}

}  // namespace nv
