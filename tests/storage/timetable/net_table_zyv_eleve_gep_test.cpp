// The national pupils' storage: the layout each version reads, the current block read and written back
// byte for byte (the exit regime kept through a save and a reload), and the older layouts built by hand
// from their offsets: the exit regime not read, the old empty pupil regime, the single year and the
// birth country of the oldest ones, records cut at any byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/octets.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/timetable/support/eleves_stockes_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The count-and-character constructor keeps a zero byte as a one-byte string, so Octet(0) still
// fills its place in a record.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }
// The cast to signed keeps the 32 bits, so a large Ident goes out with its own bit pattern.
// Callers that patch a record replace exactly 4 bytes with this result, which leaves the later
// offsets where they were.
std::string Id(uint32_t AValeur) { return Entier(static_cast<int32_t>(AValeur)); }

// The Idents a national pupil refers to.
struct TReferencesGEP {
  // Members are initialised in the order they are declared, so the Idents are asked for in that
  // order whatever the list says. Two different countries are taken so that a nationality read in
  // place of a birth country is caught.
  explicit TReferencesGEP(TElevesEssai& E)
      : Ville(E.Ident("TXiVille")),
        Pays(E.IdentPays("France")),
        Pays2(E.IdentPays("Italie")),
        MEF(E.Ident("TXiMEFGEP")),
        Regime(E.Ident("TXiRegimeEleve")),
        Sortie(E.Ident("TXiRegimeSortie")),
        Statut(E.Ident("TXiStatutEleve")),
        Division(E.Ident("TXiDivisionGEP")),
        Provenance(E.Ident("TXiProvenance")),
        Motif(E.Ident("TXiMotifDeSortie")) {}
  // These are Idents as the file stores them, not the article numbers held in memory. The tests
  // turn a number back with NumeroEnIdent before comparing it with one of these.
  uint32_t Ville, Pays, Pays2, MEF, Regime, Sortie, Statut, Division, Provenance, Motif;
};

// A current national pupil; B: where the birth data starts (270, or 274 in the 15 format).
std::string EleveGEPLarge(const TReferencesGEP& R, uint32_t AIdent, size_t ATaille = 899, size_t B = 270) {
  // ATaille and B go together: 899 with 270, 903 with 274. The last field is four bytes at B +
  // 625, so it ends at 270 + 629 = 899 or at 274 + 629 = 903, exactly the end of the record.
  TRecord r(ATaille);
  // The texts up to 212 have fixed offsets, and everything from the national number on is counted
  // from B. That number is at 236 in the current layout and at 240 in the 15 format, which has
  // four more bytes before it. The two year blocks are 67 bytes each: B + 21, B + 88, then the
  // division at B + 155.
  r.A(0, Id(AIdent))
      .A(4, Large(u"Martin"))
      .A(56, Large(u"Léa"))
      .A(108, Large(u"Anne"))
      .A(160, Large(u"Zoé"))
      .A(212, Large(u"E123"))
      .A(B - 34, Large(u"1234567890A"))
      .A(B, Double(39000.5))
      .A(B + 8, Id(R.Ville))
      .A(B + 12, Id(R.Pays))
      .A(B + 16, Id(R.Pays2))
      .A(B + 20, Octet(1))
      .A(B + 21, Annee67(R.MEF, R.Regime, R.Sortie, R.Statut, u"3A"))
      .A(B + 88, Annee67(0, R.Regime, R.Sortie, R.Statut, u"4B"))
      .A(B + 155, Id(R.Division))
      .A(B + 159, Large(u"0601020304"))
      .A(B + 201, Octet(1))
      .A(B + 202, Large(u"1 rue Haute"))
      .A(B + 268, Large(u"Bât. B"))
      .A(B + 466, Large(u"69001"))
      .A(B + 478, Id(R.Ville))
      .A(B + 482, Id(R.Pays))
      .A(B + 486, Id(R.Provenance))
      .A(B + 490, Id(R.Motif))
      .A(B + 494, Large(u"lea@exemple.fr"))
      .A(B + 616, Double(45000))
      .A(B + 624, Octet(1))
      .A(B + 625, Id(77));
  return r.Octets;
}

// Checks the choice of layout alone, without reading a record: the version given to the storage
// decides which class serves "ELEVEGEP" and how long its records are.
TEST(StockageEleveGEP, ChaqueVersionLitSaDisposition) {
  const struct {
    TypeVersion version;
    const char* classe;
    int32_t taille;
  } cas[] = {
      {VersionZYV(13, 0, 4, 9), "TNetEleveGEPZYVAvant1305", 424},
      {VersionZYV(13, 0, 5, 0), "TNetEleveGEPZYVAvant1400", 432},
      {VersionZYV(13, 9, 9, 9), "TNetEleveGEPZYVAvant1400", 432},
      {VersionZYV(14, 0, 1, 5), "TNetEleveGEPZYVAvant1402", 560},
      {VersionZYV(14, 0, 2, 0), "TNetEleveGEPZYVAvant1500", 560},
      {VersionZYV(14, 0, 99, 0), "TNetEleveGEPZYVAvant1500", 560},
      {VersionZYV(15, 0, 0, 0), "TNetEleveGEPZYVAvant1600", 903},
      {VersionZYV(15, 0, 99, 3), "TNetEleveGEPZYVAvant1600", 903},
      {VersionZYV(16, 0, 0, 0), "TNetEleveGEP", 899},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.classe);
    // A new storage is built for each case, because the version is given at construction.
    TStockageZYV f({&TInstanciateurEleveGEP::Instancier}, c.version);
    TNetXi* netXi = f.NetXi("ELEVEGEP");
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.classe);
    EXPECT_EQ(netXi->TailleNetArticle(), c.taille);
    // The layout object must be tied to the base's own national pupil table, or what it reads
    // would land elsewhere.
    EXPECT_EQ(netXi->XiObj(), f.BaseXi->FEleveGEP);
  }
}

// Every field of the current block, read and written back byte for byte; the exit regime of each year
// (not the empty one) kept through a save and a reload.
TEST(StockageEleveGEP, LeRecordCourantEstRecritOctetPourOctetEtGardeSonRegimeDeSortie) {
  TElevesEssai e;
  const TReferencesGEP r(e);
  // The record and the whole data are kept in variables because the bytes read here are compared
  // with the bytes written at the end of the test.
  const std::string record = EleveGEPLarge(r, 5);
  const std::string octets = Donnee(5, {record});
  // Lire returns the error text, so an empty string means success. ASSERT stops the test here,
  // since the article fetched next would not be there after a failed read.
  ASSERT_EQ(test::Lire(e.F.NetXi("ELEVEGEP"), octets), "");
  TBaseXiZYV& b = *e.F.BaseXi;
  const TypeEleveGEP g = e.Article(b.FEleveGEP, 5);
  EXPECT_EQ(g.Nom, "Martin");
  // The record holds this name as wide text and it is compared with a narrow literal, so the
  // accent also checks the text conversion.
  EXPECT_EQ(g.Prenom, "Léa");
  EXPECT_EQ(g.Prenom3, "Zoé");
  EXPECT_EQ(g.NumeroDansEtablissement, "E123");
  EXPECT_EQ(g.NumeroNational, "1234567890A");
  EXPECT_EQ(g.InfoNaissance.Date, 39000.5);
  // The birth country is the Ident at B + 16, here Italie. The one at B + 12 is France, so
  // swapping the two fields fails.
  EXPECT_EQ(b.FPays->NumeroEnIdent(g.InfoNaissance.NumeroPaysNaissance), r.Pays2);
  EXPECT_TRUE(g.InfoNaissance.Sexe);
  const TypeInfoAnnee& encours = g.InfosAnnees[TypeGenreAnnee::IA_EnCours];
  EXPECT_EQ(b.FMEFGEP->NumeroEnIdent(encours.NumeroMEF), r.MEF);
  EXPECT_TRUE(encours.Redoublant);
  EXPECT_EQ(b.FRegimeSortie->NumeroEnIdent(encours.NumeroRegimeSortie), r.Sortie);
  // RegimeSortieVide is an article number, so it is compared directly, without NumeroEnIdent. This
  // rules out the value that the older layouts give whatever the file holds.
  EXPECT_NE(encours.NumeroRegimeSortie, e.RegimeSortieVide);
  EXPECT_EQ(b.FRegimeSortie->NumeroEnIdent(g.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegimeSortie), r.Sortie);
  EXPECT_EQ(encours.NomClasse, "3A");
  EXPECT_EQ(g.InfosAnnees[TypeGenreAnnee::IA_Precedente].NomClasse, "4B");
  EXPECT_EQ(b.FDivisionGEP->NumeroEnIdent(g.NumeroDivision), r.Division);
  EXPECT_EQ(g.Telephone, "0601020304");
  EXPECT_TRUE(g.AvecSMS);
  EXPECT_EQ(g.Adresse2, "Bât. B");
  EXPECT_EQ(g.CodePostal, "69001");
  EXPECT_EQ(g.EMail, "lea@exemple.fr");
  EXPECT_EQ(b.FMotifDeSortie->NumeroEnIdent(g.NumeroMotifDeSortie), r.Motif);
  EXPECT_EQ(g.DateSortieEtablissement, 45000);
  EXPECT_TRUE(g.AdhesionTransport);
  EXPECT_EQ(g.IdPrv, 77u);
  // Nothing in the record sets these last two fields, so they are expected at their empty values.
  EXPECT_EQ(g.NumeroResponsablesEleveGEP, 0u);
  EXPECT_FALSE(g.ATraiter);
  // The byte comparison also covers the fields that have no expectation above, such as the second
  // first name at 108, the birth town and the provenance. Both sides go through Hex so that a
  // failure prints readable bytes.
  EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi("ELEVEGEP"), FormatterZYV())), Hex(octets));

  // Saved, then reloaded as the base reloads it: the same articles, the same bytes, cut records refused.
  VerifierStockage(*b.FEleveGEP, *e.F.NetXi("ELEVEGEP"), FormatterZYV());
}

// A current record does have its exit regime looked up, so an Ident that matches no article is
// reported, where the older layouts ignore the field.
TEST(StockageEleveGEP, UnRegimeDeSortieInconnuEstSignaleAuxLecturesCourantes) {
  TElevesEssai e;
  const TReferencesGEP r(e);
  std::string record = EleveGEPLarge(r, 5);
  // The offset is the birth data at 270, plus 21 to the current year, plus 9 to the exit regime
  // inside that year, after the MEF (4 bytes), the repeat flag (1) and the pupil regime (4). That
  // makes 300.
  record.replace(270 + 21 + 9, 4, Id(999));
  EXPECT_NE(e.Lire("ELEVEGEP", 5, {record}).find("IDENT = 999"), std::string::npos);
}

// The 15 format: the responsibles' Ident not read, the exit regime the empty one whatever is stored.
TEST(StockageEleveGEP, LaDispositionDe903OctetsNeLitPasLeRegimeDeSortie) {
  TElevesEssai e(VersionZYV(15, 0, 3, 0));
  const TReferencesGEP r(e);
  std::string record = EleveGEPLarge(r, 8, 903, 274);
  // Bytes 236 to 239 are the four that this layout has and the current one lacks. The value is
  // recognisable, so using it would show in the last expectation, which wants 0.
  record.replace(236, 4, Id(12345));
  ASSERT_EQ(e.Lire("ELEVEGEP", 8, {record}), "");
  const TypeEleveGEP g = e.Article(e.F.BaseXi->FEleveGEP, 8);
  EXPECT_EQ(g.NumeroNational, "1234567890A");
  // The record built above holds a real exit regime in both years, so the empty one found here
  // comes from the layout and not from missing data.
  EXPECT_EQ(g.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeSortie, e.RegimeSortieVide);
  EXPECT_EQ(g.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegimeSortie, e.RegimeSortieVide);
  EXPECT_EQ(e.F.BaseXi->FRegimeEleve->NumeroEnIdent(g.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeEleve),
            r.Regime);
  EXPECT_EQ(g.EMail, "lea@exemple.fr");
  EXPECT_EQ(g.IdPrv, 77u);
  EXPECT_EQ(g.NumeroResponsablesEleveGEP, 0u);
}

TEST(StockageEleveGEP, LesDispositionsDe560Octets) {
  // The same bytes are read under two versions whose layouts have the same length, so a difference
  // in the result comes from the layout chosen.
  for (const bool avec1500 : {false, true}) {
    SCOPED_TRACE(avec1500 ? "1500" : "1402");
    TElevesEssai e(avec1500 ? VersionZYV(14, 0, 99, 0) : VersionZYV(14, 0, 1, 0));
    const TReferencesGEP r(e);
    // The article for the old empty regime is obtained before the read, so that the Ident stored
    // in the record has something to refer to.
    const uint32_t vide = RegimeEleveAncienVide(e);
    TRecord record(560);
    // The texts are narrow here, and the byte E9 must come out as é. The current year carries the
    // old empty regime and the previous one a real regime, so the conversion is seen both acting
    // and leaving a value alone. The year blocks are 64 bytes each: 168, 232, then the division at
    // 296.
    record.A(0, Id(3))
        .A(4, Ansi("Dupr\xE9"))
        .A(30, Ansi("Jos\xE9"))
        .A(108, Ansi("E9"))
        .A(120, Id(4444))
        .A(124, Ansi("0987654321B"))
        .A(144, Double(38000))
        .A(152, Id(r.Ville))
        .A(156, Id(r.Pays))
        .A(160, Id(r.Pays2))
        .A(164, Octet(1))
        .A(168, Annee64(r.MEF, vide, r.Sortie, r.Statut, "5C"))
        .A(232, Annee64(0, r.Regime, r.Sortie, 0, "6D"))
        .A(296, Id(r.Division))
        .A(300, Ansi("0102"))
        .A(321, Octet(1))
        .A(322, Ansi("2 place Basse"))
        .A(454, Ansi("69002"))
        .A(460, Id(r.Ville))
        .A(464, Id(r.Pays))
        .A(468, Id(r.Provenance))
        .A(472, Id(r.Motif))
        .A(476, Ansi("jose@exemple.fr"))
        .A(544, Double(45100))
        .A(552, Octet(1))
        .A(556, Id(66));
    ASSERT_EQ(e.Lire("ELEVEGEP", 3, {record.Octets}), "");
    TBaseXiZYV& b = *e.F.BaseXi;
    const TypeEleveGEP g = e.Article(b.FEleveGEP, 3);
    EXPECT_EQ(g.Nom, "Dupré");
    EXPECT_EQ(g.Prenom, "José");
    EXPECT_EQ(g.NumeroDansEtablissement, "E9");
    EXPECT_EQ(g.NumeroNational, "0987654321B");
    EXPECT_EQ(b.FVille->NumeroEnIdent(g.InfoNaissance.NumeroVilleNaissance), r.Ville);
    EXPECT_EQ(b.FPays->NumeroEnIdent(g.InfoNaissance.NumeroPaysNaissance), r.Pays2);
    const TypeInfoAnnee& encours = g.InfosAnnees[TypeGenreAnnee::IA_EnCours];
    const TypeInfoAnnee& precedente = g.InfosAnnees[TypeGenreAnnee::IA_Precedente];
    EXPECT_EQ(encours.NumeroRegimeEleve, 0u);  // the old empty regime reads as none
    EXPECT_EQ(b.FRegimeEleve->NumeroEnIdent(precedente.NumeroRegimeEleve), r.Regime);
    EXPECT_EQ(encours.NumeroRegimeSortie, e.RegimeSortieVide);
    EXPECT_EQ(precedente.NumeroRegimeSortie, e.RegimeSortieVide);
    EXPECT_EQ(encours.NomClasse, "5C");
    // This date is not set in the record above: it comes from the Annee64 helper that builds the
    // year blocks.
    EXPECT_EQ(precedente.DateFinScolarite, 44300);
    EXPECT_EQ(b.FDivisionGEP->NumeroEnIdent(g.NumeroDivision), r.Division);
    EXPECT_EQ(g.Adresse1, "2 place Basse");
    EXPECT_EQ(g.CodePostal, "69002");
    EXPECT_EQ(b.FProvenance->NumeroEnIdent(g.NumeroProvenance), r.Provenance);
    EXPECT_EQ(g.EMail, "jose@exemple.fr");
    EXPECT_EQ(g.DateSortieEtablissement, 45100);
    EXPECT_TRUE(g.AdhesionTransport);
    // Bytes 556 to 559 hold 66 in both passes, but the earlier layout does not read them and gives
    // the "none" value, all bits set.
    EXPECT_EQ(g.IdPrv, avec1500 ? 66u : 0xFFFFFFFFu);
    EXPECT_EQ(g.NumeroResponsablesEleveGEP, 0u);
  }
}

// The two oldest layouts: one year, the nationality as birth country, no birth town; a pupil regime
// Ident 0 is reported (mandatory) and reads 0.
TEST(StockageEleveGEP, LesDispositionsDe424Et432Octets) {
  for (const bool avec1400 : {false, true}) {
    SCOPED_TRACE(avec1400 ? "1400" : "1305");
    TElevesEssai e(avec1400 ? VersionZYV(13, 5, 0, 0) : VersionZYV(13, 0, 1, 0));
    const TReferencesGEP r(e);
    TRecord record(avec1400 ? 432 : 424);
    // There is a single year here, laid out flat: MEF at 168, repeat flag at 172, pupil regime at
    // 176. The division follows at once at 180, with no block for a previous year.
    record.A(0, Id(9))
        .A(4, Ansi("Nom"))
        .A(124, Ansi("NAT"))
        .A(144, Double(37000))
        .A(152, Id(r.Ville))  // the old birthplace, not read
        .A(156, Id(r.Pays))
        .A(160, Octet(1))
        .A(168, Id(r.MEF))
        .A(172, Octet(1))
        .A(176, Id(0))
        .A(180, Id(r.Division))
        .A(184, Id(4242))
        .A(188, Ansi("0203"))
        .A(209, Octet(1))
        .A(342, Ansi("75001"))
        .A(348, Id(r.Ville))
        .A(352, Id(r.Pays))
        .A(356, Ansi("a@b.fr"));
    // The leaving date is what makes the later layout longer: 424 + 8 = 432.
    if (avec1400) record.A(424, Double(45200));
    // The error is kept rather than asserted empty, because the regime 0 is reported without
    // rejecting the record: the article is still fetched and checked below.
    const std::string erreur = e.Lire("ELEVEGEP", 9, {record.Octets});
    EXPECT_NE(erreur.find("IDENT = 0"), std::string::npos) << erreur;
    TBaseXiZYV& b = *e.F.BaseXi;
    const TypeEleveGEP g = e.Article(b.FEleveGEP, 9);
    EXPECT_EQ(g.NumeroNational, "NAT");
    // The record holds a valid town Ident at 152, so a 0 here shows that the field is skipped, not
    // that the town is unknown.
    EXPECT_EQ(g.InfoNaissance.NumeroVilleNaissance, 0u);
    EXPECT_EQ(b.FPays->NumeroEnIdent(g.InfoNaissance.NumeroPaysNat), r.Pays);
    EXPECT_EQ(g.InfoNaissance.NumeroPaysNaissance, g.InfoNaissance.NumeroPaysNat);
    EXPECT_TRUE(g.InfoNaissance.Sexe);
    const TypeInfoAnnee& encours = g.InfosAnnees[TypeGenreAnnee::IA_EnCours];
    EXPECT_EQ(b.FMEFGEP->NumeroEnIdent(encours.NumeroMEF), r.MEF);
    EXPECT_TRUE(encours.Redoublant);
    EXPECT_EQ(encours.NumeroRegimeEleve, 0u);
    EXPECT_EQ(encours.NumeroRegimeSortie, e.RegimeSortieVide);
    // The expected previous year is taken from the table's own initial values, so this check
    // follows them if they change.
    TypeInfosAnnees initiales;
    b.FEleveGEP->InitialiserInfosAnnees(initiales);
    EXPECT_TRUE(
        MemesEnregistrements(g.InfosAnnees[TypeGenreAnnee::IA_Precedente], initiales[TypeGenreAnnee::IA_Precedente]));
    EXPECT_EQ(b.FDivisionGEP->NumeroEnIdent(g.NumeroDivision), r.Division);
    EXPECT_EQ(g.Telephone, "0203");
    EXPECT_EQ(g.EMail, "a@b.fr");
    // Without the field in the 424-byte layout the date stays 0. The expectations that follow are
    // for fields that neither of these layouts fills.
    EXPECT_EQ(g.DateSortieEtablissement, avec1400 ? 45200 : 0);
    EXPECT_EQ(g.NumeroProvenance, 0u);
    EXPECT_FALSE(g.AdhesionTransport);
    EXPECT_EQ(g.IdPrv, 0xFFFFFFFFu);
  }
}

// A record cut at any byte stops the read with the file error; the articles before it stay.
TEST(StockageEleveGEP, UnRecordCoupeArreteLaLecture) {
  // One version is taken for each of the six layouts. The current one comes from
  // VersionEcritureZYV, so it follows the version being written.
  for (const TypeVersion& version : {VersionZYV(13, 0, 1, 0), VersionZYV(13, 1, 0, 0), VersionZYV(14, 0, 1, 0),
                                     VersionZYV(14, 0, 2, 0), VersionZYV(15, 0, 0, 0), VersionEcritureZYV()}) {
    TElevesEssai e(version);
    VerifierRecordsCoupes(e, "ELEVEGEP", *e.F.BaseXi->FEleveGEP);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
