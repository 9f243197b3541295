// The password check dialog: tries (0 or less allow one; three tries, two wrong then right; three
// wrong, three messages), cancel at once, the automatic first try that shows nothing, the field's
// initial text, case ignored, the caption; the supervisor's prompt made with it; the form
// offscreen with a screenshot; nothing typed in a message.
#include "ui/server/dlg_verification_mdp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chaines.h"
#include "ui/server/support/fenetres_essai.h"

#include <QKeyEvent>

namespace nv::test {
namespace NV_FICHIER {

// What the operator does each time the dialog is shown: a text and OK, or a cancel ("" with OK false).
struct TGeste {
  std::string Texte;
  bool Ok = true;
};

struct TScenario {
  std::vector<TGeste> Gestes;
  std::vector<std::string> Messages;
  std::vector<std::string> Verifies;
  std::vector<std::string> ChampsInitiaux;
  std::string Titre;
  size_t Affichages = 0;

  bool Jouer(const std::string& ATitre, int32_t AEssais, bool AAuto = false, const std::string& AInitial = {}) {
    const TVerificateurMotDePasse verifier = [this](const std::string& ASaisie) {
      Verifies.push_back(ASaisie);
      return ASaisie == "SECRET";
    };
    return TDlgVerificationMDP::SaisieEtVerifie(
        ATitre, verifier, "SPR", AEssais, AAuto, AInitial,
        [this](TDlgVerificationMDP& ADlg) {
          Titre = ADlg.windowTitle().toStdString();
          ChampsInitiaux.push_back(ADlg.EditMotDePasse->text().toStdString());
          EXPECT_EQ(ADlg.PUserName->text(), "SPR");
          EXPECT_FALSE(ADlg.PUserName->isEnabled());
          if (Affichages >= Gestes.size()) return false;
          const TGeste& g = Gestes[Affichages++];
          ADlg.EditMotDePasse->setText(QString::fromStdString(g.Texte));
          return g.Ok;
        },
        [this](const std::string& AMessage, int32_t ADelai) {
          Messages.push_back(AMessage + " " + std::to_string(ADelai));
        });
  }
};

const std::string Incorrect = "Mot de passe incorrect! 2500";

TEST(DlgVerificationMDP, Essais) {
  AssurerApplicationQt();
  struct Cas {
    const char* Nom;
    int32_t Essais;
    std::vector<TGeste> Gestes;
    bool Attendu;
    size_t Affichages;
    size_t Messages;
  };
  const std::vector<Cas> cas = {
      {"0 essai en permet un, faux", 0, {{"FAUX"}, {"SECRET"}}, false, 1, 1},
      {"-3 essais en permettent un, juste", -3, {{"SECRET"}}, true, 1, 0},
      {"deux faux puis le bon", 3, {{"UN"}, {"DEUX"}, {"SECRET"}}, true, 3, 2},
      {"trois faux", 3, {{"UN"}, {"DEUX"}, {"TROIS"}, {"SECRET"}}, false, 3, 3},
      {"annulé d'emblée", 3, {{"SECRET", false}}, false, 1, 0},
      {"annulé après un faux", 3, {{"UN"}, {"", false}}, false, 2, 1},
      {"la casse ne compte pas", 1, {{"secret"}}, true, 1, 0},
  };
  for (const Cas& c : cas) {
    TScenario s;
    s.Gestes = c.Gestes;
    EXPECT_EQ(s.Jouer("Titre", c.Essais), c.Attendu) << c.Nom;
    EXPECT_EQ(s.Affichages, c.Affichages) << c.Nom;
    EXPECT_EQ(s.Messages, std::vector<std::string>(c.Messages, Incorrect)) << c.Nom;
    // The field is emptied after each try.
    for (size_t i = 1; i < s.ChampsInitiaux.size(); ++i) EXPECT_EQ(s.ChampsInitiaux[i], "") << c.Nom;
    // The checker sees upper case only.
    for (const std::string& v : s.Verifies) EXPECT_EQ(v, MajusculesLocale(v)) << c.Nom;
  }
}

TEST(DlgVerificationMDP, EssaiInitialAutomatique) {
  AssurerApplicationQt();
  {
    TScenario s;
    EXPECT_TRUE(s.Jouer("T", 3, true, "secret"));
    EXPECT_EQ(s.ChampsInitiaux.size(), 0U) << "a right first try shows nothing";
    EXPECT_TRUE(s.Messages.empty());
  }
  {
    // A wrong initial text opens the dialog with it, upper-cased.
    TScenario s;
    s.Gestes = {{"SECRET"}};
    EXPECT_TRUE(s.Jouer("T", 3, true, "autre"));
    ASSERT_EQ(s.ChampsInitiaux.size(), 1U);
    EXPECT_EQ(s.ChampsInitiaux[0], "AUTRE");
  }
  {
    // Without the automatic try, a right initial text still waits for OK.
    TScenario s;
    EXPECT_FALSE(s.Jouer("T", 3, false, "SECRET"));
    ASSERT_EQ(s.ChampsInitiaux.size(), 1U);
    EXPECT_EQ(s.ChampsInitiaux[0], "SECRET");
  }
}

TEST(DlgVerificationMDP, TitreParDefaut) {
  AssurerApplicationQt();
  TScenario s;
  s.Jouer("", 1);
  EXPECT_EQ(s.Titre, "Identification");
  s.Jouer("Déverrouillage", 1);
  EXPECT_EQ(s.Titre, "Déverrouillage");
}

TEST(DlgVerificationMDP, FormeHorsEcranEtCapture) {
  AssurerApplicationQt();
  TDlgVerificationMDP dlg;
  dlg.setWindowTitle("Identification");
  dlg.PUserName->setText("SPR");
  dlg.show();
  EXPECT_EQ(dlg.Label1->text(), "Mot de passe :");
  EXPECT_EQ(dlg.LUserName->text(), "Identifiant de connexion :");
  EXPECT_EQ(dlg.OKBtn->text(), "Valider");
  EXPECT_EQ(dlg.CancelBtn->text(), "Annuler");
  EXPECT_EQ(dlg.EditMotDePasse->echoMode(), QLineEdit::Password);
  // Typed text becomes upper case; Enter moves to OK without closing.
  dlg.EditMotDePasse->setFocus();
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(dlg.EditMotDePasse, &a);
  EXPECT_EQ(dlg.EditMotDePasse->text(), "A");
  QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(dlg.EditMotDePasse, &entree);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_TRUE(dlg.grab().save("/tmp/dlg_verification_mdp.png"));
  dlg.OKBtn->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(DlgVerificationMDP, InviteDuSuperviseur) {
  AssurerApplicationQt();
  // The prompt the application's user base is given: the title, the login, the checker, the tries.
  struct Cas {
    std::vector<std::string> Gestes;
    bool Attendu;
    size_t Affichages;
  };
  for (const Cas& c : {Cas{{"FAUX", "maitre"}, true, 2}, Cas{{"UN", "DEUX", "TROIS", "MAITRE"}, false, 3}}) {
    size_t affichages = 0;
    std::vector<std::string> messages;
    std::string titre, login;
    const TSaisieMotDePasseSuperviseur saisie = SaisieMotDePasseSuperviseurDialogue(
        [&](TDlgVerificationMDP& ADlg) {
          titre = ADlg.windowTitle().toStdString();
          login = ADlg.PUserName->text().toStdString();
          if (affichages >= c.Gestes.size()) return false;
          ADlg.EditMotDePasse->setText(QString::fromStdString(c.Gestes[affichages++]));
          return true;
        },
        [&](const std::string& AMessage, int32_t) { messages.push_back(AMessage); });
    const auto verifier = [](const std::string& ASaisie) { return ASaisie == "MAITRE"; };
    EXPECT_EQ(saisie("Déverrouillage", "SPR", verifier, 3), c.Attendu);
    EXPECT_EQ(affichages, c.Affichages);
    EXPECT_EQ(titre, "Déverrouillage");
    EXPECT_EQ(login, "SPR");
    EXPECT_EQ(messages.size(), c.Affichages - (c.Attendu ? 1 : 0));
    for (const std::string& m : messages) EXPECT_EQ(m, "Mot de passe incorrect!") << "nothing typed in a message";
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
