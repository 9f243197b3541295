// The password window over a real users base (the server's ".profils" in a temporary folder, its user
// service, the real enciphering), as the operator's command opens it: the supervisor's first password
// (8 characters at least, confirmed), its change (the current one asked, an unchanged password closing
// with nothing changed), a standard user's locked password, a user's own change through the service's
// check, a teacher's password and login changed through the teacher service of a loaded base, and no
// window for a teacher or a consultation where no base is loaded. Nothing typed appears in a message or
// in clear in the users file.
#include "ui/server/services_mot_de_passe_serveur.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/liste_net_bases.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "net/services/proxies_services_locaux.h"
#include "ui/server/fenetres_composant_serveur.h"
#include "ui/server/support/fenetres_essai.h"
#include "ui/server/support/utilisateurs_serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

struct TSaisies {
  std::string Actuel, Nouveau, Confirmation;
};

// Types the entries, clicks OK; answers whether the window closed with OK (and whether OK was enabled).
TFicheMotDePasse::TExecution Taper(const TSaisies& ASaisies, bool* AOkActif = nullptr, bool* AVue = nullptr) {
  return [ASaisies, AOkActif, AVue](TFicheMotDePasse& AF) {
    if (AVue) *AVue = true;
    if (!ASaisies.Actuel.empty()) AF.Password->setText(QString::fromStdString(ASaisies.Actuel));
    if (!ASaisies.Nouveau.empty()) AF.NewPassword->setText(QString::fromStdString(ASaisies.Nouveau));
    if (!ASaisies.Confirmation.empty()) AF.ConfirmPassword->setText(QString::fromStdString(ASaisies.Confirmation));
    if (AOkActif) *AOkActif = AF.BtnOk->isEnabled();
    AF.BtnOk->click();
    return AF.result() == QDialog::Accepted;
  };
}

std::string Contenu(const std::string& AFichier) {
  std::ifstream f(AFichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class ServicesMotDePasseServeur : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override { ASSERT_TRUE(U.Valide); }
  bool Changer(const TSaisies& ASaisies, bool* AOkActif = nullptr, bool* AVue = nullptr) {
    return TFicheMotDePasse::ChangerMotDePasse(S, !MotDePasseSPRNonVide(), 0, 0, Taper(ASaisies, AOkActif, AVue));
  }
  void AucunTexteTapeVisible(std::initializer_list<const char*> ATextes) {
    const std::string fichier = Contenu(U.Fichier());
    ASSERT_FALSE(fichier.empty());
    for (const char* t : ATextes) {
      EXPECT_EQ(fichier.find(t), std::string::npos) << t;
      for (const std::string& m : D->Messages) EXPECT_EQ(m.find(t), std::string::npos) << t << " in " << m;
    }
  }

  TUtilisateursServeurEssai U;
  TDialoguesEspionEnregistres D;
  TServicesMotDePasseServeur S;
};

TEST_F(ServicesMotDePasseServeur, TheSupervisorsFirstPasswordThenItsChange) {
  EXPECT_FALSE(MotDePasseSPRNonVide());
  // A first definition: no current password asked, OK from the 8th character, confirmed.
  bool actif = true;
  EXPECT_FALSE(Changer({"", "PREMIER", "PREMIER"}, &actif));
  EXPECT_FALSE(actif);
  EXPECT_FALSE(Changer({"", "PREMIER1", "PREMIER2"}, &actif));
  EXPECT_TRUE(actif);
  EXPECT_FALSE(Changer({"", "PREMIER1", ""}));
  EXPECT_EQ(U.MotDePasse("SPR"), "");
  EXPECT_TRUE(Changer({"", "PREMIER1", "PREMIER1"}));
  EXPECT_EQ(U.MotDePasse("SPR"), "PREMIER1");
  EXPECT_TRUE(MotDePasseSPRNonVide());

  // A change: the current password is asked; an unchanged one closes with nothing changed.
  EXPECT_FALSE(Changer({"FAUX0000", "SECOND22", "SECOND22"}));
  EXPECT_EQ(U.MotDePasse("SPR"), "PREMIER1");
  EXPECT_TRUE(Changer({"PREMIER1", "PREMIER1", "PREMIER1"}));
  EXPECT_EQ(U.MotDePasse("SPR"), "PREMIER1");
  EXPECT_TRUE(Changer({"PREMIER1", "SECOND22", "SECOND22"}));
  EXPECT_EQ(U.MotDePasse("SPR"), "SECOND22");

  const std::vector<std::string> attendus = {TexteTraduit("FicMotDePasse/EtConfirmationDifferents"),
                                             TexteTraduit("FicMotDePasse/ConfirmerNouveauMotPasse"),
                                             MsgMotDePasseIncorrect()};
  EXPECT_EQ(D->Messages, attendus);
  AucunTexteTapeVisible({"PREMIER", "SECOND22", "FAUX0000"});
}

TEST_F(ServicesMotDePasseServeur, AStandardUsersOwnPasswordLockedOrChanged) {
  U.CreerUtilisateur("Jean Dupont", "DUPONT", "ANCIEN99", false);
  U.CreerUtilisateur("Marie Martin", "MARTIN", "ANCIEN88", true);

  // Locked: the message, no window.
  U.Operateur->SetValeurLogin("DUPONT");
  bool vu = false;
  EXPECT_FALSE(Changer({"ANCIEN99", "NOUVEAU77", "NOUVEAU77"}, nullptr, &vu));
  EXPECT_FALSE(vu);
  ASSERT_EQ(D->Messages, std::vector<std::string>{MsgMotDePasseVerrouille()});
  EXPECT_EQ(U.MotDePasse("DUPONT"), "ANCIEN99");

  // Allowed: the user changes its own password through the service's check; 6 characters are too few.
  U.Operateur->SetValeurLogin("MARTIN");
  bool actif = true;
  EXPECT_FALSE(Changer({"ANCIEN88", "COURT6", "COURT6"}, &actif));
  EXPECT_FALSE(actif);
  EXPECT_TRUE(Changer({"ANCIEN88", "NOUVEAU77", "NOUVEAU77"}));
  EXPECT_EQ(U.MotDePasse("MARTIN"), "NOUVEAU77");
  EXPECT_EQ(U.MotDePasse("DUPONT"), "ANCIEN99");

  // A login the users table does not know: no window.
  U.Operateur->SetValeurLogin("PERSONNE");
  vu = false;
  EXPECT_FALSE(Changer({"", "NOUVEAU77", "NOUVEAU77"}, nullptr, &vu));
  EXPECT_FALSE(vu);
  AucunTexteTapeVisible({"NOUVEAU77", "COURT6"});
}

// A product base loaded at a rank of its own with the local proxies a server gives it (the real teacher
// and login services among them).
class TBaseAvecServicesChargee {
 public:
  TBaseAvecServicesChargee() {
    TNetBase* net = ListeNetBasesGlobale()->GetNetBase(B.Rang(), nullptr);
    net->SetProxiesServicesLocaux(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), net));
  }
  TBaseXiZYV* Zyv() { return B.operator->(); }
  uint32_t Rang() const { return B.Rang(); }
  IPtr<IServiceProfesseur> Service() {
    IPtr<IServiceProfesseur> service;
    GetService(Zyv()->ListeProxies(), service);
    return service;
  }

  TBaseZyvCourante B;
};

TEST_F(ServicesMotDePasseServeur, ATeachersPasswordAndLoginChangeThroughTheTeacherService) {
  TBaseAvecServicesChargee b;
  IPtr<IServiceProfesseur> service = b.Service();
  TFabriqueArticles f{*static_cast<TBaseXi*>(b.Zyv()), JeuZYV()};
  const uint32_t prof = f.Creer("TXiProfesseur", true);
  ASSERT_NE(prof, 0u);
  service->ModifierMotDePasseInternet(prof, "ANCIEN1", false);
  ASSERT_TRUE(S.ProfesseurExiste(b.Rang(), prof));
  auto login = [&] { return b.Zyv()->FAuthentifiant->Get(b.Zyv()->FProfesseur->Get(prof).NumeroAuthentifiant); };

  // The password: the current one asked, the new one through the service, masked.
  EXPECT_FALSE(
      TFicheMotDePasse::ChangerMotDePasse(S, false, prof, b.Rang(), Taper({"FAUX99", "NOUVEAU7", "NOUVEAU7"})));
  EXPECT_EQ(MotDePasseCrypteVersChaine(login().MotDePasse), "ANCIEN1");
  EXPECT_TRUE(
      TFicheMotDePasse::ChangerMotDePasse(S, false, prof, b.Rang(), Taper({"ANCIEN1", "NOUVEAU7", "NOUVEAU7"})));
  EXPECT_EQ(MotDePasseCrypteVersChaine(login().MotDePasse), "NOUVEAU7");
  EXPECT_TRUE(login().MasquerMDP);

  // The login: the current password asked, the new login stored trimmed and upper-cased.
  auto nouveauLogin = [](const std::string& AMotDePasse, const std::string& ALogin) {
    return [=](TFicheMotDePasse& AF) {
      AF.Password->setText(QString::fromStdString(AMotDePasse));
      AF.NewIdentifiant->setText(QString::fromStdString(ALogin));
      AF.BtnOk->click();
      return AF.result() == QDialog::Accepted;
    };
  };
  EXPECT_FALSE(TFicheMotDePasse::ChangerIdentifiantProfesseur(S, b.Rang(), prof, nouveauLogin("ANCIEN1", "jdupont")));
  EXPECT_NE(LoginCrypteVersChaine(login().Login), "JDUPONT");
  EXPECT_TRUE(TFicheMotDePasse::ChangerIdentifiantProfesseur(S, b.Rang(), prof, nouveauLogin("NOUVEAU7", " jdupont ")));
  EXPECT_EQ(LoginCrypteVersChaine(login().Login), "JDUPONT");
  EXPECT_EQ(MotDePasseCrypteVersChaine(login().MotDePasse), "NOUVEAU7");
  for (const std::string& m : D->Messages) {
    EXPECT_EQ(m.find("NOUVEAU7"), std::string::npos) << m;
    EXPECT_EQ(m.find("FAUX99"), std::string::npos) << m;
  }
}

TEST_F(ServicesMotDePasseServeur, NoTeacherWindowNorConsultationWithoutALoadedBase) {
  bool vu = false;
  auto execution = [&vu](TFicheMotDePasse&) { return vu = true; };
  EXPECT_FALSE(TFicheMotDePasse::ChangerMotDePasse(S, false, 3, 0, execution));
  EXPECT_FALSE(TFicheMotDePasse::ChangerIdentifiantProfesseur(S, 0, 3, execution));
  EXPECT_EQ(TFicheMotDePasse::ControlerAccesConsultation(S, 0, execution), 0);
  EXPECT_FALSE(vu);
  EXPECT_FALSE(S.ProfesseurExiste(0, 3));
  TypeMotDePasseCrypte motDePasse;
  EXPECT_FALSE(S.ModifierMotDePasseInternet(0, 3, motDePasse, true));
  EXPECT_FALSE(S.ModifierLoginInternet(0, 3, "NOUVEAU"));
  EXPECT_EQ(S.RangBaseCourante(), 0u);
  EXPECT_TRUE(D->Messages.empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
