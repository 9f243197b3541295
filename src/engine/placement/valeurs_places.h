// What the evaluation of one course found over the week grid (`TValeursPlaces`): for every start place
// and every week of the year whether the course may start there (possible), may start there only by
// breaking a relaxable rule (suspect) or not at all (impossible), with a cost, the reasons and the placed
// courses in the way. The course constraints write into it through the forbids (`Interdire...`) and the
// costs (`Incrementer...`); the evaluation and the placement tools read it back.
//
// Values: one Integer per place and week, with saturating additions where 2147483647 (`MaxInt`) is plus
// infinity and -2147483647 minus infinity; minus infinity absorbs, plus infinity does not, and a sum that
// falls below -2147483646 stops there (a saturated negative value is not minus infinity).
//
// Week sets: one 64-bit word per place for the impossible, suspect, just-impossible and just-suspect weeks;
// a forbid over a domain is a few word operations. The reasons are kept per place as one week set per
// cause, so that a cause over a domain is one word operation too, and read back per week or domain. In
// these values themselves every forbidden week is both impossible and suspect (impossible within suspect);
// a relaxed kind of values (derived, overriding the two forbid primitives) may make a week suspect only.
// The just-notified sets hold what the forbid call being notified made impossible or suspect: they are
// emptied at the start of every forbid that manages the blue range (only the places touched since the
// last emptying are cleared).
//
// Range walks: a range of places [ADebut, AFin] of one day, for a course of ADuree places, is met by the
// start places from max(first place of the day, ADebut - ADuree + 1) to min(AFin, first place of the next
// day - ADuree), the starts at which such a course overlaps the range and ends inside its day (ADuree 0:
// the places of the range themselves). With a course mask, each start only takes the weeks of the
// first position of the course landing in the range; exclusions (one week set per place of the day) are
// left out, unless over-diagnosis is on. The mask's table is a scratch row of the values, rebuilt by each
// walk that needs it: a primitive that throws leaves nothing to free.
//
// Validity: an evaluation closed by `ValiderSurContexte` describes what it evaluated (`CoursEvalue`); a
// later request for the same course, weeks and inactive diagnostics may reuse it; `InvaliderSaufCours`
// and every new `Initialiser` make it stale for other courses.
//
// Ownership: the values own their week sets, reasons and blocking courses; the diagnostics store and the
// context are only pointed at during an evaluation. The counters they hand out come from the pools they
// were made with (engine/placement/valeurs_intermediaires.h) and go back there. The engine's own values
// (`ValeursPlacesCourantes`) are a slot of the engine state of the main base, nil until the relaxation set
// is built. Places and weeks are not checked (places within the grid, weeks 1 to 52: another week number
// is never in a set). Threads: the main thread; evaluations are not re-entrant.
#pragma once

#include <algorithm>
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
#include "engine/placement/masque_cours.h"
#include "engine/placement/types_moteur.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TBaseXiZYV;
class TContexteContraintes;
class TMasqueCours;
class TReservesValeurs;
class TValeursIntermediaires;
class TViolable;

// Plus infinity of the engine's values; minus infinity is -MaxInt.
inline constexpr int32_t MaxInt = 2147483647;
// Where a saturated negative sum stops.
inline constexpr int32_t MinIntNonAbsorbant = -MaxInt + 1;

// --- one Integer per place and week ---------------------------------------------------------------------

class TValeursHebdoParPlace : public TObject {
  NV_CLASSE(TValeursHebdoParPlace, TObject)
 public:
  static constexpr uint32_t Semaines = TypeDomaine::SemaineMax;

  explicit TValeursHebdoParPlace(uint32_t ANbPlaces);

  uint32_t NombrePlaces() const { return FNombrePlaces; }
  // 0 for a week outside 1 to 52.
  int32_t GetValeur(int32_t ASemaine, uint32_t APlace) const {
    return SemaineValide(ASemaine) ? FValeurs[Indice(ASemaine, APlace)] : 0;
  }

  // The place's values, element w - 1 for week w, as they stand.
  const int32_t* LigneValeurs(uint32_t APlace) const { return Ligne(APlace); }

  virtual void AffecterValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur);
  virtual void AffecterValeur(int32_t ASemaine, uint32_t APlace, int32_t AValeur);
  // The place's values of weeks 1 to 52 at once, as they stand: a derived kind's AffecterValeur is not
  // called.
  void AffecterLigne(uint32_t APlace, const std::array<int32_t, Semaines>& AValeurs) {
    std::copy(AValeurs.begin(), AValeurs.end(), Ligne(APlace));
  }
  // The lanes of a row for the weeks of the domain: element w - 1 all ones when week w is in it, 0 when not.
  static std::array<int32_t, Semaines> CouloirsDomaine(const TypeDomaine& ADomaine);
  // Every place: the value on the weeks of the domain, 0 on the others.
  virtual void InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine);

  // The saturating addition; the domain form does nothing for 0 or an empty domain.
  void IncrementerValeur(int32_t ASemaine, uint32_t APlace, int32_t AValeur);
  void IncrementerValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur);
  // The saturating addition of AValeurs[w - 1] to each week w of the word (bit w) at the place: the
  // additions of many weeks of one row, written once.
  void IncrementerValeurs(uint64_t ASemaines, uint32_t APlace, const std::array<int32_t, Semaines>& AValeurs);
  // Every value back to 0: only the rows written since the last emptying are cleared, from the first
  // week any of them was written on to the last.
  void Vider();
  // Whether the place's row was written since the last emptying: one that was not holds 0 on every week.
  bool LigneEcrite(uint32_t APlace) const { return (FLignesEcrites[APlace >> 6] >> (APlace & 63) & 1) != 0; }
  // The mean over the weeks of the domain, the sum saturating and stopping at an infinity; 0 without week.
  int32_t ValeurMoyenne(const TypeDomaine& ADomaine, uint32_t APlace) const;
  // The weeks of a domain listed once, for the means of many places over one domain.
  struct TypeSemainesListees {
    explicit TypeSemainesListees(const TypeDomaine& ADomaine);
    TypeDomaine Domaine;
    std::array<uint8_t, Semaines> Indices{};  // w - 1 for each week w of the domain, ascending
    uint32_t Nombre = 0;
  };
  // ValeurMoyenne(ASemaines.Domaine, APlace): read week by week through the list when the domain has
  // few weeks, by the domain's words otherwise.
  int32_t ValeurMoyenne(const TypeSemainesListees& ASemaines, uint32_t APlace) const;
  // The greatest over the weeks of the domain (MaxInt as soon as met); -2147483648 without week.
  int32_t ValeurMax(const TypeDomaine& ADomaine, uint32_t APlace) const;

  // v + AValeur by the engine's rule.
  static constexpr int32_t Somme(int32_t v, int32_t AValeur) {
    if (AValeur == 0 || v == -MaxInt) return v;
    if (AValeur > 0) return v >= MaxInt - AValeur ? MaxInt : v + AValeur;
    return v <= -MaxInt - AValeur ? MinIntNonAbsorbant : v + AValeur;
  }

 protected:
  static constexpr bool SemaineValide(int32_t ASemaine) { return ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax; }
  size_t Indice(int32_t ASemaine, uint32_t APlace) const { return size_t{APlace} * Semaines + (ASemaine - 1); }
  // The place's row to write (noted for the emptying): a writer reaches no other row through it. The
  // second form is for a writer that writes only the weeks of the word (bit w for week w).
  int32_t* Ligne(uint32_t APlace) { return Ligne(APlace, ~uint64_t{0}); }
  int32_t* Ligne(uint32_t APlace, uint64_t ASemaines) {
    NoterLigneEcrite(APlace);
    FSemainesEcrites |= ASemaines;
    return FValeurs.data() + size_t{APlace} * Semaines;
  }
  const int32_t* Ligne(uint32_t APlace) const { return FValeurs.data() + size_t{APlace} * Semaines; }
  // New places get rows of zeros.
  void Redimensionner(uint32_t ANbPlaces);

 private:
  void NoterLigneEcrite(uint32_t APlace) { FLignesEcrites[APlace >> 6] |= uint64_t{1} << (APlace & 63); }
  void NoterToutEcrit() {
    std::fill(FLignesEcrites.begin(), FLignesEcrites.end(), ~uint64_t{0});
    FSemainesEcrites = ~uint64_t{0};
  }

  uint32_t FNombrePlaces = 0;
  std::vector<int32_t> FValeurs;
  // The rows written since the last emptying, a bit per place (bits past the last place may be set), and
  // the weeks any of them was written on (bit w for week w; other bits may be set).
  std::vector<uint64_t> FLignesEcrites;
  uint64_t FSemainesEcrites = 0;
};

// With the grid figures, one row per place of the week, and the range walks over them.
class TValeursHebdoParPlacePlus : public TValeursHebdoParPlace {
  NV_CLASSE(TValeursHebdoParPlacePlus, TValeursHebdoParPlace)
 public:
  explicit TValeursHebdoParPlacePlus(const TypeInfoGrilleCalcul& AInfoBase);

  const TypeInfoGrilleCalcul& InfoBase() const { return FInfoBase; }
  bool AvecSurdiagnostic() const { return FAvecSurdiagnostic; }

  // The start places of a course of ADuree places meeting the range: from DebutPlage(ADebut) to
  // FinPlage(AFin); none when the second is below the first.
  int64_t DebutPlage(uint32_t ADebut, uint32_t ADuree) const;
  int64_t FinPlage(uint32_t AFin, uint32_t ADuree) const;

 protected:
  // Per place of the day of ADebut, from its first place: the weeks of W of the first position of the
  // course that lands in [ADebut, AFin] from that start (`DomainesMasqueParDebut`); ATable becomes
  // PlacesParJour elements.
  void DomainesMasqueParDebut(const TypeDomaine& W, uint32_t ADebut, const TMasqueCours& AMasque, uint32_t ADuree,
                              uint32_t AFin, std::vector<TypeDomaine>& ATable) const;

  // The range walk: APrimitive(week, place) -> bool for each start place whose weeks hold the week; the
  // answer is whether one answered true.
  template <class F>
  bool ParcourirPlage(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                      const TTableauDomaine* AExclus, F&& APrimitive);
  // APrimitive(weeks, place) -> TypeDomaine for each start place with its weeks; the answer is the union.
  template <class F>
  TypeDomaine ParcourirPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                             const TMasqueCours* AMasque, const TTableauDomaine* AExclus, F&& APrimitive);

  TypeInfoGrilleCalcul FInfoBase;
  bool FAvecSurdiagnostic = false;
  // The mask table of the walk under way (a walk's primitives never walk the same values again).
  std::vector<TypeDomaine> FTableMasque;
};

// The extra arguments a forbid or a decrement hands to the primitives.
struct TypeArgsEtendus {
  int32_t Integer = 0;  // the amount a counter loses
  uint32_t Mat1 = 0;    // the subjects of the reason, 0 when none
  uint32_t Mat2 = 0;
  std::span<const uint32_t> Genants;  // the courses in the way
};

// What the stored evaluation evaluated.
struct TypeCoursEvalue {
  uint32_t Numero = 0;       // 0: none
  uint32_t PlaceUnique = 0;  // PlacesParSemaine or more: every place
  uint32_t JourUnique = 0;
  TypeDomaine Domaine;
  TypeDiagnostics DiagnosticsNonAppliques;
};

class TValeursPlaces : public TValeursHebdoParPlacePlus {
  NV_CLASSE(TValeursPlaces, TValeursHebdoParPlacePlus)
 public:
  // Counters are taken from and given back to the pools.
  TValeursPlaces(const TypeInfoGrilleCalcul& AInfoBase, TReservesValeurs& AReserves);
  // On the grid and pools of the model; nothing else is taken.
  explicit TValeursPlaces(const TValeursPlaces& AModele);
  ~TValeursPlaces() override;
  TValeursPlaces& operator=(const TValeursPlaces&) = delete;

  const TTableauDomaine& PlacesImpossibles() const { return FPlacesImpossibles; }
  const TTableauDomaine& PlacesSuspectes() const { return FPlacesSuspectes; }
  const TTableauDomaine& PlacesJusteImpossibles() const { return FPlacesJusteImpossibles; }
  const TTableauDomaine& PlacesJusteSuspectes() const { return FPlacesJusteSuspectes; }
  const TGenantsParPlace& GenantsParPlace() const { return FGenantsParPlace; }
  const TGenantsCollectifsParPlace& GenantsCollectifsParPlace() const { return FGenantsCollectifsParPlace; }
  TDiagnostics* Diagnostics() const { return FDiagnostics; }
  TReservesValeurs& Reserves() const { return FReserves; }
  bool AvecSurdiagnosticSiActif() const { return FAvecSurdiagnosticSiActif; }

  // The evaluation under way (nil outside one) and the description of the stored one.
  const TContexteContraintes* Contexte = nullptr;
  TypeCoursEvalue CoursEvalue;

  // --- life ---
  // A new evaluation: everything emptied, the context and store attached (the store initialised), the
  // last d - 1 places of each day forbidden out of the grid on the weeks for a course of d places.
  virtual void Initialiser(const TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                           const TypeDomaine& ADomaine, bool AAvecSurDiagnostic);
  // For values that evaluate one course again and again on the same weeks (the arrangements of a
  // father's children): the first store-less Initialiser after this keeps the state it leaves, and each
  // later one for a course of the same duration on the same weeks, with the same over-diagnosis, puts
  // that state back instead of emptying every place and forbidding the out-of-grid places again. Plain
  // values only: a derived kind initialises as always. False forgets the state kept.
  void GarderEtatInitial(bool AGarder);
  // The violable of the constraint whose forbids follow (nil: none). Relaxed values weigh those forbids
  // against it; these values make every forbidden week impossible and ignore it.
  virtual void SetContrainteViolable(TViolable* /*AViolable*/) {}
  // Over-diagnosis on or off (it is on only when the evaluation allowed it).
  void ActiverSurdiagnostic(bool AVal) { FAvecSurdiagnostic = AVal && FAvecSurdiagnosticSiActif; }
  // The sets, reasons, blocking courses, values and description of the source; the just-notified sets
  // emptied. Not the grid, store, context or over-diagnosis.
  virtual void Copier(const TValeursPlaces& ASource);
  // One place of another evaluation on the weeks of the domain: the mean value, the sets within the
  // domain, the reasons of every week and the blocking courses.
  void CopierValeursDe(const TValeursPlaces& ASource, const TypeDomaine& ADomaine, uint32_t APlace) {
    CopierValeursDe(ASource, ADomaine, APlace, ASource.ValeurMoyenne(ADomaine, APlace));
  }
  // The same, the source's mean on the domain at the place already read.
  void CopierValeursDe(const TValeursPlaces& ASource, const TypeDomaine& ADomaine, uint32_t APlace, int32_t AMoyenne);

  // --- validity of a stored evaluation ---
  void ValiderSurContexte();
  void InvaliderSaufCours(uint32_t ANumeroCoursPlace);
  bool EstValidePourCoursSurToutesPlaces(TBaseXiZYV& ABase, uint32_t ANumeroCoursAEvaluer, const TypeDomaine& ADomaine,
                                         const TypeDiagnostics& ADiagnosticsNonAppliques) const;
  bool EstValidePourCoursSurPlaceUnique(TBaseXiZYV& ABase, uint32_t ANumeroCoursAEvaluer, const TypeDomaine& ADomaine,
                                        const TypeDiagnostics& ADiagnosticsNonAppliques, uint32_t APlaceUnique) const;

  // --- counters ---
  // A free counter table of the pools attached to these values, or a new one.
  virtual TValeursIntermediaires* InstancierValeursIntermediaires();
  // Back to the pool, free; AVI becomes nil.
  void LibererValeursIntermediaires(TValeursIntermediaires*& AVI);
  // Every counter table of the pools freed.
  virtual void ViderValeursIntermediaires();

  // --- costs (never a forbid) ---
  bool IncrementerSemainePlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                               TypeGenreDiagnostic AGenreDiagno);
  TypeDomaine IncrementerDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                      TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  void IncrementerPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno) {
    IncrementerSemainePlace(ASemaine, APlace, AValeur, ACauseDiagno, AGenreDiagno);
  }
  void IncrementerPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno) {
    IncrementerDomainePlace(ADomaine, APlace, AValeur, ACauseDiagno, AGenreDiagno);
  }
  void Incrementer(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                   int32_t AValeur, const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                   TypeGenreDiagnostic AGenreDiagno);
  void Incrementer(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                   const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
                   TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  void IncrementerSurPlace(int32_t ASemaine, uint32_t APlace, uint32_t ADuree, const TMasqueCours* AMasque,
                           int32_t AValeur, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    Incrementer(ASemaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno, AGenreDiagno);
  }
  void IncrementerSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree, const TMasqueCours* AMasque,
                           int32_t AValeur, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    Incrementer(ADomaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno, AGenreDiagno);
  }

  // --- forbids (nothing for DiagAucun) ---
  // The primitives: the week (or weeks) impossible and suspect, just so, with the reason, the courses in
  // the way (one: alone; several: together) and the store told. The domain form answers its domain.
  virtual bool InterdireSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                     TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs);
  virtual TypeDomaine InterdireDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                            TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs);

  bool InterdirePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                      bool AGererPlageBleue, std::span<const uint32_t> AGenants = {}, uint32_t APourMat1 = 0,
                      uint32_t APourMat2 = 0);
  TypeDomaine InterdirePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                             TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                             std::span<const uint32_t> AGenants = {}, uint32_t APourMat1 = 0, uint32_t APourMat2 = 0);
  bool Interdire(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                 const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                 bool AGererPlageBleue, std::span<const uint32_t> AGenants = {}, uint32_t APourMat1 = 0,
                 uint32_t APourMat2 = 0);
  TypeDomaine Interdire(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                        const TMasqueCours* AMasque, const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                        std::span<const uint32_t> AGenants = {}, uint32_t APourMat1 = 0, uint32_t APourMat2 = 0);
  // Interdire on the place as a range of one, blue range managed.
  bool InterdireSurPlace(int32_t ASemaine, uint32_t APlace, uint32_t ADuree, const TMasqueCours* AMasque,
                         TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                         std::span<const uint32_t> AGenants = {}) {
    return Interdire(ASemaine, APlace, APlace, ADuree, AMasque, nullptr, ACauseDiagno, AGenreDiagno, true, AGenants);
  }
  TypeDomaine InterdireSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                const TMasqueCours* AMasque, TypeDiagnostic ACauseDiagno,
                                TypeGenreDiagnostic AGenreDiagno, std::span<const uint32_t> AGenants = {}) {
    return Interdire(ADomaine, APlace, APlace, ADuree, AMasque, nullptr, ACauseDiagno, AGenreDiagno, true, AGenants);
  }
  // InterdireSurPlace on each place APremiere + i whose weeks ADomaines[i] are not empty, place after
  // place, with the same outcome. Without a store to tell, these plain values (not a derived kind)
  // forbid each start place once, on the weeks the places it meets give it, and end with the last
  // place's own forbid, which leaves the just-notified sets as the sequence does.
  void InterdireSurPlaces(std::span<const TypeDomaine> ADomaines, uint32_t APremiere, uint32_t ADuree,
                          const TMasqueCours* AMasque, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  // The domain primitive itself, with the subjects: no test of the cause, no blue range.
  TypeDomaine InterdireBrut(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                            TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AMatieres) {
    return InterdireDomainePlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, &AMatieres);
  }
  // Every start place of the range but ADebut, each on its masked weeks; the store told of the range.
  void InterdireSurPlageCoursPermutable(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                        const TMasqueCours& AMasque, TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno);
  void ViderPlacesJusteNotifiees();
  // The just-notified sets kept on the weeks of ASemaines only, the places left with none no longer
  // noted (the others in the order they were noted): what emptying them and forbidding again on those
  // weeks alone would leave.
  void GarderPlacesJusteNotifiees(const TypeDomaine& ASemaines);
  // The places of the range get the reason on the weeks on which every start covering them was just
  // made impossible (and, in the relaxed store, only suspect).
  void NotifierPlageBleue(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                          TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);

  // --- reading ---
  bool Possible(int32_t ASemaine, uint32_t APlace) const { return !FPlacesImpossibles.Present(APlace, ASemaine); }
  // False for an empty domain.
  bool Possible(const TypeDomaine& ADomaine, uint32_t APlace) const {
    return !ADomaine.EstVide() && !FPlacesImpossibles.GetDomaine(APlace).Rencontre(ADomaine);
  }
  bool PossibleSansAssouplissement(int32_t ASemaine, uint32_t APlace) const {
    return !FPlacesSuspectes.Present(APlace, ASemaine);
  }
  // True for an empty domain.
  bool PossibleSansAssouplissement(const TypeDomaine& ADomaine, uint32_t APlace) const {
    return !FPlacesSuspectes.GetDomaine(APlace).Rencontre(ADomaine);
  }
  uint32_t NombrePlacesPossibles(const TypeDomaine& ADomaine) const;
  TypeDomaine DomaineImpossible(uint32_t APlace) const { return FPlacesImpossibles.GetDomaine(APlace); }
  // The weeks usable only with a relaxation.
  TypeDomaine DomaineAssoupli(uint32_t APlace) const {
    return FPlacesSuspectes.GetDomaine(APlace) - FPlacesImpossibles.GetDomaine(APlace);
  }
  // The every-week domain of the frequency domains, less the impossible weeks.
  TypeDomaine DomainePossible(const std::array<TypeDomaine, 3>& ADomainesFrequencesBase, uint32_t APlace) const;
  // The reasons of the place over the weeks, the meal rule applied.
  TypeDiagnostics DiagnosticsALaPlace(uint32_t APlace, const TypeDomaine& ADomaine) const;
  TypeDiagnostics DiagnosticsSemainePlace(int32_t ASemaine, uint32_t APlace) const;
  // The weeks of one reason at the place.
  TypeDomaine DomaineDuDiagnostic(uint32_t APlace, TypeDiagnostic ADiagnostic) const {
    return TypeDomaine::DepuisValeur(FRaisons[IndiceRaison(APlace, ADiagnostic)]);
  }

  // The weeks on which the course can still be evaluated at the place, or the best over the grid.
  TypeDomaine DomainePourEvaluation(TBaseXiZYV& ABase, uint32_t APlace, const TypeDomaine& ADomaineEvaluation,
                                    bool AEstQuinzaine, uint32_t ANumeroCalendrier, bool AFractionnable) const;
  TypeDomaine DomainePourEvaluation(TBaseXiZYV& ABase, const TypeDomaine& ADomaineEvaluation, bool AEstQuinzaine,
                                    uint32_t ANumeroCalendrier, bool AFractionnable) const;

 protected:
  // For the primitives of a derived kind: the weeks joining each set at the place (the just-notified
  // ones recorded for the next emptying), the reason, the courses in the way and the store.
  void AjouterImpossibles(const TypeDomaine& ADomaine, uint32_t APlace);
  void AjouterSuspectes(const TypeDomaine& ADomaine, uint32_t APlace);
  // Both at once, the place noted once: AImpossibles joins the impossible sets, ASuspectes the suspect ones.
  void AjouterImpossiblesEtSuspectes(const TypeDomaine& AImpossibles, const TypeDomaine& ASuspectes, uint32_t APlace);
  void AjouterRaison(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno) {
    const uint64_t mot = ADomaine.ValeurMasquee();
    if (ACauseDiagno == TypeDiagnostic::DiagAucun || mot == 0) return;
    const auto d = static_cast<size_t>(ACauseDiagno);
    FRaisons[IndiceRaison(APlace, ACauseDiagno)] |= mot;
    FCausesPresentes[APlace][d / 64] |= uint64_t{1} << (d % 64);
  }
  void AjouterGenants(const TypeDomaine& ADomaine, uint32_t APlace, std::span<const uint32_t> AGenants);
  // The walk of `Interdire` over weeks: each start place of the range forbidden by the domain primitive, in
  // order (answers the union). A derived kind may forbid the range in one pass of its own, with the same
  // outcome place after place.
  virtual TypeDomaine InterdirePlageDomaine(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                            uint32_t ADuree, const TMasqueCours* AMasque,
                                            const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                            TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs);

  TDiagnostics* FDiagnostics = nullptr;
  bool FAvecSurdiagnosticSiActif = false;
  // Set while a derived kind forbids ranges over weeks through its own `InterdirePlageDomaine` (otherwise
  // `Interdire` walks the range in place).
  bool FPlageDerivee = false;
  // Set while a derived kind's domain primitive is the plain one: the walk of `Interdire` calls it without
  // dispatch.
  bool FPrimitiveSimple = false;

 private:
  static size_t IndiceRaison(uint32_t APlace, TypeDiagnostic ADiagnostic) {
    return size_t{APlace} * NombreDiagnostics + static_cast<size_t>(ADiagnostic);
  }
  // AAction(cause) for each cause present at the place.
  template <class F>
  void PourChaqueCause(uint32_t APlace, F&& AAction) const;
  void ViderRaisons(uint32_t APlace) {
    if ((FCausesPresentes[APlace][0] | FCausesPresentes[APlace][1]) != 0) ViderRaisonsPresentes(APlace);
  }
  void ViderRaisonsPresentes(uint32_t APlace);
  void NoterJuste(uint32_t APlace);
  // The walk of `Interdire` over weeks for a derived kind that asked for its own (`FPlageDerivee`) or whose
  // primitive is the plain one (`FPrimitiveSimple`).
  TypeDomaine InterdirePlageDerivee(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                    const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                    const TypeArgsEtendus& AArgs);

  // What a store-less Initialiser left beyond the emptying, kept for the next ones (GarderEtatInitial):
  // the four week sets and the causes whole, the just-notified list, and the reasons' words set.
  struct TypeEtatInitial {
    explicit TypeEtatInitial(uint32_t APlaces)
        : Impossibles(APlaces), Suspectes(APlaces), JusteImpossibles(APlaces), JusteSuspectes(APlaces) {}
    bool Connu = false;
    uint32_t Duree = 0;
    TypeDomaine Domaine;
    bool AvecSurDiagnostic = false;
    TTableauDomaine Impossibles, Suspectes, JusteImpossibles, JusteSuspectes;
    std::vector<uint32_t> PlacesJustesNotees;
    std::vector<uint8_t> PlaceJusteNotee;
    std::vector<std::array<uint64_t, 2>> CausesPresentes;
    std::vector<std::pair<size_t, uint64_t>> Raisons;  // index in FRaisons, week set
  };
  // Whether the initialisation can start from the state kept, and the keeping of it.
  bool RepartirDeLEtatInitial(uint32_t ADuree, const TypeDomaine& ADomaine, bool AAvecSurDiagnostic);
  void NoterEtatInitial(uint32_t ADuree, const TypeDomaine& ADomaine, bool AAvecSurDiagnostic);

  TReservesValeurs& FReserves;
  std::unique_ptr<TypeEtatInitial> FEtatInitial;  // nil unless kept
  TTableauDomaine FPlacesImpossibles;
  TTableauDomaine FPlacesSuspectes;
  TTableauDomaine FPlacesJusteImpossibles;
  TTableauDomaine FPlacesJusteSuspectes;
  // The places of the just-notified sets touched since their last emptying, and whether each is listed.
  std::vector<uint32_t> FPlacesJustesNotees;
  std::vector<uint8_t> FPlaceJusteNotee;
  // Per place, one week set per cause (the raw 64-bit words), and the causes present (bit d of word
  // d / 64): only those words are ever non-zero, so emptying and copying touch only them.
  std::vector<uint64_t> FRaisons;
  std::vector<std::array<uint64_t, 2>> FCausesPresentes;
  TGenantsParPlace FGenantsParPlace;
  TGenantsCollectifsParPlace FGenantsCollectifsParPlace;
  // The weeks of each start place gathered by InterdireSurPlaces (a scratch row, one word per place).
  std::vector<uint64_t> FSemainesParDebut;
};

// The engine's values of the main base (nil until the relaxation set is built).
TValeursPlaces* ValeursPlacesCourantes();

// --- range walks ----------------------------------------------------------------------------------------

template <class F>
bool TValeursHebdoParPlacePlus::ParcourirPlage(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                               const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                                               F&& APrimitive) {
  const int64_t s = DebutPlage(ADebut, ADuree), e = FinPlage(AFin, ADuree);
  if (e < s) return false;
  if (FAvecSurdiagnostic) AExclus = nullptr;
  if (AExclus && AExclus->GetNombreElements() == 0) AExclus = nullptr;
  const uint32_t debutJour = PremierePlaceDuJour(FInfoBase, ADebut);
  TypeDomaine semaine;
  semaine.Inclure(ASemaine);
  const bool avecTable = AMasque && ADebut != AFin;
  if (avecTable) DomainesMasqueParDebut(semaine, ADebut, *AMasque, ADuree, AFin, FTableMasque);
  const std::vector<TypeDomaine>& table = FTableMasque;
  bool resultat = false;
  for (int64_t p = s; p <= e; ++p) {
    const auto place = static_cast<uint32_t>(p);
    if (AExclus && AExclus->Present(place - debutJour, ASemaine)) continue;
    if (AMasque) {
      const TypeDomaine m = avecTable ? table[place - debutJour] : semaine * AMasque->GetDomaine(AFin - place);
      if (!m.Contient(ASemaine)) continue;
    }
    if (APrimitive(ASemaine, place)) resultat = true;
  }
  return resultat;
}

template <class F>
TypeDomaine TValeursHebdoParPlacePlus::ParcourirPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                      uint32_t ADuree, const TMasqueCours* AMasque,
                                                      const TTableauDomaine* AExclus, F&& APrimitive) {
  TypeDomaine resultat;
  if (ADomaine.EstVide()) return resultat;
  const int64_t s = DebutPlage(ADebut, ADuree), e = FinPlage(AFin, ADuree);
  if (e < s) return resultat;
  if (FAvecSurdiagnostic) AExclus = nullptr;
  if (AExclus && AExclus->GetNombreElements() == 0) AExclus = nullptr;
  const uint32_t debutJour = PremierePlaceDuJour(FInfoBase, ADebut);
  const bool avecTable = AMasque && ADebut != AFin;
  if (avecTable) DomainesMasqueParDebut(ADomaine, ADebut, *AMasque, ADuree, AFin, FTableMasque);
  const std::vector<TypeDomaine>& table = FTableMasque;
  for (int64_t p = s; p <= e; ++p) {
    const auto place = static_cast<uint32_t>(p);
    TypeDomaine w = ADomaine;
    if (AMasque) w = avecTable ? table[place - debutJour] : ADomaine * AMasque->GetDomaine(AFin - place);
    if (AExclus) w = w - AExclus->GetDomaine(place - debutJour);
    if (w.EstVide()) continue;
    resultat = resultat + APrimitive(w, place);
  }
  return resultat;
}

}  // namespace nv
