// The calculator parameter block (`TParametresCalculateur`, stored as "CALC"): what steers the
// timetable calculation of a base. The weights of the eleven evaluation criteria, the bounds of the
// multi-calculation runs, the fortnight and half-board options, the limits of pedagogical weight, the
// days the guaranteed time ranges ignore, the grouping of meetings, the cap on constraints per
// resource, the soft unavailabilities not to apply, the relaxation table, the violation switch, the
// spreading of courses over the week, the permission to exceed thresholds and the optimisation
// priorities. Bound to the grid block of the same base (its sequences per day give the default
// pedagogical-weight limit).
//
// Setters follow the modification protocol of every block (descripteurs_parametres.h). Record setters
// (multi-calculation bounds, weight limits, a relaxation, a priority list) send their index first,
// then only the changed fields. A received command whose index is out of range is ignored; identifier
// 4 is not used.
//
// The diagnostics not to apply travel as a 64-bit mask of five diagnostics only
// (`TMethodesDiagnosticsANePasAppliquer`); the block stores what the mask carries, so that the sender
// and every peer hold the same set.
//
// Ownership: owned by the base's list of blocks; the grid block is not owned. Threads: the base's.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/parametres_base.h"
#include "model/params/parametres_grille.h"
#include "model/params/types_parametres.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/diagnostic.h"

namespace nv {

// Start, end and step of one criterion of a multi-calculation run.
struct TypeBornesMultiCalcul {
  int32_t Debut = 0;
  int32_t Fin = 0;
  int32_t Pas = 0;
  bool operator==(const TypeBornesMultiCalcul&) const = default;
};
// Criteria 1 to 9, at indices 0 to 8.
using TypeOptionsMultiCalcul = std::array<TypeBornesMultiCalcul, 9>;

// The limits of pedagogical weight.
struct TypeInfosPoids {
  uint32_t LimiteMax = 0;
  uint32_t LimiteMatin = 0;
  uint32_t LimiteJournee = 0;
  uint32_t LimiteApMidi = 0;
  bool operator==(const TypeInfosPoids&) const = default;
};

// One relaxation: on or off, the violations allowed per resource, the "plus" threshold and the
// evening threshold.
struct TypeAssouplissement {
  bool Actif = false;
  uint8_t NbViolations = 0;
  int8_t Seuil1 = 0;
  int8_t Seuil2 = 0;
  bool operator==(const TypeAssouplissement&) const = default;
};
static_assert(sizeof(TypeAssouplissement) == 4);
inline constexpr uint32_t NombreGenresAssouplissement = 11;
using TypeTableauAssouplissements =
    TTableauEnum<TypeGenreAssouplissement, TypeAssouplissement, NombreGenresAssouplissement>;

using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;
using TypePrioritesOptimisation = TTableauEnum<TypeTypeOptim, TypeListePrioOptim, 2>;

inline constexpr uint32_t NombreGenresOption = 11;
inline constexpr uint32_t NombreCriteresMultiCalcul = 9;

enum class TypeStatutOptionsEtalementCours : uint8_t {
  cEtalementCoursDefaut,
  cEtalementCoursSecondaire,
  cEtalementCoursCustom
};

// The default weights of the criteria (`DemiHeureStupide` -200 here; a new block stores 0).
TypeOptions OptionsCalculDef();
// The weights of `Regroupement` and `JourneeLibre` that spread courses over the week.
inline constexpr int32_t PoidsRegroupementEtalement = -10;
inline constexpr int32_t PoidsJourneeLibreEtalement = -50;

// The diagnostics not to apply as a compact 64-bit mask: bit 0 soft unavailability of a class, 1 of
// a teacher, 2 of a room, 3 of a course, 4 recess. Other members of a set have no bit.
class TMethodesDiagnosticsANePasAppliquer : public TClasseNonInstanciable {
 public:
  static constexpr int64_t MasqueValide = 31;
  static int64_t EnsembleEnInt64(const TypeDiagnostics& AValeur);
  static TypeDiagnostics Int64EnEnsemble(int64_t AValeur);
  static bool CheckValue(int64_t AValeur) { return (AValeur & ~MasqueValide) == 0; }
  // The members of the set that the mask can carry.
  static TypeDiagnostics Transmissibles(const TypeDiagnostics& AValeur) {
    return Int64EnEnsemble(EnsembleEnInt64(AValeur));
  }
};

// Every field of the block, comparable as a whole.
struct TypeValeursCalculateur {
  TypeOptions OptionsCalcul{};
  TypeOptionsMultiCalcul OptionsMultiCalcul{};
  bool RegrouperAutourDemiPension = false;
  TypeOptionsCalculQuinzaines OptionsCalculQuinzaines;
  TypeInfosPoids InfosPoids;
  TypeJoursSemaine JourneesAIgnorer;
  bool RepartitionServicesDP = false;
  TypeRegroupementRencontre RegroupementRencontres;
  uint32_t MaxContraintesParRessource = 0;
  TypeDiagnostics IndispANePasAppliquer;
  TypeTableauAssouplissements Assouplissements{};
  bool ViolationsActives = false;
  bool EtalerCoursSurSemaine = false;
  bool AutoriserDepassementSeuils = false;
  TypePrioritesOptimisation PrioritesOptimisation{};
  bool operator==(const TypeValeursCalculateur&) const = default;
};

class TParametresCalculateur : public TParametresBase {
  NV_CLASSE(TParametresCalculateur, TParametresBase)
 public:
  enum : int32_t {
    idSetOptionCalcul = 0,
    idSetOptionMultiCalcul = 1,
    idSetRegrouperAutourDemiPension = 2,
    idSetOptionsCalculQuinzaines = 3,
    idSetInfosPoids = 5,
    idSetJourneesAIgnorer = 6,
    idSetRepartitionServicesDP = 7,
    idSetRegroupementRencontres = 8,
    idSetMaxContraintesParRessource = 9,
    idSetIndispANePasAppliquer = 10,
    idSetAssouplissement = 11,
    idSetViolationsActives = 12,
    idSetEtalerCoursSurSemaine_Optim = 13,
    idSetAutoriserDepassementSeuils = 14,
    idSetPrioritesOptimisation = 15
  };

  explicit TParametresCalculateur(TParametresGrille* AParametresGrille) : FParametresGrille(AParametresGrille) {}

  // The default weights (`DemiHeureStupide` 0), `LimiteMax` 10 per sequence of the day, half-board
  // distribution on, the guardians' meetings grouped, relaxations off, priorities free half-days,
  // gaps, isolated hours. Stores without a command; the multi-calculation bounds, the diagnostics not
  // to apply and the permission to exceed thresholds are left as they are.
  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  void SetOptionCalcul(TypeGenreOption AGenre, int32_t AValeur);  // 0: "GR" Cardinal, "VL" Integer
  // 1: "CR" Integer (1 to 9), then the changed ones of "DB", "FN", "PS" (Integer).
  void SetOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin, int32_t APas);
  void SetRegrouperAutourDemiPension(bool AValeur);                          // 2: unnamed Boolean
  void SetOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AVal);  // 3: unnamed Cardinal mask
  void SetInfosPoids(const TypeInfosPoids& AValeur);          // 5: the changed ones of "MAX", "MAT", "JR", "AM"
  void SetJourneesAIgnorer(const TypeJoursSemaine& AValeur);  // 6: unnamed Cardinal mask
  void SetRepartitionServicesDP(bool AValeur);                // 7: unnamed Boolean
  void SetRegroupementRencontres(const TypeRegroupementRencontre& AValeur);  // 8: unnamed Cardinal mask
  void SetMaxContraintesParRessource(uint32_t AValeur);                      // 9: unnamed Cardinal
  // 10: unnamed Int64 mask. Only the five diagnostics the mask carries are stored.
  void SetIndispANePasAppliquer(const TypeDiagnostics& AValeur);
  // 11: "GR" Cardinal, then the changed ones of "AC" Boolean, "NB", "S1", "S2" Integer (sign-extended).
  void SetAssouplissement(TypeGenreAssouplissement AGenre, const TypeAssouplissement& AValeur);
  void SetViolationsActives(bool AValeur);            // 12: unnamed Boolean
  void SetEtalerCoursSurSemaine_Optim(bool AValeur);  // 13: unnamed Boolean
  void SetAutoriserDepassementSeuils(bool AValeur);   // 14: unnamed Boolean
  // 15: "GO" Integer, then the changed ones of "P1", "P2", "P3" (Integer ordinals).
  void SetPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe);

  // One SetOptionCalcul per criterion, in order.
  void SetOptionsCalcul(const TypeOptions& AValeur);
  // One SetOptionMultiCalcul per criterion 1 to 9.
  void SetOptionsMultiCalcul(const TypeOptionsMultiCalcul& AValeur);
  // Copies the whole table: no comparison, no transaction, no command (a stored block being read).
  void SetAssouplissements(const TypeTableauAssouplissements& AValeur) { FValeurs.Assouplissements = AValeur; }

  // Spreading when `Regroupement` and `JourneeLibre` hold the spreading weights, default when they hold
  // the default weights, custom otherwise.
  TypeStatutOptionsEtalementCours GetStatutOptionsEtalementCours() const;
  // The spreading weights when APourProfs, the default weights otherwise (APourClasses takes no part).
  void EtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses);

  TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  const TypeValeursCalculateur& Valeurs() const { return FValeurs; }
  const TypeOptions& OptionsCalcul() const { return FValeurs.OptionsCalcul; }
  const TypeOptionsMultiCalcul& OptionsMultiCalcul() const { return FValeurs.OptionsMultiCalcul; }
  bool RegrouperAutourDemiPension() const { return FValeurs.RegrouperAutourDemiPension; }
  const TypeOptionsCalculQuinzaines& OptionsCalculQuinzaines() const { return FValeurs.OptionsCalculQuinzaines; }
  const TypeInfosPoids& InfosPoids() const { return FValeurs.InfosPoids; }
  const TypeJoursSemaine& JourneesAIgnorer() const { return FValeurs.JourneesAIgnorer; }
  bool RepartitionServicesDP() const { return FValeurs.RepartitionServicesDP; }
  const TypeRegroupementRencontre& RegroupementRencontres() const { return FValeurs.RegroupementRencontres; }
  uint32_t MaxContraintesParRessource() const { return FValeurs.MaxContraintesParRessource; }
  const TypeDiagnostics& IndispANePasAppliquer() const { return FValeurs.IndispANePasAppliquer; }
  const TypeTableauAssouplissements& Assouplissements() const { return FValeurs.Assouplissements; }
  bool ViolationsActives() const { return FValeurs.ViolationsActives; }
  bool EtalerCoursSurSemaine() const { return FValeurs.EtalerCoursSurSemaine; }
  bool AutoriserDepassementSeuils() const { return FValeurs.AutoriserDepassementSeuils; }
  const TypePrioritesOptimisation& PrioritesOptimisation() const { return FValeurs.PrioritesOptimisation; }

 private:
  friend struct TSettersCalculateur;

  TParametresGrille* FParametresGrille;  // not owned
  TypeValeursCalculateur FValeurs;
};

}  // namespace nv
