// Storage of the teachers' rights profiles ("AUTORISATIONPROFESSEUR").
//
// The current layout is stored field by field: Ident, the origin (a 4-byte ordinal; one outside the
// enumeration stops the read with "Erreur de lecture du flux"), the label, the three rights records as
// their packed bytes (15, 96 and 96: every right one byte, any non-zero byte reading as True; the week
// and day counts and the largest attached document four bytes, low byte first), the timetable functional
// rights as a byte array (a 4-byte count, then the bytes: an empty array is a count 0), the automatic
// disconnection and its delay.
//
// Older files:
// - this product before 16.0.2 (and the marks product's 12.x, which wrote the same layout) stored no
//   disconnection settings: they read as on, after 1800 seconds; their functional rights are upgraded;
// - this product from 16.0.2 to 16.0.2.3 stored the current layout; the functional rights are upgraded
//   (`ConvertirDroitsAvant1602`: without right 80, rights 81 and 167 go; then 81 becomes 167);
// - the marks product before 12.0.0 stored one block in four successive layouts: the label gives the
//   origin back ("Profil 1" / "Profil 2", case aside), the functional rights are the origin's defaults,
//   and each rights record is converted from its older form (`AutorisationModeEnseignantAncienne`). The
//   rights these layouts never held and no rule gives a value (the absence rights SaisieSimplifiee,
//   SaisieExclusion, SaisieAutrePunition and SaisieAbsenceDemiPension, the competence rights
//   SaisirPilierPerso, SaisirGrille and SaisirSousItems, the internship rights AccesSession,
//   SaisieSession, SaisieSuivi and PublipostageConvention) are False; the disconnection settings and
//   ModifierFicheProf keep a new profile's values.
//
// The initial-articles manager finds or creates the predefined profiles "Profil 1" and "Profil 2".
//
// Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/shared/autorisations_professeur.h"
#include "model/shared/autorisations_professeur_anciennes.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// --- the older forms of the marks product's first layouts (before 10.0.1) ---

// The head teacher's rights before 10.0.0: the seventh byte is another right, not read.
#define NV_FORME_NetAutorisationProfPrincipal9_0(E) \
  E(Champ, 0, Booleen, SaisieAppGenerale)           \
  E(Champ, 1, Booleen, ModifAppAutresProfs)         \
  E(Champ, 2, Booleen, ModifPhotoEleve)             \
  E(Champ, 3, Booleen, ImpressionBulletin)          \
  E(Champ, 4, Booleen, SaisieOrientation)           \
  E(Champ, 5, Booleen, ModifierMaquetteReleve)      \
  E(Bourrage, 6, 1)
NV_FORME_STOCKEE(NetAutorisationProfPrincipal9_0, 7, TypeAutorisationProfPrincipal)

// Attachments allowed, up to 5000.
#define NV_FORME_NetAutorisationCahierDeTexte9_0(E) \
  E(Champ, 0, Booleen, SaisieCahierDeTexte)         \
  E(Champ, 1, Booleen, ToutConsulter)
NV_FORME_STOCKEE(NetAutorisationCahierDeTexte9_0, 2, TypeAutorisationCahierDeTexte)

#define NV_FORME_NetAutorisationNet9_0(E) \
  E(Champ, 0, Booleen, AccesActualites)   \
  E(Champ, 1, Booleen, SaisirActualites)  \
  E(Champ, 2, Booleen, SaisirFournituresScolaires)
NV_FORME_STOCKEE(NetAutorisationNet9_0, 3, TypeAutorisationNet)

#define NV_FORME_NetAutorisationVestrel9_0(E)         \
  E(Champ, 0, Booleen, SaisieNotes)                   \
  E(Champ, 1, Booleen, CreationSousService)           \
  E(Champ, 2, Booleen, AccesOrientation)              \
  E(Champ, 3, Booleen, AccesHistorique)               \
  E(Champ, 4, Booleen, AccesAssistantSaisie)          \
  E(Champ, 5, Booleen, AccesCorrecteurOrthographique) \
  E(Forme, 6, NetAutorisationProfPrincipal9_0, AutProfPrincipal)
NV_FORME_STOCKEE(NetAutorisationVestrel9_0, 13, TypeAutorisationVestrel)

#define NV_FORME_NetAutorisationModeEnseignant9_0(E)              \
  E(Champ, 0, Booleen, SaisieNotes)                               \
  E(Champ, 1, Booleen, CreationSousService)                       \
  E(Champ, 2, Booleen, AccesServiceAutreProfs)                    \
  E(Champ, 3, Booleen, MasquerAppreciation)                       \
  E(Champ, 4, Booleen, AccesOrientation)                          \
  E(Champ, 5, Booleen, AccesDossierEleve)                         \
  E(Champ, 6, Booleen, AccesPhotoEleve)                           \
  E(Champ, 7, Booleen, AccesHistorique)                           \
  E(Champ, 8, Booleen, AccesToutBulletin)                         \
  E(Champ, 9, Booleen, AccesAgenda)                               \
  E(Champ, 10, Booleen, AccesMenu)                                \
  E(Champ, 11, Booleen, AccesAssistantSaisie)                     \
  E(Champ, 12, Booleen, AccesCorrecteurOrthographique)            \
  E(Bourrage, 13, 3)                                              \
  E(Forme, 16, NetAutorisationAbsenceTBXAvant11, AutAbsence)      \
  E(Forme, 32, NetAutorisationPunitionTBXAvant11, AutPunition)    \
  E(Forme, 36, NetAutorisationSanctionTBXAvant11, AutSanction)    \
  E(Forme, 39, NetAutorisationCahierDeTexte9_0, AutCahierDeTexte) \
  E(Forme, 41, NetAutorisationProfPrincipal9_0, AutProfPrincipal) \
  E(Champ, 48, Booleen, ImportVestrel)                            \
  E(Champ, 49, Booleen, DeciderReceptionMailParents)              \
  E(Forme, 50, NetAutorisationNet9_0, AutNet)                     \
  E(Bourrage, 53, 3)
NV_FORME_STOCKEE(NetAutorisationModeEnseignant9_0, 56, TypeAutorisationModeEnseignant)

#define NV_FORME_NetAutorisationModeEnseignant10_0_1(E)                  \
  NV_FORME_BOOLEENS_MODE_ENSEIGNANT(E)                                   \
  E(Forme, 16, NetAutorisationAbsenceTBXAvant11, AutAbsence)             \
  E(Forme, 32, NetAutorisationPunitionTBXAvant11, AutPunition)           \
  E(Forme, 36, NetAutorisationSanctionTBXAvant11, AutSanction)           \
  E(Bourrage, 39, 1)                                                     \
  E(Forme, 40, NetAutorisationCahierDeTexteTBXAvant11, AutCahierDeTexte) \
  E(Forme, 48, NetAutorisationProfPrincipalTBXAvant11, AutProfPrincipal) \
  E(Champ, 55, Booleen, ImportVestrel)                                   \
  E(Champ, 56, Booleen, DeciderReceptionMailParents)                     \
  E(Forme, 57, NetAutorisationNetTBXAvant11, AutNet)                     \
  E(Champ, 61, Booleen, AccesNotesEtDevoirs)                             \
  E(Champ, 62, Booleen, ModifierFicheService)                            \
  E(Champ, 63, Booleen, ModifCoefGeneral)                                \
  E(Champ, 64, Booleen, AccesTrombinoProf)                               \
  E(Champ, 65, Booleen, SaisirB2i)                                       \
  E(Champ, 66, Booleen, SaisirNiveauA2)                                  \
  E(Champ, 67, Booleen, AccesEmploiDuTemps)                              \
  E(Champ, 68, Booleen, AccesFicheResponsables)                          \
  E(Bourrage, 69, 3)
NV_FORME_STOCKEE(NetAutorisationModeEnseignant10_0_1, 72, TypeAutorisationModeEnseignant)

// --- the rules of the storage ---

// The origin an older label stands for: "Profil 1" or "Profil 2", case aside; a user's otherwise.
TypeOrigineCreationAutorisationProfesseur OrigineCreationSelonLibelle(const std::string& ALibelle);

// The timetable functional rights a profile of that origin starts with, as the table keeps them: the
// default rights of a modifying user.
void DroitsFonctionnelsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine, TypeOctetsDroitsZyv& ADroits);
// The rights of a profile written before 16.0.2.4, upgraded in place (an empty array stays empty; an
// array that is not a whole rights record is left as it is).
void ConvertirDroitsFonctionnelsAvant16_0_2_4(TypeOctetsDroitsZyv& ADroits);

// The packed bytes of the rights records, both ways.
using TypeOctetsAutorisationVestrel = std::array<uint8_t, 15>;
using TypeOctetsAutorisationModeEnseignant = std::array<uint8_t, 96>;
TypeAutorisationVestrel AutorisationVestrelDeOctets(const TypeOctetsAutorisationVestrel& AOctets);
TypeOctetsAutorisationVestrel OctetsDeAutorisationVestrel(const TypeAutorisationVestrel& AVestrel);
TypeAutorisationModeEnseignant AutorisationModeEnseignantDeOctets(const TypeOctetsAutorisationModeEnseignant& AOctets);
TypeOctetsAutorisationModeEnseignant OctetsDeAutorisationModeEnseignant(const TypeAutorisationModeEnseignant& AMode);

// The older marks layouts a rights record of the teacher mode or of the web access may come from.
enum class TypeFormeModeEnseignant : uint8_t { Avant10_0_0, Avant10_0_1, Avant11_0_0, Avant12_0_0 };
// A teacher-mode (AInternet False) or web-access (True) record of an older marks layout, converted over
// a new profile's record of that mode (ADefaut), which keeps the fields no rule gives.
TypeAutorisationModeEnseignant AutorisationModeEnseignantAncienne(TypeFormeModeEnseignant AForme,
                                                                  std::span<const uint8_t> AOctets, bool AInternet,
                                                                  const TypeAutorisationModeEnseignant& ADefaut);

// The current layout's strings and byte arrays are held in the storage object's reserve; the functional
// rights go there as the bytes of a string.
namespace stockage {
struct TEncOctetsDynamiques {
  using Valeur = TypeOctetsDroitsZyv;
  static constexpr int32_t Taille = 4;
  static constexpr bool Chaine = true;
  static Valeur Lire(const uint8_t* AOctets, TContexteCodec& AContexte);
  static void Ecrire(uint8_t* AOctets, const Valeur& AValeur, TContexteCodec& AContexte);
  static int32_t LireFlux(TFluxChamps& AFlux, uint8_t* AOctets, TReserveChainesNet& AReserve);
  static int32_t EcrireFlux(TFluxChamps& AFlux, const uint8_t* AOctets, TReserveChainesNet& AReserve);
  static void Finaliser(uint8_t* AOctets, TReserveChainesNet& AReserve);
};
}  // namespace stockage
#define NV_TS_ENC_OctetsDynamiques ::nv::stockage::TEncOctetsDynamiques

struct TReglesNetAutorisationProfesseur {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  using Vestrel = TypeOctetsAutorisationVestrel;
  using Mode = TypeOctetsAutorisationModeEnseignant;
  // The current layout.
  static void AutVestrel(stockage::TContexteCodec& AContexte, const Vestrel& AOctets,
                         TypeAutorisationProfesseur& AArticle);
  static void AutVestrel(stockage::TContexteCodec& AContexte, const TypeAutorisationProfesseur& AArticle,
                         Vestrel& AOctets);
  static void AutModeEnseignant(stockage::TContexteCodec& AContexte, const Mode& AOctets,
                                TypeAutorisationProfesseur& AArticle);
  static void AutModeEnseignant(stockage::TContexteCodec& AContexte, const TypeAutorisationProfesseur& AArticle,
                                Mode& AOctets);
  static void AutInternet(stockage::TContexteCodec& AContexte, const Mode& AOctets,
                          TypeAutorisationProfesseur& AArticle);
  static void AutInternet(stockage::TContexteCodec& AContexte, const TypeAutorisationProfesseur& AArticle,
                          Mode& AOctets);
  // This product's layouts before 16.0.2.4: the rights upgraded (and, before 16.0.2, the disconnection
  // settings of a new profile).
  static void AutZyvAvant16024(stockage::TContexteCodec& AContexte, const TypeOctetsDroitsZyv& ADroits,
                               TypeAutorisationProfesseur& AArticle);
  static void AutZyvAvant1602(stockage::TContexteCodec& AContexte, const TypeOctetsDroitsZyv& ADroits,
                              TypeAutorisationProfesseur& AArticle);
  // The marks layouts: the label, its origin and that origin's functional rights.
  static void LibelleTBX(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                         TypeAutorisationProfesseur& AArticle);
  static void AutVestrel9_0(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 13>& AOctets,
                            TypeAutorisationProfesseur& AArticle);
  static void AutVestrelTBX(stockage::TContexteCodec& AContexte, const Vestrel& AOctets,
                            TypeAutorisationProfesseur& AArticle);
#define NV_REGLES_MODES_TBX(Forme, K)                                                                              \
  static void AutModeEnseignant##Forme(stockage::TContexteCodec& AContexte, const std::array<uint8_t, K>& AOctets, \
                                       TypeAutorisationProfesseur& AArticle);                                      \
  static void AutInternet##Forme(stockage::TContexteCodec& AContexte, const std::array<uint8_t, K>& AOctets,       \
                                 TypeAutorisationProfesseur& AArticle);
  NV_REGLES_MODES_TBX(Avant10_0_0, 56)
  NV_REGLES_MODES_TBX(Avant10_0_1, 72)
  NV_REGLES_MODES_TBX(Avant11_0_0, 80)
  NV_REGLES_MODES_TBX(Avant12_0_0, 86)
#undef NV_REGLES_MODES_TBX
};

// The predefined profiles, "Profil 1" then "Profil 2" (their rights below, every other right False and
// every number 0; the functional rights of their origin): each found by its origin (left as it is),
// else by its label (given the origin through the profiles' service, a search-only pass included, its
// rights untouched), else, unless only searching, created through the service. A failing service is
// ignored (journalled) and the profile left as it was.
class TGestionnaireArticlesInitiauxAutorisationProfesseur : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxAutorisationProfesseur, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The profile of the record's origin, found or created; 0 when none.
  uint32_t ChercherOuCreerProfil(bool AChercherSeulement, const TypeAutorisationProfesseur& AProfil);
  // The record of a predefined profile, as it is created.
  TypeAutorisationProfesseur ProfilPredefini(TypeOrigineCreationAutorisationProfesseur AOrigine);
};

// clang-format off
#define NV_STOCKAGE_AUTORISATION_PROFESSEUR_225(E, L, ConversionAutZyv)                                  \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                          \
  E(Champ, L, 5, Chaine, Libelle, Libelle, Copie)                                                        \
  E(Crochet, L, 9, Brut(15), AutVestrel, AutVestrel)                                                     \
  E(Crochet, L, 24, Brut(96), AutModeEnseignant, AutModeEnseignant)                                      \
  E(Crochet, L, 120, Brut(96), AutInternet, AutInternet)                                                 \
  E(Champ, L, 216, OctetsDynamiques, AutZyv, AutZyv, ConversionAutZyv)

#define NV_STOCKAGE_AutorisationProfesseur(E)                                                            \
  E(Nom, "AUTORISATIONPROFESSEUR")                                                                       \
  E(Regles, TReglesNetAutorisationProfesseur)                                                            \
  E(Gestionnaire, TGestionnaireArticlesInitiauxAutorisationProfesseur)                                   \
  E(Choix, TBXAvant10_0_0, PNV_TAMBRIX, 10, 0, 0)                                                        \
  E(Choix, TBXAvant10_0_1, PNV_TAMBRIX, 10, 0, 1)                                                        \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0)                                                        \
  E(Choix, ZYVAvant1602, PNV_ZYV, 16, 0, 2)                                                              \
  E(Choix, ZYVAvant1602, PNV_TAMBRIX, 13, 0)                                                             \
  E(Choix, ZYVAvant16_0_2_4, PNV_ZYV, 16, 0, 2, 4)                                                       \
                                                                                                         \
  E(Courante, TNetAutorisationProfesseur, "TypeNetAutorisationProfesseur", ParChamps, 225)               \
  NV_STOCKAGE_AUTORISATION_PROFESSEUR_225(E, Courante, Copie)                                            \
  E(Champ, Courante, 220, Booleen, DeconnexionAuto, DeconnexionAuto, Copie)                              \
  E(Champ, Courante, 221, Cardinal, DelaiDeconnexion, DelaiDeconnexion, Copie)                           \
                                                                                                         \
  E(Ancienne, ZYVAvant16_0_2_4, TNetAutorisationProfesseurZYVAvant16_0_2_4,                              \
    "TypeNetAutorisationProfesseur", ParChamps, 225)                                                     \
  NV_STOCKAGE_AUTORISATION_PROFESSEUR_225(E, ZYVAvant16_0_2_4, Crochet(AutZyvAvant16024))                \
  E(Champ, ZYVAvant16_0_2_4, 220, Booleen, DeconnexionAuto, DeconnexionAuto, Copie)                      \
  E(Champ, ZYVAvant16_0_2_4, 221, Cardinal, DelaiDeconnexion, DelaiDeconnexion, Copie)                   \
                                                                                                         \
  E(Ancienne, ZYVAvant1602, TNetAutorisationProfesseurZYVAvant1602,                                      \
    "TypeNetAutorisationProfesseurZYVAvant1602", ParChamps, 220)                                         \
  NV_STOCKAGE_AUTORISATION_PROFESSEUR_225(E, ZYVAvant1602, Crochet(AutZyvAvant1602))                     \
                                                                                                         \
  E(Ancienne, TBXAvant10_0_0, TNetAutorisationProfesseurTBXAvant10_0_0,                                  \
    "TypeNetAutorisationProfesseurTBXAvant10_0_0", Bloc, 160)                                            \
  E(Champ, TBXAvant10_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant10_0_0, 4, ASat(30), Libelle, Libelle, Crochet(LibelleTBX))                           \
  E(Crochet, TBXAvant10_0_0, 35, Brut(13), AutVestrel, AutVestrel9_0)                                    \
  E(Crochet, TBXAvant10_0_0, 48, Brut(56), AutModeEnseignant, AutModeEnseignantAvant10_0_0)              \
  E(Crochet, TBXAvant10_0_0, 104, Brut(56), AutInternet, AutInternetAvant10_0_0)                         \
                                                                                                         \
  E(Ancienne, TBXAvant10_0_1, TNetAutorisationProfesseurTBXAvant10_0_1,                                  \
    "TypeNetAutorisationProfesseurTBXAvant10_0_1", Bloc, 196)                                            \
  E(Champ, TBXAvant10_0_1, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant10_0_1, 4, ASat(30), Libelle, Libelle, Crochet(LibelleTBX))                           \
  E(Crochet, TBXAvant10_0_1, 35, Brut(15), AutVestrel, AutVestrelTBX)                                    \
  E(Bourrage, TBXAvant10_0_1, 50, 2)                                                                     \
  E(Crochet, TBXAvant10_0_1, 52, Brut(72), AutModeEnseignant, AutModeEnseignantAvant10_0_1)              \
  E(Crochet, TBXAvant10_0_1, 124, Brut(72), AutInternet, AutInternetAvant10_0_1)                         \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetAutorisationProfesseurTBXAvant11_0_0,                                  \
    "TypeNetAutorisationProfesseurTBXAvant11_0_0", Bloc, 212)                                            \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASat(30), Libelle, Libelle, Crochet(LibelleTBX))                           \
  E(Crochet, TBXAvant11_0_0, 35, Brut(15), AutVestrel, AutVestrelTBX)                                    \
  E(Bourrage, TBXAvant11_0_0, 50, 2)                                                                     \
  E(Crochet, TBXAvant11_0_0, 52, Brut(80), AutModeEnseignant, AutModeEnseignantAvant11_0_0)              \
  E(Crochet, TBXAvant11_0_0, 132, Brut(80), AutInternet, AutInternetAvant11_0_0)                         \
                                                                                                         \
  E(Ancienne, TBXAvant12_0_0, TNetAutorisationProfesseurTBXAvant12_0_0,                                  \
    "TypeNetAutorisationProfesseurTBXAvant12_0_0", Bloc, 253)                                            \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant12_0_0, 4, W(30), Libelle, Libelle, Crochet(LibelleTBX))                              \
  E(Crochet, TBXAvant12_0_0, 66, Brut(15), AutVestrel, AutVestrelTBX)                                    \
  E(Crochet, TBXAvant12_0_0, 81, Brut(86), AutModeEnseignant, AutModeEnseignantAvant12_0_0)              \
  E(Crochet, TBXAvant12_0_0, 167, Brut(86), AutInternet, AutInternetAvant12_0_0)
// clang-format on

NV_STOCKAGE(AutorisationProfesseur)

}  // namespace nv
