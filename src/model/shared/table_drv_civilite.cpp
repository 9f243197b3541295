// Generated part and rules of the civilities table.
#include "model/shared/table_drv_civilite.h"

#include <iterator>

#include "core/chaines.h"
#include "core/pays_distribution.h"
#include "core/textes_traduits.h"
#include "model/shared/recherche_sans_accents.h"

namespace nv {

// Turns civility names into creation origins and back, and answers name look-ups on the table. Two
// class operations classify a name: one against fixed reference names chosen by country and
// product, the other against the translated initial names. Both go through the same trimmed,
// case-blind comparison, take the first match and fall back to the user origin. The instance
// methods read the table's articles or its name index and change nothing.
NV_TABLE_DEFINITIONS(Civilite)

namespace {

// The initial names of the four predefined civilities, by origin (the user origin has none).
const TChaineRessource* const GNomsInitiauxCivilite[] = {
    nullptr,
    &DeclarerChaineRessource("TableDrv_Civilite", "NomInitialMonsieur", "M."),
    &DeclarerChaineRessource("TableDrv_Civilite", "NomInitialMademoiselle", "Mlle"),
    &DeclarerChaineRessource("TableDrv_Civilite", "NomInitialMadame", "Mme"),
    &DeclarerChaineRessource("TableDrv_Civilite", "NomInitialMonsieurMadame", "M. et Mme"),
};

// Equal once trimmed, ignoring case (accents count), by the French rules.
bool MemeNom(const std::string& ANom, const std::string& AReference) {
  // Only ANom is trimmed, so a reference must carry no outer spaces: " mme " equals "Mme", but
  // "Mmé" does not.
  return ComparerChainesSelonLocale(Rogner(ANom), AReference, TypeComparaisonLocale::IgnorerCasse) == 0;
}

}  // namespace

std::string NomInitialCivilite(TypeOrigineCreationCivilite AOrigine) {
  const auto i = static_cast<size_t>(AOrigine);
  // The array follows the declaration order of the enumeration, so a new origin needs its entry at
  // the same place: OCC_Pre_Madame is 3 and gives "Mme". The user origin (null entry) and a value
  // past the end both come out as an empty string.
  const TChaineRessource* chaine = i < std::size(GNomsInitiauxCivilite) ? GNomsInitiauxCivilite[i] : nullptr;
  return chaine ? ChargerChaineRessource(*chaine) : std::string();
}

uint32_t TXiCivilite::TrouverNumeroDeNom(const std::string& ANom, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeNom(ANom);
  return TRechercheSansAccents<TypeCivilite>(FIndexParNom).Texte(&TypeCivilite::Nom, ANom).Trouver();
}

std::string TXiCivilite::GetNom(uint32_t ANumero) const {
  const TArticleXi<TypeCivilite>* article = GetArticle(ANumero);
  return article ? article->FContenu.Nom : std::string();
}

bool TXiCivilite::LaCiviliteNeCorrespondPasALaCiviliteVide(uint32_t ANumero) const {
  const TArticleXi<TypeCivilite>* article = GetArticle(ANumero);
  // The article is tested first, so an unknown number gives False without its name being read; a
  // name made only of spaces also gives False.
  return article && !Rogner(article->FContenu.Nom).empty();
}

TypeOrigineCreationCivilite TXiCivilite::RechercherOrigineCreationCiviliteAvantDravon(const std::string& ANom,
                                                                                      TypeProduitNorvane AProduit) {
  struct TNomsReference {
    const char* Monsieur;
    const char* Mademoiselle;
    const char* Madame;
    const char* MonsieurMadame;
  };
  static constexpr TNomsReference italie{"Prof.", "Prof.ssa", "Sig", "Prof., Prof.ssa"};
  static constexpr TNomsReference angleterre{"Mr", "Ms", "Ms", "Mr, Mrs"};
  static constexpr TNomsReference autres{"M.", "Mlle", "Mme", "M,Mme"};
  const TypePaysDistribution pays = PaysDistributionCourant();
  // Every country other than Italy and England uses the French names.
  const TNomsReference& noms = pays == ITALIE ? italie : (pays == ANGLETERRE ? angleterre : autres);
  using O = TypeOrigineCreationCivilite;
  if (MemeNom(ANom, noms.Monsieur)) return O::OCC_Pre_Monsieur;
  if (MemeNom(ANom, noms.Mademoiselle)) return O::OCC_Pre_Mademoiselle;
  if (MemeNom(ANom, noms.Madame)) return O::OCC_Pre_Madame;
  // The couple's name depends on the product: PNV_TAMBRIX compares with "M. et Mme" in every
  // country, PNV_ZYV with the country's own form, such as "M,Mme" in France. For any other product
  // a couple's name ends as a user civility.
  if (AProduit == PNV_TAMBRIX && MemeNom(ANom, "M. et Mme")) return O::OCC_Pre_MonsieurMadame;
  if (AProduit == PNV_ZYV && MemeNom(ANom, noms.MonsieurMadame)) return O::OCC_Pre_MonsieurMadame;
  return O::OCC_Utilisateur;
}

TypeOrigineCreationCivilite TXiCivilite::RechercherOrigineCreationCiviliteSelonNomsInitiaux(const std::string& ANom) {
  using O = TypeOrigineCreationCivilite;
  // Each initial name is loaded again at its comparison, so the result follows the translation in
  // force at the call.
  for (O origine : {O::OCC_Pre_Monsieur, O::OCC_Pre_Mademoiselle, O::OCC_Pre_Madame, O::OCC_Pre_MonsieurMadame})
    if (MemeNom(ANom, NomInitialCivilite(origine))) return origine;
  return O::OCC_Utilisateur;
}

}  // namespace nv
