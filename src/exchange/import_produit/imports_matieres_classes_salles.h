// The three small product imports: subjects (`TImportMatiere`, table "Matieres"), classes and class
// parts (`TImportClasse`, "Classes"), rooms and groups of rooms (`TImportSalle`, "Salles"); and the
// display catalogues of the subjects, classes, rooms and groups (reference name, heading, width of each
// column an import window or a list export may show).
//
// Each follows the rules of an accepted line (import_zyv.h): nothing written in a simulation, a field
// used only when it has a column and a value, a stored value changed only when the imported one
// differs, every write through a guarded wrapper, a refused write counting the line among those not
// processed correctly.
// - A subject line asks the service for a subject of that label and code (grey, no meta-subject, no
//   default sub-subjects, marked extracted, given its same-day rule when made): a refusal (the subject
//   exists) makes nothing; then the subject of exactly that label and code takes the colour and the
//   families. Always accepted.
// - A class line names a class, or a class part as <class><partition>part: the class (and the partition
//   and the part) found or created; a class takes the calendar of rank 1 when the base has calendars,
//   is marked extracted, takes the size, the level (an existing one only) and one or two principal
//   teachers (a third ignored); its families. Always accepted.
// - A room line names a room, or <group> room: the room found or created (marked extracted), its
//   information, e-mail of its responsible, capacity and number of occurrences; the group found or
//   created (two occurrences) and the room put in it. Refused (so that the engine reports it) when no
//   room results; accepted in a simulation.
// Counts: the record of the line made, 1 creation of its main entity; a record that existed and was
// changed, 1 modification; a teacher or a group of rooms made on the way, a secondary creation; a room
// put in a group that existed, a modification of the group; families and sub-families made, secondary.
//
// Ownership: a table owns its fields. Threads: the main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/import_produit/import_zyv.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

class TChampImportClasseZYV;
class TChampImportFamillesZYV;
class TChampImportInteger;
class TChampImportListe;
class TChampImportSalle;
class TChampImportString;

class TImportMatiere : public TImportZYV {
  NV_CLASSE(TImportMatiere, TImportZYV)
 public:
  void DeclarerChamps() override;
  void DebuterImport(TCorrespondanceImport* ACorresp) override;
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  void ValiderEtTransfererImport(TCorrespondanceImport* ACorresp,
                                 const TypeHandlerImportExport& AHandlerErreur) override;

  TChampImportString* FLibelle = nullptr;
  TChampImportString* FCode = nullptr;
  TChampImportInteger* FCouleur = nullptr;
  TChampImportFamillesZYV* FFamille = nullptr;
};

class TImportClasse : public TImportZYV {
  NV_CLASSE(TImportClasse, TImportZYV)
 public:
  void DeclarerChamps() override;
  void DebuterImport(TCorrespondanceImport* ACorresp) override;
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  void ValiderEtTransfererImport(TCorrespondanceImport* ACorresp,
                                 const TypeHandlerImportExport& AHandlerErreur) override;

  TChampImportClasseZYV* FNom = nullptr;
  TChampImportInteger* FEffectif = nullptr;
  TChampImportString* FNiveau = nullptr;
  TChampImportListe* FPrincipal = nullptr;
  TChampImportFamillesZYV* FFamille = nullptr;

 private:
  void ImporterPartie(int32_t ANumeroLigne);
};

class TImportSalle : public TImportZYV {
  NV_CLASSE(TImportSalle, TImportZYV)
 public:
  void DeclarerChamps() override;
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override {}

  TChampImportSalle* FNom = nullptr;
  TChampImportString* FInfos = nullptr;
  TChampImportString* FEmail = nullptr;
  TChampImportInteger* FCapacite = nullptr;
  TChampImportInteger* FNombre = nullptr;
};

// The display catalogues, in display order, the headings in the language of the moment.
std::vector<TypeViewImportExportChamp> CatalogueMatieres();
std::vector<TypeViewImportExportChamp> CatalogueClasses();
std::vector<TypeViewImportExportChamp> CatalogueSalles();
std::vector<TypeViewImportExportChamp> CatalogueGroupes();

}  // namespace nv
