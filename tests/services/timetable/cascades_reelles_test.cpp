// The deletions of a class and of a pupil reaching the real services of the groups' components, the family
// links, the meetings with their responsibles and unavailabilities, and the sessions' classes, on a product
// base with the product's local proxy list (the course service replaced by a double, the direct course
// services not being part of it, and the councils' convocations and unavailabilities, stand-ins yet, by
// doubles that delete what they are given): nothing that named the class or the pupil is left, and a
// pupil's shared responsible keeps his other pupil's meeting.
#include <gtest/gtest.h>

#include <string>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/base_xi.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/service_table.h"
#include "services/timetable/support/eleves_essai.h"
#include "services/timetable/support/espions_services.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// The courses release a resource; nothing else of the course service is reached.
class TCoursLiberes : public TEspion<IServiceCours> {
 public:
  using TEspion::TEspion;
  void SupprimerToutesRelationsDeRessourceAvecException(G AGenre, uint32_t ANumero) override {
    Noter("SupprimerToutesRelationsDeRessourceAvecException " + N(static_cast<uint32_t>(AGenre)) + " " + N(ANumero));
  }
};

class CascadesReelles : public ::testing::Test {
 protected:
  void SetUp() override {
    J.Base = B.operator->();
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    TSetupBaseXi::SetListeProxies(B.operator->(), Liste.get());
    Structure = EnregistrerStructureReservee(*B.operator->(), F);
    Cours.Enregistrer(Liste.get());
    Convocations.Enregistrer(Liste.get());
    IndisponibilitesConseil.Enregistrer(Liste.get());
    Session = B.Article(*B->FSessionRencontre, [](TypeSessionRencontre& s) { s.Libelle = "REUNION"; });
    Classe = B.Classe();
    Matiere = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Libelle = "MATHS"; });
    Professeur = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P1"; });
  }
  void TearDown() override { TSetupBaseXi::SetListeProxies(B.operator->(), nullptr); }

  uint32_t Eleve(const std::string& ANom) {
    return B.Article(*B->FEleve, [&](TypeEleve& e) { e.Nom = ANom; });
  }
  uint32_t Responsable(const std::string& ANom) {
    return B.Article(*B->FResponsable, [&](TypeResponsable& r) { r.Nom = ANom; });
  }
  // A meeting of the pupil in the class with the responsibles given, and an unavailability of its own.
  uint32_t Rencontre(uint32_t AEleve, std::initializer_list<uint32_t> AResponsables) {
    const uint32_t rencontre = B.Article(*B->FRencontre, [&](TypeRencontre& r) {
      r.NumeroSessionRencontre = Session;
      r.NumeroEleve = AEleve;
      r.NumeroClasse = Classe;
      r.NumeroProfesseur = Professeur;
      r.NumeroMatiere = Matiere;
    });
    for (uint32_t responsable : AResponsables)
      B.Article(*B->FRelationRencontreResponsable, [&](TypeRelationRencontreResponsable& l) {
        l.NumeroRencontre = rencontre;
        l.NumeroResponsable = responsable;
      });
    B.Article(*B->FDisponibiliteRencontre, [&](TypeDisponibiliteRencontre& d) {
      d.NumeroSessionRencontre = Session;
      d.GenreElement = TypeGenreRencontre::GR_Rencontre;
      d.NumeroElement = rencontre;
    });
    return rencontre;
  }
  void Famille(TypeGenreFamille AGenre, uint32_t AElement) {
    const uint32_t famille = B.Article(*B->FFamille, [&](TypeFamille& f) {
      f.Nom = "F" + N(static_cast<uint32_t>(AGenre));
      f.GenreFamille = AGenre;
    });
    const uint32_t sousFamille = B.Article(*B->FSousFamille, [&](TypeSousFamille& s) {
      s.Nom = "S";
      s.NumeroFamille = famille;
    });
    uint32_t relation = 0;
    ServiceDeListe<IServiceRelationFamille>(Liste.get())
        ->AssocierSousFamilleAElement(sousFamille, AGenre, AElement, relation);
  }

  TJournalEspions J;
  TCoursLiberes Cours{J, "Cours"};
  TSuppressionEspion<IServiceConvocationConseil> Convocations{J, "Convocations", NV_TABLE_DE(FConvocationConseil)};
  TSuppressionEspion<IServiceIndisponibiliteParticipantConseil> IndisponibilitesConseil{
      J, "IndisponibilitesConseil", NV_TABLE_DE(FIndisponibiliteParticipantConseil)};
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TFabriqueArticles F{*static_cast<TBaseXi*>(B.operator->()), JeuZYV()};
  TStructureReservee Structure;
  uint32_t Session = 0, Classe = 0, Matiere = 0, Professeur = 0;
};

TEST_F(CascadesReelles, AClassDeletionEmptiesTheGroupsFamiliesMeetingsAndSessionsThroughTheirServices) {
  uint32_t groupe = 0, composante = 0, invitation = 0;
  ServiceDeListe<IServiceGroupe>(Liste.get())->Creer("G1", groupe);
  ServiceDeListe<IServiceRelationGroupeComposante>(Liste.get())->Creer(groupe, Classe, G::Classe, composante);
  Famille(TypeGenreFamille::FamClasse, Classe);
  ServiceDeListe<IServiceRelationClasseSessionRencontre>(Liste.get())->Creer(Classe, Session, invitation);
  const uint32_t eleve = Eleve("MARTIN");
  Rencontre(eleve, {Responsable("A"), Responsable("B")});

  ServiceDeListe<IServiceClasse>(Liste.get())->Supprimer(Classe, false);
  EXPECT_FALSE(B->FClasse->Existe(Classe));
  EXPECT_TRUE(B->FGroupe->Existe(groupe)) << "the group loses its component only";
  EXPECT_EQ(B->FRelationGroupeComposante->NombreArticles(), 0u);
  EXPECT_EQ(B->FRelationFamille->NombreArticles(), 0u);
  EXPECT_EQ(B->FRelationClasseSessionRencontre->NombreArticles(), 0u);
  EXPECT_EQ(B->FRencontre->NombreArticles(), 0u);
  EXPECT_EQ(B->FRelationRencontreResponsable->NombreArticles(), 0u);
  EXPECT_EQ(B->FDisponibiliteRencontre->NombreArticles(), 0u);
  EXPECT_EQ(J.Appels,
            (std::vector<std::string>{"Cours.SupprimerToutesRelationsDeRessourceAvecException 2 " + N(Classe)}));
}

// The pupil's responsible of his own goes with his meetings' links; the second, shared with a brother,
// leaves only this pupil's meetings.
TEST_F(CascadesReelles, APupilsDeletionEmptiesItsMeetingsAndFamiliesThroughTheirServices) {
  const uint32_t eleve = Eleve("MARTIN"), frere = Eleve("FRERE");
  const uint32_t propre = Responsable("PROPRE"), partage = Responsable("PARTAGE");
  B.Article(*B->FResponsablesEleve, [&](TypeResponsablesEleve& r) {
    r.NumeroEleve = eleve;
    r.NumeroResponsable1 = propre;
    r.NumeroResponsable2 = partage;
  });
  B.Article(*B->FResponsablesEleve, [&](TypeResponsablesEleve& r) {
    r.NumeroEleve = frere;
    r.NumeroResponsable1 = partage;
  });
  B.Membre(G::Classe, Classe, eleve);
  Rencontre(eleve, {propre, partage});
  Rencontre(eleve, {partage});
  const uint32_t duFrere = Rencontre(frere, {partage});
  Famille(TypeGenreFamille::FamEleve, eleve);

  ServiceDeListe<IServiceEleve>(Liste.get())->Supprimer(eleve, false);
  EXPECT_FALSE(B->FEleve->Existe(eleve));
  EXPECT_FALSE(B->FResponsable->Existe(propre));
  EXPECT_TRUE(B->FResponsable->Existe(partage));
  EXPECT_EQ(B->FRencontre->NumerosArticles(), (std::vector<uint32_t>{duFrere}));
  EXPECT_EQ(B->FRelationRencontreResponsable->NumerosResponsablesDeRencontreNumero(duFrere),
            TCardinalDynArray{partage});
  EXPECT_EQ(B->FRelationRencontreResponsable->NombreArticles(), 1u);
  EXPECT_EQ(B->FDisponibiliteRencontre->NombreArticles(), 1u) << "the brother's meeting keeps its own";
  EXPECT_EQ(B->FRelationFamille->NombreArticles(), 0u);
  EXPECT_EQ(B->FRelationRessourceEleve->NombreArticles(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
