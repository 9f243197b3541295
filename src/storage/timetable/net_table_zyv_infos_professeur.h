// Storage of two tables of older bases, read and never written:
// - "PRECISION" (files whose major version is below 14): 28-byte aligned blocks read into the table of
//   the old precisions, which the instantiator adds to the base (model/timetable/table_zyv_anciennes_
//   precisions.h); the resource is resolved in the table of its kind, and a kind beyond the rooms is
//   reported ("Ressource inexistante") with resource 0;
// - "INFOSPROFESSEUR" (files before 16.0.0.0): one record per teacher, registered without in-memory
//   table: each record is applied at once to the teacher it names through the teachers' service, in
//   file order (588-byte packed layout before 16, 344-byte aligned before 15, 288-byte before 14).
//
// Applying a record: a teacher that does not exist or may not be modified is left alone. The maiden
// name, grade, modalities, function, support nature, recruitment discipline (the old empty discipline
// reads as none), echelon, support and dates are set. When the record gives any of the four address
// lines, the postcode, either phone, the town or the country, all nine replace the teacher's address,
// empty or not; otherwise the address is not touched. The school-base login is then given the stored
// login when it is free for that teacher, else the teacher's initial login, with the stored password
// and its hidden flag: the 16 layout's enciphered values as they are, the 15 layout's older scrambled
// texts enciphered anew (the password upper-cased; the deployment's marker of an empty password gives
// the empty password); the 14 layout stores neither, and the login is left as it is. Login and password
// texts are only ever handled enciphered: no error, trace or log carries them. A failure of these steps
// is silent, and the next record is read.
//
// Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "kernel/utilisateurs_droits.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_anciennes_precisions.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"
#include "storage/timetable/references_genre_zyv.h"

namespace nv {

class TBaseXiDrv;

struct TReglesNetPrecision {
  // The resource in the table of the record's kind (read after the kind); a kind beyond the rooms is
  // reported and gives 0.
  static void Ressource(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypePrecision& AArticle);
};

// clang-format off
#define NV_STOCKAGE_Precision(E)                                                                        \
  E(Nom, "PRECISION")                                                                                   \
  E(Regles, TReglesNetPrecision)                                                                        \
  E(Famille, ZYV)                                                                                       \
  E(TableAjoutee)                                                                                       \
  E(Choix, ZYVAvant14, TousProduits, 14)                                                                \
  E(Ancienne, ZYVAvant14, TNetPrecisionZYVAvant14, "TypeNetPrecisionZYVAvant14", Bloc, 28)              \
  E(Champ, ZYVAvant14, 0, Cardinal, Ident, Ident, Copie)                                                \
  E(Champ, ZYVAvant14, 20, Cardinal, NbRessources, NbRessources, Copie)                                 \
  E(Champ, ZYVAvant14, 24, Octet, GenreRessource, GenreRessource, Copie)                                \
  E(Bourrage, ZYVAvant14, 25, 3)                                                                        \
  E(Champ, ZYVAvant14, 4, Cardinal, IdentRelationCours, NumeroRelationCours,                            \
    Ident(RelationCoursRessource, Oui, Non, 0))                                                         \
  E(Champ, ZYVAvant14, 8, Cardinal, IdentCours, NumeroCours, Ident(Cours, Oui, Non, 0))                 \
  E(Champ, ZYVAvant14, 12, Cardinal, IdentProfesseur, NumeroProfesseur, Ident(Professeur, Oui, Non, 0)) \
  E(Crochet, ZYVAvant14, 16, Cardinal, IdentRessource, Ressource)
// clang-format on

NV_STOCKAGE(Precision)

// The transfer record of an old teacher-information record (every layout).
struct TypeInfosProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  std::string NomJeuneFille, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroTel1, NumeroTel2;
  uint32_t NumeroVille = 0, NumeroPays = 0, NumeroGrade = 0, EchelonGrade = 0, NumeroModaliteAffectation = 0,
           NumeroModaliteService = 0, NumeroFonctionProf = 0, NumeroNatureSupport = 0, NumeroDisciplineRecrut = 0;
  uint8_t Support = 0;
  double DateGrade = 0, DateAffectation = 0, DateInspection = 0;
  std::array<uint8_t, 68> LoginCrypte{};       // the 16 layout: enciphered
  std::array<uint8_t, 28> MotDePasseCrypte{};  // the 16 layout: enciphered
  std::array<uint8_t, 37> AncienLogin{};       // the 15 layout: a short string of the older scrambled form
  std::array<uint8_t, 17> AncienMotDePasse{};  // the 15 layout: the same
  bool MasquerMDP = false;
};
// No in-memory table receives these records: the name stands for the class the declaration asks.
using TXiInfosProfesseur = TXiProfesseur;

// What one record gives a teacher (see the top of this file). ALogin, AMotDePasse: enciphered;
// ATransfererLogin: whether the login, password and flag are taken. Stops silently at any failure.
struct TInfosProfesseurAReporter {
  const TypeInfosProfesseur* Infos = nullptr;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  bool MasquerMDP = false;
  bool TransfererLogin = false;
};
void ReporterInfosProfesseurAvantDravon(TBaseXiDrv* ABase, const TInfosProfesseurAReporter& AReport);
// The record read in a layout of that size (588, 344 or 288 bytes) applied to its teacher; a failure is
// swallowed.
void ReporterInfosProfesseurLu(TNetXi& ATable, const TypeInfosProfesseur& AInfos, int32_t ATailleDisposition);

template <class B>
class TReportInfosProfesseur : public B {
 public:
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, TypeInfosProfesseur& AArticle,
                                    TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    ReporterInfosProfesseurLu(*this, AArticle, B::Disposition::Taille);
    return erreur;
  }
};

struct TReglesNetInfosProfesseur {
  // The recruitment discipline (mandatory); the old empty discipline reads as none.
  static void DisciplineRecrut(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                               TypeInfosProfesseur& AArticle);
};

// clang-format off
// The references, in the order they are converted, at the offsets of the aligned layouts.
#define NV_STOCKAGE_INFOS_PROFESSEUR_REFERENCES(E, L, OProf, OVille, OPays, OGrade, OModAff, OModServ, OFonction, ONature, ODisc) \
  E(Champ, L, OProf, Cardinal, IdentProfesseur, NumeroProfesseur, Ident(Professeur, Oui, Non, 0))        \
  E(Champ, L, OGrade, Cardinal, IdentGrade, NumeroGrade, Ident(Grade, Non, Non, 0))                      \
  E(Champ, L, OModAff, Cardinal, IdentModaliteAffectation, NumeroModaliteAffectation,                    \
    Ident(ModaliteAffectation, Non, Non, 0))                                                            \
  E(Champ, L, OModServ, Cardinal, IdentModaliteService, NumeroModaliteService, Ident(ModaliteService, Non, Non, 0)) \
  E(Champ, L, OFonction, Cardinal, IdentFonctionProf, NumeroFonctionProf, Ident(FonctionProf, Non, Non, 0)) \
  E(Champ, L, ONature, Cardinal, IdentNatureSupport, NumeroNatureSupport, Ident(NatureSupport, Non, Non, 0)) \
  E(Champ, L, OVille, Cardinal, IdentVille, NumeroVille, Ident(Ville, Non, Non, 0))                      \
  E(Champ, L, OPays, Cardinal, IdentPays, NumeroPays, Ident(Pays, Non, Non, 0))                          \
  E(Crochet, L, ODisc, Cardinal, IdentDisciplineRecrut, DisciplineRecrut)

// Bytes 0 to 287 of the 15 and 14 layouts.
#define NV_STOCKAGE_INFOS_PROFESSEUR_288(E, L)                                                          \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 8, A(30), NomJeuneFille, NomJeuneFille, Copie)                                            \
  E(Champ, L, 39, A(32), Adresse1, Adresse1, Copie)                                                     \
  E(Champ, L, 72, A(32), Adresse2, Adresse2, Copie)                                                     \
  E(Champ, L, 105, A(32), Adresse3, Adresse3, Copie)                                                    \
  E(Champ, L, 138, A(32), Adresse4, Adresse4, Copie)                                                    \
  E(Champ, L, 171, A(5), CodePostal, CodePostal, Copie)                                                 \
  E(Bourrage, L, 177, 3)                                                                                \
  E(Champ, L, 188, A(20), NumeroTel1, NumeroTel1, Copie)                                                \
  E(Champ, L, 209, A(20), NumeroTel2, NumeroTel2, Copie)                                                \
  E(Bourrage, L, 230, 2)                                                                                \
  E(Champ, L, 236, Cardinal, EchelonGrade, EchelonGrade, Copie)                                         \
  E(Champ, L, 260, Octet, Support, Support, Copie)                                                      \
  E(Bourrage, L, 261, 3)                                                                                \
  E(Champ, L, 264, Double, DateGrade, DateGrade, Copie)                                                 \
  E(Champ, L, 272, Double, DateAffectation, DateAffectation, Copie)                                     \
  E(Champ, L, 280, Double, DateInspection, DateInspection, Copie)                                       \
  NV_STOCKAGE_INFOS_PROFESSEUR_REFERENCES(E, L, 4, 180, 184, 232, 240, 244, 248, 252, 256)

#define NV_STOCKAGE_InfosProfesseur(E)                                                                  \
  E(Nom, "INFOSPROFESSEUR")                                                                             \
  E(Regles, TReglesNetInfosProfesseur)                                                                  \
  E(Famille, ZYV)                                                                                       \
  E(SansTable)                                                                                          \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                              \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                     \
                                                                                                        \
  E(Ancienne, ZYVAvant1600, TNetInfosProfesseurZYVAvant1600, "TypeNetInfosProfesseurZYVAvant1600", Bloc, 588, \
    TReportInfosProfesseur)                                                                             \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1600, 8, W(30), NomJeuneFille, NomJeuneFille, Copie)                                 \
  E(Champ, ZYVAvant1600, 70, W(32), Adresse1, Adresse1, Copie)                                          \
  E(Champ, ZYVAvant1600, 136, W(32), Adresse2, Adresse2, Copie)                                         \
  E(Champ, ZYVAvant1600, 202, W(32), Adresse3, Adresse3, Copie)                                         \
  E(Champ, ZYVAvant1600, 268, W(32), Adresse4, Adresse4, Copie)                                         \
  E(Champ, ZYVAvant1600, 334, W(5), CodePostal, CodePostal, Copie)                                      \
  E(Champ, ZYVAvant1600, 354, W(20), NumeroTel1, NumeroTel1, Copie)                                     \
  E(Champ, ZYVAvant1600, 396, W(20), NumeroTel2, NumeroTel2, Copie)                                     \
  E(Champ, ZYVAvant1600, 442, Cardinal, EchelonGrade, EchelonGrade, Copie)                              \
  E(Champ, ZYVAvant1600, 466, Octet, Support, Support, Copie)                                           \
  E(Champ, ZYVAvant1600, 467, Double, DateGrade, DateGrade, Copie)                                      \
  E(Champ, ZYVAvant1600, 475, Double, DateAffectation, DateAffectation, Copie)                          \
  E(Champ, ZYVAvant1600, 483, Double, DateInspection, DateInspection, Copie)                            \
  E(Champ, ZYVAvant1600, 491, Brut(68), Login, LoginCrypte, Copie)                                      \
  E(Champ, ZYVAvant1600, 559, Brut(28), MotDePasseInternet, MotDePasseCrypte, Copie)                    \
  E(Champ, ZYVAvant1600, 587, Booleen, MasquerMDPInternet, MasquerMDP, Copie)                           \
  NV_STOCKAGE_INFOS_PROFESSEUR_REFERENCES(E, ZYVAvant1600, 4, 346, 350, 438, 446, 450, 454, 458, 462)   \
                                                                                                        \
  E(Ancienne, ZYVAvant1500, TNetInfosProfesseurZYVAvant1500, "TypeNetInfosProfesseurZYVAvant1500", Bloc, 344, \
    TReportInfosProfesseur)                                                                             \
  NV_STOCKAGE_INFOS_PROFESSEUR_288(E, ZYVAvant1500)                                                     \
  E(Champ, ZYVAvant1500, 288, Brut(37), LoginCrypte, AncienLogin, Copie)                                \
  E(Champ, ZYVAvant1500, 325, Brut(17), MotDePasseInternet, AncienMotDePasse, Copie)                    \
  E(Champ, ZYVAvant1500, 342, Booleen, MasquerMDPInternet, MasquerMDP, Copie)                           \
  E(Bourrage, ZYVAvant1500, 343, 1)                                                                     \
                                                                                                        \
  E(Ancienne, ZYVAvant1400, TNetInfosProfesseurZYVAvant1400, "TypeNetInfosProfesseurZYVAvant1400", Bloc, 288, \
    TReportInfosProfesseur)                                                                             \
  NV_STOCKAGE_INFOS_PROFESSEUR_288(E, ZYVAvant1400)
// clang-format on

NV_STOCKAGE(InfosProfesseur)

}  // namespace nv
