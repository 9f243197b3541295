// The server-file information service (`IServiceInfosFichiersServeur`), declared whole in the form of an
// invokable interface (kernel/interfaces_invocables.h), methods in slot order: what a client may learn of
// the files of the server machine: the database files found under masks with their identity cards, the
// existence and properties of a folder or a file, the server program's file name, and the change of the
// base a server running as a service serves. The server implements it (serveur/infos_fichiers_serveur.h).
//
// CarteIdentiteBasesZYV: for each mask of ATabMasqueFichierComplet (a full file name, possibly with
// wildcards, or a bare folder), the database files it matches whose identity card names the base
// ATabNomBase[m] (or any base when that name is empty or missing): one element per file in each out
// array, the mask's position, the card's XML text, the full file name and the file's creation time.
// ExisteRepertoireOuFichier: the findings on a folder, or on the folder of a full file name (AVerifier).
// NomExecutable: the full file name of the running server program.
// ChangerBaseServeurEnService: the server loads ANomFichierCompletACharger and saves it under the second
// name; raises "Action refusée par le serveur" when it does not.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/listes.h"
#include "core/type_info.h"
#include "kernel/interfaces_invocables.h"

namespace nv {

// Dates as the wire carries them (date-times as doubles).
using TDoubleDynArray = std::vector<double>;

inline constexpr const char* MsgActionRefuseeParLeServeur = "Action refusée par le serveur";

// What ExisteRepertoireOuFichier is asked to check: the name is a full file name (its folder is
// checked), the folder exists, the file exists, the folder is local, local when the server runs as a
// service and the folder is no share, a file can really be written there, the folder is created when
// missing.
NV_ENUM(TypeExisteAVerifier, uint8_t, eTAV_NomFichierComplet, eTAV_ExisteRepertoire, eTAV_ExisteFichier, eTAV_Local,
        eTAV_UNCOuLocalSiEnServiceWindows, eTAV_DroitReelDEcrire, eTAV_CreerRepertoire)
using TypesExisteAVerifier = TEnsemble<TypeExisteAVerifier, 7>;

// What it found: no folder name, the folder missing, the file missing, the folder not local, no right
// to write there, an error while checking (or a name the server does not show).
NV_ENUM(TypeExisteCptr, uint8_t, eTEC_NomRepertoireVide, eTEC_RepertoireNotExiste, eTEC_FichierNotExiste, eTEC_NotLocal,
        eTEC_PasDroitEcriture, eTEC_ErreurLorsDuTraitement)
using TypesExisteCptr = TEnsemble<TypeExisteCptr, 6>;

#define NV_INTERFACE_IServiceInfosFichiersServeur(E)                                               \
  E(Guid, "{D9F72DC9-5A8C-4BFE-BA5F-0248821AC850}")                                                \
  E(Methode, CarteIdentiteBasesZYV, void, (Const, TStringDynArray, ATabMasqueFichierComplet),      \
    (Const, TStringDynArray, ATabNomBase), (Out, TStringDynArray, ATabCarteIdentite),              \
    (Out, TIntegerDynArray, ATabIndiceMasque), (Out, TStringDynArray, ATabNomFichierComplet),      \
    (Out, TDoubleDynArray, ATabDateHeureFichier))                                                  \
  E(Methode, ExisteRepertoireOuFichier, void, (Const, TypesExisteAVerifier, AVerifier),            \
    (Const, std::string, ANomFichierCompletOuRepertoire), (Out, TypesExisteCptr, ACptr))           \
  E(Methode, NomExecutable, void, (Out, std::string, AParamStr0))                                  \
  E(Methode, ChangerBaseServeurEnService, void, (Valeur, std::string, ANomFichierCompletACharger), \
    (Valeur, std::string, ANomFichierSeulOuCompletAEnregistrerSous))
NV_INTERFACE(IServiceInfosFichiersServeur, IInterface)

}  // namespace nv
