// The reference readers' walk over a base file's bytes: the file read whole once, then little-endian
// integers, length-prefixed strings and block tags taken in place. A read past the end clears Bon()
// and every later read gives nothing. The two benchmarks that compare opening a base with reading its
// bytes build their readers on it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/octets.h"
#include "kernel/format_fichier_base.h"

namespace bench {

class LecteurOctets {
 public:
  // Reads the file whole and places the walk after the file and base headers; false when it cannot be
  // read or is shorter than its headers.
  bool OuvrirFichierBase(const std::string& ANom) {
    const int fd = ::open(ANom.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const off_t taille = ::lseek(fd, 0, SEEK_END);
    FOctets.resize(taille > 0 ? static_cast<size_t>(taille) : 0);
    const bool lu = taille >= 0 && ::pread(fd, FOctets.data(), FOctets.size(), 0) == taille;
    ::close(fd);
    FBon = lu;
    FPosition = nv::TailleEnteteNetFichier + nv::TailleEnteteNetBase;
    return lu && FPosition <= FOctets.size();
  }

  bool Bon() const { return FBon; }
  size_t Position() const { return FPosition; }
  void AllerA(size_t APosition) { FPosition = APosition; }
  void Avancer(size_t AOctets) { FPosition += AOctets; }
  bool AuBout() const { return FPosition >= FOctets.size(); }
  const uint8_t* Ici() const { return FOctets.data() + FPosition; }

  // True when AOctets remain; clears Bon() otherwise.
  bool Reste(size_t AOctets) {
    if (FOctets.size() - FPosition < AOctets) FBon = false;
    return FBon;
  }
  int32_t Entier() {
    int32_t v = 0;
    if (Reste(4)) v = nv::LirePetitBoutiste<int32_t>(Ici());
    FPosition += FBon ? 4 : 0;
    return v;
  }
  std::string_view Chaine() {
    const int32_t n = Entier();
    if (n < 0 || !Reste(static_cast<size_t>(n))) return {};
    std::string_view s(reinterpret_cast<const char*>(Ici()), static_cast<size_t>(n));
    FPosition += static_cast<size_t>(n);
    return s;
  }
  bool Sauter(int32_t AOctets) {
    if (AOctets < 0 || !Reste(static_cast<size_t>(AOctets))) return false;
    FPosition += static_cast<size_t>(AOctets);
    return true;
  }
  // Takes the block tag ATag when it is next; nothing moves otherwise.
  bool Tag(const char* ATag) {
    const size_t n = std::strlen(ATag);
    if (FOctets.size() - FPosition < 4 + n) return false;
    const auto longueur = nv::LirePetitBoutiste<int32_t>(Ici());
    if (longueur != static_cast<int32_t>(n) || std::memcmp(Ici() + 4, ATag, n) != 0) return false;
    FPosition += 4 + n;
    return true;
  }

 private:
  std::vector<uint8_t> FOctets;
  size_t FPosition = 0;
  bool FBon = true;
};

}  // namespace bench
