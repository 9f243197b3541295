// The sorts of the lists: a suspended sort prepares nothing yet clears its flag and refreshes; the
// selection put back only where the slot shows a list; the subjects' values for each criterion written in
// label order, nothing when the flag was clear; the period tests of a course selection.
#include "engine/domain/tri_listes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/support/affichages_listes_espion.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/selections_listes.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

class TPreparationEspion : public TObjetInterfacable, public virtual IPreparationTrisListes {
  NV_CLASSE(TPreparationEspion, TObjetInterfacable)
 public:
  explicit TPreparationEspion(TraceAffichages& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  void PreparerTri(TypeGenreRessource AGenre) override {
    T.push_back("preparer " + std::to_string(static_cast<int>(AGenre)));
  }
  void RestaurerSelection(uint32_t ASlot) override { T.push_back("restaurer " + std::to_string(ASlot)); }
  TraceAffichages& T;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IPreparationTrisListes>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

struct TPreparationEnregistree {
  explicit TPreparationEnregistree(TPreparationEspion* AEspion) {
    TSingletonDictionnaireExtensions::AjouterExtension(IPreparationTrisListes::IID,
                                                       static_cast<IPreparationTrisListes*>(AEspion));
  }
  ~TPreparationEnregistree() { TSingletonDictionnaireExtensions::SupprimerExtension(IPreparationTrisListes::IID); }
};

TEST(TriListes, UnTriSuspenduNeCalculeRienMaisEfface) {
  struct Cas {
    const char* Nom;
    G Genre;
    bool Suspendre;
    bool Actualiser;
    G Mode;
    TraceAffichages Attendue;
  };
  const Cas cas[] = {
      {"classes", G::Classe, false, true, G::Classe, {"preparer 2", "table 3", "restaurer 3", "actualiser courant"}},
      {"suspended", G::Classe, true, true, G::Classe, {"table 3", "restaurer 3", "actualiser courant"}},
      {"another mode", G::Groupe, false, true, G::Classe, {"preparer 1", "table 5"}},
      {"rooms, no refresh", G::Salle, false, false, G::Salle, {"preparer 4", "table 6"}},
  };
  const G modeAvant = ModeListes();
  for (const Cas& c : cas) {
    TraceAffichages trace;
    IPtr<TAffichagesEspion> affichages(Creer<TAffichagesEspion>(trace, std::initializer_list<uint32_t>{3}, 3));
    TAffichagesEnregistres enregistres(affichages.get());
    IPtr<TPreparationEspion> preparation(Creer<TPreparationEspion>(trace));
    TPreparationEnregistree enregistree(preparation.get());
    DefinirModeListes(c.Mode);
    MarquerListeATrier(c.Genre);
    TrierListeRessources(c.Genre, c.Suspendre, false, c.Actualiser);
    EXPECT_EQ(trace, c.Attendue) << c.Nom;
    EXPECT_FALSE(ListeATrier(c.Genre)) << c.Nom;
    EXPECT_EQ(SuspensionTris(), c.Suspendre) << c.Nom;
  }
  TrierListeRessources(G::Classe, false, false, false);
  DefinirModeListes(modeAvant);
}

TEST(TriListes, LesValeursDesMatieresSuiventLeCritere) {
  TBaseZyvEssai B;
  const auto discipline = [&](const char* ANom) {
    return B.Article(B->FDiscipline, [&](TypeDiscipline& d) { d.Nom = ANom; });
  };
  const uint32_t dB = discipline("B"), dA = discipline("A");
  const auto matiere = [&](const char* ACode, const char* ALibelle, uint32_t ACouleur, uint32_t ADiscipline,
                           uint32_t AEffectif) {
    return B.Article(B->FMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ALibelle;
      m.CouleurMatiere = ACouleur;
      m.NumeroDiscipline = ADiscipline;
      m.EffectifParGroupe = AEffectif;
      m.ValeurTriMatiere = -1;
    });
  };
  const uint32_t m1 = matiere("ZZ", "Alpha", 40, dB, 12), m2 = matiere("AA", "Beta", 30, dA, 0),
                 m3 = matiere("MM", "Gamma", 20, 0, 7);
  struct Cas {
    uint8_t Critere;
    std::vector<int32_t> Attendues;  // m1, m2, m3
  };
  const auto rangCode = [&](uint32_t m) { return static_cast<int32_t>(B->FMatiere->FIndexParCode->RangDuNumero(m)); };
  const auto rangDiscipline = [&](uint32_t d) {
    return static_cast<int32_t>(B->FDiscipline->FIndexParNom->RangDuNumero(d));
  };
  const auto rangLibelle = [&](uint32_t m) {
    return static_cast<int32_t>(B->FMatiere->FIndexParLibelleEtCode->RangDuNumero(m));
  };
  ASSERT_LT(rangCode(m2), rangCode(m3));
  ASSERT_LT(rangCode(m3), rangCode(m1));
  const Cas cas[] = {
      {1, {40, 30, 20}},
      {2, {rangCode(m1), rangCode(m2), rangCode(m3)}},
      {3, {rangLibelle(m1), rangLibelle(m2), rangLibelle(m3)}},
      {4, {rangDiscipline(dB), rangDiscipline(dA), ValeurTriMaximale}},
      {5, {12, 0, 7}},
      {6, {12, 0, 7}},  // left as they were
  };
  for (const Cas& c : cas) {
    DefinirCritereTriMatieresDeContexte(1, c.Critere);
    TrierListeMatieres(*B, 1, false, false);
    EXPECT_FALSE(MatieresATrier());
    EXPECT_EQ(CritereTriMatieres(), c.Critere);
    const std::vector<int32_t> lues{B->FMatiere->Get(m1).ValeurTriMatiere, B->FMatiere->Get(m2).ValeurTriMatiere,
                                    B->FMatiere->Get(m3).ValeurTriMatiere};
    EXPECT_EQ(lues, c.Attendues) << int(c.Critere);
  }
  DefinirCritereTriMatieres(1);
  TrierMatieres(*B);  // the flag is clear: nothing computed
  EXPECT_EQ(B->FMatiere->Get(m1).ValeurTriMatiere, 12);
  DefinirCritereTriMatieresDeContexte(1, 3);
  DefinirCritereTriMatieres(3);
}

TEST(TriListes, LesCoursDUneSelectionDansLeursPeriodes) {
  TBaseZyvEssai B;
  const uint32_t c1 = B.Calendrier(1), c2 = B.Calendrier(2), c3 = B.Calendrier(3);
  const auto cours = [&](uint32_t ACalendrier, const TypeDomaine& APotentiel) {
    const uint32_t n = B.Cours();
    TypeCours c = B->FCours->Get(n);
    c.NumeroCalendrier = ACalendrier;
    c.DomainePotentiel = APotentiel;
    B->FCours->ModifierArticle(n, c);
    return n;
  };
  const uint32_t tot = cours(c1, SemainesEssai(1, 10)), tard = cours(c1, SemainesEssai(20, 30)),
                 autre = cours(c2, SemainesEssai(1, 5)), sans = cours(0, SemainesEssai(1, 52)),
                 rang3 = cours(c3, SemainesEssai(1, 52));
  EXPECT_EQ(RangCalendrierCours(*B, tot), 1u);
  EXPECT_EQ(RangCalendrierCours(*B, sans), 0u);
  EXPECT_EQ(RangCalendrierCours(*B, rang3), 0u);
  struct Presence {
    TCardinalDynArray Cours;
    uint32_t Rang;
    TypeDomaine Semaines;
    uint8_t Attendue;
  };
  const Presence presences[] = {
      {{tot, tard, autre}, 1, SemainesEssai(5, 8), 1},   {{tot, tard, autre}, 1, SemainesEssai(5, 25), 2},
      {{tot, tard, autre}, 1, SemainesEssai(40, 45), 0}, {{autre}, 1, SemainesEssai(1, 52), 0},
      {{sans, rang3}, 0, SemainesEssai(1, 2), 2},
  };
  for (const Presence& p : presences)
    EXPECT_EQ(PresencePeriodeCours(*B, p.Cours, p.Rang, p.Semaines), p.Attendue) << p.Rang;

  TypeTablePeriodesCours table{};
  EXPECT_TRUE(CoursTousDansLeursPeriodes(*B, {tot, tard, autre}, table)) << "no entry active";
  table[0] = {true, SemainesEssai(1, 15), TypeDomaine{}};
  EXPECT_FALSE(CoursTousDansLeursPeriodes(*B, {tot, tard}, table)) << "the late course is out of the first weeks";
  EXPECT_TRUE(CoursTousDansLeursPeriodes(*B, {tot, autre, sans}, table));
  table[0].Second = SemainesEssai(40, 41);
  EXPECT_TRUE(CoursTousDansLeursPeriodes(*B, {tard}, table)) << "a second week set: not tested";
}

TEST(TriListes, SeulUnCoursNormalQuiNEstPasUnFilsEstEffaceOuDepose) {
  TBaseZyvEssai B;
  using S = TypeStatutCours;
  using P = TypeParenteCours;
  const uint32_t pere = B.Cours(S::EnseignementNormal, P::CoursPere);
  const uint32_t fils = B.Cours(S::EnseignementNormal, P::CoursFils, pere);
  const uint32_t conseil = B.Cours(S::ConseilDeClasse);
  std::vector<uint32_t> dits;
  const auto noter = [&](uint32_t ACours) { dits.push_back(ACours); };
  for (uint32_t refuse : {fils, conseil, conseil + 10})
    EXPECT_FALSE(EffacerOuDeposerCours(*B, refuse, "ColCoursEtat", "", noter)) << refuse;
  EXPECT_TRUE(dits.empty());
  EXPECT_TRUE(EffacerOuDeposerCours(*B, pere, "ColCoursDuree", "ColCoursEtat", noter));
  EXPECT_EQ(dits, std::vector<uint32_t>{pere});
}

// The course columns that read other tables' orders: the smallest rank of the course's resources, a
// modality of rank 1 sorting with the courses without one, a label's rank in creation order.
TEST(TriListes, LesValeursDesCoursLuesDansLesAutresTables) {
  TBaseZyvEssai B;
  const TypeDomaine annee = TypeDomaine::DomainePlein();
  const uint32_t p1 = B.Professeur(), p2 = B.Professeur();
  const uint32_t s1 = B.Salle();
  const auto modalite = [&](const char* ACode) {
    return B.Article(B->FModalite, [&](TypeModalite& m) { m.Code = ACode; });
  };
  const uint32_t mA = modalite("A"), mB = modalite("B");
  const auto libelle = [&](const char* ALibelle) {
    return B.Article(B->FLibelleCours, [&](TypeLibelleCours& l) { l.Libelle = ALibelle; });
  };
  libelle("premier");
  const uint32_t second = libelle("second");
  const uint32_t cours = B.Cours();
  B.Relation(cours, TypeGenreRessource::Professeur, p2, annee);
  B.Relation(cours, TypeGenreRessource::Professeur, p1, annee);
  B.Relation(cours, TypeGenreRessource::Salle, s1, annee);
  const uint32_t nu = B.Cours();
  const auto rangProf = [&](uint32_t p) {
    return static_cast<int32_t>(B->FProfesseur->FIndexParNomEtPrenom->RangDuNumero(p));
  };
  const auto avec = [&](uint32_t AModalite, uint32_t ALibelle) {
    TypeCours c = B->FCours->Get(cours);
    c.NumeroModalite = AModalite;
    c.NumeroLibelle = ALibelle;
    B->FCours->ModifierArticle(cours, c);
  };
  struct Cas {
    const char* Colonne;
    uint32_t Cours, Modalite, Libelle;
    std::optional<int32_t> Attendue;
  };
  const uint32_t premiere = B->FModalite->FIndexParCode->NumeroDuRang(1);
  const uint32_t autre = premiere == mB ? mA : mB;
  const auto rangAutre = static_cast<int32_t>(B->FModalite->FIndexParCode->RangDuNumero(autre));
  ASSERT_GT(rangAutre, 1);
  const Cas cas[] = {
      {"ColCoursProf", cours, 0, 0, std::min(rangProf(p1), rangProf(p2))},
      {"ColCoursProf", nu, 0, 0, ValeurTriMaximale},
      {"ColCoursSalle", cours, 0, 0, static_cast<int32_t>(B->FSalle->FIndexParNom->RangDuNumero(s1))},
      {"ColCoursMod", cours, premiere, 0, ValeurTriMaximale},
      {"ColCoursMod", cours, autre, 0, rangAutre},
      {"ColCoursMod", cours, 0, 0, ValeurTriMaximale},
      {"ColLibelleCours", cours, 0, second, 2},
      {"ColLibelleCours", cours, 0, 0, ValeurTriMaximale},
      {"ColCoursPeriodes", cours, 0, 0, std::nullopt},
  };
  for (const Cas& c : cas) {
    avec(c.Modalite, c.Libelle);
    EXPECT_EQ(ValeurTriCoursParRangs(*B, c.Cours, c.Colonne), c.Attendue) << c.Colonne;
  }
  avec(0, second);
  MettreAJourValeursTriCours(*B, cours, TriPremiereValeur | TriSecondeValeur, "ColLibelleCours", "ColCoursProf");
  EXPECT_EQ(B->FCours->Get(cours).ValeurTri1, 2);
  EXPECT_EQ(B->FCours->Get(cours).ValeurTri2, std::min(rangProf(p1), rangProf(p2)));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
