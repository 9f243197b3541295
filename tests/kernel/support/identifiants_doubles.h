// Test doubles of the credentials and rights as the layers below the users database see them: a
// reversible enciphering (`TChiffrementTest`: a fixed XOR of the text, the login trimmed and upper-cased
// as the real one does) and its installation for a scope, and a rights object that shows the subjects a
// test chooses and grants nothing else. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "core/type_info.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/utilisateurs_droits.h"

namespace nv::test {

class TChiffrementTest : public TObjetInterfacable, public virtual IChiffrementIdentifiants {
  NV_CLASSE(TChiffrementTest, TObjetInterfacable)
 public:
  TChiffrementTest() : TObjetInterfacable(true) {}
  void ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte) override;
  void ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) override;
  void ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) override;
  std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse) override;
  std::string LoginCrypteVersChaine(const TypeLoginCrypte& ALogin) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// Installs TChiffrementTest as the process's enciphering for its lifetime, then puts back the one
// installed before.
struct TChiffrementTestInstalle {
  TChiffrementTestInstalle() : Precedent(InstallerChiffrementIdentifiants(Creer<TChiffrementTest>())) {}
  ~TChiffrementTestInstalle() { InstallerChiffrementIdentifiants(Precedent.get()); }
  TChiffrementTestInstalle(const TChiffrementTestInstalle&) = delete;
  TChiffrementTestInstalle& operator=(const TChiffrementTestInstalle&) = delete;
  IPtr<IChiffrementIdentifiants> Precedent;
};

// A rights object whose visible subjects the test chooses; it grants nothing else.
class TDroitDeZYVTest : public TObjetInterfacable, public virtual IDroitDeZYV {
  NV_CLASSE(TDroitDeZYVTest, TObjetInterfacable)
 public:
  TDroitDeZYVTest() : TObjetInterfacable(true) {}
  void Initialiser(TypeStatutConnection, const TypeDroitsFonctionnelsZYV&, const TypeLoginCrypte&, uint32_t,
                   const std::vector<uint32_t>&, bool) override {}
  bool PeutVoir(TypeDroitQuoi AQuoi) override { return Visibles.Contient(AQuoi); }
  bool PeutVoirPourProfesseur(TypeDroitQuoi AQuoi, uint32_t) override { return PeutVoir(AQuoi); }
  bool PeutCreer(TypeDroitQuoi) override { return false; }
  bool PeutCreerPourProfesseur(TypeDroitQuoi, uint32_t) override { return false; }
  bool PeutModifier(TypeDroitQuoi AQuoi) override { return Modifiables.Contient(AQuoi); }
  bool PeutModifierPourProfesseur(TypeDroitQuoi AQuoi, uint32_t) override { return PeutModifier(AQuoi); }
  bool PeutSupprimer(TypeDroitQuoi) override { return false; }
  bool PeutSupprimerPourProfesseur(TypeDroitQuoi, uint32_t) override { return false; }
  bool PeutGerer(TypeDroitQuoi) override { return false; }
  bool PeutGererPourProfesseur(TypeDroitQuoi, uint32_t) override { return false; }
  bool DroitFonctionnel(uint8_t) override { return false; }
  bool AutoriseActionPourProfesseur(TypeDroitDe AAction, TypeDroitQuoi AQuoi, uint32_t) override {
    return AutoriseAction(AAction, AQuoi);
  }
  bool AutoriseAction(TypeDroitDe AAction, TypeDroitQuoi AQuoi) override {
    return AAction == TypeDroitDe::DE_Voir && PeutVoir(AQuoi);
  }
  bool SemainesLimitees(uint32_t& AAvant, uint32_t& AApres) override {
    AAvant = AApres = 0;
    return false;
  }
  bool NePeutPasModifier(TypeDroitQuoi) override { return true; }
  bool NePeutPasModifierPourProfesseur(TypeDroitQuoi, uint32_t) override { return true; }
  bool EstEnConsultation() override { return true; }
  bool EstSuperviseur() override { return false; }
  uint32_t GetNumeroProfesseur() override { return 0; }
  void FiltrerProfesseursVisibles(const std::vector<uint32_t>&, const TypeSujetsFiltre&,
                                  std::vector<uint32_t>& AVisibles) override {
    AVisibles.clear();
  }
  TEnsemble<TypeDroitQuoi, NombreDroitsQuoi> Visibles;
  TEnsemble<TypeDroitQuoi, NombreDroitsQuoi> Modifiables;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDroitDeZYV>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv::test
