// The connected users list on the offscreen platform: present machines and connections with their
// cells (state, duration, login, user), a relay's count and expansion, the ghost text and menu entry,
// disconnection asking once and touching granted TCP rows only, and the two hosts.
#include "ui/server/frame_utilisateur_connecte.h"

#include <gtest/gtest.h>

#include <map>

#include "app/genres_connexion.h"
#include "core/textes_traduits.h"
#include "ui/server/support/fenetres_essai.h"

#include <QKeyEvent>

namespace nv::test {
namespace NV_FICHIER {

// One hour as a fraction of a day, the unit of TDateTime.
constexpr double Heure = 1.0 / 24;

// Plays the server's client lists. Rows are handed out as copies, so a view sees a change made
// here when it next reads them. The display flags are written back into Connectes, and a
// disconnection is recorded without removing the row, which keeps ranks steady within a test.
class TClientsEssai : public IClientsServeurListe {
 public:
  std::vector<TypeLigneClient> ClientsPresents() override { return Presents; }
  std::vector<TypeLigneClient> ClientsConnectes() override { return Connectes; }
  bool GetModeExclusif() override { return ModeExclusif; }
  void DeconnecterClient(int32_t AIdent, int32_t AMode) override { Deconnexions.emplace_back(AIdent, AMode); }
  void SetAffiche(int32_t AIdent, bool AValeur) override { Ligne(AIdent).Affiche = AValeur; }
  void SetDeploye(int32_t AIdent, bool AValeur) override { Ligne(AIdent).Deploye = AValeur; }
  // No value means that the login is unknown, which the view shows as a dash; an empty name would
  // be a different answer.
  std::optional<std::string> NomUtilisateur(const std::string& ALogin) override {
    auto it = Noms.find(ALogin);
    if (it == Noms.end()) return std::nullopt;
    return it->second;
  }
  // Gives a reference into Connectes, valid until the vector grows. An unknown identifier throws,
  // so a wrong one from the view fails the test instead of being ignored.
  TypeLigneClient& Ligne(int32_t AIdent) {
    for (TypeLigneClient& l : Connectes)
      if (l.IdentConnexion == AIdent) return l;
    throw std::logic_error("no row");
  }

  std::vector<TypeLigneClient> Presents, Connectes;
  bool ModeExclusif = false;
  std::vector<std::pair<int32_t, int32_t>> Deconnexions;
  std::map<std::string, std::string> Noms{{"DUPONT", "Jean Dupont"}};
};

TypeLigneClient Connexion(int32_t AIdent, int32_t AParent, uint8_t AGenre, const std::string& AHost,
                          const std::string& ALogin, uint8_t AStatut) {
  TypeLigneClient l;
  // The first octet is in the lowest byte: C0, A8, 01, 14 read from the right give 192, 168, 1,
  // 20.
  l.Adresse = 0x1401A8C0;  // 192.168.1.20
  // The port follows the identifier, 5001 for connection 1, so an expected cell tells which row it
  // came from.
  l.Port = 5000 + static_cast<uint16_t>(AIdent);
  l.GenreClient = AGenre;
  l.Host = AHost;
  l.IdentConnexion = AIdent;
  l.IdentConnexionParent = AParent;
  l.Statut = AStatut;
  l.Login = ALogin;
  l.Affiche = AIdent == AParent;  // connections through a relay hidden until it is expanded
  return l;
}

// One present machine and five connections: a client (1), a relay (2), two clients reached through
// it (3 and 4, whose parent is 2) and an HTTP server (5). Connections 1, 2 and 5 are their own
// parents and so count as direct.
class UtilisateurConnecte : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    TypeLigneClient present;
    present.Adresse = 0x0500000A;  // 10.0.0.5
    present.Port = 49152;
    present.GenreClient = GP_Client;
    C.Presents.push_back(present);
    C.Connectes.push_back(Connexion(1, 1, GP_Client, "PC-PROF", "DUPONT", AutoriseModif));
    // One day and two hours before the clock, which must read "1 jour02:00:00" in the duration
    // column.
    C.Connectes.back().HeureConnexion = FMaintenant - 1 - 2 * Heure;
    C.Connectes.push_back(Connexion(2, 2, GP_Relais, "RELAIS", "INV", AutoriseConsult));
    C.Connectes.push_back(Connexion(3, 2, GP_Client, "PC-A", "MARTIN", AutoriseConsult));
    C.Connectes.push_back(Connexion(4, 2, GP_Client, "PC-B", "INV", DemandeConsult));
    // Takes the place of the login INV in the identifier column once the relay is expanded.
    C.Connectes.back().LoginEtendu = "ELEVE";
    C.Connectes.push_back(Connexion(5, 5, GP_ServeurHttp, "", "INV", AutoriseConsult));
    // Starts at 1 to leave the first connection its earlier time.
    for (size_t i = 1; i < C.Connectes.size(); ++i) C.Connectes[i].HeureConnexion = FMaintenant;
  }
  TVueUtilisateurConnecte Vue() {
    // The callback keeps each question and answers with Reponse as it stands at that moment, so a
    // test can change the answer after the view is built.
    TVueUtilisateurConnecte v(C, [this](const std::string& AQuestion) {
      Questions.push_back(AQuestion);
      return Reponse;
    });
    v.SetHorloge([this] { return FMaintenant; });
    return v;
  }

  TDateTime FMaintenant = EncoderDate(2026, 12, 15) + 10 * Heure;
  TClientsEssai C;
  std::vector<std::string> Questions;
  bool Reponse = true;
};

TEST_F(UtilisateurConnecte, RowsAndTheirCells) {
  TVueUtilisateurConnecte v = Vue();
  ASSERT_EQ(v.NombreLignes(), 4u);  // the present machine, three direct connections
  EXPECT_EQ(v.NombreClientsPresents(), 1u);
  // Five connections exist, but the two behind the relay are hidden and not counted.
  EXPECT_EQ(v.NombreClientsConnectes(), 3u);
  struct Cas {
    size_t Rang;
    std::vector<std::string> Cellules;
  };
  // Without a host name the address takes its place, as in the last row. The login INV is shown as
  // a dash, and the relay gives its number of connections even while collapsed.
  const Cas cas[] = {
      {0, {"10.0.0.5:49152", "-", "-", "Choix d'une base", "-"}},
      {1, {"PC-PROF : 5001", "DUPONT", "Jean Dupont", "Connecté en modification", "1 jour02:00:00"}},
      {2, {"RELAIS : 5002", "-", "Relais (2 connexions)", "Connecté", "00:00:00"}},
      {3, {"192.168.1.20:5005", "-", "-", "Connecté", "00:00:00"}},
  };
  for (const Cas& c : cas)
    for (int col = 0; col < 5; ++col) EXPECT_EQ(v.Cellule(c.Rang, col), c.Cellules[col]) << c.Rang << " " << col;
  EXPECT_TRUE(v.EnGras(0));
  // The day part is joined to the time without a space and takes an s in the plural; under one day
  // it is left out.
  EXPECT_EQ(TexteDureeConnexion(3 + 0.5), "3 jours12:00:00");
  EXPECT_EQ(TexteDureeConnexion(0.25), "06:00:00");
  EXPECT_EQ(v.LibelleUtilisateur(C.Connectes[4]), "ZYV.net");
  EXPECT_EQ(v.LibelleUtilisateur(C.Connectes[1]), "Relais");

  // States of a granted client: base being sent, exclusive mode, temporary consultation.
  C.Connectes[0].TailleBase = 1000;
  // 250 of 1000 sent gives a progress of 0.25. At 1000 of 1000 the transfer is over and the
  // progress has no value.
  C.Connectes[0].TailleEnvoyee = 250;
  // The view works on rows it has already read, so a change made in C shows after this call.
  v.Actualiser();
  EXPECT_EQ(v.Cellule(1, 3), "Chargement base en cours ...");
  EXPECT_DOUBLE_EQ(*v.Progression(1), 0.25);
  C.Connectes[0].TailleEnvoyee = 1000;
  C.Connectes[0].ModeExclusif = true;
  v.Actualiser();
  EXPECT_FALSE(v.Progression(1));
  EXPECT_EQ(v.Cellule(1, 3), "Connecté en mode exclusif");
  // Two flags bear the same name: the row's says that this client holds exclusive mode, the
  // server's that somebody does. A client without it, while the server is in that mode, is in
  // temporary consultation.
  C.Connectes[0].ModeExclusif = false;
  C.ModeExclusif = true;
  v.Actualiser();
  EXPECT_EQ(v.Cellule(1, 3), "En consultation temporaire");
}

TEST_F(UtilisateurConnecte, ARelayExpandsAndCollapsesItsConnections) {
  TVueUtilisateurConnecte v = Vue();
  v.Modifier(1);  // a client's row: nothing
  EXPECT_EQ(v.NombreLignes(), 4u);
  v.Modifier(2);
  // The relay's two connections come right under it at ranks 3 and 4, pushing the HTTP server from
  // 3 to 5.
  ASSERT_EQ(v.NombreLignes(), 6u);
  // The expanded state is kept with the server's row and not in the view, so another view on the
  // same server finds it.
  EXPECT_TRUE(C.Connectes[1].Deploye);
  // Connections behind a relay are indented by two spaces and show no port; the login column is
  // not indented.
  EXPECT_EQ(v.Cellule(3, 0), "  PC-A ");
  EXPECT_EQ(v.Cellule(3, 2), "  -");  // MARTIN is no known user
  EXPECT_EQ(v.Cellule(3, 3), "  Connecté en consultation");
  EXPECT_FALSE(v.EnGras(3));
  EXPECT_EQ(v.Cellule(4, 1), "ELEVE");
  EXPECT_EQ(v.Cellule(4, 3), "  Connexion en cours");
  EXPECT_EQ(v.Cellule(4, 4), "");  // not granted
  v.Modifier(2);
  EXPECT_EQ(v.NombreLignes(), 4u);
  EXPECT_FALSE(C.Connectes[1].Deploye);
}

TEST_F(UtilisateurConnecte, DisconnectionAsksOnceAndTouchesGrantedConnectionsOnly) {
  TVueUtilisateurConnecte v = Vue();
  // With the relay expanded the ranks are: 0 the present machine, 1 PC-PROF, 2 the relay, 3 PC-A,
  // 4 PC-B, not yet granted, and 5 the HTTP server.
  v.Modifier(2);
  // A present machine alone: no question, nothing.
  v.Deconnecter({0});
  EXPECT_TRUE(Questions.empty());
  EXPECT_TRUE(C.Deconnexions.empty());
  // One client: its question; No changes nothing.
  Reponse = false;
  // The answer is No, so the question is recorded but no disconnection follows.
  v.Deconnecter({1});
  ASSERT_EQ(Questions.size(), 1u);
  EXPECT_EQ(Questions[0], "Voulez-vous vraiment déconnecter l'utilisateur 'Jean Dupont' ?");
  EXPECT_TRUE(C.Deconnexions.empty());
  Reponse = true;
  v.Deconnecter({2});
  EXPECT_EQ(Questions.back(), "Voulez-vous vraiment déconnecter le Relais ?");
  v.Deconnecter({5});
  EXPECT_EQ(Questions.back(), "Voulez-vous vraiment déconnecter le Serveur HTTP ?");
  // The relay and the HTTP server were disconnected above; clearing both lists lets the next check
  // compare them whole.
  C.Deconnexions.clear();
  Questions.clear();
  // Three rows, among them a present machine and a connection not yet granted: one question, the
  // granted connections from the last row up.
  v.Deconnecter({0, 3, 4, 1});
  EXPECT_EQ(Questions, std::vector<std::string>{"Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?"});
  // Ranks 4 and 0 are skipped, which leaves 3 then 1, whatever the order of the selection. Here
  // rank and identifier happen to be equal, but what is sent is the identifier.
  const std::vector<std::pair<int32_t, int32_t>> attendu = {{3, MDA_DeconnexionParAdministrateur},
                                                            {1, MDA_DeconnexionParAdministrateur}};
  EXPECT_EQ(C.Deconnexions, attendu);
  // The ghost text and the menu entry.
  EXPECT_EQ(v.TexteFantome({}), "???");
  EXPECT_EQ(v.TexteFantome({1}), "Jean Dupont");
  EXPECT_EQ(v.EntreeMenu({}), "");
  EXPECT_EQ(v.EntreeMenu({1}), "déconnecter l'utilisateur Jean Dupont");
  EXPECT_EQ(v.EntreeMenu({2}), "déconnecter le Relais");
  EXPECT_EQ(v.EntreeMenu({5}), "déconnecter ZYV.net");
  // Several rows give the general wording, even when a relay is among them.
  EXPECT_EQ(v.EntreeMenu({1, 2}), "déconnecter les utilisateurs sélectionnés");
}

TEST_F(UtilisateurConnecte, TheFrameAndItsHosts) {
  UniqueObjet<TPublisherServeur> publisher(Creer<TPublisherServeur>());
  auto confirmer = [this](const std::string& AQuestion) {
    Questions.push_back(AQuestion);
    return true;
  };
  TFicheUtilisateursConnectes onglet(C, publisher.get(), confirmer);
  onglet.show();
  QTableWidget* l = onglet.FFrame->ListeConnections;
  ASSERT_EQ(l->columnCount(), 5);
  const char* titres[] = {"Poste", "Identifiant", "Utilisateur", "État de la connexion", "Durée"};
  const int largeurs[] = {191, 115, 195, 190, 60};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(l->horizontalHeaderItem(c)->text().toStdString(), titres[c]);
    EXPECT_EQ(l->columnWidth(c), largeurs[c]);
  }
  EXPECT_EQ(l->horizontalHeaderItem(1)->toolTip().toStdString(), "Identifiant de connection");
  EXPECT_EQ(onglet.PanelTitreConnections->text().toStdString(), "Liste des utilisateurs connectés");
  EXPECT_EQ(l->rowCount(), 4);
  EXPECT_EQ(l->item(0, 3)->text().toStdString(), "Choix d'une base");

  C.Presents.clear();
  // Removing the machine changes nothing on screen until this event makes the frame read the lists
  // again.
  publisher->NotifierEvenementServeur(ES_OnChangementClientsPresents, nullptr);
  EXPECT_EQ(l->rowCount(), 3);
  // Delete on a selected granted row asks and disconnects it.
  l->selectRow(0);
  // With the present machine gone, row 0 is connection 1, which is granted and can be
  // disconnected.
  QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(l, &suppr);
  ASSERT_EQ(Questions.size(), 1u);
  ASSERT_EQ(C.Deconnexions.size(), 1u);
  EXPECT_EQ(C.Deconnexions[0].first, 1);
  // A double click on the relay expands it.
  emit l->cellDoubleClicked(1, 0);
  // The relay is now at row 1, and its two connections bring the three rows to five.
  EXPECT_EQ(l->rowCount(), 5);
  EXPECT_FALSE(l->item(2, 0)->font().bold());

  // Without a publisher the window still fills itself when it opens. It shows five rows because
  // the relay was expanded through the other host and both read the same server.
  TFicheZYVUtilisateursConnectes fiche(C, nullptr, confirmer);
  EXPECT_EQ(fiche.windowTitle().toStdString(), TexteTraduit("FicheZYV_UtilisateursConnectesTitreFiche"));
  EXPECT_EQ(fiche.FFrame->ListeConnections->rowCount(), 5);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
