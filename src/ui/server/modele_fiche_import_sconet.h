// The SCONET import window's model (`TModeleFicheImportSconet`), without Qt: the seven rows of the BEE
// file kinds over the base's file objects (not owned), the files the operator chooses (XML, or a zip
// archive holding exactly one XML entry, unpacked into a new folder of the temporary folder that the
// base deletes after loading), their heads read for the root, the UAJ and the export date, the check
// that the files agree (UAJ compared in capitals, dates equal), the import options, and OK handing the
// option word to the run the opener gives.
//
// Archives: unpacked by `DecompresserFichierZipSconet` (exchange/national/zip_sconet.h); one it refuses
// is shown as a corrupt archive, and its folder removed.
//
// Ownership: the window owns its model; the base and its file list outlive it. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/national/base_sconet.h"
#include "exchange/national/import_sconet.h"
#include "exchange/national/zip_sconet.h"

namespace nv {

inline constexpr const char* MsgSconetResponsablesSansAdresse =
    "Le fichier des responsables doit comporter les adresses.";
inline constexpr const char* MsgSconetMemeEtablissement = "Les fichiers doivent concerner le même établissement.";
inline constexpr const char* MsgSconetMemeDate = "La date d'export des fichiers doit être identique.";
inline constexpr const char* MsgSconetElevesObligatoires = "Le format xml contenant les élèves est obligatoire";
inline constexpr const char* TitreSconetImportImpossible = "Import impossible !";
inline constexpr const char* MsgSconetXMLNonValide = "Fichier XML non valide";
inline constexpr const char* MsgSconetZipCorrompu = "Fichier zip corrompu.";
inline constexpr const char* TitreSconetTraitementImpossible = "Traitement impossible";
inline constexpr const char* TitreSconetTraitementImpossibleFermeture = "Traitement Impossible";
inline constexpr const char* TitreSconetFichiersIncorrects = "Fichiers incorrects";
inline constexpr const char* MsgSconetFichierAbsent = "Le fichier %s n'existe pas !";
inline constexpr const char* MsgSconetResponsablesSansEleves =
    "L'import des responsables nécessite le fichier contenant le format élèves";

// The option word's bits the window sets: those of the run (import_sconet.h), the groups' one by the
// window's name.
inline constexpr uint16_t OptionSconetAvecGroupes = OptionSconetAppartenancesGroupes;

inline constexpr size_t NombreLignesSconet = 7;

// The folders the window's file list showed, for its "previous folder" button: each change of folder is
// recorded unless it is the button's own move back; a folder equal to the last one recorded is not
// recorded twice. The button goes back with two folders recorded or more.
class THistoriqueDossiersSconet {
 public:
  void Changer(const std::string& ADossier);
  bool PrecedentActif() const { return FDossiers.size() >= 2; }
  // The last folder dropped, the one before it answered (empty when there is none); the move to it
  // the list then makes is not recorded.
  std::string Precedent();
  const std::vector<std::string>& Dossiers() const { return FDossiers; }

 private:
  std::vector<std::string> FDossiers;
  bool FPasPourHistory = false;
};

// The view styles of the window's file list, in the order of its view menu.
enum class TypeStyleVueSconet : uint8_t { Mosaiques, Icones, Liste, Details };
// The caption of a style's item in the view menu.
const char* LibelleStyleVueSconet(TypeStyleVueSconet AStyle);

class TModeleFicheImportSconet {
 public:
  // The run given by the opener: OK hands it the option word (the base's file objects hold the files).
  using TypeLancement = std::function<void(uint16_t AOptionsImportGEP)>;
  using TypeMessage = std::function<void(const std::string& ATexte, const std::string& ATitre)>;

  // AMAJCodifications: the codification update before exporting the pupils, else the file import.
  TModeleFicheImportSconet(TBaseDbXMLSconet& ABase, std::vector<UniqueObjet<TFichierXML>>& AListeDesFichiers,
                           bool AMAJCodifications, uint16_t AOptionsImportGEP, bool ABaseAvecEleves,
                           TypeLancement ALancement = {});

  TypeMessage Message;
  std::function<void(double)> Progression;

  bool MAJCodifications() const { return FMAJCodifications; }
  uint16_t OptionsImportGEP() const { return FOptions; }
  std::string Titre() const;
  std::string TexteBoutonCharger() const;

  // The file object of exactly the row's class (rows 1 to 7), none elsewhere or when absent.
  TFichierXMLSconet* FichierDeLigne(size_t ALigne) const;
  static const TClasse* ClasseDeLigne(size_t ALigne);

  // The chosen paths, in their order.
  void ChoisirFichiers(const std::vector<std::string>& AChemins);
  // The row's file no longer chosen (only a chosen one): true when it was cleared.
  bool SupprimerLigne(size_t ALigne);
  void Reinitialiser();

  // Options (file import only).
  void SetImporter(bool AValeur);
  void SetMettreAJour(bool AValeur);
  void SetAvecGroupes(bool AValeur);
  bool Importer() const { return FOptions & OptionSconetImporterEleves; }
  bool MettreAJour() const { return FOptions & OptionSconetMettreAJourEleves; }
  bool AvecGroupes() const { return FOptions & OptionSconetAvecGroupes; }
  bool AvecGroupesActif() const { return FOptions & (OptionSconetImporterEleves | OptionSconetMettreAJourEleves); }
  bool MettreAJourActif() const { return FBaseAvecEleves; }

  // The check of the chosen files; AMessage receives its texts when given.
  void VerifierCoherence(std::string* AMessage = nullptr);
  bool UAJIncoherents() const { return FIncoherence & 1; }
  bool DatesIncoherentes() const { return FIncoherence & 2; }
  bool BoutonChargerActif() const { return FBoutonCharger; }
  bool BoutonReinitActif() const { return FBoutonReinit; }

  // The cells of a row: the chosen file's name, its date (short format) and UAJ.
  std::string NomFichier(size_t ALigne) const;
  std::string DateExport(size_t ALigne) const;
  std::string UAJ(size_t ALigne) const;
  bool AImporter(size_t ALigne) const;
  // Row 2's data cell: black (0), red (1: responsibles without pupils), grey (2).
  int32_t EtatResponsables() const;

  // OK: false (the window stays) without pupils or when a chosen file is gone, with the messages.
  bool Valider();

 private:
  void Message_(const std::string& ATexte, const std::string& ATitre) const;
  bool Decompresser(const std::string& AArchive, std::string& AXML);

  TBaseDbXMLSconet& FBase;
  std::vector<UniqueObjet<TFichierXML>>& FListeDesFichiers;
  bool FMAJCodifications;
  uint16_t FOptions;
  bool FBaseAvecEleves;
  TypeLancement FLancement;
  uint8_t FIncoherence = 0;
  bool FBoutonCharger = false;
  bool FBoutonReinit = false;
};

}  // namespace nv
