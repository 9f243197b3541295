// The subject and level services over a product base with the shared part of its local proxy lists
// (recording doubles for the dependent services): the seven interfaces against the list of their methods,
// the record-number parameters and the rights subject of each row; a subject's deletion through its 20
// steps with their values, on no dependent and on some, a refusal rolling everything back (a course that
// keeps the subject included), the empty subject refused first; the group-size and discipline
// follow-ups; the colour a creation ignores; the unused disciplines deleted in name order; the level
// array deletion ending at a non-result exception; the forecast classes made once from the classes; the
// course labels and subject families' own rules; the empty subject of a new base made by this service.
#include "services/shared/services_matieres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_matiere_eleve.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/serialisateurs_articles.h"
#include "services/shared/support/services_partages_essai.h"
#include "services/shared/support/tables_nommees.h"
#include "storage/shared/net_table_drv_matiere.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

// Writes the numbers between brackets with a space between two of them: 3 and 7 give "[3 7]", an
// empty array gives "[]". The text is longer than its opening bracket only once a number has been
// written, which is how the separator is kept off the first one. The expected calls are compared
// as whole strings, so a change here must be matched in each of them.
std::string Liste(const TCardinalDynArray& ANumeros) {
  std::string texte = "[";
  for (uint32_t n : ANumeros) texte += (texte.size() > 1 ? " " : "") + std::to_string(n);
  return texte + "]";
}
std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
// Turns an enumeration value into its number for the journal. It takes plain integers too, which
// the precision loop of TRelationsCoursEspion needs since it passes its counter.
template <class E>
std::string Ordinal(E AValeur) {
  return std::to_string(static_cast<int>(AValeur));
}

// The calls the doubles receive, in order; the double named by Refuse raises after noting its call.
struct TJournal {
  // One journal serves all the doubles of a fixture, so the order of calls between different
  // services can be compared and not just the calls each one received.
  std::vector<std::string> Appels;
  // Holds the name a double was built with, such as "MatiereMEF". The tests clear it after the
  // refused call, or the same double would go on raising.
  std::string Refuse;
};

// Base of the doubles. TNonAttendu fills in the rest of the interface I, so a derived double
// overrides just the methods it has to record. Each override calls Noter before it touches the
// base, so a refused call leaves no change of its own behind.
template <class I>
class TEspion : public TObjetInterfacable, public virtual TNonAttendu<I> {
 public:
  TEspion(TJournal& AJournal, const char* ANom) : TObjetInterfacable(false), J(AJournal), FNom(ANom) {}
  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    AListe->SetProxy(I::IID, NouveauProxy(I::IID, static_cast<I*>(this)));
  }
  TJournal& J;
  // Set by the fixture's SetUp for the four doubles that really write records (teachers, course
  // relations, courses, parts). It stays null in the others, so an override that starts to use the
  // base needs its own assignment there.
  TBaseXiZYV* Base = nullptr;

 protected:
  // The call is noted first and the refusal raised second, so the refused call is the last entry
  // of the journal. A test can then tell how far a deletion went by counting entries.
  void Noter(const std::string& AAppel) {
    J.Appels.push_back(FNom + "." + AAppel);
    if (J.Refuse == FNom) throw EResultat(IPtr<IResultat>(Creer<TResultatBaseSuppressionImpossible>()));
  }
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::string FNom;
};

// Double for the services of which these tests expect just an array deletion. It deletes nothing:
// a record that names the subject or the label still names it after the call, and its owner's
// destruction can be refused for that reason.
template <class I>
class TSuppressionEspion : public TEspion<I> {
 public:
  using TEspion<I>::TEspion;
  // The null result carries no failure, and the calling service is expected to go on to its next
  // step after it.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O AOption) override {
    this->Noter("SupprimerTableau " + Liste(ANumeros) + " " + Ordinal(AOption));
    return nullptr;
  }
};

// Moves the teachers to the subject given for real, so that the test sees the change and its undoing.
class TProfesseursEspion : public TEspion<IServiceProfesseur> {
 public:
  using TEspion::TEspion;
  // Notes the whole array as one call, then rewrites each teacher with the new preferred subject.
  // The record is read, changed in one field and stored again, so the other fields keep their
  // values.
  IPtr<IResultat> ModifierMatierePrefTableau(const TCardinalDynArray& A, uint32_t AMatiere, O AOption) override {
    Noter("ModifierMatierePrefTableau " + Liste(A) + " " + N(AMatiere) + " " + Ordinal(AOption));
    for (uint32_t p : A) {
      TypeProfesseur professeur = Base->FProfesseur->Get(p);
      professeur.NumeroMatierePref = AMatiere;
      Base->FProfesseur->ModifierCS(p, professeur);
    }
    return nullptr;
  }
};

// Records the change without making it, which is enough here because no test creates a meeting
// that names the subject.
class TRencontresEspion : public TEspion<IServiceRencontre> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> ModifierMatiereTableau(const TCardinalDynArray& A, uint32_t AMatiere, O AOption) override {
    Noter("ModifierMatiereTableau " + Liste(A) + " " + N(AMatiere) + " " + Ordinal(AOption));
    return nullptr;
  }
};

class TRelationsCoursEspion : public TEspion<IServiceRessourceCoursDirect> {
 public:
  using TEspion::TEspion;
  void ModifierPrecisionDeRelation(uint32_t ARelation, TypePrecisionsRelation APrecisions, uint32_t AMatiere,
                                   uint32_t AAlternance, uint32_t APonderation, const std::string& AGroupe) override {
    // The set is written as the ordinals it contains, in rising order and with no separator: a set
    // holding 1 and 4 gives "14". This stays readable because the loop covers 0 to 7, one digit
    // each.
    std::string precisions;
    for (size_t p = 0; p < 8; ++p)
      if (APrecisions.Contient(static_cast<TypePrecisionRelation>(p))) precisions += Ordinal(p);
    Noter("ModifierPrecisionDeRelation " + N(ARelation) + " {" + precisions + "} " + N(AMatiere) + " " +
          N(AAlternance) + " " + N(APonderation) + " [" + AGroupe + "]");
    // Moves the relation for real. A relation left on the old subject would still name it when the
    // deletion reaches the destruction of the subject itself.
    TypeRelationCoursRessource relation = Base->FRelationCoursRessource->Get(ARelation);
    relation.NumeroMatiere = AMatiere;
    Base->FRelationCoursRessource->ModifierCS(ARelation, relation);
  }
};

// Moves the course for real unless told to refuse, when it answers a refusal and leaves it.
class TCoursEspion : public TEspion<IServiceCours> {
 public:
  using TEspion::TEspion;
  // The refusal is returned as a value and not raised, so the caller's sequence of steps is not
  // interrupted by it. This differs from TJournal::Refuse, which makes Noter throw. An empty
  // TypeRefus means that the course was moved.
  TypeRefus ModifierMatiereEtModalite(uint32_t ACours, uint32_t AMatiere, TypeModaliteDElection AModalite) override {
    Noter("ModifierMatiereEtModalite " + N(ACours) + " " + N(AMatiere) + " " + Ordinal(AModalite));
    TypeRefus refus;
    if (Refuser) {
      refus.Inclure(TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE);
      return refus;
    }
    TypeCours cours = Base->FCours->Get(ACours);
    cours.NumeroMatiere = AMatiere;
    Base->FCours->ModifierCS(ACours, cours);
    return refus;
  }
  // When true, the call is still noted but the course keeps its subject. The deletion then runs to
  // its end and fails on the destruction.
  bool Refuser = false;
};

// Changes the part for real, so that the subject can go.
class TPartiesEspion : public TEspion<IServicePartieDeClasse> {
 public:
  using TEspion::TEspion;
  // Kind and value are stored together because the value has a meaning only under its kind: the
  // tests store a subject's number under GAPMatiere, and the deletion asks for GAPAutre with 0.
  void ModifierGenerationAutomatique(uint32_t APartie, TypeGenreGenerationAutomatiquePartie AGenre,
                                     uint32_t AValeur) override {
    Noter("ModifierGenerationAutomatique " + N(APartie) + " " + Ordinal(AGenre) + " " + N(AValeur));
    TypePartieDeClasse partie = Base->FPartieDeClasse->Get(APartie);
    partie.GenerationAutomatique = AGenre;
    partie.ValeurGeneration = AValeur;
    Base->FPartieDeClasse->ModifierCS(APartie, partie);
  }
};

// Adds two array changes to the recorded deletion, all three under one name. Refusing "MatiereMEF"
// therefore blocks whichever of them a test provokes: the deletion step of a subject, the
// group-size follow-up or the discipline follow-up.
class TMatiereMEFEspion : public TSuppressionEspion<IServiceRelationMatiereMEF> {
 public:
  using TSuppressionEspion::TSuppressionEspion;
  // Notes the new size but leaves the relations as they were. A second change of the subject's
  // size in the same test therefore finds them still at their first size.
  IPtr<IResultat> ModifierEffectifParGroupeTableau(const TCardinalDynArray& A, uint32_t AEffectif, O AOption) override {
    Noter("ModifierEffectifParGroupeTableau " + Liste(A) + " " + N(AEffectif) + " " + Ordinal(AOption));
    return nullptr;
  }
  // Called from two sides: by a subject that changes discipline, with the new number, and by the
  // deletion of a discipline, with 0.
  IPtr<IResultat> ModifierDisciplineTableau(const TCardinalDynArray& A, uint32_t ADiscipline, O AOption) override {
    Noter("ModifierDisciplineTableau " + Liste(A) + " " + N(ADiscipline) + " " + Ordinal(AOption));
    return nullptr;
  }
};

class TAlignementsEspion : public TEspion<IServiceAlignementPrevisionnel> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> ModifierMatiereTableau(const TCardinalDynArray& A, uint32_t AMatiere, O AOption) override {
    Noter("ModifierMatiereTableau " + Liste(A) + " " + N(AMatiere) + " " + Ordinal(AOption));
    return nullptr;
  }
};

// This deletion takes an additional flag, so TSuppressionEspion, whose override has two
// parameters, cannot serve. The flag is written as 1 or 0 between the array and the option, as in
// "SupprimerTableau [] 0 0".
class TContraintesEspion : public TEspion<IServiceContrainteMatiereClasse> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, bool ASymetrique, O AOption) override {
    Noter("SupprimerTableau " + Liste(A) + " " + (ASymetrique ? "1" : "0") + " " + Ordinal(AOption));
    return nullptr;
  }
};

class TSaisiesEspion : public TEspion<IServiceSaisiePrecision> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> ModifierMatiereTableau(const TCardinalDynArray& A, uint32_t AMatiere, O AOption) override {
    Noter("ModifierMatiereTableau " + Liste(A) + " " + N(AMatiere) + " " + Ordinal(AOption));
    return nullptr;
  }
};

// The links themselves are not changed. The test reads which links were chosen from the array in
// the journal.
class TDisciplinesStructuresEspion : public TEspion<IServiceRelationDisciplineStructurePRV> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> ModifierDisciplineTableau(const TCardinalDynArray& A, uint32_t ADiscipline, O AOption) override {
    Noter("ModifierDisciplineTableau " + Liste(A) + " " + N(ADiscipline) + " " + Ordinal(AOption));
    return nullptr;
  }
};

// Creates nothing: the calls are what the test reads.
class TClassePrevMefEspion : public TEspion<IServiceRelationClassePrevMef> {
 public:
  using TEspion::TEspion;
  // The output number is set to 0 because no record exists behind it, and the caller must not be
  // left with an uninitialised value.
  void Creer(uint32_t AClassePrev, uint32_t AMEF, uint32_t AEffectif, uint32_t& ANumeroCree) override {
    Noter("Creer " + N(AClassePrev) + " " + N(AMEF) + " " + N(AEffectif));
    ANumeroCree = 0;
  }
  void ModifierEffectif(uint32_t ARelation, uint32_t AEffectif) override {
    Noter("ModifierEffectif " + N(ARelation) + " " + N(AEffectif));
  }
};

// The calls of a deletion of a subject with no dependent record, the reserved empty subject being vide.
std::vector<std::string> EtapesSansDependants(uint32_t vide) {
  // Shared ending of the plain deletions: an empty array, then the ordinal 0 of the option.
  const std::string s = " [] 0";
  // Seventeen calls for twenty steps. Steps 3 to 5 (course relations, courses, parts) make one
  // call per record and so leave no trace when there is none, while the array steps are called
  // even with an empty array. The structures appear twice because two separate steps call the same
  // service. With an empty subject numbered 1, the first entry ends in "[] 1 0": array, new
  // subject, option.
  return {"Professeur.ModifierMatierePrefTableau [] " + N(vide) + " 0",
          "Rencontre.ModifierMatiereTableau [] " + N(vide) + " 0",
          "MatiereMEF.SupprimerTableau" + s,
          "ServicePrev.SupprimerTableau" + s,
          "AlignementMatiere.SupprimerTableau" + s,
          "Alignement.ModifierMatiereTableau [] " + N(vide) + " 0",
          "Contrainte.SupprimerTableau [] 0 0",
          "ClasseMatiere.SupprimerTableau" + s,
          "Famille.SupprimerTableau" + s,
          "MatiereEleve.SupprimerTableau" + s,
          "ProfMatiere.SupprimerTableau" + s,
          "Assouplissement.SupprimerTableau" + s,
          "Remplacant.SupprimerTableau" + s,
          "StructurePRV.SupprimerTableau" + s,
          "StructurePRV.SupprimerTableau" + s,
          "MatiereGEP.SupprimerTableau" + s,
          "Saisie.ModifierMatiereTableau [] " + N(vide) + " 0"};
}

// Fixture that joins the real services under test with the doubles of the services they call, all
// in one proxy list. Tests create subjects, disciplines and levels through the services but write
// dependent records straight into the tables, which keeps those creations out of the journal.
class ServicesMatieres : public ::testing::Test {
 protected:
  // Plain pointer to the base that S owns; it must not outlive the fixture.
  TBaseXiZYV* B() { return S.B.operator->(); }
  IPtr<IServiceMatiere> M() { return S.Service<IServiceMatiere>(); }

  // Runs in a fixed order: the reserved records first, since the tests read the number of the
  // empty subject from Reserves, then the base pointers, then the registration of the doubles. No
  // service is called before its dependents have been replaced.
  void SetUp() override {
    Reserves = EnregistrerArticlesReserves(*B());
    Structure = EnregistrerStructureReservee(*B(), F);
    // The base is handed over here and not in the constructors, because the doubles are declared
    // before S and so are built before the base exists.
    Professeurs.Base = B();
    RelationsCours.Base = B();
    Cours.Base = B();
    Parties.Base = B();
    TListeProxiesServicesInvocables* l = S.Liste.get();
    // Each double of the fixture is registered, including those that most tests never look at. A
    // subject's deletion calls nearly all of these services even on empty arrays, so one left out
    // would change the path of every deletion test.
    Professeurs.Enregistrer(l);
    Rencontres.Enregistrer(l);
    RelationsCours.Enregistrer(l);
    Cours.Enregistrer(l);
    Parties.Enregistrer(l);
    MatiereMEF.Enregistrer(l);
    ServicesPrev.Enregistrer(l);
    AlignementsMatiere.Enregistrer(l);
    Alignements.Enregistrer(l);
    Contraintes.Enregistrer(l);
    ClasseMatiere.Enregistrer(l);
    Familles.Enregistrer(l);
    MatiereEleve.Enregistrer(l);
    ProfMatiere.Enregistrer(l);
    Assouplissements.Enregistrer(l);
    Remplacants.Enregistrer(l);
    Structures.Enregistrer(l);
    MatiereGEP.Enregistrer(l);
    Saisies.Enregistrer(l);
    DisciplinesStructures.Enregistrer(l);
    ClassePrevMef.Enregistrer(l);
    CoursEtiquette.Enregistrer(l);
  }

  // Creates a subject through the real service and returns its number. The code is the first three
  // characters of the label, so "Histoire" gets "His"; the subject family and the colour are left
  // at 0.
  uint32_t Matiere(const std::string& ALibelle) {
    uint32_t n = 0;
    M()->Creer(ALibelle, ALibelle.substr(0, 3), 0, 0, false, n);
    return n;
  }
  // A teacher preferring the subject.
  uint32_t ProfesseurDe(uint32_t AMatiere) {
    // Starts from a record made by the factory and changes one field, so the test does not have to
    // know what else a teacher needs in order to be stored.
    TypeProfesseur p = F.Nouveau("TXiProfesseur", true).Copie<TypeProfesseur>();
    p.NumeroMatierePref = AMatiere;
    // Goes to the table directly. The teacher service is a double here and has no creation to
    // offer.
    return B()->FProfesseur->CreerCS(p);
  }
  template <class T>
  uint32_t Creer(const char* AClasse, void (*AModifier)(T&, uint32_t), uint32_t AValeur) {
    // Makes a record of the named class, lets AModifier adjust it and stores it through the
    // generic table. T must be the record type of AClasse: the table receives just an address, so
    // a wrong pair is not caught here. AModifier is a plain function pointer, which admits lambdas
    // without captures only; this is why the value travels as the separate argument AValeur.
    T article = F.Nouveau(AClasse, true).Copie<T>();
    AModifier(article, AValeur);
    TXiClientServeur_& table = F.Table(AClasse);
    return table.CreerCS_(&article);
  }
  // The name is used for the label as well. The creation goes through the real discipline service,
  // so the number returned is one that service produced.
  uint32_t Discipline(const std::string& ANom) {
    uint32_t n = 0;
    S.Service<IServiceDiscipline>()->Creer(ANom, ANom, n);
    return n;
  }

  // The doubles outlive the list that holds their proxies.
  TJournal J;
  // Each double keeps a reference to J, which is therefore declared before them. The texts given
  // here begin the journal entries and are the values that TJournal::Refuse is compared with, so
  // renaming one means changing the expected calls too.
  TProfesseursEspion Professeurs{J, "Professeur"};
  TRencontresEspion Rencontres{J, "Rencontre"};
  TRelationsCoursEspion RelationsCours{J, "RelationCours"};
  TCoursEspion Cours{J, "Cours"};
  TPartiesEspion Parties{J, "Partie"};
  TMatiereMEFEspion MatiereMEF{J, "MatiereMEF"};
  TSuppressionEspion<IServiceServicePrevisionnel> ServicesPrev{J, "ServicePrev"};
  TSuppressionEspion<IServiceAlignementMatierePrevisionnel> AlignementsMatiere{J, "AlignementMatiere"};
  TAlignementsEspion Alignements{J, "Alignement"};
  TContraintesEspion Contraintes{J, "Contrainte"};
  TSuppressionEspion<IServiceRelationClasseMatiere> ClasseMatiere{J, "ClasseMatiere"};
  TSuppressionEspion<IServiceRelationFamille> Familles{J, "Famille"};
  TSuppressionEspion<IServiceRelationMatiereEleve> MatiereEleve{J, "MatiereEleve"};
  TSuppressionEspion<IServiceRelationProfMatiere> ProfMatiere{J, "ProfMatiere"};
  TSuppressionEspion<IServiceRelationAssouplissementMatiereRessource> Assouplissements{J, "Assouplissement"};
  TSuppressionEspion<IServiceRelationRemplacantMatiere> Remplacants{J, "Remplacant"};
  TSuppressionEspion<IServiceStructurePRV> Structures{J, "StructurePRV"};
  TSuppressionEspion<IServiceRelationMatiereMatiereGEP> MatiereGEP{J, "MatiereGEP"};
  TSaisiesEspion Saisies{J, "Saisie"};
  TDisciplinesStructuresEspion DisciplinesStructures{J, "DisciplineStructure"};
  TClassePrevMefEspion ClassePrevMef{J, "ClassePrevMef"};
  TSuppressionEspion<IServiceRelationCoursEtiquette> CoursEtiquette{J, "CoursEtiquette"};
  // Declared after the doubles so that it is destroyed before them, members being destroyed in
  // reverse order.
  TServicesPartagesEssai S;
  // Takes its base from S in its initialiser, so it has to stay below S in the declaration order.
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};
  // Filled by SetUp. The tests use its MatiereVide, the number of the reserved empty subject that
  // takes over the records of a deleted subject.
  TArticlesReserves Reserves;
  TStructureReservee Structure;
};

// --- the declarations ----------------------------------------------------------------------------------

// Each method: its name, its parameters in order ("&" in and out, ">" out only), whether it has a result.
struct TMethodeAttendue {
  const char* Nom;
  const char* Parametres;
  bool Resultat;
};

// Compares a declaration with the expected table position by position, so two methods that swap
// places fail even when both are present.
void VerifierMethodes(const TInterfaceDeclaree& ADeclaration, const std::vector<TMethodeAttendue>& AAttendues) {
  // A fatal check, because the loop indexes both lists with the same k. It leaves this function
  // alone: the calling test goes on with its next interface.
  ASSERT_EQ(ADeclaration.Methodes.size(), AAttendues.size());
  for (size_t k = 0; k < AAttendues.size(); ++k) {
    const TMethodeDeclaree& m = ADeclaration.Methodes[k];
    SCOPED_TRACE(std::to_string(k + 1) + " " + AAttendues[k].Nom);
    EXPECT_EQ(m.Nom, AAttendues[k].Nom);
    std::string parametres;
    // Starts at the first declared parameter, passing over those that come before it in the list.
    for (size_t i = static_cast<size_t>(m.PremierDeclare); i < m.Parametres.size(); ++i) {
      // The result sits in the same list as the parameters. It is left out of the text and checked
      // on its own below; a method without one has a negative index, which no position equals.
      if (static_cast<int32_t>(i) == m.IndiceResultat) continue;
      const TParametreDeclareDescription& p = m.Parametres[i];
      // Mode 7 is shown as "&", mode 6 as ">" and any other mode by the bare name. CreerSurModele
      // of the subjects, with modes 7 and 6, becomes "AMatiere& ANumeroCree>".
      parametres += (parametres.empty() ? "" : " ") + p.Nom + (p.Modes == 7 ? "&" : p.Modes == 6 ? ">" : "");
    }
    EXPECT_EQ(parametres, AAttendues[k].Parametres);
    EXPECT_EQ(m.IndiceResultat >= 0, AAttendues[k].Resultat);
  }
}

TEST(ServicesMatieresDeclaration, EachInterfaceHoldsItsMethodsInSlotOrderUnderItsGuid) {
  EXPECT_EQ(IServiceMatiere::IID, Guid("{EAC648A8-4D88-4286-8112-393EB9E6ED5F}"));
  // In this interface the array methods and SupprimerToutes return a result, while the methods on
  // a single subject return none and report a refusal by raising.
  VerifierMethodes(
      InterfaceDeclaree<IServiceMatiere>(),
      {{"CreerSurModele", "AMatiere& ANumeroCree>", false},
       {"Creer", "ALibelle ACode ANumeroMetaMatiere ACouleur AvecSousMatieresParDefaut ANumeroCree>", false},
       {"Supprimer", "ANumeroMatiere", false},
       {"SupprimerTableau", "ATableauMatieres AOption", true},
       {"SupprimerToutes", "AOption", true},
       {"ModifierCode", "ANumeroMatiere ACode", false},
       {"ModifierLibelle", "ANumeroMatiere ALibelle", false},
       {"ModifierCodeEtLibelle", "ANumeroMatiere ACode ALibelle", false},
       {"ModifierLibelleLong", "ANumeroMatiere ALibelleLong", false},
       {"ModifierCouleur", "ANumeroMatiere ACouleurMatiere", false},
       {"ModifierCouleurTableau", "ATableauMatieres ACouleurMatiere AOption", true},
       {"ModifierEffectifParGroupe", "ANumeroMatiere AEffectifParGroupe", false},
       {"ModifierEffectifParGroupeTableau", "ATableauMatieres AEffectifParGroupe AOption", true},
       {"ModifierDiscipline", "ANumeroMatiere ANumeroDiscipline", false},
       {"ModifierDisciplineTableau", "ATableauMatieres ANumeroDiscipline AOption", true},
       {"ModifierMetaMatiereDeMatiere", "ANumeroMatiere ANumeroMetaMatiere", false},
       {"ModifierMetaMatiereTableau", "ATableauMatieres ANumeroMetaMatiere AOption", true}});
  EXPECT_EQ(IServiceMetaMatiere::IID, Guid("{690CA196-816F-42EB-B26A-23D8C6E0844B}"));
  // Here every method has a result, those on a single family included. This is why a test can
  // compare the return value of ModifierCouleur with null.
  VerifierMethodes(InterfaceDeclaree<IServiceMetaMatiere>(),
                   {{"CreerSurModele", "AMetaMatiere& ANumeroCree>", true},
                    {"Creer", "ALibelle ALibelleLong ANumeroCree>", true},
                    {"Modifier", "ANumeroMetaMatiere AMetaMatiere&", true},
                    {"ModifierLibelle", "ANumeroMetaMatiere ALibelle", true},
                    {"ModifierCouleur", "ANumeroMetaMatiere ACouleur", true},
                    {"ModifierCouleurTableau", "ATableauMetaMatieres ACouleur AOption", true},
                    {"Supprimer", "ANumeroMetaMatiere", true},
                    {"SupprimerTableau", "ATableauMetaMatieres AOption", true}});
  EXPECT_EQ(IServiceDiscipline::IID, Guid("{1554E518-37DF-4EA4-95D6-C5BE5130A3F4}"));
  VerifierMethodes(InterfaceDeclaree<IServiceDiscipline>(),
                   {{"CreerSurModele", "ADiscipline& ANumeroCree>", true},
                    {"Creer", "ANom Alibelle ANumeroCree>", true},
                    {"Supprimer", "ANumeroDiscipline", true},
                    {"SupprimerTableau", "ATableauDisciplines AOption", true},
                    {"SupprimerNonUtilisees", "AOption", true},
                    {"ModifierNom", "ANumeroDiscipline ANom", true},
                    {"ModifierDisciplineGEP", "ANumeroDiscipline ANumeroDisciplineGEP", true},
                    {"ModifierDisciplineGEPTableau", "ATableauDisciplines ANumeroDisciplineGEP AOption", true},
                    {"ModifierLibelle", "ANumeroDiscipline ALibelle", true}});
  EXPECT_EQ(IServiceDisciplineInterne::IID, Guid("{FB24387D-7F20-4B21-8861-585EA78C2DFC}"));
  // A single question, kept in an interface apart from the public discipline service.
  VerifierMethodes(InterfaceDeclaree<IServiceDisciplineInterne>(), {{"EstNonUtilisee", "ANumeroDiscipline", true}});
  EXPECT_EQ(IServiceNiveau::IID, Guid("{D3C6C929-6D19-4034-831A-D74E16907927}"));
  VerifierMethodes(InterfaceDeclaree<IServiceNiveau>(),
                   {{"CreerSurModele", "ANiveau& ANumeroCree>", true},
                    {"Creer", "ALibelle ANumeroCree>", true},
                    {"Modifier", "ANumeroNiveau ANiveau&", true},
                    {"ModifierLibelle", "ANumeroNiveau ALibelle", true},
                    {"ModifierTexteInformatif", "ANumeroNiveau ATexteInformatif", true},
                    {"ModifierPublierTexteInformatif", "ANumeroNiveau APublierTexteInformatif", true},
                    {"Supprimer", "ANumeroNiveau", true},
                    {"SupprimerTableau", "ATableauNiveaux AOption", true}});
  EXPECT_EQ(IServiceClassePrev::IID, Guid("{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}"));
  // The result is again reserved for the two array methods. CreerAPartirDesClasses takes nothing
  // and returns nothing, so its effect can be read from the base alone.
  VerifierMethodes(InterfaceDeclaree<IServiceClassePrev>(),
                   {{"CreerSurModele", "AClassePrev& ANumeroCree>", false},
                    {"Creer", "ANom ANumeroCree>", false},
                    {"Supprimer", "ANumeroClassePrev", false},
                    {"SupprimerTableau", "ATableauClassesPrev AOption", true},
                    {"ModifierNom", "ANumeroClassePrev ANom", false},
                    {"ModifierNiveau", "ANumeroClassePrev ANumeroNiveau", false},
                    {"ModifierNiveauTableau", "ATableauClassesPrev ANumeroNiveau AOption", true},
                    {"CreerAPartirDesClasses", "", false}});
  EXPECT_EQ(IServiceEtiquetteCours::IID, Guid("{89DC68C1-7B0E-49CB-A813-3A642801BD34}"));
  // No array method and no result at all: refusals of this service reach the caller as exceptions.
  VerifierMethodes(InterfaceDeclaree<IServiceEtiquetteCours>(),
                   {{"CreerSurModele", "AEtiquetteCours& ANumeroCree>", false},
                    {"Creer", "ARaison ANumeroCree>", false},
                    {"Supprimer", "ANumeroEtiquetteCours", false},
                    {"ModifierRaison", "ANumeroEtiquetteCours ARaison", false},
                    {"ModifierLibelle", "ANumeroEtiquetteCours AGenreRessource ALibelle", false},
                    {"ModifierCode", "ANumeroEtiquetteCours ACode", false},
                    {"ModifierSurModele", "ANumeroEtiquetteCours AEtiquetteCours&", false}});
}

// The member of the shared base whose table a parameter's serialiser carries ("" for none; "*" marks
// whole records).
std::string TableDuParametre(TBaseXiDrv& ABase, TInfoParametreServiceInvocable* AParametre) {
  // A parameter that the proxy does not know gives "?", which no expectation contains. A misspelt
  // or undeclared name therefore fails instead of passing for a parameter without a table.
  if (!AParametre) return "?";
  TXiClientServeur_* table = nullptr;
  std::string marque;
  // A serialiser of record numbers and a serialiser of whole records are different classes, so
  // both are tried. The second also sets the mark, which separates "FNiveau" (a number of that
  // table) from "*FNiveau" (a record of it).
  if (auto* n = ConversionDynamique<TSerialisateurNumeroArticle>(AParametre->Serialisateur()))
    table = n->XiClientServeur();
  if (auto* a = ConversionDynamique<TSerialisateurArticle>(AParametre->Serialisateur())) {
    table = a->XiClientServeur();
    marque = "*";
  }
  if (!table) return "";
  // Names are found by comparing table addresses with this list. A table expected by a new row of
  // the test must be added here as well.
  return marque + NomDeTable({NV_TABLE_NOMMEE(ABase, FMatiere), NV_TABLE_NOMMEE(ABase, FMetaMatiere),
                              NV_TABLE_NOMMEE(ABase, FDiscipline), NV_TABLE_NOMMEE(ABase, FDisciplineGEP),
                              NV_TABLE_NOMMEE(ABase, FNiveau), NV_TABLE_NOMMEE(ABase, FClassePrev),
                              NV_TABLE_NOMMEE(ABase, FEtiquetteCours)},
                             table);
}

// Every parameter of every method: its own table's numbers and records, the few numbers of other tables,
// nothing else (the subject family of a subject travels as a plain value, the label's model too).
TEST_F(ServicesMatieres, EachRecordNumberTravelsWithItsTableUnderTheCommonMask) {
  // One row per service. The expected table of a parameter follows from Propre and Prefixe, and
  // Autres holds the exceptions, keyed by method and parameter name, which take precedence over
  // that rule.
  struct Service {
    TGUID Guid;
    const TInterfaceDeclaree* Declaration;
    const char* Propre;   // the service's table
    const char* Prefixe;  // the parameters of its own numbers and arrays ("ANumero<X>", "ATableau<X>")
    std::map<std::pair<std::string, std::string>, std::string> Autres;
  };
  // The entries with an empty table expect what the rule would give anyway, since neither
  // ANumeroMetaMatiere of the subjects nor the label's model matches an own number. They are
  // written out to show that the absence of a table is intended.
  const std::vector<Service> services = {
      {IServiceMatiere::IID,
       &InterfaceDeclaree<IServiceMatiere>(),
       "FMatiere",
       "Matiere",
       {{{"CreerSurModele", "AMatiere"}, "*FMatiere"},
        {{"ModifierDiscipline", "ANumeroDiscipline"}, "FDiscipline"},
        {{"ModifierDisciplineTableau", "ANumeroDiscipline"}, "FDiscipline"},
        {{"Creer", "ANumeroMetaMatiere"}, ""},
        {{"ModifierMetaMatiereDeMatiere", "ANumeroMetaMatiere"}, ""},
        {{"ModifierMetaMatiereTableau", "ANumeroMetaMatiere"}, ""}}},
      {IServiceMetaMatiere::IID,
       &InterfaceDeclaree<IServiceMetaMatiere>(),
       "FMetaMatiere",
       "MetaMatiere",
       {{{"CreerSurModele", "AMetaMatiere"}, "*FMetaMatiere"}, {{"Modifier", "AMetaMatiere"}, "*FMetaMatiere"}}},
      {IServiceDiscipline::IID,
       &InterfaceDeclaree<IServiceDiscipline>(),
       "FDiscipline",
       "Discipline",
       {{{"CreerSurModele", "ADiscipline"}, "*FDiscipline"},
        {{"ModifierDisciplineGEP", "ANumeroDisciplineGEP"}, "FDisciplineGEP"},
        {{"ModifierDisciplineGEPTableau", "ANumeroDisciplineGEP"}, "FDisciplineGEP"}}},
      {IServiceNiveau::IID,
       &InterfaceDeclaree<IServiceNiveau>(),
       "FNiveau",
       "Niveau",
       {{{"CreerSurModele", "ANiveau"}, "*FNiveau"}, {{"Modifier", "ANiveau"}, "*FNiveau"}}},
      {IServiceClassePrev::IID,
       &InterfaceDeclaree<IServiceClassePrev>(),
       "FClassePrev",
       "ClassePrev",
       {{{"CreerSurModele", "AClassePrev"}, "*FClassePrev"},
        {{"ModifierNiveau", "ANumeroNiveau"}, "FNiveau"},
        {{"ModifierNiveauTableau", "ANumeroNiveau"}, "FNiveau"}}},
      {IServiceEtiquetteCours::IID,
       &InterfaceDeclaree<IServiceEtiquetteCours>(),
       "FEtiquetteCours",
       "EtiquetteCours",
       {{{"CreerSurModele", "AEtiquetteCours"}, "*FEtiquetteCours"}, {{"ModifierSurModele", "AEtiquetteCours"}, ""}}}};
  for (const Service& s : services) {
    // The test continues only with a proxy of the generic kind, since ChercherMethode is called on
    // it for each declared method.
    auto* proxy = ConversionDynamique<TProxyGeneriqueServiceInvocable>(S.Liste->GetProxy(s.Guid).get());
    ASSERT_NE(proxy, nullptr) << s.Propre;
    EXPECT_EQ(proxy->GetVisibilite(), 10u) << s.Propre;
    for (const TMethodeDeclaree& m : s.Declaration->Methodes) {
      // The declaration supplies the names to look for, while the parameters examined are those
      // the registered proxy holds. The two descriptions are checked against each other in this
      // way.
      TListeInfoParametresServiceInvocable* parametres = proxy->ChercherMethode(m.Nom)->Parametres();
      for (size_t i = static_cast<size_t>(m.PremierDeclare); i < m.Parametres.size(); ++i) {
        if (static_cast<int32_t>(i) == m.IndiceResultat) continue;
        const std::string parametre = m.Parametres[i].Nom;
        SCOPED_TRACE(std::string(s.Propre) + " " + m.Nom + "." + parametre);
        std::string attendue;
        // The service's own numbers are recognised by name. With the prefix "Niveau",
        // ANumeroNiveau and ANumeroCree belong to FNiveau; in the forecast classes ANumeroNiveau
        // is foreign and is found in Autres instead.
        const bool propre = parametre == std::string("ANumero") + s.Prefixe || parametre == "ANumeroCree";
        // Three cases in order: a listed exception, then an own number, then nothing. A plain
        // value such as ACouleur ends in the third case and must carry no table.
        if (auto a = s.Autres.find({m.Nom, parametre}); a != s.Autres.end())
          attendue = a->second;
        else if (propre)
          attendue = s.Propre;
        EXPECT_EQ(TableDuParametre(*B(), parametres->ChercherParNom(parametre)), attendue);
        // An array parameter carries no table itself; its elements do. They are looked up under a
        // composed name, for example "ATableauNiveaux.Elements", and must be numbers of the
        // service's own table.
        if (parametre.starts_with("ATableau")) {
          EXPECT_EQ(TableDuParametre(*B(), parametres->ChercherParNom(parametre + ".Elements")), s.Propre);
        }
      }
    }
  }
  // The disciplines' own side is local only: a peer's call is refused.
  IPtr<IProxyServiceInvocable> interne = S.Liste->GetProxy(IServiceDisciplineInterne::IID);
  ASSERT_TRUE(interne);
  // This proxy is of another class than the six above and has the local visibility, so both the
  // kind and the mask are checked before the call is tried.
  EXPECT_NE(ConversionDynamique<TProxyServiceLocal>(interne.get()), nullptr);
  EXPECT_EQ(interne->GetVisibilite(), VisibiliteLocale);
  TMemoryStream flux;
  try {
    interne->InvoquerLocalement(3, nullptr, flux);
    ADD_FAILURE() << "remote call admitted";
  } catch (const std::exception& e) {
    // The message is compared because any other exception thrown by this call would otherwise pass
    // for the refusal.
    EXPECT_EQ(std::string(e.what()), MsgInvocationDistanteInterdite);
  }
}

// Reads the static list of rights declarations, so no base and no fixture are needed.
TEST(ServicesMatieresDroits, EachRowDeclaresItsRightsSubject) {
  using Q = TypeDroitQuoi;
  const std::vector<std::pair<TGUID, Q>> attendus = {
      {IServiceMatiere::IID, Q::DQ_Matiere},       {IServiceMetaMatiere::IID, Q::DQ_Matiere},
      {IServiceDiscipline::IID, Q::DQ_PreRentree}, {IServiceNiveau::IID, Q::DQ_PreRentree},
      {IServiceClassePrev::IID, Q::DQ_PreRentree}, {IServiceEtiquetteCours::IID, Q::DQ_Cours}};
  for (const auto& [guid, sujet] : attendus) {
    const TDroitsServiceDeclares* droits = nullptr;
    // Searches the whole list by identifier; the pointer stays null when no row declares the
    // service, and the fatal check below reports which one.
    for (const TDroitsServiceDeclares* d : TDroitsServices::Declarations())
      if (d->Guid == guid) droits = d;
    ASSERT_NE(droits, nullptr) << guid.ToString();
    EXPECT_EQ(droits->Sujet, sujet) << droits->Classe;
    // Asks again by method name: for "Supprimer" the answer must be the subject of the whole row.
    EXPECT_EQ(TDroitsServices::SujetDe(*droits, "Supprimer"), sujet) << droits->Classe;
  }
  // The internal discipline interface must not appear in the list at all, which takes a pass over
  // every declaration and not a lookup.
  for (const TDroitsServiceDeclares* d : TDroitsServices::Declarations())
    EXPECT_NE(d->Guid, IServiceDisciplineInterne::IID) << "the local side declares rights";
}

// --- subjects: deletion ---------------------------------------------------------------------------------

TEST_F(ServicesMatieres, ASubjectDeletionRunsItsTwentyStepsInOrderEvenOnNoRecord) {
  // No record names this new subject, so every array handed to a service is empty. The comparison
  // covers the complete journal, which also proves that no additional call was made.
  const uint32_t matiere = Matiere("Histoire");
  // Drops whatever the preparation noted, so that the journal holds the calls of the deletion
  // alone.
  J.Appels.clear();
  M()->Supprimer(matiere);
  EXPECT_EQ(J.Appels, EtapesSansDependants(Reserves.MatiereVide));
  EXPECT_FALSE(B()->FMatiere->Existe(matiere));
}

TEST_F(ServicesMatieres, ASubjectDeletionHandsEachStepItsRecordsAndValues) {
  const uint32_t matiere = Matiere("Physique");
  const uint32_t vide = Reserves.MatiereVide;
  const uint32_t professeur = ProfesseurDe(matiere);
  const uint32_t relation = Creer<TypeRelationCoursRessource>(
      "TXiRelationCoursRessource", [](TypeRelationCoursRessource& r, uint32_t m) { r.NumeroMatiere = m; }, matiere);
  const uint32_t cours = Creer<TypeCours>(
      "TXiCours", [](TypeCours& c, uint32_t m) { c.NumeroMatiere = m; }, matiere);
  // Both fields are needed: the part refers to the subject through its value only while its kind
  // is GAPMatiere.
  const uint32_t partie = Creer<TypePartieDeClasse>(
      "TXiPartieDeClasse",
      [](TypePartieDeClasse& p, uint32_t m) {
        p.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPMatiere;
        p.ValeurGeneration = m;
      },
      matiere);
  // A creation that fails answers 0. Stopping here avoids reading a missing dependent as a fault
  // of the deletion.
  for (uint32_t n : {professeur, relation, cours, partie}) ASSERT_NE(n, 0u);
  J.Appels.clear();

  std::vector<std::string> attendus = EtapesSansDependants(vide);
  // Entry 0 is the teachers' call, the same as without dependents except for its array: teacher 5
  // and empty subject 1 would give "[5] 1 0". The three calls per record go in at index 2, after
  // the teachers and the meetings, which brings the list to twenty.
  attendus[0] = "Professeur.ModifierMatierePrefTableau [" + N(professeur) + "] " + N(vide) + " 0";
  // Steps 3 to 5, one call per record: the precision set {cccMatiereRelation}, GAPAutre and 0, SansModalite.
  attendus.insert(attendus.begin() + 2,
                  {"RelationCours.ModifierPrecisionDeRelation " + N(relation) + " {" +
                       Ordinal(TypePrecisionRelation::cccMatiereRelation) + "} " + N(vide) + " 0 0 []",
                   "Cours.ModifierMatiereEtModalite " + N(cours) + " " + N(vide) + " " +
                       Ordinal(TypeModaliteDElection::SansModalite),
                   "Partie.ModifierGenerationAutomatique " + N(partie) + " " +
                       Ordinal(TypeGenreGenerationAutomatiquePartie::GAPAutre) + " 0"});
  // An exception is reported with the number of calls made so far, which shows the step that
  // raised it. The test then continues, so the comparison below prints the journal as well.
  try {
    M()->Supprimer(matiere);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what() << " after " << J.Appels.size() << " calls";
  }
  EXPECT_EQ(J.Appels, attendus);
  // The destruction can succeed because the doubles moved the teacher, the relation, the course
  // and the part for real. Had one of them kept the subject, this would fail as it does in the
  // test with the course that refuses.
  EXPECT_FALSE(B()->FMatiere->Existe(matiere));
  EXPECT_EQ(B()->FProfesseur->Get(professeur).NumeroMatierePref, vide);
  EXPECT_EQ(B()->FCours->Get(cours).NumeroMatiere, vide);
}

TEST_F(ServicesMatieres, ARefusalAtTheSixthStepUndoesTheFirst) {
  const uint32_t matiere = Matiere("Chimie");
  const uint32_t professeur = ProfesseurDe(matiere);
  J.Appels.clear();
  // MatiereMEF is the sixth step but the third call here, as steps 3 to 5 have no record to work
  // on.
  J.Refuse = "MatiereMEF";
  EXPECT_THROW(M()->Supprimer(matiere), EResultat);
  J.Refuse.clear();
  const std::vector<std::string> sans = EtapesSansDependants(Reserves.MatiereVide);
  // Teachers, meetings and the refused call, which is noted before it raises. Exactly three
  // entries also means that no step ran after the refusal, and the fatal check protects the
  // indexes used below.
  ASSERT_EQ(J.Appels.size(), 3u);
  EXPECT_EQ(J.Appels[0],
            "Professeur.ModifierMatierePrefTableau [" + N(professeur) + "] " + N(Reserves.MatiereVide) + " 0");
  EXPECT_EQ(J.Appels[2], sans[2]);
  EXPECT_TRUE(B()->FMatiere->Existe(matiere));
  // The double had really moved the teacher to the empty subject. Finding the old number again
  // shows that the undoing covers changes made by the services called, not just those of the
  // subject service.
  EXPECT_EQ(B()->FProfesseur->Get(professeur).NumeroMatierePref, matiere);
}

// The course service refuses to move the course: the subject, still named, cannot be destroyed, and the
// teachers' change of the first step is undone with the rest.
TEST_F(ServicesMatieres, ACourseThatKeepsTheSubjectMakesTheDeletionFailAndUndoesEveryStep) {
  const uint32_t matiere = Matiere("Latin");
  const uint32_t professeur = ProfesseurDe(matiere);
  const uint32_t cours = Creer<TypeCours>(
      "TXiCours", [](TypeCours& c, uint32_t m) { c.NumeroMatiere = m; }, matiere);
  ASSERT_NE(cours, 0u);
  // The refusal comes back as a value, so the steps after the course still run. The failure
  // appears at the end, when the subject is destroyed.
  Cours.Refuser = true;
  J.Appels.clear();
  EXPECT_ANY_THROW(M()->Supprimer(matiere));
  Cours.Refuser = false;
  // Seventeen array calls and one for the course make 18. The argument 0 does not matter, since
  // only the size of the list is used.
  EXPECT_EQ(J.Appels.size(), EtapesSansDependants(0).size() + 1);  // every step ran, then the destruction failed
  EXPECT_TRUE(B()->FMatiere->Existe(matiere));
  EXPECT_EQ(B()->FProfesseur->Get(professeur).NumeroMatierePref, matiere);
  EXPECT_EQ(B()->FCours->Get(cours).NumeroMatiere, matiere);
}

TEST_F(ServicesMatieres, TheEmptySubjectIsRefusedBeforeAnyStepAndDeletingAllReportsJustIt) {
  try {
    M()->Supprimer(Reserves.MatiereVide);
    ADD_FAILURE() << "empty subject deleted";
  } catch (const EResultat& e) {
    // The exception carries a result object, and its class gives the reason: this is the default
    // record. Checking EResultat alone would also accept a refusal that came from a dependent
    // service.
    EXPECT_NE(ConversionDynamique<TResultatBaseArticleParDefaut>(e.GetResultat().get()), nullptr);
  }
  EXPECT_TRUE(J.Appels.empty());
  const uint32_t a = Matiere("Anglais"), b = Matiere("Allemand");
  // Goes through every subject with the option to continue on error, so the reserved one fails
  // without keeping the others.
  IPtr<IResultat> r = M()->SupprimerToutes(O::OOT_ContinuerSiErreur);
  // Asks the returned object for the array interface, which gives access to the list of failures.
  IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(tableau);
  // The whole list is compared, so a second subject that could not be deleted would be noticed
  // here.
  EXPECT_EQ(tableau->GetEchecs(), (TCardinalDynArray{Reserves.MatiereVide}));
  EXPECT_FALSE(B()->FMatiere->Existe(a));
  EXPECT_FALSE(B()->FMatiere->Existe(b));
  EXPECT_TRUE(B()->FMatiere->Existe(Reserves.MatiereVide));
}

// --- subjects: creation and follow-ups ----------------------------------------------------------------

TEST_F(ServicesMatieres, CreerLeavesTheDefaultColourAndAModelComesBackUnchanged) {
  uint32_t n = 0;
  // A colour is passed on purpose. The expected value is read from a freshly initialised record
  // and not written as a number, so the test still holds if the table's default changes.
  M()->Creer("Musique", "MUS", 0, 0x0000FF, true, n);
  TypeMatiere initiale;
  B()->FMatiere->InitialiserArticle(initiale);
  EXPECT_EQ(B()->FMatiere->Get(n).CouleurMatiere, initiale.CouleurMatiere);
  EXPECT_EQ(std::string(B()->FMatiere->Get(n).Code), "MUS");

  // The model is declared as a parameter that goes in and out, so a service could write to it. The
  // test keeps its identifier to show that the only thing coming back is the created number.
  TypeMatiere modele = initiale;
  modele.Libelle = "Dessin";
  modele.Code = "DES";
  uint32_t m = 0;
  M()->CreerSurModele(modele, m);
  EXPECT_NE(m, 0u);
  EXPECT_EQ(modele.Ident, initiale.Ident);  // the stored record is not copied back
  EXPECT_NE(B()->FMatiere->Get(m).Ident, 0u);
}

TEST_F(ServicesMatieres, AGroupSizeChangeReachesTheRelationsThatHadTheOldSizeOnly) {
  const uint32_t matiere = Matiere("Sport");
  // Sets the starting size before any relation exists. The change from 2 to 3 further down is the
  // one under test.
  M()->ModifierEffectifParGroupe(matiere, 2);
  // Adds a relation of this subject with the given group size, directly in the table.
  auto relation = [&](uint32_t AEffectif) {
    TypeRelationMatiereMEF r = F.Nouveau("TXiRelationMatiereMEF", true).Copie<TypeRelationMatiereMEF>();
    r.NumeroMatiere = matiere;
    r.EffectifParGroupe = AEffectif;
    return B()->FRelationMatiereMEF->CreerCS(r);
  };
  // Sizes 2, 4 and 2. The change of the subject from 2 to 3 must take the first and the third and
  // leave the one that was set to 4 on its own.
  const uint32_t deux1 = relation(2), quatre = relation(4), deux2 = relation(2);
  ASSERT_NE(quatre, 0u);
  J.Appels.clear();
  M()->ModifierEffectifParGroupe(matiere, 3);
  TCardinalDynArray deux{deux1, deux2};
  // The array is expected in rising order of number, which the order of creation does not promise.
  // With relations 10, 11 and 12 the call would read "[10 12] 3 0".
  std::sort(deux.begin(), deux.end());
  EXPECT_EQ(J.Appels,
            (std::vector<std::string>{"MatiereMEF.ModifierEffectifParGroupeTableau " + Liste(deux) + " 3 0"}));
  EXPECT_EQ(B()->FMatiere->Get(matiere).EffectifParGroupe, 3u);
  // A refusal of the relations undoes the subject's change.
  J.Refuse = "MatiereMEF";
  // The double changed nothing, so the relations still hold 2 while the subject holds 3, and none
  // matches the old size. The refusal can only be raised if the relations' service is called with
  // an empty array too.
  EXPECT_THROW(M()->ModifierEffectifParGroupe(matiere, 5), EResultat);
  J.Refuse.clear();
  EXPECT_EQ(B()->FMatiere->Get(matiere).EffectifParGroupe, 3u);
}

TEST_F(ServicesMatieres, ADisciplineChangeReachesTheOldDisciplinesRelationsAndTheStructuresLinksOfNone) {
  const uint32_t ancienne = Discipline("ANC"), autre = Discipline("AUT"), nouvelle = Discipline("NOU");
  const uint32_t matiere = Matiere("Technologie");
  // Gives the subject its old discipline first, while there is neither a relation nor a structure
  // to follow it.
  M()->ModifierDiscipline(matiere, ancienne);
  auto relation = [&](uint32_t ADiscipline) {
    TypeRelationMatiereMEF r = F.Nouveau("TXiRelationMatiereMEF", true).Copie<TypeRelationMatiereMEF>();
    r.NumeroMatiere = matiere;
    r.NumeroDiscipline = ADiscipline;
    return B()->FRelationMatiereMEF->CreerCS(r);
  };
  const uint32_t mefAncienne = relation(ancienne);
  // This relation has a discipline of its own choice, different from the subject's old one, and
  // must be absent from the array.
  relation(autre);
  TypeStructurePRV structure = F.Nouveau("TXiStructurePRV", true).Copie<TypeStructurePRV>();
  structure.NumeroMatiere = matiere;
  const uint32_t numeroStructure = B()->FStructurePRV->CreerCS(structure);
  ASSERT_NE(numeroStructure, 0u);
  // Links the structure to a discipline at the given index. The record is initialised by its table
  // before the three fields are set.
  auto lien = [&](uint32_t AIndice, uint32_t ADiscipline) {
    TypeRelationDisciplineStructurePRV l{};
    B()->FRelationDisciplineStructurePRV->InitialiserArticle(l);
    l.NumeroStructure = numeroStructure;
    l.IndiceStructure = AIndice;
    l.NumeroDiscipline = ADiscipline;
    return B()->FRelationDisciplineStructurePRV->CreerCS(l);
  };
  // A link without discipline, number 0, follows the subject just as a link to the old discipline
  // does. The third link, to another discipline, stays out.
  const uint32_t lienAncienne = lien(1, ancienne), lienAucune = lien(2, 0);
  lien(3, autre);
  J.Appels.clear();
  M()->ModifierDiscipline(matiere, nouvelle);
  TCardinalDynArray liens{lienAncienne, lienAucune};
  std::sort(liens.begin(), liens.end());
  // The comparison fixes the order as well: relations first, structure links second. With links 20
  // and 21 chosen, the second call would end in "[20 21]", the new discipline and 0.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          "MatiereMEF.ModifierDisciplineTableau [" + N(mefAncienne) + "] " + N(nouvelle) + " 0",
                          "DisciplineStructure.ModifierDisciplineTableau " + Liste(liens) + " " + N(nouvelle) + " 0"}));
  EXPECT_EQ(B()->FMatiere->Get(matiere).NumeroDiscipline, nouvelle);
}

// --- disciplines ----------------------------------------------------------------------------------------

TEST_F(ServicesMatieres, OnlyUnusedDisciplinesAreDeletedInNameOrderAndAFailingOneIsListed) {
  IPtr<IServiceDiscipline> disciplines = S.Service<IServiceDiscipline>();
  // The initial letters make the name order visible: C is deleted, D fails, and E, after the
  // failure, shows that the run went on.
  const uint32_t parMatiere = Discipline("A_MAT"), parProfesseur = Discipline("B_PROF"), libre = Discipline("C_LIBRE"),
                 refusee = Discipline("D_REFUS"), derniere = Discipline("E_FIN");
  M()->ModifierDiscipline(Matiere("Geographie"), parMatiere);
  // A recruitment discipline is enough to count as use, beside the discipline of a subject.
  TypeProfesseur p = F.Nouveau("TXiProfesseur", true).Copie<TypeProfesseur>();
  p.NumeroDisciplineRecrut = parProfesseur;
  ASSERT_NE(B()->FProfesseur->CreerCS(p), 0u);
  // A subject-MEF relation of the discipline: its cascade calls the double, which refuses.
  TypeRelationMatiereMEF r = F.Nouveau("TXiRelationMatiereMEF", true).Copie<TypeRelationMatiereMEF>();
  // The relation does not count as use: the deletion of this discipline is attempted, and fails
  // only because the service of its relations refuses.
  r.NumeroDiscipline = refusee;
  const uint32_t relation = B()->FRelationMatiereMEF->CreerCS(r);
  IPtr<IServiceDisciplineInterne> interne = S.Service<IServiceDisciplineInterne>();
  EXPECT_FALSE(interne->EstNonUtilisee(parMatiere));
  EXPECT_FALSE(interne->EstNonUtilisee(parProfesseur));
  EXPECT_TRUE(interne->EstNonUtilisee(libre));
  // ModifierDiscipline above has already caused calls, which must not be mixed with those of the
  // deletion.
  J.Appels.clear();
  J.Refuse = "MatiereMEF";
  IPtr<IResultat> resultat = disciplines->SupprimerNonUtilisees(O::OOT_ContinuerSiErreur);
  J.Refuse.clear();
  IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat);
  ASSERT_TRUE(tableau);
  // Only the refused one is a failure. The two disciplines in use are left aside without being
  // reported.
  EXPECT_EQ(tableau->GetEchecs(), (TCardinalDynArray{refusee}));
  // In "[n] 0 0" the first 0 is the discipline given to the relation, none, and the second is the
  // option. There is a single entry because C and E have no relation: unlike the steps of a
  // subject's deletion, this cascade makes no call on an empty array.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"MatiereMEF.ModifierDisciplineTableau [" + N(relation) + "] 0 0"}));
  EXPECT_TRUE(B()->FDiscipline->Existe(parMatiere));
  EXPECT_TRUE(B()->FDiscipline->Existe(parProfesseur));
  EXPECT_FALSE(B()->FDiscipline->Existe(libre));
  EXPECT_TRUE(B()->FDiscipline->Existe(refusee));
  EXPECT_FALSE(B()->FDiscipline->Existe(derniere));
  // Number 0 is no discipline.
  EXPECT_THROW(disciplines->Supprimer(0), EExceptionArticleInexistant);
}

// --- levels -------------------------------------------------------------------------------------------

TEST_F(ServicesMatieres, TheLevelArrayDeletionListsDefaultLevelsButStopsAtAnyOtherException) {
  IPtr<IServiceNiveau> niveaux = S.Service<IServiceNiveau>();
  // Builds a predefined level directly in the table, since the service's Creer takes a label alone
  // and could not set its origin.
  TypeNiveau predefini{};
  B()->FNiveau->InitialiserArticle(predefini);
  predefini.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_6EME;
  predefini.Libelle = "6EME";
  const uint32_t sixieme = B()->FNiveau->CreerCS(predefini);
  // Makes the table aware of the number that stands for this predefined level. The check of
  // EstSupprimable below confirms that the level is protected before the test relies on it.
  B()->FNiveau->AjouterNiveauPredefini(TypeOrigineCreationNiveau::OCN_Pre_6EME, sixieme);
  uint32_t a = 0, b = 0, c = 0;
  niveaux->Creer("Niveau A", a);
  niveaux->Creer("Niveau B", b);
  niveaux->Creer("Niveau C", c);
  ASSERT_FALSE(B()->FNiveau->EstSupprimable(sixieme));

  // The protected level comes first in the array, so the deletion of the second proves that its
  // refusal did not end the run.
  IPtr<IResultat> r = niveaux->SupprimerTableau({sixieme, a}, O::OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(tableau);
  EXPECT_EQ(tableau->GetEchecs(), (TCardinalDynArray{sixieme}));
  EXPECT_FALSE(B()->FNiveau->Existe(a));

  // A number that no level of this small base has.
  const uint32_t absent = 60000;
  // The option to continue covers refusals that carry a result. A missing record raises another
  // kind of exception, which goes through to the caller, so no list of failures is returned.
  EXPECT_THROW(niveaux->SupprimerTableau({b, absent, c}, O::OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  // The level before the missing one stays deleted and the one after it is never reached. A caller
  // that gets this exception must expect the array to be half done.
  EXPECT_FALSE(B()->FNiveau->Existe(b));
  EXPECT_TRUE(B()->FNiveau->Existe(c));
  EXPECT_TRUE(B()->FNiveau->Existe(sixieme));
}

// --- forecast classes -----------------------------------------------------------------------------------

TEST_F(ServicesMatieres, ForecastClassesAreMadeOnceFromTheClassesAndAnUnknownHeadCountCountsNone) {
  IPtr<IServiceClassePrev> classesPrev = S.Service<IServiceClassePrev>();
  uint32_t niveau = 0;
  S.Service<IServiceNiveau>()->Creer("Seconde", niveau);
  // Adds a class with a name, a head count and the common level. The head count 0xFFFFFFFF is the
  // value tested for "unknown".
  auto classe = [&](const char* ANom, uint32_t AEffectif) {
    TypeClasse c = F.Nouveau("TXiClasse", true).Copie<TypeClasse>();
    c.Nom = ANom;
    c.Effectif = AEffectif;
    c.NumeroNiveau = niveau;
    return B()->FClasse->CreerCS(c);
  };
  const uint32_t connue = classe("2A", 25), inconnue = classe("2B", 0xFFFFFFFFu);
  classe("2C", 30);
  // A forecast class named 2C exists before the run. It shares nothing but its name with the class
  // 2C, so the name is what decides whether one is made.
  uint32_t existante = 0;
  classesPrev->Creer("2C", existante);
  // Links a class to the MEF that the factory put in the record and returns that MEF's number for
  // the expected calls. The check inside is a non-fatal one because a fatal one needs a function
  // that returns nothing.
  auto mef = [&](uint32_t AClasse) {
    TypeRelationClasseMEF r = F.Nouveau("TXiRelationClasseMEF", true).Copie<TypeRelationClasseMEF>();
    r.NumeroClasse = AClasse;
    EXPECT_NE(B()->FRelationClasseMEF->CreerCS(r), 0u);
    return r.NumeroMEF;
  };
  const uint32_t mef1 = mef(connue), mef2 = mef(connue), mef3 = mef(inconnue);
  // Every class gets one but the empty class and 2C, which has one (the maker of records adds classes).
  const size_t avant = B()->FClassePrev->NombreArticles();
  // Counted after the last record is made, since the factory may have added classes of its own.
  // With 7 classes in the base, 5 new forecast classes are expected.
  const size_t nouvelles = B()->FClasse->NombreArticles() - 2;
  J.Appels.clear();
  classesPrev->CreerAPartirDesClasses();
  ASSERT_EQ(B()->FClassePrev->NombreArticles(), avant + nouvelles);
  EXPECT_EQ(B()->FClassePrev->GetParNom("2C"), existante);
  const uint32_t prevA = B()->FClassePrev->GetParNom("2A"), prevB = B()->FClassePrev->GetParNom("2B");
  EXPECT_EQ(B()->FClassePrev->Get(prevA).NumeroNiveau, niveau);
  // Works on a sorted copy of the journal: the order in which the classes and their links are
  // visited is not part of what is tested.
  std::vector<std::string> appels = J.Appels;
  std::sort(appels.begin(), appels.end());
  // Each link of 2A gets the full head count of 25 and not a share of it. The unknown head count
  // of 2B is passed on as 0, and 2C causes no call.
  std::vector<std::string> attendus = {"ClassePrevMef.Creer " + N(prevA) + " " + N(mef1) + " 25",
                                       "ClassePrevMef.Creer " + N(prevA) + " " + N(mef2) + " 25",
                                       "ClassePrevMef.Creer " + N(prevB) + " " + N(mef3) + " 0"};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(appels, attendus);

  J.Appels.clear();
  // On a second run every class finds its name taken, so neither a forecast class nor a link is
  // created.
  classesPrev->CreerAPartirDesClasses();
  EXPECT_TRUE(J.Appels.empty());
  EXPECT_EQ(B()->FClassePrev->NombreArticles(), avant + nouvelles);
}

// --- course labels and subject families --------------------------------------------------------------

TEST_F(ServicesMatieres, ALabelGoesWithItsCourseLinksAndAStandardLabelStays) {
  IPtr<IServiceEtiquetteCours> etiquettes = S.Service<IServiceEtiquetteCours>();
  uint32_t etiquette = 0;
  etiquettes->Creer("Sortie", etiquette);
  // A label has one text per kind of resource, and just the text of the given kind is set.
  etiquettes->ModifierLibelle(etiquette, TypeGenreRessource::Salle, "Salle en sortie");
  EXPECT_EQ(B()->FEtiquetteCours->Get(etiquette).Libelles[TypeGenreRessource::Salle], "Salle en sortie");
  // 9 lies outside the kinds the service accepts. The value is rejected before it can serve as an
  // index into the texts.
  EXPECT_THROW(etiquettes->ModifierLibelle(etiquette, static_cast<TypeGenreRessource>(9), "x"), EArgumentInvalide);

  // Ties the label to a course through a record written directly in the table, since the service
  // of these links is a double.
  TypeRelationCoursEtiquette lien = F.Nouveau("TXiRelationCoursEtiquette", true).Copie<TypeRelationCoursEtiquette>();
  lien.NumeroEtiquetteCours = etiquette;
  const uint32_t numeroLien = B()->FRelationCoursEtiquette->CreerCS(lien);
  ASSERT_NE(numeroLien, 0u);
  J.Appels.clear();
  // The double deletes nothing: the link still names the label, whose destruction is refused.
  EXPECT_ANY_THROW(etiquettes->Supprimer(etiquette));
  // The link is handed to its service before the label's own destruction is tried, and this one
  // call is all that the failed attempt leaves in the journal.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"CoursEtiquette.SupprimerTableau [" + N(numeroLien) + "] 0"}));
  EXPECT_TRUE(B()->FEtiquetteCours->Existe(etiquette));
  // Does by hand what the double left undone. With no link naming it any more, the same deletion
  // succeeds.
  B()->FRelationCoursEtiquette->DetruireCS(numeroLien);
  etiquettes->Supprimer(etiquette);
  EXPECT_FALSE(B()->FEtiquetteCours->Existe(etiquette));

  uint32_t standard = 0;
  etiquettes->Creer("Standard", standard);
  // Declares this label as the standard one. From here its deletion is refused with a result,
  // though no course uses it.
  B()->FEtiquetteCours->Affecter_NumeroStd(standard);
  EXPECT_THROW(etiquettes->Supprimer(standard), EResultat);
  etiquettes->ModifierCode(standard, "STD");  // standard labels stay editable
  EXPECT_EQ(std::string(B()->FEtiquetteCours->Get(standard).Code), "STD");
  EXPECT_THROW(etiquettes->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServicesMatieres, APredefinedFamilyKeepsItsLabelButTakesAColourAndTextsAreCut) {
  IPtr<IServiceMetaMatiere> familles = S.Service<IServiceMetaMatiere>();
  uint32_t famille = 0;
  // The texts are longer than their fields on purpose: 40 characters are cut to 30 and 60 to 50,
  // with no error raised.
  familles->Creer(std::string(40, 'L'), std::string(60, 'l'), famille);
  EXPECT_EQ(B()->FMetaMatiere->Get(famille).Libelle.VersChaine(), std::string(30, 'L'));
  EXPECT_EQ(B()->FMetaMatiere->Get(famille).LibelleLong.VersChaine(), std::string(50, 'l'));
  // The predefined family is written straight into the table, as the service's Creer offers no way
  // to give an origin.
  TypeMetaMatiere predefinie{};
  B()->FMetaMatiere->InitialiserArticle(predefinie);
  predefinie.OrigineCreation = TypeOrigineCreationMetaMatiere::OCMM_Pre_Francais;
  predefinie.Libelle = TypeChaineCourte30(std::string("Français"));
  const uint32_t francais = B()->FMetaMatiere->CreerCS(predefinie);
  ASSERT_NE(francais, 0u);
  // Confirms that the table treats the family as predefined, so that the refusals below have the
  // intended cause.
  ASSERT_FALSE(B()->FMetaMatiere->EstModifiable(francais));
  EXPECT_THROW(familles->ModifierLibelle(francais, "Autre"), EResultat);
  // Colour is the one property shown here that a predefined family accepts. The null result means
  // that there was nothing to report.
  EXPECT_EQ(familles->ModifierCouleur(francais, 0x00FF00), nullptr);
  EXPECT_EQ(B()->FMetaMatiere->Get(francais).CouleurMeta, TColor(0x00FF00));
  EXPECT_THROW(familles->Supprimer(francais), EResultat);
  // A family a subject names is refused by the table, nothing deleted.
  uint32_t matiere = 0;
  // Names the family as the third argument, which creates the reference that blocks its deletion.
  // This family is not predefined, so the reference is the only obstacle.
  M()->Creer("Lettres", "LET", famille, 0, false, matiere);
  EXPECT_ANY_THROW(familles->Supprimer(famille));
  EXPECT_TRUE(B()->FMetaMatiere->Existe(famille));
}

// --- the empty subject of a new base ------------------------------------------------------------------

TEST_F(ServicesMatieres, TheInitialArticlesOfANewBaseMakeTheEmptySubjectThroughThisService) {
  // The reserved teachers name the empty subject made by hand: it takes a label and stops being empty.
  TypeMatiere ancienne = B()->FMatiere->Get(Reserves.MatiereVide);
  ancienne.Libelle = "Ancienne";
  B()->FMatiere->ModifierCS(Reserves.MatiereVide, ancienne);
  // Makes the table forget its empty subject, or the manager would find one already registered and
  // have nothing to create.
  B()->FMatiere->SetNumeroArticleVide(0);
  TListeProxiesServicesInvocables* avant = B()->ListeProxies();
  // The manager receives just the base, so the services it needs have to be reachable through the
  // base's own list. The previous list is kept and put back as soon as the record has been made.
  B()->SetListeProxies(S.Liste.get());
  TGestionnaireArticlesInitiauxMatiere gestionnaire(B());
  gestionnaire.GererArticleVide(false);
  B()->SetListeProxies(avant);
  const uint32_t vide = B()->FMatiere->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  // A different number proves that a record was created, and not that the old one was taken up
  // again.
  EXPECT_NE(vide, Reserves.MatiereVide);
  // The new record must both look empty by its content and be protected from deletion, as the
  // table does for the number it holds as its empty subject.
  EXPECT_TRUE(TXiMatiere::EstLArticleVide(B()->FMatiere->Get(vide)));
  EXPECT_FALSE(B()->FMatiere->EstSupprimable(vide));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
