// Table unit of the subjects of the national (GEP) data (`TXiMatiereGEP`): the subjects of each
// establishment of the base, with their registration number (matricule) and code in the national
// nomenclature. Within one establishment a code, and a matricule, designate one subject (letter case
// aside); two establishments may share them. A new subject belongs to the main establishment.
//
// The table is also what the conversion of older bases needs of the national subjects
// (`TNomenclatureMatieresGEP`, answered by the shared base): its creations go through the national
// subjects' service of the base's proxy list, so that they are journalled and published.
//
// Invariants: none beyond the articles. The establishment table is borrowed. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "model/shared/nomenclature_matieres_gep.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_MatiereGEP(E)                                                                          \
  E(Champ, uint32_t, Ident)                                                                             \
  E(Champ, TypeChaineCourte6, Matricule)                                                                \
  E(Champ, TypeChaineCourte6, Code)                                                                     \
  E(Champ, TypeChaineCourte25, Libelle)                                                                 \
  E(Champ, TypeChaineCourte40, LibelleLong)                                                             \
  E(Champ, bool, ETP)                                                                                   \
  E(Champ, bool, Traite)                                                                                \
  E(Champ, uint32_t, NumeroEtablissementBase)                                                           \
  E(Table, EtablissementBase)                                                                           \
  E(Index, EtablissementBaseEtCode, Unique, "NumeroEtablissementBase", "Code")                          \
  E(Index, EtablissementBaseEtMatricule, Unique, "NumeroEtablissementBase", "Matricule")                \
  E(Index, LibelleLong, NonUnique, "LibelleLong")                                                       \
  E(Index, Libelle, NonUnique, "Libelle")                                                               \
  E(Reference, "NumeroEtablissementBase", EtablissementBase, NullInterdit)                              \
  E(Cle, NumeroArticleDEtablissementBaseEtCode, EtablissementBaseEtCode, NumeroEtablissementBase, Code) \
  E(Cle, NumeroArticleDEtablissementBaseEtMatricule, EtablissementBaseEtMatricule, NumeroEtablissementBase, Matricule)

NV_TABLE(MatiereGEP)

class TXiMatiereGEP : public TXiMatiereGEP_Base, public TNomenclatureMatieresGEP {
  NV_CLASSE(TXiMatiereGEP, TXiMatiereGEP_Base)
 public:
  using TXiMatiereGEP_Base::TXiMatiereGEP_Base;

  // Emptied record, on the main establishment of the base (0 while the base has none).
  void InitialiserArticle(TypeMatiereGEP& AArticle) override;

  // The subjects of an establishment, in the order of their matricules (index 3).
  TCardinalDynArray NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero);

  // TNomenclatureMatieresGEP.
  uint32_t NumeroEtablissementPrincipal() override;
  uint32_t NumeroDEtablissementEtMatricule(uint32_t AEtablissement, const std::string& AMatricule) override {
    return NumeroArticleDEtablissementBaseEtMatricule(AEtablissement, TypeChaineCourte6(AMatricule));
  }
  uint32_t NumeroDEtablissementEtCode(uint32_t AEtablissement, const std::string& ACode) override {
    return NumeroArticleDEtablissementBaseEtCode(AEtablissement, TypeChaineCourte6(ACode));
  }
  // EExceptionArticleInexistant for a number that designates no subject.
  std::string CodeDe(uint32_t ANumero) override { return Get(ANumero).Code; }
  uint32_t CreerMatiereGEP(TListeProxiesServicesInvocables* AProxies, uint32_t AEtablissement,
                           const std::string& AMatricule, const std::string& ACode,
                           const std::string& ALibelle) override;
};

}  // namespace nv
