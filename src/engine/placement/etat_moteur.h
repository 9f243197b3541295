// The engine's objects of the main base: the grid figures (`TypeInfoGrilleCalcul`) and one slot per
// object the base loader builds, in the load order of `TypeObjetMoteur`: the two course-constraint sets,
// the two diagnostics stores, the relaxation set with its relaxed per-place values, the violation
// manager, the meeting calculator.
//
// State: kept with the base of rank 0 (`EtatMoteur`, one per base among the base's transactional
// singletons, as the occupation is), so no process-wide variable holds it; bases of other ranks build
// none of it (`ConstruireObjetsMoteur` does nothing for them).
//
// Building, after the parameters of the base of rank 0 are read: the objects of the previous load are
// released first, the grid figures are read from the grid block, then each slot's maker runs in load
// order and the slot owns what it made; a slot whose maker is missing, or that made nothing, stays empty.
// The product's makers are the constant table `FabriquesObjetsMoteur`, each object's unit filling its
// slot; a test gives makers of its own. After the slots the default sub-family table is filled
// (engine/domain/familles.h) and the absence views start on the current week (absences_ressource.h).
// Releasing: the violation manager, then the relaxation set, then the relaxed values, then the other
// objects from the last built to the first; an empty slot is skipped. The state frees what is left
// when its base goes.
//
// Beside the slots the state keeps what the engine works with between evaluations: the pools of the
// per-evaluation counters and cumuls (`Reserves`, made on first use, kept across loads) and the working
// copy of the half-board filling (`RemplissageDemiPension`, the four services' week-and-day tables), and
// the plain scratch values the walk of a father's arrangements evaluates into (`PrendreValeursDeTravail`,
// kept from one walk to the next on the same grid and pools, so that a walk neither makes them nor starts
// their kept initial state again; dropped when the objects are released, and before the pools go).
//
// The violation manager the slot `GestionViolationsCourante` holds is found once each time the slot is
// written (`GestionViolations`): the relaxations ask for it at every forced week they weigh.
//
// Threads: the main thread, like the engine that reads these objects (no lock).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "core/domaine.h"
#include "core/objet.h"
#include "kernel/objets_transactionnels.h"
#include "model/timetable/remplissage_services.h"

namespace nv {

class IGestionViolations;  // engine/placement/gestion_violations_requetes.h
class TBaseXiZYV;
class TReservesValeurs;  // engine/placement/valeurs_intermediaires.h
class TValeursPlaces;    // engine/placement/valeurs_places.h

enum class TypeObjetMoteur : uint8_t {
  JeuDeContraintesCoursCourant,
  JeuDeContraintesCoursSubstituts,
  DiagnosticsCourants,
  DiagnosticsAssouplis,
  JeuDAssouplissementsCourant,
  ValeursPlacesCourantes,
  GestionViolationsCourante,
  CalculateurRencontresCourant,
};
inline constexpr size_t NombreObjetsMoteur = 8;

// Makes the object of a slot for the base (nil: nothing to make); the figures are already read.
using TFabriqueObjetMoteur = TObject* (*)(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoGrille);
using TFabriquesObjetsMoteur = std::array<TFabriqueObjetMoteur, NombreObjetsMoteur>;
extern const TFabriquesObjetsMoteur FabriquesObjetsMoteur;

class TEtatMoteur : public TObjetTransactionnel {
  NV_CLASSE(TEtatMoteur, TObjetTransactionnel)
 public:
  TEtatMoteur() = default;
  ~TEtatMoteur() override;

  void Construire(TBaseXiZYV& ABase, std::span<const TFabriqueObjetMoteur, NombreObjetsMoteur> AFabriques);
  void Liberer();

  const TypeInfoGrilleCalcul& InfoGrilleCalcul() const { return FInfoGrille; }
  // The object of a slot, nil when empty.
  TObject* Objet(TypeObjetMoteur AObjet) const { return FObjets[static_cast<size_t>(AObjet)]; }
  // Puts another object in a slot for a while and answers the one it held: the caller puts that back.
  TObject* EchangerObjet(TypeObjetMoteur AObjet, TObject* ANouveau);
  // The violation manager of the slot `GestionViolationsCourante`; nil when the slot is empty or holds
  // something else.
  IGestionViolations* GestionViolations() const { return FGestionViolations; }

  // The pools of counters and cumuls, made on first use.
  TReservesValeurs& Reserves();
  TypeTableauRemplissage& RemplissageDemiPension() { return FRemplissageDemiPension; }
  // The scratch values kept, taken for one walk when they are plain values on this grid and these pools
  // (nil otherwise: the caller makes its own); the walk gives them back when it ends. Only values on the
  // state's own pools are kept (others are freed).
  UniqueObjet<TValeursPlaces> PrendreValeursDeTravail(const TypeInfoGrilleCalcul& AGrille,
                                                      const TReservesValeurs& AReserves);
  void RendreValeursDeTravail(UniqueObjet<TValeursPlaces> AValeurs);

 private:
  TypeInfoGrilleCalcul FInfoGrille;
  std::array<TObject*, NombreObjetsMoteur> FObjets{};
  // The manager found in the slot when it was last written.
  IGestionViolations* FGestionViolations = nullptr;
  void TrouverGestionViolations();
  std::unique_ptr<TReservesValeurs> FReserves;
  TypeTableauRemplissage FRemplissageDemiPension{};
  // After the pools: freed first, as its counters go back to them.
  UniqueObjet<TValeursPlaces> FValeursDeTravail;
};

// The state of a base, created on first use.
TEtatMoteur& EtatMoteur(TBaseXiZYV& ABase);
// The state of the base of rank 0; nil when that rank holds no timetable base.
TEtatMoteur* EtatMoteurPrincipal();

// The building and the releasing of the engine's objects of a base of the given rank: nothing for a
// rank other than 0.
void ConstruireObjetsMoteur(
    TBaseXiZYV& ABase, uint32_t ARang,
    std::span<const TFabriqueObjetMoteur, NombreObjetsMoteur> AFabriques = FabriquesObjetsMoteur);
void LibererObjetsMoteur(TBaseXiZYV& ABase, uint32_t ARang);

// The objects by the names the engine uses, from the base of rank 0 (nil when not built).
TObject* ObjetMoteur(TypeObjetMoteur AObjet);

}  // namespace nv
