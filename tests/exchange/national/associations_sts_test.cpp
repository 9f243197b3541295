// The STS-Web vocabulary: both element tables transcribed row by row (each list holds its rows in the
// order written, the global rank reads the lists in record-kind order), the look-ups, the field tags and
// the conversions of the file's texts.
#include "exchange/national/associations_sts.h"

#include <gtest/gtest.h>

#include <vector>

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;
using S = TypeSchemaImportExport;

// One expected row of an element table. Sous is the record kind whose list holds the row, while
// Porte is what ArticleType() must answer. The two differ where a list opens inside a record:
// ENSEIGNANTS sits under AR_SERVICE but carries AR_ENSEIGNANT. Braces fill the fields in order, so
// a new one goes at the end with a default.
struct TLigne {
  A Sous;
  const char* Nom;
  const char* Pere;
  A Porte;
  TypeNoeud Type;
  bool DoitAvoirDesFils = false;
  const char* Constante = "";
};

// The 32 rows expected with the timetable. Between kinds their order is free, since VerifierListes
// picks them out by Sous, but inside one kind it has to be the table's. COURS_RATTACHES and COURS
// must stay the last two: the test without timetable cuts them off by position, so a new row goes
// before them.
const std::vector<TLigne>& LignesEcrites() {
  // Static, so that each call gives the same vector. The first test takes begin() and end() from
  // two separate calls, which only make a range if both belong to one object.
  static const std::vector<TLigne> lignes = {
      {A::AR_AUCUN, "EDT_STS", "", A::AR_AUCUN, TN_NoeudRacine},
      {A::AR_AUCUN, "PARAMETRES", "EDT_STS", A::AR_AUCUN, TN_NoeudConteneur},
      {A::AR_AUCUN, "DONNEES", "EDT_STS", A::AR_AUCUN, TN_NoeudConteneur},
      {A::AR_AUCUN, "UAJ", "PARAMETRES", A::AR_UAJ, TN_NoeudTableChamp},
      {A::AR_AUCUN, "ANNEE_SCOLAIRE", "PARAMETRES", A::AR_ANNEE_SCOLAIRE, TN_NoeudTableChamp},
      {A::AR_AUCUN, "APPLICATION_SOURCE", "PARAMETRES", A::AR_AUCUN, TN_NoeudValeurConstante, false, "EDITEUR_PRIVE"},
      {A::AR_AUCUN, "HORAIRES", "DONNEES", A::AR_HORAIRE, TN_NoeudTable},
      {A::AR_AUCUN, "ALTERNANCES", "DONNEES", A::AR_ALTERNANCE, TN_NoeudTable},
      {A::AR_AUCUN, "INDIVIDUS", "DONNEES", A::AR_INDIVIDU, TN_NoeudTable},
      {A::AR_AUCUN, "STRUCTURE", "DONNEES", A::AR_AUCUN, TN_NoeudConteneur},
      {A::AR_HORAIRE, "HORAIRE", "HORAIRES", A::AR_HORAIRE, TN_NoeudArticle},
      {A::AR_ALTERNANCE, "ALTERNANCE", "ALTERNANCES", A::AR_ALTERNANCE, TN_NoeudArticle},
      {A::AR_ALTERNANCE, "SEMAINES", "ALTERNANCE", A::AR_SEMAINE, TN_NoeudTable},
      {A::AR_SEMAINE, "DATE_DEBUT_SEMAINE", "SEMAINES", A::AR_SEMAINE, TN_NoeudTableChamp},
      {A::AR_INDIVIDU, "INDIVIDU", "INDIVIDUS", A::AR_INDIVIDU, TN_NoeudArticle},
      {A::AR_AUCUN, "DIVISIONS", "STRUCTURE", A::AR_DIVISION, TN_NoeudTable},
      {A::AR_AUCUN, "GROUPES", "STRUCTURE", A::AR_GROUPE, TN_NoeudTable},
      {A::AR_INDIVIDU, "INDEMNITES", "INDIVIDU", A::AR_INDEMNITE, TN_NoeudTable},
      {A::AR_INDIVIDU, "ARES", "INDIVIDU", A::AR_ARE, TN_NoeudTable},
      {A::AR_DIVISION, "DIVISION", "DIVISIONS", A::AR_DIVISION, TN_NoeudArticle},
      {A::AR_GROUPE, "GROUPE", "GROUPES", A::AR_GROUPE, TN_NoeudArticle},
      {A::AR_INDEMNITE, "INDEMNITE", "INDEMNITES", A::AR_INDEMNITE, TN_NoeudArticle},
      {A::AR_ARE, "ARE", "ARES", A::AR_ARE, TN_NoeudArticle},
      {A::AR_DIVISION, "SERVICES", "DIVISION", A::AR_SERVICE, TN_NoeudTable},
      {A::AR_GROUPE, "DIVISIONS_APPARTENANCE", "GROUPE", A::AR_DIVISION_APPARTENANCE, TN_NoeudTable},
      {A::AR_GROUPE, "SERVICES", "GROUPE", A::AR_SERVICE, TN_NoeudTable},
      {A::AR_SERVICE, "SERVICE", "SERVICES", A::AR_SERVICE, TN_NoeudArticle},
      {A::AR_SERVICE, "ENSEIGNANTS", "SERVICE", A::AR_ENSEIGNANT, TN_NoeudTable},
      {A::AR_DIVISION_APPARTENANCE, "DIVISION_APPARTENANCE", "DIVISIONS_APPARTENANCE", A::AR_DIVISION_APPARTENANCE,
       TN_NoeudArticle},
      {A::AR_ENSEIGNANT, "ENSEIGNANT", "ENSEIGNANTS", A::AR_ENSEIGNANT, TN_NoeudArticle},
      {A::AR_ENSEIGNANT, "COURS_RATTACHES", "ENSEIGNANT", A::AR_COURS, TN_NoeudTable, true},
      {A::AR_COURS, "COURS", "COURS_RATTACHES", A::AR_COURS, TN_NoeudArticle},
  };
  return lignes;
}

// The 46 rows of the other direction. The root's name is turned round, STS_EDT against EDT_STS,
// and ranks do not carry over from the written table: under AR_INDIVIDU the record row INDIVIDU
// comes third here, after PROFS_PRINC and DISCIPLINES, but first there.
const std::vector<TLigne>& LignesLues() {
  static const std::vector<TLigne> lignes = {
      {A::AR_AUCUN, "STS_EDT", "", A::AR_AUCUN, TN_NoeudRacine},
      {A::AR_AUCUN, "PARAMETRES", "STS_EDT", A::AR_AUCUN, TN_NoeudConteneur},
      {A::AR_AUCUN, "NOMENCLATURES", "STS_EDT", A::AR_AUCUN, TN_NoeudConteneur},
      {A::AR_AUCUN, "DONNEES", "STS_EDT", A::AR_AUCUN, TN_NoeudConteneur},
      {A::AR_AUCUN, "STRUCTURE", "DONNEES", A::AR_AUCUN, TN_NoeudConteneur},
      {A::AR_AUCUN, "UAJ", "PARAMETRES", A::AR_UAJ, TN_NoeudTableArticle},
      {A::AR_AUCUN, "ANNEE_SCOLAIRE", "PARAMETRES", A::AR_ANNEE_SCOLAIRE, TN_NoeudTableArticle},
      {A::AR_AUCUN, "TYPES_AHE", "NOMENCLATURES", A::AR_TYPE_AHE, TN_NoeudTable},
      {A::AR_AUCUN, "CIVILITES", "NOMENCLATURES", A::AR_CIVILITE, TN_NoeudTable},
      {A::AR_AUCUN, "MEFSTATS4", "NOMENCLATURES", A::AR_MEFSTAT4, TN_NoeudTable},
      {A::AR_AUCUN, "TAUX_PONDS", "NOMENCLATURES", A::AR_TAUX_POND, TN_NoeudTable},
      {A::AR_AUCUN, "MODS_COURS", "NOMENCLATURES", A::AR_MOD_COURS, TN_NoeudTable},
      {A::AR_AUCUN, "CONTRATS", "NOMENCLATURES", A::AR_CONTRAT, TN_NoeudTable},
      {A::AR_AUCUN, "MATIERES", "NOMENCLATURES", A::AR_MATIERE, TN_NoeudTable},
      {A::AR_AUCUN, "MEFS", "NOMENCLATURES", A::AR_MEF, TN_NoeudTable},
      {A::AR_AUCUN, "PROGRAMMES", "NOMENCLATURES", A::AR_PROGRAMME, TN_NoeudTable},
      {A::AR_AUCUN, "INDIVIDUS", "DONNEES", A::AR_INDIVIDU, TN_NoeudTable},
      {A::AR_AUCUN, "DIVISIONS", "STRUCTURE", A::AR_DIVISION, TN_NoeudTable},
      {A::AR_AUCUN, "GROUPES", "STRUCTURE", A::AR_GROUPE, TN_NoeudTable},
      {A::AR_UAJ, "ACADEMIE", "UAJ", A::AR_ACADEMIE, TN_NoeudTableArticle},
      {A::AR_TYPE_AHE, "TYPE_AHE", "TYPES_AHE", A::AR_TYPE_AHE, TN_NoeudArticle},
      {A::AR_CIVILITE, "CIVILITE", "CIVILITES", A::AR_CIVILITE, TN_NoeudArticle},
      {A::AR_MEFSTAT4, "MEFSTAT4", "MEFSTATS4", A::AR_MEFSTAT4, TN_NoeudArticle},
      {A::AR_TAUX_POND, "TAUX_POND", "TAUX_PONDS", A::AR_TAUX_POND, TN_NoeudArticle},
      {A::AR_MOD_COURS, "MOD_COURS", "MODS_COURS", A::AR_MOD_COURS, TN_NoeudArticle},
      {A::AR_CONTRAT, "CONTRAT", "CONTRATS", A::AR_CONTRAT, TN_NoeudArticle},
      {A::AR_MATIERE, "MATIERE", "MATIERES", A::AR_MATIERE, TN_NoeudArticle},
      {A::AR_MEF, "MEF", "MEFS", A::AR_MEF, TN_NoeudArticle},
      {A::AR_PROGRAMME, "PROGRAMME", "PROGRAMMES", A::AR_PROGRAMME, TN_NoeudArticle},
      {A::AR_INDIVIDU, "PROFS_PRINC", "INDIVIDU", A::AR_PROF_PRINC, TN_NoeudTable},
      {A::AR_INDIVIDU, "DISCIPLINES", "INDIVIDU", A::AR_PROF_DISC, TN_NoeudTable},
      {A::AR_INDIVIDU, "INDIVIDU", "INDIVIDUS", A::AR_INDIVIDU, TN_NoeudArticle},
      {A::AR_PROF_PRINC, "PROF_PRINC", "PROFS_PRINC", A::AR_PROF_PRINC, TN_NoeudArticle},
      {A::AR_PROF_DISC, "DISCIPLINE", "DISCIPLINES", A::AR_PROF_DISC, TN_NoeudArticle},
      {A::AR_DIVISION, "DIVISION", "DIVISIONS", A::AR_DIVISION, TN_NoeudArticle},
      {A::AR_DIVISION, "MEFS_APPARTENANCE", "DIVISION", A::AR_MEF_APPARTENANCE, TN_NoeudTable},
      {A::AR_DIVISION, "SERVICES", "DIVISION", A::AR_SERVICE, TN_NoeudTable},
      {A::AR_GROUPE, "GROUPE", "GROUPES", A::AR_GROUPE, TN_NoeudArticle},
      {A::AR_GROUPE, "DIVISIONS_APPARTENANCE", "GROUPE", A::AR_DIVISION_APPARTENANCE, TN_NoeudTable},
      {A::AR_GROUPE, "MEFS_APPARTENANCE", "GROUPE", A::AR_MEF_APPARTENANCE, TN_NoeudTable},
      {A::AR_GROUPE, "SERVICES", "GROUPE", A::AR_SERVICE, TN_NoeudTable},
      {A::AR_MEF_APPARTENANCE, "MEF_APPARTENANCE", "MEFS_APPARTENANCE", A::AR_MEF_APPARTENANCE, TN_NoeudArticle},
      {A::AR_DIVISION_APPARTENANCE, "DIVISION_APPARTENANCE", "DIVISIONS_APPARTENANCE", A::AR_DIVISION_APPARTENANCE,
       TN_NoeudArticle},
      {A::AR_SERVICE, "SERVICE", "SERVICES", A::AR_SERVICE, TN_NoeudArticle},
      {A::AR_SERVICE, "ENSEIGNANTS", "SERVICE", A::AR_ENSEIGNANT, TN_NoeudTable},
      {A::AR_ENSEIGNANT, "ENSEIGNANT", "ENSEIGNANTS", A::AR_ENSEIGNANT, TN_NoeudArticle},
  };
  return lignes;
}

// Each list holds the rows filed under its kind, in the table's order; the global rank reads the lists in
// record-kind order.
void VerifierListes(const TListeAssociationsCleBase& AListes, std::vector<TLigne> ALignes) {
  // ASSERT leaves only this function, so after a failure here the calling test goes on with its
  // next check. Comparing the totals first also catches a row that the loop over the kinds would
  // not reach.
  ASSERT_EQ(AListes.NombreTotal(), static_cast<int32_t>(ALignes.size()));
  int32_t rangGlobal = 0;
  for (int32_t type = 0; type < NombreTypesArticle; ++type) {
    const auto sous = static_cast<A>(type);
    std::vector<TLigne> attendues;
    for (const TLigne& ligne : ALignes)
      if (ligne.Sous == sous) attendues.push_back(ligne);
    ASSERT_EQ(AListes.GetNombreAssociations(sous), static_cast<int32_t>(attendues.size())) << GetNomTypeArticle(type);
    for (size_t rang = 0; rang < attendues.size(); ++rang) {
      const TLigne& l = attendues[rang];
      const TAssociationCleBase* a = AListes.GetAssociation(sous, static_cast<int32_t>(rang));
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->Nom(), l.Nom);
      EXPECT_EQ(a->NomBalisePere(), l.Pere) << l.Nom;
      EXPECT_EQ(a->ArticleType(), l.Porte) << l.Nom;
      EXPECT_EQ(a->Type(), l.Type) << l.Nom;
      EXPECT_EQ(a->DoitAvoirDesFils(), l.DoitAvoirDesFils) << l.Nom;
      EXPECT_EQ(a->ValeurSiConstante(), l.Constante) << l.Nom;
      // Pointers are compared, so both ways in must lead to the same object and not to an equal
      // copy. The counter runs on from one kind to the next: AR_AUCUN holds 12 written rows,
      // global ranks 0 to 11, and the first row of the next kind that has any gets 12.
      EXPECT_EQ(AListes.GetAssociationParRangGlobal(rangGlobal++), a) << l.Nom;
    }
    // One past the last rank of a kind gives null and does not run over into the following list.
    // For a kind without rows that is rank 0.
    EXPECT_EQ(AListes.GetAssociation(sous, static_cast<int32_t>(attendues.size())), nullptr);
  }
  EXPECT_EQ(AListes.GetAssociationParRangGlobal(rangGlobal), nullptr);
  EXPECT_EQ(AListes.GetAssociationParRangGlobal(-1), nullptr);
}

TEST(AssociationsSTS, LesDeuxTablesDElements) {
  std::vector<TLigne> sansCours(LignesEcrites().begin(), LignesEcrites().end() - 2);
  const TListeAssociationsCleBase ecrite(S::sieZYVVersSTS, false);
  EXPECT_EQ(ecrite.NombreTotal(), 30);
  VerifierListes(ecrite, sansCours);
  EXPECT_EQ(ecrite.ChercherAssociationParNom("COURS_RATTACHES"), nullptr);
  EXPECT_EQ(ecrite.ChercherAssociationParNom("COURS"), nullptr);

  const TListeAssociationsCleBase avecCours(S::sieZYVVersSTS, true);
  EXPECT_EQ(avecCours.NombreTotal(), 32);
  VerifierListes(avecCours, LignesEcrites());

  // Built with the flag on although LignesLues has no timetable row: the value only shows after
  // the refill below, where the rows COURS_RATTACHES and COURS must be there.
  TListeAssociationsCleBase lue(S::sieSTSVersZYV, true);
  EXPECT_EQ(lue.NombreTotal(), 46);
  VerifierListes(lue, LignesLues());
  EXPECT_EQ(lue.InfoBaliseRacine()->Nom(), "STS_EDT");

  // Filled again for the other schema, the timetable flag kept.
  lue.Reinitialiser(S::sieZYVVersSTS);
  EXPECT_TRUE(lue.ExporterLZYV());
  VerifierListes(lue, LignesEcrites());
  EXPECT_EQ(lue.InfoBaliseRacine()->Nom(), "EDT_STS");
  // A schema value without a table empties the lists instead of leaving the former rows in place,
  // and the root is then null.
  lue.Reinitialiser(static_cast<S>(2));
  EXPECT_EQ(lue.NombreTotal(), 0);
  EXPECT_EQ(lue.InfoBaliseRacine(), nullptr);
}

TEST(AssociationsSTS, RecherchesParNom) {
  const TListeAssociationsCleBase ecrite(S::sieZYVVersSTS, false);
  // Two rows bear this name. The search by name alone gives the one under DIVISION, rank 1 of
  // AR_DIVISION; to reach the one under GROUPE the kind has to be given as well.
  const TAssociationCleBase* services = ecrite.ChercherAssociationParNom("SERVICES");
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(services->NomBalisePere(), "DIVISION");
  EXPECT_EQ(services, ecrite.GetAssociation(A::AR_DIVISION, 1));
  const TAssociationCleBase* duGroupe = ecrite.ChercherAssociation(A::AR_GROUPE, "SERVICES");
  ASSERT_NE(duGroupe, nullptr);
  EXPECT_EQ(duGroupe->NomBalisePere(), "GROUPE");
  EXPECT_EQ(ecrite.ChercherAssociation(A::AR_SERVICE, "DIVISION"), nullptr);
  EXPECT_EQ(ecrite.ChercherAssociationParNom("services"), nullptr);
  EXPECT_EQ(ecrite.ChercherAssociationParNom("APPLICATION_SOURCE")->ValeurSiConstante(), "EDITEUR_PRIVE");
  EXPECT_EQ(TAssociationCleBase::GetNomTypeArticle(static_cast<int32_t>(A::AR_GRADE)), "AR_GRADE");
  EXPECT_EQ(TAssociationCleBase::GetNomTypeArticle(0), "AR_AUCUN");
  EXPECT_EQ(TAssociationCleBase::GetNomTypeArticle(29), "AR_COURS");
  EXPECT_EQ(TAssociationCleBase::GetNomTypeArticle(30), "");
  EXPECT_EQ(TAssociationCleBase::GetNomTypeArticle(-1), "");
}

TEST(AssociationsSTS, BalisesDesChamps) {
  TListeAssociationsIDChampNomBalise balises(S::sieSTSVersZYV, TypeTraitementGEP::TG_ConstruireBase);
  balises.Ajouter("CODE", 1, true, true);
  balises.Ajouter("LIBELLE_LONG", 3, false, false);
  // A name already present is added again, not refused or merged: the count becomes 3, while the
  // look-up below still answers with the first CODE, field 1 and not 7.
  balises.Ajouter("CODE", 7, false, false);
  EXPECT_EQ(balises.NombreDAssociations(), 3);
  bool attribut = false, obligatoire = false;
  EXPECT_EQ(balises.GetIdChamp("CODE", attribut, obligatoire), 1);
  EXPECT_TRUE(attribut);
  EXPECT_TRUE(obligatoire);
  EXPECT_EQ(balises.GetIdChamp("LIBELLE_LONG"), 3);
  // The look-up is case-sensitive. Both flags are true from the search for CODE, so finding them
  // false here shows that a failed search resets them and does not leave the old values to the
  // caller.
  EXPECT_EQ(balises.GetIdChamp("Libelle_Long", attribut, obligatoire), -1);
  EXPECT_FALSE(attribut);
  EXPECT_FALSE(obligatoire);
  EXPECT_EQ(balises.GetIdChamp("INCONNU"), -1);
  EXPECT_EQ(balises.GetAssociation(1)->Nom, "LIBELLE_LONG");
  EXPECT_EQ(balises.GetAssociation(3), nullptr);
  EXPECT_EQ(balises.SchemaImportExport(), S::sieSTSVersZYV);
  EXPECT_EQ(balises.TypeTraitement(), TypeTraitementGEP::TG_ConstruireBase);
  balises.Vider();
  EXPECT_EQ(balises.NombreDAssociations(), 0);
  EXPECT_EQ(balises.GetIdChamp("CODE"), -1);
}

TEST(AssociationsSTS, Conversions) {
  using C = TConversionImportExport;
  // Only digits are accepted: a sign, a trailing letter, a leading space or an empty text gives
  // 0xFFFFFFFF as the mark of a failure. A caller has to test for it, as ConvertirDeEntier writes
  // that value like any other number, 4294967295.
  for (const char* texte : {"-5", "12a", "", " 7"}) EXPECT_EQ(C::ConvertirEnEntier(texte), 0xFFFFFFFFu) << texte;
  EXPECT_EQ(C::ConvertirEnEntier("007"), 7u);
  // The two last arguments are the lower and upper bounds, and the value is brought back inside
  // them: 150 within 0 to 99 gives 99, 5 with a minimum of 10 gives 10. A bound of -1 means none,
  // so 7 passes unchanged.
  EXPECT_EQ(C::ConvertirDeEntier(150, 0, 99), "99");
  EXPECT_EQ(C::ConvertirDeEntier(7, -1, -1), "7");
  EXPECT_EQ(C::ConvertirDeEntier(5, 10, -1), "10");
  EXPECT_EQ(C::ConvertirDeEntier(0xFFFFFFFFu, -1, -1), "4294967295");
  EXPECT_EQ(C::ConvertirDeReel(0.0), "");
  EXPECT_EQ(C::ConvertirDeReel(18.5), "18.5");
  EXPECT_EQ(C::ConvertirDeReel(0.75), "0.75");
  EXPECT_EQ(C::ConvertirEnReel("18.5"), 18.5);
  // A comma spoils the whole text: the answer is 0.0, not the 18 in front of it. The same 0.0
  // stands for a date that is not written year first.
  EXPECT_EQ(C::ConvertirEnReel("18,5"), 0.0);
  EXPECT_EQ(C::ConvertirEnDate("2011-08-31"), EncoderDate(2011, 8, 31));
  EXPECT_EQ(C::ConvertirEnDate("31/08/2011"), 0.0);
  EXPECT_EQ(C::ConvertirEnDate(""), 0.0);
  EXPECT_EQ(C::ConvertirDeDate(EncoderDate(2010, 9, 6)), "2010-09-06");
  EXPECT_TRUE(C::ConvertirEnBooleen("TRUE"));
  EXPECT_TRUE(C::ConvertirEnBooleen("3"));
  EXPECT_FALSE(C::ConvertirEnBooleen("0"));
  EXPECT_FALSE(C::ConvertirEnBooleen("oui"));
  EXPECT_EQ(C::ConvertirDeBooleen(true), "true");
  EXPECT_EQ(C::DureeDeMinutesEnChaineSTS(55), "0055");
  EXPECT_EQ(C::DureeDeMinutesEnChaineSTS(0), "0000");
  // Hours and minutes, each on at least two digits: 90 = 1 x 60 + 30 gives 01 and 30. The hours
  // are not cut at two digits, so 6000 minutes, 100 hours, takes five characters.
  EXPECT_EQ(C::DureeDeMinutesEnChaineSTS(90), "0130");
  EXPECT_EQ(C::DureeDeMinutesEnChaineSTS(6000), "10000");
}

// Durations are days in the base and decimal hours in the file: the hours a duration is written with read
// back as the same duration, without the binary fraction's last digits in the text.
TEST(AssociationsSTS, DureesEnHeuresDansLesDeuxSens) {
  using C = TConversionImportExport;
  struct TCas {
    double Heures;
    const char* Texte;
  };
  // Only the first case names its type: the element type is deduced from it and the other braces
  // are converted to it. For 20 / 3 the text stops at 15 significant digits, which hides what
  // dividing by 24 and multiplying back may change in the last bits.
  for (const TCas& c :
       {TCas{18.5, "18.5"}, {1.5, "1.5"}, {0.75, "0.75"}, {20.0 / 3.0, "6.66666666666667"}, {27, "27"}}) {
    const double jours = c.Heures / 24;
    const std::string texte = C::ConvertirDeReel(jours * 24);
    EXPECT_EQ(texte, c.Texte);
    // The text of 20 / 3 is too large by about 3.3e-15 hours, some 1.4e-16 days after the
    // division, so equality cannot be asked for but 1e-12 leaves ample room.
    EXPECT_NEAR(C::ConvertirEnReel(texte) / 24, jours, 1e-12) << c.Texte;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
