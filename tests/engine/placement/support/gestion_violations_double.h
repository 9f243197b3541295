// A double of the violation manager as the engine queries it (`IGestionViolations`): every answer is a
// field the test sets, and the forced violations are a small table in memory, searched by identity
// (compared byte by byte, as the manager's table compares them) with a current record.
//
// `Installer` puts the double in the engine-state slot `GestionViolationsCourante` of a base, where
// `GestionViolationsCourante(base)` finds it; the destructor (or `Desinstaller`) puts back what the slot
// held. The test owns the double and must let it go before the base (declare it after the base).
//
// The counting queries note the arguments of their last call (`DernieresRequetes`), so that a test can
// check the weeks and the course left out that the engine asked about.
//
// The change stamp moves at every call, since a test may change an answer at any moment, unless the
// test fixes it (`EstampilleFixee`, not 0): the engine may then keep what it was answered until the
// test moves it.
//
// Header only; one thread.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations_requetes.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv::test {

class TGestionViolationsDouble : public TObject, public IGestionViolations {
  NV_CLASSE(TGestionViolationsDouble, TObject)
 public:
  TGestionViolationsDouble() = default;
  ~TGestionViolationsDouble() override { Desinstaller(); }

  // --- the answers ---
  bool Active = true;
  bool Retenir = false;
  int32_t NombreSemblables = 0;
  bool SemblableMemesJours = false;
  uint32_t NombreDiagnosticsVioles = 0;
  uint64_t EstampilleFixee = 0;

  // --- what the counting queries were asked last ---
  struct TypeRequete {
    TypeIdentiteViolation Identite;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t Numero = 0;
    TypeDomaine Domaine;
    uint32_t SaufCours = 0;
    int32_t Appels = 0;
  };
  TypeRequete RequeteSemblables, RequeteMemesJours, RequeteDiagnostics;

  // --- the forced table ---
  // Adds a record (the table is then held); answers its position.
  size_t AjouterViolationForcee(const TypeViolationForcee& AViolation) {
    FTableForcee = true;
    FForcees.push_back(AViolation);
    return FForcees.size() - 1;
  }
  // A forced record of that identity on those weeks, every week's delta the same.
  size_t AjouterViolationForcee(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                const TypeDeltaSeuilViolation& ADelta) {
    TypeViolationForcee v;
    v.FIdentite = AIdentite;
    v.FDomaineForce = ADomaine;
    v.FDeltaHebdo.fill(ADelta);
    return AjouterViolationForcee(v);
  }
  // Holds an empty table (true) or none (false: the records are forgotten).
  void TenirTableForcee(bool ATenir) {
    FTableForcee = ATenir;
    if (!ATenir) FForcees.clear();
    FCourante = -1;
  }
  // Positions the table on a record (-1: none).
  void PositionnerForcee(int32_t APosition) { FCourante = APosition; }
  std::vector<TypeViolationForcee>& Forcees() { return FForcees; }

  // --- the slot ---
  void Installer(TBaseXiZYV& ABase) {
    Desinstaller();
    FBase = &ABase;
    FPrecedent = EtatMoteur(ABase).EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, this);
  }
  void Desinstaller() {
    if (!FBase) return;
    EtatMoteur(*FBase).EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, FPrecedent);
    FBase = nullptr;
    FPrecedent = nullptr;
  }

  // --- IGestionViolations ---
  bool GestionActive() const override { return Active; }
  bool RetenirViolationsPotentielles() const override { return Retenir; }
  uint64_t Estampille() const override { return EstampilleFixee != 0 ? EstampilleFixee : ++FEstampille; }
  bool AViolationsForcees() const override { return FTableForcee; }
  const TypeViolationForcee* ChercherViolationForcee(const TypeIdentiteViolation& AIdentite) override {
    FCourante = -1;
    if (!FTableForcee) return nullptr;
    for (size_t i = 0; i < FForcees.size(); ++i)
      if (std::memcmp(&FForcees[i].FIdentite, &AIdentite, sizeof AIdentite) == 0) {
        FCourante = static_cast<int32_t>(i);
        return &FForcees[i];
      }
    return nullptr;
  }
  const TypeViolationForcee* ViolationForceeCourante() const override {
    return FCourante >= 0 && static_cast<size_t>(FCourante) < FForcees.size() ? &FForcees[FCourante] : nullptr;
  }
  int32_t NombreDeViolationsForceesFixeesPourRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                       const TypeDomaine& ADomaine) override {
    int32_t n = 0;
    for (const TypeViolationForcee& v : FForcees)
      if (v.FIdentite.FGenreRessource == AGenreRessource && v.FIdentite.FNumeroRessource == ANumeroRessource &&
          v.FDomaineForce.Rencontre(ADomaine))
        ++n;
    return n;
  }
  int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                       uint32_t ASaufCours) override {
    Noter(RequeteSemblables, AIdentite, ADomaine, ASaufCours);
    return NombreSemblables;
  }
  bool ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                    uint32_t ASaufCours) override {
    Noter(RequeteMemesJours, AIdentite, ADomaine, ASaufCours);
    return SemblableMemesJours;
  }
  uint32_t NombreDiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                const TypeDomaine& ADomaine, uint32_t ASaufCours) override {
    Noter(RequeteDiagnostics, {}, ADomaine, ASaufCours);
    RequeteDiagnostics.Genre = AGenre;
    RequeteDiagnostics.Numero = ANumero;
    return NombreDiagnosticsVioles;
  }

 private:
  static void Noter(TypeRequete& ARequete, const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                    uint32_t ASaufCours) {
    ARequete.Identite = AIdentite;
    ARequete.Genre = AIdentite.FGenreRessource;
    ARequete.Numero = AIdentite.FNumeroRessource;
    ARequete.Domaine = ADomaine;
    ARequete.SaufCours = ASaufCours;
    ++ARequete.Appels;
  }

  mutable uint64_t FEstampille = 0;
  bool FTableForcee = false;
  std::vector<TypeViolationForcee> FForcees;
  int32_t FCourante = -1;
  TBaseXiZYV* FBase = nullptr;
  TObject* FPrecedent = nullptr;
};

}  // namespace nv::test
