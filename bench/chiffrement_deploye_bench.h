// The enciphering of credentials a deployed server installs at start (`TChiffrementIdentifiants`,
// users/chiffrement_identifiants.h), for the benchmarks that make and open a school's base as a school
// has it: its logins and passwords enciphered with the kernel's scheme, which the kernel's comparers
// and the images of a login index decipher, where the tests' double (a XOR) leaves texts of other
// scripts that no image orders.
//
// The scheme draws the 4-byte prefix of each value from the clock, as the server does when it opens or
// serves a base. A benchmark that makes a base's file takes the reproducible form instead: the prefixes
// follow a fixed sequence (successive multiples of an odd constant: distinct, spread over the 32 bits as
// drawn ones are), restarted by each enciphering made, so that a base made twice holds the same
// credentials' bytes. Threads: any (the sequence's counter is atomic).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "core/objet.h"
#include "kernel/identifiants_cryptes.h"
#include "users/chiffrement_identifiants.h"

namespace bench {

// A deployed server's enciphering (a new object, counted from 0).
inline nv::IChiffrementIdentifiants* ChiffrementDeploye() { return nv::Creer<nv::TChiffrementIdentifiants>(); }

// The same, its prefixes from the fixed sequence.
inline nv::IChiffrementIdentifiants* ChiffrementDeployeReproductible() {
  auto rang = std::make_shared<std::atomic<uint32_t>>(0);
  return nv::Creer<nv::TChiffrementIdentifiants>([rang] { return (rang->fetch_add(1) + 1) * 0x9E3779B1u; });
}

}  // namespace bench
