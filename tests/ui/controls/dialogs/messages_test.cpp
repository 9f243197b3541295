// Tests of the message boxes and their routines: the masks' buttons, the answers without showing and
// without an operator, the queue of stackable boxes (an information asked while a box is up waits and
// shows after it, a confirmation nests, aTraiter false queues), the delay on a given timer, the
// result texts, a hosted control given back, a swapped hook put back, and a confirmation asked by the
// application layer reaching a box through the adapter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/application_commune.h"
#include "app/application_norvane.h"
#include "core/erreur.h"
#include "core/support/journaux_espion.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;
using M = TZyVMsgDlgBtn;
using T = TZyVMsgDlgType;
using B = TNvBDBouton;

namespace NV_FICHIER {

// Captions come out in the order of the enumeration, not in that of the mask or of the screen.
// Value 0 is skipped, and a button the box lacks gives a null pointer and no entry.
std::vector<std::string> Legendes(TNvCustomBoiteDeDialogue& ABoite) {
  std::vector<std::string> legendes;
  for (size_t i = 1; i < NombreBDBoutons; ++i)
    if (TNvbsSkinButton* bouton = ABoite.Bouton(static_cast<B>(i))) legendes.push_back(bouton->Caption());
  return legendes;
}

// Acts on each modal box as it comes up, in turn; records the captions of each box's buttons and the
// message of its frame.
class TScenario {
 public:
  using TAction = std::function<void(TNvCustomBoiteDeDialogue&)>;
  // Must be built before the call that shows a box: that call blocks, and the timer started here
  // is what acts on the box from within its event loop.
  explicit TScenario(std::vector<TAction> AActions) : FActions(std::move(AActions)) {
    QObject::connect(&FMinuterie, &QTimer::timeout, [this] { Avancer(); });
    FMinuterie.start(5);
  }
  // Boutons and Textes grow together, so the same index in both describes the same box.
  std::vector<std::vector<std::string>> Boutons;
  std::vector<std::string> Textes;
  // An action counts as soon as it begins, because the rank moves on before it runs.
  size_t Faites() const { return FRang; }

 private:
  void Avancer() {
    // varies: any modal window may be up
    auto* boite = dynamic_cast<TNvCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
    // The timer ticks many times while one box is up, so the box last handled is skipped. Once the
    // actions are used up, further boxes are left alone, which lets an older scenario stay alive
    // beside a newer one.
    if (!boite || boite == FDerniere || FRang >= FActions.size() || !boite->isVisible()) return;
    FDerniere = boite;
    Boutons.push_back(Legendes(*boite));
    // varies: a box hosts the message frame or a plain one
    auto* cadre = dynamic_cast<TFrameNCheckBox*>(boite->Cadre());
    // A box with another kind of frame still adds an empty text, to keep the two lists aligned.
    Textes.push_back(cadre ? cadre->TexteMessage() : std::string());
    FActions[FRang++](*boite);
  }
  std::vector<TAction> FActions;
  size_t FRang = 0;
  // A QPointer goes null when its box is destroyed, so a later box created at the same address is
  // not taken for the one already handled.
  QPointer<TNvCustomBoiteDeDialogue> FDerniere;
  // Declared last and so destroyed first: no tick can reach members that are already gone.
  QTimer FMinuterie;
};

// The box must have this button; the result of the lookup is used without a test.
void Cliquer(TNvCustomBoiteDeDialogue& ABoite, B ABouton) { ABoite.Bouton(ABouton)->click(); }

class Messages : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
  // Objects handed to deleteLater are destroyed here, rather than lingering until an event loop of
  // a later test.
  void TearDown() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST(MasquesDeBoutons, SerieEtReponseSansOperateur) {
  // OK alone becomes the close button; beside Cancel it stays OK, and beside Retry it is the close
  // button again. Help yields no button at all.
  EXPECT_EQ(SerieBoutonsDeMasque({M::MDBOK}), (TNvBDBoutons{B::NvBFermer}));
  EXPECT_EQ(SerieBoutonsDeMasque({M::MDBCancel, M::MDBOK}), (TNvBDBoutons{B::NvBCancel, B::NvBOK}));
  EXPECT_EQ(SerieBoutonsDeMasque({M::MDBOK, M::MDBRetry}), (TNvBDBoutons{B::NvBRetry, B::NvBFermer}));
  EXPECT_TRUE(SerieBoutonsDeMasque({M::MDBHelp}).EstVide());
  EXPECT_EQ(SerieBoutonsDeMasque({M::MDBYesToAll, M::MDBNoToAll}), (TNvBDBoutons{B::NvBYesToAll, B::NvBNoToAll}));
  // The answer leans to refusal: Cancel (2) comes before No, No to all (9) before No (7). Without
  // any refusing button, or with an empty mask, it is 1.
  const std::vector<std::pair<TZyVMsgDlgButtons, int32_t>> sansOperateur{{{M::MDBYes, M::MDBNo, M::MDBCancel}, 2},
                                                                         {{M::MDBYes, M::MDBNoToAll, M::MDBNo}, 9},
                                                                         {{M::MDBYes, M::MDBNo}, 7},
                                                                         {{M::MDBOK}, 1},
                                                                         {{M::MDBCancel, M::MDBOK}, 2},
                                                                         {{}, 1}};
  for (const auto& [masque, reponse] : sansOperateur) EXPECT_EQ(ReponseSansOperateur(masque), reponse);
}

TEST(MasquesDeBoutons, SansOperateurLaBoiteVaAuxJournaux) {
  // The spy has to be in place before the two calls, since it gathers what they log.
  TJournauxEspionEnregistre journaux;
  EXPECT_EQ(RepondreSansOperateur(T::MDTConfirmation, "Question", "Sûr ?", {M::MDBYes, M::MDBNo, M::MDBCancel}), 2);
  // With an empty title the logged text is the message alone, without the " : " that joins title
  // and message in the previous case.
  EXPECT_EQ(RepondreSansOperateur(T::MDTInformation, "", "Fait.", {M::MDBOK}), 1);
  EXPECT_EQ(
      journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Description, &TEvenementEspion::Detail}),
      (std::vector<std::string>{"Application|MDTConfirmation|Question : Sûr ?", "Application|MDTInformation|Fait."}));
}

TEST_F(Messages, ImagesDuTitreEtTitresDesFenetres) {
  for (EnumFamilleMessage famille :
       {EnumFamilleMessage::Information, EnumFamilleMessage::Confirmation, EnumFamilleMessage::Assistant}) {
    TNvMessage boite(famille, {B::NvBYes, B::NvBNo}, "Conseil", ClasseCadre<TFrameNCheckBox>(), nullptr);
    EXPECT_NE(boite.Titre()->Image(), nullptr) << static_cast<int>(famille);
  }
  TNvMessage information(EnumFamilleMessage::Information, {}, "", ClasseCadre<TFrameNCheckBox>(), nullptr);
  // rfind with position 0 tests a prefix, so whatever follows "Information" in the window's title
  // is left free.
  EXPECT_EQ(information.windowTitle().toStdString().rfind("Information", 0), 0u);
  // An empty set of buttons still gives the information a way out: the close button is added.
  EXPECT_EQ(information.Boutons(), (TNvBDBoutons{B::NvBFermer}));
  EXPECT_FALSE(information.Titre()->BoutonFermer()) << "the framed information keeps its close button hidden";
  TNvMessage conseil(EnumFamilleMessage::Assistant, {}, "Conseil", ClasseCadre<TFrameNCheckBox>(), nullptr);
  EXPECT_EQ(conseil.Titre()->Caption(), "Conseil");
  EXPECT_TRUE(conseil.Titre()->BoutonFermer());
}

TEST_F(Messages, SansAfficher) {
  EXPECT_EQ(AfficherMessageSkinne(false, "m", "t", T::MDTAide, {M::MDBOK}), 1);
  EXPECT_EQ(AfficherMessageSkinne(false, "m", "t", T::MDTInformation, {M::MDBOK}), 1);
  EXPECT_EQ(AfficherMessageSkinne(false, "m", "t", T::MDTConfirmation, {M::MDBYes, M::MDBNo}), 6);
  // With showing turned off, the type decides and not the mask: the alert offers OK alone and yet
  // answers 6, while an information with the same mask answers 1.
  EXPECT_EQ(AfficherMessageSkinne(false, "m", "t", T::MDTAlerte, {M::MDBOK}), 6);
  EXPECT_EQ(TNvCustomMessage::NombreMessagesAffiches(), 0);
}

TEST_F(Messages, BoutonsDesMasquesAffiches) {
  // One action for each call below, in the same order. The last box has a Help mask and therefore
  // no button, so Escape is what closes it, with the answer 1.
  TScenario scenario({[](TNvCustomBoiteDeDialogue& ABoite) { Cliquer(ABoite, B::NvBFermer); },
                      [](TNvCustomBoiteDeDialogue& ABoite) { Cliquer(ABoite, B::NvBCancel); },
                      [](TNvCustomBoiteDeDialogue& ABoite) { Cliquer(ABoite, B::NvBRetry); },
                      [](TNvCustomBoiteDeDialogue& ABoite) { QTest::keyClick(&ABoite, Qt::Key_Escape); }});
  EXPECT_EQ(AfficherMessageSkinne(true, "Fait.", "Titre", T::MDTInformation, {M::MDBOK}), 1);
  EXPECT_EQ(AfficherMessageSkinne(true, "Sûr ?", "", T::MDTConfirmation, {M::MDBCancel, M::MDBOK}), 2);
  EXPECT_EQ(AfficherMessageSkinne(true, "Encore ?", "", T::MDTConseil, {M::MDBOK, M::MDBRetry}), 4);
  EXPECT_EQ(AfficherMessageSkinne(true, "Aide", "", T::MDTInterne, {M::MDBHelp}), 1);
  EXPECT_EQ(scenario.Boutons, (std::vector<std::vector<std::string>>{
                                  {"&Fermer"}, {"&Annuler", "&Valider"}, {"&Réessayer", "&Fermer"}, {}}));
  EXPECT_EQ(scenario.Textes[0], "Fait.");
}

TEST_F(Messages, FileDesInformations) {
  // -1 is no expected answer, so a call that never ran cannot pass for one that did.
  int32_t pendant = -1, confirmation = -1;
  TScenario scenario({[&](TNvCustomBoiteDeDialogue& ABoite) {
                        // An information asked while a box is up waits; a confirmation nests.
                        pendant = AfficherMessageSkinne(true, "Deuxième", "", T::MDTInformation, {M::MDBOK});
                        // The call above has already returned, with 0, while the first box is
                        // still up: the information went to the queue instead of blocking.
                        EXPECT_EQ(TNvCustomMessage::NombreMessagesEnAttente(), 1u);
                        // The click is put off to a later turn of the loop, after the scenario's
                        // own timer slot has returned. With the box as context, the click is
                        // dropped if the box is gone.
                        QTimer::singleShot(0, &ABoite, [&ABoite] { Cliquer(ABoite, B::NvBFermer); });
                      },
                      [](TNvCustomBoiteDeDialogue& ABoite) { Cliquer(ABoite, B::NvBFermer); }});
  EXPECT_EQ(AfficherMessageSkinne(true, "Premier", "", T::MDTInformation, {M::MDBOK}), 1);
  EXPECT_EQ(pendant, 0);
  EXPECT_EQ(scenario.Textes, (std::vector<std::string>{"Premier", "Deuxième"})) << "the queued one after the first";
  EXPECT_EQ(TNvCustomMessage::NombreMessagesEnAttente(), 0u);

  // The first scenario still ticks, but its actions are used up, so the boxes below belong to this
  // one.
  TScenario imbrique(
      {[&](TNvCustomBoiteDeDialogue& ABoite) {
         // Opening the confirmation from a zero timer lets the scenario's slot return first, so
         // its timer can fire again inside the nested loop and answer the second box.
         QTimer::singleShot(0, &ABoite, [&] {
           confirmation = AfficherMessageSkinne(true, "Sûr ?", "", T::MDTConfirmation, {M::MDBYes, M::MDBNo});
           // Reached once the confirmation has been answered; the inner box therefore closes
           // before the outer one.
           Cliquer(ABoite, B::NvBFermer);
         });
       },
       [](TNvCustomBoiteDeDialogue& ABoite) {
         EXPECT_EQ(TNvCustomMessage::NombreMessagesAffiches(), 2);
         Cliquer(ABoite, B::NvBYes);
       }});
  EXPECT_EQ(AfficherMessageSkinne(true, "Info", "", T::MDTInformation, {M::MDBOK}), 1);
  EXPECT_EQ(confirmation, 6);

  // No box is up here, yet the call returns 0 at once and leaves its message waiting for
  // AfficherLesMessages.
  EXPECT_EQ(AfficherMessageSkinne(true, "Plus tard", "", T::MDTInformation, {M::MDBOK}, nullptr, 0, 0, 0, false), 0);
  EXPECT_EQ(TNvCustomMessage::NombreMessagesEnAttente(), 1u) << "aTraiter false queues";
  // Ready before the queue is shown, because the box it opens needs someone to close it. Emptying
  // the queue also leaves nothing waiting for the next test.
  TScenario plusTard({[](TNvCustomBoiteDeDialogue& ABoite) { Cliquer(ABoite, B::NvBFermer); }});
  TNvCustomMessage::AfficherLesMessages();
  EXPECT_EQ(plusTard.Textes, (std::vector<std::string>{"Plus tard"}));
}

TEST_F(Messages, DelaiSurUneMinuterieDonnee) {
  TNvSkinBoiteDeDialogueNCheckBox boite({B::NvBOK}, "", nullptr);
  QTimer minuterie;
  // Declared after the box and the timer it was given, so it is destroyed before both.
  TNvCustomDelai delai(&boite, &minuterie);
  delai.SetDelai(2500);
  EXPECT_EQ(delai.Delai(), 2500u);
  EXPECT_TRUE(minuterie.isActive());
  // The 2500 ms delay is cut to 1 ms once the box's loop runs, so the test checks the closing
  // without the wait.
  QTimer::singleShot(0, &boite, [&minuterie] { minuterie.start(1); });
  // Two results differ here: exec() returns 0 because no button was clicked, while result() holds
  // 1.
  EXPECT_EQ(boite.exec(), 0) << "closed by the delay: no button";
  EXPECT_EQ(boite.result(), 1);
  EXPECT_EQ(boite.DernierBoutonClique(), B::NvBAucun);
  delai.SetDelai(0);
  EXPECT_FALSE(minuterie.isActive());
}

TEST_F(Messages, LaRoutineAvecDelaiFermeSaBoite) {
  QTimer garde;
  bool ouverte = false;
  // The routine creates its box itself, so this repeating timer looks for the active modal window
  // to learn that a box did open.
  QObject::connect(&garde, &QTimer::timeout, [&ouverte] {
    if (auto* boite = QApplication::activeModalWidget()) {
      ouverte = true;
      // Only a box left open past its delay is closed here.
      QTimer::singleShot(3000, boite, [boite] { boite->close(); });
    }
  });
  garde.start(5);
  QElapsedTimer chrono;
  chrono.start();
  AfficherMessageAvecDelai("Sauvegarde faite.", "Sauvegarde", 50, T::MDTInformation, {M::MDBOK});
  EXPECT_TRUE(ouverte);
  // The limit lies between the 50 ms delay and the 3000 ms fallback, so a box closed by the
  // fallback fails the test.
  EXPECT_LT(chrono.elapsed(), 2000) << "closed by its delay";
}

TEST_F(Messages, TextesDesResultats) {
  // With no errors added to it, the result is its own message, without the "Détail" heading.
  IPtr<IErreur> seule = NouvelleErreur("Échec");
  EXPECT_EQ(TexteResultatAvecDetail(seule.get()), "Échec");
  IPtr<IErreur> erreur = NouvelleErreur("Échec");
  erreur->Add(NouvelleErreur("Un"));
  // The empty error tells the two formats apart: the detailed text leaves it out, while the
  // prefixed text keeps a line for it holding just the prefix.
  erreur->Add(NouvelleErreur(""));
  erreur->Add(NouvelleErreur("Deux"));
  EXPECT_EQ(TexteResultatAvecDetail(erreur.get()), "Échec\r\n\r\nDétail :\r\n\r\nUn\r\n\r\nDeux");
  EXPECT_EQ(TexteResultatAvecPrefixe(erreur.get(), "- "), "- Échec\r\n- Un\r\n- \r\n- Deux");
}

TEST_F(Messages, ControleHebergeRendu) {
  QWidget parent;
  parent.resize(200, 120);
  auto* controle = new QWidget(&parent);
  controle->resize(150, 80);
  QWidget* fenetrePendant = nullptr;
  TScenario scenario({[&](TNvCustomBoiteDeDialogue& ABoite) {
    fenetrePendant = controle->window();
    // The box takes its inner width from the hosted control: 150, not the 200 of the parent.
    EXPECT_EQ(ABoite.ClientWidthInterieur(), 150);
    Cliquer(ABoite, B::NvBFermer);
  }});
  EXPECT_EQ(AfficherMessageSkinne(true, "", "", T::MDTInformation, {M::MDBOK}, controle), 1);
  // Needed before the next check: had the action not run, fenetrePendant would still be null and
  // would differ from the parent for no good reason.
  ASSERT_EQ(scenario.Faites(), 1u);
  EXPECT_NE(fenetrePendant, &parent);
  EXPECT_EQ(controle->parentWidget(), &parent);
  // The control started at 150 x 80 but comes back at the parent's full 200 x 120.
  EXPECT_EQ(controle->geometry(), parent.rect()) << "still filling its parent";
}

// The exception to the queue: an information that hosts a control is shown nested over the box
// already up, where a plain one would wait and return 0.
TEST_F(Messages, UneInformationQuiHebergeUnControleNAttendPas) {
  QWidget parent;
  auto* controle = new QWidget(&parent);
  controle->resize(150, 80);
  int32_t hebergee = -1;
  TScenario scenario({[&](TNvCustomBoiteDeDialogue& ABoite) {
                        QTimer::singleShot(0, &ABoite, [&] {
                          // Blocks until the nested box is closed, so the answer is 1 and the
                          // outer box is clicked afterwards.
                          hebergee = AfficherMessageSkinne(true, "", "", T::MDTInformation, {M::MDBOK}, controle);
                          Cliquer(ABoite, B::NvBFermer);
                        });
                      },
                      [&](TNvCustomBoiteDeDialogue& ABoite) {
                        EXPECT_EQ(controle->window(), &ABoite) << "shown at once, nested";
                        Cliquer(ABoite, B::NvBFermer);
                      }});
  EXPECT_EQ(AfficherMessageSkinne(true, "Premier", "", T::MDTInformation, {M::MDBOK}), 1);
  EXPECT_EQ(hebergee, 1);
  EXPECT_EQ(TNvCustomMessage::NombreMessagesEnAttente(), 0u);
  EXPECT_EQ(controle->parentWidget(), &parent);
}

TEST_F(Messages, CrochetRemplaceRemis) {
  int appels = 0;
  {
    // The hook holds for this block; leaving it puts the former one back.
    TCrochetMessagesTemporaire crochet([&appels](bool, const std::string&, const std::string&, T, TZyVMsgDlgButtons,
                                                 QWidget*, int32_t, int32_t, int32_t, bool) {
      ++appels;
      return 7;
    });
    // Showing is requested, but the hook answers in place of a box, so no scenario is needed to
    // close anything.
    EXPECT_EQ(AfficherMessageSkinne(true, "m", "t", T::MDTConfirmation, {M::MDBYes, M::MDBNo}), 7);
  }
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(AfficherMessageSkinne(false, "m", "t", T::MDTConfirmation, {M::MDBYes, M::MDBNo}), 6)
      << "the default is back";
}

TEST_F(Messages, ConfirmationDeLApplicationParLAdaptateur) {
  UniqueObjet<TApplicationCommuneNorvane> application(
      Creer<TApplicationCommuneNorvane>(std::vector<std::string>{"/chemin/essai"}));
  IPtr<IFenetresMessages> fenetres(Creer<TFenetresMessagesSkinnees>());
  application->SetFenetresMessages(fenetres.get());
  // The confirmation routine takes no application argument, so the instance must be registered,
  // with its message windows set, before the calls.
  TInstanceApplicationNorvane::Enregistrer(application.get());
  TScenario scenario({[](TNvCustomBoiteDeDialogue& ABoite) { Cliquer(ABoite, B::NvBOK); },
                      [](TNvCustomBoiteDeDialogue& ABoite) { Cliquer(ABoite, B::NvBCancel); }});
  EXPECT_TRUE(DemanderConfirmationOperateur("Question", "Continuer ?"));
  EXPECT_FALSE(DemanderConfirmationOperateur("Question", "Vraiment ?"));
  // Unregistered while the local application still exists, so the registration does not outlast
  // it.
  TInstanceApplicationNorvane::Oublier();
  EXPECT_EQ(scenario.Textes, (std::vector<std::string>{"Continuer ?", "Vraiment ?"}));
  // The adapter asks for Cancel and OK: OK makes the confirmation true and Cancel makes it false.
  EXPECT_EQ(scenario.Boutons[0], (std::vector<std::string>{"&Annuler", "&Valider"}));
}

TEST_F(Messages, LesGenresDesMessagesDeLApplicationParLAdaptateur) {
  UniqueObjet<TApplicationCommuneNorvane> application(
      Creer<TApplicationCommuneNorvane>(std::vector<std::string>{"/chemin/essai"}));
  IPtr<IFenetresMessages> fenetres(Creer<TFenetresMessagesSkinnees>());
  application->SetFenetresMessages(fenetres.get());
  TInstanceApplicationNorvane::Enregistrer(application.get());
  std::vector<std::string> vus;
  {
    // The information and the alert: skinned boxes of their kind.
    TCrochetMessagesTemporaire crochet([&vus](bool, const std::string& AMessage, const std::string&, T AType,
                                              TZyVMsgDlgButtons ABoutons, QWidget*, int32_t, int32_t, int32_t, bool) {
      // Each entry joins the type, the message and a mark for a mask of exactly OK, so one
      // comparison at the end covers the routing, the text and the buttons.
      vus.push_back(std::string(NomTypeMessage(AType)) + "|" + AMessage +
                    (ABoutons == TZyVMsgDlgButtons{M::MDBOK} ? "|OK" : ""));
      return 1;
    });
    // Without a third argument the message is an information.
    AfficherMessageOperateur("", "Fait.");
    AfficherMessageOperateur("", "Refusé.", TypeMessageOperateur::Alerte);
    // The error: the standard error box, outside the skinned hook.
    QTimer::singleShot(0, [&vus] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // A missing or different box leaves an entry that makes the final comparison fail, instead
      // of a null pointer being used.
      if (!boite) return vus.push_back("pas de boîte standard");
      vus.push_back(boite->objectName().toStdString() + "|" + boite->text().toStdString() +
                    (boite->icon() == QMessageBox::Critical ? "|critique" : "") +
                    (boite->standardButtons() == QMessageBox::Ok ? "|OK" : ""));
      boite->accept();
    });
    AfficherMessageOperateur("Titre", "Impossible.", TypeMessageOperateur::Erreur);
  }
  TInstanceApplicationNorvane::Oublier();
  EXPECT_EQ(vus, (std::vector<std::string>{"MDTInformation|Fait.|OK", "MDTAlerte|Refusé.|OK",
                                           std::string(NomBoiteErreurStandard) + "|Impossible.|critique|OK"}));
}

TEST_F(Messages, DialoguesDuNoyauParLAdaptateur) {
  // The dialogs are a global setting: the previous ones are kept here and put back once both boxes
  // have been answered.
  IPtr<IDialoguesOperateur> precedents = DefinirDialoguesOperateur(Creer<TDialoguesOperateurSkinnes>());
  TScenario scenario({[](TNvCustomBoiteDeDialogue& ABoite) { Cliquer(ABoite, B::NvBFermer); },
                      [](TNvCustomBoiteDeDialogue& ABoite) { Cliquer(ABoite, B::NvBYes); }});
  GetDialoguesOperateur()->AfficherInformation("Base verrouillée");
  // The recovery proposal offers Yes and No, and the click on Yes makes it return true.
  EXPECT_TRUE(GetDialoguesOperateur()->ProposerRecuperation("base.zyv", 45000, "base.~zyv", 45001));
  DefinirDialoguesOperateur(precedents.get());
  // Stops the test here if a box is missing, before the lists are indexed.
  ASSERT_EQ(scenario.Textes.size(), 2u);
  EXPECT_EQ(scenario.Textes[0], "Base verrouillée");
  EXPECT_EQ(scenario.Boutons[1], (std::vector<std::string>{"&Oui", "&Non"}));
}

}  // namespace NV_FICHIER
