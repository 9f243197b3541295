// What the server's windows give the graphical application (see couche_fenetree_serveur.h).
#include "ui/server/couche_fenetree_serveur.h"

#include <QApplication>

#include "ui/controls/dialogs/fenetres_hint.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/server/fenetre_principale.h"

namespace nv {

// The object's own interface is tried first, then those of the base class; `TMonsieurFiche`
// follows the same pattern.
bool THintManagerServeur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IHintManagerServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// The manager arrives as a plain interface, so it is asked for `IHintManagerServeur` before its
// `THintManager` can be reached. The default hint and the string lists' exception are set before
// `Installer` puts the manager into service.
void PreparerHintsServeur(IInterface* AHintManager) {
  IPtr<IHintManagerServeur> hints = Supports<IHintManagerServeur>(AHintManager);
  if (!hints) return;
  THintManager& manager = hints->Manager();
  manager.SetDefautTypeHint(TNvHintBulle::Classe());
  manager.AjouterAssociationClasseHint<TZyVStringList>(TNvHintArrondiBlanc::Classe());
  manager.Installer();
}

// Recording an identifier again replaces both its title and its text.
void TMonsieurFiche::DefinirMessage(const std::string& AIdentifiant, std::string ATitre, std::string ATexte) {
  FMessages[AIdentifiant] = {std::move(ATitre), std::move(ATexte)};
}

// An empty identifier shows nothing, even if a message was recorded under it.
void TMonsieurFiche::AfficherMessageFormate(const std::string& AIdentifiant) {
  const auto trouve = FMessages.find(AIdentifiant);
  if (AIdentifiant.empty() || trouve == FMessages.end()) return;
  AfficherMessageSkinne(true, trouve->second.Texte, trouve->second.Titre, TZyVMsgDlgType::MDTInformation,
                        TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBOK});
}

std::string TMonsieurFiche::TitreMessageFormate(const std::string& AIdentifiant) {
  const auto trouve = FMessages.find(AIdentifiant);
  return trouve == FMessages.end() ? std::string() : trouve->second.Titre;
}

bool TMonsieurFiche::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IMonsieurFiche>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// `qApp` is tested because this can be asked when no Qt application exists.
bool FenetrePrincipaleServeurActive() {
  QWidget* fenetre = FenetrePrincipale();
  return fenetre && qApp && QApplication::activeWindow() == fenetre;
}

// Nothing is created here: the two makers build a new object each time they are called. Each
// passes through its specific interface before becoming an `IInterface`, and
// `IdentiteMonsieurFiche` names the one to ask the assistant for.
TCoucheFenetree CoucheFenetreeServeur() {
  TCoucheFenetree couche;
  couche.CreerHintManager = [] { return IPtr<IInterface>(IPtr<IHintManagerServeur>(Creer<THintManagerServeur>())); };
  couche.InstallerHints = PreparerHintsServeur;
  couche.CreerMonsieurFiche = [] { return IPtr<IInterface>(IPtr<IMonsieurFiche>(Creer<TMonsieurFiche>())); };
  couche.IdentiteMonsieurFiche = IMonsieurFiche::IID;
  couche.FenetrePrincipaleActive = FenetrePrincipaleServeurActive;
  return couche;
}

}  // namespace nv
