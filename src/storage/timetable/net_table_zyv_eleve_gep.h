// Storage of the national pupils ("ELEVEGEP"): the current 899-byte block, the 903-byte layout of the
// 15 format (with the responsibles' Ident, never read) and four aligned layouts of the older formats with
// ANSI texts (560 bytes from 14.0.2, 432 and 424 bytes before). No layout holds a string: each is one
// block. The responsibles record and the to-be-processed flag are memory-only: a national pupil read
// has 0 and False there.
//
// The exit regime of both years is written as an Ident and, in the current layout, read back as one
// (a mandatory reference): a national pupil keeps its exit regime through a save and a reload. The older
// layouts' exit regime is not read: both years keep the empty exit regime the table gives a new record.
// In the older layouts the pupil regime is mandatory, and the old empty pupil regime (the one without
// long label) reads as none. The two oldest layouts hold one year only (the current one, without status,
// dates nor class name), no birth town (their old birthplace Ident is not read) and give the nationality
// as birth country.
//
// The fields of a year and of the birth data are declared once for both pupil tables
// (`NV_TS_ANNEE_*`, `NV_TS_NAISSANCE_*`), each table giving the conversions that differ.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_eleve_gep.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

// The pupil regime of an older layout: a mandatory reference, the old empty regime reading as none.
uint32_t RegimeEleveAvant1600(stockage::TContexteCodec& AContexte, uint32_t AIdent);

struct TReglesNetEleveGEP {
  static void RegimeAncien_IA_EnCours(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleveGEP& A);
  static void RegimeAncien_IA_Precedente(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleveGEP& A);
  // The older layouts' exit regime: not read (the year keeps the empty exit regime).
  static void RegimeSortieNonLu(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleveGEP& A);
  // The two oldest layouts: the nationality is the birth country too.
  static void PaysNatEtNaissance(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleveGEP& A);
};

// clang-format off
// The birth data of the packed layouts (21 bytes from B).
#define NV_TS_NAISSANCE_21(E, L, B)                                                                      \
  E(Champ, L, (B), Double, Date, InfoNaissance.Date, Copie)                                              \
  E(Champ, L, (B) + 20, Booleen, Sexe, InfoNaissance.Sexe, Copie)                                        \
  E(Champ, L, (B) + 8, Cardinal, IdentVilleNaissance, InfoNaissance.NumeroVilleNaissance,               \
    Ident(Ville, Non, Non, 0))                                                                           \
  E(Champ, L, (B) + 12, Cardinal, IdentPaysNat, InfoNaissance.NumeroPaysNat, Ident(Pays, Non, Non, 0))   \
  E(Champ, L, (B) + 16, Cardinal, IdentPaysNaissance, InfoNaissance.NumeroPaysNaissance,                \
    Ident(Pays, Non, Non, 0))

// The birth data of the aligned layouts from 14.0.2 (24 bytes from B).
#define NV_TS_NAISSANCE_24(E, L, B)                                                                      \
  E(Champ, L, (B), Double, Date, InfoNaissance.Date, Copie)                                              \
  E(Champ, L, (B) + 20, Booleen, Sexe, InfoNaissance.Sexe, Copie)                                        \
  E(Bourrage, L, (B) + 21, 3)                                                                            \
  E(Champ, L, (B) + 8, Cardinal, IdentVilleNaissance, InfoNaissance.NumeroVilleNaissance,               \
    Ident(Ville, Non, Non, 0))                                                                           \
  E(Champ, L, (B) + 12, Cardinal, IdentPaysNat, InfoNaissance.NumeroPaysNat, Ident(Pays, Non, Non, 0))   \
  E(Champ, L, (B) + 16, Cardinal, IdentPaysNaissance, InfoNaissance.NumeroPaysNaissance,                \
    Ident(Pays, Non, Non, 0))

// The birth data of the two oldest layouts (24 bytes from B) but the old birthplace (4 bytes at B + 8):
// the nationality is also the birth country.
#define NV_TS_NAISSANCE_ANCIENNE(E, L, B)                                                                \
  E(Champ, L, (B), Double, Date, InfoNaissance.Date, Copie)                                              \
  E(Champ, L, (B) + 16, Booleen, Sexe, InfoNaissance.Sexe, Copie)                                        \
  E(Bourrage, L, (B) + 17, 7)                                                                            \
  E(Crochet, L, (B) + 12, Cardinal, IdentPaysNat, PaysNatEtNaissance)

// One year of the packed layouts (67 bytes from B) with the conversions of its MEF, pupil regime and
// exit regime.
#define NV_TS_ANNEE_67(E, L, B, G, ConvMEF, ConvRegime, ConvSortie)                                     \
  E(Champ, L, (B) + 4, Booleen, Redoublant, InfosAnnees[TypeGenreAnnee::G].Redoublant, Copie)            \
  E(Champ, L, (B) + 17, Double, DateDebutScolarite, InfosAnnees[TypeGenreAnnee::G].DateDebutScolarite,  \
    Copie)                                                                                               \
  E(Champ, L, (B) + 25, Double, DateFinScolarite, InfosAnnees[TypeGenreAnnee::G].DateFinScolarite, Copie) \
  E(Champ, L, (B) + 33, W(16), NomClasse, InfosAnnees[TypeGenreAnnee::G].NomClasse, Copie)               \
  E(Champ, L, (B), Cardinal, IdentMEF, InfosAnnees[TypeGenreAnnee::G].NumeroMEF, ConvMEF)                \
  E(Champ, L, (B) + 5, Cardinal, IdentRegimeEleve, InfosAnnees[TypeGenreAnnee::G].NumeroRegimeEleve,    \
    ConvRegime)                                                                                          \
  E(Champ, L, (B) + 9, Cardinal, IdentRegimeSortie, InfosAnnees[TypeGenreAnnee::G].NumeroRegimeSortie,  \
    ConvSortie)                                                                                          \
  E(Champ, L, (B) + 13, Cardinal, IdentStatutEleve, InfosAnnees[TypeGenreAnnee::G].NumeroStatutEleve,   \
    Ident(StatutEleve, Non, Non, 0))

// One year of the aligned layouts from 14.0.2 (64 bytes from B): the pupil regime mandatory, the old
// empty one reading as none.
#define NV_TS_ANNEE_64(E, L, B, G, ConvMEF, ConvSortie)                                                  \
  E(Champ, L, (B) + 4, Booleen, Redoublant, InfosAnnees[TypeGenreAnnee::G].Redoublant, Copie)            \
  E(Bourrage, L, (B) + 5, 3)                                                                             \
  E(Bourrage, L, (B) + 20, 4)                                                                            \
  E(Champ, L, (B) + 24, Double, DateDebutScolarite, InfosAnnees[TypeGenreAnnee::G].DateDebutScolarite,  \
    Copie)                                                                                               \
  E(Champ, L, (B) + 32, Double, DateFinScolarite, InfosAnnees[TypeGenreAnnee::G].DateFinScolarite, Copie) \
  E(Champ, L, (B) + 40, ASlot(24), NomClasse, InfosAnnees[TypeGenreAnnee::G].NomClasse, Copie)           \
  E(Champ, L, (B), Cardinal, IdentMEF, InfosAnnees[TypeGenreAnnee::G].NumeroMEF, ConvMEF)                \
  E(Crochet, L, (B) + 8, Cardinal, IdentRegimeEleve, RegimeAncien_##G)                                   \
  E(Champ, L, (B) + 12, Cardinal, IdentRegimeSortie, InfosAnnees[TypeGenreAnnee::G].NumeroRegimeSortie, \
    ConvSortie)                                                                                          \
  E(Champ, L, (B) + 16, Cardinal, IdentStatutEleve, InfosAnnees[TypeGenreAnnee::G].NumeroStatutEleve,   \
    Ident(StatutEleve, Non, Non, 0))

// The names of the older layouts: four ANSI texts in 26-byte slots from 4.
#define NV_TS_NOMS_ANSI(E, L)                                                                            \
  E(Champ, L, 4, ASlot(26), Nom, Nom, Copie)                                                             \
  E(Champ, L, 30, ASlot(26), Prenom, Prenom, Copie)                                                      \
  E(Champ, L, 56, ASlot(26), Prenom2, Prenom2, Copie)                                                    \
  E(Champ, L, 82, ASlot(26), Prenom3, Prenom3, Copie)

// The names of the packed layouts: four wide texts of 25 from 4.
#define NV_TS_NOMS_LARGES(E, L)                                                                          \
  E(Champ, L, 4, W(25), Nom, Nom, Copie)                                                                 \
  E(Champ, L, 56, W(25), Prenom, Prenom, Copie)                                                          \
  E(Champ, L, 108, W(25), Prenom2, Prenom2, Copie)                                                       \
  E(Champ, L, 160, W(25), Prenom3, Prenom3, Copie)

// The national pupils' fields of the packed layouts from the birth data on (B: where it starts).
#define NV_TS_ELEVE_GEP_LARGE(E, L, B, ConvSortie)                                                       \
  E(Champ, L, (B) + 616, Double, DateSortieEtablissement, DateSortieEtablissement, Copie)                \
  E(Champ, L, (B) + 624, Booleen, AdhesionTransport, AdhesionTransport, Copie)                           \
  E(Champ, L, (B) + 625, Cardinal, IdPrv, IdPrv, Copie)                                                  \
  E(Champ, L, (B) + 159, W(20), Telephone, Telephone, Copie)                                             \
  E(Champ, L, (B) + 201, Booleen, AvecSMS, AvecSMS, Copie)                                               \
  E(Champ, L, (B) + 202, W(32), Adresse1, Adresse1, Copie)                                               \
  E(Champ, L, (B) + 268, W(32), Adresse2, Adresse2, Copie)                                               \
  E(Champ, L, (B) + 334, W(32), Adresse3, Adresse3, Copie)                                               \
  E(Champ, L, (B) + 400, W(32), Adresse4, Adresse4, Copie)                                               \
  E(Champ, L, (B) + 466, W(5), CodePostal, CodePostal, Copie)                                            \
  E(Champ, L, (B) + 494, W(60), EMail, EMail, Copie)                                                     \
  NV_TS_NAISSANCE_21(E, L, (B))                                                                          \
  NV_TS_ANNEE_67(E, L, (B) + 21, IA_EnCours, Ident(MEFGEP, Non, Non, 0), Ident(RegimeEleve, Non, Non, 0), \
                 ConvSortie)                                                                             \
  NV_TS_ANNEE_67(E, L, (B) + 88, IA_Precedente, Ident(MEFGEP, Non, Non, 0), Ident(RegimeEleve, Non, Non, 0), \
                 ConvSortie)                                                                             \
  E(Champ, L, (B) + 478, Cardinal, IdentVille, NumeroVille, Ident(Ville, Non, Non, 0))                   \
  E(Champ, L, (B) + 482, Cardinal, IdentPays, NumeroPays, Ident(Pays, Non, Non, 0))                      \
  E(Champ, L, (B) + 486, Cardinal, IdentProvenance, NumeroProvenance, Ident(Provenance, Non, Non, 0))    \
  E(Champ, L, (B) + 490, Cardinal, IdentMotifDeSortie, NumeroMotifDeSortie, Ident(MotifDeSortie, Non, Non, 0)) \
  E(Champ, L, (B) + 155, Cardinal, IdentDivision, NumeroDivision, Ident(DivisionGEP, Non, Non, 0))

// The fields of the two aligned layouts from 14.0.2 up to the transport flag (553 bytes).
#define NV_TS_ELEVE_GEP_560(E, L)                                                                        \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  NV_TS_NOMS_ANSI(E, L)                                                                                  \
  E(Champ, L, 108, ASlot(12), NumeroDansEtablissement, NumeroDansEtablissement, Copie)                   \
  E(Ignore, L, 120, Cardinal, IdentResponsablesEleveGEP)                                                 \
  E(Champ, L, 124, ASlot(20), NumeroNational, NumeroNational, Copie)                                     \
  E(Champ, L, 300, ASlot(21), Telephone, Telephone, Copie)                                               \
  E(Champ, L, 321, Booleen, AvecSMS, AvecSMS, Copie)                                                     \
  E(Champ, L, 322, ASlot(33), Adresse1, Adresse1, Copie)                                                 \
  E(Champ, L, 355, ASlot(33), Adresse2, Adresse2, Copie)                                                 \
  E(Champ, L, 388, ASlot(33), Adresse3, Adresse3, Copie)                                                 \
  E(Champ, L, 421, ASlot(33), Adresse4, Adresse4, Copie)                                                 \
  E(Champ, L, 454, ASlot(6), CodePostal, CodePostal, Copie)                                              \
  E(Champ, L, 476, ASlot(68), EMail, EMail, Copie)                                                       \
  E(Champ, L, 544, Double, DateSortieEtablissement, DateSortieEtablissement, Copie)                      \
  E(Champ, L, 552, Booleen, AdhesionTransport, AdhesionTransport, Copie)                                 \
  NV_TS_NAISSANCE_24(E, L, 144)                                                                          \
  NV_TS_ANNEE_64(E, L, 168, IA_EnCours, Ident(MEFGEP, Non, Non, 0), Crochet(RegimeSortieNonLu))          \
  NV_TS_ANNEE_64(E, L, 232, IA_Precedente, Ident(MEFGEP, Non, Non, 0), Crochet(RegimeSortieNonLu))       \
  E(Champ, L, 460, Cardinal, IdentVille, NumeroVille, Ident(Ville, Non, Non, 0))                         \
  E(Champ, L, 464, Cardinal, IdentPays, NumeroPays, Ident(Pays, Non, Non, 0))                            \
  E(Champ, L, 468, Cardinal, IdentProvenance, NumeroProvenance, Ident(Provenance, Non, Non, 0))          \
  E(Champ, L, 472, Cardinal, IdentMotifDeSortie, NumeroMotifDeSortie, Ident(MotifDeSortie, Non, Non, 0)) \
  E(Champ, L, 296, Cardinal, IdentDivision, NumeroDivision, Ident(DivisionGEP, Non, Non, 0))

// The fields of the two oldest layouts up to the e-mail (356 bytes).
#define NV_TS_ELEVE_GEP_424(E, L)                                                                        \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  NV_TS_NOMS_ANSI(E, L)                                                                                  \
  E(Champ, L, 108, ASlot(12), NumeroDansEtablissement, NumeroDansEtablissement, Copie)                   \
  E(Ignore, L, 120, Cardinal, IdentResponsablesEleveGEP)                                                 \
  E(Champ, L, 124, ASlot(20), NumeroNational, NumeroNational, Copie)                                     \
  E(Champ, L, 172, Booleen, Redoublant, InfosAnnees[TypeGenreAnnee::IA_EnCours].Redoublant, Copie)       \
  E(Bourrage, L, 173, 3)                                                                                 \
  E(Ignore, L, 184, Cardinal, IdentMEF)                                                                  \
  E(Champ, L, 188, ASlot(21), Telephone, Telephone, Copie)                                               \
  E(Champ, L, 209, Booleen, AvecSMS, AvecSMS, Copie)                                                     \
  E(Champ, L, 210, ASlot(33), Adresse1, Adresse1, Copie)                                                 \
  E(Champ, L, 243, ASlot(33), Adresse2, Adresse2, Copie)                                                 \
  E(Champ, L, 276, ASlot(33), Adresse3, Adresse3, Copie)                                                 \
  E(Champ, L, 309, ASlot(33), Adresse4, Adresse4, Copie)                                                 \
  E(Champ, L, 342, ASlot(6), CodePostal, CodePostal, Copie)                                              \
  NV_TS_NAISSANCE_ANCIENNE(E, L, 144)                                                                    \
  E(Ignore, L, 152, Cardinal, IdentLieu)                                                                 \
  E(Champ, L, 168, Cardinal, IdentMEF, InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroMEF,                \
    Ident(MEFGEP, Non, Non, 0))                                                                          \
  E(Crochet, L, 176, Cardinal, IdentRegimeEleve, RegimeAncien_IA_EnCours)                                \
  E(Champ, L, 348, Cardinal, IdentVille, NumeroVille, Ident(Ville, Non, Non, 0))                         \
  E(Champ, L, 352, Cardinal, IdentPays, NumeroPays, Ident(Pays, Non, Non, 0))                            \
  E(Champ, L, 180, Cardinal, IdentDivision, NumeroDivision, Ident(DivisionGEP, Non, Non, 0))

#define NV_STOCKAGE_EleveGEP(E)                                                                          \
  E(Nom, "ELEVEGEP")                                                                                     \
  E(Regles, TReglesNetEleveGEP)                                                                          \
  E(Famille, ZYV)                                                                                        \
  E(Choix, ZYVAvant1305, TousProduits, 13, 0, 5)                                                         \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                               \
  E(Choix, ZYVAvant1402, TousProduits, 14, 0, 2)                                                         \
  E(Choix, ZYVAvant1500, TousProduits, 15, 0, 0, 0)                                                      \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                      \
                                                                                                         \
  E(Courante, TNetEleveGEP, "TypeNetEleveGEP", Bloc, 899)                                                \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  NV_TS_NOMS_LARGES(E, Courante)                                                                         \
  E(Champ, Courante, 212, W(11), NumeroDansEtablissement, NumeroDansEtablissement, Copie)                \
  E(Champ, Courante, 236, W(16), NumeroNational, NumeroNational, Copie)                                  \
  NV_TS_ELEVE_GEP_LARGE(E, Courante, 270, Ident(RegimeSortie, Oui, Non, 0))                              \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetEleveGEPZYVAvant1600, "TypeNetEleveGEPZYVAvant1600", Bloc, 903)          \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  NV_TS_NOMS_LARGES(E, ZYVAvant1600)                                                                     \
  E(Champ, ZYVAvant1600, 212, W(11), NumeroDansEtablissement, NumeroDansEtablissement, Copie)            \
  E(Ignore, ZYVAvant1600, 236, Cardinal, IdentResponsablesEleveGEP)                                      \
  E(Champ, ZYVAvant1600, 240, W(16), NumeroNational, NumeroNational, Copie)                              \
  NV_TS_ELEVE_GEP_LARGE(E, ZYVAvant1600, 274, Crochet(RegimeSortieNonLu))                                \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetEleveGEPZYVAvant1500, "TypeNetEleveGEPZYVAvant1500", Bloc, 560)          \
  NV_TS_ELEVE_GEP_560(E, ZYVAvant1500)                                                                   \
  E(Bourrage, ZYVAvant1500, 553, 3)                                                                      \
  E(Champ, ZYVAvant1500, 556, Cardinal, IdPrv, IdPrv, Copie)                                             \
                                                                                                         \
  E(Ancienne, ZYVAvant1402, TNetEleveGEPZYVAvant1402, "TypeNetEleveGEPZYVAvant1402", Bloc, 560)          \
  NV_TS_ELEVE_GEP_560(E, ZYVAvant1402)                                                                   \
  E(Bourrage, ZYVAvant1402, 553, 7)                                                                      \
                                                                                                         \
  E(Ancienne, ZYVAvant1400, TNetEleveGEPZYVAvant1400, "TypeNetEleveGEPZYVAvant1400", Bloc, 432)          \
  NV_TS_ELEVE_GEP_424(E, ZYVAvant1400)                                                                   \
  E(Champ, ZYVAvant1400, 356, ASlot(68), EMail, EMail, Copie)                                            \
  E(Champ, ZYVAvant1400, 424, Double, DateSortieEtablissement, DateSortieEtablissement, Copie)           \
                                                                                                         \
  E(Ancienne, ZYVAvant1305, TNetEleveGEPZYVAvant1305, "TypeNetEleveGEPZYVAvant1305", Bloc, 424)          \
  NV_TS_ELEVE_GEP_424(E, ZYVAvant1305)                                                                   \
  E(Champ, ZYVAvant1305, 356, ASlot(68), EMail, EMail, Copie)
// clang-format on

NV_STOCKAGE(EleveGEP)

}  // namespace nv
