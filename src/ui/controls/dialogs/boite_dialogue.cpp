// The dialog boxes (see boite_dialogue.h).
#include "ui/controls/dialogs/boite_dialogue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include "core/jeux_couleurs.h"
#include "core/objet.h"
#include "core/textes_traduits.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/skin_panel_titre.h"

namespace nv {

namespace {

constexpr int32_t BordureBoite = 8;

const TChaineRessource& Texte(const char* ANom, const char* ATexte) {
  return DeclarerChaineRessource("NvBoiteDeDialogue", ANom, ATexte);
}

// The captions of the kinds 1 to 11.
const std::array<const TChaineRessource*, NombreBDBoutons> GTitresBoutons{nullptr,
                                                                          &Texte("BtnOui", "&Oui"),
                                                                          &Texte("BtnOuiPourTous", "Oui pour tous"),
                                                                          &Texte("BtnNon", "&Non"),
                                                                          &Texte("BtnNonPourTous", "Non pour tous"),
                                                                          &Texte("BtnAnnuler", "&Annuler"),
                                                                          &Texte("BtnValider", "&Valider"),
                                                                          &Texte("BtnReessayer", "&Réessayer"),
                                                                          &Texte("BtnFermer", "&Fermer"),
                                                                          &Texte("BtnCreer", "&Créer"),
                                                                          &Texte("BtnInterrompre", "&Interrompre"),
                                                                          &Texte("BtnExporter", "&Exporter")};

constexpr std::array<TNvBDBouton, 11> KindsCroissants{
    TNvBDBouton::NvBYes,    TNvBDBouton::NvBYesToAll,    TNvBDBouton::NvBNo,      TNvBDBouton::NvBNoToAll,
    TNvBDBouton::NvBCancel, TNvBDBouton::NvBOK,          TNvBDBouton::NvBRetry,   TNvBDBouton::NvBFermer,
    TNvBDBouton::NvBCreer,  TNvBDBouton::NvBInterrompre, TNvBDBouton::NvBExporter};

}  // namespace

int32_t BoutonEnModalResult(TNvBDBouton ABouton) {
  switch (ABouton) {
    case TNvBDBouton::NvBYes: return mrYes;
    case TNvBDBouton::NvBYesToAll: return mrYesToAll;
    case TNvBDBouton::NvBNo: return mrNo;
    case TNvBDBouton::NvBNoToAll: return mrNoToAll;
    case TNvBDBouton::NvBCancel: return mrCancel;
    case TNvBDBouton::NvBOK:
    case TNvBDBouton::NvBFermer:
    case TNvBDBouton::NvBExporter: return mrOk;
    case TNvBDBouton::NvBRetry: return mrRetry;
    default: return mrNone;
  }
}

std::string TitreBoutonStandard(TNvBDBouton ABouton) {
  const size_t rang = static_cast<size_t>(ABouton);
  if (rang >= NombreBDBoutons || !GTitresBoutons[rang]) return {};
  return ChargerChaineRessource(*GTitresBoutons[rang]);
}

TNvBDBouton BoutonDeFermeture(TNvBDBoutons ABoutons) {
  for (TNvBDBouton bouton : {TNvBDBouton::NvBCancel, TNvBDBouton::NvBNoToAll, TNvBDBouton::NvBNo})
    if (ABoutons.Contient(bouton)) return bouton;
  return TNvBDBouton::NvBFermer;
}

TNvCustomFrame::TNvCustomFrame(QWidget* AParent) : QWidget(AParent) { resize(320, 240); }

// --- construction ---

TNvCustomBoiteDeDialogue::TNvCustomBoiteDeDialogue(QWidget* AOwner, TSansConstruction)
    : TFenetreArrondie(AOwner, Qt::Dialog), TSkinnableDelegue(this) {}

TNvCustomBoiteDeDialogue::TNvCustomBoiteDeDialogue(QWidget* AOwner) : TNvCustomBoiteDeDialogue(AOwner, {}) {
  Construire({}, {}, {}, nullptr, nullptr);
}

TNvBoiteDeDialogueGenerale::TNvBoiteDeDialogueGenerale(QWidget* AOwner) : TNvCustomBoiteDeDialogue(AOwner, {}) {
  Construire({}, {}, {}, nullptr, nullptr);
}

TNvCustomSkinBoiteDeDialogue::TNvCustomSkinBoiteDeDialogue(QWidget* AOwner) : TNvBoiteDeDialogueGenerale(AOwner, {}) {
  Construire({}, {}, {}, nullptr, nullptr);
}

TNvCustomBoiteDeDialogue::~TNvCustomBoiteDeDialogue() {
  delete FCadre;
  FCadre = nullptr;
}

void TNvCustomBoiteDeDialogue::Construire(TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                                          const TNvCustomFrameClass& AClassOfFrame, const TGraphique* AImage,
                                          TNvbsSkinData* ANvbsSkinData) {
  Initialiser(ASerieBoutons, ATitre, AClassOfFrame, AImage, ANvbsSkinData);
}

void TNvCustomBoiteDeDialogue::Initialiser(TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                                           const TNvCustomFrameClass& AClassOfFrame, const TGraphique* AImage,
                                           TNvbsSkinData* ANvbsSkinData) {
  const TJeuxCouleurs violette = JeuxCouleurs(EnumJeuCouleurs::Violette);
  InitialiserFenetre(violette.CouleurFoncee);
  FClient = new QWidget(this);
  FClient->setGeometry(BordureBoite, BordureBoite, width() - 2 * BordureBoite, height() - 2 * BordureBoite);
  FClient->installEventFilter(this);
  FTitre = CreerTitre();
  FPanelAffichage = new TNvCustomPanelArrondi(FClient);
  FPanelAffichage->SetParentRayonCourbure(false);
  FPanelAffichage->SetParentCoinsArrondis(false);
  FPanelAffichage->SetCoinsArrondis({});
  FPanelAffichage->SetParentColor(true);
  FCadre = nullptr;
  AppliquerCouleur(violette.CouleurClaire);
  if (FTitre) FTitre->SetCaption(ATitre);
  FBoutonsVisibles = {};
  FDernierBoutonClique = TNvBDBouton::NvBAucun;
  FTailleBoutons.fill(0);
  FBoutons.fill(nullptr);
  for (auto& evenement : FOnBoutonsClick) evenement = nullptr;
  FBoutonsActifs.fill(true);
  FBoutonsActifs[0] = false;
  FPanelBoutons = new QWidget(FClient);
  FPanelBoutons->setVisible(true);
  FConstruit = true;
  Disposer();
  if (ANvbsSkinData) {
    Adaptateur().SetNvSkinData(ANvbsSkinData);
    CalculerPanneauBoutons();
  }
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
  if (!ASerieBoutons.EstVide())
    SetBoutons(ASerieBoutons);
  else
    CalculerPanneauBoutons();
  if (AImage && FTitre) FTitre->SetImage(AImage);
  if (AClassOfFrame)
    SetClassOfCadre(AClassOfFrame);
  else
    RetaillerBoite();
  Disposer();
}

void TNvCustomBoiteDeDialogue::BrancherTitre(TNvCustomPanelTitre* ATitre) {
  ATitre->SetBoutonAide(false);
  ATitre->OnAideClick = [this](QObject*) {
    if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
  };
  ATitre->SetBoutonFermer(true);
  ATitre->OnFermerClick = [this](QObject*) {
    FDernierBoutonClique = BoutonDeFermeture(FBoutonsVisibles);
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
    close();
  };
  ATitre->SetBouton(EnumBoutonTitre::Configuration, false);
  ATitre->OnConfigurationClick = [this](QObject*) {
    if (OnBoutonConfigurationTitreClick) OnBoutonConfigurationTitreClick(this);
  };
  ATitre->SetParentColor(false);
  ATitre->SetImage(nullptr);
  ATitre->SetParentCoinsArrondis(true);
  ATitre->SetParentRayonCourbure(true);
  ATitre->SetVertAutoSize(true);
  ATitre->SetVerticalAlignment(Qt::AlignVCenter);
  ATitre->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
    DeplacerFenetre();
  };
  ATitre->SetBasculeCours(false);
  ATitre->SetDegrade(false);
  ATitre->SurHauteurChange = [this](QObject*, int32_t, int32_t) { Disposer(); };
}

TNvCustomPanelTitre* TNvCustomBoiteDeDialogue::CreerTitre() {
  auto* titre = new TNvPanelTitre(FClient);
  titre->SetPolice(TFont("Arial", 9, {TFontStyle::fsBold}, clWhite));
  BrancherTitre(titre);
  titre->SetColor(JeuxCouleurs(EnumJeuCouleurs::Violette).CouleurFoncee);
  return titre;
}

void TNvCustomBoiteDeDialogue::InitialiserSkinData(TNvbsSkinData*) { CalculerPanneauBoutons(); }

// --- buttons ---

void TNvCustomBoiteDeDialogue::SetBoutons(TNvBDBoutons AValue) {
  FBoutonsVisibles = {};
  FTailleBoutons.fill(0);
  for (TNvbsSkinButton*& bouton : FBoutons) {
    delete bouton;
    bouton = nullptr;
  }
  for (TNvBDBouton kind : KindsCroissants)
    if (AValue.Contient(kind)) FBoutonsVisibles.Inclure(kind);
  CreerBoutons();
}

void TNvCustomBoiteDeDialogue::CreerBoutons() {
  const bool visible = FPanelBoutons && FPanelBoutons->isVisibleTo(FClient);
  if (FPanelBoutons) FPanelBoutons->setVisible(false);
  for (auto it = KindsCroissants.rbegin(); it != KindsCroissants.rend(); ++it) CreerBouton(*it);
  // The tab order follows the kinds.
  QWidget* precedent = nullptr;
  for (TNvBDBouton kind : KindsCroissants)
    if (TNvbsSkinButton* bouton = FBoutons[Rang(kind)]) {
      if (precedent) QWidget::setTabOrder(precedent, bouton);
      precedent = bouton;
    }
  CalculerPanneauBoutons();
  if (FPanelBoutons) FPanelBoutons->setVisible(visible);
}

void TNvCustomBoiteDeDialogue::CreerBouton(TNvBDBouton ABouton) {
  if (!FPanelBoutons || !FBoutonsVisibles.Contient(ABouton) || ABouton == TNvBDBouton::NvBAucun) return;
  auto* bouton = new TNvbsSkinButton(FPanelBoutons);
  bouton->SetCaption(TitreBoutonStandard(ABouton));
  bouton->setEnabled(FBoutonsActifs[Rang(ABouton)]);
  bouton->OnClick = [this, ABouton](QObject* ASender) {
    FDernierBoutonClique = ABouton;
    if (FBoutonsVisibles.Contient(ABouton) && FOnBoutonsClick[Rang(ABouton)]) FOnBoutonsClick[Rang(ABouton)](ASender);
    close();
  };
  bouton->show();
  FBoutons[Rang(ABouton)] = bouton;
  FTailleBoutons[Rang(ABouton)] = bouton->LargeurDuBouton();
}

void TNvCustomBoiteDeDialogue::CalculerPanneauBoutons() {
  if (!FConstruit) return;
  if (!FPanelBoutons) {
    setMinimumWidth(0);
    RetaillerBoite();
    return;
  }
  int32_t largeur = 0, hauteur = 0;
  if (!FBoutonsVisibles.EstVide()) {
    hauteur = 30;
    largeur = 1;
    for (TNvBDBouton kind : KindsCroissants)
      if (FBoutonsVisibles.Contient(kind)) largeur += FTailleBoutons[Rang(kind)] + (HasSkinData() ? 0 : 2);
  }
  FPanelBoutons->resize(largeur, hauteur);
  setMinimumWidth(largeur + 2 * BordureBoite);
  RetaillerBoite();
  PlacerBoutons();
}

void TNvCustomBoiteDeDialogue::PlacerBoutons() {
  int32_t gauche = FPanelBoutons ? FPanelBoutons->width() : ClientWidthInterieur();
  for (auto it = KindsCroissants.rbegin(); it != KindsCroissants.rend(); ++it) {
    TNvbsSkinButton* bouton = FBoutons[Rang(*it)];
    if (!bouton || !FBoutonsVisibles.Contient(*it)) continue;
    bouton->move(gauche - bouton->width(), 0);
    gauche = bouton->x() - (HasSkinData() ? 0 : 2);
  }
}

TNvBDBouton TNvCustomBoiteDeDialogue::BoutonFocused() const {
  for (TNvBDBouton kind : KindsCroissants)
    if (TNvbsSkinButton* bouton = FBoutons[Rang(kind)]; bouton && bouton->hasFocus()) return kind;
  return TNvBDBouton::NvBAucun;
}

void TNvCustomBoiteDeDialogue::SetBoutonFocused(TNvBDBouton ABouton) {
  const size_t rang = Rang(ABouton);
  if (rang < NombreBDBoutons && FBoutons[rang])
    FBoutons[rang]->setFocus();
  else if (FPanelBoutons)
    FPanelBoutons->setFocus();
}

// --- sizes ---

int32_t TNvCustomBoiteDeDialogue::ClientHeight() const { return height() - 2 * BordureBoite; }
int32_t TNvCustomBoiteDeDialogue::ClientWidth() const { return width() - 2 * BordureBoite; }
void TNvCustomBoiteDeDialogue::SetClientHeight(int32_t AValue) { resize(width(), AValue + 2 * BordureBoite); }
void TNvCustomBoiteDeDialogue::SetClientWidth(int32_t AValue) {
  resize(std::max(AValue + 2 * BordureBoite, minimumWidth()), height());
}

int32_t TNvCustomBoiteDeDialogue::HauteurTitre() const {
  return FTitre && FTitreVisible ? FTitre->y() + FTitre->height() + 4 : 0;
}
int32_t TNvCustomBoiteDeDialogue::HauteurBarre() const {
  return FPanelBoutons && !FBoutonsVisibles.EstVide() ? FPanelBoutons->height() + 4 : 0;
}
int32_t TNvCustomBoiteDeDialogue::BordurePanel() const {
  return FPanelAffichage && !FPanelAffichage->GetCoinsArrondis().EstVide() ? 2 * FLargeurBordurePanel : 0;
}

int32_t TNvCustomBoiteDeDialogue::ClientHeightInterieur() const {
  return ClientHeight() - HauteurTitre() - HauteurBarre() - BordurePanel();
}
int32_t TNvCustomBoiteDeDialogue::ClientWidthInterieur() const { return ClientWidth() - BordurePanel(); }

void TNvCustomBoiteDeDialogue::SetClientHeightInterieur(int32_t AValue) {
  FInClientHeight = true;
  SetClientHeight(AValue + HauteurTitre() + HauteurBarre() + BordurePanel());
  FInClientHeight = false;
  Disposer();
}

void TNvCustomBoiteDeDialogue::SetClientWidthInterieur(int32_t AValue) {
  FInClientWidth = true;
  SetClientWidth(AValue + BordurePanel());
  FInClientWidth = false;
  // The frame keeps its height until the height is set too.
  const int32_t hauteurCadre = FCadre ? FCadre->height() : 0;
  Disposer();
  if (FCadre) FCadre->resize(FCadre->width(), hauteurCadre);
}

void TNvCustomBoiteDeDialogue::SetLargeurBordurePanel(int32_t AValue) {
  FLargeurBordurePanel = AValue;
  if (FPanelAffichage) FPanelAffichage->setContentsMargins(AValue, AValue, AValue, AValue);
  Disposer();
}

void TNvCustomBoiteDeDialogue::RetaillerBoite() {
  const QSize taille = FCadre ? FCadre->size() : QSize(300, 100);
  SetClientWidthInterieur(taille.width());
  SetClientHeightInterieur(taille.height());
}

void TNvCustomBoiteDeDialogue::Disposer() {
  if (!FConstruit || FInClientHeight || FInClientWidth || !FClient) return;
  SetMAJRegion(true);
  FClient->setGeometry(BordureBoite, BordureBoite, ClientWidth(), ClientHeight());
  if (FTitre && FTitreVisible) {
    const int32_t interieur = ClientHeightInterieur();
    FTitre->setGeometry(0, 0, ClientWidth(), FTitre->height());
    FTitre->Disposer();
    if (interieur != ClientHeightInterieur()) {
      FInClientHeight = true;
      SetClientHeight(interieur + HauteurTitre() + HauteurBarre() + BordurePanel());
      FInClientHeight = false;
      FClient->setGeometry(BordureBoite, BordureBoite, ClientWidth(), ClientHeight());
    }
  }
  if (FPanelBoutons && !FBoutonsVisibles.EstVide()) {
    FPanelBoutons->setGeometry(0, height() - BordureBoite - FPanelBoutons->height() - 4 - BordureBoite, ClientWidth(),
                               FPanelBoutons->height());
    PlacerBoutons();
  }
  // The display panel fills what the title and the bar leave.
  const bool barre = FPanelBoutons && !FBoutonsVisibles.EstVide();
  const int32_t haut = HauteurTitre() + (barre ? 4 : 0);
  const int32_t bas = ClientHeight() - (barre ? FPanelBoutons->height() : 0);
  if (FPanelAffichage) FPanelAffichage->setGeometry(0, haut, ClientWidth(), std::max(0, bas - haut));
  if (FCadre && FCadre->parentWidget() == FPanelAffichage) FCadre->setGeometry(FPanelAffichage->contentsRect());
  InvalidateNC();
}

void TNvCustomBoiteDeDialogue::SetClassOfCadre(const TNvCustomFrameClass& AClass) {
  if (FCadre) {
    delete FCadre;
    FCadre = nullptr;
    RetaillerBoite();
  }
  if (!AClass) return;
  TNvFrame* cadre = AClass(this);
  if (!cadre) return;
  const QSize taille = cadre->size();
  cadre->setParent(FPanelAffichage);
  cadre->resize(taille);
  cadre->show();
  FCadre = cadre;
  RetaillerBoite();
}

void TNvCustomBoiteDeDialogue::AppliquerCouleur(TColor ACouleur) { SetCouleurFenetre(ACouleur); }

void TNvCustomBoiteDeDialogue::SetCouleurTitre(TColor ACouleur) {
  if (FTitre) FTitre->SetColor(ACouleur);
}

// --- showing and closing ---

int32_t TNvCustomBoiteDeDialogue::HauteurGardee() const { return ClientHeightInterieur(); }
void TNvCustomBoiteDeDialogue::SetHauteurGardee(int32_t AValue) { SetClientHeightInterieur(AValue); }

void TNvCustomBoiteDeDialogue::Echap() { Fermer(BoutonDeFermeture(FBoutonsVisibles)); }

void TNvCustomBoiteDeDialogue::Fermer(TNvBDBouton ABouton) {
  FDernierBoutonClique = ABouton;
  close();
}

int TNvCustomBoiteDeDialogue::exec() {
  QDialog::exec();
  return BoutonEnModalResult(FDernierBoutonClique);
}

bool TNvCustomBoiteDeDialogue::Afficher(bool) {
  exec();
  return true;
}

TNvCustomBoiteDeDialogue* TNvCustomBoiteDeDialogue::GetBoiteDeDialogueParent(QObject* AObject) {
  return PremierParentDe<TNvCustomBoiteDeDialogue>(AObject);
}

void TNvCustomBoiteDeDialogue::DeplacerFenetre() {
  if (QWindow* fenetre = windowHandle()) fenetre->startSystemMove();
}

void TNvCustomBoiteDeDialogue::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() == Qt::LeftButton) DeplacerFenetre();
  QDialog::mousePressEvent(AEvenement);
}

// A press on the client area's background drags the box.
bool TNvCustomBoiteDeDialogue::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FClient && AEvenement->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(AEvenement)->button() == Qt::LeftButton)
    DeplacerFenetre();
  return TFenetreArrondie::eventFilter(AObjet, AEvenement);
}

void TNvCustomBoiteDeDialogue::keyPressEvent(QKeyEvent* AEvenement) {
  if (AEvenement->key() == Qt::Key_Escape) {
    Fermer(BoutonDeFermeture(FBoutonsVisibles));
    return;
  }
  QDialog::keyPressEvent(AEvenement);
}

// --- the general and skinned boxes ---

void TNvBoiteDeDialogueGenerale::SetCaption(const std::string& AValue) {
  if (FTitre) FTitre->SetCaption(AValue);
}
void TNvBoiteDeDialogueGenerale::SetBoutonFermerTitre(bool AValue) {
  if (FTitre) FTitre->SetBoutonFermer(AValue);
}
void TNvBoiteDeDialogueGenerale::SetImage(const TGraphique* AImage) {
  if (FTitre) FTitre->SetImage(AImage);
}

void TNvCustomSkinBoiteDeDialogue::Initialiser(TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                                               const TNvCustomFrameClass& AClassOfFrame, const TGraphique* AImage,
                                               TNvbsSkinData* ANvbsSkinData) {
  TNvBoiteDeDialogueGenerale::Initialiser(ASerieBoutons, ATitre, AClassOfFrame, AImage, ANvbsSkinData);
  if (ANvbsSkinData) {
    AppliquerCouleur(ANvbsSkinData->SkinJeuxCouleurs().CouleurLight);
    Arrondi().GetCouleurBordure()->SetCouleurActive(ANvbsSkinData->SkinJeuxCouleurs().CouleurFoncee);
  }
}

TNvCustomPanelTitre* TNvCustomSkinBoiteDeDialogue::CreerTitre() {
  auto* titre = new TNvSkinPanelTitreDlg(Client());
  BrancherTitre(titre);
  TFont police = titre->Police();
  police.Taille = 9;
  titre->SetPolice(police);
  return titre;
}

void TNvCustomSkinBoiteDeDialogue::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  if (ASkinData) {
    AppliquerCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight);
    Arrondi().GetCouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
  }
  PlacerBoutons();
}

void TNvCustomSkinBoiteDeDialogue::changeEvent(QEvent* AEvenement) {
  TNvBoiteDeDialogueGenerale::changeEvent(AEvenement);
  if (AEvenement->type() != QEvent::ActivationChange) return;
  // varies: a descendant may make another title strip; the skinned box needs a dialog's
  auto* titre = dynamic_cast<TNvSkinPanelTitreDlg*>(FTitre);
  if (!titre) throw EInvalidCast("Transtypage incorrect");
  if (titre->Active() != isActiveWindow()) titre->SetActive(isActiveWindow());
  update();
}

TNvSkinBoiteDeDialogue::TNvSkinBoiteDeDialogue(QWidget* AOwner, const std::string& ATitre,
                                               const TNvCustomFrameClass& AClassOfFrame, TNvbsSkinData* ANvbsSkinData)
    : TNvCustomSkinBoiteDeDialogue(AOwner, TSansConstruction{}) {
  Construire({}, ATitre, AClassOfFrame, nullptr, ANvbsSkinData);
}

TNvSkinBoiteDeDialogue::TNvSkinBoiteDeDialogue(QWidget* AOwner, const std::string& ATitre,
                                               const TNvCustomFrameClass& AClassOfFrame, const TGraphique* AImage,
                                               TNvbsSkinData* ANvbsSkinData)
    : TNvCustomSkinBoiteDeDialogue(AOwner, TSansConstruction{}) {
  Construire({}, ATitre, AClassOfFrame, AImage, ANvbsSkinData);
}

TNvSkinBoiteDeDialogue::TNvSkinBoiteDeDialogue(QWidget* AOwner, TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                                               const TNvCustomFrameClass& AClassOfFrame, TNvbsSkinData* ANvbsSkinData)
    : TNvCustomSkinBoiteDeDialogue(AOwner, TSansConstruction{}) {
  Construire(ASerieBoutons, ATitre, AClassOfFrame, nullptr, ANvbsSkinData);
}

TNvSkinBoiteDeDialogue::TNvSkinBoiteDeDialogue(QWidget* AOwner, TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                                               const TNvCustomFrameClass& AClassOfFrame, const TGraphique* AImage,
                                               TNvbsSkinData* ANvbsSkinData)
    : TNvCustomSkinBoiteDeDialogue(AOwner, TSansConstruction{}) {
  Construire(ASerieBoutons, ATitre, AClassOfFrame, AImage, ANvbsSkinData);
}

}  // namespace nv
