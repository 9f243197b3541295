/*
 * Cutting is one left to right pass over a byte position, and writing quotes just enough for
 * cutting to give the same fields back, as long as the separator is not itself the double quote.
 * The pass starts a new field at each turn, so a quote counts as opening only when it is the first
 * character there.
 */
#include "exchange/importexport/lignes_delimitees.h"

namespace nv {

// AChamps is emptied first, so ALigne must not view text held in it.
void DecouperLigneDelimitee(std::string_view ALigne, char ASeparateur, std::vector<std::string>& AChamps) {
  AChamps.clear();
  const size_t n = ALigne.size();
  size_t pos = 0;
  while (pos < n) {
    if (ALigne[pos] == '"') {
      std::string valeur;
      ++pos;
      while (pos < n) {
        if (ALigne[pos] != '"') {
          const size_t guillemet = ALigne.find('"', pos);
          const size_t fin = guillemet == std::string_view::npos ? n : guillemet;
          valeur.append(ALigne.substr(pos, fin - pos));
          pos = fin;
        } else if (pos + 1 < n && ALigne[pos + 1] == '"') {
          valeur += '"';
          pos += 2;
        } else {
          ++pos;
          break;
        }
      }
      AChamps.push_back(std::move(valeur));
      if (pos >= n) return;
      // The position stays on the character, which opens the next field: with ';', "a"b;c gives a,
      // b and c.
      if (ALigne[pos] != ASeparateur) continue;  // what follows the quote starts a field
    } else {
      const size_t separateur = ALigne.find(ASeparateur, pos);
      if (separateur == std::string_view::npos) {
        AChamps.emplace_back(ALigne.substr(pos));
        return;
      }
      AChamps.emplace_back(ALigne.substr(pos, separateur - pos));
      pos = separateur;
    }
    ++pos;  // past the separator
    if (pos == n) AChamps.emplace_back();
  }
}

std::vector<std::string> DecouperLigneDelimitee(std::string_view ALigne, char ASeparateur) {
  std::vector<std::string> champs;
  DecouperLigneDelimitee(ALigne, ASeparateur, champs);
  return champs;
}

std::string EcrireLigneDelimitee(const std::vector<std::string>& AChamps, char ASeparateur) {
  // An empty line would be cut back into no field at all.
  if (AChamps.size() == 1 && AChamps[0].empty()) return "\"\"";
  std::string ligne;
  for (size_t i = 0; i < AChamps.size(); ++i) {
    if (i > 0) ligne += ASeparateur;
    const std::string& champ = AChamps[i];
    if (champ.find('"') == std::string::npos && champ.find(ASeparateur) == std::string::npos) {
      ligne += champ;
      continue;
    }
    ligne += '"';
    for (char c : champ) {
      if (c == '"') ligne += '"';
      ligne += c;
    }
    ligne += '"';
  }
  return ligne;
}

}  // namespace nv
