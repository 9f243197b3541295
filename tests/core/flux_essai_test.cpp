// The failing memory stream of the tests: where its writes tear and its reads stop, its short
// transfers, its refused seeks and size changes, and its counts. Other tests prove failure paths with
// it, so a limit that moved by one byte would make them prove nothing.
#include "core/support/flux_essai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/aller_retour.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(FluxEssai, WritesTearAtTheChosenByteAndReadsStopThere) {
  struct Cas {
    int64_t Position;
    int64_t Fin;
    int64_t Maximum;
    int64_t Attendu;  // bytes moved by a transfer of 4
  };
  const std::vector<Cas> cas = {
      {0, -1, -1, 4}, {2, 4, -1, 2}, {3, 4, -1, 1}, {4, 4, -1, 0}, {6, 4, -1, 0},
      {0, 0, -1, 0},  {0, -1, 3, 3}, {1, 3, 1, 1},  {0, 10, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE("position " + std::to_string(c.Position) + " fin " + std::to_string(c.Fin) + " maximum " +
                 std::to_string(c.Maximum));
    TFluxEssai ecriture("........");
    ecriture.FinEcriture = c.Fin;
    ecriture.MaxParEcriture = c.Maximum;
    ecriture.SetPosition(c.Position);
    EXPECT_EQ(ecriture.Write("abcd", 4), c.Attendu);
    std::string attendu = "........";
    attendu.replace(static_cast<size_t>(c.Position), static_cast<size_t>(c.Attendu), std::string("abcd", c.Attendu));
    EXPECT_EQ(Octets(ecriture), attendu);
    EXPECT_EQ(ecriture.Position(), c.Position + c.Attendu);

    TFluxEssai lecture("01234567");
    lecture.FinLecture = c.Fin;
    lecture.MaxParLecture = c.Maximum;
    lecture.SetPosition(c.Position);
    char tampon[4] = {};
    EXPECT_EQ(lecture.Read(tampon, 4), c.Attendu);
    EXPECT_EQ(std::string(tampon, c.Attendu), std::string("01234567").substr(c.Position, c.Attendu));
  }
}

TEST(FluxEssai, ExactTransfersRaiseWhereTheMediumFails) {
  TFluxEssai flux;
  flux.FinEcriture = 5;
  EXPECT_THROW(flux.WriteBuffer("abcdef", 6), EWriteError);
  EXPECT_EQ(Octets(flux), "abcde");
  flux.FinLecture = 3;
  flux.SetPosition(0);
  char tampon[4];
  EXPECT_THROW(flux.ReadBuffer(tampon, 4), EReadError);
}

TEST(FluxEssai, RefusedSeeksAndSizesChangeNothingAndEveryCallIsCounted) {
  TFluxEssai flux("abcdef");
  flux.SetPosition(2);
  flux.RefuserDeplacements = true;
  flux.RefuserTaille = true;
  EXPECT_EQ(flux.Seek(0, soEnd), -1);
  EXPECT_EQ(flux.Seek(1, soBeginning), -1);
  EXPECT_EQ(flux.Position(), 2);  // the query of the position still answers
  EXPECT_THROW(flux.SetSize(3), EStreamError);
  EXPECT_EQ(Octets(flux), "abcdef");
  char c;
  flux.Read(&c, 1);
  flux.Write("x", 1);
  EXPECT_EQ(flux.Lectures, 1);
  EXPECT_EQ(flux.Ecritures, 1);
  EXPECT_EQ(flux.Deplacements, 3);  // the SetPosition before the refusals, then two refused seeks
  EXPECT_EQ(flux.ChangementsTaille, 1);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
