// The texts of durations: the formatter classes declared in duree.h.
//
// The hours-and-minutes parsers read the text character by character (code points), so units and
// thousands separators may be any characters, a non-breaking space included. Unit names are matched
// ignoring case (Unicode case folding). The decimal forms use the French decimal comma; the trace form
// uses the point.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/chaines.h"
#include "core/duree.h"

namespace nv {
namespace {

// Serves both as the result of a failed find and as the mark for a position that was not met.
constexpr size_t Aucun = std::u32string::npos;

// The text in upper case, then in lower case: the set of characters accepted for it.
std::string MasqueCasse(const std::string& s) { return MajusculesLocale(s) + MinusculesLocale(s); }

std::string Guillemets(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Expects a non-negative number: the callers pass remainders of a magnitude, so 5 gives "05" and
// 30 stays "30".
std::string DeuxChiffres(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Expects a non-negative number, since a minus sign would be counted among the digits; the
// formatters pass a magnitude and put the sign in front themselves.
std::string GrouperMilliers(int64_t n, const std::string& separateur) {
  const std::string chiffres = std::to_string(n);
  std::string r;
  for (size_t i = 0; i < chiffres.size(); ++i) {
    // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before the
    // 2 (six left) and one before the 5 (three left). The test on i keeps 123456 from starting
    // with a separator.
    if (i > 0 && (chiffres.size() - i) % 3 == 0) r += separateur;
    r += chiffres[i];
  }
  return r;
}

// The reading of "1 h 30", "(1h30)", "-1:30:15" by the hours-and-minutes(-and-seconds) formatters.
struct LecteurHeures {
  std::u32string Texte;
  // Index of the next character to read. Scanner moves it forward and nothing moves it back, so
  // each scan resumes where the previous one stopped.
  size_t Pos = 0;

  // Advances over the characters of AAcceptes, keeping those of AGardes; APremierNonGarde receives the
  // position of the first accepted character that was not kept.
  std::u32string Scanner(std::u32string_view AAcceptes, std::u32string_view AGardes,
                         size_t* APremierNonGarde = nullptr) {
    std::u32string piece;
    // Cleared on entry, so a position left by an earlier scan cannot be taken for one found by
    // this scan.
    if (APremierNonGarde) *APremierNonGarde = Aucun;
    // Stops at the first character outside AAcceptes without consuming it. A scan may therefore
    // read nothing at all, and the caller gets an empty piece.
    for (; Pos < Texte.size() && AAcceptes.find(Texte[Pos]) != Aucun; ++Pos) {
      if (AGardes.find(Texte[Pos]) != Aucun)
        piece += Texte[Pos];
      else if (APremierNonGarde && *APremierNonGarde == Aucun)
        *APremierNonGarde = Pos;
    }
    return piece;
  }

  // APos must be a position in the text. For "1)30" and position 1 the message quotes ")" as the
  // unexpected character and "1" as what precedes it.
  std::string Inattendu(size_t APos) const {
    return "Caractère inattendu " + Guillemets(TexteDe(Texte.substr(APos, 1))) + " après " +
           Guillemets(TexteDe(Texte.substr(0, APos))) + ".";
  }
};

// The value of a run of digits; 0 when there is none or when it does not fit a 32-bit integer.
int64_t ValeurChiffres(std::u32string_view chiffres) {
  int64_t v = 0;
  for (char32_t c : chiffres) {
    v = v * 10 + (c - U'0');
    // Testing after each digit keeps v within 32 bits before the next multiplication, so the
    // 64-bit arithmetic cannot overflow however long the run of digits is.
    if (v > 2147483647) return 0;
  }
  return v;
}

// The parser of both hours formatters: AUnites holds the hours and minutes units, and the seconds
// unit when AAvecSecondes. Answers the detail of the fault (empty for the general error) or nothing.
std::optional<std::string> LireHeures(std::string_view AChaine, const std::string* AUnites, bool AAvecSecondes,
                                      const std::string& AMasqueUnites, const std::string& AMasqueSeparateur,
                                      TypeDuree& ADuree) {
  LecteurHeures l{CaracteresDe(AChaine)};
  const std::u32string chiffres = U"0123456789";
  // The masks are sets of characters, not words: they tell where a unit ends, and the piece read
  // is compared with the full unit names afterwards.
  const std::u32string masque_unites = CaracteresDe(AMasqueUnites);
  const std::u32string chiffres_et_separateurs = chiffres + CaracteresDe(AMasqueSeparateur);
  // Blanks and opening parentheses are dropped on both sides of the sign, so "(-1h30)" and "-
  // (1h30)" are both read.
  l.Scanner(U" (", U"");
  const std::u32string signe = l.Scanner(U"+-", U"+-");
  l.Scanner(U" (", U"");
  int64_t heures = 0, minutes = 0, secondes = 0;
  bool lu_h = false, lu_m = false, lu_s = false;
  std::optional<std::string> erreur;
  // Each turn reads one number, its unit, and the blanks or closing parentheses behind it. A
  // character that no scan accepts does not move Pos: the number is then 0 and the unit empty, and
  // the tests for a part read twice end the loop. With units "h" and "min", "1h?" reads one hour,
  // then zero minutes from nothing, then fails on the second empty minutes.
  while (!erreur && l.Pos < l.Texte.size()) {
    size_t separateur = Aucun, parenthese = Aucun;
    // Thousands separators are skipped inside the number, but the place of the first one is
    // remembered so that it can be refused if the number turns out not to be the hours.
    const int64_t nombre = ValeurChiffres(l.Scanner(chiffres_et_separateurs, chiffres, &separateur));
    l.Scanner(U" ", U"");
    const std::string unite = TexteDe(l.Scanner(masque_unites, masque_unites));
    // Blanks are put in the kept set so that parenthese records the first closing parenthesis and
    // not a blank before it.
    l.Scanner(U" )", U" ", &parenthese);
    // A closing parenthesis may be followed by nothing but blanks and other closing parentheses:
    // "(1h30) " passes, while "1)30" is refused at its parenthesis.
    if (parenthese != Aucun && l.Pos < l.Texte.size()) {
      erreur = l.Inattendu(parenthese);
    } else if (EgauxSansCasse(unite, AUnites[0])) {
      // An empty detail still counts as a failure; it selects the general message. This case
      // covers hours given twice and hours placed after a smaller unit.
      if (lu_h) erreur = "";
      heures = nombre;
      lu_h = true;
    } else if (separateur != Aucun) {
      // Tested after the hours and before the other units: a thousands separator is accepted in
      // the hours and refused in any other number.
      erreur = l.Inattendu(separateur);
    } else if (AAvecSecondes ? !unite.empty() && EgauxSansCasse(unite, AUnites[1])
                             : unite.empty() || EgauxSansCasse(unite, AUnites[1])) {
      // Without seconds, a number with no unit is the minutes, so "1h30" gives 30. With seconds,
      // the minutes need their unit and a bare number goes to the seconds, as the 15 of "1h 30min
      // 15".
      if (lu_m)
        erreur = "";
      else if (nombre >= 60)
        erreur = "Nombre de minutes incorrect " + Guillemets(std::to_string(nombre)) + ".";
      minutes = nombre;
      // Marking the hours as read too imposes the order of the parts: in "30min 1h" the hours then
      // count as a repeat and are refused.
      lu_h = lu_m = true;
    } else if (AAvecSecondes && (unite.empty() || EgauxSansCasse(unite, AUnites[2]))) {
      if (lu_s)
        erreur = "";
      else if (nombre >= 60)
        erreur = "Nombre de secondes incorrect " + Guillemets(std::to_string(nombre)) + ".";
      secondes = nombre;
      // Seconds close the text: with all three marks set, any further part meets a mark already
      // raised and fails.
      lu_h = lu_m = lu_s = true;
    } else if (AAvecSecondes) {
      erreur = "Unité inconnue " + Guillemets(unite) + ", les unités connues sont " + Guillemets(AUnites[0]) + ", " +
               Guillemets(AUnites[1]) + " et " + Guillemets(AUnites[2]) + ".";
    } else if (!AUnites[1].empty()) {
      erreur = "Unité inconnue " + Guillemets(unite) + ", les unités connues sont " + Guillemets(AUnites[0]) + " et " +
               Guillemets(AUnites[1]) + ".";
    } else {
      // With an empty minutes unit, the hours unit is the one separator expected between two
      // numbers. With "h", the text "1hh30" reports "hh" in place of "h".
      erreur = "Séparateur horaire inconnu " + Guillemets(unite) + " au lieu de " + Guillemets(AUnites[0]) + ".";
    }
  }
  // Reached by an empty text, or by one made of nothing but blanks, opening parentheses and signs.
  // Testing the hours and minutes marks is enough, because reading seconds raises both.
  if (!erreur && !lu_h && !lu_m) erreur = "";
  if (erreur) {
    // The caller gets the null duration on failure, not the parts read before the fault.
    ADuree = TypeDuree::Nulle();
    return erreur;
  }
  // Counts in the smallest unit of the format: "1h30" gives 90 minutes, and 1 h 30 min 15 s gives
  // 5415 seconds. Each part fits 32 bits, so the 64-bit total cannot overflow.
  int64_t total = AAvecSecondes ? (heures * 60 + minutes) * 60 + secondes : heures * 60 + minutes;
  // The sign applies to the whole total: "-1h30" is -90 minutes, not -1 hour plus 30 minutes.
  if (signe == U"-") total = -total;
  ADuree = TypeDuree::CreerDepuisEntier(total, AAvecSecondes ? TypeDuree::UnitesSecondes : TypeDuree::UnitesMinutes);
  return std::nullopt;
}

// Turns the answer of LireHeures into the failure record of the formatters. Absence of a detail
// means success, whereas an empty detail is a failure without explanation, so the two must not be
// merged.
std::optional<TEchecChaineEnDuree> Echec(std::string_view AChaine, std::optional<std::string> ADetail) {
  if (!ADetail) return std::nullopt;
  return TEchecChaineEnDuree{std::string(AChaine), std::move(*ADetail)};
}

// A real number: optional blanks, sign, digits with at most one ASeparateur, optional exponent,
// optional blanks; at least one digit.
bool LireReel(std::string_view s, char ASeparateur, double& AValeur) {
  size_t debut = 0, fin = s.size();
  while (debut < fin && s[debut] == ' ') ++debut;
  while (fin > debut && s[fin - 1] == ' ') --fin;
  // The number is rebuilt here in the form std::from_chars accepts, with a point and without the
  // leading sign, since that function refuses a "+". "+1,5" becomes "1.5".
  std::string c;
  size_t i = debut;
  bool negatif = false;
  if (i < fin && (s[i] == '+' || s[i] == '-')) negatif = s[i++] == '-';
  bool chiffre = false, separateur = false;
  for (; i < fin; ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      chiffre = true;
      c += s[i];
    } else if (s[i] == ASeparateur && !separateur) {
      separateur = true;
      c += '.';
    } else {
      // A second separator or a foreign character ends the digits. Unless it starts an exponent,
      // the test that everything was consumed then refuses the text.
      break;
    }
  }
  // Refuses a lone sign or separator, such as "-" or ",".
  if (!chiffre) return false;
  if (i < fin && (s[i] == 'e' || s[i] == 'E')) {
    c += s[i++];
    if (i < fin && (s[i] == '+' || s[i] == '-')) c += s[i++];
    const size_t avant = i;
    for (; i < fin && s[i] >= '0' && s[i] <= '9'; ++i) c += s[i];
    // An exponent mark must be followed by a digit: "1e" and "1e+" are refused.
    if (i == avant) return false;
  }
  if (i != fin) return false;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), v);
  // A value outside the range of a double, such as 1e999, is reported here as a failure. AValeur
  // is left untouched by every refusal.
  if (ec != std::errc() || ptr != c.data() + c.size()) return false;
  AValeur = negatif ? -v : v;
  return true;
}

// A real with 15 significant digits and the point, exponent as in "1E-6" or "1E15".
std::string ReelEnTexte(double v) {
  char tampon[64];
  // This format leaves out trailing zeros but writes the exponent with a sign and at least two
  // digits, as in "1E-06" or "1E+15". The lines below shorten these to "1E-6" and "1E15".
  std::snprintf(tampon, sizeof tampon, "%.15G", v);
  std::string t = tampon;
  const size_t e = t.find('E');
  if (e == std::string::npos) return t;
  std::string exposant = t.substr(e + 1);
  const bool negatif = !exposant.empty() && exposant[0] == '-';
  if (!exposant.empty() && (exposant[0] == '+' || exposant[0] == '-')) exposant.erase(0, 1);
  while (exposant.size() > 1 && exposant[0] == '0') exposant.erase(0, 1);
  return t.substr(0, e + 1) + (negatif ? "-" : "") + exposant;
}

// Two decimals, the French comma, halves rounded away from zero.
std::string DeuxDecimales(double v) {
  double centiemes = std::round(v * 100);
  if (centiemes == 0) centiemes = 0;  // no "-0,00"
  char tampon[400];
  // The largest finite double takes 309 digits in this format, hence the wide buffer. The sign is
  // left out so that the padding and the cut below deal with digits alone.
  std::snprintf(tampon, sizeof tampon, "%.0f", std::fabs(centiemes));
  std::string chiffres = tampon;
  while (chiffres.size() < 3) chiffres.insert(0, "0");
  // The last two digits are the decimals. For -0.05 the hundredths are -5, the digits "5" are
  // padded to "005", and the result is "-0,05".
  return (centiemes < 0 ? "-" : "") + chiffres.substr(0, chiffres.size() - 2) + "," +
         chiffres.substr(chiffres.size() - 2);
}

// floor(x), or floor(x) + 1 when that is x under the tolerance.
double PlancherTolerant(double x) {
  const double f = std::floor(x);
  // A product such as a fraction of a day times 24 may land just under the whole number it stands
  // for. When the tolerance accepts the next integer as equal to x, that integer is taken, which
  // avoids losing a unit.
  return MemeValeurTolerante(f + 1, x) ? f + 1 : f;
}

}  // namespace

std::string MessageErreurChaineEnDuree(std::string_view AChaine, std::string_view ADetail) {
  std::string m = "Impossible de convertir en durée la chaîne " + Guillemets(AChaine) + ".";
  if (!ADetail.empty()) m += " " + std::string(ADetail);
  return m;
}

std::string TEchecChaineEnDuree::Message() const { return MessageErreurChaineEnDuree(Chaine, Detail); }

// A null result means success. The fault is handed over as an error object here, thrown by
// ChaineEnDuree, and replaced by a default in ChaineEnDureeDef; all three rely on AnalyserChaine.
IPtr<IErreur> TCustomFormateurDuree::TryChaineEnDuree(std::string_view AChaine, TypeDuree& ADuree) const {
  const std::optional<TEchecChaineEnDuree> echec = AnalyserChaine(AChaine, ADuree);
  if (!echec) return nullptr;
  return IPtr<IErreur>(Creer<TErreurChaineEnDuree>(*echec));
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(std::string_view AChaine) const {
  TypeDuree d;
  if (const auto echec = AnalyserChaine(AChaine, d)) throw Exception(echec->Message());
  return d;
}

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(std::string_view AChaine, TypeDuree ADefaut) const {
  TypeDuree d;
  // A failed parse may have written to d, which is then ignored in favour of ADefaut.
  return AnalyserChaine(AChaine, d) ? ADefaut : d;
}

// The parameters are moved away first, so the masks are built from the members. Members are
// initialised in their order of declaration, whatever the order written here: the units and the
// separator must stay declared before the masks.
TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(std::string AUniteHeures, std::string AUniteMinutes,
                                                                   std::string ASeparateurMilliers)
    : FUniteHeures(std::move(AUniteHeures)),
      FUniteMinutes(std::move(AUniteMinutes)),
      FSeparateurMilliers(std::move(ASeparateurMilliers)),
      FMasqueUnites(MasqueCasse(FUniteHeures) + MasqueCasse(FUniteMinutes)),
      FMasqueSeparateurMilliers(MasqueCasse(FSeparateurMilliers)) {}

std::string TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
  // Null and infinite durations have no hours-and-minutes form and give an empty text.
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return {};
  // Works on the magnitude so that division and remainder stay positive. With units "h" and "",
  // -65 minutes gives 1 and 5, hence "- 1h05"; the parser skips the blank after the sign when
  // reading it back.
  const int64_t m = std::llabs(ADuree.EnEntier(TypeDuree::UnitesMinutes));
  std::string t = GrouperMilliers(m / 60, FSeparateurMilliers) + FUniteHeures + DeuxChiffres(m % 60) + FUniteMinutes;
  return ADuree < 0.0 ? "- " + t : t;
}

std::optional<TEchecChaineEnDuree> TFormateurDureeEnHeuresEtMinutes::AnalyserChaine(std::string_view AChaine,
                                                                                    TypeDuree& ADuree) const {
  // The array and the flag go together: LireHeures reads two units when the flag is false and
  // three when it is true.
  const std::string unites[2] = {FUniteHeures, FUniteMinutes};
  return Echec(AChaine, LireHeures(AChaine, unites, false, FMasqueUnites, FMasqueSeparateurMilliers, ADuree));
}

// As in the two-unit class, the masks read the members already moved in. The unit mask covers the
// three units, so any of them can be picked out by the same scan.
TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(std::string AUniteHeures,
                                                                                       std::string AUniteMinutes,
                                                                                       std::string AUniteSecondes,
                                                                                       std::string ASeparateurMilliers)
    : FUniteHeures(std::move(AUniteHeures)),
      FUniteMinutes(std::move(AUniteMinutes)),
      FUniteSecondes(std::move(AUniteSecondes)),
      FSeparateurMilliers(std::move(ASeparateurMilliers)),
      FMasqueUnites(MasqueCasse(FUniteHeures) + MasqueCasse(FUniteMinutes) + MasqueCasse(FUniteSecondes)),
      FMasqueSeparateurMilliers(MasqueCasse(FSeparateurMilliers)) {}

std::string TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return {};
  const int64_t s = std::llabs(ADuree.EnEntier(TypeDuree::UnitesSecondes));
  // For 5415 seconds: 5415 / 3600 is 1 hour, the remaining 1815 / 60 is 30 minutes, and 5415 % 60
  // is 15 seconds. Hours are not reduced to days, hence the thousands separator.
  std::string t = GrouperMilliers(s / 3600, FSeparateurMilliers) + FUniteHeures + " " + DeuxChiffres(s % 3600 / 60) +
                  FUniteMinutes + " " + DeuxChiffres(s % 60) + FUniteSecondes;
  return ADuree < 0.0 ? "- " + t : t;
}

std::optional<TEchecChaineEnDuree> TFormateurDureeEnHeuresEtMinutesEtSecondes::AnalyserChaine(std::string_view AChaine,
                                                                                              TypeDuree& ADuree) const {
  const std::string unites[3] = {FUniteHeures, FUniteMinutes, FUniteSecondes};
  return Echec(AChaine, LireHeures(AChaine, unites, true, FMasqueUnites, FMasqueSeparateurMilliers, ADuree));
}

std::string TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return {};
  return DeuxDecimales(ADuree.EnReel(TypeDuree::UnitesHeures));
}

std::optional<TEchecChaineEnDuree> TFormateurDureeEnNombreDecimalDHeures::AnalyserChaine(std::string_view AChaine,
                                                                                         TypeDuree& ADuree) const {
  double heures = 0;
  // The comma is the sole decimal separator here: "1,5" is one hour and a half, while "1.5" is
  // refused with the general message.
  if (!LireReel(AChaine, ',', heures)) {
    ADuree = TypeDuree::Nulle();
    return TEchecChaineEnDuree{std::string(AChaine), {}};
  }
  ADuree = TypeDuree::CreerDepuisReel(heures, TypeDuree::UnitesHeures);
  return std::nullopt;
}

std::string TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) const {
  // The minutes are converted to hundredths first, then the parent class writes the result, so
  // blanks for null durations and rounding follow the parent's rules.
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree::MinutesEnCentiemes(ADuree));
}

std::optional<TEchecChaineEnDuree> TFormateurDureeEnHeuresEtCentiemes::AnalyserChaine(std::string_view AChaine,
                                                                                      TypeDuree& ADuree) const {
  auto echec = TFormateurDureeEnNombreDecimalDHeures::AnalyserChaine(AChaine, ADuree);
  // Undoes the conversion made by DureeEnChaine. It is skipped on failure, where the parent has
  // already set the null duration.
  if (!echec) ADuree = TypeDuree::CentiemesEnMinutes(ADuree);
  return echec;
}

std::string TFormateurDureePourDebogage::DureeEnChaine(TypeDuree ADuree) const {
  const double v = ADuree.FValeur;
  // NaN is tested before any comparison with a number, since such comparisons do not recognise it.
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "+ infini" : "- infini";
  if (ADuree == 0.0) return "0";
  // Each factor converts a remainder of the previous unit into this one, starting from days, so
  // the order of the rows matters.
  static constexpr struct {
    double Facteur;
    const char* Singulier;
    const char* Pluriel;
  } parties[] = {{1, "jour", "jours"},
                 {24, "heure", "heures"},
                 {60, "minute", "minutes"},
                 {60, "seconde", "secondes"},
                 {1000, "milli-seconde", "milli-secondes"}};
  // The raw number of days comes first because it is what AnalyserChaine reads back; the words
  // that follow are for the human reader.
  std::string t = ReelEnTexte(v) + " soit";
  if (v < 0) t += " -";
  double reste = std::fabs(v);
  for (const auto& p : parties) {
    // For 1.5 days: 1 day leaves 0.5, times 24 gives 12 hours and leaves 0, so the text is "1.5
    // soit 1 jour 12 heures". Parts equal to zero are left out.
    reste *= p.Facteur;
    const double n = PlancherTolerant(reste);
    // The tolerant floor may step just above the remainder: what is left is then nothing.
    reste = std::max(reste - n, 0.0);
    if (n == 1)
      t += std::string(" 1 ") + p.Singulier;
    else if (n > 1)
      t += " " + ReelEnTexte(n) + " " + p.Pluriel;
  }
  return t;
}

std::optional<TEchecChaineEnDuree> TFormateurDureePourDebogage::AnalyserChaine(std::string_view AChaine,
                                                                               TypeDuree& ADuree) const {
  // The special texts are compared whole, before the cut at the first blank, because the two
  // infinities contain a blank themselves. "NAN" is a successful reading of the null duration, not
  // a failure.
  if (AChaine == "NAN")
    ADuree = TypeDuree::Nulle();
  else if (AChaine == "+ infini")
    ADuree = TypeDuree::PlusInfini();
  else if (AChaine == "- infini")
    ADuree = TypeDuree::MoinsInfini();
  else {
    double jours = 0;
    // Keeps the text up to the first blank, or all of it when there is none: "1.5 soit 1 jour 12
    // heures" is read as 1.5 days and the spelled-out part is not checked.
    if (!LireReel(AChaine.substr(0, AChaine.find(' ')), '.', jours)) {
      ADuree = TypeDuree::Nulle();
      return TEchecChaineEnDuree{std::string(AChaine), {}};
    }
    ADuree = TypeDuree::Create(jours);
  }
  return std::nullopt;
}

}  // namespace nv

NV_SERIALISABLE(nv::TErreurChaineEnDuree)
