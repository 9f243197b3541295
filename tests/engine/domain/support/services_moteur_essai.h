// Recording doubles of the services the engine calls, on one recording base (`TEnregistreurServices`):
// each call is noted as a line ("Cours.Deposer 4 [1..52] 1"), then does what the test asked (`Reponse`):
// `Appliquer` writes the change to the base's tables as the real service would, `Noter` only notes it,
// `Refuser` answers `Refus` (a refusal set), `Placement` (a placement result, when it is not the empty
// one; else one holding `Refus`) or an error result, `Lever` raises `MessageLevee`. The methods a double
// does not implement raise "méthode non attendue" (`TNonAttendu`).
//
// `TServicesMoteurEssai` implements `IServiceCours` (Deposer, Placer and PoserFils, which put the course
// at the place given, placed; Fractionner, ModifierEchec), `IServiceCours_DirectBasNiveau`,
// `IServiceViolation` (violations created and deleted), `IServiceRelationClasseMatiere` (SupprimerTableau;
// CreerParDefautSelonCours, only noted), `IServiceSubstitut` (TransfererAmenagementsCours, only noted;
// GetRemplissageServices, answering `Remplissage` unless it raises). Fractionner checks, whatever the answer asked,
// that the weeks are whole periods of the course's calendar, as the service does, and raises "Le domaine de
// fractionnement est incomplet." otherwise. `Enregistrer` puts the double on the proxy list of a base
// (a list of its own when the base has none); the recording base takes it off when it is destroyed.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/objet_interfacable.h"
#include "engine/domain/codes_refus.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

inline constexpr const char* MsgFractionnementIncomplet = "Le domaine de fractionnement est incomplet.";

enum class TypeReponseDouble : uint8_t { Appliquer, Noter, Refuser, Lever };

// The one recording base of the doubles; it also puts a double's services on a base's proxy list (a
// list of its own when the base has none) and takes them off when the double goes.
class TEnregistreurServices {
 public:
  TypeReponseDouble Reponse = TypeReponseDouble::Appliquer;
  TypeRefus Refus{TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE};
  TypeResultatPlacement Placement;
  std::string MessageLevee = "service en échec";
  std::vector<std::string> Appels;

  virtual ~TEnregistreurServices() { Desinscrire(); }

 protected:
  struct TServiceInscrit {
    TGUID Service;
    IInterface* Implementation;
  };
  void Inscrire(TBaseXi* ABase, std::initializer_list<TServiceInscrit> AServices) {
    FBaseInscrite = ABase;
    if (!ABase->ListeProxies()) {
      FListePropre.reset(::nv::Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(ABase, FListePropre.get());
    }
    for (const TServiceInscrit& s : AServices) {
      ABase->ListeProxies()->SetProxy(s.Service, NouveauProxy(s.Service, s.Implementation));
      FServices.push_back(s.Service);
    }
  }
  // The double's destructor calls it while the double is whole (again here: nothing).
  void Desinscrire() {
    if (!FBaseInscrite) return;
    if (TListeProxiesServicesInvocables* proxies = FBaseInscrite->ListeProxies())
      for (const TGUID& service : FServices) proxies->SetProxy(service, nullptr);
    if (FBaseInscrite->ListeProxies() == FListePropre.get()) TSetupBaseXi::SetListeProxies(FBaseInscrite, nullptr);
    FBaseInscrite = nullptr;
  }
  // Notes the call and raises when asked; true when the change is to be applied.
  bool Entrer(std::string ALigne) {
    Appels.push_back(std::move(ALigne));
    if (Reponse == TypeReponseDouble::Lever) throw Exception(MessageLevee);
    return Reponse == TypeReponseDouble::Appliquer;
  }
  TypeRefus RefusRepondu() const { return Reponse == TypeReponseDouble::Refuser ? Refus : TypeRefus(); }
  TypeRefusMultiple RefusMultipleRepondu() const {
    TypeRefusMultiple refus;
    AjouterRefus(refus, RefusRepondu());
    return refus;
  }
  TypeResultatPlacement PlacementRepondu() const {
    if (Reponse != TypeReponseDouble::Refuser) return {};
    if (Placement != TypeResultatPlacement()) return Placement;
    return {{}, {}, Refus};
  }
  static std::string N(uint32_t AValeur) { return std::to_string(AValeur); }

 private:
  TBaseXi* FBaseInscrite = nullptr;
  std::vector<TGUID> FServices;
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
};

class TServicesMoteurEssai : public TObjetInterfacable,
                             public TEnregistreurServices,
                             public virtual TNonAttendu<IServiceCours>,
                             public virtual TNonAttendu<IServiceCours_DirectBasNiveau>,
                             public virtual TNonAttendu<IServiceViolation>,
                             public virtual TNonAttendu<IServiceRelationClasseMatiere>,
                             public virtual TNonAttendu<IServiceSubstitut> {
  NV_CLASSE(TServicesMoteurEssai, TObjetInterfacable)
 public:
  TServicesMoteurEssai() : TObjetInterfacable(false) {}
  ~TServicesMoteurEssai() override { Desinscrire(); }

  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    Inscrire(ABase, {{IServiceCours::IID, static_cast<IServiceCours*>(this)},
                     {IServiceCours_DirectBasNiveau::IID, static_cast<IServiceCours_DirectBasNiveau*>(this)},
                     {IServiceViolation::IID, static_cast<IServiceViolation*>(this)},
                     {IServiceRelationClasseMatiere::IID, static_cast<IServiceRelationClasseMatiere*>(this)},
                     {IServiceSubstitut::IID, static_cast<IServiceSubstitut*>(this)}});
  }

  // IServiceCours
  TypeRefus Deposer(uint32_t ACours, TypeDomaine ADomaine, TypeOptionsDeposeCours AOptions) override {
    if (Entrer("Cours.Deposer " + N(ACours) + " " + ADomaine.ToString() + " " + N(AOptions.Octets[0])))
      Cours(ACours, [](TypeCours& c) { c.Etat = TypeEtatCours::APoser; });
    return RefusRepondu();
  }
  TypeResultatPlacement Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                               TypeDomaine ADomaine, TypeOptionsPlacementCours AOptions) override {
    if (Entrer("Cours.Placer " + N(ACours) + " " + N(APlace) + " " + N(static_cast<uint32_t>(AQuinzaine)) + " " +
               N(ADuree) + " " + ADomaine.ToString() + " " + N(AOptions.Octets[0])))
      Poser(ACours, APlace, AQuinzaine, ADuree);
    return PlacementRepondu();
  }
  TypeResultatPlacement PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                  uint32_t ADuree, TypeDomaine ADomaine, TypeOptionsPlacementCours AOptions) override {
    if (Entrer("Cours.PoserFils " + N(ACoursFils) + " " + N(APlaceRelative) + " " +
               N(static_cast<uint32_t>(AQuinzaine)) + " " + N(ADuree) + " " + ADomaine.ToString() + " " +
               N(AOptions.Octets[0])))
      Poser(ACoursFils, APlaceRelative, AQuinzaine, ADuree);
    return PlacementRepondu();
  }
  TypeRefus Fractionner(uint32_t ACours, TypeDomaine ADomaine, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    if (!PeriodesEntieres(ACours, ADomaine)) throw Exception(MsgFractionnementIncomplet);
    if (Entrer("Cours.Fractionner " + N(ACours) + " " + ADomaine.ToString())) {
      TypeCours original;
      if (!FBase->FCours->TryGet(ACours, original)) return TypeRefus{TypeCodeRefus::CODE_REFUS_COURS_INEXISTANT};
      TypeCours copie = original;
      copie.Ident = original.Ident | 0x40000000u;  // an ident of its own
      copie.DomainePotentiel = original.DomainePotentiel - ADomaine;
      original.DomainePotentiel = original.DomainePotentiel * ADomaine;
      FBase->FCours->ModifierArticle(ACours, original);
      ANumeroCree = FBase->FCours->CreerArticle(copie);
    }
    return RefusRepondu();
  }
  TypeRefus ModifierEchec(uint32_t ACours, TypeRaisonEchec ARaison) override {
    if (Entrer("Cours.ModifierEchec " + N(ACours) + " " + N(static_cast<uint32_t>(ARaison))))
      Cours(ACours, [&](TypeCours& c) { c.RaisonEchec = ARaison; });
    return {};
  }

  // IServiceCours_DirectBasNiveau
  void DoModifierCours(uint32_t ACours, TypeCours& AContenu) override {
    if (Entrer("CoursDirect.DoModifierCours " + N(ACours))) FBase->FCours->ModifierArticle(ACours, AContenu);
  }
  // The course goes with its resource relations and the course relations that name it, as the service's
  // cascade takes them. A direct write knows no refusal: a double told to refuse still makes it.
  void DoSupprimerCours(uint32_t ACours) override {
    if (!Entrer("CoursDirect.DoSupprimerCours " + N(ACours)) && Reponse != TypeReponseDouble::Refuser) return;
    for (uint32_t r : FBase->FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours))
      FBase->FRelationCoursRessource->DetruireArticle(r);
    for (uint32_t lien : FBase->FRelationCours->NumerosArticlesDeCoursFilsNumero(ACours))
      FBase->FRelationCours->DetruireArticle(lien);
    for (uint32_t lien : FBase->FRelationCours->NumerosArticlesDeCoursPereNumero(ACours))
      FBase->FRelationCours->DetruireArticle(lien);
    FBase->FCours->DetruireArticle(ACours);
  }

  // IServiceViolation
  void CreerViolationSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    if (Entrer("Violation.CreerViolationSurModele")) ANumeroCree = FBase->FViolation->CreerArticle(AViolation);
  }
  void SupprimerViolation(uint32_t ANumero) override {
    if (Entrer("Violation.SupprimerViolation " + N(ANumero))) FBase->FViolation->DetruireArticle(ANumero);
  }

  // IServiceRelationClasseMatiere
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau) override {
    Entrer("RelationClasseMatiere.SupprimerTableau " + N(static_cast<uint32_t>(ANumeros.size())));
    if (Reponse == TypeReponseDouble::Refuser) return IPtr<IResultat>(NouvelleErreur("relation verrouillée"));
    return nullptr;
  }
  void CreerParDefautSelonCours() override { Entrer("RelationClasseMatiere.CreerParDefautSelonCours"); }

  // IServiceSubstitut
  void TransfererAmenagementsCours(uint32_t ADepuisCours, uint32_t AVersCours, TypeDomaine ADomaine) override {
    Entrer("Substitut.TransfererAmenagementsCours " + N(ADepuisCours) + " " + N(AVersCours) + " " +
           ADomaine.ToString());
  }
  TypeTableauRemplissage GetRemplissageServices(TypeDomaine ADomaine) override {
    Entrer("Substitut.GetRemplissageServices " + ADomaine.ToString());
    return Remplissage;
  }

  // What GetRemplissageServices answers.
  TypeTableauRemplissage Remplissage{};

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCours>(this, iid, obj) ||
           TrouverInterface<IServiceCours_DirectBasNiveau>(this, iid, obj) ||
           TrouverInterface<IServiceViolation>(this, iid, obj) ||
           TrouverInterface<IServiceRelationClasseMatiere>(this, iid, obj) ||
           TrouverInterface<IServiceSubstitut>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <class F>
  void Cours(uint32_t ACours, F AModifier) {
    TypeCours cours;
    if (!FBase->FCours->TryGet(ACours, cours)) return;
    AModifier(cours);
    FBase->FCours->ModifierArticle(ACours, cours);
  }
  // Placed at the place for the fortnight; a duration of 0 keeps the course's.
  void Poser(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree) {
    Cours(ACours, [&](TypeCours& c) {
      c.Place = APlace;
      c.Periode = AQuinzaine;
      if (ADuree != 0) c.Duree = ADuree;
      c.Etat = TypeEtatCours::Pose;
    });
  }
  // Each period of the course's calendar is wholly in the weeks or wholly out of them.
  bool PeriodesEntieres(uint32_t ACours, const TypeDomaine& ADomaine) {
    const uint32_t calendrier = FBase->FCours->NumeroCalendrierDeCoursNumero(ACours);
    for (uint32_t periode :
         FBase->FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(calendrier,
                                                                                                      false)) {
      TypePeriodeCalendrier article;
      if (!FBase->FPeriodeCalendrier->TryGet(periode, article)) continue;
      const TypeDomaine commun = article.DomainePeriode * ADomaine;
      if (!commun.EstVide() && !(commun == article.DomainePeriode)) return false;
    }
    return true;
  }

  TBaseXiZYV* FBase = nullptr;
};

}  // namespace nv::test
