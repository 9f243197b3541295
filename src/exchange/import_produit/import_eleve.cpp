/*
 * Imports one pupil per source line into the current base, through the base's services. The start
 * of the import makes sure the base manages pupils; then each line finds or creates its pupil,
 * edits copies of the stored record and contact details, and writes both in one call if something
 * changed. Classes, options, families and the two responsibles follow, because they all need the
 * pupil's number. The declared field objects hold the current line's values and are what every
 * later step reads. Reference entries are found or created on the way, and creations are counted
 * for the report. In simulation a line is accepted without touching the base.
 */
#include "exchange/import_produit/import_eleve.h"

#include <string>

#include "core/chaines.h"
#include "engine/domain/gestion_eleve.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/options_import_export_zyv.h"
#include "exchange/import_produit/recherches_import.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_eleves.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

// A call of the current base's service I inside a guard: whether it raised nothing.
template <class I, class F>
bool AppelGarde(F&& AAppel) {
  // A missing service and an exception both come back as false, so the caller cannot tell them
  // apart and no exception leaves this function. Results that AAppel stores in captured variables
  // count only when this returns true.
  try {
    IPtr<I> service = ServiceCourant<I, TBaseXiZYV>();
    if (!service) return false;
    AAppel(*service);
    return true;
  } catch (...) {
    return false;
  }
}

// Texts compared trimmed, case and accents aside.
bool MemeTexte(const std::string& A, const std::string& B) { return ComparerChainesLocale(Rogner(A), Rogner(B)) == 0; }

// Assigns only on a real difference and raises AChange. The flag is never lowered here, so one
// flag can gather the outcome of a long series of calls and decide at the end whether a write is
// needed.
template <class T, class V>
void Affecter(T& ACible, const V& AValeur, bool& AChange) {
  if (!(ACible == AValeur)) {
    ACible = AValeur;
    AChange = true;
  }
}

}  // namespace

// Runs a find-or-create step and counts one creation of AEntite if the step says it made one. The
// number is passed on as it is; callers treat 0 as nothing found and leave the stored value alone.
template <class F>
uint32_t TImportEleve::Compter(const char* AEntite, F&& AFaire) {
  // Starts at false, so a step that merely finds an entry may leave the flag untouched.
  bool cree = false;
  const uint32_t numero = AFaire(cree);
  if (cree) AjouterCreationEntite(AEntite, false, 1);
  return numero;
}

// The comparison is not symmetrical: a blank line in ASecond counts as the same address. With "1
// rue X" first and "" second the answer is false; with the two swapped it is true. Callers must
// keep the order.
bool AdressesDifferentes(const TypeCoordonnees& APremier, const TypeCoordonnees& ASecond) {
  auto differe = [](const std::string& A, const std::string& B) { return !Rogner(B).empty() && !MemeTexte(A, B); };
  if (differe(APremier.Adresse1, ASecond.Adresse1) || differe(APremier.Adresse2, ASecond.Adresse2) ||
      differe(APremier.Adresse3, ASecond.Adresse3) || differe(APremier.Adresse4, ASecond.Adresse4) ||
      differe(APremier.CodePostal, ASecond.CodePostal))
    return true;
  // The city follows the same rule, with 0 as the blank value.
  return ASecond.NumeroVille != 0 && ASecond.NumeroVille != APremier.NumeroVille;
}

// ---- fields ------------------------------------------------------------------------------------------

namespace {

// A composite of a description and its code, the description mandatory when said.
TChampImport* Couple(const char* ANom, TChampImportString*& ALibelle, const char* ANomLibelle, int32_t ALongueur,
                     bool AObligatoire, TChampImportString*& ACode, const char* ANomCode, int32_t ALongueurCode) {
  // Each assignment inside the braces stores the new field in the caller's member while handing
  // the same object to the composite. The braces are evaluated left to right, so the description
  // comes before its code.
  return CreerComposite<TChampImport>(ANom, false,
                                      {ALibelle = Creer<TChampImportString>(ANomLibelle, AObligatoire, ALongueur),
                                       ACode = Creer<TChampImportString>(ANomCode, false, ALongueurCode)});
}

}  // namespace

// Each object given to AjouterChamp is also kept in a member, which is how the later methods reach
// the line's values. The base class declares its own fields first.
void TImportEleve::DeclarerChamps() {
  TImportZYV::DeclarerChamps();
  // Name and first name are the only plain pupil fields declared mandatory; with the birth date
  // they form the key TrouverOuCreerEleve searches on.
  AjouterChamp(FNom = Creer<TChampImportString>("NOM", true, 25));
  AjouterChamp(FPrenom = Creer<TChampImportString>("PRENOM", true, 25));
  AjouterChamp(FDateNaiss = Creer<TChampImportDate>("DATEDENAIS", false));
  AjouterChamp(FLieuNaiss = Creer<TChampImportString>("LIEUNAISS", false, 36));
  AjouterChamp(FNation = Creer<TChampImportString>("NATIONALIT", false, 30));
  AjouterChamp(FSexe = Creer<TChampImportSexeZYV>("SEXE", false));
  AjouterChamp(FNumNation = Creer<TChampImportString>("NUMERONATI", false, 16));
  AjouterChamp(FFamille = Creer<TChampImportFamillesZYV>("FAMILLE", false, TypeGenreFamille::FamEleve));
  AjouterChamp(FDateSortie = Creer<TChampImportDate>("DateSortie", false));
  // The composite is optional as a whole, but its description is mandatory within it.
  AjouterChamp(Couple("MOTIFS", FMotifSortie, "MotifLib", 40, true, FMotifSortieCode, "MotifCode", 2));
  AjouterChamp(Couple("PROV", FProvenance, "ProvLib", 40, true, FProvenanceCode, "ProvCode", 1));
  AjouterChamp(FAdhTransport = Creer<TChampImportBoolean>("AdhTransp", false));
  AjouterChamp(FEmail = Creer<TChampImportString>("EMAIL", false, 60));
  for (int32_t i = 0; i < 4; ++i)
    AjouterChamp(FAdresse[i] = Creer<TChampImportString>("ADRESSE" + std::to_string(i + 1), false, 32));
  AjouterChamp(FCodePostal = Creer<TChampImportString>("CP", false, 5));
  AjouterChamp(FVille = Creer<TChampImportString>("VILLE", false, 30));
  AjouterChamp(FPays = Creer<TChampImportString>("PAYS", false, 30));
  AjouterChamp(FIndic = Creer<TChampImportTelephone>("INDIC", false, 20));
  AjouterChamp(FTel = Creer<TChampImportTelephone>("PORTABLE", false, 20));
  AjouterChamp(FAvecSMS = Creer<TChampImportBoolean>("Sms", false));

  // Both years from one template: the previous year's names end in "Prec".
  auto annee = [this](TypeImportInfoAnnee& A, TypeGenreAnnee AGenre) {
    const bool prec = AGenre == TypeGenreAnnee::IA_Precedente;
    // The suffix is the only difference between most names of the two years: for k = 0 below, the
    // current year declares "Options1" and the previous one "OptionsPrec1".
    const std::string s = prec ? "Prec" : "";
    A.GenreAnnee = AGenre;
    for (int32_t k = 0; k < 12; ++k)
      AjouterChamp(A.Options[k] = Creer<TChampImportString>("Options" + s + std::to_string(k + 1), false, 30));
    // The current class uses a structure field, which PlacerDansClasses reads as class, partition
    // and part. The previous year's class is plain text, copied as a name into the pupil's record.
    if (prec)
      AjouterChamp(FClassePrec = Creer<TChampImportString>("ClassePrec", false, 16));
    else
      AjouterChamp(FClasseEnCours = Creer<TChampImportStructuresZYV>("Classe", false));
    AjouterChamp(A.Formation = Creer<TChampImportString>("Formation" + s, false, 40));
    AjouterChamp(A.Redouble = Creer<TChampImportBoolean>("REDOUBLANT" + s, false));
    AjouterChamp(A.RegimeEleve = Creer<TChampImportString>("Regime" + s, false, 50));
    AjouterChamp(
        CreerComposite<TChampImport>(prec ? "RSP" : "RS", false,
                                     {A.RegimeSortie = Creer<TChampImportString>("RegLib" + s, true, 255),
                                      A.RegimeSortie_Code = Creer<TChampImportString>("RegCode" + s, false, 3)}));
    // The status description is mandatory in its composite for the current year only.
    AjouterChamp(
        CreerComposite<TChampImport>(prec ? "SEP" : "SE", false,
                                     {A.StatutEleve = Creer<TChampImportString>("StatLib" + s, !prec, 40),
                                      A.StatutEleve_Code = Creer<TChampImportString>("StatCode" + s, false, 2)}));
    AjouterChamp(A.DateDebutScol = Creer<TChampImportDate>("DebutScol" + s, false));
    AjouterChamp(A.DateFinScol = Creer<TChampImportDate>("FinScol" + s, false));
  };
  annee(FAnneeEnCours, TypeGenreAnnee::IA_EnCours);
  annee(FAnneePrecedente, TypeGenreAnnee::IA_Precedente);

  // Both responsibles from one template; the inner composites keep responsible 1's names.
  auto responsable = [this](TypeImportResponsable& R, int32_t AN) {
    // Gives names such as "R1_Nom" and "R2_Nom", so the same column template serves both
    // responsibles without a clash.
    const std::string p = "R" + std::to_string(AN) + "_";
    R.NumeroResp = AN;
    auto chaine = [&](const char* ANom, int32_t ALongueur, bool AObligatoire = false) {
      return Creer<TChampImportString>(p + ANom, AObligatoire, ALongueur);
    };
    auto telephone = [&](const char* ANom) { return Creer<TChampImportTelephone>(p + ANom, false, 20); };
    // Gathers the sub-fields in their display order while filling R; they reach the import only
    // through the composite built at the end, not one by one.
    std::vector<TChampImportExport*> champs{R.Nom = chaine("Nom", 25, true), R.Prenom = chaine("Prenom", 25, true)};
    for (int32_t i = 0; i < 4; ++i) champs.push_back(R.Adresse[i] = chaine(("AD" + std::to_string(i + 1)).c_str(), 32));
    champs.push_back(R.CodePostal = chaine("CP", 5));
    champs.push_back(R.Ville = chaine("Ville", 30));
    champs.push_back(R.Pays = chaine("Pays", 30));
    champs.push_back(R.Email = chaine("Email", 60));
    champs.push_back(R.Tel = telephone("Fixe"));
    champs.push_back(R.Indic = telephone("INDIC"));
    champs.push_back(R.Portable = telephone("Portable"));
    champs.push_back(R.AutreTel = telephone("Bureau"));
    champs.push_back(R.Courrier = Creer<TChampImportBoolean>(p + "Courrier", false));
    // The relationship's description is mandatory for responsible 1 and optional for responsible
    // 2.
    champs.push_back(CreerComposite<TChampImport>(
        "R1PARENT", false, {R.Parente = chaine("Parente", 40, AN == 1), R.Parente_Code = chaine("ParenteCod", 1)}));
    champs.push_back(CreerComposite<TChampImport>(
        "R1PROF", false, {R.Profession = chaine("Profession", 40), R.Profession_Code = chaine("ProfessionCod", 2)}));
    champs.push_back(CreerComposite<TChampImport>(
        "R1SITU", false, {R.Situation = chaine("Situation", 40), R.Situation_Code = chaine("SituationCod", 2)}));
    champs.push_back(R.Civilite = chaine("Civilite", 30));
    champs.push_back(R.AvecSMS = Creer<TChampImportBoolean>(p + "SMS", false));
    champs.push_back(R.AdrPrivee = Creer<TChampImportBoolean>(p + "AdrPrive", false));
    // The composite starts empty because its list is built at run time. It is optional as a whole,
    // although the name and first name inside it are mandatory.
    auto* composite = CreerComposite<TChampImport>("RESP" + std::to_string(AN), false, {});
    for (TChampImportExport* c : champs) composite->AddSousChamp(c);
    AjouterChamp(composite);
  };
  responsable(FResp1, 1);
  responsable(FResp2, 2);
}

void TImportEleve::PreparerImport(const TOptionsFormatImportExport* AOptions) {
  TImportZYV::PreparerImport(AOptions);
  // The class is checked before the cast. Options of another class, or none, leave the current
  // answer unchanged.
  if (AOptions && AOptions->InheritsFrom(TOptionsFormatImportZYV::ClasseStatique()))
    FAccepterGestionParEleves = static_cast<const TOptionsFormatImportZYV*>(AOptions)->FAccepterGestionParEleves;
}

// Asks the operator when dialogues are available; otherwise the answer taken from the import
// options in PreparerImport stands in for them.
bool TImportEleve::ConfirmerGestionParEleves() {
  if (const IPtr<IDialoguesGestionEleve> dialogues = GetDialoguesGestionEleve())
    return dialogues->ConfirmerOuiNon(QuestionEffectifsSaisis(false));
  return FAccepterGestionParEleves;
}

// Ends in one of three ways: nothing to do, pupil management switched on, or a cancellation
// exception that stops the import before its first line.
void TImportEleve::DebuterImport(TCorrespondanceImport* ACorresp) {
  TImportZYV::DebuterImport(ACorresp);
  FNbLigneIgnoree = 0;
  FFamille->InitialiserImport(ACorresp);
  // The family field is prepared even for a simulation, but everything below may ask a question or
  // change the base, so a simulation stops here.
  if (FEnSimulation || !FXiBase || !FXiBase->FParametresConfiguration) return;
  // Lives for the length of a real import; ValiderEtTransfererImport releases it.
  FRetenueLogins = std::make_unique<TRetenueTextesCryptes>();
  if (FXiBase->FParametresConfiguration->GestionParEleves()) return;
  // A refusal is raised before any parameter is changed.
  if (!ConfirmerGestionParEleves())
    throw ZYVExceptionAnnulation("La base ne gère pas les élèves : importation annulée");
  if (!AppelGarde<IServiceParametresConfiguration>(
          [](IServiceParametresConfiguration& S) { S.ModifierGestionParEleves(true); }))
    throw ZYVExceptionAnnulation("La gestion par élèves n'a pu être activée : importation annulée");
  // The operator agreed to lose the entered sizes; the common pupils' window may still turn it off.
  TerminerGestionEleves(*FXiBase, false, true);
  if (!FXiBase->FParametresConfiguration->GestionParEleves())
    throw ZYVExceptionAnnulation("La gestion par élèves a été abandonnée : importation annulée");
}

// The family field keeps its own counts while the lines are read, so its creations are reported
// here in one go instead of through Compter. A count of zero adds nothing to the report.
void TImportEleve::ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) {
  FRetenueLogins.reset();
  if (FFamille->FNbCreationFamille > 0) AjouterCreationEntite("Famille", false, FFamille->FNbCreationFamille);
  if (FFamille->FNbCreationSousFamille > 0)
    AjouterCreationEntite("SousFamille", false, FFamille->FNbCreationSousFamille);
}

// ---- the pupil ---------------------------------------------------------------------------------------

uint32_t TImportEleve::TrouverOuCreerEleve(bool& ACree) {
  // Returns the pupil's number, or 0 when none was found and none could be created. ACree is true
  // only once the new record has been found again in the table.
  ACree = false;
  TXiEleve* eleves = FXiBase->FEleve;
  TypeEleve modele{};
  eleves->InitialiserArticle(modele);
  modele.Nom = TypeChaineCourte25(FNom->FVal);
  modele.Prenom = TypeChaineCourte25(FPrenom->FVal);
  // A missing date is kept as 0, the same value ValiderTuple tests to see whether the stored date
  // may be filled in.
  const bool avecDate = FDateNaiss->ValeurEstRenseignee();
  modele.InfoNaissance.Date = avecDate ? FDateNaiss->FVal : 0;
  using R = TypeRechercheEleveCompatible;
  // The match can be looser than the full key, so the pupil found may still lack a first name or a
  // date; ValiderTuple completes those two afterwards.
  TypeRecherchesEleveCompatible recherches{R::RechercheEleveCompatibleComplet, R::RechercheEleveCompatibleAvecDateVide,
                                           R::RechercheEleveCompatibleAvecPrenomVide};
  // Without a date in the source line, one more kind of search is allowed, since the date cannot
  // tell pupils apart.
  if (!avecDate) recherches.Inclure(R::RechercheEleveCompatibleSansLaDate);
  if (const uint32_t trouve = FXiBase->FRequetesEleves->TrouverEleveCompatible(modele, recherches, false))
    return trouve;
  uint32_t cree = 0;
  if (!AppelGarde<IServiceEleve>([&](IServiceEleve& S) { S.CreerSurModele(modele, cree); })) return 0;
  // The record is looked up again by the same key as the model, already cut to 25 characters like
  // the stored names. If it cannot be found the line is refused, even though the service call
  // raised nothing.
  const uint32_t eleve = eleves->NumeroArticleDeNomPrenomEtDate(modele.Nom, modele.Prenom, modele.InfoNaissance.Date);
  if (!eleve) return 0;
  ACree = true;
  // The flag is written on the table's current record, so the move to the new pupil has to succeed
  // first. A record that already has the flag is not written again.
  if (eleves->AccederParNumero(eleve) && !eleves->ArticleCourant().EstExtrait) {
    eleves->ArticleCourant().EstExtrait = true;
    eleves->ModifierArticleCourant();
  }
  return eleve;
}

// Fills one year of the pupil's copy in memory and writes no pupil record; ValiderTuple does that
// later. Changes are reported through AChange, while the result only says whether the line uses at
// least one option column.
bool TImportEleve::RemplirAnnee(const TypeImportInfoAnnee& A, TCorrespondanceImport* ACorresp, TypeEleve& AEleve,
                                bool& AChange) {
  TypeInfoAnnee& annee = AEleve.InfosAnnees[A.GenreAnnee];
  auto utilise = [&](TChampImportExport* AChamp) { return ChampUtilise(ACorresp, AChamp); };
  // A regime that cannot be found or created gives 0, and the stored one is kept. The other
  // references below follow the same rule.
  if (utilise(A.RegimeEleve))
    if (const uint32_t regime =
            Compter("RegimeEleve", [&](bool& c) { return TrouverOuCreerRegimeEleve(A.RegimeEleve->FVal, c); }))
      Affecter(annee.NumeroRegimeEleve, regime, AChange);
  if (utilise(A.RegimeSortie_Code))
    if (const uint32_t regime = Compter("RegimeSortie", [&](bool& c) {
          return TrouverOuCreerRegimeSortie(A.RegimeSortie->FVal, A.RegimeSortie_Code->FVal, c);
        }))
      Affecter(annee.NumeroRegimeSortie, regime, AChange);
  // Once the column is mapped its value is taken as it is, so an imported false replaces a stored
  // true.
  if (ACorresp->ConcerneChamp(A.Redouble)) Affecter(annee.Redoublant, A.Redouble->FVal, AChange);
  // The text is first compared with each long label, case included. Failing that, it is read as
  // two codes side by side, and if that fails too the stored value stays.
  if (utilise(A.Formation)) {
    const std::string texte = A.Formation->FVal;
    uint32_t mef = 0;
    for (uint32_t m : FXiBase->FMEF->NumerosArticles())
      if (std::string(FXiBase->FMEF->Get(m).LibelleLong) == texte) {
        mef = m;
        break;
      }
    // Tries each cut of the text until a pair of codes exists. For "ABC12345", k = 1 tries "A" and
    // "BC123", k = 2 tries "AB" and "C1234", and k = 3 tries "ABC" and "12345". Trimming both
    // halves also allows a space between the codes. The first pair found wins.
    for (size_t k = 1; !mef && k < texte.size(); ++k) {
      const std::string code1(Rogner(texte.substr(0, k))), code2(Rogner(texte.substr(k, 5)));
      // The first code holds six characters at most, and the trimmed prefix never gets shorter as
      // k grows, so no later cut could fit.
      if (code1.size() > 6) break;
      mef = FXiBase->FMEF->NumeroArticleDesParCodes(TypeChaineCourte6(code1), TypeChaineCourte5(code2));
    }
    if (mef) Affecter(annee.NumeroMEF, mef, AChange);
  }
  if (A.GenreAnnee == TypeGenreAnnee::IA_Precedente && utilise(FClassePrec))
    Affecter(annee.NomClasse, TypeChaineCourte16(FClassePrec->FVal), AChange);
  if (utilise(A.StatutEleve))
    if (const uint32_t statut = Compter("StatutEleve", [&](bool& c) {
          return TrouverOuCreerStatutEleve(A.StatutEleve->FVal, A.StatutEleve_Code->FVal, c);
        }))
      Affecter(annee.NumeroStatutEleve, statut, AChange);
  if (utilise(A.DateDebutScol)) Affecter(annee.DateDebutScolarite, A.DateDebutScol->FVal, AChange);
  if (utilise(A.DateFinScol)) Affecter(annee.DateFinScolarite, A.DateFinScol->FVal, AChange);
  for (TChampImportString* option : A.Options)
    if (utilise(option)) return true;
  return false;
}

void TImportEleve::PlacerDansClasses(int32_t ANumeroLigne, uint32_t AEleve) {
  // One cell can name several structures, each handled on its own. A level is looked up only when
  // its parent has a number: no partition without its class, no part without its partition. The
  // three numbers restart at 0 for each structure.
  for (const typeStructure& s : FClasseEnCours->FTableStructure) {
    uint32_t classe = 0, partition = 0, partie = 0;
    if (!s.FClasse.empty()) classe = Compter("Classe", [&](bool& c) { return TrouverOuCreerClasse(s.FClasse, c); });
    if (classe && !s.FPartition.empty())
      partition = Compter("Partition", [&](bool& c) { return TrouverOuCreerPartition(s.FPartition, classe, c); });
    if (partition && !s.FPartie.empty())
      partie =
          Compter("Partie", [&](bool& c) { return TrouverOuCreerPartieDeClasse(s.FPartie, classe, partition, c); });
    // The class relation is added only when it is not already the pupil's latest class, so
    // importing the same file again does not create it twice. A part is passed to the service each
    // time.
    if (s.FGenre == TypeGenreRessource::Classe && classe &&
        classe != FXiBase->FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(AEleve))
      Ecrit(CreationRelationRessourceEleveViaServiceRelationRessourceEleve(classe, AEleve, TypeGenreRessource::Classe,
                                                                           true),
            ANumeroLigne);
    else if (s.FGenre == TypeGenreRessource::PartieDivision && partie)
      Ecrit(CreationRelationRessourceEleveViaServiceRelationRessourceEleve(partie, AEleve,
                                                                           TypeGenreRessource::PartieDivision, true),
            ANumeroLigne);
  }
}

bool TImportEleve::RemplacerOptions(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, uint32_t AEleve) {
  // Replaces the pupil's options year by year. A year is touched only if the line fills at least
  // one of its option columns; then all its old options go, including those whose columns are
  // empty in this line.
  std::vector<const TypeImportInfoAnnee*> annees;
  for (const TypeImportInfoAnnee* a : {&FAnneeEnCours, &FAnneePrecedente})
    for (TChampImportString* option : a->Options)
      if (ChampUtilise(ACorresp, option)) {
        // Leaving the loop at the first used option puts each year in the list at most once, so no
        // relation is collected twice below.
        annees.push_back(a);
        break;
      }
  if (annees.empty()) return false;
  // The relations to remove are collected during the walk and deleted together after it, so the
  // table does not change while it is being read.
  TCardinalDynArray anciennes;
  for (uint32_t r : FXiBase->FRelationMatiereEleve->NumerosArticles()) {
    const TypeRelationMatiereEleve relation = FXiBase->FRelationMatiereEleve->Get(r);
    if (relation.NumeroEleve != AEleve) continue;
    for (const TypeImportInfoAnnee* a : annees)
      if (relation.GenreAnnee == a->GenreAnnee) anciennes.push_back(r);
  }
  // Removing an old option already counts as a change, even if the same option is created again
  // just below.
  bool change = !anciennes.empty();
  Ecrit(SupprimerTableauViaServiceRelationMatiereEleve(anciennes), ANumeroLigne);
  for (const TypeImportInfoAnnee* a : annees)
    for (uint32_t k = 0; k < 12; ++k) {
      TChampImportString* option = a->Options[k];
      if (!ChampUtilise(ACorresp, option)) continue;
      const uint32_t matiere =
          Compter("Matiere", [&](bool& c) { return TrouverOuCreerMatiere(option->FVal, std::string(), c); });
      if (!matiere) continue;
      // The rank is the column's position, so filling columns 1 and 3 gives ranks 1 and 3 with no
      // closing of the gap. Ecrit stands on the left of the "or" so that it still runs once change
      // is true.
      change = Ecrit(CreerViaServiceRelationMatiereEleve(matiere, AEleve, k + 1, a->GenreAnnee,
                                                         TypeModaliteDElection::SansModalite),
                     ANumeroLigne) ||
               change;
    }
  return change;
}

// Returns false only when there is no base or the line cannot be tied to a pupil. Later failures
// go to Ecrit with the line number and do not stop the rest of the line.
bool TImportEleve::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  if (!FXiBase) return false;
  bool cree = false;
  const uint32_t eleve = TrouverOuCreerEleve(cree);
  if (!eleve) return false;
  if (cree) AjouterCreationEntite("Eleve", true, 1);
  if (!FXiBase->FEleve->Existe(eleve)) return false;
  auto utilise = [&](TChampImportExport* AChamp) { return ChampUtilise(ACorresp, AChamp); };

  // The stored record stays untouched beside the edited copy, so the tests for an empty first name
  // or date look at what the base held before this line.
  const TypeEleve stocke = FXiBase->FEleve->Get(eleve);
  TypeEleve e = stocke;
  bool changeEleve = false;
  TypeCoordonnees coord = FXiBase->FEleve->GetCoordonnees(eleve);
  bool changeCoord = false;
  // First name and birth date only fill a gap: a stored date of 0 takes the imported one, any
  // other date is kept. The fields after them overwrite what is stored.
  if (utilise(FPrenom) && std::string(stocke.Prenom).empty())
    Affecter(e.Prenom, TypeChaineCourte25(FPrenom->FVal), changeEleve);
  if (utilise(FDateNaiss) && stocke.InfoNaissance.Date == 0)
    Affecter(e.InfoNaissance.Date, FDateNaiss->FVal, changeEleve);
  if (utilise(FNumNation)) Affecter(e.NumeroNational, TypeChaineCourte16(FNumNation->FVal), changeEleve);
  if (ACorresp->ConcerneChamp(FSexe)) Affecter(e.InfoNaissance.Sexe, FSexe->FVal, changeEleve);
  if (utilise(FLieuNaiss))
    if (const uint32_t ville =
            Compter("Ville", [&](bool& c) { return TrouverOuCreerLieuNaissance(FLieuNaiss->FVal, c); }))
      Affecter(e.InfoNaissance.NumeroVilleNaissance, ville, changeEleve);
  if (utilise(FNation))
    if (const uint32_t pays =
            Compter("Nationalite", [&](bool& c) { return TrouverOuCreerNationalite(FNation->FVal, c); }))
      Affecter(e.InfoNaissance.NumeroPaysNat, pays, changeEleve);

  // Contact details.
  uint32_t ville = 0, pays = 0;
  // City and country are resolved to numbers first; a 0 leaves the stored one in place further
  // down.
  if (utilise(FVille)) ville = Compter("Ville", [&](bool& c) { return TrouverOuCreerVille(FVille->FVal, c); });
  if (utilise(FPays)) pays = Compter("Pays", [&](bool& c) { return TrouverOuCreerPays(FPays->FVal, c); });
  // Kept before the address is replaced, because the e-mail permission is adjusted from both the
  // old and the imported address.
  const std::string emailStocke = coord.EMail;
  if (ACorresp->ConcerneChamp(FAvecSMS)) Affecter(coord.SMSAutorise, FAvecSMS->FVal, changeCoord);
  if (utilise(FEmail)) Affecter(coord.EMail, FEmail->FVal, changeCoord);
  if (utilise(FIndic)) Affecter(coord.TelephonePortable.Indicatif, FIndic->FVal, changeCoord);
  if (utilise(FTel)) Affecter(coord.TelephonePortable.Numero, FTel->FVal, changeCoord);
  // Lets the loop reach the four separate address members by index. An empty imported line does
  // not clear a stored one unless the field counts as used.
  std::string* adresses[4] = {&coord.Adresse1, &coord.Adresse2, &coord.Adresse3, &coord.Adresse4};
  for (int32_t i = 0; i < 4; ++i)
    if (utilise(FAdresse[i])) Affecter(*adresses[i], FAdresse[i]->FVal, changeCoord);
  if (utilise(FCodePostal)) Affecter(coord.CodePostal, FCodePostal->FVal, changeCoord);
  if (ville) Affecter(coord.NumeroVille, ville, changeCoord);
  if (pays) Affecter(coord.NumeroPays, pays, changeCoord);
  if (changeCoord) {
    bool autorise = coord.EMailAutorise;
    AjusterEMailAutorise(emailStocke, utilise(FEmail) ? FEmail->FVal : std::string(), autorise);
    coord.EMailAutorise = autorise;
  }

  if (ACorresp->ConcerneChamp(FAdhTransport)) Affecter(e.AdhesionTransport, FAdhTransport->FVal, changeEleve);
  if (utilise(FProvenance))
    if (const uint32_t provenance = Compter("Provenance", [&](bool& c) {
          return TrouverOuCreerProvenance(FProvenance->FVal, FProvenanceCode->FVal, c);
        }))
      Affecter(e.NumeroProvenance, provenance, changeEleve);
  if (utilise(FDateSortie)) Affecter(e.DateSortieEtablissement, FDateSortie->FVal, changeEleve);
  if (utilise(FMotifSortie))
    if (const uint32_t motif = Compter("MotifSortie", [&](bool& c) {
          return TrouverOuCreerMotifSortie(FMotifSortie->FVal, FMotifSortieCode->FVal, c);
        }))
      Affecter(e.NumeroMotifDeSortie, motif, changeEleve);
  // Both years are edited in the same copy as the rest of the pupil, so they must be filled before
  // the single write below.
  RemplirAnnee(FAnneeEnCours, ACorresp, e, changeEleve);
  RemplirAnnee(FAnneePrecedente, ACorresp, e, changeEleve);

  bool change = false;
  // Record and contact details are sent together even if only one of them changed; the other goes
  // back with its stored values.
  if (changeEleve || changeCoord)
    change =
        Ecrit(AppelGarde<IServiceEleve>([&](IServiceEleve& S) { S.ModifierSurModeleAvecCoordonnees(eleve, e, coord); }),
              ANumeroLigne);
  if (utilise(FClasseEnCours)) PlacerDansClasses(ANumeroLigne, eleve);
  // The call stands on the left of the "or": the other way round, a changed pupil would skip the
  // replacement of its options.
  change = RemplacerOptions(ANumeroLigne, ACorresp, eleve) || change;
  // A pupil created by this line is already in the report as a creation and is not counted again
  // as modified.
  if (change && !cree) AjouterModificationEntite("Eleve", true, 1);
  if (utilise(FFamille)) FFamille->CreerEtAssocierFamilles(eleve);

  uint32_t responsables[2] = {0, 0};
  const TypeImportResponsable* rs[2] = {&FResp1, &FResp2};
  for (int32_t n = 0; n < 2; ++n) {
    const TypeImportResponsable& r = *rs[n];
    // A responsible needs both names in the line; otherwise its other columns are ignored and its
    // slot stays 0.
    if (!utilise(r.Nom) || !utilise(r.Prenom)) continue;
    bool respCree = false;
    responsables[n] = TrouverResponsable(ANumeroLigne, ACorresp, r, eleve, respCree);
    // A new responsible is updated too, since creation stores only the names, the first address
    // line and the civility. It is not counted as modified as well.
    if (responsables[n] && MettreAJourResponsable(ACorresp, r, responsables[n]) && !respCree)
      AjouterModificationEntite("Responsable", false, 1);
  }
  // One responsible is enough to link; the slot left at 0 is not changed.
  if (responsables[0] || responsables[1])
    LierResponsables(ANumeroLigne, ACorresp, eleve, responsables[0], responsables[1]);
  return true;
}

// ---- responsibles ------------------------------------------------------------------------------------

uint32_t TImportEleve::TrouverResponsable(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                          const TypeImportResponsable& AR, uint32_t AEleve, bool& ACree) {
  // Picks the responsible for a slot. A current one is kept on a full match, gives way to a single
  // homonym, is renamed when there is no homonym, and is kept among several if it bears the same
  // names. With no current one, a single homonym is taken and none leads to a creation. Whatever
  // stays ambiguous returns 0 and is counted as ignored.
  ACree = false;
  // Resolved first because it is part of the full match. Left at 0, it matches only a responsible
  // stored without a civility.
  uint32_t civilite = 0;
  if (ChampUtilise(ACorresp, AR.Civilite))
    civilite = Compter("Civilite", [&](bool& c) { return TrouverOuCreerCivilite(AR.Civilite->FVal, c); });
  TXiResponsable* table = FXiBase->FResponsable;
  const uint32_t lien = FXiBase->FResponsablesEleve->NumeroArticleDEleveNumero(AEleve);
  uint32_t actuel = 0;
  if (lien) {
    const TypeResponsablesEleve l = FXiBase->FResponsablesEleve->Get(lien);
    actuel = AR.NumeroResp == 1 ? l.NumeroResponsable1 : l.NumeroResponsable2;
    // A link may hold the number of a responsible that is no longer in the table; it is then
    // treated as having none.
    if (actuel && !table->Existe(actuel)) actuel = 0;
  }
  const std::string& nom = AR.Nom->FVal;
  const std::string& prenom = AR.Prenom->FVal;
  // Without an address in the line, a full match requires the stored first address line to be
  // empty too.
  const std::string adresse1 = ChampUtilise(ACorresp, AR.Adresse[0]) ? AR.Adresse[0]->FVal : std::string();
  auto memesNoms = [&](const TypeResponsable& R) {
    return EgauxSansCasse(R.Nom, nom) && EgauxSansCasse(R.Prenoms, prenom);
  };
  auto correspond = [&](uint32_t ANumero) {
    const TypeResponsable R = table->Get(ANumero);
    return memesNoms(R) && EgauxSansCasse(table->GetCoordonnees(ANumero).Adresse1, adresse1) &&
           R.NumeroCivilite == civilite;
  };
  // The homonyms: H of them, F the matching one or the last seen.
  int32_t homonymes = 0;
  uint32_t homonyme = 0;
  TypeResponsable masque{};
  masque.Nom = nom;
  masque.Prenoms = prenom;
  // The mask fills only the two names. The walk stops at the first record with other names, which
  // relies on the index keeping equal names together.
  TypeIter<TypeResponsable> iter = table->FIndexParNomPrenomCiviliteEtCoordonnees->InitSearch(masque, 2);
  while (iter.Suivant()) {
    if (!memesNoms(iter.FArticle->FContenu)) break;
    // A full match settles the search whatever was counted before: after two plain homonyms, a
    // third that matches leaves a count of 1 and its own number.
    if (correspond(iter.Numero())) {
      homonyme = iter.Numero();
      homonymes = 1;
      break;
    }
    ++homonymes;
    homonyme = iter.Numero();
  }
  if (actuel) {
    if (correspond(actuel)) return actuel;
    // The single homonym may be the current responsible itself, found by name with another address
    // or civility.
    if (homonymes == 1) return homonyme;
    // Nobody bears the imported names, so the current responsible is taken to have changed name
    // and is corrected in place. Only the name that differs is written, and here a difference in
    // case counts.
    if (homonymes == 0) {
      const TypeResponsable R = table->Get(actuel);
      if (R.Nom != nom) Ecrit(ModifierNomViaServiceResponsable(actuel, nom), ANumeroLigne);
      if (R.Prenoms != prenom) Ecrit(ModifierPrenomsViaServiceResponsable(actuel, prenom), ANumeroLigne);
      return actuel;
    }
    // Several homonyms without a full match: the current one wins if it is among them, otherwise
    // there is no way to choose.
    if (memesNoms(table->Get(actuel))) return actuel;
    AjouterCreationEntite("RespIgnore", false, 1);
    return 0;
  }
  if (homonymes == 1) return homonyme;
  // Several homonyms and no current responsible: ambiguous, skipped and said.
  if (homonymes > 1) {
    AjouterCreationEntite("RespIgnore", false, 1);
    return 0;
  }
  if (!CreerViaServiceResponsable(nom, prenom, adresse1, civilite)) {
    AjouterCreationEntite("RespIgnore", false, 1);
    return 0;
  }
  // The number is read from the table's current record, which the creation has just set. Nothing
  // that moves the table may come between the two.
  const uint32_t nouveau = table->NumArticleCourant();
  if (!nouveau) return 0;
  ACree = true;
  AjouterCreationEntite("Responsable", false, 1);
  if (!table->ArticleCourant().EstExtrait) {
    table->ArticleCourant().EstExtrait = true;
    table->ModifierArticleCourant();
  }
  return nouveau;
}

// Edits copies and writes them in one call. Returns true only if something differed and the write
// succeeded, which is what the caller counts as a modification.
bool TImportEleve::MettreAJourResponsable(TCorrespondanceImport* ACorresp, const TypeImportResponsable& AR,
                                          uint32_t AResp) {
  TXiResponsable* table = FXiBase->FResponsable;
  TypeResponsable r = table->Get(AResp);
  TypeCoordonnees c = table->GetCoordonnees(AResp);
  auto utilise = [&](TChampImportExport* AChamp) { return ChampUtilise(ACorresp, AChamp); };
  bool change = false;
  if (utilise(AR.Civilite))
    if (const uint32_t civ = Compter("Civilite", [&](bool& x) { return TrouverOuCreerCivilite(AR.Civilite->FVal, x); }))
      Affecter(r.NumeroCivilite, civ, change);
  if (utilise(AR.Profession))
    if (const uint32_t p = Compter("Profession", [&](bool& x) {
          return TrouverOuCreerProfession(AR.Profession->FVal, AR.Profession_Code->FVal, x);
        }))
      Affecter(r.NumeroProfession, p, change);
  if (utilise(AR.Situation))
    if (const uint32_t s = Compter("Situation", [&](bool& x) {
          return TrouverOuCreerSituation(AR.Situation->FVal, AR.Situation_Code->FVal, x);
        }))
      Affecter(r.NumeroSituation, s, change);
  if (utilise(AR.Ville))
    if (const uint32_t v = Compter("Ville", [&](bool& x) { return TrouverOuCreerVille(AR.Ville->FVal, x); }))
      Affecter(c.NumeroVille, v, change);
  if (utilise(AR.Pays))
    if (const uint32_t p = Compter("Pays", [&](bool& x) { return TrouverOuCreerPays(AR.Pays->FVal, x); }))
      Affecter(c.NumeroPays, p, change);
  // The first name only fills a gap and the name is not handled here; renaming belongs to
  // TrouverResponsable.
  if (utilise(AR.Prenom) && r.Prenoms.empty()) Affecter(r.Prenoms, AR.Prenom->FVal, change);
  std::string* adresses[4] = {&c.Adresse1, &c.Adresse2, &c.Adresse3, &c.Adresse4};
  for (int32_t i = 0; i < 4; ++i)
    if (utilise(AR.Adresse[i])) Affecter(*adresses[i], AR.Adresse[i]->FVal, change);
  if (utilise(AR.CodePostal)) Affecter(c.CodePostal, AR.CodePostal->FVal, change);
  if (utilise(AR.Tel)) Affecter(c.TelephoneFixe, AR.Tel->FVal, change);
  if (utilise(AR.Indic)) Affecter(c.TelephonePortable.Indicatif, AR.Indic->FVal, change);
  if (utilise(AR.Portable)) Affecter(c.TelephonePortable.Numero, AR.Portable->FVal, change);
  if (utilise(AR.AutreTel)) Affecter(c.AutreTelephone, AR.AutreTel->FVal, change);
  const std::string emailStocke = c.EMail;
  if (utilise(AR.Email)) Affecter(c.EMail, AR.Email->FVal, change);
  if (ACorresp->ConcerneChamp(AR.AvecSMS)) Affecter(c.SMSAutorise, AR.AvecSMS->FVal, change);
  if (ACorresp->ConcerneChamp(AR.AdrPrivee)) Affecter(c.AdressePrivee, AR.AdrPrivee->FVal, change);
  // Nothing differs, so the service is not called and the e-mail permission stays as stored.
  if (!change) return false;
  bool autorise = c.EMailAutorise;
  AjusterEMailAutorise(emailStocke, utilise(AR.Email) ? AR.Email->FVal : std::string(), autorise);
  c.EMailAutorise = autorise;
  return ModifierSurModeleAvecCoordonneesViaServiceResponsable(AResp, r, c);
}

void TImportEleve::LierResponsables(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, uint32_t AEleve,
                                    uint32_t AResp1, uint32_t AResp2) {
  TXiResponsablesEleve* liens = FXiBase->FResponsablesEleve;
  uint32_t lien = liens->NumeroArticleDEleveNumero(AEleve);
  // Remembered because a new link needs starting values for the mail flags, while an existing one
  // keeps its own unless the line gives them.
  const bool nouveau = lien == 0;
  if (nouveau) {
    // Every write below needs the link's number, so a failed creation ends the step here.
    if (!Ecrit(CreerViaServiceResponsablesEleve(AEleve), ANumeroLigne)) return;
    lien = liens->NumArticleCourant();
    if (!lien) return;
  }
  const bool courrier1 = ACorresp->ConcerneChamp(FResp1.Courrier);
  const bool courrier2 = ACorresp->ConcerneChamp(FResp2.Courrier);
  if (AResp1) {
    Ecrit(ModifierResponsable1ViaServiceResponsablesEleve(lien, AResp1), ANumeroLigne);
    // A mapped column decides. Without it a new link starts at true, and an existing link is left
    // as it is.
    if (courrier1 || nouveau)
      Ecrit(ModifierResponsable1ConvoqueViaServiceResponsablesEleve(lien, courrier1 ? FResp1.Courrier->FVal : true),
            ANumeroLigne);
  }
  if (AResp2) {
    Ecrit(ModifierResponsable2ViaServiceResponsablesEleve(lien, AResp2), ANumeroLigne);
    if (courrier2 || nouveau) {
      // Without a mapped column, the second responsible of a new link starts at true when this
      // line has no first one. Otherwise it becomes false if it has no civility or if its address
      // does not differ from the first one's.
      bool convoque = true;
      if (courrier2)
        convoque = FResp2.Courrier->FVal;
      else if (AResp1) {
        TXiResponsable* table = FXiBase->FResponsable;
        if (FXiBase->FResponsable->Get(AResp2).NumeroCivilite == 0)
          convoque = false;
        else
          convoque = AdressesDifferentes(table->GetCoordonnees(AResp1), table->GetCoordonnees(AResp2));
      }
      Ecrit(ModifierResponsable2ConvoqueViaServiceResponsablesEleve(lien, convoque), ANumeroLigne);
    }
  }
  const TypeImportResponsable* rs[2] = {&FResp1, &FResp2};
  const uint32_t resp[2] = {AResp1, AResp2};
  for (int32_t n = 0; n < 2; ++n) {
    const TypeImportResponsable& r = *rs[n];
    // The relationship is written only for a responsible found on this line, so a slot that was
    // skipped keeps its stored relationship.
    if (!resp[n] || !ChampUtilise(ACorresp, r.Parente)) continue;
    const uint32_t parente = Compter(
        "Parente", [&](bool& c) { return TrouverOuCreerLienParente(r.Parente->FVal, r.Parente_Code->FVal, c); });
    if (!parente) continue;
    // Each slot has its own service call, and n = 0 stands for responsible 1.
    Ecrit(n == 0 ? ModifierLienParente1ViaServiceResponsablesEleve(lien, parente)
                 : ModifierLienParente2ViaServiceResponsablesEleve(lien, parente),
          ANumeroLigne);
  }
}

}  // namespace nv
