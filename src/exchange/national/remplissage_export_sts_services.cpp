// The export fillers of the STS-Web tables drawn from the base's courses: the individuals of the teachers an
// exported course has with their additional hours, the services of the courses with their teachers, rates
// and placed courses.
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/formatter.h"
#include "core/heures.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/gep/diagnostics_export_cours.h"
#include "exchange/national/associations_sts.h"
#include "exchange/national/import_export.h"
#include "exchange/national/remplissage_export_sts_commun.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/objectdb/transitoires.h"
#include "kernel/liste_net_bases.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_places.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using enum TypeArticle;
using DiagExport = TypeDiagnostiqueExportCours;

// AucunArticle in the unsigned type of the record numbers used here, so that a failed search or
// creation can be compared without a cast at each test.
constexpr uint32_t AucunNumeroSTS = static_cast<uint32_t>(AucunArticle);

// The callers pass a severity (TS_ERREUR or TS_WARNING) and a trace flag. The severity matters to
// the flow: the loops over a course's teachers stop on an error, but trace any other status and go
// on.
IPtr<IErreurStatut> StatutDesCours(const std::string& AMessage, TypeErreurStatut AGenre, TypeErreurStatut ATrace) {
  return IPtr<IErreurStatut>(Creer<TErreurStatut>(AMessage, TypeErreurStatuts{AGenre, ATrace}));
}

// The record of the table whose key fields ARemplir sets, on the index of rank 0; AucunArticle when none.
uint32_t ChercherEnregistrementSTS(TTableImportExport& ATable, const std::function<void(TArticle&)>& ARemplir) {
  // An empty table is answered at once, before a key is built.
  if (ATable.NombreArticles() == 0) return AucunNumeroSTS;
  const int32_t index = TArticleImportExport::NumeroIndex(ATable.ClasseArticle(), 0);
  // The key is a transient record that never joins the table. ARemplir must set the fields
  // compared by the index of rank 0, and the key is released as soon as the search is over.
  TArticle* cle = TArticle::CreerTransitoire(ATable.ClasseArticle(), nullptr, AucunArticle);
  ARemplir(*cle);
  TypeResultatRecherche resultat = rrPasTrouve;
  const TypeRangArticle rang = ATable.ChercherRangArticle(cle, index, resultat);
  cle->LibererTransitoire();
  // The search hands back a rank even when nothing matches, so the rank counts on rrExact alone.
  // It is a rank within this index, hence the same index is needed to turn it into a record
  // number.
  return resultat == rrExact ? static_cast<uint32_t>(ATable.NumeroDuRang(rang, index)) : AucunNumeroSTS;
}

// A record changed through its transient copy; the change's error as a status.
IPtr<IErreurStatut> ModifierEnregistrementSTS(TTableImportExport& ATable, uint32_t ANumero,
                                              const std::function<void(TArticle&)>& AChanger) {
  // AChanger works on a copy, and the table sees the change when Modifier is called. The copy is
  // released whether Modifier succeeds or fails; a null status means the change went through.
  TArticle* article = ATable.AccederParNumero(static_cast<TypeNumeroArticle>(ANumero), maTransitoire);
  if (!article)
    return StatutDesCours(ATable.ClassName() + " : " + ATable.StrDerniereErreur(), TS_ERREUR, TS_TRACEDEBUG);
  AChanger(*article);
  IPtr<IErreurStatut> statut;
  if (IPtr<IErreur> erreur = article->Modifier(nullptr))
    statut = StatutDesCours(erreur->GetMessage(), TS_ERREUR, TS_TRACEDEBUG);
  article->LibererTransitoire();
  return statut;
}

// The whole domain, used both to drop the teacher relations that cover no part of the year and to
// compute the alternated hours of a course.
TypeDomaine AnneeEntiereSTS() { return TypeDomaine::DomainePlein(); }

// The export of the courses into the services, one engine and base.
class TExportServices {
 public:
  // The three tables are looked up once and kept as plain pointers, so the engine must outlive
  // this object. A table may be null: without FEnseignants no teacher joins a service, without
  // FCours no placed course is written, and without FIndividus the teacher's type falls back to
  // "EPP".
  TExportServices(sts::TImportExport& AImportExport, TBaseXiZYV& ABase, TTableImportExportService& AServices)
      : FImportExport(AImportExport), FBase(ABase), FServices(AServices) {
    // exact: the engine's tables of those kinds.
    FEnseignants = static_cast<TTableImportExportEnseignant*>(AImportExport.TrouverTableDeTypeArticle(AR_ENSEIGNANT));
    FCours = AImportExport.TrouverTableDeTypeArticle(AR_COURS);
    FIndividus = AImportExport.TrouverTableDeTypeArticle(AR_INDIVIDU);
  }

  // The status of one course, traced by the caller.
  IPtr<IErreurStatut> ExporterCours(uint32_t ANumeroCours) {
    // This copy stays valid while the table's current record is moved below. An unknown number
    // gives a null status, like a course that is deliberately left out.
    TypeCours cours;
    if (!FBase.FCours->TryGet(ANumeroCours, cours)) return nullptr;
    // The two checks below work on the table's current course, so it is saved, moved to this
    // course and restored. The restoring comes before the returns that follow, which keeps the
    // caller's current record intact on those paths.
    FBase.FCours->SauverCourant();
    FBase.FCours->AccederParNumero(ANumeroCours);
    const TypeDiagnostiquesExportCours diagnostics = TImportExport_Base::DiagnostiquesExportCoursCourant(
        FImportExport.PlusieursEtablissements(), DiagnostiquesExportTous, true);
    TypeCoursCoEnseignement genre = TypeCoursCoEnseignement::CCE_NProfs1Matiere;
    const bool coEnseignement = TImportExport_Base::LeCoursCourantEstUnCoursDeCoEnseignement(true, genre);
    FBase.FCours->RestaurerCourant();
    // These courses leave without a warning. The test comes first so that they neither raise the
    // MEF or weighting warnings below nor enter the count of courses with a null weighting.
    if (diagnostics.Contient(DiagExport::decCoursPere) || diagnostics.Contient(DiagExport::decAutreEtablissement) ||
        diagnostics.Contient(DiagExport::decNonExportManuel))
      return nullptr;
    // A course that does not fit the MEFs is refused when the engine asks for that check;
    // otherwise the diagnosis is ignored and the export goes on.
    if (FImportExport.TestConformiteAuxMEFs() && diagnostics.Contient(DiagExport::decMEFNonConforme)) {
      FImportExport.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_CoursNonConformesAuxMEF);
      return nullptr;
    }
    if (diagnostics.Contient(DiagExport::decPonderationNulle)) {
      FImportExport.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_TauxPonderationNulle);
      FImportExport.SetNbCoursAvecPondNulle(FImportExport.NbCoursAvecPondNulle() + 1);
      return nullptr;
    }
    // Co-teaching with several subjects branches off before the next refusals, so being complex
    // does not exclude such a course. Other co-teaching goes on below and gives one service marked
    // as co-taught.
    if (coEnseignement && genre == TypeCoursCoEnseignement::CCE_NProfsNMatieres)
      return ExporterCoEnseignement(ANumeroCours, cours);
    if (diagnostics.Contient(DiagExport::decCoursComplexe) || diagnostics.Contient(DiagExport::decSansEleves) ||
        diagnostics.Contient(DiagExport::decPonderationInvalide) ||
        diagnostics.Contient(DiagExport::decCoursServiceDureeNulle))
      return nullptr;
    // Subject, modality and structure make up the service's key, so if one of them has no
    // translation the course is left out without a status.
    uint32_t matiere = 0, modalite = 0, structure = 0;
    bool estGroupe = false;
    if (!Translater(AR_MATIERE, MatiereDuCours(ANumeroCours, cours), matiere) ||
        !Translater(AR_MOD_COURS, cours.NumeroModalite, modalite) || !Structure(ANumeroCours, structure, estGroupe))
      return nullptr;
    const uint32_t service = TrouverOuCreerService(structure, estGroupe, coEnseignement, modalite, matiere);
    if (service == AucunNumeroSTS) return ServiceImpossible(ANumeroCours);
    // Filled by the call below, then added to the service once the teachers have joined without
    // error. For a course of 2 h alternated, two translated teachers add 4 h, a single one 2 h,
    // and a course without teacher its own 2 h.
    TypeDuree duree = TypeDuree::Create(0.0);
    IPtr<IErreurStatut> erreur = AjouterEnseignantsDuCours(service, ANumeroCours, cours, duree);
    if (!erreur) erreur = AjouterHeures(service, duree);
    return erreur;
  }

 private:
  // Zero means "no record" on both sides: an old number of 0 is not looked up, and a translation
  // to 0 counts as a failure. The result is reset first so that no earlier value stays in it.
  bool Translater(TypeArticle AType, uint32_t AAncien, uint32_t& ANouveau) const {
    ANouveau = 0;
    return AAncien != 0 && FImportExport.Translater(AType, AAncien, ANouveau) && ANouveau != 0;
  }

  IPtr<IErreurStatut> ServiceImpossible(uint32_t ANumeroCours) const {
    return StatutDesCours(FormaterMessage("Impossible de créer ou de trouver un service à partir du cours n°%d",
                                          {std::to_string(ANumeroCours)}),
                          TS_WARNING, TS_TRACEDEBUG);
  }

  // The relations of the course to teachers over the year, the undesignated teacher's left out.
  std::vector<TypeRelationCoursRessource> RelationsProfesseurs(uint32_t ANumeroCours) const {
    // Goes through the whole relation table at each call. The subject and the list of teachers of
    // a course both come from here, so they rest on the same filter.
    std::vector<TypeRelationCoursRessource> relations;
    // When the base has no undesignated teacher the number is 0, and the filter below then drops
    // nobody on that ground.
    const uint32_t nonDesigne = FBase.FProfesseur->NumeroProfesseurNonDesigne();
    for (const uint32_t n : FBase.FRelationCoursRessource->NumerosArticles()) {
      TypeRelationCoursRessource r;
      if (!FBase.FRelationCoursRessource->TryGet(n, r) || r.NumeroCours != ANumeroCours ||
          r.GenreRessource != TypeGenreRessource::Professeur || (nonDesigne != 0 && r.NumeroRessource == nonDesigne) ||
          (r.DomaineRelation * AnneeEntiereSTS()).EstVide())
        continue;
      relations.push_back(r);
    }
    return relations;
  }

  // The course's single subject when its teachers teach one, else its own.
  uint32_t MatiereDuCours(uint32_t ANumeroCours, const TypeCours& ACours) const {
    // The set merges repeated subjects, and 0 or the empty record's number counts as none.
    // Teachers with subjects 12 and 12 give 12; with 12 and 15, or with none, the course's own
    // subject is taken.
    std::set<uint32_t> matieres;
    const uint32_t vide = FBase.FMatiere->NumeroArticleVide();
    for (const TypeRelationCoursRessource& r : RelationsProfesseurs(ANumeroCours))
      if (r.NumeroMatiere != 0 && r.NumeroMatiere != vide) matieres.insert(r.NumeroMatiere);
    return matieres.size() == 1 ? *matieres.begin() : ACours.NumeroMatiere;
  }

  // The first group of the course, else its first class, translated.
  bool Structure(uint32_t ANumeroCours, uint32_t& AStructure, bool& AEstGroupe) const {
    // Zero marks "not found yet", which keeps the first of each kind in the table's order. A group
    // wins over a class even when the class comes earlier.
    uint32_t groupe = 0, classe = 0;
    for (const uint32_t n : FBase.FRelationCoursRessource->NumerosArticles()) {
      TypeRelationCoursRessource r;
      if (!FBase.FRelationCoursRessource->TryGet(n, r) || r.NumeroCours != ANumeroCours) continue;
      if (r.GenreRessource == TypeGenreRessource::Groupe && groupe == 0) groupe = r.NumeroRessource;
      if (r.GenreRessource == TypeGenreRessource::Classe && classe == 0) classe = r.NumeroRessource;
    }
    AEstGroupe = groupe != 0;
    // There is no second try: a group without translation makes the call fail even if the course
    // also has a class. With neither, the class number is still 0 and Translater refuses it.
    return AEstGroupe ? Translater(AR_GROUPE, groupe, AStructure) : Translater(AR_DIVISION, classe, AStructure);
  }

  uint32_t TrouverOuCreerService(uint32_t AStructure, bool AEstGroupe, bool ACoEnseignement, uint32_t AModalite,
                                 uint32_t AMatiere) {
    // The same four fields serve to search and to create, so a later course with the same subject,
    // modality and structure finds the service made here. The group flag is part of the key
    // because field 2 holds either a group or a division number.
    const auto cle = [&](TArticle& a) {
      a.SetChampCardinal(0, AMatiere);
      a.SetChampCardinal(1, AModalite);
      a.SetChampCardinal(2, AStructure);
      a.SetChampBooleen(3, AEstGroupe);
    };
    const uint32_t existant = ChercherEnregistrementSTS(FServices, cle);
    if (existant != AucunNumeroSTS) {
      // The co-teaching mark can be added to an existing service but is not taken away: one
      // co-taught course is enough to mark a service shared with ordinary ones. A failed change is
      // traced and the service is still used.
      if (ACoEnseignement && !FServices.AccederParNumero(existant, maTable)->GetChampBooleen(5))
        FImportExport.AddTrace(
            ModifierEnregistrementSTS(FServices, existant, [](TArticle& a) { a.SetChampBooleen(5, true); }));
      return existant;
    }
    // A refused creation is traced here with its reason; the caller sees just AucunNumeroSTS and
    // reports the course. The hours start at zero because AjouterHeures adds them afterwards.
    IPtr<IErreurStatut> erreur;
    const uint32_t cree = CreerEnregistrementSTS(
        FServices, &FImportExport,
        [&](TArticle& a) {
          cle(a);
          a.SetChampDuree(4, TypeDuree::Create(0.0));
          a.SetChampBooleen(5, ACoEnseignement);
        },
        erreur);
    FImportExport.AddTrace(erreur);
    return cree;
  }

  // Adds to what field 4 already holds, since several courses can share one service: 2 h then 1 h
  // give 3 h.
  IPtr<IErreurStatut> AjouterHeures(uint32_t AService, TypeDuree ADuree) {
    return ModifierEnregistrementSTS(FServices, AService,
                                     [&](TArticle& a) { a.SetChampDuree(4, a.GetChampDuree(4) + ADuree); });
  }

  // A course without weighting counts at the rate 1.
  double Taux(uint32_t APonderation) const {
    double taux = 1.0;
    if (APonderation != 0) TTableImportExportService::GetTauxPonderation(APonderation, taux);
    return taux;
  }

  TypeDuree DureeAlternee(uint32_t ANumeroCours, TypeDuree ADuree) const {
    return FBase.FRequetesCours->CalculerDureeAlterneeDuCours(ANumeroCours, ADuree, AnneeEntiereSTS(),
                                                              AnneeEntiereSTS(), -1);
  }

  // The teachers of the course join the service; ADuree the hours they add to it (the course's own
  // without teacher).
  IPtr<IErreurStatut> AjouterEnseignantsDuCours(uint32_t AService, uint32_t ANumeroCours, const TypeCours& ACours,
                                                TypeDuree& ADuree) {
    const std::vector<TypeRelationCoursRessource> relations = RelationsProfesseurs(ANumeroCours);
    // Two durations travel together: the alternated one feeds the hours of the teachers and the
    // service, the raw one gives the length written in the placed course's record.
    const TypeDuree brute = FBase.FRequetesCours->DureeCours(ACours);
    const TypeDuree alternee = DureeAlternee(ANumeroCours, brute);
    // The course's own hours are used when it has no teacher relation at all. If it has some but
    // none can be translated, the total stays at zero.
    ADuree = relations.empty() ? alternee : TypeDuree::Create(0.0);
    for (const TypeRelationCoursRessource& r : relations) {
      uint32_t individu = 0;
      if (!Translater(AR_INDIVIDU, r.NumeroRessource, individu)) continue;
      // The weighting set on the teacher's relation comes before the course's own.
      const double taux = Taux(r.NumeroPonderation != 0 ? r.NumeroPonderation : ACours.NumeroPonderation);
      IPtr<IErreurStatut> erreur = AjouterEnseignant(AService, individu, alternee, ACours, brute, taux);
      if (erreur && erreur->GetEstErreur()) return erreur;
      FImportExport.AddTrace(erreur);
      ADuree = ADuree + alternee;
    }
    return nullptr;
  }

  // A co-teaching course of several subjects: a service per teacher's subject.
  IPtr<IErreurStatut> ExporterCoEnseignement(uint32_t ANumeroCours, const TypeCours& ACours) {
    // Unlike the ordinary path, the subject is read from each teacher's relation, with no fallback
    // on the course's subject. A teacher whose subject or person has no translation is passed over
    // and the others go on.
    uint32_t modalite = 0, structure = 0;
    bool estGroupe = false;
    if (!Translater(AR_MOD_COURS, ACours.NumeroModalite, modalite) || !Structure(ANumeroCours, structure, estGroupe))
      return nullptr;
    const TypeDuree brute = FBase.FRequetesCours->DureeCours(ACours);
    const TypeDuree alternee = DureeAlternee(ANumeroCours, brute);
    for (const TypeRelationCoursRessource& r : RelationsProfesseurs(ANumeroCours)) {
      uint32_t matiere = 0, individu = 0;
      if (!Translater(AR_MATIERE, r.NumeroMatiere, matiere) || !Translater(AR_INDIVIDU, r.NumeroRessource, individu))
        continue;
      // Teachers of the same subject meet in the same service. For a course of 2 h with A and B in
      // one subject and C in another, the first service receives 4 h and the second 2 h.
      const uint32_t service = TrouverOuCreerService(structure, estGroupe, true, modalite, matiere);
      if (service == AucunNumeroSTS) return ServiceImpossible(ANumeroCours);
      const double taux = Taux(r.NumeroPonderation != 0 ? r.NumeroPonderation : ACours.NumeroPonderation);
      IPtr<IErreurStatut> erreur = AjouterEnseignant(service, individu, alternee, ACours, brute, taux);
      if (erreur && erreur->GetEstErreur()) return erreur;
      FImportExport.AddTrace(erreur);
      // The hours are added teacher by teacher, because the service can change at each turn. A
      // failure stops the loop and leaves the services already filled as they are.
      if (IPtr<IErreurStatut> e = AjouterHeures(service, alternee)) return e;
    }
    return nullptr;
  }

  // One teacher of one course joins the service: his record made or his hours and rate brought up to date,
  // then the course placed a course record of his.
  IPtr<IErreurStatut> AjouterEnseignant(uint32_t AService, uint32_t AIndividu, TypeDuree ADureeAlternee,
                                        const TypeCours& ACours, TypeDuree ADureeBrute, double ATaux) {
    if (!FEnseignants) return nullptr;
    // A teacher has one record per service, found by service and individual, so a second course in
    // the same service adds to it.
    uint32_t enseignant = ChercherEnregistrementSTS(*FEnseignants, [&](TArticle& a) {
      a.SetChampCardinal(0, AService);
      a.SetChampCardinal(2, AIndividu);
    });
    IPtr<IErreurStatut> erreur;
    if (enseignant == AucunNumeroSTS) {
      std::string type = "EPP";
      // Field 0 of the individual is the type written by the individuals' filler below.
      if (FIndividus && FIndividus->EstNumeroValide(static_cast<TypeNumeroArticle>(AIndividu)))
        type = FIndividus->AccederParNumero(static_cast<TypeNumeroArticle>(AIndividu), maTable)->GetChampString(0);
      enseignant = CreerEnregistrementSTS(
          *FEnseignants, &FImportExport,
          [&](TArticle& a) {
            a.SetChampCardinal(0, AService);
            a.SetChampString(1, type);
            a.SetChampCardinal(2, AIndividu);
            a.SetChampDuree(3, ADureeAlternee);
            a.SetChampReal(4, ATaux);
            // With a single course the rate is constant; the flag is worked out again when another
            // course joins the record.
            a.SetChampCardinal(5, static_cast<uint32_t>(TypeFlagPonderation::fpConstante));
          },
          erreur);
    } else {
      // exact: the engine's teachers' table holds teacher records.
      auto* article = static_cast<TArticleImportExport*>(
          FEnseignants->AccederParNumero(static_cast<TypeNumeroArticle>(enseignant), maTransitoire));
      if (!article) return StatutDesCours(FEnseignants->StrDerniereErreur(), TS_ERREUR, TS_TRACEDEBUG);
      TypeFlagPonderation drapeau = TypeFlagPonderation::fpAucune;
      // Must run before field 3 is increased: the call receives the record with the hours and rate
      // of the earlier courses, and this course's hours and rate apart.
      const double taux = FEnseignants->GetTauxPonderation(article, ADureeAlternee, ATaux, drapeau);
      article->SetChampReal(4, taux);
      article->SetChampCardinal(5, static_cast<uint32_t>(drapeau));
      article->SetChampDuree(3, article->GetChampDuree(3) + ADureeAlternee);
      if (IPtr<IErreur> e = article->Modifier(nullptr))
        erreur = StatutDesCours(e->GetMessage(), TS_ERREUR, TS_TRACEDEBUG);
      article->LibererTransitoire();
    }
    if (erreur) return erreur;
    // Reached once the teacher's record is in place, as the course record refers to its number. A
    // failure here is traced and not returned, so the teacher's hours still count in the service.
    FImportExport.AddTrace(CreerCours(enseignant, ACours, ADureeBrute));
    return nullptr;
  }

  // The course record of a placed course whose rhythm is exported and whose slot has a label.
  IPtr<IErreurStatut> CreerCours(uint32_t AEnseignant, const TypeCours& ACours, TypeDuree ADureeBrute) {
    uint32_t alternance = 0;
    if (!FCours || !EstPlace(ACours.Etat) || !Translater(AR_ALTERNANCE, ACours.NumeroAlternance, alternance) ||
        !FBase.FParametresGrille || !FBase.FParametresLibelle || !FBase.FRequetesPlaces)
      return nullptr;
    const TParametresGrille& grille = *FBase.FParametresGrille;
    const uint32_t place = FBase.FCours->PlaceVraie(ACours);
    // Guards the remainder below against a division by zero.
    if (grille.PlacesParJour() == 0) return nullptr;
    // The remainder turns a place of the week into a slot of the day: with 20 places a day, place
    // 53 is slot 13.
    std::string heure =
        FBase.FParametresLibelle->StrHeureLibelle(TypePositionPlage::H_Debut, place % grille.PlacesParJour());
    if (heure.empty()) return nullptr;
    const std::string& separateur = TCustomTime::SeparateurHeure();
    // The time is exported without its separator, so "08:30" becomes "0830" when the separator is
    // ":". An empty separator must be skipped, as it would be found forever and the loop would not
    // end.
    if (!separateur.empty())
      for (size_t p = heure.find(separateur); p != std::string::npos; p = heure.find(separateur))
        heure.erase(p, separateur.size());
    const int32_t jourHebdo = static_cast<int32_t>(FBase.FRequetesPlaces->PlaceZYVEnJourHebdo(place));
    const int32_t jour = grille.JourHebdoEnJourSemaineSysteme(jourHebdo) - 1;
    // Negative durations are brought to 0 before the conversion to unsigned, where they would turn
    // into huge values. The rest is rounded to the nearest minute, 54.6 giving 55.
    const auto minutes =
        static_cast<uint32_t>(std::lround(std::max(0.0, ADureeBrute.EnReel(TypeDuree::UnitesMinutes))));
    IPtr<IErreurStatut> erreur;
    CreerEnregistrementSTS(
        *FCours, &FImportExport,
        [&](TArticle& a) {
          a.SetChampCardinal(0, AEnseignant);
          a.SetChampCardinal(1, alternance);
          a.SetChampCardinal(2, static_cast<uint32_t>(std::max(0, jour)));
          a.SetChampString(3, heure);
          a.SetChampString(4, TConversionImportExport::DureeDeMinutesEnChaineSTS(minutes));
        },
        erreur);
    return erreur;
  }

  sts::TImportExport& FImportExport;
  TBaseXiZYV& FBase;
  TTableImportExportService& FServices;
  TTableImportExportEnseignant* FEnseignants = nullptr;
  TTableImportExport* FCours = nullptr;
  TTableImportExport* FIndividus = nullptr;
};

}  // namespace

// Passes no engine and records no translation; the returned status is null when the record was
// accepted.
IPtr<IErreurStatut> TTableImportExportARE::CreerARE(uint32_t ANumeroIndividu, uint32_t ANumeroTypeAHE,
                                                    TypeDuree ADuree) {
  IPtr<IErreurStatut> erreur;
  CreerEnregistrementSTS(
      *this, nullptr,
      [&](TArticle& a) {
        a.SetChampCardinal(0, ANumeroIndividu);
        a.SetChampCardinal(1, ANumeroTypeAHE);
        a.SetChampDuree(2, ADuree);
      },
      erreur);
  return erreur;
}

// Needs the engine attached to the record beforehand, otherwise it returns without doing anything.
// The individual must already have its number, since the additional hours refer to it. Entries
// that cannot be exported are skipped one by one, and the status returned is null in all cases.
IPtr<IErreurStatut> TArticleIndividu::TransfererAREZYVVersSTSWEB(uint32_t ANumeroProfesseur) {
  // exact: the engine's table of additional hours.
  auto* ares = static_cast<TTableImportExportARE*>(GetTableDeTypeArticle(AR_ARE));
  TBaseXiZYV* base = BaseZyvCourante();
  if (!ares || !base || !ImportExport() || !base->FRelationProfAHE || !base->FAHE) return nullptr;
  for (const uint32_t ahe : base->FRelationProfAHE->NumerosAHEDeProfesseurNumero(ANumeroProfesseur)) {
    TypeAHE type;
    TypeRelationProfAHE relation;
    const uint32_t lien = base->FRelationProfAHE->NumeroArticleDeProfEtAHE(ANumeroProfesseur, ahe);
    if (!base->FAHE->TryGet(ahe, type) || lien == 0 || !base->FRelationProfAHE->TryGet(lien, relation)) continue;
    // Tested before the conformity checks, so that additional hours of another kind raise no
    // warning.
    if (type.Genre != TypeGenreAHE::Etablissement) continue;
    if (!type.DepuisGEP || std::string(type.Code).empty()) {
      ImportExport()->AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ARENonConformes);
      continue;
    }
    // Zero is refused along with negative durations, under the same warning.
    if (relation.DureeAHE.EnJours() <= 0) {
      ImportExport()->AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ARENegatif);
      continue;
    }
    uint32_t national = 0;
    if (!Translater(AR_TYPE_AHE, ahe, national) || national == 0) continue;
    ImportExport()->AddTrace(ares->CreerARE(NumeroArticle(), national, relation.DureeAHE));
  }
  return nullptr;
}

IPtr<IErreurStatut> TTableImportExportIndividu::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !AImportExport || !base->FProfesseur || !base->FProfesseurGEP || !base->FRelationProfesseurProfesseurGEP)
    return nullptr;
  const bool assistant = AImportExport->TypeTraitement() == TypeTraitementGEP::TG_ExporterAvecAssistant;
  for (const uint32_t numero : base->FProfesseur->NumerosArticles()) {
    AImportExport->PatienceStepIt();
    // Leaves out teachers without an exported course, so a missing STS-Web counterpart matters
    // just for those who are needed.
    if (!TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(
            numero, AImportExport->PlusieursEtablissements()))
      continue;
    uint32_t gep = 0;
    // A missing link is signalled by an exception; it is turned into 0 so that it is handled like
    // a counterpart that cannot be read.
    try {
      gep = base->FRelationProfesseurProfesseurGEP->NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(
          numero, AImportExport->NumeroEtablissementBase());
    } catch (const EExceptionArticleInexistant&) {
      gep = 0;
    }
    TypeProfesseurGEP national;
    const bool trouve = gep != 0 && base->FProfesseurGEP->TryGet(gep, national);
    // Without the assistant, the first teacher lacking a counterpart ends the whole transfer with
    // an error naming him, and the individuals already created stay. With the assistant, he is
    // skipped and the loop goes on.
    if (!trouve && !assistant) {
      TypeProfesseur professeur;
      base->FProfesseur->TryGet(numero, professeur);
      return StatutDesCours(FormaterMessage("Le professeur %s %s n'a pas de correspondant dans STSWEB",
                                            {std::string(professeur.Nom), std::string(professeur.Prenom)}),
                            TS_ERREUR, TS_TRACEUSER);
    }
    if (!trouve) continue;
    uint32_t fonction = 0;
    if (!std::string(national.Fonction).empty()) {
      // A function code that is not found does not block the teacher: the field is written as 0,
      // as for an empty code.
      fonction = AImportExport->GetNumeroArticle(std::string(national.Fonction), AR_FONCTION, false, nullptr, false);
      if (fonction == AucunNumeroSTS) fonction = 0;
    }
    IPtr<IErreurStatut> erreur;
    const uint32_t cree = CreerEnregistrementSTS(
        *this, AImportExport,
        [&](TArticle& a) {
          a.SetChampString(0, national.TypeRessourceProf == TypeRessourceProfesseur::RP_Local ? "local" : "epp");
          a.SetChampInteger(1, static_cast<int32_t>(
                                   TConversionImportExport::ConvertirEnEntier(std::string(national.NumeroIndividu))));
          a.SetChampCardinal(9, fonction);
        },
        erreur);
    if (erreur) return erreur;
    // Ties the base's teacher number to the new individual. The allowance and service fillers look
    // teachers up through AR_INDIVIDU, so this table has to be filled before theirs.
    AddTranslation(numero, cree);
    // exact: the table of individuals.
    auto* individu = static_cast<TArticleIndividu*>(AccederParNumero(cree, maTransitoire));
    if (!individu) continue;
    // The additional hours' transfer reads the engine from the record, so it is attached for the
    // call alone and detached before the copy is released.
    individu->SetImportExport(AImportExport);
    erreur = individu->TransfererAREZYVVersSTSWEB(numero);
    individu->SetImportExport(nullptr);
    individu->LibererTransitoire();
    if (erreur) return erreur;
  }
  return nullptr;
}

IPtr<IErreurStatut> TTableImportExportINDEMNITE::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !AImportExport || !AImportExport->TrouverTableDeTypeArticle(AR_DIVISION) ||
      !AImportExport->TrouverTableDeTypeArticle(AR_INDIVIDU) || !base->FClasse || !base->FRelationDivisionMEFGEP ||
      !base->FMEFGEP || !base->FMEFStat4GEP)
    return nullptr;
  const uint32_t vide = base->FProfesseur ? base->FProfesseur->NumeroArticleVide() : 0;
  for (const uint32_t numero : base->FClasse->NumerosArticles()) {
    TypeClasse classe;
    uint32_t division = 0;
    if (!base->FClasse->TryGet(numero, classe) || !AImportExport->Translater(AR_DIVISION, numero, division) ||
        division == 0)
      continue;
    std::vector<uint32_t> principaux;
    // A class may have up to two main teachers; 0 and the empty teacher's number both mean that
    // the post is not filled.
    for (const uint32_t p : {classe.NumeroProfPrincipal, classe.NumeroProfPrincipal2})
      if (p != 0 && p != vide) principaux.push_back(p);
    if (principaux.empty() || classe.NumeroDivisionGEP == 0) continue;
    // The first national MEF of the division whose MEF-STAT4 allows the allowance and was exported.
    uint32_t mefStat4 = 0;
    for (const uint32_t mef : base->FRelationDivisionMEFGEP->NumerosMEFDeDivisionNumero(classe.NumeroDivisionGEP)) {
      TypeMEFGEP national;
      TypeMEFStat4GEP stat4;
      uint32_t exporte = 0;
      // The tests run in this order because each needs the record read by the one before. A MEF
      // that fails one of them is passed over and the next is tried; if none passes, the class
      // gives no allowance.
      if (base->FMEFGEP->TryGet(mef, national) && national.NumeroMEFStat4 != 0 &&
          base->FMEFStat4GEP->TryGet(national.NumeroMEFStat4, stat4) && stat4.IndemnitePP &&
          AImportExport->Translater(AR_MEFSTAT4, national.NumeroMEFStat4, exporte) && exporte != 0) {
        mefStat4 = exporte;
        break;
      }
    }
    if (mefStat4 == 0) continue;
    // One record per main teacher, so a class with two translated ones gives two records on the
    // same division and MEF-STAT4. A teacher who was not exported is skipped, whereas a refused
    // record ends the transfer.
    for (const uint32_t p : principaux) {
      uint32_t individu = 0;
      if (!AImportExport->Translater(AR_INDIVIDU, p, individu) || individu == 0) continue;
      IPtr<IErreurStatut> erreur;
      CreerEnregistrementSTS(
          *this, AImportExport,
          [&](TArticle& a) {
            a.SetChampCardinal(0, individu);
            a.SetChampCardinal(1, division);
            a.SetChampCardinal(2, mefStat4);
          },
          erreur);
      if (erreur) return erreur;
    }
  }
  return nullptr;
}

IPtr<IErreurStatut> TTableImportExportService::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !AImportExport || !base->FCours || !base->FRelationCoursRessource || !base->FRequetesCours)
    return nullptr;
  TExportServices export_(*AImportExport, *base, *this);
  for (const uint32_t numero : base->FCours->NumerosArticles()) {
    AImportExport->PatienceStepIt();
    TypeCours cours;
    // Parent courses and those outside normal teaching are dropped here, before the costlier
    // diagnostics of ExporterCours.
    if (!base->FCours->TryGet(numero, cours) || cours.Parente == TypeParenteCours::CoursPere ||
        cours.StatutCours != TypeStatutCours::EnseignementNormal)
      continue;
    // With several establishments, a course is kept if at least one of its classes belongs to the
    // exported one.
    if (AImportExport->PlusieursEtablissements() &&
        !base->FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(
            numero, AImportExport->NumeroEtablissementBase()))
      continue;
    // The status of a course is traced and the loop goes on, so one failing course does not
    // prevent the export of the following ones.
    AImportExport->AddTrace(export_.ExporterCours(numero));
  }
  return nullptr;
}

}  // namespace nv
