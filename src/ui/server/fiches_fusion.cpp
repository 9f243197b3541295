// The options and report windows of a merge (fiches_fusion.h).
#include "ui/server/fiches_fusion.h"

#include <algorithm>
#include <functional>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/textes_traduits.h"
#include "exchange/merge/options_fusion.h"
#include "exchange/merge/rapport_fusion.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

namespace {

constexpr int32_t HauteurLigne = 18;
constexpr TColor CouleurGrise = 0x808080;
// A TColor keeps red in its low byte, then green, then blue, so this is pure red and not blue.
constexpr TColor CouleurRouge = 0x0000FF;
constexpr TColor CouleurNoire = 0x000000;

QString Texte(const std::string& A) { return QString::fromStdString(A); }

// A one-column list with its header row, drawn by ADessiner(canvas, rect, row from 0 for the header).
void ListeUneColonne(TNvSkinListe* AListe, int32_t ALargeur, size_t ALignes,
                     std::function<void(QPainter&, QRect&, int32_t)> ADessiner) {
  TModeleListe& modele = AListe->Liste().Modele();
  modele.SetFixedCols(0);
  // No row is fixed, so the header is an ordinary row 0: it goes through the same cell drawing and
  // the same OnSelectCell as the lines, which is what lets a click on it act on the whole list.
  modele.SetFixedRows(0);
  modele.SetDefaultRowHeight(HauteurLigne);
  // The drawing function is copied into the handler because the list calls it long after this
  // function has returned.
  AListe->Liste().DefinirColonne(
      "Col", ALargeur, nullptr, nullptr,
      [AListe, ADessiner](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
        if (QPainter* canvas = AListe->Liste().Canvas()) ADessiner(*canvas, ARect, ARow);
      },
      nullptr);
  modele.SetRowCount(static_cast<int32_t>(ALignes) + 1);
  // The height follows the rows, header included, up to 8 of them: 3 lines give 4 rows and 76
  // pixels, 20 lines give 8 rows and 148 pixels. The count is taken once, so a list that changes
  // length later would need both the row count and the size set again.
  AListe->setFixedSize(ALargeur + 20, HauteurLigne * static_cast<int32_t>(std::min<size_t>(ALignes + 1, 8)) + 4);
}

// Font weight and pen are set on each call and left on the canvas, so a normal cell drawn after a
// bold one does not inherit its look. Callers give the horizontal alignment; vertical centring is
// added here.
void Ecrire(QPainter& ACanvas, QRect ARect, const std::string& ATexte, TColor ACouleur, bool AGras, uint16_t AFormat) {
  QFont police = ACanvas.font();
  police.setBold(AGras);
  ACanvas.setFont(police);
  ACanvas.setPen(CouleurQt(ACouleur));
  DessinerTexte(ACanvas, ARect, ATexte, static_cast<uint16_t>(AFormat | DT_VCENTER));
}

// The tick is part of the text and not a control, so a change of state shows only once the list is
// repainted. Blanks take the tick's place to keep the labels roughly aligned.
std::string Coche(bool A) { return A ? "\u2714 " : "   "; }

// The panel comes without a layout: the caller gives it one. Grouping widgets this way lets
// Actualiser hide a whole section with a single call.
QWidget* Panneau(QWidget* AParent, QVBoxLayout* AColonne, const char* ANom) {
  auto* p = new QWidget(AParent);
  p->setObjectName(ANom);
  AColonne->addWidget(p);
  return p;
}

TNvSkinCheckBox* NouvelleCoche(QWidget* AParent, const char* ANom, const std::string& ATexte) {
  auto* c = new TNvSkinCheckBox(AParent);
  c->setObjectName(ANom);
  c->SetCaption(ATexte);
  c->AjusterTaille();
  // The size fitted to the caption becomes the minimum, so that a layout short of room does not
  // cut the text.
  c->setMinimumSize(c->size());
  return c;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TFicheChoixOptionsFusion

TFicheChoixOptionsFusion::TFicheChoixOptionsFusion(TVueChoixOptionsFusion& AVue, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FVue(AVue) {
  // The choices belong to FVue. The handlers pass clicks on to it and Actualiser reads the outcome
  // back, so a new rule about what is allowed or shown goes into the view and not into this form.
  setObjectName("FicheChoixOptionsFusion");
  SetCaption(TexteTraduit("FicChoixOptionsFusionFusionDeBase"));
  auto* colonne = new QVBoxLayout(Client());
  // The order of these calls is the order of the sections from top to bottom. Both must have run
  // before Actualiser, which uses their widgets without testing them.
  CreerChoixPeriode(colonne);
  CreerAutresDonnees(colonne);
  PanelEtablissement = Panneau(Client(), colonne, "PanelEtablissement");
  auto* etablissement = new QHBoxLayout(PanelEtablissement);
  etablissement->addWidget(
      new QLabel(Texte(TexteTraduit("FicChoixOptionsFusionChoixEtablissement")), PanelEtablissement));
  LabelNomEtablissement = new QLabel(Texte(FVue.LibelleEtablissement()), PanelEtablissement);
  LabelNomEtablissement->setObjectName("LabelNomEtablissement");
  etablissement->addWidget(LabelNomEtablissement);
  BtnChoixEtablissement = new TNvbsSkinButton(PanelEtablissement);
  BtnChoixEtablissement->setObjectName("BtnChoixEtablissement");
  BtnChoixEtablissement->SetCaption("...");
  BtnChoixEtablissement->setMinimumSize(24, 24);
  // The view receives the opening of the list as a function, so it can ask for the choice without
  // handling a widget. The window is modal and lives on the stack; the function answers true only
  // when it was accepted.
  OuvrirListeEtablissement = [this](TVueListeEtablissement& AListe) {
    TFicheListeEtablissement liste(AListe, this);
    return liste.exec() == QDialog::Accepted;
  };
  BtnChoixEtablissement->OnClick = [this](QObject*) {
    // The label is read again only when the view reports a choice; a cancelled list leaves the
    // displayed name alone.
    if (FVue.ChoisirEtablissement(OuvrirListeEtablissement))
      LabelNomEtablissement->setText(Texte(FVue.LibelleEtablissement()));
  };
  etablissement->addWidget(BtnChoixEtablissement);

  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  BtnFusionner = new TNvbsSkinButton(Client());
  BtnFusionner->setObjectName("BtnFusionner");
  BtnFusionner->SetCaption(TexteTraduit("FicChoixOptionsFusionFusionner"));
  BtnFusionner->OnClick = [this](QObject*) {
    // The view is asked again at the moment of the click, so the result does not rest on the
    // button's greyed look alone.
    if (FVue.BtnFusionnerActif()) done(QDialog::Accepted);
  };
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption(TexteTraduit("FicChoixOptionsFusionAnnuler"));
  BtnAnnuler->OnClick = [this](QObject*) { done(QDialog::Rejected); };
  for (TNvbsSkinButton* b : {BtnFusionner, BtnAnnuler}) {
    b->setMinimumSize(100, 24);
    boutons->addWidget(b);
  }
  colonne->addLayout(boutons);
  // Has to precede the measure of the height: a hidden panel takes no room in a Qt layout, so
  // sizeHint then counts just the sections that are shown.
  Actualiser();
  SetClientWidth(520);
  SetClientHeight(colonne->sizeHint().height() + 10);
}

void TFicheChoixOptionsFusion::CreerChoixPeriode(QVBoxLayout* AColonne) {
  PanelChoixPeriode = Panneau(Client(), AColonne, "PanelChoixPeriode");
  auto* periodes = new QVBoxLayout(PanelChoixPeriode);
  LabelInfoPeriodeTitre = new QLabel(Texte(TexteTraduit("FicChoixOptionsFusionFusionDesZyv")), PanelChoixPeriode);
  periodes->addWidget(LabelInfoPeriodeTitre);
  auto* listes = new QHBoxLayout();
  ListePeriodesCalendrier1 = new TNvSkinListe(PanelChoixPeriode);
  ListePeriodesCalendrier1->setObjectName("ListePeriodesCalendrier1");
  ListePeriodesCalendrier2 = new TNvSkinListe(PanelChoixPeriode);
  ListePeriodesCalendrier2->setObjectName("ListePeriodesCalendrier2");
  listes->addWidget(ListePeriodesCalendrier1);
  listes->addSpacing(6);
  listes->addWidget(ListePeriodesCalendrier2);
  listes->addStretch();
  periodes->addLayout(listes);
  // The second argument is the calendar's rank in the view, from 0. Both lists are built in all
  // cases, and Actualiser hides the second when the view does not want it.
  DefinirListePeriodes(ListePeriodesCalendrier1, 0);
  DefinirListePeriodes(ListePeriodesCalendrier2, 1);

  PanelDateIncompatibles = Panneau(Client(), AColonne, "PanelDateIncompatibles");
  auto* dates = new QVBoxLayout(PanelDateIncompatibles);
  LabelInfosDatesIncompatibles =
      new QLabel(Texte(TexteTraduit("FicChoixOptionsFusionDatesIncompatibles")), PanelDateIncompatibles);
  LabelInfosDatesIncompatibles->setWordWrap(true);
  dates->addWidget(LabelInfosDatesIncompatibles);
  CBAjouterCours =
      NouvelleCoche(PanelDateIncompatibles, "CBAjouterCours", TexteTraduit("FicChoixOptionsFusionCBAjouterCours"));
  // The view gets the box's state as it stands after the click; the refresh follows because the
  // panels and the merge button are worked out from the view's answers.
  CBAjouterCours->OnClick = [this](QObject*) {
    FVue.CliquerAjouterCours(CBAjouterCours->Checked());
    Actualiser();
  };
  dates->addWidget(CBAjouterCours);
}

void TFicheChoixOptionsFusion::CreerAutresDonnees(QVBoxLayout* AColonne) {
  PanelAutresDonnees = Panneau(Client(), AColonne, "PanelAutresDonnees");
  auto* autres = new QVBoxLayout(PanelAutresDonnees);
  LabelAutresDonneesTitre =
      new QLabel(Texte(TexteTraduit("FicChoixOptionsFusionCochezAutresDonnees")), PanelAutresDonnees);
  autres->addWidget(LabelAutresDonneesTitre);
  PanelAbsence = new QWidget(PanelAutresDonnees);
  PanelAbsence->setObjectName("PanelAbsence");
  auto* absence = new QHBoxLayout(PanelAbsence);
  // The caption's key comes from the view here, whereas the other boxes have a fixed one.
  CBAbsences = NouvelleCoche(PanelAbsence, "CBAbsences", TexteTraduit(FVue.CleTexteAbsences()));
  CBAbsences->OnClick = [this](QObject*) { FVue.CliquerAbsences(CBAbsences->Checked()); };
  absence->addWidget(CBAbsences);
  absence->addStretch();
  autres->addWidget(PanelAbsence);
  PanelListesSessions = new QWidget(PanelAutresDonnees);
  PanelListesSessions->setObjectName("PanelListesSessions");
  auto* sessions = new QHBoxLayout(PanelListesSessions);
  // Builds a box above its list for one kind of session and stores both through the reference
  // parameters, so the members are set when the call returns.
  const auto listeSessions = [&](TypeListeSessions AGenre, const char* ANomCoche, const char* ACle,
                                 const char* ANomListe, TNvSkinCheckBox*& ACoche, TNvSkinListe*& AListe) {
    auto* c = new QVBoxLayout();
    ACoche = NouvelleCoche(PanelListesSessions, ANomCoche, TexteTraduit(ACle));
    // The handler runs long after this call, so it keeps its own copy of the pointer instead of
    // relying on the reference parameter.
    TNvSkinCheckBox* boite = ACoche;
    ACoche->OnClick = [this, AGenre, boite](QObject*) {
      FVue.CliquerBoiteSessions(AGenre, boite->Checked());
      Actualiser();
    };
    AListe = new TNvSkinListe(PanelListesSessions);
    AListe->setObjectName(ANomListe);
    DefinirListeSessions(AListe, AGenre);
    c->addWidget(ACoche);
    c->addWidget(AListe);
    sessions->addLayout(c);
  };
  listeSessions(TypeListeSessions::Conseils, "CBConseils", "FicChoixOptionsFusionConseils", "ListeSessionsConseils",
                CBConseils, ListeSessionsConseils);
  listeSessions(TypeListeSessions::Rencontres, "CBRencontres", "FicChoixOptionsFusionRencontres",
                "ListeSessionsRencontres", CBRencontres, ListeSessionsRencontres);
  autres->addWidget(PanelListesSessions);
}

void TFicheChoixOptionsFusion::DefinirListePeriodes(TNvSkinListe* AListe, int ARang) {
  // Used for the number of lines only; the drawing asks the view for the list again at each paint
  // and so shows its present state.
  const TypeListePeriodesFusion& liste = FVue.Periodes(ARang);
  ListeUneColonne(AListe, 180, liste.Lignes.size(), [this, ARang](QPainter& C, QRect& R, int32_t ARow) {
    const TypeListePeriodesFusion& l = FVue.Periodes(ARang);
    if (ARow == 0) {
      Ecrire(C, R, Coche(FVue.EntetePeriodesCochee(ARang)) + l.Entete, CouleurNoire, true, DT_LEFT);
      return;
    }
    const size_t k = static_cast<size_t>(ARow - 1);
    if (k >= l.Lignes.size()) return;
    const TypeAffichagePeriodeCalendrier& p = l.Lignes[k];
    // The ground is filled first, as the text painted after it would otherwise be covered.
    C.fillRect(R, CouleurQt(p.Couleur));
    // A closed period is marked by a square after its name and by grey text. The enabled state
    // tested is the window's, so disabling the form greys all the periods.
    Ecrire(C, R,
           Coche(FVue.PeriodeCochee(ARang, k)) + p.LibellePeriode.VersChaine() + (p.EstCloturee ? "  \u25A0" : ""),
           p.EstCloturee || !isEnabled() ? CouleurGrise : CouleurNoire, false, DT_LEFT);
  });
  AListe->OnSelectCell = [this, ARang](QObject*, int32_t, int32_t ARow, bool&) {
    if (ARow == 0)
      FVue.CliquerEntetePeriodes(ARang);
    else
      FVue.CliquerPeriode(ARang, static_cast<size_t>(ARow - 1));
    Actualiser();
  };
}

void TFicheChoixOptionsFusion::DefinirListeSessions(TNvSkinListe* AListe, TypeListeSessions AGenre) {
  ListeUneColonne(AListe, 220, FVue.Candidats(AGenre).size(), [this, AGenre](QPainter& C, QRect& R, int32_t ARow) {
    if (ARow == 0) {
      // Two keys are needed because the French word for all agrees in gender with the kind of
      // session.
      const char* cle =
          AGenre == TypeListeSessions::Conseils ? "FicChoixOptionsFusionTous" : "FicChoixOptionsFusionToutes";
      Ecrire(C, R, Coche(FVue.ToutesChoisies(AGenre)) + TexteTraduit(cle), CouleurNoire, true, DT_LEFT);
      return;
    }
    const size_t k = static_cast<size_t>(ARow - 1);
    // Same guard as for the periods: a row with no candidate behind it stays blank.
    if (k < FVue.Candidats(AGenre).size())
      Ecrire(C, R, Coche(FVue.SessionChoisie(AGenre, k)) + FVue.Candidats(AGenre)[k].Libelle, CouleurNoire, false,
             DT_LEFT);
  });
  AListe->OnSelectCell = [this, AGenre](QObject*, int32_t, int32_t ARow, bool&) {
    if (ARow == 0)
      FVue.CliquerEnteteSessions(AGenre);
    else
      FVue.CliquerSession(AGenre, static_cast<size_t>(ARow - 1));
    // One click can alter several ticks, the box above the list and the merge button, so the whole
    // form is refreshed and not just the row.
    Actualiser();
  };
}

// The one place where visibility and enabled state are set, entirely from the view and with
// nothing remembered from the previous call. It can therefore be called any number of times, but
// not before all the widgets exist.
void TFicheChoixOptionsFusion::Actualiser() {
  PanelChoixPeriode->setVisible(FVue.PanelChoixPeriodeVisible());
  ListePeriodesCalendrier2->setVisible(FVue.ListePeriodes2Visible());
  PanelDateIncompatibles->setVisible(FVue.PanelDateIncompatiblesVisible());
  PanelAbsence->setVisible(FVue.PanelAbsenceVisible());
  PanelListesSessions->setVisible(FVue.PanelListesSessionsVisible());
  // A box and its list share the same condition, so that neither is left alone on the form.
  ListeSessionsConseils->setVisible(FVue.ListeSessionsVisible(TypeListeSessions::Conseils));
  CBConseils->setVisible(FVue.ListeSessionsVisible(TypeListeSessions::Conseils));
  ListeSessionsRencontres->setVisible(FVue.ListeSessionsVisible(TypeListeSessions::Rencontres));
  CBRencontres->setVisible(FVue.ListeSessionsVisible(TypeListeSessions::Rencontres));
  PanelAutresDonnees->setVisible(FVue.PanelAutresDonneesVisible());
  PanelEtablissement->setVisible(FVue.PanelEtablissementVisible());
  // These two boxes are set back from the view because clicks on the sessions or on the list's
  // header may change what they should show.
  CBConseils->InitialiserChecked(FVue.BoiteSessions(TypeListeSessions::Conseils));
  CBRencontres->InitialiserChecked(FVue.BoiteSessions(TypeListeSessions::Rencontres));
  BtnFusionner->setEnabled(FVue.BtnFusionnerActif());
  // Ticks are painted text, so the lists must be invalidated for a new state to appear.
  for (TNvSkinListe* l :
       {ListePeriodesCalendrier1, ListePeriodesCalendrier2, ListeSessionsConseils, ListeSessionsRencontres})
    l->Liste().InvaliderListe();
}

// ---------------------------------------------------------------------------------------------------
// TFicheListeEtablissement

TFicheListeEtablissement::TFicheListeEtablissement(TVueListeEtablissement& AVue, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FVue(AVue) {
  setObjectName("FicheListeEtablissement");
  SetCaption(TexteTraduit("WinAffClasseChoixEtablissement"));
  auto* colonne = new QVBoxLayout(Client());
  ZYVListe = new TNvSkinListe(Client());
  ZYVListe->setObjectName("ZYVListe");
  TModeleListe& modele = ZYVListe->Liste().Modele();
  modele.SetFixedCols(0);
  // Unlike the one-column lists, this one has a true fixed header: row 0 is drawn by the header
  // handler and the establishments start at row 1.
  modele.SetFixedRows(1);
  modele.SetDefaultRowHeight(HauteurLigne);
  const char* titres[2] = {"FicListeEtablissementNumeroRNE", "FicListeEtablissementNom"};
  const char* noms[2] = {"NumeroRNE", "Nom"};
  // These widths are repeated as 125 + 335 in the list's size and in the window's width below; a
  // change here must be carried there too.
  const int32_t largeurs[2] = {125, 335};
  for (int c = 0; c < 2; ++c) {
    const std::string titre = TexteTraduit(titres[c]);
    // The title is captured by value, since the handler outlives the loop's variables.
    const auto entete = [this, titre](QObject*, int32_t, int32_t, QRect& ARect, TListZyVDrawState) {
      if (QPainter* canvas = ZYVListe->Liste().Canvas()) Ecrire(*canvas, ARect, titre, CouleurNoire, true, DT_CENTER);
    };
    const auto cellule = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ZYVListe->Liste().Canvas();
      const size_t k = static_cast<size_t>(ARow - 1);
      // For row 0 the subtraction wraps round to a huge unsigned index, so the row is tested
      // before the index is used.
      if (!canvas || ARow < 1 || k >= FVue.Lignes().size()) return;
      const TypeLigneEtablissement& l = FVue.Lignes()[k];
      // Both columns paint this ground in their own cell, which together highlight the whole line.
      // With red in the low byte the colour is a light blue. It goes under the text, so it is
      // painted first.
      if (FVue.LigneSelectionnee() == static_cast<int32_t>(k)) canvas->fillRect(ARect, CouleurQt(0xF0D0A0));
      Ecrire(*canvas, ARect.adjusted(3, 0, -3, 0), c == 0 ? l.Code : l.Nom, CouleurNoire, false, DT_LEFT);
    };
    ZYVListe->Liste().DefinirColonne(noms[c], largeurs[c], entete, nullptr, cellule, nullptr);
  }
  modele.SetRowCount(static_cast<int32_t>(FVue.Lignes().size()) + 1);
  // The height grows up to 12 rows, header included: 5 establishments take 6 rows, or 108 pixels,
  // and 30 take 12 rows, or 216, before the sort band and the margin of 40 are added.
  ZYVListe->setFixedSize(125 + 335 + 22,
                         HauteurLigne * static_cast<int32_t>(std::min<size_t>(FVue.Lignes().size() + 1, 12)) +
                             HauteurBandeauTriSkinne + 40);
  // A click on the header leaves the selection unchanged. The handler uses BtnValider, which is
  // created further down, so no row may be selected between here and there.
  ZYVListe->OnSelectCell = [this](QObject*, int32_t, int32_t ARow, bool&) {
    if (ARow >= 1) FVue.Selectionner(static_cast<size_t>(ARow - 1));
    BtnValider->setEnabled(FVue.BtnValiderActif());
    ZYVListe->Liste().InvaliderListe();
  };
  colonne->addWidget(ZYVListe);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  BtnValider = new TNvbsSkinButton(Client());
  BtnValider->setObjectName("BtnValider");
  BtnValider->SetCaption(TexteTraduitOuDefaut("FicListeEtablissementValider", "Valider"));
  BtnValider->OnClick = [this](QObject*) {
    if (FVue.BtnValiderActif()) done(QDialog::Accepted);
  };
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption(TexteTraduitOuDefaut("FicListeEtablissementAnnuler", "Annuler"));
  BtnAnnuler->OnClick = [this](QObject*) { done(QDialog::Rejected); };
  for (TNvbsSkinButton* b : {BtnValider, BtnAnnuler}) {
    b->setMinimumSize(90, 24);
    boutons->addWidget(b);
  }
  colonne->addLayout(boutons);
  // Sets the button's first state from the view; afterwards the list's selection handler keeps it
  // up to date.
  BtnValider->setEnabled(FVue.BtnValiderActif());
  // The list's 482 pixels plus 20 for the margins around it, 502 in all.
  SetClientWidth(125 + 335 + 22 + 20);
  SetClientHeight(colonne->sizeHint().height() + 10);
}

// ---------------------------------------------------------------------------------------------------
// TFicheRapportFusion

TFicheRapportFusion::TFicheRapportFusion(const TRapportFusion& ARapport, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FRapport(ARapport) {
  setObjectName("FicheRapportFusion");
  SetCaption(ARapport.Titre());
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(5, 5, 5, 5);
  colonne->setSpacing(10);
  // Adds a line of text at the current end of the column, so the place of each call fixes the
  // place of its label. An empty text gives a hidden label and not a null pointer, so the members
  // can be used without a test.
  auto libelle = [&](const char* ANom, const std::string& ATexte, bool AGras) {
    auto* l = new QLabel(Texte(ATexte), Client());
    l->setObjectName(ANom);
    QFont f = l->font();
    f.setBold(AGras);
    l->setFont(f);
    l->setVisible(!ATexte.empty());
    colonne->addWidget(l);
    return l;
  };
  LabelInfo1 = libelle("LabelInfo1", ARapport.Info1(), false);
  LabelNomBase1 = libelle("LabelNomBase1", ARapport.NomBase1(), true);
  LabelInfo2 = libelle("LabelInfo2", ARapport.Info2(), false);
  LabelNomBase2 = libelle("LabelNomBase2", ARapport.NomBase2(), true);

  PanelModifSurConversion = new QWidget(Client());
  PanelModifSurConversion->setObjectName("PanelModifSurConversion");
  auto* modifs = new QVBoxLayout(PanelModifSurConversion);
  modifs->addWidget(new QLabel(Texte(TexteTraduit("FicRapportFusionModifsEffectuees")), PanelModifSurConversion));
  const TypeModificationsConversion& m = ARapport.Modifications();
  // Builds one line made of a translated label and its value. The panel is created whether shown
  // or not, and a hidden one leaves no gap in the layout.
  const auto valeur = [&](const char* ANom, const char* ACle, const std::string& AValeur, bool AMontre) {
    auto* p = new QWidget(PanelModifSurConversion);
    p->setObjectName(ANom);
    auto* ligne = new QHBoxLayout(p);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->addWidget(new QLabel(Texte(TexteTraduit(ACle)), p));
    ligne->addWidget(new QLabel(Texte(AValeur), p));
    ligne->addStretch();
    p->setVisible(AMontre);
    modifs->addWidget(p);
  };
  valeur("PanelPasHoraire", "FicRapportFusionPasHoraire", m.PasHoraire, m.PasHoraireChange);
  valeur("PanelDureeSequence", "FicRapportFusionDureeSequence", m.DureeSequence, m.DureeSequenceChange);
  valeur("PanelNbSequences", "FicRapportFusionNbSequences", m.NbSequences, m.NbSequencesChange);
  valeur("PanelDateDebut", "FicRapportFusionDateDebut", m.DateDebut, m.DateDebutChange);
  valeur("PanelDateFin", "FicRapportFusionDateFin", m.DateFin, false);
  valeur("PanelPremierJour", "FicRapportFusionPremierJour", m.PremierJour, m.PremierJourChange);
  valeur("PanelJoursOuvres", "FicRapportFusionJoursOuvres", m.JoursOuvres, m.JoursOuvresChange);
  // Shown in place of the others when nothing was modified; its value is empty because the label
  // says it all.
  valeur("PanelAucuneModification", "FicRapportFusionAucune", std::string(), m.AucuneModification());
  // Outside a conversion the whole section disappears, whatever the visibility given to its lines.
  PanelModifSurConversion->setVisible(ARapport.EnConversion());
  colonne->addWidget(PanelModifSurConversion);

  ListeDonnees = new TNvSkinListe(Client());
  ListeDonnees->setObjectName("ListeDonnees");
  TModeleListe& modele = ListeDonnees->Liste().Modele();
  modele.SetFixedCols(1);
  modele.SetFixedRows(1);
  modele.SetDefaultRowHeight(HauteurLigne);
  int32_t largeur = 0;
  const std::vector<TypeColonneRapportFusion> colonnes = ARapport.Colonnes();
  for (size_t c = 0; c < colonnes.size(); ++c) {
    // The sum of the columns sets the width of the list and then of the window: columns of 200, 80
    // and 80 give 360, a list of 382 and a window of 412.
    largeur += colonnes[c].Largeur;
    // The column's rank is captured by value and the report is asked for the text, alignment and
    // colour at each paint. The report numbers its rows as the list does, with 0 for the header,
    // so the row is passed on without an offset.
    const auto dessiner = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListeDonnees->Liste().Canvas();
      if (!canvas) return;
      const size_t ligne = static_cast<size_t>(ARow);
      const TypeAlignementRapport a = FRapport.Alignement(ligne, c);
      const uint16_t format = a == TypeAlignementRapport::Centre   ? DT_CENTER
                              : a == TypeAlignementRapport::Droite ? DT_RIGHT
                                                                   : DT_LEFT;
      Ecrire(*canvas, ARect.adjusted(3, 0, -3, 0), FRapport.Cellule(ligne, c),
             FRapport.CelluleRouge(ligne, c) ? CouleurRouge : CouleurNoire, ligne == 0, format);
    };
    // The same function draws the header and the cells; it tells them apart by row 0, which it
    // writes in bold.
    ListeDonnees->Liste().DefinirColonne(colonnes[c].Nom, colonnes[c].Largeur, dessiner, nullptr, dessiner, nullptr);
  }
  modele.SetRowCount(static_cast<int32_t>(ARapport.Rubriques().size()) + 1);
  // No ceiling on the rows here, unlike the lists of the other windows: 10 headings take 11 rows,
  // or 198 pixels, plus the sort band and 40, and the window grows with them.
  ListeDonnees->setFixedSize(largeur + 22, HauteurLigne * (static_cast<int32_t>(ARapport.Rubriques().size()) + 1) +
                                               HauteurBandeauTriSkinne + 40);
  colonne->addWidget(ListeDonnees);

  // Called after the list has been added, so these two notes stand below it.
  LabelCoursNonImportes = libelle("LabelCoursNonImportes", ARapport.CoursNonImportes(), false);
  LabelRelationSallesNonImportees =
      libelle("LabelRelationSallesNonImportees", ARapport.RelationSallesNonImportees(), false);
  // These texts can be long; wrapping makes them grow in height instead of widening the window.
  for (QLabel* l : {LabelCoursNonImportes, LabelRelationSallesNonImportees}) l->setWordWrap(true);

  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  BtnFermer = new TNvbsSkinButton(Client());
  BtnFermer->setObjectName("BtnFermer");
  BtnFermer->SetCaption(TexteTraduit("FicRapportFusionFermer"));
  BtnFermer->setMinimumSize(90, 24);
  BtnFermer->OnClick = [this](QObject*) { done(QDialog::Accepted); };
  boutons->addWidget(BtnFermer);
  colonne->addLayout(boutons);
  SetClientWidth(largeur + 22 + 20 + 10);
  // Measured last, once hidden labels and sections no longer count in the layout's size.
  SetClientHeight(colonne->sizeHint().height() + 50);
}

}  // namespace nv
