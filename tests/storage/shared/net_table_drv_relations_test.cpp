// Storage of the calendar links, the medical information of the medical files, the subject - national
// subject links and the stage - pillar links: the current layouts byte for byte (fixtures built by hand
// from their tables) and back, cut at any byte; the class chosen at the version boundaries; the older
// layouts; the origin deduced for older calendar links (its truth table); the empty link and the yearly
// links asked of the service.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "storage/shared/net_table_drv_relations.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_regimes_liens_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Only the link tables have their storage under test here. The tables they join are filled
// directly through the base, and the links are then read and written by their data names.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier,
    &TInstanciateurRelationDossierInfoMedical::Instancier, &TInstanciateurRelationMatiereMatiereGEP::Instancier,
    &TInstanciateurRelationPalierPilierDeCompetence::Instancier};

using R = TypeOrigineCreationRAPCC;
using OA = TypeOrigineCreationAlternance;
using OP = TypeOrigineCreationPeriodeCalendrier;
using M = TypeModeleCalendrier;

// Used for reading the links in their older layouts, of either product. The current layouts are
// read and written without it.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// A national subject of that code, of the school base's establishment (which it needs).
uint32_t NouvelleMatiereGEP(TBaseXiDrv& ABase, const char* ACode) {
  // Three articles are created in a chain, each needing the number of the one before: the
  // establishment, its base, then the subject. The result is the subject's number in its table,
  // not its Ident, so a caller that builds a stored record still has to look the Ident up.
  TypeEtablissement e;
  ABase.FEtablissement->InitialiserArticle(e);
  const uint32_t etablissement = ABase.FEtablissement->CreerCS(e);
  TypeEtablissementBase eb;
  ABase.FEtablissementBase->InitialiserArticle(eb);
  eb.NumeroEtablissement = etablissement;
  const uint32_t etablissementBase = ABase.FEtablissementBase->CreerCS(eb);
  TypeMatiereGEP mg;
  ABase.FMatiereGEP->InitialiserArticle(mg);
  mg.Code = TypeChaineCourte6(ACode);
  mg.NumeroEtablissementBase = etablissementBase;
  return ABase.FMatiereGEP->CreerCS(mg);
}

// The alternations, periods and calendars the calendar links of a test join, by number.
struct TCalendriers {
  // Building this adds the articles to the base at once, so it comes before a read that refers to
  // them. It keeps a reference to the base and must not outlive it. The choice covers what the
  // deduction of an origin tells apart: an empty, a yearly and a user alternation, the whole year
  // against shorter periods, and four calendar models.
  explicit TCalendriers(TBaseXiDrv& ABase) : Base(ABase) {
    AltVide = Alternance(OA::OCA_Vide, "");
    AltH = Alternance(OA::OCA_Pre_H, "H");
    AltUtilisateur = Alternance(OA::OCA_Utilisateur, "X");
    Annee = Periode(OP::OCPC_Pre_AnneeComplete, "Année");
    Trimestre = Periode(OP::OCPC_Expl_Trimestriel, "Trimestre 1");
    Semestre = Periode(OP::OCPC_Expl_Semestriel, "Semestre 1");
    Semaine = Periode(OP::OCPC_Expl_Hebdo, "Semaine A");
    CalTrimestriel = Calendrier(M::Trimestriel, 1);
    CalSemestriel = Calendrier(M::Semestriel, 2);
    CalHebdomadaire = Calendrier(M::Hebdomadaire, 3);
    CalPersonnalise = Calendrier(M::Personnalise, 4);
  }
  // Returns the number in the table, as Periode and Calendrier do. The origin is set explicitly
  // because the deduction and the standard lookups go by it.
  uint32_t Alternance(OA AOrigine, const char* ACode) {
    TypeAlternance a;
    Base.FAlternance->InitialiserArticle(a);
    a.OrigineCreation = AOrigine;
    a.Code = TypeChaineCourte3(ACode);
    return Base.FAlternance->CreerCS(a);
  }
  uint32_t Periode(OP AOrigine, const char* ALibelle) {
    TypePeriodeCalendrier p;
    Base.FPeriodeCalendrier->InitialiserArticle(p);
    p.OrigineCreation = AOrigine;
    p.Libelle = TypeChaineCourte25(ALibelle);
    return Base.FPeriodeCalendrier->CreerCS(p);
  }
  // The rank also makes up the label, so the four calendars differ in both.
  uint32_t Calendrier(M AModele, uint32_t ARang) {
    TypeCalendrier c;
    Base.FCalendrier->InitialiserArticle(c);
    c.ModeleCalendrier = AModele;
    c.Rang = ARang;
    c.Libelle = TypeChaineCourte25("Calendrier " + std::to_string(ARang));
    return Base.FCalendrier->CreerCS(c);
  }
  // The stored links refer to other articles by Ident, while the model refers to them by number.
  // These three helpers make the passage from one to the other when a record is built by hand.
  uint32_t IdentAlternance(uint32_t ANumero) { return Base.FAlternance->Get(ANumero).Ident; }
  uint32_t IdentPeriode(uint32_t ANumero) { return Base.FPeriodeCalendrier->Get(ANumero).Ident; }
  // A link may have no calendar. Zero is therefore passed through as Ident 0 instead of being
  // looked up.
  uint32_t IdentCalendrier(uint32_t ANumero) { return ANumero ? Base.FCalendrier->Get(ANumero).Ident : 0; }

  TBaseXiDrv& Base;
  uint32_t AltVide = 0, AltH = 0, AltUtilisateur = 0;
  uint32_t Annee = 0, Trimestre = 0, Semestre = 0, Semaine = 0;
  uint32_t CalTrimestriel = 0, CalSemestriel = 0, CalHebdomadaire = 0, CalPersonnalise = 0;
};

TEST(StockageRelations, OriginOfAnOlderCalendarLink) {
  TStockageTables f(Tables);
  TCalendriers c(*f.BaseXi);
  // A number that none of the articles just created has, used in turn for the alternation, the
  // period and the calendar.
  const uint32_t inconnu = 99;
  // With the empty alternation and the whole year, only the absence of a calendar gives Vide; a
  // calendar number gives Pre_AltVidePeAnnuelle even when unknown. With a shorter period the
  // calendar must exist: the period matching its model gives the Expl_ origin, another gives
  // Pre_AltVidePeriode. The yearly alternation counts only with the whole year, whatever the
  // calendar. What remains goes to Utilisateur, an unknown or absent alternation and an unknown
  // period included.
  const struct {
    const char* Cas;
    uint32_t Alternance, Periode, Calendrier;
    R Origine;
  } cas[] = {
      {"empty alternation, whole year, no calendar", c.AltVide, c.Annee, 0, R::OCRAPCC_Vide},
      {"empty alternation, whole year, a calendar", c.AltVide, c.Annee, c.CalTrimestriel,
       R::OCRAPCC_Pre_AltVidePeAnnuelle},
      {"empty alternation, whole year, an unknown calendar", c.AltVide, c.Annee, inconnu,
       R::OCRAPCC_Pre_AltVidePeAnnuelle},
      {"empty alternation, term of a half-year calendar", c.AltVide, c.Trimestre, c.CalSemestriel,
       R::OCRAPCC_Pre_AltVidePeriode},
      {"empty alternation, term of a term calendar", c.AltVide, c.Trimestre, c.CalTrimestriel,
       R::OCRAPCC_Expl_Trimestrielles},
      {"empty alternation, half-year of a half-year calendar", c.AltVide, c.Semestre, c.CalSemestriel,
       R::OCRAPCC_Expl_Semestrielles},
      {"empty alternation, week of a weekly calendar", c.AltVide, c.Semaine, c.CalHebdomadaire, R::OCRAPCC_Expl_Hebdo},
      {"empty alternation, week of a custom calendar", c.AltVide, c.Semaine, c.CalPersonnalise,
       R::OCRAPCC_Pre_AltVidePeriode},
      {"empty alternation, term, no calendar", c.AltVide, c.Trimestre, 0, R::OCRAPCC_Utilisateur},
      {"empty alternation, term, an unknown calendar", c.AltVide, c.Trimestre, inconnu, R::OCRAPCC_Utilisateur},
      {"yearly alternation, whole year, no calendar", c.AltH, c.Annee, 0, R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle},
      {"yearly alternation, whole year, a calendar", c.AltH, c.Annee, c.CalTrimestriel,
       R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle},
      {"yearly alternation, term of its model", c.AltH, c.Trimestre, c.CalTrimestriel, R::OCRAPCC_Utilisateur},
      {"user alternation, whole year", c.AltUtilisateur, c.Annee, 0, R::OCRAPCC_Utilisateur},
      {"unknown alternation", inconnu, c.Annee, 0, R::OCRAPCC_Utilisateur},
      {"no alternation", 0, c.Annee, 0, R::OCRAPCC_Utilisateur},
      {"unknown period", c.AltVide, inconnu, 0, R::OCRAPCC_Utilisateur},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Cas);
    // The function takes numbers of the tables, not Idents, and looks the articles up in the base
    // it is given.
    EXPECT_EQ(OrigineCreationRAPCCDeduite(f.BaseXi, k.Alternance, k.Periode, k.Calendrier), k.Origine);
  }
}

// A 15-format link is read with its origin deduced; an unknown alternation reads as none, with its
// error, and the user origin; written again in the current layout with the origin.
TEST(StockageRelations, OlderCalendarLinksGetTheirOrigin) {
  // Version 15.0 lies between 14.0.99 and 16, where the link is stored without its origin. The
  // joined articles are created before the read, since both the references and the origin are
  // worked out from them.
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  TCalendriers c(*f.BaseXi);
  // The older record is four integers, 16 bytes in all. The current one puts the origin in a byte
  // at offset 4, which moves the three references by one and makes 17.
  const auto lien = [&](uint32_t AIdent, uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    return TRecord(16)
        .A(0, Entier(static_cast<int32_t>(AIdent)))
        .A(4, Entier(static_cast<int32_t>(AAlternance)))
        .A(8, Entier(static_cast<int32_t>(APeriode)))
        .A(12, Entier(static_cast<int32_t>(ACalendrier)))
        .Octets;
  };
  const uint32_t vide = c.IdentAlternance(c.AltVide), annee = c.IdentPeriode(c.Annee);
  const uint32_t semestriel = c.IdentCalendrier(c.CalSemestriel);
  // Links 1 to 3 differ by one element at a time: no calendar, then a half-year calendar, then a
  // term instead of the whole year. Link 4 names an alternation 77 that does not exist, to show
  // that a broken reference is reported without ending the read.
  const std::string erreur = Lire(f.NetXi("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"),
                                  Entete(4, 4) + lien(1, vide, annee, 0) + lien(2, vide, annee, semestriel) +
                                      lien(3, vide, c.IdentPeriode(c.Trimestre), semestriel) + lien(4, 77, annee, 0),
                                  FormatterTBX());
  EXPECT_NE(erreur.find("Article inexistant TXiAlternance - IDENT = 77"), std::string::npos) << erreur;
  const auto liens = ArticlesParIdent(*f.BaseXi->FRelationAlternancePeriodeCalendrierCalendrier);
  // The faulty link is counted too: it stays in the table with no alternation.
  ASSERT_EQ(liens.size(), 4u);
  // These follow the truth table. Link 3 joins a term to a half-year calendar, so the period does
  // not match the model and the origin is Pre_AltVidePeriode. Link 4 was deduced from an
  // alternation of 0, which gives the user origin.
  EXPECT_EQ(liens.at(1).OrigineCreation, R::OCRAPCC_Vide);
  EXPECT_EQ(liens.at(2).OrigineCreation, R::OCRAPCC_Pre_AltVidePeAnnuelle);
  EXPECT_EQ(liens.at(3).OrigineCreation, R::OCRAPCC_Pre_AltVidePeriode);
  EXPECT_EQ(liens.at(4).NumeroAlternance, 0u);
  EXPECT_EQ(liens.at(4).OrigineCreation, R::OCRAPCC_Utilisateur);
  // The empty link read is the table's empty article.
  EXPECT_EQ(f.BaseXi->FRelationAlternancePeriodeCalendrierCalendrier->NumeroArticleVide(),
            f.BaseXi->FRelationAlternancePeriodeCalendrierCalendrier->NumeroArticleDOrigineCreation(R::OCRAPCC_Vide));
}

TEST(StockageRelations, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  // One article goes into each link table, after the articles it joins, whose numbers it needs.
  // Having a single link per table lets the expected header be the same for the four, with Ident
  // 1.
  TStockageTables f(Tables);
  TBaseXiDrv& b = *f.BaseXi;
  TCalendriers c(b);
  TypeRelationAlternancePeriodeCalendrierCalendrier l;
  b.FRelationAlternancePeriodeCalendrierCalendrier->InitialiserArticle(l);
  l.OrigineCreation = R::OCRAPCC_Expl_Semestrielles;
  l.NumeroAlternance = c.AltVide;
  l.NumeroPeriodeCalendrier = c.Semestre;
  l.NumeroCalendrier = c.CalSemestriel;
  b.FRelationAlternancePeriodeCalendrierCalendrier->CreerCS(l);

  TypeDossierMedical d;
  b.FDossierMedical->InitialiserArticle(d);
  d.NomMedecin = "Dr Martin";
  const uint32_t dossier = b.FDossierMedical->CreerCS(d);
  TypeInfoMedicale im;
  b.FInfoMedicale->InitialiserArticle(im);
  im.Libelle = "Asthme";
  const uint32_t info = b.FInfoMedicale->CreerCS(im);
  TypeRelationDossierInfoMedical rdim;
  b.FRelationDossierInfoMedical->InitialiserArticle(rdim);
  rdim.NumeroDossierMedical = dossier;
  rdim.NumeroInfoMedicale = info;
  // This value has an exact binary form, so that writing it and reading it back can be compared
  // without a tolerance.
  rdim.DateRappel = 45000.5;
  b.FRelationDossierInfoMedical->CreerCS(rdim);

  TypeMatiere m;
  b.FMatiere->InitialiserArticle(m);
  m.Libelle = "Mathématiques";
  m.Code = "MATHS";
  const uint32_t matiere = b.FMatiere->CreerCS(m);
  const uint32_t matiereGEP = NouvelleMatiereGEP(b, "MA");
  // Besides its two references the link has its own code and registration number, both stored in
  // the record. They are filled by hand here, so the fixture expects exactly these texts.
  TypeRelationMatiereMatiereGEP rm;
  b.FRelationMatiereMatiereGEP->InitialiserArticle(rm);
  rm.NumeroMatiere = matiere;
  rm.NumeroMatiereGEP = matiereGEP;
  rm.CodeMatiereGEP = TypeChaineCourte6("MA");
  rm.MatriculeMatiereGEP = TypeChaineCourte6("061300");
  b.FRelationMatiereMatiereGEP->CreerCS(rm);

  TypePalier pa;
  b.FPalier->InitialiserArticle(pa);
  pa.Libelle = "Palier 3";
  pa.Code = "P3";
  const uint32_t palier = b.FPalier->CreerCS(pa);
  TypePilierDeCompetence pi;
  b.FPilierDeCompetence->InitialiserArticle(pi);
  pi.Code = "C1";
  pi.Libelle = "Maîtrise de la langue";
  pi.Ordre = 1;
  const uint32_t pilier = b.FPilierDeCompetence->CreerCS(pi);
  TypeRelationPalierPilierDeCompetence rp;
  b.FRelationPalierPilierDeCompetence->InitialiserArticle(rp);
  rp.NumeroPalier = palier;
  rp.NumeroPilierDeCompetence = pilier;
  b.FRelationPalierPilierDeCompetence->CreerCS(rp);

  const auto ident = [](uint32_t AIdent) { return Entier(static_cast<int32_t>(AIdent)); };
  // The eight bytes of the double are copied as they lie in memory, so the fixture has the byte
  // order of the machine that runs the test.
  std::string date(8, '\0');
  const double rappel = 45000.5;
  std::memcpy(date.data(), &rappel, 8);
  // The records are packed, without alignment: the calendar link has its origin at 4 and its
  // references at 5, 9 and 13, and ends at 17. The medical link puts its date at 12, for 20 bytes.
  // In the subject link each text takes (6 + 1) * 2 = 14 bytes, hence 12, 26 and a size of 40. The
  // Idents are asked of the tables rather than assumed.
  const struct {
    const char* Donnee;
    std::string Record;
  } cas[] = {
      {"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", TRecord(17)
                                                            .A(0, Entier(1))
                                                            .A(4, H("06"))
                                                            .A(5, ident(c.IdentAlternance(c.AltVide)))
                                                            .A(9, ident(c.IdentPeriode(c.Semestre)))
                                                            .A(13, ident(c.IdentCalendrier(c.CalSemestriel)))
                                                            .Octets},
      {"RELATIONDOSSIERINFOMEDICALE", TRecord(20)
                                          .A(0, Entier(1))
                                          .A(4, ident(b.FDossierMedical->Get(dossier).Ident))
                                          .A(8, ident(b.FInfoMedicale->Get(info).Ident))
                                          .A(12, date)
                                          .Octets},
      {"RELATIONMATIEREMATIEREGEP", TRecord(40)
                                        .A(0, Entier(1))
                                        .A(4, ident(b.FMatiere->Get(matiere).Ident))
                                        .A(8, ident(b.FMatiereGEP->Get(matiereGEP).Ident))
                                        .A(12, Large(u"MA"))
                                        .A(26, Large(u"061300"))
                                        .Octets},
      {"RELATIONPALIERPILIERDECOMPETENCE", TRecord(12)
                                               .A(0, Entier(1))
                                               .A(4, ident(b.FPalier->Get(palier).Ident))
                                               .A(8, ident(b.FPilierDeCompetence->Get(pilier).Ident))
                                               .Octets},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Donnee);
    // The header and the marks are added here because they are the same for the four layouts; the
    // cases hold only the bare record.
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi(k.Donnee), FormatterZYV())), Hex(Entete(1, 1) + Marque(k.Record)));
  }
  // The joined tables are left filled for these round trips, because reading a link back has to
  // find the articles its Idents name.
  VerifierStockage(*b.FRelationAlternancePeriodeCalendrierCalendrier,
                   *f.NetXi("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"), FormatterZYV());
  VerifierStockage(*b.FRelationDossierInfoMedical, *f.NetXi("RELATIONDOSSIERINFOMEDICALE"), FormatterZYV());
  VerifierStockage(*b.FRelationMatiereMatiereGEP, *f.NetXi("RELATIONMATIEREMATIEREGEP"), FormatterZYV());
  VerifierStockage(*b.FRelationPalierPilierDeCompetence, *f.NetXi("RELATIONPALIERPILIERDECOMPETENCE"), FormatterZYV());
}

TEST(StockageRelations, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", PNV_ZYV, Version("ZYV", 14, 0, 98, 0),
       "TNetRelationAlternancePeriodeCalendrierZYVAvant1500", 16},
      {"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", PNV_ZYV, Version("ZYV", 14, 0, 99, 0),
       "TNetRelationAlternancePeriodeCalendrierZYVAvant1600", 16},
      {"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", PNV_ZYV, Version("ZYV", 16, 0, 0, 0),
       "TNetRelationAlternancePeriodeCalendrierCalendrier", 17},
      {"RELATIONDOSSIERINFOMEDICALE", PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0),
       "TNetRelationDossierInfoMedicalTBXAvant11_0_0", 24},
      {"RELATIONDOSSIERINFOMEDICALE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetRelationDossierInfoMedical", 20},
      {"RELATIONMATIEREMATIEREGEP", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetRelationMatiereMatiereGEPZYVAvant1500",
       28},
      {"RELATIONMATIEREMATIEREGEP", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetRelationMatiereMatiereGEP", 40},
      {"RELATIONPALIERPILIERDECOMPETENCE", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetRelationPalierPilierDeCompetence",
       12},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Classe);
    TStockageTables f(Tables, k.Produit, k.Version);
    EXPECT_EQ(f.NetXi(k.Donnee)->ClassName(), k.Classe);
    EXPECT_EQ(f.NetXi(k.Donnee)->TailleNetArticle(), k.Taille);
  }
  // The medical link is the only table here whose creation version is checked, on its current
  // class.
  TStockageTables f(Tables);
  EXPECT_EQ(f.NetXi("RELATIONDOSSIERINFOMEDICALE")->VersionCreation().NoVersion, 10u);
}

// A marks 10 medical link keeps its reminder date from offset 16; a 14-format national subject link
// keeps 6 characters of an 8-character registration number. Both need their two references.
TEST(StockageRelations, OlderMedicalAndSubjectLinks) {
  {
    // In this layout the date starts at 16, a multiple of 8, which leaves four unused bytes after
    // the second reference: 12 + 4 + 8 = 24. They are filled with FF, so that a date read from 12,
    // as in the current layout, would come out wrong.
    TStockageTables f(Tables, PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0));
    TypeDossierMedical d;
    f.BaseXi->FDossierMedical->InitialiserArticle(d);
    const uint32_t dossier = f.BaseXi->FDossierMedical->CreerCS(d);
    TypeInfoMedicale im;
    f.BaseXi->FInfoMedicale->InitialiserArticle(im);
    im.Libelle = "Allergie";
    const uint32_t info = f.BaseXi->FInfoMedicale->CreerCS(im);
    std::string date(8, '\0');
    const double rappel = 44197.25;
    std::memcpy(date.data(), &rappel, 8);
    // The second record leaves both references at zero. Unlike the calendar of a calendar link,
    // neither may be absent, so each gives its own error.
    const std::string erreur =
        Lire(f.NetXi("RELATIONDOSSIERINFOMEDICALE"),
             Entete(2, 2) +
                 TRecord(24)
                     .A(0, Entier(1))
                     .A(4, Entier(static_cast<int32_t>(f.BaseXi->FDossierMedical->Get(dossier).Ident)))
                     .A(8, Entier(static_cast<int32_t>(f.BaseXi->FInfoMedicale->Get(info).Ident)))
                     .A(12, "\xFF\xFF\xFF\xFF")
                     .A(16, date)
                     .Octets +
                 TRecord(24).A(0, Entier(2)).A(16, date).Octets,
             FormatterTBX());
    // Both messages are expected for the one record: the first missing reference does not hide the
    // second. The first link is then checked to have been read in full all the same.
    EXPECT_NE(erreur.find("TXiDossierMedical - IDENT = 0"), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("TXiInfoMedicale - IDENT = 0"), std::string::npos) << erreur;
    const auto liens = ArticlesParIdent(*f.BaseXi->FRelationDossierInfoMedical);
    EXPECT_EQ(liens.at(1).DateRappel, rappel);
    EXPECT_EQ(liens.at(1).NumeroDossierMedical, dossier);
    EXPECT_EQ(liens.at(1).NumeroInfoMedicale, info);
  }
  {
    // The older texts take one byte a character: the code has 7 bytes from 12, the registration
    // number 9 from 19, which gives 28. "03020001" is cut to "030200" and, as the empty error text
    // shows, the cut is not reported.
    TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
    TypeMatiere m;
    f.BaseXi->FMatiere->InitialiserArticle(m);
    m.Libelle = "Anglais";
    const uint32_t matiere = f.BaseXi->FMatiere->CreerCS(m);
    const uint32_t matiereGEP = NouvelleMatiereGEP(*f.BaseXi, "AGL1");
    const std::string erreur =
        Lire(f.NetXi("RELATIONMATIEREMATIEREGEP"),
             Entete(1, 1) + TRecord(28)
                                .A(0, Entier(1))
                                .A(4, Entier(static_cast<int32_t>(f.BaseXi->FMatiere->Get(matiere).Ident)))
                                .A(8, Entier(static_cast<int32_t>(f.BaseXi->FMatiereGEP->Get(matiereGEP).Ident)))
                                .A(12, Ansi("AGL1"))
                                .A(19, Ansi("03020001"))
                                .Octets,
             FormatterTBX());
    EXPECT_EQ(erreur, "");
    const auto liens = ArticlesParIdent(*f.BaseXi->FRelationMatiereMatiereGEP);
    EXPECT_EQ(static_cast<std::string>(liens.at(1).CodeMatiereGEP), "AGL1");
    EXPECT_EQ(static_cast<std::string>(liens.at(1).MatriculeMatiereGEP), "030200");
  }
  {
    // No stage or pillar exists in this base. The record names stage 5 and leaves its pillar at
    // zero, and both are reported, so the rule also holds in the current layout.
    TStockageTables f(Tables);
    const std::string erreur = Lire(f.NetXi("RELATIONPALIERPILIERDECOMPETENCE"),
                                    Entete(1, 1) + Marque(TRecord(12).A(0, Entier(1)).A(4, Entier(5)).Octets));
    EXPECT_NE(erreur.find("TXiPalier - IDENT = 5"), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("TXiPilierDeCompetence - IDENT = 0"), std::string::npos) << erreur;
  }
}

// The empty link: found by its origin, else created on the empty alternation and the whole year; then
// the yearly links asked of the service. A search-only pass asks nothing.
TEST(StockageRelations, EmptyLinkAndYearlyLinks) {
  TStockageTables f(Tables);
  TCalendriers c(*f.BaseXi);
  // The period that stands for the whole year is named by hand, before the load. The expected call
  // contains this same number, as the period of the empty link.
  f.BaseXi->FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(c.Annee);
  TServicesRegimesLiensEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  ASSERT_EQ(Lire(f.NetXi("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"), Entete(0, 0)), "");
  // The order matters: the empty link comes first, the yearly links after. In the first call the
  // alternation is the standard empty one, found by its origin, then come the whole year and 0 for
  // no calendar.
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"Lien.Creer 1 " +
                                          std::to_string(f.BaseXi->FAlternance->NumeroAlternanceStd(OA::OCA_Vide)) +
                                          " " + std::to_string(c.Annee) + " 0",
                                      "Lien.CreerRelationsAlternancesAnnuellesCalendrier 0"}));
  TXiRelationAlternancePeriodeCalendrierCalendrier& liens = *f.BaseXi->FRelationAlternancePeriodeCalendrierCalendrier;
  // The service's creation must leave a real article behind, not just a recorded call. Its number
  // is kept to check later that the second pass did not replace it.
  const uint32_t vide = liens.NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(liens.Get(vide).OrigineCreation, R::OCRAPCC_Vide);

  // The calls of the load are forgotten, so that the list shows only what the passes below ask
  // for.
  services.Appels.clear();
  IPtr<TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier> gestionnaire(
      Creer<TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier>(f.BaseXi));
  // This pass is allowed to create, yet it asks for nothing, because the empty link is already
  // there and is found by its origin. The next one may only search, and so leaves the yearly links
  // alone.
  gestionnaire->GererArticleVide(false);
  gestionnaire->GererArticlesPreExistants(true);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(liens.NumeroArticleVide(), vide);
  // With true the relation is only looked for. No link joins these three articles, so the result
  // is 0, meaning none, and the service is still not called.
  EXPECT_EQ(gestionnaire->TrouverOuCreerRelation(true, R::OCRAPCC_Utilisateur, c.AltH, c.Annee, c.CalTrimestriel), 0u);
  EXPECT_TRUE(services.Appels.empty());
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these tables (first bytes 112 to 119), written into
// the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageRelations, DISABLED_WriteFuzzSeeds) {
  // Skipped by GoogleTest unless disabled tests are asked for, and stopped at once when the
  // variable does not name a folder.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // One seed for each storage class of the four link tables, with selectors from 0x70, which is
  // 112, to 0x77, which is 119. The two older calendar layouts have the same record, so the
  // selector alone sends them to different classes. The references are left at zero, so the seeds
  // need no joined article.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"relation_alternance_periode_calendrier_courante.bin",
       H("70") + Entete(1, 1) + Marque(TRecord(17).A(0, Entier(1)).A(4, H("01")).Octets)},
      {"relation_alternance_periode_calendrier_zyv_avant_1500.bin",
       H("71") + Entete(1, 1) + TRecord(16).A(0, Entier(1)).Octets},
      {"relation_alternance_periode_calendrier_zyv_avant_1600.bin",
       H("72") + Entete(1, 1) + TRecord(16).A(0, Entier(1)).Octets},
      {"relation_dossier_info_medicale_courante.bin",
       H("73") + Entete(1, 1) + Marque(TRecord(20).A(0, Entier(1)).Octets)},
      {"relation_dossier_info_medicale_tbx_avant_11_0_0.bin",
       H("74") + Entete(1, 1) + TRecord(24).A(0, Entier(1)).Octets},
      {"relation_matiere_matiere_gep_courante.bin",
       H("75") + Entete(1, 1) + Marque(TRecord(40).A(0, Entier(1)).A(12, Large(u"MA")).Octets)},
      {"relation_matiere_matiere_gep_zyv_avant_1500.bin",
       H("76") + Entete(1, 1) + TRecord(28).A(0, Entier(1)).A(12, Ansi("MA")).A(19, Ansi("03020001")).Octets},
      {"relation_palier_pilier_courante.bin", H("77") + Entete(1, 1) + Marque(TRecord(12).A(0, Entier(1)).Octets)},
  };
  // The bytes are written unchanged, in binary mode, and an existing file of the same name is
  // replaced. The folder itself is not created.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
