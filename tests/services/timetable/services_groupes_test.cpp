// The groups' and their components' services on a product base with the product's local proxy list, the
// courses, the modification dates and the publications replaced by recording doubles applied to the
// tables: a group's level read from its name in the French edition only, its name kept to 16 characters
// and refused twice; the reserved empty group protected; the deletion's steps in order, a group still
// named by a pupil kept whole; the contract following the components in a private base built from the
// national export only; the merge of two groups through the course service, a father course left to the
// deletion and a refusal keeping everything; a component's change checked in its genre's table; the
// parameters declared over their tables and the rights' rows.
#include "services/timetable/services_groupes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/pays_distribution.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/droits_services.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"
#include "services/timetable/support/declarations_essai.h"
#include "services/timetable/support/espions_services.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreRessource;

// The courses: a resource taken out of every course; resources replaced in the courses given, refused
// when the test says so (nothing changed then).
class TCoursEspion : public TEspion<IServiceCours> {
 public:
  using TEspion::TEspion;
  // While true, ModifierRessources still journals its call but returns a refusal before it reads
  // or writes a relation, so a test sees both the attempt and untouched tables.
  bool Refuse = false;
  void SupprimerToutesRelationsDeRessourceAvecException(G AGenre, uint32_t ANumero) override {
    // The genre is journalled as its number, so the expectations below show a group as 1, followed
    // by the resource's number.
    Noter("SupprimerToutesRelationsDeRessourceAvecException " + N(static_cast<uint32_t>(AGenre)) + " " + N(ANumero));
    for (uint32_t r : J.Base->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre))
      J.Base->FRelationCoursRessource->DetruireCS(r);
  }
  // The domain parameter is left unnamed and plays no part: a relation changes hands whole,
  // whatever weeks were asked for. Both arrays are journalled in full, but the replacement uses
  // just the first element of each, so neither may be empty when the call is not refused.
  TypeRefusMultiple ModifierRessources(const TCardinalDynArray& AListeCours, G AGenre,
                                       const TCardinalDynArray& ARemplacees, const TCardinalDynArray& ARemplacantes,
                                       TypeDomaine, TypeOptionsModifRessource AOptions) override {
    // The last field is 1 when the options contain cSansAjouterAuPere and 0 otherwise, which lets
    // a test check the option without comparing the whole set.
    Noter("ModifierRessources " + Liste(AListeCours) + " " + N(static_cast<uint32_t>(AGenre)) + " " +
          Liste(ARemplacees) + " " + Liste(ARemplacantes) + " " +
          N(AOptions.Contient(TypeOptionModifRessource::cSansAjouterAuPere)));
    TypeRefusMultiple refus;
    // A refusal travels in the returned value, not as an exception; the caller has to read it and
    // decide to stop. The code added here is what makes the result differ from the one returned
    // after a successful replacement.
    if (Refuse) {
      AjouterCodeRefus(refus, TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE);
      return refus;
    }
    // The relations of the replaced resource are looked up again for each course. With the
    // resource in courses 1, 2 and 3 and a call for 1 and 3, the relation of course 2 is met and
    // skipped, so it keeps the old resource.
    for (uint32_t cours : AListeCours)
      for (uint32_t r :
           J.Base->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(ARemplacees[0], AGenre)) {
        TypeRelationCoursRessource relation = J.Base->FRelationCoursRessource->Get(r);
        if (relation.NumeroCours != cours) continue;
        relation.NumeroRessource = ARemplacantes[0];
        J.Base->FRelationCoursRessource->ModifierCS(r, relation);
      }
    return refus;
  }
};

// Builds a base, the product's local services over it and three recording doubles that take the
// place of product services. Tests act through S() and C(), then read the tables directly through
// B and the calls made to the doubles through J.
class ServicesGroupes : public ::testing::Test {
 protected:
  // The order matters. The journal gets its base first because the doubles change tables through
  // it; the list must exist before the doubles can register in it. The reserved structure is
  // recorded before any test asks for the main establishment or the empty group.
  void SetUp() override {
    J.Base = B.operator->();
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Structure = EnregistrerStructureReservee(*B.operator->(), F);
    Cours.Enregistrer(Liste.get());
    Modifications.Enregistrer(Liste.get());
    Publications.Enregistrer(Liste.get());
    // The empty contract is a real record with a number of its own, declared to the table as its
    // empty one. Tests can therefore tell a group that was given this contract from one whose
    // field was left at 0.
    ContratVide = Contrat("");
    B->FContrat->SetNumeroArticleVide(ContratVide);
  }

  IPtr<IServiceGroupe> S() { return ServiceDeListe<IServiceGroupe>(Liste.get()); }
  IPtr<IServiceRelationGroupeComposante> C() { return ServiceDeListe<IServiceRelationGroupeComposante>(Liste.get()); }
  // Goes through the service, so the cut and the uniqueness check on names apply here too; a
  // refused name throws out of the helper into the test. Two calls in one test need names that
  // differ in their first 16 characters.
  uint32_t Groupe(const std::string& ANom) {
    uint32_t n = 0;
    S()->Creer(ANom, n);
    return n;
  }
  uint32_t Contrat(const std::string& ACode) {
    return B.Article(*B->FContrat, [&](TypeContrat& c) { c.Code = ACode; });
  }
  // The base's main establishment (the reserved structure's) given that origin and status.
  void Etablissement(TypeOrigineConstruction AOrigine, TypeStatutEtablissement AStatut) {
    // The origin is stored on the base's record and the status on the establishment that record
    // names, so two tables are written. The reserved structure must already be recorded, or there
    // is no main record to start from.
    const uint32_t principal = B->FEtablissementBase->NumeroPrincipal();
    TypeEtablissementBase base = B->FEtablissementBase->Get(principal);
    base.OrigineConstruction = AOrigine;
    B->FEtablissementBase->ModifierArticle(principal, base);
    TypeEtablissement etablissement = B->FEtablissement->Get(base.NumeroEtablissement);
    etablissement.Statut = AStatut;
    B->FEtablissement->ModifierArticle(base.NumeroEtablissement, etablissement);
  }
  // A class of a national division under that contract.
  uint32_t ClasseSousContrat(uint32_t AContrat) {
    // The contract is reached in two steps: the class names a division and the division names the
    // contract. Putting the contract's number in the division's name keeps the names apart when
    // divisions are made for different contracts.
    const uint32_t division = B.Article(*B->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = "D" + N(AContrat);
      d.NumeroContrat = AContrat;
    });
    const uint32_t classe = B.Classe();
    TypeClasse c = B->FClasse->Get(classe);
    c.NumeroDivisionGEP = division;
    B->FClasse->ModifierArticle(classe, c);
    return classe;
  }
  // Writes the record straight into the table, not through ModifierContrat, so a test can plant a
  // stale contract without running any of the service's own logic.
  void FixerContrat(uint32_t AGroupe, uint32_t AContrat) {
    TypeGroupe g = B->FGroupe->Get(AGroupe);
    g.NumeroContrat = AContrat;
    B->FGroupe->ModifierArticle(AGroupe, g);
  }
  // The count includes the reserved empty group, so it is not 0 in a fresh base; tests compare it
  // before and after a call instead of with a fixed number.
  uint32_t Nombre() const { return B->FGroupe->NombreArticles(); }

  // The doubles outlive the list that holds their proxies.
  TJournalEspions J;
  TCoursEspion Cours{J, "Cours"};
  // The journal name is singular although the member is plural; expected lines must start with
  // "Modification." and, for the next double, "Publication.".
  TSuppressionEspion<IServiceModificationRessource> Modifications{J, "Modification",
                                                                  NV_TABLE_DE(FModificationRessource)};
  TSuppressionEspion<IServicePublication> Publications{J, "Publication", NV_TABLE_DE(FPublication)};

  // Members are built in this order and destroyed in reverse. The base has to come before the list
  // and the article factory, which are both constructed from it, and it is still alive when they
  // are destroyed.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TFabriqueArticles F{*static_cast<TBaseXi*>(B.operator->()), JeuZYV()};
  TStructureReservee Structure;
  uint32_t ContratVide = 0;
};

// --- creations and fields -------------------------------------------------------------------------------

TEST_F(ServicesGroupes, ANameAnnouncesItsLevelInTheFrenchEditionOnly) {
  // A level must be registered under OCN_Pre_3EME for a name such as "3A" to lead to it; creating
  // the record alone does not tie it to that predefined level.
  const uint32_t troisieme = B.Article(*B->FNiveau, [](TypeNiveau&) {});
  B->FNiveau->AjouterNiveauPredefini(TypeOrigineCreationNiveau::OCN_Pre_3EME, troisieme);
  struct Cas {
    TypePaysDistribution Pays;
    const char* Nom;
    bool Repartition;
    uint32_t Niveau;
  };
  // The four groups are created in the same base, hence four different names. "3C" would announce
  // the level too, so its 0 comes from the edition; "Z1" is created in the French edition, so its
  // 0 comes from the name.
  for (const Cas& cas : {Cas{FRANCE, "3A", false, troisieme}, Cas{FRANCE, "3B", true, troisieme},
                         Cas{ITALIE, "3C", false, 0}, Cas{FRANCE, "Z1", false, 0}}) {
    SCOPED_TRACE(cas.Nom);
    // The edition is held outside the fixture and outlives the test. The call returns the previous
    // one, which is put back right after the creation so that later cases and tests start from
    // what they expect.
    const TypePaysDistribution ancien = DefinirPaysDistribution(cas.Pays);
    uint32_t groupe = 0;
    if (cas.Repartition)
      S()->CreerParRepartition(cas.Nom, groupe);
    else
      S()->Creer(cas.Nom, groupe);
    DefinirPaysDistribution(ancien);
    const TypeGroupe g = B->FGroupe->Get(groupe);
    EXPECT_EQ(g.NumeroNiveau, cas.Niveau);
    // The mark tells the two creation methods apart: CreerParRepartition sets it and Creer leaves
    // it false, while level and contract are filled the same way by both.
    EXPECT_EQ(g.CreeParRepartition, cas.Repartition);
    EXPECT_EQ(g.NumeroContrat, ContratVide) << "the contract table's empty record";
  }
}

TEST_F(ServicesGroupes, ANameKeepsSixteenCharactersAndIsNotTakenTwice) {
  // The name has 17 characters, so the final Q is dropped and the stored name ends in P.
  const uint32_t groupe = Groupe("ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(B->FGroupe->Get(groupe).Nom.VersChaine(), "ABCDEFGHIJKLMNOP");
  const uint32_t avant = Nombre();
  uint32_t second = 0;
  // The first attempt equals the stored name as it stands; the second has 19 characters and equals
  // it once reduced to 16. Both being refused shows that uniqueness is judged on the shortened
  // name, and the unchanged count that no record is left behind.
  EXPECT_ANY_THROW(S()->Creer("ABCDEFGHIJKLMNOP", second));
  EXPECT_ANY_THROW(S()->Creer("ABCDEFGHIJKLMNOPXYZ", second)) << "the same name once cut";
  EXPECT_EQ(Nombre(), avant);
  const uint32_t autre = Groupe("AUTRE");
  // A change of name meets the same uniqueness rule as a creation, and the refused group keeps the
  // name it had.
  EXPECT_ANY_THROW(S()->ModifierNom(autre, "ABCDEFGHIJKLMNOP"));
  EXPECT_EQ(B->FGroupe->Get(autre).Nom.VersChaine(), "AUTRE");
}

TEST_F(ServicesGroupes, TheReservedEmptyGroupIsNeitherChangedNorDeleted) {
  const uint32_t vide = Structure.GroupeVide;
  // The calls are kept as named functions so that one loop checks the same refusal for a deletion
  // and for changes to three different fields; the name goes into the trace to show which call
  // failed.
  for (const auto& [nom, appel] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"Supprimer", [&] { S()->Supprimer(vide); }},
           {"ModifierNom", [&] { S()->ModifierNom(vide, "X"); }},
           {"ModifierEffectif", [&] { S()->ModifierEffectif(vide, 3); }},
           {"ModifierNomTAMBRIX", [&] { S()->ModifierNomTAMBRIX(vide, "X"); }}}) {
    SCOPED_TRACE(nom);
    // A plain check on the exception's type would not be enough, since EResultat carries other
    // results as well. The catch looks inside it: the cast gives null for any result other than
    // TResultatBaseArticleParDefaut, and the expectation then fails.
    try {
      appel();
      // Reached when the call returns normally. It records a failure without throwing, so the
      // remaining calls are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const EResultat& e) {
      EXPECT_TRUE(dynamic_cast<TResultatBaseArticleParDefaut*>(e.GetResultat().get())) << e.what();
    }
  }
  EXPECT_TRUE(B->FGroupe->Existe(vide));
  EXPECT_TRUE(J.Appels.empty()) << "refused before the cascade";
}

TEST_F(ServicesGroupes, TheFieldsChangeAfterTheirReferencesAreChecked) {
  const uint32_t groupe = Groupe("G1");
  const uint32_t niveau = B.Article(*B->FNiveau, [](TypeNiveau&) {});
  // Three kinds of number are tried: an existing level is stored, 9999, which names no record, is
  // refused, and 0 is accepted and clears the field.
  S()->ModifierNiveau(groupe, niveau);
  EXPECT_EQ(B->FGroupe->Get(groupe).NumeroNiveau, niveau);
  EXPECT_THROW(S()->ModifierNiveau(groupe, 9999), EExceptionArticleInexistant);
  S()->ModifierNiveau(groupe, 0);
  EXPECT_EQ(B->FGroupe->Get(groupe).NumeroNiveau, 0u);
  // The group stores the national group's number together with a copy of its name. "GROUPE
  // NATIONAL LONG" has 20 characters; the first 16 end with the space after NATIONAL, and that
  // space is kept.
  const uint32_t national = B.Article(*B->FGroupeGEP, [](TypeGroupeGEP& g) { g.Nom = "GROUPE NATIONAL LONG"; });
  S()->ModifierGEPGroupe(groupe, national);
  EXPECT_EQ(B->FGroupe->Get(groupe).NumeroGroupeGEP, national);
  EXPECT_EQ(B->FGroupe->Get(groupe).NomGroupeGEP.VersChaine(), "GROUPE NATIONAL ") << "its name kept to 16";
  EXPECT_THROW(S()->ModifierContrat(groupe, 9999), EExceptionArticleInexistant);
  // With OOT_ContinuerSiErreur the unknown number does not throw: it is listed in the returned
  // result, and the change to the valid group stands.
  IPtr<IResultat> r = S()->ModifierEffectifTableau({groupe, 9999}, 12, O::OOT_ContinuerSiErreur);
  EXPECT_EQ(NumerosEchecsDeResultat(r), TCardinalDynArray{9999});
  EXPECT_EQ(B->FGroupe->Get(groupe).Effectif, 12u);
}

// --- deletions ------------------------------------------------------------------------------------------

TEST_F(ServicesGroupes, ADeletionTakesWhatNamesTheGroupInOrder) {
  // One row of each kind that names the group is prepared first, so that the deletion has
  // something to remove at each step checked below.
  const uint32_t groupe = Groupe("G1");
  const uint32_t cours = B.Cours();
  B.Relation(cours, G::Groupe, groupe);
  // A relation needs a family and a sub-family to name, so those are created first. Its genre must
  // be the groups' one, because the element's number alone does not say which table it belongs to.
  const uint32_t famille =
      B.Article(*B->FFamille, [](TypeFamille& f) { f.GenreFamille = TypeGenreFamille::FamGroupe; });
  const uint32_t sousFamille = B.Article(*B->FSousFamille, [&](TypeSousFamille& s) { s.NumeroFamille = famille; });
  B.Article(*B->FRelationFamille, [&](TypeRelationFamille& r) {
    r.GenreFamille = TypeGenreFamille::FamGroupe;
    r.NumeroElement = groupe;
    r.NumeroFamille = famille;
    r.NumeroSousFamille = sousFamille;
  });
  uint32_t composante = 0;
  C()->Creer(groupe, B.Classe(), G::Classe, composante);
  // Modification dates and publications use the wider genre type, TypeGenreRessourceEx, where a
  // group is greGroupe and not G::Groupe.
  const uint32_t marque = B.Article(*B->FModificationRessource, [&](TypeModificationRessource& m) {
    m.GenreRessource = TypeGenreRessourceEx::greGroupe;
    m.NumeroRessource = groupe;
  });
  const uint32_t publication = B.Article(*B->FPublication, [&](TypePublication& p) {
    p.GenreRessource = TypeGenreRessourceEx::greGroupe;
    p.NumeroRessource = groupe;
  });

  S()->Supprimer(groupe);
  // The journal proves the order of the three doubled services. The family relation and the
  // component go through the product's own services, which write nothing to the journal, so the
  // checks that follow cover their absence but not their place in the sequence.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Cours.SupprimerToutesRelationsDeRessourceAvecException 1 " + N(groupe),
                                                "Modification.SupprimerTableau [" + N(marque) + "] 0",
                                                "Publication.SupprimerTableau [" + N(publication) + "] 0"}));
  EXPECT_FALSE(B->FGroupe->Existe(groupe));
  EXPECT_TRUE(B->FRelationFamille->NumerosArticlesDElementNumeroEtGenre(groupe, TypeGenreFamille::FamGroupe).empty());
  EXPECT_FALSE(B->FRelationGroupeComposante->Existe(composante));
}

// A pupil still in the group keeps it: the table refuses its deletion, and everything the cascade did is
// rolled back.
TEST_F(ServicesGroupes, AGroupStillNamedByAPupilIsKeptWhole) {
  const uint32_t groupe = Groupe("G1");
  uint32_t composante = 0;
  // The component is there as a witness: the cascade removes it before the table refuses the
  // group, so finding it afterwards shows that the transaction was undone and not merely stopped.
  C()->Creer(groupe, B.Classe(), G::Classe, composante);
  const uint32_t eleve = B.Article(*B->FEleve, [](TypeEleve& e) { e.Nom = "MARTIN"; });
  B.Membre(G::Groupe, groupe, eleve);
  EXPECT_ANY_THROW(S()->Supprimer(groupe));
  EXPECT_TRUE(B->FGroupe->Existe(groupe));
  EXPECT_TRUE(B->FRelationGroupeComposante->Existe(composante));

  // Deleting everything with the continue option reports the failures instead of throwing. Two
  // groups exist and neither can go: the reserved one, recorded in SetUp and listed first, and the
  // one the pupil still names.
  IPtr<IResultat> r = S()->SupprimerTous(O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  const TCardinalDynArray echecs = NumerosEchecsDeResultat(r);
  EXPECT_EQ(echecs, (TCardinalDynArray{Structure.GroupeVide, groupe}));
}

// --- the contract ---------------------------------------------------------------------------------------

// Adding a class to a group whose contract no longer holds: the group takes its classes' contract in a
// private establishment's base built from the national export, and in no other.
struct TCasContrat {
  // Also used as the suffix of the generated test's name, for which GoogleTest accepts letters,
  // digits and underscores, so it can hold no spaces.
  const char* Nom;
  TypeOrigineConstruction Origine;
  TypeStatutEtablissement Statut;
  // True when the group must end with its class's contract, false when it must keep the stale one.
  bool Change;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TCasContrat; without it a failing case would be printed as raw bytes.
void PrintTo(const TCasContrat& ACas, std::ostream* ASortie) { *ASortie << ACas.Nom; }

// The fixture already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ContratGroupes : public ServicesGroupes, public ::testing::WithParamInterface<TCasContrat> {};

TEST_P(ContratGroupes, AComponentUpdatesAStaleContractInAPrivateNationalExportBaseOnly) {
  const uint32_t ancien = Contrat("1");
  const uint32_t nouveau = Contrat("2");
  // Origin and status are set before the component is created, because that creation is the moment
  // when the contract is reconsidered.
  Etablissement(GetParam().Origine, GetParam().Statut);
  const uint32_t classe = ClasseSousContrat(nouveau);
  const uint32_t groupe = Groupe("G1");
  FixerContrat(groupe, ancien);
  uint32_t composante = 0;
  // The group holds contract "1" and its new class leads to contract "2". In the private national
  // export base the group's number becomes that of "2"; in the two other cases it stays that of
  // "1".
  C()->Creer(groupe, classe, G::Classe, composante);
  EXPECT_EQ(B->FGroupe->Get(groupe).NumeroContrat, GetParam().Change ? nouveau : ancien);
  // The same through the class: its group's contract followed again after a stale one is written back.
  FixerContrat(groupe, ancien);
  // The link created above is still in place and is what leads from the class back to the group,
  // so no new component is needed for this second path.
  S()->MettreAJourContratDeClasse(classe);
  EXPECT_EQ(B->FGroupe->Get(groupe).NumeroContrat, GetParam().Change ? nouveau : ancien);
}

// The two negative cases each differ from the positive one by a single value, the status or the
// origin, which shows that both conditions are required.
INSTANTIATE_TEST_SUITE_P(Bases, ContratGroupes,
                         ::testing::Values(TCasContrat{"PrivateNationalExport", TypeOrigineConstruction::OC_STSWEB,
                                                       TypeStatutEtablissement::SE_Prive, true},
                                           TCasContrat{"Public", TypeOrigineConstruction::OC_STSWEB,
                                                       TypeStatutEtablissement::SE_Public, false},
                                           TCasContrat{"PrivateNewBase", TypeOrigineConstruction::OC_NouvelleBase,
                                                       TypeStatutEtablissement::SE_Prive, false}),
                         [](const ::testing::TestParamInfo<TCasContrat>& ACas) { return std::string(ACas.param.Nom); });

TEST_F(ServicesGroupes, AClassOfNoGroupUpdatesNoContract) {
  // This is the setting in which contracts do follow their classes, so the group keeping its own
  // can only come from the missing link between it and the class.
  Etablissement(TypeOrigineConstruction::OC_STSWEB, TypeStatutEtablissement::SE_Prive);
  const uint32_t classe = ClasseSousContrat(Contrat("2"));
  const uint32_t groupe = Groupe("G1");
  const uint32_t propre = Contrat("1");
  FixerContrat(groupe, propre);
  S()->MettreAJourContratDeClasse(classe);
  EXPECT_EQ(B->FGroupe->Get(groupe).NumeroContrat, propre) << "the group's own contract kept";
  // An unknown class is an error, whereas 0 on the next line must return without throwing: an
  // exception there would fail the test.
  EXPECT_THROW(S()->MettreAJourContratDeClasse(9999), EExceptionArticleInexistant);
  S()->MettreAJourContratDeClasse(0);
}

// --- the merge ------------------------------------------------------------------------------------------

class FusionGroupes : public ServicesGroupes {
 protected:
  // The parent's setup comes first because creating groups needs the service list. G2 is placed in
  // three courses and G1 in none, so any course found later for G1 comes from the merge. The
  // father is created before the child, which names it.
  void SetUp() override {
    ServicesGroupes::SetUp();
    G1 = Groupe("G1");
    G2 = Groupe("G2");
    Simple = CoursAvec(TypeParenteCours::CoursSimple);
    Pere = CoursAvec(TypeParenteCours::CoursPere);
    Fils = CoursAvec(TypeParenteCours::CoursFils, Pere);
  }
  uint32_t CoursAvec(TypeParenteCours AParente, uint32_t APere = 0) {
    const uint32_t cours = B.Cours(AParente, APere);
    TypeCours c = B->FCours->Get(cours);
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    B->FCours->ModifierArticle(cours, c);
    B.Relation(cours, G::Groupe, G2);
    return cours;
  }
  // Sorted because the relations may come back in another order than the courses. The expected
  // lists are written in creation order and so rely on later courses having higher numbers.
  std::vector<uint32_t> CoursDe(uint32_t AGroupe) {
    std::vector<uint32_t> cours;
    for (uint32_t r : B->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(AGroupe, G::Groupe))
      cours.push_back(B->FRelationCoursRessource->Get(r).NumeroCours);
    std::sort(cours.begin(), cours.end());
    return cours;
  }
  uint32_t G1 = 0, G2 = 0, Simple = 0, Pere = 0, Fils = 0;
};

// G1 takes G2's place in its simple and child courses; the father course is left to G2's deletion, which
// takes G2 out of it through the course service.
TEST_F(FusionGroupes, TheFirstGroupTakesTheSecondsSimpleAndChildCoursesThenTheSecondGoes) {
  TypeDomaineHebdomadaire toutes;
  // Week s is bit s & 7 of byte s >> 3: week 10 is bit 2 of byte 1, a mask of 4. Weeks start at 1,
  // so bit 0 of the first byte stays clear.
  for (int s = 1; s <= TypeDomaine::SemaineMax; ++s) toutes.Octets[s >> 3] |= static_cast<uint8_t>(1u << (s & 7));
  S()->Identifier(G1, G2, toutes);
  // An assertion and not an expectation: with fewer than two calls the test must stop here, or the
  // two reads below would go past the end of the journal.
  ASSERT_GE(J.Appels.size(), 2u);
  // The father is absent from the list of courses, G2 is the resource replaced and G1 the
  // replacement, and the final 1 is the option cSansAjouterAuPere.
  EXPECT_EQ(J.Appels[0],
            "Cours.ModifierRessources " + test::Liste({Simple, Fils}) + " 1 [" + N(G2) + "] [" + N(G1) + "] 1");
  EXPECT_EQ(J.Appels[1], "Cours.SupprimerToutesRelationsDeRessourceAvecException 1 " + N(G2));
  EXPECT_FALSE(B->FGroupe->Existe(G2));
  // The father is in neither group's courses in the end: G1 was not put there, and G2's deletion
  // removed the relation that held it.
  EXPECT_EQ(CoursDe(G1), (std::vector<uint32_t>{Simple, Fils}));
}

TEST_F(FusionGroupes, ACourseRefusingTheMergeKeepsEverything) {
  // Set after SetUp, so the courses are already in place when the double starts refusing.
  Cours.Refuse = true;
  TypeDomaineHebdomadaire toutes;
  for (int s = 1; s <= TypeDomaine::SemaineMax; ++s) toutes.Octets[s >> 3] |= static_cast<uint8_t>(1u << (s & 7));
  try {
    S()->Identifier(G1, G2, toutes);
    ADD_FAILURE() << "accepted";
  } catch (const EResultat& e) {
    // The service turns the refusal returned by the course double into an exception with this
    // message, and it does so before G2's deletion starts: G2 still exists and is still in its
    // three courses.
    EXPECT_STREQ(e.what(), "Modification impossible");
  }
  EXPECT_TRUE(B->FGroupe->Existe(G2));
  EXPECT_EQ(CoursDe(G2), (std::vector<uint32_t>{Simple, Pere, Fils}));
  EXPECT_TRUE(CoursDe(G1).empty());
}

// Weeks that no course of G2 meets: no course changes, G2 still goes.
TEST_F(FusionGroupes, WeeksNoCourseMeetsOnlyDeleteTheSecond) {
  // Each relation of G2 is narrowed to week 3 alone by emptying its domain and adding that week
  // back, so a merge asked for week 5 has nothing in common with it.
  for (uint32_t r : B->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(G2, G::Groupe)) {
    TypeRelationCoursRessource relation = B->FRelationCoursRessource->Get(r);
    relation.DomaineRelation = TypeDomaine::DomaineVide();
    relation.DomaineRelation.Inclure(3);
    B->FRelationCoursRessource->ModifierArticle(r, relation);
  }
  TypeDomaineHebdomadaire semaine5;
  // Week 5 falls in byte 0 as bit 5, a value of 32, by the same layout as in the loops above.
  semaine5.Octets[0] = 1u << 5;
  S()->Identifier(G1, G2, semaine5);
  // ModifierRessources does not appear at all: with no course to change, the service does not call
  // it with an empty list but goes straight to the deletion.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Cours.SupprimerToutesRelationsDeRessourceAvecException 1 " + N(G2)}));
  EXPECT_FALSE(B->FGroupe->Existe(G2));
}

// --- the components -------------------------------------------------------------------------------------

TEST_F(ServicesGroupes, AComponentIsHeldOnceAndChangedInItsGenresTable) {
  const uint32_t groupe = Groupe("G1");
  const uint32_t classe = B.Classe();
  uint32_t lien = 0;
  // The same group, class and genre given again below are refused, and the count taken after this
  // first creation shows that no second link was stored.
  C()->Creer(groupe, classe, G::Classe, lien);
  const uint32_t avant = B->FRelationGroupeComposante->NombreArticles();
  uint32_t second = 0;
  EXPECT_ANY_THROW(C()->Creer(groupe, classe, G::Classe, second));
  EXPECT_EQ(B->FRelationGroupeComposante->NombreArticles(), avant);
  EXPECT_THROW(C()->Creer(groupe, 9999, G::Classe, second), EExceptionReferencementInvalide);

  // The same unknown number gives a different exception from the one raised by Creer above: here
  // the service looks for the component itself before it writes. The link keeps its class.
  EXPECT_THROW(C()->ModifierNumeroComposante(lien, 9999, G::Classe), EExceptionArticleInexistant);
  EXPECT_EQ(B->FRelationGroupeComposante->Get(lien).NumeroComposante, classe);
  const uint32_t partie = B.Partie(classe);
  // Number and genre change together, since the number has a meaning only in its genre's table:
  // the link moves from a class to one of that class's parts and keeps its own number.
  C()->ModifierNumeroComposante(lien, partie, G::PartieDivision);
  EXPECT_EQ(B->FRelationGroupeComposante->Get(lien).GenreComposante, G::PartieDivision);
  EXPECT_EQ(B->FRelationGroupeComposante->Get(lien).NumeroComposante, partie);
  // 0 passes the service's own check, but the table holds no link without a component.
  EXPECT_THROW(C()->ModifierNumeroComposante(lien, 0, G::Classe), EExceptionReferencementInvalide);
  EXPECT_EQ(B->FRelationGroupeComposante->Get(lien).NumeroComposante, partie);

  C()->Supprimer(lien);
  EXPECT_FALSE(B->FRelationGroupeComposante->Existe(lien));
  EXPECT_THROW(C()->Supprimer(lien), EExceptionArticleInexistant);
}

// --- declarations ---------------------------------------------------------------------------------------

TEST_F(ServicesGroupes, TheirParametersAreDeclaredOverTheirTables) {
  TBaseXiZYV& b = *B.operator->();
  // Each row gives a service, a method, a parameter, the table its numbers belong to and a flag,
  // true here for the parameters that pass a whole record. Names ending in ".Elements" describe
  // the numbers inside an array parameter.
  VerifierDeclarations(
      *Liste, {{IServiceGroupe::IID, "CreerSurModele", "AGroupe", b.FGroupe, true},
               {IServiceGroupe::IID, "CreerParRepartition", "ANumeroCree", b.FGroupe, false},
               {IServiceGroupe::IID, "ModifierNiveauTableau", "ATableauGroupes.Elements", b.FGroupe, false},
               {IServiceGroupe::IID, "ModifierNiveauTableau", "ANumeroNiveau", b.FNiveau, false},
               {IServiceGroupe::IID, "ModifierGEPGroupe", "ANumeroGroupeGEP", b.FGroupeGEP, false},
               {IServiceGroupe::IID, "ModifierContratTableau", "ANumeroContrat", b.FContrat, false},
               {IServiceGroupe::IID, "MettreAJourContratDeClasse", "ANumeroClasse", b.FClasse, false},
               {IServiceGroupe::IID, "Identifier", "ANumeroGroupe2", b.FGroupe, false},
               {IServiceRelationGroupeComposante::IID, "CreerSurModele", "ARelationGroupeComposante",
                b.FRelationGroupeComposante, true},
               {IServiceRelationGroupeComposante::IID, "Creer", "ANumeroGroupe", b.FGroupe, false},
               {IServiceRelationGroupeComposante::IID, "SupprimerTableau", "ATableauRelationsGroupeComposante.Elements",
                b.FRelationGroupeComposante, false}});
  // The component's number cannot be tied to one table, as it may be a class or a part depending
  // on the genre passed with it. What is checked instead is that the parameter has a serializer of
  // its own.
  TProxyGeneriqueServiceInvocable* composantes = ProxyGenerique(*Liste, IServiceRelationGroupeComposante::IID);
  for (const char* methode : {"Creer", "ModifierNumeroComposante"}) {
    TInfoParametreServiceInvocable* p =
        composantes->ChercherMethode(methode)->Parametres()->ChercherParNom("ANumeroComposante");
    ASSERT_NE(p, nullptr) << methode;
    EXPECT_NE(p->Serialisateur(), nullptr) << "a number by genre";
  }
}

TEST_F(ServicesGroupes, TheirRowsDeclareTheClassesSubject) {
  for (const TGUID& service : {IServiceGroupe::IID, IServiceRelationGroupeComposante::IID}) {
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(service);
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Classe);
  }
  const TDroitsServiceDeclares* groupes = TDroitsServices::Chercher(IServiceGroupe::IID);
  // These names do not all begin with a verb of change, yet they must count as modifications.
  // Identifier does too, although it ends by deleting the second group.
  for (const char* methode : {"MettreAJourContratSiNecessaire", "MettreAJourContratTableauSiNecessaire",
                              "MettreAJourContratDeClasse", "Identifier", "ModifierContrat"})
    EXPECT_EQ(TDroitsServices::ActionDe(*groupes, methode), TypeDroitDe::DE_Modifier) << methode;
  EXPECT_EQ(TDroitsServices::ActionDe(*groupes, "CreerParRepartition"), TypeDroitDe::DE_Creer);
  EXPECT_EQ(TDroitsServices::ActionDe(*groupes, "SupprimerTous"), TypeDroitDe::DE_Supprimer);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
