// The skin manager (see gestion_skin.h).
#include "ui/controls/skins/gestion_skin.h"

#include <sys/stat.h>
#include <algorithm>

#include "app/application_commune.h"
#include "app/application_serveur_graphique.h"
#include "app/cache_images.h"
#include "core/chaines.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/serialisation.h"
#include "ui/controls/skinned/menu_utilitaires.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skins/nv_skinnable.h"

namespace nv {

namespace {

// Skin data are built once at start-up from a single skin file, then kept in a list whose index is
// the skin number, and windows, menus and images are served from that list. Pictures enter under
// their resource name with the set "Olive" as reference, and a later change of set is passed to
// the skin data concerned. Descendants supply the pictures of each number, while the base class
// handles the file, ownership and the sorted catalogue of sets. Numbers must be filled upwards
// from 0, because a number beyond the end of the list is simply appended. An installed maker
// creates the server's manager, and other code reaches the registered one through the extension
// dictionary.
bool FichierExiste(const std::string& ANom) {
  struct stat infos;
  return ::stat(ANom.c_str(), &infos) == 0 && S_ISREG(infos.st_mode);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TGestionSkin

TGestionSkin::TGestionSkin(std::string ANomFileSkin, TMulticastEventsManager* AGestionnaireEvenements)
    : TObjetInterfacable(true),
      FNomFileSkin(std::move(ANomFileSkin)),
      FGestionnaireEvenements(AGestionnaireEvenements) {
  // Each index is cast straight to the enumeration, whose values must therefore run from 0 without
  // gaps.
  for (int32_t i = 0; i < NombreJeuxCouleursPredefinis; ++i)
    FListeCouleurs.push_back(JeuxCouleurs(static_cast<EnumJeuCouleurs>(i)));
  // A rank in the catalogue is a position after this sort, not an enumeration value, and it
  // depends on the locale's ordering. Being stable, the sort leaves sets whose names compare equal
  // in enumeration order.
  std::stable_sort(FListeCouleurs.begin(), FListeCouleurs.end(),
                   [](const TJeuxCouleurs& AC1, const TJeuxCouleurs& AC2) {
                     return ComparerChainesSelonLocale(AC1.Nom, AC2.Nom, TypeComparaisonLocale::Exacte) < 0;
                   });
}

// This work cannot sit in the constructor: CreerSkins is pure virtual here and reaches the
// descendant's version only once the whole object exists.
void TGestionSkin::AfterConstruction() {
  // The skins are made before the object counts its references: nothing made meanwhile may free it.
  VerifierFichierSkin();
  // The file name must be settled by now, since each skin data made in this call loads from it.
  CreerSkins();
  if (FGestionnaireEvenements) {
    // Subscribing after the skins exist means a raised set finds skin 1 already in the list.
    FGestionnaireEvenements->Event<TJeuCouleursFenetreChangeEvent>()->Add(
        TMethode<void(const TJeuxCouleurs&)>::De(this, &TGestionSkin::SurChangementJeuCouleurs));
    // Recorded only after the subscription succeeds, so the destructor removes just what was
    // added.
    FAbonne = true;
  }
  TObjetInterfacable::AfterConstruction();
}

TGestionSkin::~TGestionSkin() {
  // Unsubscribing comes before the lists are emptied, so that no event reaches a manager half
  // destroyed. The event manager is not owned and is used here, so it must still be alive when a
  // subscribed skin manager goes.
  if (FAbonne)
    FGestionnaireEvenements->Event<TJeuCouleursFenetreChangeEvent>()->Remove(
        TMethode<void(const TJeuxCouleurs&)>::De(this, &TGestionSkin::SurChangementJeuCouleurs));
  FJeuxCouleursParDefaut.clear();
  FListeCouleurs.clear();
  FListSkinData.clear();
}

bool TGestionSkin::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IGestionSkin>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TGestionSkin::VerifierFichierSkin() {
  // The folder is put in front of the name in place, so this must run only once per object.
  FNomFileSkin = DossierProgramme() + FNomFileSkin;
  if (FichierExiste(FNomFileSkin)) return;
  AfficherMessageOperateur(std::string(), MsgFichierSkinAbsent);
  // An empty name is the mark for "no skin file": CreerSkinData tests it and then skips loading.
  FNomFileSkin.clear();
}

// The file is read anew at each call, so every skin data has its own content and can take its own
// colours. The object is returned even when loading fails.
TNvbsSkinData* TGestionSkin::CreerSkinData() {
  auto* skin = Creer<TNvbsSkinData>();
  if (!FNomFileSkin.empty()) {
    try {
      skin->LoadFromCompressedFile(FNomFileSkin);
    } catch (const ESkinIllisible& e) {
      // A damaged skin file is told like a missing one, once: the program goes on without it.
      AfficherMessageOperateur(std::string(), e.Message());
      FNomFileSkin.clear();
    }
  }
  skin->SetSkinEffects(false);
  return skin;
}

// The pointer stays the manager's and is freed when SetSkinData replaces that number, so callers
// should ask again rather than keep it across a replacement. With two skins, -1 and 2 both raise
// the error.
TNvbsSkinData* TGestionSkin::GetSkinData(int32_t ANumeroSkin) {
  if (ANumeroSkin < 0 || static_cast<size_t>(ANumeroSkin) >= FListSkinData.size())
    throw EListError(MsgArgumentHorsLimites);
  return FListSkinData[static_cast<size_t>(ANumeroSkin)].get();
}

void TGestionSkin::SetSkinData(int32_t ANumeroSkin, TNvbsSkinData* ASkinData) {
  // Ownership is taken at once, so an exception in the steps below frees the skin data.
  UniqueObjet<TNvbsSkinData> skin(ASkinData);
  // The former entry is erased and the new one inserted at the same index, which leaves the
  // following numbers where they were.
  if (ANumeroSkin >= 0 && static_cast<size_t>(ANumeroSkin) < FListSkinData.size() &&
      FListSkinData[static_cast<size_t>(ANumeroSkin)])
    FListSkinData.erase(FListSkinData.begin() + ANumeroSkin);
  AjouterImagesCommunes(skin.get());
  // The set is given after the pictures, so it is applied to a skin data that already holds both
  // the product's and the common images.
  skin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  // The position is clamped to the list: number 1 given to an empty list would land at index 0 and
  // answer as skin 0. Hence the need to fill numbers in ascending order.
  const size_t position = std::min(static_cast<size_t>(std::max(ANumeroSkin, 0)), FListSkinData.size());
  FListSkinData.insert(FListSkinData.begin() + static_cast<std::ptrdiff_t>(position), std::move(skin));
}

QWidget* TGestionSkin::CreerFiche(TClasseFiche AClasse, QWidget* AOwner, int32_t ANumeroSkin) {
  QObject* objet = AClasse->Creer(AOwner);
  // The class may make any QObject, so its kind is checked before the cast; a null object also
  // ends up as a null form.
  auto* fiche = objet && objet->isWidgetType() ? static_cast<QWidget*>(objet) : nullptr;
  if (!fiche || !fiche->isWindow()) {
    // An object that has a parent is left for that parent to delete; only one without a parent is
    // freed here.
    if (objet && !objet->parent()) delete objet;
    throw EInvalidCast(MsgTranstypageIncorrect);
  }
  AppliquerSkin(fiche, ANumeroSkin);
  return fiche;
}

void TGestionSkin::CreerFicheApplication(TClasseFiche AClasse, QWidget*& AReference) {
  QObject* objet = AClasse->Creer(nullptr);
  // The reference is filled before the skin is applied, so the caller holds the form even if
  // AppliquerSkin throws. No window test is needed, since a Qt widget made without a parent is a
  // window.
  AReference = objet && objet->isWidgetType() ? static_cast<QWidget*>(objet) : nullptr;
  if (!AReference) {
    delete objet;
    throw EInvalidCast(MsgTranstypageIncorrect);
  }
  AppliquerSkin(AReference, 1);
}

void TGestionSkin::AppliquerSkin(QWidget* AFiche, int32_t ANumeroSkin) {
  ISkinnable* skinnable = SkinnableDe(AFiche);
  // The interface is checked before the number, so a form that is not skinnable raises
  // EIntfCastError whatever number is given.
  if (!skinnable) throw EIntfCastError(MsgInterfaceNonSupportee);
  // The form receives the manager's own skin data, not a copy, so forms given the same number
  // share it.
  skinnable->SetNvSkinData(GetSkinData(ANumeroSkin));
}

void TGestionSkin::InitialiserCouleursMenu(TNvPopupMenu* AMenu, int32_t ANumeroSkin) {
  // Unlike GetSkinData, an unknown number or a null menu is passed over silently and the menu
  // keeps its colours.
  if (ANumeroSkin < 0 || static_cast<size_t>(ANumeroSkin) >= FListSkinData.size() || !AMenu) return;
  // The colours are those of the set in force at this moment; a menu has to be initialised again
  // to take a later set.
  const TJeuxCouleurs& jeu = FListSkinData[static_cast<size_t>(ANumeroSkin)]->SkinJeuxCouleurs();
  AMenu->FDegrade = false;
  AMenu->FColor = AMenu->FBarColor = AMenu->FSelectedBorderColor = jeu.CouleurMoyen1;
  AMenu->FSelectedColor = AMenu->FSeparatorColor = jeu.CouleurFoncee;
}

void TGestionSkin::InitialiserCouleursMenuDegrade(TNvPopupMenu* AMenu, int32_t ANumeroSkin) {
  if (ANumeroSkin < 0 || static_cast<size_t>(ANumeroSkin) >= FListSkinData.size() || !AMenu) return;
  const TJeuxCouleurs& jeu = FListSkinData[static_cast<size_t>(ANumeroSkin)]->SkinJeuxCouleurs();
  AMenu->FDegrade = true;
  TMenuUtilitaires::CouleursDegrade(jeu, AMenu->FColor, AMenu->FEndGradientColor);
  // The bar width is set only in this variant; InitialiserCouleursMenu leaves it as it finds it.
  AMenu->FBarWidth = 10;
  AMenu->FBarColor = AMenu->FSelectedBorderColor = jeu.CouleurMoyen1;
  AMenu->FSelectedColor = AMenu->FSeparatorColor = jeu.CouleurFoncee;
}

TBitmap* TGestionSkin::GetImageSkinnee(const std::string& ANomImage, int32_t ANumeroSkin) {
  return GetSkinData(ANumeroSkin)->GetImageSkinnee(ANomImage);
}

// This is the set currently worn, which for skin 1 may differ from the recorded default once a
// change event has arrived.
void TGestionSkin::GetJeuxCouleursSkin(int32_t ANumeroSkin, TJeuxCouleurs& AJeuxCouleurs) {
  AJeuxCouleurs = GetSkinData(ANumeroSkin)->SkinJeuxCouleurs();
}

void TGestionSkin::GetJeuxCouleursParDefaut(int32_t ANumeroSkin, TJeuxCouleurs& AJeuxCouleurs) {
  // A lookup with find adds nothing to the map, so a number without a default is reported instead
  // of gaining a blank set.
  auto it = FJeuxCouleursParDefaut.find(ANumeroSkin);
  if (it == FJeuxCouleursParDefaut.end()) throw EListError(MsgElementIntrouvable);
  AJeuxCouleurs = it->second;
}

void TGestionSkin::SetJeuxCouleursParDefaut(int32_t ANumeroSkin, const TJeuxCouleurs& AJeuxCouleurs) {
  // A second call for the same number overwrites the earlier default.
  FJeuxCouleursParDefaut[ANumeroSkin] = AJeuxCouleurs;
  GetSkinData(ANumeroSkin)->SetSkinJeuxCouleurs(AJeuxCouleurs);
}

TBitmap* TGestionSkin::ChargerBitmap(const std::string& ANom) {
  // The loaded graphic is only a temporary source, freed on return; the caller receives a separate
  // bitmap.
  UniqueObjet<TGraphique> image(ChargerGraphiqueDepuisRessource(ClasseGraphique<TBitmap>(), ANom));
  auto* bitmap = Creer<TBitmap>();
  if (image) bitmap->Assign(*image);
  // A failed load and an empty picture both end here, so callers get a bitmap that is neither null
  // nor empty and need no test of their own.
  if (bitmap->Vide()) bitmap->SetTaille(2, 2);
  return bitmap;
}

TBitmap* TGestionSkin::CreerBitmapSkinne(const std::string& ANomImage, int32_t ANumeroSkin,
                                         bool AChangeSeulementCouleursDuJeuDeCouleur) {
  // The number is checked before the bitmap is created, so a bad one throws with nothing left to
  // free.
  TNvbsSkinData* skin = GetSkinData(ANumeroSkin);
  TBitmap* bitmap = ChargerBitmap(ANomImage);
  skin->ChangeCouleurBitmap(bitmap, JeuxCouleursOlive(), nullptr, AChangeSeulementCouleursDuJeuDeCouleur);
  return bitmap;
}

const std::vector<std::string>& TGestionSkin::ImagesCommunes() {
  static const std::vector<std::string> images{"CroixPourFermetureFenetre",   "MonsieurFiche",
                                               "OutilsPourBandeauTitre",      "PhotoPourBandeauTitre",
                                               "ContactPourBandeauTitre",     "PunaisePourBandeauTitre",
                                               "AssistantSaisieAppreciation", "PleinEcranPourBandeauTitre"};
  return images;
}

void TGestionSkin::AjouterImagesCommunes(TNvbsSkinData* ASkinData) {
  // One name serves both as the resource to load and as the key under which GetImageSkinnee later
  // finds the picture.
  for (const std::string& nom : ImagesCommunes()) ASkinData->AddImageASkinnee(ChargerBitmap(nom), nom, false, nullptr);
}

void TGestionSkin::GetNomJeuxCouleurs(int32_t ARang, std::string& ANom) {
  if (ARang < 0) throw EListError(MsgArgumentHorsLimites);
  // A caller can list the names by raising the rank until it gets an empty one; only a negative
  // rank is an error.
  ANom = static_cast<size_t>(ARang) < FListeCouleurs.size() ? FListeCouleurs[static_cast<size_t>(ARang)].Nom
                                                            : std::string();
}

bool TGestionSkin::ChercherJeuxCouleurs(const std::string& ANom, TJeuxCouleurs& AJeuxCouleurs) {
  // When several names match without regard to case, the first in sorted order wins.
  for (const TJeuxCouleurs& jeu : FListeCouleurs)
    if (ComparerChainesSelonLocale(jeu.Nom, ANom, TypeComparaisonLocale::IgnorerCasse) == 0) {
      AJeuxCouleurs = jeu;
      return true;
    }
  return false;
}

void TGestionSkin::GetJeuxCouleurs(int32_t ARang, TJeuxCouleurs& AJeuxCouleurs) {
  if (ARang < 0) throw EListError(MsgArgumentHorsLimites);
  // Ranks match those of GetNomJeuxCouleurs, so a name and its set can be read with the same
  // number.
  AJeuxCouleurs = static_cast<size_t>(ARang) < FListeCouleurs.size() ? FListeCouleurs[static_cast<size_t>(ARang)]
                                                                     : JeuxCouleursSouris();
}

void TGestionSkin::SurChangementJeuCouleurs(const TJeuxCouleurs& AJeuxCouleurs) {
  // Only the worn set changes, and the default recorded for number 1 stays as it was. Without a
  // skin 1 the event is ignored.
  if (FListSkinData.size() > 1 && FListSkinData[1]) FListSkinData[1]->SetSkinJeuxCouleurs(AJeuxCouleurs);
}

// ---------------------------------------------------------------------------------------------------
// TGestionSkinDravon, TGestionSkinServeurGraphiqueZYV

void TGestionSkinDravon::CreerSkins() {
  // The ascending order matters, because SetSkinData places each skin by its position in the list.
  for (int32_t numero = 0; numero <= 1; ++numero) {
    TNvbsSkinData* skin = CreerSkinData();
    // The skin data is not in the list yet, so it is passed by pointer; GetSkinData would not find
    // this number.
    AjouterImagesProduit(skin, numero);
    // From here the manager owns the skin data.
    SetSkinData(numero, skin);
  }
}

void TGestionSkinDravon::AjouterImage(TNvbsSkinData* ASkinData, const std::string& ANom) {
  ASkinData->AddImageASkinnee(ChargerBitmap(ANom), ANom, false, nullptr);
}

// The lists are static because they are returned by reference. Names common to both are loaded
// separately for each skin, which lets each skin colour its own copy.
const std::vector<std::string>& TGestionSkinServeurGraphiqueZYV::ImagesProduit(int32_t ANumeroSkin) {
  static const std::vector<std::string> principale{"+AjoutItem",
                                                   "+AjoutItemSelection",
                                                   "+RetraitItem",
                                                   "BtnVide",
                                                   "Btn3Points",
                                                   "ModifEnMultiSelection",
                                                   "FlecheVersLeHautPourListe",
                                                   "FlecheVersLeBasPourListe",
                                                   "crayon",
                                                   "DeployerDetailLigne",
                                                   "TriCurseur",
                                                   "SystemeListe",
                                                   "SystemeParametres"};
  static const std::vector<std::string> autres{"+AjoutItem",
                                               "+AjoutItemSelection",
                                               "+RetraitItem",
                                               "BtnVide",
                                               "Btn3Points",
                                               "ModifEnMultiSelection",
                                               "TriCurseur",
                                               "FlecheVersLeHautPourListe",
                                               "FlecheVersLeBasPourListe",
                                               "AgrandissementFicheCours",
                                               "crayon",
                                               "DeployerDetailLigne",
                                               "Impportrait1ZYV",
                                               "Impportrait2ZYVHorizontal",
                                               "Impportrait2ZYVVertical",
                                               "Impportrait3ZYVHorizontal",
                                               "Impportrait3ZYVVertical",
                                               "Impportrait4ZYV",
                                               "Impportrait6ZYVHorizontal",
                                               "Impportrait6ZYVVertical",
                                               "ImpPaysage1ZYV",
                                               "ImpPaysage2ZYVHorizontal",
                                               "ImpPaysage2ZYVVertical",
                                               "ImpPaysage3ZYVHorizontal",
                                               "ImpPaysage3ZYVVertical",
                                               "ImpPaysage4ZYV",
                                               "ImpPaysage6ZYVHorizontal",
                                               "ImpPaysage6ZYVVertical",
                                               "DeployerPourListe",
                                               "choixFamille"};
  static const std::vector<std::string> aucune;
  // Any other number, negative ones included, gets the empty list, so the loop in
  // AjouterImagesProduit does nothing.
  return ANumeroSkin == 0 ? principale : ANumeroSkin == 1 ? autres : aucune;
}

void TGestionSkinServeurGraphiqueZYV::AjouterImagesProduit(TNvbsSkinData* ASkinData, int32_t ANumeroSkin) {
  for (const std::string& nom : ImagesProduit(ANumeroSkin)) AjouterImage(ASkinData, nom);
}

// ---------------------------------------------------------------------------------------------------

IPtr<IGestionSkin> GetGestionSkin() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IGestionSkin::IID);
  // No registered manager is a normal answer, kept apart from a registered object that lacks the
  // interface, which the conversion below reports by throwing.
  if (!extension) return {};
  return As<IGestionSkin>(extension);
}

void InstallerGestionSkinServeur() {
  // Nothing is created here: the function given runs later, when a manager is asked for with its
  // skin file name.
  InstallerCreateurGestionSkin([](const std::string& ANomFichierSkin) {
    // The null event manager means no subscription, so skin 1 changes its set only when told
    // directly.
    IPtr<IGestionSkin> gestion(Creer<TGestionSkinServeurGraphiqueZYV>(ANomFichierSkin, nullptr));
    // The skins wear "Olive" when construction ends; these two calls record the defaults and put
    // them on, and they need skins 0 and 1 to exist already.
    gestion->SetJeuxCouleursParDefaut(0, JeuxCouleursMenthe());
    gestion->SetJeuxCouleursParDefaut(1, JeuxCouleursSouris());
    // The result carries its own reference, which keeps the manager alive after the local one is
    // released.
    return TGestionSkinCreee{IGestionSkin::IID, IPtr<IInterface>(gestion.get())};
  });
}

}  // namespace nv
