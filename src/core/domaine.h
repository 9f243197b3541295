// Week domains (`TypeDomaine`): the sets of school-year weeks on which something holds, with the
// calendar of the school year (`TMethodesCalendrier`) and the operations and texts of domains
// (`TMethodesDomaine`).
//
// A domain is 8 bytes: 7 bytes of week bits (bit w of the little-endian bytes is week w) and a padding
// byte `FEmpty`, always written as zero. Valid weeks are 1 to 52: every union, difference, intersection,
// equality and scan works under the mask of bits 1 to 52, so bit 0, bits 53 to 55 and `FEmpty` never
// matter. Domains are plain values, copied freely; nothing here keeps state, so everything is
// thread-safe.
//
// School year: week 1 starts on the first date of the school year (normally a Monday) and week w covers
// the seven days from first date + 7 (w - 1); the days before the first date are week 0 and below.
// Month rank 1 is the calendar month of the first date, rank 13 the same month one year later.
// Weekday numbers are 1 = Sunday ... 7 = Saturday. Names and date texts are French.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/date_heure.h"
#include "core/type_info.h"

namespace nv {

// The raw set of weeks: bit w of the 7 bytes (0 to 55) is week w.
struct TypeDomaineHebdomadaire {
  uint8_t Octets[7] = {};

  bool Contient(int ASemaine) const {
    return ASemaine >= 0 && ASemaine < 56 && (Octets[ASemaine >> 3] >> (ASemaine & 7) & 1) != 0;
  }
};

struct TypeDomaine {
  TypeDomaineHebdomadaire FSemaines;
  uint8_t FEmpty = 0;

  static constexpr uint64_t Masque = 0x001FFFFFFFFFFFFEull;  // weeks 1 to 52
  static constexpr int SemaineMax = 52;

  static TypeDomaine DomaineVide() { return {}; }
  static TypeDomaine DomainePlein() { return DepuisValeur(Masque); }

  TypeDomaineHebdomadaire EnDomaineHebdomadaire() const { return FSemaines; }
  static TypeDomaine DepuisDomaineHebdomadaire(const TypeDomaineHebdomadaire& ASemaines) {
    TypeDomaine d;
    d.FSemaines = ASemaines;
    return d;
  }
  // The 8 bytes as a little-endian integer, unchanged, and back; inline, since every union,
  // difference, intersection and comparison goes through them.
  // The 8 bytes are one word: read and written whole (byte-swapped on a big-endian host).
  uint64_t Valeur() const {
    uint64_t v;
    std::memcpy(&v, static_cast<const void*>(this), sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
  }
  static TypeDomaine DepuisValeur(uint64_t AValeur) {
    if constexpr (std::endian::native == std::endian::big) AValeur = __builtin_bswap64(AValeur);
    TypeDomaine d;
    std::memcpy(static_cast<void*>(&d), &AValeur, sizeof d);
    return d;
  }
  uint64_t ValeurMasquee() const { return Valeur() & Masque; }

  // Week w belongs (false outside 1 to 52).
  bool Contient(int ASemaine) const { return ASemaine >= 1 && ASemaine <= SemaineMax && FSemaines.Contient(ASemaine); }
  // The domain of one week (empty for a number outside 0 to 55, as Inclure).
  static TypeDomaine DeSemaine(int ASemaine) {
    TypeDomaine d;
    d.Inclure(ASemaine);
    return d;
  }
  // Adds one week; a number outside 0 to 55 is ignored (callers pass 1 to 52).
  void Inclure(int ASemaine);
  void Exclure(int ASemaine);
  // Adds weeks a to b under the mask; nothing when b < a.
  void InclureIntervalle(int a, int b);
  bool EstVide() const { return ValeurMasquee() == 0; }
  // Shares a valid week with the other domain.
  bool Rencontre(const TypeDomaine& AAutre) const { return (ValeurMasquee() & AAutre.ValeurMasquee()) != 0; }
  int NombreSemaines() const;
  // Lowest and highest week; 0 for an empty domain.
  int PremiereSemaine() const;
  int DerniereSemaine() const;

  // "[1..3,5,7..8]"; "[]" for the empty domain.
  std::string ToString() const;
  // Reads the bracketed form; false (and ADomaine empty) when malformed. "[3..1]" is valid and empty.
  static bool TryFromString(std::string_view AChaine, TypeDomaine& ADomaine);
  // One week number: an integer text (blanks around allowed) between 1 and 52.
  static bool LireNumeroSemaine(std::string_view AChaine, int& ASemaine);

  friend bool operator==(const TypeDomaine& a, const TypeDomaine& b) { return a.ValeurMasquee() == b.ValeurMasquee(); }
  // Union, difference and intersection.
  friend TypeDomaine operator+(const TypeDomaine& a, const TypeDomaine& b) {
    return DepuisValeur((a.Valeur() | b.Valeur()) & Masque);
  }
  friend TypeDomaine operator-(const TypeDomaine& a, const TypeDomaine& b) {
    return DepuisValeur(a.Valeur() & ~b.Valeur() & Masque);
  }
  friend TypeDomaine operator*(const TypeDomaine& a, const TypeDomaine& b) {
    return DepuisValeur(a.Valeur() & b.Valeur() & Masque);
  }
};
static_assert(sizeof(TypeDomaine) == 8 && std::is_trivially_copyable_v<TypeDomaine>);

// Month ranks 1 to 13: bit m of the 2 bytes is rank m.
struct TypeDomaineMensuel {
  uint16_t FMois = 0;

  bool Contient(int ARang) const { return ARang >= 1 && ARang <= 13 && (FMois >> ARang & 1) != 0; }
  void Inclure(int ARang) {
    if (ARang >= 1 && ARang <= 13) FMois = static_cast<uint16_t>(FMois | 1u << ARang);
  }
  bool EstVide() const { return (FMois & 0x3FFE) == 0; }
  friend bool operator==(const TypeDomaineMensuel& a, const TypeDomaineMensuel& b) {
    return (a.FMois & 0x3FFE) == (b.FMois & 0x3FFE);
  }
};

// The computed dimensions of the week grid; equal when the three source fields are.
struct TypeInfoGrilleCalcul {
  uint32_t JoursParSemaine = 0, JoursParSemaineMoins1 = 0, SequencesParJour = 0, PlacesParSequence = 0,
           PlacesParJour = 0, PlacesParJourMoins1 = 0, PlacesParSemaine = 0, PlacesParSemaineMoins1 = 0,
           BitsetsParSemaineMoins1 = 0, BitsetsParSemaine = 0;

  friend bool operator==(const TypeInfoGrilleCalcul& a, const TypeInfoGrilleCalcul& b) {
    return a.JoursParSemaine == b.JoursParSemaine && a.PlacesParSequence == b.PlacesParSequence &&
           a.PlacesParJour == b.PlacesParJour;
  }
};

// The break between lessons of each half-day: 1 the morning, 2 the afternoon.
struct TypeInterClasse {
  bool FActive[2] = {false, false};
  uint8_t FPlace[2] = {0, 0};

  // False / 0 for a half-day other than 1 or 2.
  bool GetActive(int ADemiJournee) const {
    return ADemiJournee == 1 || ADemiJournee == 2 ? FActive[ADemiJournee - 1] : false;
  }
  uint8_t GetPlace(int ADemiJournee) const {
    return ADemiJournee == 1 || ADemiJournee == 2 ? FPlace[ADemiJournee - 1] : 0;
  }
};

// Comparers of domains by address: the masked values as unsigned integers; and the older order, decided
// by the first week held by only one of them (-1 when the first domain holds it).
int ComparerDomaines(const void* a, const void* b);
int ComparerDomainesCompat(const void* a, const void* b);

// The type information of a domain (a record of its own, "TypeDomaine"), so that a table can index a
// domain field: its comparer is ComparerDomaines, its serialiser the 8 bytes as one 64-bit integer,
// its text form the bracketed text.
template <>
struct TypeInfoDe<TypeDomaine> {
  static const TTypeInfo* Get();
};
// The trace text of the raw set of weeks: its week numbers between brackets, as "[1,2,5]".
std::string ToStringReprDomaine(const TypeDomaine& ADomaine);

class TMethodesCalendrier {
 public:
  TMethodesCalendrier() = delete;

  static int NombreJours(int AAnnee, int AMois) { return NombreJoursDuMois(AAnnee, AMois); }
  // The ISO week of ADate when ACalendaire, else its school week.
  static int NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire);
  // The school week of ADate and its day offset 0 to 6 in that week.
  static void DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int& ASemaine, int& AJour);
  // The date of weekday AJourSemaine (1 = Sunday) in school week ANumeroSemaine.
  static TDateTime Date(int ANumeroSemaine, int AJourSemaine, TDateTime APremiereDate);
  static std::string NumeroSemaineEnChaine(int ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire);
  static std::string PlusXSemainesEnChaine(TDateTime ADate, int ANombreSemaines);
  // The date of a "dd/mm/yyyy" text; -1 when it is not a date.
  static TDateTime ChaineEnDate(std::string_view AChaine);
  static TDateTime LundiLePlusProche(TDateTime ADate);
  static TDateTime PremierJourSemaineLePlusProche(int APremierJourSemaine, TDateTime ADate);
  static TDateTime DernierJourSemaineLePlusProche(int APremierJourSemaine, TDateTime ADate);
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
  // "2011-2012".
  static std::string StrAnneeScolaire(TDateTime ADate);
  static int NumeroDuMoisDeRang(TDateTime APremiereDate, int ARangMois);
  static TDateTime PremierJourDuMois(TDateTime APremiereDate, int ARangMois, bool AChercherLundi);
  // Year, calendar month and first and last day of month (day numbers) of a month rank, taken into
  // the school year: rank 1 starts on the first date's day, rank 13 ends the day before it.
  static void AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois, int& APremierJour,
                           int& ADernierJour);
  static void AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois);
  static int GetNumeroMoisAbsolu(int AMoisRelatif, TDateTime APremiereDate);
  // The school weeks touched by the month of rank AMois (capped to 52 when ACorrigerHorsAnnee).
  static void CalculerSemainesDuMoisNumero(int AMois, TDateTime APremiereDate, int& ADebut, int& AFin,
                                           bool ACorrigerHorsAnnee);
  // The month a school week belongs to (the one holding at least four of its days when it straddles
  // two), that month's weeks, its calendar month and its rank.
  static void CalculerSemainesEtMoisPourLaSemaineNumero(int ANumeroSemaine, TDateTime APremiereDate, int& ADebut,
                                                        int& AFin, int& AMois, int& ANumeroMois);
  // The French name of a calendar month ("sept." or "septembre"); empty outside 1 to 12.
  static std::string StrNumeroMoisEnFrancais(int ANumeroDuMois, bool AvecMoisLong, bool APremiereLettreMajuscule);
  // In "05 09 2011"-like texts, the two digits after the first blank become the month's name; raises
  // EConvertError when they are not a month number.
  static void ConvertirLeMoisEnFrancais(std::string& AChaineDate, bool AvecMoisLong, bool APremiereLettreMajuscule);
};

// The date pattern of the date phrases: counts of day-name, day, month and year letters.
struct TFormatDatePhrase {
  int NomJour = 0, Jour = 0, Mois = 0, Annee = 0;
  bool AnneeSiBesoin = false;  // "fyy": the year only when the two dates differ in year
};

class TMethodesDomaine {
 public:
  TMethodesDomaine() = delete;

  static int ChercherLaPremiereSemaine(const TypeDomaine& ADomaine) { return ADomaine.PremiereSemaine(); }
  static int ChercherLaDerniereSemaine(const TypeDomaine& ADomaine) { return ADomaine.DerniereSemaine(); }
  // The AIeme week (from 1) in increasing order; 0 when the domain has fewer.
  static int ChercherLaIemeSemaine(const TypeDomaine& ADomaine, int AIeme);
  static int CompterSemaines(const TypeDomaine& ADomaine) { return ADomaine.NombreSemaines(); }
  static int RangSemaine(int ASemaine, const TypeDomaine& ADomaine);
  static bool PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
  static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, int ANombreSemaines);
  // The first run of consecutive weeks, and whether it is the whole domain; 0, 0, false when empty.
  static void Decomposer(const TypeDomaine& ADomaine, int& ADebut, int& AFin, bool& AEstComplet);
  static void Decomposer(const TypeDomaine& ADomaine, int& ADebut, int& AFin);
  static bool EstContinu(const TypeDomaine& ADomaine);
  static void RendreContinu(TypeDomaine& ADomaine);
  static void SupprimerLesSemaines(int ADebut, int AFin, TypeDomaine& ADomaine);
  static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
  // Whether the domain starts with weeks d, d + 2, d + 4 ...; ADebut and AFin bound that pattern.
  static void EstEnQuinzaine(const TypeDomaine& ADomaine, int& ADebut, int& AFin, bool& AEstEnQuinzaine);
  static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);
  // Each run widened by weeks before and after (within 1 to 52); true when the result differs.
  static bool Etendre(int ANombreSemainesAvant, int ANombreSemainesApres, const TypeDomaine& ADomaine,
                      TypeDomaine& ADomaineEtendu);
  static void Alterner(bool AOnAllume, bool AAuDebut, int ANombre, int ASur, TypeDomaine& ADomaine);

  static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit, bool ADateComprise);
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
  static TypeDomaine SemainesDuMois(int AMois, TDateTime APremiereDate);
  static TypeDomaineMensuel DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& ADomaine, TDateTime APremiereDate);
  static TypeDomaineMensuel DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(const TypeDomaine& ADomaine,
                                                                             TDateTime APremiereDate,
                                                                             bool ASurSelection);
  static TypeDomaine DomaineMensuelEnDomaineHebdomadaire(const TypeDomaineMensuel& AMois, TDateTime APremiereDate);
  static int ChercherLePremierMois(const TypeDomaineMensuel& AMois);
  static int ChercherLeDernierMois(const TypeDomaineMensuel& AMois);
  static int CompterMois(const TypeDomaineMensuel& AMois);
  // Rank m is bit m - 1 of the number.
  static uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& AMois);
  static TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur);
  static int64_t DomaineEnInt64(const TypeDomaine& ADomaine) { return static_cast<int64_t>(ADomaine.Valeur()); }
  static TypeDomaine Int64EnDomaine(int64_t AValeur) {
    return TypeDomaine::DepuisValeur(static_cast<uint64_t>(AValeur));
  }

  // The bracketed text with each bound written by NumeroSemaineEnChaine (calendar weeks when asked).
  static std::string ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate);
  static TypeDomaine CreerDepuisStrDomaine(std::string_view AValeur, bool ACalendaire, TDateTime APremiereDate);
  // The numbers of a bracketed text, ranges expanded on the cycle 1 ... 53; empty when malformed.
  static void ExtraireNumerosSemaines(std::string_view AValeur, std::vector<int>& ANumeros);
  // 52 characters, "1" for a week of the domain, "0" otherwise; and back.
  static std::string ToStringWithoutBracket(const TypeDomaine& AValeur);
  static TypeDomaine CreerDepuisString(std::string_view AValeur);
  // "semaine 5" or "semaine 5 - 9".
  static std::string ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                         bool AAvecSemainesCalendaires);

  // Date phrases such as "du lundi 5 au vendredi 16 septembre 2011" (French connectors chosen by the format's
  // key word: "duau", "au", "entrele", "tiret").
  static std::string ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                               TDateTime ADateMax, int AIndJourSemDeb, int AIndJourSemFin,
                               std::string_view AFormatDate);
  static std::string ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                              TDateTime ADateMin, int AIndJourSemDeb, std::string_view AFormatDate);
  static std::string ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                TDateTime ADateMax, int AIndJourSemDeb, int AIndJourSemFin,
                                std::string_view AFormatDate);
  static std::string ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                              TDateTime ADateMin, TDateTime ADateMax, int AIndJourSemDeb,
                                              int AIndJourSemFin, std::string_view AFormatDate,
                                              std::string_view ASeparateur);
  // Reads the letters of a phrase pattern ("jjjj d mmmm yyyy", "dd mm fyy").
  static TFormatDatePhrase AnalyserFormatDate(std::string_view AFormat);
  // The date pattern of FormaterDate: "jjjj dd mm yyyy" gives "dddd dd/mm/yyyy".
  static std::string FormaterDateSelonFormat(const TFormatDatePhrase& AFormat);

  // The bracketed run text of the bits 0 to ANombre of a bit set.
  static std::string TraceDebug(const void* ABits, int ANombre);
};

}  // namespace nv
