// The page machine of an export assistant (etapes_assistant.h).
#include "exchange/gep/etapes_assistant.h"

#include <utility>

namespace nv {

// Holds the state of an assistant window and turns its clicks into page changes or registered
// actions. A click is dropped once the assistant is closed or its button hidden; otherwise the
// action number set for the button selects a function in FActions, which Next and Close share.
// Pages and actions have to be registered before they are shown or run.
TEtape::TEtape() {
  // Visibility and order are separate states: showing Back later does not add it to FOrdre, which
  // takes a call to PlacerBoutons.
  Bouton(TypeGenreBoutonEtape::Retour).Visible = false;
  FOrdre = {TypeGenreBoutonEtape::Suivant, TypeGenreBoutonEtape::Fermer};
}

void TEtape::DefinirEtapes(const std::string& ATitre, std::vector<TypeLibelleEtape> ALibelles) {
  FTitreEtapes = ATitre;
  FLibelles = std::move(ALibelles);
}

bool TEtape::EstEtapeCourante(size_t ARang) const {
  // Tags are compared, not ranks, so several labels with the same step number are current
  // together.
  return ARang < FLibelles.size() && FLibelles[ARang].Tag == FNiveau;
}

void TEtape::GoAnnuler() {
  for (TypeLibelleEtape& l : FLibelles)
    if (l.Tag == 1) l.Rouge = true;
}

void TEtape::AjouterPage(TypePageEtape APage) {
  const int32_t valeur = APage.Valeur;
  FPages[valeur] = std::move(APage);
}

const TypePageEtape* TEtape::Page(int32_t AValeur) const {
  const auto p = FPages.find(AValeur);
  return p == FPages.end() ? nullptr : &p->second;
}

std::string TEtape::NomPanelAffiche() const {
  const TypePageEtape* p = Page(FPanelAffiche);
  return p ? p->Nom : std::string();
}

void TEtape::AffichePanel(int32_t AValeur) {
  // Parking comes before the lookup, so an unknown value leaves no panel in view while the current
  // panel and step stay as they were.
  SortirTousLesPanels();
  const TypePageEtape* p = Page(AValeur);
  if (!p) return;
  FPanelCourant = AValeur;
  FNiveau = p->Etape;
  FPanelAffiche = AValeur;
  FPanelsMontres.push_back(AValeur);
  // The showing may put another panel in view: a copy, the page map staying as it is.
  const std::function<void()> affichage = p->AuAffichage;
  if (affichage) affichage();
}

void TEtape::MontrerPanel(int32_t AValeur) {
  // Unlike AffichePanel, an unknown value here leaves the panel in view untouched.
  if (!Page(AValeur)) return;
  FPanelAffiche = AValeur;
  FPanelsMontres.push_back(AValeur);
}

void TEtape::DefinirAction(int32_t AAction, std::function<void()> ATraitement) {
  FActions[AAction] = std::move(ATraitement);
}

void TEtape::CliquerSuivant() {
  if (FFerme || !Bouton(TypeGenreBoutonEtape::Suivant).Visible || !Bouton(TypeGenreBoutonEtape::Suivant).Actif) return;
  const auto a = FActions.find(FActionSuivant);
  if (a != FActions.end() && a->second) {
    // The copy lets the action redefine its own number without destroying the function being run.
    const std::function<void()> action = a->second;
    action();
    return;
  }
  // With a last panel of 3, Next goes from 2 to 3 and then does nothing. A non-zero action without
  // a function also does nothing.
  if (FActionSuivant == 0 && FPanelCourant < FDernierPanel) AffichePanel(FPanelCourant + 1);
}

void TEtape::CliquerRetour() {
  if (FFerme || !Bouton(TypeGenreBoutonEtape::Retour).Visible) return;
  if (FOnRetour) FOnRetour();
}

void TEtape::CliquerFermer() {
  if (FFerme || !Bouton(TypeGenreBoutonEtape::Fermer).Visible) return;
  // Number 0 skips the map, so an action 0 defined for Next is not run by Close.
  const auto a = FActionFermer == 0 ? FActions.end() : FActions.find(FActionFermer);
  if (a != FActions.end() && a->second) {
    const std::function<void()> action = a->second;
    action();
    return;
  }
  Fermer();
}

void TEtape::Fermer() {
  if (FFerme) return;
  // Set before the callback, so a callback that calls Fermer again returns at once.
  FFerme = true;
  if (FOnFermeture) FOnFermeture();
}

std::string TEtape::Texte(const std::string& AControle) const {
  const auto t = FTextes.find(AControle);
  return t == FTextes.end() ? std::string() : t->second;
}

bool TEtape::Visible(const std::string& AControle) const {
  const auto v = FVisibles.find(AControle);
  return v == FVisibles.end() || v->second;
}

uint32_t TEtape::Jauge(const std::string& AControle) const {
  const auto j = FJauges.find(AControle);
  return j == FJauges.end() ? 0 : j->second;
}

}  // namespace nv
