// The state of the drive that holds a file, probed before the database is saved there.
//
// On this system the "drive" of a path is the mount point of the file system holding it (the mount of
// the path's nearest existing ancestor, so a file about to be created has the drive of its folder).
// Given as a drive (AEstUnLecteur true), the text is used as is: any folder can be probed.
//
// The probe reads the first entry of the drive's root folder, then the file system's flags and free
// space (statvfs): a file system mounted read-only is write-protected, one with no free block left to
// ordinary users is full. System errors map onto the statuses below.
//
// Objects are plain values owned by their creator; the class-level forms keep no state. The fixed
// message table is constant and safe from any thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/objet.h"

namespace nv {

enum EDiskStatus : uint8_t {
  DS_UnKnown,
  DS_Success,
  DS_FileNotFound,
  DS_PathNotFound,
  DS_DriveIsInvalid,
  DS_DiskHasFiles,
  DS_DiskIsEmpty,
  DS_NoDiskInDrive,
  DS_DiskIsUnAccessible,
  DS_DiskIsFull,
  DS_DiskIsCorrupted,
  DS_DiskIsUnFormatted,
  DS_DiskIsWriteProtected,
  DS_NetworkUnReachable,
};
inline constexpr int NombreStatutsDisque = 14;

inline constexpr const char* MsgDisqueEtatIndetermine = "Le disque est dans un état indéterminé.";

// The fixed message of a status: only DS_UnKnown has one; the others are empty.
const std::string& MessageFixeStatutDisque(EDiskStatus AStatut);

// The kinds of drive, numbered as the system's drive types.
enum ETypeDisque : uint32_t {
  TD_Inconnu = 0,     // the file system could not be identified
  TD_SansRacine = 1,  // the drive does not exist or is not a folder
  TD_Amovible = 2,    // on a block device the kernel flags as removable
  TD_Fixe = 3,
  TD_Distant = 4,  // a network file system
  TD_CDROM = 5,    // an optical disc file system
  TD_RAMDisk = 6,  // a file system held in memory
};

class TDisqueInfos : public TObject {
  NV_CLASSE(TDisqueInfos, TObject)
 public:
  // Keeps the drive part of the path (see PartieLecteur).
  explicit TDisqueInfos(const std::string& AStrLecteurOrPath);

  const std::string& StrLecteur() const { return FStrLecteur; }

  // The status of the drive; when it is neither DS_DiskHasFiles nor DS_DiskIsEmpty and APtrMessage is
  // given, *APtrMessage receives the status's fixed message, or the system's message for the error,
  // followed by " (<drive root>)".
  EDiskStatus GetStatutDisque(std::string* APtrMessage = nullptr) const;
  static EDiskStatus GetStatutDisque(const std::string& AStrLecteur, std::string* APtrMessage, bool AEstUnLecteur);

  ETypeDisque GetTypeDisque() const;
  static ETypeDisque GetTypeDisque(const std::string& AStrLecteur, bool AEstUnLecteur);

  // The drive can be written to: its status is one of those of StatutEstPret.
  bool LeDisqueEstPret(std::string* APtrMessage = nullptr) const;
  static bool LeDisqueEstPret(const std::string& AStrLecteur, std::string* APtrMessage, bool AEstUnLecteur);

  // True for DS_Success, DS_FileNotFound, DS_DiskHasFiles, DS_DiskIsEmpty and DS_DiskIsFull.
  static bool StatutEstPret(EDiskStatus AStatut);
  // The mount point of the file system holding the path; empty for an empty path.
  static std::string PartieLecteur(const std::string& APath);

 private:
  std::string FStrLecteur;
};

namespace internal {
// The status standing for a system error number met while probing a drive.
EDiskStatus StatutDepuisErreurSysteme(int AErreur);
// The message of a failed probe: the fixed message of the status, or the system's message for the
// error, followed by " (<drive root>)".
std::string MessageStatutDisque(EDiskStatus AStatut, int AErreur, const std::string& ALecteur);
}  // namespace internal

}  // namespace nv
