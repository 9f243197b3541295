// The weightings, the optimisation preferences and the relaxations of the diagnostics, on the
// table-service pattern over the product's base (services/shared/service_table.h), each registered for the
// product's clients (mask 2):
// - `TServicePonderation`: the weightings (numerator and denominator not checked on creation); a change of
//   either is refused when the record's denominator is then zero or not a number ("Modification
//   impossible"), the neutral weighting never changed nor deleted; a deletion, in one transaction, gives
//   the neutral weighting to the courses (a refusal refuses all), to the course-resource relations whose
//   weighting precision it is (one relation's refusal ignored), the subject-MEF relations, forecast
//   services, level structures and precision entries;
// - `TServicePrefsOptim`: one preference per resource, set by a client without knowing whether it exists;
//   a change on a model keeps the stored ident;
// - `TServiceRelationAssouplissementMatiereRessource`: relaxations created and deleted, the reserved empty
//   one never deleted.
//
// Rights: the parameters' subject (`DQ_Parametre`, their rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/diagnostic.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "services/shared/service_table.h"

namespace nv {

class TServicePonderation
    : public TServiceTable<TServicePonderation, IServicePonderation, TypePonderation, TServiceZYV> {
  NV_CLASSE(TServicePonderation, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePonderation";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypePonderation>* TableDe(TBaseXiZYV& ABase) { return ABase.FPonderation; }

  void CreerSurModele(TypePonderation& APonderation, uint32_t& ANumeroCree) override;
  void Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPonderation) override;
  void ModifierNumerateur(uint32_t ANumeroPonderation, double ANumerateur) override;
  void ModifierDenominateur(uint32_t ANumeroPonderation, double ADenominateur) override;
  void ModifierDepuisSTSWEB(uint32_t ANumeroPonderation, bool ADepuisSTSWEB) override;
  void ModifierNumerateurDenominateur(uint32_t ANumeroPonderation, double ANumerateur, double ADenominateur) override;

 private:
  // The record changed by AModifier, refused when its denominator is then zero.
  template <class F>
  void ModifierFraction(uint32_t ANumeroPonderation, F AModifier);
};

class TServicePrefsOptim : public TServiceTable<TServicePrefsOptim, IServicePrefsOptim, TypePrefsOptim, TServiceZYV> {
  NV_CLASSE(TServicePrefsOptim, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePrefsOptim";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypePrefsOptim>* TableDe(TBaseXiZYV& ABase) { return ABase.FPrefsOptim; }

  void CreerSurModele(TypePrefsOptim& APrefsOptim, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPrefsOptim) override;
  void ModifierSurModele(uint32_t ANumeroPrefsOptim, TypePrefsOptim& APrefsOptim) override;
  void CreerOuModifierSurModele(TypePrefsOptim& APrefsOptim) override;
};

class TServiceRelationAssouplissementMatiereRessource
    : public TServiceTable<TServiceRelationAssouplissementMatiereRessource,
                           IServiceRelationAssouplissementMatiereRessource, TypeRelationAssouplissementMatiereRessource,
                           TServiceZYV> {
  NV_CLASSE(TServiceRelationAssouplissementMatiereRessource, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationAssouplissementMatiereRessource";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationAssouplissementMatiereRessource>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationAssouplissementMatiereRessource;
  }

  void CreerSurModele(TypeRelationAssouplissementMatiereRessource& ARelation, uint32_t& ANumeroCree) override;
  void Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
             uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationAssouplissementMatiereRessource) override;
};

}  // namespace nv
