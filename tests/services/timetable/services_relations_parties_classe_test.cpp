// The links between class parts on a product base with the product's local proxy list: a creation makes
// the one direction given and a repeated ordered pair is refused by the table's unique index; the
// linking operations make both directions with the same flags (a missing one created, an existing one
// given the flags, nothing for a part with itself or with another class's part, no link written for a
// missing part), one pair after another with the pairs done before a failure kept, and all undone by the
// caller's own rollback; the flags changed alone or by arrays, deletions of one record; the parameters
// declared over their tables and the rights' row.
#include "services/timetable/services_relations_parties_classe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "net/services/droits_services.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"
#include "services/timetable/support/declarations_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

class RelationsPartiesDeClasse : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Classe = B.Classe();
    for (int i = 0; i < 4; ++i) P.push_back(B.Partie(Classe));
    AutreClasse = B.Classe();
    Etrangere = B.Partie(AutreClasse);
    Service = ServiceDeListe<IServiceRelationPartiesDeClasse>(Liste.get());
    ASSERT_TRUE(Service);
  }
  TXiRelationPartiesDeClasse& Liens() const { return *B->FRelationPartiesDeClasse; }
  uint32_t Lien(uint32_t A, uint32_t AB) const { return Liens().NumeroDePartie1Et2(A, AB); }
  // The flags of the link (A, AB), or "none".
  std::string Drapeaux(uint32_t A, uint32_t AB) const {
    const uint32_t lien = Lien(A, AB);
    if (lien == 0) return "none";
    const TypeRelationPartiesDeClasse r = Liens().Get(lien);
    return std::string(r.Obligatoire ? "O" : "-") + (r.CreationManuelle ? "M" : "-");
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  IPtr<IServiceRelationPartiesDeClasse> Service;
  uint32_t Classe = 0, AutreClasse = 0, Etrangere = 0;
  std::vector<uint32_t> P;  // four parts of Classe
};

TEST_F(RelationsPartiesDeClasse, ACreationMakesTheOneDirectionGivenAndAPairIsLinkedOnce) {
  uint32_t lien = 0;
  Service->Creer(P[0], P[1], true, lien);
  EXPECT_EQ(Lien(P[0], P[1]), lien);
  EXPECT_EQ(Drapeaux(P[0], P[1]), "O-");
  EXPECT_EQ(Drapeaux(P[1], P[0]), "none") << "one direction only";

  // The reverse pair is another ordered pair; the same one is refused, nothing written.
  uint32_t inverse = 0;
  TypeRelationPartiesDeClasse modele{};
  B->FRelationPartiesDeClasse->InitialiserArticle(modele);
  modele.NumeroPartie1 = P[1];
  modele.NumeroPartie2 = P[0];
  modele.CreationManuelle = true;
  Service->CreerSurModele(modele, inverse);
  EXPECT_EQ(Drapeaux(P[1], P[0]), "-M");
  EXPECT_NE(modele.Ident, 0u) << "the stored record given back";

  const uint32_t avant = Liens().NombreArticles();
  const std::function<void()> doublons[] = {[&] {
                                              uint32_t n = 0;
                                              Service->Creer(P[0], P[1], false, n);
                                            },
                                            [&] {
                                              TypeRelationPartiesDeClasse m{};
                                              B->FRelationPartiesDeClasse->InitialiserArticle(m);
                                              m.NumeroPartie1 = P[1];
                                              m.NumeroPartie2 = P[0];
                                              uint32_t n = 0;
                                              Service->CreerSurModele(m, n);
                                            }};
  for (const auto& doublon : doublons) {
    try {
      doublon();
      ADD_FAILURE() << "a pair was linked twice";
    } catch (const EResultat& e) {
      EXPECT_STREQ(e.what(), "Cet article existe déjà");
    }
  }
  EXPECT_EQ(Liens().NombreArticles(), avant);
  EXPECT_EQ(Drapeaux(P[0], P[1]), "O-");
}

TEST_F(RelationsPartiesDeClasse, ACreationNamingNoLivePartIsRefusedBeforeAnyWrite) {
  const uint32_t perdue = B.Partie(Classe);
  B->FPartieDeClasse->DetruireCS(perdue);
  const uint32_t avant = Liens().NombreArticles();
  uint32_t n = 0;
  EXPECT_THROW(Service->Creer(P[0], perdue, false, n), EExceptionReferencementInvalide);
  TypeRelationPartiesDeClasse modele{};
  B->FRelationPartiesDeClasse->InitialiserArticle(modele);
  modele.NumeroPartie1 = perdue;
  modele.NumeroPartie2 = P[0];
  EXPECT_THROW(Service->CreerSurModele(modele, n), EExceptionReferencementInvalide);
  EXPECT_EQ(Liens().NombreArticles(), avant);
}

// LierLesParties (P0, P1) from each starting state: the two directions end with the given flags.
TEST_F(RelationsPartiesDeClasse, LinkingMakesBothDirectionsWithTheGivenFlags) {
  struct Cas {
    const char* nom;
    const char* aller;   // the link (P0, P1) before: "none", or its flags
    const char* retour;  // the link (P1, P0) before
    bool obligatoire;
    bool manuelle;
    const char* attendu;  // the flags of both directions after
  };
  for (const Cas& c : {Cas{"no link", "none", "none", true, false, "O-"},
                       Cas{"both directions, other flags", "O-", "O-", false, true, "-M"},
                       Cas{"only the reverse direction", "none", "OM", false, false, "--"},
                       Cas{"only the direct direction", "--", "none", true, true, "OM"}}) {
    SCOPED_TRACE(c.nom);
    // A fresh pair of parts for each case.
    const uint32_t a = B.Partie(Classe), b = B.Partie(Classe);
    auto prepare = [&](uint32_t x, uint32_t y, const std::string& drapeaux) {
      if (drapeaux == "none") return;
      B.Article(*B->FRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& r) {
        r.NumeroPartie1 = x;
        r.NumeroPartie2 = y;
        r.Obligatoire = drapeaux[0] == 'O';
        r.CreationManuelle = drapeaux[1] == 'M';
      });
    };
    prepare(a, b, c.aller);
    prepare(b, a, c.retour);
    const uint32_t avant = Liens().NombreArticles();
    const uint32_t allerAvant = Lien(a, b), retourAvant = Lien(b, a);
    Service->LierLesParties(a, b, c.obligatoire, c.manuelle);
    EXPECT_EQ(Drapeaux(a, b), c.attendu);
    EXPECT_EQ(Drapeaux(b, a), c.attendu);
    EXPECT_EQ(Liens().NombreArticles(), avant + (allerAvant ? 0 : 1) + (retourAvant ? 0 : 1));
    // An existing link is changed in place, never repeated.
    if (allerAvant) {
      EXPECT_EQ(Lien(a, b), allerAvant);
    }
    if (retourAvant) {
      EXPECT_EQ(Lien(b, a), retourAvant);
    }
  }
}

TEST_F(RelationsPartiesDeClasse, APartWithItselfOrWithAnotherClasssPartIsLeftAlone) {
  const uint32_t avant = Liens().NombreArticles();
  Service->LierLesParties(P[0], P[0], true, true);
  Service->LierLesParties(P[0], Etrangere, true, true);
  Service->LierLesParties(Etrangere, P[0], true, true);
  EXPECT_EQ(Liens().NombreArticles(), avant);

  // The part and an array mixing another class's part, itself and a sister: the sister only.
  Service->LierLaPartieAuxParties(P[0], {Etrangere, P[0], P[2]}, false, true);
  EXPECT_EQ(Liens().NombreArticles(), avant + 2);
  EXPECT_EQ(Drapeaux(P[0], P[2]), "-M");
  EXPECT_EQ(Drapeaux(P[2], P[0]), "-M");
  EXPECT_EQ(Drapeaux(P[0], Etrangere), "none");
  EXPECT_EQ(Drapeaux(P[0], P[0]), "none");
}

TEST_F(RelationsPartiesDeClasse, AMissingPartIsRefusedBeforeAnyLinkIsWritten) {
  const uint32_t perdue = B.Partie(Classe);
  B->FPartieDeClasse->DetruireCS(perdue);
  const uint32_t avant = Liens().NombreArticles();
  for (const auto& [a, b] : std::vector<std::pair<uint32_t, uint32_t>>{
           {P[0], 0}, {0, P[0]}, {P[0], perdue}, {perdue, P[0]}, {perdue, perdue}}) {
    SCOPED_TRACE(std::to_string(a) + "," + std::to_string(b));
    try {
      Service->LierLesParties(a, b, true, true);
      ADD_FAILURE() << "a missing part was linked";
    } catch (const EExceptionArticleInexistant& e) {
      EXPECT_NE(std::string(e.what()).find("Article inexistant"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Liens().NombreArticles(), avant);

  // In an array, the pairs before the missing part stay linked, those after it are not attempted.
  EXPECT_THROW(Service->LierLaPartieAuxParties(P[0], {P[1], perdue, P[2]}, true, false), EExceptionArticleInexistant);
  EXPECT_EQ(Drapeaux(P[0], P[1]), "O-");
  EXPECT_EQ(Drapeaux(P[1], P[0]), "O-");
  EXPECT_EQ(Drapeaux(P[0], P[2]), "none");
  EXPECT_EQ(Liens().NombreArticles(), avant + 2);
}

TEST_F(RelationsPartiesDeClasse, TheCallersRollbackUndoesEveryPairLinked) {
  Service->LierLesParties(P[0], P[1], false, false);
  const uint32_t avant = Liens().NombreArticles();
  auto* service = ConversionDynamique<TServiceRelationPartiesDeClasse>(Service.get());
  ASSERT_NE(service, nullptr);
  IPtr<ITransactionBase> transaction = service->CreerTransaction(false);
  Service->LierLaPartieAuxParties(P[0], {P[1], P[2], P[3]}, true, true);
  EXPECT_EQ(Liens().NombreArticles(), avant + 4);
  transaction->Rollback();
  EXPECT_EQ(Liens().NombreArticles(), avant);
  EXPECT_EQ(Drapeaux(P[0], P[1]), "--");
  EXPECT_EQ(Drapeaux(P[1], P[0]), "--");
  EXPECT_EQ(Drapeaux(P[0], P[2]), "none");
  EXPECT_EQ(Drapeaux(P[3], P[0]), "none");
}

TEST_F(RelationsPartiesDeClasse, TheFlagsChangeAloneOrByArraysAndADeletionTakesOneRecord) {
  Service->LierLesParties(P[0], P[1], false, false);
  Service->LierLesParties(P[0], P[2], false, false);
  const uint32_t a = Lien(P[0], P[1]), b = Lien(P[0], P[2]), c = Lien(P[2], P[0]);

  Service->ModifierObligatoire(a, true);
  EXPECT_EQ(Drapeaux(P[0], P[1]), "O-");
  EXPECT_EQ(Drapeaux(P[1], P[0]), "--") << "the other direction is another record";
  Service->ModifierCreationManuelle(a, true);
  EXPECT_EQ(Drapeaux(P[0], P[1]), "OM");
  EXPECT_THROW(Service->ModifierObligatoire(999, true), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierCreationManuelle(0, true), EExceptionArticleInexistant);

  // Arrays: the missing link reported, the others changed.
  struct Cas {
    const char* nom;
    std::function<IPtr<IResultat>(const TCardinalDynArray&)> tableau;
    const char* attendu;
  };
  for (const Cas& cas : {Cas{"mandatory",
                             [&](const TCardinalDynArray& t) {
                               return Service->ModifierObligatoireTableau(t, true, O::OOT_ContinuerSiErreur);
                             },
                             "O-"},
                         Cas{"by hand",
                             [&](const TCardinalDynArray& t) {
                               return Service->ModifierCreationManuelleTableau(t, true, O::OOT_ContinuerSiErreur);
                             },
                             "OM"}}) {
    SCOPED_TRACE(cas.nom);
    IPtr<IResultat> r = cas.tableau({b, 999, c});
    ASSERT_TRUE(r);
    EXPECT_NE(ConversionDynamique<TResultatBaseModificationTableauPartielle>(r.get()), nullptr);
    EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{999});
    EXPECT_EQ(Drapeaux(P[0], P[2]), cas.attendu);
    EXPECT_EQ(Drapeaux(P[2], P[0]), cas.attendu);
    EXPECT_FALSE(cas.tableau({b, c})) << "nothing to report";
  }

  Service->Supprimer(a);
  EXPECT_EQ(Lien(P[0], P[1]), 0u);
  EXPECT_NE(Lien(P[1], P[0]), 0u) << "one record only";
  EXPECT_THROW(Service->Supprimer(a), EExceptionArticleInexistant);
  IPtr<IResultat> r = Service->SupprimerTableau({b, a, c}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{a});
  EXPECT_EQ(Lien(P[0], P[2]), 0u);
  EXPECT_EQ(Lien(P[2], P[0]), 0u);
}

// Each declared parameter travels as a record of its table (links or parts); the flags as plain values.
TEST_F(RelationsPartiesDeClasse, ItsParametersAreDeclaredOverTheirTables) {
  TProxyGeneriqueServiceInvocable* proxy = ProxyGenerique(*Liste, IServiceRelationPartiesDeClasse::IID);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->GetVisibilite(), VisibiliteProduit);
  TXiClientServeur_* liens = B->FRelationPartiesDeClasse;
  TXiClientServeur_* parties = B->FPartieDeClasse;
  struct Cas {
    const char* methode;
    const char* parametre;
    TXiClientServeur_* table;  // nil: a plain value
    bool article;
  };
  for (const Cas& c :
       {Cas{"CreerSurModele", "ARelationPartiesDeClasse", liens, true},
        Cas{"CreerSurModele", "ANumeroCree", liens, false}, Cas{"Creer", "ANumeroPartie1", parties, false},
        Cas{"Creer", "ANumeroPartie2", parties, false}, Cas{"Creer", "ANumeroCree", liens, false},
        Cas{"Creer", "AObligatoire", nullptr, false}, Cas{"Supprimer", "ANumeroRelationPartiesDeClasse", liens, false},
        Cas{"SupprimerTableau", "ATableauRelationsPartiesDeClasse.Elements", liens, false},
        Cas{"ModifierObligatoire", "ANumeroRelationPartiesDeClasse", liens, false},
        Cas{"ModifierObligatoireTableau", "ATableauRelationsPartiesDeClasse.Elements", liens, false},
        Cas{"ModifierCreationManuelle", "ANumeroRelationPartiesDeClasse", liens, false},
        Cas{"ModifierCreationManuelleTableau", "ATableauRelationsPartiesDeClasse.Elements", liens, false},
        Cas{"LierLesParties", "ANumeroPartie1", parties, false},
        Cas{"LierLesParties", "ANumeroPartie2", parties, false},
        Cas{"LierLesParties", "ACreationManuelle", nullptr, false},
        Cas{"LierLaPartieAuxParties", "ANumeroPartie", parties, false},
        Cas{"LierLaPartieAuxParties", "ATableauPartiesDeClasse.Elements", parties, false}}) {
    SCOPED_TRACE(std::string(c.methode) + "." + c.parametre);
    const TDeclarationParametre d = DeclarationDe(*proxy, c.methode, c.parametre);
    EXPECT_EQ(d.Table, c.table);
    EXPECT_EQ(d.Article, c.article);
  }
}

TEST_F(RelationsPartiesDeClasse, ItsRowDeclaresTheClassesSubjectAndLinkingAsAModification) {
  const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(IServiceRelationPartiesDeClasse::IID);
  ASSERT_NE(droits, nullptr);
  EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Classe);
  for (const char* methode : {"LierLesParties", "LierLaPartieAuxParties"})
    EXPECT_EQ(TDroitsServices::ActionDe(*droits, methode), TypeDroitDe::DE_Modifier) << methode;
  EXPECT_EQ(TDroitsServices::ActionDe(*droits, "Creer"), TypeDroitDe::DE_Creer);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
