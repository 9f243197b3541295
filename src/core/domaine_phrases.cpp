// The French date phrases of week domains: "du lundi 5 au vendredi 16 septembre 2011",
// "entre le 05/09/2011 et le 16/09/2011", "05/09 - 16/09/11".
//
// A phrase format is a key word followed by a date pattern of letters: "j" day name, "d" day, "m" month,
// "y" year, or "fyy" for a two-digit year shown only when the two dates differ in year. Key words:
// "duau" (du ... au ...), "au" (... au ...), "entrele" (entre le ... et le ...), "tiret" (... - ...).
#include <algorithm>
#include <cmath>

#include "core/chaines.h"
#include "core/domaine.h"

namespace nv {
namespace {

// Turns week domains into French date phrases. A format is lower-cased, its leading key word is
// cut off and fixes the connecting words, and the rest is parsed into letter counts that are later
// rebuilt as a pattern for FormaterDate. Dates come from the start of the first week plus seven
// days per week and a day index, then are clamped to the allowed bounds. The plural forms split a
// domain into intervals and join one phrase for each.
bool Contient(const std::string& s, std::string_view quoi) { return s.find(quoi) != std::string::npos; }

std::string DateSelon(const TFormatDatePhrase& AFormat, int64_t AJour) {
  return FormaterDate(TMethodesDomaine::FormaterDateSelonFormat(AFormat), static_cast<TDateTime>(AJour));
}

int64_t JourDe(TDateTime ADate) { return JourEntier(ADate); }

}  // namespace

// Reads the runs in the fixed order j, d, m, then year, skipping blanks between them; a run that
// is absent counts 0 and text after the year is ignored. "jj dd mmmm yyyy" gives 2, 2, 4, 4.
// Slashes do not belong in the pattern: they would stop the scan, and FormaterDateSelonFormat adds
// them itself.
TFormatDatePhrase TMethodesDomaine::AnalyserFormatDate(std::string_view AFormat) {
  const std::string f = MinusculesAscii(AFormat);
  TFormatDatePhrase r;
  size_t i = 0;
  const auto blancs = [&] {
    while (i < f.size() && f[i] == ' ') ++i;
  };
  const auto compter = [&](char c) {
    int n = 0;
    for (; i < f.size() && f[i] == c; ++i) ++n;
    return n;
  };
  blancs();
  r.NomJour = compter('j');
  blancs();
  r.Jour = compter('d');
  blancs();
  r.Mois = compter('m');
  blancs();
  // The index never exceeds the length, so compare cannot throw even when the pattern ends before
  // the year. Annee stays 0 for "fyy" until ToStrDate knows both years.
  if (f.compare(i, 3, "fyy") == 0)
    r.AnneeSiBesoin = true;
  else
    r.Annee = compter('y');
  return r;
}

std::string TMethodesDomaine::FormaterDateSelonFormat(const TFormatDatePhrase& AFormat) {
  // Exactly two month letters mean a numeric date with slashes; any other count uses blanks.
  const std::string separateur = AFormat.Mois == 2 ? "/" : " ";
  std::string t = std::string(static_cast<size_t>(std::max(AFormat.NomJour, 0)), 'd') + " " +
                  std::string(static_cast<size_t>(std::max(AFormat.Jour, 0)), 'd') + separateur +
                  std::string(static_cast<size_t>(std::max(AFormat.Mois, 0)), 'm') + separateur +
                  std::string(static_cast<size_t>(std::max(AFormat.Annee, 0)), 'y');
  // A numeric date without a year leaves a trailing slash: counts 0, 2, 2, 0 build " dd/mm/",
  // which becomes "dd/mm" after this and the trim.
  if (!t.empty() && t.back() == '/') t.pop_back();
  return std::string(Rogner(t));
}

std::string TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                        TDateTime ADateMin, TDateTime ADateMax, int AIndJourSemDeb, int AIndJourSemFin,
                                        std::string_view AFormatDate) {
  if (ADomaine.EstVide()) return "?";
  const int premiere = ADomaine.PremiereSemaine(), derniere = ADomaine.DerniereSemaine();
  // Decided from the weeks and day indexes, before any clamping to the bounds. A single day needs
  // one date and "le" instead of a pair of connectors.
  const bool seule = premiere == derniere && AIndJourSemDeb == AIndJourSemFin;
  std::string format = MinusculesAscii(Rogner(AFormatDate));
  std::string lien1, lien2;
  bool tiret = false;
  // The search looks anywhere in the format but the erasures cut from the front, so the key word
  // must come first. No date letter can form "au", so the pattern itself cannot trigger this
  // branch.
  if (Contient(format, "au")) {
    if (!seule) lien2 = "au";
    if (Contient(format, "du")) {
      lien1 = seule ? "le" : "du";
      format.erase(0, 4);
    } else {
      format.erase(0, 2);
    }
  } else if (Contient(format, "entrele")) {
    lien1 = seule ? "le" : "entre le";
    if (!seule) lien2 = "et le";
    format.erase(0, 7);
  } else if (Contient(format, "tiret")) {
    if (!seule) lien2 = "-";
    tiret = true;
    format.erase(0, 5);
  }
  if (!lien1.empty()) lien1 += " ";
  // Without a second connector the two dates are still kept apart by a blank.
  lien2 = lien2.empty() ? " " : " " + lien2 + " ";

  const TFormatDatePhrase f = AnalyserFormatDate(format);
  // Weeks count from 1 and day indexes from 0: week 3 with index 4 lies 14 + 4 = 18 days after the
  // start of the first week.
  const int64_t debut =
      std::max(JourDe(ADateDebutPremiereSemaine + 7.0 * (premiere - 1) + AIndJourSemDeb), JourDe(ADateMin));
  const int64_t fin =
      std::min(JourDe(ADateDebutPremiereSemaine + 7.0 * (derniere - 1) + AIndJourSemFin), JourDe(ADateMax));
  // Returning here skips the year comparison, so a single date in a "fyy" format shows no year.
  if (seule) return std::string(Rogner(lien1 + DateSelon(f, debut)));

  int ad = 0, md = 0, jd = 0, af = 0, mf = 0, jf = 0;
  DecoderDate(static_cast<TDateTime>(debut), ad, md, jd);
  DecoderDate(static_cast<TDateTime>(fin), af, mf, jf);
  TFormatDatePhrase f_debut = f, f_fin = f;
  // With "dd mm fyy", a range from 28 December 2011 to 6 January 2012 shows 11 and 12 as years;
  // within one year neither date has one.
  if (f.AnneeSiBesoin && f.Annee == 0 && ad != af) f_debut.Annee = f_fin.Annee = 2;
  // Written-out months let the first date drop what the second repeats: the year, and the month
  // too if it is the same, as in "du 5 au 16 septembre 2011". Numeric dates and "tiret" ranges
  // stay complete on both sides.
  if (!tiret && f.Mois > 2 && ad == af) {
    f_debut.Annee = 0;
    if (md == mf) f_debut.Mois = 0;
  }
  return std::string(Rogner(lien1 + DateSelon(f_debut, debut) + lien2 + DateSelon(f_fin, fin)));
}

// Gives only the start date, clamped to ADateMin. "le" is the one key word handled here; the blank
// left after it is skipped by AnalyserFormatDate.
std::string TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                       TDateTime ADateMin, int AIndJourSemDeb,
                                                       std::string_view AFormatDate) {
  if (ADomaine.EstVide()) return "?";
  std::string format = MinusculesAscii(Rogner(AFormatDate));
  std::string prefixe;
  if (Contient(format, "le")) {
    prefixe = "le ";
    format.erase(0, 2);
  }
  const int64_t debut = std::max(
      JourDe(ADateDebutPremiereSemaine + 7.0 * (ADomaine.PremiereSemaine() - 1) + AIndJourSemDeb), JourDe(ADateMin));
  return std::string(Rogner(prefixe + DateSelon(AnalyserFormatDate(format), debut)));
}

// An empty domain gives an empty string here, not the "?" of ToStrDate, because the loop never
// runs.
std::string TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                       TDateTime ADateMin, TDateTime ADateMax, int AIndJourSemDeb,
                                                       int AIndJourSemFin, std::string_view AFormatDate,
                                                       std::string_view ASeparateur) {
  const std::string jonction = ASeparateur.empty() ? " " : " " + std::string(ASeparateur) + " ";
  std::string t;
  TypeDomaine reste = ADomaine;
  while (!reste.EstVide()) {
    int debut = 0, fin = 0;
    Decomposer(reste, debut, fin);
    TypeDomaine plage;
    plage.InclureIntervalle(debut, fin);
    if (!t.empty()) t += jonction;
    t += ToStrDate(plage, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb, AIndJourSemFin, AFormatDate);
    // Removing the interval just written is what moves the loop forward; it ends when no week is
    // left.
    reste = reste - plage;
  }
  return t;
}

std::string TMethodesDomaine::ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                         TDateTime ADateMin, TDateTime ADateMax, int AIndJourSemDeb, int AIndJourSemFin,
                                         std::string_view AFormatDate) {
  return ToStrDatesAvecSeparateur(ADomaine, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb,
                                  AIndJourSemFin, AFormatDate, "");
}

}  // namespace nv
