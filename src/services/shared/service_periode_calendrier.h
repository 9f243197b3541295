// The calendar periods' service (`TServicePeriodeCalendrier`, model/shared/service_drv_niveaux_pays_salles.h):
// the standard operations on the periods of the school year, and what keeps the periods, the
// alternations and their links (table_drv_alternance.h) consistent with each other:
// - the builders of a calendar from its model (`CreerPourCalendrier`): three terms with the alternations
//   of one and of two terms, two semesters, or one period and one alternation per week of the year; a
//   second build finds the alternations by origin (by code for the weekly ones) and the periods by
//   domain and label, and updates them;
// - a period's alternation in every calendar it belongs to (`ModifierAlternance`), the annual courses
//   moving with it, and a period's weeks changed with the alternations that cover it;
// - the weekly calendar kept in step with the public-holiday weeks and the fortnight frequencies, the
//   texts and colours a user changed left as they are;
// - a period detached from the calendars other than one (a copy takes their links);
// - the two moves of the school year: its dates changed (every period and alternation shifted, the
//   periods that fall outside deleted) and a new year (periods kept and cut to the new length, or every
//   calendar deleted).
//
// Every operation that changes several records runs in one transaction nested in the caller's: a
// refused step (here or in a service it calls, reached through the base's proxy list) rolls every table
// back and raises. Three refusals come before any change: frequency domains fewer than three
// (`EArgumentInvalide`), the weekly update without a weekly calendar (`TResultatBaseModificationImpossible`),
// a move of the dates with no school-year utility installed (`EOperationNonApplicable`). A builder
// that finds no free code for an alternation that bears the code it needs is refused as a whole.
//
// Weeks are those of `TypeDomaine` (1 to 52): a week above 52 counts as absent, and a weekly calendar
// stops at week 52.
//
// The shift of a week domain to a year numbered differently belongs to the school-year tools, which stand
// above the services: the server program installs their maker (`InstallerFabriqueDecalageAnneeScolaire`,
// schoolyear/utilitaire_annee_scolaire.h).
//
// Rights: `DQ_Parametre_Periode` (its row in the shared base's manifest); the updates and the detaching
// modify. Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/garde_echec.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "services/shared/service_table.h"

namespace nv {

// The shift of week domains to a school year whose weeks are numbered differently: see the school-year
// tools. `DecalerDomaineSiPossible` rewrites the domain in the new numbering and answers false when it
// lies wholly outside the new year.
struct IDecalageAnneeScolaire {
  virtual ~IDecalageAnneeScolaire() = default;
  virtual bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                        bool AAnneeCompleteSiAnneeScolaire) = 0;
};
// Makes a shift for one job: active when APourDecalage, the old year's last week, the shift in weeks
// (new week = old week - ADecalage) and the old week number of the new year's last week.
using TFabriqueDecalageAnneeScolaire = std::unique_ptr<IDecalageAnneeScolaire> (*)(bool APourDecalage,
                                                                                   int32_t AAncienNbSemaines,
                                                                                   int32_t ADecalage,
                                                                                   int32_t ANouvelleDerniereSemaine);
// Hook slot (empty until the school-year tools install it); answers the previous maker.
TFabriqueDecalageAnneeScolaire InstallerFabriqueDecalageAnneeScolaire(TFabriqueDecalageAnneeScolaire AFabrique);

inline constexpr const char* MsgDomainesFrequencesIncomplets =
    "Les domaines des fréquences sont incomplets : %s au lieu de 3";
inline constexpr const char* MsgAucunCodeLibre = "Aucun code libre pour renommer l'alternance %s";
inline constexpr const char* MsgAucunLibelleLibre = "Aucun libellé libre pour la copie de la période %s";
inline constexpr const char* MsgDecalageNonInstalle =
    "Le décalage des domaines d'une année scolaire n'est pas installé";

// The colours the builders give the terms and semesters: those of the default colour set (the server
// shows no window, so no other set is in force).
struct TCouleursPeriodesGenerees {
  static constexpr TColor CouleurLight = 0x00F2F2F2;
  static constexpr TColor CouleurLegere = 0x00D9D9D9;
  static constexpr TColor CouleurClaire = 0x00CCCCCC;
  static constexpr TColor CouleurMoyen1 = 0x00B3B3B3;
  static constexpr TColor CouleurMoyen2 = 0x00999999;
};
// The colour of a week off, and of a week that belongs to neither fortnight.
inline constexpr TColor CouleurSemaineHorsFrequence = 255;
// The letters tried, in order, to free a code another alternation needs (no H, Q, S, T).
inline constexpr char LettresPourRenommage[] = "UVWXYZABCDEFGIJKLMNOPR";

class TServicePeriodeCalendrier
    : public TServiceTable<TServicePeriodeCalendrier, IServicePeriodeCalendrier, TypePeriodeCalendrier> {
  NV_CLASSE(TServicePeriodeCalendrier, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePeriodeCalendrier";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[6];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypePeriodeCalendrier>* TableDe(TBaseXiDrv& ABase) { return ABase.FPeriodeCalendrier; }

  void CreerPourCalendrier(TypeModeleCalendrier AModeleCalendrier, uint32_t ANumeroCalendrier, TDateTime APremiereDate,
                           TDateTime ADerniereDate, const TDomaineDynArray& ADomainesFrequences) override;
  void CreerSurModele(TypePeriodeCalendrier& APeriodeCalendrier, uint32_t ANumeroCalendrier,
                      uint32_t& ANumeroCree) override;
  void Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const std::string& ALibelle,
             const TypeDomaineHebdomadaire& ADomainePeriodeCalendrier, uint32_t ANumeroCalendrier,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPeriodeCalendrier) override;
  void ModifierOrigineCreation(uint32_t ANumeroPeriodeCalendrier,
                               TypeOrigineCreationPeriodeCalendrier AOrigineCreation) override;
  void ModifierLibelle(uint32_t ANumeroPeriodeCalendrier, const std::string& ALibelle) override;
  void ModifierDomaine(uint32_t ANumeroPeriodeCalendrier, const TypeDomaineHebdomadaire& ADomaine) override;
  void ModifierAlternance(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroAlternance) override;
  void ModifierAbreviation(uint32_t ANumeroPeriodeCalendrier, const std::string& AAbreviation) override;
  void ModifierLibelleRacine(uint32_t ANumeroPeriodeCalendrier, const std::string& ALibelleRacine) override;
  void ModifierCouleur(uint32_t ANumeroPeriodeCalendrier, TColor ACouleur) override;
  void ModifierEstCloturee(uint32_t ANumeroPeriodeCalendrier, bool AEstCloturee) override;
  void MettreAJourHebdoSelonFrequence(uint32_t ANumeroPeriodeCalendrier) override;
  void ActualiserCouleurSurModificationCouleurFrequence(uint32_t ANumeroPeriodeCalendrier,
                                                        const TypeDomaineHebdomadaire& ADomaineFrequence,
                                                        TColor AAncienneCouleur, TColor ANouvelleCouleur) override;
  void MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours(
      int32_t ASemaineDebutAnnee, int32_t ASemaineFinAnnee, int32_t AAncienneSemaineFinAnnee,
      TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate,
      const TDomaineDynArray& ADomainesFrequences) override;
  void ModifierDomaineAvecModificationAlternances(uint32_t ANumeroPeriodeCalendrier,
                                                  const TypeDomaineHebdomadaire& ADomaine) override;
  void MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(bool AConserverLesPeriodes, uint32_t ANombreSemaines,
                                                                  uint32_t AAncienNombreSemaines,
                                                                  TDateTime ANouvellePremiereDate,
                                                                  TDateTime ANouvelleDerniereDate,
                                                                  const TDomaineDynArray& ADomainesFrequences) override;
  void DetacherDesAutresCalendriers(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrierDeReference) override;

  // Gives an alternation left without weeks (codes "H", "Q", "Q1", "Q2" only) every week again, its
  // frequency and its links to the whole year, outside calendars and in each calendar.
  void RetablirAlternanceAnnuelle(uint32_t ANumeroAlternance);
  IPtr<IResultat> RetablirAlternancesAnnuellesTableau(const TCardinalDynArray& AAlternances,
                                                      TypeOptionOperationTableau AOption);

 private:
  struct TTextesPeriode;
  // Runs AEtapes in a transaction nested in the current one: committed at the end, rolled back on any
  // exception, which goes on.
  template <class F>
  void EnTransaction(F AEtapes) {
    IPtr<ITransactionBase> transaction = CreerTransaction(false);
    auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
    AEtapes();
    transaction->Commit();
  }
  uint32_t TrouverOuCreerAlternance(TypeOrigineCreationAlternance AOrigine, const std::string& ACode,
                                    bool AMettreAJourDomaine, const TypeDomaine& ADomaine,
                                    TypeChoixFrequencePlace AChoix, uint32_t ANumerateur);
  void LibererCodeAlternance(uint32_t AAlternance, const std::string& ACode);
  uint32_t CreerOuMettreAJourPeriode(TypeOrigineCreationPeriodeCalendrier AOrigine, const TTextesPeriode& ATextes,
                                     uint32_t ACalendrier, const TypeDomaine& ADomaine);
  void RattacherAlternanceAPeriode(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t ACalendrier,
                                   uint32_t APeriode);
  void CreerPeriodesTrimestrielles(uint32_t ACalendrier, int32_t ADerniereSemaine);
  void CreerPeriodesSemestrielles(uint32_t ACalendrier, int32_t ADerniereSemaine);
  void CreerPeriodesHebdomadaires(uint32_t ACalendrier, int32_t ADerniereSemaine, const TDomaineDynArray& ADomaines);
  void DeplacerCoursAnnuelsDAlternance(uint32_t ACalendrier, const TypeDomaine& ADomaine, uint32_t ADe, uint32_t AVers);
  void RattacherCoursAutomatiquesAAlternanceAnnuelle(uint32_t AAlternance);
  void ReinitialiserCalendrierHebdomadaire(TDateTime APremiereDate, TDateTime ADerniereDate,
                                           const TDomaineDynArray& ADomaines);
  void AjusterPeriodeSurChangementAnneeScolaire(uint32_t APeriode, uint32_t ANombreSemaines,
                                                uint32_t AAncienNombreSemaines);
  // The calendars of the period's links, calendar 0 (links outside any calendar) left out.
  TCardinalDynArray CalendriersDePeriode(uint32_t APeriode);
  // The calendars by display rank.
  TCardinalDynArray CalendriersParRang();
};

}  // namespace nv
