// The services of the login and contact-details tables, as far as the storage of the shared tables calls
// them (logins made for teachers, staff and guardians read from older files; addresses split out of older
// records), declared in the form of invokable interfaces (kernel/interfaces_invocables.h). The shared-table
// services complete these interfaces and implement them; callers reach them through the base's proxies
// (`GetService`). Every operation raises on failure; a creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"

namespace nv {

// The logins' service, whole (slot order): Creer makes a login from the record as sent; Modifier replaces
// the login's record (its Ident kept), the date of the password's change set to now when AActualiserDate;
// the "EnHexa" methods take the enciphered login or password as upper-case hexadecimal text (136 and 56
// digits); Supprimer gives each teacher or guardian holding the login a new one, then deletes it;
// FaireSurChangementAuthentifiant deletes the old login of a person who takes a new one (refused when
// the new one already belongs to somebody).
#define NV_INTERFACE_IServiceAuthentifiant(E)                                                                       \
  E(Guid, "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}")                                                                 \
  E(Methode, Creer, IPtr<IResultat>, (Var, Article(TypeAuthentifiant), AAuthentifiant),                             \
    (Out, Numero(TypeAuthentifiant), ANumeroCree))                                                                  \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeAuthentifiant), ANumeroAuthentifiant),                  \
    (Var, Article(TypeAuthentifiant), AAuthentifiant), (Valeur, bool, AActualiserDate))                             \
  E(Methode, ModifierLoginEnHexa, IPtr<IResultat>, (Valeur, Numero(TypeAuthentifiant), ANumeroAuthentifiant),       \
    (Const, std::string, ALogin))                                                                                   \
  E(Methode, ModifierMotDePasseEnHexa, IPtr<IResultat>, (Valeur, Numero(TypeAuthentifiant), ANumeroAuthentifiant),  \
    (Const, std::string, AMotDePasse))                                                                              \
  E(Methode, ModifierMasquerMotDePasse, IPtr<IResultat>, (Valeur, Numero(TypeAuthentifiant), ANumeroAuthentifiant), \
    (Valeur, bool, AMasquerMotDePasse))                                                                             \
  E(Methode, ModifierDateModifMDP, void, (Valeur, Numero(TypeAuthentifiant), ANumeroAuthentifiant),                 \
    (Valeur, TDateTime, ADate))                                                                                     \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeAuthentifiant), ANumeroAuthentifiant))                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeAuthentifiant), ATableauAuthentifiant),  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  E(Methode, FaireSurChangementAuthentifiant, IPtr<IResultat>,                                                      \
    (Valeur, Numero(TypeAuthentifiant), AOldNumeroAuthentifiant),                                                   \
    (Valeur, Numero(TypeAuthentifiant), ANewNumeroAuthentifiant))
NV_INTERFACE(IServiceAuthentifiant, IInterface)

// The contact details of one person: creation from a model, each field (the town, department and country
// also over an array of records), the mobile prefix of every record at once, the e-mail with the
// authorisation's default correction, deletion (detaching the record from its owner first) and the
// check a person's service makes before it points to another record. Each answers nil on success and
// raises on failure; the array methods answer their partial result.
#define NV_INTERFACE_IServiceCoordonnees(E)                                                                            \
  E(Guid, "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}")                                                                    \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeCoordonnees), ACoordonnees),                           \
    (Out, Numero(TypeCoordonnees), ANumeroCree))                                                                       \
  E(Methode, ModifierSurModele, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),                \
    (Const, Article(TypeCoordonnees), ACoordonnees))                                                                   \
  E(Methode, ModifierAdresse1, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),                 \
    (Const, std::string, AAdresse1))                                                                                   \
  E(Methode, ModifierAdresse2, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),                 \
    (Const, std::string, AAdresse2))                                                                                   \
  E(Methode, ModifierAdresse3, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),                 \
    (Const, std::string, AAdresse3))                                                                                   \
  E(Methode, ModifierAdresse4, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),                 \
    (Const, std::string, AAdresse4))                                                                                   \
  E(Methode, ModifierCodePostal, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),               \
    (Const, std::string, ACodePostal))                                                                                 \
  E(Methode, ModifierNumeroVille, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),              \
    (Valeur, NumeroSansTable, ANumeroVille))                                                                           \
  E(Methode, ModifierNumeroVilleTableau, IPtr<IResultat>, (Const, Numeros(TypeCoordonnees), ATableauCoordonnees),      \
    (Valeur, NumeroSansTable, ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierNumeroDepartement, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),        \
    (Valeur, NumeroSansTable, ANumeroDepartement))                                                                     \
  E(Methode, ModifierNumeroDepartementTableau, IPtr<IResultat>,                                                        \
    (Const, Numeros(TypeCoordonnees), ATableauCoordonnees), (Valeur, NumeroSansTable, ANumeroDepartement),             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNumeroPays, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),               \
    (Valeur, NumeroSansTable, ANumeroPays))                                                                            \
  E(Methode, ModifierNumeroPaysTableau, IPtr<IResultat>, (Const, Numeros(TypeCoordonnees), ATableauCoordonnees),       \
    (Valeur, NumeroSansTable, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierAdressePrivee, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),            \
    (Valeur, bool, AAdressePrivee))                                                                                    \
  E(Methode, ModifierTelephoneFixe, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),            \
    (Const, std::string, ATelephoneFixe))                                                                              \
  E(Methode, ModifierTelephonePortable, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),        \
    (Const, TypeTelephonePortable, ATelephonePortable))                                                                \
  E(Methode, MettreAJourIndicatifsTelephonique, IPtr<IResultat>, (Const, std::string, AAncienIndicatif),               \
    (Const, std::string, ANouvelIndicatif), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierSMSAutorise, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),              \
    (Valeur, bool, ASMSAutorise))                                                                                      \
  E(Methode, ModifierAutreTelephone, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),           \
    (Const, std::string, AAutreTelephone))                                                                             \
  E(Methode, ModifierEMail, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),                    \
    (Const, std::string, AEMail), (Valeur, bool, ACorrDefautEmailAutorise))                                            \
  E(Methode, ModifierEMailAutorise, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),            \
    (Valeur, bool, AEMailAutorise))                                                                                    \
  E(Methode, ModifierCourrierPapierAutorise, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),   \
    (Valeur, bool, ACourrierPapierAutorise))                                                                           \
  E(Methode, ModifierSiteInternet, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees),             \
    (Const, std::string, ASiteInternet))                                                                               \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees))                        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeCoordonnees), ATableauCoordonnees),         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, FaireSurChangementCoordonnees, IPtr<IResultat>, (Valeur, Numero(TypeCoordonnees), AOldNumeroCoordonnees), \
    (Valeur, Numero(TypeCoordonnees), ANewNumeroCoordonnees), (Valeur, bool, AAvecSuppression))
NV_INTERFACE(IServiceCoordonnees, IInterface)

}  // namespace nv
