// The product's option sets read from and written to a property tree: the defaults of an empty tree, the
// values outside an enumeration, the separator's code, a second write over the first, a round trip of
// every key; and the options each import table offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/proprietes.h"
#include "exchange/import_produit/options_import_export_zyv.h"

namespace nv {
namespace NV_FICHIER {

// Every field of a set as one text, so that two sets compare at once and a difference shows its field.
std::string Champs(const TOptionsFormatImportExport& AOptions) {
  // Flags and enumerations print as integers, so false shows as 0, while the separator prints as
  // its character: a set holding the code 59 shows "separateur=;".
  return "format=" + std::to_string(AOptions.FTypeFormat) + " decimal=" + std::to_string(AOptions.FDureeEnDecimal) +
         " liste=" + std::to_string(AOptions.FOptionListe) +
         " separateur=" + std::string(1, AOptions.FSeparateurListe) +
         " fermer=" + std::to_string(AOptions.FFermerApresAction);
}
std::string Champs(const TOptionsFormatImportZYV& AOptions) {
  // The cast selects the overload for the base set; without it the call would choose this same
  // function again and never end.
  return Champs(static_cast<const TOptionsFormatImportExport&>(AOptions)) +
         " sequence=" + std::to_string(AOptions.FDureeEnSequence);
}
std::string Champs(const TOptionsFormatExportZYV& AOptions) {
  // The domain number is part of this text although it is not stored in the tree, so a test
  // comparing a set read back must first give both sides the same number.
  return Champs(static_cast<const TOptionsFormatImportExport&>(AOptions)) +
         " nomComplet=" + std::to_string(AOptions.FNomCompletTDOptions) +
         " classeSeule=" + std::to_string(AOptions.FClasseSeule) +
         " composantes=" + std::to_string(AOptions.FAvecComposantes) +
         " domaine=" + std::to_string(AOptions.FNumDomaine);
}

// The names of a tree's entries, in its order.
std::vector<std::string> Cles(const TProprietes& AProprietes) {
  std::vector<std::string> cles;
  for (int i = 0; i < AProprietes.NbProprietes(); ++i) {
    std::string nom;
    // GetPropNumero fills both variables, but the value is dropped: the list serves to show which
    // keys exist, and a key present twice would appear twice.
    TProprietes::TypeValeurProp valeur;
    AProprietes.GetPropNumero(i, nom, valeur);
    cles.push_back(nom);
  }
  return cles;
}

TEST(OptionsImportExportZYV, AnEmptyTreeGivesANewImportSetAndANewExportSetButForTwoDefaults) {
  TProprietes vide;
  // The set starts away from its defaults, so a reading that merely left absent keys alone would
  // fail the comparison below.
  TOptionsFormatImportZYV import;
  import.FDureeEnSequence = true;
  import.FSeparateurListe = ';';
  import.LireOptions(&vide);
  EXPECT_EQ(Champs(import), Champs(TOptionsFormatImportZYV()));
  // The literal text pins the defaults themselves; the comparison above would still pass if the
  // constructor and the reading changed together.
  EXPECT_EQ(Champs(TOptionsFormatImportZYV()), "format=0 decimal=0 liste=0 separateur=, fermer=0 sequence=0");

  TOptionsFormatExportZYV lu;
  lu.FNumDomaine = 7;  // never read: kept as it was
  lu.LireOptions(&vide);
  // For the export set, reading an empty tree differs from constructing: the list mode goes from 3
  // to 0 and the components switch from 0 to 1. The expected set is therefore a new one with these
  // two fields changed, plus the domain number set above.
  TOptionsFormatExportZYV attendu;
  attendu.FOptionListe = tfelValeurUnique;
  attendu.FAvecComposantes = true;
  attendu.FNumDomaine = 7;
  EXPECT_EQ(Champs(lu), Champs(attendu));
  EXPECT_EQ(Champs(TOptionsFormatExportZYV()),
            "format=0 decimal=0 liste=3 separateur=, fermer=0 nomComplet=0 classeSeule=0 composantes=0 domaine=0");
}

// Stored values and what each set reads of them.
TEST(OptionsImportExportZYV, StoredValuesOutsideTheirEnumerationOrAsACharacterCode) {
  struct Cas {
    const char* Cle;
    int32_t Stocke;
    const char* Attendu;  // the import set's fields
  };
  // Format 2 is kept while 5 and -1 fall back to 0; list mode 3 is kept while 4 and -1 fall back
  // to 0. The separator is stored as a character code, so 59 reads as ";" and 124 as "|".
  const Cas cas[] = {
      {"FORMATCIBLE", 5, "format=0 decimal=0 liste=0 separateur=, fermer=0 sequence=0"},
      {"FORMATCIBLE", -1, "format=0 decimal=0 liste=0 separateur=, fermer=0 sequence=0"},
      {"FORMATCIBLE", 2, "format=2 decimal=0 liste=0 separateur=, fermer=0 sequence=0"},
      {"MODEDEPLOIEMENTLISTE", -1, "format=0 decimal=0 liste=0 separateur=, fermer=0 sequence=0"},
      {"MODEDEPLOIEMENTLISTE", 4, "format=0 decimal=0 liste=0 separateur=, fermer=0 sequence=0"},
      {"MODEDEPLOIEMENTLISTE", 3, "format=0 decimal=0 liste=3 separateur=, fermer=0 sequence=0"},
      {"SEPARATEURLISTE", 59, "format=0 decimal=0 liste=0 separateur=; fermer=0 sequence=0"},
      {"SEPARATEURLISTE", 124, "format=0 decimal=0 liste=0 separateur=| fermer=0 sequence=0"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.Cle) + "=" + std::to_string(c.Stocke));
    // A new tree per case holds a single key, so the other fields of the expected text show what
    // absent keys give.
    TProprietes props;
    props.Ajouter(c.Cle, TProprietes::TypeValeurProp::DepuisInteger(c.Stocke));
    TOptionsFormatImportZYV import;
    import.LireOptions(&props);
    EXPECT_EQ(Champs(import), c.Attendu);
    // The export set reads the shared keys alike.
    TOptionsFormatExportZYV export_;
    export_.LireOptions(&props);
    // The casts limit both texts to the five shared fields. They agree on the list mode too, since
    // an absent key reads as 0 in both sets even though a new export set starts at 3.
    EXPECT_EQ(Champs(static_cast<TOptionsFormatImportExport&>(export_)),
              Champs(static_cast<TOptionsFormatImportExport&>(import)));
  }
}

TEST(OptionsImportExportZYV, TwoWritesLeaveOnePropertyPerKeyAndTheSecondValues) {
  TProprietes props;
  // A property foreign to the options must survive both writes.
  props.Ajouter("AUTRE", TProprietes::TypeValeurProp::DepuisString("gardée"));
  TOptionsFormatImportZYV import;
  import.EcrireOptions(&props);
  import.FTypeFormat = ieFormatNatif;
  import.FDureeEnDecimal = true;
  import.FOptionListe = tfelUneParLigne;
  import.FSeparateurListe = ';';
  import.FFermerApresAction = true;
  import.FDureeEnSequence = true;
  import.EcrireOptions(&props);
  // Six option keys and the foreign one: a second write that added instead of replacing would
  // lengthen this list.
  EXPECT_EQ(Cles(props), (std::vector<std::string>{"AUTRE", "DUREEENDECIMAL", "DUREEENSEQUENCE", "FERMERAPRESACTION",
                                                   "FORMATCIBLE", "MODEDEPLOIEMENTLISTE", "SEPARATEURLISTE"}));
  // The fallback 0 differs from the expected code of ";", so a missing key cannot pass for a
  // stored one.
  EXPECT_EQ(props.Get("SEPARATEURLISTE", int32_t{0}), 59);
  EXPECT_TRUE(props.Get("DUREEENSEQUENCE", false));  // a switch is a Boolean property
  TOptionsFormatImportZYV relu;
  relu.LireOptions(&props);
  EXPECT_EQ(Champs(relu), Champs(import));

  TProprietes exportees;
  TOptionsFormatExportZYV export_;
  export_.EcrireOptions(&exportees);
  export_.FNomCompletTDOptions = true;
  export_.FClasseSeule = true;
  // An absent key would read as true here, so getting false back proves that the switch was stored
  // and read.
  export_.FAvecComposantes = false;
  export_.FOptionListe = tfelUneParColonne;
  export_.FNumDomaine = 9;
  export_.EcrireOptions(&exportees);
  // Eight keys, none of them for the domain number.
  EXPECT_EQ(Cles(exportees), (std::vector<std::string>{"AVECCOMPOSANTESGROUPE", "CLASSESEULE", "DUREEENDECIMAL",
                                                       "FERMERAPRESACTION", "FORMATCIBLE", "MODEDEPLOIEMENTLISTE",
                                                       "NOMCOMPLETTDOPTIONS", "SEPARATEURLISTE"}));
  TOptionsFormatExportZYV reluExport;
  reluExport.LireOptions(&exportees);
  reluExport.FNumDomaine = 9;  // not stored
  EXPECT_EQ(Champs(reluExport), Champs(export_));
  // A null tree: nothing read, nothing written.
  export_.LireOptions(nullptr);
  // The write passes by returning normally; the comparison after it shows that the null reading
  // left the fields as they were.
  export_.EcrireOptions(nullptr);
  EXPECT_EQ(Champs(reluExport), Champs(export_));
}

TEST(OptionsImportExportZYV, EachImportTableOffersItsOptions) {
  auto texte = [](const std::optional<TSetOptionsImport>& AOptions) {
    // No entry and an empty set are different answers: "Groupes" gives "absente", whereas "Salles"
    // has an entry without options and gives an empty text.
    if (!AOptions) return std::string("absente");
    std::string t;
    // This list fixes the order of the names, whatever the set's own order, and each name keeps
    // its trailing space, hence "liste decimal " below.
    for (auto [option, nom] : {std::pair{toiAvecListe, "liste "}, std::pair{toiDureeEnDecimal, "decimal "},
                               std::pair{toiPlanning, "planning "}, std::pair{toiDureeEnSequence, "sequence "}})
      if (AOptions->Contient(option)) t += nom;
    return t;
  };
  // The lookup respects case: "Matieres" is found, "matieres" is not.
  const std::pair<const char*, const char*> cas[] = {
      {"Matieres", "liste "},
      {"Classes", "liste decimal "},
      {"Enseignants", "liste decimal "},
      {"Etudiants", "liste decimal "},
      {"Salles", ""},
      {"Cours", "liste sequence "},
      {"MEF", "decimal "},
      {"Planning", "liste planning "},
      {"matieres", "absente"},
      {"Groupes", "absente"},
  };
  for (const auto& [cle, attendu] : cas) EXPECT_EQ(texte(OptionsDeTableImport(cle)), attendu) << cle;
  // Eight matches the tables found above, so a table added to the product fails here until it gets
  // its own case.
  EXPECT_EQ(OptionsDesTablesImport().size(), 8u);
}

}  // namespace NV_FICHIER
}  // namespace nv
