// The security control panel on the offscreen platform: the surveillance text made rows (addresses with
// their state and suspensions, saturations latest first), the sorts and their fallback, the level texts
// changed at the next refresh only, the manual release with its message, and the form's columns, cells
// and refresh on the server's event.
#include "ui/server/frame_param_secu_controle.h"

#include <gtest/gtest.h>

#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"
#include "ui/server/support/fenetres_essai.h"

#include <QApplication>
#include <QMouseEvent>

namespace nv::test {
namespace NV_FICHIER {

// TDateTime counts in days, so one second is 1/86400, that is 1/(24 × 60 × 60).
constexpr double Seconde = 1.0 / 86400;

// Wires the blacklist, the presence limiter and the settings together on one clock, FMaintenant,
// which the tests move by hand. Times shown in the panel can therefore be checked to the second.
class ParamSecuControle : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    // A fatal failure in SetUp makes googletest skip the test body, so nothing runs without a
    // valid folder.
    ASSERT_TRUE(D.Valide());
    // The clocks are installed before Demarrer. The lambda reads FMaintenant at the moment of the
    // call, so a later change of the member is seen without installing it again.
    B->SetHorloge([this] { return FMaintenant; });
    L->SetHorloge([this] { return FMaintenant; });
    P->Demarrer(B.get(), L.get(), D / "");
  }
  // Three refused identifications blacklist an address at level 3 (limit 300).
  void Blacklister(const std::string& AIp) {
    for (int i = 0; i < 3; ++i) B->EnregistrerResultatEvenement(EvenementIdentification, AIp, "", true);
  }
  void Peupler() {
    Blacklister("10.0.0.5");
    FMaintenant += Seconde;
    B->EnregistrerResultatEvenement(EvenementConnexion, "10.0.0.6", "", true);
    FMaintenant += Seconde;
    B->EnregistrerResultatEvenement(EvenementConnexion, "9.0.0.1", "", true);
  }

  DossierTemporaire D;
  // 10.5/24 of a day is 10:30 in the morning.
  TDateTime FMaintenant = EncoderDate(2026, 12, 15) + 10.5 / 24;
  // P is handed raw pointers to B and L. Members are destroyed in reverse order of declaration, so
  // P, declared last, goes before the objects it points to; keep this order.
  UniqueObjet<TClassBlackListageClientServeur> B{Creer<TClassBlackListageClientServeur>()};
  UniqueObjet<TClassLimitationDemandeDePresence> L{Creer<TClassLimitationDemandeDePresence>()};
  UniqueObjet<TParametreSecuriteClientServeur> P{Creer<TParametreSecuriteClientServeur>()};
};

TEST_F(ParamSecuControle, SurveillanceTextMadeRowsAndSorted) {
  TVueParamSecuControle v(*P);
  EXPECT_TRUE(v.Adresses().empty());
  EXPECT_TRUE(v.Saturations().empty());
  Peupler();
  // With one presence signal allowed per second, three calls at the same instant go over the limit
  // and give the saturation dated 10:30:02.
  L->FNombreSignalerPresenceParSecondeMaximum = 1;
  for (int i = 0; i < 3; ++i) L->AutoriserSignalerPresence();
  // Moves the clock from 10:30:02 to 10:30:07. With the delay set to one second just below, the
  // next burst counts as a new saturation rather than part of the first.
  FMaintenant += 5 * Seconde;
  L->FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 1;
  for (int i = 0; i < 4; ++i) L->AutoriserSignalerPresence();
  v.Actualiser();

  struct Ligne {
    std::string Heure, IP, Etat, NbSusp;
  };
  // Reads the view again at each call, so the same helper serves before and after every sort.
  auto lignes = [&v] {
    std::vector<Ligne> r;
    for (const auto& a : v.Adresses())
      r.push_back({TVueParamSecuControle::TexteHeure(a), TVueParamSecuControle::TexteIP(a),
                   TVueParamSecuControle::TexteEtat(a), TVueParamSecuControle::TexteNbSusp(a)});
    return r;
  };
  auto ips = [&] {
    std::vector<std::string> r;
    for (const Ligne& l : lignes()) r.push_back(l.IP);
    return r;
  };
  // No sort has been asked for yet: the rows already come latest first, as with the time column.
  ASSERT_EQ(lignes().size(), 3u);
  EXPECT_EQ(lignes()[0].Heure, "10:30:02");
  EXPECT_EQ(lignes()[2].Heure, "10:30:00");
  EXPECT_EQ(lignes()[2].Etat, "S");
  EXPECT_EQ(lignes()[2].NbSusp, "1");
  // An address that was never suspended shows empty cells, not a zero.
  EXPECT_EQ(lignes()[0].Etat, "");
  EXPECT_EQ(lignes()[0].NbSusp, "");

  struct Tri {
    uint32_t Colonne, Attendue;
    std::vector<std::string> Ordre;
  };
  const Tri tris[] = {
      {ColPosteconnecteHeure, 1, {"9.0.0.1", "10.0.0.6", "10.0.0.5"}},
      {ColPosteconnecteIP, 2, {"9.0.0.1", "10.0.0.5", "10.0.0.6"}},
      {ColPosteconnecteEtat, 3, {"10.0.0.5", "10.0.0.6", "9.0.0.1"}},
      {ColPosteconnecteNbSusp, 4, {"10.0.0.5", "10.0.0.6", "9.0.0.1"}},
      {0, 1, {"9.0.0.1", "10.0.0.6", "10.0.0.5"}},
      {7, 1, {"9.0.0.1", "10.0.0.6", "10.0.0.5"}},
  };
  for (const Tri& t : tris) {
    v.Trier(t.Colonne);
    EXPECT_EQ(v.ColonneTrieIPPosteConnecte(), t.Attendue) << t.Colonne;
    EXPECT_EQ(ips(), t.Ordre) << t.Colonne;
  }
  // Two saturations, latest first.
  ASSERT_EQ(v.Saturations().size(), 2u);
  EXPECT_EQ(TVueParamSecuControle::TexteDateSaturation(v.Saturations()[0]), "15/12/2026");
  EXPECT_EQ(TVueParamSecuControle::TexteHeureSaturation(v.Saturations()[0]), "10:30:07");
  EXPECT_EQ(TVueParamSecuControle::TexteHeureSaturation(v.Saturations()[1]), "10:30:02");
}

TEST_F(ParamSecuControle, LevelTextsFollowAtTheNextRefresh) {
  TVueParamSecuControle v(*P);
  EXPECT_EQ(v.TexteRappelNiveau(), TexteTraduit("FichePanneauControleSecuriteClientServeurRappelNiveauSecuriteMoyen"));
  EXPECT_EQ(v.TitreDernieresConnexions(),
            TexteTraduit("FichePanneauControleSecuriteClientServeurDernieresConnexions30Min"));
  // Changes the settings behind the view's back. The view keeps the level it copied, 3, until
  // Actualiser, so its texts and its level always change together.
  P->Initialiser("version 1.0;NiveauSecurite:4;");
  EXPECT_EQ(v.NiveauSecurite(), 3u);
  v.Actualiser();
  EXPECT_EQ(v.NiveauSecurite(), 4u);
  EXPECT_EQ(v.TexteRappelNiveau(), TexteTraduit("FichePanneauControleSecuriteClientServeurRappelNiveauSecuriteEleve"));
  EXPECT_EQ(v.TitreDernieresConnexions(),
            TexteTraduit("FichePanneauControleSecuriteClientServeurDernieresConnexions10Min"));
}

TEST_F(ParamSecuControle, ManualReleaseShowsItsMessageOnlyForABlacklistedAddress) {
  TDialoguesEspionEnregistres dialogues;
  Peupler();
  TVueParamSecuControle v(*P);
  // Brings the blacklisted address to rank 0, the rank released below; in the default order it
  // would be at rank 2.
  v.Trier(ColPosteconnecteEtat);
  ASSERT_TRUE(v.Adresses()[0].EnBlackListe);
  EXPECT_FALSE(B->AutoriserEvenement("10.0.0.5", ""));
  v.LibererLigne(0);
  ASSERT_EQ(dialogues->Messages.size(), 1u);
  EXPECT_EQ(dialogues->Messages[0], MsgAccesRendu);
  // Asked of the blacklist itself, to prove that the release went beyond the displayed rows.
  EXPECT_TRUE(B->AutoriserEvenement("10.0.0.5", ""));
  // The rows are already up to date although the test has not called Actualiser.
  for (const auto& a : v.Adresses()) EXPECT_FALSE(a.EnBlackListe);
  // Rank 1 is an address that is not blacklisted and 99 lies beyond the three rows; both are
  // ignored, and the message count stays at one.
  v.LibererLigne(1);
  v.LibererLigne(99);
  EXPECT_EQ(dialogues->Messages.size(), 1u);
}

TEST_F(ParamSecuControle, TheFormShowsItsColumnsCellsAndFollowsTheServerEvent) {
  TDialoguesEspionEnregistres dialogues;
  UniqueObjet<TPublisherServeur> publisher(Creer<TPublisherServeur>());
  {
    // The form lives in an inner block so that it is destroyed before the publisher and before the
    // last notification.
    TFrameParamSecuControle f(*P, publisher.get());
    f.show();
    TNvSkinListe* a = f.ZyVSortedStringListIPPosteConnecte;
    TZyVStringList& adresses = a->Liste();
    // RowCount includes the fixed title rows, which are taken off to count addresses.
    const auto lignes = [](TNvSkinListe* AListe) {
      return AListe->Liste().Modele().RowCount() - AListe->Liste().Modele().FixedRows();
    };
    ASSERT_EQ(adresses.TotalColCount(), 4);
    // The list numbers its columns from 1, whereas the title array starts at 0: column 4 has its
    // title at index 3.
    EXPECT_EQ(adresses.GetLargeurColonne(1), 74);
    EXPECT_EQ(adresses.GetLargeurColonne(3), 34);
    EXPECT_EQ(adresses.GetLargeurColonne(4), 48);
    EXPECT_EQ(adresses.GetNomColonne(4), "NbSuspensions");
    EXPECT_STREQ(TitresColonnesAdresses[3], "FichePanneauControleSecuriteClientServeurNbSuspensions");
    EXPECT_EQ(adresses.ColonneAffichee(2)->HintCelluleTitre(),
              TexteTraduit("FichePanneauControleSecuriteClientServeurAdresseIPHint"));
    EXPECT_EQ(f.ZyVStringListSaturation->Liste().TotalColCount(), 2);
    EXPECT_EQ(lignes(a), 0);
    EXPECT_EQ(lignes(f.ZyVStringListSaturation), 0);
    EXPECT_EQ(f.ZyVSpeedButtonRafraichir->text().toStdString(),
              TexteTraduit("FichePanneauControleSecuriteClientServeurRafraichir"));

    Peupler();
    EXPECT_EQ(lignes(a), 0);  // nothing until a refresh
    publisher->NotifierEvenementServeur(ES_OnChangementClientsConnectes, nullptr);
    ASSERT_EQ(lignes(a), 3);
    EXPECT_EQ(f.CelluleAdresse(1, 2).Texte, "10.0.0.5");
    EXPECT_EQ(f.CelluleAdresse(2, 2).Texte, "S");
    EXPECT_EQ(f.CelluleAdresse(2, 2).Fond, clRed);
    EXPECT_EQ(f.CelluleAdresse(3, 2).Police, clRed);
    EXPECT_EQ(f.CelluleAdresse(2, 0).Texte, "");
    // An entry on the state cell releases the row's address.
    f.resize(500, 700);
    // Lets the new size be laid out before a cell's rectangle is asked for.
    QApplication::processEvents();
    // CellRect counts the title rows too, so data row 2 is shifted by FixedRows.
    const TListRect etat = adresses.CellRect(2, adresses.Modele().FixedRows() + 2);
    // An empty rectangle would put the centre outside the cell, and the double click would miss
    // it.
    ASSERT_GT(etat.Bottom, etat.Top);
    const QPoint centre((etat.Left + etat.Right) / 2, (etat.Top + etat.Bottom) / 2);
    QMouseEvent double_(QEvent::MouseButtonDblClick, centre, adresses.viewport()->mapToGlobal(centre), Qt::LeftButton,
                        Qt::LeftButton, {});
    QApplication::sendEvent(adresses.viewport(), &double_);
    ASSERT_EQ(dialogues->Messages.size(), 1u);
    EXPECT_EQ(f.CelluleAdresse(2, 2).Texte, "");
    // Sorting on the suspensions column.
    a->SetNomColonneTri(1, "NbSuspensions");
    // The list sorts by column name and the view by number: "NbSuspensions" has to arrive as 4.
    EXPECT_EQ(f.Vue().ColonneTrieIPPosteConnecte(), 4u);
    EXPECT_EQ(f.CelluleAdresse(1, 0).Texte, "10.0.0.5");
  }
  // Gone, the panel is no longer called.
  publisher->NotifierEvenementServeur(ES_OnChangementClientsConnectes, nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
