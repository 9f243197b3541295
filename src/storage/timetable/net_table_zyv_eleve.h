// Storage of the pupils ("ELEVE"): the current 493-byte block, the 938-byte layout of the 15 format and
// four aligned layouts of the older formats with ANSI texts (584 and 576 bytes from 14.0.2, 448 and 440
// bytes before). No layout holds a string: each is one block.
//
// Reading, whatever the layout: the national division's name is kept only when a national division
// (not a part) of that name exists, else it reads empty (and is written back empty). In the older
// layouts the pupil regime is mandatory and the old empty one (without long label) reads as none; the
// two oldest hold one year (the current one, without status, dates nor class name), a birthplace of the
// old places table instead of a birth town (handed to that table, when the base holds it, with the
// pupil's Ident) and no birth country (the nationality is taken). Their default establishment, and the
// 14.0.2 layout's, is the main one when the base has at most one, else none; the later ones store an old
// establishment's Ident, translated through "SuppressionEtablissementZYVAvantDravon" into a base
// establishment's.
//
// The older layouts kept the pupil's address, telephone and e-mail inside the record: reading one makes
// an address through the addresses' service (`CreerCoordonneesEleveAvant1600`; none when the record
// holds no address datum; the SMS permission alone makes one; the e-mail is allowed when it is not
// blank).
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/timetable/table_zyv_eleve.h"
#include "storage/shared/coordonnees_extraites.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_table_zyv_eleve_gep.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

class TBaseXiZYV;

// The address made from an older pupil's data (see the top of this file); 0 when none.
uint32_t CreerCoordonneesEleveAvant1600(TBaseXiDrv* ABaseXiDrv, const std::string& AAdresse1,
                                        const std::string& AAdresse2, const std::string& AAdresse3,
                                        const std::string& AAdresse4, const std::string& ACodePostal,
                                        uint32_t ANumeroVille, uint32_t ANumeroPays, const std::string& AEMail,
                                        const std::string& ATelephone, bool AAvecSMS);
// Hands an old birthplace (not 0) and the pupil's Ident to the old places table when the base holds it.
void MemoriserLieuEleveAvant1400(TBaseXiZYV* ABaseXiZYV, uint32_t AIdentLieu, uint32_t AIdentEleve);

// What the hooks of an older layout gather for the address made after the record's conversion.
struct TDonneesEleveAncien {
  virtual ~TDonneesEleveAncien() = default;
  std::string Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, EMail, Telephone;
  uint32_t IdentVille = 0;
  uint32_t IdentPays = 0;
  bool AvecSMS = false;
};

struct TReglesNetEleve {
  // The hooks look into no table of their own (the national divisions, the regimes, the countries, the
  // old places and the translation of establishments): a load reads the articles in series. The older
  // layouts' policy, which gathers each record's address in the storage object, keeps them one by one.
  static constexpr bool CrochetsEnSerie = true;
  static void RegimeAncien_IA_EnCours(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleve& A);
  static void RegimeAncien_IA_Precedente(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleve& A);
  static void PaysNatEtNaissance(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleve& A);
  // The old birthplace, handed to the old places table.
  static void Lieu(stockage::TContexteCodec& C, const uint32_t& AIdentLieu, TypeEleve& A);
  // The national division's name: kept when a national division of that name exists; written as it is.
  static void DivisionGEP(stockage::TContexteCodec& C, const std::string& ANom, TypeEleve& A);
  static void DivisionGEP(stockage::TContexteCodec& C, const TypeEleve& A, std::string& ANom);
  // An old establishment's Ident, translated into a base establishment's.
  static void EtablissementTraduit(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleve& A);
  // The address data gathered.
  static void Adresse1(stockage::TContexteCodec& C, const std::string& V, TypeEleve& A);
  static void Adresse2(stockage::TContexteCodec& C, const std::string& V, TypeEleve& A);
  static void Adresse3(stockage::TContexteCodec& C, const std::string& V, TypeEleve& A);
  static void Adresse4(stockage::TContexteCodec& C, const std::string& V, TypeEleve& A);
  static void CodePostal(stockage::TContexteCodec& C, const std::string& V, TypeEleve& A);
  static void EMail(stockage::TContexteCodec& C, const std::string& V, TypeEleve& A);
  static void Telephone(stockage::TContexteCodec& C, const std::string& V, TypeEleve& A);
  static void IdentVille(stockage::TContexteCodec& C, const uint32_t& V, TypeEleve& A);
  static void IdentPays(stockage::TContexteCodec& C, const uint32_t& V, TypeEleve& A);
  static void AvecSMS(stockage::TContexteCodec& C, const bool& V, TypeEleve& A);
};

// The work after an older pupil's conversion: the default establishment of the layouts without one
// (ARegleEtablissementPrincipal), then the address.
void ConvertirEleveAncien(TNetXi& ATable, const TDonneesEleveAncien& ADonnees, TypeEleve& AArticle,
                          IPtr<IErreur>& AErreur, bool ARegleEtablissementPrincipal);

template <bool ARegleEtablissementPrincipal, class B>
class TEleveAncien : public B, public TDonneesEleveAncien {
 public:
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    static_cast<TDonneesEleveAncien&>(*this) = TDonneesEleveAncien();
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    ConvertirEleveAncien(*this, *this, AArticle, erreur, ARegleEtablissementPrincipal);
    return erreur;
  }
};
template <class B>
using TEleveAvant1500 = TEleveAncien<true, B>;
template <class B>
using TEleveAvant1600 = TEleveAncien<false, B>;

// clang-format off
// The address data of the older layouts: the e-mail at M, the telephone at T, the SMS flag at S, the
// four lines from A (each 33 bytes), the postal code at P, town and country at V and V + 4.
#define NV_TS_ADRESSE_ELEVE_ANSI(E, L, M, T, S, A, P, V)                                                  \
  E(Crochet, L, M, ASlot(61), EMail, EMail)                                                              \
  E(Crochet, L, T, ASlot(21), Telephone, Telephone)                                                      \
  E(Crochet, L, S, Booleen, AvecSMS, AvecSMS)                                                            \
  E(Crochet, L, A, ASlot(33), Adresse1, Adresse1)                                                        \
  E(Crochet, L, (A) + 33, ASlot(33), Adresse2, Adresse2)                                                 \
  E(Crochet, L, (A) + 66, ASlot(33), Adresse3, Adresse3)                                                 \
  E(Crochet, L, (A) + 99, ASlot(33), Adresse4, Adresse4)                                                 \
  E(Crochet, L, P, ASlot(9), CodePostal, CodePostal)                                                     \
  E(Crochet, L, V, Cardinal, IdentVille, IdentVille)                                                     \
  E(Crochet, L, (V) + 4, Cardinal, IdentPays, IdentPays)

// The current layout's fields after the birth data and years (from 401).
#define NV_TS_ELEVE_FIN_COURANTE(E, L)                                                                   \
  E(Champ, L, 447, W(11), NumeroDansEtablissement, NumeroDansEtablissement, Copie)                       \
  E(Champ, L, 471, Double, DateSortieEtablissement, DateSortieEtablissement, Copie)                      \
  E(Champ, L, 479, Booleen, EstDelegue, EstDelegue, Copie)                                               \
  E(Champ, L, 480, Booleen, AdhesionTransport, AdhesionTransport, Copie)                                 \
  E(Champ, L, 481, Cardinal, IdPrv, IdPrv, Copie)

// The fields of the two oldest layouts but the establishment's number and leaving date (0 to 424).
#define NV_TS_ELEVE_440(E, L)                                                                            \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  NV_TS_NOMS_ANSI(E, L)                                                                                  \
  E(Champ, L, 108, ASlot(20), NumeroNational, NumeroNational, Copie)                                     \
  E(Champ, L, 156, Booleen, Redoublant, InfosAnnees[TypeGenreAnnee::IA_EnCours].Redoublant, Copie)       \
  E(Bourrage, L, 157, 3)                                                                                 \
  NV_TS_NAISSANCE_ANCIENNE(E, L, 128)                                                                    \
  E(Crochet, L, 136, Cardinal, IdentLieu, Lieu)                                                          \
  E(Champ, L, 152, Cardinal, IdentMEF, InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroMEF,                \
    Ident(MEF, Non, Non, 0))                                                                             \
  E(Crochet, L, 160, Cardinal, IdentRegimeEleve, RegimeAncien_IA_EnCours)                                \
  E(Champ, L, 164, Cardinal, IdentRegimeSortie, InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeSortie, \
    Ident(RegimeSortie, Oui, Non, 0))                                                                    \
  E(Champ, L, 188, Cardinal, IdentEleveGEP, NumeroEleveGEP, Ident(EleveGEP, Non, Non, 0))                \
  E(Crochet, L, 168, ASlot(20), NomDivisionGEP, DivisionGEP)                                             \
  NV_TS_ADRESSE_ELEVE_ANSI(E, L, 192, 253, 274, 275, 407, 416)                                           \
  E(Champ, L, 424, ASlot(16), NumeroDansEtablissement, NumeroDansEtablissement, Copie)

// The fields of the two aligned layouts from 14.0.2 (0 to 570).
#define NV_TS_ELEVE_576(E, L)                                                                            \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  NV_TS_NOMS_ANSI(E, L)                                                                                  \
  E(Champ, L, 108, ASlot(20), NumeroNational, NumeroNational, Copie)                                     \
  E(Champ, L, 544, ASlot(16), NumeroDansEtablissement, NumeroDansEtablissement, Copie)                   \
  E(Champ, L, 560, Double, DateSortieEtablissement, DateSortieEtablissement, Copie)                      \
  E(Champ, L, 568, Booleen, EstDelegue, EstDelegue, Copie)                                               \
  E(Champ, L, 569, Booleen, AdhesionTransport, AdhesionTransport, Copie)                                 \
  E(Bourrage, L, 570, 2)                                                                                 \
  NV_TS_NAISSANCE_24(E, L, 128)                                                                          \
  NV_TS_ANNEE_64(E, L, 152, IA_EnCours, Ident(MEF, Non, Non, 0), Ident(RegimeSortie, Oui, Non, 0))       \
  NV_TS_ANNEE_64(E, L, 216, IA_Precedente, Ident(MEF, Non, Non, 0), Ident(RegimeSortie, Oui, Non, 0))    \
  E(Champ, L, 536, Cardinal, IdentProvenance, NumeroProvenance, Ident(Provenance, Non, Non, 0))          \
  E(Champ, L, 540, Cardinal, IdentMotifDeSortie, NumeroMotifDeSortie, Ident(MotifDeSortie, Non, Non, 0)) \
  E(Champ, L, 300, Cardinal, IdentEleveGEP, NumeroEleveGEP, Ident(EleveGEP, Non, Non, 0))                \
  E(Crochet, L, 280, ASlot(20), NomDivisionGEP, DivisionGEP)                                             \
  NV_TS_ADRESSE_ELEVE_ANSI(E, L, 304, 365, 386, 387, 519, 528)

#define NV_STOCKAGE_Eleve(E)                                                                             \
  E(Nom, "ELEVE")                                                                                        \
  E(Regles, TReglesNetEleve)                                                                             \
  E(Famille, ZYV)                                                                                        \
  E(Choix, ZYVAvant1305, TousProduits, 13, 0, 5)                                                         \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                               \
  E(Choix, ZYVAvant1402, TousProduits, 14, 0, 2)                                                         \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                     \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                      \
                                                                                                         \
  E(Courante, TNetEleve, "TypeNetEleve", Bloc, 493)                                                      \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  NV_TS_NOMS_LARGES(E, Courante)                                                                         \
  E(Champ, Courante, 212, W(16), NumeroNational, NumeroNational, Copie)                                  \
  NV_TS_ELEVE_FIN_COURANTE(E, Courante)                                                                  \
  NV_TS_NAISSANCE_21(E, Courante, 246)                                                                   \
  NV_TS_ANNEE_67(E, Courante, 267, IA_EnCours, Ident(MEF, Non, Non, 0), Ident(RegimeEleve, Non, Non, 0), \
                 Ident(RegimeSortie, Oui, Non, 0))                                                       \
  NV_TS_ANNEE_67(E, Courante, 334, IA_Precedente, Ident(MEF, Non, Non, 0), Ident(RegimeEleve, Non, Non, 0), \
                 Ident(RegimeSortie, Oui, Non, 0))                                                       \
  E(Champ, Courante, 439, Cardinal, IdentProvenance, NumeroProvenance, Ident(Provenance, Non, Non, 0))   \
  E(Champ, Courante, 443, Cardinal, IdentMotifDeSortie, NumeroMotifDeSortie,                             \
    Ident(MotifDeSortie, Non, Non, 0))                                                                   \
  E(Champ, Courante, 435, Cardinal, IdentEleveGEP, NumeroEleveGEP, Ident(EleveGEP, Non, Non, 0))         \
  E(Crochet, Courante, 401, W(16), NomDivisionGEP, DivisionGEP)                                          \
  E(Champ, Courante, 485, Cardinal, IdentDefautEtablissement, NumeroDefautEtablissement,                 \
    Ident(EtablissementBase, Non, Non, 0))                                                               \
  E(Champ, Courante, 489, Cardinal, IdentCoordonnees, NumeroCoordonnees, Ident(Coordonnees, Non, Non, 0)) \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetEleveZYVAvant1600, "TypeNetEleveZYVAvant1600", Bloc, 938, TEleveAvant1600) \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  NV_TS_NOMS_LARGES(E, ZYVAvant1600)                                                                     \
  E(Champ, ZYVAvant1600, 212, W(16), NumeroNational, NumeroNational, Copie)                              \
  E(Champ, ZYVAvant1600, 896, W(11), NumeroDansEtablissement, NumeroDansEtablissement, Copie)            \
  E(Champ, ZYVAvant1600, 920, Double, DateSortieEtablissement, DateSortieEtablissement, Copie)           \
  E(Champ, ZYVAvant1600, 928, Booleen, EstDelegue, EstDelegue, Copie)                                    \
  E(Champ, ZYVAvant1600, 929, Booleen, AdhesionTransport, AdhesionTransport, Copie)                      \
  E(Champ, ZYVAvant1600, 930, Cardinal, IdPrv, IdPrv, Copie)                                             \
  NV_TS_NAISSANCE_21(E, ZYVAvant1600, 246)                                                               \
  NV_TS_ANNEE_67(E, ZYVAvant1600, 267, IA_EnCours, Ident(MEF, Non, Non, 0), Crochet(RegimeAncien_IA_EnCours), \
                 Ident(RegimeSortie, Oui, Non, 0))                                                       \
  NV_TS_ANNEE_67(E, ZYVAvant1600, 334, IA_Precedente, Ident(MEF, Non, Non, 0),                           \
                 Crochet(RegimeAncien_IA_Precedente), Ident(RegimeSortie, Oui, Non, 0))                  \
  E(Champ, ZYVAvant1600, 888, Cardinal, IdentProvenance, NumeroProvenance, Ident(Provenance, Non, Non, 0)) \
  E(Champ, ZYVAvant1600, 892, Cardinal, IdentMotifDeSortie, NumeroMotifDeSortie,                         \
    Ident(MotifDeSortie, Non, Non, 0))                                                                   \
  E(Champ, ZYVAvant1600, 435, Cardinal, IdentEleveGEP, NumeroEleveGEP, Ident(EleveGEP, Non, Non, 0))     \
  E(Crochet, ZYVAvant1600, 401, W(16), NomDivisionGEP, DivisionGEP)                                      \
  E(Crochet, ZYVAvant1600, 934, Cardinal, IdentDefautEtablissement, EtablissementTraduit)                \
  E(Crochet, ZYVAvant1600, 439, W(60), EMail, EMail)                                                     \
  E(Crochet, ZYVAvant1600, 561, W(20), Telephone, Telephone)                                             \
  E(Crochet, ZYVAvant1600, 603, Booleen, AvecSMS, AvecSMS)                                               \
  E(Crochet, ZYVAvant1600, 604, W(32), Adresse1, Adresse1)                                               \
  E(Crochet, ZYVAvant1600, 670, W(32), Adresse2, Adresse2)                                               \
  E(Crochet, ZYVAvant1600, 736, W(32), Adresse3, Adresse3)                                               \
  E(Crochet, ZYVAvant1600, 802, W(32), Adresse4, Adresse4)                                               \
  E(Crochet, ZYVAvant1600, 868, W(5), CodePostal, CodePostal)                                            \
  E(Crochet, ZYVAvant1600, 880, Cardinal, IdentVille, IdentVille)                                        \
  E(Crochet, ZYVAvant1600, 884, Cardinal, IdentPays, IdentPays)                                          \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetEleveZYVAvant1500, "TypeNetEleveZYVAvant1500", Bloc, 584, TEleveAvant1600) \
  NV_TS_ELEVE_576(E, ZYVAvant1500)                                                                       \
  E(Champ, ZYVAvant1500, 572, Cardinal, IdPrv, IdPrv, Copie)                                             \
  E(Crochet, ZYVAvant1500, 576, Cardinal, IdentDefautEtablissement, EtablissementTraduit)                \
  E(Bourrage, ZYVAvant1500, 580, 4)                                                                      \
                                                                                                         \
  E(Ancienne, ZYVAvant1402, TNetEleveZYVAvant1402, "TypeNetEleveZYVAvant1402", Bloc, 576, TEleveAvant1500) \
  NV_TS_ELEVE_576(E, ZYVAvant1402)                                                                       \
  E(Bourrage, ZYVAvant1402, 572, 4)                                                                      \
                                                                                                         \
  E(Ancienne, ZYVAvant1400, TNetEleveZYVAvant1400, "TypeNetEleveZYVAvant1400", Bloc, 448, TEleveAvant1500) \
  NV_TS_ELEVE_440(E, ZYVAvant1400)                                                                       \
  E(Champ, ZYVAvant1400, 440, Double, DateSortieEtablissement, DateSortieEtablissement, Copie)           \
                                                                                                         \
  E(Ancienne, ZYVAvant1305, TNetEleveZYVAvant1305, "TypeNetEleveZYVAvant1305", Bloc, 440, TEleveAvant1500)  \
  NV_TS_ELEVE_440(E, ZYVAvant1305)
// clang-format on

NV_STOCKAGE(Eleve)

}  // namespace nv
