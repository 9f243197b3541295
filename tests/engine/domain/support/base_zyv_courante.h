// A timetable base made current for the test's life (`TBaseZyvCourante`): registered at a rank of its
// own in the process's list of bases and put back to the previous current rank and freed afterwards,
// for the model routines that work on the current base. Its grid is Monday to Friday (Monday first), ten
// places a day, unless the test sets another (`DefinirGrille`). The enciphering of the tests is installed
// for the holder's life, since setting up a new base makes logins. Makers of records with the table's
// defaults and an ident of their own (`Article`), and of the few articles the size, part and group tests
// need.
// Threads: one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/binary_formatter.h"
#include "core/domaine.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base_trans.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_grille.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv::test {

class TInstanciateurZyvCourant : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurZyvCourant, TObjetInterfacable)
 public:
  TInstanciateurZyvCourant() : TObjetInterfacable(true) {}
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

class TBaseZyvCourante {
 public:
  explicit TBaseZyvCourante(uint32_t ARang = 9) : FRang(ARang), FRangPrecedent(RangBaseCourante()) {
    IPtr<IInstanciateurBase> instanciateur(Creer<TInstanciateurZyvCourant>());
    ListeNetBasesGlobale()->GetNetBase(FRang, instanciateur.get());
    SetRangBaseCourante(FRang);
    B = BaseZyvCourante();
    if (!B) throw std::logic_error("no timetable base at the rank");
    DefinirGrille(GrilleLundiVendredi);
  }
  ~TBaseZyvCourante() {
    SetRangBaseCourante(FRangPrecedent);
    LibererNetBaseDeRang(FRang);
  }
  TBaseZyvCourante(const TBaseZyvCourante&) = delete;
  TBaseZyvCourante& operator=(const TBaseZyvCourante&) = delete;

  TBaseXiZYV* operator->() const { return B; }
  uint32_t Rang() const { return FRang; }

  void DefinirGrille(const TGrilleEssai& AGrille) {
    TypeParametresGrilleNouvelleBase valeurs;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    valeurs.JoursOuvres = AGrille.Ouvres;
    valeurs.PremierJourSemaine = AGrille.PremierJour;
    valeurs.SequencesParJour = AGrille.PlacesParJour;
    valeurs.PlacesParSequence = 1;
    Grille()->InitialiserParametresGrille(valeurs);
  }
  TParametresGrille* Grille() const { return BlocParametresDeClasse<TParametresGrille>(B); }

  // A record of the table with its defaults and an ident of its own, changed by AModifier.
  template <class T, class F>
  uint32_t Article(T& ATable, F AModifier) {
    typename T::TypeArticle article;
    ATable.InitialiserArticle(article);
    article.Ident = ++FIdent;
    AModifier(article);
    return ATable.CreerArticle(article);
  }
  uint32_t Classe(uint32_t AEffectif = 0) {
    return Article(*B->FClasse, [&](TypeClasse& c) {
      c.Nom = "C" + std::to_string(FIdent);
      c.Effectif = AEffectif;
    });
  }
  uint32_t Partie(uint32_t AClasse, uint32_t AEffectif = 0, uint32_t APartition = 0) {
    return Article(*B->FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.Nom = "P" + std::to_string(FIdent);
      p.NumeroClasse = AClasse;
      p.NumeroPartition = APartition;
      p.Effectif = AEffectif;
    });
  }
  uint32_t Groupe(uint32_t AEffectif = 0) {
    return Article(*B->FGroupe, [&](TypeGroupe& g) {
      g.Nom = "G" + std::to_string(FIdent);
      g.Effectif = AEffectif;
    });
  }
  void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    Article(*B->FRelationGroupeComposante, [&](TypeRelationGroupeComposante& c) {
      c.NumeroGroupe = AGroupe;
      c.GenreComposante = AGenre;
      c.NumeroComposante = ANumero;
    });
  }
  // A pupil's membership of a class or a part (the pupil record itself is not needed).
  void Membre(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AEleve) {
    Article(*B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = AGenre;
      r.NumeroRessource = ANumero;
      r.NumeroEleve = AEleve;
    });
  }
  uint32_t Cours(TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    const uint32_t numero = Article(*B->FCours, [&](TypeCours& c) {
      c.Parente = AParente;
      c.NumeroCoursPere = APere;
    });
    if (APere != 0)
      Article(*B->FRelationCours, [&](TypeRelationCours& l) {
        l.NumeroCoursPere = APere;
        l.NumeroCoursFils = numero;
      });
    return numero;
  }
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                    const TypeDomaine& ASemaines = TypeDomaine::DomainePlein()) {
    return Article(*B->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
      r.NumeroCours = ACours;
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.DomaineRelation = ASemaines;
    });
  }

  TBaseXiZYV* B = nullptr;

 private:
  TChiffrementTestInstalle FChiffrement;  // before the base, gone after it
  uint32_t FRang, FRangPrecedent;
  uint32_t FIdent = 0;
};

}  // namespace nv::test
