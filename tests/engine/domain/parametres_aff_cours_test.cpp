// The display settings of the timetable views: the duration mode handed to the duration tools, the
// deployment of parent courses recorded through a child, a simple course or a course of another status,
// the deployment asked equal to the default, and the deployment of resources by genre, by ident and for a
// number without ident.
#include "engine/domain/parametres_aff_cours.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/domain/outil_duree.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Parent course KP (children K1, K2), simple course KS, parent council KC (child KC1). The process-wide
// settings are put back to their initial values around each test.
class ParametresAffCours : public ::testing::Test {
 protected:
  ParametresAffCours() {
    Remettre();
    KP = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
    K1 = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, KP);
    K2 = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, KP);
    KS = B.Cours();
    KC = B.Cours(TypeStatutCours::ConseilDeClasse, TypeParenteCours::CoursPere);
    B.Cours(TypeStatutCours::ConseilDeClasse, TypeParenteCours::CoursFils, KC);
  }
  ~ParametresAffCours() override { Remettre(); }
  static void Remettre() {
    InitialiserEtatAffichageCours();
    TParametresAffCours::Etat().DeploiementParDefautParGenre = {};
    TParametresAffCours::Etat().IdentsExceptionsDeploiementParGenre = {};
  }
  std::vector<uint32_t> Exceptions() const {
    return TParametresAffCours::Etat().IdentsExceptionsDeploiementCours.ToArray();
  }
  uint32_t Ident(uint32_t ACours) const { return B->FCours->NumeroEnIdent(ACours); }

  TBaseZyvEssai B;
  uint32_t KP = 0, K1 = 0, K2 = 0, KS = 0, KC = 0;
};

TEST_F(ParametresAffCours, TheDurationSettingSetsTheDurationTools) {
  DefinirDureesEnHeuresEtMinutes(false);
  EXPECT_FALSE(TParametresAffCours::Etat().DureesEnHeuresEtMinutes);
  EXPECT_EQ(TOutilDuree::ModeAffichageDurees(), 1);
  DefinirDureesEnHeuresEtMinutes(true);
  EXPECT_TRUE(TParametresAffCours::Etat().DureesEnHeuresEtMinutes);
  EXPECT_EQ(TOutilDuree::ModeAffichageDurees(), 0);
}

TEST_F(ParametresAffCours, ParentCoursesAreRecordedThroughTheirChildren) {
  // A simple course, a council and a missing course change nothing.
  TParametresAffCours::DeployerCoursNumero(&*B, KS, true);
  TParametresAffCours::DeployerCoursNumero(&*B, KC, true);
  TParametresAffCours::DeployerCoursNumero(&*B, 999, true);
  EXPECT_TRUE(Exceptions().empty());
  // A child stands for its parent; its sibling adds nothing more.
  TParametresAffCours::DeployerCoursNumero(&*B, K1, true);
  TParametresAffCours::DeployerCoursNumero(&*B, K2, true);
  EXPECT_EQ(Exceptions(), std::vector<uint32_t>{Ident(KP)});
  EXPECT_TRUE(TParametresAffCours::CoursIdentEstDeploye(Ident(KP)));
  // Asking the default's state leaves the set as it is, even with the ident in it.
  TParametresAffCours::DeployerCoursNumero(&*B, KP, false);
  EXPECT_EQ(Exceptions(), std::vector<uint32_t>{Ident(KP)});
  // Only a reset takes it out; with the default deployed every parent shows deployed.
  ReinitialiserDeploiementCours(true);
  EXPECT_TRUE(Exceptions().empty());
  EXPECT_TRUE(TParametresAffCours::CoursIdentEstDeploye(Ident(KP)));
  TParametresAffCours::DeployerCoursNumero(&*B, KP, false);
  EXPECT_FALSE(TParametresAffCours::CoursIdentEstDeploye(Ident(KP)));
}

TEST_F(ParametresAffCours, ResourcesFollowTheirGenresDefaultAndExceptions) {
  const uint32_t prof = B.Professeur(), groupe = B.Groupe(), salle = B.Salle(), classe = B.Classe();
  auto& etat = TParametresAffCours::Etat();
  etat.DeploiementParDefautParGenre[static_cast<size_t>(G::Groupe)] = true;
  etat.DeploiementParDefautParGenre[static_cast<size_t>(G::Professeur)] = true;
  etat.IdentsExceptionsDeploiementParGenre[static_cast<size_t>(G::Groupe)].Add(B->FGroupe->NumeroEnIdent(groupe));
  etat.IdentsExceptionsDeploiementParGenre[static_cast<size_t>(G::Salle)].Add(B->FSalle->NumeroEnIdent(salle));
  etat.IdentsExceptionsDeploiementParGenre[static_cast<size_t>(G::Professeur)].Add(B->FProfesseur->NumeroEnIdent(prof));
  struct Cas {
    G Genre;
    uint32_t Numero;
    bool Deployee;
  };
  const std::vector<Cas> cas = {
      {G::Groupe, groupe, false},   // default deployed, an exception
      {G::Groupe, 999, true},       // no ident: the default alone
      {G::Salle, salle, true},      // default not deployed, an exception
      {G::Classe, classe, false},   // the default
      {G::Professeur, prof, true},  // a teacher: the default whatever its ident
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    EXPECT_EQ(RessourceEstDeployee(&*B, c.Genre, c.Numero), c.Deployee);
  }
  EXPECT_TRUE(RessourceEstDeployee(nullptr, G::Groupe, groupe));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
