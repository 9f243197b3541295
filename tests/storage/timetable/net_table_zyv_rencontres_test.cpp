// The meetings and the pupils' guardians: current records built by hand read and written back byte for
// byte (a meeting's room bytes 0), the layout each version reads (four for the guardians), the older
// placement states and the older guardians' layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/net_table_zyv_rencontres.h"
#include "storage/timetable/support/tables_stockees_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Loads hand-built records of meetings, pupils' guardians and two meeting relations through their
// storage tables, then compares the resulting articles field by field and, for the current
// layouts, the bytes written back. Each fixture opens a base at one file version, which decides
// the layout that is read, and makes the referenced articles first. Records carry references as
// Idents while loaded articles carry article numbers, so expected values go through `Numero`. An
// empty string from `Lire` means that nothing was reported; tests of bad references search the
// text it returns instead.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurRencontre::Instancier, &TInstanciateurResponsablesEleve::Instancier,
      &TInstanciateurRelationRencontreResponsable::Instancier,
      &TInstanciateurRelationSessionRencontreProfSalle::Instancier};
  return instanciations;
}

// One base at a given version, with an Ident ready for each kind of article the records refer to.
// The member initialisers run after the base-class constructor, so the tables exist by the time
// `Ident` is called. Records must take their references from these members, since an Ident that
// leads to no article is reported by the load.
struct TRencontresEssai : TTablesZYVEssai {
  explicit TRencontresEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : TTablesZYVEssai(Instanciations(), AVersion) {}
  uint32_t Session = Ident("TXiSessionRencontre");
  uint32_t Eleve = Ident("TXiEleve");
  uint32_t Classe = Ident("TXiClasse");
  uint32_t Professeur = Ident("TXiProfesseur");
  uint32_t Matiere = Ident("TXiMatiere");
  uint32_t Responsable = Ident("TXiResponsable");
  uint32_t Lien = Ident("TXiLienParente");
};

// The pairs of versions sit on either side of a change of layout. Despite their names, the layouts
// change at release 99 of the version before: 15.0.98 still reads the guardians' `Avant1600` class
// and 15.0.99 the current one, just as meetings change between 14.0.98 and 14.0.99. The two
// relations are checked on the older side.
TEST(StockageRencontresZYV, ChaqueVersionLitSaDisposition) {
  VerifierClassesLues(
      Instanciations(),
      {
          {"RESPONSABLESELEVE", VersionZYV(13, 9, 0, 0), "TNetResponsablesEleveZYVAvant1400"},
          {"RESPONSABLESELEVE", VersionZYV(14, 0, 98, 0), "TNetResponsablesEleveZYVAvant1500"},
          {"RESPONSABLESELEVE", VersionZYV(15, 0, 98, 0), "TNetResponsablesEleveZYVAvant1600"},
          {"RESPONSABLESELEVE", VersionZYV(15, 0, 99, 0), "TNetResponsablesEleve"},
          {"RENCONTRE", VersionZYV(14, 0, 98, 0), "TNetRencontreZYVAvant1500"},
          {"RENCONTRE", VersionZYV(14, 0, 99, 0), "TNetRencontre"},
          {"RELATIONRENCONTRERESPONSABLE", VersionZYV(14, 0, 98, 0), "TNetRelationRencontreResponsableZYVAvant1500"},
          {"RELATIONSESSIONRENCONTREPROFSALLE", VersionZYV(14, 0, 98, 0),
           "TNetRelationSessionRencontreProfSalleZYVAvant1500"},
      });
}

TEST(StockageRencontresZYV, LesRecordsCourantsSontRecritsOctetPourOctetEtCoupesNImporteOu) {
  TRencontresEssai e;
  // The 50-byte layout is packed: the state is one byte at 36 and the next integer starts at 37,
  // with no padding. The last five bytes start at 45 and end the record at 50. Offset 20, the
  // room, is left unset here because a non-zero value would not come back from the round trip.
  const TRecord rencontre = TRecord(50)
                                .A(0, Entier(1))
                                .A(4, Entier(e.Session))
                                .A(8, Entier(e.Eleve))
                                .A(12, Entier(e.Classe))
                                .A(16, Entier(e.Professeur))
                                .A(24, Entier(e.Matiere))
                                .A(28, Entier(600))
                                .A(32, Entier(15))
                                .A(36, Octet(2))
                                .A(37, Entier(615))
                                .A(41, Entier(-4))
                                .A(45, H("01 03 01 00 01"));
  e.AllerRetour("RENCONTRE", rencontre.Octets);
  const auto r = e.Article(e.F.BaseXi->FRencontre, 1);
  // State byte 2 is a placed meeting here as well as in the older numbering, and -4 shows that the
  // field at 41 is signed.
  EXPECT_EQ(r.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(r.NonUrgence, -4);
  EXPECT_TRUE(r.MatiereModifieeParUtilisateur);
  // The stored room is not read: bytes 20 to 23 are written 0 whatever was stored.
  TRecord avecSalle = rencontre;
  // The Ident becomes 2 because meeting 1 is already in the table. No room of Ident 77 was made by
  // this test, so the empty error text on the next line also shows that the value is not looked
  // up.
  avecSalle.A(0, Entier(2)).A(20, Entier(77));
  ASSERT_EQ(e.Lire("RENCONTRE", 2, {avecSalle.Octets}), "");
  std::string net;
  EXPECT_EQ(e.Serialiser("RENCONTRE", e.Article(e.F.BaseXi->FRencontre, 2), net), "");
  // The expected value is built with a count because a literal of NUL characters would convert to
  // an empty string.
  EXPECT_EQ(net.substr(20, 4), std::string(4, '\0'));
  // Each guardian takes nine packed bytes: Ident, family link and a one-byte flag. The first is at
  // 8 to 16 and the second at 17 to 25, which puts the pupil at 26. The second is left at 0, which
  // must load as no guardian and not as a missing reference.
  e.AllerRetour("RESPONSABLESELEVE", TRecord(33)
                                         .A(0, Entier(3))
                                         .A(4, Entier(1400))
                                         .A(8, Entier(e.Responsable))
                                         .A(12, Entier(e.Lien))
                                         .A(16, Octet(1))
                                         .A(26, Entier(e.Eleve))
                                         .A(30, H("01 01 00"))
                                         .Octets);
  const auto g = e.Article(e.F.BaseXi->FResponsablesEleve, 3);
  // 1400 is a plain number and is kept as stored, whereas the family link two lines down is an
  // Ident and is turned into an article number.
  EXPECT_EQ(g.NumeroEREGEP, 1400u);
  EXPECT_EQ(g.NumeroResponsable2, 0u);
  EXPECT_EQ(g.NumeroLienParente1, e.Numero("TXiLienParente", e.Lien));
  // Ident of the meeting loaded at the start of this test. The relation refers to it, so that load
  // has to come first and the meeting must still be in the base.
  const uint32_t rencontreIdent = 1;
  e.AllerRetour("RELATIONRENCONTRERESPONSABLE",
                TRecord(12).A(0, Entier(4)).A(4, Entier(rencontreIdent)).A(8, Entier(e.Responsable)).Octets);
  e.AllerRetour("RELATIONSESSIONRENCONTREPROFSALLE", TRecord(16)
                                                         .A(0, Entier(5))
                                                         .A(4, Entier(e.Professeur))
                                                         .A(8, Entier(e.Ident("TXiSalle")))
                                                         .A(12, Entier(e.Session))
                                                         .Octets);
  // These checks work on whole tables, so they come after the loads that fill them; run earlier,
  // they would have no records to go through.
  VerifierStockage(*e.F.BaseXi->FRencontre, *e.F.NetXi("RENCONTRE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FResponsablesEleve, *e.F.NetXi("RESPONSABLESELEVE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationRencontreResponsable, *e.F.NetXi("RELATIONRENCONTRERESPONSABLE"),
                   FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationSessionRencontreProfSalle, *e.F.NetXi("RELATIONSESSIONRENCONTREPROFSALLE"),
                   FormatterZYV());
  // A meeting with its five references at 0 reports each.
  const std::string erreur = e.Lire("RENCONTRE", 9, {TRecord(50).A(0, Entier(9)).Octets});
  size_t nombre = 0;
  // The search restarts one character after each hit, so every occurrence in the single error text
  // is counted once.
  for (size_t p = erreur.find("IDENT = 0"); p != std::string::npos; p = erreur.find("IDENT = 0", p + 1)) ++nombre;
  EXPECT_EQ(nombre, 5u) << erreur;
}

// Meetings before the 15 format: the older placement state (both placed states become Pose, an unknown
// value keeps a new meeting's state), no subject-changed flag.
TEST(StockageRencontresZYV, LesEtatsDesRencontresDAvant15) {
  // 14.0.98 is the version that the layout test pairs with the older meeting layout, just before
  // the change at 14.0.99.
  TRencontresEssai e(VersionZYV(14, 0, 98, 0));
  TypeRencontre neuve;
  // The state of a freshly initialised meeting is the expected result for the unknown value 7. It
  // is taken from the table rather than written as a constant, so the case follows a change of
  // that default.
  e.F.BaseXi->FRencontre->InitialiserArticle(neuve);
  const struct {
    uint8_t etat;
    TypeEtatCours lu;
  } cas[] = {{0, TypeEtatCours::EnEchec}, {1, TypeEtatCours::Impose}, {2, TypeEtatCours::Pose},
             {3, TypeEtatCours::Pose},    {4, TypeEtatCours::APoser}, {7, neuve.Etat}};
  uint32_t ident = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(int(c.etat));
    // All six cases share one base, so each needs its own Ident, 1 to 6.
    ++ident;
    // This layout is aligned: the state byte at 36 is followed by three padding bytes and the next
    // integer is at 40. The padding is filled with FF so that a reader using packed offsets would
    // get a wrong value instead of 490. The room at 20 holds 12345, an Ident this test never made,
    // and the load must still report nothing.
    ASSERT_EQ(e.Lire("RENCONTRE", ident,
                     {TRecord(52)
                          .A(0, Entier(ident))
                          .A(4, Entier(e.Session))
                          .A(8, Entier(e.Eleve))
                          .A(12, Entier(e.Classe))
                          .A(16, Entier(e.Professeur))
                          .A(20, Entier(12345))
                          .A(24, Entier(e.Matiere))
                          .A(28, Entier(480))
                          .A(32, Entier(10))
                          .A(36, Octet(c.etat))
                          .A(37, H("FF FF FF"))
                          .A(40, Entier(490))
                          .A(44, Entier(3))
                          .A(48, H("02 01 01 01"))
                          .Octets}),
              "");
    const auto r = e.Article(e.F.BaseXi->FRencontre, ident);
    EXPECT_EQ(r.Etat, c.lu);
    EXPECT_EQ(r.MeilleurePlace, 490u);
    EXPECT_EQ(r.VoeuEleve, TypeVoeuRencontre::Indispensable);
    EXPECT_TRUE(r.CreationManuelle);
    // The four bytes at 48 are all non-zero, so a reader that took one of them for this flag would
    // return true.
    EXPECT_FALSE(r.MatiereModifieeParUtilisateur);
  }
}

TEST(StockageRencontresZYV, LesResponsablesDesElevesAnciens) {
  // 1400: three child counts not read, no family links.
  {
    // Each layout gets its own base, so Ident 1 can be used again. Here the first guardian is at
    // 20, while the next layout has it at 8; read with those offsets, this record would give 3 as
    // a guardian's Ident.
    TRencontresEssai e(VersionZYV(13, 9, 0, 0));
    ASSERT_EQ(e.Lire("RESPONSABLESELEVE", 1,
                     {TRecord(44)
                          .A(0, Entier(1))
                          .A(4, Entier(7))
                          .A(8, Entier(3))
                          .A(12, Entier(2))
                          .A(16, Entier(1))
                          .A(20, Entier(e.Responsable))
                          .A(24, Octet(1))
                          .A(36, Entier(e.Eleve))
                          .A(40, Octet(1))
                          .Octets}),
              "");
    const auto g = e.Article(e.F.BaseXi->FResponsablesEleve, 1);
    EXPECT_EQ(g.NumeroResponsable1, e.Numero("TXiResponsable", e.Responsable));
    EXPECT_EQ(g.NumeroResponsable2, 0u);
    EXPECT_EQ(g.NumeroLienParente1, 0u);
    EXPECT_EQ(g.NumeroLienParente2, 0u);
    EXPECT_TRUE(g.Responsable1Convoque);
    EXPECT_TRUE(g.RencontresSeparees);
  }
  // 1500: aligned, with family links.
  {
    // With alignment a guardian takes twelve bytes, so the second starts at 20 and its flag is at
    // 28. The same guardian stands in both places, and the load accepts that without a message.
    TRencontresEssai e(VersionZYV(14, 0, 98, 0));
    ASSERT_EQ(e.Lire("RESPONSABLESELEVE", 1,
                     {TRecord(40)
                          .A(0, Entier(1))
                          .A(8, Entier(e.Responsable))
                          .A(12, Entier(e.Lien))
                          .A(20, Entier(e.Responsable))
                          .A(24, Entier(e.Lien))
                          .A(28, Octet(1))
                          .A(32, Entier(e.Eleve))
                          .Octets}),
              "");
    const auto g = e.Article(e.F.BaseXi->FResponsablesEleve, 1);
    EXPECT_EQ(g.NumeroLienParente2, e.Numero("TXiLienParente", e.Lien));
    EXPECT_TRUE(g.Responsable2Convoque);
    EXPECT_EQ(g.NumeroEleve, e.Numero("TXiEleve", e.Eleve));
  }
  // 1600: packed, 31 bytes, no recipient flags.
  TRencontresEssai e(VersionZYV(15, 0, 98, 0));
  // The 31 bytes are the current 33 without the last two flags, so the second guardian is still at
  // 17 and the pupil at 26. The first guardian is left at 0: a record may have a second one alone.
  // The fresh article supplies the values expected for the flags that the record cannot hold.
  TypeResponsablesEleve neuf;
  e.F.BaseXi->FResponsablesEleve->InitialiserArticle(neuf);
  ASSERT_EQ(e.Lire("RESPONSABLESELEVE", 1,
                   {TRecord(31).A(0, Entier(1)).A(17, Entier(e.Responsable)).A(26, Entier(e.Eleve)).Octets}),
            "");
  const auto g = e.Article(e.F.BaseXi->FResponsablesEleve, 1);
  EXPECT_EQ(g.NumeroResponsable2, e.Numero("TXiResponsable", e.Responsable));
  // Compared with a new article's values and not with false, since a field absent from the file
  // must keep its default.
  EXPECT_EQ(g.DestinataireInfosEleve1, neuf.DestinataireInfosEleve1);
  EXPECT_EQ(g.DestinataireInfosEleve2, neuf.DestinataireInfosEleve2);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
