// The import window's model on the test base: a file and the clipboard (the tab, no file panel) imported
// with their report, the format saved under the session value and read back by the next window, a skip
// count outside 1 to 5 shown as "2" and kept, the planning table swapping frames, the save prompt on hide,
// an SQL source through its connection panel (the frame in deletion mode, its column choice, a refused
// connection or query with its message), and bad input (binary bytes, a line of 10 MB, a format with an
// external entity): a clear message, nothing imported, every table's dump identical, the lists refreshed
// before the error leaves.
#include "exchange/import_produit/import_donnees.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <string>
#include <vector>

#include "app/support/affichages_listes_espion.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/importexport/selection_champs.h"
#include "exchange/importexport/sources_texte.h"

namespace nv::test {
namespace NV_FICHIER {

struct ImportDonnees : ::testing::Test {
  TBaseImportEssai E;
  DossierTemporaire D;
  TraceAffichages trace;
  TAffichagesEnregistres affichages{Creer<TAffichagesEspion>(trace, std::initializer_list<uint32_t>{}, 1)};
  ImportDonnees() {
    InitialiserRegistreApplication(Version("X", 3, 2, 7), 10,
                                   TEmplacementsRegistre{D.Chemin() + "/m", D.Chemin() + "/u"});
  }
  ~ImportDonnees() override { LibererRegistreApplication(); }
  std::string Fichier(const std::string& ANom, const std::string& AContenu) {
    const std::string chemin = D.Chemin() + "/" + ANom;
    EcrireFichier(chemin, AContenu);
    return chemin;
  }
  // The window opened on the subjects (the list shown: kind 1), the file chosen and mapped.
  std::unique_ptr<TModeleImportDonnees> Ouvrir(bool AClipboard, const std::string& AFichier = "") {
    auto modele = std::make_unique<TModeleImportDonnees>(
        AClipboard, D.Chemin(), [this](const std::string& AMessage) { Erreurs.push_back(AMessage); });
    modele->ChoisirTableSelonMode();
    if (!AFichier.empty()) {
      std::string erreur;
      EXPECT_TRUE(modele->ChoisirFichier(AFichier, erreur)) << erreur;
    }
    modele->Afficher();
    return modele;
  }
  void Associer(TModeleImportDonnees& AModele, int32_t ACol, const char* APath) {
    AModele.Colonnes()->ChoisirChamp(ACol, AModele.ViewBase().FViewTable->GetPositionChampParNom(APath));
  }
  std::vector<std::string> Matieres() {
    std::vector<std::string> noms;
    for (uint32_t m : E.B().FMatiere->NumerosArticles()) noms.push_back(std::string(E.B().FMatiere->Get(m).Libelle));
    std::sort(noms.begin(), noms.end());
    return noms;
  }
  std::vector<std::string> Erreurs;
};

TEST_F(ImportDonnees, UnFichierImporteAvecSonRapportPuisSonFormatRelu) {
  const std::string fichier = Fichier("matieres.txt", "Libellé;Code\r\nHISTOIRE;HG\r\nPHYSIQUE;PC\r\n");
  auto modele = Ouvrir(false, fichier);
  EXPECT_TRUE(modele->PanneauSourceVisible());
  EXPECT_EQ(modele->ViewBase().GetNomRefTableCourante(), "Matieres");
  EXPECT_EQ(modele->NomFormat(), "DefautImport");
  modele->ChoisirSeparateur(';', "");
  Associer(*modele, 0, "LIBELLE");
  Associer(*modele, 1, "CODE");
  EXPECT_EQ(modele->Colonnes()->MessageManquants(), "");
  EXPECT_EQ(modele->Colonnes()->Cellule(0, 0).Texte, "HISTOIRE");
  EXPECT_TRUE(modele->DoitProposerEnregistrement(false));
  EXPECT_FALSE(modele->DoitProposerEnregistrement(true));  // cancelled: never asked
  const std::vector<std::string> avant = Matieres();
  const std::string rapport = modele->Importer(IPtr<IProgression>());
  EXPECT_NE(rapport.find("- 2 matières ont été ajoutées"), std::string::npos) << rapport;
  std::vector<std::string> attendues = avant;
  attendues.insert(attendues.end(), {"HISTOIRE", "PHYSIQUE"});
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(Matieres(), attendues);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "actualiser courant"), trace.end());

  // Saved under the session value; the next window reads it back.
  const std::string format = D.Chemin() + "/Mon format.XML";
  modele->EnregistrerFormat(format);
  EXPECT_FALSE(modele->DoitProposerEnregistrement(false));
  EXPECT_EQ(LireValeurSession(ValeurSessionFormatImport), format);
  modele.reset();
  auto relu = Ouvrir(false, fichier);
  EXPECT_EQ(relu->FichierFormat(), format);
  EXPECT_EQ(relu->NomFormat(), "Mon format");
  EXPECT_EQ(relu->Separateur(), ';');
  EXPECT_EQ(relu->Colonnes()->Entetes(0).front(),
            "* " + relu->ViewBase().FViewTable->GetLibelleChampParNom("LIBELLE", false));
  EXPECT_EQ(relu->Colonnes()->Entetes(1).front(), relu->ViewBase().FViewTable->GetLibelleChampParNom("CODE", false));
  EXPECT_FALSE(relu->DoitProposerEnregistrement(false));
}

TEST_F(ImportDonnees, LePressePapiersAvecLaTabulationSansPanneauDeFichier) {
  const TLecteurPressePapiers precedent =
      DefinirLecteurPressePapiers([] { return std::string("MUSIQUE\tMU\r\nDESSIN\tDS\r\n"); });
  auto modele = Ouvrir(true);
  EXPECT_FALSE(modele->PanneauSourceVisible());
  EXPECT_EQ(modele->Separateur(), '\t');
  modele->SetSauterLignes(false);
  Associer(*modele, 0, "LIBELLE");
  Associer(*modele, 1, "CODE");
  EXPECT_EQ(modele->Colonnes()->NbLignes(), 2);
  const std::string rapport = modele->Importer(IPtr<IProgression>());
  DefinirLecteurPressePapiers(precedent);
  EXPECT_NE(rapport.find("- 2 matières ont été ajoutées"), std::string::npos) << rapport;
  const std::vector<std::string> matieres = Matieres();
  EXPECT_NE(std::find(matieres.begin(), matieres.end(), "DESSIN"), matieres.end());
}

TEST_F(ImportDonnees, LignesIgnoreesHorsDeUnACinqMontrentDeux) {
  const std::string format = Fichier("lignes.XML",
                                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<IMPORT><Proprietes nom=\"GENERAL\">"
                                     "<Integer nom=\"LIGNESENTETE\" val=\"7\"/></Proprietes></IMPORT>\n");
  EcrireValeurSession(ValeurSessionFormatImport, format);
  auto modele = Ouvrir(false);
  EXPECT_EQ(modele->ElementLignesIgnorees(), 1);  // the item "2"
  EXPECT_EQ(modele->ViewSimul().GetViewSourceTxt()->FNePasImporterXPremieresLignes, 7);
  modele->SetLignesIgnorees(3);
  EXPECT_EQ(modele->ElementLignesIgnorees(), 2);
}

TEST_F(ImportDonnees, LePlanningChangeDeCadre) {
  auto modele = Ouvrir(false, Fichier("p.txt", "a;b\r\n"));
  EXPECT_FALSE(modele->EstPlanning());
  EXPECT_TRUE(modele->SeparateurListeVisible());  // the subjects: a list separator
  EXPECT_FALSE(modele->DureeEnSequenceVisible());
  modele->SelectionnerTable(modele->ViewBase().GetPositionParNomRefTable("Planning"));
  EXPECT_TRUE(modele->EstPlanning());
  EXPECT_EQ(modele->Colonnes(), nullptr);
  modele->Rafraichir(true);
  EXPECT_GT(modele->Planning()->NbColGrille(), 0);
  modele->SelectionnerTable(modele->ViewBase().GetPositionParNomRefTable("Cours"));
  EXPECT_FALSE(modele->EstPlanning());
  EXPECT_NE(modele->Colonnes(), nullptr);
  EXPECT_TRUE(modele->DureeEnSequenceVisible());
}

TEST_F(ImportDonnees, UneEntreeIllisibleNImporteRienEtNeChangeAucuneTable) {
  struct TCas {
    const char* Nom;
    std::string Contenu;
    const char* Message;
  };
  const std::vector<TCas> cas = {
      {"binaire", std::string("HISTOIRE;HG\r\nPHY\0\x01\x02;PC\r\n", 23), "octets nuls"},
      {"ligne de 10 Mo", "HISTOIRE;HG\r\n" + std::string(10 << 20, 'x') + "\r\n", "dépasse"},
  };
  for (const TCas& c : cas) {
    auto modele = Ouvrir(false, Fichier("mauvais.txt", "HISTOIRE;HG\r\n"));
    modele->ChoisirSeparateur(';', "");
    Associer(*modele, 0, "LIBELLE");
    Associer(*modele, 1, "CODE");
    std::string erreur;
    ASSERT_TRUE(modele->ChoisirFichier(Fichier("mauvais.txt", c.Contenu), erreur));
    const std::vector<std::string> images = E.Images();
    trace.clear();
    try {
      modele->Importer(IPtr<IProgression>());
      ADD_FAILURE() << c.Nom << ": imported";
    } catch (const ETexteImportIllisible& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Nom << ": " << e.what();
    }
    EXPECT_EQ(E.Images(), images) << c.Nom;
    EXPECT_NE(std::find(trace.begin(), trace.end(), "actualiser courant"), trace.end()) << c.Nom;
  }
  // A format declaring an external entity: refused with its reason, nothing read from it.
  const std::string secret = Fichier("secret.txt", "CONFIDENTIEL");
  const std::string format =
      Fichier("entite.XML", "<?xml version=\"1.0\"?>\n<!DOCTYPE IMPORT [<!ENTITY e SYSTEM \"file://" + secret +
                                "\">]>\n<IMPORT><Proprietes nom=\"GENERAL\"><String "
                                "nom=\"CONNEXION\">&e;</String></Proprietes></IMPORT>\n");
  auto modele = Ouvrir(false);
  const std::vector<std::string> images = E.Images();
  modele->OuvrirFormat(format);
  ASSERT_EQ(Erreurs.size(), 1u);
  EXPECT_EQ(modele->ViewSimul().FConnexion.find("CONFIDENTIEL"), std::string::npos);
  EXPECT_EQ(E.Images(), images);
}

// A SQLite file of subjects, with a third column nothing maps.
std::string BaseMatieres(const std::string& AChemin) {
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("essai_fenetre"));
    base.setDatabaseName(QString::fromStdString(AChemin));
    EXPECT_TRUE(base.open());
    QSqlQuery q(base);
    EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE m (libelle TEXT, code TEXT, note TEXT)")));
    EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO m VALUES ('HISTOIRE', 'HG', 'x'), ('PHYSIQUE', 'PC', 'y')")));
    base.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("essai_fenetre"));
  return "PILOTE=SQLITE;BASE=" + AChemin;
}

// The window on an SQL source: the connection's panel, the frame in deletion mode with its column choice,
// the chosen columns kept while the query stays, the rows imported, the format read back by the next window.
TEST_F(ImportDonnees, UneSourceSQLParLePanneauDeConnexion) {
  const std::string connexion = BaseMatieres(D.Chemin() + "/matieres.sqlite");
  auto modele = std::make_unique<TModeleImportDonnees>(tsiSQL, D.Chemin());
  modele->ChoisirTableSelonMode();
  modele->Afficher();
  EXPECT_TRUE(modele->PanneauConnexionVisible());
  EXPECT_FALSE(modele->PanneauSourceVisible());
  EXPECT_FALSE(modele->PanneauAnnuaireVisible());
  EXPECT_EQ(modele->Colonnes()->NbColonnes(), 0);
  EXPECT_EQ(modele->ErreurSource(), "");
  modele->SetConnexion(connexion);
  modele->SetRequete("SELECT libelle, code, note FROM m ORDER BY code");
  ASSERT_EQ(modele->ErreurSource(), "");
  ASSERT_TRUE(modele->Colonnes()->ModeSuppression());
  ASSERT_EQ(modele->Colonnes()->NbColonnes(), 3);
  EXPECT_EQ(modele->Colonnes()->Entetes(0).front(), "libelle");
  EXPECT_EQ(modele->Colonnes()->Cellule(0, 0).Texte, "HISTOIRE");
  Associer(*modele, 0, "LIBELLE");
  Associer(*modele, 1, "CODE");
  modele->SupprimerColonne(2);
  // Another option reads the source again with the same columns.
  modele->SetToutVisualiser(true);
  ASSERT_EQ(modele->Colonnes()->NbColonnes(), 2);
  EXPECT_EQ(modele->Colonnes()->MessageManquants(), "");
  TModeleChoixColonnes choix;
  ASSERT_TRUE(modele->InitChoixColonnes(choix));
  EXPECT_EQ(choix.Champs(), (std::vector<std::string>{"libelle", "code", "note"}));
  EXPECT_EQ(choix.CocheEntete(), TModeleChoixColonnes::tceCertaines);
  choix.Basculer(2);
  choix.Valider();
  modele->ColonnesChoisies();
  EXPECT_EQ(modele->Colonnes()->NbColonnes(), 3);
  choix.Basculer(2);
  choix.Valider();
  modele->ColonnesChoisies();
  ASSERT_EQ(modele->Colonnes()->NbColonnes(), 2);

  std::vector<std::string> attendues = Matieres();
  const std::string rapport = modele->Importer(IPtr<IProgression>());
  EXPECT_NE(rapport.find("- 2 matières ont été ajoutées"), std::string::npos) << rapport;
  attendues.insert(attendues.end(), {"HISTOIRE", "PHYSIQUE"});
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(Matieres(), attendues);

  // The connection and the query saved with the mapping; the next window previews them again.
  modele->EnregistrerFormat(D.Chemin() + "/Matieres SQL.XML");
  modele.reset();
  auto relu = std::make_unique<TModeleImportDonnees>(tsiSQL, D.Chemin());
  relu->ChoisirTableSelonMode();
  relu->Afficher();
  EXPECT_EQ(relu->ViewSimul().FConnexion, connexion);
  EXPECT_EQ(relu->ViewSimul().FRequete, "SELECT libelle, code, note FROM m ORDER BY code");
  ASSERT_EQ(relu->Colonnes()->NbColonnes(), 3);
  EXPECT_EQ(relu->Colonnes()->Entetes(0).back(),
            "* " + relu->ViewBase().FViewTable->GetLibelleChampParNom("LIBELLE", false));
  EXPECT_FALSE(relu->DoitProposerEnregistrement(false));
}

// A connection or a query the source refuses: its message, an empty preview, nothing imported.
TEST_F(ImportDonnees, UneSourceSQLRefuseeDonneSonMessage) {
  const std::string connexion = BaseMatieres(D.Chemin() + "/matieres.sqlite");
  struct Cas {
    std::string Connexion, Requete, Message;
  };
  const std::vector<Cas> cas = {
      {"PILOTE=SQLITE;BASE=" + D.Chemin() + "/absente.sqlite", "SELECT libelle FROM m",
       "Erreur durant la connection à la base de données."},
      {connexion, "INSERT INTO m VALUES ('CHIMIE', 'CH', 'z')", "Erreur pendant la requete SQL."},
      {connexion, "SELECT libelle FROM m; DROP TABLE m", "Erreur pendant la requete SQL."},
  };
  const std::vector<std::string> avant = Matieres();
  for (const Cas& c : cas) {
    auto modele = std::make_unique<TModeleImportDonnees>(tsiSQL, D.Chemin());
    modele->ChoisirTableSelonMode();
    modele->SetConnexion(c.Connexion);
    modele->SetRequete(c.Requete);
    EXPECT_EQ(modele->ErreurSource(), c.Message) << c.Requete;
    EXPECT_EQ(modele->Colonnes()->NbColonnes(), 0);
    EXPECT_EQ(modele->Importer(IPtr<IProgression>()), "");
    EXPECT_EQ(Matieres(), avant);
  }
  // The file is unchanged: the next read finds the two rows.
  auto modele = std::make_unique<TModeleImportDonnees>(tsiSQL, D.Chemin());
  modele->ChoisirTableSelonMode();
  modele->SetConnexion(connexion);
  modele->SetRequete("SELECT libelle, code FROM m");
  EXPECT_EQ(modele->ErreurSource(), "");
  EXPECT_EQ(modele->Colonnes()->NbLignes(), 2);
}

// A directory that does not answer, with or without the object class: its message, an empty preview.
TEST_F(ImportDonnees, UnAnnuaireInjoignableDonneSonMessage) {
  for (const char* objet : {"", "person"}) {
    auto modele = std::make_unique<TModeleImportDonnees>(tsiLDAP, D.Chemin());
    modele->ChoisirTableSelonMode();
    EXPECT_TRUE(modele->PanneauAnnuaireVisible());
    EXPECT_FALSE(modele->PanneauConnexionVisible());
    modele->SetObjet(objet);
    modele->SetAnnuaire("ldap://127.0.0.1:1/", "dc=essai");
    EXPECT_EQ(modele->ErreurSource(), "Erreur durant la connexion à l'annuaire.") << objet;
    EXPECT_EQ(modele->Colonnes()->NbColonnes(), 0);
    EXPECT_TRUE(modele->Colonnes()->ModeSuppression());
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
