/*
 * Implements the display tree: navigation between objects and their parents, activation, addresses
 * and change detection. Objects have no direct parent pointer; they reach their parent through the
 * owner of the collection that holds them, and the walk ends at the root, whose owner is nil.
 * Freeing goes the other way, from a collection to its children and from each child to its own
 * collection. The composition at the end shows a display and activates its path in the tree.
 */
#include "ui/display/objets_affichage.h"

#include <utility>

namespace nv {

TObjetAffichage::TObjetAffichage(TCollectionAffichage* ACollection, std::string AID)
    : FID(std::move(AID)), FCollection(ACollection) {}

// Freeing the child collection frees the whole subtree below this object.
TObjetAffichage::~TObjetAffichage() { Liberer(FCollectionAffichageFils); }

std::string TObjetAffichage::GetIDComplet() const {
  // Recurses up to the workgroup, then joins on the way back: display "D" in tab "T" of workgroup
  // "G" gives "G", "G.T", "G.T.D".
  const TObjetAffichage* parent = GetObjetAffichageParent();
  return parent ? TCollectionAffichage::FabriqueAdresse(parent->GetIDComplet(), FID) : FID;
}

bool TObjetAffichage::GetEstCourant() const {
  // Being current in its own collection is not enough: the current display of a background tab
  // fails at the parent's test below.
  if (!FCollection || FCollection->Courant() != this) return false;
  const TObjetAffichage* parent = GetObjetAffichageParent();
  return !parent || parent->GetEstCourant();
}

bool TObjetAffichage::GetEstAccessible() const {
  for (const TObjetAffichage* objet = this; objet; objet = objet->GetObjetAffichageParent())
    if (!objet->FVisible || !objet->FActif) return false;
  return true;
}

TObjetAffichage* TObjetAffichage::GetObjetAffichageParent() const {
  return FCollection ? FCollection->Proprietaire() : nullptr;
}

TObjetAffichage* TObjetAffichage::TrouveAffichageAccessible(TObjetAffichage* AObjet, bool AAvecLuiMeme) {
  if (!AObjet) return nullptr;
  if (AAvecLuiMeme && AObjet->GetEstAccessible()) return AObjet;
  // Accessibility includes the parents, so under an inactive tab every sibling display fails too
  // and the search climbs. With D1 hidden and D2 accessible in the same tab, D2 is returned; with
  // their tab inactive, the tab's siblings are tried next. The result can therefore be a tab or a
  // workgroup instead of a display.
  if (const TCollectionAffichage* freres = AObjet->FCollection) {
    for (size_t i = 0; i < freres->Count(); ++i) {
      TObjetAffichage* frere = freres->Items(i);
      if (frere != AObjet && frere->GetEstAccessible()) return frere;
    }
  }
  return TrouveAffichageAccessible(AObjet->GetObjetAffichageParent(), true);
}

bool TObjetAffichage::Activer(TObjetAffichage* AObjet, bool AParents, bool AFromUserInterface) {
  // Goes from the object up to its workgroup, or stops after the object itself without AParents.
  for (TObjetAffichage* objet = AObjet; objet; objet = AParents ? objet->GetObjetAffichageParent() : nullptr) {
    bool activer = true;
    // Asked before SetCourant, so a refusing object does not become current; a workgroup's refusal
    // comes after its tab and display were already set.
    if (objet->FOnQueryActivation) objet->FOnQueryActivation(objet, AFromUserInterface, activer);
    if (!activer) return false;
    if (objet->FCollection) objet->FCollection->SetCourant(objet);
  }
  return AObjet != nullptr;
}

TCollectionAffichage::TCollectionAffichage(TObjetAffichage* AProprietaire) : FProprietaire(AProprietaire) {}

TCollectionAffichage::~TCollectionAffichage() {
  // Cleared before the children are destroyed, so that Courant does not give out a freed object
  // while they go.
  FCourant = nullptr;
  FObjets.clear();
}

TObjetAffichage* TCollectionAffichage::Trouver(const std::string& AID) const {
  // With duplicate identifiers the first in order is found; Ajouter does not check for them.
  for (const auto& objet : FObjets)
    if (objet->FID == AID) return objet.get();
  return nullptr;
}

int32_t TCollectionAffichage::IndexOf(const TObjetAffichage* AObjet) const {
  for (size_t i = 0; i < FObjets.size(); ++i)
    if (FObjets[i].get() == AObjet) return static_cast<int32_t>(i);
  return -1;
}

std::string TCollectionAffichage::FabriqueAdresse(const std::string& A, const std::string& B) { return A + "." + B; }

std::vector<std::string> TCollectionAffichage::SplitAdresse(const std::string& AAdresse) {
  std::vector<std::string> identifiants;
  if (AAdresse.empty()) return identifiants;
  size_t debut = 0;
  // For "G..D" the dots are at 1 and 2: "G" is cut from 0, an empty identifier from 2, and "D"
  // from 3 to the end. A trailing dot likewise yields a last empty identifier.
  for (;;) {
    const size_t point = AAdresse.find('.', debut);
    identifiants.push_back(AAdresse.substr(debut, point == std::string::npos ? std::string::npos : point - debut));
    if (point == std::string::npos) return identifiants;
    debut = point + 1;
  }
}

TGroupeDeTravail::TGroupeDeTravail(TCollectionAffichage* ACollection, std::string AID)
    : TObjetAffichage(ACollection, std::move(AID)) {
  FCollectionAffichageFils = Creer<TCollectionAffichage>(this);
}

TOnglet::TOnglet(TCollectionAffichage* ACollection, std::string AID) : TObjetAffichage(ACollection, std::move(AID)) {
  FCollectionAffichageFils = Creer<TCollectionAffichage>(this);
}

TAffichage::TAffichage(TCollectionAffichage* ACollection, std::string AID)
    : TObjetAffichage(ACollection, std::move(AID)) {}

namespace {

// The display's parents: its tab and its tab's workgroup; nil where the display has none.
struct TParentsAffichage {
  const TObjetAffichage* Onglet;
  const TObjetAffichage* Groupe;
};

TParentsAffichage ParentsAffichage(const TAffichage& AAffichage) {
  const TObjetAffichage* onglet = AAffichage.GetObjetAffichageParent();
  // Groupe can be set only when Onglet is, so callers need to test Groupe alone before reading
  // both.
  return {onglet, onglet ? onglet->GetObjetAffichageParent() : nullptr};
}

}  // namespace

std::string TAffichage::GetAdresseGroupeDeTravail() const {
  const TParentsAffichage parents = ParentsAffichage(*this);
  return parents.Groupe ? TGroupesDeTravail::Adresse(parents.Groupe->FID) : std::string();
}

std::string TAffichage::GetAdresseOnglet() const {
  const TParentsAffichage parents = ParentsAffichage(*this);
  return parents.Groupe ? TGroupesDeTravail::Adresse(parents.Groupe->FID, parents.Onglet->FID) : std::string();
}

bool TAffichage::AdresseEst(const std::string& AIDGroupe, const std::string& AIDOnglet,
                            const std::string& AIDAffichage) const {
  return GetIDComplet() == TGroupesDeTravail::Adresse(AIDGroupe, AIDOnglet, AIDAffichage);
}

std::string TGroupesDeTravail::Adresse(const std::string& AIDGroupe, const std::string& AIDOnglet,
                                       const std::string& AIDAffichage) {
  // An empty tab ends the address even when a display is given: "G", "", "D" gives "G".
  if (AIDOnglet.empty()) return AIDGroupe;
  if (AIDAffichage.empty()) return FabriqueAdresse(AIDGroupe, AIDOnglet);
  return FabriqueAdresse(FabriqueAdresse(AIDGroupe, AIDOnglet), AIDAffichage);
}

TNvGroupesDeTravail::TNvGroupesDeTravail(TObject* AOwner) : FOwner(AOwner) {}

void TNvGroupesDeTravail::Init() {}

void TNvGroupesDeTravail::MettreAJour() {}

void TNvGroupesDeTravail::Update(bool& AChange) {
  // The flags must be refreshed before the fingerprint is taken, or the change would be reported
  // one call late.
  MettreAJour();
  std::string empreinte = Empreinte();
  // Compared before the stored fingerprint is replaced on the next line, as the move empties the
  // new one.
  AChange = FEmpreinteConnue && empreinte != FEmpreinte;
  FEmpreinte = std::move(empreinte);
  FEmpreinteConnue = true;
}

namespace {

void AjouterEmpreinte(const TCollectionAffichage& ACollection, std::string& AEmpreinte) {
  AEmpreinte += '(';
  for (size_t i = 0; i < ACollection.Count(); ++i) {
    const TObjetAffichage& objet = *ACollection.Items(i);
    // Each object adds its identifier, its visible and active signs, its children in brackets and
    // a separator. Writing the separator as |, an accessible workgroup "G" with one hidden,
    // active, empty tab "T" gives "(G++(T-+()|)|)". Names and current children are left out, so
    // changing them does not count as a change.
    AEmpreinte += objet.FID;
    AEmpreinte += objet.FVisible ? '+' : '-';
    AEmpreinte += objet.FActif ? '+' : '-';
    if (objet.FCollectionAffichageFils) AjouterEmpreinte(*objet.FCollectionAffichageFils, AEmpreinte);
    AEmpreinte += '\x1f';
  }
  AEmpreinte += ')';
}

}  // namespace

std::string TNvGroupesDeTravail::Empreinte() const {
  std::string empreinte;
  AjouterEmpreinte(*this, empreinte);
  return empreinte;
}

void TNvCompositionAffichage::ChangeAffichage(TAffichage* ANewAffichage, TZoneClientAffichage* AZoneClient) {
  FObjetAffichage = ANewAffichage;
  FAffichage = ANewAffichage ? ANewAffichage->GetAffichage() : nullptr;
  FZoneClient = AZoneClient;
  // With nil the composition is emptied but the tree keeps its current objects.
  if (ANewAffichage) TObjetAffichage::Activer(ANewAffichage, true, false);
}

}  // namespace nv
