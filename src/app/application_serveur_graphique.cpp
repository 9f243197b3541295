// The graphical server application (see application_serveur_graphique.h).
#include "app/application_serveur_graphique.h"

#include <utility>

#include "app/mode_exclusif_operateur.h"
#include "core/extensions.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

// Adds colour options, a skin and lettered images to the inherited application layer. The text
// painter and the skin creator are process-wide functions held in function-local statics, empty
// until installed, and the code does without them while they are. Initialize publishes the colour
// options in the extension dictionary and InitialiserSkin publishes the skin; Finalize withdraws
// both before the inherited stop. Two fixed tables drive the image registration: one names the
// images that depend on colours, the other describes the letters painted over a support image.
TTraitementImageEcriture::TPeintre& Peintre() {
  static TTraitementImageEcriture::TPeintre peintre;
  return peintre;
}

// Being a local static, it is built on first use and so can be installed from any other
// initialisation code, whatever the order. While it is empty, InitialiserSkin does nothing.
TCreateurGestionSkin& CreateurGestionSkin() {
  static TCreateurGestionSkin createur;
  return createur;
}

// Withdraws whatever stands under the identity before adding, so the new object does not meet an
// earlier entry, for instance one published by an inherited layer.
void RemplacerExtension(const TGUID& AIdentite, IInterface* AInterface) {
  TSingletonDictionnaireExtensions::SupprimerExtension(AIdentite);
  TSingletonDictionnaireExtensions::AjouterExtension(AIdentite, AInterface);
}

}  // namespace

bool TOptionsCouleurs::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // The base class is asked only when the requested identity is not that of IOptionsCouleurs, so
  // the inherited interfaces stay reachable.
  return TrouverInterface<IOptionsCouleurs>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TOptionsCouleurs::SetAccessibilite(bool AValue) {
  // Setting the value already held stops here, which spares a purge of the image cache and the
  // reloading that follows it.
  if (AValue == FAccessibilite) return;
  FAccessibilite = AValue;
  AppliquerAccessibilite();
}

void TOptionsCouleurs::AppliquerAccessibilite() {
  // The mode is changed before the purge: an image reloaded after the purge is then made under the
  // new mode. In the reverse order, one loaded between the two steps could stay in the cache with
  // the old colours.
  DefinirModeDaltonien(FAccessibilite);
  // Without an image cache extension only the mode changes.
  if (IPtr<IGestionCacheImages> cache = ExtensionChargementImages()) cache->PurgerImagesDependantesCouleurs();
}

// Answers the creator that was in place, so a caller can put it back later; an empty one switches
// skin creation off. It has an effect only on later calls of InitialiserSkin.
TCreateurGestionSkin InstallerCreateurGestionSkin(TCreateurGestionSkin ACreateur) {
  return std::exchange(CreateurGestionSkin(), std::move(ACreateur));
}

// Only stores the description; nothing is loaded or painted until Traitement is called, so a
// missing resource does not show here.
TTraitementImageEcriture::TTraitementImageEcriture(TClasseGraphique AClassGraphic, std::string ANomRessource,
                                                   std::string ATexte, std::string AFontName, uint32_t AFontSize,
                                                   TColor AFontColor, TFontStyles AFontStyle)
    : FClassGraphic(AClassGraphic),
      FTexte(std::move(ATexte)),
      FNomRessource(std::move(ANomRessource)),
      FFontName(std::move(AFontName)),
      FFontSize(AFontSize),
      FFontColor(AFontColor),
      FFontStyle(AFontStyle) {}

TGraphique* TTraitementImageEcriture::Traitement() {
  TGraphique* image = ChargerGraphiqueDepuisRessource(FClassGraphic, FNomRessource);
  // Three outcomes: no image gives null, an image without an installed painter is returned bare,
  // and otherwise the text is painted onto the image just loaded. The painter is looked up at each
  // call, so one installed after the registration still serves.
  if (image && Peintre()) Peintre()(*image, FTexte, FFontName, FFontStyle, FFontColor, static_cast<int32_t>(FFontSize));
  return image;
}

TTraitementImageEcriture::TPeintre TTraitementImageEcriture::SetPeintre(TPeintre APeintre) {
  // The former painter is handed back for restoring. Images already produced are not repainted.
  return std::exchange(Peintre(), std::move(APeintre));
}

void TApplicationServeurGraphiqueZYV::Initialize() {
  TApplicationClientServeurGraphiqueZYV::Initialize();
  CreerMoteursAffichageParametres();
  // Done after the inherited Initialize, so these options take the place of any that it published
  // under the same identity.
  RemplacerExtension(IOptionsCouleurs::IID, Creer<TOptionsCouleurs>(true));
}

void TApplicationServeurGraphiqueZYV::Finalize() {
  // FIdentiteSkin has a meaning only once InitialiserSkin has published a skin, hence the flag.
  // Clearing it afterwards keeps a second Finalize from withdrawing an entry that someone else may
  // have published since.
  if (FSkinEnregistre) TSingletonDictionnaireExtensions::SupprimerExtension(FIdentiteSkin);
  FSkinEnregistre = false;
  TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsCouleurs::IID);
  // The inherited stop comes last, so this layer's extensions are withdrawn before the layers
  // beneath begin to close.
  TApplicationClientServeurGraphiqueZYV::Finalize();
}

bool TApplicationServeurGraphiqueZYV::ChangeModeExclusif(bool AOn, TypeActionExclusive AAction, bool,
                                                         const std::string& AChaineCommande, bool AbSilencieux) {
  return ChangerModeExclusifOperateur(AOn, AAction, AChaineCommande, AbSilencieux);
}

void TApplicationServeurGraphiqueZYV::InitialiserSkin() {
  if (!CreateurGestionSkin()) return;
  TGestionSkinCreee skin = CreateurGestionSkin()(NomFichierSkinServeur);
  // A creator may answer without a skin object; the dictionary and the flag are then left as they
  // were.
  if (!skin.Gestion) return;
  RemplacerExtension(skin.Identite, skin.Gestion.get());
  // The identity is chosen by the creator, so it is kept for Finalize, which has no other way to
  // know what to withdraw.
  FIdentiteSkin = skin.Identite;
  FSkinEnregistre = true;
}

void TApplicationServeurGraphiqueZYV::EnregistrerImages() {
  TApplicationClientServeurGraphiqueZYV::EnregistrerImages();
  // Declared under the same graphic class as the keys built in EnregistrerTraitementsImages. Some
  // names, such as "AbsProfMotifPersonnel" and "RencontrePrioritaire", are in both tables: they
  // depend on colours and carry a letter.
  for (const std::string& nom : ImagesDependantesCouleurs())
    DeclarerImageDependanteCouleurs(ClasseGraphique<TNvPngImage>(), nom);
}

void TApplicationServeurGraphiqueZYV::EnregistrerTraitementsImages() {
  TApplicationClientServeurGraphiqueZYV::EnregistrerTraitementsImages();
  IPtr<IGestionCacheImages> cache = ExtensionChargementImages();
  // Without a cache there is nowhere to attach the treatments, so no letter is registered.
  if (!cache) return;
  for (const TDefinitionLettreImage& lettre : LettresImages())
    cache->AjouterTraitementSurImage(
        cache->CleImage(lettre.NomImage, ClasseGraphique<TNvPngImage>()),
        Creer<TTraitementImageEcriture>(
            ClasseGraphique<TNvPngImage>(), lettre.ImageSupport, TexteTraduit(lettre.CleLettre), PoliceLettresImages,
            static_cast<uint32_t>(lettre.Taille), lettre.Couleur, TFontStyles{TFontStyle::fsBold}));
}

const std::vector<std::string>& TApplicationServeurGraphiqueZYV::ImagesDependantesCouleurs() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. The names are plain strings matched at run time: signs such as "&" and "+" belong to
  // them, and a misspelt one is not caught by the compiler.
  static const std::vector<std::string> images{"AbsProfMotifAdministratif",
                                               "AbsProfMotifPersonnel",
                                               "CoursExportTBCours",
                                               "CoursExportTBCours&Service",
                                               "CoursExportTBCours&ServiceRouge",
                                               "CoursExportTBCoursRouge",
                                               "CoursExportSTSExportable",
                                               "CoursExportSTSNonExportable",
                                               "CoursPerso",
                                               "CoursPersoFils",
                                               "CoursPersoFilsMalPrecise",
                                               "CoursPersoMalPrecise",
                                               "DiagFicheCoursDemiIndispoAncien",
                                               "DiagFicheCoursDemiIndispoOptionnelle",
                                               "DiagFicheCoursDemiVoeuAncien",
                                               "DiagFicheCoursIndispoAncien",
                                               "DiagFicheCoursIndispoOptionnelle",
                                               "DiagFicheCoursVoeuAncien",
                                               "EtatEnEchec",
                                               "i+Rouge",
                                               "i+Vert",
                                               "PinceauBleu",
                                               "PinceauBleuClair",
                                               "PinceauMagenta",
                                               "PinceauOrange",
                                               "PinceauRougeAncien",
                                               "PinceauVertAncien",
                                               "PinceauViolet",
                                               "RencontrePasDeRencontre",
                                               "RencontrePrioritaire",
                                               "RencontreSouhaitee",
                                               "VerrouRouge",
                                               "VerrouRougeBarre",
                                               "VerrouRougePetit"};
  return images;
}

const std::vector<TDefinitionLettreImage>& TApplicationServeurGraphiqueZYV::LettresImages() {
  // Each row gives the image name, the key of its text, the colour, the size and the support
  // image. Several rows may share a support: "DiagFicheCoursBleuClairSucc",
  // "DiagFicheCoursBleuClairIncomp" and "DiagFicheCoursBleuClairMHM" all start from
  // "DiagFicheCoursBleuClair" and differ by their text. Image names must stay distinct, since each
  // one makes a cache key. A row may also name itself as support, as "CoursFixe" does.
  static const std::vector<TDefinitionLettreImage> lettres{
      {"CoursVariable", "LettreBitmapVariable", clWhite, 9, "CoursVariable"},
      {"CoursFixe", "LettreBitmapFixe", clWhite, 9, "CoursFixe"},
      {"AbsProfMotifAdministratif", "LettreBitmapAdministratif", clWhite, 7, "AbsProfMotifAdministratif"},
      {"AbsProfMotifPersonnel", "LettreBitmapPersonnel", clWhite, 7, "AbsProfMotifPersonnel"},
      {"DiagFicheCoursRouge", "LettreBitmapQuinzaine", clWhite, 7, "DiagFicheCoursRouge"},
      {"DiagFicheCoursOrange", "LettreBitmapJoursEcourtesGarantis", clBlack, 7, "DiagFicheCoursOrange"},
      {"DiagFicheCoursJaune", "LettreBitmapMHRessource", clBlack, 7, "DiagFicheCoursJaune"},
      {"DiagFicheCoursOrangeGaranti", "LettreBitmapGarantie", clBlack, 7, "DiagFicheCoursOrange"},
      {"DiagFicheCoursViolet", "LettreBitmapJournee", clWhite, 7, "DiagFicheCoursViolet"},
      {"DiagFicheCoursBleuClairSucc", "LettreBitmapSuccession", clBlack, 7, "DiagFicheCoursBleuClair"},
      {"DiagFicheCoursBleuClairIncomp", "LettreBitmapIncompatibilite", clBlack, 7, "DiagFicheCoursBleuClair"},
      {"DiagFicheCoursMarron", "LettreBitmapRecreation", clWhite, 7, "DiagFicheCoursMarron"},
      {"DiagFicheCoursBleuClairMHM", "LettreBitmapMHmatiere", clBlack, 7, "DiagFicheCoursBleuClair"},
      {"DiagFicheCoursVert", "LettreBitmapPoids", clWhite, 7, "DiagFicheCoursVert"},
      {"DiagFicheCoursRose", "LettreBitmapSite", clWhite, 7, "DiagFicheCoursRose"},
      {"DiagFicheCoursMarronDemiPension", "LettreBitmapDemiPension", clWhite, 7, "DiagFicheCoursMarron"},
      {"RencontrePrioritaire", "LettreBitmapPrioritaire", clBlack, 9, "RencontrePrioritaire"},
      {"RencontreSouhaitee", "LettreBitmapSouhaitee", clBlack, 9, "RencontreSouhaitee"},
      {"RencontreFacultative", "LettreBitmapFacultative", clBlack, 9, "RencontreFacultative"},
      {"DiagFicheCoursAbsence", "LettreBitmapAbsence", clWhite, 7, "DiagFicheCoursRouge"},
      {"DiagFicheCoursJourFerie", "LettreBitmapJourFerie", clBlack, 9, "DiagFicheCoursBlanc"},
      {"AbsProfAccompagnement", "LettreBitmapAccompagnateur", clWhite, 7, "AbsProfAccompagnement"},
      {"AbsClasse", "LettreBitmapClasse", clWhite, 7, "AbsClasse"},
  };
  return lettres;
}

}  // namespace nv
