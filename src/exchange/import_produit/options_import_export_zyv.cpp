#include "exchange/import_produit/options_import_export_zyv.h"

#include "app/proprietes.h"

namespace nv {

namespace {

constexpr std::string_view CleFormatCible = "FORMATCIBLE";
constexpr std::string_view CleDureeEnDecimal = "DUREEENDECIMAL";
constexpr std::string_view CleModeDeploiementListe = "MODEDEPLOIEMENTLISTE";
constexpr std::string_view CleSeparateurListe = "SEPARATEURLISTE";
constexpr std::string_view CleFermerApresAction = "FERMERAPRESACTION";
constexpr std::string_view CleDureeEnSequence = "DUREEENSEQUENCE";
constexpr std::string_view CleAccepterGestionParEleves = "GESTIONPARELEVES";
constexpr std::string_view CleNomCompletTDOptions = "NOMCOMPLETTDOPTIONS";
constexpr std::string_view CleClasseSeule = "CLASSESEULE";
constexpr std::string_view CleAvecComposantes = "AVECCOMPOSANTESGROUPE";

constexpr char SeparateurListeDefaut = ',';

// An enumeration stored as its ordinal: the default when absent or outside 0..ADernier.
template <class E>
E LireEnumere(const TProprietes& AProprietes, std::string_view ACle, E ADernier, E ADefaut) {
  const int32_t valeur = AProprietes.Get(ACle, static_cast<int32_t>(ADefaut));
  return valeur >= 0 && valeur <= static_cast<int32_t>(ADernier) ? static_cast<E>(valeur) : ADefaut;
}

// The separator stored as its character's code: the default when absent or not the code of a byte.
char LireSeparateur(const TProprietes& AProprietes) {
  const int32_t code = AProprietes.Get(CleSeparateurListe, static_cast<int32_t>(SeparateurListeDefaut));
  return code > 0 && code <= 255 ? static_cast<char>(static_cast<uint8_t>(code)) : SeparateurListeDefaut;
}

void EcrireEntier(TProprietes& AProprietes, std::string_view ACle, int32_t AValeur) {
  AProprietes.Affecter(ACle, TProprietes::TypeValeurProp::DepuisInteger(AValeur));
}
void EcrireBooleen(TProprietes& AProprietes, std::string_view ACle, bool AValeur) {
  AProprietes.Affecter(ACle, TProprietes::TypeValeurProp::DepuisBoolean(AValeur));
}

// The keys both sets hold.
void LireCommun(TOptionsFormatImportExport& AOptions, const TProprietes& AProprietes) {
  AOptions.FTypeFormat = LireEnumere(AProprietes, CleFormatCible, ieFormatXML, ieFormatString);
  AOptions.FDureeEnDecimal = AProprietes.Get(CleDureeEnDecimal, false);
  AOptions.FOptionListe = LireEnumere(AProprietes, CleModeDeploiementListe, tfelEnListe, tfelValeurUnique);
  AOptions.FSeparateurListe = LireSeparateur(AProprietes);
  AOptions.FFermerApresAction = AProprietes.Get(CleFermerApresAction, false);
}
void EcrireDebutCommun(const TOptionsFormatImportExport& AOptions, TProprietes& AProprietes) {
  EcrireEntier(AProprietes, CleFormatCible, AOptions.FTypeFormat);
  EcrireBooleen(AProprietes, CleDureeEnDecimal, AOptions.FDureeEnDecimal);
  EcrireEntier(AProprietes, CleModeDeploiementListe, AOptions.FOptionListe);
  EcrireEntier(AProprietes, CleSeparateurListe, static_cast<uint8_t>(AOptions.FSeparateurListe));
}

void InitialiserCommun(TOptionsFormatImportExport& AOptions) {
  AOptions.FTypeFormat = ieFormatString;
  AOptions.FDureeEnDecimal = false;
  AOptions.FSeparateurListe = SeparateurListeDefaut;
  AOptions.FFermerApresAction = false;
}

constexpr TypeOptionsTableImport TablesImport[] = {
    {"Matieres", "TImportMatiere", {toiAvecListe}},
    {"Classes", "TImportClasse", {toiAvecListe, toiDureeEnDecimal}},
    {"Enseignants", "TImportProfesseur", {toiAvecListe, toiDureeEnDecimal}},
    {"Etudiants", "TImportEleve", {toiAvecListe, toiDureeEnDecimal}},
    {"Salles", "TImportSalle", {}},
    {"Cours", "TImportCours", {toiAvecListe, toiDureeEnSequence}},
    {"MEF", "TImportMEF", {toiDureeEnDecimal}},
    {"Planning", "TImportPlanning", {toiAvecListe, toiPlanning}},
};

}  // namespace

TOptionsFormatImportZYV::TOptionsFormatImportZYV() {
  InitialiserCommun(*this);
  FOptionListe = tfelValeurUnique;
}

void TOptionsFormatImportZYV::LireOptions(TProprietes* AProprietes) {
  if (!AProprietes) return;
  LireCommun(*this, *AProprietes);
  FDureeEnSequence = AProprietes->Get(CleDureeEnSequence, false);
  FAccepterGestionParEleves = AProprietes->Get(CleAccepterGestionParEleves, false);
}

void TOptionsFormatImportZYV::EcrireOptions(TProprietes* AProprietes) {
  if (!AProprietes) return;
  EcrireDebutCommun(*this, *AProprietes);
  EcrireBooleen(*AProprietes, CleFermerApresAction, FFermerApresAction);
  EcrireBooleen(*AProprietes, CleDureeEnSequence, FDureeEnSequence);
}

TOptionsFormatExportZYV::TOptionsFormatExportZYV() {
  InitialiserCommun(*this);
  FOptionListe = tfelEnListe;
}

void TOptionsFormatExportZYV::LireOptions(TProprietes* AProprietes) {
  if (!AProprietes) return;
  LireCommun(*this, *AProprietes);
  FNomCompletTDOptions = AProprietes->Get(CleNomCompletTDOptions, false);
  FClasseSeule = AProprietes->Get(CleClasseSeule, false);
  FAvecComposantes = AProprietes->Get(CleAvecComposantes, true);
}

void TOptionsFormatExportZYV::EcrireOptions(TProprietes* AProprietes) {
  if (!AProprietes) return;
  EcrireDebutCommun(*this, *AProprietes);
  EcrireBooleen(*AProprietes, CleNomCompletTDOptions, FNomCompletTDOptions);
  EcrireBooleen(*AProprietes, CleFermerApresAction, FFermerApresAction);
  EcrireBooleen(*AProprietes, CleClasseSeule, FClasseSeule);
  EcrireBooleen(*AProprietes, CleAvecComposantes, FAvecComposantes);
}

std::span<const TypeOptionsTableImport> OptionsDesTablesImport() { return TablesImport; }

std::optional<TSetOptionsImport> OptionsDeTableImport(std::string_view ACleTable) {
  for (const TypeOptionsTableImport& table : TablesImport)
    if (ACleTable == table.Cle) return table.Options;
  return std::nullopt;
}

}  // namespace nv
