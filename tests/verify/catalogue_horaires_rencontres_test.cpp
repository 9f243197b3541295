// The checks of the meetings, guardians, precisions, national services, sessions, sub-families and violations: their
// lists in the tree's verifiers, every reference row broken in one article, the guardians' record left with none,
// the meetings' places taken off through the service (and deleted when the service refuses), the national services'
// groups and the violations' resources by genre (a genre without a table failing), the violations' subject
// constraints, relations and weeks, and management switched off by the first failing violation.
#include "verify/catalogue_horaires_rencontres.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/application_commune.h"
#include "core/extensions.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations.h"
#include "model/params/parametres_calculateur.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"
#include "verify/support/base_horaires_essai.h"

namespace nv {
namespace NV_FICHIER {

using L = std::vector<std::string>;
using E = TypeEtatCours;

// The server's commit mode, under which the violation manager writes its tables itself.
class TModeCommitLocal : public TModeCommitApplication {
  NV_CLASSE(TModeCommitLocal, TModeCommitApplication)
 public:
  // The one answer changed from the base mode. It takes effect only once an object of this class
  // is registered under IModeCommitApplication, as the last test does.
  TypeModeCommit GetModeCommit() override { return cCommitLocal; }
};

struct CatalogueHorairesRencontres : test::BaseHorairesEssai {
  // Runs check C by itself on one article. Verifier goes through the table's whole list instead,
  // where a neighbouring check could add its own lines.
  template <class C>
  L Un(TXiClientServeur_* ATable, uint32_t ANumero, TypeOptionsVerification AOptions) {
    return Seul(Creer<C>(nullptr), ATable, ANumero, AOptions);
  }
  // A valid meeting, placed as given.
  uint32_t Rencontre(E AEtat, uint32_t APlace, uint32_t ADuree) {
    // State, place and duration are overwritten together because the place checks judge them
    // jointly. APlace counts minutes of the day, and the cases below use 1440 for no place.
    const uint32_t n = F.Creer("TXiRencontre");
    TypeRencontre r = B().FRencontre->Get(n);
    r.Etat = AEtat;
    r.Place = APlace;
    r.Duree = ADuree;
    B().FRencontre->ModifierArticle(n, r);
    return n;
  }
  // A class's violation with one course relation over weeks 1 to 10.
  uint32_t Classe = F.Creer("TXiClasse");
  // ARessource 0 stands for the fixture's class, so a caller cannot ask for resource 0 itself.
  // With AvecRelation false no course is tied, which is the fault RelationsEtSemainesDeLaViolation
  // looks for.
  uint32_t Violation(TypeDiagnostic ADiagnostic, uint32_t AContrainte, bool AvecRelation = true,
                     const TypeDomaine& ASemaines = Semaines(1, 10),
                     TypeGenreRessource AGenre = TypeGenreRessource::Classe, uint32_t ARessource = 0) {
    const uint32_t v = Article(*B().FViolation, [&](TypeViolation& x) {
      x.FIdentite.FGenreRessource = AGenre;
      x.FIdentite.FNumeroRessource = ARessource ? ARessource : Classe;
      x.FIdentite.FDiagnostic = ADiagnostic;
      x.FIdentite.FNumeroContrainteMatiere = AContrainte;
      // Spreads the violations over seven days, so that two otherwise alike differ in identity:
      // counters 7 and 8 give days 0 and 1. After seven the days come round again.
      x.FIdentite.FPremierJour = static_cast<TypeJourViole>(B().FViolation->CompteurIdent() % 7);
      x.FIdentite.FPlage = TypePlageViolation::pvJournee;
      x.FDomaineViole = ASemaines;
    });
    if (AvecRelation) {
      // The course is linked as its own father, the form expected of one that is no other's child.
      const uint32_t cours = F.Creer("TXiCours");
      Article(*B().FRelationViolationCours, [&](TypeRelationViolationCours& r) {
        r.FNumeroViolation = v;
        r.FNumeroCours = cours;
        r.FNumeroCoursPere = cours;
      });
    }
    return v;
  }
};

// The place of the hand-written checks counts. The guardians' one comes last because it must see
// the zeros that the reference rows before it have written.
TEST_F(CatalogueHorairesRencontres, ListesDansLOrdreDesVerifications) {
  const std::map<TXiClientServeur_*, L> attendus = {
      {B().FRencontre,
       {"NumeroSessionRencontre", "NumeroEleve", "NumeroClasse", "NumeroProfesseur", "NumeroMatiere",
        "TVerificateurPlaceDeRencontreSiPlace", "TVerificateurPlaceDeRencontreSiNonPlace"}},
      {B().FResponsablesEleve,
       {"NumeroResponsable1", "NumeroLienParente1", "NumeroResponsable2", "NumeroLienParente2", "NumeroEleve",
        "TVerificateurResponsablesDeResponsablesEleve"}},
      {B().FResponsablesEleveGEP,
       {"NumeroResponsableGEP1", "NumeroResponsableGEP2", "NumeroLienParente1", "NumeroLienParente2"}},
      {B().FSaisiePrecision,
       {"NumeroRelationCoursRessource", "NumeroPartitionImposee", "NumeroMatierePrecisee", "NumeroAlternancePrecisee",
        "NumeroPonderationPrecisee"}},
      {B().FServiceGEP,
       {"NumeroModalite", "NumeroMatiere", "NumeroProfesseur", "TVerificateurGroupeDeServiceGEP", "NumeroDiscipline",
        "NumeroEtablissement"}},
      {B().FSessionConseil, {"NumeroPeriodeNotation"}},
      {B().FSessionRencontre, {"NumeroPeriodeCalendrier"}},
      {B().FSousFamille, {"NumeroFamille"}},
      {B().FViolation,
       {"TVerificateurRessourceIdentiteDeViolation", "TVerificateurContrainteMatiereDeViolation",
        "TVerificateurIdentiteDeViolation", "TVerificateurExisteRelationsDeViolation",
        "TVerificateurDomaineVioleDeViolation"}},
  };
  for (const auto& [table, checks] : attendus) {
    ASSERT_NE(table, nullptr);
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Checks(table), checks);
  }
}

// The 27 is the number of plain field rows listed above for these eight tables, in the order of
// the call: 5 + 5 + 4 + 5 + 5 + 1 + 1 + 1. FViolation is left out, its list having no such row.
TEST_F(CatalogueHorairesRencontres, ReferencesCasseesUneLigneEtLaValeurOuLaSuppression) {
  EXPECT_EQ(
      EssayerReferencesCassees({B().FRencontre, B().FResponsablesEleve, B().FResponsablesEleveGEP, B().FSaisiePrecision,
                                B().FServiceGEP, B().FSessionConseil, B().FSessionRencontre, B().FSousFamille}),
      27);
}

// Both guardians missing: each put to 0, then the record, left with none, deleted.
TEST_F(CatalogueHorairesRencontres, ResponsablesTousDeuxAbsentsMisAZeroPuisSupprime) {
  // Both numbers are non-zero and name nothing, so the reference rows must act before the last
  // check can see a record left with none.
  const uint32_t n =
      Casse("TXiResponsablesEleve", {{"NumeroResponsable1", ValeurCassee}, {"NumeroResponsable2", ValeurCassee}});
  const char* t = "TXiResponsablesEleve";
  const L autres = Images({B().FResponsablesEleve});
  // Without correction nothing is put to 0, so the last check does not speak and only two lines
  // come out.
  EXPECT_EQ(Verifier(B().FResponsablesEleve, Sans),
            (L{Std("NumeroResponsable1 incorrect", t, n), Std("NumeroResponsable2 incorrect", t, n)}));
  // Six lines in a single run: fault and modification for the first guardian, the same for the
  // second, then the last check finds 0 and 0 and deletes.
  EXPECT_EQ(
      Verifier(B().FResponsablesEleve, Avec),
      (L{Std("NumeroResponsable1 incorrect", t, n), Std(MsgModificationArticleEffectuee, t, n),
         Std("NumeroResponsable2 incorrect", t, n), Std(MsgModificationArticleEffectuee, t, n),
         Std("NumeroResponsable1 et NumeroResponsable2 incorrects", t, n), Std(MsgSuppressionArticleEffectuee, t, n)}));
  EXPECT_FALSE(B().FResponsablesEleve->Existe(n));
  EXPECT_EQ(Images({B().FResponsablesEleve}), autres);
  // One guardian is enough.
  const uint32_t un =
      Casse("TXiResponsablesEleve", {{"NumeroResponsable1", F.Creer("TXiResponsable")}, {"NumeroResponsable2", 0}});
  EXPECT_EQ(Un<TVerificateurResponsablesDeResponsablesEleve>(B().FResponsablesEleve, un, Avec), L{});
}

// The place of a meeting for its state; the correction through the service takes a misplaced meeting off.
TEST_F(CatalogueHorairesRencontres, PlaceSelonLEtat) {
  // Two texts because two checks share the work: one speaks for placed or imposed meetings, the
  // other for those to place or failed.
  const std::string place = "Place incorrecte pour la rencontre placée ", nonPlace =
                                                                              "Place incorrecte pour la rencontre non "
                                                                              "placée ";
  struct Cas {
    const char* Nom;
    E Etat;
    uint32_t Place, Duree;
    // Points to one of the two strings above, which must outlive the table of cases.
    const std::string* Message;  // nil: passes
    const char* Correction;
    E EtatFinal;
  };
  // In minutes, 1420 + 30 = 1450 goes past 1440, while 1439 + 1 = 1440 just reaches it and passes.
  // 630 + 30 = 660 ends on the hour, but 600 + 90 = 690 runs over it. A meeting not placed must
  // hold 1440: even 0 is refused, being a time of day like another.
  const Cas cas[] = {
      {"placed past midnight", E::Pose, 1420, 30, &place, "Depositionnement Rencontre ", E::APoser},
      {"imposed astride two full hours", E::Impose, 600, 90, &place, "Depositionnement Rencontre ", E::APoser},
      {"placed at the last minute", E::Pose, 1439, 1, nullptr, "", E::Pose},
      {"placed within the hour", E::Pose, 630, 30, nullptr, "", E::Pose},
      {"placed without a place", E::Pose, 1440, 5, &place, "Depositionnement Rencontre ", E::APoser},
      {"to place at a place", E::APoser, 600, 30, &nonPlace, "Modification place pour la Rencontre ", E::APoser},
      {"failed at a place", E::EnEchec, 0, 30, &nonPlace, "Modification place pour la Rencontre ", E::EnEchec},
      {"to place without a place", E::APoser, 1440, 30, nullptr, "", E::APoser},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Rencontre(c.Etat, c.Place, c.Duree);
    EXPECT_EQ(Verifier(B().FRencontre, Sans), c.Message ? L{Num(*c.Message, n)} : L{});
    EXPECT_EQ(B().FRencontre->Get(n).Place, c.Place);
    const L autres = Images({B().FRencontre});
    // Two lines and no more: the service does the work in the first pass, so the fault is not
    // found again.
    EXPECT_EQ(Verifier(B().FRencontre, Avec), c.Message ? (L{Num(*c.Message, n), Num(c.Correction, n)}) : L{});
    const TypeRencontre apres = B().FRencontre->Get(n);
    // Placed and imposed meetings fall back to APoser when corrected; a failed one keeps its state
    // and loses only its place.
    EXPECT_EQ(apres.Etat, c.EtatFinal);
    EXPECT_EQ(apres.Place, c.Message ? PlaceRencontreAucune : c.Place);
    EXPECT_EQ(Images({B().FRencontre}), autres);
    // Verifier walks the whole table, so this meeting must go before the next case.
    B().FRencontre->DetruireArticle(n);
  }
}

// Without the service the correction does nothing: the second pass asks the service to delete, which fails too.
TEST_F(CatalogueHorairesRencontres, PlaceSansServiceSuppressionImpossible) {
  const uint32_t n = Rencontre(E::Pose, 1420, 30);
  L lignes;
  SansServices([&] { lignes = Un<TVerificateurPlaceDeRencontreSiPlace>(B().FRencontre, n, Avec); });
  // The correction line comes out although nothing was taken off, so the second pass finds the
  // same fault again before trying to delete.
  EXPECT_EQ(lignes, (L{Num("Place incorrecte pour la rencontre placée ", n), Num("Depositionnement Rencontre ", n),
                       Num("Place incorrecte pour la rencontre placée ", n),
                       "Suppression impossible pour la Rencontre numero " + std::to_string(n)}));
  EXPECT_TRUE(B().FRencontre->Existe(n));
}

// A group's service names a national group; a division's service passes whatever its group; a genre the base
// gives no table fails.
TEST_F(CatalogueHorairesRencontres, GroupeDuServiceGEPParGenre) {
  using G = TypeGenreGroupeServiceGEP;
  const uint32_t groupe = F.Creer("TXiGroupeGEP");
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Groupe;
    bool Passe;
  };
  // ValeurCassee fails as a group and passes as a division: the genre alone decides whether the
  // number is looked up.
  const Cas cas[] = {
      {"group", G::EstUnGroupeGEP, groupe, true},
      {"missing group", G::EstUnGroupeGEP, ValeurCassee, false},
      {"division, any group", G::EstUneDivisionGEP, ValeurCassee, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n =
        Casse("TXiServiceGEP", {{"GenreGroupe", static_cast<uint32_t>(c.Genre)}, {"NumeroGroupe", c.Groupe}});
    const L autres = Images({B().FServiceGEP});
    EXPECT_EQ(Verifier(B().FServiceGEP, Avec), c.Passe ? L{}
                                                       : (L{Std("NumeroGroupe incorrect", "TXiServiceGEP", n),
                                                            Std(MsgSuppressionArticleEffectuee, "TXiServiceGEP", n)}));
    EXPECT_EQ(B().FServiceGEP->Existe(n), c.Passe);
    EXPECT_EQ(Images({B().FServiceGEP}), autres);
    // Services that pass are removed, so that the run below reports on its own article alone.
    if (B().FServiceGEP->Existe(n)) B().FServiceGEP->DetruireArticle(n);
  }
  // The groups' genre without a table.
  auto& tables = B().InfoParGenre().FAssoc[InfoType<G>()];
  // Index 1 is the genre given below as GenreGroupe. The entry is saved because tables refers to
  // the base's own array: the verifier sees the change, and it must be undone.
  TXiClientServeur_* garde = tables[1];
  tables[1] = nullptr;
  const uint32_t n = Casse("TXiServiceGEP", {{"GenreGroupe", 1}, {"NumeroGroupe", groupe}});
  // The group itself exists; with no table to find it in, the check counts the number as incorrect
  // instead of letting it through.
  EXPECT_EQ(Verifier(B().FServiceGEP, Sans), L{Std("NumeroGroupe incorrect", "TXiServiceGEP", n)});
  tables[1] = garde;
}

// A violation's resource, a group's aside, exists in its genre's table and is not the genre's empty article.
TEST_F(CatalogueHorairesRencontres, RessourceDeLaViolationParGenre) {
  using G = TypeGenreRessource;
  const uint32_t salle = F.Creer("TXiSalle"), prof = F.Creer("TXiProfesseur");
  // The number of the class table's empty article, which the check has to refuse as a violation's
  // resource.
  const uint32_t classeVide = B().FClasse->FNumeroArticleVide;
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Ressource;
    bool Passe;
  };
  const Cas cas[] = {
      {"room", G::Salle, salle, true},
      {"teacher", G::Professeur, prof, true},
      {"a room taken for a teacher", G::Professeur, ValeurCassee, false},
      {"group, any number", G::Groupe, ValeurCassee, true},
      {"the empty class", G::Classe, classeVide, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Violation takes resource 0 for the fixture's class. If the empty article's number were 0,
    // the case would test a sound class and expect a fault that cannot come.
    if (c.Ressource == 0) continue;
    // Constraint 0, a course relation and weeks 1 to 10 satisfy the other checks of the list, so
    // the resource is the only fault possible.
    const uint32_t v = Violation(TypeDiagnostic::DiagVoeuRessource, 0, true, Semaines(1, 10), c.Genre, c.Ressource);
    EXPECT_EQ(Verifier(B().FViolation, Sans),
              c.Passe ? L{} : L{Std("FIdentite.FNumeroRessource incorrect", "TXiViolation", v)});
    B().FViolation->DetruireArticle(v);
  }
  // Rooms without a table.
  auto& tables = B().InfoParGenre().FAssoc[InfoType<G>()];
  TXiClientServeur_* garde = tables[static_cast<size_t>(G::Salle)];
  tables[static_cast<size_t>(G::Salle)] = nullptr;
  // The first case above accepts this same room; only its table has gone since.
  const uint32_t v = Violation(TypeDiagnostic::DiagVoeuRessource, 0, true, Semaines(1, 10), G::Salle, salle);
  // The links table is left out too: nothing is claimed here about the course links of the deleted
  // violation.
  const L autres = Images({B().FViolation, B().FRelationViolationCours});
  // The violation is deleted outright, with no attempt to give it another resource.
  EXPECT_EQ(Un<TVerificateurRessourceIdentiteDeViolation>(B().FViolation, v, Avec),
            (L{Std("FIdentite.FNumeroRessource incorrect", "TXiViolation", v),
               Std(MsgSuppressionArticleEffectuee, "TXiViolation", v)}));
  EXPECT_FALSE(B().FViolation->Existe(v));
  tables[static_cast<size_t>(G::Salle)] = garde;
  EXPECT_EQ(Images({B().FViolation, B().FRelationViolationCours}), autres);
}

// The subject constraint, for the diagnostic and genre of the violation.
TEST_F(CatalogueHorairesRencontres, ContrainteMatiereSelonLeDiagnostic) {
  using D = TypeDiagnostic;
  const uint32_t contrainte = F.Creer("TXiContrainteMatiereClasse");
  // The third text is the opposite fault, a constraint where none is wanted. The first two can
  // come together.
  const std::string cassee = "FIdentite.FNumeroContrainteMatiere incorrect",
                    referencee = "Contrainte matière référencée",
                    zero = "Contrainte matière référencée (devrait être 0)";
  struct Cas {
    const char* Nom;
    D Diagnostic;
    uint32_t Contrainte;
    L Messages;  // texts of the standard lines
  };
  // A diagnostic tied to a subject rule needs a constraint that exists: a missing one gives two
  // lines, 0 gives only the second. The break and the resource wish need 0, and even an existing
  // constraint is refused there.
  const Cas cas[] = {
      {"weekly order, existing constraint", D::DiagOrdreHebdo, contrainte, {}},
      {"weekly order, constraint gone", D::DiagOrdreHebdo, ValeurCassee, {cassee, referencee}},
      {"weekly order, none", D::DiagOrdreHebdo, 0, {referencee}},
      {"imposed chain over half a day", D::DiagEnchainementImposeDemiJournee, contrainte, {}},
      {"subject maximum, Q", D::DiagMaximumHoraireMatiereMatinOuSoirQ, contrainte, {}},
      {"break, a constraint", D::DiagRecreation, contrainte, {zero}},
      {"break, none", D::DiagRecreation, 0, {}},
      {"resource wish, a constraint", D::DiagVoeuRessource, contrainte, {zero}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t v = Violation(c.Diagnostic, c.Contrainte);
    L attendu;
    for (const std::string& m : c.Messages) attendu.push_back(Std(m, "TXiViolation", v));
    // Without correction the violation stays, so a case can give its two lines in one run.
    EXPECT_EQ(Verifier(B().FViolation, Sans), attendu);
    B().FViolation->DetruireArticle(v);
  }
  // A teacher's violation on a subject rule: its constraint should be 0.
  const uint32_t v = Violation(D::DiagSuccessionMatiere, contrainte, true, Semaines(1, 10),
                               TypeGenreRessource::Professeur, F.Creer("TXiProfesseur"));
  // The constraint exists, and still 0 is asked for: the genre of the resource counts as well as
  // the diagnostic.
  EXPECT_EQ(Verifier(B().FViolation, Sans), L{Std(zero, "TXiViolation", v)});
}

TEST_F(CatalogueHorairesRencontres, RelationsEtSemainesDeLaViolation) {
  struct Cas {
    const char* Nom;
    bool Relation;
    TypeDomaine Semaines;
    L Messages;
  };
  TypeDomaine horsAnnee;
  // A domain holding week 0 alone is not empty, yet it is refused like the empty one.
  horsAnnee.Inclure(0);
  // The relation and the weeks are broken one at a time, the constraint staying at 0 as the
  // resource wish requires.
  const Cas cas[] = {
      {"sound", true, Semaines(1, 52), {}},
      {"no relation", false, Semaines(3, 4), {"Violation sans relations"}},
      {"no week", true, TypeDomaine::DomaineVide(), {"DomaineViole"}},
      {"week 0 only", true, horsAnnee, {"DomaineViole"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t v = Violation(TypeDiagnostic::DiagVoeuRessource, 0, c.Relation, c.Semaines);
    L attendu;
    for (const std::string& m : c.Messages) attendu.push_back(Std(m, "TXiViolation", v));
    EXPECT_EQ(Verifier(B().FViolation, Sans), attendu);
    // The course links are removed along with the violation, so that none is left naming a number
    // the next one could take.
    for (const uint32_t r : B().FRelationViolationCours->NumerosArticlesDeViolationNumero(v))
      B().FRelationViolationCours->DetruireArticle(r);
    B().FViolation->DetruireArticle(v);
  }
}

// With correction the first violation failing a rule of the three switches management off and ends the walk: the
// later ones are not looked at; without correction each is reported.
TEST_F(CatalogueHorairesRencontres, ViolationEnEchecDesactiveLaGestion) {
  // The mode in place, possibly none, is kept for the end: the dictionary is a singleton and
  // outlives the test.
  IPtr<IInterface> precedent = TSingletonDictionnaireExtensions::GetExtension(IModeCommitApplication::IID);
  IPtr<TModeCommitLocal> mode{Creer<TModeCommitLocal>()};
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                     static_cast<IModeCommitApplication*>(mode.get()));
  TEtatMoteur& etat = EtatMoteur(B());
  // Installed just below as the engine's current manager, so that switching management off reaches
  // this object; the pointer is kept to read its state afterwards.
  auto* gestion = Creer<TGestionViolations>(B(), nullptr);
  etat.EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, gestion);
  // Management starts switched on, otherwise the false expected after the corrected run would
  // prove nothing.
  B().FParametresCalculateur->SetViolationsActives(true);
  const uint32_t contrainte = F.Creer("TXiContrainteMatiereClasse");
  // One sound violation, then two faulty ones: the corrected walk must pass the first, stop at the
  // second and not reach the third.
  const uint32_t saine = Violation(TypeDiagnostic::DiagOrdreHebdo, contrainte);
  const uint32_t recreation = Violation(TypeDiagnostic::DiagRecreation, contrainte);
  const uint32_t sansRelation = Violation(TypeDiagnostic::DiagVoeuRessource, 0, false);
  const std::string zero = Std("Contrainte matière référencée (devrait être 0)", "TXiViolation", recreation);
  EXPECT_EQ(Verifier(B().FViolation, Sans), (L{zero, Std("Violation sans relations", "TXiViolation", sansRelation)}));
  EXPECT_TRUE(gestion->GestionActive());
  EXPECT_TRUE(B().FViolation->Existe(saine));
  // One line and no deletion text: the correction switches management off instead of removing the
  // article, and sansRelation is not mentioned.
  EXPECT_EQ(Verifier(B().FViolation, Avec), L{zero});
  // Management is off in both places, the manager itself and the calculation parameters.
  EXPECT_FALSE(gestion->GestionActive());
  EXPECT_FALSE(B().FParametresCalculateur->ViolationsActives());
  // The sound violation is gone as well, not just the faulty ones.
  EXPECT_EQ(B().FViolation->NombreArticles(), 0u) << "the manager off holds no violation";
  // The local mode is taken out before the former one returns, so that later tests find the
  // dictionary as it was.
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  if (precedent) TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID, precedent.get());
}

}  // namespace NV_FICHIER
}  // namespace nv
