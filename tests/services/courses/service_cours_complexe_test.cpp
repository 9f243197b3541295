// The complex-course service on the direct course service's base, the course interface a double that makes
// the lessons and gives them their resources in the tables, the partitions', parts', groups' and
// components' services doubles writing their records:
// - the plan of lessons per mode (teacher, group, fortnight, offset, duration), durations 4 and 5, two and
//   three groups (one table);
// - each refusal of a request with its message or translated key, nothing left written (one table);
// - names made unique: "#" numbered from 1, "&" from A, a taken name followed by "_1", a suffix too long;
//   a partition's failed creations counted toward the bound;
// - a lesson's pupils matching a group exactly reuse it (one not made by distribution preferred), several
//   classes without a match get a new group with their components;
// - a whole generation: lessons, teachers, pupils, final groups; a failure midway rolls everything back.
#include "services/courses/service_cours_complexe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/textes_traduits.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/support/cours_direct_essai.h"

namespace nv::test {

namespace NV_FICHIER {

using C = TypeCodeRefus;
using Et = TypeEtatCours;
using G = TypeGenreRessource;
using GAP = TypeGenreGenerationAutomatiquePartie;
using M = TypeModeRepartitionCours;
using P = TypeParenteCours;
using Q = TypeGenrePeriode;

// Both bounds are included, so W(1, 20) covers twenty weeks.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// --- the plan ------------------------------------------------------------------------------------------------

TEST(PlanSeancesCoursComplexe, EachModeGivesItsLessons) {
  using S = TypeSeancePlan;
  // `Attendu` lists the lessons in the order the plan must return them. Each entry gives the index
  // of a teacher precision, the index of a group precision, the period, the place counted from the
  // start of the course, and the duration. The two indexes point into the request's precision
  // tables and are not record numbers.
  struct Cas {
    const char* Nom;
    M Mode;
    uint32_t Duree;
    int32_t Profs, Groupes;
    std::vector<S> Attendu;
  };
  // In an alternation the duration is divided by the number of groups and the remainder lengthens
  // the last slices. For 5 places and two groups the slices are 2 then 3, starting at 0 and 2; for
  // three groups they are 1, 2 and 2, starting at 0, 1 and 3. Teacher i takes group (i + k) modulo
  // the number of groups in slice k, so teacher 1 of three sees groups 1, 2, 0 and no group is
  // with two teachers at once. With fortnights, week B swaps the two groups of week A.
  const std::vector<Cas> cas = {
      {"same time, one teacher", M::rModeRepartitionStd, 4, 1, 2, {{0, 0, Q::SemaineAB, 0, 4}}},
      {"same time, two teachers",
       M::rModeRepartitionStd,
       5,
       2,
       2,
       {{0, 0, Q::SemaineAB, 0, 5}, {1, 1, Q::SemaineAB, 0, 5}}},
      {"fortnights, two teachers",
       M::rModeRepartitionQuinzaines,
       4,
       2,
       2,
       {{0, 0, Q::SemaineA, 0, 4}, {0, 1, Q::SemaineB, 0, 4}, {1, 1, Q::SemaineA, 0, 4}, {1, 0, Q::SemaineB, 0, 4}}},
      {"alternation, one teacher, 4",
       M::rModeRepartitionAlternance,
       4,
       1,
       2,
       {{0, 0, Q::SemaineAB, 0, 2}, {0, 1, Q::SemaineAB, 2, 2}}},
      {"alternation, one teacher, 5",
       M::rModeRepartitionAlternance,
       5,
       1,
       2,
       {{0, 0, Q::SemaineAB, 0, 2}, {0, 1, Q::SemaineAB, 2, 3}}},
      {"alternation, two groups, 5",
       M::rModeRepartitionAlternance,
       5,
       2,
       2,
       {{0, 0, Q::SemaineAB, 0, 2},
        {0, 1, Q::SemaineAB, 2, 3},
        {1, 1, Q::SemaineAB, 0, 2},
        {1, 0, Q::SemaineAB, 2, 3}}},
      {"alternation, three groups, 5",
       M::rModeRepartitionAlternance,
       5,
       3,
       3,
       {{0, 0, Q::SemaineAB, 0, 1},
        {0, 1, Q::SemaineAB, 1, 2},
        {0, 2, Q::SemaineAB, 3, 2},
        {1, 1, Q::SemaineAB, 0, 1},
        {1, 2, Q::SemaineAB, 1, 2},
        {1, 0, Q::SemaineAB, 3, 2},
        {2, 2, Q::SemaineAB, 0, 1},
        {2, 0, Q::SemaineAB, 1, 2},
        {2, 1, Q::SemaineAB, 3, 2}}},
      {"alternation and fortnights, 4",
       M::rModeRepartitionAlternanceQuinzaines,
       4,
       2,
       2,
       {{0, 0, Q::SemaineA, 0, 2},
        {0, 1, Q::SemaineA, 2, 2},
        {0, 1, Q::SemaineB, 0, 2},
        {0, 0, Q::SemaineB, 2, 2},
        {1, 1, Q::SemaineA, 0, 2},
        {1, 0, Q::SemaineA, 2, 2},
        {1, 0, Q::SemaineB, 0, 2},
        {1, 1, Q::SemaineB, 2, 2}}},
      {"alternation and fortnights, 5",
       M::rModeRepartitionAlternanceQuinzaines,
       5,
       2,
       2,
       {{0, 0, Q::SemaineA, 0, 2},
        {0, 1, Q::SemaineA, 2, 3},
        {0, 1, Q::SemaineB, 0, 2},
        {0, 0, Q::SemaineB, 2, 3},
        {1, 1, Q::SemaineA, 0, 2},
        {1, 0, Q::SemaineA, 2, 3},
        {1, 0, Q::SemaineB, 0, 2},
        {1, 1, Q::SemaineB, 2, 3}}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::vector<S> plan = PlanSeances(k.Mode, k.Duree, Q::SemaineAB, k.Profs, k.Groupes);
    // The size must be asserted before the loop, because `plan` and `Attendu` are read with the
    // same index. A wrong size leaves the test at once, so the cases after it are not run.
    ASSERT_EQ(plan.size(), k.Attendu.size());
    for (size_t j = 0; j < plan.size(); ++j) {
      EXPECT_EQ(plan[j].IPrecProf, k.Attendu[j].IPrecProf) << "lesson " << j;
      EXPECT_EQ(plan[j].IPrecGroupe, k.Attendu[j].IPrecGroupe) << "lesson " << j;
      EXPECT_EQ(plan[j].Frequence, k.Attendu[j].Frequence) << "lesson " << j;
      EXPECT_EQ(plan[j].PlaceRelative, k.Attendu[j].PlaceRelative) << "lesson " << j;
      EXPECT_EQ(plan[j].Duree, k.Attendu[j].Duree) << "lesson " << j;
    }
  }
}

TEST(NomsCoursComplexe, ANameIsMadeUniqueWithinItsRoom) {
  // `BaseApres` is the base after the call, which the function may change. At index 1 an
  // underscore is appended and kept: "Grp" gives "Grp_1" and leaves "Grp_", so index 2 gives
  // "Grp_2" without a second underscore. At a later index nothing is inserted: "G" with 3 in
  // letters gives "GC".
  struct Cas {
    std::string Base;
    int32_t Indice;
    bool Chiffres;
    size_t Max;
    std::string Attendu, BaseApres;
  };
  // In the last row the base already fills the 16 characters, so its final two give way to the
  // suffix "12". The base itself comes back uncut, which lets a later index cut it again to the
  // length of its own suffix.
  for (const Cas& k : {Cas{"Grp", 1, true, 16, "Grp_1", "Grp_"}, Cas{"Grp_", 2, true, 16, "Grp_2", "Grp_"},
                       Cas{"G", 1, false, 16, "G_A", "G_"}, Cas{"G", 3, false, 16, "GC", "G"},
                       Cas{"ABCDEFGHIJKLMNOP", 12, true, 16, "ABCDEFGHIJKLMN12", "ABCDEFGHIJKLMNOP"}}) {
    // The name is taken by reference and may be rewritten, so each call works on a copy of the
    // constant case.
    std::string base = k.Base;
    EXPECT_EQ(DesambiguiserNom(base, k.Indice, k.Chiffres, k.Max), k.Attendu) << k.Base << " " << k.Indice;
    EXPECT_EQ(base, k.BaseApres);
  }
  // The suffix "10" takes two characters where only one is allowed, so even dropping the whole
  // base would not make it fit. The function has to raise here, since a shortened number could
  // repeat a name already tried.
  std::string base = "X";
  try {
    DesambiguiserNom(base, 10, true, 1);
    ADD_FAILURE() << "a suffix longer than the room left was accepted";
  } catch (const ENommageRessource& e) {
    EXPECT_STREQ(e.what(), MsgPlaceDesambiguiser);
  }
}

// --- the service on a base ---------------------------------------------------------------------------------

// The course interface: a lesson made a child of its root in the tables, a change of resources written
// there, the rest noted; the root made simple with the refusal the test gives.
class TApiComplexeEssai : public TApiCoursEssai {
  NV_CLASSE(TApiComplexeEssai, TApiCoursEssai)
 public:
  explicit TApiComplexeEssai(TCoursDirectEssai& AEssai) : TApiCoursEssai(AEssai.F.B.operator->()), E(AEssai) {}
  // Empty by default, which means the root is accepted as a simple course. A test sets a code here
  // before generating to make the service fail after it has already written records.
  TypeRefus RefusSimple;

  TypeRefus CoursPereEnSimple(uint32_t ACours, bool) override {
    Appels.push_back("Cours.CoursPereEnSimple " + std::to_string(ACours));
    return RefusSimple;
  }
  TypeRefus Fractionner(uint32_t ACours, TypeDomaine, uint32_t& ANumeroCree) override {
    Appels.push_back("Cours.Fractionner " + std::to_string(ACours));
    ANumeroCree = 0;
    return {};
  }
  // The father's record is turned into a father course before the child is created, so the root
  // made simple by the fixture becomes one at its first lesson. The child takes the father's
  // potential weeks and starts without resources, which reach it through `ModifierRessources`. A
  // subject of 0 keeps the one the new course was given.
  uint32_t CreerFils(uint32_t APere, TypeGenrePeriode AQuinzaine, uint32_t APlace, uint32_t ADuree, uint32_t AMatiere,
                     uint32_t, uint32_t) override {
    TBaseXiZYV& b = *E.F.B.operator->();
    TypeCours pere = b.FCours->Get(APere);
    pere.Parente = P::CoursPere;
    b.FCours->ModifierCS(APere, pere);
    const uint32_t fils = E.Nouveau(Et::APoser, pere.DomainePotentiel, P::CoursFils, APere);
    // `Nouveau` has already written the child, so its record is read again, completed and written
    // back. Changing `f` alone would leave the table as it was.
    TypeCours f = b.FCours->Get(fils);
    f.Periode = AQuinzaine;
    f.Place = APlace;
    f.Duree = ADuree;
    if (AMatiere) f.NumeroMatiere = AMatiere;
    b.FCours->ModifierCS(fils, f);
    return fils;
  }
  // This double ignores the weeks and the options: it deletes the relations of the replaced
  // resources, then adds each replacing one on weeks 1-52. It never refuses, so a refusal in these
  // tests has to come from the service itself or from `RefusSimple`. An empty list of replaced
  // resources makes the call a plain addition.
  TypeRefusMultiple ModifierRessources(const TCardinalDynArray& ACours, TypeGenreRessource AGenre,
                                       const TCardinalDynArray& ARemplacees, const TCardinalDynArray& ARemplacantes,
                                       TypeDomaine, TypeOptionsModifRessource) override {
    TBaseXiZYV& b = *E.F.B.operator->();
    for (uint32_t c : ACours) {
      for (uint32_t r : ARemplacees)
        for (uint32_t q : b.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(c, AGenre, r))
          b.FRelationCoursRessource->DetruireCS(q);
      for (uint32_t r : ARemplacantes) E.Relation(c, AGenre, r, W(1, 52));
    }
    return {};
  }
  TypeRefusMultiple ModifierModeRepartitionReel(const TCardinalDynArray& ACours, TypeModeRepartition AMode) override {
    Appels.push_back("Cours.ModifierModeRepartitionReel " + TexteNumeros(ACours) + " " +
                     std::to_string(static_cast<int>(AMode)));
    return {};
  }
  // The single-course form goes through the list form, so both leave the same trace, with the
  // course in brackets. The test looking for that call can therefore expect "[root]" whichever
  // overload the service uses.
  TypeRefus ModifierModeRepartitionReel(uint32_t ACours, TypeModeRepartition AMode) override {
    return RefusDeRefusMultiple(ModifierModeRepartitionReel(TCardinalDynArray{ACours}, AMode));
  }
  TypeRefusMultiple ModifierImpressionMonoBloc(const TCardinalDynArray&, TypeImpsMonoBloc) override { return {}; }
  TypeRefusMultiple ModifierImpressionSeancesProfs(const TCardinalDynArray&, TypeImpSeancesProfs) override {
    return {};
  }

 private:
  TCoursDirectEssai& E;
};

// The partitions', parts', groups' and components' services: each record written in its table; a
// partition's creation raising as many times as the test asks.
class TClassesEssai : public TObjetInterfacable,
                      public virtual TNonAttendu<IServicePartition>,
                      public virtual TNonAttendu<IServicePartieDeClasse>,
                      public virtual TNonAttendu<IServiceGroupe>,
                      public virtual TNonAttendu<IServiceRelationGroupeComposante> {
  NV_CLASSE(TClassesEssai, TObjetInterfacable)
 public:
  explicit TClassesEssai(TCoursDirectEssai& AEssai) : TObjetInterfacable(false), E(AEssai) {}
  // The number of partition creations still to be refused. It is lowered at each creation, so 2
  // makes the first two calls raise and lets the third through; once at zero or below it no longer
  // has any effect.
  int EchecsPartition = 0;
  int CreationsPartition = 0;

  void Creer(const std::string& ANom, uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre,
             uint32_t& ANumeroCree) override {
    // Counted before the possible exception, so `CreationsPartition` gives the attempts and not
    // the partitions written. The test of the bound relies on this.
    ++CreationsPartition;
    if (EchecsPartition-- > 0) throw EExceptionSerialisable("création refusée");
    ANumeroCree = E.F.B.Article(*E.F.B->FPartition, [&](TypePartition& p) {
      p.Nom = TypeChaineCourte12(ANom);
      p.NumeroClasse = AClasse;
      p.GenerationAutomatique = AGenre;
    });
  }
  void CreerPartieAuto(const std::string& ANom, uint32_t AClasse, uint32_t APartition,
                       TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur, uint32_t& ANumeroCree) override {
    ANumeroCree = E.F.B.Article(*E.F.B->FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.Nom = TypeChaineCourte16(ANom);
      p.NumeroClasse = AClasse;
      p.NumeroPartition = APartition;
      p.GenerationAutomatique = AGenre;
      p.ValeurGeneration = AValeur;
    });
  }
  // Groups made through the service's interface carry the distribution mark, while those a test
  // makes with `TComplexeEssai::Groupe` carry it only on request. The choice between two exact
  // groups depends on this mark.
  void CreerParRepartition(const std::string& ANom, uint32_t& ANumeroCree) override {
    ANumeroCree = E.F.B.Article(*E.F.B->FGroupe, [&](TypeGroupe& g) {
      g.Nom = TypeChaineCourte16(ANom);
      g.CreeParRepartition = true;
    });
  }
  // This overload writes a group's component and the one above writes a partition; only their
  // parameters tell them apart. The fixture's `Groupe` also calls it directly, so a prepared group
  // and a generated one have their components recorded in the same way.
  void Creer(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre, uint32_t& ANumeroCree) override {
    ANumeroCree = E.F.B.Article(*E.F.B->FRelationGroupeComposante, [&](TypeRelationGroupeComposante& r) {
      r.NumeroGroupe = AGroupe;
      r.GenreComposante = AGenre;
      r.NumeroComposante = AComposante;
    });
  }
  // One object answers for four services, and each proxy needs the pointer to its own interface.
  // The casts select the right base of the object, so the identifier and the cast type of a
  // registration must be changed together.
  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    AListe->SetProxy(IServicePartition::IID,
                     NouveauProxy(IServicePartition::IID, static_cast<IServicePartition*>(this)));
    AListe->SetProxy(IServicePartieDeClasse::IID,
                     NouveauProxy(IServicePartieDeClasse::IID, static_cast<IServicePartieDeClasse*>(this)));
    AListe->SetProxy(IServiceGroupe::IID, NouveauProxy(IServiceGroupe::IID, static_cast<IServiceGroupe*>(this)));
    AListe->SetProxy(
        IServiceRelationGroupeComposante::IID,
        NouveauProxy(IServiceRelationGroupeComposante::IID, static_cast<IServiceRelationGroupeComposante*>(this)));
  }

 protected:
  // The four service interfaces are tried first and any other identifier is left to the base
  // class. An interface added to the class has to be added to this list too, or a request for it
  // by identifier will not find it here.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServicePartition, IServicePartieDeClasse, IServiceGroupe,
                            IServiceRelationGroupeComposante>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TCoursDirectEssai& E;
};

// Kept apart from the gtest fixture so that table tests can build a new one for each case. Names,
// groups or refusals set up for one case then cannot affect the next, while `CoursComplexe`
// inherits the same helpers for the single tests.
class TComplexeEssai {
 public:
  TComplexeEssai() : Api(E), Classes(E) {
    Api.Enregistrer(E.F.Liste.get());
    Classes.Enregistrer(E.F.Liste.get());
    Service = Creer<TServiceCoursComplexe>(E.F.Liste.get(), nullptr, static_cast<TBaseXi*>(&B()));
    T1 = E.F.Prof("T1");
    T2 = E.F.Prof("T2");
    C1 = E.F.B.Classe();
    C2 = E.F.B.Classe();
  }
  TBaseXiZYV& B() { return *E.F.B.operator->(); }
  // A root of that duration and period on weeks 1-20 holding both classes.
  uint32_t Racine(uint32_t ADuree = 4, Q APeriode = Q::SemaineAB) {
    // The root is left a simple course here; the course double makes it a father when the first
    // lesson is created. The duration and the period matter because the service checks them
    // against the mode, for instance when fortnights are asked of a course that is already
    // fortnightly.
    const uint32_t c = E.Nouveau();
    TypeCours cours = B().FCours->Get(c);
    cours.Duree = ADuree;
    cours.Periode = APeriode;
    B().FCours->ModifierCS(c, cours);
    E.Relation(c, G::Classe, C1);
    E.Relation(c, G::Classe, C2);
    return c;
  }
  // A lesson of the root holding the resources.
  uint32_t Seance(const std::vector<TypeGenreRessourceEtNumero>& ARessources) {
    // The father is given no resources, so the pupils a search finds for this lesson can only come
    // from the child's own relations. Each call makes a new father as well as a new child, which
    // changes the counts given by `Compte`.
    const uint32_t pere = E.Nouveau(Et::APoser, W(1, 20), P::CoursPere);
    const uint32_t fils = E.Nouveau(Et::APoser, W(1, 20), P::CoursFils, pere);
    for (const TypeGenreRessourceEtNumero& r : ARessources) E.Relation(fils, r.Genre, r.Numero);
    return fils;
  }
  // With no components the group only occupies its name: it cannot match the pupils of a lesson,
  // which is how the naming test marks a name as taken.
  uint32_t Groupe(const std::string& ANom, const std::vector<TypeGenreRessourceEtNumero>& AComposantes,
                  bool AParRepartition = false) {
    const uint32_t g = E.F.B.Article(*B().FGroupe, [&](TypeGroupe& x) {
      x.Nom = TypeChaineCourte16(ANom);
      x.CreeParRepartition = AParRepartition;
    });
    for (const TypeGenreRessourceEtNumero& c : AComposantes) {
      uint32_t lien = 0;
      Classes.Creer(g, c.Numero, c.Genre, lien);
    }
    return g;
  }
  std::string NomGroupe(uint32_t AGroupe) { return std::string(B().FGroupe->Get(AGroupe).Nom); }
  // Every table's number of records, in a line.
  std::string Compte() {
    // The line holds, in order, courses, course relations, groups, partitions, parts and group
    // components. It compares numbers of records only, so a record changed in place gives the same
    // line. Take it after the fixture's own records are made, since roots, lessons and groups are
    // counted too.
    return std::to_string(B().FCours->NombreArticles()) + " " +
           std::to_string(B().FRelationCoursRessource->NombreArticles()) + " " +
           std::to_string(B().FGroupe->NombreArticles()) + " " + std::to_string(B().FPartition->NombreArticles()) +
           " " + std::to_string(B().FPartieDeClasse->NombreArticles()) + " " +
           std::to_string(B().FRelationGroupeComposante->NombreArticles());
  }
  // The optional tables come last here so that most tests can omit them, whereas the service takes
  // partitions, parts and pupils before the teachers and groups. The weeks asked are 1-52, wider
  // than the root's own 1-20.
  bool Generer(uint32_t ARacine, M AMode, const TTabPrecisionProf& AProfs, const TTabPrecisionGroupe& AGroupes,
               TCardinalDynArray& AGroupesSeances, TCardinalDynArray& AFils, const TTabInfoPartition& APartitions = {},
               const TTabInfoPartie& AParties = {}, const TTabGenreRessourceEtNumero& AEleves = {}) {
    return Service->CreerSeancesCours(ARacine, W(1, 52), AMode, APartitions, AParties, AEleves, AProfs, AGroupes,
                                      AGroupesSeances, AFils);
  }

  // `Api` and `Classes` are built from `E` and keep a reference to it, so `E` has to stay declared
  // before them: members are constructed in this order and destroyed in the reverse one.
  TCoursDirectEssai E;
  TApiComplexeEssai Api;
  TClassesEssai Classes;
  TServiceCoursComplexe* Service = nullptr;
  uint32_t T1 = 0, T2 = 0, C1 = 0, C2 = 0;
};

class CoursComplexe : public ::testing::Test, public TComplexeEssai {};

// When no translation is found the key itself is the expected text, so the expected message is
// never empty.
std::string Texte(const char* ACle) {
  const std::string texte = TexteTraduit(ACle);
  return texte.empty() ? std::string(ACle) : texte;
}

TEST(CoursComplexeRefus, EachInconsistentRequestIsRefusedWithItsTextAndWritesNothing) {
  // A case with a `Msg` constant expects that text as it stands, and one with a `Cle` constant
  // expects its translation through `Texte`. `RacineAbsente` comes last with a default value so
  // that only the row for the missing root has to give it.
  struct Cas {
    const char* Nom;
    std::string Message;
    M Mode;
    uint32_t Duree;
    Q Periode;
    int Profs, Groupes;
    bool RacineAbsente = false;
  };
  // The alternation rows fail because a slice would have no place: 1 place for two groups, or 2
  // places for three, divides to 0. By contrast 5 places for three groups leave at least 1 each,
  // which the plan test accepts.
  const std::vector<Cas> cas = {
      {"no teacher precision", MsgPrecisionsIncoherentes, M::rModeRepartitionStd, 4, Q::SemaineAB, 0, 1},
      {"no group precision", MsgPrecisionsIncoherentes, M::rModeRepartitionStd, 4, Q::SemaineAB, 1, 0},
      {"the root gone", MsgCoursARepartirInexistant, M::rModeRepartitionStd, 4, Q::SemaineAB, 1, 1, true},
      {"fortnights of a fortnightly course", Texte(CleModeQPourCoursQ), M::rModeRepartitionQuinzaines, 4, Q::SemaineA,
       1, 2},
      {"fortnights of three groups", Texte(CleModeQRequiert2Groupes), M::rModeRepartitionQuinzaines, 4, Q::SemaineAB, 1,
       3},
      {"alternation of one place", Texte(CleDureeInsuffisantePourAlternance), M::rModeRepartitionAlternance, 1,
       Q::SemaineAB, 1, 2},
      {"alternation of three groups in two places", Texte(CleDureeInsuffisantePourAlternance),
       M::rModeRepartitionAlternance, 2, Q::SemaineAB, 3, 3},
      {"alternated fortnights of one place", Texte(CleDureeInsuffisantePourAlternance),
       M::rModeRepartitionAlternanceQuinzaines, 1, Q::SemaineAB, 2, 2},
      // The plan would read teacher precisions that are not there.
      {"two groups at the same time with two teachers of three", MsgPrecisionsIncoherentes, M::rModeRepartitionStd, 4,
       Q::SemaineAB, 2, 3},
      {"alternation of three groups with two teachers", MsgPrecisionsIncoherentes, M::rModeRepartitionAlternance, 4,
       Q::SemaineAB, 2, 3},
      {"alternated fortnights with one teacher", MsgPrecisionsIncoherentes, M::rModeRepartitionAlternanceQuinzaines, 4,
       Q::SemaineAB, 1, 2},
      {"an unknown mode", MsgModeRepartitionIncoherent, static_cast<M>(7), 4, Q::SemaineAB, 1, 1},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TComplexeEssai t;
    const uint32_t racine = k.RacineAbsente ? 9999 : t.Racine(k.Duree, k.Periode);
    const std::string avant = t.Compte();
    // The same teacher and the same group name fill every entry, since these refusals depend on
    // how many precisions there are and not on what they hold. A count of 0 gives the empty table
    // that the first two rows need.
    TTabPrecisionProf profs(static_cast<size_t>(k.Profs), TypePrecisionProf{t.T1, 0, 0, 0, {}});
    TTabPrecisionGroupe groupes(static_cast<size_t>(k.Groupes), TypePrecisionGroupe{"G", 0, {}});
    TCardinalDynArray seances, fils;
    // The message has to be compared, so the exception is caught by hand. `ADD_FAILURE` does not
    // leave the test, and the checks on the record counts and the two output lists run in either
    // case.
    try {
      t.Generer(racine, k.Mode, profs, groupes, seances, fils);
      ADD_FAILURE() << "accepted";
    } catch (const ERepartitionCoursComplexe& e) {
      EXPECT_EQ(std::string(e.what()), k.Message);
    }
    EXPECT_EQ(t.Compte(), avant);
    EXPECT_TRUE(seances.empty() && fils.empty());
  }
}

TEST_F(CoursComplexe, AnyMeansOfDistributionGeneratesNothing) {
  // The request has a valid root, a teacher and a group, so the mode alone explains the false
  // result. This mode is answered by a return value, unlike the refusals above, which raise.
  const uint32_t racine = Racine();
  const std::string avant = Compte();
  TCardinalDynArray seances, fils;
  EXPECT_FALSE(Generer(racine, M::rModeRepartitionQuelconque, {{T1, 0, 0, 0, {}}}, {{"G", 0, {}}}, seances, fils));
  EXPECT_EQ(Compte(), avant);
}

TEST_F(CoursComplexe, TwoGroupsAtTheSameTimeGetTheirLessonsTeachersAndFinalGroups) {
  const uint32_t racine = Racine(4);
  // The first group's pupils: an existing group of the first class; the second's: a part made here.
  const uint32_t existant = Groupe("GC1", {{G::Classe, C1}});
  TCardinalDynArray seances, fils;
  // The braces hold indexes into the other tables: true points into the pupils' table, false into
  // the parts to create. The first group reads pupil entry 0, class C1. The second reads part 0,
  // made in partition 0 of class C2, and pupil entry 1, again C1. The second lesson therefore
  // holds one class and one part, and its name "MOITIE#" becomes "MOITIE1".
  ASSERT_TRUE(Generer(racine, M::rModeRepartitionStd, {{T1, 0, 0, 0, {}}, {T2, 0, 0, 0, {}}},
                      {{"", 0, {{true, 0}}}, {"MOITIE#", 0, {{false, 0}, {true, 1}}}}, seances, fils,
                      {{C2, GAP::GAPDedoublement, "Demi"}}, {{"Gr#", C2, 0, GAP::GAPDedoublement, 1}},
                      {{G::Classe, C1}, {G::Classe, C1}}));
  // Both sizes are asserted before the lists are indexed. `fils[j]` and `seances[j]` describe the
  // same lesson: the first is the child course, the second its final group.
  ASSERT_EQ(fils.size(), 2u);
  ASSERT_EQ(seances.size(), 2u);
  // The first lesson holds the first class exactly: its existing group.
  EXPECT_EQ(seances[0], existant);
  // The second holds a class and a part: a group made for it, numbered from 1, with both components.
  EXPECT_EQ(NomGroupe(seances[1]), "MOITIE1");
  EXPECT_EQ(B().FRelationGroupeComposante->NumerosComposantesDuGenreDeGroupeNumero(G::Classe, seances[1]),
            (TCardinalDynArray{C1}));
  EXPECT_EQ(
      B().FRelationGroupeComposante->NumerosComposantesDuGenreDeGroupeNumero(G::PartieDivision, seances[1]).size(), 1u);
  for (size_t j = 0; j < 2; ++j) {
    const uint32_t prof = j == 0 ? T1 : T2;
    EXPECT_NE(B().FRelationCoursRessource->NumeroArticleDuCoursDeRessource(fils[j], G::Professeur, prof), 0u);
    EXPECT_EQ(B().FCours->Get(fils[j]).NumeroCoursPere, racine);
  }
  // The halving partition made with one part got its second one.
  size_t parties = 0;
  // Only one part was requested in C2, so the second one counted here was added by the service.
  // Counting by class is enough because no other part of C2 exists in this base.
  for (uint32_t n : B().FPartieDeClasse->NumerosArticles())
    if (B().FPartieDeClasse->Get(n).NumeroClasse == C2) ++parties;
  EXPECT_EQ(parties, 2u);
  EXPECT_NE(std::find(Api.Appels.begin(), Api.Appels.end(),
                      "Cours.ModifierModeRepartitionReel [" + std::to_string(racine) + "] " +
                          std::to_string(static_cast<int>(TypeModeRepartition::Simple))),
            Api.Appels.end());
}

// The request the client's splitter builds from a course's default precisions (one group per teacher,
// the classes shared) is carried out whole: a lesson per group, each with its teacher.
TEST_F(CoursComplexe, ARequestOfTheSplitterIsCarriedOutWhole) {
  const uint32_t racine = Racine(4);
  E.Relation(racine, G::Professeur, T1);
  E.Relation(racine, G::Professeur, T2);
  TPrecisionsCoursComplexe precisions(racine, TypeDomaine::DomainePlein());
  precisions.AffecterPrecisionsParDefaut();
  // `r` below refers to a member of `info`, so `info` has to outlive the call to the service and
  // the checks that follow it. The request is validated before it is sent, which separates a
  // wrongly built request from a wrongly executed one.
  const TInfoGenerationFromPrecisions info(B(), precisions, M::rModeRepartitionStd);
  ASSERT_TRUE(ValiderInfoGeneration(B(), info));
  const TypeRawInfoGenerationSeances& r = info.FVal;
  TCardinalDynArray seances, fils;
  ASSERT_TRUE(Service->CreerSeancesCours(r.FNoCoursRacine, r.FDomaine, r.FMode, r.FTabPartitionsACreer,
                                         r.FTabPartiesACreer, r.FTabRessEleves, r.FPrecisionsProf, r.FPrecisionsGroupe,
                                         seances, fils));
  ASSERT_EQ(fils.size(), r.FPrecisionsGroupe.size());
  // Lesson j is compared with teacher precision j. This pairing holds for lessons given at the
  // same time, where the plan gives one lesson per teacher in order; in the modes with alternation
  // or fortnights a teacher has several lessons and the index would no longer match.
  for (size_t j = 0; j < fils.size(); ++j) {
    EXPECT_EQ(B().FCours->Get(fils[j]).NumeroCoursPere, racine);
    EXPECT_NE(B().FRelationCoursRessource->NumeroArticleDuCoursDeRessource(fils[j], G::Professeur,
                                                                           r.FPrecisionsProf[j].NoProf),
              0u);
  }
}

TEST_F(CoursComplexe, AFailureMidwayRollsEverythingBack) {
  const uint32_t racine = Racine(4);
  const std::string avant = Compte();
  // The refusal comes from the call that makes the root simple, and the service must turn this
  // code into its own translated message instead of passing it on.
  Api.RefusSimple = TypeRefus{C::CODE_REFUS_SUPERPOSITION};
  TCardinalDynArray seances, fils;
  try {
    Generer(racine, M::rModeRepartitionStd, {{T1, 0, 0, 0, {}}}, {{"", 0, {{true, 0}}}}, seances, fils,
            {{C2, GAP::GAPAutre, "Part"}}, {{"P", C2, 0, GAP::GAPAutre, 0}}, {{G::Classe, C1}});
    ADD_FAILURE() << "accepted";
  } catch (const ERepartitionCoursComplexe& e) {
    EXPECT_EQ(std::string(e.what()), Texte(CleDepersonnaliserSuperposerait));
  }
  // The partition and the part made before the refusal are gone with the rest.
  EXPECT_EQ(Compte(), avant);
}

TEST(CoursComplexeNoms, TheFinalGroupOfALessonIsFoundOrNamed) {
  struct Cas {
    const char* Nom;
    std::string Prefixe;
    std::vector<std::string> Pris;
    std::string Attendu;
  };
  // Taken names are skipped by trying the next index: "base1" leads to "base2", and "LA" to "LB".
  // A prefix without a marker is tried as it stands first, and only when it is taken does it
  // receive the underscore and a number, "nom" becoming "nom_1".
  for (const Cas& k : {Cas{"numbered", "base#", {}, "base1"}, Cas{"numbered, first taken", "base#", {"base1"}, "base2"},
                       Cas{"plain, taken", "nom", {"nom"}, "nom_1"}, Cas{"lettered", "L&", {}, "LA"},
                       Cas{"lettered, first taken", "L&", {"LA"}, "LB"}}) {
    SCOPED_TRACE(k.Nom);
    TComplexeEssai t;
    for (const std::string& nom : k.Pris) t.Groupe(nom, {});
    // Two classes are needed here: no existing group holds both, so one has to be made and named.
    // A single class without a match would give 0 and no name to check.
    const uint32_t seance = t.Seance({{G::Classe, t.C1}, {G::Classe, t.C2}});
    const uint32_t groupe = t.Service->ChercherGroupeFinalCours(seance, k.Prefixe, 0);
    ASSERT_NE(groupe, 0u);
    EXPECT_EQ(t.NomGroupe(groupe), k.Attendu);
    EXPECT_TRUE(t.B().FGroupe->Get(groupe).CreeParRepartition);
  }
}

TEST_F(CoursComplexe, AnExactGroupIsReusedOneNotMadeByDistributionFirst) {
  // The group made by distribution is created first, so choosing `saisi` cannot be explained by
  // the lowest number. "AUTRE" holds only one of the two classes and must not be taken for an
  // exact match.
  const uint32_t fait = Groupe("FAIT", {{G::Classe, C1}, {G::Classe, C2}}, true);
  const uint32_t saisi = Groupe("SAISI", {{G::Classe, C1}, {G::Classe, C2}});
  Groupe("AUTRE", {{G::Classe, C1}});
  const uint32_t seance = Seance({{G::Classe, C1}, {G::Classe, C2}});
  const std::string avant = Compte();
  // "fa" finds "FAIT", so case does not count in comparing the prefix, and a matching prefix
  // outweighs the preference for a group not made by distribution.
  EXPECT_EQ(Service->ChercherGroupeFinalCours(seance, "", 0), saisi);
  // The prefix asked comes first among the exact ones.
  EXPECT_EQ(Service->ChercherGroupeFinalCours(seance, "fa", 0), fait);
  // Compared before the next lesson is created, since that lesson adds records of its own.
  EXPECT_EQ(Compte(), avant);
  // One class alone and no match: no group.
  EXPECT_EQ(Service->ChercherGroupeFinalCours(Seance({{G::Classe, C2}}), "", 0), 0u);
}

TEST_F(CoursComplexe, APartitionsFailedCreationsCountTowardTheBound) {
  const uint32_t racine = Racine(4);
  // Far more refusals than the service will attempt, so no creation succeeds and only its own
  // bound can end the loop. The double's exception must be absorbed at each attempt: what finally
  // comes out is the naming error, not "création refusée".
  Classes.EchecsPartition = 1000000;
  TCardinalDynArray seances, fils;
  try {
    Generer(racine, M::rModeRepartitionStd, {{T1, 0, 0, 0, {}}}, {{"", 0, {{true, 0}}}}, seances, fils,
            {{C2, GAP::GAPAutre, "Part"}}, {}, {{G::Classe, C1}});
    ADD_FAILURE() << "accepted";
  } catch (const ENommageRessource& e) {
    EXPECT_STREQ(e.what(), MsgGroupesRepetes);
  }
  EXPECT_EQ(Classes.CreationsPartition, 1001);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
