// The teacher import (`TImportProfesseur`, table "Enseignants"): identity, discipline, families,
// service quota, status, birth details, the administrative data of the national teacher file for a
// user allowed to see them, and the Internet login and password for a user allowed to change them.
//
// A line without a name column, a name or a first-name column is refused (in a simulation too); in a
// simulation any other line is accepted there. The first name may be empty: its field is not mandatory,
// its column is. The teacher is the one of that name and first name
// (with an empty first name, the only teacher of that name), created when missing (1 "Professeur"
// creation); each value the line gives that differs from the stored one is written through the
// teachers' service, and a teacher that existed and was changed counts 1 modification. The first name
// is written only over an empty one. The contact details are written whole when one value given differs
// (the town and country found or made), the e-mail permission adjusted. The administrative columns are declared only
// when the user may see the teachers' professional information, the login column only when it may change logins (5 to
// 32 characters), the password column only when it may change passwords (6 to 12 characters): without the right nothing
// of them is offered or written. A second group (the maiden name, and with the right every professional value the line
// gives) is written when one of its values differs. The support writes 0 for "P" or "Principal", 1 for "S" or
// "Secondaire", 2 otherwise.
//
// Passwords come from the operator's file but are never shown nor logged: a refusal of the password
// column names its length, never its text (each character shown as "*"), and the value is handed to the
// teachers' service only in its enciphered form, not masked for the teacher.
//
// Ownership: the table owns its fields. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/import_produit/import_zyv.h"
#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/views_import_export.h"
#include "kernel/utilisateurs_droits.h"

namespace nv {

class TChampImportDisciplineZYV;
class TChampImportFamillesZYV;

// A password: the string rules, its refusals never holding its text.
class TChampImportMotDePasse : public TChampImportString {
  NV_CLASSE(TChampImportMotDePasse, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
};

class TImportProfesseur : public TImportZYV {
  NV_CLASSE(TImportProfesseur, TImportZYV)
 public:
  void DeclarerChamps() override;
  void DebuterImport(TCorrespondanceImport* ACorresp) override;
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  void ValiderEtTransfererImport(TCorrespondanceImport* ACorresp,
                                 const TypeHandlerImportExport& AHandlerErreur) override;
  // Whether the user the import runs for may do that action on that subject (the rights object of the
  // current work; none refuses).
  virtual bool Autorise(TypeDroitDe AAction, TypeDroitQuoi AQuoi);

  TChampImportString *FCivil = nullptr, *FNom = nullptr, *FPrenom = nullptr, *FNomJF = nullptr;
  TChampImportString *FEmail = nullptr, *FCP = nullptr, *FVille = nullptr, *FPays = nullptr;
  TChampImportString* FAdr[4] = {};
  TChampImportString *FLieuNaiss = nullptr, *FINSEE = nullptr, *FStatut = nullptr, *FAbrev = nullptr;
  TChampImportString *FModAffect = nullptr, *FModServ = nullptr, *FGrade = nullptr, *FDiplome = nullptr;
  TChampImportString *FFonction = nullptr, *FNatureSupport = nullptr, *FDiscCode = nullptr, *FDiscLib = nullptr;
  TChampImportDisciplineZYV* FDiscCetL = nullptr;
  TChampImportString *FRecrutCode = nullptr, *FRecrutLib = nullptr;
  TChampImportDisciplineZYV* FRecrutCetL = nullptr;
  TChampImportDate *FDateAffect = nullptr, *FDateInsp = nullptr, *FDateGrade = nullptr, *FDateEch = nullptr;
  TChampImportDate* FDDN = nullptr;
  TChampImportDuree* FApport = nullptr;
  TChampImportFamillesZYV* FFamille = nullptr;
  TChampImportBoolean* FAvecSMS = nullptr;
  TChampImportDouble* FNoteInsp = nullptr;
  TChampImportInteger* FEchelon = nullptr;
  TChampImportEnumere* FSupport = nullptr;
  TChampImportTelephone *FFixe = nullptr, *FPort = nullptr, *FIndic = nullptr;
  TChampImportString* FLogin = nullptr;
  TChampImportMotDePasse* FMdp = nullptr;
  // The rights the fields were declared with.
  bool FAvecInfosProfessionnelles = false;

 private:
  // The teacher's values the line changes, each write noted; whether one was made.
  bool MettreAJour(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, uint32_t AProfesseur);
  // The contact details: written whole when a value given differs, the e-mail permission adjusted.
  bool MettreAJourCoordonnees(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, uint32_t AProfesseur);
  bool MettreAJourInfosProfessionnelles(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, uint32_t AProfesseur);
};

// The support a word gives: 0 for "P" or "Principal", 1 for "S" or "Secondaire", 2 otherwise (case ignored).
uint8_t SupportDeMot(const std::string& AMot);

// The display catalogue of the teachers (60 rows) and its categories, in the language of the moment.
std::vector<TypeViewImportExportChamp> CatalogueProfesseurs();
std::vector<TypeViewImportExportChampCategorie> CategoriesProfesseurs();

}  // namespace nv
