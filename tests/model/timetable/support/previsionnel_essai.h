// What the forecast table tests share: a test base with the reserved articles, a maker of referenced
// articles, and makers of forecast services (a top naming itself, children with their link) and
// subject-MEF relations, each taking the fields that matter to a test through a setter.
// Threads: one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "model/shared/support/base_drv_essai.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv::test {

inline TypeDuree Heures(int64_t AHeures) { return TypeDuree::CreerDepuisEntier(AHeures, TypeDuree::UnitesHeures); }
inline TypeDuree Minutes(int64_t AMinutes) { return TypeDuree::CreerDepuisEntier(AMinutes, TypeDuree::UnitesMinutes); }

class PrevisionnelEssai : public ::testing::Test {
 protected:
  using TReglageService = std::function<void(TypeServicePrevisionnel&)>;

  PrevisionnelEssai()
      : FFabrique(*B.BaseXi, JeuZYV()),
        FReserves(EnregistrerArticlesReserves(*B.BaseXi)),
        FClasse(FFabrique.Creer("TXiClassePrev")),
        FMatiere(FFabrique.Creer("TXiMatiere")) {}

  // A new service of the test's class and subject (a father with the table's defaults), then AReglage.
  uint32_t Service(const TReglageService& AReglage = {}) {
    TypeServicePrevisionnel service;
    B->FServicePrevisionnel->InitialiserArticle(service);
    service.NumeroClassePrev = FClasse;
    service.NumeroMatiere = FMatiere;
    if (AReglage) AReglage(service);
    const uint32_t numero = B->FServicePrevisionnel->CreerCS(service);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // A top: a service naming itself as its father.
  uint32_t Ancetre(const TReglageService& AReglage = {}) {
    const uint32_t numero = Service(AReglage);
    DefinirPere(numero, numero);
    return numero;
  }
  // A child of APere (not a father unless AReglage says so) with its link.
  uint32_t Enfant(uint32_t APere, const TReglageService& AReglage = {}) {
    const uint32_t numero = Service([&](TypeServicePrevisionnel& s) {
      s.EstPere = false;
      s.NumeroServicePere = APere;
      if (AReglage) AReglage(s);
    });
    Lier(APere, numero);
    return numero;
  }
  void Lier(uint32_t APere, uint32_t AEnfant) {
    TypeRelationServicesPrevisionnels lien{};
    lien.NumeroServicePere = APere;
    lien.NumeroServiceFils = AEnfant;
    EXPECT_NE(B->FRelationServicesPrevisionnels->CreerCS(lien), 0u);
  }
  void DefinirPere(uint32_t AService, uint32_t APere) {
    Modifier(AService, [&](auto& s) { s.NumeroServicePere = APere; });
  }
  void Modifier(uint32_t AService, const TReglageService& AReglage) {
    TypeServicePrevisionnel service = B->FServicePrevisionnel->Get(AService);
    AReglage(service);
    B->FServicePrevisionnel->ModifierCS(AService, service);
  }

  // A subject alignment of a new alignment (or of AAlignement), for the test's subject unless given.
  uint32_t AlignementMatiere(uint32_t AAlignement = 0, uint32_t AMatiere = 0) {
    if (AAlignement == 0) {
      TypeAlignementPrevisionnel alignement{};
      alignement.NumeroMatiere = FMatiere;
      AAlignement = B->FAlignementPrevisionnel->CreerCS(alignement);
    }
    TypeAlignementMatierePrevisionnel alignementMatiere{};
    alignementMatiere.NumeroAlignementPrev = AAlignement;
    alignementMatiere.NumeroMatiere = AMatiere != 0 ? AMatiere : FMatiere;
    return B->FAlignementMatierePrevisionnel->CreerCS(alignementMatiere);
  }

  // A subject-MEF relation of AMEF for the test's subject (neutral weighting, no discipline), then
  // AReglage.
  uint32_t RelationMatiereMEF(uint32_t AMEF, const std::function<void(TypeRelationMatiereMEF&)>& AReglage = {}) {
    TypeRelationMatiereMEF relation;
    B->FRelationMatiereMEF->InitialiserArticle(relation);
    relation.NumeroMEF = AMEF;
    relation.NumeroMatiere = FMatiere;
    if (AReglage) AReglage(relation);
    const uint32_t numero = B->FRelationMatiereMEF->CreerCS(relation);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles FFabrique;
  TArticlesReserves FReserves;
  uint32_t FClasse;
  uint32_t FMatiere;
};

}  // namespace nv::test
