// The teacher service's constraints and half-board days (service_professeur.h).
//
// Every teacher points to one constraints record (`NumeroContraintes`), which the timetable engine reads.
// A setter checks the teacher (default teachers refused before anything is read), then in a transaction
// of its own, nested in the caller's, changes one field of that record; the teacher record itself is
// never written. A teacher whose record is gone is refused with "Modification impossible":
// `AffecterContraintesInitiales` gives it a fresh one.
//
// Bounds kept by the setters (all on unsigned values, 0 meaning "no maximum" for the hour maxima):
// - a day maximum lowers the morning and afternoon maxima above it; a half-day maximum never exceeds a
//   day maximum;
// - shortened days never exceed the grid's days per week; shortened hours stay below the grid's places
//   per day (a value at or above it is stored as places per day minus one).
// The half-board days are refused for the reserved empty teacher only, so the not-designated teacher's
// can be changed.
//
// Threads: the main thread, one call at a time (the service's).
#include "services/shared/service_professeur.h"

#include <set>

#include "core/exceptions_serialisables.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_professeur.h"

namespace nv {

namespace {

using O = TypeOptionOperationTableau;
using TypeOperationTableau::Modification;

// The teacher's live constraints record, changed by AModifier and written back, in a transaction of its
// own; "Modification impossible" when the teacher has none. The teacher record was read by the caller.
template <class F>
void ModifierContraintesDe(TServiceProfesseur& AService, const TypeProfesseur& AProfesseur, bool AVerifier,
                           F AModifier) {
  EnTransaction(AService, [&] {
    TXiContraintesProfesseur* contraintes = AService.BaseXiDRV()->FContraintesProfesseur;
    const uint32_t numero = AProfesseur.NumeroContraintes;
    if (numero == 0 || !contraintes->Existe(numero)) DeclencherModificationImpossible(contraintes);
    if (AVerifier) TServiceProfesseur::VerifierModifiable(contraintes, numero);
    TypeContraintesProfesseur article = contraintes->Get(numero);
    AModifier(article);
    contraintes->ModifierCS(numero, article);
  });
}

// A constraint setter: the teacher checked and read, then its record changed.
template <class F>
void ModifierContrainte(TServiceProfesseur& AService, uint32_t ANumeroProfesseur, F AModifier) {
  TXiProfesseur* professeurs = AService.BaseXiDRV()->FProfesseur;
  TServiceProfesseur::VerifierModifiable(professeurs, ANumeroProfesseur);
  const TypeProfesseur professeur = professeurs->Get(ANumeroProfesseur);
  ModifierContraintesDe(AService, professeur, true, AModifier);
}

// The half-board days: only the reserved empty teacher is refused; a dead number raises on reading.
template <class F>
void ModifierDemiPension(TServiceProfesseur& AService, uint32_t ANumeroProfesseur, F AModifier) {
  TXiProfesseur* professeurs = AService.BaseXiDRV()->FProfesseur;
  if (professeurs->NumeroArticleVide() != 0 && ANumeroProfesseur == professeurs->NumeroArticleVide())
    TServiceProfesseur::DeclencherExceptionArticleParDefaut(professeurs);
  const TypeProfesseur professeur = professeurs->Get(ANumeroProfesseur);
  ModifierContraintesDe(AService, professeur, false,
                        [&](TypeContraintesProfesseur& c) { AModifier(c.JoursConcernesDemiPension); });
}

// The grid's days per week and places per day; without grid parameters nothing is bounded.
const TParametresGrille* Grille(TServiceProfesseur& AService) { return AService.BaseXiDRV()->FParametresGrille; }

uint32_t BornerJours(TServiceProfesseur& AService, uint32_t AJours) {
  const TParametresGrille* grille = Grille(AService);
  return grille && AJours > grille->JoursParSemaine() ? grille->JoursParSemaine() : AJours;
}

uint32_t BornerHeures(TServiceProfesseur& AService, uint32_t AHeures) {
  const TParametresGrille* grille = Grille(AService);
  return grille && AHeures >= grille->PlacesParJour() ? grille->PlacesParJourMoins1() : AHeures;
}

// A half-day maximum above a day maximum (0: none) is the day maximum.
uint32_t BornerDemiJournee(uint32_t AMaxJour, uint32_t AValeur) {
  return AMaxJour > 0 && AMaxJour < AValeur ? AMaxJour : AValeur;
}

TypeJoursSemaine Union(TypeJoursSemaine a, const TypeJoursSemaine& b) {
  for (size_t i = 0; i < sizeof a.Octets; ++i) a.Octets[i] = static_cast<uint8_t>(a.Octets[i] | b.Octets[i]);
  return a;
}

TypeJoursSemaine Difference(TypeJoursSemaine a, const TypeJoursSemaine& b) {
  for (size_t i = 0; i < sizeof a.Octets; ++i) a.Octets[i] = static_cast<uint8_t>(a.Octets[i] & ~b.Octets[i]);
  return a;
}

}  // namespace

// --- single setters and their arrays ------------------------------------------------------------------

void TServiceProfesseur::ModifierTravailEnDemiJournee(uint32_t ANumeroProfesseur, bool ATravailEnDemiJournee) {
  ModifierContrainte(*this, ANumeroProfesseur,
                     [&](TypeContraintesProfesseur& c) { c.TravailEnDemiJournee = ATravailEnDemiJournee; });
}

void TServiceProfesseur::ModifierMaxHeuresParJour(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresParJour) {
  ModifierContrainte(*this, ANumeroProfesseur, [&](TypeContraintesProfesseur& c) {
    c.MaxHeuresParJour = AMaxHeuresParJour;
    if (AMaxHeuresParJour > 0) {
      if (AMaxHeuresParJour < c.MaxHeuresMatin) c.MaxHeuresMatin = AMaxHeuresParJour;
      if (AMaxHeuresParJour < c.MaxHeuresApresMidi) c.MaxHeuresApresMidi = AMaxHeuresParJour;
    }
  });
}

void TServiceProfesseur::ModifierMaxHeuresMatin(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresMatin) {
  ModifierContrainte(*this, ANumeroProfesseur, [&](TypeContraintesProfesseur& c) {
    c.MaxHeuresMatin = BornerDemiJournee(c.MaxHeuresParJour, AMaxHeuresMatin);
  });
}

void TServiceProfesseur::ModifierMaxHeuresApresMidi(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresApresMidi) {
  ModifierContrainte(*this, ANumeroProfesseur, [&](TypeContraintesProfesseur& c) {
    c.MaxHeuresApresMidi = BornerDemiJournee(c.MaxHeuresParJour, AMaxHeuresApresMidi);
  });
}

void TServiceProfesseur::ModifierMaxMatinsTravailles(uint32_t ANumeroProfesseur, uint32_t AMaxMatinsTravailles) {
  ModifierContrainte(*this, ANumeroProfesseur,
                     [&](TypeContraintesProfesseur& c) { c.MaxMatinsTravailles = AMaxMatinsTravailles; });
}

void TServiceProfesseur::ModifierMaxApresMidisTravailles(uint32_t ANumeroProfesseur,
                                                         uint32_t AMaxApresMidisTravailles) {
  ModifierContrainte(*this, ANumeroProfesseur,
                     [&](TypeContraintesProfesseur& c) { c.MaxApresMidisTravailles = AMaxApresMidisTravailles; });
}

void TServiceProfesseur::ModifierJoursLibresGarantis(uint32_t ANumeroProfesseur, uint32_t AJoursLibresGarantis) {
  ModifierContrainte(*this, ANumeroProfesseur,
                     [&](TypeContraintesProfesseur& c) { c.JoursLibresGarantis = AJoursLibresGarantis; });
}

void TServiceProfesseur::ModifierDemiJoursLibresGarantis(uint32_t ANumeroProfesseur,
                                                         uint32_t ADemiJoursLibresGarantis) {
  ModifierContrainte(*this, ANumeroProfesseur,
                     [&](TypeContraintesProfesseur& c) { c.DemiJoursLibresGarantis = ADemiJoursLibresGarantis; });
}

void TServiceProfesseur::ModifierJoursEcourtesMatin(uint32_t ANumeroProfesseur, uint32_t AJoursEcourtesMatin) {
  const uint32_t jours = BornerJours(*this, AJoursEcourtesMatin);
  ModifierContrainte(*this, ANumeroProfesseur,
                     [&](TypeContraintesProfesseur& c) { c.JoursEcourtesAuPlusTotGarantis = jours; });
}

void TServiceProfesseur::ModifierHeuresEcourteesMatin(uint32_t ANumeroProfesseur, uint32_t AHeuresEcourteesMatin) {
  const uint32_t heures = BornerHeures(*this, AHeuresEcourteesMatin);
  ModifierContrainte(*this, ANumeroProfesseur,
                     [&](TypeContraintesProfesseur& c) { c.NombreHeuresEcourteesAuPlusTot = heures; });
}

void TServiceProfesseur::ModifierJoursEcourtesApresMidi(uint32_t ANumeroProfesseur, uint32_t AJoursEcourtesApresMidi) {
  const uint32_t jours = BornerJours(*this, AJoursEcourtesApresMidi);
  ModifierContrainte(*this, ANumeroProfesseur,
                     [&](TypeContraintesProfesseur& c) { c.JoursEcourtesAuPlusTardGarantis = jours; });
}

void TServiceProfesseur::ModifierHeuresEcourteesApresMidi(uint32_t ANumeroProfesseur,
                                                          uint32_t AHeuresEcourteesApresMidi) {
  const uint32_t heures = BornerHeures(*this, AHeuresEcourteesApresMidi);
  ModifierContrainte(*this, ANumeroProfesseur,
                     [&](TypeContraintesProfesseur& c) { c.NombreHeuresEcourteesAuPlusTard = heures; });
}

// --- reset --------------------------------------------------------------------------------------------

IPtr<IResultat> TServiceProfesseur::ReInitialiserContraintesTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                    O AOption) {
  // Each teacher once, ascending; a teacher refused by one step is left out of the following ones.
  std::set<uint32_t> restants(ATableauProfesseurs.begin(), ATableauProfesseurs.end());
  IPtr<ITransactionBase> transaction = CreerTransaction(false);
  IPtr<TResultatOperationTableau> resultat;
  try {
    resultat = NouveauResultatTableau(Modification);
    resultat->FTableXi = Table();
    TypeContraintesProfesseur d{};
    FBaseXiDRV->FContraintesProfesseur->InitialiserArticle(d);
    constexpr O Continuer = O::OOT_ContinuerSiErreurRetourSucces;
    auto etape = [&](auto AAppel) {
      const TCardinalDynArray numeros(restants.begin(), restants.end());
      IPtr<IResultat> partiel = AAppel(numeros);
      for (uint32_t echec : NumerosEchecsDeResultat(partiel)) restants.erase(echec);
      resultat->Add(partiel);
    };
    // The shortened hours and days before the maxima, so that the bounds see the defaults.
    etape([&](const TCardinalDynArray& t) {
      return ModifierHeuresEcourteesApresMidiTableau(t, d.NombreHeuresEcourteesAuPlusTard, Continuer);
    });
    etape([&](const TCardinalDynArray& t) {
      return ModifierJoursEcourtesApresMidiTableau(t, d.JoursEcourtesAuPlusTardGarantis, Continuer);
    });
    etape([&](const TCardinalDynArray& t) {
      return ModifierHeuresEcourteesMatinTableau(t, d.NombreHeuresEcourteesAuPlusTot, Continuer);
    });
    etape([&](const TCardinalDynArray& t) {
      return ModifierJoursEcourtesMatinTableau(t, d.JoursEcourtesAuPlusTotGarantis, Continuer);
    });
    etape([&](const TCardinalDynArray& t) {
      return ModifierJoursLibresGarantisTableau(t, d.JoursLibresGarantis, Continuer);
    });
    etape([&](const TCardinalDynArray& t) {
      return ModifierDemiJoursLibresGarantisTableau(t, d.DemiJoursLibresGarantis, Continuer);
    });
    etape([&](const TCardinalDynArray& t) {
      return ModifierMaxApresMidisTravaillesTableau(t, d.MaxApresMidisTravailles, Continuer);
    });
    etape([&](const TCardinalDynArray& t) {
      return ModifierMaxMatinsTravaillesTableau(t, d.MaxMatinsTravailles, Continuer);
    });
    etape([&](const TCardinalDynArray& t) {
      return ModifierMaxHeuresApresMidiTableau(t, d.MaxHeuresApresMidi, Continuer);
    });
    etape([&](const TCardinalDynArray& t) { return ModifierMaxHeuresMatinTableau(t, d.MaxHeuresMatin, Continuer); });
    etape(
        [&](const TCardinalDynArray& t) { return ModifierMaxHeuresParJourTableau(t, d.MaxHeuresParJour, Continuer); });
    etape([&](const TCardinalDynArray& t) {
      return ModifierTravailEnDemiJourneeTableau(t, d.TravailEnDemiJournee, Continuer);
    });
    etape([&](const TCardinalDynArray& t) {
      return ModifierJoursConcernesDemiPensionTableau(t, d.JoursConcernesDemiPension, Continuer);
    });
    transaction->Commit();
  } catch (...) {
    // Never raises: an unexpected failure undoes the reset and answers nil.
    transaction->Rollback();
    return nullptr;
  }
  IPtr<IResultat> reponse;
  resultat->Renseigner(reponse, AOption);
  return reponse;
}

// --- half-board days ----------------------------------------------------------------------------------

void TServiceProfesseur::ModifierJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                                           TypeJoursSemaine AJoursConcernesDemiPension) {
  ModifierDemiPension(*this, ANumeroProfesseur, [&](TypeJoursSemaine& j) { j = AJoursConcernesDemiPension; });
}

void TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                                                            TypeJoursSemaine AJours, bool AAjout) {
  ModifierDemiPension(*this, ANumeroProfesseur,
                      [&](TypeJoursSemaine& j) { j = AAjout ? Union(j, AJours) : Difference(j, AJours); });
}

// --- a fresh record -----------------------------------------------------------------------------------

void TServiceProfesseur::AffecterContraintesInitiales(uint32_t ANumeroProfesseur) {
  // No check of the teacher, and a record it already had is left in the table, without teacher.
  EnTransaction(*this, [&] {
    TXiProfesseur* professeurs = FBaseXiDRV->FProfesseur;
    TXiContraintesProfesseur* contraintes = FBaseXiDRV->FContraintesProfesseur;
    TypeProfesseur professeur = professeurs->Get(ANumeroProfesseur);
    TypeContraintesProfesseur article{};
    contraintes->InitialiserArticle(article);
    const uint32_t numero = contraintes->CreerCS(article);
    if (numero == 0) DeclencherCreationImpossible(contraintes);
    professeur.NumeroContraintes = numero;
    professeurs->ExceptionSurReferencesInvalides_(&professeur);
    professeurs->ModifierCS(ANumeroProfesseur, professeur);
  });
}

}  // namespace nv
