/*
 * Runs one selection window shared by the whole program. A caller prepares it with
 * ReInitialiserSelection, which sets the kind, filters, rights and rows, then calls Afficher,
 * which shows it and waits in a local event loop for a result. The kind, table and sort choice
 * live in the shared ContexteSelection; the filter boxes store their state there or in the kind's
 * options, then refill through ReAfficherSelection. A selected row passes through the kind's rules
 * in ListeSelectionSurSelection before the caller's callback hears of it. CalculTailleFenetre and
 * DisposerControles must agree on which controls take room.
 */
#include "ui/server/fiche_selection.h"

#include <algorithm>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "app/affichages_listes.h"
#include "app/application_norvane.h"
#include "core/evenements.h"
#include "core/jeux_couleurs.h"
#include "core/textes_traduits.h"
#include "engine/domain/arbres_selection.h"
#include "engine/domain/candidats_fiche_cours.h"
#include "engine/domain/editions_cours.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/matieres_selection.h"
#include "engine/domain/options_tri_categories.h"
#include "engine/domain/table_selection.h"
#include "engine/placement/contraintes_cours.h"
#include "exchange/gep/conformite_mef_gep.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_visu_cours.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/appels_services.h"
#include "ui/controls/dialogs/patience.h"
#include "ui/controls/dialogs/patienter.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/entry/zyv_panel.h"
#include "ui/controls/lists/fantome.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_label.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/nv_skin_panel.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/gestion_skin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/display/etat_affichage.h"
#include "ui/display/moteur_affichage.h"
#include "ui/server/panneau_choix_contraintes.h"
#include "ui/server/panneau_mef_selection.h"
#include "ui/server/selection_correspondance.h"

namespace nv {

namespace {

using GS = TypeGenreSelection;

// Sizes in pixels. HauteurPanelTri and HauteurPanelBoutons serve both the window's height in
// CalculTailleFenetre and the placement in DisposerControles, so the two stay in step.
constexpr int32_t HauteurLigneSelection = 17;
constexpr int32_t HauteurPanelTri = 17;
constexpr int32_t HauteurPanelBoutons = 26;
constexpr int32_t LargeurColonneSelection = 200;
// This width and the three below are minimums that CalculTailleFenetre applies while the matching
// control is shown.
constexpr int32_t LargeurPanelAffectation = 170;
constexpr int32_t LargeurChoixContraintes = 220;
constexpr int32_t LargeurPanelMEF = 255;
constexpr int32_t LargeurBoutonsLibres = 200;

// The process's form.
QPointer<TFicheSelection> GFicheSelection;
// The first display after start-up places the form beside its rectangle; later ones keep its place.
bool GPremierAffichageFait = false;

// Decides both the visibility of the sort panel and whether the sort menu is filled; a kind not
// listed here gets neither.
bool AvecPanelTri(GS AGenre) {
  switch (AGenre) {
    case GS::SelectionMatieres:
    case GS::SelectionProfesseurs:
    case GS::SelectionClasses:
    case GS::SelectionParties:
    case GS::SelectionComposantes:
    case GS::SelectionProfConseil:
    case GS::SelectionProfRencontre:
    case GS::SelectionClassePourCorrespondance:
    case GS::SelectionCoordPoleDisciplinaire:
    case GS::SelectionProfPoleDisciplinaire: return true;
    default: return false;
  }
}

TypeGenreFamille FamilleDuGenre(GS AGenre) {
  if (AGenre == GS::SelectionMatieres) return TypeGenreFamille::FamMatiere;
  if (AGenre == GS::SelectionParties || AGenre == GS::SelectionComposantes) return TypeGenreFamille::FamClasse;
  return TRequetesVisuFamille::GenreFamilleDeGenreRessource(GenreSelectionRessource(AGenre));
}

// The caption of the extract check box: feminine for the subjects, classes, parts, rooms, components.
std::string CleCheckBoxExtrait(GS AGenre) {
  // Rests on the numeric values of the kinds, so inserting one in the enumeration shifts the
  // answer: 1 and 4 to 7 take the first key, 3 or 8 the second.
  const auto n = static_cast<uint8_t>(AGenre);
  return n == 1 || (n >= 4 && n <= 7) ? "FicSelecUniquementExtraites" : "FicSelecUniquementExtraits";
}

}  // namespace

// With no event manager given, the main constructor takes the application's own, if there is one.
TFicheSelection::TFicheSelection(QWidget* AOwner) : TFicheSelection(AOwner, nullptr) {}

// Builds the controls and their callbacks, with the optional ones hidden. The kind and its rows
// come later, from ReInitialiserSelection.
TFicheSelection::TFicheSelection(QWidget* AOwner, TMulticastEventsManager* AEvenements) : TNvSkinFormArrondie(AOwner) {
  setObjectName("FicheSelection");
  SetCaption("Sélectionner");
  SetBorderWidth(8);
  SetFermer(true);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  QWidget* client = Client();
  CreerControlesDuHaut(client);
  PanelListe = new QWidget(client);
  PanelListe->setObjectName("PanelListe");
  PanelTri = new TZyVPanel(PanelListe);
  PanelTri->setObjectName("PanelTri");
  PanelTri->hide();
  FrameOptionsTri = new TFrameOptionsTri(this, PanelTri);
  ListeSelection = new TNvSkinListe(PanelListe);
  ListeSelection->setObjectName("ListeSelection");
  TModeleListe& modele = ListeSelection->Liste().Modele();
  // No fixed row or column: the titles that some kinds show are ordinary rows, which is why the
  // selection code has to step over them.
  modele.SetFixedRows(0);
  modele.SetFixedCols(0);
  modele.SetDefaultRowHeight(HauteurLigneSelection);
  ListeSelection->SurSelection = [this](QObject*) { ListeSelectionSurSelection(); };
  ListeSelection->SurParseur = [this](QObject*, const std::string& ATexte) { return ListeSelectionSurParseur(ATexte); };
  ListeSelection->OnKeyDown = [this](QObject*, int32_t& AKey, Qt::KeyboardModifiers AShift) {
    ListeSelectionKeyDown(AKey, AShift);
  };
  ListeSelection->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t X, int32_t Y) {
    ListeSelectionMouseDown(X, Y);
  };
  ListeSelection->OnDblClick = [this](QObject*) { ListeSelectionDblClick(); };
  PanelCheckBoxAffectation = new QWidget(client);
  PanelCheckBoxAffectation->setObjectName("PanelCheckBoxAffectation");
  PanelCheckBoxAffectation->hide();
  LabelTitreAffectation = new TNvLabel(PanelCheckBoxAffectation);
  LabelTitreAffectation->setObjectName("LabelTitreAffectation");
  LabelTitreAffectation->SetAutoSize(true);
  LabelTitreAffectation->SetCaption(
      QString::fromStdString(TexteTraduitOuDefaut("FicSelecAffecterSimultanement", "Affecter simultanément")));
  auto radio = [this](const char* ANom, const char* ACle, const char* ADefaut) {
    auto* r = new TNvSkinRadioButton(PanelCheckBoxAffectation);
    r->setObjectName(ANom);
    r->SetAutoSize(true);
    r->SetCaption(TexteTraduitOuDefaut(ACle, ADefaut));
    return r;
  };
  RBTout = radio("RBTout", "FicSelecRBAffecterTout", "Tout");
  RBTout->OnClick = [this](QObject*) { RBToutMouseUp(); };
  RBSelection = radio("RBSelection", "FicSelecRBAffecterSelection", "Sélection");
  RBSelection->OnClick = [this](QObject*) { RBSelectionMouseUp(); };
  PanelBoutons = new QWidget(client);
  PanelBoutons->setObjectName("PanelBoutons");
  auto bouton = [this](const char* ANom, const char* ACle, const char* ADefaut) {
    auto* b = new TNvbsSkinButton(PanelBoutons);
    b->setObjectName(ANom);
    b->SetCaption(TexteTraduitOuDefaut(ACle, ADefaut));
    return b;
  };
  BoutonNouveau = bouton("BoutonNouveau", "FicSelecPanelNouveau", "Nouveau");
  BoutonNouveau->hide();
  BoutonNouveau->OnClick = [this](QObject*) { BoutonNouveauClick(*this); };
  BoutonAnnuler = bouton("BoutonAnnuler", "FicSelecBtnAnnuler", "Annuler");
  BoutonAnnuler->SetCancel(true);
  BoutonAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };
  BoutonValider = bouton("BoutonValider", "FicSelecBtnValider", "Valider");
  BoutonValider->OnClick = [this](QObject*) { BoutonValiderClick(); };
  // Stays off until a selection rule, or Afficher for some kinds, allows validation.
  BoutonValider->setEnabled(false);
  // The list's single column of names; a kind the caller fills defines its own columns.
  ListeSelection->DefinirColonne(
      "Libelle", LargeurColonneSelection, nullptr, nullptr,
      [this](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState AEtat) {
        DessinerCellule(ARow, ARect, AEtat);
      },
      nullptr);
  if (QWidget* principale = AOwner ? AOwner->window() : nullptr)
    move(principale->geometry().center() - rect().center());
  // Has to come after the creations above, because most controls are placed without a null test.
  DisposerControles();
  // Run when the skin data is initialised, so the sort panel's colours follow the skin.
  OnPostInitSkinData = [this](TNvbsSkinData* ASkinData) { NvSkinFormArrondiePostInitSkinData(ASkinData); };
  // Kept in a field so that the destructor unsubscribes from the same manager that was subscribed
  // to here.
  FEvenementsCouleur = AEvenements;
  if (!FEvenementsCouleur)
    if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance())
      FEvenementsCouleur = application->GestionnaireEvenements();
  if (FEvenementsCouleur)
    FEvenementsCouleur->Event<TCouleurFenetreGlobaleAMettreAJourEvent>()->Add(
        TMethode<TCouleurFenetreGlobaleAMettreAJourEvent::Signature>::De(this,
                                                                         &TFicheSelection::SurCouleurFenetreGlobale));
}

TFicheSelection::~TFicheSelection() {
  // The manager holds a method bound to this object; left there, it would be called on a destroyed
  // form.
  if (FEvenementsCouleur)
    FEvenementsCouleur->Event<TCouleurFenetreGlobaleAMettreAJourEvent>()->Remove(
        TMethode<TCouleurFenetreGlobaleAMettreAJourEvent::Signature>::De(this,
                                                                         &TFicheSelection::SurCouleurFenetreGlobale));
  // The shared context holds raw pointers to objects owned by this form. Each is cleared only if
  // it still points to ours, since another form may have put its own there.
  if (Contexte().MenuOptionsTri == FMenuTri.get()) Contexte().MenuOptionsTri = nullptr;
  if (FFicheCours && Contexte().FicheCours == FFicheCours.get()) Contexte().FicheCours = nullptr;
  if (FDonneesMEF && Contexte().DonneesConformiteMEF == FDonneesMEF.get()) Contexte().DonneesConformiteMEF = nullptr;
  if (FBoucle) FBoucle->quit();
}

void TFicheSelection::NvSkinFormArrondiePostInitSkinData(TNvbsSkinData* ASkinData) {
  if (!ASkinData) return;
  const TColor moyen = ASkinData->SkinJeuxCouleurs().CouleurMoyen1;
  // The four bevel colours are the same, so the panel shows an even edge without relief.
  PanelTri->SetBevelInnerLightColor(moyen);
  PanelTri->SetBevelInnerShadowColor(moyen);
  PanelTri->SetBevelOuterLightColor(moyen);
  PanelTri->SetBevelOuterShadowColor(moyen);
}

void TFicheSelection::SurCouleurFenetreGlobale() {
  // The old skin data is dropped first, then the current skin is applied; without a skin manager
  // or a current skin, just the reset takes place.
  NvSkinInformations().ResetSkinData(true);
  IPtr<IGestionSkin> gestion = GetGestionSkin();
  if (TNvbsSkinData* skin = gestion ? gestion->GetSkinDataCourant() : nullptr) NvSkinInformations().SetNvSkinData(skin);
}

TContexteSelection& TFicheSelection::Contexte() const { return ContexteSelection(); }

// A base set on the form wins over the program's current one.
TBaseXiZYV& TFicheSelection::BaseSelection() const { return Base ? *Base : BaseXiZYVCourante(); }

bool TFicheSelection::DroitDuGenreAccorde() const {
  const TypeOptionsGenreSelection& options = OptionsGenreSelection(Contexte().GenreSelectionCourant);
  // With no rights object attached, every kind is granted. The right tested is the one
  // ReInitialiserSelection stored in the kind's options.
  return !Droits || Droits->AutoriseAction(options.DroitDe, options.DroitQuoi);
}

bool TFicheSelection::OperateurPeutAgir() const {
  const TContexteSelection& contexte = Contexte();
  return OperateurPeutAgirSelection(DroitDuGenreAccorde(), FEnSelection, contexte.ModeTravail, contexte.PlanningOuvert);
}

// Copies the kind's stored options into the controls. Afficher calls it too, so options changed by
// the caller after ReInitialiserSelection are still taken into account.
void TFicheSelection::PrendreOptionsDuGenre() {
  const TypeOptionsGenreSelection& options = OptionsGenreSelection(Contexte().GenreSelectionCourant);
  CheckBoxExtrait->InitialiserChecked(options.UniquementExtraits);
  PanelCheckBoxAffectation->setVisible(options.AvecAffectationSimultanee);
  RBTout->InitialiserChecked(options.AffecterTout);
  RBSelection->InitialiserChecked(options.AffecterSelection);
  RBSelection->setEnabled(options.AffecterSelectionPermis);
}

int32_t TFicheSelection::HauteurPanelAffectation() const {
  // The 2 pixels are the gap that DisposerControles leaves between the title and the radio
  // buttons.
  return LabelTitreAffectation->height() + std::max(RBTout->height(), RBSelection->height()) + 2;
}

// The two flags are written together so that they stay opposite. They belong to the current kind,
// which finds its choice again at the next display.
void TFicheSelection::RBToutMouseUp() {
  TypeOptionsGenreSelection& options = OptionsGenreSelection(Contexte().GenreSelectionCourant);
  options.AffecterTout = true;
  options.AffecterSelection = false;
}

void TFicheSelection::RBSelectionMouseUp() {
  TypeOptionsGenreSelection& options = OptionsGenreSelection(Contexte().GenreSelectionCourant);
  options.AffecterTout = false;
  options.AffecterSelection = true;
}

void TFicheSelection::CreerControlesDuHaut(QWidget* AClient) {
  CheckBoxExtrait = new TNvSkinCheckBox(AClient);
  CheckBoxExtrait->setObjectName("CheckBoxExtrait");
  CheckBoxExtrait->hide();
  CheckBoxExtrait->OnClick = [this](QObject*) {
    // Stored in the options of the current kind, before the refill that reads it.
    OptionsGenreSelection(Contexte().GenreSelectionCourant).UniquementExtraits = CheckBoxExtrait->Checked();
    ReAfficherSelection();
  };
  cbClassesSansConseil = new TNvSkinCheckBox(AClient);
  cbClassesSansConseil->setObjectName("cbClassesSansConseil");
  cbClassesSansConseil->SetCaption("Uniquement les classes sans conseil");
  cbClassesSansConseil->hide();
  cbClassesSansConseil->OnClick = [this](QObject*) {
    // Stored in the shared context rather than in a kind's options.
    Contexte().UniquementClassesSansConseil = cbClassesSansConseil->Checked();
    ReAfficherSelection();
  };
  PanelMEF = new TPanneauMEFSelection(AClient);
  PanelMEF->SurChangement = [this](bool AConformesSeulement) {
    Contexte().ConformesMEFSeulement = AConformesSeulement;
    ReAfficherSelection();
  };
  PanelMEF->SurLibre = [this](bool ATotalementLibre) {
    OptionsGenreSelection(Contexte().GenreSelectionCourant).TotalementLibre = ATotalementLibre;
    ReAfficherSelection();
  };
  PanelChoixContraintes = new TPanneauChoixContraintes(AClient);
  PanelChoixContraintes->SurChangement = [this] {
    ReAfficherSelection();
    // Needed because ReAfficherSelection may hand over to the caller's own function without
    // resizing anything. With false, the height is kept and the width and placement are computed
    // again.
    CalculTailleFenetre(false);
  };
}

// Climbs from the sender through its parents to the first selection form; a null sender, or one
// outside such a form, gives null.
TFicheSelection* TFicheSelection::GetFicheSelectionFromListe(QObject* ASender) {
  for (QObject* o = ASender; o; o = o->parent())
    // varies: the list's callbacks hand any of its parts, among the forms' other widgets.
    if (auto* fiche = dynamic_cast<TFicheSelection*>(o)) return fiche;
  return nullptr;
}

// Resets everything the previous caller left in the form and the shared context, then fills the
// table for the new kind. The order matters: the context's kind and functions come first, the
// course sheet before the conformity that depends on it, and the rows last. Callers set their own
// callbacks after this call, as it clears them.
void TFicheSelection::ReInitialiserSelection(TypeGenreSelection AGenre, uint8_t AEdition, bool AAvecAucun,
                                             bool APourFiche, bool AAvecNouveau, TypeDroitDe AAvecDroitDe,
                                             TypeDroitQuoi ADroitDeQuoi) {
  TContexteSelection& contexte = Contexte();
  // A simple selection without its own base works with a null base, so the steps below that need
  // one are skipped instead of falling back on the current base.
  TBaseXiZYV* base = AGenre == GS::SelectionSimple && !Base ? nullptr : &BaseSelection();
  FMenuTri = std::make_unique<TAffichageOptionsTri>(base);
  // The line above destroyed the previous menu, so the context's pointer is replaced at once.
  contexte.MenuOptionsTri = FMenuTri.get();
  contexte.GenreSelectionCourant = AGenre;
  // What the display shows, which the councils' fills read.
  contexte.ModeTravail = ModeTravailAffichage();
  contexte.EstAffichageCourant = [](const std::string& AGroupe, const std::string& AOnglet,
                                    const std::string& AAffichage) {
    IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
    return moteur && moteur->EstAffichageCourant(AGroupe, AOnglet, AAffichage);
  };
  // A function supplied on the form takes precedence; otherwise the display engine answers, and
  // without an engine the answer is false.
  contexte.EstOngletCourant = [this](const std::string& AGroupe, const std::string& AOnglet) {
    if (EstOngletCourant) return EstOngletCourant(AGroupe, AOnglet);
    IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
    return moteur && moteur->EstOngletCourant(AGroupe, AOnglet);
  };
  // False when no function was supplied.
  contexte.PlanningOuvert = EstPlanningOuvert && EstPlanningOuvert();
  contexte.GenreListeCourante = GenreListeAffichageCourant();
  if (base && base->FSessionRencontre) contexte.SessionRencontreCourante = base->FSessionRencontre->NumArticleCourant();
  TypeOptionsGenreSelection& options = OptionsGenreSelection(AGenre);
  // Stored with the kind because DroitDuGenreAccorde reads them from there later.
  options.DroitDe = AAvecDroitDe;
  options.DroitQuoi = ADroitDeQuoi;
  contexte.PanelTriVisible = AvecPanelTri(AGenre);
  PanelTri->setVisible(contexte.PanelTriVisible);
  // Each preparation starts again from option 0 rather than from the last sort chosen.
  contexte.NoOptionTriChoisie = 0;
  if (contexte.PanelTriVisible) {
    const TypeGenreFamille famille = FamilleDuGenre(AGenre);
    const auto f = static_cast<uint8_t>(famille);
    FMenuTri->RemplirMenuOptionsTri(f == 1 || f == 2 ? 11 : 9, famille);
    FrameOptionsTri->RemplirPopupTri(FMenuTri->Libelles(), contexte.NoOptionTriChoisie);
  }
  FaireSurSelection = nullptr;
  SurReactualiserSelection = nullptr;
  SelectionPourFiche = APourFiche;
  // The context lets go of the sheet before the sheet is destroyed on the next line.
  contexte.FicheCours = nullptr;
  FFicheCours.reset();
  // Released after the sheet, which was given a raw pointer to it.
  FEditionsCours = nullptr;
  // A sheet is built only when it is asked for and a base exists; later steps test FFicheCours to
  // know which case they are in.
  if (APourFiche && base) {
    GetEditionsCours(FEditionsCours);
    auto fiche = std::make_unique<TFicheCoursSelectionBase>(*base, FEditionsCours.get(),
                                                            JeuDeContraintesCoursDeBase(*base, false));
    if (AGenre == GS::SelectionComposantes)
      fiche->PreparerComposantes(GroupeDeLaListeCourante(*base, contexte.GenreListeCourante));
    FFicheCours = std::move(fiche);
    contexte.FicheCours = FFicheCours.get();
  }
  // Comes after the sheet is built, since conformity data is prepared for a sheet alone.
  PreparerConformiteMEF(AGenre, base);
  contexte.RecreerTableSelection();
  GenreEdition = AEdition;
  contexte.SelectionAvecAucun = AAvecAucun;
  SelectionAvecNouveau = AAvecNouveau;
  LargeurMin = 0;
  // A simple selection has no default search by name, as its rows belong to the caller; Afficher
  // can still install the caller's function.
  if (AGenre == GS::SelectionSimple)
    FaireSurParseur = nullptr;
  else
    FaireSurParseur = [this](const std::string& ATexte) {
      return static_cast<int32_t>(Contexte().ChercherRessourceParNom(BaseSelection(), ATexte));
    };
  CheckBoxExtrait->SetCaption(TexteTraduitOuDefaut(CleCheckBoxExtrait(AGenre), "Uniquement les extraits"));
  CheckBoxExtrait->setVisible(options.AvecFiltreExtraits);
  CheckBoxExtrait->InitialiserChecked(options.UniquementExtraits);
  // Asks the function installed in the context above, so the line cannot move before it.
  cbClassesSansConseil->setVisible(AGenre == GS::SelectionClasses && contexte.EstOngletCourant("CONS", "CONS"));
  cbClassesSansConseil->InitialiserChecked(contexte.UniquementClassesSansConseil);
  // The first panel's test stands for both. Another kind hides them and makes the list usable
  // again.
  if (PanelCorrespondance1 && AGenre != GS::SelectionClassePourCorrespondance) {
    PanelCorrespondance1->hide();
    PanelCorrespondance2->hide();
    ListeSelection->setEnabled(true);
  }
  if (LabelExportTambrix) LabelExportTambrix->setVisible(AGenre == GS::SelectionExportTambrix);
  if (FFicheCours)
    PanelChoixContraintes->Preparer(base, AGenre);
  else
    PanelChoixContraintes->hide();
  // The rows of a simple selection are supplied by the caller, so there is no table to fill for
  // it.
  if (AGenre != GS::SelectionSimple) RemplirSousPatience();
  DisposerControles();
  // Old row numbers mean nothing in the new content, so the selection is dropped before the row
  // count changes.
  ListeSelection->DeselectionnerLignes();
  ListeSelection->InitialiserNombreLignes(contexte.NombreLignesAffichees(), 1, 0);
}

// Chooses the source of the conformity data, the national files or the base's own table, and
// derives from it what the panel shows. Without a sheet or a base the default state is used and
// the context keeps no data.
void TFicheSelection::PreparerConformiteMEF(TypeGenreSelection AGenre, TBaseXiZYV* ABase) {
  TContexteSelection& contexte = Contexte();
  TypeOptionsGenreSelection& options = OptionsGenreSelection(AGenre);
  // Cleared before the data it points to is destroyed.
  contexte.DonneesConformiteMEF = nullptr;
  FDonneesMEF.reset();
  TypeEtatMEFSelection etat;
  // An absent base or absent parameters count as not using the national files.
  const bool depuisGEP = ABase && ABase->FParametresGEP && ABase->FParametresGEP->ConformiteMEFSDepuisGEP();
  if (FFicheCours && ABase) {
    bool presentes = false;
    if (depuisGEP) {
      FDonneesMEF = std::make_unique<TDonneesConformiteMEFGEP>();
      presentes = DonneesMEFGEPPresentes();
    } else {
      FDonneesMEF = std::make_unique<TDonneesConformiteMEFProduit>(*ABase);
      presentes = ABase->FMEF && ABase->FMEF->NombreArticles() > 0;
    }
    contexte.DonneesConformiteMEF = FDonneesMEF.get();
    etat = EtatConformiteMEF(AGenre, FFicheCours.get(), presentes, *FDonneesMEF);
  }
  options.AvecConformiteMEF = etat.AvecConformiteMEF;
  options.ConformiteMEFApplicable = etat.ConformiteMEFApplicable;
  // Outside the classes, a ticked box whose conformity does not apply is unticked.
  if (AGenre != GS::SelectionClasses && !etat.ConformiteMEFApplicable) contexte.ConformesMEFSeulement = false;
  // The free-period buttons for a sheet of several courses chosen in a list, kinds 2 to 7.
  const auto g = static_cast<uint8_t>(AGenre);
  // The kinds are compared by number: kind 3 with two courses edited in list mode gets the
  // buttons, while one course, or kind 8, does not.
  const bool boutonsLibres = FFicheCours && g >= 2 && g <= 7 && FFicheCours->ModeEdition() == ModeEditionCoursListe &&
                             FFicheCours->CoursEdites().size() >= 2;
  PanelMEF->Preparer(AGenre, etat, contexte.ConformesMEFSeulement,
                     CaptionCheckBoxMEF(depuisGEP, depuisGEP ? ChaineImportExport(0) : std::string()), boutonsLibres,
                     options.TotalementLibre);
}

void TFicheSelection::RemplirSousPatience() {
  // A waiting window may take the activation during the fill; the flag keeps FormDeactivate from
  // reading that as a cancel.
  FDesactivationIgnoree = true;
  // Lowers the flag when the function is left, even by an exception, so that losing the activation
  // cancels again.
  struct TRetablir {
    bool& FIgnoree;
    ~TRetablir() { FIgnoree = false; }
  } retablir{FDesactivationIgnoree};
  auto remplir = [this] { Contexte().RemplirTableSelection(BaseSelection(), Droits); };
  if (ProcPatienter2())
    Patienter2(TexteTraduitOuDefaut("FicSelecSelectionCours", "Sélection en cours"), remplir);
  else
    remplir();
}

// Shows the prepared form and returns once a result is set, the form is hidden or the application
// quits. ReInitialiserSelection must have run before, as the kind and its options are read from
// the context.
TypeResultatModal TFicheSelection::Afficher(const TypeRectangleFiche& ARect, uint32_t ANombre,
                                            const TFonctionBooleenne& AProcFaireSurValidation,
                                            const TParseurProc& AProcFaireSurParseur, bool AEditable,
                                            bool AEnSelection) {
  const GS genre = Contexte().GenreSelectionCourant;
  // Read before the list is resized to ANombre below, so this is the count left by the
  // preparation.
  const uint32_t rangees = static_cast<uint32_t>(ListeSelection->Liste().Modele().RowCount());
  BoutonNouveau->setVisible(SelectionAvecNouveau &&
                            (ANombre > 0 || AEditable || (genre == GS::SelectionSimple && rangees == 0)));
  FEnSelection = AEnSelection;
  if (!ListeGardeSesOptions(DroitDuGenreAccorde(), AEnSelection, Contexte().PlanningOuvert))
    ListeSelection->Liste().Modele().SetZyVOptions(0);
  ListeSelection->DeselectionnerLignes();
  ListeSelection->InitialiserNombreLignes(ANombre, 1, 0);
  PrendreOptionsDuGenre();
  // The modalities validate at once; the other kinds once rows are selected, on the national files'
  // groups list only.
  const bool listeGroupesGEP =
      Contexte().EstAffichageCourant && Contexte().EstAffichageCourant("GEP", "GROUPE", "LISTE");
  BoutonValider->setEnabled(genre == GS::SelectionModalite ||
                            (listeGroupesGEP && ListeSelection->NombreLignesSelectionnees() > 0));
  // The size must be final before the placement below, which uses the form's width and height.
  CalculTailleFenetre(true);
  if (!GPremierAffichageFait) {
    GPremierAffichageFait = true;
    // The screen under the rectangle's top-left corner, then the primary one, then an assumed area
    // of 1024 by 768.
    QScreen* ecran = QGuiApplication::screenAt(QPoint(ARect.Gauche, ARect.Haut));
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    const QRect g = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
    // QRect's right and bottom are the last pixels inside, so 1 is added to get outer edges: a
    // screen 1920 wide starting at 0 has right() at 1919 and passes 1920.
    const TypePositionFiche position = PositionPremierAffichage(ARect, {x(), y()}, width(), height(),
                                                                {g.left(), g.top(), g.right() + 1, g.bottom() + 1});
    move(position.Gauche, position.Haut);
  }
  // The validation callback is replaced even by an empty one, so none survives from an earlier
  // display.
  FaireSurValidation = AProcFaireSurValidation;
  // An empty search function, by contrast, keeps the one chosen by ReInitialiserSelection.
  if (AProcFaireSurParseur) FaireSurParseur = AProcFaireSurParseur;
  // A result left by the previous display would end the wait before it began.
  FResultat = TypeResultatModal::mrAucun;
  FDernierDeplacementParFleche = 0;
  FSelectionViaParseur = false;
  show();
  raise();
  activateWindow();
  ListeSelection->Liste().setFocus();
  QEventLoop boucle;
  // Gives SetResultatModal and hideEvent access to the loop, so that they can end the wait.
  FBoucle = &boucle;
  // Quitting the application also ends the loop. An exit from exec() is not enough by itself: the
  // loop starts again while the form is visible without a result.
  const auto fin = QObject::connect(qApp, &QCoreApplication::aboutToQuit, &boucle, &QEventLoop::quit);
  while (FResultat == TypeResultatModal::mrAucun && isVisible() && !QCoreApplication::closingDown()) boucle.exec();
  QObject::disconnect(fin);
  // Cleared before hide() below, whose hideEvent would otherwise quit a loop that has already
  // ended.
  FBoucle = nullptr;
  // A form hidden without any choice counts as cancelled.
  if (FResultat == TypeResultatModal::mrAucun) FResultat = TypeResultatModal::mrCancel;
  if (isVisible()) hide();
  return FResultat;
}

// Sends a selection made by code through the same rules and callback as a user's. The rules may
// therefore select other rows than the one given.
void TFicheSelection::SelectionnerRangee(uint32_t ARangee) {
  ListeSelection->DeselectionnerLignes();
  ListeSelection->AjouterSelection(ARangee);
  ListeSelectionSurSelection();
  ListeSelection->Invalidate();
}

// The row's cell in the form's coordinates, for a number starting at 1. Number 0 or one past the
// last row gives an empty rectangle.
QRect TFicheSelection::RectangleRangee(uint32_t ARangee) const {
  TZyVStringList& interne = ListeSelection->Liste();
  const int32_t row = interne.Modele().LigneDeNumero(ARangee);
  if (ARangee == 0 || row >= interne.Modele().RowCount()) return {};
  const TListRect cellule = interne.CellRect(0, row);
  return QRect(interne.mapTo(this, QPoint(cellule.Left, cellule.Top)),
               QSize(cellule.Right - cellule.Left, cellule.Bottom - cellule.Top));
}

TColor TFicheSelection::CouleurTitres() const { return TNvSkinListe::GetCouleurCelluleTitre(&ListeSelection->Liste()); }

TColor TFicheSelection::CouleurSelection() const { return ListeSelection->Liste().CouleurSelection(); }

void TFicheSelection::SetResultatModal(TypeResultatModal AResultat) {
  // Stored before the form is hidden, because hiding ends the loop and Afficher then reads this
  // value. mrAucun is just recorded and leaves the form open.
  FResultat = AResultat;
  if (AResultat == TypeResultatModal::mrAucun) return;
  if (isVisible()) hide();
  if (FBoucle) FBoucle->quit();
}

void TFicheSelection::Actualiser(uint32_t ANombre, int32_t AModeAffichage) {
  // With no result set, a form on display keeps waiting after its rows have changed.
  FResultat = TypeResultatModal::mrAucun;
  ListeSelection->DeselectionnerLignes();
  ListeSelection->InitialiserNombreLignes(ANombre, static_cast<uint32_t>(AModeAffichage), 0);
  CalculTailleFenetre(true);
}

void TFicheSelection::ReAfficherSelection() {
  // A function set by the caller replaces the whole refresh, including the resizing and the call
  // to FaireSurSelection.
  if (SurReactualiserSelection) return SurReactualiserSelection();
  // The rows of a simple selection are not rebuilt here; the list is just reset to the context's
  // row count.
  if (Contexte().GenreSelectionCourant != GS::SelectionSimple) RemplirSousPatience();
  DisposerControles();
  ListeSelection->DeselectionnerLignes();
  ListeSelection->InitialiserNombreLignes(Contexte().NombreLignesAffichees(), 1, 0);
  BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
  CalculTailleFenetre(true);
  // Returns the keyboard to the list after a click on a filter, provided the list can take it.
  if (ListeSelection->isVisible() && ListeSelection->isEnabled()) ListeSelection->Liste().setFocus();
  if (FaireSurSelection) FaireSurSelection();
}

void TFicheSelection::ChoisirOptionTri(int32_t ANoOptionTri) {
  // Stored first, because the refill reads the sort from the context.
  Contexte().NoOptionTriChoisie = ANoOptionTri;
  ReAfficherSelection();
}

// With true, the height is computed from the content, then the width; with false, the width alone.
// The controls are placed before the measurements and again after them.
void TFicheSelection::CalculTailleFenetre(bool AHauteurIndefini) {
  DisposerControles();
  if (AHauteurIndefini) {
    // At least nine rows' worth of height, 9 * 17 + 9 = 162 pixels, even for a short or empty
    // list.
    int32_t hauteur = std::max(ListeSelection->HauteurTotale(), 9 * HauteurLigneSelection + 9);
    // isVisibleTo is used because Afficher computes the size before show(), when isVisible would
    // still be false for every child.
    if (PanelTri->isVisibleTo(this)) hauteur += HauteurPanelTri;
    for (TNvSkinCheckBox* c : {CheckBoxExtrait, cbClassesSansConseil})
      if (c->isVisibleTo(this)) hauteur += c->height();
    if (PanelCheckBoxAffectation->isVisibleTo(this)) hauteur += HauteurPanelAffectation();
    for (QWidget* w : {PanelCorrespondance1, PanelCorrespondance2})
      if (w && w->isVisibleTo(this)) hauteur += w->height();
    // The label wraps, so its height depends on a width; the list's is used, with at least 100
    // pixels.
    if (LabelExportTambrix && LabelExportTambrix->isVisibleTo(this))
      hauteur += LabelExportTambrix->heightForWidth(std::max(ListeSelection->LargeurTotale(), 100));
    hauteur += PanelChoixContraintes->Hauteur();
    hauteur += PanelMEF->Hauteur();
    hauteur += HauteurPanelBoutons + 4;
    QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
    // The screen of the owner's window, so that the height limit fits where the program is
    // displayed; the form's own screen and then the primary one are fallbacks.
    QScreen* ecran = principale ? principale->screen() : screen();
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    const QRect moniteur = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
    // The form's distance from the top of its monitor, taken as 0 when it starts above: y at -20
    // on a monitor whose top is 0 gives 0.
    const int32_t haut = std::max(0, y() - moniteur.top());
    SetClientHeight(HauteurFicheSelection(hauteur, moniteur.height(), haut));
  }
  int32_t boutons = 0;
  for (TNvbsSkinButton* b : {BoutonNouveau, BoutonAnnuler, BoutonValider})
    if (b->isVisibleTo(this)) boutons += b->width();
  // LargeurMin, when set, replaces the buttons' minimum instead of adding to it. For a list of 200
  // and buttons totalling 240, the width is 240 with LargeurMin at 0, and 300 with LargeurMin at
  // 300.
  int32_t largeur =
      std::max(ListeSelection->LargeurTotale(), static_cast<int32_t>(LargeurMin ? LargeurMin : std::max(boutons, 100)));
  if (CheckBoxExtrait->isVisibleTo(this)) largeur = std::max(largeur, 130);
  if (PanelCheckBoxAffectation->isVisibleTo(this)) largeur = std::max(largeur, LargeurPanelAffectation);
  if (cbClassesSansConseil->isVisibleTo(this)) largeur = std::max(largeur, cbClassesSansConseil->sizeHint().width());
  if (PanelChoixContraintes->isVisibleTo(this)) largeur = std::max(largeur, LargeurChoixContraintes);
  if (PanelMEF->CheckBoxMEF->isVisibleTo(this)) largeur = std::max(largeur, LargeurPanelMEF);
  if (PanelMEF->BtnTotalementLibre->isVisibleTo(this)) largeur = std::max(largeur, LargeurBoutonsLibres);
  SetClientWidth(largeur);
  // Called explicitly because an unchanged size triggers no resizeEvent, while the visible
  // controls may have changed.
  DisposerControles();
}

// Stacks the visible controls down from the top with y and up from the buttons with bas, then
// gives the list what lies between. A control that is shown or hidden needs a new call, and
// usually a new size from CalculTailleFenetre.
void TFicheSelection::DisposerControles() {
  QWidget* client = Client();
  const int32_t l = client->width(), h = client->height();
  int32_t y = 0;
  for (TNvSkinCheckBox* c : {CheckBoxExtrait, cbClassesSansConseil}) {
    if (!c->isVisibleTo(this)) continue;
    c->setGeometry(0, y, l, c->height());
    y += c->height();
  }
  if (PanelChoixContraintes->isVisibleTo(this)) {
    PanelChoixContraintes->setGeometry(0, y, l, PanelChoixContraintes->Hauteur());
    y += PanelChoixContraintes->Hauteur();
  }
  if (PanelMEF->isVisibleTo(this)) {
    PanelMEF->setGeometry(0, y, l, PanelMEF->Hauteur());
    y += PanelMEF->Hauteur();
  }
  if (PanelCheckBoxAffectation->isVisibleTo(this)) {
    // The title on its line, the two choices side by side under it.
    const int32_t hauteur = HauteurPanelAffectation();
    PanelCheckBoxAffectation->setGeometry(0, y, l, hauteur);
    LabelTitreAffectation->move(0, 0);
    // The same 2-pixel gap as in HauteurPanelAffectation, so the radio buttons fit inside the
    // panel.
    const int32_t ligne = LabelTitreAffectation->height() + 2;
    RBTout->move(0, ligne);
    RBSelection->move(RBTout->width() + 8, ligne);
    y += hauteur;
  }
  if (PanelCorrespondance1 && PanelCorrespondance1->isVisibleTo(this)) {
    PanelCorrespondance1->setGeometry(0, y, l, PanelCorrespondance1->height());
    y += PanelCorrespondance1->height();
  }
  // The buttons sit at the bottom, or right under the top controls if the window is too short:
  // with h at 400 and y at 40 they start at 374, with h at 50 they start at 40.
  PanelBoutons->setGeometry(0, std::max(y, h - HauteurPanelBoutons), l, HauteurPanelBoutons);
  // Under the list: the kept name's panel, the export label word-wrapped to the list's width.
  int32_t bas = PanelBoutons->y();
  if (LabelExportTambrix && LabelExportTambrix->isVisibleTo(this)) {
    const int32_t hauteur = LabelExportTambrix->heightForWidth(l);
    bas -= hauteur;
    LabelExportTambrix->setGeometry(0, bas, l, hauteur);
  }
  if (PanelCorrespondance2 && PanelCorrespondance2->isVisibleTo(this)) {
    bas -= PanelCorrespondance2->height();
    PanelCorrespondance2->setGeometry(0, bas, l, PanelCorrespondance2->height());
  }
  // The 4 pixels are those added to the height in CalculTailleFenetre. With y at 40 and bas at 374
  // the list's panel is 330 high; too little room gives 0, not a negative height.
  PanelListe->setGeometry(0, y, l, std::max(0, bas - y - 4));
  // The sort panel at the top of the list's panel, the list under it filling the rest.
  int32_t haut = 0;
  if (PanelTri->isVisibleTo(this)) {
    // These coordinates are relative to PanelListe, whose width was set just above.
    PanelTri->setGeometry(0, 0, PanelListe->width(), HauteurPanelTri);
    FrameOptionsTri->setGeometry(0, 0, PanelTri->width(), HauteurPanelTri);
    FrameOptionsTri->PanelTri->setGeometry(FrameOptionsTri->rect());
    haut = HauteurPanelTri;
  }
  ListeSelection->setGeometry(0, haut, PanelListe->width(), std::max(0, PanelListe->height() - haut));
  // Placed from right to left, hidden buttons leaving no gap: in a width of 300 with buttons of
  // 80, Valider starts at 220, Annuler at 140 and Nouveau at 60.
  int32_t droite = l;
  for (TNvbsSkinButton* b : {BoutonValider, BoutonAnnuler, BoutonNouveau}) {
    if (!b->isVisibleTo(this)) continue;
    droite -= b->width();
    b->move(droite, (HauteurPanelBoutons - b->height()) / 2);
  }
}

void TFicheSelection::resizeEvent(QResizeEvent* AEvenement) {
  TNvSkinFormArrondie::resizeEvent(AEvenement);
  DisposerControles();
}

// Selection ranks start at 1 in the list. The result is a copy, so callers can change the
// selection while going through it.
std::vector<uint32_t> TFicheSelection::RangeesSelectionnees() const {
  std::vector<uint32_t> rangees;
  for (uint32_t i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i)
    rangees.push_back(ListeSelection->GetLigneSelectionnee(i));
  return rangees;
}

// Turns the raw selection into the one the kind allows, sets Valider, then tells the caller. An
// operator who may not act skips the rules, but the callback still runs.
void TFicheSelection::ListeSelectionSurSelection() {
  TContexteSelection& contexte = Contexte();
  const GS genre = contexte.GenreSelectionCourant;
  if (OperateurPeutAgir()) {
    std::vector<uint32_t> avant = RangeesSelectionnees();
    // Opening or closing a class selects the same rows again, so the copy taken above remains
    // valid for the rules.
    OuvrirFermerSelection(avant);
    TypeReponseSelection reponse;
    if (genre == GS::SelectionSimple || genre == GS::SelectionRempAbs) {
      // These two kinds have no rule on rows: whatever is selected can be validated.
      reponse.Valider = !avant.empty();
      reponse.Rangees = avant;
    } else {
      const bool planningEnSelection = contexte.PlanningOuvert && FEnSelection;
      reponse = ReglesSelection(contexte, avant, contexte.GenreListeCourante == GenreListeEleves, planningEnSelection);
      // After an arrow move onto a title row alone, the row beyond it is selected instead.
      if (reponse.Rangees.empty() && !avant.empty() && FDernierDeplacementParFleche != 0) {
        // Computed in signed 64 bits so that going up from row 1 gives 0, not a huge unsigned
        // number; the clamp then brings it back to 1. A title at row 5 reached with Down leads to
        // row 6.
        const int64_t suivante = static_cast<int64_t>(avant.front()) + FDernierDeplacementParFleche;
        const auto derniere = static_cast<int64_t>(contexte.NombreLignesAffichees());
        const auto cible = static_cast<uint32_t>(std::clamp<int64_t>(suivante, 1, derniere));
        // If the row beyond is also a title, the empty answer stands and nothing stays selected.
        if (!contexte.EstTitreCalendrier(cible))
          reponse =
              ReglesSelection(contexte, {cible}, contexte.GenreListeCourante == GenreListeEleves, planningEnSelection);
      }
    }
    // The list is touched only when the rules changed something.
    if (reponse.Rangees != avant) {
      ListeSelection->DeselectionnerLignes();
      for (const uint32_t r : reponse.Rangees) ListeSelection->AjouterSelection(r);
      ListeSelection->Invalidate();
    }
    BoutonValider->setEnabled(reponse.Valider);
  }
  // The arrow's direction serves one selection; left set, it would make a later click on a title
  // jump to the next row.
  FDernierDeplacementParFleche = 0;
  FSelectionViaParseur = false;
  if (FaireSurSelection) FaireSurSelection();
}

// Unfolds or folds the lines under a selected class or partition. A click with Shift or Ctrl
// extends a selection and so folds nothing, nor do the kinds where any selection is valid.
void TFicheSelection::OuvrirFermerSelection(const std::vector<uint32_t>& ARangees) {
  TContexteSelection& contexte = Contexte();
  const Qt::KeyboardModifiers touches = QGuiApplication::keyboardModifiers();
  if (ARangees.empty() || GenreValideToutesSelections(contexte.GenreSelectionCourant) ||
      (touches & (Qt::ShiftModifier | Qt::ControlModifier)) || !contexte.AllerALigne(ARangees.front()))
    return;
  // Relies on AllerALigne, in the test above, having placed the table on this row.
  const TypeSelection& ligne = contexte.Table().ArticleCourant();
  if (!ligne.EstClasse && !ligne.EstPartition) return;
  // The class (or partition) line keeps its row: its lines sort after it.
  OuvrirFermerSousLignes(contexte.Table(), contexte.Table().NumArticleCourant());
  // The number of displayed rows has changed, so the list is set up again and the selection put
  // back.
  ListeSelection->InitialiserNombreLignes(contexte.NombreLignesAffichees(), 1, 0);
  ListeSelection->DeselectionnerLignes();
  for (const uint32_t r : ARangees) ListeSelection->AjouterSelection(r);
  CalculTailleFenetre(true);
}

// Enter just moves the focus to Valider, without validating. The arrows are handled before the
// list moves, so their effect on Valider is worked out from the row about to be reached.
void TFicheSelection::ListeSelectionKeyDown(int32_t& AKey, Qt::KeyboardModifiers) {
  TContexteSelection& contexte = Contexte();
  const std::vector<uint32_t> rangees = RangeesSelectionnees();
  if (AKey == Qt::Key_Return || AKey == Qt::Key_Enter) {
    if (rangees.empty()) return;
    const GS genre = contexte.GenreSelectionCourant;
    if (genre == GS::SelectionSimple || genre == GS::SelectionRempAbs || ValiderSurLigne(contexte, rangees.front()))
      BoutonValider->setFocus();
    return;
  }
  if (AKey != Qt::Key_Up && AKey != Qt::Key_Down) return;
  // Read and reset by ListeSelectionSurSelection when the move reaches it.
  FDernierDeplacementParFleche = AKey == Qt::Key_Down ? 1 : -1;
  if (!OperateurPeutAgir()) return;
  if (rangees.empty()) {
    BoutonValider->setEnabled(false);
    return;
  }
  const int64_t voisine = static_cast<int64_t>(rangees.front()) + FDernierDeplacementParFleche;
  // From row 5, Down tests row 6; on the last row there is no neighbour, and the current row is
  // tested instead.
  const bool existe = voisine >= 1 && voisine <= ListeSelection->Liste().Modele().RowCount();
  BoutonValider->setEnabled(ValiderSurLigne(contexte, existe ? static_cast<uint32_t>(voisine) : rangees.front()));
}

void TFicheSelection::ListeSelectionMouseDown(int32_t X, int32_t Y) {
  TContexteSelection& contexte = Contexte();
  if (contexte.GenreSelectionCourant == GS::SelectionSimple) return;
  const TListCoord cellule = ListeSelection->CalcCoordFromPoint(X, Y, ListeSelection->CalcDrawInfo());
  // A negative row means that the point is on no row.
  if (cellule.Y < 0) return;
  const uint32_t rangee = ListeSelection->Liste().Modele().NumeroDeLigne(cellule.Y);
  // A row that is not a category ends here, and the click remains an ordinary selection.
  if (!contexte.BasculerCategorie(rangee)) return;
  // Folding a category changes the number of rows, so the selection is cleared and the window
  // resized.
  Actualiser(contexte.NombreLignesAffichees(), 1);
}

// A double click may have selected a calendar's title row: title rows are never kept selected.
void TFicheSelection::ListeSelectionDblClick() {
  TContexteSelection& contexte = Contexte();
  if (!OperateurPeutAgir() || !contexte.AvecTitresCalendriers) return;
  bool change = false;
  // The removal is written before the || so that it runs for each title row, even after an earlier
  // one has succeeded.
  for (const uint32_t rangee : RangeesSelectionnees())
    if (contexte.EstTitreCalendrier(rangee)) change = ListeSelection->EnleverSelection(rangee) || change;
  if (change) ListeSelection->Invalidate();
}

int32_t TFicheSelection::ListeSelectionSurParseur(const std::string& ATexte) {
  FSelectionViaParseur = true;
  // The answer is -1 when no search function is installed.
  if (!FaireSurParseur) return -1;
  // With calendar titles in the list, the old selection is dropped before the search chooses a
  // row.
  if (Contexte().AvecTitresCalendriers) ListeSelection->DeselectionnerLignes();
  return FaireSurParseur(ATexte);
}

// Cancels the selection when the user moves to another window, unless the list is being filled. A
// null AActive, meaning that no window of the program is active, cancels too.
void TFicheSelection::FormDeactivate(QWidget* AActive) {
  if (FDesactivationIgnoree || !isVisible()) return;
  // varies: the window the platform made active is any of the program's.
  if (dynamic_cast<TFantome*>(AActive) || dynamic_cast<TNvSkinPatience*>(AActive)) return;
  // A window belonging to this form is part of the selection and does not close it.
  if (AActive && (AActive == this || isAncestorOf(AActive))) return;
  // A result already chosen is kept; only its absence becomes a cancel.
  if (FResultat == TypeResultatModal::mrAucun) FResultat = TypeResultatModal::mrCancel;
  SetResultatModal(FResultat);
}

void TFicheSelection::changeEvent(QEvent* AEvenement) {
  TNvSkinFormArrondie::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
    // The window that takes the activation is known once the platform has given it.
    QPointer<TFicheSelection> fiche(this);
    // Queued so that it runs after the platform has finished the change. The guarded pointer
    // covers a form destroyed in the meantime.
    QMetaObject::invokeMethod(
        this,
        [fiche] {
          // Tested again because the form may have been hidden or reactivated while the call was
          // waiting.
          if (fiche && fiche->isVisible() && !fiche->isActiveWindow())
            fiche->FormDeactivate(QApplication::activeWindow());
        },
        Qt::QueuedConnection);
  }
}

void TFicheSelection::hideEvent(QHideEvent* AEvenement) {
  TNvSkinFormArrondie::hideEvent(AEvenement);
  // The minimum width holds for one display; the next caller has to set its own.
  LargeurMin = 0;
  FSelectionViaParseur = false;
  // Hiding the form by any route ends the wait in Afficher, which turns a missing result into a
  // cancel.
  if (FBoucle) FBoucle->quit();
}

void TFicheSelection::BoutonAnnulerClick() { SetResultatModal(TypeResultatModal::mrCancel); }

void TFicheSelection::BoutonValiderClick() {
  const TypeResultatModal resultat = ResultatValider(EstModale, FaireSurValidation);
  // mrAucun means that validation did not conclude, so the form stays open.
  if (resultat != TypeResultatModal::mrAucun) SetResultatModal(resultat);
}

// Null before the form is created and again once it is destroyed, so callers test it.
TFicheSelection* FicheSelection() { return GFicheSelection; }

// Destroys any earlier form first, so that at most one is registered for the process.
TFicheSelection* CreerFicheSelection(QWidget* AOwner) {
  LibererFicheSelection();
  if (IPtr<IGestionSkin> gestion = GetGestionSkin()) {
    // The manager makes a form of the class given, skinned with the windows' skin.
    GFicheSelection =
        static_cast<TFicheSelection*>(gestion->CreerFiche(ClasseFiche<TFicheSelection>("TFicheSelection"), AOwner, 1));
  } else {
    GFicheSelection = new TFicheSelection(AOwner);
  }
  return GFicheSelection;
}

// Harmless without a form; the guarded pointer returns to null by itself after the deletion.
void LibererFicheSelection() { delete GFicheSelection.data(); }

// Makes the next Afficher place the form beside its rectangle again, as at start-up.
void OublierPremierAffichageSelection() { GPremierAffichageFait = false; }

}  // namespace nv
