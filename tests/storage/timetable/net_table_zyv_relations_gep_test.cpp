// The relations of the national data: current records built by hand read and written back byte for byte,
// the layout each version reads (three for the pupils' subjects), and the older layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/net_table_zyv_relations_gep.h"
#include "storage/timetable/support/tables_stockees_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Reads hand-built records of the five GEP relations and checks them in three ways: the class
// chosen for a version, the round trip of current records, and the fields obtained from older
// layouts. Each test passes this list to the storage it builds; being a local static, it is built
// on the first call and then shared by reference. A test first creates the pupils, subjects,
// groups and other articles through `Ident`, because the records name them by Ident, and later
// uses `Numero` to compare with the table numbers held by the articles read.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurRelationDivisionMEFGEP::Instancier, &TInstanciateurRelationGroupeDivisionGEP::Instancier,
      &TInstanciateurRelationGroupeEleveGEP::Instancier, &TInstanciateurRelationMatiereEleveGEP::Instancier,
      &TInstanciateurRelationMatiereMEFGEP::Instancier};
  return instanciations;
}

TEST(StockageRelationsGEPZYV, ChaqueVersionLitSaDisposition) {
  VerifierClassesLues(
      Instanciations(),
      {
          {"RELATIONMATIEREELEVEGEP", VersionZYV(14, 0, 1, 9), "TNetRelationMatiereEleveGEPZYVAvant1402"},
          {"RELATIONMATIEREELEVEGEP", VersionZYV(14, 0, 2, 0), "TNetRelationMatiereEleveGEPZYVAvant1500"},
          {"RELATIONMATIEREELEVEGEP", VersionZYV(14, 0, 99, 0), "TNetRelationMatiereEleveGEP"},
          {"RELATIONDIVISIONMEFGEP", VersionZYV(14, 0, 98, 0), "TNetRelationDivisionMEFGEPZYVAvant1500"},
          {"RELATIONGROUPEDIVISIONGEP", VersionZYV(14, 0, 98, 9), "TNetRelationGroupeDivisionGEPZYVAvant1500"},
          {"RELATIONGROUPEELEVEGEP", VersionZYV(14, 0, 99, 0), "TNetRelationGroupeEleveGEP"},
          {"RELATIONMATIEREMEFGEP", VersionZYV(14, 0, 98, 0), "TNetRelationMatiereMEFGEPZYVAvant1500"},
      });
}

TEST(StockageRelationsGEPZYV, LesRecordsCourantsSontRecritsOctetPourOctetEtCoupesNImporteOu) {
  TTablesZYVEssai e(Instanciations());
  // These articles must exist before the records are read, as every record below refers to two of
  // them.
  const uint32_t division = e.Ident("TXiDivisionGEP");
  const uint32_t groupe = e.Ident("TXiGroupeGEP");
  const uint32_t mef = e.Ident("TXiMEFGEP");
  const uint32_t eleve = e.Ident("TXiEleveGEP");
  const uint32_t matiere = e.Ident("TXiMatiereGEP");
  e.AllerRetour("RELATIONDIVISIONMEFGEP", TRecord(12).A(0, Entier(1)).A(4, Entier(division)).A(8, Entier(mef)).Octets);
  // The single byte at 4 is followed directly by the group's Ident at 5 and the division's at 9:
  // current records have no padding, so 4 + 1 + 4 + 4 = 13 bytes.
  e.AllerRetour("RELATIONGROUPEDIVISIONGEP",
                TRecord(13).A(0, Entier(2)).A(4, Octet(1)).A(5, Entier(groupe)).A(9, Entier(division)).Octets);
  e.AllerRetour("RELATIONGROUPEELEVEGEP", TRecord(12).A(0, Entier(3)).A(4, Entier(eleve)).A(8, Entier(groupe)).Octets);
  // The rank is at 4 and the election mode is the last byte, at 16, which gives an odd size of 17.
  e.AllerRetour(
      "RELATIONMATIEREELEVEGEP",
      TRecord(17).A(0, Entier(4)).A(4, Entier(2)).A(8, Entier(eleve)).A(12, Entier(matiere)).A(16, Octet(4)).Octets);
  // The four durations from 12 to 24 are all different (90, 60, 120, 30), so that two fields
  // swapped in a read cannot pass for each other. The election mode closes the record at 28.
  e.AllerRetour("RELATIONMATIEREMEFGEP", TRecord(29)
                                             .A(0, Entier(5))
                                             .A(4, Entier(matiere))
                                             .A(8, Entier(mef))
                                             .A(12, Entier(90))
                                             .A(16, Entier(60))
                                             .A(20, Entier(120))
                                             .A(24, Entier(30))
                                             .A(28, Octet(2))
                                             .Octets);
  // These checks come after the round trips, when a record of each table has already been read.
  // Every call has to pair a table with its own storage class.
  VerifierStockage(*e.F.BaseXi->FRelationDivisionMEFGEP, *e.F.NetXi("RELATIONDIVISIONMEFGEP"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationGroupeDivisionGEP, *e.F.NetXi("RELATIONGROUPEDIVISIONGEP"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationGroupeEleveGEP, *e.F.NetXi("RELATIONGROUPEELEVEGEP"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationMatiereEleveGEP, *e.F.NetXi("RELATIONMATIEREELEVEGEP"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationMatiereMEFGEP, *e.F.NetXi("RELATIONMATIEREMEFGEP"), FormatterZYV());
}

TEST(StockageRelationsGEPZYV, LesDispositionsAnciennes) {
  // The election mode did not exist in the first of these layouts and was added in the second.
  for (const TypeVersion& version : {VersionZYV(14, 0, 1, 9), VersionZYV(14, 0, 2, 0)}) {
    SCOPED_TRACE(version.NoRelease);
    TTablesZYVEssai e(Instanciations(), version);
    const uint32_t eleve = e.Ident("TXiEleveGEP");
    const uint32_t matiere = e.Ident("TXiMatiereGEP");
    const bool avant1402 = version.NoRelease == 1;
    // The 20-byte record is the 16-byte one plus a byte for the election mode and three of
    // padding.
    TRecord r(avant1402 ? 16 : 20);
    r.A(0, Entier(1)).A(4, Entier(3)).A(8, Entier(eleve)).A(12, Entier(matiere));
    // The padding is filled with FF so that a reader taking more than one byte would not find 5,
    // the value of `Extra`.
    if (!avant1402) r.A(16, H("05 FF FF FF"));
    ASSERT_EQ(e.Lire("RELATIONMATIEREELEVEGEP", 1, {r.Octets}), "");
    const auto m = e.Article(e.F.BaseXi->FRelationMatiereEleveGEP, 1);
    EXPECT_EQ(m.Rang, 3u);
    // The record holds the pupil's Ident and the article its table number, hence the conversion
    // before comparing.
    EXPECT_EQ(m.NumeroEleveGEP, e.Numero("TXiEleveGEP", eleve));
    // The shorter record has no election mode to read, so the article must end up with
    // `SansModalite`.
    EXPECT_EQ(m.ModaliteDElection, avant1402 ? TypeModaliteDElection::SansModalite : TypeModaliteDElection::Extra);
  }
  // A 14.0.98.9 group-division link: the group's Ident at offset 8.
  TTablesZYVEssai e(Instanciations(), VersionZYV(14, 0, 98, 9));
  const uint32_t division = e.Ident("TXiDivisionGEP");
  const uint32_t groupe = e.Ident("TXiGroupeGEP");
  // The byte at 4 is padded to four here, which puts the two Idents at 8 and 12 instead of the
  // current 5 and 9. With FF in bytes 5 to 7, reading at the current offsets would give a wrong
  // Ident and not the group.
  ASSERT_EQ(
      e.Lire("RELATIONGROUPEDIVISIONGEP", 1,
             {TRecord(16).A(0, Entier(1)).A(4, H("01 FF FF FF")).A(8, Entier(groupe)).A(12, Entier(division)).Octets}),
      "");
  const auto g = e.Article(e.F.BaseXi->FRelationGroupeDivisionGEP, 1);
  EXPECT_EQ(g.NumeroGroupe, e.Numero("TXiGroupeGEP", groupe));
  EXPECT_EQ(g.NumeroDivision, e.Numero("TXiDivisionGEP", division));
  const uint32_t mef = e.Ident("TXiMEFGEP");
  // Three of the durations, at 12, 16 and 20, are left unset; the test is about the last one, at
  // 24, and the election mode in the first byte at 28. The padding after that byte makes the
  // record 32 bytes long against 29 today.
  ASSERT_EQ(e.Lire("RELATIONMATIEREMEFGEP", 2,
                   {TRecord(32)
                        .A(0, Entier(2))
                        .A(4, Entier(e.Ident("TXiMatiereGEP")))
                        .A(8, Entier(mef))
                        .A(24, Entier(7))
                        .A(28, H("03 FF FF FF"))
                        .Octets}),
            "");
  const auto m = e.Article(e.F.BaseXi->FRelationMatiereMEFGEP, 2);
  // The 7 must come from offset 24, the fourth duration, and the 3 from the single byte at 28,
  // whatever the padding beside it.
  EXPECT_EQ(m.DureeDedoublee, 7u);
  EXPECT_EQ(m.ModaliteDElection, TypeModaliteDElection::Facultative);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
