// The external-file service (`IServiceFichierExterne`), as far as the storage calls it: the two
// operations on the folder of pending files ("_SysTransaction" under the configuration's transaction
// root, one file per external-file article named by its decimal ident, holding the content the file had
// before its first change since the last save), declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h). The remote service layer completes this interface (adding, writing,
// renaming and deleting files, in its own order) and implements it; the storage of the external files
// reaches it through the base's proxies.
#pragma once

#include <cstdint>
#include <string>

#include "core/objet_serialisable.h"
#include "kernel/interfaces_invocables.h"

namespace nv {

// ViderSauvegardesTransaction: deletes every file of the pending folder, when it exists.
// RestaurerSauvegardesTransaction: when the folder exists, writes each file named after the ident of an
// existing article into that article's file (the record left as it is), skipping a file it cannot
// write; then empties the folder.
// CreerFichierExterne: an external file of that relative path and kind, holding the stream when one is
// given (none: an empty record for a file that may already lie in the kind's folder); ANumeroCree: the
// new article. Raises on failure.
#define NV_INTERFACE_IServiceFichierExterne(E)                                                            \
  E(Guid, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}")                                                       \
  E(Methode, ViderSauvegardesTransaction, void)                                                           \
  E(Methode, RestaurerSauvegardesTransaction, void)                                                       \
  E(Methode, CreerFichierExterne, void, (Const, std::string, ACheminRelatif), (Valeur, uint32_t, AGenre), \
    (Out, uint32_t, ANumeroCree), (Valeur, TFluxSerialisable*, AStream))
NV_INTERFACE(IServiceFichierExterne, IInterface)

}  // namespace nv
