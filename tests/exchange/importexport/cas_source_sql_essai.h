// The cases every driver of the SQL source must pass, over a base that holds the table "personnes" (id,
// nom, ville: rows 1 to 10, "Nom<i>", "Ville<i>") and the empty table "vide" (id). The SQLite file and the
// PostgreSQL server run the same cases; `AEtat` answers a dump of the base's data, to show that a refused
// query changed nothing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/importexport/source_sql.h"
#include "table_lignes_essai.h"

namespace nv::test {

// The rows the source delivers through the engine, `NombreLignes` given, every column mapped by name.
inline std::vector<std::vector<std::string>> LignesSQL(const std::string& AConnexion, const std::string& ARequete,
                                                       int32_t ANombreLignes,
                                                       std::vector<std::string> AColonnes = {"id", "nom", "ville"}) {
  TSourceImportSQL source(AConnexion, ARequete, nullptr);
  source.InitialiserListeChamps();
  source.FNombreLignes = ANombreLignes;
  TCorrespondanceImport* corresp = nullptr;
  source.InitialiserCorrespondance(corresp);
  UniqueObjet<TCorrespondanceImport> possession(corresp);
  UniqueObjet<TImportLignes> table(Creer<TImportLignes>(std::move(AColonnes)));
  table->AssocierParNom(*corresp);
  table->LancerImport(&source, corresp, nullptr);
  return table->FLignes;
}

inline std::vector<std::string> Personne(int i) {
  return {std::to_string(i), "Nom" + std::to_string(i), "Ville" + std::to_string(i)};
}

inline void CasNombreLignesSQL(const std::string& AConnexion) {
  const std::string requete = "SELECT id, nom, ville FROM personnes ORDER BY id";
  struct TCas {
    int32_t NombreLignes;
    int Attendues;
  };
  for (const TCas& c : {TCas{0, 0}, TCas{3, 3}, TCas{-1, 10}, TCas{20, 10}, TCas{1, 1}}) {
    const auto lignes = LignesSQL(AConnexion, requete, c.NombreLignes);
    ASSERT_EQ(lignes.size(), static_cast<size_t>(c.Attendues)) << "NombreLignes " << c.NombreLignes;
    for (int i = 0; i < c.Attendues; ++i) EXPECT_EQ(lignes[static_cast<size_t>(i)], Personne(i + 1));
  }
  EXPECT_TRUE(LignesSQL(AConnexion, "SELECT id FROM vide", -1, {"id"}).empty());
  // Just after construction: none, the first call answers false.
  TSourceImportSQL source(AConnexion, requete, nullptr);
  source.InitialiserListeChamps();
  source.InitialiserSource();
  EXPECT_FALSE(source.ProchainTupleImport());
  // A second run starts again from the first row.
  source.FNombreLignes = -1;
  int nombre = 0;
  for (int passe = 0; passe < 2; ++passe) {
    source.InitialiserSource();
    while (source.ProchainTupleImport()) ++nombre;
  }
  EXPECT_EQ(nombre, 20);
}

inline void CasListeChampsSQL(const std::string& AConnexion) {
  TSourceImportSQL source(AConnexion, "SELECT id, nom, ville FROM personnes ORDER BY id", nullptr);
  source.InitialiserListeChamps();
  EXPECT_EQ(source.TousLesChampsSource(), (std::vector<std::string>{"id", "nom", "ville"}));
  EXPECT_EQ(source.GetListeChamps(), source.TousLesChampsSource());
  source.SetListeChamps({"ville", "id"});
  EXPECT_EQ(source.GetListeChamps(), (std::vector<std::string>{"ville", "id"}));
  EXPECT_EQ(source.TousLesChampsSource().size(), 3u);
  // An existing correspondence is emptied first: its mapping is lost.
  UniqueObjet<TImportLignes> table(Creer<TImportLignes>(std::vector<std::string>{"id", "nom", "ville"}));
  TCorrespondanceImport* corresp = Creer<TCorrespondanceImport>(true);
  UniqueObjet<TCorrespondanceImport> possession(corresp);
  corresp->Associer("nom", table->GetChampParPath("nom"));
  source.InitialiserCorrespondance(corresp);
  ASSERT_EQ(corresp->NbChampsSources(), 2);
  EXPECT_EQ(corresp->NbChampsAssocies(), 0);
  EXPECT_LT(corresp->Chercher("nom"), 0);
  for (const char* nom : {"ville", "id"}) corresp->Associer(nom, table->GetChampParPath(nom));
  ASSERT_EQ(corresp->NbChampsSources(), 2);
  source.FNombreLignes = 2;
  table->LancerImport(&source, corresp, nullptr);
  EXPECT_EQ(table->FLignes, (std::vector<std::vector<std::string>>{{"1", "", "Ville1"}, {"2", "", "Ville2"}}));
}

inline void CasColonneInconnueSQL(const std::string& AConnexion) {
  TSourceImportSQL source(AConnexion, "SELECT id, nom FROM personnes", nullptr);
  source.InitialiserListeChamps();
  source.SetListeChamps({"id", "absente"});
  source.FNombreLignes = -1;
  TCorrespondanceImport* corresp = nullptr;
  source.InitialiserCorrespondance(corresp);
  UniqueObjet<TCorrespondanceImport> possession(corresp);
  UniqueObjet<TImportLignes> table(Creer<TImportLignes>(std::vector<std::string>{"id"}));
  table->AssocierParNom(*corresp);
  int appels = 0;
  // Not one of the engine's problems: the run ends and the exception reaches the caller.
  EXPECT_THROW(table->LancerImport(&source, corresp, [&](auto...) { ++appels; }), EChampSQLInconnu);
  EXPECT_EQ(appels, 0);
  EXPECT_TRUE(table->FLignes.empty());
}

inline void CasRequetesRefuseesSQL(const std::string& AConnexion, const std::function<std::string()>& AEtat,
                                   const std::vector<std::string>& AAutres = {}) {
  const std::string avant = AEtat();
  std::vector<std::string> requetes = {
      "INSERT INTO personnes (id, nom, ville) VALUES (11, 'X', 'Y')",
      "DROP TABLE personnes",
      "DELETE FROM personnes",
      "UPDATE personnes SET nom = 'Z'",
      "SELECT id FROM personnes; DROP TABLE personnes",
      "SELECT id FROM personnes;DELETE FROM personnes;",
      "SELECT 'a;b' FROM personnes",  // a ";" anywhere but at the end, even quoted
      "",
      "   ;",
      "SELECT absente FROM personnes",
      "CREATE TABLE nouvelle (x INTEGER)",
  };
  requetes.insert(requetes.end(), AAutres.begin(), AAutres.end());
  for (const std::string& requete : requetes) {
    TSourceImportSQL source(AConnexion, requete, nullptr);
    try {
      source.InitialiserListeChamps();
      ADD_FAILURE() << "accepted: " << requete;
    } catch (const EErreurRechercheSQL& e) {
      EXPECT_STREQ(e.what(), "Erreur pendant la requete SQL.") << requete;
    }
    EXPECT_TRUE(source.TousLesChampsSource().empty());
    EXPECT_TRUE(source.GetListeChamps().empty());
  }
  EXPECT_EQ(AEtat(), avant);
  // A final ";" alone is accepted.
  EXPECT_EQ(LignesSQL(AConnexion, "SELECT id, nom, ville FROM personnes WHERE id = 4 ;", -1),
            (std::vector<std::vector<std::string>>{Personne(4)}));
}

inline void CasConnexionsRefuseesSQL(const std::vector<std::string>& AConnexions) {
  for (const std::string& connexion : AConnexions) {
    try {
      TSourceImportSQL source(connexion, "SELECT 1", nullptr);
      ADD_FAILURE() << "connected: " << connexion;
    } catch (const EErreurRechercheSQL& e) {
      EXPECT_STREQ(e.what(), "Erreur durant la connection à la base de données.") << connexion;
    }
  }
}

}  // namespace nv::test
