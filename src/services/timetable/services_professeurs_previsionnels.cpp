/*
 * Manages forecast teacher slots and the father-son links that gather them into groupings. The
 * slot service and the link service work on each other through proxies: the first adds and removes
 * links, the second recomputes or deletes the father when a link goes. Changes of duration climb
 * from a slot to the groupings above it, while a proposed teacher goes down from a grouping to its
 * sons. The steps that touch several records run in a transaction, and their order matters,
 * because many methods read again what an earlier one has just written.
 */
#include "services/timetable/services_professeurs_previsionnels.h"

#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "net/services/interfaces_declarees.h"
#include "services/timetable/services_relations_professeurs_matieres_niveaux.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceProfesseurPrevisionnel)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationProfesseurPrevisionnel)

namespace {

using O = TypeOptionOperationTableau;
using E = TypeEtatServiceRepart;
using C = TypeCauseEchecRepart;
using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

}  // namespace

// --- forecast teachers ------------------------------------------------------------------------------------

const TActionDeclaree TServiceProfesseurPrevisionnel::Actions[4] = {
    {MethodeDe<IServiceProfesseurPrevisionnel>("InitialiserDuree"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceProfesseurPrevisionnel>("InitialiserDureeTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceProfesseurPrevisionnel>("Regroupement"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceProfesseurPrevisionnel>("RegroupementTableau"), TypeDroitDe::DE_Modifier}};

void TServiceProfesseurPrevisionnel::CreerSurModele(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AProfesseurPrevisionnel);
}

// Gives the teacher a relation with the levels of the slot's classes and with the slot's subject.
// The slot must already be stored, since its classes and subject are looked up from its number.
void TServiceProfesseurPrevisionnel::RelationsDuProfesseurSouhaite(uint32_t ASlot, uint32_t AProfesseur) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TListeProxiesServicesInvocables* liste = ListeProxies();
  IPtr<IServiceRelationProfNiveau> niveaux = ServiceDeListe<IServiceRelationProfNiveau>(liste);
  for (uint32_t classe : b.FRequetesPrevisionnels->NumerosClassesPrevDeProfesseurPrevisionnel(ASlot)) {
    TypeClassePrev classePrev;
    // A class that cannot be read, or whose level does not exist, is passed over and does not stop
    // the others.
    if (!b.FClassePrev->TryGet(classe, classePrev) || !b.FNiveau->Existe(classePrev.NumeroNiveau)) continue;
    const uint32_t relation = b.FRelationProfNiveau->NumeroArticleParProfEtNiveau(AProfesseur, classePrev.NumeroNiveau);
    // No relation yet: one is created at order 1. An existing one is brought to order 1 unless it
    // was created by hand, in which case its order is left alone. Two classes of the same level
    // are harmless, as the second finds the relation made for the first.
    if (relation == 0) {
      uint32_t cree = 0;
      niveaux->Creer(AProfesseur, classePrev.NumeroNiveau, 1, false, cree);
    } else if (!b.FRelationProfNiveau->Get(relation).CreationManuelle) {
      niveaux->ModifierOrdre(relation, 1);
    }
  }
  const uint32_t matiere = b.FProfesseurPrevisionnel->NumeroMatiere(ASlot);
  // The subject relation is created only when it is missing. Unlike the levels, an existing one is
  // not changed.
  if (b.FMatiere->Existe(matiere) && b.FRelationProfMatiere->NumeroParProfEtMatiere(AProfesseur, matiere) == 0) {
    uint32_t cree = 0;
    ServiceDeListe<IServiceRelationProfMatiere>(liste)->Creer(AProfesseur, matiere, false, cree);
  }
}

void TServiceProfesseurPrevisionnel::Creer(uint32_t ANumeroAlignementMatiere, uint32_t ANumeroCoursPrevisionnel,
                                           uint32_t ANumeroProfSouhaite, uint32_t& ANumeroCree) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeProfesseurPrevisionnel poste;
  // The defaults are set first, so that the fields not assigned below hold known values.
  Table()->InitialiserArticle_(&poste);
  poste.NumeroAlignementMatiere = ANumeroAlignementMatiere;
  // The duration is not a parameter: it is worked out from the forecast course.
  poste.Duree = b.FRequetesPrevisionnels->DureeAnnualise(ANumeroCoursPrevisionnel, true);
  poste.NumeroProfSouhaite = ANumeroProfSouhaite;
  poste.NumeroDiscipline =
      b.FRequetesPrevisionnels->GetNumeroDisciplineParDefaut(ANumeroProfSouhaite, ANumeroAlignementMatiere);
  // Derived from the discipline just found: when none is found the number is 0 and the flag is
  // false.
  poste.ProfDeLaDiscipline = poste.NumeroDiscipline != 0;
  // A wrong reference is refused here, before the transaction opens and before a slot exists.
  Table()->ExceptionSurReferencesInvalides_(&poste);
  EnTransaction(*this, [&] {
    ANumeroCree = CreerSurModeleStandard(poste);
    // The relations come after the creation because they need the new number. With no existing
    // wished teacher, the slot is created alone.
    if (b.FProfesseur->Existe(ANumeroProfSouhaite)) RelationsDuProfesseurSouhaite(ANumeroCree, ANumeroProfSouhaite);
  });
}

void TServiceProfesseurPrevisionnel::Supprimer(uint32_t ANumeroProfesseurPrevisionnel) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeProfesseurPrevisionnel>* table = Table();
  TXi::VerifierReference(table, ANumeroProfesseurPrevisionnel, false);
  // A copy is kept, because the wished teacher and the kind of slot are still needed once the
  // record is destroyed.
  const TypeProfesseurPrevisionnel poste = table->Get(ANumeroProfesseurPrevisionnel);
  EnTransaction(*this, [&] {
    TXiRelationProfesseurPrevisionnel& liens = *b.FRelationProfesseurPrevisionnel;
    const bool regroupement = TXiProfesseurPrevisionnel::EstRegroupement(poste);
    TCardinalDynArray relations;
    // A grouping loses the links to all its sons, which themselves stay. A plain slot has at most
    // the one link to its father to lose.
    if (regroupement) {
      relations = liens.NumerosArticlesDePereNumero(ANumeroProfesseurPrevisionnel);
    } else if (const uint32_t lien = liens.NumeroArticleDeFilsNumero(ANumeroProfesseurPrevisionnel); lien != 0) {
      relations.push_back(lien);
    }
    // The levels are those of the slot's classes before it goes.
    const uint32_t souhaite = poste.NumeroProfSouhaite;
    // Stays empty for a grouping or without an existing wished teacher, and the loop after the
    // deletion then does nothing.
    TCardinalDynArray niveaux;
    if (!regroupement && b.FProfesseur->Existe(souhaite))
      niveaux = b.FRequetesPrevisionnels->NumerosNiveauxDeProfesseurPrevisionnel(ANumeroProfesseurPrevisionnel);
    TListeProxiesServicesInvocables* liste = ListeProxies();
    // False tells the link service not to delete a father left without sons. For a grouping that
    // father is the very record destroyed just below, so letting the link service delete it would
    // come back into this method for the same number.
    if (!relations.empty())
      ServiceDeListe<IServiceRelationProfesseurPrevisionnel>(liste)->SupprimerTableau(relations, OOT_AnnulerSiErreur,
                                                                                      false);
    // Destroyed before the orders are looked at, so that the search for another slot wishing this
    // teacher no longer meets this one.
    table->DetruireCS(ANumeroProfesseurPrevisionnel);
    for (uint32_t niveau : niveaux) {
      const uint32_t relation = b.FRelationProfNiveau->NumeroArticleParProfEtNiveau(souhaite, niveau);
      if (relation == 0) continue;
      const TypeRelationProfNiveau r = b.FRelationProfNiveau->Get(relation);
      // Takes back the order 1 given by RelationsDuProfesseurSouhaite, but only on a relation not
      // created by hand, not already at the default order, and whose level has no other slot
      // wishing this teacher. The relation itself remains, as does the one with the subject.
      if (r.CreationManuelle || r.Ordre == TRelationProfNiveau::OrdreParDefaut() ||
          b.FRequetesPrevisionnels->IlExisteUnProfSouhaiteDuNiveau(souhaite, niveau))
        continue;
      ServiceDeListe<IServiceRelationProfNiveau>(liste)->ModifierOrdre(relation, TRelationProfNiveau::OrdreParDefaut());
    }
  });
}

void TServiceProfesseurPrevisionnel::ModifierSurModele(uint32_t ANumeroProfesseurPrevisionnel,
                                                       TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) {
  ModifierSurModeleGardantIdent(ANumeroProfesseurPrevisionnel, AProfesseurPrevisionnel);
}

void TServiceProfesseurPrevisionnel::ModifierEtatServiceEtProfs(uint32_t ANumeroProfesseurPrevisionnel,
                                                                TypeEtatServiceRepart AEtatService,
                                                                TypeCauseEchecRepart ACauseEchec,
                                                                uint32_t ANumeroProfSouhaite,
                                                                uint32_t ANumeroProfPropose) {
  TXi::VerifierReference(FBaseXiZYV->FProfesseur, ANumeroProfSouhaite, true);
  TXi::VerifierReference(FBaseXiZYV->FProfesseur, ANumeroProfPropose, true);
  TypeProfesseurPrevisionnel poste = Table()->Get(ANumeroProfesseurPrevisionnel);
  poste.EtatService = AEtatService;
  poste.CauseEchec = ACauseEchec;
  poste.NumeroProfSouhaite = ANumeroProfSouhaite;
  EnTransaction(*this, [&] {
    // The record is written before the proposal. ModifierProfPropose reads it again and changes
    // one field; if it ran first, this older copy would then put the former proposal back.
    Table()->ModifierCS(ANumeroProfesseurPrevisionnel, poste);
    ModifierProfPropose(ANumeroProfesseurPrevisionnel, ANumeroProfPropose);
  });
}

void TServiceProfesseurPrevisionnel::ModifierChangementEtat(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache,
                                                            TypeEtatServiceRepart AEtatService,
                                                            TypeCauseEchecRepart ACauseEchec,
                                                            uint32_t ANumeroProfPropose) {
  // With true, zero is accepted and stands for no teacher: ModifierDuree passes 0 to clear the
  // proposal.
  TXi::VerifierReference(FBaseXiZYV->FProfesseur, ANumeroProfPropose, true);
  TypeProfesseurPrevisionnel poste = Table()->Get(ANumeroProfesseurPrevisionnel);
  poste.EstRattache = AEstRattache;
  poste.EtatService = AEtatService;
  poste.CauseEchec = ACauseEchec;
  EnTransaction(*this, [&] {
    Table()->ModifierCS(ANumeroProfesseurPrevisionnel, poste);
    // The proposal has its own call, not a field set above, because on a grouping it must also
    // reach the sons.
    ModifierProfPropose(ANumeroProfesseurPrevisionnel, ANumeroProfPropose);
  });
}

void TServiceProfesseurPrevisionnel::ModifierChangementEtatProfesseurSouhaite(uint32_t ANumeroProfesseurPrevisionnel,
                                                                              bool AEstRattache,
                                                                              TypeEtatServiceRepart AEtatService,
                                                                              TypeCauseEchecRepart ACauseEchec,
                                                                              uint32_t ANumeroProfSouhaite) {
  TXi::VerifierReference(FBaseXiZYV->FProfesseur, ANumeroProfSouhaite, true);
  // The proposal is left as it is, so nothing has to go down to the sons and a single write is
  // enough.
  ModifierStandard(ANumeroProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& p) {
    p.EstRattache = AEstRattache;
    p.EtatService = AEtatService;
    p.CauseEchec = ACauseEchec;
    p.NumeroProfSouhaite = ANumeroProfSouhaite;
  });
}

void TServiceProfesseurPrevisionnel::ModifierProfDeLaDiscipline(uint32_t ANumeroProfesseurPrevisionnel,
                                                                bool AProfDeLaDiscipline) {
  ModifierStandard(ANumeroProfesseurPrevisionnel,
                   [&](TypeProfesseurPrevisionnel& p) { p.ProfDeLaDiscipline = AProfDeLaDiscipline; });
}

void TServiceProfesseurPrevisionnel::ModifierDiscipline(uint32_t ANumeroProfesseurPrevisionnel,
                                                        uint32_t ANumeroDiscipline) {
  ModifierStandard(ANumeroProfesseurPrevisionnel,
                   [&](TypeProfesseurPrevisionnel& p) { p.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceProfesseurPrevisionnel::ModifierProfPropose(uint32_t ANumeroProfesseurPrevisionnel,
                                                         uint32_t ANumeroProfPropose) {
  // Checked at every level of the descent, before the record is read.
  TXi::VerifierReference(FBaseXiZYV->FProfesseur, ANumeroProfPropose, true);
  TypeProfesseurPrevisionnel poste = Table()->Get(ANumeroProfesseurPrevisionnel);
  poste.NumeroProfPropose = ANumeroProfPropose;
  EnTransaction(*this, [&] {
    Table()->ModifierCS(ANumeroProfesseurPrevisionnel, poste);
    // A grouping's proposal reaches each of its sons, and theirs in turn.
    if (TXiProfesseurPrevisionnel::EstRegroupement(poste)) {
      // The descent stops at plain slots, which have no sons, and at a grouping whose links are
      // all gone.
      const TCardinalDynArray fils =
          FBaseXiZYV->FRelationProfesseurPrevisionnel->NumerosFilssDePereNumero(ANumeroProfesseurPrevisionnel);
      if (!fils.empty()) ModifierProfProposeTableau(fils, ANumeroProfPropose, OOT_AnnulerSiErreur);
    }
  });
}

void TServiceProfesseurPrevisionnel::ModifierProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel,
                                                          uint32_t ANumeroProfSouhaite) {
  TXi::VerifierReference(FBaseXiZYV->FProfesseur, ANumeroProfSouhaite, true);
  // A wished teacher stays on this record: on a grouping, unlike a proposal, it is not passed on
  // to the sons.
  ModifierStandard(ANumeroProfesseurPrevisionnel,
                   [&](TypeProfesseurPrevisionnel& p) { p.NumeroProfSouhaite = ANumeroProfSouhaite; });
}

// ADuree is a difference to add, not the new duration. For a slot of 3 in a grouping of 5, a call
// with 2 first makes the grouping 7, then the slot 5.
void TServiceProfesseurPrevisionnel::ModifierDuree(uint32_t ANumeroProfesseurPrevisionnel, double ADuree) {
  TXiClientServeur<TypeProfesseurPrevisionnel>* table = Table();
  table->Get(ANumeroProfesseurPrevisionnel);
  // A zero difference leaves everything as it was, including the state and the proposal that a
  // real change would reset.
  if (ADuree == 0.0) return;
  EnTransaction(*this, [&] {
    TXiRelationProfesseurPrevisionnel& liens = *FBaseXiZYV->FRelationProfesseurPrevisionnel;
    // The delta climbs to every grouping above first.
    if (liens.ProfesseurPrevisionnelNumeroEstFils(ANumeroProfesseurPrevisionnel))
      ModifierDuree(liens.NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(ANumeroProfesseurPrevisionnel),
                    ADuree);
    // Read again: the grouping's change of state has reached its sons' proposals.
    TypeProfesseurPrevisionnel poste = table->Get(ANumeroProfesseurPrevisionnel);
    // The result is held at zero or above: 1.5 with a difference of -2 gives -0.5, stored as a
    // zero duration. Each record is bounded on its own, so a father may lose the full 2 while its
    // son loses only 1.5.
    const TypeDuree duree{poste.Duree.FValeur + ADuree};
    poste.Duree = duree.FValeur >= 0.0 ? duree : TypeDuree{};
    table->ModifierCS(ANumeroProfesseurPrevisionnel, poste);
    // A new duration undoes the allocation: the slot is detached, not attributed and without a
    // proposal, its cause of failure kept. A locked slot keeps its state and takes only the
    // duration.
    if (poste.EtatService != E::VerrouilleRepart)
      ModifierChangementEtat(ANumeroProfesseurPrevisionnel, false, E::NonAttribue, poste.CauseEchec, 0);
  });
}

void TServiceProfesseurPrevisionnel::InitialiserDuree(uint32_t ANumeroProfesseurPrevisionnel, double ADuree) {
  // Turns a target into the difference ModifierDuree expects: 4 stored and 6 asked gives +2, which
  // the groupings above receive too. Asking for the present duration gives 0 and changes nothing.
  ModifierDuree(ANumeroProfesseurPrevisionnel, ADuree - Table()->Get(ANumeroProfesseurPrevisionnel).Duree.FValeur);
}

void TServiceProfesseurPrevisionnel::ModifierEstRattache(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache) {
  ModifierStandard(ANumeroProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& p) { p.EstRattache = AEstRattache; });
}

// Creates the father of two slots that have none. It opens no transaction itself and relies on the
// one of Regroupement, since the father, the links and the states must stand or fall together.
void TServiceProfesseurPrevisionnel::NouveauRegroupement(const TypeProfesseurPrevisionnel& AF, uint32_t ANumeroF,
                                                         const TypeProfesseurPrevisionnel& AG, uint32_t ANumeroG) {
  TypeProfesseurPrevisionnel regroupement;
  Table()->InitialiserArticle_(&regroupement);
  // The sum is set at once because creating a link does not add the son's duration to the father:
  // 3 and 2 give a grouping of 5.
  regroupement.Duree = TypeDuree{AF.Duree.FValeur + AG.Duree.FValeur};
  // The grouping takes over only what both slots agree on: wished teachers 12 and 12 give 12,
  // while 12 and 15 give 0. The proposal and the discipline follow the same rule.
  regroupement.NumeroProfSouhaite = AF.NumeroProfSouhaite == AG.NumeroProfSouhaite ? AG.NumeroProfSouhaite : 0;
  if (AF.NumeroProfPropose == AG.NumeroProfPropose) regroupement.NumeroProfPropose = AF.NumeroProfPropose;
  regroupement.NumeroDiscipline = AF.NumeroDiscipline == AG.NumeroDiscipline ? AF.NumeroDiscipline : 0;
  regroupement.ProfDeLaDiscipline = regroupement.NumeroDiscipline != 0;
  uint32_t pere = 0;
  // Created on the model and not through Creer, so no level or subject relation is added for the
  // wished teacher.
  CreerSurModele(regroupement, pere);
  IPtr<IServiceRelationProfesseurPrevisionnel> liens =
      ServiceDeListe<IServiceRelationProfesseurPrevisionnel>(ListeProxies());
  uint32_t lien = 0;
  liens->Creer(pere, ANumeroF, lien);
  liens->Creer(pere, ANumeroG, lien);
  // Both slots go back to not attributed, each keeping its own proposed teacher, taken from the
  // copies received.
  ModifierChangementEtat(ANumeroF, false, E::NonAttribue, C::ceInconnu, AF.NumeroProfPropose);
  ModifierChangementEtat(ANumeroG, false, E::NonAttribue, C::ceInconnu, AG.NumeroProfPropose);
}

void TServiceProfesseurPrevisionnel::Regroupement(uint32_t ANumeroProfesseurPrevisionnel,
                                                  uint32_t ANumeroProfesseurPrevARegrouper) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeProfesseurPrevisionnel>* table = Table();
  const uint32_t f = ANumeroProfesseurPrevisionnel;
  const uint32_t g = ANumeroProfesseurPrevARegrouper;
  TXi::VerifierReference(table, g, true);
  // Both copies date from before any change. The branches below rely on them after links,
  // durations and proposals have moved.
  const TypeProfesseurPrevisionnel posteF = table->Get(f);
  const TypeProfesseurPrevisionnel posteG = table->Get(g);
  TXiRelationProfesseurPrevisionnel& liens = *b.FRelationProfesseurPrevisionnel;
  EnTransaction(*this, [&] {
    // A grouping given: its sons are grouped with the other slot, the grouping gone.
    if (TXiProfesseurPrevisionnel::EstRegroupement(posteF) || TXiProfesseurPrevisionnel::EstRegroupement(posteG)) {
      // When both are groupings, the first one given is the one dissolved here.
      const bool fRegroupe = TXiProfesseurPrevisionnel::EstRegroupement(posteF);
      const uint32_t regroupement = fRegroupe ? f : g;
      // The sons are read before the deletion, which removes the links that lead to them.
      const TCardinalDynArray fils = liens.NumerosFilssDePereNumero(regroupement);
      Supprimer(regroupement);
      if (!fils.empty()) RegroupementTableau(fils, fRegroupe ? g : f, OOT_AnnulerSiErreur);
      return;
    }
    // Zero stands for a slot without a father, and the tests below compare these two numbers to
    // choose the case.
    const uint32_t pereF = liens.ProfesseurPrevisionnelNumeroEstFils(f)
                               ? liens.NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(f)
                               : 0;
    const uint32_t pereG = liens.ProfesseurPrevisionnelNumeroEstFils(g)
                               ? liens.NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(g)
                               : 0;
    // Already in the same grouping: nothing to do, and no second link is made.
    if (pereF != 0 && pereF == pereG) return;
    // One of them already grouped: the other joins its grouping.
    if ((pereF != 0) != (pereG != 0)) {
      const uint32_t pere = pereF != 0 ? pereF : pereG;
      const TypeProfesseurPrevisionnel& rejoint = pereF != 0 ? posteG : posteF;
      // Read before ModifierDuree, which clears the proposal of a grouping that is not locked.
      // Read later, the comparison below would see 0 and lose a proposal both sides share.
      const TypeProfesseurPrevisionnel regroupement = table->Get(pere);
      uint32_t lien = 0;
      ServiceDeListe<IServiceRelationProfesseurPrevisionnel>(ListeProxies())->Creer(pere, pereF != 0 ? g : f, lien);
      // The link does not bring the duration with it, so it is added here: a grouping of 5 joined
      // by a slot of 2 becomes 7, and so do the totals above rise by 2. The joining slot keeps its
      // own duration.
      ModifierDuree(pere, rejoint.Duree.FValeur);
      const uint32_t propose =
          regroupement.NumeroProfPropose == rejoint.NumeroProfPropose ? regroupement.NumeroProfPropose : 0;
      // Sets the common proposal again after the change of duration, on the grouping and on its
      // sons, the new one included. When the two differ, 0 clears it for all of them.
      ModifierChangementEtat(pere, false, E::NonAttribue, C::ceInconnu, propose);
      return;
    }
    // Past the cases above, a non-zero father means that the two slots belong to different
    // groupings. Both are taken out first, so that neither ends up with two fathers, and true
    // deletes a grouping that is left with no son.
    if (pereF != 0) {
      IPtr<IServiceRelationProfesseurPrevisionnel> service =
          ServiceDeListe<IServiceRelationProfesseurPrevisionnel>(ListeProxies());
      service->Supprimer(liens.NumeroArticleDeFilsNumero(f), true);
      service->Supprimer(liens.NumeroArticleDeFilsNumero(g), true);
    }
    // Reached by two free slots or by two that have just been freed. Their durations are those of
    // the first copies, which removing the links has not changed.
    NouveauRegroupement(posteF, f, posteG, g);
  });
}

// --- groupings of forecast teachers -----------------------------------------------------------------------

void TServiceRelationProfesseurPrevisionnel::CreerSurModele(
    TypeRelationProfesseurPrevisionnel& ARelationProfesseurPrevisionnel, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationProfesseurPrevisionnel);
}

void TServiceRelationProfesseurPrevisionnel::Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) {
  // Only the link is stored. The father's duration is left to the caller, which either creates the
  // father with the sum or adds the difference afterwards.
  ANumeroCree = CreerStandard([&](TypeRelationProfesseurPrevisionnel& r) {
    r.NumeroPere = ANumeroPere;
    r.NumeroFils = ANumeroFils;
  });
}

void TServiceRelationProfesseurPrevisionnel::Supprimer(uint32_t ANumeroRelationProfesseurPrevisionnel,
                                                       bool ASupprimerProfPereSiBesoin) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeRelationProfesseurPrevisionnel>* table = Table();
  TXi::VerifierReference(table, ANumeroRelationProfesseurPrevisionnel, false);
  // The copy keeps the father's number, which is needed after the link is destroyed.
  const TypeRelationProfesseurPrevisionnel lien = table->Get(ANumeroRelationProfesseurPrevisionnel);
  EnTransaction(*this, [&] {
    // Destroyed first, so that the list of sons read below holds only those that remain.
    table->DetruireCS(ANumeroRelationProfesseurPrevisionnel);
    TypeProfesseurPrevisionnel regroupement;
    // The father may already be gone; the link is still removed and there is nothing to recompute.
    if (!b.FProfesseurPrevisionnel->TryGet(lien.NumeroPere, regroupement)) return;
    IPtr<IServiceProfesseurPrevisionnel> postes = ServiceDeListe<IServiceProfesseurPrevisionnel>(ListeProxies());
    const TCardinalDynArray fils = b.FRelationProfesseurPrevisionnel->NumerosFilssDePereNumero(lien.NumeroPere);
    if (!fils.empty()) {
      TypeDuree duree{};
      // Added up again from the remaining sons, not reduced by the one leaving: with sons of 4, 3
      // and 2, removing the first gives 5, whatever total was stored before.
      for (uint32_t f : fils) duree = duree + b.FProfesseurPrevisionnel->Get(f).Duree;
      regroupement.Duree = duree;
      TXiProfesseurPrevisionnel::InitialiserPourRepartition(regroupement);
      // Cleared on the father alone. Writing it through ModifierSurModele does not go down, so the
      // remaining sons keep their proposals.
      regroupement.NumeroProfPropose = 0;
      postes->ModifierSurModele(lien.NumeroPere, regroupement);
    } else if (ASupprimerProfPereSiBesoin) {
      // No link has this father any more, so its deletion finds no son to detach.
      postes->Supprimer(lien.NumeroPere);
    }
  });
}

IPtr<IResultat> TServiceRelationProfesseurPrevisionnel::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                         O AOption, bool ASupprimerProfPereSiBesoin) {
  // Each link goes through Supprimer in turn, so a father is recomputed after each one. Removing
  // the three links of one grouping rewrites it twice; the third finds no son left, and the flag
  // decides whether the father goes.
  return TableauStandard(TypeOperationTableau::Suppression, ATableauRelations, AOption,
                         SansResultat([&](uint32_t n) { Supprimer(n, ASupprimerProfPereSiBesoin); }));
}

}  // namespace nv
