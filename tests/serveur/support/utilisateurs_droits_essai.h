// Makers of the users base for the tests of the server program's connections: the default rights of a
// kind of authorisation as a group's bytes, a group of users, and a user assigned to a group on the single
// profile (no assignment for group 0).
//
// Header only; the users base is borrowed. One thread.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "kernel/identifiants_cryptes.h"
#include "users/regles_droit_de_zyv.h"
#include "users/tables_utilisateurs.h"

namespace nv::test {

inline TypeDroitsGroupe OctetsParDefaut(TypeGenreAutorisation AGenre) {
  TypeDroitsFonctionnelsZYV d;
  DroitsParDefautDuGenreAutorisation(d, AGenre);
  TypeOctetsDroits octets{};
  DroitsVersOctets(d, TypeGenreAutorisation::GA_Admin, octets);
  return TypeDroitsGroupe(octets.begin(), octets.end());
}

inline uint32_t CreerGroupeUtilisateurs(TBaseXiUtilisateurs& ABase, uint32_t AIdent, const std::string& ANom,
                                        TypeGenreAutorisation AGenre, TypeDroitsGroupe ADroits) {
  TypeGroupeUtilisateurs g{};
  g.Ident = AIdent;
  g.Nom = ANom;
  g.Autorisations = AGenre;
  g.Droits = std::move(ADroits);
  return ABase.FXiGroupeUtilisateurs->CreerArticle_Untyped(&g);
}

inline uint32_t CreerUtilisateur(TBaseXiUtilisateurs& ABase, uint32_t AIdent, const std::string& ALogin,
                                 const std::string& AMotDePasse, TypeGenreUtilisateur AGenre, uint32_t AGroupe) {
  TypeUtilisateur u{};
  u.Ident = AIdent;
  u.GenreUtilisateur = AGenre;
  u.NomUtilisateur = ALogin;
  ChaineVersLoginCrypte(u.LoginUtilisateur, ALogin);
  ChaineVersMotDePasseCrypte(u.MotDePasse, AMotDePasse);
  const uint32_t numero = ABase.FXiUtilisateur->CreerArticle_Untyped(&u);
  if (AGroupe != 0) {
    TypeAffectationUtilisateur a{};
    a.Ident = 100 + AIdent;
    a.NumeroProfilServeur = ABase.FXiProfilServeur->NumeroMonoProfil();
    a.NumeroGroupeUtilisateurs = AGroupe;
    a.NumeroUtilisateur = numero;
    ABase.FXiAffectationUtilisateur->CreerArticle_Untyped(&a);
  }
  return numero;
}

}  // namespace nv::test
