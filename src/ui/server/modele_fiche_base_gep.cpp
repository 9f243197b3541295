/*
 * Takes a folder of GEP files from the choice of an entry to the steps that follow the run. An
 * entry sets the option word and the exchange kind through Entrer; ChangerRepertoire then opens a
 * reading of the folder and builds the rows and labels from its catalogue. The selection lives in
 * the catalogue and FLignes is a copy of it, so a click writes to the catalogue first and rebuilds
 * the rows after. Charger copies the rows, lets the reading go, runs the processing, does the
 * closing steps and reads the folder again. An entry must come before a folder, since
 * ChangerRepertoire returns at once while the option word is 0.
 */
#include "ui/server/modele_fiche_base_gep.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "app/mode_exclusif_operateur.h"
#include "app/navigation_affichage.h"
#include "app/taches_retenues.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "engine/domain/affichages_annuels.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/gep/catalogue_gep.h"
#include "exchange/gep/import_gep_serveur_programme.h"
#include "exchange/gep/lecture_gep.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/national/structures_prv.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_etablissement.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services_declares.h"
#include "ui/server/construction_base_copie.h"

namespace nv {

namespace {

// These names are compared exactly, accents included, with the names held in the catalogue. A
// change of spelling or of the source's encoding would make the lookups find no row, and the rules
// on pupils would stop applying without an error.
constexpr const char* DonneeEleves = "Elèves";
constexpr const char* DonneeResponsables = "Responsables";
constexpr const char* DonneeLiensGroupesEleve = "Liens Groupes/Elève";
constexpr const char* DonneeMEF = "MEF";

// The run used when the constructor receives no function. Lines are appended to ALignes, so the
// caller empties the list first, as Charger does with FBilan.
bool ImporterDossier(const std::string& ADossier, uint16_t AOptions, const TChoixImportGEP& AChoix,
                     std::vector<std::string>& ALignes, std::string& AMessage) {
  bool tous = false;
  return ImporterDossierGEP(
      ADossier, AOptions, [&](const std::string& ALigne) { ALignes.push_back(ALigne); }, tous, AMessage, AChoix);
}

// The row of a data kind among ALignes; nil when none is.
const TLigneFicheBasesGEP* LigneDe(const std::vector<TLigneFicheBasesGEP>& ALignes, const std::string& ANom) {
  // The pointer returned points into ALignes and holds only until that vector is changed or
  // destroyed.
  for (const TLigneFicheBasesGEP& ligne : ALignes)
    if (ligne.Donnee == ANom) return &ligne;
  return nullptr;
}

// No current base, or a base without its configuration parameters, counts as not managing pupils.
bool GestionParEleves() {
  const TBaseXiZYV* base = BaseZyvCourante();
  return base && base->FParametresConfiguration && base->FParametresConfiguration->GestionParEleves();
}

void OuvrirAffichage(const char* AOnglet, const std::string& AAffichage = std::string()) {
  PermuterSurAffichageParID(IDGroupeZYVAnnuel, AOnglet, AAffichage, true);
}

// The data kinds of the catalogue in the order of their creation (their numbers).
std::vector<uint32_t> NumerosDonnees(TLectureGEP& ALecture) {
  // The numbers are gathered before any row is built, because building a row moves the catalogue's
  // current article, which this walk depends on.
  std::vector<uint32_t> numeros;
  TCatalogueGEP& catalogue = ALecture.Catalogue();
  catalogue.ParcourirFichiersOuDonnees([&] {
    if (!catalogue.FichierCourant().EstFichier) numeros.push_back(catalogue.Fichiers().NumArticleCourant());
    return false;
  });
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

}  // namespace

// Choices 4 and 6 share option word 16, and 5 and 7 share 32; the caller tells them apart by the
// choice itself. Choice 1 falls to the default like an unknown one: option word 0, with which no
// folder is read and Charger refuses to run.
TEntreeFicheBasesGEP EntreeChoixBaseGEP(int32_t AChoix) {
  using M = TypeModeImportExport;
  switch (AChoix) {
    case 0: return {1, M::Aucun, "FicBaseGep1strConstruire", "FicBaseGep1StrConstruireBaseAPartirDe"};
    case 2: return {2, M::Aucun, "FicBaseGep1MettreEnCorrespondance", "FicBaseGep1EtablirCorrespondancesGEP"};
    case 3: return {8, M::Aucun, "FicBaseGep1MettreAJour", "FicBaseGep1MAJDonneesEnseignants"};
    case 4:
    case 6: return {16, M::ImportGEP, "FicBaseGep1StrImporter", "FicBaseGep1MenuImporterLesElevesDe"};
    case 5:
    case 7: return {32, M::ImportGEP, "FicBaseGep1MettreAJour", "FicBaseGep1MenuMAJElevesDe"};
    default: return {};
  }
}

// An empty function is replaced here, so FTraitement is never empty and Charger calls it without a
// test.
TModeleFicheBasesGEP::TModeleFicheBasesGEP(TypeTraitement ATraitement)
    : FTraitement(ATraitement ? std::move(ATraitement) : TypeTraitement(ImporterDossier)) {}

// The exchange strings are shared beyond this model, so the pair saved by Entrer is put back when
// the model goes. When nothing was saved the list is empty and the strings stay as the last entry
// set them.
TModeleFicheBasesGEP::~TModeleFicheBasesGEP() {
  FLecture.reset();
  if (FChainesSauvees.size() == 2) FixerChainesImportExport(FChainesSauvees[0], FChainesSauvees[1]);
}

void TModeleFicheBasesGEP::Entrer(uint16_t AOptions, const char* ACleBouton, const char* ACleTitre) {
  OptionsImportGEP = AOptions;
  const std::string logiciel = NomLogicielAdministratif();
  // Saved before the strings are overwritten just below, and once only: the test on an empty
  // FChainesSauvees keeps the first pair if a second entry follows on the same model. Option words
  // other than 8, 16 and 32 save nothing, so their change of strings outlives the model.
  if ((AOptions == 8 || AOptions == 16 || AOptions == 32) && FChainesSauvees.empty() &&
      ChaineImportExport(0) != logiciel)
    FChainesSauvees = {ChaineImportExport(0), ChaineImportExport(1)};
  FixerChainesImportExport(logiciel, logiciel);
  // Read after the strings are set, so that the window's title carries the new name.
  const std::string nom = " " + ChaineImportExport(0);
  // The keys are dereferenced without a null test: pass an empty string, not a null pointer, to
  // keep a caption.
  if (*ACleBouton) CaptionBouton = TexteTraduit(ACleBouton);
  if (*ACleTitre) CaptionFenetre = TexteTraduit(ACleTitre) + nom;
}

bool TModeleFicheBasesGEP::ChoisirEtChargerBase(int32_t AChoix, TypeModeImportExport AMode) {
  if (AMode != TypeModeImportExport::ImportGEP && AMode != TypeModeImportExport::ImportPROSEC) return false;
  const TEntreeFicheBasesGEP entree = EntreeChoixBaseGEP(AChoix);
  // The entry's kind wins over the caller's. Choice 4 asked with ImportPROSEC still runs as
  // ImportGEP, while choice 0, whose entry says Aucun, keeps ImportPROSEC.
  Mode = entree.Mode == TypeModeImportExport::Aucun ? AMode : entree.Mode;
  // Must be set before a folder is chosen: ChangerRepertoire passes the flag to the description of
  // the files, and ChoixDuCatalogue passes it on to the run.
  if (AChoix >= 4 && AChoix <= 7) LireFichiersX = false;
  if ((AChoix == 6 || AChoix == 7) && Message)
    Message(TexteTraduit("ficMenusSpecificitesSTSWEB") + "\n" +
            TexteTraduit("FicBaseGep1VerificationMiseAJourDBFDepuisGEP"));
  Entrer(entree.OptionsImportGEP, entree.CleBouton, entree.CleTitre);
  TitreShell = TexteTraduit("FicBaseGEP1TitreShell") + " " + ChaineImportExport(0);
  return true;
}

bool TModeleFicheBasesGEP::ChoisirEtConstruirePrevisionnel() {
  Mode = NomLogicielAdministratif() == "PROECO" ? TypeModeImportExport::ImportPROSEC : TypeModeImportExport::ImportGEP;
  Entrer(4, "FicBaseGep1strConstruire", "FicBaseGep1ConstruireUnPrevisionnelServicesAPartirDe");
  return true;
}

bool TModeleFicheBasesGEP::ImporterDeuxiemeBaseGEP() {
  // The second establishment comes beside a main one known by its national number.
  const TBaseXiZYV* base = BaseZyvCourante();
  // The form is asked for only when the main national number is empty, and an unset
  // SaisirEtablissement counts as a refusal. Without a current base, or without the two parts read
  // here, the check is skipped and the entry goes on.
  if (base && base->FEtablissementBase && base->FRequetesEtablissementBase &&
      base->FRequetesEtablissementBase->RNEPrincipal().empty() &&
      !(SaisirEtablissement && SaisirEtablissement(base->FEtablissementBase->NumeroPrincipal())))
    return false;
  Mode = TypeModeImportExport::ImportGEP;
  Entrer(64, "FicBaseGep1StrImporter", "FicBaseGep1ImporterUneDeuxiemeBaseGEPAPartirDe");
  return true;
}

std::string TModeleFicheBasesGEP::RepertoireInitial() {
  const std::string memorise = LireValeurSession(CleSessionFicheBaseGEP);
  // With an error code the test gives false instead of throwing when the remembered folder is gone
  // or cannot be reached; the home is then used, or the root when HOME is not set.
  std::error_code erreur;
  if (!memorise.empty() && std::filesystem::is_directory(memorise, erreur)) return memorise;
  const char* maison = std::getenv("HOME");
  return maison ? maison : "/";
}

void TModeleFicheBasesGEP::ChangerRepertoire(const std::string& ADossier) {
  if (OptionsImportGEP == 0) return;
  FRepertoire = ADossier;
  // The old reading is destroyed before the new one is built. Assigning the result of make_unique
  // alone would build the second while the first still lives, and only one may live at a time.
  FLecture.reset();
  FLecture = std::make_unique<TLectureGEP>(OptionsImportGEP, Mode);
  FLecture->AvecLiensFacultatifs = true;
  NbreFichiersObligatoires = 0;
  // A failed description counts as no mandatory file, whatever was written to the count, so the
  // labels report that nothing was found and OK stays off.
  if (!FLecture->DecrireFichiersGEP(ADossier, LireFichiersX, NbreFichiersObligatoires)) NbreFichiersObligatoires = 0;
  MettreAJourLignes();
  MettreAJourLabelBasePartielle();
}

void TModeleFicheBasesGEP::MettreAJourLignes() {
  FLignes.clear();
  if (!FLecture) return;
  TXiFichierOuDonnee& fichiers = FLecture->Catalogue().Fichiers();
  for (uint32_t n : NumerosDonnees(*FLecture)) {
    if (!fichiers.AccederParNumero(n)) continue;
    const StructFichierOuDonnee donnee = fichiers.ArticleCourant();
    TLigneFicheBasesGEP ligne;
    ligne.Numero = n;
    ligne.Donnee = donnee.NomFichierOuDonnee;
    ligne.Selectionnee = donnee.Actif;
    ligne.Deployee = donnee.EstDeploye;
    // Both lists are members of the reading and are filled for the current article. They are
    // emptied so that files of the previous kind cannot end up in this row.
    FLecture->FichiersObligatoiresDeDonnee.clear();
    FLecture->FichiersFacultatifsDeDonnee.clear();
    FLecture->ListerFichiersDeDonneeCourante();
    const std::vector<uint32_t> principaux = FLecture->FichiersObligatoiresDeDonnee;
    const std::vector<uint32_t> complementaires = FLecture->FichiersFacultatifsDeDonnee;
    for (const auto& [liste, cible] :
         {std::pair{&principaux, &ligne.Principaux}, std::pair{&complementaires, &ligne.Complementaires}}) {
      for (uint32_t f : *liste) {
        if (!fichiers.AccederParNumero(f) || !fichiers.ArticleCourant().EstFichier) continue;
        const StructFichierOuDonnee& fichier = fichiers.ArticleCourant();
        // Actif has two senses here: on a data kind it is the operator's selection, on a file it
        // is its presence. One absent file is enough to mark the row, even a complementary one.
        cible->push_back({fichier.NomFichierOuDonnee + " " + fichier.Commentaire, !fichier.Actif});
        if (!fichier.Actif) ligne.Manquante = true;
      }
    }
    // Asked by number, because the loop above may have left the current article on a file instead
    // of the data kind.
    ligne.Hauteur = FLecture->HauteurLigneDonnee(n);
    FLignes.push_back(std::move(ligne));
  }
}

void TModeleFicheBasesGEP::MettreAJourLabelBasePartielle() {
  FEtat = {};
  // FEtat has just been reset, so this return leaves the OK button off.
  if (FLignes.empty() || NbreFichiersObligatoires == 0) {
    FEtat.LabelBasePartielleVisible = true;
    FEtat.TexteLabel = TexteTraduit("FicBaseGEP1AucunFichierTrouve");
    return;
  }
  // Missing files do not block the run: they only change the label. After this point the button is
  // turned off again only when no kind is selected.
  FEtat.BoutonChargerActif = true;
  bool toutes = true;
  bool uneSelectionnee = false;
  int32_t manquantes = 0;
  // Both callers rebuild the rows just before, so rows that are not empty imply a reading that is
  // alive.
  TXiFichierOuDonnee& fichiers = FLecture->Catalogue().Fichiers();
  for (const TLigneFicheBasesGEP& ligne : FLignes) {
    if (!fichiers.AccederParNumero(ligne.Numero)) continue;
    if (!fichiers.ArticleCourant().Actif) {
      toutes = false;
      continue;
    }
    uneSelectionnee = true;
    // ManqueFichierObligatoire takes no argument, so the row's article must be the current one
    // when it is called. With option word 4 the row's own mark decides instead, and a missing
    // complementary file then counts too.
    const bool manque = OptionsImportGEP == 4 ? ligne.Manquante : FLecture->ManqueFichierObligatoire();
    if (manque) ++manquantes;
  }
  if (!uneSelectionnee) {
    FEtat.LabelBasePartielleVisible = true;
    FEtat.TexteLabel = TexteTraduit("FicBaseGEP1AucuneDonneeSelectionnee");
    FEtat.BoutonChargerActif = false;
  } else if (manquantes == 0) {
    // With three kinds of which one is unticked and the other two are complete, toutes is false
    // and manquantes is 0: the label is the one for a found base, with the text for selected
    // files.
    FEtat.LabelBaseTrouveeVisible = true;
    FEtat.TexteLabel =
        TexteTraduit(toutes ? "FicBaseGEP1RecuperationToutesDonnees" : "FicBaseGEP1RecuperationFichiersSelectionnes");
  } else {
    FEtat.LabelBasePartielleVisible = true;
    FEtat.TexteLabel = TexteTraduit("FicBaseGEP1CertainsFichiersManquants");
  }
}

// Writes to the catalogue only; FLignes keeps the old value until MettreAJourLignes. False means
// that the folder has no such kind, which BasculerSelection ignores for the two followers of
// "Elèves". Needs a live reading as soon as there are rows.
bool TModeleFicheBasesGEP::SelectionnerDonnee(const std::string& ANom, bool ASelection) {
  for (const TLigneFicheBasesGEP& ligne : FLignes) {
    if (ligne.Donnee != ANom) continue;
    TXiFichierOuDonnee& fichiers = FLecture->Catalogue().Fichiers();
    if (!fichiers.AccederParNumero(ligne.Numero)) return false;
    fichiers.ArticleCourant().Actif = ASelection;
    fichiers.ModifierArticleCourant();
    return true;
  }
  return false;
}

bool TModeleFicheBasesGEP::BasculerSelection(size_t ALigne) {
  if (!FLecture || ALigne >= FLignes.size()) return false;
  const TLigneFicheBasesGEP& ligne = FLignes[ALigne];
  const bool selection = !ligne.Selectionnee;
  const std::string donnee = ligne.Donnee;
  // Only ticking is checked; unticking "Responsables" is free. A folder without an "Elèves" row
  // leaves eleves false and so refuses as well.
  if (selection && donnee == DonneeResponsables) {
    bool eleves = false;
    for (const TLigneFicheBasesGEP& l : FLignes)
      if (l.Donnee == DonneeEleves) eleves = l.Selectionnee;
    if (!eleves) {
      if (Message) Message(TexteTraduit("FicBaseGep1VousDevezActiverLesElevesPourActiverLesResponsables"));
      return false;
    }
  }
  // An unset Question counts as a No, so "Elèves" cannot be ticked without someone to answer.
  // Unticking asks nothing.
  if (selection && donnee == DonneeEleves &&
      !(Question && Question(TexteTraduit("FicBaseGep1AssurezVousDImporterLesBonsEleves"))))
    return false;
  SelectionnerDonnee(donnee, selection);
  // The followers go both ways. Unticking "Elèves" therefore also unticks "Responsables", which
  // keeps the rule checked above true; after ticking, "Responsables" can still be unticked alone.
  if (donnee == DonneeEleves) {
    SelectionnerDonnee(DonneeLiensGroupesEleve, selection);
    SelectionnerDonnee(DonneeResponsables, selection);
  }
  // From here the reference ligne is dangling, as the rows are cleared and built anew.
  MettreAJourLignes();
  MettreAJourLabelBasePartielle();
  return true;
}

void TModeleFicheBasesGEP::BasculerDeploiement(size_t ALigne) {
  if (!FLecture || ALigne >= FLignes.size()) return;
  TXiFichierOuDonnee& fichiers = FLecture->Catalogue().Fichiers();
  if (!fichiers.AccederParNumero(FLignes[ALigne].Numero)) return;
  fichiers.ArticleCourant().EstDeploye = !fichiers.ArticleCourant().EstDeploye;
  fichiers.ModifierArticleCourant();
  // The labels are left alone, since they depend on the selection and on the missing files, not on
  // folding.
  MettreAJourLignes();
}

const TLigneFicheBasesGEP* TModeleFicheBasesGEP::LigneDonnee(const std::string& ANom) const {
  return LigneDe(FLignes, ANom);
}

uint32_t TModeleFicheBasesGEP::EtablissementAttendu() const {
  return NumeroEtablissementAttendu != 0 ? NumeroEtablissementAttendu : EtablissementAttenduDossierGEP(FRepertoire);
}

// The run reads the folder anew and knows nothing of the catalogue shown, so the selection travels
// as the names of the kinds left out. A kind that has no row is not named.
TChoixImportGEP TModeleFicheBasesGEP::ChoixDuCatalogue() const {
  TChoixImportGEP choix;
  for (const TLigneFicheBasesGEP& ligne : FLignes)
    if (!ligne.Selectionnee) choix.DonneesLaissees.push_back(ligne.Donnee);
  choix.LireFichiersX = LireFichiersX;
  choix.EtablissementAttendu = EtablissementAttendu();
  const TLigneFicheBasesGEP* eleves = LigneDonnee(DonneeEleves);
  // Without an "Elèves" row the management by pupils is not accepted.
  choix.AccepterGestionParEleves = eleves && eleves->Selectionnee;
  return choix;
}

// Called back by the run through AvantTransfert, when the current base already carries the version
// of the files. Option words other than ModeGEPConstruireBasePROECO are accepted at once, without
// a question or a mark.
bool TModeleFicheBasesGEP::ConfirmerTransfert() {
  if (OptionsImportGEP != ModeGEPConstruireBasePROECO) return true;
  const TBaseXiZYV* base = BaseZyvCourante();
  const TypeVersionImportGEP attendue =
      NomLogicielAdministratif() == "PROECO" ? TypeVersionImportGEP::PROSEC : TypeVersionImportGEP::GEP13;
  if (Mode == TypeModeImportExport::ImportGEP && base && base->FParametresGEP &&
      base->FParametresGEP->VersionImportGEP() != attendue) {
    const std::string nom = ChaineImportExport(0);
    const std::string question = TexteTraduit("FicBaseGep1AttentionCetteBase") + " " + nom + " " +
                                 TexteTraduit("FicBaseGep1PasIssueVersion9") + "\n" +
                                 TexteTraduit("FicBaseGep1ConfirmerTransfertDonnees") + " " + nom + " ?";
    // An unset Question refuses the transfer.
    if (!(Question && Question(question))) return false;
  }
  // Marked only after acceptance, so a refusal leaves the mark as it was.
  MarquerBaseCreeeAPartirDePROECO(true);
  return true;
}

void TModeleFicheBasesGEP::TerminerTraitement(const std::vector<TLigneFicheBasesGEP>& ALignes,
                                              bool AGestionParElevesAvant, bool ANouvelleBase) {
  TBaseXiZYV* courante = BaseZyvCourante();
  if (!courante) return;
  TBaseXiZYV& base = *courante;
  const uint16_t options = OptionsImportGEP;
  // A failure here only adds a line to the report; the run still counts as done.
  if (options == ModeGEPConstruireBase && !CreerStructuresPRVDesMEF()) FBilan.push_back(MsgStructuresPRVIncompletes);
  if (!ANouvelleBase &&
      (options & (ModeGEPConstruireBasePROECO | ModeGEPConstruireBase | ModeGEPImporterBaseGEPSupplementaire)))
    OuvrirAffichage(OngletMatieresFicheBaseGEP);
  // The pupils' step: a base that did not manage pupils takes the selection of "Elèves", its pupil list
  // shown when it now manages them.
  const TLigneFicheBasesGEP* eleves = LigneDe(ALignes, DonneeEleves);
  // Skipped when the base already managed pupils before the run, so an unticked "Elèves" never
  // turns that management off.
  if ((options & (ModeGEPConstruireBase | ModeGEPImporterEleves | ModeGEPMiseAJourEleves |
                  ModeGEPImporterBaseGEPSupplementaire)) &&
      eleves && !AGestionParElevesAvant) {
    // Compares what the base holds after the run with what was asked. If it did not manage pupils,
    // "Elèves" was ticked and it still does not, the service is called with true and the display
    // reloaded.
    if (GestionParEleves() != eleves->Selectionnee) {
      const bool valeur = eleves->Selectionnee;
      AppelGarde<IServiceParametresConfiguration>(
          base, [valeur](IServiceParametresConfiguration& S) { S.ModifierGestionParEleves(valeur); });
      if (!ANouvelleBase) RechargerAffichageCourant();
    }
    // Read again from the base instead of taken from the selection, so the list opens only if the
    // change was really made.
    if (!ANouvelleBase && GestionParEleves())
      OuvrirAffichage(OngletElevesFicheBaseGEP, AffichageListeElevesFicheBaseGEP);
  }
  if (options == ModeGEPEtablirCorrespondances && Mode == TypeModeImportExport::ImportGEP && Message) {
    const TLigneFicheBasesGEP* mef = LigneDe(ALignes, DonneeMEF);
    // One principal file present is enough: with two files of which one is missing, the MEF count
    // as read and no notice is shown.
    const bool lus = mef && mef->Selectionnee &&
                     std::any_of(mef->Principaux.begin(), mef->Principaux.end(),
                                 [](const TLigneFicheBasesGEP::TFichier& F) { return !F.Manquant; });
    if (!lus) {
      const std::string nom = ChaineImportExport(0);
      Message(TexteTraduit("FicBaseGep1AttentionMEFNonLusOuNonTrouves") + "\n" +
              TexteTraduit("FicBaseGep1ControleConformiteMatieresMefs") + " " + nom + " " +
              TexteTraduit("FicBaseGep1NePourraEtreFait") + "\n" +
              TexteTraduit("FicBaseGep1CertainsCoursPourrontEtreRejetes") + " " + nom);
    }
  }
  if (options & (ModeGEPEtablirCorrespondances | ModeGEPConstruireBase | ModeGEPImporterBaseGEPSupplementaire))
    AppelGarde<IServiceParametresGEP>(base, [](IServiceParametresGEP& S) { S.ModifierConformiteMEFSDepuisGEP(true); });
}

bool TModeleFicheBasesGEP::Charger(std::string& AMessage) {
  // Emptied before the refusals below, so that the window does not show the lines of an earlier
  // run.
  FBilan.clear();
  // This refusal and that of the exclusive mode leave AMessage as the caller passed it.
  if (!FEtat.BoutonChargerActif || OptionsImportGEP == 0) return false;
  // Held until Charger returns, by whichever path, the second reading of the folder included.
  const TTachesAutoRetenues retenue;
  // The base is the operator's from here on (its changes reach the clients once they take it back).
  if (!ChangerModeExclusifOperateur(true, AE_FusionFichier, "ImportGEP", false)) return false;
  EcrireValeurSession(CleSessionFicheBaseGEP, FRepertoire);
  // A build makes its new base first, on the grid chosen; the run then works on it as the current base.
  TConstructionBaseSurCopie construction;
  // Without a grid form, or for another option word, construction is not set up and the run works
  // on the current base.
  if (ChoisirGrille && (OptionsImportGEP == ModeGEPConstruireBasePROECO || OptionsImportGEP == ModeGEPConstruireBase)) {
    std::string erreur;
    if (!construction.Parametrer(ChoisirGrille, erreur)) {
      // A failure with no text is a cancel and gets its own message. The reading has not been let
      // go yet, so the window keeps its rows.
      AMessage = erreur.empty() ? MsgConstructionGEPAnnulee : erreur;
      return false;
    }
  }
  TChoixImportGEP choix = ChoixDuCatalogue();
  // Capturing this is sound because the run calls back while Charger is still on the stack.
  choix.AvantTransfert = [this] { return ConfirmerTransfert(); };
  if (OptionsImportGEP == ModeGEPImporterBaseGEPSupplementaire) choix.SaisirEtablissement = SaisirNouvelEtablissement;
  // Both are taken before the run: the closing steps need the selection as it was asked, and the
  // management by pupils as it was before the run could change it.
  const std::vector<TLigneFicheBasesGEP> lignes = FLignes;
  const bool gestionParEleves = GestionParEleves();
  // The run makes its own reading of the folder.
  FLecture.reset();
  bool fait = FTraitement(FRepertoire, OptionsImportGEP, choix, FBilan, AMessage);
  // The closing steps come before Servir, so that their changes are already in the new base when
  // it is served.
  if (fait) TerminerTraitement(lignes, gestionParEleves, construction.EnCours());
  if (fait && construction.EnCours()) {
    // Servir returns an empty text on success; any text is the reason of a refusal and turns the
    // run into a failure.
    AMessage = construction.Servir(MsgConstructionChangementRefuse);
    fait = AMessage.empty();
  }
  // A new base left unserved is dropped before the folder is read again over the served base.
  construction.Abandonner();
  std::string rne;
  // Remembered whether or not the run succeeded, provided that the establishment file gives a
  // number.
  if (LireRNEFichierUAA(FRepertoire, rne)) EcrireCheminBaseGEP(rne, FRepertoire);
  // Gives the window a reading again after the one let go before the run. The rows come from a new
  // catalogue, so the operator's ticks are not carried over.
  ChangerRepertoire(FRepertoire);
  return fait;
}

}  // namespace nv
