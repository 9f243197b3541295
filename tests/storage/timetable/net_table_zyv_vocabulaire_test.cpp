// The course vocabulary's storage: the current records built by hand from their layouts read and written
// back byte for byte (and cut at any byte), the layout each version reads, the older layouts' texts and
// values, the older absence reasons' statuses and kinds, and the predefined articles of the five tables
// that have them (created through their services, found, or only searched).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/methodes_types.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"
#include "storage/timetable/support/services_vocabulaire_zyv_essai.h"
#include "storage/timetable/support/tables_stockees_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Built once on the first call and then shared by reference, so every fixture of these tests works
// on the same seven tables.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurJourFerie::Instancier,
      &TInstanciateurModalite::Instancier,
      &TInstanciateurMotifAbsenceRessource::Instancier,
      &TInstanciateurLibelleCours::Instancier,
      &TInstanciateurPonderation::Instancier,
      &TInstanciateurFamille::Instancier,
      &TInstanciateurPoleDisciplinaire::Instancier,
  };
  return instanciations;
}

using M = TypeMotifAbsenceParDefaut;

TEST(StockageVocabulaireZYV, ChaqueVersionLitSaDisposition) {
  // The pairs around 14.0.98 and 14.0.99 fix the exact point where the current layout takes over.
  // Absence reasons have one more step, between 13.9 and 14.0, because their statuses were stored
  // differently before; modalities at 12.0 already use the same class as those just before 15.
  VerifierClassesLues(Instanciations(),
                      {
                          {"MOTIFABSENCERESSOURCE", VersionZYV(13, 9, 0, 0), "TNetMotifAbsenceZYVAvant1400"},
                          {"MOTIFABSENCERESSOURCE", VersionZYV(14, 0, 0, 0), "TNetMotifAbsenceZYVAvant1500"},
                          {"MOTIFABSENCERESSOURCE", VersionZYV(14, 0, 98, 0), "TNetMotifAbsenceZYVAvant1500"},
                          {"MOTIFABSENCERESSOURCE", VersionZYV(14, 0, 99, 0), "TNetMotifAbsenceRessource"},
                          {"LIBELLECOURS", VersionZYV(14, 0, 98, 9), "TNetLibelleCoursZYVAvant1500"},
                          {"LIBELLECOURS", VersionZYV(14, 0, 99, 0), "TNetLibelleCours"},
                          {"MODALITE", VersionZYV(12, 0, 0, 0), "TNetModaliteZYVAvant1500"},
                          {"PONDERATION", VersionZYV(14, 0, 98, 0), "TNetPonderationZYVAvant1500"},
                          {"POLEDISCIPLINAIRE", VersionZYV(14, 0, 98, 0), "TNetPoleDisciplinaireZYVAvant1500"},
                          {"FAMILLE", VersionZYV(14, 0, 98, 0), "TNetFamilleZYVAvant1500"},
                          {"JOURFERIE", VersionZYV(14, 0, 98, 0), "TNetJourFerieZYVAvant1500"},
                          {"JOURFERIE", VersionZYV(16, 0, 0, 0), "TNetJourFerie"},
                      });
}

TEST(StockageVocabulaireZYV, LesRecordsCourantsSontRecritsOctetPourOctetEtCoupesNImporteOu) {
  TTablesZYVEssai e(Instanciations());
  // The teacher and the GEP modality have to exist before the reads, since records below refer to
  // their Idents.
  const uint32_t professeur = e.Ident("TXiProfesseur");
  const uint32_t modaliteGEP = e.Ident("TXiModaliteGEP");
  // The accented letter checks that the text is stored as wide characters and not as ANSI.
  e.AllerRetour("LIBELLECOURS", TRecord(46).A(0, Entier(3)).A(4, Large(u"Cours demi-groupe é")).Octets);
  // The code has the six bytes from 8 to 13 and the label starts right after, at 14; the reference
  // to the GEP modality comes before both.
  e.AllerRetour(
      "MODALITE",
      TRecord(46).A(0, Entier(4)).A(4, Entier(modaliteGEP)).A(8, Large(u"AP")).A(14, Large(u"Accompagné")).Octets);
  // 4 + 8 + 8 + 1 = 21 bytes: the doubles start at 4 and 12 without alignment, where the older
  // layout pads them to 8 and 16.
  e.AllerRetour("PONDERATION", TRecord(21).A(0, Entier(5)).A(4, Double(1.5)).A(12, Double(1)).A(20, Octet(1)).Octets);
  e.AllerRetour("POLEDISCIPLINAIRE",
                TRecord(70).A(0, Entier(6)).A(4, Large(u"Sciences humaines")).A(66, Entier(professeur)).Octets);
  // Bytes 8 to 12 hold one status for each kind of resource, the teacher's first and the room's
  // last. With 03 04 04 04 00 the teacher is an accompanying person and the room has no status, as
  // checked below.
  e.AllerRetour("MOTIFABSENCERESSOURCE", TRecord(67)
                                             .A(0, Entier(7))
                                             .A(4, Entier(0x00F0CAA6))
                                             .A(8, H("03 04 04 04 00"))
                                             .A(13, Large(u"Voyage d'étude"))
                                             .A(65, Octet(2))
                                             .A(66, Octet(0))
                                             .Octets);
  e.AllerRetour("FAMILLE", TRecord(67).A(0, Entier(8)).A(4, Large(u"Langues vivantes")).A(66, Octet(7)).Octets);
  // Both values share the whole part 46357, so a loss of the fraction would make the end equal to
  // the start and fail the comparison.
  e.AllerRetour("JOURFERIE", TRecord(20).A(0, Entier(9)).A(4, Double(46357.0)).A(12, Double(46357.999988)).Octets);

  // The articles stay in their tables after a round trip, so the values that the bytes stand for
  // can be checked here.
  const auto motif = e.Article(e.F.BaseXi->FMotifAbsenceRessource, 7);
  EXPECT_EQ(motif.StatutMotif[TypeGenreRessource::Professeur], TypeStatutMotif::Accompagnateur);
  EXPECT_EQ(motif.StatutMotif[TypeGenreRessource::Salle], TypeStatutMotif::SMAucun);
  EXPECT_EQ(motif.StatutDEP, TypeStatutDEP::depSystemeEducatif);
  EXPECT_EQ(e.Article(e.F.BaseXi->FFamille, 8).GenreFamille, TypeGenreFamille::FamEleve);
  EXPECT_EQ(e.Article(e.F.BaseXi->FPoleDisciplinaire, 6).NumeroCoordinateur, e.Numero("TXiProfesseur", professeur));

  // Works on the articles left by the round trips above, so these checks must come after them; on
  // empty tables they would show nothing.
  VerifierStockage(*e.F.BaseXi->FLibelleCours, *e.F.NetXi("LIBELLECOURS"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FModalite, *e.F.NetXi("MODALITE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FPonderation, *e.F.NetXi("PONDERATION"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FPoleDisciplinaire, *e.F.NetXi("POLEDISCIPLINAIRE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FMotifAbsenceRessource, *e.F.NetXi("MOTIFABSENCERESSOURCE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FFamille, *e.F.NetXi("FAMILLE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FJourFerie, *e.F.NetXi("JOURFERIE"), FormatterZYV());

  // An unknown coordinator is reported and read as none.
  const std::string erreur =
      e.Lire("POLEDISCIPLINAIRE", 10, {TRecord(70).A(0, Entier(10)).A(4, Large(u"Arts")).A(66, Entier(9999)).Octets});
  // The message has to name the stored Ident, the only trace left of the lost reference.
  EXPECT_NE(erreur.find("IDENT = 9999"), std::string::npos) << erreur;
  // Only the reference is lost: the article itself is kept, with 0 as its coordinator.
  EXPECT_EQ(e.Article(e.F.BaseXi->FPoleDisciplinaire, 10).NumeroCoordinateur, 0u);
}

// The layouts before the 15 format: ANSI texts in their slots, each kept to its field's capacity (a
// length byte beyond its slot reads the slot), aligned numbers.
TEST(StockageVocabulaireZYV, LesDispositionsDAvant15) {
  // The last tested version below 14.0.99, so each of the tables here is read through its older
  // class.
  TTablesZYVEssai e(Instanciations(), VersionZYV(14, 0, 98, 0));
  const uint32_t professeur = e.Ident("TXiProfesseur");
  // The text has 27 characters and the label keeps the first 20, up to "de".
  ASSERT_EQ(e.Lire("LIBELLECOURS", 1, {TRecord(28).A(0, Entier(1)).A(4, Ansi("Travaux pratiques de chimie")).Octets}),
            "");
  EXPECT_EQ(static_cast<std::string>(e.Article(e.F.BaseXi->FLibelleCours, 1).Libelle), "Travaux pratiques de");
  // The code claims 5 characters, but its slot ends at offset 10. The label is placed at 11, over
  // "CDE", so the reader must stop after "AB" and not run on into the next field. The label loses
  // its end too: 15 of its 20 characters are kept.
  ASSERT_EQ(
      e.Lire("MODALITE", 2,
             {TRecord(28).A(0, Entier(2)).A(8, H("05") + "ABCDE").A(11, Ansi("Enseignement g\xe9n\xe9ral")).Octets}),
      "");
  const auto modalite = e.Article(e.F.BaseXi->FModalite, 2);
  EXPECT_EQ(static_cast<std::string>(modalite.Code), "AB");
  // The ANSI byte E9 has become a UTF-8 "é", and the cut counts characters before that conversion.
  EXPECT_EQ(static_cast<std::string>(modalite.Libelle), "Enseignement gé");
  // Four filler bytes set to FF align the doubles on 8 and 16. A reader that used the packed
  // offsets 4 and 12 would mix them into the numbers.
  ASSERT_EQ(e.Lire("PONDERATION", 3,
                   {TRecord(32)
                        .A(0, Entier(3))
                        .A(4, H("FF FF FF FF"))
                        .A(8, Double(0.75))
                        .A(16, Double(1))
                        .A(24, Octet(1))
                        .Octets}),
            "");
  const auto ponderation = e.Article(e.F.BaseXi->FPonderation, 3);
  EXPECT_EQ(ponderation.Numerateur, 0.75);
  EXPECT_EQ(ponderation.Denominateur, 1.0);
  EXPECT_TRUE(ponderation.DepuisSTSWEB);
  // Length byte at 4, characters from 5 to 35: the 31st "p" lands on the filler byte just before
  // the coordinator at 36. It must be dropped, and the reference must still be read correctly.
  ASSERT_EQ(e.Lire("POLEDISCIPLINAIRE", 4,
                   {TRecord(40).A(0, Entier(4)).A(4, Ansi(std::string(31, 'p'))).A(36, Entier(professeur)).Octets}),
            "");
  const auto pole = e.Article(e.F.BaseXi->FPoleDisciplinaire, 4);
  EXPECT_EQ(static_cast<std::string>(pole.Libelle), std::string(30, 'p'));
  EXPECT_EQ(pole.NumeroCoordinateur, e.Numero("TXiProfesseur", professeur));
  // Same statuses at 8 to 12 as in the current layout, but the label is ANSI, so the two bytes
  // that follow it come at 39 and 40 instead of 65 and 66; the rest up to 44 is filler.
  ASSERT_EQ(e.Lire("MOTIFABSENCERESSOURCE", 5,
                   {TRecord(44)
                        .A(0, Entier(5))
                        .A(4, Entier(255))
                        .A(8, H("01 04 04 04 00"))
                        .A(13, Ansi("Conf\xe9rence"))
                        .A(39, Octet(3))
                        .A(40, Octet(2))
                        .Octets}),
            "");
  const auto motif = e.Article(e.F.BaseXi->FMotifAbsenceRessource, 5);
  EXPECT_EQ(static_cast<std::string>(motif.Libelle), "Conférence");
  EXPECT_EQ(motif.CouleurMotif, 255);
  EXPECT_EQ(motif.StatutMotif[TypeGenreRessource::Classe], TypeStatutMotif::AbsEleve);
  EXPECT_EQ(motif.StatutDEP, TypeStatutDEP::depRaisonIndividuelle);
  // From this version on the kind is stored, here as 2; it is not worked out from the label, which
  // is no standard one in this record.
  EXPECT_EQ(motif.GenreDefaut, M::madGardeEnfant);
  // The kind is the last byte, at 35, straight after the label's slot.
  ASSERT_EQ(e.Lire("FAMILLE", 6, {TRecord(36).A(0, Entier(6)).A(4, Ansi("Options")).A(35, Octet(5)).Octets}), "");
  EXPECT_EQ(e.Article(e.F.BaseXi->FFamille, 6).GenreFamille, TypeGenreFamille::FamSalle);
  // Holidays keep their two dates exactly.
  const double debut = 45291.333333333336, fin = 45292.999988425923;
  // The first date starts at 8, after four bytes of alignment; the current layout has it at 4.
  ASSERT_EQ(e.Lire("JOURFERIE", 7, {TRecord(24).A(0, Entier(7)).A(8, Double(debut)).A(16, Double(fin)).Octets}), "");
  const auto ferie = e.Article(e.F.BaseXi->FJourFerie, 7);
  // Compares the bytes of the doubles, so even a change in the last bit would fail, which a
  // comparison with a tolerance would let through.
  EXPECT_EQ(Hex(Double(ferie.DateDebut)), Hex(Double(debut)));
  EXPECT_EQ(Hex(Double(ferie.DateFin)), Hex(Double(fin)));
}

// Reasons of files before 14: one status, the teachers', stored one below its value; the kind of a
// standard reason found again from the label, case aside.
TEST(StockageVocabulaireZYV, LesMotifsDAvant14) {
  // Labels are given as ANSI bytes, as the file has them. The last one is split in two literals
  // because the "d" after \xe9 is a hexadecimal digit and would be taken into the escape.
  const struct {
    std::string libelle;
    // The stored byte, one below the value expected in memory: 0 gives Administratif, 1 gives
    // Personnel (2 in memory) and 3 gives AbsEleve (4 in memory).
    uint8_t statut;
    M genre;
    TypeStatutMotif professeur;
  } cas[] = {
      {"maladie", 1, M::madMaladie, TypeStatutMotif::Personnel},
      {"SYNDICAT", 0, M::madSyndicat, TypeStatutMotif::Administratif},
      {"Stage", 3, M::madStage, TypeStatutMotif::AbsEleve},
      {"Visite m\xe9"
       "dicale",
       1, M::madAucun, TypeStatutMotif::Personnel},
  };
  uint32_t ident = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.libelle);
    // A new base for each case, so a reason read earlier cannot influence how the next label is
    // recognised.
    TTablesZYVEssai e(Instanciations(), VersionZYV(13, 9, 0, 0));
    ++ident;
    // There is one status byte at 8, so the label already starts at 9, and no byte holds the kind:
    // it can only come from the label.
    ASSERT_EQ(e.Lire("MOTIFABSENCERESSOURCE", ident,
                     {TRecord(36)
                          .A(0, Entier(ident))
                          .A(4, Entier(0x0000FFFF))
                          .A(8, Octet(c.statut))
                          .A(9, Ansi(c.libelle))
                          .A(35, Octet(1))
                          .Octets}),
              "");
    const auto motif = e.Article(e.F.BaseXi->FMotifAbsenceRessource, ident);
    // "maladie" and "SYNDICAT" are recognised in spite of their case; "Visite médicale" is no
    // standard label and gives madAucun without an error.
    EXPECT_EQ(motif.GenreDefaut, c.genre);
    EXPECT_EQ(motif.StatutMotif[TypeGenreRessource::Professeur], c.professeur);
    // The file has no status for these kinds, so they must come out as none and not as a copy of
    // the teachers'.
    for (TypeGenreRessource g : {TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                 TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle})
      EXPECT_EQ(motif.StatutMotif[g], TypeStatutMotif::SMAucun);
    EXPECT_EQ(motif.StatutDEP, TypeStatutDEP::depFormationContinue);
    EXPECT_EQ(motif.CouleurMotif, 0x0000FFFF);
  }
  // C3 89 is a capital "É" in UTF-8: ignoring case has to work for accented letters as well as for
  // plain ones.
  EXPECT_EQ(GenreMotifAbsenceDeLibelle("ACTIVIT\xc3\x89 SPORTIVE"), M::madActiviteSportive);
  // The kind "none" has an empty label, so it does not pass for a standard reason.
  EXPECT_EQ(LibelleMotifAbsenceParDefaut(M::madAucun), "");
}

// --- predefined articles ----------------------------------------------------------------------------

struct TInitiauxEssai : TTablesZYVEssai {
  // The base class is built first and the two services before this body runs, so both can be
  // registered on a complete base. This has to happen before the first read, since the managers
  // create their articles through these services.
  TInitiauxEssai() : TTablesZYVEssai(Instanciations()) {
    Services.Enregistrer(F.BaseXi);
    Poles.Enregistrer(F.BaseXi);
  }
  // The table's datum read empty: its manager creates what it has to.
  void LireVide(const std::string& ANom) { ASSERT_EQ(Lire(ANom, 0, {}), "") << ANom; }
  // Records each creation as a line of text in Appels, in the order of the calls, across all the
  // tables except the disciplinary poles.
  TServicesVocabulaireZYVEssai Services;
  TServicePoleEssai Poles;
};

// Changes the setting for one scope and puts the old value back at its end, also when a failed
// ASSERT leaves the test early; otherwise the tests that follow would inherit it.
struct TSoixantiemes {
  // The current value is saved in the initialiser, before the body replaces it; the other way
  // round the old one would be lost.
  explicit TSoixantiemes(bool AValeur) : Avant(PonderationsEnSoixantiemes()) {
    DefinirPonderationsEnSoixantiemes(AValeur);
  }
  ~TSoixantiemes() { DefinirPonderationsEnSoixantiemes(Avant); }
  bool Avant;
};

TEST(StockageVocabulaireZYV, LesArticlesPredefinisSontCreesParLeursServices) {
  TInitiauxEssai e;
  // The calls pile up in one list, so this order of the tables decides the order expected below.
  for (const char* nom : {"LIBELLECOURS", "MODALITE", "POLEDISCIPLINAIRE"}) e.LireVide(nom);
  // Three labels, then the two modalities: the empty one, with neither code nor label, and CG,
  // with a code alone.
  EXPECT_EQ(e.Services.Appels,
            (std::vector<std::string>{"LibelleCours.Creer Cours", "LibelleCours.Creer TD", "LibelleCours.Creer TP",
                                      "Modalite.Creer 0 [] []", "Modalite.Creer 0 [CG] []"}));
  // The pole with an empty name is the table's empty article; the other three are examples.
  EXPECT_EQ(e.Poles.Appels, (std::vector<std::string>{"Pole.Creer ", "Pole.Creer Artistique", "Pole.Creer Littéraire",
                                                      "Pole.Creer Scientifique"}));
  TXiLibelleCours& libelles = *e.F.BaseXi->FLibelleCours;
  ASSERT_EQ(libelles.NombreArticles(), 3u);
  // Marked when they are created, not only when they are found in a file.
  for (uint32_t numero : libelles.NumerosArticles()) EXPECT_TRUE(libelles.EstPreExistant(numero));
  TXiModalite& modalites = *e.F.BaseXi->FModalite;
  EXPECT_EQ(static_cast<std::string>(modalites.Get(modalites.NumeroArticleVide()).Code), "");
  EXPECT_EQ(static_cast<std::string>(modalites.Get(modalites.NumeroCG()).Code), "CG");
  EXPECT_EQ(static_cast<std::string>(
                e.F.BaseXi->FPoleDisciplinaire->Get(e.F.BaseXi->FPoleDisciplinaire->NumeroArticleVide()).Libelle),
            "");

  // Every standard reason, with its colour, statuses and kind.
  e.LireVide("MOTIFABSENCERESSOURCE");
  // Five calls were already recorded by the labels and modalities, so the fifteen reasons take the
  // positions 5 to 19.
  ASSERT_EQ(e.Services.Appels.size(), 5u + 15u);
  // The text gives the label, the colour, the five statuses and the kind. Kind k is at position 4
  // + k: 1 at 5, 11 at 15 and 15 at 19. The colour 65535 is 0x00FFFF and 8388736 is 0x800080.
  EXPECT_EQ(e.Services.Appels[5], "Motif.Creer Maladie 65535 2.0.0.0.0 1");
  EXPECT_EQ(e.Services.Appels[15], "Motif.Creer Sortie pédagogique 8388736 3.4.4.4.0 11");
  EXPECT_EQ(e.Services.Appels[19], "Motif.Creer Stage 16711935 0.4.4.4.0 15");
  TXiMotifAbsenceRessource& motifs = *e.F.BaseXi->FMotifAbsenceRessource;
  // Starts at 1 because 0 is not a standard reason. Each kind must lead to its article and that
  // article back to the same kind and label.
  for (uint8_t g = 1; g < NombreMotifsParDefaut; ++g) {
    const auto genre = static_cast<M>(g);
    const uint32_t numero = motifs.MotifStandard(genre);
    // The cast to int makes a failure print the number; a uint8_t would be printed as a character.
    ASSERT_NE(numero, 0u) << int(g);
    EXPECT_EQ(motifs.Get(numero).GenreDefaut, genre);
    EXPECT_EQ(static_cast<std::string>(motifs.Get(numero).Libelle), LibelleMotifAbsenceParDefaut(genre));
  }
}

// A predefined article already there (a label, a reason in another case) is found, not created; examples
// are made only in a table that had no article; a search-only pass creates nothing and records 0.
TEST(StockageVocabulaireZYV, LesArticlesPredefinisSontTrouvesOuSeulementCherches) {
  {
    TInitiauxEssai e;
    ASSERT_EQ(e.Lire("LIBELLECOURS", 4, {TRecord(46).A(0, Entier(4)).A(4, Large(u"TD")).Octets}), "");
    // "TD" is missing from the calls because the record already provides it; the other two are
    // still created around it.
    EXPECT_EQ(e.Services.Appels, (std::vector<std::string>{"LibelleCours.Creer Cours", "LibelleCours.Creer TP"}));
    // A label found in the file gets the same mark as one that was created.
    EXPECT_TRUE(e.F.BaseXi->FLibelleCours->EstPreExistant(e.Numero("TXiLibelleCours", 4)));
    ASSERT_EQ(e.Lire("POLEDISCIPLINAIRE", 5, {TRecord(70).A(0, Entier(5)).A(4, Large(u"Langues")).Octets}), "");
    // The empty article is created in any case. The three examples are left out because the table
    // already had "Langues".
    EXPECT_EQ(e.Poles.Appels, std::vector<std::string>{"Pole.Creer "});
    ASSERT_EQ(e.Lire("MOTIFABSENCERESSOURCE", 6, {TRecord(67).A(0, Entier(6)).A(13, Large(u"MALADIE")).Octets}), "");
    // The two calls come from the labels above and 14 of the 15 reasons are created; the pole is
    // recorded in its own list and does not count here.
    EXPECT_EQ(e.Services.Appels.size(), 2u + 14u);
    // The standard reason now points to the article read from the file, although its label is in
    // capitals.
    EXPECT_EQ(e.F.BaseXi->FMotifAbsenceRessource->MotifStandard(M::madMaladie),
              e.Numero("TXiMotifAbsenceRessource", 6));
  }
  {
    TInitiauxEssai e;
    // The managers are called directly, without a read, because the search-only pass is chosen by
    // the argument true.
    IPtr<TGestionnaireArticlesInitiauxMotifAbsenceRessource> motifs(
        Creer<TGestionnaireArticlesInitiauxMotifAbsenceRessource>(e.F.BaseXi));
    // Plants a wrong number first. Without it the 0 expected below could simply be the initial
    // value; this way the pass must have overwritten it.
    e.F.BaseXi->FMotifAbsenceRessource->_AffecterMotifStandard(M::madStage, 99);
    motifs->GererArticlesPreExistants(true);
    IPtr<TGestionnaireArticlesInitiauxPoleDisciplinaire> poles(
        Creer<TGestionnaireArticlesInitiauxPoleDisciplinaire>(e.F.BaseXi));
    poles->GererArticleVide(true);
    IPtr<TGestionnaireArticlesInitiauxPonderation> ponderations(
        Creer<TGestionnaireArticlesInitiauxPonderation>(e.F.BaseXi));
    ponderations->GererArticlesPreExistants(true);
    EXPECT_TRUE(e.Services.Appels.empty());
    EXPECT_TRUE(e.Poles.Appels.empty());
    // Covers the reason that held 99 as well as those never set.
    for (uint8_t g = 1; g < NombreMotifsParDefaut; ++g)
      EXPECT_EQ(e.F.BaseXi->FMotifAbsenceRessource->MotifStandard(static_cast<M>(g)), 0u) << int(g);
    EXPECT_EQ(e.F.BaseXi->FPonderation->NumeroPonderationNeutre(), 0u);
  }
  {
    // A failing service leaves the article absent; the load goes on.
    TInitiauxEssai e;
    // Set before the read, because the creations happen while the empty datum is being read.
    e.Services.Echec = true;
    e.LireVide("MODALITE");
    // Both creations are tried: the failure of the first does not stop the second. LireVide has
    // also checked that the read reports no error.
    EXPECT_EQ(e.Services.Appels.size(), 2u);
    EXPECT_EQ(e.F.BaseXi->FModalite->NombreArticles(), 0u);
    // The number of the missing article stays 0, the value that means "none".
    EXPECT_EQ(e.F.BaseXi->FModalite->NumeroCG(), 0u);
  }
}

TEST(StockageVocabulaireZYV, LesPonderationsSelonLeReglage) {
  const struct {
    bool soixantiemes;
    std::vector<std::string> appels;
    // The numerator of the neutral weighting: 1 for 1/1, or 60 for 60/60, so the ratio is 1 under
    // both settings.
    double neutre;
  } cas[] = {
      {false,
       {"Ponderation.Creer 1/1 0", "Ponderation.Creer 1.25/1 0", "Ponderation.Creer 0.75/1 0",
        "Ponderation.Creer 1.5/1 0", "Ponderation.Creer 1.75/1 0", "Ponderation.Creer 2/1 0",
        "Ponderation.Creer 0.5/1 0"},
       1},
      {true, {"Ponderation.Creer 60/60 0", "Ponderation.Creer 50/60 0"}, 60},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.soixantiemes);
    // Built before the fixture, so the setting is active when the table is read and is restored
    // only after the base has been destroyed.
    TSoixantiemes reglage(c.soixantiemes);
    TInitiauxEssai e;
    e.LireVide("PONDERATION");
    // The neutral weighting comes first in both lists; in sixtieths only one other is created,
    // 50/60.
    EXPECT_EQ(e.Services.Appels, c.appels);
    TXiPonderation& ponderations = *e.F.BaseXi->FPonderation;
    const uint32_t neutre = ponderations.NumeroPonderationNeutre();
    ASSERT_NE(neutre, 0u);
    EXPECT_EQ(ponderations.Get(neutre).Numerateur, c.neutre);
    // The neutral weighting is known by its own number and does not carry the mark, unlike all the
    // others created with it, as the loop checks.
    EXPECT_FALSE(ponderations.EstPreExistant(neutre));
    for (uint32_t numero : ponderations.NumerosArticles())
      if (numero != neutre) {
        EXPECT_TRUE(ponderations.EstPreExistant(numero));
      }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
