// The school-year parameter block (`TParametresAnnee`): the first and last dates of the school year,
// the weeks that follow from them (week 1 is the grid week holding the first date), the closing
// half-days, the weeks that are public holidays as a whole, the number of working half-days, the
// official marking periods, and the fortnight frequencies (weeks A and B) with their colours. Where
// weeks begin is the grid block's first day of the week.
//
// Setters follow the modification protocol of every block (descripteurs_parametres.h); dates and
// domains compare exactly (domains under the mask of valid weeks). Two setters differ: the whole
// public-holiday weeks are stored without a transaction step or a command (a received id 6 still
// applies them), and a closing day is added or removed without comparison (the command always goes).
// Indices out of range (frequency, numerator 2 only, colour 1..4, half-day, marking period) are
// ignored by the setters and by received commands.
//
// Defaults of a new base: the dates proposed by the holiday file for zone A (the file is
// "vacances.xml" beside the program unless `SetFichierVacances` names another), else 1 September of
// the current year moved forward to the grid's first day of the week and 363 days on; holiday dates
// are taken only when the file gives both (a zone whose periods hold neither reference date proposes
// nothing rather than the date 0). "Today" comes from the block's clock (the local time unless
// `SetHorloge` gives another).
//
// Invariants: the week fields follow the two dates after every setter and `Initialiser`; the last
// week ends at most 363 days after the first week begins (the last date is brought back when needed).
// Ownership: owns its closing lists; the grid block is borrowed and outlives it. Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "kernel/parametres_base.h"
#include "model/params/jours_fermeture.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_famille.h"
#include "model/timetable/parametres_sessions.h"

namespace nv {

using TypeDomainesFrequences = std::array<TypeDomaine, 3>;  // by TypeFrequencePlace H, QZ1, QZ2
// Colours of the two-week cycle's frequencies 1..4 (the only numerator, 2).
using TypeCouleursFrequences = std::array<TColor, 4>;
inline constexpr uint32_t NumerateurFrequencesQuinzaine = 2;

inline constexpr uint32_t NombrePeriodesNotationOfficielles = 6;
using TypeTableauDatesFinPeriodeNotationOfficielle = std::array<TDateTime, NombrePeriodesNotationOfficielles>;

using THorlogeParametres = std::function<TDateTime()>;

class TParametresAnnee : public TParametresBase, public TParametresAnneeSessions {
  NV_CLASSE(TParametresAnnee, TParametresBase)
 public:
  enum : int32_t {
    idSetNombreSemaines = 1,
    idSetDomainesFrequences = 2,
    idSetCouleursFrequences = 3,
    idSetFrequencesActives = 4,
    idSetPremiereEtDerniereDate = 5,
    idSetSemainesCompletesFeriees = 6,
    idSetJourFermeture = 7,
    idSetNbDemiJourneesOuvrees = 8,
    idSetDateNotationDebut = 9,
    idSetDateNotationFin = 10,
    idSetAnneeScolaire = 11,
    idSetDateFinPeriodeNotationOfficielle = 12
  };

  // AParametresGrille: the grid block of the same base (not owned, never nil).
  explicit TParametresAnnee(TParametresGrille* AParametresGrille);
  ~TParametresAnnee() override;

  // --- initialisation (stores, never sends) ---
  void Initialiser() override;
  void InitialiserJoursFermeture(const TArrayDemiJourOfTDateTime& AJours);
  void InitialiserFrequences(const TypeDomainesFrequences& ADomaines, const TypeCouleursFrequences& ACouleurs,
                             bool AFrequencesActives);
  void InitialiserDatesFinPeriodesNotationOfficielles();
  void CalculerSemainesAnneeScolaire();
  // The dates proposed for a new school year (see the top of this file).
  void DatesAnneeScolaireParDefaut(TDateTime& APremiereDate, TDateTime& ADerniereDate, bool& ATrouve) const;

  // --- setters (identifier: keys sent) ---
  void SetNombreSemaines(uint32_t AValeur);  // 1: unnamed Cardinal
  // 2: "FP" Cardinal, "DM" Domaine.
  void SetDomainesFrequences(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine);
  // 3: "NU", "NF" Cardinal, "CO" Integer.
  void SetCouleursFrequences(uint32_t ANumerateur, uint32_t ANumeroFrequence, TColor ACouleur);
  void SetFrequencesActives(uint32_t ANumerateur, bool AValeur);  // 4: "NF" Cardinal, "AC" Boolean
  // 5: "PP", "PD" DateTime, "PF" Boolean; with AForcer the weeks are recomputed even when unchanged.
  void SetPremiereEtDerniereDate(TDateTime APremiereDate, TDateTime ADerniereDate, bool AForcer);
  // No transaction step, no command (a received 6 carries an unnamed Domaine).
  void SetSemainesCompletesFeriees(const TypeDomaine& ADomaine);
  // The routine run after the dates of the year were set (a setter, a received command, Initialiser),
  // for what is derived from them outside the block (the whole public-holiday weeks); none at first.
  // Answers the previous one.
  std::function<void()> DefinirSuiviDates(std::function<void()> ASuivi) {
    return std::exchange(FSuiviDates, std::move(ASuivi));
  }
  // 7: "DJ" Cardinal, "JO" DateTime, "OA" Boolean; always sent.
  void SetJourFermeture(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime ADate);
  void SetNbDemiJourneesOuvrees(int32_t AValeur);     // 8: unnamed Integer
  void SetDateNotationDebut(TDateTime AValeur);       // 9: unnamed DateTime
  void SetDateNotationFin(TDateTime AValeur);         // 10: unnamed DateTime
  void SetAnneeScolaire(const std::string& AValeur);  // 11: unnamed String
  // 12: "PER" Cardinal, "DATE" DateTime.
  void SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode, TDateTime ADate);

  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  // --- queries ---
  TDateTime GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode) const;
  const TypeDomaine& DomaineDeGenrePeriode(TypeGenrePeriode AGenre) const;
  // Weeks of the domain, less the public-holiday weeks, within the valid weeks.
  int32_t NbSemainesTravaillees(const TypeDomaine& ADomaine) const;
  // Worked weeks of (domain and denominator) over those of the denominator; 0 for an empty one.
  double PoidsPourDomaineDuDomaine(const TypeDomaine& ADenominateur, const TypeDomaine& ADomaine) const;
  // The week of today, brought within the first and last dates.
  int32_t SemaineCourante() const;
  // 0 and false before week 1; the last week's number and false after the last week.
  int32_t SemaineDeLaDate(TDateTime ADate, bool& ADansLAnnee) const;
  TDateTime DateDebutSemaine(int32_t ASemaine) const;
  // "dd/mm/yyyy<separator>dd/mm/yyyy" of the week's first school day and last working day; empty for 0.
  std::string SemaineEnChaine(int32_t ASemaine, const std::string& ASeparateur) const;
  int32_t AnneePremiereDate() const;
  std::string AnneeScolaireDepuisDates(const std::string& APrefixe) const;
  bool DateAnterieureAAnneeScolaire(bool AStrictement, TDateTime ADate) const;
  // "Septembre 2011", ... for each month from the first date's while its first day is before the
  // last date.
  std::vector<std::string> MoisDeLAnnee() const;
  void AjouterMoisDeLAnneeALaListe(std::vector<std::string>& AListe) const;

  // --- fields ---
  TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  const TypeDomainesFrequences& DomainesFrequences() const { return FDomainesFrequences; }
  const TypeCouleursFrequences& CouleursFrequences() const { return FCouleursFrequences; }
  bool FrequencesActives() const { return FFrequencesActives; }
  TDateTime PremiereDate() const override { return FPremiereDate; }
  TDateTime DerniereDate() const override { return FDerniereDate; }
  uint32_t NombreSemaines() const { return FNombreSemaines; }
  const TypeTableauDatesFinPeriodeNotationOfficielle& DatesFinPeriodesNotationOfficielles() const {
    return FDatesFinPeriodesNotationOfficielles;
  }
  TDateTime DateNotationDebut() const { return FDateNotationDebut; }
  TDateTime DateNotationFin() const { return FDateNotationFin; }
  const std::string& AnneeScolaire() const { return FAnneeScolaire; }
  const TypeDomaine& SemainesCompletesFeriees() const { return FSemainesCompletesFeriees; }
  const TypeDomaine& DomaineAnneeScolaire() const { return FDomaineAnneeScolaire; }
  TDateTime DateDebutPremiereSemaine() const { return FDateDebutPremiereSemaine; }
  TDateTime DateFinDerniereSemaine() const { return FDateFinDerniereSemaine; }
  const TArrayDemiJourOfTDateTime& TableauJoursFermeture() const { return *FTableauJoursFermeture; }
  int32_t NbDemiJourneesOuvrees() const { return FNbDemiJourneesOuvrees; }

  // The clock of "today" (nil: the local time) and the holiday file (empty: beside the program).
  void SetHorloge(THorlogeParametres AHorloge) { FHorloge = std::move(AHorloge); }
  void SetFichierVacances(const std::string& AFichier) { FFichierVacances = AFichier; }

 private:
  friend struct TSettersAnnee;

  TDateTime Aujourdhui() const;

  TParametresGrille* FParametresGrille;  // not owned
  TypeDomainesFrequences FDomainesFrequences{};
  TypeCouleursFrequences FCouleursFrequences{};
  bool FFrequencesActives = false;
  TDateTime FPremiereDate = 0;
  TDateTime FDerniereDate = 0;
  uint32_t FNombreSemaines = 0;
  TypeTableauDatesFinPeriodeNotationOfficielle FDatesFinPeriodesNotationOfficielles{};
  TDateTime FDateNotationDebut = 0;
  TDateTime FDateNotationFin = 0;
  std::string FAnneeScolaire;
  TypeDomaine FSemainesCompletesFeriees;
  std::function<void()> FSuiviDates;
  TypeDomaine FDomaineAnneeScolaire;
  TDateTime FDateDebutPremiereSemaine = 0;
  TDateTime FDateFinDerniereSemaine = 0;
  TArrayDemiJourOfTDateTime* FTableauJoursFermeture;  // owned
  int32_t FNbDemiJourneesOuvrees = 0;

  THorlogeParametres FHorloge;
  std::string FFichierVacances;
};

}  // namespace nv
