#include "app/client_smtp.h"

#include <gtest/gtest.h>

#include "app/courrier_html.h"
#include "app/support/puits_smtp.h"

namespace nv::test {
namespace NV_FICHIER {

TypeParametresInternet ParametresPuits(const TPuitsSmtp& APuits) {
  TypeParametresInternet p;
  p.ServeurSmtp = "127.0.0.1";
  p.PortSmtp = APuits.Port;
  p.Securite = TypeSecuriteSmtp::StartTls;
  p.Utilisateur = "assistance";
  p.MotDePasse = "secret";
  p.AdresseExpediteur = "serveur@exemple.fr";
  p.FichierAutorites = APuits.Certificat;
  p.DelaiSecondes = 10;
  return p;
}

TEST(ClientSmtp, SessionChiffreeEtCertificatVerifie) {
  TPuitsSmtp puits;
  TypeParametresInternet p = ParametresPuits(puits);
  EXPECT_NO_THROW(TClientSmtp(p).Tester());
  EXPECT_TRUE(puits.Recus().empty());

  TEnvoiCourriersHtml envoi("Produit", "Produit Version 1.0.0.0");
  TCourrierHtml& c = envoi.AjouterCourrierHtml();
  c.AjouterDestinataire("<sav@exemple.fr>", TypeDestinataire::Direct);
  c.AjouterDestinataire("cache@exemple.fr", TypeDestinataire::EnCopieCachee);
  c.SetTitre("Question");
  c.SetContenuHtml(TCourrierHtml::DebutHTML("Question") + ".ligne\r\n" + TCourrierHtml::FinHTML());
  c.AjouterPieceJointeContenu(std::string(5000, '\x01'), "base.zip");
  const IPtr<IResultat> resultat = envoi.EnvoyerTout(p);
  ASSERT_FALSE(resultat->GetEstUneErreur()) << resultat->GetMessage();
  const std::vector<std::string> recus = puits.Recus();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_NE(recus[0].find("\r\n.ligne\r\n"), std::string::npos);  // the leading dot undone by the server
  EXPECT_NE(recus[0].find("filename=\"base.zip\""), std::string::npos);
  EXPECT_EQ(puits.Enveloppe(1), "serveur@exemple.fr\nsav@exemple.fr\ncache@exemple.fr\n");
}

TEST(ClientSmtp, Refus) {
  TPuitsSmtp puits;
  // An authority that vouches for another server: the handshake fails, nothing goes.
  TypeParametresInternet etranger = ParametresPuits(puits);
  etranger.FichierAutorites = puits.Etranger;
  EXPECT_THROW(TClientSmtp(etranger).Tester(), ESmtp);
  // The system's authorities do not know the test certificate either.
  TypeParametresInternet systeme = ParametresPuits(puits);
  systeme.FichierAutorites.clear();
  EXPECT_THROW(TClientSmtp(systeme).Tester(), ESmtp);
  // A wrong password: refused, and its text is in no message.
  TypeParametresInternet faux = ParametresPuits(puits);
  faux.MotDePasse = "mauvais-mot";
  try {
    TClientSmtp(faux).Tester();
    FAIL();
  } catch (const ESmtp& e) {
    EXPECT_EQ(std::string(e.Message()).find("mauvais-mot"), std::string::npos) << e.Message();
    EXPECT_NE(std::string(e.Message()).find("AUTH"), std::string::npos) << e.Message();
  }
  // A recipient holding CR LF never reaches the wire.
  TClientSmtp client(ParametresPuits(puits));
  client.Ouvrir();
  EXPECT_THROW(client.Envoyer("serveur@exemple.fr", {"a@b.fr>\r\nRCPT TO:<c@d.fr"}, "x\r\n"), ESmtp);
  client.Fermer();
  // A closed port.
  TypeParametresInternet ferme = ParametresPuits(puits);
  ferme.PortSmtp = 1;
  EXPECT_THROW(TClientSmtp(ferme).Tester(), ESmtp);
  EXPECT_TRUE(puits.Recus().empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
