// The per-peer byte queue.
#include "net/transport/buffer_dynamique.h"

#include <algorithm>
#include <cstring>

namespace nv {

// Holds bytes as a list of chunks with a read position made of a chunk index and an offset. Put
// and LireSocket append at the end; Get copies from the read position and, unless a position is
// saved, frees what it has passed. Sauver blocks that freeing, so Restaurer can go back, and
// ReInitSauvegarde lifts the block. EcrireSocket uses this same single saved position to try a
// piece before consuming it.
TBufferDynamique::TBufferDynamique(size_t) {}

void TBufferDynamique::ReleaseRef() {
  if (--FRefCount <= 0) delete this;
}

bool TBufferDynamique::Put(const void* ABuf, size_t ACount) {
  if (ACount == 0) return true;
  const auto* octets = static_cast<const uint8_t*>(ABuf);
  FMorceaux.emplace_back(octets, octets + ACount);
  FNonLus += ACount;
  return true;
}

bool TBufferDynamique::LireSocket(ISocketOctets& ASocket) {
  // A false answer means that nothing was waiting; a reception that then gives 0 bytes still
  // answers true.
  const size_t attente = ASocket.OctetsEnAttente();
  if (attente == 0) return false;
  std::vector<uint8_t> morceau(attente);
  // The count is capped at the size offered, so resize below can only shorten the chunk.
  const size_t recus = std::min(ASocket.Recevoir(morceau.data(), morceau.size()), attente);
  if (recus == 0) return true;
  morceau.resize(recus);
  // A chunk may wait long in the queue, so the room that was not filled is given back.
  morceau.shrink_to_fit();
  FNonLus += recus;
  FMorceaux.push_back(std::move(morceau));
  return true;
}

bool TBufferDynamique::EcrireSocket(ISocketOctets& ASocket) {
  uint8_t piece[TailleMorceauEmission];
  while (!EstVide()) {
    const size_t n = std::min(GetSize(), TailleMorceauEmission);
    // Replaces any position the caller had saved. While it is set, Get frees no chunk, so the
    // piece can be put back.
    Sauver();
    Get(piece, n);
    const size_t pris = std::min(ASocket.Envoyer(piece, n), n);
    Restaurer();
    if (pris > 0) {
      // Exactly what the socket took is consumed.
      Get(piece, pris);
      ReInitSauvegarde();
    }
    // Example with 2500 bytes: pieces of 1024, 1024 and 452. If the socket takes 300 of the
    // second, 1324 are consumed, 1176 stay queued and the loop ends.
    if (pris < n) break;
  }
  return true;
}

bool TBufferDynamique::Get(void* ABuf, size_t ACount) {
  // Tested before any copy, so a refused read leaves the position untouched.
  if (ACount > FNonLus) return false;
  auto* cible = static_cast<uint8_t*>(ABuf);
  size_t reste = ACount;
  while (reste > 0) {
    const std::vector<uint8_t>& morceau = FMorceaux[FPremier];
    const size_t n = std::min(reste, morceau.size() - FSrc);
    std::memcpy(cible, morceau.data() + FSrc, n);
    cible += n;
    reste -= n;
    FSrc += n;
    // With chunks of 4 and 6 bytes, reading 5 takes 4, moves to the second chunk and ends with
    // FSrc at 1. On the last chunk FSrc stays at its size; if a chunk is appended later, one turn
    // copying 0 bytes steps over to it.
    if (FSrc == morceau.size() && FPremier + 1 < FMorceaux.size()) {
      ++FPremier;
      FSrc = 0;
    }
  }
  FNonLus -= ACount;
  LibererLus();
  return true;
}

void TBufferDynamique::Sauver() {
  FSauve = true;
  FSauvePremier = FPremier;
  FSauveSrc = FSrc;
  FSauveNonLus = FNonLus;
}

void TBufferDynamique::Restaurer() {
  if (!FSauve) return;
  FPremier = FSauvePremier;
  FSrc = FSauveSrc;
  FNonLus = FSauveNonLus;
  FSauve = false;
}

void TBufferDynamique::ReInitSauvegarde() {
  FSauve = false;
  LibererLus();
}

void TBufferDynamique::LibererLus() {
  // Erasing chunks would shift the indexes, and the saved one would then point to the wrong chunk.
  if (FSauve) return;
  // The read chunk stays while it holds unread bytes (or is the last one).
  size_t lus = FPremier;
  if (lus < FMorceaux.size() && FSrc == FMorceaux[lus].size()) ++lus;
  FMorceaux.erase(FMorceaux.begin(), FMorceaux.begin() + static_cast<std::ptrdiff_t>(lus));
  // Only when the read chunk itself was erased does the offset restart; otherwise it still applies
  // to that chunk, now at index 0.
  if (lus > FPremier) FSrc = 0;
  FPremier = 0;
}

void TBufferDynamique::Clear() {
  FMorceaux.clear();
  FPremier = 0;
  FSrc = 0;
  FSauve = false;
  FNonLus = 0;
}

bool TBufferDynamique::Check() const {
  if (FMorceaux.empty()) return FPremier == 0 && FSrc == 0 && FNonLus == 0;
  if (FPremier >= FMorceaux.size() || FSrc > FMorceaux[FPremier].size()) return false;
  if (FSauve && (FSauvePremier > FPremier || FSauvePremier >= FMorceaux.size() ||
                 FSauveSrc > FMorceaux[FSauvePremier].size() || (FSauvePremier == FPremier && FSauveSrc > FSrc)))
    return false;
  // Recounts the unread bytes from the chunks to compare them with the running total.
  size_t nonLus = FMorceaux[FPremier].size() - FSrc;
  for (size_t i = FPremier + 1; i < FMorceaux.size(); ++i) nonLus += FMorceaux[i].size();
  return nonLus == FNonLus;
}

}  // namespace nv
