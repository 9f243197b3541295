// A recording double of the course services (`IServiceCours`, `IServiceRessourceCoursDirect`,
// `IServiceSubstitut`): each call is noted as a line ("Cours.SetDomaineRelationCoursRessource 4 0 8 []"),
// nothing is written to the tables, and the operations that answer refusals answer `Refus` (empty by
// default: accepted); the methods it does not implement raise "méthode non attendue" (`TNonAttendu`).
// `Enregistrer` puts it on the proxy list of a base (a list of its own when the base
// has none), where `TBaseXi::GetService<I>()` finds it; the double takes itself off the list when it is
// destroyed.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

// Stands in for three course services at once and turns every accepted call into one line of text,
// so a test can check which calls were made and in what order. An override formats its arguments,
// passes the line to `Noter`, then answers from `Refus` or `NumeroCree`, or with a fixed value.
// The three services share `Appels`, so calls that alternate between them stay in their real
// order. `Enregistrer` must run before code can reach the double through a base.
class TServicesCoursEssai : public TObjetInterfacable,
                            public virtual TNonAttendu<IServiceCours>,
                            public virtual TNonAttendu<IServiceRessourceCoursDirect>,
                            public virtual TNonAttendu<IServiceSubstitut> {
  NV_CLASSE(TServicesCoursEssai, TObjetInterfacable)
 public:
  TServicesCoursEssai() : TObjetInterfacable(false) {}
  // Takes itself off the base's proxy list (the base may outlive the double).
  ~TServicesCoursEssai() override {
    if (!FBase) return;
    // The slots are emptied before the list itself may be detached below. All three need it, since
    // each proxy was built on a pointer to this object.
    if (TListeProxiesServicesInvocables* proxies = FBase->ListeProxies())
      for (const TGUID& service : {IServiceCours::IID, IServiceRessourceCoursDirect::IID, IServiceSubstitut::IID})
        proxies->SetProxy(service, nullptr);
    // Detaches the list only if it is the one this double made; a list the base already had stays
    // in place. It must happen here, because `FListePropre` frees its list right after this body.
    if (FBase->ListeProxies() == FListePropre.get()) TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }

  // The destructor reads the base again, so the base must still exist when the double is
  // destroyed: declare the double after it.
  void Enregistrer(TBaseXi* ABase) {
    FBase = ABase;
    if (!ABase->ListeProxies()) {
      // The base receives only a raw pointer; ownership stays in `FListePropre`. The list must be
      // attached before the base is asked for it below.
      FListePropre.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(ABase, FListePropre.get());
    }
    TListeProxiesServicesInvocables* proxies = ABase->ListeProxies();
    // The cast selects the interface that matches the identifier. The object has several interface
    // bases, whose addresses can differ, so each registration needs its own cast.
    proxies->SetProxy(IServiceCours::IID, NouveauProxy(IServiceCours::IID, static_cast<IServiceCours*>(this)));
    proxies->SetProxy(
        IServiceRessourceCoursDirect::IID,
        NouveauProxy(IServiceRessourceCoursDirect::IID, static_cast<IServiceRessourceCoursDirect*>(this)));
    proxies->SetProxy(IServiceSubstitut::IID,
                      NouveauProxy(IServiceSubstitut::IID, static_cast<IServiceSubstitut*>(this)));
  }

  // IServiceCours
  TypeRefus ModifierModeRepartitionReel(uint32_t ACours, TypeModeRepartition AMode) override {
    Noter("Cours.ModifierModeRepartitionReel " + N(ACours) + " " + N(static_cast<uint32_t>(AMode)));
    return Refus;
  }
  TypeRefus ModifierMatiereEtModalite(uint32_t ACours, uint32_t AMatiere, TypeModaliteDElection AModalite) override {
    Noter("Cours.ModifierMatiereEtModalite " + N(ACours) + " " + N(AMatiere) + " " +
          N(static_cast<uint32_t>(AModalite)));
    return Refus;
  }
  TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, TypeDomaine ADomaine,
                                             TypeOptionsModifRessource AOptions,
                                             const TCardinalDynArray& ARemplacantes) override {
    // The two option octets are joined into one number, low octet first: octets 8 and 1 give 8 +
    // 256 = 264.
    Noter("Cours.SetDomaineRelationCoursRessource " + N(ARelation) + " " + ADomaine.ToString() + " " +
          N(AOptions.Octets[0] | AOptions.Octets[1] << 8) + " " + Liste(ARemplacantes));
    return Refus;
  }

  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARemplacee, uint32_t ANouvelle,
                              TypeDomaine ADomaine, TypeOptionsModifRessource AOptions) override {
    // The line does not follow the parameter order: after the course and kind come the options,
    // the domain, the new resource and last the replaced one. Replacing 7 by 9 therefore ends in
    // "9 7".
    Noter("Cours.ModifierRessource " + N(ACours) + " " + N(static_cast<uint32_t>(AGenre)) + " " +
          N(AOptions.Octets[0] | AOptions.Octets[1] << 8) + " " + ADomaine.ToString() + " " + N(ANouvelle) + " " +
          N(ARemplacee));
    return Refus;
  }

  // IServiceRessourceCoursDirect
  void CreerSurModele(TypeRelationCoursRessource& AContenuRelation, uint32_t& ANumeroCree) override {
    Noter("RessourceCours.CreerSurModele " + N(AContenuRelation.NumeroCours) + " " +
          N(static_cast<uint32_t>(AContenuRelation.GenreRessource)) + " " + N(AContenuRelation.NumeroRessource));
    // Repeated calls give back the same number until the test changes the field; with the default
    // 0 the caller sees no created article.
    ANumeroCree = NumeroCree;
  }
  void ModifierSurModele(uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) override {
    Noter("RessourceCours.ModifierSurModele " + N(ANumeroRelation) + " " + N(AContenuRelation.NumeroRessource));
  }
  void ModifierPrecisionDeRelation(uint32_t ANumeroRelation, TypePrecisionsRelation APrecisions,
                                   uint32_t ANumeroMatiere, uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
                                   const std::string& ANomGroupe) override {
    // The group name comes last and unquoted, so an empty name leaves a space at the end of the
    // line, which an expected text must include.
    Noter("RessourceCours.ModifierPrecisionDeRelation " + N(ANumeroRelation) + " " + N(APrecisions.Octets[0]) + " " +
          N(ANumeroMatiere) + " " + N(ANumeroAlternance) + " " + N(ANumeroPonderation) + " " + ANomGroupe);
  }
  // Shares its name with the `IServiceCours` operation; the "RessourceCours." prefix tells the two
  // apart. Here the options come after the replacement list, not before it.
  TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
                                             TypeGenreRessource AGenre, const TCardinalDynArray& ARemplacantes,
                                             TypeOptionsModifRessource AOptions) override {
    Noter("RessourceCours.SetDomaineRelationCoursRessource " + N(ARelation) + " " +
          TypeDomaine::DepuisDomaineHebdomadaire(ADomaine).ToString() + " " + N(static_cast<uint32_t>(AGenre)) + " " +
          Liste(ARemplacantes) + " " + N(AOptions.Octets[0] | AOptions.Octets[1] << 8));
    return Refus;
  }
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override {
    Noter("RessourceCours.ModifierMatiereProfDansCours " + N(ACours) + " " + N(AProf) + " " + N(AMatiere));
  }
  IPtr<IResultat> ModifierProfesseurProprietaireTableauRelationCoursRessource(const TCardinalDynArray&, uint32_t,
                                                                              TypeOptionOperationTableau) override {
    // Raises without adding a line to `Appels`.
    MethodeNonAttendue("ModifierProfesseurProprietaireTableauRelationCoursRessource");
  }

  // IServiceSubstitut
  void AnnulerCours(uint32_t ACours, TypeDomaine ADomaine, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                    bool ACreerSubstituts) override {
    Noter("Substitut.AnnulerCours " + N(ACours) + " " + ADomaine.ToString() + " " + N(static_cast<uint32_t>(AGenre)) +
          " " + N(ACause) + " " + (ACreerSubstituts ? "1" : "0"));
  }
  bool DesannulerCours(uint32_t ACours, TypeDomaine ADomaine, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                       bool ASupprimerSubstituts) override {
    // The answer is true whatever `Refus` holds, so a test cannot simulate a failed restoration
    // through that field.
    Noter("Substitut.DesannulerCours " + N(ACours) + " " + ADomaine.ToString() + " " +
          N(static_cast<uint32_t>(AGenre)) + " " + N(ACause) + " " + (ASupprimerSubstituts ? "1" : "0"));
    return true;
  }

  // Grows for the whole life of the double; a test that checks a second phase alone has to clear
  // it first.
  std::vector<std::string> Appels;
  // What the operations with refusals answer.
  TypeRefus Refus;
  // What CreerSurModele gives back.
  uint32_t NumeroCree = 0;

 protected:
  // The first interface that matches ends the search; other identifiers fall through to the base
  // class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCours>(this, iid, obj) ||
           TrouverInterface<IServiceRessourceCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServiceSubstitut>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  static std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
  static std::string Liste(const TCardinalDynArray& ANumeros) {
    std::string texte = "[";
    // The comma goes before each number except the first: {3, 5} gives "[3,5]" and an empty array
    // gives "[]".
    for (size_t i = 0; i < ANumeros.size(); ++i) texte += (i ? "," : "") + N(ANumeros[i]);
    return texte + "]";
  }
  void Noter(std::string AAppel) { Appels.push_back(std::move(AAppel)); }

  // Null until `Enregistrer` is called, in which case the destructor has nothing to undo.
  TBaseXi* FBase = nullptr;
  // Stays empty when the base already had a proxy list.
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
};

}  // namespace nv::test
