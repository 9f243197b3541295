// The five services of the shared base's parameter blocks (model/shared/service_drv_parametres_annee.h,
// model/params/service_parametres_grille.h, model/params/services_parametres_drv.h): the school year,
// the week grid, the forecast, the contacts and the resources. Most methods are one call of the block's
// setter, which compares first, protects the block for a rollback, stores and journals the change.
//
// - `TServiceParametresAnnee`: the first date derives the last one (52 weeks from the start of its grid
//   week: the Monday before a Wednesday when weeks begin on Monday) unless the year already reaches
//   that far, the last date derives the first one (moved back 52 weeks when it falls before the first
//   date or too far after it); a move of the first date recomputes the marking dates and periods, a move
//   of the last one pulls back the periods that end after it; the school-year label follows the first
//   date's calendar year only when that year changes or when forced. The marking start and end stay in
//   order: a date given on the wrong side of the other swaps their roles. Each date method runs in one
//   transaction of its own, nested in the caller's, so a refused step leaves no date half set. Replacing
//   the weeks of a frequency can first re-fit every placed course of that frequency (in creation order):
//   a course keeps the weeks of the new frequency among its potential weeks, its substitutes lose the
//   weeks it left and its cancellations take the weeks they are expected on; a course left without any
//   week is unplaced, or, when it stands for a substitute, removed from the substitute; the course's
//   in-period flag is then recomputed. The engine's two steps (unplacing, the in-period flag) are virtual
//   so that a test can stand in for them.
// - `TServiceParametresGrille`: the half-board, breaks, free half-days, continuous day, full afternoon
//   hours and imposed grid through their setters; the four structural methods (working days, places per
//   sequence, sequences per day, sequence duration) change nothing, and the first day of the week is not
//   stored: asked to update the base, the service only realigns the school year on the grid's first day
//   of the week through the year's service.
// - `TServiceParametresPrevisionnel`: the forecast preferences (the whole record written back, the
//   untouched fields as they were), counts and totals.
// - `TServiceParametresContact`: the telephone code, with the mobile codes of every contact record when
//   asked (through the contact-details service, cancelling at its first refusal), in one transaction: a
//   refusal leaves both the records and the code as they were.
// - `TServiceParametresRessources`: the naming of generated parts and groups, the teachers' default share;
//   a group-naming pattern must give at least four components, each a known one (EArgumentInvalide
//   before any change otherwise; only the first four are read).
//
// Rights: the school-year dates, frequencies and marking periods `DQ_Parametre_AnneeScolaire`; the
// half-board settings `DQ_Parametre_DemiPension`, the other grid settings `DQ_Parametre_Horaire`; the
// forecast `DQ_PreRentree`; the contacts' telephone code and the resource naming `DQ_Parametre`. No
// parameter carries a record number; each registers one automatic proxy with the mask 10.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread,
// one call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/params/parametres_annee.h"
#include "model/params/parametres_contact.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_previsionnel.h"
#include "model/params/parametres_ressources.h"
#include "model/params/service_parametres_grille.h"
#include "model/params/services_parametres_drv.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "net/services/droits_services.h"
#include "net/services/service_dravon.h"

namespace nv {

class TBaseXiZYV;

inline constexpr const char* MsgPatternNommageGroupeIncomplet =
    "Le nommage des groupes demande quatre composantes (%s reçues)";
inline constexpr const char* MsgComposanteNommageGroupeInconnue = "Composante %s du nommage des groupes inconnue";

class TServiceParametresAnnee : public TServiceDravon, public virtual IServiceParametresAnnee {
  NV_CLASSE(TServiceParametresAnnee, TServiceDravon)
 public:
  using TServiceDravon::TServiceDravon;
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  // The two methods whose name does not give their action: both change the dates.
  static constexpr TActionDeclaree Actions[] = {
      {MethodeDe<IServiceParametresAnnee>("AffecterPremiereDate"), TypeDroitDe::DE_Modifier},
      {MethodeDe<IServiceParametresAnnee>("AffecterDerniereDate"), TypeDroitDe::DE_Modifier}};

  void ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere, bool AForcer) override;
  void ModifierNombreSemaines(uint32_t AValeur) override;
  void ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                  bool AvecActualisationDomainesCours) override;
  void ModifierCouleursFrequences(uint32_t ANumerateur, uint32_t ANumeroFreq, int32_t AValeur) override;
  void ModifierFrequencesActives(uint32_t ANumerateur, bool AValeur) override;
  void ModifierNbDemiJourneesOuvrees(int32_t AValeur) override;
  void ModifierJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute) override;
  void ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriodeNotationOfficielle,
                                                TDateTime ADate) override;
  void ModifierDateNotationDebut(TDateTime ADateNotationDebut) override;
  void ModifierDateNotationFin(TDateTime ADateNotationFin) override;
  void ModifierAnneeScolaire(const std::string& AAnneeScolaire) override;
  // Always nil; APourConstructionBaseExemple has no effect.
  IPtr<IResultat> AffecterPremiereDate(TDateTime APremiereDate, bool AffecterDerniereDate, bool AForcerAnneeScolaire,
                                       bool APourConstructionBaseExemple, bool AForcer) override;
  // Always nil.
  IPtr<IResultat> AffecterDerniereDate(TDateTime ADerniereDate) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

  // The engine's steps of a re-fitting: the course unplaced on every week (a child through its father's
  // placement), and the course's in-period flag recomputed (a child's on its father).
  virtual void DeposerCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours);
  virtual void RecalculerDansDomaineDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours);

 private:
  TParametresAnnee* Annee() const;
  TParametresGrille* Grille() const;
  // The bodies of the public date methods, without a transaction of their own.
  void PremiereEtDerniereDate(TDateTime APremiere, TDateTime ADerniere, bool AForcer);
  void DateNotationDebut(TDateTime ADate);
  void DateNotationFin(TDateTime ADate);
  void RecalerPeriodesNotationSurDerniereDate();
  void RecalculerDatesNotation();
  void ActualiserDomaineCoursSurFrequence(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& AValeur);
};

class TServiceParametresGrille : public TServiceDravon, public virtual IServiceParametresGrille {
  NV_CLASSE(TServiceParametresGrille, TServiceDravon)
 public:
  using TServiceDravon::TServiceDravon;
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr TActionDeclaree Actions[] = {
      {MethodeDe<IServiceParametresGrille>("MettreDemiPensionServicesInactifFrom"), TypeDroitDe::DE_Modifier}};
  // The half-board methods; the others are the grid's (the row's subject).
  static constexpr TSujetDeclare Sujets[] = {
      {MethodeDe<IServiceParametresGrille>("ModifierJoursConcernesDemiPension"),
       TypeDroitQuoi::DQ_Parametre_DemiPension},
      {MethodeDe<IServiceParametresGrille>("ModifierDemiPensionServiceRemplissage"),
       TypeDroitQuoi::DQ_Parametre_DemiPension},
      {MethodeDe<IServiceParametresGrille>("ModifierDemiPensionServiceActif"), TypeDroitQuoi::DQ_Parametre_DemiPension},
      {MethodeDe<IServiceParametresGrille>("MettreDemiPensionServicesInactifFrom"),
       TypeDroitQuoi::DQ_Parametre_DemiPension},
      {MethodeDe<IServiceParametresGrille>("ModifierDemiPensionServiceEffectif"),
       TypeDroitQuoi::DQ_Parametre_DemiPension},
      {MethodeDe<IServiceParametresGrille>("ModifierDemiPensionServiceDebutFin"),
       TypeDroitQuoi::DQ_Parametre_DemiPension},
      {MethodeDe<IServiceParametresGrille>("ModifierDemiPensionDebutFin"), TypeDroitQuoi::DQ_Parametre_DemiPension},
      {MethodeDe<IServiceParametresGrille>("ModifierDemiPensionActivations"), TypeDroitQuoi::DQ_Parametre_DemiPension}};

  void ModifierJourOuvre(uint32_t AIndiceJour, bool AEstOuvre) override;
  void ModifierPlacesParSequence(uint32_t AValeur) override;
  void ModifierSequencesParJour(uint32_t AValeur) override;
  void ModifierDureeSequence(double AValeur) override;
  void ModifierPremierJourSemaine(uint32_t AValeur, bool AAvecMiseAjourBase) override;
  void ModifierJoursConcernesDemiPension(uint32_t AJour, bool AValeur) override;
  void ModifierDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& AValeur) override;
  void ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) override;
  void MettreDemiPensionServicesInactifFrom(uint32_t AService) override;
  void ModifierDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) override;
  void ModifierDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) override;
  void ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) override;
  void ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) override;
  void ModifierJourneeContinue(bool AValeur) override;
  void ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) override;
  void ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, uint8_t AValeur) override;
  void ModifierJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour, bool AVAleur) override;
  void ModifierAvecHeuresPleinesApresMidi(bool AValeur) override;
  void ModifierGrilleImposeeparZYV(bool AValeur) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  TParametresGrille* Grille() const;
};

class TServiceParametresPrevisionnel : public TServiceDravon, public virtual IServiceParametresPrevisionnel {
  NV_CLASSE(TServiceParametresPrevisionnel, TServiceDravon)
 public:
  using TServiceDravon::TServiceDravon;
  static constexpr uint32_t Visibilite = VisibiliteCommune;

  void ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) override;
  void ModifierColsMasqueesDesPreferences(TypeOptionsColService AColsMasquees) override;
  void ModifierAffecterServicesSansDiscipline(bool AValeur) override;
  void ModifierTenirCompteIndisposRepartition(bool AValeur) override;
  void ModifierTotalDGH(double AValeurTotalDGH) override;
  void ModifierTotalHS(double AValeurTotalHS) override;
  void ModifierNombreElevesParClasseParDefaut(uint32_t AValeur) override;
  void ModifierNombreElevesParGroupeParDefaut(uint32_t AValeur) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  TParametresPrevisionnel* Previsionnel() const;
};

class TServiceParametresContact : public TServiceDravon, public virtual IServiceParametresContact {
  NV_CLASSE(TServiceParametresContact, TServiceDravon)
 public:
  using TServiceDravon::TServiceDravon;
  static constexpr uint32_t Visibilite = VisibiliteCommune;

  void ModifierIndicatifTelephonique(const std::string& AIndicatifTelephonique, bool AMiseAjourDonnees) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
};

class TServiceParametresRessources : public TServiceDravon, public virtual IServiceParametresRessources {
  NV_CLASSE(TServiceParametresRessources, TServiceDravon)
 public:
  using TServiceDravon::TServiceDravon;
  static constexpr uint32_t Visibilite = VisibiliteCommune;

  void ModifierNommageParties(bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const std::string& APrefixeStd,
                              const std::string& APrefixeDedoublement, const std::string& ANomPartieFille,
                              const std::string& ANomPartieGarcon, const std::string& ANomPartie1Tiers,
                              const std::string& ANomPartie2Tiers, const std::string& APartitionDedoublement,
                              const std::string& APartitionUnTiersDeuxTiers, const std::string& APartitionGarconsFilles,
                              const std::string& APartitionArbitraire, bool APrefixerPartiesDblAvecClasse,
                              const std::string& ASuffixePartiesDbl) override;
  // EArgumentInvalide, nothing changed, for fewer than four components or an unknown one among the four.
  void ModifierNommageGroupes(const TDynTypePatternNommageGroupe& APatternNommageGroupe,
                              const std::string& ASuffixeNom) override;
  void ModifierQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  TParametresRessources* Ressources() const;
};

}  // namespace nv
