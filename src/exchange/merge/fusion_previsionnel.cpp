#include "exchange/merge/fusion_previsionnel.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/domain/multi_bases.h"
#include "engine/domain/previsionnel.h"
#include "engine/domain/relations_mef_gep.h"
#include "exchange/merge/membres_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/index_xi.h"
#include "kernel/proxies_services.h"
#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"

namespace nv {

namespace {

using namespace membres_fusion;

// The destination numbers a member has matched or created while its table runs, sorted.
class TNumerosUtilises {
 public:
  bool Contient(uint32_t ANumero) const { return std::binary_search(FNumeros.begin(), FNumeros.end(), ANumero); }
  void Ajouter(uint32_t ANumero) {
    const auto position = std::lower_bound(FNumeros.begin(), FNumeros.end(), ANumero);
    if (position == FNumeros.end() || *position != ANumero) FNumeros.insert(position, ANumero);
  }

 private:
  std::vector<uint32_t> FNumeros;
};

// A write of the destination's in-memory table; a refusal raises.
template <class TXi>
void Ecrire(TXi& ATable, uint32_t ANumero, const typename TXi::TypeArticle& AArticle) {
  if (!ATable.ModifierArticle(ANumero, AArticle)) throw Exception(MsgEchecModification);
}

// The destination's service of interface I; nil when the destination registers none.
template <class I>
IPtr<I> ServiceDest(TBaseXiZYV& ADest) {
  IPtr<I> service;
  TListeProxiesServicesInvocables* liste = ADest.ListeProxies();
  if (liste && liste->ProxyRecense(I::IID)) GetService(liste, service);
  return service;
}

// The article numbers of a table, taken before a pass works through them.
template <class TXi>
ListeCardinal NumerosDe(TXi& ATable) {
  ListeCardinal numeros;
  ATable.IndexCreation()->ListeArticles(numeros);
  return numeros;
}

// A duration rounded down to the destination's place length.
void Arrondir(TypeDuree& ADuree, const TCustomFusionBasesZYV& AFusion) {
  ArrondirDureeAuPasDeLaBase(ADuree, AFusion.NetBaseDest()->GetRangBase(), false);
}

// A member with a rule of its own from the first reference on.
template <class TXi>
class TFusionPropre : public TFusionTable<typename TXi::TypeArticle, TXi> {
 public:
  explicit TFusionPropre(TypeModesFusion AModes) : TFusionTable<typename TXi::TypeArticle, TXi>(AModes) {}

 protected:
  TCustomFusionBasesZYV& Fusion() const { return static_cast<TCustomFusionBasesZYV&>(*this->FusionBases()); }
  TBaseXiZYV& Dest() const { return Fusion().BaseZyvDest(); }
  template <class TCible>
  bool Traduire(uint32_t& ANumero, bool AObligatoire) const {
    return this->FusionBases()->TranslaterCle(TCible::ClasseStatique(), ANumero, AObligatoire);
  }
};

// The same matching by content: the used list lives in the option record's ParametreLocal from the
// start of the table to its end (also when a record raised).
template <class TXi>
class TFusionParContenu : public TFusionPropre<TXi> {
 public:
  using TFusionPropre<TXi>::TFusionPropre;

 protected:
  TNumerosUtilises& Utilises() const {
    return *static_cast<TNumerosUtilises*>(this->Fusion().ParametreZYV()->ParametreLocal);
  }
  void FaireAvantFusionTable(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    this->Fusion().ParametreZYV()->ParametreLocal = new TNumerosUtilises;
  }
  void FaireApresFusionTable(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    TypeParametreZYVFusion& options = *this->Fusion().ParametreZYV();
    delete static_cast<TNumerosUtilises*>(options.ParametreLocal);
    options.ParametreLocal = nullptr;
  }
};

// --- Forecast services ------------------------------------------------------------------------------------

bool MemeService(const TypeServicePrevisionnel& A, const TypeServicePrevisionnel& B) {
  return A.EstPere == B.EstPere && A.EstRegroupement == B.EstRegroupement && A.NumeroDiscipline == B.NumeroDiscipline &&
         A.NumeroClassePrev == B.NumeroClassePrev && A.NumeroMatiere == B.NumeroMatiere &&
         TypeDuree::Comparer(A.DureeClasse, B.DureeClasse) == 0 &&
         TypeDuree::Comparer(A.DureeDedoublee, B.DureeDedoublee) == 0 &&
         TypeDuree::Comparer(A.DureeReduite, B.DureeReduite) == 0 && A.NumeroPonderation == B.NumeroPonderation &&
         A.ModaliteDElection == B.ModaliteDElection;
}

// Regroupings first, then the other fathers, then the rest, so that a father is merged before its
// children. A service matches the first unused destination service of the same tree position, class,
// subject, durations, weighting, discipline and modality, its father aside; else it is created, a root
// naming itself, a child counted by its father and taking the father's deactivation.
class TFusionServicePrevisionnel : public TFusionParContenu<TXiServicePrevisionnel> {
 public:
  using TFusionParContenu::TFusionParContenu;

 protected:
  TIndexXi* IndexParcours() override { return TableSrc()->FIndexParRegroupementPereClasseMatiereEtModalite; }

  void FusionnerArticleT(uint32_t ANumeroSrc, TypeServicePrevisionnel AArticle, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    const bool racine = AArticle.EstRegroupement || AArticle.NumeroServicePere == ANumeroSrc;
    if (!Traduire<TXiAlignementMatierePrevisionnel>(AArticle.NumeroAlignementMatiere, false) ||
        !Traduire<TXiDiscipline>(AArticle.NumeroDiscipline, false) ||
        !Traduire<TXiClassePrev>(AArticle.NumeroClassePrev, true) ||
        !Traduire<TXiMatiere>(AArticle.NumeroMatiere, true) ||
        !Traduire<TXiPonderation>(AArticle.NumeroPonderation, false) ||
        (!racine && !Traduire<TXiServicePrevisionnel>(AArticle.NumeroServicePere, true)))
      return;
    if (racine) AArticle.NumeroServicePere = 0;
    AArticle.NombreDeFils = 0;
    Arrondir(AArticle.DureeClasse, Fusion());
    Arrondir(AArticle.DureeDedoublee, Fusion());
    Arrondir(AArticle.DureeReduite, Fusion());
    uint32_t numero = Trouver(AArticle);
    if (numero != 0) {
      CreerTranslationIdent(ANumeroSrc, numero);
    } else {
      CreerArticleDest(ANumeroSrc, &AArticle, numero, AErreur);
      if (AErreur) return;
      if (racine)
        NommerSonPere(numero);
      else
        RattacherAuPere(numero, AArticle.NumeroServicePere);
    }
    Utilises().Ajouter(numero);
  }

 private:
  // From the first destination service not ordered before the record, to the end of the index.
  uint32_t Trouver(const TypeServicePrevisionnel& AArticle) {
    TIndexXi* index = TableDest()->FIndexParRegroupementPereClasseMatiereEtModalite;
    for (uint32_t rang = index->RangArticle(&AArticle, 0, 0);; ++rang) {
      const uint32_t numero = index->NumeroDuRang(rang);
      if (numero == 0) return 0;
      if (!Utilises().Contient(numero) && MemeService(TableDest()->GetArticle(numero)->FContenu, AArticle))
        return numero;
    }
  }
  void NommerSonPere(uint32_t ANumero) {
    TypeServicePrevisionnel cree = TableDest()->Get(ANumero);
    cree.NumeroServicePere = ANumero;
    Ecrire(*TableDest(), ANumero, cree);
  }
  void RattacherAuPere(uint32_t ANumero, uint32_t APere) {
    TypeServicePrevisionnel pere{};
    if (!TableDest()->TryGet(APere, pere)) return;
    ++pere.NombreDeFils;
    Ecrire(*TableDest(), APere, pere);
    TypeServicePrevisionnel cree = TableDest()->Get(ANumero);
    if (cree.EstPere || cree.Desactive == pere.Desactive) return;
    cree.Desactive = pere.Desactive;
    Ecrire(*TableDest(), ANumero, cree);
  }
};

// --- Forecast courses -------------------------------------------------------------------------------------

// A course needs a service or an alignment, not a father's service, and some duration once its
// compositions are rounded to the destination's place; it goes onto the destination's course of its
// service (or of its service's alignment), or of its alignment; else it is created. A course naming
// both a service and an alignment is kept only when that alignment exists among the destination's
// alignments.
class TFusionCoursPrevisionnel : public TFusionPropre<TXiCoursPrevisionnel> {
 public:
  using TFusionPropre::TFusionPropre;

 protected:
  void FusionnerArticleT(uint32_t ANumeroSrc, TypeCoursPrevisionnel AArticle, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (!Traduire<TXiNiveau>(AArticle.NumeroNiveau, false) ||
        !Traduire<TXiServicePrevisionnel>(AArticle.NumeroServicePrev, false) ||
        !Traduire<TXiAlignementPrevisionnel>(AArticle.NumeroAlignementPrev, false))
      return;
    const uint32_t service = AArticle.NumeroServicePrev, alignement = AArticle.NumeroAlignementPrev;
    if (service == 0 && alignement == 0) return;
    const auto* serviceDest = Dest().FServicePrevisionnel->GetArticle(service);
    if (serviceDest && serviceDest->FContenu.EstPere) return;
    if (service != 0 && alignement != 0 && !Dest().FAlignementPrevisionnel->Existe(alignement)) return;
    const TypeListeCompositionCoursPrev compositions = AArticle.ListeCompositions;
    AArticle.ListeCompositions.Clear();
    for (int32_t i = 0; i < compositions.Count(); ++i) {
      TypeCompositionCoursPrev composition = compositions.GetItem(i);
      Arrondir(composition.DureeCours, Fusion());
      TCoursPrevisionnel::AjouterComposition(AArticle, composition);
    }
    if (!(Dest().FRequetesPrevisionnels->DureeAnnualise(AArticle, false) > TypeDuree{})) return;
    if (const uint32_t trouve = Trouver(service, alignement); trouve != 0) {
      CreerTranslationIdent(ANumeroSrc, trouve);
      return;
    }
    uint32_t numero = 0;
    CreerArticleDest(ANumeroSrc, &AArticle, numero, AErreur);
  }

 private:
  uint32_t Trouver(uint32_t AService, uint32_t AAlignement) const {
    TXiCoursPrevisionnel& cours = *Dest().FCoursPrevisionnel;
    if (AService == 0) return cours.NumeroArticleDeServiceEtAlignement(0, AAlignement);
    if (const uint32_t propre = cours.NumeroArticleDeServiceEtAlignement(AService, 0); propre != 0) return propre;
    const uint32_t alignementDuService = Dest().FServicePrevisionnel->NumeroAlignementPrevisionnel(AService);
    return alignementDuService == 0 ? 0 : cours.NumeroArticleDeServiceEtAlignement(0, alignementDuService);
  }
};

// --- Links of the service trees ---------------------------------------------------------------------------

// A link of the same child is reused whatever its father. Then the child names its father, the father
// counts its real links, and a child that is no longer a root hands its subject-MEF links to its root.
class TFusionRelationServicesPrevisionnels : public TFusionAjustee<TXiRelationServicesPrevisionnels> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  void ApresEcriture(uint32_t, uint32_t ANumeroDest, const TypeRelationServicesPrevisionnels& AArticle) override {
    if (ANumeroDest == 0) return;
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    TXiServicePrevisionnel& services = *dest.FServicePrevisionnel;
    TypeServicePrevisionnel s{};
    if (services.TryGet(AArticle.NumeroServiceFils, s)) {
      s.NumeroServicePere = AArticle.NumeroServicePere;
      Ecrire(services, AArticle.NumeroServiceFils, s);
    }
    if (services.TryGet(AArticle.NumeroServicePere, s)) {
      s.NombreDeFils = static_cast<uint32_t>(
          dest.FRelationServicesPrevisionnels->NumerosArticlesDeServicePereNumero(AArticle.NumeroServicePere).size());
      Ecrire(services, AArticle.NumeroServicePere, s);
    }
    TXiRelationServicePrevisionnelMatiereMEF& liens = *dest.FRelationServicePrevisionnelMatiereMEF;
    const TCardinalDynArray liensDuFils = liens.NumerosArticlesDeServicePrevNumero(AArticle.NumeroServiceFils);
    if (liensDuFils.empty() || liens.LaRelationDoitExisterPourLeServicePrevNumero(AArticle.NumeroServiceFils)) return;
    const uint32_t ancetre = services.NumeroAncetre(AArticle.NumeroServiceFils);
    for (uint32_t n : liensDuFils) {
      TypeRelationServicePrevisionnelMatiereMEF lien = liens.Get(n);
      if (liens.NumeroArticleParServiceEtRelation(ancetre, lien.NumeroRelationMatiereMEF) != 0) {
        if (!liens.DetruireArticle(n)) throw Exception(MsgEchecModification);
        continue;
      }
      lien.NumeroServicePrev = ancetre;
      Ecrire(liens, n, lien);
    }
  }
};

// --- Links of the forecast teachers -----------------------------------------------------------------------

// A father teacher loses its alignment. Once the links are merged: alignments nothing needs go, each
// teacher's duration follows its course, and a teacher with neither alignment nor child goes.
class TFusionRelationProfesseurPrevisionnel : public TFusionAjustee<TXiRelationProfesseurPrevisionnel> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  void ApresEcriture(uint32_t, uint32_t ANumeroDest, const TypeRelationProfesseurPrevisionnel& AArticle) override {
    if (ANumeroDest == 0) return;
    TXiProfesseurPrevisionnel& professeurs = *Fusion().BaseZyvDest().FProfesseurPrevisionnel;
    TypeProfesseurPrevisionnel pere{};
    if (!professeurs.TryGet(AArticle.NumeroPere, pere)) return;
    pere.NumeroAlignementMatiere = 0;
    Ecrire(professeurs, AArticle.NumeroPere, pere);
  }

  void FaireApresFusionTable(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    SupprimerAlignementsDeServices(dest);
    SupprimerAlignementsSansUsage(dest);
    AjusterProfesseurs(dest);
  }

 private:
  static void SupprimerAlignementsDeServices(TBaseXiZYV& ADest) {
    IPtr<IServiceServicePrevisionnel> service = ServiceDest<IServiceServicePrevisionnel>(ADest);
    if (!service) return;
    for (uint32_t n : NumerosDe(*ADest.FServicePrevisionnel)) {
      const auto* s = ADest.FServicePrevisionnel->GetArticle(n);
      if (s && s->FContenu.NumeroAlignementMatiere != 0 && !TXiServicePrevisionnel::DoitAvoirUnAlignement(s->FContenu))
        service->SupprimerAlignement(n);
    }
  }
  // The subject alignments no service refers to, then the alignments no subject alignment refers to.
  static void SupprimerAlignementsSansUsage(TBaseXiZYV& ADest) {
    if (IPtr<IServiceAlignementMatierePrevisionnel> service =
            ServiceDest<IServiceAlignementMatierePrevisionnel>(ADest)) {
      for (uint32_t n : NumerosDe(*ADest.FAlignementMatierePrevisionnel))
        if (ADest.FAlignementMatierePrevisionnel->Existe(n) &&
            ADest.FServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(n).empty())
          service->Supprimer(n);
    }
    if (IPtr<IServiceAlignementPrevisionnel> service = ServiceDest<IServiceAlignementPrevisionnel>(ADest)) {
      for (uint32_t n : NumerosDe(*ADest.FAlignementPrevisionnel))
        if (ADest.FAlignementPrevisionnel->Existe(n) &&
            ADest.FAlignementMatierePrevisionnel->NumerosArticlesDAlignementPrevNumero(n).empty())
          service->Supprimer(n);
    }
  }
  static void AjusterProfesseurs(TBaseXiZYV& ADest) {
    IPtr<IServiceProfesseurPrevisionnel> service = ServiceDest<IServiceProfesseurPrevisionnel>(ADest);
    if (!service) return;
    for (uint32_t n : NumerosDe(*ADest.FProfesseurPrevisionnel)) {
      const auto* p = ADest.FProfesseurPrevisionnel->GetArticle(n);
      if (!p) continue;
      if (p->FContenu.NumeroAlignementMatiere != 0) {
        const uint32_t cours = TProfesseurPrevisionnel::NumeroCoursPrevisionnel(ADest, n);
        const TypeDuree duree = cours == 0 ? TypeDuree{} : ADest.FRequetesPrevisionnels->DureeAnnualise(cours, true);
        if (TypeDuree::Comparer(duree, p->FContenu.Duree) != 0) service->InitialiserDuree(n, duree.EnJours());
      } else if (TRelationProfesseurPrevisionnel::NombreFilsDeProfesseurPrevisionnel(ADest, n) == 0) {
        service->Supprimer(n);
      }
    }
  }
};

// --- Subject-MEF relations --------------------------------------------------------------------------------

// Matched along the destination's relations of the same MEF, subject, modality, weighting and
// establishment durations, of the same mother status and not taken yet; a deactivated match of an
// active relation is reactivated; else created, a mother naming itself. Nothing is reported.
class TFusionRelationMatiereMEF : public TFusionParContenu<TXiRelationMatiereMEF> {
 public:
  using TFusionParContenu::TFusionParContenu;

 protected:
  void FusionnerArticleT(uint32_t ANumeroSrc, TypeRelationMatiereMEF AArticle, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (!Traduire<TXiMatiere>(AArticle.NumeroMatiere, true) || !Traduire<TXiMEF>(AArticle.NumeroMEF, true) ||
        !Traduire<TXiPonderation>(AArticle.NumeroPonderation, true) ||
        !Traduire<TXiDiscipline>(AArticle.NumeroDiscipline, false))
      return;
    const bool mere = AArticle.NumeroRelationMere == ANumeroSrc;
    AArticle.NumeroRelationMere = 0;
    for (TypeDuree* d :
         {&AArticle.DureeMinimum, &AArticle.DureeMaximum, &AArticle.DureeDedoublee, &AArticle.DureeClasseEtablissement,
          &AArticle.DureeDedoubleeEtablissement, &AArticle.DureeReduiteEtablissement})
      Arrondir(*d, Fusion());
    IPtr<IErreur> ignoree;
    uint32_t numero = Trouver(AArticle, mere);
    if (numero != 0) {
      TypeRelationMatiereMEF trouvee = TableDest()->Get(numero);
      if (trouvee.Desactivee && !AArticle.Desactivee) {
        trouvee.Desactivee = false;
        ModifierArticleDest(numero, &trouvee, ignoree);
      }
    } else {
      numero = CreerNetArticle(&AArticle);
      if (numero != 0 && mere) {
        AArticle.NumeroRelationMere = numero;
        ModifierArticleDest(numero, &AArticle, ignoree);
      }
    }
    if (numero == 0) return;
    Utilises().Ajouter(numero);
    CreerTranslationIdent(ANumeroSrc, numero);
  }

 private:
  uint32_t Trouver(const TypeRelationMatiereMEF& AArticle, bool AMere) {
    TIndexXi* index = TableDest()->FIndexParMEFMatieModalPondeEtDurees;
    for (uint32_t rang = index->RangArticle(&AArticle, 0, 0);; ++rang) {
      const uint32_t numero = index->NumeroEgalAuRang(rang, &AArticle, 0);
      if (numero == 0) return 0;
      const bool estMere = TableDest()->GetArticle(numero)->FContenu.NumeroRelationMere == numero;
      if (estMere == AMere && !Utilises().Contient(numero)) return numero;
    }
  }
};

// A daughter names its mother. Once the links are merged, a relation that may not carry a structure
// link has its structure links' structures detached.
class TFusionRelationRelationsMatiereMEF : public TFusionAjustee<TXiRelationRelationsMatiereMEF> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  void ApresEcriture(uint32_t, uint32_t ANumeroDest, const TypeRelationRelationsMatiereMEF& AArticle) override {
    if (ANumeroDest == 0) return;
    TXiRelationMatiereMEF& relations = *Fusion().BaseZyvDest().FRelationMatiereMEF;
    TypeRelationMatiereMEF fille{};
    if (!relations.TryGet(AArticle.NumeroRelationFille, fille)) return;
    fille.NumeroRelationMere = AArticle.NumeroRelationMere;
    Ecrire(relations, AArticle.NumeroRelationFille, fille);
  }

  void FaireApresFusionTable(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    for (uint32_t n : NumerosDe(*dest.FRelationMatiereMEF)) {
      if (TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(dest, n) ||
          TRelationStructureMatiereMEF::EnsembleRelationsDeRelationMatiereMEFNumero(dest, n).Count() == 0)
        continue;
      DetacherStructuresDeRelationsStructureMatiereMEF(
          dest, dest.FRelationStructureMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(n));
    }
  }
};

// A link only for a root service. Once the links are merged, a relation that may not carry services
// hands its links to a daughter copy of itself, and each forecast class receives the services its MEF's
// relations must have and it lacks.
class TFusionRelationServicePrevisionnelMatiereMEF : public TFusionAjustee<TXiRelationServicePrevisionnelMatiereMEF> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t, TypeRelationServicePrevisionnelMatiereMEF& AArticle, IPtr<IErreur>&) override {
    return Fusion().BaseZyvDest().FRelationServicePrevisionnelMatiereMEF->LaRelationDoitExisterPourLeServicePrevNumero(
        AArticle.NumeroServicePrev);
  }

  void FaireApresFusionTable(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    DonnerLesLiensAUneFille(dest);
    CreerLesServicesManquants(dest);
  }

 private:
  // Through the destination's services, as a user's split would: the copy, then the mother link (which
  // makes the relation a mother of itself, even when it was the daughter of another), then each link
  // moved. Without one of them the pass does nothing.
  static void DonnerLesLiensAUneFille(TBaseXiZYV& ADest) {
    IPtr<IServiceRelationMatiereMEF> copies = ServiceDest<IServiceRelationMatiereMEF>(ADest);
    IPtr<IServiceRelationRelationsMatiereMEF> meres = ServiceDest<IServiceRelationRelationsMatiereMEF>(ADest);
    IPtr<IServiceRelationServicePrevisionnelMatiereMEF> deplacements =
        ServiceDest<IServiceRelationServicePrevisionnelMatiereMEF>(ADest);
    if (!copies || !meres || !deplacements) return;
    TXiRelationMatiereMEF& relations = *ADest.FRelationMatiereMEF;
    TXiRelationServicePrevisionnelMatiereMEF& liens = *ADest.FRelationServicePrevisionnelMatiereMEF;
    for (uint32_t n : NumerosDe(relations)) {
      const TCardinalDynArray liensDeN = liens.NumerosArticlesDeRelationMatiereMEFNumero(n);
      if (liensDeN.empty() || TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(ADest, n))
        continue;
      TypeRelationMatiereMEF copie = relations.Get(n);
      copie.Ident = 0;
      copie.NumeroRelationMere = n;
      uint32_t fille = 0;
      copies->CreerSurModele(copie, fille);
      if (fille == 0) throw Exception(MsgEchecCreation);
      uint32_t lien = 0;
      meres->Creer(n, fille, lien);
      for (uint32_t l : liensDeN) deplacements->ModifierRelationMatiereMEF(l, fille);
    }
  }
  static void CreerLesServicesManquants(TBaseXiZYV& ADest) {
    IPtr<IServiceServicePrevisionnel> service = ServiceDest<IServiceServicePrevisionnel>(ADest);
    if (!service) return;
    ListeCardinal classesMef;
    ADest.FRelationClassePrevMef->FIndexParClassePrevEtMEF->ListeArticles(classesMef);
    for (uint32_t c : classesMef) {
      const auto* classeMef = ADest.FRelationClassePrevMef->GetArticle(c);
      if (!classeMef) continue;
      const uint32_t classe = classeMef->FContenu.NumeroClassePrev;
      EnsembleCardinal relations = ADest.FRelationRelationsMatiereMEF->EnsembleRelationMatiereMEFDeMEFNumero(
          classeMef->FContenu.NumeroMef, true, true);
      for (uint32_t s : TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(ADest, classe))
        for (uint32_t r :
             ADest.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(s))
          relations.Remove(r);
      for (uint32_t r : relations) {
        if (!TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(ADest, r)) continue;
        uint32_t cree = 0;
        service->CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(r, classe, false, cree);
      }
    }
  }
};

// A structure link only for a relation that must carry one.
class TFusionRelationStructureMatiereMEF : public TFusionAjustee<TXiRelationStructureMatiereMEF> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t, TypeRelationStructureMatiereMEF& AArticle, IPtr<IErreur>&) override {
    return TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(Fusion().BaseZyvDest(),
                                                                        AArticle.NumeroRelationMatiereMEF);
  }
};

// The structure's count of classes or of groups follows its discipline links.
class TFusionRelationDisciplineStructurePRV : public TFusionAjustee<TXiRelationDisciplineStructurePRV> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  void ApresEcriture(uint32_t, uint32_t ANumeroDest, const TypeRelationDisciplineStructurePRV& AArticle) override {
    if (ANumeroDest == 0) return;
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    const auto liens = static_cast<uint32_t>(
        dest.FRelationDisciplineStructurePRV->NumerosArticlesDeStructureNumero(AArticle.NumeroStructure).size());
    TypeStructurePRV structure{};
    if (!dest.FStructurePRV->TryGet(AArticle.NumeroStructure, structure) ||
        liens == dest.FStructurePRV->NombreStructureDuGenre(AArticle.NumeroStructure, AArticle.GenreStructure))
      return;
    (AArticle.GenreStructure == TypeGenreStructure::GS_Classe ? structure.NombreClasses : structure.NombreGroupes) =
        liens;
    Ecrire(*dest.FStructurePRV, AArticle.NumeroStructure, structure);
  }
};

template <class TMembre>
void DeclarerPropre(TCustomFusionBasesZYV& F) {
  F.AjouterFusionTable(Creer<TMembre>(ModesFusionEtConversion));
}

}  // namespace

void DeclarerFusionPrevisionnel(TCustomFusionBasesZYV& F) {
  DeclarerPropre<TFusionServicePrevisionnel>(F);
  DeclarerPropre<TFusionCoursPrevisionnel>(F);
  DeclarerPropre<TFusionRelationMatiereMEF>(F);
  using TRS = TypeRelationServicesPrevisionnels;
  DeclarerMembre<TFusionRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels>(
      F, TrouverOuCreer<TXiRelationServicesPrevisionnels>(
             NV_INDEX_FUSION(RelationServicesPrevisionnels, Fils),
             {Ref<&TRS::NumeroServicePere>(Table<TXiServicePrevisionnel>(), GRF::Obligatoire),
              Ref<&TRS::NumeroServiceFils>(Table<TXiServicePrevisionnel>(), GRF::Obligatoire)}));
  using TRP = TypeRelationProfesseurPrevisionnel;
  DeclarerMembre<TFusionRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel>(
      F, TrouverOuCreer<TXiRelationProfesseurPrevisionnel>(
             NV_INDEX_FUSION(RelationProfesseurPrevisionnel, PereEtFils),
             {Ref<&TRP::NumeroPere>(Table<TXiProfesseurPrevisionnel>(), GRF::Obligatoire),
              Ref<&TRP::NumeroFils>(Table<TXiProfesseurPrevisionnel>(), GRF::Obligatoire)}));
  using TRR = TypeRelationRelationsMatiereMEF;
  DeclarerMembre<TFusionRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF>(
      F, TrouverOuCreer<TXiRelationRelationsMatiereMEF>(
             NV_INDEX_FUSION(RelationRelationsMatiereMEF, Fille),
             {Ref<&TRR::NumeroRelationMere>(Table<TXiRelationMatiereMEF>(), GRF::Obligatoire),
              Ref<&TRR::NumeroRelationFille>(Table<TXiRelationMatiereMEF>(), GRF::Obligatoire)}));
  using TSM = TypeRelationServicePrevisionnelMatiereMEF;
  DeclarerMembre<TFusionRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF>(
      F, TrouverOuCreer<TXiRelationServicePrevisionnelMatiereMEF>(
             NV_INDEX_FUSION(RelationServicePrevisionnelMatiereMEF, ServiceEtRelation),
             {Ref<&TSM::NumeroServicePrev>(Table<TXiServicePrevisionnel>(), GRF::Obligatoire),
              Ref<&TSM::NumeroRelationMatiereMEF>(Table<TXiRelationMatiereMEF>(), GRF::Obligatoire)}));
  using TST = TypeRelationStructureMatiereMEF;
  DeclarerMembre<TFusionRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF>(
      F, TrouverOuCreer<TXiRelationStructureMatiereMEF>(
             NV_INDEX_FUSION(RelationStructureMatiereMEF, StructureEtRelation),
             {Ref<&TST::NumeroStructure>(Table<TXiStructurePRV>(), GRF::Obligatoire),
              Ref<&TST::NumeroRelationMatiereMEF>(Table<TXiRelationMatiereMEF>(), GRF::Obligatoire)}));
  using TDS = TypeRelationDisciplineStructurePRV;
  DeclarerMembre<TFusionRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV>(
      F, TrouverOuCreer<TXiRelationDisciplineStructurePRV>(
             NV_INDEX_FUSION(RelationDisciplineStructurePRV, Structure),
             {Ref<&TDS::NumeroStructure>(Table<TXiStructurePRV>(), GRF::Obligatoire),
              Ref<&TDS::NumeroDiscipline>(Table<TXiDiscipline>(), GRF::Optionnelle)}));
}

}  // namespace nv
