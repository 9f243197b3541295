// A spy of the list displays for the tests of their callers: `TAffichagesEspion` answers the slots it was
// given a list for (`TListeEspion`, which notes its refreshes) and the current list kind the test sets,
// and notes every call as a line ("table 7", "liste 7 actualisee", "vider toutes"...);
// `TAffichagesEnregistres` registers it in the extension registry for its life.
//
// Ownership: counted references; the trace is the test's. Header only; one thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/affichages_listes.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"

namespace nv::test {

using TraceAffichages = std::vector<std::string>;

class TListeEspion : public TObjetInterfacable, public virtual IListeAffichee {
  NV_CLASSE(TListeEspion, TObjetInterfacable)
 public:
  TListeEspion(TraceAffichages& ATrace, uint32_t AAffichage)
      : TObjetInterfacable(true), T(ATrace), FAffichage(AAffichage) {}
  void Actualiser(bool AComplet) override {
    T.push_back("liste " + std::to_string(FAffichage) + (AComplet ? " actualisee" : " actualisee en partie"));
  }
  void MettreEnAttente(bool AEnAttente) override {
    T.push_back("liste " + std::to_string(FAffichage) + (AEnAttente ? " en attente" : " liberee"));
  }
  TraceAffichages& T;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IListeAffichee>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  uint32_t FAffichage;
};

class TAffichagesEspion : public TObjetInterfacable, public virtual IAffichagesListes {
  NV_CLASSE(TAffichagesEspion, TObjetInterfacable)
 public:
  TAffichagesEspion(TraceAffichages& ATrace, std::initializer_list<uint32_t> ASlotsAvecListe, int32_t AGenreCourant)
      : TObjetInterfacable(true), T(ATrace), GenreCourant(AGenreCourant) {
    for (uint32_t slot : ASlotsAvecListe) Listes[slot] = IPtr<IListeAffichee>(Creer<TListeEspion>(T, slot));
  }
  IPtr<IListeAffichee> TableAffichagesListes(uint32_t AAffichage) override {
    T.push_back("table " + std::to_string(AAffichage));
    return Listes[AAffichage];
  }
  int32_t GenreListeAffichageCourant() override { return GenreCourant; }
  void ViderSelectionAffichageListe(uint32_t AAffichage) override {
    T.push_back("vider " + std::to_string(AAffichage));
  }
  void ViderSelectionsAffichagesListes() override { T.push_back("vider toutes"); }
  void ActualiserListesAffichageCourant() override { T.push_back("actualiser courant"); }
  TraceAffichages& T;
  int32_t GenreCourant;
  IPtr<IListeAffichee> Listes[NombreAffichagesListes];

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAffichagesListes>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The spy registered as the list displays for the object's life.
class TAffichagesEnregistres {
 public:
  explicit TAffichagesEnregistres(TAffichagesEspion* AAffichages) {
    TSingletonDictionnaireExtensions::AjouterExtension(IAffichagesListes::IID,
                                                       static_cast<IAffichagesListes*>(AAffichages));
  }
  ~TAffichagesEnregistres() { TSingletonDictionnaireExtensions::SupprimerExtension(IAffichagesListes::IID); }
  TAffichagesEnregistres(const TAffichagesEnregistres&) = delete;
  TAffichagesEnregistres& operator=(const TAffichagesEnregistres&) = delete;
};

}  // namespace nv::test
