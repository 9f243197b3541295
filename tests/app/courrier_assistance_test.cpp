/*
 * Exercises support mails first piece by piece, then through a whole sending. The early tests fill
 * a mail object with fixed values and compare exact strings for the HTML body, phone formats, line
 * cutting and form validation. The later ones call LancerCourrierAssistance with test doubles for
 * the settings dialog and the mail form registered in the extension dictionary, and read back what
 * a local SMTP server received. Those runs share the parameters stored under XDG_CONFIG_HOME and
 * the doubles' call counters. A run reaches the form only once usable parameters are stored or the
 * settings double accepts.
 */
#include "app/courrier_assistance.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QtCore/QByteArray>
#include <filesystem>

#include "app/fiche_envoi_courrier_assistance_vue.h"
#include "app/parametres_internet.h"
#include "app/support/puits_smtp.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"

namespace nv::test {
namespace NV_FICHIER {

// Replaces the version, product and log-file sources with fixed answers, so expected texts can be
// written out literally. The product name carries angle brackets on purpose: the body must show it
// as "Produit &lt;Z&gt;".
class TCourrierEssai : public TCourrierAssistance {
 public:
  using TCourrierAssistance::TCourrierAssistance;
  std::string GetStrVersionLogiciel() override { return "Logiciel 2.1.0.3"; }
  std::string GetStrVersionBase() override { return "Base 1.9.0.0"; }
  std::string GetStrNomLogiciel() override { return "Produit <Z>"; }
  // The base Init runs first so that the fixed values overwrite whatever it sets. Tests that
  // compare the title, the subject or the client number must call Init beforehand; the phone test
  // does without it.
  void Init() override {
    TCourrierAssistance::Init();
    FInformationClient.NumeroClient = "C123";
    FVersionLogiciel.NomApplication = "Produit";
    FVersionLogiciel.NoVersion = 2;
    FVersionLogiciel.NoSousVersion = 1;
    FVersionLogiciel.NoSousRelease = 3;
    FEMailContact = "sav@exemple.fr";
  }
  std::string Journal;
  // Returns an empty path unless a test sets Journal, which has to happen before the sending
  // starts.
  std::string FichierJournal() override { return Journal; }
};

// Builds one table row and escapes nothing: callers pass text already in entities, such as "M.
// Contact &amp; Cie".
std::string Rangee(const std::string& ALibelle, const std::string& AValeur) {
  return "   <TR>\r\n      <TD>" + ALibelle + "</TD>\r\n      <TD><B>" + AValeur + "</B></TD>\r\n   </TR>\r\n";
}

// The title depends on "Produit" and "C123" from TCourrierEssai::Init. The page declares us-ascii,
// which is why accented letters are expected as entities further down the body.
std::string DebutAttendu() {
  return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
         "<META http-equiv=Content-Type content=\"text/html; charset=us-ascii\">\r\n"
         "<TITLE>Produit - Client : C123 - SAV</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
}

// Compares the body byte for byte, so a change in spacing, CR LF or row order fails here. The same
// object is then altered and rendered again, which shows that CorpsHtml follows the current
// fields.
TEST(CourrierAssistance, CorpsHtmlDeReference) {
  DossierTemporaire dossier;
  TCourrierEssai c(dossier.Chemin() + "/");
  c.Init();
  c.FNomContact = "M. Contact & Cie";
  c.FNomEtablissement = "   ";  // blank: no row
  c.FNomExpediteur = "Mme Exp";
  c.SetTelephone("01 23 45 67 89");
  c.FTelephoneDirect = false;
  c.FAvecVersionBase = true;
  // The base-version row needs this name as well as FAvecVersionBase: clearing the name later
  // removes the row although the flag stays true.
  c.FNomFichierZip = "ecole.zip";
  // One element per description line. It comes out as "<B>&eacute; &lt; 2<br>" inside an outer
  // <B>, hence the doubled tags in the expected text.
  c.FDescription = {"é < 2"};
  const std::string attendu =
      DebutAttendu() + "<Table>\r\n" + Rangee("Votre contact :", "M. Contact &amp; Cie") +
      "</Table>\r\n<br>\r\n<Table>\r\n" + Rangee("R&eacute;f&eacute;rence client :", "C123") +
      Rangee("Exp&eacute;diteur :", "Mme Exp") + Rangee("Ligne du standard :", "01 23 45 67 89 ") +
      "</Table>\r\n<br><br>\r\n<B>Produit &lt;Z&gt;</B>\r\n<Table>\r\n" +
      Rangee("Version de la base :", "Base 1.9.0.0") + Rangee("Version du logiciel :", "Logiciel 2.1.0.3") +
      "</Table>\r\n<br><br>\r\nDescription du probl&egrave;me :\r\n<br><B><B>&eacute; &lt; 2<br>\r\n</B>\r\n</B>\r\n"
      "</BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(c.CorpsHtml(), attendu);
  EXPECT_EQ(c.Sujet(), "Produit - Client : C123 - SAV");
  // Without an archive, no base-version row; without a contact, no contact table; a direct line.
  c.FNomFichierZip.clear();
  c.FNomContact.clear();
  c.FTelephoneDirect = true;
  const std::string sans = c.CorpsHtml();
  EXPECT_EQ(sans.find("Version de la base"), std::string::npos);
  EXPECT_EQ(sans.find("Votre contact"), std::string::npos);
  EXPECT_NE(sans.find("Ligne directe :"), std::string::npos);
}

// One typed number and its three forms: as stored, as padded for the form, and as grouped for the
// mail.
struct CasTelephone {
  const char* Tape;
  const char* Garde;
  const char* Affiche;
  const char* Courrier;
};

// Storing drops the spaces but keeps a leading plus. Display pads to 12 characters: "123" gets
// nine spaces, while "+33123456789" already fills the width. The mail form adds a space after each
// complete pair, so ten digits end with a space, "123" gives "12 3", and the plus counts as a
// character, giving "+3 31 23".
TEST(CourrierAssistance, Telephone) {
  const CasTelephone cas[] = {
      {"01 23 45 67 89", "0123456789", "0123456789  ", "01 23 45 67 89 "},
      {"", "", "", ""},
      {"  ", "", "", ""},
      {"123", "123", "123         ", "12 3"},
      {"+33 1 23 45 67 89", "+33123456789", "+33123456789", "+3 31 23 45 67 89 "},
  };
  DossierTemporaire dossier;
  TCourrierEssai c(dossier.Chemin() + "/");
  for (const CasTelephone& t : cas) {
    c.SetTelephone(t.Tape);
    EXPECT_EQ(c.Telephone(), t.Garde) << t.Tape;
    EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage(c.Telephone()), t.Affiche) << t.Tape;
    EXPECT_EQ(c.TelephonePourCourrier(), t.Courrier) << t.Tape;
  }
  // Twelve blanks, the width of a padded number, must come back as an empty string and not as
  // padding.
  EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage("            "), "");
}

TEST(CourrierAssistance, LignesCoupeesA998) {
  EXPECT_EQ(CouperLignes("court"), "court");
  const std::string x(2000, 'x');
  // With no space to break at, the cut falls at exactly 998 characters: 2000 gives 998, 998 and 4.
  EXPECT_EQ(CouperLignes(x), x.substr(0, 998) + "\r\n" + x.substr(998, 998) + "\r\n" + x.substr(1996));
  // 990 + 1 + 20 makes 1011 characters, too long for one line. The break goes after the space,
  // which stays at the end of the first line, so the second word remains whole.
  const std::string mots = std::string(990, 'a') + " " + std::string(20, 'b');
  EXPECT_EQ(CouperLignes(mots), std::string(990, 'a') + " \r\n" + std::string(20, 'b'));
  // An existing CR LF restarts the count, so the text after it is cut as if it stood alone.
  EXPECT_EQ(CouperLignes("a\r\n" + x), "a\r\n" + CouperLignes(x));
  // In the mail, the description's own "<B>" counts in its first line.
  DossierTemporaire dossier;
  TCourrierEssai c(dossier.Chemin() + "/");
  c.Init();
  c.FDescription = {x};
  const std::string corps = c.CorpsHtml();
  // The three characters of "<B>" leave room for 995 x's in the first 998; then come 998 and the
  // last 7, which adds up to 2000.
  const std::string debut = "<br><B><B>" + std::string(995, 'x') + "\r\n" + std::string(998, 'x') + "\r\n" +
                            std::string(7, 'x') + "<br>\r\n</B>\r\n</B>\r\n";
  EXPECT_NE(corps.find(debut), std::string::npos);
}

// Breaks one required field at a time and checks which field receives the focus and which message
// is shown.
TEST(CourrierAssistance, ChampsObligatoiresEtFocus) {
  using C = TVueEnvoiCourrierAssistance::TypeChamp;
  DossierTemporaire dossier;
  const std::string base = dossier.Ecrire("ecole.zyv");
  TCourrierEssai c(dossier.Chemin() + "/");
  c.Init();
  struct Cas {
    const char* Nom;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*Vider)(TCourrierAssistance&);
    C Focus;
  };
  const Cas cas[] = {
      {"description", [](TCourrierAssistance& m) { m.FDescription.clear(); }, C::MemoDescription},
      {"expediteur", [](TCourrierAssistance& m) { m.FNomExpediteur.clear(); }, C::EditNomExpediteur},
      {"telephone", [](TCourrierAssistance& m) { m.SetTelephone(" "); }, C::EditTelephone},
      {"email", [](TCourrierAssistance& m) { m.FEMailContact.clear(); }, C::EditEmailDest},
      {"base", [](TCourrierAssistance& m) { m.FNomBase += ".absente"; }, C::EditNomFichier},
  };
  for (const Cas& k : cas) {
    // Restores all the required fields on each pass, since the previous case left one broken;
    // otherwise two faults could compete for the focus.
    c.FDescription = {"q"};
    c.FNomExpediteur = "e";
    c.SetTelephone("0102030405");
    c.FEMailContact = "sav@exemple.fr";
    c.FNomBase = base;
    c.FAvecBase = false;  // unticked: a missing file is refused all the same
    TVueEnvoiCourrierAssistance vue(c, false);
    EXPECT_TRUE(vue.Valider().Fermer) << k.Nom;
    // The mail is altered after the view was built, and the view must notice: it works on the mail
    // object itself, not on a copy.
    k.Vider(c);
    const TVueEnvoiCourrierAssistance::TypeValidation v = vue.Valider();
    EXPECT_FALSE(v.Fermer) << k.Nom;
    EXPECT_EQ(v.Focus, k.Focus) << k.Nom;
    EXPECT_EQ(v.Message.Titre, "Envoi impossible !") << k.Nom;
    // A base path that leads nowhere has its own message; the four emptied fields share the other
    // one.
    EXPECT_EQ(v.Message.Texte, k.Focus == C::EditNomFichier ? MsgBaseCheminIncorrect : MsgChampObligatoireVide)
        << k.Nom;
    // An imposed base closes all the same.
    if (k.Focus == C::EditNomFichier) EXPECT_TRUE(TVueEnvoiCourrierAssistance(c, true).Valider().Fermer);
  }
  // The form's fields.
  TVueEnvoiCourrierAssistance vue(c, true);
  // The last case left ".absente" on the path, so it is restored before the display checks. An
  // imposed base shows just its file name, a free one its full path.
  c.FNomBase = base;
  EXPECT_EQ(vue.Texte(C::EditNomFichier), "ecole.zyv");
  EXPECT_EQ(TVueEnvoiCourrierAssistance(c, false).Texte(C::EditNomFichier), base);
  // Leaving the phone field returns the padded display form: ten digits and two spaces.
  EXPECT_EQ(vue.SortieTelephone("01 02 03 04 05"), "0102030405  ");
  EXPECT_EQ(vue.LibelleExpediteur(), "Nom de l'expéditeur (Réf. client : C123) :");
  TVueEnvoiCourrierAssistance libre(c, false);
  // A missing file is reported and the previous path kept, whereas an empty entry is accepted
  // without a message and clears the path. The order matters, because the second call wipes what
  // the first check compares.
  EXPECT_EQ(libre.SortieFichier(base + ".absente").Titre, "Base de données inexistante !");
  EXPECT_EQ(c.FNomBase, base);
  EXPECT_TRUE(libre.SortieFichier("").Titre.empty());
  EXPECT_EQ(c.FNomBase, "");
}

// A leftover from an earlier run must be gone once the mail object has given its directory, and
// the directory itself must disappear with the object.
TEST(CourrierAssistance, DossierTemporaireVideEtSupprime) {
  DossierTemporaire dossier;
  dossier.Ecrire("SAV/reste.zip");
  {
    TCourrierEssai c(dossier.Chemin() + "/");
    EXPECT_EQ(c.RepertoireTemp(), dossier / "SAV/");
    EXPECT_TRUE(std::filesystem::is_empty(dossier / "SAV"));
    // Puts a file back so that the destructor has to remove a directory that is not empty.
    EcrireFichier(c.RepertoireTemp() + "copie.zyv", "x");
  }
  EXPECT_FALSE(std::filesystem::exists(dossier / "SAV"));
}

// --- The whole exchange, against a throw-away SMTP server ---

class TFicheEssai : public TObjetInterfacable, public virtual IFicheEnvoiCourrierAssistance {
  NV_CLASSE(TFicheEssai, TObjetInterfacable)
 public:
  TFicheEssai() : TObjetInterfacable(true) {}
  std::string Base, Destinataire = "sav@exemple.fr";
  int Appels = 0;
  // Ignores its second argument and always treats the base as free to choose. The answer is the
  // view's verdict: a refused field makes it false, as if the form had not been confirmed.
  bool EditerCourrier(TCourrierAssistance& ACourrier, bool) override {
    ++Appels;
    TVueEnvoiCourrierAssistance vue(ACourrier, false);
    vue.ChangerTexte(TVueEnvoiCourrierAssistance::TypeChamp::EditEmailDest, Destinataire);
    vue.ChangerTexte(TVueEnvoiCourrierAssistance::TypeChamp::EditNomExpediteur, "Mme Exp");
    vue.SortieTelephone("01 02 03 04 05");
    vue.SortieDescription({"é < 2"});
    vue.ChoisirFichier(Base);
    return vue.Valider().Fermer;
  }

 protected:
  // Tries its own interface first, then leaves the others to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFicheEnvoiCourrierAssistance>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Plays the settings dialog. By default it cancels and leaves the caller's parameters untouched;
// with Accepter set it hands over Reponse.
class TDemandeEssai : public TObjetInterfacable, public virtual IDemandeParametresInternet {
  NV_CLASSE(TDemandeEssai, TObjetInterfacable)
 public:
  TDemandeEssai() : TObjetInterfacable(true) {}
  TypeParametresInternet Reponse;
  bool Accepter = false;
  int Appels = 0;
  bool EditerParametres(TypeParametresInternet& AParametres) override {
    ++Appels;
    if (Accepter) AParametres = Reponse;
    return Accepter;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDemandeParametresInternet>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Sets up a server, a temporary directory and both doubles for each test. Dossier is a member, so
// it still exists while the destructor body restores the environment.
struct EnvoiAssistance : ::testing::Test {
  TPuitsSmtp Puits;
  DossierTemporaire Dossier;
  TFicheEssai* Fiche = Creer<TFicheEssai>();
  TDemandeEssai* Demande = Creer<TDemandeEssai>();
  std::string AncienXdg;
  // Points the configuration at the temporary directory, so a test starts without stored
  // parameters and leaves the user's own alone. Reponse is filled in, but Accepter stays false
  // until a test changes it.
  EnvoiAssistance() {
    if (const char* x = std::getenv("XDG_CONFIG_HOME")) AncienXdg = x;
    ::setenv("XDG_CONFIG_HOME", (Dossier / "config").c_str(), 1);
    // The cast picks the interface part of the object, whose address may differ from the object's
    // own because the base is virtual.
    TSingletonDictionnaireExtensions::AjouterExtension(IFicheEnvoiCourrierAssistance::IID,
                                                       static_cast<IFicheEnvoiCourrierAssistance*>(Fiche));
    TSingletonDictionnaireExtensions::AjouterExtension(IDemandeParametresInternet::IID,
                                                       static_cast<IDemandeParametresInternet*>(Demande));
    Fiche->Base = Dossier.Ecrire("ecole/ecole.zyv", std::string(3000, 'Z'));
    // Lies beside the base under the same name plus ".journal"; the first sending test expects it
    // in the archive too.
    Dossier.Ecrire("ecole/ecole.zyv.journal", "J");
    Demande->Reponse.ServeurSmtp = "127.0.0.1";
    Demande->Reponse.PortSmtp = Puits.Port;
    Demande->Reponse.Utilisateur = "assistance";
    Demande->Reponse.MotDePasse = "secret";
    Demande->Reponse.AdresseExpediteur = "serveur@exemple.fr";
    Demande->Reponse.FichierAutorites = Puits.Certificat;
    Demande->Reponse.DelaiSecondes = 10;
  }
  // Withdraws both doubles so that the next test can register its own. A variable that was unset
  // or empty beforehand ends up unset.
  ~EnvoiAssistance() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFicheEnvoiCourrierAssistance::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeParametresInternet::IID);
    if (AncienXdg.empty())
      ::unsetenv("XDG_CONFIG_HOME");
    else
      ::setenv("XDG_CONFIG_HOME", AncienXdg.c_str(), 1);
  }
};

// Follows one mail from form to server, then unpacks the attachment to prove that the base and
// both logs arrived readable.
TEST_F(EnvoiAssistance, UnCourrierAvecLaBaseEtLeJournal) {
  const std::string journal = Dossier.Ecrire("serveur.journal", "lignes du journal");
  Demande->Accepter = true;
  std::string temporaire;
  {
    TCourrierEssai c(Dossier / "tmp/");
    c.Journal = journal;
    // Kept outside the block because the mail object is gone when the directory is checked.
    temporaire = c.RepertoireTemp();
    EXPECT_TRUE(LancerCourrierAssistance(c, false));
    EXPECT_EQ(c.FNomFichierZip, temporaire + "ecole.zip");
  }
  EXPECT_FALSE(std::filesystem::exists(temporaire));  // the archive went with the mail
  EXPECT_EQ(Demande->Appels, 1);                      // no parameters at first: asked once, then written
  EXPECT_EQ(LireParametresInternet().ServeurSmtp, "127.0.0.1");
  const std::vector<std::string> recus = Puits.Recus();
  ASSERT_EQ(recus.size(), 1u);
  // The sender comes from the connection parameters and the recipient from the form.
  EXPECT_EQ(Puits.Enveloppe(1), "serveur@exemple.fr\nsav@exemple.fr\n");
  const std::string courrier = recus[0];
  const std::string avant = "filename=\"ecole.zip\"\r\n\r\n";
  const size_t debut = courrier.find(avant);
  ASSERT_NE(debut, std::string::npos);
  // The attachment runs from the blank line after its header to the next MIME boundary. Base64 has
  // no hyphen, so the search cannot stop inside the data.
  const size_t fin = courrier.find("\r\n--", debut);
  const std::string zip = Dossier / "recu.zip";
  // Qt's default decoding skips characters outside the Base64 alphabet, so the line breaks within
  // the attachment need no removal.
  EcrireFichier(zip, QByteArray::fromBase64(
                         QByteArray::fromStdString(courrier.substr(debut + avant.size(), fin - debut - avant.size())))
                         .toStdString());
  EXPECT_EQ(std::system(("unzip -tq '" + zip + "' >/dev/null").c_str()), 0);
  const std::string liste = Dossier / "liste.txt";
  // Lists one name per line. The newline in the searches below keeps "ecole.zyv" from matching
  // "ecole.zyv.journal".
  ASSERT_EQ(std::system(("unzip -Z1 '" + zip + "' > '" + liste + "'").c_str()), 0);
  const std::string entrees = LireFichier(liste);
  EXPECT_NE(entrees.find("ecole.zyv\n"), std::string::npos) << entrees;
  EXPECT_NE(entrees.find("ecole.zyv.journal\n"), std::string::npos) << entrees;
  EXPECT_NE(entrees.find("serveur.journal\n"), std::string::npos) << entrees;
  // The body arrives as the description was typed, in entities.
  EXPECT_NE(courrier.find("<B><B>&eacute; &lt; 2<br>"), std::string::npos);
}

// Three attempts share one fixture, so the counters add up from one to the next. Accepter stays
// false throughout: each time the dialog opens, it is cancelled.
TEST_F(EnvoiAssistance, ParametresAnnulesOuRefus) {
  // No parameters and the dialog cancelled: False, nothing sent, the form never shown.
  {
    TCourrierEssai c(Dossier / "tmp/");
    EXPECT_FALSE(LancerCourrierAssistance(c, false));
  }
  EXPECT_EQ(Demande->Appels, 1);
  EXPECT_EQ(Fiche->Appels, 0);
  // Parameters that fail the test (an untrusted certificate): the dialog opens again; cancelled, False.
  TypeParametresInternet etranger = Demande->Reponse;
  etranger.FichierAutorites = Puits.Etranger;
  ASSERT_TRUE(EcrireParametresInternet(etranger));
  {
    TCourrierEssai c(Dossier / "tmp/");
    EXPECT_FALSE(LancerCourrierAssistance(c, false));
  }
  EXPECT_EQ(Demande->Appels, 2);
  EXPECT_EQ(Fiche->Appels, 0);
  // A recipient typed with CR LF: refused, nothing sent.
  ASSERT_TRUE(EcrireParametresInternet(Demande->Reponse));
  // Placed as is in the SMTP dialogue, this text would form a second RCPT TO command. The form is
  // opened once, yet the launch must return false and the server receive nothing.
  Fiche->Destinataire = "sav@exemple.fr>\r\nRCPT TO:<autre@exemple.fr";
  {
    TCourrierEssai c(Dossier / "tmp/");
    EXPECT_FALSE(LancerCourrierAssistance(c, false));
  }
  EXPECT_EQ(Fiche->Appels, 1);
  EXPECT_TRUE(Puits.Recus().empty());
}

// An archive that cannot be made: shown, and the mail is not sent without the base asked for.
class TCourrierSansArchive : public TCourrierEssai {
 public:
  using TCourrierEssai::TCourrierEssai;
  // Simulates a failure while the base is being added. The exception must not escape
  // LancerCourrierAssistance, which has to return false and leave the archive name empty.
  bool AjouterBaseAuZip(TCompresseurZip&, bool) override { throw std::runtime_error("disque plein"); }
};

TEST_F(EnvoiAssistance, ArchiveImpossibleRienNEstEnvoye) {
  // Working parameters are stored first so that the run gets past the settings step and reaches
  // the form; the failure then comes from the archive alone.
  ASSERT_TRUE(EcrireParametresInternet(Demande->Reponse));
  {
    TCourrierSansArchive c(Dossier / "tmp/");
    EXPECT_FALSE(LancerCourrierAssistance(c, false));
    EXPECT_TRUE(c.FNomFichierZip.empty());
  }
  EXPECT_EQ(Fiche->Appels, 1);
  EXPECT_TRUE(Puits.Recus().empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
