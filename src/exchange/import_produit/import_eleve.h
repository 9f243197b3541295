// The pupil import (`TImportEleve`, table "Etudiants"): each line one pupil with its birth, contact, exit
// and origin details, its current and previous school years (class, training, repeating, regimes, status,
// schooling dates, up to 12 subject options each) and up to two responsibles with their own details.
//
// Before the first line of a real run, a base that does not manage pupils yet is switched to management
// by pupils once the operator agreed (`ConfirmerGestionParEleves`: the entered class sizes go), and the
// student-management step ends (`TerminerGestionEleves`: its common-pupils check may turn it off); a refusal
// raises `ZYVExceptionAnnulation` and nothing is imported. Without an operator (the headless server) the
// answer is no unless the format's options accept the switch (`FAccepterGestionParEleves`).
//
// A line's pupil is the stored pupil the compatible search designates (with and without the birth date),
// else one created from the line's name, first name and birth date (1 "Eleve" creation, marked
// extracted). Its record and contact details are then rewritten when a value the line gives differs: the
// first name only over an empty one, the birth date only over none, the towns, countries, regimes,
// statuses, origins and exit reasons found or made on the way (each counted as made). The class values
// place the pupil in classes and class parts; the options of a year that gives any replace that year's
// options. Each responsible (its name and first name both given) is the pupil's current one when it
// matches, else the only homonym of the base, else the current one renamed when the base has no homonym,
// else created (1 "Responsable" creation); several homonyms that are not the current one skip it (1
// "RespIgnore"). The pupil's links then name the responsibles, their convocations and kinship. A pupil
// that existed counts 1 modification when its record, contact details or options changed. A refused
// write counts the line among those not processed correctly.
//
// From the start of a real run to its end the texts of the scrambled logins compared are kept
// (`TRetenueTextesCryptes`, core/aleatoire.h): each responsible made searches and inserts its logins in
// the logins' indexes, which would otherwise unscramble the same stored logins again at every line; they
// are wiped at the end of the run (or when the import goes).
//
// Ownership: the table owns its fields. Threads: the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "exchange/import_produit/import_zyv.h"
#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/views_import_export.h"
#include "model/timetable/infos_eleve.h"

namespace nv {

class TChampImportFamillesZYV;
class TChampImportSexeZYV;
class TChampImportStructuresZYV;
struct TypeCoordonnees;
struct TypeEleve;

class TImportEleve : public TImportZYV {
  NV_CLASSE(TImportEleve, TImportZYV)
 public:
  // The fields of one school year.
  struct TypeImportInfoAnnee {
    TypeGenreAnnee GenreAnnee = TypeGenreAnnee::IA_EnCours;
    TChampImportString* Formation = nullptr;
    TChampImportBoolean* Redouble = nullptr;
    std::array<TChampImportString*, 12> Options{};
    TChampImportString *RegimeEleve = nullptr, *RegimeSortie = nullptr, *RegimeSortie_Code = nullptr;
    TChampImportString *StatutEleve = nullptr, *StatutEleve_Code = nullptr;
    TChampImportDate *DateDebutScol = nullptr, *DateFinScol = nullptr;
  };
  // The fields of one responsible.
  struct TypeImportResponsable {
    int32_t NumeroResp = 1;
    TChampImportString *Nom = nullptr, *Civilite = nullptr, *Prenom = nullptr;
    std::array<TChampImportString*, 4> Adresse{};
    TChampImportString *CodePostal = nullptr, *Ville = nullptr, *Pays = nullptr, *Email = nullptr;
    TChampImportTelephone *Tel = nullptr, *Indic = nullptr, *Portable = nullptr, *AutreTel = nullptr;
    TChampImportBoolean *AvecSMS = nullptr, *AdrPrivee = nullptr, *Courrier = nullptr;
    TChampImportString *Parente = nullptr, *Parente_Code = nullptr, *Profession = nullptr;
    TChampImportString *Profession_Code = nullptr, *Situation = nullptr, *Situation_Code = nullptr;
  };

  void DeclarerChamps() override;
  void PreparerImport(const TOptionsFormatImportExport* AOptions) override;
  void DebuterImport(TCorrespondanceImport* ACorresp) override;
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  void ValiderEtTransfererImport(TCorrespondanceImport* ACorresp,
                                 const TypeHandlerImportExport& AHandlerErreur) override;
  // The operator's answer to the switch to management by pupils (the entered class sizes are removed):
  // without an operator, the format's answer.
  virtual bool ConfirmerGestionParEleves();

  TChampImportString *FNom = nullptr, *FPrenom = nullptr, *FNumNation = nullptr, *FLieuNaiss = nullptr;
  TChampImportString *FNation = nullptr, *FCodePostal = nullptr, *FVille = nullptr, *FPays = nullptr;
  TChampImportString *FEmail = nullptr, *FMotifSortie = nullptr, *FMotifSortieCode = nullptr;
  TChampImportString *FProvenance = nullptr, *FProvenanceCode = nullptr, *FClassePrec = nullptr;
  std::array<TChampImportString*, 4> FAdresse{};
  TChampImportSexeZYV* FSexe = nullptr;
  TChampImportFamillesZYV* FFamille = nullptr;
  TChampImportDate *FDateNaiss = nullptr, *FDateSortie = nullptr;
  TChampImportTelephone *FIndic = nullptr, *FTel = nullptr;
  TChampImportBoolean *FAvecSMS = nullptr, *FAdhTransport = nullptr;
  TChampImportStructuresZYV* FClasseEnCours = nullptr;
  TypeImportInfoAnnee FAnneeEnCours, FAnneePrecedente;
  TypeImportResponsable FResp1, FResp2;
  // Whether the format accepts the switch to management by pupils for a run without operator.
  bool FAccepterGestionParEleves = false;
  // The scrambled logins' texts kept during a real run.
  std::unique_ptr<TRetenueTextesCryptes> FRetenueLogins;

 private:
  // The line's pupil, found or created (ACree); 0 when there is none.
  uint32_t TrouverOuCreerEleve(bool& ACree);
  // One school year of the record (AChange set when a value changed); whether the year has options.
  bool RemplirAnnee(const TypeImportInfoAnnee& AAnnee, TCorrespondanceImport* ACorresp, TypeEleve& AEleve,
                    bool& AChange);
  void PlacerDansClasses(int32_t ANumeroLigne, uint32_t AEleve);
  // The options of the years that give any replace theirs: whether anything was written.
  bool RemplacerOptions(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, uint32_t AEleve);
  // Responsible n of the pupil, found, renamed or created (ACree); 0 for none.
  uint32_t TrouverResponsable(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, const TypeImportResponsable& AR,
                              uint32_t AEleve, bool& ACree);
  // Its details the line changes: whether they changed.
  bool MettreAJourResponsable(TCorrespondanceImport* ACorresp, const TypeImportResponsable& AR, uint32_t AResp);
  void LierResponsables(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, uint32_t AEleve, uint32_t AResp1,
                        uint32_t AResp2);
  // Finds or makes with AFaire, counting a creation under that secondary entity.
  template <class F>
  uint32_t Compter(const char* AEntite, F&& AFaire);
};

// Whether the second responsible lives elsewhere than the first: one of its address lines or its postal
// code given and different (trimmed, case and accents aside), or its town set and different.
bool AdressesDifferentes(const TypeCoordonnees& APremier, const TypeCoordonnees& ASecond);

// The display catalogue of the pupils (its "Options" row replaced by the 24 option rows) and the
// categories of its rows, in the language of the moment.
std::vector<TypeViewImportExportChamp> CatalogueEleves();
std::vector<TypeViewImportExportChampCategorie> CategoriesEleves();

}  // namespace nv
