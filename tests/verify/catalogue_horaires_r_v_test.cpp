// The timetable relation tables from the national subject-MEF relations to the links between violations
// and courses: their lists in the tree's verifiers, every reference row broken in one article, and the
// checks written by hand: class-part links both ways (the reverse created or given the tested link's flags,
// a refused creation followed by the deletion), the national teacher named once (ignoring case), the
// mother of a subject-MEF link rebuilt or the link deleted, pupils' resources by genre, the fathers of a
// violation's course and accomplice.
#include "verify/catalogue_horaires_r_v.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/support/proxies_fixtures.h"
#include "kernel/support/services_non_attendus.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/table_zyv_violation.h"
#include "verify/support/base_horaires_essai.h"

namespace nv {
namespace test {}  // namespace test
namespace NV_FICHIER {

using L = std::vector<std::string>;

// Common ground for the link tests and base of the specialised fixtures below. The members call F
// and B() in their initialisers, which works because the base class is built first.
struct CatalogueHorairesRV : test::BaseHorairesEssai {
  uint32_t Classe = F.Creer("TXiClasse");
  uint32_t AutreClasse = F.Creer("TXiClasse");
  // Adds a part to the class given and returns its number. The name takes the identity counter
  // plus one, so that parts made one after another do not share a name: with the counter at 4 the
  // next is P5.
  uint32_t Partie(uint32_t AClasse) {
    return Article(*B().FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.Nom = TypeChaineCourte16("P" + std::to_string(B().FPartieDeClasse->CompteurIdent() + 1));
      p.NumeroClasse = AClasse;
      // Zero names neither a partition nor a division: the part hangs on its class alone, which is
      // all these tests rely on.
      p.NumeroPartition = 0;
      p.NumeroDivisionGEP = 0;
    });
  }
  // "obligatory/manual" and so on for the link (A1, A2), "none" without one.
  std::string Lien(uint32_t A1, uint32_t A2) {
    // The search is directional: (a, b) and (b, a) are separate articles, so a test asks for both
    // to see a link and its reverse.
    const uint32_t l = B().FRelationPartiesDeClasse->NumeroDePartie1Et2(A1, A2);
    if (l == 0) return "none";
    const TypeRelationPartiesDeClasse r = B().FRelationPartiesDeClasse->Get(l);
    return std::string(r.Obligatoire ? "obligatory" : "free") + "/" + (r.CreationManuelle ? "manual" : "generated");
  }
  // The line expected when the reverse is missing or when its flags differ; both faults give the
  // same text.
  static std::string Reciprocite(uint32_t ANumero) {
    return Num("Erreur de réciprocité pour la RelationPartiesDeClasse ", ANumero);
  }
  // The line expected next with correction on. It announces the attempt, not its success: it is
  // also expected when the service refuses or is absent.
  static std::string CorrectionReciprocite(uint32_t ANumero) {
    return Num("Correction réciprocité pour le RelationPartiesDeClasse ", ANumero);
  }
};

// Order counts as much as presence: a check placed earlier can delete the article before the next
// one sees it. PartiesDeDeuxClassesSupprimees relies on the class check coming before the
// reciprocity one.
TEST_F(CatalogueHorairesRV, ListesDansLOrdreDesVerifications) {
  // Keyed by address, so the loop does not follow the written order and needs its trace to name
  // the table. Two null tables would merge into one entry, which the first assertion of the loop
  // still catches.
  const std::map<TXiClientServeur_*, L> attendus = {
      {B().FRelationMatiereMEFGEP, {"NumeroMatiere", "NumeroMEF"}},
      {B().FRelationPartiesDeClasse,
       {"NumeroPartie1", "NumeroPartie2", "TVerificateurClasseDesPartiesDeRelationPartiesDeClasse",
        "TVerificateurReciproqueDeRelationPartiesDeClasse"}},
      {B().FRelationProfAHE, {"NumeroAHE", "NumeroProfesseur"}},
      {B().FRelationProfesseurPrevisionnel, {"NumeroPere", "NumeroFils"}},
      {B().FRelationProfesseurProfesseurGEP,
       {"NumeroProfesseur", "NumeroProfesseurGEP",
        "TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP"}},
      {B().FRelationProfMatiere, {"NumeroProf", "NumeroMatiere"}},
      {B().FRelationProfNiveau, {"NumeroProf", "NumeroNiveau"}},
      {B().FRelationProfPoleDisciplinaire, {"NumeroProf", "NumeroPole"}},
      {B().FRelationProfsIncompatibles, {"NumeroProf1", "NumeroProf2"}},
      {B().FRelationRelationsMatiereMEF,
       {"NumeroRelationFille", "TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique",
        "TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF"}},
      {B().FRelationRemplacantMatiere, {"NumeroRemplacant", "NumeroMatiere"}},
      {B().FRelationRencontreResponsable, {"NumeroRencontre", "NumeroResponsable"}},
      {B().FRelationRessourceEleve,
       {"TVerificateurRessourceDeRelationRessourceEleve", "NumeroEleve",
        "TVerificateurGenreRessourceDeRelationRessourceEleve",
        "TVerificateurParenteRessourceDeRelationRessourceEleve"}},
      {B().FRelationServicePrevisionnelMatiereMEF,
       {"NumeroServicePrev", "NumeroRelationMatiereMEF",
        "TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF",
        "TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF",
        "TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme"}},
      {B().FRelationServicesPrevisionnels, {"NumeroServicePere", "NumeroServiceFils"}},
      {B().FRelationSessionRencontreProfSalle, {"NumeroProfesseur", "NumeroSalle", "NumeroSessionRencontre"}},
      {B().FRelationStructureMatiereMEF,
       {"NumeroStructure", "NumeroRelationMatiereMEF",
        "TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF"}},
      {B().FRelationStructureServiceClassePrev,
       {"NumeroStructure", "NumeroService", "TVerificateurServicePrevDeRelationStructureServiceClassePrev"}},
      {B().FRelationViolationCours,
       {"FNumeroCours", "FNumeroViolation", "FNumeroCoursPere", "FContribution.FNumeroCompliceEsclave",
        "FContribution.FNumeroPereDeCompliceEsclave", "TVerificateurParenteCoursDeRelationViolationCours",
        "TVerificateurParenteCompliceEsclaveDeRelationViolationCours"}},
  };
  for (const auto& [table, checks] : attendus) {
    ASSERT_NE(table, nullptr);
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Checks(table), checks);
  }
}

// The 40 is the number of plain field rows in the lists above: fifteen tables with 2 (30), two
// with 1 (the links of subject-MEF relations and the pupils' resources), one with 3 (sessions) and
// one with 5 (violations' courses). A reference row added to one of these tables changes it; a
// check written by hand does not.
TEST_F(CatalogueHorairesRV, ReferencesCasseesUneLigneEtLaSuppression) {
  EXPECT_EQ(
      EssayerReferencesCassees(
          {B().FRelationMatiereMEFGEP, B().FRelationPartiesDeClasse, B().FRelationProfAHE,
           B().FRelationProfesseurPrevisionnel, B().FRelationProfesseurProfesseurGEP, B().FRelationProfMatiere,
           B().FRelationProfNiveau, B().FRelationProfPoleDisciplinaire, B().FRelationProfsIncompatibles,
           B().FRelationRelationsMatiereMEF, B().FRelationRemplacantMatiere, B().FRelationRencontreResponsable,
           B().FRelationRessourceEleve, B().FRelationServicePrevisionnelMatiereMEF, B().FRelationServicesPrevisionnels,
           B().FRelationSessionRencontreProfSalle, B().FRelationStructureMatiereMEF,
           B().FRelationStructureServiceClassePrev, B().FRelationViolationCours}),
      40);
}

// --- class-part links ---

TEST_F(CatalogueHorairesRV, LienDansUnSeulSensRecoitSonReciproque) {
  // The parts share a class, so the class check stays quiet and the missing reverse is the one
  // thing to report.
  const uint32_t a = Partie(Classe), b = Partie(Classe);
  const uint32_t lien = LienParties(a, b, true, false);
  // Two snapshots: this table's own, to show that a run without correction writes nothing, and
  // that of the other tables, since Images leaves out those it is given.
  const std::string avant = test::Image(*B().FRelationPartiesDeClasse);
  const L autres = Images({B().FRelationPartiesDeClasse});
  EXPECT_EQ(Verifier(B().FRelationPartiesDeClasse, Sans), L{Reciprocite(lien)});
  EXPECT_EQ(test::Image(*B().FRelationPartiesDeClasse), avant);

  EXPECT_EQ(Verifier(B().FRelationPartiesDeClasse, Avec), (L{Reciprocite(lien), CorrectionReciprocite(lien)}))
      << "the reverse, tested after, agrees";
  // Both flags come from the tested link: obligatory true and manual false give
  // "obligatory/generated" on the two sides.
  EXPECT_EQ(Lien(a, b), "obligatory/generated");
  EXPECT_EQ(Lien(b, a), "obligatory/generated");
  const uint32_t reciproque = B().FRelationPartiesDeClasse->NumeroDePartie1Et2(b, a);
  // The flags are copied but not the identity: the new article needs an Ident of its own, or two
  // links would answer to the same one.
  EXPECT_NE(B().FRelationPartiesDeClasse->Get(reciproque).Ident, B().FRelationPartiesDeClasse->Get(lien).Ident);
  EXPECT_EQ(Images({B().FRelationPartiesDeClasse}), autres);
  // The correction must leave a state that the check itself accepts, so a second run finds
  // nothing.
  EXPECT_TRUE(Verifier(B().FRelationPartiesDeClasse, Sans).empty());
}

// A disagreement is settled in favour of the link under test: its flags overwrite those of the
// reverse, in the three ways they can differ from obligatory and manual.
TEST_F(CatalogueHorairesRV, DrapeauxEnDesaccordCorrigesSurLeReciproqueSeul) {
  struct Cas {
    const char* Nom;
    bool Obligatoire, Manuelle;  // of the reverse; the tested link is obligatory and manual
  };
  const Cas cas[] = {{"obligatory differs", false, true}, {"manual differs", true, false}, {"both", false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The links of earlier cases stay in the table; fresh parts keep them out of the search by
    // pair.
    const uint32_t a = Partie(Classe), b = Partie(Classe);
    const uint32_t lien = LienParties(a, b, true, true);
    LienParties(b, a, c.Obligatoire, c.Manuelle);
    const L autres = Images({B().FRelationPartiesDeClasse});
    // Runs this one check on this one link. A walk over the table would also test the reverse, and
    // the result would no longer show which side served as the reference.
    EXPECT_EQ(Seul(Creer<TVerificateurReciproqueDeRelationPartiesDeClasse>(nullptr), B().FRelationPartiesDeClasse, lien,
                   Avec),
              (L{Reciprocite(lien), CorrectionReciprocite(lien)}));
    EXPECT_EQ(Lien(a, b), "obligatory/manual") << "the tested link is never changed";
    EXPECT_EQ(Lien(b, a), "obligatory/manual");
    EXPECT_EQ(Images({B().FRelationPartiesDeClasse}), autres);
  }
}

// A links service that refuses every creation and deletes through the table.
class TLiensPartiesRefusantCreation : public TObjetInterfacable,
                                      public virtual test::TNonAttendu<IServiceRelationPartiesDeClasse> {
  NV_CLASSE(TLiensPartiesRefusantCreation, TObjetInterfacable)
 public:
  // The table is borrowed, not owned, and must outlive this object. Apart from the two methods
  // overridden below, the interface is supplied by TNonAttendu.
  explicit TLiensPartiesRefusantCreation(TXiRelationPartiesDeClasse* ATable)
      : TObjetInterfacable(false), FTable(ATable) {}
  // The refusal leaves the link without its reverse, and that is what sends it to the second pass.
  void CreerSurModele(TypeRelationPartiesDeClasse&, uint32_t&) override { throw Exception("Création refusée"); }
  // Deletion works here, so the second pass has a way out; SansServiceLienGardeEnSecondePasse
  // covers the case where it fails too.
  void Supprimer(uint32_t ANumero) override { FTable->DetruireCS(ANumero); }

 protected:
  // Answers for the links interface first and leaves other identifiers to the base; the || stops
  // at the first one that finds its interface.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationPartiesDeClasse>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TXiRelationPartiesDeClasse* FTable;
};

TEST_F(CatalogueHorairesRV, CreationRefuseeLienSupprimeEnSecondePasse) {
  const uint32_t a = Partie(Classe), b = Partie(Classe);
  const uint32_t lien = LienParties(a, b, false, true);
  const L autres = Images({B().FRelationPartiesDeClasse});
  TLiensPartiesRefusantCreation refus(B().FRelationPartiesDeClasse);
  TListeProxiesServicesInvocables* liste = X()->ListeProxies();
  // The proxy in place is kept aside so that it can be put back once the run is over.
  const IPtr<IProxyServiceInvocable> service = liste->GetProxy(IServiceRelationPartiesDeClasse::IID);
  liste->SetProxy(
      IServiceRelationPartiesDeClasse::IID,
      test::NouveauProxy(IServiceRelationPartiesDeClasse::IID, static_cast<IServiceRelationPartiesDeClasse*>(&refus)));
  const L lignes = Verifier(B().FRelationPartiesDeClasse, Avec);
  // Put back before the expectations: refus lives on this stack frame, and the list must not go on
  // pointing to it after the test.
  liste->SetProxy(IServiceRelationPartiesDeClasse::IID, service);
  // First pass: the fault, then the correction attempted. Second pass: the same fault, still
  // there, then the deletion. The exception itself adds no line.
  EXPECT_EQ(lignes, (L{Reciprocite(lien), CorrectionReciprocite(lien), Reciprocite(lien),
                       "Suppression du RelationPartiesDeClasse numero " + std::to_string(lien)}));
  EXPECT_FALSE(B().FRelationPartiesDeClasse->Existe(lien));
  EXPECT_EQ(Lien(b, a), "none");
  EXPECT_EQ(Images({B().FRelationPartiesDeClasse}), autres);
}

TEST_F(CatalogueHorairesRV, SansServiceLienGardeEnSecondePasse) {
  const uint32_t a = Partie(Classe), b = Partie(Classe);
  const uint32_t lien = LienParties(a, b, false, false);
  L lignes;
  SansServices([&] { lignes = Verifier(B().FRelationPartiesDeClasse, Avec); });
  // The first three lines are those of a refusing service. The last one differs because the
  // deletion needs the service as well: with none, the link stays and the text says so.
  EXPECT_EQ(lignes, (L{Reciprocite(lien), CorrectionReciprocite(lien), Reciprocite(lien),
                       "Suppression impossible pour le RelationPartiesDeClasse numero " + std::to_string(lien)}));
  EXPECT_TRUE(B().FRelationPartiesDeClasse->Existe(lien));
}

TEST_F(CatalogueHorairesRV, PartiesDeDeuxClassesSupprimees) {
  const uint32_t a = Partie(Classe), b = Partie(AutreClasse);
  // Both directions exist with the same flags, so reciprocity has nothing to say at the start and
  // the class rule alone is at stake.
  const uint32_t ab = LienParties(a, b, true, false), ba = LienParties(b, a, true, false);
  // The text ends with two spaces before the number, and both are expected.
  const std::string texte =
      "NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la RelationPartiesDeClasse  ";
  // Once ab is gone, ba has lost its reverse, yet no reciprocity line is expected for it: the
  // class check comes first in the list and deletes it too.
  EXPECT_EQ(Verifier(B().FRelationPartiesDeClasse, Avec),
            (L{Num(texte, ab), Std(MsgSuppressionArticleEffectuee, "TXiRelationPartiesDeClasse", ab), Num(texte, ba),
               Std(MsgSuppressionArticleEffectuee, "TXiRelationPartiesDeClasse", ba)}))
      << "the reciprocity check does not run on a deleted link";
  EXPECT_TRUE(B().FRelationPartiesDeClasse->NumerosArticles().empty());
}

// --- teacher / national-teacher links ---

struct UniciteProfesseurGEP : CatalogueHorairesRV {
  // Links to this teacher have their number compared with AB12. The member function called here
  // uses only F and B(), both ready before the members of this class.
  uint32_t ProfGEP = IndividuGEP("AB12");
  // Makes a national teacher holding the individual number given. The record is changed in a local
  // copy, and nothing reaches the table before ModifierArticle.
  uint32_t IndividuGEP(const char* ANumero) {
    const uint32_t g = F.Creer("TXiProfesseurGEP", true);
    TypeProfesseurGEP p = B().FProfesseurGEP->Get(g);
    p.NumeroIndividu = TypeChaineCourte10(ANumero);
    B().FProfesseurGEP->ModifierArticle(g, p);
    return g;
  }
  // Brings a new teacher with each link, so that the national teacher is the only thing repeated.
  // ANumero is the number held by the link itself, free to disagree with the one of the national
  // teacher.
  uint32_t Relier(uint32_t AProfGEP, const char* ANumero) {
    const uint32_t prof = F.Creer("TXiProfesseur", true);
    return Article(*B().FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
      r.NumeroProfesseur = prof;
      r.NumeroProfesseurGEP = AProfGEP;
      r.NumeroIndividuGEP = TypeChaineCourte10(ANumero);
    });
  }
  // Reads the link to fill in both numbers, so it is asked for links still present: before the
  // corrected run for the one to be deleted, after it for those that stay.
  std::string Ligne(uint32_t ARelation) {
    const TypeRelationProfesseurProfesseurGEP r = B().FRelationProfesseurProfesseurGEP->Get(ARelation);
    return "NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP " +
           std::to_string(ARelation) + " (professeurGEP=" + std::to_string(r.NumeroProfesseurGEP) +
           " professeur=" + std::to_string(r.NumeroProfesseur) + ")";
  }
};

TEST_F(UniciteProfesseurGEP, SeuleLaRelationDontLeNumeroDiffereSupprimee) {
  // Three links share one national teacher, AB12: "ab12" and "AB12" match it, case being ignored,
  // and "AB13" does not.
  const uint32_t minuscules = Relier(ProfGEP, "ab12"), exact = Relier(ProfGEP, "AB12"), autre = Relier(ProfGEP, "AB13");
  // "XX" does not match CD34 either, but a link alone with its national teacher is no repetition
  // and draws no line.
  const uint32_t ailleurs = Relier(IndividuGEP("CD34"), "XX");
  const std::string avant = test::Image(*B().FRelationProfesseurProfesseurGEP);
  const L autres = Images({B().FRelationProfesseurProfesseurGEP});
  const L signales = Verifier(B().FRelationProfesseurProfesseurGEP, Sans);
  // Without correction, sharing the teacher is enough to be reported: the two links with the right
  // number are listed along with the wrong one.
  EXPECT_EQ(signales, (L{Ligne(minuscules), Ligne(exact), Ligne(autre)}));
  EXPECT_EQ(test::Image(*B().FRelationProfesseurProfesseurGEP), avant);

  const L lignes = Verifier(B().FRelationProfesseurProfesseurGEP, Avec);
  // Treating the first link removes the wrong one among its companions, not itself, so AB13 gets
  // no fault line of its own. AB12 still shares the teacher with ab12 and is reported too, with
  // nothing left to delete.
  EXPECT_EQ(lignes, (L{Ligne(minuscules),
                       "Suppression du RelationProfesseurProfesseurGEP numero " + std::to_string(autre), Ligne(exact)}))
      << "the two that match stay and are reported once each, without a retest";
  EXPECT_TRUE(B().FRelationProfesseurProfesseurGEP->Existe(minuscules));
  EXPECT_TRUE(B().FRelationProfesseurProfesseurGEP->Existe(exact));
  EXPECT_FALSE(B().FRelationProfesseurProfesseurGEP->Existe(autre));
  EXPECT_TRUE(B().FRelationProfesseurProfesseurGEP->Existe(ailleurs)) << "alone with its national teacher";
  EXPECT_EQ(Images({B().FRelationProfesseurProfesseurGEP}), autres);
}

TEST_F(UniciteProfesseurGEP, SansProfesseurGEPRienASignaler) {
  // Both links hold the same value, but 0 means no national teacher, so equal zeros are not a
  // repetition.
  Relier(0, "");
  Relier(0, "");
  EXPECT_TRUE(Verifier(B().FRelationProfesseurProfesseurGEP, Avec).empty());
}

// --- mother-daughter links of subject-MEF relations ---

struct RelationsMereFille : CatalogueHorairesRV {
  // Declaration order counts: Fille is initialised from Mere, which must already have its number.
  uint32_t Mere = F.Creer("TXiRelationMatiereMEF", true);
  uint32_t Fille = FilleDe(Mere);
  // Creates a relation and writes the mother into its own record. No link article is made here:
  // the tests add theirs, right or wrong, and the verifier compares it with this field.
  uint32_t FilleDe(uint32_t AMere) {
    const uint32_t f = F.Creer("TXiRelationMatiereMEF", true);
    TypeRelationMatiereMEF r = B().FRelationMatiereMEF->Get(f);
    r.NumeroRelationMere = AMere;
    B().FRelationMatiereMEF->ModifierArticle(f, r);
    return f;
  }
  // The same text serves for a mother that is missing and for one that exists but is not the
  // daughter's.
  static std::string Ligne(uint32_t ALien) {
    return Num("NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF ", ALien);
  }
};

TEST_F(RelationsMereFille, MereManquanteRefaiteDeLaMereDeLaFille) {
  // The link names a mother that does not exist while the daughter's record still names Mere,
  // which gives the repair a value to take.
  const uint32_t lien =
      Casse("TXiRelationRelationsMatiereMEF", {{"NumeroRelationMere", ValeurCassee}, {"NumeroRelationFille", Fille}});
  // The links' service keeps the relations' mothers: they are left out of the dumps.
  const L autres = Images({B().FRelationRelationsMatiereMEF, B().FRelationMatiereMEF});
  EXPECT_EQ(Verifier(B().FRelationRelationsMatiereMEF, Sans), L{Ligne(lien)});
  const L lignes = Verifier(B().FRelationRelationsMatiereMEF, Avec);
  // Fatal, since the two lines are read by index below.
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0], Ligne(lien));
  // Searching backwards from position 0 can match only at the start: the beginning of the line is
  // checked and its end left free.
  EXPECT_EQ(lignes[1].rfind("Correction NumeroMatiereMere pour la RelationMatiereMEF ", 0), 0u) << lignes[1];
  // The repair replaces the link instead of editing it, so the count matters: the broken link must
  // not stay beside the new one, nor both be lost.
  const TCardinalDynArray liens = B().FRelationRelationsMatiereMEF->NumerosArticles();
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_EQ(liens[0], lien) << "the number freed is taken again";
  EXPECT_EQ(B().FRelationRelationsMatiereMEF->Get(lien).NumeroRelationMere, Mere);
  EXPECT_EQ(B().FRelationRelationsMatiereMEF->Get(lien).NumeroRelationFille, Fille);
  // Deleting a link can detach the daughter, as the next test shows; after the repair it must name
  // Mere again.
  EXPECT_EQ(B().FRelationMatiereMEF->Get(Fille).NumeroRelationMere, Mere);
  EXPECT_EQ(Images({B().FRelationRelationsMatiereMEF, B().FRelationMatiereMEF}), autres);
  EXPECT_TRUE(Verifier(B().FRelationRelationsMatiereMEF, Sans).empty());
}

TEST_F(RelationsMereFille, AutreMereExistanteLienSupprime) {
  const uint32_t autreMere = F.Creer("TXiRelationMatiereMEF", true);
  // This mother exists, so there is nothing to rebuild: the link says autreMere, the daughter's
  // record says Mere, and it is the link that goes.
  const uint32_t lien = Article(*B().FRelationRelationsMatiereMEF, [&](TypeRelationRelationsMatiereMEF& l) {
    l.NumeroRelationMere = autreMere;
    l.NumeroRelationFille = Fille;
  });
  // The relations' own table is left out as well, because deleting the link changes the mother in
  // the daughter's record.
  const L autres = Images({B().FRelationRelationsMatiereMEF, B().FRelationMatiereMEF});
  EXPECT_EQ(Verifier(B().FRelationRelationsMatiereMEF, Avec),
            (L{Ligne(lien), "Suppression de la RelationRelationsMatiereMEF numero " + std::to_string(lien)}));
  EXPECT_FALSE(B().FRelationRelationsMatiereMEF->Existe(lien));
  EXPECT_EQ(B().FRelationMatiereMEF->Get(Fille).NumeroRelationMere, Fille) << "unlinked, a mother of itself";
  EXPECT_EQ(Images({B().FRelationRelationsMatiereMEF, B().FRelationMatiereMEF}), autres);
}

TEST_F(RelationsMereFille, LienDeLaRelationAElleMeme) {
  const uint32_t lien = Article(*B().FRelationRelationsMatiereMEF, [&](TypeRelationRelationsMatiereMEF& l) {
    l.NumeroRelationMere = Mere;
    l.NumeroRelationFille = Mere;
  });
  // Run alone over the table: the mother check comes before this one in the list and could
  // otherwise speak or delete first.
  EXPECT_EQ(
      Tous<TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF>(B().FRelationRelationsMatiereMEF, Avec),
      (L{Num("NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF ", lien),
         Std(MsgSuppressionArticleEffectuee, "TXiRelationRelationsMatiereMEF", lien)}));
}

// --- pupils' resources ---

TEST_F(CatalogueHorairesRV, RessourcesDesElevesParGenre) {
  using G = TypeGenreRessource;
  const uint32_t eleve = F.Creer("TXiEleve");
  // Both parts exist, so only the class they belong to tells them apart.
  const uint32_t partie = Partie(Classe), partieAilleurs = Partie(AutreClasse);
  // The pupil's own class, held as an article of the same table: the parts are judged against it.
  // It stays for the whole test and must pass in each run, since no line is expected for it.
  Article(*B().FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
    r.GenreRessource = G::Classe;
    r.NumeroRessource = Classe;
    r.NumeroEleve = eleve;
  });
  // These three exist, so their refusal below comes from the genre and not from a missing number.
  const uint32_t groupe = F.Creer("TXiGroupe"), prof = F.Creer("TXiProfesseur"), salle = F.Creer("TXiSalle");
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Ressource;
    const char* Message;  // nil: passes; a numbered text, or the standard one of the resource
  };
  // Resource, genre and kinship are checked in that order. A missing class or part is caught by
  // the resource check, while a missing group passes it without a line and is refused for its
  // genre.
  const Cas cas[] = {
      {"a part of the pupil's class", G::PartieDivision, partie, nullptr},
      {"a part of another class", G::PartieDivision, partieAilleurs,
       "Partie de classe incorrect pour le RelationRessourceEleve "},
      {"a class broken", G::Classe, ValeurCassee, "NumeroRessource incorrect"},
      {"a part broken", G::PartieDivision, ValeurCassee, "NumeroRessource incorrect"},
      {"a group", G::Groupe, groupe, "GenreRessource incorrect pour la RelationRessourceEleve "},
      {"a group broken: only its genre", G::Groupe, ValeurCassee,
       "GenreRessource incorrect pour la RelationRessourceEleve "},
      {"a teacher", G::Professeur, prof, "GenreRessource incorrect pour la RelationRessourceEleve "},
      {"a room", G::Salle, salle, "GenreRessource incorrect pour la RelationRessourceEleve "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Casse(
        "TXiRelationRessourceEleve",
        {{"GenreRessource", static_cast<uint32_t>(c.Genre)}, {"NumeroRessource", c.Ressource}, {"NumeroEleve", eleve}});
    ASSERT_NE(n, 0u);
    const L autres = Images({B().FRelationRessourceEleve});
    L attendu;
    if (c.Message) {
      const std::string message = c.Message;
      // A trailing space marks the texts completed by the number alone; the others are standard
      // lines, which also take the table's name. "NumeroRessource incorrect" has no such space, so
      // it goes through Std.
      attendu = {message.back() == ' ' ? Num(message, n) : Std(message, "TXiRelationRessourceEleve", n),
                 Std(MsgSuppressionArticleEffectuee, "TXiRelationRessourceEleve", n)};
    }
    // The whole list runs, yet a failing row gives one fault only: the article is deleted at the
    // first, and the checks after it stay silent.
    EXPECT_EQ(Verifier(B().FRelationRessourceEleve, Avec), attendu);
    EXPECT_EQ(B().FRelationRessourceEleve->Existe(n), c.Message == nullptr);
    EXPECT_EQ(Images({B().FRelationRessourceEleve}), autres);
    // A row that passes is removed by hand, so that the next case starts with the pupil's class
    // alone in the table.
    if (B().FRelationRessourceEleve->Existe(n)) B().FRelationRessourceEleve->DetruireArticle(n);
  }
}

// --- forecast services' and structures' relations ---

// An ancestor service of a forecast class holding one MEF, its child, and subject-MEF relations of that
// MEF, of another MEF, and of that MEF deactivated.
struct RelationsPrevisionnelles : CatalogueHorairesRV {
  // The members must stay in this order: the services need ClassePrev, Enfant needs Ancetre and
  // the relations need their MEF. One moved too early would read a number not yet set.
  uint32_t ClassePrev = F.Creer("TXiClassePrev", true);
  uint32_t MEF = F.Creer("TXiMEF", true), AutreMEF = F.Creer("TXiMEF", true);
  uint32_t Ancetre = Service(0, true), Enfant = Service(Ancetre, false);
  uint32_t Relation = MatiereMEF(MEF, false), Ailleurs = MatiereMEF(AutreMEF, false), Eteinte = MatiereMEF(MEF, true);
  // Runs after the members are set. Only MEF is tied to the forecast class; AutreMEF is left out,
  // and that is what makes Ailleurs fail to conform.
  RelationsPrevisionnelles() {
    Article(*B().FRelationClassePrevMef, [&](TypeRelationClassePrevMef& r) {
      r.NumeroClassePrev = ClassePrev;
      r.NumeroMef = MEF;
    });
  }
  // A father 0 names the service itself.
  uint32_t Service(uint32_t APere, bool AEstPere) {
    const uint32_t s = F.Creer("TXiServicePrevisionnel", true);
    TypeServicePrevisionnel r = B().FServicePrevisionnel->Get(s);
    // Service(0, true) gives an ancestor that is its own father; Service(Ancetre, false) gives a
    // child naming that ancestor.
    r.NumeroServicePere = APere ? APere : s;
    r.EstPere = AEstPere;
    r.EstRegroupement = false;
    r.Desactive = false;
    r.NumeroClassePrev = ClassePrev;
    // Ancestor and child get the same non-zero duration, so the structure test refuses the child
    // for being a child and not for lacking a duration.
    r.DureeClasse = TypeDuree::Create(1.0 / 24);
    B().FServicePrevisionnel->ModifierArticle(s, r);
    return s;
  }
  uint32_t MatiereMEF(uint32_t AMEF, bool ADesactivee) {
    const uint32_t m = F.Creer("TXiRelationMatiereMEF", true);
    TypeRelationMatiereMEF r = B().FRelationMatiereMEF->Get(m);
    r.NumeroMEF = AMEF;
    r.Desactivee = ADesactivee;
    B().FRelationMatiereMEF->ModifierArticle(m, r);
    return m;
  }
  // A and B go into the two fields named in the call to Essayer, in that order.
  struct Cas {
    const char* Nom;
    uint32_t A, B;
    const char* Message;  // numbered; nil: passes
  };
  // Each case alone in the table, through the tree's verifier with correction.
  void Essayer(TXiClientServeur_* ATable, const char* AChampA, const char* AChampB, const std::vector<Cas>& ACas) {
    for (const Cas& c : ACas) {
      SCOPED_TRACE(c.Nom);
      // The type to create is taken from the table itself, so one loop serves the three relation
      // tables tested below.
      const uint32_t n = Casse(ATable->ClassName(), {{AChampA, c.A}, {AChampB, c.B}});
      ASSERT_NE(n, 0u);
      const L autres = Images({ATable});
      const L attendu =
          c.Message ? L{Num(c.Message, n), Std(MsgSuppressionArticleEffectuee, ATable->ClassName(), n)} : L{};
      EXPECT_EQ(Verifier(ATable, Avec), attendu);
      EXPECT_EQ(ATable->Existe(n), c.Message == nullptr);
      EXPECT_EQ(Images({ATable}), autres);
      // Failing articles are already gone through the correction; removing those that pass leaves
      // the table empty for the next case.
      if (ATable->Existe(n)) ATable->DetruireArticle(n);
    }
  }
};

// The failing rows change one thing at a time from the valid pair (Ancetre, Relation): the
// service, then the activation, then the MEF. Each therefore meets a different one of the three
// checks written by hand.
TEST_F(RelationsPrevisionnelles, RelationsMatiereMEFDesServices) {
  Essayer(B().FRelationServicePrevisionnelMatiereMEF, "NumeroServicePrev", "NumeroRelationMatiereMEF",
          {
              {"an ancestor, a relation of its class's MEF", Ancetre, Relation, nullptr},
              {"a child service", Enfant, Relation,
               "ServicePrev incorrect (ne doit pas avoir de relations) pour la RelationServicePrevisionnelMatiereMef "},
              {"a deactivated relation", Ancetre, Eteinte,
               "RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef "},
              {"a MEF outside the forecast class", Ancetre, Ailleurs,
               "RelationServicePrevisionnelMatiereMef non conforme au MEFs de la classePrev du ServicePrev "},
          });
}

TEST_F(RelationsPrevisionnelles, RelationsDesStructures) {
  const uint32_t structure = F.Creer("TXiStructurePRV", true);
  Essayer(B().FRelationStructureMatiereMEF, "NumeroStructure", "NumeroRelationMatiereMEF",
          {
              {"an active relation", structure, Relation, nullptr},
              {"a deactivated relation", structure, Eteinte,
               "La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF "},
          });
  // Another type of structure: NumeroStructure is filled from TXiStructurePRV for the subject-MEF
  // relations and from TXiStructureClassePrev for the services.
  const uint32_t structureClasse = F.Creer("TXiStructureClassePrev", true);
  Essayer(
      B().FRelationStructureServiceClassePrev, "NumeroStructure", "NumeroService",
      {
          {"a father with a duration", structureClasse, Ancetre, nullptr},
          {"a child", structureClasse, Enfant, "NumeroService incorrect pour le RelationStructureServiceClassePrev "},
      });
}

// --- violations' courses ---

struct CoursDeViolations : CatalogueHorairesRV {
  uint32_t Violation = F.Creer("TXiViolation");
  // Pere and Fils are tied together by the constructor. Simple is left out of any such tie, and
  // then counts as its own father.
  uint32_t Simple = F.Creer("TXiCours", true), Pere = F.Creer("TXiCours", true), Fils = F.Creer("TXiCours", true);
  // Fatherhood comes from this course relation; the three course records themselves are not
  // changed here.
  CoursDeViolations() {
    Article(*B().FRelationCours, [&](TypeRelationCours& r) {
      r.NumeroCoursPere = Pere;
      r.NumeroCoursFils = Fils;
    });
  }
  // Complice 0 means no accomplice and PereDuComplice 0 no father. Passe also tells whether the
  // article survives the correction.
  struct Cas {
    const char* Nom;
    uint32_t Cours, PereDuCours, Complice, PereDuComplice;
    bool Passe;
  };
  // C is the only check run: rows with a missing course or accomplice would otherwise also be
  // caught by the reference rows of the same table, and the single fault expected would not hold.
  template <class C>
  void Essayer(const std::vector<Cas>& ACas, const char* AMessage) {
    for (const Cas& c : ACas) {
      SCOPED_TRACE(c.Nom);
      const uint32_t n =
          Casse("TXiRelationViolationCours", {{"FNumeroViolation", Violation},
                                              {"FNumeroCours", c.Cours},
                                              {"FNumeroCoursPere", c.PereDuCours},
                                              {"FContribution.FNumeroCompliceEsclave", c.Complice},
                                              {"FContribution.FNumeroPereDeCompliceEsclave", c.PereDuComplice}});
      ASSERT_NE(n, 0u);
      const L attendu = c.Passe ? L{}
                                : L{Std(AMessage, "TXiRelationViolationCours", n),
                                    Std(MsgSuppressionArticleEffectuee, "TXiRelationViolationCours", n)};
      EXPECT_EQ(Seul(Creer<C>(nullptr), B().FRelationViolationCours, n, Avec), attendu);
      EXPECT_EQ(B().FRelationViolationCours->Existe(n), c.Passe);
      if (B().FRelationViolationCours->Existe(n)) B().FRelationViolationCours->DetruireArticle(n);
    }
  }
};

// Without an accomplice the father must be 0; with Fils it must be Pere; with Simple it must be
// Simple itself, 0 being refused. A missing accomplice passes here even with a father, since its
// own reference row is there to report it.
TEST_F(CoursDeViolations, PereDuComplice) {
  Essayer<TVerificateurParenteCompliceEsclaveDeRelationViolationCours>(
      {
          {"no accomplice, no father", Simple, Simple, 0, 0, true},
          {"no accomplice, a father", Simple, Simple, 0, Pere, false},
          {"an accomplice missing", Simple, Simple, ValeurCassee, Pere, true},
          {"a child accomplice with its father", Simple, Simple, Fils, Pere, true},
          {"a child accomplice with another father", Simple, Simple, Fils, Simple, false},
          {"a simple accomplice, its own father", Simple, Simple, Simple, Simple, true},
          {"a simple accomplice without father", Simple, Simple, Simple, 0, false},
      },
      "FContribution.FNumeroPereDeCompliceEsclave incorrect");
}

// The rule of the accomplice applied to the course: Simple goes with Simple and Fils with Pere,
// while Fils as its own father is refused because a relation gives it another. A missing course
// passes, being left to the FNumeroCours row.
TEST_F(CoursDeViolations, PereDuCours) {
  Essayer<TVerificateurParenteCoursDeRelationViolationCours>(
      {
          {"a simple course, its own father", Simple, Simple, 0, 0, true},
          {"a simple course, another father", Simple, Pere, 0, 0, false},
          {"a child with its father", Fils, Pere, 0, 0, true},
          {"a child as its own father", Fils, Fils, 0, 0, false},
          {"a course missing", ValeurCassee, Pere, 0, 0, true},
      },
      "FNumeroCoursPere incorrect");
}

TEST_F(CoursDeViolations, SansCompliceMaisUnPereSupprimeParLeVerificateur) {
  // The row "no accomplice, a father" again, now through the table's full list. Course, violation
  // and Pere all exist, so the earlier checks have nothing to say and a single fault is expected.
  const uint32_t n = Casse("TXiRelationViolationCours", {{"FNumeroViolation", Violation},
                                                         {"FNumeroCours", Simple},
                                                         {"FNumeroCoursPere", Simple},
                                                         {"FContribution.FNumeroCompliceEsclave", 0},
                                                         {"FContribution.FNumeroPereDeCompliceEsclave", Pere}});
  const L autres = Images({B().FRelationViolationCours});
  // Reported but kept, so that the corrected run meets the same article.
  EXPECT_EQ(Verifier(B().FRelationViolationCours, Sans),
            L{Std("FContribution.FNumeroPereDeCompliceEsclave incorrect", "TXiRelationViolationCours", n)});
  EXPECT_EQ(Verifier(B().FRelationViolationCours, Avec),
            (L{Std("FContribution.FNumeroPereDeCompliceEsclave incorrect", "TXiRelationViolationCours", n),
               Std(MsgSuppressionArticleEffectuee, "TXiRelationViolationCours", n)}));
  EXPECT_FALSE(B().FRelationViolationCours->Existe(n));
  EXPECT_EQ(Images({B().FRelationViolationCours}), autres);
}

// Correction is on, and still no line comes from a table without articles. The fixture itself
// creates only classes, so none of these links exists yet.
TEST_F(CatalogueHorairesRV, TablesVidesRienASignaler) {
  // The casts give the braced list a single element type, the common base; from four different
  // pointer types none could be deduced.
  for (TXiClientServeur_* table : {static_cast<TXiClientServeur_*>(B().FRelationPartiesDeClasse),
                                   static_cast<TXiClientServeur_*>(B().FRelationProfesseurProfesseurGEP),
                                   static_cast<TXiClientServeur_*>(B().FRelationRelationsMatiereMEF),
                                   static_cast<TXiClientServeur_*>(B().FRelationViolationCours)}) {
    SCOPED_TRACE(table->ClassName());
    EXPECT_TRUE(Verifier(table, Avec).empty());
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
