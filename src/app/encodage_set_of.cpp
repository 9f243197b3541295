// Text form of the 256-element sets: see encodage_set_of.h.
#include "app/encodage_set_of.h"

#include <charconv>
#include <vector>

#include "core/chaines.h"

namespace nv {

namespace {

// Splits on ASeparateur: blanks around the text are trimmed, the piece before the first separator is
// taken as it is, and the rest is trimmed and split again. An empty text gives no piece; a separator at
// the very end adds none; an empty piece between two separators is a piece.
std::vector<std::string_view> Decouper(std::string_view ATexte, std::string_view ASeparateur) {
  std::vector<std::string_view> morceaux;
  std::string_view reste = Rogner(ATexte);
  while (!reste.empty()) {
    const size_t pos = reste.find(ASeparateur);
    if (pos == std::string_view::npos) {
      morceaux.push_back(reste);
      break;
    }
    morceaux.push_back(reste.substr(0, pos));
    reste = Rogner(reste.substr(pos + ASeparateur.size()));
  }
  return morceaux;
}

// A 32-bit integer (optional sign) reduced modulo 256; false when the text is not one.
bool LireElement(std::string_view ATexte, int& AElement) {
  ATexte = Rogner(ATexte);
  if (!ATexte.empty() && ATexte.front() == '+') ATexte.remove_prefix(1);
  int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size()) return false;
  AElement = ((valeur % 256) + 256) % 256;
  return true;
}

void EcrireRun(std::string& ATexte, int ADebut, int AFin) {
  if (!ATexte.empty()) ATexte += ',';
  ATexte += std::to_string(ADebut);
  if (AFin > ADebut) ATexte += ".." + std::to_string(AFin);
}

}  // namespace

bool TEncodageSetOf::EncoderSetOfEnCHaine(std::string& AChaine, const TypeSetOfByte& ASetOf) {
  std::string texte;
  int longueur = 0;
  for (int v = 0; v < 256; ++v) {
    if (SetContient(ASetOf, v)) {
      ++longueur;
    } else if (longueur > 0) {
      EcrireRun(texte, v - longueur, v - 1);
      longueur = 0;
    }
  }
  if (longueur > 0) EcrireRun(texte, 256 - longueur, 255);
  AChaine = "[" + texte + "]";
  return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(std::string_view AChaine, TypeSetOfByte& ASetOf) {
  ASetOf.fill(0);
  const std::string_view texte = Rogner(AChaine);
  if (texte.size() < 2 || texte.front() != '[' || texte.back() != ']') return false;
  for (std::string_view morceau : Decouper(texte.substr(1, texte.size() - 2), ",")) {
    const std::vector<std::string_view> parties = Decouper(Rogner(morceau), "..");
    int debut = 0, fin = 0;
    if (parties.size() == 1) {
      if (!LireElement(parties[0], debut)) return false;
      SetInclure(ASetOf, debut);
    } else if (parties.size() == 2) {
      if (!LireElement(parties[0], debut) || !LireElement(parties[1], fin)) return false;
      for (int v = debut; v <= fin; ++v) SetInclure(ASetOf, v);
    } else {
      // No part at all (an empty piece) or more than two.
      return false;
    }
  }
  return true;
}

}  // namespace nv
