// Storage of the teachers: the current layout byte for byte (a fixture built by hand from its table) and
// back, cut at any byte; the class chosen by product and version; the splitting of this product's older
// records (constraints, address, logins, inspector) and of the marks product's (former teachers moved
// out, old teacher information taken over, teacher-tool login, default constraints), with the doubles'
// call logs; the two reserved teachers.
#include "storage/shared/net_table_drv_professeur.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_infos_professeur_tbx.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_personnes_essai.h"
#include "storage/shared/support/services_professeurs_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using ::testing::HasSubstr;

const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurProfesseur::Instancier};

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// The 8 bytes of a duration as the record holds them.
std::string Octets(const TypeDuree& ADuree) {
  // The raw memory of the duration is copied, so an expected record holds exactly the bytes of the
  // value in the base, with no rounding through hours or another unit.
  std::string octets(sizeof ADuree, '\0');
  std::memcpy(octets.data(), &ADuree, sizeof ADuree);
  return octets;
}

// The calls of the double but the creations of the two reserved teachers that a read ends with.
std::vector<std::string> SansReserves(std::vector<std::string> AAppels) {
  // The space that ends the prefix matters: without it the filter would also drop the
  // "ProfesseurHistorique.Creer" entries, which the former teachers' test counts. The list is
  // taken by value, so the double's own log stays whole.
  std::erase_if(AAppels, [](const std::string& AAppel) { return AAppel.starts_with("Professeur.Creer "); });
  return AAppels;
}

// A shared base registering the teachers only, opened as a file of that product and version, with the
// login enciphering of the tests, the doubles of the services, and the articles a teacher needs: the
// definitive status, the empty subject and profile 1 (each of ident 1).
struct TBaseProfesseurs {
  // The default version is the one the tests write with, which gives the current layout. The
  // references are created last, once the doubles are registered on the base, and before any read,
  // because the records of the tests point at them by ident 1.
  explicit TBaseProfesseurs(TypeProduitNorvane AProduit = PNV_ZYV, const TypeVersion& AVersion = VersionEcritureEssai())
      : f(Tables, AProduit, AVersion) {
    Personnes->Enregistrer(f.BaseXi);
    Services->Enregistrer(f.BaseXi);
    Profil1 = CreerReferencesProfesseur(*f.BaseXi);
  }

  // Net is the storage side, whose class depends on the product and version given to the
  // constructor. Professeurs is the table in memory that a read fills and a write takes its
  // articles from.
  TNetXi* Net() const { return f.NetXi("PROFESSEUR"); }
  TXiProfesseur* Professeurs() const { return f.BaseXi->FProfesseur; }
  // The datum of those records, each after its marker when the layout has one.
  std::string Donnee(uint32_t ACompteur, const std::vector<std::string>& ARecords) const {
    // The header carries the counter and then the number of records, taken from the list so that
    // the two cannot disagree. The tests pass a counter no lower than the highest ident they
    // store, such as 9 for idents 3, 4 and 5.
    std::string octets = Entete(ACompteur, static_cast<uint32_t>(ARecords.size()));
    // Whether a record has a marker is asked of the storage class opened for this version, so the
    // same helper serves old and current layouts.
    for (const std::string& r : ARecords) octets += Net()->InfosArticle().GestionCanaryArticle ? Marque(r) : r;
    return octets;
  }
  // Records know a teacher by ident, the tables in memory by number. An ident that was not loaded
  // gives 0, which the tests use to check that a teacher is absent.
  uint32_t Numero(uint32_t AIdent) const { return Professeurs()->IdentEnNumero(AIdent); }

  // Members are built in the order of their declaration: the enciphering is in place before the
  // base opens, and is removed only after the base is gone. Keep it ahead of f when adding
  // members.
  TChiffrementTestInstalle Chiffrement;
  TStockageTables f;
  UniqueObjet<TServicesPersonnesEssai> Personnes{Creer<TServicesPersonnesEssai>()};
  UniqueObjet<TServicesProfesseursEssai> Services{Creer<TServicesProfesseursEssai>()};
  uint32_t Profil1 = 0;
};

TEST(StockageProfesseur, CurrentLayoutWrittenByteForByteThenReadBackAndCutAnywhere) {
  TBaseProfesseurs b;
  TypeCivilite civilite;
  b.f.BaseXi->FCivilite->InitialiserArticle(civilite);
  civilite.Nom = "Mme";
  // The first civility of an empty table takes ident 1, the value set in NumeroCivilite below and
  // expected at offset 198 of the record.
  b.f.BaseXi->FCivilite->CreerCS(civilite);
  TypeProfesseur p;
  b.Professeurs()->InitialiserArticle(p);
  p.Nom = "Dupré";
  p.Prenom = "Élise";
  p.AbreviationNom = "DUP";
  p.NombreDoccurences = 2;
  p.NumeroCivilite = 1;
  p.NumeroIndividu = "12345";
  p.QuotiteService = TypeDuree::Create(18.0 / TypeDuree::UnitesHeures);
  p.RemplacantPotentiel = true;
  p.NombreHeuresP1 = 7;
  p.DateNaissance = 30000.0;
  p.Commentaire = "Remarque";
  p.NoteInspection = 15.5;
  p.EchelonGrade = 4;
  p.Support = TypeSupport::Gele;
  p.NUMEN = "NUM";
  p.CodeProfesseur = "C1";
  p.TentativeConnexionCompteAvecEchec[0] = 3;
  // The counters take two bytes each from offset 1793, so index 10 lands at 1793 + 10 * 2 = 1813.
  // Its two bytes differ, so a swapped byte order would show.
  p.TentativeConnexionCompteAvecEchec[10] = 0x0102;
  p.DestinataireInfosParent = true;
  uint32_t numero = CreerProfesseurViaService(*b.Services, p);
  ASSERT_NE(numero, 0u);
  // The article is fetched again because the expected durations below must be those the base holds
  // after the creation, not those of the local copy handed to the service.
  p = b.Professeurs()->Get(numero);

  // Each A call places bytes at a fixed offset, independently of the storage class, so a field
  // that moves or changes size breaks the comparison. For instance the four durations of 8 bytes
  // sit at 228, 236, 244 and 252, and the next field starts at 260.
  TRecord r(1817);
  r.A(0, Entier(1)).A(4, Large(u"Dupré")).A(66, Large(u"Élise")).A(100, Large(u"DUP"));
  r.A(194, Entier(2)).A(198, Entier(1)).A(206, Large(u"12345"));
  r.A(228, Octets(p.QuotiteAnnuelle)).A(236, Octets(p.QuotiteService)).A(244, Octets(p.QuotiteServiceRendu));
  r.A(252, Octets(p.MaxHeuresServices)).A(260, Entier(1)).A(264, "\x01").A(265, Entier(7));
  r.A(269, Double(30000.0)).A(465, Large(u"Remarque")).A(1013, Double(15.5));
  r.A(1025, Entier(1)).A(1029, Entier(1)).A(1033, Entier(1));
  r.A(1041, Entier(1)).A(1045, Entier(2)).A(1049, Entier(3));
  r.A(1123, Entier(4)).A(1147, "\x02").A(1176, Large(u"NUM")).A(1723, Large(u"C1"));
  r.A(1793, Mot(3)).A(1813, Mot(0x0102)).A(1815, "\x01").A(1816, "\x01");
  // The header announces a single teacher: the two reserved ones are created at the end of a read,
  // and none has run yet. Both sides are turned into hexadecimal so that a mismatch can be located
  // in the message.
  EXPECT_EQ(Hex(EcrireDonnee(*b.Net(), FormatterZYV())), Hex(b.Donnee(1, {r.Octets})));
  VerifierStockage(*b.Professeurs(), *b.Net(), FormatterZYV());
}

TEST(StockageProfesseur, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 13, 0, 4, 0), "TNetProfesseurZYVAvant1305", 680},
      {PNV_ZYV, Version("ZYV", 13, 0, 5, 0), "TNetProfesseurZYVAvant1401", 744},
      {PNV_ZYV, Version("ZYV", 13, 9, 9, 9), "TNetProfesseurZYVAvant1401", 744},
      {PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetProfesseurZYVAvant1500", 752},
      {PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetProfesseurZYVAvant1500", 752},
      {PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetProfesseurZYVAvant1600", 1324},
      {PNV_ZYV, Version("ZYV", 15, 0, 98, 9), "TNetProfesseurZYVAvant1600", 1324},
      {PNV_ZYV, Version("ZYV", 15, 0, 99, 0), "TNetProfesseur", 1817},
      {PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0), "TNetProfesseurTBXAvant11_0_0", 92},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetProfesseurTBXAvant12_0_0", 150},
      {PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetProfesseur", 1817},
      {PNV_DRAVON, Version("DRV", 1, 0, 0, 0), "TNetProfesseur", 1817},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe + std::string(" ") + std::to_string(c.Version.NoVersion));
    // The layout is chosen when the base is opened, so each case needs a base of its own.
    TBaseProfesseurs b(c.Produit, c.Version);
    // A missing storage class must stop the test here, as the next lines call through the pointer.
    ASSERT_NE(b.Net(), nullptr);
    EXPECT_EQ(b.Net()->ClassName(), c.Classe);
    EXPECT_EQ(b.Net()->TailleNetArticle(), c.Taille);
  }
}

// The converters a reading attaches: the former teachers' and the subjects' only for the marks product
// before 12.0.0; the inspectors' whenever the base converts.
TEST(StockageProfesseur, ConvertersAttachedByProductAndVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    // Historique covers two converters checked below, the former teachers' and that of the
    // subjects not yet read, which are expected to be present or absent together.
    bool Historique, Inspecteur;
  } cas[] = {
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), true, true},
      {PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), false, true},
      {PNV_ZYV, Version("ZYV", 14, 0, 0, 0), false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Version.NoVersion);
    TBaseProfesseurs b(c.Produit, c.Version);
    // No record is read in this test: the converters must already be in the dictionary once the
    // base is open, because a record being read may need them.
    TDictionnaireConvertisseurs* d = b.f.NetBase->Convertisseurs();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Get(NomConvertisseurProfesseurHistorique) != nullptr, c.Historique);
    EXPECT_EQ(d->Get(NomConvertisseurMatierePasEncoreLue) != nullptr, c.Historique);
    EXPECT_EQ(d->Get(NomConvertisseurInspecteur) != nullptr, c.Inspecteur);
  }
}

// An ANSI record of this product (752, 744 or 680 bytes) with the fields the tests vary.
struct TAncienZYV {
  // The tests fill this structure by position, as in {3, "Martin", "Paul", ...}. A new field
  // belongs at the end, since one inserted earlier would shift the values of the existing calls.
  uint32_t Ident = 0;
  std::string Nom, Prenom, EMail;
  bool SMS = false;
  // These are idents as stored in the file. Status 1 is the definitive status created by the
  // fixture; discipline 1 needs an article created by the test before the read.
  uint32_t Statut = 1, Discipline = 0, Matiere = 0;
  std::string Inspecteur;
};
std::string RecordAnsi(size_t ATaille, const TAncienZYV& A) {
  TRecord r(ATaille);
  // The three sizes share their start and a 24-byte tail, and fin is where that tail begins. The
  // 680-byte record has no inspector, so 656 + 24 = 680; the others insert 64 bytes for the
  // inspector, so 720 + 24 = 744.
  const size_t fin = ATaille == 680 ? 656 : 720;
  r.A(0, Entier(A.Ident)).A(4, Ansi(A.Nom)).A(35, Ansi(A.Prenom)).A(58, Ansi("infos")).A(99, Ansi(A.EMail));
  r.A(160, Entier(1)).A(168, Entier(A.Discipline)).A(172, Ansi("IND"));
  r.A(183, "\x01").A(200, Entier(6)).A(204, Entier(4)).A(208, Entier(3)).A(224, Entier(5)).A(228, Entier(2));
  r.A(232, Entier(1)).A(236, Entier(2)).A(240, Entier(A.Statut)).A(264, Ansi("Lyon")).A(368, Ansi("Note"));
  r.A(624, Ansi("1234567890123")).A(648, Double(12.0));
  // The inspector given by the caller is left out of the 680-byte record, where offset 656 already
  // belongs to the tail.
  if (ATaille != 680) r.A(656, Ansi(A.Inspecteur));
  // The text message flag is a single byte, yet the next number starts four bytes further, at fin
  // + 8: three bytes in between are left as they are.
  r.A(fin, Entier(A.Matiere)).A(fin + 4, std::string(1, A.SMS ? '\x01' : '\0'));
  r.A(fin + 8, Entier(1)).A(fin + 12, Entier(2)).A(fin + 16, Entier(3)).A(fin + 20, Entier(4));
  // Only the longest layout goes past 744; its byte there holds the half-board days. The value 5
  // sets two separate bits, so a plain true or false would not pass for it.
  if (ATaille == 752) r.A(744, "\x05");
  return r.Octets;
}

TEST(StockageProfesseur, AnOlderTeacherOfThisProductIsSplitIntoItsConstraintsAddressAndLogins) {
  TBaseProfesseurs b(PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  TypeDiscipline vide;
  b.f.BaseXi->FDiscipline->InitialiserArticle(vide);
  // It must exist before the read, because the records refer to it by ident 1. The conversion then
  // turns this empty discipline into no discipline at all, as checked below by NumeroDiscipline
  // being 0.
  b.f.BaseXi->FDiscipline->CreerCS(vide);  // the old empty discipline, ident 1
  const std::string donnee =
      b.Donnee(9, {RecordAnsi(752, {3, "Martin", "Paul", "p.martin@ecole.fr", false, 1, 1, 0, " Durand  Marie "}),
                   RecordAnsi(752, {4, "Petit", "Anne", "", false, 1, 1, 0, "Durand Marie"}),
                   RecordAnsi(752, {5, "Roux", "Léa", "", true, 1, 1, 0, ""})});
  // Lire returns the text of the errors met, so an empty string means that the three records were
  // converted without a complaint.
  ASSERT_EQ(Lire(b.Net(), donnee), "");

  // Each teacher gets these three logins, created in this order before the next record is handled.
  // The full log is therefore the same group repeated three times, nine entries in all.
  const std::vector<std::string> logins = {"Authentifiant.Creer 0 0", "Authentifiant.Creer 1 0",
                                           "Authentifiant.Creer 3 0"};
  std::vector<std::string> attendus;
  for (int i = 0; i < 3; ++i) attendus.insert(attendus.end(), logins.begin(), logins.end());
  EXPECT_EQ(b.Personnes->Appels, attendus);
  // Three teachers lead to one creation: " Durand  Marie " and "Durand Marie" give the same
  // inspector once the spaces are reduced, and the third record names none. The name is cut into
  // surname and first name at the space.
  EXPECT_EQ(SansReserves(b.Services->Appels), std::vector<std::string>{"Inspecteur.Creer Durand|Marie"});

  const TypeProfesseur martin = b.Professeurs()->Get(b.Numero(3));
  EXPECT_EQ(martin.Nom, "Martin");
  EXPECT_EQ(martin.NumeroAutorisation, b.Profil1);
  EXPECT_EQ(martin.NumeroDiscipline, 0u);
  // The record holds subject 0, and the teacher ends up with the number of the empty subject
  // rather than with 0, unlike the discipline above.
  EXPECT_EQ(martin.NumeroMatierePref, b.f.BaseXi->FMatiere->NumeroArticleVide());
  EXPECT_EQ(martin.NumeroInsee, "1234567890123");
  EXPECT_EQ(martin.QuotiteServiceRendu, TypeProfesseur{}.QuotiteServiceRendu);
  const TypeContraintesProfesseur c = b.f.BaseXi->FContraintesProfesseur->Get(martin.NumeroContraintes);
  EXPECT_TRUE(c.TravailEnDemiJournee);
  // The first seven values come from offsets 200 to 236 of the record and the last four from its
  // tail, at fin + 8 to fin + 20. Keeping both lists in the order of the record makes a shifted
  // field easy to spot.
  EXPECT_EQ((std::vector<uint32_t>{c.MaxHeuresParJour, c.MaxHeuresMatin, c.MaxHeuresApresMidi, c.MaxMatinsTravailles,
                                   c.MaxApresMidisTravailles, c.JoursLibresGarantis, c.DemiJoursLibresGarantis,
                                   c.JoursEcourtesAuPlusTotGarantis, c.NombreHeuresEcourteesAuPlusTot,
                                   c.JoursEcourtesAuPlusTardGarantis, c.NombreHeuresEcourteesAuPlusTard}),
            (std::vector<uint32_t>{6, 4, 3, 5, 2, 1, 2, 1, 2, 3, 4}));
  uint8_t jours = 0;
  // The set of days is copied as one raw byte to compare it with the byte placed at offset 744.
  std::memcpy(&jours, &c.JoursConcernesDemiPension, 1);
  EXPECT_EQ(jours, 5);
  const TypeCoordonnees adresse = b.f.BaseXi->FCoordonnees->Get(martin.NumeroCoordonnees);
  EXPECT_EQ(adresse.EMail, "p.martin@ecole.fr");
  // The permission follows from the presence of an e-mail address in the old record, while the one
  // for text messages follows its flag, false for this teacher.
  EXPECT_TRUE(adresse.EMailAutorise);
  EXPECT_FALSE(adresse.SMSAutorise);
  const TypeAuthentifiant ent = b.f.BaseXi->FAuthentifiant->Get(martin.NumeroAuthentifiantENT);
  EXPECT_EQ(ent.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_ENT);
  EXPECT_EQ(ent.GenreConnexion, TypeGenreConnexion::GConnex_PersonnelProfs);
  EXPECT_EQ(martin.NumeroAuthentifiantCAS, 0u);
  ASSERT_NE(martin.NumeroInspecteur, 0u);
  EXPECT_EQ(b.f.BaseXi->FInspecteurPedagogique->Get(martin.NumeroInspecteur).Prenom, "Marie");

  // Neither e-mail nor text messages: no address; the same inspector found again.
  const TypeProfesseur petit = b.Professeurs()->Get(b.Numero(4));
  EXPECT_EQ(petit.NumeroCoordonnees, 0u);
  EXPECT_EQ(petit.NumeroInspecteur, martin.NumeroInspecteur);
  // Text messages alone: an address without e-mail.
  const TypeProfesseur roux = b.Professeurs()->Get(b.Numero(5));
  const TypeCoordonnees sms = b.f.BaseXi->FCoordonnees->Get(roux.NumeroCoordonnees);
  EXPECT_TRUE(sms.SMSAutorise);
  EXPECT_FALSE(sms.EMailAutorise);
  EXPECT_EQ(roux.NumeroInspecteur, 0u);
  // Three teachers leave two addresses, Martin's and Roux's; Petit's record must not have created
  // an empty one.
  EXPECT_EQ(b.f.BaseXi->FCoordonnees->NombreArticles(), 2);
}

// The old establishment goes through the old establishments' translator (registered here by hand); one
// it does not translate leaves none.
TEST(StockageProfesseur, AnOlderEstablishmentIsTranslatedByTheOldEstablishmentsConverter) {
  TBaseProfesseurs b(PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  TypeDiscipline vide;
  b.f.BaseXi->FDiscipline->InitialiserArticle(vide);
  b.f.BaseXi->FDiscipline->CreerCS(vide);
  TypeEtablissement etablissement;
  b.f.BaseXi->FEtablissement->InitialiserArticle(etablissement);
  etablissement.Nom = "Collège";
  const uint32_t numero = b.f.BaseXi->FEtablissement->CreerCS(etablissement);
  TDictionnaireConvertisseurs* convertisseurs = b.f.NetBase->Convertisseurs();
  convertisseurs->AjouterTranslateurCardinal(NomConvertisseurEtablissementVS);
  // The translation goes from the old ident 50 to the new ident of the establishment, not to its
  // number in memory; the conversion then has to find the number, which is what the test compares.
  convertisseurs->AjouterTranslation(NomConvertisseurEtablissementVS, 50,
                                     b.f.BaseXi->FEtablissement->Get(numero).Ident);
  std::string connu = RecordAnsi(752, {3, "Martin", "Paul", "", false, 1, 1, 0, ""});
  std::string inconnu = RecordAnsi(752, {4, "Petit", "Anne", "", false, 1, 1, 0, ""});
  // RecordAnsi has no parameter for the establishment, so its four bytes at offset 356 are
  // overwritten afterwards. Replacing four bytes by four keeps the record at 752 bytes.
  connu.replace(356, 4, Entier(50));
  inconnu.replace(356, 4, Entier(51));
  // The result is empty although 51 has no translation: an unknown establishment is dropped
  // without an error.
  ASSERT_EQ(Lire(b.Net(), b.Donnee(9, {connu, inconnu})), "");
  EXPECT_EQ(b.Professeurs()->Get(b.Numero(3)).NumeroEtablissementVS, numero);
  EXPECT_EQ(b.Professeurs()->Get(b.Numero(4)).NumeroEtablissementVS, 0u);
}

TEST(StockageProfesseur, BeforeThirteenZeroFiveNeitherInspectorNorHalfBoardDays) {
  TBaseProfesseurs b(PNV_ZYV, Version("ZYV", 13, 0, 4, 0));
  TypeDiscipline vide;
  b.f.BaseXi->FDiscipline->InitialiserArticle(vide);
  b.f.BaseXi->FDiscipline->CreerCS(vide);
  ASSERT_EQ(Lire(b.Net(), b.Donnee(3, {RecordAnsi(680, {3, "Martin", "Paul", "", false, 1, 1, 0, ""})})), "");
  const TypeProfesseur martin = b.Professeurs()->Get(b.Numero(3));
  EXPECT_EQ(martin.NumeroInspecteur, 0u);
  TypeContraintesProfesseur defaut;
  b.f.BaseXi->FContraintesProfesseur->InitialiserArticle(defaut);
  const TypeContraintesProfesseur c = b.f.BaseXi->FContraintesProfesseur->Get(martin.NumeroContraintes);
  // This layout has no byte for the half-board days, so the constraints must keep the value
  // InitialiserArticle gives them.
  EXPECT_EQ(std::memcmp(&c.JoursConcernesDemiPension, &defaut.JoursConcernesDemiPension, 1), 0);
  // The 4 is the last number of the tail, at 656 + 20 = 676 here. Finding it shows that the tail
  // is read at its place in the shorter record and not 64 bytes too far.
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, 4u);
  EXPECT_TRUE(SansReserves(b.Services->Appels).empty());
}

// A marks-product record of the 12 layout (150 bytes).
std::string RecordTBX12(uint32_t AIdent, const std::u16string& ANom, const std::u16string& APrenom, bool AHistorique,
                        uint32_t AInfos = 0, uint32_t AAutorisation = 0) {
  TRecord r(150);
  r.A(0, Entier(AIdent)).A(4, Entier(AAutorisation)).A(8, Large(ANom)).A(70, Large(APrenom)).A(108, Entier(2));
  // The 28 bytes filled with 0x2A stand in the place of the enciphered password. They are not
  // deciphered on the way, so the same byte is expected in the login made from the record.
  r.A(112, std::string(28, '\x2A')).A(140, "\x01").A(141, std::string(1, AHistorique ? '\x01' : '\0'));
  r.A(142, Entier(AInfos));
  return r.Octets;
}

TEST(StockageProfesseur, MarksProductFormerTeachersMoveOutAndTheOthersGetTheirToolLoginAndConstraints) {
  TBaseProfesseurs b(PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0));
  ASSERT_EQ(
      Lire(b.Net(), b.Donnee(9, {RecordTBX12(7, u"Martin", u"Paul", true), RecordTBX12(8, u"Petit", u"Anne", false)}),
           FormatterTBX()),
      "");
  EXPECT_EQ(b.Professeurs()->NombreArticles(), 3);  // the reserved two and teacher 8
  // Teacher 7 was moved to the former teachers and must no longer be reachable by its old ident in
  // the table of teachers.
  EXPECT_EQ(b.Numero(7), 0u);
  EXPECT_EQ(SansReserves(b.Services->Appels), std::vector<std::string>{"ProfesseurHistorique.Creer Martin|Paul|0"});
  // No old teacher information in the base: only the teacher-tool login and the constraints.
  EXPECT_EQ(b.Personnes->Appels, std::vector<std::string>{"Authentifiant.Creer 3 0"});
  const TypeProfesseur petit = b.Professeurs()->Get(b.Numero(8));
  // The record carries profile 0, and in this layout the teacher then receives profile 1 with no
  // error reported.
  EXPECT_EQ(petit.NumeroAutorisation, b.Profil1);
  EXPECT_EQ(petit.NumeroAuthentifiant, 0u);
  EXPECT_EQ(petit.NumeroCoordonnees, 0u);
  EXPECT_NE(petit.NumeroContraintes, 0u);
  const TypeAuthentifiant outil = b.f.BaseXi->FAuthentifiant->Get(petit.NumeroAuthentifiantVestrel);
  EXPECT_EQ(outil.MotDePasse.FValeurCryptee[0], 0x2A);
  EXPECT_TRUE(outil.MasquerMDP);
  EXPECT_EQ(petit.NumeroGeneration, 2u);

  auto* separation = ConversionDynamique<TConvertisseurRessourceHistorique>(
      b.f.NetBase->Convertisseurs()->Get(NomConvertisseurProfesseurHistorique));
  ASSERT_NE(separation, nullptr);
  // Other records may still refer to the old ident 7, so the converter must answer with both the
  // new ident and the table to look in. For a teacher who stayed, such as 8, it gives back the
  // same ident and Historique false.
  const TypeRessourceHistorique ancien = separation->TranslaterHistorique(7);
  EXPECT_TRUE(ancien.Historique);
  const TypeProfesseurHistorique h =
      b.f.BaseXi->FProfesseurHistorique->Get(b.f.BaseXi->FProfesseurHistorique->IdentEnNumero(ancien.IdentRessource));
  EXPECT_EQ(h.Nom, "Martin");
  EXPECT_EQ(separation->TranslaterHistorique(8).IdentRessource, 8u);
  EXPECT_FALSE(separation->TranslaterHistorique(8).Historique);
}

TEST(StockageProfesseur, MarksProductTeacherTakesOverItsOldInformationAndRebuildsMarkedLogins) {
  TBaseProfesseurs b(PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0));
  auto* infos = Creer<TXiInfosProfesseurTbxAvantDravon>();
  // The fixture has no table of old teacher information, so it is added before the read. Its
  // presence is what lets the ident at offset 142 of the record be followed; the preceding test
  // covers a base without it.
  b.f.BaseXi->AjouterTable(infos);
  TypeAuthentifiant login;
  b.f.BaseXi->FAuthentifiant->InitialiserArticle(login);
  // A login that starts with "5KWE" is one the conversion must rebuild. The second login,
  // "PETIT.A", lacks that mark and serves to check that ordinary logins are left alone.
  ChaineVersLoginCrypte(login.Login, "5KWE0001");
  const uint32_t marque = b.f.BaseXi->FAuthentifiant->CreerCS(login);
  login.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_ENT;
  ChaineVersLoginCrypte(login.Login, "PETIT.A");
  const uint32_t garde = b.f.BaseXi->FAuthentifiant->CreerCS(login);
  TypeInfosProfesseurTbxAvantDravon i;
  infos->InitialiserArticle(i);
  i.NumeroAuthentifiant = marque;
  i.NumeroAuthentifiantENT = garde;
  // Twenty characters, more than the teacher keeps: the value is expected to come out cut to its
  // first sixteen.
  i.NUMEN = "12345678901234567890";
  i.CodeProfesseur = "PA";
  i.DestinataireInfosParents = true;
  i.TentativeConnexionCompteAvecEchec[2] = 4;
  infos->CreerCS(i);  // ident 1

  // Teacher 8 refers to information 1, created just above, and teacher 9 to information 77, which
  // does not exist. One read thus shows the takeover and its failure.
  const std::string donnee =
      b.Donnee(9, {RecordTBX12(8, u"Petit", u"Anne", false, 1), RecordTBX12(9, u"Roux", u"Léa", false, 77)});
  // The failure on teacher 9 does not stop the read: it comes back as text, and both teachers are
  // looked up in the base below.
  const std::string erreur = Lire(b.Net(), donnee, FormatterTBX());
  EXPECT_THAT(erreur, HasSubstr(MsgPbConversionBase));
  EXPECT_THAT(erreur, HasSubstr(MsgInfosProfesseurNonRecuperees));

  // The marked login is modified in place and keeps its number, and only then is the teacher-tool
  // login created. Nothing is logged for teacher 9, nor for the unmarked login.
  EXPECT_EQ(b.Personnes->Appels, (std::vector<std::string>{"Authentifiant.Modifier " + std::to_string(marque) + " 1",
                                                           "Authentifiant.Creer 3 0"}));
  const TypeProfesseur petit = b.Professeurs()->Get(b.Numero(8));
  EXPECT_EQ(petit.NumeroAuthentifiant, marque);
  EXPECT_EQ(petit.NumeroAuthentifiantENT, garde);
  EXPECT_EQ(petit.NUMEN, "1234567890123456");
  EXPECT_EQ(petit.CodeProfesseur, "PA");
  EXPECT_TRUE(petit.DestinataireInfosParent);
  EXPECT_EQ(petit.TentativeConnexionCompteAvecEchec[2], 4);
  const TypeAuthentifiant refait = b.f.BaseXi->FAuthentifiant->Get(marque);
  EXPECT_FALSE(LoginCrypteVersChaine(refait.Login).starts_with("5KWE"));
  EXPECT_EQ(refait.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
  EXPECT_EQ(LoginCrypteVersChaine(b.f.BaseXi->FAuthentifiant->Get(garde).Login), "PETIT.A");
  // The unknown information skips the teacher-tool login and the constraints of that teacher.
  const TypeProfesseur roux = b.Professeurs()->Get(b.Numero(9));
  EXPECT_EQ(roux.NumeroAuthentifiantVestrel, 0u);
  EXPECT_EQ(roux.NumeroContraintes, 0u);
}

TEST(StockageProfesseur, FailedToolLoginIsReportedUnderTheConversionProblem) {
  TBaseProfesseurs b(PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0));
  // The double refuses from here on, so the flag must be set before the read that asks it for a
  // login.
  b.Personnes->Echec = true;
  const std::string erreur = Lire(b.Net(), b.Donnee(9, {RecordTBX12(8, u"Petit", u"Anne", false)}), FormatterTBX());
  EXPECT_THAT(erreur, HasSubstr(MsgCreationAuthentifiantVestrelImpossible));
  // The teacher itself is kept despite the error; only what depends on the failed step is left at
  // 0.
  const TypeProfesseur petit = b.Professeurs()->Get(b.Numero(8));
  EXPECT_EQ(petit.NumeroAuthentifiantVestrel, 0u);
  EXPECT_EQ(petit.NumeroContraintes, 0u);  // the constraints are skipped once the record has an error
}

// The 11 layout (92 bytes, ANSI names): its profile is a mandatory reference, and an unresolved one
// leaves the teacher without teacher-tool login and constraints; the older scrambled password becomes
// the teacher-tool login's, upper-cased.
TEST(StockageProfesseur, MarksProductElevenLayoutWithAnUnresolvedProfileSkipsTheLaterSteps) {
  TBaseProfesseurs b(PNV_TAMBRIX, Version("TBX", 10, 9, 0, 0));
  const auto record = [](uint32_t AIdent, const std::string& ANom, uint32_t AAutorisation) {
    std::string motDePasse(16, '\0');
    // The password takes 16 bytes, placed from offset 64 to 79. It goes in as "secret" and is
    // expected as "SECRET" in the new login, which shows that it was deciphered and enciphered
    // again rather than copied.
    CrypterDansTampon("secret", 6, motDePasse.data(), true, 16);
    TRecord r(92);
    r.A(0, Entier(AIdent)).A(4, Entier(AAutorisation)).A(8, Ansi(ANom)).A(39, Ansi("Anne")).A(60, Entier(5));
    r.A(64, motDePasse);
    return r.Octets;
  };
  // Profile 1 was created by the fixture and 99 by nobody, so only the second teacher meets the
  // error, and the message must name the ident that was sought.
  const std::string erreur = Lire(b.Net(), b.Donnee(9, {record(3, "Petit", 1), record(4, "Roux", 99)}), FormatterTBX());
  EXPECT_THAT(erreur, HasSubstr("IDENT = 99"));
  // A single creation, Petit's: the error on Roux's profile ends the handling of that record
  // before its login.
  EXPECT_EQ(b.Personnes->Appels, std::vector<std::string>{"Authentifiant.Creer 3 0"});
  const TypeProfesseur petit = b.Professeurs()->Get(b.Numero(3));
  EXPECT_EQ(petit.Prenom, "Anne");
  EXPECT_EQ(petit.NumeroGeneration, 5u);
  EXPECT_EQ(petit.NumeroAutorisation, b.Profil1);
  ASSERT_NE(petit.NumeroAuthentifiantVestrel, 0u);
  EXPECT_EQ(MotDePasseCrypteVersChaine(b.f.BaseXi->FAuthentifiant->Get(petit.NumeroAuthentifiantVestrel).MotDePasse),
            "SECRET");
  EXPECT_NE(petit.NumeroContraintes, 0u);
  const TypeProfesseur roux = b.Professeurs()->Get(b.Numero(4));
  EXPECT_EQ(roux.NumeroAutorisation, 0u);
  EXPECT_EQ(roux.NumeroAuthentifiantVestrel, 0u);
  EXPECT_EQ(roux.NumeroContraintes, 0u);
}

TEST(StockageProfesseur, ReservedTeachersCreatedOnceThenFoundByName) {
  TBaseProfesseurs b;
  // With no record at all, the read still ends by creating the two reserved teachers, the empty
  // one first.
  ASSERT_EQ(Lire(b.Net(), b.Donnee(0, {})), "");
  EXPECT_EQ(b.Services->Appels,
            (std::vector<std::string>{"Professeur.Creer ||1", "Professeur.Creer - Non encore désigné -||300"}));
  const uint32_t vide = b.Professeurs()->NumeroArticleVide();
  const uint32_t nonDesigne = b.Professeurs()->NumeroProfesseurNonDesigne();
  ASSERT_NE(vide, 0u);
  ASSERT_NE(nonDesigne, 0u);
  EXPECT_EQ(b.Professeurs()->Get(nonDesigne).NombreDoccurences, 300u);
  // The log is emptied so that what follows shows only the second pass. It must find both teachers
  // by name and create nothing, otherwise each read of a base would add another pair.
  b.Services->Appels.clear();
  b.Net()->GererArticlesInitiaux(false);
  EXPECT_TRUE(b.Services->Appels.empty());
  EXPECT_EQ(b.Professeurs()->NumeroArticleVide(), vide);
  EXPECT_EQ(b.Professeurs()->NumeroProfesseurNonDesigne(), nonDesigne);
}

TEST(StockageProfesseur, RecordsCutAnywhereStopTheRead) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Record;
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 14, 0, 0, 0), RecordAnsi(752, {3, "Martin", "Paul", "", false, 1, 0, 0, ""})},
      {PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0), RecordTBX12(8, u"Petit", u"Anne", false)},
  };
  for (const auto& c : cas) {
    TBaseProfesseurs b(c.Produit, c.Version);
    const std::string donnee = b.Donnee(9, {c.Record});
    // The cuts go from the first 8 bytes alone to one byte short of the whole. The complete datum
    // is left out, since it would be read without an exception.
    for (size_t n = 8; n < donnee.size(); ++n) {
      SCOPED_TRACE(n);
      // LireDonnee is called directly because the exception itself is expected here, where the
      // other tests use Lire and look at the text it returns.
      EXPECT_THROW(LireDonnee(*b.Net(), donnee.substr(0, n), FormatterZYV()), EExceptionLectureFichier);
    }
  }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the teachers (first bytes 135 to 141, one per
// layout).
TEST(StockageProfesseur, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  // Without the variable there is no folder to write to, so the test stops before building
  // anything. The DISABLED_ prefix keeps it out of ordinary runs; it has to be asked for
  // explicitly.
  ASSERT_NE(dossier, nullptr);
  TRecord courant(1817);
  courant.A(0, Entier(1)).A(4, Large(u"Dupré")).A(194, Entier(1)).A(260, Entier(1)).A(1025, Entier(1));
  courant.A(1029, Entier(1)).A(1033, Entier(1)).A(1041, Entier(1)).A(1045, Entier(2)).A(1049, Entier(3));
  TRecord zyv15(1324);
  zyv15.A(0, Entier(2))
      .A(4, Large(u"Martin"))
      .A(194, Large(u"a@b.fr"))
      .A(411, Entier(1))
      .A(1180, Large(u"Durand Marie"));
  TRecord tbx11(92);
  tbx11.A(0, Entier(3)).A(8, Ansi("Petit")).A(39, Ansi("Anne")).A(81, "\x01");
  const struct {
    const char* Nom;
    uint8_t Octet;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Record;
  } graines[] = {
      {"professeur_courant.bin", 184, PNV_ZYV, VersionEcritureEssai(), courant.Octets},
      {"professeur_zyv_avant_1600.bin", 185, PNV_ZYV, Version("ZYV", 15), zyv15.Octets},
      {"professeur_zyv_avant_1500.bin", 186, PNV_ZYV, Version("ZYV", 14),
       RecordAnsi(752, {3, "Martin", "Paul", "p@x.fr", true, 1, 0, 0, "Durand Marie"})},
      {"professeur_zyv_avant_1401.bin", 187, PNV_ZYV, Version("ZYV", 13, 5),
       RecordAnsi(744, {3, "Martin", "Paul", "", false, 1, 0, 0, "Durand"})},
      {"professeur_zyv_avant_1305.bin", 188, PNV_ZYV, Version("ZYV", 13, 0, 4),
       RecordAnsi(680, {3, "Martin", "Paul", "", true, 1, 0, 0, ""})},
      {"professeur_tbx_avant_12_0_0.bin", 189, PNV_TAMBRIX, Version("TBX", 11, 5),
       RecordTBX12(8, u"Petit", u"Anne", false, 0, 1)},
      {"professeur_tbx_avant_11_0_0.bin", 190, PNV_TAMBRIX, Version("TBX", 10, 9), tbx11.Octets},
  };
  for (const auto& g : graines) {
    // The base is opened with the seed's own product and version, so that Donnee adds the marker
    // exactly when that layout has one.
    TBaseProfesseurs b(g.Produit, g.Version);
    // The file holds the selecting byte followed by the datum, joined into one string before the
    // write. Binary mode is needed because a byte equal to a line feed must not be translated on
    // some platforms.
    std::ofstream(std::string(dossier) + "/" + g.Nom, std::ios::binary)
        << std::string(1, static_cast<char>(g.Octet)) + b.Donnee(9, {g.Record});
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
