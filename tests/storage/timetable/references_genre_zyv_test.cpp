// The references whose table follows a kind field, as one table of cases over every stored table that
// has one: the kind's table resolves the Ident; a kind designating no table gives 0 and its text, read
// or written, while the record's other references are still converted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "storage/timetable/net_table_zyv_absences.h"
#include "storage/timetable/net_table_zyv_relation_cours_ressource.h"
#include "storage/timetable/net_table_zyv_relations_gep.h"
#include "storage/timetable/net_table_zyv_relations_structure.h"
#include "storage/timetable/net_table_zyv_ressources_datees.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"
#include "storage/timetable/support/tables_stockees_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Checks references whose target table is picked by another field of the same record. Records are
// built byte by byte with real Idents from the trial tables, read into the in-memory table, and
// the resulting numbers compared with the ones expected for those Idents. The main test then
// converts the article back and looks at the text and bytes again, so it needs the read to come
// first. The other tests cover rules that do not fit that table of cases: a group's component, a
// national link, and a family placing whose kind comes from the family itself.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  // Built on the first call and kept until the program ends, so the reference handed to the
  // fixture's base constructor stays valid for each test that creates a fixture.
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurMotifAbsenceRessource::Instancier,
      &TInstanciateurFamille::Instancier,
      &TInstanciateurRelationFamille::Instancier,
      &TInstanciateurRelationGroupeComposante::Instancier,
      &TInstanciateurRelationRessourceEleve::Instancier,
      &TInstanciateurRelationGroupeDivisionGEP::Instancier,
      &TInstanciateurRelationCoursRessource::Instancier,
      &TInstanciateurAbsenceRessource::Instancier,
      &TInstanciateurDisponibilite::Instancier,
      &TInstanciateurDisponibiliteRencontre::Instancier,
      &TInstanciateurModificationRessource::Instancier,
      &TInstanciateurPublication::Instancier,
      &TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier,
      &TInstanciateurRelationAssouplissementMatiereRessource::Instancier,
  };
  return instanciations;
}

// The fixture each test creates for itself. Its members hold the Idents that the hand-built
// records refer to, so a lookup that fails can be blamed on the kind and not on a missing target.
struct TGenresEssai : TTablesZYVEssai {
  // The base is constructed before the members below, whatever the order of writing, which is what
  // lets their initialisers call Ident on tables that already exist.
  TGenresEssai() : TTablesZYVEssai(Instanciations()) {}
  uint32_t Motif = Ident("TXiMotifAbsenceRessource");
  uint32_t Professeur = Ident("TXiProfesseur");
  uint32_t Classe = Ident("TXiClasse");
  uint32_t Partie = Ident("TXiPartieDeClasse");
  uint32_t Salle = Ident("TXiSalle");
  uint32_t Groupe = Ident("TXiGroupe");
  uint32_t Eleve = Ident("TXiEleve");
  uint32_t Responsable = Ident("TXiResponsable");
  uint32_t Cours = Ident("TXiCours");
  uint32_t Session = Ident("TXiSessionRencontre");
  uint32_t Matiere = Ident("TXiMatiere");
  uint32_t DivisionGEP = Ident("TXiDivisionGEP");
  uint32_t GroupeGEP = Ident("TXiGroupeGEP");
  uint32_t Alternance = Ident("TXiAlternance");
};

// The article of Ident 1 of the table, converted for writing.
template <class T>
std::function<std::string(const char*, std::string&)> Reecrire(TGenresEssai& AEssai, TXiClientServeur<T>* ATable) {
  // The fixture is captured by reference and the table pointer by value: the returned function
  // must not outlive the fixture, but it may outlive this call. The article is fetched when the
  // function runs, not when the case is declared, so it sees what the read has just stored.
  return [&AEssai, ATable](const char* ANom, std::string& ANet) {
    return AEssai.Serialiser(ANom, AEssai.Article(ATable, 1), ANet);
  };
}

// The kind byte follows four 4-byte integers, so it sits at offset 16 and the resource's Ident at
// 17. With the closing integer the record is 25 bytes long: 4 x 4 + 1 + 4 + 4.
std::string Absence(uint32_t AMotif, uint8_t AGenre, uint32_t ARessource) {
  return Entier(1) + Entier(2) + Entier(3) + Entier(AMotif) + Octet(AGenre) + Entier(ARessource) + Entier(0);
}

TEST(ReferencesParGenreZYV, LeGenreChoisitLaTableOuSignaleSonAbsence) {
  TGenresEssai e;
  // 180 bytes that are not zero, so a bit field lost during the conversion would show. Placed at
  // offset 13 they fill the meeting record exactly to its end: 13 + 180 = 193.
  const std::string bits(180, '\x33');
  const struct Cas {
    const char* cas;
    const char* nom;
    // A function rather than a string: the bytes are made when the loop reaches the case. It
    // captures the fixture and the bits by reference, which is sound because both live as long as
    // the array.
    std::function<std::string()> record;
    // Must not be null, since the loop tests its first character to tell a failing case from a
    // good one.
    const char* message;  // the one error expected ("" none)
    // May be null when the texts of the read and of the write are all the case has to check.
    std::function<void()> verifier;
    // The article of Ident 1 converted for writing: the error's text, the bytes in the string.
    std::function<std::string(const char*, std::string&)> ecrire;
  } cas[] = {
      {"an absence of a room", "ABSENCERESSOURCE", [&] { return Absence(e.Motif, 4, e.Salle); }, "",
       [&] {
         // Kind 4 sends the Ident to the rooms. The next case changes only this byte to 5, so the
         // difference in outcome comes from the kind alone.
         const auto a = e.Article(e.F.BaseXi->FAbsenceRessource, 1);
         EXPECT_EQ(a.NumeroRessource, e.Numero("TXiSalle", e.Salle));
       },
       Reecrire(e, e.F.BaseXi->FAbsenceRessource)},
      {"an absence of kind 5", "ABSENCERESSOURCE", [&] { return Absence(e.Motif, 5, e.Salle); },
       MsgRessourceInexistante,
       [&] {
         const auto a = e.Article(e.F.BaseXi->FAbsenceRessource, 1);
         EXPECT_EQ(a.NumeroRessource, 0u);
         // The reason's Ident is still resolved, which shows that the kind without table drops its
         // own reference and does not stop the rest of the record.
         EXPECT_EQ(a.NumeroMotif, e.Numero("TXiMotifAbsenceRessource", e.Motif));
       },
       Reecrire(e, e.F.BaseXi->FAbsenceRessource)},
      {"a modification of kind 7", "MODIFICATIONRESSOURCE",
       [&] { return TRecord(426).A(0, Entier(1)).A(4, Octet(7)).A(5, Entier(e.Responsable)).Octets; },
       MsgRessourceInexistante,
       [&] { EXPECT_EQ(e.Article(e.F.BaseXi->FModificationRessource, 1).NumeroRessource, 0u); },
       Reecrire(e, e.F.BaseXi->FModificationRessource)},
      {"a modification of a guardian", "MODIFICATIONRESSOURCE",
       [&] { return TRecord(426).A(0, Entier(1)).A(4, Octet(6)).A(5, Entier(e.Responsable)).Octets; }, "",
       [&] {
         // The same guardian Ident as in the case before, where kind 7 gave 0; kind 6 finds it
         // among the guardians.
         EXPECT_EQ(e.Article(e.F.BaseXi->FModificationRessource, 1).NumeroRessource,
                   e.Numero("TXiResponsable", e.Responsable));
       },
       Reecrire(e, e.F.BaseXi->FModificationRessource)},
      {"a publication of kind 7", "PUBLICATION",
       [&] { return TRecord(430).A(0, Entier(1)).A(4, Octet(7)).A(5, Entier(e.Eleve)).Octets; },
       MsgRessourceInexistante, nullptr, Reecrire(e, e.F.BaseXi->FPublication)},
      {"a priority of kind 5", "PRIORITERESSOURCEGROUPEDESALLES",
       [&] { return TRecord(17).A(0, Entier(1)).A(4, Entier(e.Salle)).A(8, Entier(e.Groupe)).A(12, Octet(5)).Octets; },
       MsgRessourceInexistante,
       [&] {
         const auto p = e.Article(e.F.BaseXi->FPrioriteRessourceGroupeDeSalles, 1);
         EXPECT_EQ(p.NumeroRessource, 0u);
         // This reference has a fixed table, the rooms, and does not depend on the kind, so it is
         // found even though the resource beside it gives 0.
         EXPECT_EQ(p.NumeroGroupeDeSalles, e.Numero("TXiSalle", e.Salle));
       },
       Reecrire(e, e.F.BaseXi->FPrioriteRessourceGroupeDeSalles)},
      {"a relaxation of kind 9", "RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
       [&] {
         // The kind is at offset 5 here, not 4 as in several other records, and the byte before it
         // is not set by the case.
         return TRecord(14).A(0, Entier(1)).A(5, Octet(9)).A(6, Entier(e.Classe)).A(10, Entier(e.Matiere)).Octets;
       },
       MsgRessourceInexistante, nullptr, Reecrire(e, e.F.BaseXi->FRelationAssouplissementMatiereRessource)},
      {"an availability of a course", "DISPONIBILITE",
       [&] { return TRecord(26).A(0, Entier(1)).A(4, Octet(3)).A(5, Entier(e.Cours)).Octets; }, "",
       [&] { EXPECT_EQ(e.Article(e.F.BaseXi->FDisponibilite, 1).NumeroArticle, e.Numero("TXiCours", e.Cours)); },
       Reecrire(e, e.F.BaseXi->FDisponibilite)},
      {"an availability of kind 4", "DISPONIBILITE",
       [&] { return TRecord(26).A(0, Entier(1)).A(4, Octet(4)).A(5, Entier(e.Cours)).Octets; },
       MsgArticleDispoInexistant, [&] { EXPECT_EQ(e.Article(e.F.BaseXi->FDisponibilite, 1).NumeroArticle, 0u); },
       Reecrire(e, e.F.BaseXi->FDisponibilite)},
      {"a meeting unavailability of no kind", "DISPONIBILITERENCONTRE",
       [&] {
         // Offset 12, where the kind goes, is deliberately not filled, while the teacher's Ident
         // at 8 is a real one: without a kind, even a valid Ident cannot be resolved.
         return TRecord(193).A(0, Entier(1)).A(4, Entier(e.Session)).A(8, Entier(e.Professeur)).A(13, bits).Octets;
       },
       MsgElementRencontreInexistant,
       [&] {
         const auto d = e.Article(e.F.BaseXi->FDisponibiliteRencontre, 1);
         EXPECT_EQ(d.NumeroElement, 0u);
         EXPECT_EQ(d.NumeroSessionRencontre, e.Numero("TXiSessionRencontre", e.Session));
         // Compares the stored bits with the raw bytes of the record, so an unresolved element
         // must not cost the rest of the article.
         EXPECT_EQ(Hex(&d.Indisponibilites, 180), Hex(bits));
       },
       Reecrire(e, e.F.BaseXi->FDisponibiliteRencontre)},
      {"a meeting unavailability of kind 5", "DISPONIBILITERENCONTRE",
       [&] {
         return TRecord(193)
             .A(0, Entier(1))
             .A(4, Entier(e.Session))
             .A(8, Entier(e.Professeur))
             .A(12, Octet(5))
             .A(13, bits)
             .Octets;
       },
       MsgElementRencontreInexistant, nullptr, Reecrire(e, e.F.BaseXi->FDisponibiliteRencontre)},
      {"a teacher's meeting unavailability", "DISPONIBILITERENCONTRE",
       [&] {
         // Differs from the case before only by the byte at offset 12, 2 instead of 5, and the
         // same Ident is now found among the teachers.
         return TRecord(193)
             .A(0, Entier(1))
             .A(4, Entier(e.Session))
             .A(8, Entier(e.Professeur))
             .A(12, Octet(2))
             .A(13, bits)
             .Octets;
       },
       "",
       [&] {
         EXPECT_EQ(e.Article(e.F.BaseXi->FDisponibiliteRencontre, 1).NumeroElement,
                   e.Numero("TXiProfesseur", e.Professeur));
       },
       Reecrire(e, e.F.BaseXi->FDisponibiliteRencontre)},
      {"a pupil resource of kind 5", "RELATIONRESSOURCEELEVE",
       [&] { return TRecord(13).A(0, Entier(1)).A(4, Octet(5)).A(5, Entier(e.Classe)).A(9, Entier(e.Eleve)).Octets; },
       MsgRessourceInexistante,
       [&] {
         const auto r = e.Article(e.F.BaseXi->FRelationRessourceEleve, 1);
         EXPECT_EQ(r.NumeroRessource, 0u);
         // The pupil comes after the resource in the record, at offset 9, and must still be
         // converted once the kind has been reported.
         EXPECT_EQ(r.NumeroEleve, e.Numero("TXiEleve", e.Eleve));
       },
       Reecrire(e, e.F.BaseXi->FRelationRessourceEleve)},
      {"a course resource of kind 7", "RELATIONCOURSRESSOURCE",
       [&] {
         // Course, alternation and subject are given real Idents so that the kind is the only
         // thing wrong; an unknown one among them could bring a second error into the text.
         return TRecord(72)
             .A(0, Entier(1))
             .A(4, Entier(e.Cours))
             .A(8, Entier(e.Professeur))
             .A(12, Octet(7))
             .A(55, Entier(e.Alternance))
             .A(63, Entier(e.Matiere))
             .Octets;
       },
       MsgRelationCoursRessourceGenreInvalide, nullptr, Reecrire(e, e.F.BaseXi->FRelationCoursRessource)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    TNetXi* netXi = e.F.NetXi(c.nom);
    // A fatal assertion leaves the whole test function, so the cases after this one would not run.
    ASSERT_NE(netXi, nullptr);
    // Several cases share a table and all of them use Ident 1. Without emptying it, a check could
    // pass on the article left by the case before.
    netXi->XiObj()->Vider();
    const std::string record = c.record();
    const std::string erreur = e.Lire(c.nom, 1, {record});
    if (*c.message) {
      EXPECT_NE(erreur.find(c.message), std::string::npos) << erreur;
      // A failed lookup in a real table would be worded this way. Its absence shows that no table
      // was searched for the bad kind and that the record's other Idents were found.
      EXPECT_EQ(erreur.find("Article inexistant"), std::string::npos) << erreur;
    } else {
      EXPECT_EQ(erreur, "");
    }
    if (c.verifier) c.verifier();
    // Written back: a kind without table writes Ident 0 and reports its text again; the other bytes as read.
    std::string net;
    const std::string texte = c.ecrire(c.nom, net);
    if (*c.message) {
      EXPECT_NE(texte.find(c.message), std::string::npos) << texte;
    } else {
      EXPECT_EQ(texte, "");
      // The whole record is compared only when the kind has a table. Otherwise the Ident written
      // is 0 while the record held a real one, so the bytes would differ by design.
      EXPECT_EQ(Hex(net), Hex(record));
    }
  }
}

// A group's component: a class for the genre Classe, a class part for every other genre.
TEST(ReferencesParGenreZYV, LaComposanteDUnGroupe) {
  TGenresEssai e;
  for (uint8_t genre = 0; genre <= 4; ++genre) {
    SCOPED_TRACE(int(genre));
    // Each round writes Ident 1 again, so the table is emptied to keep the check below from
    // reading the article of the previous genre.
    e.F.BaseXi->FRelationGroupeComposante->Vider();
    // Genre 2 takes the class; 0, 1, 3 and 4 take the class part. The expected number below makes
    // the same choice, so the two must change together.
    const uint32_t composante = genre == 2 ? e.Classe : e.Partie;
    ASSERT_EQ(
        e.Lire(
            "RELATIONGROUPECOMPOSANTE", 1,
            {TRecord(13).A(0, Entier(1)).A(4, Entier(e.Groupe)).A(8, Entier(composante)).A(12, Octet(genre)).Octets}),
        "");
    EXPECT_EQ(e.Article(e.F.BaseXi->FRelationGroupeComposante, 1).NumeroComposante,
              e.Numero(genre == 2 ? "TXiClasse" : "TXiPartieDeClasse", composante));
  }
  // The class's Ident under genre 3 is looked for among the class parts.
  e.F.BaseXi->FRelationGroupeComposante->Vider();
  // The shift of 1000 keeps the Ident from matching a class part by chance: a class of Ident 5
  // would give 1005. The test relies on no part having that Ident.
  const std::string erreur =
      e.Lire("RELATIONGROUPECOMPOSANTE", 1,
             {TRecord(13).A(0, Entier(1)).A(4, Entier(e.Groupe)).A(8, Entier(e.Classe + 1000)).A(12, Octet(3)).Octets});
  // The error names the table that was searched, which is how the test can tell that genre 3 went
  // to the class parts.
  EXPECT_NE(erreur.find("PartieDeClasse"), std::string::npos) << erreur;
}

// A national group-division link: the group among the national divisions for genre 0, among the
// national groups for genre 1.
TEST(ReferencesParGenreZYV, LeGroupeDUnLienGroupeDivision) {
  TGenresEssai e;
  // The division's Ident fills both references, at offsets 5 and 9. Only the one at 5 depends on
  // the genre byte at 4.
  ASSERT_EQ(
      e.Lire(
          "RELATIONGROUPEDIVISIONGEP", 1,
          {TRecord(13).A(0, Entier(1)).A(4, Octet(0)).A(5, Entier(e.DivisionGEP)).A(9, Entier(e.DivisionGEP)).Octets}),
      "");
  EXPECT_EQ(e.Article(e.F.BaseXi->FRelationGroupeDivisionGEP, 1).NumeroGroupe,
            e.Numero("TXiDivisionGEP", e.DivisionGEP));
  // Read as Ident 2 without emptying the table, so it does not collide with the first link. Only
  // the genre and the group's Ident change.
  ASSERT_EQ(
      e.Lire("RELATIONGROUPEDIVISIONGEP", 2,
             {TRecord(13).A(0, Entier(2)).A(4, Octet(1)).A(5, Entier(e.GroupeGEP)).A(9, Entier(e.DivisionGEP)).Octets}),
      "");
  EXPECT_EQ(e.Article(e.F.BaseXi->FRelationGroupeDivisionGEP, 2).NumeroGroupe, e.Numero("TXiGroupeGEP", e.GroupeGEP));
}

// A placing whose family is unknown: two errors, the family's and the element's; genre and element 0.
TEST(ReferencesParGenreZYV, UnePlacementDeFamilleInconnue) {
  TGenresEssai e;
  // The record is four Idents of 4 bytes with no kind byte: the element's kind has to come from
  // the family. Family 4444 does not exist, so the element cannot be resolved although the
  // subject's Ident at offset 4 is real.
  const std::string erreur = e.Lire("RELATIONFAMILLE", 1,
                                    {TRecord(16)
                                         .A(0, Entier(1))
                                         .A(4, Entier(e.Matiere))
                                         .A(8, Entier(4444))
                                         .A(12, Entier(e.Ident("TXiSousFamille")))
                                         .Octets});
  // Both texts are looked for in the same string, because the first error must not hide the
  // second.
  EXPECT_NE(erreur.find("IDENT = 4444"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find(MsgElementFamilleInexistant), std::string::npos) << erreur;
  const auto r = e.Article(e.F.BaseXi->FRelationFamille, 1);
  EXPECT_EQ(r.NumeroFamille, 0u);
  // With no family found there is no kind to copy, so the article keeps the value meaning none, in
  // step with the element number 0 below.
  EXPECT_EQ(r.GenreFamille, TypeGenreFamille::FamAucun);
  EXPECT_EQ(r.NumeroElement, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
