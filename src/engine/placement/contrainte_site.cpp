// The site rule: the sites of the course evaluated and of its cousins, the pauses' window and the travel
// times around each cousin, the day's maximum of changes.
#include "engine/placement/contrainte_site.h"

#include <algorithm>
#include <utility>

#include "core/garde_echec.h"
#include "engine/domain/groupes.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/types_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;

constexpr uint32_t SansMatin = 0xFFFFFFFFu;
// Width of the week key that Appliquer builds, one bit per site of the cousin; past this count the
// shift would be undefined, so the week's number becomes the key instead.
constexpr size_t BitsCle = 64;

bool GenreConcerne(G AGenre) { return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::PartieDivision; }

}  // namespace

// The set must hold no site twice: {} gives 0, {7} gives 7 and {3, 7} gives -1, but {7, 7} would
// also give -1 and read as several sites. AjouterSite keeps that rule for the surveys.
int32_t CodeSites(const TypeEnsembleSites& ASites) {
  if (ASites.empty()) return 0;
  return ASites.size() == 1 ? static_cast<int32_t>(ASites.front()) : -1;
}

// (0, 7) and (7, 7) are no change; (3, 7), (-1, 7) and (-1, -1) are. A course on several sites is
// thus counted as a change next to whatever else has a site, its own equal included.
bool ChangementDeSite(int32_t ACode1, int32_t ACode2) {
  return ACode1 != 0 && ACode2 != 0 && (ACode1 == -1 || ACode2 == -1 || ACode1 != ACode2);
}

bool SitesDifferents(const TypeEnsembleSites& ASites1, const TypeEnsembleSites& ASites2) {
  return ChangementDeSite(CodeSites(ASites1), CodeSites(ASites2));
}

TContrainteSite::TContrainteSite(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                 TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

const TypeSitesSemaineCAE& TContrainteSite::SitesDuCAE(int ASemaine) const {
  return FSitesDuCAE[ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax ? ASemaine - 1 : 0];
}

TypeOccupationSite TContrainteSite::OccupationSite(int ASemaine, uint32_t APlace) const {
  // The size test covers a call made before the first Initialiser, when the storage is still
  // empty.
  if (ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax || APlace >= FPlacesParSemaine ||
      FOccupationSites.size() != static_cast<size_t>(FPlacesParSemaine) * TypeDomaine::SemaineMax)
    return {};
  return FOccupationSites[static_cast<size_t>(ASemaine - 1) * FPlacesParSemaine + APlace];
}

// --- the sites of a course ---------------------------------------------------------------------------------

TypeDomaine TContrainteSite::Participation(uint32_t ACours, const TypeDomaine& ADomaine) const {
  TypeDomaine participation;
  TBaseXiZYV* base = BaseXiZYV();
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!base || !contexte) return participation;
  const G genre = contexte->RessourceAEvaluer.Genre;
  const uint32_t numero = contexte->RessourceAEvaluer.Numero;
  // Each relation's weeks are cut to this domain, so the union below stays within it and can be
  // compared with it for equality.
  const TypeDomaine voulu = ADomaine * TypeDomaine::DomainePlein();
  base->FRelationCoursRessource->ParcourirRelationsDuCours(
      ACours, G::Professeur, 0, 1, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
        const TypeDomaine semaines = ARelation.DomaineRelation * voulu;
        if (semaines.EstVide() ||
            !RessourcesEnRelation(*base, genre, numero, ARelation.GenreRessource, ARelation.NumeroRessource))
          return false;
        participation = participation + semaines;
        // True once the weeks asked for are covered: further relations could add nothing, so the
        // walk need not go on.
        return participation == voulu;
      });
  return participation;
}

// Keeps the run from ADebut to the end sorted by site with each site once, which CodeSites and the
// comparison of sets rely on. With the run {3: week 1, 7: week 1}, adding site 5 inserts it
// between the two, while adding 7 for week 2 only widens the last entry to weeks 1 and 2.
void TContrainteSite::AjouterSite(std::vector<TypeSiteSurSemaines>& AReleve, size_t ADebut, uint32_t ASite,
                                  const TypeDomaine& ASemaines) {
  // Site 0 means no site; stored, it would make {0, 7} count as two sites and be coded -1.
  if (ASite == 0 || ASemaines.EstVide()) return;
  // The search begins at ADebut so that runs of other courses stored earlier in the same vector
  // are not mixed in. Only the last run may grow, since an insertion shifts whatever follows it.
  auto it = AReleve.begin() + static_cast<std::ptrdiff_t>(ADebut);
  while (it != AReleve.end() && it->Site < ASite) ++it;
  if (it != AReleve.end() && it->Site == ASite)
    it->Semaines = it->Semaines + ASemaines;
  else
    AReleve.insert(it, {ASite, ASemaines});
}

void TContrainteSite::ReleverSites(uint32_t ACours, const TypeDomaine& AParticipation,
                                   std::vector<TypeSiteSurSemaines>& AReleve, size_t ADebut) const {
  TBaseXiZYV* base = BaseXiZYV();
  const TContexteContraintesCours* contexte = ContexteCours();
  // No week of participation means no site, even when the course has one of its own.
  if (!base || !contexte || AParticipation.EstVide()) return;
  const TypeCours* cours = base->FCours->Contenu(ACours);
  if (!cours) return;
  AjouterSite(AReleve, ADebut, cours->NumeroSite, AParticipation);
  // A room and the group holding it directly.
  const auto ajouterSalle = [&](uint32_t ASalle, const TypeDomaine& ASemaines) {
    if (const auto* salle = base->FSalle->GetArticle(ASalle))
      AjouterSite(AReleve, ADebut, salle->FContenu.NumeroSite, ASemaines);
    if (const uint32_t groupe = base->FRelationSalles->NumeroGroupeDeSalles(ASalle))
      if (const auto* salle = base->FSalle->GetArticle(groupe))
        AjouterSite(AReleve, ADebut, salle->FContenu.NumeroSite, ASemaines);
  };
  // For a room evaluated, its own number is enough: the course's other rooms do not count, so the
  // relations are not walked.
  if (contexte->RessourceAEvaluer.Genre == G::Salle) {
    ajouterSalle(contexte->RessourceAEvaluer.Numero, AParticipation);
    return;
  }
  base->FRelationCoursRessource->ParcourirRelationsDuCours(
      ACours, G::Salle, 0, 2, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
        // A room held only on weeks outside the participation adds nothing, and one held on part
        // of them brings its site for that part alone.
        const TypeDomaine semaines = ARelation.DomaineRelation * AParticipation;
        if (!semaines.EstVide()) ajouterSalle(ARelation.NumeroRessource, semaines);
        return false;
      });
}

void TContrainteSite::SitesSurSemaines(const std::vector<TypeSiteSurSemaines>& AReleve, size_t ADebut, size_t AFin,
                                       const TypeDomaine& ASemaines, TypeEnsembleSites& ASites) {
  ASites.clear();
  // Keeps the survey's order, so the result is ascending too. From {3: weeks 1 to 4, 7: weeks 3
  // and 4}, week 2 gives {3} and week 3 gives {3, 7}.
  for (size_t i = ADebut; i < AFin; ++i)
    if (AReleve[i].Semaines.Rencontre(ASemaines)) ASites.push_back(AReleve[i].Site);
}

void TContrainteSite::SitesDuCoursCourant(const TypeDomaine& ADomaine, TypeEnsembleSites& ASites) {
  ASites.clear();
  TBaseXiZYV* base = BaseXiZYV();
  if (!base) return;
  const uint32_t cours = base->FCours->NumArticleCourant();
  const TypeDomaine participation = Participation(cours, ADomaine);
  // Shares FReleve with Applicable, CalculerSitesDuCAE and Appliquer, so a survey left there by
  // one of them is lost.
  FReleve.clear();
  ReleverSites(cours, participation, FReleve, 0);
  SitesSurSemaines(FReleve, 0, FReleve.size(), participation, ASites);
}

void TContrainteSite::SitesDuFils(uint32_t AFils, const TypeDomaine& ADomaine, int ASemaine,
                                  TypeEnsembleSites& ASites) {
  // The children already read are searched by number; the entries hold for one ADomaine, and
  // CalculerSitesDuCAE empties them before walking a father's weeks.
  auto lu =
      std::find_if(FFilsLus.begin(), FFilsLus.end(), [AFils](const TypeSitesFils& F) { return F.Cours == AFils; });
  if (lu == FFilsLus.end()) {
    // The child's run is kept as indices and not as pointers, because FSitesFils may move when a
    // later child is added.
    const auto debut = static_cast<uint32_t>(FSitesFils.size());
    // Surveyed over the whole domain and not just ASemaine, so that the child's other weeks are
    // answered from the same run.
    ReleverSites(AFils, Participation(AFils, ADomaine), FSitesFils, debut);
    FFilsLus.push_back({AFils, debut, static_cast<uint32_t>(FSitesFils.size())});
    // The iterator is taken again because push_back may have invalidated it.
    lu = FFilsLus.end() - 1;
  }
  SitesSurSemaines(FSitesFils, lu->Debut, lu->Fin, TypeDomaine::DeSemaine(ASemaine), ASites);
}

// --- applicability ---------------------------------------------------------------------------------------

bool TContrainteSite::Applicable(const TypeDomaine& ADomaine) {
  // Emptied before the first refusal, so that a resource refused does not keep the sites of the
  // one before. The list filled here must last until Finaliser: the father's walk and Appliquer
  // both read it.
  FTousSitesCAE.clear();
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  TBaseXiZYV* base = BaseXiZYV();
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!base || !contexte || !base->FParametresSite ||
      base->FParametresSite->GenreActivation() == TypeGenreActivation::Aucune ||
      !GenreConcerne(contexte->RessourceAEvaluer.Genre))
    return false;
  // An imposed site replaces the survey altogether, so the rule applies even to a course that has
  // no site of its own.
  if (FSiteImpose != 0) {
    FTousSitesCAE.push_back(FSiteImpose);
    return true;
  }
  const uint32_t numero = contexte->CoursAEvaluer.Numero;
  TJeuDeContraintes* jeu = Jeu();
  // The class is tested before the cast: only a set deriving from TJeuDeContraintesCours can be
  // asked about heterogeneous fathers.
  const bool pereHeterogene = jeu && jeu->ClassType().HeriteDe(TJeuDeContraintesCours::ClasseStatique()) &&
                              static_cast<TJeuDeContraintesCours*>(jeu)->EstCoursPereHeterogene(numero);
  FReleve.clear();
  if (pereHeterogene)
    base->FCours->ParcourirFils(numero, [&](uint32_t AFils) {
      // The children share one run starting at 0, so a site common to two of them is listed once
      // with their weeks joined.
      ReleverSites(AFils, Participation(AFils, ADomaine), FReleve, 0);
      return false;
    });
  else
    ReleverSites(numero, Participation(numero, ADomaine), FReleve, 0);
  for (const TypeSiteSurSemaines& entree : FReleve) FTousSitesCAE.push_back(entree.Site);
  return !FTousSitesCAE.empty();
}

// --- initialisation: the course's sites week by week ----------------------------------------------------

void TContrainteSite::CalculerSitesDuCAE(const TypeDomaine& ADomaine) {
  for (TypeSitesSemaineCAE& semaine : FSitesDuCAE) {
    semaine.SitesDebut.clear();
    semaine.SitesFin.clear();
    semaine.NbChangementsInternes = 0;
  }
  // 0 marks a week outside the domain; Appliquer then falls back on the week's own number.
  FSemaineCAE.fill(0);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte) return;
  const uint32_t numero = contexte->CoursAEvaluer.Numero;

  // Tested before the parentage: a father too then starts and ends on the one site, with no change
  // between its children.
  if (FSiteImpose != 0) {
    PourChaqueSemaine(ADomaine, [&](int w) {
      FSitesDuCAE[w - 1].SitesDebut.push_back(FSiteImpose);
      FSitesDuCAE[w - 1].SitesFin.push_back(FSiteImpose);
    });
  } else if (contexte->CoursAEvaluerPlus.Parente != TypeParenteCours::CoursPere) {
    // A course that is not a father has one block, so its start and end sites are equal and its
    // internal changes stay at 0.
    FReleve.clear();
    ReleverSites(numero, Participation(numero, ADomaine), FReleve, 0);
    PourChaqueSemaine(ADomaine, [&](int w) {
      TypeSitesSemaineCAE& semaine = FSitesDuCAE[w - 1];
      SitesSurSemaines(FReleve, 0, FReleve.size(), TypeDomaine::DeSemaine(w), semaine.SitesDebut);
      semaine.SitesFin = semaine.SitesDebut;
    });
  } else if (const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque) {
    // A father: its children in the order of their places in the week, each taken once per run.
    FFilsLus.clear();
    FSitesFils.clear();
    PourChaqueSemaine(ADomaine, [&](int w) {
      TypeSitesSemaineCAE& semaine = FSitesDuCAE[w - 1];
      // Both ends are clamped to the mask's places so that k is a valid index; a week whose start
      // passes its end skips the loop and keeps empty sets.
      const int32_t debut = std::max(masque->PlacesDebut().Valeur(w), 0);
      const int32_t fin = std::min(masque->PlacesFin().Valeur(w), static_cast<int32_t>(masque->Duree()) - 1);
      uint32_t precedent = 0;
      int32_t codePrecedent = 0;
      bool premier = true;
      // With children 4, 4, none, 6, 6 on the places, child 4 on site 1 and child 6 on site 2, the
      // week starts on {1}, ends on {2} and has one internal change.
      for (int32_t k = debut; k <= fin; ++k) {
        const uint32_t fils = masque->GetNumeroCoursHebdomadaire(w, static_cast<uint32_t>(k));
        // A hole ends the run, so the same child met again after it is read again.
        if (fils == 0) {
          precedent = 0;
          continue;
        }
        if (fils == precedent) continue;
        precedent = fils;
        // Several children share this place and none can be singled out, so it is taken to stand
        // on all the sites Applicable gathered.
        if (fils == static_cast<uint32_t>(TMasqueCours::PlusieursCours))
          FSitesTravail = FTousSitesCAE;
        else
          SitesDuFils(fils, ADomaine, w, FSitesTravail);
        const int32_t code = CodeSites(FSitesTravail);
        // A child without a site is passed over and codePrecedent is kept: site 1, no site, site 2
        // still counts one change.
        if (code == 0) continue;
        if (premier)
          semaine.SitesDebut = FSitesTravail;
        else if (ChangementDeSite(codePrecedent, code))
          ++semaine.NbChangementsInternes;
        premier = false;
        semaine.SitesFin = FSitesTravail;
        codePrecedent = code;
      }
    });
  }

  // Each week points at the first week of the domain with the same start and end sites, so that a cousin
  // is judged once for the weeks alike.
  int representants[TypeDomaine::SemaineMax];
  size_t nombre = 0;
  PourChaqueSemaine(ADomaine, [&](int w) {
    const TypeSitesSemaineCAE& semaine = FSitesDuCAE[w - 1];
    for (size_t i = 0; i < nombre; ++i) {
      const TypeSitesSemaineCAE& autre = FSitesDuCAE[representants[i] - 1];
      // The number of internal changes is left out of the comparison: Appliquer judges a cousin on
      // the start and end sites alone, and Finaliser reads that number for its own week. If weeks
      // 1, 2 and 4 are alike and 3 differs, the table reads 1, 1, 3, 1.
      if (autre.SitesDebut == semaine.SitesDebut && autre.SitesFin == semaine.SitesFin) {
        FSemaineCAE[w - 1] = representants[i];
        return;
      }
    }
    representants[nombre++] = w;
    FSemaineCAE[w - 1] = w;
  });
}

void TContrainteSite::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // The base empties the day tables of blocking places too.
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  // Travel times are remembered for one resource at a time, so a change in the travel records is
  // seen at the next Initialiser.
  FTrajets.clear();
  // Needs the sites gathered by Applicable, which must therefore have run for the same resource
  // and weeks.
  CalculerSitesDuCAE(ADomaine);
  FPlacesParSemaine = AValeursPlaces.InfoBase().PlacesParSemaine;
  const size_t taille = static_cast<size_t>(FPlacesParSemaine) * TypeDomaine::SemaineMax;
  // A grid of the same size is reset in place, which keeps its storage and its address.
  if (FOccupationSites.size() == taille)
    std::fill(FOccupationSites.begin(), FOccupationSites.end(), TypeOccupationSite{});
  else
    FOccupationSites.assign(taille, TypeOccupationSite{});
  FSemainesCousinsParJour.fill(TypeDomaine());
}

// --- one cousin ------------------------------------------------------------------------------------------

int32_t TContrainteSite::Trajet(uint32_t ASiteA, uint32_t ASiteB) {
  // The pair is ordered: the way from A to B and the way back are looked up and remembered apart.
  for (const TypeTrajet& t : FTrajets)
    if (t.SiteA == ASiteA && t.SiteB == ASiteB) return t.Places;
  // Stays -1 when no record is found, and is remembered like a real time so that the search is not
  // repeated. A negative duration is raised to 0 below, since a negative result is reserved for
  // this case.
  int32_t places = -1;
  TBaseXiZYV* base = BaseXiZYV();
  if (base && base->FTrajetSite)
    if (const uint32_t n = base->FTrajetSite->NumeroArticleDeSiteAEtSiteB(ASiteA, ASiteB))
      if (const auto* trajet = base->FTrajetSite->GetArticle(n))
        places = base->FParametresGrille
                     ? std::max(base->FParametresGrille->DureeEnNombrePlaces(trajet->FContenu.DureeTrajet), 0)
                     : MaxInt;
  FTrajets.push_back({ASiteA, ASiteB, places});
  return places;
}

// From {1, 2} to {2, 3}, the pairs 1-2, 1-3 and 2-3 are read and 2-2 is skipped; with times 1, 3
// and 2 the result is 3. An empty set on either side gives 0, that is, no constraint.
int32_t TContrainteSite::TrajetMax(const TypeEnsembleSites& ADepart, const TypeEnsembleSites& AArrivee) {
  int32_t plusLong = 0;
  for (uint32_t a : ADepart)
    for (uint32_t b : AArrivee) {
      if (a == b) continue;
      const int32_t t = Trajet(a, b);
      if (t < 0) return -1;
      plusLong = std::max(plusLong, t);
    }
  return plusLong;
}

void TContrainteSite::InterdirePlage(TValeursPlaces& AValeursPlaces, const TypeDomaine& ASemaines, int64_t ADebut,
                                     int64_t AFin, TypeDiagnostic ACause, uint32_t AMaitre, uint32_t AEsclave) {
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte || ADebut < 0 || AFin < ADebut) return;
  // Filled before Interdire is called, so that the pair is in place for the violation the call may
  // record.
  FViolable->PreViolation.FCoursMaitre = AMaitre;
  FViolable->PreViolation.FCoursEsclave = AEsclave;
  AValeursPlaces.Interdire(ASemaines, static_cast<uint32_t>(ADebut), static_cast<uint32_t>(AFin),
                           contexte->CoursAEvaluer.Duree, contexte->CoursAEvaluerPlus.Masque, nullptr, ACause,
                           TypeGenreDiagnostic::DiagnoPourRessource, true);
}

void TContrainteSite::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseXiZYV();
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!base || !contexte || !base->FParametresSite) return;
  const uint32_t parJour = contexte->InfoBase.PlacesParJour;
  const uint32_t numeroCousin = base->FCours->NumArticleCourant();
  const TypeCours* cousin = base->FCours->Contenu(numeroCousin);
  if (parJour == 0 || !cousin || ADomaine.EstVide()) return;
  const uint32_t P = contexte->PlaceVraieCousin(*cousin);
  // Both grids are tested: the first bounds the write into FOccupationSites below, the second the
  // grid of the context.
  if (P >= FPlacesParSemaine || P >= contexte->InfoBase.PlacesParSemaine) return;
  const uint32_t jour = P / parJour;
  if (jour >= FSemainesCousinsParJour.size() || !contexte->JourEstAEvaluer(jour)) return;
  // Signed 64-bit bounds let the subtractions below go under the day's start without wrapping.
  // With 10 places a day and P = 25, the day is 2, from place 20 to place 29.
  const int64_t debutJour = int64_t{jour} * parJour, finJour = debutJour + parJour - 1;
  PlagerViolation(static_cast<uint32_t>(debutJour), static_cast<uint32_t>(finJour), TypePlageViolation::pvJournee,
                  SansMatin, SansMatin);
  // At least 1, because Finaliser takes a duration of 0 for a free place.
  const uint32_t duree = std::max<uint32_t>(cousin->Duree, 1);
  // Start and last place within the day: P = 25 and a duration of 2 give s = 5 and e = 6, the unit
  // in which the pauses are given.
  const uint32_t s = P - static_cast<uint32_t>(debutJour), e = s + duree - 1;
  const uint32_t dureeEvalue = contexte->CoursAEvaluer.Duree;
  const uint32_t evalue = contexte->CoursAEvaluer.Numero;

  // The window of the pauses around the cousin: the last active pause at or before its start, the
  // first after its end (each taken in the order the parameters give them).
  const TParametresSite& parametres = *base->FParametresSite;
  const bool surPauses = parametres.GenreActivation() == TypeGenreActivation::SurPauses;
  uint32_t debutFenetre = 0, finFenetre = parJour - 1;
  if (surPauses) {
    // Walked upwards so that the last match wins, and downwards below so that the first one does.
    // With pauses at 4 and 8, s = 5 and e = 6, the window is 4 to 7; with no pause on a side it
    // reaches the day's edge.
    for (uint32_t i = 1; i <= 3; ++i)
      if (const TypePauseSite pause = parametres.Pause(i); pause.Activation && pause.Position <= s)
        debutFenetre = pause.Position;
    for (uint32_t i = 3; i >= 1; --i)
      if (const TypePauseSite pause = parametres.Pause(i); pause.Activation && pause.Position > e)
        finFenetre = std::min(pause.Position - 1, parJour - 1);
  }

  // The cousin's sites on the weeks of its relation; a cousin other than a simple course keeps those of
  // its first week. Weeks alike (the same sites of the cousin and of the course) are judged together.
  FReleve.clear();
  ReleverSites(numeroCousin, ADomaine, FReleve, 0);
  const size_t nombreSites = FReleve.size();
  const bool premiereSemaineSeule = cousin->Parente != TypeParenteCours::CoursSimple;
  const int premiereSemaine = ADomaine.PremiereSemaine();
  // Bit i is set when the cousin stands on site i of the survey that week: {3: weeks 1 and 2, 7:
  // week 2} gives 1 for week 1 and 3 for week 2. Equal keys mean equal sets. With too many sites
  // for the bits, the week's number keeps the weeks apart, which costs time but changes no result.
  const auto cle = [&](int w) -> uint64_t {
    if (nombreSites > BitsCle) return static_cast<uint64_t>(w);
    uint64_t bits = 0;
    for (size_t i = 0; i < nombreSites; ++i)
      if (FReleve[i].Semaines.Contient(w)) bits |= uint64_t{1} << i;
    return bits;
  };
  FGroupes.clear();
  const uint64_t clePremiere = premiereSemaineSeule ? cle(premiereSemaine) : 0;
  PourChaqueSemaine(ADomaine, [&](int w) {
    const uint64_t c = premiereSemaineSeule ? clePremiere : cle(w);
    const int semaineCAE = FSemaineCAE[w - 1] != 0 ? FSemaineCAE[w - 1] : w;
    // Weeks need not follow one another to share a group.
    for (TypeGroupeSemaines& groupe : FGroupes)
      if (groupe.Cle == c && groupe.SemaineCAE == semaineCAE) {
        groupe.Semaines.Inclure(w);
        return;
      }
    FGroupes.push_back({c, semaineCAE, TypeDomaine::DeSemaine(w)});
  });

  for (const TypeGroupeSemaines& groupe : FGroupes) {
    const int semaineSites = premiereSemaineSeule ? premiereSemaine : groupe.Semaines.PremiereSemaine();
    SitesSurSemaines(FReleve, 0, nombreSites, TypeDomaine::DeSemaine(semaineSites), FSitesCousin);
    const TypeSitesSemaineCAE& cae = FSitesDuCAE[groupe.SemaineCAE - 1];
    // A first sieve over all the course's sites: false when the cousin has no site, or when both
    // stand on the same single site, and then neither the start nor the end can differ.
    const bool differe = SitesDifferents(FSitesCousin, FTousSitesCAE);
    const TypeOccupationSite occupation{CodeSites(FSitesCousin),
                                        static_cast<uint16_t>(std::min<uint32_t>(duree, 0xFFFF)),
                                        differe && SitesDifferents(FSitesCousin, cae.SitesDebut),
                                        differe && SitesDifferents(FSitesCousin, cae.SitesFin)};
    // Written at the cousin's first place only; Finaliser steps over the rest by the duration.
    PourChaqueSemaine(groupe.Semaines, [&](int w) { Occupation(w, P) = occupation; });
    FSemainesCousinsParJour[jour] = FSemainesCousinsParJour[jour] + groupe.Semaines;
    // The cousin is recorded before this exit because it still counts in the day's changes even
    // when it forbids nothing by itself.
    if (!occupation.DifferentDuDebut && !occupation.DifferentDeLaFin) continue;

    if (surPauses) {
      // No change of site between the cousin and the course but at a pause.
      if (debutJour + debutFenetre < P)
        InterdirePlage(AValeursPlaces, groupe.Semaines, debutJour + debutFenetre, int64_t{P} - 1,
                       D::DiagSitesIncompatiblesHeureTransition, evalue, numeroCousin);
      if (debutJour + finFenetre >= int64_t{P} + duree)
        InterdirePlage(AValeursPlaces, groupe.Semaines, int64_t{P} + duree, debutJour + finFenetre,
                       D::DiagSitesIncompatiblesHeureTransition, numeroCousin, evalue);
    }
    // The time to travel from the course's end to the cousin, and from the cousin to the course's start.
    const int32_t trajetAvant = TrajetMax(cae.SitesFin, FSitesCousin);
    const int32_t trajetApres = TrajetMax(FSitesCousin, cae.SitesDebut);
    // Nothing to forbid when the course could not fit between the cousin's end and the day's end.
    // With s = 5, a cousin of 2 and a course of 3 in a day of 10, it just fits.
    if (trajetApres != 0 && parJour >= int64_t{s} + duree + dureeEvalue) {
      // With P = 25, a duration of 2 and a travel of 2, the range is 27 to 28; without a travel
      // record it runs to 29, the day's end. The cousin's weeks before it mirror this: 23 to 24,
      // or from 20.
      const int64_t fin = trajetApres < 0 ? finJour : std::min(finJour, int64_t{P} + duree + trajetApres - 1);
      InterdirePlage(AValeursPlaces, groupe.Semaines, int64_t{P} + duree, fin, D::DiagSitesIncompatiblesDureeTrajet,
                     numeroCousin, evalue);
    }
    if (trajetAvant != 0 && s >= dureeEvalue) {
      const int64_t debut = trajetAvant < 0 ? debutJour : std::max(debutJour, int64_t{P} - trajetAvant);
      InterdirePlage(AValeursPlaces, groupe.Semaines, debut, int64_t{P} - 1, D::DiagSitesIncompatiblesDureeTrajet,
                     evalue, numeroCousin);
    }
  }
}

// --- the day's maximum of changes -----------------------------------------------------------------------

void TContrainteSite::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const auto terminer = [&] {
    // Releases what belongs to the resource just judged, then hands over to the base. The
    // occupation table is left as it is, so OccupationSite can still be read until the next
    // Initialiser.
    FTousSitesCAE.clear();
    PourChaqueSemaine(ADomaine, [&](int w) {
      FSitesDuCAE[w - 1].SitesDebut.clear();
      FSitesDuCAE[w - 1].SitesFin.clear();
    });
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
  };
  {
    // Covers a failure during the count. The guard's scope ends before the plain call below, so
    // the normal path does not go through the guard.
    auto nettoyage = EnCasDEchec([&] { terminer(); });
    TBaseXiZYV* base = BaseXiZYV();
    const TContexteContraintesCours* contexte = ContexteCours();
    const uint32_t parJour = contexte ? contexte->InfoBase.PlacesParJour : 0;
    if (base && base->FParametresSite && parJour != 0 && !FOccupationSites.empty()) {
      const TParametresSite& parametres = *base->FParametresSite;
      const uint64_t maximum = contexte->RessourceAEvaluer.Genre == G::Professeur ? parametres.MaxChangementsProfs()
                                                                                  : parametres.MaxChangementsEleves();
      FCouts.resize(parJour);
      const uint32_t jours = std::min<uint32_t>(contexte->InfoBase.JoursParSemaine, FSemainesCousinsParJour.size());
      for (uint32_t jour = 0; jour < jours; ++jour) {
        // A day without a recorded cousin is skipped, whatever changes the course has between its
        // own children.
        const TypeDomaine semaines = ADomaine * FSemainesCousinsParJour[jour];
        if (semaines.EstVide() || !contexte->JourEstAEvaluer(jour)) continue;
        const uint32_t debutJour = jour * parJour;
        if (debutJour + parJour > FPlacesParSemaine) break;
        PlagerViolation(debutJour, debutJour + parJour - 1, TypePlageViolation::pvJournee, SansMatin, SansMatin);
        PourChaqueSemaine(semaines, [&](int w) {
          const TypeOccupationSite* places = &Occupation(w, debutJour);
          // The day's changes, and what the course would add just before each cousin.
          uint64_t changements = FSitesDuCAE[w - 1].NbChangementsInternes;
          int64_t precedent = -1;
          for (uint32_t x = 0; x < parJour;) {
            const TypeOccupationSite& c = places[x];
            if (c.Duree == 0) {
              ++x;
              continue;
            }
            // Compares the cousin with the one before it in the day, however many free places lie
            // between them.
            const bool changement = precedent >= 0 && ChangementDeSite(places[precedent].CodeSite, c.CodeSite);
            if (changement) ++changements;
            uint8_t cout = 0;
            // The course adds changes here only if it differs from both neighbours. Between two
            // cousins on site 1, a course on site 2 adds 2; between site 1 and site 2, a course on
            // site 3 adds 1, as one change was already there; a course on site 1 adds none. With
            // no cousin before, it adds 1.
            if (c.DifferentDeLaFin && x > 0 && (precedent < 0 || places[precedent].DifferentDuDebut))
              cout = precedent < 0 || changement ? 1 : 2;
            FCouts[x] = cout;
            precedent = x;
            x += c.Duree;
          }
          // The free gaps the course would fill.
          uint32_t trou = 0;
          int64_t dernier = -1;
          // Steps through the same cousins as the first pass, so the costs read are those just
          // written and leftovers at other places of FCouts are not looked at.
          for (uint32_t x = 0; x < parJour;) {
            const TypeOccupationSite& c = places[x];
            if (c.Duree == 0) {
              ++x;
              continue;
            }
            // With cousins on site 1 either side, a course on site 2 and a maximum of 1, the cost
            // of 2 passes the maximum and the gap is forbidden. A cost of 0 forbids nothing, even
            // on a day already past its maximum.
            if (trou < x && FCouts[x] != 0 && maximum < FCouts[x] + changements)
              InterdirePlage(AValeursPlaces, TypeDomaine::DeSemaine(w), debutJour + trou, int64_t{debutJour} + x - 1,
                             D::DiagSitesIncompatiblesNbTransitions, 0, 0);
            dernier = x;
            // Clipped to the day, so that a cousin running past its end leaves no gap and stops
            // the walk.
            trou = std::min(parJour, x + c.Duree);
            x = trou;
          }
          // After the last cousin the course can add one change at most on its near side, so
          // reaching the maximum is enough to forbid the rest of the day. A week without a cousin
          // that day forbids nothing.
          if (dernier >= 0 && trou < parJour && places[dernier].DifferentDuDebut && changements >= maximum)
            InterdirePlage(AValeursPlaces, TypeDomaine::DeSemaine(w), debutJour + trou, debutJour + parJour - 1,
                           D::DiagSitesIncompatiblesNbTransitions, 0, 0);
        });
      }
    }
  }
  terminer();
}

}  // namespace nv
