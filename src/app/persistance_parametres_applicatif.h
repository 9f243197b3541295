// The store of the application parameters (`TPersistanceParametresApplicatif`): one XML document whose
// element "ROOT" holds what the components that use the store write under it (options, connection
// parameters, messages waiting for users), kept in a file with the extension ".xcfg".
//
// Reading: a missing file gives a new document (the XML declaration, version 1.0 in UTF-8, then an
// empty "ROOT"); a file that cannot be read or whose root element is not "ROOT" is moved aside (the
// same name followed by ".endommage", numbered when one is already there), journalled, and a new
// document is used: nothing of it is lost. The line the program's journal gets for it, as for a
// settings file ignored at start-up, is told by `AnomalieLecture`. Writing goes to a file beside the
// target then replaces it, so a failed write leaves the previous file whole; it answers false on any
// failure.
//
// File name: the one given; when none, the program's file name with ".xcfg" in place of its extension,
// in the program's folder (the server gives the one of its data folder).
//
// Ownership: counted; owns its document. Threads: the main thread.
#pragma once

#include <string>

#include "app/controleur_etat_application.h"
#include "core/document_xml.h"

namespace nv {

inline constexpr const char* ExtensionParametresApplicatif = ".xcfg";
inline constexpr const char* NomRacineParametresApplicatif = "ROOT";
inline constexpr const char* MsgErreurLectureFichierXML = "Erreur Lecture Fichier XML";
inline constexpr const char* MsgRootInvalide = "root invalide";
inline constexpr const char* SuffixeParametresEndommages = ".endommage";
inline constexpr const char* CategorieJournalParametresApplicatif = "ParametresApplicatif";
inline constexpr const char* MsgParametresApplicatifEcartes =
    "Fichier des paramètres de l'application illisible, mis de côté";
inline constexpr const char* MsgParametresApplicatifIgnores =
    "Fichier des paramètres de l'application %s ignoré (%s) : mis de côté sous %s ; paramètres par défaut appliqués";
inline constexpr const char* MsgParametresApplicatifNonDeplaces =
    "Fichier des paramètres de l'application %s ignoré (%s) : déplacement impossible (%s) ; paramètres par défaut "
    "appliqués";

class TPersistanceParametresApplicatif : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
  NV_CLASSE(TPersistanceParametresApplicatif, TObjetInterfacable)
 public:
  explicit TPersistanceParametresApplicatif(std::string ANomFichier = std::string());

  void LireFichier() override;
  bool EcrireFichier() override;
  xmlNodePtr GetNodeRoot() override { return FDocument ? FDocument->Racine() : nullptr; }

  // The file name (the default one when none was given).
  std::string NomFichier();
  // The program's file name with ".xcfg" in place of its extension, in ADossier.
  static std::string NomFichierParDefaut(const std::string& ADossier);
  // After LireFichier, the line for the program's journal when the file was set aside; empty otherwise.
  const std::string& AnomalieLecture() const { return FAnomalieLecture; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void NouveauDocument();
  void MettreDeCote(const std::string& ARaison);

  std::string FNomFichier;
  std::unique_ptr<TDocumentXML> FDocument;
  std::string FAnomalieLecture;
};

// What the application does when it initialises: a store of that file (the default name when empty),
// read, registered in the extension registry under its interface (replacing the one registered);
// answers it. The caller removes the extension at the end.
IPtr<TPersistanceParametresApplicatif> EnregistrerPersistanceParametresApplicatif(const std::string& ANomFichier);

}  // namespace nv
