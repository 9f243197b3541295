// The cousin search of the course-constraint set (contraintes_cours.h): the homogeneous and
// heterogeneous fathers and the phantom parts, the cousins of a resource kept per course until a table
// they read changes, the cousins left out (the course's own, those to ignore, unplaced ones, a normal
// course cancelled over the weeks for the substitutes' set) and the holiday cache of the cancellations.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/cousins.h"
#include "engine/placement/places_prises_ressources.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_substituts.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// Used when the holiday cache is open: DomaineAnnulationCousin then takes the holidays by place
// from the cache and asks the course only for its other causes.
constexpr TypeCausesAnnulationCours CausesAnnulationSaufFeries = [] {
  TypeCausesAnnulationCours c = ToutesCausesAnnulation;
  c.Exclure(TypeCauseAnnulationCours::cacJourFerie);
  return c;
}();

// Statuses handed to the cousin walk. The ordinary set looks for normal courses alone; the
// substitutes' set also sees replacements, cancelled courses and permanences.
const TypeEnsembleStatut StatutsNormaux{TypeStatutCours::EnseignementNormal};
const TypeEnsembleStatut StatutsSubstituts{
    TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
    TypeStatutCours::EnseignementPermanence};

// An empty A counts as included in any B, so a cousin found on no week passes the inclusion tests
// below.
bool Inclus(const TypeDomaine& A, const TypeDomaine& B) { return (A - B).EstVide(); }

}  // namespace

// --- parentage ---

bool TJeuDeContraintesCours::EstCoursTotalementHomogene(uint32_t ANumeroCours) const {
  const TypeCours* cours = Base().FCours->Contenu(ANumeroCours);
  // An unknown course number gives false, unlike a known course that is not a father, for which
  // the answer is true.
  return cours && TotalementHomogene(*cours);
}

bool TJeuDeContraintesCours::TotalementHomogene(const TypeCours& ACours) const {
  // A course that is not a father is homogeneous in every mode. A father needs its flag and both
  // modes, automatic and phantom parts; with either mode off it counts as heterogeneous.
  return ACours.Parente != TypeParenteCours::CoursPere ||
         (FEnModeAutomatique && FEnModePartiesFantomes && ACours.Homogeneite.Contient(TypeHomogeneite::hHomogene));
}

bool TJeuDeContraintesCours::EstCoursHomogeneOccupation(uint32_t ANumeroCours) const {
  const TypeCours* cours = Base().FCours->Contenu(ANumeroCours);
  if (!cours) return false;
  // Same rule as TotalementHomogene, but read from the separate occupation flag, so a father may
  // pass one test and fail the other.
  return cours->Parente != TypeParenteCours::CoursPere ||
         (FEnModeAutomatique && FEnModePartiesFantomes &&
          cours->Homogeneite.Contient(TypeHomogeneite::hHomogeneOccupation));
}

bool TJeuDeContraintesCours::EstCoursPereHeterogene(uint32_t ANumeroCours) const {
  const TypeCours* cours = Base().FCours->Contenu(ANumeroCours);
  return cours && PereHeterogene(*cours);
}

bool TJeuDeContraintesCours::PereHeterogene(const TypeCours& ACours) const {
  // The complement of TotalementHomogene among fathers; courses of any other parentage are never
  // heterogeneous here.
  return ACours.Parente == TypeParenteCours::CoursPere && !(FEnModePartiesFantomes && TotalementHomogene(ACours));
}

bool TJeuDeContraintesCours::EstPartieFantome(uint32_t ANumeroCours) const {
  if (!FEnModePartiesFantomes) return false;
  const TypeCours* cours = Base().FCours->Contenu(ANumeroCours);
  return cours && PartieFantome(*cours);
}

bool TJeuDeContraintesCours::PartieFantome(const TypeCours& ACours) const {
  // The answer depends on the father's record, not on the child's own flags. If that record cannot
  // be found, the child is not a phantom part.
  return FEnModePartiesFantomes && ACours.Parente == TypeParenteCours::CoursFils &&
         EstCoursTotalementHomogene(ACours.NumeroCoursPere);
}

// --- cousins ---

void TJeuDeContraintesCours::ChercherCousinsRessource(TypeGenreRessource AGenre, TypeTableauIndices& AListe,
                                                      const TypeDomaine& ADomaine) {
  // The cousins are read by number (no table moves); the searched weeks they get beyond their
  // relation's are counted from the evaluated course. Their relations are gathered first, then added
  // to the list in order.
  std::vector<uint32_t>& retenus = FCousinsRetenus;
  // The work list is a member, so its storage serves again from one search to the next; its
  // content is valid only until the following search.
  retenus.clear();
  const TContexteContraintesCours& contexte = ContexteCours();
  TypeCousinsGardes* gardes = nullptr;
  // Kept lists serve only this case: neither the substitutes' mode nor a list of cousins to ignore
  // is part of an entry's key, so a list found under them could be returned for a different
  // question.
  if (!FPourSubstitut && !contexte.NumerosCousinsAIgnorer) {
    // The resource is not a parameter: it is the current record of the table of its kind, which
    // the caller must have positioned.
    const TXiClientServeur_* table = Base().TableDuGenreRessource(AGenre);
    const uint32_t ressource = table ? table->NumArticleCourant() : 0;
    const uint32_t cours = contexte.CoursAEvaluer.Numero;
    // Entries are indexed directly by course number, so course 12 needs at least 13 slots.
    if (FCousinsGardes.size() <= cours) FCousinsGardes.resize(size_t{cours} + 1);
    for (TypeCousinsGardes& g : FCousinsGardes[cours]) {
      // The key gathers what the answer depends on besides the tables. A new input to
      // RetenirCousin or EstCousinAIgnorer has to be added here, or lists built under another
      // value of it would be reused.
      const bool question =
          g.Genre == AGenre && g.Ressource == ressource && g.Pere == contexte.CoursAEvaluerPlus.NumeroPere &&
          g.FilsDePereNonPlace == contexte.CoursAEvaluerPlus.FilsDePereNonPlace &&
          g.Automatique == FEnModeAutomatique && g.PartiesFantomes == FEnModePartiesFantomes && g.Domaine == ADomaine;
      if (question && g.Generation == FGenerationCousins) {
        retenus.assign(g.Relations.begin(), g.Relations.end());
        gardes = &g;
        break;
      }
      // Chooses the entry to overwrite: a stale one for the same question is preferred, failing
      // that the first stale one met. With a stale entry for another question followed by a stale
      // one for this question, the second is taken and the loop stops.
      if (question || (!gardes && g.Generation != FGenerationCousins)) gardes = &g;
      if (question) break;
    }
    // After a hit the entry carries the current generation and the search is skipped; null or a
    // stale entry means the list must be built.
    if (!gardes || gardes->Generation != FGenerationCousins) {
      // An entry is added only when none is stale. The pointer is taken after the insertion, which
      // may move the entries already there.
      if (!gardes) gardes = &FCousinsGardes[cours].emplace_back();
      *gardes = {0,
                 AGenre,
                 ressource,
                 contexte.CoursAEvaluerPlus.NumeroPere,
                 contexte.CoursAEvaluerPlus.FilsDePereNonPlace,
                 FEnModeAutomatique,
                 FEnModePartiesFantomes,
                 ADomaine,
                 std::move(gardes->Relations)};
      ChercherCousinsRessourceDansLaBase(AGenre, ADomaine);
      gardes->Relations.assign(retenus.begin(), retenus.end());
      // Stamped once the list is complete: if the search is cut short by an exception, the entry
      // stays at generation 0 instead of receiving the current stamp.
      gardes->Generation = FGenerationCousins;
    }
  } else {
    ChercherCousinsRessourceDansLaBase(AGenre, ADomaine);
  }
  // A list already filled by an earlier search takes the relations one at a time: appending 6
  // after 4 and 9 would break the order.
  if (AListe.NombreElements != 0) {
    for (uint32_t relation : retenus) AjouterIndiceDansTableau(relation, AListe);
    return;
  }
  // Into an empty list, in order: written in place while its storage holds them.
  for (uint32_t relation : retenus) {
    // Appending is enough here because the found relations are already sorted and distinct; once
    // the storage is full, or if there is none, the helper takes over.
    if (AListe.Table && AListe.NombreElements < AListe.NombreMaxElements)
      AListe.Table[AListe.NombreElements++] = relation;
    else
      AjouterIndiceNonTrieDansTableau(relation, AListe);
  }
}

void TJeuDeContraintesCours::ChercherCousinsRessourceDansLaBase(TypeGenreRessource AGenre,
                                                                const TypeDomaine& ADomaine) {
  std::vector<uint32_t>& retenus = FCousinsRetenus;
  retenus.clear();
  // Each resource's relations are read from the base's places taken, which keeps them while they stand.
  struct TRetenue {
    TJeuDeContraintesCours& Jeu;
    std::vector<uint32_t>& Retenus;
    TPlacesPrisesRessources* PlacesPrises;
  } retenue{*this, retenus, PlacesPrisesRessources(Base())};
  TypeAidesCousins aides;
  // Without the places-taken object the hook stays unset and the walk runs without it.
  if (retenue.PlacesPrises)
    aides.RelationsDeRessource = [](void* ARetenue, G AGenreCherche,
                                    uint32_t ANumero) -> const std::vector<TypeRelationDeRessource>& {
      return static_cast<TRetenue*>(ARetenue)->PlacesPrises->RelationsDeRessource(AGenreCherche, ANumero);
    };
  ParcoursCousinsRessourceCouranteParNumero(
      Base(), AGenre, FPourSubstitut ? StatutsSubstituts : StatutsNormaux, ADomaine,
      ContexteCours().CoursAEvaluer.Numero,
      [](void* ARetenue, const TypeCousinTrouve& ACousin) {
        // The callbacks capture nothing, so they can serve as plain function pointers; their state
        // returns through this untyped pointer. It designates a local of the enclosing method and
        // is valid only during the walk.
        auto& r = *static_cast<TRetenue*>(ARetenue);
        r.Jeu.RetenirCousin(ACousin, r.Retenus);
        return false;
      },
      &retenue, false, FTamponsCousins, aides);
  // Sorting must come first, since unique removes only neighbouring repeats: 7, 3, 7 becomes 3, 7,
  // 7 and then 3, 7. ChercherCousinsRessource relies on this order when it fills an empty list.
  std::sort(retenus.begin(), retenus.end());
  retenus.erase(std::unique(retenus.begin(), retenus.end()), retenus.end());
}

void TJeuDeContraintesCours::ValiderCousinsGardes() {
  TBaseXiZYV& base = Base();
  // These tables decide how long kept lists stand. A table the search reads but that is absent
  // here could change without making the lists stale.
  const std::array<const TXi*, NombreTablesCousins> tables{base.FCours,
                                                           base.FRelationCoursRessource,
                                                           base.FRelationCours,
                                                           base.FProfesseur,
                                                           base.FClasse,
                                                           base.FGroupe,
                                                           base.FPartieDeClasse,
                                                           base.FSalle,
                                                           base.FRelationGroupeComposante,
                                                           base.FRelationPartiesDeClasse,
                                                           base.FRelationSalles};
  // Nothing is erased: entries stamped with another generation simply stop matching and are
  // overwritten later. A change in the tables is noticed only when this method runs, so it must
  // come before the searches that depend on it.
  FGenerationCousins = FCleCousins.Generation(tables);
}

void TJeuDeContraintesCours::RetenirCousin(const TypeCousinTrouve& ACousin, std::vector<uint32_t>& ARetenus) {
  const uint32_t numero = ACousin.NumeroCours;
  const TypeCours* cousin = ACousin.Cours;
  const TypeDomaine& ADomaine = ACousin.Semaines;
  if (!cousin) return;
  const bool normal = cousin->StatutCours == TypeStatutCours::EnseignementNormal;
  if (!FPourSubstitut && !normal) return;
  // For substitutes a normal course is dropped only if cancelled on all the weeks found. Found on
  // weeks 5 to 7 and cancelled on 5 and 6, it stays for week 7; cancelled on all three, it goes.
  if (FPourSubstitut && normal && Inclus(ADomaine, DomaineAnnulationCousin(*cousin, numero))) return;
  // Keeps a family from counting twice: a heterogeneous father gives way to its children, while
  // under a homogeneous father it is the children, then phantom parts, that are left out.
  if (PereHeterogene(*cousin) || PartieFantome(*cousin)) return;
  if (EstCousinAIgnorer(*cousin, numero, ADomaine)) return;
  // The relation is kept, not the course, since AppliquerSurCousins starts from relation numbers
  // and finds the course through them.
  ARetenus.push_back(ACousin.NumeroRelation);
}

bool TJeuDeContraintesCours::EstCousinAIgnorer(const TypeCours& ACousin, uint32_t ANumeroCousin,
                                               const TypeDomaine& ADomaine) const {
  const TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t evalue = contexte.CoursAEvaluer.Numero;
  // A course does not stand in its own way, nor do the children of an evaluated father.
  if (ANumeroCousin == evalue || (ACousin.Parente == TypeParenteCours::CoursFils && ACousin.NumeroCoursPere == evalue))
    return true;
  // The list applies only if all the cousin's weeks lie within the weeks to ignore; one week
  // outside keeps the cousin. Naming a father in the list also covers its children.
  if (const TTableauIndices* aIgnorer = contexte.NumerosCousinsAIgnorer)
    if (Inclus(ADomaine, contexte.DomaineCousinAIgnorer) &&
        (aIgnorer->TrouverIndice(ANumeroCousin) || aIgnorer->TrouverIndice(ACousin.NumeroCoursPere)))
      return true;
  // For a child of an unplaced father only courses under the same father count, and they count
  // even when unplaced, because the state test belongs to the other branch.
  if (contexte.CoursAEvaluerPlus.FilsDePereNonPlace) {
    if (ACousin.NumeroCoursPere != contexte.CoursAEvaluerPlus.NumeroPere) return true;
  } else if (ACousin.Etat == TypeEtatCours::EnEchec || ACousin.Etat == TypeEtatCours::APoser) {
    return true;  // an unplaced course never blocks
  }
  // Only imposed or placed cousins are checked against their real weeks, and ignored if these miss
  // the weeks sought; a cousin in any other state that gets this far is kept.
  if (ACousin.Etat != TypeEtatCours::Impose && ACousin.Etat != TypeEtatCours::Pose) return false;
  return !ADomaine.Rencontre(contexte.DomaineVraiCousin(ACousin));
}

TypeDomaine TJeuDeContraintesCours::DomaineAnnulationCousin(const TypeCours& ACousin, uint32_t ANumeroCousin) {
  TBaseXiZYV& base = Base();
  const TRequetesSubstituts* substituts = base.FRequetesSubstituts;
  // An empty cache means it was not opened: holidays are then asked for along with all the other
  // causes, course by course. Without the substitutes' queries nothing counts as cancelled.
  if (FCacheJoursFeries.empty())
    return substituts ? substituts->DomaineAnnulationCoursNumero(ANumeroCousin, ToutesCausesAnnulation) : TypeDomaine();
  const uint32_t place = ContexteCours().PlaceVraieCousin(ACousin);
  TypeDomaine feries;
  if (place < FCacheJoursFeries.size()) {
    TypeEntreeCacheJoursFeries& entree = FCacheJoursFeries[place];
    // The holiday weeks depend on the place and the cache's domain alone, so the first cousin at a
    // place computes them for all the others there.
    if (!entree.Calcule) {
      entree.Semaines = base.FRequetesPlaces
                            ? base.FRequetesPlaces->DomaineOuPlaceZYVSurJourFerie(place, FDomainePourCache)
                            : TypeDomaine();
      entree.Calcule = true;
    }
    feries = entree.Semaines;
  }
  const TypeDomaine annulations = substituts ? substituts->DomaineAnnulationCoursNumeroPourDomaine(
                                                   ANumeroCousin, CausesAnnulationSaufFeries, FDomainePourCache)
                                             : TypeDomaine();
  // A week lost to either source counts as cancelled: week 5 cancelled and week 6 a holiday give
  // weeks 5 and 6.
  return annulations + feries;
}

void TJeuDeContraintesCours::OuvrirCacheJoursFeries(const TypeDomaine& ADomaine) {
  // The domain and the entries must change together, since each entry is computed for this domain;
  // the assign below discards those of the previous one.
  FDomainePourCache = ADomaine;
  // One entry more than the places of the week, so a grid of 50 places gets 51 and index 50 serves
  // unplaced courses. The table is thus never empty once opened, which is how
  // DomaineAnnulationCousin recognises it.
  FCacheJoursFeries.assign(size_t{ContexteCours().InfoBase.PlacesParSemaine} + 1, TypeEntreeCacheJoursFeries());
  FCacheJoursFeries.back().Calcule = true;  // an unplaced course's place falls on no day
}

}  // namespace nv
