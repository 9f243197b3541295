// A service manager in memory for the tests of the service commands: services created, removed and
// queried as the port asks, with the states the test sets; it records the waits instead of waiting.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/service_nt.h"

namespace nv::test {

class TGestionnaireServicesMemoire : public IGestionnaireServicesSysteme {
 public:
  struct Service {
    TDefinitionServiceSysteme Definition;
    uint32_t Etat = SERVICE_STOPPED;
    // The state reported once the service has been removed (0: gone at once).
    uint32_t EtatApresSuppression = 0;
    bool Supprime = false;
    bool RefuserSuppression = false;
  };

  bool Disponible() override { return Dispo; }
  bool CreerService(const TDefinitionServiceSysteme& ADefinition) override {
    if (Services.count(ADefinition.Nom) && !Services[ADefinition.Nom].Supprime) return false;
    Services[ADefinition.Nom] = Service{ADefinition};
    Ordre.push_back(ADefinition.Nom);
    return true;
  }
  bool SupprimerService(const std::string& ANom) override {
    auto it = Services.find(ANom);
    if (it == Services.end() || it->second.Supprime || it->second.RefuserSuppression) return false;
    it->second.Supprime = true;
    return true;
  }
  uint32_t EtatService(const std::string& ANom) override {
    auto it = Services.find(ANom);
    if (it == Services.end()) return 0;
    return it->second.Supprime ? it->second.EtatApresSuppression : it->second.Etat;
  }
  bool StopperService(const std::string& ANom) override {
    auto it = Services.find(ANom);
    if (it == Services.end() || it->second.Supprime) return false;
    it->second.Etat = SERVICE_STOPPED;
    return true;
  }
  bool ListerServices(std::vector<TEntreeServiceSysteme>& AServices) override {
    for (const std::string& nom : Ordre) {
      const Service& s = Services[nom];
      if (!s.Supprime) AServices.push_back({nom, s.Definition.NomAffiche, s.Etat});
    }
    return true;
  }
  bool LireLigneDeCommande(const std::string& ANom, std::string& ALigne) override {
    auto it = Services.find(ANom);
    if (it == Services.end() || it->second.Supprime) return false;
    ALigne.clear();
    for (const std::string& a : it->second.Definition.LigneDeCommande) {
      const bool blanc = a.find(' ') != std::string::npos;
      ALigne += (ALigne.empty() ? "" : " ") + (blanc ? "\"" + a + "\"" : a);
    }
    return true;
  }
  void Patienter(uint32_t AMillisecondes) override { Attentes.push_back(AMillisecondes); }

  // Adds an installed service directly.
  void Ajouter(const std::string& ANom, const std::string& ANomAffiche, std::vector<std::string> ALigne = {},
               uint32_t AEtatApresSuppression = 0) {
    Service s;
    s.Definition.Nom = ANom;
    s.Definition.NomAffiche = ANomAffiche;
    s.Definition.LigneDeCommande = std::move(ALigne);
    s.EtatApresSuppression = AEtatApresSuppression;
    Services[ANom] = s;
    Ordre.push_back(ANom);
  }

  bool Dispo = true;
  std::map<std::string, Service> Services;
  std::vector<std::string> Ordre;
  std::vector<uint32_t> Attentes;
};

// Installs a port for the life of a test and restores the former one.
class PortServices {
 public:
  explicit PortServices(IGestionnaireServicesSysteme* APort) : FAncien(DefinirGestionnaireServicesSysteme(APort)) {}
  ~PortServices() { DefinirGestionnaireServicesSysteme(FAncien); }
  PortServices(const PortServices&) = delete;
  PortServices& operator=(const PortServices&) = delete;

 private:
  IGestionnaireServicesSysteme* FAncien;
};

}  // namespace nv::test
