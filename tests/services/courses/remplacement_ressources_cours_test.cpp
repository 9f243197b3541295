// The replacement of resources in a list of courses, through `ModifierRessources` of the course-resource
// service, on the direct course service's base (two calendar periods, weeks 1-10 and 11-52); the course
// interface a double that relays a change of one course's resources to the service as the server's course
// interface does, makes the simple courses of the overlap test and notes the rest:
// - one refused course in the middle of three, one row per refusal, whatever the code: the outer two
//   changed, the refused one left as it was (its records compared field by field), one count of the code;
// - a group added to a course holding its class takes the class's place; a replacing resource already
//   there with a single occurrence; a child's teacher replaced; a missing resource raising before anything is
//   written; the compaction locked once around the list;
// - a suspicious room repaired through the server's own course services, nothing doubled.
#include "services/courses/remplacement_ressources_cours.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/codes_refus.h"
#include "engine/domain/erreurs_pose_substitut.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "services/courses/service_ressource_cours_direct.h"
#include "services/courses/support/cours_direct_essai.h"
#include "storage/timetable/corrections_salles.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TypeCodeRefus;
using Et = TypeEtatCours;
using G = TypeGenreRessource;
using O = TypeOptionModifRessource;
using P = TypeParenteCours;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
TypeDomaineHebdomadaire Hebdo(const TypeDomaine& ADomaine) { return ADomaine.EnDomaineHebdomadaire(); }

// The course interface the replacement calls: a change of one course's resources relayed to the service, a
// simple course of one resource made by the writer (unplaced), the rest noted.
class TApiRemplacementEssai : public TApiCoursEssai {
  NV_CLASSE(TApiRemplacementEssai, TApiCoursEssai)
 public:
  explicit TApiRemplacementEssai(TCoursDirectEssai& AEssai) : TApiCoursEssai(AEssai.F.B.operator->()), E(AEssai) {}
  IServiceRessourceCoursDirect* Ressources = nullptr;
  // The resource for which no room can be made (0: room is always made).
  uint32_t SansPlacePour = 0;

  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARemplacee, uint32_t ARemplacante,
                              TypeDomaine ADomaine, TypeOptionsModifRessource AOptions) override {
    Appels.push_back("Cours.ModifierRessource " + std::to_string(ACours) + " " + std::to_string(ARemplacante));
    TCardinalDynArray remplacees;
    if (ARemplacee) remplacees.push_back(ARemplacee);
    TCardinalDynArray remplacantes;
    if (ARemplacante) remplacantes.push_back(ARemplacante);
    return RefusDeRefusMultiple(
        Ressources->ModifierRessources({ACours}, AGenre, remplacees, remplacantes, Hebdo(ADomaine), AOptions));
  }
  uint32_t CreerCoursSimple(TypeGenrePeriode, TypeDomaine ADomaine, uint32_t, uint32_t, TypeGenreRessource AGenre,
                            const TCardinalDynArray& ARessources, uint32_t) override {
    Appels.push_back("Cours.CreerCoursSimple " + TexteNumeros(ARessources) + " " + TexteSemaines(ADomaine));
    const uint32_t c = E.Nouveau(Et::APoser, ADomaine);
    for (uint32_t r : ARessources) E.Relation(c, AGenre, r, ADomaine);
    return c;
  }
  TypeRefus Fractionner(uint32_t ACours, TypeDomaine ADomaine, uint32_t& ANumeroCree) override {
    Appels.push_back("Cours.Fractionner " + std::to_string(ACours) + " " + TexteSemaines(ADomaine));
    ANumeroCree = 0;
    return {};
  }
  void FairePlaceRessource(TypeGenreRessource, uint32_t ARessource, TypeDomaine ADomaine, uint32_t APlace,
                           uint32_t ADuree, uint32_t ACours, bool AForcer) override {
    Appels.push_back("Substitut.FairePlaceRessource " + std::to_string(ARessource) + " " + TexteSemaines(ADomaine) +
                     " " + std::to_string(APlace) + " " + std::to_string(ADuree) + " " + std::to_string(ACours) + " " +
                     std::to_string(AForcer));
    if (ARessource == SansPlacePour)
      throw EErreurPoseSubstitutFairePlace(*E.F.B.operator->(), {},
                                           TypePlaceEtDuree::Create(APlace, ADuree, {}, ADomaine), {});
  }
  TypeRefusMultiple ModifierCalendrier(const TCardinalDynArray& ACours, uint32_t ACalendrier) override {
    Appels.push_back("Cours.ModifierCalendrier " + TexteNumeros(ACours) + " " + std::to_string(ACalendrier));
    return {};
  }

 private:
  TCoursDirectEssai& E;
};

// Every course and relation record, by number.
struct TInstantane {
  std::map<uint32_t, TypeCours> Cours;
  std::map<uint32_t, TypeRelationCoursRessource> Relations;
};

class TRemplacementEssai {
 public:
  TRemplacementEssai() : Api(E) {
    Api.Enregistrer(E.F.Liste.get());
    Service = Creer<TServiceRessourceCoursDirect>(E.F.Liste.get(), nullptr, static_cast<TBaseXi*>(&B()));
    Api.Ressources = Service;
    T1 = E.F.Prof("T1");
    T2 = E.F.Prof("T2");
    T3 = E.F.Prof("T3");
    Classe = E.F.B.Classe();
    Classe2 = E.F.B.Classe();
  }
  TBaseXiZYV& B() { return *E.F.B.operator->(); }
  TypeRelationCoursRessource Rel(uint32_t ANumero) { return B().FRelationCoursRessource->Get(ANumero); }
  // A course (simple unless said) on weeks 1-20 with the class on its weeks.
  uint32_t AvecClasse(Et AEtat = Et::APoser, P AParente = P::CoursSimple, uint32_t APere = 0) {
    const uint32_t c = E.Nouveau(AEtat, W(1, 20), AParente, APere);
    E.Relation(c, G::Classe, Classe);
    return c;
  }
  // The course's resources of the genre with their weeks, "resource:weeks" by relation number.
  std::vector<std::string> Ressources(uint32_t ACours, G AGenre) {
    std::vector<std::string> texte;
    for (uint32_t q : B().FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours)) {
      const TypeRelationCoursRessource r = Rel(q);
      if (r.GenreRessource == AGenre)
        texte.push_back(std::to_string(r.NumeroRessource) + ":" + TexteSemaines(r.DomaineRelation));
    }
    return texte;
  }
  // The course's record and its relations' records.
  TInstantane InstantaneDuCours(uint32_t ACours) {
    TInstantane i;
    i.Cours[ACours] = B().FCours->Get(ACours);
    for (uint32_t q : B().FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours)) i.Relations[q] = Rel(q);
    return i;
  }
  TInstantane Instantane() {
    TInstantane i;
    for (uint32_t n : B().FCours->NumerosArticles()) i.Cours[n] = B().FCours->Get(n);
    for (uint32_t n : B().FRelationCoursRessource->NumerosArticles()) i.Relations[n] = Rel(n);
    return i;
  }
  void AttendreIdentique(const TInstantane& AAvant, const TInstantane& AApres) {
    ASSERT_EQ(AApres.Cours.size(), AAvant.Cours.size());
    ASSERT_EQ(AApres.Relations.size(), AAvant.Relations.size());
    for (const auto& [n, c] : AAvant.Cours) {
      ASSERT_TRUE(AApres.Cours.contains(n)) << "course " << n;
      EXPECT_TRUE(TXiCours::ChampsDifferentsEntreCours(c, AApres.Cours.at(n)).EstVide()) << "course " << n;
    }
    for (const auto& [n, r] : AAvant.Relations) {
      ASSERT_TRUE(AApres.Relations.contains(n)) << "relation " << n;
      EXPECT_TRUE(TXiRelationCoursRessource::ChampsDifferentsEntreRelations(r, AApres.Relations.at(n)).EstVide())
          << "relation " << n;
    }
  }
  TypeRefusMultiple Remplacer(const TCardinalDynArray& ACours, G AGenre, const TCardinalDynArray& ARemplacees,
                              const TCardinalDynArray& ARemplacantes, const TypeDomaine& ASemaines = W(1, 20),
                              TypeOptionsModifRessource AOptions = {}) {
    return Service->ModifierRessources(ACours, AGenre, ARemplacees, ARemplacantes, Hebdo(ASemaines), AOptions);
  }

  TCoursDirectEssai E;
  TApiRemplacementEssai Api;
  TServiceRessourceCoursDirect* Service = nullptr;
  uint32_t T1 = 0, T2 = 0, T3 = 0, Classe = 0, Classe2 = 0;
};

class RemplacementRessources : public ::testing::Test, public TRemplacementEssai {};

// The weeks of a relation over the two periods of the year: a relation covers whole periods.
const std::string Annee = TexteSemaines(W(1, 52));

TypeRefusMultiple Compte(C ACode) {
  TypeRefusMultiple refus;
  AjouterCodeRefus(refus, ACode);
  return refus;
}

// [ok, refused, ok]: whatever makes the middle course refused, after its resource was taken out, the two
// others are changed, the middle one is left exactly as it was and its code counted once.
TEST(RemplacementRessourcesListe, ARefusedCourseInTheMiddleIsRolledBackAndTheOthersChanged) {
  struct Cas {
    const char* Nom;
    G Genre;
    C Code;
    // Makes the middle course; answers the replaced and the replacing resource.
    std::function<uint32_t(TRemplacementEssai&, uint32_t&, uint32_t&)> Preparer;
  };
  const std::vector<Cas> cas = {
      {"the replacing teacher already there, one occurrence", G::Professeur, C::CODE_REFUS_SUPERPOSITION_MEME_COURS,
       [](TRemplacementEssai& t, uint32_t& AAncien, uint32_t& ANouveau) {
         const uint32_t c = t.AvecClasse();
         t.E.Relation(c, G::Professeur, t.T1);
         t.E.Relation(c, G::Professeur, t.T2);
         AAncien = t.T1;
         ANouveau = t.T2;
         return c;
       }},
      {"the replacing teacher busy at the placed course's place", G::Professeur, C::CODE_REFUS_SUPERPOSITION,
       [](TRemplacementEssai& t, uint32_t& AAncien, uint32_t& ANouveau) {
         const uint32_t c = t.AvecClasse(Et::Pose);
         t.E.Relation(c, G::Professeur, t.T1);
         const uint32_t autre = t.E.Nouveau(Et::Pose, W(15, 16));
         t.E.Relation(autre, G::Professeur, t.T2, W(15, 16));
         AAncien = t.T1;
         ANouveau = t.T2;
         return c;
       }},
      {"no room made for the replacing teacher at the placed course's place", G::Professeur,
       C::CODE_REFUS_FAIRE_PLACE_SUBSTITUT,
       [](TRemplacementEssai& t, uint32_t& AAncien, uint32_t& ANouveau) {
         const uint32_t c = t.AvecClasse(Et::Pose);
         t.E.Relation(c, G::Professeur, t.T1);
         t.Api.SansPlacePour = t.T2;
         AAncien = t.T1;
         ANouveau = t.T2;
         return c;
       }},
      {"a child's first teacher not the one replaced", G::Professeur, C::CODE_REFUS_MULTIPLICITE,
       [](TRemplacementEssai& t, uint32_t& AAncien, uint32_t& ANouveau) {
         const uint32_t pere = t.AvecClasse(Et::APoser, P::CoursPere);
         const uint32_t fils = t.E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
         t.E.Relation(fils, G::Professeur, t.T3);
         t.E.Relation(fils, G::Professeur, t.T1);
         AAncien = t.T1;
         ANouveau = t.T2;
         return fils;
       }},
      {"a class its father's distribution keeps whole", G::Classe, C::CODE_REFUS_GROUPE_INDIVISIBLE,
       [](TRemplacementEssai& t, uint32_t& AAncien, uint32_t& ANouveau) {
         const uint32_t pere = t.AvecClasse(Et::APoser, P::CoursPere);
         const uint32_t fils = t.E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
         const uint32_t frere = t.E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
         t.E.Relation(fils, G::Classe, t.Classe);
         t.E.Relation(frere, G::Classe, t.Classe);
         t.E.Relation(fils, G::Professeur, t.T1);
         AAncien = t.Classe;
         ANouveau = t.Classe2;
         return fils;
       }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TRemplacementEssai t;
    uint32_t ancien = 0, nouveau = 0;
    const uint32_t milieu = k.Preparer(t, ancien, nouveau);
    TCardinalDynArray liste;
    for (int i = 0; i < 2; ++i) {
      const uint32_t c = t.E.Nouveau();
      t.E.Relation(c, k.Genre, ancien);
      if (k.Genre != G::Professeur) t.E.Relation(c, G::Professeur, t.T1);
      liste.push_back(c);
    }
    liste.insert(liste.begin() + 1, milieu);
    const TInstantane avant = t.InstantaneDuCours(milieu);
    EXPECT_EQ(t.Remplacer(liste, k.Genre, {ancien}, {nouveau}), Compte(k.Code));
    t.AttendreIdentique(avant, t.InstantaneDuCours(milieu));
    for (uint32_t c : {liste[0], liste[2]})
      EXPECT_EQ(t.Ressources(c, k.Genre), (std::vector<std::string>{std::to_string(nouveau) + ":" + Annee}))
          << "course " << c;
    EXPECT_EQ(t.Api.Verrous, 0);
  }
}

TEST_F(RemplacementRessources, RoomIsMadeForTheReplacingResourceAtAPlacedCoursesPlace) {
  const uint32_t place = AvecClasse(Et::Pose);
  E.Relation(place, G::Professeur, T1);
  const uint32_t nonPlace = AvecClasse();
  E.Relation(nonPlace, G::Professeur, T1);
  EXPECT_TRUE(Remplacer({place, nonPlace}, G::Professeur, {T1}, {T2}).empty());
  const TypePlaceEtDuree vraie = B().FCours->PlaceVraieEtDuree(place);
  std::vector<std::string> faites;
  for (const std::string& a : Api.Appels)
    if (a.rfind("Substitut.FairePlaceRessource", 0) == 0) faites.push_back(a);
  // Forced, at the course's true place over its weeks; the unplaced course makes none.
  EXPECT_EQ(faites,
            (std::vector<std::string>{"Substitut.FairePlaceRessource " + std::to_string(T2) + " " +
                                      TexteSemaines(vraie.Domaine * W(1, 20)) + " " + std::to_string(vraie.Place) +
                                      " " + std::to_string(vraie.Duree) + " " + std::to_string(place) + " 1"}));
}

TEST_F(RemplacementRessources, AGroupAddedTakesThePlaceOfItsClassInTheCourse) {
  const uint32_t c = AvecClasse();
  E.Relation(c, G::Professeur, T1);
  const uint32_t groupe = E.F.B.Groupe();
  E.F.B.Composante(groupe, G::Classe, Classe);
  EXPECT_TRUE(Remplacer({c}, G::Groupe, {}, {groupe}).empty());
  EXPECT_EQ(Ressources(c, G::Groupe), (std::vector<std::string>{std::to_string(groupe) + ":" + Annee}));
  EXPECT_EQ(Ressources(c, G::Classe), (std::vector<std::string>{std::to_string(Classe) + ":" + Annee}));
}

TEST_F(RemplacementRessources, AGroupAddedBesideItsClassWithoutTheComponentsIsRefused) {
  // Without the components handled, a group whose class the course lacks over the weeks cannot come in.
  const uint32_t c = E.Nouveau();
  E.Relation(c, G::Professeur, T1);
  const uint32_t groupe = E.F.B.Groupe();
  E.F.B.Composante(groupe, G::Classe, Classe);
  const TInstantane avant = Instantane();
  EXPECT_EQ(Remplacer({c}, G::Groupe, {}, {groupe}, W(1, 20), {O::cSansGererComposantes}),
            Compte(C::CODE_REFUS_OPERATION_COMPOSANTE));
  AttendreIdentique(avant, Instantane());
}

TEST_F(RemplacementRessources, TeachersReplacedOnPartOfTheWeeksKeepTheRestOfTheirs) {
  const uint32_t c = AvecClasse();
  E.Relation(c, G::Professeur, T1);
  EXPECT_TRUE(Remplacer({c}, G::Professeur, {T1}, {T2}, W(11, 20)).empty());
  EXPECT_EQ(Ressources(c, G::Professeur),
            (std::vector<std::string>{std::to_string(T1) + ":" + TexteSemaines(W(1, 10)),
                                      std::to_string(T2) + ":" + TexteSemaines(W(11, 52))}));
}

TEST_F(RemplacementRessources, AChildsTeacherIsReplacedInTheChildAndCarriedIntoItsFather) {
  const uint32_t pere = AvecClasse(Et::APoser, P::CoursPere);
  const uint32_t fils = E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
  E.Relation(fils, G::Professeur, T1);
  E.Relation(pere, G::Professeur, T1);
  EXPECT_TRUE(Remplacer({fils}, G::Professeur, {T1}, {T2}).empty());
  EXPECT_EQ(Ressources(fils, G::Professeur), (std::vector<std::string>{std::to_string(T2) + ":" + Annee}));
  const std::vector<std::string> duPere = Ressources(pere, G::Professeur);
  EXPECT_NE(std::find(duPere.begin(), duPere.end(), std::to_string(T2) + ":" + Annee), duPere.end());
}

TEST_F(RemplacementRessources, AMissingResourceRaisesBeforeAnythingIsWritten) {
  const uint32_t c = AvecClasse();
  E.Relation(c, G::Professeur, T1);
  const TInstantane avant = Instantane();
  for (const auto& [remplacees, remplacantes] :
       {std::pair<TCardinalDynArray, TCardinalDynArray>{{T1}, {9999}}, {{9999}, {T2}}}) {
    EXPECT_THROW(Remplacer({c}, G::Professeur, remplacees, remplacantes), EExceptionArticleInexistant);
    AttendreIdentique(avant, Instantane());
  }
  EXPECT_TRUE(Api.Appels.empty());
}

TEST_F(RemplacementRessources, AMissingCourseRaisesAndTheCoursesBeforeItKeepTheirChanges) {
  const uint32_t c = AvecClasse();
  E.Relation(c, G::Professeur, T1);
  EXPECT_THROW(Remplacer({c, 9999}, G::Professeur, {T1}, {T2}), EReferenceInvalide);
  EXPECT_EQ(Ressources(c, G::Professeur), (std::vector<std::string>{std::to_string(T2) + ":" + Annee}));
  EXPECT_EQ(Api.Verrous, 0);
}

TEST_F(RemplacementRessources, ACoTeachingCourseReachingBeyondTheWeeksIsSplitFirst) {
  const uint32_t c = AvecClasse();
  E.Relation(c, G::Professeur, T1);
  E.Relation(c, G::Professeur, T3);
  TypeCours cours = B().FCours->Get(c);
  cours.CoEnseignement = true;
  B().FCours->ModifierCS(c, cours);
  Remplacer({c}, G::Professeur, {T1}, {T2}, W(11, 20));
  EXPECT_NE(std::find(Api.Appels.begin(), Api.Appels.end(),
                      "Cours.Fractionner " + std::to_string(c) + " " + TexteSemaines(W(11, 20))),
            Api.Appels.end());
}

// The repair of a suspicious room through the server's own course services (the product's local proxy
// list, nothing doubled): a room of the weekly calendar on weeks outside the year's weeks is replaced by
// its room group over the calendar's period, the course corrected.
TEST(RemplacementRessourcesServicesReels, ASuspiciousRoomIsReplacedByItsGroupThroughTheCourseServices) {
  TBaseZyvCourante b;
  UniqueObjet<TProxiesServicesLocauxZYV> liste(
      Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(b.operator->()), nullptr));
  TSetupBaseXi::SetListeProxies(b.operator->(), liste.get());
  BlocParametresDeClasse<TParametresAnnee>(b.B)->InitialiserFrequences({W(1, 50), W(1, 50), W(1, 50)}, {}, true);
  const uint32_t hebdo = b.Article(*b->FCalendrier, [](TypeCalendrier& c) {
    c.Libelle = "Hebdo";
    c.Rang = 1;
    c.ModeleCalendrier = TypeModeleCalendrier::Hebdomadaire;
  });
  // The empty subject and alternation and the neutral weighting of a new relation, as a base has them.
  b->FMatiere->SetNumeroArticleVide(b.Article(*b->FMatiere, [](TypeMatiere&) {}));
  b->FPonderation->SetNumeroPonderationNeutre(b.Article(*b->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 1;
    p.Denominateur = 1;
  }));
  const uint32_t vide = b.Article(
      *b->FAlternance, [](TypeAlternance& a) { a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide; });
  b->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, vide);
  // The weekly calendar over one period of the whole year, as a base has it.
  const uint32_t annee = b.Article(*b->FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
    p.Libelle = "Annee";
    p.DomainePeriode = W(1, 52);
  });
  b.Article(*b->FRelationAlternancePeriodeCalendrierCalendrier,
            [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
              l.NumeroCalendrier = hebdo;
              l.NumeroPeriodeCalendrier = annee;
            });
  const auto salle = [&](const char* ANom) { return b.Article(*b->FSalle, [&](TypeSalle& s) { s.Nom = ANom; }); };
  const uint32_t groupe = salle("GS"), s1 = salle("S1"), s2 = salle("S2");
  for (uint32_t s : {s1, s2})
    b.Article(*b->FRelationSalles, [&](TypeRelationSalles& l) {
      l.NumeroGroupe = groupe;
      l.NumeroSalle = s;
    });
  const uint32_t cours = b.Cours();
  TypeCours c = b->FCours->Get(cours);
  c.DomaineCours = c.DomainePotentiel = W(1, 52);
  c.NumeroCalendrier = hebdo;
  b->FCours->ModifierArticle(cours, c);
  b.Relation(cours, G::Salle, s1, W(51, 52));

  TCorrectionSallesSuspectes correction(*b.B);
  std::vector<std::string> traces;
  correction.TracerCorrection = [&](const std::string& ATexte) { traces.push_back(ATexte); };
  correction.Corriger();
  std::vector<std::string> salles;
  for (uint32_t q : b->FRelationCoursRessource->NumerosArticlesDeCoursNumero(cours)) {
    const TypeRelationCoursRessource r = b->FRelationCoursRessource->Get(q);
    if (r.GenreRessource == G::Salle)
      salles.push_back(std::to_string(r.NumeroRessource) + ":" + TexteSemaines(r.DomaineRelation));
  }
  std::string trace;
  for (const std::string& t : traces) trace += t + "\n";
  // The group takes the weeks of the calendar's one period.
  EXPECT_EQ(salles, (std::vector<std::string>{std::to_string(groupe) + ":" + TexteSemaines(W(1, 52))})) << trace;
  EXPECT_EQ(correction.CoursCorriges(), (std::set<uint32_t>{cours})) << trace;
  EXPECT_TRUE(correction.CoursSuspects().empty());
  TSetupBaseXi::SetListeProxies(b.operator->(), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
