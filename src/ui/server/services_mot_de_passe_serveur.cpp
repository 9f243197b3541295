// What the password window uses on the server.
#include "ui/server/services_mot_de_passe_serveur.h"

#include "app/gestion_base_utilisateurs.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/liste_net_bases.h"
#include "model/params/parametres_proprietes.h"
#include "model/params/requetes_authentifiant.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"
#include "net/services/appels_services_declares.h"
#include "net/transport/publisher_serveur.h"
#include "users/instanciateur_base_utilisateurs.h"

namespace nv {

namespace {

// The shared school base of the rank when it has teachers and its teacher service; nil otherwise.
TBaseXiDrv* BaseAvecServiceProfesseur(uint32_t AIBase) {
  // The service is requested only to learn whether the base offers one; the local reference is
  // dropped on return. An exception raised for the rank ends as nullptr too, so callers have a
  // single failure to test. The base returned is not owned by the caller.
  try {
    TBaseXiDrv& base = BaseXiDrvDeNumero(AIBase);
    if (!base.FProfesseur || !base.FRequetesAuthentifiant || !base.ListeProxies()) return nullptr;
    IPtr<IServiceProfesseur> service;
    GetService(base.ListeProxies(), service);
    return service ? &base : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

// The nv:: prefix is required: without it the name would resolve to this method, which would call
// itself without end.
uint32_t TServicesMotDePasseServeur::RangBaseCourante() { return nv::RangBaseCourante(); }

void TServicesMotDePasseServeur::SetRangBaseCourante(uint32_t ARang) { nv::SetRangBaseCourante(ARang); }

std::optional<TypeUtilisateurMotDePasse> TServicesMotDePasseServeur::UtilisateurConnecte() {
  try {
    IPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    ITableUtilisateurs* table = GetTableUtilisateurs();
    if (!connecte || !table) return std::nullopt;
    // The connected user is known by login only, so the table gives first the number, then the
    // record. Number 0 means that no user has this login, and TryGet is then not called.
    const uint32_t numero = table->NumeroDeLogin(connecte->GetLogin());
    TypeUtilisateur u;
    if (numero == 0 || !table->TryGet(numero, u)) return std::nullopt;
    TypeUtilisateurMotDePasse r;
    r.Login = u.LoginUtilisateur;
    r.MotDePasse = u.MotDePasse;
    r.MDPModifiable = u.MDPModifiable;
    r.EstSuperUtilisateur = u.GenreUtilisateur == GU_SuperUtilisateur;
    return r;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool TServicesMotDePasseServeur::ProfesseurExiste(uint32_t AIBase, uint32_t ANumeroProfesseur) {
  TBaseXiDrv* base = BaseAvecServiceProfesseur(AIBase);
  // The order of the tests protects the last one: a null base or number 0 stops before FProfesseur
  // is used.
  return base && ANumeroProfesseur != 0 && base->FProfesseur->Existe(ANumeroProfesseur);
}

bool TServicesMotDePasseServeur::IdentifiantsProfesseur(uint32_t AIBase, uint32_t ANumeroProfesseur,
                                                        TypeMotDePasseCrypte& AMotDePasse, TypeLoginCrypte& ALogin) {
  if (!ProfesseurExiste(AIBase, ANumeroProfesseur)) return false;
  try {
    auto* requetes = BaseXiDrvDeNumero(AIBase).FRequetesAuthentifiant;
    if (!requetes) return false;
    // The credentials are read into a local first, so a read that raises leaves both outputs as
    // the caller gave them.
    const TypeAuthentifiant a = requetes->GetAuthentifiantDeProfesseurNumero(ANumeroProfesseur);
    AMotDePasse = a.MotDePasse;
    ALogin = a.Login;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TServicesMotDePasseServeur::MotsDePasseConsultation(uint32_t AIBase, TypeMotDePasseCrypte& APremier,
                                                         TypeMotDePasseCrypte& ASecond) {
  // The product base is reached through the current rank, so the rank is switched for the read and
  // put back afterwards. With rank 2 current and 5 asked for, it goes to 5 and then back to 2;
  // when both are equal no switch is made.
  const uint32_t ancien = nv::RangBaseCourante();
  bool lu = false;
  try {
    if (AIBase != ancien) nv::SetRangBaseCourante(AIBase);
    if (const auto* p = BaseXiZYVCourante().FParametresProprietes) {
      APremier = p->MotDePasseConsult1();
      ASecond = p->MotDePasseConsult2();
      lu = true;
    }
  } catch (const std::exception&) {
    // The first password may already be copied when the second read raises, so the outputs mean
    // something only when the answer is true.
    lu = false;
  }
  // Placed after the try block so that the former rank comes back after a failure as well as after
  // a success. Comparing with the actual rank avoids a needless switch.
  if (nv::RangBaseCourante() != ancien) nv::SetRangBaseCourante(ancien);
  return lu;
}

bool TServicesMotDePasseServeur::ModifierMotDePasseInternet(uint32_t AIBase, uint32_t ANumeroProfesseur,
                                                            const TypeMotDePasseCrypte& AMotDePasse, bool AMasquer) {
  // The wrapper works on the current base: the window made the base concerned current.
  return AIBase == nv::RangBaseCourante() && ProfesseurExiste(AIBase, ANumeroProfesseur) &&
         ModifierMotDePasseInternetViaServiceProfesseur(ANumeroProfesseur, AMotDePasse, AMasquer);
}

bool TServicesMotDePasseServeur::ModifierLoginInternet(uint32_t AIBase, uint32_t ANumeroProfesseur,
                                                       const std::string& ALogin) {
  // Checked before the conversion: the service call below takes no rank, so a request for a base
  // other than the current one has to be refused here.
  if (AIBase != nv::RangBaseCourante() || !ProfesseurExiste(AIBase, ANumeroProfesseur)) return false;
  TypeLoginCrypte login;
  try {
    // A login that cannot be converted raises, and the answer is false before the service is
    // called.
    ChaineVersLoginCrypte(login, ALogin);
  } catch (const std::exception&) {
    return false;
  }
  return ModifierLoginInternetViaServiceProfesseur(ANumeroProfesseur, login);
}

bool TServicesMotDePasseServeur::ModifierMotDePasseUtilisateur(const TypeLoginCrypte& ALogin,
                                                               const TypeMotDePasseCrypte& AMotDePasse, bool AValeur) {
  uint32_t numero = 0;
  try {
    ITableUtilisateurs* table = GetTableUtilisateurs();
    numero = table ? table->NumeroDeLogin(ALogin) : 0;
  } catch (const std::exception&) {
    return false;
  }
  // An unknown login or an absent users table both give 0, and no change is then requested. The
  // prefix selects the free function, which this method's name would otherwise hide.
  return numero != 0 && nv::ModifierMotDePasseUtilisateur(numero, AMotDePasse, AValeur);
}

}  // namespace nv
