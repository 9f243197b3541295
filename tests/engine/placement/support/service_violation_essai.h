// A recording double of the services the violation manager writes through, on a base's proxy list
// (`Enregistrer`): the violation service (`IServiceViolation`: violations and their course links created,
// modified and deleted in the base's tables, as the real service would), the calculator-parameters
// service's `ModifierViolationsActives` (the base's calculator block changed) and the course service's
// `ActiverViolations` (only noted). Each call is noted ("Violation.Creer", "Lien.Supprimer 3",
// "Calculateur.ViolationsActives 1", "Cours.ActiverViolations 2"), then applied, only noted or raised as
// the test asks (`TEnregistreurServices`); the other methods raise "méthode non attendue".
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/objet_interfacable.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/service_parametres_calculateur.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv::test {

class TServiceViolationEssai : public TObjetInterfacable,
                               public TEnregistreurServices,
                               public virtual TNonAttendu<IServiceViolation>,
                               public virtual TNonAttendu<IServiceParametresCalculateur>,
                               public virtual TNonAttendu<IServiceCours> {
  NV_CLASSE(TServiceViolationEssai, TObjetInterfacable)
 public:
  TServiceViolationEssai() : TObjetInterfacable(false) {}
  ~TServiceViolationEssai() override { Desinscrire(); }

  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    Inscrire(ABase, {{IServiceViolation::IID, static_cast<IServiceViolation*>(this)},
                     {IServiceParametresCalculateur::IID, static_cast<IServiceParametresCalculateur*>(this)},
                     {IServiceCours::IID, static_cast<IServiceCours*>(this)}});
  }

  // IServiceViolation
  void CreerViolationSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    if (!Entrer("Violation.Creer")) return;
    AViolation.Ident = ++FIdent;
    ANumeroCree = FBase->FViolation->CreerArticle_Untyped(&AViolation);
  }
  void ModifierViolationSurModele(uint32_t ANumero, TypeViolation& AViolation) override {
    if (Entrer("Violation.Modifier " + N(ANumero))) FBase->FViolation->ModifierArticle(ANumero, AViolation);
  }
  void SupprimerViolation(uint32_t ANumero) override {
    if (Entrer("Violation.Supprimer " + N(ANumero))) FBase->FViolation->DetruireArticle(ANumero);
  }
  void CreerRelationViolationCoursSurModele(TypeRelationViolationCours& ARelation, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    if (!Entrer("Lien.Creer")) return;
    ARelation.Ident = ++FIdent;
    ANumeroCree = FBase->FRelationViolationCours->CreerArticle_Untyped(&ARelation);
  }
  void ModifierRelationViolationCoursSurModele(uint32_t ANumero, TypeRelationViolationCours& ARelation) override {
    if (Entrer("Lien.Modifier " + N(ANumero))) FBase->FRelationViolationCours->ModifierArticle(ANumero, ARelation);
  }
  void SupprimerRelationViolationCours(uint32_t ANumero) override {
    if (Entrer("Lien.Supprimer " + N(ANumero))) FBase->FRelationViolationCours->DetruireArticle(ANumero);
  }

  // IServiceParametresCalculateur
  void ModifierViolationsActives(bool AVal) override {
    if (Entrer("Calculateur.ViolationsActives " + N(AVal))) FBase->FParametresCalculateur->SetViolationsActives(AVal);
  }

  // IServiceCours
  void ActiverViolations(TypeOptionViolation AAction) override {
    Entrer("Cours.ActiverViolations " + N(static_cast<uint32_t>(AAction)));
  }

  // The calls noted whose line begins with the text.
  int Nombre(const std::string& ADebut) const {
    int n = 0;
    for (const std::string& a : Appels)
      if (a.rfind(ADebut, 0) == 0) ++n;
    return n;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceViolation>(this, iid, obj) ||
           TrouverInterface<IServiceParametresCalculateur>(this, iid, obj) ||
           TrouverInterface<IServiceCours>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXiZYV* FBase = nullptr;
  uint32_t FIdent = 0;
};

}  // namespace nv::test
