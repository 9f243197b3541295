/*
 * Answers interface queries for the two parameter engines, spreads a colour set over the
 * workgroups and opens the parameters window on a given page. Opening goes from the registered
 * engine to its workgroups, activates the target in the tree and only then makes the window, so
 * the tree already points at the page when the window receives the workgroups. Pages send their
 * activation query back to the root collection above them, through a handler set in their
 * constructor.
 */
#include "ui/display/moteurs_affichage_parametres.h"

#include "core/extensions.h"

namespace nv {

bool TMoteurAffichageParametre::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IMoteurAffichageParametre>(this, iid, obj) ||
         TMoteurAffichageMenu::ObtenirInterface(iid, obj);
}

void TMoteurAffichageParametre::Actualiser() {
  // Without a control this step is skipped and the inherited refresh still runs.
  if (IControleCollectionAffichage* controle = ControleGroupesDeTravail()) controle->ReinitialiserSkinFenetre();
  TMoteurAffichageMenu::Actualiser();
}

bool TMoteurAffichageParametresPref::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IMoteurAffichageParametresPref>(this, iid, obj) ||
         TMoteurAffichageParametre::ObtenirInterface(iid, obj);
}

TGroupesParametres::TGroupesParametres(TObject* AOwner)
    : TNvGroupesDeTravail(AOwner), FJeuxCouleurs(JeuxCouleursParDefaut()) {}

void TGroupesParametres::SetJeuxCouleurs(const TJeuxCouleurs& AJeuxCouleurs) {
  FJeuxCouleurs = AJeuxCouleurs;
  // Only the workgroups present now receive the set; children of another class are passed over.
  // The setter is virtual, so a workgroup class can react to the new colours.
  for (size_t i = 0; i < Count(); ++i)
    if (TObjetAffichage* objet = Items(i); objet->InheritsFrom(TGroupeDeTravail::ClasseStatique()))
      static_cast<TGroupeDeTravail*>(objet)->SetJeuxCouleurs(AJeuxCouleurs);
}

void TGroupesParametres::OnQueryActivation(TObjetAffichage* AObjetAffichage, bool AFromUserInterface, bool& AActivate) {
  RepondreActivation(AObjetAffichage, AFromUserInterface, AActivate);
}

void TGroupesParametres::RepondreActivation(TObjetAffichage*, bool, bool& AActivate) { AActivate = true; }

void TGroupesParametres::AfficherFicheParametres(bool AModeCreation, const std::string& ACategorie,
                                                 const std::string& ASousOnglet) {
  IPtr<IMoteurAffichageParametre> moteur = GetMoteurAffichageParametre();
  TNvGroupesDeTravail* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr;
  if (!groupes) return;
  // Checked before the call below, hence outside its catch-all: this exception does reach the
  // caller.
  if (!groupes->InheritsFrom(TGroupesParametres::ClasseStatique())) throw EInvalidCast(MsgTranstypageIncorrect);
  static_cast<TGroupesParametres*>(groupes)->AfficherLaFicheParametres(AModeCreation, ACategorie, ASousOnglet);
}

void TGroupesParametres::AfficherLaFicheParametres(bool AModeCreation, const std::string& ACategorie,
                                                   const std::string& ASousOnglet) {
  // Tested before the activation, so that without a window maker the current objects stay as they
  // were.
  if (!FFenetreParametresClass) return;
  // Opening a page never fails to its caller: whatever goes wrong on the way only leaves it closed.
  try {
    TObjetAffichage* categorie = Trouver(ACategorie);
    if (!categorie) return;
    if (!ASousOnglet.empty()) {
      // The page is looked up among this category's own children, so the same identifier under
      // another category does not match.
      const TCollectionAffichage* pages = categorie->FCollectionAffichageFils;
      TObjetAffichage* page = pages ? pages->Trouver(ASousOnglet) : nullptr;
      if (!page || !page->InheritsFrom(TOngletParametre::ClasseStatique())) return;
      TObjetAffichage::Activer(page, true, false);
    } else {
      // Parents are not asked for: the category becomes current in the root and its current page
      // stays the one it had.
      TObjetAffichage::Activer(categorie, false, false);
    }
    IPtr<IInterface> fenetre = FFenetreParametresClass();
    if (IPtr<IFenetreParametres> parametres = Supports<IFenetreParametres>(fenetre)) {
      parametres->SetGroupesParametres(this, AModeCreation);
      parametres->AfficherModal();
    }
  } catch (...) {
  }
}

TOngletParametre::TOngletParametre(TCollectionAffichage* ACollection, std::string AID)
    : TOnglet(ACollection, std::move(AID)) {
  // Two steps up: the owner of the tab's collection is the workgroup, and the collection holding
  // that workgroup is the root.
  const TObjetAffichage* groupe = ACollection ? ACollection->Proprietaire() : nullptr;
  TCollectionAffichage* groupes = groupe ? groupe->Collection() : nullptr;
  if (groupes && groupes->InheritsFrom(TGroupesParametres::ClasseStatique())) {
    auto* parametres = static_cast<TGroupesParametres*>(groupes);
    // The raw pointer stays valid as long as the page can be activated, because the root owns the
    // workgroups and, through them, their pages.
    FOnQueryActivation = [parametres](TObjetAffichage* AObjet, bool AFromUserInterface, bool& AActiver) {
      parametres->OnQueryActivation(AObjet, AFromUserInterface, AActiver);
    };
  }
}

std::string TOngletParametre::IDCategorie() const {
  const TObjetAffichage* groupe = GetObjetAffichageParent();
  return groupe ? groupe->FID : std::string();
}

IPtr<IMoteurAffichageParametre> GetMoteurAffichageParametre() {
  return As<IMoteurAffichageParametre>(TSingletonDictionnaireExtensions::GetExtension(IMoteurAffichageParametre::IID));
}

}  // namespace nv
