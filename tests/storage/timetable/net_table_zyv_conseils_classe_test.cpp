// The class councils, convocations, other participants, hindering courses and the old parents of
// councils: records built by hand from their layouts read and written back byte for byte, the layout
// each version reads, the people convened by kind, the older participants' names and addresses, and the
// delegate guardians made of old parents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/textes_erreurs.h"
#include "kernel/convertisseurs.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/services_personnes_essai.h"
#include "storage/timetable/net_table_zyv_conseils_classe.h"
#include "storage/timetable/net_table_zyv_eleves_conseil_lieux.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/service_responsable_essai.h"
#include "storage/timetable/support/tables_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// In the order of the product base: the old parents before the convocations.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurParentDEleveConseil::Instancier, &TInstanciateurAutreParticipantConseil::Instancier,
      &TInstanciateurCoursGenantSession::Instancier,  &TInstanciateurConseilDeClasse::Instancier,
      &TInstanciateurConvocationConseil::Instancier,
  };
  return instanciations;
}

// Adds two services to the shared client fixture, registered on the base that the parent
// constructor has made. Responsables is also given Fabrique, and its Appels and Echec let the
// tests watch guardian creation or make it fail.
struct TConseilsClasseEssai : TTablesZYVClientEssai {
  explicit TConseilsClasseEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : TTablesZYVClientEssai(Instanciations(), AVersion) {
    Personnes.Enregistrer(F.BaseXi);
    Responsables.Enregistrer(F.BaseXi, &Fabrique);
  }
  TServicesPersonnesEssai Personnes;
  TServiceResponsableEssai Responsables;
};

// Checks class name and record size together, since neither is enough alone: the two older
// convocation layouts both take 16 bytes, and the last two layouts of the hindering courses both
// take 13.
TEST(StockageConseilsClasse, ChaqueVersionLitSaDisposition) {
  struct Cas {
    const char* nom;
    TypeVersion version;
    const char* classe;
    int32_t taille;
  };
  const Cas cas[] = {
      {"CONSEILDECLASSE", VersionZYV(13, 9, 9, 9), "TNetConseilDeClasseZYVAvant1400", 40},
      {"CONSEILDECLASSE", VersionZYV(14, 0, 0, 0), "TNetConseilDeClasseZYVAvant1500", 32},
      {"CONSEILDECLASSE", VersionZYV(14, 0, 99, 0), "TNetConseilDeClasse", 24},
      {"CONVOCATIONCONSEIL", VersionZYV(13, 9, 9, 9), "TNetConvocationConseilZYVAvant140001", 16},
      {"CONVOCATIONCONSEIL", VersionZYV(14, 0, 0, 0), "TNetConvocationConseilZYVAvant1500", 16},
      {"CONVOCATIONCONSEIL", VersionZYV(14, 0, 99, 0), "TNetConvocationConseil", 14},
      {"AUTREPARTICIPANTCONSEIL", VersionZYV(13, 0, 0, 0), "TNetAutreParticipantConseilZYVAvant1400", 56},
      {"AUTREPARTICIPANTCONSEIL", VersionZYV(14, 0, 98, 0), "TNetAutreParticipantConseilZYVAvant1500", 332},
      {"AUTREPARTICIPANTCONSEIL", VersionZYV(15, 9, 0, 0), "TNetAutreParticipantConseilZYVAvant1600", 637},
      {"AUTREPARTICIPANTCONSEIL", VersionZYV(16, 0, 0, 0), "TNetAutreParticipantConseil", 24},
      {"COURSGENANTSESSION", VersionZYV(14, 9, 0, 0), "TNetCoursGenantSessionZYVAvant1500", 16},
      {"COURSGENANTSESSION", VersionZYV(15, 0, 0, 0), "TNetCoursGenantSessionZYVAvant1600", 13},
      {"COURSGENANTSESSION", VersionZYV(16, 0, 0, 0), "TNetCoursGenantSession", 13},
      {"PARENTDELEVECONSEIL", VersionZYV(13, 9, 9, 9), "TNetParentDEleveConseilZYVAvant14", 44},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + c.classe);
    TStockageZYV f(Instanciations(), c.version);
    ASSERT_NE(f.NetXi(c.nom), nullptr);
    EXPECT_EQ(f.NetXi(c.nom)->ClassName(), c.classe);
    EXPECT_EQ(f.NetXi(c.nom)->InfosArticle().TailleNetArticle, c.taille);
  }
  // The old parents' table exists only in a base read from a file before 14.
  TStockageZYV avant(Instanciations(), VersionZYV(13, 9, 9, 9));
  // The table is looked up by class in the model, not through its storage, so this shows that the
  // model itself gains a table for such a file.
  EXPECT_NE(avant.BaseXi->TableDeClasse(TXiParentDEleveConseil::ClasseStatique()), nullptr);
  TStockageZYV apres(Instanciations(), VersionZYV(14, 0, 0, 0));
  EXPECT_EQ(apres.NetXi("PARENTDELEVECONSEIL"), nullptr);
  EXPECT_EQ(apres.BaseXi->TableDeClasse(TXiParentDEleveConseil::ClasseStatique()), nullptr);
  // The dictionary still exists in a base of version 14; what it lacks is the translator for old
  // parents. Checking the dictionary first keeps the next line from going through a null pointer.
  ASSERT_NE(apres.NetBase->Convertisseurs(), nullptr);
  EXPECT_EQ(apres.NetBase->Convertisseurs()->Get(NomTranslateurParentDEleveConseilAvant1400), nullptr);
}

// The reads follow the references: council 7 and participant 3 are read before the convocations
// that name them. Sessions, courses, pupils and guardians are created directly by the fixture.
TEST(StockageConseilsClasse, LesRecordsCourantsSontRecritsOctetPourOctetEtRelusEgaux) {
  TConseilsClasseEssai e;
  const uint32_t session = e.Ident("TXiSessionConseil");
  const uint32_t cours = e.Ident("TXiCours");
  // The double at 12 takes eight bytes and runs up to the value at 20, so the 24 bytes have no gap
  // and the double is not aligned on eight.
  const std::string conseil = TRecord(24)
                                  .A(0, Entier(7))
                                  .A(4, Entier(session))
                                  .A(8, Entier(cours))
                                  .A(12, Double(45000.5))
                                  .A(20, Entier(0x00C0FF))
                                  .Octets;
  ASSERT_EQ(e.Lire("CONSEILDECLASSE", 7, {conseil}), "");
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("CONSEILDECLASSE"), FormatterZYV()), Donnee(7, {conseil}));

  // This record is a sequence of values and texts with no fixed offsets: each part starts where
  // the one before ends. The Idents are cast because Entier is given signed values here.
  const std::string autre = Entier(3) + Entier(static_cast<int32_t>(e.Civilite("Dr"))) + Texte("Lefèvre") +
                            Texte("Zoé") + Texte("Infirmière") +
                            Entier(static_cast<int32_t>(e.Ident("TXiCoordonnees")));
  ASSERT_EQ(e.Lire("AUTREPARTICIPANTCONSEIL", 3, {autre}), "");
  EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi("AUTREPARTICIPANTCONSEIL"), FormatterZYV())), Hex(Donnee(3, {autre})));

  // A pupil, a parent, another participant, and a teacher (not stored: its Ident is 0).
  const uint32_t conseilIdent = 7;
  // The kind at offset 8 decides which table the Ident at 9 belongs to: 2 for a pupil, 3 for a
  // guardian, 4 for another participant, 0 for a teacher. Four bytes from 9 lead to the mandatory
  // flag at 13, the last of the 14.
  const auto convocation = [&](uint32_t AIdent, uint8_t AGenre, uint32_t AConvoque, bool AObligatoire) {
    return TRecord(14)
        .A(0, Entier(AIdent))
        .A(4, Entier(conseilIdent))
        .A(8, Octet(AGenre))
        .A(9, Entier(AConvoque))
        .A(13, Octet(AObligatoire ? 1 : 0))
        .Octets;
  };
  // One convocation for each kind. The third names participant 3, read above, and the fourth has 0
  // both as kind and as person; no error is expected for it although the reference is empty.
  const std::vector<std::string> convocations = {convocation(1, 2, e.Ident("TXiEleve"), true),
                                                 convocation(2, 3, e.Ident("TXiResponsable"), false),
                                                 convocation(3, 4, 3, true), convocation(4, 0, 0, true)};
  ASSERT_EQ(e.Lire("CONVOCATIONCONSEIL", 4, convocations), "");
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("CONVOCATIONCONSEIL"), FormatterZYV()), Donnee(4, convocations));
  // A teacher convened is written with Ident 0 whatever the number.
  TypeConvocationConseil prof = e.Article(e.F.BaseXi->FConvocationConseil, 4);
  // The change is made on a local copy that is passed straight to the serialiser, so the article
  // in the table keeps its value and the checks at the end of the test are not affected.
  prof.NumeroConvoque = 99;
  TByteDynArray net;
  EXPECT_FALSE(e.F.NetXi("CONVOCATIONCONSEIL")->SerialiserArticle_(&prof, net, TypeNetCommande::M, 1));
  // Offset 9 is the place of the convened person in the record; the 99 set above has to come out
  // as 0 there.
  EXPECT_EQ(LirePetitBoutiste<uint32_t>(net.data() + 9), 0u);

  // Three four-byte values and one byte make the 13 bytes. The last byte is 2, a value beyond the
  // 0 and 1 that the test of the old hindering courses uses.
  const std::string genant =
      TRecord(13).A(0, Entier(2)).A(4, Entier(session)).A(8, Entier(cours)).A(12, Octet(2)).Octets;
  ASSERT_EQ(e.Lire("COURSGENANTSESSION", 2, {genant}), "");
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("COURSGENANTSESSION"), FormatterZYV()), Donnee(2, {genant}));

  VerifierStockage(*e.F.BaseXi->FConseilDeClasse, *e.F.NetXi("CONSEILDECLASSE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FAutreParticipantConseil, *e.F.NetXi("AUTREPARTICIPANTCONSEIL"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FConvocationConseil, *e.F.NetXi("CONVOCATIONCONSEIL"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FCoursGenantSession, *e.F.NetXi("COURSGENANTSESSION"), FormatterZYV());
}

// Old parents have no place in the current model, so each becomes a guardian marked as delegate,
// and a translator remembers which. The convocations read afterwards go through that translator,
// which is why the test reads both tables on the same base and in this order.
TEST(StockageConseilsClasse, LesParentsAnciensDeviennentDesResponsablesDelegues) {
  TConseilsClasseEssai e(VersionZYV(13, 9, 9, 9));
  const uint32_t madame = e.Civilite("Mme");
  const uint32_t existant = e.Fabrique.Creer("TXiResponsable", true);
  const uint32_t dejaDelegue = e.Fabrique.Creer("TXiResponsable", true);
  {
    // The second guardian is made a delegate before the read, so that a parent linked to it meets
    // the refusal.
    TypeResponsable r = e.F.BaseXi->FResponsable->Get(dejaDelegue);
    r.EstDelegue = true;
    e.F.BaseXi->FResponsable->ModifierCS(dejaDelegue, r);
  }
  // Creer gives article numbers, while the records hold Idents. Both forms are kept: the Idents to
  // build the records, the numbers to check the results.
  const uint32_t identExistant = e.F.BaseXi->FResponsable->NumeroEnIdent(existant);
  const uint32_t identDejaDelegue = e.F.BaseXi->FResponsable->NumeroEnIdent(dejaDelegue);
  // The name has the 32 bytes from 8 to 39, and the linked guardian's Ident follows at 40. A 0
  // there means that no guardian is linked, so one has to be created from the name.
  const auto parent = [&](uint32_t AIdent, const std::string& ANom, uint32_t AResponsable) {
    return TRecord(44).A(0, Entier(AIdent)).A(4, Entier(madame)).A(8, Ansi(ANom)).A(40, Entier(AResponsable)).Octets;
  };
  // The guardians stand on an article of their own, which every parent leaves as it found it.
  e.F.BaseXi->FResponsable->AccederParNumero(dejaDelegue);
  // Parents 1 and 2 have no guardian and lead to a creation, 3 is linked to an ordinary guardian,
  // 4 to one already delegate. The refusal of 4 comes back in the text without stopping the
  // others.
  const std::string erreur = e.Lire("PARENTDELEVECONSEIL", 5,
                                    {parent(1, "  Martin Anne Sophie ", 0), parent(2, "Durand", 0),
                                     parent(3, "Lien", identExistant), parent(4, "Double", identDejaDelegue)});
  EXPECT_EQ(e.F.BaseXi->FResponsable->NumArticleCourant(), dejaDelegue);
  // The guardian already delegate is refused, with its number.
  EXPECT_NE(erreur.find(MessageResponsableDejaDelegue(dejaDelegue)), std::string::npos) << erreur;
  // New delegates of the parents' names and civility.
  const std::string civilite = std::to_string(e.F.BaseXi->FCivilite->IdentEnNumeroEx(madame));
  // Two calls for four parents: the linked ones create nobody. The blanks around the first name
  // are removed, then it is cut at the first blank inside, which gives "Martin" and "Anne Sophie";
  // "Durand" has no blank and leaves the first name empty. The civility is passed as an article
  // number, not as the Ident of the record.
  EXPECT_EQ(e.Responsables.Appels, (std::vector<std::string>{"Responsable.Creer Martin|Anne Sophie|" + civilite + "|1",
                                                             "Responsable.Creer Durand||" + civilite + "|1"}));
  // The guardian of parent 3 was created without the delegate mark, so it is the read that set it.
  EXPECT_TRUE(e.F.BaseXi->FResponsable->Get(existant).EstDelegue);

  TDictionnaireConvertisseurs* convertisseurs = e.F.NetBase->Convertisseurs();
  // The translator takes the parent's Ident in the file and gives the guardian's article number.
  const uint32_t martin = convertisseurs->Translater(NomTranslateurParentDEleveConseilAvant1400, 1);
  ASSERT_NE(martin, 0u);
  EXPECT_EQ(e.F.BaseXi->FResponsable->Get(martin).Nom, "Martin");
  EXPECT_TRUE(e.F.BaseXi->FResponsable->Get(martin).EstDelegue);
  EXPECT_EQ(convertisseurs->Translater(NomTranslateurParentDEleveConseilAvant1400, 3), existant);
  // The refused parent has no translation, and the lookup gives 0. The second convocation below
  // depends on this.
  EXPECT_EQ(convertisseurs->Translater(NomTranslateurParentDEleveConseilAvant1400, 4), 0u);

  // The convocations read after them: a parent converted, a parent refused, another participant, and
  // old pupils (the pupils the base recorded) known and unknown.
  const uint32_t conseil = e.Ident("TXiConseilDeClasse");
  const uint32_t eleve = e.Fabrique.Creer("TXiEleve", true);
  // Stands in for the reading of old pupils: it records that Ident 50 in the file is this pupil.
  // Ident 51 is left out on purpose, so that one lookup finds nothing.
  e.F.BaseXi->ObjetsTransactionnels().Singleton<TElevesConseilAvant1400>()->MemoriserEleve(50, eleve);
  const uint32_t autre = e.Ident("TXiAutreParticipantConseil");
  // The old layout aligns the convened person at 12, after the kind at 8. Bytes 9 to 11 are left
  // alone, and no mandatory flag is written.
  const auto convocation = [&](uint32_t AIdent, uint8_t AGenre, uint32_t AConvoque) {
    return TRecord(16).A(0, Entier(AIdent)).A(4, Entier(conseil)).A(8, Octet(AGenre)).A(12, Entier(AConvoque)).Octets;
  };
  // Convocations 1 and 2 name parents 1 and 4, so one goes to the guardian Martin and the other
  // finds no translation. The third is resolved directly in the participants' table; 4 and 5 go
  // through the recorded pupils, where 50 is known and 51 is not.
  const std::string erreurs = e.Lire("CONVOCATIONCONSEIL", 5,
                                     {convocation(1, 3, 1), convocation(2, 3, 4), convocation(3, 4, autre),
                                      convocation(4, 2, 50), convocation(5, 2, 51)});
  EXPECT_EQ(e.Article(e.F.BaseXi->FConvocationConseil, 1).NumeroConvoque, martin);
  EXPECT_NE(erreurs.find(MsgParentEleveReferenceInexistant), std::string::npos) << erreurs;
  // A convocation whose person is not found stays in the table with the number 0; the report does
  // not remove it.
  EXPECT_EQ(e.Article(e.F.BaseXi->FConvocationConseil, 2).NumeroConvoque, 0u);
  EXPECT_EQ(e.Article(e.F.BaseXi->FConvocationConseil, 3).NumeroConvoque,
            e.F.BaseXi->FAutreParticipantConseil->IdentEnNumeroEx(autre));
  EXPECT_EQ(e.Article(e.F.BaseXi->FConvocationConseil, 4).NumeroConvoque, eleve);
  EXPECT_NE(erreurs.find(MsgEleveReferenceInexistant), std::string::npos) << erreurs;
  // With no flag in the old record, the convocation is not mandatory.
  EXPECT_FALSE(e.Article(e.F.BaseXi->FConvocationConseil, 3).EstObligatoire);
}

// The case where the service cannot create the guardian. The parent has to be left without
// translation, so that a later convocation finds 0 and not a number that matches no article.
TEST(StockageConseilsClasse, UnParentDontLeResponsableNAPasEteCreeNEstPasTraduit) {
  TConseilsClasseEssai e(VersionZYV(13, 0, 0, 0));
  e.Responsables.Echec = true;
  const uint32_t avant = e.F.BaseXi->FResponsable->NombreArticles();
  // The returned text is not looked at here. The Ident at 40 is not set, which sends the parent
  // down the creation path.
  e.Lire("PARENTDELEVECONSEIL", 1,
         {TRecord(44).A(0, Entier(1)).A(4, Entier(e.Civilite("M."))).A(8, Ansi("Petit")).Octets});
  // One call shows that the creation was tried once and not repeated; the unchanged count that
  // follows shows that it left no article behind.
  EXPECT_EQ(e.Responsables.Appels.size(), 1u);
  EXPECT_EQ(e.F.BaseXi->FResponsable->NombreArticles(), avant);
  EXPECT_EQ(e.F.NetBase->Convertisseurs()->Translater(NomTranslateurParentDEleveConseilAvant1400, 1), 0u);
}

// The old participants held their e-mail in the record itself, where the current one refers to a
// coordinates article. The test covers when that article is made and whether its e-mail is
// authorised, then how the oldest layout cuts the name.
TEST(StockageConseilsClasse, LesAutresParticipantsAnciens) {
  struct Cas {
    TypeVersion version;
    int32_t taille;
  };
  for (const Cas& c : {Cas{VersionZYV(15, 0, 0, 0), 637}, Cas{VersionZYV(14, 0, 0, 0), 332}}) {
    SCOPED_TRACE(c.taille);
    const bool large = c.taille == 637;
    TConseilsClasseEssai e(c.version);
    // Widens the text one byte at a time for the UTF-16 layout, which is right for plain ASCII. An
    // accented letter in these records would need a real conversion.
    const auto texte = [&](const std::string& ATexte) {
      return large ? Large(std::u16string(ATexte.begin(), ATexte.end())) : Ansi(ATexte);
    };
    // The three texts follow each other every 31 bytes in the narrow layout, at 8, 39 and 70, and
    // every 62 in the wide one, at 8, 70 and 132: the same number of characters, at two bytes
    // each. An empty e-mail leaves its slot untouched.
    const auto record = [&](uint32_t AIdent, uint32_t ACivilite, const std::string& AEMail) {
      TRecord r(c.taille);
      r.A(0, Entier(AIdent))
          .A(4, Entier(ACivilite))
          .A(8, texte("Roux"))
          .A(large ? 70 : 39, texte("Eva" + std::to_string(AIdent)))
          .A(large ? 132 : 70, texte("Parent"));
      if (!AEMail.empty()) r.A(large ? 450 : 236, texte(AEMail));
      return r.Octets;
    };
    // Three cases of e-mail: none, a real one, and one made of blanks. The first record also has a
    // civility whose name is a blank. None of them is an error, so the text has to be empty.
    ASSERT_EQ(e.Lire("AUTREPARTICIPANTCONSEIL", 3,
                     {record(1, e.Civilite(" "), ""), record(2, 0, "e@x.fr"), record(3, 0, "  ")}),
              "");
    TypeAutreParticipantConseil initial;
    e.F.BaseXi->FAutreParticipantConseil->InitialiserArticle(initial);
    const auto sans = e.Article(e.F.BaseXi->FAutreParticipantConseil, 1);
    EXPECT_EQ(sans.Nom, "Roux");
    EXPECT_EQ(sans.Fonction, "Parent");
    // The blank civility is not kept: the participant has the civility of a freshly initialised
    // article.
    EXPECT_EQ(sans.NumeroCivilite, initial.NumeroCivilite);
    EXPECT_EQ(sans.NumeroCoordonnees, 0u);
    const uint32_t avecCourriel = e.Article(e.F.BaseXi->FAutreParticipantConseil, 2).NumeroCoordonnees;
    ASSERT_NE(avecCourriel, 0u);
    // A usable e-mail gives the participant a coordinates article, with sending by e-mail
    // authorised.
    EXPECT_TRUE(e.F.BaseXi->FCoordonnees->Get(avecCourriel).EMailAutorise);
    const uint32_t blancs = e.Article(e.F.BaseXi->FAutreParticipantConseil, 3).NumeroCoordonnees;
    ASSERT_NE(blancs, 0u);
    // Two blanks are not an empty text, so the coordinates article is still made, but the e-mail
    // is not authorised. Testing for emptiness alone would treat this participant like the second.
    EXPECT_FALSE(e.F.BaseXi->FCoordonnees->Get(blancs).EMailAutorise);
  }
  // Before 14: the whole name, cut at its first blank.
  TConseilsClasseEssai e(VersionZYV(13, 0, 0, 0));
  ASSERT_EQ(e.Lire("AUTREPARTICIPANTCONSEIL", 1,
                   {TRecord(56).A(0, Entier(1)).A(8, Ansi(" Martin Anne Sophie")).A(39, Ansi("CPE")).Octets}),
            "");
  // The leading blank is dropped before the cut; otherwise the first blank would be at the start
  // and the last name would be empty. The later blank stays inside "Anne Sophie". In this layout
  // the text at 39 is the function, where version 14 has the first name.
  const auto p = e.Article(e.F.BaseXi->FAutreParticipantConseil, 1);
  EXPECT_EQ(p.Nom, "Martin");
  EXPECT_EQ(p.Prenom, "Anne Sophie");
  EXPECT_EQ(p.Fonction, "CPE");
}

// In these versions the last byte takes the values 0 and 1, which the read has to turn into a
// priority.
TEST(StockageConseilsClasse, LesAnciensCoursGenants) {
  for (const TypeVersion& version : {VersionZYV(15, 0, 0, 0), VersionZYV(14, 0, 0, 0)}) {
    TConseilsClasseEssai e(version);
    const int32_t taille = version.NoVersion == 15 ? 13 : 16;
    const uint32_t session = e.Ident("TXiSessionConseil");
    // Both sizes can share these offsets because the single byte comes last: 13 is the packed
    // length, and 16 adds three unused bytes after it. Each call makes a course of its own, so the
    // two records do not name the same one.
    const auto record = [&](uint32_t AIdent, uint8_t AGenant) {
      return TRecord(taille)
          .A(0, Entier(AIdent))
          .A(4, Entier(session))
          .A(8, Entier(e.Ident("TXiCours")))
          .A(12, Octet(AGenant))
          .Octets;
    };
    ASSERT_EQ(e.Lire("COURSGENANTSESSION", 2, {record(1, 1), record(2, 0)}), "");
    // A 1 in the file becomes the mandatory priority and a 0 the non-mandatory one. Comparing with
    // the named values keeps the test independent of their numeric order.
    EXPECT_EQ(e.Article(e.F.BaseXi->FCoursGenantSession, 1).Priorite, TypePrioriteCoursGenant::pcgObligatoire);
    EXPECT_EQ(e.Article(e.F.BaseXi->FCoursGenantSession, 2).Priorite, TypePrioriteCoursGenant::pcgNonObligatoire);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
