// The reading of users files of the older format.
#include "users/base_utilisateurs_ancienne.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/encodage.h"
#include "core/flux.h"
#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"

namespace nv {

namespace {

// Tested in three places: it selects wide strings for the profiles, and it makes the users and
// groups blocks read an announced layout 9 as layout 10.
constexpr uint32_t VersionProfilsDoubleOctet = 5;  // layouts of wide strings

// Exactly ATaille bytes, else the short file's read error.
void LireOctets(IBinaryFormatter& AFormatter, void* ASortie, int32_t ATaille) {
  if (ATaille > 0 && AFormatter.ReadBuffer(ASortie, ATaille) != ATaille) throw EReadError(MsgErreurLectureFlux);
}

// The bytes are assembled low byte first, whatever the machine: the end marker 555 stands in the
// file as 2B 02 00 00.
uint32_t LireCardinal(IBinaryFormatter& AFormatter) {
  uint8_t octets[4];
  LireOctets(AFormatter, octets, 4);
  return LirePetitBoutiste<uint32_t>(octets);
}

// A fixed-size record read whole, its fields taken at their offsets.
class TEnregistrement {
 public:
  // The whole record is consumed before any field is looked at, so the formatter already stands on
  // the next record when a loop skips this one with `continue`. A short file throws here, before a
  // field can be taken from a half-filled buffer.
  TEnregistrement(IBinaryFormatter& AFormatter, size_t ATaille) : FOctets(ATaille) {
    LireOctets(AFormatter, FOctets.data(), static_cast<int32_t>(ATaille));
  }
  // The accessors check no bounds: the offset plus the width of the field must stay within the
  // size given to the constructor. In profile layout 5, for example, the last flag is byte 807 of
  // 808.
  uint32_t Cardinal(size_t AOffset) const { return LirePetitBoutiste<uint32_t>(&FOctets[AOffset]); }
  uint16_t Word(size_t AOffset) const { return LirePetitBoutiste<uint16_t>(&FOctets[AOffset]); }
  bool Booleen(size_t AOffset) const { return FOctets[AOffset] != 0; }
  uint8_t Octet(size_t AOffset) const { return FOctets[AOffset]; }
  const uint8_t* Octets(size_t AOffset) const { return &FOctets[AOffset]; }
  // An ANSI short string of capacity N (a length beyond it is cut to it).
  std::string Ansi(size_t AOffset, size_t ACapacite) const {
    // The length byte comes first and the characters follow it. A name at 4 with capacity 32 takes
    // bytes 4 to 36, so the next field can start at 37; bytes past the announced length are
    // ignored.
    const size_t longueur = std::min<size_t>(FOctets[AOffset], ACapacite);
    return AnsiVersUtf8(std::string_view(reinterpret_cast<const char*>(&FOctets[AOffset + 1]), longueur));
  }
  // A wide short string of capacity N.
  std::string Large(size_t AOffset, size_t ACapacite) const {
    // The length counts UTF-16 units, not bytes. A name at 4 with capacity 32 has its length at 4
    // and 5 and its units from 6 to 69, which is why the next field of the wide layouts starts at
    // 70.
    const size_t longueur = std::min<size_t>(Word(AOffset), ACapacite);
    std::u16string unites(longueur, u'\0');
    for (size_t k = 0; k < longueur; ++k) unites[k] = static_cast<char16_t>(Word(AOffset + 2 + 2 * k));
    return Utf16VersUtf8(unites);
  }
  std::string Chaine(bool ALarge, size_t AOffset, size_t ACapacite) const {
    return ALarge ? Large(AOffset, ACapacite) : Ansi(AOffset, ACapacite);
  }

 private:
  std::vector<uint8_t> FOctets;
};

// The version the hooks see for a layout L: 1.0.0.L, without application name.
TypeVersion VersionDeDisposition(uint32_t ADisposition) {
  TypeVersion version;
  version.NoVersion = 1;
  version.NoSousRelease = ADisposition;
  return version;
}

struct TypeEntete {
  uint32_t Disposition;
  int32_t Nombre;
  uint32_t CompteurIdent;
};

// The three reads must stay in this order, which is that of the file. The count is signed: a zero
// or negative one runs no turn of the record loops, and the end marker is then expected at once.
TypeEntete LireEntete(IBinaryFormatter& AFormatter) {
  TypeEntete entete;
  entete.Disposition = LireCardinal(AFormatter);
  entete.Nombre = static_cast<int32_t>(LireCardinal(AFormatter));
  entete.CompteurIdent = LireCardinal(AFormatter);
  return entete;
}

// Called after the last record of a block, it also catches a record size that does not match the
// file, since the four bytes read would then normally fall elsewhere than on the marker. The
// records of the block have been created by then, and this reader does not withdraw them on
// failure.
void VerifierMarque(IBinaryFormatter& AFormatter, uint32_t AAttendue, const char* AMessage) {
  if (LireCardinal(AFormatter) != AAttendue) throw EExceptionAncienneBaseUtilisateurs(AMessage);
}

}  // namespace

// The base is kept by reference and must outlive the reader.
TLecteurAncienneBaseUtilisateurs::TLecteurAncienneBaseUtilisateurs(TBaseXiUtilisateurs& ABase,
                                                                   IInterventionsBaseUtilisateurs* AInterventions,
                                                                   const TypeVersion& AVersionEcriture)
    : FBase(ABase), FInterventions(AInterventions), FVersionEcriture(AVersionEcriture) {}

// Starts from the current block, not from the first: after one call of `LireDonneeSuivante` it
// reads the three that remain, and once all four are read it does nothing.
void TLecteurAncienneBaseUtilisateurs::Lire(IBinaryFormatter& AFormatter) {
  while (DonneeSuivante()) LireDonneeSuivante(AFormatter);
}

// The order matters beyond the file's own sequence: the profiles give the version that settles how
// users and groups are laid out, and the assignments need the other three tables filled to resolve
// their idents.
void TLecteurAncienneBaseUtilisateurs::LireDonneeSuivante(IBinaryFormatter& AFormatter) {
  switch (FCompteurTableALire) {
    case 0: LireProfils(AFormatter); break;
    case 1: LireUtilisateurs(AFormatter); break;
    case 2: LireGroupes(AFormatter); break;
    case 3: LireAffectations(AFormatter); break;
    default: return;
  }
  // Reached only when the block was read to its marker; an exception leaves the counter on the
  // block that failed.
  ++FCompteurTableALire;
}

void TLecteurAncienneBaseUtilisateurs::LireProfils(IBinaryFormatter& AFormatter) {
  TXiProfilServeur& table = *FBase.FXiProfilServeur;
  const TypeEntete entete = LireEntete(AFormatter);
  FVersionProfilServeur = entete.Disposition;
  // Record size; offsets of the port, BaseAssociee, PosteHote, AdresseHote, Iconifier.
  struct Disposition {
    size_t Taille, Port, Base, Poste, Adresse, Iconifier;
  };
  // Row L - 1 describes layout L. Layouts 3 and 4 differ only by the record size and the place of
  // the two final flags (446 against 454).
  static constexpr Disposition dispositions[] = {
      {372, 38, 40, 296, 328, 368}, {420, 38, 40, 296, 328, 418},  {448, 37, 68, 324, 356, 446},
      {456, 37, 68, 324, 356, 454}, {808, 70, 132, 644, 708, 806},
  };
  // Must precede the indexing below: layout 0 or 6 would fall outside the table.
  if (entete.Disposition < 1 || entete.Disposition > 5)
    throw EExceptionAncienneBaseUtilisateurs(MsgVersionProfilServeurInconnue);
  const Disposition& d = dispositions[entete.Disposition - 1];
  const bool large = entete.Disposition == VersionProfilsDoubleOctet;
  table.SetCompteurIdent(entete.CompteurIdent);
  for (int32_t i = 0; i < entete.Nombre; ++i) {
    const TEnregistrement e(AFormatter, d.Taille);
    TypeProfilServeur profil;
    table.InitialiserArticle(profil);
    profil.Ident = e.Cardinal(0);
    profil.Nom = e.Chaine(large, 4, 32);
    // Layout 5 is exempt from this filter, so its profiles are created even with a zero ident or
    // an empty name.
    if (!large && (profil.Ident == 0 || profil.Nom.empty())) continue;
    // Layouts 1 and 2 hold the port as a binary 16-bit number, made decimal text here: bytes 5C C1
    // give 0xC15C, hence "49500". Later layouts already hold text.
    profil.PortTcpEcoute = entete.Disposition <= 2 ? std::to_string(e.Word(d.Port)) : e.Chaine(large, d.Port, 30);
    profil.BaseAssociee = e.Chaine(large, d.Base, 255);
    profil.PosteHote = e.Chaine(large, d.Poste, 30);
    std::memcpy(&profil.AdresseHote, e.Octets(d.Adresse), sizeof profil.AdresseHote);
    profil.Iconifier = e.Booleen(d.Iconifier);
    profil.DemarrerEnService = e.Booleen(d.Iconifier + 1);
    // Comes after the last field is set and before the creation, so the hook works on the complete
    // profile. It is called whatever the layout, whereas the groups' hook depends on the write
    // version.
    if (FInterventions) FInterventions->AdapterProfilServeur(VersionDeDisposition(entete.Disposition), profil);
    table.CreerArticle(profil);
  }
  VerifierMarque(AFormatter, MarqueFinProfilsEtAffectations, MsgLectureProfilsServeur);
}

void TLecteurAncienneBaseUtilisateurs::LireUtilisateurs(IBinaryFormatter& AFormatter) {
  TXiUtilisateur& table = *FBase.FXiUtilisateur;
  const TypeEntete entete = LireEntete(AFormatter);
  uint32_t disposition = entete.Disposition;
  // Number 9 covers two shapes, of 91 and 168 bytes, and only the profiles' version tells them
  // apart. With the wrong one, every record after the first would be read out of step.
  if (disposition == 9 && FVersionProfilServeur == VersionProfilsDoubleOctet) disposition = 10;
  size_t taille = 0;
  switch (disposition) {
    case 1: taille = 80; break;
    case 2:
    case 7: taille = 112; break;
    case 9: taille = 91; break;
    case 10: taille = 168; break;
    default: throw EExceptionAncienneBaseUtilisateurs(MsgVersionUtilisateursInconnue);
  }
  table.SetCompteurIdent(entete.CompteurIdent);
  for (int32_t i = 0; i < entete.Nombre; ++i) {
    const TEnregistrement e(AFormatter, taille);
    TypeUtilisateur u;
    table.InitialiserArticle(u);
    u.Ident = e.Cardinal(0);
    std::string loginClair;  // only the three letters of the oldest layouts
    switch (disposition) {
      case 1:
      case 2:
      case 7:
        loginClair = e.Ansi(37, 3);
        ChaineVersLoginCrypte(u.LoginUtilisateur, loginClair);
        // Layout 1 has the password right after the login (37 + 1 + 3 = 41), layouts 2 and 7 at
        // 72; the flag that follows its 16 bytes is thus at 57 or 88. The last argument is true
        // only for the logins "ENT" and "SSO".
        AncienMotDePasseVersMotDePasseCrypte(u.MotDePasse, e.Octets(disposition == 1 ? 41 : 72), 16,
                                             loginClair == "ENT" || loginClair == "SSO");
        u.MDPModifiable = e.Booleen(disposition == 1 ? 57 : 88);
        u.AdminPotentiel = e.Booleen(disposition == 1 ? 79 : 110);
        break;
      case 9:
        AncienLoginVersLoginCrypte(u.LoginUtilisateur, e.Octets(37), 36);
        AncienMotDePasseVersMotDePasseCrypte(u.MotDePasse, e.Octets(73), 16, false);
        u.MDPModifiable = e.Booleen(89);
        u.AdminPotentiel = e.Booleen(90);
        break;
      default:
        // Both values are copied still enciphered, with no conversion. The sizes come from the
        // destination arrays, which must stay at 68 and 28 bytes to match the file: 70 + 68 = 138,
        // and 138 + 28 = 166, where the flags begin.
        std::memcpy(u.LoginUtilisateur.FValeurCryptee.data(), e.Octets(70), sizeof u.LoginUtilisateur.FValeurCryptee);
        std::memcpy(u.MotDePasse.FValeurCryptee.data(), e.Octets(138), sizeof u.MotDePasse.FValeurCryptee);
        u.MDPModifiable = e.Booleen(166);
        u.AdminPotentiel = e.Booleen(167);
        break;
    }
    const std::string login = LoginCrypteVersChaine(u.LoginUtilisateur);
    u.NomUtilisateur = e.Chaine(disposition == 10, 4, 32);
    // No user is skipped, unlike profiles and groups: one with an empty name and the login "SPR"
    // is created under the name "SPR".
    if (u.NomUtilisateur.empty()) u.NomUtilisateur = login;
    // The comparison is exact, so a deciphered "spr" gives a standard user.
    u.GenreUtilisateur = login == "SPR"   ? GU_SuperUtilisateur
                         : login == "INV" ? GU_Invite
                         : login == "ENT" ? GU_ENT
                         : login == "SSO" ? GU_SSO
                                          : GU_Standard;
    table.CreerArticle(u);
  }
  VerifierMarque(AFormatter, MarqueFinUtilisateursEtGroupes, MsgLectureUtilisateurs);
}

void TLecteurAncienneBaseUtilisateurs::LireGroupes(IBinaryFormatter& AFormatter) {
  TXiGroupeUtilisateurs& table = *FBase.FXiGroupeUtilisateurs;
  const TypeEntete entete = LireEntete(AFormatter);
  uint32_t disposition = entete.Disposition;
  if (disposition == 9 && FVersionProfilServeur == VersionProfilsDoubleOctet) disposition = 10;
  if (disposition < 1 || disposition > 10)
    throw EExceptionAncienneBaseUtilisateurs(MsgVersionGroupeUtilisateursInconnue);
  // Layout 7 has its delay at 72, after one unused byte, and ends at 76; layouts 8 and 9 pack it
  // at 71 and end at 75.
  const size_t taille = disposition <= 6 ? 72 : disposition == 7 ? 76 : disposition <= 9 ? 75 : 108;
  const bool large = disposition == 10;
  // Built from the announced number, not the adjusted one: a block announced 9 but read as 10 is
  // shown to the hook, and compared with the write version, as 1.0.0.9.
  const TypeVersion version = VersionDeDisposition(entete.Disposition);
  const bool adapter = FInterventions && VersionAnterieure(version, FVersionEcriture);
  table.SetCompteurIdent(entete.CompteurIdent);
  for (int32_t i = 0; i < entete.Nombre; ++i) {
    const TEnregistrement e(AFormatter, taille);
    TypeGroupeUtilisateurs g;
    table.InitialiserArticle(g);
    g.Ident = e.Cardinal(0);
    g.Nom = e.Chaine(large, 4, 32);
    const uint8_t genre = e.Octet(large ? 70 : 37);
    const uint8_t* droits = e.Octets(large ? 71 : 38);
    g.Droits.assign(droits, droits + 32);
    // Older layouts have no such fields, so the values set by `InitialiserArticle` stay.
    if (disposition >= 7) {
      g.DeconnexionAuto = e.Booleen(large ? 103 : 70);
      g.DelaiDeconnexion = e.Cardinal(large ? 104 : disposition == 7 ? 72 : 71);
    }
    if (g.Ident == 0 || g.Nom.empty()) continue;
    if (disposition <= 2) {
      // The meaning of the kind byte depends on the layout: 1 is administration in layouts 1 and
      // 2, modification in 3 to 8, and the enumeration's own value 1 from 9 on. A 4 gives
      // consultation, modification and consultation respectively.
      g.Autorisations = genre <= 1   ? TypeGenreAutorisation::GA_Admin
                        : genre == 2 ? TypeGenreAutorisation::GA_Modif
                                     : TypeGenreAutorisation::GA_Consult;
    } else if (disposition <= 8) {
      // Restricted modification did not exist yet: any kind other than the three known is modification.
      g.Autorisations = genre == 0   ? TypeGenreAutorisation::GA_Admin
                        : genre == 3 ? TypeGenreAutorisation::GA_Consult
                                     : TypeGenreAutorisation::GA_Modif;
    } else {
      // A byte outside the four kinds gives the least of them, never an unknown kind.
      g.Autorisations = genre <= 3 ? static_cast<TypeGenreAutorisation>(genre) : TypeGenreAutorisation::GA_Consult;
    }
    if (adapter) FInterventions->AdapterDroitsGroupe(version, g, g.Droits);
    table.CreerArticle(g);
  }
  VerifierMarque(AFormatter, MarqueFinUtilisateursEtGroupes, MsgLectureGroupesUtilisateurs);
}

void TLecteurAncienneBaseUtilisateurs::LireAffectations(IBinaryFormatter& AFormatter) {
  TXiAffectationUtilisateur& table = *FBase.FXiAffectationUtilisateur;
  const TypeEntete entete = LireEntete(AFormatter);
  table.SetCompteurIdent(entete.CompteurIdent);
  for (int32_t i = 0; i < entete.Nombre; ++i) {
    const TEnregistrement e(AFormatter, 16);
    TypeAffectationUtilisateur a;
    table.InitialiserArticle(a);
    a.Ident = e.Cardinal(0);
    // The file links records by ident, the tables by number, hence the translation through each
    // table. A group skipped earlier for its empty name gives 0 here, and its assignments are
    // dropped with it.
    a.NumeroProfilServeur = FBase.FXiProfilServeur->IdentEnNumero(e.Cardinal(4));
    a.NumeroGroupeUtilisateurs = FBase.FXiGroupeUtilisateurs->IdentEnNumero(e.Cardinal(8));
    a.NumeroUtilisateur = FBase.FXiUtilisateur->IdentEnNumero(e.Cardinal(12));
    if (a.NumeroProfilServeur == 0 || a.NumeroGroupeUtilisateurs == 0 || a.NumeroUtilisateur == 0) continue;
    table.CreerArticle(a);
  }
  VerifierMarque(AFormatter, MarqueFinProfilsEtAffectations, MsgLectureAffectationUtilisateur);
}

}  // namespace nv
