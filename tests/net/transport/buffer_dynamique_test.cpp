// The per-peer byte queue: reads across chunks, saved positions, commits, the socket reads and the
// emission in pieces, and its counted lifetime.
#include "net/transport/buffer_dynamique.h"

#include <gtest/gtest.h>

#include <string>

#include "net/transport/support/transport_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// A queue that lives for the test (the count's last reference is the test's).
struct File {
  TBufferDynamique* F = new TBufferDynamique(4096);
  ~File() { F->ReleaseRef(); }
  TBufferDynamique* operator->() { return F; }
  std::string Lire(size_t n) {
    std::string s(n, '\0');
    return F->Get(s.data(), n) ? s : "<rien>";
  }
};

TEST(BufferDynamique, ReadsCrossChunksAndNeverConsumeOnAShortRead) {
  File f;
  f->Put("abc", 3);
  f->Put("", 0);
  f->Put("defgh", 5);
  f->Put("ij", 2);
  EXPECT_EQ(f->NombreMorceaux(), 3u);
  EXPECT_EQ(f->GetSize(), 10u);
  EXPECT_EQ(f.Lire(11), "<rien>");
  EXPECT_EQ(f->GetSize(), 10u);
  EXPECT_EQ(f.Lire(4), "abcd");
  EXPECT_EQ(f.Lire(5), "efghi");
  EXPECT_EQ(f->NombreMorceaux(), 1u) << "chunks read are freed when no position is saved";
  EXPECT_EQ(f.Lire(1), "j");
  EXPECT_TRUE(f->EstVide());
  EXPECT_TRUE(f->Check());
  EXPECT_EQ(f->GetFreeSize(), 0x7FFFFFEu);
}

TEST(BufferDynamique, ASavedPositionComesBackUntilCommitted) {
  File f;
  f->Put("0123", 4);
  f->Put("4567", 4);
  f->Sauver();
  EXPECT_EQ(f.Lire(6), "012345");
  EXPECT_EQ(f->NombreMorceaux(), 2u) << "read chunks stay while a position is saved";
  EXPECT_TRUE(f->Check());
  f->Restaurer();
  EXPECT_EQ(f->GetSize(), 8u);
  EXPECT_EQ(f.Lire(8), "01234567");

  f->Put("89", 2);
  f->Sauver();
  EXPECT_EQ(f.Lire(1), "8");
  f->ReInitSauvegarde();
  f->Restaurer();  // nothing saved any more
  EXPECT_EQ(f.Lire(1), "9");
  f->Put("xyz", 3);
  f->Sauver();
  f->Clear();
  EXPECT_TRUE(f->EstVide());
  EXPECT_EQ(f->NombreMorceaux(), 0u);
  f->Restaurer();
  EXPECT_TRUE(f->EstVide());
  EXPECT_TRUE(f->Check());
}

TEST(BufferDynamique, SocketReadsAppendWhatReallyArrived) {
  File f;
  TSocketEssai s;
  EXPECT_FALSE(f->LireSocket(s));
  s.FEntrant = "bonjour";
  EXPECT_TRUE(f->LireSocket(s));
  EXPECT_EQ(f.Lire(7), "bonjour");
  EXPECT_TRUE(s.FEntrant.empty());
}

TEST(BufferDynamique, EmissionGoesInPiecesAndKeepsWhatTheSocketRefused) {
  std::string octets(2500, '\0');
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>(i * 7);
  struct Cas {
    int64_t Prise;
    size_t Envoyes;
    std::vector<size_t> Offres;
  };
  const Cas cas[] = {
      {-1, 2500, {1024, 1024, 452}},
      {300, 300, {1024}},  // the socket takes 300 of 1024: exactly 300 consumed, the loop stops
      {0, 0, {1024}},
  };
  for (const Cas& c : cas) {
    File f;
    f->Put(octets.data(), octets.size());
    TSocketEssai s;
    s.FPrise = c.Prise;
    EXPECT_TRUE(f->EcrireSocket(s));
    EXPECT_EQ(s.FEnvoye, octets.substr(0, c.Envoyes)) << c.Prise;
    EXPECT_EQ(s.FOffres, c.Offres) << c.Prise;
    EXPECT_EQ(f->GetSize(), octets.size() - c.Envoyes) << c.Prise;
    // The rest goes when the socket takes again.
    s.FPrise = -1;
    f->EcrireSocket(s);
    EXPECT_EQ(s.FEnvoye, octets) << c.Prise;
    EXPECT_TRUE(f->Check());
  }
}

TEST(BufferDynamique, TheLastReferenceFreesTheQueue) {
  auto* f = new TBufferDynamique();
  {
    TReferenceBuffer r(*f);
    EXPECT_EQ(f->RefCount(), 2);
  }
  EXPECT_EQ(f->RefCount(), 1);
  f->ReleaseRef();  // deleted here; the sanitizer build checks it
}

}  // namespace NV_FICHIER
}  // namespace nv::test
