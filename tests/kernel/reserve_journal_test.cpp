// The room of zeros ahead of a journal, through a disk of the test that logs every write, sync and cut
// and keeps what a power loss would leave: the writes and syncs of an append chosen by sector (one
// write within a sector, the two-phase write across one: all but the first byte, sync, the first byte),
// the room grown by written zeros synced on their own, a growth the disk refuses falling back to the
// append at the end of the file with the room cut first, the room cut off; and, at every step of an
// append and for every set of the sectors not yet synced that may have landed, the file the checker
// reads holds the journal before the append or after it, never a block made of zeros.
#include "kernel/reserve_journal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "kernel/inspection_fichier_base.h"
#include "kernel/support/net_donnees_fixtures.h"

namespace nv::test_reserve_journal {
namespace {

using namespace ::nv::test;

// What the disk holds for sure, what the process sees, and the writes since the last sync, one piece per
// sector (a sector lands whole or not at all).
class TDisqueEssai : public TAccesDisqueJournal {
 public:
  struct Morceau {
    int64_t Position;
    std::string Octets;
  };
  // The disk at one moment: what survives a power loss is Sur plus any set of the pieces EnSuspens.
  struct Moment {
    std::string Sur;
    std::vector<Morceau> EnSuspens;
  };

  explicit TDisqueEssai(std::string AContenu) : Sur(AContenu), Courant(std::move(AContenu)) { Noter(); }

  bool Ecrire(int, const void* AOctets, int64_t ATaille, int64_t APosition) override {
    const std::string octets(static_cast<const char*>(AOctets), static_cast<size_t>(ATaille));
    const bool zeros = octets.find_first_not_of('\0') == std::string::npos && ATaille > 1;
    Journal.push_back((zeros ? "Z" : "E") + std::to_string(APosition) + "+" + std::to_string(ATaille));
    int64_t n = ATaille;
    if (Limite >= 0 && APosition + ATaille > Limite) n = std::max<int64_t>(0, Limite - APosition);
    if (APosition + n > static_cast<int64_t>(Courant.size())) Courant.resize(static_cast<size_t>(APosition + n), '\0');
    Courant.replace(static_cast<size_t>(APosition), static_cast<size_t>(n), octets.substr(0, static_cast<size_t>(n)));
    for (int64_t p = APosition; p < APosition + n;) {
      const int64_t fin = std::min(APosition + n, (p / TailleSecteurDisque + 1) * TailleSecteurDisque);
      EnSuspens.push_back({p, octets.substr(static_cast<size_t>(p - APosition), static_cast<size_t>(fin - p))});
      p = fin;
    }
    Noter();
    if (n == ATaille) return true;
    errno = ENOSPC;
    return false;
  }
  bool Synchroniser(int) override {
    Journal.push_back("S");
    Sur = Courant;
    EnSuspens.clear();
    Noter();
    return true;
  }
  bool Tronquer(int, int64_t ATaille) override {
    Journal.push_back("T" + std::to_string(ATaille));
    Courant.resize(static_cast<size_t>(ATaille));
    return true;
  }
  int64_t Taille(int) override { return static_cast<int64_t>(Courant.size()); }

  std::string JournalEnTexte() const {
    std::string t;
    for (const std::string& e : Journal) t += (t.empty() ? "" : " ") + e;
    return t;
  }
  // Every file a power loss may leave at that moment.
  static std::vector<std::string> Survivants(const Moment& AMoment) {
    std::vector<std::string> fichiers;
    const size_t n = AMoment.EnSuspens.size();
    for (uint64_t ensemble = 0; ensemble < (uint64_t{1} << n); ++ensemble) {
      std::string f = AMoment.Sur;
      for (size_t i = 0; i < n; ++i) {
        if (!(ensemble & (uint64_t{1} << i))) continue;
        const Morceau& m = AMoment.EnSuspens[i];
        if (m.Position + static_cast<int64_t>(m.Octets.size()) > static_cast<int64_t>(f.size()))
          f.resize(static_cast<size_t>(m.Position) + m.Octets.size(), '\0');
        f.replace(static_cast<size_t>(m.Position), m.Octets.size(), m.Octets);
      }
      fichiers.push_back(std::move(f));
    }
    return fichiers;
  }

  std::string Sur;
  std::string Courant;
  std::vector<Morceau> EnSuspens;
  std::vector<std::string> Journal;
  std::vector<Moment> Moments;
  int64_t Limite = -1;  // no byte lands at or past it (a full disk); -1: none

 private:
  void Noter() { Moments.push_back({Sur, EnSuspens}); }
};

const int KFichier = 0;  // the identity of the file, for the room

TEST(ReserveJournal, LesEcrituresEtLesSynchronisationsSontChoisiesParSecteur) {
  struct Cas {
    const char* Nom;
    int64_t Debut;
    int64_t Taille;
    const char* Journal;
  };
  const Cas cas[] = {
      {"ends at 511: one write", 500, 12, "E500+12"},
      {"ends at 512, the next sector's first byte: two phases", 500, 13, "E501+12 S E500+1"},
      {"fills one sector exactly: one write", 512, 512, "E512+512"},
      {"crosses a sector boundary: two phases", 1000, 59, "E1001+58 S E1000+1"},
      {"spans three sectors: two phases", 1000, 1100, "E1001+1099 S E1000+1"},
      {"a single byte: one write", 1023, 1, "E1023+1"},
      {"does not fit the room: zeros synced on their own first", 65500, 59, "Z65536+65536 S E65501+58 S E65500+1"},
      {"ends at the room's last byte: no growth", 65500, 36, "E65500+36"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDisqueEssai disque(std::string(static_cast<size_t>(c.Debut), 'x') +
                        std::string(static_cast<size_t>(TailleReserveJournal - c.Debut), '\0'));
    disque.Journal.clear();
    TReserveJournal reserve(&disque);
    reserve.Connaitre(&KFichier, c.Debut, TailleReserveJournal);
    std::string bloc(static_cast<size_t>(c.Taille), 'b');
    bloc[0] = 'a';
    int64_t debut = -1;
    ASSERT_TRUE(reserve.Ajouter(&KFichier, 3, bloc.data(), c.Taille, debut));
    EXPECT_EQ(debut, c.Debut);
    EXPECT_EQ(disque.JournalEnTexte(), c.Journal);
    EXPECT_EQ(disque.Courant.substr(static_cast<size_t>(c.Debut), bloc.size()), bloc);
    const auto taille = static_cast<int64_t>(disque.Courant.size());
    EXPECT_EQ(taille % TailleReserveJournal, 0);
    EXPECT_EQ(reserve.FinJournal(&KFichier, taille), c.Debut + c.Taille);
    EXPECT_EQ(disque.Courant.find_first_not_of('\0', static_cast<size_t>(c.Debut + c.Taille)), std::string::npos);
  }
}

// The file's size is its journal's end when no room is known (the first append after an opening, a file
// another changed); a growth the disk refuses leaves the file as it was and the append goes at its end,
// whatever was left of the room cut off and the cut synced first: the append lands.
TEST(ReserveJournal, UneCroissanceRefuseeRetombeSurLAjoutEnFinDeFichier) {
  struct Cas {
    const char* Nom;
    int64_t Fin;     // the journal's end
    int64_t Taille;  // the file's size
    int64_t Limite;  // -1: the disk takes everything
    const char* Journal;
    int64_t TailleApres;
  };
  const Cas cas[] = {
      {"no room known: grown from the size", 1000, 1000, -1, "Z1000+64536 S E1001+58 S E1000+1", TailleReserveJournal},
      {"disk full, no room: appended at the end", 1000, 1000, 1100, "Z1000+64536 T1000 E1000+59", 1059},
      {"disk full, a room too short: cut and synced, then appended", 1000, 1030, 1100,
       "Z1030+64506 T1030 T1000 S E1000+59", 1059},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDisqueEssai disque(std::string(static_cast<size_t>(c.Fin), 'x') +
                        std::string(static_cast<size_t>(c.Taille - c.Fin), '\0'));
    disque.Journal.clear();
    disque.Limite = c.Limite;
    TReserveJournal reserve(&disque);
    if (c.Taille > c.Fin) reserve.Connaitre(&KFichier, c.Fin, c.Taille);
    const std::string bloc(59, 'b');
    int64_t debut = -1;
    ASSERT_TRUE(reserve.Ajouter(&KFichier, 3, bloc.data(), 59, debut));
    EXPECT_EQ(debut, c.Fin);
    EXPECT_EQ(disque.JournalEnTexte(), c.Journal);
    EXPECT_EQ(static_cast<int64_t>(disque.Courant.size()), c.TailleApres);
    EXPECT_EQ(disque.Courant.substr(static_cast<size_t>(c.Fin), 59), bloc);
    EXPECT_EQ(reserve.FinJournal(&KFichier, c.TailleApres), c.Fin + 59);
  }
  // A file someone else changed: its size is taken for the journal's end.
  TDisqueEssai disque(std::string(2000, 'x'));
  TReserveJournal reserve(&disque);
  reserve.Connaitre(&KFichier, 1000, TailleReserveJournal);
  EXPECT_EQ(reserve.FinJournal(&KFichier, 2000), 2000);
  int64_t debut = -1;
  ASSERT_TRUE(reserve.Ajouter(&KFichier, 3, "ab", 2, debut));
  EXPECT_EQ(debut, 2000);
}

// The cut: the room off, the size synced; nothing to cut is no call.
TEST(ReserveJournal, LaReserveEstCoupeeEtLaCoupeSynchronisee) {
  TDisqueEssai disque(std::string(1000, 'x'));
  TReserveJournal reserve(&disque);
  EXPECT_TRUE(reserve.Couper(&KFichier, 3));
  int64_t debut = -1;
  ASSERT_TRUE(reserve.Ajouter(&KFichier, 3, "abc", 3, debut));
  EXPECT_TRUE(reserve.AUneReserve());
  disque.Journal.clear();
  EXPECT_TRUE(reserve.Couper(&KFichier, 3));
  EXPECT_EQ(disque.JournalEnTexte(), "T1003 S");
  EXPECT_EQ(disque.Courant, std::string(1000, 'x') + "abc");
  EXPECT_FALSE(reserve.AUneReserve());
  disque.Journal.clear();
  EXPECT_TRUE(reserve.Couper(&KFichier, 3));
  EXPECT_EQ(disque.JournalEnTexte(), "");
}

// --- what a power loss leaves -------------------------------------------------------------------------

std::string Entete() {
  std::string octets(276, '\0');
  EcrirePetitBoutiste(octets.data(), uint16_t{0x1045});
  octets[2] = 1;
  octets[4] = 7;
  std::memcpy(&octets[5], "FIXTURE", 7);
  return octets;
}

std::string BlocCommande(const std::string& AContenu) { return Compte("CMD") + Compte(AContenu); }

// The header, a base header of one datum, "PARAM", MATIERES (345 bytes), then the commands: article
// blocks of 57 bytes from 345 (the third, from 459, crosses the offset 512), and one of 761 bytes.
std::string Debut() {
  return Entete() + Entier(1) + Compte("PARAM") + Compte("abcd") + Compte("DATA") + Compte("MATIERES") +
         Compte("TNetXiMatieres") + Compte("123456");
}
std::string Commande(uint32_t AIdent, int32_t ALongueur = 0) {
  const TypeArticleTest article = ArticleTest(AIdent, 42, "ABCD");
  std::string contenu = JournalArticle("MATIERES", 0, AIdent, OctetsArticle(article));
  if (ALongueur > 0) contenu = JournalArticle("MATIERES", 0, AIdent, std::string(static_cast<size_t>(ALongueur), 'r'));
  return BlocCommande(contenu);
}

class ReserveJournalArret : public ::testing::Test {
 protected:
  void SetUp() override { DeclarerClassesCommandesTest(); }
};

// An append over the room, stopped at every step and with every set of its unsynced sectors landed: the
// checker reads the commands before it (zeros behind them, or a torn tail where the block's first byte
// did not land) or the commands with it, never anything else; once the flush is done, only the latter.
TEST_F(ReserveJournalArret, ChaqueArretLaisseLeJournalDAvantOuCeluiDApres) {
  struct Cas {
    const char* Nom;
    std::vector<std::string> Avant;
    std::string Bloc;
    bool DeuxPhases;
  };
  const Cas cas[] = {
      {"a block within one sector", {Commande(7)}, Commande(8), false},
      {"a block across the offset 512", {Commande(7), Commande(8)}, Commande(9), true},
      {"a block over three sectors", {Commande(7), Commande(8), Commande(9)}, Commande(10, 700), true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::string avant = Debut();
    for (const std::string& bloc : c.Avant) avant += bloc;
    const auto fin = static_cast<int64_t>(avant.size());
    const auto taille = static_cast<int64_t>(c.Bloc.size());
    EXPECT_EQ(DansUnSecteur(fin, taille), !c.DeuxPhases) << fin << "+" << taille;
    TDisqueEssai disque(avant + std::string(static_cast<size_t>(TailleReserveJournal) - avant.size(), '\0'));
    TReserveJournal reserve(&disque);
    reserve.Connaitre(&KFichier, fin, TailleReserveJournal);
    int64_t debut = -1;
    ASSERT_TRUE(reserve.Ajouter(&KFichier, 3, c.Bloc.data(), taille, debut));
    disque.Synchroniser(3);  // the flush
    const size_t nombreAvant = c.Avant.size();
    int tronques = 0, anciens = 0, nouveaux = 0;
    for (size_t m = 0; m < disque.Moments.size(); ++m) {
      for (const std::string& f : TDisqueEssai::Survivants(disque.Moments[m])) {
        const TResultatInspection r = InspecterFichierBase(f, "f");
        SCOPED_TRACE("moment " + std::to_string(m) + " : " + RaisonInspection(r));
        if (r.Verdict == TypeVerdictInspection::JournalTronque) {
          ++tronques;
          EXPECT_EQ(r.PositionPartieTronquee, fin);
          EXPECT_EQ(r.Commandes.size(), nombreAvant);
        } else {
          ASSERT_TRUE(r.EstSain());
          EXPECT_EQ(r.DebutZerosFinaux, r.Commandes.size() == nombreAvant ? fin : fin + taille);
          (r.Commandes.size() == nombreAvant ? anciens : nouveaux) += 1;
          if (r.Commandes.size() != nombreAvant) EXPECT_EQ(r.Commandes.size(), nombreAvant + 1);
        }
        EXPECT_TRUE(r.Invariants.empty());
        if (m + 1 == disque.Moments.size()) EXPECT_EQ(r.Commandes.size(), nombreAvant + 1);
      }
    }
    EXPECT_GT(anciens, 0);
    EXPECT_GT(nouveaux, 0);
    EXPECT_EQ(tronques > 0, c.DeuxPhases) << "only the stop between the two phases leaves a torn tail";
  }
}

}  // namespace
}  // namespace nv::test_reserve_journal
