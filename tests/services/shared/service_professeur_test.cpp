// The teacher service's core over a product base with the shared part of its local proxy lists (the real
// login and contact-details services behind it, recording doubles for the timetable services): the
// interface against the list of its 149 methods (position, name, parameters, result), the record-number
// parameters and the table of each, both creations (one constraints record, three logins, no CAS login;
// only `Creer` copies the empty teacher's availabilities, makes default levels and removes an
// accent-only historic namesake), the 29 steps of a deletion in order with their arguments, a refusal at
// a step or at the teacher's own destruction undoing every table, the default teachers refused before any
// step, the whole-record changes keeping the stored ident, and the rights asked over a fake request.
#include "services/shared/service_professeur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_prof_ahe.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/serialisateurs_articles.h"
#include "services/shared/support/services_partages_essai.h"
#include "services/shared/support/tables_nommees.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreAuthentifiant;

// Writes the numbers as "[3 8]" and an empty array as "[]". The text starts with one character, so
// a size above 1 means that a number is already there and a blank is due.
std::string Liste(const TCardinalDynArray& ANumeros) {
  std::string texte = "[";
  for (uint32_t n : ANumeros) texte += (texte.size() > 1 ? " " : "") + std::to_string(n);
  return texte + "]";
}

// The calls the doubles receive, in order; the double named by Refuse raises after noting its call.
struct TJournal {
  // One list for all the doubles, so that the order of calls between different services can be
  // checked and not just the calls each one receives.
  std::vector<std::string> Appels;
  // Compared with the name given to each double. An empty text matches none of them, so nothing is
  // refused until a test sets it.
  std::string Refuse;
};

// Base of the doubles: a derived class overrides just the methods a test expects and leaves the
// others to TNonAttendu<I>. That base is virtual so that TMessagesEspion can join two interfaces
// related by inheritance.
template <class I>
class TEspion : public TObjetInterfacable, public virtual TNonAttendu<I> {
 public:
  // The journal is held by reference, so it must be built before the double and live longer.
  TEspion(TJournal& AJournal, const char* ANom) : TObjetInterfacable(false), J(AJournal), FNom(ANom) {}
  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    AListe->SetProxy(I::IID, NouveauProxy(I::IID, static_cast<I*>(this)));
  }
  TJournal& J;

 protected:
  // The call is noted before the refusal is raised, so a refusing double counts in the journal.
  // The call counts of the refusal test depend on this order.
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

template <class I>
class TSuppressionEspion : public TEspion<I> {
 public:
  using TEspion<I>::TEspion;
  // A null result lets the caller go on to its next step, so a deletion runs to its end over these
  // doubles. Nothing is deleted here; the call is just noted.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O AOption) override {
    // The option is written as its number after the list: an empty array with option 0 reads
    // "SupprimerTableau [] 0". The "this->" is required because Noter belongs to a base that
    // depends on the template parameter.
    this->Noter("SupprimerTableau " + Liste(ANumeros) + " " + std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }
};

// The messages' interfaces of the shared base extend those of the messages themselves.
template <class I, class IParent>
class TMessagesEspion : public TSuppressionEspion<I>, public virtual TNonAttendu<IParent> {
 public:
  using TSuppressionEspion<I>::TSuppressionEspion;
  // Both bases bring a SupprimerTableau. This override settles on the one that notes the call,
  // whichever of the two interfaces it comes through.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O AOption) override {
    return TSuppressionEspion<I>::SupprimerTableau(ANumeros, AOption);
  }
};

// Adds the copy of availabilities to the array deletion, since a creation calls the first and a
// deletion the second.
class TDisponibiliteEspion : public TSuppressionEspion<IServiceDisponibilite> {
 public:
  using TSuppressionEspion::TSuppressionEspion;
  IPtr<IResultat> CopierArticle(TypeGenreArticleDispo AGenre, uint32_t ASource, uint32_t ACible, O AOption) override {
    // Noted as genre, source, target, option: "CopierArticle 0 5 9 1" would copy from record 5 to
    // record 9 with option 1.
    Noter("CopierArticle " + std::to_string(static_cast<int>(AGenre)) + " " + std::to_string(ASource) + " " +
          std::to_string(ACible) + " " + std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }
};

class TNiveauxEspion : public TSuppressionEspion<IServiceRelationProfNiveau> {
 public:
  using TSuppressionEspion::TSuppressionEspion;
  // Called once by Creer for the new teacher; the double makes no level records, so the journal is
  // the one trace of it.
  void CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) override {
    Noter("CreerDefautDuProfesseur " + std::to_string(ANumeroProfesseur));
  }
};

// Deletes the historic teacher for real, so that the test sees it gone.
class THistoriqueEspion : public TEspion<IServiceProfesseurHistorique> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> Supprimer(uint32_t ANumero) override {
    // Noted first, so that a refusal would leave the historic record in its table.
    Noter("Supprimer " + std::to_string(ANumero));
    Base->FProfesseurHistorique->DetruireCS(ANumero);
    return nullptr;
  }
  // Null until SetUp gives it the base: the doubles are built before S and cannot receive it in
  // their constructor.
  TBaseXiDrv* Base = nullptr;
};

// Moves the classes to the teacher given for real (unless told not to), so that the teacher can go.
class TClassesEspion : public TEspion<IServiceClasse> {
 public:
  using TEspion::TEspion;
  // Unlike most doubles this one writes to the base. A class that still names the teacher blocks
  // the teacher's destruction, so a deletion can succeed only if the class really moves.
  IPtr<IResultat> ModifierProfPrincipalTableau(const TCardinalDynArray& AClasses, uint32_t AProf, O AOption) override {
    Noter("ModifierProfPrincipalTableau " + Liste(AClasses) + " " + std::to_string(AProf) + " " +
          std::to_string(static_cast<int>(AOption)));
    // With Appliquer false the call is noted and answered as usual but the class stays on its
    // teacher, which makes the failure appear later, when the teacher itself is destroyed.
    if (Appliquer)
      for (uint32_t c : AClasses) {
        // The whole record is read, one field changed and the record written back, so the other
        // fields of the class keep their values.
        TypeClasse classe = Base->FClasse->Get(c);
        classe.NumeroProfPrincipal = AProf;
        Base->FClasse->ModifierCS(c, classe);
      }
    return nullptr;
  }
  // Noted without being applied: ClasseDe fills the first main teacher alone, so the array
  // received here is empty in these tests.
  IPtr<IResultat> ModifierProfPrincipal2Tableau(const TCardinalDynArray& AClasses, uint32_t AProf, O AOption) override {
    Noter("ModifierProfPrincipal2Tableau " + Liste(AClasses) + " " + std::to_string(AProf) + " " +
          std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }
  TBaseXiZYV* Base = nullptr;
  bool Appliquer = true;
};

// The wished and the proposed teacher are two methods of one service; both are noted under the
// same double's name, and the method name tells them apart.
class TPrevisionnelEspion : public TEspion<IServiceProfesseurPrevisionnel> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> ModifierProfSouhaiteTableau(const TCardinalDynArray& A, uint32_t AProf, O AOption) override {
    Noter("ModifierProfSouhaiteTableau " + Liste(A) + " " + std::to_string(AProf) + " " +
          std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }
  IPtr<IResultat> ModifierProfProposeTableau(const TCardinalDynArray& A, uint32_t AProf, O AOption) override {
    Noter("ModifierProfProposeTableau " + Liste(A) + " " + std::to_string(AProf) + " " +
          std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }
};

class TCoursEspion : public TEspion<IServiceCours> {
 public:
  using TEspion::TEspion;
  // The method returns nothing, so the journal is all that shows it was called, with the kind of
  // resource and the teacher's number.
  void SupprimerToutesRelationsDeRessourceAvecException(TypeGenreRessource AGenre, uint32_t ANumero) override {
    Noter("SupprimerToutesRelationsDeRessourceAvecException " + std::to_string(static_cast<int>(AGenre)) + " " +
          std::to_string(ANumero));
  }
};

class TRelationsCoursEspion : public TEspion<IServiceRessourceCoursDirect> {
 public:
  using TEspion::TEspion;
  // The owning teacher is replaced, not deleted, so the number noted after the list is the teacher
  // who takes over; 0 stands for none.
  IPtr<IResultat> ModifierProfesseurProprietaireTableauRelationCoursRessource(const TCardinalDynArray& A,
                                                                              uint32_t AProf, O AOption) override {
    Noter("ModifierProfesseurProprietaireTableauRelationCoursRessource " + Liste(A) + " " + std::to_string(AProf) +
          " " + std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }
};

class TViolationsEspion : public TEspion<IServiceViolation> {
 public:
  using TEspion::TEspion;
  // Reached just when the teacher has violations. The tests here make none, so no deletion's
  // expected list names this double.
  void SupprimerViolation(uint32_t ANumero) override { Noter("SupprimerViolation " + std::to_string(ANumero)); }
};

class TPolesEspion : public TEspion<IServicePoleDisciplinaire> {
 public:
  using TEspion::TEspion;
  // The coordinator is handed over to the teacher noted after the list, which in a deletion is the
  // reserved empty one.
  IPtr<IResultat> ModifierCoordinateurTableau(const TCardinalDynArray& A, uint32_t AProf, O AOption) override {
    Noter("ModifierCoordinateurTableau " + Liste(A) + " " + std::to_string(AProf) + " " +
          std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }
};

// The expected calls of a deletion of teacher n with no dependent record but the classes given as main
// teacher's, the reserved empty teacher being vide.
std::vector<std::string> EtapesAttendues(uint32_t n, uint32_t vide, const std::string& AClasses = "[]") {
  // The common end of the array deletions when no record depends on the teacher: an empty list,
  // then option 0.
  const std::string s = " [] 0";
  // Main teachers and coordinators are replaced by the empty teacher, while wished, proposed and
  // owning teachers become 0. The list has 28 entries for 29 steps, as the step on violations
  // makes no call when there are none. The comparison is on whole texts, so a moved step, a
  // changed option or another replacement teacher fails the test.
  return {"Absence.SupprimerTableau" + s,
          "Classe.ModifierProfPrincipal2Tableau [] " + std::to_string(vide) + " 0",
          "Classe.ModifierProfPrincipalTableau " + AClasses + " " + std::to_string(vide) + " 0",
          "Disponibilite.SupprimerTableau" + s,
          "IndispoConseil.SupprimerTableau" + s,
          "Previsionnel.ModifierProfSouhaiteTableau [] 0 0",
          "Previsionnel.ModifierProfProposeTableau [] 0 0",
          "Cours.SupprimerToutesRelationsDeRessourceAvecException 0 " + std::to_string(n),
          "RelationsCours.ModifierProfesseurProprietaireTableauRelationCoursRessource [] 0 0",
          "Famille.SupprimerTableau" + s,
          "ProfAHE.SupprimerTableau" + s,
          "ProfNiveau.SupprimerTableau" + s,
          "ProfMatiere.SupprimerTableau" + s,
          "ProfsIncompatibles.SupprimerTableau" + s,
          "RemplacantMatiere.SupprimerTableau" + s,
          "DispoRencontre.SupprimerTableau" + s,
          "Rencontre.SupprimerTableau" + s,
          "SessionRencontre.SupprimerTableau" + s,
          "LettreEnvoyee.SupprimerTableau" + s,
          "SMSEnvoye.SupprimerTableau" + s,
          "ProfGEP.SupprimerTableau" + s,
          "ProfPole.SupprimerTableau" + s,
          "Pole.ModifierCoordinateurTableau [] " + std::to_string(vide) + " 0",
          "ModifRessource.SupprimerTableau" + s,
          "Publication.SupprimerTableau" + s,
          "PrioriteSalles.SupprimerTableau" + s,
          "PrefsOptim.SupprimerTableau" + s,
          "AbsenceProf.SupprimerTableau" + s};
}

// A real base and real login and contact-details services stand behind the service, with doubles
// in the place of the timetable services. Tests call the service, then read the journal for what
// it asked of the others and the tables for what it stored.
class ServiceProfesseur : public ::testing::Test {
 protected:
  TBaseXiZYV* B() { return S.B.operator->(); }
  IPtr<IServiceProfesseur> P() { return S.Service<IServiceProfesseur>(); }

  void SetUp() override {
    // Comes first because the empty teacher's number is read further down, for the subject.
    Reserves = EnregistrerProfesseursReserves(*B());
    // The definitive status, profile 1 and the empty subject that a new teacher's record starts with.
    if (B()->FStatut->NumeroArticleStatutDefinitif() == 0) {
      TypeStatut statut = F.Nouveau("TXiStatut").Copie<TypeStatut>();
      statut.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
      statut.Statut = TypeStatutProfesseur::STP_Definitif;
      statut.Libelle = "Titulaire essai";
      // A fatal failure in SetUp keeps googletest from running the test body, so a base that
      // cannot be prepared shows up here and not as a puzzling failure later.
      ASSERT_NE(B()->FStatut->CreerCS(statut), 0u);
    }
    if (B()->FAutorisationProfesseur->NumeroProfil1() == 0) {
      TypeAutorisationProfesseur profil = F.Nouveau("TXiAutorisationProfesseur").Copie<TypeAutorisationProfesseur>();
      profil.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
      profil.Libelle = "Profil essai";
      ASSERT_NE(B()->FAutorisationProfesseur->CreerCS(profil), 0u);
    }
    // When the number of the empty subject leads to no live record, the subject already held by
    // the empty teacher takes that role, so a new teacher's reference to it is valid.
    if (!B()->FMatiere->Existe(B()->FMatiere->NumeroArticleVide()))
      B()->FMatiere->SetNumeroArticleVide(B()->FProfesseur->Get(Reserves.Vide).NumeroMatierePref);
    // Two of the doubles write to the tables; they get the base here, once S exists and before any
    // call can reach them.
    Historique.Base = B();
    Classes.Base = B();
    // From here on the proxies of the timetable services are replaced one by one. The login and
    // contact-details services are not in the list below, so calls to them do real work on the
    // tables.
    TListeProxiesServicesInvocables* l = S.Liste.get();
    Disponibilites.Enregistrer(l);
    Niveaux.Enregistrer(l);
    Historique.Enregistrer(l);
    Classes.Enregistrer(l);
    Previsionnel.Enregistrer(l);
    Cours.Enregistrer(l);
    RelationsCours.Enregistrer(l);
    Violations.Enregistrer(l);
    Poles.Enregistrer(l);
    Absences.Enregistrer(l);
    IndispoConseil.Enregistrer(l);
    Familles.Enregistrer(l);
    ProfAHE.Enregistrer(l);
    ProfMatiere.Enregistrer(l);
    ProfsIncompatibles.Enregistrer(l);
    Remplacants.Enregistrer(l);
    DispoRencontre.Enregistrer(l);
    Rencontres.Enregistrer(l);
    SessionsRencontre.Enregistrer(l);
    Lettres.Enregistrer(l);
    SMS.Enregistrer(l);
    ProfGEP.Enregistrer(l);
    ProfPoles.Enregistrer(l);
    ModifRessource.Enregistrer(l);
    Publications.Enregistrer(l);
    PrioritesSalles.Enregistrer(l);
    PrefsOptim.Enregistrer(l);
    AbsencesProf.Enregistrer(l);
  }

  // Goes through the service, so it also fills the journal: a test that checks later calls has to
  // clear J.Appels after it. The number is 0 if the service leaves its output untouched.
  uint32_t Creer(const std::string& ANom, const std::string& APrenom) {
    uint32_t n = 0;
    P()->Creer(ANom, APrenom, n);
    return n;
  }
  // Written straight into the table, so no call is noted. The trailing underscore is there because
  // the name Historique is that of the double.
  uint32_t Historique_(const std::string& ANom, const std::string& APrenom) {
    TypeProfesseurHistorique h = F.Nouveau("TXiProfesseurHistorique").Copie<TypeProfesseurHistorique>();
    h.Nom = ANom;
    h.Prenom = APrenom;
    return B()->FProfesseurHistorique->CreerCS(h);
  }
  // Gives the teacher a record that refers to it: a deletion must hand this class over, and as
  // long as it stays on the teacher the teacher cannot be destroyed.
  uint32_t ClasseDe(uint32_t AProfesseur) {
    TypeClasse classe = F.Nouveau("TXiClasse", true).Copie<TypeClasse>();
    classe.NumeroProfPrincipal = AProfesseur;
    return B()->FClasse->CreerCS(classe);
  }
  // The numbers of the records a teacher owns.
  std::vector<uint32_t> Possedes(uint32_t ANumero) {
    const TypeProfesseur p = B()->FProfesseur->Get(ANumero);
    // The order matters to the tests: index 0 is the constraints record, indexes 1 to 3 are
    // logins, and the two are looked up in different tables.
    return {p.NumeroContraintes, p.NumeroAuthentifiant, p.NumeroAuthentifiantENT, p.NumeroAuthentifiantVestrel};
  }

  // The doubles outlive the list that holds their proxies.
  TJournal J;
  // The text is both the start of each noted call and the name that Refuse is compared with, so it
  // has to be spelt as in EtapesAttendues and in the refusal cases.
  TDisponibiliteEspion Disponibilites{J, "Disponibilite"};
  TNiveauxEspion Niveaux{J, "ProfNiveau"};
  THistoriqueEspion Historique{J, "Historique"};
  TClassesEspion Classes{J, "Classe"};
  TPrevisionnelEspion Previsionnel{J, "Previsionnel"};
  TCoursEspion Cours{J, "Cours"};
  TRelationsCoursEspion RelationsCours{J, "RelationsCours"};
  TViolationsEspion Violations{J, "Violation"};
  TPolesEspion Poles{J, "Pole"};
  // From here on the services that a deletion asks only to delete an array need no class of their
  // own: the general double does for them.
  TSuppressionEspion<IServiceAbsenceRessource> Absences{J, "Absence"};
  TSuppressionEspion<IServiceIndisponibiliteParticipantConseil> IndispoConseil{J, "IndispoConseil"};
  TSuppressionEspion<IServiceRelationFamille> Familles{J, "Famille"};
  TSuppressionEspion<IServiceRelationProfAHE> ProfAHE{J, "ProfAHE"};
  TSuppressionEspion<IServiceRelationProfMatiere> ProfMatiere{J, "ProfMatiere"};
  TSuppressionEspion<IServiceRelationProfsIncompatibles> ProfsIncompatibles{J, "ProfsIncompatibles"};
  TSuppressionEspion<IServiceRelationRemplacantMatiere> Remplacants{J, "RemplacantMatiere"};
  TSuppressionEspion<IServiceDisponibiliteRencontre> DispoRencontre{J, "DispoRencontre"};
  TSuppressionEspion<IServiceRencontre> Rencontres{J, "Rencontre"};
  TSuppressionEspion<IServiceRelationSessionRencontreProfSalle> SessionsRencontre{J, "SessionRencontre"};
  // These two need the parent interface as well, because the shared base's interface for messages
  // extends another one that also has SupprimerTableau.
  TMessagesEspion<IServiceLettreEnvoyeeDRV, IServiceLettreEnvoyee> Lettres{J, "LettreEnvoyee"};
  TMessagesEspion<IServiceSMSEnvoyeDRV, IServiceSMSEnvoye> SMS{J, "SMSEnvoye"};
  TSuppressionEspion<IServiceRelationProfesseurProfesseurGEP> ProfGEP{J, "ProfGEP"};
  TSuppressionEspion<IServiceRelationProfPoleDisciplinaire> ProfPoles{J, "ProfPole"};
  TSuppressionEspion<IServiceModificationRessource> ModifRessource{J, "ModifRessource"};
  TSuppressionEspion<IServicePublication> Publications{J, "Publication"};
  TSuppressionEspion<IServicePrioriteRessourceGroupeDeSalles> PrioritesSalles{J, "PrioriteSalles"};
  TSuppressionEspion<IServicePrefsOptim> PrefsOptim{J, "PrefsOptim"};
  TSuppressionEspion<IServiceRelationAbsenceProf> AbsencesProf{J, "AbsenceProf"};
  TServicesPartagesEssai S;
  // Dereferences S.B while being built, so it has to be declared after S.
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};
  // Filled by SetUp; the tests use Vide as the replacement in deletions and as the source of the
  // copied availabilities.
  TProfesseursReserves Reserves;
};

// --- the declaration -------------------------------------------------------------------------------------

// Each method: its name, its parameters in order ("&" in and out, ">" out only), whether it has a result.
struct TMethodeAttendue {
  const char* Nom;
  // The names are separated by single blanks in their order of declaration, without the result,
  // which has a field of its own.
  const char* Parametres;
  bool Resultat;
};

TEST(ServiceProfesseurDeclaration, TheInterfaceHoldsTheListOfItsMethodsInSlotOrder) {
  const std::vector<TMethodeAttendue> attendues = {
      {"CreerAvecInfosCompletAvecAuthEtContraintesDef",
       "ANom APrenom AAbreviationNom AInfos ANombreDoccurences ANumeroCivilite ANumeroDiscipline ANumeroIndividu "
       "ANumeroStatut AQuotiteAnnuelle AQuotiteService AQuotiteServiceRendu AMaxHeuresServices AOccupationPonderee "
       "AAHE ADecharge ADureeRestante AEstExtrait ARemplacantPotentiel ANombreHeuresP1 ADemiJourneesAbsence "
       "ADateNaissance ALieuNaissance ADiplome ANumeroEtablissementVS ACommentaire ANumeroInsee ADateEntreeEchelon "
       "ANoteInspection ANumeroInspecteur ANumeroMatierePref ANumeroAutorisation ANumeroCoordonnees ANomJeuneFille "
       "ANumeroGrade AEchelonGrad ANumeroModaliteAffectation ANumeroModaliteService ANumeroFonctionProf "
       "ANumeroNatureSupport ANumeroDisciplineRecrut ASupport ADateGrade ADateAffectation ADateInspection "
       "ANumeroGeneration ANUMEN AParametresInternet AConsultationCDTAutorisee ACodeProfesseur "
       "ADateDerniereTentativeAuthentification ATentativeConnexionCompteAvecEchec ADestinataireInfosGenerales "
       "ADestinataireInfosParent ANumeroCree>",
       false},
      {"Creer", "ANom APrenom ANumeroCree>", false},
      {"Supprimer", "ANumeroProfesseur", false},
      {"SupprimerTableau", "ATableauProfesseurs AOption", true},
      {"SupprimerTous", "AOption", true},
      {"ModifierSurModele", "ANumeroProfesseur AProfesseur& ATenterDeRestaurer", false},
      {"ModifierSurModeleAvecCoordonneesEtAuthentifiant",
       "ANumeroProfesseur AProfesseur& ACoordonnees& AAuthentifiant& AActualiserDateAuthentifiant", false},
      {"ModifierSurModeleAvecAuthentifiant",
       "ANumeroProfesseur AProfesseur& AAuthentifiant& AActualiserDateAuthentifiant", false},
      {"ModifierNom", "ANumeroProfesseur ANom", false},
      {"ModifierPrenom", "ANumeroProfesseur APrenom", false},
      {"ModifierAbreviationNom", "ANumeroProfesseur AAbreviationNom", false},
      {"ModifierAbreviationNomTableau", "ATableauProfesseurs AAbreviationNom AOption", true},
      {"ModifierInfos", "ANumeroProfesseur AInfos", false},
      {"ModifierInfosTableau", "ATableauProfesseurs AInfos AOption", true},
      {"ModifierNumeroCoordonnees", "ANumeroProfesseur ANumeroCoordonnees AAvecSuppression", false},
      {"ModifierCoordonnees", "ANumeroProfesseur ACoordonnees&", false},
      {"ModifierAdresse1", "ANumeroProfesseur AAdresse", false},
      {"ModifierAdresse2", "ANumeroProfesseur AAdresse", false},
      {"ModifierAdresse3", "ANumeroProfesseur AAdresse", false},
      {"ModifierAdresse4", "ANumeroProfesseur AAdresse", false},
      {"ModifierCodePostal", "ANumeroProfesseur ACodePostal", false},
      {"ModifierVille", "ANumeroProfesseur ANumeroVille", false},
      {"ModifierVilleTableau", "ATableauProfesseur ANumeroVille AOption", true},
      {"ModifierPays", "ANumeroProfesseur ANumeroPays", false},
      {"ModifierPaysTableau", "ATableauProfesseurs ANumeroPays AOption", true},
      {"ModifierTelephoneFixe", "ANumeroProfesseur ATelephoneFixe", false},
      {"ModifierTelephonePortable", "ANumeroProfesseur ATelephonePortable", false},
      {"ModifierIndicatif", "ANumeroProfesseur AAIndicatif", false},
      {"ModifierEmail", "ANumeroProfesseur AEmail ACorrDefautEmailAutorise", false},
      {"ModifierEmailTableau", "ATableauProfesseurs AEmail AOption ACorrDefautEmailAutorise", true},
      {"ModifierAccepteSMS", "ANumeroProfesseur AAccepteSMS", false},
      {"ModifierAccepteSMSTableau", "ATableauProfesseurs AAccepteSMS AOption", true},
      {"ModifierAccepteEMail", "ANumeroProfesseur AAccepteEMail", false},
      {"ModifierAccepteEMailTableau", "ATableauProfesseurs AAccepte AOption", true},
      {"ModifierAccepteCourrier", "ANumeroProfesseur AAccepteCourrier", false},
      {"ModifierAccepteCourrierTableau", "ATableauProfesseurs AAccepte AOption", true},
      {"ModifierDestinataireInfosGenerales", "ANumeroProfesseur ADestinataireInfosGenerales", false},
      {"ModifierDestinataireInfosParent", "ANumeroProfesseur ADestinataireInfosParent", false},
      {"ModifierCivilite", "ANumeroProfesseur ANumeroCivilite", false},
      {"ModifierCiviliteTableau", "ATableauProfesseurs ANumeroCivilite AOption", true},
      {"ModifierDiscipline", "ANumeroProfesseur ANumeroDiscipline", false},
      {"ModifierDisciplineTableau", "ATableauProfesseurs ANumeroDiscipline AOption", true},
      {"ModifierTravailEnDemiJournee", "ANumeroProfesseur ATravailEnDemiJournee", false},
      {"ModifierTravailEnDemiJourneeTableau", "ATableauProfesseurs ATravailEnDemiJournee AOption", true},
      {"ModifierQuotiteAnnuelle", "ANumeroProfesseur AQuotiteAnnuelle", false},
      {"ModifierQuotiteAnnuelleTableau", "ATableauProfesseurs AQuotiteAnnuelle AOption", true},
      {"ModifierQuotiteService", "ANumeroProfesseur AQuotiteService", false},
      {"ModifierQuotiteServiceTableau", "ATableauProfesseurs AQuotiteService AOption", true},
      {"ModifierQuotiteServiceRendu", "ANumeroProfesseur AQuotiteServiceRendu", false},
      {"ModifierMaxHeuresParJour", "ANumeroProfesseur AMaxHeuresParJour", false},
      {"ModifierMaxHeuresParJourTableau", "ATableauProfesseurs AMaxHeuresParJour AOption", true},
      {"ModifierMaxHeuresMatin", "ANumeroProfesseur AMaxHeuresMatin", false},
      {"ModifierMaxHeuresMatinTableau", "ATableauProfesseurs AMaxHeuresMatin AOption", true},
      {"ModifierMaxHeuresApresMidi", "ANumeroProfesseur AMaxHeuresApresMidi", false},
      {"ModifierMaxHeuresApresMidiTableau", "ATableauProfesseurs AMaxHeuresApresMidi AOption", true},
      {"ModifierMaxHeuresServices", "ANumeroProfesseur AMaxHeuresServices", false},
      {"ModifierMaxHeuresServicesTableau", "ATableauProfesseurs AMaxHeuresServices AOption", true},
      {"ModifierMaxMatinsTravailles", "ANumeroProfesseur AMaxMatinsTravailles", false},
      {"ModifierMaxMatinsTravaillesTableau", "ATableauProfesseurs AMaxMatinsTravailles AOption", true},
      {"ModifierMaxApresMidisTravailles", "ANumeroProfesseur AMaxApresMidisTravailles", false},
      {"ModifierMaxApresMidisTravaillesTableau", "ATableauProfesseurs AMaxApresMidisTravailles AOption", true},
      {"ModifierJoursLibresGarantis", "ANumeroProfesseur AJoursLibresGarantis", false},
      {"ModifierJoursLibresGarantisTableau", "ATableauProfesseurs AJoursLibresGarantis AOption", true},
      {"ModifierDemiJoursLibresGarantis", "ANumeroProfesseur ADemiJoursLibresGarantis", false},
      {"ModifierDemiJoursLibresGarantisTableau", "ATableauProfesseurs ADemiJoursLibresGarantis AOption", true},
      {"ModifierStatut", "ANumeroProfesseur ANumeroStatut", false},
      {"ModifierStatutTableau", "ATableauProfesseurs ANumeroStatut AOption", true},
      {"ModifierRemplacantPotentiel", "ANumeroProfesseur ARemplacantPotentiel", false},
      {"ModifierRemplacantPotentielTableau", "ATableauProfesseurs ARemplacantPotentiel AOption", true},
      {"ModifierNombreHeuresP1", "ANumeroProfesseur ANombreHeuresP1", false},
      {"ModifierDateNaissance", "ANumeroProfesseur ADateNaissance", false},
      {"ModifierLieuNaissance", "ANumeroProfesseur ALieuNaissance", false},
      {"ModifierLieuNaissanceTableau", "ATableauProfesseur ALieuNaissance AOption", true},
      {"ModifierDiplome", "ANumeroProfesseur ADiplome", false},
      {"ModifierDiplomeTableau", "ATableauProfesseur ADiplome AOption", true},
      {"ModifierEtablissementVS", "ANumeroProfesseur ANumeroEtablissementVS", false},
      {"ModifierEtablissementVSTableau", "ATableauProfesseurs ANumeroEtablissementVS AOption", true},
      {"ModifierCommentaire", "ANumeroProfesseur ACommentaire", false},
      {"ModifierDateEntreeEchelon", "ANumeroProfesseur ADateEntreeEchelon", false},
      {"ModifierDateEntreeEchelonTableau", "ATableauProfesseur ADateEntreeEchelon AOption", true},
      {"ModifierNoteInspection", "ANumeroProfesseur ANoteInspection", false},
      {"ModifierInspecteur", "ANumeroProfesseur ANumeroInspecteur", false},
      {"ModifierNumeroInsee", "ANumeroProfesseur AInsee", false},
      {"ModifierNUMEN", "ANumeroProfesseur ANUMEN", false},
      {"ModifierMatierePref", "ANumeroProfesseur ANumeroMatiere", false},
      {"ModifierMatierePrefTableau", "ATableauProfesseurs ANumeroMatiere AOption", true},
      {"ModifierJoursEcourtesMatin", "ANumeroProfesseur AJoursEcourtesMatin", false},
      {"ModifierJoursEcourtesMatinTableau", "ATableauProfesseurs AJoursEcourtesMatin AOption", true},
      {"ModifierHeuresEcourteesMatin", "ANumeroProfesseur AHeuresEcourteesMatin", false},
      {"ModifierHeuresEcourteesMatinTableau", "ATableauProfesseurs AHeuresEcourteesMatin AOption", true},
      {"ModifierJoursEcourtesApresMidi", "ANumeroProfesseur AJoursEcourtesApresMidi", false},
      {"ModifierJoursEcourtesApresMidiTableau", "ATableauProfesseurs AJoursEcourtesApresMidi AOption", true},
      {"ModifierHeuresEcourteesApresMidi", "ANumeroProfesseur AHeuresEcourteesApresMidi", false},
      {"ModifierHeuresEcourteesApresMidiTableau", "ATableauProfesseurs AHeuresEcourteesApresMidi AOption", true},
      {"ReInitialiserContraintesTableau", "ATableauProfesseurs AOption", true},
      {"ModifierJoursConcernesDemiPension", "ANumeroProfesseur AJoursConcernesDemiPension", false},
      {"ModifierJoursConcernesDemiPensionTableau", "ATableauProfesseurs AJoursConcernesDemiPension AOption", true},
      {"AjouterOuRetirerJoursDansJoursConcernesDemiPension", "ANumeroProfesseur AJours AAjout", false},
      {"AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau", "ATableauProfesseurs AJours AAjout AOption", true},
      {"AffecterContraintesInitiales", "ANumeroProfesseur", false},
      {"ModifierAutorisation", "ANumeroProfesseur ANumeroAutorisation", false},
      {"ModifierAutorisationTableau", "ATableauProfesseurs ANumeroAutorisationProfesseur AOption", true},
      {"ModifierNumeroGeneration", "ANumeroProfesseur ANumeroGeneration", false},
      {"ModifierLoginInternet", "ANumeroProfesseur ALogin", false},
      {"ModifierLoginInternetSelonMode", "ANumeroProfesseur AModeLogin", false},
      {"ModifierLoginInternetSelonModeTableau", "ATableauProfesseurs AModeLogin AOption", true},
      {"ModifierMotDePasseInternet", "ANumeroProfesseur AMotDePasseInternet AMasquerLeMot", false},
      {"ModifierMotDePasseInternetTableau", "ATableauProfesseurs AMotDePasseInternet AMasquerLeMot AOption", true},
      {"ModifierAleatoirementMotDePasseInternet", "ANumeroProfesseur AMasquerLeMot ATailleMotDePasse", false},
      {"ModifierAleatoirementMotDePasseInternetTableau", "ATableauProfesseurs AMasquerLeMot ATailleMotDePasse AOption",
       true},
      {"ModifierAuthentifiant", "ANumeroProfesseur AAuthentifiant& AActualiserDate", false},
      {"ModifierMotDePasseVestrel", "ANumeroProfesseur AMotDePasse AMasquerLeMot", false},
      {"InitialiserMotDePasseVestrelTableau", "ATableauProfesseurs", true},
      {"ModifierMotDePasseVestrelTableau", "ATableauProfesseurs AMotDePasse AOption", true},
      {"AffecterMotDePasseVestrelAleatoireTableau", "ATableauProfesseurs ATailleMotDePasse AOption", true},
      {"ModifierLoginENT", "ANumeroProfesseur ALogin", false},
      {"ModifierLoginENTSelonMode", "ANumeroProfesseur AModeLogin", false},
      {"ModifierLoginENTSelonModeTableau", "ATableauProfesseurs AModeLogin AOption", true},
      {"ModifierLoginCAS", "ANumeroProfesseur ALoginCAS", false},
      {"AffecterAuthentifiantInitialDeGenre", "ANumeroProfesseur AGenreAuthentifiant", false},
      {"ModifierNomJeuneFille", "ANumeroProfesseur ANomJeuneFille", false},
      {"ModifierGrade", "ANumeroProfesseur ANumeroGrade", false},
      {"ModifierGradeTableau", "ATableauProfesseurs ANumeroGrade AOption", true},
      {"ModifierEchelonGrade", "ANumeroProfesseur AEchelonGrade", false},
      {"ModifierEchelonGradeTableau", "ATableauProfesseurs AEchelonGrade AOption", true},
      {"ModifierModaliteAffectation", "ANumeroProfesseur ANumeroModaliteAffectation", false},
      {"ModifierModaliteAffectationTableau", "ATableauProfesseurs ANumeroModaliteAffectation AOption", true},
      {"ModifierModaliteService", "ANumeroProfesseur ANumeroModaliteService", false},
      {"ModifierModaliteServiceTableau", "ATableauProfesseurs ANumeroModaliteService AOption", true},
      {"ModifierFonctionProf", "ANumeroProfesseur ANumeroFonctionProf", false},
      {"ModifierFonctionProfTableau", "ATableauProfesseurs ANumeroFonctionProf AOption", true},
      {"ModifierNatureSupport", "ANumeroProfesseur ANumeroNatureSupport", false},
      {"ModifierNatureSupportTableau", "ATableauProfesseurs ANumeroNatureSupport AOption", true},
      {"ModifierDisciplineRecrut", "ANumeroProfesseur ANumeroDisciplineRecrut", false},
      {"ModifierDisciplineRecrutTableau", "ATableauProfesseurs ANumeroDisciplineRecrut AOption", true},
      {"ModifierSupport", "ANumeroProfesseur ASupport", false},
      {"ModifierSupportTableau", "ATableauProfesseurs ASupport AOption", true},
      {"ModifierDateGrade", "ANumeroProfesseur ADateGrade", false},
      {"ModifierDateGradeTableau", "ATableauProfesseurs ADateGrade AOption", true},
      {"ModifierDateAffectation", "ANumeroProfesseur ADateAffectation", false},
      {"ModifierDateAffectationTableau", "ATableauProfesseurs ADateAffectation AOption", true},
      {"ModifierDateInspection", "ANumeroProfesseur ADateInspection", false},
      {"ModifierDateInspectionTableau", "ATableauProfesseurs ADateInspection AOption", true},
      {"RemplirTableauSansPhoto", "ATableauProfesseurs>", true},
      {"ModifierParametresInternet", "ANumeroProfesseur AParametresInternet", false},
      {"ModifierAutorisationConsultationCDT", "ANumeroProfesseur AAutoriser", false},
      {"ModifierDateDerniereModificationMotDePasseInternetProfesseur",
       "ANumeroProfesseur ADateDerniereModificationMotDePasse", false},
      {"ModifierDateDerniereConnexionInternet", "ANumeroProfesseur ADate", false},
      {"ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur", "ANumeroProfesseur ADateDerniereTentative",
       false}};
  const TInterfaceDeclaree& d = InterfaceDeclaree<IServiceProfesseur>();
  // The identifier is written out in full, so a change of it in the declaration is noticed here.
  EXPECT_EQ(IServiceProfesseur::IID, Guid("{EC6B8085-A288-4704-8259-1B63EF9B8D09}"));
  // Fatal on purpose: the loop below reads both lists with the same index.
  ASSERT_EQ(d.Methodes.size(), attendues.size());
  for (size_t k = 0; k < attendues.size(); ++k) {
    const TMethodeDeclaree& m = d.Methodes[k];
    // Positions are shown from 1, as in the table of record numbers of the next test, so a failure
    // can be found in either list.
    SCOPED_TRACE(std::to_string(k + 1) + " " + attendues[k].Nom);
    EXPECT_EQ(m.Nom, attendues[k].Nom);
    std::string parametres;
    // The comparison starts at PremierDeclare; parameters placed before it are not part of the
    // list above.
    for (size_t i = static_cast<size_t>(m.PremierDeclare); i < m.Parametres.size(); ++i) {
      // The result also sits among the parameters, at IndiceResultat. It is left out of the text
      // here and checked on its own below, where a negative index means that the method has no
      // result.
      if (static_cast<int32_t>(i) == m.IndiceResultat) continue;
      const TParametreDeclareDescription& p = m.Parametres[i];
      // Mode 7 adds "&" and mode 6 adds ">", any other adds nothing: ANumeroCree with mode 6
      // becomes "ANumeroCree>". A parameter turned from input to output therefore fails, even
      // under the same name.
      parametres += (parametres.empty() ? "" : " ") + p.Nom + (p.Modes == 7 ? "&" : p.Modes == 6 ? ">" : "");
    }
    EXPECT_EQ(parametres, attendues[k].Parametres);
    EXPECT_EQ(m.IndiceResultat >= 0, attendues[k].Resultat);
  }
}

// The member of the shared base whose table a parameter's serialiser carries ("" for none), and
// whether it carries whole records.
std::string TableDuParametre(TBaseXiDrv& ABase, TInfoParametreServiceInvocable* AParametre, bool& AArticle) {
  AArticle = false;
  // A parameter not found gives "?" and not the empty text, which would pass for a parameter that
  // rightly has no table.
  if (!AParametre) return "?";
  TXiClientServeur_* table = nullptr;
  // Two kinds of serialiser know a table, that of a record number and that of a whole record; any
  // other leaves the pointer null and gives the empty text.
  if (auto* n = ConversionDynamique<TSerialisateurNumeroArticle>(AParametre->Serialisateur()))
    table = n->XiClientServeur();
  if (auto* a = ConversionDynamique<TSerialisateurArticle>(AParametre->Serialisateur())) {
    table = a->XiClientServeur();
    AArticle = true;
  }
  if (!table) return "";
  // The table is recognised by comparing pointers with the members listed here, so a table newly
  // used by a parameter has to be added before it can be named.
  return NomDeTable({NV_TABLE_NOMMEE(ABase, FProfesseur), NV_TABLE_NOMMEE(ABase, FAuthentifiant),
                     NV_TABLE_NOMMEE(ABase, FCoordonnees), NV_TABLE_NOMMEE(ABase, FAutorisationProfesseur),
                     NV_TABLE_NOMMEE(ABase, FCivilite), NV_TABLE_NOMMEE(ABase, FDiscipline),
                     NV_TABLE_NOMMEE(ABase, FEtablissement), NV_TABLE_NOMMEE(ABase, FFonctionProf),
                     NV_TABLE_NOMMEE(ABase, FGrade), NV_TABLE_NOMMEE(ABase, FInspecteurPedagogique),
                     NV_TABLE_NOMMEE(ABase, FMatiere), NV_TABLE_NOMMEE(ABase, FModaliteAffectation),
                     NV_TABLE_NOMMEE(ABase, FModaliteService), NV_TABLE_NOMMEE(ABase, FNatureSupport),
                     NV_TABLE_NOMMEE(ABase, FStatut), NV_TABLE_NOMMEE(ABase, FVille), NV_TABLE_NOMMEE(ABase, FPays)},
                    table);
}

TEST_F(ServiceProfesseur, EachRecordNumberTravelsWithItsTableAndNoOtherNumberIsDeclared) {
  // The numbers of other tables, by method position; whole records are marked "*".
  const std::map<std::pair<int, std::string>, std::string> autres = {
      {{1, "ANumeroAutorisation"}, "FAutorisationProfesseur"},
      {{1, "ANumeroCivilite"}, "FCivilite"},
      {{1, "ANumeroCoordonnees"}, "FCoordonnees"},
      {{1, "ANumeroDiscipline"}, "FDiscipline"},
      {{1, "ANumeroDisciplineRecrut"}, "FDiscipline"},
      {{1, "ANumeroEtablissementVS"}, "FEtablissement"},
      {{1, "ANumeroFonctionProf"}, "FFonctionProf"},
      {{1, "ANumeroGrade"}, "FGrade"},
      {{1, "ANumeroInspecteur"}, "FInspecteurPedagogique"},
      {{1, "ANumeroMatierePref"}, "FMatiere"},
      {{1, "ANumeroModaliteAffectation"}, "FModaliteAffectation"},
      {{1, "ANumeroModaliteService"}, "FModaliteService"},
      {{1, "ANumeroNatureSupport"}, "FNatureSupport"},
      {{1, "ANumeroStatut"}, "FStatut"},
      {{15, "ANumeroCoordonnees"}, "FCoordonnees"},
      {{22, "ANumeroVille"}, "FVille"},
      {{23, "ANumeroVille"}, "FVille"},
      {{24, "ANumeroPays"}, "FPays"},
      {{25, "ANumeroPays"}, "FPays"},
      {{39, "ANumeroCivilite"}, "FCivilite"},
      {{40, "ANumeroCivilite"}, "FCivilite"},
      {{41, "ANumeroDiscipline"}, "FDiscipline"},
      {{42, "ANumeroDiscipline"}, "FDiscipline"},
      {{66, "ANumeroStatut"}, "FStatut"},
      {{67, "ANumeroStatut"}, "FStatut"},
      {{76, "ANumeroEtablissementVS"}, "FEtablissement"},
      {{77, "ANumeroEtablissementVS"}, "FEtablissement"},
      {{82, "ANumeroInspecteur"}, "FInspecteurPedagogique"},
      {{85, "ANumeroMatiere"}, "FMatiere"},
      {{86, "ANumeroMatiere"}, "FMatiere"},
      {{101, "ANumeroAutorisation"}, "FAutorisationProfesseur"},
      {{102, "ANumeroAutorisationProfesseur"}, "FAutorisationProfesseur"},
      {{122, "ANumeroGrade"}, "FGrade"},
      {{123, "ANumeroGrade"}, "FGrade"},
      {{126, "ANumeroModaliteAffectation"}, "FModaliteAffectation"},
      {{127, "ANumeroModaliteAffectation"}, "FModaliteAffectation"},
      {{128, "ANumeroModaliteService"}, "FModaliteService"},
      {{129, "ANumeroModaliteService"}, "FModaliteService"},
      {{130, "ANumeroFonctionProf"}, "FFonctionProf"},
      {{131, "ANumeroFonctionProf"}, "FFonctionProf"},
      {{132, "ANumeroNatureSupport"}, "FNatureSupport"},
      {{133, "ANumeroNatureSupport"}, "FNatureSupport"},
      {{134, "ANumeroDisciplineRecrut"}, "FDiscipline"},
      {{6, "AProfesseur"}, "*FProfesseur"},
      {{7, "AProfesseur"}, "*FProfesseur"},
      {{8, "AProfesseur"}, "*FProfesseur"},
      {{7, "ACoordonnees"}, "*FCoordonnees"},
      {{16, "ACoordonnees"}, "*FCoordonnees"},
      {{7, "AAuthentifiant"}, "*FAuthentifiant"},
      {{8, "AAuthentifiant"}, "*FAuthentifiant"},
      {{111, "AAuthentifiant"}, "*FAuthentifiant"}};
  auto* proxy = ConversionDynamique<TProxyGeneriqueServiceInvocable>(S.Liste->GetProxy(IServiceProfesseur::IID).get());
  // Fatal, because the pointer is null if the list holds another kind of proxy, and it is used on
  // every turn of the loop.
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->GetVisibilite(), 10u);
  const TInterfaceDeclaree& d = InterfaceDeclaree<IServiceProfesseur>();
  for (size_t k = 0; k < d.Methodes.size(); ++k) {
    // Counted from 1 like the keys of the map: k = 14 gives position 15,
    // ModifierNumeroCoordonnees.
    const int position = static_cast<int>(k) + 1;
    const TMethodeDeclaree& m = d.Methodes[k];
    const std::string& nom = m.Nom;
    // Tells the methods on several teachers by their name; SupprimerTous is added by hand as it
    // lacks the ending.
    const bool tableau = nom.ends_with("Tableau") || nom == "SupprimerTous";
    for (size_t i = static_cast<size_t>(m.PremierDeclare); i < m.Parametres.size(); ++i) {
      if (static_cast<int32_t>(i) == m.IndiceResultat) continue;
      const std::string parametre = m.Parametres[i].Nom;
      SCOPED_TRACE(std::to_string(position) + " " + nom + "." + parametre);
      // Stays empty unless a rule below fills it, and the empty text is then required.
      // ANumeroIndividu of method 1 has no entry in the map, so it must travel without a table in
      // spite of its name; this also catches a table declared where none is expected.
      std::string attendue;
      // ANumeroProfesseur means a teacher in every method, so it is not repeated in the map.
      // ANumeroCree counts as one in the two creations, at positions 1 and 2.
      if (parametre == "ANumeroProfesseur" || (parametre == "ANumeroCree" && position <= 2))
        attendue = "FProfesseur";
      else if (auto a = autres.find({position, parametre}); a != autres.end())
        attendue = a->second;
      // The test on the start of the name accepts both spellings in use, ATableauProfesseur and
      // ATableauProfesseurs.
      const bool parTableau = tableau && parametre.starts_with("ATableauProfesseur");
      bool article = false;
      TListeInfoParametresServiceInvocable* parametres = proxy->ChercherMethode(nom)->Parametres();
      const std::string table = TableDuParametre(*B(), parametres->ChercherParNom(parametre), article);
      // The star is added for a whole record, so a method that sent a number in place of the
      // record, or the reverse, fails even with the right table.
      EXPECT_EQ((article ? "*" : "") + table, attendue);
      if (parTableau) {
        // The array itself carries no table. It is the description of its elements, found under
        // the name with ".Elements" added, that has to lead to the teachers.
        EXPECT_EQ(TableDuParametre(*B(), parametres->ChercherParNom(parametre + ".Elements"), article), "FProfesseur");
      }
    }
  }
}

TEST_F(ServiceProfesseur, ItsRowDeclaresTheRightsSubjectOfEachGroupOfMethods) {
  using Q = TypeDroitQuoi;
  const TDroitsServiceDeclares* droits = nullptr;
  // Looks for the row of this service by its identifier; the pointer stays null if no row was
  // declared.
  for (const TDroitsServiceDeclares* d : TDroitsServices::Declarations())
    if (d->Guid == IServiceProfesseur::IID) droits = d;
  ASSERT_NE(droits, nullptr);
  // The subject of the service as a whole; the list below checks that methods about identity,
  // constraints, logins, passwords or profiles ask for a narrower one.
  EXPECT_EQ(droits->Sujet, Q::DQ_Professeur);
  // One or more methods stand for each group. ModifierLoginCAS must give DQ_Login, for instance:
  // if it fell back to DQ_Professeur, the right to edit teachers would open their logins.
  const std::vector<std::pair<const char*, Q>> cas = {
      {"Creer", Q::DQ_Professeur},
      {"SupprimerTous", Q::DQ_Professeur},
      {"ModifierSurModeleAvecCoordonneesEtAuthentifiant", Q::DQ_Professeur},
      {"ModifierNom", Q::DQ_Professeurs_Identite},
      {"ModifierEmailTableau", Q::DQ_Professeurs_Identite},
      {"ModifierStatut", Q::DQ_Professeurs_InfoProfessionnel},
      {"ModifierDateInspectionTableau", Q::DQ_Professeurs_InfoProfessionnel},
      {"ModifierMatierePref", Q::DQ_Professeurs_Caracteristique},
      {"ModifierMaxHeuresParJour", Q::DQ_Professeurs_Contrainte},
      {"AjouterOuRetirerJoursDansJoursConcernesDemiPension", Q::DQ_Professeurs_Contrainte},
      {"ModifierLoginCAS", Q::DQ_Login},
      {"ModifierMotDePasseInternet", Q::DQ_MDP},
      {"AffecterMotDePasseVestrelAleatoireTableau", Q::DQ_MDP},
      {"ModifierAutorisationTableau", Q::DQ_AffectionProfilProfesseur}};
  // The lookup is made by method name, so a renamed method has to be renamed in the service's row
  // too.
  for (const auto& [methode, sujet] : cas) EXPECT_EQ(TDroitsServices::SujetDe(*droits, methode), sujet) << methode;
}

// A teacher may be granted a right on its own records only: the teacher number of the call decides.
TEST_F(ServiceProfesseur, ARightOnItsOwnRecordsLetsATeacherChangeItsRecordAndNoOther) {
  using D = TypeDroitDe;
  using Q = TypeDroitQuoi;
  TDroitsAppelEnregistres r;
  // The connected teacher is number 7. It may change the identity on its own record, and it holds
  // the right to create teachers without any limit to a record.
  r.Droits.ProfesseurConnecte = 7;
  r.Droits.AccordesSurSesFiches = {{D::DE_Modifier, Q::DQ_Professeurs_Identite}};
  r.Droits.Accordes = {{D::DE_Creer, Q::DQ_Professeur}};
  struct Cas {
    const char* methode;
    const char* parametre;
    uint32_t numero;
    bool admis;
    const char* question;
  };
  // Two of the six calls are admitted. Number 8 is refused as another teacher, and the password,
  // the deletion and the profile are refused even for number 7, because the right on its own
  // record covers the identity subject alone. A creation has no existing teacher to ask about, so
  // its question ends without "prof" and a number.
  for (const Cas& c :
       {Cas{"ModifierNom", "ANumeroProfesseur", 7, true, "DE_Modifier DQ_Professeurs_Identite prof 7"},
        Cas{"ModifierNom", "ANumeroProfesseur", 8, false, "DE_Modifier DQ_Professeurs_Identite prof 8"},
        Cas{"ModifierMotDePasseInternet", "ANumeroProfesseur", 7, false, "DE_Modifier DQ_MDP prof 7"},
        Cas{"Supprimer", "ANumeroProfesseur", 7, false, "DE_Supprimer DQ_Professeur prof 7"},
        Cas{"ModifierAutorisation", "ANumeroProfesseur", 7, false, "DE_Modifier DQ_AffectionProfilProfesseur prof 7"},
        Cas{"Creer", "ANumeroCree", 0, true, "DE_Creer DQ_Professeur"}}) {
    SCOPED_TRACE(std::string(c.methode) + " " + std::to_string(c.numero));
    // The questions are cleared at each turn, so that exactly one is expected per call. The
    // journal is left to grow, as its total is checked after the loop.
    r.Droits.Questions.clear();
    const auto lire = [&](const std::string& AParametre, uint32_t& ANumero) {
      // Answers for the one parameter of the case; false tells the check that the call has no
      // argument of the name it asked for.
      if (AParametre != c.parametre) return false;
      ANumero = c.numero;
      return true;
    };
    if (c.admis)
      EXPECT_NO_THROW(TDroitsServices::VerifierAppel(IServiceProfesseur::IID, c.methode, lire));
    else
      EXPECT_THROW(TDroitsServices::VerifierAppel(IServiceProfesseur::IID, c.methode, lire), EResultatAnnulation);
    EXPECT_EQ(r.Droits.Questions, (std::vector<std::string>{c.question}));
  }
  // One entry for each of the four refused cases; the two admitted ones add none.
  EXPECT_EQ(r.Droits.Journal.size(), 4u);
}

// --- creation ------------------------------------------------------------------------------------------

TEST_F(ServiceProfesseur, BothCreationsGiveOneConstraintsRecordAndThreeLoginsButOnlyCreerTouchesTheProduct) {
  struct Cas {
    const char* nom;
    // Hides the difference between the two creations: each takes the service and a name, and gives
    // back the new teacher's number.
    std::function<uint32_t(IServiceProfesseur&, const std::string&)> creer;
    bool produit;  // availabilities copied, default levels, historic namesake removed
  };
  const std::vector<Cas> cas = {{"Creer",
                                 [](IServiceProfesseur& s, const std::string& ANom) {
                                   uint32_t n = 0;
                                   s.Creer(ANom, "Elise", n);
                                   return n;
                                 },
                                 true},
                                {"CreerAvecInfosCompletAvecAuthEtContraintesDef",
                                 [this](IServiceProfesseur& s, const std::string& ANom) {
                                   TypeProfesseur p{};
                                   // Has to come before the names are set, since it prepares the
                                   // whole record.
                                   B()->FProfesseur->InitialiserArticle(p);
                                   p.Nom = ANom;
                                   p.Prenom = "Elise";
                                   return CreerProfesseurViaService(s, p);
                                 },
                                 false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The journal is shared by both cases, so the calls of the first must not be counted in the
    // second.
    J.Appels.clear();
    // Each case has a name of its own, so the teacher and the historic record of one cannot be
    // taken for those of the other.
    const std::string nom = c.produit ? "DUPONT" : "DURAND";
    // The historic first name has an accent and the teacher's, "Elise", has none: the two still
    // have to match for Creer to remove the historic record.
    const uint32_t historique = Historique_(nom, "Élise");
    ASSERT_NE(historique, 0u);
    // Both counts are taken just before the creation, so the differences below come from this one
    // call.
    const size_t contraintes = B()->FContraintesProfesseur->NombreArticles();
    const size_t logins = B()->FAuthentifiant->NombreArticles();
    const uint32_t n = c.creer(*P(), nom);
    ASSERT_TRUE(B()->FProfesseur->Existe(n));
    const TypeProfesseur p = B()->FProfesseur->Get(n);
    EXPECT_EQ(std::string(p.Nom), nom);
    EXPECT_TRUE(B()->FContraintesProfesseur->Existe(p.NumeroContraintes));
    EXPECT_EQ(B()->FContraintesProfesseur->NombreArticles(), contraintes + 1);
    EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins + 3);
    // Checks that each login went into the field of its own genre; three logins in the wrong
    // fields would still pass the count above.
    const std::vector<std::pair<uint32_t, G>> genres = {{p.NumeroAuthentifiant, G::GAut_Dravon},
                                                        {p.NumeroAuthentifiantENT, G::GAut_ENT},
                                                        {p.NumeroAuthentifiantVestrel, G::GAut_Vestrel}};
    for (const auto& [login, genre] : genres) {
      ASSERT_TRUE(B()->FAuthentifiant->Existe(login));
      EXPECT_EQ(B()->FAuthentifiant->Get(login).GenreAuthentifiant, genre);
      EXPECT_EQ(B()->FAuthentifiant->Get(login).GenreConnexion, TypeGenreConnexion::GConnex_PersonnelProfs);
    }
    EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
    if (c.produit) {
      // The whole list is compared, so the order counts too: the availabilities of the empty
      // teacher copied to the new one, then its default levels, then the removal of the historic
      // namesake.
      EXPECT_EQ(J.Appels, (std::vector<std::string>{"Disponibilite.CopierArticle 0 " + std::to_string(Reserves.Vide) +
                                                        " " + std::to_string(n) + " 1",
                                                    "ProfNiveau.CreerDefautDuProfesseur " + std::to_string(n),
                                                    "Historique.Supprimer " + std::to_string(historique)}));
      EXPECT_FALSE(B()->FProfesseurHistorique->Existe(historique));
    } else {
      // The long creation leaves the product's side to its caller: no call at all, and the
      // historic namesake is still there.
      EXPECT_TRUE(J.Appels.empty());
      EXPECT_TRUE(B()->FProfesseurHistorique->Existe(historique));
      // Nothing removed it in this case, so the test does it, to leave the table as it found it.
      B()->FProfesseurHistorique->DetruireCS(historique);
    }
  }
}

TEST_F(ServiceProfesseur, WithoutADefinitiveStatusACreationIsRefusedAndLeavesNothing) {
  // Takes away the record that SetUp made sure of, so that the new teacher would refer to a status
  // that does not exist.
  B()->FStatut->DetruireCS(B()->FStatut->NumeroArticleStatutDefinitif());
  // Fatal, because with another definitive status in the base the creation would succeed and the
  // checks below would mean nothing.
  ASSERT_EQ(B()->FStatut->NumeroArticleStatutDefinitif(), 0u);
  const size_t professeurs = B()->FProfesseur->NombreArticles();
  const size_t contraintes = B()->FContraintesProfesseur->NombreArticles();
  const size_t logins = B()->FAuthentifiant->NombreArticles();
  uint32_t n = 0;
  EXPECT_THROW(P()->Creer("SANS", "Statut", n), EExceptionReferencementInvalide);
  // The output number stays at its starting value, so a caller cannot take it for a created
  // teacher.
  EXPECT_EQ(n, 0u);
  // The constraints record and the logins are counted as well as the teachers: a teacher refused
  // must not leave behind the records that would have been its own.
  EXPECT_EQ(B()->FProfesseur->NombreArticles(), professeurs);
  EXPECT_EQ(B()->FContraintesProfesseur->NombreArticles(), contraintes);
  EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins);
  // No timetable service was asked for anything, so there is nothing to undo on that side.
  EXPECT_TRUE(J.Appels.empty());
}

// --- deletion ------------------------------------------------------------------------------------------

TEST_F(ServiceProfesseur, ADeletionRunsItsStepsInOrderThenDestroysTheTeacherAndWhatItOwns) {
  const uint32_t n = Creer("MARTIN", "Paul");
  // A second teacher with records of its own, to show that the deletion takes away those of n and
  // no others.
  const uint32_t autre = Creer("DURAND", "Anne");
  const uint32_t classe = ClasseDe(n);
  // Read now, because the teacher's record, which holds these numbers, is gone after the deletion.
  const std::vector<uint32_t> possedes = Possedes(n);
  // Drops the calls made by the two creations, so that the journal holds the deletion alone.
  J.Appels.clear();
  P()->Supprimer(n);
  // The class given to n must appear in the list of the main teacher step, and nowhere else.
  EXPECT_EQ(J.Appels, EtapesAttendues(n, Reserves.Vide, Liste({classe})));
  EXPECT_FALSE(B()->FProfesseur->Existe(n));
  // The class survives the deletion and points to the reserved empty teacher, not to 0.
  EXPECT_EQ(B()->FClasse->Get(classe).NumeroProfPrincipal, Reserves.Vide);
  EXPECT_FALSE(B()->FContraintesProfesseur->Existe(possedes[0]));
  // Starts at 1: index 0 is the constraints record, checked above in its own table.
  for (size_t k = 1; k < possedes.size(); ++k) EXPECT_FALSE(B()->FAuthentifiant->Existe(possedes[k]));
  for (uint32_t possede : Possedes(autre)) EXPECT_NE(possede, 0u);
  EXPECT_TRUE(B()->FContraintesProfesseur->Existe(Possedes(autre)[0]));
  EXPECT_TRUE(B()->FAuthentifiant->Existe(Possedes(autre)[1]));
}

TEST_F(ServiceProfesseur, ARefusalAtAnyStepOrAtTheTeachersDestructionChangesNoTable) {
  struct Cas {
    const char* refuse;  // the double that refuses; "" for the teacher's own destruction
    size_t appels;       // the calls made up to the refusal (step 19 calls nothing without violations)
  };
  // The refusing call is counted, since it is noted before it raises: Absence is the 1st call,
  // RemplacantMatiere the 15th and AbsenceProf the 28th and last. The empty name lets all 28 pass,
  // and the failure then comes from the destruction of the teacher.
  for (const Cas& c : {Cas{"Absence", 1}, Cas{"RemplacantMatiere", 15}, Cas{"AbsenceProf", 28}, Cas{"", 28}}) {
    SCOPED_TRACE(*c.refuse ? c.refuse : "DetruireCS");
    // Made while Refuse is still empty, so the creation cannot be refused. The first name changes
    // with the case, which keeps the teachers left by earlier turns from being namesakes.
    const uint32_t n = Creer("REFUS", c.refuse);
    const uint32_t classe = ClasseDe(n);
    const std::vector<uint32_t> possedes = Possedes(n);
    J.Appels.clear();
    J.Refuse = c.refuse;
    Classes.Appliquer = *c.refuse != '\0';  // the class kept on the teacher blocks its destruction
    // The exception type is left open, because a refusal by a double and one by the teacher's own
    // table need not be of the same kind.
    EXPECT_ANY_THROW(P()->Supprimer(n));
    // Both settings go back to normal before the checks, so that the next turn can create its
    // teacher.
    J.Refuse.clear();
    Classes.Appliquer = true;
    EXPECT_EQ(J.Appels.size(), c.appels);
    EXPECT_TRUE(B()->FProfesseur->Existe(n));
    // The main teacher step is the 3rd call, so in the cases of 15 and 28 calls with a refusing
    // double the class had already moved to the empty teacher. Finding n here shows that a change
    // made by another service is undone too. With Absence the step was not reached, and in the
    // last case it was not applied.
    EXPECT_EQ(B()->FClasse->Get(classe).NumeroProfPrincipal, n);
    EXPECT_TRUE(B()->FContraintesProfesseur->Existe(possedes[0]));
    // The records the teacher owns must outlive a failed deletion, or it would be left pointing at
    // numbers that no longer exist.
    for (size_t k = 1; k < possedes.size(); ++k) EXPECT_TRUE(B()->FAuthentifiant->Existe(possedes[k]));
    B()->FClasse->DetruireCS(classe);
  }
}

TEST_F(ServiceProfesseur, TheDefaultTeachersAreRefusedBeforeAnyStepAndDeletingAllReportsJustThem) {
  for (uint32_t defaut : {Reserves.Vide, Reserves.NonDesigne}) {
    // Caught by hand because the kind of refusal is in the result carried by the exception, not in
    // the exception's type.
    try {
      P()->Supprimer(defaut);
      ADD_FAILURE() << "default teacher " << defaut << " deleted";
    } catch (const EResultat& e) {
      EXPECT_NE(ConversionDynamique<TResultatBaseArticleParDefaut>(e.GetResultat().get()), nullptr);
    }
    // No clearing is needed before this: SetUp makes no teacher through the service, so an entry
    // here could only come from the refused deletion.
    EXPECT_TRUE(J.Appels.empty());
  }
  const uint32_t a = Creer("UN", "Premier"), b = Creer("DEUX", "Second");
  J.Appels.clear();
  // Under OOT_ContinuerSiErreur the reserved teachers are reported in the result and do not stop
  // the others from being deleted.
  IPtr<IResultat> r = P()->SupprimerTous(O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(tableau);
  EXPECT_EQ(tableau->GetNombreSucces(), 2);
  TCardinalDynArray echecs = tableau->GetEchecs();
  // Vectors are compared in order, and the order in which the failures are reported is not what is
  // being checked, so both sides are sorted.
  std::sort(echecs.begin(), echecs.end());
  TCardinalDynArray defauts{Reserves.Vide, Reserves.NonDesigne};
  std::sort(defauts.begin(), defauts.end());
  EXPECT_EQ(echecs, defauts);
  EXPECT_FALSE(B()->FProfesseur->Existe(a));
  EXPECT_FALSE(B()->FProfesseur->Existe(b));
  // Twice the 28 calls of one deletion, 56 in all: the two teachers created went through every
  // step and the two reserved ones through none.
  EXPECT_EQ(J.Appels.size(), 2 * EtapesAttendues(a, Reserves.Vide).size());
  // What is left is exactly the two reserved teachers.
  EXPECT_EQ(B()->FProfesseur->NombreArticles(), 2u);
}

// --- whole-record changes ------------------------------------------------------------------------------

TEST_F(ServiceProfesseur, AWholeRecordChangeKeepsTheStoredIdentAndMayRestoreANamesake) {
  const uint32_t n = Creer("ANCIEN", "Nom");
  const uint32_t ident = B()->FProfesseur->Get(n).Ident;
  const uint32_t historique = Historique_("NOUVEAU", "Nom");
  J.Appels.clear();
  TypeProfesseur p = B()->FProfesseur->Get(n);
  // A foreign ident is put into the record, as a caller might send it; it must be ignored while
  // the rest of the record is taken.
  p.Ident = ident + 1000;
  p.Nom = "NOUVEAU";
  P()->ModifierSurModele(n, p, false);
  EXPECT_EQ(B()->FProfesseur->Get(n).Ident, ident);
  EXPECT_EQ(std::string(B()->FProfesseur->Get(n).Nom), "NOUVEAU");
  // With false for ATenterDeRestaurer the historic namesake is left alone, although the new name
  // now matches it.
  EXPECT_TRUE(J.Appels.empty());
  // The same record is sent again, so the flag is the only difference and the removal of the
  // historic record is due to it.
  P()->ModifierSurModele(n, p, true);
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Historique.Supprimer " + std::to_string(historique)}));
  EXPECT_FALSE(B()->FProfesseurHistorique->Existe(historique));

  // A record whose references may not be 0, and the default teachers, are refused with nothing changed.
  TypeProfesseur sansStatut = B()->FProfesseur->Get(n);
  sansStatut.NumeroStatut = 0;
  // The name is changed together with the bad reference, so that a record written in part would
  // show.
  sansStatut.Nom = "REFUSE";
  EXPECT_ANY_THROW(P()->ModifierSurModele(n, sansStatut, false));
  EXPECT_EQ(std::string(B()->FProfesseur->Get(n).Nom), "NOUVEAU");
  TypeProfesseur vide = B()->FProfesseur->Get(Reserves.Vide);
  // The record sent is the stored one, unchanged: it is the teacher that is refused, not the
  // content.
  EXPECT_THROW(P()->ModifierSurModele(Reserves.Vide, vide, false), EResultat);
}

TEST_F(ServiceProfesseur, AWholeRecordChangeWithDetailsIsUndoneWhenItsContactDetailsAreRefused) {
  const uint32_t n = Creer("AVANT", "Tout");
  TypeProfesseur p = B()->FProfesseur->Get(n);
  // The teacher's own record is valid and carries a new name, so the failure can come only from
  // what travels with it.
  p.Nom = "APRES";
  TypeCoordonnees coordonnees{};
  // Prepares a valid record first, so that the town set next is the one wrong value in it.
  B()->FCoordonnees->InitialiserArticle(coordonnees);
  coordonnees.NumeroVille = 99999;  // no live town
  // The login is sent back as it is stored, which keeps it from being a second reason for a
  // refusal.
  TypeAuthentifiant login = B()->FAuthentifiant->Get(p.NumeroAuthentifiant);
  EXPECT_ANY_THROW(P()->ModifierSurModeleAvecCoordonneesEtAuthentifiant(n, p, coordonnees, login, false));
  // The three records are changed as a whole: the new name must not remain when the contact
  // details are refused.
  EXPECT_EQ(std::string(B()->FProfesseur->Get(n).Nom), "AVANT");
  // The teacher had no contact details before the call, and none may be attached to it by a change
  // that failed.
  EXPECT_EQ(B()->FProfesseur->Get(n).NumeroCoordonnees, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
