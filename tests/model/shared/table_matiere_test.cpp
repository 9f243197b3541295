// The worked example of the table pattern: the subject table declared once, with its generated indexes,
// references and lookups, and its hand-written rules (empty subject, defaults). Also the meta-subjects'
// predefined articles by origin.
#include "model/shared/table_drv_matiere.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_famille.h"

namespace nv {
namespace NV_FICHIER {

// Exercises four linked tables through one shared fixture: subjects point to disciplines and
// meta-subjects, and disciplines point to national disciplines. Each test fills the tables with
// helpers that reset a record, set its fields and call CreerCS, which returns the new number, or 0
// when a unique index refuses the record. The tests then read back indexes, reference lists,
// exceptions and the registered empty subject, alone or across transactions. The parameters given
// to the subject table fix the default group size at 24, so that a test can recognise it in a new
// record.
struct TParametresEssai : TParametresPrevisionnelMatiere {
  uint32_t NombreElevesParGroupeParDefaut() const override { return 24; }
};

// The four tables of the subject area, created and referenced in a base's order.
class TableMatiere : public ::testing::Test {
 protected:
  // Each table receives pointers to the ones it refers to, so the referenced tables must be
  // created first. The subject table comes last because it needs both the disciplines and the
  // meta-subjects.
  void SetUp() override {
    FDisciplinesGEP.reset(Creer<TXiDisciplineGEP>());
    FDisciplines.reset(Creer<TXiDiscipline>(FDisciplinesGEP.get()));
    FMetas.reset(Creer<TXiMetaMatiere>());
    FMatieres.reset(Creer<TXiMatiere>(&FParametres, FDisciplines.get(), FMetas.get()));
    // References are set up in a second pass, once all four tables exist. The vector of base
    // pointers lets one loop run over four different table types.
    for (TXiClientServeur_* t :
         std::vector<TXiClientServeur_*>{FDisciplinesGEP.get(), FDisciplines.get(), FMetas.get(), FMatieres.get()})
      t->InitialiserReferencement();
  }
  // The reverse of the creation order: a table goes before the tables it holds pointers to.
  void TearDown() override {
    FMatieres.reset();
    FMetas.reset();
    FDisciplines.reset();
    FDisciplinesGEP.reset();
  }

  // Creates a subject through the checked path. A result of 0 means a unique index refused it, so
  // tests that expect success compare the number with 0 or use it afterwards. Leaving AMeta or
  // ADiscipline at 0 means no reference.
  uint32_t Matiere(const std::string& ALibelle, const std::string& ACode, bool AEstExtraite = false,
                   int32_t AValeurTri = 0, uint32_t AMeta = 0, uint32_t ADiscipline = 0) {
    TypeMatiere m;
    // Must come before the assignments: it resets the record, so any field set earlier would be
    // lost.
    FMatieres->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.Code = ACode;
    m.EstExtraite = AEstExtraite;
    m.ValeurTriMatiere = AValeurTri;
    m.NumeroMetaMatiere = AMeta;
    m.NumeroDiscipline = ADiscipline;
    return FMatieres->CreerCS(m);
  }
  uint32_t Discipline(const std::string& ANom) {
    TypeDiscipline d;
    FDisciplines->InitialiserArticle(d);
    d.Nom = ANom;
    return FDisciplines->CreerCS(d);
  }
  uint32_t Meta(const std::string& ALibelle,
                TypeOrigineCreationMetaMatiere AOrigine = TypeOrigineCreationMetaMatiere::OCMM_Utilisateur) {
    TypeMetaMatiere m;
    FMetas->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    return FMetas->CreerCS(m);
  }
  // The cast is not checked at run time. It holds only for indexes that really are
  // TIndexComparaisonRTTI, as the ones passed here are expected to be; ToString then gives the
  // class name followed by the compared fields.
  static std::string Texte(TIndexComparaison<TypeMatiere>* AIndex) {
    return static_cast<TIndexComparaisonRTTI<TypeMatiere>*>(AIndex)->ToString();
  }

  // Passed by address to the subject table, so it is declared before the tables and outlives them.
  TParametresEssai FParametres;
  UniqueObjet<TXiDisciplineGEP> FDisciplinesGEP;
  UniqueObjet<TXiDiscipline> FDisciplines;
  UniqueObjet<TXiMetaMatiere> FMetas;
  UniqueObjet<TXiMatiere> FMatieres;
};

TEST_F(TableMatiere, TheDeclarationGivesTheRecordIndexesAndReferences) {
  const TTypeInfo* info = InfoType<TypeMatiere>();
  // The count includes Ident, so adding a field to the declaration changes this number.
  ASSERT_EQ(info->Champs.size(), 10u);
  EXPECT_STREQ(info->Champs.front().Nom, "Ident");
  EXPECT_STREQ(info->Champs.back().Nom, "ValeurTriMatiere");
  EXPECT_EQ(FMatieres->FTableDiscipline, FDisciplines.get());
  EXPECT_EQ(FMatieres->FTableMetaMatiere, FMetas.get());

  struct CasIndex {
    int32_t numero;
    TIndexComparaison<TypeMatiere>* index;
    const char* texte;
    bool unique;
  };
  // The numbers are the positions expected by IndexComparaison. In the texts, "!" marks a field
  // sorted in descending order.
  const CasIndex indexes[] = {
      {2, FMatieres->FIndexParLibelleEtCode, "[Libelle, Code]", true},
      {3, FMatieres->FIndexParCode, "[Code]", false},
      {4, FMatieres->FIndexParCouleurMatiere, "[CouleurMatiere]", false},
      {5, FMatieres->FIndexParValeurTriMatiere, "[ValeurTriMatiere]", false},
      {6, FMatieres->FIndexParEstExtraiteEtValeurTriMatiere, "[!EstExtraite, ValeurTriMatiere]", false},
      {7, FMatieres->FIndexParMetaMatiere, "[NumeroMetaMatiere]", false},
      {8, FMatieres->FIndexParEstExtraiteCodeEtLibelle, "[!EstExtraite, Code, Libelle]", false},
  };
  // Index 1 is the one on the ident and is left out of the list above; with numbers 2 to 8 it
  // makes the total of 8 checked below.
  EXPECT_EQ(FMatieres->IndexComparaison(1), FMatieres->IndexParIdent());
  for (const CasIndex& c : indexes) {
    EXPECT_EQ(FMatieres->IndexComparaison(c.numero), c.index) << c.texte;
    EXPECT_EQ(Texte(c.index), std::string("TIndexComparaisonRTTI ") + c.texte);
    EXPECT_EQ(c.index->UniformementUnique(), c.unique) << c.texte;
  }
  EXPECT_EQ(FMatieres->NombreIndexesComparaison(), 8);

  ASSERT_EQ(FMatieres->Referencements().size(), 2u);
  // "null_ok" means that 0 is accepted as "no reference"; other numbers must designate an existing
  // article when the checked methods are used.
  EXPECT_EQ(FMatieres->Referencements()[0]->ToString(), "TXiMatiere : (null_ok) NumeroDiscipline -> TXiDiscipline");
  EXPECT_EQ(FMatieres->Referencements()[1]->ToString(), "TXiMatiere : (null_ok) NumeroMetaMatiere -> TXiMetaMatiere");
}

TEST_F(TableMatiere, UniqueLabelAndCodeIgnoreCase) {
  const uint32_t maths = Matiere("Mathématiques", "MATHS");
  EXPECT_EQ(Matiere("MATHÉMATIQUES", "maths"), 0u);  // refused by index 2, nothing created
  EXPECT_EQ(FMatieres->NombreArticles(), 1u);
  // After a refusal, this tells the caller which index found the duplicate, something the returned
  // 0 cannot say.
  EXPECT_EQ(FMatieres->FIndexParLibelleEtCode, FMatieres->IndexErreur());
  // Index 3 is not unique: the code alone may repeat.
  EXPECT_NE(Matiere("Maths approfondies", "MATHS"), 0u);
  EXPECT_EQ(FMatieres->NumeroArticleDeLibelleEtCode("mathématiques", "Maths"), maths);
  // Both fields must match: the label exists, but with the code MATHS, so the answer is 0.
  EXPECT_EQ(FMatieres->NumeroArticleDeLibelleEtCode("Mathématiques", "PHYS"), 0u);
}

TEST_F(TableMatiere, DescendingFieldsListExtractedSubjectsFirst) {
  const uint32_t a = Matiere("Anglais", "AGL", false, 1);
  const uint32_t b = Matiere("Biologie", "BIO", true, 2);
  const uint32_t c = Matiere("Chimie", "CHI", false, 0);
  const uint32_t d = Matiere("Dessin", "DES", true, 1);
  // Extracted subjects come first, each group by ascending sort value: d (1) and b (2), then c (0)
  // and a (1).
  EXPECT_EQ(FMatieres->FIndexParEstExtraiteEtValeurTriMatiere->NumerosArticles(), (std::vector<uint32_t>{d, b, c, a}));
  // Same grouping, then by code: BIO and DES, followed by AGL and CHI.
  EXPECT_EQ(FMatieres->FIndexParEstExtraiteCodeEtLibelle->NumerosArticles(), (std::vector<uint32_t>{b, d, a, c}));
  // A search on the first field alone.
  TypeMatiere masque{};
  masque.EstExtraite = true;
  // The second argument limits the comparison to the first field. The mask's sort value is 0,
  // which neither extracted subject has, yet both are counted.
  EXPECT_EQ(FMatieres->FIndexParEstExtraiteEtValeurTriMatiere->NombreArticlesEgaux(masque, 1), 2u);
}

TEST_F(TableMatiere, ReferenceListsByIndexOrByWalk) {
  const uint32_t lettres = Meta("Lettres");
  const uint32_t sciences = Meta("Sciences");
  const uint32_t disc = Discipline("D1");
  const uint32_t m1 = Matiere("Physique", "PH", false, 0, sciences, disc);
  const uint32_t m2 = Matiere("Français", "FR", false, 0, lettres, 0);
  const uint32_t m3 = Matiere("Chimie", "CH", false, 0, sciences, disc);
  EXPECT_EQ(FMatieres->NumerosArticlesDeMetaMatiereNumero(sciences), (TCardinalDynArray{m1, m3}));
  EXPECT_EQ(FMatieres->NumerosArticlesDeMetaMatiereNumero(lettres), (TCardinalDynArray{m2}));
  // None of the table's eight indexes covers NumeroDiscipline, so this list comes from a walk of
  // the articles; the result has the same form as the indexed one.
  EXPECT_EQ(FMatieres->NumerosArticlesDeDisciplineNumero(disc), (TCardinalDynArray{m1, m3}));
  // Asking for 0 lists the subjects that have no discipline, here only m2.
  EXPECT_EQ(FMatieres->NumerosArticlesDeDisciplineNumero(0), (TCardinalDynArray{m2}));
  // A number that designates no meta-subject gives an empty list, not an exception.
  EXPECT_TRUE(FMatieres->NumerosArticlesDeMetaMatiereNumero(99).empty());
}

TEST_F(TableMatiere, DisciplinesAndTheirNationalDisciplines) {
  EXPECT_EQ(FDisciplines->NumeroAncienArticleVideZYV(), 0u);
  const uint32_t gep = FDisciplinesGEP->CreerCS(TypeDisciplineGEP{0, "L0100", "Lettres"});
  const uint32_t vide = Discipline("");
  TypeDiscipline d;
  FDisciplines->InitialiserArticle(d);
  d.Nom = "LET";
  d.NumeroDisciplineGEP = gep;
  const uint32_t lettres = FDisciplines->CreerCS(d);
  // Found by its empty name, without having been registered, unlike the empty subject, whose
  // number is given by SetNumeroArticleVide.
  EXPECT_EQ(FDisciplines->NumeroAncienArticleVideZYV(), vide);
  EXPECT_EQ(FDisciplines->NumeroArticleDeNom("let"), lettres);
  EXPECT_EQ(FDisciplines->NumerosArticlesDeDisciplineGEPNumero(gep), (TCardinalDynArray{lettres}));
  EXPECT_EQ(FDisciplinesGEP->NumeroArticleDeNom("l0100"), gep);
  EXPECT_THROW(FDisciplinesGEP->DetruireCS(gep), EExceptionReferencementArticleSurSuppression);
  d.NumeroDisciplineGEP = gep + 1;
  // A reference to a missing article throws, whereas a duplicate key makes CreerCS return 0.
  // Callers have to handle both.
  EXPECT_THROW(FDisciplines->CreerCS(d), EExceptionReferencementInvalide);
}

TEST_F(TableMatiere, ModificationChecksOnlyChangedReferencesAndKeepsTheIdent) {
  // A subject stored with a discipline that does not exist (created locally, unchecked).
  TypeMatiere m;
  FMatieres->InitialiserArticle(m);
  m.Libelle = "Musique";
  m.NumeroDiscipline = 42;
  const uint32_t n = FMatieres->CreerArticle(m);
  ASSERT_NE(n, 0u);
  // Only the 42 is listed; the meta-subject left at 0 counts as valid.
  EXPECT_EQ(FMatieres->ListeReferencesInvalides(m).size(), 1u);

  // The bad reference is unchanged: accepted.
  m = FMatieres->Get(n);
  m.LibelleLong = "Éducation musicale";
  EXPECT_NO_THROW(FMatieres->ModifierCS(n, m));
  EXPECT_EQ(FMatieres->Get(n).LibelleLong, "Éducation musicale");

  // A changed reference to nothing is refused, and only it is listed.
  m.NumeroMetaMatiere = 7;
  try {
    FMatieres->ModifierCS(n, m);
    // Reached only if ModifierCS did not throw; FAIL then ends the test.
    FAIL() << "invalid reference accepted";
  } catch (const EExceptionReferencementInvalide& e) {
    ASSERT_EQ(e.FReferencements.size(), 1u);
    EXPECT_EQ(e.FReferencements[0]->FChamp->NomChamp(), "NumeroMetaMatiere");
  }
  // The refused modification left the stored article untouched.
  EXPECT_EQ(FMatieres->Get(n).NumeroMetaMatiere, 0u);

  // A new ident is refused; a missing article too.
  m = FMatieres->Get(n);
  // The record was read again just above because the local copy still carried the refused
  // meta-subject 7.
  m.Ident += 100;
  EXPECT_THROW(FMatieres->ModifierCS(n, m), EExceptionModificationIdent);
  EXPECT_THROW(FMatieres->ModifierCS(n + 1, FMatieres->Get(n)), EExceptionArticleInexistant);
}

TEST_F(TableMatiere, DeletionOfAReferencedArticleIsRefused) {
  const uint32_t disc = Discipline("D1");
  const uint32_t m = Matiere("Physique", "PH", false, 0, 0, disc);
  EXPECT_THROW(FDisciplines->DetruireCS(disc), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FDisciplines->Existe(disc));
  // Once the only subject that refers to the discipline is gone, the same deletion is accepted.
  FMatieres->DetruireCS(m);
  EXPECT_NO_THROW(FDisciplines->DetruireCS(disc));
  EXPECT_FALSE(FDisciplines->Existe(disc));
  EXPECT_THROW(FDisciplines->DetruireCS(disc), EExceptionArticleInexistant);
}

TEST_F(TableMatiere, NewSubjectDefaultsAndTheEmptySubject) {
  TypeMatiere m;
  // A leftover value, to show that InitialiserArticle clears what the record already held.
  m.Libelle = "reste";
  FMatieres->InitialiserArticle(m);
  EXPECT_EQ(m.CouleurMatiere, 12632256);
  // One above the smallest 32-bit integer, so new subjects sort ahead of nearly any explicit
  // value.
  EXPECT_EQ(m.ValeurTriMatiere, -2147483647);
  // Comes from FParametres, not from a constant in the table.
  EXPECT_EQ(m.EffectifParGroupe, 24u);
  EXPECT_EQ(m.NumeroDiscipline, 0u);
  EXPECT_EQ(m.NumeroMetaMatiere, 0u);
  EXPECT_FALSE(m.EstExtraite);
  EXPECT_TRUE(TXiMatiere::EstLArticleVide(m));
  // The long label does not take part in the test for emptiness, but the code does, as the next
  // assignment shows.
  m.LibelleLong = "ne compte pas";
  EXPECT_TRUE(TXiMatiere::EstLArticleVide(m));
  m.Code = "X";
  EXPECT_FALSE(TXiMatiere::EstLArticleVide(m));

  const uint32_t autre = Matiere("Histoire", "HG");
  const uint32_t vide = Matiere("", "");
  // Protection comes from registering the number.
  FMatieres->SetNumeroArticleVide(vide);
  EXPECT_FALSE(FMatieres->EstModifiable(vide));
  EXPECT_FALSE(FMatieres->EstSupprimable(vide));
  EXPECT_TRUE(FMatieres->EstModifiable(autre));
  EXPECT_TRUE(FMatieres->EstSupprimable(autre));
  // Emptying the table also forgets the registered number, which would otherwise designate a
  // deleted article.
  FMatieres->Vider();
  EXPECT_EQ(FMatieres->NumeroArticleVide(), 0u);
  EXPECT_EQ(FMatieres->NombreArticles(), 0u);
}

TEST_F(TableMatiere, RollbackRestoresTheEmptySubject) {
  // Recorded inside a transaction, then rolled back: the number goes back to 0 with the article.
  FMatieres->InitTransaction();
  const uint32_t vide = Matiere("", "");
  FMatieres->SetNumeroArticleVide(vide);
  FMatieres->Rollback();
  EXPECT_EQ(FMatieres->NumeroArticleVide(), 0u);
  EXPECT_FALSE(FMatieres->Existe(vide));

  // Recorded and kept, then lost in a rolled-back level: it comes back.
  const uint32_t garde = Matiere("", "");
  FMatieres->SetNumeroArticleVide(garde);
  FMatieres->InitTransaction();
  Matiere("Latin", "LAT");
  // Clears only the registration; the article itself stays in the table.
  FMatieres->SetNumeroArticleVide(0);
  FMatieres->Rollback();
  EXPECT_EQ(FMatieres->NumeroArticleVide(), garde);
  // Only garde remains: the rollback removed the Latin subject as well as restoring the number.
  EXPECT_EQ(FMatieres->NombreArticles(), 1u);

  // A commit keeps the change.
  FMatieres->InitTransaction();
  Matiere("Grec", "GRC");
  FMatieres->SetNumeroArticleVide(0);
  FMatieres->Commit();
  EXPECT_EQ(FMatieres->NumeroArticleVide(), 0u);
}

TEST_F(TableMatiere, PredefinedMetaSubjectsByOrigin) {
  TypeMetaMatiere defaut;
  FMetas->InitialiserArticle(defaut);
  // The largest 32-bit value, so a new meta-subject sorts after those given an explicit order.
  EXPECT_EQ(defaut.Ordre, 0xFFFFFFFFu);
  EXPECT_TRUE(defaut.EstAffichee);
  EXPECT_EQ(defaut.CouleurMeta, 65535);

  const uint32_t francais = Meta("Français", TypeOrigineCreationMetaMatiere::OCMM_Pre_Francais);
  const uint32_t art = Meta("Histoire des arts", TypeOrigineCreationMetaMatiere::OCMM_Pre_HistoireDesArts);
  const uint32_t perso1 = Meta("Atelier");
  const uint32_t perso2 = Meta("Club");
  ASSERT_NE(perso2, 0u);
  // One article per predefined origin; any number of user articles.
  EXPECT_EQ(Meta("Autre français", TypeOrigineCreationMetaMatiere::OCMM_Pre_Francais), 0u);
  using O = TypeOrigineCreationMetaMatiere;
  EXPECT_EQ(FMetas->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCMM_Pre_Francais), francais);
  EXPECT_EQ(FMetas->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCMM_Pre_HistoireDesArts), art);
  EXPECT_EQ(FMetas->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCMM_Pre_Latin), 0u);
  // User articles are left out of this index, so their origin answers 0 although two of them
  // exist. That is also why the index counts 2 articles out of 4.
  EXPECT_EQ(FMetas->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCMM_Utilisateur), 0u);
  EXPECT_EQ(FMetas->FIndexParOrigineCreationSaufUtilisateur->NombreArticlesIndex(), 2u);

  // Here the origin alone protects the article; nothing has to be registered.
  EXPECT_FALSE(FMetas->EstModifiable(francais));
  EXPECT_FALSE(FMetas->EstSupprimable(art));
  EXPECT_TRUE(FMetas->EstModifiable(perso1));
  EXPECT_TRUE(FMetas->EstSupprimable(perso1));
  // Label searches, exact or without regard to accents.
  const uint32_t eleve = Meta("Élève et Société");
  EXPECT_EQ(FMetas->TrouverNumeroDeLibelle("élève et société", false), eleve);
  // With false, case is ignored but accents count; with true, both are ignored.
  EXPECT_EQ(FMetas->TrouverNumeroDeLibelle("Eleve et Societe", false), 0u);
  EXPECT_EQ(FMetas->TrouverNumeroDeLibelle("eleve et SOCIETE", true), eleve);
  EXPECT_EQ(FMetas->TrouverNumeroDeLibelle("Zzz", true), 0u);
  // The stored label "Club" is only the beginning of the searched text, and that is not a match.
  EXPECT_EQ(FMetas->TrouverNumeroDeLibelle("Club et autres", true), 0u);
  const uint32_t long30 = Meta(std::string(30, 'a'));
  // The 34 characters searched still find the stored label of 30, so an overlong search text does
  // not prevent a match.
  EXPECT_EQ(FMetas->TrouverNumeroDeLibelle(std::string(34, 'a'), false), long30);
  // Removed so that the order checked below covers only the first four articles.
  FMetas->DetruireCS(eleve);
  FMetas->DetruireCS(long30);

  // Index 3: equal display orders by label, whatever the origin.
  EXPECT_EQ(FMetas->FIndexParOrdreEtLibelle->NumerosArticles(), (std::vector<uint32_t>{perso1, perso2, francais, art}));
}

}  // namespace NV_FICHIER
}  // namespace nv
