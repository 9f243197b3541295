// The text flows of TCryptageInternet, the web-service string encryption and the byte flows. Every
// decoder answers the empty text (or false) on any failure and never raises: the flows come from
// outside parties.
#include <cstdio>
#include <optional>
#include <vector>

#include "core/chaines.h"
#include "core/empreintes.h"
#include "core/encodage.h"
#include "core/octets.h"

namespace nv {

namespace {

constexpr size_t TailleEntete = 42;  // 32 digest digits + 10 length digits
constexpr size_t TailleBloc = TChiffrementAES::TailleBloc;
constexpr int NombreToursService = 100;
constexpr char CaracteresTours[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string ChampLongueur(size_t ALongueur) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%010zu", ALongueur);
  return texte;
}

// The length field of a flow: 10 decimal digits giving a positive number; -1 otherwise.
int64_t LireLongueur(std::string_view AChamp) {
  if (AChamp.size() != 10) return -1;
  int64_t valeur = 0;
  for (char c : AChamp) {
    if (c < '0' || c > '9') return -1;
    valeur = valeur * 10 + (c - '0');
  }
  return valeur > 0 ? valeur : -1;
}

// The bytes completed with AComplement up to a multiple of 16.
std::string CompleterBlocs(std::string AOctets, char AComplement) {
  if (AOctets.size() % TailleBloc != 0) AOctets.append(TailleBloc - AOctets.size() % TailleBloc, AComplement);
  return AOctets;
}

std::string Md5Hexa(std::string_view AOctets) { return TCryptageInternet::HashageMd5Buffer(AOctets); }

// The AES key an encoder uses: MD5 of the key's UTF-8 bytes.
std::string CleChiffrement(std::string_view ACle) { return TChiffrementAES::CleDepuisOctets(ACle); }

// The AES keys a decoder tries: the UTF-8 form, then the ANSI form when it differs.
std::vector<std::string> ClesDechiffrement(std::string_view ACle) {
  std::vector<std::string> cles{TChiffrementAES::CleDepuisOctets(ACle)};
  const std::string ansi = Utf8VersAnsi(ACle);
  if (ansi != ACle) cles.push_back(TChiffrementAES::CleDepuisOctets(ansi));
  return cles;
}

bool Utf16BienForme(const std::u16string& AUnites) {
  for (size_t k = 0; k < AUnites.size(); ++k) {
    const char16_t u = AUnites[k];
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (k + 1 >= AUnites.size() || AUnites[k + 1] < 0xDC00 || AUnites[k + 1] > 0xDFFF) return false;
      ++k;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

// The UTF-16 form of a well-formed text cut to ALongueur code units; nothing when it is shorter or
// the cut would split a character.
std::optional<std::string> CouperEnUnites(std::string_view ATexte, int64_t ALongueur) {
  std::u16string unites = Utf8VersUtf16(ATexte);
  if (static_cast<int64_t>(unites.size()) < ALongueur) return std::nullopt;
  unites.resize(static_cast<size_t>(ALongueur));
  if (!Utf16BienForme(unites)) return std::nullopt;
  return Utf16VersUtf8(unites);
}

// The ANSI flows: body = the ANSI bytes completed with "0", enciphered or not, in hexadecimal.
std::string EncoderFluxAnsi(std::string_view ATexte, std::string_view ACle, bool AChiffrer) {
  const std::string ansi = Utf8VersAnsi(ATexte);
  std::string corps = CompleterBlocs(ansi, '0');
  if (AChiffrer && !TChiffrementAES::ChiffrerBlocs(CleChiffrement(ACle), corps, corps)) return {};
  return Md5Hexa(ansi + Utf8VersAnsi(ACle)) + ChampLongueur(ansi.size()) + OctetsEnHexadecimal(corps);
}

std::string DecoderFluxAnsi(std::string_view AFlux, std::string_view ACle, bool ADechiffrer) {
  if (AFlux.size() <= TailleEntete || (AFlux.size() - TailleEntete) % 32 != 0) return {};
  const std::string flux = MajusculesAscii(AFlux);
  const int64_t longueur = LireLongueur(std::string_view(flux).substr(32, 10));
  const std::optional<std::string> corps = HexadecimalEnOctets(std::string_view(flux).substr(TailleEntete));
  if (longueur <= 0 || !corps || static_cast<size_t>(longueur) > corps->size()) return {};
  const std::string cleAnsi = Utf8VersAnsi(ACle);
  const auto essayer = [&](const std::string& AClair) -> std::optional<std::string> {
    const std::string texte = AClair.substr(0, static_cast<size_t>(longueur));
    if (Md5Hexa(texte + cleAnsi) != std::string_view(flux).substr(0, 32)) return std::nullopt;
    return AnsiVersUtf8(texte);
  };
  if (!ADechiffrer) return essayer(*corps).value_or("");
  for (const std::string& cle : ClesDechiffrement(ACle)) {
    std::string clair;
    if (!TChiffrementAES::DechiffrerBlocs(cle, *corps, clair)) continue;
    if (std::optional<std::string> texte = essayer(clair)) return *texte;
  }
  return {};
}

// Shifts every code unit by +1 at even offsets and +2 at odd ones (ASens 1), or back (ASens -1).
std::optional<std::string> Decaler(std::string_view ATexte, int ASens) {
  std::u16string unites = Utf8VersUtf16(ATexte);
  for (size_t k = 0; k < unites.size(); ++k)
    unites[k] = static_cast<char16_t>(unites[k] + ASens * (k % 2 == 0 ? 1 : 2));
  if (!Utf16BienForme(unites)) return std::nullopt;
  return Utf16VersUtf8(unites);
}

// The keys K(0) .. K(100) of the web-service string encryption, as AES keys.
std::vector<std::string> ClesService(const std::string& ACle0) {
  std::vector<std::string> textes{ACle0};
  for (int n = 0; n < NombreToursService; ++n)
    textes.push_back(Md5Hexa(Utf8VersAnsi(textes.back() + CaracteresTours[n % 36])) + ACle0);
  std::vector<std::string> cles;
  for (const std::string& texte : textes) cles.push_back(CleChiffrement(texte));
  return cles;
}

}  // namespace

std::string TCryptageInternet::FluxCrypteString(std::string_view ATexte, std::string_view ACle) {
  return EncoderFluxAnsi(ATexte, ACle, true);
}

std::string TCryptageInternet::FluxDecrypteString(std::string_view AFlux, std::string_view ACle) {
  return DecoderFluxAnsi(AFlux, ACle, true);
}

std::string TCryptageInternet::FluxStringToHexadecimal(std::string_view ATexte, std::string_view ACle) {
  return EncoderFluxAnsi(ATexte, ACle, false);
}

std::string TCryptageInternet::FluxHexadecimalToString(std::string_view AFlux, std::string_view ACle) {
  return DecoderFluxAnsi(AFlux, ACle, false);
}

std::string TCryptageInternet::FluxCrypteStringUtf8(std::string_view ATexte, std::string_view ACle) {
  const std::string texte = ReparerUtf8(ATexte);
  std::string corps;
  if (!TChiffrementAES::ChiffrerBlocs(CleChiffrement(ACle), CompleterBlocs(texte, '\0'), corps)) return {};
  return Md5Hexa(texte + std::string(ACle)) + ChampLongueur(Utf8VersUtf16(texte).size()) + OctetsEnHexadecimal(corps);
}

std::string TCryptageInternet::FluxDecrypteStringUtf8(std::string_view AFlux, std::string_view ACle) {
  if (AFlux.size() <= TailleEntete || (AFlux.size() - TailleEntete) % 32 != 0) return {};
  const std::string flux = MajusculesAscii(AFlux);
  const int64_t longueur = LireLongueur(std::string_view(flux).substr(32, 10));
  const std::optional<std::string> corps = HexadecimalEnOctets(std::string_view(flux).substr(TailleEntete));
  std::string clair;
  if (longueur <= 0 || !corps || !TChiffrementAES::DechiffrerBlocs(CleChiffrement(ACle), *corps, clair)) return {};
  const std::optional<std::string> texte = CouperEnUnites(ReparerUtf8(clair), longueur);
  if (!texte || Md5Hexa(*texte + std::string(ACle)) != std::string_view(flux).substr(0, 32)) return {};
  return *texte;
}

std::string TCryptageInternet::FluxServeurVersClientLeger(std::string_view ATexte, std::string_view ACle) {
  const std::string texte = ReparerUtf8(ATexte);
  const std::optional<std::string> corps = Decaler(texte, 1);
  if (!corps) return {};
  return Md5Hexa(texte + std::string(ACle)) + ChampLongueur(Utf8VersUtf16(texte).size()) + *corps;
}

std::string TCryptageInternet::FluxClientLegerVersServeur(std::string_view AFlux, std::string_view ACle) {
  if (AFlux.size() <= TailleEntete || !EstUtf8Valide(AFlux)) return {};
  const int64_t longueur = LireLongueur(AFlux.substr(32, 10));
  if (longueur <= 0) return {};
  const std::optional<std::string> clair = Decaler(AFlux.substr(TailleEntete), -1);
  const std::optional<std::string> texte = clair ? CouperEnUnites(*clair, longueur) : std::nullopt;
  if (!texte || Md5Hexa(*texte + std::string(ACle)) != AFlux.substr(0, 32)) return {};
  return *texte;
}

std::string TCryptageInternet::FluxCrypteStringWebService(std::string_view ATexte, std::string_view ACle) {
  const std::string ansi = Utf8VersAnsi(ATexte);
  std::string corps;
  if (!TChiffrementAES::ChiffrerBlocs(CleChiffrement(ACle), CompleterBlocs(ansi, '0'), corps)) return {};
  return MinusculesAscii(Md5Hexa(ansi)) + ChampLongueur(ansi.size()) + EncoderBase64(corps);
}

std::string TCryptageInternet::FluxDecrypteStringWebService(std::string_view AFlux, std::string_view ACle) {
  if (AFlux.size() <= TailleEntete) return {};
  const int64_t longueur = LireLongueur(AFlux.substr(32, 10));
  const std::optional<std::string> corps = DecoderBase64(AFlux.substr(TailleEntete));
  if (longueur <= 0 || !corps || corps->size() % TailleBloc != 0 || static_cast<int64_t>(corps->size()) < longueur ||
      static_cast<int64_t>(corps->size()) - longueur >= static_cast<int64_t>(TailleBloc))
    return {};
  for (const std::string& cle : ClesDechiffrement(ACle)) {
    std::string clair;
    if (!TChiffrementAES::DechiffrerBlocs(cle, *corps, clair)) continue;
    clair.resize(static_cast<size_t>(longueur));
    if (MinusculesAscii(Md5Hexa(clair)) == AFlux.substr(0, 32)) return AnsiVersUtf8(clair);
  }
  return {};
}

std::string TCryptageInternet::CryptageStringService(std::string_view ATexte, bool ACryptage) {
  const std::string cle0 = CleEchangeParDefaut();
  const std::vector<std::string> cles = ClesService(cle0);
  std::string r;
  if (ACryptage) {
    const std::string flux = FluxCrypteString(ATexte, cle0);
    if (flux.empty()) return {};
    r = Utf8VersAnsi(flux) + "000000";
    for (int n = 0; n < NombreToursService; ++n) {
      std::string chiffre;
      if (!TChiffrementAES::ChiffrerBlocs(cles[n], CompleterBlocs(r, '0'), chiffre) ||
          !TChiffrementAES::DechiffrerBlocs(cles[n + 1], chiffre, r))
        return {};
    }
    return OctetsEnHexadecimal(r);
  }
  const std::optional<std::string> octets = HexadecimalEnOctets(ATexte);
  if (!octets || octets->size() % TailleBloc != 0 || octets->size() <= TailleEntete + 6) return {};
  r = *octets;
  for (int n = NombreToursService; n >= 1; --n) {
    std::string chiffre;
    if (!TChiffrementAES::ChiffrerBlocs(cles[n], r, chiffre) ||
        !TChiffrementAES::DechiffrerBlocs(cles[n - 1], chiffre, r))
      return {};
  }
  r.resize(r.size() - 6);
  return FluxDecrypteString(AnsiVersUtf8(r), cle0);
}

bool TCryptageInternet::FluxByteCryptage(std::string_view AFluxEntrant, std::string& AFluxSortant,
                                         std::string_view ACle) {
  AFluxSortant.clear();
  if (AFluxEntrant.size() > 99999999) return false;
  char longueur[16];
  std::snprintf(longueur, sizeof longueur, "%08zu", AFluxEntrant.size());
  const std::string cle = CleChiffrement(ACle);
  std::string entete, corps;
  if (!TChiffrementAES::ChiffrerBlocs(cle, GenererAleas(8) + longueur, entete) ||
      !TChiffrementAES::ChiffrerBlocs(cle, CompleterBlocs(std::string(AFluxEntrant), '\0'), corps))
    return false;
  AFluxSortant = entete + corps;
  return true;
}

bool TCryptageInternet::FluxByteDeCryptage(std::string_view AFluxEntrant, std::string& AFluxSortant,
                                           std::string_view ACle) {
  AFluxSortant.clear();
  const std::string cle = CleChiffrement(ACle);
  std::string entete;
  if (AFluxEntrant.size() < TailleBloc ||
      !TChiffrementAES::DechiffrerBlocs(cle, AFluxEntrant.substr(0, TailleBloc), entete))
    return false;
  size_t longueur = 0;
  for (size_t k = 8; k < TailleBloc; ++k) {
    if (entete[k] < '0' || entete[k] > '9') return false;
    longueur = longueur * 10 + static_cast<size_t>(entete[k] - '0');
  }
  const size_t arrondi = (longueur + TailleBloc - 1) / TailleBloc * TailleBloc;
  std::string clair;
  if (AFluxEntrant.size() - TailleBloc < arrondi ||
      !TChiffrementAES::DechiffrerBlocs(cle, AFluxEntrant.substr(TailleBloc, arrondi), clair))
    return false;
  clair.resize(longueur);
  AFluxSortant = std::move(clair);
  return true;
}

}  // namespace nv
