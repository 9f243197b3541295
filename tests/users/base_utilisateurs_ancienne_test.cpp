// The reading of users files of the older format, on files built by hand from the layouts: one per
// layout of each block, the skipped records, the kinds of users from their logins, the end markers.
#include "users/base_utilisateurs_ancienne.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/binary_formatter.h"
#include "core/encodage.h"
#include "core/flux.h"
#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/droits_fonctionnels.h"
#include "users/chiffrement_identifiants.h"

namespace nv {
namespace NV_FICHIER {

using GA = TypeGenreAutorisation;

// A fixed-size record written at offsets.
struct Enregistrement {
  // All bytes start at zero, so a field that a test leaves unwritten reads as an empty text, a
  // zero number or a flag that is off. The size given here is final: the writers below change
  // bytes in place and do not extend the record, so each offset plus the length written must stay
  // within it.
  explicit Enregistrement(size_t ATaille) : Octets(ATaille, '\0') {}
  // Stores the low byte first and returns the record so that calls can be chained: 0x0A01A8C0
  // becomes C0 A8 01 0A at AOffset to AOffset + 3.
  Enregistrement& Cardinal(size_t AOffset, uint32_t AValeur) {
    for (int i = 0; i < 4; ++i) Octets[AOffset + i] = static_cast<char>(AValeur >> (8 * i));
    return *this;
  }
  // Same byte order on two bytes: 49500 is 0xC15C and is stored as 5C C1.
  Enregistrement& Word(size_t AOffset, uint16_t AValeur) {
    Octets[AOffset] = static_cast<char>(AValeur & 0xFF);
    Octets[AOffset + 1] = static_cast<char>(AValeur >> 8);
    return *this;
  }
  Enregistrement& Octet(size_t AOffset, uint8_t AValeur) {
    Octets[AOffset] = static_cast<char>(AValeur);
    return *this;
  }
  // One length byte, then the characters. The length is taken after the conversion from UTF-8:
  // "Lycée" has six bytes in the source but five in ANSI, so the length byte is 5. With a single
  // byte for the length, a text cannot exceed 255 characters.
  Enregistrement& Ansi(size_t AOffset, const std::string& ATexte) {
    const std::string ansi = Utf8VersAnsi(ATexte);
    Octets[AOffset] = static_cast<char>(ansi.size());
    std::memcpy(&Octets[AOffset + 1], ansi.data(), ansi.size());
    return *this;
  }
  // The length is a word that counts 16-bit units, not bytes, and the units start two bytes after
  // it: u"Lycée" at offset 4 gives 5 in bytes 4 and 5, then characters in bytes 6 to 15.
  Enregistrement& Large(size_t AOffset, const std::u16string& ATexte) {
    Word(AOffset, static_cast<uint16_t>(ATexte.size()));
    for (size_t k = 0; k < ATexte.size(); ++k) Word(AOffset + 2 + 2 * k, static_cast<uint16_t>(ATexte[k]));
    return *this;
  }
  // Copies bytes that are already in their file form, such as values encrypted beforehand, with no
  // length in front.
  Enregistrement& Brut(size_t AOffset, const void* AOctets, size_t ATaille) {
    std::memcpy(&Octets[AOffset], AOctets, ATaille);
    return *this;
  }
  // A text of the old scheme: prefix, ANSI characters, scrambled, in ATaille bytes.
  Enregistrement& AncienCrypte(size_t AOffset, uint32_t APrefixe, const std::string& ATexte, size_t ATaille) {
    // The padding is zeroed before the scrambling, which receives the whole buffer. The prefix
    // takes four bytes, so ATexte may hold at most ATaille - 4: a field of 16 bytes takes 12
    // characters, and such a text leaves no zero after it.
    std::vector<uint8_t> tampon(ATaille, 0);
    for (int i = 0; i < 4; ++i) tampon[i] = static_cast<uint8_t>(APrefixe >> (8 * i));
    // Copied as it stands, without the ANSI conversion of the other writer, so the texts passed
    // here are plain ASCII.
    std::memcpy(&tampon[4], ATexte.data(), ATexte.size());
    BrouillerTampon(tampon.data(), static_cast<int32_t>(ATaille), 4, false);
    return Brut(AOffset, tampon.data(), ATaille);
  }
  // Read directly by the code that joins records into a block, and its size tells the wide group
  // records from the others.
  std::string Octets;
};

// Same low-byte-first order as the record's method of this name, but in a string of its own, so
// that headers and end markers can be joined with +.
std::string Cardinal(uint32_t AValeur) {
  std::string s;
  AjouterPetitBoutiste(s, AValeur);
  return s;
}

// Lays out a block as the reader takes it: layout, number of records, identifier counter, records,
// end marker. The number of records comes from the vector, so it agrees with the contents, while
// the counter is free and need not match any identifier. In a valid file the four blocks end with
// 555, 666, 666 and 555, for profiles, users, groups and assignments.
std::string Bloc(uint32_t ADisposition, uint32_t ACompteur, const std::vector<Enregistrement>& AEnregistrements,
                 uint32_t AMarque) {
  std::string s =
      Cardinal(ADisposition) + Cardinal(static_cast<uint32_t>(AEnregistrements.size())) + Cardinal(ACompteur);
  // Records follow each other with no size or separator. The reader has to deduce their length
  // from the layout, and a record of the wrong size would shift everything after it, the end
  // marker included.
  for (const Enregistrement& e : AEnregistrements) s += e.Octets;
  return s + Cardinal(AMarque);
}

// A block without records still carries a layout and a marker, and both count: an unknown layout
// is refused even when nothing follows it.
std::string BlocVide(uint32_t ADisposition, uint32_t AMarque) { return Bloc(ADisposition, 0, {}, AMarque); }

// The arguments are in file order, with the group before the user. Four cardinals fill the 16
// bytes exactly, and the values are the identifiers of the file, not table numbers.
Enregistrement Affectation(uint32_t AIdent, uint32_t AProfil, uint32_t AGroupe, uint32_t AUtilisateur) {
  Enregistrement e(16);
  return e.Cardinal(0, AIdent).Cardinal(4, AProfil).Cardinal(8, AGroupe).Cardinal(12, AUtilisateur);
}

// Each test starts from a new, empty base in server mode, builds its file as a string and looks at
// what the reader put in the tables.
class AncienneBaseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installing an encryption returns the one in force, which is kept so that TearDown can hand
    // it back to the tests that follow.
    Precedent = InstallerChiffrementReel();
    InstallerTablesUtilisateurs();
    Base = Creer<TBaseXiUtilisateurs>(0, modeSrv);
    // A fixed writing version given to the reader in each test. The files built here do not
    // contain it.
    VersionEcriture.NomApplication = "ZYV";
    VersionEcriture.NoVersion = 3;
    VersionEcriture.NoSousRelease = 1;
  }
  void TearDown() override {
    // The base is a raw pointer owned by the fixture, and it goes while the test's encryption is
    // still installed.
    delete Base;
    InstallerChiffrementIdentifiants(Precedent.get());
  }
  // Reads the file with the given hooks (nil: none).
  void Lire(const std::string& AFichier, IInterventionsBaseUtilisateurs* AInterventions = nullptr) {
    // The bytes go from the string to the stream, then through the formatter to the reader, which
    // fills Base directly. The formatter is given the address of the stream, so the stream is
    // declared first in order to be destroyed last.
    TStringStream flux(AFichier);
    IPtr<IBinaryFormatter> formateur(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
    TLecteurAncienneBaseUtilisateurs lecteur(*Base, AInterventions, VersionEcriture);
    lecteur.Lire(*formateur);
    // One table for each of the four blocks. A reading that throws does not get here, so this
    // check concerns files read to their end.
    EXPECT_EQ(lecteur.CompteurTableALire(), 4);
  }
  // Turns the outcome into a text that can be compared. A file read without error gives "aucune
  // erreur", so a missing failure shows up as a plain mismatch of messages.
  std::string MessageDe(const std::string& AFichier) {
    try {
      Lire(AFichier);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "aucune erreur";
  }

  IPtr<IChiffrementIdentifiants> Precedent;
  TBaseXiUtilisateurs* Base = nullptr;
  TypeVersion VersionEcriture;
};

// Writes one and the same profile in the five layouts and expects the same fields back, wherever
// and in whatever form each layout stores them.
TEST_F(AncienneBaseUtilisateurs, UnProfilParDisposition) {
  struct Cas {
    uint32_t Disposition;
    Enregistrement Profil;
  };
  std::vector<Cas> cas;
  // In layouts 1 and 2 the port is a binary word at 38, yet it is expected back as the text
  // "49500".
  cas.push_back({1, Enregistrement(372)});
  cas.back()
      .Profil.Ansi(4, "Lycée")
      .Word(38, 49500)
      .Ansi(40, "Base.zyv")
      .Ansi(296, "poste")
      .Octet(368, 1)
      .Octet(369, 0);
  // The texts and the port stay where layout 1 has them. The record is longer and the Iconifier
  // flag moves from 368 to 418.
  cas.push_back({2, Enregistrement(420)});
  cas.back().Profil.Ansi(4, "Lycée").Word(38, 49500).Ansi(40, "Base.zyv").Ansi(296, "poste").Octet(418, 1);
  // The port becomes a text at 37, which pushes the base name from 40 to 68 and the host from 296
  // to 324.
  cas.push_back({3, Enregistrement(448)});
  cas.back().Profil.Ansi(4, "Lycée").Ansi(37, "49500").Ansi(68, "Base.zyv").Ansi(324, "poste").Octet(446, 1);
  // Differs from layout 3 by eight more bytes, the flag moving from 446 to 454.
  cas.push_back({4, Enregistrement(456)});
  cas.back().Profil.Ansi(4, "Lycée").Ansi(37, "49500").Ansi(68, "Base.zyv").Ansi(324, "poste").Octet(454, 1);
  // The texts are in 16-bit characters. The name runs from 4 to 69, a length word and room for 32
  // characters, so the port starts at 70.
  cas.push_back({5, Enregistrement(808)});
  cas.back().Profil.Large(4, u"Lycée").Large(70, u"49500").Large(132, u"Base.zyv").Large(644, u"poste").Octet(806, 1);
  // Indexed by layout minus one. The value itself lies four bytes further on: 328 + 4 = 332 in
  // layout 1 and 708 + 4 = 712 in layout 5.
  const size_t adresses[] = {328, 328, 356, 356, 708};
  for (Cas& c : cas) {
    SCOPED_TRACE(c.Disposition);
    c.Profil.Cardinal(0, 42).Cardinal(adresses[c.Disposition - 1] + 4, 0x0A01A8C0);
    // The same base serves for each layout. Without this the earlier profile would still be there
    // and the count of one would fail.
    Base->FXiProfilServeur->Vider();
    // The counter 77 differs on purpose from the identifier 42, so the last check of the loop can
    // tell the counter of the header from one deduced from the records.
    Lire(Bloc(c.Disposition, 77, {c.Profil}, 555) + BlocVide(1, 666) + BlocVide(1, 666) + BlocVide(1, 555));
    ASSERT_EQ(Base->FXiProfilServeur->NombreArticles(), 1u);
    // Tables are read by article number, whereas 42 is the identifier of the file, hence the
    // conversion first.
    const TypeProfilServeur p = Base->FXiProfilServeur->Get(Base->FXiProfilServeur->IdentEnNumero(42));
    EXPECT_EQ(p.Nom, "Lycée");
    EXPECT_EQ(p.PortTcpEcoute, "49500");
    EXPECT_EQ(p.BaseAssociee, "Base.zyv");
    EXPECT_EQ(p.PosteHote, "poste");
    EXPECT_EQ(p.AdresseHote.Adresse, 0x0A01A8C0u);
    EXPECT_TRUE(p.Iconifier);
    EXPECT_FALSE(p.DemarrerEnService);
    EXPECT_FALSE(p.Charge);
    // No record above writes a byte for this flag, yet it must be set after the reading.
    EXPECT_TRUE(p.Synchronise);
    EXPECT_EQ(Base->FXiProfilServeur->CompteurIdent(), 77u);
  }
}

TEST_F(AncienneBaseUtilisateurs, ProfilsSansIdentOuSansNomIgnores) {
  Enregistrement sansIdent(372), sansNom(372), bon(372);
  // The first record has a name but identifier 0, the second an identifier but a name of length 0.
  // The valid one comes last, so the reader has to step over the whole of each skipped record to
  // reach it.
  sansIdent.Ansi(4, "A").Word(38, 1);
  sansNom.Cardinal(0, 2).Word(38, 2);
  bon.Cardinal(0, 3).Ansi(4, "C").Word(38, 3);
  Lire(Bloc(1, 3, {sansIdent, sansNom, bon}, 555) + BlocVide(1, 666) + BlocVide(1, 666) + BlocVide(1, 555));
  EXPECT_EQ(Base->FXiProfilServeur->NombreArticles(), 1u);
}

TEST_F(AncienneBaseUtilisateurs, UtilisateursParDispositionEtGenresDesLogins) {
  // The layout of the profiles is part of the case because it changes how a users block announcing
  // 9 is read.
  struct Cas {
    const char* Nom;
    uint32_t DispositionProfils, DispositionUtilisateurs;
    Enregistrement Utilisateur;
    std::string NomAttendu, Login, MotDePasse;
    TypeGenreUtilisateur Genre;
    bool MDPModifiable, AdminPotentiel;
  };
  std::vector<Cas> cas;
  // The login "SPR" alone makes the super-user, as no field of the record gives a kind. The
  // password "secret" is expected back in upper case. Byte 57 is MDPModifiable and byte 79 is
  // AdminPotentiel.
  cas.push_back(
      {"1: superviseur", 1, 1, Enregistrement(80), "Superviseur", "SPR", "SECRET", GU_SuperUtilisateur, true, false});
  cas.back().Utilisateur.Ansi(4, "Superviseur").Ansi(37, "SPR").AncienCrypte(41, 0x01020304, "secret", 16).Octet(57, 1);
  // No name is written, so the login serves as the name. This kind keeps the case of its password,
  // unlike the standard user of the next case, whose "mot" becomes "MOT".
  cas.push_back({"1: ENT garde la casse", 1, 1, Enregistrement(80), "ENT", "ENT", "SeCrEt", GU_ENT, false, true});
  cas.back().Utilisateur.Ansi(37, "ENT").AncienCrypte(41, 0x0A0B0C0D, "SeCrEt", 16).Octet(79, 1);
  cas.push_back({"1: login en minuscules", 1, 1, Enregistrement(80), "ABC", "ABC", "MOT", GU_Standard, false, false});
  cas.back().Utilisateur.Ansi(37, "abc").AncienCrypte(41, 0x99, "mot", 16);
  // Here the password moves to 72 and the flags to 88 and 110. An empty password stays empty.
  cas.push_back({"2: invité", 1, 2, Enregistrement(112), "Invité", "INV", "", GU_Invite, true, true});
  cas.back().Utilisateur.Ansi(4, "Invité").Ansi(37, "INV").AncienCrypte(72, 7, "", 16).Octet(88, 1).Octet(110, 1);
  cas.push_back({"7: SSO garde la casse", 1, 7, Enregistrement(112), "Portail", "SSO", "aBc", GU_SSO, false, true});
  cas.back().Utilisateur.Ansi(4, "Portail").Ansi(37, "SSO").AncienCrypte(72, 8, "aBc", 16).Octet(110, 1);
  // The login is scrambled as well: 36 bytes from 37, then 16 bytes of password from 73, which
  // puts the two flags at 89 and 90. The leading space of " dupont" must go and the rest be put in
  // upper case.
  cas.push_back({"9: login de l'ancien chiffrement", 1, 9, Enregistrement(91), "Dupont", "DUPONT", "PASSE", GU_Standard,
                 true, true});
  cas.back().Utilisateur.Ansi(4, "Dupont").AncienCrypte(37, 5, " dupont", 36).AncienCrypte(73, 6, "Passe", 16);
  cas.back().Utilisateur.Octet(89, 1).Octet(90, 1);
  // Profiles of layout 5: the users block announcing 9 holds layout-10 records.
  cas.push_back({"9 après des profils 5: disposition 10", 5, 9, Enregistrement(168), "Élève", "ELEVE", "MDP",
                 GU_Standard, false, true});
  {
    // These two values use the current encryption instead of the old scrambling. The login fills
    // 70 to 137 and the password 138 to 165. Byte 166 stays zero, which matches MDPModifiable
    // being expected false, and 167 is AdminPotentiel.
    TypeLoginCrypte login;
    TypeMotDePasseCrypte motDePasse;
    ChaineVersLoginCrypte(login, "eleve");
    ChaineVersMotDePasseCrypte(motDePasse, "mdp");
    cas.back().Utilisateur.Large(4, u"Élève").Brut(70, login.FValeurCryptee.data(), 68);
    cas.back().Utilisateur.Brut(138, motDePasse.FValeurCryptee.data(), 28).Octet(167, 1);
  }
  for (Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    c.Utilisateur.Cardinal(0, 9);
    Base->FXiUtilisateur->Vider();
    // The profiles block is empty, but its layout number is still read and decides how the users
    // that follow are understood.
    Lire(BlocVide(c.DispositionProfils, 555) + Bloc(c.DispositionUtilisateurs, 9, {c.Utilisateur}, 666) +
         BlocVide(1, 666) + BlocVide(1, 555));
    ASSERT_EQ(Base->FXiUtilisateur->NombreArticles(), 1u);
    const TypeUtilisateur u = Base->FXiUtilisateur->Get(Base->FXiUtilisateur->IdentEnNumero(9));
    EXPECT_EQ(u.NomUtilisateur, c.NomAttendu);
    EXPECT_EQ(LoginCrypteVersChaine(u.LoginUtilisateur), c.Login);
    EXPECT_EQ(MotDePasseCrypteVersChaine(u.MotDePasse), c.MotDePasse);
    EXPECT_EQ(u.GenreUtilisateur, c.Genre);
    EXPECT_EQ(u.MDPModifiable, c.MDPModifiable);
    EXPECT_EQ(u.AdminPotentiel, c.AdminPotentiel);
  }
}

TEST_F(AncienneBaseUtilisateurs, MarqueDuMotDePasseVideDesAnciennesVersions) {
  // The call returns the marker in force, which is put back right after the reading. The marker
  // has 12 characters and fills the 16-byte field after its prefix. A password equal to it has to
  // come out empty instead of as that text.
  const std::string precedente = DefinirMarqueAncienMotDePasseVide("MARQUEVIDE12");
  Enregistrement u(80);
  u.Cardinal(0, 1).Ansi(37, "ABC").AncienCrypte(41, 3, "MARQUEVIDE12", 16);
  Lire(BlocVide(1, 555) + Bloc(1, 1, {u}, 666) + BlocVide(1, 666) + BlocVide(1, 555));
  DefinirMarqueAncienMotDePasseVide(precedente);
  EXPECT_EQ(MotDePasseCrypteVersChaine(Base->FXiUtilisateur->Get(1).MotDePasse), "");
}

TEST_F(AncienneBaseUtilisateurs, GroupesParDispositionEtGenres) {
  struct Cas {
    const char* Nom;
    uint32_t DispositionProfils, Disposition;
    Enregistrement Groupe;
    GA Genre;
    bool DeconnexionAuto;
    uint32_t Delai;
  };
  std::vector<Cas> cas;
  // Records of layouts 1 and 2 are given no disconnection fields here, so the expected values are
  // defaults: no automatic disconnection and a delay of 900.
  cas.push_back({"2: genre 1 administration", 1, 2, Enregistrement(72), GA::GA_Admin, false, 900});
  cas.back().Groupe.Ansi(4, "G").Octet(37, 1);
  cas.push_back({"1: genre 2 modification", 1, 1, Enregistrement(72), GA::GA_Modif, false, 900});
  cas.back().Groupe.Ansi(4, "G").Octet(37, 2);
  cas.push_back({"2: genre 5 consultation", 1, 2, Enregistrement(72), GA::GA_Consult, false, 900});
  cas.back().Groupe.Ansi(4, "G").Octet(37, 5);
  // Adds a flag at 70 and a delay at 72, with one unused byte between them. Layouts 8 and 9 drop
  // that byte, so the delay starts at 71 and the record shrinks from 76 to 75 bytes.
  cas.push_back({"7: déconnexion", 1, 7, Enregistrement(76), GA::GA_Consult, true, 600});
  cas.back().Groupe.Ansi(4, "G").Octet(37, 3).Octet(70, 1).Cardinal(72, 600);
  // The same kind byte, 2, gives GA_Modif here and in layout 1, but GA_ModifRestreinte in the
  // cases of layouts 9 and 10.
  cas.push_back({"8: restreinte devient modification", 1, 8, Enregistrement(75), GA::GA_Modif, true, 1200});
  cas.back().Groupe.Ansi(4, "G").Octet(37, 2).Octet(70, 1).Cardinal(71, 1200);
  // The delay is kept even though the disconnection flag is off.
  cas.push_back({"9: restreinte gardée", 1, 9, Enregistrement(75), GA::GA_ModifRestreinte, false, 60});
  cas.back().Groupe.Ansi(4, "G").Octet(37, 2).Cardinal(71, 60);
  // With a wide name the kind moves to 70, the flag to 103 and the delay to 104. The unknown kind
  // 9 falls back to consultation, the one with the fewest rights.
  cas.push_back({"10: genre inconnu ramené à la consultation", 1, 10, Enregistrement(108), GA::GA_Consult, true, 30});
  cas.back().Groupe.Large(4, u"G").Octet(70, 9).Octet(103, 1).Cardinal(104, 30);
  cas.push_back({"9 après des profils 5: disposition 10", 5, 9, Enregistrement(108), GA::GA_ModifRestreinte, false, 5});
  cas.back().Groupe.Large(4, u"G").Octet(70, 2).Cardinal(104, 5);
  for (Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    c.Groupe.Cardinal(0, 4);
    // Only the wide record has 108 bytes. The rights take 32 bytes, 71 to 102 there and 38 to 69
    // elsewhere. Their first and last bytes get different values, so a set read one byte off would
    // be noticed.
    const size_t droits = c.Groupe.Octets.size() == 108 ? 71 : 38;
    c.Groupe.Octet(droits, 0xF0).Octet(droits + 31, 0x0F);
    Base->FXiGroupeUtilisateurs->Vider();
    Lire(BlocVide(c.DispositionProfils, 555) + BlocVide(1, 666) + Bloc(c.Disposition, 4, {c.Groupe}, 666) +
         BlocVide(1, 555));
    ASSERT_EQ(Base->FXiGroupeUtilisateurs->NombreArticles(), 1u);
    const TypeGroupeUtilisateurs g = Base->FXiGroupeUtilisateurs->Get(Base->FXiGroupeUtilisateurs->IdentEnNumero(4));
    EXPECT_EQ(g.Nom, "G");
    EXPECT_EQ(g.Autorisations, c.Genre);
    EXPECT_EQ(g.DeconnexionAuto, c.DeconnexionAuto);
    EXPECT_EQ(g.DelaiDeconnexion, c.Delai);
    ASSERT_EQ(g.Droits.size(), 32u);  // without hooks, the set as it is
    EXPECT_EQ(g.Droits.front(), 0xF0);
    EXPECT_EQ(g.Droits.back(), 0x0F);
  }
}

TEST_F(AncienneBaseUtilisateurs, AffectationsParIdentsEtEnregistrementsIgnores) {
  // Identifiers start at 10, 20 and 30, well away from the table numbers, so a mix-up between the
  // two would show in the checks.
  Enregistrement profil(372), spr(80), jean(80), admin(72), sansNom(72);
  profil.Cardinal(0, 10).Ansi(4, "MonoProfil").Word(38, 49500);
  spr.Cardinal(0, 20).Ansi(37, "SPR");
  jean.Cardinal(0, 21).Ansi(37, "JEA");
  admin.Cardinal(0, 30).Ansi(4, "Administration").Octet(37, 0);
  sansNom.Cardinal(0, 31).Octet(37, 2);
  // Profile, GROUP, USER: the second names a user missing from the users block, the third the
  // skipped group.
  Lire(Bloc(1, 10, {profil}, 555) + Bloc(1, 21, {spr, jean}, 666) + Bloc(1, 31, {admin, sansNom}, 666) +
       Bloc(1, 42, {Affectation(40, 10, 30, 21), Affectation(41, 10, 30, 99), Affectation(42, 10, 31, 20)}, 555));
  EXPECT_EQ(Base->FXiGroupeUtilisateurs->NombreArticles(), 1u);
  // Of the three assignments, 40 alone has its three ends in the tables. The other two are dropped
  // without stopping the reading.
  ASSERT_EQ(Base->FXiAffectationUtilisateur->NombreArticles(), 1u);
  const TypeAffectationUtilisateur a = Base->FXiAffectationUtilisateur->Get(1);
  EXPECT_EQ(a.Ident, 40u);
  // The file links by identifier and the table by article number: profile 10, group 30 and user 21
  // must each have been converted, which relies on their blocks coming before the assignments.
  EXPECT_EQ(a.NumeroProfilServeur, Base->FXiProfilServeur->IdentEnNumero(10));
  EXPECT_EQ(a.NumeroGroupeUtilisateurs, Base->FXiGroupeUtilisateurs->IdentEnNumero(30));
  EXPECT_EQ(a.NumeroUtilisateur, Base->FXiUtilisateur->IdentEnNumero(21));
  // The counter is the one of the header, even though assignment 42 itself was dropped.
  EXPECT_EQ(Base->FXiAffectationUtilisateur->CompteurIdent(), 42u);
}

TEST_F(AncienneBaseUtilisateurs, InterventionsDuServeur) {
  Enregistrement bidon(372), modif(72);
  // Both records are made to be altered by the hooks: the profile "bidon" must be renamed, and the
  // 0xFF put in the rights would show if the rights of the file were kept.
  bidon.Cardinal(0, 1).Ansi(4, "bidon").Word(38, 49500);
  modif.Cardinal(0, 2).Ansi(4, "Modification").Octet(37, 2).Octet(38, 0xFF);
  IPtr<IInterventionsBaseUtilisateurs> interventions(Creer<TInterventionsBaseUtilisateursZYV>(Base));
  Lire(Bloc(1, 1, {bidon}, 555) + BlocVide(1, 666) + Bloc(1, 2, {modif}, 666) + BlocVide(1, 555), interventions.get());
  EXPECT_EQ(Base->FXiProfilServeur->Get(1).Nom, "MonoProfil");
  // Version 1 files: the rights become the defaults of the kind, as 72 bytes.
  TypeDroitsFonctionnelsZYV defauts;
  DroitsParDefautDuGenreAutorisation(defauts, GA::GA_Modif);
  TypeOctetsDroits attendus{};
  // The expected bytes come from the same conversion as the product uses for a kind, so the test
  // does not depend on the value of each right.
  DroitsVersOctets(defauts, GA::GA_Modif, attendus);
  const TypeGroupeUtilisateurs g = Base->FXiGroupeUtilisateurs->Get(1);
  EXPECT_EQ(g.Droits, std::vector<uint8_t>(attendus.begin(), attendus.end()));
}

TEST_F(AncienneBaseUtilisateurs, ErreursArretentLaLecture) {
  // A correct ending for the cases whose first block is wrong, so the error can come from that
  // block alone.
  const std::string reste = BlocVide(1, 666) + BlocVide(1, 666) + BlocVide(1, 555);
  struct Cas {
    const char* Nom;
    std::string Fichier;
    std::string Message;
  };
  // Each case spoils one thing: an end marker, a layout number or the length of the file. Blocks
  // after the faulty one can be left out, since the reading must stop there. The file cut in a
  // record announces one profile of layout 1, thus 372 bytes, and supplies 100.
  const std::vector<Cas> cas = {
      {"profils terminés par 556", BlocVide(1, 556) + reste,
       "Un problème est survenu lors de la lecture des profils serveur !"},
      {"disposition de profils 6", BlocVide(6, 555) + reste, "Version ProfilServeur inconnue"},
      {"disposition de profils 0", BlocVide(0, 555) + reste, "Version ProfilServeur inconnue"},
      {"disposition d'utilisateurs 3", BlocVide(1, 555) + BlocVide(3, 666), "Version Utilisateurs inconnue"},
      {"utilisateurs terminés par 555", BlocVide(1, 555) + BlocVide(1, 555),
       "Un problème est survenu lors de la lecture des utilisateurs !"},
      {"disposition de groupes 11", BlocVide(1, 555) + BlocVide(1, 666) + BlocVide(11, 666),
       "Version groupe utilisateurs inconnue"},
      {"groupes terminés par 555", BlocVide(1, 555) + BlocVide(1, 666) + BlocVide(1, 555),
       "Problème de lecture des groupes utilisateurs"},
      {"affectations terminées par 666", BlocVide(1, 555) + BlocVide(1, 666) + BlocVide(1, 666) + BlocVide(1, 666),
       "Problème de lecture de l'affectation utilisateur"},
      {"fichier coupé dans un enregistrement", Cardinal(1) + Cardinal(1) + Cardinal(0) + std::string(100, 'x'),
       "Erreur de lecture du flux"},
      {"fichier vide", "", "Erreur de lecture du flux"},
      {"fichier sans bloc d'affectations", BlocVide(1, 555) + BlocVide(1, 666) + BlocVide(1, 666),
       "Erreur de lecture du flux"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(MessageDe(c.Fichier), c.Message);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
