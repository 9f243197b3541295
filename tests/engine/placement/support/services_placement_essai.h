// The engine's recording doubles (engine/domain/support/services_moteur_essai.h) with the calls of a course
// placement they lack: the compaction locks, the substitute operations (the cancellations made to make
// room, the week arrangements, a substitute losing weeks, a cancellation) and the dated marks of
// resources, each noted as a line ("Marque 4 [1..52]") and nothing more. A split that keeps every week of
// the course notes only (no copy is made); `RefusFractionnement` and `RefusDepose`, when not empty, are
// what a split and a removal answer, nothing done; `LeverEcriture` makes the direct write of a course
// raise.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {

class TServicesPlacementEssai : public TServicesMoteurEssai, public virtual TNonAttendu<IServiceModificationRessource> {
  NV_CLASSE(TServicesPlacementEssai, TServicesMoteurEssai)
 public:
  void Enregistrer(TBaseXiZYV* ABase) {
    FBaseCours = ABase;
    TServicesMoteurEssai::Enregistrer(ABase);
    Inscrire(ABase, {{IServiceModificationRessource::IID, static_cast<IServiceModificationRessource*>(this)}});
  }
  void VerrouillerTousCompactages() override { Appels.push_back("Cours.VerrouillerTousCompactages"); }
  void DeverrouillerCompactage(const TCardinalDynArray& ACours) override {
    Appels.push_back("Cours.DeverrouillerCompactage " + N(ACours.empty() ? 0 : ACours.front()));
  }
  void DeverrouillerTousCompactages() override { Appels.push_back("Cours.DeverrouillerTousCompactages"); }
  void MettreAJourAnnulationsPourFairePlace(TypeDomaine ADomaine) override {
    Appels.push_back("Substitut.MettreAJourAnnulationsPourFairePlace " + ADomaine.ToString());
  }
  void SupprimerAmenagementsALaSemaineDeCoursNumero(uint32_t ACours, bool AConserverAnnulations) override {
    Appels.push_back("Substitut.SupprimerAmenagements " + N(ACours) + (AConserverAnnulations ? " 1" : " 0"));
  }
  void EnleverDomaineDeSubstitutNumero(uint32_t ASubstitut, TypeDomaine ADomaine, uint32_t ACours) override {
    Appels.push_back("Substitut.EnleverDomaineDeSubstitutNumero " + N(ASubstitut) + " " + ADomaine.ToString() + " " +
                     N(ACours));
  }
  void AnnulerCours(uint32_t ACours, TypeDomaine ADomaine, TypeGenreCauseAnnulation ACause, uint32_t, bool) override {
    Appels.push_back("Substitut.AnnulerCours " + N(ACours) + " " + ADomaine.ToString() + " " +
                     N(static_cast<uint32_t>(ACause)));
  }
  void DoModifierCours(uint32_t ACours, TypeCours& AContenu) override {
    if (LeverEcriture) {
      Appels.push_back("CoursDirect.DoModifierCours " + N(ACours) + " levée");
      throw Exception("écriture impossible");
    }
    TServicesMoteurEssai::DoModifierCours(ACours, AContenu);
  }
  TypeRefus Fractionner(uint32_t ACours, TypeDomaine ADomaine, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    if (!RefusFractionnement.EstVide()) {
      Appels.push_back("Cours.Fractionner " + N(ACours) + " " + ADomaine.ToString() + " refusé");
      return RefusFractionnement;
    }
    TypeCours cours;
    if (FBaseCours && FBaseCours->FCours->TryGet(ACours, cours) && (cours.DomainePotentiel - ADomaine).EstVide()) {
      // Every week kept: nothing to split off.
      Entrer("Cours.Fractionner " + N(ACours) + " " + ADomaine.ToString());
      return RefusRepondu();
    }
    return TServicesMoteurEssai::Fractionner(ACours, ADomaine, ANumeroCree);
  }
  TypeRefus Deposer(uint32_t ACours, TypeDomaine ADomaine, TypeOptionsDeposeCours AOptions) override {
    if (RefusDepose.EstVide()) return TServicesMoteurEssai::Deposer(ACours, ADomaine, AOptions);
    Appels.push_back("Cours.Deposer " + N(ACours) + " " + ADomaine.ToString() + " refusé");
    return RefusDepose;
  }
  void MarquerModifieeALaDateRessourcesDeCoursNumero(uint32_t ACours, TypeGenresModificationRessource,
                                                     TypeDomaine ADomaine) override {
    Appels.push_back("Marque " + N(ACours) + " " + ADomaine.ToString());
  }
  // The lines beginning with the prefix.
  std::vector<std::string> Lignes(const std::string& APrefixe) const {
    std::vector<std::string> lignes;
    for (const std::string& l : Appels)
      if (l.rfind(APrefixe, 0) == 0) lignes.push_back(l);
    return lignes;
  }
  bool Contient(const std::string& ALigne) const {
    return std::find(Appels.begin(), Appels.end(), ALigne) != Appels.end();
  }
  bool LeverEcriture = false;
  // What the split answers when not empty (nothing split).
  TypeRefus RefusFractionnement;
  // What a removal answers when not empty (nothing removed).
  TypeRefus RefusDepose;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceModificationRessource>(this, iid, obj) ||
           TServicesMoteurEssai::ObtenirInterface(iid, obj);
  }

 private:
  static std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
  TBaseXiZYV* FBaseCours = nullptr;
};

}  // namespace nv::test
