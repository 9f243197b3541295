// The placement repairs of version 16 bases after a load, over the real overlap analyser on a small base
// (Monday to Friday, the whole year one calendar period) with the engine's recording doubles as the course
// interface (a course taken off is left unplaced): a candidate that another course blocks is taken off, the
// one left without blocker then stays; a course that nothing blocks stays; the message in the singular and
// the plural, with the extraction's line; the step run on the load of a 16.0.3.4 base and not of a
// 16.0.3.5 one, every other step handed to the steps registered before.
#include "serveur/depositionnement_apres_chargement.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/extensions.h"
#include "core/type_version.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "engine/placement/support/services_placement_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using E = TypeEtatCours;
using G = TypeGenreRessource;
using Et = TypeEtapeApresChargement;

TypeVersion V(uint32_t A, uint32_t B, uint32_t C, uint32_t D) {
  TypeVersion v;
  v.NoVersion = A;
  v.NoSousVersion = B;
  v.NoRelease = C;
  v.NoSousRelease = D;
  return v;
}

class TEtapesNotees : public TObjetInterfacable, public virtual IEtapesApresChargementExternes {
  NV_CLASSE(TEtapesNotees, TObjetInterfacable)
 public:
  TEtapesNotees() : TObjetInterfacable(false) {}
  void Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV&, bool) override { Etapes.push_back(AEtape); }
  std::vector<TypeEtapeApresChargement> Etapes;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IEtapesApresChargementExternes>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The load's steps, each handed to the steps registered in the extension registry, as the server's are.
class TEtapesVersExternes : public IEtapesApresChargement {
 public:
  explicit TEtapesVersExternes(TBaseXiZYV& ABase) : FBase(ABase) {}
  void Executer(TypeEtapeApresChargement AEtape) override {
    if (IPtr<IEtapesApresChargementExternes> e = Supports<IEtapesApresChargementExternes>(
            TSingletonDictionnaireExtensions::GetExtension(IEtapesApresChargementExternes::IID).get()))
      e->Executer(AEtape, FBase, true);
  }
  uint32_t CompteurIdentsCours() override { return 1; }
  uint32_t CompteurIdentsRelationsCoursRessource() override { return 1; }
  bool EstModifiee() override { return false; }
  bool EnCreationOuConversion() override { return false; }
  std::string PaysParDefautLettres() override { return "FRANCE"; }

 private:
  TBaseXiZYV& FBase;
};

class DepositionnementApresChargement : public ::testing::Test {
 protected:
  DepositionnementApresChargement() : M(true) {
    M.B.AnneeComplete();
    M.B.AlternerSemaines();
    M.NouveauJeu({});
    EtatMoteur(*M.B).EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, M.Jeu.get());
    S.Enregistrer(M.B.operator->());
    Prof = M.B.Professeur();
    // A calendar whose first half-year is one of its periods.
    Calendrier = M.B.Calendrier(1);
    M.B.Lien(M.B.Alternance("A1"), Calendrier, M.B.Periode("S1", SemainesEssai(1, 26)));
  }
  ~DepositionnementApresChargement() override {
    EtatMoteur(*M.B).EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, nullptr);
  }
  // A placed course of the teacher at the place on its weeks, its potential weeks those given.
  uint32_t Place(uint32_t APlace, const TypeDomaine& ASemaines, const TypeDomaine& APotentiel) {
    return M.CreerCours({.Etat = E::Pose,
                         .Place = APlace,
                         .Semaines = ASemaines,
                         .Ressources = {{G::Professeur, Prof}},
                         .Completer = [&](TypeCours& c) {
                           c.DomainePotentiel = APotentiel;
                           c.NumeroCalendrier = Calendrier;
                         }});
  }
  E Etat(uint32_t ACours) { return M.B->FCours->Get(ACours).Etat; }

  TJeuContraintesEssai M;
  TServicesPlacementEssai S;
  uint32_t Prof = 0;
  uint32_t Calendrier = 0;
};

TEST_F(DepositionnementApresChargement, ACandidateThatAnotherBlocksIsTakenOffTheOtherStays) {
  const uint32_t bloque = Place(3, SemainesEssai(1, 52), SemainesEssai(1, 52) - SemainesEssai(52, 52));
  const uint32_t genant = Place(3, SemainesEssai(1, 52), SemainesEssai(1, 52) - SemainesEssai(52, 52));
  const uint32_t libre = Place(7, SemainesEssai(1, 52), SemainesEssai(1, 52) - SemainesEssai(52, 52));
  EXPECT_EQ(DepositionnerCoursSurPeriodes(*M.B), TCardinalDynArray{bloque});
  EXPECT_EQ(Etat(bloque), E::APoser);
  EXPECT_EQ(Etat(genant), E::Pose);
  EXPECT_EQ(Etat(libre), E::Pose);
  // A course of the whole year is no candidate.
  const uint32_t annee = Place(12, SemainesEssai(1, 52), TypeDomaine::DomainePlein());
  EXPECT_TRUE(DepositionnerCoursSurPeriodes(*M.B).empty());
  EXPECT_EQ(Etat(annee), E::Pose);
}

TEST_F(DepositionnementApresChargement, ACourseIsTakenOffWhenCoursesBlockItAndStaysOtherwise) {
  const uint32_t a = Place(3, SemainesEssai(1, 52), SemainesEssai(1, 52));
  const uint32_t b = Place(3, SemainesEssai(1, 52), SemainesEssai(1, 52));
  EXPECT_TRUE(DepositionnerSiGenants(*M.B, a));
  EXPECT_EQ(Etat(a), E::APoser);
  EXPECT_FALSE(DepositionnerSiGenants(*M.B, b));
  EXPECT_EQ(Etat(b), E::Pose);
  EXPECT_FALSE(DepositionnerSiGenants(*M.B, 999));
}

TEST(MessageDepositionnement, TheSingularThePluralAndTheExtractionsLine) {
  EXPECT_EQ(MessageDepositionnement(0, true), "");
  EXPECT_EQ(MessageDepositionnement(1, false), "Après vérification de cohérence, un cours a été dépositionné.");
  EXPECT_EQ(MessageDepositionnement(3, false), "Après vérification de cohérence, 3 cours ont été dépositionnés.");
  EXPECT_EQ(MessageDepositionnement(1, true),
            "Après vérification de cohérence, un cours a été dépositionné.\r\nCe cours sera extrait.");
  EXPECT_EQ(MessageDepositionnement(3, true),
            "Après vérification de cohérence, 3 cours ont été dépositionnés.\r\nCes cours seront extraits.");
}

TEST_F(DepositionnementApresChargement, TheStepRunsOnTheLoadOfA16_0_3_4BaseAndNotOfA16_0_3_5One) {
  TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  TEtapesNotees precedentes;
  TSingletonDictionnaireExtensions::AjouterExtension(IEtapesApresChargementExternes::IID,
                                                     static_cast<IEtapesApresChargementExternes*>(&precedentes));
  EnregistrerDepositionnementApresChargement();
  const uint32_t bloque = Place(3, SemainesEssai(1, 52), SemainesEssai(1, 51));
  Place(3, SemainesEssai(1, 52), SemainesEssai(1, 51));
  TEtapesVersExternes etapes(*M.B);
  {
    TCorrectionsApresChargement corrections(etapes, {});
    corrections.TraiterApresLectureBase(V(16, 0, 3, 5), true);
  }
  EXPECT_EQ(Etat(bloque), E::Pose);
  EXPECT_FALSE(precedentes.Etapes.empty());
  for (Et e : precedentes.Etapes) EXPECT_NE(e, Et::PlacementsPeriodesBloquees);
  precedentes.Etapes.clear();
  {
    TCorrectionsApresChargement corrections(etapes, {});
    corrections.TraiterApresLectureBase(V(16, 0, 3, 4), true);
  }
  EXPECT_EQ(Etat(bloque), E::APoser);
  for (Et e : precedentes.Etapes) EXPECT_NE(e, Et::PlacementsPeriodesBloquees);
  TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
