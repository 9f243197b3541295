// The engine's recording doubles (`TServicesMoteurEssai`) completed with what the splitting and the bulk
// maintenance of courses call: the course service's deletion (the course and its relations removed),
// lock change, father made simple, compaction locks; the substitution lock; the direct duplication of
// courses (a copy on the potential weeks given, its placed weeks within them, made whatever the answer
// asked unless `DupliquerCree` is false, so that a later step can refuse) and the direct change of a
// course's potential weeks (its placed weeks kept within them). Each call is noted as a line, then
// applied, only noted, refused or raised as `Reponse` says; the locks are noted whatever the answer,
// so that a test sees them released when an operation raises.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/domain/support/services_moteur_essai.h"
#include "model/timetable/service_zyv_cours.h"

namespace nv::test {

class TServicesMaintenanceEssai : public TServicesMoteurEssai,
                                  public virtual TNonAttendu<IServiceCoursDirect>,
                                  public virtual TNonAttendu<IServicePlacementCoursDirect> {
 public:
  void Enregistrer(TBaseXiZYV* ABase) {
    TServicesMoteurEssai::Enregistrer(ABase);
    FBaseZyv = ABase;
    Inscrire(ABase, {{IServiceCoursDirect::IID, static_cast<IServiceCoursDirect*>(this)},
                     {IServicePlacementCoursDirect::IID, static_cast<IServicePlacementCoursDirect*>(this)}});
  }

  // IServiceCours
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) override {
    if (Entrer("Cours.Supprimer " + N(ACours) + " " + N(AOptions.Octets[0]))) {
      for (uint32_t relation :
           FBaseZyv->FRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(ACours, TypeDomaine::DomainePlein()))
        FBaseZyv->FRelationCoursRessource->DetruireArticle(relation);
      FBaseZyv->FCours->DetruireArticle(ACours);
    }
    return RefusRepondu();
  }
  TypeRefus ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) override {
    Entrer("Cours.ModifierVerrou " + N(ACours) + " " + N(static_cast<uint32_t>(AVerrou)));
    return RefusRepondu();
  }
  TypeRefus CoursPereEnSimple(uint32_t ACours, bool AAutoriserSuppression) override {
    Entrer("Cours.CoursPereEnSimple " + N(ACours) + " " + (AAutoriserSuppression ? "1" : "0"));
    return RefusRepondu();
  }
  void VerrouillerTousCompactages() override { Appels.push_back("Cours.VerrouillerTousCompactages"); }
  void DeverrouillerTousCompactages() override { Appels.push_back("Cours.DeverrouillerTousCompactages"); }

  // IServiceSubstitut
  void VerrouillerMajAnnulationsPourFairePlace() override {
    Appels.push_back("Substitut.VerrouillerMajAnnulationsPourFairePlace");
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    Appels.push_back("Substitut.DeverrouillerMajAnnulationsPourFairePlace");
  }

  // IServiceCoursDirect
  void Dupliquer(const TCardinalDynArray& ACours, uint32_t APere, TypeDomaine ADomainePotentiel, uint32_t ADuree,
                 TypeModeDuplication AMode, TCardinalDynArray& ANumerosCrees) override {
    ANumerosCrees.clear();
    std::string liste;
    for (uint32_t c : ACours) liste += (liste.empty() ? "" : ",") + N(c);
    Entrer("CoursDirect.Dupliquer [" + liste + "] " + N(APere) + " " + ADomainePotentiel.ToString() + " " + N(ADuree) +
           " " + N(static_cast<uint32_t>(AMode)));
    if (!DupliquerCree) return;
    for (uint32_t c : ACours) {
      TypeCours copie;
      if (!FBaseZyv->FCours->TryGet(c, copie)) continue;
      copie.Ident = copie.Ident | 0x40000000u;
      copie.DomainePotentiel = ADomainePotentiel;
      copie.DomaineCours = copie.DomaineCours * ADomainePotentiel;
      const uint32_t numero = FBaseZyv->FCours->CreerArticle(copie);
      copie = FBaseZyv->FCours->Get(numero);
      copie.NumeroCoursPere = numero;
      FBaseZyv->FCours->ModifierArticle(numero, copie);
      ANumerosCrees.push_back(numero);
    }
  }

  // IServicePlacementCoursDirect
  TypeRefus ModifierDomaine(const TCardinalDynArray& ACours, TypeDomaine AAjoutees, TypeDomaine ARetirees,
                            uint32_t ACalendrier, bool APourFractionnementSansDepose) override {
    std::string liste;
    for (uint32_t c : ACours) liste += (liste.empty() ? "" : ",") + N(c);
    if (Entrer("PlacementDirect.ModifierDomaine [" + liste + "] " + AAjoutees.ToString() + " " + ARetirees.ToString() +
               " " + N(ACalendrier) + " " + (APourFractionnementSansDepose ? "1" : "0")))
      for (uint32_t c : ACours) {
        TypeCours cours;
        if (!FBaseZyv->FCours->TryGet(c, cours)) continue;
        cours.DomainePotentiel = (cours.DomainePotentiel + AAjoutees) - ARetirees;
        cours.DomaineCours = cours.DomaineCours * cours.DomainePotentiel;
        FBaseZyv->FCours->ModifierArticle(c, cours);
      }
    return RefusRepondu();
  }

  // Whether Dupliquer makes its copies (false: it answers none).
  bool DupliquerCree = true;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServicePlacementCoursDirect>(this, iid, obj) ||
           TServicesMoteurEssai::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXiZYV* FBaseZyv = nullptr;
};

}  // namespace nv::test
