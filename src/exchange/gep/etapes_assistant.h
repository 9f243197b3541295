// The page machine of an export assistant, without widgets (`TEtape`): the column of numbered step labels
// with the current step drawn apart, the pages (panels) each with its step and what showing it runs, the
// panel put in view, the action the Next button runs, the three buttons (Next, Back, Close) with their
// texts, visibility and order from the right edge, the texts and gauges the panels show by their
// controls' names, and the closing. An assistant (the GEP one, the STS-Web one) declares its steps, pages
// and actions; its form draws this state and passes its clicks back.
//
// A panel is put in view either through `AffichePanel` (every panel parked first, the step of the panel
// made current, the page's showing run) or directly (`MontrerPanel`, a check's result panel: nothing run).
// `PanelCourant` is the assistant's own notion of where it stands, which `AffichePanel` sets and a result
// panel leaves; `PanelAffiche` is what the form shows.
//
// No process-wide state; one object per assistant window. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace nv {

// One label of the step column: its step number (`Tag`) and caption; `Rouge` once cancelled.
struct TypeLibelleEtape {
  uint16_t Tag = 0;
  std::string Texte;
  bool Rouge = false;
};

// One button as the form shows it.
struct TypeBoutonEtape {
  std::string Texte;
  bool Visible = true;
  bool Actif = true;
};

enum class TypeGenreBoutonEtape : uint8_t { Suivant, Retour, Fermer };

// One page: its value (its rank among the panels), its control name, its step and the showing's work.
struct TypePageEtape {
  int32_t Valeur = 0;
  std::string Nom;
  uint16_t Etape = 0;
  std::string Titre;
  std::function<void()> AuAffichage;
};

class TEtape {
 public:
  TEtape();
  virtual ~TEtape() = default;
  TEtape(const TEtape&) = delete;
  TEtape& operator=(const TEtape&) = delete;

  // --- the step column ---
  void DefinirEtapes(const std::string& ATitre, std::vector<TypeLibelleEtape> ALibelles);
  const std::string& TitreEtapes() const { return FTitreEtapes; }
  const std::vector<TypeLibelleEtape>& Libelles() const { return FLibelles; }
  uint16_t Niveau() const { return FNiveau; }
  void SetNiveau(uint16_t ANiveau) { FNiveau = ANiveau; }
  // Whether the label of that rank is the current step's (drawn in `CouleurSelection`, bold when
  // `MajusculeMinuscule`).
  bool EstEtapeCourante(size_t ARang) const;
  // Colours as 0xRRGGBB.
  uint32_t CouleurFond = 0x008080;
  uint32_t CouleurSelection = 0x000000;
  bool MajusculeMinuscule = true;
  // The cancel button's click: the labels of step 1 turn red.
  void GoAnnuler();

  // --- the pages ---
  void AjouterPage(TypePageEtape APage);
  const TypePageEtape* Page(int32_t AValeur) const;
  int32_t PanelCourant() const { return FPanelCourant; }
  void SetPanelCourant(int32_t AValeur) { FPanelCourant = AValeur; }
  int32_t PanelAffiche() const { return FPanelAffiche; }
  std::string NomPanelAffiche() const;
  // Every panel parked (none in view).
  void SortirTousLesPanels() { FPanelAffiche = -1; }
  // The panel made current and put in view, its step made current, its showing run.
  void AffichePanel(int32_t AValeur);
  // A result panel put in view as it stands (the current panel and step unchanged).
  void MontrerPanel(int32_t AValeur);
  // The panels put in view, in order (a test's record of the walk).
  const std::vector<int32_t>& PanelsMontres() const { return FPanelsMontres; }

  // --- the Next button's actions ---
  int32_t ActionSuivant() const { return FActionSuivant; }
  void SetActionSuivant(int32_t AAction) { FActionSuivant = AAction; }
  // The action of that number; action 0, unless defined, puts in view the panel after the current one
  // while it is before ADernierPanel.
  void DefinirAction(int32_t AAction, std::function<void()> ATraitement);
  void SetDernierPanel(int32_t AValeur) { FDernierPanel = AValeur; }
  void CliquerSuivant();
  void CliquerRetour();
  // The Close button's action: 0 (at creation) closes the assistant; another runs the action of that
  // number, as Next does.
  int32_t ActionFermer() const { return FActionFermer; }
  void SetActionFermer(int32_t AAction) { FActionFermer = AAction; }
  // Nothing while the button is hidden.
  void CliquerFermer();
  void SetOnRetour(std::function<void()> ARetour) { FOnRetour = std::move(ARetour); }
  // Run once when the assistant closes (FormClose).
  void SetOnFermeture(std::function<void()> AFermeture) { FOnFermeture = std::move(AFermeture); }
  void Fermer();
  bool Ferme() const { return FFerme; }

  // --- the buttons ---
  TypeBoutonEtape& Bouton(TypeGenreBoutonEtape ABouton) { return FBoutons[static_cast<size_t>(ABouton)]; }
  const TypeBoutonEtape& Bouton(TypeGenreBoutonEtape ABouton) const { return FBoutons[static_cast<size_t>(ABouton)]; }
  // The visible buttons from the right edge of the form.
  const std::vector<TypeGenreBoutonEtape>& OrdreBoutons() const { return FOrdre; }
  void PlacerBoutons(std::vector<TypeGenreBoutonEtape> ADepuisLaDroite) { FOrdre = std::move(ADepuisLaDroite); }

  // --- what the panels show, by control name ---
  void SetTexte(const std::string& AControle, const std::string& ATexte) { FTextes[AControle] = ATexte; }
  std::string Texte(const std::string& AControle) const;
  const std::map<std::string, std::string>& Textes() const { return FTextes; }
  void SetVisible(const std::string& AControle, bool AVisible) { FVisibles[AControle] = AVisible; }
  // True unless hidden.
  bool Visible(const std::string& AControle) const;
  void SetJauge(const std::string& AControle, uint32_t APourcentage) { FJauges[AControle] = APourcentage; }
  uint32_t Jauge(const std::string& AControle) const;

 private:
  std::string FTitreEtapes;
  std::vector<TypeLibelleEtape> FLibelles;
  uint16_t FNiveau = 1;
  std::map<int32_t, TypePageEtape> FPages;
  int32_t FPanelCourant = -1, FPanelAffiche = -1, FDernierPanel = 0;
  std::vector<int32_t> FPanelsMontres;
  int32_t FActionSuivant = 0, FActionFermer = 0;
  std::map<int32_t, std::function<void()>> FActions;
  std::function<void()> FOnRetour, FOnFermeture;
  bool FFerme = false;
  TypeBoutonEtape FBoutons[3];
  std::vector<TypeGenreBoutonEtape> FOrdre;
  std::map<std::string, std::string> FTextes;
  std::map<std::string, bool> FVisibles;
  std::map<std::string, uint32_t> FJauges;
};

}  // namespace nv
