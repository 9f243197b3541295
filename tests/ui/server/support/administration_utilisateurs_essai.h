// An administration interface of the users base for the window tests (`TAdminEssai`), registered in
// the extension registry for the life of a `TAdminEssaiEnregistree`: the operator's standing (super-user
// or not, modifications allowed or not) switchable, the guest never shown, built-in elements neither
// modifiable nor deletable, the default rights of the rights model.
#pragma once

#include <string>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "model/params/droits_fonctionnels.h"
#include "users/bases_utilisateurs_zyv.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/tables_utilisateurs.h"

namespace nv::test {

// The administration interface with the operator's standing switchable; the guest is never shown;
// built-in elements are neither modifiable nor deletable.
class TAdminEssai : public TObjetInterfacable, public virtual IAdministrationBaseUtilisateur {
  NV_CLASSE(TAdminEssai, TObjetInterfacable)
 public:
  TAdminEssai() : TObjetInterfacable(true) {}
  bool AdministrationParSPR() override { return SPR; }
  bool AvecCouleurNonEditable() override { return false; }
  bool Modifiable() override { return EnModification; }
  bool Modifiable(TypeEnumTableDeBaseUtilisateur T) override { return EnModification && T != tbuProfilServeur; }
  bool Modifiable(const TypeArticleBaseUtilisateur& A) override {
    if (!Modifiable(A.TableBaseUtilisateur)) return false;
    if (A.TableBaseUtilisateur == tbuUtilisateur) return GetTableUtilisateursUTI()->EstModifiable(A.NumeroArticle);
    if (A.TableBaseUtilisateur == tbuGroupeUtilisateurs)
      return GetTableGroupesUtilisateurs()->EstModifiable(A.NumeroArticle);
    return true;
  }
  bool Affichable(const TypeArticleBaseUtilisateur& A) override {
    return A.TableBaseUtilisateur != tbuUtilisateur || A.NumeroArticle != GetTableUtilisateursUTI()->NumeroInvite();
  }
  bool Supprimable(const TypeArticleBaseUtilisateur& A) override {
    if (A.TableBaseUtilisateur == tbuUtilisateur) return GetTableUtilisateursUTI()->EstSupprimable(A.NumeroArticle);
    if (A.TableBaseUtilisateur == tbuGroupeUtilisateurs)
      return GetTableGroupesUtilisateurs()->EstSupprimable(A.NumeroArticle);
    return false;
  }
  std::string NomProfilServeurCourant() override { return Profil; }
  void DroitsParDefaut(TypeGenreAutorisation AGenre, TypeOctetsDroits& ADroits) override {
    TypeDroitsFonctionnelsZYV droits;
    DroitsParDefautDuGenreAutorisation(droits, AGenre);
    DroitsVersOctets(droits, AGenre, ADroits);
  }
  bool SPR = true;
  bool EnModification = true;
  std::string Profil;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAdministrationBaseUtilisateur>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TAdminEssaiEnregistree {
 public:
  TAdminEssaiEnregistree() : FAdmin(Creer<TAdminEssai>()), FReference(FAdmin) {
    TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationBaseUtilisateur::IID, FReference.get());
  }
  ~TAdminEssaiEnregistree() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationBaseUtilisateur::IID);
  }
  TAdminEssaiEnregistree(const TAdminEssaiEnregistree&) = delete;
  TAdminEssaiEnregistree& operator=(const TAdminEssaiEnregistree&) = delete;
  TAdminEssai* operator->() const { return FAdmin; }

 private:
  TAdminEssai* FAdmin;
  IPtr<IAdministrationBaseUtilisateur> FReference;
};

}  // namespace nv::test
