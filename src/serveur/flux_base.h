// The contents of the whole streams the server exchanges with its clients: the base (its file name as a
// string, then the base as it serialises itself) and a user's parameter file (its whole content as one
// stream value: a 32-bit size then the bytes; a missing file travels as a bare 32-bit zero). Both are
// written with the sized binary formatter, strings in UTF-8.
//
// The user's file is the base's per-user parameter file, named from the kind and ident of the user the
// connection runs as (never from what the client sends). A received file replaces the old one only once
// its whole value was read and written beside it: a cut stream leaves the old file as it was.
//
// Threads: main thread, inside the server component's stream events.
#pragma once

#include <cstdint>
#include <string>

#include "core/flux.h"
#include "kernel/net_base.h"

namespace nv {

// Reads a base sent by a client into ABase; false when the reading raised anything.
bool LireBaseDepuisFlux(TNetBase& ABase, TStream& AFlux);
// Writes the base's file name and its serialised content; an error stops it silently (the stream then
// holds what was written before).
void EcrireBaseDansFlux(TNetBase& ABase, TStream& AFlux);
void EcrireFichierUtilisateurDansFlux(TStream& AFlux, const std::string& ANomBase, uint8_t AGenreUtilisateur,
                                      uint32_t AIdentUtilisateur);
// Replaces the user's parameter file by the stream's value, creating its folders; false when it could not
// (the old file then stays).
bool LireFichierUtilisateurDepuisFlux(TStream& AFlux, const std::string& ANomBase, uint8_t AGenreUtilisateur,
                                      uint32_t AIdentUtilisateur);

}  // namespace nv
