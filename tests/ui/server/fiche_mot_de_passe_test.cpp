// The password window on the offscreen platform: OK enabled from 8 characters for a user and from 6
// for a teacher, Enter in the new password checking the length; OK refusing a wrong current
// password, a differing or missing confirmation, closing without change on an unchanged password and
// otherwise changing it (a failed or raising call keeps the window open); a locked password, no
// user, an unknown teacher give no window; the first definition over a password already set asks for
// it; consultation passwords compared without case (1, 2, -1, 0 without any); a new login from its
// fifth character; the base made current only for the call; the form's texts; nothing typed in a
// message; a new password too long for its stored form refused, never cut.
#include "ui/server/fiche_mot_de_passe.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"
#include "ui/server/support/fenetres_essai.h"

#include <QApplication>
#include <QKeyEvent>

namespace nv::test {
namespace NV_FICHIER {

// Enter pressed in an edit (through the window's filters, as typed).
void Entree(QWidget* AEdit) {
  // Sent synchronously, so the window has reacted when the function returns. sendEvent does not
  // take ownership of the event, which may therefore live on the stack.
  QKeyEvent evenement(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(AEdit, &evenement);
}

// Services held in memory. The tests set the public fields in plain text, the questions encode
// them at each call, and the three modifying calls write what they received, decoded, into Appels.
// An empty Appels therefore means that the window asked for no change.
class TServicesEssai : public IServicesMotDePasse {
 public:
  uint32_t RangBaseCourante() override { return Rang; }
  // Keeps every rank set and not just the last, since a switch to base 2 and back to 1 ends on the
  // same Rang as no switch at all.
  void SetRangBaseCourante(uint32_t ARang) override {
    Rang = ARang;
    RangsVus.push_back(ARang);
  }
  // Without a user the answer is nullopt, which the window must take as nobody connected.
  std::optional<TypeUtilisateurMotDePasse> UtilisateurConnecte() override {
    if (!Utilisateur) return std::nullopt;
    TypeUtilisateurMotDePasse u;
    u.Login = LoginCrypteDe(Utilisateur->Login);
    u.MotDePasse = MotDePasseCrypteDe(Utilisateur->MotDePasse);
    u.MDPModifiable = Utilisateur->Modifiable;
    u.EstSuperUtilisateur = Utilisateur->Super;
    return u;
  }
  bool IdentifiantsProfesseur(uint32_t AIBase, uint32_t ANumero, TypeMotDePasseCrypte& AMotDePasse,
                              TypeLoginCrypte& ALogin) override {
    // Checked before the map is read: operator[] would otherwise create an empty teacher for an
    // unknown number. The two outputs are left untouched on false.
    if (!ProfesseurExiste(AIBase, ANumero)) return false;
    AMotDePasse = MotDePasseCrypteDe(Professeurs[ANumero].first);
    ALogin = LoginCrypteDe(Professeurs[ANumero].second);
    return true;
  }
  bool ProfesseurExiste(uint32_t AIBase, uint32_t ANumero) override {
    // A teacher exists in the loaded base alone, so number 7 is known in base 2 and unknown in
    // base 3. count() looks the number up without inserting it.
    return AIBase == BaseChargee && Professeurs.count(ANumero) != 0;
  }
  bool MotsDePasseConsultation(uint32_t AIBase, TypeMotDePasseCrypte& APremier,
                               TypeMotDePasseCrypte& ASecond) override {
    // A base that is not loaded answers false and leaves both outputs as they were.
    if (AIBase != BaseChargee) return false;
    // Stored with their case, as a base's properties keep them.
    ChaineBruteVersMotDePasseCrypte(APremier, Consult1);
    ChaineBruteVersMotDePasseCrypte(ASecond, Consult2);
    return true;
  }
  bool ModifierMotDePasseInternet(uint32_t AIBase, uint32_t ANumero, const TypeMotDePasseCrypte& AMotDePasse,
                                  bool AMasquer) override {
    // Written before the outcome is decided, so a call that fails or raises still leaves its line.
    // Teacher 7 of base 2 gives "professeur 2 7 ABCDEF masqué", the last word standing for a true
    // AMasquer.
    Appels.push_back("professeur " + std::to_string(AIBase) + " " + std::to_string(ANumero) + " " +
                     MotDePasseCrypteVersChaine(AMotDePasse) + (AMasquer ? " masqué" : ""));
    return Reussir();
  }
  bool ModifierLoginInternet(uint32_t AIBase, uint32_t ANumero, const std::string& ALogin) override {
    // The login arrives as a plain string, unlike the passwords, and is recorded as received.
    Appels.push_back("login " + std::to_string(AIBase) + " " + std::to_string(ANumero) + " " + ALogin);
    return Reussir();
  }
  bool ModifierMotDePasseUtilisateur(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                     bool AValeur) override {
    // The user is identified by login, with no base or number, and AValeur is spelled out so that
    // the tests can check it too.
    Appels.push_back("utilisateur " + LoginCrypteVersChaine(ALogin) + " " + MotDePasseCrypteVersChaine(AMotDePasse) +
                     (AValeur ? " true" : " false"));
    return Reussir();
  }

  // The defaults describe an ordinary user allowed to change the password, so {"DURAND",
  // "ANCIEN99"} is enough; the administrator's cases set all four.
  struct TUtilisateur {
    std::string Login, MotDePasse;
    bool Modifiable = true, Super = false;
  };
  // Three outcomes for a modifying call: it answers true, answers false, or throws.
  enum class TReponse { Reussit, Echoue, Leve };

  // The current base is 1 and the teacher's is 2, so that a window for the teacher has to switch
  // bases and switch back.
  uint32_t Rang = 1;
  std::vector<uint32_t> RangsVus;
  std::optional<TUtilisateur> Utilisateur = TUtilisateur{"DURAND", "ANCIEN99"};
  uint32_t BaseChargee = 2;
  // By number, the password first and then the login: teacher 7 types PROF01 and is shown as
  // DUPONT.
  std::map<uint32_t, std::pair<std::string, std::string>> Professeurs = {{7, {"PROF01", "DUPONT"}}};
  std::string Consult1, Consult2;
  TReponse Reponse = TReponse::Reussit;
  std::vector<std::string> Appels;

 private:
  // The one place where the three modifying calls get their outcome, so setting Reponse governs
  // them all.
  bool Reussir() {
    if (Reponse == TReponse::Leve) throw std::runtime_error("service indisponible");
    return Reponse == TReponse::Reussit;
  }
};

// Each key shown as itself, so that every message tells which key it is.
std::string CleEntreChevrons(const std::string& ACle) { return "<" + ACle + ">"; }

// A new fixture is built for each test, so changes to S or D do not pass from one test to the
// next; within a test they stay until cleared.
class FicheMotDePasse : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  // Installing the hook answers the previous one, which the destructor puts back, so that tests
  // run later in the same process find their own texts again.
  FicheMotDePasse() : FTraduction(InstallerHookTexteTraduit(&CleEntreChevrons)) {}
  ~FicheMotDePasse() override { InstallerHookTexteTraduit(FTraduction); }
  THookTexteTraduit FTraduction;
  TChiffrementTestInstalle Chiffrement;
  TDialoguesEspionEnregistres D;
  TServicesEssai S;
};

// What an execution typed and what the window showed.
struct TSaisies {
  // Filled by position in the tests: current password, new one, confirmation, login. An empty
  // entry means that nothing is typed in that edit.
  std::string Actuel, Nouveau, Confirmation, Identifiant;
};

// Types the entries in the edits, clicks OK, and answers whether the window closed with OK.
TFicheMotDePasse::TExecution Taper(const TSaisies& ASaisies, bool* AOkActif = nullptr) {
  // The entries are copied into the function returned, which does not depend on the caller's
  // object. AOkActif is kept as a pointer, so what it points to must live until the window has
  // run.
  return [ASaisies, AOkActif](TFicheMotDePasse& AF) {
    if (!ASaisies.Actuel.empty()) AF.Password->setText(QString::fromStdString(ASaisies.Actuel));
    if (!ASaisies.Nouveau.empty()) AF.NewPassword->setText(QString::fromStdString(ASaisies.Nouveau));
    if (!ASaisies.Confirmation.empty()) AF.ConfirmPassword->setText(QString::fromStdString(ASaisies.Confirmation));
    if (!ASaisies.Identifiant.empty()) AF.NewIdentifiant->setText(QString::fromStdString(ASaisies.Identifiant));
    // Read between the typing and the click, as the state that decides whether the click counts.
    if (AOkActif) *AOkActif = AF.BtnOk->isEnabled();
    // A disabled button ignores click(). A password that is too short therefore leaves the result
    // at its initial 0, and the function answers false just as for a refusal.
    AF.BtnOk->click();
    return AF.result() == QDialog::Accepted;
  };
}

TEST_F(FicheMotDePasse, OkFromTheMinimumLengthSixForATeacherEightForAUser) {
  struct Cas {
    uint32_t Professeur;
    std::string Nouveau;
    bool OkActif;
  };
  // "abcdef" is refused for a user and accepted for teacher 7. "éèàùçôîâ" is 8 characters but 16
  // bytes in UTF-8: it passes here as "abcdefgh" does, and the characters are what the 8 refers
  // to.
  for (const Cas& c : {Cas{0, "abcdef", false}, Cas{0, "abcdefg", false}, Cas{0, "abcdefgh", true},
                       Cas{0, "éèàùçôîâ", true}, Cas{7, "abcde", false}, Cas{7, "abcdef", true}}) {
    SCOPED_TRACE(c.Nouveau + " " + std::to_string(c.Professeur));
    bool actif = false;
    S.Appels.clear();
    // Teacher 0 stands for the connected user; any other number is a teacher of the base given.
    // The confirmation repeats the new password, so length is the one thing that varies.
    const bool ok = TFicheMotDePasse::ChangerMotDePasse(
        S, false, c.Professeur, 2, Taper({c.Professeur ? "PROF01" : "ANCIEN99", c.Nouveau, c.Nouveau, {}}, &actif));
    EXPECT_EQ(actif, c.OkActif);
    EXPECT_EQ(ok, c.OkActif);
    EXPECT_EQ(S.Appels.size(), c.OkActif ? 1u : 0u);
  }
  ASSERT_FALSE(S.Appels.empty());
  // The calls are cleared at the start of each turn, so this is the last case's, with the password
  // in upper case.
  EXPECT_EQ(S.Appels.back(), "professeur 2 7 ABCDEF masqué");
  // Below the minimum OK is off and says nothing; the length message belongs to Enter, tested
  // next.
  EXPECT_TRUE(D->Messages.empty());
}

// The window is driven by hand and answers false at the end, so no password is sent whatever was
// typed.
TEST_F(FicheMotDePasse, EnterInTheNewPasswordChecksItsLength) {
  bool vu = false;
  TFicheMotDePasse::ChangerMotDePasse(S, false, 0, 1, [&](TFicheMotDePasse& AF) {
    vu = true;
    AF.show();
    AF.NewPassword->setText("court");
    // "court" has 5 characters where a user needs 8: Enter gives the length message and OK does
    // not become the default button.
    Entree(AF.NewPassword);
    EXPECT_FALSE(AF.BtnOk->isDefault());
    EXPECT_EQ(AF.result(), 0);  // Enter is not OK
    AF.NewPassword->setText("longueur8");
    // "longueur8" has 9 characters: OK becomes the default button and the focus moves on to the
    // confirmation.
    Entree(AF.NewPassword);
    EXPECT_TRUE(AF.BtnOk->isDefault());
    EXPECT_EQ(AF.focusWidget(), AF.ConfirmPassword);
    // Enter in the current password checks it.
    AF.Password->setText("faux");
    // "faux" is refused with a message, then "ancien99" matches the stored ANCIEN99 despite its
    // case and passes the focus to the new password.
    Entree(AF.Password);
    AF.Password->setText("ancien99");
    Entree(AF.Password);
    EXPECT_EQ(AF.focusWidget(), AF.NewPassword);
    return false;
  });
  EXPECT_TRUE(vu);
  // Two of the four Enter presses gave a message, the short password and the wrong one; the two
  // accepted ones were silent.
  ASSERT_EQ(D->Messages.size(), 2u);
  // The hook shows each key between chevrons, so the text proves which two keys surround the
  // number 8.
  EXPECT_EQ(D->Messages[0], "<FicProfesseurMotDePasseDoitcontenir> 8 <FicProfesseurMotDePasseCaracteres>");
  EXPECT_EQ(D->Messages[1], TexteTraduit("FicMotDePasse/ActuelIncorrect"));
  EXPECT_TRUE(S.Appels.empty());
}

// Each case opens a new window on the same services. Three things are checked together: whether it
// closed with OK, what it said and what it sent.
TEST_F(FicheMotDePasse, OkOfAChange) {
  using R = TServicesEssai::TReponse;
  struct Cas {
    std::string Nom;
    uint32_t Professeur;
    TSaisies Saisies;
    R Reponse;
    bool Ferme;
    std::string Message;  // empty: none
    std::string Appel;    // empty: none
  };
  // The typed case does not count: "nouveau88" is confirmed by "NOUVEAU88" and sent in upper case.
  // An unchanged password closes with OK but sends nothing. A call that fails or raises has been
  // sent, yet the window stays open and adds no message of its own.
  const std::vector<Cas> cas = {
      {"wrong current", 0, {"ANCIEN00", "nouveau88", "nouveau88", {}}, R::Reussit, false, MsgMotDePasseIncorrect(), ""},
      {"confirmation differs",
       0,
       {"ANCIEN99", "nouveau88", "nouveau89", {}},
       R::Reussit,
       false,
       TexteTraduit("FicMotDePasse/EtConfirmationDifferents"),
       ""},
      {"confirmation missing",
       0,
       {"ANCIEN99", "nouveau88", "", {}},
       R::Reussit,
       false,
       TexteTraduit("FicMotDePasse/ConfirmerNouveauMotPasse"),
       ""},
      {"unchanged", 0, {"ancien99", "ancien99", "ancien99", {}}, R::Reussit, true, "", ""},
      {"changed",
       0,
       {"ancien99", "nouveau88", "NOUVEAU88", {}},
       R::Reussit,
       true,
       "",
       "utilisateur DURAND NOUVEAU88 true"},
      {"call failed",
       0,
       {"ancien99", "nouveau88", "nouveau88", {}},
       R::Echoue,
       false,
       "",
       "utilisateur DURAND NOUVEAU88 true"},
      {"call raised", 7, {"prof01", "nouveau", "nouveau", {}}, R::Leve, false, "", "professeur 2 7 NOUVEAU masqué"},
      {"teacher", 7, {"prof01", "nouveau", "nouveau", {}}, R::Reussit, true, "", "professeur 2 7 NOUVEAU masqué"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    D->Messages.clear();
    S.Appels.clear();
    // Set again for each case, as the services are shared and would otherwise keep the outcome of
    // the one before.
    S.Reponse = c.Reponse;
    // In the raising case the exception must be stopped inside this call; if it came out, the test
    // would fail here.
    EXPECT_EQ(TFicheMotDePasse::ChangerMotDePasse(S, false, c.Professeur, 2, Taper(c.Saisies)), c.Ferme);
    if (c.Message.empty()) {
      EXPECT_TRUE(D->Messages.empty());
    } else {
      // An assertion and not an expectation, since the next line reads the first message.
      ASSERT_EQ(D->Messages.size(), 1u);
      EXPECT_EQ(D->Messages[0], c.Message);
    }
    EXPECT_EQ(S.Appels.empty() ? std::string() : S.Appels[0], c.Appel);
  }
}

// A new password longer than its stored form once upper-cased ("ß" becomes "SS") is kept whole by its
// edits and refused with the server's text, at Enter and at OK, the window open and nothing sent; the
// longest that fits goes through whole.
TEST_F(FicheMotDePasse, ANewPasswordTooLongIsRefusedWithTheServersTextNeverCut) {
  // Built from the server's own message and length constant, so the test follows them if either
  // changes.
  const std::string refus = FormaterMessage(MsgMotDePasseTropLong, {std::to_string(LongueurMaxMotDePasse)});
  struct Cas {
    uint32_t Professeur;
    std::string Nouveau, Tape;  // typed, then as the edit holds it
    std::string Appel;          // empty: refused
  };
  // The limit counts the upper-cased form: 12 characters pass and 13 are refused. "straßeabcdef"
  // has 12 as typed but becomes 13 with "SS", so it is refused; "straßeabcde" goes from 11 to 12
  // and is sent whole.
  const std::vector<Cas> cas = {
      {0, "abcdefghijklm", "ABCDEFGHIJKLM", ""},
      {0, "straßeabcdef", "STRASSEABCDEF", ""},
      {7, "abcdefghijklmnop", "ABCDEFGHIJKLMNOP", ""},
      {0, "abcdefghijkl", "ABCDEFGHIJKL", "utilisateur DURAND ABCDEFGHIJKL true"},
      {7, "straßeabcde", "STRASSEABCDE", "professeur 2 7 STRASSEABCDE masqué"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nouveau + " " + std::to_string(c.Professeur));
    D->Messages.clear();
    S.Appels.clear();
    std::string tape, confirme;
    const bool ferme = TFicheMotDePasse::ChangerMotDePasse(S, false, c.Professeur, 2, [&](TFicheMotDePasse& AF) {
      AF.show();
      AF.Password->setText(c.Professeur ? "PROF01" : "ANCIEN99");
      AF.NewPassword->setText(QString::fromStdString(c.Nouveau));
      Entree(AF.NewPassword);
      // Enter gives the first refusal. OK becomes the default button for a password that fits and
      // not for one that is too long.
      EXPECT_EQ(AF.BtnOk->isDefault(), !c.Appel.empty());
      if (!c.Appel.empty()) {
        EXPECT_EQ(AF.focusWidget(), AF.ConfirmPassword);
      }
      // The confirmation is made equal, so that a refusal at OK can come from the length and not
      // from a difference.
      AF.ConfirmPassword->setText(QString::fromStdString(c.Nouveau));
      tape = AF.NewPassword->text().toStdString();
      confirme = AF.ConfirmPassword->text().toStdString();
      // OK stays on even when the password is too long: the upper length is checked at the click,
      // the lower one by the button's state.
      EXPECT_TRUE(AF.BtnOk->isEnabled());
      AF.BtnOk->click();
      if (c.Appel.empty()) {
        // The refusal brings the focus back to the field to correct, although the confirmation was
        // filled last.
        EXPECT_EQ(AF.focusWidget(), AF.NewPassword);
      }
      return AF.result() == QDialog::Accepted;
    });
    EXPECT_EQ(tape, c.Tape);
    EXPECT_EQ(confirme, c.Tape);
    EXPECT_EQ(ferme, !c.Appel.empty());
    EXPECT_EQ(S.Appels, c.Appel.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Appel});
    // The same text twice for a refused password, once from Enter and once from OK; none at all
    // for one that fits.
    EXPECT_EQ(D->Messages, c.Appel.empty() ? (std::vector<std::string>{refus, refus}) : std::vector<std::string>{});
  }
}

TEST_F(FicheMotDePasse, NoWindowForALockedPasswordNoUserOrAnUnknownTeacher) {
  struct Cas {
    std::string Nom;
    std::function<void(TServicesEssai&)> Preparer;
    uint32_t Professeur, Base;
    bool Login;
    std::string Message;
  };
  // The locked password alone explains itself with a message; the other cases close in silence.
  // Teacher 7 exists but base 3 is not the loaded one, and a user, number 0, has no teacher's
  // login to change.
  const std::vector<Cas> cas = {
      {"locked", [](TServicesEssai& s) { s.Utilisateur->Modifiable = false; }, 0, 1, false,
       "Votre mot de passe est verrouillé, vous ne pouvez pas le modifier."},
      {"no user", [](TServicesEssai& s) { s.Utilisateur.reset(); }, 0, 1, false, ""},
      {"unknown teacher", [](TServicesEssai&) {}, 8, 2, false, ""},
      {"base not loaded", [](TServicesEssai&) {}, 7, 3, false, ""},
      {"login of a user", [](TServicesEssai&) {}, 0, 2, true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // New services for each case, because Preparer alters them for good: a locked or removed user
    // must not reach the next case.
    TServicesEssai s;
    c.Preparer(s);
    D->Messages.clear();
    bool montre = false;
    // Would answer true if it were run, so a window opened by mistake shows both in montre and in
    // the value returned.
    auto executer = [&](TFicheMotDePasse&) { return montre = true; };
    EXPECT_FALSE(c.Login ? TFicheMotDePasse::ChangerIdentifiantProfesseur(s, c.Base, c.Professeur, executer)
                         : TFicheMotDePasse::ChangerMotDePasse(s, false, c.Professeur, c.Base, executer));
    EXPECT_FALSE(montre);
    EXPECT_EQ(D->Messages.empty() ? std::string() : D->Messages[0], c.Message);
    EXPECT_EQ(s.Rang, 1u);  // the current base put back
  }
}

TEST_F(FicheMotDePasse, FirstDefinitionWithoutCurrentPasswordAndNeverOverOne) {
  // An administrator whose password is empty, the state in which a first definition is accepted.
  S.Utilisateur = TServicesEssai::TUtilisateur{"SPR", "", true, true};
  bool vu = false;
  EXPECT_TRUE(TFicheMotDePasse::ChangerMotDePasse(S, true, 0, 1, [&](TFicheMotDePasse& AF) {
    vu = true;
    // In this mode the current password is not asked for: its panel is hidden and the initial one
    // takes its place.
    EXPECT_EQ(AF.Vue().Utilisation(), TypeUtilisationFicheMotDePasse::Initial);
    EXPECT_TRUE(AF.PanelPassword->isHidden());
    EXPECT_FALSE(AF.PanelInitial->isHidden());
    EXPECT_TRUE(AF.Label3->isHidden());
    EXPECT_EQ(AF.Label1->text().toStdString(), "Définissez le mot de passe du SPR");
    EXPECT_EQ(AF.windowTitle().toStdString(), "<FicMotDePasseChoixEntree>");
    EXPECT_EQ(AF.LabelNouveau->text().toStdString(), "<FicMotDePasse>");
    EXPECT_FALSE(AF.BtnOk->isEnabled());
    // The window is driven by the shared function once its state has been checked, with the
    // current password left out.
    return Taper({{}, "premier1", "premier1", {}})(AF);
  }));
  EXPECT_TRUE(vu);
  EXPECT_EQ(S.Appels, std::vector<std::string>{"utilisateur SPR PREMIER1 true"});

  // Once a password is set, the first definition asks for it.
  S.Appels.clear();
  // The same call, still asking for a first definition, now meets an existing password and must
  // turn into an ordinary change.
  S.Utilisateur->MotDePasse = "PREMIER1";
  EXPECT_FALSE(TFicheMotDePasse::ChangerMotDePasse(S, true, 0, 1, [&](TFicheMotDePasse& AF) {
    EXPECT_EQ(AF.Vue().Utilisation(), TypeUtilisationFicheMotDePasse::Changement);
    EXPECT_FALSE(AF.PanelPassword->isHidden());
    // "pirate12" has the 8 characters required and is confirmed, so the missing current password
    // is the one reason left for the refusal.
    return Taper({{}, "pirate12", "pirate12", {}})(AF);
  }));
  EXPECT_TRUE(S.Appels.empty());
  EXPECT_EQ(D->Messages, std::vector<std::string>{MsgMotDePasseIncorrect()});
}

// The operator who moves to the confirmation himself (a Tab, a click) types it there: what is typed
// never sends the focus back to the field the window chose.
TEST_F(FicheMotDePasse, TheConfirmationTypedAfterATabKeepsTheFocus) {
  // Without a current password the window starts on the new one, which gives the test a known
  // first focus.
  S.Utilisateur = TServicesEssai::TUtilisateur{"SPR", "", true, true};
  EXPECT_FALSE(TFicheMotDePasse::ChangerMotDePasse(S, true, 0, 1, [&](TFicheMotDePasse& AF) {
    AF.show();
    EXPECT_EQ(AF.focusWidget(), AF.NewPassword);
    // Reaching the minimum length does not move the focus by itself; Enter does that, in the test
    // further up.
    AF.NewPassword->setText("premier1");
    EXPECT_EQ(AF.focusWidget(), AF.NewPassword);
    AF.ConfirmPassword->setFocus();
    // "p" and "pr" differ from the new password and "premier1" equals it, so the focus is checked
    // both while the two fields disagree and when they agree.
    for (const char* saisie : {"p", "pr", "premier1"}) {
      SCOPED_TRACE(saisie);
      AF.ConfirmPassword->setText(saisie);
      EXPECT_EQ(AF.focusWidget(), AF.ConfirmPassword);
    }
    EXPECT_EQ(AF.ConfirmPassword->text().toStdString(), "PREMIER1");
    EXPECT_EQ(AF.NewPassword->text().toStdString(), "PREMIER1");
    EXPECT_TRUE(AF.BtnOk->isEnabled());
    // OK is never clicked, so the call answers false although the entries were valid.
    return false;
  }));
}

TEST_F(FicheMotDePasse, ConsultationPasswordsWithoutCase) {
  // Resultat is the level opened, 1 or 2, with -1 for a refusal or a cancel and 0 when the base
  // has no password at all. Message tells the first two reasons for -1 apart, as cancelling says
  // nothing.
  struct Cas {
    std::string Premier, Second, Saisie;
    bool Annuler;
    int32_t Resultat;
    bool Montre, Message;
  };
  // Case is ignored on accented letters too: "écriture" opens "Écriture". An empty second password
  // opens nothing, so "Lecture" alone with nothing typed gives -1. With neither password set the
  // answer is 0 and no window appears.
  const std::vector<Cas> cas = {
      {"", "", "", false, 0, false, false},
      {"Lecture", "", "lecture", false, 1, true, false},
      {"Lecture", "Écriture", "écriture", false, 2, true, false},
      {"Lecture", "Écriture", "autre", false, -1, true, true},
      {"Lecture", "", "", false, -1, true, true},
      {"Lecture", "Écriture", "lecture", true, -1, true, false},
      // An empty first password is the first level's: nothing typed opens it.
      {"", "Écriture", "", false, 1, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Premier + "/" + c.Second + "/" + c.Saisie);
    S.Consult1 = c.Premier;
    S.Consult2 = c.Second;
    D->Messages.clear();
    bool montre = false;
    const int32_t r = TFicheMotDePasse::ControlerAccesConsultation(S, 2, [&](TFicheMotDePasse& AF) {
      montre = true;
      EXPECT_FALSE(AF.PanelPassword->isHidden());
      EXPECT_TRUE(AF.PanelNewPassword->isHidden());
      // There is one field to fill here, so OK is the default button from the start.
      EXPECT_TRUE(AF.BtnOk->isDefault());
      AF.Password->setText(QString::fromStdString(c.Saisie));
      if (c.Annuler)
        AF.BtnCancel->click();
      else
        AF.BtnOk->click();
      return AF.result() == QDialog::Accepted;
    });
    EXPECT_EQ(r, c.Resultat);
    EXPECT_EQ(montre, c.Montre);
    EXPECT_EQ(D->Messages.size(), c.Message ? 1u : 0u);
    if (c.Message) {
      // The count is checked with an expectation, which does not stop the test; this line relies
      // on the message being there.
      EXPECT_EQ(D->Messages[0], TexteTraduit("FicMotDePassePourConsultationIncorrect"));
    }
  }
  EXPECT_EQ(TFicheMotDePasse::ControlerAccesConsultation(S, 3), 0);  // base not loaded
}

TEST_F(FicheMotDePasse, NewLoginFromItsFifthCharacter) {
  // Four characters leave OK off and the call answers false; the fifth turns it on and the login
  // is changed.
  for (const auto& [identifiant, actif] : std::vector<std::pair<std::string, bool>>{{"abcd", false}, {"abcde", true}}) {
    SCOPED_TRACE(identifiant);
    bool okActif = false;
    S.Appels.clear();
    EXPECT_EQ(TFicheMotDePasse::ChangerIdentifiantProfesseur(S, 2, 7, Taper({"prof01", {}, {}, identifiant}, &okActif)),
              actif);
    EXPECT_EQ(okActif, actif);
  }
  // The calls are cleared at each turn, so what remains is from the accepted login, in upper case.
  EXPECT_EQ(S.Appels, std::vector<std::string>{"login 2 7 ABCDE"});
  S.Appels.clear();
  // The login is long enough but the teacher's password is PROF01: the password is checked before
  // anything is sent.
  EXPECT_FALSE(TFicheMotDePasse::ChangerIdentifiantProfesseur(S, 2, 7, Taper({"prof02", {}, {}, "nouveau"})));
  EXPECT_EQ(D->Messages, std::vector<std::string>{MsgMotDePasseIncorrect()});
  EXPECT_TRUE(S.Appels.empty());
  // Trimmed and in upper case, the current login shown.
  EXPECT_TRUE(TFicheMotDePasse::ChangerIdentifiantProfesseur(S, 2, 7, [](TFicheMotDePasse& AF) {
    EXPECT_FALSE(AF.PanelNewLogin->isHidden());
    EXPECT_TRUE(AF.PanelNewPassword->isHidden());
    EXPECT_EQ(AF.LabelIdentifiantActuelle->text().toStdString(),
              TexteTraduit("FicMotDePasseActuelIdentifiant") + " DUPONT");
    EXPECT_EQ(AF.NewIdentifiant->maxLength(), LongueurMaxIdentifiant);
    // The surrounding spaces are dropped before sending, so "  martin  " becomes "MARTIN".
    return Taper({"prof01", {}, {}, "  martin  "})(AF);
  }));
  EXPECT_EQ(S.Appels, std::vector<std::string>{"login 2 7 MARTIN"});
}

TEST_F(FicheMotDePasse, TheFormOpensOffscreenWithItsTextsOnTheBaseConcerned) {
  struct Cas {
    bool Super;
    uint32_t Professeur;
    std::string MotDePasseActuel;
    std::string Caption, LabelPassword;
    bool PanelPassword;
  };
  // An administrator without a password gets a definition, with no current password asked. In the
  // last case the teacher number outweighs the administrator: the empty password belongs to the
  // connected user, while DUPONT has one and is asked for it.
  const std::vector<Cas> cas = {
      {true, 0, "ANCIEN99", "Modification du mot de passe de l'administrateur",
       "Mot de passe de l'administrateur  :", true},
      {true, 0, "", "Définition du mot de passe de l'administrateur", "Mot de passe de l'administrateur  :", false},
      {false, 0, "ANCIEN99", "Modification du mot de passe de DURAND", "Mot de passe de DURAND :", true},
      {true, 7, "", "Modification du mot de passe de DUPONT", "Mot de passe de DUPONT :", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Caption);
    S.Utilisateur->Super = c.Super;
    S.Utilisateur->MotDePasse = c.MotDePasseActuel;
    S.RangsVus.clear();
    TFicheMotDePasse::ChangerMotDePasse(S, false, c.Professeur, 2, [&](TFicheMotDePasse& AF) {
      // Needed by the isVisible checks below: a child of a window that is not shown is never
      // visible.
      AF.show();
      // While the window runs, the current base is the one it was opened for.
      EXPECT_EQ(S.Rang, 2u);
      EXPECT_EQ(AF.windowTitle().toStdString(), c.Caption);
      EXPECT_EQ(AF.LabelPassword->text().toStdString(), c.LabelPassword);
      EXPECT_EQ(AF.PanelPassword->isVisible(), c.PanelPassword);
      EXPECT_TRUE(AF.PanelNewPassword->isVisible());
      EXPECT_FALSE(AF.PanelInitial->isVisible());
      EXPECT_FALSE(AF.PanelNewLogin->isVisible());
      EXPECT_EQ(AF.LabelNouveau->text().toStdString(), TexteTraduit("FicMotDePasse/Nouveau"));
      EXPECT_EQ(AF.Label2->text().toStdString(), TexteTraduit("FicMotDePasse/ConfirmationMotDePasse"));
      EXPECT_EQ(AF.BtnOk->text().toStdString(), TexteTraduit("WinConstOK"));
      EXPECT_EQ(AF.BtnCancel->text().toStdString(), TexteTraduit("WinConstAnnuler"));
      EXPECT_EQ(AF.Password->echoMode(), QLineEdit::Password);
      EXPECT_EQ(AF.Password->maxLength(), LongueurMaxMotDePasse);
      EXPECT_FALSE(AF.BtnOk->isEnabled());
      // The focus starts on the first field to fill, which depends on whether the current password
      // is asked for.
      EXPECT_EQ(AF.focusWidget(), c.PanelPassword ? AF.Password : AF.NewPassword);
      AF.NewPassword->setText("minuscules");
      // The edit itself puts the text in upper case, even when it is set by code.
      EXPECT_EQ(AF.NewPassword->text().toStdString(), "MINUSCULES");
      return false;
    });
    // One switch to base 2 and one back to 1 for each window, in this order; Rang alone would not
    // show that the switch took place.
    EXPECT_EQ(S.RangsVus, (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(S.Rang, 1u);
  }
}

TEST_F(FicheMotDePasse, NothingTypedReachesAMessage) {
  // Three different refusals: a wrong current password, a missing confirmation and a differing
  // one. The last two need the right ANCIEN99 to get past the first check.
  for (const TSaisies& s :
       {TSaisies{"SECRETA1", "SECRETB22", "SECRETC33", {}}, TSaisies{"ANCIEN99", "SECRETB2", "", {}},
        TSaisies{"ANCIEN99", "SECRETB2", "SECRETB3", {}}}) {
    TFicheMotDePasse::ChangerMotDePasse(S, false, 0, 1, Taper(s));
    // Neither SECRETA1 nor ANCIEN99 is teacher 7's password, so each turn adds a refusal from the
    // login window.
    TFicheMotDePasse::ChangerIdentifiantProfesseur(S, 2, 7, Taper({s.Actuel, {}, {}, "SECRETLOGIN"}));
  }
  S.Consult1 = "LECTURE";
  TFicheMotDePasse::ControlerAccesConsultation(S, 2, Taper({"SECRETCONSULT", {}, {}, {}}));
  // Without any message the loop below would pass without checking anything.
  EXPECT_FALSE(D->Messages.empty());
  // The edits hold upper case and every secret typed contains "SECRET", so this one search covers
  // passwords, confirmations and logins.
  for (const std::string& m : D->Messages) EXPECT_EQ(m.find("SECRET"), std::string::npos) << m;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
