// The fixture of the council services' tests: a product base with the product's local proxy list, a school
// week of Monday to Friday in 8 places (half-board from place 3 to 5) and the year 2024-2025, the
// continuous-assessment period, the default
// subject, weighting, alternation and modality a new course names, the course writer registered as the
// base's writer (it can be told to answer 0 for a new relation), and a course service that deletes a
// council's course through the writer or refuses it when told, noting each call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/types_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "services/courses/acces_cours_direct.h"
#include "services/shared/service_table.h"

namespace nv::test {

// The writer, registered as a local proxy of the list in place of the direct course service's.
class TEcrivainConseilsEssai : public TServiceAccesCoursDirect {
  NV_CLASSE(TEcrivainConseilsEssai, TServiceAccesCoursDirect)
 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;
  uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenuRelation) override {
    return RelationNulle ? 0 : TServiceAccesCoursDirect::DoCreerRelationCoursRessource(AContenuRelation);
  }
  bool RelationNulle = false;

 protected:
  void DefinirProxies() override {
    AjouterProxy(IServiceCours_DirectBasNiveau::IID, IPtr<IProxyServiceInvocable>(::nv::Creer<TProxyServiceLocal>()),
                 VisibiliteLocale);
  }
};

// The course service as a council's deletion calls it.
class TCoursConseilsEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceCours> {
  NV_CLASSE(TCoursConseilsEssai, TObjetInterfacable)
 public:
  TCoursConseilsEssai() : TObjetInterfacable(false) {}
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) override {
    Appels.push_back(
        "Supprimer " + std::to_string(ACours) +
        (AOptions.Contient(TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles) ? " verrous" : ""));
    if (Refuser) return TypeRefus{TypeCodeRefus::CODE_REFUS_COURS_CLOTURE};
    Ecrivain->DoSupprimerCours(ACours);
    return {};
  }
  TServiceAccesCoursDirect* Ecrivain = nullptr;
  bool Refuser = false;
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCours>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TConseilsEssai {
 public:
  static constexpr uint32_t PlacesParJour = TEcoleEssai::PlacesParJour;

  TConseilsEssai() {
    DefinirSemaineEtAnneeEssai(B);
    B->FMatiere->SetNumeroArticleVide(B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Libelle = "VIDE"; }));
    B->FPonderation->SetNumeroPonderationNeutre(B.Article(*B->FPonderation, [](TypePonderation&) {}));
    B->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide,
                                           B.Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "Vide"; }));
    B->FModalite->SetNumeroCG(B.Article(*B->FModalite, [](TypeModalite&) {}));
    PeriodeContinue = B.Article(*B->FPeriodeNotation, [](TypePeriodeNotation& p) { p.Libelle = "CONTROLE CONTINU"; });
    B->FPeriodeNotation->_AffecterPeriodeControleContinu(PeriodeContinue);
    TBaseXi* base = static_cast<TBaseXi*>(B.operator->());
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(base, nullptr));
    TSetupBaseXi::SetListeProxies(base, Liste.get());
    Ecrivain = Creer<TEcrivainConseilsEssai>(Liste.get(), nullptr, base);
    Cours.Ecrivain = Ecrivain;
    Liste->SetProxy(IServiceCours::IID, NouveauProxy(IServiceCours::IID, static_cast<IServiceCours*>(&Cours)));
  }
  ~TConseilsEssai() { TSetupBaseXi::SetListeProxies(B.operator->(), nullptr); }
  TConseilsEssai(const TConseilsEssai&) = delete;
  TConseilsEssai& operator=(const TConseilsEssai&) = delete;

  template <class I>
  IPtr<I> Service() {
    return ServiceDeListe<I>(Liste.get());
  }

  // A session of the dates, its council day from AProgramme's place, D places a day of one place per
  // sequence; its days and places counted on its dates.
  uint32_t Session(TDateTime ADebut, TDateTime AFin, uint32_t APlaceRelative = 0, uint32_t ADureeParJour = 8) {
    const uint32_t jours = static_cast<uint32_t>(B.Grille()->NombreJoursOuvres(ADebut, AFin));
    uint32_t n = 0;
    Service<IServiceSessionConseil>()->Creer("Session " + std::to_string(++FSessions), ADebut, AFin, APlaceRelative, 1,
                                             ADureeParJour, jours, jours * ADureeParJour, n);
    return n;
  }
  uint32_t Prof(const std::string& ANom) {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = ANom; });
  }
  // A council of the session on a course of its own, in that state and place.
  uint32_t Conseil(uint32_t ASession, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree = 1) {
    TypeCours c{};
    B->FCours->InitialiserArticle(c);
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    c.Etat = AEtat;
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomainePotentiel = TypeDomaine::DomainePlein();
    const uint32_t cours = Ecrivain->DoCreerCours(c);
    uint32_t n = 0;
    Service<IServiceConseilDeClasse>()->Creer(ASession, cours, n);
    return n;
  }
  uint32_t CoursDe(uint32_t AConseil) { return B->FConseilDeClasse->Get(AConseil).NumeroCours; }
  TypeCours CoursDuConseil(uint32_t AConseil) { return B->FCours->Get(CoursDe(AConseil)); }
  // The council's unavailabilities as "debut-fin", in table order.
  std::vector<std::string> IndisposConseil(uint32_t AConseil) {
    std::vector<std::string> plages;
    for (uint32_t u : B->FIndisponibiliteConseil->NumerosArticlesDeConseilNumero(AConseil)) {
      const TypeIndisponibiliteConseil i = B->FIndisponibiliteConseil->Get(u);
      plages.push_back(std::to_string(i.PlaceDebut) + "-" + std::to_string(i.PlaceFin));
    }
    return plages;
  }
  std::vector<std::string> IndisposParticipant(uint32_t ASession, TypeGenreParticipantConseil AGenre,
                                               uint32_t ANumero) {
    std::vector<std::string> plages;
    for (uint32_t u :
         B->FIndisponibiliteParticipantConseil->NumerosArticlesDeParticipantNumeroEtGenre(ANumero, AGenre)) {
      const TypeIndisponibiliteParticipantConseil i = B->FIndisponibiliteParticipantConseil->Get(u);
      if (i.NumeroSession == ASession)
        plages.push_back(std::to_string(i.PlaceDebut) + "-" + std::to_string(i.PlaceFin));
    }
    return plages;
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TEcrivainConseilsEssai* Ecrivain = nullptr;
  TCoursConseilsEssai Cours;
  uint32_t PeriodeContinue = 0;  // the continuous-assessment period, a new session's

 private:
  int FSessions = 0;
};

}  // namespace nv::test
