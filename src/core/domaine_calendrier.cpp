// The school-year calendar (TMethodesCalendrier) and the domains built from dates and months.
#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>

#include "core/chaines.h"
#include "core/domaine.h"

namespace nv {
namespace {

// C++ division truncates toward zero, so 1 is taken off when the division is inexact and the signs
// differ: -1 / 7 is 0 there but -1 here. That puts the day before the first date in week 0 instead
// of week 1. b must not be zero.
int64_t DivPlancher(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
// For a positive b the result lies between 0 and b - 1 even when a is negative: -1 modulo 7 gives
// 6, where the % operator gives -1.
int64_t ModPlancher(int64_t a, int64_t b) { return a - DivPlancher(a, b) * b; }

TDateTime EnDate(int64_t AJour) { return static_cast<TDateTime>(AJour); }

// An empty interval answers false, so a month left without weeks never counts as complete. A bound
// outside 1 to 52 also makes the answer false, since Contient refuses it.
bool ToutesDans(const TypeDomaine& ADomaine, int ADebut, int AFin) {
  if (ADebut > AFin) return false;
  for (int w = ADebut; w <= AFin; ++w)
    if (!ADomaine.Contient(w)) return false;
  return true;
}

}  // namespace

// ---- TMethodesCalendrier ---------------------------------------------------------------------------

int TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire) {
  if (ACalendaire) return SemaineIso(ADate);
  // Whole days are compared before the floor division: 6 days after the first date is still week
  // 1, 7 days after is week 2, and 1 day before is week 0.
  return static_cast<int>(DivPlancher(JourEntier(ADate) - JourEntier(APremiereDate), 7) + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int& ASemaine, int& AJour) {
  const int64_t ecart = JourEntier(ADate) - JourEntier(APremiereDate);
  ASemaine = static_cast<int>(DivPlancher(ecart, 7) + 1);
  AJour = static_cast<int>(ModPlancher(ecart, 7));
}

TDateTime TMethodesCalendrier::Date(int ANumeroSemaine, int AJourSemaine, TDateTime APremiereDate) {
  const int jour_premiere = JourDeLaSemaine(APremiereDate);
  // A weekday numbered below that of the first date falls at the end of the school week, hence the
  // 7 extra days. With a Monday start (2), Sunday (1) gives 1 - 2 + 7 = 6 days after the week's
  // start.
  return APremiereDate + 7.0 * (ANumeroSemaine - 1) + (AJourSemaine - jour_premiere) +
         (AJourSemaine < jour_premiere ? 7 : 0);
}

std::string TMethodesCalendrier::NumeroSemaineEnChaine(int ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire) {
  if (!ACalendaire) return std::to_string(ANumeroSemaine);
  // The ISO week is taken from the first day of the school week, so it stands for all seven days
  // when the first date is a Monday.
  return std::to_string(SemaineIso(APremiereDate + 7.0 * (ANumeroSemaine - 1)));
}

std::string TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime ADate, int ANombreSemaines) {
  return DateEnChaineCourte(ADate + 7.0 * ANombreSemaines);
}

TDateTime TMethodesCalendrier::ChaineEnDate(std::string_view AChaine) {
  TDateTime d = 0;
  return TryChaineEnDate(AChaine, d) ? d : -1;
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) {
  const int iso = JourDeLaSemaineIso(ADate);
  const int64_t jour = JourEntier(ADate);
  // Monday to Thursday go back 0 to 3 days, Friday to Sunday go forward 3 to 1, so the move never
  // exceeds three days.
  return EnDate(iso <= 4 ? jour - (iso - 1) : jour + (8 - iso));
}

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(int APremierJourSemaine, TDateTime ADate) {
  // Adding 10 (3 modulo 7) before the modulo and removing 3 after it brings the offset into -3 to
  // 3. For Monday (2) seen from a Friday (6): 2 - 6 + 10 = 6, then 6 - 3 = 3 days forward.
  return EnDate(JourEntier(ADate) + ModPlancher(APremierJourSemaine - JourDeLaSemaine(ADate) + 10, 7) - 3);
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(int APremierJourSemaine, TDateTime ADate) {
  // Adding 9 instead of 10 aims at the day before APremierJourSemaine. The nearest such day may
  // precede the nearest first day: with weeks starting on Monday, a Wednesday gives the Sunday
  // three days before, while PremierJourSemaineLePlusProche gives the Monday two days before.
  return EnDate(JourEntier(ADate) + ModPlancher(APremierJourSemaine - JourDeLaSemaine(ADate) + 9, 7) - 3);
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  // From August on, a date counts for the school year that starts in its own calendar year;
  // January to July belong to the one started the year before.
  const TDateTime septembre = EncoderDate(mois >= 8 ? annee : annee - 1, 9, 1);
  const int iso = JourDeLaSemaineIso(septembre);
  // Tuesday or Wednesday: the Monday before; Thursday to Sunday: the Monday after.
  if (iso == 1) return septembre;
  // Thursday moves forward here, unlike in LundiLePlusProche: 1 September 2011, a Thursday, gives
  // Monday 5 September and not 29 August.
  return iso - 1 >= 3 ? septembre + (8 - iso) : septembre - (iso - 1);
}

std::string TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  // The calendar year of ADate is taken as the starting year, with no switch in August, so the
  // text fits a date such as the first date of the school year.
  return std::to_string(annee) + "-" + std::to_string(annee + 1);
}

void TMethodesCalendrier::AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois,
                                       int& APremierJour, int& ADernierJour) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(APremiereDate, annee, mois, jour);
  // Months are counted from 0 so that the division by 12 yields the year carry. From September
  // 2011, rank 5 gives 9 - 1 + 5 - 1 = 12, hence one year more and month 1: January 2012.
  const int64_t total = int64_t{mois} - 1 + AMoisRelatif - 1;
  AAnnee = static_cast<int>(annee + DivPlancher(total, 12));
  AMois = static_cast<int>(ModPlancher(total, 12) + 1);
  // When the first date is the 1st of a month, rank 13 receives 0 as its last day, which stands
  // for an empty month; callers must accept that value.
  APremierJour = AMoisRelatif == 1 ? jour : 1;
  // Rank 13 ends where rank 1 began, one year later.
  ADernierJour = AMoisRelatif == 13 ? jour - 1 : NombreJoursDuMois(AAnnee, AMois);
}

void TMethodesCalendrier::AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois) {
  int premier = 0, dernier = 0;
  AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois, premier, dernier);
}

int TMethodesCalendrier::GetNumeroMoisAbsolu(int AMoisRelatif, TDateTime APremiereDate) {
  int annee = 0, mois = 0;
  AnalyserMois(AMoisRelatif, APremiereDate, annee, mois);
  return mois;
}

int TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime APremiereDate, int ARangMois) {
  return GetNumeroMoisAbsolu(ARangMois, APremiereDate);
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, int ARangMois, bool AChercherLundi) {
  int annee = 0, mois = 0;
  AnalyserMois(ARangMois, APremiereDate, annee, mois);
  // This is the 1st of the calendar month even for rank 1, so it can precede the first date. The
  // Monday asked for is that of the week holding the 1st and can lie in the previous month.
  const TDateTime premier = EncoderDate(annee, mois, 1);
  return AChercherLundi ? premier - (JourDeLaSemaineIso(premier) - 1) : premier;
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(int AMois, TDateTime APremiereDate, int& ADebut, int& AFin,
                                                       bool ACorrigerHorsAnnee) {
  int annee = 0, mois = 0, premier = 0, dernier = 0;
  AnalyserMois(AMois, APremiereDate, annee, mois, premier, dernier);
  const int64_t origine = JourEntier(APremiereDate);
  // The count starts from the 1st of the month for rank 1 too; the lower limit of 1 on ADebut then
  // absorbs the days before the first date.
  const int64_t f = JourEntier(EncoderDate(annee, mois, 1));
  const int64_t l = f + dernier - 1;
  // Truncating division, as the weeks before the first date all count as week 1.
  ADebut = std::max(static_cast<int>((f - origine) / 7 + 1), 1);
  // Weeks straddling two months count in both. With a first date of 5 September 2011, October
  // covers days 26 to 56, hence weeks 4 to 9, and November starts at week 9 again.
  AFin = static_cast<int>((l - origine) / 7 + 1);
  // The last days of rank 13 can reach week 53: 4 September 2012 is day 365 after 5 September
  // 2011, and 365 / 7 + 1 = 53.
  if (ACorrigerHorsAnnee && AFin > TypeDomaine::SemaineMax) AFin = TypeDomaine::SemaineMax;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(int ANumeroSemaine, TDateTime APremiereDate,
                                                                    int& ADebut, int& AFin, int& AMois,
                                                                    int& ANumeroMois) {
  const int64_t s = JourEntier(APremiereDate) + 7 * int64_t{ANumeroSemaine - 1};
  int as = 0, ms = 0, js = 0, ae = 0, me = 0, je = 0, ap = 0, mp = 0, jp = 0;
  DecoderDate(EnDate(s), as, ms, js);
  DecoderDate(EnDate(s + 6), ae, me, je);
  DecoderDate(APremiereDate, ap, mp, jp);
  // The month holding at least four of the week's days.
  const bool fin_du_mois_suivant = (me != ms || ae != as) && je >= 4;
  const int annee = fin_du_mois_suivant ? ae : as, mois = fin_du_mois_suivant ? me : ms;
  int m = mois;
  // m goes on counting past December so that the rank is a plain difference: January 2012 after a
  // first date in September 2011 gives m = 13 and rank 13 + 1 - 9 = 5.
  if (annee != ap || (ANumeroSemaine == TypeDomaine::SemaineMax && mois == mp)) m += 12;
  const int rang = m + 1 - mp;
  // The bounds are left uncapped because the last week may still be removed below. With a first
  // date of 1 September 2025, August 2026 ends on a Monday in week 53; removing it leaves 52,
  // whereas capping first would leave 51.
  CalculerSemainesDuMoisNumero(rang, APremiereDate, ADebut, AFin, false);
  const int jour_premier = JourDeLaSemaine(EncoderDate(annee, mois, 1));
  // With weeks starting on Monday, a month beginning on Friday or later has at most three days in
  // its first week, which goes to the previous month. Rank 1 has no previous month and keeps it.
  // October 2011 begins on a Saturday, so its weeks 4 to 9 become 5 to 9.
  if (rang > 1 && (jour_premier == Vendredi || jour_premier == Samedi || jour_premier == Dimanche)) ++ADebut;
  const int jour_dernier = JourDeLaSemaine(EncoderDate(annee, mois, NombreJoursDuMois(annee, mois)));
  // The mirror case: a month ending by Wednesday leaves its last week to the next month. October
  // 2011 ends on a Monday and so keeps weeks 5 to 8. Rank 13 has no next month.
  if (rang <= 12 && (jour_dernier == Lundi || jour_dernier == Mardi || jour_dernier == Mercredi)) --AFin;
  AFin = std::min(AFin, TypeDomaine::SemaineMax);
  // AMois receives the calendar month, 1 to 12, and ANumeroMois the rank, 1 to 13; m = 13 comes
  // back to 1.
  AMois = (m - 1) % 12 + 1;
  ANumeroMois = rang;
}

std::string TMethodesCalendrier::StrNumeroMoisEnFrancais(int ANumeroDuMois, bool AvecMoisLong,
                                                         bool APremiereLettreMajuscule) {
  if (ANumeroDuMois < 1 || ANumeroDuMois > 12) return {};
  std::string nom = (AvecMoisLong ? NomsMoisLongs : NomsMoisCourts)[ANumeroDuMois - 1];
  // Every French month name starts with a plain ASCII letter.
  if (APremiereLettreMajuscule) nom[0] = MajusculeAscii(nom[0]);
  return nom;
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(std::string& AChaineDate, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
  const size_t blanc = AChaineDate.find(' ');
  const std::string chiffres = blanc == std::string::npos ? std::string() : AChaineDate.substr(blanc + 1, 2);
  const bool nombre = chiffres.size() == 2 && std::isdigit(static_cast<unsigned char>(chiffres[0])) &&
                      std::isdigit(static_cast<unsigned char>(chiffres[1]));
  const int mois = nombre ? (chiffres[0] - '0') * 10 + (chiffres[1] - '0') : 0;
  // A missing blank or non-digits leave mois at 0 and end here too, so the replacement below
  // always has a valid position and the text is unchanged on failure.
  if (mois < 1 || mois > 12) throw EConvertError("\"" + chiffres + "\" n'est pas un numéro de mois correct");
  AChaineDate.replace(blanc + 1, 2, StrNumeroMoisEnFrancais(mois, AvecMoisLong, APremiereLettreMajuscule));
}

// ---- Domains from dates and months -----------------------------------------------------------------

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                              bool ADateComprise) {
  const int w = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
  TypeDomaine d;
  if (w <= 0) return d;
  // Beyond week 52 the whole year has passed: filling gives all the weeks, whereas a single week
  // gives none.
  if (w > TypeDomaine::SemaineMax) return AOnRemplit ? TypeDomaine::DomainePlein() : d;
  // Filling takes the weeks from 1 up to that of the date, which ADateComprise keeps or drops; in
  // week 1 without it the interval 1 to 0 adds nothing. ADateComprise has no effect when not
  // filling.
  if (AOnRemplit)
    d.InclureIntervalle(1, ADateComprise ? w : w - 1);
  else
    d.Inclure(w);
  return d;
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) {
  const int a = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate, false);
  const int b = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate, false);
  TypeDomaine d;
  const auto valide = [](int w) { return w >= 1 && w <= TypeDomaine::SemaineMax; };
  // The dates may come in either order. A date outside weeks 1 to 52 empties the result instead of
  // being clipped: weeks 50 to 53 give no week at all.
  if (valide(a) && valide(b)) d.InclureIntervalle(std::min(a, b), std::max(a, b));
  return d;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(int AMois, TDateTime APremiereDate) {
  TypeDomaine d;
  if (AMois < 1 || AMois > 13) return d;
  int debut = 0, fin = 0;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, debut, fin, true);
  // When the first date is the 1st of a month, rank 13 gives 53 to 52 after the cap, and this
  // reversed interval adds nothing.
  d.InclureIntervalle(debut, fin);
  return d;
}

TypeDomaineMensuel TMethodesDomaine::DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& ADomaine,
                                                                         TDateTime APremiereDate) {
  int ap = 0, mp = 0, jp = 0;
  DecoderDate(APremiereDate, ap, mp, jp);
  TypeDomaineMensuel r;
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
    if (!ADomaine.Contient(w)) continue;
    int a = 0, m = 0, j = 0;
    // The month is that of the week's first day, not the one holding most of its days: with a
    // first date of 5 September 2011, week 4 starts on 26 September and counts for rank 1 alone.
    DecoderDate(APremiereDate + 7.0 * (w - 1), a, m, j);
    int rang = (a - ap) * 12 + m - mp + 1;
    if (w == TypeDomaine::SemaineMax && rang == 1) rang = 13;
    r.Inclure(rang);
  }
  return r;
}

TypeDomaineMensuel TMethodesDomaine::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(const TypeDomaine& ADomaine,
                                                                                      TDateTime APremiereDate,
                                                                                      bool ASurSelection) {
  TypeDomaineMensuel r;
  if (ADomaine.EstVide()) return r;
  int debut = 0, fin = 0;
  if (ASurSelection) {
    // Here a straddling week belongs to a single month, the one holding at least four of its days,
    // so the loop can jump from one month to the next.
    for (int w = 1; w <= TypeDomaine::SemaineMax;) {
      int mois = 0, rang = 0;
      TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(w, APremiereDate, debut, fin, mois, rang);
      if (ToutesDans(ADomaine, debut, fin)) r.Inclure(rang);
      w = std::max(fin, w) + 1;  // always moves on, whatever the month's bounds
    }
    return r;
  }
  // Here a month needs all the weeks it touches, including those shared with its neighbours:
  // October 2011 needs weeks 4 to 9, against 5 to 8 in the selection mode.
  for (int rang = 1; rang <= 13; ++rang) {
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(rang, APremiereDate, debut, fin, true);
    if (ToutesDans(ADomaine, debut, fin)) r.Inclure(rang);
  }
  return r;
}

TypeDomaine TMethodesDomaine::DomaineMensuelEnDomaineHebdomadaire(const TypeDomaineMensuel& AMois,
                                                                  TDateTime APremiereDate) {
  TypeDomaine d;
  // The union merges the weeks shared by neighbouring months, so the order of the ranks does not
  // matter.
  for (int rang = 1; rang <= 13; ++rang)
    if (AMois.Contient(rang)) d = d + SemainesDuMois(rang, APremiereDate);
  return d;
}

int TMethodesDomaine::ChercherLePremierMois(const TypeDomaineMensuel& AMois) {
  for (int rang = 1; rang <= 13; ++rang)
    if (AMois.Contient(rang)) return rang;
  // 0 is free to mean "no month", since ranks start at 1.
  return 0;
}

int TMethodesDomaine::ChercherLeDernierMois(const TypeDomaineMensuel& AMois) {
  for (int rang = 13; rang >= 1; --rang)
    if (AMois.Contient(rang)) return rang;
  return 0;
}

int TMethodesDomaine::CompterMois(const TypeDomaineMensuel& AMois) {
  // The mask keeps bits 1 to 13, so stray bits outside the ranks are not counted, in line with
  // Contient and EstVide.
  return std::popcount(static_cast<unsigned>(AMois.FMois & 0x3FFE));
}

uint32_t TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& AMois) {
  // Ranks 1 and 3 are bits 1 and 3 of FMois, which is 10, and give 5.
  return (AMois.FMois >> 1) & 0x1FFFu;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t AValeur) {
  // Bits above the 13th are dropped before the shift, so the value always fits the 16-bit field; 5
  // gives back ranks 1 and 3.
  return TypeDomaineMensuel{static_cast<uint16_t>((AValeur & 0x1FFFu) << 1)};
}

}  // namespace nv
