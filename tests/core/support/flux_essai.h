// A memory stream for the tests of failure paths, standing in for a medium that fails: it refuses
// reads or writes from a chosen byte on, tears a write that crosses that byte (only the bytes before
// it are taken), shortens every transfer to a chosen length, refuses seeks or size changes, and
// counts the calls it was given. It serves wherever a test needs a full disk, a medium that fails
// part-way, or a journal torn at a chosen byte.
//
// The limits are plain fields that a test may change at any time; -1 (or false) is the behaviour of
// TMemoryStream. Since the stream overrides Read, Write and Seek, readers that take the direct path of
// an exact memory stream (`TMemoryStream::SansSurcharge`) go through the virtual calls here. One
// thread, like every stream.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/flux.h"

namespace nv::test {

class TFluxEssai : public TMemoryStream {
  NV_CLASSE(TFluxEssai, TMemoryStream)
 public:
  // Holds AContenu, positioned at the start.
  explicit TFluxEssai(std::string_view AContenu = {});

  // Writes stop at this offset: a write that crosses it takes only the bytes before it (a torn
  // write), a write at or past it takes nothing.
  int64_t FinEcriture = -1;
  // Reads stop at this offset likewise: the bytes from it on cannot be read.
  int64_t FinLecture = -1;
  // The most bytes one Read or Write moves (short transfers).
  int64_t MaxParLecture = -1;
  int64_t MaxParEcriture = -1;
  // Every Seek other than the query of the position (0 from soCurrent) answers -1.
  bool RefuserDeplacements = false;
  // SetSize raises EStreamError.
  bool RefuserTaille = false;

  // Calls received: Read, Write, Seek (queries of the position left out), SetSize.
  int32_t Lectures = 0;
  int32_t Ecritures = 0;
  int32_t Deplacements = 0;
  int32_t ChangementsTaille = 0;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  void SetSize(int64_t valeur) override;

 private:
  // How many of `count` bytes may move from the position, given a limit per call and an end offset.
  int64_t Permis(int64_t count, int64_t AMaximum, int64_t AFin);
};

}  // namespace nv::test
