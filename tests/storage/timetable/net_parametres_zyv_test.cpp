// The stored forms of the nine product blocks against fixtures built by hand from their layouts: each
// written byte for byte from known values and read back into fresh blocks, the setters called in the
// layout's order; the older forms chosen by the version of the base being read ("SIT" without name
// before 15.0.99.5, "LIBL" and "PROP" and "PTA" of 16.0.1, the single parameter record's parts of the
// logo and of the automatic tasks); the refusals and every truncation ending in a reading error.
#include "storage/timetable/net_parametres_zyv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/params/parametres_libelle.h"
#include "model/params/support/parametres_zyv_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_conseils.h"
#include "storage/timetable/support/parametres_zyv_stockes.h"

namespace nv::test_net_parametres_zyv {
namespace {

using namespace ::nv::test;

// Reads the bytes into the block through a storage object made over ANetBase (nil: the current
// layouts), the block's spy recording the commands of its setters.
template <class TNet, class P>
void Lire(P& ABloc, const std::string& AOctets, TNetBaseTrans* ANetBase = nullptr) {
  // The spy is kept aside before the storage object exists, because creating that object over the
  // block can replace the block's persistence. Without this copy, the setters' commands would not
  // reach the spy that the tests inspect.
  IPersistanceParametresBase* persistance = ABloc.PersistanceParametresBase();
  {
    // Declared first in the inner scope, so it is destroyed last: the formatter goes before the
    // stream it reads, and the stream before the storage object.
    UniqueObjet<TNet> net(Creer<TNet>(ANetBase, &ABloc));
    // The spy keeps recording the setters' commands.
    ABloc.SetPersistanceParametresBase(persistance);
    TStringStream flux(AOctets);
    IPtr<IBinaryFormatter> f = FormatterSur(flux);
    net->Lire(f.get());
    // Reading too little raises nothing, so a field the reader forgets at the end of a layout
    // shows up only here. A reading that raises never reaches this line.
    EXPECT_EQ(flux.Position(), static_cast<int64_t>(AOctets.size())) << "every byte read";
  }
  // Set again once the storage object is destroyed, so the block ends with its spy whatever that
  // destruction did to its persistence.
  ABloc.SetPersistanceParametresBase(persistance);
}

// Every cut of the bytes raises a reading error, never anything else.
template <class TNet, class P>
void ChaqueCoupeEchoue(P& ABloc, const std::string& AOctets, TNetBaseTrans* ANetBase = nullptr) {
  // The cuts run from no byte at all to all but the last one; the whole image is left out because
  // it must succeed. The same block serves for every cut, so a caller must compare its values
  // before calling this.
  for (size_t n = 0; n < AOctets.size(); ++n) {
    try {
      Lire<TNet>(ABloc, AOctets.substr(0, n), ANetBase);
      // The failure is not fatal, so the loop goes on and reports each length that was wrongly
      // accepted. An exception of another type than the two caught below leaves the loop and fails
      // the test.
      ADD_FAILURE() << "a cut at " << n << " of " << AOctets.size() << " was read";
    } catch (const EReadError&) {
    } catch (const EExceptionLectureFichier&) {
    }
  }
}

// The identifiers of the commands a block's spy recorded.
std::vector<int32_t> Identifiants(const TPersistanceEspion& AEspion) {
  // Identifiers keep the order of recording and their repetitions, so a comparison with this list
  // checks both the order of the setters and how many times each identifier was sent.
  std::vector<int32_t> ids;
  for (const TCommandeEspion& c : AEspion.Commandes) ids.push_back(c.Id);
  return ids;
}

// --- "SIT", "STAT", "PGEP", "PCF" ---------------------------------------------------------------------

// Values other than those of ValeursSite, so that reading sets each of them again.
void AutresValeursSite(TParametresSite& s) {
  // Each value differs from the fixture's: the three pause flags are reversed, the positions are
  // 3, 6 and 8 against 2, 5 and 7, and the maxima 5 and 6 against 1 and 2. A value left equal
  // could go through its setter without a command and shorten the recorded list.
  s.SetGenreActivation(TypeGenreActivation::ToutMoment);
  s.SetPause1Activation(false);
  s.SetPause1Position(3);
  s.SetPause2Activation(true);
  s.SetPause2Position(6);
  s.SetPause3Activation(false);
  s.SetPause3Position(8);
  s.SetMaxChangementsProfs(5);
  s.SetMaxChangementsEleves(6);
}

// One table drives the four blocks. Each row holds its writer, its reader and its differing values
// as functions, because the blocks and their storage classes have different types and the loop
// below must treat them alike.
TEST(NetParametresZYV, TheSmallBlocksAreWrittenByteForByteAndReadBackInTheirOrder) {
  TBlocsZyv source;
  ValeursSite(*source.Site_());
  source.Statistiques_()->SetCompterTrousAutourDPProf(false);
  source.Statistiques_()->SetCompterTrousAutourDPClasse(true);
  source.GEP_()->SetConformiteMEFSDepuisGEP(true);
  source.GEP_()->SetNumeroServiceGEPAGenerer(77);
  source.GEP_()->SetBaseCreeeAPartirDePROECO(true);
  // Stored as the number of the enumerator, which the fixture gives as Card(6).
  source.GEP_()->SetVersionImportGEP(TypeVersionImportGEP::PROSEC);
  TParametresConfiguration& c = *source.Configuration_();
  c.SetGestionParEleves(true);
  c.SetGenreAffichageRessourceEleve(TypeGenreAffichageRessourceEleve::greElevesDeNiveau);
  // A negative rank checks that the sign survives: the fixture writes this field with Entier,
  // while the counts and enumerators around it use Card.
  c.SetRangRessourceEleve(-3);
  c.SetAfficherSequences(true);
  c.SetDisciplineProfesseurAffichee(false);
  c.SetCommentaireBase("Base é");
  c.SetDeclencherAlerteImpression(false);
  c.SetLimiteAlerteImpression(250);

  const struct {
    const char* Nom;
    std::string Fixture;
    std::function<std::string(TBlocsZyv&)> Ecrire;
    std::function<void(TBlocsZyv&, const std::string&)> Lire;
    // Values other than the fixture's in every field.
    std::function<void(TBlocsZyv&)> Autres;
    // Index into Espions of the spy attached to this row's block. It must name the block that Lire
    // fills, otherwise the order is compared with the commands of another block.
    size_t Bloc;
    // Expected identifiers, one per setter call and not one per distinct identifier. For "SIT" the
    // three pauses share 1 and 2 and the two maxima share 3, so nine fields give 0, 1, 2, 1, 2, 1,
    // 2, 3, 3.
    std::vector<int32_t> Ordre;
  } cas[] = {
      {"SIT",
       Compte("SIT") + CorpsSite,
       [](TBlocsZyv& b) { return ImageBloc<TNetParametresSite>(*b.Site_()); },
       [](TBlocsZyv& b, const std::string& o) { Lire<TNetParametresSite>(*b.Site_(), o); },
       [](TBlocsZyv& b) { AutresValeursSite(*b.Site_()); },
       TBlocsZyv::Site,
       {0, 1, 2, 1, 2, 1, 2, 3, 3}},
      {"STAT",
       Compte("STAT") + Octet(false) + Octet(true),
       [](TBlocsZyv& b) { return ImageBloc<TNetParametresStatistiques>(*b.Statistiques_()); },
       [](TBlocsZyv& b, const std::string& o) { Lire<TNetParametresStatistiques>(*b.Statistiques_(), o); },
       [](TBlocsZyv& b) {
         b.Statistiques_()->SetCompterTrousAutourDPProf(true);
         b.Statistiques_()->SetCompterTrousAutourDPClasse(false);
       },
       TBlocsZyv::Statistiques,
       {0, 1}},
      {"PGEP",
       Compte("PGEP") + Octet(true) + Card(77) + Octet(true) + Card(6),
       [](TBlocsZyv& b) { return ImageBloc<TNetParametresGEP>(*b.GEP_()); },
       [](TBlocsZyv& b, const std::string& o) { Lire<TNetParametresGEP>(*b.GEP_(), o); },
       [](TBlocsZyv& b) {
         b.GEP_()->SetConformiteMEFSDepuisGEP(false);
         b.GEP_()->SetNumeroServiceGEPAGenerer(1);
         b.GEP_()->SetBaseCreeeAPartirDePROECO(false);
         b.GEP_()->SetVersionImportGEP(TypeVersionImportGEP::GEP5);
       },
       TBlocsZyv::GEP,
       {0, 1, 2, 3}},
      {"PCF",
       Compte("PCF") + Octet(true) + Card(3) + Entier(-3) + Octet(true) + Octet(false) + Compte("Base é") +
           Octet(false) + Card(250),
       [](TBlocsZyv& b) { return ImageBloc<TNetParametresConfiguration>(*b.Configuration_()); },
       [](TBlocsZyv& b, const std::string& o) { Lire<TNetParametresConfiguration>(*b.Configuration_(), o); },
       [](TBlocsZyv& b) {
         TParametresConfiguration& a = *b.Configuration_();
         a.SetGestionParEleves(false);
         a.SetGenreAffichageRessourceEleve(TypeGenreAffichageRessourceEleve::grePersonnalise);
         a.SetRangRessourceEleve(4);
         a.SetAfficherSequences(false);
         a.SetDisciplineProfesseurAffichee(true);
         a.SetCommentaireBase("autre");
         a.SetDeclencherAlerteImpression(true);
         a.SetLimiteAlerteImpression(1);
       },
       TBlocsZyv::Configuration,
       {0, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Nom);
    // Both sides are turned into hexadecimal so that a difference can be read in the failure
    // message, even for bytes that do not print.
    EXPECT_EQ(Hex(k.Ecrire(source)), Hex(k.Fixture));
    TBlocsZyv lu;
    k.Autres(lu);
    // Must come after the differing values are set and before the reading: those setters record
    // commands too, and they would otherwise stand in front of the ones expected.
    lu.OublierCommandes();
    k.Lire(lu, k.Fixture);
    // Writing the block again compares every stored field at once. It relies on the writer having
    // just been checked against the same fixture from known values.
    EXPECT_EQ(Hex(k.Ecrire(lu)), Hex(k.Fixture));
    // Every value reaches its setter, in the layout's order.
    EXPECT_EQ(Identifiants(*lu.Espions[k.Bloc]), k.Ordre);
    // The cuts come after the comparisons, since a refused reading can leave the block partly
    // filled and skips the end of Lire that puts the spy back.
    for (size_t n = 0; n < k.Fixture.size(); ++n) {
      try {
        k.Lire(lu, k.Fixture.substr(0, n));
        ADD_FAILURE() << "a cut at " << n << " was read";
      } catch (const EReadError&) {
      } catch (const EExceptionLectureFichier&) {
      }
    }
  }
}

TEST(NetParametresZYV, TheNameIsComparedIgnoringCaseAndAnotherNameIsRefused) {
  TBlocsZyv b;
  // The fields of "PCF" in their order, without the name, so that the same bytes can follow an
  // accepted name and a refused one. Only the name can then explain the difference in outcome.
  const std::string corps =
      Octet(true) + Card(3) + Entier(1) + Octet(true) + Octet(true) + Compte("x") + Octet(true) + Card(9);
  Lire<TNetParametresConfiguration>(*b.Configuration_(), Compte("pcf") + corps);
  // The limit is the last field of the layout, so finding 9 there means every field before it was
  // read at its right width.
  EXPECT_EQ(b.Configuration_()->LimiteAlerteImpression(), 9);
  AttendreErreur<EExceptionLectureFichier>(
      [&] { Lire<TNetParametresConfiguration>(*b.Configuration_(), Compte("PCG") + corps); },
      MsgNomParametresBaseIncorrect);
}

TEST(NetParametresZYV, TheSiteBlockBefore15_0_99_5IsAFortyByteRecordWithoutName) {
  // Ten fields of four bytes: the activation kind, three pairs of flag and position, one value to
  // be ignored, and the two maxima. A flag takes the first byte of its field and three zero bytes
  // follow. 0xDEADBEEF fills the ignored field so that a reader taking it for a maximum would be
  // noticed.
  const std::string record = Octets({2, 0, 0, 0}) + Octets({1, 0, 0, 0}) + Card(2) + Octets({0, 0, 0, 0}) + Card(5) +
                             Octets({1, 0, 0, 0}) + Card(7) + Card(0xDEADBEEF) + Card(1) + Card(2);
  // Guards the fixture itself. With a wrong size the readings below would fail for a reason that
  // has nothing to do with the reader.
  ASSERT_EQ(record.size(), 40u);
  const struct {
    TypeVersion Version;
    std::string Octets;
  } cas[] = {{Version("ZYV", 15, 0, 99, 4), record}, {Version("ZYV", 15, 0, 99, 5), Compte("SIT") + CorpsSite}};
  // The two versions differ only in their last number, 4 and 5, and so stand on either side of the
  // change of layout. Both forms must lead to the same values.
  for (const auto& k : cas) {
    TBaseParametresDrv base;
    // The version is set before the storage object is made over this base, as the base is what
    // tells the reader which layout to expect.
    base.NetBase->SetVersion(k.Version, true);
    TBlocsZyv lu, attendu;
    ValeursSite(*attendu.Site_());
    Lire<TNetParametresSite>(*lu.Site_(), k.Octets, base.NetBase);
    EXPECT_EQ(lu.Site_()->Valeurs(), attendu.Site_()->Valeurs()) << VersionEnChaine(k.Version, false, 4);
    ChaqueCoupeEchoue<TNetParametresSite>(*lu.Site_(), k.Octets, base.NetBase);
  }
}

// --- "CALC" ---------------------------------------------------------------------------------------------

TEST(NetParametresZYV, TheCalculatorBlockKeepsDaysDiagnosticsAndNegativeThresholds) {
  TBlocsZyv source;
  TParametresCalculateur& c = *source.Calculateur_();
  TypeOptions options{};
  // Eleven options take the values -5 to 5, so that negative thresholds, zero and positive ones
  // all pass through the signed fields.
  for (size_t i = 0; i < NombreGenresOption; ++i) options.Elements[i] = static_cast<int32_t>(i) - 5;
  c.SetOptionsCalcul(options);
  // The first argument is the rank, counted from 1. The three values that follow differ in size
  // and sign, for instance 3, 30 and -3 for rank 3, so that two swapped fields or two swapped
  // ranks would change the bytes.
  for (int32_t k = 1; k <= 9; ++k) c.SetOptionMultiCalcul(k, k, 10 * k, -k);
  c.SetRegrouperAutourDemiPension(true);
  c.SetOptionsCalculQuinzaines({TypeOptionCalculQuinzaines::oqMaxHoraireProfStrictChaqueQuinzaine});
  c.SetInfosPoids({40, 20, 30, 25});
  // 127 sets bits 0 to 6, one for each day of the week, which is the largest set a block can hold.
  c.SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(127));
  c.SetRepartitionServicesDP(false);
  c.SetRegroupementRencontres({TypeElementRegroupementRencontre::rrResponsables});
  c.SetMaxContraintesParRessource(12);
  // Each entry has its own values, and entry 0 takes the two ends of a signed byte, -128 and 127.
  // The flag alternates, being true for even ranks.
  for (uint32_t g = 0; g < NombreGenresAssouplissement; ++g)
    c.SetAssouplissement(
        static_cast<TypeGenreAssouplissement>(g),
        {g % 2 == 0, static_cast<uint8_t>(g), static_cast<int8_t>(g == 0 ? -128 : -static_cast<int>(g)),
         static_cast<int8_t>(g == 0 ? 127 : static_cast<int>(g))});
  // The recess and a diagnostic the mask cannot carry: only the recess is stored.
  c.SetIndispANePasAppliquer({TypeDiagnostic::DiagRecreation, TypeDiagnostic::DiagOccupe});
  c.SetViolationsActives(true);
  c.SetEtalerCoursSurSemaine_Optim(true);
  c.SetAutoriserDepassementSeuils(false);
  c.SetPrioritesOptimisation(TypeTypeOptim::ttoProfs,
                             {TypeChoixOptim::tcoTrous, TypeChoixOptim::tcoIsoles, TypeChoixOptim::tcoAucun});
  c.SetPrioritesOptimisation(TypeTypeOptim::ttoClasses,
                             {TypeChoixOptim::tcoIsoles, TypeChoixOptim::tcoDJLibres, TypeChoixOptim::tcoTrous});

  std::string fixture = Compte("CALC");
  for (int i = 0; i < 11; ++i) fixture += Entier(i - 5);
  // Nine triples of four-byte integers, 108 bytes in all, stored rank by rank and not as three
  // separate columns.
  for (int k = 1; k <= 9; ++k) fixture += Entier(k) + Entier(10 * k) + Entier(-k);
  // The sets are stored as bit masks in four bytes: 4 is bit 2 for the single fortnight option and
  // 2 is bit 1 for the single grouping element. The four weights 40, 20, 30 and 25 stand between
  // the first mask and the days.
  fixture +=
      Octet(true) + Card(4) + Card(40) + Card(20) + Card(30) + Card(25) + Card(127) + Octet(false) + Card(2) + Card(12);
  // Four bytes per entry, the negative threshold in two's complement: entry 3 gives 256 - 3 = 253,
  // or 0xFD, which reads back as -3. Entry 0 is written as 0x80 because its threshold is -128.
  for (int g = 0; g < 11; ++g) fixture += Octets({g % 2 == 0, g, g == 0 ? 0x80 : (256 - g) & 0xFF, g == 0 ? 127 : g});
  // 16 is bit 4, the recess alone. The last six bytes are the priorities, three for the teachers
  // and then three for the classes, one byte each: gaps is 1, isolated is 2, none is 3 and free
  // half-days is 0.
  fixture += I64(16) + Octet(true) + Octet(true) + Octet(false) + Octets({1, 2, 3, 2, 0, 1});
  EXPECT_EQ(Hex(ImageBloc<TNetParametresCalculateur>(c)), Hex(fixture));

  TBlocsZyv lu;
  Lire<TNetParametresCalculateur>(*lu.Calculateur_(), fixture);
  EXPECT_EQ(lu.Calculateur_()->Valeurs(), c.Valeurs());
  // Bit 7 of the days and bits outside the five diagnostics are dropped on reading.
  std::string autre = fixture;
  // Offset of the days: name count and name (4 + 4), options (44), triples (108), flag (1),
  // fortnight mask (4) and weights (16), which makes 181. It has to follow the layout if a field
  // is ever added before the days.
  const size_t jours = 4 + 4 + 44 + 108 + 1 + 4 + 16;
  autre[jours] = static_cast<char>(0xFF);
  // From the days to the mask: the days themselves (4), a flag (1), two four-byte values (8) and
  // the eleven entries (44), so 181 + 57 = 238.
  const size_t masque = jours + 4 + 1 + 4 + 4 + 44;
  autre.replace(masque, 8, I64(0xFFFFFFFFFFFFFFE1ull));
  // Read into the block that already holds the first fixture, so the recess it had must disappear.
  // In 0xE1 bit 0 is set and bits 1 to 4 are clear, while all the bits above the fifth are set and
  // must have no effect.
  Lire<TNetParametresCalculateur>(*lu.Calculateur_(), autre);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(lu.Calculateur_()->JourneesAIgnorer()), 127u);
  EXPECT_TRUE(lu.Calculateur_()->IndispANePasAppliquer().Contient(TypeDiagnostic::DiagIndisponibiliteSoupleClasse));
  EXPECT_FALSE(lu.Calculateur_()->IndispANePasAppliquer().Contient(TypeDiagnostic::DiagRecreation));
  ChaqueCoupeEchoue<TNetParametresCalculateur>(*lu.Calculateur_(), fixture);
}

// --- "PID" ---------------------------------------------------------------------------------------------

// A 2 x 1 picture of 24 bits: a whole BMP file of 62 bytes.
std::string Bmp() {
  // File header of 14 bytes: the signature, the total size 62, a reserved field, and the offset 54
  // at which the pixels begin, after the 40-byte header that follows.
  std::string o = "BM" + Card(62) + Card(0) + Card(54);
  o += Card(40) + Card(2) + Card(1) + Mot16(1) + Mot16(24) + Card(0) + Card(8) + Card(0) + Card(0) + Card(0) + Card(0);
  // Two pixels of three bytes make 6 bytes, and two zeros complete the row to 8, since BMP rows
  // are padded to a multiple of four. 14 + 40 + 8 gives the 62 bytes announced.
  o += Octets({1, 2, 3, 4, 5, 6, 0, 0});
  return o;
}

std::string CorpsIdentite(const std::string& AImage) {
  // The three flags after the text flag are the proportions, the placing on the right and the
  // frame, in that order. One of the five texts is empty, which is still stored as a count of zero
  // and so keeps the others in their places.
  std::string o = Octet(false) + Card(120) + Card(60) + Octet(true) + Octet(false) + Octet(true) + Octet(false);
  for (const char* t : {"Lycée", "B", "", "D", "E & F"}) o += Compte(t);
  o += Octets({1, 0, 1, 0, 1}) + Compte("Arial") + Compte("Times");
  for (uint16_t h : {9, 10, 11, 12, 13}) o += Mot16(h);
  for (uint16_t s : {0, 1, 2, 3, 4}) o += Mot16(s);
  for (int32_t c : {0, 255, 65280, -1, 7}) o += Entier(c);
  // The alignment 2 is the right one. The picture's size is always present, so a block without
  // picture ends with four zero bytes and not right after the alignment.
  return o + Card(2) + Card(static_cast<uint32_t>(AImage.size())) + AImage;
}

void ValeursIdentite(TParametresIdentite& p) {
  // The values are changed in a local copy and handed over in one call, so the block goes from its
  // old state to the complete new one without passing through a mixture.
  TypeInfosLogo i = p.InfosLogo();
  i.FAfficherLeLogo = false;
  i.FTailleR = 120;
  i.FTailleB = 60;
  i.FAfficherLeTexte = true;
  i.FProportions = false;
  i.FAffichageADroite = true;
  i.FAffichageCadre = false;
  i.FTexte = {"Lycée", "B", "", "D", "E & F"};
  i.FAutorisationTexte = {true, false, true, false, true};
  i.FPolice = {"Arial", "Times"};
  i.FHeight = {9, 10, 11, 12, 13};
  i.FStyle = {0, 1, 2, 3, 4};
  i.FCouleur = {0, 255, 65280, -1, 7};
  i.FAlignementTexte = TypeAlignementTexte::Droit;
  p.SetInfosLogo(i);
}

TEST(NetParametresZYV, TheIdentityBlockWithAndWithoutPicture) {
  for (const std::string& image : {Bmp(), std::string()}) {
    TBlocsZyv source;
    ValeursIdentite(*source.Identite_());
    // Without this condition the empty string would be given to DepuisOctets as a picture. Leaving
    // the setter out is what makes the writer store a size of zero.
    if (!image.empty()) source.Identite_()->SetBitmapLogo(TBitmapLogo::DepuisOctets(image));
    const std::string fixture = Compte("PID") + CorpsIdentite(image);
    EXPECT_EQ(Hex(ImageBloc<TNetParametresIdentite>(*source.Identite_())), Hex(fixture));
    // Reading a block without picture leaves the current picture.
    TBlocsZyv lu;
    lu.Identite_()->SetBitmapLogo(TBitmapLogo::DepuisOctets(Bmp()));
    Lire<TNetParametresIdentite>(*lu.Identite_(), fixture);
    EXPECT_EQ(lu.Identite_()->InfosLogo(), source.Identite_()->InfosLogo());
    EXPECT_EQ(lu.Identite_()->BitmapLogo().Octets(), Bmp());
    ChaqueCoupeEchoue<TNetParametresIdentite>(*lu.Identite_(), fixture);
  }
}

TEST(NetParametresZYV, APictureSizeBeyondTheBytesOrNotABitmapIsARefusalBeforeAnyAllocation) {
  TBlocsZyv b;
  const std::string sansImage = Compte("PID") + CorpsIdentite("");
  // Removes the size of zero at the end, so that each case below can put its own size and bytes
  // after an otherwise valid block.
  const std::string tete = sansImage.substr(0, sansImage.size() - 4);
  // Announces nearly 4 GB with three bytes behind it. The size has to be checked against what the
  // stream still holds before it is used to reserve memory.
  EXPECT_THROW(Lire<TNetParametresIdentite>(*b.Identite_(), tete + Card(0xFFFFFFF0u) + "abc"), Exception);
  // Here the size agrees with the bytes, so the refusal comes from the content: "abc" does not
  // form a bitmap. The exception type tells this case from the one above.
  EXPECT_THROW(Lire<TNetParametresIdentite>(*b.Identite_(), tete + Card(3) + "abc"), EImageLogoIncorrecte);
  // Neither refusal may leave a partial picture in the block, which had none at the start.
  EXPECT_TRUE(b.Identite_()->BitmapLogo().EstVide());
}

TEST(NetParametresZYV, TheOldLogoRecordsGoToTheSettersWithTheTextShown) {
  // Before 15: one 424-byte record.
  std::string r = Octets({1, 0, 0, 0}) + Card(10) + Card(20) + Octets({0, 1, 0, 1});
  // A short string takes its length byte and its full capacity whatever the text, so each of the
  // five takes 51 bytes and "L1" takes as many as a text of 50 characters.
  for (const char* t : {"L1", "L2", "L3", "L4", "L5"}) r += Courte(t, 50);
  r += Octets({1, 1, 0, 0, 1}) + Courte("Arial", 50) + Courte("Courier", 50);
  for (uint16_t h : {8, 8, 9, 9, 10}) r += Mot16(h);
  for (uint16_t s : {1, 0, 1, 0, 1}) r += Mot16(s);
  // Heights and styles end at byte 398; two filler bytes bring the colours to 400, a multiple of
  // four. The five colours and the alignment then complete the 424 bytes.
  r += Zeros(2);
  for (int32_t c : {1, 2, 3, 4, 5}) r += Entier(c);
  r += Octets({1, 0, 0, 0});
  ASSERT_EQ(r.size(), 424u);
  // In 15: one value after the other.
  std::string q = Octet(true) + Card(10) + Card(20) + Octet(true) + Octet(false) + Octet(true);
  for (const char* t : {"L1", "L2", "L3", "L4", "L5"}) q += Compte(t);
  q += Octets({1, 1, 0, 0, 1}) + Compte("Arial") + Compte("Courier");
  for (uint16_t h : {8, 8, 9, 9, 10}) q += Mot16(h);
  for (uint16_t s : {1, 0, 1, 0, 1}) q += Mot16(s);
  for (int32_t c : {1, 2, 3, 4, 5}) q += Entier(c);
  // The alignment takes a single byte in this form and four in the record, with the same value 1,
  // the centred one.
  q += Octets({1});
  for (const auto& [version, octets] :
       {std::pair{Version("ZYV", 14, 0, 99, 1), r}, std::pair{Version("ZYV", 15, 0, 0, 0), q}}) {
    TBlocsZyv lu;
    // Set to false beforehand so that finding it true later proves that the reader turned it on.
    lu.Identite_()->SetInfosLogoAfficherLeTexte(false);
    // Made without a base because the part readers are called directly and receive the version as
    // an argument.
    UniqueObjet<TNetParametresIdentite> net(Creer<TNetParametresIdentite>(nullptr, lu.Identite_()));
    // The picture follows the logo values in the same stream, its size first. The two part readers
    // must therefore run in this order, each starting where the other stopped.
    TStringStream flux(octets + Card(static_cast<uint32_t>(Bmp().size())) + Bmp());
    IPtr<IBinaryFormatter> f = FormatterSur(flux);
    EXPECT_TRUE(net->LireInfosLogoAvant1600(f.get(), version));
    EXPECT_TRUE(net->LireBitmapLogoAvant1600(f.get()));
    const TypeInfosLogo& i = lu.Identite_()->InfosLogo();
    EXPECT_TRUE(i.FAfficherLeLogo);
    EXPECT_TRUE(i.FAfficherLeTexte);
    EXPECT_EQ(i.FTailleB, 20u);
    EXPECT_EQ(i.FTexte[4], "L5");
    EXPECT_EQ(i.FPolice[1], "Courier");
    EXPECT_EQ(i.FHeight[4], 10);
    EXPECT_EQ(i.FCouleur[2], 3);
    EXPECT_EQ(i.FAlignementTexte, TypeAlignementTexte::Centre);
    EXPECT_EQ(lu.Identite_()->BitmapLogo().Octets(), Bmp());
    lu.Identite_()->SetInfosLogoTexte(1, "autre");
    // A short read answers false; the values not read reach the setters empty.
    TStringStream court(octets.substr(0, 12));
    // Twelve bytes hold the first flag and the two sizes; in the form of 15 they also hold the
    // three flags after them. In both forms the texts are missing.
    IPtr<IBinaryFormatter> g = FormatterSur(court);
    EXPECT_FALSE(net->LireInfosLogoAvant1600(g.get(), version));
    // The picture reader goes on from the same short stream. These older readers report a lack of
    // bytes by answering false, whereas the current blocks raise.
    EXPECT_FALSE(net->LireBitmapLogoAvant1600(g.get()));
  }
}

// --- "LIBL" ----------------------------------------------------------------------------------------------

// A grid of ASequences sequences of APlaces places, the labels' arrays made again for it.
void Grille(TBlocsZyv& b, uint32_t ASequences, uint32_t APlaces) {
  // The grid is settled before the labels are reset, since their arrays take their lengths from
  // it. Nine sequences of one place give nine sequence labels and ten time labels per position,
  // one more than the places of a day.
  b.Grille->SetSequencesParJour(ASequences);
  b.Grille->SetPlacesParSequence(APlaces);
  b.Grille->MettreAJourLesChampsCalcules();
  b.Libelle_()->ReinitialiserLibellesHoraires();
  b.Libelle_()->SetRemplirSequencesParDefaut();
}

std::string FixtureLibelle(uint32_t AN, bool AAvecExtraction) {
  std::string o = Compte("LIBL") + Compte("Sem A") + Compte("Sem B") + Canary + Entier(static_cast<int32_t>(AN));
  // All the beginnings come first, then all the ends. An entry is a double and two flags, screen
  // then printer. Place 1 alone has a time: 0.375 and 0.4375 of a day, or 9:00 and 10:30.
  for (int position = 0; position < 2; ++position)
    for (uint32_t place = 0; place < AN; ++place)
      o += Dbl(place == 1 ? (position == 0 ? 0.375 : 0.4375) : 0.0) + Octet(place == 1) + Octet(false);
  // The form before 16.0.2 has seven more strings here behind a mark of their own. A reader that
  // chose the wrong form would find a string's count where a mark is due, or the reverse.
  if (AAvecExtraction) {
    o += Canary;
    for (int i = 0; i < 7; ++i) o += Compte("X" + std::to_string(i));
  }
  o += Canary;
  // Always nine sequences, whatever AN is, and with no count in front of them: the reader has to
  // know their number from the grid. The first has four characters so as to check that reading
  // keeps three.
  for (uint32_t s = 1; s <= 9; ++s) o += Compte(s == 1 ? "ABCD" : std::to_string(s)) + Octet(true) + Octet(s == 2);
  return o + Canary;
}

TEST(NetParametresZYV, TheLabelBlockOfNinePlacesAndItsFormBefore16_0_2) {
  TBlocsZyv source;
  // Must come before the values are set, because it makes the label arrays again and would erase
  // them.
  Grille(source, 9, 1);
  TParametresLibelle& p = *source.Libelle_();
  p.SetLibelleSemaineA("Sem A");
  p.SetLibelleSemaineB("Sem B");
  for (auto position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin})
    for (uint32_t place = 0; place < 10; ++place) {
      p.SetHeureLibelleHoraire(position, place,
                               place == 1 ? (position == TypePositionPlage::H_Debut ? 0.375 : 0.4375) : 0);
      p.SetAffichageHeureLibelleHoraire(position, place, TypeSortie::Ecran, place == 1);
      p.SetAffichageHeureLibelleHoraire(position, place, TypeSortie::Imprimante, false);
    }
  std::vector<TypeSequenceLibelle> sequences(9);
  for (uint32_t s = 0; s < 9; ++s) {
    sequences[s].StrSequence = s == 0 ? "ABC" : std::to_string(s + 1);
    sequences[s].AffichageSequence[TypeSortie::Ecran] = true;
    sequences[s].AffichageSequence[TypeSortie::Imprimante] = s == 1;
  }
  p.InitialiserSequences(sequences);
  std::string attendu = FixtureLibelle(10, false);
  // The writer writes the sequence as stored (three characters).
  const std::string quatre = Compte("ABCD"), trois = Compte("ABC");
  std::string ecrit = attendu;
  // Only the first sequence differs between what is read and what is written. The count changes
  // along with the text, so the whole counted string is replaced.
  ecrit.replace(ecrit.find(quatre), quatre.size(), trois);
  const std::string image = ImageBloc<TNetParametresLibelle>(p);
  EXPECT_EQ(Hex(image), Hex(ecrit));
  // 9 places: N is 10, 2 x 10 entries of 10 bytes between the count and the mark.
  EXPECT_EQ(image.substr(8 + 9 + 9 + 4, 4), Entier(10));
  // The count starts at 30, after the name (8), the two week labels (9 each) and the first mark
  // (4). It takes 4 bytes and the entries 200, which puts this mark at 234.
  EXPECT_EQ(image.substr(8 + 9 + 9 + 4 + 4 + 200, 4), Canary);

  const struct {
    TypeVersion Version;
    bool AvecExtraction;
  } cas[] = {{Version("ZYV", 16, 0, 1, 9), true}, {Version("ZYV", 16, 0, 2, 0), false}};
  for (const auto& k : cas) {
    TBaseParametresDrv base;
    base.NetBase->SetVersion(k.Version, true);
    TBlocsZyv lu;
    // The block being read needs the same grid as the source, since the number of sequences is not
    // in the bytes.
    Grille(lu, 9, 1);
    const std::string fixture = FixtureLibelle(10, k.AvecExtraction);
    Lire<TNetParametresLibelle>(*lu.Libelle_(), fixture, base.NetBase);
    EXPECT_EQ(lu.Libelle_()->LibellesHoraires(), p.LibellesHoraires());
    EXPECT_EQ(lu.Libelle_()->Sequences(), p.Sequences());
    // The seventh label is the last one, so "X6" shows that the whole list was read. In the newer
    // form nothing is stored and the default remains.
    EXPECT_EQ(lu.Libelle_()->ChampLibellesExtraction()[6], k.AvecExtraction ? "X6" : LibelleExtractionParDefaut);
    ChaqueCoupeEchoue<TNetParametresLibelle>(*lu.Libelle_(), fixture, base.NetBase);
  }
}

TEST(NetParametresZYV, ALabelCountBeyondTheBytesOrAnotherNumberOfSequencesFails) {
  TBlocsZyv b;
  Grille(b, 9, 1);
  const std::string tete = Compte("LIBL") + Compte("A") + Compte("B") + Canary;
  // The largest signed count, with no entry behind it, and then a negative one: both must end as a
  // lack of bytes, neither as a huge array nor as an empty list that is quietly accepted.
  EXPECT_THROW(Lire<TNetParametresLibelle>(*b.Libelle_(), tete + Entier(0x7FFFFFFF)), EReadError);
  EXPECT_THROW(Lire<TNetParametresLibelle>(*b.Libelle_(), tete + Entier(-1)), EReadError);
  // Eight sequences stored where the grid has nine: the closing mark does not match.
  Grille(b, 8, 1);
  // The fixture holds nine sequences and the grid just set has eight. After the eighth the reader
  // expects the mark and meets the count of the string "9", which is 1, so the mismatch is found
  // there.
  std::string fixture = FixtureLibelle(10, false);
  AttendreErreur<EExceptionLectureFichier>([&] { Lire<TNetParametresLibelle>(*b.Libelle_(), fixture); },
                                           MsgCanaryParametresNonVerifie);
}

// The labels set for nine sequences follow the grid's sequences per day as they change: the block
// holds as many sequence entries as the grid has (the sequences the grid adds cleared, those it drops
// left out), which a block over that grid reads to the last byte and writes the same.
TEST(NetParametresZYV, TheLabelBlockWritesAsManySequencesAsTheGridHasAfterTheGridChanged) {
  for (const uint32_t sequences : {7u, 9u, 11u}) {
    SCOPED_TRACE(sequences);
    TBlocsZyv source;
    Grille(source, 9, 1);
    std::vector<TypeSequenceLibelle> neuf(9);
    for (uint32_t s = 0; s < 9; ++s) neuf[s] = {std::to_string(s + 1), {true, true}};
    source.Libelle_()->InitialiserSequences(neuf);
    // Only the grid is told of the change; nothing is called on the label block. Its sequence list
    // has to follow by itself.
    source.Grille->SetSequencesParJour(sequences);
    ASSERT_EQ(source.Libelle_()->Sequences().size(), sequences);
    const std::string image = ImageBloc<TNetParametresLibelle>(*source.Libelle_());
    std::string attendu = Canary;
    // With 11 sequences, the tenth and eleventh are an empty string and two false flags; with 7,
    // the eighth and ninth are absent although they were set.
    for (uint32_t s = 1; s <= sequences; ++s)
      attendu +=
          s <= 9 ? Compte(std::to_string(s)) + Octet(true) + Octet(true) : Compte("") + Octet(false) + Octet(false);
    attendu += Canary;
    // Fatal on purpose: with a shorter image the subtraction of unsigned sizes below would wrap
    // round and substr would throw.
    ASSERT_GE(image.size(), attendu.size());
    EXPECT_EQ(Hex(image.substr(image.size() - attendu.size())), Hex(attendu));
    // The time labels: places per day + 1 of them for the grid as it now is.
    const size_t n = Compte("LIBL").size() + Compte(source.Libelle_()->LibelleSemaineA()).size() +
                     Compte(source.Libelle_()->LibelleSemaineB()).size() + Canary.size();
    // The grid has one place per sequence, so 11 sequences give a count of 12. The offset is
    // computed from the two week labels as they stand, because this test does not set them.
    EXPECT_EQ(image.substr(n, 4), Entier(static_cast<int32_t>(sequences + 1)));

    TBlocsZyv lu;
    Grille(lu, sequences, 1);
    Lire<TNetParametresLibelle>(*lu.Libelle_(), image);
    EXPECT_EQ(lu.Libelle_()->Sequences().size(), sequences);
    EXPECT_EQ(Hex(ImageBloc<TNetParametresLibelle>(*lu.Libelle_())), Hex(image));
  }
}

// --- "PROP" ----------------------------------------------------------------------------------------------

TEST(NetParametresZYV, ThePropertiesBlockAndItsFormOf16_0_1WithoutCard) {
  TBlocsZyv source;
  ValeursProprietes(*source.Proprietes_());
  EXPECT_EQ(Hex(ImageBloc<TNetParametresProprietes>(*source.Proprietes_())), Hex(FixtureProprietes(true)));
  const struct {
    TypeVersion Version;
    bool AvecCarte;
  } cas[] = {{Version("ZYV", 16, 0, 1, 3), false}, {Version("ZYV", 16, 0, 2, 0), true}};
  for (const auto& k : cas) {
    TBaseParametresDrv base;
    base.NetBase->SetVersion(k.Version, true);
    TBlocsZyv lu;
    // An earlier card is put in place so that the form without card can be seen to empty it and
    // not merely to leave it alone.
    lu.Proprietes_()->SetCarteIdentite("ancienne");
    Lire<TNetParametresProprietes>(*lu.Proprietes_(), FixtureProprietes(k.AvecCarte), base.NetBase);
    TypeValeursProprietes attendu = source.Proprietes_()->Valeurs();
    attendu.CarteIdentite = k.AvecCarte ? "<CARTE/>" : "";
    // The version is taken from the block just read, which leaves it out of the comparison; the
    // other values must equal the source's.
    attendu.Version = lu.Proprietes_()->Version();
    EXPECT_TRUE(lu.Proprietes_()->Valeurs() == attendu);
    ChaqueCoupeEchoue<TNetParametresProprietes>(*lu.Proprietes_(), FixtureProprietes(k.AvecCarte), base.NetBase);
  }
}

TEST(NetParametresZYV, AConsultationModeOutsideTheTwoIsRefused) {
  TBlocsZyv b;
  UniqueObjet<TNetParametresProprietes> net(Creer<TNetParametresProprietes>(nullptr, b.Proprietes_()));
  // 0 and 3 are the values just outside 1 and 2, the modes of the password methods. The
  // functionality methods below are given 2, which they already refuse.
  for (uint32_t mode : {0u, 3u})
    AttendreErreur<EExceptionModeConsultation>(
        [&] { Ecrit([&](IBinaryFormatter& f) { net->EcrireMotDePasse(&f, mode); }); }, MsgNumeroModeInexistant);
  AttendreErreur<EExceptionModeConsultation>(
      [&] { Ecrit([&](IBinaryFormatter& f) { net->EcrireFonctionnalites(&f, 2); }); }, MsgNumeroModeInexistant);
  // The stream holds a well-formed password, so the refusals that follow come from the mode and
  // not from a lack of bytes.
  TStringStream flux(MotDePasse(1));
  IPtr<IBinaryFormatter> f = FormatterSur(flux);
  AttendreErreur<EExceptionModeConsultation>([&] { net->LireMotDePasse(f.get(), 0); }, MsgNumeroModeInexistant);
  AttendreErreur<EExceptionModeConsultation>([&] { net->LireFonctionnalites(f.get(), 2); }, MsgNumeroModeInexistant);
}

// --- "PTA" -----------------------------------------------------------------------------------------------

TEST(NetParametresZYV, TheTasksBlockAndItsFormOf16_0_1WithoutWorkspaceExport) {
  TBlocsZyv source;
  ValeursTaches(*source.TachesAuto_());
  EXPECT_EQ(Hex(ImageBloc<TNetParametresTachesAuto>(*source.TachesAuto_())), Hex(FixtureTaches(true)));
  const struct {
    TypeVersion Version;
    bool AvecEnt;
  } cas[] = {{Version("ZYV", 16, 0, 1, 0), false}, {Version("ZYV", 16, 0, 3, 2), true}};
  for (const auto& k : cas) {
    TBaseParametresDrv base;
    base.NetBase->SetVersion(k.Version, true);
    TBlocsZyv lu;
    Lire<TNetParametresTachesAuto>(*lu.TachesAuto_(), FixtureTaches(k.AvecEnt), base.NetBase);
    TypeValeursTachesAuto attendu = source.TachesAuto_()->Valeurs();
    // When the bytes have no workspace export, both copies, single-user and client-server, must
    // hold the default values and not be left unset.
    if (!k.AvecEnt)
      attendu.ExportAutoSocleEntMONOPOSTE = attendu.ExportAutoSocleEntCLIENTSERVEUR =
          TParametresTachesAuto::ParametresParDefaultExportSocleEnt();
    EXPECT_EQ(lu.TachesAuto_()->Valeurs(), attendu);
    ChaqueCoupeEchoue<TNetParametresTachesAuto>(*lu.TachesAuto_(), FixtureTaches(k.AvecEnt), base.NetBase);
  }
}

// The part readers of the older layouts, with the default folders of the earlier versions given.
struct TLecteurParties {
  // Declared before Net, which is built over one of these blocks: members are destroyed in reverse
  // order, so the storage object goes while its block still exists.
  TBlocsZyv Blocs;
  UniqueObjet<TNetParametresTachesAuto> Net{Creer<TNetParametresTachesAuto>(nullptr, Blocs.TachesAuto_())};
  TLecteurParties() {
    // The folders depend only on the version number, so the tests can foresee them on any machine:
    // 14 gives C:\Prog14\Sauv. The second argument has no effect here.
    Net->SetRepertoiresDeLaVersion([](uint32_t v, bool) { return "C:\\Prog" + std::to_string(v) + "\\Sauv"; },
                                   [](uint32_t v, bool) { return "C:\\Prog" + std::to_string(v) + "\\Arch"; });
  }
  // This body runs before the members are destroyed, when the block, its spy and the storage
  // object all still exist.
  ~TLecteurParties() { Blocs.TachesAuto_()->SetPersistanceParametresBase(Blocs.Espions[TBlocsZyv::TachesAuto].get()); }
  // Reads the bytes with the part reader; answers how many bytes remain.
  int64_t Lire(const std::string& AOctets, const std::function<void(IFormatter*)>& ALecture) {
    // The count of bytes left tells whether a part reader chose the right size for its version.
    // The callers expect 0, as one byte left over would shift every part that follows.
    TStringStream flux(AOctets);
    IPtr<IBinaryFormatter> f = FormatterSur(flux);
    ALecture(f.get());
    return flux.Size() - flux.Position();
  }
};

TEST(NetParametresZYV, TheOldBackupPartsFrequencyCodesAndFolders) {
  const struct {
    uint16_t Code;
    int32_t Frequence;
  } codes[] = {{0, 288}, {1, 144}, {2, 48}, {3, 24}, {7, 0}};
  // The four known codes each have their frequency, and 7, which is outside them, gives 0 and
  // raises nothing.
  for (const auto& k : codes) {
    TLecteurParties l;
    const auto lire = [&](IFormatter* f) {
      // The four bytes all go to this first call. The second one, for the other copy, has nothing
      // left to read and must leave that copy with cleared values.
      l.Net->LireParametresSauvegarde(f, false, Version("ZYV", 13, 0, 2, 0));
      l.Net->LireParametresSauvegarde(f, true, Version("ZYV", 13, 0, 2, 0));
    };
    EXPECT_EQ(l.Lire(Octets({1, 0}) + Mot16(k.Code), lire), 0);
    EXPECT_EQ(l.Blocs.TachesAuto_()->Sauvegarde(false).FrequenceSauvegarde, k.Frequence) << k.Code;
    EXPECT_TRUE(l.Blocs.TachesAuto_()->Sauvegarde(false).SauvegardeActive);
    EXPECT_EQ(l.Blocs.TachesAuto_()->Sauvegarde(true), (TypeParametresSauvegarde{false, 0, "", 0, 0}));
  }
  // Records of 268 and 280 bytes, then the current values of 15; a folder equal to the old default in
  // another case becomes the current default, any other folder is emptied.
  const std::string dossier14 = Courte("c:\\prog14\\SAUV", 255);
  const std::string r268 = Octets({1, 0, 0, 0}) + Entier(12) + dossier14 + Entier(4);
  // Four filler bytes after the 268 put the date at 272, a multiple of eight, and the date's eight
  // bytes bring the record to 280.
  const std::string r280 = r268 + Zeros(4) + Dbl(44000);
  const struct {
    TypeVersion Version;
    std::string Octets;
    std::string Dossier;
    TDateTime Date;
  } cas[] = {
      {Version("ZYV", 14, 0, 2, 9), r268, TParametresTachesAuto::RepertoireSauvegardeParDefaut(), 0},
      {Version("ZYV", 14, 0, 98, 0), r280, TParametresTachesAuto::RepertoireSauvegardeParDefaut(), 44000},
      {Version("ZYV", 15, 0, 0, 0), Octet(true) + Entier(12) + Compte("D:\\ailleurs") + Entier(4) + Dbl(44000), "",
       44000},
  };
  for (const auto& k : cas) {
    TLecteurParties l;
    EXPECT_EQ(l.Lire(k.Octets, [&](IFormatter* f) { l.Net->LireParametresSauvegarde(f, false, k.Version); }), 0);
    EXPECT_EQ(l.Blocs.TachesAuto_()->Sauvegarde(false), (TypeParametresSauvegarde{true, 12, k.Dossier, 4, k.Date}));
  }
}

TEST(NetParametresZYV, TheOldExportAndArchiveParts) {
  {
    TLecteurParties l;
    // The first call takes all four bytes: active, kinds of change (2 is the absences), not on
    // saving, and for all establishments. The call for the other copy finds no bytes and must
    // leave its fixed hour off.
    EXPECT_EQ(l.Lire(Octets({1, 2, 0, 1}),
                     [&](IFormatter* f) {
                       l.Net->LireParametresExportTamBrix(f, false, Version("ZYV", 13, 0, 0, 0));
                       l.Net->LireParametresExportTamBrix(f, true, Version("ZYV", 13, 0, 0, 0));
                     }),
              0);
    const TypeExportAutoTamBrix& e = l.Blocs.TachesAuto_()->ExportAutoTamBrix(false);
    EXPECT_TRUE(e.Activer && !e.ExportOnSave && e.ExportPourTousEtabs);
    EXPECT_TRUE(e.TypeModif.Contient(TypeModificationExportAutoTB::MEATB_ABS));
    EXPECT_EQ(e.HeureExport, 0u);
    EXPECT_FALSE(l.Blocs.TachesAuto_()->ExportAutoTamBrix(true).HeureFixe);
  }
  {
    TLecteurParties l;
    // Four flag bytes, the hour, one flag for the fixed hour and seven filler bytes put the period
    // at offset 16 as a double. With its eight bytes the record has 24.
    const std::string r24 = Octets({1, 1, 1, 0}) + Card(480) + Octets({1}) + Zeros(7) + Dbl(3);
    EXPECT_EQ(
        l.Lire(r24, [&](IFormatter* f) { l.Net->LireParametresExportTamBrix(f, true, Version("ZYV", 15, 0, 0, 0)); }),
        0);
    const TypeExportAutoTamBrix& e = l.Blocs.TachesAuto_()->ExportAutoTamBrix(true);
    EXPECT_EQ(e.HeureExport, 480u);
    EXPECT_TRUE(e.HeureFixe);
    EXPECT_EQ(e.PeriodeExport.EnJours(), 3);
  }
  // Archive: a 268-byte record before 14.0.99; the values of 15 with the options as one byte. An
  // active single-user archive keeps its own folder; the server copy's is emptied.
  const std::string r268 = Octets({1, 4, 0, 0}) + Card(600) + Courte("E:\\Arch", 255) + Card(9);
  for (const auto& [version, octets] :
       {std::pair{Version("ZYV", 14, 0, 50, 0), r268 + r268},
        std::pair{Version("ZYV", 15, 0, 0, 0), Octet(true) + Octets({4}) + Card(600) + Compte("E:\\Arch") + Card(9) +
                                                   Octet(true) + Octets({4}) + Card(600) + Compte("E:\\Arch") +
                                                   Card(9)}}) {
    TLecteurParties l;
    // The version is captured by name through an initializer because C++17 does not let a lambda
    // capture a structured binding directly.
    EXPECT_EQ(l.Lire(octets,
                     [&, &version = version](IFormatter* f) {
                       // The two copies follow each other in the stream, the single-user one
                       // first, so the calls must keep this order. Each takes one record of 4 + 4
                       // + 256 + 4 = 268 bytes in the older form.
                       l.Net->LireParametresArchivage(f, false, version);
                       l.Net->LireParametresArchivage(f, true, version);
                     }),
              0);
    // The options byte 4 is bit 2, the archive made at the first opening, and gives the same set
    // in both forms.
    EXPECT_EQ(l.Blocs.TachesAuto_()->Archivage(false),
              (TypeArchivageAutomatique{true, {TypeOptionArchivage::oaAPremiereOuverture}, 600, "E:\\Arch", 9}));
    EXPECT_EQ(l.Blocs.TachesAuto_()->Archivage(true).Repertoire, "");
  }
}

}  // namespace
}  // namespace nv::test_net_parametres_zyv
