// Byte streams: positions, exact transfers, copies, memory and string streams, file streams and their
// open modes and errors.
#include "core/flux.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/flux_essai.h"

namespace nv {
namespace NV_FICHIER {

using test::Octets;

using test::TFluxEssai;

// Seek answers the new position, or -1 when it refuses, and a refused seek leaves the position
// where it was. The size is checked after each case because a position past the end must not grow
// the stream by itself.
TEST(MemoryStream, SeekMovesWithinAndBeyondTheEndButNeverBeforeTheStart) {
  struct Cas {
    int64_t depart;
    int64_t offset;
    TSeekOrigin origine;
    int64_t attendu;   // answer of Seek
    int64_t position;  // position afterwards
  };
  // The targets are computed from a size of 6: offset -7 from soEnd gives -1 and is refused,
  // offset 4 gives 10 and is accepted. INT64_MAX from soEnd doesn't fit in int64_t, so the sum has
  // to be refused before it can wrap.
  const std::vector<Cas> cas = {
      {3, 2, soBeginning, 2, 2}, {3, 1, soCurrent, 4, 4},     {3, -1, soEnd, 5, 5},
      {0, 0, soEnd, 6, 6},       {0, 4, soEnd, 10, 10},       {3, -7, soEnd, -1, 3},
      {3, -4, soCurrent, -1, 3}, {3, -1, soBeginning, -1, 3}, {3, INT64_MAX, soEnd, -1, 3},
  };
  for (const Cas& c : cas) {
    TStringStream s("abcdef");
    s.SetPosition(c.depart);
    EXPECT_EQ(s.Seek(c.offset, c.origine), c.attendu) << c.offset << " from " << c.origine;
    EXPECT_EQ(s.Position(), c.position) << c.offset << " from " << c.origine;
    EXPECT_EQ(s.Size(), 6);
  }
  TStringStream s("abc");
  // Where Seek answers -1, SetPosition raises, so a caller who ignores answers still learns of the
  // refusal.
  EXPECT_THROW(s.SetPosition(-1), EStreamError);
}

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros) {
  TMemoryStream s;
  s.WriteBuffer("ab", 2);
  s.Seek(5, soBeginning);
  s.WriteBuffer("z", 1);
  // The explicit length 6 is needed: built from the bare literal, the string would stop at the
  // first zero and hold only "ab". Bytes 2 to 4 are the gap between the old size, 2, and the write
  // at 5.
  EXPECT_EQ(Octets(s), std::string("ab\0\0\0z", 6));
  EXPECT_EQ(s.Position(), 6);
  s.SetPosition(1);
  s.WriteBuffer("XY", 2);  // overwrites inside
  EXPECT_EQ(Octets(s), std::string("aXY\0\0z", 6));

  // Its own bytes written back, inside and past the end (the buffer moves as it grows).
  TStringStream t("abcd");
  t.SetPosition(1);
  // Source bytes 0-1 and target bytes 1-2 overlap. A plain forward byte copy would read the 'a' it
  // had just written and give "aaad"; the expected "aabd" needs a copy that tolerates overlap.
  t.WriteBuffer(t.Memory(), 2);
  EXPECT_EQ(Octets(t), "aabd");
  t.Seek(0, soEnd);
  // The source pointer is taken before the write makes the stream grow from 4 to 8 bytes. If
  // growth moves the block, Write must still find the source bytes, not read through the old
  // address.
  t.WriteBuffer(t.Memory(), t.Size());
  EXPECT_EQ(Octets(t), "aabdaabd");
}

TEST(MemoryStream, ReadAnswersWhatIsLeftAndReadBufferRaisesWhenShort) {
  TStringStream s("abcde");
  char tampon[8] = {};
  s.SetPosition(3);
  EXPECT_EQ(s.Read(tampon, 8), 2);
  EXPECT_EQ(std::string(tampon, 2), "de");
  EXPECT_EQ(s.Read(tampon, 8), 0);
  // A negative count moves nothing and answers 0, as does a read from a position past the end;
  // neither is an error for Read.
  EXPECT_EQ(s.Read(tampon, -1), 0);
  s.Seek(10, soBeginning);
  EXPECT_EQ(s.Read(tampon, 1), 0);

  s.SetPosition(1);
  try {
    // From position 1 only 4 of the 5 requested bytes are left. Read would answer 4; ReadBuffer
    // has to raise instead.
    s.ReadBuffer(tampon, 5);
    FAIL() << "short read accepted";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Erreur de lecture du flux");
  }
  EXPECT_NO_THROW(s.ReadBuffer(tampon, 0));
}

TEST(MemoryStream, WriteBufferRaisesWhenTheStreamRefusesBytes) {
  // Bytes beyond a size limit are refused, as a full disk would.
  TFluxEssai s;
  s.FinEcriture = 3;
  EXPECT_EQ(s.Write("abcdef", 6), 3);
  // Back to the start, so that the exact write meets the same limit: 3 of its 6 bytes fit and
  // WriteBuffer turns the short answer into an exception.
  s.SetPosition(0);
  try {
    s.WriteBuffer("abcdef", 6);
    FAIL() << "short write accepted";
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message(), "Erreur d'écriture dans le flux");
  }
}

// Shrinking to 3 pulls the position from 5 back to 3. Growing to 5 again does not restore it, and
// the two new bytes are zeros. Clear goes further than a size of 0: Memory() is null afterwards.
TEST(MemoryStream, SetSizeTruncatesExtendsAndKeepsThePositionInside) {
  TStringStream s("abcdef");
  s.SetPosition(5);
  s.SetSize(3);
  EXPECT_EQ(Octets(s), "abc");
  EXPECT_EQ(s.Position(), 3);
  s.SetSize(5);
  EXPECT_EQ(Octets(s), std::string("abc\0\0", 5));
  EXPECT_EQ(s.Position(), 3);
  EXPECT_THROW(s.SetSize(-1), EStreamError);
  s.Clear();
  EXPECT_EQ(s.Size(), 0);
  EXPECT_EQ(s.Position(), 0);
  EXPECT_EQ(s.Memory(), nullptr);
}

TEST(MemoryStream, BytesLeftByAShrinkNeverComeBack) {
  // Each way of growing the stream again over bytes that a shrink dropped shows zeros there.
  struct Cas {
    const char* nom;
    // The lambdas capture nothing, so they convert to plain function pointers; each receives the
    // stream already cut from 8 bytes to 3.
    void (*grandir)(TMemoryStream&);
    std::string attendu;
  };
  const Cas cas[] = {
      {"write past the end",
       [](TMemoryStream& s) {
         // Positions 3 to 5 held "def" before the cut. The write at 6 skips over them, so they
         // must read as zeros rather than as the old letters.
         s.Seek(6, soBeginning);
         s.WriteBuffer("z", 1);
       },
       std::string("abc\0\0\0z", 7)},
      {"write straddling the end",
       [](TMemoryStream& s) {
         // This write covers 'c' and the first dropped byte, leaving no gap: the size becomes 4
         // and nothing of the old tail may follow "abXY".
         s.Seek(2, soBeginning);
         s.WriteBuffer("XY", 2);
       },
       "abXY"},
      {"SetSize", [](TMemoryStream& s) { s.SetSize(6); }, std::string("abc\0\0\0", 6)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TStringStream s("abcdefgh");
    s.SetSize(3);
    c.grandir(s);
    EXPECT_EQ(Octets(s), c.attendu);
  }
}

TEST(MemoryStream, GrowsGeometricallyAndRefusesAPositionThatOverflows) {
  TMemoryStream s;
  std::vector<int64_t> capacites;
  for (int i = 0; i < 100000; ++i) {
    const char octet = static_cast<char>(i);
    ASSERT_EQ(s.Write(&octet, 1), 1);
    // A capacity is recorded only when it differs from the last one, so the vector's length counts
    // the growths. Doubling from 64 reaches 131072 after 12 values, well under 20; growing by a
    // fixed 64 bytes would give 1563.
    if (capacites.empty() || capacites.back() != s.Capacity()) capacites.push_back(s.Capacity());
  }
  EXPECT_EQ(s.Size(), 100000);
  EXPECT_GE(s.Capacity(), s.Size());
  EXPECT_LE(capacites.size(), 20u);  // doubling from the first block: about log2(100000 / 64) moves
  // Byte i holds i modulo 256, so byte 70000 must be 112. Both sides are cast to uint8_t because
  // char may be signed.
  EXPECT_EQ(static_cast<uint8_t>(Octets(s)[70000]), static_cast<uint8_t>(70000 & 0xFF));

  // End position past the largest one: nothing written, nothing changed, no allocation tried.
  TStringStream t("abc");
  // From max - 2, a write of 4 bytes would end 2 past the largest int64_t. Computed without a
  // check, that end would overflow and could pass for a small size.
  t.Seek(std::numeric_limits<int64_t>::max() - 2, soBeginning);
  EXPECT_EQ(t.Write("wxyz", 4), 0);
  EXPECT_EQ(Octets(t), "abc");
  EXPECT_EQ(t.Position(), std::numeric_limits<int64_t>::max() - 2);
  char tampon[4];
  EXPECT_EQ(t.Read(tampon, 4), 0);
}

TEST(MemoryStream, ABlockGrownPastLargePagesKeepsItsContentThroughEveryChangeOfOwner) {
  // Written record by record far past a large page, the stream then borrows, takes back and clears.
  const std::string article = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopq";
  TMemoryStream s;
  const int nombre = 200000;  // about 10 MiB
  for (int i = 0; i < nombre; ++i) {
    std::string a = article;
    // The first letter changes with a period of 26 records, so a record lost, repeated or moved
    // while the block grows shows up in the check below. Each record is 53 bytes, 10,600,000 in
    // all.
    a[0] = static_cast<char>('A' + i % 26);
    ASSERT_EQ(s.Write(a.data(), static_cast<int64_t>(a.size())), static_cast<int64_t>(a.size()));
  }
  ASSERT_EQ(s.Size(), int64_t{nombre} * static_cast<int64_t>(article.size()));
  const std::string contenu = Octets(s);
  size_t faux = 0;
  for (int i = 0; i < nombre; ++i) {
    const std::string_view lu(contenu.data() + static_cast<size_t>(i) * article.size(), article.size());
    // Mismatches are counted and asserted once, so a broken block gives one failure instead of up
    // to 200,000.
    faux += lu[0] != static_cast<char>('A' + i % 26) || lu.substr(1) != std::string_view(article).substr(1);
  }
  EXPECT_EQ(faux, 0u);
  // A large block set aside for borrowed bytes, the borrowed bytes taken back as a large block of its own.
  s.Emprunter(contenu.data(), static_cast<int64_t>(contenu.size()));
  EXPECT_TRUE(s.Emprunte());
  s.Seek(0, soEnd);
  // The first write ends the borrowing: the stream must end up with the borrowed bytes and "fin"
  // after them, in a block it owns.
  ASSERT_EQ(s.Write("fin", 3), 3);
  EXPECT_FALSE(s.Emprunte());
  EXPECT_EQ(Octets(s), contenu + "fin");
  // Cuts the large block from about 10 MiB to 3 MiB before releasing it; the one-byte write that
  // follows proves that the stream can start again from nothing.
  s.SetSize(int64_t{3} << 20);
  s.Clear();
  EXPECT_EQ(s.Size(), 0);
  ASSERT_EQ(s.Write("a", 1), 1);
  EXPECT_EQ(Octets(s), "a");
}

TEST(MemoryStream, ExchangingTwoContentsMovesTheirBytesPositionsAndBorrowingWithoutCopying) {
  TMemoryStream a;
  TMemoryStream b;
  a.WriteBuffer("abcdef", 6);
  a.Seek(2, soBeginning);
  const std::string prete = "emprunt";
  b.Emprunter(prete.data(), static_cast<int64_t>(prete.size()));
  b.Seek(3, soBeginning);
  const uint8_t* blocA = a.Memory();
  a.Echanger(b);
  EXPECT_EQ(Octets(a), "emprunt");
  EXPECT_TRUE(a.Emprunte());
  EXPECT_EQ(a.Position(), 3);
  EXPECT_EQ(Octets(b), "abcdef");
  EXPECT_FALSE(b.Emprunte());
  EXPECT_EQ(b.Position(), 2);
  // The same address under the other stream shows that the owned block changed hands and was not
  // copied.
  EXPECT_EQ(b.Memory(), blocA);
  // Each goes on as the other would have: a write makes the borrowed bytes a's own.
  a.Seek(0, soEnd);
  a.WriteBuffer("!", 1);
  EXPECT_FALSE(a.Emprunte());
  EXPECT_EQ(Octets(a), "emprunt!");
  // Appending to a must leave the lent string untouched, since the stream never owned it.
  EXPECT_EQ(prete, "emprunt");
  b.SetSize(3);
  EXPECT_EQ(Octets(b), "abc");
  EXPECT_EQ(b.Position(), 2);
}

TEST(Stream, CopyFromTakesCountBytesOrTheWholeSourceFromItsStart) {
  struct Cas {
    int64_t positionSource;
    int64_t nombre;
    int64_t copie;
    std::string attendu;
  };
  // A count of zero or less means the whole source, rewound first, hence 6 bytes even from
  // position 3. A positive count starts at the source's current position: 3 bytes from position 1
  // give "bcd".
  const std::vector<Cas> cas = {
      {3, 0, 6, "abcdef"},  // whole source, whatever its position
      {3, -2, 6, "abcdef"},
      {1, 3, 3, "bcd"},
      {0, 6, 6, "abcdef"},
  };
  for (const Cas& c : cas) {
    TStringStream source("abcdef");
    source.SetPosition(c.positionSource);
    TStringStream destination(">");
    // A string stream starts at position 0; without this seek the copy would overwrite ">".
    destination.Seek(0, soEnd);
    EXPECT_EQ(destination.CopyFrom(source, c.nombre), c.copie);
    EXPECT_EQ(destination.DataString(), ">" + c.attendu);
  }
}

TEST(Stream, CopyFromRaisesWhenTheSourceEndsOrTheDestinationRefuses) {
  TStringStream source("abcdef");
  source.SetPosition(4);
  TMemoryStream destination;
  EXPECT_THROW(destination.CopyFrom(source, 3), EReadError);
  // What the destination held stays as it was, size and position included.
  TStringStream tenue("0123");
  tenue.SetPosition(1);
  // The source is put back at 4 so that this case doesn't depend on where the failed copy left it.
  // Two bytes remain and five are asked for, a copy that would have ended at 6, past the
  // destination's 4 bytes.
  source.SetPosition(4);
  EXPECT_THROW(tenue.CopyFrom(source, 5), EReadError);
  EXPECT_EQ(tenue.Size(), 4);
  EXPECT_EQ(tenue.Position(), 1);
  EXPECT_EQ(tenue.DataString().substr(0, 1), "0");

  TFluxEssai petit;
  petit.FinEcriture = 2;
  // A count of 0 rewinds the source, so all 6 bytes are offered to a stream that takes 2.
  EXPECT_THROW(petit.CopyFrom(source, 0), EWriteError);
}

TEST(Stream, CopiesAppendedOneAfterTheOtherGrowTheBlockGeometrically) {
  TMemoryStream destination;
  TStringStream source(std::string(100, 'x'));
  std::vector<int64_t> capacites;
  for (int i = 0; i < 10000; ++i) {
    // The count of 0 rewinds the source each time, so one source serves every copy. Fitting the
    // block exactly to each copy would move it 10,000 times; doubling from 100 passes 1,000,000
    // with 15 capacities.
    ASSERT_EQ(destination.CopyFrom(source, 0), 100);
    if (capacites.empty() || capacites.back() != destination.Capacity()) capacites.push_back(destination.Capacity());
  }
  EXPECT_EQ(destination.Size(), 1'000'000);
  EXPECT_LE(capacites.size(), 20u);  // doubling from the first copy: about log2(10000) moves
  EXPECT_EQ(Octets(destination), std::string(1'000'000, 'x'));
  // A single copy into an empty stream takes exactly its size.
  TMemoryStream seule;
  seule.CopyFrom(source, 0);
  EXPECT_EQ(seule.Capacity(), 100);
}

TEST(Stream, CopyFromMovesLargeContentsExactly) {
  std::string contenu(200'000, '\0');
  // i * 7 alone repeats every 256 bytes and would hide a chunk copied to the wrong multiple of
  // 256. The i / 251 term breaks that: a shift of 65536 changes the byte by 5 or 6.
  for (size_t i = 0; i < contenu.size(); ++i) contenu[i] = static_cast<char>(i * 7 + i / 251);
  TStringStream source(contenu);
  TMemoryStream destination;
  EXPECT_EQ(destination.CopyFrom(source, 0), 200'000);
  EXPECT_EQ(Octets(destination), contenu);
  EXPECT_EQ(source.Position(), 200'000);
  // Over the middle of what a stream holds: overwritten there, grown past its end.
  destination.SetPosition(199'990);
  TStringStream fin("0123456789ABCDEF");
  // Ten of the 16 bytes overwrite positions 199,990 to 199,999 and six extend the stream, hence
  // 200,006.
  EXPECT_EQ(destination.CopyFrom(fin, 0), 16);
  EXPECT_EQ(destination.Size(), 200'006);
  EXPECT_EQ(Octets(destination), contenu.substr(0, 199'990) + "0123456789ABCDEF");
}

TEST(StringStream, HoldsBytesAndReadsThemBack) {
  TStringStream s(std::string("é\0x", 4));
  EXPECT_EQ(s.Size(), 4);
  EXPECT_EQ(s.Position(), 0);
  // Counts are in bytes, not characters: "é" takes two in UTF-8, which makes the content 4 bytes
  // long. A count of -1 reads to the end, and at the end the answer is an empty string.
  EXPECT_EQ(s.ReadString(2), "é");
  EXPECT_EQ(s.ReadString(-1), std::string("\0x", 2));
  EXPECT_EQ(s.ReadString(5), "");
  s.WriteString("yz");
  EXPECT_EQ(s.DataString(), std::string("é\0xyz", 6));
}

// GoogleTest builds a new fixture for each test, so each has its own FDossier. The fatal assertion
// in SetUp keeps a test's body from running without a valid folder.
class FichiersTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }

  std::string Chemin(const std::string& nom) const { return FDossier / nom; }

  test::DossierTemporaire FDossier;
};

TEST_F(FichiersTest, OpenModesGiveTheirAccess) {
  // Each case writes "XY" at the start, then reads two bytes from the start.
  struct Cas {
    uint16_t mode;
    bool ecrit;
    std::string lu;
    std::string contenuFinal;
  };
  // fmCreate empties the existing file, so only "XY" remains; the open modes keep it, so "XY"
  // replaces just the "an" of "ancien". The write-only case expects an empty read, the read-only
  // one an unchanged file.
  const std::vector<Cas> cas = {
      {fmCreate, true, "XY", "XY"},
      {fmCreate | fmShareDenyWrite, true, "XY", "XY"},
      {fmOpenRead | fmShareDenyNone, false, "an", "ancien"},
      {fmOpenWrite | fmShareDenyWrite, true, "", "XYcien"},
      {fmOpenReadWrite | fmShareExclusive, true, "XY", "XYcien"},
  };
  for (const Cas& c : cas) {
    const std::string chemin = Chemin("modes.bin");
    test::EcrireFichier(chemin, "ancien");
    {
      // The inner block closes the stream before the file is read back and before the next case
      // rewrites it, which matters for the modes that restrict sharing.
      TFileStream f(chemin, c.mode);
      EXPECT_EQ(f.Mode(), c.mode);
      EXPECT_EQ(f.ModePartage(), c.mode & 0xF0);
      EXPECT_EQ(f.FileName(), chemin);
      EXPECT_EQ(f.Write("XY", 2) == 2, c.ecrit) << std::hex << c.mode;
      f.SetPosition(0);
      char tampon[2];
      // The string copies tampon only after Read has filled it, since arguments are evaluated
      // before the constructor runs. A refused read must answer 0: -1 cast to size_t would ask for
      // an enormous length.
      EXPECT_EQ(std::string(tampon, static_cast<size_t>(f.Read(tampon, 2))), c.lu) << std::hex << c.mode;
    }
    EXPECT_EQ(test::LireFichier(chemin), c.contenuFinal) << std::hex << c.mode;
  }
}

TEST_F(FichiersTest, FilesThatCannotBeOpenedRaiseANamedError) {
  const std::string absent = Chemin("absent.bin");
  try {
    TFileStream f(absent, fmOpenRead);
    FAIL() << "missing file opened";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(),
              "Impossible d'ouvrir le fichier \"" + absent + "\". Le fichier ou le dossier spécifié est introuvable.");
  }
  const std::string dansAbsent = Chemin("absent/x.bin");
  try {
    TFileStream f(dansAbsent, fmCreate);
    FAIL() << "file created in a missing folder";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Impossible de créer le fichier \"" + dansAbsent +
                               "\". Le fichier ou le dossier spécifié est introuvable.");
  }
  try {
    // On POSIX systems a plain read-only open of a folder succeeds, so the kind of the path has to
    // be checked for this error to appear.
    TFileStream f(FDossier.Chemin(), fmOpenRead);
    FAIL() << "folder opened as a file";
  } catch (const EFOpenError& e) {
    EXPECT_NE(e.Message().find("dossier, pas un fichier"), std::string::npos) << e.Message();
  }
  test::EcrireFichier(Chemin("ok.bin"), "x");
  // The file exists and can be opened, so it is the mode that must cause the refusal. EXPECT_THROW
  // also accepts classes derived from EFileStreamError.
  for (uint16_t mauvais : {uint16_t{0x0003}, uint16_t{0x0050}, uint16_t{0x0100}, uint16_t{fmCreate | fmOpenWrite}})
    EXPECT_THROW(TFileStream(Chemin("ok.bin"), mauvais), EFileStreamError) << std::hex << mauvais;
  EXPECT_THROW(TFileStream("", fmOpenRead), EFOpenError);
}

TEST_F(FichiersTest, SeekSizeAndSetSizeFollowTheStreamRules) {
  TFileStream f(Chemin("taille.bin"), fmCreate);
  f.WriteBuffer("abcdef", 6);
  EXPECT_EQ(f.Size(), 6);
  EXPECT_EQ(f.Position(), 6);
  EXPECT_EQ(f.Seek(-2, soEnd), 4);
  EXPECT_EQ(f.Seek(-5, soCurrent), -1);
  EXPECT_EQ(f.Position(), 4);
  // Refused positions leave the position where it was; beyond the end is a position.
  EXPECT_EQ(f.Seek(-7, soEnd), -1);
  EXPECT_EQ(f.Seek(-1, soBeginning), -1);
  // From position 4 this sum exceeds int64_t; it is refused with -1 like the negative targets,
  // with the position kept.
  EXPECT_EQ(f.Seek(std::numeric_limits<int64_t>::max(), soCurrent), -1);
  EXPECT_EQ(f.Position(), 4);
  EXPECT_EQ(f.Seek(3, soEnd), 9);
  EXPECT_EQ(f.Size(), 6);
  EXPECT_EQ(f.Seek(4, soBeginning), 4);
  // The position, 4, lies past the new end and is pulled back to 2. The later extension to 4
  // leaves it there and adds zeros, as in a memory stream.
  f.SetSize(2);
  EXPECT_EQ(f.Size(), 2);
  EXPECT_EQ(f.Position(), 2);
  f.SetSize(4);
  EXPECT_EQ(f.Position(), 2);
  EXPECT_THROW(f.SetSize(-1), EStreamError);
  EXPECT_TRUE(f.Flush());
  f.SetPosition(0);
  char tampon[4];
  f.ReadBuffer(tampon, 4);
  EXPECT_EQ(std::string(tampon, 4), std::string("ab\0\0", 4));
  EXPECT_THROW(f.ReadBuffer(tampon, 1), EReadError);
}

TEST_F(FichiersTest, MemoryStreamSavesAndLoadsWholeFiles) {
  TStringStream s(std::string("\x01\x02\0é", 5));
  s.SetPosition(3);
  // Saving ignores the position: all 5 bytes are written although the stream stands at 3.
  s.SaveToFile(Chemin("m.bin"));
  EXPECT_EQ(test::LireFichier(Chemin("m.bin")), std::string("\x01\x02\0é", 5));

  TMemoryStream autre;
  autre.WriteBuffer("ancien contenu", 14);
  // Loading replaces the 14 old bytes rather than overlaying the first 5, and rewinds to 0.
  autre.LoadFromFile(Chemin("m.bin"));
  EXPECT_EQ(Octets(autre), std::string("\x01\x02\0é", 5));
  EXPECT_EQ(autre.Position(), 0);

  // A failed load must leave the content intact, so the old bytes can't be dropped before the file
  // has been opened.
  EXPECT_THROW(autre.LoadFromFile(Chemin("absent.bin")), EFOpenError);
  EXPECT_EQ(Octets(autre), std::string("\x01\x02\0é", 5));
  EXPECT_THROW(s.SaveToFile(Chemin("absent/m.bin")), EFCreateError);
}

TEST_F(FichiersTest, CopyFromAFileStreamIntoAnother) {
  test::EcrireFichier(Chemin("source.bin"), "0123456789");
  TFileStream source(Chemin("source.bin"), fmOpenRead | fmShareDenyWrite);
  source.SetPosition(7);
  {
    TFileStream cible(Chemin("cible.bin"), fmCreate);
    // Copies all 10 bytes despite the source standing at 7. The next copy, from position 2 with a
    // count of 3, appends "234" because the target's position stayed at its end.
    EXPECT_EQ(cible.CopyFrom(source, 0), 10);
    source.SetPosition(2);
    EXPECT_EQ(cible.CopyFrom(source, 3), 3);
  }
  EXPECT_EQ(test::LireFichier(Chemin("cible.bin")), "0123456789234");
}

TEST_F(FichiersTest, CopyFromAMemoryStreamIntoAFile) {
  TStringStream source("abcdef");
  source.SetPosition(4);
  {
    TFileStream cible(Chemin("depuis_memoire.bin"), fmCreate);
    EXPECT_EQ(cible.CopyFrom(source, 0), 6);
    // A memory source must be left after the bytes taken from it, as if they had been read one
    // after the other.
    EXPECT_EQ(source.Position(), 6);
    source.SetPosition(1);
    EXPECT_EQ(cible.CopyFrom(source, 2), 2);
    // A source too short: nothing written, the error of a short read.
    source.SetPosition(4);
    EXPECT_THROW(cible.CopyFrom(source, 3), EReadError);
  }
  EXPECT_EQ(test::LireFichier(Chemin("depuis_memoire.bin")), "abcdefbc");
}

TEST(TexteErreurSysteme, NamesTheCommonCausesInFrenchAndTheOthersByNumber) {
  EXPECT_EQ(TexteErreurSysteme(EACCES), "Accès refusé.");
  EXPECT_EQ(TexteErreurSysteme(ENOSPC), "Espace disque insuffisant.");
  // rfind with position 0 tests for a prefix. The text after the parenthesis is left open, and the
  // number comes from EXDEV itself because its value belongs to the platform.
  EXPECT_EQ(TexteErreurSysteme(EXDEV).rfind("Erreur système " + std::to_string(EXDEV) + " (", 0), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv
