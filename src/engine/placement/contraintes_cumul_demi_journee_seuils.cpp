// The half-day cumulative constraints: the counters set by InitialiserSeuils to the capacity left to the
// evaluated course at each start place, plain counters row by row, the weeks of a day alike given one
// value.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cumul_demi_journee.h"
#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"

namespace nv {

void TContrainteCumulDemiJournee::InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir, bool AArrondir,
                                                    const TypeDomaine& ADomaine, uint32_t ASeuilJournee) {
  FSeuilMatinActif = ASeuilMatin != 0;
  FSeuilSoirActif = ASeuilSoir != 0;
  FSeuilJourneeActif = ASeuilJournee != 0;
  FJourneeParCapacites = false;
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
          if (doubler) DoublerSemainesJumelles(R, false);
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
  const uint64_t domaine = ADomaine.ValeurMasquee();
  for (uint64_t mot = domaine; mot; mot &= mot - 1) base[std::countr_zero(mot) - 1] = 1;
  // The weeks of the domain the course has places in, with its first and last relative places and its
  // places.
  struct Semaine {
    int32_t Numero = 0;
    uint32_t Premiere = 0, Derniere = 0;
    EnsemblePlacesJour Places;
  };
  std::array<Semaine, TypeDomaine::SemaineMax> semaines;
  uint32_t nombreSemaines = 0;
  const auto lireSemaines = [&] {
    for (uint64_t mot = domaine; mot; mot &= mot - 1) {
      const int w = std::countr_zero(mot);
      const int32_t premiere = masque->PlacesDebut().Valeur(w), derniere = masque->PlacesFin().Valeur(w);
      if (premiere < 0 || derniere < premiere) continue;
      semaines[nombreSemaines++] = {w, static_cast<uint32_t>(premiere), static_cast<uint32_t>(derniere),
                                    masque->MasqueHebdomadaire(w, 0)};
    }
  };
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
  // Whether a row gives a start no capacity on a week of the domain (the others are never read): these
  // plain counters' threshold is 1 on every week. The base row is 1 on the weeks of the domain only.
  const Ligne& dansDomaine = base;
  const auto noterSousLeSeuil = [&](int32_t ATable, const Ligne& ALigne) {
    if (FSousLeSeuil[ATable]) return;
    bool sous = false;
    for (size_t i = 0; i < ALigne.size(); ++i) sous |= (dansDomaine[i] != 0) & (ALigne[i] < 1);
    FSousLeSeuil[ATable] = sous;
  };
  TypeDJEmpietees R;
  if (FSeuilMatinActif || FSeuilSoirActif) {
    lireSemaines();
    // Per day, the weeks whose half-day record gives every start the same counts and on which the
    // filter is alike form a group: the counts and capacities of a start are worked out on the group's
    // first week and given to all its weeks.
    std::array<uint32_t, TypeDomaine::SemaineMax> groupeDe{};   // per entry of semaines
    std::array<uint32_t, TypeDomaine::SemaineMax> premieres{};  // per group: its first entry of semaines
    std::array<std::array<int32_t, NombreTables>, TypeDomaine::SemaineMax> valeurs{}, precedentes{};  // per group
    const auto pareilles = [&](uint32_t AJour, const Semaine& A, const Semaine& B) {
      const TypeInfoDJ& a = contexte.InfosDJ()[IndiceJourSemaine(AJour, static_cast<uint32_t>(A.Numero))];
      const TypeInfoDJ& b = contexte.InfosDJ()[IndiceJourSemaine(AJour, static_cast<uint32_t>(B.Numero))];
      const bool entreesA = a.DJEmpietees.size() >= departs, entreesB = b.DJEmpietees.size() >= departs;
      if (entreesA != entreesB) return false;
      if (entreesA) {
        if (a.DJEmpietees.data() != b.DJEmpietees.data() &&
            !std::equal(a.DJEmpietees.begin(), a.DJEmpietees.begin() + departs, b.DJEmpietees.begin()))
          return false;
      } else if (!(a.DJAvant == b.DJAvant && A.Premiere == B.Premiere && A.Derniere == B.Derniere &&
                   A.Places.Octets == B.Places.Octets)) {
        return false;
      }
      return FiltreCoursAEvaluerPareil(A.Numero, B.Numero);
    };
    std::array<Ligne, NombreTables> lignes;
    for (uint32_t d = 0; d < FJours; ++d) {
      if (!contexte.JourEstAEvaluer(d)) continue;
      uint32_t nombreGroupes = 0;
      for (uint32_t i = 0; i < nombreSemaines; ++i) {
        uint32_t g = nombreGroupes;
        // The group of the week before first, the usual one.
        if (i > 0 && pareilles(d, semaines[premieres[groupeDe[i - 1]]], semaines[i])) g = groupeDe[i - 1];
        for (uint32_t k = 0; g == nombreGroupes && k < nombreGroupes; ++k)
          if (i == 0 || k != groupeDe[i - 1])
            if (pareilles(d, semaines[premieres[k]], semaines[i])) g = k;
        if (g == nombreGroupes) premieres[nombreGroupes++] = i;
        groupeDe[i] = g;
      }
      for (uint32_t j = 0; j < departs; ++j) {
        for (uint32_t g = 0; g < nombreGroupes; ++g) {
          const Semaine& S = semaines[premieres[g]];
          const int32_t w = S.Numero;
          const TypeInfoDJ& info = contexte.InfosDJ()[IndiceJourSemaine(d, static_cast<uint32_t>(w))];
          const TypeDJEmpietees E =
              info.DJEmpietees.size() >= departs
                  ? info.DJEmpietees[j]
                  : CalculerDJEmpietees(*FDemiPension, j, S.Premiere, entier, info.DJAvant, S.Places, S.Derniere);
          R = TypeDJEmpietees();
          FiltrerEmpieteesCoursAEvaluer(w, E, R);
          if (doubler) DoublerSemainesJumelles(R, false);
          std::array<int32_t, NombreTables>& v = valeurs[g];
          v[TableMatin] = capacite(ASeuilMatin, R.NbPlacesMatin);
          v[TableSoir] = capacite(ASeuilSoir, R.NbPlacesSoir);
          v[TableMatinOuSoir] =
              capacite(ASeuilMatin + ASeuilSoir, int64_t{R.NbPlacesMatin} + R.NbPlacesSoir + R.NbPlacesJoker);
          v[TableJournee] = capacite(ASeuilJournee, R.NbPlacesJournee);
        }
        for (int32_t t = 0; t < NombreTables; ++t) {
          if (!ATables[t]) continue;
          Ligne& ligne = lignes[t];
          // A start whose groups get the values of the start before it takes its row as it is.
          bool commePrecedent = j > 0;
          for (uint32_t g = 0; commePrecedent && g < nombreGroupes; ++g)
            commePrecedent = valeurs[g][t] == precedentes[g][t];
          if (!commePrecedent) {
            ligne = base;
            for (uint32_t i = 0; i < nombreSemaines; ++i) ligne[semaines[i].Numero - 1] = valeurs[groupeDe[i]][t];
            fusionner(ligne);
            if (nombrePaires != 0) {
              noterSousLeSeuil(t, ligne);
            } else {
              // Unmerged, the row is under the threshold only where a group's value is.
              for (uint32_t g = 0; g < nombreGroupes; ++g) FSousLeSeuil[t] = FSousLeSeuil[t] || valeurs[g][t] < 1;
            }
          }
          ATables[t]->AffecterLigne(d * FPlacesParJour + j, ligne);
        }
        std::copy(valeurs.begin(), valeurs.begin() + nombreGroupes, precedentes.begin());
      }
    }
    return;
  }
  if (!ATables[TableJournee]) return;
  // The day alone: the course's places of the week, wherever it starts, as many from its first to its
  // last (n) and of them held.
  const auto empietees = [](uint32_t n, uint32_t ATenues) {
    TypeDJEmpietees E;
    E.NbPlacesMatin = E.NbPlacesMatinPlusTrous = n / 2;
    E.NbPlacesSoir = E.NbPlacesSoirPlusTrous = n - n / 2;
    E.NbPlacesJournee = E.NbPlacesJourneePlusTrous = ATenues;
    return E;
  };
  Ligne ligne = base;
  // A filter alike on every week needs the counts once for each class of weeks the subject rules'
  // mother keeps for the evaluation (a week without the course is in none). Without them (none to
  // share, or no week of the course), the weeks are walked.
  TContraintesMatieres* mere = FCouple ? FCouple->Mere() : nullptr;
  const std::span<const TContraintesMatieres::TypeClasseSemainesCours> classes =
      mere && FiltreCoursAEvaluerUniforme() ? mere->ClassesSemainesCoursAEvaluer(ADomaine)
                                            : std::span<const TContraintesMatieres::TypeClasseSemainesCours>();
  if (!classes.empty()) {
    for (const TContraintesMatieres::TypeClasseSemainesCours& C : classes) {
      R = TypeDJEmpietees();
      FiltrerEmpieteesCoursAEvaluer(std::countr_zero(C.Semaines), empietees(C.Etendue, C.Tenues), R);
      if (doubler) R.NbPlacesJournee *= 2;
      const int32_t valeur = capacite(ASeuilJournee, R.NbPlacesJournee);
      for (uint64_t mot = C.Semaines; mot; mot &= mot - 1) ligne[std::countr_zero(mot) - 1] = valeur;
    }
  } else {
    lireSemaines();
  }
  // Else week by week: a week with the counts of the week before, on which the filter is alike, takes its
  // capacity.
  const Semaine* precedente = nullptr;
  uint32_t tenuesPrecedente = 0;
  for (const Semaine& S : std::span(semaines.data(), nombreSemaines)) {
    const uint32_t n = S.Derniere - S.Premiere + 1;
    uint32_t tenues = 0;
    for (uint32_t p = S.Premiere; p <= S.Derniere; ++p)
      if (S.Places.Contient(p)) ++tenues;
    if (precedente && precedente->Premiere == S.Premiere && precedente->Derniere == S.Derniere &&
        tenuesPrecedente == tenues && FiltreCoursAEvaluerPareil(precedente->Numero, S.Numero)) {
      ligne[S.Numero - 1] = ligne[precedente->Numero - 1];
      continue;
    }
    precedente = &S;
    tenuesPrecedente = tenues;
    R = TypeDJEmpietees();
    FiltrerEmpieteesCoursAEvaluer(S.Numero, empietees(n, tenues), R);
    if (doubler) R.NbPlacesJournee *= 2;
    ligne[S.Numero - 1] = capacite(ASeuilJournee, R.NbPlacesJournee);
  }
  fusionner(ligne);
  noterSousLeSeuil(TableJournee, ligne);
  // Every start of the evaluated days holds that row: kept once, for the day's decrements.
  FCapacitesJournee = ligne;
  FJourneeParCapacites = true;
}

}  // namespace nv
