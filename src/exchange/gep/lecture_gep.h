// One reading of a GEP folder: the processing under way, the catalogue of the folder's data kinds and
// files (`DecrireFichiersGEP`, variants A to E) with the queries the GEP window needs, and the reading
// driver (`LireFichiersGEP`) with its date check.
//
// Files: GEP writes its names in capitals; a file is found without regard to case inside each folder,
// in the folder given or in the nearest ancestor that holds it (the search climbs the path's components),
// and the reading records where each file came from. No working folder of the process is used.
//
// Readers: the reader of a file (`Conversion`) is taken by the file's name from those the reading was
// given (`DefinirLecteur`); a file without one has its records walked to no effect. Variant D's prefixed
// files take the readers of the `X_` files.
//
// What the driver changes outside the catalogue goes through `IActionsLectureGEP` (the establishment's
// date, the GEP tables cleared, the service-number counter and the version), so that the driver is tested
// with recorded calls.
//
// State: the Parts' module state lives in one `TLectureGEP`; a second one made while one lives raises
// `EExceptionLectureGEP` with `MsgLectureGEPEnCours`. Threads: the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/objet.h"
#include "exchange/gep/catalogue_gep.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/parametres_configuration.h"

namespace nv {

// The flags of the processing set (`ModesTraitementGEP`).
inline constexpr uint16_t TGConstruireBasePROECO = 1;
inline constexpr uint16_t TGEtablirCorrespondances = 2;
inline constexpr uint16_t TGConstruireBase = 4;
inline constexpr uint16_t TGImporterVSEnseignants = 8;
inline constexpr uint16_t TGImporterEleves = 16;
inline constexpr uint16_t TGMiseAJourEleves = 32;
inline constexpr uint16_t TGImporterBaseGEPSupplementaire = 64;
inline constexpr uint16_t TGSynchroEleves = 128;
inline constexpr uint16_t TGOptionSconet = 256;

inline constexpr const char* MsgLectureGEPEnCours =
    "Une lecture des fichiers GEP est déjà en cours : attendez qu'elle s'achève avant d'en commencer une autre.";
inline constexpr const char* MsgPoursuivreMiseEnCorrespondance =
    "Souhaitez-vous tout de même poursuivre la mise en correspondance ?";

class EExceptionLectureGEP : public Exception {
 public:
  using Exception::Exception;
};

// What the reading changes outside its catalogue.
class IActionsLectureGEP {
 public:
  virtual ~IActionsLectureGEP() = default;
  // The confirmation asked when the files' dates differ; true on Yes.
  virtual bool ConfirmerPoursuite(const std::string& AQuestion, const std::string& ADetail) = 0;
  virtual TDateTime DateFichiersSconet(uint32_t AEtablissementBase) = 0;
  virtual void ModifierDateFichiersSconet(uint32_t AEtablissementBase, TDateTime ADate) = 0;
  // The GEP tables cleared for the processing set.
  virtual void ViderTablesGEP(uint16_t AModes) = 0;
  virtual uint32_t NumeroServiceGEPAGenerer() = 0;
  virtual void ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) = 0;
  // The version of the files of the folder, determined and stored in the GEP parameters.
  virtual void DeterminerVersionImportGEP(const std::string& ADossier) = 0;
  // The first product name of the current exchange kind.
  virtual std::string NomProduit() = 0;
  // The version the GEP parameters hold, which the readers branch on.
  virtual TypeVersionImportGEP VersionImportGEP() { return VersionImportGEPParDefaut; }
  // The establishment entered by the operator for a supplementary base (RNE, name, kind of
  // establishment); false when the entry is cancelled, as it is where there is no window.
  virtual bool SaisirEtablissement(std::string& ARNE, std::string& ANom, uint32_t& AGenreEtablissement) {
    (void)ARNE;
    (void)ANom;
    (void)AGenreEtablissement;
    return false;
  }
};

class TLectureGEP {
 public:
  TLectureGEP(uint16_t AModesTraitementGEP, TypeModeImportExport AModeImportGEP);
  ~TLectureGEP();
  TLectureGEP(const TLectureGEP&) = delete;
  TLectureGEP& operator=(const TLectureGEP&) = delete;

  uint16_t ModesTraitementGEP;
  TypeModeImportExport ModeImportGEP;
  // Optional catalogue links are created.
  bool AvecLiensFacultatifs = false;
  // The reading reached an active data kind "MEF".
  bool DonneesMEFLues = false;
  // The user declined to go on, or a fault stopped the reading.
  bool AbandonLectureGEP = false;
  bool DisciplineCreeeDepuisF_MEN = false;
  // "F_CAL.DBF" already moved the first date of the year during this reading.
  bool CalendrierGEPLu = false;
  // The version of the files, determined by the reading before its readers run.
  TypeVersionImportGEP VersionImportGEP = VersionImportGEPParDefaut;
  // The establishment-base article the reading works on.
  uint32_t EtablissementBase = 0;
  // Filled by ListerFichiersDeDonneeCourante.
  std::vector<uint32_t> FichiersObligatoiresDeDonnee;
  std::vector<uint32_t> FichiersFacultatifsDeDonnee;

  TCatalogueGEP& Catalogue() { return FCatalogue; }
  const std::string& Dossier() const { return FDossier; }
  // Whether the file of that name is in the catalogue and was found.
  bool FichierTrouve(const std::string& ANomFichier);
  // The reader of the file named so ("X_DIV.DBF"), for the catalogues built afterwards.
  void DefinirLecteur(const std::string& ANomFichier, TypeActionDBase ALecteur);

  // Builds the catalogue of ADossier; false, the previous catalogue kept, for an empty processing set.
  // ANombreTrouves grows by one per file found. ALireFichiersX chooses the `X_` or `F_` files of the
  // pupils' catalogue.
  bool DecrireFichiersGEP(const std::string& ADossier, bool ALireFichiersX, int32_t& ANombreTrouves);
  void AjouterFichierOuDonnee(const std::string& ANom, const std::string& ACommentaire, int32_t& ANombreTrouves,
                              const std::string& ADossier, const TypeActionDBase& AConversion, bool AVerifierDate,
                              bool AEstFichier);
  void AjouterLiaison(bool AObligatoire, const std::string& APere, const std::string& AFils);
  // Removes every data kind without a file among its children, with the links whose child it is.
  void SupprimerDonneesSansFichier();

  // On the current item: an inactive item, or an active kind one of whose required children is missing.
  bool ManqueFichierObligatoire();
  // On the current item: one of its links, as father or child, is required.
  bool EstLieObligatoirement();
  // On the current item: a file answers whether it is missing; a kind appends its children to the two
  // lists after its links and answers false.
  bool ListerFichiersDeDonneeCourante();
  int32_t NombreDonnees();
  // 20 for a folded row, else 20 times the larger count of its required and optional children.
  int32_t HauteurLigneDonnee(uint32_t ADonnee);

  // The reading of the catalogue for the establishment; reports through AbandonLectureGEP, never raises.
  void LireFichiersGEP(uint32_t AEtablissementBase, IActionsLectureGEP& AActions);
  // The date check: true to go on; the establishment then records the newest date of the counted files.
  bool VerifierDatesFichiers(bool ADemander, const std::string& ADetail, uint32_t AEtablissementBase,
                             IActionsLectureGEP& AActions);

  // Where each file read came from, in reading order ("X_DIV.DBF <- /path/X_div.dbf").
  const std::vector<std::string>& Origines() const { return FOrigines; }
  // The names of the files read, in reading order.
  const std::vector<std::string>& FichiersLus() const { return FFichiersLus; }

 private:
  // The file counts in the date check.
  bool CompteDansLaDate();
  void LireFichiersDeDonnee(std::vector<uint32_t>& AFaits);

  TCatalogueGEP FCatalogue;
  std::map<std::string, TypeActionDBase> FLecteurs;
  std::string FDossier;
  std::vector<std::string> FOrigines;
  std::vector<std::string> FFichiersLus;
};

// When the GEP service code begins with a letter, its rest read as a number N raises the service-number
// counter to N when N exceeds it; EConvertError when that rest is not a number ("A12x").
void ActualiserNumeroServiceGEPAGenerer(const std::string& ACode, IActionsLectureGEP& AActions);

// The RNE of the establishment file: "F_UAA.DBF" of the parent folder when there is one, else of the
// folder; its first record's `UAARNE` unless that record is deleted. False for an empty RNE; a file that
// does not describe its bytes shows its fault to the operator and gives false.
bool LireRNEFichierUAA(const std::string& ADossier, std::string& ARNE);

// The GEP folder remembered per establishment, in the user's session values: under "ExportBaseGEP <RNE>"
// for an establishment of that RNE (nothing is stored without one); read back, or when there is no RNE or
// nothing under it, the "Base GEP" value the GEP window writes with its last folder.
void EcrireCheminBaseGEP(const std::string& ARNE, const std::string& AChemin);
std::string LireCheminBaseGEP(const std::string& ARNE);

// The file named so in the folder whatever the case of its letters (the exact spelling first), else in
// the nearest ancestor folder that holds it; empty when none does.
std::string TrouverFichierGEP(const std::string& ADossier, const std::string& ANom);
// The same in the folder only.
std::string TrouverFichierDansDossierGEP(const std::string& ADossier, const std::string& ANom);

}  // namespace nv
