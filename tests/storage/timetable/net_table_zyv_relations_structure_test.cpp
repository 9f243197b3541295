// The class-structure and pupil relations: current records built by hand read and written back byte for
// byte, the layout each version reads (three for the pupils' subjects), the older layouts, and the
// course elements of the placings, read before the courses and kept through a save and a reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/net_table_zyv_relations_structure.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"
#include "storage/timetable/support/tables_stockees_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// In the order of the product base: the placings before the courses.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  // A local static, built on the first call and then shared. Keep the placings ahead of the
  // courses when adding a table: the last test depends on a placing being read while its course is
  // still unknown.
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurFamille::Instancier,
      &TInstanciateurRelationGroupeComposante::Instancier,
      &TInstanciateurRelationPartiesDeClasse::Instancier,
      &TInstanciateurRelationRessourceEleve::Instancier,
      &TInstanciateurRelationMatiereEleve::Instancier,
      &TInstanciateurRelationFamille::Instancier,
      &TInstanciateurCours::Instancier,
  };
  return instanciations;
}

TEST(StockageRelationsStructureZYV, ChaqueVersionLitSaDisposition) {
  VerifierClassesLues(
      Instanciations(),
      {
          {"RELATIONMATIEREELEVE", VersionZYV(13, 9, 0, 0), "TNetRelationMatiereEleveZYVAvant1400"},
          {"RELATIONMATIEREELEVE", VersionZYV(14, 0, 0, 0), "TNetRelationMatiereEleveZYVAvant1500"},
          {"RELATIONMATIEREELEVE", VersionZYV(14, 0, 99, 0), "TNetRelationMatiereEleve"},
          {"RELATIONGROUPECOMPOSANTE", VersionZYV(14, 0, 98, 0), "TNetRelationGroupeComposanteZYVAvant1500"},
          {"RELATIONPARTIESDECLASSE", VersionZYV(14, 0, 98, 0), "TNetRelationPartiesDeClasseZYVAvant1500"},
          {"RELATIONRESSOURCEELEVE", VersionZYV(14, 0, 98, 0), "TNetRelationRessourceEleveZYVAvant1500"},
          {"RELATIONFAMILLE", VersionZYV(14, 0, 98, 0), "TNetRelationFamilleZYVAvant1500"},
          {"RELATIONFAMILLE", VersionZYV(14, 0, 99, 0), "TNetRelationFamille"},
      });
}

// A family of a genre and one of its sub-families: their Idents.
struct TFamille {
  // Both fields are Idents, ready to be put into a placing's record.
  uint32_t Famille;
  uint32_t SousFamille;
};
// Creates the family first, because the sub-family needs its table number. Both numbers are
// converted to Idents only at the end, for use in records.
TFamille NouvelleFamille(TTablesZYVEssai& AEssai, TypeGenreFamille AGenre) {
  TypeFamille f;
  AEssai.F.BaseXi->FFamille->InitialiserArticle(f);
  // The genre's number goes into the name, so families of two genres do not share one.
  f.Nom = TypeChaineCourte30("Famille " + std::to_string(static_cast<int>(AGenre)));
  f.GenreFamille = AGenre;
  const uint32_t famille = AEssai.F.BaseXi->FFamille->CreerCS(f);
  TypeSousFamille s;
  AEssai.F.BaseXi->FSousFamille->InitialiserArticle(s);
  // Articles refer to each other by table number, so this takes the result of `CreerCS` and not
  // the Ident.
  s.NumeroFamille = famille;
  s.Nom = TypeChaineCourte30("Sous-famille");
  const uint32_t sousFamille = AEssai.F.BaseXi->FSousFamille->CreerCS(s);
  return {AEssai.F.BaseXi->FFamille->NumeroEnIdent(famille), AEssai.F.BaseXi->FSousFamille->NumeroEnIdent(sousFamille)};
}

TEST(StockageRelationsStructureZYV, LesRecordsCourantsSontRecritsOctetPourOctetEtCoupesNImporteOu) {
  TTablesZYVEssai e(Instanciations());
  const uint32_t groupe = e.Ident("TXiGroupe");
  const uint32_t classe = e.Ident("TXiClasse");
  // Two separate parts, so that exchanging the two sides of the relation between parts would show
  // in the bytes.
  const uint32_t partie1 = e.Ident("TXiPartieDeClasse");
  const uint32_t partie2 = e.Ident("TXiPartieDeClasse");
  const uint32_t eleve = e.Ident("TXiEleve");
  const uint32_t matiere = e.Ident("TXiMatiere");
  const uint32_t salle = e.Ident("TXiSalle");
  // A placing's record has no genre of its own, so the family has to be one of rooms for the
  // element to be looked up among the rooms.
  const TFamille salles = NouvelleFamille(e, TypeGenreFamille::FamSalle);
  e.AllerRetour("RELATIONGROUPECOMPOSANTE",
                TRecord(13).A(0, Entier(1)).A(4, Entier(groupe)).A(8, Entier(classe)).A(12, Octet(2)).Octets);
  // Two Idents, then two separate one-byte fields at 12 and 13, which gives 14 bytes.
  e.AllerRetour("RELATIONPARTIESDECLASSE",
                TRecord(14).A(0, Entier(2)).A(4, Entier(partie1)).A(8, Entier(partie2)).A(12, H("01 01")).Octets);
  // The byte at 4 tells what kind of resource the Ident at 5 names: 3 goes with a part of a class
  // here, and 0 with a teacher in the older layout tested below.
  e.AllerRetour("RELATIONRESSOURCEELEVE",
                TRecord(13).A(0, Entier(3)).A(4, Octet(3)).A(5, Entier(partie1)).A(9, Entier(eleve)).Octets);
  // The year's genre and the election mode are single bytes side by side at 16 and 17. They get
  // different values, 1 and 5, so that one cannot be taken for the other.
  e.AllerRetour("RELATIONMATIEREELEVE", TRecord(18)
                                            .A(0, Entier(4))
                                            .A(4, Entier(matiere))
                                            .A(8, Entier(eleve))
                                            .A(12, Entier(3))
                                            .A(16, Octet(1))
                                            .A(17, Octet(5))
                                            .Octets);
  e.AllerRetour("RELATIONFAMILLE", TRecord(16)
                                       .A(0, Entier(5))
                                       .A(4, Entier(salle))
                                       .A(8, Entier(salles.Famille))
                                       .A(12, Entier(salles.SousFamille))
                                       .Octets);
  // The genre was not in the record: it must have come from the family named at offset 8. The
  // element's Ident at 4 must then have been resolved to a room's number.
  const auto placement = e.Article(e.F.BaseXi->FRelationFamille, 5);
  EXPECT_EQ(placement.GenreFamille, TypeGenreFamille::FamSalle);
  EXPECT_EQ(placement.NumeroElement, e.Numero("TXiSalle", salle));
  // As these calls follow the round trips, a record of each table has been read by then; each
  // table goes with its own storage class.
  VerifierStockage(*e.F.BaseXi->FRelationGroupeComposante, *e.F.NetXi("RELATIONGROUPECOMPOSANTE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationPartiesDeClasse, *e.F.NetXi("RELATIONPARTIESDECLASSE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationRessourceEleve, *e.F.NetXi("RELATIONRESSOURCEELEVE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationMatiereEleve, *e.F.NetXi("RELATIONMATIEREELEVE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationFamille, *e.F.NetXi("RELATIONFAMILLE"), FormatterZYV());
}

TEST(StockageRelationsStructureZYV, LesDispositionsAnciennes) {
  // One version on each side of the change that added the year's genre and the election mode.
  for (const TypeVersion& version : {VersionZYV(13, 9, 0, 0), VersionZYV(14, 0, 0, 0)}) {
    SCOPED_TRACE(version.NoVersion);
    TTablesZYVEssai e(Instanciations(), version);
    const uint32_t matiere = e.Ident("TXiMatiere");
    const uint32_t eleve = e.Ident("TXiEleve");
    const bool avant14 = version.NoVersion == 13;
    TRecord r(avant14 ? 16 : 20);
    r.A(0, Entier(1)).A(4, Entier(matiere)).A(8, Entier(eleve)).A(12, Entier(2));
    // 01 reads as the previous year and 03 as `Facultative`; the two FF bytes are padding and must
    // have no effect.
    if (!avant14) r.A(16, H("01 03 FF FF"));
    ASSERT_EQ(e.Lire("RELATIONMATIEREELEVE", 1, {r.Octets}), "");
    const auto m = e.Article(e.F.BaseXi->FRelationMatiereEleve, 1);
    EXPECT_EQ(m.NumeroMatiere, e.Numero("TXiMatiere", matiere));
    EXPECT_EQ(m.Ordre, 2u);
    // A record from before 14 says nothing of the year or of the election mode, so the article
    // must get the current year and `SansModalite`.
    EXPECT_EQ(m.GenreAnnee, avant14 ? TypeGenreAnnee::IA_EnCours : TypeGenreAnnee::IA_Precedente);
    EXPECT_EQ(m.ModaliteDElection, avant14 ? TypeModaliteDElection::SansModalite : TypeModaliteDElection::Facultative);
  }
  TTablesZYVEssai e(Instanciations(), VersionZYV(14, 0, 98, 0));
  const uint32_t professeur = e.Ident("TXiProfesseur");
  const uint32_t eleve = e.Ident("TXiEleve");
  // The kind of resource at 4 is padded to four bytes, so the resource lies at 8 and the pupil at
  // 12, against 5 and 9 in the current layout. Kind 0 must send the Ident to the teachers.
  ASSERT_EQ(
      e.Lire("RELATIONRESSOURCEELEVE", 1,
             {TRecord(16).A(0, Entier(1)).A(4, H("00 FF FF FF")).A(8, Entier(professeur)).A(12, Entier(eleve)).Octets}),
      "");
  const auto r = e.Article(e.F.BaseXi->FRelationRessourceEleve, 1);
  EXPECT_EQ(r.NumeroRessource, e.Numero("TXiProfesseur", professeur));
  EXPECT_EQ(r.NumeroEleve, e.Numero("TXiEleve", eleve));
}

// The placings are read before the courses: a course element keeps its stored Ident until the courses
// are loaded, then takes the course's number; a course's family survives a save and a reload.
TEST(StockageRelationsStructureZYV, LaFamilleDUnCoursSurvitALEnregistrementEtAuRechargement) {
  std::string placements, cours;
  uint32_t identCours = 0;
  {
    TTablesZYVEssai e(Instanciations());
    identCours = e.Ident("TXiCours");
    const TFamille familleCours = NouvelleFamille(e, TypeGenreFamille::FamCours);
    // Read with the base open and the course already present, so the element becomes the course's
    // number at once, as the next check shows.
    ASSERT_EQ(e.Lire("RELATIONFAMILLE", 1,
                     {TRecord(16)
                          .A(0, Entier(1))
                          .A(4, Entier(identCours))
                          .A(8, Entier(familleCours.Famille))
                          .A(12, Entier(familleCours.SousFamille))
                          .Octets}),
              "");
    ASSERT_EQ(e.Article(e.F.BaseXi->FRelationFamille, 1).NumeroElement, e.Numero("TXiCours", identCours));
    // Both tables are saved before either is emptied; these bytes play the part of the file in the
    // reload.
    placements = EcrireDonnee(*e.F.NetXi("RELATIONFAMILLE"), FormatterZYV());
    cours = EcrireDonnee(*e.F.NetXi("COURS"), FormatterZYV());
    // Reloaded as the base reads its file: the placings, then the courses.
    e.F.NetBase->ActiverEtatBase(ebEnChargement);
    const uint32_t numeroCours = e.Numero("TXiCours", identCours);
    // Emptying both tables is what recreates the start of a load: when the placings are read
    // again, their course does not exist yet.
    e.F.BaseXi->FRelationFamille->Vider();
    e.F.BaseXi->FCours->Vider();
    // The loading state must already be on here, because it allows the placing to keep an Ident
    // that matches no course for the moment.
    LireDonnee(*e.F.NetXi("RELATIONFAMILLE"), placements, FormatterZYV());
    // For now the field holds the stored Ident itself and not a table number. Code that runs
    // between the two reads cannot use it as a course number.
    EXPECT_EQ(e.Article(e.F.BaseXi->FRelationFamille, 1).NumeroElement, identCours);
    // Reading the courses completes the placings, so the loading state may be left only after
    // this.
    LireDonnee(*e.F.NetXi("COURS"), cours, FormatterZYV());
    e.F.NetBase->DesactiverEtatBase(ebEnChargement);
    // Looked up again because the reloaded course need not have the number it had before the table
    // was emptied; the Ident is what stays the same.
    const uint32_t relu = e.Numero("TXiCours", identCours);
    ASSERT_NE(relu, 0u);
    (void)numeroCours;
    const auto placement = e.Article(e.F.BaseXi->FRelationFamille, 1);
    EXPECT_EQ(placement.GenreFamille, TypeGenreFamille::FamCours);
    EXPECT_EQ(placement.NumeroElement, relu);
    // Saved again: the same bytes.
    EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi("RELATIONFAMILLE"), FormatterZYV())), Hex(placements));
  }
  // A course Ident that names no course once the courses are loaded leaves no element.
  TTablesZYVEssai e(Instanciations());
  // The family must be one of courses, since it is for course elements that the resolution is put
  // off until later.
  const TFamille familleCours = NouvelleFamille(e, TypeGenreFamille::FamCours);
  e.F.NetBase->ActiverEtatBase(ebEnChargement);
  // 5555 matches no course, yet the read must report no error: during a load the course could
  // still arrive.
  ASSERT_EQ(e.Lire("RELATIONFAMILLE", 1,
                   {TRecord(16)
                        .A(0, Entier(1))
                        .A(4, Entier(5555))
                        .A(8, Entier(familleCours.Famille))
                        .A(12, Entier(familleCours.SousFamille))
                        .Octets}),
            "");
  // An empty course table is enough to trigger the resolution. Without this read the placing would
  // still hold 5555 as if it were a number.
  ASSERT_EQ(e.Lire("COURS", 0, {}), "");
  e.F.NetBase->DesactiverEtatBase(ebEnChargement);
  // The unresolved Ident is replaced by 0 and the placing itself stays in the table.
  EXPECT_EQ(e.Article(e.F.BaseXi->FRelationFamille, 1).NumeroElement, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
