// Dates: civil-day arithmetic on the proleptic Gregorian calendar and the French date texts.
#include "core/date_heure.h"

#include <cmath>
#include <cstdio>

#include "core/chaines.h"

namespace nv {
namespace {

// Days between 1 January 1970 and 30 December 1899, the origin of TDateTime.
constexpr int64_t DecalageOrigine = 25569;
// Day numbers of 1 January 0001 and 31 December 9999.
constexpr int64_t PremierJourValide = -693593;
constexpr int64_t DernierJourValide = 2958465;

// Days from 1 January 1970 to a civil date.
int64_t JoursDepuisCivil(int64_t a, int m, int j) {
  // January and February count as months of the previous year, so a leap day falls at the very end
  // of the shifted year.
  a -= m <= 2;
  // Division truncates toward zero, so a negative year is shifted first to get the floor and keep
  // annee_ere within 0 to 399.
  const int64_t ere = (a >= 0 ? a : a - 399) / 400;
  const int64_t annee_ere = a - ere * 400;
  // Days since 1 March: five months from March or from August always total 153 days. For 1 May the
  // month index is 2, and (306 + 2) / 5 = 61, which is 31 + 30.
  const int64_t jour_annee = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
  const int64_t jour_ere = annee_ere * 365 + annee_ere / 4 - annee_ere / 100 + jour_annee;
  return ere * 146097 + jour_ere - 719468;
}

void CivilDepuisJours(int64_t z, int& a, int& m, int& j) {
  z += 719468;
  const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t jour_ere = z - ere * 146097;
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4 -
  // 1 = 145999 gives year 399; without the last term it would give 400.
  const int64_t annee_ere = (jour_ere - jour_ere / 1460 + jour_ere / 36524 - jour_ere / 146096) / 365;
  const int64_t jour_annee = jour_ere - (365 * annee_ere + annee_ere / 4 - annee_ere / 100);
  const int64_t mp = (5 * jour_annee + 2) / 153;
  j = static_cast<int>(jour_annee - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  a = static_cast<int>(annee_ere + ere * 400 + (m <= 2));
}

void AjouterNombre(std::string& s, int valeur, int chiffres) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%0*d", chiffres, valeur);
  s += tampon;
}

}  // namespace

bool EstAnneeBissextile(int AAnnee) { return AAnnee % 4 == 0 && (AAnnee % 100 != 0 || AAnnee % 400 == 0); }

int NombreJoursDuMois(int AAnnee, int AMois) {
  static constexpr int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (AMois < 1 || AMois > 12) return 0;
  return AMois == 2 && EstAnneeBissextile(AAnnee) ? 29 : jours[AMois - 1];
}

bool TryEncoderDate(int AAnnee, int AMois, int AJour, TDateTime& ADate) {
  // A month out of range needs no test of its own: NombreJoursDuMois answers 0 for it, so no day
  // can pass.
  if (AAnnee < 1 || AAnnee > 9999 || AJour < 1 || AJour > NombreJoursDuMois(AAnnee, AMois)) return false;
  ADate = static_cast<double>(JoursDepuisCivil(AAnnee, AMois, AJour) + DecalageOrigine);
  return true;
}

TDateTime EncoderDate(int AAnnee, int AMois, int AJour) {
  TDateTime date = 0;
  if (!TryEncoderDate(AAnnee, AMois, AJour, date)) throw EConvertError("Date incorrecte");
  return date;
}

int64_t JourEntier(TDateTime ADate) {
  // A NaN fails both comparisons below and would reach the integer cast, which is undefined for it
  // and for values too large for the type.
  if (std::isnan(ADate)) return PremierJourValide;
  if (ADate <= static_cast<double>(PremierJourValide)) return PremierJourValide;
  if (ADate >= static_cast<double>(DernierJourValide)) return DernierJourValide;
  return static_cast<int64_t>(std::trunc(ADate));
}

void DecoderDate(TDateTime ADate, int& AAnnee, int& AMois, int& AJour) {
  CivilDepuisJours(JourEntier(ADate) - DecalageOrigine, AAnnee, AMois, AJour);
}

int JourDeLaSemaine(TDateTime ADate) {
  // Day 0 (30 December 1899) was a Saturday.
  const int64_t r = ((JourEntier(ADate) % 7) + 7) % 7;
  // Day 0 gives 6 + 1 = 7, Saturday. Day -1 has r = 6 and gives 5 + 1 = 6, Friday.
  return static_cast<int>((r + 6) % 7) + 1;
}

int JourDeLaSemaineIso(TDateTime ADate) {
  const int j = JourDeLaSemaine(ADate);
  return j == Dimanche ? 7 : j - 1;
}

int SemaineIso(TDateTime ADate, int* AAnneeIso) {
  // The week belongs to the year of its Thursday.
  const int64_t jeudi = JourEntier(ADate) - (JourDeLaSemaineIso(ADate) - 1) + 3;
  int a = 0, m = 0, j = 0;
  CivilDepuisJours(jeudi - DecalageOrigine, a, m, j);
  const int64_t premier = JoursDepuisCivil(a, 1, 1) + DecalageOrigine;
  // Friday 1 January 2021 has its Thursday on 31 December 2020, so the year is 2020 and the week
  // 365 / 7 + 1 = 53.
  if (AAnneeIso) *AAnneeIso = a;
  return static_cast<int>((jeudi - premier) / 7 + 1);
}

int NombreSemainesIso(int AAnnee) {
  // 28 December is always in the last ISO week of its year, since the Thursday of its week falls
  // between 25 and 31 December.
  return SemaineIso(static_cast<double>(JoursDepuisCivil(AAnnee, 12, 28) + DecalageOrigine));
}

bool TryLundiSemaineIso(int AAnnee, int ASemaine, TDateTime& ALundi) {
  if (AAnnee < 1 || AAnnee > 9999 || ASemaine < 1 || ASemaine > NombreSemainesIso(AAnnee)) return false;
  const double quatre_janvier = static_cast<double>(JoursDepuisCivil(AAnnee, 1, 4) + DecalageOrigine);
  // 4 January is always in week 1. In 2020 it is a Saturday (6), so going back 5 days puts the
  // Monday of week 1 on 30 December 2019.
  ALundi = quatre_janvier - (JourDeLaSemaineIso(quatre_janvier) - 1) + 7.0 * (ASemaine - 1);
  return true;
}

std::string FormaterDate(std::string_view AMotif, TDateTime ADate) {
  int a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  const int jour_semaine = JourDeLaSemaine(ADate);
  std::string s;
  size_t i = 0;
  while (i < AMotif.size()) {
    const char c = AMotif[i];
    if (c == '\'' || c == '"') {
      const size_t fin = AMotif.find(c, i + 1);
      // Without a closing quote, the rest of the pattern is copied as it stands.
      const size_t bout = fin == std::string_view::npos ? AMotif.size() : fin;
      s.append(AMotif.substr(i + 1, bout - i - 1));
      i = bout == AMotif.size() ? bout : bout + 1;
      continue;
    }
    // Pattern letters count in either case and even inside a word: an unquoted "de" writes the day
    // number and then "e".
    const char minuscule = MinusculeAscii(c);
    if (minuscule != 'd' && minuscule != 'm' && minuscule != 'y') {
      s += c;
      ++i;
      continue;
    }
    size_t n = 0;
    while (i + n < AMotif.size() && MinusculeAscii(AMotif[i + n]) == minuscule) ++n;
    i += n;
    // The forms of five letters and more call this function again with patterns whose runs have at
    // most four, so the recursion stops after one level.
    if (minuscule == 'd') {
      if (n == 1)
        AjouterNombre(s, j, 1);
      else if (n == 2)
        AjouterNombre(s, j, 2);
      else if (n == 3)
        s += NomsJoursCourts[jour_semaine - 1];
      else if (n == 4)
        s += NomsJoursLongs[jour_semaine - 1];
      else if (n == 5)
        s += FormaterDate("dd/mm/yyyy", ADate);
      else
        s += FormaterDate("dddd d mmmm yyyy", ADate);
    } else if (minuscule == 'm') {
      if (n <= 2)
        AjouterNombre(s, m, static_cast<int>(n));
      else if (n == 3)
        s += NomsMoisCourts[m - 1];
      else
        s += NomsMoisLongs[m - 1];
    } else {
      if (n <= 2)
        AjouterNombre(s, a % 100, 2);
      else
        AjouterNombre(s, a, 4);
    }
  }
  return s;
}

std::string DateEnChaineCourte(TDateTime ADate) { return FormaterDate("dd/mm/yyyy", ADate); }

void DecoderHeure(TDateTime ADate, int& AHeure, int& AMinute, int& ASeconde, int& AMilliseconde) {
  constexpr double MillisecondesParJour = 86400000.0;
  double fraction = std::isfinite(ADate) ? std::fabs(ADate - std::trunc(ADate)) : 0.0;
  auto ms = static_cast<int64_t>(std::llround(fraction * MillisecondesParJour));
  // Rounding can reach a full day, which would read as 24:00:00; the last millisecond is kept
  // instead.
  if (ms >= static_cast<int64_t>(MillisecondesParJour)) ms = static_cast<int64_t>(MillisecondesParJour) - 1;
  AMilliseconde = static_cast<int>(ms % 1000);
  ASeconde = static_cast<int>(ms / 1000 % 60);
  AMinute = static_cast<int>(ms / 60000 % 60);
  AHeure = static_cast<int>(ms / 3600000);
}

std::string HeureEnChaineLongue(TDateTime ADate) {
  int h = 0, m = 0, s = 0, ms = 0;
  DecoderHeure(ADate, h, m, s, ms);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", h, m, s);
  return texte;
}

bool TryChaineEnDate(std::string_view AChaine, TDateTime& ADate) {
  size_t debut = 0, fin = AChaine.size();
  while (debut < fin && AChaine[debut] == ' ') ++debut;
  while (fin > debut && AChaine[fin - 1] == ' ') --fin;
  const std::string_view t = AChaine.substr(debut, fin - debut);
  int parties[3] = {0, 0, 0};
  size_t longueurs[3] = {0, 0, 0};
  size_t k = 0;
  for (const char c : t) {
    if (c == '/') {
      // Refusing a third slash also keeps k inside the three-element arrays.
      if (++k > 2) return false;
    } else if (c >= '0' && c <= '9') {
      // The limit of four digits also keeps the sum below from overflowing.
      if (++longueurs[k] > 4) return false;
      parties[k] = parties[k] * 10 + (c - '0');
    } else {
      return false;
    }
  }
  // Exactly two slashes are required, so an empty or blank text is refused here and ADate is left
  // unchanged.
  if (k != 2 || longueurs[0] < 1 || longueurs[0] > 2 || longueurs[1] < 1 || longueurs[1] > 2 || longueurs[2] != 4)
    return false;
  return TryEncoderDate(parties[2], parties[1], parties[0], ADate);
}

}  // namespace nv
