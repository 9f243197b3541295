/*
 * Exercises the HTML mail builder, the entity table for its text and the SMTP settings kept in the
 * registry. The mail cases fill a TCourrierHtml through its setters, then examine the single
 * string that Message returns, headers first and parts after. The settings cases use a registry
 * rooted in a temporary folder, so a test starts with no stored values. The last one also
 * registers an object in the extension dictionary, which is shared state, and must remove it
 * before it ends.
 */
#include "app/courrier_html.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QByteArray>

#include "app/entites_html.h"
#include "app/parametres_internet.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "core/registre.h"
#include "core/support/dossier_temporaire.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(EntitesHtml, NommeesPuisDecimales) {
  const TEntitesHtml& t = TEntitesHtml::Instance();
  EXPECT_EQ(t.EntiteDuCaractere(U'é'), "&eacute;");
  EXPECT_EQ(t.EntiteDuCaractere(160), "&nbsp;");
  EXPECT_EQ(t.EntiteDuCaractere(255), "&yuml;");
  EXPECT_EQ(t.EntiteDuCaractere(U'€'), "&euro;");
  EXPECT_EQ(t.EntiteDuCaractere(U'<'), "&lt;");
  EXPECT_EQ(t.EntiteDuCaractere(0x4E2D), "&#20013;");
  // The table knows "&lt;" for '<', yet the replacement leaves '<' alone, so markup in a text
  // survives. The last three bytes are U+4E2D in UTF-8, which has no name and comes out in decimal
  // as 20013.
  EXPECT_EQ(RemplacerCaracteresParEntites("é < 2 œ\xE4\xB8\xAD", t), "&eacute; < 2 &oelig;&#20013;");
}

TEST(CourrierHtml, EntetesRefusantCrLf) {
  TCourrierHtml c;
  for (const char* texte : {"a@b.fr\r\nBcc: x@y.fr", "a@b.fr\nX: y", "a\rb"}) {
    EXPECT_THROW(c.AjouterDestinataire(texte, TypeDestinataire::Direct), EArgumentCourrier) << texte;
    EXPECT_THROW(c.SetTitre(texte), EArgumentCourrier) << texte;
    EXPECT_THROW(c.AjouterPieceJointeContenu("x", texte), EArgumentCourrier) << texte;
  }
  // A refused value must leave nothing behind: the check comes before the storing.
  EXPECT_TRUE(c.Destinataires().empty());
  EXPECT_TRUE(c.Titre().empty());
  EXPECT_TRUE(c.PiecesJointes().empty());
}

TEST(CourrierHtml, Message) {
  TCourrierHtml c;
  c.AjouterDestinataire("<sav@exemple.fr>", TypeDestinataire::Direct);
  c.AjouterDestinataire("copie@exemple.fr", TypeDestinataire::EnCopie);
  c.AjouterDestinataire("cachee@exemple.fr", TypeDestinataire::EnCopieCachee);
  c.SetTitre("Élève");
  c.SetContenuHtml(TCourrierHtml::DebutHTML("T") + "<B>x</B>\r\n" + TCourrierHtml::FinHTML());
  // The length is given because the bytes contain a NUL, where a plain C string would end.
  const std::string binaire("PK\x03\x04\0\xFF", 6);
  c.AjouterPieceJointeContenu(binaire, "base.zip");
  const std::string m =
      c.Message("\"P\" <moi@exemple.fr>", "P Version 1.2.3.4", "Fri, 01 Jan 2027 10:00:00 +0100", "id@exemple.fr");
  // rfind with position 0 returns 0 only if the message starts with this text, so the order of the
  // headers is fixed too. The title takes seven bytes in UTF-8, hence twelve base64 characters
  // with two of padding.
  EXPECT_EQ(
      m.rfind("From: \"P\" <moi@exemple.fr>\r\nTo: <sav@exemple.fr>\r\nCc: copie@exemple.fr\r\nSubject: =?UTF-8?B?"
              "w4lsw6h2ZQ==?=\r\n",
              0),
      0u)
      << m;
  EXPECT_EQ(m.find("cachee"), std::string::npos);  // a blind copy is in the envelope only
  EXPECT_NE(m.find("X-Mailer: P Version 1.2.3.4\r\n"), std::string::npos);
  EXPECT_NE(
      m.find("Content-Transfer-Encoding: 7bit\r\n\r\n<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"),
      std::string::npos);
  const std::string avant = "filename=\"base.zip\"\r\n\r\n", fermeture = "\r\n--=_id@exemple.fr--\r\n";
  // If the text is not found, npos plus its size wraps round to size - 1, and the ASSERT_GT below
  // fails instead of reading from a wrong place.
  const size_t debut = m.find(avant) + avant.size();
  ASSERT_GT(debut, avant.size());
  const size_t fin = m.find(fermeture, debut);
  // The closing boundary, built from the message id, has to be the very end of the message.
  ASSERT_EQ(fin + fermeture.size(), m.size());
  const std::string code = m.substr(debut, fin - debut);
  // fromBase64 skips characters outside its alphabet by default, so the line breaks in the encoded
  // part do no harm.
  EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(code)).toStdString(), binaire);
  // Every line of the message within the limit of the wire.
  for (size_t p = 0, q; (q = m.find("\r\n", p)) != std::string::npos; p = q + 2) EXPECT_LE(q - p, 998u);
}

TEST(CourrierHtml, CorpsLongOuNonAsciiEnBase64) {
  TCourrierHtml c;
  // Pure ASCII, but one line of 1200 characters is over the limit of 998, so 7bit is ruled out and
  // base64 is used.
  c.SetContenuHtml(std::string(1200, 'a'));
  const std::string m = c.Message("<a@b.fr>", "", "d", "i@b.fr");
  EXPECT_NE(m.find("Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64"), std::string::npos);
}

// Answers the request for settings in place of a user. It fills in the values whatever it returns,
// so a caller that ignored a false answer would be caught saving them.
class TDemandeEssai : public TObjetInterfacable, public virtual IDemandeParametresInternet {
  NV_CLASSE(TDemandeEssai, TObjetInterfacable)
 public:
  TDemandeEssai() : TObjetInterfacable(true) {}
  bool Reponse = false;
  int Appels = 0;
  bool EditerParametres(TypeParametresInternet& AParametres) override {
    ++Appels;
    AParametres.ServeurSmtp = "smtp.exemple.fr";
    AParametres.AdresseExpediteur = "moi@exemple.fr";
    return Reponse;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDemandeParametresInternet>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(ParametresInternet, DansLesReglagesDuProprietaire) {
  DossierTemporaire dossier;
  TRegistre registre(TEmplacementsRegistre{dossier / "machine", dossier / "utilisateur"});
  TypeParametresInternet p;
  EXPECT_FALSE(LireParametresInternet(registre).Complets());
  p.ServeurSmtp = "smtp.exemple.fr";
  p.PortSmtp = 465;
  p.Securite = TypeSecuriteSmtp::Tls;
  p.Utilisateur = "assistance";
  p.MotDePasse = "secret";
  p.AdresseExpediteur = "moi@exemple.fr";
  p.NomExpediteur = "Moi";
  p.FichierAutorites = "/etc/ca.pem";
  ASSERT_TRUE(EcrireParametresInternet(registre, p));
  EXPECT_EQ(LireParametresInternet(registre), p);
  struct stat etat {};
  ASSERT_EQ(::stat(registre.CheminFichier(TypeRucheRegistre::CurrentUser).c_str(), &etat), 0);
  // The mask 077 keeps the bits of group and others.
  EXPECT_EQ(etat.st_mode & 077, 0u);  // the password's file: its owner's only
  // Nothing may go to the machine-wide file, as the settings include a password.
  EXPECT_FALSE(std::filesystem::exists(registre.CheminFichier(TypeRucheRegistre::LocalMachine)));
}

TEST(ParametresInternet, ObtenirDemandeQuandIncomplets) {
  DossierTemporaire dossier;
  TRegistre registre(TEmplacementsRegistre{dossier / "machine", dossier / "utilisateur"});
  try {
    ObtenirParametresInternet(registre);  // headless: nobody to ask
    FAIL();
  } catch (const EAbandonSilencieux& e) {
    EXPECT_EQ(e.Message(), "Les paramètres internet sont incomplets.");
  }
  TDemandeEssai* demande = Creer<TDemandeEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IDemandeParametresInternet::IID,
                                                     static_cast<IDemandeParametresInternet*>(demande));
  EXPECT_THROW(ObtenirParametresInternet(registre), EAbandonSilencieux);  // cancelled
  EXPECT_FALSE(LireParametresInternet(registre).Complets());
  demande->Reponse = true;
  // Now the answer is accepted and the values are stored, which the next line reads back from the
  // registry.
  EXPECT_EQ(ObtenirParametresInternet(registre).ServeurSmtp, "smtp.exemple.fr");
  EXPECT_EQ(LireParametresInternet(registre).ServeurSmtp, "smtp.exemple.fr");
  EXPECT_EQ(ObtenirParametresInternet(registre).AdresseExpediteur, "moi@exemple.fr");  // complete: not asked
  // One call for the cancelled request and one for the accepted one; the third
  // ObtenirParametresInternet found complete settings.
  EXPECT_EQ(demande->Appels, 2);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeParametresInternet::IID);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
