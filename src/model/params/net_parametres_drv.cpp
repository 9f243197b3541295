// The "PARAMBASE" datum of the shared base, the name check of its blocks, and the stored forms of the
// grid, forecast, contact and resources blocks (the year block is in net_parametres_annee.cpp).
#include "model/params/net_parametres_drv.h"

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/type_version.h"
#include "model/params/flux_parametres.h"
#include "model/shared/base_xi_drv.h"

namespace nv {

using parametres_internes::TEcrivainParametres;
using parametres_internes::TLecteurParametres;

// ---------------------------------------------------------------------------------------------------
// The blocks of the shared base

TNetParametresBaseDravon::TNetParametresBaseDravon(TNetBaseTrans* ANetBase, const std::string& ANom,
                                                   TParametresBase* AParametresBase)
    : TNetParametresBase(ANetBase, ANom, AParametresBase),
      FBaseXiDrv(ANetBase ? ConversionDynamique<TBaseXiDrv>(ANetBase->BaseXi()) : nullptr) {}

// With no base the answer is false, so a block read on its own takes the current layout.
bool TNetParametresBaseDravon::VersionAvant(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                                            uint32_t ASousRelease, int K) const {
  return NetBase() && VersionInferieureA(NetBase()->GetVersion(), AVersion, ASousVersion, ARelease, ASousRelease, K);
}

// The loading state belongs to the test: an old base that is already in memory still exchanges
// blocks and rollback images in the current layout, so product and version alone would choose the
// wrong one.
bool TNetParametresBaseDravon::LectureTBAvant12() const {
  TNetBaseTrans* base = NetBase();
  return base && base->ProduitLu() == PNV_TAMBRIX && VersionAvant(12, 0, 0, 0, 4) &&
         (base->EstDansEtat(ebEnChargement) || base->EstDansEtat(ebEnChargementDepuisStream));
}

// Consumes the block's name and leaves the formatter on the first value. The Lire of each block in
// this file calls it before touching its setters, so a wrong name leaves the block as it was.
void TNetParametresBaseDravon::Lire(IFormatter* AFormatter) {
  std::string nom;
  bool lu = false;
  try {
    // A negative result counts as an unread name, just like an exception.
    lu = AFormatter->ReadString(nom) >= 0;
  } catch (const EReadError&) {
  }
  // Case is ignored, so "grl" is accepted for "GRL".
  const auto egal = [&](const std::string& AAttendu) {
    return ComparerChainesSelonLocale(nom, AAttendu, TypeComparaisonLocale::IgnorerCasse) == 0;
  };
  // "TPS" passes only for the year block and only while an old base is loading; elsewhere it is a
  // wrong name. The block's own name stays valid in both cases.
  if (lu && (egal(Nom()) || (Nom() == NomParametresAnnee && LectureTBAvant12() && egal(NomParametresAnneeTBAvant12))))
    return;
  // A stream that ends inside the name also arrives here, because the read error was absorbed
  // above: the caller then sees the wrong-name exception, not EReadError.
  throw EExceptionLectureFichier(IPtr<IResultat>(NouvelleErreur(MsgNomParametresBaseIncorrect)));
}

// ---------------------------------------------------------------------------------------------------
// "GRL"

void TNetParametresGrille::Ecrire(IFormatter* AFormatter) {
  // The kernel's base writes the name, which must come first because Lire checks it before
  // anything else.
  TNetParametresBase::Ecrire(AFormatter);
  const TParametresGrille& g = *FBloc;
  TEcrivainParametres e(AFormatter);
  // The values carry no tags: their order and width are the format. A change here needs the same
  // change in Lire, and data already written keeps the old order.
  e.Cardinal(g.SequencesParJour());
  e.Cardinal(g.PlacesParSequence());
  // The duration is a fraction of a day: one hour is written as 1/24, about 0.0417.
  e.Double(g.DureeSequence().EnJours());
  e.Cardinal(g.PremierJourSemaine());
  // The marker lets the reader notice a shift here instead of going on to load misplaced values
  // into the following fields.
  EcrireCanary(AFormatter);
  for (bool ouvre : g.JoursOuvres()) e.Booleen(ouvre);
  EcrireCanary(AFormatter);
  e.Booleen(g.JourneeContinue());
  EcrireCanary(AFormatter);
  const TypeDemiPension& dp = g.DemiPension();
  e.Booleen(dp.FActivation);
  e.Booleen(dp.FActivationRepartition);
  e.Cardinal(dp.FDebutDemiPension);
  e.Cardinal(dp.FFinDemiPension);
  // The number of services is not written; Lire relies on NombreServicesDemiPension. One service
  // takes 12 + 364 x 4 + 1 = 1469 bytes, so the four take 5876 of the block's 5979.
  for (const TypeServiceDemiPension& service : dp.FServices) {
    e.Cardinal(service.FDebutService);
    e.Cardinal(service.FFinService);
    e.Cardinal(service.FEffectifService);
    for (const auto& semaine : service.FRemplissage)
      for (uint32_t valeur : semaine) e.Cardinal(valeur);
    e.Booleen(service.FServiceActif);
  }
  EcrireCanary(AFormatter);
  for (bool jour : g.JoursConcernesDemiPension()) e.Booleen(jour);
  EcrireCanary(AFormatter);
  // Half-days are numbered 1 and 2 for the break, whereas the free half-days below are plain rows
  // counted from 0.
  for (int demiJournee = 1; demiJournee <= 2; ++demiJournee) {
    e.Booleen(g.InterClasse().GetActive(demiJournee));
    e.Cardinal(g.InterClasse().GetPlace(demiJournee));
  }
  EcrireCanary(AFormatter);
  for (const auto& demiJournee : g.JoursLibres())
    for (bool libre : demiJournee) e.Booleen(libre);
  EcrireCanary(AFormatter);
  e.Booleen(g.AvecHeuresPleinesApresMidi());
  EcrireCanary(AFormatter);
  e.Booleen(g.GrilleImposeeparZYV());
}

void TNetParametresGrille::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  TParametresGrille& g = *FBloc;
  TLecteurParametres l(AFormatter);
  g.SetSequencesParJour(l.Cardinal());
  g.SetPlacesParSequence(l.Cardinal());
  g.SetDureeSequence(TypeDuree::Create(l.Double()));
  g.SetPremierJourSemaine(l.Cardinal());
  LireCanary(AFormatter);
  // The seven days are gathered first and handed over in one call, so a stream that ends among
  // them leaves the block's working days unchanged.
  TypeJoursOuvres ouvres{};
  for (bool& ouvre : ouvres) ouvre = l.Booleen();
  g.SetJoursOuvres(ouvres);
  LireCanary(AFormatter);
  g.SetJourneeContinue(l.Booleen());
  LireCanary(AFormatter);
  // The first flag is read into a local because C++ does not fix the order in which arguments are
  // evaluated: two reads inside one call could swap activation and distribution.
  const bool activation = l.Booleen();
  g.SetDemiPensionActivations(activation, l.Booleen());
  // Read ahead for the same reason: start and end must leave the stream in that order.
  const uint32_t debut = l.Cardinal();
  g.SetDemiPensionDebutFin(debut, l.Cardinal());
  for (uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    // The start is again read in its own statement, before the end that is read as an argument.
    const uint32_t debutService = l.Cardinal();
    g.SetDemiPensionServiceDebutFin(s, debutService, l.Cardinal());
    g.SetDemiPensionServiceEffectif(s, l.Cardinal());
    // The 364 cells are collected into one table so that the setter runs once per service, not
    // once per cell.
    TypeRemplissage remplissage{};
    for (auto& semaine : remplissage)
      for (uint32_t& valeur : semaine) valeur = l.Cardinal();
    g.SetDemiPensionServiceRemplissage(s, remplissage);
    g.SetDemiPensionServiceActif(s, l.Booleen());
  }
  LireCanary(AFormatter);
  for (uint32_t jour = 0; jour < NombreJoursHebdo; ++jour) g.SetJoursConcernesDemiPension(jour, l.Booleen());
  LireCanary(AFormatter);
  for (uint32_t demiJournee = 1; demiJournee <= 2; ++demiJournee) {
    g.SetInterClasseActive(demiJournee, l.Booleen());
    // The place is stored on four bytes but kept on one: the mask drops the upper bytes, so 258
    // (102 hex) would become 2.
    g.SetInterClassePlace(demiJournee, static_cast<uint8_t>(l.Cardinal() & 0xFFu));
  }
  LireCanary(AFormatter);
  // Row 0 is read completely before row 1, matching the nested loop of Ecrire.
  for (uint32_t demiJournee = 0; demiJournee < 2; ++demiJournee)
    for (uint32_t jour = 0; jour < NombreJoursHebdo; ++jour) g.SetJoursLibres(demiJournee, jour, l.Booleen());
  LireCanary(AFormatter);
  g.SetAvecHeuresPleinesApresMidi(l.Booleen());
  LireCanary(AFormatter);
  g.SetGrilleImposeeparZYV(l.Booleen());
  // Comes after the last setter, so that the computed fields are worked out from the complete set
  // of values read.
  g.MettreAJourLesChampsCalcules();
}

// ---------------------------------------------------------------------------------------------------
// "PRV"

void TNetParametresPrevisionnel::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  const TParametresPrevisionnel& p = *FBloc;
  TEcrivainParametres e(AFormatter);
  e.Booleen(p.PreferencesPrev().CalculParClassePrev);
  // The set of hidden columns travels as a bit mask; Lire turns it back with the inverse
  // conversion of the same helper.
  e.Cardinal(TMethodesOptionsColService::EnsembleEnCardinal(p.PreferencesPrev().ColsMasquees));
  e.DateTime(p.PreferencesPrev().DateDerniereRecup);
  e.Booleen(p.AffecterServicesSansDiscipline());
  e.Booleen(p.TenirCompteIndisposRepartition());
  e.Double(p.ValeurTotalDGH());
  e.Double(p.ValeurTotalHS());
  e.Cardinal(p.NombreElevesParClasseParDefaut());
  e.Cardinal(p.NombreElevesParGroupeParDefaut());
}

void TNetParametresPrevisionnel::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  TParametresPrevisionnel& p = *FBloc;
  TLecteurParametres l(AFormatter);
  // The three preferences are applied together by one setter. A field added to this structure and
  // not read here would reach the block with its initial value.
  TypePreferencesPrev preferences;
  preferences.CalculParClassePrev = l.Booleen();
  preferences.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(l.Cardinal());
  preferences.DateDerniereRecup = l.DateTime();
  p.SetPreferencesPrev(preferences);
  p.SetAffecterServicesSansDiscipline(l.Booleen());
  p.SetTenirCompteIndisposRepartition(l.Booleen());
  p.SetTotalDGH(l.Double());
  p.SetTotalHS(l.Double());
  p.SetNombreElevesParClasseParDefaut(l.Cardinal());
  p.SetNombreElevesParGroupeParDefaut(l.Cardinal());
}

// ---------------------------------------------------------------------------------------------------
// "CTCT"

void TNetParametresContact::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  TEcrivainParametres(AFormatter).Chaine(FBloc->IndicatifTelephonique());
}

void TNetParametresContact::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  // The string is read completely before the setter is entered, so a short stream leaves the
  // dialling code unchanged.
  FBloc->SetIndicatifTelephonique(TLecteurParametres(AFormatter).Chaine());
}

// ---------------------------------------------------------------------------------------------------
// "RESS"

void TNetParametresRessources::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  const TParametresRessources& r = *FBloc;
  TEcrivainParametres e(AFormatter);
  const TypeNommagePartie& n = r.NommagePartiesGenerees();
  e.Booleen(n.FPrefixerAvecClasse);
  e.Booleen(n.FPrefixerAvecMatiere);
  // The order of this list is the stored order of the ten strings. Lire holds the same list;
  // moving an entry in one of them would exchange two texts without any error.
  for (const std::string* texte : {&n.FPrefixeStd, &n.FPrefixeDedoublement, &n.FNomPartieFille, &n.FNomPartieGarcon,
                                   &n.FNomPartie1Tiers, &n.FNomPartie2Tiers, &n.FPartitionDedoublement,
                                   &n.FPartitionUnTiersDeuxTiers, &n.FPartitionGarconsFilles, &n.FPartitionArbitraire})
    e.Chaine(*texte);
  e.Booleen(n.FPrefixerPartiesDblAvecClasse);
  e.Chaine(n.FSuffixePartiesDbl);
  EcrireCanary(AFormatter);
  // Writes the memory of the pattern directly, which requires its elements to be one byte wide, as
  // Lire rebuilds them one byte at a time.
  e.Brut(r.NommageGroupesGeneres().PatternNom.data(), 4);
  e.Chaine(r.NommageGroupesGeneres().SuffixeNom);
  EcrireCanary(AFormatter);
  e.Double(r.ValeurQuotiteProfesseurParDefaut());
}

void TNetParametresRessources::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  TParametresRessources& r = *FBloc;
  TLecteurParametres l(AFormatter);
  TypeNommagePartie n;
  n.FPrefixerAvecClasse = l.Booleen();
  n.FPrefixerAvecMatiere = l.Booleen();
  for (std::string* texte : {&n.FPrefixeStd, &n.FPrefixeDedoublement, &n.FNomPartieFille, &n.FNomPartieGarcon,
                             &n.FNomPartie1Tiers, &n.FNomPartie2Tiers, &n.FPartitionDedoublement,
                             &n.FPartitionUnTiersDeuxTiers, &n.FPartitionGarconsFilles, &n.FPartitionArbitraire})
    *texte = l.Chaine();
  n.FPrefixerPartiesDblAvecClasse = l.Booleen();
  n.FSuffixePartiesDbl = l.Chaine();
  // Applied before the canary is checked, so a shift found just below leaves the new part naming
  // in place.
  r.SetNommagePartiesGenerees(n);
  LireCanary(AFormatter);
  TypeNommageGroupe groupe;
  // Raw bytes are read into a plain buffer and converted one by one into the enumeration.
  uint8_t octets[4] = {};
  l.Brut(octets, 4);
  // A component outside the enumeration is kept as read: the byte is the stored datum.
  for (size_t i = 0; i < 4; ++i) groupe.PatternNom[i] = static_cast<TEnumOptionsNomGroupe>(octets[i]);
  groupe.SuffixeNom = l.Chaine();
  r.SetNommageGroupesGeneres(groupe);
  LireCanary(AFormatter);
  r.SetValeurQuotiteProfesseurParDefaut(l.Double());
}

}  // namespace nv
