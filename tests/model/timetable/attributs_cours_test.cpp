// What a course points to: course labels, modalities and weightings with their protected articles
// (registered by hand, as the initial-articles managers will, and followed through Vider and
// rollbacks), the value of a weighting and the weighted duration, the weightings ordered by a value
// compared within a tolerance, the council chairs and other participants, and the placement record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "model/shared/genres_semaines.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

class AttributsCours : public ::testing::Test {
 protected:
  uint32_t Libelle(const std::string& ATexte) {
    TypeLibelleCours l{};
    l.Libelle = ATexte;
    return B->FLibelleCours->CreerCS(l);
  }
  uint32_t Modalite(const std::string& ACode) {
    TypeModalite m;
    B->FModalite->InitialiserArticle(m);
    m.Code = ACode;
    return B->FModalite->CreerCS(m);
  }
  uint32_t Ponderation(double ANumerateur, double ADenominateur) {
    TypePonderation p{};
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    return B->FPonderation->CreerCS(p);
  }
  // The numbers the value index holds equal to a value.
  TCardinalDynArray DeValeur(double AValeur) {
    TypePonderation masque{};
    masque.Numerateur = AValeur;
    masque.Denominateur = 1;
    return B->FPonderation->FIndexParValeur->TrouverNumeros(masque, 0).ToArray();
  }

  TBaseEssai<TBaseXiZYV> B;
};

// What EstModifiable / EstSupprimable answer for each kind of article of a table.
struct TProtection {
  const char* cas;
  uint32_t numero;
  bool modifiable;
  bool supprimable;
};

template <class TTable>
void VerifierProtections(TTable& ATable, const std::vector<TProtection>& ACas) {
  for (const TProtection& c : ACas) {
    SCOPED_TRACE(c.cas);
    EXPECT_EQ(ATable.EstModifiable(c.numero), c.modifiable);
    EXPECT_EQ(ATable.EstSupprimable(c.numero), c.supprimable);
  }
}

TEST_F(AttributsCours, PredefinedLabelsAreFixedUntilVider) {
  const uint32_t general = Libelle("Cours général");
  const uint32_t td = Libelle("TD");
  const uint32_t mien = Libelle("Atelier");
  EXPECT_EQ(Libelle("td"), 0u);  // unique, case ignored
  B->FLibelleCours->AjouterPreExistants(general);
  B->FLibelleCours->AjouterPreExistants(td);
  B->FLibelleCours->AjouterPreExistants(td);
  VerifierProtections(*B->FLibelleCours, {{"general", general, false, false},
                                          {"td", td, false, false},
                                          {"user", mien, true, true},
                                          {"missing", 99, true, true}});
  EXPECT_EQ(B->FLibelleCours->NumeroArticleDeLibelle(TypeChaineCourte20("cours GÉNÉRAL")), general);

  // A label registered in a rolled-back transaction is not predefined any more.
  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    B->FLibelleCours->AjouterPreExistants(mien);
    EXPECT_FALSE(B->FLibelleCours->EstSupprimable(mien));
    transaction->Rollback();
  }
  EXPECT_TRUE(B->FLibelleCours->EstSupprimable(mien));
  EXPECT_FALSE(B->FLibelleCours->EstSupprimable(td));

  B->FLibelleCours->Vider();
  EXPECT_TRUE(B->FLibelleCours->FArticlesPreExistants.Count() == 0);
  EXPECT_TRUE(B->FLibelleCours->EstSupprimable(general));
}

TEST_F(AttributsCours, TheEmptyAndTheGeneralCourseModalitiesAreFixed) {
  TypeModalite defaut;
  defaut.NumeroModaliteGEP = 7;
  defaut.Code = "X";
  B->FModalite->InitialiserArticle(defaut);
  EXPECT_EQ(defaut.NumeroModaliteGEP, 0u);
  EXPECT_EQ(std::string(defaut.Code), "");

  const uint32_t vide = Modalite("");
  const uint32_t cg = Modalite("CG");
  const uint32_t option = Modalite("OP");
  B->FModalite->SetNumeroArticleVide(vide);
  B->FModalite->SetNumeroCG(cg);
  VerifierProtections(*B->FModalite, {{"empty", vide, false, false},
                                      {"general course", cg, false, false},
                                      {"other", option, true, true},
                                      {"missing", 99, true, true}});
  EXPECT_EQ(B->FModalite->GetNumeroParCode(TypeChaineCourte2("cg")), cg);
  EXPECT_EQ(B->FModalite->GetNumeroParCode(TypeChaineCourte2("ZZ")), 0u);

  // The general-course number follows a rollback (it is the table's own state).
  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    B->FModalite->SetNumeroCG(option);
    B->FModalite->SetNumeroArticleVide(0);
    EXPECT_EQ(B->FModalite->NumeroCG(), option);
    transaction->Rollback();
  }
  EXPECT_EQ(B->FModalite->NumeroCG(), cg);
  EXPECT_EQ(B->FModalite->NumeroArticleVide(), vide);

  B->FModalite->Vider();
  EXPECT_EQ(B->FModalite->NumeroCG(), 0u);
  EXPECT_EQ(B->FModalite->NumeroArticleVide(), 0u);
}

TEST_F(AttributsCours, TheModalitiesOfANationalModality) {
  TypeModaliteGEP national{};
  national.Code = "S";
  const uint32_t s = B->FModaliteGEP->CreerCS(national);
  TypeModalite m;
  B->FModalite->InitialiserArticle(m);
  m.NumeroModaliteGEP = s;
  m.Code = "B";
  const uint32_t b = B->FModalite->CreerCS(m);
  m.Code = "A";
  const uint32_t a = B->FModalite->CreerCS(m);
  Modalite("C");
  EXPECT_EQ(B->FModalite->NumerosArticlesDeModaliteGEPNumero(s), (TCardinalDynArray{b, a}));
}

TEST_F(AttributsCours, TheValueOfAWeighting) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Cas {
    double numerateur, denominateur, valeur;
  };
  for (const Cas& c : {Cas{3, 2, 1.5}, Cas{5, 0, 0}, Cas{0, 0, 0}, Cas{nan, 1, 0}, Cas{1, 4, 0.25}, Cas{-3, 2, -1.5}}) {
    SCOPED_TRACE(std::to_string(c.numerateur) + "/" + std::to_string(c.denominateur));
    TypePonderation p{};
    p.Numerateur = c.numerateur;
    p.Denominateur = c.denominateur;
    EXPECT_EQ(TXiPonderation::Valeur(p), c.valeur);
  }
  const uint32_t troisDemis = Ponderation(3, 2);
  EXPECT_EQ(B->FPonderation->Valeur(troisDemis), 1.5);
  EXPECT_EQ(B->FPonderation->Valeur(troisDemis + 1), 1.0);  // missing
  EXPECT_EQ(B->FPonderation->Valeur(0u), 1.0);

  const TypeDuree deuxHeures = TypeDuree::CreerDepuisEntier(2, TypeDuree::UnitesHeures);
  EXPECT_EQ(B->FPonderation->DureePonderee(deuxHeures, troisDemis).EnEntier(TypeDuree::UnitesHeures), 3);
  EXPECT_EQ(B->FPonderation->DureePonderee(deuxHeures, troisDemis + 1).EnEntier(TypeDuree::UnitesHeures), 2);
  EXPECT_EQ(B->FPonderation->DureePonderee(deuxHeures, Ponderation(5, 0)).EnEntier(TypeDuree::UnitesHeures), 0);
}

// 1/2 and 2/4 are two weightings (the pair is the key) of one value: the value index holds both as
// equal, and so does it hold values closer than the tolerance.
TEST_F(AttributsCours, WeightingsOfEqualValueAreDistinctPairs) {
  const uint32_t demi = Ponderation(1, 2);
  const uint32_t deuxQuarts = Ponderation(2, 4);
  ASSERT_NE(deuxQuarts, 0u);
  EXPECT_EQ(Ponderation(1, 2), 0u);
  EXPECT_EQ(B->FPonderation->NumeroArticleDeNumerateurEtDenominateur(2, 4), deuxQuarts);
  EXPECT_EQ(DeValeur(0.5), (TCardinalDynArray{demi, deuxQuarts}));

  // Straddling the tolerance (1e-12 at this scale): half of it is equal, twice of it is not (the pairs
  // differ by their denominators).
  const uint32_t un = Ponderation(1, 1);
  const uint32_t presque = Ponderation(2 * (1 + 0.5e-12), 2);
  const uint32_t au_dela = Ponderation(3 * (1 + 2e-12), 3);
  EXPECT_EQ(DeValeur(1), (TCardinalDynArray{un, presque}));
  EXPECT_EQ(DeValeur(1 + 2e-12), (TCardinalDynArray{au_dela}));
  // The pair index compares reals within the same tolerance.
  EXPECT_EQ(Ponderation(1 + 0.5e-12, 1), 0u);
  EXPECT_NE(Ponderation(1 + 2e-12, 1), 0u);
}

// Values chained within the tolerance (each equal to its neighbour, not to the one after) are no
// consistent order: placed many at once, modified and deleted, the value index still holds each live
// weighting exactly once.
TEST_F(AttributsCours, AChainOfValuesWithinTheToleranceKeepsTheValueIndexWhole) {
  std::vector<uint32_t> numeros;
  for (int i = 0; i < 300; ++i) {
    // Values 1 + k x 0.6e-12 in a scrambled order of k; the pairs differ by their denominators.
    const double valeur = 1 + (i * 7919 % 300) * 0.6e-12, denominateur = 1 + i;
    numeros.push_back(Ponderation(valeur * denominateur, denominateur));
    ASSERT_NE(numeros.back(), 0u) << i;
  }
  auto verifier = [&] {
    std::vector<uint32_t> tenus;
    TypeIter<TypePonderation> iter = B->FPonderation->FIndexParValeur->FromStart();
    while (iter.Suivant()) tenus.push_back(iter.Numero());
    std::vector<uint32_t> vivants = B->FPonderation->NumerosArticles();
    std::sort(tenus.begin(), tenus.end());
    std::sort(vivants.begin(), vivants.end());
    EXPECT_EQ(tenus, vivants);
  };
  verifier();
  for (size_t i = 0; i < numeros.size(); i += 3) {
    TypePonderation p = B->FPonderation->Get(numeros[i]);
    p.Denominateur += 0.3e-12;
    B->FPonderation->ModifierCS(numeros[i], p);
  }
  for (size_t i = 1; i < numeros.size(); i += 5) B->FPonderation->DetruireCS(numeros[i]);
  verifier();
}

TEST_F(AttributsCours, TheNeutralWeightingIsFixedThePredefinedOnesOnlyKept) {
  const uint32_t neutre = Ponderation(1, 1);
  const uint32_t predefinie = Ponderation(3, 2);
  const uint32_t mienne = Ponderation(5, 4);
  B->FPonderation->SetNumeroPonderationNeutre(neutre);
  B->FPonderation->AjouterPreExistants(neutre);
  B->FPonderation->AjouterPreExistants(predefinie);
  const std::vector<TProtection> cas = {{"neutral", neutre, false, false},
                                        {"predefined", predefinie, true, false},
                                        {"user", mienne, true, true},
                                        {"missing", 99, true, true}};
  VerifierProtections(*B->FPonderation, cas);

  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    B->FPonderation->SetNumeroPonderationNeutre(mienne);
    B->FPonderation->AjouterPreExistants(mienne);
    transaction->Rollback();
  }
  VerifierProtections(*B->FPonderation, cas);

  B->FPonderation->Vider();
  EXPECT_EQ(B->FPonderation->NumeroPonderationNeutre(), 0u);
  EXPECT_FALSE(B->FPonderation->EstPreExistant(predefinie));
}

TEST_F(AttributsCours, ChairsAndOtherParticipants) {
  TypePresidentConseil president;
  president.NumeroCivilite = 4;
  president.NumeroCoordonnees = 5;
  B->FPresidentConseil->InitialiserArticle(president);
  EXPECT_EQ(president.NumeroCivilite, 0u);
  EXPECT_EQ(president.NumeroCoordonnees, 0u);
  president.Nom = "Durand";
  president.Prenom = "Anne";
  const uint32_t chef = B->FPresidentConseil->CreerCS(president);
  ASSERT_NE(chef, 0u);
  president.Nom = "DURAND";
  EXPECT_EQ(B->FPresidentConseil->CreerCS(president), 0u);

  // A chair and an other participant may share a name.
  TypeAutreParticipantConseil autre;
  B->FAutreParticipantConseil->InitialiserArticle(autre);
  autre.Nom = "Durand";
  autre.Prenom = "Anne";
  autre.Fonction = "Infirmière";
  EXPECT_NE(B->FAutreParticipantConseil->CreerCS(autre), 0u);
  EXPECT_EQ(B->FPresidentConseil->NumeroArticleDeNomEtPrenom("durand", "ANNE"), chef);
}

TEST(PlaceEtDuree, InitialiserGivesEveryWeekKindCreateSetsEveryByte) {
  TypePlaceEtDuree valeur = TypePlaceEtDuree::Create(3, 4, TypeGenrePeriode::SemaineQ, TypeDomaine::DomainePlein());
  TypePlaceEtDuree::Initialiser(valeur);
  EXPECT_EQ(valeur.Place, 0u);
  EXPECT_EQ(valeur.Duree, 0u);
  EXPECT_EQ(valeur.Periode, TypeGenrePeriode::SemaineAB);
  EXPECT_TRUE(valeur.Domaine.EstVide());

  // Made over storage full of other bytes: the padding is zero too.
  TypeDomaine semaines;
  semaines.InclureIntervalle(3, 5);
  alignas(TypePlaceEtDuree) unsigned char stockage[sizeof(TypePlaceEtDuree)];
  std::memset(stockage, 0xAA, sizeof stockage);
  auto* cree = new (stockage) TypePlaceEtDuree(TypePlaceEtDuree::Create(30, 2, TypeGenrePeriode::SemaineB, semaines));
  unsigned char attendu[sizeof(TypePlaceEtDuree)] = {};
  const uint32_t place = 30, duree = 2;
  std::memcpy(attendu + offsetof(TypePlaceEtDuree, Place), &place, 4);
  std::memcpy(attendu + offsetof(TypePlaceEtDuree, Duree), &duree, 4);
  attendu[offsetof(TypePlaceEtDuree, Periode)] = static_cast<unsigned char>(TypeGenrePeriode::SemaineB);
  std::memcpy(attendu + offsetof(TypePlaceEtDuree, Domaine), &semaines, sizeof semaines);
  EXPECT_EQ(std::memcmp(stockage, attendu, sizeof attendu), 0);
  EXPECT_EQ(cree->Place, 30u);
}

TEST(ConversionsCours, TheLockOfAState) {
  EXPECT_EQ(VerrouDEtatCours(TypeEtatCours::Impose), TypeVerrou::VerrouilleMemePlace);
  for (TypeEtatCours etat : {TypeEtatCours::EnEchec, TypeEtatCours::Pose, TypeEtatCours::APoser})
    EXPECT_EQ(VerrouDEtatCours(etat), TypeVerrou::NonVerrouille);
  NeRienFaire();
}

TEST(ConversionsCours, TheStoredDistributionModeOfAGeneratedOne) {
  using R = TypeModeRepartitionCours;
  using M = TypeModeRepartition;
  const std::pair<R, M> cas[] = {{R::rModeRepartitionQuelconque, M::Personnalise},
                                 {R::rModeRepartitionStd, M::Simple},
                                 {R::rModeRepartitionQuinzaines, M::SimpleQ},
                                 {R::rModeRepartitionAlternance, M::Alterne},
                                 {R::rModeRepartitionAlternanceQuinzaines, M::AlterneQ},
                                 {static_cast<R>(5), M::Aucun},
                                 {static_cast<R>(255), M::Aucun}};
  for (const auto& [mode, stocke] : cas) EXPECT_EQ(ModeRepartitionDeModeRepartitionCours(mode), stocke);
  EXPECT_EQ(static_cast<int>(M::SimpleQ), 3);
  EXPECT_EQ(static_cast<int>(M::Alterne), 2);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
