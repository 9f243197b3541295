// The display catalogue and the categories of the pupil import.
#include <string>

#include "core/textes_traduits.h"
#include "exchange/import_produit/import_eleve.h"

namespace nv {

namespace {

// One display row before translation. The heading is held as a pointer to its declared resource,
// so its text is loaded when the catalogue is asked for. The name is an owned string because the
// responsibles' names are put together while the list is built.
struct TypeColonneEleve {
  std::string NomRef;
  const TChaineRessource* Entete;
  int32_t Largeur;
};

// The row's name also makes the resource key: "NOM" declares "Eleves_NOM" in the "ImportProduit"
// group. Renaming a row therefore changes the key its translations are filed under. The returned
// row keeps the address of the declared resource, which has to stay in place as long as the row is
// used.
TypeColonneEleve ColonneEleve(const std::string& ANomRef, const char* AEntete, int32_t ALargeur) {
  return {ANomRef, &DeclarerChaineRessource("ImportProduit", "Eleves_" + ANomRef, AEntete), ALargeur};
}

// The rows of one responsible, "R1_" or "R2_" before each name.
std::vector<TypeColonneEleve> ColonnesResponsable(const std::string& P, const std::string& ANumero) {
  // The suffix tells apart two sets of otherwise equal headings: with number "2", the row "R2_CP"
  // is headed "Code postal resp. 2".
  const std::string r = " resp. " + ANumero;
  auto c = [&](const char* ANom, const std::string& AEntete, int32_t ALargeur) {
    return ColonneEleve(P + ANom, (AEntete + r).c_str(), ALargeur);
  };
  // These 25 rows come out in display order. Every name carries the prefix P, by which
  // `CategoriesEleves` finds them again.
  return {c("Civilite", "Civilité", 30),
          c("Nom", "Nom", 25),
          c("Prenom", "Prénom", 25),
          c("AD1", "Adresse 1", 32),
          c("AD2", "Adresse 2", 32),
          c("AD3", "Adresse 3", 32),
          c("AD4", "Adresse 4", 32),
          c("CP", "Code postal", 5),
          c("Ville", "Ville", 30),
          c("Pays", "Pays", 30),
          c("Email", "EMail", 60),
          c("Fixe", "Téléphone fixe", 20),
          c("INDIC", "Indicatif", 20),
          c("Portable", "Portable", 20),
          c("PortINDIC", "Portable avec indicatif", 40),
          c("Bureau", "Autre téléphone", 20),
          c("SMS", "Accepte les SMS", 6),
          c("Courrier", "Destinataires des courriers", 6),
          c("AdrPrive", "Adresse privé", 6),
          c("Parente", "Lien de parenté", 40),
          c("ParenteCod", "Code lien de parenté", 1),
          c("Situation", "Situation", 40),
          c("SituationCod", "Code situation", 2),
          c("Profession", "Profession", 40),
          c("ProfessionCod", "Code profession", 2)};
}

// Builds the whole list in display order: 49 rows for the pupil, then 25 for each responsible, 99
// in all. One of the 49, "Options", is only a marker: its position, after "RegimePrec" and before
// "Sms", decides where the option rows appear.
std::vector<TypeColonneEleve> ColonnesStatiques() {
  std::vector<TypeColonneEleve> colonnes = {ColonneEleve("NUMERO", "N° d'élève", 10),
                                            ColonneEleve("NOM", "Nom", 25),
                                            ColonneEleve("PRENOM", "Prénom", 25),
                                            ColonneEleve("DATEDENAIS", "Né(e) le", 10),
                                            ColonneEleve("LIEUNAISS", "Lieu de naissance", 36),
                                            ColonneEleve("NATIONALIT", "Nationalité", 30),
                                            ColonneEleve("SEXE", "Sexe", 6),
                                            ColonneEleve("NUMERONATI", "Numéro national", 16),
                                            ColonneEleve("FAMILLE", "Famille", 255),
                                            ColonneEleve("ADRESSE1", "Adresse 1", 32),
                                            ColonneEleve("ADRESSE2", "Adresse 2", 32),
                                            ColonneEleve("ADRESSE3", "Adresse 3", 32),
                                            ColonneEleve("ADRESSE4", "Adresse 4", 32),
                                            ColonneEleve("CP", "Code postal", 5),
                                            ColonneEleve("VILLE", "Ville", 30),
                                            ColonneEleve("PAYS", "Pays", 30),
                                            ColonneEleve("EMAIL", "EMail", 60),
                                            ColonneEleve("INDIC", "Indicatif", 20),
                                            ColonneEleve("PORTABLE", "Portable", 20),
                                            ColonneEleve("PORTINDIC", "Portable avec indicatif", 40),
                                            ColonneEleve("Classe", "Classe", 255),
                                            ColonneEleve("Groupe", "Groupes d'appartenance", 255),
                                            ColonneEleve("ClassePrec", "Classe prec.", 16),
                                            ColonneEleve("REDOUBLANT", "Redoublant", 6),
                                            ColonneEleve("REDOUBLANTPrec", "Redoublant prec.", 6),
                                            ColonneEleve("Formation", "Formation", 40),
                                            ColonneEleve("FormationPrec", "Formation prec.", 40),
                                            ColonneEleve("Regime", "Régime", 50),
                                            ColonneEleve("RegimePrec", "Régime prec.", 50),
                                            ColonneEleve("Options", "", 0),
                                            ColonneEleve("Sms", "Accepte les SMS", 6),
                                            ColonneEleve("ProvCode", "Code provenance", 1),
                                            ColonneEleve("ProvLib", "Provenance", 40),
                                            ColonneEleve("DateSortie", "Date de sortie de l'établissement", 10),
                                            ColonneEleve("MotifCode", "Code motif de sortie", 2),
                                            ColonneEleve("MotifLib", "Motif de sortie", 40),
                                            ColonneEleve("RegCode", "Code régime de sortie", 3),
                                            ColonneEleve("RegLib", "Régime de sortie", 255),
                                            ColonneEleve("RegCodePrec", "Code régime de sortie prec.", 3),
                                            ColonneEleve("RegLibPrec", "Régime de sortie prec.", 255),
                                            ColonneEleve("StatCode", "Code statut", 2),
                                            ColonneEleve("StatLib", "Statut", 40),
                                            ColonneEleve("StatCodePrec", "Code statut prec.", 2),
                                            ColonneEleve("StatLibPrec", "Statut prec.", 40),
                                            ColonneEleve("AdhTransp", "Adhésion transport", 6),
                                            ColonneEleve("DebutScol", "Début de scolarité", 10),
                                            ColonneEleve("FinScol", "Fin de scolarité", 10),
                                            ColonneEleve("DebutScolPrec", "Début de scolarité prec.", 10),
                                            ColonneEleve("FinScolPrec", "Fin de scolarité prec.", 10)};
  // "1" and "2" serve both as part of the prefix ("R1_") and as the number in the headings. The
  // inner loop runs over a temporary vector that lives until that loop ends, so its rows can be
  // moved out instead of copied.
  for (const char* n : {"1", "2"})
    for (TypeColonneEleve& c : ColonnesResponsable(std::string("R") + n + "_", n)) colonnes.push_back(std::move(c));
  return colonnes;
}

// Built once, during the static initialisation of the program, so the declaring of resources has
// to work that early. The list holds no translated text, which lets one list serve whatever
// language is current at each call.
const std::vector<TypeColonneEleve> GColonnesEleves = ColonnesStatiques();
// One text per school year serves twelve rows, the number being put in by `Formater`. A
// translation has to keep the "%d": without it, the twelve rows of that year would all show the
// same heading.
const TChaineRessource& GEnteteOption = DeclarerChaineRessource("ImportProduit", "Eleves_Option", "Option %d");
const TChaineRessource& GEnteteOptionPrec =
    DeclarerChaineRessource("ImportProduit", "Eleves_OptionPrec", "Option %d prec.");

// The category titles are kept as resources too, and `CategoriesEleves` loads their text at each
// call.
const TChaineRessource& GCategorieCoordonnees =
    DeclarerChaineRessource("ImportProduit", "Eleves_CatCoordonnees", "Coordonnées");
const TChaineRessource& GCategorieAnneeEnCours =
    DeclarerChaineRessource("ImportProduit", "Eleves_CatAnneeEnCours", "Année en cours");
const TChaineRessource& GCategorieAnneePrecedente =
    DeclarerChaineRessource("ImportProduit", "Eleves_CatAnneePrecedente", "Année précédente");
const TChaineRessource& GCategorieOptions = DeclarerChaineRessource("ImportProduit", "Eleves_CatOptions", "Options");
const TChaineRessource& GCategorieResponsable1 =
    DeclarerChaineRessource("ImportProduit", "Eleves_CatResponsable1", "Responsable 1");
const TChaineRessource& GCategorieResponsable2 =
    DeclarerChaineRessource("ImportProduit", "Eleves_CatResponsable2", "Responsable 2");

// Puts the number in place of the first "%d" and leaves the rest of the text as it is; a format
// without "%d" comes back unchanged. With "Option %d prec." and 3, the mark is found at position
// 7, so "Option ", "3" and " prec." are joined into "Option 3 prec.". A translation may thus place
// the number anywhere.
std::string Formater(const std::string& AFormat, int32_t ANombre) {
  const size_t d = AFormat.find("%d");
  return d == std::string::npos ? AFormat : AFormat.substr(0, d) + std::to_string(ANombre) + AFormat.substr(d + 2);
}

}  // namespace

// The 99 rows of the list become 122: the marker goes and 24 option rows take its place.
std::vector<TypeViewImportExportChamp> CatalogueEleves() {
  std::vector<TypeViewImportExportChamp> champs;
  for (const TypeColonneEleve& c : GColonnesEleves) {
    // An ordinary row is copied with its translated heading; only the marker reaches the code
    // below the `continue`.
    if (c.NomRef != "Options") {
      champs.push_back({c.NomRef, ChargerChaineRessource(*c.Entete), c.Largeur});
      continue;
    }
    const std::string option = ChargerChaineRessource(GEnteteOption);
    const std::string prec = ChargerChaineRessource(GEnteteOptionPrec);
    // The twelve options of the current year come first, then those of the previous one. The names
    // built here, "Options1" to "Options12" and "OptionsPrec1" to "OptionsPrec12", have to stay
    // equal to those built in `CategoriesEleves`.
    for (int32_t k = 1; k <= 12; ++k) champs.push_back({Formater("Options%d", k), Formater(option, k), 30});
    for (int32_t k = 1; k <= 12; ++k) champs.push_back({Formater("OptionsPrec%d", k), Formater(prec, k), 30});
  }
  return champs;
}

// Gives pairs of row name and category title, 157 in all. A row may stand in two categories, as
// "R1_AD1" does under the contact details and under its responsible, or in none, as "NOM" or
// "SEXE". The lists of names below repeat those of `ColonnesStatiques` by hand, so a row renamed
// there has to be renamed here.
std::vector<TypeViewImportExportChampCategorie> CategoriesEleves() {
  const std::string coordonnees = ChargerChaineRessource(GCategorieCoordonnees);
  const std::string enCours = ChargerChaineRessource(GCategorieAnneeEnCours);
  const std::string precedente = ChargerChaineRessource(GCategorieAnneePrecedente);
  std::vector<TypeViewImportExportChampCategorie> categories;
  for (const char* n : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4", "CP", "VILLE", "PAYS", "EMAIL", "INDIC",
                        "PORTABLE", "PORTINDIC", "Sms"})
    categories.push_back({n, coordonnees});
  for (const char* n : {"Classe", "Groupe", "REDOUBLANT", "Formation", "Regime", "RegCode", "RegLib", "StatCode",
                        "StatLib", "DebutScol", "FinScol"})
    categories.push_back({n, enCours});
  for (const char* n : {"ClassePrec", "REDOUBLANTPrec", "FormationPrec", "RegimePrec", "RegCodePrec", "RegLibPrec",
                        "StatCodePrec", "StatLibPrec", "DebutScolPrec", "FinScolPrec"})
    categories.push_back({n, precedente});
  // Pointers, because C++ has no arrays of references. Index 0 goes with the prefix "R1_" and
  // index 1 with "R2_".
  const TChaineRessource* responsables[2] = {&GCategorieResponsable1, &GCategorieResponsable2};
  for (int32_t r = 0; r < 2; ++r) {
    const std::string p = "R" + std::to_string(r + 1) + "_";
    for (const char* n : {"AD1", "AD2", "AD3", "AD4", "CP", "Ville", "Pays", "Email", "Fixe", "INDIC", "Portable",
                          "PortINDIC", "Bureau"})
      categories.push_back({p + n, coordonnees});
    const std::string responsable = ChargerChaineRessource(*responsables[r]);
    // `rfind` from position 0 can only match at the start, so this is a prefix test: "R1_Nom"
    // passes for "R1_", while "Regime" and "RegCode" do not. A row added to `ColonnesResponsable`
    // gets its responsible's category by itself, but enters the contact details only if the list
    // above names it.
    for (const TypeColonneEleve& c : GColonnesEleves)
      if (c.NomRef.rfind(p, 0) == 0) categories.push_back({c.NomRef, responsable});
  }
  const std::string options = ChargerChaineRessource(GCategorieOptions);
  // Each option is listed twice, under its year and under the options, so it can be reached from
  // either category.
  for (int32_t k = 1; k <= 12; ++k) {
    categories.push_back({Formater("Options%d", k), enCours});
    categories.push_back({Formater("Options%d", k), options});
  }
  for (int32_t k = 1; k <= 12; ++k) {
    categories.push_back({Formater("OptionsPrec%d", k), precedente});
    categories.push_back({Formater("OptionsPrec%d", k), options});
  }
  return categories;
}

}  // namespace nv
