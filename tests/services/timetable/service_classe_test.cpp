// The classes' service on a product base with the product's local proxy list, the services it reaches
// replaced by recording doubles (each call noted with its arguments, then applied to the tables unless the
// test makes it refuse): a creation's level by the distribution country, a taken name leaving no
// constraints record, the bare and the standard creation; the bounds of the constraint changes and the
// refusal of a class without constraints record; the constraints reset field by field, a failing class
// left out of the later fields; a level change reaching the groups; a national division's name, head
// count and establishment; the main teachers' places; the deletion's twenty steps
// in order, a refusal at any of them keeping everything, the deletion of every class reporting the
// reserved one; a calendar refused by a course keeping the class, its unavailabilities and its courses;
// new initial constraints replacing the former record.
#include "services/timetable/service_classe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/pays_distribution.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"
#include "services/timetable/support/espions_services.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreRessource;

using TJournal = TJournalEspions;

// Adds to the inherited array deletion the one call a standard creation makes on this service.
// That call is just noted and writes no row, so a refusal set for this double has to be raised
// while noting, and tests can check the call from the journal alone.
class TContraintesEspion : public TSuppressionDrapeauEspion<IServiceContrainteMatiereClasse> {
 public:
  using TSuppressionDrapeauEspion::TSuppressionDrapeauEspion;
  void InitialiserContraintesMatieresDeLaClasse(uint32_t ANumeroClasse) override {
    Noter("InitialiserContraintesMatieresDeLaClasse " + N(ANumeroClasse));
  }
};

// The copy is recorded without copying anything and answers an empty result. A class created with
// the standard availabilities therefore has no availability row in these tests; the journal line
// is the evidence that the copy was asked for, with its source and its destination.
class TDisponibilitesEspion : public TSuppressionEspion<IServiceDisponibilite> {
 public:
  using TSuppressionEspion::TSuppressionEspion;
  IPtr<IResultat> CopierArticle(TypeGenreArticleDispo AGenre, uint32_t ASource, uint32_t ADestination,
                                O AOption) override {
    // The genre and the option are written as plain numbers, in the order genre, source,
    // destination, option. Expected texts elsewhere in the file depend on that order and on the
    // single spaces, so a change here has to be made in them too.
    Noter("CopierArticle " + N(static_cast<uint32_t>(AGenre)) + " " + N(ASource) + " " + N(ADestination) + " " +
          N(AOption));
    return {};
  }
};

class TElevesEspion : public TEspion<IServiceRelationRessourceEleve> {
 public:
  using TEspion::TEspion;
  // The pupils' links are the one deletion here with three flags, hence an override of its own.
  // The text keeps the flags in parameter order before the option: a class deletion with per-pupil
  // management reads "[n] 1 1 1 0", without it "[n] 0 1 1 0".
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, bool AGestionParEleve, bool ALiensAuto,
                                   bool ADelegue, O AOption) override {
    return Supprimer("SupprimerTableau " + Liste(ANumeros) + " " + N(AGestionParEleve) + " " + N(ALiensAuto) + " " +
                         N(ADelegue) + " " + N(AOption),
                     ANumeros);
  }
};

// The courses: a resource taken out of every course; a calendar given to the courses, then refused when
// the test says so.
class TCoursEspion : public TEspion<IServiceCours> {
 public:
  using TEspion::TEspion;
  bool CalendrierRefuse = false;  // the courses refuse a calendar (after taking it)
  void SupprimerToutesRelationsDeRessourceAvecException(G AGenre, uint32_t ANumero) override {
    // Noting comes before the loop, so a refusal raised at this point leaves the course relations
    // of the class untouched by this step.
    Noter("SupprimerToutesRelationsDeRessourceAvecException " + N(static_cast<uint32_t>(AGenre)) + " " + N(ANumero));
    // The relations are looked up by number and genre together, since resources of different
    // genres may carry the same number. The courses themselves stay; just their link to the
    // resource is destroyed.
    for (uint32_t r : J.Base->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre))
      J.Base->FRelationCoursRessource->DetruireCS(r);
  }
  // Unlike the other doubles, this one reports its refusal as a returned value and not by an
  // exception, and does so after having written the calendar into each course. The caller has to
  // read the returned refusal and undo the rows; a test that saw the courses unchanged without
  // this write would prove nothing.
  TypeRefusMultiple ModifierCalendrier(const TCardinalDynArray& AListeCours, uint32_t ACalendrier) override {
    Noter("ModifierCalendrier " + Liste(AListeCours) + " " + N(ACalendrier));
    TypeRefusMultiple refus;
    for (uint32_t cours : AListeCours) {
      TypeCours c = J.Base->FCours->Get(cours);
      c.NumeroCalendrier = ACalendrier;
      J.Base->FCours->ModifierCS(cours, c);
    }
    // The code put into the refusal is arbitrary for the tests, which look at the general message
    // of the exception and at the rows, not at this reason.
    if (CalendrierRefuse) AjouterCodeRefus(refus, TypeCodeRefus::CODE_REFUS_COURS_INEXISTANT);
    return refus;
  }
};

// Violations are removed one number at a time, without array or option, so the journal line is the
// bare number: "Violation.SupprimerViolation n", one line for each violation of the class.
class TViolationsEspion : public TEspion<IServiceViolation> {
 public:
  using TEspion::TEspion;
  void SupprimerViolation(uint32_t ANumeroViolation) override {
    Noter("SupprimerViolation " + N(ANumeroViolation));
    J.Base->FViolation->DetruireCS(ANumeroViolation);
  }
};

// The level change is applied to the group's row as well as noted, while the contract update is
// noted only. Tests can thus check which groups were reached, and how often a contract update was
// asked for, but not what that update would compute.
class TGroupesEspion : public TEspion<IServiceGroupe> {
 public:
  using TEspion::TEspion;
  void ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) override {
    Noter("ModifierNiveau " + N(ANumeroGroupe) + " " + N(ANumeroNiveau));
    // The whole row is read, one field changed and the row written back, so the group's other
    // fields keep their values.
    TypeGroupe g = J.Base->FGroupe->Get(ANumeroGroupe);
    g.NumeroNiveau = ANumeroNiveau;
    J.Base->FGroupe->ModifierCS(ANumeroGroupe, g);
  }
  void MettreAJourContratDeClasse(uint32_t ANumeroClasse) override {
    Noter("MettreAJourContratDeClasse " + N(ANumeroClasse));
  }
};

class ServiceClasse : public ::testing::Test {
 protected:
  // The order matters: the journal needs its base before a double writes through it, the proxy
  // list must exist before anything is registered in it, and the reserved records must be there
  // before a class is created, since a standard creation copies from the reserved class. The
  // doubles are registered last, to take the place of the product's own services.
  void SetUp() override {
    J.Base = B.operator->();
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Structure = EnregistrerStructureReservee(*B.operator->(), F);
    TListeProxiesServicesInvocables* l = Liste.get();
    // The first twenty registrations follow the order of the deletion's steps; the groups' double,
    // the last one, serves the level and national division tests. Keeping the same order makes it
    // easy to see that every step has its double.
    Contraintes.Enregistrer(l);
    Disponibilites.Enregistrer(l);
    Familles.Enregistrer(l);
    Partitions.Enregistrer(l);
    Parties.Enregistrer(l);
    Assouplissements.Enregistrer(l);
    ClasseMatiere.Enregistrer(l);
    ClasseMEF.Enregistrer(l);
    Composantes.Enregistrer(l);
    Eleves.Enregistrer(l);
    Conseils.Enregistrer(l);
    Cours.Enregistrer(l);
    Rencontres.Enregistrer(l);
    Sessions.Enregistrer(l);
    Violations.Enregistrer(l);
    Modifications.Enregistrer(l);
    Publications.Enregistrer(l);
    Priorites.Enregistrer(l);
    Absences.Enregistrer(l);
    Preferences.Enregistrer(l);
    Groupes.Enregistrer(l);
  }

  IPtr<IServiceClasse> S() { return ServiceDeListe<IServiceClasse>(Liste.get()); }
  // Creates through the service under test, bare unless asked otherwise, so that a test's journal
  // is not filled with the calls of a standard creation. A refusal goes straight through to the
  // test as an exception; no number is returned then.
  uint32_t Classe(const std::string& ANom, bool ANue = true) {
    uint32_t n = 0;
    S()->Creer(ANom, n, ANue);
    return n;
  }
  // Reads the class first and its constraints number from it on every call. A number kept from an
  // earlier read would miss a replacement of the record, as happens when initial constraints are
  // given again.
  TypeContraintesClasse ContraintesDe(uint32_t AClasse) {
    return B->FContraintesClasse->Get(B->FClasse->Get(AClasse).NumeroContraintes);
  }
  // Writes the constraints row directly, without the service, so no bound is applied. Tests can
  // set a starting state this way and then observe what a single service call changes in it.
  void FixerContraintes(uint32_t AClasse, const std::function<void(TypeContraintesClasse&)>& AModifier) {
    const uint32_t numero = B->FClasse->Get(AClasse).NumeroContraintes;
    TypeContraintesClasse k = B->FContraintesClasse->Get(numero);
    AModifier(k);
    B->FContraintesClasse->ModifierCS(numero, k);
  }
  uint32_t Professeur() { return B->FProfesseur->CreerCS(F.Nouveau("TXiProfesseur", true).Copie<TypeProfesseur>()); }

  // The doubles outlive the list that holds their proxies.
  TJournal J;
  // The quoted name does two jobs: it begins each journal line of the double, before the dot, and
  // it is the value a test puts in J.Refuse to make that double refuse. Names must stay distinct,
  // otherwise a refusal would strike more than one step.
  TContraintesEspion Contraintes{J, "ContrainteMatiere", NV_TABLE_DE(FContrainteMatiereClasse)};
  TDisponibilitesEspion Disponibilites{J, "Disponibilite", NV_TABLE_DE(FDisponibilite)};
  TSuppressionEspion<IServiceRelationFamille> Familles{J, "Famille", NV_TABLE_DE(FRelationFamille)};
  TSuppressionDrapeauEspion<IServicePartition> Partitions{J, "Partition", NV_TABLE_DE(FPartition)};
  TSuppressionDrapeauEspion<IServicePartieDeClasse> Parties{J, "Partie", NV_TABLE_DE(FPartieDeClasse)};
  TSuppressionEspion<IServiceRelationAssouplissementMatiereRessource> Assouplissements{
      J, "Assouplissement", NV_TABLE_DE(FRelationAssouplissementMatiereRessource)};
  TSuppressionEspion<IServiceRelationClasseMatiere> ClasseMatiere{J, "ClasseMatiere",
                                                                  NV_TABLE_DE(FRelationClasseMatiere)};
  TSuppressionEspion<IServiceRelationClasseMEF> ClasseMEF{J, "ClasseMEF", NV_TABLE_DE(FRelationClasseMEF)};
  TSuppressionEspion<IServiceRelationGroupeComposante> Composantes{J, "Composante",
                                                                   NV_TABLE_DE(FRelationGroupeComposante)};
  TElevesEspion Eleves{J, "Eleve", NV_TABLE_DE(FRelationRessourceEleve)};
  TSuppressionEspion<IServiceConseilDeClasse> Conseils{J, "Conseil", NV_TABLE_DE(FConseilDeClasse)};
  // No table is given here, nor to the violations' and groups' doubles below: their overrides
  // reach the rows through J.Base themselves.
  TCoursEspion Cours{J, "Cours"};
  TSuppressionEspion<IServiceRencontre> Rencontres{J, "Rencontre", NV_TABLE_DE(FRencontre)};
  TSuppressionEspion<IServiceRelationClasseSessionRencontre> Sessions{J, "Session",
                                                                      NV_TABLE_DE(FRelationClasseSessionRencontre)};
  TViolationsEspion Violations{J, "Violation"};
  TSuppressionEspion<IServiceModificationRessource> Modifications{J, "Modification",
                                                                  NV_TABLE_DE(FModificationRessource)};
  TSuppressionEspion<IServicePublication> Publications{J, "Publication", NV_TABLE_DE(FPublication)};
  TSuppressionEspion<IServicePrioriteRessourceGroupeDeSalles> Priorites{J, "Priorite",
                                                                        NV_TABLE_DE(FPrioriteRessourceGroupeDeSalles)};
  TSuppressionEspion<IServiceAbsenceRessource> Absences{J, "Absence", NV_TABLE_DE(FAbsenceRessource)};
  TSuppressionEspion<IServicePrefsOptim> Preferences{J, "Preference", NV_TABLE_DE(FPrefsOptim)};
  TGroupesEspion Groupes{J, "Groupe"};

  // Members are destroyed in reverse order of declaration: the factory and the list go before this
  // base, on which both were built, and the doubles go after it. Moving the base below the list or
  // the factory would initialise them from an object not yet constructed.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TFabriqueArticles F{*static_cast<TBaseXi*>(B.operator->()), JeuZYV()};
  TStructureReservee Structure;
};

// --- creations ------------------------------------------------------------------------------------------

TEST_F(ServiceClasse, ANameAnnouncesItsLevelInTheFrenchEditionOnly) {
  const uint32_t sixieme = B.Article(*B->FNiveau, [](TypeNiveau&) {});
  // An ordinary level row becomes the predefined one through this registration. Without it the
  // name "6A" would have no level to lead to, and the first case would give 0 like the others.
  B->FNiveau->AjouterNiveauPredefini(TypeOrigineCreationNiveau::OCN_Pre_6EME, sixieme);
  struct Cas {
    TypePaysDistribution Pays;
    const char* Nom;
    uint32_t Niveau;
  };
  // The cases vary one thing at a time: "6A" in France gives the registered level, a name of the
  // same shape in Italy gives 0, and in France a name that announces no level, "Z1", gives 0 too.
  for (const Cas& cas : {Cas{FRANCE, "6A", sixieme}, Cas{ITALIE, "6B", 0}, Cas{FRANCE, "Z1", 0}}) {
    // The distribution country is a setting shared by the whole program, so the former value is
    // kept and put back right after the creation, before the checks. Left in place, the country of
    // one case would reach the next ones and the other tests.
    const TypePaysDistribution ancien = DefinirPaysDistribution(cas.Pays);
    const uint32_t classe = Classe(cas.Nom);
    DefinirPaysDistribution(ancien);
    EXPECT_EQ(B->FClasse->Get(classe).NumeroNiveau, cas.Niveau) << cas.Nom;
    // Every class gets its own constraints record of initial values.
    EXPECT_EQ(ContraintesDe(classe).MaxMatinsTravailles, 8u);
    EXPECT_EQ(ContraintesDe(classe).MaxApresMidisTravailles, 8u);
  }
}

// The counts are taken after the first "4C" exists and compared after the refused second one.
// Counting is needed because a constraints record left behind would belong to no class and could
// not be found through one.
TEST_F(ServiceClasse, ATakenNameIsRefusedLeavingNoConstraintsRecord) {
  Classe("4C");
  const size_t contraintes = B->FContraintesClasse->NumerosArticles().size();
  const size_t classes = B->FClasse->NumerosArticles().size();
  EXPECT_ANY_THROW(Classe("4C"));
  EXPECT_EQ(B->FContraintesClasse->NumerosArticles().size(), contraintes);
  EXPECT_EQ(B->FClasse->NumerosArticles().size(), classes);
}

TEST_F(ServiceClasse, AStandardClassTakesTheStandardAvailabilitiesAndSubjectConstraintsABareOneNeither) {
  // The second argument asks for a standard creation. The journal must then hold two calls in this
  // order: the availabilities copied from the reserved class to the new one, then the subject
  // constraints initialised.
  const uint32_t standard = Classe("5A", false);
  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          "Disponibilite.CopierArticle 1 " + N(Structure.ClasseVide) + " " + N(standard) + " 1",
                          "ContrainteMatiere.InitialiserContraintesMatieresDeLaClasse " + N(standard)}));
  // The journal accumulates over the whole test; without emptying it the calls of the first
  // creation would hide whether the bare one made any.
  J.Appels.clear();
  Classe("5B", true);
  EXPECT_TRUE(J.Appels.empty());
  // A refusal of the subject constraints takes the class back with its constraints record.
  const size_t contraintes = B->FContraintesClasse->NumerosArticles().size();
  // The refusal is placed on the second of the two calls, so the class, its constraints record and
  // the availability copy have all gone through when it strikes. The creation has to be undone as
  // a whole, not merely stopped.
  J.Refuse = "ContrainteMatiere";
  EXPECT_ANY_THROW(Classe("5C", false));
  // A lookup by name answers 0 when no class bears the name; the refused class is searched this
  // way because its number never came back.
  EXPECT_EQ(B->FClasse->NumeroArticleDeNom("5C"), 0u);
  EXPECT_EQ(B->FContraintesClasse->NumerosArticles().size(), contraintes);
}

// --- constraints ----------------------------------------------------------------------------------------

TEST_F(ServiceClasse, TheConstraintChangesBoundTheirValues) {
  const uint32_t places = B.Grille()->PlacesParJour();
  const uint32_t jours = B.Grille()->JoursParSemaine();
  // Each case gives three starting values, one service call, the fields to read afterwards and the
  // values expected there. Lu returns a list so that one comparison covers either the three
  // half-day limits or a single field.
  struct Cas {
    const char* Nom;
    std::function<void(IServiceClasse&, uint32_t)> Appel;
    uint32_t Matin, ApresMidi, ParJour;  // before
    std::function<std::vector<uint32_t>(const TypeContraintesClasse&)> Lu;
    std::vector<uint32_t> Attendu;
  };
  // The order is day, morning, afternoon, whereas the starting values of a case are listed as
  // morning, afternoon, day. Mixing the two up when adding a case would shift its numbers.
  auto demiJournees = [](const TypeContraintesClasse& k) {
    return std::vector<uint32_t>{k.MaxHeuresParJour, k.MaxHeuresMatin, k.MaxHeuresApresMidi};
  };
  // Zero means no limit for a day. With 5 in the morning and 3 in the afternoon, a day's 4 lowers
  // the morning to 4 and leaves 3; a day's 0 changes neither. A morning's 6 becomes 5 under a
  // day's 5 but stays 6 without one. Shortened days stop at the days of the week, 9 giving 5, and
  // hours cut stop one slot short of a full day, so that something of the day remains.
  const Cas cas[] = {
      {"a day's 4 bounds the half-days",
       [](IServiceClasse& s, uint32_t c) { s.ModifierMaxHeuresParJour(c, 4); },
       5,
       3,
       0,
       demiJournees,
       {4, 4, 3}},
      {"a day's 0 keeps the half-days",
       [](IServiceClasse& s, uint32_t c) { s.ModifierMaxHeuresParJour(c, 0); },
       5,
       3,
       6,
       demiJournees,
       {0, 5, 3}},
      {"a morning's 6 under 5",
       [](IServiceClasse& s, uint32_t c) { s.ModifierMaxHeuresMatin(c, 6); },
       0,
       0,
       5,
       demiJournees,
       {5, 5, 0}},
      {"a morning's 6 without a day's",
       [](IServiceClasse& s, uint32_t c) { s.ModifierMaxHeuresMatin(c, 6); },
       0,
       0,
       0,
       demiJournees,
       {0, 6, 0}},
      {"an afternoon's 7 under 5",
       [](IServiceClasse& s, uint32_t c) { s.ModifierMaxHeuresApresMidi(c, 7); },
       0,
       0,
       5,
       demiJournees,
       {5, 0, 5}},
      {"9 shortened mornings",
       [](IServiceClasse& s, uint32_t c) { s.ModifierJoursEcourtesMatin(c, 9); },
       0,
       0,
       0,
       [](const TypeContraintesClasse& k) { return std::vector<uint32_t>{k.JoursEcourtesAuPlusTotGarantis}; },
       {jours}},
      {"9 shortened afternoons",
       [](IServiceClasse& s, uint32_t c) { s.ModifierJoursEcourtesApresMidi(c, 9); },
       0,
       0,
       0,
       [](const TypeContraintesClasse& k) { return std::vector<uint32_t>{k.JoursEcourtesAuPlusTardGarantis}; },
       {jours}},
      {"a whole day's hours cut in the afternoon",
       [places](IServiceClasse& s, uint32_t c) { s.ModifierHeuresEcourteesApresMidi(c, places); },
       0,
       0,
       0,
       [](const TypeContraintesClasse& k) { return std::vector<uint32_t>{k.NombreHeuresEcourteesAuPlusTard}; },
       {places - 1}},
      {"2 hours cut in the morning",
       [](IServiceClasse& s, uint32_t c) { s.ModifierHeuresEcourteesMatin(c, 2); },
       0,
       0,
       0,
       [](const TypeContraintesClasse& k) { return std::vector<uint32_t>{k.NombreHeuresEcourteesAuPlusTot}; },
       {2}},
  };
  // The cases with 9 shortened half-days test a bound only if the week has fewer than 9 days;
  // fixing the grid at 5 here stops the test at once if the grid changes.
  ASSERT_EQ(jours, 5u);
  int rang = 0;
  for (const Cas& c : cas) {
    // A fresh class for each case keeps the values of one from reaching the next. The rank makes
    // the names B0, B1 and so on, since a name already taken is refused.
    const uint32_t classe = Classe("B" + std::to_string(rang++));
    // All three limits are written, zeros included, so the outcome of a case does not depend on
    // the initial values a new record receives.
    FixerContraintes(classe, [&](TypeContraintesClasse& k) {
      k.MaxHeuresMatin = c.Matin;
      k.MaxHeuresApresMidi = c.ApresMidi;
      k.MaxHeuresParJour = c.ParJour;
    });
    c.Appel(*S(), classe);
    EXPECT_EQ(c.Lu(ContraintesDe(classe)), c.Attendu) << c.Nom;
  }
}

TEST_F(ServiceClasse, AClassWithoutConstraintsRecordIsRefusedUntilItIsGivenOne) {
  // A class whose constraints record was lost (written as it stands, as an old file may hold it).
  const uint32_t classe = Classe("0A");
  TypeClasse sans = B->FClasse->Get(classe);
  const uint32_t perdu = sans.NumeroContraintes;
  // The link is set to 0 before the record is destroyed, so at no moment does the class row name a
  // record that is gone. Both writes are asserted, because the rest of the test means nothing if
  // the class still has its constraints.
  sans.NumeroContraintes = 0;
  ASSERT_TRUE(B->FClasse->ModifierArticle(classe, sans));
  ASSERT_TRUE(B->FContraintesClasse->DetruireArticle(perdu));
  // A try block instead of a throw assertion, because the message is checked as well as the type.
  // The failure added after the call covers the case where nothing is thrown.
  try {
    S()->ModifierMaxHeuresParJour(classe, 4);
    ADD_FAILURE() << "a class without constraints record was changed";
  } catch (const EResultat& e) {
    EXPECT_STREQ(e.what(), "Modification impossible");
  }
  // Counted once the record is lost, this number serves twice: the first gift adds one record, and
  // the second, which replaces, must leave the total at the same avant + 1.
  const size_t avant = B->FContraintesClasse->NumerosArticles().size();
  S()->AffecterContraintesInitiales(classe);
  const uint32_t premier = B->FClasse->Get(classe).NumeroContraintes;
  EXPECT_EQ(B->FContraintesClasse->NumerosArticles().size(), avant + 1);
  S()->ModifierMaxHeuresParJour(classe, 4);
  EXPECT_EQ(ContraintesDe(classe).MaxHeuresParJour, 4u);

  // New initial constraints replace the former record, which no other class shares: it goes.
  S()->AffecterContraintesInitiales(classe);
  const uint32_t second = B->FClasse->Get(classe).NumeroContraintes;
  EXPECT_NE(second, premier);
  EXPECT_FALSE(B->FContraintesClasse->Existe(premier));
  // The limit of 4 set on the former record has not been carried over: the new record starts from
  // initial values, where 0 stands for no limit.
  EXPECT_EQ(ContraintesDe(classe).MaxHeuresParJour, 0u);
  EXPECT_EQ(B->FContraintesClasse->NumerosArticles().size(), avant + 1);
}

// Two kinds of refusal are told apart. The reserved class exists but may be neither renamed,
// constrained nor deleted, which gives EResultat; a number that no class bears gives the exception
// for a missing record.
TEST_F(ServiceClasse, TheReservedClassAndMissingClassesAreRefused) {
  EXPECT_THROW(S()->ModifierNom(Structure.ClasseVide, "X"), EResultat);
  EXPECT_THROW(S()->ModifierMaxHeuresParJour(Structure.ClasseVide, 3), EResultat);
  EXPECT_THROW(S()->Supprimer(Structure.ClasseVide, false), EResultat);
  EXPECT_THROW(S()->ModifierEffectif(9999, 3), EExceptionArticleInexistant);
}

TEST_F(ServiceClasse, ResettingTheConstraintsLeavesAClassThatFailedOutOfTheLaterFields) {
  const uint32_t classe = Classe("R1");
  // Four fields are moved away from their initial values, so that each check after the reset can
  // tell a field that was reset from one that was never touched.
  FixerContraintes(classe, [](TypeContraintesClasse& k) {
    k.TravailEnDemiJournee = true;
    k.MaxHeuresParJour = 6;
    k.MaxMatinsTravailles = 3;
    k.NombreHeuresEcourteesAuPlusTard = 4;
  });
  // A copy of the reserved class's constraints from before the call, to compare with at the end:
  // its failure must not leave it half reset.
  const TypeContraintesClasse vide = ContraintesDe(Structure.ClasseVide);
  // The reserved class is put first in the array, so its failure comes before the valid class is
  // handled and shows that the reset goes on past it. With this option the call returns its report
  // even though one class failed.
  IPtr<IResultat> r =
      S()->ReInitialiserContraintesTableau({Structure.ClasseVide, classe}, O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  // The report has one child for each field reset, each child being an array operation with its
  // own list of failures. A class that failed in one is withdrawn from the list given to the next,
  // so the failure appears once and not ten times.
  EXPECT_EQ(r->NombreFils(), 10);
  // The reserved class fails on the first field and is tried no more.
  IResultats fils = r->Fils();
  IPtr<IResultatOperationTableau> premier = Supports<IResultatOperationTableau>(fils[0]);
  EXPECT_EQ(premier->GetEchecs(), TCardinalDynArray{Structure.ClasseVide});
  for (size_t i = 1; i < fils.size(); ++i)
    EXPECT_TRUE(Supports<IResultatOperationTableau>(fils[i])->GetEchecs().empty()) << i;
  // The expected values are asked of the table itself, so the test keeps following the initial
  // values if they change.
  TypeContraintesClasse initiales{};
  B->FContraintesClasse->InitialiserArticle(initiales);
  const TypeContraintesClasse k = ContraintesDe(classe);
  EXPECT_FALSE(k.TravailEnDemiJournee);
  EXPECT_EQ(k.MaxHeuresParJour, 0u);
  EXPECT_EQ(k.MaxMatinsTravailles, initiales.MaxMatinsTravailles);
  EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTard, initiales.NombreHeuresEcourteesAuPlusTard);
  EXPECT_EQ(ContraintesDe(Structure.ClasseVide).MaxMatinsTravailles, vide.MaxMatinsTravailles);
}

// --- level and national division -------------------------------------------------------------------

TEST_F(ServiceClasse, ALevelChangeReachesTheGroupsOfTheClassAndItsPartsThatHadTheFormerLevel) {
  const uint32_t ancien = B.Article(*B->FNiveau, [](TypeNiveau&) {});
  const uint32_t nouveau = B.Article(*B->FNiveau, [](TypeNiveau&) {});
  const uint32_t classe = Classe("N1");
  // The class gets its first level before any group exists, and without propagation. The groups
  // built next on the same level are thus the ones a later change has to find.
  S()->ModifierNiveau(classe, ancien, false);
  const uint32_t partie = B.Partie(classe);
  // Builds a group on a given level and links it to one component, either the class itself or one
  // of its parts. The two kinds of link matter: a group made from a part is tied to the class only
  // through that part.
  auto groupe = [&](G AGenre, uint32_t AComposante, uint32_t ANiveau) {
    const uint32_t g = B.Article(*B->FGroupe, [&](TypeGroupe& x) {
      x.Nom = "G" + N(AComposante) + N(ANiveau) + N(static_cast<uint32_t>(AGenre));
      x.NumeroNiveau = ANiveau;
    });
    B.Composante(g, AGenre, AComposante);
    return g;
  };
  const uint32_t deLaClasse = groupe(G::Classe, classe, ancien);
  const uint32_t deLaPartie = groupe(G::PartieDivision, partie, ancien);
  groupe(G::Classe, classe, 0);  // another level: left alone
  J.Appels.clear();
  // With the last argument false the class changes alone, and its groups stay on the former level.
  S()->ModifierNiveau(classe, nouveau, false);
  EXPECT_TRUE(J.Appels.empty());
  // The class is taken back to the former level before the propagating call. Propagation picks the
  // groups whose level equals the one the class is leaving; starting from the new level, it would
  // find none of them.
  S()->ModifierNiveau(classe, ancien, false);
  S()->ModifierNiveau(classe, nouveau, true);
  // The group of the class comes before the group of the part, and the group on level 0 is absent
  // although it belongs to the class.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Groupe.ModifierNiveau " + N(deLaClasse) + " " + N(nouveau),
                                                "Groupe.ModifierNiveau " + N(deLaPartie) + " " + N(nouveau)}));
  EXPECT_EQ(B->FClasse->Get(classe).NumeroNiveau, nouveau);
}

TEST_F(ServiceClasse, ANationalDivisionGivesItsNameHeadCountAndEstablishment) {
  const uint32_t etablissement =
      B->FEtablissementBase->CreerCS(F.Nouveau("TXiEtablissementBase", true).Copie<TypeEtablissementBase>());
  const uint32_t division = B.Article(*B->FDivisionGEP, [&](TypeDivisionGEP& d) {
    d.Nom = "3EME1";
    d.Effectif = 30;
    d.NumeroEtablissementBase = etablissement;
  });
  // Two classes, because the head count of the division is taken only where the class has none:
  // the first keeps its own 25, the second receives the 30 of the division. Name and establishment
  // are copied without such a condition on the head count.
  const uint32_t pleine = Classe("D1"), vide = Classe("D2");
  S()->ModifierEffectif(pleine, 25);
  S()->ModifierDivisionGEP(pleine, division);
  S()->ModifierDivisionGEP(vide, division);
  const TypeClasse p = B->FClasse->Get(pleine);
  EXPECT_EQ(std::string(p.NomDivisionGEP), "3EME1");
  EXPECT_EQ(p.Effectif, 25u);
  EXPECT_EQ(p.NumeroEtablissement, etablissement);
  EXPECT_EQ(B->FClasse->Get(vide).Effectif, 30u);
  // Number 0 removes the division. Its name and link are cleared, while the head count and the
  // establishment stay with the class, even the establishment that came from the division.
  S()->ModifierDivisionGEP(pleine, 0);
  const TypeClasse q = B->FClasse->Get(pleine);
  EXPECT_EQ(std::string(q.NomDivisionGEP), "");
  EXPECT_EQ(q.NumeroDivisionGEP, 0u);
  EXPECT_EQ(q.Effectif, 25u);
  EXPECT_EQ(q.NumeroEtablissement, etablissement);
  // One contract update for each call that changed the division, the removal included. Setting the
  // head count and creating bare classes add nothing to the journal.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Groupe.MettreAJourContratDeClasse " + N(pleine),
                                                "Groupe.MettreAJourContratDeClasse " + N(vide),
                                                "Groupe.MettreAJourContratDeClasse " + N(pleine)}));
}

// --- main teachers --------------------------------------------------------------------------------------

TEST_F(ServiceClasse, TheMainTeachersKeepTheirPlacesConsistent) {
  // The empty teacher is a reserved record with a number of its own, not 0. A free place holds
  // that number, which is why the checks compare with it and why 0 is refused further down as a
  // missing record.
  const uint32_t vide = Structure.ProfesseurVide;
  const uint32_t p1 = Professeur(), p2 = Professeur();
  const uint32_t classe = Classe("3A");
  // Reads the row anew each time and returns first and second together, so every step checks both
  // places, including the one the call did not name.
  auto places = [&] {
    const TypeClasse c = B->FClasse->Get(classe);
    return std::vector<uint32_t>{c.NumeroProfPrincipal, c.NumeroProfPrincipal2};
  };
  ASSERT_EQ(places(), (std::vector<uint32_t>{vide, vide}));
  S()->ModifierProfPrincipal2(classe, p2);  // no first: the second goes first
  EXPECT_EQ(places(), (std::vector<uint32_t>{p2, vide}));
  S()->ModifierProfPrincipal(classe, p1);
  S()->ModifierProfPrincipal2(classe, p2);
  EXPECT_EQ(places(), (std::vector<uint32_t>{p1, p2}));
  S()->ModifierProfPrincipal(classe, p2);  // the second named first moves up
  EXPECT_EQ(places(), (std::vector<uint32_t>{p2, vide}));
  // This brings the places to p2, p1 so that the next call has a second teacher to promote. Two
  // rules are followed throughout: the same teacher never holds both places, and the second is not
  // filled while the first is empty.
  S()->ModifierProfPrincipal2(classe, p1);
  S()->ModifierProfPrincipal(classe, vide);  // the empty teacher promotes the second
  EXPECT_EQ(places(), (std::vector<uint32_t>{p1, vide}));
  EXPECT_THROW(S()->ModifierProfPrincipal(classe, 0), EExceptionArticleInexistant);
  // The refused call must leave the places as they were, not just throw.
  EXPECT_EQ(places(), (std::vector<uint32_t>{p1, vide}));
}

// --- deletion -------------------------------------------------------------------------------------------

class SuppressionClasse : public ServiceClasse {
 protected:
  // Builds one dependent record for each deletion step and stores their numbers in step order.
  // Position i here, line i of the expected calls and table i of the presence check all speak of
  // the same step, so a step added or moved has to be changed in all three.
  void SetUp() override {
    ServiceClasse::SetUp();
    C = Classe("2A");
    K = B->FClasse->Get(C).NumeroContraintes;
    // Serves the tables whose rows name their owner by genre and number. The genre is a generic
    // parameter because some of these tables use G and others TypeGenreRessourceEx.
    auto ressource = [&](auto& table, auto genre) {
      Dependants.push_back(B.Article(table, [&](auto& r) {
        r.GenreRessource = genre;
        r.NumeroRessource = C;
      }));
    };
    Dependants.push_back(
        B.Article(*B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) { r.NumeroClasse = C; }));
    Dependants.push_back(B.Article(*B->FDisponibilite, [&](TypeDisponibilite& d) {
      d.GenreArticle = TypeGenreArticleDispo::GA_Classe;
      d.NumeroArticle = C;
    }));
    Dependants.push_back(B.Article(*B->FRelationFamille, [&](TypeRelationFamille& r) {
      r.GenreFamille = TypeGenreFamille::FamClasse;
      r.NumeroElement = C;
    }));
    Dependants.push_back(B.Article(*B->FPartition, [&](TypePartition& p) { p.NumeroClasse = C; }));
    Dependants.push_back(B.Partie(C));
    ressource(*B->FRelationAssouplissementMatiereRessource, G::Classe);
    Dependants.push_back(
        B.Article(*B->FRelationClasseMatiere, [&](TypeRelationClasseMatiere& r) { r.NumeroClasse = C; }));
    Dependants.push_back(B.Article(*B->FRelationClasseMEF, [&](TypeRelationClasseMEF& r) { r.NumeroClasse = C; }));
    Dependants.push_back(B.Article(*B->FRelationGroupeComposante, [&](TypeRelationGroupeComposante& r) {
      r.NumeroGroupe = B.Groupe();
      r.GenreComposante = G::Classe;
      r.NumeroComposante = C;
    }));
    Dependants.push_back(B.Article(*B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = G::Classe;
      r.NumeroRessource = C;
      r.NumeroEleve = 1;
    }));
    // A council: a course of the council's status holding the class.
    const uint32_t coursConseil =
        B.Article(*B->FCours, [](TypeCours& c) { c.StatutCours = TypeStatutCours::ConseilDeClasse; });
    // The council's row is given just its course, so this relation is what ties the council to the
    // class. The councils' step must therefore run before the one that removes the class from its
    // courses, or the council could no longer be found.
    B.Relation(coursConseil, G::Classe, C);
    Dependants.push_back(
        B.Article(*B->FConseilDeClasse, [&](TypeConseilDeClasse& k) { k.NumeroCours = coursConseil; }));
    // The number kept is that of the relation, not of the course: deleting a class takes it out of
    // the course, which itself remains.
    Dependants.push_back(B.Relation(B.Cours(), G::Classe, C));
    Dependants.push_back(B.Article(*B->FRencontre, [&](TypeRencontre& r) { r.NumeroClasse = C; }));
    Dependants.push_back(B.Article(*B->FRelationClasseSessionRencontre,
                                   [&](TypeRelationClasseSessionRencontre& r) { r.NumeroClasse = C; }));
    Dependants.push_back(B.Article(*B->FViolation, [&](TypeViolation& v) {
      v.FIdentite.FGenreRessource = G::Classe;
      v.FIdentite.FNumeroRessource = C;
    }));
    ressource(*B->FModificationRessource, TypeGenreRessourceEx::greClasse);
    ressource(*B->FPublication, TypeGenreRessourceEx::greClasse);
    ressource(*B->FPrioriteRessourceGroupeDeSalles, G::Classe);
    ressource(*B->FAbsenceRessource, G::Classe);
    ressource(*B->FPrefsOptim, G::Classe);
  }
  // The dependents as the steps meet them (the council's course relation goes with the class's courses).
  std::vector<std::string> Attendus(bool AGestionParEleve) const {
    // The caller's choice of management by pupil is printed as 0 or 1 and passed on to three steps
    // only: the partitions, the parts and the pupils' links. The other steps get the same
    // arguments whatever the caller asked.
    const auto& d = Dependants;
    const std::string g = N(AGestionParEleve);
    // The closing 0 of the array deletions is the option, and the 0 before it on the first line is
    // that service's own flag. The courses' line has the genre and the class number instead of
    // d[11], as that step is asked by resource and finds the relations itself.
    return {"ContrainteMatiere.SupprimerTableau [" + N(d[0]) + "] 0 0",
            "Disponibilite.SupprimerTableau [" + N(d[1]) + "] 0",
            "Famille.SupprimerTableau [" + N(d[2]) + "] 0",
            "Partition.SupprimerTableau [" + N(d[3]) + "] " + g + " 0",
            "Partie.SupprimerTableau [" + N(d[4]) + "] " + g + " 0",
            "Assouplissement.SupprimerTableau [" + N(d[5]) + "] 0",
            "ClasseMatiere.SupprimerTableau [" + N(d[6]) + "] 0",
            "ClasseMEF.SupprimerTableau [" + N(d[7]) + "] 0",
            "Composante.SupprimerTableau [" + N(d[8]) + "] 0",
            "Eleve.SupprimerTableau [" + N(d[9]) + "] " + g + " 1 1 0",
            "Conseil.SupprimerTableau [" + N(d[10]) + "] 0",
            "Cours.SupprimerToutesRelationsDeRessourceAvecException 2 " + N(C),
            "Rencontre.SupprimerTableau [" + N(d[12]) + "] 0",
            "Session.SupprimerTableau [" + N(d[13]) + "] 0",
            "Violation.SupprimerViolation " + N(d[14]),
            "Modification.SupprimerTableau [" + N(d[15]) + "] 0",
            "Publication.SupprimerTableau [" + N(d[16]) + "] 0",
            "Priorite.SupprimerTableau [" + N(d[17]) + "] 0",
            "Absence.SupprimerTableau [" + N(d[18]) + "] 0",
            "Preference.SupprimerTableau [" + N(d[19]) + "] 0"};
  }
  // Whether each dependent record is still there, in step order.
  std::vector<bool> Presents() const {
    // Record numbers belong to a table, so each must be looked up in its own: the order of this
    // list has to match the order in which SetUp stored the dependents. The twelfth entry is the
    // table of course relations, for the reason given there.
    TXiClientServeur_* tables[] = {B->FContrainteMatiereClasse,
                                   B->FDisponibilite,
                                   B->FRelationFamille,
                                   B->FPartition,
                                   B->FPartieDeClasse,
                                   B->FRelationAssouplissementMatiereRessource,
                                   B->FRelationClasseMatiere,
                                   B->FRelationClasseMEF,
                                   B->FRelationGroupeComposante,
                                   B->FRelationRessourceEleve,
                                   B->FConseilDeClasse,
                                   B->FRelationCoursRessource,
                                   B->FRencontre,
                                   B->FRelationClasseSessionRencontre,
                                   B->FViolation,
                                   B->FModificationRessource,
                                   B->FPublication,
                                   B->FPrioriteRessourceGroupeDeSalles,
                                   B->FAbsenceRessource,
                                   B->FPrefsOptim};
    std::vector<bool> presents;
    for (size_t i = 0; i < std::size(tables); ++i) presents.push_back(tables[i]->Existe(Dependants[i]));
    return presents;
  }

  uint32_t C = 0, K = 0;
  std::vector<uint32_t> Dependants;
};

TEST_F(SuppressionClasse, TheTwentyStepsRunInOrderThenTheClassAndItsConstraintsGo) {
  // Asserted before anything else, since the presence check reads twenty positions without testing
  // the size.
  ASSERT_EQ(Dependants.size(), 20u);
  // Management by pupil is asked here, and the refusal test asks the opposite. The constraints
  // record is checked apart from the dependents: it belongs to the class through the number the
  // class holds, not through a step.
  S()->Supprimer(C, true);
  EXPECT_EQ(J.Appels, Attendus(true));
  EXPECT_FALSE(B->FClasse->Existe(C));
  EXPECT_FALSE(B->FContraintesClasse->Existe(K));
  EXPECT_EQ(Presents(), std::vector<bool>(20, false));
}

TEST_F(SuppressionClasse, ARefusalAtAnyStepKeepsEverything) {
  const std::vector<std::string> attendus = Attendus(false);
  // The same class is deleted again on every turn, which works only if the previous refusal
  // restored everything; a record lost on one turn would show on the following ones as well.
  for (size_t etape = 0; etape < attendus.size(); ++etape) {
    J.Appels.clear();
    // The part of the line before the dot is the double's name. At position 2 this gives
    // "Famille": three calls are then noted, the third being the refused one, hence the expected
    // count of etape + 1.
    J.Refuse = attendus[etape].substr(0, attendus[etape].find('.'));
    EXPECT_ANY_THROW(S()->Supprimer(C, false)) << J.Refuse;
    EXPECT_EQ(J.Appels.size(), etape + 1) << J.Refuse;
    EXPECT_TRUE(B->FClasse->Existe(C)) << J.Refuse;
    EXPECT_TRUE(B->FContraintesClasse->Existe(K)) << J.Refuse;
    // The doubles before the refused step have really deleted their rows, so finding all twenty
    // again shows that their work was undone, not that it was never done.
    EXPECT_EQ(Presents(), std::vector<bool>(20, true)) << J.Refuse;
  }
}

TEST_F(SuppressionClasse, DeletingEveryClassReportsTheReservedOneAndDeletesTheOthers) {
  // A second ordinary class without dependents stands beside the one SetUp filled, so that the
  // deletion has to go on through several classes after or before the reserved one fails.
  const uint32_t autre = Classe("1B");
  IPtr<IResultat> r = S()->SupprimerToutes(false, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r);
  EXPECT_EQ(tableau->GetEchecs(), TCardinalDynArray{Structure.ClasseVide});
  EXPECT_TRUE(B->FClasse->Existe(Structure.ClasseVide));
  EXPECT_FALSE(B->FClasse->Existe(C));
  EXPECT_FALSE(B->FClasse->Existe(autre));
}

// --- calendar -------------------------------------------------------------------------------------------

TEST_F(ServiceClasse, ACourseRefusingTheCalendarKeepsTheClassItsUnavailabilitiesAndItsCourses) {
  // The year's fortnights (odd and even weeks), which the availabilities are measured against.
  TParametresAnnee* annee = B->FParametresAnnee;
  annee->SetHorloge(&MaintenantEssai);
  annee->SetFichierVacances("/nonexistent/vacances.xml");
  annee->SetPremiereEtDerniereDate(TEcoleEssai::PremierJour, TEcoleEssai::DernierJour, true);
  TypeDomaine impaires, paires;
  // The conditional yields the set itself and not a copy, so the week goes into the odd or the
  // even domain: 1 into the first, 2 into the second, and so on, 22 weeks in each.
  for (int w = 1; w <= 44; ++w) (w % 2 == 1 ? impaires : paires).Inclure(w);
  annee->InitialiserFrequences({SemainesEssai(1, 44), impaires, paires}, {}, true);
  const uint32_t calendrier = B.Article(*B->FCalendrier, [](TypeCalendrier&) {});
  const uint32_t classe = Classe("TA");
  // The course may take place in any week, so nothing in its own domain interferes with the
  // calendar change.
  const uint32_t cours = B.Article(*B->FCours, [](TypeCours& c) { c.DomainePotentiel = TypeDomaine::DomainePlein(); });
  B.Relation(cours, G::Classe, classe);
  // An unavailability on weeks 1 and 2: no whole fortnight, no whole period of the calendar.
  TypeDomaine semaines;
  semaines.Inclure(1);
  semaines.Inclure(2);
  const uint32_t indispo = B.Article(*B->FDisponibilite, [&](TypeDisponibilite& d) {
    d.GenreArticle = TypeGenreArticleDispo::GA_Classe;
    d.NumeroArticle = classe;
    d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteDure;
    d.DomaineDisponibilite = semaines;
  });

  // The double will write the calendar into the course and only then refuse, which gives the
  // service something to undo in the courses' table.
  Cours.CalendrierRefuse = true;
  try {
    S()->ModifierCalendrier(classe, calendrier);
    ADD_FAILURE() << "the refused calendar was kept";
  } catch (const EResultat& e) {
    EXPECT_STREQ(e.what(), "Modification impossible");
  }
  // The order shows how far the change had gone: the unavailability was already deleted and the
  // courses already asked when the refusal came. The three checks that follow therefore verify
  // that class, unavailability and course were all restored.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Disponibilite.SupprimerTableau [" + N(indispo) + "] 0",
                                                "Cours.ModifierCalendrier [" + N(cours) + "] " + N(calendrier)}));
  EXPECT_EQ(B->FClasse->Get(classe).NumeroCalendrier, 0u);
  EXPECT_TRUE(B->FDisponibilite->Existe(indispo));
  EXPECT_EQ(B->FCours->Get(cours).NumeroCalendrier, 0u);

  // The same request without the refusal, on the same records: it goes through, which shows that
  // the failure came from the course alone and left nothing behind to block a second attempt. This
  // time the unavailability is gone for good.
  Cours.CalendrierRefuse = false;
  S()->ModifierCalendrier(classe, calendrier);
  EXPECT_EQ(B->FClasse->Get(classe).NumeroCalendrier, calendrier);
  EXPECT_FALSE(B->FDisponibilite->Existe(indispo));
  EXPECT_EQ(B->FCours->Get(cours).NumeroCalendrier, calendrier);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
