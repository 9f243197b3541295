// The grid parameter block: defaults, setters described once, derived figures, day numberings and
// walks over working days.
#include "model/params/parametres_grille.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/conversion_dynamique.h"
#include "model/params/descripteurs_parametres.h"

namespace nv {

namespace {

using TypeGenreValeurParametre::Booleen;
using TypeGenreValeurParametre::Cardinal;
using TypeGenreValeurParametre::Entier;
using TypeGenreValeurParametre::Reel;
using TypeRoleValeurParametre::Indice;
using TypeRoleValeurParametre::SiChange;
using TypeRoleValeurParametre::Valeur;

using ArgCardinal = TArgValeur<uint32_t>;
using ArgBooleen = TArgValeur<bool>;
using ArgDuree = TArgValeur<TypeDuree>;
using ArgJours = TArgValeur<TypeJoursOuvres>;
using ArgCellule = TArgTroisIndicesValeur<uint32_t>;
using ArgServiceBooleen = TArgIndiceValeur<bool>;
using ArgServiceCardinal = TArgIndiceValeur<uint32_t>;
using ArgServiceBornes = TArgIndicePaire<uint32_t>;
using ArgBornes = TArgPaire<uint32_t>;
using ArgActivations = TArgPaire<bool>;
using ArgOctet = TArgIndiceValeur<uint8_t>;
using ArgJourLibre = TArgDeuxIndicesValeur<bool>;

// Holds the shape of the timetable grid, computes the figures that follow from it and converts
// between day numberings, dates, durations and places. Each public setter relies on a descriptor
// in TSettersGrille, which TraiterCommandeModification uses again for received commands. Changes
// of shape go through StockerForme, which warns the subscribers before the fields change;
// MettreAJourLesChampsCalcules then recomputes and tells them again. The Initialiser methods store
// directly, without the descriptors. The small tests below guard the table indices the descriptors
// receive.
bool ServiceValide(uint32_t AService) { return AService < NombreServicesDemiPension; }
bool JourValide(uint32_t AJour) { return AJour < NombreJoursHebdo; }
bool DemiJourneeInterClasseValide(uint32_t ADemiJournee) { return ADemiJournee == 1 || ADemiJournee == 2; }

// The number of places in four hours, a fraction counting as a whole place.
uint32_t PlacesDansQuatreHeures(TypeDuree ADureePlace, uint32_t APlacesParJour) {
  // Durations are fractions of a day, so 1/6 is four hours.
  const TypeDuree quatreHeures = TypeDuree::Create(1.0 / 6.0);
  // One place more than the day holds means "no answer": InitialiserDemiPension sees a start
  // beyond the day and falls back to the middle. The negated comparison also catches a duration
  // that is not a number.
  if (!(ADureePlace.FValeur > 0) || ADureePlace.EstInfinie()) return APlacesParJour + 1;
  const int32_t entieres = TypeDuree::IntDivide(quatreHeures, ADureePlace);
  if (entieres < 0 || entieres >= EntierPlusInfini) return APlacesParJour + 1;
  // Multiplying back tells whether the division left a remainder. Places of 30 minutes give
  // exactly 8; places of 45 minutes give 5 whole ones and a remainder, hence 6.
  const bool exact = quatreHeures == ADureePlace * static_cast<double>(entieres);
  return static_cast<uint32_t>(entieres) + (exact ? 0u : 1u);
}

// A zero factor leaves the derived figures as they were.
bool FacteurNul(uint32_t ASequencesParJour, uint32_t APlacesParSequence, uint32_t AJoursParSemaine) {
  return ASequencesParJour == 0 || APlacesParSequence == 0 || AJoursParSemaine == 0;
}

uint32_t CompterJoursOuvres(const TypeJoursOuvres& AJoursOuvres) {
  return static_cast<uint32_t>(std::count(AJoursOuvres.begin(), AJoursOuvres.end(), true));
}

// The positive remainder of a by 7.
int32_t Modulo7(int32_t a) { return ((a % 7) + 7) % 7; }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The setters, described once.

struct TSettersGrille {
  using G = TParametresGrille;

  // The new value goes through StockerForme with the other two factors as they stand, so the
  // subscribers hear of the new number of places per day before it is stored.
  static constexpr auto PlacesParSequence = DecrireSetter<G>(
      G::idSetPlacesParSequence, "SetPlacesParSequence", {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const G& g, const ArgCardinal&) { return ArgCardinal{g.FPlacesParSequence}; },
      [](G& g, const ArgCardinal& a) { g.StockerForme(g.FSequencesParJour, a.V, g.FJoursOuvres); },
      [](G& g, const ArgCardinal& a) { g.SetPlacesParSequence(a.V); });

  static constexpr auto SequencesParJour = DecrireSetter<G>(
      G::idSetSequencesParJour, "SetSequencesParJour", {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const G& g, const ArgCardinal&) { return ArgCardinal{g.FSequencesParJour}; },
      [](G& g, const ArgCardinal& a) { g.StockerForme(a.V, g.FPlacesParSequence, g.FJoursOuvres); },
      [](G& g, const ArgCardinal& a) { g.SetSequencesParJour(a.V); });

  // The duration changes neither the sequences nor the places per day, so it needs no advance
  // warning through StockerForme. The duration of a place and the two figures in minutes do depend
  // on it and are recomputed.
  static constexpr auto DureeSequence = DecrireSetter<G>(
      G::idSetDureeSequence, "SetDureeSequence", {ValeurCommande<Reel, &ArgDuree::V>("", Valeur)},
      [](const G& g, const ArgDuree&) { return ArgDuree{g.FDureeSequence}; },
      [](G& g, const ArgDuree& a) {
        g.FDureeSequence = a.V;
        g.MettreAJourLesChampsCalcules();
      },
      [](G& g, const ArgDuree& a) { g.SetDureeSequence(a.V); });

  // No derived figure reads the first day of the week; the recomputation here serves to tell the
  // subscribers, since the meaning of the day indices has moved.
  static constexpr auto PremierJourSemaine = DecrireSetter<G>(
      G::idSetPremierJourSemaine, "SetPremierJourSemaine", {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const G& g, const ArgCardinal&) { return ArgCardinal{g.FPremierJourSemaine}; },
      [](G& g, const ArgCardinal& a) {
        g.FPremierJourSemaine = a.V;
        g.MettreAJourLesChampsCalcules();
      },
      [](G& g, const ArgCardinal& a) { g.SetPremierJourSemaine(a.V); });

  // JO0 is the first day of the grid's own week, whichever weekday that is, and JO6 the last. The
  // seven flags are stored together through StockerForme, as their count enters the derived
  // figures.
  static constexpr auto JoursOuvres = DecrireSetter<G>(
      G::idSetJoursOuvres, "SetJoursOuvres",
      {ValeurCommande<Booleen, &ArgJours::V, 0>("JO0", SiChange),
       ValeurCommande<Booleen, &ArgJours::V, 1>("JO1", SiChange),
       ValeurCommande<Booleen, &ArgJours::V, 2>("JO2", SiChange),
       ValeurCommande<Booleen, &ArgJours::V, 3>("JO3", SiChange),
       ValeurCommande<Booleen, &ArgJours::V, 4>("JO4", SiChange),
       ValeurCommande<Booleen, &ArgJours::V, 5>("JO5", SiChange),
       ValeurCommande<Booleen, &ArgJours::V, 6>("JO6", SiChange)},
      [](const G& g, const ArgJours&) { return ArgJours{g.FJoursOuvres}; },
      [](G& g, const ArgJours& a) { g.StockerForme(g.FSequencesParJour, g.FPlacesParSequence, a.V); },
      [](G& g, const ArgJours& a) { g.SetJoursOuvres(a.V); });

  // One cell of a service's filling table. The service and the day count from 0 but the week
  // counts from 1, hence the index J - 1.
  static constexpr auto Remplissage = DecrireSetter<G>(
      G::idSetDemiPensionServiceRemplissage, "SetDemiPensionServiceRemplissage",
      {ValeurCommande<Cardinal, &ArgCellule::I>("NS", Indice), ValeurCommande<Cardinal, &ArgCellule::J>("SE", Indice),
       ValeurCommande<Cardinal, &ArgCellule::K>("JO", Indice), ValeurCommande<Cardinal, &ArgCellule::V>("VA", Valeur)},
      [](const G& g, const ArgCellule& a) {
        return ArgCellule{a.I, a.J, a.K, g.FDemiPension.FServices[a.I].FRemplissage[a.J - 1][a.K]};
      },
      [](G& g, const ArgCellule& a) { g.FDemiPension.FServices[a.I].FRemplissage[a.J - 1][a.K] = a.V; },
      [](G& g, const ArgCellule& a) { g.SetDemiPensionServiceRemplissage(a.I, a.J, a.K, a.V); },
      [](const ArgCellule& a) {
        // Week 0 must be refused here: J - 1 is unsigned and would wrap to a huge index.
        return ServiceValide(a.I) && a.J >= 1 && a.J <= NombreSemainesRemplissage && JourValide(a.K);
      });

  static constexpr auto ServiceActif = DecrireSetter<G>(
      G::idSetDemiPensionServiceActif, "SetDemiPensionServiceActif",
      {ValeurCommande<Cardinal, &ArgServiceBooleen::I>("NS", Indice),
       ValeurCommande<Booleen, &ArgServiceBooleen::V>("SA", Valeur)},
      [](const G& g, const ArgServiceBooleen& a) {
        return ArgServiceBooleen{a.I, g.FDemiPension.FServices[a.I].FServiceActif};
      },
      [](G& g, const ArgServiceBooleen& a) { g.FDemiPension.FServices[a.I].FServiceActif = a.V; },
      [](G& g, const ArgServiceBooleen& a) { g.SetDemiPensionServiceActif(a.I, a.V); },
      [](const ArgServiceBooleen& a) { return ServiceValide(a.I); });

  // The only argument is the first service to switch off, not a stored value. The reading lambda
  // can therefore only hand the argument back, and SetDemiPensionServicesInactifFrom looks for a
  // change by itself.
  static constexpr auto ServicesInactifFrom = DecrireSetter<G>(
      G::idSetDemiPensionServicesInactifFrom, "SetDemiPensionServicesInactifFrom",
      {ValeurCommande<Cardinal, &ArgCardinal::V>("NF", Indice)}, [](const G&, const ArgCardinal& a) { return a; },
      [](G& g, const ArgCardinal& a) {
        for (uint32_t s = a.V; s < NombreServicesDemiPension; ++s) g.FDemiPension.FServices[s].FServiceActif = false;
      },
      [](G& g, const ArgCardinal& a) { g.SetDemiPensionServicesInactifFrom(a.V); },
      [](const ArgCardinal& a) { return ServiceValide(a.V); });

  static constexpr auto ServiceEffectif = DecrireSetter<G>(
      G::idSetDemiPensionServiceEffectif, "SetDemiPensionServiceEffectif",
      {ValeurCommande<Cardinal, &ArgServiceCardinal::I>("NS", Indice),
       ValeurCommande<Cardinal, &ArgServiceCardinal::V>("EF", Valeur)},
      [](const G& g, const ArgServiceCardinal& a) {
        return ArgServiceCardinal{a.I, g.FDemiPension.FServices[a.I].FEffectifService};
      },
      [](G& g, const ArgServiceCardinal& a) { g.FDemiPension.FServices[a.I].FEffectifService = a.V; },
      [](G& g, const ArgServiceCardinal& a) { g.SetDemiPensionServiceEffectif(a.I, a.V); },
      [](const ArgServiceCardinal& a) { return ServiceValide(a.I); });

  // Start and end travel as one modification, so a receiver does not see the new start with the
  // old end.
  static constexpr auto ServiceDebutFin = DecrireSetter<G>(
      G::idSetDemiPensionServiceDebutFin, "SetDemiPensionServiceDebutFin",
      {ValeurCommande<Cardinal, &ArgServiceBornes::I>("NS", Indice),
       ValeurCommande<Cardinal, &ArgServiceBornes::A>("DE", Valeur),
       ValeurCommande<Cardinal, &ArgServiceBornes::B>("FI", Valeur)},
      [](const G& g, const ArgServiceBornes& a) {
        const TypeServiceDemiPension& s = g.FDemiPension.FServices[a.I];
        return ArgServiceBornes{a.I, s.FDebutService, s.FFinService};
      },
      [](G& g, const ArgServiceBornes& a) {
        g.FDemiPension.FServices[a.I].FDebutService = a.A;
        g.FDemiPension.FServices[a.I].FFinService = a.B;
      },
      [](G& g, const ArgServiceBornes& a) { g.SetDemiPensionServiceDebutFin(a.I, a.A, a.B); },
      [](const ArgServiceBornes& a) { return ServiceValide(a.I); });

  static constexpr auto DemiPensionDebutFin = DecrireSetter<G>(
      G::idSetDemiPensionDebutFin, "SetDemiPensionDebutFin",
      {ValeurCommande<Cardinal, &ArgBornes::A>("DB", Valeur), ValeurCommande<Cardinal, &ArgBornes::B>("FN", Valeur)},
      [](const G& g, const ArgBornes&) {
        return ArgBornes{g.FDemiPension.FDebutDemiPension, g.FDemiPension.FFinDemiPension};
      },
      [](G& g, const ArgBornes& a) {
        g.FDemiPension.FDebutDemiPension = a.A;
        g.FDemiPension.FFinDemiPension = a.B;
        // The first position of the afternoon is a copy of the half-board's end and has to follow
        // it.
        g.MettreAJourLesChampsCalcules();
      },
      [](G& g, const ArgBornes& a) { g.SetDemiPensionDebutFin(a.A, a.B); });

  static constexpr auto Activations = DecrireSetter<G>(
      G::idSetDemiPensionActivations, "SetDemiPensionActivations",
      {ValeurCommande<Booleen, &ArgActivations::A>("AC", Valeur),
       ValeurCommande<Booleen, &ArgActivations::B>("AR", Valeur)},
      [](const G& g, const ArgActivations&) {
        return ArgActivations{g.FDemiPension.FActivation, g.FDemiPension.FActivationRepartition};
      },
      [](G& g, const ArgActivations& a) {
        g.FDemiPension.FActivation = a.A;
        g.FDemiPension.FActivationRepartition = a.B;
      },
      [](G& g, const ArgActivations& a) { g.SetDemiPensionActivations(a.A, a.B); });

  // Switching the continuous day on resets the whole half-board, including the services' numbers,
  // fillings and activations. Switching it off resets nothing: the period stays at the end of the
  // day until it is set again.
  static constexpr auto JourneeContinue = DecrireSetter<G>(
      G::idSetJourneeContinue, "SetJourneeContinue", {ValeurCommande<Booleen, &ArgBooleen::V>("", Valeur)},
      [](const G& g, const ArgBooleen&) { return ArgBooleen{g.FJourneeContinue}; },
      [](G& g, const ArgBooleen& a) {
        // Stored first, because InitialiserDemiPension reads this flag to choose where the period
        // goes.
        g.FJourneeContinue = a.V;
        if (a.V) g.InitialiserDemiPension();
      },
      [](G& g, const ArgBooleen& a) { g.SetJourneeContinue(a.V); });

  // The argument type is shared with the services, but its index is a day here.
  static constexpr auto JoursConcernes = DecrireSetter<G>(
      G::idSetJoursConcernesDemiPension, "SetJoursConcernesDemiPension",
      {ValeurCommande<Cardinal, &ArgServiceBooleen::I>("JO", Indice),
       ValeurCommande<Booleen, &ArgServiceBooleen::V>("VA", Valeur)},
      [](const G& g, const ArgServiceBooleen& a) {
        return ArgServiceBooleen{a.I, g.FJoursConcernesDemiPension[a.I]};
      },
      [](G& g, const ArgServiceBooleen& a) { g.FJoursConcernesDemiPension[a.I] = a.V; },
      [](G& g, const ArgServiceBooleen& a) { g.SetJoursConcernesDemiPension(a.I, a.V); },
      [](const ArgServiceBooleen& a) { return JourValide(a.I); });

  // The half-day is numbered 1 or 2 in the command and 0 or 1 in the table; the validity test
  // keeps I - 1 inside it.
  static constexpr auto InterClasseActive = DecrireSetter<G>(
      G::idSetInterClasseActive, "SetInterClasseActive",
      {ValeurCommande<Cardinal, &ArgServiceBooleen::I>("IN", Indice),
       ValeurCommande<Booleen, &ArgServiceBooleen::V>("AC", Valeur)},
      [](const G& g, const ArgServiceBooleen& a) {
        return ArgServiceBooleen{a.I, g.FInterClasse.FActive[a.I - 1]};
      },
      [](G& g, const ArgServiceBooleen& a) { g.FInterClasse.FActive[a.I - 1] = a.V; },
      [](G& g, const ArgServiceBooleen& a) { g.SetInterClasseActive(a.I, a.V); },
      [](const ArgServiceBooleen& a) { return DemiJourneeInterClasseValide(a.I); });

  // The place is held in one byte but travels as an integer, unlike the other positions, which
  // travel as cardinals.
  static constexpr auto InterClassePlace = DecrireSetter<G>(
      G::idSetInterClassePlace, "SetInterClassePlace",
      {ValeurCommande<Cardinal, &ArgOctet::I>("IN", Indice), ValeurCommande<Entier, &ArgOctet::V>("PL", Valeur)},
      [](const G& g, const ArgOctet& a) {
        return ArgOctet{a.I, g.FInterClasse.FPlace[a.I - 1]};
      },
      [](G& g, const ArgOctet& a) { g.FInterClasse.FPlace[a.I - 1] = a.V; },
      [](G& g, const ArgOctet& a) { g.SetInterClassePlace(a.I, a.V); },
      [](const ArgOctet& a) { return DemiJourneeInterClasseValide(a.I); });

  // The half-day counts from 0 here, whereas the two inter-class setters count it from 1.
  static constexpr auto JoursLibres = DecrireSetter<G>(
      G::idSetJoursLibres, "SetJoursLibres",
      {ValeurCommande<Cardinal, &ArgJourLibre::I>("ND", Indice),
       ValeurCommande<Cardinal, &ArgJourLibre::J>("NJ", Indice),
       ValeurCommande<Booleen, &ArgJourLibre::V>("VA", Valeur)},
      [](const G& g, const ArgJourLibre& a) {
        return ArgJourLibre{a.I, a.J, g.FJoursLibres[a.I][a.J]};
      },
      [](G& g, const ArgJourLibre& a) { g.FJoursLibres[a.I][a.J] = a.V; },
      [](G& g, const ArgJourLibre& a) { g.SetJoursLibres(a.I, a.J, a.V); },
      [](const ArgJourLibre& a) { return a.I < 2 && JourValide(a.J); });

  // This flag and the next one enter no derived figure, so they are stored without recomputation.
  static constexpr auto HeuresPleines = DecrireSetter<G>(
      G::idSetAvecHeuresPleinesApresMidi, "SetAvecHeuresPleinesApresMidi",
      {ValeurCommande<Booleen, &ArgBooleen::V>("", Valeur)},
      [](const G& g, const ArgBooleen&) { return ArgBooleen{g.FAvecHeuresPleinesApresMidi}; },
      [](G& g, const ArgBooleen& a) { g.FAvecHeuresPleinesApresMidi = a.V; },
      [](G& g, const ArgBooleen& a) { g.SetAvecHeuresPleinesApresMidi(a.V); });

  static constexpr auto GrilleImposee = DecrireSetter<G>(
      G::idSetGrilleImposeeparZYV, "SetGrilleImposeeparZYV", {ValeurCommande<Booleen, &ArgBooleen::V>("", Valeur)},
      [](const G& g, const ArgBooleen&) { return ArgBooleen{g.FGrilleImposeeparZYV}; },
      [](G& g, const ArgBooleen& a) { g.FGrilleImposeeparZYV = a.V; },
      [](G& g, const ArgBooleen& a) { g.SetGrilleImposeeparZYV(a.V); });
};

// ---------------------------------------------------------------------------------------------------
// Initialisation

void TParametresGrille::Initialiser() {
  TypeParametresGrilleNouvelleBase parametres;
  // The defaults pass through the same block a caller may fill, so a new base with chosen values
  // and one with default values are set up by the same code.
  InitialiserParametresGrilleNouvelleBase(parametres);
  InitialiserParametresGrille(parametres);
}

void TParametresGrille::InitialiserParametresGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AParametres) {
  // With Monday as first day, the six worked days are Monday to Saturday and index 6 is Sunday.
  AParametres.JoursOuvres = {true, true, true, true, true, true, false};
  AParametres.PremierJourSemaine = Lundi;
  // Two places in a sequence of one hour make places of 30 minutes. Ten sequences give 20 places a
  // day, and six worked days 120 places a week.
  AParametres.PlacesParSequence = 2;
  AParametres.SequencesParJour = 10;
  AParametres.DureeSequence = TypeDuree::Create(1.0 / 24.0);
}

void TParametresGrille::InitialiserParametresGrille(const TypeParametresGrilleNouvelleBase& AParametres) {
  // The five inputs come first, then the derived figures, then what is built on them: the days
  // concerned need the number of worked days, and the half-board needs the duration of a place and
  // the places per day.
  FSequencesParJour = AParametres.SequencesParJour;
  FPlacesParSequence = AParametres.PlacesParSequence;
  FDureeSequence = AParametres.DureeSequence;
  FPremierJourSemaine = AParametres.PremierJourSemaine;
  FJoursOuvres = AParametres.JoursOuvres;
  MettreAJourLesChampsCalcules();
  // Index d ranks the worked days, as JoursSemaine_DemiPension reads it. With six worked days,
  // entries 0 to 5 are set and entry 6 is not.
  for (uint32_t d = 0; d < NombreJoursHebdo; ++d) FJoursConcernesDemiPension[d] = d < FJoursParSemaine;
  // Must be cleared before InitialiserDemiPension, which would otherwise put the period at the end
  // of the day.
  FJourneeContinue = false;
  InitialiserDemiPension();
  for (int i = 0; i < 2; ++i) {
    FInterClasse.FActive[i] = false;
    FInterClasse.FPlace[i] = PlaceInterClasseAucune;
  }
  for (auto& demiJournee : FJoursLibres) demiJournee.fill(false);
  // Days 2 and 5 are Wednesday and Saturday when the week starts on Monday. The indices are fixed,
  // so with another first day they fall on other weekdays.
  FJoursLibres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][2] = true;
  FJoursLibres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][5] = true;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeparZYV = false;
}

void TParametresGrille::InitialiserSequencesParJour(uint32_t AValeur) {
  // This and the similar methods below store without StockerForme: the subscribers get no warning
  // before the change, only the notice that follows the recomputation.
  FSequencesParJour = AValeur;
  MettreAJourLesChampsCalcules();
}

void TParametresGrille::InitialiserPlacesParSequence(uint32_t AValeur) {
  FPlacesParSequence = AValeur;
  MettreAJourLesChampsCalcules();
}

void TParametresGrille::InitialiserDureeSequence(TypeDuree AValeur) {
  FDureeSequence = AValeur;
  MettreAJourLesChampsCalcules();
}

void TParametresGrille::InitialiserJoursOuvres(const TypeJoursOuvres& AValeur) {
  FJoursOuvres = AValeur;
  MettreAJourLesChampsCalcules();
}

// Nothing is recomputed and no subscriber is told, unlike with SetPremierJourSemaine.
void TParametresGrille::InitialiserPremierJourSemaine(uint32_t AValeur) { FPremierJourSemaine = AValeur; }

void TParametresGrille::InitialiserDemiPension(const TypeDemiPension& AValeur) {
  FDemiPension = AValeur;
  // Copied here because no recomputation follows, and the first afternoon position must equal the
  // half-board's end.
  FPlaceDemiJournee = FDemiPension.FFinDemiPension;
}

void TParametresGrille::InitialiserJoursConcernesDemiPension(const TypeTableauJours& AValeur) {
  FJoursConcernesDemiPension = AValeur;
}

void TParametresGrille::InitialiserInterClasse(const TypeInterClasse& AValeur) { FInterClasse = AValeur; }

void TParametresGrille::InitialiserJoursLibres(const TypeDemiJoursLibres& AValeur) { FJoursLibres = AValeur; }

void TParametresGrille::InitialiserDemiPension() {
  TypeDemiPension& dp = FDemiPension;
  // In a continuous day the period is empty and lies past the last position: with 20 places, start
  // and end are both 20, so every position counts as morning.
  if (FJourneeContinue) {
    dp.FDebutDemiPension = FPlacesParJour;
    dp.FFinDemiPension = FPlacesParJour;
  } else {
    // The half-board starts four hours into the day and lasts one sequence. With the default grid
    // it starts at position 8 and ends at 10, the end being the first position of the afternoon.
    dp.FDebutDemiPension = PlacesDansQuatreHeures(FDureePlace, FPlacesParJour);
    // A grid of fewer than two places a day has no room for the period: position 0.
    if (dp.FDebutDemiPension > FPlacesParJour) dp.FDebutDemiPension = FPlacesParJour >= 2 ? FPlacesParJour / 2 - 1 : 0;
    dp.FFinDemiPension = dp.FDebutDemiPension + FPlacesParSequence;
    // An end beyond the day comes back to its last position, or to 0 when the day has no place.
    if (dp.FFinDemiPension > FPlacesParJour) dp.FFinDemiPension = FPlacesParJour >= 1 ? FPlacesParJour - 1 : 0;
  }
  dp.FActivation = false;
  dp.FActivationRepartition = false;
  // All services restart alike: the first place of the period (8 to 9 with the default grid),
  // nobody expected, inactive and an empty filling table. Earlier settings are lost.
  for (TypeServiceDemiPension& service : dp.FServices) {
    service.FDebutService = dp.FDebutDemiPension;
    service.FFinService = dp.FDebutDemiPension + 1;
    service.FEffectifService = 0;
    service.FServiceActif = false;
    for (auto& semaine : service.FRemplissage) semaine.fill(0);
  }
  // The caller may not recompute afterwards, as when the continuous day is switched on, so the
  // copy is refreshed here.
  FPlaceDemiJournee = dp.FFinDemiPension;
}

// ---------------------------------------------------------------------------------------------------
// The shape of the grid and its subscribers

TParametresGrille::~TParametresGrille() {
  // The walk uses a copy of the list, since a subscriber may answer by calling DesabonnerForme,
  // which would change the list under the loop. The subscribers hold on to this grid, so they have
  // to let go of it before it disappears.
  for (IAbonneFormeGrille* abonne : std::vector<IAbonneFormeGrille*>(FAbonnesForme)) abonne->OublierGrille();
}

void TParametresGrille::AbonnerForme(IAbonneFormeGrille* AAbonne) {
  // A null pointer is ignored, and so is a second subscription, which would make the subscriber
  // hear each change twice. The list does not own the subscribers: each must unsubscribe before it
  // is destroyed.
  if (AAbonne && std::find(FAbonnesForme.begin(), FAbonnesForme.end(), AAbonne) == FAbonnesForme.end())
    FAbonnesForme.push_back(AAbonne);
}

void TParametresGrille::DesabonnerForme(IAbonneFormeGrille* AAbonne) {
  // Unsubscribing an unknown pointer changes nothing.
  FAbonnesForme.erase(std::remove(FAbonnesForme.begin(), FAbonnesForme.end(), AAbonne), FAbonnesForme.end());
}

void TParametresGrille::StockerForme(uint32_t ASequencesParJour, uint32_t APlacesParSequence,
                                     const TypeJoursOuvres& AJoursOuvres) {
  // Foretells the places per day exactly as CalculerChampsDerives will compute them, including the
  // rule that a zero factor keeps the old number. The two must stay in step, or subscribers would
  // prepare for a shape that does not come.
  const uint32_t placesParJour = FacteurNul(ASequencesParJour, APlacesParSequence, CompterJoursOuvres(AJoursOuvres))
                                     ? FPlacesParJour
                                     : ASequencesParJour * APlacesParSequence;
  // Subscribers are warned while the fields still hold the old shape, so they can convert what
  // they store. Going from 10 sequences of 2 places to 5 of 4 keeps 20 places a day but still
  // warns, as the sequences differ. A change of worked days alone gives no warning, only the later
  // notice of recomputation.
  if (ASequencesParJour != FSequencesParJour || placesParJour != FPlacesParJour)
    for (IAbonneFormeGrille* abonne : std::vector<IAbonneFormeGrille*>(FAbonnesForme))
      abonne->AvantChangementFormeGrille(ASequencesParJour, placesParJour);
  FSequencesParJour = ASequencesParJour;
  FPlacesParSequence = APlacesParSequence;
  FJoursOuvres = AJoursOuvres;
  // Runs after all three factors are stored, so no figure mixes the old shape with the new one.
  MettreAJourLesChampsCalcules();
}

// ---------------------------------------------------------------------------------------------------
// Setters

void TParametresGrille::SetPlacesParSequence(uint32_t AValeur) {
  // As in most setters below, the descriptor holds everything specific: how to read the old value,
  // how to store the new one and, where there is an index, which indices are accepted.
  ModifierParametre(*this, TSettersGrille::PlacesParSequence, {AValeur});
}

void TParametresGrille::SetSequencesParJour(uint32_t AValeur) {
  ModifierParametre(*this, TSettersGrille::SequencesParJour, {AValeur});
}

void TParametresGrille::SetDureeSequence(TypeDuree AValeur) {
  ModifierParametre(*this, TSettersGrille::DureeSequence, {AValeur});
}

void TParametresGrille::SetPremierJourSemaine(uint32_t AValeur) {
  ModifierParametre(*this, TSettersGrille::PremierJourSemaine, {AValeur});
}

void TParametresGrille::SetJoursOuvres(const TypeJoursOuvres& AValeur) {
  ModifierParametre(*this, TSettersGrille::JoursOuvres, {AValeur});
  // This runs whatever ModifierParametre did, so the subscribers receive FormeGrilleRecalculee
  // even when the days are the ones already stored.
  MettreAJourLesChampsCalcules();
}

void TParametresGrille::SetDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& AValeur) {
  // Checked by hand, because this overload indexes the services itself before any descriptor is
  // involved.
  if (!ServiceValide(AService)) return;
  TypeRemplissage& stocke = FDemiPension.FServices[AService].FRemplissage;
  // An identical table returns before CheckInitTransaction, so it leaves no trace of a
  // modification.
  if (std::memcmp(stocke.data(), AValeur.data(), sizeof(TypeRemplissage)) == 0) return;
  CheckInitTransaction();
  // Under local management the table is replaced in one go and no command is built.
  if (GestionLocale()) {
    stocke = AValeur;
    return;
  }
  // Otherwise each changed cell makes its own command: a table differing in two cells sends two.
  // The week runs from 1 because the Remplissage descriptor expects it so.
  for (uint32_t semaine = 1; semaine <= NombreSemainesRemplissage; ++semaine)
    for (uint32_t jour = 0; jour < NombreJoursHebdo; ++jour) {
      const uint32_t valeur = AValeur[semaine - 1][jour];
      if (stocke[semaine - 1][jour] == valeur) continue;
      // The cell is stored directly, since the transaction was already checked once for the whole
      // table; going through the single-cell setter would repeat that work for each cell.
      stocke[semaine - 1][jour] = valeur;
      EnvoyerParametre(*this, TSettersGrille::Remplissage, ArgCellule{AService, semaine, jour, valeur});
    }
}

void TParametresGrille::SetDemiPensionServiceRemplissage(uint32_t AService, uint32_t ASemaine, uint32_t AJour,
                                                         uint32_t AValeur) {
  ModifierParametre(*this, TSettersGrille::Remplissage, {AService, ASemaine, AJour, AValeur});
}

void TParametresGrille::SetDemiPensionServiceActif(uint32_t AService, bool AValeur) {
  ModifierParametre(*this, TSettersGrille::ServiceActif, {AService, AValeur});
}

void TParametresGrille::SetDemiPensionServicesInactifFrom(uint32_t AService) {
  // The index is needed by the loop below, before the descriptor's own test could refuse it.
  if (!ServiceValide(AService)) return;
  bool unActif = false;
  for (uint32_t s = AService; s < NombreServicesDemiPension; ++s)
    unActif = unActif || FDemiPension.FServices[s].FServiceActif;
  // With no active service from AService on, there is nothing to switch off and no command to
  // send.
  if (!unActif) return;
  CheckInitTransaction();
  // Storing through the descriptor keeps one version of the loop for the direct call and for a
  // received command. From service 2, services 0 and 1 keep their state.
  TSettersGrille::ServicesInactifFrom.Stocker(*this, {AService});
  EnvoyerParametre(*this, TSettersGrille::ServicesInactifFrom, ArgCardinal{AService});
}

void TParametresGrille::SetDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) {
  ModifierParametre(*this, TSettersGrille::ServiceEffectif, {AService, AValeur});
}

void TParametresGrille::SetDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) {
  ModifierParametre(*this, TSettersGrille::ServiceDebutFin, {AService, ADebut, AFin});
}

void TParametresGrille::SetDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) {
  ModifierParametre(*this, TSettersGrille::DemiPensionDebutFin, {ADebut, AFin});
}

void TParametresGrille::SetDemiPensionActivations(bool AActivation, bool ARepartition) {
  ModifierParametre(*this, TSettersGrille::Activations, {AActivation, ARepartition});
}

void TParametresGrille::SetJourneeContinue(bool AValeur) {
  // Passing true also resets the half-board, so the half-board's own settings have to be made
  // after this call, not before.
  ModifierParametre(*this, TSettersGrille::JourneeContinue, {AValeur});
}

void TParametresGrille::SetJoursConcernesDemiPension(uint32_t AJour, bool AValeur) {
  ModifierParametre(*this, TSettersGrille::JoursConcernes, {AJour, AValeur});
}

void TParametresGrille::SetInterClasseActive(uint32_t ADemiJournee, bool AValeur) {
  ModifierParametre(*this, TSettersGrille::InterClasseActive, {ADemiJournee, AValeur});
}

void TParametresGrille::SetInterClassePlace(uint32_t ADemiJournee, uint8_t AValeur) {
  ModifierParametre(*this, TSettersGrille::InterClassePlace, {ADemiJournee, AValeur});
}

void TParametresGrille::SetJoursLibres(uint32_t ADemiJournee, uint32_t AJour, bool AValeur) {
  ModifierParametre(*this, TSettersGrille::JoursLibres, {ADemiJournee, AJour, AValeur});
}

void TParametresGrille::SetAvecHeuresPleinesApresMidi(bool AValeur) {
  ModifierParametre(*this, TSettersGrille::HeuresPleines, {AValeur});
}

void TParametresGrille::SetGrilleImposeeparZYV(bool AValeur) {
  ModifierParametre(*this, TSettersGrille::GrilleImposee, {AValeur});
}

void TParametresGrille::TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) {
  using S = TSettersGrille;
  // Finds the descriptor for the received identifier among those listed. A new setter must be
  // added to this list as well as to TSettersGrille, or its commands would not be applied.
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::PlacesParSequence, S::SequencesParJour,
                           S::DureeSequence, S::PremierJourSemaine, S::JoursOuvres, S::Remplissage, S::ServiceActif,
                           S::ServicesInactifFrom, S::ServiceEffectif, S::ServiceDebutFin, S::DemiPensionDebutFin,
                           S::Activations, S::JourneeContinue, S::JoursConcernes, S::InterClasseActive,
                           S::InterClassePlace, S::JoursLibres, S::HeuresPleines, S::GrilleImposee);
}

// ---------------------------------------------------------------------------------------------------
// Derived figures

void TParametresGrille::MettreAJourLesChampsCalcules() {
  // The figures are complete before anyone is told, so subscribers can read them in their
  // callback. They are told even when a zero factor left the figures as they were.
  CalculerChampsDerives();
  for (IAbonneFormeGrille* abonne : std::vector<IAbonneFormeGrille*>(FAbonnesForme)) abonne->FormeGrilleRecalculee();
}

void TParametresGrille::CalculerChampsDerives() {
  // Updated ahead of the zero test: with no worked day, this count becomes 0 while the other
  // figures keep their last usable values.
  FJoursParSemaine = CompterJoursOuvres(FJoursOuvres);
  // The afternoon's first position is the half-board end, whatever the other figures.
  FPlaceDemiJournee = FDemiPension.FFinDemiPension;
  // Past this point no factor is zero, so the "minus 1" figures cannot wrap below zero and the
  // division by the places per sequence is defined.
  if (FacteurNul(FSequencesParJour, FPlacesParSequence, FJoursParSemaine)) return;
  FPlacesParJour = FSequencesParJour * FPlacesParSequence;
  FPlacesParJourMoins1 = FPlacesParJour - 1;
  FDureePlace = FDureeSequence / static_cast<double>(FPlacesParSequence);
  FJoursParSemaineMoins1 = FJoursParSemaine - 1;
  FPlacesParSemaine = FJoursParSemaine * FPlacesParJour;
  FPlacesParSemaineMoins1 = FPlacesParSemaine - 1;
  // Index of the group of 32 places that holds place number FPlacesParSemaine, one past the last.
  // With 120 places it is 3, hence 4 groups; with 128 it is 4, hence 5 groups, the last one
  // beginning just after the final place.
  FBitsetsParSemaineMoins1 = FPlacesParSemaine / 32;
  FBitsetsParSemaine = FBitsetsParSemaineMoins1 + 1;
  // A negative duration is brought to 0 first, as the cast to unsigned would turn it into a huge
  // number.
  FDureeSequenceEnMinutes = static_cast<uint32_t>(std::max(0, FDureeSequence.EnEntier(TypeDuree::UnitesMinutes)));
  FDureePlaceEnMinutes = static_cast<uint32_t>(std::max(0, FDureePlace.EnEntier(TypeDuree::UnitesMinutes)));
  // Counts all the days of the week, worked or not: 140 places for 20 a day, against 120 in
  // FPlacesParSemaine with six worked days.
  FPlacesParSemaineComplete = FPlacesParJour * NombreJoursHebdo;
}

// ---------------------------------------------------------------------------------------------------
// Day numberings

int32_t TParametresGrille::JourSemaineSystemeEnJourHebdo(int32_t AJourSysteme) const {
  const auto premier = static_cast<int32_t>(FPremierJourSemaine);
  // System weekdays run from 1 to 7 and grid days from 0, starting at the first day of the week.
  // With first day 2, system day 2 gives 0 and system day 1 gives 1 - 2 + 7 = 6.
  return AJourSysteme - premier + (AJourSysteme < premier ? 7 : 0);
}

int32_t TParametresGrille::JourHebdoEnJourSemaineSysteme(int32_t AJourHebdo) const {
  const int32_t jour = AJourHebdo + static_cast<int32_t>(FPremierJourSemaine);
  // The inverse conversion. With first day 2, grid day 5 gives 7, which stays, and grid day 6
  // gives 8, which wraps to 1.
  return jour > 7 ? jour - 7 : jour;
}

int32_t TParametresGrille::DateEnJourHebdo(TDateTime ADate) const {
  return JourSemaineSystemeEnJourHebdo(JourDeLaSemaine(ADate));
}

int32_t TParametresGrille::JourHebdoEnJourZyV(int32_t AJourHebdo) const {
  // Gives the rank of a day among the worked ones by counting them up to and including that day.
  // If days 0, 1 and 3 are worked, day 3 gives 2. Day 2, not worked, gives 1, the rank of the
  // worked day before it. With no worked day up to there, the result is 0.
  int32_t ouvres = 0;
  for (int32_t h = 0; h <= std::min<int32_t>(AJourHebdo, NombreJoursHebdo - 1); ++h)
    if (FJoursOuvres[static_cast<size_t>(h)]) ++ouvres;
  return std::max(0, ouvres - 1);
}

int32_t TParametresGrille::JourHebdoEnJourZyV(int32_t AJourHebdo, bool& ATrouve) const {
  // The bounds come first so that the table is not read outside its seven entries. This overload
  // lets the caller tell a worked day from one merely brought back to its predecessor.
  ATrouve = AJourHebdo >= 0 && AJourHebdo < static_cast<int32_t>(NombreJoursHebdo) &&
            FJoursOuvres[static_cast<size_t>(AJourHebdo)];
  return ATrouve ? JourHebdoEnJourZyV(AJourHebdo) : -1;
}

int32_t TParametresGrille::DateEnJourZYV(TDateTime ADate) const { return JourHebdoEnJourZyV(DateEnJourHebdo(ADate)); }

int32_t TParametresGrille::JourZYVEnJourHebdo(int32_t AJourZyV) const {
  // The rank advances on worked days only, thanks to the short-circuit before the increment. If
  // days 0, 1 and 3 are worked, rank 2 gives day 3.
  int32_t rang = -1;
  for (int32_t h = 0; h < static_cast<int32_t>(NombreJoursHebdo); ++h)
    if (FJoursOuvres[static_cast<size_t>(h)] && ++rang == AJourZyV) return h;
  // A rank with no matching worked day comes back unchanged, so the result alone does not show
  // that the search failed.
  return AJourZyV;
}

int32_t TParametresGrille::JourZYVEnJourSemaineSysteme(int32_t AJourZyV) const {
  return JourHebdoEnJourSemaineSysteme(JourZYVEnJourHebdo(AJourZyV));
}

int32_t TParametresGrille::JourHebdoLundiEnJourHebdo(int32_t AJourLundi) const {
  // Shifts a day counted from Monday = 0 to the grid's week. With first day 2 (Monday) nothing
  // moves: 3 - 2 + 9 = 10, remainder 3. With first day 1 (Sunday), Monday becomes 0 - 1 + 9 = 8,
  // remainder 1.
  return Modulo7(AJourLundi - static_cast<int32_t>(FPremierJourSemaine) + 9);
}

int32_t TParametresGrille::DernierJourOuvreDeLaSemaineHebdo() const {
  for (int32_t h = NombreJoursHebdo - 1; h >= 0; --h)
    if (FJoursOuvres[static_cast<size_t>(h)]) return h;
  // No worked day at all.
  return -1;
}

int32_t TParametresGrille::DernierJourOuvreDeLaSemaineSysteme() const {
  const int32_t h = DernierJourOuvreDeLaSemaineHebdo();
  // The absence of a worked day is tested before converting: -1 plus the first day of the week
  // could pass for a real weekday.
  return h < 0 ? -1 : JourHebdoEnJourSemaineSysteme(h);
}

bool TParametresGrille::EstUnJourOuvre(TDateTime ADate) const {
  const int32_t h = DateEnJourHebdo(ADate);
  // The range test matters when the stored first day is not between 1 and 7: with first day 0,
  // system day 7 would give index 7, past the end of the table.
  return h >= 0 && h < static_cast<int32_t>(NombreJoursHebdo) && FJoursOuvres[static_cast<size_t>(h)];
}

bool TParametresGrille::UnJourOuvreAtteignable(TDateTime ADate) const {
  // Seven days in a row meet each weekday once, so looking further would add nothing.
  for (int jour = 0; jour < 7; ++jour)
    if (EstUnJourOuvre(ADate + jour)) return true;
  return false;
}

TDateTime TParametresGrille::AvancerJoursOuvres(int32_t AN, TDateTime ADate, double APas) const {
  // With no worked day to reach, the date comes back untouched; the walk below would instead leave
  // it a week away.
  if (!UnJourOuvreAtteignable(ADate)) return ADate;
  TDateTime date = ADate;
  // The starting date is not counted. With Monday to Saturday worked, one day forward from
  // Saturday gives Monday, and so does one day forward from Sunday. Zero or a negative AN returns
  // ADate; going backwards is the role of APas.
  for (int32_t i = 0; i < AN; ++i) {
    // A working day comes within a week, except at the ends of the calendar where days stop changing.
    int pas = 0;
    // Moves at least once, then on to the next worked day, with at most seven moves for each day
    // requested.
    do date += APas;
    while (!EstUnJourOuvre(date) && ++pas < 7);
    // Still not on a worked day after a week of moves: the remaining days are given up rather than
    // walked in vain.
    if (!EstUnJourOuvre(date)) return date;
  }
  return date;
}

TDateTime TParametresGrille::DatePlusXJoursOuvres(int32_t AN, TDateTime ADate) const {
  return AvancerJoursOuvres(AN, ADate, 1);
}

TDateTime TParametresGrille::DateMoinsXJoursOuvres(int32_t AN, TDateTime ADate) const {
  return AvancerJoursOuvres(AN, ADate, -1);
}

TDateTime TParametresGrille::DateDebutSemaineDeLaDate(TDateTime ADate) const {
  // A first day outside 1 to 7 matches no weekday, so the date is returned as it is.
  if (FPremierJourSemaine < 1 || FPremierJourSemaine > 7) return ADate;
  // At most six days back (a date beyond the calendar's range keeps its weekday: the date itself).
  for (int jour = 0; jour < 7; ++jour)
    if (JourDeLaSemaine(ADate - jour) == static_cast<int>(FPremierJourSemaine)) return ADate - jour;
  return ADate;
}

TDateTime TParametresGrille::DateFinSemaineDeLaDate(TDateTime ADate) const {
  if (FPremierJourSemaine < 1 || FPremierJourSemaine > 7) return ADate;
  // The week ends on the day before its first day: 7 when it starts on 1, otherwise one less, so a
  // week starting on 2 ends on 1.
  const int dernier = FPremierJourSemaine == 1 ? 7 : static_cast<int>(FPremierJourSemaine) - 1;
  for (int jour = 0; jour < 7; ++jour)
    if (JourDeLaSemaine(ADate + jour) == dernier) return ADate + jour;
  return ADate;
}

int32_t TParametresGrille::NombreJoursOuvres(TDateTime ADebut, TDateTime AFin) const {
  // Reversed dates count no day; equal dates go on and count the day itself if it is worked.
  if (ADebut > AFin) return 0;
  const int64_t semaines = (JourEntier(AFin) - JourEntier(ADebut)) / 7;
  // Seven consecutive days hold FJoursParSemaine worked days wherever they start, so whole weeks
  // are multiplied rather than walked.
  int64_t nombre = semaines * FJoursParSemaine;
  // Fewer than seven days remain after the whole weeks (the bound also ends the walk on dates too
  // large for one day to change them).
  TDateTime date = ADebut + 7.0 * static_cast<double>(semaines);
  int pas = 0;
  // Both ends are included. From a Monday to the next, with six worked days, the whole week gives
  // 6 and this loop adds the second Monday, hence 7. The body runs at least once, as the day after
  // the whole weeks still has to be looked at.
  do {
    if (EstUnJourOuvre(date)) ++nombre;
    date += 1;
  } while (date <= AFin && ++pas < 7);
  // The sum is kept in 64 bits and brought into range before narrowing, so very distant dates give
  // the largest integer instead of an overflow.
  return static_cast<int32_t>(std::clamp<int64_t>(nombre, 0, EntierPlusInfini));
}

// ---------------------------------------------------------------------------------------------------
// Durations and places

TypeDuree TParametresGrille::NombrePlacesEnDuree(double ANombrePlaces) const { return FDureePlace * ANombrePlaces; }

int32_t TParametresGrille::DureeEnNombrePlaces(TypeDuree ADuree) const {
  // Only whole places count: with places of 30 minutes, 90 minutes give 3.
  return TypeDuree::IntDivide(ADuree, FDureePlace);
}

int32_t TParametresGrille::DureeEnSequencesEntieres(TypeDuree ADuree) const {
  return TypeDuree::IntDivide(ADuree, FDureeSequence);
}

int32_t TParametresGrille::NombreSequencesMaxDansUnJour() const {
  // One day divided by the duration of a sequence, capped at 24: sequences of 90 minutes give 16,
  // while sequences of 30 minutes give 24 and not 48.
  return std::min(24, TypeDuree::IntDivide(TypeDuree::Create(1.0), FDureeSequence));
}

bool TParametresGrille::LaPlaceEstDansDemiJNonTravaillee(uint32_t APlace) const {
  // Before a first valid shape there may be no place per day, and the divisions below need a
  // divisor.
  if (FPlacesParJour == 0) return false;
  // APlace counts through the whole week. With 20 places a day, place 50 is position 10 of day 2.
  const uint32_t jour = APlace / FPlacesParJour;
  const uint32_t position = APlace % FPlacesParJour;
  // The table of free half-days covers one week; a place beyond it is never reported as free.
  if (jour >= NombreJoursHebdo) return false;
  const bool matinLibre = FJoursLibres[static_cast<size_t>(TypeDemiJournee::Matin)][jour];
  const bool apresMidiLibre = FJoursLibres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][jour];
  // Morning lies before the half-board's start and afternoon from its end on. With a half-board
  // from 8 to 10 and a free afternoon on day 2, place 50 (position 10) is free but place 48
  // (position 8) is not: a position inside the half-board is free only when both halves of the day
  // are.
  return (position < FDemiPension.FDebutDemiPension && matinLibre) ||
         (position >= FDemiPension.FFinDemiPension && apresMidiLibre) || (matinLibre && apresMidiLibre);
}

TypeJoursSemaine TParametresGrille::JoursSemaine_DemiPension() const {
  TypeJoursSemaine jours;
  // Flags beyond the number of worked days are ignored, so a day set earlier does not reappear
  // once the week has been shortened. The minimum also keeps the index inside the table.
  for (uint32_t t = 0; t < std::min(FJoursParSemaine, NombreJoursHebdo); ++t)
    if (FJoursConcernesDemiPension[t]) jours.Inclure(static_cast<TypeJourSemaine>(t));
  return jours;
}

void TParametresGrille::ExtractInfosBase(TypeInfoGrilleCalcul& AInfos) const {
  // Copies the shape figures for use apart from this block. The copy does not follow later
  // changes: after a change of shape it must be extracted again.
  AInfos.JoursParSemaine = FJoursParSemaine;
  AInfos.JoursParSemaineMoins1 = FJoursParSemaineMoins1;
  AInfos.SequencesParJour = FSequencesParJour;
  AInfos.PlacesParSequence = FPlacesParSequence;
  AInfos.PlacesParJour = FPlacesParJour;
  AInfos.PlacesParJourMoins1 = FPlacesParJourMoins1;
  AInfos.PlacesParSemaine = FPlacesParSemaine;
  AInfos.PlacesParSemaineMoins1 = FPlacesParSemaineMoins1;
  AInfos.BitsetsParSemaineMoins1 = FBitsetsParSemaineMoins1;
  AInfos.BitsetsParSemaine = FBitsetsParSemaine;
}

}  // namespace nv
