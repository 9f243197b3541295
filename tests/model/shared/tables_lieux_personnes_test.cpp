// The eighteen tables of places and people (geography and addresses, establishments, sites and rooms,
// civilities, logins, professions and situations) over what every declared table must do:
// - the conformance checks (declaration, indexes in step through changes and rollbacks);
// - one table of every unique key and every reference, written from the tables' descriptions and not
//   from their declarations, that drives one test: a duplicate key is refused, a key that differs only
//   by letter case too, a non-unique key is accepted twice; a required reference refuses 0, an unknown
//   number and a freed one, an optional one accepts 0, and a referenced article cannot be deleted;
// - one table of the protected articles: what EstModifiable / EstSupprimable answer for each, a missing
//   number included, after Vider, and across rollbacks.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/chaines.h"
#include "kernel/identifiants_cryptes.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/conformite_tables.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"
#include "model/shared/table_famille.h"

namespace nv::test {
namespace NV_FICHIER {

// A text of three lower-case letters for i (base 26): "aaa", "aab"...
std::string L(int i) {
  return {static_cast<char>('a' + i / 676 % 26), static_cast<char>('a' + i / 26 % 26), static_cast<char>('a' + i % 26)};
}

// The same text with its letters' case changed (upper case, or lower case when it is already upper).
std::string AutreCasse(const std::string& ATexte) {
  const std::string majuscules = MajusculesLocale(ATexte);
  return majuscules != ATexte ? majuscules : MinusculesLocale(ATexte);
}

// A field of a record, read and written through its description.
struct TChamp {
  const TInfoChamp* Info;
  bool EstChaine() const { return Info->TypeKind() == TTypeKind::tkUString; }
  bool EstChaineCourte() const {
    return Info->TypeInfo() && Info->TypeInfo()->Nom.rfind("TypeChaineCourte", 0) == 0 &&
           Info->TypeKind() == TTypeKind::tkRecord;
  }
  bool EstTexte() const { return EstChaine() || EstChaineCourte(); }
  size_t Capacite() const { return (static_cast<size_t>(Info->TailleOctets()) - 2) / 2; }
  void* Dans(void* ARecord) const { return static_cast<uint8_t*>(ARecord) + Info->Offset(); }
  const void* Dans(const void* ARecord) const { return static_cast<const uint8_t*>(ARecord) + Info->Offset(); }

  void Copier(void* ADest, const void* ASource) const {
    if (EstChaine())
      *static_cast<std::string*>(Dans(ADest)) = *static_cast<const std::string*>(Dans(ASource));
    else
      std::memcpy(Dans(ADest), Dans(ASource), static_cast<size_t>(Info->TailleOctets()));
  }
  void ChangerCasse(void* ARecord) const {
    if (EstChaine()) {
      auto* texte = static_cast<std::string*>(Dans(ARecord));
      *texte = AutreCasse(*texte);
    } else if (EstChaineCourte()) {
      StringEnChaineCourte(Dans(ARecord), AutreCasse(ChaineCourteEnString(Dans(ARecord), Capacite())), Capacite());
    }
  }
  void SetNumero(void* ARecord, uint32_t ANumero) const {
    ASSERT_EQ(Info->TailleOctets(), 4);
    std::memcpy(Dans(ARecord), &ANumero, 4);
  }
};

using TPreparation = std::function<void(void*)>;

// A table of the test, its record type erased: how to make its i-th distinct valid article (the
// articles it references are made on the way), and the operations of the tests on such articles.
struct TTableEssai {
  TXiClientServeur_* Table = nullptr;
  // Creates the i-th article (prepared first when asked); its number, 0 when an index refused it.
  std::function<uint32_t(int, const TPreparation&)> Creer;
  // The i-th article, prepared, with the key fields of article ASource (their case changed when asked).
  std::function<uint32_t(int, const TPreparation&, uint32_t, const std::vector<std::string>&, bool)> CreerAvecCleDe;
  // Article ANumero modified to take the key fields of article ASource (and prepared).
  std::function<void(uint32_t, const TPreparation&, uint32_t, const std::vector<std::string>&)> ModifierAvecCleDe;
  // The i-th article with a reference field set to the number given once the article is made (the
  // articles made on the way take the lowest free numbers).
  std::function<uint32_t(int, const std::string&, const std::function<uint32_t()>&)> CreerAvecReference;
  // The conformance checks, on an empty table.
  std::function<void(TBaseXi&)> Conformite;
  // The names of the text fields among a key.
  std::function<bool(const std::vector<std::string>&)> CleAvecTexte;
};

template <class T>
TTableEssai Decrire(TXiTableCS<T>* ATable, std::function<T(int)> AArticle) {
  auto champ = [ATable](const std::string& ANom) {
    const TInfoChamp* info = TInfosChamps::GetInfoChamp(ATable->GetInfosChamps(), ANom);
    EXPECT_NE(info, nullptr) << ANom;
    return TChamp{info};
  };
  auto prepare = [AArticle](int i, const TPreparation& APreparation) {
    T article = AArticle(i);
    if (APreparation) APreparation(&article);
    return article;
  };
  TTableEssai t;
  t.Table = ATable;
  t.Creer = [ATable, prepare](int i, const TPreparation& APreparation) {
    return ATable->CreerCS(prepare(i, APreparation));
  };
  t.CreerAvecCleDe = [ATable, prepare, champ](int i, const TPreparation& APreparation, uint32_t ASource,
                                              const std::vector<std::string>& ACle, bool ACasse) {
    T article = prepare(i, APreparation);
    const T source = ATable->Get(ASource);
    for (const std::string& nom : ACle) {
      champ(nom).Copier(&article, &source);
      if (ACasse) champ(nom).ChangerCasse(&article);
    }
    return ATable->CreerCS(article);
  };
  t.ModifierAvecCleDe = [ATable, champ](uint32_t ANumero, const TPreparation& APreparation, uint32_t ASource,
                                        const std::vector<std::string>& ACle) {
    T article = ATable->Get(ANumero);
    if (APreparation) APreparation(&article);
    const T source = ATable->Get(ASource);
    for (const std::string& nom : ACle) champ(nom).Copier(&article, &source);
    ATable->ModifierCS(ANumero, article);
  };
  t.CreerAvecReference = [ATable, AArticle, champ](int i, const std::string& AChamp,
                                                   const std::function<uint32_t()>& ANumero) {
    T article = AArticle(i);
    champ(AChamp).SetNumero(&article, ANumero());
    return ATable->CreerCS(article);
  };
  t.Conformite = [ATable, AArticle](TBaseXi& ABase) {
    VerifierDeclaration(*ATable, ABase);
    // The base holds three establishments at most, one per rank.
    VerifierModifications(*ATable, ABase, AArticle, std::is_same_v<T, TypeEtablissementBase> ? 2 : 12);
  };
  t.CleAvecTexte = [champ](const std::vector<std::string>& ACle) {
    for (const std::string& nom : ACle)
      if (champ(nom).EstTexte()) return true;
    return false;
  };
  return t;
}

// The eighteen tables of a base, each with its maker of distinct valid articles. Keys of the article i
// come from i; the articles made on the way take their numbers from a counter far above.
class TTablesEssai {
 public:
  explicit TTablesEssai(TBaseXiDrv& B) {
    FTables["TXiPays"] = Decrire<TypePays>(B.FPays, [](int i) {
      return TypePays{0, "p" + L(i).substr(1), "Pays " + L(i), "nationalité " + L(i)};
    });
    FTables["TXiDepartement"] = Decrire<TypeDepartement>(B.FDepartement, [](int i) {
      return TypeDepartement{0, L(i), "Département " + L(i)};
    });
    FTables["TXiVille"] = Decrire<TypeVille>(B.FVille, [this](int i) {
      return TypeVille{0, "Ville " + L(i), i % 2 ? Nouveau("TXiDepartement") : 0, std::to_string(75000 + i)};
    });
    FTables["TXiZone"] = Decrire<TypeZone>(B.FZone, [&B](int i) {
      TypeZone z;
      B.FZone->InitialiserArticle(z);
      z.Ordre = static_cast<uint32_t>(i % 4);
      z.Libelle = "Zone " + L(i);
      return z;
    });
    FTables["TXiCoordonnees"] = Decrire<TypeCoordonnees>(B.FCoordonnees, [this, &B](int i) {
      TypeCoordonnees c;
      B.FCoordonnees->InitialiserArticle(c);
      c.Adresse1 = std::to_string(i) + " rue des Écoles";
      c.CodePostal = std::to_string(75000 + i);
      c.NumeroVille = i % 3 == 1 ? Nouveau("TXiVille") : 0;
      c.NumeroPays = i % 3 == 2 ? Nouveau("TXiPays") : 0;
      c.NumeroDepartement = i % 2 ? Nouveau("TXiDepartement") : 0;
      c.EMail = L(i) + "@ecole.fr";
      return c;
    });
    FTables["TXiGenreEtablissement"] = Decrire<TypeGenreEtablissement>(B.FGenreEtablissement, [&B](int i) {
      TypeGenreEtablissement g;
      B.FGenreEtablissement->InitialiserArticle(g);
      g.Libelle = "Genre " + L(i);
      return g;
    });
    FTables["TXiEtablissement"] = Decrire<TypeEtablissement>(B.FEtablissement, [this, &B](int i) {
      TypeEtablissement e;
      B.FEtablissement->InitialiserArticle(e);
      e.Nom = "Collège " + L(i);
      e.NumeroRNE = "0750" + L(i);
      e.Utilisation = {TypeUtilisationEtablissement::UE_Eleve};
      e.NumeroCoordonnees = i % 2 ? Nouveau("TXiCoordonnees") : 0;
      e.NumeroGenreEtablissement = i % 3 == 1 ? Nouveau("TXiGenreEtablissement") : 0;
      e.NumeroZone = i % 3 == 2 ? Nouveau("TXiZone") : 0;
      return e;
    });
    FTables["TXiEtablissementBase"] = Decrire<TypeEtablissementBase>(B.FEtablissementBase, [this, &B](int i) {
      TypeEtablissementBase e;
      B.FEtablissementBase->InitialiserArticle(e);
      using R = TypeRangEtablissement;
      e.Rang = i % 4 == 0 ? R::Et_Principal : (i % 4 == 1 ? R::Et_Secondaire : R::Et_Transitoire);
      e.NumeroEtablissement = Nouveau("TXiEtablissement");
      e.NumeroHebergement = L(i);
      return e;
    });
    FTables["TXiProvenance"] = Decrire<TypeProvenance>(B.FProvenance, [](int i) {
      return TypeProvenance{0, "Provenance " + L(i), L(i), i % 2 ? "A" : "B"};
    });
    FTables["TXiSite"] = Decrire<TypeSite>(B.FSite, [&B](int i) {
      TypeSite s;
      B.FSite->InitialiserArticle(s);
      s.Nom = "Site " + L(i);
      s.Couleur = i;
      return s;
    });
    FTables["TXiSalleGEP"] = Decrire<TypeSalleGEP>(B.FSalleGEP, [](int i) {
      return TypeSalleGEP{0, "gep " + L(i), i % 2 == 0};
    });
    FTables["TXiSalle"] = Decrire<TypeSalle>(B.FSalle, [this, &B](int i) {
      TypeSalle s;
      B.FSalle->InitialiserArticle(s);
      s.Nom = "Salle " + L(i);
      s.NombreDOccurences = 1 + static_cast<uint32_t>(i % 3);
      s.NumeroSite = Nouveau("TXiSite");
      s.NumeroSalleGEP = i % 2 ? Nouveau("TXiSalleGEP") : 0;
      s.EstExtraite = i % 2 == 0;
      return s;
    });
    FTables["TXiRelationSalles"] = Decrire<TypeRelationSalles>(B.FRelationSalles, [this](int i) {
      return TypeRelationSalles{0, Nouveau("TXiSalle"), Nouveau("TXiSalle"), static_cast<uint32_t>(i)};
    });
    FTables["TXiCivilite"] = Decrire<TypeCivilite>(B.FCivilite, [&B](int i) {
      TypeCivilite c;
      B.FCivilite->InitialiserArticle(c);
      c.Nom = "Civ " + L(i);
      return c;
    });
    FTables["TXiAuthentifiant"] = Decrire<TypeAuthentifiant>(B.FAuthentifiant, [&B](int i) {
      TypeAuthentifiant a;
      B.FAuthentifiant->InitialiserArticle(a);
      a.Login = LoginCrypteDe("login " + L(i));
      a.GenreConnexion = static_cast<TypeGenreConnexion>(i % 5);
      a.GenreAuthentifiant = static_cast<TypeGenreAuthentifiant>(i % 4);
      return a;
    });
    FTables["TXiProfession"] = Decrire<TypeProfession>(B.FProfession, [](int i) {
      return TypeProfession{0, "Profession " + L(i), L(i), i % 2 ? "10" : "21"};
    });
    FTables["TXiSituation"] = Decrire<TypeSituation>(B.FSituation, [](int i) {
      return TypeSituation{0, "Situation " + L(i), L(i), i % 2 ? "1" : "2"};
    });
    FTables["TXiRelationProfessionSituation"] =
        Decrire<TypeRelationProfessionSituation>(B.FRelationProfessionSituation, [this](int) {
          return TypeRelationProfessionSituation{0, Nouveau("TXiProfession"), Nouveau("TXiSituation")};
        });
  }

  TTableEssai& operator[](const std::string& ANom) { return FTables.at(ANom); }
  const std::map<std::string, TTableEssai>& Tables() const { return FTables; }
  // A new article of that table, away from the keys the tests give.
  uint32_t Nouveau(const std::string& ANom) {
    const uint32_t numero = FTables.at(ANom).Creer(FCompteur++, nullptr);
    EXPECT_NE(numero, 0u) << ANom;
    return numero;
  }

 private:
  std::map<std::string, TTableEssai> FTables;
  int FCompteur = 5000;
};

// The table of the base that a test names, by class.
TXiClientServeur_* TableNommee(TBaseXiDrv& B, const std::string& ANom) {
  for (int32_t i = 0; i < B.NombreTables(); ++i)
    if (B.TableDIndice(i)->ClassName() == ANom) return B.TableDIndice(i);
  return nullptr;
}

const std::set<std::string> NomsTables = {
    "TXiPays",           "TXiDepartement",       "TXiVille",
    "TXiZone",           "TXiCoordonnees",       "TXiGenreEtablissement",
    "TXiEtablissement",  "TXiEtablissementBase", "TXiProvenance",
    "TXiSite",           "TXiSalleGEP",          "TXiSalle",
    "TXiRelationSalles", "TXiCivilite",          "TXiAuthentifiant",
    "TXiProfession",     "TXiSituation",         "TXiRelationProfessionSituation"};

template <class T>
TPreparation Avec(std::function<void(T&)> APreparation) {
  return [APreparation](void* ARecord) { APreparation(*static_cast<T*>(ARecord)); };
}

TEST(TablesLieuxPersonnes, EveryTablePassesTheConformanceChecks) {
  for (const std::string& nom : NomsTables) {
    SCOPED_TRACE(nom);
    TBaseDrvEssai base;  // a new base each time: the checks want an empty table
    TTablesEssai tables(*base.BaseXi);
    ASSERT_EQ(tables[nom].Table, TableNommee(*base.BaseXi, nom));
    tables[nom].Conformite(*base.BaseXi);
  }
}

// A unique key of a table (or a non-unique one, accepted twice), as the tables' descriptions give it;
// the preparation gives both articles a key value the index admits (a predefined origin, an RNE).
struct CasCle {
  const char* Table;
  std::vector<std::string> Champs;
  bool Unique;
  TPreparation Preparation = nullptr;
};

// A reference: field, referenced table, whether 0 is allowed.
struct CasReference {
  const char* Table;
  const char* Champ;
  const char* Cible;
  bool NullAutorise;
};

TEST(TablesLieuxPersonnes, UniqueKeysAndReferencesAsTheTablesDescribeThem) {
  const std::vector<CasCle> cles = {
      {"TXiPays", {"Nom"}, true},
      {"TXiPays", {"Nationalite"}, true},
      {"TXiPays", {"Code"}, false},
      {"TXiDepartement", {"Code"}, true},
      {"TXiVille", {"Libelle", "NumeroDepartement"}, true},
      {"TXiVille", {"Libelle"}, false},  // the same name in another department
      {"TXiZone", {"Libelle"}, true},
      {"TXiZone", {"OrigineCreation"}, true, Avec<TypeZone>([](TypeZone& z) {
         z.OrigineCreation = TypeOrigineCreationZone::OCZ_Pre_Etranger;
       })},
      {"TXiZone", {"OrigineCreation"}, false},  // user zones
      {"TXiGenreEtablissement", {"Libelle"}, true},
      {"TXiGenreEtablissement", {"OrigineCreation"}, true, Avec<TypeGenreEtablissement>([](TypeGenreEtablissement& g) {
         g.OrigineCreation = TypeOrigineCreationGenreEtablissement::OCGE_Vide;
       })},
      {"TXiGenreEtablissement", {"OrigineCreation"}, false},
      {"TXiEtablissement", {"NumeroRNE"}, true},
      {"TXiEtablissement", {"NumeroRNE"}, false, Avec<TypeEtablissement>([](TypeEtablissement& e) {
         e.NumeroRNE.clear();
       })},
      {"TXiEtablissement", {"Nom"}, false},
      {"TXiEtablissementBase", {"Rang"}, true},
      {"TXiProvenance", {"LibelleLong"}, true},
      {"TXiProvenance", {"CodeSconet"}, false},
      {"TXiSite", {"Nom"}, true},
      {"TXiSite", {"OrigineCreation"}, true, Avec<TypeSite>([](TypeSite& s) {
         s.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
       })},
      {"TXiSite", {"OrigineCreation"}, false},
      {"TXiSalleGEP", {"Nom"}, true},
      {"TXiSalle", {"Nom"}, true},
      {"TXiSalle", {"NumeroSalleGEP"}, false},
      {"TXiRelationSalles", {"NumeroGroupe", "NumeroSalle"}, true},
      {"TXiRelationSalles", {"NumeroGroupe"}, false},
      {"TXiRelationSalles", {"NumeroSalle"}, false},
      {"TXiCivilite", {"Nom"}, true},
      {"TXiCivilite", {"OrigineCreation"}, true, Avec<TypeCivilite>([](TypeCivilite& c) {
         c.OrigineCreation = TypeOrigineCreationCivilite::OCC_Pre_Madame;
       })},
      {"TXiCivilite", {"OrigineCreation"}, false},
      {"TXiAuthentifiant", {"Login", "GenreConnexion", "GenreAuthentifiant"}, true},
      {"TXiAuthentifiant", {"Login", "GenreAuthentifiant"}, false},  // another kind of connection
      {"TXiAuthentifiant", {"Login", "GenreConnexion"}, false},      // another kind of authentication
      {"TXiProfession", {"LibelleLong"}, true},
      {"TXiProfession", {"CodeSconet"}, false},
      {"TXiSituation", {"LibelleLong"}, true},
      {"TXiSituation", {"CodeSconet"}, false},
      {"TXiRelationProfessionSituation", {"NumeroProfession", "NumeroSituation"}, true},
      {"TXiRelationProfessionSituation", {"NumeroProfession"}, false},
  };
  const std::vector<CasReference> references = {
      {"TXiVille", "NumeroDepartement", "TXiDepartement", true},
      {"TXiCoordonnees", "NumeroDepartement", "TXiDepartement", true},
      {"TXiCoordonnees", "NumeroPays", "TXiPays", true},
      {"TXiCoordonnees", "NumeroVille", "TXiVille", true},
      {"TXiEtablissement", "NumeroCoordonnees", "TXiCoordonnees", true},
      {"TXiEtablissement", "NumeroGenreEtablissement", "TXiGenreEtablissement", true},
      {"TXiEtablissement", "NumeroZone", "TXiZone", true},
      {"TXiEtablissementBase", "NumeroEtablissement", "TXiEtablissement", false},
      {"TXiSalle", "NumeroSalleGEP", "TXiSalleGEP", true},
      {"TXiSalle", "NumeroSite", "TXiSite", false},
      {"TXiRelationSalles", "NumeroGroupe", "TXiSalle", false},
      {"TXiRelationSalles", "NumeroSalle", "TXiSalle", false},
      {"TXiRelationProfessionSituation", "NumeroProfession", "TXiProfession", false},
      {"TXiRelationProfessionSituation", "NumeroSituation", "TXiSituation", false},
  };
  std::set<std::string> couvertes;
  for (const CasCle& c : cles) couvertes.insert(c.Table);
  for (const CasReference& r : references) couvertes.insert(r.Table);
  EXPECT_EQ(couvertes, NomsTables);

  TBaseDrvEssai base;
  TTablesEssai tables(*base.BaseXi);
  int b = 0;  // each case takes the articles b to b + 3 (for the ranks of establishments, b % 4 == 0)
  for (const CasCle& c : cles) {
    std::string trace = std::string(c.Table) + " [";
    for (const std::string& champ : c.Champs) trace += champ + " ";
    SCOPED_TRACE(trace + "]");
    TTableEssai& t = tables[c.Table];
    b += 4;
    const uint32_t source = t.Creer(b, c.Preparation);
    ASSERT_NE(source, 0u);
    const uint32_t nombre = t.Table->NombreArticles();
    const uint32_t double_ = t.CreerAvecCleDe(b + 1, c.Preparation, source, c.Champs, false);
    if (!c.Unique) {
      EXPECT_NE(double_, 0u);
      continue;
    }
    EXPECT_EQ(double_, 0u);
    if (t.CleAvecTexte(c.Champs)) {
      EXPECT_EQ(t.CreerAvecCleDe(b + 2, c.Preparation, source, c.Champs, true), 0u);
    }
    EXPECT_EQ(t.Table->NombreArticles(), nombre);
    // The same article with its own key is accepted; made to take the key, it is refused.
    const uint32_t temoin = t.Creer(b + 3, nullptr);
    ASSERT_NE(temoin, 0u);
    EXPECT_THROW(t.ModifierAvecCleDe(temoin, c.Preparation, source, c.Champs), EExceptionModificationImpossible);
  }

  // The references in a base of their own (the base holds one establishment of each rank).
  TBaseDrvEssai autreBase;
  TTablesEssai autres(*autreBase.BaseXi);
  int i = 10;
  for (const CasReference& r : references) {
    SCOPED_TRACE(std::string(r.Table) + "." + r.Champ);
    TTableEssai& t = autres[r.Table];
    TTableEssai& cible = autres[r.Cible];
    // 0.
    auto zero = [] { return 0u; };
    if (r.NullAutorise)
      EXPECT_NE(t.CreerAvecReference(i++, r.Champ, zero), 0u);
    else
      EXPECT_THROW(t.CreerAvecReference(i++, r.Champ, zero), EExceptionReferencementInvalide);
    // A number beyond the table, and a freed number.
    EXPECT_THROW(t.CreerAvecReference(i++, r.Champ, [&] { return cible.Table->NombreArticles() + 1000; }),
                 EExceptionReferencementInvalide);
    auto libere = [&] {
      const uint32_t numero = autres.Nouveau(r.Cible);
      cible.Table->DetruireCS_(numero);
      return numero;
    };
    EXPECT_THROW(t.CreerAvecReference(i++, r.Champ, libere), EExceptionReferencementInvalide);
    // A live article: accepted, and it cannot be deleted while referenced.
    const uint32_t designe = autres.Nouveau(r.Cible);
    const uint32_t referencant = t.CreerAvecReference(i++, r.Champ, [designe] { return designe; });
    ASSERT_NE(referencant, 0u);
    EXPECT_THROW(cible.Table->DetruireCS_(designe), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(cible.Table->Existe(designe));
    t.Table->DetruireCS_(referencant);
    EXPECT_NO_THROW(cible.Table->DetruireCS_(designe));
  }
}

// A protected article as the tables' descriptions give it: made by Creer, then recorded by the
// table's registration when it has one (a remembered number, the set of predefined civilities), with
// the answers expected for it, for a number that designates no article, and for an article of a user.
struct CasProtection {
  const char* Nom;
  std::function<TXiClientServeur_*(TBaseXiDrv&)> Table;
  std::function<uint32_t(TBaseXiDrv&)> Creer;
  std::function<void(TBaseXiDrv&, uint32_t)> Enregistrer;  // nil: protected by its record alone
  std::function<uint32_t(TBaseXiDrv&)> Libre;
  bool Modifiable, Supprimable;
  bool ManquantModifiable, ManquantSupprimable;
};

uint32_t Zone(TBaseXiDrv& B, const char* ALibelle, TypeOrigineCreationZone AOrigine) {
  TypeZone z;
  B.FZone->InitialiserArticle(z);
  z.Libelle = ALibelle;
  z.OrigineCreation = AOrigine;
  return B.FZone->CreerCS(z);
}
uint32_t Genre(TBaseXiDrv& B, const char* ALibelle, TypeOrigineCreationGenreEtablissement AOrigine) {
  TypeGenreEtablissement g;
  B.FGenreEtablissement->InitialiserArticle(g);
  g.Libelle = ALibelle;
  g.OrigineCreation = AOrigine;
  return B.FGenreEtablissement->CreerCS(g);
}
uint32_t EtablissementDeRang(TBaseXiDrv& B, TypeRangEtablissement ARang) {
  TypeEtablissement e;
  B.FEtablissement->InitialiserArticle(e);
  e.Nom = "NORVANE";
  TypeEtablissementBase eb;
  B.FEtablissementBase->InitialiserArticle(eb);
  eb.Rang = ARang;
  eb.NumeroEtablissement = B.FEtablissement->CreerCS(e);
  return B.FEtablissementBase->CreerCS(eb);
}
uint32_t Site(TBaseXiDrv& B, const char* ANom, TypeOrigineCreationSite AOrigine) {
  TypeSite s;
  B.FSite->InitialiserArticle(s);
  s.Nom = ANom;
  s.OrigineCreation = AOrigine;
  return B.FSite->CreerCS(s);
}
uint32_t Salle(TBaseXiDrv& B, const char* ANom) {
  if (B.FSite->NumeroSitePrincipal() == 0)
    B.FSite->SetNumeroSitePrincipal(Site(B, "Principal", TypeOrigineCreationSite::OCS_Pre_Principal));
  TypeSalle s;
  B.FSalle->InitialiserArticle(s);
  s.Nom = ANom;
  return B.FSalle->CreerCS(s);
}
uint32_t Civilite(TBaseXiDrv& B, const char* ANom, TypeOrigineCreationCivilite AOrigine) {
  TypeCivilite c;
  B.FCivilite->InitialiserArticle(c);
  c.Nom = ANom;
  c.OrigineCreation = AOrigine;
  return B.FCivilite->CreerCS(c);
}

TEST(TablesLieuxPersonnes, ProtectedArticlesFollowVidageAndRollbacks) {
  using OZ = TypeOrigineCreationZone;
  using OG = TypeOrigineCreationGenreEtablissement;
  using OC = TypeOrigineCreationCivilite;
  const std::vector<CasProtection> cas = {
      {"predefined zone", [](TBaseXiDrv& B) { return B.FZone; },
       [](TBaseXiDrv& B) { return Zone(B, "Public secteur", OZ::OCZ_Pre_PUSecteur); }, nullptr,
       [](TBaseXiDrv& B) { return Zone(B, "Zone d'un utilisateur", OZ::OCZ_Utilisateur); }, false, false, false, false},
      {"empty kind of establishment", [](TBaseXiDrv& B) { return B.FGenreEtablissement; },
       [](TBaseXiDrv& B) { return Genre(B, "", OG::OCGE_Vide); }, nullptr,
       [](TBaseXiDrv& B) { return Genre(B, "Lycée agricole", OG::OCGE_Utilisateur); }, false, false, true, true},
      {"predefined kind of establishment", [](TBaseXiDrv& B) { return B.FGenreEtablissement; },
       [](TBaseXiDrv& B) { return Genre(B, "Lycée", OG::OCGE_Pre_Lycee); }, nullptr,
       [](TBaseXiDrv& B) { return Genre(B, "Lycée agricole", OG::OCGE_Utilisateur); }, false, false, true, true},
      {"main establishment of the base", [](TBaseXiDrv& B) { return B.FEtablissementBase; },
       [](TBaseXiDrv& B) { return EtablissementDeRang(B, TypeRangEtablissement::Et_Principal); }, nullptr,
       [](TBaseXiDrv& B) { return EtablissementDeRang(B, TypeRangEtablissement::Et_Secondaire); }, true, false, true,
       true},
      {"main site", [](TBaseXiDrv& B) { return B.FSite; },
       [](TBaseXiDrv& B) { return Site(B, "Principal", TypeOrigineCreationSite::OCS_Pre_Principal); },
       [](TBaseXiDrv& B, uint32_t ANumero) { B.FSite->SetNumeroSitePrincipal(ANumero); },
       [](TBaseXiDrv& B) { return Site(B, "Annexe", TypeOrigineCreationSite::OCS_Utilisateur); }, true, false, true,
       true},
      {"empty room", [](TBaseXiDrv& B) { return B.FSalle; }, [](TBaseXiDrv& B) { return Salle(B, ""); },
       [](TBaseXiDrv& B, uint32_t ANumero) { B.FSalle->SetNumeroArticleVide(ANumero); },
       [](TBaseXiDrv& B) { return Salle(B, "Salle 101"); }, false, false, true, true},
      {"registered civility", [](TBaseXiDrv& B) { return B.FCivilite; },
       [](TBaseXiDrv& B) { return Civilite(B, "Mme", OC::OCC_Pre_Madame); },
       [](TBaseXiDrv& B, uint32_t ANumero) { B.FCivilite->AjouterPreExistants(ANumero); },
       [](TBaseXiDrv& B) { return Civilite(B, "Dr", OC::OCC_Utilisateur); }, false, false, true, true},
      // Civilities are protected by registration, not by their origin.
      {"civility of a predefined origin, not registered", [](TBaseXiDrv& B) { return B.FCivilite; },
       [](TBaseXiDrv& B) { return Civilite(B, "Mme", OC::OCC_Pre_Madame); }, nullptr,
       [](TBaseXiDrv& B) { return Civilite(B, "Dr", OC::OCC_Utilisateur); }, true, true, true, true},
  };
  auto verifier = [](TXiClientServeur_* ATable, uint32_t ANumero, bool AModifiable, bool ASupprimable,
                     const char* AQuand) {
    SCOPED_TRACE(AQuand);
    EXPECT_EQ(ATable->EstModifiable(ANumero), AModifiable);
    EXPECT_EQ(ATable->EstSupprimable(ANumero), ASupprimable);
  };
  for (const CasProtection& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto proteger = [&c](TBaseXiDrv& B) {
      const uint32_t numero = c.Creer(B);
      if (c.Enregistrer) c.Enregistrer(B, numero);
      return numero;
    };
    {
      TBaseDrvEssai base;
      TXiClientServeur_* table = c.Table(*base.BaseXi);
      const uint32_t protege = proteger(*base.BaseXi);
      ASSERT_NE(protege, 0u);
      const uint32_t libre = c.Libre(*base.BaseXi);
      ASSERT_NE(libre, 0u);
      verifier(table, protege, c.Modifiable, c.Supprimable, "protected");
      verifier(table, libre, true, true, "a user's");
      verifier(table, libre + 50, c.ManquantModifiable, c.ManquantSupprimable, "missing");
      // Emptied inside a transaction: the numbers are free, and the rollback gives the protection back.
      {
        IPtr<ITransactionBase> transaction = base->CreerTransaction(false);
        table->Vider();
        verifier(table, protege, c.ManquantModifiable, c.ManquantSupprimable, "emptied");
        transaction->Rollback();
      }
      verifier(table, protege, c.Modifiable, c.Supprimable, "given back by a rollback");
      table->Vider();
      verifier(table, protege, c.ManquantModifiable, c.ManquantSupprimable, "emptied and kept so");
    }
    {
      // Made and registered inside a rolled-back transaction: nothing stays protected.
      TBaseDrvEssai base;
      TXiClientServeur_* table = c.Table(*base.BaseXi);
      IPtr<ITransactionBase> transaction = base->CreerTransaction(false);
      const uint32_t protege = proteger(*base.BaseXi);
      transaction->Rollback();
      EXPECT_FALSE(table->Existe(protege));
      verifier(table, protege, c.ManquantModifiable, c.ManquantSupprimable, "made and registered, then rolled back");
    }
    if (c.Enregistrer) {
      // Registered alone (no article changes) inside a rolled-back transaction: the article stays, free.
      TBaseDrvEssai base;
      TXiClientServeur_* table = c.Table(*base.BaseXi);
      const uint32_t article = c.Creer(*base.BaseXi);
      IPtr<ITransactionBase> transaction = base->CreerTransaction(false);
      c.Enregistrer(*base.BaseXi, article);
      verifier(table, article, c.Modifiable, c.Supprimable, "registered in the transaction");
      transaction->Rollback();
      verifier(table, article, true, true, "registered, then rolled back");
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
