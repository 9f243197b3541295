#include "exchange/merge/fusion_serveur_programme.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "app/programme_serveur.h"
#include "core/erreur.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "exchange/gep/modele_parametres_grille.h"
#include "exchange/merge/fusion_sur_copie.h"
#include "exchange/merge/parametre_zyv_fusion.h"

namespace nv {

namespace {

class TFusionServeurProgramme : public TObjetInterfacable, public virtual IFusionServeurProgramme {
  NV_CLASSE(TFusionServeurProgramme, TObjetInterfacable)
 public:
  TFusionServeurProgramme() : TObjetInterfacable(true) {}

  bool FusionnerBase(TNetBase& ABase, const std::string& AFichier, std::string& AMessage) override {
    return Executer(AMessage, [&](TypeParametreZYVFusion& AOptions, const TypeFenetresFusion& AFenetres) {
      return FusionnerBaseSurCopie(ABase, AFichier, AOptions, AFenetres);
    });
  }

  bool ConvertirBase(TNetBase& ABase, const std::string& AAncien, const std::string& AGrille,
                     std::string& AMessage) override {
    // The grid form's answers are the grid given: a refused one cancels the conversion.
    std::string refus;
    const TFicheGrilleModale fiche = [&](TModeleParametresGrille& AModele) {
      return AppliquerGrilleTexte(AModele, AGrille, refus);
    };
    const bool fait = Executer(AMessage, [&](TypeParametreZYVFusion& AOptions, const TypeFenetresFusion& AFenetres) {
      return ConvertirBaseSurCopie(ABase, AAncien, fiche, AOptions, AFenetres);
    });
    if (!fait && !refus.empty()) AMessage = refus;
    return fait;
  }

  bool CreerBaseVierge(const std::string& AFichier, const std::string& AGrille, std::string& AMessage) override {
    TModeleParametresGrille modele(ParametresGrilleDeBase(nullptr), false);
    if (!AppliquerGrilleTexte(modele, AGrille, AMessage)) return false;
    TypeParametresGrilleNouvelleBase grille;
    TypeMessageGrille alerte;
    if (!modele.MettreAjourParametres(grille, alerte)) return AMessage = alerte.Texte, false;
    return CreerBaseABlanc(AFichier, grille, AMessage);
  }

 private:
  // A run on a copy with the record's defaults; its copy, once written, renamed over the served file
  // after the served base is saved and closed.
  using TExecution = std::function<IPtr<IErreur>(TypeParametreZYVFusion&, const TypeFenetresFusion&)>;
  static bool Executer(std::string& AMessage, const TExecution& AExecution) {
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
      erreur = AExecution(options, fenetres);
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
