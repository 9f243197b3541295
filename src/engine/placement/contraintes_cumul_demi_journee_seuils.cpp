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

namespace {

using LigneSemaines = std::array<int32_t, TypeDomaine::SemaineMax>;

// The capacity + 1 left under ASeuil once APris is taken, kept within the counters' range.
inline int32_t CapaciteSousSeuil(int64_t ASeuil, int64_t APris) {
  return static_cast<int32_t>(std::clamp<int64_t>(ASeuil - APris + 1, -MaxInt + 1, MaxInt - 1));
}

// The day alone: the course's places of the week, wherever it starts, as many from its first to its last
// (AEtendue) and of them held (ATenues).
inline TypeDJEmpietees EmpieteesJourneeSeule(uint32_t AEtendue, uint32_t ATenues) {
  TypeDJEmpietees E;
  E.NbPlacesMatin = E.NbPlacesMatinPlusTrous = AEtendue / 2;
  E.NbPlacesSoir = E.NbPlacesSoirPlusTrous = AEtendue - AEtendue / 2;
  E.NbPlacesJournee = E.NbPlacesJourneePlusTrous = ATenues;
  return E;
}

// The two weeks of each pair merged into one capacity in ALigne.
inline void FusionnerLigne(LigneSemaines& ALigne, std::span<const std::pair<int32_t, int32_t>> APaires) {
  for (const auto& [w, t] : APaires) {
    const int32_t fusion = TValeursHebdoParPlace::Somme(TValeursHebdoParPlace::Somme(ALigne[w - 1], ALigne[t - 1]), -1);
    ALigne[w - 1] = fusion;
    ALigne[t - 1] = fusion;
  }
}

}  // namespace

// The writes of relaxed counters: a relaxed counter keeps its threshold at 1 (the plain write): a relaxed
// table would bring its threshold down to a capacity below 1, and the course alone over a limit (of the
// morning, the afternoon, either or the day) would then be neither refused nor a violation. A counter so
// left below 1 falls at its decrement, its excess the course's own; a day's such capacity is noted, to be
// moved into the day's sum afterwards.
struct TContrainteCumulDemiJournee::TypeEcrituresSeuilsAssouplis {
  TValeursIntermediaires* const (&Tables)[NombreTables];
  std::array<bool, NombreTables> Assouplies{};
  bool CoursSeulAuDela = false;

  explicit TypeEcrituresSeuilsAssouplis(TValeursIntermediaires* const (&ATables)[NombreTables]) : Tables(ATables) {
    for (int32_t t = 0; t < NombreTables; ++t)
      Assouplies[t] = Tables[t] && Tables[t]->InheritsFrom(TValeursIntermediairesAssouplies::ClasseStatique());
  }
  void Affecter(int32_t ATable, int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
    TValeursIntermediaires* table = Tables[ATable];
    if (!Assouplies[ATable]) {
      table->AffecterValeur(ASemaine, APlace, AValeur);
      return;
    }
    table->TValeursIntermediaires::AffecterValeur(ASemaine, APlace, AValeur);
    if (ATable == TableJournee && AValeur < 1) CoursSeulAuDela = true;
  }
};

// A week of the domain the course has places in, with its first and last relative places and its places.
struct TContrainteCumulDemiJournee::TypeSemaineCours {
  int32_t Numero = 0;
  uint32_t Premiere = 0, Derniere = 0;
  EnsemblePlacesJour Places;
};

// The evaluated course as its thresholds read it: the context, its mask, its starts a day, whether it is
// seen whole (not a father child by child) and doubled (a weekly course over twin weeks), the thresholds
// worked out; the weeks of the domain it has places in, and the pairs of twin weeks of the domain.
struct TContrainteCumulDemiJournee::TypeSeuilsCours {
  const TContexteContraintesCours& Contexte;
  const TMasqueCours& Masque;
  uint32_t Departs = 0;
  bool Entier = false;
  bool Doubler = false;
  int64_t SeuilMatin = 0, SeuilSoir = 0, SeuilJournee = 0;
  std::array<TypeSemaineCours, TypeDomaine::SemaineMax> Semaines;
  uint32_t NombreSemaines = 0;
  std::array<std::pair<int32_t, int32_t>, TypeDomaine::SemaineMax> Paires;
  uint32_t NombrePaires = 0;

  std::span<const TypeSemaineCours> SemainesLues() const { return {Semaines.data(), NombreSemaines}; }
  std::span<const std::pair<int32_t, int32_t>> PairesLues() const { return {Paires.data(), NombrePaires}; }
  // The week w of the course read from its mask; false when the course has no place in it.
  bool LireSemaine(int w, TypeSemaineCours& ASemaine) const {
    const int32_t premiere = Masque.PlacesDebut().Valeur(w), derniere = Masque.PlacesFin().Valeur(w);
    if (premiere < 0 || derniere < premiere) return false;
    ASemaine = {w, static_cast<uint32_t>(premiere), static_cast<uint32_t>(derniere), Masque.MasqueHebdomadaire(w, 0)};
    return true;
  }
  // Semaines filled from the weeks of ADomaine, in order.
  void LireSemaines(const TypeDomaine& ADomaine) {
    for (uint64_t mot = ADomaine.ValeurMasquee(); mot; mot &= mot - 1)
      if (LireSemaine(std::countr_zero(mot), Semaines[NombreSemaines])) ++NombreSemaines;
  }
};

void TContrainteCumulDemiJournee::PrendreCumulsDesSeuils() {
  if (!FReserves) return;
  const bool demiJournees = FSeuilMatinActif || FSeuilSoirActif;
  const std::pair<TCumulParPlace**, bool> besoins[] = {
      {&FCumulMatin, FSeuilMatinActif},     {&FCumulSoir, FSeuilSoirActif},       {&FCumulJoker, demiJournees},
      {&FCumulJournee, FSeuilJourneeActif}, {&FCumulJokerMatin, FSeuilSoirActif}, {&FCumulJokerSoir, FSeuilMatinActif}};
  for (const auto& [cumul, besoin] : besoins)
    if (besoin && !*cumul) *cumul = TCumulParPlace::Instancier(*FReserves, FGrilleCumuls);
}

void TContrainteCumulDemiJournee::LirePairesJumelles(TypeSeuilsCours& ACours, const TypeDomaine& ADomaine) const {
  // The weeks 1..52 of the domain in order: one still left is paired with its twin when that one is
  // left too, which then is no more.
  uint64_t restantes = ADomaine.ValeurMasquee() & (((uint64_t{1} << TypeDomaine::SemaineMax) - 1) << 1);
  for (uint64_t mot = restantes; mot; mot &= mot - 1) {
    const int w = std::countr_zero(mot);
    const auto t = static_cast<int32_t>(FJumelles[w]);
    if ((restantes >> w & 1) == 0 || (restantes >> t & 1) == 0) continue;
    restantes &= ~(uint64_t{1} << t);
    ACours.Paires[ACours.NombrePaires++] = {w, t};
  }
}

TypeDJEmpietees TContrainteCumulDemiJournee::ComptesCoursAuDepart(const TypeSeuilsCours& ACours, uint32_t AJour,
                                                                  const TypeSemaineCours& ASemaine, uint32_t ADepart) {
  const TypeInfoDJ& info = ACours.Contexte.InfosDJ()[IndiceJourSemaine(AJour, static_cast<uint32_t>(ASemaine.Numero))];
  const TypeDJEmpietees E = info.DJEmpietees.size() >= ACours.Departs
                                ? info.DJEmpietees[ADepart]
                                : CalculerDJEmpietees(*FDemiPension, ADepart, ASemaine.Premiere, ACours.Entier,
                                                      info.DJAvant, ASemaine.Places, ASemaine.Derniere);
  TypeDJEmpietees R;
  FiltrerEmpieteesCoursAEvaluer(ASemaine.Numero, E, R);
  if (ACours.Doubler) DoublerSemainesJumelles(R, false);
  return R;
}

int32_t TContrainteCumulDemiJournee::CapaciteJourneeSeule(const TypeSeuilsCours& ACours, int32_t ASemaine,
                                                          uint32_t AEtendue, uint32_t ATenues) {
  TypeDJEmpietees R;
  FiltrerEmpieteesCoursAEvaluer(ASemaine, EmpieteesJourneeSeule(AEtendue, ATenues), R);
  if (ACours.Doubler) R.NbPlacesJournee *= 2;
  return CapaciteSousSeuil(ACours.SeuilJournee, R.NbPlacesJournee);
}

void TContrainteCumulDemiJournee::InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir, bool AArrondir,
                                                    const TypeDomaine& ADomaine, uint32_t ASeuilJournee) {
  FSeuilMatinActif = ASeuilMatin != 0;
  FSeuilSoirActif = ASeuilSoir != 0;
  FSeuilJourneeActif = ASeuilJournee != 0;
  FJourneeParCapacites = false;
  // The cumuls the active thresholds read (AppliquerCumuls): the others would only ever hold counts no
  // decrement compares.
  PrendreCumulsDesSeuils();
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
  if (FGenantsNotes) ViderPlacesOuCousinGenantParJour();
  FGenantsNotes = false;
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
  TypeSeuilsCours cours{
      *contexte,
      *masque,
      FPlacesParJour - duree + 1,
      !EstPereHeterogene(),
      FCumulerSemainesJumelles && contexte->CoursAEvaluerPlus.Frequence == TypeGenrePeriode::SemaineAB,
      seuilMatin,
      seuilSoir,
      seuilJournee,
      {},
      0,
      {},
      0};
  InitialiserSeuilsAssouplis(cours, tables, ADomaine);
}

void TContrainteCumulDemiJournee::InitialiserSeuilsAssouplis(TypeSeuilsCours& ACours,
                                                             TValeursIntermediaires* const (&ATables)[NombreTables],
                                                             const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ACours.Contexte;
  const uint32_t departs = ACours.Departs;
  // The day alone: the weeks grouped by the value every start of them gets (a course has one or two),
  // written a place at a time over each group's weeks afterwards. Not for relaxed counters, whose
  // thresholds follow each week's value.
  struct Groupe {
    int32_t Valeur = 0;
    TypeDomaine Semaines;
  };
  std::array<Groupe, TypeDomaine::SemaineMax> groupes;
  uint32_t nombreGroupes = 0;
  TypeEcrituresSeuilsAssouplis ecritures{ATables};
  const bool demiJournees = FSeuilMatinActif || FSeuilSoirActif;
  const bool parGroupes = !demiJournees && ATables[TableJournee] && !ecritures.Assouplies[TableJournee];
  PourChaqueSemaine(ADomaine, [&](int w) {
    TypeSemaineCours S;
    if (!ACours.LireSemaine(w, S)) return;
    if (demiJournees) {
      for (uint32_t d = 0; d < FJours; ++d) {
        if (!contexte.JourEstAEvaluer(d)) continue;
        for (uint32_t j = 0; j < departs; ++j) {
          const TypeDJEmpietees R = ComptesCoursAuDepart(ACours, d, S, j);
          const uint32_t place = d * FPlacesParJour + j;
          if (ATables[TableMatin])
            ecritures.Affecter(TableMatin, w, place, CapaciteSousSeuil(ACours.SeuilMatin, R.NbPlacesMatin));
          if (ATables[TableSoir])
            ecritures.Affecter(TableSoir, w, place, CapaciteSousSeuil(ACours.SeuilSoir, R.NbPlacesSoir));
          if (ATables[TableMatinOuSoir])
            ecritures.Affecter(TableMatinOuSoir, w, place,
                               CapaciteSousSeuil(ACours.SeuilMatin + ACours.SeuilSoir,
                                                 int64_t{R.NbPlacesMatin} + R.NbPlacesSoir + R.NbPlacesJoker));
          if (ATables[TableJournee])
            ecritures.Affecter(TableJournee, w, place, CapaciteSousSeuil(ACours.SeuilJournee, R.NbPlacesJournee));
        }
      }
    } else if (ATables[TableJournee]) {
      // The day alone: the course's places of the week, wherever it starts.
      uint32_t tenues = 0;
      for (uint32_t p = S.Premiere; p <= S.Derniere; ++p)
        if (S.Places.Contient(p)) ++tenues;
      const int32_t valeur = CapaciteJourneeSeule(ACours, w, S.Derniere - S.Premiere + 1, tenues);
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
        if (!contexte.JourEstAEvaluer(d)) continue;
        for (uint32_t j = 0; j < departs; ++j) ecritures.Affecter(TableJournee, w, d * FPlacesParJour + j, valeur);
      }
    }
  });
  for (const Groupe& groupe : std::span(groupes.data(), nombreGroupes))
    for (uint32_t d = 0; d < FJours; ++d) {
      if (!contexte.JourEstAEvaluer(d)) continue;
      for (uint32_t j = 0; j < departs; ++j)
        ATables[TableJournee]->AffecterValeur(groupe.Semaines, d * FPlacesParJour + j, groupe.Valeur);
    }
  if (FCumulerSemainesJumelles) {
    LirePairesJumelles(ACours, ADomaine);
    FusionnerJumellesAssouplies(ACours, ATables, ecritures);
  }
  if (ecritures.CoursSeulAuDela) ReporterCoursSeulAuDela(ACours, *ATables[TableJournee], ADomaine);
}

void TContrainteCumulDemiJournee::FusionnerJumellesAssouplies(const TypeSeuilsCours& ACours,
                                                              TValeursIntermediaires* const (&ATables)[NombreTables],
                                                              TypeEcrituresSeuilsAssouplis& AEcritures) {
  // The two weeks of a pair share one capacity (a week without twin is paired with itself).
  const uint32_t nombrePlaces = ACours.Contexte.InfoBase.PlacesParSemaine;
  for (const auto& [w, t] : ACours.PairesLues()) {
    for (int32_t n = 0; n < NombreTables; ++n) {
      TValeursIntermediaires* table = ATables[n];
      if (!table) continue;
      for (uint32_t p = 0; p < std::min(nombrePlaces, table->NombrePlaces()); ++p) {
        const int32_t v = TValeursHebdoParPlace::Somme(table->GetValeur(w, p), table->GetValeur(t, p));
        const int32_t fusion = TValeursHebdoParPlace::Somme(v, -1);
        AEcritures.Affecter(n, w, p, fusion);
        if (t != w) AEcritures.Affecter(n, t, p, fusion);
      }
    }
  }
}

void TContrainteCumulDemiJournee::ReporterCoursSeulAuDela(const TypeSeuilsCours& ACours,
                                                          TValeursIntermediaires& AJournee,
                                                          const TypeDomaine& ADomaine) {
  // A start with no capacity left starts full and its shortfall is added to the day's sum, so that the
  // decrement crosses the threshold there with the same final value (the excess the relaxation weighs),
  // the course alone as its only contributor.
  for (uint32_t d = 0; d < FJours; ++d) {
    if (!ACours.Contexte.JourEstAEvaluer(d)) continue;
    for (uint32_t j = 0; j < ACours.Departs; ++j) {
      const uint32_t place = d * FPlacesParJour + j;
      PourChaqueSemaine(ADomaine, [&](int w) {
        const int32_t v = AJournee.GetValeur(w, place);
        if (v >= 1) return;
        AJournee.TValeursIntermediaires::AffecterValeur(w, place, 1);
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
  TypeSeuilsCours cours{contexte,
                        *masque,
                        FPlacesParJour - duree + 1,
                        !EstPereHeterogene(),
                        FCumulerSemainesJumelles && contexte.CoursAEvaluerPlus.Frequence == TypeGenrePeriode::SemaineAB,
                        ASeuilMatin,
                        ASeuilSoir,
                        ASeuilJournee,
                        {},
                        0,
                        {},
                        0};
  // A week of the domain without the course starts at no capacity left (1), the others are never read.
  LigneSemaines base{};
  for (uint64_t mot = ADomaine.ValeurMasquee(); mot; mot &= mot - 1) base[std::countr_zero(mot) - 1] = 1;
  // The two weeks of a pair share one capacity (a week without twin is paired with itself).
  if (FCumulerSemainesJumelles) LirePairesJumelles(cours, ADomaine);
  if (FSeuilMatinActif || FSeuilSoirActif) {
    cours.LireSemaines(ADomaine);
    AffecterLignesDemiJournees(cours, ATables, base);
    return;
  }
  if (ATables[TableJournee]) AffecterLigneJourneeSeule(cours, base, ADomaine);
}

bool TContrainteCumulDemiJournee::SemainesPareilles(const TypeSeuilsCours& ACours, uint32_t AJour,
                                                    const TypeSemaineCours& A, const TypeSemaineCours& B) const {
  const TContexteContraintesCours& contexte = ACours.Contexte;
  const TypeInfoDJ& a = contexte.InfosDJ()[IndiceJourSemaine(AJour, static_cast<uint32_t>(A.Numero))];
  const TypeInfoDJ& b = contexte.InfosDJ()[IndiceJourSemaine(AJour, static_cast<uint32_t>(B.Numero))];
  const bool entreesA = a.DJEmpietees.size() >= ACours.Departs, entreesB = b.DJEmpietees.size() >= ACours.Departs;
  if (entreesA != entreesB) return false;
  if (entreesA) {
    if (a.DJEmpietees.data() != b.DJEmpietees.data() &&
        !std::equal(a.DJEmpietees.begin(), a.DJEmpietees.begin() + ACours.Departs, b.DJEmpietees.begin()))
      return false;
  } else if (!(a.DJAvant == b.DJAvant && A.Premiere == B.Premiere && A.Derniere == B.Derniere &&
               A.Places.Octets == B.Places.Octets)) {
    return false;
  }
  return FiltreCoursAEvaluerPareil(A.Numero, B.Numero);
}

uint32_t TContrainteCumulDemiJournee::GrouperSemainesDuJour(
    const TypeSeuilsCours& ACours, uint32_t AJour, std::span<uint32_t, TypeDomaine::SemaineMax> AGroupeDe,
    std::span<uint32_t, TypeDomaine::SemaineMax> APremieres) const {
  const std::span<const TypeSemaineCours> semaines = ACours.SemainesLues();
  uint32_t nombreGroupes = 0;
  for (uint32_t i = 0; i < semaines.size(); ++i) {
    uint32_t g = nombreGroupes;
    // The group of the week before first, the usual one.
    if (i > 0 && SemainesPareilles(ACours, AJour, semaines[APremieres[AGroupeDe[i - 1]]], semaines[i]))
      g = AGroupeDe[i - 1];
    for (uint32_t k = 0; g == nombreGroupes && k < nombreGroupes; ++k)
      if (i == 0 || k != AGroupeDe[i - 1])
        if (SemainesPareilles(ACours, AJour, semaines[APremieres[k]], semaines[i])) g = k;
    if (g == nombreGroupes) APremieres[nombreGroupes++] = i;
    AGroupeDe[i] = g;
  }
  return nombreGroupes;
}

void TContrainteCumulDemiJournee::AffecterLignesDemiJournees(const TypeSeuilsCours& ACours,
                                                             TValeursIntermediaires* const (&ATables)[NombreTables],
                                                             const TypeLigneSemaines& ABase) {
  const std::span<const TypeSemaineCours> semaines = ACours.SemainesLues();
  const uint32_t nombrePaires = ACours.NombrePaires;
  // Per day, the weeks whose half-day record gives every start the same counts and on which the
  // filter is alike form a group: the counts and capacities of a start are worked out on the group's
  // first week and given to all its weeks.
  std::array<uint32_t, TypeDomaine::SemaineMax> groupeDe{};   // per entry of semaines
  std::array<uint32_t, TypeDomaine::SemaineMax> premieres{};  // per group: its first entry of semaines
  std::array<std::array<int32_t, NombreTables>, TypeDomaine::SemaineMax> valeurs{}, precedentes{};  // per group
  std::array<LigneSemaines, NombreTables> lignes;
  for (uint32_t d = 0; d < FJours; ++d) {
    if (!ACours.Contexte.JourEstAEvaluer(d)) continue;
    const uint32_t nombreGroupes = GrouperSemainesDuJour(ACours, d, groupeDe, premieres);
    for (uint32_t j = 0; j < ACours.Departs; ++j) {
      for (uint32_t g = 0; g < nombreGroupes; ++g) {
        const TypeDJEmpietees R = ComptesCoursAuDepart(ACours, d, semaines[premieres[g]], j);
        std::array<int32_t, NombreTables>& v = valeurs[g];
        v[TableMatin] = CapaciteSousSeuil(ACours.SeuilMatin, R.NbPlacesMatin);
        v[TableSoir] = CapaciteSousSeuil(ACours.SeuilSoir, R.NbPlacesSoir);
        v[TableMatinOuSoir] = CapaciteSousSeuil(ACours.SeuilMatin + ACours.SeuilSoir,
                                                int64_t{R.NbPlacesMatin} + R.NbPlacesSoir + R.NbPlacesJoker);
        v[TableJournee] = CapaciteSousSeuil(ACours.SeuilJournee, R.NbPlacesJournee);
      }
      for (int32_t t = 0; t < NombreTables; ++t) {
        if (!ATables[t]) continue;
        LigneSemaines& ligne = lignes[t];
        // A start whose groups get the values of the start before it takes its row as it is.
        bool commePrecedent = j > 0;
        for (uint32_t g = 0; commePrecedent && g < nombreGroupes; ++g)
          commePrecedent = valeurs[g][t] == precedentes[g][t];
        if (!commePrecedent) {
          ligne = ABase;
          for (uint32_t i = 0; i < semaines.size(); ++i) ligne[semaines[i].Numero - 1] = valeurs[groupeDe[i]][t];
          FusionnerLigne(ligne, ACours.PairesLues());
          if (nombrePaires != 0) {
            NoterSousLeSeuil(t, ABase, ligne);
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
}

void TContrainteCumulDemiJournee::NoterSousLeSeuil(int32_t ATable, const TypeLigneSemaines& ADansDomaine,
                                                   const TypeLigneSemaines& ALigne) {
  // These plain counters' threshold is 1 on every week; ADansDomaine is not 0 on the weeks of the domain
  // only, the others never read.
  if (FSousLeSeuil[ATable]) return;
  bool sous = false;
  for (size_t i = 0; i < ALigne.size(); ++i) sous |= (ADansDomaine[i] != 0) & (ALigne[i] < 1);
  FSousLeSeuil[ATable] = sous;
}

void TContrainteCumulDemiJournee::AffecterLigneJourneeSeule(TypeSeuilsCours& ACours, const TypeLigneSemaines& ABase,
                                                            const TypeDomaine& ADomaine) {
  LigneSemaines ligne = ABase;
  // A filter alike on every week needs the counts once for each class of weeks the subject rules'
  // mother keeps for the evaluation (a week without the course is in none). Without them (none to
  // share, or no week of the course), the weeks are walked.
  TContraintesMatieres* mere = FCouple ? FCouple->Mere() : nullptr;
  const std::span<const TContraintesMatieres::TypeClasseSemainesCours> classes =
      mere && FiltreCoursAEvaluerUniforme() ? mere->ClassesSemainesCoursAEvaluer(ADomaine)
                                            : std::span<const TContraintesMatieres::TypeClasseSemainesCours>();
  if (!classes.empty()) {
    for (const TContraintesMatieres::TypeClasseSemainesCours& C : classes) {
      const int32_t valeur = CapaciteJourneeSeule(ACours, std::countr_zero(C.Semaines), C.Etendue, C.Tenues);
      for (uint64_t mot = C.Semaines; mot; mot &= mot - 1) ligne[std::countr_zero(mot) - 1] = valeur;
    }
  } else {
    ACours.LireSemaines(ADomaine);
  }
  // Else week by week: a week with the counts of the week before, on which the filter is alike, takes its
  // capacity.
  const TypeSemaineCours* precedente = nullptr;
  uint32_t tenuesPrecedente = 0;
  for (const TypeSemaineCours& S : ACours.SemainesLues()) {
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
    ligne[S.Numero - 1] = CapaciteJourneeSeule(ACours, S.Numero, n, tenues);
  }
  FusionnerLigne(ligne, ACours.PairesLues());
  NoterSousLeSeuil(TableJournee, ABase, ligne);
  // Every start of the evaluated days holds that row: kept once, for the day's decrements.
  FCapacitesJournee = ligne;
  FJourneeParCapacites = true;
}

}  // namespace nv
