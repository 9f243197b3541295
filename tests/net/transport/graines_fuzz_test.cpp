// Writes the seeds of the transport's fuzz targets from the tests' fixtures, into the folders
// transport_trames/ and transport_hotes/ of the folder named by NV_CORPUS_TRANSPORT (run with
// --gtest_also_run_disabled_tests). The seeds are committed under fuzz/corpus/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "net/transport/codes_ordres.h"
#include "net/transport/support/transport_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Each pair gives a file name and the file's whole content. Binary mode keeps bytes such as 0A
// from being translated, and a second run replaces the content of files that already have these
// names.
void Ecrire(const std::string& ADossier, const std::vector<std::pair<const char*, std::string>>& AGraines) {
  std::filesystem::create_directories(ADossier);
  for (const auto& [nom, octets] : AGraines) std::ofstream(ADossier + "/" + nom, std::ios::binary) << octets;
}

// The DISABLED_ prefix makes gtest skip this in an ordinary run, since it writes files instead of
// checking anything. When the variable is not set, the assertion stops it before any folder is
// created.
TEST(GrainesFuzzTransport, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_TRANSPORT");
  ASSERT_NE(dossier, nullptr);
  // 424 bytes is the size of the whole message record: 160 before the text, 256 for the text, 8
  // after it.
  const std::string message = ChargeOrdre(CM_ENVOYER_MESSAGE, 5, GE_Unique, std::string(424, 'm'));
  const std::string annuler = ChargeOrdre(CM_ANNULER_LOGIN, 5, GE_Unique, "");
  const std::string hote = ChargeOrdre(CM_ENVOYER_HOST, 2, GE_Unique, std::string(361, 'h'));
  const std::string deconnexion = ChargeOrdre(CM_DECONNEXION, 6, GE_Unique, H("04 00000000000000 0000000000C0E340"));
  // The megabyte of zeros follows an order that has no data of its own; it compresses to a very
  // small frame that grows back to the full size.
  std::string bombe = ChargeOrdre(CM_DEMANDER_HOST, 1, 2, "");
  bombe += std::string(1 << 20, '\0');
  // Two seeds put a well-formed frame after a bad one: marqueur_faux, and longueur_negative, whose
  // length FFFFFFFF is -1 when read as signed. donnees_au_dela keeps 11 bytes of an order, then
  // writes 5 with no bytes behind it.
  Ecrire(std::string(dossier) + "/transport_trames",
         {
             {"mode1_deux_ordres", H("00") + TrameCompressee(message) + TrameCompressee(annuler)},
             {"mode0", H("00") + TrameCompressee(hote, 0)},
             {"mode2_cle_fuzz", H("01") + TrameCryptee(TrameCompressee(message), "cle-fuzz") +
                                    TrameCryptee(TrameCompressee(annuler), "cle-fuzz")},
             {"morceaux_de_quatre",
              H("06") + TrameCompressee(hote) + TrameCompressee(deconnexion) + TrameCompressee(annuler)},
             {"mode1_vers_pair_crypte", H("01") + TrameCompressee(annuler)},
             {"marqueur_faux", H("00") + Trame(1, Zlib(annuler), 2) + TrameCompressee(annuler)},
             {"longueur_negative", H("00") + H("01 01 FFFFFFFF") + TrameCompressee(annuler)},
             {"donnees_au_dela", H("00") + TrameCompressee(annuler.substr(0, 11) + H("05000000"))},
             {"bombe", H("00") + Trame(1, Zlib(bombe))},
         });
  // 1 + 8 + 42 and 1 + 7 + 24 bytes: two short strings of capacities 50 and 31, 83 bytes together.
  const std::string noms =
      std::string(1, '\x08') + "base.zyv" + std::string(42, '\0') + '\x07' + "SERVEUR" + std::string(24, '\0');
  // A 256-byte short string and four 32-bit numbers, 272 bytes. With the names and 5 more bytes
  // this gives the 360 of serveur_360.
  std::string version = std::string(1, '\x03') + "ZYV" + std::string(252, '\0');
  for (int32_t n : {16, 1, 2, 3}) AjouterPetitBoutiste(version, n);
  Ecrire(std::string(dossier) + "/transport_hotes",
         {
             {"serveur_108", noms + H("00 8813 0000 FFFFFFFF 10000000 01000000 02000000 03000000")},
             {"serveur_109", noms + H("8813 FFFFFFFF 10000000 01000000 02000000 03000000 4D000000")},
             {"serveur_360", noms + H("00 8813 0000") + version},
             {"serveur_361", noms + H("8813") + version + H("4D000000")},
             {"client_305", H("03") + std::string(1, '\x05') + "POSTE" + std::string(26, '\0') + version},
             {"longueurs_excessives", std::string(361, '\xFF')},
         });
}

}  // namespace NV_FICHIER
}  // namespace nv::test
