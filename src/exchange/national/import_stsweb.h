// One run of an STS-Web import into the current base (`TImportSTSWEB::Importer`): the questions asked
// first (the data to take for a build or an additional base, the file and, for the teachers' services,
// what to do with the teachers), the file read into the engine's tables, the tables handed to the base,
// then what the processing kind does after: the teachers created and updated with their disciplines, the
// lists of the current display refreshed and the summary message; for a build or an additional import,
// the GEP import of the records the tables gave (subjects, modalities, teachers, classes, MEF, rooms), the
// courses of the services, the principal teachers of the classes and, for a build, the base saved with
// the subjects' display shown, then its report; for the correspondences, the base's data linked to the
// GEP records. From the end of the reading to the end of the run the server's automatic tasks are
// held and exclusive mode is asked (and left on, as the operator's other imports leave it).
//
// The questions and messages go through `IDialoguesImportSTSWEB`, which the windowed program answers
// with its dialogs and the headless one from its command line. A cancelled question ends the run at once
// with the result true and nothing changed; a status of the reading or of the tables' pass is shown
// under the title of "ImportExportTraitementEnEchec" and gives false; the statuses of one teacher, one
// discipline or one principal teacher reach the trace only.
//
// Threads: the main thread, on the current base.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/erreur_statut.h"
#include "exchange/national/choix_import_stsweb.h"
#include "exchange/national/import_export.h"
#include "exchange/national/rapport_stsweb.h"

namespace nv {

inline constexpr const char* TitreChoixFichierSTSWEB = "Choisir un fichier de données STS à importer :";
inline constexpr const char* MsgSelectionnezTypeRecuperation = "Sélectionnez le type de récuperation de données.";
inline constexpr const char* TitreRecuperationProfesseurs = "Récupération des données des professeurs";
inline constexpr const char* MsgImportationFichierSTSWEB = "Importation du fichier %s";
inline constexpr const char* MsgErreurProfesseursPrincipaux =
    "Erreur lors du traitement d'affectation des professeurs principaux";
inline constexpr const char* LibelleImporterNouveauxProfesseurs = "Importer les nouveaux professeurs";
inline constexpr const char* LibelleMettreAJourProfesseurs = "Mettre à jour les données des professeurs";
inline constexpr const char* MsgGenerationDesCours = "Génération des cours";
inline constexpr const char* MsgModeExclusifImportSTSWEB = "Import STSWEB";

class IDialoguesImportSTSWEB {
 public:
  virtual ~IDialoguesImportSTSWEB() = default;
  // The file to read, the last one imported offered; false: cancelled.
  virtual bool ChoisirFichier(const std::string& ADernierFichier, std::string& AFichier) = 0;
  // The teachers' options dialog over AFichier (the last file, or the one chosen before): the two boxes
  // as given, the second available only with AMettreAJourActif; false: cancelled.
  virtual bool OptionsProfesseurs(std::string& AFichier, bool& AImporterNouveaux, bool& AMettreAJour,
                                  bool AMettreAJourActif) = 0;
  // The data of the file to take; false: cancelled.
  virtual bool ChoixDonnees(TModeleChoixImportSTSWEB& AChoix) = 0;
  virtual void Message(const std::string& ATitre, const std::string& ATexte) = 0;
  // The construction report of a build, shown modally.
  virtual void Rapport(const std::vector<TLigneRapportSTSWEB>& ALignes) = 0;
  // The establishment entry form ("Deuxième établissement"): its national number, name and kind of
  // establishment as entered, starting from those given; false: cancelled, as it is where nobody can enter.
  // A build, before anything is read: the current base closed (the operator asked whether to save its
  // modifications); false: cancelled. Where the build works on the base it was given, nothing to close.
  virtual bool FermerBase() { return true; }
  // A build, once the file is read: the grid parameters of the new base entered; false: not validated,
  // which cancels the run. Where the base keeps the grid it was made with, nothing to enter.
  virtual bool ParametrerGrille() { return true; }
  // A build, its base made whole: the base saved, and the display of its subjects ("ZYVANNUEL", "MAT")
  // shown; the reason when it could not be saved, which fails the run. Where the build works on the base
  // it was given, its holder saves it: the display alone (AfficherMatieresApresConstruction).
  virtual std::string EnregistrerBase();
  virtual bool SaisirEtablissement(std::string& ANumeroRNE, std::string& ANom, uint32_t& AGenre) {
    (void)ANumeroRNE, (void)ANom, (void)AGenre;
    return false;
  }
};

class TImportSTSWEB {
 public:
  explicit TImportSTSWEB(IDialoguesImportSTSWEB& ADialogues) : FDialogues(ADialogues) {}

  // True when the run ended without a status or was cancelled before any change.
  bool Importer(TypeImportExport ATypeImportExport, TypeTraitementGEP ATypeTraitement);

  // The last file imported, offered by the next choice.
  const std::string& DernierFichier() const { return FDernierFichier; }
  void SetDernierFichier(const std::string& AValeur) { FDernierFichier = AValeur; }
  // The engine of the last run (its trace and counts), nullptr before one.
  const sts::TImportExport* Moteur() const { return FMoteur.get(); }
  // The summary of the last teachers' services run, as shown.
  const std::string& MessageVS() const { return FMessageVS; }

  // The steps of the run, each on the current engine.
  IPtr<IErreurStatut> TransfererTables();
  // The teachers' services of the individuals then of the disciplines, and the summary message.
  void TraiterVSEnseignants();
  // A build's or an additional import's GEP import (the subjects, modalities, teachers, classes, MEF and
  // rooms of the GEP records the transfer made), then the courses of the services and the principal
  // teachers; the correspondences' link of the base's data to the GEP records.
  void TraiterConstruction();
  void TraiterCorrespondances();

 private:
  bool Preparer();
  // False: cancelled.
  bool Lire(IPtr<IErreurStatut>& AStatut);
  bool ChoisirFichierProfesseurs(std::string& AFichier);
  // The reading done: the automatic tasks held, exclusive mode, the run's establishment made current, the
  // correspondences' GEP tables emptied, the tables' pass and the kind's processing. False: exclusive
  // mode refused, nothing done.
  bool Traiter(IPtr<IErreurStatut>& AStatut);

  IDialoguesImportSTSWEB& FDialogues;
  std::unique_ptr<sts::TImportExport> FMoteur;
  std::string FDernierFichier;
  std::string FMessageVS;
  uint8_t FOptionsImport = 0;
  bool FGrilleAnnulee = false;
};

// The display a build ends on: the subjects of the annual workgroup, switched to by force.
inline constexpr const char* IDOngletMatieresSTSWEB = "MAT";
void AfficherMatieresApresConstruction();

// The principal teachers read, each given to the class linked to its division's GEP division when the
// teacher related to its individual's GEP teacher is neither of the class's: as its first principal
// teacher when it has none, else as its second (replacing it); the warning
// "Erreur lors du traitement d'affectation des professeurs principaux" at the first failure, which
// stops the walk.
IPtr<IErreurStatut> TraiterProfPrincipauxSTSWEB(sts::TImportExport& AMoteur);

// The display workgroup whose current display a correspondences' run reloads.
inline constexpr const char* IDGroupeGEPSTSWEB = "GEP";
// The column of the groups' contract, which a build for a private establishment shows in the groups' lists.
inline constexpr const char* ColonneContratDesGroupes = "ColGroupeContrat";

class TBaseXiZYV;

// The courses of the services in one batch of the resources' marks, then every resource marked to be
// updated, the statistics cleared and the class-subject relations brought up to date.
void GenererCoursMarques(TBaseXiZYV& ABase, sts::TImportExport& AMoteur);
// When the base's main establishment is private: the groups' contract column shown in the display and
// the printing lists of groups.
void AfficherContratsDesGroupesSiPrive(TBaseXiZYV& ABase);

// The summary of a teachers' services import: the count of the teachers extracted when any, then the
// created and the updated ones for the options asked, singular and plural as counted.
std::string MessageImportVSEnseignants(uint8_t AOptionsImport, size_t ANbImportes, size_t ANbMisAJour);

}  // namespace nv
