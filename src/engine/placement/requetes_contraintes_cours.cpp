// The diagnostic and what-if queries of the course-constraint set (contraintes_cours.h): a course at its
// own place or at one place, a course evaluated as a simple course into the engine's store, whether a
// minimal course of a resource could be created at a place, the current course with a resource added (or
// put in place of another), the sites it cannot be on, whether a resource cannot serve it, and the
// phantom class parts that automatic placement may leave aside.
//
// Every query is built from the steps of an evaluation with a mode and a context of its own, often on
// temporary values and temporary diagnostics stores put in the engine's slots for the time of the query.
// Whatever the way out (a throwing constraint included) the query puts everything back in reverse order of
// taking: the evaluation closed (`TerminerEvaluation`), the set's walk state cleared (values, mask), the
// temporary course deleted with its relations, the engine's stores back in their slots, then the current
// articles; the guards below are declared in the order that gives this.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/repartiteur_cours_complexe.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contrainte_site.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/enregistrements_directs.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using M = TypeModeEvaluationCours;
using O = TypeOptionEvaluation;

// What a minimal course may meet and still be created: only wishes.
constexpr TypeDiagnostics DiagnosticsVoeux = TypeDiagnostics({D::DiagAucun, D::DiagVoeuCours, D::DiagVoeuRessource});
constexpr TypeDiagnostics DiagnosticsSites =
    TypeDiagnostics({D::DiagSitesIncompatiblesHeureTransition, D::DiagSitesIncompatiblesDureeTrajet,
                     D::DiagSitesIncompatiblesNbTransitions});
constexpr TypeDiagnostics DiagnosticsOccupation = TypeDiagnostics({D::DiagOccupe, D::DiagOccupeVerrouilleDure});
// What no relaxation or choice of weeks lifts: the sites, the occupations, the closed periods.
constexpr TypeDiagnostics DiagnosticsDurs = [] {
  TypeDiagnostics d = DiagnosticsSites;
  for (D x : {D::DiagOccupe, D::DiagOccupeVerrouilleDure, D::DiagPeriodeCloturee}) d.Inclure(x);
  return d;
}();
// Switched off while the sites are checked: every reason but the sites' and those that tell whether the
// course can stand at its place at all.
constexpr TypeDiagnostics DiagnosticsInactifsControleSites = [] {
  TypeDiagnostics gardes = DiagnosticsSites;
  for (D x :
       {D::DiagAucun, D::DiagRepartitionQuinzaine, D::DiagIndisponibiliteCours, D::DiagChoixSemaineCours,
        D::DiagIndisponibiliteDureRessource, D::DiagOccupeCoursPrioritaire, D::DiagOccupe, D::DiagOccupeVerrouilleDure,
        D::DiagPeriodeCloturee, D::DiagIndisponibiliteEtablissement, D::DiagHorsGrille})
    gardes.Inclure(x);
  TypeDiagnostics d;
  for (size_t i = 0; i < NombreDiagnostics; ++i)
    if (!gardes.Contient(static_cast<D>(i))) d.Inclure(static_cast<D>(i));
  return d;
}();

bool Rencontre(const TypeDiagnostics& A, const TypeDiagnostics& B) {
  for (size_t i = 0; i < sizeof(A.Octets); ++i)
    if (A.Octets[i] & B.Octets[i]) return true;
  return false;
}
TypeDiagnostics Sauf(TypeDiagnostics A, const TypeDiagnostics& B) {
  for (size_t i = 0; i < sizeof(A.Octets); ++i) A.Octets[i] &= static_cast<uint8_t>(~B.Octets[i]);
  return A;
}

// The place the course stands at: a child of a placed father at its father's place plus its own offset,
// any other course (a child of an unplaced father included) at its own place.
uint32_t PlaceDuCours(TBaseXiZYV& ABase, const TypeCours& ACours) {
  if (ACours.Parente != TypeParenteCours::CoursFils) return ACours.Place;
  const TypeCours* pere = ABase.FCours->Contenu(ACours.NumeroCoursPere);
  return pere && EstPlace(pere->Etat) ? pere->Place + ACours.Place : ACours.Place;
}

constexpr TypeFrequencePlace FrequenceDePeriode(TypeGenrePeriode APeriode) {
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA: return TypeFrequencePlace::QZ1;
    case TypeGenrePeriode::SemaineB: return TypeFrequencePlace::QZ2;
    default: return TypeFrequencePlace::H;
  }
}

// The weeks of the year of the week kind (every week for a kind without weeks of its own).
TypeDomaine SemainesDeLaPeriode(TBaseXiZYV& ABase, TypeGenrePeriode APeriode) {
  TypeDomaine semaines = TypeDomaine::DomainePlein();
  if (APeriode == TypeGenrePeriode::SemaineA || APeriode == TypeGenrePeriode::SemaineB)
    DomaineDuGenrePeriode(ABase, APeriode, semaines);
  return semaines;
}

// The course's processing weeks over the year, within the twinned weeks (automatic mode for the cut).
TypeDomaine DomaineTraitementAnnuelRestreint(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeCours& ACours,
                                             bool AModeAutomatique) {
  const TypeDomaine annee = ABase.FRequetesCours ? ABase.FRequetesCours->DomaineTraitementDuCours(
                                                       ACours, TypeDomaine::DomainePlein(), AModeAutomatique, false)
                                                 : TypeDomaine();
  return DomaineSemainesJumeleesDuCours(ABase, ANumeroCours, annee, true, false);
}

// The reasons of every resource at a place of the store (nothing off the grid or without a store).
TypeDiagnostics CumulRessources(const TDiagnostics* AStore, uint32_t APlacesParSemaine, const TypeDomaine& ADomaine,
                                uint32_t APlace) {
  if (!AStore || APlace >= APlacesParSemaine) return {};
  return AStore->DiagnosticsCumulRessources(ADomaine, APlace);
}

// Runs an action when it goes out of scope, also when an exception passes.
template <class F>
class TALaFin {
 public:
  explicit TALaFin(F AAction) : FAction(std::move(AAction)) {}
  ~TALaFin() { FAction(); }
  TALaFin(const TALaFin&) = delete;
  TALaFin& operator=(const TALaFin&) = delete;

 private:
  F FAction;
};

// A new diagnostics store in one of the engine's slots for the guard's life; the slot's own store put
// back, then the new one freed.
class TStoreTemporaire {
 public:
  TStoreTemporaire(TBaseXiZYV& ABase, TypeObjetMoteur ASlot, uint32_t APlacesParSemaine, const TypeDomaine& AFiltre)
      : FEtat(EtatMoteur(ABase)),
        FSlot(ASlot),
        FStore(Creer<TDiagnostics>(&ABase, APlacesParSemaine, AFiltre)),
        FPrecedent(FEtat.EchangerObjet(ASlot, FStore.get())) {}
  ~TStoreTemporaire() { FEtat.EchangerObjet(FSlot, FPrecedent); }
  TStoreTemporaire(const TStoreTemporaire&) = delete;
  TStoreTemporaire& operator=(const TStoreTemporaire&) = delete;

  TDiagnostics* Store() const { return FStore.get(); }

 private:
  TEtatMoteur& FEtat;
  TypeObjetMoteur FSlot;
  UniqueObjet<TDiagnostics> FStore;
  TObject* FPrecedent;
};

TDiagnostics* StoreMoteur(TBaseXiZYV& ABase, TypeObjetMoteur ASlot) {
  TObject* objet = EtatMoteur(ABase).Objet(ASlot);
  return objet && objet->ClassType().HeriteDe(TDiagnostics::ClasseStatique()) ? static_cast<TDiagnostics*>(objet)
                                                                              : nullptr;
}

}  // namespace

// --- one course at one place -----------------------------------------------------------------------------

void TJeuDeContraintesCours::DiagnosticCoursASaPlace(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                     TValeursPlaces& AValeursPlaces,
                                                     const TypeDiagnostics& ADiagnosticsInactifs) {
  TBaseXiZYV& base = Base();
  const TypeCours cours = base.FCours->Get(ANumeroCours);
  DiagnosticCoursAPlaceUnique(ANumeroCours, ADomaine * cours.DomaineCours, PlaceDuCours(base, cours),
                              FrequenceDePeriode(cours.Periode), AValeursPlaces, ADiagnosticsInactifs, false);
}

void TJeuDeContraintesCours::DiagnosticCoursAPlaceUnique(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                         uint32_t APlace, TypeFrequencePlace /*AFrequence*/,
                                                         TValeursPlaces& AValeursPlaces,
                                                         const TypeDiagnostics& ADiagnosticsInactifs,
                                                         bool AAvecDiagnostic) {
  TBaseXiZYV& base = Base();
  base.FCours->Get(ANumeroCours);  // a missing course raises here, nothing changed
  const TypeDomaine domaine = ADomaine;
  TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t placesParJour = contexte.InfoBase.PlacesParJour;
  // The evaluation keeps these in the single-place mode.
  contexte.CoursAEvaluer.PlaceUnique = APlace;
  contexte.CoursAEvaluerPlus.JourUnique = placesParJour ? APlace / placesParJour : 0;
  contexte.CoursAEvaluerPlus.DomaineUnique = domaine;
  const TypeDomaine A = DomaineSemainesJumeleesDuCours(base, ANumeroCours, domaine, true, false);
  AppliquerContraintesCoursNumero(ANumeroCours, A, M::meEvaluerCoursPlaceUnique, AAvecDiagnostic, ADiagnosticsInactifs,
                                  AValeursPlaces);
}

void TJeuDeContraintesCours::RemplirDiagnosticPlacesCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineDiagnostic, TValeursPlaces& AValeursPlaces, uint32_t ADuree,
    const TTableauIndices* ACousinsAIgnorer, const TypeDomaine& ADomaineCousinAIgnorer, uint32_t APlaceUnique,
    const TypeDiagnostics& ADiagnosticsInactifs,
    UniqueObjet<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessaires) {
  TBaseXiZYV& base = Base();
  const TypeCours cours = base.FCours->Get(ANumeroCours);  // a missing course raises here, nothing changed
  const TypeDomaine domaine = ADomaineDiagnostic;
  const TypeDiagnostics inactifs = ADiagnosticsInactifs;
  TContexteContraintesCours& contexte = ContexteCours();

  // A child or a father is seen as a simple course of the duration asked.
  RemplirContexteCours(cours, ANumeroCours, domaine);
  contexte.CoursAEvaluer.Duree = ADuree;
  contexte.CoursAEvaluerPlus.Parente = TypeParenteCours::CoursSimple;
  // From here the caller's list of cousins and the room needs are the context's until the end.
  const TALaFin fin([this] {
    TerminerEvaluation();
    ContexteCours().NumerosCousinsAIgnorer = nullptr;
  });
  contexte.NumerosCousinsAIgnorer = ACousinsAIgnorer;
  contexte.DomaineCousinAIgnorer = ADomaineCousinAIgnorer;
  contexte.NbOccurrencesSallesNecessairesPrecalculees = std::move(ANbOccurrencesSallesNecessaires);

  PreparerContexteEvaluation(M::meEvaluerCoursPlacesPossibles, true, inactifs);
  const TypeInfoGrilleCalcul& grille = contexte.InfoBase;
  if (APlaceUnique < grille.PlacesParSemaine && ADuree != 0 && cours.Duree / ADuree < 2) {
    contexte.OptionsEvaluation.Inclure(O::oeAvecPlaceUnique);
    contexte.CoursAEvaluer.PlaceUnique = APlaceUnique;
    contexte.CoursAEvaluerPlus.JourUnique = grille.PlacesParJour ? APlaceUnique / grille.PlacesParJour : 0;
    contexte.CoursAEvaluerPlus.DomaineUnique = domaine;
  }
  AValeursPlaces.Initialiser(&contexte, StoreMoteur(base, TypeObjetMoteur::DiagnosticsCourants), domaine, true);
  AppliquerContraintesCoursCourant(domaine * cours.DomainePotentiel, AValeursPlaces);
}

// --- a minimal course ---------------------------------------------------------------------------------

bool TJeuDeContraintesCours::CoursMinimalCreable(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                 uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
                                                 TypeGenrePeriode APeriodeCalendrier, const TypeDomaine& ADomaine,
                                                 const TypeDiagnostics& ADiagnosticsInactifs,
                                                 TypeDiagnostics& AResultatDiagnostiques) {
  AResultatDiagnostiques = TypeDiagnostics();
  TBaseXiZYV& base = Base();
  const TypeInfoGrilleCalcul grille = ContexteCours().InfoBase;
  if (APlace >= grille.PlacesParSemaine) {
    AResultatDiagnostiques.Inclure(D::DiagHorsGrille);
    return false;
  }
  const TypeDomaine domaine = ADomaine;
  const TypeDiagnostics inactifs = ADiagnosticsInactifs;

  // Taken in this order, given back in the reverse one.
  TSauvegardeCourants courants{base.FCours};
  const TStoreTemporaire store(base, TypeObjetMoteur::DiagnosticsCourants, grille.PlacesParSemaine, domaine);
  TValeursPlaces valeurs(grille, EtatMoteur(base).Reserves());

  TypeCours modele;
  base.FCours->InitialiserArticle(modele);
  modele.StatutCours = FPourSubstitut ? TypeStatutCours::EnseignementRemplacement : TypeStatutCours::EnseignementNormal;
  modele.NumeroMatiere = ANumeroMatiere;
  modele.Place = APlace;
  modele.Duree = ADuree;
  modele.DomainePotentiel = domaine;
  modele.Periode = APeriodeCalendrier;
  modele.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  TCoursTemporaire temporaire(base, modele);
  const uint32_t numero = temporaire.Numero();
  if (numero == 0) return false;

  // The resource, a group with its components, each through a relation of its own (deleted with the course).
  TypeOptionsParcoursRessource options;
  options.AvecLies = AGenreRessource == G::Groupe;
  ParcoursRessourceNumero(
      base, AGenreRessource, ANumeroRessource,
      [&](TypeRessourceParcourue& ARessource) {
        CreerRelationCoursRessource(base, numero, ARessource.Numero, ARessource.Genre, 0, domaine);
        return false;
      },
      nullptr, options);
  // Only read from here: once the course is deleted the tables' stamps stand for those before it, and
  // the set's answers kept from before the query stand again.
  temporaire.EcrituresTerminees();

  TypeDomaine semaines = domaine;
  if (APeriodeCalendrier == TypeGenrePeriode::SemaineA || APeriodeCalendrier == TypeGenrePeriode::SemaineB)
    semaines = semaines * SemainesDeLaPeriode(base, APeriodeCalendrier);
  RemplirDiagnosticPlacesCoursNumero(numero, semaines, valeurs, ADuree, nullptr, TypeDomaine(), APlace, inactifs,
                                     nullptr);
  AResultatDiagnostiques =
      Sauf(store.Store()->DiagnosticsEntree(semaines, APlace, TDiagnostics::EntreeCours), inactifs);
  return DiagnosticsInclus(AResultatDiagnostiques, DiagnosticsVoeux);
}

// --- a resource added to the current course --------------------------------------------------------------

void TJeuDeContraintesCours::ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, TValeursPlaces& AValeursPlaces,
    const TypeDomaine& ADomaine, TypeGenreRessource AGenreRessourceRemplacee, uint32_t ANumeroRessourceRemplacee,
    bool AAvecDiagnostic) {
  TBaseXiZYV& base = Base();
  const uint32_t numero = base.FCours->NumArticleCourant();
  const TypeCours cours = base.FCours->Get(numero);  // no current course raises here, nothing changed
  const TypeDomaine domaine = ADomaine;
  TContexteContraintesCours& contexte = ContexteCours();

  RemplirContexteCours(cours, numero,
                       DomaineTraitementAnnuelRestreint(base, numero, cours, EnModeAutomatique()) * domaine);
  if (cours.Parente == TypeParenteCours::CoursPere && ANumeroRessourceRemplacee == 0) {
    // A resource for the whole father: the father seen as one place.
    contexte.CoursAEvaluerPlus.Parente = TypeParenteCours::CoursSimple;
    contexte.CoursAEvaluer.Duree = 1;
  }
  contexte.NumerosCousinsAIgnorer = nullptr;

  const TALaFin fin([this] {
    TerminerEvaluation();
    FValeursPlacesPourParcours = nullptr;
    FMasque.reset();
    ContexteCours().CoursAEvaluerPlus.Masque = nullptr;
  });
  PreparerContexteEvaluation(M::meEvaluerCoursRessourcePossible, AAvecDiagnostic, TypeDiagnostics());
  AValeursPlaces.Initialiser(&contexte,
                             AAvecDiagnostic ? StoreMoteur(base, TypeObjetMoteur::DiagnosticsCourants) : nullptr,
                             domaine, AAvecDiagnostic && !contexte.OptionsEvaluation.Contient(O::oeAvecPermutations));
  contexte.RessourceARemplacer = {AGenreRessourceRemplacee, ANumeroRessourceRemplacee};
  AppliquerNiveau(0, AValeursPlaces, domaine);

  contexte.RessourceAEvaluer = {AGenreRessource, ANumeroRessource};
  FValeursPlacesPourParcours = &AValeursPlaces;
  FDomaineApplication = domaine;
  TypeOptionsParcoursRessource options;
  options.AvecLies = AGenreRessource == G::Groupe;
  ParcoursRessourceNumero(
      base, AGenreRessource, ANumeroRessource,
      [this](TypeRessourceParcourue& ARessource) { return TraiterRessourceDuCours(ARessource); }, nullptr, options);
}

// --- sites -----------------------------------------------------------------------------------------------

std::vector<uint32_t> TJeuDeContraintesCours::SitesImpossiblesPourCoursCourant(const std::vector<uint32_t>& AListeSites,
                                                                               bool AAvecRaisonStructurelle,
                                                                               bool APourSelectionSalle,
                                                                               const TypeDomaine& ADomaine) {
  TBaseXiZYV& base = Base();
  const uint32_t numero = base.FCours->NumArticleCourant();
  const TypeCours cours = base.FCours->Get(numero);
  const TypeDomaine D = ADomaine * cours.DomainePotentiel;
  std::set<uint32_t> impossibles;

  // Structural: the sites its rooms are on (when it has some).
  if (AAvecRaisonStructurelle && base.FRequetesCours) {
    TCardinalDynArray sites = base.FRequetesCours->ListeDesSitesDuCours(numero, D, APourSelectionSalle);
    std::sort(sites.begin(), sites.end());
    if (!sites.empty())
      for (uint32_t site : AListeSites)
        if (!std::binary_search(sites.begin(), sites.end(), site)) impossibles.insert(site);
  }

  // At its place: the site rules of its resources, site by site.
  if (!APourSelectionSalle && EstPlace(cours.Etat)) {
    TContexteContraintesCours& contexte = ContexteCours();
    const TypeInfoGrilleCalcul& grille = contexte.InfoBase;
    const uint32_t place = PlaceDuCours(base, cours);
    TValeursPlaces valeurs(grille, EtatMoteur(base).Reserves());
    RemplirContexteCours(cours, numero, D);
    contexte.CoursAEvaluer.PlaceUnique = place;
    contexte.CoursAEvaluerPlus.JourUnique = grille.PlacesParJour ? place / grille.PlacesParJour : 0;
    contexte.CoursAEvaluerPlus.DomaineUnique = cours.DomaineCours;
    contexte.NumerosCousinsAIgnorer = nullptr;
    // The site rule takes the course's sites from its rooms; it is told the site tried.
    TContrainteSite* regleSite = GetContrainte<TContrainteSite>();
    const TALaFin fin([this, regleSite] {
      if (regleSite) regleSite->SetSiteImpose(0);
      TerminerEvaluation();
      FValeursPlacesPourParcours = nullptr;
      FMasque.reset();
      ContexteCours().CoursAEvaluerPlus.Masque = nullptr;
    });
    PreparerContexteEvaluation(M::meEvaluerCoursPlaceUnique, false, DiagnosticsInactifsControleSites);
    const TypeDomaine W = DomaineSemainesJumeleesDuCours(base, numero, cours.DomaineCours * D, true, false) *
                          SemainesDeLaPeriode(base, cours.Periode);
    FValeursPlacesPourParcours = &valeurs;
    FDomaineApplication = D;
    for (uint32_t site : AListeSites) {
      if (impossibles.count(site) != 0 || place >= grille.PlacesParSemaine || W.EstVide()) continue;
      contexte.CoursAEvaluerPlus.Site = site;
      if (regleSite) regleSite->SetSiteImpose(site);
      valeurs.Initialiser(&contexte, nullptr, D, false);
      ParcoursRessourcesDistinctesDeCoursSurDomaine(
          base, numero, D, [this](TypeRessourceParcourue& ARessource) { return TraiterRessourceDuCours(ARessource); });
      if (Rencontre(valeurs.DiagnosticsALaPlace(place, W), DiagnosticsSites)) impossibles.insert(site);
    }
  }
  return std::vector<uint32_t>(impossibles.begin(), impossibles.end());
}

// --- a resource for the current course -------------------------------------------------------------------

bool TJeuDeContraintesCours::RessourcePotentielleDuGenreImpossiblePourCoursCourant(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeGenreRessource AGenreRemplacee, uint32_t ARemplacee,
    const TypeDomaine& ADomaine, TypeDiagnostics& ADiagno) {
  ADiagno = TypeDiagnostics();
  TBaseXiZYV& base = Base();
  const uint32_t numero = base.FCours->NumArticleCourant();
  const TypeCours cours = base.FCours->Get(numero);
  const TypeDomaine E = ADomaine * DomaineTraitementAnnuelRestreint(base, numero, cours, EnModeAutomatique());
  if (E.EstVide()) return true;

  const TypeInfoGrilleCalcul grille = ContexteCours().InfoBase;
  const uint32_t places = grille.PlacesParSemaine;
  TSauvegardeCourants courants{base.FCours};
  const TStoreTemporaire courant(base, TypeObjetMoteur::DiagnosticsCourants, places, E);
  const TStoreTemporaire assoupli(base, TypeObjetMoteur::DiagnosticsAssouplis, places, E);
  TValeursPlaces valeurs(grille, EtatMoteur(base).Reserves());
  const TDiagnostics* store = courant.Store();

  const bool pere = cours.Parente == TypeParenteCours::CoursPere;
  if (pere && ARemplacee != 0) {
    // A resource no child holds is no resource of the father to replace.
    const bool tenue = ParcoursFilsDuCoursCourantAvecRessource(base, AGenreRemplacee, ARemplacee,
                                                               TypeDomaine::DomainePlein(), [] { return true; });
    if (!tenue) ARemplacee = 0;
  }

  if (!pere || ARemplacee != 0) {
    ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(AGenre, ANumero, valeurs, E,
                                                                             AGenreRemplacee, ARemplacee, true);
    ADiagno = CumulRessources(store, places, E, PlaceDuCours(base, cours));
    return Rencontre(ADiagno, DiagnosticsOccupation);
  }

  if (AGenreRemplacee != G::Professeur) {
    // Through each child at its place, on its own weeks: impossible while every child finds a hard reason.
    bool impossible = true;
    ParcoursFilsDuCoursCourant(base, [&] {
      const uint32_t fils = base.FCours->NumArticleCourant();
      const TypeCours* fiche = base.FCours->Contenu(fils);
      if (!fiche) return false;
      const TypeDomaine semaines = E * SemainesDeLaPeriode(base, fiche->Periode);
      ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(AGenre, ANumero, valeurs, semaines,
                                                                               AGenreRemplacee, 0, true);
      ADiagno = CumulRessources(store, places, semaines, PlaceDuCours(base, *fiche));
      if (!Rencontre(ADiagno, DiagnosticsDurs)) impossible = false;
      return !impossible && ADiagno.EstVide();
    });
    return impossible;
  }

  // A teacher for the whole father: any place it covers with a hard reason.
  ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(AGenre, ANumero, valeurs, E, G::Professeur,
                                                                           0, true);
  bool impossible = false;
  const uint32_t debut = PlaceDuCours(base, cours);
  for (uint32_t p = debut; p < uint64_t{debut} + cours.Duree && p < places; ++p) {
    const TypeDiagnostics d = CumulRessources(store, places, E, p);
    for (size_t i = 0; i < sizeof(d.Octets); ++i) ADiagno.Octets[i] |= d.Octets[i];
    if (Rencontre(d, DiagnosticsDurs)) impossible = true;
  }
  return impossible;
}

// --- phantom parts ---------------------------------------------------------------------------------------

namespace {

// The homogeneity of the extracted fathers of the domain written into their records. Their analysis
// reads the current base: on another base it cannot answer, and the fathers are then kept heterogeneous
// (every part seen).
void AnalyserHomogeneitePeresExtraits(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  TXiCours& tableCours = *ABase.FCours;
  const bool baseCourante = BaseZyvCourante() == &ABase;
  for (uint32_t n : tableCours.NumerosArticles()) {
    const TypeCours* lu = tableCours.Contenu(n);
    if (!lu || lu->StatutCours != TypeStatutCours::EnseignementNormal || lu->Parente != TypeParenteCours::CoursPere ||
        !lu->DansDomaine || !lu->EstExtrait || !lu->DomainePotentiel.Rencontre(ADomaine))
      continue;
    TypeCours cours = *lu;
    cours.Homogeneite = baseCourante ? TRepartiteurCoursComplexe::AnalyserCoursPere(n) : TypeHomogeneiteCours();
    using H = TypeHomogeneite;
    if (cours.Homogeneite.Contient(H::hHomogeneOccupation) && cours.Homogeneite.Contient(H::hHomogeneMatiere) &&
        cours.Homogeneite.Contient(H::hHomogeneSite))
      cours.Homogeneite.Inclure(H::hHomogene);
    tableCours.ModifierArticle(n, cours);
  }
}

}  // namespace

void TJeuDeContraintesCours::OptimiserPartiesFantomes(const TypeDomaine& ADomaine) {
  TBaseXiZYV& base = Base();
  const TypeDomaine domaine = ADomaine;
  TXiCours& tableCours = *base.FCours;
  TSauvegardeCourants courants{&tableCours, base.FPartieDeClasse, base.FClasse};

  // The homogeneity of the extracted fathers.
  AnalyserHomogeneitePeresExtraits(base, domaine);
  SetEnModePartiesFantomes(true);

  TXiPartieDeClasse& parties = *base.FPartieDeClasse;
  TXiRelationPartiesDeClasse& liens = *base.FRelationPartiesDeClasse;
  TXiRelationCoursRessource& relations = *base.FRelationCoursRessource;
  const TRequetesRessource* requetes = base.FRequetesRessource;
  const auto classeDansCours = [&](uint32_t AClasse, uint32_t ACours) {
    for (uint32_t r : relations.NumerosArticlesDeCoursNumero(ACours)) {
      const TypeRelationCoursRessource* relation = relations.Contenu(r);
      if (relation && relation->GenreRessource == G::Classe && relation->NumeroRessource == AClasse &&
          relation->DomaineRelation.Rencontre(domaine))
        return true;
    }
    return false;
  };
  for (uint32_t partie : parties.NumerosArticles()) {
    if (partie == parties.NumeroArticleVide()) continue;
    const TypePartieDeClasse* lue = parties.Contenu(partie);
    if (!lue) continue;
    const uint32_t classe = lue->NumeroClasse;

    std::set<uint32_t> familles;
    parties.AccederParNumero(partie);
    ParcoursCoursDeRessourceCouranteSurDomaine(
        base, G::PartieDivision, TypeStatutCours::EnseignementNormal, domaine, {}, [&] {
          if (const TypeCours* c = tableCours.Contenu(tableCours.NumArticleCourant()))
            familles.insert(c->NumeroCoursPere);
          return false;
        });

    // The other parts of the class, less those linked to this one (computed at the first need).
    std::vector<uint32_t> soeurs;
    bool soeursConnues = false;
    const auto soeursDeLaPartie = [&]() -> const std::vector<uint32_t>& {
      if (soeursConnues) return soeurs;
      soeursConnues = true;
      std::set<uint32_t> liees{partie};
      for (uint32_t l : liens.NumerosArticlesDePartie1Numero(partie))
        if (const auto* lien = liens.Contenu(l)) liees.insert(lien->NumeroPartie2);
      for (uint32_t l : liens.NumerosArticlesDePartie2Numero(partie))
        if (const auto* lien = liens.Contenu(l)) liees.insert(lien->NumeroPartie1);
      ParcoursPartiesDeClasse(base, classe, [&] {
        const uint32_t soeur = parties.NumArticleCourant();
        if (liees.count(soeur) == 0) soeurs.push_back(soeur);
        return false;
      });
      return soeurs;
    };

    TypeFantomitudePartie fantomitude = TypeFantomitudePartie::fPartieFantomeCarToutesSoeursEnsembles;
    for (uint32_t famille : familles) {
      const TypeCours* f = tableCours.Contenu(famille);
      if (!f) {  // a family whose father is gone proves nothing: the part stays seen
        fantomitude = TypeFantomitudePartie::fPartieNonFantome;
        break;
      }
      const bool estPere = f->Parente == TypeParenteCours::CoursPere;
      if (estPere && !EstCoursTotalementHomogene(famille)) {
        fantomitude = TypeFantomitudePartie::fPartieNonFantome;
        break;
      }
      if (estPere && classeDansCours(classe, famille)) {
        fantomitude = TypeFantomitudePartie::fPartieFantomeSubstituableClasse;
        break;
      }
      const std::vector<uint32_t>& autres = soeursDeLaPartie();
      const bool toutes = requetes && std::all_of(autres.begin(), autres.end(), [&](uint32_t ASoeur) {
                            return requetes->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::PartieDivision, ASoeur,
                                                                                          famille, domaine, true);
                          });
      if (!toutes) {
        fantomitude = TypeFantomitudePartie::fPartieNonFantome;
        break;
      }
    }
    TypePartieDeClasse article = *lue;
    article.Fantomitude = fantomitude;
    parties.ModifierArticle(partie, article);
  }
}

}  // namespace nv
