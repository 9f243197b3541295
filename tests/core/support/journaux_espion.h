// A journal collection that records the events it is given, for the tests of the code that journals.
// `TJournauxEspionEnregistre` registers one under the identifier of `IJournauxEvenements` for its
// lifetime, in place of the collection registered there before, which it puts back when it goes.
// Main thread only.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/journaux_evenements.h"
#include "core/objet_interfacable.h"

namespace nv {

struct TEvenementEspion {
  std::string Categorie, Priorite, Description, Detail;
  uint32_t Niveau;
};

class TJournauxEspion : public TObjetInterfacable, public virtual IJournauxEvenements {
  NV_CLASSE(TJournauxEspion, TObjetInterfacable)
 public:
  TJournauxEspion() : TObjetInterfacable(true) {}
  void CreerJournauxParDefaut() override {}
  void AjouterEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& ADescription,
                        const std::string& ADetail, uint32_t ANiveau) override {
    Evenements.push_back({ACategorie, APriorite, ADescription, ADetail, ANiveau});
  }
  void DeclarerCategorie(const std::string&, const std::string&, const std::string&, bool, uint32_t,
                         uint32_t) override {}
  void SetNiveauActivation(const std::string&, uint32_t) override {}
  void SetActivation(TypeGenreJournalEvenement, bool) override {}
  void GetJournal(TypeGenreJournalEvenement, IPtr<IJournalEvenements>& AJournal) override { AJournal = nullptr; }
  void GetNomFichier(TypeGenreJournalEvenement, std::string& ANomFichier) override { ANomFichier.clear(); }
  void Afficher(TypeGenreJournalEvenement) override {}

  std::vector<TEvenementEspion> Evenements;

  // Each event as the fields asked joined by "|", e.g. Textes({&TEvenementEspion::Categorie,
  // &TEvenementEspion::Description}) gives "Base|Journal de commandes tronqué".
  std::vector<std::string> Textes(std::initializer_list<std::string TEvenementEspion::*> AChamps) const {
    std::vector<std::string> textes;
    for (const TEvenementEspion& e : Evenements) {
      std::string texte;
      bool premier = true;
      for (auto champ : AChamps) {
        if (!premier) texte += '|';
        texte += e.*champ;
        premier = false;
      }
      textes.push_back(texte);
    }
    return textes;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IJournauxEvenements>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TJournauxEspionEnregistre {
 public:
  TJournauxEspionEnregistre()
      : FEspion(Creer<TJournauxEspion>()),
        FReference(FEspion),
        FPrecedent(TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID)) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, FReference.get());
  }
  ~TJournauxEspionEnregistre() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    if (FPrecedent) TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, FPrecedent.get());
  }
  TJournauxEspionEnregistre(const TJournauxEspionEnregistre&) = delete;
  TJournauxEspionEnregistre& operator=(const TJournauxEspionEnregistre&) = delete;
  TJournauxEspion* operator->() const { return FEspion; }

 private:
  TJournauxEspion* FEspion;
  IPtr<IJournauxEvenements> FReference;
  IPtr<IInterface> FPrecedent;
};

}  // namespace nv
