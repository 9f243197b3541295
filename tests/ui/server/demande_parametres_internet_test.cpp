// The mail parameters' dialog offscreen: its fields from the parameters, OK only while they are
// complete, the edited parameters read back, the password typed hidden.
#include "ui/server/demande_parametres_internet.h"

#include <gtest/gtest.h>

#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(DemandeParametresInternet, ChampsEtOK) {
  AssurerApplicationQt();
  TypeParametresInternet p;
  p.ServeurSmtp = "smtp.exemple.fr";
  p.MotDePasse = " secret ";
  TDemandeParametresInternet dialogue(p);
  EXPECT_EQ(dialogue.EditServeur->text().toStdString(), "smtp.exemple.fr");
  EXPECT_EQ(dialogue.EditPort->value(), 587);
  EXPECT_EQ(dialogue.EditMotDePasse->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(dialogue.BtnOK->isEnabled());  // no sender's address
  dialogue.EditAdresse->setText("  moi@exemple.fr ");
  EXPECT_TRUE(dialogue.BtnOK->isEnabled());
  dialogue.ComboSecurite->setCurrentIndex(1);
  dialogue.EditPort->setValue(465);
  const TypeParametresInternet lu = dialogue.Parametres();
  EXPECT_EQ(lu.AdresseExpediteur, "moi@exemple.fr");
  EXPECT_EQ(lu.Securite, TypeSecuriteSmtp::Tls);
  EXPECT_EQ(lu.PortSmtp, 465);
  EXPECT_EQ(lu.MotDePasse, " secret ");
  dialogue.EditServeur->clear();
  EXPECT_FALSE(dialogue.BtnOK->isEnabled());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
