// The drive probe: drive part of a path, status with its message, readiness, kind of drive, and the
// mapping of system errors onto statuses.
#include "core/disque_infos.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"

namespace nv {
namespace {

using test::DossierTemporaire;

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
  EXPECT_EQ(TDisqueInfos::PartieLecteur("/proc/self/status"), "/proc");
  EXPECT_EQ(TDisqueInfos::PartieLecteur("/"), "/");
  EXPECT_EQ(TDisqueInfos::PartieLecteur(""), "");
  EXPECT_EQ(TDisqueInfos(d / "x.zyv").StrLecteur(), lecteur);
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

  struct statfs fs {};
  if (::statfs("/dev/shm", &fs) != 0 || fs.f_type != TMPFS_MAGIC) GTEST_SKIP() << "/dev/shm is not in memory here";
  EXPECT_EQ(TDisqueInfos::GetTypeDisque("/dev/shm", true), TD_RAMDisk);
  EXPECT_EQ(TDisqueInfos::GetTypeDisque("/dev/shm/absent", false), TD_RAMDisk);
}

}  // namespace
}  // namespace nv
