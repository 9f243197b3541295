// Helpers of the file, folder and path operations: searching a folder with a mask, matching names
// ignoring case, the system's error texts as shown in messages, and date-time conversions.
//
// Nothing here raises (allocation failures aside); every routine is independent of the others and
// safe from any thread.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <string>
#include <vector>

#include "core/fichiers.h"

namespace nv::internal {

// One entry found by a search.
struct EntreeTrouvee {
  std::string nom;
  bool estDossier = false;  // a real folder (a symbolic link never is one)
};

// Splits a search pattern at its last delimiter: the folder ("/" for the root, "." when the pattern has
// no delimiter) and the mask (empty when the pattern ends with a delimiter).
void SeparerMotif(const std::string& motif, std::string& dossier, std::string& masque);

// The entries of the pattern's folder matching its mask, in the system's order ("." and ".." never
// appear). Answers 0, or the system's error number when the folder cannot be read (the entries found
// before a failure stay). An empty mask finds nothing.
int Rechercher(const std::string& motif, std::vector<EntreeTrouvee>& entrees);

// The first entry matching the pattern; false when none.
bool PremiereEntree(const std::string& motif, std::string& chemin);

// Whether the name matches the mask ('*', '?', names compared ignoring case, a final ".*" also matching
// a name without extension).
bool CorrespondAuMasque(const std::string& nom, const std::string& masque);
// The mask holds a wildcard.
bool EstMasqueGenerique(const std::string& masque);

// The system's message for an error number as shown inside messages: without its closing period.
std::string MessageSysteme(int erreur);

// A moment of the system clock (UTC) as a local date-time, and back.
TDateTime DateTimeLocale(const timespec& moment);
timespec MomentDepuisDateTimeLocale(TDateTime date);

}  // namespace nv::internal
