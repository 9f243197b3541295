// The class parts sharing pupils of a load, over the real overlap analyser on a small base (the whole year,
// weeks A and B) with the engine's recording doubles as the course interface (a course taken off is left
// unplaced) and no service for the parts' links (their correction fails, the parts stay those concerned): of
// the courses of the parts concerned, the one another course now blocks is taken off and the one left without
// blocker stays, as does a course of those parts that nothing blocks and the courses of other resources that
// block each other; the operator's question is answered no and the event journal names the courses taken off;
// without management by pupils nothing is concerned, nothing taken off, nothing journalled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/journaux_espion.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "engine/placement/support/services_placement_essai.h"
#include "kernel/net_fichier.h"
#include "model/params/parametres_configuration.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/types_cours.h"
#include "verify/catalogue_horaires_i_p.h"
#include "verify/verifications_apres_chargement.h"

namespace nv::test {
namespace NV_FICHIER {

using E = TypeEtatCours;
using G = TypeGenreRessource;

class PartiesAvecElevesCommuns : public ::testing::Test {
 protected:
  PartiesAvecElevesCommuns() : M(true) {
    M.B.AnneeComplete();
    M.B.AlternerSemaines();
    M.NouveauJeu({});
    EtatMoteur(*M.B).EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, M.Jeu.get());
    S.Enregistrer(M.B.operator->());
    Classe = M.B.Classe();
    N = M.B.Partie(Classe);
    P = M.B.Partie(Classe);
    Inscrire(N, Commun);
    Inscrire(P, Commun);
    M.B->FParametresConfiguration->SetGestionParEleves(true);
  }
  ~PartiesAvecElevesCommuns() override {
    EtatMoteur(*M.B).EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, nullptr);
  }
  void Inscrire(uint32_t APartie, uint32_t AEleve) {
    M.B.Article(M.B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = G::PartieDivision;
      r.NumeroRessource = APartie;
      r.NumeroEleve = AEleve;
    });
  }
  // A placed course of the resource at the place, the whole year.
  uint32_t Place(uint32_t APlace, G AGenre, uint32_t ARessource) {
    return M.CreerCours({.Etat = E::Pose, .Place = APlace, .Ressources = {{AGenre, ARessource}}});
  }
  E Etat(uint32_t ACours) { return M.B->FCours->Get(ACours).Etat; }
  // The load's step of the parts sharing pupils, as the server's rows run it.
  void Etape() {
    IPtr<IEtapesApresChargementExternes> etapes{
        Creer<TEtapesVerificationsApresChargement>(LignesVerificationsApresChargement(), nullptr)};
    etapes->Executer(TypeEtapeApresChargement::PartiesDeClassePartageantEleves, *M.B, true);
  }

  TJeuContraintesEssai M;
  TServicesPlacementEssai S;
  TJournauxEspionEnregistre Journaux;
  uint32_t Classe = 0, N = 0, P = 0;
  uint32_t Commun = M.B.Article(M.B->FEleve, [](TypeEleve&) {});
};

TEST_F(PartiesAvecElevesCommuns, SeulLeCoursQuiSeSuperposeEstDepositionne) {
  const uint32_t bloque = Place(3, G::PartieDivision, N), reste = Place(3, G::PartieDivision, N);
  const uint32_t libre = Place(7, G::PartieDivision, P);
  const uint32_t prof = M.B.Professeur();
  const uint32_t autre1 = Place(3, G::Professeur, prof), autre2 = Place(3, G::Professeur, prof);
  Etape();
  EXPECT_EQ(Etat(bloque), E::APoser);
  for (uint32_t c : {reste, libre, autre1, autre2}) EXPECT_EQ(Etat(c), E::Pose) << c;
  EXPECT_EQ(Journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Description, &TEvenementEspion::Detail}),
            std::vector<std::string>{std::string(CategorieJournalBase) + "|" + MsgCoursDepositionnesParties + "|" +
                                     TexteCoursDepositionne(bloque)});
}

TEST_F(PartiesAvecElevesCommuns, SansGestionParElevesRienNEstDepositionne) {
  M.B->FParametresConfiguration->SetGestionParEleves(false);
  const uint32_t a = Place(3, G::PartieDivision, N), b = Place(3, G::PartieDivision, N);
  Etape();
  EXPECT_EQ(Etat(a), E::Pose);
  EXPECT_EQ(Etat(b), E::Pose);
  EXPECT_TRUE(Journaux->Evenements.empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
