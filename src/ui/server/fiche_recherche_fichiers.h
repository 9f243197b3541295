// The window of the search of base files (`TFicheRechercheFichiers`, over `TRechercheFichiers` of
// app/recherche_fichiers.h): the pattern combo box and its four items, the folder searched among the
// search roots (the mounted file systems of a device, then the user's folder, "/" first), the result list
// (name, folder, size right-aligned, date; whole rows, read-only, sorted by a click on a column), the
// status panel, "Rechercher", "Arrêter", "Ouvrir le fichier sélectionné" and "Annuler". The search runs on
// the main thread and pumps the window's events once per folder, so that "Arrêter" or a row selected stops
// it. The Delete key asks its question and removes the row only when the file went; opening hands the
// file to the change of the served base and closes the window when it took.
//
// Ownership: Qt widgets (their parent deletes them). Threads: GUI.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/recherche_fichiers.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

// The folders a search may start from: "/", the mount points of the devices (/proc/mounts), the user's
// folder; each once, in that order.
std::vector<std::string> RacinesRechercheFichiers();

class TFicheRechercheFichiers : public TNvSkinFormArrondie {
 public:
  explicit TFicheRechercheFichiers(QWidget* AOwner = nullptr, std::vector<std::string> ARacines = {});
  TRechercheFichiers& Modele() { return FModele; }
  // The model's state shown again.
  void Rafraichir();
  // The question of the Delete key and the opening of a base (replaced by the tests).
  std::function<bool(const std::string& AQuestion)> Confirmer;
  std::function<bool(const std::string& AFichier)> Ouvrir;

  QComboBox* ComboRech;
  QComboBox* Lecteur;
  QTreeWidget* ListeRecherche;
  QLabel* PanelTrouve;
  TNvbsSkinButton* Rechercher;
  TNvbsSkinButton* Arreter;
  TNvbsSkinButton* OuvrirFichier;
  TNvbsSkinButton* Annuler;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void RemplirListe();
  // The defaults of the two operations, the model's root and pump, and the controls' events.
  void Connecter(const std::string& ARacine);
  TRechercheFichiers FModele;
  bool FRemplissage = false;
};

// The main window's command: the window over the search roots.
void RechercherBasesFenetre(QWidget* AParent);

}  // namespace nv
