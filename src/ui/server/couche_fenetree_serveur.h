// What the server's windows give the graphical application (app/application_client_serveur_graphique.h):
// the hint manager, the hints' installation, the form assistant and whether the main window is the
// active one, as one `TCoucheFenetree` that the windowed program installs (`CoucheFenetreeServeur`).
//
// - The hint manager (ui/controls/dialogs/gestion_hint.h) is made counted (`THintManagerServeur`),
//   since the application holds it as an interface from its initialisation to its end. Its
//   installation: balloon hints by default (`TNvHintBulle`), rounded white ones for the string lists
//   (`TZyVStringList` to `TNvHintArrondiBlanc`), shown for every control of the application.
// - The form assistant (`TMonsieurFiche`, `IMonsieurFiche`): the program's formatted messages by
//   identifier, each a title and a text (`DefinirMessage`); showing one is an information box under
//   its title (the skinned message routine, messages.h); an empty or unknown identifier shows nothing
//   and has an empty title. The help of an identifier is its message.
// - The main window is active when it exists (fenetre_principale.h) and is the application's active
//   window.
//
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/application_client_serveur_graphique.h"
#include "core/objet_interfacable.h"
#include "ui/controls/dialogs/gestion_hint.h"
#include "ui/controls/skins/monsieur_fiche.h"

namespace nv {

// The hint manager as the application holds it.
struct IHintManagerServeur : virtual IInterface {
  static constexpr TGUID IID = Guid("{3F0E5A71-6C2D-4B8E-9A14-D7C2B5E80F36}");
  virtual THintManager& Manager() = 0;
};

class THintManagerServeur : public TObjetInterfacable, public virtual IHintManagerServeur {
  NV_CLASSE(THintManagerServeur, TObjetInterfacable)
 public:
  THintManagerServeur() : TObjetInterfacable(true), FManager(std::make_unique<THintManager>()) {}
  THintManager& Manager() override { return *FManager; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::unique_ptr<THintManager> FManager;
};

// The hints of the server's windows installed over that manager (nothing for another object).
void PreparerHintsServeur(IInterface* AHintManager);

class TMonsieurFiche : public TObjetInterfacable, public virtual IMonsieurFiche {
  NV_CLASSE(TMonsieurFiche, TObjetInterfacable)
 public:
  TMonsieurFiche() : TObjetInterfacable(true) {}

  // Records (or replaces) the message of that identifier.
  void DefinirMessage(const std::string& AIdentifiant, std::string ATitre, std::string ATexte);

  void AfficherMessageFormate(const std::string& AIdentifiant) override;
  std::string TitreMessageFormate(const std::string& AIdentifiant) override;
  void AfficherAide(const std::string& AIdentifiant) override { AfficherMessageFormate(AIdentifiant); }
  std::string TitreAide(const std::string& AIdentifiant) override { return TitreMessageFormate(AIdentifiant); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  struct TMessage {
    std::string Titre;
    std::string Texte;
  };
  std::map<std::string, TMessage> FMessages;
};

// The main window exists and is the application's active window.
bool FenetrePrincipaleServeurActive();

// The makers and hooks above, the form assistant under IMonsieurFiche.
TCoucheFenetree CoucheFenetreeServeur();

}  // namespace nv
