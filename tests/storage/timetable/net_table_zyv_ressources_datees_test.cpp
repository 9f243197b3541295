// The modifications, publications, room-group priorities, relaxations and optimisation preferences:
// current records built by hand from their layouts read and written back byte for byte (the 52 dates bit
// for bit), the layout each version reads, the older layouts, the older diagnostic numbering, the
// preferences' kinds and the empty relaxation.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "storage/timetable/net_table_zyv_ressources_datees.h"
#include "storage/timetable/support/services_vocabulaire_zyv_essai.h"
#include "storage/timetable/support/tables_stockees_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Checks how five tables of dated or per-resource settings are loaded from each file version and
// saved again. Most records hold a kind byte and an Ident, and the kind decides in which table the
// Ident is looked up: 0 for a teacher, 1 a group, 2 a class, 4 a room, 5 a pupil, 6 a guardian. A
// test builds the record, loads it in a base of the wanted version and compares article numbers,
// or raw bytes where dates are concerned. The last test follows the empty relaxation, which the
// load of an empty table creates through a service registered on the base.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurModificationRessource::Instancier, &TInstanciateurPublication::Instancier,
      &TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier,
      &TInstanciateurRelationAssouplissementMatiereRessource::Instancier, &TInstanciateurPrefsOptim::Instancier};
  return instanciations;
}

// 52 dates whose bits matter: fractions, a negative zero, a NaN payload, the extremes.
std::string Dates() {
  std::string octets;
  for (int i = 0; i < 52; ++i) {
    // Sevenths have no finite binary form, so most of these dates use their low bits and a loss of
    // precision on the way would show. Dates 3 to 5 are then replaced by the special values.
    double d = 45000.0 + i / 7.0;
    if (i == 3) d = -0.0;
    if (i == 4) d = std::numeric_limits<double>::denorm_min();
    if (i == 5) d = std::numeric_limits<double>::max();
    octets += Double(d);
  }
  // Overwrites date 6, bytes 48 to 55, with the little-endian form of 7FF8000000000001. It is
  // placed as bytes because a NaN that passes through floating-point code may lose its payload.
  octets.replace(6 * 8, 8, H("01 00 00 00 00 00 F8 7F"));  // a NaN with a payload
  return octets;
}

TEST(StockageRessourcesDateesZYV, ChaqueVersionLitSaDisposition) {
  VerifierClassesLues(Instanciations(),
                      {
                          {"PUBLICATION", VersionZYV(13, 0, 2, 9), "TNetPublicationZYVAvant1303"},
                          {"PUBLICATION", VersionZYV(13, 0, 3, 0), "TNetPublicationZYVAvant1500"},
                          {"PUBLICATION", VersionZYV(14, 0, 98, 0), "TNetPublicationZYVAvant1500"},
                          {"PUBLICATION", VersionZYV(14, 0, 99, 0), "TNetPublication"},
                          {"MODIFICATIONRESSOURCE", VersionZYV(14, 0, 98, 0), "TNetModificationRessourceZYVAvant1500"},
                          {"MODIFICATIONRESSOURCE", VersionZYV(14, 0, 99, 0), "TNetModificationRessource"},
                          {"PRIORITERESSOURCEGROUPEDESALLES", VersionZYV(14, 0, 98, 0),
                           "TNetPrioriteRessourceGroupeDeSallesZYVAvant1500"},
                          {"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", VersionZYV(14, 0, 98, 0),
                           "TNetRelationAssouplissementMatiereRessourceZYVAvant1500"},
                          {"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", VersionZYV(14, 0, 99, 0),
                           "TNetRelationAssouplissementMatiereRessource"},
                          {"PREFSOPTIM", VersionZYV(12, 0, 0, 0), "TNetPrefsOptim"},
                      });
}

TEST(StockageRessourcesDateesZYV, LesRecordsCourantsSontRecritsOctetPourOctetEtCoupesNImporteOu) {
  TTablesZYVEssai e(Instanciations());
  const uint32_t responsable = e.Ident("TXiResponsable");
  const uint32_t eleve = e.Ident("TXiEleve");
  const uint32_t calendrier = e.Ident("TXiCalendrier");
  const uint32_t salle = e.Ident("TXiSalle");
  const uint32_t groupe = e.Ident("TXiGroupe");
  const uint32_t classe = e.Ident("TXiClasse");
  const uint32_t matiere = e.Ident("TXiMatiere");
  const uint32_t professeur = e.Ident("TXiProfesseur");
  // Kind 6 sends the Ident at 5 to the guardians' table. The 52 dates take 416 bytes from 10 and
  // end the packed record at 426, so they start at an offset that is not a multiple of 8.
  e.AllerRetour(
      "MODIFICATIONRESSOURCE",
      TRecord(426).A(0, Entier(3)).A(4, Octet(6)).A(5, Entier(responsable)).A(9, Octet(1)).A(10, Dates()).Octets);
  EXPECT_EQ(e.Article(e.F.BaseXi->FModificationRessource, 3).NumeroRessource, e.Numero("TXiResponsable", responsable));
  // Same start as a modification, here with kind 5 for a pupil. The calendar comes after the
  // dates, at 426, and ends the record at 430.
  e.AllerRetour("PUBLICATION", TRecord(430)
                                   .A(0, Entier(4))
                                   .A(4, Octet(5))
                                   .A(5, Entier(eleve))
                                   .A(9, Octet(2))
                                   .A(10, Dates())
                                   .A(426, Entier(calendrier))
                                   .Octets);
  // The kind byte at 12 follows the Ident it qualifies, unlike in the other records: 1 makes the
  // Ident at 8 a group. The priority comes straight after it, at 13.
  e.AllerRetour(
      "PRIORITERESSOURCEGROUPEDESALLES",
      TRecord(17).A(0, Entier(5)).A(4, Entier(salle)).A(8, Entier(groupe)).A(12, Octet(1)).A(13, Entier(7)).Octets);
  e.AllerRetour(
      "RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
      TRecord(14).A(0, Entier(6)).A(4, Octet(48)).A(5, Octet(2)).A(6, Entier(classe)).A(10, Entier(matiere)).Octets);
  // In the current numbering 48 is this diagnostic. The same byte in a 14.0.x file means another
  // one, so the conversion must depend on the version.
  EXPECT_EQ(e.Article(e.F.BaseXi->FRelationAssouplissementMatiereRessource, 6).Diagnostic,
            TypeDiagnostic::DiagOrdreHebdo);
  // Kind 0 is a valid value, the teachers, and not an absent resource. The last field is signed
  // and must give back -3.
  e.AllerRetour(
      "PREFSOPTIM",
      TRecord(14).A(0, Entier(7)).A(4, Octet(0)).A(5, Entier(professeur)).A(9, Octet(4)).A(10, Entier(-3)).Octets);
  EXPECT_EQ(e.Article(e.F.BaseXi->FPrefsOptim, 7).NbTrous, -3);

  VerifierStockage(*e.F.BaseXi->FModificationRessource, *e.F.NetXi("MODIFICATIONRESSOURCE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FPublication, *e.F.NetXi("PUBLICATION"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FPrioriteRessourceGroupeDeSalles, *e.F.NetXi("PRIORITERESSOURCEGROUPEDESALLES"),
                   FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FPrefsOptim, *e.F.NetXi("PREFSOPTIM"), FormatterZYV());

  // A publication's errors: the calendar, then the resource.
  const std::string erreur = e.Lire(
      "PUBLICATION", 9, {TRecord(430).A(0, Entier(9)).A(4, Octet(0)).A(5, Entier(8888)).A(426, Entier(7777)).Octets});
  ASSERT_NE(erreur.find("IDENT = 7777"), std::string::npos) << erreur;
  EXPECT_LT(erreur.find("IDENT = 7777"), erreur.find("IDENT = 8888")) << erreur;
}

TEST(StockageRessourcesDateesZYV, LesDispositionsAnciennes) {
  // Before 13.0.3: no calendar; from 13.0.3 the 440-byte layout with its calendar at 432.
  for (const TypeVersion& version : {VersionZYV(13, 0, 2, 7), VersionZYV(13, 0, 3, 0)}) {
    // The release number, 2 or 3, is enough to tell the two cases apart in a failure message.
    SCOPED_TRACE(version.NoRelease);
    TTablesZYVEssai e(Instanciations(), version);
    const uint32_t calendrier = e.Ident("TXiCalendrier");
    const uint32_t professeur = e.Ident("TXiProfesseur");
    const bool avecCalendrier = version.NoRelease == 3;
    // In both layouts the dates start at 16, a multiple of 8, and end at 432. The calendar then
    // adds four bytes and four of padding, which gives 440.
    TRecord r(avecCalendrier ? 440 : 432);
    // The FF bytes fill the padding after the two one-byte fields. A reader that took four bytes
    // for the kind would not find 0, the teacher, nor 1 for the kind of publication.
    r.A(0, Entier(1)).A(4, H("00 FF FF FF")).A(8, Entier(professeur)).A(12, H("01 FF FF FF")).A(16, Dates());
    if (avecCalendrier) r.A(432, Entier(calendrier));
    ASSERT_EQ(e.Lire("PUBLICATION", 1, {r.Octets}), "");
    const auto p = e.Article(e.F.BaseXi->FPublication, 1);
    EXPECT_EQ(p.NumeroRessource, e.Numero("TXiProfesseur", professeur));
    EXPECT_EQ(p.GenrePublication, TypeGenrePublication::gpEdtHTML);
    // The dates are compared as bytes: as doubles, the NaN would differ from itself and -0.0 would
    // equal 0.0, hiding a changed sign.
    EXPECT_EQ(Hex(&p.DatesPublication, 416), Hex(Dates()));
    // A file without the field gives calendar 0, and the load above must not report that as a
    // missing reference.
    EXPECT_EQ(p.NumeroCalendrier, avecCalendrier ? e.Numero("TXiCalendrier", calendrier) : 0u);
  }
  // Any version from 14.0.0 up to 14.0.98 would do for the three tables that follow; they share
  // this base.
  TTablesZYVEssai e(Instanciations(), VersionZYV(14, 0, 50, 0));
  const uint32_t salle = e.Ident("TXiSalle");
  const uint32_t classe = e.Ident("TXiClasse");
  [[maybe_unused]] const uint32_t matiere = e.Ident("TXiMatiere");
  // Aligned form of the modification: the room's Ident is at 8 instead of 5 and the dates at 16
  // instead of 10.
  ASSERT_EQ(
      e.Lire("MODIFICATIONRESSOURCE", 1,
             {TRecord(432).A(0, Entier(1)).A(4, Octet(4)).A(8, Entier(salle)).A(12, Octet(1)).A(16, Dates()).Octets}),
      "");
  const auto m = e.Article(e.F.BaseXi->FModificationRessource, 1);
  EXPECT_EQ(m.NumeroRessource, e.Numero("TXiSalle", salle));
  EXPECT_EQ(Hex(&m.DatesModification, 416), Hex(Dates()));
  // Kind 2 makes the Ident at 8 a class. The priority is at 16 here and at 13 in the packed
  // record, so reading 9 back shows that the older offsets were used.
  ASSERT_EQ(e.Lire("PRIORITERESSOURCEGROUPEDESALLES", 2,
                   {TRecord(20)
                        .A(0, Entier(2))
                        .A(4, Entier(salle))
                        .A(8, Entier(classe))
                        .A(12, Octet(2))
                        .A(16, Entier(9))
                        .Octets}),
            "");
  EXPECT_EQ(e.Article(e.F.BaseXi->FPrioriteRessourceGroupeDeSalles, 2).PrioriteRessource, 9u);
  // A 14.0.x relaxation stored with 48 reads 47; the others are kept.
  for (const auto& [stocke, lu] : {std::pair<uint8_t, TypeDiagnostic>{48, TypeDiagnostic::DiagOccupe},
                                   {47, TypeDiagnostic::DiagOccupe},
                                   {49, TypeDiagnostic::DiagOccupeVerrouilleDure}}) {
    SCOPED_TRACE(int(stocke));
    // Gives Idents 58, 57 and 59, one per case, because the three relaxations stay in the same
    // table.
    const uint32_t ident = 10 + stocke;
    // A subject per case: a relaxation is unique by diagnostic, resource and subject.
    const uint32_t matiere = e.Ident("TXiMatiere");
    // Aligned form, 16 bytes instead of 14: the class moves from 6 to 8 and the subject from 10 to
    // 12.
    ASSERT_EQ(e.Lire("RELATIONASSOUPLISSEMENTMATIERERESSOURCE", ident,
                     {TRecord(16)
                          .A(0, Entier(ident))
                          .A(4, Octet(stocke))
                          .A(5, Octet(2))
                          .A(8, Entier(classe))
                          .A(12, Entier(matiere))
                          .Octets}),
              "");
    const auto r = e.Article(e.F.BaseXi->FRelationAssouplissementMatiereRessource, ident);
    EXPECT_EQ(r.Diagnostic, lu);
    EXPECT_EQ(r.NumeroRessource, e.Numero("TXiClasse", classe));
    EXPECT_EQ(r.NumeroMatiere, e.Numero("TXiMatiere", matiere));
  }
}

// A preference of a room is reported both ways and keeps its room; a kind beyond the rooms is reported
// the same way, with no resource.
TEST(StockageRessourcesDateesZYV, LesPreferencesDUnGenreNonGere) {
  TTablesZYVEssai e(Instanciations());
  const uint32_t salle = e.Ident("TXiSalle");
  const std::string record =
      TRecord(14).A(0, Entier(1)).A(4, Octet(4)).A(5, Entier(salle)).A(9, Octet(1)).A(10, Entier(2)).Octets;
  // The message does not stop the load: the article is in the table afterwards, with its room
  // resolved.
  const std::string erreur = e.Lire("PREFSOPTIM", 1, {record});
  EXPECT_NE(erreur.find(MsgGenrePreferencesNonGere), std::string::npos) << erreur;
  const auto p = e.Article(e.F.BaseXi->FPrefsOptim, 1);
  EXPECT_EQ(p.NumeroRessource, e.Numero("TXiSalle", salle));
  std::string net;
  // Writing reports the kind as well, but still produces the complete record, so a file that
  // already holds such a preference loses nothing when it is saved.
  EXPECT_NE(e.Serialiser("PREFSOPTIM", p, net).find(MsgGenrePreferencesNonGere), std::string::npos);
  EXPECT_EQ(Hex(net), Hex(record));
  TypePrefsOptim au_dela;
  // `Deserialiser` fills the article passed to it, which allows the result to be examined without
  // going through the table. The Ident given is that of a real room, so a resource of 0 comes from
  // the kind and not from a failed search.
  const std::string erreur6 =
      e.Deserialiser("PREFSOPTIM", TRecord(14).A(0, Entier(2)).A(4, Octet(6)).A(5, Entier(salle)).Octets, au_dela);
  EXPECT_NE(erreur6.find(MsgGenrePreferencesNonGere), std::string::npos) << erreur6;
  // The missing-resource message must be absent: for this kind the Ident is not looked up at all,
  // and one cause gives one message.
  EXPECT_EQ(erreur6.find(MsgRessourceInexistante), std::string::npos) << erreur6;
  EXPECT_EQ(au_dela.NumeroRessource, 0u);
  // The kind itself is kept as read, even though it is not handled.
  EXPECT_EQ(static_cast<int>(au_dela.GenreRessource), 6);
}

TEST(StockageRessourcesDateesZYV, LAssouplissementVide) {
  TypeRelationAssouplissementMatiereRessource vide;
  {
    TTablesZYVEssai e(Instanciations());
    TServicesVocabulaireZYVEssai services;
    // The service has to be registered before the load, since the load is what calls it.
    services.Enregistrer(e.F.BaseXi);
    // The empty class and subject that a base has.
    e.F.BaseXi->FClasse->FNumeroArticleVide = e.Numero("TXiClasse", e.Ident("TXiClasse"));
    e.F.BaseXi->FMatiere->FNumeroArticleVide = e.Numero("TXiMatiere", e.Ident("TXiMatiere"));
    // Both empty articles are set before this call, and the assertion that follows makes sure that
    // the initial relaxation names a resource; otherwise the comparison with the service's
    // arguments would prove little.
    e.F.BaseXi->FRelationAssouplissementMatiereRessource->InitialiserArticle(vide);
    ASSERT_NE(vide.NumeroRessource, 0u);
    // A load with no records is enough to start the creation of the empty relaxation.
    ASSERT_EQ(e.Lire("RELATIONASSOUPLISSEMENTMATIERERESSOURCE", 0, {}), "");
    ASSERT_EQ(services.Appels.size(), 1u);
    // The recorded call lists diagnostic, resource, kind and subject in that order, each equal to
    // the freshly initialised article's.
    EXPECT_EQ(services.Appels[0], "Assouplissement.Creer " + std::to_string(static_cast<int>(vide.Diagnostic)) + " " +
                                      std::to_string(vide.NumeroRessource) + " " +
                                      std::to_string(static_cast<int>(vide.GenreRessource)) + " " +
                                      std::to_string(vide.NumeroMatiere));
    TXiRelationAssouplissementMatiereRessource& relations = *e.F.BaseXi->FRelationAssouplissementMatiereRessource;
    // The service's article is the only one, and the table remembers its number as that of the
    // empty relaxation.
    ASSERT_EQ(relations.NombreArticles(), 1u);
    EXPECT_EQ(relations.NumeroArticleVide(), relations.NumerosArticles()[0]);
    // Found again on the next load, not created.
    services.Appels.clear();
    IPtr<TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource> gestionnaire(
        Creer<TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource>(e.F.BaseXi));
    // The call log was cleared first, so an empty log here means that the existing relaxation was
    // found. The argument false permits creation, as the end of this test shows, so it is not what
    // prevents the call.
    EXPECT_EQ(gestionnaire->TrouverOuCreerAssouplissementVide(false), relations.NumeroArticleVide());
    EXPECT_TRUE(services.Appels.empty());
  }
  TTablesZYVEssai e(Instanciations());
  TServicesVocabulaireZYVEssai services;
  services.Enregistrer(e.F.BaseXi);
  IPtr<TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource> gestionnaire(
      Creer<TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource>(e.F.BaseXi));
  // On a new base with no relaxation, true means that nothing is created: the service is not
  // called and the number stays 0.
  gestionnaire->GererArticleVide(true);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(e.F.BaseXi->FRelationAssouplissementMatiereRessource->NumeroArticleVide(), 0u);
  // A failing service leaves none.
  services.Echec = true;
  // With false the service is called, and the single entry shows one attempt without a retry. The
  // failure must leave the number at 0 and not at that of an article that does not exist.
  gestionnaire->GererArticleVide(false);
  EXPECT_EQ(services.Appels.size(), 1u);
  EXPECT_EQ(e.F.BaseXi->FRelationAssouplissementMatiereRessource->NumeroArticleVide(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
