/*
 * Answers questions about the current display and switches the main window to another one. The
 * current display is not cached: it is read from the composition each time, and a switch is
 * delegated to the two window controls, which are nil until SetControles. The static helpers go
 * through the engine in the registry instead of a particular instance, and fall back on the
 * remembered address or do nothing when there is none.
 */
#include "ui/display/moteur_affichage.h"

#include <utility>

#include "core/extensions.h"

namespace nv {

TMoteurAffichage::TMoteurAffichage(TNvGroupesDeTravail* AGroupesDeTravail,
                                   TNvCompositionAffichage* ACompositionAffichage, std::string AAffichageInitial)
    : TObjetInterfacable(true),
      FGroupesDeTravail(AGroupesDeTravail),
      FCompositionAffichage(ACompositionAffichage),
      FAffichageInitial(std::move(AAffichageInitial)) {
  // The composition gets the workgroups before Init is run on them. The change flag of the first
  // Update is dropped, as no control is attached yet to refresh.
  if (FCompositionAffichage) FCompositionAffichage->SetGroupesDeTravail(FGroupesDeTravail);
  if (FGroupesDeTravail) {
    FGroupesDeTravail->Init();
    bool change = false;
    FGroupesDeTravail->Update(change);
  }
}

TMoteurAffichage::~TMoteurAffichage() {
  // The composition was given a pointer to the workgroups, so it goes first, while they still
  // exist.
  Liberer(FCompositionAffichage);
  Liberer(FGroupesDeTravail);
}

bool TMoteurAffichage::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IMoteurAffichage>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TMoteurAffichage::SetControles(IControleOngletsEtAffichages* AControleOnglets,
                                    IControleCollectionAffichage* AControleGroupes) {
  FNvControleOngletsEtAffichages = AControleOnglets;
  FNvControleGroupesDeTravail = AControleGroupes;
}

TAffichage* TMoteurAffichage::AffichageCourant() const {
  return FCompositionAffichage ? FCompositionAffichage->FObjetAffichage : nullptr;
}

bool TMoteurAffichage::EstGroupeDeTravailCourant(const std::string& AIDGroupe) {
  const TAffichage* courant = AffichageCourant();
  // The display answers an address, so the identifier is turned into one before the comparison.
  return courant && courant->GetAdresseGroupeDeTravail() == TGroupesDeTravail::Adresse(AIDGroupe);
}

bool TMoteurAffichage::EstUnGroupeDeTravailCourant(const std::vector<std::string>& AIDGroupes) {
  // An empty list answers false.
  for (const std::string& groupe : AIDGroupes)
    if (EstGroupeDeTravailCourant(groupe)) return true;
  return false;
}

bool TMoteurAffichage::EstOngletCourant(const std::string& AIDGroupe, const std::string& AIDOnglet) {
  const TAffichage* courant = AffichageCourant();
  return courant && courant->GetAdresseOnglet() == TGroupesDeTravail::Adresse(AIDGroupe, AIDOnglet);
}

bool TMoteurAffichage::EstAffichageCourant(const std::string& AIDGroupe, const std::string& AIDOnglet,
                                           const std::string& AIDAffichage) {
  const TAffichage* courant = AffichageCourant();
  return courant && courant->AdresseEst(AIDGroupe, AIDOnglet, AIDAffichage);
}

std::string TMoteurAffichage::GetIDAffichageCourant() {
  const TAffichage* courant = AffichageCourant();
  return courant ? courant->GetIDComplet() : std::string();
}

void TMoteurAffichage::ChangerAffichage(TAffichage* AAffichage, TZoneClientAffichage* AZone) {
  if (!FCompositionAffichage) return;
  FCompositionAffichage->ChangeAffichage(AAffichage, AZone);
  // The order matters: the tabs control's visibility is read back from the enabled state just set.
  // With a nil zone the workgroups control is disabled and the tabs are hidden; without a
  // workgroups control the tabs are hidden whatever the zone.
  if (FNvControleGroupesDeTravail) FNvControleGroupesDeTravail->SetEnabled(AZone != nullptr);
  if (FNvControleOngletsEtAffichages)
    FNvControleOngletsEtAffichages->SetVisible(FNvControleGroupesDeTravail &&
                                               FNvControleGroupesDeTravail->GetEnabled());
}

bool TMoteurAffichage::PermuterSurAffichage(const std::string& AAdresse, bool AForce) {
  const std::string adresse = AAdresse.empty() ? FAffichageInitial : AAdresse;
  if (!FNvControleGroupesDeTravail) return false;
  if (FNvControleGroupesDeTravail->PermuterSurAffichage(adresse, AForce)) return true;
  const std::vector<std::string> identifiants = TCollectionAffichage::SplitAdresse(adresse);
  if (identifiants.size() < 2 || !FNvControleOngletsEtAffichages) return false;
  // The tabs control works inside the workgroup, so the first identifier is dropped: "G.T.D"
  // splits into G, T and D and is rebuilt as "T.D".
  std::string sousAdresse = identifiants[1];
  for (size_t i = 2; i < identifiants.size(); ++i)
    sousAdresse = TCollectionAffichage::FabriqueAdresse(sousAdresse, identifiants[i]);
  const bool force = AForce || GetIDAffichageCourant() != AAdresse;
  return FNvControleOngletsEtAffichages->PermuterSurAffichage(sousAdresse, force) != nullptr;
}

bool TMoteurAffichage::PermuterSurAffichageParID(const std::string& AIDGroupe, const std::string& AIDOnglet,
                                                 const std::string& AIDAffichage, bool AForce) {
  std::string adresse;
  if (!AIDAffichage.empty())
    adresse = TCollectionAffichage::FabriqueAdresse(AIDGroupe,
                                                    TCollectionAffichage::FabriqueAdresse(AIDOnglet, AIDAffichage));
  else if (!AIDOnglet.empty())
    adresse = TCollectionAffichage::FabriqueAdresse(AIDGroupe, AIDOnglet);
  else
    adresse = AIDGroupe;
  return PermuterSurAffichage(adresse, AForce);
}

void TMoteurAffichage::MettreAJourGroupesDeTravail() {
  if (!FGroupesDeTravail) return;
  bool change = false;
  FGroupesDeTravail->Update(change);
  // An unchanged tree ends here, with neither a switch nor a refresh of the control.
  if (!change) return;
  // The display looked at is the registered engine's, which is this one for the main engine.
  if (IPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) {
    TNvCompositionAffichage* composition = moteur->GetCompositionAffichage();
    TAffichage* courant = composition ? composition->FObjetAffichage : nullptr;
    if (courant && !courant->GetEstAccessible()) {
      // Without an accessible neighbour the current display stays. The switch comes before the
      // control's refresh below, so that refresh runs with the switch already made.
      if (const TObjetAffichage* voisin = TObjetAffichage::TrouveAffichageAccessible(courant, false))
        moteur->PermuterSurAffichage(voisin->GetIDComplet(), false);
    }
  }
  if (FNvControleGroupesDeTravail) FNvControleGroupesDeTravail->Actualiser(false);
}

void TMoteurAffichage::Actualiser() {
  FNvControleGroupesDeTravail->Repaint();
  FNvControleGroupesDeTravail->Actualiser(true);
}

// The pointer answered holds a reference, so the engine stays alive while a caller uses it, even
// if it is unregistered meanwhile.
IPtr<IMoteurAffichage> GetMoteurAffichage() {
  return As<IMoteurAffichage>(TSingletonDictionnaireExtensions::GetExtension(IMoteurAffichage::IID));
}

namespace {

// The address base loading remembers, for the current display's value before any display is shown.
std::string GAdresseAffichageMemorisee;

}  // namespace

void DefinirAdresseAffichageMemorisee(const std::string& AAdresse) {
  // Counted in characters: a byte that continues a UTF-8 sequence does not start one.
  size_t caracteres = 0;
  // Ends as the byte offset of the first character to leave out, or as the full size when the
  // address is short enough.
  size_t fin = 0;
  for (; fin < AAdresse.size(); ++fin) {
    // Continuation bytes have the form 10xxxxxx and are not counted. With 49 plain letters, a
    // two-byte é and an x, the x is the 51st character: the counter stands at 50, the loop stops
    // at offset 51 and the é is kept whole.
    const bool debutCaractere = (static_cast<unsigned char>(AAdresse[fin]) & 0xC0) != 0x80;
    if (debutCaractere && caracteres++ == LongueurAdresseAffichageMemorisee) break;
  }
  GAdresseAffichageMemorisee = AAdresse.substr(0, fin);
}

const std::string& AdresseAffichageMemorisee() { return GAdresseAffichageMemorisee; }

std::string TUtilitaireMoteurAffichage::ValeurAffichageCourant() {
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  if (moteur && moteur->GetGroupesDeTravail()) {
    const TNvCompositionAffichage* composition = moteur->GetCompositionAffichage();
    if (composition && composition->FObjetAffichage) return composition->FObjetAffichage->GetIDComplet();
  }
  return GAdresseAffichageMemorisee;
}

void TUtilitaireMoteurAffichage::RechargerAffichageCourant() {
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  if (!moteur) return;
  // The force flag below is needed because the address is the current display's own:
  // PermuterSurAffichage would otherwise pass an unforced switch to the tabs control.
  const TNvCompositionAffichage* composition = moteur->GetCompositionAffichage();
  if (composition && composition->FObjetAffichage)
    moteur->PermuterSurAffichage(composition->FObjetAffichage->GetIDComplet(), true);
}

void TUtilitaireMoteurAffichage::NotifierChangementAnneeScolaire() {
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  const TNvCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
  // FAffichage is the interface of what is shown, apart from the FObjetAffichage tree object used
  // above; one that does not support the notification is passed over.
  if (!composition || !composition->FAffichage) return;
  if (IPtr<IAffichageChangementAnneeScolaire> affichage =
          Supports<IAffichageChangementAnneeScolaire>(composition->FAffichage))
    affichage->NotifierChangementAnneeScolaire();
}

}  // namespace nv
