// Parameter services of the product's blocks beside the calculator's (service_parametres_calculateur.h),
// declared in the form of invokable interfaces (kernel/interfaces_invocables.h): properties,
// statistics, national-import settings ("PGEP") and configuration. Each method changes one setting of
// its block through the block's setter, which compares first and journals a change only. Callers reach
// them through the base's proxies (`TBaseXi::GetService<I>()`). The method order is the order of the
// slots: never reorder, append only.
//
// Properties: a consultation password arrives as the 56 hexadecimal digits of its enciphered form
// (any other text raises EConvertError "Valeur héxadécimale incorrecte", nothing changed); the features
// of a mode other than the two consultation modes change nothing; switching the automatic closing of
// weeks updates the closed weeks at once, replacing the locked weeks does not.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "kernel/interfaces_invocables.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_proprietes.h"

namespace nv {

#define NV_INTERFACE_IServiceParametresProprietes(E)                                                         \
  E(Guid, "{FB4F7C63-793C-48CE-ADE2-09D4766CB9EA}")                                                          \
  E(Methode, ModifierMotDePasseConsult1, void, (Const, std::string, AValeurHexa))                            \
  E(Methode, ModifierMotDePasseConsult2, void, (Const, std::string, AValeurHexa))                            \
  E(Methode, ModifierFonctionnalitesConsult, void, (Valeur, TypeModeFonctionnalites, AMode),                 \
    (Valeur, bool, AStructuresTRMD), (Valeur, bool, AConseils), (Valeur, bool, AAutoriserModifImp),          \
    (Valeur, bool, AServices), (Valeur, bool, AAvecVSProf), (Valeur, bool, AAbsences),                       \
    (Valeur, bool, AAvecMotifAbsProf), (Valeur, bool, AAvecOngletProf), (Valeur, bool, AAvecRencontre),      \
    (Valeur, uint32_t, ANbSemainesAvant), (Valeur, uint32_t, ANbSemainesApres), (Valeur, bool, AImpression), \
    (Valeur, bool, ADonneesPersonnellesProf), (Valeur, bool, ADonneesPersonnellesEleve),                     \
    (Valeur, bool, AAccesCourrierSMS), (Valeur, bool, AAvecBilanZYV))                                        \
  E(Methode, InitialiserModesConsultationParDefaut, void)                                                    \
  E(Methode, ModifierFichierRacineHTML, void, (Const, std::string, AValeur))                                 \
  E(Methode, ModifierSeuilDEP, void, (Valeur, double, AValeur))                                              \
  E(Methode, ModifierDateMAJSMS, void, (Valeur, TDateTime, AValeur))                                         \
  E(Methode, ModifierClotureAutomatiqueSemaines, void, (Valeur, bool, AValeur))                              \
  E(Methode, ModifierDomaineVerrouillageSemaines, void, (Const, TypeDomaineHebdomadaire, AValeur))           \
  E(Methode, MAJSemainesClotureesSiClotureAutomatique, void)
NV_INTERFACE(IServiceParametresProprietes, IInterface)

#define NV_INTERFACE_IServiceParametresStatistiques(E)                        \
  E(Guid, "{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}")                           \
  E(Methode, ModifierCompterTrousAutourDPProf, void, (Valeur, bool, AValeur)) \
  E(Methode, ModifierCompterTrousAutourDPClasse, void, (Valeur, bool, AValeur))
NV_INTERFACE(IServiceParametresStatistiques, IInterface)

#define NV_INTERFACE_IServiceParametresGEP(E)                                     \
  E(Guid, "{38D736AF-920F-481D-974F-31558AC36F75}")                               \
  E(Methode, ModifierConformiteMEFSDepuisGEP, void, (Valeur, bool, AValeur))      \
  E(Methode, ModifierNumeroServiceGEPAGenerer, void, (Valeur, uint32_t, AValeur)) \
  E(Methode, ModifierBaseCreeeAPartirDePROECO, void, (Valeur, bool, AValeur))     \
  E(Methode, ModifierVersionImportGEP, void, (Valeur, TypeVersionImportGEP, AValeur))
NV_INTERFACE(IServiceParametresGEP, IInterface)

#define NV_INTERFACE_IServiceParametresConfiguration(E)                                                            \
  E(Guid, "{6863822B-4D95-4C01-A239-280E8EFEE3B2}")                                                                \
  E(Methode, ModifierGestionParEleves, void, (Valeur, bool, AValeur))                                              \
  E(Methode, ModifierGenreAffichageEtRangRessourceEleve, void, (Valeur, TypeGenreAffichageRessourceEleve, AGenre), \
    (Valeur, int32_t, ARang))                                                                                      \
  E(Methode, ModifierAffichageRessourceEleve, void, (Valeur, TypeGenreAffichageRessourceEleve, AGenre))            \
  E(Methode, ModifierRangRessourceEleve, void, (Valeur, int32_t, ARang))                                           \
  E(Methode, ModifierAfficherSequences, void, (Valeur, bool, AValeur))                                             \
  E(Methode, ModifierDisciplineProfesseurAffichee, void, (Valeur, bool, AValeur))                                  \
  E(Methode, ModifierCommentaireBase, void, (Const, std::string, AValeur))                                         \
  E(Methode, ModifierDeclencherAlerteImpression, void, (Valeur, bool, AValeur))                                    \
  E(Methode, ModifierLimiteAlerteImpression, void, (Valeur, int32_t, AValeur))
NV_INTERFACE(IServiceParametresConfiguration, IInterface)

}  // namespace nv
