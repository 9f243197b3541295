// The windows of the archive commands (see dialogues_archivage.h).
#include "ui/server/dialogues_archivage.h"

#include <exception>
#include <filesystem>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/textes_traduits.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/dialogs/patience.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

// The part before the bar is the label the user sees, the part after it is the pattern that
// selects the files.
std::string FiltreArchivesZip() {
  return TexteTraduitOuDefaut(CleFichiersArchives, TexteFichiersArchives) + " (*.ZIP)|*.ZIP";
}
std::string FiltreBasesZyv() { return TexteTraduitOuDefaut(CleFichiersBases, TexteFichiersBases) + " (*.zyv)|*.zyv"; }

// The file an open or save dialog chose; empty when cancelled.
std::string ChoisirFichierArchivage(bool AEnregistrer, const std::string& AFiltre, const std::string& AExtension,
                                    const std::string& ANomPropose, const std::string& ADossier,
                                    const std::string& ATitre) {
  // Only the file name goes into the dialog's name field; callers pass the folder apart. With
  // "bases/ecole.zyv" the name is "ecole.zyv", and DossierDuNom gives "bases".
  std::string nom = ANomPropose.empty() ? std::string() : fs::path(ANomPropose).filename().string();
  const bool choisi = AEnregistrer
                          ? TNvDialogueFichiers::ChoisirFichierPourSauvegarde(nom, AFiltre, AExtension, ADossier,
                                                                              ATitre, {}, {TOpenOption::ofEnableSizing})
                          : TNvDialogueFichiers::ChoisirFichier(nom, AFiltre, AExtension, ADossier, ATitre, {}, {});
  // The dialog works on nom in place, so the proposed name may still be in it after a cancel.
  // Testing choisi keeps that name from being taken for a choice.
  return choisi ? nom : std::string();
}

// Empty for an empty name and also for a bare file name such as "ecole.zyv", which has no parent
// folder.
std::string DossierDuNom(const std::string& ANom) {
  return ANom.empty() ? std::string() : fs::path(ANom).parent_path().string();
}

}  // namespace

std::string TDialoguesArchivageFenetres::ChoisirBaseAArchiver(const std::string& ANomPropose) {
  return ChoisirFichierArchivage(false, FiltreBasesZyv(), "zyv", ANomPropose, DossierDuNom(ANomPropose),
                                 TexteTraduitOuDefaut(CleChoixBaseArchiver, TexteChoixBaseArchiver));
}

std::string TDialoguesArchivageFenetres::ChoisirArchiveACreer(const std::string& ANomPropose) {
  return ChoisirFichierArchivage(true, FiltreArchivesZip(), "zip", ANomPropose, DossierDuNom(ANomPropose),
                                 TexteTraduitOuDefaut(CleChoixRepertoire, TexteChoixRepertoire));
}

// Takes a folder rather than a proposed name, so the name field starts empty and the folder is
// used as it is.
std::string TDialoguesArchivageFenetres::ChoisirArchiveARestaurer(const std::string& ADossier) {
  return ChoisirFichierArchivage(false, FiltreArchivesZip(), "zip", std::string(), ADossier,
                                 TexteTraduitOuDefaut(CleChoixArchiveRecuperer, TexteChoixArchiveRecuperer));
}

std::string TDialoguesArchivageFenetres::ChoisirBaseCible(const std::string& ANomPropose) {
  return ChoisirFichierArchivage(true, FiltreBasesZyv(), "zyv", ANomPropose, DossierDuNom(ANomPropose),
                                 TexteTraduitOuDefaut(CleChoixRepDecompacter, TexteChoixRepDecompacter));
}

bool TDialoguesArchivageFenetres::Confirmer(const std::string& AQuestion) {
  // Only Yes confirms; every other result of the box counts as a refusal.
  return AfficherMessageSkinne(true, AQuestion, std::string(), TZyVMsgDlgType::MDTConfirmation,
                               {TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo}) == mrYes;
}

IPtr<IProgression> TDialoguesArchivageFenetres::CreerAttente() {
  IPtr<IProgression> attente;
  CreerPatienceSkinnee(TexteTraitementEnCours, {NvPOPourcentageProgression}, false, attente);
  return attente;
}

// The first argument selects the direction: 1 archives, 0 restores as in RestaurerArchiveFenetre.
// The name the call may fill is of no use after an archiving and is dropped.
bool ArchiverBaseFenetre(IDialoguesArchivage& ADialogues) {
  std::string nom;
  return ArchiverOuDecompacterBase(1, nom, ADialogues, NetBaseDeRang(RangBaseCourante()));
}

std::string RestaurerArchiveFenetre(IDialoguesArchivage& ADialogues) {
  std::string nom;
  try {
    // A false result ends the restore without a message, as nothing was restored and no error was
    // raised.
    if (!ArchiverOuDecompacterBase(0, nom, ADialogues, NetBaseDeRang(RangBaseCourante()))) return std::string();
  } catch (const std::exception& e) {
    // A failure arrives as an exception; its text is shown here and the empty answer tells the
    // caller that no base was restored, so the exception does not reach the menu.
    AfficherMessageOperateur(std::string(), e.what(), TypeMessageOperateur::Erreur);
    return std::string();
  }
  IPtr<IChangementBaseServeur> changement =
      Supports<IChangementBaseServeur>(TSingletonDictionnaireExtensions::GetExtension(IChangementBaseServeur::IID));
  // The served base changes only after a successful restore with a known name. Without a
  // registered service the base is restored on disk but not loaded, and its name is still
  // answered.
  if (changement && !nom.empty()) changement->ChangerBase(nom, nom);
  return nom;
}

}  // namespace nv
