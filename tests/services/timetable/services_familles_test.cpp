// The families', sub-families' and family relations' services on a product base with the product's local
// proxy list: a family's deletion taking its sub-families' relations, then its own, then itself, in one
// transaction (a relation that cannot go keeping all of it); an element placed in a sub-family by
// rewriting its relation in the family, the same number twice; the genre a relation takes from its
// family; the stored ident a change keeps; names kept to 30 characters and unique within their genre or
// family; the parameters declared over their tables and the rights' rows.
#include "services/timetable/services_familles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_famille.h"
#include "net/services/droits_services.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"
#include "services/timetable/support/declarations_essai.h"
#include "services/timetable/support/espions_services.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using F = TypeGenreFamille;

class ServicesFamilles : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
  }

  IPtr<IServiceFamille> Familles() { return ServiceDeListe<IServiceFamille>(Liste.get()); }
  IPtr<IServiceSousFamille> SousFamilles() { return ServiceDeListe<IServiceSousFamille>(Liste.get()); }
  IPtr<IServiceRelationFamille> Relations() { return ServiceDeListe<IServiceRelationFamille>(Liste.get()); }
  uint32_t Famille(const std::string& ANom, F AGenre = F::FamClasse) {
    uint32_t n = 0;
    Familles()->Creer(ANom, AGenre, n);
    return n;
  }
  uint32_t SousFamille(const std::string& ANom, uint32_t AFamille) {
    uint32_t n = 0;
    SousFamilles()->Creer(ANom, AFamille, n);
    return n;
  }
  uint32_t Placer(uint32_t ASousFamille, uint32_t AClasse) {
    uint32_t n = 0;
    Relations()->AssocierSousFamilleAElement(ASousFamille, F::FamClasse, AClasse, n);
    return n;
  }
  // The families, sub-families and relations the base holds.
  std::vector<uint32_t> Nombres() const {
    return {B->FFamille->NombreArticles(), B->FSousFamille->NombreArticles(), B->FRelationFamille->NombreArticles()};
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
};

// A family of two sub-families with their relations, and a relation of the family whose sub-family is
// another family's: everything of the family goes, the other family's sub-family stays.
TEST_F(ServicesFamilles, AFamilysDeletionTakesItsSubFamiliesThenItsRelationsThenItself) {
  const uint32_t famille = Famille("NIVEAUX");
  const uint32_t a = SousFamille("A", famille), b = SousFamille("B", famille);
  const uint32_t autre = Famille("AUTRE");
  const uint32_t etrangere = SousFamille("X", autre);
  const uint32_t c1 = B.Classe(), c2 = B.Classe(), c3 = B.Classe();
  Placer(a, c1);
  Placer(b, c2);
  // A relation of the family whose sub-family belongs to the other family: no service checks it.
  TypeRelationFamille croisee{};
  B->FRelationFamille->InitialiserArticle(croisee);
  croisee.NumeroFamille = famille;
  croisee.NumeroSousFamille = etrangere;
  croisee.NumeroElement = c3;
  uint32_t numeroCroisee = 0;
  Relations()->CreerSurModele(croisee, numeroCroisee);
  const uint32_t dansAutre = Placer(etrangere, c1);

  Familles()->Supprimer(famille);
  EXPECT_FALSE(B->FFamille->Existe(famille));
  EXPECT_FALSE(B->FSousFamille->Existe(a));
  EXPECT_FALSE(B->FSousFamille->Existe(b));
  EXPECT_FALSE(B->FRelationFamille->Existe(numeroCroisee));
  EXPECT_TRUE(B->FSousFamille->Existe(etrangere));
  EXPECT_TRUE(B->FRelationFamille->Existe(dansAutre));
  EXPECT_EQ(Nombres(), (std::vector<uint32_t>{1, 1, 1}));
  EXPECT_THROW(Familles()->Supprimer(famille), EExceptionArticleInexistant);
}

// The relations' service refusing its second array: the first sub-family's relations, already gone, come
// back with it; the family is as before.
class TRelationsRefusantes : public TEspion<IServiceRelationFamille> {
 public:
  using TEspion::TEspion;
  uint32_t Appels = 0;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O AOption) override {
    Noter("SupprimerTableau " + Liste(ANumeros) + " " + N(AOption));
    if (++Appels == 2) throw EResultat(IPtr<IResultat>(nv::Creer<TResultatBaseSuppressionImpossible>()));
    for (uint32_t n : ANumeros) J.Base->FRelationFamille->DetruireCS(n);
    return {};
  }
};

TEST_F(ServicesFamilles, ARelationThatCannotGoKeepsTheWholeFamily) {
  const uint32_t famille = Famille("NIVEAUX");
  const uint32_t a = SousFamille("A", famille), b = SousFamille("B", famille);
  const uint32_t ra = Placer(a, B.Classe()), rb = Placer(b, B.Classe());
  const std::vector<uint32_t> avant = Nombres();
  TJournalEspions j;
  j.Base = B.operator->();
  TRelationsRefusantes refusantes{j, "Relations"};
  refusantes.Enregistrer(Liste.get());
  EXPECT_THROW(Familles()->Supprimer(famille), EResultat);
  EXPECT_EQ(j.Appels, (std::vector<std::string>{"Relations.SupprimerTableau [" + N(ra) + "] 0",
                                                "Relations.SupprimerTableau [" + N(rb) + "] 0"}));
  EXPECT_EQ(Nombres(), avant);
  EXPECT_TRUE(B->FSousFamille->Existe(a));
  EXPECT_TRUE(B->FRelationFamille->Existe(ra));
  Liste->SetProxy(IServiceRelationFamille::IID, nullptr);
}

TEST_F(ServicesFamilles, PlacingAnElementTwiceGivesOneRelationAndItsNumber) {
  const uint32_t famille = Famille("NIVEAUX");
  const uint32_t a = SousFamille("A", famille), b = SousFamille("B", famille);
  const uint32_t classe = B.Classe();
  const uint32_t premier = Placer(a, classe);
  const uint32_t ident = B->FRelationFamille->Get(premier).Ident;
  EXPECT_EQ(Placer(a, classe), premier);
  EXPECT_EQ(B->FRelationFamille->NombreArticles(), 1u);
  // Into another sub-family of the same family: the same relation moves.
  EXPECT_EQ(Placer(b, classe), premier);
  EXPECT_EQ(B->FRelationFamille->Get(premier).NumeroSousFamille, b);
  EXPECT_EQ(B->FRelationFamille->Get(premier).Ident, ident) << "the relation keeps its ident";
  EXPECT_TRUE(B->FRelationFamille->NumerosArticlesDeSousFamilleNumero(a).empty());
  // Into a sub-family of another family: a second relation, the element in both families.
  const uint32_t autre = SousFamille("X", Famille("AUTRE"));
  const uint32_t second = Placer(autre, classe);
  EXPECT_NE(second, premier);
  EXPECT_EQ(B->FRelationFamille->NumerosArticlesDElementNumeroEtGenre(classe, F::FamClasse).size(), 2u);
  // Creer does not look: the family's element is refused by the table.
  uint32_t n = 0;
  EXPECT_ANY_THROW(Relations()->Creer(a, F::FamClasse, classe, n));
  EXPECT_EQ(B->FRelationFamille->NombreArticles(), 2u);
}

TEST_F(ServicesFamilles, ARelationTakesItsFamilysGenreAndKeepsItsIdent) {
  const uint32_t famille = Famille("NIVEAUX", F::FamGroupe);
  const uint32_t sousFamille = SousFamille("A", famille);
  TypeRelationFamille modele{};
  B->FRelationFamille->InitialiserArticle(modele);
  modele.NumeroFamille = famille;
  modele.NumeroSousFamille = sousFamille;
  modele.NumeroElement = B.Groupe();
  modele.GenreFamille = F::FamEleve;
  uint32_t relation = 0;
  Relations()->CreerSurModele(modele, relation);
  EXPECT_EQ(modele.GenreFamille, F::FamGroupe) << "the caller's record comes back with it";
  EXPECT_EQ(B->FRelationFamille->Get(relation).GenreFamille, F::FamGroupe);

  TypeRelationFamille change = modele;
  change.Ident = 4242;
  change.GenreFamille = F::FamSalle;
  change.NumeroElement = B.Article(*B->FSalle, [](TypeSalle& s) { s.Nom = "S1"; });
  const uint32_t ident = B->FRelationFamille->Get(relation).Ident;
  Relations()->ModifierSurModele(relation, change);
  EXPECT_EQ(change.Ident, ident);
  EXPECT_EQ(B->FRelationFamille->Get(relation).Ident, ident);
  EXPECT_EQ(B->FRelationFamille->Get(relation).GenreFamille, F::FamSalle) << "stored as the model has it";
  EXPECT_THROW(Relations()->ModifierSurModele(9999, change), EExceptionArticleInexistant);

  TypeRelationFamille sansFamille = modele;
  sansFamille.NumeroFamille = 0;
  const std::vector<uint32_t> avant = Nombres();
  EXPECT_THROW(Relations()->CreerSurModele(sansFamille, relation), EExceptionArticleInexistant);
  EXPECT_EQ(Nombres(), avant);
}

TEST_F(ServicesFamilles, NamesKeepThirtyCharactersAndAreUniqueWithinTheirGenreOrFamily) {
  const uint32_t famille = Famille("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
  EXPECT_EQ(B->FFamille->Get(famille).Nom.VersChaine(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
  EXPECT_NE(Famille("COMMUN", F::FamClasse), 0u);
  EXPECT_NE(Famille("COMMUN", F::FamSalle), 0u) << "another genre may share a name";
  const std::vector<uint32_t> avant = Nombres();
  uint32_t n = 0;
  EXPECT_ANY_THROW(Familles()->Creer("COMMUN", F::FamClasse, n));
  SousFamille("S", famille);
  EXPECT_NE(SousFamille("S", Famille("AUTRE")), 0u) << "sub-families of two families may share a name";
  EXPECT_ANY_THROW(SousFamilles()->Creer("S", famille, n));
  EXPECT_EQ(B->FFamille->NombreArticles(), avant[0] + 1);
  Familles()->ModifierNom(famille, "NOUVEAU");
  EXPECT_EQ(B->FFamille->Get(famille).Nom.VersChaine(), "NOUVEAU");
  EXPECT_THROW(Familles()->ModifierNom(9999, "X"), EExceptionArticleInexistant);
  EXPECT_THROW(SousFamilles()->Creer("T", 9999, n), EExceptionReferencementInvalide);
}

TEST_F(ServicesFamilles, AnArrayOfFamiliesGoesOnPastAFailure) {
  const uint32_t f1 = Famille("F1"), f2 = Famille("F2");
  Placer(SousFamille("A", f1), B.Classe());
  IPtr<IResultat> r = Familles()->SupprimerTableau({f1, 9999, f2}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(NumerosEchecsDeResultat(r), TCardinalDynArray{9999});
  EXPECT_EQ(Nombres(), (std::vector<uint32_t>{0, 0, 0}));
}

TEST_F(ServicesFamilles, TheirParametersAreDeclaredOverTheirTables) {
  TBaseXiZYV& b = *B.operator->();
  VerifierDeclarations(
      *Liste,
      {{IServiceFamille::IID, "CreerSurModele", "AFamille", b.FFamille, true},
       {IServiceFamille::IID, "SupprimerTableau", "ATableauFamilles.Elements", b.FFamille, false},
       {IServiceSousFamille::IID, "Creer", "ANumeroFamille", b.FFamille, false},
       {IServiceSousFamille::IID, "ModifierNom", "ANumeroSousFamille", b.FSousFamille, false},
       {IServiceRelationFamille::IID, "ModifierSurModele", "ARelationFamille", b.FRelationFamille, true},
       {IServiceRelationFamille::IID, "AssocierSousFamilleAElement", "ANumeroRelation", b.FRelationFamille, false},
       {IServiceRelationFamille::IID, "AssocierSousFamilleAElement", "ANumeroSousFamille", b.FSousFamille, false},
       {IServiceRelationFamille::IID, "SupprimerTableau", "ATableauRelationsFamille.Elements", b.FRelationFamille,
        false}});
  for (const TGUID& service : {IServiceFamille::IID, IServiceSousFamille::IID, IServiceRelationFamille::IID}) {
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(service);
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_SansDroit);
  }
  EXPECT_EQ(TDroitsServices::ActionDe(*TDroitsServices::Chercher(IServiceRelationFamille::IID),
                                      "AssocierSousFamilleAElement"),
            TypeDroitDe::DE_Modifier);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
