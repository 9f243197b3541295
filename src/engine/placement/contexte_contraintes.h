// What one evaluation request says: the course evaluated (number, duration, urgency, single place), the
// resource evaluated or to be replaced, the options and the diagnostics switched off
// (`TContexteContraintes`, common to the course and the parents'-meeting constraint sets); for a course
// (`TContexteContraintesCours`) also its parentage and father, its week kind, single day and weeks, its
// site, its mask, the subjects taken into account, the cousins to leave out, the half-day and meal records
// of each day and week, and the table of the places each cousin blocks.
//
// The table of blocking places (`TTablePlacesOuCousinGenant`): for a cousin seen through one resource of
// the evaluated course, element k of its week-set array holds the weeks on which the evaluated course,
// started at slot k of a day, collides with the cousin. The evaluation opens it, fills it while it walks
// the cousins (`RechercherPlacesGenantes...`, with the course-resource relation table on the relation that
// led to the cousin) and reads it back per course and relation (`AccederPlacesGenantes...`, then
// `Genants`); the window is the entry read last. Copies of a context share the table; the context that
// opened it closes it, and a copy then sees it closed and empty. The week-set arrays are the table's: it
// keeps them, and its entries' storage, from one opening to the next (a context that opens again a
// table no copy shares reuses it), so that a warm evaluation allocates nothing for them; an entry or
// the window points at one of them while the table stays open. The children of a father that hold a
// resource, which the search reads for a father cousin and for the evaluated father, are kept from one
// evaluation to the next while the tables the resource queries read hold their change stamps.
//
// The half-day records' per-start entries are lists the context keeps (`NouvellesEntreesDJ`), from one
// evaluation to the next, so that the days and weeks alike show one list and a warm evaluation allocates
// nothing for them; emptying the records makes every list free again. A copy takes lists of its own. The
// records are written through the context (`InfoDJ`, or those an emptying keeps), which notes the weeks of
// each day written since they were last emptied: an emptying empties those and leaves the others alone.
//
// Ownership: a context owns its precalculated room counts and its half-day lists; the cousins to ignore
// and the mask are the constraint set's, only pointed at. Copies share the subjects' storage (a `TypeTableauIndices`
// record). No process-wide state: the blocking-places search hands its context to its walks. Threads: the thread that
// works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "core/associations.h"
#include "core/domaine.h"
#include "core/objet.h"
#include "core/tableau_indices.h"
#include "engine/domain/tableau_domaine.h"
#include "engine/placement/cle_tables.h"
#include "engine/placement/types_moteur.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TBaseXiZYV;
class TMasqueCours;
struct TypeCours;
struct TypeRelationCoursRessource;

struct TypeCoursAEvaluer {
  uint32_t Numero = 0;  // the course or meeting number
  uint32_t Duree = 0;   // places
  int32_t NonUrgence = 0;
  // The only place evaluated with oeAvecPlaceUnique; PlacesParSemaine for every place.
  uint32_t PlaceUnique = 0;
};

struct TypeRessourceContexte {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
};

class TContexteContraintes : public TObject {
  NV_CLASSE(TContexteContraintes, TObject)
 public:
  // Every field zero.
  TContexteContraintes() = default;
  explicit TContexteContraintes(const TypeInfoGrilleCalcul& AInfoBase) : InfoBase(AInfoBase) {}

  const TypeDiagnostics& DiagnosticsInactifs() const { return FDiagnosticsInactifs; }
  // Those that can never be switched off are taken out.
  void SetDiagnosticsInactifs(const TypeDiagnostics& ADiagnostics) {
    FDiagnosticsInactifs = DiagnosticsInactifsEffectifs(ADiagnostics);
  }

  // The grid figures, options, course and resources zeroed; the inactive diagnostics kept.
  void Vider();
  virtual void Copier(const TContexteContraintes& AModele);
  // Whether the display shows partial colours for the course.
  virtual bool AvecCouleursPartielles(uint32_t ANumeroCours) const;
  // ADest (made when nil) takes ASrc's fields; a nil ASrc frees ADest and sets it to nil.
  static void Duplicate(const TContexteContraintes* ASrc, TContexteContraintes*& ADest);

  TypeInfoGrilleCalcul InfoBase;
  TypeOptionsEvaluation OptionsEvaluation;
  TypeCoursAEvaluer CoursAEvaluer;
  TypeRessourceContexte RessourceARemplacer;
  TypeRessourceContexte RessourceAEvaluer;

 private:
  TypeDiagnostics FDiagnosticsInactifs;
};

struct TypeCoursAEvaluerPlus {
  TypeParenteCours Parente = TypeParenteCours::CoursSimple;
  uint32_t NumeroPere = 0;
  TypeGenrePeriode Frequence = TypeGenrePeriode::SemaineA;
  uint32_t JourUnique = 0;  // the only day evaluated with oeAvecPlaceUnique
  TypeDomaine DomaineUnique;
  uint32_t Site = 0;
  // A child whose father is not placed: its own place and its potential weeks stand for the real ones.
  bool FilsDePereNonPlace = false;
  const TMasqueCours* Masque = nullptr;  // the constraint set's
};

// One cousin seen through one resource of the evaluated course.
struct TypePlacesOuCousinGenant {
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroCousin = 0;
  // Element k: the weeks on which the evaluated course started at slot k of a day meets the cousin (an
  // array of the table).
  TTableauDomaine* Genants = nullptr;
};

// The blocking places by cousin, then resource kind, then resource number (each key once), and the window.
class TTablePlacesOuCousinGenant {
 public:
  // The window: the entry read or written last, empty (no resource, no cousin, no week array) otherwise.
  TypePlacesOuCousinGenant& Fenetre() { return FFenetre; }
  void ViderFenetre() { FFenetre = {}; }
  // The window becomes an entry (a key already there keeps its own week sets).
  void CreerArticleCourant();
  // The window on the entry of the window's key; false and the window emptied when there is none.
  bool ChercherCourant();
  uint32_t Nombre() const { return static_cast<uint32_t>(FArticles.size()); }
  // An empty array of APlacesParJour week sets for the window to fill, valid while the table stays open.
  TTableauDomaine* NouveauxGenants(uint32_t APlacesParJour);
  // Closed by the context that opened it: every entry and the window forgotten.
  bool Ouverte() const { return FOuverte; }
  void Fermer();
  // Open again, empty (after Fermer).
  void Rouvrir() { FOuverte = true; }

 private:
  using TypeCle = std::tuple<uint32_t, TypeGenreRessource, uint32_t>;  // cousin, kind, number
  struct TypeArticle {
    TypeCle Cle;
    TTableauDomaine* Genants;
  };
  // The entry of the key, or where it would go (entries ascending by key).
  std::vector<TypeArticle>::iterator Chercher(const TypeCle& ACle);

  bool FOuverte = true;
  std::vector<TypeArticle> FArticles;
  // The week-set arrays; the first FUtilises are handed out since the table was opened.
  std::vector<std::unique_ptr<TTableauDomaine>> FReserve;
  size_t FUtilises = 0;
  TypePlacesOuCousinGenant FFenetre;
};

// What a constraint gathered over the cousins of a resource, offered to the constraints after it that
// would gather the same: its maker, and the evaluation, resource, cousin list (its storage, length and
// a digest of its relations) and weeks it was gathered for. Only its maker's class reads the maker.
struct TypeRecueilPartage {
  const TObject* Source = nullptr;
  uint64_t Evaluation = 0;
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
  const void* Cousins = nullptr;
  uint32_t NombreCousins = 0;
  uint64_t EmpreinteCousins = 0;
  TypeDomaine Domaine;
};

class TContexteContraintesCours : public TContexteContraintes {
  NV_CLASSE(TContexteContraintesCours, TContexteContraintes)
 public:
  TContexteContraintesCours(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoBase);
  ~TContexteContraintesCours() override;

  void Copier(const TContexteContraintes& AModele) override;
  // True unless the evaluated course is a father whose children do not cover its resources slot by slot.
  bool AvecCouleursPartielles(uint32_t ANumeroCours) const override;

  void ViderInfosDP();
  // The half-day records, one per day and week (`IndiceJourSemaine`).
  const TypeInfosDJ& InfosDJ() const { return FInfosDJ; }
  // The record of the day (0 to 6) and week (1 to 52) to write: noted as written, so that an emptying
  // empties it.
  TypeInfoDJ& InfoDJ(uint32_t AJour, uint32_t ASemaine) {
    FSemainesDJEcrites[AJour] |= uint64_t{1} << ASemaine;
    ++FVersionInfosDJ;
    return FInfosDJ[IndiceJourSemaine(AJour, ASemaine)];
  }
  // The weeks 1 to 52 of the day (0 to 6) that share the `DJAvant` limits of their records, a group per
  // limits, in the order of their first weeks (bit w: week w). Worked out again only after the records
  // were written or emptied (every way of writing them counts as a change), so that the cousins of an
  // evaluation share one grouping of each day.
  struct TypeGroupeLimitesDJ {
    uint64_t Semaines = 0;
    TypeLimitesDemiJournees Limites;
  };
  std::span<const TypeGroupeLimitesDJ> GroupesLimitesDJAvant(uint32_t AJour) const;
  // The weeks 1 to 52 of the day (0 to 6) whose records show per-start entries for ADeparts starts at
  // least, `DJApres` and `DJEmpietees` both (bit w: week w). Worked out again only after the records
  // were written or emptied, or for another number of starts.
  uint64_t SemainesAvecEntreesDJ(uint32_t AJour, uint32_t ADeparts) const;
  // Every half-day record emptied, every list of per-start entries free again (its storage kept).
  void ViderInfosDJ();
  // The same for the records of the days (bit d: day d) and weeks given, whose views are left as they
  // were: their caller rewrites them whole before anything reads them (they may show lists now free).
  // Only the records written since they were last emptied are emptied: the records kept count as
  // written, so that their caller writes them through InfosDJGardes.
  void ViderInfosDJSauf(uint8_t AJours, const TypeDomaine& ASemaines);
  // The records of the day from week 1 (element w - 1: week w), for the caller of ViderInfosDJSauf to
  // write on the days and weeks it kept, and on those only.
  TypeInfoDJ* InfosDJGardes(uint32_t AJour) {
    ++FVersionInfosDJ;
    return FInfosDJ.data() + IndiceJourSemaine(AJour, 1);
  }
  // A list of per-start entries for half-day records, empty, valid until the records are emptied; a
  // record shows it through PoserEntreesDJ.
  TypeEntreesDJ& NouvellesEntreesDJ();
  // The record's views on the lists given (the context's, from NouvellesEntreesDJ).
  static void PoserEntreesDJ(TypeInfoDJ& AInfo, const TypeEntreesDJ& AEntrees) {
    AInfo.DJApres = AEntrees.DJApres;
    AInfo.DJEmpietees = AEntrees.DJEmpietees;
  }

  // A cousin's place and weeks, a child whose father is not placed standing at its own place on its
  // potential weeks.
  uint32_t PlaceVraieCousin(const TypeCours& ACours) const;
  // Inline, as the next ones: the cousin and day scans of every constraint ask them once per cousin or day.
  TypeDomaine DomaineVraiCousin(const TypeCours& ACours) const {
    return CoursAEvaluerPlus.FilsDePereNonPlace ? ACours.DomainePotentiel : ACours.DomaineCours;
  }

  // With oeAvecPlaceUnique only the single place (day) is evaluated.
  bool PlaceEstAEvaluer(uint32_t APlace) const {
    return !OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecPlaceUnique) || APlace == CoursAEvaluer.PlaceUnique;
  }
  bool JourEstAEvaluer(uint32_t AJour) const {
    return !OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecPlaceUnique) ||
           AJour == CoursAEvaluerPlus.JourUnique;
  }
  bool JourDeLaPlaceEstAEvaluer(uint32_t APlace) const {
    return InfoBase.PlacesParJour != 0 && JourEstAEvaluer(APlace / InfoBase.PlacesParJour);
  }

  // --- blocking places ---
  // A new empty table (any open one closed first); closing it forgets every entry (nothing when none is
  // open).
  void OuvrirPlacesOuCousinGenant();
  void FermerPlacesOuCousinGenant();
  bool GerePlacesOuCousinGenant() const { return FPlacesOuCousinGenant && FPlacesOuCousinGenant->Ouverte(); }
  // Records the start slots and weeks at which the evaluated course meets the cousin ANumeroCours through
  // the resource of the current course-resource relation; a father cousin not homogeneous in occupation
  // is seen through its children holding that resource. With AModePartiesFantomes, a course to replace a
  // resource of also counts a cousin holding a phantom part of the evaluated class.
  void RechercherPlacesGenantesPourRelationCoursCousinCourantEtCoursNumero(uint32_t ANumeroCours,
                                                                           bool AModePartiesFantomes);
  // The window on the entry of the current course (its father, unless that is the evaluated course's
  // father) and of the resource of the current course-resource relation; false, the window empty, when
  // there is none.
  bool AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants();
  // The same for the relation and cousin given, read by number (no table current is read).
  bool AccederPlacesGenantesPourRelationEtCousin(const TypeRelationCoursRessource& ARelation, uint32_t ANumeroCousin,
                                                 const TypeCours& ACousin);
  // The window's week sets (nil when the window is empty).
  const TTableauDomaine* Genants() const {
    return GerePlacesOuCousinGenant() ? FPlacesOuCousinGenant->Fenetre().Genants : nullptr;
  }
  // The table, shared by copies (nil when none is open).
  const TTablePlacesOuCousinGenant* PlacesOuCousinGenant() const {
    return GerePlacesOuCousinGenant() ? FPlacesOuCousinGenant.get() : nullptr;
  }

  TypeCoursAEvaluerPlus CoursAEvaluerPlus;
  TypeTableauIndices NumerosMatieresAEvaluer;
  uint32_t NbOccurrencesRessourceNecessaires = 0;
  bool AvecViolationsPotentielles = false;
  const TTableauIndices* NumerosCousinsAIgnorer = nullptr;  // the constraint set's
  TypeDomaine DomaineCousinAIgnorer;
  UniqueObjet<TAssociationCardinalCardinal> NbOccurrencesSallesNecessairesPrecalculees;
  // One record per day and week (`IndiceJourSemaine`).
  TypeInfosDP InfosDP{};
  // The evaluations counted (each opening of the table of blocking places starts one), so that what a
  // constraint noted in one evaluation is never taken for another's.
  uint64_t NumeroEvaluation() const { return FNumeroEvaluation; }
  // The last gathering offered; emptied when an evaluation starts, never copied.
  TypeRecueilPartage RecueilPartage;

 private:
  void RechercherPlacesGenantesDuCours(uint32_t ACousin, TypeGenreRessource AGenre, uint32_t ANumero,
                                       bool AModePartiesFantomes);
  void AjouterPlacesGenantesDuCousin(uint32_t ACours, uint32_t ACousin, bool AModePartiesFantomes);
  bool PartieFantomeDansCours(uint32_t ACousin) const;
  // The children of the father that hold the resource, as ParcoursFilsAvecRessource finds them over
  // every week (read by number): kept from one evaluation to the next, by father then resource, while the
  // tables the resource queries read hold the change stamps they had when an evaluation last opened the
  // table of blocking places.
  const std::vector<uint32_t>& FilsAvecRessource(uint32_t APere, TypeGenreRessource AGenre, uint32_t ANumero);

  TBaseXiZYV& FBase;
  TypeInfosDJ FInfosDJ{};
  // Per day, the weeks whose half-day records were written since they were last emptied (bit w: week w).
  std::array<uint64_t, NombreJoursSemainesInfos / TypeDomaine::SemaineMax> FSemainesDJEcrites{};
  // Counts the ways the records were taken to be written or emptied; per day, the groups of
  // GroupesLimitesDJAvant, their number and the count they were worked out at (0: never).
  uint64_t FVersionInfosDJ = 1;
  static constexpr size_t JoursInfos = NombreJoursSemainesInfos / TypeDomaine::SemaineMax;
  mutable std::array<std::array<TypeGroupeLimitesDJ, TypeDomaine::SemaineMax>, JoursInfos> FGroupesLimitesDJ{};
  mutable std::array<uint8_t, JoursInfos> FNombreGroupesLimitesDJ{};
  mutable std::array<uint64_t, JoursInfos> FVersionGroupesLimitesDJ{};
  // Per day, SemainesAvecEntreesDJ's last answer, the starts and the count it was worked out for.
  mutable std::array<uint64_t, JoursInfos> FSemainesEntreesDJ{};
  mutable std::array<uint32_t, JoursInfos> FDepartsEntreesDJ{};
  mutable std::array<uint64_t, JoursInfos> FVersionEntreesDJ{};
  // The lists of per-start entries (a deque: a list taken stays where it is), the first ones in use.
  std::deque<TypeEntreesDJ> FEntreesDJ;
  size_t FEntreesDJPrises = 0;
  // FilsAvecRessource's answers by father number, those of another generation void (their storage taken
  // by the next question of the father), and the key of the generation.
  struct TypeFilsAvecRessource {
    uint64_t Generation = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t Numero = 0;
    std::vector<uint32_t> Fils;
  };
  std::vector<std::vector<TypeFilsAvecRessource>> FFilsAvecRessource;
  uint64_t FGenerationFils = 1;
  TCleTables<TRequetesRessource::NombreTablesLues> FCleFils;
  std::vector<uint32_t> FFilsCousin;  // working storage: the children of a father cousin
  uint64_t FNumeroEvaluation = 0;
  // Kept closed after FermerPlacesOuCousinGenant, to be opened again when no copy shares it.
  std::shared_ptr<TTablePlacesOuCousinGenant> FPlacesOuCousinGenant;
};

// The normal children of the current course that hold the resource (a class through its parts, a part
// through its class) on the domain, as ParcoursFilsDuCoursCourantAvecRessource visits them: nothing
// unless the current course is a father and the domain is not empty; the course table on each child for
// AVisite(AParam), true stopping; the course, relation and resource tables put back. Walked without
// lists: the visit must not change the course table.
bool ParcoursFilsAvecRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                               const TypeDomaine& ADomaine, bool (*AVisite)(void* AParam), void* AParam);

}  // namespace nv
