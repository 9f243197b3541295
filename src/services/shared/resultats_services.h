// The results the services of the shared tables describe their outcomes with, as the clients receive
// them: the partial results of the array operations, the refusals of one element, of a call made in a
// wrong context, and the cancellations and insufficient rights kept for the clients. Each is a fixed message and two
// flags (an error, a cancellation); none carries a field of its own, so a result travels as its class name and its
// children (and, for a partial result, its table and numbers) and gets its message again on arrival. The partial
// results stand with their base (model/timetable/resultat_operation_tableau.h), the cancellation with error and the
// insufficient rights with the database results (core/erreur.h).
//
// The services declare eleven of them at start-up, in the order `ClassesResultatsServices` gives (the last two,
// the pupils' options' and the class councils' partial results, stand with their services:
// services/timetable/service_relation_matiere_eleve.h, services/timetable/service_conseil_de_classe.h),
// so that a result received by name can be recreated; the wrong-context refusal is declared on its own.
// Threads: declaration holds the class registry's lock.
#pragma once

#include <array>

#include "core/erreur.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

inline constexpr const char* MsgAnnulationTraitementSansErreur = "Erreur sur traitement comptabilisée dans les Succes";
inline constexpr const char* MsgContexteIncorrect = "Contexte d'appel incorrect";
inline constexpr const char* MsgSuppressionElementImpossible = "Erreur(s) lors de la suppression d'un article";
inline constexpr const char* MsgModificationElementParDefautImpossible = "C'est un article par défaut !!";

// A treatment cancelled without error: counted among the cancellations of an array operation only, it
// never stops one that stops at the first failure.
class TResultatBaseAnnulationTraitementSansErreur : public TResultat {
  NV_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementSansErreur, TResultat)
 public:
  using TResultat::TResultat;
  std::string GetMessage() override { return MsgAnnulationTraitementSansErreur; }
  bool GetEstAnnulation() override { return true; }
};

// A call made without what it needs (a file stream a service reads, for instance).
class TResultatBaseContexteIncorrect : public TResultat {
  NV_OBJET_SERIALISABLE(TResultatBaseContexteIncorrect, TResultat)
 public:
  using TResultat::TResultat;
  std::string GetMessage() override { return MsgContexteIncorrect; }
  bool GetEstUneErreur() override { return true; }
};

// A single deletion that a rule of the domain forbids.
class TResultatBaseSuppressionElementImpossible : public TResultatBase {
  NV_OBJET_SERIALISABLE(TResultatBaseSuppressionElementImpossible, TResultatBase)
 public:
  using TResultatBase::TResultatBase;
  std::string GetMessage() override { return MsgSuppressionElementImpossible; }
};

// A single modification that a rule of the domain forbids.
class TResultatBaseModificationElementImpossible : public TResultatBase {
  NV_OBJET_SERIALISABLE(TResultatBaseModificationElementImpossible, TResultatBase)
 public:
  using TResultatBase::TResultatBase;
  std::string GetMessage() override { return MsgModificationImpossible; }
};

// A modification of a default article, as the clients know it.
class TResultatBaseModificationElementParDefautImpossible : public TResultatBase {
  NV_OBJET_SERIALISABLE(TResultatBaseModificationElementParDefautImpossible, TResultatBase)
 public:
  using TResultatBase::TResultatBase;
  std::string GetMessage() override { return MsgModificationElementParDefautImpossible; }
};

using TDeclarationResultat = IPtr<IMetaInfoClasse> (*)();

struct TResultatServiceDeclare {
  const TClasse* Classe;
  TDeclarationResultat Declarer;
};

// The eleven result classes the services declare, in their order of declaration.
const std::array<TResultatServiceDeclare, 11>& ClassesResultatsServices();

// Declares them in that order (done at start-up; callable again after the registry was finalised).
void DeclarerResultatsServices();

}  // namespace nv
