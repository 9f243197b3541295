// The pupils' storage: the layout each version reads, the current block read and written back byte for
// byte (a division name that names no national division written back empty), and the older layouts
// built by hand from their offsets: the address made of their address data, the default establishment,
// the old empty pupil regime, the single year of the oldest ones, records cut at any byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/octets.h"
#include "kernel/convertisseurs.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/timetable/net_table_zyv_etablissements_anciens.h"
#include "storage/timetable/support/eleves_stockes_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// A zero flag must still take one byte, which a string built from a C literal would lose. The
// count-and-character constructor keeps it.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }
// The tests replace 4 bytes at a time with this result, so its length must stay 4 or the fields
// behind it would move.
std::string Id(uint32_t AValeur) { return Entier(static_cast<int32_t>(AValeur)); }

// The Idents a pupil refers to, and a national division "3A" (and a part "3A1").
struct TReferences {
  // The initialisers run in the order of the member declarations. For the base establishment this
  // leaves exactly one article in the base, which the default establishment test depends on and
  // asserts.
  explicit TReferences(TElevesEssai& E)
      : Ville(E.Ident("TXiVille")),
        Pays(E.IdentPays("France")),
        Pays2(E.IdentPays("Italie")),
        MEF(E.Ident("TXiMEF")),
        Regime(E.Ident("TXiRegimeEleve")),
        Sortie(E.Ident("TXiRegimeSortie")),
        Statut(E.Ident("TXiStatutEleve")),
        EleveGEP(E.Ident("TXiEleveGEP")),
        Provenance(E.Ident("TXiProvenance")),
        Motif(E.Ident("TXiMotifDeSortie")),
        Etablissement(E.Ident("TXiEtablissementBase")),
        Coordonnees(E.Ident("TXiCoordonnees")) {
    // Two divisions are needed because a pupil refers to a national division by name and a part
    // does not count: "3A" is kept on reading, while "3A1" exists but is emptied like an unknown
    // name.
    for (const auto& [nom, partie] : {std::pair<const char*, bool>{"3A", false}, {"3A1", true}}) {
      // The article starts as a copy of one made by the factory, so only the name and the part
      // flag are set here and the other fields keep what the factory gave.
      TypeDivisionGEP d = E.Fabrique.Nouveau("TXiDivisionGEP").Copie<TypeDivisionGEP>();
      d.Nom = nom;
      d.Partie = partie;
      // CreerCS gives 0 when nothing was created. EXPECT is used because a fatal gtest assertion
      // cannot be used in a constructor.
      EXPECT_NE(E.F.BaseXi->FDivisionGEP->CreerCS(d), 0u);
    }
  }
  // As file Idents, these go into records as they are, but they are compared with an article's
  // fields only after NumeroEnIdent.
  uint32_t Ville, Pays, Pays2, MEF, Regime, Sortie, Statut, EleveGEP, Provenance, Motif, Etablissement, Coordonnees;
};

// A current pupil (493 bytes) of that national division's name.
std::string EleveCourant(const TReferences& R, uint32_t AIdent, const std::u16string& ADivision) {
  // The year blocks are 67 bytes each, at 267 and 334, and the division name follows at 401. The
  // last Ident at 489 ends the record at 493. The previous year has no MEF, pupil regime or
  // status, which the current layout accepts as 0. ADivision changes the division name only: the
  // class name of the current year stays "3A".
  return TRecord(493)
      .A(0, Id(AIdent))
      .A(4, Large(u"Bernard"))
      .A(56, Large(u"Hélène"))
      .A(108, Large(u"Marie"))
      .A(212, Large(u"0123456789Z"))
      .A(246, Double(38500.25))
      .A(254, Id(R.Ville))
      .A(258, Id(R.Pays))
      .A(262, Id(R.Pays2))
      .A(266, Octet(1))
      .A(267, Annee67(R.MEF, R.Regime, R.Sortie, R.Statut, u"3A"))
      .A(334, Annee67(0, 0, R.Sortie, 0, u"4A"))
      .A(401, Large(ADivision))
      .A(435, Id(R.EleveGEP))
      .A(439, Id(R.Provenance))
      .A(443, Id(R.Motif))
      .A(447, Large(u"N42"))
      .A(471, Double(45500))
      .A(479, Octet(1))
      .A(480, Octet(1))
      .A(481, Id(1234))
      .A(485, Id(R.Etablissement))
      .A(489, Id(R.Coordonnees))
      .Octets;
}

// Only the choice of the layout class and its record length are checked here; no record is read.
TEST(StockageEleve, ChaqueVersionLitSaDisposition) {
  // The versions sit on both sides of each change of layout. The step to the 938-byte layout comes
  // at 14.0.99, not at 15, whereas the national pupils still use their 560-byte layout at 14.0.99.
  // The current record is shorter than the one before it, since it holds the Ident of an address
  // where the older one held the address itself.
  const struct {
    TypeVersion version;
    const char* classe;
    int32_t taille;
  } cas[] = {
      {VersionZYV(13, 0, 4, 9), "TNetEleveZYVAvant1305", 440},
      {VersionZYV(13, 0, 5, 0), "TNetEleveZYVAvant1400", 448},
      {VersionZYV(13, 9, 9, 9), "TNetEleveZYVAvant1400", 448},
      {VersionZYV(14, 0, 1, 5), "TNetEleveZYVAvant1402", 576},
      {VersionZYV(14, 0, 2, 0), "TNetEleveZYVAvant1500", 584},
      {VersionZYV(14, 0, 98, 0), "TNetEleveZYVAvant1500", 584},
      {VersionZYV(14, 0, 99, 0), "TNetEleveZYVAvant1600", 938},
      {VersionZYV(15, 0, 99, 3), "TNetEleveZYVAvant1600", 938},
      {VersionZYV(16, 0, 0, 0), "TNetEleve", 493},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.classe);
    TStockageZYV f({&TInstanciateurEleve::Instancier}, c.version, PNV_TAMBRIX);  // the product is not tested
    TNetXi* netXi = f.NetXi("ELEVE");
    // The pointer is used on the next lines, so the test must stop here if the storage has no such
    // table.
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.classe);
    EXPECT_EQ(netXi->TailleNetArticle(), c.taille);
    EXPECT_EQ(netXi->XiObj(), f.BaseXi->FEleve);
  }
}

// Every field of the current block read and written back byte for byte; a division name that names no
// national division (or only a part) reads and is written back empty.
TEST(StockageEleve, LeRecordCourantEstRecritOctetPourOctet) {
  // Without a version the fixture works in the current format, the one in which the record is
  // written back below.
  TElevesEssai e;
  const TReferences r(e);
  const std::string octets = Donnee(3, {EleveCourant(r, 3, u"3A")});
  // The data is read from a string kept for the final comparison. An empty error text means
  // success.
  ASSERT_EQ(test::Lire(e.F.NetXi("ELEVE"), octets), "");
  TBaseXiZYV& b = *e.F.BaseXi;
  const TypeEleve p = e.Article(b.FEleve, 3);
  EXPECT_EQ(p.Nom, "Bernard");
  EXPECT_EQ(p.Prenom, "Hélène");
  EXPECT_EQ(p.NumeroNational, "0123456789Z");
  EXPECT_EQ(p.InfoNaissance.Date, 38500.25);
  EXPECT_EQ(b.FVille->NumeroEnIdent(p.InfoNaissance.NumeroVilleNaissance), r.Ville);
  EXPECT_EQ(b.FPays->NumeroEnIdent(p.InfoNaissance.NumeroPaysNaissance), r.Pays2);
  const TypeInfoAnnee& encours = p.InfosAnnees[TypeGenreAnnee::IA_EnCours];
  // A pupil's MEF is looked up in FMEF, while a national pupil's is looked up in FMEFGEP, so the
  // two tables must not be mixed up.
  EXPECT_EQ(b.FMEF->NumeroEnIdent(encours.NumeroMEF), r.MEF);
  EXPECT_EQ(b.FRegimeEleve->NumeroEnIdent(encours.NumeroRegimeEleve), r.Regime);
  EXPECT_EQ(b.FStatutEleve->NumeroEnIdent(encours.NumeroStatutEleve), r.Statut);
  // The date comes from the Annee67 helper, not from the record built in this file.
  EXPECT_EQ(encours.DateFinScolarite, 44300);
  EXPECT_EQ(p.InfosAnnees[TypeGenreAnnee::IA_Precedente].NomClasse, "4A");
  // The division is held as a name, not as a link to an article, which is why an unknown one is
  // emptied rather than reported.
  EXPECT_EQ(p.NomDivisionGEP, "3A");
  EXPECT_EQ(b.FEleveGEP->NumeroEnIdent(p.NumeroEleveGEP), r.EleveGEP);
  EXPECT_EQ(p.NumeroDansEtablissement, "N42");
  EXPECT_TRUE(p.EstDelegue);
  EXPECT_EQ(p.IdPrv, 1234u);
  EXPECT_EQ(b.FEtablissementBase->NumeroEnIdent(p.NumeroDefautEtablissement), r.Etablissement);
  EXPECT_EQ(b.FCoordonnees->NumeroEnIdent(p.NumeroCoordonnees), r.Coordonnees);
  // This also covers what has no expectation above, such as the provenance, the leaving reason,
  // the leaving date and the birth nationality.
  EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi("ELEVE"), FormatterZYV())), Hex(octets));

  // One name matches nothing and the other matches a part. Both must read without an error.
  for (const std::u16string& inconnue : {std::u16string(u"ZZ"), std::u16string(u"3A1")}) {
    // A new base is used for each name, so the pupil loaded before does not count in the bytes
    // written.
    TElevesEssai f;
    const TReferences s(f);
    ASSERT_EQ(f.Lire("ELEVE", 3, {EleveCourant(s, 3, inconnue)}), "");
    EXPECT_EQ(f.Article(f.F.BaseXi->FEleve, 3).NomDivisionGEP, "");
    // The expected data is the same record with an empty division name, so a change to another
    // field would also fail.
    EXPECT_EQ(Hex(EcrireDonnee(*f.F.NetXi("ELEVE"), FormatterZYV())), Hex(Donnee(3, {EleveCourant(s, 3, u"")})));
  }

  VerifierStockage(*b.FEleve, *e.F.NetXi("ELEVE"), FormatterZYV());
}

// A 1400 pupil's address data: the lines at 275 on, the postal code 407, town 416, country 420, e-mail
// 192, telephone 253, SMS flag 274.
TEST(StockageEleve, LesDonneesDAdresseDesAnciensElevesFontUneAdresse) {
  struct Cas {
    // The first four fields describe what goes into the record, and the last two what must come
    // out of it.
    const char* nom;
    std::string email;
    bool sms;
    bool lignes;
    // True when the record's data is enough for an address to be created.
    bool adresse;
    bool emailAutorise;
  };
  // An SMS flag alone is enough to create an address. An e-mail of three spaces is enough too,
  // since the text is not empty, but it does not authorise e-mails. In the last case the spaces
  // around the address are kept as stored.
  const Cas cas[] = {
      {"nothing", "", false, false, false, false},
      {"only the SMS flag", "", true, false, true, false},
      {"a blank e-mail", "   ", false, false, true, false},
      {"everything", " a@b.fr ", true, true, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TElevesEssai e(VersionZYV(13, 5, 0, 0));
    const TReferences r(e);
    TRecord record(448);
    // The pupil regime at 160 needs a real Ident, because the older layouts report a 0 there and
    // the read below must give no error.
    record.A(0, Id(4)).A(4, Ansi("Petit")).A(164, Id(r.Sortie)).A(160, Id(r.Regime)).A(192, Ansi(c.email));
    record.A(274, Octet(c.sms ? 1 : 0));
    // The street literal is cut after \xE9 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the next letter is an e. The four address lines are 33 bytes each
    // from 275 to 407, so 341 = 275 + 2 × 33 is the third line, found in Adresse3 below.
    if (c.lignes)
      record.A(253, Ansi("0611"))
          .A(275, Ansi("3 all\xE9"
                       "e Verte"))
          .A(341, Ansi("Escalier C"))
          .A(407, Ansi("69003"))
          .A(416, Id(r.Ville))
          .A(420, Id(r.Pays));
    ASSERT_EQ(e.Lire("ELEVE", 4, {record.Octets}), "");
    TBaseXiZYV& b = *e.F.BaseXi;
    const TypeEleve p = e.Article(b.FEleve, 4);
    // Appels must hold one entry when an address is made and none otherwise, so this catches an
    // address made twice as well as one made for nothing.
    EXPECT_EQ(e.Personnes.Appels.size(), c.adresse ? 1u : 0u);
    // Without an address there is nothing to fetch, so the rest of the loop is left out for this
    // case.
    if (!c.adresse) {
      EXPECT_EQ(p.NumeroCoordonnees, 0u);
      continue;
    }
    ASSERT_NE(p.NumeroCoordonnees, 0u);
    const TypeCoordonnees a = b.FCoordonnees->Get(p.NumeroCoordonnees);
    EXPECT_EQ(a.SMSAutorise, c.sms);
    EXPECT_EQ(a.EMailAutorise, c.emailAutorise);
    // The stored text is compared with its spaces, so it must not be trimmed on the way.
    EXPECT_EQ(a.EMail, c.email);
    if (c.lignes) {
      EXPECT_EQ(a.Adresse1, "3 allée Verte");
      EXPECT_EQ(a.Adresse3, "Escalier C");
      EXPECT_EQ(a.CodePostal, "69003");
      EXPECT_EQ(b.FVille->NumeroEnIdent(a.NumeroVille), r.Ville);
      EXPECT_EQ(b.FPays->NumeroEnIdent(a.NumeroPays), r.Pays);
      // The single telephone of the old record becomes the mobile number of the address.
      EXPECT_EQ(a.TelephonePortable.Numero, "0611");
    }
  }
}

// The oldest layout: IdPrv none, no leaving date, one year, the nationality as birth country, no birth
// town; the old empty pupil regime reads as none.
TEST(StockageEleve, LaDispositionDe440Octets) {
  TElevesEssai e(VersionZYV(13, 0, 4, 9));
  const TReferences r(e);
  const uint32_t vide = RegimeEleveAncienVide(e);
  // The Ident 55 at 136 is not one the test obtained from the base. The read is still expected to
  // succeed with a birth town of 0, which shows that the field is not looked up. The single year
  // has no class name of its own: the text at 168 is the division name.
  const std::string record = TRecord(440)
                                 .A(0, Id(6))
                                 .A(4, Ansi("Roux"))
                                 .A(30, Ansi("Paul"))
                                 .A(108, Ansi("NAT6"))
                                 .A(128, Double(37500))
                                 .A(136, Id(55))
                                 .A(140, Id(r.Pays))
                                 .A(144, Octet(1))
                                 .A(152, Id(r.MEF))
                                 .A(156, Octet(1))
                                 .A(160, Id(vide))
                                 .A(164, Id(r.Sortie))
                                 .A(168, Ansi("3A"))
                                 .A(188, Id(r.EleveGEP))
                                 .A(424, Ansi("N6"))
                                 .Octets;
  ASSERT_EQ(e.Lire("ELEVE", 6, {record}), "");
  TBaseXiZYV& b = *e.F.BaseXi;
  const TypeEleve p = e.Article(b.FEleve, 6);
  EXPECT_EQ(p.Nom, "Roux");
  EXPECT_EQ(p.NumeroNational, "NAT6");
  EXPECT_EQ(p.NumeroDansEtablissement, "N6");
  // This layout has no such identifier, and the value for none is all bits set, not 0.
  EXPECT_EQ(p.IdPrv, 0xFFFFFFFFu);
  EXPECT_EQ(p.DateSortieEtablissement, 0);
  EXPECT_EQ(p.InfoNaissance.NumeroVilleNaissance, 0u);
  EXPECT_EQ(b.FPays->NumeroEnIdent(p.InfoNaissance.NumeroPaysNat), r.Pays);
  EXPECT_EQ(p.InfoNaissance.NumeroPaysNaissance, p.InfoNaissance.NumeroPaysNat);
  const TypeInfoAnnee& encours = p.InfosAnnees[TypeGenreAnnee::IA_EnCours];
  EXPECT_EQ(b.FMEF->NumeroEnIdent(encours.NumeroMEF), r.MEF);
  EXPECT_TRUE(encours.Redoublant);
  EXPECT_EQ(encours.NumeroRegimeEleve, 0u);
  // Unlike the older layouts of the national pupils, this one does read the exit regime, so the
  // stored article is expected and not the empty one.
  EXPECT_EQ(b.FRegimeSortie->NumeroEnIdent(encours.NumeroRegimeSortie), r.Sortie);
  // The "3A" of the record goes to the division name checked below, and must not be copied into
  // the class name.
  EXPECT_EQ(encours.NomClasse, "");
  TypeInfosAnnees initiales;
  // The initial years are asked of the national pupils' table, as both kinds of pupil use the same
  // TypeInfosAnnees. The previous year has nothing in the record, so it must equal them.
  b.FEleveGEP->InitialiserInfosAnnees(initiales);
  EXPECT_TRUE(
      MemesEnregistrements(p.InfosAnnees[TypeGenreAnnee::IA_Precedente], initiales[TypeGenreAnnee::IA_Precedente]));
  EXPECT_EQ(p.NomDivisionGEP, "3A");
  EXPECT_FALSE(p.EstDelegue);
  EXPECT_EQ(p.NumeroCoordonnees, 0u);

  // The same regime Ident in a current file reads as that article.
  TElevesEssai c;
  // This is another base, so its references and its old empty regime are obtained again from it.
  const TReferences s(c);
  const uint32_t videCourant = RegimeEleveAncienVide(c);
  std::string courant = EleveCourant(s, 3, u"3A");
  // The pupil regime is 5 bytes into a year, after the MEF (4) and the repeat flag (1), so it is
  // at 272. Four bytes replace four and the record keeps its length.
  courant.replace(267 + 5, 4, Id(videCourant));
  ASSERT_EQ(c.Lire("ELEVE", 3, {courant}), "");
  EXPECT_EQ(c.F.BaseXi->FRegimeEleve->NumeroEnIdent(
                c.Article(c.F.BaseXi->FEleve, 3).InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeEleve),
            videCourant);
}

// A pupil of the 14.0.2 layouts (576 and 584 bytes); AIdentEtablissement at 576 in the later one.
std::string Eleve576(const TReferences& R, uint32_t AIdent, size_t ATaille, uint32_t AIdentEtablissement) {
  // ATaille must be 576 or 584. The first name contains the Ident, so pupils read together differ:
  // "P9" and "P10".
  TRecord r(ATaille);
  r.A(0, Id(AIdent))
      .A(4, Ansi("Blanc"))
      .A(30, Ansi("P" + std::to_string(AIdent)))
      .A(128, Double(38000))
      .A(136, Id(R.Ville))
      .A(140, Id(R.Pays))
      .A(144, Id(R.Pays2))
      .A(152, Annee64(R.MEF, R.Regime, R.Sortie, R.Statut, "3A"))
      .A(216, Annee64(0, R.Regime, R.Sortie, 0, "2A"))
      .A(280, Ansi("3A"))
      .A(300, Id(R.EleveGEP))
      .A(304, Ansi("b@c.fr"))
      .A(536, Id(R.Provenance))
      .A(540, Id(R.Motif))
      .A(544, Ansi("N7"))
      .A(560, Double(45600))
      .A(568, Octet(1))
      .A(569, Octet(1));
  // These two fields are written for the longer layout only. With 576 the AIdentEtablissement
  // argument is not used, and the callers pass 0.
  if (ATaille == 584) r.A(572, Id(88)).A(576, Id(AIdentEtablissement));
  return r.Octets;
}

// The default establishment: the main one when the base has at most one (14.0.2 layout); the old
// establishment's Ident translated into a base establishment's (later layouts).
TEST(StockageEleve, LEtablissementParDefautDesAnciensEleves) {
  {
    // 14.0.1 selects the 576-byte layout, which stores no establishment, so the default has to be
    // worked out from the base.
    TElevesEssai e(VersionZYV(14, 0, 1, 0));
    const TReferences r(e);  // one base establishment
    // The rule depends on how many establishments the base has, so the starting count is made
    // certain before the read.
    ASSERT_EQ(e.F.BaseXi->FEtablissementBase->NombreArticles(), 1u);
    ASSERT_EQ(e.Lire("ELEVE", 7, {Eleve576(r, 7, 576, 0)}), "");
    const TypeEleve p = e.Article(e.F.BaseXi->FEleve, 7);
    EXPECT_EQ(p.NumeroDefautEtablissement, e.F.BaseXi->FEtablissementBase->NumeroPrincipal());
    // Without this line the check above would also pass if both numbers were 0.
    EXPECT_NE(p.NumeroDefautEtablissement, 0u);
    EXPECT_EQ(p.IdPrv, 0xFFFFFFFFu);
    EXPECT_EQ(e.F.BaseXi->FProvenance->NumeroEnIdent(p.NumeroProvenance), r.Provenance);
    EXPECT_EQ(p.InfosAnnees[TypeGenreAnnee::IA_Precedente].NomClasse, "2A");
    EXPECT_EQ(p.DateSortieEtablissement, 45600);
    EXPECT_TRUE(p.AdhesionTransport);
    // Adding a second establishment to the same base removes the obvious choice. Pupil 8, read
    // after it, gets no default, while pupil 7 was read before.
    e.Ident("TXiEtablissementBase");
    ASSERT_EQ(e.Lire("ELEVE", 8, {Eleve576(r, 8, 576, 0)}), "");
    EXPECT_EQ(e.Article(e.F.BaseXi->FEleve, 8).NumeroDefautEtablissement, 0u);
  }
  {
    TElevesEssai e(VersionZYV(14, 0, 50, 0));
    const TReferences r(e);
    // The target is not the first establishment of the base, so a pupil given the first one by
    // default would not pass for a translated one.
    const uint32_t autre = e.Ident("TXiEtablissementBase");
    TDictionnaireConvertisseurs* convertisseurs = e.F.NetBase->Convertisseurs();
    ASSERT_NE(convertisseurs, nullptr);
    // The translator is registered under its name first, then the pair is added to it. The old
    // Ident 300 becomes autre, and 301 is deliberately given no translation.
    convertisseurs->AjouterTranslateurCardinal(NomTranslateurEtablissementZYV);
    convertisseurs->AjouterTranslation(NomTranslateurEtablissementZYV, 300, autre);
    // Pupil 9 has an establishment with a translation and pupil 10 one without. The missing
    // translation is not an error: it leaves the default at 0.
    ASSERT_EQ(e.Lire("ELEVE", 9, {Eleve576(r, 9, 584, 300), Eleve576(r, 10, 584, 301)}), "");
    const TypeEleve p = e.Article(e.F.BaseXi->FEleve, 9);
    EXPECT_EQ(e.F.BaseXi->FEtablissementBase->NumeroEnIdent(p.NumeroDefautEtablissement), autre);
    EXPECT_EQ(p.IdPrv, 88u);
    EXPECT_EQ(e.Article(e.F.BaseXi->FEleve, 10).NumeroDefautEtablissement, 0u);
    // The record has an e-mail at 304, so an address was made for the pupil and is found through
    // its number.
    EXPECT_EQ(e.F.BaseXi->FCoordonnees->Get(p.NumeroCoordonnees).EMail, "b@c.fr");
  }
}

// The 15 format: wide texts, the address data at 439 on, the establishment translated.
TEST(StockageEleve, LaDispositionDe938Octets) {
  TElevesEssai e(VersionZYV(15, 0, 0, 0));
  const TReferences r(e);
  const uint32_t vide = RegimeEleveAncienVide(e);
  // The first 401 bytes, identity and both years, are placed alike in this layout and the current
  // one, so they are taken from the current record. The rest is filled with zeros up to 938.
  std::string record = EleveCourant(r, 11, u"3A").substr(0, 401);
  record.resize(938, '\0');
  // 267 + 5 = 272 is the pupil regime of the current year. It takes the old empty regime, while
  // the previous year gets a real one, so that both results are seen.
  record.replace(267 + 5, 4, Id(vide));
  record.replace(334 + 5, 4, Id(r.Regime));  // mandatory in the older layouts
  // The 938 bytes prepared above are laid down first and the later fields written over them. In
  // another order they would cover those fields with zeros. The establishment Ident at 934 is 0,
  // so no translation is needed and the default stays empty.
  record = TRecord(938)
               .A(0, record)
               .A(401, Large(u"3A"))
               .A(435, Id(r.EleveGEP))
               .A(439, Large(u"c@d.fr"))
               .A(561, Large(u"0699"))
               .A(603, Octet(1))
               .A(604, Large(u"5 quai Bas"))
               .A(868, Large(u"69005"))
               .A(880, Id(r.Ville))
               .A(884, Id(r.Pays))
               .A(888, Id(r.Provenance))
               .A(896, Large(u"N11"))
               .A(928, Octet(1))
               .A(930, Id(99))
               .A(934, Id(0))
               .Octets;
  ASSERT_EQ(e.Lire("ELEVE", 11, {record}), "");
  TBaseXiZYV& b = *e.F.BaseXi;
  const TypeEleve p = e.Article(b.FEleve, 11);
  EXPECT_EQ(p.Prenom, "Hélène");
  // The old empty regime still becomes none in this layout, although its texts are already wide.
  EXPECT_EQ(p.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeEleve, 0u);
  EXPECT_EQ(b.FRegimeEleve->NumeroEnIdent(p.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegimeEleve), r.Regime);
  EXPECT_EQ(p.NomDivisionGEP, "3A");
  EXPECT_EQ(p.NumeroDansEtablissement, "N11");
  EXPECT_TRUE(p.EstDelegue);
  EXPECT_EQ(p.IdPrv, 99u);
  EXPECT_EQ(p.NumeroDefautEtablissement, 0u);
  const TypeCoordonnees a = b.FCoordonnees->Get(p.NumeroCoordonnees);
  EXPECT_EQ(a.EMail, "c@d.fr");
  // The record has no flag for this: the authorisation follows from the e-mail not being blank.
  // The one for SMS is stored, at 603.
  EXPECT_TRUE(a.EMailAutorise);
  EXPECT_TRUE(a.SMSAutorise);
  EXPECT_EQ(a.Adresse1, "5 quai Bas");
  EXPECT_EQ(a.TelephonePortable.Numero, "0699");
  EXPECT_EQ(b.FVille->NumeroEnIdent(a.NumeroVille), r.Ville);
}

// The current layout is read in series (its hook looks into the national divisions only), the older
// ones, whose conversions gather each record's address in the storage object, one by one. Pupils read in
// series load as each alone: their texts, the division names kept or emptied, written back the same.
TEST(StockageEleve, LesElevesCourantsSeLisentEnSerieCommeChacunSeul) {
  // The temporary fixture lives until the end of the full expression, so the pointer from NetXi is
  // still valid when LectureEnSerie is called.
  EXPECT_TRUE(TElevesEssai().F.NetXi("ELEVE")->LectureEnSerie());
  EXPECT_FALSE(TElevesEssai(VersionZYV(15, 0, 0, 0)).F.NetXi("ELEVE")->LectureEnSerie());
  // The kept name comes first and last, with an unknown name, a part and an empty name between, so
  // a result carried over from a neighbouring pupil would show.
  const std::vector<std::u16string> divisions = {u"3A", u"ZZ", u"3A1", u"", u"3A"};
  TElevesEssai e;
  const TReferences r(e);
  std::vector<std::string> records, attendus;
  for (size_t i = 0; i < divisions.size(); ++i) {
    const auto ident = static_cast<uint32_t>(i + 1);
    // Pupils of their own: name, national number, pupil link and identifier differ.
    const auto propre = [&](std::string ARecord) {
      // One letter replaces one letter, "Bernard" becoming "Bernara", "Bernarb" and so on, so the
      // encoded text keeps its length and the offsets do not move.
      const auto lettre = static_cast<char16_t>(u'a' + i);
      ARecord.replace(4, Large(u"Bernard").size(), Large(std::u16string(u"Bernar") + lettre));
      ARecord.replace(212, Large(u"0123456789Z").size(), Large(std::u16string(u"0123456789") + lettre));
      // Only the first pupil has the national pupil and, below, the address; the others have 0, so
      // these articles are not shared.
      ARecord.replace(435, 4, Id(i == 0 ? r.EleveGEP : 0));
      ARecord.replace(481, 4, Id(1234 + ident));
      ARecord.replace(489, 4, Id(i == 0 ? r.Coordonnees : 0));
      return ARecord;
    };
    // The same changes go into the record read and the one expected, so the two differ at most in
    // the division name: for "ZZ" and "3A1" the expected one is empty.
    records.push_back(propre(EleveCourant(r, ident, divisions[i])));
    attendus.push_back(propre(EleveCourant(r, ident, divisions[i] == u"3A" ? u"3A" : u"")));
  }
  ASSERT_EQ(e.Lire("ELEVE", 5, records), "");
  // One comparison covers the five pupils, their order and their links at once.
  EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi("ELEVE"), FormatterZYV())), Hex(Donnee(5, attendus)));
  for (size_t i = 0; i < divisions.size(); ++i) {
    SCOPED_TRACE(i);
    TElevesEssai seul;
    // The records carry Idents obtained from the first base. Building the references in the same
    // way here makes them valid in this base too, and the variable must exist even though only
    // records[i] is read.
    const TReferences s(seul);
    ASSERT_EQ(seul.Lire("ELEVE", 5, {records[i]}), "");
    const TypeEleve attendu = seul.Article(seul.F.BaseXi->FEleve, static_cast<uint32_t>(i + 1));
    const TypeEleve lu = e.Article(e.F.BaseXi->FEleve, static_cast<uint32_t>(i + 1));
    // Only the texts are compared with the pupil read alone, as the links were already checked
    // through the bytes.
    EXPECT_EQ(lu.Nom, attendu.Nom);
    EXPECT_EQ(lu.Prenom, attendu.Prenom);
    EXPECT_EQ(lu.NomDivisionGEP, attendu.NomDivisionGEP);
  }
}

TEST(StockageEleve, UnRecordCoupeArreteLaLecture) {
  // There is one version for each of the six layouts, from 440 bytes to the current 493. The
  // fixture is rebuilt for each, so the articles kept before a cut are not mixed between layouts.
  for (const TypeVersion& version : {VersionZYV(13, 0, 1, 0), VersionZYV(13, 1, 0, 0), VersionZYV(14, 0, 1, 0),
                                     VersionZYV(14, 0, 2, 0), VersionZYV(15, 0, 0, 0), VersionEcritureZYV()}) {
    TElevesEssai e(version);
    VerifierRecordsCoupes(e, "ELEVE", *e.F.BaseXi->FEleve);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
