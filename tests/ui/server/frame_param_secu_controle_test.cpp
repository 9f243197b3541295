// The security control panel on the offscreen platform: the surveillance text made rows (addresses with
// their state and suspensions, saturations latest first), the sorts and their fallback, the level texts
// changed at the next refresh only, the manual release with its message, and the form's columns, cells
// and refresh on the server's event.
#include "ui/server/frame_param_secu_controle.h"

#include <gtest/gtest.h>

#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"
#include "ui/server/support/fenetres_essai.h"

#include <QHeaderView>

namespace nv::test {
namespace {

constexpr double Seconde = 1.0 / 86400;

class ParamSecuControle : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    ASSERT_TRUE(D.Valide());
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
  TDateTime FMaintenant = EncoderDate(2026, 12, 15) + 10.5 / 24;
  UniqueObjet<TClassBlackListageClientServeur> B{Creer<TClassBlackListageClientServeur>()};
  UniqueObjet<TClassLimitationDemandeDePresence> L{Creer<TClassLimitationDemandeDePresence>()};
  UniqueObjet<TParametreSecuriteClientServeur> P{Creer<TParametreSecuriteClientServeur>()};
};

TEST_F(ParamSecuControle, SurveillanceTextMadeRowsAndSorted) {
  TVueParamSecuControle v(*P);
  EXPECT_TRUE(v.Adresses().empty());
  EXPECT_TRUE(v.Saturations().empty());
  Peupler();
  L->FNombreSignalerPresenceParSecondeMaximum = 1;
  for (int i = 0; i < 3; ++i) L->AutoriserSignalerPresence();
  FMaintenant += 5 * Seconde;
  L->FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 1;
  for (int i = 0; i < 4; ++i) L->AutoriserSignalerPresence();
  v.Actualiser();

  struct Ligne {
    std::string Heure, IP, Etat, NbSusp;
  };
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
  ASSERT_EQ(lignes().size(), 3u);
  EXPECT_EQ(lignes()[0].Heure, "10:30:02");
  EXPECT_EQ(lignes()[2].Heure, "10:30:00");
  EXPECT_EQ(lignes()[2].Etat, "S");
  EXPECT_EQ(lignes()[2].NbSusp, "1");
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
  v.Trier(ColPosteconnecteEtat);
  ASSERT_TRUE(v.Adresses()[0].EnBlackListe);
  EXPECT_FALSE(B->AutoriserEvenement("10.0.0.5", ""));
  v.LibererLigne(0);
  ASSERT_EQ(dialogues->Messages.size(), 1u);
  EXPECT_EQ(dialogues->Messages[0], MsgAccesRendu);
  EXPECT_TRUE(B->AutoriserEvenement("10.0.0.5", ""));
  for (const auto& a : v.Adresses()) EXPECT_FALSE(a.EnBlackListe);
  v.LibererLigne(1);
  v.LibererLigne(99);
  EXPECT_EQ(dialogues->Messages.size(), 1u);
}

TEST_F(ParamSecuControle, TheFormShowsItsColumnsCellsAndFollowsTheServerEvent) {
  TDialoguesEspionEnregistres dialogues;
  UniqueObjet<TPublisherServeur> publisher(Creer<TPublisherServeur>());
  {
    TFrameParamSecuControle f(*P, publisher.get());
    f.show();
    QTableWidget* a = f.ZyVSortedStringListIPPosteConnecte;
    ASSERT_EQ(a->columnCount(), 4);
    EXPECT_EQ(a->columnWidth(0), 74);
    EXPECT_EQ(a->columnWidth(2), 34);
    EXPECT_EQ(a->columnWidth(3), 48);
    EXPECT_EQ(a->horizontalHeaderItem(3)->text().toStdString(),
              TexteTraduit("FichePanneauControleSecuriteClientServeurNbSuspensions"));
    EXPECT_EQ(a->horizontalHeaderItem(1)->toolTip().toStdString(),
              TexteTraduit("FichePanneauControleSecuriteClientServeurAdresseIPHint"));
    EXPECT_EQ(f.ZyVStringListSaturation->columnCount(), 2);
    EXPECT_EQ(a->rowCount(), 0);
    EXPECT_EQ(f.ZyVStringListSaturation->rowCount(), 0);
    EXPECT_EQ(f.ZyVSpeedButtonRafraichir->text().toStdString(),
              TexteTraduit("FichePanneauControleSecuriteClientServeurRafraichir"));

    Peupler();
    EXPECT_EQ(a->rowCount(), 0);  // nothing until a refresh
    publisher->NotifierEvenementServeur(ES_OnChangementClientsConnectes, nullptr);
    ASSERT_EQ(a->rowCount(), 3);
    EXPECT_EQ(a->item(2, 1)->text().toStdString(), "10.0.0.5");
    EXPECT_EQ(a->item(2, 2)->text().toStdString(), "S");
    EXPECT_EQ(a->item(2, 2)->background().color(), QColor(Qt::red));
    EXPECT_EQ(a->item(2, 3)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(a->item(0, 2)->text().toStdString(), "");
    // An entry on the state cell releases the row's address.
    emit a->cellDoubleClicked(2, 2);
    ASSERT_EQ(dialogues->Messages.size(), 1u);
    EXPECT_EQ(a->item(2, 2)->text().toStdString(), "");
    // Sorting on the suspensions column.
    emit a->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(f.Vue().ColonneTrieIPPosteConnecte(), 4u);
    EXPECT_EQ(a->item(0, 1)->text().toStdString(), "10.0.0.5");
  }
  // Gone, the panel is no longer called.
  publisher->NotifierEvenementServeur(ES_OnChangementClientsConnectes, nullptr);
}

}  // namespace
}  // namespace nv::test
