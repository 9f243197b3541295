// The orders that carry one change of the users base from the server to its clients
// (`TOrdreModificationBaseUtilisateurs` and its four kinds: user, users' group, assignment, server
// profile).
//
// Wire form (request; after the class name and the order's ReponseAttendue, ordres_reseau.h; binary
// formatter: little-endian, strings as Integer length then UTF-8 bytes). Every order: GenreModification
// (Integer: 0 creation, 1 modification, 2 deletion), IdentArticle (Cardinal); a deletion stops there.
//   user:        Ident (Cardinal), NomUtilisateur (String), the login as 136 upper-case hexadecimal
//                digits (String), the password as 56 (String), MDPModifiable, AdminPotentiel (Boolean),
//                GenreUtilisateur (Integer), Email, IdentifiantLDAP (String);
//   group:       Ident (Cardinal), Nom (String), Autorisations (Integer), Droits (Integer count then
//                the bytes), DeconnexionAuto (Boolean), DelaiDeconnexion (Cardinal);
//   assignment:  Ident, then the IDENTS of its profile, group and user (Cardinal each), taken from the
//                sender's tables and turned back into the receiver's article numbers (0 when unknown);
//   profile:     Ident (Cardinal), Nom, PortTcpEcoute, BaseAssociee, PosteHote (String), the host's
//                IPv4 address (Integer, network order), the host port (Word), Charge, EnService,
//                Iconifier, DemarrerEnService (Boolean), HeureActivation (date-time, 8 bytes).
// The orders expect no answer. A login or password text that is not exact upper-case hexadecimal
// refuses the whole order (EConvertError) before anything changes.
//
// Receiving (the order's body): through the users-base manager's network base (nothing without one or
// without the net table of that kind): the net table's before-hook, then the in-memory table created,
// modified or deleted (a modification or deletion of an ident unknown here changes nothing and tells
// nobody), the change told on the notification list of that kind, the after-hook.
//
// The server sends them through `TDiffusionModificationsBaseUtilisateurs` (diffusion_base_utilisateurs.h).
//
// Threads: the main thread only.
#pragma once

#include <cstdint>

#include "app/net_base_utilisateurs.h"
#include "kernel/commandes_reseau.h"
#include "net/transport/ordres_base_utilisateurs.h"
#include "users/tables_utilisateurs.h"

namespace nv {

class TOrdreModificationBaseUtilisateurs : public TCommandeReseau {
  NV_ORDRE_RESEAU(TOrdreModificationBaseUtilisateurs, TCommandeReseau)
 public:
  explicit TOrdreModificationBaseUtilisateurs(TInterlocuteur* AInterlocuteur = nullptr);
  TOrdreModificationBaseUtilisateurs(TInterlocuteur* AInterlocuteur, TypeGenreModif AGenreModification,
                                     uint32_t AIdentArticle);

  TypeGenreModif GenreModification() const { return FGenreModification; }
  uint32_t IdentArticle() const { return FIdentArticle; }
  TypeNetCommande Commande() const { return static_cast<TypeNetCommande>(FGenreModification); }

  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  // What each kind gives the common body: its net table and table in the receiving base, its list,
  // its record, the ident told on a creation.
  virtual TNetXiBaseUtilisateurs* NetTable(TNetBaseUtilisateurs&) { return nullptr; }
  virtual TXiClientServeur_* Table(TBaseXiUtilisateurs&) { return nullptr; }
  virtual TListeNotificationsBaseUtilisateurs* Liste() { return nullptr; }
  virtual void* Article() { return nullptr; }
  virtual uint32_t IdentCree() { return FIdentArticle; }
  // The record's fields (not called for a deletion).
  virtual void EcrireArticle(IFormatter*) {}
  virtual void LireArticle(IFormatter*) {}

  TypeGenreModif FGenreModification = GM_Creation;
  uint32_t FIdentArticle = 0;
};

class TOrdreModificationUtilisateur : public TOrdreModificationBaseUtilisateurs {
  NV_ORDRE_RESEAU(TOrdreModificationUtilisateur, TOrdreModificationBaseUtilisateurs)
 public:
  explicit TOrdreModificationUtilisateur(TInterlocuteur* AInterlocuteur = nullptr)
      : TOrdreModificationBaseUtilisateurs(AInterlocuteur) {}
  TOrdreModificationUtilisateur(TInterlocuteur* AInterlocuteur, TypeGenreModif AGenre, uint32_t AIdent,
                                const TypeUtilisateur& AUtilisateur)
      : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AGenre, AIdent), FUtilisateur(AUtilisateur) {}
  const TypeUtilisateur& Utilisateur() const { return FUtilisateur; }

 protected:
  TNetXiBaseUtilisateurs* NetTable(TNetBaseUtilisateurs& ABase) override { return ABase.FNetUtilisateur; }
  TXiClientServeur_* Table(TBaseXiUtilisateurs& ABase) override;
  TListeNotificationsBaseUtilisateurs* Liste() override { return &NotificationsUtilisateurs(); }
  void* Article() override { return &FUtilisateur; }
  void EcrireArticle(IFormatter* AFormatter) override;
  void LireArticle(IFormatter* AFormatter) override;

 private:
  TypeUtilisateur FUtilisateur;
};

class TOrdreModificationGroupeUtilisateurs : public TOrdreModificationBaseUtilisateurs {
  NV_ORDRE_RESEAU(TOrdreModificationGroupeUtilisateurs, TOrdreModificationBaseUtilisateurs)
 public:
  explicit TOrdreModificationGroupeUtilisateurs(TInterlocuteur* AInterlocuteur = nullptr)
      : TOrdreModificationBaseUtilisateurs(AInterlocuteur) {}
  TOrdreModificationGroupeUtilisateurs(TInterlocuteur* AInterlocuteur, TypeGenreModif AGenre, uint32_t AIdent,
                                       const TypeGroupeUtilisateurs& AGroupe)
      : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AGenre, AIdent), FGroupeUtilisateurs(AGroupe) {}
  const TypeGroupeUtilisateurs& GroupeUtilisateurs() const { return FGroupeUtilisateurs; }

 protected:
  TNetXiBaseUtilisateurs* NetTable(TNetBaseUtilisateurs& ABase) override { return ABase.FNetGroupeUtilisateurs; }
  TXiClientServeur_* Table(TBaseXiUtilisateurs& ABase) override;
  TListeNotificationsBaseUtilisateurs* Liste() override { return &NotificationsGroupesUtilisateurs(); }
  void* Article() override { return &FGroupeUtilisateurs; }
  uint32_t IdentCree() override { return FGroupeUtilisateurs.Ident; }
  void EcrireArticle(IFormatter* AFormatter) override;
  void LireArticle(IFormatter* AFormatter) override;

 private:
  TypeGroupeUtilisateurs FGroupeUtilisateurs;
};

class TOrdreModificationAffectationUtilisateur : public TOrdreModificationBaseUtilisateurs {
  NV_ORDRE_RESEAU(TOrdreModificationAffectationUtilisateur, TOrdreModificationBaseUtilisateurs)
 public:
  explicit TOrdreModificationAffectationUtilisateur(TInterlocuteur* AInterlocuteur = nullptr)
      : TOrdreModificationBaseUtilisateurs(AInterlocuteur) {}
  TOrdreModificationAffectationUtilisateur(TInterlocuteur* AInterlocuteur, TypeGenreModif AGenre, uint32_t AIdent,
                                           const TypeAffectationUtilisateur& AAffectation)
      : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AGenre, AIdent), FAffectationUtilisateur(AAffectation) {}
  const TypeAffectationUtilisateur& AffectationUtilisateur() const { return FAffectationUtilisateur; }

 protected:
  TNetXiBaseUtilisateurs* NetTable(TNetBaseUtilisateurs& ABase) override { return ABase.FNetAffectationUtilisateur; }
  TXiClientServeur_* Table(TBaseXiUtilisateurs& ABase) override;
  TListeNotificationsBaseUtilisateurs* Liste() override { return &NotificationsAffectationsUtilisateurs(); }
  void* Article() override { return &FAffectationUtilisateur; }
  // The numbers of the record become idents of the registered users base (0 when unknown there), and
  // back.
  void EcrireArticle(IFormatter* AFormatter) override;
  void LireArticle(IFormatter* AFormatter) override;

 private:
  TypeAffectationUtilisateur FAffectationUtilisateur;
};

class TOrdreModificationProfilServeur : public TOrdreModificationBaseUtilisateurs {
  NV_ORDRE_RESEAU(TOrdreModificationProfilServeur, TOrdreModificationBaseUtilisateurs)
 public:
  explicit TOrdreModificationProfilServeur(TInterlocuteur* AInterlocuteur = nullptr)
      : TOrdreModificationBaseUtilisateurs(AInterlocuteur) {}
  TOrdreModificationProfilServeur(TInterlocuteur* AInterlocuteur, TypeGenreModif AGenre, uint32_t AIdent,
                                  const TypeProfilServeur& AProfil)
      : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AGenre, AIdent), FProfilServeur(AProfil) {}
  const TypeProfilServeur& ProfilServeur() const { return FProfilServeur; }

 protected:
  TNetXiBaseUtilisateurs* NetTable(TNetBaseUtilisateurs& ABase) override { return ABase.FNetProfilServeur; }
  TXiClientServeur_* Table(TBaseXiUtilisateurs& ABase) override;
  TListeNotificationsBaseUtilisateurs* Liste() override { return &NotificationsProfilsServeurs(); }
  void* Article() override { return &FProfilServeur; }
  void EcrireArticle(IFormatter* AFormatter) override;
  void LireArticle(IFormatter* AFormatter) override;

 private:
  TypeProfilServeur FProfilServeur;
};

// Registers the five order classes (the readers then recognise them).
void DeclarerOrdresModificationBaseUtilisateurs();

}  // namespace nv
