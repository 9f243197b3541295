// The conversions of bases older than 16 run first after the read, over the services the product's local
// proxy list creates: the pupils an old council pupil named put in its class (once, a missing class or
// pupil passed over); the teachers who go with an absent class linked to its absence (an existing link
// kept, a teacher absent for another reason or from a later place not linked); the articles that stood
// for "none" (civility, regime, discipline) deleted, the others kept, a second run changing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/timetable/corrections_avant16.h"
#include "storage/timetable/net_table_zyv_eleves_conseil_lieux.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

class CorrectionsAvant16Services : public ::testing::Test {
 protected:
  CorrectionsAvant16Services() {
    base.B.NetBase->SetProxiesServicesLocaux(
        Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(base.B.BaseXi), base.B.NetBase));
  }
  TBaseXiZYV& B() { return *base.B.BaseXi; }
  uint32_t Eleve(const char* ANom) {
    TypeEleve e;
    B().FEleve->InitialiserArticle(e);
    e.Ident = ++base.FIdent;
    e.Nom = ANom;
    return B().FEleve->CreerArticle(e);
  }
  // The pupils of the class, by number.
  std::vector<uint32_t> ElevesDe(uint32_t AClasse) {
    std::vector<uint32_t> eleves;
    for (uint32_t n : B().FRelationRessourceEleve->NumerosArticles()) {
      const TypeRelationRessourceEleve r = B().FRelationRessourceEleve->Get(n);
      if (r.GenreRessource == G::Classe && r.NumeroRessource == AClasse) eleves.push_back(r.NumeroEleve);
    }
    return eleves;
  }

  TBaseZyvEssai base;
};

TEST_F(CorrectionsAvant16Services, ThePupilsAnOldCouncilPupilNamedJoinItsClassOnce) {
  const uint32_t classe = base.Classe(), autre = base.Classe();
  const uint32_t nouveau = Eleve("NOUVEAU"), dejaLa = Eleve("DEJALA"), sansClasse = Eleve("SANSCLASSE");
  uint32_t cree = 0;
  IPtr<IServiceRelationRessourceEleve> service;
  GetService(B().ListeProxies(), service);
  service->Creer(autre, G::Classe, dejaLa, cree);
  auto* conseil = B().ObjetsTransactionnels().Singleton<TElevesConseilAvant1400>();
  conseil->MemoriserClasse(nouveau, classe);
  conseil->MemoriserClasse(dejaLa, autre);
  conseil->MemoriserClasse(sansClasse, 999);
  conseil->MemoriserClasse(998, classe);

  for (int passe = 0; passe < 2; ++passe) {
    SCOPED_TRACE(passe);
    ConvertirLieuxEtElevesConseilAvant14(B());
    EXPECT_EQ(ElevesDe(classe), (std::vector<uint32_t>{nouveau}));
    EXPECT_EQ(ElevesDe(autre), (std::vector<uint32_t>{dejaLa}));
    EXPECT_EQ(B().FRelationRessourceEleve->NombreArticles(), 2u);
  }
}

TEST_F(CorrectionsAvant16Services, TheTeachersWhoGoWithAnAbsentClassAreLinkedToItsAbsence) {
  using S = TypeStatutMotif;
  // Who goes with the class absent from place 10 to 20 for an outing: a teacher absent for it from
  // before, one already linked; not one absent for another reason nor one absent from a later place.
  const uint32_t sortie = base.Motif("Sortie", S::Accompagnateur, S::Accompagnateur);
  const uint32_t absence = base.Absence(G::Classe, base.Classe(), 10, 20, sortie);
  struct {
    uint32_t Professeur = 0, Debut, Motif;
  } absents[] = {
      {0, 5, sortie}, {0, 8, sortie}, {0, 5, base.Motif("Perso", S::Personnel, S::SMAucun)}, {0, 12, sortie}};
  std::vector<uint32_t> absencesProfs;
  for (auto& a : absents) {
    a.Professeur = base.Professeur();
    absencesProfs.push_back(base.Absence(G::Professeur, a.Professeur, a.Debut, 25, a.Motif));
  }
  const uint32_t couvre = absents[0].Professeur, dejaLie = absents[1].Professeur;
  const uint32_t absenceProf = absencesProfs[0];
  TypeRelationAbsenceProf lien{};
  lien.NumeroAbsence = absence;
  lien.NumeroProf = dejaLie;
  const uint32_t existant = B().FRelationAbsenceProf->CreerCS(lien);

  for (int passe = 0; passe < 2; ++passe) {
    SCOPED_TRACE(passe);
    CreerRelationsAbsenceProfAvant15(B());
    EXPECT_EQ(B().FRelationAbsenceProf->NumerosProfsDAbsenceNumero(absence), (TCardinalDynArray{couvre, dejaLie}));
    EXPECT_EQ(B().FRelationAbsenceProf->NumeroArticleDAbsenceEtProf(absence, dejaLie), existant);
    EXPECT_TRUE(B().FRelationAbsenceProf->NumerosProfsDAbsenceNumero(absenceProf).empty())
        << "a teacher's own absence is accompanied by nobody";
    EXPECT_EQ(B().FRelationAbsenceProf->NombreArticles(), 2u);
  }
}

TEST_F(CorrectionsAvant16Services, TheOldArticlesThatStoodForNoneAreDeletedTheOthersKept) {
  const uint32_t civiliteVide = base.Article(B().FCivilite, [](TypeCivilite&) {});
  const uint32_t civilite = base.Article(B().FCivilite, [](TypeCivilite& c) { c.Nom = "Docteur"; });
  const uint32_t regimeVide = base.Article(B().FRegimeEleve, [](TypeRegimeEleve&) {});
  const uint32_t regime = base.Article(B().FRegimeEleve, [](TypeRegimeEleve& r) { r.LibelleLong = "EXTERNE"; });
  const uint32_t disciplineVide = base.Article(B().FDiscipline, [](TypeDiscipline&) {});
  const uint32_t discipline = base.Article(B().FDiscipline, [](TypeDiscipline& d) { d.Nom = "MATHS"; });

  for (int passe = 0; passe < 2; ++passe) {
    SCOPED_TRACE(passe);
    SupprimerAnciensArticlesVidesAvant16(B());
    EXPECT_FALSE(B().FCivilite->Existe(civiliteVide));
    EXPECT_FALSE(B().FRegimeEleve->Existe(regimeVide));
    EXPECT_FALSE(B().FDiscipline->Existe(disciplineVide));
    EXPECT_TRUE(B().FCivilite->Existe(civilite));
    EXPECT_TRUE(B().FRegimeEleve->Existe(regime));
    EXPECT_TRUE(B().FDiscipline->Existe(discipline));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
