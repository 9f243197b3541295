// The absences, cancellations and availabilities: current records built by hand from their layouts read
// and written back byte for byte (the absence field by field, its memo last; an absence cut at any byte
// stops the read, the tables read before intact), the layout each version reads, the older layouts, and
// the causes of a cancellation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "storage/timetable/net_table_zyv_absences.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"
#include "storage/timetable/support/tables_stockees_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurMotifAbsenceRessource::Instancier,  &TInstanciateurAbsenceRessource::Instancier,
      &TInstanciateurAnnulationCours::Instancier,        &TInstanciateurDisponibilite::Instancier,
      &TInstanciateurDisponibiliteRencontre::Instancier,
  };
  return instanciations;
}

using G = TypeGenreCauseAnnulation;

// A current absence as its fields follow each other on the stream (the memo a counted UTF-8 text).
std::string Absence(uint32_t AIdent, uint32_t AMotif, uint8_t AGenre, uint32_t ARessource, const std::string& AMemo) {
  return Entier(AIdent) + Entier(12) + Entier(15) + Entier(AMotif) + Octet(AGenre) + Entier(ARessource) +
         Entier(static_cast<int32_t>(AMemo.size())) + AMemo;
}

struct TAbsencesEssai : TTablesZYVEssai {
  explicit TAbsencesEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : TTablesZYVEssai(Instanciations(), AVersion) {}
  uint32_t Motif = Ident("TXiMotifAbsenceRessource");
  uint32_t Salle = Ident("TXiSalle");
  uint32_t Cours = Ident("TXiCours");
};

TEST(StockageAbsencesZYV, ChaqueVersionLitSaDisposition) {
  VerifierClassesLues(
      Instanciations(),
      {
          {"ABSENCERESSOURCE", VersionZYV(14, 0, 98, 0), "TNetAbsenceZYVAvant1500"},
          {"ABSENCERESSOURCE", VersionZYV(14, 0, 99, 0), "TNetAbsenceZYVAvant1600"},
          {"ABSENCERESSOURCE", VersionZYV(15, 9, 9, 9), "TNetAbsenceZYVAvant1600"},
          {"ABSENCERESSOURCE", VersionZYV(16, 0, 0, 0), "TNetAbsenceRessource"},
          {"ANNULATIONCOURS", VersionZYV(14, 0, 98, 0), "TNetAnnulationCoursZYVAvant1500"},
          {"ANNULATIONCOURS", VersionZYV(14, 0, 99, 0), "TNetAnnulationCoursZYVAvant1600"},
          {"ANNULATIONCOURS", VersionZYV(15, 0, 98, 9), "TNetAnnulationCoursZYVAvant1600"},
          {"ANNULATIONCOURS", VersionZYV(15, 0, 99, 0), "TNetAnnulationCours"},
          {"DISPONIBILITE", VersionZYV(14, 0, 98, 0), "TNetDisponibiliteZYVAvant1500"},
          {"DISPONIBILITE", VersionZYV(14, 0, 99, 0), "TNetDisponibilite"},
          {"DISPONIBILITERENCONTRE", VersionZYV(14, 0, 98, 0), "TNetDisponibiliteRencontreZYVAvant1500"},
          {"DISPONIBILITERENCONTRE", VersionZYV(14, 0, 99, 0), "TNetDisponibiliteRencontre"},
      });
}

TEST(StockageAbsencesZYV, LesRecordsCourantsSontRecritsOctetPourOctetEtCoupesNImporteOu) {
  TAbsencesEssai e;
  const uint32_t session = e.Ident("TXiSessionRencontre");
  const uint32_t responsable = e.Ident("TXiResponsable");
  // The absence: a room, a memo; its fields field by field in the stored order.
  e.AllerRetour("ABSENCERESSOURCE", Absence(4, e.Motif, 4, e.Salle, "Travaux d'électricité\nsalle fermée"));
  const auto absence = e.Article(e.F.BaseXi->FAbsenceRessource, 4);
  EXPECT_EQ(absence.GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(absence.NumeroRessource, e.Numero("TXiSalle", e.Salle));
  EXPECT_EQ(absence.PlaceDebut, 12u);
  EXPECT_EQ(absence.MemoAbsence, "Travaux d'électricité\nsalle fermée");
  // A cancellation on that absence.
  e.AllerRetour("ANNULATIONCOURS", TRecord(21)
                                       .A(0, Entier(5))
                                       .A(4, Entier(e.Cours))
                                       .A(8, Octet(3))
                                       .A(9, Entier(4))
                                       .A(13, H("FF FF FF FF FF FF 0F 80"))
                                       .Octets);
  const auto annulation = e.Article(e.F.BaseXi->FAnnulationCours, 5);
  EXPECT_EQ(annulation.GenreCauseAnnulation, G::gcaAbsence);
  EXPECT_EQ(annulation.NumeroCauseAnnulation, e.Numero("TXiAbsenceRessource", 4));
  // An availability of a course.
  e.AllerRetour("DISPONIBILITE", TRecord(26)
                                     .A(0, Entier(6))
                                     .A(4, Octet(3))
                                     .A(5, Entier(e.Cours))
                                     .A(9, Entier(30))
                                     .A(13, Entier(33))
                                     .A(17, Octet(2))
                                     .A(18, H("01 02 03 04 05 06 07 00"))
                                     .Octets);
  EXPECT_EQ(e.Article(e.F.BaseXi->FDisponibilite, 6).NumeroArticle, e.Numero("TXiCours", e.Cours));
  // A guardian's unavailabilities in a session: the 180-byte bit set as it is.
  std::string bits;
  for (int i = 0; i < 180; ++i) bits += static_cast<char>(i * 37 + 11);
  e.AllerRetour(
      "DISPONIBILITERENCONTRE",
      TRecord(193).A(0, Entier(7)).A(4, Entier(session)).A(8, Entier(responsable)).A(12, Octet(3)).A(13, bits).Octets);

  VerifierStockage(*e.F.BaseXi->FAbsenceRessource, *e.F.NetXi("ABSENCERESSOURCE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FAnnulationCours, *e.F.NetXi("ANNULATIONCOURS"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FDisponibilite, *e.F.NetXi("DISPONIBILITE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FDisponibiliteRencontre, *e.F.NetXi("DISPONIBILITERENCONTRE"), FormatterZYV());
}

// An absence cut at any byte of its fields stops the read with EExceptionLectureFichier; the tables read
// before keep their articles.
TEST(StockageAbsencesZYV, UneAbsenceCoupeeArreteLaLecture) {
  TAbsencesEssai e;
  ASSERT_EQ(e.Lire("DISPONIBILITE", 1, {TRecord(26).A(0, Entier(1)).A(5, Entier(e.Cours)).A(4, Octet(3)).Octets}), "");
  const std::string octets = Donnee(2, {Absence(1, e.Motif, 4, e.Salle, ""), Absence(2, e.Motif, 4, e.Salle, "mémo")});
  for (size_t coupure = 8; coupure < octets.size(); ++coupure) {
    SCOPED_TRACE(coupure);
    e.F.BaseXi->FAbsenceRessource->Vider();
    EXPECT_THROW(LireDonnee(*e.F.NetXi("ABSENCERESSOURCE"), octets.substr(0, coupure), FormatterZYV()),
                 EExceptionLectureFichier);
    EXPECT_EQ(e.F.BaseXi->FDisponibilite->NombreArticles(), 1u);
  }
}

TEST(StockageAbsencesZYV, LesDispositionsAnciennes) {
  // 1600: 21 bytes packed, no memo; 1500: 24 bytes, the resource at 20.
  {
    TAbsencesEssai e(VersionZYV(15, 0, 3, 0));
    ASSERT_EQ(e.Lire("ABSENCERESSOURCE", 1,
                     {TRecord(21)
                          .A(0, Entier(1))
                          .A(4, Entier(7))
                          .A(8, Entier(9))
                          .A(12, Entier(e.Motif))
                          .A(16, Octet(4))
                          .A(17, Entier(e.Salle))
                          .Octets}),
              "");
    const auto a = e.Article(e.F.BaseXi->FAbsenceRessource, 1);
    EXPECT_EQ(a.NumeroRessource, e.Numero("TXiSalle", e.Salle));
    EXPECT_EQ(a.PlaceFin, 9u);
    EXPECT_EQ(a.MemoAbsence, "");
  }
  TAbsencesEssai e(VersionZYV(14, 0, 98, 0));
  ASSERT_EQ(
      e.Lire(
          "ABSENCERESSOURCE", 1,
          {TRecord(24).A(0, Entier(1)).A(12, Entier(e.Motif)).A(16, H("04 FF FF FF")).A(20, Entier(e.Salle)).Octets}),
      "");
  EXPECT_EQ(e.Article(e.F.BaseXi->FAbsenceRessource, 1).NumeroRessource, e.Numero("TXiSalle", e.Salle));
  // Bare 7-byte week sets: the same weeks, the eighth byte 0.
  ASSERT_EQ(e.Lire("DISPONIBILITE", 2,
                   {TRecord(28)
                        .A(0, Entier(2))
                        .A(4, H("00 FF FF FF"))
                        .A(8, Entier(e.Ident("TXiProfesseur")))
                        .A(12, Entier(3))
                        .A(16, Entier(4))
                        .A(20, Octet(1))
                        .A(21, H("FF EE DD CC BB AA 99"))
                        .Octets}),
            "");
  const auto d = e.Article(e.F.BaseXi->FDisponibilite, 2);
  EXPECT_EQ(Hex(&d.DomaineDisponibilite, 8), Hex(H("FF EE DD CC BB AA 99 00")));
  EXPECT_EQ(d.GenreDisponibilite, TypeGenreDisponibilite::GD_IndisponibiliteSouple);
  EXPECT_EQ(d.PlaceFin, 4u);
  ASSERT_EQ(e.Lire("DISPONIBILITERENCONTRE", 3,
                   {TRecord(196)
                        .A(0, Entier(3))
                        .A(4, Entier(e.Ident("TXiSessionRencontre")))
                        .A(8, Entier(e.Ident("TXiProfesseur")))
                        .A(12, Octet(2))
                        .A(13, std::string(180, '\x5A'))
                        .A(193, H("FF FF FF"))
                        .Octets}),
            "");
  const auto r = e.Article(e.F.BaseXi->FDisponibiliteRencontre, 3);
  EXPECT_EQ(Hex(&r.Indisponibilites, 180), Hex(std::string(180, '\x5A')));
  EXPECT_NE(r.NumeroElement, 0u);
}

// The causes of a cancellation: the signed codes of the older layouts, the optional absence of the
// current one (mandatory when written), nothing converted for a deletion command.
TEST(StockageAbsencesZYV, LesCausesDesAnnulations) {
  TypeAnnulationCours neuve;
  {
    TAbsencesEssai e;
    e.F.BaseXi->FAnnulationCours->InitialiserArticle(neuve);
  }
  for (const TypeVersion& version : {VersionZYV(14, 0, 98, 0), VersionZYV(15, 0, 3, 0)}) {
    SCOPED_TRACE(version.NoVersion);
    TAbsencesEssai e(version);
    ASSERT_EQ(e.Lire("ABSENCERESSOURCE", 12,
                     {TRecord(e.F.NetXi("ABSENCERESSOURCE")->TailleNetArticle())
                          .A(0, Entier(12))
                          .A(12, Entier(e.Motif))
                          .A(16, Octet(4))
                          .A(version.NoVersion == 14 ? 20 : 17, Entier(e.Salle))
                          .Octets}),
              "");
    const struct {
      int32_t code;
      G genre;
      uint32_t absence;
    } cas[] = {{12, G::gcaAbsence, e.Numero("TXiAbsenceRessource", 12)},
               {0, G::gcaManuelle, 0},
               {-1, G::gcaPourFairePlace, 0},
               {-2, G::gcaTemporaire, 0},
               {-3, neuve.GenreCauseAnnulation, 0}};
    uint32_t ident = 20;
    for (const auto& c : cas) {
      SCOPED_TRACE(c.code);
      ++ident;
      // A course per case: a course has at most one cancellation per cause.
      ASSERT_EQ(e.Lire("ANNULATIONCOURS", ident,
                       {TRecord(20)
                            .A(0, Entier(ident))
                            .A(4, Entier(e.Ident("TXiCours")))
                            .A(8, Entier(c.code))
                            .A(12, H("F0 0F 00 00 00 00 01"))
                            .Octets}),
                "");
      const auto a = e.Article(e.F.BaseXi->FAnnulationCours, ident);
      EXPECT_EQ(a.GenreCauseAnnulation, c.genre);
      EXPECT_EQ(a.NumeroCauseAnnulation, c.absence);
      EXPECT_EQ(Hex(&a.DomaineAnnulation, 8),
                Hex(version.NoVersion == 14 ? H("F0 0F 00 00 00 00 01 00") : H("F0 0F 00 00 00 00 01 00")));
    }
    // A code naming no absence is reported.
    EXPECT_NE(
        e.Lire("ANNULATIONCOURS", 40, {TRecord(20).A(0, Entier(40)).A(4, Entier(e.Cours)).A(8, Entier(777)).Octets}),
        "");
  }
  TAbsencesEssai e;
  // gcaAbsence with no absence reads silently, but is refused on writing (the record is written all the same).
  const std::string sansAbsence = TRecord(21).A(0, Entier(1)).A(4, Entier(e.Cours)).A(8, Octet(3)).Octets;
  ASSERT_EQ(e.Lire("ANNULATIONCOURS", 1, {sansAbsence}), "");
  EXPECT_EQ(e.Article(e.F.BaseXi->FAnnulationCours, 1).NumeroCauseAnnulation, 0u);
  std::string net;
  const std::string erreur = e.Serialiser("ANNULATIONCOURS", e.Article(e.F.BaseXi->FAnnulationCours, 1), net);
  EXPECT_NE(erreur.find("Numero = 0"), std::string::npos) << erreur;
  EXPECT_EQ(Hex(net), Hex(sansAbsence));
  // Another cause never names an absence, whatever the stored Ident.
  ASSERT_EQ(e.Lire("ANNULATIONCOURS", 2,
                   {TRecord(21).A(0, Entier(2)).A(4, Entier(e.Cours)).A(8, Octet(2)).A(9, Entier(99)).Octets}),
            "");
  EXPECT_EQ(e.Article(e.F.BaseXi->FAnnulationCours, 2).NumeroCauseAnnulation, 0u);
  // A deletion command fills nothing.
  TypeAnnulationCours rien = neuve;
  rien.Ident = 4242;
  const std::string octets = TRecord(21).A(0, Entier(7)).A(4, Entier(e.Cours)).A(8, Octet(1)).Octets;
  EXPECT_EQ(e.Deserialiser("ANNULATIONCOURS", octets, rien, TypeNetCommande::S), "");
  EXPECT_EQ(rien.Ident, 4242u);
  EXPECT_EQ(rien.NumeroCours, neuve.NumeroCours);
  EXPECT_EQ(rien.GenreCauseAnnulation, neuve.GenreCauseAnnulation);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
