// The security settings window on the offscreen platform: the text it loads and builds back (hidden
// application rules kept), opening writes nothing, each change rewrites and applies the settings,
// address entry and deletion, both sets of controlled ranges, and everything disabled while the server
// listens.
#include "ui/server/frame_param_secu_gestion.h"

#include <gtest/gtest.h>

#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"
#include "ui/server/support/fenetres_essai.h"

#include <QKeyEvent>

namespace nv::test {
namespace NV_FICHIER {

// The UTF-8 byte order mark. The settings file starts with it, so it is put in front of the
// expected text wherever the whole file is compared.
const std::string Bom = "\xEF\xBB\xBF";
// Kinds as they are spelled in the settings text. An address entry reads
// IP:first:last:kind:target; with Aucune as the target of a plain range, while application rules
// leave both addresses empty and name a target kind.
const std::string Privilegiee = "ParametreSecuriteClientServeur_AdressePrivilegiee";
const std::string Aucune = "ParametreSecuriteClientServeur_Aucune";

// Runs the settings object on a temporary folder, so the tests can compare three things: the view,
// the text in the file and what the blacklist and limiter apply.
class ParamSecuGestion : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    ASSERT_TRUE(D.Valide());
    P->Demarrer(B.get(), L.get(), D / "");
  }
  // Read from disk at each call, so a comparison bears on what was really written and not on a
  // value held in memory.
  std::string Fichier() const { return LireFichier(D / NomFichierParametreSecurite); }
  // Goes through Initialiser instead of writing the file directly, so that P holds the settings
  // before a view opens on them.
  void Ecrire(const std::string& ATexte) { P->Initialiser(ATexte); }

  // Declared first and so destroyed last: the folder outlives the objects that write into it. P
  // likewise goes before B and L, to which it holds pointers.
  DossierTemporaire D;
  UniqueObjet<TClassBlackListageClientServeur> B{Creer<TClassBlackListageClientServeur>()};
  UniqueObjet<TClassLimitationDemandeDePresence> L{Creer<TClassLimitationDemandeDePresence>()};
  UniqueObjet<TParametreSecuriteClientServeur> P{Creer<TParametreSecuriteClientServeur>()};
  bool FActif = false;
  // Asked again whenever the view or the form needs it, so a test starts or stops the server by
  // flipping FActif.
  std::function<bool()> Actif = [this] { return FActif; };
};

TEST_F(ParamSecuGestion, LoadsAndBuildsBackTheTextKeepingHiddenRules) {
  // The entries are deliberately not in the order the view writes them: the privileged range comes
  // before the controlled one, and the web service rule comes last. The rebuilt text below
  // therefore shows the view's own order.
  const std::string texte =
      "version 1.0;NiveauSecurite:2;BOOLEAN:GererParInterdiction:0;BOOLEAN:FiltrageDesApplications:1;"
      "IP:10.0.0.1:10.0.0.9:" +
      Privilegiee + ":" + Aucune +
      ";"
      "IP:192.168.0.1:192.168.0.255:ParametreSecuriteClientServeur_AdresseControlee:" +
      Aucune +
      ";"
      "IP:172.16.0.1:172.16.0.1:ParametreSecuriteClientServeur_AdresseInderdite:" +
      Aucune +
      ";"
      "IP:10.1.0.1:10.1.0.2:ParametreSecuriteClientServeur_AdresseServeurHttp:" +
      Aucune +
      ";"
      "IP:::ParametreSecuriteClientServeur_AdresseServeurHttp:ParametreSecuriteClientServeur_AdresseClient;"
      "IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;"
      "IP:::ParametreSecuriteClientServeur_AdresseServiceWeb:ParametreSecuriteClientServeur_AdresseClient;;";
  Ecrire(texte);
  // Taken after Initialiser, so that any difference could come from opening the view alone.
  const std::string avant = Fichier();
  TVueParamSecuGestion v(*P, Actif);
  EXPECT_EQ(Fichier(), avant);  // opening writes nothing
  EXPECT_EQ(v.Niveau(), 2u);
  EXPECT_FALSE(v.ParInterdiction());
  EXPECT_TRUE(v.Filtrage());
  // The two boxes come from the entries with empty addresses: the HTTP server rule gives this one
  // and the relay rule the next.
  EXPECT_TRUE(v.PointNetInterdireClient());
  EXPECT_TRUE(v.RelaisInterdireClient());
  // GererParInterdiction is 0, so the controlled list shows the authorised ranges; the forbidden
  // range is loaded all the same and counted below.
  EXPECT_EQ(v.GenreListeControlee(), ParametreSecuriteClientServeur_AdresseControlee);
  ASSERT_EQ(v.Lignes(ParametreSecuriteClientServeur_AdressePrivilegiee).size(), 1u);
  EXPECT_EQ(v.Lignes(ParametreSecuriteClientServeur_AdresseControlee).size(), 1u);
  EXPECT_EQ(v.Lignes(ParametreSecuriteClientServeur_AdresseInderdite).size(), 1u);
  // The text has two entries of this kind, but the one with empty addresses is a rule and is not
  // listed as a range.
  EXPECT_EQ(v.Lignes(ParametreSecuriteClientServeur_AdresseServeurHttp).size(), 1u);
  // Ranges by kind, the service rule no control shows kept, then the window's two application rules.
  EXPECT_EQ(v.ConstruireTexte(),
            "version 1.0;NiveauSecurite:2;BOOLEAN:GererParInterdiction:0;BOOLEAN:FiltrageDesApplications:1;"
            "IP:192.168.0.1:192.168.0.255:ParametreSecuriteClientServeur_AdresseControlee:" +
                Aucune +
                ";"
                "IP:10.0.0.1:10.0.0.9:" +
                Privilegiee + ":" + Aucune +
                ";"
                "IP:172.16.0.1:172.16.0.1:ParametreSecuriteClientServeur_AdresseInderdite:" +
                Aucune +
                ";"
                "IP:10.1.0.1:10.1.0.2:ParametreSecuriteClientServeur_AdresseServeurHttp:" +
                Aucune +
                ";"
                "IP:::ParametreSecuriteClientServeur_AdresseServiceWeb:ParametreSecuriteClientServeur_AdresseClient;"
                "IP:::ParametreSecuriteClientServeur_AdresseServeurHttp:ParametreSecuriteClientServeur_AdresseClient;"
                "IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;;");
  // The built text read back gives the same text.
  Ecrire(v.ConstruireTexte());
  // A second view built from the rewritten settings must produce the same text: saving repeatedly
  // neither reorders nor duplicates entries.
  TVueParamSecuGestion relue(*P, Actif);
  EXPECT_EQ(relue.ConstruireTexte(), v.ConstruireTexte());
}

TEST_F(ParamSecuGestion, EachChangeRewritesAndAppliesAtOnce) {
  TVueParamSecuGestion v(*P, Actif);
  // The starting point is the default settings text, so the differences below come from the calls
  // made in this test.
  EXPECT_EQ(Fichier(), Bom + P->RenvoyerDonneesAffichagepardefaut());
  v.ChangerLeNiveauDeSecurite(4);
  // No range has been entered, so the text goes from the last boolean straight to its closing
  // empty entry, hence the two semicolons.
  EXPECT_EQ(Fichier(), Bom +
                           "version 1.0;NiveauSecurite:4;BOOLEAN:GererParInterdiction:1;"
                           "BOOLEAN:FiltrageDesApplications:0;;");
  // The level reaches the settings object, the presence limiter and the timer interval in the same
  // call, with no restart and no separate save.
  EXPECT_EQ(P->FNiveauDeSecurite, 4u);
  EXPECT_EQ(L->FNombreSignalerPresenceParSecondeMaximum, 50u);
  EXPECT_EQ(P->IntervalleTimer(), 600000u);

  // A range entered in the privileged list's entry row, one address per column.
  TDialoguesEspionEnregistres dialogues;
  bool attente = false;
  // The first address alone is merely held: the flag says that the second is awaited, and
  // PremiereIPSaisie gives it back for display. The range exists once column 1 is entered.
  EXPECT_TRUE(v.EntrerAdresse(ParametreSecuriteClientServeur_AdressePrivilegiee, 0, "10.0.0.1", &attente));
  EXPECT_TRUE(attente);
  EXPECT_EQ(v.PremiereIPSaisie(), "10.0.0.1");
  EXPECT_TRUE(v.EntrerAdresse(ParametreSecuriteClientServeur_AdressePrivilegiee, 1, "10.0.0.20", &attente));
  EXPECT_FALSE(attente);
  EXPECT_NE(Fichier().find("IP:10.0.0.1:10.0.0.20:" + Privilegiee + ":" + Aucune + ";"), std::string::npos);
  EXPECT_TRUE(
      B->VerifierPrivilegeAdresse(DecomposerAdresseIP("10.0.0.7"), ParametreSecuriteClientServeur_AdressePrivilegiee));

  // An octet above 255: the message, nothing added, the pending address forgotten.
  const std::string fichier = Fichier();
  EXPECT_TRUE(v.EntrerAdresse(ParametreSecuriteClientServeur_AdressePrivilegiee, 0, "10.0.0.2"));
  // The flag was last set to false, so the message and the unchanged file are what show the
  // refusal.
  EXPECT_FALSE(v.EntrerAdresse(ParametreSecuriteClientServeur_AdressePrivilegiee, 1, "10.0.0.256", &attente));
  EXPECT_FALSE(attente);
  ASSERT_EQ(dialogues->Messages.size(), 1u);
  EXPECT_EQ(dialogues->Messages[0], TexteTraduit("FicheParametreSecuriteClientServeurAdresseInvalide"));
  EXPECT_EQ(Fichier(), fichier);
  // A last address with no first one pending adds nothing.
  EXPECT_TRUE(v.EntrerAdresse(ParametreSecuriteClientServeur_AdressePrivilegiee, 1, "10.0.0.3"));
  // The call returned true yet wrote nothing: a true result means that the entry was not refused,
  // not that a range was added.
  EXPECT_EQ(Fichier(), fichier);

  // Controlled ranges: forbidden while the radio says so, authorised ones apart; both sets written.
  v.EntrerAdresse(v.GenreListeControlee(), 0, "1.1.1.1");
  // The same address at both ends makes a range of one. The default mode is by prohibition, so it
  // is filed as forbidden.
  v.EntrerAdresse(v.GenreListeControlee(), 1, "1.1.1.1");
  v.SetParInterdiction(false);
  EXPECT_TRUE(v.Lignes(v.GenreListeControlee()).empty());
  v.EntrerAdresse(v.GenreListeControlee(), 0, "2.2.2.2");
  v.EntrerAdresse(v.GenreListeControlee(), 1, "2.2.2.3");
  EXPECT_NE(Fichier().find("IP:2.2.2.2:2.2.2.3:ParametreSecuriteClientServeur_AdresseControlee:"), std::string::npos);
  EXPECT_NE(Fichier().find("IP:1.1.1.1:1.1.1.1:ParametreSecuriteClientServeur_AdresseInderdite:"), std::string::npos);
  EXPECT_NE(Fichier().find("BOOLEAN:GererParInterdiction:0;"), std::string::npos);
  EXPECT_FALSE(B->FGererParInterdiction);

  // Deletion of the shown rank.
  v.Supprimer(ParametreSecuriteClientServeur_AdressePrivilegiee, 0);
  EXPECT_EQ(Fichier().find("10.0.0.20"), std::string::npos);
  EXPECT_EQ(
      B->VerifierPrivilegeAdresse(DecomposerAdresseIP("10.0.0.7"), ParametreSecuriteClientServeur_AdressePrivilegiee),
      false);
}

TEST_F(ParamSecuGestion, NothingChangesWhileTheServerListens) {
  // Opened while the server is stopped; the flag is raised afterwards, so the view has to ask for
  // the state at each change and not remember it from its opening.
  TVueParamSecuGestion v(*P, Actif);
  FActif = true;
  const std::string fichier = Fichier();
  EXPECT_FALSE(v.EditionPossible());
  // Called directly on the view, without any disabled control in between: the refusal belongs to
  // the view itself.
  v.ChangerLeNiveauDeSecurite(1);
  v.SetParInterdiction(false);
  v.EntrerAdresse(ParametreSecuriteClientServeur_AdressePrivilegiee, 0, "10.0.0.1");
  v.EntrerAdresse(ParametreSecuriteClientServeur_AdressePrivilegiee, 1, "10.0.0.2");
  EXPECT_EQ(Fichier(), fichier);
  EXPECT_EQ(P->FNiveauDeSecurite, 3u);

  // Opened while the server listens, the form must come up disabled without a call to Actualiser.
  TFrameParamSecuGestion f(*P, Actif);
  for (QWidget* w : std::initializer_list<QWidget*>{
           f.TrackBarNiveauSecurite, f.ZyVStringListAdressesPrivilegieesClient, f.ZyVStringListAdresseInterditeCLient,
           f.RadioButtonadresseinterdiction, f.RadioButtonadresseautorisation, f.CheckBoxFiltrageDesApplications,
           f.ZyVStringListSaisissezIPPosteNet, f.ZyVStringListSaisissezIPPosteRelais, f.CheckBoxPointNetInterdireClient,
           f.CheckBoxRelaisInterdireClient})
    EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
  FActif = false;
  // The form is not told that the server stopped; its controls come back at this refresh.
  f.Actualiser();
  EXPECT_TRUE(f.TrackBarNiveauSecurite->isEnabled());
  EXPECT_TRUE(f.ZyVStringListAdressesPrivilegieesClient->isEnabled());
  // Two conditions govern this list: the server must be stopped and application filtering checked.
  // The default settings leave filtering off.
  EXPECT_FALSE(f.ZyVStringListSaisissezIPPosteNet->isEnabled());  // filtering unchecked
}

TEST_F(ParamSecuGestion, TheFormOpensWithItsTextsAndDrivesTheViewModel) {
  TDialoguesEspionEnregistres dialogues;
  TFrameParamSecuGestion f(*P, Actif);
  f.show();
  EXPECT_EQ(Fichier(), Bom + P->RenvoyerDonneesAffichagepardefaut());
  EXPECT_EQ(f.TrackBarNiveauSecurite->value(), 3);
  EXPECT_EQ(f.TrackBarNiveauSecurite->minimum(), 1);
  EXPECT_EQ(f.TrackBarNiveauSecurite->maximum(), 4);
  EXPECT_TRUE(f.RadioButtonadresseinterdiction->isChecked());
  // isHidden tells that the box itself was hidden, whereas isVisible would also depend on its
  // parents.
  EXPECT_TRUE(f.CheckBoxFiltrageDesApplications->isHidden());
  EXPECT_EQ(f.LabelTitreTexteNiveauSecurite->text().toStdString(),
            TexteTraduit("FicheParametreSecuriteClientServeurNiveauMoyen"));
  EXPECT_EQ(f.LabelLimitationDuNombreDeTentative->text().toStdString(),
            "- " + TexteTraduit("FicheParametreSecuriteClientServeurLimitationNombreTentatives") + " (100)");
  EXPECT_TRUE(f.LabelNiveauMoyen->font().bold());
  EXPECT_FALSE(f.LabelNiveauEleve->font().bold());
  QTableWidget* l = f.ZyVStringListAdressesPrivilegieesClient;
  ASSERT_EQ(l->columnCount(), 2);
  EXPECT_EQ(l->columnWidth(0), 100);
  EXPECT_EQ(l->horizontalHeaderItem(0)->text().toStdString(), TexteTraduit("FicheParametreSecuriteClientServeurDe"));
  EXPECT_EQ(l->horizontalHeaderItem(1)->text().toStdString(), TexteTraduit("FicheParametreSecuriteClientServeurA"));
  EXPECT_EQ(f.GenreDe(l), static_cast<uint32_t>(ParametreSecuriteClientServeur_AdressePrivilegiee));
  EXPECT_EQ(f.GenreDe(f.ZyVStringListAdresseInterditeCLient),
            static_cast<uint32_t>(ParametreSecuriteClientServeur_AdresseInderdite));
  // An empty list still has one row, the entry row at index 0; stored ranges start at row 1.
  EXPECT_EQ(l->rowCount(), 1);

  // The slider: level 4 in force at once.
  f.TrackBarNiveauSecurite->setValue(4);
  // Moving the slider from code takes the same route as moving it by hand: its change signal
  // applies the level without a confirmation.
  EXPECT_EQ(P->FNiveauDeSecurite, 4u);
  EXPECT_TRUE(f.LabelNiveauEleve->font().bold());
  // An entry through the entry row's cells.
  l->item(0, 0)->setText("10.0.0.1");
  // QTableWidget signals a change when an item's text is set, as after typing. The first address
  // stays in the entry row while the second is awaited.
  EXPECT_EQ(l->item(0, 0)->text().toStdString(), "10.0.0.1");
  l->item(0, 1)->setText("10.0.0.9");
  // Once the second cell is filled the range moves to row 1, under the entry row.
  ASSERT_EQ(l->rowCount(), 2);
  EXPECT_EQ(l->item(1, 0)->text().toStdString(), "10.0.0.1");
  EXPECT_EQ(l->item(1, 1)->text().toStdString(), "10.0.0.9");
  EXPECT_TRUE(l->item(1, 0)->font().bold());
  EXPECT_NE(Fichier().find("IP:10.0.0.1:10.0.0.9:" + Privilegiee), std::string::npos);
  // The radio button re-tags the controlled list.
  f.RadioButtonadresseautorisation->click();
  EXPECT_EQ(f.GenreDe(f.ZyVStringListAdresseInterditeCLient),
            static_cast<uint32_t>(ParametreSecuriteClientServeur_AdresseControlee));
  EXPECT_FALSE(P->FGererParInterdiction);
  // The Delete key removes the selected range.
  l->setCurrentCell(1, 0);
  // The key event goes straight to the list. The current row is 1, which is rank 0 among the
  // ranges because of the entry row.
  QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(l, &suppr);
  EXPECT_EQ(l->rowCount(), 1);
  EXPECT_EQ(Fichier().find("10.0.0.9"), std::string::npos);
  // Neither the valid entry nor the deletion opens a dialog.
  EXPECT_TRUE(dialogues->Messages.empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
