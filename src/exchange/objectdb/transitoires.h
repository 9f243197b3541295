// Transient copies: working copies of articles, kept outside the real tables, each remembering the stored
// article it copies (its original).
//
// All the copies of one article class live in one table of transients, made on first request, without
// base, shared by the process (`TTableDeTransitoires::GetTable`). A slot of that table is one copy: its
// values are the class's fields at the slot, plus two fields of the table's own, kept outside the numbered
// fields: "ArticleOrigine", the reference of the original (null for a blank copy), and "ArticleARecycler",
// true for a slot given back and free for reuse. A slot is in use from `CreerInstanceTransitoire` to
// `LibererInstanceTransitoire`, then free until it is taken again (the lowest free slot first); slots are
// never removed one by one. The copy is the slot's article object (mode maTransitoire) from the table's
// field "Articles".
//
// A collection of the table (its compaction) empties it whole: a copy still in use at that moment is
// reported by one trace line for the class ("Attention : Collecte d'instances valides : Classe article =
// <class>") and designates nothing afterwards. A copy must not be kept across a collection.
//
// Deleting a stored article takes it away from every copy of it (`TraiterSuppressionArticle`). The
// searches of referencing articles whose filter asks for the articles of tables only leave the tables of
// transients out.
//
// Error codes beside the tables' (table.h): -9 "TableDeTransitoires : Pas de champ original",
// -10 "TableDeTransitoires : Pas d'article original".
//
// Ownership: the manager owns the tables of transients (freed at finalisation); a table owns its slots and
// their article objects; the caller of CreerInstanceTransitoire gives the copy back, never frees it.
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/objectdb/liste_articles.h"
#include "exchange/objectdb/table.h"

namespace nv {

inline constexpr const char* MsgCollecteInstancesValides =
    "Attention : Collecte d'instances valides : Classe article = ";

class TTableDeTransitoires : public TCustomTable {
  NV_CLASSE(TTableDeTransitoires, TCustomTable)
 public:
  // The class's table of transients; made and kept by the manager when missing and ACreer.
  static TTableDeTransitoires* GetTable(TypeClasseArticle AClasseArticle, bool ACreer = true);
  // Frees every table of transients (the manager's finalisation).
  static void Finaliser();

  // Never with a base: ABase is ignored. Made and freed by the manager only (GetTable, Finaliser).
  TTableDeTransitoires(TypeClasseArticle AClasse, TBase* ABase);
  ~TTableDeTransitoires() override;

  TChampReference* ChampOriginal() const { return FChampOriginal.get(); }
  // The number of slots in use (not given back).
  int32_t NombreInstancesUtilisees() const;

  // A copy in the lowest free slot (a new slot without one): with ANumeroOriginal below AucunArticle, of
  // article ANumeroOriginal of table ATableOuModele (its original, values copied); else with a model article
  // as ATableOuModele, the model's values and original; else a blank copy (empty values, no original).
  TArticle* CreerInstanceTransitoire(TObject* ATableOuModele, TypeNumeroArticle ANumeroOriginal);
  // The slot forgets its values and original and is free for reuse; nothing for a slot not in use.
  void LibererInstanceTransitoire(TArticle* AArticle);

  // The slot's original; (AucunArticle, nil) without one.
  TypeReferenceArticle ReferenceOriginal(TypeIndiceArticle AIndice) override;
  TCustomTable* TableOriginal(TypeIndiceArticle AIndice);
  // Its index + 1; AucunArticle without original.
  TypeNumeroArticle NumeroOriginal(TypeIndiceArticle AIndice);
  // The slot's original := (AIndiceOriginal, ATableOriginal), with the original's values when ACopierArticle.
  bool ReferencerOriginal(TypeIndiceArticle AIndiceOriginal, TTableDesChamps* ATableOriginal,
                          TypeIndiceArticle AIndiceDest, bool ACopierArticle);
  // Copies the original's values into the slot again; -10 without original. False in every case.
  bool RecupererOriginal(TypeIndiceArticle AIndiceDest);
  // The model's values, then the model's original (the model itself when it is stored) as the slot's.
  bool AssignerArticle(TArticle* AArticle, TypeIndiceArticle AIndice) override;
  // The copy's values written to its original (index maintenance included): -10 without original, else the
  // original table's answer.
  bool ModifierArticle(TypeNumeroArticle ANumeroArticle, TArticle* AModele) override;
  // Deletes the copy's original (every check and cascade of its table): true without original; -6 when the
  // original's table refuses.
  bool SupprimerArticle(TArticle* AArticle) override;
  bool SupprimerArticle(TypeNumeroArticle ANumeroArticle) override;
  // A stored article deleted: every slot whose original it is loses it.
  void TraiterSuppressionArticle(TypeIndiceArticle AIndiceOriginal, TTableDesChamps* ATableOriginal);
  std::string StrDerniereErreur() const override;
  // Traces the slots still in use, then empties the whole table.
  void Compacter() override;

 private:
  // A new slot: an empty value in every field, the own ones included, in use.
  TypeIndiceArticle NouveauSlot();

  UniqueObjet<TChampReference> FChampOriginal;
  UniqueObjet<TChampBooleen> FChampARecycler;
  // The text of the last failure of an original's table.
  std::string FErreurOriginal;
};

}  // namespace nv
