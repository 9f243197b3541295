// Doubles of the display tests: the two controls of the main window recording what they are asked,
// a composition of its own kind, a small display tree, an engine registered for a test's scope.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/extensions.h"
#include "ui/display/controles_affichage.h"
#include "ui/display/moteur_affichage.h"

namespace nv {

struct TAppelPermutation {
  std::string Adresse;
  bool Force;
  bool operator==(const TAppelPermutation&) const = default;
};

// The workgroups control: answers the tab Reponses gives the address (else asks SurPermutation, when
// set), records every call.
class TControleGroupesEssai : public IControleCollectionAffichage {
 public:
  TOnglet* PermuterSurAffichage(const std::string& AAdresse, bool AForce) override {
    Appels.push_back({AAdresse, AForce});
    if (auto it = Reponses.find(AAdresse); it != Reponses.end()) return it->second;
    return SurPermutation ? SurPermutation(AAdresse, AForce) : nullptr;
  }
  void Actualiser(bool AComplet) override { Actualisations.push_back(AComplet); }
  void Repaint() override { Historique.push_back("Repaint"); }
  bool GetEnabled() const override { return Enabled; }
  void SetEnabled(bool AEnabled) override { Enabled = AEnabled; }
  void ReinitialiserSkinFenetre() override { Historique.push_back("Skin"); }

  std::map<std::string, TOnglet*> Reponses;
  std::function<TOnglet*(const std::string&, bool)> SurPermutation;
  std::vector<TAppelPermutation> Appels;
  std::vector<bool> Actualisations;
  std::vector<std::string> Historique;
  bool Enabled = true;
};

// The tabs-and-displays control: answers the tab Reponses gives the address, records every call.
class TControleOngletsEssai : public IControleOngletsEtAffichages {
 public:
  TOnglet* PermuterSurAffichage(const std::string& AAdresse, bool AForce) override {
    Appels.push_back({AAdresse, AForce});
    auto it = Reponses.find(AAdresse);
    return it == Reponses.end() ? nullptr : it->second;
  }
  bool GetVisible() const override { return Visible; }
  void SetVisible(bool AVisible) override { Visible = AVisible; }

  std::map<std::string, TOnglet*> Reponses;
  std::vector<TAppelPermutation> Appels;
  bool Visible = true;
};

class TCompositionEssai : public TNvCompositionAffichage {
  NV_CLASSE(TCompositionEssai, TNvCompositionAffichage)
 public:
  int32_t GenreComposition() const override { return 7; }
};

// The tree of the tests: workgroups G (tabs T with displays D and E, U with display F) and H (tab V with
// display W); each object named after its identifier in lower case.
class TGroupesEssai : public TNvGroupesDeTravail {
  NV_CLASSE(TGroupesEssai, TNvGroupesDeTravail)
 public:
  void Init() override {
    TGroupeDeTravail* g = Groupe("G");
    TOnglet* t = Onglet(*g, "T");
    Affichage(*t, "D");
    Affichage(*t, "E");
    Affichage(*Onglet(*g, "U"), "F");
    Affichage(*Onglet(*Groupe("H"), "V"), "W");
  }

  // The object of a full identifier ("G.T.D"); nil when none.
  TObjetAffichage* Objet(const std::string& AAdresse) const {
    const TCollectionAffichage* collection = this;
    TObjetAffichage* objet = nullptr;
    for (const std::string& id : SplitAdresse(AAdresse)) {
      objet = collection ? collection->Trouver(id) : nullptr;
      if (!objet) return nullptr;
      collection = objet->FCollectionAffichageFils;
    }
    return objet;
  }
  TAffichage* Affichage(const std::string& AAdresse) const {
    TObjetAffichage* objet = Objet(AAdresse);
    return objet && objet->InheritsFrom(TAffichage::ClasseStatique()) ? static_cast<TAffichage*>(objet) : nullptr;
  }
  TOnglet* Onglet(const std::string& AAdresse) const {
    TObjetAffichage* objet = Objet(AAdresse);
    return objet && objet->InheritsFrom(TOnglet::ClasseStatique()) ? static_cast<TOnglet*>(objet) : nullptr;
  }

 private:
  static std::string Nom(const std::string& AID) {
    std::string nom = AID;
    for (char& c : nom) c = static_cast<char>(c - 'A' + 'a');
    return nom;
  }
  TGroupeDeTravail* Groupe(const std::string& AID) {
    TGroupeDeTravail* groupe = Ajouter<TGroupeDeTravail>(AID);
    groupe->FNom = Nom(AID);
    return groupe;
  }
  static TOnglet* Onglet(TGroupeDeTravail& AGroupe, const std::string& AID) {
    TOnglet* onglet = AGroupe.FCollectionAffichageFils->Ajouter<TOnglet>(AID);
    onglet->FNom = Nom(AID);
    return onglet;
  }
  static TAffichage* Affichage(TOnglet& AOnglet, const std::string& AID) {
    TAffichage* affichage = AOnglet.FCollectionAffichageFils->Ajouter<TAffichage>(AID);
    affichage->FNom = Nom(AID);
    return affichage;
  }
};

// An engine registered under IMoteurAffichage for the object's life.
class TMoteurEnregistre {
 public:
  explicit TMoteurEnregistre(IMoteurAffichage* AMoteur) {
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, AMoteur);
  }
  ~TMoteurEnregistre() { TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID); }
  TMoteurEnregistre(const TMoteurEnregistre&) = delete;
  TMoteurEnregistre& operator=(const TMoteurEnregistre&) = delete;
};

}  // namespace nv
