// The establishment tables' own rules: RNE numbers (any number of establishments without one), uses,
// names, the establishment of the lowest rank, the kinds of establishment and the empty kind.
#include <gtest/gtest.h>

#include <string>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_provenance.h"

namespace nv::test {
namespace NV_FICHIER {

// Creates establishments, their base records and their kinds in an empty base, then compares what
// the tables' look-ups answer with the numbers creation gave back. Etablissement and DeRang start
// from the table's defaults and return the number from CreerCS, 0 when the table refuses the
// record. gtest builds a new fixture for each test, so B starts empty each time and a test sees
// only its own records.
class Etablissements : public ::testing::Test {
 protected:
  // The defaults go in before the three arguments, so the arguments have the last word. A refused
  // creation answers 0 without failing the test, so callers must check the number themselves.
  uint32_t Etablissement(const std::string& ANom, const std::string& ARne,
                         TypeUtilisationsEtablissement AUtilisation = {}) {
    TypeEtablissement e;
    B->FEtablissement->InitialiserArticle(e);
    e.Nom = ANom;
    e.NumeroRNE = ARne;
    e.Utilisation = AUtilisation;
    return B->FEtablissement->CreerCS(e);
  }
  // The establishment is created first because the base record stores its number. These
  // establishments share one name and have no RNE number, so only the rank can make the second
  // creation answer 0; nothing here then removes the establishment already made.
  uint32_t DeRang(TypeRangEtablissement ARang) {
    TypeEtablissementBase eb;
    B->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = ARang;
    eb.NumeroEtablissement = Etablissement("Établissement", "");
    return B->FEtablissementBase->CreerCS(eb);
  }

  TBaseDrvEssai B;
};

TEST_F(Etablissements, EstablishmentsWithoutRneCoexistAndRneNumbersAreUnique) {
  const uint32_t sans1 = Etablissement("Collège Jean Moulin", "");
  const uint32_t sans2 = Etablissement("Lycée Victor Hugo", "");
  ASSERT_NE(sans1, 0u);
  ASSERT_NE(sans2, 0u);
  const uint32_t avec = Etablissement("Collège Pasteur", "0750001A");
  EXPECT_EQ(Etablissement("Autre collège", "0750001a"), 0u);  // the index ignores case
  EXPECT_EQ(B->FEtablissement->NumeroArticleDeRNENumero("0750001A"), avec);
  EXPECT_EQ(B->FEtablissement->NumeroArticleDeRNENumero(""), 0u);  // never searched
  EXPECT_EQ(B->FEtablissement->NumeroArticleDeRNENumero("0750002B"), 0u);
  // Three establishments exist by now, but only the one with a number is counted: an empty RNE
  // number stays out of the index, which is what lets several establishments have none.
  EXPECT_EQ(B->FEtablissement->FIndexParNumeroRNE->NombreArticlesIndex(), 1u);
  // Giving an RNE number to an establishment that had none puts it in the index.
  TypeEtablissement e = B->FEtablissement->Get(sans1);
  // e is a local copy, so the new number reaches the table and its index only through ModifierCS.
  e.NumeroRNE = "0750003C";
  B->FEtablissement->ModifierCS(sans1, e);
  EXPECT_EQ(B->FEtablissement->NumeroArticleDeRNENumero("0750003c"), sans1);
}

TEST_F(Etablissements, UsesAndNames) {
  using U = TypeUtilisationEtablissement;
  // Two uses in one record: it must still be listed under UE_Accueil beside an establishment that
  // has that use alone.
  const uint32_t eleveAccueil = Etablissement("Collège", "", {U::UE_Eleve, U::UE_Accueil});
  const uint32_t vsprof = Etablissement("Lycée", "", {U::UE_VSprof});
  const uint32_t accueil = Etablissement("COLLÈGE", "", {U::UE_Accueil});
  EXPECT_EQ(B->FEtablissement->NumerosArticlesDUtilisation(U::UE_Accueil), (TCardinalDynArray{eleveAccueil, accueil}));
  EXPECT_EQ(B->FEtablissement->NumerosArticlesDUtilisation(U::UE_VSprof), (TCardinalDynArray{vsprof}));
  // Names may repeat, so the look-up answers a list. Case is ignored for accented letters too, and
  // the whole name must match: "Lycée" is not found for "Lycée Pasteur".
  EXPECT_EQ(B->FEtablissement->NumerosArticlesDeNom("collège"), (TCardinalDynArray{eleveAccueil, accueil}));
  EXPECT_TRUE(B->FEtablissement->NumerosArticlesDeNom("Lycée Pasteur").empty());
}

TEST_F(Etablissements, TheEstablishmentOfTheLowestRankCannotBeDeleted) {
  using R = TypeRangEtablissement;
  EXPECT_EQ(B->FEtablissementBase->NumeroPrincipal(), 0u);
  TypeEtablissementBase defaut;
  // Values left over in the record before InitialiserArticle show that it resets the fields rather
  // than filling in only the empty ones.
  defaut.Sensible = true;
  defaut.NumeroRNESconet = "reste";
  B->FEtablissementBase->InitialiserArticle(defaut);
  EXPECT_EQ(defaut.Rang, R::Et_Principal);
  EXPECT_FALSE(defaut.Sensible);
  EXPECT_EQ(defaut.OrigineConstruction, TypeOrigineConstruction::OC_NouvelleBase);
  EXPECT_TRUE(defaut.NumeroRNESconet.empty());

  // Only a secondary establishment: it is the first and cannot be deleted.
  const uint32_t secondaire = DeRang(R::Et_Secondaire);
  EXPECT_EQ(B->FEtablissementBase->NumeroPrincipal(), secondaire);
  EXPECT_FALSE(B->FEtablissementBase->EstSupprimable(secondaire));
  EXPECT_TRUE(B->FEtablissementBase->EstModifiable(secondaire));
  // A main one comes first; the secondary one may then go.
  const uint32_t principal = DeRang(R::Et_Principal);
  // The main establishment was created second, so the choice follows the rank and not the order of
  // creation. EstSupprimable follows the same choice, which is why its answer for the secondary
  // one changes here.
  EXPECT_EQ(B->FEtablissementBase->NumeroPrincipal(), principal);
  EXPECT_FALSE(B->FEtablissementBase->EstSupprimable(principal));
  EXPECT_TRUE(B->FEtablissementBase->EstSupprimable(secondaire));
  EXPECT_EQ(B->FEtablissementBase->NumeroArticleDeRangEtablissement(R::Et_Secondaire), secondaire);
  EXPECT_EQ(B->FEtablissementBase->NumeroArticleDeRangEtablissement(R::Et_Transitoire), 0u);
  EXPECT_EQ(DeRang(R::Et_Principal), 0u);  // one per rank
  const uint32_t etablissement = B->FEtablissementBase->Get(principal).NumeroEtablissement;
  EXPECT_EQ(B->FEtablissementBase->NumerosArticlesDEtablissementNumero(etablissement), (TCardinalDynArray{principal}));
  // The base record of the main rank still refers to this establishment, so deleting it throws
  // instead of leaving a number that leads nowhere.
  EXPECT_THROW(B->FEtablissement->DetruireCS(etablissement), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Etablissements, KindsOfEstablishmentAndTheEmptyKind) {
  using O = TypeOrigineCreationGenreEtablissement;
  // Each call also checks that a new kind belongs to the user until another origin is set.
  auto genre = [this](const char* ALibelle, O AOrigine) {
    TypeGenreEtablissement g;
    B->FGenreEtablissement->InitialiserArticle(g);
    EXPECT_EQ(g.OrigineCreation, O::OCGE_Utilisateur);
    g.Libelle = ALibelle;
    g.OrigineCreation = AOrigine;
    return B->FGenreEtablissement->CreerCS(g);
  };
  // Creating a kind of this origin does not record it as the empty kind: NumeroArticleVide still
  // answers 0 below, until SetNumeroArticleVide is called.
  const uint32_t vide = genre("", O::OCGE_Vide);
  const uint32_t college = genre("Collège", O::OCGE_Pre_College);
  const uint32_t utilisateur = genre("Lycée agricole", O::OCGE_Utilisateur);
  genre("Lycée maritime", O::OCGE_Utilisateur);
  EXPECT_TRUE(B->FGenreEtablissement->EstPreExistant(vide));
  EXPECT_TRUE(B->FGenreEtablissement->EstPreExistant(college));
  EXPECT_FALSE(B->FGenreEtablissement->EstPreExistant(utilisateur));
  EXPECT_EQ(B->FGenreEtablissement->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCGE_Vide), vide);
  EXPECT_EQ(B->FGenreEtablissement->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCGE_Pre_Lycee), 0u);
  // Two user kinds exist, yet their origin finds neither: this look-up answers for predefined
  // origins only.
  EXPECT_EQ(B->FGenreEtablissement->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCGE_Utilisateur), 0u);
  EXPECT_EQ(B->FGenreEtablissement->NumeroArticleDeLibelle("COLLÈGE"), college);

  // The empty kind's number: recorded, given back by a rollback, reset by Vider.
  EXPECT_EQ(B->FGenreEtablissement->NumeroArticleVide(), 0u);
  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    B->FGenreEtablissement->SetNumeroArticleVide(vide);
    transaction->Rollback();
  }
  EXPECT_EQ(B->FGenreEtablissement->NumeroArticleVide(), 0u);
  // Set outside a transaction this time, so it is the value that the rollback of Vider must bring
  // back.
  B->FGenreEtablissement->SetNumeroArticleVide(vide);
  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    // Vider resets the number at once, inside the transaction, and the rollback restores it. The
    // same call after the block has no rollback, so there the reset stays.
    B->FGenreEtablissement->Vider();
    EXPECT_EQ(B->FGenreEtablissement->NumeroArticleVide(), 0u);
    transaction->Rollback();
  }
  EXPECT_EQ(B->FGenreEtablissement->NumeroArticleVide(), vide);
  B->FGenreEtablissement->Vider();
  EXPECT_EQ(B->FGenreEtablissement->NumeroArticleVide(), 0u);
}

TEST_F(Etablissements, ListsByReferenceAndPupilOrigins) {
  TypeCoordonnees c;
  B->FCoordonnees->InitialiserArticle(c);
  const uint32_t adresse = B->FCoordonnees->CreerCS(c);
  TypeEtablissement e;
  B->FEtablissement->InitialiserArticle(e);
  e.NumeroCoordonnees = adresse;
  const uint32_t a = B->FEtablissement->CreerCS(e);
  // The same record serves for three creations. The middle one has no address and must be missing
  // from the list for adresse, which keeps the other two in order of creation.
  e.NumeroCoordonnees = 0;
  B->FEtablissement->CreerCS(e);
  e.NumeroCoordonnees = adresse;
  const uint32_t b = B->FEtablissement->CreerCS(e);
  EXPECT_EQ(B->FEtablissement->NumerosArticlesDeCoordonneesNumero(adresse), (TCardinalDynArray{a, b}));
  EXPECT_TRUE(B->FEtablissement->NumerosArticlesDeZoneNumero(1).empty());

  const uint32_t provenance = B->FProvenance->CreerCS(TypeProvenance{0, "Même établissement", "MEME", "1"});
  EXPECT_EQ(B->FProvenance->NumeroArticleDeLibelleLong("même ÉTABLISSEMENT"), provenance);
  EXPECT_EQ(B->FProvenance->NumeroArticleDeLibelleLong("Autre établissement"), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
