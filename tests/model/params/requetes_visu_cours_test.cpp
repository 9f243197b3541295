// The display strings of families, GEP groups, teacher profiles and courses: sub-family names through
// the family relations, the families of a genre in name order, the genre mappings both ways; GEP group
// texts (a missing non-zero group raises); profile labels and their list; the modality, forecast
// duration and status texts with values outside their enumerations; the state a course shows (a child
// shows its father's, a missing father raises); the default printing of a father course's lessons.
#include "model/params/requetes_visu_cours.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using GF = TypeGenreFamille;

// Google Test builds a new fixture object for each test, so the records one test creates are not
// seen by the other tests and every test starts from its own base.
class RequetesVisuCours : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so B must stay declared before the four
  // pointers, whose initialisers read it.
  RequetesVisuCours()
      : F(B->FRequetesVisuFamille),
        GEP(B->FRequetesVisuGroupeGEP),
        P(B->FRequetesVisuProfils),
        C(B->FRequetesVisuCours) {}

  // The value returned is the number given by CreerArticle, not Ident; the tests use that number
  // to refer to the family.
  uint32_t Famille(GF AGenre, const std::string& ANom) {
    TypeFamille f;
    B->FFamille->InitialiserArticle(f);
    f.Ident = ++B.FIdent;
    f.GenreFamille = AGenre;
    f.Nom = ANom;
    return B->FFamille->CreerArticle(f);
  }
  // APere is stored without any check, which lets a test attach a child to a father number that
  // has no record.
  uint32_t CoursEtat(TypeEtatCours AEtat, bool AVerrouJaune = false,
                     TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    TypeCours c = B.NouveauCours();
    c.Etat = AEtat;
    c.VerrouJaune = AVerrouJaune;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    return B.CreerCours(c);
  }

  TBaseZyvEssai B;
  TRequetesVisuFamille* F;
  TRequetesVisuGroupeGEP* GEP;
  TRequetesVisuProfils* P;
  TRequetesVisuCours* C;
};

TEST_F(RequetesVisuCours, FamiliesGroupsAndProfiles) {
  // A null query object must stop the test here, since the lines below dereference all four
  // pointers.
  ASSERT_TRUE(F && GEP && P && C);
  const uint32_t sciences = Famille(GF::FamClasse, "Sciences");
  const uint32_t arts = Famille(GF::FamClasse, "Arts");
  Famille(GF::FamSalle, "Ateliers");
  TypeSousFamille s;
  B->FSousFamille->InitialiserArticle(s);
  s.Nom = "Physique";
  s.NumeroFamille = sciences;
  const uint32_t physique = B->FSousFamille->CreerArticle(s);
  TypeRelationFamille r;
  // The same record serves for two relations: it is initialised once and the element number stays
  // 5, so element 5 belongs to two families and the lookup has to take the family into account.
  B->FRelationFamille->InitialiserArticle(r);
  r.NumeroFamille = sciences;
  r.NumeroElement = 5;
  r.NumeroSousFamille = physique;
  B->FRelationFamille->CreerArticle(r);
  r.NumeroFamille = arts;
  // The relation to Arts does exist; the empty text expected for it comes from the sub-family
  // number that leads nowhere, a different path from element 6, which has no relation.
  r.NumeroSousFamille = 9999;
  B->FRelationFamille->CreerArticle(r);
  EXPECT_EQ(F->NomSousFamille(5, sciences), "Physique");
  EXPECT_EQ(F->NomSousFamille(5, arts), "") << "a missing sub-family";
  EXPECT_EQ(F->NomSousFamille(6, sciences), "") << "no relation";
  EXPECT_EQ(F->NomSousFamille(physique), "Physique");
  // The list starts with one row to show that filling appends and does not clear. Sciences was
  // created before Arts but is expected after it, and Ateliers is left out because its genre is
  // FamSalle.
  TListeLignes liste{{"déjà là", 1}};
  F->RemplirListeFamilles(GF::FamClasse, liste);
  EXPECT_EQ(liste, (TListeLignes{{"déjà là", 1}, {"Arts", arts}, {"Sciences", sciences}}));

  // Retour is the family genre obtained from Ressource, not from Famille, so the two mappings are
  // not inverses. FamMatiere gives Professeur, and Professeur gives back FamProfesseur; only the
  // first three rows return to where they began.
  const struct {
    GF Famille;
    G Ressource;
    GF Retour;
  } genres[] = {{GF::FamGroupe, G::Groupe, GF::FamGroupe},        {GF::FamClasse, G::Classe, GF::FamClasse},
                {GF::FamSalle, G::Salle, GF::FamSalle},           {GF::FamMatiere, G::Professeur, GF::FamProfesseur},
                {GF::FamEleve, G::Professeur, GF::FamProfesseur}, {GF::FamAucun, G::Professeur, GF::FamProfesseur}};
  for (const auto& g : genres) {
    EXPECT_EQ(TRequetesVisuFamille::GenreFamilleAGenreRessource(g.Famille), g.Ressource);
    EXPECT_EQ(TRequetesVisuFamille::GenreFamilleDeGenreRessource(g.Ressource), g.Retour);
  }
  // A resource genre with no family genre of its own falls back to FamProfesseur.
  EXPECT_EQ(TRequetesVisuFamille::GenreFamilleDeGenreRessource(G::PartieDivision), GF::FamProfesseur);

  TypeGroupeGEP g;
  B->FGroupeGEP->InitialiserArticle(g);
  g.Nom = "3EUR";
  g.ANFF = "AB12";
  const uint32_t groupe = B->FGroupeGEP->CreerArticle(g);
  EXPECT_EQ(GEP->StrNomGroupeGEP(groupe), "3EUR");
  EXPECT_EQ(GEP->StrANFFGroupeGEP(groupe), "AB12");
  // Zero stands for no group and gives an empty text, while a non-zero number without a record
  // raises; callers must not treat the two cases alike.
  EXPECT_EQ(GEP->StrNomGroupeGEP(0), "");
  EXPECT_EQ(GEP->StrANFFGroupeGEP(0), "");
  EXPECT_THROW(GEP->StrNomGroupeGEP(9999), EExceptionArticleInexistant);
  EXPECT_THROW(GEP->StrANFFGroupeGEP(9999), EExceptionArticleInexistant);

  // The list is taken before the new profile exists, so the check holds whatever number of
  // profiles the base already contains.
  TListeLignes avant;
  P->RemplirListeLibelleAutorisationProfesseur(avant);
  TypeAutorisationProfesseur a;
  B->FAutorisationProfesseur->InitialiserArticle(a);
  // The label begins with "zz" so that it sorts after the others and can be looked for in the last
  // row.
  a.Libelle = "zz Profil";
  const uint32_t profil = B->FAutorisationProfesseur->CreerArticle(a);
  EXPECT_EQ(P->StrLibelleAutorisationProfesseur(profil), "zz Profil");
  // Unlike a GEP group, a missing profile gives an empty text and does not raise.
  EXPECT_EQ(P->StrLibelleAutorisationProfesseur(9999), "");
  TListeLignes apres;
  P->RemplirListeLibelleAutorisationProfesseur(apres);
  // This has to be an assertion that stops the test: it guarantees at least one row before back()
  // is called.
  ASSERT_EQ(apres.size(), avant.size() + 1);
  EXPECT_EQ(apres.back(), (TypeLigneListe{"zz Profil", profil})) << "label order";
}

TEST_F(RequetesVisuCours, FieldTexts) {
  using M = TypeModaliteDElection;
  const struct {
    M Modalite;
    const char *Complet, *Abrege;
  } modalites[] = {{M::SansModalite, "SansModalite", ""}, {M::Sans, "Sans", "S"},
                   {M::Obligatoire, "Obligatoire", "O"},  {M::Facultative, "Facultative", "F"},
                   {M::Normale, "Normale", "N"},          {M::Extra, "Extra", "X"},
                   {static_cast<M>(6), "??", "?"}};
  for (const auto& m : modalites) {
    EXPECT_EQ(TRequetesVisuCours::StrModaliteDElection(m.Modalite, false), m.Complet);
    EXPECT_EQ(TRequetesVisuCours::StrModaliteDElection(m.Modalite, true), m.Abrege);
  }
  EXPECT_EQ(TRequetesVisuCours::StrGenreDureePrev(TypeGenreDureePrev::gdpClasse), "Classe");
  EXPECT_EQ(TRequetesVisuCours::StrGenreDureePrev(TypeGenreDureePrev::gdpDedoublee), "Dedoublee");
  EXPECT_EQ(TRequetesVisuCours::StrGenreDureePrev(TypeGenreDureePrev::gdpReduite), "Reduite");
  // An unknown duration gives an empty text, whereas an unknown modality or status gives question
  // marks.
  EXPECT_EQ(TRequetesVisuCours::StrGenreDureePrev(static_cast<TypeGenreDureePrev>(3)), "");
  EXPECT_EQ(TRequetesVisuCours::StrStatutCours(static_cast<TypeStatutCours>(5)), "??");
  // Only the absence of the fallback text is checked, so the wording of the status can change
  // without breaking this test.
  EXPECT_NE(TRequetesVisuCours::StrStatutCours(TypeStatutCours::EnseignementAnnule), "??");
}

TEST_F(RequetesVisuCours, ShownStateAndLessonPrinting) {
  using E = TypeEtatCours;
  using UI = TypeEtatUICours;
  using P = TypeParenteCours;
  // These three courses are created ahead of the table because the last rows need their numbers as
  // fathers.
  const uint32_t pose = CoursEtat(E::Pose), jaune = CoursEtat(E::Pose, true), impose = CoursEtat(E::Impose);
  // A placed course shows uiPose, or uiVJaune once its yellow lock is set. The child rows have a
  // state of their own that would show something else: APoser alone gives uiNonPose, but under the
  // imposed father it gives uiVRouge. A missing course gives uiEchec and does not raise.
  const struct {
    uint32_t Cours;
    UI Attendu;
  } etats[] = {{pose, UI::uiPose},
               {jaune, UI::uiVJaune},
               {impose, UI::uiVRouge},
               {CoursEtat(E::APoser), UI::uiNonPose},
               {CoursEtat(E::EnEchec), UI::uiEchec},
               {9999, UI::uiEchec},
               // A child shows its father's state, whatever its own.
               {CoursEtat(E::APoser, false, P::CoursFils, impose), UI::uiVRouge},
               {CoursEtat(E::Impose, false, P::CoursFils, jaune), UI::uiVJaune}};
  for (const auto& e : etats) EXPECT_EQ(C->EtatUI(e.Cours), e.Attendu) << e.Cours;
  // Here the course exists and its father does not, and that raises, unlike the missing course in
  // the table.
  EXPECT_THROW(C->EtatUI(CoursEtat(E::Pose, false, P::CoursFils, 9999)), EExceptionArticleInexistant);

  using I = TypeImpSeancesProfs;
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  EXPECT_EQ(C->ImpressionSeancesProfsParDefautDuCours(9999), I::TISP_Aucun);
  EXPECT_EQ(C->ImpressionSeancesProfsParDefautDuCours(pose), I::TISP_Aucun) << "not a father";
  // The same father is used down to the end and gains relations step by step, so each expectation
  // depends on all the additions before it and the order cannot be changed.
  const uint32_t pere = B.Cours(TypeStatutCours::EnseignementNormal, P::CoursPere);
  EXPECT_EQ(C->ImpressionSeancesProfsParDefautDuCours(pere), I::TISP_Groupes) << "no teacher at all";
  // This relation is filled in by hand because it needs a group name, which has to be set before
  // the record is created.
  TypeRelationCoursRessource nomme = B.NouvelleRelation(pere, G::Professeur, B.Professeur());
  nomme.DomaineRelation = plein;
  nomme.NomGroupe = "Groupe 1";
  B.CreerRelation(nomme);
  EXPECT_EQ(C->ImpressionSeancesProfsParDefautDuCours(pere), I::TISP_Groupes) << "every teacher names a group";
  // The second teacher names no group, which is enough to leave TISP_Groupes.
  B.Relation(pere, G::Professeur, B.Professeur(), plein);
  EXPECT_EQ(C->ImpressionSeancesProfsParDefautDuCours(pere), I::TISP_Classes) << "no class, group nor part";
  const uint32_t classe = B.Classe();
  B.Relation(pere, G::PartieDivision, B.Partie(classe), plein);
  EXPECT_EQ(C->ImpressionSeancesProfsParDefautDuCours(pere), I::TISP_Parties) << "parts only";
  B.Relation(pere, G::Classe, classe, plein);
  EXPECT_EQ(C->ImpressionSeancesProfsParDefautDuCours(pere), I::TISP_Parties) << "children without other parts";
  // The father's own relations do not change here; the part attached to its child is what moves
  // the result from TISP_Parties to TISP_Classes.
  const uint32_t fils = B.Cours(TypeStatutCours::EnseignementNormal, P::CoursFils, pere);
  B.Relation(fils, G::PartieDivision, B.Partie(classe), plein);  // made by the user, not a half
  EXPECT_EQ(C->ImpressionSeancesProfsParDefautDuCours(pere), I::TISP_Classes);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
