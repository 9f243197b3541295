// The display tree of the server's main window and what its state displays read of the server.
//
// The four workgroups, each with its tabs and displays (identifiers, then names):
//   - "BASE" (Base): tab "ETAT", display "BASEOUVERTE": the open base, its file and its state;
//   - "SERVEURACTIF" (Utilisateurs connectés): tab "UTILISATEURS", display "SERVEURACTIFLISTEUTILISATEURS":
//     the connected users;
//   - "RESEAU" (Réseau): tab "CONNEXION", display "PARAMCONNEXLISTE" (the connection parameters); tab
//     "SECURITE", displays "PARAMSECUADRESSE" (the security settings) and "PARAMSECUCONNEX" (the
//     security control panel);
//   - "TACHES" (Tâches): tab "TACHES", display "TACHESSERVEUR": what the server runs.
// `AjouterGroupesServeur` adds to a tree those of the four it does not hold yet (a workgroup is known by
// its identifier), in this order, after the tree's own; `TGroupesDeTravailServeur` is the engine's
// workgroups built that way (its `Init`), for a program that gives the display engine its tree.
//
// The lines of the state displays, read at each refresh:
//   - the base (`LignesEtatBase`): its file, or that none is open; whether the component serves it (the
//     name it gives its clients); whether the server listens; the exclusive mode's holder;
//   - the server's work (`LignesTachesServeur`): the TCP port listened on, the UDP presence port, the
//     base served, the exclusive mode's holder, and the periodic backup task of the open base (on or
//     off, its period, its next run) when the program registered one.
// `TPanneauLignes` shows such lines, one label each, refreshed on demand and every second while shown.
//
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "serveur/composant_serveur.h"
#include "ui/display/objets_affichage.h"

namespace nv {

inline constexpr const char* IDGroupeBase = "BASE";
inline constexpr const char* IDOngletBase = "ETAT";
inline constexpr const char* IDAffichageBase = "BASEOUVERTE";
inline constexpr const char* IDGroupeServeurActif = "SERVEURACTIF";
inline constexpr const char* IDOngletUtilisateurs = "UTILISATEURS";
inline constexpr const char* IDAffichageUtilisateurs = "SERVEURACTIFLISTEUTILISATEURS";
inline constexpr const char* IDGroupeReseau = "RESEAU";
inline constexpr const char* IDOngletConnexion = "CONNEXION";
inline constexpr const char* IDAffichageConnexions = "PARAMCONNEXLISTE";
inline constexpr const char* IDOngletSecurite = "SECURITE";
inline constexpr const char* IDAffichageSecuGestion = "PARAMSECUADRESSE";
inline constexpr const char* IDAffichageSecuControle = "PARAMSECUCONNEX";
inline constexpr const char* IDGroupeTaches = "TACHES";
inline constexpr const char* IDOngletTaches = "TACHES";
inline constexpr const char* IDAffichageTaches = "TACHESSERVEUR";

// Adds the server's workgroups the tree lacks.
void AjouterGroupesServeur(TCollectionAffichage& AGroupes);

class TGroupesDeTravailServeur : public TNvGroupesDeTravail {
  NV_CLASSE(TGroupesDeTravailServeur, TNvGroupesDeTravail)
 public:
  using TNvGroupesDeTravail::TNvGroupesDeTravail;
  void Init() override { AjouterGroupesServeur(*this); }
};

// The composition of the server's main window.
class TCompositionAffichageServeur : public TNvCompositionAffichage {
  NV_CLASSE(TCompositionAffichageServeur, TNvCompositionAffichage)
 public:
  static constexpr int32_t Genre = 1;
  int32_t GenreComposition() const override { return Genre; }
};

// The holder of the exclusive mode: "aucun", "l'opérateur", "la connexion N".
std::string DetenteurModeExclusif(TNvServeur& AServeur);
// ANomFichierBase: the open base's file, empty when none.
std::vector<std::string> LignesEtatBase(TNvServeur& AServeur, const std::string& ANomFichierBase);
std::vector<std::string> LignesTachesServeur(TNvServeur& AServeur);

class TPanneauLignes : public QWidget {
 public:
  using TLignes = std::function<std::vector<std::string>()>;
  explicit TPanneauLignes(TLignes ALignes, QWidget* AParent = nullptr);

  void Actualiser();
  // The texts shown, in order.
  std::vector<std::string> Textes() const;

 protected:
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;

 private:
  TLignes FLignes;
  QVBoxLayout* FColonne;
  std::vector<QLabel*> FLabels;
  QTimer FTimer;
};

}  // namespace nv
