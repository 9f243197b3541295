// Storage of the relation tables that hang on the courses: the father and child courses
// ("RELATIONCOURS"), the labels of a course week by week ("RELATIONCOURSETIQUETTE"), the substitute
// courses ("RELATIONCOURSSUBSTITUT"), the violations a course takes part in ("RELATIONVIOLATIONCOURS")
// and the national service of a course ("RELATIONCOURSSERVICEGEP"). Each has the layout before the 15
// format, where the week sets are bare 7-byte sets.
//
// The course relations give each child course its father: after a relation is loaded, and after a
// creation or modification command on one (a deletion leaves the child alone), the child course, when
// it exists, takes the relation's father. No error is reported by that work.
//
// The substitute and violation relations convert nothing for a deletion command (the record is left as
// given); a violation relation written for a deletion carries its Ident alone. A violation relation
// computes, when read, the father of its course and of its accomplice course (the courses' relations are
// loaded before it); the stored record has no field for them.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_violation.h"
#include "storage/timetable/net_relations_zyv.h"

namespace nv {

// The child course of a relation takes its father (nothing when the child does not exist).
void DonnerPereAuCoursFils(TBaseXiZYV* ABase, const TypeRelationCours& ARelation);
// The fathers of a violation relation's course and accomplice course.
void CompleterPeresRelationViolationCours(TBaseXiZYV* ABase, TypeRelationViolationCours& AArticle);

// Every layout of the course relations: the child takes its father after loading.
template <class B>
class TApresChargementRelationCours : public B {
 public:
  using B::B;
  // Read in series: the after-load work changes the courses, another table.
  using TSerieAdmise = TApresChargementRelationCours;
  IPtr<IErreur> FaireApresChargementArticle(const uint8_t* ANet, uint32_t ANumero, const void* AArticle) override {
    IPtr<IErreur> erreur = B::FaireApresChargementArticle(ANet, ANumero, AArticle);
    if (AArticle) DonnerPereAuCoursFils(this->BaseXiZYV(), *static_cast<const TypeRelationCours*>(AArticle));
    return erreur;
  }
};

// The current layout: also after a creation or modification command.
template <class B>
class TApresCommandeRelationCours : public TApresChargementRelationCours<B> {
 public:
  using TApresChargementRelationCours<B>::TApresChargementRelationCours;
  // Read in series: as its base; the work after a command is not a load's.
  using TSerieAdmise = TApresCommandeRelationCours;
  void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override {
    if (ACommande != TypeNetCommande::S) {
      TypeRelationCours relation;
      if (this->XiObj() && this->XiObj()->GetContenuArticle_(ANumero, &relation))
        DonnerPereAuCoursFils(this->BaseXiZYV(), relation);
    }
    TApresChargementRelationCours<B>::FaireApresNetModificationArticle(ACommande, ANumero);
  }
};

// The substitute relations: nothing is converted for a deletion.
template <class B>
class TRelationCoursSubstitutSansSuppression : public B {
 public:
  using B::B;
  // Read in series: a load converts the record alone, as without the policy.
  using TSerieAdmise = TRelationCoursSubstitutSansSuppression;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    if (ACommande == TypeNetCommande::S) return nullptr;
    return B::DeserialiserArticle(ANet, AArticle, ACommande);
  }
};

// The violation relations: nothing is converted for a deletion, which is written as its Ident alone;
// the fathers are computed after reading.
template <class B>
class TRelationViolationCoursCalculee : public B {
 public:
  using B::B;
  // Read in series: the conversion looks into the course relations, another table.
  using TSerieAdmise = TRelationViolationCoursCalculee;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, TypeRelationViolationCours& AArticle,
                                    TypeNetCommande ACommande) override {
    if (ACommande == TypeNetCommande::S) return nullptr;
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    CompleterPeresRelationViolationCours(this->BaseXiZYV(), AArticle);
    return erreur;
  }
  IPtr<IErreur> SerialiserArticle(const TypeRelationViolationCours& AArticle, uint8_t* ANet, TypeNetCommande ACommande,
                                  uint32_t ANumero) override {
    if (ACommande != TypeNetCommande::S) return B::SerialiserArticle(AArticle, ANet, ACommande, ANumero);
    stockage::EcrireValeur<uint32_t>(ANet, AArticle.Ident);
    return nullptr;
  }
};

// clang-format off
#define NV_STOCKAGE_RelationCours(E)                                                                    \
  E(Nom, "RELATIONCOURS")                                                                               \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationCours, "TypeNetRelationCours", Bloc, 12, TApresCommandeRelationCours)         \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, IdentCoursPere, NumeroCoursPere, Cours, IdentCoursFils, NumeroCoursFils, Cours) \
  E(Ancienne, ZYVAvant1500, TNetRelationCoursZYVAvant1500, "TypeNetRelationCoursZYVAvant1500", Bloc, 12, \
    TApresChargementRelationCours)                                                                      \
  NV_STOCKAGE_LIENS_DEUX(E, ZYVAvant1500, IdentCoursPere, NumeroCoursPere, Cours, IdentCoursFils, NumeroCoursFils, Cours)

#define NV_STOCKAGE_RELATION_COURS_ETIQUETTE_16(E, L)                                                   \
  NV_STOCKAGE_LIENS_DEUX(E, L, IdentCours, NumeroCours, Cours, IdentEtiquetteCours, NumeroEtiquetteCours, \
                         EtiquetteCours)                                                                \
  E(Champ, L, 12, Cardinal, Semaine, Semaine, Copie)
#define NV_STOCKAGE_RelationCoursEtiquette(E)                                                           \
  E(Nom, "RELATIONCOURSETIQUETTE")                                                                      \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationCoursEtiquette, "TypeNetRelationCoursEtiquette", Bloc, 16)                    \
  NV_STOCKAGE_RELATION_COURS_ETIQUETTE_16(E, Courante)                                                  \
  E(Ancienne, ZYVAvant1500, TNetRelationCoursEtiquetteZYVAvant1500, "TypeNetRelationCoursEtiquetteZYVAvant1500", \
    Bloc, 16)                                                                                           \
  NV_STOCKAGE_RELATION_COURS_ETIQUETTE_16(E, ZYVAvant1500)

#define NV_STOCKAGE_RelationCoursServiceGEP(E)                                                          \
  NV_STOCKAGE_RELATION_DEUX(E, "RELATIONCOURSSERVICEGEP", RelationCoursServiceGEP,                      \
                            IdentCoursZyv, NumeroCoursEdt, Cours, IdentServiceGEP, NumeroServiceGEP, ServiceGEP)

#define NV_STOCKAGE_RelationCoursSubstitut(E)                                                           \
  E(Nom, "RELATIONCOURSSUBSTITUT")                                                                      \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationCoursSubstitut, "TypeNetRelationCoursSubstitut", Bloc, 20,                    \
    TRelationCoursSubstitutSansSuppression)                                                             \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, IdentCoursNormal, NumeroCoursNormal, Cours,                       \
                         IdentCoursSubstitut, NumeroCoursSubstitut, Cours)                              \
  E(Champ, Courante, 12, Brut(8), Domaine, Domaine, Copie)                                              \
  E(Ancienne, ZYVAvant1500, TNetRelationCoursSubstitutZYVAvant1500, "TypeNetRelationCoursSubstitutZYVAvant1500", \
    Bloc, 20, TRelationCoursSubstitutSansSuppression)                                                   \
  NV_STOCKAGE_LIENS_DEUX(E, ZYVAvant1500, IdentCoursNormal, NumeroCoursNormal, Cours,                   \
                         IdentCoursSubstitut, NumeroCoursSubstitut, Cours)                              \
  E(Champ, ZYVAvant1500, 12, Brut(7), Domaine, Domaine, Semaines)                                       \
  E(Bourrage, ZYVAvant1500, 19, 1)

#define NV_STOCKAGE_RelationViolationCours(E)                                                           \
  E(Nom, "RELATIONVIOLATIONCOURS")                                                                      \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationViolationCours, "TypeNetRelationViolationCours", Bloc, 53,                    \
    TRelationViolationCoursCalculee)                                                                    \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, FIdentCours, FNumeroCours, Cours, FIdentViolation, FNumeroViolation, Violation) \
  E(Champ, Courante, 12, Brut(8), FDomaineVioleSiCoursAbsent, FDomaineVioleSiCoursAbsent, Copie)        \
  E(Champ, Courante, 20, Cardinal, FIdentCompliceEsclave, FContribution.FNumeroCompliceEsclave,         \
    Ident(Cours, Non, Non, 0))                                                                          \
  E(Champ, Courante, 24, Brut(8), FDomaineContribue, FContribution.FDomaineContribue, Copie)            \
  E(Champ, Courante, 32, Brut(21), FQuantiteContribuee, FContribution.FQuantiteContribuee, Copie)       \
  E(Ancienne, ZYVAvant1500, TNetRelationViolationCoursZYVAvant1500, "TypeNetRelationViolationCoursZYVAvant1500", \
    Bloc, 52, TRelationViolationCoursCalculee)                                                          \
  NV_STOCKAGE_LIENS_DEUX(E, ZYVAvant1500, FIdentCours, FNumeroCours, Cours, FIdentViolation, FNumeroViolation, \
                         Violation)                                                                     \
  E(Champ, ZYVAvant1500, 12, Brut(7), FDomaineVioleSiCoursAbsent, FDomaineVioleSiCoursAbsent, Semaines) \
  E(Bourrage, ZYVAvant1500, 19, 1)                                                                      \
  E(Champ, ZYVAvant1500, 20, Cardinal, FIdentCompliceEsclave, FContribution.FNumeroCompliceEsclave,     \
    Ident(Cours, Non, Non, 0))                                                                          \
  E(Champ, ZYVAvant1500, 24, Brut(7), FDomaineContribue, FContribution.FDomaineContribue, Semaines)     \
  E(Champ, ZYVAvant1500, 31, Brut(21), FQuantiteContribuee, FContribution.FQuantiteContribuee, Copie)
// clang-format on

NV_STOCKAGE(RelationCours)
NV_STOCKAGE(RelationCoursEtiquette)
NV_STOCKAGE(RelationCoursServiceGEP)
NV_STOCKAGE(RelationCoursSubstitut)
NV_STOCKAGE(RelationViolationCours)

}  // namespace nv
