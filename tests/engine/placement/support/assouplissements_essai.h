// A recording double of the two services the relaxations write through, on a base's proxy list
// (`Enregistrer`): the relaxation methods of the calculator-parameters service, which change the entry of
// the base's calculator block ("Calculateur.SetActif 3 1", "Calculateur.SetSeuils 3 1 2"...), and the
// relaxed-subject relation service, which creates and deletes relations in the base's table
// ("Assouplissement.Creer <diagnostic> <resource> <kind> <subject>", "Assouplissement.Supprimer <n>").
// Each call is noted, then applied, only noted or raised as the test asks (`TEnregistreurServices`); the
// calculator's other methods raise "méthode non attendue".
//
// `Reglage` and `DefinirReglage` read and write an entry of the calculator block directly (no service).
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
#include "model/timetable/diagnostic.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/table_zyv_preferences_placement.h"

namespace nv::test {

inline TypeAssouplissement Reglage(TBaseXiZYV& ABase, TypeGenreAssouplissement AGenre) {
  return ABase.FParametresCalculateur->Assouplissements()[AGenre];
}
inline void DefinirReglage(TBaseXiZYV& ABase, TypeGenreAssouplissement AGenre, const TypeAssouplissement& AValeur) {
  TypeTableauAssouplissements tableau = ABase.FParametresCalculateur->Assouplissements();
  tableau[AGenre] = AValeur;
  ABase.FParametresCalculateur->SetAssouplissements(tableau);
}

class TServicesAssouplissementsEssai : public TObjetInterfacable,
                                       public TEnregistreurServices,
                                       public virtual TNonAttendu<IServiceParametresCalculateur>,
                                       public virtual TNonAttendu<IServiceRelationAssouplissementMatiereRessource> {
  NV_CLASSE(TServicesAssouplissementsEssai, TObjetInterfacable)
 public:
  TServicesAssouplissementsEssai() : TObjetInterfacable(false) {}
  ~TServicesAssouplissementsEssai() override { Desinscrire(); }

  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    Inscrire(ABase, {{IServiceParametresCalculateur::IID, static_cast<IServiceParametresCalculateur*>(this)},
                     {IServiceRelationAssouplissementMatiereRessource::IID,
                      static_cast<IServiceRelationAssouplissementMatiereRessource*>(this)}});
  }

  // IServiceParametresCalculateur
  void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) override {
    if (Entrer("Calculateur.SetActif " + G(AGenre) + " " + N(AActif)))
      Changer(AGenre, [&](auto& a) { a.Actif = AActif; });
  }
  void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre, uint8_t ANbViolations) override {
    if (Entrer("Calculateur.SetNbViolations " + G(AGenre) + " " + N(ANbViolations)))
      Changer(AGenre, [&](auto& a) { a.NbViolations = ANbViolations; });
  }
  void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, int8_t AVal) override {
    if (Entrer("Calculateur.SetSeuil1 " + G(AGenre) + " " + std::to_string(AVal)))
      Changer(AGenre, [&](auto& a) { a.Seuil1 = AVal; });
  }
  void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, int8_t AVal1, int8_t AVal2) override {
    if (Entrer("Calculateur.SetSeuils " + G(AGenre) + " " + std::to_string(AVal1) + " " + std::to_string(AVal2)))
      Changer(AGenre, [&](auto& a) {
        a.Seuil1 = AVal1;
        a.Seuil2 = AVal2;
      });
  }

  // IServiceRelationAssouplissementMatiereRessource
  void Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
             uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    if (!Entrer("Assouplissement.Creer " + N(static_cast<uint32_t>(ADiagnostic)) + " " + N(ANumeroRessource) + " " +
                N(static_cast<uint32_t>(AGenreRessource)) + " " + N(ANumeroMatiere)))
      return;
    TXiRelationAssouplissementMatiereRessource& table = *FBase->FRelationAssouplissementMatiereRessource;
    TypeRelationAssouplissementMatiereRessource r;
    table.InitialiserArticle(r);
    r.Diagnostic = ADiagnostic;
    r.GenreRessource = AGenreRessource;
    r.NumeroRessource = ANumeroRessource;
    r.NumeroMatiere = ANumeroMatiere;
    ANumeroCree = table.CreerCS(r);
  }
  void Supprimer(uint32_t ANumero) override {
    if (Entrer("Assouplissement.Supprimer " + N(ANumero)))
      FBase->FRelationAssouplissementMatiereRessource->DetruireArticle(ANumero);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceParametresCalculateur>(this, iid, obj) ||
           TrouverInterface<IServiceRelationAssouplissementMatiereRessource>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  static std::string G(TypeGenreAssouplissement AGenre) { return N(static_cast<uint32_t>(AGenre)); }
  template <class F>
  void Changer(TypeGenreAssouplissement AGenre, F AModifier) {
    TypeAssouplissement a = Reglage(*FBase, AGenre);
    AModifier(a);
    DefinirReglage(*FBase, AGenre, a);
  }

  TBaseXiZYV* FBase = nullptr;
};

}  // namespace nv::test
