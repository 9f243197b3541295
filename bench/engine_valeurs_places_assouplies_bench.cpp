// The relaxed per-place values (TValeursPlacesAssouplies), on two streams shaped like the evaluations of
// the placed generated base (base_generee_bench.h). For one course in ten, a new evaluation; then for each
// of its resources, every other course holding it on common weeks forbids the starts that would meet it
// (occupation, no violable); then, for a teacher, a class or a class part, two maxima of hours:
//   - the forbid stream: for each day, the weeks on which the courses holding the resource that day
//     leave no room for the course (a daily maximum of 4 places for a teacher, 5 for a class, and a
//     morning maximum of 2) forbid the day's starts (the morning's) under the day's violable;
//   - the counter stream: the daily maximum through a counter per place and week that starts at the
//     maximum less the course's length and that each course holding the resource that day lowers by its
//     length; a counter falling below its threshold forbids the place under the day's violable.
// The relaxations: the daily maximum allows two violations per resource with a plus threshold of one
// place, the morning maximum one. The violation manager holds about a thousand stored violations (four
// rules, on one day or every day, on the whole year or its first half) and forced violations of the
// daily maximum (weeks 1 to 18, two places) for one teacher in seven and one class in five, which the
// class's parts reach through it.
//   (1) the forbid stream into the relaxed values (a manager whose stored and forced violations are
//       indexed by resource and identity) against a naive reference: per place and week flags for
//       impossible and suspect, the potential violations in one flat list merged by a scan, the stored and
//       forced violations in flat lists recounted by a scan at each question. After each evaluation both
//       give, per place, the impossible and suspect weeks and the weeks of each potential violation,
//       compared through a checksum. Goal: 5 times faster. The counter stream is compared alike (the
//       naive side with a counter, a threshold and a closed flag per place and week) and its ratio shown.
//   (2) each stream into the relaxed values against the plain values (which ignore the violable and forbid
//       every week asked, every week whose counter falls below 1). Goal: at most 1.5 times.
// Both sides of each comparison in the same process, interleaved, three times, measured in the thread's
// CPU time; each line gives the minimum, median and maximum. Run by hand on a Release build; no test
// checks the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base_generee_bench.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations_requetes.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "mesures_bench.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_violation.h"

namespace bench_valeurs_places_assouplies {
namespace {

using bench::Total;
using D = nv::TypeDiagnostic;
using GD = nv::TypeGenreDiagnostic;
using G = nv::TypeGenreRessource;
namespace bp = nv::test::base_placee;
namespace gen = bench_base_generee;

constexpr int NbMesures = 3;
// Each timed figure covers ten passes of a stream, so a short pass still spans enough CPU time;
// the report divides by this number again.
constexpr int Repetitions = 10;
constexpr uint32_t PlacesParJour = bp::PlacesParJourPlaces;
// The morning is the first five places of a day: on the day starting at place d, places d to d +
// 4.
constexpr uint32_t PlacesMatin = 5;
constexpr D Journee = D::DiagMaximumHoraireRessourceJourneeAB;
constexpr D Matin = D::DiagMaximumHoraireRessourceMatinAB;
constexpr int32_t MaximumMatin = 2;

// The relaxations: violations allowed per resource, plus threshold.
struct Regle {
  D Diagnostic;
  nv::TypePlageViolation Plage;
  uint8_t Autorisees;
  int32_t Plus;
};
// Both sides read this one table, the relaxed values through AssouplissementBench and the
// reference through RegleDe. A change to an allowance or a plus threshold therefore reaches both,
// and the checksums stay comparable.
constexpr Regle Regles[] = {{Journee, nv::TypePlageViolation::pvJournee, 2, 1},
                            {Matin, nv::TypePlageViolation::pvMatin, 1, 0}};
// Gives null for a diagnostic without a rule, such as DiagAucun or DiagOccupe. Identite then falls
// back to the week range, and Acceptees accepts nothing.
const Regle* RegleDe(D ADiagnostic) {
  for (const Regle& r : Regles)
    if (r.Diagnostic == ADiagnostic) return &r;
  return nullptr;
}
bool AvecRegles(G AGenre) { return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::PartieDivision; }

// Builds the key under which a violation is stored, forced and looked up. 0xFF as last day stands
// for "the same day as the first", so the usual call names a single day. Every key must come from
// here, or be copied from one made here, because keys are compared byte by byte.
nv::TypeIdentiteViolation Identite(G AGenre, uint32_t ANumero, uint32_t AJour, D ADiagnostic = Journee,
                                   uint32_t ADernierJour = 0xFF) {
  nv::TypeIdentiteViolation i;
  i.FGenreRessource = AGenre;
  i.FNumeroRessource = ANumero;
  i.FPremierJour = static_cast<nv::TypeJourViole>(AJour);
  i.FDernierJour = static_cast<nv::TypeJourViole>(ADernierJour == 0xFF ? AJour : ADernierJour);
  const Regle* regle = RegleDe(ADiagnostic);
  i.FPlage = regle ? regle->Plage : nv::TypePlageViolation::pvSemaine;
  i.FDiagnostic = ADiagnostic;
  return i;
}

// Equality of all the bytes, which agrees with the memcmp order used to sort and search the forced
// violations in GestionIndexee.
bool MemeIdentite(const nv::TypeIdentiteViolation& A, const nv::TypeIdentiteViolation& B) {
  return std::memcmp(&A, &B, sizeof A) == 0;
}

// --- the stream -----------------------------------------------------------------------------------------

struct Operation {
  // The meaning of the fields depends on Quoi. For Evaluation, Genant carries the number of the
  // evaluated course and Semaines its weeks; for Interdiction, Genant is the course in the way, 0
  // for none. Valeur is the starting value of a Compteur and the amount taken off by a Decrement.
  // Debut and Fin are both included.
  enum Genre : uint8_t { Evaluation, Violable, Interdiction, Compteur, Decrement, Liberation } Quoi;
  uint32_t Debut = 0, Fin = 0, Duree = 0, Genant = 0;
  int32_t Valeur = 0;
  uint64_t Semaines = 0;
  D Cause = D::DiagOccupe;
  // Violable: the identity (diagnostic DiagAucun: none) and the resource evaluated.
  nv::TypeIdentiteViolation Identite{};
};

int32_t MaximumDuGenre(G AGenre) { return AGenre == G::Professeur ? 4 : 5; }

// The weeks of AEvalue on which the load plus the course's length exceeds the maximum.
uint64_t SemainesAuDela(const std::array<int32_t, 53>& ACharge, uint64_t AEvalue, int32_t ADuree, int32_t AMaximum) {
  // Bit w stands for week w, from 1 to 52, and bit 0 stays unused. With a load of 3, a course of
  // length 2 and a maximum of 4, 3 + 2 = 5 exceeds 4 and the week is returned; with a load of 2
  // the sum is 4 and the week is left out.
  uint64_t semaines = 0;
  for (int w = 1; w <= 52; ++w)
    if ((AEvalue >> w & 1) && ACharge[w] + ADuree > AMaximum) semaines |= uint64_t{1} << w;
  return semaines;
}

// Turns the plan into a flat list of operations that every side replays, so that building it costs
// nothing in the timed parts. Within an evaluation the order matters: each Violable governs the
// forbids and decrements that follow it, until the next Violable.
std::vector<Operation> Flux(const bp::Plan& APlan, bool ACompteurs) {
  std::map<std::pair<G, uint32_t>, std::vector<size_t>> parRessource;
  // Course numbers start at 1, hence the extra slot; the course itself is read at index k - 1 of
  // the plan.
  std::vector<std::vector<size_t>> parCours(APlan.Cours.size() + 1);
  for (size_t i = 0; i < APlan.Relations.size(); ++i) {
    const bp::Relation& r = APlan.Relations[i];
    parRessource[{r.Genre, r.Ressource}].push_back(i);
    parCours[r.Cours].push_back(i);
  }
  std::vector<Operation> flux;
  // Takes courses 1, 11, 21 and so on as the evaluated ones; the courses in their way are still
  // drawn from the whole plan.
  for (uint32_t k = 1; k <= APlan.Cours.size(); k += 10) {
    const bp::CoursPlan& cours = APlan.Cours[k - 1];
    Operation evaluation{Operation::Evaluation, 0, 0, cours.Duree, k, 0, cours.Semaines};
    flux.push_back(evaluation);
    for (size_t i : parCours[k]) {
      const bp::Relation& r = APlan.Relations[i];
      // Lifts the violable left by the previous resource. Without this, the occupation forbids
      // that follow would be treated as relaxable and could leave a place merely suspect instead
      // of impossible.
      Operation aucun{Operation::Violable};
      aucun.Identite = Identite(r.Genre, r.Ressource, 0, D::DiagAucun);
      flux.push_back(aucun);
      // The courses holding the resource, by day: their weeks and lengths.
      struct Occupation {
        uint64_t Semaines;
        uint32_t Place, Duree;
      };
      std::vector<std::vector<Occupation>> parJour(bp::JoursPlaces);
      for (size_t j : parRessource[{r.Genre, r.Ressource}]) {
        const bp::Relation& autre = APlan.Relations[j];
        const bp::CoursPlan& cousin = APlan.Cours[autre.Cours - 1];
        // Two courses meet on a resource only in the weeks shared by both courses and by both of
        // their relations with it.
        const uint64_t semaines = cours.Semaines & r.Semaines & autre.Semaines & cousin.Semaines;
        // Passes over the evaluated course itself, a course with no week in common and a course
        // whose place lies outside the placed week, which would otherwise index parJour past its
        // last day.
        if (autre.Cours == k || semaines == 0 || cousin.Place >= bp::PlacesSemainePlacee) continue;
        // The range is the places the other course occupies; the evaluated course's length goes
        // along so that earlier starts running into it are forbidden too. If the other course
        // holds places 12 and 13 of a day, a course of length 2 loses the starts 11, 12 and 13.
        flux.push_back({Operation::Interdiction, cousin.Place, cousin.Place + cousin.Duree - 1, cours.Duree,
                        autre.Cours, 0, semaines});
        parJour[cousin.Place / PlacesParJour].push_back({semaines, cousin.Place, cousin.Duree});
      }
      if (!AvecRegles(r.Genre)) continue;
      Operation violable{Operation::Violable};
      if (!ACompteurs) {
        for (uint32_t jour = 0; jour < bp::JoursPlaces; ++jour) {
          // 53 entries let the week number index directly, with entry 0 unused.
          std::array<int32_t, 53> charge{}, matin{};
          const uint32_t debut = jour * PlacesParJour;
          for (const Occupation& o : parJour[jour])
            for (int w = 1; w <= 52; ++w) {
              if (!(o.Semaines >> w & 1)) continue;
              charge[w] += static_cast<int32_t>(o.Duree);
              // A course counts whole towards the day but only by its places before the end of the
              // morning. One of length 2 on the fifth place of the day adds 2 to the daily load
              // and 1 to the morning's.
              for (uint32_t p = o.Place; p < o.Place + o.Duree; ++p) matin[w] += p < debut + PlacesMatin;
            }
          const int32_t duree = static_cast<int32_t>(cours.Duree);
          // The weeks over the maximum are found here, outside the timed passes, and become one
          // forbid over the whole day. The violable must be pushed first, since it names the day
          // whose violation the forbid may be accepted under.
          if (const uint64_t w = SemainesAuDela(charge, cours.Semaines, duree, MaximumDuGenre(r.Genre))) {
            violable.Identite = Identite(r.Genre, r.Ressource, jour);
            flux.push_back(violable);
            flux.push_back({Operation::Interdiction, debut, debut + PlacesParJour - 1, cours.Duree, 0, 0, w, Journee});
          }
          // The morning has its own identity and diagnostic, so one day can give two forbids
          // judged by two different rules.
          if (const uint64_t w = SemainesAuDela(matin, cours.Semaines, duree, MaximumMatin)) {
            violable.Identite = Identite(r.Genre, r.Ressource, jour, Matin);
            flux.push_back(violable);
            flux.push_back({Operation::Interdiction, debut, debut + PlacesMatin - 1, cours.Duree, 0, 0, w, Matin});
          }
        }
        // The forbid stream ends the resource here; the operations below belong to the counter
        // stream alone.
        continue;
      }
      violable.Identite = Identite(r.Genre, r.Ressource, 0);
      flux.push_back(violable);
      // The 1 added matches the threshold of 1 below which a counter forbids. For a teacher and a
      // course of length 2 the counter starts at 4 - 2 + 1 = 3: courses totalling 2 places leave
      // 1, still allowed, while 3 places leave 0 and forbid. That is the same limit as in
      // SemainesAuDela.
      flux.push_back({Operation::Compteur, 0, 0, 0, 0, MaximumDuGenre(r.Genre) - static_cast<int32_t>(cours.Duree) + 1,
                      cours.Semaines});
      for (uint32_t jour = 0; jour < bp::JoursPlaces; ++jour) {
        // A day without courses lowers nothing, so it needs neither a violable nor a decrement.
        if (parJour[jour].empty()) continue;
        violable.Identite = Identite(r.Genre, r.Ressource, jour);
        flux.push_back(violable);
        // One decrement a course, not one for the day's sum, so a week can cross its threshold, be
        // accepted with a lowered threshold and cross again at a later course.
        for (const Occupation& o : parJour[jour])
          flux.push_back({Operation::Decrement, jour * PlacesParJour, jour * PlacesParJour + PlacesParJour - 1, 0, 0,
                          static_cast<int32_t>(o.Duree), o.Semaines, Journee});
      }
      // Gives the counter back before the next resource asks for its own: only one is in use at a
      // time.
      flux.push_back({Operation::Liberation});
    }
  }
  return flux;
}

// --- the violations the manager holds -------------------------------------------------------------------

struct Stockee {
  nv::TypeIdentiteViolation Identite;
  uint64_t Semaines;
};

struct Donnees {
  std::vector<Stockee> Stockees;
  std::vector<nv::TypeViolationForcee> Forcees;
};

// The mix is fixed by the resource number, so each run holds the same violations. Number 12, for
// instance, gets the half year (divisible by 4), a daily violation (by 3), a morning one and an
// evening one (by 2), and a teacher also gets the one spanning all the days.
Donnees Violations() {
  Donnees d;
  const uint64_t annee = bp::SemainesDe(1, bp::SemainesPlacees), moitie = bp::SemainesDe(1, bp::SemainesPlacees / 2);
  const auto stocker = [&](G AGenre, uint32_t ANombre) {
    for (uint32_t n = 1; n <= ANombre; ++n) {
      const uint64_t semaines = n % 4 == 0 ? moitie : annee;
      if (n % 3 == 0) d.Stockees.push_back({Identite(AGenre, n, n % bp::JoursPlaces), semaines});
      d.Stockees.push_back({Identite(AGenre, n, (n + 1) % bp::JoursPlaces, Matin), semaines});
      // No rule exists for this diagnostic and neither stream asks about it. These entries, like
      // the teachers' whole-week ones below, add length to the flat list the reference scans,
      // while the indexed manager skips them by its key.
      if (n % 2 == 0)
        d.Stockees.push_back(
            {Identite(AGenre, n, n % bp::JoursPlaces, D::DiagMaximumHoraireRessourceSoirAB), semaines});
      if (AGenre == G::Professeur)
        d.Stockees.push_back({Identite(AGenre, n, 0, D::DiagPlageHoraireGarantie, bp::JoursPlaces - 1), semaines});
    }
  };
  stocker(G::Professeur, gen::NbProfs);
  stocker(G::Classe, gen::NbClasses);
  stocker(G::PartieDivision, gen::NbParties);
  nv::TypeDeltaSeuilViolation delta;
  delta.FPlacesSupp = 2;
  const auto forcer = [&](G AGenre, uint32_t ANombre, uint32_t APas) {
    // Steps through the numbers 7, 14, 21 for teachers and 5, 10, 15 for classes, with one forced
    // violation on every second day. Each has its own identity, and their number for a resource
    // can raise its allowance above the rule's.
    for (uint32_t n = APas; n <= ANombre; n += APas)
      for (uint32_t jour = 0; jour < bp::JoursPlaces; jour += 2) {
        nv::TypeViolationForcee f;
        f.FIdentite = Identite(AGenre, n, jour);
        f.FDomaineForce = gen::DomaineDeBits(bp::SemainesDe(1, 18));
        // The same two extra places for each week; the forced domain above decides in which weeks
        // they count.
        f.FDeltaHebdo.fill(delta);
        d.Forcees.push_back(f);
      }
  };
  forcer(G::Professeur, gen::NbProfs, 7);
  forcer(G::Classe, gen::NbClasses, 5);
  return d;
}

// Packs the kind from bit 40, the diagnostic from bit 32 and the number in the low 32 bits, so the
// three parts do not overlap. Forced violations are indexed with the default diagnostic because
// they are counted for a resource whatever their diagnostic.
uint64_t CleRessource(G AGenre, uint32_t ANumero, D ADiagnostic = D::DiagAucun) {
  return uint64_t{static_cast<uint8_t>(AGenre)} << 40 | uint64_t{static_cast<uint8_t>(ADiagnostic)} << 32 | ANumero;
}

// Ours: the stored violations by resource and diagnostic, the forced ones sorted by identity.
class GestionIndexee : public nv::TObject, public nv::IGestionViolations {
  NV_CLASSE(GestionIndexee, nv::TObject)
 public:
  // Copies the violations and builds three ways in: stored ones by resource and diagnostic, forced
  // ones sorted for a binary search, and forced domains by resource for counting. Nothing is added
  // afterwards, which keeps the order, the constant stamp and the pointers handed out valid.
  explicit GestionIndexee(const Donnees& ADonnees) : FForcees(ADonnees.Forcees) {
    for (const Stockee& s : ADonnees.Stockees)
      FStockees[CleRessource(s.Identite.FGenreRessource, s.Identite.FNumeroRessource, s.Identite.FDiagnostic)]
          .push_back(s);
    // Must use the same byte order as the lower_bound of ChercherViolationForcee; with another
    // order the search would miss entries that are present.
    std::sort(FForcees.begin(), FForcees.end(), [](const auto& A, const auto& B) {
      return std::memcmp(&A.FIdentite, &B.FIdentite, sizeof A.FIdentite) < 0;
    });
    for (const nv::TypeViolationForcee& f : FForcees)
      FForceesParRessource[CleRessource(f.FIdentite.FGenreRessource, f.FIdentite.FNumeroRessource)].push_back(
          f.FDomaineForce);
  }

  bool GestionActive() const override { return true; }
  bool RetenirViolationsPotentielles() const override { return false; }
  // Nothing changes once made.
  uint64_t Estampille() const override { return 1; }
  bool AViolationsForcees() const override { return !FForcees.empty(); }
  // Finds the exact identity by binary search and remembers the answer for
  // ViolationForceeCourante. A miss stores null, so the result of an earlier search does not
  // linger. The pointer leads into FForcees and stays good as long as that vector is not changed.
  const nv::TypeViolationForcee* ChercherViolationForcee(const nv::TypeIdentiteViolation& AIdentite) override {
    const auto it = std::lower_bound(FForcees.begin(), FForcees.end(), AIdentite, [](const auto& A, const auto& I) {
      return std::memcmp(&A.FIdentite, &I, sizeof I) < 0;
    });
    FCourante = it != FForcees.end() && MemeIdentite(it->FIdentite, AIdentite) ? &*it : nullptr;
    return FCourante;
  }
  const nv::TypeViolationForcee* ViolationForceeCourante() const override { return FCourante; }
  // Counts the forced violations of the resource whose weeks meet the domain, on whatever day. The
  // reference gets the same number by scanning its flat list in Acceptees.
  int32_t NombreDeViolationsForceesFixeesPourRessource(G AGenre, uint32_t ANumero,
                                                       const nv::TypeDomaine& ADomaine) override {
    const auto it = FForceesParRessource.find(CleRessource(AGenre, ANumero));
    if (it == FForceesParRessource.end()) return 0;
    return static_cast<int32_t>(
        std::count_if(it->second.begin(), it->second.end(), [&](const auto& W) { return W.Rencontre(ADomaine); }));
  }
  int32_t NombreDeViolationsSemblables(const nv::TypeIdentiteViolation& AIdentite, const nv::TypeDomaine& ADomaine,
                                       uint32_t ASaufCours) override {
    int32_t n = 0;
    Parcourir(AIdentite, ADomaine, ASaufCours, [&](const Stockee&) { ++n; });
    return n;
  }
  bool ViolationSemblableMemesJours(const nv::TypeIdentiteViolation& AIdentite, const nv::TypeDomaine& ADomaine,
                                    uint32_t ASaufCours) override {
    bool trouvee = false;
    Parcourir(AIdentite, ADomaine, ASaufCours, [&](const Stockee& S) {
      // Two ranges of days overlap when each begins no later than the other ends: days 1 to 3 and
      // 3 to 4 overlap, days 1 to 2 and 3 to 4 do not.
      trouvee |= S.Identite.FPremierJour <= AIdentite.FDernierJour && AIdentite.FPremierJour <= S.Identite.FDernierJour;
    });
    return trouvee;
  }
  uint32_t NombreDiagnosticsViolesPourRessource(G, uint32_t, const nv::TypeDomaine&, uint32_t) override { return 0; }

 private:
  template <class F>
  void Parcourir(const nv::TypeIdentiteViolation& AIdentite, const nv::TypeDomaine& ADomaine, uint32_t ASaufCours,
                 F&& AAction) const {
    const auto it =
        FStockees.find(CleRessource(AIdentite.FGenreRessource, AIdentite.FNumeroRessource, AIdentite.FDiagnostic));
    if (it == FStockees.end()) return;
    // A non-zero ASaufCours leaves out the violation with the very identity asked about, so that a
    // violation does not count against itself; with 0 it is counted too. An entry sharing no week
    // with the domain is ignored in both cases.
    for (const Stockee& s : it->second)
      if ((ASaufCours == 0 || !MemeIdentite(s.Identite, AIdentite)) && (s.Semaines & ADomaine.ValeurMasquee()) != 0)
        AAction(s);
  }

  std::unordered_map<uint64_t, std::vector<Stockee>> FStockees;
  std::vector<nv::TypeViolationForcee> FForcees;
  std::unordered_map<uint64_t, std::vector<nv::TypeDomaine>> FForceesParRessource;
  const nv::TypeViolationForcee* FCourante = nullptr;
};

// The relaxation of a rule of teachers, classes and class parts: its allowance and plus threshold, the
// forced weeks within their stored delta.
class AssouplissementBench : public nv::TAssouplissement {
  NV_CLASSE(AssouplissementBench, nv::TAssouplissement)
 public:
  // One object serves one rule, for the three kinds of resource AvecRegles names. The two lists
  // must agree, or the relaxed values and the reference would relax different resources.
  AssouplissementBench(nv::TBaseXiZYV& ABase, const Regle& ARegle)
      : TAssouplissement(ABase, nv::TypeGenreAssouplissement::aspMaxHoraireProf, ARegle.Diagnostic,
                         nv::TypeGenresRessource{G::Professeur, G::Classe, G::PartieDivision},
                         nv::TypeDomaine::DomainePlein(), false),
        FRegle(ARegle) {}
  uint8_t GetNbViolationsAutoriseesParRessource() const override { return FRegle.Autorisees; }
  bool GetActif() const override { return true; }
  void MettreSeuilPlusParDefaut(bool) override {}
  bool CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee, nv::TViolable* AViolable,
                           int32_t& AIncrement) const override {
    // The inherited decision goes first and wins when it accepts; the rule's own plus threshold is
    // tried only after it refuses.
    if (TAssouplissement::CalculerReincrement(ASemaine, APlace, AForcee, AViolable, AIncrement)) return true;
    const int32_t depassement =
        AViolable->ValeursIntermediairesResponsable->ValeurDepassement(static_cast<int32_t>(ASemaine), APlace);
    if (FRegle.Plus < depassement) return false;
    // The increment is what remains of the plus threshold, and one more. With a plus of 1 and an
    // excess of 1 it is 1: the threshold drops from 1 to 0, a counter at 0 passes, and at -1 the
    // excess of 2 is refused.
    AIncrement = FRegle.Plus - depassement + 1;
    return true;
  }
  // The same rule over the weeks at once, as the engine's relaxations of a simple threshold weigh them.
  uint64_t CalculerReincrements(uint64_t ASemaines, uint64_t AForcees, uint32_t APlace, nv::TViolable* AViolable,
                                std::array<int32_t, nv::TypeDomaine::SemaineMax>& AIncrements) const override {
    uint64_t acceptees = 0;
    // Walks the set bits from the lowest; mot &= mot - 1 clears the one just handled. Week w is
    // bit w of the word but entry w - 1 of AIncrements.
    for (uint64_t mot = ASemaines & AForcees & nv::TypeDomaine::Masque; mot; mot &= mot - 1) {
      const int w = std::countr_zero(mot);
      int32_t increment = 0;
      if (TAssouplissement::CalculerReincrement(static_cast<uint32_t>(w), APlace, true, AViolable, increment)) {
        AIncrements[w - 1] = increment;
        acceptees |= uint64_t{1} << w;
      }
    }
    // A forced week the inherited rule refused is kept here, so it still gets its chance under the
    // plus threshold, as in the single-week method.
    const uint64_t restantes = ASemaines & nv::TypeDomaine::Masque & ~acceptees;
    // Without a counter there is no excess to measure, so only the weeks already accepted are
    // returned.
    if (restantes == 0 || !AViolable->ValeursIntermediairesResponsable) return acceptees;
    // Reads the excess of all the weeks at the place in one call, ahead of the loop, instead of
    // one call a week.
    const std::array<int32_t, nv::TypeDomaine::SemaineMax> depassements =
        AViolable->ValeursIntermediairesResponsable->ValeursDepassement(APlace);
    for (uint64_t mot = restantes; mot; mot &= mot - 1) {
      const int w = std::countr_zero(mot);
      const int32_t depassement = depassements[w - 1];
      if (FRegle.Plus < depassement) continue;
      AIncrements[w - 1] = FRegle.Plus - depassement + 1;
      acceptees |= uint64_t{1} << w;
    }
    return acceptees;
  }

 private:
  Regle FRegle;
};

// --- ours, relaxed or plain -----------------------------------------------------------------------------

template <class TValeurs>
struct Nous {
  // Plays a stream into either kind of values through the same calls, so the relaxed and plain
  // timings differ by the values alone. It keeps a reference: the values must outlive it.
  explicit Nous(TValeurs& AValeurs) : V(AValeurs) {}

  TValeurs& V;
  nv::TContexteContraintes Contexte{gen::GrilleBasePlacee()};
  // One violable a rule, rewritten for each Violable operation. They are members because the
  // values are handed their address and go on using it over the following operations.
  nv::TViolable ViolableJournee{Journee, nullptr}, ViolableMatin{Matin, nullptr};
  nv::TValeursIntermediaires* Compteur = nullptr;
  nv::TypeDomaine Evalue;
  static constexpr bool Assouplies = std::is_same_v<TValeurs, nv::TValeursPlacesAssouplies>;

  void Lire(Total& ATotal) {
    for (uint32_t p = 0; p < bp::PlacesSemainePlacee; ++p) {
      // Both words are cut to the evaluated weeks before entering the checksum, since what is
      // marked outside them has no meaning for the evaluation.
      const uint64_t impossibles = (V.DomaineImpossible(p) * Evalue).ValeurMasquee();
      const uint64_t suspectes = (V.PlacesSuspectes().GetDomaine(p) * Evalue).ValeurMasquee();
      // Folds a 52-week word into 32 bits: weeks 1 to 32 go to bits 0 to 31, and weeks 33 onwards
      // are combined from bit 0 again. Naif::Lire must fold in exactly the same way for the
      // checksums to agree.
      ATotal.Ajouter(static_cast<uint32_t>(impossibles >> 1) ^ static_cast<uint32_t>(impossibles >> 33));
      ATotal.Ajouter(static_cast<uint32_t>(suspectes >> 1) ^ static_cast<uint32_t>(suspectes >> 33));
      // Plain values hold no potential violations, so this part is compiled for the relaxed ones
      // only. The plain checksum is therefore not compared with the other two.
      if constexpr (Assouplies)
        for (const nv::TViolationPotentielle* v = V.PremiereViolationALaPlace(p); v; v = V.ViolationSuivanteMemePlace())
          ATotal.Ajouter(static_cast<uint32_t>(v->Domaine().ValeurMasquee() >> 1));
    }
  }
  void Jouer(const std::vector<Operation>& AFlux, Total& ATotal) {
    bool ouverte = false;
    for (const Operation& o : AFlux) {
      switch (o.Quoi) {
        case Operation::Evaluation:
          // The state is read when the next evaluation begins, just before Initialiser starts
          // afresh, and once more after the loop for the last one.
          if (ouverte) Lire(ATotal);
          ouverte = true;
          Evalue = gen::DomaineDeBits(o.Semaines);
          // The length and number of the course go into the context before Initialiser receives
          // it.
          Contexte.CoursAEvaluer.Duree = o.Duree;
          Contexte.CoursAEvaluer.Numero = o.Genant;
          V.Initialiser(&Contexte, nullptr, Evalue, false);
          break;
        case Operation::Violable:
          Contexte.RessourceAEvaluer = {o.Identite.FGenreRessource, o.Identite.FNumeroRessource};
          if (o.Identite.FDiagnostic == D::DiagAucun) {
            V.SetContrainteViolable(nullptr);
          } else {
            nv::TViolable& violable = o.Identite.FDiagnostic == Matin ? ViolableMatin : ViolableJournee;
            // The object is reused from one day and resource to the next, so its identity, weeks
            // and respected flag are all set again before it is handed over.
            violable.PreViolation.FIdentite = o.Identite;
            violable.PreViolation.FDomaine = Evalue;
            violable.DeltaSeuilViolation.FRespecte = true;
            V.SetContrainteViolable(&violable);
          }
          break;
        case Operation::Interdiction: {
          // The single course in the way, passed as a span; a Genant of 0, as in the forbids for a
          // maximum, gives an empty span.
          const uint32_t genants[1] = {o.Genant};
          V.Interdire(gen::DomaineDeBits(o.Semaines), o.Debut, o.Fin, o.Duree, nullptr, nullptr, o.Cause,
                      GD::DiagnoPourRessource, true,
                      o.Genant ? std::span<const uint32_t>(genants) : std::span<const uint32_t>());
          break;
        }
        case Operation::Compteur:
          Compteur = V.InstancierValeursIntermediaires();
          Compteur->InitialiserValeurs(o.Valeur, Evalue);
          break;
        case Operation::Decrement:
          Compteur->DecrementerVal(gen::DomaineDeBits(o.Semaines), o.Debut, o.Fin, 0, nullptr, o.Valeur, nullptr,
                                   o.Cause, GD::DiagnoPourRessource, true);
          break;
        case Operation::Liberation: V.LibererValeursIntermediaires(Compteur); break;
      }
    }
    if (ouverte) Lire(ATotal);
  }
};

// --- the naive reference --------------------------------------------------------------------------------

struct PotentielleNaive {
  uint32_t Place;
  nv::TypeIdentiteViolation Identite;
  nv::TypeDomaine Semaines;
};

struct Naif {
  explicit Naif(const Donnees& AViolations) : Violations(AViolations) {}

  const nv::TypeInfoGrilleCalcul Info = gen::GrilleBasePlacee();
  const Donnees& Violations;
  // Each table has 53 entries a place so that the week number indexes directly; entry 0 of each
  // place is unused. The flags hold for one evaluation, the counter tables for one resource.
  std::vector<uint8_t> Impossible = std::vector<uint8_t>(size_t{bp::PlacesSemainePlacee} * 53);
  std::vector<uint8_t> Suspecte = std::vector<uint8_t>(size_t{bp::PlacesSemainePlacee} * 53);
  std::vector<int32_t> Compteur = std::vector<int32_t>(size_t{bp::PlacesSemainePlacee} * 53);
  std::vector<int32_t> Seuil = std::vector<int32_t>(size_t{bp::PlacesSemainePlacee} * 53);
  std::vector<uint8_t> Ferme = std::vector<uint8_t>(size_t{bp::PlacesSemainePlacee} * 53);
  std::vector<PotentielleNaive> Potentielles;
  nv::TypeDomaine Evalue;
  uint32_t CoursEvalue = 0;
  bool AvecViolable = false, AvecCompteur = false;
  nv::TypeIdentiteViolation Courante{};

  // Place 2, week 5 is entry 2 * 53 + 5 = 111.
  size_t I(uint32_t APlace, int ASemaine) const { return size_t{APlace} * 53 + ASemaine; }
  // A firm forbid sets both flags, so an impossible week is also a suspect one, and "suspect only"
  // can be had as suspect without impossible.
  void Interdire(uint32_t APlace, int ASemaine) { Impossible[I(APlace, ASemaine)] = Suspecte[I(APlace, ASemaine)] = 1; }

  // The potential violation merged by a scan of every place's violations.
  PotentielleNaive& Noter(uint32_t APlace, const nv::TypeDomaine& ASemaines) {
    // One entry for each pair of place and identity: a second forbid of the same day at the same
    // place widens its weeks instead of adding an entry. The list grows through the evaluation and
    // each call scans it from the start.
    for (PotentielleNaive& p : Potentielles)
      if (p.Place == APlace && MemeIdentite(p.Identite, Courante)) {
        p.Semaines = p.Semaines + ASemaines;
        return p;
      }
    Potentielles.push_back({APlace, Courante, ASemaines});
    return Potentielles.back();
  }
  const nv::TypeViolationForcee* Forcee(const nv::TypeIdentiteViolation& AIdentite) const {
    for (const nv::TypeViolationForcee& f : Violations.Forcees)
      if (MemeIdentite(f.FIdentite, AIdentite)) return &f;
    return nullptr;
  }
  // The weeks of ASemaines accepted at the place, with a counter its thresholds lowered.
  nv::TypeDomaine Acceptees(uint32_t APlace, const nv::TypeDomaine& ASemaines) {
    // The steps are: find the forced violation, work out the allowance, count the similar stored
    // violations, then decide by week. An empty result refuses all the weeks, which
    // InterdireAssoupli turns into impossible ones.
    const G genre = Courante.FGenreRessource;
    const Regle* regle = RegleDe(Courante.FDiagnostic);
    if (!AvecRegles(genre) || !regle) return {};
    const nv::TypeViolationForcee* forcee = Forcee(Courante);
    // A class part without a forced violation of its own takes its class's. Parts are numbered
    // class after class: with p parts a class, parts 1 to p give class 1 and part p + 1 gives
    // class 2.
    if (!forcee && genre == G::PartieDivision)
      forcee = Forcee(Identite(G::Classe, 1 + (Courante.FNumeroRessource - 1) / bp::PartiesParClasse,
                               Courante.FPremierJour, Courante.FDiagnostic));
    nv::TypeDomaine forcees;
    int32_t autorisees = 0;
    // A forced violation counts only if it meets the weeks asked. It then raises the allowance to
    // the number of forced violations its resource holds over those weeks, the class's when it was
    // reached through the class, and never below the rule's own figure.
    if (forcee && forcee->FDomaineForce.Rencontre(ASemaines)) {
      forcees = forcee->FDomaineForce * ASemaines;
      for (const nv::TypeViolationForcee& f : Violations.Forcees)
        if (f.FIdentite.FGenreRessource == forcee->FIdentite.FGenreRessource &&
            f.FIdentite.FNumeroRessource == forcee->FIdentite.FNumeroRessource && f.FDomaineForce.Rencontre(ASemaines))
          ++autorisees;
    }
    autorisees = std::max<int32_t>(autorisees, regle->Autorisees);
    int32_t semblables = 0;
    bool memesJours = false;
    for (const Stockee& s : Violations.Stockees) {
      // Similar means same resource, same diagnostic, a shared week and another identity. The
      // violation being judged is left out, so asking again about a stored one does not use up the
      // allowance.
      if (s.Identite.FGenreRessource != genre || s.Identite.FNumeroRessource != Courante.FNumeroRessource ||
          s.Identite.FDiagnostic != Courante.FDiagnostic || MemeIdentite(s.Identite, Courante) ||
          (s.Semaines & ASemaines.ValeurMasquee()) == 0)
        continue;
      ++semblables;
      memesJours |=
          s.Identite.FPremierJour <= Courante.FDernierJour && Courante.FPremierJour <= s.Identite.FDernierJour;
    }
    // At the allowance everything is refused, forced weeks included. The morning rule allows 1 and
    // each teacher has one stored morning violation: on another day, in weeks they share, the
    // count is 1 and the forbid stands; on the stored day itself the count is 0 and it can be
    // accepted.
    if (semblables >= autorisees) return {};
    // Another similar violation on the same days takes away the plus threshold and leaves the
    // forced weeks alone.
    const nv::TypeDomaine plus = memesJours ? nv::TypeDomaine() : ASemaines;
    if (plus.EstVide() || !AvecCompteur) return plus + forcees;
    nv::TypeDomaine acceptees;
    for (int w = 1; w <= 52; ++w) {
      // A week refused once at a place stays refused until the next counter is set up, however the
      // following decrements fall.
      if (!(plus + forcees).Contient(w) || Ferme[I(APlace, w)]) continue;
      const int32_t depassement = 1 - Compteur[I(APlace, w)];
      int32_t increment = 0;
      // A forced week is weighed against its stored extra places first, then against the rule.
      // With the counter at 0 the excess is 1: two forced places give an increment of 2 and lower
      // the threshold to -1, while the daily rule's plus of 1 gives 1 and lowers it to 0.
      if (forcees.Contient(w) && forcee->FDeltaHebdo[w - 1].FPlacesSupp >= depassement)
        increment = forcee->FDeltaHebdo[w - 1].FPlacesSupp - depassement + 1;
      else if (regle->Plus >= depassement)
        increment = regle->Plus - depassement + 1;
      // Zero can only mean that neither branch accepted, since each gives at least 1.
      if (increment == 0) {
        Ferme[I(APlace, w)] = 1;
        continue;
      }
      Seuil[I(APlace, w)] -= increment;
      acceptees.Inclure(w);
    }
    return acceptees;
  }
  // A forbid of the weeks at the place under the violable.
  void InterdireAssoupli(uint32_t APlace, const nv::TypeDomaine& ASemaines) {
    const nv::TypeDomaine semaines = ASemaines * Evalue;
    nv::TypeDomaine acceptees;
    if (!semaines.EstVide()) {
      // Noted before the decision, so a refused forbid leaves its potential violation as well.
      Noter(APlace, semaines);
      acceptees = Acceptees(APlace, semaines);
    }
    // Runs over the weeks asked, not only the evaluated ones; a week outside the evaluation ends
    // up impossible here but is dropped by Mot when read.
    for (int w = 1; w <= 52; ++w) {
      if (!ASemaines.Contient(w)) continue;
      Suspecte[I(APlace, w)] = 1;
      if (!acceptees.Contient(w)) Impossible[I(APlace, w)] = 1;
    }
  }
  std::vector<uint32_t> Departs(uint32_t ADebut, uint32_t AFin, uint32_t ADuree) const {
    std::vector<uint32_t> departs;
    const uint32_t jour = ADebut / Info.PlacesParJour;
    for (uint32_t s = jour * Info.PlacesParJour; s < (jour + 1) * Info.PlacesParJour; ++s) {
      const uint32_t fin = s + ADuree - 1;
      // Keeps a start if the course ends within the day and touches the range. For a range of
      // places 3 to 4 and a length of 2, that is the starts 2, 3 and 4.
      if (fin < (jour + 1) * Info.PlacesParJour && s <= AFin && fin >= ADebut) departs.push_back(s);
    }
    return departs;
  }
  uint64_t Mot(const std::vector<uint8_t>& AFlags, uint32_t APlace) const {
    uint64_t mot = 0;
    for (int w = 1; w <= 52; ++w)
      if (Evalue.Contient(w) && AFlags[I(APlace, w)]) mot |= uint64_t{1} << w;
    return mot;
  }
  void Lire(Total& ATotal) {
    for (uint32_t p = 0; p < bp::PlacesSemainePlacee; ++p) {
      const uint64_t impossibles = Mot(Impossible, p), suspectes = Mot(Suspecte, p);
      ATotal.Ajouter(static_cast<uint32_t>(impossibles >> 1) ^ static_cast<uint32_t>(impossibles >> 33));
      ATotal.Ajouter(static_cast<uint32_t>(suspectes >> 1) ^ static_cast<uint32_t>(suspectes >> 33));
      // Goes through the whole list again for each place: the flat list is part of what the
      // reference is measured on.
      for (const PotentielleNaive& v : Potentielles)
        if (v.Place == p) ATotal.Ajouter(static_cast<uint32_t>(v.Semaines.ValeurMasquee() >> 1));
    }
  }
  void Jouer(const std::vector<Operation>& AFlux, Total& ATotal) {
    bool ouverte = false;
    for (const Operation& o : AFlux) {
      switch (o.Quoi) {
        case Operation::Evaluation:
          if (ouverte) Lire(ATotal);
          ouverte = true;
          Evalue = gen::DomaineDeBits(o.Semaines);
          CoursEvalue = o.Genant;
          std::fill(Impossible.begin(), Impossible.end(), 0);
          std::fill(Suspecte.begin(), Suspecte.end(), 0);
          Potentielles.clear();
          AvecViolable = false;
          // Forbids the starts from which the course would run past the end of the day, firmly and
          // before any violable applies. With a length of 3 these are the last two places of each
          // day; a length of 1 skips the loop, and the min keeps a longer course within its own
          // day.
          for (uint32_t fin = Info.PlacesParJour; o.Duree > 1 && fin <= Info.PlacesParSemaine;
               fin += Info.PlacesParJour)
            for (uint32_t p = fin - std::min(o.Duree - 1, Info.PlacesParJour); p < fin; ++p)
              for (int w = 1; w <= 52; ++w)
                if (Evalue.Contient(w)) Interdire(p, w);
          break;
        case Operation::Violable:
          AvecViolable = o.Identite.FDiagnostic != D::DiagAucun;
          Courante = o.Identite;
          break;
        case Operation::Interdiction:
          for (uint32_t s : Departs(o.Debut, o.Fin, o.Duree)) {
            if (AvecViolable) {
              InterdireAssoupli(s, gen::DomaineDeBits(o.Semaines));
              continue;
            }
            for (int w = 1; w <= 52; ++w)
              if (gen::DomaineDeBits(o.Semaines).Contient(w)) Interdire(s, w);
          }
          break;
        case Operation::Compteur:
          AvecCompteur = true;
          // Sets the whole table again for each resource and reopens the closed weeks, so no
          // lowered threshold or refusal carries over from the previous counter.
          for (uint32_t p = 0; p < bp::PlacesSemainePlacee; ++p)
            for (int w = 1; w <= 52; ++w) {
              Compteur[I(p, w)] = Evalue.Contient(w) ? o.Valeur : 0;
              Seuil[I(p, w)] = Evalue.Contient(w) ? 1 : 0;
              Ferme[I(p, w)] = 0;
            }
          break;
        case Operation::Decrement:
          // The range holds starts as they are, with no widening by Departs, because the course's
          // length is already taken off the counter's starting value.
          for (uint32_t p = o.Debut; p <= o.Fin; ++p) {
            nv::TypeDomaine sous;
            for (int w = 1; w <= 52; ++w) {
              if (!gen::DomaineDeBits(o.Semaines).Contient(w)) continue;
              Compteur[I(p, w)] -= o.Valeur;
              // Compares with the threshold as lowered by earlier acceptances. The weeks that fall
              // below it are gathered first, so that the place is judged once with all of them:
              // the allowance depends on the set of weeks asked.
              if (Compteur[I(p, w)] < Seuil[I(p, w)]) sous.Inclure(w);
            }
            if (sous.EstVide()) continue;
            if (AvecViolable) {
              InterdireAssoupli(p, sous);
            } else {
              for (int w = 1; w <= 52; ++w)
                if (sous.Contient(w)) Interdire(p, w);
            }
          }
          break;
        case Operation::Liberation: AvecCompteur = false; break;
      }
    }
    if (ouverte) Lire(ATotal);
  }
};

// --- the measures ---------------------------------------------------------------------------------------

struct Flot {
  Flot(const char* ANom, std::vector<Operation> AOperations) : Nom(ANom), Operations(std::move(AOperations)) {}

  const char* Nom;
  std::vector<Operation> Operations;
  size_t Evaluations = 0, Interdictions = 0, Decrements = 0;
  // One total a run, in seconds for all the repetitions. Position m belongs to the same run in the
  // three series, which the ratios rely on.
  bench::Serie Assouplies, Naives, Simples;
};

// Over a pass, the place-weeks evaluated left suspect only and impossible, and the weeks of the potential
// violations (the naive side played one evaluation at a time).
void Compter(Naif& ANaif, const Flot& AFlot, uint64_t ACompte[3]) {
  Total inutile;
  ACompte[0] = ACompte[1] = ACompte[2] = 0;
  std::vector<Operation> une;
  // Playing an evaluation alone leaves its flags and potential violations in place after Jouer,
  // where they can be counted; in a whole stream the next evaluation would clear them.
  const auto jouer = [&] {
    ANaif.Jouer(une, inutile);
    for (uint32_t p = 0; p < bp::PlacesSemainePlacee; ++p) {
      const uint64_t i = ANaif.Mot(ANaif.Impossible, p), s = ANaif.Mot(ANaif.Suspecte, p);
      ACompte[0] += static_cast<uint64_t>(std::popcount(s & ~i));
      ACompte[1] += static_cast<uint64_t>(std::popcount(i));
    }
    for (const PotentielleNaive& v : ANaif.Potentielles)
      ACompte[2] += static_cast<uint64_t>(v.Semaines.NombreSemaines());
    une.clear();
  };
  for (const Operation& o : AFlot.Operations) {
    // A new evaluation closes the group gathered so far; the last group is played after the loop.
    if (o.Quoi == Operation::Evaluation && !une.empty()) jouer();
    une.push_back(o);
  }
  if (!une.empty()) jouer();
}

void BM_ValeursPlacesAssouplies(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const bp::Plan plan = bp::Planifier(bp::TailleBench);
  const Donnees violations = Violations();
  Flot flots[2] = {{"forbid stream", Flux(plan, false)}, {"counter stream", Flux(plan, true)}};
  for (Flot& f : flots)
    for (const Operation& o : f.Operations) {
      f.Evaluations += o.Quoi == Operation::Evaluation;
      f.Interdictions += o.Quoi == Operation::Interdiction;
      f.Decrements += o.Quoi == Operation::Decrement;
    }

  // A base with the resources (a class part's class is read from it), its engine state holding the
  // manager, and the set of the two relaxations.
  nv::UniqueObjet<nv::TBaseXiZYV> base(nv::Creer<nv::TBaseXiZYV>(0));
  uint32_t ident = 0;
  gen::CreerRessources(*base, {gen::NbProfs, gen::NbProfsDoubles, gen::NbClasses, bp::PartiesParClasse, gen::NbSalles},
                       ident);
  nv::UniqueObjet<GestionIndexee> gestion(nv::Creer<GestionIndexee>(violations));
  // The engine state receives a plain pointer while the UniqueObjet keeps ownership.
  nv::EtatMoteur(*base).EchangerObjet(nv::TypeObjetMoteur::GestionViolationsCourante, gestion.get());
  std::vector<nv::TAssouplissement*> assouplissements;
  for (const Regle& r : Regles) assouplissements.push_back(nv::Creer<AssouplissementBench>(*base, r));
  nv::UniqueObjet<nv::TJeuDAssouplissements> jeu(nv::Creer<nv::TJeuDAssouplissements>(assouplissements));
  nv::TReservesValeurs& reserves = nv::EtatMoteur(*base).Reserves();

  // Both kinds of values draw on the reserves of the same engine state, and only this one is given
  // the relaxations and the base.
  nv::TValeursPlacesAssouplies valeursAssouplies(gen::GrilleBasePlacee(), reserves, jeu.get(), base.get());
  nv::TValeursPlaces valeursSimples(gen::GrilleBasePlacee(), reserves);
  Nous<nv::TValeursPlacesAssouplies> assouplies(valeursAssouplies);
  Nous<nv::TValeursPlaces> simples(valeursSimples);
  Naif naif(violations);

  for (auto _ : AState) {
    for (int m = 0; m < NbMesures; ++m) {
      for (Flot& f : flots) {
        // New checksums for each run and stream: all three sides add up the same number of passes,
        // so the relaxed and naive totals can be compared directly.
        Total a, n, s;
        double t0 = bench::TempsProcesseur();
        for (int i = 0; i < Repetitions; ++i) assouplies.Jouer(f.Operations, a);
        f.Assouplies.Ajouter(bench::TempsProcesseur() - t0);
        t0 = bench::TempsProcesseur();
        for (int i = 0; i < Repetitions; ++i) naif.Jouer(f.Operations, n);
        f.Naives.Ajouter(bench::TempsProcesseur() - t0);
        t0 = bench::TempsProcesseur();
        for (int i = 0; i < Repetitions; ++i) simples.Jouer(f.Operations, s);
        f.Simples.Ajouter(bench::TempsProcesseur() - t0);
        // Compared outside the timed parts; the plain total below is only kept in use so that its
        // passes cannot be optimised away.
        bench::Comparer(f.Nom, a, n);
        benchmark::DoNotOptimize(s);
      }
    }
  }
  // Takes the manager out of the engine state before the locals go: gestion is declared after base
  // and so destroyed first, and the state would otherwise hold a pointer to a dead object.
  nv::EtatMoteur(*base).EchangerObjet(nv::TypeObjetMoteur::GestionViolationsCourante, nullptr);

  std::printf("Relaxed per-place values, %zu stored and %zu forced violations (min / median / max of %d runs)\n",
              violations.Stockees.size(), violations.Forcees.size(), NbMesures);
  for (size_t i = 0; i < 2; ++i) {
    Flot& f = flots[i];
    uint64_t compte[3];
    // Replays the stream on the reference once the timings are over, so the counting does not
    // weigh on them.
    Compter(naif, f, compte);
    std::printf(
        "%s: %zu operations a pass, %zu evaluations, %zu forbids, %zu counter decrements; %llu place-weeks left "
        "suspect only, %llu impossible, %llu weeks of potential violations\n",
        f.Nom, f.Operations.size(), f.Evaluations, f.Interdictions, f.Decrements,
        static_cast<unsigned long long>(compte[0]), static_cast<unsigned long long>(compte[1]),
        static_cast<unsigned long long>(compte[2]));
    bench::Serie rapports, surcouts;
    for (int m = 0; m < NbMesures; ++m) {
      // The ratios are taken run by run, then summarised. The two read in opposite directions:
      // this one should be high, the overhead below low.
      rapports.Ajouter(f.Naives.Valeurs[m] / f.Assouplies.Valeurs[m]);
      surcouts.Ajouter(f.Assouplies.Valeurs[m] / f.Simples.Valeurs[m]);
    }
    // Turns the seconds of a run into milliseconds a pass: 0.5 s over 10 passes is shown as 50 ms.
    bench::Ligne("  relaxed values, a pass", f.Assouplies, 1e3 / Repetitions, "ms");
    bench::Ligne("  naive reference, a pass", f.Naives, 1e3 / Repetitions, "ms");
    bench::Ligne(i == 0 ? "  (1) naive / relaxed" : "  naive / relaxed", rapports, 1, "x",
                 i == 0 ? bench::Objectif(rapports, 5, false) : std::string("(shown, no goal)"), "%.1f");
    // Divides by the evaluations of all the passes: 0.5 s for 10 passes of 1,000 evaluations gives
    // 50 us.
    bench::Ligne("  relaxed, an evaluation", f.Assouplies, 1e6 / (Repetitions * f.Evaluations), "us");
    bench::Ligne("  plain values, a pass", f.Simples, 1e3 / Repetitions, "ms");
    bench::Ligne("  (2) relaxed / plain", surcouts, 1, "x", bench::Objectif(surcouts, 1.5), "%.2f");
    AState.counters[i == 0 ? "rapport_1" : "rapport_1_compteurs"] = rapports.Mediane();
    AState.counters[i == 0 ? "rapport_2" : "rapport_2_compteurs"] = surcouts.Mediane();
  }
}
// A single iteration, because the body repeats and times itself; a second one would add its runs
// to the same series, while the ratios read only the first three.
BENCHMARK(BM_ValeursPlacesAssouplies)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_valeurs_places_assouplies
