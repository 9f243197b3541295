// The writer of the courses (`TServiceAccesCoursDirect`), base of every direct course service: the only
// code that creates, rewrites and deletes course records and course-resource relations. The others read
// a course, change its fields and hand it back here; the writer keeps what hangs on a course consistent:
// - a simple or father course is its own father; a child names its father, one parent-child link
//   between them; a child made simple loses its link and becomes its own father in its violation
//   relations too;
// - a course's identifier is never 0 once written (0: the course table's counter + 1);
// - the automatic-alternation flag says whether the course's alternation is the computed one; a father
//   whose weeks, duration, period, weighting or alternation change takes the `Personnalise` distribution;
// - a rewrite dates the course; a change of its resource relations dates it and its father and recomputes
//   the father's flag of resources (element 0 of `InfosCours`: the father or a child carries a teacher,
//   class, class part or room);
// - the weeks a course leaves lose their labels; a deletion first takes, in order, the course's resource
//   relations (each with its precision entries and the cancellations its resource's absences caused),
//   labels, national-service links, session hindrances, availabilities, violation keeping, cancellations
//   and substitute relations, each through its table's service on the base's proxy list; the whole
//   deletion runs under one transaction level (the caller's when it has one); the course, about to go,
//   is not dated, a child's father is, once, when the child's relations are gone;
// - a council course's creation, rewrite and deletion are announced to the base's publisher before and
//   after ("conseil", operations 1 to 6, 0 as number before a creation).
// It checks no lock, closed week or placement: its callers do. It raises for a missing reference
// (`EExceptionArticleInexistant`, before anything is written) and for a course it cannot read
// (`EReferenceInvalide`, "accès cours"); any failure inside its transactions rolls them back whole.
//
// Its interface `IServiceCours_DirectBasNiveau` writes whole records with no check of locks or closed
// weeks: the course service registers it local to the server, a remote call refused.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>

#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/services_parametres_zyv.h"

namespace nv {

// The stand-ins of the course operations not built yet raise it with the operation's name.
inline constexpr const char* MsgOperationCoursNonDisponible = "Opération de cours non disponible : %s";

// The object reference of the council events.
inline constexpr const char* ObjetEvenementsConseil = "conseil";

// The services a deletion's cascade calls for most courses, each looked up on the proxy list at its first
// use within one deletion call and kept for the rest of it (a call deleting many courses asks the list
// once). Lives on the stack of that call.
class TServicesCascadeCours {
 public:
  explicit TServicesCascadeCours(TListeProxiesServicesInvocables* AListe) : FListe(AListe) {}
  IServiceRelationCoursEtiquette& Etiquettes();
  IServiceAnnulationCoursDirect& Annulations();

 private:
  TListeProxiesServicesInvocables* FListe;
  IPtr<IServiceRelationCoursEtiquette> FEtiquettes;
  IPtr<IServiceAnnulationCoursDirect> FAnnulations;
};

// The refusal that stops a nested course operation: carries its codes out to the loop or the operation that
// collects them; its message is fixed.
class ETransmetteurRefus : public std::exception {
 public:
  explicit ETransmetteurRefus(TypeCodeRefus ACode) : FCodes{ACode} {}
  explicit ETransmetteurRefus(std::initializer_list<TypeCodeRefus> ACodes) {
    for (TypeCodeRefus c : ACodes) FCodes.Inclure(c);
  }
  explicit ETransmetteurRefus(const TypeRefus& ACodes) : FCodes(ACodes) {}
  const char* what() const noexcept override { return "refus de cours"; }
  const TypeRefus& Codes() const { return FCodes; }

 private:
  TypeRefus FCodes;
};

// The options with one more.
constexpr TypeOptionsModifRessource AvecOption(TypeOptionsModifRessource AOptions, TypeOptionModifRessource AOption) {
  AOptions.Inclure(AOption);
  return AOptions;
}

// The valid weeks (1 to 52) of a domain given by a caller.
TypeDomaine SemainesValides(const TypeDomaineHebdomadaire& ADomaine);

class TServiceAccesCoursDirect : public TServiceZYV, public virtual IServiceCours_DirectBasNiveau {
  NV_CLASSE(TServiceAccesCoursDirect, TServiceZYV)
 public:
  using TServiceZYV::TServiceZYV;

  uint32_t DoCreerCours(TypeCours& AContenuCours) override;
  void DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) override;
  void DoSupprimerCours(uint32_t ANumeroCours) override;
  void DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                        TypeRelationCoursRessource& AContenuRelation) override;
  uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenuRelation) override;
  void DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) override;

  // EReferenceInvalide ("passage en argument") when ANumero names no record of ATable (0 allowed when
  // AZeroAutorise).
  static void VerifierArticleExiste(const TXi* ATable, uint32_t ANumero, bool AZeroAutorise);
  // The course, EReferenceInvalide ("accès cours") when there is none.
  TypeCours LireCours(uint32_t ANumero) const;
  bool EssayerLireCours(uint32_t ANumero, TypeCours& ACours) const;
  // The closed weeks of the course's calendar; none when the course does not exist.
  TypeDomaine DomaineClotureDuCours(uint32_t ANumero) const;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  // The council event AOperation (1 to 6) of course ANumero (0 before its creation).
  void NotifierConseil(uint32_t ANumero, TypeOperation AOperation, const TypeCours& ACours);
  // The course dated now; for a child or a father, its father dated too and its resources' flag
  // recomputed.
  void MarquerCoursModifie(uint32_t ANumero);
  // The cascades run before a deletion, each in a transaction of its own nested in the caller's.
  void SupprimerDependancesCours(uint32_t ANumero);
  void SupprimerDependancesRelationCoursRessource(uint32_t ANumeroRelation);
  // The deletion of course ANumero with its cascade, in the caller's open transaction and no level of its
  // own: a failure leaves the changes made so far to the rollback of that transaction, which the caller
  // must make (the array deletion of the courses, whose every failure rolls back the whole call).
  // AServices: those of the call.
  void SupprimerCoursEnCascade(uint32_t ANumero, TServicesCascadeCours& AServices);
  // Raise EExceptionArticleInexistant for the first missing reference, in the order of the fields.
  void VerifierReferencesCours(const TypeCours& ACours) const;
  void VerifierReferencesRelationCoursRessource(const TypeRelationCoursRessource& ARelation) const;

 private:
  // Whether the father or one of its children carries a teacher, class, class part or room.
  bool PereOuFilsAvecRessources(uint32_t APere) const;
  // The father dated now, its resources' flag recomputed.
  void MarquerPereModifie(uint32_t ANumeroPere);
  // The bodies of the cascades, with no transaction of their own.
  void RetirerDependancesCours(uint32_t ANumero, TServicesCascadeCours& AServices);
  void RetirerDependancesRelationCoursRessource(uint32_t ANumeroRelation);
  // The relation's dependants and the relation destroyed; its course, left undated.
  uint32_t RetirerRelationCoursRessource(uint32_t ANumeroRelation);
  void RecalculerAlternanceAutomatique(TypeCours& ACours) const;
};

}  // namespace nv
