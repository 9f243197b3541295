// Storage of this product's former establishment tables, read only from its files before 16 and
// registered without in-memory table: "ETABLISSEMENTZYVAVANTDRAVON" (the school itself and the other
// establishments; every record becomes at once a shared establishment with its coordinates and a base
// establishment, the old Ident translated into the new base establishment's under
// "SuppressionEtablissementZYVAvantDravon") and "ETABLISSEMENTVS" (establishments named by teachers; each
// becomes a shared establishment used for services elsewhere, translated under
// "SuppressionEtablissementVSAvantDravon").
//
// After the whole file is read, the towns kept as labels are found or created (with no department code)
// and given to the establishments' coordinates, base establishment by base establishment in number
// order, so that a conversion gives the same Idents on every run.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "kernel/convertisseurs.h"
#include "model/params/service_drv_etablissement.h"
#include "model/shared/table_drv_etablissement.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

class TBaseXiDrv;

inline constexpr const char* NomTranslateurEtablissementZYV = "SuppressionEtablissementZYVAvantDravon";
inline constexpr const char* NomTranslateurEtablissementVS = "SuppressionEtablissementVSAvantDravon";

// The transfer record of an old establishment (both layouts).
struct TypeEtablissementZYVAvantDravon {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t RangEtablissement = 0;
  std::string Adresse;
  uint32_t NumeroGenreEtablissement = 0;
  std::string NumeroRNE, CP, Ville, Academie, Departement, TelSecretariat, TelScolarite, Fax;
  double DateFichiersGEP = 0;
  std::string NumeroRNESTS;
  int32_t AnneeScolaireSTS = 0;
  uint8_t Statut = 0;
  bool Sensible = false;
  uint8_t OrigineConstruction = 0;
  std::string CheminExportationTamBrix;
};
// No in-memory table receives these records: the name stands for the class the declaration asks.
using TXiEtablissementZYVAvantDravon = TXiEtablissement;

// An old establishment named by teachers.
struct TypeEtablissementVS {
  uint32_t Ident = 0;
  std::string Nom;
};
using TXiEtablissementVS = TXiEtablissement;

// Where an old establishment was, kept until the towns are converted after the read.
struct TypeLocalisationEtablissement {
  std::string LibelleVille;
  std::string ChaineDepartement;
};

// The old establishments' Idents into the new base establishments' Idents; after the read, the towns.
class TConvertisseurEtablissementZYVAvantDravon : public TTranslateurCardinal,
                                                  public virtual IConvertisseurPostLecture {
  NV_CLASSE(TConvertisseurEtablissementZYVAvantDravon, TTranslateurCardinal)
 public:
  explicit TConvertisseurEtablissementZYVAvantDravon(TBaseXi* ABaseXi);

  void MemoriserLocalisation(uint32_t ANumeroEtablissementBase, const TypeLocalisationEtablissement& ALocalisation);
  // For each base establishment remembered, in number order: its town label converted (no department
  // code); when that gives a town or a department, they go into its establishment's coordinates. The
  // department text kept takes no part.
  void TraiterPostLecture() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TBaseXiDrv* FBaseXiDrv;  // not owned
  std::map<uint32_t, TypeLocalisationEtablissement> FCacheLocalisation;
};

// The translator of the teachers' establishments.
class TTranslateurEtablissementVS : public TTranslateurCardinal {
  NV_CLASSE(TTranslateurEtablissementVS, TTranslateurCardinal)
 public:
  explicit TTranslateurEtablissementVS(TBaseXi*) {}
};

// The conversion of each old record (see the top of this file).
template <class B>
class TConversionEtablissementZYV : public B {
 public:
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override;
};
template <class B>
class TConversionEtablissementVS : public B {
 public:
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override;
};

// The record converted into a shared establishment, its coordinates and a base establishment; the
// translation and the localisation recorded. A service's failure goes through to the read.
void ConvertirEtablissementZYV(TNetXi& ATable, const TypeEtablissementZYVAvantDravon& AAncien, IPtr<IErreur>& AErreur);
// The teachers' establishment created and translated; a failure is swallowed.
void ConvertirEtablissementVS(TNetXi& ATable, const TypeEtablissementVS& AAncien);

template <class B>
IPtr<IErreur> TConversionEtablissementZYV<B>::DeserialiserArticle(const uint8_t* ANet,
                                                                  typename B::TypeArticle& AArticle,
                                                                  TypeNetCommande ACommande) {
  IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
  ConvertirEtablissementZYV(*this, AArticle, erreur);
  return erreur;
}
template <class B>
IPtr<IErreur> TConversionEtablissementVS<B>::DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                                                 TypeNetCommande ACommande) {
  IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
  ConvertirEtablissementVS(*this, AArticle);
  return erreur;
}

// clang-format off
#define NV_STOCKAGE_EtablissementZYVAvantDravon(E)                                                       \
  E(Nom, "ETABLISSEMENTZYVAVANTDRAVON")                                                                  \
  E(Famille, ZYV)                                                                                        \
  E(SansTable)                                                                                           \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                     \
  E(Choix, ZYVAvantDravon, TousProduits, 16, 0, 0, 0)                                                    \
  E(Convertisseur, NomTranslateurEtablissementZYV, TConvertisseurEtablissementZYVAvantDravon, TousProduits, 16, 0, 0, 0) \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetEtablissementZYVAvant1500, "TypeNetEtablissementZYVAvant1500", Bloc, 1000, \
    TConversionEtablissementZYV)                                                                         \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(255), Nom, Nom, Copie)                                                     \
  E(Champ, ZYVAvant1500, 260, Cardinal, RangEtablissement, RangEtablissement, Copie)                     \
  E(Champ, ZYVAvant1500, 264, A(255), Adresse, Adresse, Copie)                                           \
  E(Champ, ZYVAvant1500, 520, Cardinal, IdentGenreEtablissement, NumeroGenreEtablissement,               \
    Ident(GenreEtablissement, Non, Non, 0))                                                              \
  E(Champ, ZYVAvant1500, 524, A(8), NumeroRNE, NumeroRNE, Copie)                                         \
  E(Champ, ZYVAvant1500, 533, A(5), CP, CP, Copie)                                                       \
  E(Champ, ZYVAvant1500, 539, A(30), Ville, Ville, Copie)                                                \
  E(Champ, ZYVAvant1500, 570, A(30), Academie, Academie, Copie)                                          \
  E(Champ, ZYVAvant1500, 601, A(40), Departement, Departement, Copie)                                    \
  E(Champ, ZYVAvant1500, 642, A(20), TelSecretariat, TelSecretariat, Copie)                              \
  E(Champ, ZYVAvant1500, 663, A(20), TelScolarite, TelScolarite, Copie)                                  \
  E(Champ, ZYVAvant1500, 684, A(20), Fax, Fax, Copie)                                                    \
  E(Bourrage, ZYVAvant1500, 705, 7)                                                                      \
  E(Champ, ZYVAvant1500, 712, Double, DateFichiersGEP, DateFichiersGEP, Copie)                           \
  E(Champ, ZYVAvant1500, 720, A(8), NumeroRNESTS, NumeroRNESTS, Copie)                                   \
  E(Bourrage, ZYVAvant1500, 729, 3)                                                                      \
  E(Champ, ZYVAvant1500, 732, Integer, AnneeScolaireSTS, AnneeScolaireSTS, Copie)                        \
  E(Champ, ZYVAvant1500, 736, Octet, Statut, Statut, Copie)                                              \
  E(Champ, ZYVAvant1500, 737, Booleen, Sensible, Sensible, Copie)                                        \
  E(Champ, ZYVAvant1500, 738, Octet, OrigineConstruction, OrigineConstruction, Copie)                    \
  E(Champ, ZYVAvant1500, 739, A(255), CheminExportationTamBrix, CheminExportationTamBrix, Copie)         \
  E(Bourrage, ZYVAvant1500, 995, 5)                                                                      \
                                                                                                         \
  E(Ancienne, ZYVAvantDravon, TNetEtablissementZYVAvantDravon, "TypeNetEtablissementZYVAvantDravon", Bloc, 1943, \
    TConversionEtablissementZYV)                                                                         \
  E(Champ, ZYVAvantDravon, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, ZYVAvantDravon, 4, W(255), Nom, Nom, Copie)                                                   \
  E(Champ, ZYVAvantDravon, 516, Cardinal, RangEtablissement, RangEtablissement, Copie)                   \
  E(Champ, ZYVAvantDravon, 520, W(255), Adresse, Adresse, Copie)                                         \
  E(Champ, ZYVAvantDravon, 1032, Cardinal, IdentGenreEtablissement, NumeroGenreEtablissement,            \
    Ident(GenreEtablissement, Non, Non, 0))                                                              \
  E(Champ, ZYVAvantDravon, 1036, W(8), NumeroRNE, NumeroRNE, Copie)                                      \
  E(Champ, ZYVAvantDravon, 1054, W(5), CP, CP, Copie)                                                    \
  E(Champ, ZYVAvantDravon, 1066, W(30), Ville, Ville, Copie)                                             \
  E(Champ, ZYVAvantDravon, 1128, W(30), Academie, Academie, Copie)                                       \
  E(Champ, ZYVAvantDravon, 1190, W(40), Departement, Departement, Copie)                                 \
  E(Champ, ZYVAvantDravon, 1272, W(20), TelSecretariat, TelSecretariat, Copie)                           \
  E(Champ, ZYVAvantDravon, 1314, W(20), TelScolarite, TelScolarite, Copie)                               \
  E(Champ, ZYVAvantDravon, 1356, W(20), Fax, Fax, Copie)                                                 \
  E(Champ, ZYVAvantDravon, 1398, Double, DateFichiersGEP, DateFichiersGEP, Copie)                        \
  E(Champ, ZYVAvantDravon, 1406, W(8), NumeroRNESTS, NumeroRNESTS, Copie)                                \
  E(Champ, ZYVAvantDravon, 1424, Integer, AnneeScolaireSTS, AnneeScolaireSTS, Copie)                     \
  E(Champ, ZYVAvantDravon, 1428, Octet, Statut, Statut, Copie)                                           \
  E(Champ, ZYVAvantDravon, 1429, Booleen, Sensible, Sensible, Copie)                                     \
  E(Champ, ZYVAvantDravon, 1430, Octet, OrigineConstruction, OrigineConstruction, Copie)                 \
  E(Champ, ZYVAvantDravon, 1431, W(255), CheminExportationTamBrix, CheminExportationTamBrix, Copie)

#define NV_STOCKAGE_EtablissementVS(E)                                                                   \
  E(Nom, "ETABLISSEMENTVS")                                                                              \
  E(Famille, ZYV)                                                                                        \
  E(SansTable)                                                                                           \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, Avant1600, PNV_ZYV, 16, 0, 0, 0)                                                              \
  E(Convertisseur, NomTranslateurEtablissementVS, TTranslateurEtablissementVS, PNV_ZYV, 16, 0, 0, 0)     \
  E(Ancienne, ZYVAvant1500, TNetEtablissementVSZYVAvant1500, "TypeNetEtablissementVSZYVAvant1500", Bloc, 108, \
    TConversionEtablissementVS)                                                                          \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(104), Nom, Nom, Copie)                                                 \
  E(Ancienne, Avant1600, TNetEtablissementVSAvant1600, "TypeNetEtablissementVSAvant1600", Bloc, 206,     \
    TConversionEtablissementVS)                                                                          \
  E(Champ, Avant1600, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Avant1600, 4, W(100), Nom, Nom, Copie)
// clang-format on

NV_STOCKAGE(EtablissementZYVAvantDravon)
NV_STOCKAGE(EtablissementVS)

}  // namespace nv
