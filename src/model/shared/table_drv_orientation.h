// Table units of five small catalogues of the school base: orientation opinions
// (`TXiAvisOrientation`), orientations with the length of their cycle (`TXiOrientation`), professional
// domains (`TXiDomaineProfessionnel`), internship subjects (`TXiSujetDeStage`) and the functions a person
// can hold in a company (`TXiFonctionEntreprise`). Each has one unique key, compared without regard to
// case; none has rules of its own or references.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeCycle, uint8_t, CycleIndetermine, CycleCourt, CycleLong)

#define NV_TABLE_AvisOrientation(E)    \
  E(Champ, uint32_t, Ident)            \
  E(Champ, std::string, Libelle)       \
  E(Index, Libelle, Unique, "Libelle") \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

NV_TABLE(AvisOrientation)

class TXiAvisOrientation : public TXiAvisOrientation_Base {
  NV_CLASSE(TXiAvisOrientation, TXiAvisOrientation_Base)
 public:
  TXiAvisOrientation() = default;
};

#define NV_TABLE_Orientation(E)         \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte12, Libelle) \
  E(Champ, TypeCycle, Cycle)            \
  E(Index, Libelle, Unique, "Libelle")  \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

NV_TABLE(Orientation)

class TXiOrientation : public TXiOrientation_Base {
  NV_CLASSE(TXiOrientation, TXiOrientation_Base)
 public:
  TXiOrientation() = default;
};

#define NV_TABLE_DomaineProfessionnel(E) \
  E(Champ, uint32_t, Ident)              \
  E(Champ, TypeChaineCourte45, Libelle)  \
  E(Index, Libelle, Unique, "Libelle")   \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

NV_TABLE(DomaineProfessionnel)

class TXiDomaineProfessionnel : public TXiDomaineProfessionnel_Base {
  NV_CLASSE(TXiDomaineProfessionnel, TXiDomaineProfessionnel_Base)
 public:
  TXiDomaineProfessionnel() = default;
};

#define NV_TABLE_SujetDeStage(E)         \
  E(Champ, uint32_t, Ident)              \
  E(Champ, TypeChaineCourte255, Libelle) \
  E(Index, Libelle, Unique, "Libelle")   \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

NV_TABLE(SujetDeStage)

class TXiSujetDeStage : public TXiSujetDeStage_Base {
  NV_CLASSE(TXiSujetDeStage, TXiSujetDeStage_Base)
 public:
  TXiSujetDeStage() = default;
};

// NumeroArticleDeNom takes any text: it is cut to the 30 characters of the field before the look-up.
#define NV_TABLE_FonctionEntreprise(E) \
  E(Champ, uint32_t, Ident)            \
  E(Champ, TypeChaineCourte30, Nom)    \
  E(Index, Nom, Unique, "Nom")         \
  E(Cle, NumeroArticleDeNom, Nom, Nom)

NV_TABLE(FonctionEntreprise)

class TXiFonctionEntreprise : public TXiFonctionEntreprise_Base {
  NV_CLASSE(TXiFonctionEntreprise, TXiFonctionEntreprise_Base)
 public:
  TXiFonctionEntreprise() = default;
};

}  // namespace nv
