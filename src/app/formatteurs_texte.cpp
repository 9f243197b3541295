// The text formatters: values written and read as text, in a form that does not depend on the locale.
#include "app/formatteurs_texte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/chaines.h"
#include "core/encodage.h"

namespace nv {

namespace {

constexpr int ChiffresSignificatifs = 15;
// A real is written in fixed notation when its decimal exponent lies in this range, else in scientific
// notation.
constexpr int ExposantFixeMin = -4;
constexpr int ExposantFixeMax = ChiffresSignificatifs - 1;

// A decimal integer with an optional sign; false when the text is not one or does not fit 64 bits.
bool TexteEnEntier(const std::string& ATexte, int64_t& AValeur) {
  std::string texte(Rogner(ATexte));
  if (texte.size() > 1 && texte[0] == '+' && texte[1] != '-') texte.erase(0, 1);
  if (texte.empty()) return false;
  int64_t valeur = 0;
  auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur, 10);
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return false;
  AValeur = valeur;
  return true;
}

// The bytes an enumeration value takes, by its unsigned ordinal kind; 0 for any other kind.
size_t TailleOrdinal(const TTypeInfo* AInfo) {
  switch (AInfo->OrdType) {
    case TOrdType::otUByte: return 1;
    case TOrdType::otUWord: return 2;
    case TOrdType::otULong: return 4;
    default: return 0;
  }
}

}  // namespace

std::string ReelEnTexte(long double AValeur) {
  if (std::isnan(AValeur)) return "NAN";
  if (std::isinf(AValeur)) return AValeur < 0 ? "-INF" : "INF";
  if (AValeur == 0) return "0";
  char tampon[64];
  auto [fin, erreur] =
      std::to_chars(tampon, tampon + sizeof tampon, AValeur, std::chars_format::scientific, ChiffresSignificatifs - 1);
  if (erreur != std::errc()) return "NAN";
  // "-d.dddddddddddddde+XX": the sign, the significant digits and the decimal exponent.
  std::string_view forme(tampon, static_cast<size_t>(fin - tampon));
  const bool negatif = forme.front() == '-';
  if (negatif) forme.remove_prefix(1);
  const size_t e = forme.find('e');
  std::string chiffres(1, forme[0]);
  if (e > 2) chiffres.append(forme.substr(2, e - 2));
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
  int exposant = 0;
  std::string_view texteExposant = forme.substr(e + 1);
  if (!texteExposant.empty() && texteExposant.front() == '+') texteExposant.remove_prefix(1);
  std::from_chars(texteExposant.data(), texteExposant.data() + texteExposant.size(), exposant);

  std::string r = negatif ? "-" : "";
  if (exposant >= ExposantFixeMin && exposant <= ExposantFixeMax) {
    if (exposant >= 0) {
      const size_t entiers = static_cast<size_t>(exposant) + 1;
      if (chiffres.size() <= entiers)
        r += chiffres + std::string(entiers - chiffres.size(), '0');
      else
        r += chiffres.substr(0, entiers) + "." + chiffres.substr(entiers);
    } else {
      r += "0." + std::string(static_cast<size_t>(-exposant - 1), '0') + chiffres;
    }
  } else {
    r += chiffres.substr(0, 1);
    if (chiffres.size() > 1) r += "." + chiffres.substr(1);
    r += "E" + std::to_string(exposant);
  }
  return r;
}

bool TexteEnReel(const std::string& ATexte, long double& AValeur) {
  std::string texte(Rogner(ATexte));
  if (texte.size() > 1 && texte[0] == '+' && texte[1] != '-') texte.erase(0, 1);
  if (texte.empty()) return false;
  long double valeur = 0;
  auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur, std::chars_format::general);
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return false;
  AValeur = valeur;
  return true;
}

std::string DateHeureEnTexteIso(TDateTime AValeur) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(AValeur, annee, mois, jour);
  int64_t millisecondes = 0;
  if (std::isfinite(AValeur)) {
    millisecondes = std::llround(std::fabs(AValeur - std::trunc(AValeur)) * 86400000.0);
    if (millisecondes >= 86400000) millisecondes = 86400000 - 1;
  }
  const int64_t secondes = millisecondes / 1000;
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02dT%02d:%02d:%02d", annee, mois, jour,
                static_cast<int>(secondes / 3600), static_cast<int>(secondes / 60 % 60),
                static_cast<int>(secondes % 60));
  return tampon;
}

// ---------------------------------------------------------------------------------------------------
// TCustomFormateurTexte

TCustomFormateurTexte::TCustomFormateurTexte(TEncodage* AEncodage, bool AAvecExceptions, TStream* AStream,
                                             bool AOwnedStream, std::string AEntete, IInterface* AConteneur)
    : TCustomFormatter(AEncodage, AAvecExceptions, AStream, AOwnedStream, AConteneur), FEntete(std::move(AEntete)) {}

int32_t TCustomFormateurTexte::EcrireTexte(const std::string& ATexte) {
  if (ATexte.empty()) return 0;
  TStream* flux = GetStream();
  TEncodage* encodage = GetEncodage();
  std::string octets;
  if (flux->Position() == 0) octets = encodage->GetBytes(FEntete);
  octets += encodage->GetBytes(ATexte);
  const auto taille = static_cast<int64_t>(octets.size());
  if (flux->Write(octets.data(), taille) == taille)
    return static_cast<int32_t>(std::min<int64_t>(taille, std::numeric_limits<int32_t>::max()));
  if (GetWithExceptions()) throw EWriteError(MsgErreurEcritureFlux);
  return -1;
}

int32_t TCustomFormateurTexte::LireTexte(std::string& ATexte) {
  ATexte.clear();
  return 0;
}

int32_t TCustomFormateurTexte::WriteBool(bool AValeur) { return EcrireTexte(AValeur ? "true" : "false"); }

int32_t TCustomFormateurTexte::ReadBool(bool& AValeur) {
  std::string texte;
  const int32_t r = LireTexte(texte);
  if (r <= 0) return r;
  if (EgauxSansCasseAscii(texte, "true"))
    AValeur = true;
  else if (EgauxSansCasseAscii(texte, "false"))
    AValeur = false;
  else
    throw EConvertError(FormaterMessage(MsgPasUneValeurBooleenne, {texte}));
  return r;
}

int32_t TCustomFormateurTexte::WriteChar(char16_t AValeur) {
  return EcrireTexte(Utf16VersUtf8(std::u16string_view(&AValeur, 1)));
}

int32_t TCustomFormateurTexte::ReadChar(char16_t& AValeur) {
  std::string texte;
  const int32_t r = LireTexte(texte);
  if (r <= 0) return r;
  const std::u16string unites = Utf8VersUtf16(texte);
  if (unites.size() != 1) throw EConvertError(FormaterMessage(MsgNombreCaracteresInattendu, {texte}));
  AValeur = unites[0];
  return r;
}

int32_t TCustomFormateurTexte::WriteInt64(int64_t AValeur) { return EcrireTexte(std::to_string(AValeur)); }

int32_t TCustomFormateurTexte::ReadInt64(int64_t& AValeur) {
  std::string texte;
  const int32_t r = LireTexte(texte);
  if (r <= 0) return r;
  if (!TexteEnEntier(texte, AValeur)) throw EConvertError(FormaterMessage(MsgPasUnEntier, {texte}));
  return r;
}

template <class T>
int32_t TCustomFormateurTexte::LireEntier(T& AValeur) {
  int64_t valeur = 0;
  const int32_t r = ReadInt64(valeur);
  if (r <= 0) return r;
  AValeur = static_cast<T>(valeur);
  bool tient;
  if constexpr (std::is_signed_v<T>)
    tient = valeur >= std::numeric_limits<T>::min() && valeur <= std::numeric_limits<T>::max();
  else
    tient = (static_cast<uint64_t>(valeur) >> (8 * sizeof(T))) == 0;
  if (!tient) throw EConvertError(MsgDebordementEntier);
  return r;
}

int32_t TCustomFormateurTexte::ReadShortInt(int8_t& AValeur) { return LireEntier(AValeur); }
int32_t TCustomFormateurTexte::ReadSmallInt(int16_t& AValeur) { return LireEntier(AValeur); }
int32_t TCustomFormateurTexte::ReadLongInt(int32_t& AValeur) { return LireEntier(AValeur); }
int32_t TCustomFormateurTexte::ReadByte(uint8_t& AValeur) { return LireEntier(AValeur); }
int32_t TCustomFormateurTexte::ReadWord(uint16_t& AValeur) { return LireEntier(AValeur); }
int32_t TCustomFormateurTexte::ReadLongWord(uint32_t& AValeur) { return LireEntier(AValeur); }

int32_t TCustomFormateurTexte::WriteExtended(long double AValeur) { return EcrireTexte(ReelEnTexte(AValeur)); }

int32_t TCustomFormateurTexte::ReadExtended(long double& AValeur) {
  std::string texte;
  const int32_t r = LireTexte(texte);
  if (r <= 0) return r;
  if (!TexteEnReel(texte, AValeur)) throw EConvertError(FormaterMessage(MsgPasUnReel, {texte}));
  return r;
}

int32_t TCustomFormateurTexte::ReadSingle(float& AValeur) {
  long double valeur = 0;
  const int32_t r = ReadExtended(valeur);
  if (r > 0) AValeur = static_cast<float>(valeur);
  return r;
}

int32_t TCustomFormateurTexte::ReadDouble(double& AValeur) {
  long double valeur = 0;
  const int32_t r = ReadExtended(valeur);
  if (r > 0) AValeur = static_cast<double>(valeur);
  return r;
}

int32_t TCustomFormateurTexte::WriteTDateTime(TDateTime AValeur) { return EcrireTexte(DateHeureEnTexteIso(AValeur)); }

int32_t TCustomFormateurTexte::ReadTDateTime(TDateTime&) { return 0; }

int32_t TCustomFormateurTexte::ReadString(std::string& AValeur) {
  AValeur.clear();
  return LireTexte(AValeur);
}

int32_t TCustomFormateurTexte::ReadGUID(TGUID& AValeur) {
  std::string texte;
  const int32_t r = LireTexte(texte);
  if (r <= 0) return r;
  std::optional<TGUID> guid = TGUID::Parse(Rogner(texte));
  if (!guid) throw EConvertError(FormaterMessage(MsgPasUnGuid, {texte}));
  AValeur = *guid;
  return r;
}

int32_t TCustomFormateurTexte::PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) {
  if (!APtrTypeInfo || !AValeur || APtrTypeInfo->Kind != TTypeKind::tkEnumeration)
    return TCustomFormatter::PrmWrite(AValeur, APtrTypeInfo);
  uint32_t ordinal = 0;
  std::memcpy(&ordinal, AValeur, TailleOrdinal(APtrTypeInfo));
  const int64_t indice = static_cast<int64_t>(ordinal) - APtrTypeInfo->Min;
  if (static_cast<int64_t>(ordinal) < APtrTypeInfo->Min || static_cast<int64_t>(ordinal) > APtrTypeInfo->Max ||
      indice >= static_cast<int64_t>(APtrTypeInfo->NomsValeurs.size()))
    throw ERangeError(MsgErreurEcritureFlux);
  return EcrireTexte(APtrTypeInfo->NomsValeurs[static_cast<size_t>(indice)]);
}

int32_t TCustomFormateurTexte::PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) {
  if (!APtrTypeInfo || !AValeur || APtrTypeInfo->Kind != TTypeKind::tkEnumeration)
    return TCustomFormatter::PrmRead(AValeur, APtrTypeInfo);
  std::string texte;
  const int32_t r = LireTexte(texte);
  if (r <= 0) return r;
  const std::vector<std::string>& noms = APtrTypeInfo->NomsValeurs;
  size_t indice = 0;
  while (indice < noms.size() && !EgauxSansCasseAscii(noms[indice], texte)) ++indice;
  if (indice == noms.size()) throw ERangeError(MsgErreurLectureFlux);
  const auto ordinal = static_cast<uint32_t>(APtrTypeInfo->Min + static_cast<int64_t>(indice));
  std::memcpy(AValeur, &ordinal, TailleOrdinal(APtrTypeInfo));
  return r;
}

int32_t TCustomFormateurTexte::WriteStartingBlock(const std::string&) { return 0; }

int32_t TCustomFormateurTexte::ReadStartingBlock(const std::string&) { return 0; }

// ---------------------------------------------------------------------------------------------------
// TFormateurTexte

TFormateurTexte::TFormateurTexte(TEncodage* AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                                 std::string AEntete, std::string AIndentation)
    : TCustomFormateurTexte(AEncodage, AAvecExceptions, AStream, AOwnedStream, std::move(AEntete)),
      FIndentation(std::move(AIndentation)) {}

int32_t TFormateurTexte::EcrireTexte(const std::string& ATexte) {
  return TCustomFormateurTexte::EcrireTexte(FIndentationCourante + ATexte + "\r\n");
}

int32_t TFormateurTexte::WriteStartingBlock(const std::string& ANom) {
  const int32_t r = EcrireTexte(ANom);
  FIndentationCourante += FIndentation;
  return r;
}

int32_t TFormateurTexte::ReadStartingBlock(const std::string&) {
  FIndentationCourante += FIndentation;
  return 0;
}

int32_t TFormateurTexte::WriteEndingBlock() {
  RetirerUnPas();
  return 0;
}

int32_t TFormateurTexte::ReadEndingBlock() {
  RetirerUnPas();
  return 0;
}

void TFormateurTexte::RetirerUnPas() {
  const size_t pas = FIndentation.size();
  FIndentationCourante.resize(FIndentationCourante.size() >= pas ? FIndentationCourante.size() - pas : 0);
}

}  // namespace nv
