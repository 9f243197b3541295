#include "exchange/merge/fusion_serveur_programme.h"

#include <exception>
#include <filesystem>
#include <string>

#include "app/programme_serveur.h"
#include "core/erreur.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "exchange/merge/fusion_sur_copie.h"
#include "exchange/merge/parametre_zyv_fusion.h"

namespace nv {

namespace {

class TFusionServeurProgramme : public TObjetInterfacable, public virtual IFusionServeurProgramme {
  NV_CLASSE(TFusionServeurProgramme, TObjetInterfacable)
 public:
  TFusionServeurProgramme() : TObjetInterfacable(true) {}

  bool FusionnerBase(TNetBase& ABase, const std::string& AFichier, std::string& AMessage) override {
    TypeParametreZYVFusion options;
    InitialiserParametreZYVFusion(options);
    TypeFenetresFusion fenetres;
    fenetres.Changement = [&AMessage](const std::string& ACopie, const std::string& AFichierServi) {
      IPtr<IBaseServeurProgramme> base =
          Supports<IBaseServeurProgramme>(TSingletonDictionnaireExtensions::GetExtension(IBaseServeurProgramme::IID));
      if (!base) return false;
      try {
        base->Fermer();
        std::filesystem::rename(ACopie, AFichierServi);
      } catch (const std::exception& e) {
        AMessage = e.what();
        return false;
      }
      return true;
    };
    IPtr<IErreur> erreur;
    try {
      erreur = FusionnerBaseSurCopie(ABase, AFichier, options, fenetres);
    } catch (const std::exception& e) {
      erreur = NouvelleErreur(e.what());
    }
    LibererListesParametreZYVFusion(options);
    if (erreur && AMessage.empty()) AMessage = erreur->GetMessage();
    return !erreur;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFusionServeurProgramme>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

void EnregistrerFusionServeurProgramme() {
  auto* fusion = Creer<TFusionServeurProgramme>();
  TSingletonDictionnaireExtensions::AjouterExtension(IFusionServeurProgramme::IID,
                                                     static_cast<IFusionServeurProgramme*>(fusion));
}

}  // namespace nv
