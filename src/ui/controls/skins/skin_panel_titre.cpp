// The skinned title strips (see skin_panel_titre.h).
#include "ui/controls/skins/skin_panel_titre.h"

#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

// Dresses the title strips from the skin data. The event set here calls the virtual
// InitialiserSkinData, so a derived strip's version runs: it first calls the base for the buttons'
// pictures, then sets its own colours and font. SetTypeTitre and SetActive store their value and
// run the same initialisation again; with no skin data yet, the value simply waits for the first
// one.
TNvSkinCustomPanelTitre::TNvSkinCustomPanelTitre(QWidget* AParent)
    : TNvCustomPanelTitre(AParent), TSkinnableDelegue(this) {
  SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
}

void TNvSkinCustomPanelTitre::AffecterGlyphBouton(EnumBoutonTitre ABouton) {
  TNvFlatBoutonImage* bouton = ControleBouton(ABouton);
  TNvbsSkinData* skin = GetNvSkinData();
  // The button is null while its property is off, so the initialisation can go through all eight
  // without testing which exist. When the skin has no image of that name, the button keeps the
  // picture it had.
  if (!bouton || !skin) return;
  if (const TBitmap* image = skin->GetImageSkinnee(RessourceBoutonTitre(ABouton))) bouton->SetGraphic(image);
}

void TNvSkinCustomPanelTitre::InitialiserSkinData(TNvbsSkinData*) {
  for (EnumBoutonTitre bouton :
       {EnumBoutonTitre::Aide, EnumBoutonTitre::Fermer, EnumBoutonTitre::Configuration, EnumBoutonTitre::PleinEcran,
        EnumBoutonTitre::Contact, EnumBoutonTitre::Photo, EnumBoutonTitre::Punaise, EnumBoutonTitre::Assistant})
    AffecterGlyphBouton(bouton);
  Disposer();
}

void TNvSkinPanelTitre::SetTypeTitre(EnumTypeTitre AValue) {
  FTypeTitre = AValue;
  if (TNvbsSkinData* skin = GetNvSkinData()) InitialiserSkinData(skin);
}

void TNvSkinPanelTitre::InitialiserSkinData(TNvbsSkinData* ANvbsSkinData) {
  TNvSkinCustomPanelTitre::InitialiserSkinData(ANvbsSkinData);
  const TJeuxCouleurs& jeu = ANvbsSkinData->SkinJeuxCouleurs();
  if (FTypeTitre == EnumTypeTitre::TT_Principal) {
    SetColor(jeu.CouleurFoncee);
    SetCouleurDebutDegrade(jeu.CouleurFoncee);
    SetCouleurFinDegrade(jeu.CouleurMoyen1);
    SetPolice(ANvbsSkinData->GetFont(EnumModeleFont::MF_PANELTITRE));
  } else {
    // The secondary title has the same colour at both ends, so its gradient paints as a flat band
    // while Degrade stays on.
    SetColor(jeu.CouleurMoyen1);
    SetCouleurDebutDegrade(jeu.CouleurMoyen1);
    SetCouleurFinDegrade(jeu.CouleurMoyen1);
    SetPolice(ANvbsSkinData->GetFont(EnumModeleFont::MF_PANELTITRESECONDAIRE));
  }
  AffecterGlyphBouton(EnumBoutonTitre::Aide);
  AffecterGlyphBouton(EnumBoutonTitre::Fermer);
  Disposer();
}

TNvSkinPanelTitreDlg::TNvSkinPanelTitreDlg(QWidget* AParent) : TNvSkinCustomPanelTitre(AParent) { SetDegrade(false); }

void TNvSkinPanelTitreDlg::SetActive(bool AValue) {
  FActive = AValue;
  if (TNvbsSkinData* skin = GetNvSkinData()) InitialiserSkinData(skin);
}

void TNvSkinPanelTitreDlg::InitialiserSkinData(TNvbsSkinData* ANvbsSkinData) {
  TNvSkinCustomPanelTitre::InitialiserSkinData(ANvbsSkinData);
  const TJeuxCouleurs& jeu = ANvbsSkinData->SkinJeuxCouleurs();
  // Starts from the strip's present font because the inactive branch compares the model's colour
  // with the present one: if they differ the text becomes CouleurLight, if they are equal it stays
  // as it is. A second inactive pass starts from CouleurLight and normally ends there again. The
  // active branch replaces the whole font, colour included.
  TFont police = Police();
  if (FActive) {
    SetColor(jeu.CouleurFoncee);
    police = ANvbsSkinData->GetFont(EnumModeleFont::MF_PANELTITRE);
  } else {
    SetColor(jeu.CouleurMoyen1);
    const TFont& desactivee = ANvbsSkinData->GetFont(EnumModeleFont::MF_PANELTITREDESACTIVE);
    police.Nom = desactivee.Nom;
    police.Taille = desactivee.Taille;
    // The disabled model's colour is the platform's default: the text takes the set's lightest shade.
    if (desactivee.Couleur != police.Couleur) police.Couleur = jeu.CouleurLight;
    police.Style = desactivee.Style;
  }
  SetPolice(police);
  // Both ends follow the background just set, so turning Degrade on would still show one plain
  // colour.
  SetCouleurDebutDegrade(Color());
  SetCouleurFinDegrade(Color());
}

}  // namespace nv
