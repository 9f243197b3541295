// Tables and articles: numbers reused, the duplicate refused with its index, an unchanged modification,
// ranks out of range, the indexes a table may drop, the error texts, a field type without its field
// class, an object field, a write refused by an index rolled back whole, the verification of every
// article (with the articles created, modified and deleted while it runs) and the trace of the articles.
#include "exchange/objectdb/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/flux.h"
#include "core/traceur.h"
#include "exchange/objectdb/support/articles_essai.h"
#include "kernel/options_verification.h"

namespace nv {
namespace publie {
// An integer word whose type name no field class is registered under.
struct MotInconnuEssai : Integer {
  static std::string NomDuType() { return "TypeSansChamp"; }
};
}  // namespace publie
template <>
struct AccesChampArticle<publie::MotInconnuEssai> : AccesChampArticle<publie::Integer> {};
}  // namespace nv

namespace nv::test {
namespace NV_FICHIER {

// Records each article it verifies, and the options it was given; refuses the codes that start with "x".
// With Changer, verifying "a" creates "n", deletes "d" and renames itself "a2", once: what the walk
// must see of its own changes.
class TVerifieEssai : public TArticle {
  NV_ARTICLE(TVerifieEssai, TArticle, (0, Code, String))
 public:
  static std::vector<std::string>& Verifies() {
    static std::vector<std::string> verifies;
    return verifies;
  }
  static bool& Changer() {
    static bool changer = false;
    return changer;
  }
  static TOptionsVerification*& Options() {
    static TOptionsVerification* options = nullptr;
    return options;
  }
  IPtr<IErreur> Verifier(TOptionsVerification* AOptions) override {
    Verifies().push_back(GetCode());
    Options() = AOptions;
    if (GetCode() == "a" && Changer()) {
      Changer() = false;
      auto* table = static_cast<TTable*>(TableOriginal());
      TCopieEssai<TVerifieEssai> copie;
      copie->SetCode("n");
      table->CreerArticle(copie.get());
      table->SupprimerArticle(3);
      copie->AccederParNumero(table, 1);
      copie->SetCode("a2");
      copie->Modifier(nullptr);
    }
    return GetCode().starts_with("x") ? NouvelleErreur("Code refusé : " + GetCode()) : nullptr;
  }
};

// Traces itself as its code, marked when complete; its debug trace is its code.
class TTraceEssai : public TArticle {
  NV_ARTICLE(TTraceEssai, TArticle, (0, Code, String))
 public:
  std::string Tracer(bool AComplet, TCustomTraceur*) override {
    return "[" + GetCode() + (AComplet ? " complet]" : "]");
  }
  std::string TraceDebug() override { return GetCode(); }
};

// The table of class C holding one article per code, in that order.
template <class C>
TTable* TableDe(TBase& ABase, const std::vector<std::string>& ACodes) {
  TTable* table = ABase.DefinirTable(&C::ClasseStatique());
  TCopieEssai<C> copie;
  for (const std::string& code : ACodes) {
    copie->DereferencerArticle();
    copie->SetCode(code);
    table->CreerArticle(copie.get());
  }
  return table;
}

// A base with the pupils' table, and a transient copy as the model article.
struct TEleves {
  UniqueObjet<TBase> Base{Creer<TBase>("Essai", false)};
  TTable* Table = Base->DefinirTable(&TEleveEssai::ClasseStatique());
  TCopieEssai<TEleveEssai> Travail;

  // The working copy without original (a creation makes the article created its original).
  TEleveEssai* Modele() {
    Travail->DereferencerArticle();
    return Travail.get();
  }
  TypeNumeroArticle Ajouter(const std::string& ACode, int32_t AAge = 10) {
    TEleveEssai* modele = Modele();
    modele->SetCode(ACode);
    modele->SetNom("Nom " + ACode);
    modele->SetAge(AAge);
    return Table->CreerArticle(modele);
  }
};

// Every index's order and every article's values, as text.
std::string Image(TTable& ATable) {
  std::string texte;
  for (int32_t i = 0; i < ATable.NombreIndex(); ++i) {
    TIndex* index = ATable.Index(i);
    if (!index) continue;
    texte += index->Nom() + ":";
    for (TypeRangArticle rang = 1; rang <= ATable.NombreArticles(); ++rang)
      texte += " " + std::to_string(index->ChercherIndiceArticle(rang));
    texte += "\n";
  }
  for (TypeRangArticle rang = 1; rang <= ATable.NombreArticles(); ++rang) {
    auto* eleve = static_cast<TEleveEssai*>(ATable.AccederParRang(0, rang, maTable));
    texte += std::to_string(eleve->NumeroArticle()) + " " + eleve->GetCode() + " " + eleve->GetNom() + " " +
             std::to_string(eleve->GetAge()) + "\n";
  }
  return texte;
}

// The pupils in use by number: code and age.
using ModeleEleves = std::map<TypeNumeroArticle, std::pair<std::string, int32_t>>;

// Everything a caller sees of the positions against the model: the count (the table's and each field's),
// each number's position (its rank among the numbers in use) and rank in index 0, its values, the order of
// the code index and, with ARecherches, a field's linear search of each code, and of each age its first
// and last article.
void VerifierPositions(TTable& ATable, const ModeleEleves& AModele, bool ARecherches = true) {
  const auto n = static_cast<int32_t>(AModele.size());
  ASSERT_EQ(ATable.NombreArticles(), n);
  for (int32_t c = 0; c < ATable.NombreChamps(); ++c) ASSERT_EQ(ATable.Champ(c)->NombreElements(), n) << c;
  ASSERT_EQ(ATable.GestionnaireIndices().NombreIndicesUtilises(), n);
  auto* codes = static_cast<TChampString*>(ATable.Champ(0));
  auto* ages = static_cast<TChampInteger*>(ATable.Champ(2));
  TypeRangArticle rang = 0;
  std::vector<std::pair<std::string, TypeNumeroArticle>> parCode;
  for (const auto& [numero, valeurs] : AModele) {
    ++rang;
    SCOPED_TRACE(numero);
    int32_t position = -1, indice = -1;
    ASSERT_TRUE(ATable.GestionnaireIndices().IndiceExterneEnIndiceInterne(numero - 1, position));
    EXPECT_EQ(position, rang - 1);
    ASSERT_TRUE(ATable.GestionnaireIndices().IndiceInterneEnIndiceExterne(rang - 1, indice));
    EXPECT_EQ(indice, numero - 1);
    EXPECT_EQ(ATable.NumeroDuRang(rang, 0), numero);
    EXPECT_EQ(ATable.RangDuNumero(numero, 0), rang);
    auto* eleve = static_cast<TEleveEssai*>(ATable.AccederParNumero(numero, maTable));
    ASSERT_TRUE(eleve);
    EXPECT_EQ(eleve->GetCode(), valeurs.first);
    EXPECT_EQ(eleve->GetNom(), "Nom " + valeurs.first);
    EXPECT_EQ(eleve->GetAge(), valeurs.second);
    parCode.emplace_back(valeurs.first, numero);
  }
  EXPECT_EQ(ATable.NumeroDuRang(n + 1, 0), AucunArticle);
  std::sort(parCode.begin(), parCode.end());
  for (TypeRangArticle r = 1; r <= n; ++r)
    EXPECT_EQ(ATable.NumeroDuRang(r, 1), parCode[static_cast<size_t>(r - 1)].second) << r;
  if (!ARecherches) return;
  for (const auto& [numero, valeurs] : AModele) {
    TypeIndiceArticle trouve = AucunArticle;
    EXPECT_TRUE(codes->ChercherElement(valeurs.first, trouve, AucunArticle, true)) << numero;
    EXPECT_EQ(trouve, numero - 1);
  }
  for (int32_t age : {1, 2}) {
    SCOPED_TRACE(age);
    TypeNumeroArticle premier = AucunArticle, dernier = AucunArticle;
    for (const auto& [numero, valeurs] : AModele)
      if (valeurs.second == age) {
        if (premier == AucunArticle) premier = numero;
        dernier = numero;
      }
    TypeIndiceArticle trouve = AucunArticle;
    EXPECT_EQ(ages->ChercherElement(age, trouve, AucunArticle, true), premier != AucunArticle);
    EXPECT_EQ(trouve, premier == AucunArticle ? AucunArticle : premier - 1);
    EXPECT_EQ(ages->ChercherElement(age, trouve, AucunArticle, false), dernier != AucunArticle);
    EXPECT_EQ(trouve, dernier == AucunArticle ? AucunArticle : dernier - 1);
  }
}

// One step of a case: "+<code><age>" creates a pupil (the smallest free number expected), "-<number>"
// deletes one.
void Pas(TEleves& AEleves, ModeleEleves& AModele, const std::string& APas) {
  if (APas[0] == '-') {
    const TypeNumeroArticle numero = std::stoi(APas.substr(1));
    ASSERT_TRUE(AEleves.Table->SupprimerArticle(numero)) << APas;
    AModele.erase(numero);
    return;
  }
  TypeNumeroArticle attendu = 1;
  while (AModele.count(attendu)) ++attendu;
  const std::string code = APas.substr(1, APas.size() - 2);
  const int32_t age = APas.back() - '0';
  ASSERT_EQ(AEleves.Ajouter(code, age), attendu) << APas;
  AModele[attendu] = {code, age};
}

TEST(Table, PositionsApresSuppressionsMelees) {
  struct Cas {
    const char* Nom;
    std::vector<std::string> Pas;
  };
  std::vector<Cas> cas = {
      {"au milieu", {"+a1", "+b2", "+c1", "+d2", "+e1", "-3"}},
      {"le premier", {"+a1", "+b2", "+c1", "-1"}},
      {"les derniers, les trous de la fin avec eux", {"+a1", "+b2", "+c1", "+d2", "-2", "-4", "-3"}},
      {"une sur deux", {"+a1", "+b2", "+c1", "+d2", "+e1", "+f2", "+g1", "+h2", "-2", "-4", "-6", "-8"}},
      {"une sur deux puis recréées",
       {"+a1", "+b2", "+c1", "+d2", "+e1", "+f2", "-2", "-4", "+g2", "-1", "+h1", "+i2", "+j1"}},
      {"toutes puis recréées", {"+a1", "+b2", "+c1", "-2", "-1", "-3", "+d1", "+e2"}},
      {"en rafale puis un seul âge", {"+a1", "+b1", "+c2", "+d2", "+e2", "-3", "-4", "-5", "+f1", "-1"}},
      {"mêlées aux créations",
       {"+a1", "+b2", "+c1", "+d2", "+e1", "-2", "-4", "+f1", "-3", "+g2", "-5", "+h1", "-1", "+i2"}},
  };
  // Sixty pupils, two in three deleted from both ends (enough for the fields to be packed on the way),
  // ten created.
  Cas enNombre{"en nombre", {}};
  for (int i = 0; i < 60; ++i) enNombre.Pas.push_back("+n" + std::to_string(100 + i) + std::to_string(1 + i % 2));
  std::vector<int> aSupprimer;
  for (int i = 1; i <= 60; ++i)
    if (i % 3 != 0) aSupprimer.push_back(i);
  for (size_t debut = 0, fin = aSupprimer.size(); debut < fin; ++debut) {
    enNombre.Pas.push_back("-" + std::to_string(aSupprimer[debut]));
    if (debut < --fin) enNombre.Pas.push_back("-" + std::to_string(aSupprimer[fin]));
  }
  for (int i = 0; i < 10; ++i) enNombre.Pas.push_back("+m" + std::to_string(100 + i) + std::to_string(1 + i % 2));
  cas.push_back(enNombre);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEleves eleves;
    ModeleEleves modele;
    // The searches pack the fields' arrays: at the last step only, the holes left by the deletions
    // adding up before it.
    for (size_t i = 0; i < c.Pas.size(); ++i) {
      SCOPED_TRACE(c.Pas[i]);
      Pas(eleves, modele, c.Pas[i]);
      VerifierPositions(*eleves.Table, modele, i + 1 == c.Pas.size());
      if (HasFatalFailure()) return;
    }
  }
  // Long random runs: each step checked the same way, the searches (which pack the fields' arrays) at
  // every tenth step only, so that the deletions' holes add up between them.
  std::mt19937 alea(241);
  for (int serie = 0; serie < 4; ++serie) {
    SCOPED_TRACE(serie);
    TEleves eleves;
    ModeleEleves modele;
    for (int pas = 0; pas < 150; ++pas) {
      if (modele.empty() || alea() % 5 < 3) {
        Pas(eleves, modele, "+k" + std::to_string(1000 + 200 * serie + pas) + std::to_string(1 + alea() % 2));
      } else {
        auto it = modele.begin();
        std::advance(it, alea() % modele.size());
        Pas(eleves, modele, "-" + std::to_string(it->first));
      }
      VerifierPositions(*eleves.Table, modele, pas % 10 == 9);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(Table, NumerosReutilises) {
  TEleves eleves;
  EXPECT_EQ(eleves.Ajouter("a"), 1);
  EXPECT_EQ(eleves.Ajouter("b"), 2);
  EXPECT_EQ(eleves.Ajouter("c"), 3);
  EXPECT_TRUE(eleves.Table->SupprimerArticle(2));
  EXPECT_EQ(eleves.Ajouter("d"), 2);
  // Deleting the highest while 2 is free: the free list empties.
  EXPECT_TRUE(eleves.Table->SupprimerArticle(2));
  EXPECT_TRUE(eleves.Table->SupprimerArticle(3));
  EXPECT_EQ(eleves.Table->GestionnaireIndices().PlusGrandIndiceExterneAttribue(), 0);
  EXPECT_EQ(eleves.Table->GestionnaireIndices().IndicesExternesARecycler().NombreElements(), 0);
  EXPECT_FALSE(eleves.Table->SupprimerArticle(3));
  EXPECT_EQ(eleves.Table->DerniereErreur(), -1);
  // An article object after its deletion designates nothing.
  auto* premier = eleves.Table->AccederParNumero(1, maTable);
  EXPECT_FALSE(premier->Supprimer());
  EXPECT_EQ(premier->NumeroArticle(), AucunArticle);
  EXPECT_EQ(eleves.Table->NombreArticles(), 0);
}

TEST(Table, DoublonRefuse) {
  TEleves eleves;
  eleves.Ajouter("a");
  EXPECT_EQ(eleves.Ajouter("A"), AucunArticle);  // "a" and "A" are one key
  EXPECT_EQ(eleves.Table->DerniereErreur(), -2);
  EXPECT_EQ(eleves.Table->IndexDoublon(), 1);
  EXPECT_EQ(eleves.Table->NombreArticles(), 1);
  // Through the article: the error names the class and holds the table's text.
  IPtr<IErreur> erreur = eleves.Modele()->Creer(eleves.Table);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "TEleveEssai.Creer : Impossible de créer l'article");
  ASSERT_EQ(erreur->NombreFils(), 1);
  EXPECT_EQ(erreur->Fils()[0]->GetMessage(), "Table de TEleveEssai : Création d'un doublon");
  // In loading the test is skipped: the index keeps the second aside and refuses the return.
  eleves.Table->SetEtat(EI_EnChargement);
  EXPECT_EQ(eleves.Ajouter("a"), 2);
  eleves.Table->SetEtat(EI_Valide);
  EXPECT_EQ(eleves.Table->Etat(), EI_EnChargement);
  EXPECT_EQ(eleves.Table->DerniereErreur(), -5);
}

TEST(Table, ModificationInchangee) {
  TEleves eleves;
  const TypeNumeroArticle a = eleves.Ajouter("a", 12);
  eleves.Ajouter("b", 11);
  for (int32_t i = 0; i < eleves.Table->NombreIndex(); ++i) eleves.Table->Index(i)->IndexerArticlesATrier();
  eleves.Modele()->SetCode("a");
  eleves.Modele()->SetNom("Nom a");
  eleves.Modele()->SetAge(12);
  EXPECT_TRUE(eleves.Table->ModifierArticle(a, eleves.Modele()));
  for (int32_t i = 0; i < eleves.Table->NombreIndex(); ++i)
    EXPECT_EQ(eleves.Table->Index(i)->NombreArticlesATrier(), 0);
  // A changed age moves the article in the age index only.
  eleves.Modele()->SetAge(5);
  EXPECT_TRUE(eleves.Table->ModifierArticle(a, eleves.Modele()));
  EXPECT_EQ(eleves.Table->Index(1)->NombreArticlesATrier(), 0);
  EXPECT_EQ(eleves.Table->NumeroDuRang(1, 2), a);
}

TEST(Table, RangsHorsLimites) {
  TEleves eleves;
  for (const char* code : {"b", "a", "c"}) eleves.Ajouter(code);
  EXPECT_EQ(eleves.Table->AccederParRang(1, eleves.Table->NombreArticles() + 1, maTable), nullptr);
  EXPECT_EQ(eleves.Table->DerniereErreur(), -1);
  eleves.Table->SetDerniereErreur(0);
  TArticle* premier = eleves.Table->PremierArticle(1, maTable);
  ASSERT_TRUE(premier);
  EXPECT_EQ(static_cast<TEleveEssai*>(premier)->GetCode(), "a");
  EXPECT_EQ(eleves.Table->ArticlePrecedent(premier, 1, maTable), nullptr);
  EXPECT_EQ(eleves.Table->DerniereErreur(), -1);
  TArticle* suivant = eleves.Table->ArticleSuivant(premier, 1, maTable);
  ASSERT_TRUE(suivant);
  EXPECT_EQ(static_cast<TEleveEssai*>(suivant)->GetCode(), "b");
  EXPECT_EQ(suivant->DernierRang(), 2);
  // Looked up by key.
  eleves.Modele()->SetCode("C");
  TypeResultatRecherche resultat = rrPasTrouve;
  TArticle* trouve = eleves.Table->ChercherArticle(eleves.Modele(), 1, resultat, maTable);
  EXPECT_EQ(resultat, rrExact);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(trouve->NumeroArticle(), 3);
  EXPECT_EQ(eleves.Table->AccederParNumero(9, maTransitoire), nullptr);
}

TEST(Table, IndexDuConstructeurEtAjoutes) {
  TEleves eleves;
  eleves.Ajouter("a");
  const int32_t ajoute = eleves.Table->AjouterIndex("Nom", {{1, dtTriDecroissant, 0}}, ruiSansRegle);
  EXPECT_EQ(ajoute, 3);
  EXPECT_EQ(eleves.Table->AjouterIndex("Mauvais", {{7, dtTriCroissant, 0}}, ruiSansRegle), AucunArticle);
  for (int32_t numero : {0, 1, 2}) {
    eleves.Table->SupprimerIndex(numero);
    EXPECT_TRUE(eleves.Table->Index(numero)) << numero;
  }
  eleves.Table->SupprimerIndex(ajoute);
  EXPECT_FALSE(eleves.Table->Index(ajoute));
  EXPECT_EQ(eleves.Table->AccederParRang(ajoute, 1, maTable), nullptr);
  EXPECT_EQ(eleves.Table->DerniereErreur(), -4);
  EXPECT_FALSE(eleves.Table->ParcourirArticles(ajoute, nullptr));
  EXPECT_EQ(eleves.Table->ListeArticles(ajoute), nullptr);
  EXPECT_THROW(eleves.Table->AjouterIndexDeNumero(7, "Age2", {{2, dtTriCroissant, 0}}, ruiSansRegle), Exception);
  try {
    eleves.Table->AjouterIndexDeNumero(9, "Age3", {{2, dtTriCroissant, 0}}, ruiSansRegle);
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Le numéro d'index TEleveEssai.Age3 devrait valoir 9");
  }
}

TEST(Table, TextesDesErreurs) {
  TEleves eleves;
  struct Cas {
    int32_t Code;
    const char* Texte;
  };
  for (const Cas& c :
       {Cas{0, ""}, Cas{-1, "Table de TEleveEssai : Article inexistant"},
        Cas{-2, "Table de TEleveEssai : Création d'un doublon"},
        Cas{-3, "Table de TEleveEssai : Erreur sur indexation"}, Cas{-4, "Table de TEleveEssai : Index non existant"},
        Cas{-5, "Table de TEleveEssai : Echec dans le tri des articles selon index"},
        Cas{-6, "Table de TEleveEssai : Suppression article impossible"},
        Cas{-7, "Table de TEleveEssai : Assignation impossible"}, Cas{-8, "Table de TEleveEssai : Table pleine"},
        Cas{-11, ""}}) {
    eleves.Table->SetDerniereErreur(c.Code);
    EXPECT_EQ(eleves.Table->StrDerniereErreur(), c.Texte) << c.Code;
  }
}

// A field type that no field class declares.
class TTypeInconnuEssai : public TArticle {
  NV_ARTICLE(TTypeInconnuEssai, TArticle, (0, Valeur, MotInconnuEssai))
};

TEST(Table, ClassesRefusees) {
  UniqueObjet<TBase> base(Creer<TBase>("Refus", false));
  try {
    base->DefinirTable(&TTypeInconnuEssai::ClasseStatique());
    ADD_FAILURE() << "a field type without its field class was accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Les méta-informations de nom \"TYPESANSCHAMP\" sont incomplètes ou manquantes.");
  }
  EXPECT_EQ(base->NombreTables(), 0);
  // An object of a class that is not an article class is an object field.
  TTable* objets = base->DefinirTable(&TAvecObjetEssai::ClasseStatique());
  EXPECT_EQ(&objets->Champ(1)->ClassType(), &TChampObject::ClasseStatique());
  EXPECT_FALSE(objets->Champ(1)->EstChampReference());
  // A class without stored field gives a creation nothing to number.
  TTable* vide = base->DefinirTable(&TSansChampEssai::ClasseStatique());
  TCopieEssai<TSansChampEssai> modele;
  EXPECT_EQ(vide->CreerArticle(modele.get()), AucunArticle);
  EXPECT_EQ(vide->DerniereErreur(), -7);
  EXPECT_EQ(vide->NombreArticles(), 0);
}

TEST(Table, EcritureRefuseeRemiseEnEtat) {
  TEleves eleves;
  for (const char* code : {"c", "a", "b"}) eleves.Ajouter(code, 10);
  // A table in loading skips the duplicate test while its unique index is valid: the index refuses in
  // the write's last step.
  eleves.Table->SetEtat(EI_EnChargement);
  eleves.Table->Index(1)->SetEtat(EI_Valide);
  const std::string avant = Image(*eleves.Table);
  // A modification: the old values come back.
  eleves.Modele()->SetCode("a");
  eleves.Modele()->SetNom("Autre");
  eleves.Modele()->SetAge(3);
  EXPECT_FALSE(eleves.Table->ModifierArticle(1, eleves.Modele()));
  EXPECT_EQ(eleves.Table->DerniereErreur(), -3);
  EXPECT_EQ(Image(*eleves.Table), avant);
  // A creation: the slot is given back.
  eleves.Table->SetDerniereErreur(0);
  EXPECT_EQ(eleves.Ajouter("b", 1), AucunArticle);
  EXPECT_EQ(eleves.Table->DerniereErreur(), -3);
  EXPECT_EQ(eleves.Table->NombreArticles(), 3);
  EXPECT_EQ(eleves.Table->GestionnaireIndices().PlusGrandIndiceExterneAttribue(), 2);
  EXPECT_EQ(Image(*eleves.Table), avant);
  EXPECT_EQ(eleves.Ajouter("d", 1), 4);
}

TEST(Table, TraceEtArticles) {
  TEleves eleves;
  eleves.Ajouter("a");
  // The table's line is its plain trace; its debug trace is its articles', and a pupil traces nothing.
  EXPECT_EQ(eleves.Table->Tracer(false, nullptr), "Table de 'TEleveEssai' (1 élément(s))");
  EXPECT_EQ(eleves.Table->TraceDebug(), "");
  auto* article = static_cast<TEleveEssai*>(eleves.Table->AccederParNumero(1, maTable));
  EXPECT_EQ(article, eleves.Table->AccederParNumero(1, maTable));  // one object per article
  EXPECT_TRUE(article->EstValide());
  EXPECT_EQ(article->BaseOriginal(), eleves.Base.get());
  EXPECT_THROW(article->GetChampInteger(0), EInvalidCast);
  EXPECT_TRUE(article->AssignerValeurs(article));
  UniqueObjet<TArticle> absent(eleves.Table->AccederParNumero(5, maTable));
  EXPECT_FALSE(absent->EstValide());
  EXPECT_FALSE(article->AssignerValeurs(absent.get()));
  // A modification through the article keeps the indexes.
  eleves.Modele()->SetCode("z");
  EXPECT_FALSE(article->Modifier(eleves.Modele()));
  EXPECT_EQ(article->GetCode(), "z");
}

TEST(Table, VerificationDesArticles) {
  UniqueObjet<TBase> base(Creer<TBase>("Verification", false));
  TTable* table = TableDe<TVerifieEssai>(*base, {"a", "x1", "d", "x2"});
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(TypeOptionsVerification{}, false));
  TVerifieEssai::Verifies().clear();
  TVerifieEssai::Changer() = true;
  IPtr<IErreur> erreur = table->Verifier(options.get());
  // "d", deleted before its turn, is not verified; "n", created, and "a2", modified, are, after the others.
  EXPECT_EQ(TVerifieEssai::Verifies(), (std::vector<std::string>{"a", "x1", "x2", "n", "a2"}));
  EXPECT_EQ(TVerifieEssai::Options(), options.get());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetMessage(), "Erreur Verification Articles");
  ASSERT_EQ(erreur->NombreFils(), 2);
  EXPECT_EQ(erreur->Fils()[0]->GetMessage(), "Code refusé : x1");
  EXPECT_EQ(erreur->Fils()[1]->GetMessage(), "Code refusé : x2");
  // Outside a verification the changes are followed by no list: the next one walks the table as it is.
  TCopieEssai<TVerifieEssai> copie;
  copie->SetCode("x3");
  table->CreerArticle(copie.get());
  TVerifieEssai::Verifies().clear();
  erreur = table->Verifier(options.get());
  EXPECT_EQ(TVerifieEssai::Verifies(), (std::vector<std::string>{"a2", "x1", "x3", "x2", "n"}));
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->NombreFils(), 3);
}

TEST(Table, VerificationSansErreur) {
  UniqueObjet<TBase> base(Creer<TBase>("Verification", false));
  TTable* table = TableDe<TVerifieEssai>(*base, {"b", "c"});
  TVerifieEssai::Verifies().clear();
  EXPECT_EQ(table->Verifier(nullptr), nullptr);
  EXPECT_EQ(TVerifieEssai::Verifies(), (std::vector<std::string>{"b", "c"}));
}

TEST(Table, TraceDesArticles) {
  UniqueObjet<TBase> base(Creer<TBase>("Trace", false));
  TTable* table = TableDe<TTraceEssai>(*base, {"b", "a", "c"});
  ASSERT_TRUE(table->SupprimerArticle(2));
  // The debug trace: the articles' lines in number order, joined by CR LF.
  EXPECT_EQ(table->TraceDebug(), "b\r\nc");
  struct Cas {
    bool complet;
    std::string articles;
  };
  for (const Cas& c : {Cas{true, "[b complet][c complet]"}, Cas{false, "[b][c]"}}) {
    SCOPED_TRACE(c.complet);
    UniqueObjet<TCustomTraceur> traceur(Creer<TCustomTraceur>());
    traceur->SetIndentation(1);
    // The articles' traces alone, in number order; the paragraph of the table is written to the tracer.
    EXPECT_EQ(table->TracerElements(c.complet, traceur.get()), c.articles);
    EXPECT_EQ(traceur->Indentation(), 1);
    auto* memoire = static_cast<TMemoryStream*>(traceur->Stream());
    EXPECT_NE(std::string(memoire->Contenu()).find("TTable (TTraceEssai)"), std::string::npos);
  }
  table->SetTraceActive(false);
  EXPECT_EQ(table->TracerElements(true, nullptr), "");
  EXPECT_EQ(table->TraceDebug(), "");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
