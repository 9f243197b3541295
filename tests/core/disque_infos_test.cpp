// The drive probe: drive part of a path, status with its message, readiness, kind of drive, and the
// mapping of system errors onto statuses. The drives and kinds met on the machine's own mounts are
// checked on the mounts the machine has (its mount table), never on folders assumed to be mounted.
#include "core/disque_infos.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/montages_machine.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;
using test::MontagesVisibles;

std::string Systeme(int erreur) {
  std::string t = TexteErreurSysteme(erreur);
  while (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

TEST(DisqueInfos, DrivePartIsTheMountHoldingThePath) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  const std::string lecteur = TDisqueInfos::PartieLecteur(d.Chemin());
  ASSERT_FALSE(lecteur.empty());
  EXPECT_EQ(d.Chemin().rfind(lecteur, 0), 0u) << lecteur << " is a prefix of " << d.Chemin();
  EXPECT_EQ(TDisqueInfos::PartieLecteur(d / "absent/encore/x.zyv"), lecteur) << "a file yet to be created";
  EXPECT_EQ(TDisqueInfos::PartieLecteur("/"), "/");
  EXPECT_EQ(TDisqueInfos::PartieLecteur(""), "");
  EXPECT_EQ(TDisqueInfos(d / "x.zyv").StrLecteur(), lecteur);
}

TEST(DisqueInfos, EachMountOfTheMachineIsTheDriveOfThePathsUnderIt) {
  const std::vector<internal::Montage> montages = MontagesVisibles();
  if (montages.empty()) GTEST_SKIP() << "no readable mount table (/proc/self/mountinfo) on this machine";
  for (const internal::Montage& m : montages) {
    SCOPED_TRACE(m.point + " (" + m.typeFs + ")");
    EXPECT_EQ(TDisqueInfos::PartieLecteur(m.point), m.point);
    EXPECT_EQ(TDisqueInfos::PartieLecteur(m.point + "/nv_absent/x.zyv"), m.point) << "a file yet to be created";
  }
}

TEST(DisqueInfos, StatusOfFoldersProbedAsDrives) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  const std::string plein = d.CreerDossier("plein");
  d.Ecrire("plein/f");
  const std::string vide = d.CreerDossier("vide");
  const std::string fichier = d.Ecrire("fichier");
  struct Cas {
    std::string lecteur;
    EDiskStatus statut;
    std::string message;  // "inchange" when the message is left as it was
  };
  const Cas cas[] = {
      {plein, DS_DiskHasFiles, "inchange"},
      {vide, DS_DiskIsEmpty, "inchange"},
      {d / "absent", DS_PathNotFound, Systeme(ENOENT) + " (" + d / "absent/)"},
      {fichier, DS_PathNotFound, Systeme(ENOTDIR) + " (" + fichier + "/)"},
      {"", DS_PathNotFound, Systeme(ENOENT) + " (/)"},
  };
  for (const Cas& c : cas) {
    std::string message = "inchange";
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(c.lecteur, &message, true), c.statut) << c.lecteur;
    EXPECT_EQ(message, c.message) << c.lecteur;
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(c.lecteur, nullptr, true), c.statut) << c.lecteur;
  }
}

TEST(DisqueInfos, TheDriveOfAFileYetToBeCreatedIsReady) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  const std::string nom = d / "sous/base.zyv";
  std::string message;
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(nom, &message, false)) << message;
  EXPECT_TRUE(TDisqueInfos(nom).LeDisqueEstPret());
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(nom, &message, true)) << "as a drive, the path does not exist";
  EXPECT_EQ(message, Systeme(ENOENT) + " (" + nom + "/)");
}

TEST(DisqueInfos, ReadyStatuses) {
  for (int s = 0; s < NombreStatutsDisque; ++s) {
    const auto statut = static_cast<EDiskStatus>(s);
    const bool attendu = statut == DS_Success || statut == DS_FileNotFound || statut == DS_DiskHasFiles ||
                         statut == DS_DiskIsEmpty || statut == DS_DiskIsFull;
    EXPECT_EQ(TDisqueInfos::StatutEstPret(statut), attendu) << s;
  }
}

TEST(DisqueInfos, SystemErrorsMapOntoStatuses) {
  const std::pair<int, EDiskStatus> cas[] = {
      {ENOENT, DS_PathNotFound},
      {ENOTDIR, DS_PathNotFound},
      {ENOMEDIUM, DS_NoDiskInDrive},
      {ENXIO, DS_NoDiskInDrive},
      {EACCES, DS_DiskIsUnAccessible},
      {ENOSPC, DS_DiskIsFull},
      {EDQUOT, DS_DiskIsFull},
      {ENETUNREACH, DS_NetworkUnReachable},
      {ECONNABORTED, DS_NetworkUnReachable},
      {ESTALE, DS_NetworkUnReachable},
      {EIO, DS_DiskIsCorrupted},
      {EMEDIUMTYPE, DS_DiskIsUnFormatted},
      {EROFS, DS_DiskIsWriteProtected},
      {EINVAL, DS_UnKnown},
      {ELOOP, DS_UnKnown},
  };
  for (const auto& [erreur, statut] : cas) EXPECT_EQ(internal::StatutDepuisErreurSysteme(erreur), statut) << erreur;
}

TEST(DisqueInfos, MessagesOfFailedProbes) {
  EXPECT_EQ(internal::MessageStatutDisque(DS_UnKnown, EINVAL, "/mnt/x"),
            "Le disque est dans un état indéterminé. (/mnt/x/)");
  EXPECT_EQ(internal::MessageStatutDisque(DS_DiskIsWriteProtected, EROFS, "/"), Systeme(EROFS) + " (/)");
  for (int s = 0; s < NombreStatutsDisque; ++s)
    EXPECT_EQ(MessageFixeStatutDisque(static_cast<EDiskStatus>(s)).empty(), s != DS_UnKnown) << s;
}

TEST(DisqueInfos, KindsOfDrive) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(d / "absent", true), TD_SansRacine);
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(d.Ecrire("fichier"), true), TD_SansRacine);
  EXPECT_EQ(TDisqueInfos::GetTypeDisque("", false), TD_SansRacine);
  // A file yet to be created has the kind of its folder's drive.
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(d / "absent/x.zyv", false), TDisqueInfos(d.Chemin()).GetTypeDisque());
}

// The kinds that a file system's type decides, each checked on a mount of that kind that the machine
// has; a machine with none of them skips, naming what it lacks.
TEST(DisqueInfos, KindsOfDriveOfTheMachinesMounts) {
  struct Genre {
    ETypeDisque Type;
    const char* Nom;
    std::set<std::string> Systemes;
  };
  const Genre genres[] = {
      {TD_RAMDisk, "in memory", {"tmpfs", "ramfs"}},
      {TD_Distant, "network", {"nfs", "nfs4", "cifs", "smb3"}},
      {TD_CDROM, "optical disc", {"iso9660", "udf"}},
  };
  std::string absents;
  int verifies = 0;
  for (const Genre& g : genres) {
    internal::Montage m;
    if (!test::MontageDeType(g.Systemes, m)) {
      absents += std::string(absents.empty() ? "" : ", ") + g.Nom;
      continue;
    }
    SCOPED_TRACE(m.point + " (" + m.typeFs + ")");
    EXPECT_EQ(TDisqueInfos::GetTypeDisque(m.point, true), g.Type);
    EXPECT_EQ(TDisqueInfos::GetTypeDisque(m.point + "/nv_absent/x.zyv", false), g.Type);
    ++verifies;
  }
  if (verifies == 0) GTEST_SKIP() << "no mount of a kind this test checks on this machine (" << absents << ")";
  if (!absents.empty()) std::cout << "[   NOTE   ] no mount " << absents << " on this machine: not checked\n";
}

}  // namespace NV_FICHIER
}  // namespace nv
