// The users-base modification orders: each kind byte for byte against forms laid out by hand and read
// back equal; a received order applied to the client's copy and told on its list; the server's
// broadcast of a change to the right clients, and only while it should.
#include "users/ordres_modification_base_utilisateurs.h"
#include "users/diffusion_base_utilisateurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/gestion_base_utilisateurs.h"
#include "core/extensions.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/interlocuteurs.h"
#include "users/chiffrement_identifiants.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/support/bases_utilisateurs_essai.h"

namespace nv {
namespace NV_FICHIER {

using test::Compte;
using test::Entier;
using test::H;

// Gives the one raw byte of a boolean field in the forms below, where numbers go through Entier
// and texts through Compte.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// The upper-case hexadecimal text of the bytes ADebut, ADebut+1, ... (ANombre of them).
std::string HexaSuite(uint8_t ADebut, size_t ANombre) {
  static const char* chiffres = "0123456789ABCDEF";
  std::string r;
  for (size_t i = 0; i < ANombre; ++i) {
    // The sum is made as an int and cut back to a byte, so a run going past FF would start again
    // at 00. The two runs used here stay below that: 68 bytes from 00 end at 43, and 28 bytes from
    // A0 end at BB.
    const auto o = static_cast<uint8_t>(ADebut + i);
    // The high half comes first, so the byte A3 gives "A3". Each byte gives two characters, and 68
    // bytes make a text of 136.
    r += chiffres[o >> 4];
    r += chiffres[o & 15];
  }
  return r;
}

// One change as a listener hears it. The defaulted equality lets a whole vector of them be
// compared at once, which checks the order and the number of the announcements as well as their
// contents.
struct TAnnonce {
  TypeGenreModif Genre;
  uint32_t Ident;
  bool operator==(const TAnnonce&) const = default;
};

// Records what the four lists tell.
struct TEcouteListes {
  // Each subscription holds the address of this object, so a listener must stay where it was built
  // and must not be copied while it is subscribed.
  TEcouteListes() {
    for (auto* l : Listes()) l->Ajouter(TypeNotifierChangementUtilisateurs::De(this, &TEcouteListes::Noter), nullptr);
  }
  // The lists do not belong to the listener and go on after it. Without this withdrawal a later
  // change would call Noter on a destroyed object. The object and method named here must be the
  // same pair as in the constructor.
  ~TEcouteListes() {
    for (auto* l : Listes()) l->Retirer(TypeNotifierChangementUtilisateurs::De(this, &TEcouteListes::Noter));
  }
  // Subscribing and withdrawing both go through this one set, so a list added here is handled on
  // both sides.
  static std::vector<TListeNotificationsBaseUtilisateurs*> Listes() {
    return {&NotificationsUtilisateurs(), &NotificationsGroupesUtilisateurs(), &NotificationsProfilsServeurs(),
            &NotificationsAffectationsUtilisateurs()};
  }
  // All four lists write into the same vector: it keeps the order of changes across users, groups,
  // profiles and assignments, but not which list spoke. The table passed as third argument is
  // ignored.
  void Noter(TypeGenreModif AGenre, uint32_t AIdent, TObject*) { Annonces.push_back({AGenre, AIdent}); }
  std::vector<TAnnonce> Annonces;
};

// A transport that keeps what it is given to send.
class TTransportEnregistreur : public TObjetInterfacable, public virtual ICommuniquantReseau {
  NV_CLASSE(TTransportEnregistreur, TObjetInterfacable)
 public:
  TTransportEnregistreur() : TObjetInterfacable(true) {}
  // What remains of one sending. The class name and the bytes are taken during the call, so a test
  // can check them without the order object still being there.
  struct TEnvoi {
    TypeInfosEchange Infos;
    std::string Classe;
    std::string Octets;
  };
  // Recorded exactly like an asynchronous sending, so Envois does not tell the two apart. No
  // result comes back from either.
  IPtr<IResultat> EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                              int32_t AAutorisations) override {
    return EnvoyerOrdreReseauAsynchrone(AInfos, AOrdre, AAutorisations);
  }
  IPtr<IResultat> EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, int32_t) override {
    // The order is written at this moment, hence with the users base registered at the time of the
    // sending.
    Envois.push_back({AInfos, AOrdre->ClassType().Nom, test::EcrireObjet(AOrdre, TFSModeRequete::ClasseFormat())});
    return nullptr;
  }
  bool GetActifUdp() override { return false; }
  // The only link state a test can change: clearing Actif plays a server whose TCP link is down,
  // while UDP stays reported as inactive throughout.
  bool GetActifTcp() override { return Actif; }
  bool GetModeExclusif() override { return false; }
  bool Actif = true;
  std::vector<TEnvoi> Envois;

 protected:
  // The transport's own interface is tried first, and any other request goes on to the base class,
  // so the interfaces the base already answers for remain available.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<ICommuniquantReseau>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Holds a server's and a client's users base in one process. Only one of them can be the
// registered base at a time, so a test plays one side or the other by calling Enregistrer before
// it writes, reads or notifies.
class OrdresModificationBaseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerOrdresReseau();
    // Utilisateur enciphers its login and password, so the cipher must be in place before a test
    // builds a record. The former one is kept for TearDown, as the installation is shared by the
    // whole process.
    FChiffrementPrecedent = InstallerChiffrementReel();
    FServeur = Gestionnaire(modeSrv);
    FClient = Gestionnaire(modeCli);
  }
  void TearDown() override {
    // The two managers are members, released only after TearDown. Taking the registration away
    // first keeps the process from naming a manager that is about to go.
    test::EnregistrerGestionnaireUtilisateurs(nullptr);
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  // The tests need the concrete class to reach its tables. The cast gives a null pointer if the
  // factory returns another class, and Base needs a pointer that is not null.
  static IPtr<TGestionBaseUtilisateurs> Gestionnaire(TypeModeBaseUtilisateur AMode) {
    IPtr<IGestionBaseUtilisateurs> gestion = test::GestionnaireUtilisateursEssai(AMode);
    // varies: the factory's result
    return IPtr<TGestionBaseUtilisateurs>(dynamic_cast<TGestionBaseUtilisateurs*>(gestion.get()));
  }
  // The users base of this side becomes the process's.
  static void Enregistrer(TGestionBaseUtilisateurs& G) { test::EnregistrerGestionnaireUtilisateurs(&G); }
  // Goes through the manager itself and not through the registration, so a test can fill or check
  // one side's tables while the other side is the registered one.
  static TBaseXiUtilisateurs& Base(TGestionBaseUtilisateurs& G) { return *G.GetBaseXiUTI(); }

  // The credentials are enciphered here, once. Copies of the returned record carry the same
  // enciphered bytes, which lets the broadcast test compare whole forms.
  static TypeUtilisateur Utilisateur(uint32_t AIdent, const std::string& ANom, const std::string& ALogin) {
    TypeUtilisateur u;
    u.Ident = AIdent;
    u.NomUtilisateur = ANom;
    ChaineVersLoginCrypte(u.LoginUtilisateur, ALogin);
    ChaineVersMotDePasseCrypte(u.MotDePasse, "secret");
    u.Synchronise = true;
    return u;
  }
  // The three rights show up in the written form as their count and then one byte each: 3, then 01
  // 02 03.
  static TypeGroupeUtilisateurs Groupe(uint32_t AIdent, const std::string& ANom) {
    TypeGroupeUtilisateurs g;
    g.Ident = AIdent;
    g.Nom = ANom;
    g.Autorisations = TypeGenreAutorisation::GA_Modif;
    g.Droits = {1, 2, 3};
    g.Synchronise = true;
    return g;
  }
  // Leaves the remaining fields at their defaults. The byte-for-byte test fills them in itself, so
  // that its form has something to show for them.
  static TypeProfilServeur Profil(uint32_t AIdent, const std::string& ANom, const std::string& APort) {
    TypeProfilServeur p;
    p.Ident = AIdent;
    p.Nom = ANom;
    p.PortTcpEcoute = APort;
    p.Synchronise = true;
    return p;
  }

  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  // Two separate sets of tables: the same ident may have a different number on each side, which is
  // why an assignment cannot travel with its numbers.
  IPtr<TGestionBaseUtilisateurs> FServeur, FClient;
};

// Each order is written, compared with its hand-made form, read back and written again. The last
// checks feed damaged forms to the reader and expect it to throw.
TEST_F(OrdresModificationBaseUtilisateurs, FormesOctetPourOctetEtRelues) {
  // The sender's tables, whose idents the assignment carries in place of its numbers.
  TBaseXiUtilisateurs& s = Base(*FServeur);
  // The three records have idents 5, 9 and 12, all different, so two references exchanged in the
  // assignment's form would show up in the comparison.
  const TypeProfilServeur profilSource = Profil(5, "Salle", "49500");
  const uint32_t profil = s.FXiProfilServeur->CreerArticle_Untyped(&profilSource);
  const TypeGroupeUtilisateurs groupeSource = Groupe(9, "Modification");
  const uint32_t groupe = s.FXiGroupeUtilisateurs->CreerArticle_Untyped(&groupeSource);
  const TypeUtilisateur utilisateurSource = Utilisateur(12, "Durand", "DUR");
  const uint32_t utilisateur = s.FXiUtilisateur->CreerArticle_Untyped(&utilisateurSource);
  // The tables use 0 for "no such record", so a zero here means that a creation failed and the
  // assignment below would refer to nothing.
  ASSERT_TRUE(profil && groupe && utilisateur);
  // Must come before any assignment is written or read: its numbers are turned into idents, and
  // back, through the registered base.
  Enregistrer(*FServeur);

  TypeUtilisateur u;
  u.Ident = 12;
  u.NomUtilisateur = "Durand";
  // Each byte holds its own position, so a missing, repeated or displaced byte shows at once in
  // the hexadecimal text. These are not real enciphered credentials; they only have to travel
  // unchanged.
  for (size_t i = 0; i < u.LoginUtilisateur.FValeurCryptee.size(); ++i) u.LoginUtilisateur.FValeurCryptee[i] = i;
  // Starts at A0, a range the login's bytes (00 to 43) do not reach, so login and password cannot
  // be mistaken for each other.
  for (size_t i = 0; i < u.MotDePasse.FValeurCryptee.size(); ++i) u.MotDePasse.FValeurCryptee[i] = 0xA0 + i;
  u.MDPModifiable = true;
  u.GenreUtilisateur = GU_Standard;
  u.Email = "d@e.fr";
  u.IdentifiantLDAP = "cn=d";
  TypeGroupeUtilisateurs g = Groupe(9, "Modif");
  g.DeconnexionAuto = true;
  g.DelaiDeconnexion = 1800;
  TypeAffectationUtilisateur a;
  a.Ident = 4;
  a.NumeroProfilServeur = profil;
  a.NumeroGroupeUtilisateurs = groupe;
  a.NumeroUtilisateur = utilisateur;
  TypeProfilServeur p = Profil(3, "Salle", "49500");
  p.BaseAssociee = "Base.zyv";
  p.PosteHote = "poste";
  p.AdresseHote.Famille = 2;
  // The form holds this number low byte first: 0x0100007F is written 7F 00 00 01. The port below
  // follows the same rule, 0x3412 giving 12 34.
  p.AdresseHote.Adresse = 0x0100007F;
  p.AdresseHote.Port = 0x3412;
  p.Charge = true;
  p.Iconifier = true;
  // As a double, 1.5 is 3FF8000000000000 in hexadecimal; written low byte first, it gives the six
  // zero bytes followed by F8 3F that end the profile's form.
  p.HeureActivation = 1.5;

  const std::string tete = H("00");  // no answer expected
  // Ordre is a function, so each order is built only when its case runs. The functions capture the
  // records by reference, so u, g, a and p must outlive the loop.
  struct Cas {
    const char* Nom;
    std::function<TOrdreModificationBaseUtilisateurs*()> Ordre;
    std::string Attendu;
  };
  // Every form starts with the counted upper-case class name, the answer byte, the kind (0
  // creation, 1 modification, 2 deletion) and the ident. A creation or modification goes on with
  // the record, which starts with its own ident, hence the number seen twice; a deletion stops
  // there. The first two cases are used again by index after the loop, so they must keep their
  // places.
  const std::vector<Cas> cas = {
      {"user created", [&] { return Creer<TOrdreModificationUtilisateur>(nullptr, GM_Creation, 12, u); },
       Compte("TORDREMODIFICATIONUTILISATEUR") + tete + Entier(0) + Entier(12) + Entier(12) + Compte("Durand") +
           Compte(HexaSuite(0, 68)) + Compte(HexaSuite(0xA0, 28)) + Octet(1) + Octet(0) + Entier(4) + Compte("d@e.fr") +
           Compte("cn=d")},
      {"user deleted", [&] { return Creer<TOrdreModificationUtilisateur>(nullptr, GM_Suppression, 12, u); },
       Compte("TORDREMODIFICATIONUTILISATEUR") + tete + Entier(2) + Entier(12)},
      {"group modified", [&] { return Creer<TOrdreModificationGroupeUtilisateurs>(nullptr, GM_Modification, 9, g); },
       Compte("TORDREMODIFICATIONGROUPEUTILISATEURS") + tete + Entier(1) + Entier(9) + Entier(9) + Compte("Modif") +
           Entier(1) + Entier(3) + H("01 02 03") + Octet(1) + Entier(1800)},
      {"assignment created",
       [&] { return Creer<TOrdreModificationAffectationUtilisateur>(nullptr, GM_Creation, 4, a); },
       Compte("TORDREMODIFICATIONAFFECTATIONUTILISATEUR") + tete + Entier(0) + Entier(4) + Entier(4) + Entier(5) +
           Entier(9) + Entier(12)},
      {"profile modified", [&] { return Creer<TOrdreModificationProfilServeur>(nullptr, GM_Modification, 3, p); },
       Compte("TORDREMODIFICATIONPROFILSERVEUR") + tete + Entier(1) + Entier(3) + Entier(3) + Compte("Salle") +
           Compte("49500") + Compte("Base.zyv") + Compte("poste") + H("7F 00 00 01") + H("12 34") + Octet(1) +
           Octet(0) + Octet(1) + Octet(0) + H("00 00 00 00 00 00 F8 3F")},
      {"profile deleted", [&] { return Creer<TOrdreModificationProfilServeur>(nullptr, GM_Suppression, 3, p); },
       Compte("TORDREMODIFICATIONPROFILSERVEUR") + tete + Entier(2) + Entier(3)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Takes over the object the case has just created, so it is destroyed at the end of each turn
    // even when an assertion leaves the test early.
    UniqueObjet<TOrdreModificationBaseUtilisateurs> ordre(c.Ordre());
    EXPECT_FALSE(ordre->AvecReponse());
    const std::string ecrit = test::EcrireObjet(ordre.get(), TFSModeRequete::ClasseFormat());
    // Compared as hexadecimal text so that a difference can be read in the failure message, the
    // forms being full of unprintable bytes.
    EXPECT_EQ(test::Hex(ecrit), test::Hex(c.Attendu));
    // Read back (same tables), it writes the same bytes again.
    UniqueObjet<TObject> lu = test::LireObjet(ecrit, TFSModeRequete::ClasseFormat());
    // varies: read back from bytes, the object is of the class they name
    auto* relu = dynamic_cast<TOrdreModificationBaseUtilisateurs*>(lu.get());
    // An assertion and not an expectation, because the lines below use the pointer.
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->GenreModification(), ordre->GenreModification());
    EXPECT_EQ(relu->IdentArticle(), ordre->IdentArticle());
    // For the assignment this covers both translations: idents 5, 9 and 12 become numbers on
    // reading and must become the same idents again on writing.
    EXPECT_EQ(test::Hex(test::EcrireObjet(relu, TFSModeRequete::ClasseFormat())), test::Hex(c.Attendu));
  }
  // The enciphered credentials come back byte for byte; a deletion leaves the record empty.
  UniqueObjet<TObject> lu = test::LireObjet(cas[0].Attendu, TFSModeRequete::ClasseFormat());
  // varies: read back from bytes, the object is of the class they name
  const TypeUtilisateur& relu = dynamic_cast<TOrdreModificationUtilisateur&>(*lu).Utilisateur();
  // The stored bytes are compared directly, without deciphering: what was filled in above is a
  // plain count and would not decipher to a meaningful login.
  EXPECT_EQ(relu.LoginUtilisateur.FValeurCryptee, u.LoginUtilisateur.FValeurCryptee);
  EXPECT_EQ(relu.MotDePasse.FValeurCryptee, u.MotDePasse.FValeurCryptee);
  UniqueObjet<TObject> supprime = test::LireObjet(cas[1].Attendu, TFSModeRequete::ClasseFormat());
  // varies: read back from bytes, the object is of the class they name
  EXPECT_EQ(dynamic_cast<TOrdreModificationUtilisateur&>(*supprime).Utilisateur().Ident, 0u);
  // A lower-case login, an unknown kind of change or a short form refuses the order.
  std::string minuscules = cas[0].Attendu;
  // The login is found by its own hexadecimal text, and its 136 characters are replaced by as many
  // "a". The length stays right and "a" is still a hexadecimal digit, so only the case of the
  // letters can cause the refusal.
  const size_t pos = minuscules.find(HexaSuite(0, 68));
  minuscules.replace(pos, 68 * 2, std::string(136, 'a'));
  EXPECT_ANY_THROW(test::LireObjet(minuscules, TFSModeRequete::ClasseFormat()));
  // The known kinds are 0, 1 and 2; 3 is the first value beyond them.
  EXPECT_ANY_THROW(test::LireObjet(Compte("TORDREMODIFICATIONUTILISATEUR") + tete + Entier(3) + Entier(12),
                                   TFSModeRequete::ClasseFormat()));
  // The form ends with the text "cn=d". Without its last three bytes only the "c" is left, fewer
  // characters than the count in front of it announces.
  EXPECT_ANY_THROW(
      test::LireObjet(cas[0].Attendu.substr(0, cas[0].Attendu.size() - 3), TFSModeRequete::ClasseFormat()));
}

// The client's copy: what the server's order carries is created, changed and deleted there, each told.
TEST_F(OrdresModificationBaseUtilisateurs, AppliqueesALaCopieDuClient) {
  TBaseXiUtilisateurs& c = Base(*FClient);
  // Listens from before the first order to the end of the test, so the list checked last covers
  // every step in between.
  TEcouteListes ecoute;
  // Plays one order's journey from the server to the client: written with the server's base
  // registered, read and applied with the client's. It takes ownership of the order and leaves the
  // client's base registered.
  auto recu = [&](TOrdreModificationBaseUtilisateurs* AOrdre) {
    UniqueObjet<TOrdreModificationBaseUtilisateurs> envoye(AOrdre);
    // An assignment's numbers are those of the server's tables, so they can only be turned into
    // idents while that base is the registered one.
    Enregistrer(*FServeur);
    const std::string octets = test::EcrireObjet(envoye.get(), TFSModeRequete::ClasseFormat());
    // The switch has to come before the reading, not just before the processing, because the
    // idents are turned into numbers while the order is read.
    Enregistrer(*FClient);
    UniqueObjet<TObject> lu = test::LireObjet(octets, TFSModeRequete::ClasseFormat());
    // varies: read back from bytes, the object is of the class they name
    dynamic_cast<TOrdreModificationBaseUtilisateurs&>(*lu).TraiterLocalement();
  };

  recu(Creer<TOrdreModificationUtilisateur>(nullptr, GM_Creation, 12, Utilisateur(12, "Durand", "DUR")));
  // The client gives the record a number of its own; only the ident 12 is common to both sides.
  // IdentEnNumero gives 0 when the ident is not in the table.
  uint32_t numero = c.FXiUtilisateur->IdentEnNumero(12);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(c.FXiUtilisateur->Get(numero).NomUtilisateur, "Durand");
  // Deciphering gives back the login typed in, which shows that the enciphered form came through
  // the order and the table whole.
  EXPECT_EQ(LoginCrypteVersChaine(c.FXiUtilisateur->Get(numero).LoginUtilisateur), "DUR");

  // The record is changed in place: the number found after the creation is used again below and
  // now leads to the new name.
  recu(Creer<TOrdreModificationUtilisateur>(nullptr, GM_Modification, 12, Utilisateur(12, "Dupont", "DUR")));
  EXPECT_EQ(c.FXiUtilisateur->Get(numero).NomUtilisateur, "Dupont");
  // An ident unknown here: nothing changes, nobody is told.
  recu(Creer<TOrdreModificationUtilisateur>(nullptr, GM_Modification, 77, Utilisateur(77, "Autre", "AUT")));
  // An empty record is enough for a deletion, whose form carries nothing but the kind and the
  // ident.
  recu(Creer<TOrdreModificationUtilisateur>(nullptr, GM_Suppression, 77, TypeUtilisateur{}));
  // Still one user: the modification of 77 did not create the missing record, and its deletion did
  // not remove another one.
  EXPECT_EQ(c.FXiUtilisateur->NombreArticles(), 1u);

  // A group's creation is told with the record's ident.
  recu(Creer<TOrdreModificationGroupeUtilisateurs>(nullptr, GM_Creation, 0, Groupe(9, "Modification")));
  // The order itself was given the ident 0, yet the record is found under 9, the ident it carries.
  EXPECT_NE(c.FXiGroupeUtilisateurs->IdentEnNumero(9), 0u);
  // The profile, like the group and the user before it, has to be in the client's tables before
  // the assignment arrives, otherwise its ident could not be turned into a number there.
  recu(Creer<TOrdreModificationProfilServeur>(nullptr, GM_Creation, 5, Profil(5, "Salle", "49500")));
  EXPECT_NE(c.FXiProfilServeur->IdentEnNumero(5), 0u);

  // An assignment: the server's idents become the client's numbers.
  TBaseXiUtilisateurs& s = Base(*FServeur);
  // The server gets records with the same idents as the client's. Creating them straight in the
  // tables tells nobody: the list checked at the end has no entry for them.
  const TypeProfilServeur ps = Profil(5, "Salle", "49500");
  const TypeGroupeUtilisateurs gs = Groupe(9, "Modification");
  const TypeUtilisateur us = Utilisateur(12, "Durand", "DUR");
  TypeAffectationUtilisateur a;
  a.Ident = 4;
  // The assignment is filled with the numbers the server's tables return, as they mean something
  // on that side only.
  a.NumeroProfilServeur = s.FXiProfilServeur->CreerArticle_Untyped(&ps);
  a.NumeroGroupeUtilisateurs = s.FXiGroupeUtilisateurs->CreerArticle_Untyped(&gs);
  a.NumeroUtilisateur = s.FXiUtilisateur->CreerArticle_Untyped(&us);
  recu(Creer<TOrdreModificationAffectationUtilisateur>(nullptr, GM_Creation, 4, a));
  const uint32_t affectation = c.FXiAffectationUtilisateur->IdentEnNumero(4);
  ASSERT_NE(affectation, 0u);
  const TypeAffectationUtilisateur ac = c.FXiAffectationUtilisateur->Get(affectation);
  // Compared with the client's own numbers and not with those in a, which belong to the server's
  // tables.
  EXPECT_EQ(ac.NumeroProfilServeur, c.FXiProfilServeur->IdentEnNumero(5));
  EXPECT_EQ(ac.NumeroGroupeUtilisateurs, c.FXiGroupeUtilisateurs->IdentEnNumero(9));
  EXPECT_EQ(ac.NumeroUtilisateur, numero);

  // The assignment goes before the user it refers to, which is deleted by the next order.
  recu(Creer<TOrdreModificationAffectationUtilisateur>(nullptr, GM_Suppression, 4, a));
  EXPECT_EQ(c.FXiAffectationUtilisateur->IdentEnNumero(4), 0u);
  recu(Creer<TOrdreModificationUtilisateur>(nullptr, GM_Suppression, 12, TypeUtilisateur{}));
  EXPECT_EQ(c.FXiUtilisateur->IdentEnNumero(12), 0u);

  // Nine orders were received but seven are told: the two about the unknown ident 77 leave no
  // trace. The group appears as 9 although its order was given 0.
  EXPECT_EQ(ecoute.Annonces, (std::vector<TAnnonce>{{GM_Creation, 12},
                                                    {GM_Modification, 12},
                                                    {GM_Creation, 9},
                                                    {GM_Creation, 5},
                                                    {GM_Creation, 4},
                                                    {GM_Suppression, 4},
                                                    {GM_Suppression, 12}}));
}

// A reference the client cannot resolve must not make the whole order unreadable; the assignment
// arrives without it.
TEST_F(OrdresModificationBaseUtilisateurs, AffectationDontLeGroupeManqueChezLeClient) {
  TBaseXiUtilisateurs& s = Base(*FServeur);
  const TypeGroupeUtilisateurs gs = Groupe(9, "Modification");
  TypeAffectationUtilisateur a;
  a.Ident = 4;
  // Only the group is set. It exists in the server's table, so its ident 9 does travel, and the
  // loss can only happen on the client's side.
  a.NumeroGroupeUtilisateurs = s.FXiGroupeUtilisateurs->CreerArticle_Untyped(&gs);
  Enregistrer(*FServeur);
  UniqueObjet<TOrdreModificationAffectationUtilisateur> envoye(
      Creer<TOrdreModificationAffectationUtilisateur>(nullptr, GM_Modification, 4, a));
  const std::string octets = test::EcrireObjet(envoye.get(), TFSModeRequete::ClasseFormat());
  Enregistrer(*FClient);
  UniqueObjet<TObject> lu = test::LireObjet(octets, TFSModeRequete::ClasseFormat());
  // varies: read back from bytes, the object is of the class they name
  auto& relu = dynamic_cast<TOrdreModificationAffectationUtilisateur&>(*lu);
  // The client has no group 9, so the reference becomes 0, the value that means no record.
  EXPECT_EQ(relu.AffectationUtilisateur().NumeroGroupeUtilisateurs, 0u);
}

// The server sends every change of its users base: users, groups and assignments to the logged-in
// clients, profiles to every connected one; nothing while its link is down, from a client's base or
// once the broadcast is gone.
TEST_F(OrdresModificationBaseUtilisateurs, ChangementsDiffusesParLeServeur) {
  // One transport serves both groups of recipients, so Envois shows in a single sequence what was
  // sent to either of them.
  IPtr<TTransportEnregistreur> transport(Creer<TTransportEnregistreur>());
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
      Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(transport.get())));
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(
      Creer<TInterlocuteurClientsConnectes>(IPtr<ICommuniquantReseau>(transport.get())));
  TBaseXiUtilisateurs& s = Base(*FServeur);
  const TypeUtilisateur u = Utilisateur(12, "Durand", "DUR");
  // A notification gives only a kind, an ident and a table, so the record has to be in the table
  // for a modification to be sent with its contents.
  s.FXiUtilisateur->CreerArticle_Untyped(&u);
  const TypeProfilServeur p = Profil(5, "Salle", "49500");
  s.FXiProfilServeur->CreerArticle_Untyped(&p);
  Enregistrer(*FServeur);
  {
    // Broadcasts for as long as it exists. The block around it sets the moment it ends, which the
    // last notification of the test depends on.
    TDiffusionModificationsBaseUtilisateurs diffusion;
    // Notified by hand, as creating the records above tells nobody.
    NotificationsUtilisateurs().Notifier(GM_Modification, 12, s.FXiUtilisateur);
    NotificationsProfilsServeurs().Notifier(GM_Suppression, 5, s.FXiProfilServeur);
    // Must hold before the two entries are read by index.
    ASSERT_EQ(transport->Envois.size(), 2u);
    const auto& e0 = transport->Envois[0];
    EXPECT_EQ(e0.Infos.Genre, GE_TousLogues);
    EXPECT_EQ(e0.Classe, "TOrdreModificationUtilisateur");
    // Built from the same u that was put into the table, enciphered credentials included, so the
    // two forms can be compared byte for byte.
    UniqueObjet<TOrdreModificationUtilisateur> attendu(
        Creer<TOrdreModificationUtilisateur>(nullptr, GM_Modification, 12, u));
    EXPECT_EQ(test::Hex(e0.Octets), test::Hex(test::EcrireObjet(attendu.get(), TFSModeRequete::ClasseFormat())));
    const auto& e1 = transport->Envois[1];
    EXPECT_EQ(e1.Infos.Genre, GE_TousConnectes);
    // The profile is still in the table, yet only the kind 2 and the ident 5 are sent.
    EXPECT_EQ(e1.Octets, Compte("TORDREMODIFICATIONPROFILSERVEUR") + H("00") + Entier(2) + Entier(5));

    // A change made while the link is down is dropped, not kept for later: the count is still 2
    // once the link is back.
    transport->Actif = false;
    NotificationsUtilisateurs().Notifier(GM_Modification, 12, s.FXiUtilisateur);
    transport->Actif = true;
    // The table notified is still the server's, but the registered base is now a client's, and
    // that is enough to stop the sending.
    Enregistrer(*FClient);
    NotificationsUtilisateurs().Notifier(GM_Modification, 12, s.FXiUtilisateur);
    EXPECT_EQ(transport->Envois.size(), 2u);
    // Puts the server's base back so that, after the block, the end of the broadcast is the only
    // reason left for sending nothing.
    Enregistrer(*FServeur);
  }
  NotificationsUtilisateurs().Notifier(GM_Modification, 12, s.FXiUtilisateur);
  EXPECT_EQ(transport->Envois.size(), 2u);
  // The two interlocutors are held by the class and not by the test; left in place, they would
  // carry this test's transport into the next ones.
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv
