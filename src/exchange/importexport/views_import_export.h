// The views the import and export windows talk to: what the user chose, held without any control of
// their own, and stored in the property trees of the saved formats.
//
// A base view (`TViewImportExportBase`) holds the descriptions of the tables a window offers, declared
// once at creation by `DeclarerTables`, and the view of the current table, rebuilt with a new table
// object by each `SetTableActive`. A table view (`TViewImportExportTable`) lists the declared fields
// that exist in its table (the available list, in an order the user may change, each with its label
// and categories) and the fields chosen for export, in export order.
//
// Saved choices, in the node named after the table's reference name: "DernierFichier" (the file last
// used); for an export, each available path with its position from 1 and "Exporter_" + path telling
// whether it is chosen; for an import, the correspondence's entries. The export target's view keeps
// "TYPECIBLE", "AVECENTETE" and "SEPARATEUR" (a character code).
//
// Positions out of range are ignored by every operation that takes one (an empty text, 0 or -1 is
// answered), except `SetNotExportChampParPositionExport`, which raises EListError.
//
// Ownership: a table view owns its table; the base view owns the current table view; a source view
// only refers to its source. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/objet.h"
#include "exchange/importexport/import_export.h"

namespace nv {

class TProprietes;
class TSourceImportTxt;
class TStream;

// Makes a new table of one class (its fields declared).
using TImportExportClass = std::function<UniqueObjet<TImportExport>()>;

template <class T>
TImportExportClass ClasseImportExport() {
  return [] { return UniqueObjet<TImportExport>(Creer<T>()); };
}

struct TypeViewImportExportChamp {
  std::string NomRef;        // the field's name in the table
  std::string NomAffichage;  // the label shown
  int32_t TailleFixe = 0;    // kept with the field, read by nothing here
};

struct TypeViewImportExportChampCategorie {
  std::string NomRef;
  std::string Categorie;
};

struct TypeViewImportExportChampComplet {
  std::string NomRef;  // the field's path
  std::vector<std::string> Categories;
  std::string NomAffichage;
  int32_t TailleFixe = 0;
};

struct TypeDescriptionTable {
  std::string NomRef;  // the key of the table's saved choices
  std::string Libelle;
  TImportExportClass IETable;
  std::vector<TypeViewImportExportChamp> Champs;
  std::vector<TypeViewImportExportChampCategorie> Categories;
  std::string NomFic;  // the default file name
};

// A source as the window sees it.
class TViewImportSource : public TObject {
  NV_CLASSE(TViewImportSource, TObject)
 public:
  // The source's columns; none without source.
  virtual int32_t GetNbChampsSources();
  virtual std::string GetChampSource(int32_t AIndex);
  // The position of the column name (case ignored), or -1.
  virtual int32_t IndexDuChamp(std::string_view AChampSource);

  int32_t FNombreLignesASimuler = 10;  // -1: every line
  TSourceImport* FSource = nullptr;
};

// The user's settings for a text or clipboard source.
class TViewSourceImportTxt : public TViewImportSource {
  NV_CLASSE(TViewSourceImportTxt, TViewImportSource)
 public:
  // The heading lines the source skips.
  int32_t NbLignesIgnorees() const { return FAvecEntete ? FNePasImporterXPremieresLignes : 0; }
  // The source as a text source, or null.
  TSourceImportTxt* SourceTxt() const;

  char FSeparateurChamps = ',';
  bool FAvecEntete = true;
  int32_t FNePasImporterXPremieresLignes = 1;
};

class TViewImportExportTable : public TObject {
  NV_CLASSE(TViewImportExportTable, TObject)
 public:
  TViewImportExportTable(std::string ALibelle, const std::vector<TypeViewImportExportChampCategorie>& ACategories,
                         const std::vector<TypeViewImportExportChamp>& AChamps, const TImportExportClass& AClasse);

  // Appends the declared fields that are simple fields of the table (the others skipped).
  void AjouterChamps(const std::vector<TypeViewImportExportChamp>& AChamps);
  void SupprimerLesDerniersChamps(int32_t ANbChamps);

  // The available list.
  int32_t GetNombreChamps() const { return static_cast<int32_t>(FChampsDisponibles.size()); }
  std::string GetNomChampParPosition(int32_t APosition) const;
  // Exact comparison; 0 when absent.
  int32_t GetPositionChampParNom(std::string_view ANomChamp) const;
  // The label, after its categories each followed by " - " when asked; empty for an unknown field.
  std::string GetLibelleChampParPosition(int32_t APosition, bool AAvecCategorie) const;
  std::string GetLibelleChampParNom(std::string_view ANomChamp, bool AAvecCategorie) const;
  std::vector<std::string> GetCategoriesChampParPosition(int32_t APosition) const;

  // Swaps two available entries, and their export entries when both are chosen.
  void Exchange(int32_t AOrig, int32_t ADestin);
  // Chooses the available field, keeping the export list in the available order.
  void SetExportChampParPosition(int32_t APosition);
  void SetExportChampParNom(std::string_view ANom);
  void SetChoixTous(bool AEstAExporter);
  void SetChoixTousSauf(const std::vector<std::string>& ASauf);

  // The export list.
  int32_t GetNombreChampsAExporter() const { return static_cast<int32_t>(FChampsAExporter.size()); }
  int32_t GetPositionExportParNom(std::string_view ANom) const;
  std::string GetNomChampParPositionExport(int32_t APosition) const;
  void SetNotExportChampParPositionExport(int32_t APosition);
  // Moves a chosen field within the export list, and its available entry to the place of the other's.
  void ExchangeExport(int32_t AOrig, int32_t ADestin);

  // The chosen fields, in export order, under a root bearing the table's label (the caller's).
  virtual TCorrespondanceExport* CreerCorrespondanceExport();

  std::string FNomFichier;
  UniqueObjet<TImportExport> FTable;
  std::string FLibelle;
  std::vector<TypeViewImportExportChampComplet> FListeViewChamps;
  std::vector<std::string> FChampsDisponibles;
  std::vector<std::string> FChampsAExporter;

 private:
  const TypeViewImportExportChampComplet* ViewChamp(std::string_view ANomChamp) const;
  bool EstChoisi(std::string_view ANom) const { return GetPositionExportParNom(ANom) >= 0; }
};

// The tables a window offers.
class TViewImportExportBase : public TObject {
  NV_CLASSE(TViewImportExportBase, TObject)
 public:
  void AfterConstruction() override { DeclarerTables(); }

  // The product's views declare their tables here.
  virtual void DeclarerTables();
  // Rebuilds the current table's view from its description; nothing for an invalid position.
  virtual void SetTableActive(int32_t APosition);

  void DeclarerTable(std::string ANomRef, std::string ALibelle, std::string ANomFic,
                     std::vector<TypeViewImportExportChamp> AChamps, TImportExportClass AClasse);
  void DeclarerTableAvecCategories(std::string ANomRef, std::string ALibelle, std::string ANomFic,
                                   std::vector<TypeViewImportExportChampCategorie> ACategories,
                                   std::vector<TypeViewImportExportChamp> AChamps, TImportExportClass AClasse);

  int32_t GetNombreTables() const { return static_cast<int32_t>(FListeDescTable.size()); }
  std::string GetLibelleTableParPosition(int32_t APosition) const;
  // The table whose reference name is the text exactly; 0 when none.
  int32_t GetPositionParNomRefTable(std::string_view ALibelle) const;
  std::string GetNomFichierTableCourante() const;
  std::string GetNomRefTableCourante() const;
  TImportExport* GetTable() const { return FViewTable ? FViewTable->FTable.get() : nullptr; }

  int32_t FPositionCourante = -1;
  std::vector<TypeDescriptionTable> FListeDescTable;
  UniqueObjet<TViewImportExportTable> FViewTable;

 protected:
  const TypeDescriptionTable* DescriptionCourante() const;
  // The current table's node, created when missing; null without current table.
  TProprietes* NoeudTable(TProprietes* AProprietes) const;
};

class TViewExportBase : public TViewImportExportBase {
  NV_CLASSE(TViewExportBase, TViewImportExportBase)
 public:
  // Every line, or a preview of 10.
  virtual void SetNombreDeLignes(bool AToutes);
  // The current table view's, or null without current table.
  virtual TCorrespondanceExport* CreerCorrespondanceExport();
  // The saved order and choice of the current table; all fields but those the table leaves out when
  // nothing is chosen.
  virtual void LireOptions(const TProprietes* AProprietes);
  virtual void EcrireOptions(TProprietes* AProprietes);
};

class TViewImportBase : public TViewImportExportBase {
  NV_CLASSE(TViewImportBase, TViewImportExportBase)
 public:
  // The last file and, when given, the correspondence (every string property an entry, so
  // "DernierFichier" too); without node the correspondence is emptied.
  virtual void LireOptions(const TProprietes* AProprietes, TCorrespondanceImport* ACorresp);
  // The node emptied, then the last file and the correspondence.
  virtual void EcrireOptions(TProprietes* AProprietes, const TCorrespondanceImport* ACorresp);
};

class TViewExportCible : public TObject {
  NV_CLASSE(TViewExportCible, TObject)
 public:
  enum TypeCibleExport : uint8_t {
    tceTexteLongueurFixe,
    tceTexteAvecSeparateur,
    tceDBASE,
    tceXML,
    tceClipboard,
    tceSimulation
  };

  // The product's views build the target of the chosen kind (the caller's); none here.
  virtual TCibleExport* InitCibleExport(TStream* AStream, TViewImportExportTable* AViewTable, bool APreview);
  virtual std::string GetExtensionCible();
  virtual std::string GetFiltreCible();
  virtual void LireOptions(const TProprietes* AProprietes);
  virtual void EcrireOptions(TProprietes* AProprietes);

  char FSeparateur = ';';
  bool FAvecEntete = true;
  TypeCibleExport FTypeCible = tceTexteAvecSeparateur;
};

}  // namespace nv
