// Table unit of the teachers as the national GEP data delivers them for each establishment of the base
// (`TXiProfesseurGEP`): national individual number, national discipline, names, abbreviation, sex code,
// function text, whether the import processed the entry, and whether the teacher comes from the
// national personnel data or is known only locally. An individual number occurs at most once per base
// establishment (required). A new entry belongs to the main establishment and comes from the national
// data. Threads: the table's (main thread only).
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeRessourceProfesseur, uint8_t, RP_Epp, RP_Local)

#define NV_TABLE_ProfesseurGEP(E)                                                                             \
  E(Champ, uint32_t, Ident)                                                                                   \
  E(Champ, TypeChaineCourte10, NumeroIndividu)                                                                \
  E(Champ, uint32_t, NumeroDiscipline)                                                                        \
  E(Champ, TypeChaineCourte30, Nom)                                                                           \
  E(Champ, TypeChaineCourte16, Prenom)                                                                        \
  E(Champ, TypeChaineCourte5, Abreviation)                                                                    \
  E(Champ, uint32_t, Sexe) /* as the national data gives it */                                                \
  E(Champ, bool, Traite)                                                                                      \
  E(Champ, uint32_t, NumeroEtablissementBase)                                                                 \
  E(Champ, TypeRessourceProfesseur, TypeRessourceProf)                                                        \
  E(Champ, TypeChaineCourte50, Fonction)                                                                      \
  E(Table, DisciplineGEP)                                                                                     \
  E(Table, EtablissementBase)                                                                                 \
  E(Index, EtablissementNomEtPrenom, NonUnique, "NumeroEtablissementBase", "Nom", "Prenom")                   \
  E(Index, EtablissementEtNumeroIndividu, Unique, "NumeroEtablissementBase", "NumeroIndividu")                \
  E(Reference, "NumeroDiscipline", DisciplineGEP, NullAutorise)                                               \
  E(Reference, "NumeroEtablissementBase", EtablissementBase, NullInterdit)                                    \
  E(Cle, NumeroArticleDEtablissementEtNumeroIndividu, EtablissementEtNumeroIndividu, NumeroEtablissementBase, \
    NumeroIndividu)                                                                                           \
  E(Liste, NumerosArticlesDeDisciplineNumero, NumeroDiscipline)

NV_TABLE(ProfesseurGEP)

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
  NV_CLASSE(TXiProfesseurGEP, TXiProfesseurGEP_Base)
 public:
  using TXiProfesseurGEP_Base::TXiProfesseurGEP_Base;

  // Emptied record of the main establishment (0 while the base has none), no discipline, from the
  // national personnel data.
  void InitialiserArticle(TypeProfesseurGEP& AProfesseurGEP) override;
  // The entries of a base establishment in order of individual number.
  TCardinalDynArray NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero);
};

}  // namespace nv
