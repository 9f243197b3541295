// The compaction locks of a base: the counter never below 0, each connection's record, a rollback that
// restores both (a lock rolled back is neither counted nor held by its client any more, so that the
// client's disconnection gives back only what it still holds), and a disconnection that takes off its
// client's locks alone.
#include "model/timetable/verrous_compactage.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace NV_FICHIER {

TEST(VerrousCompactage, TheCounterNeverGoesBelowZeroAndLocksWhileAboveIt) {
  TVerrousCompactage v;
  v.Ajouter(2);
  v.Ajouter(-1);
  EXPECT_TRUE(v.Verrouille());
  v.Ajouter(-5);
  EXPECT_EQ(v.Compteur(), 0);
  EXPECT_FALSE(v.Verrouille());
}

TEST(VerrousCompactage, ARollbackRestoresTheCounterAndTheConnectionsRecord) {
  TVerrousCompactage v;
  v.Ajouter(1);
  v.AjouterPourConnexion(7, 1);
  v.InitTransaction();
  v.Ajouter(1);
  v.AjouterPourConnexion(7, 1);
  v.AjouterPourConnexion(8, 1);
  EXPECT_EQ(v.VerrousDeConnexion(7), 2);
  v.Rollback();
  EXPECT_EQ(v.Compteur(), 1);
  EXPECT_EQ(v.VerrousDeConnexion(7), 1);
  EXPECT_EQ(v.VerrousDeConnexion(8), 0);
  // The disconnection of connection 8 after the rollback gives back nothing of 7's.
  v.EnleverConnexion(8);
  EXPECT_EQ(v.Compteur(), 1);
  v.EnleverConnexion(7);
  EXPECT_EQ(v.Compteur(), 0);
}

TEST(VerrousCompactage, ADisconnectionTakesOffItsClientsLocksAlone) {
  TVerrousCompactage v;
  v.Ajouter(3);
  v.AjouterPourConnexion(1, 2);
  v.AjouterPourConnexion(2, 1);
  v.EnleverConnexion(1);
  EXPECT_EQ(v.Compteur(), 1);
  EXPECT_EQ(v.VerrousDeConnexion(1), 0);
  EXPECT_EQ(v.VerrousDeConnexion(2), 1);
  // A client that gave back more than it took adds nothing when it goes.
  v.AjouterPourConnexion(3, -1);
  v.EnleverConnexion(3);
  EXPECT_EQ(v.Compteur(), 1);
  v.Ajouter(1);
  v.AjouterPourConnexion(4, 1);
  v.OublierConnexions();
  v.EnleverConnexion(4);
  EXPECT_EQ(v.Compteur(), 2);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
