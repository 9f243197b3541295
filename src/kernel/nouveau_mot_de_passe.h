// A password being set (a user's, the supervisor's first one, a consultation password) is kept whole or
// refused, never cut. Its stored form (`TypeMotDePasseCrypte`, identifiants_cryptes.h) holds 12 UTF-16
// code units of the upper-cased text: 28 bytes less the 4-byte prefix, two bytes a unit; and
// upper-casing may lengthen a text ("ß" becomes "SS"). Where a password is only read back, compared or
// checked at a login, the enciphering keeps its own cut, which both sides make alike.
//
// `VerifierNouveauMotDePasse` raises EMotDePasseTropLong for a longer text (the text itself is never
// part of the message); `NouveauMotDePasseCrypte` checks, then answers MotDePasseCrypteDe (so it needs
// the process's enciphering, as that does).
//
// Threads: the main thread only (as the enciphering).
#pragma once

#include <cstddef>
#include <string>

#include "core/objet.h"
#include "kernel/utilisateurs_droits.h"

namespace nv {

inline constexpr size_t LongueurMaxMotDePasseCrypte = (sizeof(TypeMotDePasseCrypte::FValeurCryptee) - 4) / 2;
NV_EXCEPTION(EMotDePasseTropLong, Exception)
inline constexpr const char* MsgMotDePasseTropLong =
    "Mot de passe trop long : %s caractères au plus une fois mis en majuscules (refusé plutôt que coupé)";

void VerifierNouveauMotDePasse(const std::string& ATexte);
TypeMotDePasseCrypte NouveauMotDePasseCrypte(const std::string& ATexte);

}  // namespace nv
