// Placement preferences read with their defaults, room-group priorities by genre then value, the
// relaxations (never modified, the reserved empty one never deleted) and the precision entries, whose
// defaults need the reserved subject, alternation and weighting.
#include <gtest/gtest.h>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

class PreferencesEtPrecisions : public ::testing::Test {
 protected:
  PreferencesEtPrecisions() : F(*B.BaseXi, JeuZYV()) {}

  uint32_t Assouplissement(TypeDiagnostic ADiagnostic, G AGenre, uint32_t ARessource, uint32_t AMatiere) {
    TypeRelationAssouplissementMatiereRessource r;
    B->FRelationAssouplissementMatiereRessource->InitialiserArticle(r);
    r.Diagnostic = ADiagnostic;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroMatiere = AMatiere;
    return B->FRelationAssouplissementMatiereRessource->CreerCS(r);
  }

  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles F;
};

TEST_F(PreferencesEtPrecisions, PreferencesDefaultUntilARecordExists) {
  const uint32_t prof = F.Creer("TXiProfesseur");
  const TypePrefsOptim defaut = B->FPrefsOptim->GetOrDefault(G::Professeur, prof);
  EXPECT_EQ(defaut.Ident, 0u);
  EXPECT_EQ(defaut.GenreRessource, G::Professeur);
  EXPECT_EQ(defaut.NumeroRessource, prof);
  EXPECT_EQ(defaut.Preference, TypePrefAmenagementOptim::paoAucune);
  EXPECT_EQ(defaut.NbTrous, 2);
  EXPECT_EQ(B->FPrefsOptim->NombreArticles(), 0u);  // nothing created

  TypePrefsOptim p = defaut;
  p.Preference = TypePrefAmenagementOptim::paoMatin;
  p.NbTrous = 4;
  const uint32_t numero = B->FPrefsOptim->CreerCS(p);
  ASSERT_NE(numero, 0u);
  const TypePrefsOptim lu = B->FPrefsOptim->GetOrDefault(G::Professeur, prof);
  EXPECT_EQ(lu.Ident, B->FPrefsOptim->Get(numero).Ident);
  EXPECT_NE(lu.Ident, 0u);
  EXPECT_EQ(lu.Preference, TypePrefAmenagementOptim::paoMatin);
  EXPECT_EQ(lu.NbTrous, 4);
  // Another genre with the same number still has the defaults.
  EXPECT_EQ(B->FPrefsOptim->GetOrDefault(G::Salle, prof).NbTrous, 2);
  EXPECT_EQ(B->FPrefsOptim->NumerosArticlesDeRessourceNumeroEtGenre(prof, G::Professeur), (TCardinalDynArray{numero}));
  EXPECT_EQ(B->FPrefsOptim->CreerCS(p), 0u);  // one record per resource
}

TEST_F(PreferencesEtPrecisions, AGroupsPrioritiesByGenreThenValue) {
  const uint32_t groupe = F.Creer("TXiSalle");
  const uint32_t c1 = F.Creer("TXiClasse"), c2 = F.Creer("TXiClasse");
  const uint32_t p1 = F.Creer("TXiProfesseur"), p2 = F.Creer("TXiProfesseur");
  auto priorite = [&](G AGenre, uint32_t ARessource, uint32_t AValeur) {
    TypePrioriteRessourceGroupeDeSalles p;
    B->FPrioriteRessourceGroupeDeSalles->InitialiserArticle(p);
    p.NumeroGroupeDeSalles = groupe;
    p.GenreRessource = AGenre;
    p.NumeroRessource = ARessource;
    p.PrioriteRessource = AValeur;
    return B->FPrioriteRessourceGroupeDeSalles->CreerCS(p);
  };
  TypePrioriteRessourceGroupeDeSalles nouvelle;
  B->FPrioriteRessourceGroupeDeSalles->InitialiserArticle(nouvelle);
  EXPECT_EQ(nouvelle.GenreRessource, G::Classe);
  const uint32_t classe9 = priorite(G::Classe, c1, 9);
  const uint32_t prof5 = priorite(G::Professeur, p1, 5);
  const uint32_t classe1 = priorite(G::Classe, c2, 1);
  const uint32_t prof2 = priorite(G::Professeur, p2, 2);
  EXPECT_EQ(priorite(G::Classe, c1, 3), 0u);  // one priority per resource and group
  EXPECT_EQ(B->FPrioriteRessourceGroupeDeSalles->NumerosArticlesDeGroupeDeSallesNumero(groupe),
            (TCardinalDynArray{prof2, prof5, classe1, classe9}));
  EXPECT_EQ(B->FPrioriteRessourceGroupeDeSalles->NumerosArticlesDeRessourceNumeroEtGenre(c1, G::Classe),
            (TCardinalDynArray{classe9}));
  EXPECT_EQ(B->FPrioriteRessourceGroupeDeSalles->NumeroArticleDeGroupeEtRessource(groupe, G::Professeur, p2), prof2);
}

TEST_F(PreferencesEtPrecisions, RelaxationsOfAClassNotOfATeacherOfTheSameNumber) {
  uint32_t prof = 0, classe = 0;
  for (int essai = 0; essai < 3; ++essai) prof = F.Creer("TXiProfesseur");
  for (int essai = 0; essai < 3; ++essai) classe = F.Creer("TXiClasse");
  ASSERT_EQ(prof, 3u);
  ASSERT_EQ(classe, 3u);
  const uint32_t matiere = F.Creer("TXiMatiere");
  const uint32_t deClasse = Assouplissement(TypeDiagnostic::DiagOccupe, G::Classe, 3, matiere);
  const uint32_t deProf = Assouplissement(TypeDiagnostic::DiagOccupe, G::Professeur, 3, matiere);
  ASSERT_NE(deProf, 0u);
  EXPECT_EQ(B->FRelationAssouplissementMatiereRessource->NumerosArticlesDeRessourceNumero(3),
            (TCardinalDynArray{deClasse}));
  EXPECT_EQ(B->FRelationAssouplissementMatiereRessource->NumerosArticlesDeMatiereNumero(matiere),
            (TCardinalDynArray{deClasse, deProf}));
  EXPECT_EQ(Assouplissement(TypeDiagnostic::DiagOccupe, G::Classe, 3, matiere), 0u);  // the same relaxation twice
}

TEST_F(PreferencesEtPrecisions, TheEmptyRelaxationOnceTheEmptyClassAndSubjectExist) {
  TXiRelationAssouplissementMatiereRessource& t = *B->FRelationAssouplissementMatiereRessource;
  TypeRelationAssouplissementMatiereRessource vide;
  t.InitialiserArticle(vide);
  EXPECT_EQ(vide.NumeroRessource, 0u);
  EXPECT_THROW(t.CreerCS(vide), EExceptionReferencementInvalide);  // no empty class or subject yet

  const TArticlesReserves reserves = EnregistrerArticlesReserves(*B.BaseXi);
  const TStructureReservee structure = EnregistrerStructureReservee(*B.BaseXi, F);
  t.InitialiserArticle(vide);
  EXPECT_EQ(vide.Diagnostic, TypeDiagnostic::DiagAucun);
  EXPECT_EQ(vide.GenreRessource, G::Classe);
  EXPECT_EQ(vide.NumeroRessource, structure.ClasseVide);
  EXPECT_EQ(vide.NumeroMatiere, reserves.MatiereVide);
  const uint32_t numeroVide = t.CreerCS(vide);
  ASSERT_NE(numeroVide, 0u);
  t.SetNumeroArticleVide(numeroVide);
  const uint32_t autre =
      Assouplissement(TypeDiagnostic::DiagRecreation, G::Classe, structure.ClasseVide, reserves.MatiereVide);

  struct TCas {
    const char* Nom;
    uint32_t Numero;
    bool Supprimable;
  };
  for (const TCas& c : {TCas{"the empty one", numeroVide, false}, TCas{"another", autre, true}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_FALSE(t.EstModifiable(c.Numero));
    EXPECT_EQ(t.EstSupprimable(c.Numero), c.Supprimable);
  }
  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    t.SetNumeroArticleVide(autre);
    transaction->Rollback();
  }
  EXPECT_EQ(t.NumeroArticleVide(), numeroVide);
  t.Vider();
  EXPECT_EQ(t.NumeroArticleVide(), 0u);
}

TEST_F(PreferencesEtPrecisions, PrecisionEntriesNeedTheirThreeReservedArticles) {
  const uint32_t lien = F.Creer("TXiRelationCoursRessource");
  TXiSaisiePrecision& t = *B->FSaisiePrecision;
  auto saisie = [&](int32_t AIndice) {
    TypeSaisiePrecision s;
    t.InitialiserArticle(s);
    s.NumeroRelationCoursRessource = lien;
    s.IndiceGroupePrecision = AIndice;
    return s;
  };
  EXPECT_THROW(t.CreerCS(saisie(0)), EExceptionReferencementInvalide);

  const TArticlesReserves reserves = EnregistrerArticlesReserves(*B.BaseXi);
  const TypeSaisiePrecision nouvelle = saisie(0);
  EXPECT_EQ(nouvelle.NumeroMatierePrecisee, reserves.MatiereVide);
  EXPECT_EQ(nouvelle.NumeroAlternancePrecisee, reserves.AlternanceVide);
  EXPECT_EQ(nouvelle.NumeroPonderationPrecisee, reserves.PonderationNeutre);
  EXPECT_EQ(nouvelle.NumeroPartitionImposee, 0u);
  EXPECT_EQ(nouvelle.FormePrecision, TypeFormePrecision::fpRessourcePrimaire);
  EXPECT_EQ(nouvelle.NomGroupePrecise.FLongueur, 0u);
  EXPECT_TRUE(nouvelle.DomainePrecise.EstVide());

  const uint32_t deux = t.CreerCS(saisie(2));
  const uint32_t zero = t.CreerCS(saisie(0));
  const uint32_t un = t.CreerCS(saisie(1));
  const uint32_t negatif = t.CreerCS(saisie(-1));
  ASSERT_NE(negatif, 0u);
  EXPECT_EQ(t.CreerCS(saisie(1)), 0u);  // one entry per link and group index
  EXPECT_EQ(t.NumerosArticlesDeRelationCoursRessourceNumero(lien), (TCardinalDynArray{negatif, zero, un, deux}));
  EXPECT_EQ(t.NumeroArticleDeRelationCoursRessourceEtIndiceGroupe(lien, -1), negatif);

  TypeSaisiePrecision avecPartition = saisie(3);
  avecPartition.NumeroPartitionImposee = F.Creer("TXiPartition");
  const uint32_t imposee = t.CreerCS(avecPartition);
  ASSERT_NE(imposee, 0u);
  EXPECT_EQ(t.NumerosArticlesDePartitionImposeeNumero(0), (TCardinalDynArray{deux, zero, un, negatif}));
  EXPECT_EQ(t.NumerosArticlesDePartitionImposeeNumero(avecPartition.NumeroPartitionImposee),
            (TCardinalDynArray{imposee}));
  EXPECT_EQ(t.NumerosArticlesDeMatierePreciseeNumero(reserves.MatiereVide).size(), 5u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
