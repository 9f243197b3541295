// The users-base modification orders.
#include "users/ordres_modification_base_utilisateurs.h"

#include "app/gestion_base_utilisateurs.h"
#include "core/extensions.h"
#include "core/formatter.h"
#include "kernel/identifiants_cryptes.h"

namespace nv {

namespace {

// Carries one change of a users-base table from a sender to a receiver and applies it there. The
// sender writes the kind of change, the article's ident and, except for a deletion, the record
// through the concrete order's EcrireArticle; the receiver reads them back in the same sequence.
// TraiterOrdre then obtains the tables, the record and the notification list through virtual
// methods, so one body serves the four kinds. Article numbers belong to one base, so idents travel
// instead. The users base is looked up again through the extension dictionary at each use, and
// nothing here keeps it.
IPtr<IGestionBaseUtilisateurs> Gestion() {
  return As<IGestionBaseUtilisateurs>(TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
}

TBaseXiUtilisateurs* BaseEnregistree() {
  IPtr<IGestionBaseUtilisateurs> g = Gestion();
  return g ? g->GetBaseXiUTI() : nullptr;
}

// A null table or number 0 (no reference) gives 0 without asking the table.
uint32_t IdentDe(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable && ANumero != 0 ? ATable->NumeroEnIdent(ANumero) : 0;
}

// The reverse of IdentDe, with the same rule: a null table or ident 0 gives number 0.
uint32_t NumeroDe(TXiClientServeur_* ATable, uint32_t AIdent) {
  return ATable && AIdent != 0 ? ATable->IdentEnNumero(AIdent) : 0;
}

// ReadInteger fills an int32_t by reference, so the value passes through a local before it is cast
// to the enumeration.
template <class E>
void LireEnumeration(IFormatter* AFormatter, E& AValeur) {
  int32_t v = 0;
  AFormatter->ReadInteger(v);
  AValeur = static_cast<E>(v);
}

}  // namespace

NV_SERIALISABLE(TOrdreModificationBaseUtilisateurs)
NV_SERIALISABLE(TOrdreModificationUtilisateur)
NV_SERIALISABLE(TOrdreModificationGroupeUtilisateurs)
NV_SERIALISABLE(TOrdreModificationAffectationUtilisateur)
NV_SERIALISABLE(TOrdreModificationProfilServeur)

void DeclarerOrdresModificationBaseUtilisateurs() {
  // A new kind of order needs its call here as well as its NV_SERIALISABLE line above.
  TOrdreModificationBaseUtilisateurs::DeclarerMetaInfoClasse();
  TOrdreModificationUtilisateur::DeclarerMetaInfoClasse();
  TOrdreModificationGroupeUtilisateurs::DeclarerMetaInfoClasse();
  TOrdreModificationAffectationUtilisateur::DeclarerMetaInfoClasse();
  TOrdreModificationProfilServeur::DeclarerMetaInfoClasse();
}

// ---------------------------------------------------------------------------------------------------
// The common part

TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs(TInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
  SetAvecReponse(false);
}

// AIdentArticle is the article's ident, not its number in the sender's table. The record itself is
// set by the derived constructor.
TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs(TInterlocuteur* AInterlocuteur,
                                                                       TypeGenreModif AGenreModification,
                                                                       uint32_t AIdentArticle)
    : TCommandeReseau(AInterlocuteur), FGenreModification(AGenreModification), FIdentArticle(AIdentArticle) {
  SetAvecReponse(false);
}

// The result stays null on every path. The net table, the table and the list are all resolved
// before the first hook, so if one is missing nothing happens, not even a hook call. The base
// class's own virtual methods return null, so an order of that class ends there too.
void TOrdreModificationBaseUtilisateurs::TraiterOrdre(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  IPtr<IGestionBaseUtilisateurs> gestion = Gestion();
  TNetBaseUtilisateurs* net = gestion ? gestion->GetNetBaseUTI() : nullptr;
  TBaseXiUtilisateurs* base = gestion ? gestion->GetBaseXiUTI() : nullptr;
  TNetXiBaseUtilisateurs* netTable = net ? NetTable(*net) : nullptr;
  TXiClientServeur_* table = base ? Table(*base) : nullptr;
  TListeNotificationsBaseUtilisateurs* liste = Liste();
  if (!netTable || !table || !liste) return;
  // A creation has no article here yet, so its before-hook receives 0. The other kinds translate
  // the ident into this base's number: ident 500 may be article 12 at the sender and article 7
  // here, and the hooks and the table then receive 7.
  uint32_t numero = FGenreModification == GM_Creation ? 0 : table->IdentEnNumero(FIdentArticle);
  netTable->FaireAvantNetModificationArticle(Commande(), numero, Article());
  switch (FGenreModification) {
    case GM_Creation:
      numero = table->CreerArticle_Untyped(Article());
      // Told after the table has changed, so that a listener reading the table finds the new
      // article. The ident told is the order's own, except for a group, which gives the one in its
      // record.
      if (numero > 0) liste->Notifier(GM_Creation, IdentCree(), table);
      break;
    case GM_Modification:
      // Number 0 means the ident is unknown here; testing it first keeps the table from being
      // asked to change article 0.
      if (numero > 0 && table->ModifierArticle_Untyped(numero, Article()))
        liste->Notifier(GM_Modification, FIdentArticle, table);
      break;
    case GM_Suppression:
      // The notification carries the ident because the article behind the number is gone by then.
      if (numero > 0 && table->DetruireArticle(numero)) liste->Notifier(GM_Suppression, FIdentArticle, table);
      break;
  }
  // Runs even when the change was refused or the ident unknown. After a creation the number is
  // that of the new article, or 0 if none was made; after a deletion it is still the number the
  // article had.
  netTable->FaireApresNetModificationArticle(Commande(), numero);
}

void TOrdreModificationBaseUtilisateurs::SerialiserRequete(IFormatter* AFormatter,
                                                           TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  // The kind is written before the record because the reader decides from it whether a record
  // follows.
  AFormatter->WriteInteger(FGenreModification);
  AFormatter->WriteCardinal(FIdentArticle);
  if (FGenreModification != GM_Suppression) EcrireArticle(AFormatter);
}

void TOrdreModificationBaseUtilisateurs::DeserialiserRequete(IFormatter* AFormatter,
                                                             TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  int32_t genre = 0;
  AFormatter->ReadInteger(genre);
  // Checked as an integer, before the cast, so that FGenreModification never takes a value outside
  // the three kinds: 3 or -1 throws here, and the member keeps its former value.
  if (genre < GM_Creation || genre > GM_Suppression)
    throw EFormatterError(FormaterMessage("Genre de modification inconnu : %s", {std::to_string(genre)}));
  FGenreModification = static_cast<TypeGenreModif>(genre);
  AFormatter->ReadCardinal(FIdentArticle);
  // For a deletion the record is not read and keeps what it held, yet TraiterOrdre still passes
  // its address to the before-hook.
  if (FGenreModification != GM_Suppression) LireArticle(AFormatter);
}

// ---------------------------------------------------------------------------------------------------
// Users

TXiClientServeur_* TOrdreModificationUtilisateur::Table(TBaseXiUtilisateurs& ABase) { return ABase.FXiUtilisateur; }

// The fields go out without names, so this sequence and the one in LireArticle must change
// together.
void TOrdreModificationUtilisateur::EcrireArticle(IFormatter* AFormatter) {
  const TypeUtilisateur& u = FUtilisateur;
  AFormatter->WriteCardinal(u.Ident);
  AFormatter->WriteString(u.NomUtilisateur);
  // Login and password are sent in their enciphered form, as hexadecimal text: 136 digits for 68
  // bytes, 56 digits for 28 bytes.
  AFormatter->WriteString(LoginCrypteVersHexa(u.LoginUtilisateur));
  AFormatter->WriteString(MotDePasseCrypteVersHexa(u.MotDePasse));
  AFormatter->WriteBool(u.MDPModifiable);
  AFormatter->WriteBool(u.AdminPotentiel);
  AFormatter->WriteInteger(u.GenreUtilisateur);
  AFormatter->WriteString(u.Email);
  AFormatter->WriteString(u.IdentifiantLDAP);
}

void TOrdreModificationUtilisateur::LireArticle(IFormatter* AFormatter) {
  // The record is built in a local and assigned at the end, so a failed read or hexadecimal
  // conversion leaves FUtilisateur as it was.
  TypeUtilisateur u;
  std::string login, motDePasse;
  AFormatter->ReadCardinal(u.Ident);
  AFormatter->ReadString(u.NomUtilisateur);
  AFormatter->ReadString(login);
  AFormatter->ReadString(motDePasse);
  AFormatter->ReadBool(u.MDPModifiable);
  AFormatter->ReadBool(u.AdminPotentiel);
  LireEnumeration(AFormatter, u.GenreUtilisateur);
  AFormatter->ReadString(u.Email);
  AFormatter->ReadString(u.IdentifiantLDAP);
  u.LoginUtilisateur = HexaVersLoginCrypte(login);
  u.MotDePasse = HexaVersMotDePasseCrypte(motDePasse);
  // Synchronise is not sent; the receiver sets it itself on the record it has just read.
  u.Synchronise = true;
  FUtilisateur = u;
}

// ---------------------------------------------------------------------------------------------------
// Users' groups

TXiClientServeur_* TOrdreModificationGroupeUtilisateurs::Table(TBaseXiUtilisateurs& ABase) {
  return ABase.FXiGroupeUtilisateurs;
}

void TOrdreModificationGroupeUtilisateurs::EcrireArticle(IFormatter* AFormatter) {
  const TypeGroupeUtilisateurs& g = FGroupeUtilisateurs;
  AFormatter->WriteCardinal(g.Ident);
  AFormatter->WriteString(g.Nom);
  AFormatter->WriteInteger(static_cast<int32_t>(g.Autorisations));
  // Droits is written through its type information, so LireArticle has to read it with the same
  // InfoType.
  AFormatter->PrmWrite(&g.Droits, InfoType<TypeDroitsGroupe>());
  AFormatter->WriteBool(g.DeconnexionAuto);
  AFormatter->WriteCardinal(g.DelaiDeconnexion);
}

void TOrdreModificationGroupeUtilisateurs::LireArticle(IFormatter* AFormatter) {
  TypeGroupeUtilisateurs g;
  AFormatter->ReadCardinal(g.Ident);
  AFormatter->ReadString(g.Nom);
  LireEnumeration(AFormatter, g.Autorisations);
  AFormatter->PrmRead(&g.Droits, InfoType<TypeDroitsGroupe>());
  AFormatter->ReadBool(g.DeconnexionAuto);
  AFormatter->ReadCardinal(g.DelaiDeconnexion);
  g.Synchronise = true;
  FGroupeUtilisateurs = g;
}

// ---------------------------------------------------------------------------------------------------
// Assignments

TXiClientServeur_* TOrdreModificationAffectationUtilisateur::Table(TBaseXiUtilisateurs& ABase) {
  return ABase.FXiAffectationUtilisateur;
}

void TOrdreModificationAffectationUtilisateur::EcrireArticle(IFormatter* AFormatter) {
  const TypeAffectationUtilisateur& a = FAffectationUtilisateur;
  TBaseXiUtilisateurs* base = BaseEnregistree();
  AFormatter->WriteCardinal(a.Ident);
  // A profile numbered 3 here with ident 41 is sent as 41. Without a registered base the three
  // references are sent as 0.
  AFormatter->WriteCardinal(IdentDe(base ? base->FXiProfilServeur : nullptr, a.NumeroProfilServeur));
  AFormatter->WriteCardinal(IdentDe(base ? base->FXiGroupeUtilisateurs : nullptr, a.NumeroGroupeUtilisateurs));
  AFormatter->WriteCardinal(IdentDe(base ? base->FXiUtilisateur : nullptr, a.NumeroUtilisateur));
}

void TOrdreModificationAffectationUtilisateur::LireArticle(IFormatter* AFormatter) {
  TypeAffectationUtilisateur a;
  uint32_t profil = 0, groupe = 0, utilisateur = 0;
  AFormatter->ReadCardinal(a.Ident);
  AFormatter->ReadCardinal(profil);
  AFormatter->ReadCardinal(groupe);
  AFormatter->ReadCardinal(utilisateur);
  // The idents become numbers while the order is being read, not in TraiterOrdre. The profile,
  // group and user must therefore already be in the registered base at that moment; otherwise the
  // reference becomes 0 and a later creation does not restore it.
  TBaseXiUtilisateurs* base = BaseEnregistree();
  a.NumeroProfilServeur = NumeroDe(base ? base->FXiProfilServeur : nullptr, profil);
  a.NumeroGroupeUtilisateurs = NumeroDe(base ? base->FXiGroupeUtilisateurs : nullptr, groupe);
  a.NumeroUtilisateur = NumeroDe(base ? base->FXiUtilisateur : nullptr, utilisateur);
  a.Synchronise = true;
  FAffectationUtilisateur = a;
}

// ---------------------------------------------------------------------------------------------------
// Server profiles

TXiClientServeur_* TOrdreModificationProfilServeur::Table(TBaseXiUtilisateurs& ABase) { return ABase.FXiProfilServeur; }

void TOrdreModificationProfilServeur::EcrireArticle(IFormatter* AFormatter) {
  const TypeProfilServeur& p = FProfilServeur;
  AFormatter->WriteCardinal(p.Ident);
  AFormatter->WriteString(p.Nom);
  AFormatter->WriteString(p.PortTcpEcoute);
  AFormatter->WriteString(p.BaseAssociee);
  AFormatter->WriteString(p.PosteHote);
  // The unsigned address travels as a signed integer with the same bits: 3355443210 is sent as
  // -939524086, and the cast in LireArticle restores it.
  AFormatter->WriteInteger(static_cast<int32_t>(p.AdresseHote.Adresse));
  AFormatter->WriteWord(p.AdresseHote.Port);
  AFormatter->WriteBool(p.Charge);
  AFormatter->WriteBool(p.EnService);
  AFormatter->WriteBool(p.Iconifier);
  AFormatter->WriteBool(p.DemarrerEnService);
  AFormatter->WriteTDateTime(p.HeureActivation);
}

void TOrdreModificationProfilServeur::LireArticle(IFormatter* AFormatter) {
  TypeProfilServeur p;
  int32_t adresse = 0;
  AFormatter->ReadCardinal(p.Ident);
  AFormatter->ReadString(p.Nom);
  AFormatter->ReadString(p.PortTcpEcoute);
  AFormatter->ReadString(p.BaseAssociee);
  AFormatter->ReadString(p.PosteHote);
  AFormatter->ReadInteger(adresse);
  AFormatter->ReadWord(p.AdresseHote.Port);
  AFormatter->ReadBool(p.Charge);
  AFormatter->ReadBool(p.EnService);
  AFormatter->ReadBool(p.Iconifier);
  AFormatter->ReadBool(p.DemarrerEnService);
  AFormatter->ReadTDateTime(p.HeureActivation);
  // Famille is not sent but rebuilt from the address and the port: port 8080 with address 0 is
  // enough to set it, while both at 0 leave the default.
  p.AdresseHote.Adresse = static_cast<uint32_t>(adresse);
  // An IPv4 socket address as the machine holds it.
  if (p.AdresseHote.Adresse != 0 || p.AdresseHote.Port != 0) p.AdresseHote.Famille = 2;
  p.Synchronise = true;
  FProfilServeur = p;
}

}  // namespace nv
