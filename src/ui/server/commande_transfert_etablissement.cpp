// The main window's establishment transfer (commande_transfert_etablissement.h).
#include "ui/server/commande_transfert_etablissement.h"

#include <string>
#include <vector>

#include "app/application_commune.h"
#include "app/navigation_affichage.h"
#include "engine/domain/parcours_articles.h"
#include "model/timetable/base_xi_zyv.h"
#include "ui/controls/dialogs/cadre_ncheckbox.h"
#include "ui/controls/dialogs/messages.h"

namespace nv {

// Drives the merging of two establishments from the operator's side. The first function packs the
// two dialogs as callbacks, and the second hands them to the choice of the establishment kept,
// then to the transfer on the current base. The choice fills the target and the sources that the
// transfer needs, so it has to come first, and a refusal there ends the command before the
// transfer is called.
TQuestionsTransfert QuestionsTransfertFenetres(QWidget* AParent) {
  TQuestionsTransfert questions;
  questions.Choisir = [AParent](const std::string& AMessage, const std::string& ALibelle1, const std::string& ALibelle2,
                                bool& APremierCoche) {
    TNvMessage boite(EnumFamilleMessage::Confirmation, {TNvBDBouton::NvBOK, TNvBDBouton::NvBCancel},
                     TitreFusionEtablissements, ClasseCadre<TFrameNCheckBox>(), nullptr, AParent);
    INCheckBox* cadre = boite.NvMessage();
    if (!cadre) return false;
    cadre->SetTexteMessage(AMessage);
    // The boxes start opposed: with APremierCoche true the first is checked and the second is not.
    // Only the first is read back after OK, and a cancel leaves APremierCoche as the caller set
    // it.
    cadre->AjouterUneCheckBox(ALibelle1, 0, "Etablissement1", 0, APremierCoche, nullptr);
    cadre->AjouterUneCheckBox(ALibelle2, 0, "Etablissement2", 1, !APremierCoche, nullptr);
    boite.exec();
    if (boite.DernierBoutonClique() != TNvBDBouton::NvBOK) return false;
    APremierCoche = cadre->GetCheckBoxChecked("Etablissement1");
    return true;
  };
  questions.Confirmer = [](const std::string& AMessage) {
    return DemanderConfirmationOperateur(TitreFusionEtablissements, AMessage);
  };
  return questions;
}

bool TransfererEtablissementFenetre(const TQuestionsTransfert& AQuestions) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->ListeProxies()) return false;
  uint32_t cible = 0;
  std::vector<uint32_t> sources;
  if (!ChoisirEtablissementConserve(*base, AQuestions, cible, sources)) return false;
  TRapportTransfert rapport;
  const bool fait = TransfererEtablissement(*base, base->ListeProxies(), AQuestions, cible, sources, rapport);
  // Refusals are looked at apart from the result, so they are listed whether the transfer answers
  // true or false.
  if (!rapport.Echecs.empty()) {
    std::string lignes;
    for (const std::string& l : rapport.Echecs) lignes += "\r\n" + l;
    AfficherMessageOperateur(
        TitreFusionEtablissements,
        "Le transfert est incomplet : l'établissement retiré reste pour ce qui n'a pas changé." + lignes,
        TypeMessageOperateur::Alerte);
  }
  if (fait) PermuterSurAffichageParID("ZYVANNUEL", "MAT", std::string(), true);
  return fait;
}

}  // namespace nv
