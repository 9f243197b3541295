// The shared school base on file: its parameter datum and the order of its tables, new and reread.
#include "storage/timetable/net_base_drv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/controle_base.h"
#include "kernel/inspection_fichier_base.h"
#include "kernel/net_fichier.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/net_parametres_drv.h"
#include "model/params/parametres_grille.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_civilite.h"
#include "storage/shared/support/base_stockage_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/support/net_base_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The tables a base of this version writes after "PARAMBASE", in the order of the file.
const std::vector<std::string>& TablesEcrites = TablesEcritesDrv;

// A shared base stored alone, in this product's current format, named in the folder given.
struct TBaseCommuneEssai {
  // BaseXi comes first because the net base takes it as an argument and also receives it through
  // SetBaseXi. The formatter classes, the writing version and the base name are set before any
  // test touches the disk. Each test then calls CreerBaseAvecFichiers or LireBaseDepuisFichiers
  // itself.
  explicit TBaseCommuneEssai(const std::string& ANomFichier) : NomFichier(ANomFichier) {
    BaseXi = Creer<TBaseXiDrv>(0);
    NetBase =
        Creer<TNetBaseCommune>(0, BaseXi, TypeEtatsBase{}, nullptr, nullptr, &TNetControleBaseDrv::CreateControleBase);
    NetBase->SetBaseXi(BaseXi);
    NetBase->AffecterListeNetFormatterClass(Creer<TListeNetFormatterClassZYV>());
    NetBase->DefinirVersionEcriture(VersionEcritureEssai());
    NetBase->SetNomBase(NomFichier);
  }
  // The struct owns both objects. The net base was handed a pointer to BaseXi, so it is freed
  // first and BaseXi last.
  ~TBaseCommuneEssai() {
    Liberer(NetBase);
    Liberer(BaseXi);
  }
  // A copy would hold the same two raw pointers, and both destructors would free them.
  TBaseCommuneEssai(const TBaseCommuneEssai&) = delete;
  TBaseCommuneEssai& operator=(const TBaseCommuneEssai&) = delete;

  // The names of the data of the base's single file, in the order of registration.
  std::vector<std::string> Donnees() const { return DonneesDuFichier(NetBase); }

  std::string NomFichier;
  TBaseXiDrv* BaseXi = nullptr;
  TNetBaseCommune* NetBase = nullptr;
};

// The cast is unchecked: it relies on FParametresGrille holding a TParametresGrille in a
// TBaseXiDrv.
TParametresGrille* Grille(const TBaseCommuneEssai& ABase) {
  return static_cast<TParametresGrille*>(ABase.BaseXi->FParametresGrille);
}

// ADebut is taken by value, so the caller's list is left as it was. With {"PARAMBASE"} and a suite
// of two names, the result has three names, the parameters first.
std::vector<std::string> Avec(std::vector<std::string> ADebut, const std::vector<std::string>& ASuite) {
  ADebut.insert(ADebut.end(), ASuite.begin(), ASuite.end());
  return ADebut;
}

// The bases are locals of each test body, so they are destroyed, with their files closed, before
// the fixture removes its temporary folder.
class BaseDrv : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes the framework skip the test body, so no test runs without its
  // folder.
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  std::string Fichier() const { return FDossier / "Base.zyv"; }

  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
};

TEST_F(BaseDrv, ANewBaseWritesItsParametersThenTheSharedTablesInTheirOrderAndReadsThemBack) {
  TypeCivilite civilite;
  {
    // The block ends the life of the writing base before the file is read as raw bytes and then
    // opened by a second base in exclusive mode.
    TBaseCommuneEssai b(Fichier());
    IPtr<IErreur> erreur;
    b.NetBase->CreerBaseAvecFichiers(b.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr,
                                     erreur);
    ASSERT_EQ(erreur, nullptr);
    EXPECT_EQ(b.Donnees(), Avec({NomNetDonneeParametresBase}, TablesEcrites));
    // The record gets its initial values first, since only the name is assigned afterwards and the
    // other fields are stored as initialised.
    b.BaseXi->FCivilite->InitialiserArticle(civilite);
    civilite.Nom = "Docteur";
    b.NetBase->NetTable("CIVILITE")->NetCreerArticle(&civilite);
    Grille(b)->SetPlacesParSequence(3);
    // The article and the grid parameter are both set before this write, one for the tables and
    // one for the parameter datum, so the reread checks the two kinds of data.
    b.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr);
    b.NetBase->FermerBase();
    b.NetBase->FermerFichiers();
  }

  // The inspection works on the bytes alone, without a net base, so an error made alike by the
  // writer and the reader would still show here.
  std::string octets, raison;
  ASSERT_TRUE(LireFichierBase(Fichier(), octets, raison)) << raison;
  const TResultatInspection r = InspecterFichierBase(octets, Fichier());
  EXPECT_TRUE(r.EstSain()) << InspectionEnTexte(r);
  EXPECT_EQ(r.ClasseConnue, "TWinFormatterZYV16");
  std::vector<std::string> donnees;
  for (const TElementInspecte& e : r.Elements)
    if (e.Genre == "DATA") donnees.push_back(e.Nom);
  EXPECT_EQ(donnees, Avec({NomNetDonneeParametresBase}, TablesEcrites));

  TBaseCommuneEssai relue(Fichier());
  IPtr<IErreur> erreur;
  relue.NetBase->LireBaseDepuisFichiers(relue.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr,
                                        erreur);
  ASSERT_EQ(erreur, nullptr);
  // The lookup by name gives 0 when no article has that name, so any other number proves the
  // record came back.
  ASSERT_NE(relue.BaseXi->FCivilite->NumeroArticleDeNom("Docteur"), 0u);
  EXPECT_EQ(Grille(relue)->PlacesParSequence(), 3u);
  EXPECT_EQ(relue.Donnees(), Avec({NomNetDonneeParametresBase}, TablesEcrites));
}

// A new base gets the predefined articles of every shared table that has some, writes them after its
// parameters in the order of the file, and a base reading the file holds the same data, byte for byte.
TEST_F(BaseDrv, ANewBaseGetsEveryPredefinedArticleAndReadsThemBackEqual) {
  TChiffrementTestInstalle chiffrement;
  std::vector<std::string> donneesEcrites;
  {
    TBaseCommuneEssai b(Fichier());
    // The service doubles are declared after the base and so go before it. They are in place
    // before the files are created, which is when the predefined articles appear.
    TServicesTablesCommunes services(b.NetBase, b.BaseXi);
    IPtr<IErreur> erreur;
    b.NetBase->CreerBaseAvecFichiers(b.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr,
                                     erreur);
    ASSERT_EQ(erreur, nullptr);
    // A count other than 0 must match exactly: INFOMEDICALE passes only with 23 articles, while
    // CIVILITE, listed with 0, passes with one or more.
    const struct {
      const char* Table;
      uint32_t Nombre;  // 0: at least one
    } predefinis[] = {
        {"INFOMEDICALE", 23},
        {"ETIQUETTECOURS", 16},
        {"EXAMENSCOLAIRE", 20},
        {"LIEUDOSSIER", 9},
        {"ACTEURDOSSIER", 0},
        {"ALTERNANCE", 0},
        {"AUTORISATIONPERSONNEL", 0},
        {"AUTORISATIONPROFESSEUR", 0},
        {"AVISORIENTATION", 0},
        {"CIVILITE", 0},
        {"CLASSEPREV", 0},
        {"CONTRAT", 0},
        {"FONCTIONPERSONNEL", 0},
        {"GENREETABLISSEMENT", 0},
        {"MATIERE", 0},
        {"METAMATIERE", 0},
        {"NIVEAU", 0},
        {"OBJETDOSSIER", 0},
        {"PERIODECALENDRIER", 0},
        {"PROFESSEUR", 0},
        {"REGIMEELEVE", 0},
        {"REGIMESORTIE", 0},
        {"SALLE", 0},
        {"SITE", 0},
        {"STATUT", 0},
        {"ZONE", 0},
    };
    for (const auto& p : predefinis) {
      TNetXi* netXi = b.NetBase->NetTable(p.Table);
      ASSERT_NE(netXi, nullptr) << p.Table;
      const uint32_t nombre = netXi->XiObj()->NombreArticles();
      if (p.Nombre)
        EXPECT_EQ(nombre, p.Nombre) << p.Table;
      else
        EXPECT_GT(nombre, 0u) << p.Table;
    }
    b.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr);
    // The bytes of each table are taken before FermerBase, while the tables still hold their
    // articles. They are pushed in the order of TablesEcrites, and the comparison below relies on
    // that shared index.
    for (const std::string& nom : TablesEcrites)
      donneesEcrites.push_back(EcrireDonnee(*b.NetBase->NetTable(nom), FormatterZYV()));
    b.NetBase->FermerBase();
    b.NetBase->FermerFichiers();
  }

  std::string octets, raison;
  ASSERT_TRUE(LireFichierBase(Fichier(), octets, raison)) << raison;
  const TResultatInspection r = InspecterFichierBase(octets, Fichier());
  EXPECT_TRUE(r.EstSain()) << InspectionEnTexte(r);
  std::vector<std::string> donnees;
  for (const TElementInspecte& e : r.Elements)
    if (e.Genre == "DATA") donnees.push_back(e.Nom);
  EXPECT_EQ(donnees, Avec({NomNetDonneeParametresBase}, TablesEcrites));

  TBaseCommuneEssai relue(Fichier());
  TServicesTablesCommunes services(relue.NetBase, relue.BaseXi);
  IPtr<IErreur> erreur;
  relue.NetBase->LireBaseDepuisFichiers(relue.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr,
                                        erreur);
  ASSERT_EQ(erreur, nullptr);
  // Both sides go through the same formatter, so a difference can only come from the content
  // reread. Hexadecimal text keeps a mismatch readable, and the table name tells which one
  // differs.
  for (size_t i = 0; i < TablesEcrites.size(); ++i)
    EXPECT_EQ(Hex(EcrireDonnee(*relue.NetBase->NetTable(TablesEcrites[i]), FormatterZYV())), Hex(donneesEcrites[i]))
        << TablesEcrites[i];
  // Nothing was created again on reading.
  for (const std::string& appel : services.Vocabulaire.Appels) ADD_FAILURE() << appel;
}

// The second pass switches to the same version with the same arguments, so the blocks must be
// there after a repeated instantiation and not only after the first.
TEST_F(BaseDrv, TheParameterDatumHoldsTheFiveSharedBlocksOnEveryInstantiation) {
  TBaseCommuneEssai b(Fichier());
  for (int fois = 0; fois < 2; ++fois) {
    b.NetBase->SetVersion(VersionEcritureEssai(), true);
    // The datum is fetched again on each pass, so no pointer obtained before a version switch is
    // used after it.
    TNetDonneeParametresBaseDravon* donnee = b.NetBase->NetDonneeParametresBaseDrv();
    ASSERT_NE(donnee, nullptr);
    for (const char* bloc : {NomParametresGrille, NomParametresAnnee, NomParametresPrevisionnel, NomParametresContact,
                             NomParametresRessources})
      EXPECT_NE(donnee->DictionnaireNetParametresBase()->GetParametre(bloc), nullptr) << bloc;
    EXPECT_EQ(b.NetBase->NetStructureClassePrev(), nullptr);
    EXPECT_EQ(b.Donnees().front(), NomNetDonneeParametresBase);
  }
}

// Only the start and the last name of each list are compared. The expected start shrinks with the
// version: ENUMERATION is there for 9.x only, TEXTE for 9.x and 11.x, and from 12.x on
// FICHIEREXTERNE directly follows the parameters.
TEST_F(BaseDrv, TheMarksProductsOldFilesRegisterTheirTextsAndEnumerationsFirst) {
  const struct {
    const char* Nom;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::vector<std::string> Debut;
  } cas[] = {
      {"marks 9.x",
       PNV_TAMBRIX,
       Version("TBX", 9, 5, 0, 0),
       {NomNetDonneeParametresBase, "TEXTE", "ENUMERATION", "FICHIEREXTERNE"}},
      {"marks 11.x", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), {NomNetDonneeParametresBase, "TEXTE", "FICHIEREXTERNE"}},
      {"marks 12.x", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), {NomNetDonneeParametresBase, "FICHIEREXTERNE"}},
      {"this product", PNV_ZYV, VersionEcritureEssai(), {NomNetDonneeParametresBase, "FICHIEREXTERNE"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseCommuneEssai b(Fichier());
    // The product read is set before the version, because the list of data registered by
    // SetVersion depends on both.
    b.NetBase->SetProduitLu(c.Produit);
    b.NetBase->SetVersion(c.Version, true);
    const std::vector<std::string> donnees = b.Donnees();
    // This must stop the test when the list is too short, since the next line builds an iterator
    // at begin() plus the expected size, 4 for the 9.x case.
    ASSERT_GE(donnees.size(), c.Debut.size());
    EXPECT_EQ(std::vector<std::string>(donnees.begin(), donnees.begin() + c.Debut.size()), c.Debut);
    EXPECT_EQ(donnees.back(), "PROFESSEUR");
  }
}

TEST_F(BaseDrv, EveryTableLandsInTheSingleFileWhateverSuffixIsAsked) {
  TBaseCommuneEssai b(Fichier());
  b.NetBase->SetVersion(VersionEcritureEssai(), true);
  for (const char* suffixe : {"", ".PRO", ".CIV", ".ADO"})
    EXPECT_EQ(b.NetBase->GetSuffixe(suffixe), b.NetBase->GetSuffixe(std::string())) << suffixe;
  // One datum for the parameters plus one for each written table: nothing is registered besides
  // them.
  EXPECT_EQ(b.Donnees().size(), 1 + TablesEcrites.size());
}

// A base deriving from the shared one that forgets its parameter datum is refused at once.
class TNetBaseDrvSansParametres : public TNetBaseDrv {
  // The class adds nothing but the inherited constructors, so it supplies no parameter datum of
  // its own.
  NV_CLASSE(TNetBaseDrvSansParametres, TNetBaseDrv)
 public:
  using TNetBaseDrv::TNetBaseDrv;
};

// The refusal comes from SetVersion, not from the constructor: the object is built normally and
// throws when its data are to be instantiated. EXPECT_THROW catches the exception, so both objects
// are still freed by hand, the net base first.
TEST_F(BaseDrv, ABaseWithoutParameterDatumOrSharedTablesIsRefused) {
  TBaseXiDrv* baseXi = Creer<TBaseXiDrv>(0);
  auto* sansParametres = Creer<TNetBaseDrvSansParametres>(0, baseXi, TypeEtatsBase{});
  sansParametres->SetBaseXi(baseXi);
  EXPECT_THROW(sansParametres->SetVersion(VersionEcritureEssai(), true), EExceptionNet);
  Liberer(sansParametres);
  Liberer(baseXi);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
