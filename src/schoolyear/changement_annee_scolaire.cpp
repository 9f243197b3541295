/*
 * Computes and checks the first and last dates of a new school year, then runs the change on a
 * base. The free functions align dates on weeks, propose initial parameters and pull one date back
 * into range when the other moves. Valider checks the dates, takes the application's exclusive
 * mode, writes the new dates through the year service, and hands the old ones to
 * ChangerAnneeScolaireAvecAttente, which wraps ChangerAnneeScolaire between holding and releasing
 * a list display. The follower FSuivi is optional and is tested before each use.
 */
#include "schoolyear/changement_annee_scolaire.h"

#include <cmath>
#include <exception>

#include "app/affichages_listes.h"
#include "app/application_commune.h"
#include "core/formatter.h"
#include "core/journaux_evenements.h"
#include "engine/domain/absences_ressource.h"
#include "engine/domain/domaines_evaluation.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_etablissement.h"
#include "model/params/vacances_scolaires.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "net/services/exceptions_services.h"
#include "schoolyear/semaines_feriees.h"
#include "schoolyear/services_annee_scolaire.h"

namespace nv {

namespace {

// Falls back to Lundi when the base or its grid parameters are absent, or when the stored day lies
// outside 1 to 7, so the week loops below get a day they can reach.
int PremierJour(const TBaseXiZYV* ABase) {
  const uint32_t jour = ABase && ABase->FParametresGrille ? ABase->FParametresGrille->PremierJourSemaine() : 0;
  return jour >= 1 && jour <= 7 ? static_cast<int>(jour) : Lundi;
}

// Rejects NaN, infinities and anything at or below -1; zero passes.
bool EstDate(TDateTime ADate) { return std::isfinite(ADate) && ADate > -1; }

TDateTime JourSeul(TDateTime ADate) { return static_cast<TDateTime>(JourEntier(ADate)); }

}  // namespace

// Steps back a day at a time; a date already on the first day is returned unchanged, and any time
// of day is kept.
TDateTime DebutDeSemaine(const TBaseXiZYV* ABase, TDateTime ADate) {
  const int premier = PremierJour(ABase);
  for (int i = 0; i < 7 && JourDeLaSemaine(ADate) != premier; ++i) ADate -= 1;
  return ADate;
}

TDateTime FinDeSemaine(const TBaseXiZYV* ABase, TDateTime ADate) {
  // The last day is the one before the first, kept in 1 to 7: a first day of 3 gives 9 % 7 = 2,
  // while 1 gives 0, which becomes 7.
  const int dernier = (PremierJour(ABase) + 6) % 7 == 0 ? 7 : (PremierJour(ABase) + 6) % 7;
  for (int i = 0; i < 7 && JourDeLaSemaine(ADate) != dernier; ++i) ADate += 1;
  return ADate;
}

// The year is the calendar year of AAujourdhui, even if the month is over: asked for month 9 in
// November, it returns a day in the past September.
TDateTime PremierDebutDeSemaineDuMois(const TBaseXiZYV* ABase, int AMois, TDateTime AAujourdhui) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(AAujourdhui, annee, mois, jour);
  TDateTime date = EncoderDate(annee, AMois, 1);
  const int premier = PremierJour(ABase);
  for (int i = 0; i < 7 && JourDeLaSemaine(date) != premier; ++i) date += 1;
  return date;
}

void InitialiserParametresParDefaut(const TBaseXiZYV* ABase, TypeChangementAnneeScolaire& AParametres,
                                    TDateTime AAujourdhui) {
  AParametres = TypeChangementAnneeScolaire{};
  AParametres.DateDebut = DebutDeSemaine(ABase, JourSeul(AAujourdhui));
  // With today on the first day of the week, today + 362 is the sixth day and moves on to today +
  // 363, making 52 full weeks. From the third day of the week the same sum gives 53.
  AParametres.DateFin = FinDeSemaine(ABase, JourSeul(AAujourdhui) + 364 - 2);
  if (ABase && ABase->FParametresAnnee)
    AParametres.DateLimiteSuppressionLettresEnvoyes = JourSeul(ABase->FParametresAnnee->DerniereDate());
}

TypeChangementAnneeScolaire InitialiserParametresChangementAnneeScolaire(TBaseXiZYV* ABase, bool AAvecZone,
                                                                         TDateTime AAujourdhui) {
  TypeChangementAnneeScolaire p;
  InitialiserParametresParDefaut(ABase, p, AAujourdhui);
  // Zero marks a date as not found; the test after the zone look-up relies on it.
  p.DateDebut = p.DateFin = 0;
  if (AAvecZone && ABase && ABase->FEtablissementBase && ABase->FRequetesEtablissementBase) {
    TypeEtablissement etablissement;
    TypeAcademie academie;
    if (ABase->FRequetesEtablissementBase->TryGetEtablissement(ABase->FEtablissementBase->NumeroPrincipal(),
                                                               etablissement) &&
        ChercherAcademie(etablissement.Academie, academie)) {
      const TRecuperateurDatesAnneeScolaireZone zone(academie.Zone, AAujourdhui, AAujourdhui + 2 * 366);
      p.DateDebut = zone.GetDateDebutAnneeScolaire();
      p.DateFin = zone.GetDateFinAnneeScolaire();
    }
  }
  // One missing date replaces both, so a zone date is never paired with a computed one. The end is
  // the start + 363, the last day of the 52nd week.
  if (p.DateDebut == 0 || p.DateFin == 0) {
    p.DateDebut = PremierDebutDeSemaineDuMois(ABase, 9, AAujourdhui);
    p.DateFin = p.DateDebut + 364 - 1;
  }
  p.ConserverLesCours = true;
  p.DepositionnerLesCours = p.EnleverLesSalles = false;
  p.ConserverLesConseils = p.DepositionnerLesConseils = p.ConserverLesPeriodes = true;
  p.NombreDeCalendriersActifs = ABase && ABase->FCalendrier ? ABase->FCalendrier->NombreArticles() : 0;
  p.DomaineReferenceCalendrier1 = p.DomaineReferenceCalendrier2 = TypeDomaine();
  p.ConserverLettresEnvoyes = true;
  p.DateLimiteSuppressionLettresEnvoyes = p.DateDebut;
  if (ABase && ABase->FParametresAnnee)
    p.DateLimiteSuppressionLettresEnvoyes = JourSeul(ABase->FParametresAnnee->DerniereDate());
  return p;
}

// An empty result means the dates are accepted; a one-day year, with equal dates, passes.
std::string ControlerDatesChangementAnnee(TDateTime ADateDebut, TDateTime ADateFin) {
  if (!EstDate(ADateDebut) || !EstDate(ADateFin)) return MsgDateInvalideChangementAnnee;
  if (ADateFin < ADateDebut) return MsgDateFinAvantDebutChangementAnnee;
  return {};
}

// Aligns the start, then keeps the end if it falls within the following 364 days, but no closer
// than 21. For an aligned start of 1000, an end of 1010 becomes 1021, 1200 stays, and 1400 or 990
// becomes 1363.
void RecalerDateFin(const TBaseXiZYV* ABase, TDateTime& ADebut, TDateTime& AFin) {
  ADebut = DebutDeSemaine(ABase, ADebut);
  if (ADebut <= AFin && AFin < ADebut + 364) {
    if (AFin < ADebut + 21) AFin = ADebut + 21;
  } else {
    AFin = ADebut + 363;
  }
}

// The mirror case, with the end as the fixed side: for an aligned end of 1363, a start of 1350
// becomes 1342 and one of 900 becomes 1000.
void RecalerDateDebut(const TBaseXiZYV* ABase, TDateTime& ADebut, TDateTime& AFin) {
  AFin = FinDeSemaine(ABase, AFin);
  if (AFin - 364 < ADebut && ADebut <= AFin) {
    if (ADebut > AFin - 21) ADebut = AFin - 21;
  } else {
    ADebut = AFin - 363;
  }
}

// The list display held while the change runs.
constexpr uint32_t AffichageListeTenuChangementAnnee = 7;

// --- the change -------------------------------------------------------------------------------------------

void TChangementAnneeScolaire::Routine(bool AReussie, const char* ANom) {
  // Failures are collected by name rather than thrown.
  if (!AReussie) FEchecs.emplace_back(ANom);
}

void TChangementAnneeScolaire::Etape(int ANumero) {
  if (FSuivi) FSuivi->Etape(ANumero);
}

void TChangementAnneeScolaire::Signaler(const std::string& AMessage, bool AAvertissement) {
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalChangementAnnee,
                                 AAvertissement ? PrioriteAvertissement : PrioriteInformations, AMessage, "", 0);
  } catch (...) {
    // The journal never stops the change.
  }
  // Outside the try block: an exception from the follower reaches the caller, unlike one from the
  // journal.
  if (FSuivi) FSuivi->Signaler(AMessage);
}

int TChangementAnneeScolaire::Valider(const TypeChangementAnneeScolaire& AParametres) {
  const std::string dates = ControlerDatesChangementAnnee(AParametres.DateDebut, AParametres.DateFin);
  if (!dates.empty()) {
    Signaler(dates, true);
    return ResultatChangementAnneeAnnule;
  }
  TApplicationCommuneNorvane& application = ApplicationCommuneCourante();
  if (!application.ChangeModeExclusif(true, MsgRaisonChangementAnneeScolaire, false)) {
    Signaler(MsgModeExclusifRefuseChangementAnnee, true);
    return ResultatChangementAnneeAnnule;
  }
  // Built only once the mode is granted, so its destructor leaves the mode on every later exit,
  // including exceptions.
  struct TSortieModeExclusif {
    TApplicationCommuneNorvane& Application;
    ~TSortieModeExclusif() {
      try {
        Application.ChangeModeExclusif(false, MsgRaisonChangementAnneeScolaire, true);
      } catch (...) {
        // Leaving the mode must not hide the change's own failure.
      }
    }
  } sortie{application};
  // Read before the service overwrites them, since the change needs the old bounds too.
  const TDateTime anciennePremiere = FBase.FParametresAnnee->PremiereDate();
  const TDateTime ancienneDerniere = FBase.FParametresAnnee->DerniereDate();
  IPtr<IServiceParametresAnnee> annee = FBase.GetService<IServiceParametresAnnee>();
  if (!annee) throw EOperationNonApplicable("IServiceParametresAnnee");
  annee->ModifierPremiereEtDerniereDate(AParametres.DateDebut, AParametres.DateFin, false);
  if (FSuivi) FSuivi->NotifierChangementAnneeScolaire();
  ChangerAnneeScolaireAvecAttente(AParametres, anciennePremiere, ancienneDerniere);
  // The current period when only one is left, and the working weeks on the current week.
  TXiPeriodeCalendrier& periodes = *FBase.FPeriodeCalendrier;
  // The count test also guarantees that front() has an element.
  if (periodes.NombreArticles() == 1) DefinirPeriodeCourante(FBase, periodes.NumerosArticles().front());
  InitialiserDomaineSurSemaineCourante(FBase);
  CalculerDomainesCalendriers(FBase);
  if (FSuivi) FSuivi->PeriodesRecalculees();
  return ResultatChangementAnneeFait;
}

void TChangementAnneeScolaire::ChangerAnneeScolaireAvecAttente(const TypeChangementAnneeScolaire& AParametres,
                                                               TDateTime AAnciennePremiereDate,
                                                               TDateTime AAncienneDerniereDate) {
  MettreEnAttenteAffichageListe(AffichageListeTenuChangementAnnee, true);
  bool precedent = false;
  // The previous mode is put back at the end only if this call reports success.
  const bool modeLu = ChangerModeSuppressionFichiersLettres(FBase, false, precedent);
  if (FSuivi) FSuivi->DebutAttente();
  // Shared by the normal and the failing path, so the display is released and refreshed, and the
  // letter files' mode restored, before an exception travels on.
  const auto terminer = [&] {
    if (FSuivi) FSuivi->FinAttente();
    MettreEnAttenteAffichageListe(AffichageListeTenuChangementAnnee, false);
    ActualiserAffichageListe(AffichageListeTenuChangementAnnee);
    bool ignore = false;
    if (modeLu) ChangerModeSuppressionFichiersLettres(FBase, precedent, ignore);
  };
  try {
    ChangerAnneeScolaire(AParametres, AAnciennePremiereDate, AAncienneDerniereDate);
  } catch (...) {
    terminer();
    throw;
  }
  terminer();
}

}  // namespace nv
