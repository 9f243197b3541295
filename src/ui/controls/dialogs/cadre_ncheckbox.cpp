// The message frame with choices and its adapter (see cadre_ncheckbox.h).
#include "ui/controls/dialogs/cadre_ncheckbox.h"

#include <QFontMetrics>

#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

namespace {

// Lays out a message frame whose height follows its content, and forwards a message box's calls to
// it. A change of size or measure runs three passes in a fixed order: CalculerLargeurs (widths,
// from the scroll bar's visibility), AfficherTextes (texts, visibility, heights) and
// PlacerControles (vertical places, then the frame's height); a change of text runs the last two.
// PlacerControles may show or hide the scroll bar, and then runs all three again with the new
// width. FChoix holds the added choices and gives both their order and their names. The adapter
// looks the frame up at each call and sends layout changes through Modifier.
QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// Qt's comparison folds case for accented letters too, so "Été" and "été" name the same choice.
bool MemeNom(const std::string& A, const std::string& B) {
  return QString::compare(Q(A), Q(B), Qt::CaseInsensitive) == 0;
}

// The size is in pixels, so the font's size does not follow the screen's resolution. Labels and
// MesureParDefaut share this font; measuring with another one would give heights that cut the text
// or leave gaps.
QFont PoliceTexte(bool AGras) {
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(12);
  police.setBold(AGras);
  return police;
}

// Wraps the text in a rectangle far taller than a message, so that only the width limits it, and
// keeps the height used. A width of 0 or less counts as 1, which keeps the rectangle valid in a
// very narrow frame.
int32_t MesureParDefaut(const std::string& ATexte, int32_t ALargeur, bool AGras) {
  const QFontMetrics mesure(PoliceTexte(AGras));
  return mesure.boundingRect(QRect(0, 0, std::max(1, ALargeur), 100000), Qt::TextWordWrap, Q(ATexte)).height();
}

}  // namespace

TFrameNCheckBox::TFrameNCheckBox(QWidget* AOwner) : TNvFrame(AOwner), FMesure(MesureParDefaut) {
  resize(418, 279);
  setFont(PoliceTexte(false));
  setFocusPolicy(Qt::TabFocus);
  FScrollBar = new TNvbsSkinScrollBar(this);
  FScrollBar->setOrientation(Qt::Vertical);
  FScrollBar->resize(19, FScrollBar->height());
  FScrollBar->setRange(0, 100);
  FScrollBar->setSingleStep(1);
  FScrollBar->setPageStep(10);
  FScrollBar->setValue(0);
  FScrollBar->setFocusPolicy(Qt::NoFocus);
  // The handler reads FPanelMessages when it runs, not when it is connected, so creating the panel
  // just after is fine as long as nothing changes the bar's value in between. Scrolling moves the
  // whole panel up: value 50 puts it at y = -50.
  QObject::connect(FScrollBar, &QScrollBar::valueChanged, this,
                   [this](int AValeur) { FPanelMessages->move(FPanelMessages->x(), -AValeur); });
  FPanelMessages = new QWidget(this);
  for (size_t i = 0; i < FLabels.size(); ++i) {
    FLabels[i] = new QLabel(FPanelMessages);
    FLabels[i]->setWordWrap(true);
    // Even ranks (0 and 2) are the titles and are bold. DimensionnerLabel applies the same parity
    // when it measures, and the two must stay in step.
    FLabels[i]->setFont(PoliceTexte(i % 2 == 0));
    FLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLabels[i]->move(15, 0);
    // An explicit hide keeps the label hidden when the frame is shown; AfficherTextes then decides
    // from the text.
    FLabels[i]->hide();
  }
  FPanelCheckBox = new QWidget(FPanelMessages);
  FPanelCheckBox->move(30, 0);
  FPanelCheckBox->hide();
  FCheckBoxBas = new TNvSkinCheckBox(FPanelMessages);
  FCheckBoxBas->SetWordWrap(true);
  FCheckBoxBas->move(7, 0);
  FCheckBoxBas->hide();
  FScrollBar->hide();
  FPanelMessages->move(0, 0);
  // The first layout runs once every child exists, because these passes use all of them without a
  // null test.
  CalculerLargeurs();
  AfficherTextes();
  EmpilerChoix();
  PlacerControles();
}

TFrameNCheckBox::~TFrameNCheckBox() {
  // The choices are Qt children of FPanelCheckBox as well. Deleting one takes it out of its
  // parent, so Qt does not delete it a second time when the panel goes.
  for (auto& [nom, controle] : FChoix) delete controle;
  FChoix.clear();
}

void TFrameNCheckBox::SetMesureTexte(TMesureTexte AMesure) {
  // An empty function brings back the default measure, so FMesure can be called without a test.
  FMesure = AMesure ? std::move(AMesure) : TMesureTexte(MesureParDefaut);
  CalculerLargeurs();
  AfficherTextes();
  PlacerControles();
}

void TFrameNCheckBox::CalculerLargeurs() {
  // The bar takes its width plus 2 pixels from the content only while it shows. With the default
  // width of 418 and a bar of 19, the panel is 418 or 397 wide and the texts 388 or 367.
  const int32_t s = FScrollBar->isVisibleTo(this) ? 1 : 0;
  const int32_t b = FScrollBar->width();
  resize(FLargeur, height());
  setMinimumHeight(FHauteurMin);
  setMaximumHeight(FHauteurMax);
  FPanelMessages->resize(FLargeur - s * (b + 2), FPanelMessages->height());
  FLargeurTextes = FLargeur - s * (b + 2) - 30;
  // This measures the text the labels hold now, which may be older than the fields; AfficherTextes
  // sizes them again after setting the new text.
  for (size_t i = 0; i < FLabels.size(); ++i) DimensionnerLabel(FLabels[i], static_cast<int32_t>(i));
  FCheckBoxBas->resize(FLargeurTextes, FCheckBoxBas->height());
  FCheckBoxBas->AjusterTaille();
  // The choices' column starts at x = 30, 15 pixels right of the texts, and is 15 narrower, so
  // both end at the same right edge.
  FPanelCheckBox->resize(FLargeurTextes - 15, FPanelCheckBox->height());
  for (auto& [nom, controle] : FChoix)
    // varies: the choices are check boxes, radio buttons or push buttons
    if (auto* choix = dynamic_cast<TNvCustomCBRB*>(controle)) {
      // An indented choice loses its indent in width: in a panel of 373, level 2 puts it at x = 16
      // and leaves 357.
      choix->resize(FPanelCheckBox->width() - choix->x(), choix->height());
      choix->AjusterTaille();
    }
  // A new width can wrap the captions differently and change the choices' heights, so they are
  // stacked again.
  EmpilerChoix();
}

void TFrameNCheckBox::DimensionnerLabel(QLabel* ALabel, int32_t ARang) {
  // An empty text gets height 0 without a call to the measure.
  const std::string texte = ALabel->text().toStdString();
  ALabel->resize(FLargeurTextes, texte.empty() ? 0 : FMesure(texte, FLargeurTextes, ARang % 2 == 0));
}

void TFrameNCheckBox::AfficherTextes() {
  // The order must match FLabels: message title, message, question title, question.
  const std::array<const std::string*, 4> textes{&FTitreMessage, &FMessage, &FTitreQuestion, &FMessageQuestion};
  for (size_t i = 0; i < FLabels.size(); ++i) {
    // Visibility is set here and read by PlacerControles, which gives no room to a hidden label.
    // That is why this pass comes first.
    FLabels[i]->setVisible(!textes[i]->empty());
    FLabels[i]->setText(Q(*textes[i]));
    DimensionnerLabel(FLabels[i], static_cast<int32_t>(i));
  }
  FCheckBoxBas->setVisible(!FTexteCheckBoxBas.empty());
  FCheckBoxBas->SetCaption(FTexteCheckBoxBas);
}

void TFrameNCheckBox::EmpilerChoix() {
  // Two choices 20 high land at y = 0 and 24 and leave y = 48. The panel is then 46 high, keeping
  // 2 of the last 4 pixels of gap; with no choice it is 0 high.
  int32_t y = 0;
  for (auto& [nom, controle] : FChoix) {
    controle->move(controle->x(), y);
    y += controle->height() + 4;
  }
  FPanelCheckBox->resize(FPanelCheckBox->width(), FChoix.empty() ? 0 : y - 2);
}

void TFrameNCheckBox::PlacerControles() {
  // The panel goes back to the top before anything is placed, so a new layout loses the scroll
  // position.
  FPanelMessages->move(0, 0);
  int32_t y = 0;
  // isVisibleTo(this) asks about visibility inside the frame, whether or not the frame itself is
  // on screen. Example: a title 14 high and a message 28 high go to y = 0 and 29, and leave y =
  // 72.
  for (QLabel* label : FLabels)
    if (label->isVisibleTo(this)) {
      label->move(label->x(), y);
      y += label->height() + 15;
    }
  if (FPanelCheckBox->isVisibleTo(this)) {
    // Takes back 7 of the 15 pixels left under the last text, so the choices start 8 below it: 65
    // in the example above. With no text, y stays at 0.
    if (y > 0) y -= 7;
    FPanelCheckBox->move(FPanelCheckBox->x(), y);
    if (FPanelCheckBox->height() != 0) y += FPanelCheckBox->height() + 5;
  }
  if (FCheckBoxBas->isVisibleTo(this)) {
    // In a short frame the check box goes down to 4 pixels above the minimum height: 17 high with
    // a minimum of 118, it sits at y = 97. Longer content pushes it further down.
    FCheckBoxBas->move(FCheckBoxBas->x(), std::max(y, FHauteurMin - FCheckBoxBas->height() - 4));
    y = FCheckBoxBas->y() + FCheckBoxBas->height();
  }
  const bool barre = FScrollBar->isVisibleTo(this);
  // The bar's state disagrees with the content's height: it shows though all fits, or is missing
  // though it does not. A content exactly FHauteurMax high fits.
  if ((y <= FHauteurMax && barre) || (y > FHauteurMax && !barre)) {
    FScrollBar->setVisible(!barre);
    // The old texts are emptied first, so that CalculerLargeurs does not measure them at the new
    // width for nothing; AfficherTextes puts them back from the fields.
    for (QLabel* label : FLabels) label->clear();
    FCheckBoxBas->SetCaption({});
    CalculerLargeurs();
    AfficherTextes();
    // The second run sees the bar in its new state. Narrower texts normally do not get shorter, so
    // content that called for the bar still calls for it and the recursion stops there.
    PlacerControles();
    return;
  }
  FPanelMessages->resize(FPanelMessages->width(), y);
  resize(width(), std::clamp(y, FHauteurMin, FHauteurMax));
  if (barre) {
    FScrollBar->setGeometry(FLargeur - 18, 0, FScrollBar->width(), FHauteurMax);
    // With a content of 600 and a maximum of 418 the range is 0 to 182; at 182 the panel shows its
    // last 418 pixels.
    FScrollBar->setRange(0, y - FHauteurMax);
    FScrollBar->setValue(0);
  }
}

void TFrameNCheckBox::ChangerTexte(std::string& AChamp, const std::string& AValue) {
  // An unchanged text costs no layout. AChamp is one of the frame's own text fields, which
  // AfficherTextes reads back.
  if (AChamp == AValue) return;
  AChamp = AValue;
  AfficherTextes();
  PlacerControles();
}

void TFrameNCheckBox::SetTitreMessage(const std::string& AValue) { ChangerTexte(FTitreMessage, AValue); }
void TFrameNCheckBox::SetTexteMessage(const std::string& AValue) { ChangerTexte(FMessage, AValue); }
void TFrameNCheckBox::SetTitreQuestion(const std::string& AValue) { ChangerTexte(FTitreQuestion, AValue); }
void TFrameNCheckBox::SetTexteQuestion(const std::string& AValue) { ChangerTexte(FMessageQuestion, AValue); }
void TFrameNCheckBox::SetTexteCheckBoxBas(const std::string& AValue) {
  // Tested here as well as in ChangerTexte, so that an unchanged text leaves the font alone too.
  if (FTexteCheckBoxBas == AValue) return;
  TFont police = FCheckBoxBas->Police();
  police.Taille = 9;
  FCheckBoxBas->SetPolice(police);
  ChangerTexte(FTexteCheckBoxBas, AValue);
}

// The three size setters run the full sequence, since the limits and the width decide whether the
// scroll bar is needed and how the texts wrap.
void TFrameNCheckBox::SetHauteurMin(int32_t AValue) {
  if (FHauteurMin == AValue) return;
  FHauteurMin = AValue;
  CalculerLargeurs();
  AfficherTextes();
  PlacerControles();
}
void TFrameNCheckBox::SetHauteurMax(int32_t AValue) {
  if (FHauteurMax == AValue) return;
  FHauteurMax = AValue;
  CalculerLargeurs();
  AfficherTextes();
  PlacerControles();
}
void TFrameNCheckBox::SetLargeur(int32_t AValue) {
  if (FLargeur == AValue) return;
  FLargeur = AValue;
  CalculerLargeurs();
  AfficherTextes();
  PlacerControles();
}

void TFrameNCheckBox::AjouterUnControle(QWidget* AControle, const std::string& ATexte, const std::string& ANom,
                                        int32_t APosition, int32_t ANiveau, bool AChecked,
                                        TNotifyEventControle AOnClick) {
  // The indent comes first because the width below is worked out from the control's x.
  AControle->move(ANiveau * 8, 0);
  // varies: the choices are check boxes, radio buttons or push buttons
  if (auto* choix = dynamic_cast<TNvCustomCBRB*>(AControle)) {
    choix->SetPolice(TFont("Arial", 9, {}, clBlack));
    // The initial state is set before the caller's handler is attached, so setting it does not
    // call that handler.
    choix->InitialiserChecked(AChecked);
    // An empty handler is not assigned, which leaves the control's OnClick as it was built.
    if (AOnClick) choix->OnClick = std::move(AOnClick);
    choix->SetAutoSize(false);
    choix->resize(FPanelCheckBox->width() - choix->x(), choix->height());
    choix->SetAutoSize(true);
    choix->SetCaption(ATexte);
    // varies: the choices are check boxes, radio buttons or push buttons
  } else if (auto* bouton = dynamic_cast<TNvbsSkinButton*>(AControle)) {
    bouton->SetCaption(ATexte);
    if (AOnClick) bouton->OnClick = std::move(AOnClick);
  }
  // Qt does not show a child added to a parent already on screen until it is asked to.
  AControle->show();
  // Without a name the caption serves as one. Duplicates are accepted, and a search by name then
  // finds the first in the list.
  const std::string nom = ANom.empty() ? ATexte : ANom;
  // With three choices, 0 inserts at the top and 3 at the end; -1 or 4 also adds at the end.
  if (APosition < 0 || APosition > static_cast<int32_t>(FChoix.size()))
    FChoix.emplace_back(nom, AControle);
  else
    FChoix.insert(FChoix.begin() + APosition, {nom, AControle});
  EmpilerChoix();
  FPanelCheckBox->setVisible(!FChoix.empty());
  PlacerControles();
}

void TFrameNCheckBox::AjouterUneCheckBox(const std::string& ATexte, const std::string& ANom, int32_t APosition,
                                         int32_t ANiveau, bool AChecked, TNotifyEventControle AOnClick) {
  auto* boite = new TNvSkinCheckBox(FPanelCheckBox);
  boite->SetWordWrap(true);
  boite->SetUseSkinFont(false);
  AjouterUnControle(boite, ATexte, ANom, APosition, ANiveau, AChecked, std::move(AOnClick));
}

void TFrameNCheckBox::AjouterUnRadioButton(const std::string& ATexte, const std::string& ANom, int32_t APosition,
                                           int32_t ANiveau, bool AChecked, TNotifyEventControle AOnClick) {
  auto* radio = new TNvSkinRadioButton(FPanelCheckBox);
  radio->SetWordWrap(true);
  radio->SetUseSkinFont(false);
  AjouterUnControle(radio, ATexte, ANom, APosition, ANiveau, AChecked, std::move(AOnClick));
}

void TFrameNCheckBox::AjouterUnBouton(const std::string& ATitre, const std::string& ANom, int32_t APosition,
                                      TNotifyEventControle AOnClick) {
  auto* bouton = new TNvbsSkinButton(FPanelCheckBox);
  bouton->SetGroupeAlignementIndex(0);
  // Level 0 keeps the button at the left edge; the checked state passed here is not used for a
  // button.
  AjouterUnControle(bouton, ATitre, ANom, APosition, 0, false, std::move(AOnClick));
}

// The widget still belongs to the frame, and the pointer is valid only until that choice is
// removed or the frame destroyed.
QWidget* TFrameNCheckBox::Choix(const std::string& ANom) const {
  for (const auto& [nom, controle] : FChoix)
    if (MemeNom(nom, ANom)) return controle;
  return nullptr;
}

// The header's three removal methods all come here, so the name alone counts, not the kind of
// choice.
void TFrameNCheckBox::Supprimer(const std::string& ANom) {
  for (auto it = FChoix.begin(); it != FChoix.end(); ++it)
    if (MemeNom(it->first, ANom)) {
      delete it->second;
      FChoix.erase(it);
      // erase invalidates the iterator, so the loop has to stop here; one call removes one choice
      // at most.
      break;
    }
  FPanelCheckBox->setVisible(!FChoix.empty());
}

// --- the adapter ---

TFrameNCheckBox* TNvCustomNCheckBox::Cadre() const {
  // varies: a box hosts whichever frame its class chose
  return FParent ? dynamic_cast<TFrameNCheckBox*>(FParent->Cadre()) : nullptr;
}

// The change runs before this returns, which is why callers can capture their arguments by
// reference. Without a frame it does not run at all and the box keeps its size.
void TNvCustomNCheckBox::Modifier(const std::function<void(TFrameNCheckBox&)>& AModification) {
  TFrameNCheckBox* cadre = Cadre();
  if (!cadre) return;
  AModification(*cadre);
  FParent->RetaillerBoite();
}

std::string TNvCustomNCheckBox::GetTexteMessage() { return Cadre() ? Cadre()->TexteMessage() : std::string(); }
std::string TNvCustomNCheckBox::GetTexteQuestion() { return Cadre() ? Cadre()->TexteQuestion() : std::string(); }
std::string TNvCustomNCheckBox::GetTexteCheckBoxBas() { return Cadre() ? Cadre()->TexteCheckBoxBas() : std::string(); }
std::string TNvCustomNCheckBox::GetTitreMessage() { return Cadre() ? Cadre()->TitreMessage() : std::string(); }
std::string TNvCustomNCheckBox::GetTitreQuestion() { return Cadre() ? Cadre()->TitreQuestion() : std::string(); }
void TNvCustomNCheckBox::SetTexteMessage(const std::string& AValue) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetTexteMessage(AValue); });
}
void TNvCustomNCheckBox::SetTexteQuestion(const std::string& AValue) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetTexteQuestion(AValue); });
}
void TNvCustomNCheckBox::SetTexteCheckBoxBas(const std::string& AValue) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetTexteCheckBoxBas(AValue); });
}
void TNvCustomNCheckBox::SetTitreMessage(const std::string& AValue) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetTitreMessage(AValue); });
}
void TNvCustomNCheckBox::SetTitreQuestion(const std::string& AValue) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetTitreQuestion(AValue); });
}
bool TNvCustomNCheckBox::GetCheckBoxBasChecked() { return Cadre() && Cadre()->CheckBoxBasChecked(); }
// A checked state does not change the layout, so this skips Modifier and the box is not resized.
void TNvCustomNCheckBox::SetCheckBoxBasChecked(bool AValue) {
  if (TFrameNCheckBox* cadre = Cadre()) cadre->SetCheckBoxBasChecked(AValue);
}

bool TNvCustomNCheckBox::GetCheckBoxChecked(const std::string& ANom) {
  // varies: the choices are check boxes, radio buttons or push buttons
  auto* choix = Cadre() ? dynamic_cast<TNvCustomCBRB*>(Cadre()->Choix(ANom)) : nullptr;
  // False also stands for an unknown name or a push button, since the cast then gives null.
  return choix && choix->Checked();
}
bool TNvCustomNCheckBox::GetCheckBoxEnabled(const std::string& ANom) {
  QWidget* choix = Cadre() ? Cadre()->Choix(ANom) : nullptr;
  return choix && choix->isEnabled();
}
int32_t TNvCustomNCheckBox::GetRadioButtonGroupe(const std::string& ANom) {
  // varies: the choices are check boxes, radio buttons or push buttons
  auto* radio = Cadre() ? dynamic_cast<TNvCustomRadioButton*>(Cadre()->Choix(ANom)) : nullptr;
  // 0 is both the answer for a choice that is not a radio button and a possible group.
  return radio ? radio->GroupeIndex() : 0;
}
TNotifyEventControle TNvCustomNCheckBox::GetCheckBoxOnClick(const std::string& ANom) {
  // varies: the choices are check boxes, radio buttons or push buttons
  auto* choix = Cadre() ? dynamic_cast<TNvCustomCBRB*>(Cadre()->Choix(ANom)) : nullptr;
  return choix ? choix->OnClick : TNotifyEventControle();
}
void TNvCustomNCheckBox::SetCheckBoxChecked(const std::string& ANom, bool AValue) {
  // varies: the choices are check boxes, radio buttons or push buttons
  if (auto* choix = Cadre() ? dynamic_cast<TNvCustomCBRB*>(Cadre()->Choix(ANom)) : nullptr) choix->SetChecked(AValue);
}
void TNvCustomNCheckBox::SetCheckBoxEnabled(const std::string& ANom, bool AValue) {
  if (QWidget* choix = Cadre() ? Cadre()->Choix(ANom) : nullptr) choix->setEnabled(AValue);
}
void TNvCustomNCheckBox::SetRadioButtonGroupe(const std::string& ANom, int32_t AValue) {
  // varies: the choices are check boxes, radio buttons or push buttons
  if (auto* radio = Cadre() ? dynamic_cast<TNvCustomRadioButton*>(Cadre()->Choix(ANom)) : nullptr)
    radio->SetGroupeIndex(AValue);
}
// Unlike the adding methods, this assigns an empty handler too, which removes the one in place.
void TNvCustomNCheckBox::SetCheckBoxOnClick(const std::string& ANom, TNotifyEventControle AValue) {
  // varies: the choices are check boxes, radio buttons or push buttons
  if (auto* choix = Cadre() ? dynamic_cast<TNvCustomCBRB*>(Cadre()->Choix(ANom)) : nullptr)
    choix->OnClick = std::move(AValue);
}

uint32_t TNvCustomNCheckBox::GetNbCheckBox() {
  uint32_t nombre = 0;
  if (TFrameNCheckBox* cadre = Cadre())
    for (const auto& [nom, controle] : cadre->ListeChoix())
      if (!controle->isHidden()) ++nombre;
  return nombre;
}

std::string TNvCustomNCheckBox::GetNomCheckBox(int32_t AIndice) {
  // Hidden choices take no rank: with A, a hidden B and C, index 2 gives C. An index of 0, below 0
  // or past the last one gives an empty name.
  int32_t rang = 0;
  if (TFrameNCheckBox* cadre = Cadre())
    for (const auto& [nom, controle] : cadre->ListeChoix())
      if (!controle->isHidden() && ++rang == AIndice) return nom;
  return {};
}

void TNvCustomNCheckBox::SetHauteurMin(int32_t AValue) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetHauteurMin(AValue); });
}
int32_t TNvCustomNCheckBox::GetHauteurMin() { return Cadre() ? Cadre()->HauteurMin() : 0; }
void TNvCustomNCheckBox::SetHauteurMax(int32_t AValue) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetHauteurMax(AValue); });
}
int32_t TNvCustomNCheckBox::GetHauteurMax() { return Cadre() ? Cadre()->HauteurMax() : 0; }
void TNvCustomNCheckBox::SetLargeur(int32_t AValue) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetLargeur(AValue); });
}
int32_t TNvCustomNCheckBox::GetLargeur() { return Cadre() ? Cadre()->Largeur() : 0; }

void TNvCustomNCheckBox::AjouterUneCheckBox(const std::string& ATexte, int32_t ANiveau, const std::string& ANom,
                                            int32_t APosition, bool AChecked, TNotifyEventControle AOnClick) {
  // The adapter takes the level before the name, the frame takes it after the position. Both are
  // int32_t, so swapping them would still compile.
  Modifier([&](TFrameNCheckBox& ACadre) {
    ACadre.AjouterUneCheckBox(ATexte, ANom, APosition, ANiveau, AChecked, std::move(AOnClick));
  });
}
void TNvCustomNCheckBox::AjouterUnRadioButton(const std::string& ATexte, int32_t ANiveau, const std::string& ANom,
                                              int32_t APosition, bool AChecked, TNotifyEventControle AOnClick) {
  Modifier([&](TFrameNCheckBox& ACadre) {
    ACadre.AjouterUnRadioButton(ATexte, ANom, APosition, ANiveau, AChecked, std::move(AOnClick));
  });
}
void TNvCustomNCheckBox::AjouterUnBouton(const std::string& ATitre, const std::string& ANom, int32_t APosition,
                                         TNotifyEventControle AOnClick) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.AjouterUnBouton(ATitre, ANom, APosition, std::move(AOnClick)); });
}
void TNvCustomNCheckBox::SupprimerUneCkeckBox(const std::string& ANom) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SupprimerUneCkeckBox(ANom); });
}
void TNvCustomNCheckBox::SupprimerUnRadioButton(const std::string& ANom) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SupprimerUnRadioButton(ANom); });
}

}  // namespace nv
