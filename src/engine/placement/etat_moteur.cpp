// The engine's objects of the main base: building in load order, releasing in the engine's order.
#include "engine/placement/etat_moteur.h"

#include <utility>

#include "engine/domain/absences_ressource.h"
#include "engine/domain/familles.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/construction_contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/gestion_violations.h"
#include "engine/placement/gestion_violations_requetes.h"
#include "engine/placement/rencontres_calculateur.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {
using OEtatMoteur = TypeObjetMoteur;
}  // namespace

// Each object's unit fills its slot when it comes.
constexpr TFabriquesObjetsMoteur FabriquesObjetsMoteur = [] {
  // Value-initialised, so a slot given no maker below holds a null pointer, which `Construire`
  // tests before calling.
  TFabriquesObjetsMoteur fabriques{};
  fabriques[static_cast<size_t>(OEtatMoteur::JeuDeContraintesCoursCourant)] = FabriquerJeuDeContraintesCoursCourant;
  fabriques[static_cast<size_t>(OEtatMoteur::JeuDeContraintesCoursSubstituts)] =
      FabriquerJeuDeContraintesCoursSubstituts;
  // The same maker serves both diagnostics slots: it isn't told which slot it fills, and each call
  // makes that slot's own object.
  fabriques[static_cast<size_t>(OEtatMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
  fabriques[static_cast<size_t>(OEtatMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
  fabriques[static_cast<size_t>(OEtatMoteur::JeuDAssouplissementsCourant)] = FabriquerJeuDAssouplissements;
  fabriques[static_cast<size_t>(OEtatMoteur::ValeursPlacesCourantes)] = FabriquerValeursPlacesCourantes;
  fabriques[static_cast<size_t>(OEtatMoteur::GestionViolationsCourante)] = FabriquerGestionViolations;
  fabriques[static_cast<size_t>(OEtatMoteur::CalculateurRencontresCourant)] = FabriquerCalculateurRencontres;
  return fabriques;
}();

namespace {
// The order of the release: the manager, the relaxation set, the relaxed values, then the others from
// the last built to the first.
constexpr OEtatMoteur OrdreLiberation[NombreObjetsMoteur] = {OEtatMoteur::GestionViolationsCourante,
                                                             OEtatMoteur::JeuDAssouplissementsCourant,
                                                             OEtatMoteur::ValeursPlacesCourantes,
                                                             OEtatMoteur::CalculateurRencontresCourant,
                                                             OEtatMoteur::DiagnosticsAssouplis,
                                                             OEtatMoteur::DiagnosticsCourants,
                                                             OEtatMoteur::JeuDeContraintesCoursSubstituts,
                                                             OEtatMoteur::JeuDeContraintesCoursCourant};
}  // namespace

// The slots are raw pointers, so the array's own destruction would free nothing. The pools are
// still alive here, since members go only after this body.
TEtatMoteur::~TEtatMoteur() { Liberer(); }

TReservesValeurs& TEtatMoteur::Reserves() {
  // Once made, the pools are never replaced while the state lives, so their address can identify
  // them in the two functions on the working values.
  if (!FReserves) FReserves = std::make_unique<TReservesValeurs>();
  return *FReserves;
}

void TEtatMoteur::Construire(TBaseXiZYV& ABase, std::span<const TFabriqueObjetMoteur, NombreObjetsMoteur> AFabriques) {
  Liberer();
  // Without a grid block the makers get default figures, not those of the previous load.
  FInfoGrille = {};
  if (ABase.FParametresGrille) ABase.FParametresGrille->ExtractInfosBase(FInfoGrille);
  // Each maker finds the manager as the slots made before it leave it.
  for (size_t i = 0; i < NombreObjetsMoteur; ++i) {
    if (AFabriques[i]) FObjets[i] = AFabriques[i](ABase, FInfoGrille);
    // Run after every slot, though only one matters: the manager is at index 6, so the makers at 0
    // to 6 find nil and the calculator's, at 7, finds the manager.
    TrouverGestionViolations();
  }
}

// Nothing is freed here. Whatever sits in a slot when `Liberer` runs is freed by it, so an object
// owned elsewhere, such as the private values lent by `NombrePlacesPossiblesCours`, must be
// swapped out before then or it would be freed twice.
TObject* TEtatMoteur::EchangerObjet(TypeObjetMoteur AObjet, TObject* ANouveau) {
  TObject* ancien = std::exchange(FObjets[static_cast<size_t>(AObjet)], ANouveau);
  if (AObjet == TypeObjetMoteur::GestionViolationsCourante) TrouverGestionViolations();
  return ancien;
}

void TEtatMoteur::TrouverGestionViolations() {
  TObject* objet = FObjets[static_cast<size_t>(TypeObjetMoteur::GestionViolationsCourante)];
  // varies: the slot holds the manager the loader made, or a test's double, or nothing
  FGestionViolations = dynamic_cast<IGestionViolations*>(objet);
}

UniqueObjet<TValeursPlaces> TEtatMoteur::PrendreValeursDeTravail(const TypeInfoGrilleCalcul& AGrille,
                                                                 const TReservesValeurs& AReserves) {
  // The grid is compared by value but the pools by address, because the counters go back to the
  // very pools they came from. On a mismatch the kept values stay here for a later walk.
  if (!FValeursDeTravail || !(FValeursDeTravail->InfoBase() == AGrille) || &FValeursDeTravail->Reserves() != &AReserves)
    return nullptr;
  // The member is left empty, so a walk started before these values come back gets nil.
  return std::move(FValeursDeTravail);
}

void TEtatMoteur::RendreValeursDeTravail(UniqueObjet<TValeursPlaces> AValeurs) {
  // The class must match exactly: a derived class is refused. What is refused is freed with the
  // parameter, and what is accepted replaces any values already kept.
  if (AValeurs && &AValeurs->Reserves() == FReserves.get() &&
      &AValeurs->ClassType() == &TValeursPlaces::ClasseStatique())
    FValeursDeTravail = std::move(AValeurs);
}

void TEtatMoteur::Liberer() {
  // The manager goes first: nothing freed after it finds it.
  FGestionViolations = nullptr;
  // The pools themselves stay, ready for the next load.
  FValeursDeTravail.reset();
  // Each slot is emptied before its object is freed, so code run by that destruction reads nil
  // there, not a dying object. This also makes a second call harmless.
  for (OEtatMoteur objet : OrdreLiberation)
    if (TObject* o = std::exchange(FObjets[static_cast<size_t>(objet)], nullptr)) o->Free();
}

TEtatMoteur& EtatMoteur(TBaseXiZYV& ABase) { return *ABase.ObjetsTransactionnels().Singleton<TEtatMoteur>(); }

TEtatMoteur* EtatMoteurPrincipal() {
  TBaseXiZYV* base = BaseZyvDeRang(0);
  return base ? &EtatMoteur(*base) : nullptr;
}

void ConstruireObjetsMoteur(TBaseXiZYV& ABase, uint32_t ARang,
                            std::span<const TFabriqueObjetMoteur, NombreObjetsMoteur> AFabriques) {
  // Tested before `EtatMoteur`, which would otherwise create a state for a base that needs none.
  if (ARang != 0) return;
  EtatMoteur(ABase).Construire(ABase, AFabriques);
  // After the engine's objects: the default sub-families, then the absence views' weeks.
  InitialiserSousFamillesParDefaut(&ABase);
  InitialiserDomaineSurSemaineCourante(ABase);
}

void LibererObjetsMoteur(TBaseXiZYV& ABase, uint32_t ARang) {
  if (ARang == 0) EtatMoteur(ABase).Liberer();
}

// The slot keeps ownership: the pointer is good only until the next build, release or swap.
TObject* ObjetMoteur(TypeObjetMoteur AObjet) {
  TEtatMoteur* etat = EtatMoteurPrincipal();
  return etat ? etat->Objet(AObjet) : nullptr;
}

// Reads the state of the base given, whatever its rank, unlike `ObjetMoteur`; a base whose slots
// were never built answers nil.
IGestionViolations* GestionViolationsCourante(TBaseXiZYV& ABase) { return EtatMoteur(ABase).GestionViolations(); }

}  // namespace nv
