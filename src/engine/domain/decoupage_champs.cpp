// Field splitting of a text at a one-character separator, over the text's UTF-16 code units.
#include "engine/domain/decoupage_champs.h"

#include "core/encodage.h"

namespace nv {

namespace {

// The step of ExtraireChampSuivant on the UTF-16 form; APosition counts from 1.
void ExtraireChampSuivant16(std::u16string_view ATexte, char16_t ASeparateur, int32_t& APosition,
                            std::u16string_view& AChamp) {
  AChamp = {};
  const auto longueur = static_cast<int64_t>(ATexte.size());
  int64_t position = APosition < 1 ? 1 : APosition;
  while (position <= longueur && ATexte[position - 1] == ASeparateur) ++position;
  if (position > longueur) {
    // Nothing but separators was skipped: a position already past the end stays as it was.
    APosition = static_cast<int32_t>(position);
    return;
  }
  int64_t fin = position + 1;
  while (fin <= longueur && ATexte[fin - 1] != ASeparateur) ++fin;
  AChamp = ATexte.substr(static_cast<size_t>(position - 1), static_cast<size_t>(fin - position));
  APosition = static_cast<int32_t>(fin + 1);
}

}  // namespace

void ExtraireChampSuivant(const std::string& ATexte, char16_t ASeparateur, int32_t& APosition, std::string& AChamp) {
  const std::u16string texte = Utf8VersUtf16(ATexte);
  std::u16string_view champ;
  ExtraireChampSuivant16(texte, ASeparateur, APosition, champ);
  AChamp = Utf16VersUtf8(champ);
}

void SplitChaine(const std::string& ATexte, char16_t ASeparateur, std::vector<std::string>& AListe) {
  const std::u16string texte = Utf8VersUtf16(ATexte);
  const auto longueur = static_cast<int64_t>(texte.size());
  int32_t position = 1;
  std::u16string_view champ;
  while (position <= longueur) {
    ExtraireChampSuivant16(texte, ASeparateur, position, champ);
    AListe.push_back(Utf16VersUtf8(champ));
  }
}

}  // namespace nv
