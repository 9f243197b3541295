// The school-year parameter block: defaults, setters described once, weeks and dates.
#include "model/params/parametres_annee.h"

#include <algorithm>
#include <cmath>

#include "core/conversion_dynamique.h"
#include "core/horloge.h"
#include "model/params/descripteurs_parametres.h"
#include "model/params/vacances_scolaires.h"

namespace nv {

namespace {

using TypeGenreValeurParametre::Booleen;
using TypeGenreValeurParametre::Cardinal;
using TypeGenreValeurParametre::Chaine;
using TypeGenreValeurParametre::DateTime;
using TypeGenreValeurParametre::Domaine;
using TypeGenreValeurParametre::Entier;
using TypeRoleValeurParametre::Indice;
using TypeRoleValeurParametre::Valeur;

using ArgCardinal = TArgValeur<uint32_t>;
using ArgEntier = TArgValeur<int32_t>;
using ArgDate = TArgValeur<TDateTime>;
using ArgChaine = TArgValeur<std::string>;
using ArgDomaine = TArgValeur<TypeDomaine>;
using ArgFrequence = TArgIndiceValeur<TypeDomaine>;
using ArgCouleur = TArgDeuxIndicesValeur<TColor>;
using ArgActive = TArgIndiceValeur<bool>;
using ArgPeriode = TArgIndiceValeur<TDateTime>;

// First date, last date, force.
struct ArgDates {
  // The field names are also the keys of the command values declared for this setter below.
  TDateTime PP = 0, PD = 0;
  bool PF = false;
};
// Half-day, date, add.
struct ArgFermeture {
  // Half-day index, 0 or 1; the descriptor refuses larger values before the cast to
  // TypeDemiJournee.
  uint32_t DJ = 0;
  TDateTime JO = 0;
  bool OA = false;
};

constexpr TColor CouleurQuinzaine1 = 3718890;   // 38BEEA hex
constexpr TColor CouleurQuinzaine2 = 16763289;  // FFC999 hex

// Colour numbers start at 1 while the array starts at 0. Refusing 0 matters because the descriptor
// uses ANumero - 1 as its index, which would wrap around on an unsigned value.
bool CouleurValide(uint32_t ANumerateur, uint32_t ANumero) {
  return ANumerateur == NumerateurFrequencesQuinzaine && ANumero >= 1 && ANumero <= 4;
}

}  // namespace

// One constant descriptor per setter: identifier, name, command values, then lambdas that give the
// present value in argument form, write the fields, call the public setter and, where there is an
// index, check it. The writing lambda touches the fields directly because the public setter itself
// goes through the same descriptor. The setters and TraiterCommandeModification share these
// descriptors, so local and received changes follow one definition.
struct TSettersAnnee {
  using A = TParametresAnnee;

  static constexpr auto NombreSemaines = DecrireSetter<A>(
      A::idSetNombreSemaines, "SetNombreSemaines", {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const A& a, const ArgCardinal&) { return ArgCardinal{a.FNombreSemaines}; },
      [](A& a, const ArgCardinal& v) { a.FNombreSemaines = v.V; },
      [](A& a, const ArgCardinal& v) { a.SetNombreSemaines(v.V); });

  // The index tells which frequency is meant and the domain is the value. The last lambda limits
  // the index to 0..2, which protects the array accesses of the other lambdas.
  static constexpr auto DomainesFrequences = DecrireSetter<A>(
      A::idSetDomainesFrequences, "SetDomainesFrequences",
      {ValeurCommande<Cardinal, &ArgFrequence::I>("FP", Indice),
       ValeurCommande<Domaine, &ArgFrequence::V>("DM", Valeur)},
      [](const A& a, const ArgFrequence& v) {
        // The index is copied into the result so that the present and requested arguments describe
        // the same slot.
        return ArgFrequence{v.I, a.FDomainesFrequences[v.I]};
      },
      [](A& a, const ArgFrequence& v) { a.FDomainesFrequences[v.I] = v.V; },
      [](A& a, const ArgFrequence& v) { a.SetDomainesFrequences(static_cast<TypeFrequencePlace>(v.I), v.V); },
      [](const ArgFrequence& v) { return v.I < 3; });

  static constexpr auto CouleursFrequences = DecrireSetter<A>(
      A::idSetCouleursFrequences, "SetCouleursFrequences",
      {ValeurCommande<Cardinal, &ArgCouleur::I>("NU", Indice), ValeurCommande<Cardinal, &ArgCouleur::J>("NF", Indice),
       ValeurCommande<Entier, &ArgCouleur::V>("CO", Valeur)},
      [](const A& a, const ArgCouleur& v) {
        // Number 2, for instance, reads slot 1; the validity check keeps the slot within 0..3.
        return ArgCouleur{v.I, v.J, a.FCouleursFrequences[v.J - 1]};
      },
      [](A& a, const ArgCouleur& v) { a.FCouleursFrequences[v.J - 1] = v.V; },
      [](A& a, const ArgCouleur& v) { a.SetCouleursFrequences(v.I, v.J, v.V); },
      [](const ArgCouleur& v) { return CouleurValide(v.I, v.J); });

  // One flag serves the whole fortnight cycle. The numerator selects no storage; it is carried
  // along and must equal NumerateurFrequencesQuinzaine.
  static constexpr auto FrequencesActives = DecrireSetter<A>(
      A::idSetFrequencesActives, "SetFrequencesActives",
      {ValeurCommande<Cardinal, &ArgActive::I>("NF", Indice), ValeurCommande<Booleen, &ArgActive::V>("AC", Valeur)},
      [](const A& a, const ArgActive& v) {
        return ArgActive{v.I, a.FFrequencesActives};
      },
      [](A& a, const ArgActive& v) { a.FFrequencesActives = v.V; },
      [](A& a, const ArgActive& v) { a.SetFrequencesActives(v.I, v.V); },
      [](const ArgActive& v) { return v.I == NumerateurFrequencesQuinzaine; });

  // Both dates travel in one command because the weeks are derived from the pair: setting them one
  // after the other would compute the weeks from a mixed pair.
  static constexpr auto PremiereEtDerniereDate = DecrireSetter<A>(
      A::idSetPremiereEtDerniereDate, "SetPremiereEtDerniereDate",
      {ValeurCommande<DateTime, &ArgDates::PP>("PP", Valeur), ValeurCommande<DateTime, &ArgDates::PD>("PD", Valeur),
       ValeurCommande<Booleen, &ArgDates::PF>("PF", Indice)},
      [](const A& a, const ArgDates& v) {
        // The force flag is returned as received, since it is an option of the call and not a
        // stored value.
        return ArgDates{a.FPremiereDate, a.FDerniereDate, v.PF};
      },
      [](A& a, const ArgDates& v) {
        a.FPremiereDate = v.PP;
        a.FDerniereDate = v.PD;
        // Needs both dates already in place. It may bring FDerniereDate back, so the date kept can
        // be earlier than v.PD.
        a.CalculerSemainesAnneeScolaire();
        // The optional callback runs after the weeks are recomputed, so that it finds dates and
        // weeks in agreement.
        if (a.FSuiviDates) a.FSuiviDates();
      },
      [](A& a, const ArgDates& v) { a.SetPremiereEtDerniereDate(v.PP, v.PD, v.PF); });

  // Received only: the setter sends nothing.
  static constexpr auto SemainesCompletesFeriees = DecrireSetter<A>(
      A::idSetSemainesCompletesFeriees, "SetSemainesCompletesFeriees",
      {ValeurCommande<Domaine, &ArgDomaine::V>("", Valeur)},
      [](const A& a, const ArgDomaine&) { return ArgDomaine{a.FSemainesCompletesFeriees}; },
      [](A& a, const ArgDomaine& v) { a.FSemainesCompletesFeriees = v.V; },
      [](A& a, const ArgDomaine& v) { a.SetSemainesCompletesFeriees(v.V); });

  // A closing day is an addition or a removal in a list, so there is no single present value to
  // return: the reading lambda gives back its own argument. A comparison of the two would find no
  // difference, which is why SetJourFermeture passes true to ModifierParametre.
  static constexpr auto JourFermeture = DecrireSetter<A>(
      A::idSetJourFermeture, "SetJourFermeture",
      {ValeurCommande<Cardinal, &ArgFermeture::DJ>("DJ", Indice),
       ValeurCommande<DateTime, &ArgFermeture::JO>("JO", Valeur),
       ValeurCommande<Booleen, &ArgFermeture::OA>("OA", Valeur)},
      [](const A&, const ArgFermeture& v) { return v; },
      [](A& a, const ArgFermeture& v) {
        a.FTableauJoursFermeture->ModifierJourFermeture(static_cast<TypeDemiJournee>(v.DJ), v.OA, v.JO);
      },
      [](A& a, const ArgFermeture& v) { a.SetJourFermeture(static_cast<TypeDemiJournee>(v.DJ), v.OA, v.JO); },
      [](const ArgFermeture& v) { return v.DJ < 2; });

  static constexpr auto NbDemiJourneesOuvrees = DecrireSetter<A>(
      A::idSetNbDemiJourneesOuvrees, "SetNbDemiJourneesOuvrees", {ValeurCommande<Entier, &ArgEntier::V>("", Valeur)},
      [](const A& a, const ArgEntier&) { return ArgEntier{a.FNbDemiJourneesOuvrees}; },
      [](A& a, const ArgEntier& v) { a.FNbDemiJourneesOuvrees = v.V; },
      [](A& a, const ArgEntier& v) { a.SetNbDemiJourneesOuvrees(v.V); });

  // The marking dates are stored as given, without comparison with the year's dates. Initialiser
  // aligns them with the year; the descriptor of the first and last dates does not move them
  // itself.
  static constexpr auto DateNotationDebut = DecrireSetter<A>(
      A::idSetDateNotationDebut, "SetDateNotationDebut", {ValeurCommande<DateTime, &ArgDate::V>("", Valeur)},
      [](const A& a, const ArgDate&) { return ArgDate{a.FDateNotationDebut}; },
      [](A& a, const ArgDate& v) { a.FDateNotationDebut = v.V; },
      [](A& a, const ArgDate& v) { a.SetDateNotationDebut(v.V); });

  static constexpr auto DateNotationFin = DecrireSetter<A>(
      A::idSetDateNotationFin, "SetDateNotationFin", {ValeurCommande<DateTime, &ArgDate::V>("", Valeur)},
      [](const A& a, const ArgDate&) { return ArgDate{a.FDateNotationFin}; },
      [](A& a, const ArgDate& v) { a.FDateNotationFin = v.V; },
      [](A& a, const ArgDate& v) { a.SetDateNotationFin(v.V); });

  // The label is free text stored on its own. Initialiser derives it from the first date, but a
  // later change of dates does not rewrite it in this descriptor.
  static constexpr auto AnneeScolaire = DecrireSetter<A>(
      A::idSetAnneeScolaire, "SetAnneeScolaire", {ValeurCommande<Chaine, &ArgChaine::V>("", Valeur)},
      [](const A& a, const ArgChaine&) { return ArgChaine{a.FAnneeScolaire}; },
      [](A& a, const ArgChaine& v) { a.FAnneeScolaire = v.V; },
      [](A& a, const ArgChaine& v) { a.SetAnneeScolaire(v.V); });

  // The index is the rank of the marking period and is checked against
  // NombrePeriodesNotationOfficielles, the same limit the getter uses.
  static constexpr auto DateFinPeriode = DecrireSetter<A>(
      A::idSetDateFinPeriodeNotationOfficielle, "SetDateFinPeriodeNotationOfficielle",
      {ValeurCommande<Cardinal, &ArgPeriode::I>("PER", Indice),
       ValeurCommande<DateTime, &ArgPeriode::V>("DATE", Valeur)},
      [](const A& a, const ArgPeriode& v) {
        return ArgPeriode{v.I, a.FDatesFinPeriodesNotationOfficielles[v.I]};
      },
      [](A& a, const ArgPeriode& v) { a.FDatesFinPeriodesNotationOfficielles[v.I] = v.V; },
      [](A& a, const ArgPeriode& v) {
        a.SetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(v.I), v.V);
      },
      [](const ArgPeriode& v) { return v.I < NombrePeriodesNotationOfficielles; });
};

// ---------------------------------------------------------------------------------------------------

TParametresAnnee::TParametresAnnee(TParametresGrille* AParametresGrille)
    : FParametresGrille(AParametresGrille), FTableauJoursFermeture(Creer<TArrayDemiJourOfTDateTime>(false)) {}

// The table of closing days is created by the constructor and belongs to this object; the grid
// block received there is not released.
TParametresAnnee::~TParametresAnnee() { FTableauJoursFermeture->Free(); }

// Drops the time of day, so 45200.75 becomes 45200. A clock that has been supplied replaces the
// local one.
TDateTime TParametresAnnee::Aujourdhui() const { return std::trunc(FHorloge ? FHorloge() : MaintenantLocal()); }

// --- initialisation ---

void TParametresAnnee::DatesAnneeScolaireParDefaut(TDateTime& APremiereDate, TDateTime& ADerniereDate,
                                                   bool& ATrouve) const {
  // The fallback starts on 1 September of the current calendar year, even in spring: in March 2024
  // it gives 1 September 2024 to 30 August 2025. The 363 days between the dates make 364 days with
  // both ends, exactly 52 weeks.
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(Aujourdhui(), annee, mois, jour);
  APremiereDate = EncoderDate(annee, 9, 1);
  ADerniereDate = APremiereDate + 363;
  ATrouve = false;
  // The fallback dates serve as the reference for the search, so they must be set before this
  // call.
  const TRecuperateurDatesAnneeScolaireZone vacances(TypeZoneDeVacances::ZoneA, APremiereDate, ADerniereDate,
                                                     FFichierVacances);
  // The outputs already hold the fallback and ATrouve is false, so leaving here gives the caller
  // usable dates.
  if (!vacances.LesVacancesScolairesSontDefinies()) return;
  const TDateTime debut = vacances.GetDateDebutAnneeScolaire();
  const TDateTime fin = vacances.GetDateFinAnneeScolaire();
  // A zone whose periods hold neither reference date proposes nothing.
  if (debut <= 0 || fin <= debut) return;
  APremiereDate = debut;
  ADerniereDate = fin;
  ATrouve = true;
}

// Sets the fields directly, without ModifierParametre, and calls the date callback once at the
// end. The order matters: dates first, then the weeks, then what is derived from both.
void TParametresAnnee::Initialiser() {
  bool trouve = false;
  DatesAnneeScolaireParDefaut(FPremiereDate, FDerniereDate, trouve);
  // Made signed because the subtraction below can be negative; an unsigned value would wrap
  // around.
  const int32_t premierJour = static_cast<int32_t>(FParametresGrille->PremierJourSemaine());
  // Dates found in the holiday calendar are kept as they are. Only the fallback is aligned, and a
  // first day outside 1..7 leaves it alone.
  if (!trouve && premierJour >= 1 && premierJour <= 7) {
    // Moves forward by 0 to 6 days to the first day of the week. The remainder keeps the sign in
    // C++, hence the added 7: with a first day of 2 and a date falling on day 5, -3 becomes 4, and
    // four days later is day 2.
    const int32_t decalage = ((premierJour - JourDeLaSemaine(FPremiereDate)) % 7 + 7) % 7;
    FPremiereDate += decalage;
    FDerniereDate += decalage;
  }
  // Comes before the marking dates and the label because it can still shorten the year.
  CalculerSemainesAnneeScolaire();
  FNombreSemaines = 36;
  FSemainesCompletesFeriees = TypeDomaine::DomaineVide();
  FNbDemiJourneesOuvrees = 0;
  FDomainesFrequences.fill(TypeDomaine::DomaineVide());
  // Numbers 3 and 4 keep the colour 0; the first two receive the default fortnight colours.
  FCouleursFrequences.fill(0);
  FCouleursFrequences[0] = CouleurQuinzaine1;
  FCouleursFrequences[1] = CouleurQuinzaine2;
  FFrequencesActives = true;
  // Splits the final first and last dates, so it must follow the week calculation.
  InitialiserDatesFinPeriodesNotationOfficielles();
  FDateNotationDebut = FPremiereDate;
  FDateNotationFin = FDerniereDate;
  FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
  if (FSuiviDates) FSuiviDates();
}

// Fills the existing table instead of replacing it, and does not go through the modification
// protocol.
void TParametresAnnee::InitialiserJoursFermeture(const TArrayDemiJourOfTDateTime& AJours) {
  FTableauJoursFermeture->Assign(AJours);
}

// Replaces the three frequency settings together, directly in the fields; neither
// ModifierParametre nor the callback is involved.
void TParametresAnnee::InitialiserFrequences(const TypeDomainesFrequences& ADomaines,
                                             const TypeCouleursFrequences& ACouleurs, bool AFrequencesActives) {
  FDomainesFrequences = ADomaines;
  FCouleursFrequences = ACouleurs;
  FFrequencesActives = AFrequencesActives;
}

void TParametresAnnee::InitialiserDatesFinPeriodesNotationOfficielles() {
  // Works in whole days counted from the first date. For a year of 363 days a quarter is 90: the
  // first term ends at +90, the second at +180 and the first semester at +181 (181.5 truncated).
  const double n = std::trunc(FDerniereDate - FPremiereDate);
  const double quart = std::trunc(n / 4);
  auto& dates = FDatesFinPeriodesNotationOfficielles;
  dates[static_cast<size_t>(TypePeriodeNotationOfficielle::PremierTrimestre)] = FPremiereDate + quart;
  dates[static_cast<size_t>(TypePeriodeNotationOfficielle::SecondTrimestre)] = FPremiereDate + 2 * quart;
  dates[static_cast<size_t>(TypePeriodeNotationOfficielle::PremierSemestre)] = FPremiereDate + std::trunc(n / 2);
  // The last three periods end with the year itself, so rounding never leaves days after them.
  dates[static_cast<size_t>(TypePeriodeNotationOfficielle::TroisiemeTrimestre)] = FDerniereDate;
  dates[static_cast<size_t>(TypePeriodeNotationOfficielle::SecondSemestre)] = FDerniereDate;
  dates[static_cast<size_t>(TypePeriodeNotationOfficielle::PeriodeContinue)] = FDerniereDate;
}

// Derives the week bounds and the domain of the year from the two dates. The grid decides where a
// week begins, so the result also depends on its first day of the week.
void TParametresAnnee::CalculerSemainesAnneeScolaire() {
  FDateDebutPremiereSemaine = FParametresGrille->DateDebutSemaineDeLaDate(FPremiereDate);
  FDateFinDerniereSemaine = FParametresGrille->DateFinSemaineDeLaDate(FDerniereDate);
  // A year is limited to 52 whole weeks, that is 363 days from first to last. With 53 weeks the
  // difference is 370: the end is brought back to +363 and the last date follows it.
  if (FDateFinDerniereSemaine - FDateDebutPremiereSemaine >= 364) {
    FDateFinDerniereSemaine = FDateDebutPremiereSemaine + 363;
    FDerniereDate = FDateFinDerniereSemaine;
  }
  const int n = TMethodesCalendrier::NumeroSemaine(FDateFinDerniereSemaine, FDateDebutPremiereSemaine, false);
  // Emptied first because the method runs again at each change of dates; otherwise the weeks of a
  // longer previous year would remain.
  FDomaineAnneeScolaire = TypeDomaine::DomaineVide();
  FDomaineAnneeScolaire.InclureIntervalle(1, std::min(n, TypeDomaine::SemaineMax));
}

// --- setters ---

void TParametresAnnee::SetNombreSemaines(uint32_t AValeur) {
  ModifierParametre(*this, TSettersAnnee::NombreSemaines, {AValeur});
}

void TParametresAnnee::SetDomainesFrequences(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine) {
  ModifierParametre(*this, TSettersAnnee::DomainesFrequences, {static_cast<uint32_t>(AFrequence), ADomaine});
}

void TParametresAnnee::SetCouleursFrequences(uint32_t ANumerateur, uint32_t ANumeroFrequence, TColor ACouleur) {
  ModifierParametre(*this, TSettersAnnee::CouleursFrequences, {ANumerateur, ANumeroFrequence, ACouleur});
}

void TParametresAnnee::SetFrequencesActives(uint32_t ANumerateur, bool AValeur) {
  ModifierParametre(*this, TSettersAnnee::FrequencesActives, {ANumerateur, AValeur});
}

void TParametresAnnee::SetPremiereEtDerniereDate(TDateTime APremiereDate, TDateTime ADerniereDate, bool AForcer) {
  // AForcer is given twice: among the arguments, so that the command carries it, and as the option
  // of ModifierParametre for this call.
  ModifierParametre(*this, TSettersAnnee::PremiereEtDerniereDate, {APremiereDate, ADerniereDate, AForcer}, AForcer);
}

void TParametresAnnee::SetSemainesCompletesFeriees(const TypeDomaine& ADomaine) {
  // An equal domain ends the call at once. Otherwise the field is assigned directly, and the
  // counts of worked weeks below use the new domain from their next call.
  if (ADomaine == FSemainesCompletesFeriees) return;
  FSemainesCompletesFeriees = ADomaine;
}

void TParametresAnnee::SetJourFermeture(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime ADate) {
  // The final true forces the modification, since the descriptor cannot tell whether the day is
  // already in the list.
  ModifierParametre(*this, TSettersAnnee::JourFermeture, {static_cast<uint32_t>(ADemiJournee), ADate, AAjouter}, true);
}

void TParametresAnnee::SetNbDemiJourneesOuvrees(int32_t AValeur) {
  ModifierParametre(*this, TSettersAnnee::NbDemiJourneesOuvrees, {AValeur});
}

void TParametresAnnee::SetDateNotationDebut(TDateTime AValeur) {
  ModifierParametre(*this, TSettersAnnee::DateNotationDebut, {AValeur});
}

void TParametresAnnee::SetDateNotationFin(TDateTime AValeur) {
  ModifierParametre(*this, TSettersAnnee::DateNotationFin, {AValeur});
}

void TParametresAnnee::SetAnneeScolaire(const std::string& AValeur) {
  ModifierParametre(*this, TSettersAnnee::AnneeScolaire, {AValeur});
}

void TParametresAnnee::SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode, TDateTime ADate) {
  ModifierParametre(*this, TSettersAnnee::DateFinPeriode, {static_cast<uint32_t>(APeriode), ADate});
}

void TParametresAnnee::TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) {
  using S = TSettersAnnee;
  // The identifier selects one of the descriptors listed here. A new setter needs its descriptor
  // in this list too, or a received command bearing its identifier would match none of them.
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::NombreSemaines, S::DomainesFrequences,
                           S::CouleursFrequences, S::FrequencesActives, S::PremiereEtDerniereDate,
                           S::SemainesCompletesFeriees, S::JourFermeture, S::NbDemiJourneesOuvrees,
                           S::DateNotationDebut, S::DateNotationFin, S::AnneeScolaire, S::DateFinPeriode);
}

// --- queries ---

TDateTime TParametresAnnee::GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode) const {
  // A period outside the enumeration gives 0, the value also treated as an absent date by
  // DateAnterieureAAnneeScolaire.
  const auto i = static_cast<size_t>(APeriode);
  return i < NombrePeriodesNotationOfficielles ? FDatesFinPeriodesNotationOfficielles[i] : 0;
}

const TypeDomaine& TParametresAnnee::DomaineDeGenrePeriode(TypeGenrePeriode AGenre) const {
  // Returns a reference to the stored domain: it follows later changes and must not outlive this
  // object.
  return FDomainesFrequences[static_cast<size_t>(FrequencePlaceDeGenrePeriode(AGenre))];
}

int32_t TParametresAnnee::NbSemainesTravaillees(const TypeDomaine& ADomaine) const {
  // Holiday weeks are removed from the domain before counting: ten weeks of which two are whole
  // holiday weeks give 8.
  return (ADomaine - FSemainesCompletesFeriees).NombreSemaines();
}

double TParametresAnnee::PoidsPourDomaineDuDomaine(const TypeDomaine& ADenominateur,
                                                   const TypeDomaine& ADomaine) const {
  const int32_t denominateur = NbSemainesTravaillees(ADenominateur);
  // A reference domain without a worked week has weight 0, which also avoids the division by zero.
  if (denominateur == 0) return 0;
  // Restricting the domain to the reference keeps the ratio between 0 and 1: five worked weeks in
  // common out of ten give 0.5. The conversion to double prevents an integer division, which would
  // give 0.
  return static_cast<double>(NbSemainesTravaillees(ADomaine * ADenominateur)) / denominateur;
}

int32_t TParametresAnnee::SemaineCourante() const {
  // Before the year the first date is used, after it the last one. The inner max keeps the upper
  // bound from falling below the lower one, which std::clamp requires, when the dates are out of
  // order.
  const TDateTime aujourdhui = std::clamp(Aujourdhui(), FPremiereDate, std::max(FPremiereDate, FDerniereDate));
  return TMethodesCalendrier::NumeroSemaine(aujourdhui, FDateDebutPremiereSemaine, false);
}

// The bounds are those of the whole weeks, not the first and last dates: a day of the first week
// that precedes the first date still counts as inside the year. Whole days are compared, so the
// time of day has no effect.
int32_t TParametresAnnee::SemaineDeLaDate(TDateTime ADate, bool& ADansLAnnee) const {
  ADansLAnnee = false;
  // Before the year the week is 0; after it the number of the last week is returned. ADansLAnnee
  // is false in both cases, so the caller must test it before using the number.
  if (JourEntier(ADate) < JourEntier(FDateDebutPremiereSemaine)) return 0;
  if (JourEntier(ADate) > JourEntier(FDateFinDerniereSemaine))
    return TMethodesCalendrier::NumeroSemaine(FDateFinDerniereSemaine, FDateDebutPremiereSemaine, false);
  ADansLAnnee = true;
  return TMethodesCalendrier::NumeroSemaine(ADate, FDateDebutPremiereSemaine, false);
}

TDateTime TParametresAnnee::DateDebutSemaine(int32_t ASemaine) const {
  // Week 1 begins at the stored start and week 3 fourteen days later. The number is not limited to
  // the weeks of the year.
  return FDateDebutPremiereSemaine + 7.0 * (ASemaine - 1);
}

std::string TParametresAnnee::SemaineEnChaine(int32_t ASemaine, const std::string& ASeparateur) const {
  // Week 0 is what SemaineDeLaDate returns before the year; it has no dates to show and gives an
  // empty text.
  if (ASemaine == 0) return {};
  const TDateTime debutSemaine = DateDebutSemaine(ASemaine);
  // The first week is shown from the first date of the year when that falls after the start of the
  // week.
  const TDateTime debut = std::max(FPremiereDate, debutSemaine);
  // Offset of the last day of the grid's week, converted from the grid's own day numbering to a
  // weekday offset that can be added to the start of the week.
  const int32_t dernierJour =
      FParametresGrille->JourZYVEnJourHebdo(static_cast<int32_t>(FParametresGrille->JoursParSemaineMoins1()));
  // The last week is cut at the last date in the same way.
  const TDateTime fin = std::min(debutSemaine + dernierJour, FDerniereDate);
  return DateEnChaineCourte(debut) + ASeparateur + DateEnChaineCourte(fin);
}

int32_t TParametresAnnee::AnneePremiereDate() const {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(FPremiereDate, annee, mois, jour);
  return annee;
}

std::string TParametresAnnee::AnneeScolaireDepuisDates(const std::string& APrefixe) const {
  int anneeFin = 0, mois = 0, jour = 0;
  DecoderDate(FDerniereDate, anneeFin, mois, jour);
  const int32_t anneeDebut = AnneePremiereDate();
  std::string texte = std::to_string(anneeDebut);
  // The second year is added only when it differs: 2024 and 2025 give "2024-2025", while a year
  // held within 2024 gives "2024".
  if (anneeFin != anneeDebut) texte += "-" + std::to_string(anneeFin);
  return APrefixe.empty() ? texte : APrefixe + " " + texte;
}

bool TParametresAnnee::DateAnterieureAAnneeScolaire(bool AStrictement, TDateTime ADate) const {
  // A date of 0 means no date and is never reported as earlier, although it would compare as
  // smaller than the first date.
  if (ADate == 0) return false;
  // The first date itself counts as earlier only when AStrictement is false.
  return AStrictement ? ADate < FPremiereDate : ADate <= FPremiereDate;
}

std::vector<std::string> TParametresAnnee::MoisDeLAnnee() const {
  std::vector<std::string> mois;
  AjouterMoisDeLAnneeALaListe(mois);
  return mois;
}

// Appends to the list without clearing it, so entries already present stay in front.
void TParametresAnnee::AjouterMoisDeLAnneeALaListe(std::vector<std::string>& AListe) const {
  int annee = 0, mois = 0, jour = 0;
  // Starts from the month holding the first date, even when that date falls late in the month.
  DecoderDate(FPremiereDate, annee, mois, jour);
  // The year holds at most 52 weeks: thirteen months at most (the bound also covers dates out of
  // order or beyond the calendar).
  for (int rang = 0; rang < 14; ++rang) {
    TDateTime premierJour = 0;
    // A month is listed when its first day is strictly before the last date: a year ending on 1
    // July stops at June, one ending on 2 July includes July. A month that cannot be encoded also
    // ends the loop.
    if (!TryEncoderDate(annee, mois, 1, premierJour) || premierJour >= FDerniereDate) break;
    AListe.push_back(TMethodesCalendrier::StrNumeroMoisEnFrancais(mois, true, true) + " " + std::to_string(annee));
    // After December the count goes back to January of the following year, so each label carries
    // its own year.
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  }
}

}  // namespace nv
