// The declaration form of the tables, checked on the test set of twenty declared tables: what each
// entry kind produces (fields, numbered indexes, constructor tables, references by number, ident,
// genre (also on fields of a nested record), element and self, lookups and walks, ident management), the typed family
// operations, the protection policies, and the refusal of an index over an unknown field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/shared/support/tables_essai_blocs.h"
#include "model/shared/table_famille.h"

namespace nv {

// An index over a misspelt field.
#define NV_TABLE_EssaiFautif(E)      \
  E(Champ, uint32_t, Ident)          \
  E(Champ, int32_t, Valeur)          \
  E(Index, Valeur, Unique, "Valeur") \
  E(Index, Faute, NonUnique, "Valuer")
NV_TABLE(EssaiFautif)
NV_TABLE_DEFINITIONS(EssaiFautif)

// A hand-written index ordered by a method: by last digit, then by value; it names the field it
// orders by.
#define NV_TABLE_EssaiMethode(E) \
  E(Champ, uint32_t, Ident)      \
  E(Champ, int32_t, Valeur)
NV_TABLE(EssaiMethode)
NV_TABLE_DEFINITIONS(EssaiMethode)

class TXiEssaiMethode : public TXiEssaiMethode_Base {
  NV_CLASSE(TXiEssaiMethode, TXiEssaiMethode_Base)
 public:
  explicit TXiEssaiMethode(const std::vector<std::string>& AChamps) {
    FIndexParChiffre = CreerIndex(
        false, AChamps, TMethodeComparaisonXi<TypeEssaiMethode>::De(this, &TXiEssaiMethode::ComparerParChiffre), 2);
  }
  int ComparerParChiffre(const TypeEssaiMethode& A, const TypeEssaiMethode& B, int32_t) {
    if (A.Valeur % 10 != B.Valeur % 10) return A.Valeur % 10 < B.Valeur % 10 ? -1 : 1;
    return A.Valeur < B.Valeur ? -1 : (A.Valeur > B.Valeur ? 1 : 0);
  }
  TIndexComparaison<TypeEssaiMethode>* FIndexParChiffre;
};

// A reference by genre whose number and genre sit in a nested record.
struct TypeCibleEssai {
  TypeGenreEssai Genre;
  uint32_t Numero;
};

}  // namespace nv

NV_RECORD(nv::TypeCibleEssai, Genre, Numero)

namespace nv {

#define NV_TABLE_EssaiSignalement(E) \
  E(Champ, uint32_t, Ident)          \
  E(Champ, TypeCibleEssai, Cible)    \
  E(ReferenceDuGenre, "Cible.Numero", Cible.Genre, NullInterdit)
NV_TABLE(EssaiSignalement)
NV_TABLE_DEFINITIONS(EssaiSignalement)

namespace NV_FICHIER {

// The twenty tables, created in dependency order, given the genre association, then referenced.
class DeclarationTables : public ::testing::Test {
 protected:
  void SetUp() override {
    Salles = Ajouter(Creer<TXiEssaiSalle>());
    Cours = Ajouter(Creer<TXiEssaiCours>(Salles));
    Absences = Ajouter(Creer<TXiEssaiAbsence>());
    Eleves = Ajouter(Creer<TXiEssaiEleve>(Salles));
    Responsables = Ajouter(Creer<TXiEssaiResponsable>());
    Niveaux = Ajouter(Creer<TXiEssaiNiveau>());
    Etiquettes = Ajouter(Creer<TXiEssaiEtiquette>());
    auto* b08 = Ajouter(Creer<TXiEssaiBloc08>(Salles, Etiquettes));
    auto* b09 = Ajouter(Creer<TXiEssaiBloc09>(Etiquettes, b08));
    auto* b10 = Ajouter(Creer<TXiEssaiBloc10>(b08, b09));
    auto* b11 = Ajouter(Creer<TXiEssaiBloc11>(b09, b10));
    auto* b12 = Ajouter(Creer<TXiEssaiBloc12>(b10, b11));
    auto* b13 = Ajouter(Creer<TXiEssaiBloc13>(b11, b12));
    auto* b14 = Ajouter(Creer<TXiEssaiBloc14>(b12, b13));
    auto* b15 = Ajouter(Creer<TXiEssaiBloc15>(b13, b14));
    auto* b16 = Ajouter(Creer<TXiEssaiBloc16>(b14, b15));
    auto* b17 = Ajouter(Creer<TXiEssaiBloc17>(b15, b16));
    auto* b18 = Ajouter(Creer<TXiEssaiBloc18>(b16, b17));
    auto* b19 = Ajouter(Creer<TXiEssaiBloc19>(b17, b18));
    Bloc20 = Ajouter(Creer<TXiEssaiBloc20>(b18, b19));
    Bloc08 = b08;
    FGenres.Declarer(TypeGenreEssai::geSalle, Salles);
    FGenres.Declarer(TypeGenreEssai::geCours, Cours);
    for (auto& t : FTables) {
      t->SetInfoParGenre(&FGenres);
      t->InitialiserReferencement();
    }
  }
  void TearDown() override {
    while (!FTables.empty()) FTables.pop_back();  // the last created first
  }
  template <class T>
  T* Ajouter(T* ATable) {
    FTables.emplace_back(ATable);
    return ATable;
  }

  uint32_t Salle(const std::string& ANom, int32_t ACapacite) {
    TypeEssaiSalle s{};
    s.Nom = ANom;
    s.Capacite = ACapacite;
    return Salles->CreerCS(s);
  }
  uint32_t UnCours(uint32_t ASalle, uint32_t APere = 0, const char* ALibelle = "") {
    TypeEssaiCours c{};
    c.NumeroSalle = ASalle;
    c.NumeroCoursPere = APere;
    c.Libelle = ALibelle;
    return Cours->CreerCS(c);
  }

  TAssocParGenreValeurEtTable FGenres;
  std::vector<UniqueObjet<TXiClientServeur_>> FTables;
  TXiEssaiSalle* Salles = nullptr;
  TXiEssaiCours* Cours = nullptr;
  TXiEssaiAbsence* Absences = nullptr;
  TXiEssaiEleve* Eleves = nullptr;
  TXiEssaiResponsable* Responsables = nullptr;
  TXiEssaiNiveau* Niveaux = nullptr;
  TXiEssaiEtiquette* Etiquettes = nullptr;
  TXiEssaiBloc08* Bloc08 = nullptr;
  TXiEssaiBloc20* Bloc20 = nullptr;
};

TEST_F(DeclarationTables, EveryTableHasItsIndexesAndReferences) {
  ASSERT_EQ(FTables.size(), 20u);
  struct Cas {
    TXiClientServeur_* table;
    int32_t indexes;  // numbered slots, the ident index's (1) included
    size_t references;
  };
  const Cas cas[] = {{Salles, 3, 0},  {Cours, 3, 2},      {Absences, 2, 1}, {Eleves, 3, 3}, {Responsables, 2, 0},
                     {Niveaux, 3, 0}, {Etiquettes, 2, 0}, {Bloc08, 4, 2},   {Bloc20, 4, 2}};
  for (const Cas& c : cas) {
    EXPECT_EQ(c.table->NombreIndexesComparaison(), c.indexes) << c.table->ClassName();
    EXPECT_EQ(c.table->Referencements().size(), c.references) << c.table->ClassName();
  }
  // Constructor arguments are kept in declaration order.
  EXPECT_EQ(Bloc08->FTableEssaiSalle, Salles);
  EXPECT_EQ(Bloc08->FTableEssaiEtiquette, Etiquettes);
  // The generated numbers follow the declaration: 1 ident, then 2, 3...
  EXPECT_EQ(Salles->IndexComparaison(2), Salles->FIndexParNom);
  EXPECT_EQ(Salles->IndexComparaison(3), Salles->FIndexParCapaciteEtNom);
  EXPECT_EQ(static_cast<TIndexComparaisonRTTI<TypeEssaiCours>*>(Cours->FIndexParDebut)->ToString(),
            "TIndexComparaisonRTTI [Periode.Debut, Libelle]");
  // The element reference "[*]" gives one reference per element of the array.
  EXPECT_EQ(Eleves->Referencements()[1]->FChamp->NomChamp(), "Salles[geSalle]");
  EXPECT_EQ(Eleves->Referencements()[2]->FChamp->NomChamp(), "Salles[geCours]");
  EXPECT_EQ(Eleves->Referencements()[0]->ToString(),
            "TXiEssaiEleve : (par_ident, null_ok) IdentSalleTuteur -> TXiEssaiSalle");
  EXPECT_EQ(Absences->Referencements()[0]->ToString(), "TXiEssaiAbsence : NumeroRessource -> Table du genre Genre");
}

TEST_F(DeclarationTables, RecordsDescribeTheirFields) {
  const TTypeInfo* info = InfoType<TypeEssaiCours>();
  EXPECT_EQ(info->Nom, "TypeEssaiCours");
  ASSERT_EQ(info->Champs.size(), 5u);
  EXPECT_EQ(info->Champs[3].Offset, offsetof(TypeEssaiCours, Periode));
  EXPECT_EQ(info->Champs[3].Type, InfoType<TypePeriodeEssai>());
  TInfosChamps* champs = Cours->GetInfosChamps();
  EXPECT_NE(champs->GetInfoChamp("periode.fin"), nullptr);
  EXPECT_NE(Eleves->GetInfosChamps()->GetInfoChamp("Salles[geCours]"), nullptr);
}

TEST_F(DeclarationTables, KeyLookupsAndWalks) {
  const uint32_t a = Salle("A", 30);
  const uint32_t b = Salle("B", 20);
  const uint32_t c = Salle("C", 30);
  const uint32_t d = Salle("D", 10);
  EXPECT_EQ(Salles->NumeroArticleDeNom("c"), c);
  EXPECT_EQ(Salles->NumeroArticleDeNom("Z"), 0u);
  // Equal on the compared level: the lower article number first.
  TypeEssaiSalle masque{};
  masque.Capacite = 30;
  EXPECT_EQ(Salles->FIndexParCapaciteEtNom->TrouverNumero(masque, 1), a);
  EXPECT_EQ(Salles->FIndexParCapaciteEtNom->TrouverNumeros(masque, 1).ToArray(), (std::vector<uint32_t>{a, c}));
  // Largest first; a walk from a capacity that no room has starts at the next one in index order and
  // runs to the end.
  std::vector<uint32_t> vus;
  TypeIter<TypeEssaiSalle> iter = Salles->ParcoursDeCapacite(25);
  while (iter.Suivant()) vus.push_back(iter.FArticle->FNumero);
  EXPECT_EQ(vus, (std::vector<uint32_t>{b, d}));
  vus.clear();
  iter = Salles->ParcoursDeCapacite(30);
  TypeEssaiSalle copie;
  while (iter.SuivantEtCopier(copie)) {
    if (copie.Capacite != 30) break;  // the caller stops the walk
    vus.push_back(iter.Numero());
  }
  EXPECT_EQ(vus, (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(iter.FArticle->FNumero, b);
  EXPECT_FALSE(Salles->ParcoursDeCapacite(5).Suivant());
}

TEST_F(DeclarationTables, ListLookupsFollowTheirIndexOrElseTheCreationOrder) {
  const uint32_t salle = Salle("S", 10);
  const uint32_t pere = UnCours(salle);
  const uint32_t c2 = UnCours(salle, pere, "Z");
  const uint32_t c3 = UnCours(salle, pere, "A");
  // Index 2 starts with NumeroSalle; nothing starts with NumeroCoursPere: creation order.
  EXPECT_EQ(Cours->NumerosArticlesDeSalleNumero(salle), (TCardinalDynArray{pere, c2, c3}));
  EXPECT_EQ(Cours->NumerosArticlesDeCoursPereNumero(pere), (TCardinalDynArray{c2, c3}));

  // Through an index over (reference, name): the index order, by name.
  auto bloc = [&](const char* ANom, uint32_t ASalle) {
    TypeEssaiBloc08 b{};
    b.Nom = ANom;
    b.NumeroEssaiSalle = ASalle;
    b.NumeroEssaiEtiquette = Etiquettes->CreerCS(TypeEssaiEtiquette{0, ANom});
    return Bloc08->CreerCS(b);
  };
  const uint32_t zoe = bloc("Zoé", salle);
  const uint32_t ana = bloc("Ana", salle);
  bloc("Max", 0);
  EXPECT_EQ(Bloc08->NumerosArticlesDeEssaiSalleNumero(salle), (TCardinalDynArray{ana, zoe}));
  EXPECT_EQ(Bloc08->NumerosArticlesDeEssaiEtiquetteNumero(2), (TCardinalDynArray{ana}));
}

TEST_F(DeclarationTables, ReferencesByNumberSelfIdentElementAndGenre) {
  const uint32_t salle = Salle("S", 10);
  // Required room: 0 and a missing room are refused.
  EXPECT_THROW(UnCours(0), EExceptionReferencementInvalide);
  EXPECT_THROW(UnCours(salle + 1), EExceptionReferencementInvalide);
  // A course that is its own father can be deleted; a father of another cannot.
  const uint32_t seul = UnCours(salle);
  TypeEssaiCours c = Cours->Get(seul);
  c.NumeroCoursPere = seul;
  Cours->ModifierCS(seul, c);
  const uint32_t pere = UnCours(salle);
  UnCours(salle, pere);
  EXPECT_NO_THROW(Cours->DetruireCS(seul));
  EXPECT_THROW(Cours->DetruireCS(pere), EExceptionReferencementArticleSurSuppression);
  // Number 0 skips the reference check; there is no article to delete.
  EXPECT_THROW(Cours->DetruireCS(0), EExceptionArticleInexistant);

  // By ident: the field holds the room's ident.
  TypeEssaiSalle lue = Salles->Get(salle);
  TypeEssaiEleve e{};
  e.IdentSalleTuteur = lue.Ident + 50;
  EXPECT_THROW(Eleves->CreerCS(e), EExceptionReferencementInvalide);
  e.IdentSalleTuteur = lue.Ident;
  const uint32_t eleve = Eleves->CreerCS(e);
  // One element of the array: every element is checked.
  e = Eleves->Get(eleve);
  e.Salles[TypeGenreEssai::geCours] = 77;
  EXPECT_THROW(Eleves->ModifierCS(eleve, e), EExceptionReferencementInvalide);

  // By genre: the number is checked in the table of the genre value.
  const uint32_t autreSalle = Salle("T", 10);
  TypeEssaiAbsence absence{0, TypeGenreEssai::geSalle, autreSalle};
  const uint32_t nAbsence = Absences->CreerCS(absence);
  EXPECT_THROW(Salles->DetruireCS(autreSalle), EExceptionReferencementArticleSurSuppression);
  absence = Absences->Get(nAbsence);
  absence.Genre = TypeGenreEssai::geCours;
  absence.NumeroRessource = 99;
  EXPECT_THROW(Absences->ModifierCS(nAbsence, absence), EExceptionReferencementInvalide);
  absence.NumeroRessource = pere;
  EXPECT_NO_THROW(Absences->ModifierCS(nAbsence, absence));
  EXPECT_NO_THROW(Salles->DetruireCS(autreSalle));
}

TEST_F(DeclarationTables, AReferenceByGenreMayLieInANestedRecord) {
  auto* signalements = Ajouter(Creer<TXiEssaiSignalement_Base>());
  signalements->SetInfoParGenre(&FGenres);
  signalements->InitialiserReferencement();
  ASSERT_EQ(signalements->Referencements().size(), 1u);
  // varies: a table's references are simple or by genre
  const auto* parGenre = dynamic_cast<const TReferencementParGenre*>(signalements->Referencements()[0]);
  ASSERT_NE(parGenre, nullptr);
  EXPECT_EQ(parGenre->FChamp->NomChamp(), "Cible.Numero");
  EXPECT_EQ(parGenre->FChampGenre->NomChamp(), "Cible.Genre");

  const uint32_t salle = Salle("S", 10);
  TypeEssaiSignalement s{};
  s.Cible = {TypeGenreEssai::geSalle, salle};
  const uint32_t numero = signalements->CreerCS(s);
  ASSERT_NE(numero, 0u);
  EXPECT_THROW(Salles->DetruireCS(salle), EExceptionReferencementArticleSurSuppression);
  // The genre changed alone checks the same number in the courses.
  s = signalements->Get(numero);
  s.Cible.Genre = TypeGenreEssai::geCours;
  EXPECT_THROW(signalements->ModifierCS(numero, s), EExceptionReferencementInvalide);
  s.Cible.Numero = UnCours(Salle("T", 5));
  EXPECT_NO_THROW(signalements->ModifierCS(numero, s));
  EXPECT_NO_THROW(Salles->DetruireCS(salle));
}

TEST_F(DeclarationTables, IdentManagementAndTypedOperations) {
  EXPECT_EQ(Responsables->IndexParIdent(), nullptr);
  EXPECT_EQ(Responsables->IndexComparaison(1), nullptr);  // number 1 stays the ident index's
  EXPECT_EQ(Salles->IndexComparaison(1), Salles->IndexParIdent());
  EXPECT_NE(Salles->IndexParIdent(), nullptr);
  TypeEssaiResponsable r{};
  r.Nom = "Durand";
  const uint32_t n = Responsables->CreerCS(r);
  EXPECT_EQ(Responsables->Get(n).Ident, 0u);

  // Family operations on a missing number.
  TypeEssaiResponsable lu;
  lu.Nom = "à vider";
  EXPECT_FALSE(Responsables->TryGet(0, lu));
  EXPECT_TRUE(lu.Nom.empty());
  EXPECT_THROW(Responsables->Get(0), EExceptionArticleInexistant);
  EXPECT_THROW(Responsables->GetArticleEx(n + 1), EExceptionArticleInexistant);
  EXPECT_EQ(Responsables->GetArticle(n + 1), nullptr);
  EXPECT_EQ(Responsables->GetArticleEx(n)->Contenu().Nom, "Durand");

  // Copies keep their texts when the article changes; emptying releases them.
  TypeEssaiResponsable copie = Responsables->Get(n);
  r.Nom = "Martin";
  EXPECT_TRUE(Responsables->ModifierArticle(n, r));
  EXPECT_EQ(copie.Nom, "Durand");
  Responsables->ViderArticle(copie);
  EXPECT_TRUE(copie.Nom.empty());

  // Index searches with a copy of the record, ranks and walks from the start.
  TypeEssaiResponsable masque{};
  masque.Nom = "MARTIN";
  EXPECT_EQ(Responsables->FIndexParNom->TrouverArticle(masque), n);
  EXPECT_EQ(masque.Nom, "Martin");
  EXPECT_EQ(Responsables->FIndexParNom->ArticleDuRang(2, masque), 0u);
  EXPECT_TRUE(masque.Nom.empty());
  EXPECT_EQ(Responsables->FIndexCreation->ArticleDuRang(1, masque), n);
  EXPECT_EQ(masque.Nom, "Martin");
  EXPECT_FALSE(Salles->FIndexCreation->FromStart().Suivant());
}

TEST_F(DeclarationTables, PoliciesForPredefinedArticles) {
  // By origin, with two predefined origins: the example origin is an ordinary article.
  auto niveau = [&](const char* ALibelle, TypeOrigineEssai AOrigine) {
    return Niveaux->CreerCS(TypeEssaiNiveau{0, AOrigine, ALibelle});
  };
  const uint32_t a = niveau("A", TypeOrigineEssai::oePre_A);
  const uint32_t c1 = niveau("C1", TypeOrigineEssai::oeExpl_C);
  const uint32_t c2 = niveau("C2", TypeOrigineEssai::oeExpl_C);
  EXPECT_NE(c2, 0u);
  EXPECT_EQ(niveau("A bis", TypeOrigineEssai::oePre_A), 0u);
  EXPECT_EQ(Niveaux->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineEssai::oePre_A), a);
  EXPECT_EQ(Niveaux->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineEssai::oeExpl_C), 0u);
  EXPECT_FALSE(Niveaux->EstModifiable(a));
  EXPECT_TRUE(Niveaux->EstSupprimable(c1));

  // Registered by number: kept out of reach, emptied by Vider, given back by a rollback.
  const uint32_t e1 = Etiquettes->CreerCS(TypeEssaiEtiquette{0, "Stage"});
  const uint32_t e2 = Etiquettes->CreerCS(TypeEssaiEtiquette{0, "Sortie"});
  Etiquettes->AjouterPreExistants(e1);
  EXPECT_FALSE(Etiquettes->EstModifiable(e1));
  EXPECT_TRUE(Etiquettes->EstSupprimable(e2));
  Etiquettes->InitTransaction();
  Etiquettes->CreerCS(TypeEssaiEtiquette{0, "Voyage"});
  Etiquettes->AjouterPreExistants(e2);
  EXPECT_FALSE(Etiquettes->EstSupprimable(e2));
  Etiquettes->Rollback();
  EXPECT_TRUE(Etiquettes->EstSupprimable(e2));
  EXPECT_FALSE(Etiquettes->EstSupprimable(e1));
  Etiquettes->Vider();
  EXPECT_FALSE(Etiquettes->EstPreExistant(e1));

  // The empty article policy on a table with no other rule.
  Salles->SetNumeroArticleVide(Salle("", 0));
  EXPECT_FALSE(Salles->EstSupprimable(Salles->NumeroArticleVide()));
}

TEST(DeclarationTable, AnIndexOverAnUnknownFieldStopsTheCreation) {
  try {
    UniqueObjet<TXiEssaiFautif_Base> table(Creer<TXiEssaiFautif_Base>());
    FAIL() << "table created";
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_STREQ(e.what(),
                 "Erreur lors de la création de l'index : Champ \"Valuer\" inexistant ou infos RTTI non "
                 "renseignées ! : ");
  }
}

}  // namespace NV_FICHIER
}  // namespace nv

namespace nv {
namespace NV_FICHIER {

TEST(IndexParMethode, OrdonneParLaMethodeEtNommeSesChamps) {
  UniqueObjet<TXiEssaiMethode> table(Creer<TXiEssaiMethode>(std::vector<std::string>{"Valeur"}));
  for (int32_t v : {21, 10, 3, 11, 40}) {
    TypeEssaiMethode article{};
    article.Ident = static_cast<uint32_t>(v);  // a local creation gives no ident
    article.Valeur = v;
    ASSERT_NE(table->CreerArticle(article), 0u);
  }
  std::vector<int32_t> ordre;
  TypeIter<TypeEssaiMethode> iter = table->FIndexParChiffre->FromStart();
  while (iter.Suivant()) ordre.push_back(iter.FArticle->FContenu.Valeur);
  EXPECT_EQ(ordre, (std::vector<int32_t>{10, 40, 11, 21, 3}));
  const auto champs = table->FIndexParChiffre->ChampsCompares();
  ASSERT_EQ(champs.size(), 1u);
  EXPECT_EQ(champs[0]->NomChamp(), "Valeur");
}

TEST(IndexParMethode, UnChampInconnuEmpecheLaCreation) {
  EXPECT_THROW(UniqueObjet<TXiEssaiMethode>(Creer<TXiEssaiMethode>(std::vector<std::string>{"Valuer"})),
               EExceptionErreurCreationIndex);
}

}  // namespace NV_FICHIER
}  // namespace nv
