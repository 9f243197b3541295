/*
 * Turns the display tree into one flat menu: workgroups as headings and their descendants as
 * entries of the same menu, each tagged with its tree object. Clicking the menu itself brings the
 * entries up to date from their tags, and clicking an entry activates its object. The tags and
 * handlers hold plain pointers, so the tree objects and this engine must outlive the entries.
 */
#include "ui/display/moteur_affichage_menu.h"

#include <memory>

#include "core/chaines.h"

namespace nv {

bool TMoteurAffichageMenu::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IMoteurAffichageMenu>(this, iid, obj) || TMoteurAffichage::ObtenirInterface(iid, obj);
}

TNvMenuItem* TMoteurAffichageMenu::AjouterEntree(TNvMenuItem& AParent, TObjetAffichage& AObjet, bool AGroupe) {
  // A workgroup named Notes reads NOTES; a descendant of that name reads Notes behind three
  // spaces, whatever its depth.
  auto entree = std::make_unique<TNvMenuItem>(AGroupe ? MajusculesAscii(AObjet.FNom) : "   " + AObjet.FNom);
  entree->SetChecked(AObjet.GetEstCourant());
  entree->SetOnClick([this](TNvMenuItem& AEntree) { ChoisirEntree(AEntree); });
  entree->SetTag(&AObjet);
  return AParent.Ajouter(std::move(entree));
}

void TMoteurAffichageMenu::AjouterDescendants(TNvMenuItem& AParent, const TObjetAffichage& AObjet) {
  const TCollectionAffichage* fils = AObjet.FCollectionAffichageFils;
  if (!fils) return;
  for (size_t i = 0; i < fils->Count(); ++i) {
    TObjetAffichage& enfant = *fils->Items(i);
    AjouterEntree(AParent, enfant, false);
    AjouterDescendants(AParent, enfant);
  }
}

// Appends to what the menu already holds, so a menu to be filled again must be emptied first.
void TMoteurAffichageMenu::RemplirMenu(TNvMenuItem& AMenuItem) {
  const TNvGroupesDeTravail* groupes = GetGroupesDeTravail();
  if (!groupes) return;
  for (size_t i = 0; i < groupes->Count(); ++i) {
    TObjetAffichage& groupe = *groupes->Items(i);
    TNvMenuItem* entree = AjouterEntree(AMenuItem, groupe, true);
    if (groupe.FID == FID_GroupeDeTravailCesure) entree->SetBarBreak(true);
    AjouterDescendants(AMenuItem, groupe);
    // Separators go between workgroups only: three workgroups give two.
    if (i + 1 < groupes->Count()) AMenuItem.Ajouter(CreerSeparateur());
  }
  AMenuItem.SetOnClick([this](TNvMenuItem& AMenu) { MettreAJourMenu(AMenu); });
}

void TMoteurAffichageMenu::MettreAJourMenu(TNvMenuItem& AMenuItem) {
  if (TNvGroupesDeTravail* groupes = GetGroupesDeTravail()) {
    bool change = false;
    groupes->Update(change);
  }
  for (size_t i = 0; i < AMenuItem.Count(); ++i) {
    TNvMenuItem& entree = *AMenuItem.Items(i);
    if (const TObjetAffichage* objet = entree.Tag()) {
      bool visible = objet->FActif;
      // For an active object with a parent, the parent's FVisible decides.
      const TObjetAffichage* parent = objet->GetObjetAffichageParent();
      if (visible && parent) visible = parent->FVisible;
      entree.SetVisible(visible);
      // A workgroup heading is left unchecked even when it is current, so the check marks only
      // entries below it.
      entree.SetChecked(objet->GetEstCourant() && !objet->InheritsFrom(TGroupeDeTravail::ClasseStatique()));
    } else if (entree.EstSeparateur()) {
      const TNvMenuItem* avant = i > 0 ? AMenuItem.Items(i - 1) : nullptr;
      const TNvMenuItem* apres = i + 1 < AMenuItem.Count() ? AMenuItem.Items(i + 1) : nullptr;
      // A bar break already divides the columns, so the separator before one is hidden.
      entree.SetVisible(avant && avant->Visible() && apres && apres->Visible() && !apres->BarBreak());
    }
  }
}

void TMoteurAffichageMenu::ChoisirEntree(const TNvMenuItem& AEntree) {
  TObjetAffichage::Activer(AEntree.Tag(), true, true);
  if (!FClasseFicheModale) return;
  IPtr<IInterface> fiche = FClasseFicheModale();
  if (IPtr<IFicheMoteurAffichageMenu> modale = Supports<IFicheMoteurAffichageMenu>(fiche)) {
    // The form gets the engine before it is shown, so it can use it from the start.
    modale->SetMoteurAffichage(this);
    modale->Afficher();
  }
}

}  // namespace nv
