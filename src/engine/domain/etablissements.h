// The establishments of a base and the digital-workspace (ENT) partners of the automatic export.
//
// Partners: a fixed table of ten declarations, one per `TypeSocleEntPartenaire`, with the names shown
// and used in exports, the departments where a partner may be chosen (none: every department) and
// whether the web service may authorise exports to it. Each partner's RSA-2048 public key (exponent and
// modulus, 64 words each) is a deployment setting given with `DefinirClePartenaireENT`: none is shipped,
// so a partner without a key has an empty key (`EstCleRsaVide`), which the export refuses.
//
// Establishment types and descriptions: the type of a label, the labels, the date of the administration
// files and the export path of a base establishment, "<type> <name> - <national number>".
//
// Establishments of a base (a main one and at most one additional): the current establishment, kept
// with its base (`NumeroEtablissementCourant`, a number of the base's establishments table, 0 at first;
// opening another base does not change another's), the calls of the two establishment services found
// on the base's proxy list that answer a Boolean (False when the service is missing, raises or answers
// an error), and `ControlerEtablissementImporte`, which maps an establishment read from an import onto
// the base's establishments, with its messages and the operator's confirmation. The boxes go through
// the application's message windows (app/application_commune.h); headless, a question answers Cancel.
//
// Import/export names: the pair of names of the administration files in use ("STSWEB" and "SCONET",
// or twice `NomLogicielAdministratif` for a base built from GEP), process-wide, set at start-up and at
// the start of an import. `NomLogicielAdministratif` ("GEP" or "PROECO") is the installation's setting,
// empty until given.
//
// Threads: the main thread (the settings and the pair of names are process-wide, unguarded).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_heure.h"
#include "core/listes.h"
#include "model/params/parametres_taches_auto.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/destinataire_export.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"

namespace nv {

class TBaseXiDrv;

// --- ENT partners ---

// `TypeSocleEntPartenaire` is the automatic-task block's (model/params/parametres_taches_auto.h).
inline constexpr int NombrePartenairesENT = 10;

// Every word 0: no key.
bool EstCleRsaVide(const TypeEntierRsa2048& AEntier);

struct TypeDeclarationSocleEntPartenaire {
  bool AAfficher = false;
  std::string StrNomAffiche;
  std::string Nom;
  TypeEntierRsa2048 Exposant{};
  TypeEntierRsa2048 Modulo{};
  std::vector<std::string> RestrictionDepartements;  // ascending; empty: every department
  bool AutorisationParServiceWeb = false;
};

struct TypeInfosPartenaireENT {
  TypeSocleEntPartenaire SocleEntPartenaire = TypeSocleEntPartenaire::TSEP_Aucun;
  std::string StrNomAffiche;
  bool Activable = false;
};

// The declaration of a partner with its key setting; the empty declaration outside 0..9.
TypeDeclarationSocleEntPartenaire DeclarationPartenaireENT(uint8_t APartenaire);
// The public key of a partner marked for one (every partner but TSEP_Aucun and TSEP_IntegrateurTest);
// false, and nothing kept, for another partner. The key stays until set again or `OublierClesPartenairesENT`.
bool DefinirClePartenaireENT(TypeSocleEntPartenaire APartenaire, const TypeEntierRsa2048& AExposant,
                             const TypeEntierRsa2048& AModulo);
void OublierClesPartenairesENT();

// The partner's name for exports and key; true for NORVANE and TAMBRIX, or when the partner is offered
// and its name for exports is not empty. False and empty infos outside 0..9.
bool InfosDestinataireExportPartenaire(uint8_t APartenaire, TypeInfosDestinataireExport& AInfos);
// The partners offered with a displayed name, in table order; activable when they have a name for exports.
std::vector<TypeInfosPartenaireENT> ListePartenairesENT();
// The partner's departments (ascending); true when it names at least one.
bool DepartementsAutorisesPartenaire(uint8_t APartenaire, std::vector<std::string>& ADepartements);
bool AutorisationParServiceWebPartenaire(uint8_t APartenaire);

// --- Establishment services of a base ---
// Each finds its service on the base's proxy list and answers True when the call succeeded.

bool AppelServiceEtablissement_Creer(TBaseXiDrv& ABase, const std::string& ANom, const std::string& ANumeroRNE,
                                     TypeUtilisationsEtablissement AUtilisation, uint32_t& ANumeroCree);
bool AppelServiceEtablissement_Supprimer(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement);
bool AppelServiceEtablissement_ModifierSurModele(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement,
                                                 TypeEtablissement AEtablissement);
bool AppelServiceEtablissement_ModifierNom(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement, const std::string& ANom);
bool AppelServiceEtablissement_ModifierGenreEtablissement(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement,
                                                          uint32_t ANumeroGenreEtablissement);
bool AppelServiceEtablissement_ModifierAcademie(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement,
                                                const std::string& AAcademie);
bool AppelServiceEtablissement_ModifierNumeroRNE(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement,
                                                 const std::string& ANumeroRNE);
bool AppelServiceEtablissement_ModifierCoordonnees(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement,
                                                   TypeCoordonneesEtablissement ACoordonnees);

bool AppelServiceEtablissementBase_Creer(TBaseXiDrv& ABase, TypeRangEtablissement ARang, const std::string& ANom,
                                         const std::string& ANumeroRNE, uint32_t& ANumeroCree);
bool AppelServiceEtablissementBase_Supprimer(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase);
bool AppelServiceEtablissementBase_ModifierRang(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase,
                                                TypeRangEtablissement ARang);
bool AppelServiceEtablissementBase_ModifierSensible(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase,
                                                    bool ASensible);
bool AppelServiceEtablissementBase_ModifierNumeroRNESconet(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase,
                                                           const std::string& ANumeroRNESconet);
bool AppelServiceEtablissementBase_ModifierDateFichiersSconet(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase,
                                                              TDateTime ADate);
bool AppelServiceEtablissementBase_ModifierAnneeScolaireSconetEtablissement(TBaseXiDrv& ABase,
                                                                            uint32_t ANumeroEtablissementBase,
                                                                            int32_t AAnnee);
bool AppelServiceEtablissementBase_ModifierOrigineConstructionEtablissement(TBaseXiDrv& ABase,
                                                                            uint32_t ANumeroEtablissementBase,
                                                                            TypeOrigineConstruction AOrigine);
// With the option OOT_ContinuerSiErreur; an empty array calls nothing and answers True.
bool AppelServiceEtablissementBase_ModifierOrigineConstructionTableauEtablissements(
    TBaseXiDrv& ABase, const TCardinalDynArray& AEtablissements, TypeOrigineConstruction AOrigine);
bool AppelServiceEtablissementBase_ModifierCheminExportTamBrixEtablissement(TBaseXiDrv& ABase,
                                                                            uint32_t ANumeroEtablissementBase,
                                                                            const std::string& AChemin);
bool AppelServiceEtablissementBase_ModifierNumeroHebergementEtablissement(TBaseXiDrv& ABase,
                                                                          uint32_t ANumeroEtablissementBase,
                                                                          const std::string& ANumero);
bool AppelServiceEtablissementBase_ModifierCheminExportSocleEntEtablissement(TBaseXiDrv& ABase,
                                                                             uint32_t ANumeroEtablissementBase,
                                                                             const std::string& AChemin);

// --- Establishments of a base ---

uint32_t NumeroEtablissementCourant(TBaseXiDrv& ABase);
// True, and it becomes current, when the base establishment exists; otherwise false and nothing changes.
bool ChoisirEtablissementCourant(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase);
// The current establishment exists and has the main rank.
bool EstEtablissementCourantPrincipal(TBaseXiDrv& ABase);
// A base is given and holds more than one establishment.
bool EstMultiEtablissement(TBaseXiDrv* ABase);
// The construction origin of the main establishment; OC_NouvelleBase without a base or establishment.
TypeOrigineConstruction OrigineConstructionEtablissementPrincipal(TBaseXiDrv* ABase);
// The groups' contracts are managed: the main establishment was built from the STS-Web export and its
// establishment exists with the private status; false without a base or establishment.
bool ContratsDesGroupesGeres(TBaseXiDrv* ABase);

// How an imported establishment is handled.
inline constexpr uint32_t TraitementEtablissementInconnu = 0;
inline constexpr uint32_t TraitementEtablissementPrincipal = 1;
inline constexpr uint32_t TraitementEtablissementSupplementaire = 2;
// 3, 4, 5, 6 and 11 update the establishment given.

inline constexpr const char* MsgTraitementInconnu = "Traitement inconnu";
inline constexpr const char* MsgEtablissementPrincipalInaccessible = "Impossible d'accéder à l'établissement principal";

// True when the import may go on with AEtablissementResultat (a base establishment): the main one (1),
// a new additional one (2), or the establishment AEtablissement brought to the imported national
// number (3 to 6, 11), with the operator's confirmation when the numbers differ. A refusal's message
// goes to AMessage when given, otherwise to the operator's message box.
bool ControlerEtablissementImporte(TBaseXiDrv& ABase, const std::string& ANumeroRNE, uint32_t ATraitement,
                                   std::string* AMessage, uint32_t AEtablissement, uint32_t& AEtablissementResultat);

// --- Import/export names ---

inline constexpr const char* NomImportExportSTSWEB = "STSWEB";
inline constexpr const char* NomImportExportSCONET = "SCONET";

std::string NomLogicielAdministratif();
void DefinirNomLogicielAdministratif(const std::string& ANom);
// Both names from the main establishment's construction origin (GEP: the administration software).
void InitialiserChainesImportExport(TBaseXiDrv* ABase);
// The name at position 0 or 1; empty elsewhere.
std::string ChaineImportExport(uint32_t APosition);
void FixerChainesImportExport(const std::string& ANom0, const std::string& ANom1);

// --- Establishment types and descriptions ---

// The type labelled exactly ALibelle (as its 25-character fixed string), the table left on it.
bool AccederGenreEtablissementDeLibelle(TBaseXiDrv& ABase, const std::string& ALibelle);
std::string StrLibelleGenreEtablissementCourant(TBaseXiDrv& ABase);
std::string StrLibelleGenreEtablissement(TBaseXiDrv& ABase, uint32_t ANumero);
// The label of the type of the base establishment's establishment; empty when there is none.
std::string StrGenreEtablissementDeEtablissementBase(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase);
// The date of the administration files, formatted with the date pattern (FormaterDate); empty when the
// base establishment does not exist or its date is not after 0.
std::string StrDateFichiersSconetEtablissement(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase,
                                               const std::string& AFormat);
std::string CheminExportationTambrixEtablissement(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase);
// "<label of the establishment's own type> <name> - <national number>"; empty without an establishment.
std::string StrDescriptionEtablissement(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase);

}  // namespace nv
