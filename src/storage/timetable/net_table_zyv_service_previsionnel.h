// Storage of next year's forecast services ("SERVICEPREVISIONNEL"): the current 65-byte block, the
// 73-byte packed layout before the 16 format (a group count and a modality, not read) and the two
// 80-byte aligned layouts before the 15 and 14 formats (a teacher, a group count and a modality, not
// read; an ordinary class in place of the forecast class; the 14 one without father). Every layout is
// one block.
//
// Fathers while a file loads: every service created from a file stands first as a father without
// father, and after it is created a father names itself; the father-son links, read after the
// services, give each son its father ("RELATIONSERVICESPREVISIONNELS"). A command received while the
// base is open converts the stored father at once, and so does a modification command in every layout
// that stores one (the layout before 15 as well: its father is kept, as in the newer ones); the 14
// layout has no father, and a modification leaves the one the service had.
//
// Older layouts: the old empty discipline (the one without name) reads as the initial discipline; the
// discipline is mandatory before the 16 format. Before the 15 format a service named an ordinary class:
// it reads with the empty forecast class, made by hand and not a grouping, and the name of its class is
// recorded for its Ident in the converter "ClassesDeServicePrevAvantZYV15", which the reading of a file
// older than 15.0.0.0 registers; after the read the converter rewrites each recorded service, through
// the forecast services' service, with the empty forecast class (the forecast conversion that follows
// gives it the forecast class of that name).
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "kernel/convertisseurs.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

inline constexpr const char* NomConvertisseurClassesDeServicePrev = "ClassesDeServicePrevAvantZYV15";

// The class names of the old forecast services, by service Ident; after the read, the services recorded
// rewritten with the empty forecast class.
class TConvertisseurClassesDeServicePrevAvantZYV15 : public TObjetInterfacable,
                                                     public virtual IConvertisseurPostLecture {
  NV_CLASSE(TConvertisseurClassesDeServicePrevAvantZYV15, TObjetInterfacable)
 public:
  explicit TConvertisseurClassesDeServicePrevAvantZYV15(TBaseXi* ABaseXi);

  // Records the name for the Ident; an empty name records nothing; an Ident already recorded raises
  // EListError and keeps its first name.
  void Ajouter(uint32_t AIdentService, const std::string& ANomClasse);
  // The recorded name; empty when the Ident was not recorded.
  std::string GetNomClasse(uint32_t AIdentService) const;
  // The forecast class of the recorded name (of the empty name for an Ident not recorded); 0 when none.
  uint32_t GetNumeroClassePrev(uint32_t AIdentService) const;
  // Each recorded service that still exists, in Ident order, modified once through the service with
  // the empty forecast class; a failure skips that service, nothing is reported.
  void TraiterPostLecture() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TBaseXiZYV* FBaseXiZyv;  // not owned
  std::map<uint32_t, std::string> FDictionnaire;
};

// After a service is loaded (AArticle: its record as loaded), a father names itself.
void NommerPereLuCommeSonProprePere(TBaseXiZYV* ABase, uint32_t ANumero, const TypeServicePrevisionnel& AArticle);

// Every layout: the after-load work.
template <class B>
class TApresChargementServicePrevisionnel : public B {
 public:
  using B::B;
  // Read in series: the father names itself within its own article, whatever the rest of the series.
  using TSerieAdmise = TApresChargementServicePrevisionnel;
  IPtr<IErreur> FaireApresChargementArticle(const uint8_t* ANet, uint32_t ANumero, const void* AArticle) override {
    IPtr<IErreur> erreur = B::FaireApresChargementArticle(ANet, ANumero, AArticle);
    if (AArticle)
      NommerPereLuCommeSonProprePere(this->BaseXiZYV(), ANumero,
                                     *static_cast<const TypeServicePrevisionnel*>(AArticle));
    return erreur;
  }
};

// The 80-byte layouts: a service is made by hand and is no grouping; a creation is a father without
// father (a modification keeps what the layout gave, or the father the service had).
template <class B>
class TServicePrevisionnelAvant1500 : public TApresChargementServicePrevisionnel<B> {
 public:
  using TApresChargementServicePrevisionnel<B>::TApresChargementServicePrevisionnel;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, TypeServicePrevisionnel& AArticle,
                                    TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur = TApresChargementServicePrevisionnel<B>::DeserialiserArticle(ANet, AArticle, ACommande);
    if (ACommande == TypeNetCommande::C) {
      AArticle.EstPere = true;
      AArticle.NumeroServicePere = 0;
    }
    AArticle.CreationManuelle = true;
    AArticle.EstRegroupement = false;
    return erreur;
  }
};

struct TReglesNetServicePrevisionnel {
  // The hooks look into their own table only through TableVue (a father or mother converted outside a
  // load): a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The current layout: the father, converted for a modification or outside a load; otherwise a father
  // without father. Written from the record's father (optional).
  static void Pere(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeServicePrevisionnel& AArticle);
  static void Pere(stockage::TContexteCodec& AContexte, const TypeServicePrevisionnel& AArticle, uint32_t& AIdent);
  // The layouts before 16 and 15: the father converted for a modification only.
  static void PereSiModification(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                 TypeServicePrevisionnel& AArticle);
  // Before 16: a mandatory discipline, the old empty one reading as the initial discipline.
  static void DisciplineObligatoire(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                    TypeServicePrevisionnel& AArticle);
  // Before 15: the same, optional.
  static void DisciplineOptionnelle(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                    TypeServicePrevisionnel& AArticle);
  // Before 15: the empty forecast class; the ordinary class's name recorded for the conversion.
  static void Classe(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeServicePrevisionnel& AArticle);
};

// clang-format off
// The fields of the 80-byte layouts but the father (the 15 one has it at 40, the 14 one has none).
#define NV_STOCKAGE_SERVICE_PREVISIONNEL_80(E, L, PereOuEffectif)                                       \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Booleen, EstPere, EstPere, Copie)                                                      \
  E(Champ, L, 5, Booleen, Desactive, Desactive, Copie)                                                  \
  E(Bourrage, L, 6, 2)                                                                                  \
  E(Champ, L, 8, Cardinal, NombreDeFils, NombreDeFils, Copie)                                           \
  PereOuEffectif                                                                                        \
  E(Champ, L, 12, Cardinal, IdentAlignementMatiere, NumeroAlignementMatiere,                            \
    Ident(AlignementMatierePrevisionnel, Non, Non, 0))                                                  \
  E(Ignore, L, 16, Cardinal, IdentProfesseur)                                                           \
  E(Ignore, L, 20, Cardinal, NombreDeGroupes)                                                           \
  E(Crochet, L, 24, Cardinal, IdentDiscipline, DisciplineOptionnelle)                                   \
  E(Crochet, L, 28, Cardinal, IdentClasse, Classe)                                                      \
  E(Champ, L, 32, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))                   \
  E(Ignore, L, 36, Cardinal, IdentModalite)                                                             \
  E(Champ, L, 48, Brut(8), DureeClasse, DureeClasse, Copie)                                             \
  E(Champ, L, 56, Brut(8), DureeDedoublee, DureeDedoublee, Copie)                                       \
  E(Champ, L, 64, Brut(8), DureeReduite, DureeReduite, Copie)                                           \
  E(Champ, L, 72, Cardinal, IdentPonderation, NumeroPonderation, Ident(Ponderation, Non, Non, 0))       \
  E(Champ, L, 76, Enum, ModaliteDElection, ModaliteDElection, Copie)                                    \
  E(Bourrage, L, 77, 3)

#define NV_STOCKAGE_ServicePrevisionnel(E)                                                              \
  E(Nom, "SERVICEPREVISIONNEL")                                                                         \
  E(Regles, TReglesNetServicePrevisionnel)                                                              \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                              \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 15, 0, 99, 0)                                                    \
  E(Convertisseur, NomConvertisseurClassesDeServicePrev, TConvertisseurClassesDeServicePrevAvantZYV15,  \
    TousProduits, 15, 0, 0, 0)                                                                          \
                                                                                                        \
  E(Courante, TNetServicePrevisionnel, "TypeNetServicePrevisionnel", Bloc, 65,                          \
    TApresChargementServicePrevisionnel)                                                                \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Booleen, EstPere, EstPere, Copie)                                               \
  E(Champ, Courante, 5, Booleen, EstRegroupement, EstRegroupement, Copie)                               \
  E(Champ, Courante, 6, Booleen, Desactive, Desactive, Copie)                                           \
  E(Champ, Courante, 7, Cardinal, NombreDeFils, NombreDeFils, Copie)                                    \
  E(Crochet, Courante, 27, Cardinal, IdentServicePere, Pere)                                            \
  E(Champ, Courante, 31, Cardinal, Effectif, Effectif, Copie)                                           \
  E(Champ, Courante, 35, Brut(8), DureeClasse, DureeClasse, Copie)                                      \
  E(Champ, Courante, 43, Brut(8), DureeDedoublee, DureeDedoublee, Copie)                                \
  E(Champ, Courante, 51, Brut(8), DureeReduite, DureeReduite, Copie)                                    \
  E(Champ, Courante, 63, Enum, ModaliteDElection, ModaliteDElection, Copie)                             \
  E(Champ, Courante, 64, Booleen, CreationManuelle, CreationManuelle, Copie)                            \
  E(Champ, Courante, 11, Cardinal, IdentAlignementMatiere, NumeroAlignementMatiere,                     \
    Ident(AlignementMatierePrevisionnel, Non, Non, 0))                                                  \
  E(Champ, Courante, 15, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(Discipline, Non, Non, 0))   \
  E(Champ, Courante, 19, Cardinal, IdentClassePrev, NumeroClassePrev, Ident(ClassePrev, Oui, Non, 0))   \
  E(Champ, Courante, 23, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))            \
  E(Champ, Courante, 59, Cardinal, IdentPonderation, NumeroPonderation, Ident(Ponderation, Non, Non, 0)) \
                                                                                                        \
  E(Ancienne, ZYVAvant1600, TNetServicePrevisionnelZYVAvant1600, "TypeNetServicePrevisionnelZYVAvant1600", \
    Bloc, 73, TApresChargementServicePrevisionnel)                                                      \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1600, 4, Booleen, EstPere, EstPere, Copie)                                           \
  E(Champ, ZYVAvant1600, 5, Booleen, EstRegroupement, EstRegroupement, Copie)                           \
  E(Champ, ZYVAvant1600, 6, Booleen, Desactive, Desactive, Copie)                                       \
  E(Champ, ZYVAvant1600, 7, Cardinal, NombreDeFils, NombreDeFils, Copie)                                \
  E(Crochet, ZYVAvant1600, 35, Cardinal, IdentServicePere, PereSiModification)                          \
  E(Ignore, ZYVAvant1600, 15, Cardinal, NombreDeGroupes)                                                \
  E(Ignore, ZYVAvant1600, 31, Cardinal, IdentModalite)                                                  \
  E(Champ, ZYVAvant1600, 39, Cardinal, Effectif, Effectif, Copie)                                       \
  E(Champ, ZYVAvant1600, 43, Brut(8), DureeClasse, DureeClasse, Copie)                                  \
  E(Champ, ZYVAvant1600, 51, Brut(8), DureeDedoublee, DureeDedoublee, Copie)                            \
  E(Champ, ZYVAvant1600, 59, Brut(8), DureeReduite, DureeReduite, Copie)                                \
  E(Champ, ZYVAvant1600, 71, Enum, ModaliteDElection, ModaliteDElection, Copie)                         \
  E(Champ, ZYVAvant1600, 72, Booleen, CreationManuelle, CreationManuelle, Copie)                        \
  E(Champ, ZYVAvant1600, 11, Cardinal, IdentAlignementMatiere, NumeroAlignementMatiere,                 \
    Ident(AlignementMatierePrevisionnel, Non, Non, 0))                                                  \
  E(Crochet, ZYVAvant1600, 19, Cardinal, IdentDiscipline, DisciplineObligatoire)                        \
  E(Champ, ZYVAvant1600, 23, Cardinal, IdentClassePrev, NumeroClassePrev, Ident(ClassePrev, Oui, Non, 0)) \
  E(Champ, ZYVAvant1600, 27, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))        \
  E(Champ, ZYVAvant1600, 67, Cardinal, IdentPonderation, NumeroPonderation, Ident(Ponderation, Non, Non, 0)) \
                                                                                                        \
  E(Ancienne, ZYVAvant1500, TNetServicePrevisionnelZYVAvant1500, "TypeNetServicePrevisionnelZYVAvant1500", \
    Bloc, 80, TServicePrevisionnelAvant1500)                                                      \
  NV_STOCKAGE_SERVICE_PREVISIONNEL_80(E, ZYVAvant1500,                                                  \
    E(Crochet, ZYVAvant1500, 40, Cardinal, IdentServicePere, PereSiModification)                        \
    E(Champ, ZYVAvant1500, 44, Cardinal, Effectif, Effectif, Copie))                                    \
                                                                                                        \
  E(Ancienne, ZYVAvant1400, TNetServicePrevisionnelZYVAvant1400, "TypeNetServicePrevisionnelZYVAvant1400", \
    Bloc, 80, TServicePrevisionnelAvant1500)                                                      \
  NV_STOCKAGE_SERVICE_PREVISIONNEL_80(E, ZYVAvant1400,                                                  \
    E(Champ, ZYVAvant1400, 40, Cardinal, Effectif, Effectif, Copie)                                     \
    E(Bourrage, ZYVAvant1400, 44, 4))
// clang-format on

NV_STOCKAGE(ServicePrevisionnel)

}  // namespace nv
