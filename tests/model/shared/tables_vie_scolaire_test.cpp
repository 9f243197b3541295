// The medical tables (the items of a file and the files of an item in increasing number, predefined
// items once per origin, a new file), the case-file catalogues (look-ups accents aside, an object of
// another category never found, example origins, a new object) and the regime, leaving-reason and exam
// tables (the old empty regime, the empty exit regime by its code, national codes that repeat, exams
// by origin).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_regimes_examens.h"

namespace nv::test {
namespace NV_FICHIER {

using OI = TypeOrigineCreationInfoMedicale;
using GI = TypeGenreInfoMedicale;

// Each creation helper initialises its article, sets the fields under test and returns the number
// from CreerCS, 0 meaning refused. Files and items are created separately and joined by relation
// articles through Attacher.
class Medical : public ::testing::Test {
 protected:
  uint32_t Info(const std::string& ALibelle, GI AType, OI AOrigine = OI::OCIFM_Utilisateur) {
    TypeInfoMedicale i;
    FBase->FInfoMedicale->InitialiserArticle(i);
    i.Libelle = ALibelle;
    i.TypeInfo = AType;
    i.OrigineCreation = AOrigine;
    return FBase->FInfoMedicale->CreerCS(i);
  }
  uint32_t Dossier() {
    TypeDossierMedical d;
    FBase->FDossierMedical->InitialiserArticle(d);
    return FBase->FDossierMedical->CreerCS(d);
  }
  // A fatal assertion inside this helper leaves the helper only: the calling test records the
  // failure and carries on.
  void Attacher(uint32_t ADossier, uint32_t AInfo) {
    TypeRelationDossierInfoMedical r{};
    r.NumeroDossierMedical = ADossier;
    r.NumeroInfoMedicale = AInfo;
    ASSERT_NE(FBase->FRelationDossierInfoMedical->CreerCS(r), 0u);
  }

  TBaseDrvEssai FBase;
};

TEST_F(Medical, ItemsOfAFileAndFilesOfAnItemInIncreasingNumber) {
  std::vector<uint32_t> infos;
  // In the empty table the twelve items take the numbers 1 to 12, so infos[k] holds k + 1. The
  // literal numbers expected below, such as 7 for infos[6], depend on this.
  for (int i = 1; i <= 12; ++i) infos.push_back(Info("Item " + std::to_string(i), GI::IFM_Allergie));
  const uint32_t d1 = Dossier(), d2 = Dossier(), vide = Dossier();
  // The first file receives items 7, 3 and 12 in that order, so the increasing list expected below
  // cannot be the order of attachment.
  Attacher(d1, infos[6]);
  Attacher(d2, infos[6]);
  Attacher(d1, infos[2]);
  Attacher(d1, infos[11]);
  auto& relations = *FBase->FRelationDossierInfoMedical;
  EXPECT_EQ(relations.NumerosInfosMedicalesDeDossierMedicalNumero(d1), (TCardinalDynArray{3, 7, 12}));
  EXPECT_EQ(relations.NumerosDossiersMedicalsDInfoMedicaleNumero(7), (TCardinalDynArray{d1, d2}));
  EXPECT_TRUE(relations.NumerosInfosMedicalesDeDossierMedicalNumero(vide).empty());
  // This look-up gives the numbers of the relation articles themselves, not those of the items;
  // only their count is checked.
  EXPECT_EQ(relations.NumerosArticlesDeDossierMedicalNumero(d1).size(), 3u);
  EXPECT_NE(relations.NumeroArticleDeDossierEtInfo(d2, 7), 0u);
}

TEST_F(Medical, PredefinedItemsOncePerOriginUserItemsByKindAndName) {
  // A user's item is unique by kind and label together, case aside: "Pollen" is accepted again as
  // a restriction, but "POLLEN" is refused as a second allergy.
  const uint32_t user = Info("Pollen", GI::IFM_Allergie);
  EXPECT_NE(Info("Pollen", GI::IFM_Restriction), 0u);
  EXPECT_EQ(Info("POLLEN", GI::IFM_Allergie), 0u);
  const uint32_t bcg = Info("BCG", GI::IFM_Vaccination, OI::OCIFM_Pre_Vaccin_BCG);
  // For a predefined item the origin alone decides: the new label does not prevent the refusal.
  EXPECT_EQ(Info("Autre BCG", GI::IFM_Vaccination, OI::OCIFM_Pre_Vaccin_BCG), 0u);
  const uint32_t vegetarien = Info("Végétarien", GI::IFM_Restriction, OI::OCIFM_Pre_Restriction_Vegetarien);
  auto& table = *FBase->FInfoMedicale;
  EXPECT_EQ(table.NumeroArticleDOrigineCreationSaufUtilisateur(OI::OCIFM_Pre_Vaccin_BCG), bcg);
  EXPECT_EQ(table.NumeroArticleDOrigineCreationSaufUtilisateur(OI::OCIFM_Pre_Restriction_Vegetarien), vegetarien);
  // User items exist at this point, yet the user origin gives 0, because several articles may
  // share it. The next line gives 0 for another reason: no item of that origin was created.
  EXPECT_EQ(table.NumeroArticleDOrigineCreationSaufUtilisateur(OI::OCIFM_Utilisateur), 0u);
  EXPECT_EQ(table.NumeroArticleDOrigineCreationSaufUtilisateur(OI::OCIFM_Pre_Vaccin_ROR), 0u);
  EXPECT_EQ(table.NumeroArticleDeTypeEtLibelle(GI::IFM_Allergie, "pollen"), user);
  // Protection comes from registration only, and a missing number is free.
  EXPECT_TRUE(table.EstModifiable(bcg));
  table.AjouterPreExistants(bcg);
  EXPECT_FALSE(table.EstSupprimable(bcg));
  EXPECT_TRUE(table.EstModifiable(999));
}

TEST_F(Medical, ANewFileAndANewItem) {
  TypeDossierMedical d;
  // The article is given values first, so that the checks show a reset and not just the defaults
  // of a fresh object.
  d.NomMedecin = "x";
  d.HospitatlisationAutorise = true;
  FBase->FDossierMedical->InitialiserArticle(d);
  EXPECT_EQ(d.NomMedecin, "");
  EXPECT_FALSE(d.HospitatlisationAutorise);
  TypeInfoMedicale i;
  // The initialisation brings back the user origin, so code that creates a predefined item has to
  // set its origin afterwards.
  i.OrigineCreation = OI::OCIFM_Pre_Vaccin_BCG;
  FBase->FInfoMedicale->InitialiserArticle(i);
  EXPECT_EQ(i.OrigineCreation, OI::OCIFM_Utilisateur);
}

TEST(Dossiers, ActorsAreFoundAccentsAside) {
  TBaseDrvEssai base;
  auto acteur = [&](const std::string& ANom, TypeOrigineCreationActeurDossier AOrigine) {
    TypeActeurDossier a;
    base->FActeurDossier->InitialiserArticle(a);
    a.Nom = ANom;
    a.OrigineCreation = AOrigine;
    return base->FActeurDossier->CreerCS(a);
  };
  // The name is stored without accents, so the accented forms searched below can match only when
  // accents are ignored.
  const uint32_t eleve = acteur("Eleve", TypeOrigineCreationActeurDossier::OCAD_Expl_LEleve);
  const uint32_t prof = acteur("Un professeur", TypeOrigineCreationActeurDossier::OCAD_Expl_UnProfesseur);
  acteur("Parent", TypeOrigineCreationActeurDossier::OCAD_Utilisateur);
  acteur("Voisin", TypeOrigineCreationActeurDossier::OCAD_Utilisateur);
  struct Cas {
    const char* nom;
    bool accents;
    uint32_t attendu;
  };
  // Case and outer blanks do not count: "  élève " finds "Eleve" with the flag, and "eleve" finds
  // it even without. "Élève" without the flag finds nothing. "Elèves" and "Éleveur" begin with the
  // same letters but must not match, as the whole name is compared.
  for (const Cas& c : {Cas{"Élève", true, eleve}, Cas{"  élève ", true, eleve}, Cas{"Élève", false, 0},
                       Cas{"eleve", false, eleve}, Cas{"Elèves", true, 0}, Cas{"Éleveur", true, 0}}) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(base->FActeurDossier->TrouverNumeroDeNom(c.nom, c.accents), c.attendu);
  }
  auto& acteurs = *base->FActeurDossier;
  EXPECT_EQ(
      acteurs.NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationActeurDossier::OCAD_Expl_UnProfesseur),
      prof);
  EXPECT_EQ(acteurs.NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationActeurDossier::OCAD_Utilisateur),
            0u);
  // Example actors are ordinary articles.
  EXPECT_TRUE(acteurs.EstModifiable(prof));
  EXPECT_TRUE(acteurs.EstSupprimable(prof));
}

TEST(Dossiers, ObjectsAreFoundInTheirOwnCategoryOnly) {
  TBaseDrvEssai base;
  using CD = TypeGenreCategorieDossier;
  auto objet = [&](CD ACategorie, const std::string& ALibelle) {
    TypeObjetDossier o;
    base->FObjetDossier->InitialiserArticle(o);
    o.GenreCategorieDossier = ACategorie;
    o.Libelle = ALibelle;
    return base->FObjetDossier->CreerCS(o);
  };
  // Each label is stored in one category only, so a search in the other category has to give 0
  // even though the label exists in the table.
  const uint32_t degradation = objet(CD::CD_Comportement, "Degradation");
  const uint32_t sante = objet(CD::CD_Sante, "Hopital");
  auto& objets = *base->FObjetDossier;
  EXPECT_EQ(objets.TrouverNumeroDeGenreEtLibelle(CD::CD_Comportement, "Dégradation", true), degradation);
  EXPECT_EQ(objets.TrouverNumeroDeGenreEtLibelle(CD::CD_Sante, "Dégradation", true), 0u);
  EXPECT_EQ(objets.TrouverNumeroDeGenreEtLibelle(CD::CD_Comportement, "Hôpital", true), 0u);
  // Without the accents flag, a difference of case alone still finds the object.
  EXPECT_EQ(objets.TrouverNumeroDeGenreEtLibelle(CD::CD_Sante, "HOPITAL", false), sante);

  TypeObjetDossier nouveau;
  // These two values differ from the defaults, so the checks below show that InitialiserArticle
  // replaced them.
  nouveau.Couleur = 5;
  nouveau.DossierObligatoire = true;
  objets.InitialiserArticle(nouveau);
  EXPECT_EQ(nouveau.Couleur, 0xFFFFFF);
  EXPECT_EQ(nouveau.GenreCategorieDossier, CD::CD_Comportement);
  EXPECT_FALSE(nouveau.DossierObligatoire);
  EXPECT_EQ(nouveau.OrigineCreation, TypeOrigineCreationObjetDossier::OCOD_Utilisateur);
  // Until the internship object is known, every object is free.
  EXPECT_EQ(objets.NumeroEnvoiCourrierStage(), 0u);
  EXPECT_TRUE(objets.EstModifiable(degradation));
}

TEST(Dossiers, APlaceNameOncePerGenre) {
  TBaseDrvEssai base;
  auto lieu = [&](TypeGenreLieuDossier AGenre, const std::string& ANom) {
    TypeLieuDossier l;
    base->FLieuDossier->InitialiserArticle(l);
    l.GenreLieu = AGenre;
    l.Nom = ANom;
    return base->FLieuDossier->CreerCS(l);
  };
  // The same name is accepted in two genres because the key joins genre and name. Within one genre
  // case is ignored, so "gymnase" is refused after "Gymnase".
  const uint32_t scolaire = lieu(TypeGenreLieuDossier::LD_VieScolaire, "Gymnase");
  const uint32_t stage = lieu(TypeGenreLieuDossier::LD_Stage, "Gymnase");
  EXPECT_NE(scolaire, 0u);
  EXPECT_NE(stage, 0u);
  EXPECT_EQ(lieu(TypeGenreLieuDossier::LD_Stage, "gymnase"), 0u);
  EXPECT_EQ(base->FLieuDossier->NumeroArticleDeGenreEtNom(TypeGenreLieuDossier::LD_Stage, "GYMNASE"), stage);
}

TEST(Regimes, TheOldEmptyBoardRegime) {
  TBaseDrvEssai base;
  auto regime = [&](const std::string& ALong) {
    TypeRegimeEleve r;
    base->FRegimeEleve->InitialiserArticle(r);
    r.LibelleLong = ALong;
    // Each regime created here includes a meal, the one with no label too, so the old empty regime
    // is recognised by its label and not by an empty set of meals.
    r.GenreRegime.Inclure(TypeGenreRepasEleve::RepasMidi);
    return base->FRegimeEleve->CreerCS(r);
  };
  regime("Externe");
  regime("Demi-pensionnaire");
  EXPECT_EQ(base->FRegimeEleve->NumeroAncienArticleVideZYV(), 0u);
  // No registration is needed in this table: once the article exists, NumeroAncienArticleVideZYV
  // finds it.
  const uint32_t vide = regime("");
  EXPECT_EQ(base->FRegimeEleve->NumeroAncienArticleVideZYV(), vide);
  TypeRegimeEleve nouveau;
  nouveau.Internat = true;
  base->FRegimeEleve->InitialiserArticle(nouveau);
  EXPECT_FALSE(nouveau.Internat);
  EXPECT_TRUE(nouveau.GenreRegime.EstVide());
}

TEST(Regimes, TheEmptyExitRegimeAndLeavingReasons) {
  TBaseDrvEssai base;
  auto sortie = [&](const std::string& ACode) {
    TypeRegimeSortie r;
    base->FRegimeSortie->InitialiserArticle(r);
    r.Code = ACode;
    return base->FRegimeSortie->CreerCS(r);
  };
  sortie("LIB");
  const uint32_t vide = sortie("");
  // The test of emptiness looks at the article's own content, so it works before the table has
  // been told which number is the empty one.
  EXPECT_TRUE(TXiRegimeSortie::EstLArticleVide(base->FRegimeSortie->Get(vide)));
  // The caller looks up the number by code and hands it to the table; from then on this article
  // can no longer be deleted.
  base->FRegimeSortie->SetNumeroArticleVide(base->FRegimeSortie->NumeroArticleDeCode(TypeChaineCourte3("")));
  EXPECT_EQ(base->FRegimeSortie->NumeroArticleVide(), vide);
  EXPECT_FALSE(base->FRegimeSortie->EstSupprimable(vide));
  // Vider must also drop the remembered number, or it would go on designating an article that no
  // longer exists.
  base->FRegimeSortie->Vider();
  EXPECT_EQ(base->FRegimeSortie->NumeroArticleVide(), 0u);

  auto motif = [&](const std::string& ALong, const std::string& ACourt, const std::string& ACode) {
    TypeMotifDeSortie m{};
    m.LibelleLong = ALong;
    m.LibelleCourt = ACourt;
    m.CodeSconet = ACode;
    return base->FMotifDeSortie->CreerCS(m);
  };
  EXPECT_NE(motif("Demenagement", "Dem", "01"), 0u);
  EXPECT_NE(motif("Orientation", "Ori", "01"), 0u);  // national codes repeat
  // The short label and the code are both new, so the refusal can come only from the long label,
  // compared without regard to case.
  EXPECT_EQ(motif("DEMENAGEMENT", "Autre", "02"), 0u);
}

TEST(Regimes, ExamsByOriginAndByAbbreviationAndLabel) {
  TBaseDrvEssai base;
  using OE = TypeOrigineCreationExamenScolaire;
  auto examen = [&](const std::string& AAbreviation, const std::string& ALong, OE AOrigine) {
    TypeExamenScolaire e;
    base->FExamenScolaire->InitialiserArticle(e);
    e.Abreviation = AAbreviation;
    e.LibelleLong = ALong;
    e.OrigineCreation = AOrigine;
    return base->FExamenScolaire->CreerCS(e);
  };
  // The three exams share the abbreviation "DNB" and are told apart by their long label, which is
  // why the look-up below needs both.
  const uint32_t latin = examen("DNB", "Brevet latin", OE::OCES_Pre_BrevetSCLV2_LATIN);
  const uint32_t grec = examen("DNB", "Brevet grec", OE::OCES_Pre_BrevetSCLV2_GREC);
  const uint32_t user = examen("DNB", "Brevet maison", OE::OCES_Utilisateur);
  EXPECT_NE(grec, 0u);
  // The abbreviation and the label are new here; the repeated origin alone causes the refusal.
  EXPECT_EQ(examen("X", "Autre latin", OE::OCES_Pre_BrevetSCLV2_LATIN), 0u);
  auto& examens = *base->FExamenScolaire;
  EXPECT_EQ(examens.NumeroArticleDOrigineCreationSaufUtilisateur(OE::OCES_Pre_BrevetSCLV2_LATIN), latin);
  EXPECT_EQ(examens.NumeroArticleDOrigineCreationSaufUtilisateur(OE::OCES_Utilisateur), 0u);
  // Both parts of the key are compared without regard to case: "dnb" with "BREVET MAISON" finds
  // the user's exam and neither of the two others named "DNB".
  EXPECT_EQ(
      examens.NumeroArticleDAbreviationEtLibelleLong(TypeChaineCourte20("dnb"), TypeChaineCourte80("BREVET MAISON")),
      user);
  // Registering the Latin exam protects that number only; the user's exam stays free.
  examens.AjouterPreExistants(latin);
  EXPECT_FALSE(examens.EstModifiable(latin));
  EXPECT_TRUE(examens.EstModifiable(user));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
