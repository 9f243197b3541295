// The unique keys and the references of the tables, written once from the tables' design (not read
// from the declarations), and a maker of valid records of any table of a base driven by them, so that
// one test checks every key and reference of the tables against the declarations and the kernel's
// rules, and the conformance checks get distinct valid records of any table.
//
// - `TablesDrv()`: the shared tables the rows cover (a table without key or reference is listed too).
// - `ClesUniquesDrv()`: each unique key (table class, fields in index order); texts compare ignoring case.
// - `ReferencesDrv()`: each reference (table class, field, referenced class, whether 0 is allowed, whether
//   it holds idents; for a reference by genre, its genre field and the genre value of that target).
// - `ReferencesStockeesDrv()`: the references the tables do not declare but their storage resolves when it
//   reads a record, a person that cannot be found being an error of the record (a sent letter's or SMS's
//   addressee and target, by genre): the maker fills them as it fills the declared ones, so that what it
//   makes is read back without error; the checks below do not run them.
// - `TJeuClesReferences`: a set of such rows (`JeuDrv()`: the shared ones; a product's base adds its
//   own tables' rows over them), and the four checks every set of rows drives over a base that holds its
//   tables: the declarations hold exactly the rows' keys and references; a duplicate key is refused
//   (in another letter case too) and a key differing in any one field accepted; a required reference
//   refuses 0 and an unknown number, an optional one accepts 0; a referenced article cannot be deleted
//   (a reference by genre is checked so for each genre value against that value's table, and the genre
//   changed alone checks the same number against the other genre's table).
// - `TEnregistrementEssai`: a record of any table, made, copied and freed through the table's record
//   descriptor, its fields set by name through the table's field catalogue.
// - `TFabriqueArticles`: new records of a table of a base: the table's defaults, key fields distinct
//   from every earlier record it made, required references (declared or stored) to a live article
//   (made when its table is empty); a key made only of references, or a record asked "varied", gets
//   fresh referenced articles, and so does the last reference of a key made of references and
//   enumerations.
//
// Field values by kind: a text (string or short string) gets letters ("B", "Ba"...: first letter upper
// case, the others lower), a week domain one week, a duration a number of hours from 1, a Cardinal a
// number from 1, a byte a number from 0, a date a day, an enumeration one of its values, an enciphered
// login the enciphering of letters; a key field that is a record compared whole (an identity) gets a
// value in each of its fields but its references and genres. Threads: one thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/infos_champs.h"
#include "kernel/base_xi.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/conformite_tables.h"

namespace nv::test {

struct TCleUnique {
  std::string Table;
  std::vector<std::string> Champs;
};
struct TReferenceDeclaree {
  std::string Table;
  std::string Champ;
  std::string Cible;
  bool NullAutorise;
  bool ParIdent = false;  // the field holds idents of the target's articles, not numbers
  // A reference by genre: one row per genre value that has a table, giving the genre field and the
  // value (ordinal) for which Cible is the target. Records made by the maker take the first row's genre.
  std::string ChampGenre = {};
  uint8_t Genre = 0;
};

const std::vector<std::string>& TablesDrv();
const std::vector<TCleUnique>& ClesUniquesDrv();
const std::vector<TReferenceDeclaree>& ReferencesDrv();
const std::vector<TReferenceDeclaree>& ReferencesStockeesDrv();

struct TJeuClesReferences {
  // The tables whose declarations the first check compares with the rows.
  std::vector<std::string> Tables;
  std::vector<TCleUnique> Cles;
  std::vector<TReferenceDeclaree> References;
  // The rows of the tables below (the shared ones under a product's): the maker reads them to make
  // the articles the rows' tables reference; the checks do not run them again.
  const TJeuClesReferences* Dessous = nullptr;
};
const TJeuClesReferences& JeuDrv();

class TEnregistrementEssai {
 public:
  // A record holding the table's defaults (InitialiserArticle).
  explicit TEnregistrementEssai(TXiClientServeur_& ATable);
  // A copy of a record of the table (an article's content).
  TEnregistrementEssai(TXiClientServeur_& ATable, const void* AContenu);
  TEnregistrementEssai(const TEnregistrementEssai& AAutre);
  TEnregistrementEssai& operator=(const TEnregistrementEssai&) = delete;
  ~TEnregistrementEssai();

  void* Contenu() const { return FContenu; }
  template <class T>
  T Copie() const {
    return *static_cast<const T*>(FContenu);
  }
  TXiClientServeur_& Table() const { return FTable; }

  // The field of that name (EXPECT-ed to exist; nil otherwise).
  TInfoChamp* Champ(std::string_view ANom) const;
  // The value of index AIndice for the field's kind (see the top of this file).
  void AffecterValeur(std::string_view ANom, uint32_t AIndice);
  void AffecterNombre(std::string_view ANom, uint32_t AValeur);
  uint32_t Nombre(std::string_view ANom) const;
  // The field's value taken from another record of the same table.
  void CopierChamp(std::string_view ANom, const TEnregistrementEssai& ASource);
  // A text field written with every letter in the other case; other kinds unchanged.
  void InverserCasse(std::string_view ANom);
  // The field as text (its text form, or its general text).
  std::string Texte(std::string_view ANom) const;

 private:
  TXiClientServeur_& FTable;
  void* FContenu;
};

class TFabriqueArticles {
 public:
  explicit TFabriqueArticles(TBaseXi& ABase, const TJeuClesReferences& AJeu = JeuDrv()) : FBase(ABase), FJeu(AJeu) {}

  // The table of that class in the base (EXPECT-ed to exist).
  TXiClientServeur_& Table(std::string_view AClasse) const;
  // A new valid record: defaults, distinct key values, live required references. AVarier: every key
  // field that is a reference designates a fresh article too.
  TEnregistrementEssai Nouveau(std::string_view AClasse, bool AVarier = false);
  // Nouveau, created by CreerCS: its number.
  uint32_t Creer(std::string_view AClasse, bool AVarier = false);
  // How many distinct records of the class its unique keys admit: the product of the values of a key's
  // enumerations where a key has nothing else (the establishments' ranks: three), else unbounded.
  uint32_t Capacite(std::string_view AClasse);
  // A new valid record of a typed table, for the conformance checks.
  template <class T>
  T Article(TXiClientServeur<T>& ATable) {
    return Nouveau(ATable.ClassName()).template Copie<T>();
  }

 private:
  // A live article of the class: the lowest number, made when the table is empty.
  uint32_t Partage(const std::string& AClasse);

  TBaseXi& FBase;
  const TJeuClesReferences& FJeu;
  std::map<std::string, uint32_t> FCompteurs;
};

// The two reserved teachers (the empty one, with empty names, and the one not designated yet, named
// as the table names it), created with their required references and recorded in the teacher table as
// its initial-articles manager records them.
struct TProfesseursReserves {
  uint32_t Vide = 0;
  uint32_t NonDesigne = 0;
};
TProfesseursReserves EnregistrerProfesseursReserves(TBaseXiDrv& ABase);

// The four checks of a set of rows over a base holding its tables; each row of the last three runs on
// emptied tables (the base is emptied first).
void VerifierDeclarationsDesClesEtReferences(TBaseXi& ABase, const TJeuClesReferences& AJeu);
void VerifierClesUniques(TBaseXi& ABase, const TJeuClesReferences& AJeu);
void VerifierReferencesNullesEtInconnues(TBaseXi& ABase, const TJeuClesReferences& AJeu);
void VerifierArticlesReferencesNonSupprimables(TBaseXi& ABase, const TJeuClesReferences& AJeu);

// The conformance checks (conformite_tables.h) of a table of a base of its own, with records made from a
// set of rows.
void VerifierConformiteDeTable(TBaseXi& ABase, TXiClientServeur_& ATable, const TJeuClesReferences& AJeu);

// The same, of the table a field of a test base designates, on a base of its own (TBaseEssai<B>).
template <class TBase, class TTable>
void VerifierConformiteDeTable(TTable* TBase::*AChamp, const TJeuClesReferences& AJeu = JeuDrv()) {
  TBaseEssai<TBase> base;
  VerifierConformiteDeTable(*base.BaseXi, *(base.BaseXi->*AChamp), AJeu);
}

}  // namespace nv::test
