// A product base made current whose list of proxies (the current base's, which the checks' guarded
// service calls use) holds the real services of the shared tables (`TBasePartageEssai`), with the tree of
// verifiers over it, a maker of valid records of any table, the verification of one table by its verifier
// of the tree or by one check alone, the report's lines, the two message forms, and the dumps of the
// tables (one article a line, its fields as text) to show what a verification left unchanged.
// Threads: one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/base_xi.h"
#include "kernel/verificateurs.h"
#include "model/shared/support/cles_references.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "services/shared/support/services_partages_essai.h"
#include "verify/support/images_tables.h"
#include "verify/verificateurs_base.h"
#include "verify/verifications_declarees.h"

namespace nv::test {

class TBasePartageEssai {
 public:
  TBasePartageEssai() { TSetupBaseXi::SetListeProxies(B, S.Liste.get()); }
  ~TBasePartageEssai() { TSetupBaseXi::SetListeProxies(B, nullptr); }
  TBasePartageEssai(const TBasePartageEssai&) = delete;
  TBasePartageEssai& operator=(const TBasePartageEssai&) = delete;

  // The lines of the table's verifier of the tree, with these options.
  std::vector<std::string> Verifier(TXiClientServeur_* ATable, TypeOptionsVerification AOptions) {
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    return LignesDuRapport(Arbre->GetVerificateurTable(ATable)->Verifier(options.get()));
  }
  std::vector<std::string> Corriger(TXiClientServeur_* ATable) {
    return Verifier(ATable, TypeOptionsVerification{OV_AvecCorrection});
  }
  std::vector<std::string> Signaler(TXiClientServeur_* ATable) {
    return Verifier(ATable, TypeOptionsVerification{OV_AvecMessage});
  }
  // The lines of the check alone on the table.
  std::vector<std::string> VerifierSeul(TXiClientServeur_* ATable, TVerificationArticle* ACheck,
                                        TypeOptionsVerification AOptions) {
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    return LignesDuRapport(TVerificateurTable::VerifierUnitaire(B, ATable, options.get(), ACheck));
  }

  static std::string Std(const TXiClientServeur_* ATable, const std::string& ATexte, uint32_t ANumero) {
    return ATexte + " (Table " + ATable->ClassName() + " ArticleNumero " + std::to_string(ANumero) + ")";
  }
  static std::string Num(const std::string& ATexte, uint32_t ANumero) {
    return ATexte + " Numero = " + std::to_string(ANumero);
  }

  static std::string Image(TXiClientServeur_& ATable) { return test::Image(ATable); }
  // The dumps of every table but those given.
  std::vector<std::string> Images(const std::vector<const TXiClientServeur_*>& ASauf = {}) {
    std::vector<std::string> images;
    for (int32_t i = 0; i < B->NombreTables(); ++i) {
      const TXiClientServeur_* table = B->TableDIndice(i);
      bool sauf = false;
      for (const TXiClientServeur_* s : ASauf) sauf = sauf || s == table;
      images.push_back(sauf ? std::string() : Image(*B->TableDIndice(i)));
    }
    return images;
  }

  // AFaire run with no service on the current base's list.
  template <class F>
  void SansServices(F AFaire) {
    UniqueObjet<TListeProxiesServicesInvocables> vide(Creer<TListeProxiesServicesInvocables>());
    TSetupBaseXi::SetListeProxies(B, vide.get());
    AFaire();
    TSetupBaseXi::SetListeProxies(B, S.Liste.get());
  }

  TServicesPartagesEssai S;
  TBaseXiZYV* B = S.B.operator->();
  TFabriqueArticles F{*static_cast<TBaseXi*>(B), JeuZYV()};
  UniqueObjet<TVerificateurBaseZYV> Arbre{Creer<TVerificateurBaseZYV>(static_cast<TBaseXi*>(B))};
};

}  // namespace nv::test
