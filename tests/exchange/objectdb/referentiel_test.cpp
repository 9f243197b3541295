// The referential and the bases: the texts of the kernel values, fields numbered inherited first, tables
// found through the class tree, the (base, nil) markers as tables come and go, every table visited by a
// walk without base, a base copied whole, and the texts of the verification over crafted trees.
#include "exchange/objectdb/referentiel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/objectdb/support/articles_essai.h"
#include "exchange/objectdb/support/table_champs_essai.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(Referentiel, TextesDesValeurs) {
  auto ensemble = [](std::initializer_list<int> ANumeros) {
    TypeEnsembleChamps e;
    for (int n : ANumeros) e.set(static_cast<size_t>(n));
    return e;
  };
  EXPECT_EQ(TChaineType::StrNumerosChamp(ensemble({0, 1, 2, 5})), "[0..2,5]");
  EXPECT_EQ(TChaineType::StrNumerosChamp(ensemble({7})), "[7]");
  EXPECT_EQ(TChaineType::StrNumerosChamp(ensemble({})), "[]");
  EXPECT_EQ(TChaineType::StrNumerosChamp(ensemble({254, 255})), "[254..255]");
  EXPECT_EQ(TChaineType::StrNumerosChamp(TypeEnsembleChamps{}.set()), "[0..255]");
  struct Cas {
    std::string (*Texte)(int32_t);
    int32_t Dernier;
    const char* TexteDernier;
  };
  for (const Cas& c :
       {Cas{&TChaineType::StrEtatInstance, 2, "EI_Detruite"},
        Cas{&TChaineType::StrRegleUniciteIndex, 2, "ruiCleUniqueSiNonNulle"},
        Cas{&TChaineType::StrDirectionTri, 1, "dtTriDecroissant"}, Cas{&TChaineType::StrDirection, 1, "dtDescendant"},
        Cas{&TChaineType::StrResultatRecherche, 2, "rrPasTrouve"},
        Cas{&TChaineType::StrRegleSuppression, 2, "RSR_ValeurParDefaut"}}) {
    EXPECT_EQ(c.Texte(c.Dernier), c.TexteDernier);
    EXPECT_EQ(c.Texte(c.Dernier + 1), "Inconnu");
    EXPECT_EQ(c.Texte(-1), "Inconnu");
  }
}

TEST(Referentiel, ParentsNumerotesDAbord) {
  ASSERT_TRUE(TReferentiel::DeclarerClasseArticle(&TTuteurEssai::ClasseStatique()));
  EXPECT_TRUE(TReferentiel::ClasseArticleDeclaree(&TResponsableEssai::ClasseStatique()));
  std::vector<std::string> noms;
  for (TChampPublie* champ : TReferentiel::ConstruireListeChampsPublies(&TTuteurEssai::ClasseStatique()))
    noms.push_back(champ->Libelle());
  EXPECT_EQ(noms, (std::vector<std::string>{"Nom", "Telephone", "Lien"}));
  ASSERT_EQ(TReferentiel::ConstruireListeChampsAjoutes(&TTuteurEssai::ClasseStatique()).size(), 1u);
  TNoeudReferentiel* noeud = TReferentiel::Racine()->NoeudClasse(&TTuteurEssai::ClasseStatique());
  ASSERT_TRUE(noeud);
  EXPECT_EQ(noeud->Niveau(), 3);
  EXPECT_EQ(noeud->Parent()->ClasseArticle(), &TResponsableEssai::ClasseStatique());
  UniqueObjet<TBase> base(Creer<TBase>("Numeros", false));
  TTable* table = base->DefinirTable(&TTuteurEssai::ClasseStatique());
  EXPECT_EQ(table->Champ(0)->Nom(), "Nom");
  EXPECT_EQ(table->Champ(2)->Nom(), "Lien");
  EXPECT_TRUE(TReferentiel::ClassesFilles(&TEleveEssai::ClasseStatique(), base.get()).empty());
}

TEST(Referentiel, TablesParLArbre) {
  UniqueObjet<TBase> base(Creer<TBase>("Arbre", false));
  TTable* responsables = base->DefinirTable(&TResponsableEssai::ClasseStatique());
  TTable* personnels = base->DefinirTable(&TPersonnelEssai::ClasseStatique());
  // Two descendant tables: no single table of the class, both among its tables.
  EXPECT_EQ(base->ChercherTable(&TPersonneEssai::ClasseStatique()), nullptr);
  EXPECT_EQ(base->ChercherTables(&TPersonneEssai::ClasseStatique()), (std::vector<TTable*>{responsables, personnels}));
  EXPECT_EQ(base->ChercherTable(&TResponsableEssai::ClasseStatique()), responsables);
  EXPECT_EQ(base->DefinirTable(&TResponsableEssai::ClasseStatique()), responsables);
  EXPECT_TRUE(base->ChercherTables(&TSansChampEssai::ClasseStatique()).empty());
  EXPECT_EQ(base->NombreTables(), 2);
  // A second table of a class in the same base is not recorded, and its end leaves the first's entry.
  {
    UniqueObjet<TTable> seconde(Creer<TTable>(&TResponsableEssai::ClasseStatique(), base.get(), true));
    EXPECT_EQ(base->ChercherTable(&TResponsableEssai::ClasseStatique()), responsables);
  }
  EXPECT_EQ(base->ChercherTable(&TResponsableEssai::ClasseStatique()), responsables);
  // The base's state goes to every table.
  base->SetEtat(EI_EnChargement);
  EXPECT_EQ(responsables->Etat(), EI_EnChargement);
  EXPECT_EQ(personnels->Etat(), EI_EnChargement);
}

TEST(Referentiel, MarqueursDeBase) {
  TNoeudReferentiel* racine = TReferentiel::Racine();
  TNoeudReferentiel* personne = racine->NoeudClasse(&TPersonneEssai::ClasseStatique());
  ASSERT_TRUE(TReferentiel::DeclarerClasseArticle(&TTuteurEssai::ClasseStatique()));
  personne = racine->NoeudClasse(&TPersonneEssai::ClasseStatique());
  TNoeudReferentiel* responsable = racine->NoeudClasse(&TResponsableEssai::ClasseStatique());
  UniqueObjet<TBase> base(Creer<TBase>("Marqueurs", false));
  TypeBaseEtTable entree;
  TTable* tuteurs = base->DefinirTable(&TTuteurEssai::ClasseStatique());
  TTable* personnels = base->DefinirTable(&TPersonnelEssai::ClasseStatique());
  ASSERT_TRUE(responsable->ChercherEntree(base.get(), entree));
  EXPECT_EQ(entree.Table, nullptr);
  ASSERT_TRUE(personne->ChercherEntree(base.get(), entree));
  EXPECT_EQ(entree.Table, nullptr);
  ASSERT_TRUE(racine->ChercherEntree(base.get(), entree));
  // The tutors' table goes: the responsibles' marker goes, the person's stays for the staff's table.
  tuteurs->Free();
  EXPECT_FALSE(responsable->ChercherEntree(base.get(), entree));
  EXPECT_TRUE(personne->ChercherEntree(base.get(), entree));
  personnels->Free();
  EXPECT_FALSE(personne->ChercherEntree(base.get(), entree));
  EXPECT_FALSE(racine->ChercherEntree(base.get(), entree));
  EXPECT_EQ(base->NombreTables(), 0);
}

TEST(Referentiel, ParcoursSansBaseEtCopie) {
  UniqueObjet<TBase> source(Creer<TBase>("Source", false));
  UniqueObjet<TBase> copie(Creer<TBase>("Copie", true));
  UniqueObjet<TTable> sansBase(Creer<TTable>(&TPersonnelEssai::ClasseStatique(), nullptr, false));
  TTable* personnels = source->DefinirTable(&TPersonnelEssai::ClasseStatique());
  TTable* eleves = source->DefinirTable(&TEleveEssai::ClasseStatique());
  // Without base every table is visited, the one without base among them.
  const std::vector<TTable*> toutes = TReferentiel::ChercherTables(&ClasseArticleRacine(), nullptr);
  for (TTable* table : {sansBase.get(), personnels, eleves})
    EXPECT_NE(std::find(toutes.begin(), toutes.end(), table), toutes.end());
  // A base copied whole: every table, its articles and its indexes.
  TCopieEssai<TEleveEssai> modele;
  for (const char* code : {"b", "a"}) {
    modele->DereferencerArticle();
    modele->SetCode(code);
    ASSERT_NE(eleves->CreerArticle(modele.get()), AucunArticle);
  }
  copie->Assign(source.get(), false);
  EXPECT_EQ(copie->GetNom(), "Source");
  EXPECT_FALSE(copie->GetReferencementInterne());
  EXPECT_EQ(copie->NombreTables(), 2);
  TTable* elevesCopie = copie->ChercherTable(&TEleveEssai::ClasseStatique());
  ASSERT_TRUE(elevesCopie);
  ASSERT_EQ(elevesCopie->NombreArticles(), 2);
  EXPECT_EQ(static_cast<TEleveEssai*>(elevesCopie->PremierArticle(1, maTable))->GetCode(), "a");
}

// A node of class AClasse with entries, under a crafted tree.
TNoeudReferentiel* Noeud(TNoeudReferentiel& AParent, TypeClasseArticle AClasse) {
  auto* noeud = new TNoeudReferentiel(AClasse);
  AParent.AjouterFils(noeud);
  return noeud;
}

std::vector<std::string> Constats(TNoeudReferentiel& ARacine) {
  std::vector<std::string> textes;
  ARacine.ParcourirNoeuds(
      [&](TNoeudReferentiel* ANoeud) {
        if (IPtr<IErreur> erreur = ANoeud->VerifierNoeud())
          for (const auto& fils : erreur->Fils()) textes.push_back(fils->GetMessage());
        return false;
      },
      nullptr);
  return textes;
}

TEST(Referentiel, TextesDeLaVerification) {
  TObject baseA;
  TObject baseB;
  TTableEssai table;
  TNoeudReferentiel racine(&ClasseArticleRacine());
  // A responsible straight under the root: its parent is not its class's parent.
  TNoeudReferentiel* responsable = Noeud(racine, &TResponsableEssai::ClasseStatique());
  EXPECT_EQ(Constats(racine), std::vector<std::string>{"La classe du noeud parent (TArticle) n'est pas un ancêtre de "
                                                       "la classe du noeud (TPersonneEssai)"});
  racine.EnleverFils(responsable);
  delete responsable;
  TNoeudReferentiel* personne = Noeud(racine, &TPersonneEssai::ClasseStatique());
  personne->AjouterEntree(&baseA, &table);  // the root lacks baseA
  racine.AjouterEntree(&baseB, &table);
  personne->AjouterEntree(&baseB, &table);  // a child with the same base as its table
  personne->AjouterEntree(nullptr, nullptr);
  EXPECT_EQ(Constats(racine),
            (std::vector<std::string>{"Un fils du noeud ne doit pas avoir la même base : TArticle",
                                      "Table et Base à NIL pour le noeud : TPersonneEssai",
                                      "Le père du noeud devrait avoir la même base : TPersonneEssai"}));
  // The process-wide tree, made by the operations, is sound; its verification switches itself off.
  UniqueObjet<TBase> base(Creer<TBase>("Saine", false));
  base->DefinirTable(&TTuteurEssai::ClasseStatique());
  TVerifierReferentiel& verification = TReferentiel::Racine()->Verification();
  EXPECT_TRUE(verification.GetVerificationActive());
  EXPECT_FALSE(verification.Verifier(nullptr));
  EXPECT_FALSE(verification.GetVerificationActive());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
