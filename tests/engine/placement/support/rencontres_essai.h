// A base of parents' meetings for the meeting engine's tests and benchmarks (`TBaseRencontresEssai`): the
// queries' test base with makers of sessions, teachers, responsables, pupils, meetings (their responsables
// linked in order) and unavailable minutes, and a meeting service (`TServiceRencontreEssai`) that writes
// the place, state, best place and non-urgency straight into the meeting table and counts its calls; any
// other method of the service fails the test. Records are written as they stand, each with its own ident.
//
// Ownership: the base owns its tables; the service is registered in the base's proxies for the fixture's
// life. Header only. Threads: one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

class TServiceRencontreEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceRencontre> {
  NV_CLASSE(TServiceRencontreEssai, TObjetInterfacable)
 public:
  TServiceRencontreEssai() : TObjetInterfacable(false) {}
  ~TServiceRencontreEssai() override {
    if (!FBase) return;
    if (TListeProxiesServicesInvocables* proxies = FBase->ListeProxies())
      proxies->SetProxy(IServiceRencontre::IID, nullptr);
    if (FBase->ListeProxies() == FListePropre.get()) TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }
  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    FTable = ABase->FRencontre;
    if (!ABase->ListeProxies()) {
      FListePropre.reset(nv::Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(ABase, FListePropre.get());
    }
    ABase->ListeProxies()->SetProxy(IServiceRencontre::IID,
                                    NouveauProxy(IServiceRencontre::IID, static_cast<IServiceRencontre*>(this)));
  }
  void ModifierPlace(uint32_t ARencontre, uint32_t APlace) override {
    Modifier(ARencontre, [&](TypeRencontre& r) { r.Place = APlace; });
  }
  void ModifierEtat(uint32_t ARencontre, TypeEtatCours AEtat) override {
    Modifier(ARencontre, [&](TypeRencontre& r) { r.Etat = AEtat; });
  }
  void ModifierMeilleurePlace(uint32_t ARencontre, uint32_t APlace) override {
    Modifier(ARencontre, [&](TypeRencontre& r) { r.MeilleurePlace = APlace; });
  }
  void ModifierNonUrgence(uint32_t ARencontre, int32_t ANonUrgence) override {
    Modifier(ARencontre, [&](TypeRencontre& r) { r.NonUrgence = ANonUrgence; });
  }
  uint32_t Appels = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRencontre>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <class F>
  void Modifier(uint32_t ARencontre, F AFaire) {
    ++Appels;
    TypeRencontre r = FTable->Get(ARencontre);
    AFaire(r);
    FTable->ModifierArticle(ARencontre, r);
  }
  TBaseXiZYV* FBase = nullptr;
  TXiRencontre* FTable = nullptr;
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
};

// A meeting to make: its session, teacher and responsables, duration, state and place, the two wishes.
struct TRencontreEssai {
  uint32_t Session = 0;
  uint32_t Professeur = 0;
  std::vector<uint32_t> Responsables{};
  uint32_t Duree = 10;
  TypeEtatCours Etat = TypeEtatCours::APoser;
  uint32_t Place = MinutesParJour;
  TypeVoeuRencontre VoeuProfesseur = TypeVoeuRencontre::Souhaite;
  TypeVoeuRencontre VoeuEleve = TypeVoeuRencontre::Souhaite;
  bool Extraite = true;
  int32_t NonUrgence = 0;
};

struct TBaseRencontresEssai {
  TBaseRencontresEssai() { Service.Enregistrer(B.B.BaseXi); }

  TBaseXiZYV* operator->() const { return &*B; }
  TBaseXiZYV& operator*() const { return *B; }

  // A session on the day from ADebut (minutes from midnight) for ADuree minutes, with the two gaps.
  uint32_t Session(uint32_t ADebut, uint32_t ADuree, uint32_t AEcartProfesseurs = 0, uint32_t AEcartResponsables = 0,
                   TDateTime AJour = JourEssai(2025, 3, 20)) {
    const std::string libelle = "S" + std::to_string(++FSessions);
    return B.Article(B->FSessionRencontre, [&](TypeSessionRencontre& s) {
      s.Libelle = libelle;
      s.Jour = AJour;
      s.DebutSession = ADebut;
      s.Duree = ADuree;
      s.DureeInterRencontresProfesseurs = AEcartProfesseurs;
      s.DureeInterRencontresResponsables = AEcartResponsables;
    });
  }
  uint32_t Professeur() { return B.Professeur(); }
  // Named apart: the tables keep names unique.
  uint32_t Responsable() {
    const std::string nom = "R" + std::to_string(++FPersonnes);
    return B.Article(B->FResponsable, [&](TypeResponsable& r) { r.Nom = nom; });
  }
  uint32_t Eleve() {
    const std::string nom = "E" + std::to_string(++FPersonnes);
    return B.Article(B->FEleve, [&](TypeEleve& e) { e.Nom = nom; });
  }
  uint32_t Rencontre(const TRencontreEssai& AR) {
    const uint32_t eleve = Eleve();
    const uint32_t numero = B.Article(B->FRencontre, [&](TypeRencontre& r) {
      r.NumeroSessionRencontre = AR.Session;
      r.NumeroEleve = eleve;
      r.NumeroProfesseur = AR.Professeur;
      r.Duree = AR.Duree;
      r.Etat = AR.Etat;
      r.Place = AR.Place;
      r.VoeuProfesseur = AR.VoeuProfesseur;
      r.VoeuEleve = AR.VoeuEleve;
      r.EstExtraite = AR.Extraite;
      r.NonUrgence = AR.NonUrgence;
    });
    for (uint32_t responsable : AR.Responsables)
      B.Article(B->FRelationRencontreResponsable, [&](TypeRelationRencontreResponsable& l) {
        l.NumeroRencontre = numero;
        l.NumeroResponsable = responsable;
      });
    return numero;
  }
  // The minutes [ADebut, AFin) of the element unavailable in the session.
  uint32_t Indisponible(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement, uint32_t ADebut,
                        uint32_t AFin) {
    return B.Article(B->FDisponibiliteRencontre, [&](TypeDisponibiliteRencontre& d) {
      d.NumeroSessionRencontre = ASession;
      d.GenreElement = AGenre;
      d.NumeroElement = AElement;
      for (uint32_t m = ADebut; m < AFin; ++m) AffecterMinuteIndisponible(d.Indisponibilites, m, true);
    });
  }
  const TypeRencontre& R(uint32_t ANumero) const { return *B->FRencontre->Contenu(ANumero); }

  // A generated evening 17:00 - 21:00 (teachers' gap 2, responsables' gap 5, a break 19:00 - 19:10): the
  // teachers, each pupil with one or two responsables meeting ARencontresParEleve different teachers for 5
  // or 10 minutes with mixed wishes; one teacher in four and one responsable in ten away for half an hour.
  // The same figures for the same seed.
  uint32_t GenererSession(uint32_t AProfesseurs, uint32_t AEleves, uint32_t ARencontresParEleve, uint64_t AGraine) {
    uint64_t etat = AGraine | 1;
    auto alea = [&](uint32_t ABorne) {
      etat ^= etat << 13;
      etat ^= etat >> 7;
      etat ^= etat << 17;
      return static_cast<uint32_t>(etat % ABorne);
    };
    const uint32_t session = Session(17 * 60, 240, 2, 5);
    Indisponible(session, TypeGenreRencontre::GR_Session, session, 19 * 60, 19 * 60 + 10);
    std::vector<uint32_t> profs;
    for (uint32_t i = 0; i < AProfesseurs; ++i) {
      profs.push_back(Professeur());
      if (i % 4 == 0) {
        const uint32_t debut = 17 * 60 + alea(200);
        Indisponible(session, TypeGenreRencontre::GR_Professeur, profs.back(), debut, debut + 30);
      }
    }
    const TypeVoeuRencontre voeux[] = {TypeVoeuRencontre::Indispensable, TypeVoeuRencontre::Souhaite,
                                       TypeVoeuRencontre::Souhaite, TypeVoeuRencontre::Facultatif};
    uint32_t responsables = 0;
    for (uint32_t e = 0; e < AEleves; ++e) {
      std::vector<uint32_t> famille{Responsable()};
      if (alea(3) == 0) famille.push_back(Responsable());
      for (uint32_t r : famille)
        if (++responsables % 10 == 0) {
          const uint32_t debut = 17 * 60 + alea(200);
          Indisponible(session, TypeGenreRencontre::GR_Responsable, r, debut, debut + 30);
        }
      const uint32_t premier = alea(AProfesseurs);
      for (uint32_t k = 0; k < ARencontresParEleve; ++k)
        Rencontre({.Session = session,
                   .Professeur = profs[(premier + k * (AProfesseurs / ARencontresParEleve + 1)) % AProfesseurs],
                   .Responsables = famille,
                   .Duree = alea(2) ? 10u : 5u,
                   .VoeuProfesseur = voeux[alea(4)],
                   .VoeuEleve = voeux[alea(3)]});
    }
    return session;
  }

  TBaseZyvEssai B;
  TServiceRencontreEssai Service;

 private:
  uint32_t FSessions = 0;
  uint32_t FPersonnes = 0;
};

}  // namespace nv::test
