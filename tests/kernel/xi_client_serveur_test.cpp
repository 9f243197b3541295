// Client-server tables: idents (given out, looked up, restored by a rollback), declared references by
// number, by ident and by genre, the checks before creation, modification and deletion with their
// exceptions and messages, and the queries on the articles that point to an article.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kernel/xi_client_serveur.h"

namespace nv_test_cs {

NV_ENUM(TypeGenreCS, uint8_t, gClasse, gEleve)

// A class; Parent points to another class (or to itself), by number.
struct TypeClasseCS {
  uint32_t Ident;
  int32_t Code;
  uint32_t Parent;
};
// A pupil: its class by number (required) and a tutor class by ident (optional).
struct TypeEleveCS {
  uint32_t Ident;
  uint32_t Classe;
  uint32_t Tuteur;
};
// An absence of a class or of a pupil, chosen by its genre.
struct TypeAbsenceCS {
  uint32_t Ident;
  TypeGenreCS Genre;
  uint32_t Ressource;
};
// A record without ident.
struct TypeSansIdentCS {
  int32_t Valeur;
};
// Records that a table initialises (emptied, then a code of its own): all zero when built, with a
// field whose default is not zero, with a text whose default is not empty.
struct TypeNeufZeroCS {
  uint32_t Ident;
  int32_t Code;
  bool operator==(const TypeNeufZeroCS&) const = default;
};
struct TypeNeufDefautCS {
  uint32_t Ident;
  int32_t Code;
  int32_t Defaut = 7;
  bool operator==(const TypeNeufDefautCS&) const = default;
};
struct TypeNeufTexteCS {
  uint32_t Ident;
  int32_t Code;
  std::string Nom = "sans nom";
  bool operator==(const TypeNeufTexteCS&) const = default;
};

}  // namespace nv_test_cs

NV_RECORD(nv_test_cs::TypeClasseCS, Ident, Code, Parent)
NV_RECORD(nv_test_cs::TypeEleveCS, Ident, Classe, Tuteur)
NV_RECORD(nv_test_cs::TypeAbsenceCS, Ident, Genre, Ressource)
NV_RECORD(nv_test_cs::TypeSansIdentCS, Valeur)
NV_RECORD(nv_test_cs::TypeNeufZeroCS, Ident, Code)
NV_RECORD(nv_test_cs::TypeNeufDefautCS, Ident, Code, Defaut)
NV_RECORD(nv_test_cs::TypeNeufTexteCS, Ident, Code, Nom)

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_cs;

class TXiClassesCS : public TXiClientServeur<TypeClasseCS> {
  NV_CLASSE(TXiClassesCS, TXiClientServeur<TypeClasseCS>)
 public:
  TXiClassesCS() = default;
  void InitialiserReferencement() override { DeclarerReference("Parent", this, true); }
};

class TXiElevesCS : public TXiClientServeur<TypeEleveCS> {
  NV_CLASSE(TXiElevesCS, TXiClientServeur<TypeEleveCS>)
 public:
  TXiElevesCS() = default;
  void InitialiserReferencement() override {
    DeclarerReference("Classe", FClasses, false);
    DeclarerReferenceParIdent("Tuteur", FClasses, true);
  }
  TXiClassesCS* FClasses = nullptr;
};

class TXiAbsencesCS : public TXiClientServeur<TypeAbsenceCS> {
  NV_CLASSE(TXiAbsencesCS, TXiClientServeur<TypeAbsenceCS>)
 public:
  TXiAbsencesCS() = default;
  void InitialiserReferencement() override {
    DeclarerReferenceDuGenre(InfoType<TypeGenreCS>(), false, false, "Genre", "Ressource");
  }
};

class TXiSansIdentCS : public TXiClientServeur<TypeSansIdentCS> {
  NV_CLASSE(TXiSansIdentCS, TXiClientServeur<TypeSansIdentCS>)
 public:
  TXiSansIdentCS() = default;
  int32_t ModeGestionIdent() const override { return 0; }
};

// A table whose defaults for a new record are the emptied record with code 3.
template <class T>
class TXiNeufCS : public TXiClientServeur<T> {
 public:
  void InitialiserArticle_(void* AContenu) override {
    this->VideArticle_(AContenu);
    static_cast<T*>(AContenu)->Code = 3;
  }
};

// The record of an article just made, initialised as a load does (InitialiserArticleNeuf_), then
// given ident 1; whether emptying the record made is spared; then the record once emptied again.
template <class T>
struct TInitialisationNeuve {
  T Initialise, Vide;
  bool NeufVide;
};
template <class T>
TInitialisationNeuve<T> InitialiserNeuf() {
  UniqueObjet<TXiNeufCS<T>> table(Creer<TXiNeufCS<T>>());
  auto remplir = [&](void* AContenu) {
    table->InitialiserArticleNeuf_(AContenu);
    static_cast<T*>(AContenu)->Ident = 1;
    return true;
  };
  TRemplissagePar remplissage(remplir, [](void*) {});
  const uint32_t numero = table->CreerArticleEnPlace_(remplissage);
  EXPECT_EQ(numero, 1u);
  auto* stocke = static_cast<T*>(const_cast<void*>(table->ContenuArticle_(numero)));
  TInitialisationNeuve<T> r{*stocke, {}, table->GestionContenu().FNeufVide};
  table->VideArticle_(stocke);
  r.Vide = *stocke;
  return r;
}

// A record just made and initialised by the table is the record the table initialises from the
// emptied one, whatever the defaults of its fields; only the record being made is spared its emptying.
TEST(XiClientServeurNeuf, UnArticleNeufInitialiseCommeUnArticleVide) {
  const auto zero = InitialiserNeuf<TypeNeufZeroCS>();
  EXPECT_TRUE(zero.NeufVide);
  EXPECT_EQ(zero.Initialise, (TypeNeufZeroCS{1, 3}));
  EXPECT_EQ(zero.Vide, (TypeNeufZeroCS{0, 0}));
  // Emptying zero-fills: the default 7 is not what an emptied record holds.
  const auto defaut = InitialiserNeuf<TypeNeufDefautCS>();
  EXPECT_FALSE(defaut.NeufVide);
  EXPECT_EQ(defaut.Initialise, (TypeNeufDefautCS{1, 3, 0}));
  EXPECT_EQ(defaut.Vide, (TypeNeufDefautCS{0, 0, 0}));
  // A managed record is emptied to its defaults, which the record made holds already.
  const auto texte = InitialiserNeuf<TypeNeufTexteCS>();
  EXPECT_TRUE(texte.NeufVide);
  EXPECT_EQ(texte.Initialise, (TypeNeufTexteCS{1, 3, "sans nom"}));
  TypeNeufTexteCS texteVide{};
  EXPECT_EQ(texte.Vide, texteVide);
}

// Three tables declared as a base does: created, genre association given, references declared.
class XiClientServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    FClasses.reset(Creer<TXiClassesCS>());
    FEleves.reset(Creer<TXiElevesCS>());
    FAbsences.reset(Creer<TXiAbsencesCS>());
    FEleves->FClasses = FClasses.get();
    FGenres.Declarer(TypeGenreCS::gClasse, FClasses.get());
    FGenres.Declarer(TypeGenreCS::gEleve, FEleves.get());
    for (TXiClientServeur_* t : std::vector<TXiClientServeur_*>{FClasses.get(), FEleves.get(), FAbsences.get()}) {
      t->SetInfoParGenre(&FGenres);
      t->InitialiserReferencement();
    }
    // Classes 1..3 (idents 1..3); class 3 is its own parent. Pupil 1 in class 1, tutor class ident 2.
    for (int32_t code : {10, 20, 30}) FClasses->CreerCS(TypeClasseCS{0, code, 0});
    FClasses->ModifierCS(3, TypeClasseCS{3, 30, 3});
    FEleves->CreerCS(TypeEleveCS{0, 1, 2});
  }
  void TearDown() override {
    TOptionsXi::SetDebug(false);
    FAbsences.reset();
    FEleves.reset();
    FClasses.reset();
  }

 public:
  TAssocParGenreValeurEtTable FGenres;
  UniqueObjet<TXiClassesCS> FClasses;
  UniqueObjet<TXiElevesCS> FEleves;
  UniqueObjet<TXiAbsencesCS> FAbsences;
};

TEST_F(XiClientServeur, IdentsGivenOutAndLookedUp) {
  EXPECT_EQ(FClasses->OffsetIdent(), 0);
  ASSERT_NE(FClasses->IndexParIdent(), nullptr);
  EXPECT_EQ(FClasses->CompteurIdent(), 3u);
  EXPECT_EQ(FClasses->NumeroEnIdent(2), 2u);
  EXPECT_EQ(FClasses->IdentEnNumero(3), 3u);
  EXPECT_EQ(FClasses->IdentEnNumero(9), 0u);
  EXPECT_EQ(FClasses->NumeroEnIdent(9), 0u);
  EXPECT_EQ(FClasses->IdentEnNumeroEx(0), 0u);
  EXPECT_EQ(FClasses->NumeroEnIdentEx(0), 0u);
  EXPECT_THROW(FClasses->IdentEnNumeroEx(9), EExceptionArticleInexistant);
  EXPECT_THROW(FClasses->NumeroEnIdentEx(9), EExceptionArticleInexistant);

  // An explicit ident raises the counter; numbers and idents then differ.
  const uint32_t n = FClasses->CreerCS(TypeClasseCS{50, 40, 0});
  EXPECT_EQ(FClasses->CompteurIdent(), 50u);
  EXPECT_EQ(FClasses->IdentEnNumero(50), n);
  EXPECT_EQ(FClasses->NumerosEnIdent(std::vector<uint32_t>{n, 1, 77}), (std::vector<uint32_t>{50, 1, 0}));
  ListeCardinal parIdent;
  FClasses->ListeArticlesParIdent(parIdent);
  EXPECT_EQ(parIdent.ToArray(), (std::vector<uint32_t>{1, 2, 3, n}));
  // A duplicate ident is refused by the unique ident index: no article, counter unchanged.
  EXPECT_EQ(FClasses->CreerCS(TypeClasseCS{50, 41, 0}), 0u);
  EXPECT_EQ(FClasses->CompteurIdent(), 50u);
  // The index keeps the idents themselves as the images of its keys, in unsigned order.
  const uint32_t grand = FClasses->CreerCS(TypeClasseCS{0x90000000u, 42, 0});
  EXPECT_EQ(FClasses->IdentEnNumero(0x90000000u), grand);
  const std::span<const uint32_t> images = FClasses->IndexParIdent()->Prefixes();
  EXPECT_EQ(std::vector<uint32_t>(images.begin(), images.end()), (std::vector<uint32_t>{1, 2, 3, 50, 0x90000000u}));
  EXPECT_EQ(FClasses->IndexImagesIdents(), FClasses->IndexParIdent());
  // Without images the idents are looked up through their keys.
  FClasses->IndexParIdent()->DefinirPrefixe(TypePrefixeCle{});
  EXPECT_EQ(FClasses->IndexImagesIdents(), nullptr);
  EXPECT_EQ(FClasses->IdentEnNumero(50), n);
  EXPECT_EQ(FClasses->IdentEnNumero(0x90000000u), grand);
  EXPECT_EQ(FClasses->IdentEnNumero(4), 0u);
}

// Idents with holes of every size, looked up in an order that sends the guess from one side of a hole
// to the other, and idents that are not there: each lookup answers what the idents of the articles say.
TEST(XiClientServeurIdents, LookedUpAcrossHolesOfEverySize) {
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Idents;
    std::vector<uint32_t> Detruits;
  };
  const std::vector<Cas> cas = {
      {"à la suite", {1, 2, 3, 4, 5, 6, 7, 8}, {}},
      {"un trou", {1, 2, 3, 6, 7, 8, 9}, {}},
      {"des trous de toutes tailles", {1, 3, 4, 20, 21, 22, 23, 24, 90, 91, 300, 301, 302, 5000, 0x80000000u}, {}},
      {"des articles détruits", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {1, 5, 6, 9, 13}},
      {"un grand écart", {2, 0xFFFFFFF0u, 0xFFFFFFF1u}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TAssocParGenreValeurEtTable genres;
    UniqueObjet<TXiClassesCS> classes(Creer<TXiClassesCS>());
    classes->SetInfoParGenre(&genres);
    classes->InitialiserReferencement();
    for (const uint32_t ident : c.Idents) ASSERT_NE(classes->CreerCS(TypeClasseCS{ident, 7, 0}), 0u);
    for (const uint32_t numero : c.Detruits) ASSERT_TRUE(classes->DetruireArticle(numero));
    std::map<uint32_t, uint32_t> attendus;
    for (const uint32_t numero : classes->NumerosArticles()) attendus[classes->NumeroEnIdent(numero)] = numero;
    // Each ident in turn, then from both ends towards the middle, each with its neighbours (in the
    // holes or past the ends).
    std::vector<uint32_t> idents;
    for (const auto& [ident, numero] : attendus) idents.push_back(ident);
    std::vector<uint32_t> cherches = idents;
    for (size_t i = 0; i < idents.size(); ++i) {
      const uint32_t ident = i % 2 == 0 ? idents[i / 2] : idents[idents.size() - 1 - i / 2];
      cherches.insert(cherches.end(), {ident, ident + 1, ident - 1});
    }
    cherches.insert(cherches.end(), {0, 0xFFFFFFFFu});
    for (const uint32_t ident : cherches) {
      const auto trouve = attendus.find(ident);
      EXPECT_EQ(classes->IdentEnNumero(ident), trouve == attendus.end() ? 0u : trouve->second) << "ident " << ident;
    }
  }
}

TEST_F(XiClientServeur, RollbackRestoresIdentCounter) {
  FClasses->InitTransaction();
  FClasses->CreerCS(TypeClasseCS{0, 40, 0});
  FClasses->InitTransaction();
  FClasses->CreerCS(TypeClasseCS{0, 50, 0});
  EXPECT_EQ(FClasses->CompteurIdent(), 5u);
  FClasses->Rollback();
  EXPECT_EQ(FClasses->CompteurIdent(), 4u);
  FClasses->Rollback();
  EXPECT_EQ(FClasses->CompteurIdent(), 3u);
  EXPECT_EQ(FClasses->IdentEnNumero(4), 0u);
  // The ident is given out again after the rollback.
  const uint32_t n = FClasses->CreerCS(TypeClasseCS{0, 60, 0});
  EXPECT_EQ(FClasses->NumeroEnIdent(n), 4u);
}

TEST_F(XiClientServeur, TableWithoutIdent) {
  UniqueObjet<TXiSansIdentCS> table(Creer<TXiSansIdentCS>());
  EXPECT_EQ(table->OffsetIdent(), -1);
  EXPECT_EQ(table->IndexParIdent(), nullptr);
  EXPECT_EQ(table->IndexImagesIdents(), nullptr);
  const uint32_t n = table->CreerCS(TypeSansIdentCS{7});
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(table->NumeroEnIdent(n), 0u);
  EXPECT_EQ(table->IdentEnNumero(1), 0u);
  EXPECT_EQ(table->CompteurIdent(), 0u);
  // Keeping idents without a Cardinal field "ident" is refused at creation, not met later.
  class TXiIdentManquantCS : public TXiClientServeur<TypeSansIdentCS> {};
  EXPECT_THROW(Creer<TXiIdentManquantCS>(), Exception);
}

// Each case runs one checked change and expects an exception (class and message) or none; a refused
// change must leave both tables as they were.
TEST_F(XiClientServeur, ChecksBeforeChanges) {
  struct Cas {
    const char* nom;
    std::function<void(XiClientServeur&)> action;
    const char* exception;  // nullptr: no exception
    const char* message;
    bool debug = false;
  };
  const std::vector<Cas> cas = {
      {"null in required reference",
       [](auto& f) {
         f.FEleves->CreerCS(TypeEleveCS{0, 0, 0});
       },
       "EExceptionReferencementInvalide", "Erreur de référencement : TXiElevesCS : Classe -> TXiClassesCS"},
      {"two invalid references",
       [](auto& f) {
         f.FEleves->CreerCS(TypeEleveCS{0, 9, 9});
       },
       "EExceptionReferencementInvalide",
       "Erreur de référencement : TXiElevesCS : Classe -> TXiClassesCS, "
       "TXiElevesCS : (par_ident, null_ok) Tuteur -> TXiClassesCS"},
      {"genre reference to a missing pupil",
       [](auto& f) {
         f.FAbsences->CreerCS(TypeAbsenceCS{0, TypeGenreCS::gEleve, 5});
       },
       "EExceptionReferencementInvalide",
       "Erreur de référencement : TXiAbsencesCS : Ressource -> Table du genre Genre"},
      {"changed reference made invalid",
       [](auto& f) {
         f.FEleves->ModifierCS(1, TypeEleveCS{1, 8, 2});
       },
       "EExceptionReferencementInvalide", "Erreur de référencement : TXiElevesCS : Classe -> TXiClassesCS"},
      {"ident changed",
       [](auto& f) {
         f.FEleves->ModifierCS(1, TypeEleveCS{7, 2, 2});
       },
       "EExceptionModificationIdent", "Tentative de modification d'un champ protégé (ident)"},
      {"modification of a missing article",
       [](auto& f) {
         f.FEleves->ModifierCS(4, TypeEleveCS{0, 1, 0});
       },
       "EExceptionArticleInexistant", "Article inexistant"},
      {"deletion of a referenced class", [](auto& f) { f.FClasses->DetruireCS(1); },
       "EExceptionReferencementArticleSurSuppression", "Tentative de suppression d'un article référencé"},
      {"deletion of a class referenced by ident, detailed", [](auto& f) { f.FClasses->DetruireCS(2); },
       "EExceptionReferencementArticleSurSuppression",
       "Tentative de suppression d'un article référencé : "
       "TXiElevesCS : (par_ident, null_ok) Tuteur -> TXiClassesCS[1]",
       true},
      {"deletion of a missing article", [](auto& f) { f.FEleves->DetruireCS(6); }, "EExceptionArticleInexistant",
       "Article inexistant"},
      {"valid creation",
       [](auto& f) {
         f.FEleves->CreerCS(TypeEleveCS{0, 3, 0});
       },
       nullptr, nullptr},
      {"deletion of a self-referenced class", [](auto& f) { f.FClasses->DetruireCS(3); }, nullptr, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TOptionsXi::SetDebug(c.debug);
    const uint32_t classes = FClasses->NombreArticles();
    const uint32_t eleves = FEleves->NombreArticles();
    FClasses->InitTransaction();
    FEleves->InitTransaction();
    try {
      c.action(*this);
      EXPECT_EQ(c.exception, nullptr);
    } catch (const Exception& e) {
      ASSERT_NE(c.exception, nullptr) << e.Message();
      EXPECT_STREQ(e.NomClasse(), c.exception);
      EXPECT_EQ(e.Message(), c.message);
      EXPECT_EQ(FClasses->NombreArticles(), classes);
      EXPECT_EQ(FEleves->NombreArticles(), eleves);
      EXPECT_EQ(FEleves->Get(1).Classe, 1u);
    }
    TOptionsXi::SetDebug(false);
    FClasses->Rollback();
    FEleves->Rollback();
  }
}

TEST_F(XiClientServeur, UnchangedReferenceIsNotChecked) {
  // The class of pupil 1 disappears behind the checks' back.
  ASSERT_TRUE(FClasses->DetruireArticle(1));
  EXPECT_FALSE(FEleves->ReferencesExternesValides(1));
  EXPECT_NO_THROW(FEleves->ModifierCS(1, TypeEleveCS{1, 1, 0}));
  EXPECT_THROW(FEleves->ModifierCS(1, TypeEleveCS{1, 9, 0}), EExceptionReferencementInvalide);
  EXPECT_FALSE(FEleves->ReferencesExternesValides(0));
}

TEST_F(XiClientServeur, ReferencingArticlesFound) {
  FEleves->CreerCS(TypeEleveCS{0, 1, 0});
  FAbsences->CreerCS(TypeAbsenceCS{0, TypeGenreCS::gClasse, 1});
  FAbsences->CreerCS(TypeAbsenceCS{0, TypeGenreCS::gEleve, 1});
  FClasses->ModifierCS(2, TypeClasseCS{2, 20, 1});

  EXPECT_EQ(FClasses->NombreReferencantsPourArticle(1), 4);  // two pupils, one absence, class 2
  EXPECT_TRUE(FClasses->ArticleEstReferencePar(1, FAbsences.get()));
  const TXiClientServeur_* ignorees[] = {FEleves.get(), FAbsences.get()};
  EXPECT_TRUE(FClasses->ArticleEstReferenceSaufPourTables(1, ignorees));
  ListeCardinal numeros;
  FClasses->NumerosReferencantsPourArticle(1, FEleves.get(), numeros);
  EXPECT_EQ(numeros.ToArray(), (std::vector<uint32_t>{1, 2}));
  // Class 3 only points to itself; class 2 is referenced by ident through a tutor.
  EXPECT_FALSE(FClasses->ArticleEstReference(3));
  EXPECT_TRUE(FClasses->ArticleEstReferencePar(2, FEleves.get()));
  EXPECT_FALSE(FClasses->ArticleEstReferencePar(2, FAbsences.get()));
  EXPECT_EQ(FEleves->NombreReferencantsPourArticle(1), 1);
  EXPECT_EQ(FEleves->NombreReferencantsPourArticle(2), 0);
  // The absence chooses the pupils' table by its genre: pupil 1 stays, pupil 2 may go.
  EXPECT_THROW(FEleves->DetruireCS(1), EExceptionReferencementArticleSurSuppression);
  EXPECT_NO_THROW(FEleves->DetruireCS(2));
  EXPECT_FALSE(FEleves->Existe(2));
}

TEST_F(XiClientServeur, RefusedModificationRaises) {
  // A hook of the table refuses every modification once the checks passed.
  class THookRefus : public THookXi {
   public:
    bool HookAvantModification(uint32_t, const void*, const void*) override { return false; }
    TObject* HookInitTrans() override { return nullptr; }
    void HookRollback(TObject*) override {}
    void HookCommit(TObject*) override {}
  };
  FEleves->AjouterHook(new THookRefus());
  try {
    FEleves->ModifierCS(1, TypeEleveCS{1, 2, 2});
    FAIL() << "expected EExceptionModificationImpossible";
  } catch (const EExceptionModificationImpossible& e) {
    EXPECT_EQ(e.Message(), "Erreur : modification de l'article impossible");
  }
  EXPECT_EQ(FEleves->Get(1).Classe, 1u);
}

TEST_F(XiClientServeur, ReferenceByIdentFollowsIdentNotNumber) {
  // A class whose number (4) and ident (40) differ, tutor of a new pupil.
  const uint32_t n = FClasses->CreerCS(TypeClasseCS{40, 44, 0});
  ASSERT_EQ(n, 4u);
  EXPECT_THROW(FEleves->CreerCS(TypeEleveCS{0, 1, n}), EExceptionReferencementInvalide);
  EXPECT_FALSE(FClasses->ArticleEstReference(n));
  const uint32_t e = FEleves->CreerCS(TypeEleveCS{0, 1, 40});
  EXPECT_EQ(FClasses->NombreReferencantsPourArticle(n), 1);
  ListeCardinal numeros;
  FEleves->Referencements()[1]->ListeNumerosReferencant(FClasses.get(), n, numeros, true);
  EXPECT_EQ(numeros.ToArray(), (std::vector<uint32_t>{e}));
  EXPECT_THROW(FClasses->DetruireCS(n), EExceptionReferencementArticleSurSuppression);
}

TEST_F(XiClientServeur, AllNullReferencesAllowedForAWhile) {
  FEleves->SetAutoriserTousReferencementsNuls(true);
  EXPECT_NO_THROW(FEleves->CreerCS(TypeEleveCS{0, 0, 0}));
  try {
    FEleves->SetAutoriserTousReferencementsNuls(false);
    FAIL() << "expected EExceptionReferencementInvalide";
  } catch (const EExceptionReferencementInvalide& e) {
    ASSERT_EQ(e.FReferencements.size(), 1u);
    EXPECT_EQ(e.FReferencements[0]->FChamp->NomChamp(), "Classe");
  }
  EXPECT_TRUE(FEleves->AutoriserTousReferencementsNuls());
  FEleves->ModifierCS(2, TypeEleveCS{2, 1, 0});
  EXPECT_NO_THROW(FEleves->SetAutoriserTousReferencementsNuls(false));
  EXPECT_FALSE(FEleves->AutoriserTousReferencementsNuls());
}

TEST_F(XiClientServeur, SearchIndexReusedOrCreated) {
  // Every reference got an internal index (no suitable one existed), registered as a hook.
  for (TReferencement* r : FEleves->Referencements()) {
    ASSERT_NE(r->FIndexRecherche, nullptr);
    // varies: the table chose the index's class
    EXPECT_NE(dynamic_cast<TIndexComparaisonInterne_*>(r->FIndexRecherche), nullptr);
  }
  // A table whose ident index already sorts on the reference field reuses it.
  class TXiParIdentCS : public TXiClientServeur<TypeClasseCS> {
   public:
    void InitialiserReferencement() override { DeclarerReference("Ident", this, true); }
  };
  UniqueObjet<TXiParIdentCS> table(Creer<TXiParIdentCS>());
  const size_t hooks = table->Hooks().size();
  table->InitialiserReferencement();
  EXPECT_EQ(table->Hooks().size(), hooks);
  EXPECT_EQ(table->Referencements()[0]->FIndexRecherche, table->IndexParIdent());
  EXPECT_THROW(table->DeclarerReference("Inconnu", table.get(), true), Exception);
}

// The error of a conversion as "parent[child;child]" ("" for none).
std::string TexteConversion(const IPtr<IErreur>& AErreur) {
  if (!AErreur) return "";
  std::string texte = AErreur->GetMessage() + "[";
  bool premier = true;
  for (const IPtr<IResultat>& fils : AErreur->Fils()) {
    texte += (premier ? "" : ";") + fils->GetMessage();
    premier = false;
  }
  return texte + "]";
}

// A stored reference read (ident -> number) and written (number -> ident), for every combination of
// the mandatory and tolerate flags and of a value 0, known or unknown. Class 4 carries ident 50; the
// default is 5.
TEST_F(XiClientServeur, StoredReferencesConvertedBothWays) {
  ASSERT_EQ(FClasses->CreerCS(TypeClasseCS{50, 40, 0}), 4u);
  struct Cas {
    bool lecture, obligatoire, tolere;
    uint32_t valeur, attendu;
    const char* erreur;
  };
  const char* lue = "Erreur conversion déserialisation TXiElevesCS[Article inexistant TXiClassesCS - IDENT = ";
  const char* ecrite = "Erreur conversion sérialisation TXiElevesCS[Article inexistant TXiClassesCS - Numero = ";
  const std::string inconnuLu = std::string(lue) + "77]", nulLu = std::string(lue) + "0]";
  const std::string inconnuEcrit = std::string(ecrite) + "9]", nulEcrit = std::string(ecrite) + "0]";
  const std::vector<Cas> cas = {
      // reading: ident 0, known (50), unknown (77)
      {true, false, false, 0, 0, ""},
      {true, false, true, 0, 0, ""},
      {true, true, false, 0, 0, nulLu.c_str()},
      {true, true, true, 0, 5, ""},
      {true, false, false, 50, 4, ""},
      {true, false, true, 50, 4, ""},
      {true, true, false, 50, 4, ""},
      {true, true, true, 50, 4, ""},
      {true, false, false, 77, 0, inconnuLu.c_str()},
      {true, false, true, 77, 5, ""},
      {true, true, false, 77, 0, inconnuLu.c_str()},
      {true, true, true, 77, 5, ""},
      // writing: number 0, known (4), unknown (9)
      {false, false, false, 0, 0, ""},
      {false, false, true, 0, 0, ""},
      {false, true, false, 0, 0, nulEcrit.c_str()},
      {false, true, true, 0, 5, ""},
      {false, false, false, 4, 50, ""},
      {false, false, true, 4, 50, ""},
      {false, true, false, 4, 50, ""},
      {false, true, true, 4, 50, ""},
      {false, false, false, 9, 0, inconnuEcrit.c_str()},
      {false, false, true, 9, 5, ""},
      {false, true, false, 9, 0, inconnuEcrit.c_str()},
      {false, true, true, 9, 5, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.lecture ? "lecture" : "ecriture") + " obligatoire=" + std::to_string(c.obligatoire) +
                 " tolere=" + std::to_string(c.tolere) + " valeur=" + std::to_string(c.valeur));
    IPtr<IErreur> erreur;
    const uint32_t obtenu =
        c.lecture ? ConvertirIdentEnNumero(FClasses.get(), c.valeur, c.obligatoire, FEleves.get(), erreur, c.tolere, 5)
                  : ConvertirNumeroEnIdent(FClasses.get(), c.valeur, c.obligatoire, FEleves.get(), erreur, c.tolere, 5);
    EXPECT_EQ(obtenu, c.attendu);
    EXPECT_EQ(TexteConversion(erreur), c.erreur);
  }

  // Two unknown references of one record: both 0, two sub-errors under one parent; a missing table
  // counts as one that lacks the value.
  IPtr<IErreur> erreur;
  EXPECT_EQ(ConvertirIdentEnNumero(FClasses.get(), 77, false, FEleves.get(), erreur, false, 5), 0u);
  EXPECT_EQ(ConvertirIdentEnNumero(nullptr, 78, false, FEleves.get(), erreur, false, 5), 0u);
  EXPECT_EQ(TexteConversion(erreur), std::string(lue) + "77;Article inexistant nil - IDENT = 78]");
}

TEST_F(XiClientServeur, PersistenceInterface) {
  IInterface* obj = nullptr;
  ASSERT_EQ(FClasses->QueryInterface(IXiPersistanceCS::IID, &obj), S_OK);
  // varies: the table answers the interface query with an interface of any class
  auto* persistance = dynamic_cast<IXiPersistanceCS*>(obj);
  ASSERT_NE(persistance, nullptr);
  EXPECT_EQ(persistance->GetPersistance(), nullptr);
  EXPECT_EQ(&FClasses->ClassTypeXiCS(), &TXiClassesCS::ClasseStatique());
}

}  // namespace NV_FICHIER
}  // namespace nv
