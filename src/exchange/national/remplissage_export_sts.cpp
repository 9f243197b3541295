// The export fillers of the STS-Web tables that stand on the base alone (the establishment, the year, the
// contracts, the national kinds of additional hours, MEF-STAT4, functions, course modalities, the daily hours), the
// rhythms' codes after the filling, the classes of a group, the weighting rates of the services and of their teachers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <unordered_map>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/ponderations_calendriers.h"
#include "exchange/national/import_export.h"
#include "exchange/national/remplissage_export_sts_commun.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/objectdb/transitoires.h"
#include "kernel/liste_net_bases.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using enum TypeArticle;

// The base of the current rank, or null when looking it up raises EConversionBase; other
// exceptions pass through. The fillers test the pointer and do without the base instead of
// failing.
TBaseXiDrv* BaseDrvRemplie() {
  try {
    return &BaseXiDrvDeNumero(RangBaseCourante());
  } catch (const EConversionBase&) {
    return nullptr;
  }
}

}  // namespace

// A new record of the table filled by ARemplir, its number (AucunArticle and the table's error when
// refused); AAncien's translation recorded on success when not 0.
uint32_t CreerEnregistrementSTS(TTableImportExport& ATable, sts::TImportExport* AImportExport, uint32_t AAncien,
                                const std::function<void(TArticle&)>& ARemplir, IPtr<IErreurStatut>& AErreur) {
  // Cleared at each call, so a loop that passes the same variable again ends with the outcome of
  // its last creation, not with an earlier failure.
  AErreur = nullptr;
  // exact: every table of the engine holds records of the exchange.
  auto* article =
      static_cast<TArticleImportExport*>(TArticle::CreerTransitoire(ATable.ClasseArticle(), nullptr, AucunArticle));
  // The record is tied to the exchange while it is filled and created, then untied before its
  // release.
  article->SetImportExport(AImportExport);
  ARemplir(*article);
  const auto numero = static_cast<uint32_t>(ATable.CreerArticle(article));
  article->SetImportExport(nullptr);
  article->LibererTransitoire();
  // The table's error text is read right after the refusal, before another operation on the table
  // can replace it.
  if (numero == static_cast<uint32_t>(AucunArticle)) {
    AErreur = IPtr<IErreurStatut>(Creer<TErreurStatut>(ATable.ClassName() + " : " + ATable.StrDerniereErreur(),
                                                       TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG}));
    return numero;
  }
  // Maps the number in the base to the number of the new record, so that other tables can refer to
  // it. 0 means that the record has no counterpart in the base.
  if (AAncien != 0) ATable.AddTranslation(AAncien, numero);
  return numero;
}

uint32_t CreerEnregistrementSTS(TTableImportExport& ATable, sts::TImportExport* AImportExport,
                                const std::function<void(TArticle&)>& ARemplir, IPtr<IErreurStatut>& AErreur) {
  return CreerEnregistrementSTS(ATable, AImportExport, 0, ARemplir, AErreur);
}

// A record is created even without a base or its establishment requests: the number is then an
// empty string. Without an exchange the establishment is 0, so no translation is recorded.
IPtr<IErreurStatut> TTableImportExportUAJ::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiDrv* base = BaseDrvRemplie();
  const uint32_t etablissement = AImportExport ? AImportExport->NumeroEtablissementBase() : 0;
  const std::string rne = base && base->FRequetesEtablissementBase
                              ? base->FRequetesEtablissementBase->NumeroRNE(etablissement)
                              : std::string();
  if (AImportExport) AImportExport->PatienceStepIt();
  IPtr<IErreurStatut> erreur;
  CreerEnregistrementSTS(
      *this, AImportExport, etablissement, [&](TArticle& a) { a.SetChampString(0, rne); }, erreur);
  return erreur;
}

IPtr<IErreurStatut> TTableImportExportAnneeScolaire::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiDrv* base = BaseDrvRemplie();
  // Without a base or its year parameters the record is still created, with the year 0.
  const int32_t annee = base && base->FParametresAnnee ? base->FParametresAnnee->AnneePremiereDate() : 0;
  if (AImportExport) AImportExport->PatienceStepIt();
  IPtr<IErreurStatut> erreur;
  CreerEnregistrementSTS(
      *this, AImportExport, 0, [&](TArticle& a) { a.SetChampCardinal(0, static_cast<uint32_t>(annee)); }, erreur);
  return erreur;
}

IPtr<IErreurStatut> TTableImportExportTypeAHE::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiDrv* base = BaseDrvRemplie();
  if (!base || !base->FAHE) return nullptr;
  for (const uint32_t numero : base->FAHE->NumerosArticles()) {
    if (AImportExport) AImportExport->PatienceStepIt();
    TypeAHE type;
    // Keeps the kinds marked DepuisGEP that have a code; the others get neither a record nor a
    // translation.
    if (!base->FAHE->TryGet(numero, type) || !type.DepuisGEP || std::string(type.Code).empty()) continue;
    IPtr<IErreurStatut> erreur;
    CreerEnregistrementSTS(
        *this, AImportExport, numero,
        [&](TArticle& a) {
          a.SetChampString(0, type.Code);
          a.SetChampString(1, type.Libelle);
          a.SetChampString(2, type.LibelleLong);
        },
        erreur);
    // A kind refused (a code met twice) does not stop the others.
    if (AImportExport) AImportExport->AddTrace(erreur);
  }
  return nullptr;
}

IPtr<IErreurStatut> TTableImportExportContrat::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiDrv* base = BaseDrvRemplie();
  if (!base || !base->FContrat) return nullptr;
  auto numeros = base->FContrat->NumerosArticles();
  // Sorted by number, so the records are created in the same order whatever order the table lists
  // them in.
  std::sort(numeros.begin(), numeros.end());
  IPtr<IErreurStatut> derniere;
  for (const uint32_t numero : numeros) {
    // The table's empty article stands for no contract and is not exported.
    if (numero == base->FContrat->NumeroArticleVide()) continue;
    TypeContrat contrat;
    if (!base->FContrat->TryGet(numero, contrat)) continue;
    CreerEnregistrementSTS(
        *this, AImportExport, numero, [&](TArticle& a) { a.SetChampString(0, contrat.Code); }, derniere);
  }
  return derniere;
}

IPtr<IErreurStatut> TTableImportExportMEFStat4::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiDrv* base = BaseDrvRemplie();
  if (!base || !base->FMEFStat4GEP) return nullptr;
  IPtr<IErreurStatut> derniere;
  for (const uint32_t numero : base->FMEFStat4GEP->NumerosArticles()) {
    TypeMEFStat4GEP mef;
    if (!base->FMEFStat4GEP->TryGet(numero, mef)) continue;
    // Fields 0 and 3 alone are filled, the code and the allowance flag; fields 1 and 2 are left as
    // the new record has them.
    CreerEnregistrementSTS(
        *this, AImportExport, numero,
        [&](TArticle& a) {
          a.SetChampString(0, mef.Code);
          a.SetChampBooleen(3, mef.IndemnitePP);
        },
        derniere);
  }
  return derniere;
}

IPtr<IErreurStatut> TTableImportExportFonction::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiDrv* base = BaseDrvRemplie();
  if (!base || !base->FProfesseurGEP || !AImportExport) return nullptr;
  for (const uint32_t numero : base->FProfesseurGEP->NumerosArticles()) {
    TypeProfesseurGEP prof;
    if (!base->FProfesseurGEP->TryGet(numero, prof)) continue;
    const std::string code(prof.Fonction);
    // The functions come from the codes the teachers carry, not from a table of functions. The
    // number returned is not used: the call is made for its effect on the exchange's function
    // table, and is repeated when several teachers share a code.
    if (!code.empty()) AImportExport->GetNumeroArticle(code, AR_FONCTION, false, nullptr, true);
  }
  return nullptr;
}

IPtr<IErreurStatut> TTableImportExportModCours::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FModalite || !base->FModaliteGEP) return nullptr;
  // The national modality of "CG", for the modalities without one.
  uint32_t cg = 0;
  if (const uint32_t modaliteCG = base->FModalite->NumeroArticleDeCode(TypeChaineCourte2("CG"))) {
    TypeModalite m;
    if (base->FModalite->TryGet(modaliteCG, m)) cg = m.NumeroModaliteGEP;
  }
  IPtr<IErreurStatut> derniere;
  for (const uint32_t numero : base->FModalite->NumerosArticles()) {
    if (AImportExport) AImportExport->PatienceStepIt();
    TypeModalite modalite;
    if (!base->FModalite->TryGet(numero, modalite)) continue;
    // The modality's own national number comes first, then that of "CG". With cg at 7, a modality
    // holding 0 is exported under 7 and one holding 3 under 3; when both are 0 the modality is
    // skipped.
    const uint32_t nationale = modalite.NumeroModaliteGEP != 0 ? modalite.NumeroModaliteGEP : cg;
    TypeModaliteGEP gep;
    if (nationale == 0 || !base->FModaliteGEP->TryGet(nationale, gep)) continue;
    const std::string code(gep.Code);
    IPtr<IErreurStatut> erreur;
    CreerEnregistrementSTS(
        *this, AImportExport, numero, [&](TArticle& a) { a.SetChampString(0, code); }, erreur);
    // A national code met twice: one record, every modality translated to it.
    if (erreur && AImportExport) {
      // A refusal is taken for a duplicate code when the code can be found in the table. The
      // modality is then translated to the record already there and the error dropped, so two
      // modalities of one national code share one record.
      const uint32_t existant = AImportExport->GetNumeroArticle(code, AR_MOD_COURS, false, nullptr, false);
      if (existant != static_cast<uint32_t>(AucunArticle)) {
        AddTranslation(numero, existant);
        erreur = nullptr;
      }
    }
    // Holds the outcome of the last modality that reached creation; skipped modalities leave it
    // unchanged.
    derniere = erreur;
  }
  return derniere;
}

IPtr<IErreurStatut> TTableImportExportHoraires::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FParametresGrille || !base->FParametresLibelle) return nullptr;
  const TParametresGrille& grille = *base->FParametresGrille;
  // A TDateTime counts in days, hence 1440 minutes. Rounding absorbs the error of the fraction:
  // 0.34375 gives 495, which texte below writes as "0815".
  const auto minutes = [](TDateTime AHeure) { return static_cast<uint32_t>(std::lround(AHeure * 1440.0)); };
  const auto texte = [](uint32_t AMinutes) {
    char t[16];
    std::snprintf(t, sizeof t, "%.2u%.2u", AMinutes / 60, AMinutes % 60);
    return std::string(t);
  };
  const uint32_t places = grille.PlacesParJour();
  IPtr<IErreurStatut> derniere;
  for (uint32_t jour = 1; jour <= 7; ++jour) {
    if (AImportExport) AImportExport->PatienceStepIt();
    // The exported day runs from 1 to 7, the grid's weekday from 0 to 6.
    const auto hebdo = static_cast<int32_t>(jour - 1);
    bool ouvre = false;
    const int32_t p = grille.JourHebdoEnJourZyV(hebdo, ouvre);
    // A grid without places has to stop here, because places - 1 below is unsigned and would wrap
    // round to a huge index.
    if (!ouvre || p < 0 || places == 0) continue;
    const bool matinLibre = grille.JoursLibres()[0][static_cast<size_t>(p)];
    const bool apresMidiLibre = grille.JoursLibres()[1][static_cast<size_t>(p)];
    // A day free both morning and afternoon gets no record.
    if (matinLibre && apresMidiLibre) continue;
    const uint32_t fin1 = grille.DemiPension().FFinDemiPension;
    // A day worked in the afternoon alone starts at the first lunch place, and one worked in the
    // morning alone ends at the last. With 10 places, a lunch start of 4 and a lunch end of 6, the
    // afternoon covers places 4 to 9 and the morning places 0 to 5.
    const uint32_t debutIndex = matinLibre ? grille.DemiPension().FDebutDemiPension : 0;
    // A lunch end of 0 stays 0, since taking 1 from it would wrap round.
    const uint32_t finIndex = apresMidiLibre ? (fin1 == 0 ? 0 : fin1 - 1) : places - 1;
    uint32_t debut = minutes(base->FParametresLibelle->HeureLibelle(TypePositionPlage::H_Debut, debutIndex));
    // A time of 0 minutes is taken as no time set. The default start is 12:00 (720) when the day
    // begins at the lunch break and 08:00 (480) when it begins at place 0.
    if (debut == 0) debut = debutIndex != 0 ? 720 : 480;
    uint32_t fin = minutes(base->FParametresLibelle->HeureLibelle(TypePositionPlage::H_Fin, finIndex));
    if (fin == 0) fin = debut + (finIndex + 1) * grille.DureePlaceEnMinutes();
    IPtr<IErreurStatut> erreur;
    CreerEnregistrementSTS(
        *this, AImportExport, 0,
        [&](TArticle& a) {
          a.SetChampCardinal(0, jour);
          a.SetChampString(1, texte(debut));
          a.SetChampString(2, texte(fin));
        },
        erreur);
    derniere = erreur;
  }
  return derniere;
}

// Limits the allowances per class and per teacher once the table is filled: two of each for an
// establishment marked Sensible, one otherwise or when the establishment can't be read. The
// surplus records are deleted and a warning is added for each kind of excess.
IPtr<IErreurStatut> TTableImportExportINDEMNITE::PostTraitement(sts::TImportExport* AImportExport) {
  bool sensible = false;
  if (TBaseXiDrv* base = BaseDrvRemplie(); base && base->FEtablissementBase && AImportExport) {
    TypeEtablissementBase ligne;
    sensible = base->FEtablissementBase->TryGet(AImportExport->NumeroEtablissementBase(), ligne) && ligne.Sensible;
  }
  const uint32_t limite = sensible ? 2 : 1;
  // The numbers are collected before the walk because deleting a record shifts the ranks after it;
  // the numbers stay valid.
  std::vector<TypeNumeroArticle> numeros;
  for (TypeRangArticle rang = 1; rang <= NombreArticles(); ++rang) numeros.push_back(NumeroDuRang(rang, 0));
  std::unordered_map<uint32_t, uint32_t> parStructure, parIndividu;
  bool excesStructure = false, excesIndividu = false;
  for (const TypeNumeroArticle numero : numeros) {
    TArticle* a = AccederParNumero(numero, maTable);
    if (!a) continue;
    // Only the allowances kept count: a teacher who lost one for a class keeps his place for another.
    uint32_t& s = parStructure[a->GetChampCardinal(1)];
    uint32_t& i = parIndividu[a->GetChampCardinal(0)];
    // The excess is noted for both limits before the decision, so a record over both raises both
    // flags although it is deleted once.
    excesStructure = excesStructure || s + 1 > limite;
    excesIndividu = excesIndividu || i + 1 > limite;
    // With a limit of 1 and the records T1-C1, T2-C1, T2-C2 in that order, the first is kept, the
    // second is deleted because C1 is full, and the third is kept because T2 still counts 0. The
    // order of the records thus decides who keeps an allowance.
    if (s + 1 > limite || i + 1 > limite) {
      SupprimerArticle(numero);
    } else {
      ++s;
      ++i;
    }
  }
  // One warning for the whole table, however many records were deleted.
  if (AImportExport && excesStructure)
    AImportExport->AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ExcesProfPrincParClasse);
  if (AImportExport && excesIndividu)
    AImportExport->AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ExcesIndemniteProfPPParProf);
  return nullptr;
}

IPtr<IErreurStatut> TTableImportExportAlternances::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiDrv* base = BaseDrvRemplie();
  if (!base || !base->FAlternance || !base->FParametresAnnee) return nullptr;
  const TypeDomainesFrequences& frequences = base->FParametresAnnee->DomainesFrequences();
  for (const uint32_t numero : base->FAlternance->NumerosArticles()) {
    if (AImportExport) AImportExport->PatienceStepIt();
    TypeAlternance alternance;
    if (!base->FAlternance->TryGet(numero, alternance) || alternance.DomaineAlternance.EstVide()) continue;
    // A rhythm of exactly one frequency.
    int32_t nombre = 0;
    size_t frequence = 0;
    for (size_t f = 0; f < frequences.size(); ++f)
      if (alternance.ChoixFrequence.Contient(static_cast<TypeFrequencePlace>(f))) {
        ++nombre;
        frequence = f;
      }
    // The rhythm must also share something with the domain its frequency has in this year; an
    // empty intersection means it never takes place, and it is not exported.
    if (nombre != 1 || (alternance.DomaineAlternance * frequences[frequence]).EstVide()) continue;
    IPtr<IErreurStatut> erreur;
    CreerEnregistrementSTS(
        *this, AImportExport, numero,
        [&](TArticle& a) {
          a.SetChampString(0, alternance.Code);
          a.SetChampString(1, alternance.Code);
          a.SetChampString(2, std::string());
        },
        erreur);
    // The first refused rhythm ends the filling, so the rhythms after it get no record or
    // translation.
    if (erreur) return erreur;
  }
  return nullptr;
}

IPtr<IErreurStatut> TTableImportExportAlternances::PostTraitement(sts::TImportExport* AImportExport) {
  // The codes are rewritten for the two export treatments alone; with another treatment the table
  // stays as it is.
  if (!AImportExport || (AImportExport->TypeTraitement() != TypeTraitementGEP::TG_ExporterAvecAssistant &&
                         AImportExport->TypeTraitement() != TypeTraitementGEP::TG_ExporterSansAssistant))
    return nullptr;
  // The numbers first: the codes change the index walked.
  const int32_t index = TArticleImportExport::NumeroIndex(ClasseArticle(), 0);
  std::vector<TypeNumeroArticle> numeros;
  for (TypeRangArticle rang = 1; rang <= NombreArticles(); ++rang) numeros.push_back(NumeroDuRang(rang, index));
  for (const TypeNumeroArticle numero : numeros) {
    // exact: as in the other tables of the engine.
    auto* article = static_cast<TArticleImportExport*>(AccederParNumero(numero, maTransitoire));
    if (!article) continue;
    std::string code = article->GetChampString(0);
    // Apostrophes are removed and the result goes to both fields, so "A'1" becomes "A1" in each.
    std::erase(code, '\'');
    article->SetChampString(0, code);
    article->SetChampString(1, code);
    // A refused change, such as a code that has become the same as another, is traced as a warning
    // and the next rhythm is handled.
    if (IPtr<IErreur> erreur = article->Modifier(nullptr))
      AImportExport->AddTrace(IPtr<IErreurStatut>(
          Creer<TErreurStatut>(erreur->GetMessage(), TypeErreurStatuts{TS_WARNING, TS_TRACEDEBUG})));
    article->LibererTransitoire();
  }
  return nullptr;
}

// Keeps one record for each pair of division and group: the first call creates it, and later calls
// add their headcount to it. Calls with 12 then 5 for the same pair leave 17.
IPtr<IErreurStatut> TTableImportExportDivisionAppartenance::CreerOuModifierDivisionAppartenance(
    uint32_t ANumeroGroupe, uint32_t ANumeroDivision, uint32_t AEffectif) {
  const int32_t index = TArticleImportExport::NumeroIndex(ClasseArticle(), 0);
  // A transient record carrying the two key fields serves as the search key and is released as
  // soon as the search is done.
  TArticle* cle = TArticle::CreerTransitoire(ClasseArticle(), nullptr, AucunArticle);
  cle->SetChampCardinal(0, ANumeroDivision);
  cle->SetChampCardinal(1, ANumeroGroupe);
  TypeResultatRecherche resultat = rrPasTrouve;
  // An empty table is not searched: resultat keeps rrPasTrouve and the pair is created. rang is
  // meaningful only after rrExact.
  const TypeRangArticle rang = NombreArticles() > 0 ? ChercherRangArticle(cle, index, resultat) : AucunArticle;
  cle->LibererTransitoire();
  IPtr<IErreurStatut> erreur;
  // The pair is created even with a headcount of 0, so the link between division and group exists
  // without pupils.
  if (resultat != rrExact) {
    CreerEnregistrementSTS(
        *this, nullptr, 0,
        [&](TArticle& a) {
          a.SetChampCardinal(0, ANumeroDivision);
          a.SetChampCardinal(1, ANumeroGroupe);
          a.SetChampCardinal(2, AEffectif);
        },
        erreur);
    return erreur;
  }
  // Adding 0 would change nothing, so the existing record is not rewritten.
  if (AEffectif == 0) return nullptr;
  TArticle* article = AccederParNumero(NumeroDuRang(rang, index), maTransitoire);
  article->SetChampCardinal(2, article->GetChampCardinal(2) + AEffectif);
  if (IPtr<IErreur> e = article->Modifier(nullptr))
    erreur = IPtr<IErreurStatut>(Creer<TErreurStatut>(e->GetMessage(), TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG}));
  article->LibererTransitoire();
  return erreur;
}

bool TTableImportExportService::GetTauxPonderation(uint32_t ANumeroPonderation, double& ATauxPonderation) {
  // Set before the first return, so the caller has a usable rate even on false.
  ATauxPonderation = 1.0;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FPonderation) return false;
  // The neutral weighting is accepted at 1.0 without its record being read.
  if (ANumeroPonderation == base->FPonderation->NumeroPonderationNeutre()) return true;
  TypePonderation ponderation;
  if (!base->FPonderation->TryGet(ANumeroPonderation, ponderation)) return false;
  ATauxPonderation = TXiPonderation::Valeur(ponderation);
  // The rate handed back is the weighting's own even when the answer is false; false then says
  // that it neither came from STS-Web nor matches a known rate.
  return ponderation.DepuisSTSWEB || ExistePonderationDeTaux(ATauxPonderation);
}

// Gives the single rate a teacher's record can carry when lessons of different rates are added to
// it. It remembers the hours per rate for each record and answers their weighted mean if that is a
// known rate, or else the rate with the most hours; ATauxcalcule tells which case applied.
double TTableImportExportEnseignant::GetTauxPonderation(TArticleImportExport* AArticleEnseignant, TypeDuree ADureeCours,
                                                        double ATauxPond, TypeFlagPonderation& ATauxcalcule) {
  const std::string cle = std::to_string(AArticleEnseignant->NumeroArticle());
  auto it = FMemServiceProfTauxPond.find(cle);
  if (it == FMemServiceProfTauxPond.end()) {
    const TypeDuree heures = AArticleEnseignant->GetChampDuree(3);
    const double taux = AArticleEnseignant->GetChampReal(4);
    // As long as the record has no hours or already has the lesson's rate, nothing is remembered:
    // the hours and rate in the record itself are enough.
    if (heures.EstNulle() || heures.EnReel(TypeDuree::UnitesHeures) == 0 || taux == ATauxPond) {
      ATauxcalcule = TypeFlagPonderation::fpConstante;
      return ATauxPond;
    }
    // The first differing rate opens the memory with what the record held so far. From then on
    // fields 3 and 4 are no longer read here, so each lesson must be passed to this method for the
    // totals to hold.
    it = FMemServiceProfTauxPond.emplace(cle, std::vector<THeuresATaux>{{heures, taux}}).first;
  }
  std::vector<THeuresATaux>& paires = it->second;
  // The rates are compared exactly: two that differ in their last bits make two pairs.
  auto meme = std::find_if(paires.begin(), paires.end(), [&](const THeuresATaux& p) { return p.Taux == ATauxPond; });
  if (meme != paires.end())
    meme->Duree = meme->Duree + ADureeCours;
  else
    paires.push_back({ADureeCours, ATauxPond});
  double total = 0, pondere = 0;
  // Taken after the push_back above, which may move the vector's elements and leave an earlier
  // pointer dangling.
  const THeuresATaux* dominante = &paires.front();
  for (const THeuresATaux& p : paires) {
    const double h = p.Duree.EnReel(TypeDuree::UnitesHeures);
    total += h;
    pondere += h * p.Taux;
    const double hd = dominante->Duree.EnReel(TypeDuree::UnitesHeures);
    // On equal hours the higher rate wins: 2 h at 1.0 and 2 h at 1.1 give 1.1, whatever their
    // order.
    if (h > hd || (h == hd && p.Taux > dominante->Taux)) dominante = &p;
  }
  // A record with 3 h at 1.0 and a lesson of 1 h at 1.1 give 4.1 / 4 = 1.025. If 1.025 is a known
  // rate it is returned as fpCalculee; if not, 1.0 is returned as fpAlteree, having the most
  // hours. A total of 0 hours falls back on the lesson's rate, which avoids a division by zero.
  const double moyenne = total > 0 ? pondere / total : ATauxPond;
  if (moyenne == 1.0 || ExistePonderationDeTaux(moyenne)) {
    ATauxcalcule = TypeFlagPonderation::fpCalculee;
    return moyenne;
  }
  ATauxcalcule = TypeFlagPonderation::fpAlteree;
  return dominante->Taux;
}

}  // namespace nv
