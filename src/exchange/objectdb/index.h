// The indexes of the exchange object database: the articles of a table ordered by a list of key fields,
// each ascending or descending and compared in a given mode, under a uniqueness rule.
//
// An index keeps the article indices in key order (ranks from 1, equal keys in ascending article index)
// and a pending list of articles whose key changed, sorted by article index. Sorting is lazy: pending
// articles are placed by binary insertion before every search, except under a uniqueness rule, where a new
// or key-changed article is placed at once so that a duplicate is refused on the spot (`IndexerArticle`
// answers false, the article staying out of the sorted list). `ruiCleUniqueSiNonNulle` accepts a
// duplicate whose key values are all null. While the index is `EI_EnChargement` every change only goes to
// the pending list; switching back to `EI_Valide` places them all and is refused (the state stays) when a
// unique key is duplicated.
//
// A search by key takes the values of an article that may be of another table with the same fields (a
// transient copy, a model): `TypeCleRecherche` says where its values are, which stored article it stands
// for and where its last found rank is kept; a repeated search of the same article first tries that rank.
//
// Ownership: the table owns its indexes; an index holds its two lists. Threads: main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tableau_indices.h"
#include "exchange/objectdb/champs.h"
#include "exchange/objectdb/liste_articles.h"

namespace nv {

// One key field of an index.
struct TypeChampIndex {
  TCustomChamp* Champ = nullptr;  // the indexed table's field
  int32_t NumeroChamp = 0;
  TypeDirectionTri Direction = dtTriCroissant;
  int32_t ModeComparaison = 0;
};

// A key field as a creator gives it: its number, its direction, its comparison mode.
struct TypeDefinitionChampIndex {
  int32_t NumeroChamp;
  TypeDirectionTri Direction;
  int32_t ModeComparaison;
};

// The article whose key is searched: its values (table and index, possibly outside the indexed table),
// the stored article it stands for, and where its last found rank is kept (nil: none).
struct TypeCleRecherche {
  TTableDesChamps* Table = nullptr;
  TypeIndiceArticle Indice = AucunArticle;
  TypeReferenceArticle Original;
  TypeRangArticle* DernierRang = nullptr;
};

class TIndex : public TCustomTracable {
  NV_CLASSE(TIndex, TCustomTracable)
 public:
  // Valid; with a table, the rule and the key fields are taken, the table's articles go pending and,
  // under a uniqueness rule, are placed at once (with a duplicate, those after it stay pending).
  TIndex(const std::string& ANom, TTableDesChamps* ATable, const std::vector<TypeDefinitionChampIndex>& AChamps,
         TypeRegleUniciteIndex ARegleUnicite);
  ~TIndex() override;

  const std::string& Nom() const { return FNom; }
  TTableDesChamps* Table() const { return FTable; }
  TypeEtatInstance Etat() const { return FEtat; }
  // Leaving EI_EnChargement for EI_Valide under a uniqueness rule places the pending articles first and
  // keeps the state when one is refused.
  void SetEtat(TypeEtatInstance AValeur);
  TypeRegleUniciteIndex RegleUnicite() const { return FRegleUnicite; }
  const TypeEnsembleChamps& ChampsConcernes() const { return FChampsConcernes; }
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  const TypeChampIndex& ChampIndex(int32_t AIndice) const { return FChamps[static_cast<size_t>(AIndice)]; }
  int32_t NombreArticlesTries() const { return FArticlesTries.NombreElements(); }
  int32_t NombreArticlesATrier() const { return FArticlesATrier.NombreElements(); }

  // Copies the sorted and pending lists (not the key fields nor the rule).
  void Assign(TIndex* AIndexSrc);
  void Vider();
  bool ChampSurCleUnique(int32_t ANumeroChamp) const;
  // Whether the key of AArticle would duplicate a unique key (false when no key field changed, or under
  // ruiCleUniqueSiNonNulle when every key value is null).
  bool EstUnDoublon(const TypeCleRecherche& AArticle, const TypeEnsembleChamps& AChampsModifies);
  // False when a unique key would be duplicated; the article then stays out of the sorted list.
  bool IndexerArticle(TypeIndiceArticle AIndice, const TypeEnsembleChamps& AChampsModifies, bool ANouvelArticle,
                      bool AForcer);
  void DesindexerArticle(TypeIndiceArticle AIndice, const TypeEnsembleChamps& AChampsModifies, bool APourSuppression);
  // rrExact (ARangTrouve: the rank; AEstDoublon: another article holds the key), rrSuivant (the rank of
  // the first greater key) or rrPasTrouve (AucunArticle).
  TypeResultatRecherche ChercherArticle(const TypeCleRecherche& AArticle, TypeRangArticle& ARangTrouve,
                                        bool& AEstDoublon);
  // The article's rank, count + 1 when it is not sorted.
  TypeRangArticle ChercherRangArticle(TypeIndiceArticle AIndiceArticle);
  // Moves the sorted article at ARang, whose key fields have just changed, to the rank of its new key
  // within the sorted list, instead of taking it out and placing it again; false, nothing moved, when
  // ARang does not hold it or under a uniqueness rule (which a move does not check).
  bool ReplacerArticle(TypeIndiceArticle AIndice, TypeRangArticle ARang);
  // The article index at a rank, AucunArticle beyond the count.
  TypeIndiceArticle ChercherIndiceArticle(TypeRangArticle ARangArticle);
  // A new list of the sorted articles in rank order, owned by the caller.
  TListeArticles* ChercherListeArticles();
  // Places the pending articles; false at the first refused (the rest stays pending).
  bool IndexerArticlesATrier();

  std::string TracerAttributs(TCustomTraceur* ATraceur) override;
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;

  // For a schema: an element "index" (nom, unicite "sans", "unique" or "saufzero") under ANoeud with the
  // element "champ" of each key field (nom, sens "croissant" or "decroissant", mode); nil otherwise.
  _xmlNode* SaveToXMLNode(_xmlNode* ANoeud, TypeGenreContenuExportXML AGenre) const;

 protected:
  // A key field given its field object (a field not yet in its table's list).
  void FixerChampCle(int32_t AIndice, TCustomChamp* AChamp) { FChamps[static_cast<size_t>(AIndice)].Champ = AChamp; }
  TypeIndiceArticle Trie(TypeRangArticle ARang) const {
    return static_cast<TypeIndiceArticle>(FArticlesTries.GetIeme(static_cast<uint32_t>(ARang)));
  }

 private:
  // The key of index a against b, both of the indexed table.
  int ComparerIndices(TypeIndiceArticle a, TypeIndiceArticle b) const;
  // The key of an article given by its values against b.
  int ComparerCle(const TypeCleRecherche& AArticle, TypeIndiceArticle b) const;
  int ComparerSources(const std::vector<TCustomChamp*>& ASources, TypeIndiceArticle AIndice, TypeIndiceArticle b) const;
  bool ToutesValeursNulles(TTableDesChamps* ATable, TypeIndiceArticle AIndice) const;
  bool ChampCleModifie(const TypeEnsembleChamps& AChampsModifies) const;
  // Sorts the pending articles and merges them into the sorted list; false, with nothing changed, when
  // the merge would duplicate a unique key.
  bool PlacerEnBloc();
  static constexpr int32_t SeuilPlacementEnBloc = 16;
  void ChercherRangIndice(TypeIndiceArticle AIndice, TypeRangArticle& ARang, bool& ATrouve, bool& AEstDoublon) const;

  std::string FNom;
  TTableDesChamps* FTable;  // not owned
  TypeEtatInstance FEtat = EI_Valide;
  TypeRegleUniciteIndex FRegleUnicite = ruiSansRegle;
  TypeEnsembleChamps FChampsConcernes;
  std::vector<TypeChampIndex> FChamps;
  TTableauIndices FArticlesTries;
  TTableauIndices FArticlesATrier;
  std::vector<TCustomChamp*> FSources;  // the searched article's key fields, kept for its storage
};

}  // namespace nv
