// The GEP export assistant without widgets (`TEtapeGep`, over the page machine `TEtape`): nine numbered
// steps walked before the timetable's transfer files are written for GEP (or PROSEC): the year's weeks
// against GEP's, the courses that cannot be sent (not exactly one teacher on the year; no alternation,
// even over their lessons together), the date of the national files, the subjects, teachers and classes
// without their GEP counterpart, the courses whose subject their classes' MEF refuse, the names of groups
// and rooms GEP will receive, where GEP is, then the writing through `EcrireFichiersTransfertGEP`. A check
// that finds faults shows its result panel and offers, on Next, the extraction of what to correct, which
// closes the assistant and asks the display engine for the list to correct.
//
// What the assistant reads and changes of the base goes through `IBaseAssistantGEP` (`TBaseAssistantGEP`
// over the current base; tests give fakes); what it tells the operator through an `IVueTransfertGEP`
// (boxes, wait window). The form (ui/server) draws the page machine's state and passes its events.
//
// Folders: the places the product looks for GEP are settings (`TypeDossiersGEP`): GEP on this machine, on
// another disk, on the network, and removable media; each search looks in its root for the establishment
// folder (seven digits and a letter), then its "AS<yy>" folder of the school year, the fallback folder
// when either is missing. A folder remembered for the establishment is opened first.
//
// State: the rename option of the groups sent (shared with the STS-Web assistant) is process-wide; the
// rest is the object's. One assistant at a time, on the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/listes.h"
#include "exchange/gep/etapes_assistant.h"
#include "exchange/transfert/fichiers_transfert_gep.h"

namespace nv {

// The eighteen panels in their order (the values 0 to 17).
enum class TFenetre : int32_t {
  P0A,
  P1A,
  P2A,
  P2B,
  P2C,
  P2D,
  P3A,
  P4A,
  P4B,
  P5A,
  P6A,
  P6B,
  P6C,
  P7A,
  P8A,
  P8B,
  P8C,
  P9A
};
inline constexpr int32_t ValeurFenetre(TFenetre AFenetre) { return static_cast<int32_t>(AFenetre); }

// Where GEP is, as the step-7 radio buttons say.
enum class TypeChoixGep : uint8_t { Machine, AutreDisque, Reseau, PasAccessible };

// Process-wide: the groups of the base take the names sent to GEP as their records are written.
bool RenommerGroupesEnvoyes();
void SetRenommerGroupesEnvoyes(bool AValeur);

// The places of GEP: folders ending in "/". The defaults are the session values "DossierGEPMachine",
// "DossierGEPAutreDisque", "DossierGEPReseau", "DossierGEPAmovible", else "/opt/GEP/", "/mnt/GEP/",
// "/srv/commun/GEP/", "/media/"; the fallback is "/".
struct TypeDossiersGEP {
  std::string Machine, AutreDisque, Reseau, Amovible, Repli = "/";
  static TypeDossiersGEP ParDefaut();
};

// The establishment folder among the folder names, in order: the first of exactly 8 characters whose first
// seven are digits and the eighth not, as ARacine + name + "/"; AReplie when none.
std::string ControleExistanceEtablissement(const std::string& ARacine, const std::vector<std::string>& ANoms,
                                           const std::string& ARepli);

// What the assistant reads and changes of the base.
class IBaseAssistantGEP {
 public:
  virtual ~IBaseAssistantGEP() = default;
  virtual bool PlusieursEtablissements() = 0;
  virtual bool VersionGEP13() = 0;
  virtual uint32_t NombreSemainesAnnee() = 0;
  // The last two digits of the year of the school year's first date.
  virtual std::string AnneeCourte() = 0;
  // The GEP folder remembered for the current establishment; empty for none.
  virtual std::string CheminBaseGEPRetenu() = 0;
  // Step 1: a GEP constant exists and its yearly weeks differ from the school year's.
  virtual bool SemainesDifferentes() = 0;
  // Step 2: the GEP correspondences; the courses that have not exactly one teacher on the year (normal
  // teaching, not a child, of the current establishment when several), the gauge moved (0 to 100).
  virtual void EtablirCorrespondances() = 0;
  virtual void CoursComplexes(TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge) = 0;
  virtual void CoursSansAlternance(TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge) = 0;
  // Step 3: false with the national files' date ("dd mmmm yyyy") when it is not today's.
  virtual bool FichiersNationauxDuJour(std::string& ADate) = 0;
  // Step 4: the subjects, teachers and classes checked (the reserved ones left out), then the checks.
  virtual std::array<uint32_t, 3> NombresRessources() = 0;
  virtual void ControlerConformite(IVueControlesGEP& AVue) = 0;
  // Step 5: the courses whose election modality their classes' MEF refuse (the GEP links used).
  virtual void CoursNonConformesMEF(TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge) = 0;
  // Step 6: the name tables built; the pairs (name in the base, name sent) that differ: groups exactly,
  // rooms without regard to case.
  virtual std::vector<std::pair<std::string, std::string>> GroupesRenommes() = 0;
  virtual std::vector<std::pair<std::string, std::string>> SallesRenommees() = 0;
  // Step 8: the transfer of the whole year into the folder; false when a file could not be written.
  virtual bool EcrireFichiers(const std::string& ADossier, IVueTransfertGEP& AVue) = 0;
  // The extractions: the courses (recompaction disabled first when asked), the data; the display asked.
  virtual void ExtraireCours(const TCardinalDynArray& ACours, bool ADesactiverRecompactage) = 0;
  virtual void ExtraireDonnees(const TCardinalDynArray& AMatieres, const TCardinalDynArray& AProfesseurs,
                               const TCardinalDynArray& AClasses) = 0;
  virtual void Afficher(const std::string& AGroupe, const std::string& AOnglet, const std::string& AAffichage) = 0;
  // FormClose: the name tables freed, the courses' compactions unlocked and every course compacted again.
  virtual void Terminer() = 0;
};

// Over the current base and the display engine.
class TBaseAssistantGEP : public IBaseAssistantGEP {
 public:
  bool PlusieursEtablissements() override;
  bool VersionGEP13() override;
  uint32_t NombreSemainesAnnee() override;
  std::string AnneeCourte() override;
  std::string CheminBaseGEPRetenu() override;
  bool SemainesDifferentes() override;
  void EtablirCorrespondances() override;
  void CoursComplexes(TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge) override;
  void CoursSansAlternance(TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge) override;
  bool FichiersNationauxDuJour(std::string& ADate) override;
  std::array<uint32_t, 3> NombresRessources() override;
  void ControlerConformite(IVueControlesGEP& AVue) override;
  void CoursNonConformesMEF(TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge) override;
  std::vector<std::pair<std::string, std::string>> GroupesRenommes() override;
  std::vector<std::pair<std::string, std::string>> SallesRenommees() override;
  bool EcrireFichiers(const std::string& ADossier, IVueTransfertGEP& AVue) override;
  void ExtraireCours(const TCardinalDynArray& ACours, bool ADesactiverRecompactage) override;
  void ExtraireDonnees(const TCardinalDynArray& AMatieres, const TCardinalDynArray& AProfesseurs,
                       const TCardinalDynArray& AClasses) override;
  void Afficher(const std::string& AGroupe, const std::string& AOnglet, const std::string& AAffichage) override;
  void Terminer() override;
};

// The message keys of step 8, shown translated.
inline constexpr const char* CleInsererMedia = "FicEtGepInsererDisquetteDansLecteurA";
inline constexpr const char* CleCheminInvalide = "FicEtGepCheminInvalide";

class TEtapeGep : public TEtape {
 public:
  TEtapeGep(IBaseAssistantGEP& ABase, IVueTransfertGEP& AOperateur, TypeDossiersGEP ADossiers);
  ~TEtapeGep() override;

  void SetModeExport(TypeModeImportExport AValeur);
  TypeModeImportExport ModeExport() const { return FModeExport; }
  // The form's show: `P0A`.
  void FormShow();

  // --- the operator's choices ---
  void SetChoixGep(TypeChoixGep AChoix) { FChoixGep = AChoix; }
  TypeChoixGep ChoixGep() const { return FChoixGep; }
  // DirectoryListBox1Change to 3Change: the list's folder becomes the current folder and its label's text.
  void SetDossierListe(int32_t AListe, const std::string& ADossier);
  const std::string& DossierCourant() const { return FDossierCourant; }
  // The folder each list opened (index 0 to 2).
  const std::string& DossierListe(int32_t AListe) const { return FDossiersListes[AListe - 1]; }
  void SetModifieOui(bool AOui) { FModifieOui = AOui; }
  bool ModifieOui() const { return FModifieOui; }
  // Button5Click: the grid of modified names.
  void Button5Click();
  // The grid: its two headings, then (name, name sent) rows.
  const std::vector<std::pair<std::string, std::string>>& GroupesOuSallesModifies() const { return FModifies; }
  std::pair<std::string, std::string> EntetesGrille() const;
  bool PhaseSalles() const { return FPhaseSalles; }

  // --- the tables the checks filled ---
  const TCardinalDynArray& CoursACorriger() const { return FCoursACorriger; }
  const TCardinalDynArray& MatieresNonConformes() const { return FMatieres; }
  const TCardinalDynArray& ProfesseursNonConformes() const { return FProfesseurs; }
  const TCardinalDynArray& ClassesNonConformes() const { return FClasses; }
  // The count displays whose gauge turned to the alert colour (3407667) once step 4 ran.
  const std::vector<std::string>& ComptesEnAlerte() const { return FComptesEnAlerte; }
  bool ControlesParAssistant() const { return FControles; }
  bool AssistantOuvert() const { return FOuvert; }
  // The writer's answer once it ran.
  bool FichiersEcrits() const { return FEcrits; }

  // The published steps.
  void ControleDuNombreDeSemaines();
  void ControleDesCoursComplexes();
  void ControleDesCoursSansAlternance();
  void ControleDeConformite();
  void ControleDesCoursNonConformesAuxMEFS();
  void ControleDesNomsDeGroupes();
  void ControleDesNomsDeSalles();
  void ControleDesSalles_OuEstLApplication();
  void ChoixCheminApplication();
  void ExtraireLesCoursACorriger();
  void ExtraireLesDonneesNonConformes();

 private:
  class TVue;
  // The constructor's parts: the steps and panels, each panel's showing, the Next actions and Back.
  void DefinirPages();
  void DefinirAffichages();
  void DefinirActions();
  void AffichePanel(TFenetre AFenetre) { TEtape::AffichePanel(ValeurFenetre(AFenetre)); }
  void MontrerPanel(TFenetre AFenetre) { TEtape::MontrerPanel(ValeurFenetre(AFenetre)); }
  void Interrompre();
  void BoutonsEcriture();
  void EcrireFichiers();
  void EcrireSiAccessible();
  std::string OuvrirDossierGEP(const std::string& ARacine);
  void FormClose();

  IBaseAssistantGEP& FBase;
  IVueTransfertGEP& FOperateur;
  std::unique_ptr<TVue> FVue;
  TypeDossiersGEP FDossiers;
  TypeModeImportExport FModeExport = TypeModeImportExport::Aucun;
  bool FPlusieursEtablissements = false;
  bool FControles = true, FOuvert = true, FEcrits = false;
  bool FPhaseSalles = false;
  bool FModifieOui = false;
  TypeChoixGep FChoixGep = TypeChoixGep::Machine;
  std::string FDossierCourant;
  std::array<std::string, 3> FDossiersListes;
  TCardinalDynArray FCoursACorriger, FMatieres, FProfesseurs, FClasses;
  std::vector<std::pair<std::string, std::string>> FModifies;
  std::vector<std::string> FComptesEnAlerte;
};

// The assistant of the main window's export command on the current base: the mode set, the form run by
// AExecuter; nothing without a base of the product.
void LancerAssistantGEP(TypeModeImportExport AMode, IVueTransfertGEP& AOperateur,
                        const std::function<void(TEtapeGep&)>& AExecuter);

}  // namespace nv
