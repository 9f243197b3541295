// The security control panel (`TFrameParamSecuControle`): the client addresses the blacklist saw
// recently, with their state and number of suspensions, and the recent saturations of the presence
// limiter; an entry on a blacklisted row's state cell releases the address by hand.
//
// `TVueParamSecuControle` holds the rules: `Actualiser` reads the surveillance text of the security
// settings (net/transport/parametre_securite.h: "name?value?" pairs, items of a value separated by ";"),
// an address record being five items (state, dotted address, time, number of suspensions, points,
// the last skipped) and a saturation one item (short date, a blank, long time). The level texts follow
// the level in force, changed only when a refresh finds a new one. The address rows follow the chosen
// sort: 1 time (latest first), 2 address, 3 blacklisted first, 4 most suspensions first; another choice
// falls back to 1; equal rows keep the order of the text (oldest first). Saturations are shown latest
// first.
// Sound behaviour chosen here: an item that does not convert gives an empty cell (zero) instead of
// raising out of a refresh that the server's events drive; an address that does not parse gives an
// empty address cell.
//
// `TFrameParamSecuControle` is the Qt form: two skinned lists (the addresses with a sort cursor, the
// saturations) whose cells are drawn from the view's rows, and a refresh button; it refreshes on the
// server event "ES_OnChangementClientsConnectes" when given the server's publisher (none: on demand).
// Messages go to the operator dialogs (`IDialoguesOperateur`).
//
// Ownership: the settings and the publisher are borrowed and outlive the panel. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "net/transport/parametre_securite.h"
#include "net/transport/publisher_serveur.h"
#include "ui/controls/lists/nv_skin_liste.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace nv {

inline constexpr const char* MsgAccesRendu = "L'accès à la base pour cet utilisateur est de nouveau rendu possible";

struct TypePointeurAffichageIPPosteConnecte {
  TDateTime Heure = 0;
  uint32_t IP_1 = 0, IP_2 = 0, IP_3 = 0, IP_4 = 0;
  bool EnBlackListe = false;
  uint32_t NombreSuspension = 0;
};

enum TypeColonneIPPosteConnecte : uint32_t {
  ColPosteconnecteHeure = 1,
  ColPosteconnecteIP = 2,
  ColPosteconnecteEtat = 3,
  ColPosteconnecteNbSusp = 4
};

// The addresses' columns: their names in the list and the keys of their translated titles.
inline constexpr const char* NomsColonnesAdresses[4] = {"Heure", "IP", "Etat", "NbSuspensions"};
inline constexpr const char* TitresColonnesAdresses[4] = {
    "FichePanneauControleSecuriteClientServeurHeure", "FichePanneauControleSecuriteClientServeurIP",
    "FichePanneauControleSecuriteClientServeurEtat", "FichePanneauControleSecuriteClientServeurNbSuspensions"};

class TVueParamSecuControle {
 public:
  explicit TVueParamSecuControle(TParametreSecuriteClientServeur& AParametres);

  void Actualiser();
  // The sort index of a column (1 to 4); any other value gives 1.
  void Trier(uint32_t AColonne);
  uint32_t ColonneTrieIPPosteConnecte() const { return FColonneTri; }

  uint32_t NiveauSecurite() const { return FNiveauSecurite; }
  const std::string& TexteRappelNiveau() const { return FTexteRappel; }
  const std::string& TitreDernieresConnexions() const { return FTitreConnexions; }

  // The address rows in the sorted order, the saturations latest first.
  const std::vector<TypePointeurAffichageIPPosteConnecte>& Adresses() const { return FAdresses; }
  const std::vector<TDateTime>& Saturations() const { return FSaturations; }

  // The cells' texts.
  static std::string TexteHeure(const TypePointeurAffichageIPPosteConnecte& AR);
  static std::string TexteIP(const TypePointeurAffichageIPPosteConnecte& AR);
  static std::string TexteEtat(const TypePointeurAffichageIPPosteConnecte& AR) { return AR.EnBlackListe ? "S" : ""; }
  static std::string TexteNbSusp(const TypePointeurAffichageIPPosteConnecte& AR);
  static std::string TexteDateSaturation(TDateTime AD);
  static std::string TexteHeureSaturation(TDateTime AD);

  // The manual release of the address of a row (from 0): the message when it was blacklisted, then a
  // refresh in every case.
  void LibererLigne(size_t ARang);

 private:
  void Trier();

  TParametreSecuriteClientServeur& FParametres;
  uint32_t FNiveauSecurite = 0;
  uint32_t FColonneTri = ColPosteconnecteHeure;
  std::string FTexteRappel, FTitreConnexions;
  std::string ListeDateHeureSaturation, ListeIPPosteConnecte;
  // The records in the order of the text (oldest first), and sorted.
  std::vector<TypePointeurAffichageIPPosteConnecte> FAdressesLues;
  std::vector<TypePointeurAffichageIPPosteConnecte> FAdresses;
  std::vector<TDateTime> FSaturations;
};

class TFrameParamSecuControle : public QWidget {
 public:
  // APublisher may be nil.
  TFrameParamSecuControle(TParametreSecuriteClientServeur& AParametres, TPublisherServeur* APublisher,
                          QWidget* AParent = nullptr);
  ~TFrameParamSecuControle() override;

  TVueParamSecuControle& Vue() { return FVue; }
  void Actualiser();

  // What a cell of the addresses' list (column from 0, row of the view from 0) shows.
  struct TCellule {
    std::string Texte;
    bool Centre = false;
    TColor Fond = clWhite;
    TColor Police = clBlack;
  };
  TCellule CelluleAdresse(int32_t AColonne, size_t ARang) const;
  std::string TexteCelluleSaturation(int32_t AColonne, size_t ARang) const;

  QLabel* PanelTitreDernieresConnexions;
  QLabel* LabelIPPosteConnecte;
  TNvSkinListe* ZyVSortedStringListIPPosteConnecte;
  QLabel* LabelRappelNiveauSecurite;
  QLabel* PanelTitreDernieresSaturations;
  TNvSkinListe* ZyVStringListSaturation;
  QPushButton* ZyVSpeedButtonRafraichir;

 private:
  // The columns of the connected addresses' list: their titles, cells and hints, the release of an
  // address from its state cell, the sort by a column.
  void DefinirColonnesAdresses();
  // The columns of the saturations' list: date and time.
  void DefinirColonnesSaturations();
  void SurChangementClients(TPublisher*, std::span<const std::string>, void*) { Actualiser(); }
  void Remplir();

  TVueParamSecuControle FVue;
  TPublisherServeur* FPublisher;
};

}  // namespace nv
