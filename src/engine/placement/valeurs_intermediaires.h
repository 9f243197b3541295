// The counters of one evaluation (`TValeursIntermediaires`) and the cumuls that feed them
// (`TCumulParPlace`), with their pools (`TReservesValeurs`).
//
// A counter table holds one Integer per place and week of the grid and belongs, while an indirect
// constraint works over an evaluation, to one `TValeursPlaces`: lowering a counter below its threshold
// (`Seuil`, 1 here: a counter at 0 or below forbids) forbids that place and week in those values, unless
// the forbid call being notified already made it impossible. A counter is either a number (capacity
// left) or a bit set (one bit per item still free, as a meal service): a bit counter forbids when its
// last bit goes. A cumul adds values per place and week and remembers the courses that gave them, so that
// a later decrement by the cumul names the courses in the way. What goes to every slot of a day is kept
// once for the day (a row of weeks and a list of courses per day), which each place of the day reads
// with its own: a cousin summed on its day writes one row instead of one per slot, and the courses in the
// way of a place are worked out from the two lists only where a decrement falls.
//
// Pools: counter tables are never freed while the pools live: `InstancierValeursIntermediaires` of a
// `TValeursPlaces` attaches a free one with as many places (made when there is none), giving it the
// values' grid, and `LibererValeursIntermediaires` detaches it again; the pool is kept in ascending order
// of places. Cumuls are stacked empty when given back and reused, resized to the grid asked for. A table
// taken from a pool keeps the values of its last use: its user initialises it. The pools of the main
// base are in its engine state (`EtatMoteur(base).Reserves()`); a test makes its own.
//
// Ownership: the pools own every table in them; a counter table only points at its values, and a cumul
// taken from the stack is its user's until given back. Threads: the main thread, no lock.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/bits.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet.h"
#include "engine/domain/tableau_domaine.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/valeurs_places.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TCumulParPlace;
class TMasqueCours;

class TValeursIntermediaires : public TValeursHebdoParPlacePlus {
  NV_CLASSE(TValeursIntermediaires, TValeursHebdoParPlacePlus)
 public:
  explicit TValeursIntermediaires(TValeursPlaces& AValPlaces);
  ~TValeursIntermediaires() override;

  // The values whose places it forbids; nil while free in its pool.
  TValeursPlaces* ValeursPlaces() const { return FValeursPlaces; }
  // The excess is reported divided by 4, rounded up.
  bool DiviserLesDepassements = false;

  // Below the threshold a counter forbids.
  virtual int32_t Seuil(int32_t ASemaine, uint32_t APlace) const;
  // The primitives: lower and test, forbidding in the values without blue range.
  virtual bool DecrementerSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs);
  virtual TypeDomaine DecrementerDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                              TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs);
  // The bits taken out; true (and a forbid) when the counter goes from some bits to none.
  virtual bool RetirerBitsSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno, BitSet ABits);
  virtual TypeDomaine RetirerBitsDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                              TypeGenreDiagnostic AGenreDiagno, BitSet ABits);

  // Saturating additions; the range form does nothing for 0 or no week.
  void IncrementerVal(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
    IncrementerValeur(ASemaine, APlace, AValeur);
  }
  void IncrementerVal(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur) {
    IncrementerValeur(ADomaine, APlace, AValeur);
  }
  void IncrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, int32_t AValeur);
  // The bits joined to each counter of the range on the week.
  void IncrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, BitSet AValeur);

  // Lowered by AValeur: whether the counter fell below its threshold on a week not yet just made
  // impossible (the domain form: those weeks).
  bool DecrementerEtTester(int32_t ASemaine, uint32_t APlace, int32_t AValeur);
  TypeDomaine DecrementerEtTester(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur);

  // --- wrappers: blue range of the values, notified when something was forbidden ---
  bool DecrementerValPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                           std::span<const uint32_t> AGenants = {}, uint32_t APourMat1 = 0, uint32_t APourMat2 = 0);
  TypeDomaine DecrementerValPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                  TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue);
  bool DecrementerVal(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                      int32_t AValeur, const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                      TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, std::span<const uint32_t> AGenants = {},
                      uint32_t APourMat1 = 0, uint32_t APourMat2 = 0);
  TypeDomaine DecrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                             const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
                             TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                             std::span<const uint32_t> AGenants = {}, uint32_t APourMat1 = 0, uint32_t APourMat2 = 0);
  // Each start lowered by the cumul's value there, the cumul's courses in the way.
  bool DecrementerVal(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                      const TCumulParPlace& AValeurs, const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                      TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, uint32_t APourMat1 = 0,
                      uint32_t APourMat2 = 0);
  // As the form above for each week of the domain in turn, without mask, blue range managed: the weeks on
  // which something fell. This class's own primitive walks every week at once and forbids the weeks a
  // start falls on together, grouped by the cumul's courses in the way there; the last week walked apart,
  // so that the just-notified sets end as the week by week walk leaves them. Over more than a few weeks,
  // a start with the weeks, the counter row and the cumul's rows of the start walked before it takes
  // that start's row and falls without walking its weeks again. A derived kind goes week by week.
  TypeDomaine DecrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                             const TCumulParPlace& AValeurs, const TTableauDomaine* AExclus,
                             TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, uint32_t APourMat1 = 0,
                             uint32_t APourMat2 = 0);
  // The same for counters that every start of the range would hold alike: each start's counter is read
  // from ACapacites (element w - 1 for week w) instead of its own row, which is neither read nor written;
  // the falls, reasons, courses in the way and just-notified sets are those the form above leaves after
  // that row was given to every start. A derived kind gets the row written to each start, then the form
  // above.
  TypeDomaine DecrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                             const std::array<int32_t, Semaines>& ACapacites, const TCumulParPlace& AValeurs,
                             const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                             TypeGenreDiagnostic AGenreDiagno, uint32_t APourMat1 = 0, uint32_t APourMat2 = 0);
  bool DecrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                       BitSet AValeur, const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                       TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue);
  TypeDomaine DecrementerBits(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                              const TMasqueCours* AMasque, BitSet AValeur, const TTableauDomaine* AExclus,
                              TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue);
  bool DecrementerValSurPlace(int32_t ASemaine, uint32_t APlace, uint32_t ADuree, const TMasqueCours* AMasque,
                              int32_t AValeur, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    return DecrementerVal(ASemaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno, AGenreDiagno,
                          true);
  }
  TypeDomaine DecrementerValSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                     const TMasqueCours* AMasque, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                                     TypeGenreDiagnostic AGenreDiagno) {
    return DecrementerVal(ADomaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno, AGenreDiagno,
                          true);
  }
  // Lowered and tested; with AAvecInterdiction a fall forbids the course on the place (an occupation
  // also as a peak of occupation).
  bool DecrementerValSurPlaceLimitee(int32_t ASemaine, uint32_t APlace, uint32_t ADuree, const TMasqueCours* AMasque,
                                     int32_t AValeur, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                     std::span<const uint32_t> AGenants, bool AAvecInterdiction);
  // How far the counter is below its threshold: MaxInt for minus infinity. Inline: the relaxations ask
  // it for every week they weigh.
  int32_t ValeurDepassement(int32_t ASemaine, uint32_t APlace) const {
    const int32_t v = GetValeur(ASemaine, APlace);
    const int32_t d = v < MinIntNonAbsorbant ? MaxInt : 1 - v;
    return DiviserLesDepassements ? (d - 1) / 4 + 1 : d;
  }
  // ValeurDepassement of every week at the place, element w - 1 for week w, in one pass over the row: for
  // a relaxation that weighs many weeks of a place.
  std::array<int32_t, Semaines> ValeursDepassement(uint32_t APlace) const {
    std::array<int32_t, Semaines> depassements;
    const int32_t* ligne = LigneValeurs(APlace);
    for (uint32_t i = 0; i < Semaines; ++i) depassements[i] = ligne[i] < MinIntNonAbsorbant ? MaxInt : 1 - ligne[i];
    if (DiviserLesDepassements)
      for (int32_t& d : depassements) d = (d - 1) / 4 + 1;
    return depassements;
  }

 private:
  friend class TReserveVI;
  friend class TValeursPlaces;
  bool DecrementerParCumul(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, const TCumulParPlace& ACumul,
                           const TypeArgsEtendus& AArgs);
  // The walk of the domain forms above over the weeks (this class only), its just-notified sets emptied
  // first; the weeks on which something fell. ACapacites: the counters every start holds (nil: each
  // start's own row, lowered).
  TypeDomaine DecrementerParCumulSurSemaines(const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin,
                                             uint32_t ADuree, const TCumulParPlace& ACumul,
                                             const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno, uint32_t APourMat1, uint32_t APourMat2,
                                             const int32_t* ACapacites = nullptr);
  // What the starts of one walk of DecrementerParCumulSurSemaines share, and its forbids (defined with it).
  struct TMarcheCumul;
  // Both domain forms: the weeks but the last, then the last alone, each notified when something fell;
  // on plain values without a store, one walk of every week with the same outcome.
  TypeDomaine DecrementerParCumulEnDeuxTemps(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                             uint32_t ADuree, const TCumulParPlace& ACumul,
                                             const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno, uint32_t APourMat1, uint32_t APourMat2,
                                             const int32_t* ACapacites);
  // The counters' domain walk: each start takes the weeks of every position of the course landing in
  // the range.
  template <class F>
  TypeDomaine ParcourirPlageDomaine(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                    const TMasqueCours* AMasque, const TTableauDomaine* AExclus, F&& APrimitive);
  template <class F>
  bool SurPlage(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, TypeDiagnostic ACauseDiagno,
                TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, F&& AParcours);
  template <class F>
  TypeDomaine SurPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                       TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                       F&& AParcours);
  void Notifier(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);

  TValeursPlaces* FValeursPlaces = nullptr;
  // The courses of a cumul at the place and week being decremented (kept to be reused).
  TCardinalDynArray FGenantsDuCumul;
};

class TCumulParPlace : public TValeursHebdoParPlace {
  NV_CLASSE(TCumulParPlace, TValeursHebdoParPlace)
 public:
  explicit TCumulParPlace(const TypeInfoGrilleCalcul& AInfoBase);

  const TypeInfoGrilleCalcul& InfoBase() const { return FInfoBase; }
  // An empty cumul of the pools on the grid, and back to them emptied (AInstance nil).
  static TCumulParPlace* Instancier(TReservesValeurs& AReserves, const TypeInfoGrilleCalcul& AInfoBase);
  static void Liberer(TReservesValeurs& AReserves, TCumulParPlace*& AInstance);

  // The place's value of the week: its own, plus its day's (IncrementerJour); 0 for a week outside 1 to 52.
  int32_t GetValeur(int32_t ASemaine, uint32_t APlace) const {
    const int32_t v = TValeursHebdoParPlace::GetValeur(ASemaine, APlace);
    if (FJoursTenus == 0 || !SemaineValide(ASemaine)) return v;
    return Somme(v, LigneJour(APlace)[ASemaine - 1]);
  }
  // The courses recorded for the place and week, ascending.
  TCardinalDynArray GetGenants(uint32_t APlace, int32_t ASemaine) const {
    TCardinalDynArray genants;
    PourChaqueGenant(APlace, [&](uint32_t ANumero, const TypeDomaine& ADomaine) {
      if (ADomaine.Contient(ASemaine)) genants.push_back(ANumero);
    });
    return genants;
  }
  // Each course recorded for the place, ascending, with its weeks there: those of the place's own list
  // and of its day's, a course on both taken once with the weeks of both.
  template <class F>
  void PourChaqueGenant(uint32_t APlace, F&& AVisite) const {
    const TGenant* g = FGenants->Premier(APlace);
    const TGenant* j = FJoursTenus == 0 || FInfoBase.PlacesParJour == 0
                           ? nullptr
                           : FGenantsJours->Premier(APlace / FInfoBase.PlacesParJour);
    while (g || j) {
      if (!j || (g && g->NumeroGenant < j->NumeroGenant)) {
        AVisite(g->NumeroGenant, g->Domaine);
        g = g->GenantSuivant();
      } else if (!g || j->NumeroGenant < g->NumeroGenant) {
        AVisite(j->NumeroGenant, j->Domaine);
        j = j->GenantSuivant();
      } else {
        AVisite(g->NumeroGenant, g->Domaine + j->Domaine);
        g = g->GenantSuivant();
        j = j->GenantSuivant();
      }
    }
  }
  // Every slot of the day not excluded on the week (AGenants: one week set per slot of the day, or nil)
  // gets the value and the course.
  void IncrementerValeursSurJourSaufGenants(int32_t ASemaine, uint32_t AJour, const TTableauDomaine* AGenants,
                                            int32_t AValeur, uint32_t ANumeroCours);
  // The same in two steps, so that a course summed week by week is recorded once per slot: the values
  // of the week alone, then the course on the weeks of ASemaines not excluded at each slot. Together
  // they leave the cumul as the calls above for each week of ASemaines would.
  void IncrementerValeursSurJourSauf(int32_t ASemaine, uint32_t AJour, const TTableauDomaine* AExclus, int32_t AValeur);
  void AjouterGenantSurJourSauf(const TypeDomaine& ASemaines, uint32_t AJour, const TTableauDomaine* AExclus,
                                uint32_t ANumeroCours);
  // The week form of IncrementerValeursSurJourSauf for every week w of ASemaines in turn, its value
  // AValeurs[w - 1].
  void IncrementerValeursSurJourSauf(const TypeDomaine& ASemaines, uint32_t AJour, const TTableauDomaine* AExclus,
                                     const std::array<int32_t, TypeDomaine::SemaineMax>& AValeurs);
  // Every slot of the day, on each week w of ASemaines, gets AValeurs[w - 1] and the course: as the calls
  // above without exclusion, but written once for the day, which each of its places adds to its own
  // values and courses when read.
  void IncrementerJour(const TypeDomaine& ASemaines, uint32_t AJour,
                       const std::array<int32_t, TypeDomaine::SemaineMax>& AValeurs, uint32_t ANumeroCours);
  // The same, every week of ASemaines getting AValeur.
  void IncrementerJour(const TypeDomaine& ASemaines, uint32_t AJour, int32_t AValeur, uint32_t ANumeroCours);

 private:
  friend class TReservesValeurs;
  friend class TValeursIntermediaires;
  void Adapter(const TypeInfoGrilleCalcul& AInfoBase);
  void Vider();

  // The day's values of the place's day (IncrementerJour).
  const int32_t* LigneJour(uint32_t APlace) const {
    return FValeursJours.data() + size_t{APlace / FInfoBase.PlacesParJour} * Semaines;
  }
  uint32_t NombreJours() const;

  TypeInfoGrilleCalcul FInfoBase;
  UniqueObjet<TGenantsParPlace> FGenants;
  // The values and courses given to whole days, a row and a list per day; FJoursTenus: the days that have
  // some (bit per day).
  std::vector<int32_t> FValeursJours;
  UniqueObjet<TGenantsParPlace> FGenantsJours;
  uint64_t FJoursTenus = 0;
};

// The counter tables, in ascending order of places, each attached to its values or free.
class TReserveVI : public TObject {
  NV_CLASSE(TReserveVI, TObject)
 public:
  TReserveVI() { FInstances.reserve(4); }
  // The first free table with as many places as the values, attached to them (with their grid); nil
  // when none is free.
  TValeursIntermediaires* ChercherInstance(TValeursPlaces& AValPlaces);
  // Joins before the first table with more places.
  void AjouterInstance(UniqueObjet<TValeursIntermediaires> AInstance);
  void Vider() { FInstances.clear(); }
  // Every table attached to the values becomes free (the values are going).
  void DetacherDe(const TValeursPlaces& AValPlaces);
  uint32_t Nombre() const { return static_cast<uint32_t>(FInstances.size()); }
  uint32_t NombreAttachees() const;

 private:
  std::vector<UniqueObjet<TValeursIntermediaires>> FInstances;
};

// The pools of one engine.
class TReservesValeurs {
 public:
  TReservesValeurs() = default;
  TReservesValeurs(const TReservesValeurs&) = delete;
  TReservesValeurs& operator=(const TReservesValeurs&) = delete;
  ~TReservesValeurs();

  TReserveVI ReserveValeursIntermediaires;
  // The relaxed counters (engine/placement/valeurs_places_assouplies.h), apart: a plain table is never
  // handed to relaxed values, nor a relaxed one to plain values.
  TReserveVI ReserveValeursIntermediairesAssouplies;

  uint32_t NombreCumulsLibres() const { return static_cast<uint32_t>(FPileCumulsLibres.size()); }
  // Cumuls the pools have made so far (a reused one is not counted again).
  uint32_t NombreCumulsCrees() const { return FCumulsCrees; }

 private:
  friend class TCumulParPlace;
  std::vector<UniqueObjet<TCumulParPlace>> FPileCumulsLibres;
  uint32_t FCumulsCrees = 0;
};

}  // namespace nv
