// The bodies of the wrappers of the shared-table services, and those written by hand.
#include <string>

#include "kernel/identifiants_cryptes.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "net/services/appels_services_declares.h"
#include "net/services/internal/appels_services_corps.h"
#include "net/services/internal/appels_services_tables.h"

namespace nv {

// Generates from the two lists the table functions and wrappers of the shared tables, then defines
// by hand the wrappers whose arguments or results need extra work. Most of these convert their
// arguments and call a TEnveloppe specialisation; the creations of subjects, teachers and
// guardians fetch the current service with ServiceCourant and turn exceptions into 0 or false
// themselves. Wrappers that also make the new article current do so after the service has given
// its number, since that number is what AccederDansBaseCourante needs. Those acting on the current
// article read its number first and then use the numbered form.
NV_TABLES_APPELS_DRV(NV_AS_DEFINIR_TABLE)
NV_APPELS_SERVICES_DRV(NV_AS_DEFINIR)

namespace {

// The lines the wrappers written by hand call once their arguments are converted.
using LCreerStatutEleve = NV_AS_LIGNE(Drv, StatutEleve, Creer, Creer, Cree, Simple);
using LModifierLibelleLongStatutEleve = NV_AS_LIGNE(Drv, StatutEleve, ModifierLibelleLong, ModifierLibelleLong, Appel,
                                                    Simple);
using LModifierLibelleCourtStatutEleve = NV_AS_LIGNE(Drv, StatutEleve, ModifierLibelleCourt, ModifierLibelleCourt,
                                                     Appel, Simple);
using LModifierCodeSconetStatutEleve = NV_AS_LIGNE(Drv, StatutEleve, ModifierCodeSconet, ModifierCodeSconet, Appel,
                                                   Simple);

}  // namespace

// Explicit instantiation generates all the members of these specialisations in this translation
// unit. The anonymous namespace is closed first because an explicit instantiation must stand in a
// namespace that encloses its template.
template struct TEnveloppe<LCreerStatutEleve>;
template struct TEnveloppe<LModifierLibelleLongStatutEleve>;
template struct TEnveloppe<LModifierLibelleCourtStatutEleve>;
template struct TEnveloppe<LModifierCodeSconetStatutEleve>;

bool CreerViaServiceStatutEleve(const TypeChaineCourte40& ALibelleLong) {
  return TEnveloppe<LCreerStatutEleve>{}(ALibelleLong.VersChaine());
}
bool ModifierLibelleLongViaServiceStatutEleve(uint32_t ANumeroStatutEleve, const TypeChaineCourte40& ALibelleLong) {
  return TEnveloppe<LModifierLibelleLongStatutEleve>{}(ANumeroStatutEleve, ALibelleLong.VersChaine());
}
// The current article's number is read at the moment of the call, then the numbered form does the
// rest, so the conversion of the label is written in one place only.
bool ModifierLibelleLongViaServiceStatutEleveCourant(const TypeChaineCourte40& ALibelleLong) {
  return ModifierLibelleLongViaServiceStatutEleve(
      NumArticleCourantDansBaseCourante<TBaseXiDrv, &TableDeServiceStatutEleve>(), ALibelleLong);
}
bool ModifierLibelleCourtViaServiceStatutEleve(uint32_t ANumeroStatutEleve, const TypeChaineCourte10& ALibelleCourt) {
  return TEnveloppe<LModifierLibelleCourtStatutEleve>{}(ANumeroStatutEleve, ALibelleCourt.VersChaine());
}
bool ModifierCodeSconetViaServiceStatutEleve(uint32_t ANumeroStatutEleve, const TypeChaineCourte2& ACodeSconet) {
  return TEnveloppe<LModifierCodeSconetStatutEleve>{}(ANumeroStatutEleve, ACodeSconet.VersChaine());
}

namespace {

// The subject that AAppel(service, created number) creates, marked extracted in the local table; raises
// as the service does.
template <class F>
uint32_t CreerMatiereExtraite(F AAppel) {
  IPtr<IServiceMatiere> service = ServiceCourant<IServiceMatiere, TBaseXiDrv>();
  // Stays 0, the value the number-returning wrapper uses for failure, until the call writes the
  // created number.
  uint32_t numero = 0;
  AAppel(*service, numero);
  // Empties the pointer once the call is over, so this variable no longer holds the service while
  // the local table is being marked.
  service = nullptr;
  // Reached only when AAppel has not thrown, so a creation that raises marks nothing.
  MarquerMatiereExtraite(numero);
  return numero;
}
// The same, made current: whether it now is.
template <class F>
bool CreerMatiereExtraiteEtAcceder(F AAppel) {
  try {
    // The creation runs first, as the argument of the access. The try covers creation, marking and
    // access together, so false does not prove that no subject was created: the service may have
    // succeeded and the access failed afterwards.
    return AccederDansBaseCourante<TBaseXiDrv, &TableDeServiceMatiere>(CreerMatiereExtraite(AAppel));
  } catch (...) {
    return false;
  }
}

}  // namespace

// Gives back the number without the access step of CreerViaServiceMatiere; an exception from the
// creation or from the marking gives 0.
uint32_t CreerNumeroViaServiceMatiere(const std::string& ALibelle, const std::string& ACode,
                                      uint32_t ANumeroMetaMatiere, TColor ACouleur, bool AvecSousMatieresParDefaut) {
  try {
    // The lambda captures the arguments by reference, which holds because CreerMatiereExtraite
    // calls it before returning and does not keep it.
    return CreerMatiereExtraite([&](IServiceMatiere& AService, uint32_t& ANumero) {
      AService.Creer(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AvecSousMatieresParDefaut, ANumero);
    });
  } catch (...) {
    return 0;
  }
}
bool CreerViaServiceMatiere(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere,
                            TColor ACouleur, bool AvecSousMatieresParDefaut) {
  return CreerMatiereExtraiteEtAcceder([&](IServiceMatiere& AService, uint32_t& ANumero) {
    AService.Creer(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AvecSousMatieresParDefaut, ANumero);
  });
}
// The capture is by reference, so what reaches CreerSurModele is the caller's own object, not a
// copy held by the lambda.
bool CreerSurModeleViaServiceMatiere(TypeMatiere& AMatiere) {
  return CreerMatiereExtraiteEtAcceder(
      [&](IServiceMatiere& AService, uint32_t& ANumero) { AService.CreerSurModele(AMatiere, ANumero); });
}

}  // namespace nv

// --- teachers, guardians, board regimes, rooms ---------------------------------------------------------

namespace nv {

namespace {

using LModifierMotDePasseInternetProfesseur = NV_AS_LIGNE(Drv, Professeur, ModifierMotDePasseInternet,
                                                          ModifierMotDePasseInternet, Appel, Simple);
using LModifierLoginInternetProfesseur = NV_AS_LIGNE(Drv, Professeur, ModifierLoginInternet, ModifierLoginInternet,
                                                     Appel, Simple);
using LModifierCodeSconetRegimeEleve = NV_AS_LIGNE(Drv, RegimeEleve, ModifierCodeSconet, ModifierCodeSconet, Appel,
                                                   Simple);
using LModifierEmailResponsable = NV_AS_LIGNE(Drv, Responsable, ModifierEmail, ModifierEmail, Appel, Simple);

}  // namespace

template struct TEnveloppe<LModifierMotDePasseInternetProfesseur>;
template struct TEnveloppe<LModifierLoginInternetProfesseur>;
template struct TEnveloppe<LModifierCodeSconetRegimeEleve>;
template struct TEnveloppe<LModifierEmailResponsable>;

// Works without an envelope because CreerProfesseurViaService takes the service and the whole
// record. An exception, whether from fetching the service or from the creation, becomes 0.
uint32_t CreerAvecInfosCompletAvecAuthEtContraintesDefViaServiceProfesseur(const TypeProfesseur& AProfesseur) {
  try {
    IPtr<IServiceProfesseur> service = ServiceCourant<IServiceProfesseur, TBaseXiDrv>();
    return CreerProfesseurViaService(*service, AProfesseur);
  } catch (...) {
    return 0;
  }
}

bool ModifierMotDePasseInternetViaServiceProfesseur(uint32_t ANumeroProfesseur,
                                                    const TypeMotDePasseCrypte& AMotDePasseInternet,
                                                    bool AMasquerLeMot) {
  std::string texte;
  // The conversion has its own try: if it throws, the answer is false and the service is not
  // called. The text is declared outside the block because the call after it still needs it.
  try {
    texte = MotDePasseCrypteVersChaine(AMotDePasseInternet);
  } catch (...) {
    return false;
  }
  return TEnveloppe<LModifierMotDePasseInternetProfesseur>{}(ANumeroProfesseur, texte, AMasquerLeMot);
}

bool ModifierLoginInternetViaServiceProfesseur(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin) {
  std::string texte;
  // Same order as for the password: a login that cannot be converted ends here with false, before
  // the service is involved.
  try {
    texte = LoginCrypteVersChaine(ALogin);
  } catch (...) {
    return false;
  }
  return TEnveloppe<LModifierLoginInternetProfesseur>{}(ANumeroProfesseur, texte);
}

// Takes the numbers of the teacher table of the base at the current rank, then hands the whole
// array to the wrapper that works on a table of numbers. When the numbers cannot be read, nothing
// is sent and the answer is false.
bool ReInitialiserContraintesDeTousLesProfesseurs() {
  TCardinalDynArray professeurs;
  try {
    professeurs = BaseXiDrvDeNumero(RangBaseCourante()).FProfesseur->NumerosArticles();
  } catch (...) {
    return false;
  }
  return ReInitialiserContraintesTableauViaServiceProfesseur(professeurs);
}

bool ModifierCodeSconetViaServiceRegimeEleve(uint32_t ANumeroRegimeEleve, const TypeChaineCourte2& ACodeSconet) {
  return TEnveloppe<LModifierCodeSconetRegimeEleve>{}(ANumeroRegimeEleve, ACodeSconet.VersChaine());
}
bool ModifierCodeSconetViaServiceRegimeEleveCourant(const TypeChaineCourte2& ACodeSconet) {
  return ModifierCodeSconetViaServiceRegimeEleve(
      NumArticleCourantDansBaseCourante<TBaseXiDrv, &TableDeServiceRegimeEleve>(), ACodeSconet);
}

// The created number is written through ANumeroCree by the service call alone. It is not reset
// here, so after false it must not be taken for a new guardian.
bool CreerAvecInfosCompletAuthDefautViaServiceResponsable(const TypeResponsable& AResponsable,
                                                          TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
  try {
    IPtr<IServiceResponsable> service = ServiceCourant<IServiceResponsable, TBaseXiDrv>();
    const TypeResponsable& r = AResponsable;
    // The fields are passed by position, so any change to this list has to follow the order of the
    // service's parameters.
    return SansErreur(service->CreerAvecInfosCompletAuthDefaut(
        r.Nom, r.Prenoms, r.NumeroSituation, r.NumeroCivilite, r.EstExtrait, r.NumeroProfession, r.IdentSconet,
        r.EstDelegue, r.DestinataireInfosGenerales, r.NbEnfantsACharge, r.NbEnfantsSecondDegre,
        r.NbEnfantsEtablissement, ACoordonnees, ANumeroCree));
  } catch (...) {
    return false;
  }
}
bool CreerAvecInfosCompletAuthDefautEtAccederViaServiceResponsable(const TypeResponsable& AResponsable,
                                                                   TypeCoordonnees& ACoordonnees) {
  // False covers two outcomes. If the creation fails, nothing is made current; if it gives 57 and
  // the access to 57 then throws, the answer is also false although guardian 57 exists.
  uint32_t numero = 0;
  if (!CreerAvecInfosCompletAuthDefautViaServiceResponsable(AResponsable, ACoordonnees, numero)) return false;
  try {
    return AccederDansBaseCourante<TBaseXiDrv, &TableDeServiceResponsable>(numero);
  } catch (...) {
    return false;
  }
}

bool ModifierEmailViaServiceResponsable(uint32_t ANumeroResponsable, const std::string& AEmail) {
  // The last argument is fixed to true here, so callers of this wrapper cannot choose it.
  return TEnveloppe<LModifierEmailResponsable>{}(ANumeroResponsable, AEmail, true);
}

bool CreerSurModeleEtAccederViaServiceSalle(TypeSalle& ASalle) {
  const uint32_t numero = CreerSurModeleViaServiceSalle(ASalle);
  if (numero == 0) return false;
  try {
    // Success is judged by the creation alone: the result of the access is ignored and its
    // exceptions are swallowed. If room 12 is created and cannot be made current, the answer is
    // still true, where the guardian version answers false.
    AccederDansBaseCourante<TBaseXiDrv, &TableDeServiceSalle>(numero);
  } catch (...) {
  }
  return true;
}

}  // namespace nv
