/*
 * Builds the refusals raised on imported values: each exception fills a text resource with its
 * values and passes the base class the message, an SEI_ status telling what becomes of the value,
 * and the value or name concerned. The models are declared once at the top and loaded again for
 * each message. TexteRessourceImport does the filling for constructors and message functions
 * alike, strictly by position, so the arguments listed at a call must follow the order of the
 * marks in the model.
 */
#include "exchange/importexport/refus_import.h"

#include "core/date_heure.h"
#include "core/horloge.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

// Each use defines a reference named GMsg plus Nom, bound while this file's statics are
// initialised, and registers the text under the key Nom. Renaming an entry therefore changes its
// resource key too.
#define NV_MESSAGE_REFUS(Nom, Texte) \
  const TChaineRessource& GMsg##Nom = DeclarerChaineRessource("ImportExport", #Nom, Texte);
// %s and %d are filled alike, with text already formatted by the caller. Adding, removing or
// reordering marks in a model means changing the argument list of the code that uses it.
NV_MESSAGE_REFUS(ChaineObligatoireVide, "Le champ obligatoire \"%s\" est vide")
NV_MESSAGE_REFUS(ChaineVide, "Le champ %s est vide et sera remplacé par la valeur par défaut")
NV_MESSAGE_REFUS(Trim, "Les espaces présents au début ou à la fin de la valeur seront supprimés.")
NV_MESSAGE_REFUS(ChaineTropLongue, "La valeur \"%s\" est trop longue (%d caractères maximum)")
NV_MESSAGE_REFUS(ChaineTropCourte, "La valeur \"%s\" n'est pas assez longue (%d caractères minimum)")
NV_MESSAGE_REFUS(CaractereIncorrect, "Les caractères non numériques de la valeur \"%s\" seront supprimés.")
NV_MESSAGE_REFUS(Enumere, "La valeur doit appartenir à la liste de valeurs suivantes : %s %s")
NV_MESSAGE_REFUS(DureeIncorrecte,
                 "La valeur %s ne peut être convertie en durée.%sExemples corrects : 1%s15 pour 75 minutes ou 1%s25 "
                 "pour 75 minutes.")
NV_MESSAGE_REFUS(HorsBornes, "La valeur est hors bornes.")
NV_MESSAGE_REFUS(HorsBornesDeuxBornes, "Elle doit être supérieure ou égale à %s et inférieure ou égale à %s.")
NV_MESSAGE_REFUS(HorsBornesMinimum, "Elle doit être supérieure ou égale à %s.")
NV_MESSAGE_REFUS(HorsBornesMaximum, "Elle doit être inférieure ou égale à %s.")
NV_MESSAGE_REFUS(DureeMultiplePasHoraire, "La durée doit être un multiple du pas horaire %s")
NV_MESSAGE_REFUS(FormatDate, "Le format de date est incorrect.%sExemple correct : %s")
NV_MESSAGE_REFUS(FormatEntier, "La valeur \"%s\" n'est pas un nombre entier valide.")
NV_MESSAGE_REFUS(FormatDouble, "La valeur \"%s\" n'est pas un nombre réel valide.")
NV_MESSAGE_REFUS(SousChampTropLong, "Le champ %s est trop long (%d caractères maximum)")
NV_MESSAGE_REFUS(InfosChampMultiple, "Infos : Ce champ est un champ composé des sous-champs séparés par \"%s\"")
NV_MESSAGE_REFUS(SousChamp, "Sous-champ %s (%d caractères maximum)")
#undef NV_MESSAGE_REFUS

}  // namespace

// Walks the model once and replaces each %s or %d by the next argument. Inserted text is not
// scanned again, so a value that itself contains "%s" comes out unchanged. Marks left when the
// arguments run out stay as written, surplus arguments are ignored, and any other '%' is copied.
// The views need to last only for the call, which lets callers pass temporaries such as
// std::to_string(12).
std::string TexteRessourceImport(const TChaineRessource& AModele, std::initializer_list<std::string_view> AArguments) {
  const std::string modele = ChargerChaineRessource(AModele);
  std::string texte;
  auto argument = AArguments.begin();
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] == '%' && i + 1 < modele.size() && (modele[i + 1] == 's' || modele[i + 1] == 'd') &&
        argument != AArguments.end()) {
      texte += *argument++;
      ++i;
    } else {
      texte += modele[i];
    }
  }
  return texte;
}

// The one refusal here with SEI_PasDeSolution: a mandatory field has no default to fall back on.
// There is no value to show, so the field name takes its place in the base class.
EExceptionImportExportChaineObligatoireVide::EExceptionImportExportChaineObligatoireVide(const std::string& ANomChamp)
    : EExceptionImportStatut(TexteRessourceImport(GMsgChaineObligatoireVide, {ANomChamp}), SEI_PasDeSolution,
                             ANomChamp) {}

EExceptionImportExportChaineVide::EExceptionImportExportChaineVide(const std::string& ANomChamp)
    : EExceptionImportStatut(TexteRessourceImport(GMsgChaineVide, {ANomChamp}), SEI_ValeurDefaut, ANomChamp) {}

EExceptionImportExportTrim::EExceptionImportExportTrim(const std::string& AValeur)
    : EExceptionImportStatut(ChargerChaineRessource(GMsgTrim), SEI_Modification, AValeur) {}

EExceptionImportExportCaractereIncorrect::EExceptionImportExportCaractereIncorrect(const std::string& AValeur)
    : EExceptionImportStatut(TexteRessourceImport(GMsgCaractereIncorrect, {AValeur}), SEI_Modification, AValeur) {}

// The first mark receives the line break and the second the list, which starts on its own line.
// The list also stands where other refusals pass the value.
EExceptionImportExportEnumere::EExceptionImportExportEnumere(const std::string& AListe)
    : EExceptionImportStatut(TexteRessourceImport(GMsgEnumere, {SautDeLigneImport, AListe}), SEI_ValeurDefaut, AListe) {
}

// The two examples write 75 minutes in two ways: 1.15 is hours and minutes with a fixed point,
// while the other is decimal hours with the configured separator, 1,25 when that is a comma.
EExceptionImportExportDureeIncorrecte::EExceptionImportExportDureeIncorrecte(const std::string& AValeur)
    : EExceptionImportStatut(
          TexteRessourceImport(GMsgDureeIncorrecte, {AValeur, SautDeLigneImport, ".",
                                                     std::string(1, FormatsChampsDemarrage().SeparateurDecimal)}),
          SEI_ValeurDefaut, AValeur) {}

// The example is the current local date in short form, so it shows the expected layout without a
// fixed sample. The refused value is not in the message and goes only to the base class.
EExceptionImportExportFormatDate::EExceptionImportExportFormatDate(const std::string& AValeur)
    : EExceptionImportStatut(
          TexteRessourceImport(GMsgFormatDate, {SautDeLigneImport, DateEnChaineCourte(MaintenantLocal())}),
          SEI_ValeurDefaut, AValeur) {}

EExceptionImportExportFormatEntier::EExceptionImportExportFormatEntier(const std::string& AValeur)
    : EExceptionImportStatut(TexteRessourceImport(GMsgFormatEntier, {AValeur}), SEI_ValeurDefaut, AValeur) {}

EExceptionImportExportFormatDouble::EExceptionImportExportFormatDouble(const std::string& AValeur)
    : EExceptionImportStatut(TexteRessourceImport(GMsgFormatDouble, {AValeur}), SEI_ValeurDefaut, AValeur) {}

// The message arrives complete from the caller; no mark is replaced in it here.
EExceptionImportExportChampsMultiples::EExceptionImportExportChampsMultiples(const std::string& AMessage,
                                                                             const std::string& AValeur)
    : EExceptionImportStatut(AMessage, SEI_Modification, AValeur) {}

EExceptionImportExportChaineTropLongue::EExceptionImportExportChaineTropLongue(const std::string& AValeur,
                                                                               int32_t ALongueurMax)
    : EExceptionImportStatut(MessageValeurTropLongue(AValeur, ALongueurMax), SEI_Modification, AValeur),
      FLongueurMax(ALongueurMax) {}

// Unlike a value that is too long, which is marked as modified, one that is too short gets
// SEI_AIgnorer.
EExceptionImportExportChaineTropCourte::EExceptionImportExportChaineTropCourte(const std::string& AValeur,
                                                                               int32_t ALongueurMin)
    : EExceptionImportStatut(TexteRessourceImport(GMsgChaineTropCourte, {AValeur, std::to_string(ALongueurMin)}),
                             SEI_AIgnorer, AValeur),
      FLongueurMin(ALongueurMin) {}

namespace {
// An empty bound means no limit on that side. With "0" and "" the second line reads "Elle doit
// être supérieure ou égale à 0."; with neither bound the message stops after the line break.
std::string MessageHorsBornes(const std::string& AValMin, const std::string& AValMax) {
  std::string message = ChargerChaineRessource(GMsgHorsBornes) + SautDeLigneImport;
  // Tested before the single bounds, since either of those would return without naming the other
  // limit.
  if (!AValMin.empty() && !AValMax.empty())
    return message + TexteRessourceImport(GMsgHorsBornesDeuxBornes, {AValMin, AValMax});
  if (!AValMin.empty()) return message + TexteRessourceImport(GMsgHorsBornesMinimum, {AValMin});
  if (!AValMax.empty()) return message + TexteRessourceImport(GMsgHorsBornesMaximum, {AValMax});
  return message;
}
}  // namespace

EExceptionImportExportHorsBornes::EExceptionImportExportHorsBornes(const std::string& AValeur,
                                                                   const std::string& AValMin,
                                                                   const std::string& AValMax)
    : EExceptionImportStatut(MessageHorsBornes(AValMin, AValMax), SEI_ValeurDefaut, AValeur),
      FValMax(AValMax),
      FValMin(AValMin) {}

// The step comes already formatted, and the same text serves the message and FPasHoraire.
EExceptionImportExportDureeMultiplePasHoraire::EExceptionImportExportDureeMultiplePasHoraire(
    const std::string& AValeur, const std::string& APasHoraire)
    : EExceptionImportStatut(TexteRessourceImport(GMsgDureeMultiplePasHoraire, {APasHoraire}), SEI_Modification,
                             AValeur),
      FPasHoraire(APasHoraire) {}

// Joins the values with ", " and closes with a point, which is why the model that receives the
// list has none at its end. No value gives an empty text.
std::string ListeValeursAcceptees(const std::vector<std::string>& AValeurs) {
  std::string liste;
  for (size_t i = 0; i < AValeurs.size(); ++i) {
    const bool derniere = i + 1 == AValeurs.size();
    liste += AValeurs[i];
    liste += derniere ? "." : ", ";
    // Breaks the line after the values at index 10, 20 and so on. Index 0 is also a multiple of
    // 10, hence the lower limit, and the last value gets no break: 11 values stay on one line, 12
    // put the last on a second.
    if (!derniere && i >= 10 && i % 10 == 0) liste += SautDeLigneImport;
  }
  return liste;
}

std::string MessageValeurTropLongue(const std::string& AValeur, int32_t ALongueurMax) {
  return TexteRessourceImport(GMsgChaineTropLongue, {AValeur, std::to_string(ALongueurMax)});
}

std::string MessageSousChampTropLong(const std::string& ALibelle, int32_t ALongueurMax) {
  return TexteRessourceImport(GMsgSousChampTropLong, {ALibelle, std::to_string(ALongueurMax)});
}

std::string MessageInfosChampMultiple(char ASeparateur) {
  return TexteRessourceImport(GMsgInfosChampMultiple, {std::string(1, ASeparateur)});
}

std::string MessageSousChamp(const std::string& ALibelle, int32_t ALongueurMax) {
  return TexteRessourceImport(GMsgSousChamp, {ALibelle, std::to_string(ALongueurMax)});
}

}  // namespace nv
