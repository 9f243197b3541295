// Parameter services of the product's blocks beside the calculator's (service_parametres_calculateur.h),
// declared in the form of invokable interfaces (kernel/interfaces_invocables.h): properties,
// statistics, national-import settings ("PGEP"), configuration, identity (the logo and its text
// lines), labels of the grid and automatic tasks. Each method changes one setting of
// its block through the block's setter, which compares first and journals a change only. Callers reach
// them through the base's proxies (`TBaseXi::GetService<I>()`). The method order is the order of the
// slots: never reorder, append only.
//
// Properties: a consultation password arrives as the 56 hexadecimal digits of its enciphered form
// (any other text raises EConvertError "Valeur héxadécimale incorrecte", nothing changed); the features
// of a mode other than the two consultation modes change nothing; switching the automatic closing of
// weeks updates the closed weeks at once, replacing the locked weeks does not.
//
// Identity: the logo picture arrives as a stream holding a BMP file, read whole from its start
// whatever its position; a nil stream, or bytes that are not a whole BMP file, raise
// EImageLogoIncorrecte and leave the logo unchanged. Automatic tasks: each method's first argument
// chooses the copy of the settings (client-server or single-user) and goes unchanged to the setter.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/objet_serialisable.h"
#include "kernel/interfaces_invocables.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_identite.h"
#include "model/params/parametres_libelle.h"
#include "model/params/parametres_proprietes.h"
#include "model/params/parametres_taches_auto.h"

namespace nv {

// The list is data for the macro passed as E: one Guid entry, then one Methode entry per method
// giving its name, its return type and a (passing mode, type, name) triple per argument. A method
// without arguments stops after the return type, so E must accept zero triples. In
// ModifierFonctionnalitesConsult, nine bools follow the mode, then two week counts, then five more
// bools; exchanging two neighbours, such as AServices and AAvecVSProf, still compiles at a
// positional call and sets the wrong features. Lines are joined before comments are removed, so a
// // comment inside the list would swallow the entries after it.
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
// The #define above declares nothing by itself: its entries take effect only where the list is
// expanded, so it has to be defined before that point. The first argument here repeats the ending
// of the list macro's name, as it does for each interface of this file, so a rename has to change
// both together. The second argument names the parent interface, IInterface, as for the other
// services here.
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

#define NV_INTERFACE_IServiceParametresIdentite(E)                                                          \
  E(Guid, "{429CF447-69F2-4723-B47A-11E232D59507}")                                                         \
  E(Methode, ModifierInfosLogo, void, (Const, TypeInfosLogo, AValeur))                                      \
  E(Methode, ModifierInfosLogoAfficherLeLogo, void, (Valeur, bool, AValeur))                                \
  E(Methode, ModifierInfosLogoTailleR, void, (Valeur, uint32_t, AValeur))                                   \
  E(Methode, ModifierInfosLogoTailleB, void, (Valeur, uint32_t, AValeur))                                   \
  E(Methode, ModifierInfosLogoAfficherLeTexte, void, (Valeur, bool, AValeur))                               \
  E(Methode, ModifierInfosLogoProportions, void, (Valeur, bool, AValeur))                                   \
  E(Methode, ModifierInfosLogoAffichageADroite, void, (Valeur, bool, AValeur))                              \
  E(Methode, ModifierInfosLogoAffichageCadre, void, (Valeur, bool, AValeur))                                \
  E(Methode, ModifierInfosLogoTexte, void, (Valeur, uint32_t, ALigne), (Const, std::string, AValeur))       \
  E(Methode, ModifierInfosLogoAutorisationTexte, void, (Valeur, uint32_t, ALigne), (Valeur, bool, AValeur)) \
  E(Methode, ModifierInfosLogoPolice, void, (Valeur, uint32_t, APolice), (Const, std::string, AValeur))     \
  E(Methode, ModifierInfosLogoHeight, void, (Valeur, uint32_t, ALigne), (Valeur, uint16_t, AValeur))        \
  E(Methode, ModifierInfosLogoStyle, void, (Valeur, uint32_t, ALigne), (Valeur, uint16_t, AValeur))         \
  E(Methode, ModifierInfosLogoCouleur, void, (Valeur, uint32_t, ALigne), (Valeur, int32_t, AValeur))        \
  E(Methode, ModifierInfosLogoAlignementTexte, void, (Valeur, TypeAlignementTexte, AValeur))                \
  E(Methode, ModifierBitmapLogo, void, (Const, TFluxSerialisable*, AFlux))
NV_INTERFACE(IServiceParametresIdentite, IInterface)

#define NV_INTERFACE_IServiceParametresLibelle(E)                                                                      \
  E(Guid, "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}")                                                                    \
  E(Methode, ModifierLibelleSemaineA, void, (Const, std::string, AValeur))                                             \
  E(Methode, ModifierLibelleSemaineB, void, (Const, std::string, AValeur))                                             \
  E(Methode, ModifierHeureLibelleHoraire, void, (Valeur, TypePositionPlage, APosition), (Valeur, uint32_t, APlace),    \
    (Valeur, TDateTime, AHoraire))                                                                                     \
  E(Methode, ModifierStrLibelleHoraire, void, (Valeur, TypePositionPlage, APosition), (Valeur, uint32_t, APlace),      \
    (Const, std::string, AStrHeure))                                                                                   \
  E(Methode, ModifierAfficherHeureLibelleHoraire, void, (Valeur, TypePositionPlage, APosition),                        \
    (Valeur, uint32_t, APlace), (Valeur, TypeSortie, ASortie), (Valeur, bool, AVisible))                               \
  E(Methode, RemplirLibelleHeures, void, (Valeur, uint32_t, APlaceDebut), (Valeur, TypePositionPlage, APositionPlage), \
    (Valeur, bool, ARepercuter), (Valeur, bool, ADepuisSaisie), (Valeur, TDateTime, AHoraire))                         \
  E(Methode, ModifierStrSequence, void, (Valeur, uint32_t, APlace), (Const, std::string, AStrSequence))                \
  E(Methode, ModifierAffichageSequence, void, (Valeur, uint32_t, APlace), (Valeur, TypeSortie, ASortie),               \
    (Valeur, bool, AValeur))                                                                                           \
  E(Methode, RemplirSequencesParDefaut, void)
NV_INTERFACE(IServiceParametresLibelle, IInterface)

#define NV_INTERFACE_IServiceParametresTachesAuto(E)                                                                   \
  E(Guid, "{CF57C7A5-8740-4E9E-AA43-DA9570208265}")                                                                    \
  E(Methode, ModifierExportationTamBrix, void, (Valeur, bool, ASurParametresClientServeur), (Valeur, bool, AActiver),  \
    (Valeur, TypeModificationsExportAutoTB, ATypeModif), (Valeur, bool, AExportOnSave),                                \
    (Valeur, bool, AExportPourTousEtabs), (Valeur, uint32_t, AHeureExport), (Valeur, bool, AHeureFixe),                \
    (Valeur, double, APeriodeExport))                                                                                  \
  E(Methode, ModifierSauvegarde, void, (Valeur, bool, ASurParametresClientServeur), (Valeur, bool, ASauvegardeActive), \
    (Valeur, int32_t, AFrequenceSauvegarde), (Const, std::string, ARepertoireSauvegarde),                              \
    (Valeur, int32_t, ACompteurDerniereSauvegarde), (Valeur, TDateTime, ADateDerniereSauvegarde))                      \
  E(Methode, ModifierSauvegardeCompteur, void, (Valeur, bool, ASurParametresClientServeur),                            \
    (Valeur, int32_t, ACompteurDerniereSauvegarde))                                                                    \
  E(Methode, ModifierArchivage, void, (Valeur, bool, ASurParametresClientServeur), (Valeur, bool, AActivation),        \
    (Valeur, TypeOptionsArchivage, AOptionsArchivage), (Valeur, uint32_t, AHeureArchivage),                            \
    (Const, std::string, ARepertoire), (Valeur, uint32_t, ANombreMax))                                                 \
  E(Methode, ModifierExportationSocleEnt, void, (Valeur, bool, ASurParametresClientServeur), (Valeur, bool, AActiver), \
    (Valeur, TypeModificationsExportAutoTB, ATypeModif), (Valeur, bool, AExportOnSave),                                \
    (Valeur, bool, AExportPourTousEtabs), (Valeur, uint32_t, AHeureExport), (Valeur, bool, AHeureFixe),                \
    (Valeur, double, APeriodeExport), (Valeur, TypeSocleEntPartenaire, ASocleEntPartenaire))
NV_INTERFACE(IServiceParametresTachesAuto, IInterface)

}  // namespace nv
