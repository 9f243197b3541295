/*
 * Gathers, day by day, the weeks on which the cousins of the evaluated resource occupy a morning,
 * an afternoon, the midday break or any part of the day, then forbids the start places that would
 * break a rule on those half-days. Applicable reads the resource's limits and notes them for
 * Initialiser, which empties the tables; AppliquerSurCousins then runs Recueillir on each cousin
 * read by number and ends with Finaliser. Three of the judging Finaliser methods first cut the
 * domain into classes of weeks with the same occupation, so that one key of bits answers for many
 * weeks. The remaining one, on presence, works directly on week sets. Constraints built on the
 * shared gathering can pass it to one another through the context, within one evaluation and for
 * the same cousins.
 */
#include "engine/placement/contraintes_demi_journees.h"

#include <algorithm>
#include <bit>

#include "engine/domain/options_moteur.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using O = TypeOptionEvaluation;
using J = TypeOccupationJour;
constexpr TypeGenreDiagnostic PourRessource = TypeGenreDiagnostic::DiagnoPourRessource;

// A count of a delta, wrapped in 8 bits as every delta is.
int8_t Octet(int64_t AValeur) { return static_cast<int8_t>(static_cast<uint8_t>(AValeur & 0xFF)); }

// What a Finaliser reads once of the evaluation under way.
struct TypeCadre {
  // Stays null when no evaluation is under way; Jours then stays 0 too, and a Finaliser that tests
  // Jours before anything else never reaches this pointer.
  const TContexteContraintesCours* Contexte = nullptr;
  uint32_t PlacesParJour = 0;
  uint32_t Jours = 0;  // the grid's days, at most seven
  uint32_t Duree = 0;  // of the evaluated course
  // The places a noted cousin blocks are not judged.
  bool SauterGenants = false;
  // The relaxed values keep the violable: each week is forbidden on its own.
  bool ParSemaine = false;
  // The evaluation notifies blue ranges to a diagnostics store.
  bool Bleu = false;
  TValeursPlacesAssouplies* Assouplies = nullptr;
};

// Called at the start of each Finaliser, since the context, the options and the kind of values
// belong to the evaluation under way. Without a context the defaults are returned, which judge
// nothing.
TypeCadre LireCadre(const TContrainteIndirecteCours& AContrainte, TValeursPlaces& AValeurs) {
  TypeCadre c;
  c.Contexte = AContrainte.ContexteCours();
  if (!c.Contexte) return c;
  const TypeInfoGrilleCalcul& grille = c.Contexte->InfoBase;
  c.PlacesParJour = grille.PlacesParJour;
  // A grid without places a day gives 0 days, so the day loops don't run. The cap at seven keeps a
  // day index within the local arrays and the keys of bits.
  c.Jours = grille.PlacesParJour == 0 ? 0 : std::min<uint32_t>(grille.JoursParSemaine, 7);
  c.Duree = c.Contexte->CoursAEvaluer.Duree;
  const TypeOptionsEvaluation& options = c.Contexte->OptionsEvaluation;
  // Places blocked by a cousin are judged only when diagnostics are asked for without
  // permutations; in the other cases InterdireDepart leaves those weeks out.
  c.SauterGenants = !options.Contient(O::oeAvecDiagnostic) || options.Contient(O::oeAvecPermutations);
  c.Bleu = options.Contient(O::oeAvecDiagnostic) && AValeurs.Diagnostics() != nullptr;
  // The type is tested before the static cast. Relaxed values alone do not impose the week by week
  // mode: they must also hold a violable.
  if (AValeurs.InheritsFrom(TValeursPlacesAssouplies::ClasseStatique())) {
    c.Assouplies = static_cast<TValeursPlacesAssouplies*>(&AValeurs);
    c.ParSemaine = c.Assouplies->ContrainteViolable() != nullptr;
  }
  return c;
}

// The day's table of blocking places; nil when there is none.
const TTableauDomaine* GenantsDuJour(const TContrainteIndirecteCours& AContrainte, uint32_t AJour) {
  // A day past the end of the table and a day whose entry is empty both give null, which the
  // callers pass on as "nothing blocked".
  return AJour < AContrainte.PlacesOuCousinGenantParJour.size() ? AContrainte.PlacesOuCousinGenantParJour[AJour].get()
                                                                : nullptr;
}

// The start place (day, slot) forbidden on the weeks, less those a cousin blocks there when they are
// not judged; no blue range.
void InterdireDepart(const TypeCadre& ACadre, TValeursPlaces& AValeurs, const TTableauDomaine* AGenants,
                     const TypeDomaine& ASemaines, uint32_t AJour, uint32_t ACreneau, D ACause) {
  TypeDomaine semaines = ASemaines;
  // A slot past the end of the day's table has no blocked weeks to take away and is judged on all
  // of ASemaines.
  if (ACadre.SauterGenants && AGenants && ACreneau < AGenants->GetNombreElements())
    semaines = semaines - AGenants->GetDomaine(ACreneau);
  // Every week may have been taken away by the blocking cousins; there is then nothing left to
  // forbid at this start.
  if (semaines.EstVide()) return;
  const uint32_t place = AJour * ACadre.PlacesParJour + ACreneau;
  if (ACadre.ParSemaine)
    PourChaqueSemaine(semaines, [&](int w) { AValeurs.InterdirePlace(w, place, ACause, PourRessource, false); });
  else
    AValeurs.InterdirePlace(semaines, place, ACause, PourRessource, false);
}

// The resource evaluated, when it is of a kind the constraint judges (teachers; with AAvecClasses also
// classes and class parts); its limits are then read into ALimites.
bool LireRessource(const TContrainteIndirecteCours& AContrainte, bool AAvecClasses,
                   TypeContraintesRessource& ALimites) {
  // The limits are reset before any test, so a refusal never leaves those of a former resource. A
  // judged kind returns true even when the base has no constraint requests: ALimites then holds
  // its default values.
  ALimites = TypeContraintesRessource();
  const TContexteContraintesCours* contexte = AContrainte.ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(AContrainte.BaseXiZYV());
  if (!contexte || !base) return false;
  const G genre = contexte->RessourceAEvaluer.Genre;
  if (genre != G::Professeur && !(AAvecClasses && (genre == G::Classe || genre == G::PartieDivision))) return false;
  if (base->FRequetesContraintes)
    ALimites = base->FRequetesContraintes->ContraintesRessource(genre, contexte->RessourceAEvaluer.Numero);
  return true;
}

// LireRessource for Applicable: a kind judged leaves the limits noted as read for the resource and course.
bool LireRessourcePourInitialiser(const TContrainteIndirecteCours& AContrainte, bool AAvecClasses,
                                  TypeContraintesRessource& ALimites, TypeLimitesLues& ALues) {
  // The note is cleared first: when the kind is not judged, a note left by an earlier resource
  // could otherwise be taken by RelireRessource for a fresh one.
  ALues = TypeLimitesLues();
  if (!LireRessource(AContrainte, AAvecClasses, ALimites)) return false;
  const TContexteContraintesCours& contexte = *AContrainte.ContexteCours();
  ALues = {true, contexte.RessourceAEvaluer.Genre, contexte.RessourceAEvaluer.Numero, contexte.CoursAEvaluer.Numero};
  return true;
}

// LireRessource for Initialiser: the limits Applicable has just read for the same resource and course are
// kept (the note is used once), else read again.
bool RelireRessource(const TContrainteIndirecteCours& AContrainte, bool AAvecClasses,
                     TypeContraintesRessource& ALimites, TypeLimitesLues& ALues) {
  // Copied, then cleared at once, so that whatever follows the note serves a single call. When it
  // matches, ALimites is returned untouched: the caller must pass the same object that
  // LireRessourcePourInitialiser filled.
  const TypeLimitesLues lues = ALues;
  ALues = TypeLimitesLues();
  const TContexteContraintesCours* contexte = AContrainte.ContexteCours();
  if (lues.Lues && contexte && lues.Genre == contexte->RessourceAEvaluer.Genre &&
      lues.Numero == contexte->RessourceAEvaluer.Numero && lues.Cours == contexte->CoursAEvaluer.Numero)
    return true;
  return LireRessource(AContrainte, AAvecClasses, ALimites);
}

// The window's blocking places noted in the constraint's table of the cousin's day, as
// NoterPlacesOuCousinGenantDuJour notes them for the current course, the cousin given.
void NoterGenantsDuJour(TContrainteIndirecteCours& AContrainte, const TTableauDomaine* AGenants,
                        const TypeCours& ACousin) {
  const TContexteContraintesCours* contexte = AContrainte.ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(AContrainte.BaseXiZYV());
  if (!AGenants || !contexte || !base) return;
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  const uint32_t place = base->FCours->PlaceVraie(ACousin);
  // The test on PlacesParJour must come before the division below. A cousin whose true place is
  // outside the week has no day table and notes nothing.
  if (place >= grille.PlacesParSemaine || grille.PlacesParJour == 0) return;
  const uint32_t jour = place / grille.PlacesParJour;
  if (jour >= AContrainte.PlacesOuCousinGenantParJour.size() || !AContrainte.PlacesOuCousinGenantParJour[jour]) return;
  TTableauDomaine& tableJour = *AContrainte.PlacesOuCousinGenantParJour[jour];
  // The two tables may differ in length; only the slots both have are merged. Weeks are added to
  // those already there, so several cousins of one day accumulate.
  const uint32_t n = std::min(AGenants->GetNombreElements(), tableJour.GetNombreElements());
  for (uint32_t k = 0; k < n; ++k) tableJour.Ajouter(AGenants->GetDomaine(k), k);
}

// The cousins of the list as the set's walk gives them to Appliquer (the same cousins, weeks and window of
// blocking places), read by number: ARecueillir(cousin, weeks) for each, no table moved.
template <class F>
void PourChaqueCousinParNumero(TBaseXiZYV& ABase, TContexteContraintesCours& AContexte,
                               const TypeTableauIndices& ACousins, const TypeDomaine& ADomaine, F&& ARecueillir) {
  // Indices in the list run from 1 to NombreElements. A relation or a course that cannot be found
  // is skipped without stopping the walk.
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TXiCours& cours = *ABase.FCours;
  for (uint32_t i = 1; i <= ACousins.NombreElements; ++i) {
    const auto* relation = relations.GetArticle(IemeIndiceDuTableau(ACousins, i));
    if (!relation) continue;
    const uint32_t numeroCousin = relation->FContenu.NumeroCours;
    const auto* cousin = cours.GetArticle(numeroCousin);
    if (!cousin) continue;
    // Must come before ARecueillir: the callbacks read Genants() from this same context, and the
    // blocking places have to be those of this cousin, not of the one before.
    AContexte.AccederPlacesGenantesPourRelationEtCousin(relation->FContenu, numeroCousin, cousin->FContenu);
    // A cousin counts on the weeks common to the requested domain, its relation to the resource
    // and its own true domain; with no common week it is not gathered.
    const TypeDomaine semaines =
        ADomaine * relation->FContenu.DomaineRelation * AContexte.DomaineVraiCousin(cousin->FContenu);
    if (!semaines.EstVide()) ARecueillir(cousin->FContenu, semaines);
  }
}

bool JourAEvaluer(const TypeCadre& ACadre, uint32_t AJour) { return ACadre.Contexte->JourEstAEvaluer(AJour); }

}  // namespace

// Splits the domain by each set in turn, so that the classes stay disjoint, cover the whole domain
// and hold no empty one. Bit i of a key says that the class lies in set i. With domain {1,2,3,4},
// set 0 = {1,2} and set 1 = {2,3}, the first pass leaves {3,4} key 0 and {1,2} key 1; the second
// ends with {4} key 0, {1} key 1, {3} key 2 and {2} key 3. An empty domain gives no class.
void ClasserSemaines(const TypeDomaine& ADomaine, const TypeDomaine* AEnsembles, uint32_t ANombre,
                     std::vector<TypeClasseSemaines>& AClasses) {
  AClasses.clear();
  const uint64_t domaine = ADomaine.ValeurMasquee();
  if (domaine == 0) return;
  AClasses.push_back({0, ADomaine});
  // The key has one bit per set in 32 bits, and a shift by 32 or more would be undefined, hence
  // the bound.
  for (uint32_t i = 0; i < std::min<uint32_t>(ANombre, 32); ++i) {
    const uint64_t ensemble = AEnsembles[i].ValeurMasquee() & domaine;
    if (ensemble == 0) continue;
    const uint32_t bit = 1u << i;
    // The count is fixed before the pass: the classes added during it lie wholly in the set and
    // already carry its bit. Since push_back may move the elements, they are reached by index and
    // no reference is kept.
    const size_t nombre = AClasses.size();
    for (size_t c = 0; c < nombre; ++c) {
      const uint64_t semaines = AClasses[c].Semaines.ValeurMasquee();
      const uint64_t dedans = semaines & ensemble, dehors = semaines & ~ensemble;
      if (dedans == 0) continue;
      // A class wholly inside the set only gains the bit; splitting it would leave an empty class
      // behind.
      if (dehors == 0) {
        AClasses[c].Cle |= bit;
        continue;
      }
      // The weeks outside keep the entry and its key, while those inside go to a new entry whose
      // key is worked out before the insertion.
      AClasses[c].Semaines = TypeDomaine::DepuisValeur(dehors);
      const uint32_t cle = AClasses[c].Cle | bit;
      AClasses.push_back({cle, TypeDomaine::DepuisValeur(dedans)});
    }
  }
}

// --- TContrainteRepartitionDemiJournees -----------------------------------------------------------------

TContrainteRepartitionDemiJournees::TContrainteRepartitionDemiJournees(TBaseXiZYV* ABase,
                                                                       const TypeDiagnostics& ADiagnostics,
                                                                       TypeDiagnostic ADiagnosticPourViolation,
                                                                       TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

void TContrainteRepartitionDemiJournees::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // The inherited one empties the day tables of blocking places.
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  // Recueillir only ever adds weeks, so the occupation of the previous evaluation has to be
  // emptied here.
  FOccupation.fill(TypeDomaine());
  FDomaineOuCousins = TypeDomaine();
  const uint32_t placesParJour = AValeursPlaces.InfoBase().PlacesParJour;
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  TypeDemiPension demiPension;
  if (base && base->FParametresGrille) demiPension = base->FParametresGrille->DemiPension();
  // Both bounds are kept within the day, so a slot range built from them in a Finaliser cannot run
  // into the next day. Without grid parameters, the default values of TypeDemiPension are used.
  FDebutDemiPension = std::min(demiPension.FDebutDemiPension, placesParJour);
  FFinDemiPension = std::min(demiPension.FFinDemiPension, placesParJour);
}

// The entry for a walk that moves the course table: the cousin is its current article.
// AppliquerSurCousins below does without it and hands Recueillir the cousin itself, so both ways
// fill the same tables.
void TContrainteRepartitionDemiJournees::Appliquer(TValeursPlaces& /*AValeursPlaces*/, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base) return;
  if (const TypeCours* cousin = base->FCours->Contenu(base->FCours->NumArticleCourant()))
    Recueillir(*cousin, ADomaine, contexte->Genants());
}

// Needs a context, which both callers have tested. Nothing read here depends on a resource's
// limits or on the values, which is what lets another constraint of the family copy the result.
void TContrainteRepartitionDemiJournees::Recueillir(const TypeCours& ACousin, const TypeDomaine& ADomaine,
                                                    const TTableauDomaine* AGenants) {
  const TContexteContraintesCours* contexte = ContexteCours();
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  const TypeCours* cousin = &ACousin;
  if (grille.PlacesParJour == 0) return;
  const uint32_t place = contexte->PlaceVraieCousin(*cousin);
  const uint32_t jour = place / grille.PlacesParJour;
  // A cousin placed outside the week, or on a day past those FOccupation holds, occupies nothing
  // and notes no blocking place.
  if (place >= grille.PlacesParSemaine || jour >= NombreJoursOccupation) return;
  // Signed 64 bits, so that a duration of 0 at slot 0 gives a last slot of -1 rather than a huge
  // unsigned number. With 10 places a day and a break from 4 to 6, a cousin at place 13 lasting 3
  // is on day 1, slots 3 to 5: it takes the morning (3 < 4) and the midday (4 < 5 and 3 < 6), but
  // not the afternoon, since 5 is below 6.
  const int64_t creneau = place % grille.PlacesParJour;
  const int64_t dernier = creneau + int64_t{cousin->Duree} - 1;
  const TypeDomaine semaines = ADomaine * cousin->DomaineCours;
  TypeDomaine* occupation = &FOccupation[jour * OccupationsParJour];
  auto ajouter = [&](J AOccupation) {
    TypeDomaine& d = occupation[static_cast<uint32_t>(AOccupation)];
    d = d + semaines;
  };
  ajouter(J::Journee);
  if (creneau < FDebutDemiPension) ajouter(J::Matin);
  if (dernier >= FFinDemiPension) ajouter(J::ApresMidi);
  if (FDebutDemiPension < dernier && creneau < FFinDemiPension) ajouter(J::DemiPension);
  NoterGenantsDuJour(*this, AGenants, ACousin);
  // Every week set added to an occupation is added here too, so this union contains each of them.
  FDomaineOuCousins = FDomaineOuCousins + semaines;
}

namespace {
// The relations of a cousin list, mixed into one number.
uint64_t EmpreinteCousins(const TypeTableauIndices& ACousins) {
  // The order of the relations counts, and the product wraps in 64 bits. Together with the address
  // and the count of the list, this number tells a list refilled in place from the one that was
  // gathered.
  uint64_t e = ACousins.NombreElements;
  for (uint32_t i = 1; i <= ACousins.NombreElements; ++i) e = (e ^ IemeIndiceDuTableau(ACousins, i)) * 0x100000001B3u;
  return e;
}
}  // namespace

void TContrainteRepartitionDemiJournees::AppliquerSurCousins(const TypeTableauIndices& ACousins,
                                                             TValeursPlaces& AValeursPlaces,
                                                             const TypeDomaine& ADomaine) {
  TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base) {
    TContrainteIndirecteCours::AppliquerSurCousins(ACousins, AValeursPlaces, ADomaine);
    return;
  }
  // Describes what the gathering depends on: the evaluation, the resource, the cousin list with
  // its contents, and the weeks. Source is this constraint, whose tables must still hold the
  // gathering when another one copies them.
  const TypeRecueilPartage cle{
      this,      contexte->NumeroEvaluation(), contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero,
      &ACousins, ACousins.NombreElements,      EmpreinteCousins(ACousins),        ADomaine};
  const TypeRecueilPartage& offert = contexte->RecueilPartage;
  // The source must be another object: Initialiser empties this one's tables before the copy, so
  // copying from itself would yield nothing. The type test makes the cast below valid. One
  // difference in the key is enough for the cousins to be walked again.
  const bool partage = offert.Source && offert.Source != this &&
                       offert.Source->InheritsFrom(TContrainteRepartitionDemiJournees::ClasseStatique()) &&
                       offert.Evaluation == cle.Evaluation && offert.Genre == cle.Genre &&
                       offert.Numero == cle.Numero && offert.Cousins == cle.Cousins &&
                       offert.NombreCousins == cle.NombreCousins && offert.EmpreinteCousins == cle.EmpreinteCousins &&
                       offert.Domaine == cle.Domaine;
  // The steps of the set's walk (prepared and initialised, the cousins gathered, finalised), the cousins
  // read by number (a gathering reads neither the violable nor the values); or, when shared, the
  // gathering copied instead of the cousins walked.
  const auto* source = partage ? static_cast<const TContrainteRepartitionDemiJournees*>(offert.Source) : nullptr;
  const bool surdiagnostic = OptionsExpertMoteurCourantes.ActiverSurdiagnostics;
  {
    // The block ends the life of this guard before the finalising, which takes its own, on the
    // course table alone.
    TSauvegardeCourants sauvegarde{base->FCours, base->FRelationCoursRessource};
    FViolable->PreparerViolation(AValeursPlaces, ADomaine);
    AValeursPlaces.ActiverSurdiagnostic(surdiagnostic);
    // Runs even when the gathering is shared, for the parts that are not copied: the limits, the
    // bounds of the break and the emptied day tables.
    Initialiser(AValeursPlaces, ADomaine);
    if (!source) {
      PourChaqueCousinParNumero(*base, *contexte, ACousins, ADomaine,
                                [&](const TypeCours& ACousin, const TypeDomaine& ASemaines) {
                                  Recueillir(ACousin, ASemaines, contexte->Genants());
                                });
    }
  }
  // After Initialiser, or it would erase the copy. The blocking places are added slot by slot into
  // tables just emptied, over the days and slots both constraints have.
  if (source) {
    FOccupation = source->FOccupation;
    FDomaineOuCousins = source->FDomaineOuCousins;
    const size_t jours = std::min(PlacesOuCousinGenantParJour.size(), source->PlacesOuCousinGenantParJour.size());
    for (size_t d = 0; d < jours; ++d) {
      TTableauDomaine* jour = PlacesOuCousinGenantParJour[d].get();
      const TTableauDomaine* modele = source->PlacesOuCousinGenantParJour[d].get();
      if (!jour || !modele) continue;
      const uint32_t n = std::min(jour->GetNombreElements(), modele->GetNombreElements());
      for (uint32_t k = 0; k < n; ++k) jour->Ajouter(modele->GetDomaine(k), k);
    }
  } else {
    // Offered only by a constraint that walked the cousins. One that copied leaves the offer as it
    // is, so the next constraint copies from the same source.
    contexte->RecueilPartage = cle;
  }
  TSauvegardeCourants sauvegarde{base->FCours};
  // Prepared a second time, which is why each Finaliser that writes a delta sets the weekly
  // violation and FRespecte again instead of relying on Initialiser.
  FViolable->PreparerViolation(AValeursPlaces, ADomaine);
  AValeursPlaces.ActiverSurdiagnostic(surdiagnostic);
  Finaliser(AValeursPlaces, ADomaine);
}

// Bit i of a key stands for FOccupation[i], whose index is the day times OccupationsParJour plus
// the occupation. The `occupe` functions below read the key through Bit, which has to follow the
// same numbering.
void TContrainteRepartitionDemiJournees::ClasserParOccupation(const TypeDomaine& ADomaine) {
  ClasserSemaines(ADomaine, FOccupation.data(), static_cast<uint32_t>(FOccupation.size()), FClasses);
}

// --- TContraintePlagesHorairesGaranties -----------------------------------------------------------------

bool TContraintePlagesHorairesGaranties::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  if (!ContexteCours() || ContexteCours()->RessourceAEvaluer.Genre != G::Professeur) return false;
  if (!LireRessourcePourInitialiser(*this, false, FLimites, FLimitesLues)) return false;
  // Added in 64 bits, so two large limits cannot wrap to 0. With neither free days nor free
  // half-days guaranteed there is nothing to judge.
  return uint64_t{FLimites.JoursLibresGarantis} + FLimites.DemiJoursLibresGarantis != 0;
}

void TContraintePlagesHorairesGaranties::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteRepartitionDemiJournees::Initialiser(AValeursPlaces, ADomaine);
  RelireRessource(*this, false, FLimites, FLimitesLues);
  FViolable->PlagerViolationSemaine();
  FViolable->DeltaSeuilViolation.FRespecte = false;
}

// For each class of weeks and each evaluated day i, supposes day i worked and counts what the
// other days still give towards the guarantee. If something is missing, the starts of day i that
// take a free part the guarantee needs are forbidden. What is missing even with day i left free is
// a guarantee already broken, noted for relaxed values only.
void TContraintePlagesHorairesGaranties::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // The delta the forbids below carry (the violable was prepared afresh before this call).
  FViolable->PlagerViolationSemaine();
  TypeDeltaSeuilViolation& delta = FViolable->DeltaSeuilViolation;
  delta.FRespecte = false;
  const TypeCadre cadre = LireCadre(*this, AValeursPlaces);
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (cadre.Jours != 0 && base) {
    constexpr D cause = D::DiagPlageHoraireGarantie;
    const uint32_t jours = cadre.Jours, placesParJour = cadre.PlacesParJour, duree = cadre.Duree;
    // The establishment's open half-days, and the days never counted as free days.
    bool matinOuvert[NombreJoursOccupation] = {}, soirOuvert[NombreJoursOccupation] = {},
         ignore[NombreJoursOccupation] = {};
    // The number of open halves, 0 to 2, gives the order in which days are spent as free days
    // below.
    int ouverts[NombreJoursOccupation] = {};
    const TypeDemiJoursLibres libres =
        base->FParametresGrille ? base->FParametresGrille->JoursLibres() : TypeDemiJoursLibres{};
    const TypeJoursSemaine aIgnorer =
        base->FParametresCalculateur ? base->FParametresCalculateur->JourneesAIgnorer() : TypeJoursSemaine{};
    for (uint32_t d = 0; d < jours; ++d) {
      matinOuvert[d] = !libres[static_cast<size_t>(TypeDemiJournee::Matin)][d];
      soirOuvert[d] = !libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][d];
      ouverts[d] = int{matinOuvert[d]} + int{soirOuvert[d]};
      ignore[d] = aIgnorer.Contient(static_cast<TypeJourSemaine>(d));
    }
    ClasserParOccupation(ADomaine);
    for (const TypeClasseSemaines& classe : FClasses) {
      const uint32_t cle = classe.Cle;
      auto occupe = [cle](uint32_t AJour, J AOccupation) { return (cle & Bit(AJour, AOccupation)) != 0; };
      // Per day: what the guarantee still needs when that day is worked, then when its free parts count.
      int64_t besoinJours[NombreJoursOccupation] = {}, besoinDemi[NombreJoursOccupation] = {};
      int64_t resteJours[NombreJoursOccupation] = {}, resteDemi[NombreJoursOccupation] = {};
      for (uint32_t i = 0; i < jours; ++i) {
        resteJours[i] = resteDemi[i] = 0;
        if (!JourAEvaluer(cadre, i)) continue;
        int64_t joursLibres = FLimites.JoursLibresGarantis, demiJoursLibres = FLimites.DemiJoursLibresGarantis;
        bool pris[NombreJoursOccupation] = {};
        // Free days first among the days closed on both halves, then on one, then the others.
        for (int k = 0; k <= 2 && joursLibres > 0; ++k)
          for (uint32_t j = 0; j < jours && joursLibres > 0; ++j) {
            // Spending the least open days first keeps open halves for the half-day guarantee. Say
            // one day and one half-day are guaranteed and, besides day i, day 2 (open in the
            // morning only) is free and day 3 has a free afternoon: day 2 serves as the free day
            // at k = 1, then day 3 gives the half-day, and nothing is missing.
            if (j == i || ignore[j] || ouverts[j] != k || occupe(j, J::Journee)) continue;
            --joursLibres;
            pris[j] = true;
          }
        for (uint32_t j = 0; j < jours; ++j) {
          // A day used as a free day does not lend its halves a second time. The days to ignore
          // are barred as free days only: their open halves count here.
          if (j == i || pris[j]) continue;
          if (matinOuvert[j] && !occupe(j, J::Matin)) --demiJoursLibres;
          if (soirOuvert[j] && !occupe(j, J::ApresMidi)) --demiJoursLibres;
        }
        // joursLibres stops at 0, but demiJoursLibres may go below: a negative value is a surplus
        // of free half-days. The values are stored before the exit below, so the later note sees
        // that nothing is missing.
        besoinJours[i] = resteJours[i] = joursLibres;
        besoinDemi[i] = resteDemi[i] = demiJoursLibres;
        if (joursLibres <= 0 && demiJoursLibres <= 0) continue;

        const bool matinLibre = matinOuvert[i] && !occupe(i, J::Matin);
        const bool soirLibre = soirOuvert[i] && !occupe(i, J::ApresMidi);
        const bool jourLibre = !occupe(i, J::Journee) && !ignore[i];
        // Credits day i with its own free parts, as if the course were not placed there. What
        // stays above 0 is missing whatever the course does.
        resteDemi[i] -= int{matinLibre} + int{soirLibre};
        resteJours[i] -= int{jourLibre};
        // With no free part on the day, no start can take anything more from the guarantee; the
        // need kept in resteJours and resteDemi can still be noted further down.
        if (!matinLibre && !soirLibre && !jourLibre) continue;
        const TTableauDomaine* genants = GenantsDuJour(*this, i);
        // Emptied before the forbids of the day and followed by NotifierPlageBleue after them, so
        // that the range is notified with the places of this day alone.
        if (cadre.Bleu) AValeursPlaces.ViderPlacesJusteNotifiees();
        for (uint32_t l = 0; l < placesParJour; ++l) {
          const int64_t horsJours = besoinJours[i];
          // The half of day i that the course leaves free is credited back. With a break from 4 to
          // 6, both halves free and one half-day missing, a course of 4 starting at 3 touches both
          // (3 < 4 and 6 < 7): 1 is still missing and the start is forbidden. Starting at 2 it
          // ends at 6, the afternoon stays free, 0 is missing and the start is allowed.
          const int64_t horsDemi = besoinDemi[i] - int{matinLibre && l >= FDebutDemiPension} -
                                   int{soirLibre && l + duree <= FFinDemiPension};
          const bool prendMatin = matinLibre && l < FDebutDemiPension;
          const bool prendSoir = soirLibre && FFinDemiPension < l + duree;
          if (!((horsJours > 0 && jourLibre) || (horsDemi > 0 && (prendMatin || prendSoir)))) continue;
          // Written before InterdireDepart, because the forbid carries the delta as it stands at
          // that moment.
          delta.FPLG = {Octet(horsJours), Octet(horsDemi)};
          InterdireDepart(cadre, AValeursPlaces, genants, classe.Semaines, i, l, cause);
        }
        if (cadre.Bleu)
          AValeursPlaces.NotifierPlageBleue(classe.Semaines, i * placesParJour, i * placesParJour + placesParJour - 1,
                                            duree, cause, PourRessource);
      }
      // The guarantee the resource already misses, noted over each such day.
      if (!cadre.Assouplies) continue;
      for (uint32_t i = 0; i < jours; ++i) {
        // Days not evaluated kept 0 in both arrays, and the other days are noted only if the
        // guarantee is missed with the day left free.
        if (!JourAEvaluer(cadre, i) || (resteJours[i] <= 0 && resteDemi[i] <= 0)) continue;
        delta.FPLG = {Octet(resteJours[i]), Octet(resteDemi[i])};
        cadre.Assouplies->ViolationDelocalisee(classe.Semaines, i * placesParJour,
                                               i * placesParJour + placesParJour - 1, duree, nullptr,
                                               GenantsDuJour(*this, i), cause, PourRessource);
      }
    }
  }
  TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteMaxDemiJourneesTravaillees --------------------------------------------------------------

bool TContrainteMaxDemiJourneesTravaillees::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  if (!LireRessourcePourInitialiser(*this, true, FLimites, FLimitesLues)) return false;
  // This value in a limit means that no maximum is set. The constraint applies as soon as one
  // maximum differs from it, or when working by half-days is required.
  constexpr uint32_t sansMaximum = TXiContraintesProfesseur::MaxDemiJourneesTravailleesParDefaut;
  return FLimites.TravailEnDemiJournee || FLimites.MaxMatinsTravailles != sansMaximum ||
         FLimites.MaxApresMidisTravailles != sansMaximum;
}

void TContrainteMaxDemiJourneesTravaillees::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteRepartitionDemiJournees::Initialiser(AValeursPlaces, ADomaine);
  RelireRessource(*this, true, FLimites, FLimitesLues);
  FViolable->PlagerViolationSemaine();
  FViolable->DeltaSeuilViolation.FRespecte = false;
}

// Counts the half-days worked on each class of weeks, then forbids the starts that open a new one
// beyond a maximum or, when work goes by half-days, that make a day full. The counts are those
// without the evaluated course, so a maximum already reached is enough to forbid.
void TContrainteMaxDemiJourneesTravaillees::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // The delta the forbids below carry (the violable was prepared afresh before this call).
  FViolable->PlagerViolationSemaine();
  TypeDeltaSeuilViolation& delta = FViolable->DeltaSeuilViolation;
  delta.FRespecte = false;
  const TypeCadre cadre = LireCadre(*this, AValeursPlaces);
  if (cadre.Jours != 0) {
    constexpr D cause = D::DiagDemiJourneeTravaillee;
    const uint32_t jours = cadre.Jours, placesParJour = cadre.PlacesParJour, duree = cadre.Duree;
    // Signed 64 bits: the differences with the counts may be negative, and the sum of the two
    // maxima must not wrap.
    const int64_t maxMatins = FLimites.MaxMatinsTravailles, maxSoirs = FLimites.MaxApresMidisTravailles;
    const bool parDemiJournees = FLimites.TravailEnDemiJournee;
    ClasserParOccupation(ADomaine);
    for (const TypeClasseSemaines& classe : FClasses) {
      const uint32_t cle = classe.Cle;
      auto occupe = [cle](uint32_t AJour, J AOccupation) { return (cle & Bit(AJour, AOccupation)) != 0; };
      int64_t matins = 0, soirs = 0, midisSeuls = 0;
      bool journeePleine = false;
      for (uint32_t d = 0; d < jours; ++d) {
        const bool m = occupe(d, J::Matin), s = occupe(d, J::ApresMidi);
        matins += m;
        soirs += s;
        journeePleine = journeePleine || (m && s);
        // A day occupied in the midday break alone is neither a morning nor an afternoon, yet
        // counts as one half-day in the total. Day 0 full, day 1 in the morning and day 2 at
        // midday give 2 mornings, 1 afternoon and 1 midday, hence 4 half-days.
        if (!m && !s && occupe(d, J::DemiPension)) ++midisSeuls;
      }
      // Reached is enough here, since one more half-day would go beyond. With maxima of 2 and 2,
      // the counts 2, 1 and 4 above close the mornings and the total, but not the afternoons.
      const bool surMatins = matins >= maxMatins, surSoirs = soirs >= maxSoirs;
      const int64_t demiJournees = matins + soirs + midisSeuls;
      const bool surTout = demiJournees >= maxMatins + maxSoirs;
      if (parDemiJournees || surMatins || surSoirs || surTout) {
        for (uint32_t d = 0; d < jours; ++d) {
          const bool matinPris = occupe(d, J::Matin), soirPris = occupe(d, J::ApresMidi);
          // A day with both halves taken cannot gain a half-day, wherever the course starts.
          if (!JourAEvaluer(cadre, d) || (matinPris && soirPris)) continue;
          const bool midiPris = occupe(d, J::DemiPension);
          const TTableauDomaine* genants = GenantsDuJour(*this, d);
          if (cadre.Bleu) AValeursPlaces.ViderPlacesJusteNotifiees();
          for (uint32_t l = 0; l < placesParJour; ++l) {
            const bool nouveauMatin = !matinPris && l < FDebutDemiPension;
            const bool nouveauSoir = !soirPris && FFinDemiPension < l + duree;
            // A midday start counts as a new half-day only on a day with nothing on it. In the
            // example above, a course of 1 at slot 4, with a break from 4 to 6, is forbidden on an
            // empty day 3 (4 - 4 + 1 = 1) but accepted on day 2, where midday is already taken.
            const bool nouveauMidi = !matinPris && !soirPris && !midiPris && !nouveauMatin && !nouveauSoir;
            if (!nouveauMatin && !nouveauSoir && !nouveauMidi) continue;
            int64_t deltaMatins = 0, deltaSoirs = 0, deltaDemiJournees = 0, deltaJoursPleins = 0;
            if (surMatins && nouveauMatin) deltaMatins = matins - maxMatins + 1;
            if (surSoirs && nouveauSoir) deltaSoirs = soirs - maxSoirs + 1;
            if (parDemiJournees) {
              // The new half of a day already worked on the other half adds 1 to the excess, even
              // if its maximum is not reached. A course that covers both halves of an empty day
              // raises deltaJoursPleins alone. That count is 0 or 1 for a start.
              if (soirPris && nouveauMatin) deltaMatins = std::max<int64_t>(deltaMatins, 0) + 1;
              if (matinPris && nouveauSoir) deltaSoirs = std::max<int64_t>(deltaSoirs, 0) + 1;
              if ((soirPris && nouveauMatin) || (matinPris && nouveauSoir) || (nouveauMatin && nouveauSoir))
                ++deltaJoursPleins;
            }
            if (nouveauMidi && surTout) deltaDemiJournees = demiJournees - (maxMatins + maxSoirs) + 1;
            // A start may open a half-day without exceeding anything, for instance a new afternoon
            // while only the mornings are full; it stays allowed.
            if (deltaMatins <= 0 && deltaSoirs <= 0 && deltaDemiJournees <= 0 && deltaJoursPleins <= 0) continue;
            delta.FDJT = {Octet(deltaMatins), Octet(deltaSoirs), Octet(deltaDemiJournees), Octet(deltaJoursPleins)};
            InterdireDepart(cadre, AValeursPlaces, genants, classe.Semaines, d, l, cause);
          }
          if (cadre.Bleu)
            AValeursPlaces.NotifierPlageBleue(classe.Semaines, d * placesParJour, d * placesParJour + placesParJour - 1,
                                              duree, cause, PourRessource);
        }
      }
      // The maxima the resource already breaks, noted over every day.
      if (!cadre.Assouplies || !(maxMatins < matins || maxSoirs < soirs || (journeePleine && parDemiJournees)))
        continue;
      // The condition above is strict, unlike the one for the forbids: a maximum exactly reached
      // is no violation yet, whereas one exceeded by the cousins alone is noted on every evaluated
      // day.
      for (uint32_t d = 0; d < jours; ++d)
        if (JourAEvaluer(cadre, d))
          cadre.Assouplies->ViolationDelocalisee(classe.Semaines, d * placesParJour,
                                                 d * placesParJour + placesParJour - 1, duree, nullptr,
                                                 GenantsDuJour(*this, d), cause, PourRessource);
    }
  }
  TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteRemplacementOuDejaPresent ---------------------------------------------------------------

bool TContrainteRemplacementOuDejaPresent::Applicable(const TypeDomaine& ADomaine) {
  // Reads no limits: the rule depends only on the days and half-days on which the teacher already
  // has cousins.
  return TContrainteIndirecteCours::Applicable(ADomaine) && ContexteCours() &&
         ContexteCours()->RessourceAEvaluer.Genre == G::Professeur;
}

// Works the other way round from the constraints above: it forbids the weeks on which the teacher
// is absent, by whole day, then by half-day. Week sets are enough for this, so no classes are made
// and no delta is written.
void TContrainteRemplacementOuDejaPresent::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TypeCadre cadre = LireCadre(*this, AValeursPlaces);
  if (cadre.Jours != 0) {
    const TypeDiagnostics& inactifs = cadre.Contexte->DiagnosticsInactifs();
    // A diagnostic listed among the inactive ones switches its part of the rule off; the two parts
    // are independent.
    const bool journee = !inactifs.Contient(D::DiagRemplacementHorsJourneePresence);
    const bool demiJournee = !inactifs.Contient(D::DiagRemplacementHorsDemiJourneePresence);
    const TMasqueCours* masque = cadre.Contexte->CoursAEvaluerPlus.Masque;
    const uint32_t placesParJour = cadre.PlacesParJour, duree = cadre.Duree;
    for (uint32_t d = 0; d < cadre.Jours; ++d) {
      if (!JourAEvaluer(cadre, d)) continue;
      const uint32_t debut = d * placesParJour, fin = debut + placesParJour - 1;
      // The intersection binds tighter than the difference. With domain {1,2,3} and cousins on
      // this day in weeks 1 and 2, week 3 is left and the whole day is forbidden in it.
      const TypeDomaine absent = ADomaine - FDomaineOuCousins * Occupation(d, J::Journee);
      if (journee && !absent.EstVide())
        AValeursPlaces.Interdire(absent, debut, fin, 0, nullptr, nullptr, D::DiagRemplacementHorsJourneePresence,
                                 PourRessource, true);
      if (!demiJournee) continue;
      // A missing morning forbids the slots up to the end of the break, a missing afternoon those
      // from its start. With 10 places and a break from 4 to 6 these are slots 0 to 5 and 4 to 9,
      // so slots 4 and 5 require both halves to be worked.
      const TypeDomaine sansMatin = ADomaine - FDomaineOuCousins * Occupation(d, J::Matin);
      // With an end of break at 0 the range would be empty and its last place, debut - 1, would
      // fall before the day.
      if (!sansMatin.EstVide() && FFinDemiPension != 0)
        AValeursPlaces.Interdire(sansMatin, debut, debut + FFinDemiPension - 1, duree, masque, nullptr,
                                 D::DiagRemplacementHorsDemiJourneePresence, PourRessource, true);
      const TypeDomaine sansSoir = ADomaine - FDomaineOuCousins * Occupation(d, J::ApresMidi);
      // A break that starts at the end of the day leaves no slot for the afternoon range, whose
      // first place would be past fin.
      if (!sansSoir.EstVide() && FDebutDemiPension < placesParJour)
        AValeursPlaces.Interdire(sansSoir, debut + FDebutDemiPension, fin, duree, masque, nullptr,
                                 D::DiagRemplacementHorsDemiJourneePresence, PourRessource, true);
    }
  }
  TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteJoursEcourtesGarantis -------------------------------------------------------------------

TContrainteJoursEcourtesGarantis::TContrainteJoursEcourtesGarantis(TBaseXiZYV* ABase,
                                                                   const TypeDiagnostics& ADiagnostics,
                                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                                   TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

bool TContrainteJoursEcourtesGarantis::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  if (!LireRessourcePourInitialiser(*this, true, FLimites, FLimitesLues)) return false;
  // A side counts only if it has both a number of days and a number of hours; either one at 0
  // guarantees nothing.
  return (FLimites.JoursEcourtesAuPlusTotGarantis != 0 && FLimites.NombreHeuresEcourteesAuPlusTot != 0) ||
         (FLimites.JoursEcourtesAuPlusTardGarantis != 0 && FLimites.NombreHeuresEcourteesAuPlusTard != 0);
}

void TContrainteJoursEcourtesGarantis::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // The inherited one empties the day tables of blocking places.
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  const TypeInfoGrilleCalcul& grille = AValeursPlaces.InfoBase();
  // Set so that adding the number of days over the limit gives the excess directly. With 5 days
  // and 2 guaranteed it starts at -3: 3 days over the limit give 0, the last state that keeps the
  // guarantee, and a fourth gives 1. A side without a guarantee stays at minus the number of days.
  FInitNbreDeJoursHorsLimiteAuPlusTot = FInitNbreDeJoursHorsLimiteAuPlusTard = -int64_t{grille.JoursParSemaine};
  // Neutral limits for a side without a guarantee: no slot is below 0, and no course that ends
  // within the day goes past PlacesParJour.
  FPlaceDansJourLimiteAuPlusTot = 0;
  FPlaceDansJourLimiteAuPlusTard = grille.PlacesParJour;
  if (RelireRessource(*this, true, FLimites, FLimitesLues)) {
    // More shortened hours than the day has shorten the whole day.
    if (FLimites.JoursEcourtesAuPlusTotGarantis != 0 && FLimites.NombreHeuresEcourteesAuPlusTot != 0) {
      FInitNbreDeJoursHorsLimiteAuPlusTot += FLimites.JoursEcourtesAuPlusTotGarantis;
      // Capped at the day's length, so that the limit stays a slot of the day or its end; on the
      // late side the same cap keeps the subtraction from going below 0. In a day of 10 places, 2
      // early hours give a limit of 2 and 3 late hours a limit of 7.
      FPlaceDansJourLimiteAuPlusTot = std::min(FLimites.NombreHeuresEcourteesAuPlusTot, grille.PlacesParJour);
    }
    if (FLimites.JoursEcourtesAuPlusTardGarantis != 0 && FLimites.NombreHeuresEcourteesAuPlusTard != 0) {
      FInitNbreDeJoursHorsLimiteAuPlusTard += FLimites.JoursEcourtesAuPlusTardGarantis;
      FPlaceDansJourLimiteAuPlusTard -= std::min(FLimites.NombreHeuresEcourteesAuPlusTard, grille.PlacesParJour);
    }
  }
  FViolable->PlagerViolationSemaine();
  FViolable->DeltaSeuilViolation.FRespecte = false;
  FOccupation.fill(TypeDomaine());
  FDomaineOuCousins = TypeDomaine();
}

void TContrainteJoursEcourtesGarantis::Appliquer(TValeursPlaces& /*AValeursPlaces*/, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base) return;
  if (const TypeCours* cousin = base->FCours->Contenu(base->FCours->NumArticleCourant()))
    Recueillir(*cousin, ADomaine, contexte->Genants());
}

// The gathering is neither taken from RecueilPartage nor offered there: it keeps only the cousins
// over this resource's own limits, so it would not suit a constraint with others.
void TContrainteJoursEcourtesGarantis::AppliquerSurCousins(const TypeTableauIndices& ACousins,
                                                           TValeursPlaces& AValeursPlaces,
                                                           const TypeDomaine& ADomaine) {
  TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base) {
    TContrainteIndirecteCours::AppliquerSurCousins(ACousins, AValeursPlaces, ADomaine);
    return;
  }
  // The set's walk with the cousins read by number (the gathering reads neither the violable nor the values).
  const bool surdiagnostic = OptionsExpertMoteurCourantes.ActiverSurdiagnostics;
  {
    TSauvegardeCourants sauvegarde{base->FCours, base->FRelationCoursRessource};
    FViolable->PreparerViolation(AValeursPlaces, ADomaine);
    AValeursPlaces.ActiverSurdiagnostic(surdiagnostic);
    // Must precede the walk: Recueillir compares each cousin with the two limits worked out there.
    Initialiser(AValeursPlaces, ADomaine);
    PourChaqueCousinParNumero(*base, *contexte, ACousins, ADomaine,
                              [&](const TypeCours& ACousin, const TypeDomaine& ASemaines) {
                                Recueillir(ACousin, ASemaines, contexte->Genants());
                              });
  }
  TSauvegardeCourants sauvegarde{base->FCours};
  FViolable->PreparerViolation(AValeursPlaces, ADomaine);
  AValeursPlaces.ActiverSurdiagnostic(surdiagnostic);
  Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteJoursEcourtesGarantis::Recueillir(const TypeCours& ACousin, const TypeDomaine& ADomaine,
                                                  const TTableauDomaine* AGenants) {
  const TContexteContraintesCours* contexte = ContexteCours();
  const TypeCours* cousin = &ACousin;
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  if (grille.PlacesParJour == 0) return;
  const uint32_t place = contexte->PlaceVraieCousin(*cousin);
  const uint32_t jour = place / grille.PlacesParJour;
  if (place >= grille.PlacesParSemaine || jour >= NombreJours) return;
  const uint32_t creneau = place % grille.PlacesParJour;
  const bool tot = creneau < FPlaceDansJourLimiteAuPlusTot;
  // Added in 64 bits so that a long duration cannot wrap. With a limit of 7, a cousin of 2 at slot
  // 5 ends at 7 and is within it, while at slot 6 it ends at 8 and is late.
  const bool tard = FPlaceDansJourLimiteAuPlusTard < uint64_t{creneau} + cousin->Duree;
  // A cousin within both limits leaves no trace, not even its blocking places; FDomaineOuCousins
  // therefore holds just the weeks on which a limit is broken.
  if (!tot && !tard) return;
  const TypeDomaine semaines = ADomaine * cousin->DomaineCours;
  NoterGenantsDuJour(*this, AGenants, ACousin);
  FDomaineOuCousins = FDomaineOuCousins + semaines;
  // Two entries a day, at day * 2 + Tot and day * 2 + Tard. Finaliser builds its masks and tests
  // the key with the same numbering, so the three must change together.
  if (tot) FOccupation[jour * 2 + Tot] = FOccupation[jour * 2 + Tot] + semaines;
  if (tard) FOccupation[jour * 2 + Tard] = FOccupation[jour * 2 + Tard] + semaines;
}

// For each class of weeks, counts the days already over the early and the late limit, then forbids
// the starts that would put one more day over a limit with no day to spare. The two sides are
// counted apart but share the delta and the forbid.
void TContrainteJoursEcourtesGarantis::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // The delta the forbids below carry (the violable was prepared afresh before this call).
  FViolable->PlagerViolationSemaine();
  TypeDeltaSeuilViolation& delta = FViolable->DeltaSeuilViolation;
  delta.FRespecte = false;
  const TypeCadre cadre = LireCadre(*this, AValeursPlaces);
  if (cadre.Jours != 0) {
    constexpr D cause = D::DiagJoursEcourtesGarantis;
    const uint32_t jours = cadre.Jours, placesParJour = cadre.PlacesParJour, duree = cadre.Duree;
    const uint32_t limiteTot = FPlaceDansJourLimiteAuPlusTot, limiteTard = FPlaceDansJourLimiteAuPlusTard;
    uint32_t masqueTot = 0, masqueTard = 0;
    for (uint32_t d = 0; d < jours; ++d) {
      masqueTot |= 1u << (d * 2 + Tot);
      masqueTard |= 1u << (d * 2 + Tard);
    }
    // Only the weeks on which some cousin already breaks a limit are judged.
    ClasserSemaines(ADomaine * FDomaineOuCousins, FOccupation.data(), jours * 2, FClasses);
    for (const TypeClasseSemaines& classe : FClasses) {
      const uint32_t cle = classe.Cle;
      // From -3 in the example of Initialiser, a key with 3 early bits gives 0: no day to spare.
      // Negative, it is the number of days that may still go over the limit; positive, the number
      // of shortened days already missing.
      const int64_t tot = FInitNbreDeJoursHorsLimiteAuPlusTot + std::popcount(cle & masqueTot);
      const int64_t tard = FInitNbreDeJoursHorsLimiteAuPlusTard + std::popcount(cle & masqueTard);
      // Both sides can lose one more day, and the course adds at most one day to each, so no start
      // breaks the guarantee.
      if (tot < 0 && tard < 0) continue;
      for (uint32_t d = 0; d < jours; ++d) {
        if (!JourAEvaluer(cadre, d)) continue;
        const bool casseTot = (cle >> (d * 2 + Tot) & 1) != 0, casseTard = (cle >> (d * 2 + Tard) & 1) != 0;
        // At 0 only a day still within the limit matters, because a course on a day already over
        // it changes nothing. Above 0 the day is examined in any case, for the blue range, even if
        // the loop forbids nothing on that side.
        const bool examineTot = tot > 0 || (tot == 0 && !casseTot);
        const bool examineTard = tard > 0 || (tard == 0 && !casseTard);
        if ((!examineTot && !examineTard) || (casseTot && casseTard)) continue;
        const TTableauDomaine* genants = GenantsDuJour(*this, d);
        if (cadre.Bleu) AValeursPlaces.ViderPlacesJusteNotifiees();
        for (uint32_t l = 0; l < placesParJour; ++l) {
          // The excess starts from what is already missing, with a side that has days to spare
          // counted as 0, and gains 1 only if this start puts the day over the limit. From 0, the
          // first early slot of an unbroken day gives 1.
          int64_t horsTot = std::max<int64_t>(tot, 0), horsTard = std::max<int64_t>(tard, 0);
          bool accru = false;
          if (tot >= 0 && !casseTot && l < limiteTot) {
            ++horsTot;
            accru = true;
          }
          if (tard >= 0 && !casseTard && limiteTard < l + duree) {
            ++horsTard;
            accru = true;
          }
          // An excess that exists without the course does not forbid the start; the start must add
          // to it.
          if (!accru) continue;
          delta.FJEG = {Octet(horsTot), Octet(horsTard)};
          InterdireDepart(cadre, AValeursPlaces, genants, classe.Semaines, d, l, cause);
        }
        if (cadre.Bleu) {
          const uint32_t debut = d * placesParJour, fin = debut + placesParJour - 1;
          // With a limit of 0 the end of the range, debut - 1, would fall before the day.
          if (examineTot && limiteTot != 0)
            AValeursPlaces.NotifierPlageBleue(classe.Semaines, debut, debut + limiteTot - 1, duree, cause,
                                              PourRessource);
          // The range begins at the first start that ends past the limit: with a limit of 7 and a
          // duration of 2 that is slot 6, since 6 + 2 = 8. A duration of 0 or longer than the
          // limit takes the whole day, which also keeps the unsigned subtraction from going below
          // the day's first place.
          if (examineTard)
            AValeursPlaces.NotifierPlageBleue(classe.Semaines,
                                              duree == 0 || duree > limiteTard ? debut : debut + limiteTard - duree + 1,
                                              fin, duree, cause, PourRessource);
        }
      }
      // The shortened days the resource already misses, noted over the hours they would have kept free.
      if (!cadre.Assouplies || (tot <= 0 && tard <= 0)) continue;
      // The same delta serves all the days of the class, as the shortfall belongs to the week and
      // not to a day. A side with days to spare is written as 0.
      delta.FJEG = {Octet(std::max<int64_t>(tot, 0)), Octet(std::max<int64_t>(tard, 0))};
      for (uint32_t d = 0; d < jours; ++d) {
        if (!JourAEvaluer(cadre, d)) continue;
        const uint32_t debut = d * placesParJour, fin = debut + placesParJour - 1;
        const TTableauDomaine* genants = GenantsDuJour(*this, d);
        if (limiteTot != 0)
          cadre.Assouplies->ViolationDelocalisee(classe.Semaines, debut, debut + limiteTot - 1, duree, nullptr, genants,
                                                 cause, PourRessource);
        // A limit at the end of the day means no late hours are kept free, and the range would
        // start past fin; the test on limiteTot does the same for the early side.
        if (limiteTard < placesParJour)
          cadre.Assouplies->ViolationDelocalisee(classe.Semaines, debut + limiteTard, fin, duree, nullptr, genants,
                                                 cause, PourRessource);
      }
    }
  }
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace nv
