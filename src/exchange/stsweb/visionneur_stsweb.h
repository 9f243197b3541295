// The viewer of an STS-Web file (`TVisionneurSTSWeb`): a file received from STS-Web (root "STS_EDT") or a
// file of the export (root "EDT_STS"), transformed by the two stylesheets of its kind read from "xslt"
// beside the program (a data page and a menu) into "donnees.html" and "menu.html" of the user's
// writable data folder ("ZYV/xslt" under $XDG_DATA_HOME, else ~/.local/share), then the menu page handed
// to the desktop's opener. For an export file the import file it was built from may be associated: its
// path reaches the stylesheets as the quoted parameter "nomDocumentImportAssocie", never by editing them.
//
// The documents are read without network, entity substitution or DTD loading; the transforms may read
// files (the associated one) but never write a file, create a folder or use the network (libxslt's
// security preferences); the stylesheets escape every text they copy. A viewing reads its document once
// for its two pages, and each page's text is written straight from its result, the document gone by then:
// the memory a viewing takes from the system is the document's and the largest result's, no more.
//
// `TModeleVisionneurSTSWeb` is the dialog's model: its two paths, the association box, and the rules of
// the option group, the association button, the red warning and the view button.
//
// Threads: the caller's (the main thread).
#pragma once

#include <functional>
#include <string>

#include "app/erreur_statut.h"

namespace nv {

inline constexpr const char* RacineFichierImportSTS = "STS_EDT";
inline constexpr const char* ParametreDocumentImportAssocie = "nomDocumentImportAssocie";
inline constexpr const char* MsgErreurDialogueVisionneur = "Erreur dans la boite de dialogue visionneur STSWEB";
inline constexpr const char* MsgErreurChargementDocument = "Erreur lors chargement du document %s";
inline constexpr const char* MsgErreurOuvertureFichier = "Erreur à l'ouverture du fichier";
inline constexpr const char* MsgDocumentSansParent = "Le documentXML n'as pas de parent.";
inline constexpr const char* MsgErreurTransformation = "La transformation avec %s a engendrer l'erreur : %s";
inline constexpr const char* MsgPasDExplorateur = "Il n'y a pas d'explorateur Web Par Défaut";
inline constexpr const char* MsgCommandeNavigateur = "La commande %s ne parvient pas à s'executer";

// The folder of the pages (created when missing), with its trailing delimiter.
std::string DossierPagesVisionneurSTSWeb();
// The folder of the stylesheets, with its trailing delimiter.
std::string DossierFeuillesVisionneurSTSWeb();

class TVisionneurSTSWeb {
 public:
  // The choice of the dialog: false when it was not confirmed.
  using TDialogue = std::function<bool(TVisionneurSTSWeb&)>;
  // Opens a page's file (one argument, no command line); false when it cannot.
  using TOuvreur = std::function<bool(const std::string& AChemin)>;

  // True exactly when the file loads and its root element is named "STS_EDT" (case-sensitive); an
  // empty name false without error, a file that does not load false with its error.
  static bool isFichierImport(const std::string& ANomFichier, IPtr<IErreurStatut>& AErreur);

  // Runs the dialog; not confirmed: the dialog's error status and nothing written; otherwise, when a
  // document was chosen, the viewing's status.
  void VisionnerDocumentSTSWeb(const TDialogue& ADialogue, const TOuvreur& AOuvreur, IPtr<IErreurStatut>& AErreur);
  // Writes the two pages of FFichierAVisionner; then, without error and with an opener, opens the menu.
  IPtr<IErreurStatut> Visionner(const TOuvreur& AOuvreur);

  // The HTML of one transform of the document by the stylesheet (the association as its parameter).
  IPtr<IErreurStatut> Transformer(const std::string& ADocument, const std::string& AFeuille, std::string& AHTML) const;
  // The two pages of a viewing from one reading of the document: the data page's HTML and the menu's; the
  // status is the first error of the two transforms, the data page's first.
  IPtr<IErreurStatut> TransformerPages(const std::string& ADocument, const std::string& AFeuilleDonnees,
                                       const std::string& AFeuilleMenu, std::string& ADonnees,
                                       std::string& AMenu) const;

  std::string FFichierImportAssocie;
  std::string FFichierAVisionner;
  bool FIsFichierImport = false;
  // The pages written by the last viewing.
  std::string FPageMenu;
  std::string FPageDonnees;
};

// The dialog's model: events as the form's, states as its controls show them.
class TModeleVisionneurSTSWeb {
 public:
  TModeleVisionneurSTSWeb() { FormShow(); }
  void FormShow();
  void EditPathChange(const std::string& AChemin);
  void EditPathAssocierChange(const std::string& AChemin);
  void CheckBoxAssocierChange(bool ACoche);
  // The choice confirmed into the viewer.
  void Confirmer(TVisionneurSTSWeb& AVisionneur) const;

  const std::string& FichierChoisi() const { return FFichier; }
  const std::string& FichierAssociationChoisi() const { return FFichierAssocie; }
  bool IsFichierImport() const { return FIsFichierImport; }
  bool OptionVisible() const { return FOptionVisible; }
  bool AssocierCoche() const { return FAssocierCoche; }
  bool ParcourirAssocierActif() const { return FParcourirAssocierActif; }
  bool VerificationVisible() const { return FVerificationVisible; }
  bool VisionnerActif() const { return FVisionnerActif; }

 private:
  void MettreAJourBoutonVisionner();
  std::string FFichier;
  std::string FFichierAssocie;
  bool FIsFichierImport = false;
  bool FOptionVisible = false;
  bool FAssocierCoche = false;
  bool FParcourirAssocierActif = false;
  bool FVerificationVisible = false;
  bool FVisionnerActif = false;
};

}  // namespace nv
