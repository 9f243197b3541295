// The evaluation of a resource's day with and without the course at each place.
#include "engine/placement/evaluation_ressource.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "core/conversion_dynamique.h"
#include "core/duree.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/occupation.h"
#include "engine/domain/options_moteur.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/taux_occupation.h"
#include "engine/placement/valeurs_places.h"
#include "kernel/xi.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {
using G = TypeGenreOption;

// The saturating product and sum; small operands (a day's criteria, the usual weights) cannot reach the
// bounds, and give the plain result at once.
int32_t Produit(int32_t a, int32_t b) {
  constexpr int32_t petit = 46341;  // the product of two smaller magnitudes stays below 2147483647
  if (a > -petit && a < petit && b > -petit && b < petit) return a * b;
  return TMethodesMathematique::ProduitSansDebordement(a, b);
}
void Ajouter(int32_t& AResultat, int32_t AIncrement) {
  constexpr int32_t petit = 1 << 30;
  if (AResultat > -petit && AResultat < petit && AIncrement > -petit && AIncrement < petit) {
    AResultat += AIncrement;
    return;
  }
  TMethodesMathematique::IncrementerSansDebordement(AResultat, AIncrement);
}
int32_t Difference(const TypeOptions& AApres, const TypeOptions& AAvant, G AGenre) {
  int32_t d = AApres[AGenre];
  Ajouter(d, -AAvant[AGenre]);
  return d;
}

// AAction(w) for each bit w of the word, ascending.
template <class F>
void PourChaqueBit(uint64_t AMot, F&& AAction) {
  for (; AMot != 0; AMot &= AMot - 1) AAction(std::countr_zero(AMot));
}

// A day's set of places as four words (place p: bit p % 64 of word p / 64), with the searches the day's
// statistics walk by: the first place from a place up to an end, the last place from a place down to 0,
// in the set or out of it (the end, or -1, when there is none).
static_assert(std::endian::native == std::endian::little, "a day's set is read as words, low byte first");
struct TypeMotsPlaces {
  uint64_t M[4];

  explicit TypeMotsPlaces(const EnsemblePlacesJour& AEnsemble) { std::memcpy(M, AEnsemble.Octets.data(), sizeof M); }
  TypeMotsPlaces() : M{} {}

  bool Contient(int32_t APlace) const {
    return static_cast<uint32_t>(APlace) < 256 && (M[APlace >> 6] >> (APlace & 63) & 1) != 0;
  }
  int32_t Nombre() const {
    int32_t n = 0;
    for (uint64_t m : M) n += NombreBits(m);
    return n;
  }
  template <bool Dedans>
  int32_t Suivante(int32_t ADepuis, int32_t AFin) const {
    if (ADepuis >= AFin) return AFin;
    int32_t i = ADepuis >> 6;
    uint64_t m = (Dedans ? M[i] : ~M[i]) & (~uint64_t{0} << (ADepuis & 63));
    while (m == 0) {
      if (++i * 64 >= AFin) return AFin;
      m = Dedans ? M[i] : ~M[i];
    }
    return std::min(AFin, i * 64 + std::countr_zero(m));
  }
  template <bool Dedans>
  int32_t Precedente(int32_t ADepuis) const {
    if (ADepuis < 0) return -1;
    int32_t i = ADepuis >> 6;
    const int32_t b = ADepuis & 63;
    uint64_t m = (Dedans ? M[i] : ~M[i]) & (b == 63 ? ~uint64_t{0} : (uint64_t{1} << (b + 1)) - 1);
    while (m == 0) {
      if (--i < 0) return -1;
      m = Dedans ? M[i] : ~M[i];
    }
    return i * 64 + 63 - std::countl_zero(m);
  }

  // The places moved up by ADecalage (0 to 255), those past 255 left out.
  TypeMotsPlaces Decalage(int32_t ADecalage) const {
    TypeMotsPlaces d;
    const int32_t mots = ADecalage >> 6, bits = ADecalage & 63;
    for (int32_t i = 3; i >= mots; --i) {
      const int32_t j = i - mots;
      d.M[i] = M[j] << bits | (bits != 0 && j > 0 ? M[j - 1] >> (64 - bits) : 0);
    }
    return d;
  }
  TypeMotsPlaces Union(const TypeMotsPlaces& AAutre) const {
    TypeMotsPlaces u;
    for (int i = 0; i < 4; ++i) u.M[i] = M[i] | AAutre.M[i];
    return u;
  }
  void Copier(EnsemblePlacesJour& AEnsemble) const { std::memcpy(AEnsemble.Octets.data(), M, sizeof M); }

  // The bits of a word counted without the processor's instruction, which the build does not assume.
  static int32_t NombreBits(uint64_t m) {
    m = m - (m >> 1 & 0x5555555555555555ull);
    m = (m & 0x3333333333333333ull) + (m >> 2 & 0x3333333333333333ull);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int32_t>(m * 0x0101010101010101ull >> 56);
  }
};

// The wished places occupied (AOccupees within AVoeux), and the places of the twin week's day among the
// first ANombre that are not taken here (AJumelle less APrises), added to the statistics.
void CompterVoeuxEtJumelle(const TypeMotsPlaces& AOccupees, const TypeMotsPlaces& APrises, const TypeMotsPlaces& AVoeux,
                           const TypeMotsPlaces& AJumelle, int32_t ANombre, TypeStatistiquesSurJournee& AStats) {
  TypeMotsPlaces voeux, jumelleLibre;
  for (int i = 0; i < 4; ++i) {
    voeux.M[i] = AOccupees.M[i] & AVoeux.M[i];
    jumelleLibre.M[i] = AJumelle.M[i] & ~APrises.M[i];
  }
  if (ANombre < 256) {
    const int i = ANombre >> 6;
    jumelleLibre.M[i] &= (uint64_t{1} << (ANombre & 63)) - 1;
    for (int j = i + 1; j < 4; ++j) jumelleLibre.M[j] = 0;
  }
  AStats.VoeuRessource += voeux.Nombre();
  AStats.TrouQuinzaine += jumelleLibre.Nombre();
}

// The statistics of a day of ANombre places (1 to 256) that need no walk of its runs: the wished places
// occupied, the twin week's places free here, and whether the day is free (no course among its places:
// the walk of the morning would reach its end). The others stay 0.
void StatistiquesSansParcours(const EnsemblePlacesJour& AOccupees, const EnsemblePlacesJour& AJumelle,
                              const EnsemblePlacesJour& AIndisponibles, const EnsemblePlacesJour& AVoeux,
                              int32_t ANombre, TypeStatistiquesSurJournee& AStats) {
  const TypeMotsPlaces O(AOccupees), U(AIndisponibles);
  TypeMotsPlaces prises;
  for (int i = 0; i < 4; ++i) prises.M[i] = O.M[i] | U.M[i];
  CompterVoeuxEtJumelle(O, prises, TypeMotsPlaces(AVoeux), TypeMotsPlaces(AJumelle), ANombre, AStats);
  if (O.Suivante<true>(0, ANombre) >= ANombre) ++AStats.JourneeLibre;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Plain routines

void ViderStatistiquesJournee(TypeStatistiquesSurJournee& AStats) { AStats = {}; }

void AjouterBlocLibre(TypeStatistiquesSurJournee& AStats, int32_t ALongueur, bool ACompterImpair,
                      uint32_t APlacesParSequence) {
  AStats.Regroupement += ALongueur * ALongueur;
  const auto c = static_cast<int32_t>(APlacesParSequence);
  if (c == 0) return;
  if (ACompterImpair && ALongueur % c != 0) ++AStats.CoursImpair;
  if (ALongueur < c) ++AStats.TrousDemiH;
}

TypeOptions OptionsDeStatistiques(const TypeStatistiquesSurJournee& AStats, uint32_t APlacesParSequence) {
  const int32_t c = std::max<int32_t>(1, static_cast<int32_t>(APlacesParSequence));
  TypeOptions o{};
  o[G::Regroupement] = AStats.Regroupement * 4 / (c * c) + AStats.JourneeLibre * 100;
  o[G::TrouProf] = AStats.DureeTrous * 2 / c;
  o[G::TrouClasse] = o[G::TrouProf];
  o[G::JourneeLibre] = AStats.JourneeLibre * 5;
  o[G::VoeuRessource] = AStats.VoeuRessource;
  o[G::CoursImpair] = AStats.CoursImpair;
  o[G::TrouQuinzaine] = AStats.TrouQuinzaine * 2 / c;
  return o;
}

namespace {

// The normal courses that are not children, and those of them whose duration is not a whole number of
// sequences of the length given, kept with the course table: forgotten by any creation, destruction or
// emptying, by a rollback, and by a modification of a course's status, parentage or duration. Only
// installed while the table has no transaction level open, so that every later level rolls back under
// its eye. Owned by the table.
class THookPartCoursImpairs : public THookXi {
  NV_CLASSE(THookPartCoursImpairs, THookXi)
 public:
  bool Connue(uint32_t APlacesParSequence) const { return FConnue && FPlacesParSequence == APlacesParSequence; }
  void Retenir(uint32_t APlacesParSequence, int64_t ACours, int64_t AImpairs) {
    FConnue = true;
    FPlacesParSequence = APlacesParSequence;
    Cours = ACours;
    Impairs = AImpairs;
  }
  int64_t Cours = 0, Impairs = 0;

  bool HookAvantModification(uint32_t, const void* AStocke, const void* ANouveau) override {
    const auto& avant = *static_cast<const TypeCours*>(AStocke);
    const auto& apres = *static_cast<const TypeCours*>(ANouveau);
    if (avant.StatutCours != apres.StatutCours || avant.Parente != apres.Parente || avant.Duree != apres.Duree)
      FConnue = false;
    return true;
  }
  void HookApresCreation(uint32_t) override { FConnue = false; }
  void HookApresDestruction(uint32_t) override { FConnue = false; }
  void HookVider() override { FConnue = false; }
  uint32_t HookAvantCreationsEnSerie(uint32_t, std::span<void* const> AContenus) override {
    return static_cast<uint32_t>(AContenus.size());
  }
  void HookApresCreationsEnSerie(uint32_t, uint32_t) override { FConnue = false; }
  TObject* HookInitTrans() override { return nullptr; }
  void HookRollback(TObject*) override { FConnue = false; }
  void HookCommit(TObject*) override {}

 private:
  bool FConnue = false;
  uint32_t FPlacesParSequence = 0;
};

// The table's hook, installed when none is there and no level is open; nil when it cannot be.
THookPartCoursImpairs* PartCoursImpairs(TXiCours& ATable) {
  const TXi::THooks& hooks = ATable.Hooks();
  for (auto i = hooks.rbegin(); i != hooks.rend(); ++i)
    if (auto* hook = ConversionDynamique<THookPartCoursImpairs>(*i)) return hook;
  if (ATable.InfosTransaction()) return nullptr;
  auto* hook = Creer<THookPartCoursImpairs>();
  ATable.AjouterHook(hook);
  return hook;
}

}  // namespace

int32_t PoidsCoursImpairParDefaut(TBaseXiZYV& ABase) {
  if (!ABase.FCours || !ABase.FParametresGrille) return OptionsCalculDef()[G::CoursImpair];
  const uint32_t c = ABase.FParametresGrille->PlacesParSequence();
  THookPartCoursImpairs* part = PartCoursImpairs(*ABase.FCours);
  int64_t cours = 0, impairs = 0;
  if (part && part->Connue(c)) {
    cours = part->Cours;
    impairs = part->Impairs;
  } else {
    // The normal courses that are not children: those the sorted walk meets first.
    TypeIter<TypeCours> iter = ABase.FCours->FIndexCreation->FromStart();
    while (iter.Suivant()) {
      const TypeCours& co = iter.FArticle->FContenu;
      if (co.StatutCours != TypeStatutCours::EnseignementNormal || co.Parente == TypeParenteCours::CoursFils) continue;
      ++cours;
      if (c != 0 && co.Duree % c != 0) ++impairs;
    }
    if (part) part->Retenir(c, cours, impairs);
  }
  const int64_t pourcentage = cours == 0 ? 0 : impairs * 100 / cours;
  return pourcentage >= 10 ? 0 : OptionsCalculDef()[G::CoursImpair];
}

TypeParametresEvaluationRessource TypeParametresEvaluationRessource::DeBase(TBaseXiZYV& ABase) {
  TypeParametresEvaluationRessource p;
  if (const TParametresGrille* grille = ABase.FParametresGrille) {
    p.PlacesParJour = grille->PlacesParJour();
    p.PlacesParSequence = grille->PlacesParSequence();
    p.JoursParSemaine = grille->JoursParSemaine();
    const TypeDemiPension& dp = grille->DemiPension();
    p.DebutDemiPension = dp.FDebutDemiPension;
    p.FinDemiPension = dp.FFinDemiPension;
    p.AvecHeuresPleinesApresMidi = grille->AvecHeuresPleinesApresMidi();
    p.MinutesDemiJournee = static_cast<int32_t>(grille->DureeSequenceEnMinutes() * grille->SequencesParJour() / 2);
    if (dp.FActivation && dp.FServices[0].FFinService > dp.FServices[0].FDebutService)
      p.LongueurPremierService = dp.FServices[0].FFinService - dp.FServices[0].FDebutService;
    for (TypeDebutFinDemiPension& jour : p.DebutsFinsDemiPensionParJour)
      jour = {dp.FDebutDemiPension, dp.FFinDemiPension};
  }
  if (const TParametresCalculateur* calcul = ABase.FParametresCalculateur) {
    p.RegrouperAutourDemiPension = calcul->RegrouperAutourDemiPension();
    p.Poids = calcul->OptionsCalcul();
  }
  return p;
}

// ---------------------------------------------------------------------------------------------------
// The evaluation

TEvaluationRessource::TEvaluationRessource(TBaseXiZYV& ABase, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource)
    : TOccupationRessource(ABase, ANombrePlaces, ADomaineEvaluation, AGenreRessource, ANumeroRessource),
      FBase(ABase),
      FParametres(TypeParametresEvaluationRessource::DeBase(ABase)) {
  FixerMaxDureeLibre();
}

TEvaluationRessource::TEvaluationRessource(TBaseXiZYV& ABase, const TypeGrilleOccupation& AGrille,
                                           uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation)
    : TOccupationRessource(AGrille, ANombrePlaces, ADomaineEvaluation, TypeGenreRessource::Professeur, 0),
      FBase(ABase),
      FParametres(TypeParametresEvaluationRessource::DeBase(ABase)) {
  FixerMaxDureeLibre();
}

void TEvaluationRessource::Reprendre() {
  FParametres = TypeParametresEvaluationRessource::DeBase(FBase);
  FSansOptionCoursImpairs = -1;
  FTopLu = false;
  FJourCourant = 0xFFFFFFFFu;
  FSemaineCourante = -1;
  FixerMaxDureeLibre();
}

int32_t TEvaluationRessource::Top() const {
  if (!FTopLu) {
    FTop = TauxOccupationRessource(FBase, GenreRessource(), NumeroRessource(), TauxAvecPlacesCoursSurIndisponibilites,
                                   DomaineEvaluation());
    FTopLu = true;
  }
  return FTop;
}

bool TEvaluationRessource::SansOptionCoursImpairs() const {
  if (FSansOptionCoursImpairs < 0) FSansOptionCoursImpairs = PoidsCoursImpairParDefaut(FBase) == 0 ? 1 : 0;
  return FSansOptionCoursImpairs == 1;
}

void TEvaluationRessource::FixerMaxDureeLibre() {
  const uint32_t apresMidi = FParametres.PlacesParJour > FParametres.FinDemiPension
                                 ? FParametres.PlacesParJour - FParametres.FinDemiPension
                                 : 0;
  FMaxDureeLibre = std::max(FParametres.DebutDemiPension, apresMidi);
}

void TEvaluationRessource::Initialiser(TypeGenreRessource AGenre, uint32_t ANumero) {
  FTopLu = false;
  FJourCourant = 0xFFFFFFFFu;
  FSemaineCourante = -1;
  FixerMaxDureeLibre();
  TOccupationRessource::Initialiser(AGenre, ANumero);
}

int TEvaluationRessource::SemaineJumelleEvaluation(int ASemaine, const TypeDomaine& ADomaine,
                                                   TypeGenreRessource AGenre) const {
  return SemaineJumelle(DomainesEvaluation(FBase), ASemaine, ADomaine, AGenre);
}

int TEvaluationRessource::SemaineJumelle(const TDomainesEvaluation& ADomaines, int ASemaine,
                                         const TypeDomaine& ADomaine, TypeGenreRessource AGenre) const {
  const uint32_t jumelle = ADomaines.SemaineJumelle(ASemaine);
  int t = jumelle == 0 ? ASemaine : static_cast<int>(jumelle);
  if (t == ASemaine && AGenre == TypeGenreRessource::Classe && FBase.FClasse && FBase.FParametresAnnee &&
      FBase.FRelationAlternancePeriodeCalendrierCalendrier && FBase.FPeriodeCalendrier) {
    if (const auto* classe = FBase.FClasse->GetArticle(NumeroRessource())) {
      const TypeDomainesFrequences& frequences = FBase.FParametresAnnee->DomainesFrequences();
      const auto qz1 = static_cast<size_t>(TypeFrequencePlace::QZ1);
      const auto qz2 = static_cast<size_t>(TypeFrequencePlace::QZ2);
      const TypeDomaine autre = frequences[qz1].Contient(ASemaine) ? frequences[qz2] : frequences[qz1];
      for (uint32_t periode :
           FBase.FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(
               classe->FContenu.NumeroCalendrier, false)) {
        const auto* article = FBase.FPeriodeCalendrier->GetArticle(periode);
        if (!article || article->FContenu.DomainePeriode.EstVide() ||
            article->FContenu.DomainePeriode.PremiereSemaine() != ASemaine)
          continue;
        const TypeDomaine candidates = article->FContenu.DomainePeriode * ADomaine * autre;
        if (!candidates.EstVide()) t = candidates.PremiereSemaine();
        break;
      }
    }
  }
  return ADomaine.Contient(t) ? t : ASemaine;
}

void TEvaluationRessource::Appliquer(TValeursPlaces& AValeursPlaces, const TContexteContraintesCours& AContexte,
                                     const TMasqueCours* AMasqueCoursAEvaluer, const TypeDomaine& ADomaine) {
  const TypeDomaine W = ADomaine * DomaineEvaluation();
  if (W.EstVide()) return;
  const uint32_t placesParSemaine = AValeursPlaces.InfoBase().PlacesParSemaine;
  const uint32_t cours = AContexte.CoursAEvaluer.Numero;
  const uint32_t placeUnique = AContexte.CoursAEvaluer.PlaceUnique;
  const uint64_t semaines = W.ValeurMasquee();

  // What the weights of the genre let count: the walk of the whole day only for the grouping, the gaps
  // and the odd blocks; nothing when no weight counts, every value then the bounded 0 (a 0 added without
  // a diagnostics store changes nothing).
  const TypeOptions poids = PoidsDuGenre();
  const bool professeur = GenreRessource() == TypeGenreRessource::Professeur;
  const bool classe =
      GenreRessource() == TypeGenreRessource::Classe || GenreRessource() == TypeGenreRessource::PartieDivision;
  const bool journeeComplete = poids[G::Regroupement] != 0 || (professeur && poids[G::TrouProf] != 0) ||
                               (classe && (poids[G::TrouClasse] != 0 || poids[G::CoursImpair] != 0));
  if (!journeeComplete && poids[G::DemiHeureStupide] == 0 && poids[G::JourneeLibre] == 0 &&
      poids[G::VoeuRessource] == 0 && poids[G::TrouQuinzaine] == 0 && !AValeursPlaces.Diagnostics() &&
      std::clamp(0, FParametres.BorneMin, std::max(FParametres.BorneMin, FParametres.BorneMax)) == 0)
    return;

  // The weeks evaluated at the single place only; every place on the others.
  uint64_t toutesPlaces = semaines;
  if (AContexte.OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecPlaceUnique) && placeUnique < placesParSemaine)
    toutesPlaces &= ~(AContexte.CoursAEvaluerPlus.DomaineUnique.ValeurMasquee() &
                      ~AValeursPlaces.DomaineImpossible(placeUnique).ValeurMasquee());
  const auto semainesPlace = [&](uint32_t APlace) {
    return (APlace == placeUnique ? semaines : toutesPlaces) &
           ~AValeursPlaces.DomaineImpossible(APlace).ValeurMasquee();
  };

  const TDomainesEvaluation& domaines = DomainesEvaluation(FBase);
  std::array<int, TypeDomaine::SemaineMax + 1> jumelles{};
  PourChaqueBit(semaines, [&](int w) { jumelles[w] = SemaineJumelle(domaines, w, ADomaine, GenreRessource()); });

  const uint32_t n = FParametres.PlacesParJour;
  if (n == 0 || n > 256) {
    // No day to read (every value 0), or days past what a day's sets hold: place by place.
    for (uint32_t p = 0; p < placesParSemaine; ++p)
      PourChaqueBit(semainesPlace(p), [&](int w) {
        const int32_t v = ValeurPlaceRessource(cours, w, p, jumelles[w], AMasqueCoursAEvaluer);
        AValeursPlaces.IncrementerPlace(w, p, v, TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourRessource);
      });
    return;
  }

  // The weeks by the offsets of the course they hold (the same offsets: the same places at any start).
  std::array<uint8_t, TypeDomaine::SemaineMax + 1> classesMasque{};
  if (AMasqueCoursAEvaluer) {
    std::array<uint64_t, TypeDomaine::SemaineMax> classes{};
    size_t nombre = 1;
    classes[0] = semaines;
    const uint32_t decalages = std::min<uint32_t>(AMasqueCoursAEvaluer->Duree(), 256);
    for (uint32_t k = 0; k < decalages; ++k) {
      const uint64_t domaine = AMasqueCoursAEvaluer->GetDomaine(k).ValeurMasquee();
      for (size_t c = 0, fin = nombre; c < fin; ++c) {
        const uint64_t dedans = classes[c] & domaine;
        if (dedans == 0 || dedans == classes[c]) continue;
        classes[c] &= ~domaine;
        classes[nombre++] = dedans;
      }
    }
    for (size_t c = 0; c < nombre; ++c)
      PourChaqueBit(classes[c], [&](int w) { classesMasque[w] = static_cast<uint8_t>(c); });
  }

  const auto* article = FBase.FCours ? FBase.FCours->GetArticle(cours) : nullptr;
  const int32_t duree = article ? static_cast<int32_t>(article->FContenu.Duree) : 0;
  FTopLu = false;
  std::array<uint64_t, 256> semainesParPlace{};
  for (uint32_t d = 0; d * n < placesParSemaine; ++d) {
    const uint32_t places = std::min(n, placesParSemaine - d * n);
    if (d >= NombreJoursHebdo) {
      // A place past the week's days: its day reads as empty, place by place.
      for (uint32_t p = d * n; p < d * n + places; ++p)
        PourChaqueBit(semainesPlace(p), [&](int w) {
          const int32_t v = ValeurPlaceRessource(cours, w, p, jumelles[w], AMasqueCoursAEvaluer);
          AValeursPlaces.IncrementerPlace(w, p, v, TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourRessource);
        });
      continue;
    }
    for (uint32_t s = 0; s < places; ++s) semainesParPlace[s] = semainesPlace(d * n + s);
    AppliquerJour(AValeursPlaces, AMasqueCoursAEvaluer, cours, duree, poids, journeeComplete, d,
                  std::span<const uint64_t>(semainesParPlace.data(), places), jumelles, classesMasque);
  }
}

void TEvaluationRessource::AppliquerJour(TValeursPlaces& AValeursPlaces, const TMasqueCours* AMasque,
                                         uint32_t ANumeroCours, int32_t ADuree, const TypeOptions& APoids,
                                         bool AJourneeComplete, uint32_t AJourSemaine,
                                         std::span<const uint64_t> ASemainesParPlace,
                                         const std::array<int, TypeDomaine::SemaineMax + 1>& AJumelles,
                                         const std::array<uint8_t, TypeDomaine::SemaineMax + 1>& AClassesMasque) {
  uint64_t semainesJour = 0;
  for (uint64_t w : ASemainesParPlace) semainesJour |= w;
  if (semainesJour == 0) return;

  // The weeks alike for the day: the same record, the same twin record (or none), the same offsets.
  struct TypeClasse {
    uint32_t Cle;
    uint64_t Semaines;
  };
  std::array<TypeClasse, TypeDomaine::SemaineMax> classes;
  size_t nombre = 0;
  PourChaqueBit(semainesJour, [&](int w) {
    const int t = AJumelles[w];
    const uint32_t cle = VarianteJour(w, AJourSemaine) |
                         (t != w ? (uint32_t{VarianteJour(t, AJourSemaine)} + 1) << 8 : 0u) |
                         uint32_t{AClassesMasque[w]} << 16;
    size_t c = nombre;
    while (c > 0 && classes[c - 1].Cle != cle) --c;
    if (c == 0) {
      classes[nombre++] = {cle, uint64_t{1} << w};
    } else {
      classes[c - 1].Semaines |= uint64_t{1} << w;
    }
  });

  const uint32_t n = FParametres.PlacesParJour;
  for (size_t c = 0; c < nombre; ++c) {
    const uint64_t semainesClasse = classes[c].Semaines;
    const int w = std::countr_zero(semainesClasse);
    const int t = AJumelles[w];
    const TypeOccupationParJour jour = GetOccupationJour(w, AJourSemaine);
    EnsemblePlacesJour U = jour.Indisponible;
    if (AvecIndispoSouples()) U.Unir(jour.IndispoSouple);
    EnsemblePlacesJour T;
    if (t != w) T = GetOccupationJour(t, AJourSemaine).PlacesOccupees;
    CalculerJourDepart(jour, U, T, AJourSemaine, w, ANumeroCours);
    // The course's places from the start of the day, shifted to each start.
    const TypeMotsPlaces occupees(jour.PlacesOccupees);
    const TypeMotsPlaces masque = AMasque ? TypeMotsPlaces(AMasque->MasqueHebdomadaire(w, 0)) : TypeMotsPlaces();
    for (uint32_t s = 0; s < ASemainesParPlace.size(); ++s) {
      const uint64_t semainesValeur = ASemainesParPlace[s] & semainesClasse;
      if (semainesValeur == 0) continue;
      EnsemblePlacesJour O;
      occupees.Union(masque.Decalage(static_cast<int32_t>(s))).Copier(O);
      const int32_t v = ValeurAvecCours(O, T, U, jour.Indisponible, jour.Voeu, AJourSemaine, static_cast<int32_t>(s),
                                        ADuree, APoids, AJourneeComplete);
      if (v != 0 || AValeursPlaces.Diagnostics())
        AValeursPlaces.IncrementerPlace(TypeDomaine::DepuisValeur(semainesValeur), AJourSemaine * n + s, v,
                                        TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourRessource);
    }
  }
}

TypeOptions TEvaluationRessource::PoidsDuGenre() const {
  TypeOptions p = FParametres.Poids;
  switch (GenreRessource()) {
    case TypeGenreRessource::Professeur: {
      TypeDuree occupation;
      // The occupation table is the current base's: another base's teacher counts as not occupied.
      if (BaseZyvCourante() == &FBase)
        OccupationRessource(TypeGenreRessource::Professeur, NumeroRessource(), occupation);
      const int32_t minutes = occupation.EstInfinie() ? 0 : occupation.EnEntier(TypeDuree::UnitesMinutes);
      const int32_t h = FParametres.MinutesDemiJournee > 0 ? minutes / FParametres.MinutesDemiJournee : 0;
      const int32_t r = static_cast<int32_t>(FParametres.JoursParSemaine) - h;
      p[G::JourneeLibre] = r > 0 ? Produit(p[G::JourneeLibre], r) : 0;
      break;
    }
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision: p[G::JourneeLibre] = 3; break;
    case TypeGenreRessource::Salle:
      p[G::JourneeLibre] = 0;
      p[G::VoeuRessource] = 0;
      break;
    default: break;
  }
  return p;
}

void TEvaluationRessource::CalculerJourDepart(const TypeOccupationParJour& AJour,
                                              const EnsemblePlacesJour& AIndisponibles,
                                              const EnsemblePlacesJour& AJumelle, uint32_t AJourSemaine, int ASemaine,
                                              uint32_t ANumeroCours) {
  ViderStatistiquesJournee(FStatsDepart);
  EvaluerJournee(AJour.PlacesOccupees, AJumelle, AIndisponibles, AJour.Voeu, AJourSemaine, FStatsDepart);
  FNombresDepart = OptionsDeStatistiques(FStatsDepart, FParametres.PlacesParSequence);
  FJourCourant = AJourSemaine;
  FSemaineCourante = ASemaine;
  FNumeroRessourceCourante = NumeroRessource();
  FNumeroCoursCourantCalcul = ANumeroCours;
}

int32_t TEvaluationRessource::ValeurPlaceRessource(uint32_t ANumeroCours, int ASemaine, uint32_t APlace,
                                                   int ASemaineJumelle, const TMasqueCours* AMasque) {
  const uint32_t n = FParametres.PlacesParJour;
  if (n == 0 || ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return 0;
  const auto* article = FBase.FCours ? FBase.FCours->GetArticle(ANumeroCours) : nullptr;
  const int32_t duree = article ? static_cast<int32_t>(article->FContenu.Duree) : 0;
  const uint32_t d = APlace / n;
  const auto s = static_cast<int32_t>(APlace % n);

  const TypeOccupationParJour jour = GetOccupationJour(ASemaine, d);
  EnsemblePlacesJour U = jour.Indisponible;
  if (AvecIndispoSouples()) U.Unir(jour.IndispoSouple);
  EnsemblePlacesJour T;
  if (ASemaineJumelle != ASemaine) T = GetOccupationJour(ASemaineJumelle, d).PlacesOccupees;

  // The day without the course, once per day, week, resource and course (the rate read again with it).
  if (FJourCourant != d || FSemaineCourante != ASemaine || FNumeroRessourceCourante != NumeroRessource() ||
      FNumeroCoursCourantCalcul != ANumeroCours) {
    CalculerJourDepart(jour, U, T, d, ASemaine, ANumeroCours);
    FTopLu = false;
  }

  // The day with the course.
  EnsemblePlacesJour O = jour.PlacesOccupees;
  if (AMasque) O.Unir(AMasque->MasqueHebdomadaire(ASemaine, static_cast<uint32_t>(s)));
  return ValeurAvecCours(O, T, U, jour.Indisponible, jour.Voeu, d, s, duree, PoidsDuGenre(), true);
}

int32_t TEvaluationRessource::ValeurAvecCours(const EnsemblePlacesJour& AOccupees, const EnsemblePlacesJour& AJumelle,
                                              const EnsemblePlacesJour& AIndisponibles,
                                              const EnsemblePlacesJour& AIndisponiblesDures,
                                              const EnsemblePlacesJour& AVoeux, uint32_t AJourSemaine,
                                              int32_t APlaceJour, int32_t ADuree, const TypeOptions& APoids,
                                              bool AJourneeComplete) const {
  const auto n = static_cast<int32_t>(FParametres.PlacesParJour);
  const int32_t s = APlaceJour;
  TypeStatistiquesSurJournee apres;
  if (AJourneeComplete)
    EvaluerJournee(AOccupees, AJumelle, AIndisponibles, AVoeux, AJourSemaine, apres);
  else
    StatistiquesSansParcours(AOccupees, AJumelle, AIndisponibles, AVoeux, std::min(n, 256), apres);
  TypeOptions N = OptionsDeStatistiques(apres, FParametres.PlacesParSequence);
  const TypeOptions& B = FNombresDepart;

  // A course that leaves an odd half-hour before or after it.
  if (FParametres.PlacesParSequence > 1) {
    const int32_t o = FParametres.AvecHeuresPleinesApresMidi && s >= static_cast<int32_t>(FParametres.DebutDemiPension)
                          ? static_cast<int32_t>(FParametres.FinDemiPension)
                          : 0;
    const auto libre = [&](int32_t p) {
      return !AOccupees.Contient(static_cast<uint32_t>(p)) && !AIndisponiblesDures.Contient(static_cast<uint32_t>(p));
    };
    if (ADuree % 2 == 0) {
      if ((o + s) % 2 != 0) N[G::DemiHeureStupide] = 1;
    } else if (N[G::DemiHeureStupide] == 0) {
      const bool avant = s > 0 && libre(s - 1);
      const bool apresLibre = s + ADuree < n && libre(s + ADuree);
      if ((avant && !apresLibre && (o + s) % 2 != 0) || (apresLibre && !avant && (s + ADuree + o) % 2 != 0))
        N[G::DemiHeureStupide] = 1;
    }
  }

  // The weighted differences (a weight of 0 adds 0, and so does a difference of 0).
  const TypeOptions& P = APoids;
  const auto ajouterPondere = [&](int32_t& R, G k) {
    if (P[k] != 0) Ajouter(R, Produit(P[k], Difference(N, B, k)));
  };
  int32_t R = P[G::Regroupement] != 0 ? Produit(P[G::Regroupement], Difference(N, B, G::Regroupement)) / 100 : 0;
  for (G k : {G::DemiHeureStupide, G::JourneeLibre, G::VoeuRessource}) ajouterPondere(R, k);
  // Half-hour gaps weigh three times more for a resource nearly full (its rate read when it matters).
  const auto trousDemiH = [&](G AGenre) {
    if (P[AGenre] == 0) return;
    int32_t ecart = apres.TrousDemiH;
    Ajouter(ecart, -FStatsDepart.TrousDemiH);
    if (ecart != 0 && (OptionsExpertMoteurCourantes.SansTestTop || Top() >= 90))
      Ajouter(R, Produit(Produit(3, P[AGenre]), ecart));
  };
  switch (GenreRessource()) {
    case TypeGenreRessource::Professeur:
      ajouterPondere(R, G::TrouProf);
      trousDemiH(G::TrouProf);
      break;
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision:
      ajouterPondere(R, G::TrouClasse);
      trousDemiH(G::TrouClasse);
      // Odd courses count only while they are under a tenth of the base's (read when it matters).
      if (P[G::CoursImpair] != 0) {
        const int32_t ecart = Difference(N, B, G::CoursImpair);
        if (ecart != 0 && !SansOptionCoursImpairs()) Ajouter(R, Produit(P[G::CoursImpair], ecart));
      }
      break;
    default: break;
  }
  ajouterPondere(R, G::TrouQuinzaine);
  return std::clamp(R, FParametres.BorneMin, std::max(FParametres.BorneMin, FParametres.BorneMax));
}

void TEvaluationRessource::AjouterBloc(TypeStatistiquesSurJournee& AStats, int32_t ALongueur,
                                       bool ACompterImpair) const {
  AjouterBlocLibre(AStats, ALongueur, ACompterImpair, FParametres.PlacesParSequence);
}

void TEvaluationRessource::EvaluerJournee(const EnsemblePlacesJour& AOccupees, const EnsemblePlacesJour& AJumelle,
                                          const EnsemblePlacesJour& AIndisponibles, const EnsemblePlacesJour& AVoeux,
                                          uint32_t AJour, TypeStatistiquesSurJournee& AStats) const {
  const auto n = static_cast<int32_t>(std::min<uint32_t>(FParametres.PlacesParJour, 256));
  if (n == 0) return;
  const TypeMotsPlaces O(AOccupees);
  const TypeMotsPlaces U(AIndisponibles);
  TypeMotsPlaces A;  // unavailable and free
  TypeMotsPlaces B;  // taken
  for (int i = 0; i < 4; ++i) {
    A.M[i] = U.M[i] & ~O.M[i];
    B.M[i] = U.M[i] | O.M[i];
  }

  // The meal window of the day, when courses are grouped around it.
  const bool regrouper = FParametres.RegrouperAutourDemiPension;
  int32_t ds = 0, de = 0, L = 0, u = 0;
  if (regrouper) {
    const TypeDebutFinDemiPension fenetre =
        AJour < NombreJoursHebdo ? FParametres.DebutsFinsDemiPensionParJour[AJour] : TypeDebutFinDemiPension{};
    ds = static_cast<int32_t>(fenetre.Debut);
    de = static_cast<int32_t>(fenetre.Fin);
    L = de - ds;
    u = static_cast<int32_t>(FParametres.LongueurPremierService);
  }

  CompterVoeuxEtJumelle(O, B, TypeMotsPlaces(AVoeux), TypeMotsPlaces(AJumelle), n, AStats);

  // The free runs of the morning, up to the first course.
  int32_t x = 0;
  while (x < n && !O.Contient(x)) {
    const int32_t a = A.Suivante<false>(x, n);
    x = B.Suivante<true>(a, n);
    int32_t reste = x - a;
    if (regrouper && a <= ds && ds < x) {
      if (x > de) {
        if (L > u) AjouterBloc(AStats, L - u, true);
        reste = x - de;
      } else {
        reste = x - ds - u > 0 ? x - ds - u : 0;
      }
      if (a < ds) AjouterBloc(AStats, ds - a, true);
    }
    if (reste > 0) AjouterBloc(AStats, reste, true);
  }
  if (x >= n) {
    ++AStats.JourneeLibre;
    return;
  }

  // The first block of courses.
  x = O.Suivante<false>(x, n);
  if (x >= n) return;
  const int32_t F = x;

  // The free runs of the evening, down to the last course (one lies before: the first block).
  int32_t y = n - 1;
  while (y >= 0 && !O.Contient(y)) {
    const int32_t e = A.Precedente<false>(y);
    const int32_t b = B.Precedente<true>(e);
    int32_t reste = e - b;
    if (regrouper && b + 1 < de && de <= e + 1) {
      if (b < ds) {
        if (L > u) AjouterBloc(AStats, L - u, true);
        reste = ds - 1 - b;
      } else {
        reste = (de - 1 - b) - u > 0 ? (de - 1 - b) - u : 0;
      }
      if (e - (de - 1) > 0) AjouterBloc(AStats, e - (de - 1), true);
    }
    if (reste > 0) AjouterBloc(AStats, reste, true);
    y = b;
  }

  // The gaps between the first and the last course.
  while (y >= F) {
    const int32_t g = O.Precedente<false>(y);
    const bool libre = !U.Contient(g);
    const int32_t h = libre ? B.Precedente<true>(g) : g;
    int32_t trou = g - h;
    if (trou > 0) {
      trou = std::min(trou, static_cast<int32_t>(FMaxDureeLibre));
      AjouterBloc(AStats, trou, true);
      AStats.DureeTrous += trou;
      ++AStats.NombreTrous;
    }
    const int32_t indispos = h - A.Precedente<false>(h);
    if (libre && indispos > 0) AjouterBloc(AStats, indispos, false);
    y = h - indispos;
  }
}

}  // namespace nv
