// The base of the product imports' tests (`TBaseImportEssai`): a product base made current, its week and
// year set, with what a new base holds that a teacher, a room or a class refers to (the empty subject, a
// status, a profile, the principal site, the reserved teachers, the empty class, part and group), and the
// product's local services behind a spy proxy list (`TProxiesEspionsImport`): every service fetched
// through the list (each guarded wrapper fetches its interface once per call) is noted by its
// interface's name, and the fetch of a chosen rank, counting from 1, raises as a missing service does,
// so that the call it was for fails inside its guard. Makers of the records a test starts from, and the
// dumps of every table (verify/support/images_tables.h).
// Ownership: the fixture owns the list it puts on the base. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/proprietes_publiees.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/liste_net_bases.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/shared/support/services_professeurs_essai.h"
#include "verify/support/images_tables.h"

namespace nv::test {

class TProxiesEspionsImport : public TProxiesServicesLocauxZYV {
  NV_SERIALIZABLE(TProxiesEspionsImport, TProxiesServicesLocauxZYV)
 public:
  using TProxiesServicesLocauxZYV::TProxiesServicesLocauxZYV;

  void ServiceDuProxy(const TGUID& AService, IPtr<IInterface>& AServiceImpl) override {
    const TInterfaceDeclaree* declaree = TRegistreInterfacesInvocables::Chercher(AService);
    Appels.push_back(declaree ? declaree->Nom : AService.ToString());
    if (static_cast<int32_t>(Appels.size()) == RangRefuse)
      throw EServiceInvocable("Service refusé par l'essai : " + Appels.back());
    TProxiesServicesLocauxZYV::ServiceDuProxy(AService, AServiceImpl);
  }
  // The calls noted so far are forgotten; the rank counts again from the next.
  void Oublier() {
    RangRefuse = RangRefuse > 0 ? RangRefuse - static_cast<int32_t>(Appels.size()) : 0;
    Appels.clear();
  }

  std::vector<std::string> Appels;
  int32_t RangRefuse = 0;  // 0: none refused
};

struct TBaseImportEssai {
  TBaseZyvCourante Base;
  TNetBase* Net = ListeNetBasesGlobale()->GetNetBase(Base.Rang(), nullptr);
  TProxiesEspionsImport* Espion = nullptr;

  TBaseImportEssai() {
    DefinirSemaineEtAnneeEssai(Base);
    CreerReferencesProfesseur(B());
    B().FSite->SetNumeroSitePrincipal(Base.Article(*B().FSite, [](TypeSite& s) { s.Nom = "Site principal"; }));
    TFabriqueArticles fabrique{static_cast<TBaseXi&>(B()), JeuZYV()};
    EnregistrerStructureReservee(B(), fabrique);
    Espion = Creer<TProxiesEspionsImport>(static_cast<TBaseXi*>(Base.operator->()), Net);
    Net->SetProxiesServicesLocaux(Espion);
    Espion->Appels.clear();
  }
  ~TBaseImportEssai() { Net->SetProxiesServicesLocaux(nullptr); }
  TBaseImportEssai(const TBaseImportEssai&) = delete;
  TBaseImportEssai& operator=(const TBaseImportEssai&) = delete;

  TBaseXiZYV& B() { return *Base.operator->(); }
  // The dumps of every table of the base.
  std::vector<std::string> Images() { return test::Images(static_cast<TBaseXi&>(B()), nullptr); }

  uint32_t Matiere(const std::string& ALibelle, const std::string& ACode, TColor ACouleur = 0xC0C0C0) {
    return Base.Article(*B().FMatiere, [&](TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.Code = ACode;
      m.CouleurMatiere = ACouleur;
    });
  }
  uint32_t Professeur(const std::string& ANom, const std::string& APrenom) {
    return Base.Article(*B().FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = ANom;
      p.Prenom = APrenom;
    });
  }
  uint32_t Salle(const std::string& ANom, uint32_t AOccurrences = 1) {
    return Base.Article(*B().FSalle, [&](TypeSalle& s) {
      s.Nom = ANom;
      s.NombreDOccurences = AOccurrences;
    });
  }
  uint32_t Niveau(const std::string& ALibelle) {
    return Base.Article(*B().FNiveau, [&](TypeNiveau& n) { n.Libelle = ALibelle; });
  }
};

}  // namespace nv::test
