// The evaluation contexts and the table of the places each cousin blocks.
#include "engine/placement/contexte_contraintes.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/repartiteur_cours_complexe.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// Tells which courses must be examined child by child: a father whose children do not all occupy
// alike. A simple course or a child answers false and is treated as one block.
bool EstPereHeterogene(const TypeCours& ACours) {
  return ACours.Parente == TypeParenteCours::CoursPere &&
         !ACours.Homogeneite.Contient(TypeHomogeneite::hHomogeneOccupation);
}

// The children of the father APere that ParcoursFilsAvecRessource visits, given by number (AVisite(child),
// true stopping) without moving any table: the queries read by number.
template <class F>
bool ParcourirFilsParNumero(TBaseXiZYV& ABase, uint32_t APere, G AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                            F&& AVisite) {
  TXiCours& cours = *ABase.FCours;
  const auto* article = cours.GetArticle(APere);
  // An empty domain, an unknown number or a course that is not a father ends the walk before it
  // starts, with the same false as a walk that nothing stopped.
  if (ADomaine.EstVide() || !article || article->FContenu.Parente != TypeParenteCours::CoursPere) return false;
  const TRequetesRessource* requetes = ABase.FRequetesRessource;
  return cours.ParcourirFils(APere, [&](uint32_t AFils) {
    // Tested inside the walk, so a base without queries throws only when a child is actually met.
    if (!requetes) throw std::logic_error("The base has no resource queries");
    uint32_t trouvee = 0;
    // A child that does not have the resource, or has no record, answers false, which passes on to
    // the next child instead of stopping.
    if (!requetes->ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(trouvee, AGenre, ANumero, AFils, ADomaine, false,
                                                                      false, false) ||
        !cours.GetArticle(AFils))
      return false;
    return AVisite(AFils);
  });
}

}  // namespace

bool ParcoursFilsAvecRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                               const TypeDomaine& ADomaine, bool (*AVisite)(void* AParam), void* AParam) {
  TXiCours& cours = *ABase.FCours;
  // The father is the course table's current record. Its number is read first because the walk
  // makes the children current in that same table.
  const uint32_t pere = cours.NumArticleCourant();
  const auto* article = cours.GetArticle(pere);
  if (ADomaine.EstVide() || !article || article->FContenu.Parente != TypeParenteCours::CoursPere) return false;
  const TRequetesRessource* requetes = ABase.FRequetesRessource;
  TSauvegardeCourants sauvegarde{ABase.TableDuGenreRessource(AGenre), ABase.FRelationCoursRessource, &cours};
  // `AVisite` receives only `AParam` and so must find the child as the current course. That is why
  // `AccederParNumero` comes last in the test, after the query has accepted the child; a child
  // that cannot be reached is skipped.
  return cours.ParcourirFils(pere, [&](uint32_t AFils) {
    if (!requetes) throw std::logic_error("The base has no resource queries");
    uint32_t trouvee = 0;
    if (!requetes->ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(trouvee, AGenre, ANumero, AFils, ADomaine, false,
                                                                      false, false) ||
        !cours.AccederParNumero(AFils))
      return false;
    return AVisite(AParam);
  });
}

// --- the common context ---

void TContexteContraintes::Vider() {
  // Clears the grid figures and what is being evaluated, but leaves `FDiagnosticsInactifs` as it
  // was; `Copier`, in contrast, replaces it.
  InfoBase = {};
  OptionsEvaluation = {};
  CoursAEvaluer = {};
  RessourceAEvaluer = {};
  RessourceARemplacer = {};
}

void TContexteContraintes::Copier(const TContexteContraintes& AModele) {
  FDiagnosticsInactifs = AModele.FDiagnosticsInactifs;
  InfoBase = AModele.InfoBase;
  OptionsEvaluation = AModele.OptionsEvaluation;
  CoursAEvaluer = AModele.CoursAEvaluer;
  RessourceARemplacer = AModele.RessourceARemplacer;
  RessourceAEvaluer = AModele.RessourceAEvaluer;
}

// The common context has no course to look at, so the answer is true whatever the number; the
// course context refines it.
bool TContexteContraintes::AvecCouleursPartielles(uint32_t) const { return true; }

// Makes `ADest` follow `ASrc`, null included. An existing destination is refilled in place and
// keeps its address; one made here is of the common type. With a null source the destination is
// set to null before its object is freed.
void TContexteContraintes::Duplicate(const TContexteContraintes* ASrc, TContexteContraintes*& ADest) {
  if (ASrc) {
    if (!ADest) ADest = new TContexteContraintes();
    ADest->Copier(*ASrc);
  } else if (ADest) {
    std::exchange(ADest, nullptr)->Free();
  }
}

// --- the blocking-places table ---

std::vector<TTablePlacesOuCousinGenant::TypeArticle>::iterator TTablePlacesOuCousinGenant::Chercher(
    const TypeCle& ACle) {
  return std::lower_bound(
      FArticles.begin(), FArticles.end(), ACle,
      [](const TypeArticle& AArticle, const TypeCle& ACleCherchee) { return AArticle.Cle < ACleCherchee; });
}

// Stores the window under its key. If an article with that key already exists, it is kept and the
// window's list is not recorded.
void TTablePlacesOuCousinGenant::CreerArticleCourant() {
  const TypeCle cle{FFenetre.NumeroCousin, FFenetre.GenreRessource, FFenetre.NumeroRessource};
  const auto place = Chercher(cle);
  if (place == FArticles.end() || place->Cle != cle) FArticles.insert(place, TypeArticle{cle, FFenetre.Genants});
}

bool TTablePlacesOuCousinGenant::ChercherCourant() {
  const TypeCle cle{FFenetre.NumeroCousin, FFenetre.GenreRessource, FFenetre.NumeroRessource};
  const auto trouve = Chercher(cle);
  if (trouve == FArticles.end() || trouve->Cle != cle) {
    // The window is emptied on a miss, so that the list of the cousin looked up before is not
    // taken for this one's.
    ViderFenetre();
    return false;
  }
  FFenetre.Genants = trouve->Genants;
  return true;
}

// Lends a list from a reserve that outlives each evaluation; `FUtilises` counts those lent. The
// reserve holds pointers, so a list already lent keeps its address when the reserve grows. A list
// is emptied and used again if its size fits: one made for 20 places a day is replaced when 24 are
// asked for.
TTableauDomaine* TTablePlacesOuCousinGenant::NouveauxGenants(uint32_t APlacesParJour) {
  if (FUtilises == FReserve.size()) FReserve.emplace_back();
  std::unique_ptr<TTableauDomaine>& genants = FReserve[FUtilises++];
  if (genants && genants->GetNombreElements() == APlacesParJour)
    genants->Vider();
  else
    genants = std::make_unique<TTableauDomaine>(APlacesParJour);
  return genants.get();
}

// The articles hold bare pointers into the reserve, so they and the window must go when the
// counter returns to 0, since the next opening lends the same lists again. The lists themselves
// are kept.
void TTablePlacesOuCousinGenant::Fermer() {
  FArticles.clear();
  ViderFenetre();
  FUtilises = 0;
  FOuverte = false;
}

// --- the course context ---

TContexteContraintesCours::TContexteContraintesCours(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoBase)
    : TContexteContraintes(AInfoBase), FBase(ABase) {}

TContexteContraintesCours::~TContexteContraintesCours() { ViderInfosDJ(); }

void TContexteContraintesCours::Copier(const TContexteContraintes& AModele) {
  TContexteContraintes::Copier(AModele);
  // varies: a constraint set copies a context of either kind into its own
  const auto* modele = dynamic_cast<const TContexteContraintesCours*>(&AModele);
  // A model of the common type gives only the common fields; those of the course context stay as
  // they were.
  if (!modele) return;
  // The table itself is shared, not copied: both contexts see the same articles.
  // `OuvrirPlacesOuCousinGenant` checks for this sharing before it reuses the table.
  FPlacesOuCousinGenant = modele->FPlacesOuCousinGenant;
  CoursAEvaluerPlus = modele->CoursAEvaluerPlus;
  NumerosMatieresAEvaluer = modele->NumerosMatieresAEvaluer;
  NbOccurrencesRessourceNecessaires = modele->NbOccurrencesRessourceNecessaires;
  AvecViolationsPotentielles = modele->AvecViolationsPotentielles;
  InfosDP = modele->InfosDP;
  // On a copy onto itself, `ViderInfosDJ` would erase the records about to be read.
  if (modele != this) {
    // The records' views on lists of this context's own, one for each list of the model's.
    ViderInfosDJ();
    // Pairs each of the model's lists with its copy here, by the address of its data. Records that
    // share one list in the model share one copy: forty weeks with the same entries cost one list,
    // not forty. The addresses kept rely on `FEntreesDJ` not moving its elements as it grows.
    std::vector<std::pair<const void*, const TypeEntreesDJ*>> copiees;
    // Must follow `ViderInfosDJ`, which sets these masks to 0.
    FSemainesDJEcrites = modele->FSemainesDJEcrites;
    for (size_t i = 0; i < FInfosDJ.size(); ++i) {
      const TypeInfoDJ& source = modele->FInfosDJ[i];
      TypeInfoDJ& info = FInfosDJ[i];
      info.DJAvant = source.DJAvant;
      // Such a record needs no list; its views were already left empty by `ViderInfosDJ`.
      if (source.DJApres.empty() && source.DJEmpietees.empty()) continue;
      // `DJEmpietees` gives the key unless it is empty, when `DJApres` does; the test above
      // ensures that one of them has data.
      const void* cle = source.DJEmpietees.empty() ? static_cast<const void*>(source.DJApres.data())
                                                   : static_cast<const void*>(source.DJEmpietees.data());
      auto it = std::find_if(copiees.begin(), copiees.end(), [&](const auto& c) { return c.first == cle; });
      if (it == copiees.end()) {
        TypeEntreesDJ& entrees = NouvellesEntreesDJ();
        entrees.DJApres.assign(source.DJApres.begin(), source.DJApres.end());
        entrees.DJEmpietees.assign(source.DJEmpietees.begin(), source.DJEmpietees.end());
        it = copiees.insert(copiees.end(), {cle, &entrees});
      }
      PoserEntreesDJ(info, *it->second);
    }
  }
  NumerosCousinsAIgnorer = modele->NumerosCousinsAIgnorer;
  DomaineCousinAIgnorer = modele->DomaineCousinAIgnorer;
}

// The parentage tested is that of the evaluated course, while the homogeneity is asked for
// `ANumeroCours`. When the evaluated course is missing or is not a father, the answer is true
// without any analysis.
bool TContexteContraintesCours::AvecCouleursPartielles(uint32_t ANumeroCours) const {
  const TypeCours* cours = FBase.FCours->Contenu(CoursAEvaluer.Numero);
  if (!cours || cours->Parente != TypeParenteCours::CoursPere) return true;
  return TRepartiteurCoursComplexe::AnalyserCoursPere(ANumeroCours).Contient(TypeHomogeneite::hHomogeneOccupation);
}

void TContexteContraintesCours::ViderInfosDP() { InfosDP.fill({}); }

// The new version number makes the figures cached by `GroupesLimitesDJAvant` and
// `SemainesAvecEntreesDJ` out of date. The records are cleared along with the count of lists
// taken, because their views point into those lists, which will be handed out again.
void TContexteContraintesCours::ViderInfosDJ() {
  ++FVersionInfosDJ;
  FInfosDJ.fill({});
  FSemainesDJEcrites.fill(0);
  FEntreesDJPrises = 0;
}

// Clears only records marked as written, apart from the weeks of `ASemaines` on the days of
// `AJours`, where bit j stands for day j: with `AJours` equal to 5, days 0 and 2 keep those weeks
// and the other days keep none.
void TContexteContraintesCours::ViderInfosDJSauf(uint8_t AJours, const TypeDomaine& ASemaines) {
  ++FVersionInfosDJ;
  const uint64_t semaines = ASemaines.ValeurMasquee();
  for (uint32_t j = 0; j < FSemainesDJEcrites.size(); ++j) {
    TypeInfoDJ* jour = FInfosDJ.data() + IndiceJourSemaine(j, 1);
    const uint64_t gardees = (AJours >> j & 1) != 0 ? semaines : 0;
    // Visits the set bits from the lowest up, `reste &= reste - 1` removing the one just handled.
    // Week w is bit w but stands at index w - 1 of the day, hence the subtraction; bit 0 must
    // therefore stay unset.
    for (uint64_t reste = FSemainesDJEcrites[j] & ~gardees; reste != 0; reste &= reste - 1)
      jour[std::countr_zero(reste) - 1] = {};
    // The mask becomes exactly the kept weeks, so a later call looks no further than these and the
    // weeks written since.
    FSemainesDJEcrites[j] = gardees;
  }
  FEntreesDJPrises = 0;
}

// Gathers the weeks of a day that have equal limits, so a caller can treat each group once. If
// weeks 1 to 10 and 21 onwards share limits and weeks 11 to 20 have others, two groups come out.
// The result is kept per day until the version of the half-day records changes; the span returned
// views that storage, so it shows the new groups after a recomputation.
std::span<const TContexteContraintesCours::TypeGroupeLimitesDJ> TContexteContraintesCours::GroupesLimitesDJAvant(
    uint32_t AJour) const {
  if (AJour >= JoursInfos) return {};
  auto& groupes = FGroupesLimitesDJ[AJour];
  uint8_t& nombre = FNombreGroupesLimitesDJ[AJour];
  if (FVersionGroupesLimitesDJ[AJour] != FVersionInfosDJ) {
    const TypeInfoDJ* jour = FInfosDJ.data() + IndiceJourSemaine(AJour, 1);
    nombre = 0;
    // A week usually has the limits of the week before: its group, without looking further.
    uint8_t g = 0;
    for (uint32_t w = 1; w <= TypeDomaine::SemaineMax; ++w) {
      const TypeLimitesDemiJournees& limites = jour[w - 1].DJAvant;
      if (nombre == 0 || !(groupes[g].Limites == limites)) {
        g = 0;
        while (g < nombre && !(groupes[g].Limites == limites)) ++g;
        // A new group starts with no week; the line after the test adds the current one, as it
        // does for a group already known.
        if (g == nombre) groupes[nombre++] = {0, limites};
      }
      groupes[g].Semaines |= uint64_t{1} << w;
    }
    FVersionGroupesLimitesDJ[AJour] = FVersionInfosDJ;
  }
  return {groupes.data(), nombre};
}

// The weeks, as bits, whose two entry lists both have at least `ADeparts` elements; with 0, all
// weeks qualify. One answer is kept per day, so asking for another `ADeparts` computes it again
// even if the records have not changed.
uint64_t TContexteContraintesCours::SemainesAvecEntreesDJ(uint32_t AJour, uint32_t ADeparts) const {
  if (AJour >= JoursInfos) return 0;
  if (FVersionEntreesDJ[AJour] != FVersionInfosDJ || FDepartsEntreesDJ[AJour] != ADeparts) {
    const TypeInfoDJ* jour = FInfosDJ.data() + IndiceJourSemaine(AJour, 1);
    uint64_t semaines = 0;
    for (uint32_t w = 1; w <= TypeDomaine::SemaineMax; ++w)
      if (jour[w - 1].DJApres.size() >= ADeparts && jour[w - 1].DJEmpietees.size() >= ADeparts)
        semaines |= uint64_t{1} << w;
    FSemainesEntreesDJ[AJour] = semaines;
    FDepartsEntreesDJ[AJour] = ADeparts;
    FVersionEntreesDJ[AJour] = FVersionInfosDJ;
  }
  return FSemainesEntreesDJ[AJour];
}

// Hands out the next list, creating one only when all the existing ones are taken. It is emptied
// here because resetting `FEntreesDJPrises` leaves the old contents in place.
TypeEntreesDJ& TContexteContraintesCours::NouvellesEntreesDJ() {
  if (FEntreesDJPrises == FEntreesDJ.size()) FEntreesDJ.emplace_back();
  TypeEntreesDJ& entrees = FEntreesDJ[FEntreesDJPrises++];
  entrees.DJApres.clear();
  entrees.DJEmpietees.clear();
  return entrees;
}

// With `FilsDePereNonPlace` set, a child's own `Place` is used as it stands; otherwise the course
// table works out its real place.
uint32_t TContexteContraintesCours::PlaceVraieCousin(const TypeCours& ACours) const {
  return CoursAEvaluerPlus.FilsDePereNonPlace ? ACours.Place : FBase.FCours->PlaceVraie(ACours);
}

void TContexteContraintesCours::OuvrirPlacesOuCousinGenant() {
  FermerPlacesOuCousinGenant();
  // The children kept stand while the tables their search reads do (without queries, one evaluation).
  const TRequetesRessource* requetes = FBase.FRequetesRessource;
  // The children kept by `FilsAvecRessource` carry the generation in which they were found. A
  // different number here makes them stale at once, without walking through them.
  FGenerationFils = requetes ? FCleFils.Generation(requetes->TablesLues()) : FCleFils.NouvelleGeneration();
  ++FNumeroEvaluation;
  RecueilPartage = TypeRecueilPartage();
  // A table that no copy shares any more is opened again with its storage; a shared one stays closed
  // for the copies.
  if (FPlacesOuCousinGenant && FPlacesOuCousinGenant.use_count() == 1)
    FPlacesOuCousinGenant->Rouvrir();
  else
    FPlacesOuCousinGenant = std::make_shared<TTablePlacesOuCousinGenant>();
}

// The pointer is null until the first opening, and opening a context calls this first.
void TContexteContraintesCours::FermerPlacesOuCousinGenant() {
  if (FPlacesOuCousinGenant) FPlacesOuCousinGenant->Fermer();
}

// Fills the window with the places where the evaluated course would meet this cousin through the
// current relation's resource, then stores it as an article. Without a current relation the
// article is still stored, with an empty list, under `Professeur` and number 0.
void TContexteContraintesCours::RechercherPlacesGenantesPourRelationCoursCousinCourantEtCoursNumero(
    uint32_t ANumeroCours, bool AModePartiesFantomes) {
  if (!GerePlacesOuCousinGenant()) return;
  TypePlacesOuCousinGenant& fenetre = FPlacesOuCousinGenant->Fenetre();
  fenetre = {};
  // Each search takes a list of its own, because the article created at the end keeps the pointer;
  // a list used twice would change the earlier article.
  fenetre.Genants = FPlacesOuCousinGenant->NouveauxGenants(InfoBase.PlacesParJour);
  fenetre.NumeroCousin = ANumeroCours;
  TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;
  const auto* relation = relations.GetArticle(relations.NumArticleCourant());
  const G genre = relation ? relation->FContenu.GenreRessource : G::Professeur;
  const uint32_t numero = relation ? relation->FContenu.NumeroRessource : 0;
  // Read by number: no table moves.
  if (relation) {
    if (const TypeCours* cousin = FBase.FCours->Contenu(ANumeroCours)) {
      // A homogeneous cousin blocks as a whole. For a heterogeneous father only the children that
      // have the resource count, yet the article keeps the father's number as its key.
      if (!EstPereHeterogene(*cousin)) {
        RechercherPlacesGenantesDuCours(ANumeroCours, genre, numero, AModePartiesFantomes);
      } else {
        // A copy: the search for the evaluated father's children may add to the answers kept.
        FFilsCousin = FilsAvecRessource(ANumeroCours, genre, numero);
        for (uint32_t fils : FFilsCousin) RechercherPlacesGenantesDuCours(fils, genre, numero, AModePartiesFantomes);
      }
    }
  }
  fenetre.GenreRessource = genre;
  fenetre.NumeroRessource = numero;
  FPlacesOuCousinGenant->CreerArticleCourant();
}

// Applies to the evaluated course the choice just made for the cousin: one block, or a
// heterogeneous father's children with the resource. When a resource is to be replaced the father
// is taken whole.
void TContexteContraintesCours::RechercherPlacesGenantesDuCours(uint32_t ACousin, G AGenre, uint32_t ANumero,
                                                                bool AModePartiesFantomes) {
  const TypeCours* evalue = FBase.FCours->Contenu(CoursAEvaluer.Numero);
  if (!evalue) return;
  if (!EstPereHeterogene(*evalue) || OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecRessourceARemplacer)) {
    AjouterPlacesGenantesDuCousin(CoursAEvaluer.Numero, ACousin, AModePartiesFantomes);
    return;
  }
  if (!FBase.FCours->Existe(CoursAEvaluer.Numero)) return;
  for (uint32_t fils : FilsAvecRessource(CoursAEvaluer.Numero, AGenre, ANumero))
    AjouterPlacesGenantesDuCousin(fils, ACousin, AModePartiesFantomes);
}

// Answers from a memory indexed by father number, then by kind and number of resource. The
// reference returned lasts only until the next call, which may enlarge either vector or refill a
// stale entry; a caller that makes another call meanwhile must take a copy.
const std::vector<uint32_t>& TContexteContraintesCours::FilsAvecRessource(uint32_t APere, G AGenre, uint32_t ANumero) {
  if (FFilsAvecRessource.size() <= APere) FFilsAvecRessource.resize(size_t{APere} + 1);
  std::vector<TypeFilsAvecRessource>& duPere = FFilsAvecRessource[APere];
  TypeFilsAvecRessource* libre = nullptr;
  for (TypeFilsAvecRessource& e : duPere) {
    // An entry of another generation is stale, and the first one met is reused, so the list does
    // not grow with each generation.
    if (e.Generation != FGenerationFils) {
      if (!libre) libre = &e;
      continue;
    }
    if (e.Genre == AGenre && e.Numero == ANumero) return e.Fils;
  }
  TypeFilsAvecRessource& entree = libre ? *libre : duPere.emplace_back();
  // Marked 0 while it is being filled, and given its generation only at the end: if the walk
  // throws, the incomplete list is not taken for an answer. This needs 0 to stay outside the
  // current generations.
  entree.Generation = 0;
  entree.Genre = AGenre;
  entree.Numero = ANumero;
  entree.Fils.clear();
  ParcourirFilsParNumero(FBase, APere, AGenre, ANumero, TypeDomaine::DomainePlein(), [&](uint32_t AFils) {
    entree.Fils.push_back(AFils);
    return false;
  });
  entree.Generation = FGenerationFils;
  return entree.Fils;
}

// Takes `RessourceAEvaluer.Numero` as a class number, so the caller must check that the resource
// is a class. It answers true at the first part that is a phantom because all its sisters are
// together and that is in the cousin. The walk makes each part current in its table, where the
// test reads it.
bool TContexteContraintesCours::PartieFantomeDansCours(uint32_t ACousin) const {
  const TRequetesRessource& requetes = *FBase.FRequetesRessource;
  TXiPartieDeClasse& parties = *FBase.FPartieDeClasse;
  return ParcoursPartiesDeClasse(FBase, RessourceAEvaluer.Numero, [&] {
    const auto* partie = parties.GetArticle(parties.NumArticleCourant());
    return partie && partie->FContenu.Fantomitude == TypeFantomitudePartie::fPartieFantomeCarToutesSoeursEnsembles &&
           requetes.LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::PartieDivision, parties.NumArticleCourant(),
                                                                 ACousin, TypeDomaine::DomainePlein(), false);
  });
}

void TContexteContraintesCours::AjouterPlacesGenantesDuCousin(uint32_t ACours, uint32_t ACousin,
                                                              bool AModePartiesFantomes) {
  const TypeCours* k = FBase.FCours->Contenu(ACours);
  const TypeCours* c = FBase.FCours->Contenu(ACousin);
  const TypeCours* evalue = FBase.FCours->Contenu(CoursAEvaluer.Numero);
  TTableauDomaine* genants = FPlacesOuCousinGenant->Fenetre().Genants;
  // `PlacesParJour` is tested here because it divides the place further down.
  if (!k || !c || !evalue || !genants || InfoBase.PlacesParJour == 0) return;
  // When a resource is to be replaced, a cousin blocks only if it has the evaluated resource or,
  // in phantom mode for a class, one of its phantom parts.
  if (OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecRessourceARemplacer) &&
      !FBase.FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(
          RessourceAEvaluer.Genre, RessourceAEvaluer.Numero, ACousin, TypeDomaine::DomainePlein(), false) &&
      !(AModePartiesFantomes && RessourceAEvaluer.Genre == G::Classe && PartieFantomeDansCours(ACousin)))
    return;
  const bool evaluePere = evalue->Parente == TypeParenteCours::CoursPere;
  const uint32_t duree = k->Duree;
  const TypeGenrePeriode periode = k->Periode;
  // A child's `Place` is its offset within the father. The places recorded are starts of the
  // father, so the offset is subtracted from the child's blocked starts.
  const uint32_t decalage = evaluePere && k->Parente == TypeParenteCours::CoursFils ? k->Place : 0;
  // A child and a cousin in different fortnights of a father taught every fortnight never meet.
  if (evaluePere && evalue->Periode == TypeGenrePeriode::SemaineAB && periode != TypeGenrePeriode::SemaineAB &&
      c->Periode != TypeGenrePeriode::SemaineAB && periode != c->Periode)
    return;
  const uint32_t place = c->Parente == TypeParenteCours::CoursFils ? PlaceVraieCousin(*c) : c->Place;
  // Keeps only the position within the day: with 20 places a day, place 45 gives 5.
  const uint32_t debut = place % InfoBase.PlacesParJour;
  const uint32_t fin = debut + c->Duree;
  // Goes through the starts at which the two courses overlap. For a duration of 3 against a cousin
  // at 5 lasting 2, these are 3 to 6: a start at 2 ends before 5, and 7 is past the cousin. With
  // an offset of 2 they become father starts 1 to 4. The test on `duree` avoids an unsigned
  // subtraction below 0, and starts smaller than the offset are dropped.
  for (uint32_t q = duree <= debut ? debut + 1 - duree : 0; q < fin; ++q)
    if (q >= decalage && q - decalage < genants->GetNombreElements()) genants->Ajouter(c->DomaineCours, q - decalage);
}

bool TContexteContraintesCours::AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants() {
  if (!GerePlacesOuCousinGenant()) return false;
  const TypeCours* x = FBase.FCours->Contenu(FBase.FCours->NumArticleCourant());
  TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;
  const auto* relation = relations.GetArticle(relations.NumArticleCourant());
  // The window is emptied here too, so a failed access does not leave the previous cousin's places
  // readable.
  if (!x || !relation) {
    FPlacesOuCousinGenant->ViderFenetre();
    return false;
  }
  return AccederPlacesGenantesPourRelationEtCousin(relation->FContenu, FBase.FCours->NumArticleCourant(), *x);
}

// Looks up what the search stored, without moving a table. A false answer means that the table is
// not managed or has no article for this key; in the second case the window has been emptied.
bool TContexteContraintesCours::AccederPlacesGenantesPourRelationEtCousin(const TypeRelationCoursRessource& ARelation,
                                                                          uint32_t ANumeroCousin,
                                                                          const TypeCours& ACousin) {
  if (!GerePlacesOuCousinGenant()) return false;
  TypePlacesOuCousinGenant& fenetre = FPlacesOuCousinGenant->Fenetre();
  // A child of another father is looked up under that father's number, while a cousin with the
  // same father as the evaluated course is looked up under its own. With `NumeroPere` at 5, a
  // cousin whose father is 12 is sought as 12, and cousin 8 whose father is 5 as 8.
  fenetre.NumeroCousin =
      ACousin.NumeroCoursPere == CoursAEvaluerPlus.NumeroPere ? ANumeroCousin : ACousin.NumeroCoursPere;
  fenetre.GenreRessource = ARelation.GenreRessource;
  fenetre.NumeroRessource = ARelation.NumeroRessource;
  return FPlacesOuCousinGenant->ChercherCourant();
}

}  // namespace nv
