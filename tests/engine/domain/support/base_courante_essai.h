// A timetable base opened at a rank of the open bases and made the current base for the holder's life
// (`TBaseCouranteEssai`), for the model routines that work on the current base: its grid is Monday to
// Friday (Monday first), ten places a day, unless the test sets another. The rank and the current rank
// before it are put back when the holder goes.
// Threads: one.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "core/binary_formatter.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base_trans.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_grille.h"
#include "model/params/support/base_zyv_essai.h"

namespace nv::test {

// Makes, for the rank asked, a timetable base and a single-file network base storing nothing.
class TInstanciateurBaseCourante : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurBaseCourante, TObjetInterfacable)
 public:
  TInstanciateurBaseCourante() : TObjetInterfacable(true) {}
  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = Creer<TBaseXiZYV>(ARang);
    ANetBase = Creer<TNetBaseMonoFichier>(ARang, ABaseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(), nullptr,
                                          nullptr);
    ANetBase->SetBaseXi(ABaseXi);
  }
  TNetBase* GetNetBasePubliee() override { throw Exception("Aucune base publiée"); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInstanciateurBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TBaseCouranteEssai {
 public:
  explicit TBaseCouranteEssai(uint32_t ARang) : FRang(ARang), FRangPrecedent(RangBaseCourante()) {
    IPtr<IInstanciateurBase> instanciateur(Creer<TInstanciateurBaseCourante>());
    ListeNetBasesGlobale()->GetNetBase(FRang, instanciateur.get());
    SetRangBaseCourante(FRang);
    FBase = BaseZyvCourante();
    if (!FBase) throw std::logic_error("no timetable base at the rank");
    DefinirGrille(GrilleLundiVendredi);
  }
  ~TBaseCouranteEssai() {
    SetRangBaseCourante(FRangPrecedent);
    LibererNetBaseDeRang(FRang);
  }
  TBaseCouranteEssai(const TBaseCouranteEssai&) = delete;
  TBaseCouranteEssai& operator=(const TBaseCouranteEssai&) = delete;

  void DefinirGrille(const TGrilleEssai& AGrille) {
    TypeParametresGrilleNouvelleBase valeurs;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    valeurs.JoursOuvres = AGrille.Ouvres;
    valeurs.PremierJourSemaine = AGrille.PremierJour;
    valeurs.SequencesParJour = AGrille.PlacesParJour;
    valeurs.PlacesParSequence = 1;
    Grille()->InitialiserParametresGrille(valeurs);
  }
  TParametresGrille* Grille() const { return BlocParametresDeClasse<TParametresGrille>(FBase); }
  TBaseXiZYV* operator->() const { return FBase; }
  uint32_t Rang() const { return FRang; }

 private:
  uint32_t FRang, FRangPrecedent;
  TBaseXiZYV* FBase = nullptr;
};

}  // namespace nv::test
