/*
 * Fills and steers the selection form for Nouveau, class correspondence and the export label. A
 * Nouveau click turns the form's edit kind into a TActionNouveau, opens the page or list editor it
 * names, then resets the form's row count from the tables of the base. In correspondence,
 * TPanneauxCorrespondance wires the controls: each action or filter handler first updates
 * TModeCorrespondance, then calls Appliquer, which copies that state to the widgets. The rows
 * themselves live in the shared selection context, which RemplirClassesPourCorrespondance refills
 * at preparation and at each refresh of the list.
 */
#include "ui/server/selection_correspondance.h"

#include <QLabel>

#include "core/extensions.h"
#include "core/textes_traduits.h"
#include "engine/domain/table_selection.h"
#include "kernel/index_xi.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/services/appels_services.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/display/moteurs_affichage_parametres.h"
#include "ui/server/editer_et_selectionner.h"
#include "ui/server/fiche_selection.h"

namespace nv {

namespace {

using N = nouveau::TypeGenreEdition;
using GS = TypeGenreSelection;

// A null table counts as 0, so LignesApresNouveau can compute on tables the base may not hold.
template <class X>
uint32_t NombreDe(X* ATable) {
  return ATable ? static_cast<uint32_t>(ATable->NombreArticles()) : 0;
}

// The rows the form shows after the edit; nullopt: its visible rows.
std::optional<uint32_t> LignesApresNouveau(N AGenre, TBaseXiZYV& B) {
  switch (AGenre) {
    // The count is unsigned, so the test keeps an empty table at 0 instead of wrapping to
    // 4294967295; 5 articles give 4 rows.
    case N::EditionAlternance: return NombreDe(B.FAlternance) > 0 ? NombreDe(B.FAlternance) - 1 : 0;
    // One row more than there are articles: 12 disciplines give 13 rows, and a null table still
    // gives 1. The kinds below without the + 1 show exactly the number of articles.
    case N::EditionDiscipline: return NombreDe(B.FDiscipline) + 1;
    case N::EditionSite: return NombreDe(B.FSite) + 1;
    case N::EditionNiveaux: return NombreDe(B.FNiveau) + 1;
    case N::EditionCodeGrade: return NombreDe(B.FGrade) + 1;
    case N::EditionModaliteAffectation: return NombreDe(B.FModaliteAffectation) + 1;
    case N::EditionModaliteService: return NombreDe(B.FModaliteService) + 1;
    case N::EditionFonctionProf: return NombreDe(B.FFonctionProf) + 1;
    case N::EditionNatureSupport: return NombreDe(B.FNatureSupport) + 1;
    case N::EditionGenreEtablissement: return NombreDe(B.FGenreEtablissement);
    case N::EditionStatutProfesseur: return NombreDe(B.FStatut);
    case N::EditionEtablissementVS: return NombreDe(B.FEtablissement) + 1;
    case N::EditionRegimeEleve: return NombreDe(B.FRegimeEleve) + 1;
    case N::EditionRegimeSortieEleve: return NombreDe(B.FRegimeSortie);
    // Reached for instance by EditionModalite and EditionPonderation; BoutonNouveauClick then
    // takes the row count from the selection context.
    default: return std::nullopt;
  }
}

QString QCorr(const std::string& ATexte) { return QString::fromStdString(ATexte); }

}  // namespace

// The two enumerations are distinct types and some names differ (EditionCodeGrade gives
// EditionGrade, EditionRegimeEleve gives EditionRegime), so the kinds are paired one by one rather
// than cast.
std::optional<TypeGenreEdition> GenreListeDeNouveau(N AGenre) {
  using G = TypeGenreEdition;
  switch (AGenre) {
    case N::EditionCodeGrade: return G::EditionGrade;
    case N::EditionModaliteAffectation: return G::EditionModaliteAffectation;
    case N::EditionModaliteService: return G::EditionModaliteService;
    case N::EditionFonctionProf: return G::EditionFonctionProf;
    case N::EditionNatureSupport: return G::EditionNatureSupport;
    case N::EditionGenreEtablissement: return G::EditionGenreEtablissement;
    case N::EditionStatutProfesseur: return G::EditionStatutProfesseur;
    case N::EditionEtablissementVS: return G::EditionEtablissementVS;
    case N::EditionRegimeEleve: return G::EditionRegime;
    case N::EditionRegimeSortieEleve: return G::EditionRegimeSortie;
    default: return std::nullopt;
  }
}

// A kind gets a parameters page or a list editor, not both: the kinds given a page below have no
// entry in GenreListeDeNouveau. A kind added to both would open only its page, since
// BoutonNouveauClick tests the category first.
TActionNouveau ActionNouveau(N AGenre) {
  TActionNouveau action;
  auto parametres = [&](const char* ACategorie, const char* AOnglet) {
    action.Categorie = ACategorie;
    action.Onglet = AOnglet;
  };
  switch (AGenre) {
    case N::EditionAlternance: parametres("GEN", "ALT"); break;
    case N::EditionDiscipline: parametres("GEN", "DISC"); break;
    case N::EditionSite: parametres("ETAB", "SITE"); break;
    case N::EditionModalite: parametres("GEN", "MODALITE"); break;
    case N::EditionNiveaux: parametres("GEN", "NIV"); break;
    case N::EditionPonderation: parametres("GEN", "POND"); break;
    case N::EditionLibelleCours: parametres("GEN", "LIBCOURS"); break;
    // Categorie stays empty here, which is how the caller knows that there is no page to open.
    default: break;
  }
  action.Liste = GenreListeDeNouveau(AGenre);
  action.CacherSelection = AGenre == N::EditionGenreEtablissement || AGenre == N::EditionStatutProfesseur ||
                           AGenre == N::EditionEtablissementVS;
  return action;
}

// The exemption covers EditionGenreEtablissement alone; EditionEtablissementVS is blocked like the
// other kinds. For the exempt kind the extension is not even looked up.
bool NouveauInerte(N AGenre) {
  return AGenre != N::EditionGenreEtablissement &&
         TSingletonDictionnaireExtensions::GetExtension(IFenetreParametres::IID) != nullptr;
}

void BoutonNouveauClick(TFicheSelection& AFiche) {
  // The form holds its kind in a type of its own, and the value is not checked here; one that
  // matches no enumerator falls into the default branches and ends in the return below.
  const auto genre = static_cast<N>(AFiche.GenreEdition);
  if (NouveauInerte(genre)) return;
  const TActionNouveau action = ActionNouveau(genre);
  if (!action.Categorie.empty()) {
    TGroupesParametres::AfficherFicheParametres(false, action.Categorie, action.Onglet);
    // These two kinds rebuild the whole selection after their page, passing back the form's
    // present SelectionAvecAucun, GenreEdition and SelectionPourFiche so that the rebuilt list is
    // asked for with the same options.
    if (genre == N::EditionModalite || genre == N::EditionPonderation) {
      const bool aucun = ContexteSelection().SelectionAvecAucun;
      AFiche.ReInitialiserSelection(genre == N::EditionModalite ? GS::SelectionModalite : GS::SelectionPonderation,
                                    AFiche.GenreEdition, aucun, AFiche.SelectionPourFiche, true, TypeDroitDe::DE_Voir,
                                    TypeDroitQuoi{});
    }
  } else if (action.Liste) {
    if (action.CacherSelection) AFiche.hide();
    EditerEtSelectionner(*action.Liste);
    if (action.CacherSelection) AFiche.show();
  } else {
    // Nothing was opened, for instance for EditionTypologie or EditionPartition, so the rows are
    // left as they are.
    return;
  }
  // A form without a base of its own works on the current one. The rows are counted only now,
  // after the editor call, so the count is taken on the tables as they stand at this point.
  TBaseXiZYV* base = AFiche.Base ? AFiche.Base : &BaseXiZYVCourante();
  const std::optional<uint32_t> lignes = LignesApresNouveau(genre, *base);
  // The test is on presence, not on value: a computed 0 is passed on as 0 rows, and only nullopt
  // falls back to the visible rows.
  AFiche.Actualiser(lignes ? *lignes : ContexteSelection().NombreLignesAffichees(), 2);
}

// --- the correspondence mode ---

void TModeCorrespondance::RadioButtonCorrespondanceClick() {
  // Puts back the initial values of the mode, except SansCorrespondance, which keeps what the
  // filter box last gave it. A choice of the GEP name made earlier is therefore lost on coming
  // back to this action.
  Choix = Action::Correspondance;
  NomsActifs = true;
  NomZYV = true;
  NomGEP = false;
  ValiderActif = false;
  ListeActive = true;
}

// Needs no row from the list, so Valider is available at once. The GEP name is marked as the one
// kept, but the two name buttons are disabled, so the user sees it without being able to change
// it.
void TModeCorrespondance::RadioButtonCreerClick() {
  Choix = Action::Creer;
  NomsActifs = false;
  NomZYV = false;
  NomGEP = true;
  ValiderActif = true;
  ListeActive = false;
}

// With nothing matched or created there is no name to keep, so both flags are false.
void TModeCorrespondance::RadioButtonIgnorerClick() {
  Choix = Action::Ignorer;
  NomsActifs = false;
  NomZYV = NomGEP = false;
  ValiderActif = true;
  ListeActive = false;
}

// A count of 0 changes nothing here. This matters when Creer or Ignorer clears the selected rows:
// should that report an empty selection, Valider stays on.
void TModeCorrespondance::SelectionChangee(uint32_t ANombreSelectionnees) {
  if (ANombreSelectionnees > 0) ValiderActif = true;
}

// Unlike SelectionChangee, this can also turn Valider off. In Correspondance, 0 rows give false
// and 1 row gives true; in Creer or Ignorer the result is true whatever the count.
void TModeCorrespondance::ApresFiltre(uint32_t ANombreSelectionnees) {
  ValiderActif = Choix != Action::Correspondance || ANombreSelectionnees > 0;
}

void RemplirClassesPourCorrespondance(TContexteSelection& AContexte, TBaseXiZYV& ABase, bool ASansCorrespondance,
                                      const std::set<uint32_t>& AEnCorrespondance) {
  AContexte.GenreSelectionCourant = GS::SelectionClassePourCorrespondance;
  // Done before the test on FClasse, so a base without a class table ends with a fresh table and
  // no class added, not with the rows of an earlier fill.
  AContexte.RecreerTableSelection();
  if (!ABase.FClasse) return;
  const uint32_t vide = ABase.FClasse->NumeroArticleVide();
  int32_t rang = 0;
  for (uint32_t classe : ABase.FClasse->IndexCreation()->NumerosArticles()) {
    // The rank advances before any class is skipped, so a class has the same sort value with or
    // without the filter. If the second of three classes is filtered out, the others keep 100 and
    // 300.
    ++rang;
    if (classe == vide) continue;
    const auto* c = ABase.FClasse->GetArticle(classe);
    if (!c) continue;
    // A class counts as matched either by the division number stored in its article or by its
    // presence in the caller's set, which can hold matches the article does not show.
    if (ASansCorrespondance && (c->FContenu.NumeroDivisionGEP != 0 || AEnCorrespondance.count(classe))) continue;
    TypeSelection ligne;
    ligne.EstDispo = true;
    ligne.EstClasse = true;
    ligne.GenrePointeur = TypeGenreRessource::Classe;
    ligne.NumeroPointeur = classe;
    ligne.ValeurTriRessource = 100 * rang;
    AContexte.AjouterLigneSelection(ABase, ligne);
  }
}

// The form is kept by reference and must outlive this object. The panels are Qt children of its
// client area, but the destructor here deletes them explicitly.
TPanneauxCorrespondance::TPanneauxCorrespondance(TFicheSelection& AFiche) : FFiche(AFiche) {
  QWidget* client = AFiche.Client();
  PanelCorrespondance1 = new QWidget(client);
  PanelCorrespondance1->setObjectName("PanelCorrespondance1");
  PanelCorrespondance2 = new QWidget(client);
  PanelCorrespondance2->setObjectName("PanelCorrespondance2");
  auto radio = [](QWidget* AParent, const char* ANom, const std::string& ATexte) {
    auto* r = new TNvSkinRadioButton(AParent);
    r->setObjectName(ANom);
    r->SetAutoSize(true);
    r->SetCaption(ATexte);
    return r;
  };
  const std::string produit = "GEP";
  RadioButtonCorrespondance = radio(PanelCorrespondance1, "RadioButtonCorrespondance",
                                    TexteTraduitOuDefaut("FicSelecCorrespondance", "Mettre en correspondance"));
  RadioButtonCreer = radio(PanelCorrespondance1, "RadioButtonCreer",
                           TexteTraduitOuDefaut("FicSelecCreerClasse", "Créer la classe GEP dans ZYV"));
  RadioButtonIgnorer = radio(PanelCorrespondance1, "RadioButtonIgnorer",
                             TexteTraduitOuDefaut("FicSelecAucuneCorrespondance", "Ignorer la classe GEP"));
  CBClassesZYVSansCorrespondance = new TNvSkinCheckBox(PanelCorrespondance1);
  CBClassesZYVSansCorrespondance->setObjectName("CBClassesZYVSansCorrespondance");
  CBClassesZYVSansCorrespondance->SetCaption(
      TexteTraduitOuDefaut("FicSelecClassesSansCorrespondance", "Uniquement les classes ZYV sans correpsondance"));
  RadioButtonNomZYV =
      radio(PanelCorrespondance2, "RadioButtonNomZYV", TexteTraduitOuDefaut("FicSelecNomZYV", "Conserver le nom ZYV"));
  RadioButtonNomGEP =
      radio(PanelCorrespondance2, "RadioButtonNomGEP", TexteTraduitOuDefaut("FicSelecNomGEP", "Conserver le nom GEP"));
  int32_t y = 0;
  // Rows are 18 pixels apart, at 0, 18, 36 and 54; y ends at 72 and becomes the height of the
  // panel, so a control added to the list enlarges it too.
  for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonCorrespondance, RadioButtonCreer, RadioButtonIgnorer,
                                                    CBClassesZYVSansCorrespondance}) {
    w->move(2, y);
    y += 18;
  }
  PanelCorrespondance1->resize(250, y);
  RadioButtonNomZYV->move(2, 0);
  RadioButtonNomGEP->move(2, 18);
  PanelCorrespondance2->resize(250, 36);
  // The handlers capture this, which is one reason why the object cannot be copied. A click that
  // leaves the button unchecked is ignored, so only the action being chosen rewrites Mode.
  RadioButtonCorrespondance->OnClick = [this](QObject*) {
    if (!RadioButtonCorrespondance->Checked()) return;
    Mode.RadioButtonCorrespondanceClick();
    Appliquer();
  };
  RadioButtonCreer->OnClick = [this](QObject*) {
    if (!RadioButtonCreer->Checked()) return;
    Mode.RadioButtonCreerClick();
    // The list is about to be disabled, so a row chosen for matching must not stay selected. Mode
    // is changed first: if clearing the rows calls FaireSurSelection, that routine already works
    // with the rules of the new action.
    FFiche.ListeSelection->DeselectionnerLignes();
    Appliquer();
  };
  RadioButtonIgnorer->OnClick = [this](QObject*) {
    if (!RadioButtonIgnorer->Checked()) return;
    Mode.RadioButtonIgnorerClick();
    FFiche.ListeSelection->DeselectionnerLignes();
    Appliquer();
  };
  RadioButtonNomZYV->OnClick = [this](QObject*) {
    // Checking ZYV clears NomGEP; unchecking it leaves NomGEP as it was. With the mirrored handler
    // below, the two flags cannot both be true after a click, whichever button reports first.
    Mode.NomZYV = RadioButtonNomZYV->Checked();
    Mode.NomGEP = !Mode.NomZYV && Mode.NomGEP;
  };
  RadioButtonNomGEP->OnClick = [this](QObject*) {
    Mode.NomGEP = RadioButtonNomGEP->Checked();
    Mode.NomZYV = !Mode.NomGEP && Mode.NomZYV;
  };
  CBClassesZYVSansCorrespondance->OnClick = [this](QObject*) { CBClassesZYVSansCorrespondanceMouseUp(); };
  // Hidden until Preparer, so building the panels does not alter a form used for another kind of
  // selection.
  PanelCorrespondance1->hide();
  PanelCorrespondance2->hide();
  AFiche.PanelCorrespondance1 = PanelCorrespondance1;
  AFiche.PanelCorrespondance2 = PanelCorrespondance2;
}

TPanneauxCorrespondance::~TPanneauxCorrespondance() {
  // The form's pointer is cleared only if it still designates this object's panel, so another
  // panel installed since then keeps its place.
  if (FFiche.PanelCorrespondance1 == PanelCorrespondance1) FFiche.PanelCorrespondance1 = nullptr;
  if (FFiche.PanelCorrespondance2 == PanelCorrespondance2) FFiche.PanelCorrespondance2 = nullptr;
  // Deleting a panel also destroys the buttons and the check box placed on it, which are its Qt
  // children.
  delete PanelCorrespondance1;
  delete PanelCorrespondance2;
  // Creer and Ignorer disable the list, and the form may be used again for another selection.
  FFiche.ListeSelection->setEnabled(true);
  // Both routines capture this; left in place, they would run on a destroyed object at the next
  // refresh or selection.
  FFiche.SurReactualiserSelection = nullptr;
  FFiche.FaireSurSelection = nullptr;
}

void TPanneauxCorrespondance::Preparer(TBaseXiZYV& ABase, const std::set<uint32_t>& AEnCorrespondance,
                                       bool ASansCorrespondance) {
  // The base is kept by address and read again at each refresh, so it must stay alive as long as
  // the refresh routine is installed. The set of matched classes is copied, so the caller may drop
  // its own.
  FBase = &ABase;
  FEnCorrespondance = AEnCorrespondance;
  Mode = TModeCorrespondance();
  Mode.SansCorrespondance = ASansCorrespondance;
  FFiche.ReInitialiserSelection(GS::SelectionClassePourCorrespondance, 0, false, false, false, TypeDroitDe::DE_Voir,
                                TypeDroitQuoi{});
  // Reads Mode.SansCorrespondance when it runs, not when it is installed, so a change of the
  // filter box takes effect at the next refresh.
  FFiche.SurReactualiserSelection = [this] {
    RemplirClassesPourCorrespondance(ContexteSelection(), *FBase, Mode.SansCorrespondance, FEnCorrespondance);
    FFiche.Actualiser(ContexteSelection().NombreLignesAffichees(), 1);
  };
  FFiche.FaireSurSelection = [this] {
    Mode.SelectionChangee(FFiche.ListeSelection->NombreLignesSelectionnees());
    Appliquer();
  };
  RemplirClassesPourCorrespondance(ContexteSelection(), ABase, ASansCorrespondance, AEnCorrespondance);
  CBClassesZYVSansCorrespondance->InitialiserChecked(ASansCorrespondance);
  RadioButtonCorrespondance->InitialiserChecked(true);
  RadioButtonNomZYV->InitialiserChecked(true);
  PanelCorrespondance1->show();
  PanelCorrespondance2->show();
  Appliquer();
}

// Goes one way, from Mode to the widgets, so a handler must update Mode before calling it; a
// widget changed alone would be set back to the stored state.
void TPanneauxCorrespondance::Appliquer() {
  RadioButtonNomZYV->setEnabled(Mode.NomsActifs);
  RadioButtonNomGEP->setEnabled(Mode.NomsActifs);
  RadioButtonNomZYV->InitialiserChecked(Mode.NomZYV);
  RadioButtonNomGEP->InitialiserChecked(Mode.NomGEP);
  FFiche.ListeSelection->setEnabled(Mode.ListeActive);
  FFiche.BoutonValider->setEnabled(Mode.ValiderActif);
}

void TPanneauxCorrespondance::CBClassesZYVSansCorrespondanceMouseUp() {
  // The order matters: the refresh refills the list from Mode.SansCorrespondance, so the flag
  // comes first, and the selected rows are counted after it, since the filter may have removed the
  // chosen class.
  Mode.SansCorrespondance = CBClassesZYVSansCorrespondance->Checked();
  FFiche.ReAfficherSelection();
  Mode.ApresFiltre(FFiche.ListeSelection->NombreLignesSelectionnees());
  Appliquer();
}

// The label is made on the first call, even one that hides it, and later calls reuse it through
// the form's pointer. The window size is computed again each time because showing or hiding the
// label changes the room needed.
void AfficherLabelExportTambrix(TFicheSelection& AFiche, bool AVisible) {
  if (!AFiche.LabelExportTambrix) {
    auto* label = new QLabel(AFiche.Client());
    label->setObjectName("LabelExportTambrix");
    label->setWordWrap(true);
    label->setText(QCorr(TexteTraduitOuDefaut("FicSelecExportTAMBRIX",
                                              "Quand l'export est impossible, ZYV affiche les symboles en rouge. Un "
                                              "clic prolongé sur le i+ explique pourquoi. ")));
    AFiche.LabelExportTambrix = label;
  }
  AFiche.LabelExportTambrix->setVisible(AVisible);
  AFiche.CalculTailleFenetre(true);
}

}  // namespace nv
