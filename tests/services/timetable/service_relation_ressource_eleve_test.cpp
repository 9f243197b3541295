// The pupils' memberships on a product base with the product's local proxy list and its own services:
// an array deletion of a class and its parts, class first or parts first, without failure; leaving a part
// deleting the links it no longer shares a pupil through (a hand-made one made optional instead, unless
// asked); joining a part putting a pupil without class into the part's class and linking the part to the
// pupil's parts, joining a part of another class refused with nothing moved; joining a class leaving the
// former one and its parts and ending a delegate's status; a change of resource from one the pupil is not
// in; the timetable marked as changed on each joining.
#include "services/timetable/service_relation_ressource_eleve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreRessource;

class AppartenancesEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Classe = B.Classe();
    P1 = B.Partie(Classe, 0, B.Article(*B->FPartition, [&](TypePartition& p) { p.NumeroClasse = Classe; }));
    P2 = B.Partie(Classe, 0, B.Article(*B->FPartition, [&](TypePartition& p) { p.NumeroClasse = Classe; }));
    Autre = B.Classe();
    Etrangere = B.Partie(Autre);
    B->FRegimeSortie->SetNumeroArticleVide(B.Article(*B->FRegimeSortie, [](TypeRegimeSortie&) {}));
  }
  IPtr<IServiceRelationRessourceEleve> S() { return ServiceDeListe<IServiceRelationRessourceEleve>(Liste.get()); }
  uint32_t Eleve(const std::string& ANom, bool ADelegue = false) {
    return B.Article(*B->FEleve, [&](TypeEleve& e) {
      e.Nom = ANom;
      e.EstDelegue = ADelegue;
    });
  }
  uint32_t Membre(uint32_t AEleve, G AGenre, uint32_t ARessource) {
    return B.Article(*B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
    });
  }
  uint32_t Appartenance(uint32_t AEleve, G AGenre, uint32_t ARessource) {
    return B->FRelationRessourceEleve->NumeroArticleDeGenreRessourceEtEleve(AGenre, ARessource, AEleve);
  }
  uint32_t Lien(uint32_t A, uint32_t AB, bool AManuel) {
    return B.Article(*B->FRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& l) {
      l.NumeroPartie1 = A;
      l.NumeroPartie2 = AB;
      l.Obligatoire = true;
      l.CreationManuelle = AManuel;
    });
  }
  uint32_t Liens(uint32_t A, uint32_t AB) {
    return static_cast<uint32_t>(B->FRelationPartiesDeClasse->NumerosArticlesDePartie1ET2(A, AB).size());
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Classe = 0, P1 = 0, P2 = 0, Autre = 0, Etrangere = 0;
};

TEST_F(AppartenancesEleves, AClassAndItsPartsGoWhateverTheOrder) {
  for (bool classeDabord : {true, false}) {
    SCOPED_TRACE(classeDabord ? "class first" : "parts first");
    const uint32_t eleve = Eleve(classeDabord ? "AVANT" : "APRES");
    const uint32_t classe = Membre(eleve, G::Classe, Classe);
    const uint32_t partie1 = Membre(eleve, G::PartieDivision, P1);
    const uint32_t partie2 = Membre(eleve, G::PartieDivision, P2);
    const TCardinalDynArray numeros =
        classeDabord ? TCardinalDynArray{classe, partie1, partie2} : TCardinalDynArray{partie1, partie2, classe};
    EXPECT_EQ(S()->SupprimerTableau(numeros, true, false, false, O::OOT_ContinuerSiErreur), nullptr);
    for (uint32_t n : numeros) EXPECT_FALSE(B->FRelationRessourceEleve->Existe(n));
  }
  // A dead membership, never deleted by the same operation, is a failure.
  IPtr<IResultat> resultat = S()->SupprimerTableau({9999}, true, false, false, O::OOT_ContinuerSiErreur);
  EXPECT_EQ(NumerosEchecsDeResultat(resultat), TCardinalDynArray{9999});
}

TEST_F(AppartenancesEleves, LeavingAPartRemovesTheLinksItNoLongerSharesAPupilThrough) {
  struct Cas {
    const char* nom;
    bool manuel, liensAuto, autrePartage;
    uint32_t liens;    // links between P1 and P2 after
    bool obligatoire;  // of those left
  };
  for (const Cas& c : {Cas{"an automatic link goes", false, false, false, 0, false},
                       Cas{"a hand-made link becomes optional", true, false, false, 2, false},
                       Cas{"a hand-made link goes when asked", true, true, false, 0, false},
                       Cas{"another pupil still shares them", false, false, true, 2, true}}) {
    SCOPED_TRACE(c.nom);
    for (uint32_t l : B->FRelationPartiesDeClasse->NumerosArticles()) B->FRelationPartiesDeClasse->DetruireCS(l);
    Lien(P1, P2, c.manuel);
    Lien(P2, P1, c.manuel);
    const uint32_t eleve = Eleve(std::string("PARTIE") + c.nom);
    Membre(eleve, G::Classe, Classe);
    const uint32_t dansP1 = Membre(eleve, G::PartieDivision, P1);
    Membre(eleve, G::PartieDivision, P2);
    if (c.autrePartage) {
      const uint32_t autre = Eleve(std::string("AUTRE") + c.nom);
      Membre(autre, G::PartieDivision, P1);
      Membre(autre, G::PartieDivision, P2);
    }
    S()->Supprimer(dansP1, true, c.liensAuto, false);
    EXPECT_FALSE(B->FRelationRessourceEleve->Existe(dansP1));
    EXPECT_EQ(Liens(P1, P2), c.liens);
    for (uint32_t l : B->FRelationPartiesDeClasse->NumerosArticlesDePartie1ET2(P1, P2))
      EXPECT_EQ(B->FRelationPartiesDeClasse->Get(l).Obligatoire, c.obligatoire);
  }
}

TEST_F(AppartenancesEleves, JoiningAPartPutsAPupilInItsClassAndAnotherClasssPartIsRefused) {
  const uint32_t eleve = Eleve("NOUVEAU");
  EXPECT_EQ(S()->CreationRelationRessourceEleve(eleve, P1, G::PartieDivision, false), nullptr);
  EXPECT_NE(Appartenance(eleve, G::Classe, Classe), 0u) << "put into the part's class first";
  EXPECT_NE(Appartenance(eleve, G::PartieDivision, P1), 0u);
  EXPECT_NE(B->FModificationRessource->NumeroArticleDeGenreModificationEtRessource(
                TypeGenreRessourceEx::greEleve, eleve, TypeGenreModificationRessource::gmrEdt),
            0u)
      << "the pupil's timetable marked as changed";
  // A second part: linked both ways to the pupil's first part, as an automatic mandatory link.
  S()->CreationRelationRessourceEleve(eleve, P2, G::PartieDivision, false);
  ASSERT_EQ(Liens(P1, P2), 2u);
  for (uint32_t l : B->FRelationPartiesDeClasse->NumerosArticlesDePartie1ET2(P1, P2)) {
    EXPECT_TRUE(B->FRelationPartiesDeClasse->Get(l).Obligatoire);
    EXPECT_FALSE(B->FRelationPartiesDeClasse->Get(l).CreationManuelle);
  }

  // A part of another class: "Modification impossible", nothing moved.
  const uint32_t appartenances = B->FRelationRessourceEleve->NombreArticles();
  try {
    S()->CreationRelationRessourceEleve(eleve, Etrangere, G::PartieDivision, false);
    ADD_FAILURE() << "joined another class's part";
  } catch (const EResultat& e) {
    EXPECT_STREQ(e.what(), "Modification impossible");
  }
  EXPECT_EQ(B->FRelationRessourceEleve->NombreArticles(), appartenances);
  EXPECT_NE(Appartenance(eleve, G::Classe, Classe), 0u);
  EXPECT_EQ(Appartenance(eleve, G::PartieDivision, Etrangere), 0u);
}

TEST_F(AppartenancesEleves, JoiningAClassLeavesTheFormerOneWithItsPartsAndEndsADelegatesStatus) {
  B->FParametresConfiguration->SetGestionParEleves(true);
  const uint32_t eleve = Eleve("DELEGUE", true);
  Eleve("SIMPLE");
  Membre(eleve, G::Classe, Classe);
  Membre(eleve, G::PartieDivision, P1);
  S()->CreationRelationRessourceEleve(eleve, Autre, G::Classe, true);
  EXPECT_EQ(Appartenance(eleve, G::Classe, Classe), 0u);
  EXPECT_EQ(Appartenance(eleve, G::PartieDivision, P1), 0u);
  EXPECT_NE(Appartenance(eleve, G::Classe, Autre), 0u);
  EXPECT_FALSE(B->FEleve->Get(eleve).EstDelegue);

  // From a resource the pupil is not in: the new membership only.
  const uint32_t groupe = B.Groupe();
  S()->ChangerEleveDeRessource(eleve, B.Groupe(), groupe, G::Groupe, false);
  EXPECT_NE(Appartenance(eleve, G::Groupe, groupe), 0u);
  // From one it is in: moved.
  const uint32_t suivant = B.Groupe();
  S()->ChangerEleveDeRessource(eleve, groupe, suivant, G::Groupe, false);
  EXPECT_EQ(Appartenance(eleve, G::Groupe, groupe), 0u);
  EXPECT_NE(Appartenance(eleve, G::Groupe, suivant), 0u);
  EXPECT_NE(Appartenance(eleve, G::Classe, Autre), 0u) << "a change of group leaves the class";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
