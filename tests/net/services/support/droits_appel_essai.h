// Fake rights of the request being served (`TDroitsAppelFaux`, the `IDroitsAppelService` extension),
// registered while a `TDroitsAppelEnregistres` lives: the answers come from a set of (action, subject)
// pairs and, for the records of one teacher, from a second set; every question ("<action> <subject>" or
// "<action> <subject> prof <n>") and every journal line are recorded. Header only; one thread.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "core/type_info.h"
#include "net/services/droits_services.h"

namespace nv::test {

class TDroitsAppelFaux : public TObjetInterfacable, public virtual IDroitsAppelService {
  NV_CLASSE(TDroitsAppelFaux, TObjetInterfacable)
 public:
  TDroitsAppelFaux() : TObjetInterfacable(false) {}
  bool DansRequete() override { return EnRequete; }
  std::string NomUtilisateur() override { return "UTIL7"; }
  bool AutoriseAction(TypeDroitDe AAction, TypeDroitQuoi AQuoi) override {
    Questions.push_back(Texte(AAction, AQuoi));
    return Accordes.contains({AAction, AQuoi});
  }
  bool AutoriseActionPourProfesseur(TypeDroitDe AAction, TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) override {
    Questions.push_back(Texte(AAction, AQuoi) + " prof " + std::to_string(ANumeroProfesseur));
    if (ANumeroProfesseur == ProfesseurConnecte && AccordesSurSesFiches.contains({AAction, AQuoi})) return true;
    return Accordes.contains({AAction, AQuoi});
  }
  bool EnConsultationTemporaire() override { return ConsultationTemporaire; }
  void JournaliserRefus(const std::string& ALigne) override { Journal.push_back(ALigne); }

  static std::string Texte(TypeDroitDe AAction, TypeDroitQuoi AQuoi) {
    return InfoType<TypeDroitDe>()->NomsValeurs[static_cast<size_t>(AAction)] + " " +
           InfoType<TypeDroitQuoi>()->NomsValeurs[static_cast<size_t>(AQuoi)];
  }

  bool EnRequete = true;
  std::set<std::pair<TypeDroitDe, TypeDroitQuoi>> Accordes;
  std::set<std::pair<TypeDroitDe, TypeDroitQuoi>> AccordesSurSesFiches;
  uint32_t ProfesseurConnecte = 0;
  bool ConsultationTemporaire = false;
  std::vector<std::string> Questions;
  std::vector<std::string> Journal;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDroitsAppelService>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Registered as the rights of the calls while it lives.
class TDroitsAppelEnregistres {
 public:
  TDroitsAppelEnregistres() {
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitsAppelService::IID,
                                                       static_cast<IDroitsAppelService*>(&Droits));
  }
  ~TDroitsAppelEnregistres() { TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsAppelService::IID); }
  TDroitsAppelEnregistres(const TDroitsAppelEnregistres&) = delete;
  TDroitsAppelEnregistres& operator=(const TDroitsAppelEnregistres&) = delete;
  TDroitsAppelFaux Droits;
};

}  // namespace nv::test
