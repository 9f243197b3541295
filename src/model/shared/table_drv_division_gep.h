// Table units of the national divisions and of the forecast class structures:
// - `TXiDivisionGEP`: the divisions (classes, or parts of classes when `Partie`) read from the national
//   data, per establishment of the base, with their headcount, main teacher (a national teacher) and
//   contract. Names hold 16 characters (a longer name is cut, and searched by its first 16) and
//   compare ignoring case; one establishment never holds two divisions of the same kind and name. A new
//   division designates the main establishment and the reserved empty contract, so that it meets its
//   two required references as soon as those exist.
// - `TXiStructureClassePrev`: the class structures of next year's forecast, per discipline: a
//   headcount (-1 when not given), the kind of duration (`TypeGenreDureePrev`, shared with the forecast
//   tables) and a number of structures whose default is 4294967195 (the bit pattern of -101).
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// The genre of a forecast duration: whole class, split class, reduced group.
NV_ENUM(TypeGenreDureePrev, uint8_t, gdpClasse, gdpDedoublee, gdpReduite)

#define NV_TABLE_DivisionGEP(E)                                                                                     \
  E(Champ, uint32_t, Ident)                                                                                         \
  E(Champ, TypeChaineCourte16, Nom)                                                                                 \
  E(Champ, uint32_t, Effectif)                                                                                      \
  E(Champ, bool, Partie)                                                                                            \
  E(Champ, uint32_t, NumeroProfPrincipal)                                                                           \
  E(Champ, bool, Traite)                                                                                            \
  E(Champ, TypeChaineCourte4, ANFF)                                                                                 \
  E(Champ, uint32_t, NumeroEtablissementBase)                                                                       \
  E(Champ, uint32_t, NumeroContrat)                                                                                 \
  E(Table, Contrat)                                                                                                 \
  E(Table, EtablissementBase)                                                                                       \
  E(Table, ProfesseurGEP)                                                                                           \
  E(Index, EtablissementBasePartieEtNom, Unique, "NumeroEtablissementBase", "Partie", "Nom")                        \
  E(Index, PartieEtNom, NonUnique, "Partie", "Nom")                                                                 \
  E(Reference, "NumeroContrat", Contrat, NullInterdit)                                                              \
  E(Reference, "NumeroEtablissementBase", EtablissementBase, NullInterdit)                                          \
  E(Reference, "NumeroProfPrincipal", ProfesseurGEP, NullAutorise)                                                  \
  E(Cle, NumeroArticleDEtablissementBasePartieEtNom, EtablissementBasePartieEtNom, NumeroEtablissementBase, Partie, \
    Nom)                                                                                                            \
  E(Liste, NumerosArticlesDeContratNumero, NumeroContrat)                                                           \
  E(Liste, NumerosArticlesDEtablissementBaseNumero, NumeroEtablissementBase)                                        \
  E(Liste, NumerosArticlesDeProfPrincipalNumero, NumeroProfPrincipal)

NV_TABLE(DivisionGEP)

class TXiDivisionGEP : public TXiDivisionGEP_Base {
  NV_CLASSE(TXiDivisionGEP, TXiDivisionGEP_Base)
 public:
  using TXiDivisionGEP_Base::TXiDivisionGEP_Base;

  // Emptied record, the main establishment and the reserved empty contract (0 while unknown).
  void InitialiserArticle(TypeDivisionGEP& AArticle) override;
  // The division of that kind and name (cut to 16) of any establishment: the lowest number; 0 when none.
  uint32_t PremierArticleDeNomEtPartie(const std::string& ANom, bool APartie);
  // The division of that establishment, name (cut to 16) and kind; 0 when none.
  uint32_t NumeroArticleDeEtablissementBaseNomEtPartie(uint32_t ANumeroEtablissementBase, const std::string& ANom,
                                                       bool APartie) {
    return NumeroArticleDEtablissementBasePartieEtNom(ANumeroEtablissementBase, APartie, TypeChaineCourte16(ANom));
  }
};

#define NV_TABLE_StructureClassePrev(E)                      \
  E(Champ, uint32_t, Ident)                                  \
  E(Champ, uint32_t, NumeroDiscipline)                       \
  E(Champ, int32_t, Effectif)                                \
  E(Champ, TypeGenreDureePrev, GenreDuree)                   \
  E(Champ, uint32_t, NombreStructures)                       \
  E(Table, Discipline)                                       \
  E(Index, Discipline, NonUnique, "NumeroDiscipline")        \
  E(Reference, "NumeroDiscipline", Discipline, NullAutorise) \
  E(Liste, NumerosArticlesDeDisciplineNumero, NumeroDiscipline)

NV_TABLE(StructureClassePrev)

class TXiStructureClassePrev : public TXiStructureClassePrev_Base {
  NV_CLASSE(TXiStructureClassePrev, TXiStructureClassePrev_Base)
 public:
  static constexpr int32_t EffectifNonDonne = -1;
  static constexpr uint32_t NombreStructuresParDefaut = 4294967195u;  // FFFFFF9B: -101 as a Cardinal

  using TXiStructureClassePrev_Base::TXiStructureClassePrev_Base;

  // Emptied record (a whole-class structure, no discipline), no headcount, the default number.
  void InitialiserArticle(TypeStructureClassePrev& AArticle) override {
    ViderArticle(AArticle);
    AArticle.NumeroDiscipline = 0;
    AArticle.Effectif = EffectifNonDonne;
    AArticle.NombreStructures = NombreStructuresParDefaut;
  }
};

}  // namespace nv
