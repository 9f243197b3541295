// The column-mapping frame's model over a real preview: a field following its column's name when the
// source is read again, "Champ ignoré" clearing both mappings, the missing mandatory fields counted and
// red in their category's submenu, a user's width surviving a re-read and the others sized to their
// text, the cells' paint and hints, and the deletion mode with the column choice on an SQL source.
#include "exchange/importexport/selection_champs.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/simulation_import.h"
#include "exchange/importexport/source_sql.h"
#include "exchange/importexport/sources_texte.h"
#include "exchange/importexport/views_import_export.h"

namespace nv::test {
namespace NV_FICHIER {

class TImportPersonnes : public TImport {
  NV_CLASSE(TImportPersonnes, TImport)
 public:
  void DeclarerChamps() override {
    AjouterChamp(Creer<TChampImportString>("Nom", true, 6));
    AjouterChamp(Creer<TChampImportString>("Prenom", true));
    AjouterChamp(Creer<TChampImportString>("Ville", false));
  }
  void DebuterImport(TCorrespondanceImport*) override {}
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override {}
};

class TViewImportPersonnes : public TViewImportBase {
  NV_CLASSE(TViewImportPersonnes, TViewImportBase)
 public:
  void DeclarerTables() override {
    DeclarerTableAvecCategories(
        "Personnes", "Personnes", "personnes.txt", {{"Nom", "Identité"}, {"Prenom", "Identité"}},
        {{"Nom", "Nom", 0}, {"Prenom", "Prénom", 0}, {"Ville", "Ville", 0}}, ClasseImportExport<TImportPersonnes>());
  }
};

// The frame's model on a text previewed with the separator given.
struct Cadre {
  explicit Cadre(const std::string& ATexte) {
    flux.Write(ATexte.data(), static_cast<int64_t>(ATexte.size()));
    tables->SetTableActive(0);
    vue->SetFichier(&flux, "personnes.txt");
  }
  void Lire(char ASeparateur) {
    vue->GetViewSourceTxt()->FSeparateurChamps = ASeparateur;
    flux.SetPosition(0);
    modele.Init(vue.get(), tables->FViewTable.get(), Table(), &sauvee, true);
  }
  TImport* Table() const { return static_cast<TImport*>(tables->GetTable()); }
  int32_t Tag(const char* APath) const { return tables->FViewTable->GetPositionChampParNom(APath); }
  TChampImport* Champ(const char* APath) const { return Table()->GetChampParPath(APath); }

  TMemoryStream flux;
  UniqueObjet<TViewImportPersonnes> tables{Creer<TViewImportPersonnes>()};
  UniqueObjet<TViewImportSimulation> vue{Creer<TViewImportSimulation>(tsiTexteAvecSeparateur)};
  TCorrespondanceImport sauvee{false};
  TModeleSelectionChamps modele;
};

TEST(ModeleSelectionChamps, LeChampSuitLeNomDeSaColonneALaRelecture) {
  Cadre cadre("Ville;Nom,Prenom\r\nParis;Dupont,Jean\r\n");
  int changements = 0;
  cadre.modele.SetSurListeChange([&] { ++changements; });
  cadre.Lire(';');
  ASSERT_EQ(cadre.modele.NbColonnes(), 2);
  cadre.modele.ChoisirChamp(0, cadre.Tag("Ville"));
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(cadre.sauvee.GetAssocie("1"), cadre.Champ("Ville"));
  // Read again with another separator: three columns, the field still on "1".
  cadre.Lire(',');
  ASSERT_EQ(cadre.modele.NbColonnes(), 2);
  EXPECT_EQ(cadre.modele.GetCorrespondance()->GetAssocie("1"), cadre.Champ("Ville"));
  EXPECT_EQ(cadre.modele.Entetes(0), std::vector<std::string>{"Ville"});
  EXPECT_EQ(cadre.modele.Cellule(0, 0).Texte, "Paris;Dupont");
}

TEST(ModeleSelectionChamps, ChampIgnoreVideLesDeuxCorrespondances) {
  Cadre cadre("Nom;Prenom\r\nDupont;Jean\r\n");
  cadre.Lire(';');
  cadre.modele.ChoisirChamp(0, cadre.Tag("Nom"));
  EXPECT_EQ(cadre.modele.Entetes(0), std::vector<std::string>{"* Nom"});
  EXPECT_FALSE(cadre.modele.Cellule(0, 0).NonEditable);
  cadre.modele.ChoisirChamp(0, TagChampIgnore);
  EXPECT_EQ(cadre.modele.GetCorrespondance()->GetAssocie("1"), nullptr);
  EXPECT_EQ(cadre.sauvee.GetAssocie("1"), nullptr);
  EXPECT_EQ(cadre.modele.Entetes(0), std::vector<std::string>{"Champ ignoré"});
  EXPECT_TRUE(cadre.modele.Cellule(0, 0).NonEditable);
  EXPECT_EQ(cadre.modele.Cellule(0, 0).Texte, "Dupont");
}

TEST(ModeleSelectionChamps, ChampsManquantsEnRougeDansLeurSousMenu) {
  Cadre cadre("Nom;Prenom\r\nDupont;Jean\r\n");
  cadre.Lire(';');
  EXPECT_EQ(cadre.modele.MessageManquants(), "2 champ(s) manquant(s).");
  const std::vector<TypeElementMenuChamp>& menu = cadre.modele.Menu();
  ASSERT_EQ(menu.size(), 4u);  // ignored, separator, the category, "Ville"
  EXPECT_EQ(menu[0].Libelle, "  Champ ignoré");
  EXPECT_EQ(menu[1].Tag, TagSeparateur);
  ASSERT_EQ(menu[2].Tag, TagSousMenu);
  const TypeEtatElementMenu categorie = cadre.modele.EtatElement(menu[2]);
  EXPECT_EQ(categorie.Texte, "*   Identité");
  EXPECT_TRUE(categorie.Rouge);
  ASSERT_EQ(menu[2].SousMenu.size(), 2u);
  const TypeEtatElementMenu nom = cadre.modele.EtatElement(menu[2].SousMenu[0]);
  EXPECT_EQ(nom.Texte, "* Nom");
  EXPECT_TRUE(nom.Rouge);
  EXPECT_FALSE(nom.Utilise);
  const TypeEtatElementMenu ville = cadre.modele.EtatElement(menu[3]);
  EXPECT_EQ(ville.Texte, "  Ville");
  EXPECT_FALSE(ville.Rouge);
  // Every row is marked: nothing can be imported.
  EXPECT_EQ(cadre.modele.Cellule(1, 0).Solution, SEI_ImportImpossible);
  EXPECT_TRUE(cadre.modele.Cellule(1, 0).Gras);
  EXPECT_EQ(cadre.modele.Bulle(1, 0).rfind("Import impossible\n", 0), 0u);

  cadre.modele.ChoisirChamp(0, cadre.Tag("Nom"));
  EXPECT_EQ(cadre.modele.MessageManquants(), "1 champ(s) manquant(s).");
  EXPECT_TRUE(cadre.modele.EtatElement(cadre.modele.Menu()[2].SousMenu[0]).Utilise);
  EXPECT_FALSE(cadre.modele.EtatElement(cadre.modele.Menu()[2].SousMenu[0]).Rouge);
  cadre.modele.ChoisirChamp(1, cadre.Tag("Prenom"));
  EXPECT_EQ(cadre.modele.MessageManquants(), "");
  EXPECT_FALSE(cadre.modele.EtatElement(cadre.modele.Menu()[2]).Rouge);
}

TEST(ModeleSelectionChamps, CelluleRefuseeEnRougeItalique) {
  Cadre cadre("Nom;Prenom\r\nDupontel;Jean\r\n;Paul\r\n");
  cadre.Lire(';');
  cadre.modele.ChoisirChamp(0, cadre.Tag("Nom"));
  cadre.modele.ChoisirChamp(1, cadre.Tag("Prenom"));
  const TypeCelluleSelection tropLong = cadre.modele.Cellule(0, 0);  // six characters at most
  EXPECT_TRUE(tropLong.Rouge);
  EXPECT_NE(tropLong.Solution, SEI_OK);
  const TypeCelluleSelection vide = cadre.modele.Cellule(0, 1);
  EXPECT_TRUE(vide.Rouge);
  EXPECT_EQ(vide.Texte, "<vide>");
  EXPECT_FALSE(cadre.modele.Cellule(1, 0).Rouge);
}

TEST(ModeleSelectionChamps, LargeurDeLUtilisateurGardeeALaRelecture) {
  Cadre cadre("Nom;Prenom\r\nDupont;Jean-Christophe-Marie\r\n");
  cadre.Lire(';');
  const auto largeur = [](const std::string& ATexte, bool AGras) {
    return static_cast<int32_t>(ATexte.size()) * (AGras ? 8 : 7);
  };
  // "Champ ignoré" in bold (13 bytes) + 50 = 154; "Dupont" 6 * 7 + 15 = 57.
  EXPECT_EQ(cadre.modele.Largeur(0, 1000, largeur), 154);
  // "Jean-Christophe-Marie" 21 * 7 + 15 = 162, capped at the list's width - 100.
  EXPECT_EQ(cadre.modele.Largeur(1, 1000, largeur), 162);
  EXPECT_EQ(cadre.modele.Largeur(1, 200, largeur), 100);
  cadre.modele.LargeurChangee(1, 77);
  cadre.Lire(';');
  EXPECT_EQ(cadre.modele.Largeur(1, 1000, largeur), 77);
  EXPECT_EQ(cadre.modele.Largeur(0, 1000, largeur), 154);
}

// The frame in deletion mode over a caller's SQL source on a SQLite file.
TEST(ModeleSelectionChamps, ModeSuppressionEtChoixDesColonnesSurUneSourceSQL) {
  DossierTemporaire dossier;
  const std::string chemin = dossier.Chemin() + "/personnes.sqlite";
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("essai_cadre"));
    base.setDatabaseName(QString::fromStdString(chemin));
    ASSERT_TRUE(base.open());
    QSqlQuery q(base);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE p (id INTEGER, nom TEXT, prenom TEXT)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO p VALUES (1, 'Dupont', 'Jean')")));
    base.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("essai_cadre"));
  TSourceImportSQL source("PILOTE=SQLITE;BASE=" + chemin, "SELECT id, nom, prenom FROM p", nullptr);
  source.InitialiserListeChamps();
  source.FNombreLignes = 10;
  UniqueObjet<TViewImportPersonnes> tables(Creer<TViewImportPersonnes>());
  tables->SetTableActive(0);
  TImport* table = static_cast<TImport*>(tables->GetTable());
  UniqueObjet<TViewImportSimulation> vue(Creer<TViewImportSimulation>(tsiSQL));
  TCorrespondanceImport correspondance(false), sauvee(false);
  sauvee.Associer("nom", table->GetChampParPath("Nom"));
  TModeleSelectionChamps modele;
  modele.SetListeAvecSupression();
  int changements = 0;
  modele.SetSurListeChange([&] { ++changements; });
  modele.Init(vue.get(), tables->FViewTable.get(), &source, table, &correspondance, &sauvee);
  ASSERT_EQ(modele.NbColonnes(), 3);
  EXPECT_EQ(modele.Entetes(1), (std::vector<std::string>{"nom", "* Nom"}));
  EXPECT_EQ(modele.Entetes(0), (std::vector<std::string>{"id", "Champ ignoré"}));
  EXPECT_EQ(modele.Cellule(1, 0).Texte, "Dupont");
  // The first column removed: "nom" moves to the first place and keeps its field.
  modele.FSelectCol = 2;
  modele.SupprimerColonne(0);
  EXPECT_EQ(source.GetListeChamps(), (std::vector<std::string>{"nom", "prenom"}));
  EXPECT_EQ(modele.FSelectCol, 1);
  EXPECT_EQ(modele.Entetes(0), (std::vector<std::string>{"nom", "* Nom"}));
  EXPECT_EQ(changements, 1);

  TModeleChoixColonnes choix;
  choix.InitChamps(&source);
  EXPECT_EQ(choix.Champs(), (std::vector<std::string>{"id", "nom", "prenom"}));
  EXPECT_EQ(choix.CocheEntete(), TModeleChoixColonnes::tceCertaines);
  EXPECT_FALSE(choix.EstCoche(0));
  choix.BasculerTout();
  EXPECT_EQ(choix.CocheEntete(), TModeleChoixColonnes::tceToutes);
  choix.BasculerTout();
  EXPECT_EQ(choix.CocheEntete(), TModeleChoixColonnes::tceAucune);
  choix.Basculer(2);
  choix.Basculer(0);
  choix.Valider();
  // In the order of the full list.
  EXPECT_EQ(source.GetListeChamps(), (std::vector<std::string>{"id", "prenom"}));
  modele.ColonnesChoisies();
  EXPECT_EQ(modele.NbColonnes(), 2);
  EXPECT_EQ(modele.Cellule(1, 0).Texte, "Jean");
  EXPECT_EQ(changements, 2);
  // A text source has no column choice.
  TStringStream flux("a");
  TSourceImportTxt texte(&flux, ';', 0, nullptr);
  EXPECT_THROW(choix.InitChamps(&texte), EInvalidCast);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
