// The STS-Web export assistant's pages over the page machine (assistant_stsweb.h): the page list declared
// to it, the navigation, the buttons' actions.
#include "exchange/stsweb/assistant_stsweb.h"

#include <utility>

#include "exchange/national/import_export.h"
#include "kernel/liste_net_bases.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_etablissement.h"
#include "net/services/appels_services.h"

namespace nv {

using enum TypePageAssistantSTSWEB;
using B = TypeGenreBoutonEtape;

namespace {

// The pages' control names, in the enumeration's order.
constexpr const char* NomsPages[] = {"PA_AnneeRNE",         "PA_Accueil",
                                     "PA_CtrlCours",        "PA_CtrlDate",
                                     "PA_CtrlConformite",   "PA_CtrlARE",
                                     "PA_CtrlMEF",          "PA_CtrlGroupe",
                                     "PA_CorrectionGroupe", "PA_CtrlContratGroupe",
                                     "PA_ControleServices", "PA_ChoixFichier",
                                     "PA_EcritureFichier",  "PA_ParametresConnexion",
                                     "PA_EnvoieDonnees"};

// The step column's blue (13395456 as the form stores colours, blue first).
constexpr uint32_t CouleurEtapesSTSWEB = 0x0066CC;

// The first "%d" of the model replaced by the number.
std::string AvecNumero(std::string AModele, int32_t ANumero) {
  // A model without "%d" comes back unchanged; "ETAPE %d. CONTROLE DES COURS" with 2 gives "ETAPE
  // 2. CONTROLE DES COURS".
  const size_t d = AModele.find("%d");
  if (d != std::string::npos) AModele.replace(d, 2, std::to_string(ANumero));
  return AModele;
}

}  // namespace

// The page list is not built here, as it depends on the mode given by SetPourSynchroSTSWEB:
// InitialiserPages has to follow that call and precede FormShow. The actions below capture this,
// which holds because the class cannot be copied.
TAssistantExportSTSWEB::TAssistantExportSTSWEB(sts::TImportExport& AImportExport, uint32_t ANumeroEtablissementBase)
    : FImportExport(AImportExport), FNumeroEtablissementBase(ANumeroEtablissementBase) {
  CouleurFond = CouleurEtapesSTSWEB;
  CouleurSelection = 0x000000;
  SetNiveau(0);
  Bouton(B::Retour) = {"< Retour", false, true};
  Bouton(B::Fermer) = {"&Fermer", true, true};
  Bouton(B::Suivant) = {"&Suivant >", true, true};
  PlacerBoutons({B::Suivant, B::Fermer});
  DefinirAction(ActionAllerPlusLoinSTSWEB, [this] { AllerALaPage(1); });
  DefinirAction(ActionExtraireCoursSTSWEB, [this] { ExtractionCours(); });
  DefinirAction(ActionExtraireDonneesSTSWEB, [this] { ExtractionDonnees(); });
}

// A page's rank is the number of pages declared before it, so the order of the calls fixes both
// the navigation order and the value the machine knows the page by. AEtape of -2 declares a page
// that AllerALaPage passes over.
void TAssistantExportSTSWEB::AjouterDefinitionPage(int32_t AEtape, uint8_t AComportements, const std::string& ATitre,
                                                   TypePageAssistantSTSWEB APage, const std::string& ALabelEtape) {
  TDefinitionComportementPage d;
  d.FNiveauEtape = AEtape;
  d.FPageAssistant = APage;
  d.FComportementsPage = AComportements;
  if (!ATitre.empty()) d.FTitre = AvecNumero(ATitre, AEtape);
  if (!ALabelEtape.empty()) {
    if (AEtape == -2) {
      d.FLabelEtapeVisible = false;
    } else {
      d.FLabelEtapeVisible = true;
      d.FLabelEtape = std::to_string(AEtape) + ". " + ALabelEtape;
      d.FLabelEtapeTop = 18;
      // The search goes backwards past pages without a visible label, so they leave no gap in the
      // column. Step 1 sits at 18, the welcome page has no label, and step 2 lands at 18 + 13 + 4
      // = 35.
      for (auto p = FListeDefinitionPage.rbegin(); p != FListeDefinitionPage.rend(); ++p)
        if (p->FLabelEtapeVisible) {
          // Step labels are one line of 13 pixels, 4 apart.
          d.FLabelEtapeTop = p->FLabelEtapeTop + 13 + 4;
          break;
        }
    }
  }
  // The page declared to the machine: its value is its rank, its showing runs the definition's handler.
  const int32_t valeur = static_cast<int32_t>(FListeDefinitionPage.size());
  TypePageEtape p;
  p.Valeur = valeur;
  p.Nom = NomsPages[static_cast<size_t>(APage)];
  // The machine's step is unsigned: -1 and -2 become 0 instead of wrapping round to 65535 and
  // 65534.
  p.Etape = static_cast<uint16_t>(AEtape > 0 ? AEtape : 0);
  p.Titre = d.FTitre;
  // The index is captured rather than a reference, because later push_backs can move the
  // definitions. The handler is looked up at showing time, since InitialiserPages binds FOnShow
  // only after declaring the pages, and the local copy keeps it alive while it runs.
  p.AuAffichage = [this, valeur] {
    const std::function<void()> affichage = FListeDefinitionPage[static_cast<size_t>(valeur)].FOnShow;
    if (affichage) affichage();
  };
  AjouterPage(std::move(p));
  FListeDefinitionPage.push_back(std::move(d));
}

// When the base cannot be reached, or has no establishment queries, the establishment counts as
// not private and the contract page is left unused.
void TAssistantExportSTSWEB::InitialiserPages() {
  bool prive = false;
  try {
    TBaseXiDrv& base = BaseXiDrvDeNumero(RangBaseCourante());
    prive = base.FRequetesEtablissementBase &&
            base.FRequetesEtablissementBase->StatutEtablissementPrincipal() == TypeStatutEtablissement::SE_Prive;
  } catch (const EConversionBase&) {
  }
  InitialiserPages(prive);
}

// Pages are declared first and handlers bound afterwards, because lier searches the finished list.
// Rebuilding the list drops a check set earlier through DefinirTraitement.
void TAssistantExportSTSWEB::InitialiserPages(bool APrive) {
  FListeDefinitionPage.clear();
  const int32_t o = APrive ? 9 : 8;
  // Exactly one of the two is -2, so the file pages and the sending pages can share step numbers.
  // With o = 8 in file mode, the file pages get steps 9 and 10 and both sending pages get -2.
  const int32_t fichier = FPourSynchroSTS ? -2 : 0, synchro = FPourSynchroSTS ? 0 : -2;
  const auto etape = [](int32_t AEtape, int32_t AMode) { return AMode == -2 ? -2 : AEtape; };
  AjouterDefinitionPage(1, CPSW_AfficheSiErreur, "ETAPE %d.  CONTROLE DE L'ANNEE SCOLAIRE ET DU NUMERO RNE",
                        PA_AnneeRNE, "Contrôle de l'année scolaire et du numéro établissement");
  AjouterDefinitionPage(-1, CPSW_AfficheToujours, std::string(), PA_Accueil, std::string());
  AjouterDefinitionPage(2, CPSW_AfficheSiErreur | CPSW_AfficheProgression, "ETAPE %d. CONTROLE DES COURS", PA_CtrlCours,
                        "Contrôle des cours            non transférables");
  AjouterDefinitionPage(3, CPSW_AfficheSiErreur, "ETAPE %d.  CONTROLE DES DATES DU FICHIER STSWEB", PA_CtrlDate,
                        "Contrôle des dates de votre fichier STSWEB");
  AjouterDefinitionPage(4, CPSW_AfficheSiErreur | CPSW_AfficheProgression, "ETAPE %d. CONTROLES DE CONFORMITE",
                        PA_CtrlConformite, "Contrôle des                      ressources");
  AjouterDefinitionPage(5, CPSW_AfficheSiErreur | CPSW_AfficheProgression, "ETAPE %d. CONTROLE DE CONFORMITE DES AHE-E",
                        PA_CtrlARE, "Conformité des AHEs");
  AjouterDefinitionPage(6, CPSW_AfficheSiErreur | CPSW_AfficheProgression, "ETAPE %d. CONTROLE DE CONFORMITE AUX MEF",
                        PA_CtrlMEF, "Conformité aux MEF");
  AjouterDefinitionPage(7, CPSW_AfficheSiErreur | CPSW_AfficheProgression, "ETAPE %d. VERIFICATION DES GROUPES",
                        PA_CtrlGroupe, "Vérification des noms de groupes");
  // With the on-request bit and no check, this page is passed over by AllerALaPage. It shares step
  // 7 with the page before it and adds no label.
  AjouterDefinitionPage(7, CPSW_AfficheDemandeUser, "ETAPE %d. VERIFICATION DES NOMS DE GROUPE", PA_CorrectionGroupe,
                        std::string());
  AjouterDefinitionPage(APrive ? 8 : -2, CPSW_AfficheSiErreur | CPSW_AfficheProgression,
                        "ETAPE %d. VERIFICATION DES CONTRATS DES GROUPES", PA_CtrlContratGroupe,
                        "Vérification des contrats  de groupes");
  AjouterDefinitionPage(o, CPSW_AfficheToujours, "ETAPE %d. SERVICES STSWEB", PA_ControleServices,
                        "Voir les services STSWEB");
  AjouterDefinitionPage(etape(o + 1, fichier), CPSW_AfficheToujours, "ETAPE %d. CHOIX DU FICHIER DE DESTINATION ",
                        PA_ChoixFichier, "Choix du fichier  de destination");
  AjouterDefinitionPage(etape(o + 2, fichier), CPSW_AfficheToujours | CPSW_AfficheProgression,
                        "ETAPE %d. ECRITURE FICHIER XML", PA_EcritureFichier, "Ecriture du fichier XML pour STSWEB");
  AjouterDefinitionPage(etape(o + 1, synchro), CPSW_AfficheToujours, "ETAPE %d. PARAMETRES DE CONNEXION AVEC STSWEB",
                        PA_ParametresConnexion, "Vérification des paramètres de connexion");
  AjouterDefinitionPage(etape(o + 2, synchro), CPSW_AfficheToujours | CPSW_AfficheProgression,
                        "ETAPE %d. ENVOIE DES DONNEES VERS STSWEB", PA_EnvoieDonnees, "Envoie des données");

  // The handlers; a page not used keeps none.
  const auto resetting = [this] { CacherBoutons(); };
  const auto lier = [&](TypePageAssistantSTSWEB APage, std::function<void()> AOnShow, std::function<bool()> ATrt) {
    TDefinitionComportementPage* d = Definition(APage);
    if (!d || d->FNiveauEtape == -2) return;
    d->FOnShow = std::move(AOnShow);
    d->FTraitement = std::move(ATrt);
  };
  // No show handler here, nor on the date page: without the progression bit they are shown after
  // their check has failed, and hiding the buttons then would undo those the check has just set.
  lier(PA_AnneeRNE, {}, [this] { return TraitementAnneeRNE(); });
  lier(PA_Accueil,
       [this] {
         Montrer(B::Fermer, "&Fermer");
         Montrer(B::Suivant, "&Suivant >");
       },
       {});
  // This page is shown before its check runs, so the buttons disappear during the work and the
  // check brings back the ones it needs on failure.
  lier(PA_CtrlCours, resetting, [this] { return TraitementCours(); });
  lier(PA_CtrlDate, {}, [this] { return TraitementDate(); });
  lier(PA_CtrlConformite, resetting, [this] { return TraitementConformite(); });
  lier(PA_CtrlARE, resetting, [this] { return TraitementARE(); });
  lier(
      PA_CtrlMEF,
      [this] {
        CacherBoutons();
        // The choice shown follows the engine's switch, on for 2 and off for 1. It is set before
        // the check, which reads FChoixMEF to enable the next button.
        FChoixMEF = FImportExport.TestConformiteAuxMEFs() ? 2 : 1;
      },
      [this] { return TraitementMEF(); });
  lier(
      PA_CtrlGroupe,
      [this] {
        CacherBoutons();
        SetActionFermer(ActionAllerPlusLoinSTSWEB);
        Bouton(B::Fermer).Texte = TexteInterrompreExport;
      },
      [this] { return TraitementGroupe(); });
  lier(PA_CorrectionGroupe, [this] { AfficherGroupesModifies(); }, {});
  lier(PA_CtrlContratGroupe, resetting, [this] { return TraitementContrat(); });
  lier(PA_ControleServices, [this] { AfficherServices(); }, {});
  lier(PA_ChoixFichier,
       [this] {
         Montrer(B::Fermer, "&Fermer");
         Montrer(B::Suivant, "Ecrire le fichier XML");
         // Only an empty path is filled, so a path already chosen survives a return to this page.
         if (FFilePathToExport.empty()) FFilePathToExport = FImportExport.GetDefaultFilePathExport();
       },
       {});
  lier(PA_EcritureFichier, resetting, [this] { return TraitementEcritureFichier(); });
  lier(PA_ParametresConnexion,
       [this] {
         Montrer(B::Fermer, "&Fermer");
         Montrer(B::Suivant, "Envoyer les données vers STSWeb");
         // An empty host stands for parameters not yet taken; a host typed earlier keeps the whole
         // set.
         if (FParametresEnvoi.Hote.empty()) FParametresEnvoi = ParametresEnvoiSTSWEBInstalles();
       },
       {});
  lier(PA_EnvoieDonnees, resetting, [this] { return TraitementEnvoi(); });

  // The step column: the labels of the pages used, in order.
  std::vector<TypeLibelleEtape> libelles;
  // Unused pages and pages without a caption are left out, so the step cast here is positive. A
  // public establishment in file mode gets ten labels, steps 1 to 10.
  for (const TDefinitionComportementPage& d : FListeDefinitionPage)
    if (d.FLabelEtapeVisible) libelles.push_back({static_cast<uint16_t>(d.FNiveauEtape), d.FLabelEtape, false});
  DefinirEtapes("LES ETAPES", std::move(libelles));
}

// The pointer goes into the vector and is valid only until the list grows or is rebuilt.
TDefinitionComportementPage* TAssistantExportSTSWEB::Definition(TypePageAssistantSTSWEB APage) {
  for (TDefinitionComportementPage& d : FListeDefinitionPage)
    if (d.FPageAssistant == APage) return &d;
  return nullptr;
}

// Without effect before InitialiserPages, as there is no definition to find yet. An unused page
// accepts a check, but the navigation does not run it.
void TAssistantExportSTSWEB::DefinirTraitement(TypePageAssistantSTSWEB APage, std::function<bool()> ATraitement) {
  if (TDefinitionComportementPage* d = Definition(APage)) d->FTraitement = std::move(ATraitement);
}

const TDefinitionComportementPage* TAssistantExportSTSWEB::PageAffichee() const {
  const int32_t affichee = PanelAffiche();
  return affichee < 0 || affichee >= static_cast<int32_t>(FListeDefinitionPage.size())
             ? nullptr
             : &FListeDefinitionPage[static_cast<size_t>(affichee)];
}

std::vector<std::string> TAssistantExportSTSWEB::Constats(TypePageAssistantSTSWEB APage) const {
  const auto c = FConstats.find(APage);
  return c == FConstats.end() ? std::vector<std::string>() : c->second;
}

void TAssistantExportSTSWEB::AfficherPage(size_t AIndex) {
  // The welcome page has no step: the current one stays.
  const uint16_t niveau = Niveau();
  AffichePanel(static_cast<int32_t>(AIndex));
  // The welcome page was declared to the machine with step 0, hence the level read beforehand and
  // put back.
  if (FListeDefinitionPage[AIndex].FNiveauEtape == -1) SetNiveau(niveau);
}

// Moves by ADelta, then forward one page at a time until a page has to stay in view; running off
// either end returns with nothing shown. From the welcome page, the courses page is shown and
// checked, and on success the walk goes on to the dates page.
void TAssistantExportSTSWEB::AllerALaPage(int32_t ADelta) {
  for (;;) {
    const int32_t index = PanelCourant() + ADelta;
    ADelta = 1;
    SetPanelCourant(index);
    if (index < 0 || index >= static_cast<int32_t>(FListeDefinitionPage.size())) return;
    const size_t rang = static_cast<size_t>(index);
    TDefinitionComportementPage& d = FListeDefinitionPage[rang];
    if (d.FNiveauEtape == -2) continue;
    bool montree = false;
    if (d.FComportementsPage & (CPSW_AfficheToujours | CPSW_AfficheProgression)) {
      AfficherPage(rang);
      montree = true;
    }
    if (d.FTraitement && !(d.FComportementsPage & CPSW_AfficheDemandeUser)) {
      // The check may run the machine itself (a closing button): the definition is read again after it.
      const bool succes = d.FTraitement();
      if (Ferme()) return;
      // A passed check moves on only under the on-error bit. The writing page lacks it, so it
      // stays in view with its result lines on success too.
      if (succes && (FListeDefinitionPage[rang].FComportementsPage & CPSW_AfficheSiErreur)) continue;
      if (!montree) AfficherPage(rang);
      return;
    }
    if (!d.FTraitement && (d.FComportementsPage & CPSW_AfficheDemandeUser)) continue;
    if (!montree) AfficherPage(rang);
    return;
  }
}

// Goes straight to AfficherPage because AllerALaPage would pass over this page; its show handler
// builds the list.
void TAssistantExportSTSWEB::BtnCtrlGroupeShowClick() {
  for (size_t i = 0; i < FListeDefinitionPage.size(); ++i)
    if (FListeDefinitionPage[i].FPageAssistant == PA_CorrectionGroupe) {
      AfficherPage(i);
      return;
    }
}

// The action is bound on each call, so the default 0 also undoes an extraction left on the button
// by an earlier page.
void TAssistantExportSTSWEB::Montrer(TypeGenreBoutonEtape ABouton, const std::string& ATexte, int32_t AAction) {
  Bouton(ABouton) = {ATexte, true, true};
  if (ABouton == B::Suivant) SetActionSuivant(AAction);
  if (ABouton == B::Fermer) SetActionFermer(AAction);
}

// Only the visibility changes: texts, enabled states and bound actions stay as they were.
void TAssistantExportSTSWEB::CacherBoutons() {
  for (const B b : {B::Retour, B::Fermer, B::Suivant}) Bouton(b).Visible = false;
}

void TAssistantExportSTSWEB::Echec(TypePageAssistantSTSWEB APage, std::vector<std::string> AConstats) {
  FConstats[APage] = std::move(AConstats);
  FEchecs[APage] = true;
}

// Erases the findings along with the failure mark, so a page that must keep lines after a success
// does not use it.
void TAssistantExportSTSWEB::Reussite(TypePageAssistantSTSWEB APage) {
  FConstats.erase(APage);
  FEchecs.erase(APage);
}

}  // namespace nv
