// The STS-Web export assistant over the page machine `TEtape` (`TAssistantExportSTSWEB`): the pages in
// order with their step numbers and behaviours (a private main establishment adds the contract page; the
// file pages or the sending pages are used, the others' labels hidden), the navigation that runs each
// page's check and passes over a page whose check succeeds under "shown on error", the page of modified
// groups reached only by its button, and the checks of the pages over the open base and the STS-Web
// engine. The step column, the page in view, the three buttons and the actions their clicks run are the
// page machine's (`TEtape`): a page's value there is its `TypePageAssistantSTSWEB`, which is also its rank
// in the list; the list of definitions keeps what only this assistant has (behaviours, checks).
//
// The form (ui/server) shows this state and forwards its events; the headless form runs the pages in
// order and prints a failing page's findings.
//
// Ownership: the assistant does not own the engine. Threads: the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/type_info.h"
#include "exchange/gep/etapes_assistant.h"
#include "exchange/stsweb/envoi_stsweb.h"
#include "kernel/progression.h"

namespace nv {

namespace sts {
class TImportExport;
}
class TAffZYVServicesSTS;

NV_ENUM(TypePageAssistantSTSWEB, uint8_t, PA_AnneeRNE, PA_Accueil, PA_CtrlCours, PA_CtrlDate, PA_CtrlConformite,
        PA_CtrlARE, PA_CtrlMEF, PA_CtrlGroupe, PA_CorrectionGroupe, PA_CtrlContratGroupe, PA_ControleServices,
        PA_ChoixFichier, PA_EcritureFichier, PA_ParametresConnexion, PA_EnvoieDonnees)

// The behaviours of a page, as bits.
inline constexpr uint8_t CPSW_AfficheToujours = 1;
inline constexpr uint8_t CPSW_AfficheSiErreur = 2;
inline constexpr uint8_t CPSW_AfficheProgression = 4;
inline constexpr uint8_t CPSW_AfficheDemandeUser = 8;

// What a fixing button of page 1 asks for once the assistant is closed: the parameters form on the
// school year or on the establishment's identification, or the STS-Web import of correspondences.
NV_ENUM(TypeActionApresAssistantSTSWEB, uint8_t, AAS_Aucune, AAS_ParametresAnneeScolaire, AAS_ParametresIdentification,
        AAS_EtablirCorrespondances)

inline constexpr const char* TitreAssistantSTSWEB = "STSWEB plus facile avec ZYV";
inline constexpr const char* TitrePatienceEnvoiSTSWEB = "Envoie des données vers STSWEB";
inline constexpr const char* MsgInfoGenerationDonnees = "Génération des données à exporter";
// The three choices of the MEF page, by their tags.
inline constexpr const char* TexteMEFConserver = "Continuer l'export en conservant les cours non conformes aux MEF.";
inline constexpr const char* TexteMEFIgnorer = "Continuer l'export en ignorant les cours non conformes aux MEF.";
inline constexpr const char* TexteMEFCorriger = "Rendre tous les cours conformes avant de continuer l'export.";
inline constexpr const char* TexteInterrompreExport = "Interrompre l'export vers STSWEB";

struct TDefinitionComportementPage {
  int32_t FNiveauEtape = -1;  // -1: no step (welcome); -2: not used in this run
  TypePageAssistantSTSWEB FPageAssistant = TypePageAssistantSTSWEB::PA_Accueil;
  uint8_t FComportementsPage = 0;
  // The step label's caption once formatted ("<n>. <caption>"), empty without label; hidden for -2.
  std::string FLabelEtape;
  bool FLabelEtapeVisible = false;
  int32_t FLabelEtapeTop = 0;
  // The page's title once formatted.
  std::string FTitre;
  std::function<void()> FOnShow;
  std::function<bool()> FTraitement;
};

// The actions of the buttons, as the page machine numbers them: "Suivant" goes on (0) unless bound to an
// extraction; "Fermer" closes (0) unless bound to the courses' extraction.
inline constexpr int32_t ActionAllerPlusLoinSTSWEB = 0;
inline constexpr int32_t ActionExtraireCoursSTSWEB = 1;
inline constexpr int32_t ActionExtraireDonneesSTSWEB = 2;

// The course list once the courses are extracted: the annual list opened (another list was shown), or the
// course list shown refreshed (deployment unchanged) or the current display reloaded (changed).
NV_ENUM(TypeListeApresExtractionCours, uint8_t, LAEC_Aucune, LAEC_Ouvrir, LAEC_Actualiser, LAEC_Recharger)

class TAssistantExportSTSWEB : public TEtape {
 public:
  TAssistantExportSTSWEB(sts::TImportExport& AImportExport, uint32_t ANumeroEtablissementBase);
  ~TAssistantExportSTSWEB() override;
  TAssistantExportSTSWEB(const TAssistantExportSTSWEB&) = delete;
  TAssistantExportSTSWEB& operator=(const TAssistantExportSTSWEB&) = delete;

  void SetPourSynchroSTSWEB(bool AValeur) { FPourSynchroSTS = AValeur; }
  bool PourSynchroSTSWEB() const { return FPourSynchroSTS; }
  // Builds the page list for the mode set and the main establishment's status (private: true).
  void InitialiserPages(bool APrive);
  void InitialiserPages();

  // The form's show and "Suivant": one page forward.
  void FormShow() { AllerALaPage(1); }
  void AllerALaPage(int32_t ADelta);
  // The button of the group page: the page of modified groups becomes current.
  void BtnCtrlGroupeShowClick();
  // The extractions that close the assistant: the faulty courses (a child course's parent instead) flagged,
  // every other normal course unflagged, the course list to open; the faulty subjects, teachers, classes
  // and groups flagged in their tables (each cleared first), the list of the first kind found to open.
  // Before the courses are flagged, a display of some calendar period is switched to the whole year (the
  // period chosen and the current one, the courses' flag recomputed); the window then refreshes the
  // displays (`AffichageSurAnneeComplete`).
  // When the course list is the current list display, it is refreshed, or the current display reloaded
  // when the parents' flagging changed the course deployment mode; any other display leaves the annual
  // course list to open.
  void ExtractionCours();
  bool AffichageSurAnneeComplete() const { return FAffichageSurAnneeComplete; }
  TypeListeApresExtractionCours ListeApresExtractionCours() const { return FListeApresExtractionCours; }
  void ExtractionDonnees();
  // The fixing buttons of page 1 (each enabled only when its check found a fault): the assistant closed,
  // what the operator asked for left to its caller.
  void CliquerChangerAnneeScolaire();
  void CliquerChangerRNE();
  TypeActionApresAssistantSTSWEB ActionApresFermeture() const { return FActionApresFermeture; }
  // The MEF page's choices by tag: 1 keeps the non-conforming courses, 2 ignores them (both let the
  // operator go on), 3 asks to fix them first ("Suivant" disabled). The choice shown.
  void RadioButtonCtrlMEFExportClick(int32_t ATag);
  int32_t ChoixMEF() const { return FChoixMEF; }
  // The modified groups' page: "OUI" sets the renaming switch to its checked state, "NON" to the opposite.
  void RadioCorrectionGroupeOuiClick(bool ACoche);
  void RadioCorrectionGroupeNonClick(bool ACoche);
  // The title cells of the modified groups' list (two rows, four columns): the first row's text over each
  // half, the second row's "Nom" and "Eff.".
  static std::string TitreCorrectionGroupe(int32_t ALigne, int32_t AColonne);
  // The host typed on the connection page, taken when the operator leaves the edit.
  void EditAcademieExit(const std::string& AHote) { FParametresEnvoi.Hote = AHote; }
  // The wait window of the sending (none: no window), shown for the whole sending with its information
  // lines; its interrupt aborts the pending request.
  std::function<IPtr<IProgression>()> FCreerPatience;
  // The display to open once the assistant is closed ("workgroup.tab[.display]"); empty for none.
  std::string FAdressePourPermutation;

  // --- what the form shows, beside the page machine's state ---
  const std::vector<TDefinitionComportementPage>& Pages() const { return FListeDefinitionPage; }
  // The definition of the page in view; null before any.
  const TDefinitionComportementPage* PageAffichee() const;
  // The findings of a page (its result lines), as the form and the headless form show them.
  std::vector<std::string> Constats(TypePageAssistantSTSWEB APage) const;
  // Whether the last check of the page failed.
  bool EnEchec(TypePageAssistantSTSWEB APage) const { return FEchecs.count(APage) != 0; }
  // Labels of page 1 and their states, by the form's control names.
  struct TypeLibelle {
    std::string Texte;
    bool Visible = true;
    bool Rouge = false;
  };
  const std::map<std::string, TypeLibelle>& LibellesAnneeRNE() const { return FLibelles; }
  // Replaces the check of a page (for the form's tests and the headless form's file).
  void DefinirTraitement(TypePageAssistantSTSWEB APage, std::function<bool()> ATraitement);

  // --- the services page (assistant_stsweb_services.cpp) ---
  // The services list of the last showing; null before it or when the engine's tables could not be built.
  TAffZYVServicesSTS* TableServicesSTS() const { return FTableServicesSTS.get(); }
  // The filter combos' items (text, GEP number or the value for all) and the index applied last (0: all).
  const std::vector<std::pair<std::string, uint32_t>>& ItemsProfs() const { return FItemsProfs; }
  const std::vector<std::pair<std::string, uint32_t>>& ItemsClasses() const { return FItemsClasses; }
  int32_t IndexFiltreProf() const { return FIndexFiltreProf; }
  int32_t IndexFiltreClasse() const { return FIndexFiltreClasse; }
  // A combo's item chosen: the filter applied unless none is chosen or it is the one applied last; true
  // when the list's rows changed (the form recounts and repaints them).
  bool ChoisirFiltreProf(int32_t AIndex);
  bool ChoisirFiltreClasse(int32_t AIndex);
  // The list's first sort column, by name ("Prof", "Classe", "Matiere", "Duree", "Ponderation"); any other
  // name leaves the order. The column sorted last.
  void TrierServices(const std::string& ANomColonne);
  const std::string& ColonneTriServices() const { return FColonneTriServices; }

  // --- the data of the last pages ---
  std::string FFilePathToExport;
  TypeParametresEnvoiSTSWEB FParametresEnvoi;
  IAttenteRetourAsynchrone* FAttente = nullptr;
  TypeEtatEnvoiSTSWEB FEtatEnvoi;
  // The rows of the modified groups: display name, size, exported name, exported size.
  std::vector<std::array<std::string, 4>> FGroupesModifies;
  // The numbers found faulty by the checks.
  std::vector<uint32_t> FTableauExtractionCours, FTableauExtractionMatiere, FTableauExtractionProf,
      FTableauExtractionClasse, FTableauExtractionGroupe;
  // The workgroup of an extraction's display; empty: "GEP".
  std::string FTypeGenreOnglet;

 private:
  void AjouterDefinitionPage(int32_t AEtape, uint8_t AComportements, const std::string& ATitre,
                             TypePageAssistantSTSWEB APage, const std::string& ALabelEtape);
  TDefinitionComportementPage* Definition(TypePageAssistantSTSWEB APage);
  void AfficherPage(size_t AIndex);
  // The button shown and enabled with that text, its click bound to the action.
  void Montrer(TypeGenreBoutonEtape ABouton, const std::string& ATexte, int32_t AAction = ActionAllerPlusLoinSTSWEB);
  void CacherBoutons();
  void Echec(TypePageAssistantSTSWEB APage, std::vector<std::string> AConstats);
  void Reussite(TypePageAssistantSTSWEB APage);

  // The checks and show handlers (assistant_stsweb_pages.cpp).
  bool TraitementAnneeRNE();
  bool TraitementCours();
  bool TraitementDate();
  bool TraitementConformite();
  bool TraitementARE();
  bool TraitementMEF();
  bool TraitementGroupe();
  void AfficherGroupesModifies();
  bool TraitementContrat();
  void AfficherServices();
  bool TraitementEcritureFichier();
  bool TraitementEnvoi();
  std::vector<std::string> LignesWarnings() const;

  sts::TImportExport& FImportExport;
  uint32_t FNumeroEtablissementBase;
  bool FPourSynchroSTS = false;
  std::vector<TDefinitionComportementPage> FListeDefinitionPage;
  std::map<TypePageAssistantSTSWEB, std::vector<std::string>> FConstats;
  std::map<TypePageAssistantSTSWEB, bool> FEchecs;
  std::map<std::string, TypeLibelle> FLibelles;
  std::unique_ptr<TAffZYVServicesSTS> FTableServicesSTS;
  std::vector<std::pair<std::string, uint32_t>> FItemsProfs, FItemsClasses;
  int32_t FIndexFiltreProf = 0, FIndexFiltreClasse = 0;
  std::string FColonneTriServices;
  TypeActionApresAssistantSTSWEB FActionApresFermeture = TypeActionApresAssistantSTSWEB::AAS_Aucune;
  bool FAnneeParCorrespondances = false;
  int32_t FChoixMEF = 1;
  bool FAffichageSurAnneeComplete = false;
  TypeListeApresExtractionCours FListeApresExtractionCours = TypeListeApresExtractionCours::LAEC_Aucune;
};

}  // namespace nv
