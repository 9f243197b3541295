/*
 * Converts imported text into typed field values, from plain strings and numbers to durations,
 * lists, rooms and multi-part texts. A `SetFrom` reads the text and checks it against the field's
 * limits; without `AAutoCorrection` a refused value raises, with it a corrected value or
 * `FValDefaut` is stored. An empty text in a mandatory field can raise in both modes. String-like
 * fields share `AppliquerReglesChaine`, then split or look up the resulting `FVal`. The family
 * field needs `InitialiserImport` before its values arrive, because that call decides whether it
 * is one list or a composite of lists.
 */
#include "exchange/importexport/champs_types_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/chaines.h"
#include "core/encodage.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "exchange/importexport/import_export.h"
#include "exchange/importexport/lignes_delimitees.h"

namespace nv {

namespace {

// Words the Boolean field accepts beside 1 and 0. Its constructor loads them, so they are looked
// up once per field built, not once per value read.
const TChaineRessource& GMotOui = DeclarerChaineRessource("ImportExport", "BooleenOui", "OUI");
const TChaineRessource& GMotNon = DeclarerChaineRessource("ImportExport", "BooleenNon", "NON");
const TChaineRessource& GMotO = DeclarerChaineRessource("ImportExport", "BooleenO", "O");
const TChaineRessource& GMotN = DeclarerChaineRessource("ImportExport", "BooleenN", "N");
const TChaineRessource& GMotVrai = DeclarerChaineRessource("ImportExport", "BooleenVrai", "VRAI");
const TChaineRessource& GMotFaux = DeclarerChaineRessource("ImportExport", "BooleenFaux", "FAUX");
const TChaineRessource& GMotV = DeclarerChaineRessource("ImportExport", "BooleenV", "V");
const TChaineRessource& GMotF = DeclarerChaineRessource("ImportExport", "BooleenF", "F");
const TChaineRessource& GMsgConversionEntier =
    DeclarerChaineRessource("ImportExport", "ConversionEntier", "'%s' n'est pas une valeur entière correcte");

// Counted in characters. The limit cuts what follows a `<...>` head, for families as well as
// rooms; a text without such a head is not cut by it.
constexpr size_t LongueurMaxSalle = 255;

// Characters of a UTF-8 text, and its first ANombre characters.
int32_t NombreCaracteres(std::string_view ATexte) { return static_cast<int32_t>(NombreCaracteresUtf8(ATexte)); }

// Cuts between characters, not inside one: bytes of the form 10xxxxxx continue a UTF-8 character
// and are not counted. For "été" and 2, the third character starts at offset 3, so the 3 bytes of
// "ét" are returned. A text of ANombre characters or fewer comes back whole.
std::string PremiersCaracteres(std::string_view ATexte, int32_t ANombre) {
  int32_t vus = 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if ((static_cast<unsigned char>(ATexte[i]) & 0xC0) == 0x80) continue;
    if (vus++ == ANombre) return std::string(ATexte.substr(0, i));
  }
  return std::string(ATexte);
}

// The empty-value rule of the date, duration and integer fields: raises, or lets the default stand.
void RefuserValeurVide(const TChampImportExport& AChamp, bool AAutoCorrection) {
  // Correction does not help an effectively mandatory field: it raises in both modes. A mandatory
  // field inside an optional group raises without correction only, and for an optional field the
  // function returns, after which the callers store their default.
  if (AChamp.EstEffectivementObligatoire()) throw EExceptionImportExportChaineObligatoireVide(AChamp.FNom);
  if (AChamp.FEstObligatoire && !AAutoCorrection) throw EExceptionImportExportChaineVide(AChamp.FNom);
}

// The whole text must be a number: blanks, trailing characters and values beyond 32 bits give
// false. The leading "+" is removed because `std::from_chars` does not accept one.
bool LireEntier(std::string_view ATexte, int32_t& AValeur) {
  if (!ATexte.empty() && ATexte[0] == '+') ATexte.remove_prefix(1);
  if (ATexte.empty()) return false;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
  return erreur == std::errc() && fin == ATexte.data() + ATexte.size();
}

// The platform's integer conversion: EConvertError for a text that is not an integer.
int32_t EntierOuErreur(std::string_view ATexte) {
  int32_t valeur = 0;
  if (!LireEntier(ATexte, valeur))
    throw EConvertError(FormaterMessage(ChargerChaineRessource(GMsgConversionEntier), {ATexte}));
  return valeur;
}

// Rewrites `ASeparateur` as "." for `std::from_chars`, and refuses a "." that is not the separator
// asked for, so "1.5" read with "," gives false instead of a guess. Outer blanks are dropped, but
// a blank between digits is refused.
bool LireReel(std::string_view ATexte, char ASeparateur, double& AValeur) {
  const std::string_view texte = Rogner(ATexte);
  std::string copie;
  for (char c : texte) {
    if (c == ASeparateur)
      copie += '.';
    else if (c == '.' || !(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
    else
      copie += c;
  }
  std::string_view chiffres = copie;
  if (!chiffres.empty() && chiffres[0] == '+') chiffres.remove_prefix(1);
  if (chiffres.empty()) return false;
  const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), AValeur);
  return erreur == std::errc() && fin == chiffres.data() + chiffres.size() && std::isfinite(AValeur);
}

// Fifteen significant digits keep a bound such as 0.1 from showing binary rounding noise; the
// point is then replaced by the decimal separator in force.
std::string ReelEnTexte(double AValeur) {
  char texte[40];
  std::snprintf(texte, sizeof texte, "%.15g", AValeur);
  std::string resultat = texte;
  for (char& c : resultat)
    if (c == '.') c = FormatsChamps().SeparateurDecimal;
  return resultat;
}

// -1 is the mark of an absent date bound, which the out-of-bounds exception receives as an empty
// text.
std::string DateOuVide(TDateTime ADate) { return ADate == -1 ? std::string() : DateEnChaineCourte(ADate); }

// Splits "<Head> rest" at the first ">": "<Sciences> Labo 2" gives "Sciences" and "Labo 2". A text
// that does not start with "<", or has no ">", goes whole into AReste with an empty head, so
// callers need no separate case for it.
void DecouperEntreChevrons(const std::string& AValeur, std::string& ATete, std::string& AReste) {
  const std::string_view texte = Rogner(AValeur);
  const size_t chevron = texte.find('>');
  if (!texte.empty() && texte[0] == '<' && chevron != std::string_view::npos) {
    ATete = std::string(Rogner(texte.substr(1, chevron - 1)));
    AReste = PremiersCaracteres(Rogner(texte.substr(chevron + 1)), LongueurMaxSalle);
  } else {
    ATete.clear();
    AReste = std::string(texte);
  }
}

std::string Joindre(const std::vector<std::string>& ALignes, std::string_view ASeparateur) {
  std::string texte;
  for (size_t i = 0; i < ALignes.size(); ++i) {
    if (i > 0) texte += ASeparateur;
    texte += ALignes[i];
  }
  return texte;
}

}  // namespace

// ---- String ------------------------------------------------------------------------------------------

void TChampImportString::AppliquerReglesChaine(const std::string& AVal, bool AAutoCorrection) {
  // The raw text is stored first and the steps below work on `FVal` in place. When one of them
  // raises, `FVal` still holds the text as received.
  FVal = AVal;
  if (FVal.empty()) {
    if (EstEffectivementObligatoire()) throw EExceptionImportExportChaineObligatoireVide(FNom);
    if (!FAccepterChaineVide) {
      // Correction needs a default to put in place of the empty text; with an empty default the
      // value is refused in both modes.
      if (!AAutoCorrection || FValDefaut.empty()) throw EExceptionImportExportChaineVide(FNom);
      FVal = FValDefaut;
    }
  }
  // Trimming comes before the length checks so that outer blanks do not count: with a maximum of
  // 2, " ab " is corrected to "ab", not to " a".
  if (FTrim) {
    const std::string_view rogne = Rogner(FVal);
    if (rogne.size() != FVal.size()) {
      if (!AAutoCorrection) throw EExceptionImportExportTrim(FVal);
      FVal = std::string(rogne);
    }
  }
  // Lengths are in characters, not bytes, and a limit of 0 means no limit.
  if (FLongueurMax > 0 && NombreCaracteres(FVal) > FLongueurMax) {
    if (!AAutoCorrection) throw EExceptionImportExportChaineTropLongue(FVal, FLongueurMax);
    FVal = PremiersCaracteres(FVal, FLongueurMax);
  }
  // An empty text that the field accepts is exempt from the minimum; otherwise an optional field
  // with a minimum could not be left blank. A short text cannot be mended by cutting, so the
  // default replaces it.
  if (FLongueurMin > 0 && NombreCaracteres(FVal) < FLongueurMin && !(FVal.empty() && FAccepterChaineVide)) {
    if (!AAutoCorrection) throw EExceptionImportExportChaineTropCourte(FVal, FLongueurMin);
    FVal = FValDefaut;
  }
}

void TChampImportString::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                 bool AAutoCorrection) {
  if (EstFormatTexte(AFormat)) AppliquerReglesChaine(AVal, AAutoCorrection);
}

// ---- Numbers and dates -------------------------------------------------------------------------------

void TChampImportInteger::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                  bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  // The text is not trimmed here: a lone blank is not empty and goes on to the format check, which
  // refuses it.
  if (AVal.empty()) {
    RefuserValeurVide(*this, AAutoCorrection);
    FVal = FValDefaut;
    return;
  }
  int32_t valeur = 0;
  if (!LireEntier(AVal, valeur)) {
    if (!AAutoCorrection) throw EExceptionImportExportFormatEntier(AVal);
    FVal = FValDefaut;
    return;
  }
  // INT32_MIN and INT32_MAX stand for "no bound", and the exception gets an empty text for such a
  // side. A corrected value goes to the default, not to the nearest bound as durations do.
  const bool sousMin = FValMin != INT32_MIN && valeur < FValMin;
  const bool surMax = FValMax != INT32_MAX && valeur > FValMax;
  if (sousMin || surMax) {
    if (!AAutoCorrection)
      throw EExceptionImportExportHorsBornes(AVal, FValMin != INT32_MIN ? std::to_string(FValMin) : std::string(),
                                             FValMax != INT32_MAX ? std::to_string(FValMax) : std::string());
    FVal = FValDefaut;
    return;
  }
  FVal = valeur;
}

void TChampImportDouble::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                 bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  const char separateur = FormatsChamps().SeparateurDecimal;
  double valeur = 0;
  // The second try swaps comma and point, so "1,5" and "1.5" are both read as 1.5 whichever
  // separator is in force. A text holding both, such as "1.234,5", fails both tries. An empty text
  // fails too and is treated as a format error, without the empty-value rule of the integer field.
  if (!LireReel(AVal, separateur, valeur) && !LireReel(AVal, separateur == ',' ? '.' : ',', valeur)) {
    if (!AAutoCorrection) throw EExceptionImportExportFormatDouble(AVal);
    FVal = FValDefaut;
    return;
  }
  // A maximum of 0 or less means no maximum, and there is no lower bound, so negative numbers
  // pass.
  if (FValMax > 0 && valeur > FValMax) {
    if (!AAutoCorrection) throw EExceptionImportExportHorsBornes(AVal, std::string(), ReelEnTexte(FValMax));
    FVal = FValDefaut;
    return;
  }
  FVal = valeur;
}

// The format argument is not consulted: the text is read as a date whatever the format says,
// unlike the number fields, which leave their value alone when the format is not text.
void TChampImportDate::SetFrom(const std::string& AVal, const TOptionsFormatImportExport*, bool AAutoCorrection) {
  const std::string texte(Rogner(AVal));
  if (texte.empty()) {
    RefuserValeurVide(*this, AAutoCorrection);
    FVal = FValDefaut;
    return;
  }
  TDateTime date = 0;
  if (!TryChaineEnDate(texte, date)) {
    if (!AAutoCorrection) throw EExceptionImportExportFormatDate(texte);
    FVal = FValDefaut;
    return;
  }
  // Each bound is skipped when it is -1, so a field may have one side limited and the other open.
  // The bounds themselves are accepted.
  if ((FValMin != -1 && date < FValMin) || (FValMax != -1 && date > FValMax)) {
    if (!AAutoCorrection) throw EExceptionImportExportHorsBornes(texte, DateOuVide(FValMin), DateOuVide(FValMax));
    FVal = FValDefaut;
    return;
  }
  FVal = date;
}

// ---- Durations ---------------------------------------------------------------------------------------

double TValeursSpecialesDuree::GetValeur(const std::string& ACle) const {
  const auto trouve = FCouples.find(ACle);
  return trouve == FCouples.end() ? -1.0 : trouve->second;
}

// -1.0 is what `GetValeur` answers for an unknown key, so it cannot be stored as a value; setting
// it removes the key instead.
void TValeursSpecialesDuree::SetValeur(const std::string& ACle, double AValeur) {
  if (AValeur == -1.0)
    FCouples.erase(ACle);
  else
    FCouples[ACle] = AValeur;
}

// The "." is also an hour separator for `LireDuree`, so a bound shown as "1.15" in a refusal can
// be typed back as 75 minutes.
std::string DureeEnHeuresPointMinutes(TypeDuree ADuree) {
  return TFormateurDureeEnHeuresEtMinutes(".", "", FormatsChamps().SeparateurMilliers).DureeEnChaine(ADuree);
}

void TChampImportDuree::AjouterValeurSpeciale(const std::string& AValeur, TypeDuree ADuree) {
  FValeursSpeciale.SetValeur(AValeur, ADuree.EnJours());
}

// Reads an optional sign, then digits with at most one separator, whose kind decides the meaning:
// "2" is 2 hours, "1.15" or "1:15" is 75 minutes, and "1,25" is 1.25 hours, also 75 minutes. It
// answers false for a stray character, a second separator or 60 minutes and more; a missing or too
// large number raises EConvertError instead.
bool TChampImportDuree::LireDuree(std::string_view ATexte, TypeDuree& ADuree) {
  bool negatif = false;
  if (!ATexte.empty() && (ATexte[0] == '+' || ATexte[0] == '-')) {
    negatif = ATexte[0] == '-';
    ATexte.remove_prefix(1);
  }
  const TypeFormatsChamps& formats = FormatsChamps();
  size_t position = std::string_view::npos;
  bool heuresMinutes = false;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (c >= '0' && c <= '9') continue;
    const bool separateurHeure = c == '.' || c == formats.SeparateurHeure;
    // The start-up decimal separator stays accepted after `DefinirFormatsChamps` has put another
    // one in force.
    const bool separateurDecimal = c == formats.SeparateurDecimal || c == FormatsChampsDemarrage().SeparateurDecimal;
    if ((!separateurHeure && !separateurDecimal) || position != std::string_view::npos) return false;
    position = i;
    // The hour reading wins when a character is both separators: with "." as the decimal
    // separator, "1.50" is still 1 hour 50.
    heuresMinutes = separateurHeure;
  }
  TypeDuree duree;
  if (position == std::string_view::npos) {
    duree = TypeDuree::CreerDepuisEntier(EntierOuErreur(ATexte), TypeDuree::UnitesHeures);
  } else {
    const int32_t heures = EntierOuErreur(ATexte.substr(0, position));
    const std::string_view suite = ATexte.substr(position + 1);
    if (heuresMinutes) {
      // The part after the separator is a count of minutes, not a fraction: "1.5" is 1 hour 5
      // minutes.
      const int32_t minutes = EntierOuErreur(suite);
      if (minutes >= 60) return false;
      // Widening to 64 bits before the product keeps a large hour count from overflowing 32 bits.
      duree = TypeDuree::CreerDepuisEntier(int64_t{heures} * 60 + minutes, TypeDuree::UnitesMinutes);
    } else {
      // Called for its check alone: an empty or too large fraction raises here, before `std::stod`
      // reads the digits.
      EntierOuErreur(suite);
      const double fraction = std::stod("0." + std::string(suite));
      // The duration is held to a hundredth of an hour: "1,333" gives 133 hundredths.
      duree = TypeDuree::CreerDepuisCentiemesDHeure(std::nearbyint((heures + fraction) * 100));
    }
  }
  // The sign is applied to the finished duration, so "-1.15" is minus 75 minutes and not minus 60
  // plus 15.
  ADuree = negatif ? duree * -1.0 : duree;
  return true;
}

void TChampImportDuree::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                bool AAutoCorrection) {
  // A format other than text is handled as an empty value: the field goes to its default or
  // raises, where most fields here would keep what they had.
  const std::string texte = EstFormatTexte(AFormat) ? std::string(Rogner(AVal)) : std::string();
  if (texte.empty()) {
    RefuserValeurVide(*this, AAutoCorrection);
    FVal = FValDefaut;
    return;
  }
  // Special values are looked up before parsing, so a registered word need not look like a
  // duration. A match skips the bounds and the time step.
  const double special = FValeursSpeciale.GetValeur(texte);
  if (special != -1.0) {
    FVal = TypeDuree::Create(special);
    return;
  }
  TypeDuree duree;
  if (!LireDuree(texte, duree)) {
    if (!AAutoCorrection)
      throw EExceptionImportExportDureeIncorrecte(texte[0] == '+' || texte[0] == '-' ? texte.substr(1) : texte);
    FVal = FValDefaut;
    return;
  }
  // An infinite duration means no bound on that side.
  const bool sousMin = !FValMin.EstInfinie() && FValMin > duree;
  const bool surMax = !FValMax.EstInfinie() && FValMax < duree;
  if (sousMin || surMax) {
    if (!AAutoCorrection)
      throw EExceptionImportExportHorsBornes(texte, FValMin.EstInfinie() ? "" : DureeEnHeuresPointMinutes(FValMin),
                                             FValMax.EstInfinie() ? "" : DureeEnHeuresPointMinutes(FValMax));
    // Correction moves the duration to the bound it crossed, keeping it as near as possible to the
    // text.
    duree = sousMin ? FValMin : FValMax;
  }
  if (!FDureePasHoraire.EstInfinie() && FDureePasHoraire > 0.0) {
    // Rounds to the nearest multiple of the step, starting from the duration already brought
    // within the bounds. With a 15-minute step, 70 minutes is 4.67 steps, rounded to 5, which
    // gives 75.
    const TypeDuree multiple = FDureePasHoraire * std::nearbyint(duree / FDureePasHoraire);
    if (!(duree == multiple)) {
      if (!AAutoCorrection)
        throw EExceptionImportExportDureeMultiplePasHoraire(texte, DureeEnHeuresPointMinutes(FDureePasHoraire));
      duree = multiple;
    }
  }
  FVal = duree;
}

// ---- Lists, enumerations, Booleans -------------------------------------------------------------------

void TChampImportListe::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  DecouperLigneDelimitee(AVal, AFormat ? AFormat->FSeparateurListe : '\0', FVal);
  std::vector<std::string> lignes;
  // A size of 0 means no limit. Without correction the loop notes each overlong value and goes on,
  // so that one exception reports them together.
  if (FTailleMax > 0)
    for (std::string& valeur : FVal) {
      if (NombreCaracteres(valeur) <= FTailleMax) continue;
      if (AAutoCorrection)
        valeur = PremiersCaracteres(valeur, FTailleMax);
      else
        lignes.push_back(MessageValeurTropLongue(valeur, FTailleMax));
    }
  // Empty entries are removed after the split, which shifts the indexes of the entries that
  // follow.
  if (!FAvecBlancAutorise) std::erase_if(FVal, [](const std::string& AValeur) { return AValeur.empty(); });
  // Raised last, when `FVal` is already filled: the list remains readable after the exception,
  // with its overlong values uncut.
  if (!lignes.empty()) throw EExceptionImportStatut(Joindre(lignes, SautDeLigneImport), SEI_Modification, AVal);
}

// Blanks are trimmed on reading, not in `FVal`; an index outside the list gives an empty text.
std::string TChampImportListe::GetValeur(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= GetNbValeurs()) return {};
  return std::string(Rogner(FVal[static_cast<size_t>(AIndex)]));
}

// Membership in the accepted list decides, not a comparison with the default: a default that is
// itself in the list counts as given.
bool TChampImportEnumere::ValeurEstRenseignee() {
  for (const auto& [valeur, objet] : FListeValeurs)
    if (valeur == FVal) return true;
  return false;
}

// Duplicates are kept; `GetValeurObjet` answers the object of the first matching pair.
void TChampImportEnumere::AjouterValeur(const std::string& AValeur, TObject* AObjet) {
  FListeValeurs.emplace_back(AValeur, AObjet);
}

TObject* TChampImportEnumere::GetValeurObjet() const {
  for (const auto& [valeur, objet] : FListeValeurs)
    if (valeur == FVal) return objet;
  return nullptr;
}

void TChampImportEnumere::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                  bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  // The string rules run first, so the look-up sees the trimmed or cut text, and an empty text may
  // already have raised or become the default.
  AppliquerReglesChaine(AVal, AAutoCorrection);
  for (const auto& [valeur, objet] : FListeValeurs)
    if (MemesNomsChamps(valeur, FVal)) return;
  if (!AAutoCorrection) {
    std::vector<std::string> valeurs;
    for (const auto& [valeur, objet] : FListeValeurs) valeurs.push_back(valeur);
    throw EExceptionImportExportEnumere(ListeValeursAcceptees(valeurs));
  }
  FVal = FValDefaut;
}

TChampImportBoolean::TChampImportBoolean(std::string ANom, bool AObligatoire)
    : TChampImport(std::move(ANom), AObligatoire) {
  FListeValeurs = {{"1", true},
                   {"0", false},
                   {ChargerChaineRessource(GMotOui), true},
                   {ChargerChaineRessource(GMotNon), false},
                   {ChargerChaineRessource(GMotO), true},
                   {ChargerChaineRessource(GMotN), false},
                   {ChargerChaineRessource(GMotVrai), true},
                   {ChargerChaineRessource(GMotFaux), false},
                   {ChargerChaineRessource(GMotV), true},
                   {ChargerChaineRessource(GMotF), false}};
}

void TChampImportBoolean::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                  bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  const std::string_view texte = Rogner(AVal);
  // Case and outer blanks do not matter: " oui " is true. An empty text has no rule of its own
  // here and is treated like an unknown word, refused or replaced by the default.
  for (const auto& [mot, valeur] : FListeValeurs)
    if (MemesNomsChamps(mot, texte)) {
      FVal = valeur;
      return;
    }
  if (!AAutoCorrection) {
    std::vector<std::string> mots;
    for (const auto& [mot, valeur] : FListeValeurs) mots.push_back(mot);
    throw EExceptionImportExportEnumere(ListeValeursAcceptees(mots));
  }
  FVal = FValDefaut;
}

// ---- Families and rooms ------------------------------------------------------------------------------

void TChampImportFamille::InitialiserImport(TCorrespondanceImport* ACorresp) {
  FNbCreationFamille = 0;
  FNbCreationSousFamille = 0;
  std::vector<std::string> colonnes;
  // Finds the columns tied to this field, by its name or through sub-fields left by an earlier
  // import, which bear the name of their column and are recognised by their owner. The names are
  // copied before the first `Associer` call, so the loop does not run over correspondences while
  // they change.
  for (const auto& entree : ACorresp->Entrees()) {
    const TChampImportExport* champ = entree.Champ;
    if (!champ) continue;
    const bool sousChampAncien = champ->FPereComposite == this;
    if (sousChampAncien || MemesNomsChamps(champ->FNom, FNom)) colonnes.push_back(entree.Nom);
  }
  // The columns must be released before the old sub-fields are freed, or the correspondences would
  // keep pointers to deleted fields.
  for (const std::string& colonne : colonnes) ACorresp->Associer(colonne, nullptr);
  DeleteTousLesSousChamps();
  // With a single column the field receives the values in its own list and stays simple, which
  // `CreerEtAssocierFamilles` tests with `EstComposite`.
  if (colonnes.size() < 2) {
    for (const std::string& colonne : colonnes) ACorresp->Associer(colonne, this);
    return;
  }
  // With two columns or more, each gets its own list; a shared one would be refilled by each
  // column's `SetFrom` and keep the last column's values.
  for (const std::string& colonne : colonnes) {
    auto* sousChamp = Creer<TChampImportListe>(colonne, false);
    AddSousChamp(sousChamp);
    ACorresp->Associer(colonne, sousChamp);
  }
}

// Run once the values have been read: it takes them from the field's own list or, for a composite,
// from the lists of its sub-fields in column order.
void TChampImportFamille::CreerEtAssocierFamilles(uint32_t ARessource) {
  if (!EstComposite()) {
    for (int32_t i = 0; i < GetNbValeurs(); ++i) AssocierFamille(GetValeur(i), ARessource);
    return;
  }
  for (TChampImportExport* champ : FSousChamps) {
    // The sub-fields are the lists InitialiserImport made.
    auto* liste = static_cast<TChampImportListe*>(champ);
    for (int32_t i = 0; i < liste->GetNbValeurs(); ++i) AssocierFamille(liste->GetValeur(i), ARessource);
  }
}

// "<Langues> Anglais" gives the family "Langues" and the sub-family "Anglais"; a plain "Anglais"
// gives an empty family and goes whole into the sub-family.
void TChampImportFamille::DecouperFamille(const std::string& AValeur, std::string& AFamille,
                                          std::string& ASousFamille) {
  DecouperEntreChevrons(AValeur, AFamille, ASousFamille);
}

void TChampImportFamille::AssocierFamille(const std::string&, uint32_t) {}

void DecouperGroupeEtSalle(const std::string& AValeur, std::string& AGroupe, std::string& ASalle) {
  DecouperEntreChevrons(AValeur, AGroupe, ASalle);
}

// Group and room are cleared, not derived from the default that the base class handles.
void TChampImportSalle::InitialiserValeur() {
  TChampImportString::InitialiserValeur();
  FGroupe.clear();
  FSalle.clear();
}

void TChampImportSalle::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  AppliquerReglesChaine(AVal, AAutoCorrection);
  // Splits the corrected `FVal`, not the received text, so that group and room agree with the
  // stored value.
  DecouperGroupeEtSalle(FVal, FGroupe, FSalle);
}

void TChampImportSalles::InitialiserValeur() {
  TChampImportListe::InitialiserValeur();
  FGroupe.clear();
  FSalle.clear();
}

void TChampImportSalles::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                 bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
  FGroupe.clear();
  FSalle.clear();
  // Each value adds one group and one room, empty or not, so index i means the same value in the
  // three lists: "A12" and "<Nord> B3" give groups "" and "Nord", rooms "A12" and "B3".
  for (const std::string& valeur : FVal) {
    std::string groupe, salle;
    DecouperGroupeEtSalle(valeur, groupe, salle);
    FGroupe.push_back(std::move(groupe));
    FSalle.push_back(std::move(salle));
  }
}

std::string TChampImportSalles::GetGroupe(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < static_cast<int32_t>(FGroupe.size()) ? FGroupe[static_cast<size_t>(AIndex)]
                                                                      : std::string();
}

std::string TChampImportSalles::GetSalle(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < static_cast<int32_t>(FSalle.size()) ? FSalle[static_cast<size_t>(AIndex)]
                                                                     : std::string();
}

// ---- Multi and telephone -----------------------------------------------------------------------------

void TChampImportMulti::InitialiserValeur() {
  TChampImportString::InitialiserValeur();
  // Keeps one empty place per label, so that sub-values and labels share their indexes.
  FValeurs.assign(FArrayLibelle.size(), std::string());
}

void TChampImportMulti::InitSousChamps(char ASeparateur, std::vector<std::string> ALibelles,
                                       std::vector<int32_t> ATailles) {
  FMultiSepare = ASeparateur;
  FArrayLibelle = std::move(ALibelles);
  FArrayTaille = std::move(ATailles);
  // `SetFrom` reads a size for each label. Missing sizes become 0, which means no limit, and
  // surplus ones are dropped.
  FArrayTaille.resize(FArrayLibelle.size(), 0);
  // The whole text loses its maximum, since the length is checked part by part.
  FLongueurMax = 0;
  FValeurs.assign(FArrayLibelle.size(), std::string());
}

std::string TChampImportMulti::GetSousValeur(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < static_cast<int32_t>(FValeurs.size()) ? FValeurs[static_cast<size_t>(AIndex)]
                                                                       : std::string();
}

void TChampImportMulti::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  AppliquerReglesChaine(AVal, AAutoCorrection);
  const std::vector<std::string> parties = DecouperLigneDelimitee(FVal, FMultiSepare);
  const size_t nombre = FArrayLibelle.size();
  FValeurs.assign(nombre, std::string());
  for (size_t i = 0; i < nombre && i < parties.size(); ++i) {
    if (i + 1 < nombre) {
      FValeurs[i] = parties[i];
      continue;
    }
    // The last label takes whatever remains, with the separators put back: with "/" and two
    // labels, "a/b/c" gives "a" and "b/c". Labels beyond the last part stay empty.
    for (size_t j = i; j < parties.size(); ++j) FValeurs[i] += (j > i ? std::string(1, FMultiSepare) : "") + parties[j];
  }
  std::vector<std::string> lignes;
  for (size_t i = 0; i < nombre; ++i) {
    const int32_t taille = FArrayTaille[i];
    if (taille <= 0 || NombreCaracteres(FValeurs[i]) <= taille) continue;
    if (AAutoCorrection) {
      FValeurs[i] = PremiersCaracteres(FValeurs[i], taille);
    } else {
      // A part that is too long is emptied and reported while the others keep their values, so
      // they can still be read after the exception.
      FValeurs[i].clear();
      lignes.push_back(MessageSousChampTropLong(FArrayLibelle[i], taille));
    }
  }
  if (lignes.empty()) return;
  // The message lists the overlong parts, then the separator, then the label and size of each
  // expected part, so the user sees the full layout.
  std::string message;
  for (const std::string& ligne : lignes) message += ligne + SautDeLigneImport;
  message += MessageInfosChampMultiple(FMultiSepare) + SautDeLigneImport;
  for (size_t i = 0; i < nombre; ++i)
    message += (i > 0 ? SautDeLigneImport : "") + MessageSousChamp(FArrayLibelle[i], FArrayTaille[i]);
  throw EExceptionImportExportChampsMultiples(message, FVal);
}

void TChampImportTelephone::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                    bool AAutoCorrection) {
  if (!EstFormatTexte(AFormat)) return;
  const auto admis = [](char c) { return (c >= '0' && c <= '9') || c == '+'; };
  // An empty text passes this test, which leaves it to the string rules to accept or refuse.
  if (std::all_of(AVal.begin(), AVal.end(), admis)) {
    AppliquerReglesChaine(AVal, AAutoCorrection);
    return;
  }
  if (!AAutoCorrection) throw EExceptionImportExportCaractereIncorrect(AVal);
  // Correction keeps digits and "+": "01 23.45" becomes "012345". The string rules then run on the
  // filtered text, so a text with nothing left to keep meets the empty-value rule.
  std::string filtre;
  for (char c : AVal)
    if (admis(c)) filtre += c;
  AppliquerReglesChaine(filtre, AAutoCorrection);
}

}  // namespace nv
