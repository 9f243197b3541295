// The connection parameters window on the offscreen platform: port entries (reserved, accepted, refused,
// a known and an unknown service name) with their messages, the option of opening the last base kept on
// in service mode, the reset, nothing editable while the server listens, and the saving at close.
#include "ui/server/frame_param_connexions.h"

#include <gtest/gtest.h>

#include "core/adresses.h"
#include "core/textes_traduits.h"
#include "ui/server/support/fenetres_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// In-memory server settings that the view and the form read and write through the interface, while
// the tests look straight at the public fields. The setters store what they receive without
// checking it, so a bad port has to be stopped before it gets here.
class TServeurConnexionEssai : public IServeurParametresConnexion {
 public:
  bool GetActif() override { return Actif; }
  bool GetChargementBase() override { return ChargementBase; }
  void SetChargementBase(bool AValeur) override { ChargementBase = AValeur; }
  std::string GetPortUdpServeur() override { return PortUdp; }
  void SetPortUdpServeur(const std::string& APort) override { PortUdp = APort; }
  std::string GetPortTcpServeur() override { return PortTcp; }
  void SetPortTcpServeur(const std::string& APort) override { PortTcp = APort; }
  // The reset values differ from the starting ports 49200 and 49201, so a reset shows in the ports
  // as well as in the counter.
  void InitialiserParametres() override {
    PortUdp = "49300";
    PortTcp = "49301";
    ++Reinitialisations;
  }

  bool Actif = false, ChargementBase = true;
  // Ports are kept as text because a service name such as http can be stored in place of a number.
  std::string PortUdp = "49200", PortTcp = "49201";
  int Reinitialisations = 0;
};

// Googletest builds a new fixture for each test, so S starts again from its initial ports and D
// with its own message list.
class ParamConnexions : public ::testing::Test {
 protected:
  // Qt widgets cannot be constructed before the application object exists, so it is ensured ahead
  // of the first test.
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  TServeurConnexionEssai S;
  TDialoguesEspionEnregistres D;
};

TEST_F(ParamConnexions, PortEntries) {
  struct Cas {
    int Tag;
    std::string Saisie;
    bool Accepte;
    std::string PortDonne;  // the server's port afterwards
    std::string Message;    // empty: none
  };
  const std::string reserve80 =
      "80 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
      "d'autres applications.";
  // Whether http is known depends on the machine's services database, so that row joins the table
  // only when the lookup succeeds.
  const bool http = ChercherServiceReseau("http", "tcp").has_value();
  // White space is dropped even inside the entry: " 80 " and "8\t0" both store "80". The reserved
  // message still appears at 49151 and no longer at 50000 or 65535. 0, 70000 and -3 are refused
  // and leave the port as it was, whereas an unknown service name is stored and merely draws a
  // message.
  std::vector<Cas> cas = {
      {TVueParamConnexions::TagTcp, " 80 ", true, "80", reserve80},
      {TVueParamConnexions::TagUdp, "8\t0", true, "80", reserve80},
      {TVueParamConnexions::TagTcp, "50000", true, "50000", ""},
      {TVueParamConnexions::TagUdp, "65535", true, "65535", ""},
      {TVueParamConnexions::TagTcp, "49151", true, "49151",
       "49151 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
       "d'autres applications."},
      {TVueParamConnexions::TagTcp, "0", false, "49201", "0 n'est pas un numéro de port valide."},
      {TVueParamConnexions::TagTcp, "70000", false, "49201", "70000 n'est pas un numéro de port valide."},
      {TVueParamConnexions::TagUdp, "-3", false, "49200", "-3 n'est pas un numéro de port valide."},
      {TVueParamConnexions::TagTcp, "service-inconnu-nv", true, "service-inconnu-nv",
       "Impossible de trouver le service service-inconnu-nv. Vérifier l'orthographe ou définir le service."},
  };
  // The name is what gets stored, yet the message speaks of 80, the number the service resolves
  // to.
  if (http) cas.push_back({TVueParamConnexions::TagTcp, "http", true, "http", reserve80});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Saisie);
    // Both ports and the message list go back to a known state for each row, since a refused entry
    // is recognised by 49200 or 49201 still being there and messages are counted exactly.
    S.PortUdp = "49200";
    S.PortTcp = "49201";
    D->Messages.clear();
    // The save callback is empty here, and the view destroyed at the end of each turn has to cope
    // with that.
    TVueParamConnexions v(S, false, {}, {});
    EXPECT_EQ(v.EntrerPort(c.Tag, c.Saisie), c.Accepte);
    EXPECT_EQ(c.Tag == TVueParamConnexions::TagUdp ? S.PortUdp : S.PortTcp, c.PortDonne);
    if (c.Message.empty()) {
      EXPECT_TRUE(D->Messages.empty());
    } else {
      // A fatal assertion, because the next line would read past the end of an empty list.
      ASSERT_EQ(D->Messages.size(), 1u);
      EXPECT_EQ(D->Messages[0], c.Message);
    }
  }
}

TEST_F(ParamConnexions, LoadingTheBaseStaysOnInServiceModeAndSavingAtClose) {
  // Declared outside the block so that it can still be read once the view has been destroyed.
  int enregistrements = 0;
  {
    TVueParamConnexions v(S, true, [&] { ++enregistrements; }, {"10.0.0.1"});
    // The return value is the state the option ends in: true in service mode although false was
    // asked, false in the second view below.
    EXPECT_TRUE(v.ChangerChargementBase(false));
    EXPECT_TRUE(S.ChargementBase);
    ASSERT_EQ(D->Messages.size(), 1u);
    EXPECT_EQ(D->Messages[0], TexteTraduit("FicheParametresConnexionChargerBaseSiServiceActif"));
    EXPECT_EQ(v.TexteLabelAdresses(), TexteTraduit("FicheParametresConnexionAdresseIp"));
    // Still zero after a refused change and one after the block, which ties the saving to the
    // view's destruction.
    EXPECT_EQ(enregistrements, 0);
  }
  EXPECT_EQ(enregistrements, 1);
  TVueParamConnexions v(S, false, {}, {"10.0.0.1", "10.0.0.2"});
  EXPECT_FALSE(v.ChangerChargementBase(false));
  EXPECT_FALSE(S.ChargementBase);
  // Still the one message from service mode: without the service, turning the option off is
  // silent.
  EXPECT_EQ(D->Messages.size(), 1u);
  // Two addresses select the plural label, where the single address above selected the singular.
  EXPECT_EQ(v.TexteLabelAdresses(), TexteTraduit("FicheParametresConnexionAdressesIp"));
}

TEST_F(ParamConnexions, TheFormFollowsTheServerAndRefusesChangesWhileItListens) {
  TFrameParamConnexions f(S, false, {}, {"10.0.0.1", "192.168.1.2"});
  f.show();
  EXPECT_EQ(f.PanelSaisiePortDEcouteUDP->text().toStdString(), "49200");
  EXPECT_EQ(f.PanelSaisiePortDEcouteTCP->text().toStdString(), "49201");
  EXPECT_EQ(f.LabelValeurPortTCP->text().toStdString(), "49201");
  EXPECT_EQ(f.ListAdressesIp->count(), 2);
  EXPECT_EQ(f.GroupBoxPortUDP->title().toStdString(), "Accès automatique au serveur");
  EXPECT_EQ(f.GroupBoxPortTCP->title().toStdString(), "Accès direct au serveur");
  EXPECT_TRUE(f.CBChargerBase->isChecked());

  f.PanelSaisiePortDEcouteTCP->setText("50001");
  // In Qt, setText does not emit editingFinished, so the signal is emitted by hand to play the
  // user leaving the field.
  emit f.PanelSaisiePortDEcouteTCP->editingFinished();
  EXPECT_EQ(S.PortTcp, "50001");
  EXPECT_EQ(f.LabelValeurPortTCP->text().toStdString(), "50001");
  f.PanelSaisiePortDEcouteUDP->setText("70000");
  emit f.PanelSaisiePortDEcouteUDP->editingFinished();
  EXPECT_EQ(S.PortUdp, "49200");
  // After the refusal of 70000 the field is put back to the port the server kept.
  EXPECT_EQ(f.PanelSaisiePortDEcouteUDP->text().toStdString(), "49200");
  f.BtnDefaut->click();
  EXPECT_EQ(S.Reinitialisations, 1);
  EXPECT_EQ(f.PanelSaisiePortDEcouteTCP->text().toStdString(), "49301");

  S.Actif = true;
  // Setting the flag notifies nobody; the form learns that the server listens when it is
  // refreshed.
  f.Actualiser();
  EXPECT_FALSE(f.PanelSaisiePortDEcouteUDP->isEnabled());
  EXPECT_FALSE(f.PanelSaisiePortDEcouteTCP->isEnabled());
  EXPECT_FALSE(f.BtnDefaut->isEnabled());
  // Called directly, past the disabled field: the view refuses by itself and the port stays at the
  // reset value.
  EXPECT_FALSE(f.Vue().EntrerPort(TVueParamConnexions::TagTcp, "50002"));
  EXPECT_EQ(S.PortTcp, "49301");
  // The option stays available to a running server.
  f.CBChargerBase->click();
  EXPECT_FALSE(S.ChargementBase);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
