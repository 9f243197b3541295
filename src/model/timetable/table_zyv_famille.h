// Table units of the user's classifications of records:
// - the families (`TXiFamille`): a family classifies records of one genre (subjects, teachers, classes,
//   pupils...); its name is unique within its genre (case-insensitive), so one name may serve two genres;
// - the sub-families (`TXiSousFamille`): the named parts of a family, names unique within the family;
// - the family relations (`TXiRelationFamille`): a record (`NumeroElement`) placed in a sub-family. The
//   element is a reference by genre on `GenreFamille`, resolved through the base's association of family
//   genres to tables; `FamAucun` has no table, so such an element is not checked. An element is in at
//   most one sub-family of a family (the unique index on family and element), and may be in one
//   sub-family of each of several families. The relation services keep `NumeroFamille` equal to the
//   sub-family's family and `GenreFamille` equal to the family's genre; the table does not.
//
// Nothing is reserved or predefined; a new record is emptied (`GenreFamille` = `FamAucun`). The
// relation table keeps the tables of the element genres it is given without reading them (the base
// builds it before the course table and gives it none). Look-ups never raise. The tables given to the
// constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// The genre of the records a family classifies.
NV_ENUM(TypeGenreFamille, uint8_t, FamAucun, FamMatiere, FamProfesseur, FamGroupe, FamClasse, FamSalle, FamCours,
        FamEleve)

// --- Families ---

#define NV_TABLE_Famille(E)                           \
  E(Champ, uint32_t, Ident)                           \
  E(Champ, TypeChaineCourte30, Nom)                   \
  E(Champ, TypeGenreFamille, GenreFamille)            \
  E(Index, GenreEtNom, Unique, "GenreFamille", "Nom") \
  E(Cle, NumeroArticleDeGenreEtNom, GenreEtNom, GenreFamille, Nom)

NV_TABLE(Famille)

class TXiFamille : public TXiFamille_Base {
  NV_CLASSE(TXiFamille, TXiFamille_Base)
 public:
  using TXiFamille_Base::TXiFamille_Base;

  // The family's genre; FamAucun when it does not exist.
  TypeGenreFamille GenreFamilleDeFamilleNumero(uint32_t ANumeroFamille) const;
};

// --- Sub-families ---

#define NV_TABLE_SousFamille(E)                                         \
  E(Champ, uint32_t, Ident)                                             \
  E(Champ, TypeChaineCourte30, Nom)                                     \
  E(Champ, uint32_t, NumeroFamille)                                     \
  E(Table, Famille)                                                     \
  E(Index, FamilleEtNom, Unique, "NumeroFamille", "Nom")                \
  E(Reference, "NumeroFamille", Famille, NullInterdit)                  \
  E(Cle, NumeroArticleDeFamilleEtNom, FamilleEtNom, NumeroFamille, Nom) \
  E(Liste, NumerosArticlesDeFamilleNumero, NumeroFamille)

NV_TABLE(SousFamille)

class TXiSousFamille : public TXiSousFamille_Base {
  NV_CLASSE(TXiSousFamille, TXiSousFamille_Base)
 public:
  using TXiSousFamille_Base::TXiSousFamille_Base;

  // The sub-family's family; 0 when it does not exist.
  uint32_t NumeroFamilleDeSousFamilleNumero(uint32_t ANumeroSousFamille) const;
};

// --- Family relations ---

#define NV_TABLE_RelationFamille(E)                                                       \
  E(Champ, uint32_t, Ident)                                                               \
  E(Champ, uint32_t, NumeroElement)                                                       \
  E(Champ, uint32_t, NumeroFamille)                                                       \
  E(Champ, uint32_t, NumeroSousFamille)                                                   \
  E(Champ, TypeGenreFamille, GenreFamille)                                                \
  E(Table, Classe)                                                                        \
  E(Table, Cours)                                                                         \
  E(Table, Eleve)                                                                         \
  E(Table, Famille)                                                                       \
  E(Table, Groupe)                                                                        \
  E(Table, Matiere)                                                                       \
  E(Table, Professeur)                                                                    \
  E(Table, Salle)                                                                         \
  E(Table, SousFamille)                                                                   \
  E(Index, FamilleEtElement, Unique, "NumeroFamille", "NumeroElement")                    \
  E(Index, ElementEtFamille, NonUnique, "NumeroElement", "NumeroFamille")                 \
  E(Reference, "NumeroFamille", Famille, NullInterdit)                                    \
  E(Reference, "NumeroSousFamille", SousFamille, NullInterdit)                            \
  E(ReferenceDuGenre, "NumeroElement", GenreFamille, NullInterdit)                        \
  E(Cle, NumeroArticleDeFamilleEtElement, FamilleEtElement, NumeroFamille, NumeroElement) \
  E(Liste, NumerosArticlesDeFamilleNumero, NumeroFamille)                                 \
  E(Liste, NumerosArticlesDeSousFamilleNumero, NumeroSousFamille) /* no index: a walk */

NV_TABLE(RelationFamille)

class TXiRelationFamille : public TXiRelationFamille_Base {
  NV_CLASSE(TXiRelationFamille, TXiRelationFamille_Base)
 public:
  using TXiRelationFamille_Base::TXiRelationFamille_Base;

  // The relations of an element of that genre, ascending: the same number in another genre is another
  // record and is left out.
  TCardinalDynArray NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreFamille AGenre);
  // The elements of a family, ascending.
  TCardinalDynArray NumerosElementsDeFamilleNumero(uint32_t ANumero);
  // The families of the relations of that element number, ascending, whatever their genre.
  TCardinalDynArray NumerosFamillesDElementNumero(uint32_t ANumero);
  // The relation of that element in that family; 0 when none.
  uint32_t NumeroRelationFamilleParFamilleEtElement(uint32_t ANumeroFamille, uint32_t ANumeroElement) {
    return NumeroArticleDeFamilleEtElement(ANumeroFamille, ANumeroElement);
  }
};

}  // namespace nv
