// Character entities and line-break helpers. See entites_sgml.h.
#include "app/entites_sgml.h"

#include "core/date_heure.h"
#include "core/formatter.h"

namespace nv {

namespace {

std::string Nombre(int64_t AValeur) { return std::to_string(AValeur); }

// One entity found at position APosition (0-based, on '&') of the characters: its text from '&' to
// ';' included. EConvertError when no ';' follows.
std::u32string EntiteA(const std::u32string& ACaracteres, size_t APosition, const std::string& AChaine) {
  const size_t fin = ACaracteres.find(U';', APosition + 1);
  if (fin == std::u32string::npos)
    throw EConvertError(FormaterMessage(MsgEntiteNonTerminee, {AChaine, Nombre(static_cast<int64_t>(APosition) + 1)}));
  return ACaracteres.substr(APosition, fin - APosition + 1);
}

// True for "&#...;", with its code checked (0 to 65535) and put in ACode.
bool EstReferenceDecimale(const std::u32string& AEntite, size_t APosition, const std::string& AChaine,
                          uint32_t& ACode) {
  if (AEntite.size() < 2 || AEntite[1] != U'#') return false;
  const std::u32string chiffres = AEntite.substr(2, AEntite.size() - 3);
  bool valide = !chiffres.empty() && chiffres.size() <= 5;
  uint32_t code = 0;
  for (char32_t c : chiffres) {
    if (c < U'0' || c > U'9') {
      valide = false;
      break;
    }
    code = code * 10 + static_cast<uint32_t>(c - U'0');
  }
  if (!valide || code > 65535)
    throw EConvertError(
        FormaterMessage(MsgEntiteInvalide, {TexteDe(chiffres), AChaine, Nombre(static_cast<int64_t>(APosition) + 1)}));
  ACode = code;
  return true;
}

}  // namespace

TEntitesSgml::TEntitesSgml() : TAssociationCardinalString(std::string(), true) {
  SetValeur(34, "&quot;");
  SetValeur(38, "&amp;");
  SetValeur(60, "&lt;");
  SetValeur(62, "&gt;");
}

std::string TEntitesSgml::EntiteDuCaractere(char32_t ACaractere) const {
  const std::string entite = GetValeur(static_cast<uint32_t>(ACaractere));
  if (!entite.empty()) return entite;
  return "&#" + Nombre(static_cast<int64_t>(ACaractere)) + ";";
}

const TEntitesSgml& TEntitesSgml::Instance() {
  static const TEntitesSgml* const instance = Creer<TEntitesSgml>();
  return *instance;
}

TEntitesXml::TEntitesXml() { SetValeur(39, "&apos;"); }

const TEntitesXml& TEntitesXml::Instance() {
  static const TEntitesXml* const instance = Creer<TEntitesXml>();
  return *instance;
}

std::string RemplacerNomsEntitesParCodes(const std::string& AChaine, const TEntitesSgml& ATable) {
  const std::u32string caracteres = CaracteresDe(AChaine);
  std::u32string resultat;
  size_t position = 0;
  while (position < caracteres.size()) {
    const size_t debut = caracteres.find(U'&', position);
    if (debut == std::u32string::npos) break;
    resultat.append(caracteres, position, debut - position);
    const std::u32string entite = EntiteA(caracteres, debut, AChaine);
    uint32_t code = 0;
    if (EstReferenceDecimale(entite, debut, AChaine, code)) {
      resultat += entite;
    } else {
      if (!ATable.ValeurEstPresente(TexteDe(entite), code))
        throw EConvertError(FormaterMessage(MsgEntiteInconnue, {TexteDe(entite)}));
      resultat += CaracteresDe("&#" + Nombre(code) + ";");
    }
    position = debut + entite.size();
  }
  if (position < caracteres.size()) resultat.append(caracteres, position, std::u32string::npos);
  return TexteDe(resultat);
}

std::string RemplacerCodesEntitesParNoms(const std::string& AChaine, const TEntitesSgml& ATable) {
  const std::u32string caracteres = CaracteresDe(AChaine);
  std::u32string resultat;
  size_t position = 0;
  while (position < caracteres.size()) {
    const size_t debut = caracteres.find(U'&', position);
    if (debut == std::u32string::npos) break;
    resultat.append(caracteres, position, debut - position);
    const std::u32string entite = EntiteA(caracteres, debut, AChaine);
    uint32_t code = 0;
    std::string nom;
    if (EstReferenceDecimale(entite, debut, AChaine, code)) nom = ATable.GetValeur(code);
    resultat += nom.empty() ? entite : CaracteresDe(nom);
    position = debut + entite.size();
  }
  if (position < caracteres.size()) resultat.append(caracteres, position, std::u32string::npos);
  return TexteDe(resultat);
}

std::string DecoderEntites(const std::string& AChaine, const TEntitesSgml& ATable, bool AGarderAscii) {
  if (AChaine.find('&') == std::string::npos) return AChaine;
  const std::u32string caracteres = CaracteresDe(RemplacerNomsEntitesParCodes(AChaine, ATable));
  std::u32string resultat;
  size_t position = 0;
  while (position < caracteres.size()) {
    const size_t debut = caracteres.find(U'&', position);
    if (debut == std::u32string::npos) break;
    resultat.append(caracteres, position, debut - position);
    // Every entity is a checked decimal reference at this point.
    const size_t fin = caracteres.find(U';', debut);
    uint32_t code = 0;
    for (size_t i = debut + 2; i < fin; ++i) code = code * 10 + static_cast<uint32_t>(caracteres[i] - U'0');
    if (AGarderAscii && code < 128) {
      const std::string nom = ATable.GetValeur(code);
      resultat += nom.empty() ? caracteres.substr(debut, fin - debut + 1) : CaracteresDe(nom);
    } else {
      resultat += static_cast<char32_t>(code);
    }
    position = fin + 1;
  }
  if (position < caracteres.size()) resultat.append(caracteres, position, std::u32string::npos);
  return TexteDe(resultat);
}

std::string EncoderEntitesXml(const std::string& AChaine, bool AAvecGuillemets) {
  std::string resultat;
  resultat.reserve(AChaine.size());
  for (char c : AChaine) {
    switch (c) {
      case '&': resultat += "&amp;"; break;
      case '<': resultat += "&lt;"; break;
      case '>': resultat += "&gt;"; break;
      case '"':
        if (AAvecGuillemets) {
          resultat += "&quot;";
          break;
        }
        [[fallthrough]];
      default: resultat += c;
    }
  }
  return resultat;
}

std::string RemplacerCaracteresHorsCodage(const std::string& AChaine, const TEncodage& AEncodage,
                                          const TEntitesSgml& ATable) {
  std::u32string caracteres = CaracteresDe(AChaine);
  for (;;) {
    const std::u32string converti = CaracteresDe(ConvertirSelonEncodage(TexteDe(caracteres), AEncodage));
    size_t i = 0;
    while (i < caracteres.size() && i < converti.size() && caracteres[i] == converti[i]) ++i;
    if (i >= caracteres.size() && converti.size() == caracteres.size()) return TexteDe(caracteres);
    if (i >= caracteres.size()) return TexteDe(caracteres);
    // Replace every occurrence of the first character that does not come back.
    const char32_t fautif = caracteres[i];
    const std::u32string entite = CaracteresDe(ATable.EntiteDuCaractere(fautif));
    std::u32string remplace;
    for (char32_t c : caracteres) {
      if (c == fautif)
        remplace += entite;
      else
        remplace += c;
    }
    caracteres = std::move(remplace);
  }
}

std::string TexteFinDeLigne(int32_t AStyle) {
  switch (AStyle) {
    case 1: return "\n";
    case 2: return "\r";
    default: return "\r\n";
  }
}

std::string NormaliserFinsDeLigne(const std::string& AChaine, int32_t AStyle) {
  if (AChaine.find_first_of("\r\n") == std::string::npos) return AChaine;
  const std::string fin = TexteFinDeLigne(AStyle);
  std::string resultat;
  resultat.reserve(AChaine.size() + AChaine.size() / 8);
  for (size_t i = 0; i < AChaine.size(); ++i) {
    const char c = AChaine[i];
    if (c == '\r') {
      if (i + 1 < AChaine.size() && AChaine[i + 1] == '\n') ++i;
      resultat += fin;
    } else if (c == '\n') {
      resultat += fin;
    } else {
      resultat += c;
    }
  }
  return resultat;
}

namespace {

std::u32string Couper(const std::u32string& ATexte, const std::u32string& ASeparateur, size_t ALargeur) {
  if (ATexte.size() <= ALargeur) return ATexte;
  const size_t sep = ASeparateur.empty() ? std::u32string::npos : ATexte.find(ASeparateur);
  if (sep != std::u32string::npos)
    return Couper(ATexte.substr(0, sep), ASeparateur, ALargeur) + ASeparateur +
           Couper(ATexte.substr(sep + ASeparateur.size()), ASeparateur, ALargeur);
  // The last blank at or before the width-th character ends the first line.
  size_t coupure = 0;
  for (size_t i = std::min(ALargeur, ATexte.size()); i > 0; --i)
    if (ATexte[i - 1] == U' ') {
      coupure = i;
      break;
    }
  if (coupure == 0) coupure = ALargeur;
  return ATexte.substr(0, coupure) + ASeparateur + Couper(ATexte.substr(coupure), ASeparateur, ALargeur);
}

}  // namespace

std::string CouperTexte(const std::string& AChaine, const std::string& ASeparateur, int32_t ALargeur) {
  if (ALargeur <= 0) return AChaine;
  return TexteDe(Couper(CaracteresDe(AChaine), CaracteresDe(ASeparateur), static_cast<size_t>(ALargeur)));
}

std::string CouperTexteEnLignes(const std::string& AChaine, int32_t ALargeur, int32_t AStyle) {
  return CouperTexte(AChaine, TexteFinDeLigne(AStyle), ALargeur);
}

}  // namespace nv
