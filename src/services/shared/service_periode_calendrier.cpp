#include "services/shared/service_periode_calendrier.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/date_heure.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/parametres_selon_pays.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePeriodeCalendrier)

namespace {

using OPeriodeCalendrier = TypeOptionOperationTableau;
using OA = TypeOrigineCreationAlternance;
using OP = TypeOrigineCreationPeriodeCalendrier;
using OR = TypeOrigineCreationRAPCC;
using F = TypeFrequencePlace;

constexpr uint32_t AucuneAlternance = TXiRelationAlternancePeriodeCalendrierCalendrier::AucuneAlternanceUnique;

// The texts of the generated weekly periods.
const TChaineRessource& RsSemaine = DeclarerChaineRessource("ServicePeriodeCalendrier", "Semaine", "Semaine");
const TChaineRessource& RsSemaineFeriee =
    DeclarerChaineRessource("ServicePeriodeCalendrier", "SemaineFeriee", "Semaine fériée");
const TChaineRessource& RsLettreFeriee = DeclarerChaineRessource("ServicePeriodeCalendrier", "LettreFeriee", "F");

TFabriqueDecalageAnneeScolaire GFabriqueDecalage = nullptr;

// The translated text of a key; its French text when no translation gives one (a code or a label may not
// be empty: the alternations' codes are a unique key).
std::string Texte(const char* ACle, const char* ADefaut) {
  std::string texte = TexteTraduit(ACle);
  return texte.empty() ? std::string(ADefaut) : texte;
}

TypeDomaine Domaine(const TypeDomaineHebdomadaire& ASemaines) {
  return TypeDomaine::DepuisValeur(TypeDomaine::DepuisDomaineHebdomadaire(ASemaines).ValeurMasquee());
}
TypeDomaine Intervalle(int a, int b) {
  TypeDomaine d;
  d.InclureIntervalle(std::max(a, 1), std::min(b, TypeDomaine::SemaineMax));
  return d;
}
TypeDomaine Semaine(int ASemaine) {
  TypeDomaine d;
  if (ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax) d.Inclure(ASemaine);
  return d;
}
bool Inclus(const TypeDomaine& a, const TypeDomaine& b) { return (a - b).EstVide(); }

void VerifierDomainesFrequences(const TDomaineDynArray& ADomaines) {
  if (ADomaines.size() < 3)
    throw EArgumentInvalide(FormaterMessage(MsgDomainesFrequencesIncomplets, {std::to_string(ADomaines.size())}));
}

// A frequency choice of one frequency.
TypeChoixFrequencePlace Choix(std::initializer_list<F> AFrequences) { return TypeChoixFrequencePlace(AFrequences); }

// The week kind of the courses that follow an annual alternation of that frequency choice.
TypeGenrePeriode GenreDeChoix(const TypeChoixFrequencePlace& AChoix) {
  if (AChoix == Choix({F::QZ1})) return TypeGenrePeriode::SemaineA;
  if (AChoix == Choix({F::QZ2})) return TypeGenrePeriode::SemaineB;
  if (AChoix == Choix({F::QZ1, F::QZ2})) return TypeGenrePeriode::SemaineQ;
  return TypeGenrePeriode::SemaineAB;
}

// The first date moved back to the grid's first day of the week, the last date forward to the day before it.
void RecalerDates(uint32_t APremierJour, TDateTime& APremiere, TDateTime& ADerniere) {
  const int premier = APremierJour >= 1 && APremierJour <= 7 ? static_cast<int>(APremierJour) : 2;
  const int veille = premier == 1 ? 7 : premier - 1;
  for (int i = 0; i < 7 && JourDeLaSemaine(APremiere) != premier; ++i) APremiere -= 1;
  for (int i = 0; i < 7 && JourDeLaSemaine(ADerniere) != veille; ++i) ADerniere += 1;
}

}  // namespace

TFabriqueDecalageAnneeScolaire InstallerFabriqueDecalageAnneeScolaire(TFabriqueDecalageAnneeScolaire AFabrique) {
  return std::exchange(GFabriqueDecalage, AFabrique);
}

struct TServicePeriodeCalendrier::TTextesPeriode {
  std::string Libelle;
  std::string LibelleRacine;
  std::string Abreviation;
  TColor Couleur = 0;
};

const TActionDeclaree TServicePeriodeCalendrier::Actions[6] = {
    {MethodeDe<IServicePeriodeCalendrier>("MettreAJourHebdoSelonFrequence"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePeriodeCalendrier>("ActualiserCouleurSurModificationCouleurFrequence"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePeriodeCalendrier>("ActualiserCouleurSurModificationCouleurFrequenceTableau"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePeriodeCalendrier>("MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePeriodeCalendrier>("MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePeriodeCalendrier>("DetacherDesAutresCalendriers"), TypeDroitDe::DE_Modifier}};

// --- the calendars and their periods -------------------------------------------------------------------

TCardinalDynArray TServicePeriodeCalendrier::CalendriersDePeriode(uint32_t APeriode) {
  TCardinalDynArray calendriers =
      FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(APeriode);
  std::erase(calendriers, 0u);
  return calendriers;
}

TCardinalDynArray TServicePeriodeCalendrier::CalendriersParRang() {
  TCardinalDynArray calendriers;
  TXiCalendrier* table = FBaseXiDRV->FCalendrier;
  for (uint32_t rang = 1; uint32_t c = table->NumeroDuCalendrierDeRang(rang); ++rang) calendriers.push_back(c);
  return calendriers;
}

// --- the standard operations ----------------------------------------------------------------------------

void TServicePeriodeCalendrier::CreerSurModele(TypePeriodeCalendrier& APeriodeCalendrier, uint32_t ANumeroCalendrier,
                                               uint32_t& ANumeroCree) {
  TXi::VerifierReference(FBaseXiDRV->FCalendrier, ANumeroCalendrier, true);
  EnTransaction([&] {
    ANumeroCree = CreerSurModeleStandard(APeriodeCalendrier);
    if (ANumeroCalendrier != 0) {
      uint32_t lien = 0;
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
          ->Creer(OR::OCRAPCC_Pre_AltVidePeriode, FBaseXiDRV->FAlternance->NumeroArticleVide(), ANumeroCree,
                  ANumeroCalendrier, lien);
    }
  });
}

void TServicePeriodeCalendrier::Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation,
                                      const std::string& ALibelle, const TypeDomaineHebdomadaire& ADomaine,
                                      uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
  TXi::VerifierReference(FBaseXiDRV->FCalendrier, ANumeroCalendrier, true);
  EnTransaction([&] {
    ANumeroCree = CreerStandard([&](TypePeriodeCalendrier& p) {
      p.OrigineCreation = AOrigineCreation;
      p.Libelle = ALibelle;
      p.DomainePeriode = Domaine(ADomaine);
    });
    if (ANumeroCalendrier != 0) {
      uint32_t lien = 0;
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
          ->Creer(OR::OCRAPCC_Pre_AltVidePeriode, FBaseXiDRV->FAlternance->NumeroArticleVide(), ANumeroCree,
                  ANumeroCalendrier, lien);
    }
  });
}

void TServicePeriodeCalendrier::Supprimer(uint32_t ANumeroPeriodeCalendrier) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  TXi::VerifierReference(periodes, ANumeroPeriodeCalendrier, false);
  VerifierSupprimable(periodes, ANumeroPeriodeCalendrier);
  EnTransaction([&] {
    const TCardinalDynArray sessions =
        BaseXiZYV()->FSessionRencontre->NumerosArticlesDePeriodeCalendrierNumero(ANumeroPeriodeCalendrier);
    if (!sessions.empty())
      ServiceDeListe<IServiceSessionRencontre>(ListeProxies())
          ->ModifierPeriodeCalendrierTableau(sessions, periodes->NumeroAnneeComplete(),
                                             OPeriodeCalendrier::OOT_AnnulerSiErreur);
    const TCardinalDynArray liensPeriode = liens->NumerosArticlesDePeriodeCalendrierNumero(ANumeroPeriodeCalendrier);
    if (!liensPeriode.empty()) {
      std::set<uint32_t> alternances;
      for (uint32_t lien : liensPeriode) alternances.insert(liens->Get(lien).NumeroAlternance);
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
          ->SupprimerTableau(liensPeriode, OPeriodeCalendrier::OOT_AnnulerSiErreur);
      RetablirAlternancesAnnuellesTableau(TCardinalDynArray(alternances.begin(), alternances.end()),
                                          OPeriodeCalendrier::OOT_AnnulerSiErreur);
    }
    periodes->DetruireCS(ANumeroPeriodeCalendrier);
  });
}

void TServicePeriodeCalendrier::ModifierOrigineCreation(uint32_t ANumeroPeriodeCalendrier,
                                                        TypeOrigineCreationPeriodeCalendrier AOrigineCreation) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.OrigineCreation = AOrigineCreation; });
}
void TServicePeriodeCalendrier::ModifierLibelle(uint32_t ANumeroPeriodeCalendrier, const std::string& ALibelle) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Libelle = ALibelle; });
}
void TServicePeriodeCalendrier::ModifierDomaine(uint32_t ANumeroPeriodeCalendrier,
                                                const TypeDomaineHebdomadaire& ADomaine) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.DomainePeriode = Domaine(ADomaine); });
}
void TServicePeriodeCalendrier::ModifierAbreviation(uint32_t ANumeroPeriodeCalendrier,
                                                    const std::string& AAbreviation) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Abreviation = AAbreviation; });
}
void TServicePeriodeCalendrier::ModifierLibelleRacine(uint32_t ANumeroPeriodeCalendrier,
                                                      const std::string& ALibelleRacine) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.LibelleRacine = ALibelleRacine; });
}
void TServicePeriodeCalendrier::ModifierCouleur(uint32_t ANumeroPeriodeCalendrier, TColor ACouleur) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Couleur = ACouleur; });
}
void TServicePeriodeCalendrier::ModifierEstCloturee(uint32_t ANumeroPeriodeCalendrier, bool AEstCloturee) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.EstCloturee = AEstCloturee; });
}
void TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequence(
    uint32_t ANumeroPeriodeCalendrier, const TypeDomaineHebdomadaire& ADomaineFrequence, TColor AAncienneCouleur,
    TColor ANouvelleCouleur) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  VerifierModifiable(periodes, ANumeroPeriodeCalendrier);
  const TypePeriodeCalendrier periode = periodes->Get(ANumeroPeriodeCalendrier);
  if (Inclus(periode.DomainePeriode, Domaine(ADomaineFrequence)) && periode.Couleur == AAncienneCouleur)
    ModifierCouleur(ANumeroPeriodeCalendrier, ANouvelleCouleur);
}

// --- the annual alternations and the annual courses ------------------------------------------------------

void TServicePeriodeCalendrier::RetablirAlternanceAnnuelle(uint32_t ANumeroAlternance) {
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  const TypeAlternance alternance = alternances->Get(ANumeroAlternance);
  if (!alternance.DomaineAlternance.EstVide()) return;
  const std::string code = alternance.Code;
  TypeChoixFrequencePlace choix;
  if (code == "H")
    choix = Choix({F::H});
  else if (code == "Q")
    choix = Choix({F::QZ1, F::QZ2});
  else if (code == "Q1")
    choix = Choix({F::QZ1});
  else if (code == "Q2")
    choix = Choix({F::QZ2});
  else
    return;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t annee = FBaseXiDRV->FPeriodeCalendrier->NumeroAnneeComplete();
  EnTransaction([&] {
    IPtr<IServiceAlternance> service = ServiceDeListe<IServiceAlternance>(ListeProxies());
    service->ModifierDomaineAlternance(ANumeroAlternance, TypeDomaine::DomainePlein().EnDomaineHebdomadaire());
    service->ModifierChoixFrequence(ANumeroAlternance, choix);
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> lien =
        ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies());
    TCardinalDynArray calendriers = CalendriersParRang();
    calendriers.insert(calendriers.begin(), 0u);
    for (uint32_t calendrier : calendriers) {
      if (liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(ANumeroAlternance, annee, calendrier) != 0)
        continue;
      uint32_t cree = 0;
      lien->Creer(OR::OCRAPCC_Expl_AltAnnuellesPeAnnuelle, ANumeroAlternance, annee, calendrier, cree);
    }
  });
}

IPtr<IResultat> TServicePeriodeCalendrier::RetablirAlternancesAnnuellesTableau(const TCardinalDynArray& AAlternances,
                                                                               TypeOptionOperationTableau AOption) {
  return OperationTableau(TypeOperationTableau::Modification, FBaseXiDRV->FAlternance, AAlternances, AOption,
                          [this](uint32_t n) {
                            RetablirAlternanceAnnuelle(n);
                            return IPtr<IResultat>();
                          });
}

void TServicePeriodeCalendrier::DeplacerCoursAnnuelsDAlternance(uint32_t ACalendrier, const TypeDomaine& ADomaine,
                                                                uint32_t ADe, uint32_t AVers) {
  TXiCours* cours = BaseXiZYV()->FCours;
  TCardinalDynArray deplaces;
  for (uint32_t n : cours->ListeCoursAnnuels().ToArray()) {
    const TypeCours& c = cours->Get(n);
    if (c.NumeroCalendrier == ACalendrier && c.DomainePotentiel == ADomaine && c.NumeroAlternance == ADe)
      deplaces.push_back(n);
  }
  if (deplaces.empty()) return;
  IPtr<IServiceCours> service = ServiceDeListe<IServiceCours>(ListeProxies());
  for (uint32_t n : deplaces) service->ModifierAlternance(n, AVers, TypeDomaine::DomainePlein());
}

void TServicePeriodeCalendrier::RattacherCoursAutomatiquesAAlternanceAnnuelle(uint32_t AAlternance) {
  TXiCours* cours = BaseXiZYV()->FCours;
  const uint32_t vide = FBaseXiDRV->FAlternance->NumeroArticleVide();
  const TypeGenrePeriode genre = GenreDeChoix(FBaseXiDRV->FAlternance->Get(AAlternance).ChoixFrequence);
  TCardinalDynArray rattaches;
  for (uint32_t n : cours->ListeCoursAnnuels().ToArray()) {
    const TypeCours& c = cours->Get(n);
    if (c.NumeroAlternance == vide && c.DomainePotentiel == TypeDomaine::DomainePlein() && c.AlternanceAutomatique &&
        c.Periode == genre)
      rattaches.push_back(n);
  }
  if (rattaches.empty()) return;
  IPtr<IServiceCours> service = ServiceDeListe<IServiceCours>(ListeProxies());
  for (uint32_t n : rattaches) service->ModifierAlternance(n, AAlternance, TypeDomaine::DomainePlein());
}

// --- a period's alternation ---------------------------------------------------------------------------------

void TServicePeriodeCalendrier::ModifierAlternance(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroAlternance) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  VerifierModifiable(periodes, ANumeroPeriodeCalendrier);
  const TypeDomaine domaine = periodes->Get(ANumeroPeriodeCalendrier).DomainePeriode;
  const uint32_t vide = alternances->NumeroArticleVide();
  const uint32_t a = ANumeroAlternance;
  EnTransaction([&] {
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> serviceLiens =
        ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies());
    IPtr<IServiceAlternance> serviceAlternances = ServiceDeListe<IServiceAlternance>(ListeProxies());
    for (uint32_t c : liens->NumerosCalendriersDePeriodeCalendrier(ANumeroPeriodeCalendrier)) {
      const uint32_t o = liens->NumeroAlternanceDePeriodeCalendrierDansCalendrier(ANumeroPeriodeCalendrier, c);
      if (o == a) continue;
      if (o != AucuneAlternance) {
        const uint32_t lien =
            liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(o, ANumeroPeriodeCalendrier, c);
        if (lien != 0 && liens->DomaineDeLAlternance(o) == domaine) serviceLiens->Supprimer(lien);
        RetablirAlternanceAnnuelle(o);
        if (alternances->EstAlternanceStdAnnuelle(o)) RattacherCoursAutomatiquesAAlternanceAnnuelle(o);
      }
      const bool existe = a != vide && alternances->Existe(a);
      if (existe) {
        if (!(domaine == TypeDomaine::DomainePlein())) {
          const TCardinalDynArray horsCalendrier = liens->NumerosArticlesDAlternanceEtDeCalendrier(a, 0);
          if (!horsCalendrier.empty())
            serviceLiens->SupprimerTableau(horsCalendrier, OPeriodeCalendrier::OOT_AnnulerSiErreur);
        }
        for (uint32_t c2 : CalendriersParRang()) {
          const TCardinalDynArray liensA = liens->NumerosArticlesDAlternanceEtDeCalendrier(a, c2);
          if (liensA.empty()) continue;
          TypeDomaine couverts;
          for (uint32_t l : liensA)
            couverts = couverts + periodes->Get(liens->Get(l).NumeroPeriodeCalendrier).DomainePeriode;
          if (couverts == domaine) continue;
          const TypeDomaine domaineA = alternances->Get(a).DomaineAlternance;
          serviceLiens->SupprimerTableau(liensA, OPeriodeCalendrier::OOT_AnnulerSiErreur);
          DeplacerCoursAnnuelsDAlternance(c2, domaineA, a, vide);
        }
        if (!(alternances->Get(a).DomaineAlternance == domaine))
          serviceAlternances->ModifierDomaineAlternance(a, domaine.EnDomaineHebdomadaire());
        serviceAlternances->ModifierChoixFrequence(a, Choix({F::H}));
        if (liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(a, ANumeroPeriodeCalendrier, c) == 0) {
          uint32_t cree = 0;
          serviceLiens->Creer(OR::OCRAPCC_Utilisateur, a, ANumeroPeriodeCalendrier, c, cree);
        }
      }
      if (o != AucuneAlternance && (a == vide || existe)) DeplacerCoursAnnuelsDAlternance(c, domaine, o, a);
    }
  });
}

// --- the builders -------------------------------------------------------------------------------------------

void TServicePeriodeCalendrier::LibererCodeAlternance(uint32_t AAlternance, const std::string& ACode) {
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  for (const char* lettre = LettresPourRenommage; *lettre; ++lettre) {
    std::string candidat = ACode;
    if (candidat.size() <= 2)
      candidat += *lettre;
    else
      candidat[0] = *lettre;
    uint32_t porteur = 0;
    if (alternances->ExisteParCode(TypeChaineCourte3(candidat), porteur)) continue;
    ServiceDeListe<IServiceAlternance>(ListeProxies())->ModifierCode(AAlternance, candidat);
    return;
  }
  throw EOperationNonApplicable(FormaterMessage(MsgAucunCodeLibre, {ACode}));
}

uint32_t TServicePeriodeCalendrier::TrouverOuCreerAlternance(TypeOrigineCreationAlternance AOrigine,
                                                             const std::string& ACode, bool AMettreAJourDomaine,
                                                             const TypeDomaine& ADomaine,
                                                             TypeChoixFrequencePlace AChoix, uint32_t ANumerateur) {
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  IPtr<IServiceAlternance> service = ServiceDeListe<IServiceAlternance>(ListeProxies());
  uint32_t a = 0;
  bool trouvee = false;
  if (AOrigine != OA::OCA_Utilisateur && AOrigine != OA::OCA_Expl_Hebdo) {
    trouvee = alternances->ExisteParOrigineCreation(AOrigine, a);
    uint32_t porteur = 0;
    if (!trouvee && alternances->ExisteParCode(TypeChaineCourte3(ACode), porteur))
      LibererCodeAlternance(porteur, ACode);
  } else {
    trouvee = alternances->ExisteParCode(TypeChaineCourte3(ACode), a);
  }
  if (!trouvee) {
    uint32_t cree = 0;
    service->Creer(AOrigine, ACode, ANumerateur, AChoix, ADomaine.EnDomaineHebdomadaire(), cree);
    return cree;
  }
  service->ModifierChoixFrequence(a, AChoix);
  if (AMettreAJourDomaine) {
    // The links whose period no longer covers the alternation's weeks go first (each deletion recomputes the
    // alternation's weeks), then the alternation takes the weeks it is built over.
    const TypeDomaine couverts = liens->DomaineDeLAlternance(a);
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> serviceLiens =
        ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies());
    for (uint32_t lien : liens->NumerosArticlesDAlternanceNumero(a)) {
      if (!liens->Existe(lien)) continue;
      const TypeRelationAlternancePeriodeCalendrierCalendrier relation = liens->Get(lien);
      const TypeDomaine domainePeriode =
          FBaseXiDRV->FPeriodeCalendrier->Get(relation.NumeroPeriodeCalendrier).DomainePeriode;
      if (domainePeriode == couverts) continue;
      serviceLiens->Supprimer(lien);
      DeplacerCoursAnnuelsDAlternance(relation.NumeroCalendrier, domainePeriode, a, alternances->NumeroArticleVide());
    }
    service->ModifierDomaineAlternance(a, ADomaine.EnDomaineHebdomadaire());
  }
  return a;
}

uint32_t TServicePeriodeCalendrier::CreerOuMettreAJourPeriode(TypeOrigineCreationPeriodeCalendrier AOrigine,
                                                              const TTextesPeriode& ATextes, uint32_t ACalendrier,
                                                              const TypeDomaine& ADomaine) {
  uint32_t p = FBaseXiDRV->FPeriodeCalendrier->NumeroDeDomaineEtLibelle(ADomaine, TypeChaineCourte25(ATextes.Libelle));
  const bool trouvee = p != 0;
  if (trouvee)
    ModifierOrigineCreation(p, AOrigine);
  else
    Creer(AOrigine, ATextes.Libelle, ADomaine.EnDomaineHebdomadaire(), ACalendrier, p);
  ModifierAbreviation(p, ATextes.Abreviation);
  ModifierCouleur(p, ATextes.Couleur);
  ModifierLibelleRacine(p, ATextes.LibelleRacine);
  if (!trouvee) ModifierEstCloturee(p, false);
  return p;
}

void TServicePeriodeCalendrier::RattacherAlternanceAPeriode(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance,
                                                            uint32_t ACalendrier, uint32_t APeriode) {
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t vide = FBaseXiDRV->FAlternance->NumeroArticleVide();
  if (liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(vide, APeriode, ACalendrier) == 0) {
    uint32_t cree = 0;
    ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
        ->Creer(AOrigine, vide, APeriode, ACalendrier, cree);
  }
  ModifierAlternance(APeriode, AAlternance);
}

void TServicePeriodeCalendrier::CreerPeriodesTrimestrielles(uint32_t ACalendrier, int32_t ADerniereSemaine) {
  TParametresAnnee* annee = FBaseXiDRV->FParametresAnnee;
  const int32_t w = static_cast<int32_t>(annee->NombreSemaines());
  const uint32_t numerateurs[3] = {static_cast<uint32_t>((w + 2) / 3), static_cast<uint32_t>((w + 1) / 3),
                                   static_cast<uint32_t>(w / 3)};
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  int32_t t1 = pays.NbSemainesT1, t2 = pays.NbSemainesT2;
  const int32_t travaillees = annee->NbSemainesTravaillees(Intervalle(1, ADerniereSemaine));
  if (t1 >= travaillees || t1 + t2 >= travaillees) t1 = t2 = travaillees / 3;

  // Each term takes its length in weeks, then the weeks that follow until it holds that many worked weeks.
  TypeDomaine trimestres[3];
  int32_t suivante = 1;
  const int32_t longueurs[2] = {t1, t2};
  for (int k = 0; k < 2; ++k) {
    const int32_t debut = suivante;
    int32_t fin = debut + longueurs[k] - 1 - (k == 0 ? 1 : 0);
    trimestres[k] = Intervalle(debut, fin);
    while (annee->NbSemainesTravaillees(trimestres[k]) < longueurs[k] && fin < ADerniereSemaine)
      trimestres[k].Inclure(++fin);
    suivante = std::max(fin, debut - 1) + 1;
  }
  trimestres[2] = Intervalle(suivante, ADerniereSemaine);

  static constexpr const char* codes[3][2] = {
      {"WinAlternanceT1", "T1"}, {"WinAlternanceT2", "T2"}, {"WinAlternanceT3", "T3"}};
  static constexpr const char* libelles[3][2] = {{"WinPeriodeTrimestre1", "Trimestre 1"},
                                                 {"WinPeriodeTrimestre2", "Trimestre 2"},
                                                 {"WinPeriodeTrimestre3", "Trimestre 3"}};
  static constexpr const char* abreviations[3][2] = {
      {"WinPeriodeT1", "T1"}, {"WinPeriodeT2", "T2"}, {"WinPeriodeT3", "T3"}};
  static constexpr TColor couleurs[3] = {TCouleursPeriodesGenerees::CouleurClaire,
                                         TCouleursPeriodesGenerees::CouleurMoyen1,
                                         TCouleursPeriodesGenerees::CouleurMoyen2};
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  uint32_t periodes[3] = {};
  for (int k = 0; k < 3; ++k) {
    const auto origine = static_cast<OA>(static_cast<uint8_t>(OA::OCA_PreSiTrim_T1) + k);
    const uint32_t a = TrouverOuCreerAlternance(origine, Texte(codes[k][0], codes[k][1]), false, trimestres[k],
                                                Choix({F::H}), numerateurs[k]);
    alternances->_AffecterAlternanceStd(origine, a);
    TTextesPeriode textes;
    textes.Libelle = textes.LibelleRacine = Texte(libelles[k][0], libelles[k][1]);
    textes.Abreviation = Texte(abreviations[k][0], abreviations[k][1]);
    textes.Couleur = couleurs[k];
    periodes[k] = CreerOuMettreAJourPeriode(OP::OCPC_Expl_Trimestriel, textes, ACalendrier, trimestres[k]);
    RattacherAlternanceAPeriode(OR::OCRAPCC_Expl_Trimestrielles, a, ACalendrier, periodes[k]);
  }

  // The alternations of two terms, linked to both.
  struct TDeuxTrimestres {
    OA Origine;
    const char* Cle;
    const char* Code;
    int Premier, Second;
  };
  static constexpr TDeuxTrimestres paires[3] = {{OA::OCA_PreSiTrim_T12, "WinAlternanceT12", "T12", 0, 1},
                                                {OA::OCA_PreSiTrim_T13, "WinAlternanceT13", "T13", 0, 2},
                                                {OA::OCA_PreSiTrim_T23, "WinAlternanceT23", "T23", 1, 2}};
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> serviceLiens =
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies());
  for (const TDeuxTrimestres& paire : paires) {
    const uint32_t a = TrouverOuCreerAlternance(paire.Origine, Texte(paire.Cle, paire.Code), true,
                                                trimestres[paire.Premier] + trimestres[paire.Second], Choix({F::H}),
                                                numerateurs[paire.Premier] + numerateurs[paire.Second]);
    alternances->_AffecterAlternanceStd(paire.Origine, a);
    for (int k : {paire.Premier, paire.Second}) {
      // A second build finds the links of the first.
      if (liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(a, periodes[k], ACalendrier) != 0) continue;
      uint32_t cree = 0;
      serviceLiens->Creer(OR::OCRAPCC_Expl_Trimestrielles, a, periodes[k], ACalendrier, cree);
    }
  }
}

void TServicePeriodeCalendrier::CreerPeriodesSemestrielles(uint32_t ACalendrier, int32_t ADerniereSemaine) {
  TParametresAnnee* annee = FBaseXiDRV->FParametresAnnee;
  const int32_t w = static_cast<int32_t>(annee->NombreSemaines());
  const uint32_t numerateurs[2] = {static_cast<uint32_t>((w + 1) / 2), static_cast<uint32_t>(w / 2)};
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  int32_t s = pays.NbSemainesS1;
  const int32_t travaillees = annee->NbSemainesTravaillees(Intervalle(1, ADerniereSemaine));
  if (s >= travaillees) s = travaillees / 2;
  TypeDomaine semestres[2];
  int32_t fin = s;
  semestres[0] = Intervalle(1, fin);
  while (annee->NbSemainesTravaillees(semestres[0]) < s && fin < ADerniereSemaine) semestres[0].Inclure(++fin);
  semestres[1] = Intervalle(std::max(fin, 0) + 1, ADerniereSemaine);

  static constexpr OA origines[2] = {OA::OCA_PreSiSem_S1, OA::OCA_PreSiSem_S2};
  static constexpr const char* codes[2][2] = {{"WinAlternanceS1", "S1"}, {"WinAlternanceS2", "S2"}};
  static constexpr const char* libelles[2][2] = {{"WinPeriodeSemestre1", "Semestre 1"},
                                                 {"WinPeriodeSemestre2", "Semestre 2"}};
  static constexpr const char* abreviations[2][2] = {{"WinPeriodeS1", "S1"}, {"WinPeriodeS2", "S2"}};
  static constexpr TColor couleurs[2] = {TCouleursPeriodesGenerees::CouleurLight,
                                         TCouleursPeriodesGenerees::CouleurLegere};
  for (int k = 0; k < 2; ++k) {
    const uint32_t a = TrouverOuCreerAlternance(origines[k], Texte(codes[k][0], codes[k][1]), false, semestres[k],
                                                Choix({F::H}), numerateurs[k]);
    FBaseXiDRV->FAlternance->_AffecterAlternanceStd(origines[k], a);
    TTextesPeriode textes;
    textes.Libelle = textes.LibelleRacine = Texte(libelles[k][0], libelles[k][1]);
    textes.Abreviation = Texte(abreviations[k][0], abreviations[k][1]);
    textes.Couleur = couleurs[k];
    const uint32_t p = CreerOuMettreAJourPeriode(OP::OCPC_Expl_Semestriel, textes, ACalendrier, semestres[k]);
    RattacherAlternanceAPeriode(OR::OCRAPCC_Expl_Semestrielles, a, ACalendrier, p);
  }
}

namespace {

// The colour of a worked week: that of the fortnight frequency it belongs to, 255 for none.
TColor CouleurSemaine(int ASemaine, const TParametresAnnee& AAnnee, const TypeDomaine& AFrequence1,
                      const TypeDomaine& AFrequence2) {
  if (AFrequence1.Contient(ASemaine)) return AAnnee.CouleursFrequences()[0];
  if (AFrequence2.Contient(ASemaine)) return AAnnee.CouleursFrequences()[1];
  return CouleurSemaineHorsFrequence;
}

}  // namespace

void TServicePeriodeCalendrier::CreerPeriodesHebdomadaires(uint32_t ACalendrier, int32_t ADerniereSemaine,
                                                           const TDomaineDynArray& ADomaines) {
  const TParametresAnnee& annee = *FBaseXiDRV->FParametresAnnee;
  const TypeDomaine& travaillees = ADomaines[static_cast<size_t>(F::H)];
  const std::string semaine = ChargerChaineRessource(RsSemaine);
  const std::string feriee = ChargerChaineRessource(RsSemaineFeriee);
  const std::string lettre = ChargerChaineRessource(RsLettreFeriee);
  for (int i = 1; i <= std::min<int32_t>(ADerniereSemaine, TypeDomaine::SemaineMax); ++i) {
    const std::string numero = std::to_string(i);
    std::string code;
    uint32_t numerateur = 0;
    TTextesPeriode textes;
    if (travaillees.Contient(i)) {
      code = numero;
      numerateur = 1;
      textes.Libelle = semaine + " " + numero;
      textes.LibelleRacine = textes.Abreviation = numero;
      textes.Couleur =
          CouleurSemaine(i, annee, ADomaines[static_cast<size_t>(F::QZ1)], ADomaines[static_cast<size_t>(F::QZ2)]);
    } else {
      code = lettre + numero;
      textes.Libelle = feriee + " " + numero;
      textes.LibelleRacine = textes.Abreviation = lettre;
      textes.Couleur = CouleurSemaineHorsFrequence;
    }
    const uint32_t a = TrouverOuCreerAlternance(OA::OCA_Expl_Hebdo, code, false, Semaine(i), Choix({F::H}), numerateur);
    const uint32_t p = CreerOuMettreAJourPeriode(OP::OCPC_Expl_Hebdo, textes, ACalendrier, Semaine(i));
    RattacherAlternanceAPeriode(OR::OCRAPCC_Expl_Hebdo, a, ACalendrier, p);
  }
}

void TServicePeriodeCalendrier::CreerPourCalendrier(TypeModeleCalendrier AModeleCalendrier, uint32_t ANumeroCalendrier,
                                                    TDateTime APremiereDate, TDateTime ADerniereDate,
                                                    const TDomaineDynArray& ADomainesFrequences) {
  VerifierDomainesFrequences(ADomainesFrequences);
  TXi::VerifierReference(FBaseXiDRV->FCalendrier, ANumeroCalendrier, true);
  const int32_t derniere = TMethodesCalendrier::NumeroSemaine(ADerniereDate, APremiereDate, false);
  EnTransaction([&] {
    switch (AModeleCalendrier) {
      case TypeModeleCalendrier::Trimestriel: CreerPeriodesTrimestrielles(ANumeroCalendrier, derniere); break;
      case TypeModeleCalendrier::Semestriel: CreerPeriodesSemestrielles(ANumeroCalendrier, derniere); break;
      case TypeModeleCalendrier::Hebdomadaire:
        CreerPeriodesHebdomadaires(ANumeroCalendrier, derniere, ADomainesFrequences);
        break;
      case TypeModeleCalendrier::Personnalise: break;
    }
  });
}

// --- the weekly calendar and the frequencies -----------------------------------------------------------

void TServicePeriodeCalendrier::MettreAJourHebdoSelonFrequence(uint32_t ANumeroPeriodeCalendrier) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  VerifierModifiable(periodes, ANumeroPeriodeCalendrier);
  const uint32_t k = FBaseXiDRV->FCalendrier->NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire);
  if (k == 0) {
    IPtr<TResultatBaseModificationImpossible> resultat(::nv::Creer<TResultatBaseModificationImpossible>());
    resultat->SetTables(nullptr, periodes);
    resultat->DeclencherException();
  }
  TypePeriodeCalendrier periode = periodes->Get(ANumeroPeriodeCalendrier);
  if (!liens->LaPeriodeCalendrierAppartientAucalendrier(ANumeroPeriodeCalendrier, k) ||
      periode.DomainePeriode.NombreSemaines() != 1)
    return;
  const TParametresAnnee& annee = *FBaseXiDRV->FParametresAnnee;
  const int p = periode.DomainePeriode.PremiereSemaine();
  const std::string numero = std::to_string(p);
  const std::string lettre = ChargerChaineRessource(RsLettreFeriee);
  const std::string libelleSemaine = ChargerChaineRessource(RsSemaine) + " " + numero;
  const std::string libelleFeriee = ChargerChaineRessource(RsSemaineFeriee) + " " + numero;
  const TypeDomainesFrequences& frequences = annee.DomainesFrequences();
  const TColor couleur1 = annee.CouleursFrequences()[0], couleur2 = annee.CouleursFrequences()[1];

  // Only the texts and colour still in their generated form follow the year.
  const std::string libelle = periode.Libelle, abreviation = periode.Abreviation;
  const bool libelleGenere = libelle == libelleFeriee || libelle == libelleSemaine;
  const bool abreviationGeneree = abreviation == lettre || abreviation == numero;
  const bool couleurGeneree =
      periode.Couleur == CouleurSemaineHorsFrequence || periode.Couleur == couleur1 || periode.Couleur == couleur2;
  const bool feriee = annee.SemainesCompletesFeriees().Contient(p);
  const std::string nouveauLibelle = feriee ? libelleFeriee : libelleSemaine;
  const std::string nouvelleAbreviation = feriee ? lettre : numero;
  const TColor nouvelleCouleur = feriee ? CouleurSemaineHorsFrequence
                                        : CouleurSemaine(p, annee, frequences[static_cast<size_t>(F::QZ1)],
                                                         frequences[static_cast<size_t>(F::QZ2)]);
  const std::string nouveauCode = feriee ? lettre + numero : numero;
  const uint32_t nouveauNumerateur = feriee ? 0 : 1;

  EnTransaction([&] {
    bool change = false;
    if (libelleGenere && libelle != nouveauLibelle) {
      periode.Libelle = nouveauLibelle;
      change = true;
    }
    if (abreviationGeneree && abreviation != nouvelleAbreviation) {
      periode.Abreviation = nouvelleAbreviation;
      periode.LibelleRacine = nouvelleAbreviation;
      change = true;
    }
    if (couleurGeneree && periode.Couleur != nouvelleCouleur) {
      periode.Couleur = nouvelleCouleur;
      change = true;
    }
    if (change) periodes->ModifierCS(ANumeroPeriodeCalendrier, periode);

    const uint32_t a = liens->NumeroAlternanceDePeriodeCalendrierDansCalendrier(ANumeroPeriodeCalendrier, k);
    bool generee = false;
    if (a != AucuneAlternance && alternances->Existe(a)) {
      const TypeAlternance alternance = alternances->Get(a);
      const std::string code = alternance.Code;
      generee =
          (alternance.Numerateur == 1 && code == numero) || (alternance.Numerateur == 0 && code == lettre + numero);
    }
    if (generee) {
      const uint32_t vide = alternances->NumeroArticleVide();
      uint32_t b = 0;
      if (alternances->ExisteParCode(TypeChaineCourte3(nouveauCode), b)) {
        const bool sansLien = liens->NumerosArticlesDAlternanceNumero(b).empty();
        const bool libre = liens->NombreDePeriodesCalendrierDAlternanceDansCalendrier(b, k) == 0 &&
                           alternances->Get(b).DomaineAlternance == periode.DomainePeriode;
        if (sansLien || libre) {
          ServiceDeListe<IServiceAlternance>(ListeProxies())->ModifierChoixFrequence(b, Choix({F::H}));
          ModifierAlternance(ANumeroPeriodeCalendrier, b);
        } else if (b != a) {
          ModifierAlternance(ANumeroPeriodeCalendrier, vide);
        }
      } else if (nouveauNumerateur != alternances->Get(a).Numerateur) {
        if (liens->NumerosArticlesDAlternanceNumero(a).size() == 1) {
          IPtr<IServiceAlternance> service = ServiceDeListe<IServiceAlternance>(ListeProxies());
          service->ModifierCode(a, nouveauCode);
          service->ModifierNumerateur(a, nouveauNumerateur);
          service->ModifierDomaineAlternance(a, periode.DomainePeriode.EnDomaineHebdomadaire());
        } else {
          ModifierAlternance(ANumeroPeriodeCalendrier, vide);
        }
      }
    }
  });
}

// --- a period's weeks with the alternations that cover them ---------------------------------------------

namespace {

// Every run of consecutive weeks of AUnion keeps its bounds between the old weeks and the new ones: at
// a bound, both hold the week and agree on the week beyond it, or neither holds it.
bool BornesConservees(const TypeDomaine& AUnion, const TypeDomaine& AAncien, const TypeDomaine& ANouveau) {
  auto borne = [&](int ASemaine, int AAuDela) {
    const bool a = AAncien.Contient(ASemaine), n = ANouveau.Contient(ASemaine);
    if (!a && !n) return true;
    return a && n && AAncien.Contient(AAuDela) == ANouveau.Contient(AAuDela);
  };
  for (int s = 1; s <= TypeDomaine::SemaineMax; ++s) {
    if (!AUnion.Contient(s)) continue;
    int e = s;
    while (AUnion.Contient(e + 1)) ++e;
    if (!borne(s, s - 1) || !borne(e, e + 1)) return false;
    s = e;
  }
  return true;
}

}  // namespace

void TServicePeriodeCalendrier::ModifierDomaineAvecModificationAlternances(uint32_t ANumeroPeriodeCalendrier,
                                                                           const TypeDomaineHebdomadaire& ADomaine) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiCalendrier* calendriers = FBaseXiDRV->FCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  const TypeDomaine nouveau = Domaine(ADomaine);
  EnTransaction([&] {
    const TypeDomaine ancien = periodes->Get(ANumeroPeriodeCalendrier).DomainePeriode;
    const uint32_t vide = alternances->NumeroArticleVide();
    ModifierDomaine(ANumeroPeriodeCalendrier, ADomaine);
    IPtr<IServiceAlternance> serviceAlternances = ServiceDeListe<IServiceAlternance>(ListeProxies());
    for (uint32_t l : liens->NumerosArticlesDePeriodeCalendrierNumero(ANumeroPeriodeCalendrier)) {
      if (!liens->Existe(l)) continue;
      const TypeRelationAlternancePeriodeCalendrierCalendrier relation = liens->Get(l);
      const uint32_t a = relation.NumeroAlternance, c = relation.NumeroCalendrier;
      if (a == vide) continue;
      TypeDomaine couverts;
      for (uint32_t autre : liens->NumerosArticlesDAlternanceEtDeCalendrier(a, c)) {
        const TypeDomaine d = periodes->Get(liens->Get(autre).NumeroPeriodeCalendrier).DomainePeriode;
        couverts = couverts + (d == nouveau ? ancien : d);
      }
      if (Inclus(nouveau, couverts) && BornesConservees(couverts, ancien, nouveau)) continue;
      const TypeDomaine domaineA = alternances->Get(a).DomaineAlternance;
      uint32_t voisin = 0;
      if (c != 0 && calendriers->Existe(c))
        voisin = calendriers->NumeroDuCalendrierDeRang(1 + (calendriers->RangDuCalendrierOuZero(c) & 1));
      if (voisin != 0 && liens->NombreDePeriodesCalendrierDAlternanceDansCalendrier(a, voisin) > 0) {
        ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())->Supprimer(l);
        DeplacerCoursAnnuelsDAlternance(c, domaineA, a, vide);
      } else {
        serviceAlternances->ModifierDomaineAlternance(a, ((domaineA - ancien) + nouveau).EnDomaineHebdomadaire());
      }
    }
  });
}

// --- detaching ------------------------------------------------------------------------------------------

void TServicePeriodeCalendrier::DetacherDesAutresCalendriers(uint32_t ANumeroPeriodeCalendrier,
                                                             uint32_t ANumeroCalendrierDeReference) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  TCardinalDynArray autres = CalendriersDePeriode(ANumeroPeriodeCalendrier);
  if (std::erase(autres, ANumeroCalendrierDeReference) == 0 || autres.empty()) return;
  TypePeriodeCalendrier copie = periodes->Get(ANumeroPeriodeCalendrier);
  // The copy's label: the period's, then "_1", "_2"... as long as a period of these weeks bears it.
  TypeChaineCourte25 libelle = copie.Libelle;
  for (uint32_t compteur = 1;; ++compteur) {
    const TypeChaineCourte25 suivant(static_cast<std::string>(libelle) + "_" + std::to_string(compteur));
    if (suivant.VersChaine() == libelle.VersChaine())
      throw EOperationNonApplicable(FormaterMessage(MsgAucunLibelleLibre, {copie.Libelle.VersChaine()}));
    libelle = suivant;
    if (periodes->NumeroDeDomaineEtLibelle(copie.DomainePeriode, libelle) == 0) break;
  }
  copie.Libelle = libelle;
  copie.Ident = 0;  // a record of its own
  uint32_t numeroCopie = 0;
  CreerSurModele(copie, 0, numeroCopie);
  IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> serviceLiens =
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies());
  for (uint32_t c : autres) {
    const TCardinalDynArray liensC =
        liens->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(ANumeroPeriodeCalendrier, c);
    if (!liensC.empty())
      serviceLiens->ModifierPeriodeCalendrierTableau(liensC, numeroCopie, OPeriodeCalendrier::OOT_AnnulerSiErreur);
  }
}

// --- the moves of the school year ---------------------------------------------------------------------------

void TServicePeriodeCalendrier::ReinitialiserCalendrierHebdomadaire(TDateTime APremiereDate, TDateTime ADerniereDate,
                                                                    const TDomaineDynArray& ADomaines) {
  if (FBaseXiDRV->FCalendrier->NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire) == 0) return;
  RecalerDates(FBaseXiDRV->FParametresGrille->PremierJourSemaine(), APremiereDate, ADerniereDate);
  ServiceDeListe<IServiceCalendrier>(ListeProxies())
      ->ReinitialiserDeModele(TypeModeleCalendrier::Hebdomadaire, APremiereDate, ADerniereDate, ADomaines);
}

void TServicePeriodeCalendrier::MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours(
    int32_t ASemaineDebutAnnee, int32_t ASemaineFinAnnee, int32_t AAncienneSemaineFinAnnee,
    TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate, const TDomaineDynArray& ADomainesFrequences) {
  VerifierDomainesFrequences(ADomainesFrequences);
  if (!GFabriqueDecalage) throw EOperationNonApplicable(MsgDecalageNonInstalle);
  std::unique_ptr<IDecalageAnneeScolaire> decalage =
      GFabriqueDecalage(true, AAncienneSemaineFinAnnee, ASemaineDebutAnnee - 1, ASemaineFinAnnee);
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  EnTransaction([&] {
    ReinitialiserCalendrierHebdomadaire(ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
    const uint32_t hebdo = FBaseXiDRV->FCalendrier->NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire);
    if (periodes->NombreArticles() > 1) {
      // The periods: shifted, or deleted when they fall outside the year.
      for (uint32_t p : periodes->NumerosArticles()) {
        if (!periodes->Existe(p) || p == periodes->NumeroAnneeComplete()) continue;
        const TCardinalDynArray calendriers = CalendriersDePeriode(p);
        const bool dansHebdo = hebdo != 0 && std::ranges::find(calendriers, hebdo) != calendriers.end();
        if (calendriers.empty() || (dansHebdo && calendriers.size() == 1)) continue;
        if (dansHebdo) {
          DetacherDesAutresCalendriers(p, hebdo);
          continue;
        }
        TypeDomaine domaine = periodes->Get(p).DomainePeriode;
        if (decalage->DecalerDomaineSiPossible(domaine, true, false))
          ModifierDomaine(p, domaine.EnDomaineHebdomadaire());
        else
          Supprimer(p);
      }
      // The alternations: shifted, or left as they are when they fall outside the year.
      IPtr<IServiceAlternance> serviceAlternances = ServiceDeListe<IServiceAlternance>(ListeProxies());
      for (uint32_t a : alternances->NumerosArticles()) {
        if (!alternances->Existe(a)) continue;
        TypeDomaine domaine = alternances->Get(a).DomaineAlternance;
        if (domaine.EstVide() || domaine == TypeDomaine::DomainePlein()) continue;
        if (hebdo != 0 && !liens->NumerosArticlesDAlternanceEtDeCalendrier(a, hebdo).empty()) {
          TCardinalDynArray ailleurs;
          for (uint32_t l : liens->NumerosArticlesDAlternanceNumero(a))
            if (liens->Get(l).NumeroCalendrier != hebdo) ailleurs.push_back(l);
          if (!ailleurs.empty())
            ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
                ->SupprimerTableau(ailleurs, OPeriodeCalendrier::OOT_AnnulerSiErreur);
          continue;
        }
        if (decalage->DecalerDomaineSiPossible(domaine, true, false))
          serviceAlternances->ModifierDomaineAlternance(a, domaine.EnDomaineHebdomadaire());
      }
    }
    // A calendar left with fewer than three periods (the whole year counted) lets the others go.
    for (uint32_t c : CalendriersParRang()) {
      if (liens->NombrePeriodesCalendrierDeCalendrier(c, true) >= 3) continue;
      for (uint32_t p : liens->NumerosPeriodesCalendrierDeCalendrier(c, false))
        if (p != periodes->NumeroAnneeComplete())
          ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
              ->DetacherPeriodeCalendrierDuCalendrier(p, c);
    }
  });
}

void TServicePeriodeCalendrier::AjusterPeriodeSurChangementAnneeScolaire(uint32_t APeriode, uint32_t ANombreSemaines,
                                                                         uint32_t AAncienNombreSemaines) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiCalendrier* calendriers = FBaseXiDRV->FCalendrier;
  if (APeriode == periodes->NumeroAnneeComplete()) return;
  const TCardinalDynArray siens = CalendriersDePeriode(APeriode);
  if (siens.empty()) return;
  const uint32_t hebdo = calendriers->NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire);
  if (siens.size() == 1) {
    if (calendriers->Get(siens.front()).ModeleCalendrier == TypeModeleCalendrier::Hebdomadaire) return;
  } else if (hebdo != 0 && std::ranges::find(siens, hebdo) != siens.end()) {
    DetacherDesAutresCalendriers(APeriode, hebdo);
    return;
  }
  const TypeDomaine domaine = periodes->Get(APeriode).DomainePeriode;
  const int nouveau = static_cast<int>(ANombreSemaines), ancien = static_cast<int>(AAncienNombreSemaines);
  if (domaine.PremiereSemaine() > nouveau) {
    Supprimer(APeriode);
    return;
  }
  ModifierEstCloturee(APeriode, false);
  const int derniere = domaine.DerniereSemaine();
  if (derniere > nouveau)
    ModifierDomaineAvecModificationAlternances(APeriode, (domaine * Intervalle(1, nouveau)).EnDomaineHebdomadaire());
  else if (derniere == ancien && nouveau > derniere)
    ModifierDomaineAvecModificationAlternances(APeriode,
                                               (domaine + Intervalle(derniere + 1, nouveau)).EnDomaineHebdomadaire());
}

void TServicePeriodeCalendrier::MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(
    bool AConserverLesPeriodes, uint32_t ANombreSemaines, uint32_t AAncienNombreSemaines,
    TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate, const TDomaineDynArray& ADomainesFrequences) {
  VerifierDomainesFrequences(ADomainesFrequences);
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiCalendrier* calendriers = FBaseXiDRV->FCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  EnTransaction([&] {
    if (AConserverLesPeriodes) {
      ReinitialiserCalendrierHebdomadaire(ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
      if (periodes->NombreArticles() > 1)
        for (uint32_t p : periodes->NumerosArticles())
          if (periodes->Existe(p)) AjusterPeriodeSurChangementAnneeScolaire(p, ANombreSemaines, AAncienNombreSemaines);
      for (uint32_t c : CalendriersParRang()) {
        if (calendriers->Get(c).ModeleCalendrier == TypeModeleCalendrier::Hebdomadaire ||
            liens->NombrePeriodesCalendrierDeCalendrier(c, true) >= 3)
          continue;
        for (uint32_t p : liens->NumerosPeriodesCalendrierDeCalendrier(c, false))
          if (p != periodes->NumeroAnneeComplete())
            ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
                ->DetacherPeriodeCalendrierDuCalendrier(p, c);
      }
    } else {
      IPtr<IServiceCalendrier> serviceCalendriers = ServiceDeListe<IServiceCalendrier>(ListeProxies());
      TXiClasse* classes = BaseXiZYV()->FClasse;
      for (uint32_t c : CalendriersParRang()) {
        serviceCalendriers->Supprimer(c);
        const TCardinalDynArray restees = classes->NumerosArticlesDeCalendrierNumero(c);
        // Refused classes are passed over: the new year goes on without them.
        if (!restees.empty())
          ServiceDeListe<IServiceClasse>(ListeProxies())
              ->ModifierCalendrierTableau(restees, 0, OPeriodeCalendrier::OOT_ContinuerSiErreur);
      }
      ServiceDeListe<IServiceCours>(ListeProxies())->RemplacerCalendrier(0xFFFFFFFFu, 0);
    }
  });
}

}  // namespace nv
