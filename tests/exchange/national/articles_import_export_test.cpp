// The STS-Web records, one test per class: each read tag's conversion into its field, the tags written and
// their texts, defaults and default tests, keys, parents, references found, created or reported, and the
// unknown-field errors naming the class.
#include "exchange/national/articles_import_export.h"

#include <gtest/gtest.h>

#include "exchange/national/support/moteur_sts_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;
using G = TypeTraitementGEP;
// Stands for "no record": the number returned by a refused read or a failed search, and, as text,
// the content of a reference field that points nowhere.
constexpr uint32_t Aucun = 2147483647u;

// Each expected field of a record as text.
void VerifierChamps(const TMoteurSTSEssai& M, A AType, uint32_t ANumero,
                    const std::vector<std::pair<int32_t, std::string>>& AAttendus) {
  // A fatal failure here leaves this helper but not the test that called it, so the caller goes on
  // to its next checks. Fields absent from the list are not compared.
  ASSERT_NE(ANumero, Aucun);
  for (const auto& [champ, texte] : AAttendus) EXPECT_EQ(M.Champ(AType, ANumero, champ), texte) << "champ " << champ;
}

TTableImportExport* T(const TMoteurSTSEssai& M, A AType) { return M.T(AType); }

// The status is received and dropped; the tests expect an empty text from a class that gives no
// key.
std::string Cle(TMoteurSTSEssai& M, A AType, uint32_t ANumero) {
  IPtr<IErreurStatut> statut;
  return M.E.GetClePrimaireArticle(ANumero, AType, &statut);
}

TEST(ArticlesImportExport, TArticleUAJ) {
  TMoteurSTSEssai M;
  const uint32_t n = M.Lire(A::AR_UAJ, {{"CODE", "0691234X"},
                                        {"SIGLE", "LYC"},
                                        {"DENOM_PRINC", "LYCEE"},
                                        {"CEDEX", "07"},
                                        {"STATUT", "PU"},
                                        {"ETABLISSEMENT_SENSIBLE", "true"}});
  VerifierChamps(M, A::AR_UAJ, n, {{0, "0691234X"}, {1, "LYC"}, {2, "LYCEE"}, {11, "07"}, {13, "PU"}, {14, "true"}});
  // The treatment passed to the engine changes the tag names: the code read from "CODE" above is
  // read and written as "UAJ" here.
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  const uint32_t e = X.Lire(A::AR_UAJ, {{"UAJ", "0691234X"}});
  EXPECT_EQ(X.Ecrire(A::AR_UAJ, e), (TBalises{{"UAJ", "0691234X"}}));
  EXPECT_TRUE(X.Statuts.empty());
}

TEST(ArticlesImportExport, TArticleAcademie) {
  TMoteurSTSEssai M;
  const uint32_t uaj = M.Lire(A::AR_UAJ, {{"CODE", "0691234X"}});
  // The last two arguments name the parent record and its type. The parent must be read first,
  // since its number is what ends up in field 2.
  const uint32_t n = M.Lire(A::AR_ACADEMIE, {{"CODE", "10"}, {"LIBELLE", "LYON"}}, uaj, A::AR_UAJ);
  VerifierChamps(M, A::AR_ACADEMIE, n, {{0, "10"}, {1, "LYON"}, {2, std::to_string(uaj)}});
  EXPECT_TRUE(M.Statuts.empty());
  // Without its establishment it cannot be linked.
  auto* seule = static_cast<TArticleImportExport*>(
      TArticle::CreerTransitoire(&TArticleAcademie::ClasseStatique(), nullptr, AucunArticle));
  const IPtr<IErreurStatut> statut = seule->LierArticleASonParent();
  // Released before the fatal assertion, which would otherwise leave the test with the record
  // still held. The status stays usable because its own pointer holds it.
  seule->LibererTransitoire();
  ASSERT_NE(statut, nullptr);
  EXPECT_EQ(statut->GetMessage(), "TArticleAcademie - Impossible de lier au parent");
  EXPECT_TRUE(statut->GetEstErreur());
}

TEST(ArticlesImportExport, TArticleAnneeScolaire) {
  TMoteurSTSEssai M;
  const uint32_t n = M.Lire(A::AR_ANNEE_SCOLAIRE, {{"ANNEE", "2011"}, {"DATE_DEBUT", "2011-08-31"}, {"DATE_FIN", "x"}});
  // "x" is not a date. The record is still accepted and the field shows 1899-12-30, which is day
  // zero of a TDateTime.
  VerifierChamps(M, A::AR_ANNEE_SCOLAIRE, n, {{0, "2011"}, {1, "2011-08-31"}, {2, "1899-12-30"}});
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  const uint32_t e = X.Lire(A::AR_ANNEE_SCOLAIRE, {{"ANNEE_SCOLAIRE", "2011"}});
  EXPECT_EQ(X.Ecrire(A::AR_ANNEE_SCOLAIRE, e), (TBalises{{"ANNEE_SCOLAIRE", "2011"}}));
}

// The nomenclatures of a code and labels: fields as read, the key searched and given where the class
// has it.
struct TNomenclature {
  A Type;
  TBalises Balises;
  std::vector<std::pair<int32_t, std::string>> Attendus;
  // Whether a search by the code finds the record. It is independent of the next flag: a civility
  // is found by its code but gives no key, a TArticleTypeAHE gives its key but is not found by it.
  bool CleRecherchee;
  bool CleDonnee;
};

// Works on a fresh engine at each call, so the record read is the sole one of its table and no
// class depends on another's data.
void VerifierNomenclature(const TNomenclature& c) {
  TMoteurSTSEssai M;
  const uint32_t n = M.Lire(c.Type, c.Balises);
  VerifierChamps(M, c.Type, n, c.Attendus);
  IPtr<IErreurStatut> statut;
  // The last argument asks for no creation on a miss. With true, a class that creates records on
  // demand would hide a failed search.
  const uint32_t trouve = M.E.GetNumeroArticle(c.Balises.front().second, c.Type, true, &statut, false);
  EXPECT_EQ(trouve, c.CleRecherchee ? n : Aucun);
  EXPECT_EQ(Cle(M, c.Type, n), c.CleDonnee ? c.Balises.front().second : "");
  // An unknown field names the class.
  auto* a = static_cast<TArticleImportExport*>(T(M, c.Type)->AccederParNumero(n, maTransitoire));
  // 40 is far above the field numbers used by these classes, so one value serves them all as the
  // unknown field.
  const IPtr<IErreurStatut> e = a->Convertir(40, "x");
  a->LibererTransitoire();
  ASSERT_NE(e, nullptr);
  // The expected text is built from the class descriptor, which lets the same check cover each
  // class passed in.
  EXPECT_EQ(e->GetMessage(), std::string(ClasseArticleDeType(c.Type)->Nom) + ".Convertir : Champ inconnu !");
}

TEST(ArticlesImportExport, TArticleCivilite) {
  VerifierNomenclature({A::AR_CIVILITE,
                        {{"CODE", "1"}, {"LIBELLE_COURT", "M."}, {"LIBELLE_LONG", "Monsieur"}},
                        {{0, "1"}, {1, "M."}, {2, "Monsieur"}},
                        true,
                        false});
}

TEST(ArticlesImportExport, TArticleTypeAHE) {
  VerifierNomenclature({A::AR_TYPE_AHE,
                        {{"CODE", "HSA"}, {"LIBELLE_COURT", "HS"}, {"LIBELLE_LONG", "Heures sup"}},
                        {{0, "HSA"}, {1, "HS"}, {2, "Heures sup"}},
                        false,
                        true});
}

// Field numbers are not tag positions: the third tag given here goes to field 3, since field 2
// belongs to a label that is left out.
TEST(ArticlesImportExport, TArticleMEFSTAT4) {
  VerifierNomenclature({A::AR_MEFSTAT4,
                        {{"CODE", "2111"}, {"LIBELLE_COURT", "2NDE"}, {"INDEMNITE_PP_AUTORISEE", "true"}},
                        {{0, "2111"}, {1, "2NDE"}, {3, "true"}},
                        true,
                        true});
}

// Neither searched nor given by key, so this case rests on the two fields and the unknown-field
// error.
TEST(ArticlesImportExport, TArticleTauxPonderation) {
  VerifierNomenclature(
      {A::AR_TAUX_POND, {{"TAUX", "1.25"}, {"CPGE_BTS", "BTS"}}, {{0, "1.25"}, {1, "BTS"}}, false, false});
}

TEST(ArticlesImportExport, TArticleModCours) {
  VerifierNomenclature({A::AR_MOD_COURS, {{"CODE", "CG"}, {"CO_ENS", "false"}}, {{0, "CG"}, {3, "false"}}, true, true});
}

TEST(ArticlesImportExport, TArticleContrat) {
  VerifierNomenclature({A::AR_CONTRAT,
                        {{"CODE", "10"}, {"CODE_GESTION", "PU"}, {"LIBELLE_LONG", "Public"}},
                        {{0, "10"}, {1, "PU"}, {3, "Public"}},
                        true,
                        true});
}

TEST(ArticlesImportExport, TArticleMatiere) {
  VerifierNomenclature({A::AR_MATIERE,
                        {{"CODE", "030201"}, {"CODE_GESTION", "ANG"}, {"LIBELLE_EDITION", "Anglais"}},
                        {{0, "030201"}, {1, "ANG"}, {4, "Anglais"}},
                        true,
                        true});
}

TEST(ArticlesImportExport, TArticleMEF) {
  TMoteurSTSEssai M;
  // Read before the MEF, because a reference is resolved from its code while the referring record
  // is being read.
  const uint32_t stat = M.Lire(A::AR_MEFSTAT4, {{"CODE", "2111"}});
  // "MEFSTAT11" is kept as text in field 5, whereas "MEFSTAT4" becomes the number of the record
  // found, so field 6 does not hold "2111".
  const uint32_t n = M.Lire(A::AR_MEF, {{"CODE", "20010018110"}, {"MEFSTAT11", "21110010011"}, {"MEFSTAT4", "2111"}});
  VerifierChamps(M, A::AR_MEF, n, {{0, "20010018110"}, {5, "21110010011"}, {6, std::to_string(stat)}});
  EXPECT_EQ(M.E.GetNumeroArticle("20010018110", A::AR_MEF, true, nullptr, false), n);
  // An unknown MEFSTAT4 leaves no reference, with a warning.
  const uint32_t m = M.Lire(A::AR_MEF, {{"CODE", "2"}, {"MEFSTAT4", "9999"}});
  VerifierChamps(M, A::AR_MEF, m, {{6, std::to_string(Aucun)}});
  // The whole list is compared, which also proves that the valid reads above reported nothing.
  EXPECT_EQ(M.Statuts,
            (std::vector<std::string>{"L'article de type TArticleMEFSTAT4 et de clé primaire 9999 n'existe pas !"}));
}

TEST(ArticlesImportExport, TArticleProgramme) {
  TMoteurSTSEssai M;
  const uint32_t mef = M.Lire(A::AR_MEF, {{"CODE", "M1"}});
  const uint32_t mat = M.Lire(A::AR_MATIERE, {{"CODE", "S1"}});
  // Both codes are replaced by the numbers of the records they designate, so the MEF and the
  // subject have to exist beforehand.
  const uint32_t n = M.Lire(A::AR_PROGRAMME, {{"CODE_MEF", "M1"}, {"CODE_MATIERE", "S1"}, {"HORAIRE", "3.5"}});
  VerifierChamps(M, A::AR_PROGRAMME, n, {{0, std::to_string(mef)}, {1, std::to_string(mat)}, {2, "3.5"}});
  // A missing part of the key is an error.
  auto* p = static_cast<TArticleImportExport*>(
      TArticle::CreerTransitoire(&TArticleProgramme::ClasseStatique(), nullptr, AucunArticle));
  // A record made by hand has no engine, and Convertir needs one to look the code up.
  p->SetImportExport(&M.E);
  const IPtr<IErreurStatut> e = p->Convertir(0, "INCONNU");
  // Read before the release, while the record is still held. The failed conversion leaves the
  // reference empty in addition to returning the error.
  EXPECT_EQ(p->GetChampCardinal(0), Aucun);
  p->LibererTransitoire();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->GetEstErreur());
}

TEST(ArticlesImportExport, TArticleIndividu) {
  TMoteurSTSEssai M;
  // Creates civility 1 so that the table is not empty; the "9" given below is then a code that is
  // really absent from it.
  M.Lire(A::AR_CIVILITE, {{"CODE", "1"}});
  const uint32_t a = M.Lire(A::AR_INDIVIDU, {{"TYPE", "epp"},
                                             {"ID", "42"},
                                             {"SEXE", "F"},
                                             {"CIVILITE", "9"},
                                             {"NOM_USAGE", "MARTIN"},
                                             {"DATE_NAISSANCE", "1970-02-03"},
                                             {"GRADE", "CERT"},
                                             {"FONCTION", "ENS"}});
  // An unknown civility: no reference and a warning; a new grade and function are created.
  EXPECT_EQ(M.Statuts,
            (std::vector<std::string>{"L'article de type TArticleCivilite et de clé primaire 9 n'existe pas !"}));
  // Searched with creation turned off, so a grade found here can have been created by nothing but
  // the read above.
  const uint32_t grade = M.E.GetNumeroArticle("CERT", A::AR_GRADE, false, nullptr, false);
  ASSERT_NE(grade, Aucun);
  VerifierChamps(M, A::AR_INDIVIDU, a,
                 {{0, "epp"},
                  {1, "42"},
                  {2, "F"},
                  {3, std::to_string(Aucun)},
                  {4, "MARTIN"},
                  {7, "1970-02-03"},
                  {8, std::to_string(grade)}});
  // Another individual of that grade finds it; one without grade nor function keeps no reference.
  const uint32_t b = M.Lire(A::AR_INDIVIDU, {{"ID", "43"}, {"GRADE", "CERT"}});
  const uint32_t c = M.Lire(A::AR_INDIVIDU, {{"ID", "44"}});
  VerifierChamps(M, A::AR_INDIVIDU, b, {{8, std::to_string(grade)}});
  VerifierChamps(M, A::AR_INDIVIDU, c, {{8, std::to_string(Aucun)}, {9, std::to_string(Aucun)}});
  // One grade in all: the second "CERT" added none, and the individual without a grade did not
  // create an empty one.
  EXPECT_EQ(T(M, A::AR_GRADE)->NombreArticles(), 1);
  // The search ignores a leading zero: "042" finds the individual read with "42". The key given
  // back on the next line is "42".
  EXPECT_EQ(M.E.GetNumeroArticle("042", A::AR_INDIVIDU, true, nullptr, false), a);
  EXPECT_EQ(Cle(M, A::AR_INDIVIDU, a), "42");
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  const uint32_t e = X.Lire(A::AR_INDIVIDU, {{"ID", "42"}});
  EXPECT_EQ(X.Ecrire(A::AR_INDIVIDU, e), (TBalises{{"ID", "42"}}));
  auto* i = static_cast<TArticleImportExport*>(X.T(A::AR_INDIVIDU)->AccederParNumero(e, maTransitoire));
  std::string texte;
  // Field 0 has no written form in this class, so asking for its text is an error even though
  // reading fills it.
  const IPtr<IErreurStatut> erreur = i->GetValeurAttribut(0, texte);
  i->LibererTransitoire();
  ASSERT_NE(erreur, nullptr);
  // The comparison is exact: this message has "Inconnu" with a capital, where the one from
  // Convertir has "inconnu".
  EXPECT_EQ(erreur->GetMessage(), "TArticleIndividu.GetValeurAttribut : Champ Inconnu !");
}

TEST(ArticlesImportExport, TArticleProfesseurPrincipal) {
  TMoteurSTSEssai M;
  const uint32_t ind = M.Lire(A::AR_INDIVIDU, {{"ID", "1"}});
  // The structure code loses its trailing blanks and is kept as text. No division "3A" exists in
  // this engine, and none is needed.
  const uint32_t n =
      M.Lire(A::AR_PROF_PRINC, {{"CODE_STRUCTURE", "3A  "}, {"DATE_DEBUT", "2011-09-01"}}, ind, A::AR_INDIVIDU);
  VerifierChamps(M, A::AR_PROF_PRINC, n, {{0, std::to_string(ind)}, {1, "3A"}, {2, "2011-09-01"}});
}

TEST(ArticlesImportExport, TArticleDisciplineProfesseur) {
  TMoteurSTSEssai M;
  const uint32_t ind = M.Lire(A::AR_INDIVIDU, {{"ID", "1"}});
  // The same tags are read twice under the same parent on purpose. A repeated division code is
  // refused, but a repeated discipline is accepted.
  const TBalises d{{"CODE", "L0422"}, {"NB_HEURES", "18.5"}, {"LIBELLE_COURT", "ANGLAIS"}};
  const uint32_t n = M.Lire(A::AR_PROF_DISC, d, ind, A::AR_INDIVIDU);
  // Two disciplines of one individual may share their key.
  const uint32_t m = M.Lire(A::AR_PROF_DISC, d, ind, A::AR_INDIVIDU);
  EXPECT_NE(m, Aucun);
  // "NB_HEURES" is held as a duration, which is why "18.5" reads back as "18.5h".
  VerifierChamps(M, A::AR_PROF_DISC, n, {{0, std::to_string(ind)}, {1, "L0422"}, {2, "18.5h"}, {3, "ANGLAIS"}});
}

TEST(ArticlesImportExport, TArticleDivision) {
  TMoteurSTSEssai M;
  const uint32_t contrat = M.Lire(A::AR_CONTRAT, {{"CODE", "10"}});
  // The calculated number of -5 comes back as 4294967295, the unsigned 32-bit form of -1. A plain
  // wrap of -5 would have given 4294967291.
  const uint32_t n = M.Lire(A::AR_DIVISION, {{"CODE", "3A  "},
                                             {"LIBELLE_LONG", "TROISIEME A"},
                                             {"EFFECTIF_PREVU", "28"},
                                             {"EFFECTIF_CALCULE", "-5"},
                                             {"CODE_CONTRAT", "10"}});
  // The code without its trailing blanks, found by it; no "TAUX": 1.
  VerifierChamps(M, A::AR_DIVISION, n,
                 {{0, "3A"}, {1, "TROISIEME A"}, {2, "28"}, {3, "4294967295"}, {4, std::to_string(contrat)}, {5, "1"}});
  // Found as "3A" although the file had "3A  ": the blanks are removed before the code is used as
  // a key.
  EXPECT_EQ(M.E.GetNumeroArticle("3A", A::AR_DIVISION, true, nullptr, false), n);
  EXPECT_EQ(Cle(M, A::AR_DIVISION, n), "3A");
  const uint32_t demi = M.Lire(A::AR_DIVISION, {{"CODE", "3B"}, {"TAUX", "0.5"}});
  VerifierChamps(M, A::AR_DIVISION, demi, {{5, "0.5"}});
  // A second division of one code is refused.
  EXPECT_EQ(M.Lire(A::AR_DIVISION, {{"CODE", "3A"}}), Aucun);
  // The refused read added nothing; the two divisions are "3A" and "3B".
  EXPECT_EQ(T(M, A::AR_DIVISION)->NombreArticles(), 2);
  auto* a = static_cast<TArticleImportExport*>(T(M, A::AR_DIVISION)->AccederParNumero(n, maTransitoire));
  // 6 is the first number after the fields checked above, 0 to 5.
  const IPtr<IErreurStatut> e = a->Convertir(6, "x");
  a->LibererTransitoire();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetMessage(), "TArticleDivision.Convertir : Champ inconnu !");
  EXPECT_TRUE(e->GetEstErreur());
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  EXPECT_EQ(X.Ecrire(A::AR_DIVISION, X.Lire(A::AR_DIVISION, {{"CODE", "3A"}})), (TBalises{{"CODE", "3A"}}));
}

TEST(ArticlesImportExport, TArticleGroupe) {
  TMoteurSTSEssai M;
  const uint32_t n = M.Lire(A::AR_GROUPE, {{"CODE", "G1 "},
                                           {"LIBELLE_LONG", "GROUPE 1"},
                                           {"EFFECTIF_PREVU", "150"},
                                           {"EFFECTIF_CALCULE", "12"},
                                           {"EFFECTIF_MAX_EDT", "30"}});
  // Reading keeps 150 as it is. The limit of 99 seen further down applies when the tag is written.
  VerifierChamps(M, A::AR_GROUPE, n, {{0, "G1"}, {1, "GROUPE 1"}, {2, "150"}, {3, "12"}, {4, "30"}, {5, "0"}});
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  // The contract is read without tags and its code then placed directly in field 0, so that the
  // "CODE_CONTRAT" of the second group can find it.
  const uint32_t contrat = X.Lire(A::AR_CONTRAT, {});
  X.Modifier(A::AR_CONTRAT, contrat, {{0, "10"}});
  // "EFFECTIF_MAX_EDT" is not given here but is expected in the output as "0": this tag is not
  // left out for holding zero.
  const uint32_t sans = X.Lire(A::AR_GROUPE, {{"CODE", "G1"}, {"LIBELLE_LONG", "L"}, {"EFFECTIF_PREVU", "150"}});
  // 150 planned pupils are written 99; without contract no "CODE_CONTRAT".
  EXPECT_EQ(X.Ecrire(A::AR_GROUPE, sans),
            (TBalises{{"CODE", "G1"}, {"LIBELLE_LONG", "L"}, {"EFFECTIF_PREVU", "99"}, {"EFFECTIF_MAX_EDT", "0"}}));
  const uint32_t avec = X.Lire(A::AR_GROUPE, {{"CODE", "G2"}, {"CODE_CONTRAT", "10"}});
  // The optional contract tag comes after the others, so looking at the last one is enough.
  EXPECT_EQ(X.Ecrire(A::AR_GROUPE, avec).back(), (std::pair<std::string, std::string>{"CODE_CONTRAT", "10"}));
  auto* g = static_cast<TArticleImportExport*>(X.T(A::AR_GROUPE)->AccederParNumero(avec, maTransitoire));
  IPtr<IErreurStatut> e;
  // The long label has no default test. That is reported through the second argument, and the
  // returned value is not looked at.
  g->EstValeurParDefautParNumeroChamp(1, e);
  g->LibererTransitoire();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetMessage(), "TArticleGroupe.EstValeurParDefautParNumeroChamp : Champ inconnu !");
}

TEST(ArticlesImportExport, TArticleDivisionAppartenance) {
  TMoteurSTSEssai M;
  const uint32_t div = M.Lire(A::AR_DIVISION, {{"CODE", "3A"}});
  const uint32_t grp = M.Lire(A::AR_GROUPE, {{"CODE", "G1"}});
  // "CODE" designates the division, while the group comes from the parent arguments. The trailing
  // blanks do not prevent "3A" from being found.
  const uint32_t n =
      M.Lire(A::AR_DIVISION_APPARTENANCE, {{"CODE", "3A  "}, {"EFFECTIF_PREVU", "12"}}, grp, A::AR_GROUPE);
  VerifierChamps(M, A::AR_DIVISION_APPARTENANCE, n, {{0, std::to_string(div)}, {1, std::to_string(grp)}, {2, "12"}});
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  X.Lire(A::AR_DIVISION, {{"CODE", "3A"}});
  const uint32_t g = X.Lire(A::AR_GROUPE, {{"CODE", "G1"}});
  // 120 goes over two digits and is written 99, as with the planned pupils of a group. The 12 of
  // the import above is below that limit.
  const uint32_t e = X.Lire(A::AR_DIVISION_APPARTENANCE, {{"CODE", "3A"}, {"EFFECTIF_PREVU", "120"}}, g, A::AR_GROUPE);
  EXPECT_EQ(X.Ecrire(A::AR_DIVISION_APPARTENANCE, e), (TBalises{{"CODE", "3A"}, {"EFFECTIF_PREVU", "99"}}));
}

TEST(ArticlesImportExport, TArticleMEFAppartenance) {
  TMoteurSTSEssai M;
  const uint32_t mef = M.Lire(A::AR_MEF, {{"CODE", "M1"}});
  const uint32_t div = M.Lire(A::AR_DIVISION, {{"CODE", "3A"}});
  const uint32_t grp = M.Lire(A::AR_GROUPE, {{"CODE", "G1"}});
  const TBalises b{{"CODE", "M1"}, {"EFFECTIF_PREVU", "20"}, {"EFFECTIF_CALCULE", "21"}};
  // The same tags are attached first to a division, then to a group. Numbers are given per table,
  // so both parents have number 1 and field 1 alone cannot tell them apart.
  const uint32_t d = M.Lire(A::AR_MEF_APPARTENANCE, b, div, A::AR_DIVISION);
  const uint32_t g = M.Lire(A::AR_MEF_APPARTENANCE, b, grp, A::AR_GROUPE);
  VerifierChamps(M, A::AR_MEF_APPARTENANCE, d,
                 {{0, std::to_string(mef)}, {1, std::to_string(div)}, {2, "false"}, {3, "20"}, {4, "21"}});
  // Field 2 tells which table field 1 points into: "true" for a group, "false" for a division.
  VerifierChamps(M, A::AR_MEF_APPARTENANCE, g, {{1, std::to_string(grp)}, {2, "true"}});
}

TEST(ArticlesImportExport, TArticleService) {
  TMoteurSTSEssai M;
  const uint32_t mat = M.Lire(A::AR_MATIERE, {{"CODE", "030201"}});
  const uint32_t mod = M.Lire(A::AR_MOD_COURS, {{"CODE", "CG"}});
  const uint32_t grp = M.Lire(A::AR_GROUPE, {{"CODE", "G1"}});
  const uint32_t div = M.Lire(A::AR_DIVISION, {{"CODE", "3A"}});
  const TBalises b{
      {"CODE_MATIERE", "030201"}, {"CODE_MOD_COURS", "CG"}, {"HEURES_STRUCTURE", "18.5"}, {"CO_ENS", "true"}};
  // One set of tags is read under each kind of parent. Field 2 takes the parent's number and field
  // 3 says whether that parent is a group.
  const uint32_t g = M.Lire(A::AR_SERVICE, b, grp, A::AR_GROUPE);
  const uint32_t d = M.Lire(A::AR_SERVICE, b, div, A::AR_DIVISION);
  VerifierChamps(M, A::AR_SERVICE, g,
                 {{0, std::to_string(mat)},
                  {1, std::to_string(mod)},
                  {2, std::to_string(grp)},
                  {3, "true"},
                  {4, "18.5h"},
                  {5, "true"}});
  VerifierChamps(M, A::AR_SERVICE, d, {{2, std::to_string(div)}, {3, "false"}});
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  // The subject and the teaching mode are created empty, then given their codes by field. Number 1
  // is the first record of each table in this new engine.
  X.Lire(A::AR_MATIERE, {});
  X.Modifier(A::AR_MATIERE, 1, {{0, "030201"}});
  X.Lire(A::AR_MOD_COURS, {});
  X.Modifier(A::AR_MOD_COURS, 1, {{0, "CG"}});
  const uint32_t xd = X.Lire(A::AR_DIVISION, {{"CODE", "3A"}});
  // Reading turns the two codes into record numbers and the hours into a duration; writing must go
  // back through the references and give the original texts.
  const uint32_t s = X.Lire(A::AR_SERVICE, b, xd, A::AR_DIVISION);
  EXPECT_EQ(
      X.Ecrire(A::AR_SERVICE, s),
      (TBalises{
          {"CODE_MATIERE", "030201"}, {"CODE_MOD_COURS", "CG"}, {"HEURES_STRUCTURE", "18.5"}, {"CO_ENS", "true"}}));
  // A file the server wrote, read again: the codes go to the text fields.
  TListeAssociationsIDChampNomBalise r(TypeSchemaImportExport::sieZYVVersSTS, G::TG_ImporterFichier_STS_EDT);
  // Fills the tag list for this schema and treatment without reading any record, which is enough
  // to see where each tag would go.
  TArticleImportExport::InitialiserLesAssociationsPourLaTable(&TArticleService::ClasseStatique(), r);
  // Fields 6 and 7 take the place of the reference fields 0 and 1 used by the reads above. The
  // hours stay in field 4.
  EXPECT_EQ(r.GetIdChamp("CODE_MATIERE"), 6);
  EXPECT_EQ(r.GetIdChamp("CODE_MOD_COURS"), 7);
  EXPECT_EQ(r.GetIdChamp("HEURES_STRUCTURE"), 4);
}

TEST(ArticlesImportExport, TArticleEnseignant) {
  TMoteurSTSEssai M;
  const uint32_t ind = M.Lire(A::AR_INDIVIDU, {{"ID", "7"}});
  // A service without tags is enough as a parent, because the teacher needs nothing but its
  // number.
  const uint32_t srv = M.Lire(A::AR_SERVICE, {});
  const uint32_t n =
      M.Lire(A::AR_ENSEIGNANT, {{"TYPE", "epp"}, {"ID", "7"}, {"HEURES_AGENT", "2"}}, srv, A::AR_SERVICE);
  // Field 2 is the individual found through "ID", not the text "7". The rate in field 4 is 1 when
  // no tag gives it.
  VerifierChamps(M, A::AR_ENSEIGNANT, n,
                 {{0, std::to_string(srv)}, {1, "epp"}, {2, std::to_string(ind)}, {3, "2h"}, {4, "1"}, {5, "0"}});
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  // Each engine has its own tables, so the individual has to be read again before "ID" can be
  // resolved here.
  X.Lire(A::AR_INDIVIDU, {{"ID", "7"}});
  const uint32_t xs = X.Lire(A::AR_SERVICE, {});
  const uint32_t un =
      X.Lire(A::AR_ENSEIGNANT, {{"TYPE", "epp"}, {"ID", "7"}, {"HEURES_AGENT", "2"}}, xs, A::AR_SERVICE);
  // A rate of 1 is left out, 1.5 written.
  EXPECT_EQ(X.Ecrire(A::AR_ENSEIGNANT, un), (TBalises{{"TYPE", "epp"}, {"ID", "7"}, {"HEURES_AGENT", "2"}}));
  X.Modifier(A::AR_ENSEIGNANT, un, {{4, "1.5"}});
  EXPECT_EQ(X.Ecrire(A::AR_ENSEIGNANT, un).back(), (std::pair<std::string, std::string>{"TAUX_PONDERATION", "1.5"}));
  // Cast to the exact class, because the accessors of the weighting flag are called on it
  // directly.
  auto* e = static_cast<TArticleEnseignant*>(X.T(A::AR_ENSEIGNANT)->AccederParNumero(un, maTransitoire));
  EXPECT_EQ(e->GetFlagPonderation(), TypeFlagPonderation::fpAucune);
  IPtr<IErreurStatut> statut;
  // Field 5 holds the flag. fpAucune is its default.
  EXPECT_TRUE(e->EstValeurParDefautParNumeroChamp(5, statut));
  e->SetFlagPonderation(TypeFlagPonderation::fpCalculee);
  // The setter and the generic field access reach the same value: fpCalculee is stored as 2, and
  // the field stops being a default.
  EXPECT_EQ(e->GetChampCardinal(5), 2u);
  EXPECT_FALSE(e->EstValeurParDefautParNumeroChamp(5, statut));
  e->LibererTransitoire();
}

TEST(ArticlesImportExport, TArticleCours) {
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  const uint32_t alt = X.Lire(A::AR_ALTERNANCE, {{"CODE", "H"}});
  const uint32_t ens = X.Lire(A::AR_ENSEIGNANT, {});
  // The alternance is found by its code, so it was read first. Field 0 receives the parent
  // teacher, which produces no tag on writing.
  const uint32_t n =
      X.Lire(A::AR_COURS, {{"CODE_ALTERNANCE", "H"}, {"JOUR", "2"}, {"HEURE_DEBUT", "0830"}, {"DUREE", "0100"}}, ens,
             A::AR_ENSEIGNANT);
  VerifierChamps(X, A::AR_COURS, n, {{0, std::to_string(ens)}, {1, std::to_string(alt)}, {2, "2"}, {3, "0830"}});
  EXPECT_EQ(X.Ecrire(A::AR_COURS, n),
            (TBalises{{"CODE_ALTERNANCE", "H"}, {"JOUR", "2"}, {"HEURE_DEBUT", "0830"}, {"DUREE", "0100"}}));
  // The two optional tags, when their field is not empty, with an empty text.
  X.Modifier(A::AR_COURS, n, {{5, "ANG"}, {6, "B12"}});
  const TBalises b = X.Ecrire(A::AR_COURS, n);
  // Fatal, because the two lines below index entries 4 and 5.
  ASSERT_EQ(b.size(), 6u);
  EXPECT_EQ(b[4], (std::pair<std::string, std::string>{"CODE_MATIERE_ETABLISSEMENT", ""}));
  EXPECT_EQ(b[5], (std::pair<std::string, std::string>{"CODE_SALLE", ""}));
  auto* c = static_cast<TArticleImportExport*>(X.T(A::AR_COURS)->AccederParNumero(n, maTransitoire));
  // Field 0 is the parent, set by linking. It has no conversion from text, so it is reported like
  // an unknown field.
  const IPtr<IErreurStatut> e = c->Convertir(0, "1");
  c->LibererTransitoire();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetMessage(), "TArticleCours.Convertir : Champ inconnu !");
}

TEST(ArticlesImportExport, TArticleHoraire) {
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  // The leading zero must survive the round trip: "0800" has to come back as "0800", not "800".
  const uint32_t n = X.Lire(A::AR_HORAIRE, {{"JOUR", "3"}, {"DEBUT_COURS", "0800"}, {"FIN_COURS", "1700"}});
  EXPECT_EQ(X.Ecrire(A::AR_HORAIRE, n), (TBalises{{"JOUR", "3"}, {"DEBUT_COURS", "0800"}, {"FIN_COURS", "1700"}}));
}

TEST(ArticlesImportExport, TArticleSemaine) {
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  const uint32_t alt = X.Lire(A::AR_ALTERNANCE, {{"CODE", "H"}});
  auto* s = static_cast<TArticleImportExport*>(
      TArticle::CreerTransitoire(&TArticleSemaine::ClasseStatique(), nullptr, AucunArticle));
  // The week is built field by field, since no tag can be read into it. Its alternance is a
  // reference that does not appear among the written tags.
  s->SetChampCardinal(0, alt);
  s->SetChampTDateTime(1, EncoderDate(2011, 8, 31));
  // Written only: no reading conversion.
  EXPECT_NE(s->Convertir(1, "2011-08-31"), nullptr);
  // The table returns the number of the record it creates. The record built by hand is still the
  // test's to release afterwards.
  const uint32_t n = static_cast<uint32_t>(X.T(A::AR_SEMAINE)->CreerArticle(s));
  s->LibererTransitoire();
  EXPECT_EQ(X.Ecrire(A::AR_SEMAINE, n), (TBalises{{"DATE_DEBUT_SEMAINE", "2011-08-31"}}));
}

TEST(ArticlesImportExport, TArticleARE) {
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  // The type needs a code before the export, because "CODE_ARE" is written from the record that
  // field 0 refers to.
  X.Lire(A::AR_TYPE_AHE, {});
  X.Modifier(A::AR_TYPE_AHE, 1, {{0, "HSA"}});
  auto* a = static_cast<TArticleImportExport*>(
      TArticle::CreerTransitoire(&TArticleARE::ClasseStatique(), nullptr, AucunArticle));
  a->SetChampCardinal(0, 1);
  a->SetChampCardinal(1, 1);
  // One hour and a half is set as a duration and written as the decimal "1.5", without the "h" of
  // the displayed form.
  a->SetChampDuree(2, TypeDuree::CreerDepuisReel(1.5, TypeDuree::UnitesHeures));
  const uint32_t n = static_cast<uint32_t>(X.T(A::AR_ARE)->CreerArticle(a));
  a->LibererTransitoire();
  EXPECT_EQ(X.Ecrire(A::AR_ARE, n), (TBalises{{"CODE_ARE", "HSA"}, {"HEURES", "1.5"}}));
}

TEST(ArticlesImportExport, TArticleIndemnite) {
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  X.Lire(A::AR_DIVISION, {{"CODE", "3A"}});
  X.Lire(A::AR_MEFSTAT4, {});
  X.Modifier(A::AR_MEFSTAT4, 1, {{0, "2111"}});
  const uint32_t ind = X.Lire(A::AR_INDIVIDU, {{"ID", "1"}});
  auto* a = static_cast<TArticleImportExport*>(
      TArticle::CreerTransitoire(&TArticleIndemnite::ClasseStatique(), nullptr, AucunArticle));
  // Has to come before the conversions below, which search the division and the MEFSTAT4 by their
  // codes in this engine.
  a->SetImportExport(&X.E);
  // The individual is set directly by number and yields no tag in the output; the other two
  // references are written back as codes.
  a->SetChampCardinal(0, ind);
  EXPECT_EQ(a->Convertir(1, "3A"), nullptr);
  EXPECT_EQ(a->Convertir(2, "2111"), nullptr);
  const uint32_t n = static_cast<uint32_t>(X.T(A::AR_INDEMNITE)->CreerArticle(a));
  a->LibererTransitoire();
  EXPECT_EQ(X.Ecrire(A::AR_INDEMNITE, n), (TBalises{{"CODE_STRUCTURE", "3A"}, {"MEFSTAT4", "2111"}}));
}

TEST(ArticlesImportExport, TArticleFonctionEtTArticleGrade) {
  TMoteurSTSEssai M;
  // Made from the individuals' tags, found by code; the function gives its key, the grade not.
  EXPECT_EQ(M.E.GetNumeroArticle("ENS", A::AR_FONCTION, false, nullptr, true), 1u);
  EXPECT_EQ(M.E.GetNumeroArticle("CERT", A::AR_GRADE, false, nullptr, true), 1u);
  EXPECT_EQ(M.E.GetNumeroArticle("ENS", A::AR_FONCTION, false, nullptr, true), 1u);
  EXPECT_EQ(Cle(M, A::AR_FONCTION, 1), "ENS");
  EXPECT_EQ(Cle(M, A::AR_GRADE, 1), "");
  for (A a : {A::AR_FONCTION, A::AR_GRADE}) {
    // Neither class has tags of its own in this schema, so the list must stay empty after being
    // filled.
    TListeAssociationsIDChampNomBalise b(TypeSchemaImportExport::sieSTSVersZYV, G::TG_ConstruireBase);
    TArticleImportExport::InitialiserLesAssociationsPourLaTable(ClasseArticleDeType(a), b);
    EXPECT_EQ(b.NombreDAssociations(), 0);
  }
}

TEST(ArticlesImportExport, TArticleAlternance) {
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  const uint32_t n = X.Lire(A::AR_ALTERNANCE, {{"CODE", "H"}, {"LIBELLE_COURT", "Hebdo"}, {"LIBELLE_LONG", "Toutes"}});
  EXPECT_EQ(X.Ecrire(A::AR_ALTERNANCE, n),
            (TBalises{{"CODE", "H"}, {"LIBELLE_COURT", "Hebdo"}, {"LIBELLE_LONG", "Toutes"}}));
  // Also searchable by code, which is what lets a course or a week refer to it.
  EXPECT_EQ(X.E.GetNumeroArticle("H", A::AR_ALTERNANCE, true, nullptr, false), n);
  // No tag in the received file's schema.
  TListeAssociationsIDChampNomBalise b(TypeSchemaImportExport::sieSTSVersZYV, G::TG_ConstruireBase);
  TArticleImportExport::InitialiserLesAssociationsPourLaTable(&TArticleAlternance::ClasseStatique(), b);
  EXPECT_EQ(b.NombreDAssociations(), 0);
  auto* a = static_cast<TArticleImportExport*>(X.T(A::AR_ALTERNANCE)->AccederParNumero(n, maTransitoire));
  std::string texte;
  // Fields 0 to 2 hold the code and the two labels, so 3 is the first one without a text to write.
  const IPtr<IErreurStatut> e = a->GetValeurAttribut(3, texte);
  a->LibererTransitoire();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetMessage(), "TArticleAlternance.GetValeurAttribut : Champ Inconnu !");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
