// The names sent to GEP for groups and rooms on a small product base made current: the characters GEP
// refuses, the cut to 8 and 5 characters, the candidates of a name taken, the groups named by their GEP
// group, the leading "_" kept to 8 characters, the room groups and unused rooms, and the candidates run out.
#include "exchange/gep/noms_gep.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;

class NomsGEP : public ::testing::Test {
 protected:
  NomsGEP() {
    RecreerTablesNomsGEP();
    ReinitialiserMarquesNomsGEP();
  }
  ~NomsGEP() override {
    LibererTablesNomsGEP();
    ReinitialiserMarquesNomsGEP();
  }
  // A course of normal teaching holding the resource on every week.
  void Utiliser(G AGenre, uint32_t ANumero) {
    const uint32_t cours = Base.Article(*Base->FCours, [](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.DomainePotentiel = TypeDomaine::DomainePlein();
    });
    Base.Relation(cours, AGenre, ANumero);
  }
  uint32_t Groupe(const std::string& ANom, bool AUtilise = true, uint32_t AGroupeGEP = 0) {
    const uint32_t g = Base.Article(*Base->FGroupe, [&](TypeGroupe& x) {
      x.Nom = TypeChaineCourte16(ANom);
      x.NumeroGroupeGEP = AGroupeGEP;
    });
    if (AUtilise) Utiliser(G::Groupe, g);
    return g;
  }
  uint32_t GroupeGEP(const std::string& ANom) {
    return Base.Article(*Base->FGroupeGEP, [&](TypeGroupeGEP& x) {
      x.Nom = TypeChaineCourte16(ANom);
      x.NumeroEtablissementBase = 0;  // the current establishment of a new base
    });
  }
  uint32_t Salle(const std::string& ANom, uint32_t AOccurrences = 1, bool AUtilisee = true) {
    const uint32_t s = Base.Article(*Base->FSalle, [&](TypeSalle& x) {
      x.Nom = ANom;
      x.NombreDOccurences = AOccurrences;
    });
    if (AUtilisee) Utiliser(G::Salle, s);
    return s;
  }
  // The names built, by group or room.
  template <class T>
  static std::map<uint32_t, std::string> Noms(const TTableNomsVersGEP<T>& ATable) {
    std::map<uint32_t, std::string> noms;
    for (const T& a : ATable.Articles()) noms[a.NumeroGroupeOuSalle()] = a.Nom;
    return noms;
  }

  test::TBaseZyvCourante Base;
};

TEST_F(NomsGEP, CaracteresRefuses) {
  struct Cas {
    const char* Nom;
    const char* PourGEP;
  };
  for (const Cas& c : std::vector<Cas>{{"4ème B", "4ME B"},
                                       {"Latin-grec_1\\2/3", "LATIN-GREC_1\\2/3"},
                                       {"Élève à part", "LVE  PART"},
                                       {"Grand écran", "GRAND CRAN"},
                                       {"Gr.1 (été)", "GR1 T"},
                                       {"Château", "CHÂTEAU"}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(NomGroupePourGEP(c.Nom), c.PourGEP);
  }
}

TEST_F(NomsGEP, UnCaractereRefuseMarqueLesNoms) {
  const uint32_t quatre = Groupe("4ème B");
  ConstruireNomsGroupesGEP();
  EXPECT_EQ(Noms(*TableGroupesVersGEP()), (std::map<uint32_t, std::string>{{quatre, "4ME B"}}));
  EXPECT_TRUE(MarquesNomsGEP().GroupesModifies);
}

TEST_F(NomsGEP, NomsDesGroupes) {
  const uint32_t all1 = Groupe("ALLEMAND1");
  ConstruireNomsGroupesGEP();
  EXPECT_EQ(Noms(*TableGroupesVersGEP()), (std::map<uint32_t, std::string>{{all1, "ALLEMAND"}}));
  EXPECT_FALSE(MarquesNomsGEP().GroupesModifies) << "a cut alone marks nothing";

  RecreerTablesNomsGEP();
  const uint32_t all2 = Groupe("ALLEMAND2");
  const uint32_t nomGEP = Groupe("Option", true, GroupeGEP("OPTION"));
  Groupe("Inutile", false);
  const uint32_t sansNomGEP = Groupe("LATIN", true, GroupeGEP(""));
  ConstruireNomsGroupesGEP();
  EXPECT_EQ(Noms(*TableGroupesVersGEP()),
            (std::map<uint32_t, std::string>{{all1, "ALLEMAND"}, {all2, "ALLEMANA"}, {sansNomGEP, "LATIN"}}));
  EXPECT_EQ(TableGroupesVersGEP()->DeNumero(nomGEP), nullptr);
  EXPECT_TRUE(MarquesNomsGEP().GroupesModifies);
}

// A name a GEP group carries without corresponding to the group takes a leading "_", kept to the 8
// characters the files send: two such groups do not share one name there.
TEST_F(NomsGEP, LeSouligneGardeHuitCaracteres) {
  GroupeGEP("GREC");
  GroupeGEP("ALGEBRE1");
  GroupeGEP("ALGEBRE2");
  const uint32_t grec = Groupe("GREC");
  const uint32_t a1 = Groupe("ALGEBRE1");
  const uint32_t a2 = Groupe("ALGEBRE2");
  ConstruireNomsGroupesGEP();
  EXPECT_EQ(Noms(*TableGroupesVersGEP()),
            (std::map<uint32_t, std::string>{{grec, "_GREC"}, {a1, "_ALGEBRE"}, {a2, "ALGEBREA"}}));
  EXPECT_TRUE(MarquesNomsGEP().GroupesModifies);
}

TEST_F(NomsGEP, NomsDesSalles) {
  const uint32_t s1 = Salle("SALLE1"), s2 = Salle("SALLE2"), s3 = Salle("SALLE3");
  Salle("Gymnase", 2);
  Salle("Inutilisee", 1, false);
  ConstruireNomsSallesGEP();
  EXPECT_EQ(Noms(*TableSallesVersGEP()),
            (std::map<uint32_t, std::string>{{s1, "SALLE"}, {s2, "SALAE"}, {s3, "SALBE"}}));
  EXPECT_TRUE(MarquesNomsGEP().SallesModifiees);
  EXPECT_TRUE(MarquesNomsGEP().GroupeDeSallesRencontre);
}

TEST_F(NomsGEP, UneSalleCoupeeACinqCaracteres) {
  const uint32_t poly = Salle("Salle polyvalente");
  ConstruireNomsSallesGEP();
  ASSERT_NE(TableSallesVersGEP()->DeNumero(poly), nullptr);
  EXPECT_EQ(TableSallesVersGEP()->DeNumero(poly)->Nom, "SALLE");
  EXPECT_EQ(TableSallesVersGEP()->DeNumero(poly)->NomDansZyV, "SALLE POLYVALENTE");
  EXPECT_FALSE(MarquesNomsGEP().SallesModifiees) << "a cut alone marks nothing";
}

// A room name of one character takes its suffix letters after it: "Z" and "ZA" taken, a room "z" is sent
// as "ZB".
TEST_F(NomsGEP, UneSalleDUnCaractere) {
  ASSERT_TRUE(TableSallesVersGEP()->Creer({"Z", "Z", 9998}));
  ASSERT_TRUE(TableSallesVersGEP()->Creer({"ZA", "ZA", 9999}));
  const uint32_t z = Salle("z");
  ConstruireNomsSallesGEP();
  ASSERT_NE(TableSallesVersGEP()->DeNumero(z), nullptr);
  EXPECT_EQ(TableSallesVersGEP()->DeNumero(z)->Nom, "ZB");
  EXPECT_EQ(TableSallesVersGEP()->DeNumero(z)->NomDansZyV, "Z");
  EXPECT_TRUE(MarquesNomsGEP().SallesModifiees);
}

// When every candidate is taken the build stops, naming the group or the room. Names of digits make the 729
// candidates all different.
TEST_F(NomsGEP, CandidatsEpuises) {
  for (int i = 0; i < 730; ++i) Groupe("11111111" + std::to_string(1000 + i));
  try {
    ConstruireNomsGroupesGEP();
    ADD_FAILURE() << "no error";
  } catch (const EErreurNomsGEP& e) {
    EXPECT_EQ(e.Message(), "Aucun nom GEP libre pour le groupe '111111111729'");
  }
  EXPECT_EQ(TableGroupesVersGEP()->Articles().size(), 729u);
  for (int i = 0; i < 730; ++i) Salle("99999" + std::to_string(1000 + i));
  try {
    ConstruireNomsSallesGEP();
    ADD_FAILURE() << "no error";
  } catch (const EErreurNomsGEP& e) {
    EXPECT_EQ(e.Message(), "Aucun nom GEP libre pour la salle '999991729'");
  }
  EXPECT_EQ(TableSallesVersGEP()->Articles().size(), 729u);
}

}  // namespace NV_FICHIER
}  // namespace nv
