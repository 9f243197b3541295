// The calendar periods' service's builders of a calendar from its model (service_periode_calendrier.h):
// three terms with the alternations of one and of two terms, two semesters, or one period and one
// alternation per week of the year, a second build finding and updating what the first made; and the
// weekly calendar following the public-holiday weeks and the fortnight frequencies.
//
// Threads: the main thread, one call at a time (the service's).
#include "services/shared/service_periode_calendrier.h"

#include <algorithm>
#include <string>

#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/parametres_selon_pays.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "net/services/exceptions_services.h"
#include "services/shared/internal/periode_calendrier_aides.h"

namespace nv {

namespace {

using internal::Choix;
using internal::Intervalle;
using internal::VerifierDomainesFrequences;
using OA = TypeOrigineCreationAlternance;
using OP = TypeOrigineCreationPeriodeCalendrier;
using OR = TypeOrigineCreationRAPCC;
using F = TypeFrequencePlace;

// The texts of the generated weekly periods.
const TChaineRessource& RsSemaine = DeclarerChaineRessource("ServicePeriodeCalendrier", "Semaine", "Semaine");
// The update in MettreAJourHebdoSelonFrequence recognises a generated label by comparing it with
// this text, a space and the week number. A period labelled under another wording no longer
// matches, so its label is then treated as the user's own and left alone.
const TChaineRessource& RsSemaineFeriee =
    DeclarerChaineRessource("ServicePeriodeCalendrier", "SemaineFeriee", "Semaine fériée");
// Serves both as the abbreviation of a week off and as the prefix of its alternation's code: week
// 12 off gives the code F12. One letter and two digits fill the three characters of a code, so a
// longer text here would leave no room for the week number.
const TChaineRessource& RsLettreFeriee = DeclarerChaineRessource("ServicePeriodeCalendrier", "LettreFeriee", "F");

// The translated text of a key; its French text when no translation gives one (a code or a label may not
// be empty: the alternations' codes are a unique key).
std::string Texte(const char* ACle, const char* ADefaut) {
  std::string texte = TexteTraduit(ACle);
  return texte.empty() ? std::string(ADefaut) : texte;
}

// The week ASemaine alone; none outside 1..52.
TypeDomaine Semaine(int ASemaine) {
  TypeDomaine d;
  if (ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax) d.Inclure(ASemaine);
  return d;
}

}  // namespace

// What CreerOuMettreAJourPeriode writes on a period. Terms and semesters use the same text for
// Libelle and LibelleRacine, while weeks keep the full text in Libelle and the bare number (or the
// letter of a week off) in the two others.
struct TServicePeriodeCalendrier::TTextesPeriode {
  std::string Libelle;
  std::string LibelleRacine;
  std::string Abreviation;
  TColor Couleur = 0;
};

// --- the builders -------------------------------------------------------------------------------------------

void TServicePeriodeCalendrier::LibererCodeAlternance(uint32_t AAlternance, const std::string& ACode) {
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  // The first letter that gives an unused code wins. A code of one or two characters gets the
  // letter appended, a longer one has its first character replaced, so the result stays within
  // three characters: T1 becomes T1U, and T12 becomes U12, or V12 if U12 is already borne.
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
  // Raised inside the builder's transaction, so what the build had already written for earlier
  // periods is rolled back with it.
  throw EOperationNonApplicable(FormaterMessage(MsgAucunCodeLibre, {ACode}));
}

// Answers the alternation to use for a generated period, creating it when none is found.
// ANumerateur and ACode serve a creation alone: an alternation that is found keeps its own
// numerator and code, and has its frequency choice rewritten. Its weeks are rewritten just when
// AMettreAJourDomaine is true, as for the alternations of two terms.
uint32_t TServicePeriodeCalendrier::TrouverOuCreerAlternance(TypeOrigineCreationAlternance AOrigine,
                                                             const std::string& ACode, bool AMettreAJourDomaine,
                                                             const TypeDomaine& ADomaine,
                                                             TypeChoixFrequencePlace AChoix, uint32_t ANumerateur) {
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  IPtr<IServiceAlternance> service = ServiceDeListe<IServiceAlternance>(ListeProxies());
  uint32_t a = 0;
  bool trouvee = false;
  // A preset origin designates one alternation, so it is still found after a user has renamed it.
  // All weekly alternations share one origin, which cannot tell week 3 from week 4, so the code
  // decides; an alternation of another origin that already bears the code 12 is therefore reused
  // for week 12.
  if (AOrigine != OA::OCA_Utilisateur && AOrigine != OA::OCA_Expl_Hebdo) {
    trouvee = alternances->ExisteParOrigineCreation(AOrigine, a);
    uint32_t porteur = 0;
    // The code is a unique key, so an alternation of another origin that bears it has to be
    // renamed before the creation below, which would otherwise meet a duplicate.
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
    // The weeks in couverts are read before this loop because each deletion changes them. The test
    // is equality, not inclusion: if the alternation covers weeks 1 to 26, a link to a period of
    // weeks 1 to 13 is deleted, and the trimestrial builder then links the alternation to its two
    // terms again.
    for (uint32_t lien : liens->NumerosArticlesDAlternanceNumero(a)) {
      // The list was taken before the first deletion, so a link in it may have disappeared along
      // with an earlier one.
      if (!liens->Existe(lien)) continue;
      const TypeRelationAlternancePeriodeCalendrierCalendrier relation = liens->Get(lien);
      const TypeDomaine domainePeriode =
          FBaseXiDRV->FPeriodeCalendrier->Get(relation.NumeroPeriodeCalendrier).DomainePeriode;
      if (domainePeriode == couverts) continue;
      serviceLiens->Supprimer(lien);
      // The annual courses of this calendar and these weeks go to the empty alternation, since the
      // link that justified their place on this one is gone. The calendar and the weeks were
      // copied before the deletion because they can no longer be read from the link.
      DeplacerCoursAnnuelsDAlternance(relation.NumeroCalendrier, domainePeriode, a, alternances->NumeroArticleVide());
    }
    // Has to follow the deletions: as each of them recomputes the weeks, a domain set earlier
    // would be overwritten.
    service->ModifierDomaineAlternance(a, ADomaine.EnDomaineHebdomadaire());
  }
  return a;
}

// A period is matched on its exact weeks and its label together, whatever calendar it belongs to.
// A period whose label or weeks have changed since the last build is not matched, and a new one is
// created. On a match ACalendrier is not used here: RattacherAlternanceAPeriode sees to the link
// with the calendar.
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
  // A new period starts open, while one that already existed keeps its closed state through a
  // rebuild, unlike its abbreviation, colour and root label, which are rewritten.
  if (!trouvee) ModifierEstCloturee(p, false);
  return p;
}

// Makes the period belong to the calendar through a link with the empty alternation, then lets
// ModifierAlternance put the real one in place. The link has to come first, as ModifierAlternance
// works on the calendars the period already belongs to. It also acts on all of them, so a period
// shared with another calendar changes alternation there too. AOrigine marks just a link created
// here.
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
  // Splits the weeks of the year into three near-equal shares that always add up to w, the earlier
  // terms taking the remainder: 52 weeks give 18, 17 and 17. These are fixed shares, independent
  // of the lengths computed below for the terms.
  const uint32_t numerateurs[3] = {static_cast<uint32_t>((w + 2) / 3), static_cast<uint32_t>((w + 1) / 3),
                                   static_cast<uint32_t>(w / 3)};
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  int32_t t1 = pays.NbSemainesT1, t2 = pays.NbSemainesT2;
  const int32_t travaillees = annee->NbSemainesTravaillees(Intervalle(1, ADerniereSemaine));
  // The country's lengths must leave worked weeks for the third term. With 13 and 13 for 24 worked
  // weeks, 26 is too many, so both become 8 and 8 remain.
  if (t1 >= travaillees || t1 + t2 >= travaillees) t1 = t2 = travaillees / 3;

  // Each term takes its length in weeks, then the weeks that follow until it holds that many worked weeks.
  TypeDomaine trimestres[3];
  int32_t suivante = 1;
  const int32_t longueurs[2] = {t1, t2};
  for (int k = 0; k < 2; ++k) {
    const int32_t debut = suivante;
    // The first term starts one week short, which the loop below makes up: for a length of 13,
    // weeks 1 to 12 hold at most 12 worked weeks, so week 13 is added. If two of the first 13
    // weeks are off and the next ones are worked, the term runs on to week 15. The end never
    // passes ADerniereSemaine through this extension.
    int32_t fin = debut + longueurs[k] - 1 - (k == 0 ? 1 : 0);
    trimestres[k] = Intervalle(debut, fin);
    while (annee->NbSemainesTravaillees(trimestres[k]) < longueurs[k] && fin < ADerniereSemaine)
      trimestres[k].Inclure(++fin);
    // With a length of 0, fin falls before debut; the maximum keeps the next term from starting
    // earlier than this one. For the first term, debut is 1 and fin is -1, so the next term still
    // starts at week 1.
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
    // Relies on the origins of the three terms having consecutive values in the enumeration, in
    // the order of the terms.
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
  // Runs after the loop above because it needs the three periods. The links are created directly:
  // going through RattacherAlternanceAPeriode would replace the term's own alternation, T1 for
  // instance, with T12. The numerators are the sums of the terms' shares, so 52 weeks give 35, 35
  // and 34.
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
  // Keeps worked weeks for the second semester: a length of 18 with 15 worked weeks becomes 7,
  // leaving 8. With one worked week or none the length is 0, the first semester is empty and the
  // second starts at week 1.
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
  // The first fortnight is tested first, so a week found in both takes its colour.
  if (AFrequence1.Contient(ASemaine)) return AAnnee.CouleursFrequences()[0];
  if (AFrequence2.Contient(ASemaine)) return AAnnee.CouleursFrequences()[1];
  return CouleurSemaineHorsFrequence;
}

}  // namespace

// Reads ADomaines by frequency without checking its size, so CreerPourCalendrier must have
// verified it. A week that changes between worked and off from one build to the next gets another
// code and label (12 and F12), so a rebuild does not find the earlier records;
// MettreAJourHebdoSelonFrequence is what converts them in place.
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
  // The checks and the week number come before the transaction, so a refusal there leaves nothing
  // to undo. A custom calendar gets no generated period.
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
  // A period outside the weekly calendar, or one that covers several weeks, has no generated form
  // to follow and is left untouched without an error.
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
  // Label, abbreviation and colour are judged separately, so a period whose label was changed by
  // hand can still take a new colour. Both forms count as generated: when week 12 becomes a week
  // off, Semaine 12 turns into Semaine fériée 12, while any other label stays.
  const bool libelleGenere = libelle == libelleFeriee || libelle == libelleSemaine;
  const bool abreviationGeneree = abreviation == lettre || abreviation == numero;
  // Compared with the current fortnight colours: a period that still bears an earlier one counts
  // as coloured by the user, and a user's colour equal to a generated one is replaced.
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
      // The root label is not tested itself; it follows the abbreviation, as the builder gives
      // both the same text.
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
    // The period may have no single alternation in this calendar, which the special value reports;
    // it has to be excluded before the alternation is read.
    if (a != TXiRelationAlternancePeriodeCalendrierCalendrier::AucuneAlternanceUnique && alternances->Existe(a)) {
      const TypeAlternance alternance = alternances->Get(a);
      const std::string code = alternance.Code;
      // The code and the numerator must agree with one of the two generated forms, 12 with 1 or
      // F12 with 0. Any other alternation was chosen or edited by the user and is not replaced.
      generee =
          (alternance.Numerateur == 1 && code == numero) || (alternance.Numerateur == 0 && code == lettre + numero);
    }
    if (generee) {
      const uint32_t vide = alternances->NumeroArticleVide();
      uint32_t b = 0;
      // Another alternation may already bear the new code. It is taken over if it has no link at
      // all, or if it has no period in this calendar and covers exactly this week. Otherwise the
      // period falls back to the empty alternation. When the week's state has not changed, b is a
      // itself, already linked here, and nothing is done.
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
        // With a single link, the alternation serves this period alone and can be converted in
        // place, 12 with 1 becoming F12 with 0, so the period keeps it. With more links, renaming
        // it would alter other periods or calendars, so just this period leaves it.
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

}  // namespace nv
