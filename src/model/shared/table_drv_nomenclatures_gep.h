// Table units of the national nomenclatures the GEP files deliver (the national disciplines and the GEP
// groups have units of their own): the GEP constants of the school year (`TXiConstanteGEP`), the
// four-character MEFSTAT4 codes (`TXiMEFStat4GEP`), the MEF training codes with their head counts
// (`TXiMEFGEP`, optionally pointing to a MEFSTAT4 code), the teaching modalities (`TXiModaliteGEP`) and
// the AHE entries (`TXiAHE`). The tables only keep what the GEP import gives them: no predefined
// article, every article modifiable and deletable (subject to the references).
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// One sequence of the day: its start and its duration.
struct TypeSequenceEtDuree {
  uint32_t HeureDebut = 0;
  uint32_t Duree = 0;
};
inline constexpr size_t NombreSequencesEtDurees = 25;
using TypeSequencesEtDurees = TypeSequenceEtDuree[NombreSequencesEtDurees];

// The level of an AHE entry.
NV_ENUM(TypeGenreAHE, uint8_t, Etablissement, Academie)

}  // namespace nv

NV_RECORD(nv::TypeSequenceEtDuree, HeureDebut, Duree)

namespace nv {

#define NV_TABLE_ConstanteGEP(E)              \
  E(Champ, uint32_t, Ident)                   \
  E(Champ, uint32_t, NombreSemainesAnnuelles) \
  E(Champ, uint32_t, DebutSequenceRepas)      \
  E(Champ, uint32_t, DureeSequenceRepas)      \
  E(Champ, TypeSequencesEtDurees, SequenceEtDuree)

NV_TABLE(ConstanteGEP)

class TXiConstanteGEP : public TXiConstanteGEP_Base {
  NV_CLASSE(TXiConstanteGEP, TXiConstanteGEP_Base)
 public:
  TXiConstanteGEP() = default;
};

#define NV_TABLE_MEFStat4GEP(E)                 \
  E(Champ, uint32_t, Ident)                     \
  E(Champ, TypeChaineCourte4, Code)             \
  E(Champ, bool, IndemnitePP)                   \
  E(Index, MEFsStat4GEPParCode, Unique, "Code") \
  E(Cle, NumeroArticleDeMEFsStat4GEPParCode, MEFsStat4GEPParCode, Code)

NV_TABLE(MEFStat4GEP)

class TXiMEFStat4GEP : public TXiMEFStat4GEP_Base {
  NV_CLASSE(TXiMEFStat4GEP, TXiMEFStat4GEP_Base)
 public:
  TXiMEFStat4GEP() = default;

  // The entry of a code given as text (cut to its first four characters); ANumero receives it, 0 when
  // none, and the answer is ANumero != 0.
  bool Existe(const std::string& ACode, uint32_t& ANumero) {
    ANumero = NumeroArticleDeMEFsStat4GEPParCode(TypeChaineCourte4(ACode));
    return ANumero != 0;
  }
  using TXiMEFStat4GEP_Base::Existe;
};

#define NV_TABLE_MEFGEP(E)                                                         \
  E(Champ, uint32_t, Ident)                                                        \
  E(Champ, TypeChaineCourte11, Matricule)                                          \
  E(Champ, TypeChaineCourte6, Code)                                                \
  E(Champ, TypeChaineCourte5, Code2)                                               \
  E(Champ, TypeChaineCourte6, Libelle)                                             \
  E(Champ, TypeChaineCourte40, LibelleLong)                                        \
  E(Champ, uint32_t, Effectif)                                                     \
  E(Champ, uint32_t, NumeroMEFStat4)                                               \
  E(Table, MEFStat4GEP)                                                            \
  E(Index, MEFsGEPParCodeEtCode2, Unique, "Code", "Code2")                         \
  E(Reference, "NumeroMEFStat4", MEFStat4GEP, NullAutorise)                        \
  E(Cle, NumeroArticleDeMEFsGEPParCodeEtCode2, MEFsGEPParCodeEtCode2, Code, Code2) \
  E(Liste, NumerosArticlesDeMEFStat4Numero, NumeroMEFStat4)

NV_TABLE(MEFGEP)

class TXiMEFGEP : public TXiMEFGEP_Base {
  NV_CLASSE(TXiMEFGEP, TXiMEFGEP_Base)
 public:
  using TXiMEFGEP_Base::TXiMEFGEP_Base;
};

#define NV_TABLE_ModaliteGEP(E)     \
  E(Champ, uint32_t, Ident)         \
  E(Champ, TypeChaineCourte2, Code) \
  E(Champ, bool, CoEns)             \
  E(Champ, bool, Traite)            \
  E(Index, Code, Unique, "Code")    \
  E(Cle, NumeroArticleDeCode, Code, Code)

NV_TABLE(ModaliteGEP)

class TXiModaliteGEP : public TXiModaliteGEP_Base {
  NV_CLASSE(TXiModaliteGEP, TXiModaliteGEP_Base)
 public:
  TXiModaliteGEP() = default;

  // The same answer as NumeroArticleDeCode, through the index's article search.
  uint32_t NumeroArticleParCode(const TypeChaineCourte2& ACode) {
    TypeModaliteGEP trouve{};
    trouve.Code = ACode;
    return FIndexParCode->TrouverArticle(trouve);
  }
};

#define NV_TABLE_AHE(E)                                   \
  E(Champ, uint32_t, Ident)                               \
  E(Champ, TypeChaineCourte4, Code)                       \
  E(Champ, TypeChaineCourte10, Libelle)                   \
  E(Champ, TypeChaineCourte40, LibelleLong)               \
  E(Champ, TypeGenreAHE, Genre)                           \
  E(Champ, bool, DepuisGEP)                               \
  E(Index, CodeEtLibelle, Unique, "Code", "Libelle")      \
  E(Index, LibelleEtGenre, NonUnique, "Libelle", "Genre") \
  E(Cle, NumeroArticleDeCodeEtLibelle, CodeEtLibelle, Code, Libelle)

NV_TABLE(AHE)

class TXiAHE : public TXiAHE_Base {
  NV_CLASSE(TXiAHE, TXiAHE_Base)
 public:
  TXiAHE() = default;
};

}  // namespace nv
