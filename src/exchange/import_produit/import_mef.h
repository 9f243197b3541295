// The MEF import (`TImportMEF`, table "MEF"): each line names one MEF by its two codes and, optionally,
// a subject assigned to it with the weighting, discipline, head counts, durations and election mode of
// that assignment.
//
// A line's MEF is the one of both codes (CODE1 on 6 characters, CODE2 on 5); when there is none it is
// created through the MEF service (labelled LIBELLE, or CODE1 when that is empty; manual creation), and
// only a MEF made by the line takes the level (an existing one, by label), its head count and its head
// count per class. No MEF: the line is refused. A subject is assigned only when both its label and its
// code are given: the subject found or created, then a new subject-MEF relation made through the
// service (a refusal, such as a second relation of that subject and MEF, ends the line, accepted); the
// relation is marked manually made and takes, each when given, the weighting (found or created), the
// discipline ("DISCCODE" with "DISCLIBELLE" before "DISCCL"), the head counts, the three durations of
// the establishment and the election mode. Counts: 1 "MEF" creation, or 1 "MEF" modification for a
// MEF that existed and got a relation; 1 "AffMat" per relation; subjects, weightings and disciplines
// made on the way. A refused write counts the line among those not processed correctly.
//
// Ownership: the table owns its fields. Threads: the main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/import_produit/import_zyv.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

class TChampImportDisciplineZYV;
class TChampImportDuree;
class TChampImportEnumere;
class TChampImportInteger;
class TChampImportNiveauZYV;
class TChampImportPonderationZYV;
class TChampImportString;

class TImportMEF : public TImportZYV {
  NV_CLASSE(TImportMEF, TImportZYV)
 public:
  void DeclarerChamps() override;
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override {}

  TChampImportString* FCode1 = nullptr;
  TChampImportString* FCode2 = nullptr;
  TChampImportString* FLibelle = nullptr;
  TChampImportString* FLibLong = nullptr;
  TChampImportString* FMatiereNom = nullptr;
  TChampImportString* FMatiereCode = nullptr;
  TChampImportEnumere* FModalite = nullptr;
  TChampImportNiveauZYV* FNiveau = nullptr;
  TChampImportInteger* FEffClasse = nullptr;
  TChampImportInteger* FEffMat = nullptr;
  TChampImportInteger* FEffGroupe = nullptr;
  TChampImportInteger* FEffectif = nullptr;
  TChampImportPonderationZYV* FPonderation = nullptr;
  TChampImportString* FDiscCode = nullptr;
  TChampImportString* FDiscLib = nullptr;
  TChampImportDisciplineZYV* FDiscCetL = nullptr;
  TChampImportDuree* FDureeClasse = nullptr;
  TChampImportDuree* FDureeDedouble = nullptr;
  TChampImportDuree* FDureeReduite = nullptr;

 private:
  // The line's MEF, found or created (ACree); 0 when there is none.
  uint32_t TrouverOuCreerMEF(bool& ACree);
  // The values of the relation made by the line, each when given.
  void CompleterRelation(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, uint32_t ARelation);
};

// The display catalogue and the categories of the MEF import, the headings in the language of the moment.
std::vector<TypeViewImportExportChamp> CatalogueMEF();
std::vector<TypeViewImportExportChampCategorie> CategoriesMEF();

}  // namespace nv
