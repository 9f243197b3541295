// The web-publication services as a client calls them (through a calling-side proxy looped back to the
// list built from the registration table): their rows, a meal deleted with its links and the foods
// kept, a refused link that keeps everything, answers refused for a missing list, texts cut to their
// field, and the array algorithm over its three options (empty, all good, second missing, duplicate,
// only duplicates).
#include "services/shared/services_internet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_internet.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

// The helpers call the service directly, while the tests act through a client. A service answers
// with an empty result on success and gives the new number back through its last parameter, so
// EXPECT_FALSE on the result is the success check.
class ServicesInternet : public ::testing::Test {
 protected:
  uint32_t Aliment(const std::string& ANom) {
    uint32_t n = 0;
    EXPECT_FALSE(S.Service<IServiceInternetAliment>()->Creer(ANom, TypeGenrePlat::PlatPrincipal, n));
    return n;
  }
  uint32_t Repas(double ADate) {
    uint32_t n = 0;
    EXPECT_FALSE(S.Service<IServiceInternetRepas>()->Creer(ADate, "Repas", true, n));
    return n;
  }
  uint32_t Lien(uint32_t AAliment, uint32_t ARepas) {
    uint32_t n = 0;
    EXPECT_FALSE(S.Service<IServiceInternetRelationRepasAliment>()->AjouterRelationAlimentAuRepas(AAliment, ARepas, n));
    return n;
  }
  // The comparisons against this vector are sensitive to order: the tests write the expected
  // numbers in the order the records were created.
  std::vector<uint32_t> Vivants(TXi* ATable) { return ATable->NumerosArticles(); }

  // googletest builds a new fixture for each test, so records created by one test are not seen by
  // the next.
  TServicesPartagesStockes S;
};

TEST_F(ServicesInternet, EachServiceIsTheRealClassInItsRowWithTheSharedMask) {
  struct Cas {
    const char* classe;
    TGUID guid;
  };
  // Each case pairs a class name with an interface GUID. The row is found by the name and the
  // proxy by the GUID, so a row registered under the wrong identifier fails here.
  for (const Cas& c : {Cas{"TServiceInternetAliment", IServiceInternetAliment::IID},
                       Cas{"TServiceInternetRepas", IServiceInternetRepas::IID},
                       Cas{"TServiceInternetRelationRepasAliment", IServiceInternetRelationRepasAliment::IID},
                       Cas{"TServiceInternetEvenement", IServiceInternetEvenement::IID},
                       Cas{"TServiceInternetEnumere", IServiceInternetEnumere::IID},
                       Cas{"TServiceInternetListeReponse", IServiceInternetListeReponse::IID}}) {
    SCOPED_TRACE(c.classe);
    const TLigneServiceLocal* ligne = LigneServiceLocal(c.classe);
    // The row is dereferenced just below, hence ASSERT. It leaves the whole test, so the remaining
    // cases are not run after such a failure.
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->Premier.Guid, c.guid);
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(c.guid);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 10u);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(c.guid, impl);
    // A null cast is the expected outcome: the object behind the proxy must not be a
    // TServiceLocalFactice. The next check then asks that object for the interface itself.
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    EXPECT_NE(QueryInterfaceParGuid(impl.get(), c.guid), nullptr);
  }
}

TEST_F(ServicesInternet, AMealIsDeletedWithItsLinksAndTheFoodsStay) {
  const uint32_t pain = Aliment("Pain"), soupe = Aliment("Soupe"), pomme = Aliment("Pomme");
  const uint32_t lundi = Repas(46000.5), mardi = Repas(46001.5);
  // Pain is linked to both meals. This link must survive the deletion of lundi, which shows that
  // links are chosen by their meal and not by their food.
  const uint32_t autre = Lien(pain, mardi);
  for (uint32_t a : {pain, soupe, pomme}) Lien(a, lundi);
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceInternetRepas> client = S.Client<IServiceInternetRepas>(invocateur);

  // Four links exist at this point, three of them for lundi. One must be left afterwards, with
  // mardi as the only meal.
  EXPECT_FALSE(client->Supprimer(lundi));
  EXPECT_EQ(Vivants(S.B->FInternetRepas), std::vector<uint32_t>{mardi});
  EXPECT_EQ(Vivants(S.B->FInternetRelationRepasAliment), std::vector<uint32_t>{autre});
  EXPECT_EQ(Vivants(S.B->FInternetAliment), (std::vector<uint32_t>{pain, soupe, pomme}));

  // A food is taken out of every meal.
  IPtr<IServiceInternetAliment> aliments = S.Client<IServiceInternetAliment>(invocateur);
  // The only link left is the one between pain and mardi, so deleting pain must empty the link
  // table while the two other foods stay.
  EXPECT_FALSE(aliments->Supprimer(pain));
  EXPECT_TRUE(Vivants(S.B->FInternetRelationRepasAliment).empty());
  EXPECT_EQ(Vivants(S.B->FInternetAliment), (std::vector<uint32_t>{soupe, pomme}));
}

// The links' service of this test deletes the first link asked, then refuses.
class TLiensRefuses : public TServiceInternetRelationRepasAliment {
 public:
  using TServiceInternetRelationRepasAliment::TServiceInternetRelationRepasAliment;
  // One link is really deleted before the refusal, so the caller is interrupted with the table
  // already changed. A refusal thrown straight away would leave nothing to restore. The list must
  // not be empty, since front() is taken from it.
  IPtr<IResultat> SupprimerTableauRelationAlimentDuRepas(const TCardinalDynArray& ALiens, O AOption) override {
    // The qualified name calls the base implementation; an unqualified call would come back into
    // this override without end.
    TServiceInternetRelationRepasAliment::SupprimerTableauRelationAlimentDuRepas({ALiens.front()}, AOption);
    throw EResultat(IPtr<IResultat>(Creer<TResultatBaseSuppressionImpossible>()));
  }
};

TEST_F(ServicesInternet, ARefusedLinkKeepsTheMealAndEveryLink) {
  const uint32_t pain = Aliment("Pain"), soupe = Aliment("Soupe");
  const uint32_t lundi = Repas(46000.5);
  // A braced list is evaluated from left to right, so the link of pain is created first and the
  // vector follows the order of creation.
  const std::vector<uint32_t> liens{Lien(pain, lundi), Lien(soupe, lundi)};
  // This has to come before the deletion so that the call reaches the override. The returned
  // pointer is dropped, so the test counts on the list given here to hold the object.
  Creer<TLiensRefuses>(S.Liste.get(), nullptr, S.B);  // replaces the proxy

  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceInternetRepas> client = S.Client<IServiceInternetRepas>(invocateur);
  EXPECT_THROW(client->Supprimer(lundi), EResultat);
  EXPECT_EQ(Vivants(S.B->FInternetRepas), std::vector<uint32_t>{lundi});
  // Both links must be there with their original numbers, including the one the override had
  // deleted before throwing. The deletion as a whole is therefore undone, not merely stopped.
  EXPECT_EQ(Vivants(S.B->FInternetRelationRepasAliment), liens);
}

TEST_F(ServicesInternet, AnAnswerForAMissingListIsRefusedBeforeAnythingIsCreated) {
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceInternetListeReponse> client = S.Client<IServiceInternetListeReponse>(invocateur);
  uint32_t cree = 77;
  // No list has been created yet, so the number 5 names none.
  EXPECT_THROW(client->Creer(5, 1, "Oui", cree), EExceptionArticleInexistant);
  EXPECT_TRUE(Vivants(S.B->FInternetListeReponse).empty());

  // A list deleted takes its answers with it.
  uint32_t liste = 0, oui = 0, non = 0;
  ASSERT_FALSE(S.Service<IServiceInternetEnumere>()->Creer("Choix", false, liste));
  EXPECT_FALSE(client->Creer(liste, 1, "Oui", oui));
  EXPECT_FALSE(client->Creer(liste, 2, "Non", non));
  // Only one list was created, so liste + 1 names none. The answer must stay attached to its first
  // list: had it moved, deleting that list would leave it behind and the table would not be empty
  // below.
  EXPECT_THROW(client->ModifierInternetNumeroEnumere(oui, liste + 1), EExceptionArticleInexistant);
  EXPECT_FALSE(S.Service<IServiceInternetEnumere>()->Supprimer(liste));
  EXPECT_TRUE(Vivants(S.B->FInternetListeReponse).empty());
  EXPECT_TRUE(Vivants(S.B->FInternetEnumere).empty());
}

TEST_F(ServicesInternet, TextsAreCutToTheirFieldAndCreationGivesTheStoredRecordBack) {
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceInternetAliment> aliments = S.Client<IServiceInternetAliment>(invocateur);
  const std::string long120(120, 'a');
  uint32_t aliment = 0;
  EXPECT_FALSE(aliments->Creer(long120, TypeGenrePlat::Dessert, aliment));
  EXPECT_EQ(std::string(S.B->FInternetAliment->Get(aliment).Nom), std::string(100, 'a'));
  // 101 characters is the shortest text that has to be cut for a field of 100, so this checks the
  // exact limit on modification, where the creation above used 120.
  EXPECT_FALSE(aliments->ModifierNom(aliment, std::string(101, 'b')));
  EXPECT_EQ(std::string(S.B->FInternetAliment->Get(aliment).Nom), std::string(100, 'b'));

  uint32_t liste = 0, reponse = 0;
  ASSERT_FALSE(S.Service<IServiceInternetEnumere>()->Creer("Choix", true, liste));
  ASSERT_FALSE(S.Service<IServiceInternetListeReponse>()->Creer(liste, 1, std::string(40, 'r'), reponse));
  EXPECT_EQ(std::string(S.B->FInternetListeReponse->Get(reponse).Texte), std::string(30, 'r'));

  // The model starts zeroed, so a non-zero Ident after the call can only have been written by the
  // creation. As the call goes through a client, it also shows that the stored record travels back
  // to the caller.
  TypeInternetRepas modele{};
  modele.Date = 46002.5;
  modele.Nom = "Gala";
  uint32_t repas = 0;
  EXPECT_FALSE(S.Client<IServiceInternetRepas>(invocateur)->CreerSurModele(modele, repas));
  EXPECT_NE(repas, 0u);
  EXPECT_NE(modele.Ident, 0u);
  EXPECT_EQ(modele.Ident, S.B->FInternetRepas->Get(repas).Ident);

  // A link naming no live meal is refused and nothing is created.
  TypeInternetRelationRepasAliment lien{};
  lien.NumeroInternetAliment = aliment;
  // The food is valid and only the meal number is wrong, so the refusal can come only from the
  // meal.
  lien.NumeroInternetRepas = repas + 9;
  uint32_t cree = 0;
  EXPECT_THROW(S.Service<IServiceInternetRelationRepasAliment>()->CreerSurModele(lien, cree),
               EExceptionReferencementInvalide);
  EXPECT_TRUE(Vivants(S.B->FInternetRelationRepasAliment).empty());
}

// The array algorithm over the links of a meal: elements, options, what the caller gets and what is
// left in the table. The partial results come back through the wire, their numbers read back from the
// idents; a missing food cannot travel (its number has no ident: the client's call is refused before
// it leaves, and nothing is created), so its cases call the service directly.
TEST_F(ServicesInternet, TheArrayAlgorithmFollowsItsOption) {
  // How the call ended: an empty pointer returned, a result returned, an EResultat thrown, or an
  // EResultatAnnulation thrown.
  enum class Fin { Nil, Resultat, Exception, Annulation };
  struct Cas {
    const char* nom;
    std::vector<int> elements;  // index of a food, -1 for a missing one
    O option;
    Fin fin;
    int succes;
    // Both lists use the same indexes as elements and are turned into food numbers before the
    // comparison.
    std::vector<int> echecs, annulations;
    // The total left in the table after the call, counting a link made beforehand.
    size_t liens;
    bool dejaLie = false;  // the first food is linked to the meal beforehand
  };
  // With {0, -1, 1}, OOT_AnnulerSiErreur stops at the missing food: one success, and that first
  // link stays in the table despite the exception. The two other options go on to the third
  // element and leave two links.
  const std::vector<Cas> cas = {
      {"empty", {}, O::OOT_AnnulerSiErreur, Fin::Nil, 0, {}, {}, 0},
      {"empty", {}, O::OOT_ContinuerSiErreur, Fin::Nil, 0, {}, {}, 0},
      {"empty", {}, O::OOT_ContinuerSiErreurRetourSucces, Fin::Resultat, 0, {}, {}, 0},
      {"all good", {0, 1}, O::OOT_AnnulerSiErreur, Fin::Nil, 0, {}, {}, 2},
      {"all good", {0, 1}, O::OOT_ContinuerSiErreur, Fin::Nil, 0, {}, {}, 2},
      {"all good", {0, 1}, O::OOT_ContinuerSiErreurRetourSucces, Fin::Resultat, 2, {}, {}, 2},
      {"second missing", {0, -1, 1}, O::OOT_AnnulerSiErreur, Fin::Exception, 1, {-1}, {}, 1},
      {"second missing", {0, -1, 1}, O::OOT_ContinuerSiErreur, Fin::Resultat, 2, {-1}, {}, 2},
      {"second missing", {0, -1, 1}, O::OOT_ContinuerSiErreurRetourSucces, Fin::Resultat, 2, {-1}, {}, 2},
      // A duplicate refused by the unique index is both a failure and a cancellation.
      {"duplicate", {0, 0}, O::OOT_AnnulerSiErreur, Fin::Exception, 1, {0}, {0}, 1},
      {"duplicate", {0, 0}, O::OOT_ContinuerSiErreur, Fin::Resultat, 1, {0}, {0}, 1},
      {"duplicate", {0, 0}, O::OOT_ContinuerSiErreurRetourSucces, Fin::Resultat, 1, {0}, {0}, 1},
      // Nothing went through and every failure was cancelled: an annulation.
      {"only duplicates", {0}, O::OOT_AnnulerSiErreur, Fin::Annulation, 0, {0}, {0}, 1, true},
      {"only duplicates", {0}, O::OOT_ContinuerSiErreur, Fin::Resultat, 0, {0}, {0}, 1, true},
      {"only duplicates", {0}, O::OOT_ContinuerSiErreurRetourSucces, Fin::Resultat, 0, {0}, {0}, 1, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " option " + std::to_string(static_cast<int>(c.option)));
    // Each case gets its own services, apart from the fixture's S, so the link counts start from
    // zero.
    TServicesPartagesStockes s;
    uint32_t a0 = 0, a1 = 0, repas = 0;
    s.Service<IServiceInternetAliment>()->Creer("Pain", TypeGenrePlat::Entree, a0);
    s.Service<IServiceInternetAliment>()->Creer("Riz", TypeGenrePlat::Entree, a1);
    s.Service<IServiceInternetRepas>()->Creer(46000.5, "Lundi", true, repas);
    auto numero = [&](int i) { return i < 0 ? 999u : (i == 0 ? a0 : a1); };
    if (c.dejaLie) {
      uint32_t lien = 0;
      s.Service<IServiceInternetRelationRepasAliment>()->AjouterRelationAlimentAuRepas(a0, repas, lien);
    }
    TCardinalDynArray elements;
    for (int i : c.elements) elements.push_back(numero(i));
    IPtr<TInvocateurBouclage> invocateur;
    IPtr<IServiceInternetRelationRepasAliment> client = s.Client<IServiceInternetRelationRepasAliment>(invocateur);

    const bool manquant = std::find(c.elements.begin(), c.elements.end(), -1) != c.elements.end();
    const size_t liensAvant = s.B->FInternetRelationRepasAliment->NumerosArticles().size();
    if (manquant) {
      // The refused call must add nothing, otherwise the direct call below would start from a
      // different table and the expected count would no longer hold.
      EXPECT_THROW(client->AjouterTableauRelationAlimentAuRepas(elements, repas, c.option),
                   EExceptionArticleInexistant);
      EXPECT_EQ(s.B->FInternetRelationRepasAliment->NumerosArticles().size(), liensAvant);
    }
    IPtr<IServiceInternetRelationRepasAliment> appele =
        manquant ? s.Service<IServiceInternetRelationRepasAliment>() : client;

    IPtr<IResultat> resultat;
    Fin fin = Fin::Nil;
    // Thrown or returned, the result ends up in the same variable, so the checks below are shared
    // by all the endings that carry one.
    try {
      resultat = appele->AjouterTableauRelationAlimentAuRepas(elements, repas, c.option);
      fin = resultat ? Fin::Resultat : Fin::Nil;
    } catch (const EResultatAnnulation& e) {
      fin = Fin::Annulation;
      resultat = e.GetResultat();
    } catch (const EResultat& e) {
      fin = Fin::Exception;
      resultat = e.GetResultat();
    }
    EXPECT_EQ(fin, c.fin);
    EXPECT_EQ(s.B->FInternetRelationRepasAliment->NumerosArticles().size(), c.liens);
    // An empty pointer means complete success without OOT_ContinuerSiErreurRetourSucces, so there
    // is no partial result to examine.
    if (fin == Fin::Nil) continue;
    IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat);
    ASSERT_TRUE(tableau);
    EXPECT_NE(ConversionDynamique<TResultatBaseCreationTableauPartielle>(resultat.get()), nullptr);
    EXPECT_EQ(tableau->GetNombreSucces(), c.succes);
    TCardinalDynArray echecs;
    // Failures are reported by food number, not by link number: for {0, 0} the list holds a0 once,
    // for the second element.
    for (int i : c.echecs) echecs.push_back(numero(i));
    EXPECT_EQ(tableau->GetEchecs(), echecs);
    TCardinalDynArray annulations;
    for (int i : c.annulations) annulations.push_back(numero(i));
    EXPECT_EQ(tableau->GetAnnulations(), annulations);
    EXPECT_EQ(resultat->GetEstUneErreur(), !c.echecs.empty());
    // The annulation flag needs no success and every failure cancelled, which in this table
    // happens only when the food was linked beforehand. {0, 0} has one success, so it is not set
    // there. With the continuing options the flag is set on a returned result, without an
    // exception.
    EXPECT_EQ(resultat->GetEstAnnulation(), c.dejaLie);
    // There is one child result for each failure. A duplicate appears in both lists but still
    // gives a single child.
    EXPECT_EQ(static_cast<size_t>(resultat->NombreFils()), c.echecs.size());
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
