// The base of the exchange object database: the tables of one data set.
//
// A base holds no list of its tables: the referential (referentiel.h) records every (base, table) pair,
// and every table look-up of the base goes through it. Its state goes to every table; its destruction
// frees its tables. Its two serialisable parameters are its name (0) and whether its references are
// internal (1).
//
// Ownership: the creator owns a base (create it with Creer<TBase>, which runs its AfterConstruction);
// the base owns its tables. Threads: main thread only.
#pragma once

#include <string>
#include <vector>

#include "exchange/objectdb/table.h"

namespace nv {

class TBase : public TSerializable {
  NV_SERIALIZABLE(TBase, TSerializable, (0, Nom, String), (1, ReferencementInterne, Boolean))
 public:
  TBase(const std::string& ANom, bool AReferencementInterne);
  ~TBase() override;
  void AfterConstruction() override;

  TypeEtatInstance Etat() const { return FEtat; }
  // Nothing when unchanged; otherwise every table is told (a table that refuses keeps its own state and
  // error code; the base's state changes all the same).
  void SetEtat(TypeEtatInstance AValeur);
  int32_t NombreTables();
  // The referential: the classes that have a table in this base, answering ANoeud; a schema or the data:
  // an element "base" (classe) holding each table's, answering it.
  _xmlNode* SaveToXMLNode(_xmlNode* ANoeud, TypeGenreContenuExportXML AGenre);

  // A new table of the class with its default indexes; the table declares itself to the referential.
  virtual TTable* CreerTable(TypeClasseArticle AClasse);
  // The class's table in this base, created when there is none.
  TTable* DefinirTable(TypeClasseArticle AClasse);
  // The tables holding articles of the class: its own, else those of its descendant classes.
  std::vector<TTable*> ChercherTables(TypeClasseArticle AClasse);
  // The single table of ChercherTables, nil when there is none or several.
  TTable* ChercherTable(TypeClasseArticle AClasse);
  bool ParcourirTables(TCustomTraiterInstance* ATraiterTable);
  virtual void CreerArticlesParDefaut();
  // Name and internal referencing; unless AOnlyAttributes, this base's tables are freed and each of the
  // source's tables is copied into a table of its class here.
  virtual void Assign(TBase* ASrc, bool AOnlyAttributes);

 private:
  std::string FNomInitial;
  bool FReferencementInterneInitial;
  TypeEtatInstance FEtat = EI_Valide;
};

}  // namespace nv
