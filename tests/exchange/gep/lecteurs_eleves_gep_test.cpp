// The readers of the GEP pupils, guardians and pupils' groups, on files written by python3-dbf
// (tests/exchange/gep/ecrire_dossier_gep.py), over the product's own local services (the product imports'
// test base, exchange/import_produit/support/base_import_essai.h): the pupils the reader ignores, the
// matching of a pupil read again, the guardians of a family read again in the other order, the civility
// under which a guardian is found, a family number that is not one, and the group links of a pupils'
// import that a pupil of the timetable already has.
#include "exchange/gep/lecteurs_eleves_gep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/gep/support/dossiers_gep.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"

namespace nv::test {
namespace NV_FICHIER {

// Each test appends its records after the closing "=": "|" separates the values, in the order of
// the columns declared here, and ";" separates the records. "0001|DURAND|Lea||20100305|||" thus
// has an empty ELENONAT, ELEDSE, ERENO and ELELI, and stops before ELEALI. Changing the order of
// the columns shifts the values of the records built on this string.
const std::string ChampsELE =
    "F_ELE.DBF@ELENOET C(11); ELENOM C(25); ELEPRE C(25); ELENONAT C(16); ELEDATNAIS D; ELEDSE D; ERENO C(10); "
    "ELELI C(1); ELEALI C(1)=";
// One record holds a whole family: its number, then two guardians of four columns each. A family
// with one guardian ends with "||||", which leaves the second one's columns empty.
const std::string ChampsERE =
    "F_ERE.DBF@ERENO C(10); ERENOM C(20); EREPRE C(25); EREADR C(40); ERECLD C(5); EREANOM C(20); EREAPRE C(25); "
    "EREAADR C(40); EREACLD C(5)=";

// GoogleTest builds a new fixture for each test, so the base, the folder and the reading counter
// start afresh each time. Within one test, successive calls of Lire work on the same base, which
// is how a second reading can find what the first one stored.
class LecteursElevesGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    TBaseXiZYV& base = B();
    // An establishment is created just when the base has none; the choice at the end of SetUp
    // takes the first one and needs it to exist.
    if (base.FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*base.FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    // The new contract is registered as the table's empty article, the same arrangement as for the
    // exit regime below.
    base.FContrat->SetNumeroArticleVide(Essai.Base.Article(*base.FContrat, [](TypeContrat&) {}));
    // The empty exit regime a new base holds, which a GEP pupil refers to.
    base.FRegimeSortie->SetNumeroArticleVide(Essai.Base.Article(*base.FRegimeSortie, [](TypeRegimeSortie&) {}));
    // The tests attach their groups, divisions and subjects to this current establishment through
    // NumeroEtablissementCourant. A fatal failure here keeps the test body from running.
    ASSERT_TRUE(ChoisirEtablissementCourant(base, base.FEtablissementBase->NumerosArticles()[0]));
  }
  TBaseXiZYV& B() { return Essai.B(); }

  // The records read by the reader of their file, for that processing.
  void Lire(const std::string& AFichier, uint16_t AModes = ModeGEPConstruireBase) {
    // The counter gives each reading its own subfolder ("1", "2"...), so a second F_ELE.DBF does
    // not land on the first.
    const std::string dossier = Dossier / std::to_string(++Lectures);
    // A failed ASSERT leaves Lire but not the test that called it, so the checks that follow still
    // run and may fail in turn.
    ASSERT_TRUE(EcrireDossierGEP(dossier, {AFichier}));
    const std::string nom = AFichier.substr(0, AFichier.find('@'));
    // The reading state is new at each call: what a second reading finds again comes from the
    // base, not from this object.
    TLectureGEP lecture(AModes, TypeModeImportExport::ImportGEP);
    TContexteLecteurGEP contexte{lecture, Actions};
    // The part before "@" chooses the reader, and a name other than F_ELE.DBF or F_ERE.DBF goes to
    // the F_EAG one. A misspelt file name in a test would therefore be read as group links.
    bool (*lecteur)(TContexteLecteurGEP&, TFichierDBase&) = nom == "F_ELE.DBF"   ? &ConvertirF_ELE
                                                            : nom == "F_ERE.DBF" ? &ConvertirF_ERE
                                                                                 : &ConvertirF_EAG;
    TraiterFichierDBase(dossier + "/" + nom, [&](TFichierDBase& F) { return lecteur(contexte, F); });
  }
  // Each GEP pupil as "name first-name number national-number family".
  std::vector<std::string> Eleves() {
    // An empty national number still leaves its two separators, hence the double space in an
    // expected "DURAND Lea 0001  0". The last value is the article number of the family, 0 when
    // there is none.
    std::vector<std::string> eleves;
    for (uint32_t n : B().FEleveGEP->NumerosArticles()) {
      const TypeEleveGEP e = B().FEleveGEP->Get(n);
      eleves.push_back(std::string(e.Nom) + " " + std::string(e.Prenom) + " " + std::string(e.NumeroDansEtablissement) +
                       " " + std::string(e.NumeroNational) + " " + std::to_string(e.NumeroResponsablesEleveGEP));
    }
    return eleves;
  }
  // Each guardian of the family as "name first-names postcode civility".
  std::vector<std::string> Famille(uint32_t AFamille) {
    // AFamille is the number written in ERENO, not an article number; an unknown one gives an
    // empty list.
    const uint32_t n = B().FResponsablesEleveGEP->NumeroArticleDEREGEPNumero(AFamille);
    if (!n) return {};
    const TypeResponsablesEleveGEP f = B().FResponsablesEleveGEP->Get(n);
    std::vector<std::string> responsables;
    // Both places are listed in their stored order, "-" standing for an empty one, so a test sees
    // a swap of the guardians as well as a missing one.
    for (uint32_t r : {f.NumeroResponsableGEP1, f.NumeroResponsableGEP2})
      responsables.push_back(r ? Responsable(r) : std::string("-"));
    return responsables;
  }
  std::string Responsable(uint32_t ANumero) {
    const TypeResponsableGEP r = B().FResponsableGEP->Get(ANumero);
    return std::string(r.Nom) + " " + std::string(r.Prenoms) + " " + std::string(r.CodePostal) + " " +
           std::to_string(r.NumeroCivilite);
  }

  TBaseImportEssai Essai;
  DossierTemporaire Dossier;
  TActionsLectureGEPBase Actions;
  int Lectures = 0;
};

TEST_F(LecteursElevesGEP, UnEleveSortiOuSansNumeroNomPrenomOuDateEstIgnore) {
  Lire(ChampsELE +
       "0001|DURAND|Lea||20100305|||;"           // read
       "0002|MOREAU|Paul||20100305|20240110||;"  // left the establishment
       "|PETIT|Jules||20100305|||;"              // no number
       "0004||Marc||20100305|||;"                // no name
       "0005|BLANC|||20100305|||;"               // no first name
       "0006|ROUX|Emma||||||");                  // no birth date
  // One pupil out of six records also shows that a rejected record does not stop the reading: the
  // one kept comes first, and the five others each fail a single condition.
  EXPECT_EQ(Eleves(), std::vector<std::string>{"DURAND Lea 0001  0"});
  EXPECT_TRUE(B().FEleveGEP->Get(B().FEleveGEP->NumerosArticles()[0]).ATraiter);
}

TEST_F(LecteursElevesGEP, UnEleveRelueEstRetrouveSelonLaTableDesCorrespondances) {
  // Each row changes some of the criteria of the first record. With "0001|DURAND|Luc||20110101"
  // the number and the name agree but neither the first name nor the date does, so a second pupil
  // is created; restoring either of the two gives a match, as the rows before it show.
  struct Cas {
    const char* Nom;
    const char* Relu;  // the record read second
    // 1 when the second record was matched to the first pupil, 2 when it created another.
    size_t Eleves;     // pupils afterwards
  };
  // First read: 0001 DURAND Jean Pierre, national number 123, born 5 March 2010.
  const Cas cas[] = {
      {"le numéro national", "0099|AUTRE|Nom|123|20110101|||", 1},
      {"le numéro et le nom et la date", "0001|DURAND|Luc||20100305|||", 1},
      {"le numéro et le nom et le prénom", "0001|DURAND|Jean Pierre||20110101|||", 1},
      {"le numéro et le nom seul", "0001|DURAND|Luc||20110101|||", 2},
      {"le nom, le prénom et la date", "0050|DURAND|Jean Pierre||20100305|||", 1},
      {"le premier mot du prénom", "0050|DURAND|Jean||20100305|||", 1},
      {"un autre premier mot", "0050|DURAND|Pierre||20100305|||", 2},
      {"une autre date", "0050|DURAND|Jean Pierre||20100306|||", 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The rows share one base, so the pupils of the previous row are removed first; otherwise they
    // could be matched and would be counted. The numbers are held in a separate vector, which the
    // deletions do not alter while it is walked.
    const std::vector<uint32_t> anciens = B().FEleveGEP->NumerosArticles();
    for (auto n = anciens.rbegin(); n != anciens.rend(); ++n) B().FEleveGEP->DetruireArticle(*n);
    Lire(ChampsELE + "0001|DURAND|Jean Pierre|123|20100305|||");
    Lire(ChampsELE + c.Relu);
    EXPECT_EQ(B().FEleveGEP->NombreArticles(), c.Eleves);
  }
  // The pupil found takes the record's fields.
  const std::vector<uint32_t> anciens = B().FEleveGEP->NumerosArticles();
  for (auto n = anciens.rbegin(); n != anciens.rend(); ++n) B().FEleveGEP->DetruireArticle(*n);
  Lire(ChampsELE + "0001|DURAND|Jean Pierre|123|20100305|||");
  // Only the number differs from the first reading, so the 0007 expected below shows that the
  // matched pupil was rewritten, not merely recognised.
  Lire(ChampsELE + "0007|DURAND|Jean Pierre|123|20100305|||");
  EXPECT_EQ(Eleves(), std::vector<std::string>{"DURAND Jean Pierre 0007 123 0"});
}

TEST_F(LecteursElevesGEP, DesResponsablesEchangesEntreDeuxLecturesGardentLeNouvelOrdre) {
  Lire(ChampsERE + "5|DUPONT|Paul|1 rue A|75001|MARTIN|Anne|2 rue B|75002");
  ASSERT_EQ(Famille(5), (std::vector<std::string>{"DUPONT Paul 75001 0", "MARTIN Anne 75002 0"}));
  // The postcodes change along with the order. Expecting 69002 then 69001 checks that each
  // guardian was found and updated, and the counts below check that neither the guardians nor the
  // family were duplicated.
  Lire(ChampsERE + "5|MARTIN|Anne|2 rue B|69002|DUPONT|Paul|1 rue A|69001");
  EXPECT_EQ(Famille(5), (std::vector<std::string>{"MARTIN Anne 69002 0", "DUPONT Paul 69001 0"}));
  EXPECT_EQ(B().FResponsableGEP->NombreArticles(), 2u);
  EXPECT_EQ(B().FResponsablesEleveGEP->NombreArticles(), 1u);
}

TEST_F(LecteursElevesGEP, UnNumeroDeFamilleQuiNEnEstPasUnSauteSonArticle) {
  // "12a" is not a whole number and "0" is not accepted as a family; both records are passed over
  // and the reading goes on to family 7.
  Lire(ChampsERE + "12a|DUPONT|Paul|1 rue A|75001||||;0|DURAND|Luc|3 rue C|75003||||;7|PETIT|Ana|4 rue D|75004||||");
  EXPECT_EQ(B().FResponsablesEleveGEP->NombreArticles(), 1u);
  EXPECT_EQ(Famille(7), (std::vector<std::string>{"PETIT Ana 75004 0", "-"}));
}

TEST_F(LecteursElevesGEP, LaPremiereCiviliteQuiTrouveLeResponsableEstMiseAJour) {
  std::vector<uint32_t> civilites = B().FCivilite->NumerosArticles();
  // Completes the list to three civilities whatever the base already holds, since the test needs
  // indexes 1 and 2. The size is read before the new number is added, so the names differ: "Civ1",
  // then "Civ2".
  while (civilites.size() < 3)
    civilites.push_back(
        Essai.Base.Article(*B().FCivilite, [&](TypeCivilite& c) { c.Nom = "Civ" + std::to_string(civilites.size()); }));
  // The same guardian under the second and the third civility.
  for (uint32_t civilite : {civilites[2], civilites[1]}) {
    TypeResponsableGEP r;
    B().FResponsableGEP->InitialiserArticle(r);
    r.Nom = "DUPONT";
    r.Prenoms = "Paul";
    r.Adresse1 = "1 rue A";
    r.NumeroCivilite = civilite;
    ASSERT_NE(B().FResponsableGEP->CreerArticle(r), 0u);
  }
  // The file has no civility column, so name, first name and address fit both guardians. The
  // postcode, absent from both until now, marks the one that was updated.
  Lire(ChampsERE + "5|DUPONT|Paul|1 rue A|75001||||");
  EXPECT_EQ(B().FResponsableGEP->NombreArticles(), 2u);
  EXPECT_EQ(Famille(5), (std::vector<std::string>{"DUPONT Paul 75001 " + std::to_string(civilites[1]), "-"}));
}

TEST_F(LecteursElevesGEP, UnLienGroupeEleveDUnImportNeVaPasAUnHomonymeDeLEmploiDuTemps) {
  const uint32_t etablissement = NumeroEtablissementCourant(B());
  Essai.Base.Article(*B().FGroupeGEP, [&](TypeGroupeGEP& g) {
    g.Nom = "LATIN";
    g.NumeroEtablissementBase = etablissement;
  });
  Lire(ChampsELE + "0001|DURAND|Lea||20100305|||;0002|MOREAU|Paul||20100306|||");
  // This pupil belongs to the timetable's table, not to the GEP one, and has the same name, first
  // name and birth date as GEP pupil 0001. Nobody there corresponds to 0002.
  Essai.Base.Article(*B().FEleve, [](TypeEleve& e) {
    e.Nom = "DURAND";
    e.Prenom = "Lea";
    e.InfoNaissance.Date = EncoderDate(2010, 3, 5);
  });
  const std::string liens = "F_EAG.DBF@ELENOET C(11); GROCOD C(8)=0001|LATIN;0002|LATIN";
  // In import mode the link of 0001 is left out because of the timetable homonym, and the link of
  // 0002 is the one counted.
  Lire(liens, ModeGEPImporterEleves);
  EXPECT_EQ(B().FRelationGroupeEleveGEP->NombreArticles(), 1u);
  // An update links both.
  Lire(liens, ModeGEPMiseAJourEleves);
  EXPECT_EQ(B().FRelationGroupeEleveGEP->NombreArticles(), 2u);
  // A pupil's number that is not a whole number ends the reading.
  EXPECT_THROW(Lire("F_EAG.DBF@ELENOET C(11); GROCOD C(8)=00x1|LATIN", ModeGEPMiseAJourEleves), EConvertError);
}

TEST_F(LecteursElevesGEP, LaDivisionLesResponsablesEtLesOptionsDeLEleve) {
  const uint32_t etablissement = NumeroEtablissementCourant(B());
  const uint32_t division = Essai.Base.Article(*B().FDivisionGEP, [&](TypeDivisionGEP& d) {
    // The trailing blanks and the capital are deliberate: the pupil's record below says "3a" and
    // must still reach this division.
    d.Nom = "3A  ";
    d.NumeroEtablissementBase = etablissement;
  });
  std::vector<uint32_t> matieres;
  for (const char* code : {"MATH", "ANGL"})
    matieres.push_back(Essai.Base.Article(*B().FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = code;
      m.Matricule = code;
      m.Libelle = code;
      m.NumeroEtablissementBase = etablissement;
    }));
  using C = TypeOrigineCreationCivilite;
  // The order matters: the index in this array is the code passed to CiviliteDeCode below, and
  // civilites follows the same order.
  const C origines[3] = {C::OCC_Pre_MonsieurMadame, C::OCC_Pre_Monsieur, C::OCC_Pre_Madame};
  uint32_t civilites[3] = {};
  for (int i = 0; i < 3; ++i) {
    civilites[i] = B().FCivilite->NumeroArticleDOrigineCreationSaufUtilisateur(origines[i]);
    // A civility the base already has is reused; one is created only when the search by origin
    // returns 0.
    if (!civilites[i])
      civilites[i] = Essai.Base.Article(*B().FCivilite, [&](TypeCivilite& c) {
        c.OrigineCreation = origines[i];
        c.Nom = NomInitialCivilite(origines[i]);
      });
  }
  EXPECT_EQ(CiviliteDeCode("0"), civilites[0]);
  EXPECT_EQ(CiviliteDeCode("1"), civilites[1]);
  EXPECT_EQ(CiviliteDeCode("2"), civilites[2]);
  EXPECT_EQ(CiviliteDeCode("3"), 0u);
  // The family must be in the base before the pupil who refers to it by ERENO is read. Its
  // guardians have no civility at this stage, as the file does not give one.
  Lire(ChampsERE + "5|DUPONT|Paul|1 rue A|75001|MARTIN|Anne|2 rue B|75002");
  const std::string champs =
      "F_ELE.DBF@ELENOET C(11); ELENOM C(25); ELEPRE C(25); ELEDATNAIS D; DIVCOD C(8); ERENO C(10); ELELI C(1); "
      "ELEALI C(1); ELEOPT1 C(6); ELEOPT2 C(6); ELEOPT3 C(6)=";
  // ELELI "2" gives the first guardian civilites[2] and ELEALI "1" gives the second civilites[1]:
  // the civilities of the guardians come from the pupil's record. ELEOPT2 is left empty between
  // two filled options.
  Lire(champs + "0001|DURAND|Lea|20100305|3a|5|2|1|MATH||ANGL");
  ASSERT_EQ(B().FEleveGEP->NombreArticles(), 1u);
  const uint32_t eleve = B().FEleveGEP->NumerosArticles()[0];
  const TypeEleveGEP lu = B().FEleveGEP->Get(eleve);
  EXPECT_EQ(lu.NumeroDivision, division);
  // The pupil holds the article number of the family, not the 5 of the file.
  EXPECT_EQ(lu.NumeroResponsablesEleveGEP, B().FResponsablesEleveGEP->NumeroArticleDEREGEPNumero(5));
  EXPECT_EQ(Famille(5), (std::vector<std::string>{"DUPONT Paul 75001 " + std::to_string(civilites[2]),
                                                  "MARTIN Anne 75002 " + std::to_string(civilites[1])}));
  // The options up to the first empty one; read again, the pupil's options are those of the new record.
  const auto options = [&] {
    std::vector<std::string> o;
    for (uint32_t r : B().FRelationMatiereEleveGEP->NumerosArticlesDEleveGEPNumero(eleve)) {
      const TypeRelationMatiereEleveGEP rel = B().FRelationMatiereEleveGEP->Get(r);
      o.push_back(std::to_string(rel.Rang) + " " + std::string(B().FMatiereGEP->Get(rel.NumeroMatiereGEP).Code));
    }
    return o;
  };
  // ANGL, placed after the empty second option, is not kept.
  EXPECT_EQ(options(), std::vector<std::string>{"1 MATH"});
  // The former link "1 MATH" must disappear: MATH now has rank 2 and ANGL rank 1. Adding to the
  // old links instead of replacing them would leave three.
  Lire(champs + "0001|DURAND|Lea|20100305|3a|5|2|1|ANGL|MATH|");
  EXPECT_EQ(B().FEleveGEP->NombreArticles(), 1u);
  EXPECT_EQ(options(), (std::vector<std::string>{"1 ANGL", "2 MATH"}));
}

// The homonyms found by their names ignoring case and accents among pupils of neighbouring names, of
// the same birth date only, by the first name or its first word.
TEST_F(LecteursElevesGEP, UnHomonymeSansCasseNiAccentsDeLaMemeDateEstRetrouve) {
  struct TEleve {
    const char* Nom;
    const char* Prenom;
    TDateTime Date;
  };
  // Filled in the order of the list, so numeros[1] is Durand, numeros[2] DÛRAND and numeros[3]
  // DURANT; the expected results below rely on these positions.
  std::vector<uint32_t> numeros;
  for (const TEleve& e :
       {TEleve{"DUPONT", "Marc", 40000}, TEleve{"Durand", "Marc", 40000}, TEleve{"DÛRAND", "Paul", 40001},
        TEleve{"DURANT", "Marc", 40000}, TEleve{"DURAN", "Marc", 40000}})
    numeros.push_back(Essai.Base.Article(*B().FEleveGEP, [&](TypeEleveGEP& g) {
      g.Nom = e.Nom;
      g.Prenom = e.Prenom;
      g.InfoNaissance.Date = e.Date;
    }));
  struct TCas {
    const char* Nom;
    const char* Prenom;
    TDateTime Date;
    uint32_t Attendu;  // 0: none
  };
  // "Marc Antoine" finds the stored "Marc" by its first word, the reverse of the earlier test
  // where "Jean" finds "Jean Pierre". "DURAND Paul" at 40001 must pass over Durand, Marc at 40000
  // to reach DÛRAND, while "DURAND Marc" at 40002 finds nobody, the date being that of neither.
  for (const TCas& c :
       {TCas{"DURAND", "Marc Antoine", 40000, numeros[1]}, TCas{"durand", "Marc", 40000, numeros[1]},
        TCas{"DURAND", "Paul", 40001, numeros[2]}, TCas{"DURAND", "Marc", 40002, 0}, TCas{"DURAND", "Luc", 40000, 0},
        TCas{"DURANT", "Marc", 40000, numeros[3]}, TCas{"MARTIN", "Marc", 40000, 0}}) {
    // This pupil is only a search key and is never stored, so the table keeps its five pupils for
    // all the cases.
    TypeEleveGEP e{};
    e.Nom = c.Nom;
    e.Prenom = c.Prenom;
    e.InfoNaissance.Date = c.Date;
    const bool trouve = EleveGEPExisteDeja(e);
    EXPECT_EQ(trouve, c.Attendu != 0) << c.Nom << " " << c.Prenom;
    // On success the function leaves the table positioned on the pupil found; its number is read
    // from there, and is not checked when nothing was found.
    if (trouve) EXPECT_EQ(B().FEleveGEP->NumArticleCourant(), c.Attendu) << c.Nom << " " << c.Prenom;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
