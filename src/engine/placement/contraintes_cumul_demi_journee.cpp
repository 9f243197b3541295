// The half-day cumulative constraints: the shared mechanism (thresholds, cousins' sums, decrements) and
// the maximum hours of a resource and the pedagogical weights of a class.
#include "engine/placement/contraintes_cumul_demi_journee.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/options_moteur.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/poids_cours.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using O = TypeOptionEvaluation;
constexpr TypeGenreDiagnostic PourRessource = TypeGenreDiagnostic::DiagnoPourRessource;
constexpr uint32_t JoursMax = 7;

int32_t Entier(uint32_t AValeur) { return static_cast<int32_t>(std::min<uint32_t>(AValeur, MaxInt)); }

// The half-board window of a base without grid block: none.
const TypeDemiPension& DemiPensionVide() {
  static const TypeDemiPension vide{};
  return vide;
}

// The counts that the twin weeks double.
void Doubler(TypeDJEmpietees& R, bool AAvecJokersDemiPension) {
  R.NbPlacesMatin *= 2;
  R.NbPlacesSoir *= 2;
  R.NbPlacesJoker *= 2;
  R.NbPlacesJournee *= 2;
  if (AAvecJokersDemiPension) {
    R.NbPlacesJokerMatin *= 2;
    R.NbPlacesJokerSoir *= 2;
  }
}

// The evaluated resource, when the calculation has one and it is of the kinds given.
bool RessourceDesGenres(const TContexteContraintesCours* AContexte, std::initializer_list<G> AGenres) {
  if (!AContexte) return false;
  return std::find(AGenres.begin(), AGenres.end(), AContexte->RessourceAEvaluer.Genre) != AGenres.end();
}

// The cousin's parent course, the course in the way named by the sums.
uint32_t CoursGenant(const TypeCours& ACousin, uint32_t ANumero) {
  return ACousin.Parente == TypeParenteCours::CoursFils && ACousin.NumeroCoursPere != 0 ? ACousin.NumeroCoursPere
                                                                                        : ANumero;
}

}  // namespace

// --- TContrainteCumulDemiJournee --------------------------------------------------------------------------

TContrainteCumulDemiJournee::TContrainteCumulDemiJournee(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         bool ACumulerSemainesJumelles, TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere),
      FCumulerSemainesJumelles(ACumulerSemainesJumelles) {
  DimensionnerValeursIntermediaires(NombreTables);
  TContrainte* mere = ContrainteMere();
  if (mere && mere->InheritsFrom(TContrainteCoupleMatieres::ClasseStatique())) {
    FCouple = static_cast<TContrainteCoupleMatieres*>(mere);
    FMatiere1 = FCouple->Matiere1();
    FMatiere2 = FCouple->Matiere2();
  }
}

TContrainteCumulDemiJournee::~TContrainteCumulDemiJournee() {
  // Cumuls still held (an Initialiser without its Finaliser) are this object's: freed, not pooled, the
  // pools possibly gone already.
  for (TCumulParPlace** cumul :
       {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin, &FCumulJokerSoir})
    if (*cumul) std::exchange(*cumul, nullptr)->Free();
}

void TContrainteCumulDemiJournee::LibererCumuls() {
  if (!FReserves) return;
  for (TCumulParPlace** cumul :
       {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin, &FCumulJokerSoir})
    TCumulParPlace::Liberer(*FReserves, *cumul);
}

void TContrainteCumulDemiJournee::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  LibererCumuls();
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  const TypeInfoGrilleCalcul& grille = contexte ? contexte->InfoBase : AValeursPlaces.InfoBase();
  FReserves = &AValeursPlaces.Reserves();
  FGrilleCumuls = grille;
  FPlacesParJour = grille.PlacesParJour;
  FJours = grille.PlacesParJour == 0 ? 0 : std::min(grille.JoursParSemaine, JoursMax);
  FSeuilMatinActif = FSeuilSoirActif = FSeuilJourneeActif = false;
  FJoursCumules = 0;
  FSousLeSeuil.fill(false);
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  FDemiPension = base && base->FParametresGrille ? &base->FParametresGrille->DemiPension() : &DemiPensionVide();
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
    const uint32_t jumelle = FCumulerSemainesJumelles && base ? DomainesEvaluation(*base).SemaineJumelle(w) : 0;
    FJumelles[w] = jumelle >= 1 && jumelle <= TypeDomaine::SemaineMax ? jumelle : static_cast<uint32_t>(w);
  }
}

void TContrainteCumulDemiJournee::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  LibererCumuls();
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

int32_t TContrainteCumulDemiJournee::SemaineJumelle(int32_t ASemaine) const {
  return ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax ? static_cast<int32_t>(FJumelles[ASemaine]) : ASemaine;
}

void TContrainteCumulDemiJournee::FiltrerEmpieteesCoursAEvaluer(int32_t, const TypeDJEmpietees& AEmpietees,
                                                                TypeDJEmpietees& AResult) {
  AResult = AEmpietees;
}

TypeDomaine TContrainteCumulDemiJournee::FiltrerEmpieteesCousin(const TypeDomaine& ASemaines, uint32_t,
                                                                TypeDJEmpietees& AResult, TValeursPlaces&,
                                                                const TypeDJEmpietees& AEmpietees) {
  AResult = AEmpietees;
  return ASemaines;
}

const TTableauDomaine* TContrainteCumulDemiJournee::GenantsDuCousin() const {
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte || OptionsExpertMoteurCourantes.ActiverSurdiagnostics) return nullptr;
  return contexte->Genants();
}

void TContrainteCumulDemiJournee::InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir, bool AArrondir,
                                                    const TypeDomaine& ADomaine, uint32_t ASeuilJournee) {
  FSeuilMatinActif = ASeuilMatin != 0;
  FSeuilSoirActif = ASeuilSoir != 0;
  FSeuilJourneeActif = ASeuilJournee != 0;
  // The cumuls the active thresholds read (AppliquerCumuls): the others would only ever hold counts no
  // decrement compares.
  if (FReserves) {
    const bool demiJournees = FSeuilMatinActif || FSeuilSoirActif;
    const std::pair<TCumulParPlace**, bool> besoins[] = {
        {&FCumulMatin, FSeuilMatinActif},     {&FCumulSoir, FSeuilSoirActif},
        {&FCumulJoker, demiJournees},         {&FCumulJournee, FSeuilJourneeActif},
        {&FCumulJokerMatin, FSeuilSoirActif}, {&FCumulJokerSoir, FSeuilMatinActif}};
    for (const auto& [cumul, besoin] : besoins)
      if (besoin && !*cumul) *cumul = TCumulParPlace::Instancier(*FReserves, FGrilleCumuls);
  }
  TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte) return;
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  // The thresholds: doubled over a pair of twin weeks, else rounded up by half a sequence.
  int64_t seuilMatin = ASeuilMatin, seuilSoir = ASeuilSoir, seuilJournee = ASeuilJournee;
  if (FCumulerSemainesJumelles) {
    seuilMatin *= 2;
    seuilSoir *= 2;
    seuilJournee *= 2;
  } else if (AArrondir) {
    const int64_t demiSequence = grille.PlacesParSequence / 2;
    if (FSeuilMatinActif) seuilMatin += demiSequence;
    if (FSeuilSoirActif) seuilSoir += demiSequence;
    if (FSeuilJourneeActif) seuilJournee += demiSequence;
  }
  const bool demiJournees = FSeuilMatinActif || FSeuilSoirActif;
  const bool tousDeux = FSeuilMatinActif && FSeuilSoirActif;
  const bool utilisees[NombreTables] = {FSeuilMatinActif, FSeuilSoirActif, tousDeux, FSeuilJourneeActif};
  TValeursIntermediaires* tables[NombreTables] = {};
  TValeursIntermediaires* toutes[NombreTables] = {};
  for (int32_t t = 0; t < NombreTables; ++t) {
    TValeursIntermediaires* table = ValeursIntermediairesNumero(t);
    if (!table) continue;
    table->DiviserLesDepassements = FCumulerSemainesJumelles;
    toutes[t] = table;
    if (utilisees[t]) tables[t] = table;
  }
  ViderPlacesOuCousinGenantParJour();
  const TValeursIntermediaires* une = *std::find_if(std::begin(toutes), std::end(toutes), [](auto* T) { return T; });
  if (une && &une->ClassType() == &TValeursIntermediaires::ClasseStatique()) {
    InitialiserLignesSeuils(tables, ADomaine, seuilMatin, seuilSoir, seuilJournee);
    return;
  }
  // Every table starts at no capacity left, the unused ones too: the pedagogical-weight relaxation sums
  // the excess of all of them, which must not read a former evaluation's values.
  for (TValeursIntermediaires* table : toutes)
    if (table) table->InitialiserValeurs(1, ADomaine);
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  const uint32_t duree = contexte->CoursAEvaluer.Duree;
  if (!masque || FPlacesParJour == 0 || duree == 0 || duree > FPlacesParJour) return;
  const uint32_t departs = FPlacesParJour - duree + 1;
  const bool entier = !EstPereHeterogene();
  const bool doubler = FCumulerSemainesJumelles && contexte->CoursAEvaluerPlus.Frequence == TypeGenrePeriode::SemaineAB;
  const auto capacite = [](int64_t ASeuil, int64_t APris) {
    return static_cast<int32_t>(std::clamp<int64_t>(ASeuil - APris + 1, -MaxInt + 1, MaxInt - 1));
  };
  TypeDJEmpietees R;
  // The day alone: the weeks grouped by the value every start of them gets (a course has one or two),
  // written a place at a time over each group's weeks afterwards. Not for relaxed counters, whose
  // thresholds follow each week's value.
  struct Groupe {
    int32_t Valeur = 0;
    TypeDomaine Semaines;
  };
  std::array<Groupe, TypeDomaine::SemaineMax> groupes;
  uint32_t nombreGroupes = 0;
  const bool journeeAssouplie =
      tables[TableJournee] && tables[TableJournee]->InheritsFrom(TValeursIntermediairesAssouplies::ClasseStatique());
  const bool parGroupes = !demiJournees && tables[TableJournee] && !journeeAssouplie;
  // A relaxed day counter keeps its threshold at 1 (the plain write): a relaxed table would bring its
  // threshold down to a capacity below 1, and the course alone over the day's limit would then be
  // neither refused nor a violation. Such a capacity is moved into the day's sum below.
  bool coursSeulAuDela = false;
  const auto affecterJournee = [&](int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
    if (!journeeAssouplie) {
      tables[TableJournee]->AffecterValeur(ASemaine, APlace, AValeur);
      return;
    }
    tables[TableJournee]->TValeursIntermediaires::AffecterValeur(ASemaine, APlace, AValeur);
    if (AValeur < 1) coursSeulAuDela = true;
  };
  PourChaqueSemaine(ADomaine, [&](int w) {
    const int32_t premiere = masque->PlacesDebut().Valeur(w), derniere = masque->PlacesFin().Valeur(w);
    if (premiere < 0 || derniere < premiere) return;
    const EnsemblePlacesJour places = masque->MasqueHebdomadaire(w, 0);
    if (demiJournees) {
      for (uint32_t d = 0; d < FJours; ++d) {
        if (!contexte->JourEstAEvaluer(d)) continue;
        const TypeInfoDJ& info = contexte->InfosDJ()[IndiceJourSemaine(d, static_cast<uint32_t>(w))];
        const bool avecEntrees = info.DJEmpietees.size() >= departs;
        for (uint32_t j = 0; j < departs; ++j) {
          const TypeDJEmpietees E = avecEntrees
                                        ? info.DJEmpietees[j]
                                        : CalculerDJEmpietees(*FDemiPension, j, static_cast<uint32_t>(premiere), entier,
                                                              info.DJAvant, places, static_cast<uint32_t>(derniere));
          R = TypeDJEmpietees();
          FiltrerEmpieteesCoursAEvaluer(w, E, R);
          if (doubler) Doubler(R, false);
          const uint32_t place = d * FPlacesParJour + j;
          if (tables[TableMatin]) tables[TableMatin]->AffecterValeur(w, place, capacite(seuilMatin, R.NbPlacesMatin));
          if (tables[TableSoir]) tables[TableSoir]->AffecterValeur(w, place, capacite(seuilSoir, R.NbPlacesSoir));
          if (tables[TableMatinOuSoir])
            tables[TableMatinOuSoir]->AffecterValeur(
                w, place,
                capacite(seuilMatin + seuilSoir, int64_t{R.NbPlacesMatin} + R.NbPlacesSoir + R.NbPlacesJoker));
          if (tables[TableJournee]) affecterJournee(w, place, capacite(seuilJournee, R.NbPlacesJournee));
        }
      }
    } else if (tables[TableJournee]) {
      // The day alone: the course's places of the week, wherever it starts.
      const auto n = static_cast<uint32_t>(derniere - premiere + 1);
      uint32_t tenues = 0;
      for (auto p = static_cast<uint32_t>(premiere); p <= static_cast<uint32_t>(derniere); ++p)
        if (places.Contient(p)) ++tenues;
      TypeDJEmpietees E;
      E.NbPlacesMatin = E.NbPlacesMatinPlusTrous = n / 2;
      E.NbPlacesSoir = E.NbPlacesSoirPlusTrous = n - n / 2;
      E.NbPlacesJournee = E.NbPlacesJourneePlusTrous = tenues;
      R = TypeDJEmpietees();
      FiltrerEmpieteesCoursAEvaluer(w, E, R);
      if (doubler) R.NbPlacesJournee *= 2;
      const int32_t valeur = capacite(seuilJournee, R.NbPlacesJournee);
      if (parGroupes) {
        Groupe* groupe = std::find_if(groupes.begin(), groupes.begin() + nombreGroupes,
                                      [&](const Groupe& AGroupe) { return AGroupe.Valeur == valeur; });
        if (groupe == groupes.begin() + nombreGroupes) {
          *groupe = {valeur, TypeDomaine()};
          ++nombreGroupes;
        }
        groupe->Semaines.Inclure(w);
        return;
      }
      for (uint32_t d = 0; d < FJours; ++d) {
        if (!contexte->JourEstAEvaluer(d)) continue;
        for (uint32_t j = 0; j < departs; ++j) affecterJournee(w, d * FPlacesParJour + j, valeur);
      }
    }
  });
  for (const Groupe& groupe : std::span(groupes.data(), nombreGroupes))
    for (uint32_t d = 0; d < FJours; ++d) {
      if (!contexte->JourEstAEvaluer(d)) continue;
      for (uint32_t j = 0; j < departs; ++j)
        tables[TableJournee]->AffecterValeur(groupe.Semaines, d * FPlacesParJour + j, groupe.Valeur);
    }
  if (FCumulerSemainesJumelles) {
    // The two weeks of a pair share one capacity (a week without twin is paired with itself).
    TypeDomaine restantes = ADomaine;
    const uint32_t nombrePlaces = grille.PlacesParSemaine;
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
      if (!restantes.Contient(w)) continue;
      const int32_t t = SemaineJumelle(w);
      if (!restantes.Contient(t)) continue;
      restantes.Exclure(t);
      for (TValeursIntermediaires* table : tables) {
        if (!table) continue;
        for (uint32_t p = 0; p < std::min(nombrePlaces, table->NombrePlaces()); ++p) {
          const int32_t v = TValeursHebdoParPlace::Somme(table->GetValeur(w, p), table->GetValeur(t, p));
          const int32_t fusion = TValeursHebdoParPlace::Somme(v, -1);
          if (table == tables[TableJournee]) {
            affecterJournee(w, p, fusion);
            if (t != w) affecterJournee(t, p, fusion);
            continue;
          }
          table->AffecterValeur(w, p, fusion);
          if (t != w) table->AffecterValeur(t, p, fusion);
        }
      }
    }
  }
  if (!coursSeulAuDela) return;
  // The relaxed day counter: a start with no capacity left starts full and its shortfall is added to
  // the day's sum, so that the decrement crosses the threshold there with the same final value (the
  // excess the relaxation weighs), the course alone as its only contributor.
  TValeursIntermediaires& journee = *tables[TableJournee];
  for (uint32_t d = 0; d < FJours; ++d) {
    if (!contexte->JourEstAEvaluer(d)) continue;
    for (uint32_t j = 0; j < departs; ++j) {
      const uint32_t place = d * FPlacesParJour + j;
      PourChaqueSemaine(ADomaine, [&](int w) {
        const int32_t v = journee.GetValeur(w, place);
        if (v >= 1) return;
        journee.TValeursIntermediaires::AffecterValeur(w, place, 1);
        FCumulJournee->IncrementerValeur(w, place, TValeursHebdoParPlace::Somme(1, -v));
        FJoursCumules |= 1u << d;
      });
    }
  }
}

void TContrainteCumulDemiJournee::InitialiserLignesSeuils(TValeursIntermediaires* const (&ATables)[NombreTables],
                                                          const TypeDomaine& ADomaine, int64_t ASeuilMatin,
                                                          int64_t ASeuilSoir, int64_t ASeuilJournee) {
  const TContexteContraintesCours& contexte = *ContexteCours();
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  if (!masque || FPlacesParJour == 0 || duree == 0 || duree > FPlacesParJour) {
    for (TValeursIntermediaires* table : ATables)
      if (table) table->InitialiserValeurs(1, ADomaine);
    return;
  }
  const uint32_t departs = FPlacesParJour - duree + 1;
  const bool entier = !EstPereHeterogene();
  const bool doubler = FCumulerSemainesJumelles && contexte.CoursAEvaluerPlus.Frequence == TypeGenrePeriode::SemaineAB;
  const auto capacite = [](int64_t ASeuil, int64_t APris) {
    return static_cast<int32_t>(std::clamp<int64_t>(ASeuil - APris + 1, -MaxInt + 1, MaxInt - 1));
  };
  using Ligne = std::array<int32_t, TypeDomaine::SemaineMax>;
  // A week of the domain without the course starts at no capacity left (1), the others are never read.
  Ligne base{};
  PourChaqueSemaine(ADomaine, [&](int w) { base[w - 1] = 1; });
  // The weeks of the domain the course has places in, with its first and last relative places and its
  // places.
  struct Semaine {
    int32_t Numero = 0;
    uint32_t Premiere = 0, Derniere = 0;
    EnsemblePlacesJour Places;
  };
  std::array<Semaine, TypeDomaine::SemaineMax> semaines;
  uint32_t nombreSemaines = 0;
  PourChaqueSemaine(ADomaine, [&](int w) {
    const int32_t premiere = masque->PlacesDebut().Valeur(w), derniere = masque->PlacesFin().Valeur(w);
    if (premiere < 0 || derniere < premiere) return;
    semaines[nombreSemaines++] = {w, static_cast<uint32_t>(premiere), static_cast<uint32_t>(derniere),
                                  masque->MasqueHebdomadaire(w, 0)};
  });
  // The two weeks of a pair share one capacity (a week without twin is paired with itself).
  std::array<std::pair<int32_t, int32_t>, TypeDomaine::SemaineMax> paires;
  uint32_t nombrePaires = 0;
  if (FCumulerSemainesJumelles) {
    TypeDomaine restantes = ADomaine;
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
      if (!restantes.Contient(w)) continue;
      const int32_t t = SemaineJumelle(w);
      if (!restantes.Contient(t)) continue;
      restantes.Exclure(t);
      paires[nombrePaires++] = {w, t};
    }
  }
  const auto fusionner = [&](Ligne& ALigne) {
    for (const auto& [w, t] : std::span(paires.data(), nombrePaires)) {
      const int32_t fusion =
          TValeursHebdoParPlace::Somme(TValeursHebdoParPlace::Somme(ALigne[w - 1], ALigne[t - 1]), -1);
      ALigne[w - 1] = fusion;
      ALigne[t - 1] = fusion;
    }
  };
  // Whether a row gives a start no capacity on a week of the domain (the others are never read).
  const auto noterSousLeSeuil = [&](int32_t ATable, const Ligne& ALigne) {
    if (FSousLeSeuil[ATable]) return;
    PourChaqueSemaine(ADomaine, [&](int w) {
      if (ALigne[w - 1] < ATables[ATable]->TValeursIntermediaires::Seuil(w, 0)) FSousLeSeuil[ATable] = true;
    });
  };
  TypeDJEmpietees R;
  if (FSeuilMatinActif || FSeuilSoirActif) {
    std::array<Ligne, NombreTables> lignes;
    for (uint32_t d = 0; d < FJours; ++d) {
      if (!contexte.JourEstAEvaluer(d)) continue;
      for (uint32_t j = 0; j < departs; ++j) {
        lignes.fill(base);
        // The counts computed for a week serve the next weeks with the same limits and places.
        const Semaine* derniereCalculee = nullptr;
        TypeLimitesDemiJournees avantCalcule;
        TypeDJEmpietees calculees;
        for (const Semaine& S : std::span(semaines.data(), nombreSemaines)) {
          const int32_t w = S.Numero;
          const TypeInfoDJ& info = contexte.InfosDJ()[IndiceJourSemaine(d, static_cast<uint32_t>(w))];
          if (info.DJEmpietees.size() < departs &&
              !(derniereCalculee && avantCalcule == info.DJAvant && derniereCalculee->Premiere == S.Premiere &&
                derniereCalculee->Derniere == S.Derniere && derniereCalculee->Places.Octets == S.Places.Octets)) {
            calculees = CalculerDJEmpietees(*FDemiPension, j, S.Premiere, entier, info.DJAvant, S.Places, S.Derniere);
            derniereCalculee = &S;
            avantCalcule = info.DJAvant;
          }
          const TypeDJEmpietees& E = info.DJEmpietees.size() >= departs ? info.DJEmpietees[j] : calculees;
          R = TypeDJEmpietees();
          FiltrerEmpieteesCoursAEvaluer(w, E, R);
          if (doubler) Doubler(R, false);
          if (ATables[TableMatin]) lignes[TableMatin][w - 1] = capacite(ASeuilMatin, R.NbPlacesMatin);
          if (ATables[TableSoir]) lignes[TableSoir][w - 1] = capacite(ASeuilSoir, R.NbPlacesSoir);
          if (ATables[TableMatinOuSoir])
            lignes[TableMatinOuSoir][w - 1] =
                capacite(ASeuilMatin + ASeuilSoir, int64_t{R.NbPlacesMatin} + R.NbPlacesSoir + R.NbPlacesJoker);
          if (ATables[TableJournee]) lignes[TableJournee][w - 1] = capacite(ASeuilJournee, R.NbPlacesJournee);
        }
        for (int32_t t = 0; t < NombreTables; ++t) {
          if (!ATables[t]) continue;
          fusionner(lignes[t]);
          noterSousLeSeuil(t, lignes[t]);
          ATables[t]->AffecterLigne(d * FPlacesParJour + j, lignes[t]);
        }
      }
    }
    return;
  }
  if (!ATables[TableJournee]) return;
  // The day alone: the course's places of the week, wherever it starts.
  Ligne ligne = base;
  for (const Semaine& S : std::span(semaines.data(), nombreSemaines)) {
    const uint32_t n = S.Derniere - S.Premiere + 1;
    uint32_t tenues = 0;
    for (uint32_t p = S.Premiere; p <= S.Derniere; ++p)
      if (S.Places.Contient(p)) ++tenues;
    TypeDJEmpietees E;
    E.NbPlacesMatin = E.NbPlacesMatinPlusTrous = n / 2;
    E.NbPlacesSoir = E.NbPlacesSoirPlusTrous = n - n / 2;
    E.NbPlacesJournee = E.NbPlacesJourneePlusTrous = tenues;
    R = TypeDJEmpietees();
    FiltrerEmpieteesCoursAEvaluer(S.Numero, E, R);
    if (doubler) R.NbPlacesJournee *= 2;
    ligne[S.Numero - 1] = capacite(ASeuilJournee, R.NbPlacesJournee);
  }
  fusionner(ligne);
  noterSousLeSeuil(TableJournee, ligne);
  for (uint32_t d = 0; d < FJours; ++d) {
    if (!contexte.JourEstAEvaluer(d)) continue;
    for (uint32_t j = 0; j < departs; ++j) ATables[TableJournee]->AffecterLigne(d * FPlacesParJour + j, ligne);
  }
}

void TContrainteCumulDemiJournee::CumulerCousin(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces,
                                                const TTableauDomaine* AGenants) {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base || FPlacesParJour == 0 || !(FSeuilMatinActif || FSeuilSoirActif || FSeuilJourneeActif)) return;
  const uint32_t numero = base->FCours->NumArticleCourant();
  const TypeCours* cousin = base->FCours->Contenu(numero);
  if (!cousin) return;
  const uint32_t place = contexte->PlaceVraieCousin(*cousin);
  if (place >= contexte->InfoBase.PlacesParSemaine) return;
  const uint32_t J = place / FPlacesParJour, s = place % FPlacesParJour, D = cousin->Duree;
  if (J >= FJours || !contexte->JourEstAEvaluer(J)) return;
  NoterPlacesOuCousinGenantDuJour();
  const uint32_t genant = CoursGenant(*cousin, numero);
  const bool cousinHebdo = cousin->Periode == TypeGenrePeriode::SemaineAB;
  const uint32_t debutDP = FDemiPension->FDebutDemiPension, finDP = FDemiPension->FFinDemiPension;
  const bool demiJournees = FSeuilMatinActif || FSeuilSoirActif;
  const uint32_t fin = s + D;
  TypeDJEmpietees E, R;
  // The weeks each cumul got a value on: the cousin is recorded in its lists once, afterwards. A count
  // of a threshold not active has no cumul and is not summed.
  TCumulParPlace* const cumuls[] = {FCumulMatin,      FCumulSoir,      FCumulJoker,
                                    FCumulJokerMatin, FCumulJokerSoir, FCumulJournee};
  std::array<TypeDomaine, std::size(cumuls)> semainesCumul{};
  // Week by week, unless every cell gets one value at most (no twin weeks counted together): then each
  // cumul's value of every week is noted and the slots of the day take them all at once afterwards.
  bool uneValeurParSemaine = !FCumulerSemainesJumelles;
  if (!uneValeurParSemaine) {
    uneValeurParSemaine = true;
    PourChaqueSemaine(ADomaine, [&](int w) {
      if (SemaineJumelle(w) != w && ADomaine.Contient(SemaineJumelle(w))) uneValeurParSemaine = false;
    });
  }
  std::array<std::array<int32_t, TypeDomaine::SemaineMax>, std::size(cumuls)> valeurs;
  const auto limites = [&](int w) -> const TypeLimitesDemiJournees& {
    return contexte->InfosDJ()[IndiceJourSemaine(J, static_cast<uint32_t>(w))].DJAvant;
  };
  // The weeks by the day's limits: the cousin's zone counts, and what the filter makes of them, are
  // worked out once for each group of weeks with the same limits, which its weeks then share. A week
  // the filter gives nothing adds nothing, to itself or its twin.
  TypeDJEmpietees filtrees;
  for (uint64_t restantes = ADomaine.ValeurMasquee(); restantes != 0;) {
    const TypeLimitesDemiJournees L = limites(std::countr_zero(restantes));
    uint64_t semainesGroupe = 0;
    for (uint64_t mot = restantes; mot; mot &= mot - 1)
      if (limites(std::countr_zero(mot)) == L) semainesGroupe |= mot & -mot;
    restantes &= ~semainesGroupe;
    const TypeDomaine groupe = TypeDomaine::DepuisValeur(semainesGroupe);
    E = TypeDJEmpietees();
    if (FSeuilMatinActif && s < L.FinMatin) E.NbPlacesMatin = std::min(L.FinMatin - s, D);
    if (FSeuilSoirActif && L.DebutSoir < fin) E.NbPlacesSoir = std::min(fin - L.DebutSoir, D);
    if (demiJournees && s >= L.FinMatin && L.DebutSoir >= fin) E.NbPlacesJoker = D;
    E.NbPlacesJournee = D;
    const bool zoneJoker = L.FinMatin < L.DebutSoir;
    if (FSeuilSoirActif && zoneJoker && s < L.FinMatin && debutDP < fin)
      E.NbPlacesJokerMatin = std::min(fin - debutDP, D);
    if (FSeuilMatinActif && zoneJoker && L.DebutSoir < fin && s < finDP) E.NbPlacesJokerSoir = std::min(finDP - s, D);
    filtrees = TypeDJEmpietees();
    const TypeDomaine semaines = groupe * FiltrerEmpieteesCousin(groupe, J, filtrees, AValeursPlaces, E);
    if (!FCumulerSemainesJumelles) {
      // Week by week, each week of the group gets the group's counts, and every cumul one value a week.
      const uint32_t parCumul[std::size(cumuls)] = {
          filtrees.NbPlacesMatin,      filtrees.NbPlacesSoir,      filtrees.NbPlacesJoker,
          filtrees.NbPlacesJokerMatin, filtrees.NbPlacesJokerSoir, FSeuilJourneeActif ? filtrees.NbPlacesJournee : 0};
      for (size_t c = 0; c < std::size(cumuls); ++c) {
        if (parCumul[c] == 0 || !cumuls[c]) continue;
        const int32_t valeur = Entier(parCumul[c]);
        for (uint64_t mot = semaines.ValeurMasquee(); mot; mot &= mot - 1)
          valeurs[c][std::countr_zero(mot) - 1] = valeur;
        semainesCumul[c] = semainesCumul[c] + semaines;
      }
      continue;
    }
    PourChaqueSemaine(semaines, [&](int w) {
      R = filtrees;
      const int32_t t = SemaineJumelle(w);
      const bool avecJumelle = FCumulerSemainesJumelles && ADomaine.Contient(t);
      if (avecJumelle && cousinHebdo) Doubler(R, true);
      const auto ajouter = [&](int32_t ASemaine) {
        // A zero adds nothing and names no course in the way.
        const auto cumuler = [&](size_t ACumul, uint32_t AValeur) {
          if (AValeur == 0 || !cumuls[ACumul]) return;
          if (uneValeurParSemaine)
            valeurs[ACumul][ASemaine - 1] = Entier(AValeur);
          else
            cumuls[ACumul]->IncrementerValeursSurJourSauf(ASemaine, J, AGenants, Entier(AValeur));
          semainesCumul[ACumul].Inclure(ASemaine);
        };
        cumuler(0, R.NbPlacesMatin);
        cumuler(1, R.NbPlacesSoir);
        cumuler(2, R.NbPlacesJoker);
        cumuler(3, R.NbPlacesJokerMatin);
        cumuler(4, R.NbPlacesJokerSoir);
        if (FSeuilJourneeActif) cumuler(5, R.NbPlacesJournee);
      };
      // A week without twin is its own: its one pass adds twice (the courses in the way are a set).
      if (avecJumelle && t == w) Doubler(R, true);
      ajouter(w);
      if (avecJumelle && t != w) ajouter(t);
    });
  }
  // The weeks on which the cousin blocks the course at some slot of the day: a cumul it adds to on none
  // of them takes it once for the whole day.
  TypeDomaine exclues;
  if (AGenants)
    for (uint32_t i = 0; i < std::min(AGenants->GetNombreElements(), FPlacesParJour); ++i)
      exclues = exclues + AGenants->GetDomaine(i);
  for (size_t c = 0; c < std::size(cumuls); ++c) {
    if (!cumuls[c]) continue;
    if (!semainesCumul[c].EstVide()) FJoursCumules |= 1u << J;
    if (uneValeurParSemaine && !semainesCumul[c].Rencontre(exclues)) {
      cumuls[c]->IncrementerJour(semainesCumul[c], J, valeurs[c], genant);
      continue;
    }
    if (uneValeurParSemaine) cumuls[c]->IncrementerValeursSurJourSauf(semainesCumul[c], J, AGenants, valeurs[c]);
    cumuls[c]->AjouterGenantSurJourSauf(semainesCumul[c], J, AGenants, genant);
  }
}

bool TContrainteCumulDemiJournee::EstPereHeterogene() const {
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte) return false;
  const TJeuDeContraintes* jeu = Jeu();
  if (jeu && jeu->InheritsFrom(TJeuDeContraintesCours::ClasseStatique()))
    return static_cast<const TJeuDeContraintesCours*>(jeu)->EstCoursPereHeterogene(contexte->CoursAEvaluer.Numero);
  return contexte->CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere;
}

// --- TContrainteMaxHeureRessource -------------------------------------------------------------------------

TContrainteMaxHeureRessource::TContrainteMaxHeureRessource(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                           TypeDiagnostic ADiagnosticPourViolation,
                                                           bool ACumulerSemainesJumelles, TContrainte* AContrainteMere)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation, ACumulerSemainesJumelles,
                                  AContrainteMere) {}

bool TContrainteMaxHeureRessource::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!base || !base->FRequetesContraintes || !RessourceDesGenres(contexte, {G::Professeur, G::Classe})) return false;
  const TypeContraintesRessource limites = base->FRequetesContraintes->ContraintesRessource(
      contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero);
  return limites.MaxHeuresMatin != 0 || limites.MaxHeuresApresMidi != 0 || limites.MaxHeuresParJour != 0;
}

void TContrainteMaxHeureRessource::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!base || !base->FRequetesContraintes || !RessourceDesGenres(contexte, {G::Professeur, G::Classe})) return;
  const TypeContraintesRessource limites = base->FRequetesContraintes->ContraintesRessource(
      contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero);
  // The class's fortnight option rules teachers as well.
  const bool strict =
      base->FParametresCalculateur && base->FParametresCalculateur->OptionsCalculQuinzaines().Contient(
                                          TypeOptionCalculQuinzaines::oqMaxHoraireClasseStrictChaqueQuinzaine);
  InitialiserSeuils(limites.MaxHeuresMatin, limites.MaxHeuresApresMidi, !strict, ADomaine, limites.MaxHeuresParJour);
}

void TContrainteMaxHeureRessource::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base || !base->FRequetesRessource) return;
  if (!base->FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(
          contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero, base->FCours->NumArticleCourant(),
          ADomaine, false))
    return;
  CumulerCousin(ADomaine, AValeursPlaces, GenantsDuCousin());
}

void TContrainteMaxHeureRessource::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  try {
    if (FCumulerSemainesJumelles)
      AppliquerCumuls(AValeursPlaces, ADomaine, PourRessource, D::DiagMaximumHoraireRessourceMatinAB,
                      D::DiagMaximumHoraireRessourceSoirAB, D::DiagMaximumHoraireRessourceMatinOuSoirAB,
                      D::DiagMaximumHoraireRessourceJourneeAB);
    else
      AppliquerCumuls(AValeursPlaces, ADomaine, PourRessource, D::DiagMaximumHoraireRessourceMatinQ,
                      D::DiagMaximumHoraireRessourceSoirQ, D::DiagMaximumHoraireRessourceMatinOuSoirQ,
                      D::DiagMaximumHoraireRessourceJourneeQ);
  } catch (...) {
    TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
    throw;
  }
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContraintePoidsPedagogiques -------------------------------------------------------------------------

TContraintePoidsPedagogiques::TContraintePoidsPedagogiques(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                           TypeDiagnostic ADiagnosticPourViolation,
                                                           bool ACumulerSemainesJumelles, TContrainte* AContrainteMere)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation, ACumulerSemainesJumelles,
                                  AContrainteMere) {}

bool TContraintePoidsPedagogiques::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!base || !base->FParametresCalculateur) return false;
  const TypeInfosPoids& poids = base->FParametresCalculateur->InfosPoids();
  if (poids.LimiteMatin == 0 && poids.LimiteApMidi == 0 && poids.LimiteJournee == 0) return false;
  return RessourceDesGenres(ContexteCours(), {G::Classe, G::PartieDivision});
}

bool TContraintePoidsPedagogiques::StockerPoids() const {
  const TContexteContraintesCours* contexte = ContexteCours();
  return !contexte || !contexte->OptionsEvaluation.Contient(O::oeAvecRessourceARemplacer);
}

std::span<const int32_t> TContraintePoidsPedagogiques::MasquePoidsCoursAEvaluer(int32_t ASemaine) const {
  if (ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return {};
  return FMasquePoidsCoursAEvaluer[ASemaine];
}

void TContraintePoidsPedagogiques::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  for (std::vector<int32_t>& semaine : FMasquePoidsCoursAEvaluer) semaine.clear();
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base || !base->FParametresCalculateur) return;
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  const uint32_t duree = contexte->CoursAEvaluer.Duree;
  const bool stocker = StockerPoids();
  const G genre = contexte->RessourceAEvaluer.Genre;
  const uint32_t ressource = contexte->RessourceAEvaluer.Numero;
  // One weight per course met: the children of a father usually hold several places each.
  uint32_t dernierCours = 0;
  int32_t dernierPoids = 0;
  PourChaqueSemaine(ADomaine, [&](int w) {
    std::vector<int32_t>& poids = FMasquePoidsCoursAEvaluer[w];
    poids.assign(duree, 0);
    if (!masque) return;
    for (uint32_t p = 0; p < std::min(duree, masque->Duree()); ++p) {
      if (!masque->GetDomaine(p).Contient(w)) continue;
      const uint32_t cours = masque->GetNumeroCoursHebdomadaire(w, p);
      if (cours == 0 || cours >= static_cast<uint32_t>(TMasqueCours::PlusieursCours)) continue;
      if (cours != dernierCours) {
        dernierCours = cours;
        dernierPoids = Entier(PoidsCours(*base, genre, ressource, cours, stocker));
      }
      poids[p] = dernierPoids;
    }
  });
  const TypeInfosPoids& limites = base->FParametresCalculateur->InfosPoids();
  const uint32_t S = contexte->InfoBase.PlacesParSequence;
  InitialiserSeuils(S * limites.LimiteMatin, S * limites.LimiteApMidi, false, ADomaine, S * limites.LimiteJournee);
}

void TContraintePoidsPedagogiques::FiltrerEmpieteesCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                                                 TypeDJEmpietees& AResult) {
  AResult = TypeDJEmpietees();
  const TContexteContraintesCours* contexte = ContexteCours();
  const TMasqueCours* masque = contexte ? contexte->CoursAEvaluerPlus.Masque : nullptr;
  if (!masque || ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return;
  const std::vector<int32_t>& poids = FMasquePoidsCoursAEvaluer[ASemaine];
  const int64_t i = masque->PlacesDebut().Valeur(ASemaine), f = masque->PlacesFin().Valeur(ASemaine);
  const auto somme = [&](int64_t ADe, int64_t AA) {
    int64_t total = 0;
    for (int64_t p = std::max<int64_t>(ADe, 0); p <= AA && p < static_cast<int64_t>(poids.size()); ++p)
      total += poids[static_cast<size_t>(p)];
    return static_cast<uint32_t>(std::clamp<int64_t>(total, 0, MaxInt));
  };
  if (AEmpietees.NbPlacesMatin != 0) AResult.NbPlacesMatin = somme(i, i + AEmpietees.NbPlacesMatinPlusTrous - 1);
  if (AEmpietees.NbPlacesSoir != 0) AResult.NbPlacesSoir = somme(f - AEmpietees.NbPlacesSoirPlusTrous + 1, f);
  if (AEmpietees.NbPlacesJournee != 0) AResult.NbPlacesJournee = somme(i, f);
  if (AEmpietees.NbPlacesJoker != 0) AResult.NbPlacesJoker = AResult.NbPlacesJournee;
}

TypeDomaine TContraintePoidsPedagogiques::FiltrerEmpieteesCousin(const TypeDomaine& ASemaines, uint32_t,
                                                                 TypeDJEmpietees& AResult, TValeursPlaces&,
                                                                 const TypeDJEmpietees& AEmpietees) {
  const auto fois = [this](uint32_t ANombre) {
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{ANombre} * FPoidsCousin, MaxInt));
  };
  AResult = AEmpietees;
  AResult.NbPlacesMatin = fois(AEmpietees.NbPlacesMatin);
  AResult.NbPlacesSoir = fois(AEmpietees.NbPlacesSoir);
  AResult.NbPlacesJoker = fois(AEmpietees.NbPlacesJoker);
  AResult.NbPlacesJournee = fois(AEmpietees.NbPlacesJournee);
  AResult.NbPlacesJokerMatin = fois(AEmpietees.NbPlacesJokerMatin);
  AResult.NbPlacesJokerSoir = fois(AEmpietees.NbPlacesJokerSoir);
  return ASemaines;
}

void TContraintePoidsPedagogiques::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base || !base->FRequetesRessource) return;
  const uint32_t cousin = base->FCours->NumArticleCourant();
  const G genre = contexte->RessourceAEvaluer.Genre;
  const uint32_t ressource = contexte->RessourceAEvaluer.Numero;
  if (!base->FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(genre, ressource, cousin, ADomaine,
                                                                              false))
    return;
  // The cousin's weight, once for all its weeks.
  FPoidsCousin = PoidsCours(*base, genre, ressource, cousin, StockerPoids());
  CumulerCousin(ADomaine, AValeursPlaces, GenantsDuCousin());
}

void TContraintePoidsPedagogiques::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  try {
    AppliquerCumuls(AValeursPlaces, ADomaine, PourRessource, D::DiagPoidsPedagogiquesMatin,
                    D::DiagPoidsPedagogiquesSoir, D::DiagPoidsPedagogiquesMatinOuSoir, D::DiagPoidsPedagogiquesJournee);
  } catch (...) {
    for (std::vector<int32_t>& semaine : FMasquePoidsCoursAEvaluer) semaine.clear();
    TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
    throw;
  }
  for (std::vector<int32_t>& semaine : FMasquePoidsCoursAEvaluer) semaine.clear();
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace nv
