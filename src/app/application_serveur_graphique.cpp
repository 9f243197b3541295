// The graphical server application (see application_serveur_graphique.h).
#include "app/application_serveur_graphique.h"

#include "core/extensions.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

TTraitementImageEcriture::TPeintre& Peintre() {
  static TTraitementImageEcriture::TPeintre peintre;
  return peintre;
}

template <class I>
void RemplacerExtension(I* AInterface) {
  TSingletonDictionnaireExtensions::SupprimerExtension(I::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(I::IID, AInterface);
}

}  // namespace

bool TOptionsCouleurs::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IOptionsCouleurs>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

bool TGestionSkinServeurGraphiqueZYV::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IGestionSkin>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

TTraitementImageEcriture::TTraitementImageEcriture(std::string ATexte, std::string APolice, bool AGras,
                                                   uint32_t ACouleur, int32_t ATaille, std::string AImageSupport)
    : Texte(std::move(ATexte)),
      Police(std::move(APolice)),
      Gras(AGras),
      Couleur(ACouleur),
      Taille(ATaille),
      ImageSupport(std::move(AImageSupport)) {}

TGraphique* TTraitementImageEcriture::Traitement() {
  TGraphique* image = ChargerGraphiqueDepuisRessource(ClasseGraphique<TNvPngImage>(), ImageSupport);
  if (image && Peintre()) Peintre()(*image, *this);
  return image;
}

void TTraitementImageEcriture::SetPeintre(TPeintre APeintre) { Peintre() = std::move(APeintre); }

void TApplicationClientServeurGraphiqueZYV::Initialize() {
  TApplicationClientServeur::Initialize();
  CreerGestionSkin();
}

void TApplicationClientServeurGraphiqueZYV::LancerApplication() {
  TApplicationClientServeur::LancerApplication();
  DeclarerImagesDependantesCouleurs();
  DeclarerTraitementsImages();
}

void TApplicationServeurGraphiqueZYV::Initialize() {
  TApplicationClientServeurGraphiqueZYV::Initialize();
  RemplacerExtension<IOptionsCouleurs>(Creer<TOptionsCouleurs>(false));
}

void TApplicationServeurGraphiqueZYV::Finalize() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsCouleurs::IID);
  TApplicationClientServeurGraphiqueZYV::Finalize();
}

void TApplicationServeurGraphiqueZYV::CreerGestionSkin() {
  auto* skin = Creer<TGestionSkinServeurGraphiqueZYV>(NomFichierSkinServeur);
  skin->AjouterJeuCouleurs(0);
  skin->AjouterJeuCouleurs(1);
  RemplacerExtension<IGestionSkin>(skin);
}

void TApplicationServeurGraphiqueZYV::DeclarerImagesDependantesCouleurs() {
  TApplicationClientServeurGraphiqueZYV::DeclarerImagesDependantesCouleurs();
  for (const std::string& nom : ImagesDependantesCouleurs())
    DeclarerImageDependanteCouleurs(ClasseGraphique<TNvPngImage>(), nom);
}

void TApplicationServeurGraphiqueZYV::DeclarerTraitementsImages() {
  TApplicationClientServeurGraphiqueZYV::DeclarerTraitementsImages();
  IPtr<IGestionCacheImages> cache = ExtensionChargementImages();
  if (!cache) return;
  for (const TDefinitionLettreImage& lettre : LettresImages())
    cache->AjouterTraitementSurImage(
        cache->CleImage(lettre.NomImage, ClasseGraphique<TNvPngImage>()),
        Creer<TTraitementImageEcriture>(TexteTraduit(lettre.CleLettre), PoliceLettresImages, true, lettre.Couleur,
                                        lettre.Taille, lettre.ImageSupport));
}

const std::vector<std::string>& TApplicationServeurGraphiqueZYV::ImagesDependantesCouleurs() {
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
  static const std::vector<TDefinitionLettreImage> lettres{
      {"CoursVariable", "LettreBitmapVariable", CouleurBlanc, 9, "CoursVariable"},
      {"CoursFixe", "LettreBitmapFixe", CouleurBlanc, 9, "CoursFixe"},
      {"AbsProfMotifAdministratif", "LettreBitmapAdministratif", CouleurBlanc, 7, "AbsProfMotifAdministratif"},
      {"AbsProfMotifPersonnel", "LettreBitmapPersonnel", CouleurBlanc, 7, "AbsProfMotifPersonnel"},
      {"DiagFicheCoursRouge", "LettreBitmapQuinzaine", CouleurBlanc, 7, "DiagFicheCoursRouge"},
      {"DiagFicheCoursOrange", "LettreBitmapJoursEcourtesGarantis", CouleurNoir, 7, "DiagFicheCoursOrange"},
      {"DiagFicheCoursJaune", "LettreBitmapMHRessource", CouleurNoir, 7, "DiagFicheCoursJaune"},
      {"DiagFicheCoursOrangeGaranti", "LettreBitmapGarantie", CouleurNoir, 7, "DiagFicheCoursOrange"},
      {"DiagFicheCoursViolet", "LettreBitmapJournee", CouleurBlanc, 7, "DiagFicheCoursViolet"},
      {"DiagFicheCoursBleuClairSucc", "LettreBitmapSuccession", CouleurNoir, 7, "DiagFicheCoursBleuClair"},
      {"DiagFicheCoursBleuClairIncomp", "LettreBitmapIncompatibilite", CouleurNoir, 7, "DiagFicheCoursBleuClair"},
      {"DiagFicheCoursMarron", "LettreBitmapRecreation", CouleurBlanc, 7, "DiagFicheCoursMarron"},
      {"DiagFicheCoursBleuClairMHM", "LettreBitmapMHmatiere", CouleurNoir, 7, "DiagFicheCoursBleuClair"},
      {"DiagFicheCoursVert", "LettreBitmapPoids", CouleurBlanc, 7, "DiagFicheCoursVert"},
      {"DiagFicheCoursRose", "LettreBitmapSite", CouleurBlanc, 7, "DiagFicheCoursRose"},
      {"DiagFicheCoursMarronDemiPension", "LettreBitmapDemiPension", CouleurBlanc, 7, "DiagFicheCoursMarron"},
      {"RencontrePrioritaire", "LettreBitmapPrioritaire", CouleurNoir, 9, "RencontrePrioritaire"},
      {"RencontreSouhaitee", "LettreBitmapSouhaitee", CouleurNoir, 9, "RencontreSouhaitee"},
      {"RencontreFacultative", "LettreBitmapFacultative", CouleurNoir, 9, "RencontreFacultative"},
      {"DiagFicheCoursAbsence", "LettreBitmapAbsence", CouleurBlanc, 7, "DiagFicheCoursRouge"},
      {"DiagFicheCoursJourFerie", "LettreBitmapJourFerie", CouleurNoir, 9, "DiagFicheCoursBlanc"},
      {"AbsProfAccompagnement", "LettreBitmapAccompagnateur", CouleurBlanc, 7, "AbsProfAccompagnement"},
      {"AbsClasse", "LettreBitmapClasse", CouleurBlanc, 7, "AbsClasse"},
  };
  return lettres;
}

}  // namespace nv
