// The grouping options of the selection lists (`TAffichageOptionsTri`): a list's rows can be grouped by
// nothing, by the initial of the name, by the initial of the code, or by the sub-family of one family of
// the resource's kind. The options offered are kept in menu order, each with its marker: -1 no grouping
// ("Sans cumul"), -2 the name's initial ("Nom (Initiale)"), -3 the code's initial ("Code"), a family's
// number (positive) for that family; they are listed in the order of the enumeration whatever the order
// the caller names them in, the families of the kind in name order.
//
// The category of a row under the option at a position (`NomCategorieDeTri`): "DEFAUT" for no grouping;
// the first character of the text given, in upper case, for the name and the code (empty for an empty
// text); the sub-family's name for a family, or "Sans rubrique" with the special value -1 when the
// resource has none in that family. A position past the end gives an empty category; the special value
// is 0 but for "Sans rubrique".
//
// Holds the options; the base is read, not owned. Threads: the main thread, as the selection form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nv {

class TBaseXiZYV;
enum class TypeGenreFamille : uint8_t;

enum class TypeOptionsTri : uint8_t { toptDefaut, toptNom, toptCode, toptFamille };
// A set of options: bit n stands for the option of value n (11: no grouping, name and families; 9: no
// grouping and families).
using TypesOptionsTri = uint8_t;
constexpr TypesOptionsTri OptionTri(TypeOptionsTri AOption) { return TypesOptionsTri(1u << uint8_t(AOption)); }

inline constexpr const char* CategorieTriDefaut = "DEFAUT";
inline constexpr const char* CategorieSansRubrique = "Sans rubrique";

struct TypeOptionTri {
  std::string Libelle;
  int32_t Marqueur = 0;
  friend bool operator==(const TypeOptionTri&, const TypeOptionTri&) = default;
};

struct TypeCategorieTri {
  std::string Nom;
  int32_t ValeurSpeciale = 0;
  friend bool operator==(const TypeCategorieTri&, const TypeCategorieTri&) = default;
};

class TAffichageOptionsTri {
 public:
  explicit TAffichageOptionsTri(TBaseXiZYV* ABaseXiZyv) : FBaseXiZyv(ABaseXiZyv) {}

  void RemplirMenuOptionsTri(TypesOptionsTri AOptionsTris, TypeGenreFamille AGenreFamille);
  const std::vector<TypeOptionTri>& OptionsMenuTri() const { return FOptionsMenuTri; }
  std::vector<std::string> Libelles() const;

  TypeCategorieTri NomCategorieDeTri(const std::string& ANom, uint32_t ANumeroRessourceDeFamille,
                                     int32_t ANoOptionTriChoisie) const;
  bool EstOptionDefaut(int32_t ANoOptionTriChoisie) const { return MarqueurA(ANoOptionTriChoisie) == -1; }
  bool EstOptionCode(int32_t ANoOptionTriChoisie) const { return MarqueurA(ANoOptionTriChoisie) == -3; }

 private:
  // 0 for a position outside the list.
  int32_t MarqueurA(int32_t APosition) const;

  std::vector<TypeOptionTri> FOptionsMenuTri;
  TBaseXiZYV* FBaseXiZyv;
};

}  // namespace nv
