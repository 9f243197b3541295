// The security settings window (`TFrameParamSecuGestion`): the operator chooses the security level,
// lists the privileged and the controlled address ranges, and whether controlled ranges are forbidden
// or the only ones allowed. Every change hands the whole new settings text to the security settings
// (net/transport/parametre_securite.h), which save and apply it at once: there is no confirmation and no
// cancel. Nothing can be changed while the server listens.
//
// `TVueParamSecuGestion` holds the rules, the texts (by translation key) and the messages; the Qt form
// `TFrameParamSecuGestion` shows it. The view-model edits a working copy of the rules:
//   - records (first and last address, at most 15 characters each, kind, second kind); a list shows the
//     records of its kind whose second kind is 1 (`ParametreSecuriteClientServeur_Aucune`), ordered by
//     their addresses as text; the privileged list has kind 3, the controlled list 4 while controlled
//     ranges are forbidden and 2 otherwise (both sets stay and are written), the two lists of the hidden
//     application-filtering group 6 and 7;
//   - the text built after a change: the version, the level, the two flags, the ranges by ascending kind,
//     then the application rules, and a last ";";
//   - opening reads the settings' text and writes nothing (the change handler is set last).
// Sound behaviour chosen here: application rules of the text that no control of the window shows (other
// kinds than the web-access server's and the relay's bans of clients) are written back unchanged, not
// dropped; a last address entered with no first address pending adds nothing.
//
// The messages go to the operator dialogs (`IDialoguesOperateur`, kernel/verrouillage_base.h). Whether
// the server listens is asked of the routine given at construction (none: stopped).
//
// Ownership: the settings object is borrowed and outlives the window. Threads: the GUI thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/transport/parametre_securite.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QWidget>

namespace nv {

// One address record of the window.
struct TypeEnregistrementParametreSecuriteClientServeur {
  std::string IP1, IP2;
  uint32_t TypeAdresse = 0;
  uint32_t Interdiction = 0;
};

// The longest address text of an entry.
inline constexpr size_t LongueurMaxAdresseSaisie = 15;

class TVueParamSecuGestion {
 public:
  // ASurModification receives each new text; ADialogue, when given, the keys' messages.
  using TSurModification = std::function<void(const std::string& ATexte)>;

  // Loads the settings' current text; raises EParametreSecuriteInvalide when its level is no integer.
  TVueParamSecuGestion(TParametreSecuriteClientServeur& AParametres, std::function<bool()> AServeurActif);

  // --- State shown ---
  uint32_t Niveau() const { return FNiveau; }
  bool ParInterdiction() const { return FParInterdiction; }
  bool Filtrage() const { return FFiltrage; }
  bool PointNetInterdireClient() const { return FPointNetInterdireClient; }
  bool RelaisInterdireClient() const { return FRelaisInterdireClient; }
  uint32_t GenreListeControlee() const {
    return FParInterdiction ? ParametreSecuriteClientServeur_AdresseInderdite
                            : ParametreSecuriteClientServeur_AdresseControlee;
  }
  // The records a list of that kind shows, in their order.
  std::vector<TypeEnregistrementParametreSecuriteClientServeur> Lignes(uint32_t AGenre) const;
  const std::vector<TypeEnregistrementParametreSecuriteClientServeur>& Enregistrements() const {
    return FEnregistrements;
  }
  const std::string& PremiereIPSaisie() const { return FPremiereIPSaisie; }
  // Whether the editing controls are enabled (the server stopped); the hidden group's lists and boxes
  // besides need the filtering checked.
  bool EditionPossible() const { return !FServeurActif || !FServeurActif(); }
  bool EditionFiltragePossible() const { return EditionPossible() && FFiltrage; }

  // --- Texts ---
  // The name and the three description lines of a level (1 to 4).
  std::string NomNiveau(uint32_t ANiveau) const;
  const std::array<std::string, 3>& DescriptionNiveau(uint32_t ANiveau) const;
  // The settings text of the window's state.
  std::string ConstruireTexte() const;

  // --- Changes (each reports the new text) ---
  void SetSurModification(TSurModification ASurModification) { FSurModification = std::move(ASurModification); }
  void ChangerLeNiveauDeSecurite(uint32_t ANiveau);
  void SetParInterdiction(bool AValeur);
  void SetFiltrage(bool AValeur);
  void SetPointNetInterdireClient(bool AValeur);
  void SetRelaisInterdireClient(bool AValeur);
  // An entry in the entry row of the list of kind AGenre, column 0 (first address) or 1 (last); false
  // when the text is no address (the message shown). Answers whether a first address is pending.
  bool EntrerAdresse(uint32_t AGenre, int AColonne, const std::string& ATexte, bool* APremiereEnAttente = nullptr);
  // Removes the record shown at rank ARang (from 0) of the list of that kind.
  void Supprimer(uint32_t AGenre, size_t ARang);

 private:
  void Charger(const std::string& ATexte);
  void Signaler();

  TParametreSecuriteClientServeur& FParametres;
  std::function<bool()> FServeurActif;
  TSurModification FSurModification;
  uint32_t FNiveau = NiveauSecuriteParDefaut;
  bool FParInterdiction = true;
  bool FFiltrage = false;
  bool FPointNetInterdireClient = false;
  bool FRelaisInterdireClient = false;
  std::vector<TypeEnregistrementParametreSecuriteClientServeur> FEnregistrements;
  std::string FPremiereIPSaisie;
  std::array<std::string, 4> FNomsNiveaux;
  std::array<std::array<std::string, 3>, 4> FDescriptions;
};

// The Qt form. Each address list is a two-column table: its first row is the entry row (first and last
// address), the rows below it the ranges; the Delete key removes the selected range.
class TFrameParamSecuGestion : public QWidget {
 public:
  TFrameParamSecuGestion(TParametreSecuriteClientServeur& AParametres, std::function<bool()> AServeurActif,
                         QWidget* AParent = nullptr);

  TVueParamSecuGestion& Vue() { return FVue; }
  // Enables or disables the editing controls by the server's state.
  void Actualiser();

  QLabel* ZyVPanelTitre;
  QGroupBox* GroupBoxPrivilegiees;
  QTableWidget* ZyVStringListAdressesPrivilegieesClient;
  QGroupBox* GroupBoxAddressesControlees;
  QRadioButton* RadioButtonadresseinterdiction;
  QRadioButton* RadioButtonadresseautorisation;
  QTableWidget* ZyVStringListAdresseInterditeCLient;
  QGroupBox* GroupBoxNiveauSecurite;
  QSlider* TrackBarNiveauSecurite;
  QLabel* LabelNiveauDesactive;
  QLabel* LabelNiveauFaible;
  QLabel* LabelNiveauMoyen;
  QLabel* LabelNiveauEleve;
  QLabel* LabelTitreTexteNiveauSecurite;
  QLabel* LabelProtectionDesIdentifiants;
  QLabel* LabeljournalisationSaturation;
  QLabel* LabelLimitationDuNombreDeTentative;
  QGroupBox* CheckBoxFiltrageDesApplications;
  QTableWidget* ZyVStringListSaisissezIPPosteNet;
  QTableWidget* ZyVStringListSaisissezIPPosteRelais;
  QCheckBox* CheckBoxPointNetInterdireClient;
  QCheckBox* CheckBoxRelaisInterdireClient;

  // The list of a kind (its tag), and the kind of a list.
  QTableWidget* Liste(uint32_t AGenre) const;
  uint32_t GenreDe(const QTableWidget* AListe) const;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  // The groups of controls the constructor builds, each with its own layout, in the window's order.
  // The privileged addresses' list.
  void CreerAdressesPrivilegiees();
  // The controlled addresses: managed by interdiction or by authorisation, and their list.
  void CreerAdressesControlees();
  // The security level: its slider, the levels' names and the description of the one chosen.
  void CreerNiveauSecurite();
  // The applications' filtering (hidden): the lists of the web server's and the relay's addresses,
  // each with its ban of the client's addresses.
  void CreerFiltrageApplications();
  // Each control's change told to the view-model, the window following.
  void Relier();
  void MontrerNiveau();
  void ReconstruireListes();
  void RemplirListe(QTableWidget* AListe);
  void SurSaisie(QTableWidget* AListe, int ALigne, int AColonne);

  TVueParamSecuGestion FVue;
  bool FRemplissage = false;
};

}  // namespace nv
