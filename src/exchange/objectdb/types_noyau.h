// The vocabulary of the exchange object database: states, uniqueness rules, directions, search results
// and deletion rules; article numbers, indices and ranks; the reference of an article in memory; their
// texts for traces (`TChaineType`); and the visitors every walk of the database takes.
//
// Numbers: an article's number runs from 1, its index is the number minus 1, its rank is its position
// in the order of one index (from 1); AucunArticle (2147483647) stands for none in all three.
// A reference is null when its index is AucunArticle or it has no table.
//
// Visitors are temporary objects (ramasse_miettes.h): one the caller does not free is freed at the next
// collection of its thread. A walk calls `TraiterInstance` once per instance and stops at the first true,
// which it answers. Threads: the database is used from the main thread only.
#pragma once

#include <bitset>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/ramasse_miettes.h"

// An element of a libxml2 document (libxml/tree.h), the dump's node.
struct _xmlNode;

namespace nv {

inline constexpr int32_t AucunArticle = std::numeric_limits<int32_t>::max();

enum TypeEtatInstance : uint8_t { EI_Valide, EI_EnChargement, EI_Detruite };
enum TypeRegleUniciteIndex : uint8_t { ruiSansRegle, ruiCleUnique, ruiCleUniqueSiNonNulle };
enum TypeDirectionTri : uint8_t { dtTriCroissant, dtTriDecroissant };
enum TypeDirection : uint8_t { dtAscendant, dtDescendant };
enum TypeResultatRecherche : uint8_t { rrExact, rrSuivant, rrPasTrouve };
// What deleting a referenced article does to the articles that reference it through one field.
enum TypeRegleSuppressionReference : uint8_t { RSR_Suppression, RSR_SuppressionInterdite, RSR_ValeurParDefaut };
// What an XML dump writes.
enum TypeGenreContenuExportXML : uint8_t { gceReferentiel, gceSchema, gceData };
// The kinds of a dump, by TypeGenreContenuExportXML.
using TypeSetGenreContenuExportXML = std::bitset<3>;

using TypeNumeroArticle = int32_t;
using TypeIndiceArticle = int32_t;
using TypeRangArticle = int32_t;
// A set of field numbers 0..255.
using TypeEnsembleChamps = std::bitset<256>;

class TTableDesChamps;
class TCustomTable;
class TArticle;
class TTable;
class TBase;
struct TInfoPropriete;
class TChampPublie;

// The class record of an article class: its name and parent as any class, and the class operations the
// kernel calls on it (nil for the base class's, which do nothing). One per class, made by the article
// declaration macro (article.h).
struct TClasseArticle : TClasse {
  // The published fields of the class, its parent's first (the core's published properties).
  using TypeProprietes = const std::vector<TInfoPropriete>& (*)();
  // A new article object of this class designating index ANumero - 1 of ATable.
  using TypeFabrique = TArticle* (*)(TCustomTable* ATable, int32_t AModeArticle, TypeNumeroArticle ANumero);
  using TypeSurTable = void (*)(TTable& ATable);
  using TypeArticleParDefaut = TArticle* (*)(TTable& ATable);
  // Makes some of the class's own fields virtual (TChampPublie::Referencer); AChamps: every field of the
  // class, inherited first.
  using TypeDeclarerChemins = void (*)(const std::vector<TChampPublie*>& AChamps);

  TClasseArticle(const char* ANom, const TClasse* AParent, TypeProprietes AProprietes, TypeFabrique AFabrique,
                 TypeSurTable ADeclarerIndexParDefaut, TypeSurTable ACreerArticlesParDefaut,
                 TypeArticleParDefaut AGetArticleParDefaut, TypeDeclarerChemins ADeclarerChemins = nullptr)
      : TClasse(ANom, AParent),
        Proprietes(AProprietes),
        Fabrique(AFabrique),
        DeclarerIndexParDefaut(ADeclarerIndexParDefaut),
        CreerArticlesParDefaut(ACreerArticlesParDefaut),
        GetArticleParDefaut(AGetArticleParDefaut),
        DeclarerChemins(ADeclarerChemins) {}

  // The parent article class; nil for the base class.
  const TClasseArticle* ParentArticle() const;

  TypeProprietes Proprietes;
  TypeFabrique Fabrique;
  TypeSurTable DeclarerIndexParDefaut;
  TypeSurTable CreerArticlesParDefaut;
  TypeArticleParDefaut GetArticleParDefaut;
  TypeDeclarerChemins DeclarerChemins;
};
using TypeClasseArticle = const TClasseArticle*;

// The class record of TArticle, the root of every article class.
const TClasseArticle& ClasseArticleRacine();

// The address of an article in memory: its index in its table.
struct TypeReferenceArticle {
  TypeIndiceArticle IndiceArticle = AucunArticle;
  TTableDesChamps* TableArticle = nullptr;  // not owned

  bool operator==(const TypeReferenceArticle&) const = default;
};

inline constexpr TypeReferenceArticle ReferenceArticleNulle{};

inline bool EstReferenceNulle(const TypeReferenceArticle& AReference) {
  return AReference.IndiceArticle == AucunArticle || AReference.TableArticle == nullptr;
}

// Kernel values as text, for traces: each value's identifier, "Inconnu" for any other ordinal.
class TChaineType : public TClasseNonInstanciable {
 public:
  static std::string StrEtatInstance(int32_t AValeur);
  static std::string StrRegleUniciteIndex(int32_t AValeur);
  static std::string StrDirectionTri(int32_t AValeur);
  static std::string StrDirection(int32_t AValeur);
  static std::string StrResultatRecherche(int32_t AValeur);
  static std::string StrRegleSuppression(int32_t AValeur);
  // The set as runs: {0, 1, 2, 5} gives "[0..2,5]", {7} "[7]", the empty set "[]".
  static std::string StrNumerosChamp(const TypeEnsembleChamps& ANumeros);
};

// A visitor: created temporary; the base treats nothing and never stops a walk.
class TCustomTraiterInstance : public TObjetTemporaire {
  NV_CLASSE(TCustomTraiterInstance, TObjetTemporaire)
 public:
  TCustomTraiterInstance();
  // True stops the walk.
  virtual bool TraiterInstance(TObject* AInstance);
};

// Counts the instances it is given.
class TCompterInstances : public TCustomTraiterInstance {
  NV_CLASSE(TCompterInstances, TCustomTraiterInstance)
 public:
  uint32_t Compteur() const { return FCompteur; }
  bool TraiterInstance(TObject* AInstance) override;

 private:
  uint32_t FCompteur = 0;
};

// Frees every instance it is given.
class TSupprimerInstances : public TCustomTraiterInstance {
  NV_CLASSE(TSupprimerInstances, TCustomTraiterInstance)
 public:
  bool TraiterInstance(TObject* AInstance) override;
};

}  // namespace nv
