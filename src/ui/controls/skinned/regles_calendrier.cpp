// The rules of the month calendar and the date edit (see regles_calendrier.h).
#include "ui/controls/skinned/regles_calendrier.h"

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

// Both ends are accepted years. DateALAnnee is where this range is applied; SaisieAcceptee has its
// own, 1 to 9999.
constexpr int AnneeMinCalendrier = 1761, AnneeMaxCalendrier = 9999;

// An empty field gives false, which keeps it away from Valeur, whose std::stoi throws on an empty
// text.
bool QueDesChiffres(const std::string& ATexte) {
  return !ATexte.empty() && std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// There is one field more than there are slashes, empty ones kept: "12//" gives "12", "" and "",
// and an empty text gives one empty field.
std::vector<std::string> ChampsDate(const std::string& ATexte) {
  std::vector<std::string> champs(1);
  for (char c : ATexte) {
    if (c == '/')
      champs.emplace_back();
    else
      champs.back() += c;
  }
  return champs;
}

std::string SansBlancs(std::string ATexte) {
  ATexte.erase(std::remove(ATexte.begin(), ATexte.end(), ' '), ATexte.end());
  return ATexte;
}

// Expects digits only. Beyond six characters the value is replaced by 1000000, above the limits
// the callers test, so a long run of digits cannot overflow std::stoi.
int Valeur(const std::string& AChamp) { return AChamp.size() > 6 ? 1000000 : std::stoi(AChamp); }

// A field with the one-character rule (a digit up to AMaxUnChiffre) and its range.
bool ChampValide(const std::string& AChamp, int AMaxUnChiffre, int AMax) {
  if (!QueDesChiffres(AChamp)) return false;
  // A lone digit counts as the start of a two-digit number: with AMaxUnChiffre 3, "3" passes and
  // "4" does not, while "04" goes on to the range test. "0" passes here but "00" fails below.
  if (AChamp.size() == 1) return AChamp[0] - '0' <= AMaxUnChiffre;
  const int v = Valeur(AChamp);
  return v > 0 && v <= AMax;
}

}  // namespace

void TReglesCalendrier::SetJourInterdit(int AJourSemaine, bool AInterdit) {
  if (AJourSemaine < 1 || AJourSemaine > 7) return;
  // Day n uses bit n, so bits 1 to 7 serve and bit 0 stays clear. Saturday (7) gives 128, which
  // still fits the byte.
  const auto bit = static_cast<uint8_t>(1u << AJourSemaine);
  FJoursInterdits = AInterdit ? (FJoursInterdits | bit) : (FJoursInterdits & ~bit);
}

// Creates the list at the first need. When the list is shared, additions made through this
// reference are seen by every holder.
TListeDatesInterdites& TReglesCalendrier::Liste() {
  if (!FDateInterdites) FDateInterdites = std::make_shared<TListeDatesInterdites>();
  return *FDateInterdites;
}

void TReglesCalendrier::AjouterJourInterdit(TDateTime ADate) {
  TListeDatesInterdites& liste = Liste();
  const int64_t jour = JourEntier(ADate);
  // lower_bound finds the first entry not before the day. Inserting there keeps the list sorted,
  // which the binary search of EstInterdite relies on, and the equality test keeps duplicates out.
  const auto place = std::lower_bound(liste.begin(), liste.end(), jour);
  if (place == liste.end() || *place != jour) liste.insert(place, jour);
}

void TReglesCalendrier::AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin) {
  // Called for its effect alone: the list exists afterwards even when the period is empty and adds
  // no day.
  Liste();
  for (int64_t jour = JourEntier(ADateDebut); jour <= JourEntier(ADateFin); ++jour)
    AjouterJourInterdit(static_cast<TDateTime>(jour));
}

void TReglesCalendrier::AjouterJoursInterdits(const std::vector<TDateTime>& AJours) {
  Liste();
  for (TDateTime jour : AJours) AjouterJourInterdit(jour);
}

bool TReglesCalendrier::EstInterdite(TDateTime ADate) const {
  // Bounds are compared by whole days, so any hour of the DateMax day is still allowed. The cheap
  // tests come before the search of the list.
  const int64_t jour = JourEntier(ADate);
  if (FDateMin != 0 && jour < JourEntier(FDateMin)) return true;
  if (FDateMax != 0 && jour > JourEntier(FDateMax)) return true;
  if (JourInterdit(JourDeLaSemaine(ADate))) return true;
  return FDateInterdites && std::binary_search(FDateInterdites->begin(), FDateInterdites->end(), jour);
}

// Compares with the time of day included, unlike EstInterdite: with DateMax 45000.0, a date of
// 45000.5 comes back as 45000.0. The result may still be a forbidden day, as only the bounds are
// looked at.
TDateTime TReglesCalendrier::Borner(TDateTime ADate) const {
  if (FDateMin != 0 && ADate < FDateMin) return FDateMin;
  if (FDateMax != 0 && ADate > FDateMax) return FDateMax;
  return ADate;
}

// With DateMin in March 2024 and DateMax in October 2024, 2024 gives 3 to 10. A year that holds
// neither bound gets all twelve months.
std::vector<int> TReglesCalendrier::MoisOfferts(int AAnnee) const {
  int premier = 1, dernier = 12, a = 0, m = 0, j = 0;
  if (FDateMin != 0) {
    DecoderDate(FDateMin, a, m, j);
    if (a == AAnnee) premier = m;
  }
  if (FDateMax != 0) {
    DecoderDate(FDateMax, a, m, j);
    if (a == AAnnee) dernier = m;
  }
  std::vector<int> mois;
  for (int i = premier; i <= dernier; ++i) mois.push_back(i);
  return mois;
}

TDateTime TReglesCalendrier::DateAuMois(TDateTime ADate, int AMois) {
  int a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  // 31 January moved to month 4 becomes 30 April. The fraction added back is the time of day,
  // which the decoding into year, month and day leaves out.
  return EncoderDate(a, AMois, std::min(j, NombreJoursDuMois(a, AMois))) + (ADate - std::trunc(ADate));
}

std::optional<TDateTime> TReglesCalendrier::DateALAnnee(TDateTime ADate, double AAnnee) {
  // Written as a negation so that NaN, which fails both comparisons, is refused before the
  // conversion to an integer.
  if (!(AAnnee >= AnneeMinCalendrier && AAnnee <= AnneeMaxCalendrier)) return std::nullopt;
  const auto annee = static_cast<int>(std::lround(AAnnee));
  if (annee < AnneeMinCalendrier || annee > AnneeMaxCalendrier) return std::nullopt;
  int a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  // 29 February 2024 taken to 2023 becomes the 28th, with its time of day kept.
  return EncoderDate(annee, m, std::min(j, NombreJoursDuMois(annee, m))) + (ADate - std::trunc(ADate));
}

int TReglesCalendrier::JourDeCellule(int AAnnee, int AMois, int APremierJour, int ALigne, int AColonne) {
  // Number of empty cells before the 1st. The + 7 keeps the remainder from being negative: a month
  // starting on Sunday (1) in a grid starting on Monday (2) gives (1 - 2 + 7) % 7 = 6, so row 0,
  // column 6 is day 1.
  const int colonnePremier = (JourDeLaSemaine(EncoderDate(AAnnee, AMois, 1)) - APremierJour + 7) % 7;
  const int jour = ALigne * 7 + AColonne - colonnePremier + 1;
  return jour >= 1 && jour <= NombreJoursDuMois(AAnnee, AMois) ? jour : 0;
}

bool TReglesCalendrier::SaisieAcceptee(const std::string& ATexte) const {
  // The program's short form "dd/mm/yyyy": day, month, year.
  const std::vector<std::string> tels = ChampsDate(ATexte);
  if (tels.size() != 3) return false;
  for (char c : ATexte)
    if (!((c >= '0' && c <= '9') || c == ' ' || c == '/')) return false;
  // The fields without blanks are used for the values; the raw ones in tels still tell whether a
  // field is unfinished.
  std::vector<std::string> champs;
  for (const std::string& champ : tels) champs.push_back(SansBlancs(champ));
  const std::string &jour = champs[0], &mois = champs[1], &annee = champs[2];
  const bool anneeValide = QueDesChiffres(annee) && Valeur(annee) > 0 && Valeur(annee) <= 9999;
  const bool moisValide = ChampValide(mois, 1, 12);
  const bool jourValide = ChampValide(jour, 3, 31);
  // While blanks remain, an invalid year or month is excused only if its own field holds a blank.
  // "12/1 /    " is accepted, "12/13/    " is not. Bounds and forbidden dates wait for a complete
  // text.
  if (ATexte.find(' ') != std::string::npos) {
    if (!anneeValide && tels[2].find(' ') == std::string::npos) return false;
    if (!moisValide && tels[1].find(' ') == std::string::npos) return false;
    // A day not typed yet is accepted; one typed must be valid so far ("3 " may go on, "4 " may not).
    return jourValide || jour.empty();
  }
  if (!anneeValide || !moisValide || !jourValide) return false;
  TDateTime date = 0;
  // Fields valid one by one may still form no date, such as 31/04/2024.
  if (!TryEncoderDate(Valeur(annee), Valeur(mois), Valeur(jour), date)) return false;
  return !EstInterdite(date);
}

}  // namespace nv
