// The users list of one group over a real users base: the creation refused in "Administration" for an
// operator who is not the super-user and marking potential administrators there, the super-user's
// lock and password, the lock switched, a deletion refused or asked, the assignment routine, and the
// list form grabbed offscreen with its creation line.
#include "ui/server/frame_admin_utilisateurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/identifiants_cryptes.h"
#include "ui/server/support/administration_utilisateurs_essai.h"
#include "ui/server/support/fenetres_essai.h"
#include "ui/server/support/utilisateurs_serveur_essai.h"

#include <QApplication>
#include <QPixmap>

namespace nv::test {
namespace NV_FICHIER {

// Runs the users list of one group against a real users base. SetUp builds one display model for
// the profile, and Liste selects a group in that model before wrapping it in a new view, so views
// made within a test share the same model and base. The view's three callbacks land in the fixture
// as refresh and beep counts and recorded questions, while dialog messages are read from D. Tests
// act through a view, then check what the base stored as well as what the rows show.
class ListeUtilisateurs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    // A fatal failure here ends SetUp and skips the test body, so the base is not dereferenced
    // below when it is invalid.
    ASSERT_TRUE(U.Valide);
    TXiProfilServeur& profils = *U.Gestion->GetBaseXiUTI()->FXiProfilServeur;
    Admin->Profil = profils.Get(profils.NumeroMonoProfil()).Nom;
    TypeAffichageBaseUtilisateur profil;
    TInfosAffichageBaseUtilisateur::InitialiserAffichageEtArticleParDefaut(tbuProfilServeur, profil);
    profil.Article.NumeroArticle = profils.NumeroMonoProfil();
    Infos = std::make_unique<TInfosAffichageBaseUtilisateur>(GetExtensionAdministrationBaseUtilisateur(), profil, 2, 2);
    Infos->ConstruireAffichage();
  }
  // A list showing that group (selected in the model).
  std::unique_ptr<TVueAdminUtilisateurs> Liste(const std::string& AGroupe) {
    // Lines count from 1 with the bound included. If no group has this name, the selection stays
    // where it was and the list shows that earlier group.
    for (uint32_t l = 1; l <= Infos->NbLignes(); ++l) {
      TypeAffichageBaseUtilisateur a;
      Infos->ExisteAffichageDeLigneNumero(l, a);
      if (a.Article.TableBaseUtilisateur == tbuGroupeUtilisateurs && a.Article.GroupeUtilisateurs.Nom == AGroupe)
        Infos->SetSelection(a.NumeroAffichage);
    }
    auto liste = std::make_unique<TVueAdminUtilisateurs>(
        *Infos, [this] { ++Actualisations; },
        [this](const std::string& AQuestion) {
          // Reponse is read when the question is asked, so a test can change the answer after the
          // list is built.
          Questions.push_back(AQuestion);
          return Reponse;
        },
        [this] { ++Bips; });
    TypeAffichageBaseUtilisateur groupe;
    Infos->GroupeCourant(groupe);
    liste->SetGroupeUtilisateur(groupe);
    return liste;
  }
  // Gives a rank counted from 1, or 0 when the login is absent. The match is exact, so the login
  // must be given in its stored upper case.
  uint32_t RangDe(TVueAdminUtilisateurs& L, const std::string& ALogin) {
    for (uint32_t r = 1; r <= L.NbLignes(); ++r)
      if (L.TexteCellule(r, 0) == ALogin) return r;
    return 0;
  }

  // Members are destroyed in reverse order, so Infos goes before the base held by U.
  TUtilisateursServeurEssai U;
  TDialoguesEspionEnregistres D;
  TAdminEssaiEnregistree Admin;
  std::unique_ptr<TInfosAffichageBaseUtilisateur> Infos;
  std::vector<std::string> Questions;
  bool Reponse = true;
  int Bips = 0;
  int Actualisations = 0;
};

TEST_F(ListeUtilisateurs, CreationInAdministration) {
  // Not the super-user: no creation in "Administration".
  Admin->SPR = false;
  EXPECT_FALSE(Liste("Administration")->CommencerCreation());
  Admin->SPR = true;
  auto liste = Liste("Administration");
  ASSERT_TRUE(liste->CommencerCreation());
  ASSERT_EQ(liste->SaisirLoginCreation("chef"), TypeSaisieUtilisateur::Acceptee);
  EXPECT_EQ(liste->LoginEnCreation(), "CHEF");
  ASSERT_EQ(liste->SaisirNomCreation("Le chef"), TypeSaisieUtilisateur::Acceptee);
  // Nothing in the test sets this mark: creating the user from this group's list does.
  EXPECT_TRUE(U.Utilisateurs().Get(U.NumeroDeLogin("CHEF")).AdminPotentiel);
  EXPECT_EQ(liste->TexteCellule(liste->RangSelectionne(), 0), "CHEF");
  EXPECT_GT(Actualisations, 0);
  EXPECT_EQ(Bips, 0);
}

TEST_F(ListeUtilisateurs, SupervisorLockAndPassword) {
  auto liste = Liste("Administration");
  // This rank is reused with the later lists, which holds because no user is added, renamed or
  // deleted in between.
  const uint32_t spr = RangDe(*liste, "SPR");
  ASSERT_NE(spr, 0u);
  liste->CliquerVerrou(spr);
  EXPECT_EQ(D->Messages, std::vector<std::string>{MsgUtilisateurSPRParDefaut});
  Admin->SPR = false;
  auto autre = Liste("Administration");
  D->Messages.clear();
  EXPECT_FALSE(autre->EditionMotDePassePossible(spr));
  // The check above and this attempt each show the message, hence two copies, and the refused
  // password does not reach the base.
  EXPECT_EQ(autre->ModifierMotDePasse(spr, "nouveau12"), TypeSaisieUtilisateur::Echec);
  EXPECT_EQ(D->Messages, (std::vector<std::string>{MsgSeulLeSPR, MsgSeulLeSPR}));
  EXPECT_EQ(U.MotDePasse("SPR"), "");
  Admin->SPR = true;
  EXPECT_EQ(Liste("Administration")->ModifierMotDePasse(spr, "nouveau12"), TypeSaisieUtilisateur::Acceptee);
  // Passwords are stored in upper case: "nouveau12" is read back as "NOUVEAU12".
  EXPECT_EQ(U.MotDePasse("SPR"), "NOUVEAU12");
}

TEST_F(ListeUtilisateurs, LockLoginNameAndDeletion) {
  const uint32_t dupont = U.CreerUtilisateur("Dupont", "DUPONT", "SECRET12", true);
  const uint32_t groupe = U.Gestion->GetBaseXiUTI()->FXiGroupeUtilisateurs->NumeroDeNom("Administration");
  // This user bypasses the list's creation, so the potential administrator mark has to be set by
  // hand.
  ASSERT_TRUE(ModifierAdminPotentielUtilisateur(dupont, true));
  ASSERT_TRUE(AffecterUtilisateurAuGroupe(dupont, groupe, Infos->AffichageProfilServeur().Article.NumeroArticle));
  // Assigning a user already in the group still reports success.
  EXPECT_TRUE(AffecterUtilisateurAuGroupe(dupont, groupe, Infos->AffichageProfilServeur().Article.NumeroArticle));
  // The base was changed directly, so the model is rebuilt before a list looks for DUPONT.
  Infos->ConstruireAffichage();
  auto liste = Liste("Administration");
  const uint32_t r = RangDe(*liste, "DUPONT");
  ASSERT_NE(r, 0u);
  EXPECT_FALSE(liste->Verrouille(r));
  liste->CliquerVerrou(r);
  EXPECT_FALSE(U.Utilisateurs().Get(dupont).MDPModifiable);
  EXPECT_TRUE(liste->Verrouille(RangDe(*liste, "DUPONT")));
  EXPECT_EQ(liste->TexteCellule(RangDe(*liste, "DUPONT"), 2), MasqueMotDePasse);

  // Inner spaces are dropped too and the case is raised: " d u pond " becomes "DUPOND".
  EXPECT_EQ(liste->ModifierLogin(RangDe(*liste, "DUPONT"), " d u pond "), TypeSaisieUtilisateur::Acceptee);
  EXPECT_NE(U.NumeroDeLogin("DUPOND"), 0u);
  // Once in upper case this is "SPR", a login already taken.
  EXPECT_EQ(liste->ModifierLogin(RangDe(*liste, "DUPOND"), "spr"), TypeSaisieUtilisateur::Refusee);
  // A name loses only its outer spaces; its inner space and its case are kept.
  EXPECT_EQ(liste->ModifierNom(RangDe(*liste, "DUPOND"), "  Jean Dupond "), TypeSaisieUtilisateur::Acceptee);
  EXPECT_EQ(U.Utilisateurs().Get(dupont).NomUtilisateur, "Jean Dupond");
  // The super-user's login and name are not modifiable.
  D->Messages.clear();
  EXPECT_EQ(liste->ModifierNom(RangDe(*liste, "SPR"), "Autre"), TypeSaisieUtilisateur::Echec);
  EXPECT_EQ(D->Messages, std::vector<std::string>{MsgModificationUtilisateurParDefaut});

  // Deletion: the supervisor never; a user after the question.
  liste->ChangeSelectionUtilisateurDeGroupeUtilisateur(RangDe(*liste, "SPR"));
  D->Messages.clear();
  liste->SupprimerUtilisateurSelectionne();
  EXPECT_EQ(D->Messages, std::vector<std::string>{MsgSuppressionInterdite});
  liste->ChangeSelectionUtilisateurDeGroupeUtilisateur(RangDe(*liste, "DUPOND"));
  Reponse = false;
  liste->SupprimerUtilisateurSelectionne();
  // Exactly one question is recorded, which also shows that the refusal for SPR came without
  // asking.
  EXPECT_EQ(Questions, std::vector<std::string>{"Voulez-vous vraiment supprimer l'utilisateur 'DUPOND'?"});
  EXPECT_NE(U.NumeroDeLogin("DUPOND"), 0u);
  Reponse = true;
  // The refused deletion left the selection in place, so the same user is targeted without
  // selecting again.
  liste->SupprimerUtilisateurSelectionne();
  EXPECT_EQ(U.NumeroDeLogin("DUPOND"), 0u);
  EXPECT_EQ(RangDe(*liste, "DUPOND"), 0u);
  EXPECT_EQ(liste->RangSelectionne(), 0u);
}

TEST_F(ListeUtilisateurs, FormWithItsCreationLine) {
  TypeAffichageBaseUtilisateur groupe;
  // The returned view is discarded; the call only serves to select the group that GroupeCourant
  // reads next.
  Liste("Administration");
  Infos->GroupeCourant(groupe);
  EXPECT_EQ(TCadreAdminListeUtilisateurs::Titre(groupe), "Administration des utilisateurs du groupe Administration");
  TFrameAdminUtilisateurUtilisateurs frame(*Infos, nullptr, nullptr);
  frame.SetGroupeUtilisateur(groupe);
  frame.resize(frame.GetLargeurMin() + 6, 200);
  frame.show();
  frame.MettreEnCreation();
  // Lets pending layout and paint events run before the frame is grabbed.
  QApplication::processEvents();
  EXPECT_TRUE(frame.Vue().EnCreation());
  EXPECT_TRUE(frame.grab().save("/tmp/admin_liste_utilisateurs.png"));
  // Must hold before item(0, 0) is dereferenced. Table rows count from 0, unlike the view's ranks.
  ASSERT_EQ(frame.ListeUtilisateurs->rowCount(), 2);  // SPR, the creation line
  EXPECT_EQ(frame.ListeUtilisateurs->item(0, 0)->text().toStdString(), "SPR");
  frame.hide();

  // Set before the second frame is built, so that it comes up without editing.
  Admin->EnModification = false;
  TFrameAdminUtilisateurUtilisateurs lecture(*Infos, nullptr, nullptr);
  lecture.SetGroupeUtilisateur(groupe);
  EXPECT_EQ(lecture.ListeUtilisateurs->rowCount(), 1);  // no creation line
  EXPECT_EQ(lecture.ListeUtilisateurs->editTriggers(), QAbstractItemView::NoEditTriggers);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
