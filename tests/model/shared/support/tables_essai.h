// The first seven tables of a test set of twenty declarations (the others are in tables_essai_blocs.h),
// used by the tests of the declaration form and to measure what declared tables cost to build. Each
// exercises some entry kinds: nested and enumeration-indexed fields, references by number, by ident, by
// genre and to the table itself, non-uniform index, walks, a table without ident index, and the three
// protection policies.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeGenreEssai, uint8_t, geSalle, geCours)
NV_ENUM(TypeOrigineEssai, uint8_t, oeUtilisateur, oePre_A, oePre_B, oeExpl_C)

struct TypePeriodeEssai {
  int32_t Debut;
  int32_t Fin;
};
using TTableauOptionsEssai = TTableauEnum<TypeGenreEssai, uint32_t, 2>;

}  // namespace nv

NV_RECORD(nv::TypePeriodeEssai, Debut, Fin)

namespace nv {

// Rooms: a unique name, a capacity listed largest first, a walk from a capacity.
#define NV_TABLE_EssaiSalle(E)                           \
  E(Champ, uint32_t, Ident)                              \
  E(Champ, std::string, Nom)                             \
  E(Champ, int32_t, Capacite)                            \
  E(Champ, TypeChaineCourte20, Site)                     \
  E(Index, Nom, Unique, "Nom")                           \
  E(Index, CapaciteEtNom, NonUnique, "!Capacite", "Nom") \
  E(Cle, NumeroArticleDeNom, Nom, Nom)                   \
  E(Parcours, ParcoursDeCapacite, CapaciteEtNom, Capacite)
NV_TABLE(EssaiSalle)
class TXiEssaiSalle : public TAvecArticleVide<TXiEssaiSalle_Base> {
  NV_CLASSE(TXiEssaiSalle, TXiEssaiSalle_Base)
 public:
  TXiEssaiSalle() = default;
};

// Courses: a father course in the same table, a required room, a nested period.
#define NV_TABLE_EssaiCours(E)                           \
  E(Champ, uint32_t, Ident)                              \
  E(Champ, uint32_t, NumeroCoursPere)                    \
  E(Champ, uint32_t, NumeroSalle)                        \
  E(Champ, TypePeriodeEssai, Periode)                    \
  E(Champ, TypeChaineCourte40, Libelle)                  \
  E(Table, EssaiSalle)                                   \
  E(Index, Salle, NonUnique, "NumeroSalle")              \
  E(Index, Debut, NonUnique, "Periode.Debut", "Libelle") \
  E(ReferenceInterne, "NumeroCoursPere", NullAutorise)   \
  E(Reference, "NumeroSalle", EssaiSalle, NullInterdit)  \
  E(Liste, NumerosArticlesDeSalleNumero, NumeroSalle)    \
  E(Liste, NumerosArticlesDeCoursPereNumero, NumeroCoursPere)
NV_TABLE(EssaiCours)
class TXiEssaiCours : public TXiEssaiCours_Base {
  NV_CLASSE(TXiEssaiCours, TXiEssaiCours_Base)
 public:
  using TXiEssaiCours_Base::TXiEssaiCours_Base;
};

// Absences of a room or of a course, chosen by the genre field.
#define NV_TABLE_EssaiAbsence(E)                    \
  E(Champ, uint32_t, Ident)                         \
  E(Champ, TypeGenreEssai, Genre)                   \
  E(Champ, uint32_t, NumeroRessource)               \
  E(Index, Ressource, NonUnique, "NumeroRessource") \
  E(ReferenceDuGenre, "NumeroRessource", Genre, NullInterdit)
NV_TABLE(EssaiAbsence)
class TXiEssaiAbsence : public TXiEssaiAbsence_Base {
  NV_CLASSE(TXiEssaiAbsence, TXiEssaiAbsence_Base)
 public:
  TXiEssaiAbsence() = default;
};

// Pupils: a tutor room by ident and one room per genre (every element a reference).
#define NV_TABLE_EssaiEleve(E)                                       \
  E(Champ, uint32_t, Ident)                                          \
  E(Champ, TypeChaineCourte30, Nom)                                  \
  E(Champ, uint32_t, IdentSalleTuteur)                               \
  E(Champ, TTableauOptionsEssai, Salles)                             \
  E(Table, EssaiSalle)                                               \
  E(Index, Nom, NonUnique, "Nom")                                    \
  E(Index, SalleCours, NonUnique, "Salles[geCours]")                 \
  E(ReferenceParIdent, "IdentSalleTuteur", EssaiSalle, NullAutorise) \
  E(Reference, "Salles[*]", EssaiSalle, NullAutorise)
NV_TABLE(EssaiEleve)
class TXiEssaiEleve : public TXiEssaiEleve_Base {
  NV_CLASSE(TXiEssaiEleve, TXiEssaiEleve_Base)
 public:
  using TXiEssaiEleve_Base::TXiEssaiEleve_Base;
};

// Guardians kept without ident index.
#define NV_TABLE_EssaiResponsable(E) \
  E(Champ, uint32_t, Ident)          \
  E(Champ, std::string, Nom)         \
  E(Index, Nom, NonUnique, "Nom")    \
  E(ModeGestionIdent, NonIndexe)
NV_TABLE(EssaiResponsable)
class TXiEssaiResponsable : public TXiEssaiResponsable_Base {
  NV_CLASSE(TXiEssaiResponsable, TXiEssaiResponsable_Base)
 public:
  TXiEssaiResponsable() = default;
};

// Levels: two predefined origins (the example origin is not predefined).
#define NV_TABLE_EssaiNiveau(E)                                          \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineEssai, OrigineCreation)                            \
  E(Champ, TypeChaineCourte25, Libelle)                                  \
  E(Index, Libelle, Unique, "Libelle")                                   \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)
NV_TABLE(EssaiNiveau)
class TXiEssaiNiveau : public TAvecOrigineCreation<TXiEssaiNiveau_Base> {
  NV_CLASSE(TXiEssaiNiveau, TXiEssaiNiveau_Base)
 public:
  TXiEssaiNiveau() = default;
  uint32_t NombreOriginesPredefinies() const override { return 2; }
};

// Labels whose predefined articles are registered by number.
#define NV_TABLE_EssaiEtiquette(E)      \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte16, Libelle) \
  E(Index, Libelle, Unique, "Libelle")  \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)
NV_TABLE(EssaiEtiquette)
class TXiEssaiEtiquette : public TAvecArticlesPreExistants<TXiEssaiEtiquette_Base> {
  NV_CLASSE(TXiEssaiEtiquette, TXiEssaiEtiquette_Base)
 public:
  TXiEssaiEtiquette() = default;
};

}  // namespace nv
