// The repair of suspicious room relations over a small base: a room group holding two rooms and a room
// of no group, the year's H weeks 1 to 50, courses of the weekly calendar (one of another calendar).
// Each case of the three passes is one course: replaced by the group, refused everywhere then removal
// refused (suspicious), no candidate (left), completed over the holidays, a son's partial room completed
// and its group removed, the other calendar ignored. The course double moves the weeks in the tables.
#include "storage/timetable/corrections_salles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/support/services_corrections_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// Each test gets its own base and rooms. B is declared before Services, so it is built first and
// destroyed last, and the services registered on it are gone before it is.
class CorrectionSallesSuspectes : public ::testing::Test {
 protected:
  CorrectionSallesSuspectes() {
    Services.Enregistrer(B.B);
    // The three frequencies all cover weeks 1 to 50. Weeks 51 and 52 thus fall outside them, and
    // the tests build their suspicious relations on those two weeks.
    BlocParametresDeClasse<TParametresAnnee>(B.B)->InitialiserFrequences({S(1, 50), S(1, 50), S(1, 50)}, {}, true);
    Hebdo = B.Article(*B->FCalendrier, [](TypeCalendrier& c) {
      c.Libelle = "Hebdo";
      c.Rang = 1;
      c.ModeleCalendrier = TypeModeleCalendrier::Hebdomadaire;
    });
    Autre = B.Article(*B->FCalendrier, [](TypeCalendrier& c) {
      c.Libelle = "Trim";
      c.Rang = 2;
      c.ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
    });
    // The four are created alike as rooms; the links below are what make GS a group of S1 and S2.
    // S3 gets no link, so it has neither a group nor a sibling to be replaced by.
    GS = Salle("GS");
    S1 = Salle("S1");
    S2 = Salle("S2");
    S3 = Salle("S3");
    Lien(GS, S1);
    Lien(GS, S2);
  }
  uint32_t Salle(const std::string& ANom) {
    return B.Article(*B->FSalle, [&](TypeSalle& s) { s.Nom = ANom; });
  }
  void Lien(uint32_t AGroupe, uint32_t ASalle) {
    B.Article(*B->FRelationSalles, [&](TypeRelationSalles& l) {
      l.NumeroGroupe = AGroupe;
      l.NumeroSalle = ASalle;
    });
  }
  // A father number of 0 makes a simple course and any other value a son; a calendar number of 0
  // means Hebdo. The weeks and the calendar are set on a copy of the record, so nothing is kept
  // until ModifierArticle writes it back.
  uint32_t Cours(const TypeDomaine& AD, const TypeDomaine& AP, uint32_t APere = 0, uint32_t ACalendrier = 0) {
    const uint32_t cours = B.Cours(APere ? TypeParenteCours::CoursFils : TypeParenteCours::CoursSimple, APere);
    TypeCours c = B->FCours->Get(cours);
    c.DomaineCours = AD;
    c.DomainePotentiel = AP;
    c.NumeroCalendrier = ACalendrier ? ACalendrier : Hebdo;
    B->FCours->ModifierArticle(cours, c);
    return cours;
  }
  // The course's rooms and their weeks, in relation order.
  std::string Salles(uint32_t ACours) {
    // Every room relation of the course is listed, so comparing with a single "GS=..." also proves
    // that the former room's relation is gone. A course without rooms gives an empty text.
    std::string texte;
    for (uint32_t r : B->FRelationCoursRessource->NumerosArticles()) {
      const TypeRelationCoursRessource rel = B->FRelationCoursRessource->Get(r);
      if (rel.NumeroCours != ACours || rel.GenreRessource != G::Salle) continue;
      texte +=
          (texte.empty() ? "" : " ") + B->FSalle->Get(rel.NumeroRessource).Nom + "=" + rel.DomaineRelation.ToString();
    }
    return texte;
  }

  TBaseZyvCourante B;
  TServicesCorrectionsEssai Services;
  uint32_t Hebdo = 0, Autre = 0, GS = 0, S1 = 0, S2 = 0, S3 = 0;
};

TEST_F(CorrectionSallesSuspectes, LesTroisPasses) {
  const TypeDomaine annee = S(1, 52);
  const uint32_t remplacee = Cours(annee, annee);
  B.Relation(remplacee, G::Salle, S1, S(51, 52));
  const uint32_t refusee = Cours(annee, annee);
  B.Relation(refusee, G::Salle, S1, S(51, 52));
  // Each pair is a course and a room the double must refuse. GS and S2 are the candidates to
  // replace S1; the pair with S1 itself refuses its removal, the last resort. With all three
  // refused, the course can only be reported as suspicious.
  Services.Refuses = {{refusee, GS}, {refusee, S2}, {refusee, S1}};
  // S3 belongs to no group, so there is nothing to try. The course ends up in neither
  // CoursCorriges nor CoursSuspects.
  const uint32_t sansCandidat = Cours(annee, annee);
  B.Relation(sansCandidat, G::Salle, S3, S(51, 52));
  const uint32_t feriees = Cours(annee, annee);
  B.Relation(feriees, G::Salle, S2, S(1, 50));
  const uint32_t pere = Cours(annee, annee);
  const uint32_t fils = Cours(annee, annee, pere);
  // The room covers 20 of the son's 52 potential weeks and should be extended to all of them. The
  // father has no room of its own.
  B.Relation(fils, G::Salle, S1, S(1, 20));
  // Same room and weeks as the first course, so the calendar alone explains why this one is left
  // as it is.
  const uint32_t autreCalendrier = Cours(annee, annee, 0, Autre);
  B.Relation(autreCalendrier, G::Salle, S1, S(51, 52));
  const std::string avantSansCandidat = Salles(sansCandidat), avantAutre = Salles(autreCalendrier);

  std::vector<std::string> traces;
  TCorrectionSallesSuspectes correction(*B.B);
  // The callback must be in place before Corriger, which reports each attempt through it as it
  // goes.
  correction.TracerCorrection = [&](const std::string& ATexte) { traces.push_back(ATexte); };
  correction.Corriger();

  EXPECT_EQ(Salles(remplacee), "GS=" + S(51, 52).ToString()) << "replaced by the room's group";
  EXPECT_EQ(Salles(refusee), "S1=" + S(51, 52).ToString());
  EXPECT_EQ(Salles(sansCandidat), avantSansCandidat) << "no candidate: left";
  EXPECT_EQ(Salles(feriees), "S2=" + annee.ToString()) << "completed over the weeks outside H";
  EXPECT_EQ(Salles(fils), "S1=" + annee.ToString()) << "completed to the potential weeks";
  EXPECT_EQ(Salles(autreCalendrier), avantAutre) << "another calendar: not looked at";
  EXPECT_EQ(correction.CoursCorriges(), (std::set<uint32_t>{remplacee, feriees, fils}));
  EXPECT_EQ(correction.CoursSuspects(), (std::set<uint32_t>{refusee}));

  const std::string n = std::to_string(refusee), s1 = std::to_string(S1);
  // The order of attempts is part of what is checked: the group first, then the other room of the
  // group, then removal, each followed by its refusal, and the final verdict last.
  const std::vector<std::string> attendues = {
      "Cours " + n + " (père 0), salle " + s1 + " (S1) suspecte, remplacée par " + std::to_string(GS) + " (GS) sur " +
          S(51, 52).ToString(),
      "---> refusé, code refus [ 12, ]",
      "Cours " + n + " (père 0), salle " + s1 + " (S1) suspecte, remplacée par " + std::to_string(S2) + " (S2) sur " +
          S(51, 52).ToString(),
      "---> refusé, code refus [ 12, ]",
      "Cours " + n + " (père 0), salle " + s1 + " (S1) suspecte, non remplaçable, supprimée sur " +
          S(51, 52).ToString(),
      "---> refusé, code refus [ 12, ]",
      "Cours " + n + " (père 0), salle " + s1 + " (S1) suspecte, mais non corrigeable automatiquement (inchangée)"};
  auto debut = std::find(traces.begin(), traces.end(), attendues[0]);
  // Stops the test when the first line is absent, since the slice below starts from it. The slice
  // is cut to the lines that remain, so a trace that ends early fails the comparison instead of
  // being read past its end.
  ASSERT_NE(debut, traces.end());
  EXPECT_EQ(std::vector<std::string>(debut, debut + std::min<ptrdiff_t>(attendues.size(), traces.end() - debut)),
            attendues);
  EXPECT_NE(std::find(traces.begin(), traces.end(),
                      "Cours fils " + std::to_string(fils) + " (père " + std::to_string(pere) + "), salle " + s1 +
                          " (S1) est partielle, complétée à dom potentiel"),
            traces.end());
  EXPECT_NE(std::find(traces.begin(), traces.end(), "Et on vire le groupe père du cours aussi"), traces.end());
  // The son was never given a relation to GS, so its rooms look the same with or without this
  // removal. The recorded call is what shows that it was asked for.
  EXPECT_NE(std::find(Services.Appels.begin(), Services.Appels.end(),
                      "Cours.ModifierRessource " + std::to_string(fils) + " 4 " + annee.ToString() + " 0 " +
                          std::to_string(GS)),
            Services.Appels.end())
      << "the son's room group removed over the whole year";
}

TEST_F(CorrectionSallesSuspectes, SalleDejaTenueParLeCoursPasseeEtSuppressionAcceptee) {
  const TypeDomaine annee = S(1, 52);
  const uint32_t cours = Cours(annee, annee);
  B.Relation(cours, G::Salle, S1, S(51, 52));
  B.Relation(cours, G::Salle, GS, S(50, 52));  // the group already on a week of R
  // GS is already held on weeks 51 and 52, which leaves S2 as the candidate to refuse. The pair
  // with S1 is not listed, so removing S1 is accepted, unlike in the previous test.
  Services.Refuses = {{cours, S2}};
  TCorrectionSallesSuspectes correction(*B.B);
  correction.Corriger();
  // S1 disappears and GS keeps its own weeks, 50 to 52, neither widened nor duplicated. A removal
  // that is accepted counts as a correction, so the course is not reported as suspicious.
  EXPECT_EQ(Salles(cours), "GS=" + S(50, 52).ToString()) << "no candidate accepted: the room removed on R";
  EXPECT_EQ(correction.CoursCorriges(), (std::set<uint32_t>{cours}));
  EXPECT_TRUE(correction.CoursSuspects().empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
