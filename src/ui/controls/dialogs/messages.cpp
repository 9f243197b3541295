// The message boxes and their routines (see messages.h).
#include "ui/controls/dialogs/messages.h"

#include <deque>
#include <memory>

#include <QApplication>
#include <QMessageBox>

#include "app/cache_images.h"
#include "core/date_heure.h"
#include "core/extensions.h"
#include "core/jeux_couleurs.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"
#include "ui/controls/dialogs/fiche_patience.h"
#include "ui/controls/skins/gestion_skin.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

// Builds, shows and queues the message boxes, and offers the routines through which the program
// informs or questions the operator. A call goes through a replaceable hook to a default routine,
// which turns the requested buttons into a series, creates the box for the kind of message, fills
// in its texts, shows it modally and converts the last button clicked into a result. Stackable
// boxes wait in a shared queue while another box is on screen, and closing a box shows the next.
// Without a graphical application no box is made: the message goes to the journal and the answer
// is the one closing the box would give.
bool ApplicationGraphique() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

namespace {

// Called while the program's statics are initialised, so the strings are declared before any box
// needs them. Their text is loaded only when a box sets its title.
const TChaineRessource& Texte(const char* ANom, const char* ATexte) {
  return DeclarerChaineRessource("NvMessages", ANom, ATexte);
}
const TChaineRessource& GTitreInformation = Texte("TitreInformation", "Information");
const TChaineRessource& GTitreConfirmation = Texte("TitreConfirmation", "Confirmation");

// The message boxes on screen (nested modal loops) and those waiting.
int32_t GNombreMessagesAffiches = 0;
// Weak pointers, because the queue does not own its boxes: one deleted while waiting becomes null
// and is skipped when its turn comes.
std::deque<QPointer<TNvCustomMessage>>& FileMessages() {
  static std::deque<QPointer<TNvCustomMessage>> file;
  return file;
}

// Null when there is no skin manager; the message boxes then take their colours from
// JeuxCouleursSouris.
TNvbsSkinData* SkinDesMessages() {
  IPtr<IGestionSkin> gestion = GetGestionSkin();
  return gestion ? gestion->GetSkinData(1) : nullptr;
}

// Without a journal the message is dropped. A title "Copy" and a message "Done" are written as
// "Copy : Done"; an empty title leaves the message alone.
void JournaliserMessage(TZyVMsgDlgType AType, const std::string& ATitre, const std::string& AMessage) {
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement("Application", PrioriteInformations, NomTypeMessage(AType),
                               ATitre.empty() ? AMessage : ATitre + " : " + AMessage, 1);
}

EnumFamilleMessage FamilleDe(TZyVMsgDlgType AType) {
  switch (AType) {
    case TZyVMsgDlgType::MDTAlerte:
    case TZyVMsgDlgType::MDTInformation: return EnumFamilleMessage::Information;
    case TZyVMsgDlgType::MDTConfirmation: return EnumFamilleMessage::Confirmation;
    case TZyVMsgDlgType::MDTAide: return EnumFamilleMessage::Assistant;
    // Advice and internal messages, like any other kind, have no family of their own and get a
    // simple box.
    default: return EnumFamilleMessage::Simple;
  }
}

// The box of a kind: a message box of its family, or the plain framed box.
TNvCustomBoiteDeDialogue* CreerBoite(TZyVMsgDlgType AType, TNvBDBoutons ASerie, const std::string& ATitre,
                                     const TNvCustomFrameClass& ACadre, TNvbsSkinData* ASkin,
                                     INCheckBox*& AAdaptateur) {
  // Three outcomes: a simple kind without a frame class gets the plain box with an adapter; a
  // simple kind with one gets a framed box and a null adapter; every other kind gets a TNvMessage.
  // The adapter is what RemplirTextes writes the texts through, so callers must accept a null one.
  const EnumFamilleMessage famille = FamilleDe(AType);
  AAdaptateur = nullptr;
  if (famille == EnumFamilleMessage::Simple && !ACadre) {
    auto* boite = new TNvSkinBoiteDeDialogueNCheckBox(ASerie, ATitre, ASkin);
    AAdaptateur = boite->NvMessage();
    return boite;
  }
  if (famille == EnumFamilleMessage::Simple) return new TNvSkinBoiteDeDialogue(nullptr, ASerie, ATitre, ACadre, ASkin);
  auto* boite = new TNvMessage(famille, ASerie, ATitre, ACadre ? ACadre : ClasseCadre<TFrameNCheckBox>(), ASkin);
  AAdaptateur = boite->NvMessage();
  return boite;
}

}  // namespace

TNvBDBoutons SerieBoutonsDeMasque(TZyVMsgDlgButtons ABoutons) {
  using M = TZyVMsgDlgBtn;
  TNvBDBoutons serie;
  if (ABoutons.Contient(M::MDBYes)) serie.Inclure(TNvBDBouton::NvBYes);
  if (ABoutons.Contient(M::MDBNo)) serie.Inclure(TNvBDBouton::NvBNo);
  if (ABoutons.Contient(M::MDBCancel)) serie.Inclure(TNvBDBouton::NvBCancel);
  // OK stays a real OK button only when the mask is exactly Cancel and OK. Otherwise it becomes
  // the close button: OK alone gives Fermer, and Yes with OK gives Yes and Fermer.
  if (ABoutons.Contient(M::MDBOK))
    serie.Inclure(ABoutons == TZyVMsgDlgButtons{M::MDBCancel, M::MDBOK} ? TNvBDBouton::NvBOK : TNvBDBouton::NvBFermer);
  if (ABoutons.Contient(M::MDBRetry)) serie.Inclure(TNvBDBouton::NvBRetry);
  if (ABoutons.Contient(M::MDBYesToAll)) serie.Inclure(TNvBDBouton::NvBYesToAll);
  if (ABoutons.Contient(M::MDBNoToAll)) serie.Inclure(TNvBDBouton::NvBNoToAll);
  return serie;
}

// Goes through the same button series as a real box, so that a run without an operator answers as
// if the box had been closed.
int32_t ReponseSansOperateur(TZyVMsgDlgButtons ABoutons) {
  return BoutonEnModalResult(BoutonDeFermeture(SerieBoutonsDeMasque(ABoutons)));
}

int32_t RepondreSansOperateur(TZyVMsgDlgType AType, const std::string& ATitre, const std::string& AMessage,
                              TZyVMsgDlgButtons ABoutons) {
  JournaliserMessage(AType, ATitre, AMessage);
  return ReponseSansOperateur(ABoutons);
}

// These names go into the journal as they are and are not translated. Kinds without a case share
// the last name.
const char* NomTypeMessage(TZyVMsgDlgType AType) {
  switch (AType) {
    case TZyVMsgDlgType::MDTAlerte: return "MDTAlerte";
    case TZyVMsgDlgType::MDTConfirmation: return "MDTConfirmation";
    case TZyVMsgDlgType::MDTConseil: return "MDTConseil";
    case TZyVMsgDlgType::MDTInformation: return "MDTInformation";
    case TZyVMsgDlgType::MDTAide: return "MDTAide";
    default: return "MDTInterne";
  }
}

// --- message boxes ---

void TNvCustomMessage::ConstruireMessage(TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                                         const TNvCustomFrameClass& AClassOfFrame, TNvbsSkinData* ANvbsSkinData) {
  // The order matters: the title and the panel must exist before their appearance is set, and the
  // box is resized last, once the borders and the title image are known.
  Construire(ASerieBoutons, ATitre, AClassOfFrame, nullptr, ANvbsSkinData);
  InitialiserApparence();
  ChargerImageTitre();
  RetaillerBoite();
}

void TNvCustomMessage::InitialiserApparence() {
  if (FTitre) {
    FTitre->SetBoutonFermer(false);
    FTitre->SetPolice(TFont("Arial", 9, {TFontStyle::fsBold}, clBlack));
  }
  // The title and the panel are each tested, as a box may have been built without one of them.
  if (FPanelAffichage) {
    FPanelAffichage->SetColor(clWhite);
    FPanelAffichage->SetParentRayonCourbure(true);
    FPanelAffichage->SetParentCoinsArrondis(true);
    FPanelAffichage->SetCoinsArrondis(GetCoinsArrondis());
    FPanelAffichage->SetRayonCourbure(GetRayonCourbure());
  }
  SetLargeurBordurePanel(6);
  SetLargeurBordure(3);
  // Registered for later skin changes; the lines that follow set the first colours themselves.
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
  TNvbsSkinData* skin = Adaptateur().GetNvSkinData();
  // The skin's colour set when there is one, else the one from JeuxCouleursSouris.
  const TJeuxCouleurs jeu = skin ? skin->SkinJeuxCouleurs() : JeuxCouleursSouris();
  SetCouleurTitre(jeu.CouleurClaire);
  AppliquerCouleur(jeu.CouleurLight);
  // The same colour for both states, so the border does not change when the box loses the focus.
  GetCouleurBordure()->SetCouleurActive(jeu.CouleurFoncee);
  GetCouleurBordure()->SetCouleurInactive(jeu.CouleurFoncee);
  // By default a box is shown at once, even over another. TNvMessage turns stacking on for the
  // Information family after calling this method.
  FEmpilable = false;
}

// The skin data is used without a test and must not be null. The buttons are placed again once the
// colours are set.
void TNvCustomMessage::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  AppliquerCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight);
  const TColor bordure = JeuxCouleursSouris().CouleurFoncee;
  GetCouleurBordure()->SetCouleurActive(bordure);
  GetCouleurBordure()->SetCouleurInactive(bordure);
  PlacerBoutons();
}

void TNvCustomMessage::InitialiserFocus() {
  // A box with nothing but the close button focuses it; otherwise Yes gets the focus when present.
  // Any other series keeps the focus the base class gave it.
  if (Boutons() == TNvBDBoutons{TNvBDBouton::NvBFermer})
    SetBoutonFocused(TNvBDBouton::NvBFermer);
  else if (Boutons().Contient(TNvBDBouton::NvBYes))
    SetBoutonFocused(TNvBDBouton::NvBYes);
}

void TNvCustomMessage::showEvent(QShowEvent* AEvenement) {
  TNvCustomBoiteDeDialogue::showEvent(AEvenement);
  // Done after the base class has handled the event, and again each time the box is shown.
  InitialiserFocus();
}

void TNvCustomMessage::SetTitreFenetre(const std::string& AType, bool ANomMessage) {
  std::string titre = AType;
  // Gives for example "Information - " followed by the message name or the application name, as
  // ANomMessage asks. Without application information the title is the type alone.
  if (IPtr<IInformationApplication> information = GetInformationApplication())
    titre += " - " + (ANomMessage ? information->GetNomZyvMessage() : information->GetNomApplication());
  setWindowTitle(QString::fromStdString(titre));
}

// Returns false both when the box was shown and when it was queued: a message box frees itself, so
// the caller must not delete it. To tell the two cases apart, callers compare the length of the
// queue before and after.
bool TNvCustomMessage::Afficher(bool aTraiter) {
  // A stackable box is shown at once only if no box is on screen and aTraiter is set. With
  // aTraiter false it waits in the queue, even on an empty screen, until another box closes or
  // AfficherLesMessages is called.
  if ((GNombreMessagesAffiches == 0 && aTraiter) || !FEmpilable) {
    ++GNombreMessagesAffiches;
    // exec runs a nested event loop, during which other messages may arrive. The counter around it
    // is what sends the stackable ones to the queue.
    TNvCustomBoiteDeDialogue::exec();
    --GNombreMessagesAffiches;
    // Freed once the caller has read the result (at the return to the loop that showed it).
    if (!ConserverApresFermeture) deleteLater();
    if (!FileMessages().empty()) {
      // The pointer is copied before pop_front, which destroys the queue's own entry.
      QPointer<TNvCustomMessage> suivant = FileMessages().front();
      FileMessages().pop_front();
      // The next box does the same when it closes, so the queue empties one box after another
      // through nested calls.
      if (suivant) suivant->Afficher(true);
    }
  } else {
    FileMessages().push_back(this);
  }
  return false;
}

void TNvCustomMessage::AfficherLesMessages() {
  // Does nothing while a box is on screen, because closing that box already shows the next one.
  // Otherwise starting the first waiting box is enough to set off the rest.
  if (GNombreMessagesAffiches != 0 || FileMessages().empty()) return;
  QPointer<TNvCustomMessage> suivant = FileMessages().front();
  FileMessages().pop_front();
  if (suivant) suivant->Afficher(true);
}

int32_t TNvCustomMessage::NombreMessagesAffiches() { return GNombreMessagesAffiches; }
size_t TNvCustomMessage::NombreMessagesEnAttente() { return FileMessages().size(); }

TNvMessage::TNvMessage(EnumFamilleMessage AFamille, TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                       const TNvCustomFrameClass& AClassOfFrame, TNvbsSkinData* ANvbsSkinData, QWidget* AOwner)
    : TNvCustomMessage(AOwner, {}), FFamille(AFamille), FNCheckBox(std::make_unique<TNvCustomNCheckBox>(this)) {
  TNvBDBoutons serie = ASerieBoutons;
  // Only a confirmation keeps the buttons asked for; the other families get the close button
  // alone, whatever the caller passed.
  if (AFamille != EnumFamilleMessage::Confirmation) serie = {TNvBDBouton::NvBFermer};
  // Built here and not in the base constructor: the appearance and the title image depend on
  // FFamille, which is set only by now. The title text is passed for the Assistant family alone;
  // the other families drop it here.
  ConstruireMessage(serie, AFamille == EnumFamilleMessage::Assistant ? ATitre : std::string(), AClassOfFrame,
                    ANvbsSkinData);
}

// The adapter was given this box, so it goes first, while the rest of the box is still whole.
TNvMessage::~TNvMessage() { FNCheckBox.reset(); }

void TNvMessage::InitialiserApparence() {
  // The common appearance comes first, since the cases below replace its title colour, its close
  // button setting and its refusal to stack.
  TNvCustomMessage::InitialiserApparence();
  const bool cadreMessage = CadreMessage() != nullptr;
  switch (FFamille) {
    case EnumFamilleMessage::Information:
      SetCouleurTitre(0x0099CC99);
      FEmpilable = true;
      // The framed information box keeps its title's close button hidden.
      if (FTitre) FTitre->SetBoutonFermer(!cadreMessage);
      SetTitreFenetre(ChargerChaineRessource(GTitreInformation), cadreMessage);
      break;
    case EnumFamilleMessage::Confirmation:
      SetCouleurTitre(0x009999CC);
      SetTitreFenetre(ChargerChaineRessource(GTitreConfirmation), cadreMessage);
      break;
    case EnumFamilleMessage::Assistant:
      SetCouleurTitre(0x0077E4FC);
      if (FTitre) FTitre->SetBoutonFermer(true);
      // Takes the window title from the caption given at construction; without a title bar it is
      // empty.
      setWindowTitle(QString::fromStdString(FTitre ? FTitre->Caption() : std::string()));
      break;
    case EnumFamilleMessage::Simple: break;
  }
}

void TNvMessage::ChargerImageTitre() {
  if (!FTitre) return;
  switch (FFamille) {
    case EnumFamilleMessage::Information:
    case EnumFamilleMessage::Confirmation: {
      const char* nom =
          FFamille == EnumFamilleMessage::Information ? "MessageInformationIcone" : "MessageConfirmationIcone";
      UniqueObjet<TGraphique> image(ChargerGraphiqueDepuisRessource(ClasseGraphique<TNvPngImage>(), nom));
      // A missing or empty resource leaves the title without an image and the box is still shown.
      if (image && !image->Vide()) FTitre->SetImage(image.get());
      break;
    }
    case EnumFamilleMessage::Assistant: {
      // The strip of 18 x 18 images: the fourth one, drawn transparent.
      UniqueObjet<TGraphique> bande(ChargerGraphiqueDepuisRessource(ClasseGraphique<TBitmap>(), "MonsieurFiche"));
      // The fourth image covers columns 54 to 71, so a strip narrower than 72 pixels is ignored.
      if (!bande || bande->Largeur() < 4 * 18) break;
      UniqueObjet<TBitmap> image(Creer<TBitmap>());
      image->SetImage(bande->Image().copy(3 * 18, 0, 18, 18));
      image->Transparent = true;
      FTitre->SetImage(image.get());
      Disposer();
      break;
    }
    case EnumFamilleMessage::Simple: break;
  }
}

void TNvMessage::InitialiserFocus() {
  if (FFamille == EnumFamilleMessage::Confirmation) {
    TNvCustomMessage::InitialiserFocus();
    return;
  }
  // The other families have the close button as their only button, so it takes the focus without a
  // test.
  SetBoutonFocused(TNvBDBouton::NvBFermer);
}

TNvSkinBoiteDeDialogueNCheckBox::TNvSkinBoiteDeDialogueNCheckBox(TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                                                                 TNvbsSkinData* ANvbsSkinData, QWidget* AOwner)
    : TNvCustomSkinBoiteDeDialogue(AOwner, TSansConstruction{}),
      FNCheckBox(std::make_unique<TNvCustomNCheckBox>(this)) {
  // The base class is told not to build anything, so that the adapter already exists when the
  // frame is created here.
  Construire(ASerieBoutons, ATitre, ClasseCadre<TFrameNCheckBox>(), nullptr, ANvbsSkinData);
}

TNvSkinBoiteDeDialogueNCheckBox::~TNvSkinBoiteDeDialogueNCheckBox() { FNCheckBox.reset(); }

// --- delay ---

TNvCustomDelai::TNvCustomDelai(QDialog* AParent, QTimer* ATimer)
    : FParent(AParent), FTimer(ATimer), FTimerDonne(ATimer != nullptr) {
  // The box is the context of the connection, so Qt drops it when the box is destroyed.
  // FTimerDonne remembers that the timer belongs to the caller.
  if (FTimer) QObject::connect(FTimer, &QTimer::timeout, AParent, [this] { Terminer(); });
}

// Zero means that there is no timer.
uint32_t TNvCustomDelai::Delai() const { return FTimer ? static_cast<uint32_t>(FTimer->interval()) : 0; }

void TNvCustomDelai::SetDelai(uint32_t AValue) {
  if (!FParent) return;
  if (AValue == 0) {
    if (FTimer && !FTimerDonne) delete FTimer;
    if (FTimer) FTimer->stop();
    if (!FTimerDonne) FTimer = nullptr;
    return;
  }
  if (!FTimer) {
    // Made at the first delay that is not zero, as a child of the box, which deletes it.
    FTimer = new QTimer(FParent);
    QObject::connect(FTimer, &QTimer::timeout, FParent, [this] { Terminer(); });
  }
  // Restarting makes the new delay count in full from now, whatever was left of the previous one.
  FTimer->stop();
  FTimer->setInterval(static_cast<int>(AValue));
  FTimer->start();
}

void TNvCustomDelai::Terminer() {
  if (!FParent) return;
  // The box's result becomes 1 and it closes.
  if (FParent->isVisible())
    FParent->done(mrOk);
  else
    FParent->setResult(mrOk);
}

// --- the routines ---

TZyVMessage& G_ZYVMessage() {
  // The hook starts empty, and being a local static it can be set from any other static's
  // initialisation.
  static TZyVMessage crochet;
  return crochet;
}

TZyVMessageAvecDelai& G_ZYVMessageAvecDelai() {
  static TZyVMessageAvecDelai crochet;
  return crochet;
}

int32_t AfficherMessageSkinne(bool AAfficher, const std::string& AMessage, const std::string& ATitre,
                              TZyVMsgDlgType AType, TZyVMsgDlgButtons ABoutons, QWidget* AControle, int32_t A1,
                              int32_t A2, int32_t A3, bool aTraiter) {
  // The default is installed only if no other implementation was set before the first message.
  if (!G_ZYVMessage()) G_ZYVMessage() = AfficherMessageSkinneParDefaut;
  return G_ZYVMessage()(AAfficher, AMessage, ATitre, AType, ABoutons, AControle, A1, A2, A3, aTraiter);
}

void AfficherMessageAvecDelai(const std::string& AMessage, const std::string& ATitre, uint32_t ADelai,
                              TZyVMsgDlgType AType, TZyVMsgDlgButtons ABoutons, int32_t A1, bool aTraiter) {
  if (!G_ZYVMessageAvecDelai()) G_ZYVMessageAvecDelai() = AfficherMessageAvecDelaiParDefaut;
  G_ZYVMessageAvecDelai()(AMessage, ATitre, ADelai, AType, ABoutons, A1, aTraiter);
}

namespace {

void RemplirTextes(INCheckBox* AAdaptateur, TZyVMsgDlgType AType, const std::string& AMessage,
                   const std::string& ATitre) {
  // A plain framed box has no adapter, so there is nothing to fill in.
  if (!AAdaptateur) return;
  // Only these three kinds show the title inside the frame; for the others CreerBoite has already
  // passed it to the box.
  if (AType == TZyVMsgDlgType::MDTAlerte || AType == TZyVMsgDlgType::MDTConfirmation ||
      AType == TZyVMsgDlgType::MDTInformation)
    AAdaptateur->SetTitreMessage(ATitre);
  AAdaptateur->SetTexteMessage(AMessage);
}

}  // namespace

int32_t AfficherMessageSkinneParDefaut(bool AAfficher, const std::string& AMessage, const std::string& ATitre,
                                       TZyVMsgDlgType AType, TZyVMsgDlgButtons ABoutons, QWidget* AControle, int32_t,
                                       int32_t, int32_t, bool aTraiter) {
  // The answer given when AAfficher is false: OK for information and help, Yes for every other
  // kind, so a silenced question counts as accepted.
  const int32_t defaut = AType == TZyVMsgDlgType::MDTInformation || AType == TZyVMsgDlgType::MDTAide ? mrOk : mrYes;
  if (!AAfficher) return defaut;
  // Tested before the skin or any widget is touched, since widgets need a QApplication.
  if (!ApplicationGraphique()) return RepondreSansOperateur(AType, ATitre, AMessage, ABoutons);
  TNvbsSkinData* skin = SkinDesMessages();
  const TNvBDBoutons serie = SerieBoutonsDeMasque(ABoutons);
  INCheckBox* adaptateur = nullptr;
  if (AControle) {
    TNvCustomBoiteDeDialogue* dialogue = CreerBoite(AType, serie, ATitre, ClasseCadre<TNvFrame>(), skin, adaptateur);
    TNvCustomBoiteDeDialogue* boite = dialogue;
    // Shown at once: queued, the control would go back to its parent before the box showed it.
    // varies: a plain skinned box is no message box and is never queued
    if (auto* message = dynamic_cast<TNvCustomMessage*>(boite)) message->SetEmpilable(false);
    // The interior takes the size of the hosted control before the control is moved into it.
    dialogue->SetClientHeightInterieur(AControle->height());
    dialogue->SetClientWidthInterieur(AControle->width());
    // The parent and the geometry are noted before setParent changes them.
    QWidget* parent = AControle->parentWidget();
    const QRect geometrie = AControle->geometry();
    AControle->setParent(dialogue->Cadre());
    AControle->setGeometry(dialogue->Cadre()->rect());
    // Qt hides a widget when its parent changes, so it must be shown again explicitly.
    AControle->show();
    const bool montre = dialogue->Afficher(aTraiter);
    // Read as soon as Afficher returns: a message box has already asked for its own deletion,
    // which takes place only back in the event loop.
    const int32_t resultat = BoutonEnModalResult(dialogue->DernierBoutonClique());
    // The control must leave the box before the box is freed, or it would be deleted with it as a
    // child.
    AControle->setParent(parent);
    // Back in its parent the control fills it; the saved geometry serves only a control that had
    // no parent.
    AControle->setGeometry(parent ? parent->rect() : geometrie);
    if (parent) AControle->show();
    if (montre) delete dialogue;
    return resultat;
  }
  TNvCustomBoiteDeDialogue* dialogue = CreerBoite(AType, serie, ATitre, {}, skin, adaptateur);
  RemplirTextes(adaptateur, AType, AMessage, ATitre);
  const size_t enAttente = TNvCustomMessage::NombreMessagesEnAttente();
  const bool montre = dialogue->Afficher(aTraiter);
  // False with a longer queue means that the box is waiting: nobody has answered yet, so the
  // result is 0. For example, the count goes from 0 to 1. If the queue has not grown, the box was
  // shown and its last button can be read.
  if (!montre && TNvCustomMessage::NombreMessagesEnAttente() > enAttente) return 0;
  const int32_t resultat = BoutonEnModalResult(dialogue->DernierBoutonClique());
  // True means that the box leaves its deletion to the caller; a message box returns false.
  if (montre) delete dialogue;
  return resultat;
}

void AfficherMessageAvecDelaiParDefaut(const std::string& AMessage, const std::string& ATitre, uint32_t ADelai,
                                       TZyVMsgDlgType AType, TZyVMsgDlgButtons ABoutons, int32_t, bool aTraiter) {
  if (!ApplicationGraphique()) {
    JournaliserMessage(AType, ATitre, AMessage);
    return;
  }
  INCheckBox* adaptateur = nullptr;
  TNvCustomBoiteDeDialogue* boite =
      CreerBoite(AType, SerieBoutonsDeMasque(ABoutons), ATitre, {}, SkinDesMessages(), adaptateur);
  auto* delai = new TNvCustomDelai(boite);
  // The delay object has no Qt parent, so it is freed when the box is destroyed, whichever way
  // that happens.
  QObject::connect(boite, &QObject::destroyed, [delai] { delete delai; });
  // Set before Afficher, which may return only once the box is closed: the timer has to run during
  // its modal loop.
  if (ADelai != 0) delai->SetDelai(ADelai);
  RemplirTextes(adaptateur, AType, AMessage, ATitre);
  if (boite->Afficher(aTraiter)) delete boite;
}

// Installs the new hook and keeps the old one in a single step. Nested objects must be destroyed
// in reverse order to bring back the right hook.
TCrochetMessagesTemporaire::TCrochetMessagesTemporaire(TZyVMessage AImplementation)
    : FPrecedent(std::exchange(G_ZYVMessage(), std::move(AImplementation))) {}

// If the previous hook was empty, the next message installs the default again.
TCrochetMessagesTemporaire::~TCrochetMessagesTemporaire() { G_ZYVMessage() = std::move(FPrecedent); }

int32_t AfficherResultat(IResultat* AResultat, const std::string& ATitre, bool AIgnorerAnnulation) {
  // An ignored cancellation answers OK without showing anything. A null result passes this test
  // and is shown as information.
  if (AIgnorerAnnulation && AResultat && AResultat->GetEstAnnulation()) return mrOk;
  const bool erreur = AResultat && AResultat->GetEstUneErreur();
  return AfficherMessageSkinne(true, TexteResultatAvecDetail(AResultat), ATitre,
                               erreur ? TZyVMsgDlgType::MDTAlerte : TZyVMsgDlgType::MDTInformation,
                               {TZyVMsgDlgBtn::MDBOK}, nullptr, 0, 0, 0, true);
}

std::string TexteResultatAvecPrefixe(IResultat* AResultat, const std::string& APrefixe) {
  if (!AResultat) return APrefixe;
  std::string texte = APrefixe + AResultat->GetMessage();
  // Only the direct descendants are listed, one per line. With prefix "- ", message "A" and
  // descendants "B" and null, the text is "- A", "- B" and "- ", separated by line breaks.
  for (const IPtr<IResultat>& descendant : AResultat->Descendants())
    texte += "\r\n" + APrefixe + (descendant ? descendant->GetMessage() : std::string());
  return texte;
}

// --- seams ---

void TFenetresMessagesSkinnees::AfficherMessageSkinne(const std::string& ATitre, const std::string& AMessage,
                                                      TypeMessageOperateur AGenre) {
  if (AGenre != TypeMessageOperateur::Erreur) {
    // The qualified name is needed: inside this class the plain name would find the method itself.
    nv::AfficherMessageSkinne(
        true, AMessage, ATitre,
        AGenre == TypeMessageOperateur::Alerte ? TZyVMsgDlgType::MDTAlerte : TZyVMsgDlgType::MDTInformation,
        {TZyVMsgDlgBtn::MDBOK});
    return;
  }
  if (!ApplicationGraphique()) {
    // An error is written with the anomaly priority, unlike the other messages, which go through
    // JournaliserMessage as information.
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement("Application", PrioriteAnomalie, NomBoiteErreurStandard,
                                 ATitre.empty() ? AMessage : ATitre + " : " + AMessage, 1);
    return;
  }
  // Errors use a standard Qt box, so they pass through neither the message hook nor the queue.
  QMessageBox boite(QMessageBox::Critical, QString::fromStdString(ATitre), QString::fromStdString(AMessage),
                    QMessageBox::Ok);
  boite.setObjectName(NomBoiteErreurStandard);
  boite.exec();
}

void TFenetresMessagesSkinnees::AfficherFenetrePatience(const std::string& ACaption, const std::string& ATitre,
                                                        const std::vector<std::string>& ALignes) {
  if (!ApplicationGraphique()) {
    // Nobody to close a window: the lines go to the journal.
    for (const std::string& ligne : ALignes) JournaliserMessage(TZyVMsgDlgType::MDTInformation, ATitre, ligne);
    return;
  }
  std::unique_ptr<TFichePatience> fiche(
      CreerFichePatience(SkinDesMessages(), ACaption, ATitre, false, false, true, false));
  fiche->show();
  // Painted at once, because no event loop runs between here and the tracing of the lines.
  fiche->repaint();
  std::string texte;
  for (const std::string& ligne : ALignes) texte += ligne + "\r\n";
  fiche->Tracer(texte);
  fiche->TerminerTraitement();
  fiche->hide();
}

bool TFenetresMessagesSkinnees::DemanderConfirmationSkinnee(const std::string& ATitre, const std::string& AMessage) {
  // Exactly Cancel and OK, the one mask for which SerieBoutonsDeMasque keeps a real OK button. Any
  // answer other than OK counts as a refusal.
  return nv::AfficherMessageSkinne(true, AMessage, ATitre, TZyVMsgDlgType::MDTConfirmation,
                                   {TZyVMsgDlgBtn::MDBCancel, TZyVMsgDlgBtn::MDBOK}) == mrOk;
}

bool TFenetresMessagesSkinnees::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // Looks for this class's own interface first, then leaves the other identifiers to the base
  // class.
  return TrouverInterface<IFenetresMessages>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

bool TDialoguesOperateurSkinnes::ProposerRecuperation(const std::string& ANomBase, TDateTime ADateBase,
                                                      const std::string& ANomRecuperation,
                                                      TDateTime ADateRecuperation) {
  // One line per file, the database then its recovery copy, each followed by its short date in
  // brackets, so that the operator can compare them.
  const std::string texte = ANomBase + " (" + DateEnChaineCourte(ADateBase) + ")\r\n" + ANomRecuperation + " (" +
                            DateEnChaineCourte(ADateRecuperation) + ")";
  // Any answer other than Yes refuses the recovery.
  return AfficherMessageSkinne(true, texte, {}, TZyVMsgDlgType::MDTConfirmation,
                               {TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo}) == mrYes;
}

void TDialoguesOperateurSkinnes::AfficherInformation(const std::string& AMessage) {
  AfficherMessageSkinne(true, AMessage, {}, TZyVMsgDlgType::MDTInformation, {TZyVMsgDlgBtn::MDBOK});
}

bool TDialoguesOperateurSkinnes::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IDialoguesOperateur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

}  // namespace nv
