// The class structure: classes (defaults, the constraints a class needs, main teachers), partitions,
// class parts (the genre reference of a part made for a subject, the shared name space of the parts
// outside any partition, the parts outside a partition), part links stored both ways, groups and their
// components, and the reserved empty class, part and group (protected, forgotten by Vider, given back by
// a rollback). Keys and references are checked over every table by cles_references_zyv_test.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv::test {
namespace NV_FICHIER {

using GAP = TypeGenreGenerationAutomatiquePartie;
using G = TypeGenreRessource;

class StructureClasses : public ::testing::Test {
 protected:
  StructureClasses() : F(*B.BaseXi, JeuZYV()), R(EnregistrerStructureReservee(*B.BaseXi, F)) {}

  // A class of that name, with its own constraints article created first (as the class service does).
  uint32_t Classe(const std::string& ANom) {
    TypeClasse classe;
    B->FClasse->InitialiserArticle(classe);
    classe.Nom = ANom;
    classe.NumeroContraintes = F.Creer("TXiContraintesClasse");
    return B->FClasse->CreerCS(classe);
  }
  uint32_t Partition(uint32_t AClasse, const std::string& ANom) {
    TypePartition partition;
    B->FPartition->InitialiserArticle(partition);
    partition.NumeroClasse = AClasse;
    partition.Nom = ANom;
    return B->FPartition->CreerCS(partition);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, const std::string& ANom, GAP AGeneration = GAP::GAPAucun,
                  uint32_t AValeur = 0) {
    TypePartieDeClasse partie;
    B->FPartieDeClasse->InitialiserArticle(partie);
    partie.NumeroClasse = AClasse;
    partie.NumeroPartition = APartition;
    partie.Nom = ANom;
    partie.GenerationAutomatique = AGeneration;
    partie.ValeurGeneration = AValeur;
    return B->FPartieDeClasse->CreerCS(partie);
  }
  uint32_t Lien(uint32_t AP1, uint32_t AP2) {
    TypeRelationPartiesDeClasse lien{};
    lien.NumeroPartie1 = AP1;
    lien.NumeroPartie2 = AP2;
    return B->FRelationPartiesDeClasse->CreerCS(lien);
  }
  uint32_t Groupe(const std::string& ANom) {
    TypeGroupe groupe;
    B->FGroupe->InitialiserArticle(groupe);
    groupe.Nom = ANom;
    return B->FGroupe->CreerCS(groupe);
  }
  uint32_t Composante(uint32_t AGroupe, G AGenre, uint32_t ANumero) {
    TypeRelationGroupeComposante composante{};
    composante.NumeroGroupe = AGroupe;
    composante.GenreComposante = AGenre;
    composante.NumeroComposante = ANumero;
    return B->FRelationGroupeComposante->CreerCS(composante);
  }

  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles F;
  TStructureReservee R;
};

// --- Classes ---

TEST_F(StructureClasses, ANewClassNeedsItsOwnConstraintsArticle) {
  TypeClasse classe;
  B->FClasse->InitialiserArticle(classe);
  EXPECT_EQ(classe.NumeroProfPrincipal, R.ProfesseurVide);
  EXPECT_EQ(classe.NumeroProfPrincipal2, R.ProfesseurVide);
  EXPECT_EQ(classe.NumeroEtablissement, B->FEtablissementBase->NumeroPrincipal());
  EXPECT_NE(classe.NumeroEtablissement, 0u);
  EXPECT_EQ(classe.Couleur, 0x99FFFF);
  EXPECT_EQ(classe.NumeroContraintes, 0u);
  EXPECT_EQ(classe.NumeroCalendrier + classe.NumeroNiveau + classe.NumeroDivisionGEP + classe.Effectif, 0u);

  // The defaults alone are refused: the constraints reference is required.
  classe.Nom = "6A";
  EXPECT_THROW(B->FClasse->CreerCS(classe), EExceptionReferencementInvalide);
  classe.NumeroContraintes = F.Creer("TXiContraintesClasse");
  const uint32_t numero = B->FClasse->CreerCS(classe);
  EXPECT_NE(numero, 0u);
  // Names compare without regard to case; the empty name is the reserved empty class.
  EXPECT_EQ(B->FClasse->NumeroArticleDeNom(TypeChaineCourte16("6a")), numero);
  EXPECT_EQ(B->FClasse->NumeroArticleDeNom(TypeChaineCourte16("")), R.ClasseVide);
  EXPECT_EQ(B->FClasse->NumeroArticleDeNom(TypeChaineCourte16("6B")), 0u);
}

TEST_F(StructureClasses, MainTeachers) {
  uint32_t classes[8] = {};
  for (int i = 1; i < 8; ++i) classes[i] = Classe("C" + std::to_string(i));
  const uint32_t prof = F.Creer("TXiProfesseur");
  auto nommer = [&](uint32_t AClasse, uint32_t APremier, uint32_t ASecond) {
    TypeClasse classe = B->FClasse->Get(AClasse);
    classe.NumeroProfPrincipal = APremier;
    classe.NumeroProfPrincipal2 = ASecond;
    B->FClasse->ModifierCS(AClasse, classe);
  };
  // First main teacher of class 7, second of classes 3 and 7 (in that order of changes).
  nommer(classes[7], prof, prof);
  nommer(classes[3], R.ProfesseurVide, prof);
  EXPECT_EQ(B->FClasse->NumerosClassesDontProfNumeroEstPrincipal(prof), (TCardinalDynArray{classes[3], classes[7]}));
  EXPECT_EQ(B->FClasse->NumerosArticlesDeProfPrincipalNumero(prof), (TCardinalDynArray{classes[7]}));

  EXPECT_TRUE(B->FClasse->LeProfNumeroEstProfPrincipalDeClasse(prof, classes[3]));
  EXPECT_FALSE(B->FClasse->LeProfNumeroEstProfPrincipalDeClasse(prof, classes[1]));
  // The empty teacher counts as main teacher of every class without one.
  EXPECT_TRUE(B->FClasse->LeProfNumeroEstProfPrincipalDeClasse(R.ProfesseurVide, classes[1]));
  EXPECT_TRUE(B->FClasse->LeProfNumeroEstProfPrincipalDeClasse(R.ProfesseurVide, classes[3]));
  EXPECT_FALSE(B->FClasse->LeProfNumeroEstProfPrincipalDeClasse(R.ProfesseurVide, classes[7]));
  // A missing class, or a teacher number that is no teacher, answers false.
  EXPECT_FALSE(B->FClasse->LeProfNumeroEstProfPrincipalDeClasse(prof, B->FClasse->NumeroMax() + 1));
  EXPECT_FALSE(B->FClasse->LeProfNumeroEstProfPrincipalDeClasse(0, classes[1]));

  // A main teacher cannot be deleted, nor can a class lose its main teacher to 0.
  EXPECT_THROW(B->FProfesseur->DetruireCS(prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(nommer(classes[1], 0, R.ProfesseurVide), EExceptionReferencementInvalide);
}

TEST_F(StructureClasses, LookUpsOfAMissingClassAnswerZero) {
  EXPECT_EQ(B->FClasse->NumeroNiveauDeClasseNumero(0), 0u);
  EXPECT_EQ(B->FClasse->NumeroEtablissementDeClasseNumero(0), 0u);
  EXPECT_EQ(B->FClasse->NumeroEtablissementDeClasseNumero(R.ClasseVide), B->FEtablissementBase->NumeroPrincipal());
}

TEST_F(StructureClasses, TheExtractedClassesComeFirstInTheirIndex) {
  const uint32_t b = Classe("B");
  const uint32_t a = Classe("a");
  const uint32_t c = Classe("C");
  TypeClasse extraite = B->FClasse->Get(c);
  extraite.EstExtraite = true;
  B->FClasse->ModifierCS(c, extraite);
  TCardinalDynArray ordre;
  TypeIter<TypeClasse> iter = B->FClasse->FIndexParExtraitEtNom->FromStart();
  while (iter.Suivant()) ordre.push_back(iter.Numero());
  EXPECT_EQ(ordre, (TCardinalDynArray{c, R.ClasseVide, a, b}));
}

// --- Partitions and parts ---

TEST_F(StructureClasses, PartitionsOfAClass) {
  const uint32_t sixA = Classe("6A");
  const uint32_t sixB = Classe("6B");
  TypePartition defaut;
  B->FPartition->InitialiserArticle(defaut);
  EXPECT_EQ(defaut.NumeroClasse, R.ClasseVide);
  EXPECT_EQ(defaut.GenerationAutomatique, GAP::GAPAucun);

  const uint32_t langues = Partition(sixA, "Langues");
  const uint32_t groupes = Partition(sixA, "Demi");
  EXPECT_EQ(Partition(sixA, "LANGUES"), 0u);  // unique within the class, case-insensitive
  EXPECT_NE(Partition(sixB, "Langues"), 0u);  // another class may use the name
  EXPECT_EQ(B->FPartition->NumerosArticlesDeClasseNumero(sixA), (TCardinalDynArray{groupes, langues}));
  EXPECT_EQ(B->FPartition->NumeroClasse(langues), sixA);
  EXPECT_EQ(B->FPartition->NumeroClasse(B->FPartition->NumeroMax() + 1), 0u);
  EXPECT_EQ(B->FPartition->GenerationAutomatiquePartitionNumero(B->FPartition->NumeroMax() + 1), GAP::GAPAucun);
}

TEST_F(StructureClasses, TheGenerationValueIsASubjectOnlyForASubjectPart) {
  const uint32_t classe = Classe("6A");
  TypeMatiere latinMatiere;
  B->FMatiere->InitialiserArticle(latinMatiere);
  latinMatiere.Libelle = "Latin";
  latinMatiere.Code = "LAT";
  const uint32_t matiere = B->FMatiere->CreerCS(latinMatiere);
  ASSERT_NE(matiere, 0u);
  // The subject genre has a table: 0 and an unknown number are refused.
  EXPECT_THROW(Partie(classe, 0, "Latin", GAP::GAPMatiere, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Partie(classe, 0, "Latin", GAP::GAPMatiere, B->FMatiere->NumeroMax() + 1),
               EExceptionReferencementInvalide);
  const uint32_t latin = Partie(classe, 0, "Latin", GAP::GAPMatiere, matiere);
  EXPECT_NE(latin, 0u);
  // The other genres have none: any value passes.
  const uint32_t filles = Partie(classe, 0, "Filles", GAP::GAPFillesGarcons, 2);
  EXPECT_NE(filles, 0u);
  const uint32_t moitie = Partie(classe, 0, "Moitie", GAP::GAPDedoublement, matiere);
  EXPECT_NE(moitie, 0u);

  // Only the subject part counts for the subject, and the subject cannot go while it is there.
  EXPECT_EQ(B->FPartieDeClasse->NumerosArticlesDeValeurGenerationNumero(matiere), (TCardinalDynArray{latin}));
  EXPECT_THROW(B->FMatiere->DetruireCS(matiere), EExceptionReferencementArticleSurSuppression);
  B->FPartieDeClasse->DetruireCS(latin);
  EXPECT_NO_THROW(B->FMatiere->DetruireCS(matiere));
  // The part made by halving still names that number: it was never a reference.
  EXPECT_EQ(B->FPartieDeClasse->Get(moitie).ValeurGeneration, matiere);
}

TEST_F(StructureClasses, PartsOutsideAnyPartitionShareOneNameSpace) {
  const uint32_t sixA = Classe("6A");
  const uint32_t sixB = Classe("6B");
  const uint32_t pA = Partition(sixA, "Demi");
  const uint32_t pB = Partition(sixB, "Demi");
  EXPECT_NE(Partie(sixA, pA, "G1"), 0u);
  EXPECT_NE(Partie(sixB, pB, "G1"), 0u);  // two partitions: two name spaces
  EXPECT_EQ(Partie(sixA, pA, "g1"), 0u);
  EXPECT_NE(Partie(sixA, 0, "Option"), 0u);
  EXPECT_EQ(Partie(sixB, 0, "OPTION"), 0u);  // outside any partition, across classes
}

TEST_F(StructureClasses, PartsOfAClassOutsideAPartition) {
  const uint32_t classe = Classe("6A");
  const uint32_t autre = Classe("6B");
  const uint32_t demi = Partition(classe, "Demi");
  const uint32_t langues = Partition(classe, "Langues");
  const uint32_t g1 = Partie(classe, demi, "G1");
  const uint32_t libre = Partie(classe, 0, "Libre");
  const uint32_t anglais = Partie(classe, langues, "Anglais");
  const uint32_t g2 = Partie(classe, demi, "G2");
  Partie(autre, 0, "Autre");
  auto* parties = B->FPartieDeClasse;
  EXPECT_EQ(parties->NumerosArticlesDeClasseNumero(classe), (TCardinalDynArray{g1, libre, anglais, g2}));
  // Partition 0: exactly the parts that belong to a partition.
  EXPECT_EQ(parties->ListeDeClasseNumeroHorsPartition(classe, 0), (TCardinalDynArray{g1, anglais, g2}));
  // Another partition: the parts of the other partitions and those outside any.
  EXPECT_EQ(parties->ListeDeClasseNumeroHorsPartition(classe, demi), (TCardinalDynArray{libre, anglais}));
  EXPECT_EQ(parties->NumerosArticlesDePartitionNumero(demi), (TCardinalDynArray{g1, g2}));
  EXPECT_EQ(parties->NumeroClasseDePartieDeClasseNumero(anglais), classe);
  EXPECT_EQ(parties->NumeroPartitionDePartieDeClasseNumero(anglais), langues);
  EXPECT_EQ(parties->NumeroClasseDePartieDeClasseNumero(0), 0u);
  EXPECT_EQ(parties->NumeroPartitionDePartieDeClasseNumero(parties->NumeroMax() + 1), 0u);
}

TEST_F(StructureClasses, LinksStoredBothWays) {
  const uint32_t classe = Classe("6A");
  const uint32_t demi = Partition(classe, "Demi");
  const uint32_t langues = Partition(classe, "Langues");
  const uint32_t p3 = Partie(classe, demi, "G1");
  const uint32_t p5 = Partie(classe, langues, "Anglais");
  const uint32_t p6 = Partie(classe, langues, "Allemand");
  const uint32_t l35 = Lien(p3, p5);
  const uint32_t l53 = Lien(p5, p3);
  const uint32_t l36 = Lien(p3, p6);
  const uint32_t l63 = Lien(p6, p3);
  auto* liens = B->FRelationPartiesDeClasse;
  EXPECT_EQ(liens->ListePartiesLiees(p5), (TCardinalDynArray{p3}));
  EXPECT_EQ(liens->ListePartiesLiees(p3), (TCardinalDynArray{p5, p6}));
  EXPECT_EQ(liens->NumerosPartie1sDePartie2Numero(p3), (TCardinalDynArray{p5, p6}));
  EXPECT_TRUE(liens->PartiesLiees(p5, p3));
  EXPECT_TRUE(liens->PartiesLiees(p3, p5));
  EXPECT_FALSE(liens->PartiesLiees(p5, p6));
  EXPECT_EQ(liens->NumerosArticlesDePartie1ET2(p3, p5), (TCardinalDynArray{l35, l53}));
  EXPECT_EQ(liens->NumerosArticlesDePartie1ET2(p5, p3), (TCardinalDynArray{l53, l35}));
  EXPECT_EQ(liens->NumerosArticlesDePartie1ET2(p5, p6), TCardinalDynArray{});
  EXPECT_EQ(liens->NumerosArticleDePartie1OU2(p3), (TCardinalDynArray{l35, l36, l53, l63}));
  EXPECT_EQ(liens->NumerosArticleDePartie1OU2(p5), (TCardinalDynArray{l53, l35}));

  // A second link (3, 5) is refused by the unique index, even created locally.
  TypeRelationPartiesDeClasse doublon = liens->Get(l35);
  doublon.Ident = 0;
  EXPECT_EQ(liens->CreerArticle(doublon), 0u);
  // A linked part cannot be deleted.
  EXPECT_THROW(B->FPartieDeClasse->DetruireCS(p5), EExceptionReferencementArticleSurSuppression);
}

// --- Groups ---

TEST_F(StructureClasses, ComponentsOfAGroup) {
  const uint32_t quatre = Classe("4A");
  const uint32_t autre = Classe("4B");
  const uint32_t seule = Classe("4C");
  const uint32_t p2 = Partie(quatre, 0, "Grec");
  const uint32_t p9 = Partie(autre, 0, "Latin");
  const uint32_t groupe = Groupe("Options");
  EXPECT_TRUE(B->FRelationGroupeComposante->EstGroupeVide(groupe));
  const uint32_t rClasse = Composante(groupe, G::Classe, quatre);
  const uint32_t rP9 = Composante(groupe, G::PartieDivision, p9);
  const uint32_t rP2 = Composante(groupe, G::PartieDivision, p2);
  EXPECT_EQ(Composante(groupe, G::Classe, quatre), 0u);  // once per group
  const uint32_t second = Groupe("Chorale");
  Composante(second, G::Classe, quatre);
  auto* composantes = B->FRelationGroupeComposante;

  ListeGenreRessourceEtNumero liste;
  liste.Add({G::Salle, 1});  // emptied first
  composantes->ListeComposantesDuGroupe(groupe, liste);
  EXPECT_EQ(liste.ToArray(),
            (TGenreRessourceEtNumeroDynArray{{G::Classe, quatre}, {G::PartieDivision, p2}, {G::PartieDivision, p9}}));
  EnsembleGenreRessourceEtNumero ensemble;
  composantes->EnsembleComposantesDuGroupe(groupe, ensemble);
  EXPECT_EQ(ensemble.Count(), 3);
  EXPECT_EQ(composantes->NumerosPartiesDeGroupeNumero(groupe), (TCardinalDynArray{p2, p9}));
  EXPECT_EQ(composantes->NumerosClassesDeGroupeNumero(groupe), (TCardinalDynArray{quatre}));
  EXPECT_EQ(composantes->NumerosArticlesDeGroupeNumero(groupe), (TCardinalDynArray{rClasse, rP2, rP9}));

  // The classes the group concerns: its class, and the classes of its parts, each once.
  EnsembleCardinal classes;
  classes.Add(seule);
  composantes->EnsembleClassesDeComposantesDeGroupeNumero(groupe, classes);
  EXPECT_EQ(classes.ToArray(), (TCardinalDynArray{quatre, autre}));

  EXPECT_EQ(composantes->ListeGroupesDeComposante(G::Classe, quatre), (TCardinalDynArray{groupe, second}));
  composantes->ListeGroupesDeComposanteNumeroDuGenre(G::Classe, quatre, liste);
  EXPECT_EQ(liste.ToArray(), (TGenreRessourceEtNumeroDynArray{{G::Groupe, groupe}, {G::Groupe, second}}));
  EXPECT_EQ(composantes->ListeGroupesDeComposante(G::Classe, seule), TCardinalDynArray{});
  composantes->ListeGroupesDeComposanteNumeroDuGenre(G::Classe, seule, liste);
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_TRUE(composantes->LeGroupeNumeroALaComposanteDuGenreNumero(groupe, G::PartieDivision, p9));
  EXPECT_FALSE(composantes->LeGroupeNumeroALaComposanteDuGenreNumero(groupe, G::Classe, p9));
  EXPECT_FALSE(composantes->EstGroupeVide(groupe));
  EXPECT_TRUE(composantes->EstGroupeVide(R.GroupeVide));
  // A component cannot be deleted from under its group.
  EXPECT_THROW(B->FPartieDeClasse->DetruireCS(p9), EExceptionReferencementArticleSurSuppression);
}

// A component record read from a file may name a part that does not exist (local changes are not
// checked): it adds no class to the group's classes.
TEST_F(StructureClasses, AMissingPartAddsNoClassToItsGroup) {
  const uint32_t classe = Classe("5A");
  const uint32_t groupe = Groupe("Latin");
  Composante(groupe, G::Classe, classe);
  TypeRelationGroupeComposante perdue{};
  perdue.NumeroGroupe = groupe;
  perdue.GenreComposante = G::PartieDivision;
  perdue.NumeroComposante = B->FPartieDeClasse->NumeroMax() + 5;
  ASSERT_NE(B->FRelationGroupeComposante->CreerArticle(perdue), 0u);
  EnsembleCardinal classes;
  B->FRelationGroupeComposante->EnsembleClassesDeComposantesDeGroupeNumero(groupe, classes);
  EXPECT_EQ(classes.ToArray(), (TCardinalDynArray{classe}));
}

TEST_F(StructureClasses, GroupDefaultsAndNames) {
  const uint32_t contratVide = F.Creer("TXiContrat");
  B->FContrat->SetNumeroArticleVide(contratVide);
  TypeGroupe groupe;
  B->FGroupe->InitialiserArticle(groupe);
  EXPECT_EQ(groupe.NumeroContrat, contratVide);
  EXPECT_EQ(groupe.NumeroNiveau + groupe.NumeroGroupeGEP + groupe.Effectif, 0u);
  EXPECT_FALSE(groupe.CreeParRepartition || groupe.EstExtrait);
  const uint32_t anglais = Groupe("Anglais");
  EXPECT_EQ(Groupe("ANGLAIS"), 0u);
  EXPECT_EQ(B->FGroupe->NumeroParNom(TypeChaineCourte16("anglais")), anglais);
  EXPECT_EQ(B->FGroupe->NumeroParNom(TypeChaineCourte16("")), R.GroupeVide);
}

// --- The reserved empty class, part and group ---

struct CasReserve {
  const char* table;
  uint32_t TStructureReservee::*numero;
  std::function<void(TBaseXiZYV&, uint32_t)> proteger;
  std::function<uint32_t(TBaseXiZYV&)> protege;
};

const CasReserve CasReserves[] = {
    {"TXiClasse", &TStructureReservee::ClasseVide,
     [](TBaseXiZYV& b, uint32_t n) { b.FClasse->SetNumeroArticleVide(n); },
     [](TBaseXiZYV& b) { return b.FClasse->NumeroArticleVide(); }},
    {"TXiPartieDeClasse", &TStructureReservee::PartieVide,
     [](TBaseXiZYV& b, uint32_t n) { b.FPartieDeClasse->SetNumeroArticleVide(n); },
     [](TBaseXiZYV& b) { return b.FPartieDeClasse->NumeroArticleVide(); }},
    {"TXiGroupe", &TStructureReservee::GroupeVide,
     [](TBaseXiZYV& b, uint32_t n) { b.FGroupe->SetNumeroArticleVide(n); },
     [](TBaseXiZYV& b) { return b.FGroupe->NumeroArticleVide(); }},
};

class ArticlesReserves : public StructureClasses, public ::testing::WithParamInterface<CasReserve> {};

TEST_P(ArticlesReserves, ProtectedForgottenByViderAndGivenBackByARollback) {
  const CasReserve& c = GetParam();
  TXiClientServeur_& table = F.Table(c.table);
  const uint32_t reserve = R.*c.numero;
  const uint32_t libre = F.Creer(c.table);
  EXPECT_FALSE(table.EstModifiable(reserve));
  EXPECT_FALSE(table.EstSupprimable(reserve));
  EXPECT_TRUE(table.EstModifiable(libre));
  EXPECT_TRUE(table.EstSupprimable(libre));
  EXPECT_TRUE(table.EstSupprimable(table.NumeroMax() + 1));  // a number of no article

  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    c.proteger(*B.BaseXi, libre);
    EXPECT_FALSE(table.EstSupprimable(libre));
    transaction->Rollback();
  }
  EXPECT_EQ(c.protege(*B.BaseXi), reserve);
  EXPECT_TRUE(table.EstSupprimable(libre));
  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    c.proteger(*B.BaseXi, 0);
    transaction->Rollback();
  }
  EXPECT_EQ(c.protege(*B.BaseXi), reserve);
  EXPECT_FALSE(table.EstModifiable(reserve));

  table.Vider();
  EXPECT_EQ(c.protege(*B.BaseXi), 0u);
}

INSTANTIATE_TEST_SUITE_P(ZYV, ArticlesReserves, ::testing::ValuesIn(CasReserves),
                         [](const ::testing::TestParamInfo<CasReserve>& AInfo) {
                           return std::string(AInfo.param.table + 3);
                         });

}  // namespace NV_FICHIER
}  // namespace nv::test
