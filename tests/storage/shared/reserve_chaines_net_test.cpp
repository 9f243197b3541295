// The strings of the field-by-field net records: handles given, read and given back; a handle that is
// not live here (given back, of another generation, of another reserve, or no handle at all) is
// refused by the reading and ignored by the release. A string of a block read where it lies.
#include "storage/shared/reserve_chaines_net.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/binary_formatter.h"
#include "core/flux.h"
#include "core/objet.h"
#include "core/octets.h"
#include "storage/shared/encodages_stockes.h"

namespace nv {
namespace NV_FICHIER {

TEST(ReserveChainesNet, HandlesGivenReadAndGivenBack) {
  TReserveChainesNet reserve;
  EXPECT_EQ(reserve.Ajouter(""), 0u);
  EXPECT_EQ(reserve.Texte(0), "");
  const uint32_t a = reserve.Ajouter("alpha");
  const uint32_t b = reserve.Ajouter("bêta");
  EXPECT_NE(a, b);
  EXPECT_EQ(reserve.Texte(a), "alpha");
  EXPECT_EQ(reserve.Texte(b), "bêta");
  EXPECT_EQ(reserve.NombreVivantes(), 2u);
  reserve.Liberer(a);
  EXPECT_EQ(reserve.NombreVivantes(), 1u);
  // The entry is used again under a new handle: the old one reads nothing.
  const uint32_t c = reserve.Ajouter("gamma");
  EXPECT_NE(c, a);
  EXPECT_EQ(reserve.Texte(c), "gamma");
  EXPECT_THROW(reserve.Texte(a), Exception);
  reserve.Liberer(a);  // a stale handle gives nothing back
  EXPECT_EQ(reserve.Texte(c), "gamma");
  EXPECT_EQ(reserve.NombreVivantes(), 2u);
  // A copy of bytes given takes a handle as a moved text does.
  EXPECT_EQ(reserve.AjouterCopie(std::string_view()), 0u);
  const uint32_t d = reserve.AjouterCopie(std::string_view("delta et plus"));
  EXPECT_EQ(reserve.Texte(d), "delta et plus");
  EXPECT_EQ(reserve.NombreVivantes(), 3u);
}

TEST(ReserveChainesNet, ForeignOrDamagedHandlesAreRefused) {
  TReserveChainesNet reserve;
  reserve.Ajouter("un");
  for (uint32_t poignee : {0xFFFFFFFFu, 0x00000002u, 0x01000001u, 0x7F000000u}) {
    SCOPED_TRACE(poignee);
    EXPECT_THROW(reserve.Texte(poignee), Exception);
    reserve.Liberer(poignee);
  }
  EXPECT_EQ(reserve.NombreVivantes(), 1u);
}

namespace {
// The formatter's string of AOctets: its 4-byte count, then its bytes.
std::string ChaineFormatter(std::string_view AOctets) {
  std::string octets(4, '\0');
  EcrirePetitBoutiste<uint32_t>(reinterpret_cast<uint8_t*>(octets.data()), static_cast<uint32_t>(AOctets.size()));
  return octets.append(AOctets);
}
}  // namespace

// A string of a field-by-field record is read where it lies in the memory stream, as ReadString would
// read it; what ReadString would change or refuse is left to it, the position unchanged.
TEST(ReserveChainesNet, StringsReadInPlaceAsReadStringReadsThem) {
  struct Cas {
    std::string Nom;
    std::string Contenu;  // the stream's bytes from the position
    int32_t Lus;          // 0: left to ReadString
    std::string Texte;
  };
  const Cas cas[] = {
      {"ascii", ChaineFormatter("alpha") + "suite", 9, "alpha"},
      {"utf8", ChaineFormatter("bêta gamma délta ok"), 4 + 21, "bêta gamma délta ok"},
      {"vide", ChaineFormatter(""), 4, ""},
      {"octets que l'encodage change",
       ChaineFormatter("\xFF\xFE"
                       "ab"),
       0, ""},
      {"compte au-delà de la fin", ChaineFormatter("abcdef").substr(0, 8), 0, ""},
      {"compte négatif", std::string("\xFF\xFF\xFF\xFF", 4) + "abcd", 0, ""},
      {"compte coupé", std::string("\x02\x00", 2), 0, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream flux;
    flux.WriteBuffer(c.Contenu.data(), static_cast<int64_t>(c.Contenu.size()));
    flux.Seek(0, soBeginning);
    TBinaryFormatter* formatter = Creer<TBinaryFormatter>(nullptr, true, &flux, false);
    IPtr<IBinaryFormatter> garde(formatter);
    TReserveChainesNet reserve;
    uint8_t poignee[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    EXPECT_EQ(stockage::LireChaineEnPlace(*formatter, poignee, reserve), c.Lus);
    EXPECT_EQ(flux.Position(), c.Lus);
    if (c.Lus == 0) {
      EXPECT_EQ(LirePetitBoutiste<uint32_t>(poignee), 0xAAAAAAAAu);
      EXPECT_EQ(reserve.NombreVivantes(), 0u);
      continue;
    }
    EXPECT_EQ(reserve.Texte(LirePetitBoutiste<uint32_t>(poignee)), c.Texte);
    // ReadString reads the same text from the same bytes.
    flux.Seek(0, soBeginning);
    std::string lu;
    EXPECT_EQ(formatter->ReadString(lu), c.Lus);
    EXPECT_EQ(lu, c.Texte);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
