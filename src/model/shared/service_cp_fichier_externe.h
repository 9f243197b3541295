// The external-file service (`IServiceFichierExterne`): the only code that changes the files kept
// beside a base and their external-file articles together, inside transactions of the base, declared
// in the form of invokable interfaces (kernel/interfaces_invocables.h). Paths are relative to the root
// folder of the file's kind; an article's file is that root joined with its `CheminRelatif`. The remote
// service layer implements it (net/services/service_fichier_externe.h) behind a local-only proxy; the
// storage of the external files and of the older letters reaches it through the base's proxies.
//
// The pending folder: "_SysTransaction" under the configuration's transaction root, one file per
// external-file article named by its decimal ident, holding the content the file had before its first
// change since the last save.
#pragma once

#include <cstdint>
#include <string>

#include "core/objet_serialisable.h"
#include "kernel/interfaces_invocables.h"

namespace nv {

// AjouterFichier: a new article and its file holding the stream (no stream: the article alone, size 0
// and no digest, for a file that may already lie in the kind's folder); ANumeroCree: the new article.
// RenommerFichier, EcrireFichier, SupprimerFichier: the article's file renamed, rewritten (the article's
// size and digest too unless ASansMiseAJourArticle), deleted with its article.
// AvantEcritureFichier: the hook called before a file is written (nothing here).
// SupprimerFichiersObsoletes: the files of the synchronised kinds that no article names are deleted.
// RenommerFichierPhysique, SupprimerFichierPhysique: the file alone; false on failure.
// ViderInfosFichier: the article's size 0 and digest empty.
// ViderSauvegardesTransaction: deletes every file of the pending folder, when it exists.
// RestaurerSauvegardesTransaction: when the folder exists, writes each file named after the ident of an
// existing article into that article's file (the article left as it is), skipping a file it cannot
// write; then empties the folder.
// CreerArticleFichier: the article alone. AjouterFichierExistant: an article for a file already in the
// kind's folder (nothing when it is not there). MettreAJourInfosFichier: size and digest from the stream.
// Every operation raises on failure (the external-file result with its report, "Article Inexistant").
#define NV_INTERFACE_IServiceFichierExterne(E)                                                                        \
  E(Guid, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}")                                                                   \
  E(Methode, AjouterFichier, void, (Const, std::string, ACheminRelatif), (Valeur, uint32_t, AGenre),                  \
    (Out, uint32_t, ANumeroCree), (Valeur, TFluxSerialisable*, AStream))                                              \
  E(Methode, RenommerFichier, void, (Valeur, uint32_t, ANumero), (Const, std::string, ANouveauCheminRelatif))         \
  E(Methode, EcrireFichier, void, (Valeur, uint32_t, ANumero), (Valeur, TFluxSerialisable*, AStream),                 \
    (Valeur, bool, ASansMiseAJourArticle))                                                                            \
  E(Methode, SupprimerFichier, void, (Valeur, uint32_t, ANumero), (Valeur, bool, ATolererFichierAbsent))              \
  E(Methode, AvantEcritureFichier, void, (Const, std::string, ACheminRelatif), (Valeur, TFluxSerialisable*, AStream)) \
  E(Methode, SupprimerFichiersObsoletes, void)                                                                        \
  E(Methode, RenommerFichierPhysique, bool, (Const, std::string, AAncienCheminRelatif),                               \
    (Const, std::string, ANouveauCheminRelatif), (Valeur, uint32_t, AGenre))                                          \
  E(Methode, SupprimerFichierPhysique, bool, (Valeur, uint32_t, ANumero))                                             \
  E(Methode, ViderInfosFichier, void, (Valeur, uint32_t, ANumero))                                                    \
  E(Methode, ViderSauvegardesTransaction, void)                                                                       \
  E(Methode, RestaurerSauvegardesTransaction, void)                                                                   \
  E(Methode, CreerArticleFichier, void, (Const, std::string, ACheminRelatif), (Valeur, uint32_t, AGenre),             \
    (Out, uint32_t, ANumeroCree), (Const, std::string, AChecksum), (Valeur, int64_t, ATaille))                        \
  E(Methode, AjouterFichierExistant, void, (Const, std::string, ACheminRelatif), (Valeur, uint32_t, AGenre),          \
    (Out, uint32_t, ANumeroCree), (Valeur, TFluxSerialisable*, AStream))                                              \
  E(Methode, MettreAJourInfosFichier, bool, (Valeur, uint32_t, ANumero), (Valeur, TFluxSerialisable*, AStream))
NV_INTERFACE(IServiceFichierExterne, IInterface)

}  // namespace nv
