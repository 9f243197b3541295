// The grouping options of the selection lists: the menu of options and the category of a row.
#include "engine/domain/options_tri_categories.h"

#include "core/chaines.h"
#include "model/params/liste_selection.h"
#include "model/params/requetes_visu_cours.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_famille.h"

namespace nv {

// Builds the grouping menu of a selection list, then turns a chosen menu position into the
// category of a row. The menu must be filled first: labels, markers and positions all refer to the
// same vector, so refilling it makes positions chosen earlier meaningless. Families are added only
// when the base and its family queries are present.
void TAffichageOptionsTri::RemplirMenuOptionsTri(TypesOptionsTri AOptionsTris, TypeGenreFamille AGenreFamille) {
  FOptionsMenuTri.clear();
  if (AOptionsTris & OptionTri(TypeOptionsTri::toptDefaut)) FOptionsMenuTri.push_back({"Sans cumul", -1});
  if (AOptionsTris & OptionTri(TypeOptionsTri::toptNom)) FOptionsMenuTri.push_back({"Nom (Initiale)", -2});
  if (AOptionsTris & OptionTri(TypeOptionsTri::toptCode)) FOptionsMenuTri.push_back({"Code", -3});
  if ((AOptionsTris & OptionTri(TypeOptionsTri::toptFamille)) && FBaseXiZyv && FBaseXiZyv->FRequetesVisuFamille) {
    TListeLignes familles;
    FBaseXiZyv->FRequetesVisuFamille->RemplirListeFamilles(AGenreFamille, familles);
    // The family number becomes the marker, so it must be positive as an int32_t: 0 is what
    // MarqueurA returns outside the list, and negative values stand for the fixed options.
    for (const TypeLigneListe& f : familles) FOptionsMenuTri.push_back({f.Texte, static_cast<int32_t>(f.Numero)});
  }
}

std::vector<std::string> TAffichageOptionsTri::Libelles() const {
  std::vector<std::string> libelles;
  libelles.reserve(FOptionsMenuTri.size());
  for (const TypeOptionTri& o : FOptionsMenuTri) libelles.push_back(o.Libelle);
  return libelles;
}

int32_t TAffichageOptionsTri::MarqueurA(int32_t APosition) const {
  if (APosition < 0 || static_cast<size_t>(APosition) >= FOptionsMenuTri.size()) return 0;
  return FOptionsMenuTri[static_cast<size_t>(APosition)].Marqueur;
}

TypeCategorieTri TAffichageOptionsTri::NomCategorieDeTri(const std::string& ANom, uint32_t ANumeroRessourceDeFamille,
                                                         int32_t ANoOptionTriChoisie) const {
  const int32_t marqueur = MarqueurA(ANoOptionTriChoisie);
  if (marqueur == -1) return {CategorieTriDefaut, 0};
  // Name and code share this branch, so the caller must pass the code in ANom when the code option
  // is chosen.
  if (marqueur == -2 || marqueur == -3) {
    // Cut by character, not by byte, so that an accented initial such as "é" stays whole.
    const std::u32string caracteres = CaracteresDe(ANom);
    if (caracteres.empty()) return {};
    return {MajusculesLocale(TexteDe(caracteres.substr(0, 1))), 0};
  }
  if (marqueur > 0) {
    const std::string sousFamille = FBaseXiZyv && FBaseXiZyv->FRequetesVisuFamille
                                        ? FBaseXiZyv->FRequetesVisuFamille->NomSousFamille(
                                              ANumeroRessourceDeFamille, static_cast<uint32_t>(marqueur))
                                        : std::string{};
    // The -1 keeps this category distinct from a sub-family that really bears the same name.
    if (sousFamille.empty()) return {CategorieSansRubrique, -1};
    return {sousFamille, 0};
  }
  return {};
}

}  // namespace nv
