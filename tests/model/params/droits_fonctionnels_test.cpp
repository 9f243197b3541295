// The functional-rights presets and masks, each checked right by right against its ranges written as
// text; the 72-byte form against a hand-built fixture and back; the adjustments of older rights and
// the pruning by the consultation features.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "model/params/droits_fonctionnels.h"

namespace nv::test_droits_fonctionnels {
namespace {

using namespace ::nv::test;
using G = TypeGenreAutorisation;
constexpr auto E = TypeEnsembleDroits::Elementaires;
constexpr auto T = TypeEnsembleDroits::Transversaux;

// The rights of "1..3, 7, 9..10".
std::vector<bool> Plages(const std::string& ATexte) {
  std::vector<bool> droits(256, false);
  std::stringstream flux(ATexte);
  std::string plage;
  while (std::getline(flux, plage, ',')) {
    const size_t points = plage.find("..");
    const int debut = std::stoi(plage.substr(0, points));
    const int fin = points == std::string::npos ? debut : std::stoi(plage.substr(points + 2));
    for (int n = debut; n <= fin; ++n) droits[static_cast<size_t>(n)] = true;
  }
  return droits;
}

// Every right but those of the ranges.
std::vector<bool> Sauf(const std::string& ARetires) {
  std::vector<bool> droits = ARetires.empty() ? std::vector<bool>(256, false) : Plages(ARetires);
  droits.flip();
  return droits;
}

std::vector<bool> Droits(const TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble) {
  std::vector<bool> droits(256);
  for (int n = 0; n < 256; ++n)
    droits[static_cast<size_t>(n)] = ContientDroit(ADroits, AEnsemble, static_cast<uint8_t>(n));
  return droits;
}

// The rights that differ, as text.
std::string Ecarts(const std::vector<bool>& AObtenus, const std::vector<bool>& AAttendus) {
  std::string ecarts;
  for (size_t n = 0; n < 256; ++n)
    if (AObtenus[n] != AAttendus[n]) ecarts += (AObtenus[n] ? " +" : " -") + std::to_string(n);
  return ecarts;
}

struct CasPreset {
  const char* Nom;
  G Genre;
  const char* Elementaires;
  const char* Transversaux;
  uint32_t Avant, Apres;
};

const std::vector<CasPreset> Defauts = {
    {"administrator", G::GA_Admin, "1..106, 110..142, 152..255",
     "1..118, 120..125, 127, 133, 136..137, 139..140, 142..159, 162..167, 176..255", 52, 52},
    {"consultation", G::GA_Consult,
     "1..2, 6..28, 47..52, 59..61, 68..71, 78..81, 97, 116..119, 124, 128..129, 134..135, 139, 152..255",
     "1..7, 31, 46..48, 62..67, 80, 89..93, 95..116, 133, 136, 139, 142..144, 146, 157..159, 162..164, 166, 177..255",
     0, 1},
    {"modification", G::GA_Modif, "1..99, 102..106, 110, 112..113, 115..142, 152..255",
     "1..67, 80..116, 133, 136..137, 139, 142..144, 146..159, 162..167, 177..255", 52, 52},
    {"restricted modification", G::GA_ModifRestreinte, "1..99, 102..106, 110, 112..113, 115..142, 152..255",
     "1..67, 80..116, 133, 136..137, 139, 142..144, 146..159, 162..167, 177..255", 52, 52},
};

const std::vector<CasPreset> Masques = {
    {"administrator", G::GA_Admin, "1..106, 110..142, 152..255",
     "1..118, 120..125, 127, 133, 136..137, 139..140, 142..159, 162..167, 176, 177..255", 0, 0},
    {"consultation", G::GA_Consult,
     "1..2, 6..28, 47..52, 59..61, 68..71, 78..81, 97, 116..119, 124, 128..129, 134..135, 139, 152..255",
     "1..7, 31, 46..48, 62..67, 80, 89..116, 132..133, 135..136, 138..139, 142..144, 146, 157..159, 162..164, 166, "
     "177..255",
     0, 0},
    {"modification", G::GA_Modif, "1..106, 110..142, 152..255",
     "1..118, 120..125, 127, 133..134, 136..137, 139..140, 142..144, 146..159, 162..167, 176, 177..255", 0, 0},
    {"restricted modification", G::GA_ModifRestreinte, "1..106, 110..142, 152..255",
     "1..118, 120..125, 127, 133..134, 136..137, 139..140, 142..144, 146..159, 162..167, 176, 177..255", 0, 0},
};

TEST(DroitsFonctionnels, TheDefaultsOfEachKind) {
  for (const CasPreset& c : Defauts) {
    SCOPED_TRACE(c.Nom);
    TypeDroitsFonctionnelsZYV d;
    DroitsParDefautDuGenreAutorisation(d, c.Genre);
    EXPECT_EQ(Ecarts(Droits(d, E), Plages(c.Elementaires)), "");
    EXPECT_EQ(Ecarts(Droits(d, T), Plages(c.Transversaux)), "");
    EXPECT_EQ(NbSemainesAvant(d), c.Avant);
    EXPECT_EQ(NbSemainesApres(d), c.Apres);
  }
}

TEST(DroitsFonctionnels, RestrictingAFullRecordLeavesTheMaskAndTheAlwaysGrantedRanges) {
  for (const CasPreset& c : Masques) {
    SCOPED_TRACE(c.Nom);
    TypeDroitsFonctionnelsZYV d;
    d.Octets.fill(0xFF);
    RestreindreDroitsAuGenreAutorisation(d, c.Genre);
    EXPECT_EQ(Ecarts(Droits(d, E), Plages(c.Elementaires)), "");
    EXPECT_EQ(Ecarts(Droits(d, T), Plages(c.Transversaux)), "");
    EXPECT_EQ(NbSemainesAvant(d), 0xFFFFFFFFu);  // the week counts are kept
    // An empty record gains the always-granted ranges only.
    DroitsVides(d);
    RestreindreDroitsAuGenreAutorisation(d, c.Genre);
    EXPECT_EQ(Ecarts(Droits(d, E), Plages("152..255")), "");
    EXPECT_EQ(Ecarts(Droits(d, T), Plages("177..255")), "");
  }
}

TEST(DroitsFonctionnels, TheRestrictedConsultationPresetWhateverTheKind) {
  for (G genre : {G::GA_Admin, G::GA_Consult}) {
    TypeDroitsFonctionnelsZYV d;
    DroitsConsultationRestreinte(d, genre);
    EXPECT_EQ(Ecarts(Droits(d, E),
                     Plages("1..2, 6, 8..9, 11..12, 14..15, 17..18, 20, 24..25, 27..28, 47..52, 59..61, 68..71, "
                            "78..81, 97, 116, 118, 124, 128..129, 134..135, 139, 152..255")),
              "");
    EXPECT_EQ(Ecarts(Droits(d, T), Plages("1..7, 31, 65..67, 80, 89, 91, 93, 97, 99, 110, 116, 133..134, 136..137, "
                                          "139, 142..144, 146, 162..164, 166, 177..255")),
              "");
    EXPECT_EQ(NbSemainesAvant(d), 0u);
    EXPECT_EQ(NbSemainesApres(d), 1u);
  }
  // As bytes it is a modifying user's record: cross-cutting 134 stays (the modification mask holds it).
  TypeOctetsDroits octets;
  DroitsConsultationRestreinteEnOctets(G::GA_Consult, octets);
  TypeDroitsFonctionnelsZYV relu;
  relu.Octets = octets;
  EXPECT_TRUE(ContientDroit(relu, T, 134));
}

TEST(DroitsFonctionnels, TheSeventyTwoByteFormAgainstAHandBuiltFixture) {
  TypeDroitsFonctionnelsZYV d;
  for (uint8_t n : {1, 9, 152, 255}) InclureDroit(d, E, n);
  for (uint8_t n : {2, 80, 177}) InclureDroit(d, T, n);
  SetNbSemaines(d, 3, 0x01020304);
  // Right n: bit n mod 8 of byte n div 8; the counts little-endian.
  const std::string fixture =
      H("02 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 80"
        "04 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00"
        "03 00 00 00 04 03 02 01");
  EXPECT_EQ(Hex(std::string(d.Octets.begin(), d.Octets.end())), Hex(fixture));

  // Written as an administrator's: 80 (mask) and nothing lost; the always-granted ranges added.
  TypeOctetsDroits octets;
  DroitsVersOctets(d, G::GA_Admin, octets);
  TypeDroitsFonctionnelsZYV attendu = d;
  InclureDroits(attendu, E, 152, 255);
  InclureDroits(attendu, T, 177, 255);
  EXPECT_EQ(Hex(std::string(octets.begin(), octets.end())),
            Hex(std::string(attendu.Octets.begin(), attendu.Octets.end())));
  TypeDroitsFonctionnelsZYV relu;
  OctetsVersDroits(relu, G::GA_Admin, octets);
  EXPECT_TRUE(DroitsEgaux(relu, attendu));

  TypeOctetsEnsembleDroits transversaux;
  EnsembleDroitsVersOctets(d, T, transversaux);
  EXPECT_EQ(Hex(std::string(transversaux.begin(), transversaux.end())), Hex(fixture.substr(32, 32)));
  EXPECT_FALSE(DroitsEgaux(d, attendu));
  SetNbSemaines(attendu, 3, 0);
  EXPECT_FALSE(DroitsEgaux(relu, attendu));
}

TEST(DroitsFonctionnels, TheConsultationDefaultsWrittenAsAnAdministratorsKeepWhatBothHold) {
  TypeDroitsFonctionnelsZYV consult;
  DroitsParDefautDuGenreAutorisation(consult, G::GA_Consult);
  TypeOctetsDroits octets;
  DroitsVersOctets(consult, G::GA_Admin, octets);
  TypeDroitsFonctionnelsZYV relu;
  relu.Octets = octets;
  TypeDroitsFonctionnelsZYV admin;
  admin.Octets.fill(0xFF);
  RestreindreDroitsAuGenreAutorisation(admin, G::GA_Admin);
  for (int n = 1; n < 256; ++n) {
    const auto u = static_cast<uint8_t>(n);
    for (TypeEnsembleDroits ens : {E, T}) {
      const bool toujours = n >= (ens == E ? 152 : 177);
      EXPECT_EQ(ContientDroit(relu, ens, u),
                toujours || (ContientDroit(consult, ens, u) && ContientDroit(admin, ens, u)))
          << n;
    }
  }
}

TEST(DroitsFonctionnels, TheAdjustmentsOfRights80_81And167) {
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Avant;
    std::vector<uint8_t> Ajustes;    // AjusterDroits167
    std::vector<uint8_t> Convertis;  // ConvertirDroitsAvant1602
  };
  const std::vector<Cas> cas = {
      {"81 without 80", {81, 167}, {}, {}},
      {"80 and 81", {80, 81}, {80, 81, 167}, {80, 167}},
      {"80 and 167", {80, 167}, {80}, {80, 167}},
      {"80 alone", {80}, {80}, {80}},
      {"none", {}, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeDroitsFonctionnelsZYV d;
    for (uint8_t n : c.Avant) InclureDroit(d, T, n);
    TypeDroitsFonctionnelsZYV ajustes = d;
    AjusterDroits167(ajustes);
    for (uint8_t n : {80, 81, 167}) {
      const bool attendu = std::find(c.Ajustes.begin(), c.Ajustes.end(), n) != c.Ajustes.end();
      EXPECT_EQ(ContientDroit(ajustes, T, n), attendu) << int{n};
    }
    TypeOctetsDroits octets = d.Octets;
    ConvertirDroitsAvant1602(octets);
    TypeDroitsFonctionnelsZYV convertis;
    convertis.Octets = octets;
    for (uint8_t n : {80, 81, 167}) {
      const bool attendu = std::find(c.Convertis.begin(), c.Convertis.end(), n) != c.Convertis.end();
      EXPECT_EQ(ContientDroit(convertis, T, n), attendu) << int{n};
    }
    EXPECT_TRUE(ContientDroit(convertis, T, 200));  // restricted as a modifying user's
  }
}

TEST(DroitsFonctionnels, NewExclusiveModeAndOptionAdjustments) {
  TypeDroitsFonctionnelsZYV d;
  AjouterNouveauxDroits(d);
  EXPECT_EQ(Ecarts(Droits(d, E), Plages("107..109")), "");
  EXPECT_EQ(Ecarts(Droits(d, T), Plages("119, 126, 128..132, 135, 138, 141, 160..161")), "");
  d.Octets.fill(0xFF);
  RetirerDroitsModeExclusif(d);
  RetirerDroitTransversal146(d);
  std::vector<bool> attendus(256, true);
  for (int n : {52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 146, 147, 148, 149}) attendus[static_cast<size_t>(n)] = false;
  EXPECT_EQ(Ecarts(Droits(d, T), attendus), "");
  EXPECT_EQ(Ecarts(Droits(d, E), std::vector<bool>(256, true)), "");
}

TEST(DroitsFonctionnels, TheConsultationFeaturesPruneTheRights) {
  struct Cas {
    const char* Nom;
    std::function<void(TypeFonctionnalitesConsult&)> Modifier;
    const char* ElementairesRetires;
    const char* TransversauxRetires;
    uint32_t Avant, Apres;  // the week counts after
  };
  // From a record holding every right and 9 / 9 weeks, with every feature and 52 / 52 weeks.
  const std::vector<Cas> cas = {
      {"every feature", {}, "", "", 9, 9},
      {"no TRMD structures", [](auto& f) { f.FStructuresTRMD = false; }, "", "46..48", 9, 9},
      {"no councils", [](auto& f) { f.FConseils = false; }, "", "31", 9, 9},
      {"no meetings", [](auto& f) { f.FAvecRencontre = false; }, "", "1..7", 9, 9},
      {"no printing", [](auto& f) { f.FImpression = false; }, "", "142..144", 9, 9},
      {"no letters", [](auto& f) { f.FAccesCourrierSMS = false; }, "", "63..64, 158..159", 9, 9},
      {"no absence reasons", [](auto& f) { f.FAvecMotifAbsProf = false; }, "117..119", "", 9, 9},
      {"no teachers' tab", [](auto& f) { f.FAvecOngletProf = false; }, "", "90..92, 96..98, 103, 106, 109, 114, 166", 9,
       9},
      {"no summary", [](auto& f) { f.FAvecBilanZYV = false; }, "", "101..104", 9, 9},
      {"limited weeks",
       [](auto& f) {
         f.FNbSemainesAvant = 2;
         f.FNbSemainesApres = 3;
       },
       "", "94", 2, 3},
      // 52 weeks on one side only still limits the other: the record takes both counts.
      {"weeks after 52",
       [](auto& f) {
         f.FNbSemainesAvant = 2;
         f.FNbSemainesApres = 52;
       },
       "", "94", 2, 52},
      {"weeks before 52",
       [](auto& f) {
         f.FNbSemainesAvant = 52;
         f.FNbSemainesApres = 3;
       },
       "", "94", 52, 3},
      {"no absences",
       [](auto& f) {
         f.FAbsences = false;
         f.FAvecMotifAbsProf = false;
       },
       "116..127", "82..116, 166", 0, 0},
      {"no services", [](auto& f) { f.FServices = false; }, "22, 52", "", 9, 9},
      {"no teachers' VS", [](auto& f) { f.FAvecVSProf = false; }, "19..21", "", 9, 9},
      {"no teachers' personal data", [](auto& f) { f.FDonneesPersonnellesProf = false; }, "16, 19, 135", "", 9, 9},
      {"no pupils' personal data", [](auto& f) { f.FDonneesPersonnellesEleve = false; }, "61, 129", "", 9, 9},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeDroitsFonctionnelsZYV d;
    d.Octets.fill(0xFF);
    SetNbSemaines(d, 9, 9);
    TypeFonctionnalitesConsult f = FonctionnalitesConsultCompletes();
    if (c.Modifier) c.Modifier(f);
    RestreindreDroitsParFonctionnalitesConsult(d, f);
    EXPECT_EQ(Ecarts(Droits(d, E), Sauf(c.ElementairesRetires)), "");
    EXPECT_EQ(Ecarts(Droits(d, T), Sauf(c.TransversauxRetires)), "");
    EXPECT_EQ(NbSemainesAvant(d), c.Avant);
    EXPECT_EQ(NbSemainesApres(d), c.Apres);
  }
}

}  // namespace
}  // namespace nv::test_droits_fonctionnels
