// The substitute-placement errors: their message for each mix of obstacles, and their wire form
// (golden bytes built by hand from the layout, read back in another base through the idents, an
// unknown ident or table refused, every cut of the bytes failing cleanly).
#include "engine/domain/erreurs_pose_substitut.h"

#include <gtest/gtest.h>

#include <string>

#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/place_et_duree.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeObstacleSuperposition;
using nv_test_reseau::Matiere;
using nv_test_reseau::TBaseReseauFixture;

TEST(ErreursPoseSubstitut, MessageOfEachMixOfObstacles) {
  const std::string entete = "Certains cours gênants ne sont pas dépositionnables\r\n";
  struct Cas {
    TypeObstaclesSuperposition conditions;
    std::string message;
  };
  const Cas cas[] = {
      {{O::rasRessourceAbsente}, ""},
      {{O::rasRessourceAbsente, O::rasJourFerie}, entete + "Certains profs sont absentsPrésence de jour férié"},
      {{O::rasJourFerie}, entete + "Présence de jour férié"},
      {{O::rasGenantsSimples, O::rasRessourceAbsente}, entete + "Certains profs sont absents"},
      {{O::rasGenantsClotures}, entete},
      {{}, entete},
  };
  for (const Cas& c : cas) {
    const EErreurPoseSubstitutGeneral e(static_cast<TXiClientServeur_*>(nullptr), c.conditions, {});
    EXPECT_EQ(std::string(e.what()), c.message);
  }
}

class FormeErreurPose : public ::testing::Test {
 protected:
  FormeErreurPose() {
    DeclarerErreursPoseSubstitut();
    // Base A: idents 10, 20, 30 at numbers 1, 2, 3; base B: the same idents at 3, 1, 2.
    for (uint32_t ident : {10u, 20u, 30u}) A.Matieres()->CreerArticle(Matiere(ident, "A"));
    for (uint32_t ident : {20u, 30u, 10u}) B.Matieres()->CreerArticle(Matiere(ident, "B"));
  }
  static TypeDomaine Semaines(std::initializer_list<int> AS) {
    TypeDomaine d;
    for (int s : AS) d.Inclure(s);
    return d;
  }
  static std::string Ecrire(const EExceptionSerialisable& AErreur) {
    TMemoryStream flux;
    EcrireException(FormatterSur(flux).get(), AErreur);
    return Octets(flux);
  }
  static UniqueObjet<EExceptionSerialisable> Lire(const std::string& AOctets, TNetBase* ABase,
                                                  bool AExceptions = true) {
    TStringStream flux(AOctets);
    IPtr<IBinaryFormatter> f = FormatterSur(flux, false, AExceptions);
    if (ABase) f->SetContexte(ABase->ContexteSerialisation());
    return LireException(f.get());
  }
  // Obstacles {rasGenantsSimples, rasJourFerie}: bits 3 and 10.
  static std::string General(const std::string& ATable = "MATIERES", uint32_t ADernierIdent = 10) {
    return Compte("EERREURPOSESUBSTITUTGENERAL") +
           Compte(EErreurPoseSubstitutGeneral::MessageDeConditions(Conditions())) + Compte(ATable) + H("0804") +
           Entier(2) + Entier(30) + Entier(static_cast<int32_t>(ADernierIdent));
  }
  static std::string FairePlace() {
    return Compte("EERREURPOSESUBSTITUTFAIREPLACE") +
           Compte(EErreurPoseSubstitutGeneral::MessageDeConditions(Conditions())) + Compte("MATIERES") + H("0804") +
           Entier(1) + Entier(20) +              // one blocking course
           Entier(17) + Entier(2) + Entier(1) +  // place 17, duration 2, weeks B
           H("0C000000000010");                  // weeks 2, 3 and 52
  }
  static TypeObstaclesSuperposition Conditions() { return {O::rasGenantsSimples, O::rasJourFerie}; }

  TBaseReseauFixture A, B;
};

TEST_F(FormeErreurPose, GoldenBytesAndReadingInAnotherBase) {
  const EErreurPoseSubstitutGeneral general(A.Matieres(), Conditions(), {3, 1});
  EXPECT_EQ(Hex(Ecrire(general)), Hex(General()));
  UniqueObjet<EExceptionSerialisable> lu = Lire(General(), B.NetBase);
  auto* g = ConversionDynamique<EErreurPoseSubstitutGeneral>(lu.get());
  ASSERT_TRUE(g);
  EXPECT_EQ(&lu->ClassType(), &EErreurPoseSubstitutGeneral::ClasseStatique());
  EXPECT_EQ(g->CoursGenants, (TCardinalDynArray{2, 3}));  // idents 30 and 10 in base B
  EXPECT_EQ(g->ConditionsBloquantes, Conditions());
  EXPECT_EQ(g->FTableCours, B.Matieres());
  EXPECT_STREQ(g->what(), general.what());

  const TypePlaceEtDuree place = TypePlaceEtDuree::Create(17, 2, TypeGenrePeriode::SemaineB, Semaines({2, 3, 52}));
  const EErreurPoseSubstitutFairePlace fairePlace(A.Matieres(), Conditions(), place, {2});
  const std::string attendu = FairePlace();
  EXPECT_EQ(Hex(Ecrire(fairePlace)), Hex(attendu));
  UniqueObjet<EExceptionSerialisable> luPlace = Lire(attendu, A.NetBase);
  auto* p = ConversionDynamique<EErreurPoseSubstitutFairePlace>(luPlace.get());
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Emplacement.Place, 17u);
  EXPECT_EQ(p->Emplacement.Duree, 2u);
  EXPECT_EQ(p->Emplacement.Periode, TypeGenrePeriode::SemaineB);
  EXPECT_EQ(p->Emplacement.Domaine, Semaines({2, 3, 52}));
  EXPECT_EQ(p->CoursGenants, (TCardinalDynArray{2}));
  // Written again from the base it was read in: the same bytes.
  EXPECT_EQ(Ecrire(*p), attendu);
  // Raised again with its own class.
  EXPECT_THROW(p->Relancer(), EErreurPoseSubstitutFairePlace);
}

TEST_F(FormeErreurPose, WhatDoesNotResolveIsAClearError) {
  EXPECT_THROW(Lire(General("MATIERES", 40), B.NetBase), EExceptionArticleInexistant);
  EXPECT_THROW(Lire(General("ABSENTE"), B.NetBase), EListError);
  EXPECT_THROW(Lire(General(), nullptr), EFormatterError);
  // An error of no stored table is refused before anything is written.
  const EErreurPoseSubstitutGeneral sansTable(static_cast<TXiClientServeur_*>(nullptr), Conditions(), {});
  EXPECT_THROW(Ecrire(sansTable), EFormatterError);
  // A course deleted since is refused on writing too.
  const EErreurPoseSubstitutGeneral supprime(A.Matieres(), Conditions(), {2});
  A.Matieres()->DetruireArticle(2);
  EXPECT_THROW(Ecrire(supprime), EExceptionArticleInexistant);
}

TEST_F(FormeErreurPose, TruncatedDataOversizedCountsAndBadValuesFailCleanly) {
  const std::string octets = FairePlace();
  for (size_t longueur = 0; longueur < octets.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    for (bool exceptions : {true, false}) {
      try {
        Lire(octets.substr(0, longueur), A.NetBase, exceptions);
      } catch (const Exception&) {
      }
    }
  }
  // A count larger than the bytes left, a week kind outside the four, an obstacle bit above 11.
  std::string enorme = General();
  const size_t compte = enorme.size() - 12;
  enorme.replace(compte, 4, Entier(1 << 28));
  EXPECT_THROW(Lire(enorme, A.NetBase), Exception);
  std::string periode = octets;
  periode.replace(periode.size() - 11, 4, Entier(4));
  EXPECT_THROW(Lire(periode, A.NetBase), Exception);
  std::string bits = General();
  bits.replace(bits.size() - 14, 2, H("0010"));
  EXPECT_THROW(Lire(bits, A.NetBase), Exception);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
