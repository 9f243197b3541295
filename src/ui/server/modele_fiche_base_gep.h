// The GEP files window's model (`TModeleFicheBasesGEP`), without Qt: the seven entries (the option word of
// the processing, the exchange kind, the button's and window's keys; a second base first has the main
// establishment's national number entered when it has none), the catalogue of the folder chosen (one row
// per GEP data kind, its principal and complementary files, missing ones marked), the selection of the rows
// with its rules ("Responsables" needs "Elèves", "Elèves" asked and copied to its two followers), the state
// labels and the OK button, and the run: the automatic tasks held, the operator's exclusive mode taken (kept
// afterwards; a refusal runs nothing), the folder remembered under "Base GEP", the processing handed to the
// GEP import of the folder (the program's --importer-gep runs the same) with the kinds left out, the
// establishment expected, the management by pupils accepted when "Elèves" is selected and, for a build, the
// version of the files confirmed when it is not the expected one; its lines kept for the window to show, the
// folder remembered under "ExportBaseGEP <RNE>" of the folder's establishment file. After a run that went
// through come the processing's own steps: the displays of the subjects or of the pupils, the forecast
// structures of the MEF, the notice of MEF not read, the base's management by pupils from the selection of
// "Elèves", the MEF conformity from GEP. A build of a base or of a forecast given the grid form works on a
// new base of the grid chosen, the current one for the run and served once whole; a cancel (the form, the
// version) or a failure leaves the served base, its file and the current rank as they were.
//
// The catalogue shown belongs to a reading the model holds while the window is open; it is let go before
// the run, which makes its own (one reading lives at a time). Texts are translated keys.
//
// Ownership: the window owns its model. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/gep/import_gep_serveur_programme.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/gep/modele_parametres_grille.h"

namespace nv {

class TLectureGEP;

inline constexpr const char* CleSessionFicheBaseGEP = "Base GEP";
// The displays a processing opens, in the workgroup "ZYVANNUEL".
inline constexpr const char* OngletMatieresFicheBaseGEP = "MAT";
inline constexpr const char* OngletElevesFicheBaseGEP = "ELEVE";
inline constexpr const char* AffichageListeElevesFicheBaseGEP = "LISTE";
inline constexpr const char* MsgStructuresPRVIncompletes = "Des structures prévisionnelles n'ont pas pu être créées.";
// A build whose grid form was cancelled (nothing done).
inline constexpr const char* MsgConstructionGEPAnnulee = "la construction de la base a été annulée";

// One entry of the window: what it sets before showing it.
struct TEntreeFicheBasesGEP {
  uint16_t OptionsImportGEP = 0;
  // The exchange kind the entry imposes; Aucun: the caller's.
  TypeModeImportExport Mode = TypeModeImportExport::Aucun;
  // Empty: the caption stays.
  const char* CleBouton = "";
  const char* CleTitre = "";
};

// The entry of `ChoisirEtChargerBase` for a choice (0 to 7; any other: option word 0, captions kept).
TEntreeFicheBasesGEP EntreeChoixBaseGEP(int32_t AChoix);

struct TLigneFicheBasesGEP {
  // The data kind's article in the catalogue.
  uint32_t Numero = 0;
  std::string Donnee;
  bool Selectionnee = false;
  // Some file of the kind is missing.
  bool Manquante = false;
  bool Deployee = false;
  // "NAME description", missing ones flagged.
  struct TFichier {
    std::string Texte;
    bool Manquant = false;
  };
  std::vector<TFichier> Principaux;
  std::vector<TFichier> Complementaires;
  int32_t Hauteur = 20;
};

// The labels and the OK button after `MettreAJourLabelBasePartielle`.
struct TEtatFicheBasesGEP {
  bool LabelBaseTrouveeVisible = false;
  bool LabelBasePartielleVisible = false;
  std::string TexteLabel;
  bool BoutonChargerActif = false;
};

class TModeleFicheBasesGEP {
 public:
  // The run of a processing on a folder: true on success; its lines and its failure's message.
  using TypeTraitement =
      std::function<bool(const std::string& ADossier, uint16_t AOptions, const TChoixImportGEP& AChoix,
                         std::vector<std::string>& ALignes, std::string& AMessage)>;
  // A question to the operator (Yes: true) and a message shown.
  using TypeQuestion = std::function<bool(const std::string& ATexte)>;
  using TypeMessage = std::function<void(const std::string& ATexte)>;

  // Without a run: the GEP import of the folder (`ImporterDossierGEP`).
  explicit TModeleFicheBasesGEP(TypeTraitement ATraitement = {});
  ~TModeleFicheBasesGEP();
  TModeleFicheBasesGEP(const TModeleFicheBasesGEP&) = delete;
  TModeleFicheBasesGEP& operator=(const TModeleFicheBasesGEP&) = delete;

  // The establishment entry form over a base establishment (the main one, without national number); true on
  // OK, its changes made.
  using TypeSaisieEtablissement = std::function<bool(uint32_t AEtablissementBase)>;

  // The same in creation mode, for a second base whose files do not name their establishment: its national
  // number, name and kind; true on OK.
  using TypeSaisieNouvelEtablissement = std::function<bool(std::string& ARNE, std::string& ANom, uint32_t& AGenre)>;

  TypeQuestion Question;
  TypeMessage Message;
  TypeSaisieEtablissement SaisirEtablissement;
  TypeSaisieNouvelEtablissement SaisirNouvelEtablissement;
  // The grid form of a build of a base or of a forecast: set, the build works on a new base of the grid
  // chosen, made beside the served base and served once whole (ui/server/construction_base_copie.h), a
  // cancel or a failure leaving the served base as it was; nil, on the current base.
  TFicheGrilleModale ChoisirGrille;

  uint16_t OptionsImportGEP = 0;
  TypeModeImportExport Mode = TypeModeImportExport::Aucun;
  bool LireFichiersX = true;
  uint32_t NumeroEtablissementAttendu = 0;
  std::string CaptionBouton;
  std::string CaptionFenetre;
  std::string TitreShell;
  int32_t NbreFichiersObligatoires = 0;

  // The entries; false when the window is not to be shown (a kind other than GEP or PROSEC).
  bool ChoisirEtChargerBase(int32_t AChoix, TypeModeImportExport AMode);
  bool ChoisirEtConstruirePrevisionnel();
  // False, the window not shown, when the main establishment has no national number and its entry is not
  // validated.
  bool ImporterDeuxiemeBaseGEP();

  // The folder the window opens on: the one remembered under "Base GEP" when it exists, else the home.
  static std::string RepertoireInitial();
  // A change of folder: nothing while the option word is 0, else the catalogue of the folder.
  void ChangerRepertoire(const std::string& ADossier);
  const std::string& Repertoire() const { return FRepertoire; }

  const std::vector<TLigneFicheBasesGEP>& Lignes() const { return FLignes; }
  const TEtatFicheBasesGEP& Etat() const { return FEtat; }
  // A click on the selection cell: the rules, then the rows and labels; false when nothing changed.
  bool BasculerSelection(size_t ALigne);
  // A click on a file cell folds or unfolds the row.
  void BasculerDeploiement(size_t ALigne);

  // OK: the processing run on the folder, then its own steps; false with its message when it failed or was
  // cancelled.
  bool Charger(std::string& AMessage);
  const std::vector<std::string>& LignesBilan() const { return FBilan; }

 private:
  void Entrer(uint16_t AOptions, const char* ACleBouton, const char* ACleTitre);
  void MettreAJourLignes();
  void MettreAJourLabelBasePartielle();
  bool SelectionnerDonnee(const std::string& ANom, bool ASelection);
  // The row of a data kind; nil when the catalogue has none.
  const TLigneFicheBasesGEP* LigneDonnee(const std::string& ANom) const;
  // The base establishment the files must belong to: the one the caller set, else the one of the files'
  // national number, else the current one.
  uint32_t EtablissementAttendu() const;
  // The choices of the run from the rows.
  TChoixImportGEP ChoixDuCatalogue() const;
  // A build's files of a version other than the expected one: the operator's confirmation.
  bool ConfirmerTransfert();
  // The steps after a run that went through (the rows as the run was asked, the management by pupils then);
  // on a new base not yet served, no display is opened or reloaded (its serving shows its subjects).
  void TerminerTraitement(const std::vector<TLigneFicheBasesGEP>& ALignes, bool AGestionParElevesAvant,
                          bool ANouvelleBase);

  TypeTraitement FTraitement;
  std::unique_ptr<TLectureGEP> FLecture;
  std::string FRepertoire;
  std::vector<TLigneFicheBasesGEP> FLignes;
  TEtatFicheBasesGEP FEtat;
  std::vector<std::string> FBilan;
  std::vector<std::string> FChainesSauvees;
};

}  // namespace nv
