// The display tree of the server's main window and its state displays (see affichages_serveur.h).
#include "ui/server/affichages_serveur.h"

#include <cmath>

#include "app/taches_planifiees.h"
#include "core/date_heure.h"
#include "kernel/verrouillage_base.h"

namespace nv {

namespace {

struct TDefinitionAffichage {
  const char* ID;
  const char* Nom;
};

struct TDefinitionOnglet {
  const char* ID;
  const char* Nom;
  std::vector<TDefinitionAffichage> Affichages;
};

struct TDefinitionGroupe {
  const char* ID;
  const char* Nom;
  std::vector<TDefinitionOnglet> Onglets;
};

// Built once, at the first call. The order of the entries is the order in which workgroups, tabs
// and displays are added to the tree.
const std::vector<TDefinitionGroupe>& GroupesServeur() {
  static const std::vector<TDefinitionGroupe> groupes = {
      {IDGroupeBase, "Base", {{IDOngletBase, "Base ouverte", {{IDAffichageBase, "Base ouverte"}}}}},
      {IDGroupeServeurActif,
       "Utilisateurs connectés",
       {{IDOngletUtilisateurs, "Utilisateurs connectés", {{IDAffichageUtilisateurs, "Utilisateurs connectés"}}}}},
      {IDGroupeReseau,
       "Réseau",
       {{IDOngletConnexion, "Connexion", {{IDAffichageConnexions, "Paramètres de connexion"}}},
        {IDOngletSecurite,
         "Sécurité",
         {{IDAffichageSecuGestion, "Paramètres de sécurité"}, {IDAffichageSecuControle, "Contrôle de la sécurité"}}}}},
      {IDGroupeTaches, "Tâches", {{IDOngletTaches, "Tâches du serveur", {{IDAffichageTaches, "Tâches du serveur"}}}}},
  };
  return groupes;
}

// Port 0 stands for no port and is shown as "aucun".
std::string Port(uint16_t APort) { return APort ? std::to_string(APort) : std::string("aucun"); }

// The periodic backup task's line; empty when the program registered none.
std::string LigneSauvegarde() {
  // Each step passes a null on to the next, so a missing extension, a missing backup task or an
  // unsupported interface all end in the same empty line.
  IPtr<ITachesAutoZYV> taches = GetExtensionTachesAutoZYV();
  IPtr<ITacheBackup> backup = taches ? taches->GetTachePlanifieeBackup() : nullptr;
  IPtr<ITachePlanifiee> tache = backup ? Supports<ITachePlanifiee>(backup) : nullptr;
  if (!tache) return {};
  if (!tache->GetActive()) return "Sauvegarde périodique : arrêtée";
  std::string ligne = "Sauvegarde périodique : active, toutes les " +
                      std::to_string(tache->GetPeriode().EnEntier(TypeDuree::UnitesMinutes)) + " min";
  TDateTime prochaine = 0;
  // varies: the backup task is the program's; its next run is known to the scheduled tasks' class only.
  if (auto* planifiee = dynamic_cast<TCustomTachePlanifiee*>(tache.get());
      planifiee && planifiee->DateEstimeeProchaineExecution(prochaine, false))
    ligne += ", prochaine le " + DateEnChaineCourte(prochaine) + " à " + HeureEnChaineLongue(prochaine);
  return ligne;
}

}  // namespace

// A workgroup already present is skipped whole, its tabs and displays included, so a second call
// adds nothing. A tree that holds only "RESEAU" receives the three others after it.
void AjouterGroupesServeur(TCollectionAffichage& AGroupes) {
  for (const TDefinitionGroupe& g : GroupesServeur()) {
    if (AGroupes.Trouver(g.ID)) continue;
    auto* groupe = AGroupes.Ajouter<TGroupeDeTravail>(g.ID);
    groupe->FNom = g.Nom;
    for (const TDefinitionOnglet& o : g.Onglets) {
      auto* onglet = groupe->FCollectionAffichageFils->Ajouter<TOnglet>(o.ID);
      onglet->FNom = o.Nom;
      for (const TDefinitionAffichage& a : o.Affichages)
        onglet->FCollectionAffichageFils->Ajouter<TAffichage>(a.ID)->FNom = a.Nom;
    }
  }
}

// The order of the tests matters: the connection number is read only once the mode is known to be
// on and not held by the operator. Number 7 gives "la connexion 7".
std::string DetenteurModeExclusif(TNvServeur& AServeur) {
  const TCommunicationTcpServeur& tcp = AServeur.Tcp();
  if (!tcp.GetModeExclusifServeur()) return "aucun";
  if (tcp.FModeExclusifOperateur) return "l'opérateur";
  return "la connexion " + std::to_string(tcp.FIdentDemandeurModeExclusif);
}

// Gives three lines without an open base and four with one. The file comes from the caller and the
// served name from the server, so a base can be open and not yet served.
std::vector<std::string> LignesEtatBase(TNvServeur& AServeur, const std::string& ANomFichierBase) {
  std::vector<std::string> lignes;
  if (ANomFichierBase.empty()) {
    lignes.push_back("Aucune base ouverte");
  } else {
    lignes.push_back("Fichier : " + ANomFichierBase);
    lignes.push_back(AServeur.NomBase().empty() ? "État : ouverte, non servie"
                                                : "État : ouverte, servie sous le nom " + AServeur.NomBase());
  }
  lignes.push_back(AServeur.Actif() ? "Serveur : à l'écoute" : "Serveur : arrêté");
  lignes.push_back("Mode exclusif : " + DetenteurModeExclusif(AServeur));
  return lignes;
}

std::vector<std::string> LignesTachesServeur(TNvServeur& AServeur) {
  std::vector<std::string> lignes;
  lignes.push_back("Port TCP écouté : " +
                   (AServeur.Actif() ? Port(AServeur.Tcp().GetPortNum()) : std::string("aucun")));
  // FPortSocket is a callable that may be unset, so it is tested here before the next line calls
  // it.
  const bool udp = AServeur.GetActifUdp() && AServeur.Udp().FPortSocket;
  lignes.push_back("Port UDP de présence : " + (udp ? Port(AServeur.Udp().FPortSocket()) : std::string("aucun")));
  lignes.push_back("Base servie : " + (AServeur.NomBase().empty() ? std::string("aucune") : AServeur.NomBase()));
  lignes.push_back("Mode exclusif : " + DetenteurModeExclusif(AServeur));
  // An empty line is left out, giving four lines without a backup task and five with one.
  if (std::string sauvegarde = LigneSauvegarde(); !sauvegarde.empty()) lignes.push_back(std::move(sauvegarde));
  return lignes;
}

// ALignes is called from this constructor, so whatever it refers to must be ready by now and must
// outlive the panel. The timer is only set up here; showEvent starts it.
TPanneauLignes::TPanneauLignes(TLignes ALignes, QWidget* AParent)
    : QWidget(AParent), FLignes(std::move(ALignes)), FColonne(new QVBoxLayout(this)) {
  // The stretch stays last in the column and keeps the lines pressed to the top.
  FColonne->addStretch(1);
  FTimer.setInterval(1000);
  connect(&FTimer, &QTimer::timeout, this, [this] { Actualiser(); });
  Actualiser();
}

// Reads the lines once, then fits the number of labels to them and reuses those that exist.
// Passing from three lines to four creates one label; the others just take their new text. Without
// a source function all labels are removed.
void TPanneauLignes::Actualiser() {
  const std::vector<std::string> lignes = FLignes ? FLignes() : std::vector<std::string>();
  while (FLabels.size() > lignes.size()) {
    // Deleting a QLabel also takes it out of its layout and parent; the pointer must leave the
    // list right after.
    delete FLabels.back();
    FLabels.pop_back();
  }
  while (FLabels.size() < lignes.size()) {
    auto* label = new QLabel(this);
    label->setObjectName(QString("Ligne_%1").arg(FLabels.size()));
    // The count before the push is the position just ahead of the stretch: with three labels, the
    // new one goes in at 3 and the stretch moves to 4.
    FColonne->insertWidget(static_cast<int>(FLabels.size()), label);
    FLabels.push_back(label);
  }
  for (size_t i = 0; i < lignes.size(); ++i) FLabels[i]->setText(QString::fromStdString(lignes[i]));
}

// Reads the labels and not the source, so the result dates from the last refresh.
std::vector<std::string> TPanneauLignes::Textes() const {
  std::vector<std::string> textes;
  for (const QLabel* label : FLabels) textes.push_back(label->text().toStdString());
  return textes;
}

// Refreshes before starting the timer, or the panel would open on old lines for up to a second.
void TPanneauLignes::showEvent(QShowEvent* AEvenement) {
  Actualiser();
  FTimer.start();
  QWidget::showEvent(AEvenement);
}

// Once hidden, the panel no longer queries its source every second.
void TPanneauLignes::hideEvent(QHideEvent* AEvenement) {
  FTimer.stop();
  QWidget::hideEvent(AEvenement);
}

}  // namespace nv
