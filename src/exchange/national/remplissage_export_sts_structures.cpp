// The export fillers of the STS-Web tables drawn from the base's structures: the subjects by their national
// subject's matricule, the classes as divisions, the groups with their classes, the weeks of the rhythms.
#include <string>

#include "core/chaines.h"
#include "core/domaine.h"
#include "core/formatter.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/services_proxy.h"
#include "exchange/gep/diagnostics_export_cours.h"
#include "exchange/national/import_export.h"
#include "exchange/national/noms_groupes_sts.h"
#include "exchange/national/remplissage_export_sts_commun.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/objectdb/transitoires.h"
#include "kernel/liste_net_bases.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

namespace {

using enum TypeArticle;

// Copies subjects, classes, groups and rhythm weeks of the current base into the tables of an
// STS-Web export. Each filler walks the base's records, leaves out those the export does not
// concern, and creates one keyed record through CreerEnregistrementSTS under the base's number,
// which later fillers translate into the exported number. Order therefore matters: the group
// filler translates classes into divisions, so divisions come first, and the week filler reads the
// rhythms table, which must already be filled. The group filler may also write to the base, giving
// a group a contract or a new name.
bool GRenommerGroupesSelonSTSWEB = false;

// Wraps a message as an error status flagged for the user's trace. The class and group fillers
// return it to stop at the first record that cannot be exported.
IPtr<IErreurStatut> ErreurDesStructures(const std::string& AMessage) {
  return IPtr<IErreurStatut>(Creer<TErreurStatut>(AMessage, TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER}));
}

// The national subject of the subject for the export establishment when it may be exported: 0 for a
// subject no exported course teaches (nothing to write), AucunArticle for one that has none.
uint32_t MatiereNationaleAExporter(TBaseXiZYV& ABase, sts::TImportExport& AImportExport, uint32_t AMatiere) {
  // The test of use takes no subject number: it reads the table's current record. The subject is
  // made current just for that call, then the previous one is put back so that the callers'
  // position does not move.
  ABase.FMatiere->SauverCourant();
  ABase.FMatiere->AccederParNumero(AMatiere);
  const bool utilisee =
      TImportExport_Base::LaMatiereNumeroEstUtiliseeDansUnCoursExportePourSTS(AImportExport.PlusieursEtablissements());
  ABase.FMatiere->RestaurerCourant();
  // A matched subject is returned whether or not a course uses it. The test of use matters only
  // when the match is 0, to tell a subject that can be ignored from one that lacks its match.
  const uint32_t nationale = ABase.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(
      AMatiere, AImportExport.NumeroEtablissementBase());
  if (nationale != 0) return nationale;
  return utilisee ? static_cast<uint32_t>(AucunArticle) : 0;
}

}  // namespace

bool RenommerGroupesSelonSTSWEB() { return GRenommerGroupesSelonSTSWEB; }
void SetRenommerGroupesSelonSTSWEB(bool AValeur) { GRenommerGroupesSelonSTSWEB = AValeur; }

// Subjects are created under the matricule of their national subject. Unlike the class and group
// fillers, this one goes on to the next subject after a failed creation.
IPtr<IErreurStatut> TTableImportExportMatiere::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !AImportExport || !base->FMatiere || !base->FMatiereGEP || !base->FRelationMatiereMatiereGEP)
    return nullptr;
  IPtr<IErreurStatut> derniere;
  for (const uint32_t numero : base->FMatiere->NumerosArticles()) {
    AImportExport->PatienceStepIt();
    if (numero == base->FMatiere->NumeroArticleVide()) continue;
    const uint32_t nationale = MatiereNationaleAExporter(*base, *AImportExport, numero);
    TypeMatiereGEP gep;
    // Both results without a match, 0 and AucunArticle, are passed over silently, as is a national
    // number whose record cannot be read.
    if (nationale == 0 || nationale == static_cast<uint32_t>(AucunArticle) ||
        !base->FMatiereGEP->TryGet(nationale, gep))
      continue;
    const std::string code(gep.Matricule);
    IPtr<IErreurStatut> erreur;
    CreerEnregistrementSTS(
        *this, AImportExport, numero, [&](TArticle& a) { a.SetChampString(0, code); }, erreur);
    // Two subjects on one national subject: one record, both translated to it.
    if (erreur) {
      // The creation may have failed because the matricule is already there. Looking it up tells
      // the cases apart: a record found is reused by translation, and without one the failure
      // stays in erreur.
      const uint32_t existant = AImportExport->GetNumeroArticle(code, AR_MATIERE, false, nullptr, false);
      if (existant != static_cast<uint32_t>(AucunArticle)) {
        AddTranslation(numero, existant);
        erreur = nullptr;
      }
    }
    derniere = erreur;
  }
  return derniere;
}

// Classes of the exported establishment that an exported course uses become divisions, keyed by
// the national division's name but registered under the class number. The group filler needs that
// number to find the division again. The first failure ends the filling.
IPtr<IErreurStatut> TTableImportExportDivision::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !AImportExport || !base->FClasse) return nullptr;
  const bool assistant = AImportExport->TypeTraitement() == TypeTraitementGEP::TG_ExporterAvecAssistant;
  for (const uint32_t numero : base->FClasse->NumerosArticles()) {
    AImportExport->PatienceStepIt();
    TypeClasse classe;
    if (!base->FClasse->TryGet(numero, classe) ||
        classe.NumeroEtablissement != AImportExport->NumeroEtablissementBase())
      continue;
    if (!TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(numero)) continue;
    // Without the assistant, a class with no national division ends the export with a message
    // naming the class. With the assistant it is let through.
    if (!assistant && classe.NumeroDivisionGEP == 0)
      return ErreurDesStructures(
          FormaterMessage("La classe %s n'a pas de correspondant dans STSWEB", {std::string(classe.Nom)}));
    TypeDivisionGEP division;
    // The name stays empty when the national division cannot be read, and the record is still
    // created. Groups behave differently: one without a code is skipped.
    const std::string code = base->FDivisionGEP && base->FDivisionGEP->TryGet(classe.NumeroDivisionGEP, division)
                                 ? std::string(division.Nom)
                                 : std::string();
    IPtr<IErreurStatut> erreur;
    CreerEnregistrementSTS(
        *this, AImportExport, numero, [&](TArticle& a) { a.SetChampString(0, code); }, erreur);
    if (erreur) return erreur;
  }
  return nullptr;
}

// Links the exported group held by this article to the divisions its pupils come from.
// ANumeroGroupe is the group's number in the base, while NumeroArticle() is its number in the
// export, so the two must not be swapped. The engine must be attached beforehand, or nothing is
// written.
IPtr<IErreurStatut> TArticleGroupe::TransfererDivisionAppartenanceZYVVersSTSWEB(uint32_t ANumeroGroupe) {
  TTableImportExport* table = GetTableDeTypeArticle(AR_DIVISION_APPARTENANCE);
  TBaseXiZYV* base = BaseZyvCourante();
  if (!table || !base || !ImportExport()) return nullptr;
  // exact: the engine's table of memberships.
  auto* appartenances = static_cast<TTableImportExportDivisionAppartenance*>(table);
  ListeGenreRessourceEtNumero composantes;
  base->FRelationGroupeComposante->ListeComposantesDuGroupe(ANumeroGroupe, composantes);
  for (int32_t i = 0; i < composantes.Count(); ++i) {
    const TypeGenreRessourceEtNumero composante = composantes.GetItem(i);
    const TypeGenreRessource genre = composante.Genre;
    const uint32_t numero = composante.Numero;
    // A component is a whole class or a part of one, and other kinds are ignored. A part is traced
    // back to its class, because only classes have a division: for part 40 of class 12, classe
    // becomes 12 while numero stays 40.
    uint32_t classe = numero;
    if (genre == TypeGenreRessource::PartieDivision) {
      TypePartieDeClasse partie;
      if (!base->FPartieDeClasse->TryGet(numero, partie)) continue;
      classe = partie.NumeroClasse;
    } else if (genre != TypeGenreRessource::Classe) {
      continue;
    }
    TypeClasse c;
    uint32_t division = 0;
    // The translation exists only for classes already exported as divisions. A class of another
    // establishment, or one the division filler left out, gives no membership.
    if (!base->FClasse->TryGet(classe, c) || c.NumeroEtablissement != ImportExport()->NumeroEtablissementBase() ||
        !Translater(AR_DIVISION, classe, division))
      continue;
    // The headcount is that of the component itself. In the example above it counts the pupils of
    // part 40, not all of class 12, although the membership points to the division of class 12.
    const uint32_t effectif = EffectifRessourceNumero(genre, numero);
    // The outcome of each membership goes to the engine's trace and the loop continues, so one
    // refused membership does not stop the others.
    ImportExport()->AddTrace(appartenances->CreerOuModifierDivisionAppartenance(NumeroArticle(), division, effectif));
  }
  return nullptr;
}

// For each group that has components and serves an exported course, settles the contract, then the
// exported name, then creates the record and its memberships. This order matters: the record
// stores the contract and the code, and the memberships need the number of the created record.
IPtr<IErreurStatut> TTableImportExportGroupe::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !AImportExport || !base->FGroupe || !base->FRelationGroupeComposante) return nullptr;
  TBaseXiDrv& drv = *base;
  const bool prive = drv.FRequetesEtablissementBase && drv.FRequetesEtablissementBase->StatutEtablissementPrincipal() ==
                                                           TypeStatutEtablissement::SE_Prive;
  const bool direct = AImportExport->TypeTraitement() == TypeTraitementGEP::TG_ExporterSansAssistant;
  for (const uint32_t numero : base->FGroupe->NumerosArticles()) {
    AImportExport->PatienceStepIt();
    TypeGroupe groupe;
    if (!base->FGroupe->TryGet(numero, groupe)) continue;
    ListeGenreRessourceEtNumero composantes;
    base->FRelationGroupeComposante->ListeComposantesDuGroupe(numero, composantes);
    if (composantes.Count() == 0 || !AImportExport->LeGroupeNumeroEstUtiliseDansUnCoursExportePourSTS(numero)) continue;
    const std::string nom(groupe.Nom);
    // Contracts are checked only when the main establishment is private. An invalid contract is
    // first repaired with the one proposed by the check, if it is a real one; the export stops
    // only when that repair is not possible.
    if (prive && base->FRequetesContrat) {
      uint32_t propose = 0;
      bool nonConforme = !base->FRequetesContrat->LeContratDuGroupeNumeroEstValide(numero, propose);
      if (nonConforme && propose != 0 && base->FContrat && propose != base->FContrat->NumeroArticleVide()) {
        // The contract its classes share, given to the group.
        try {
          // A missing service or an exception leaves nonConforme true, so both end in the message
          // below instead of escaping from the export.
          if (IPtr<IServiceGroupe> service = base->GetService<IServiceGroupe>()) {
            service->ModifierContrat(numero, propose);
            nonConforme = false;
            // The local copy was read before the change. It is updated too, because the contract
            // translated further down is taken from it.
            groupe.NumeroContrat = propose;
          }
        } catch (const std::exception&) {
        }
      }
      if (nonConforme)
        return ErreurDesStructures(
            FormaterMessage("Le groupe %s est composé de classes ayant des types de contrats différents.", {nom}));
    }
    std::string code;
    TypeGroupeGEP national;
    // The name of the linked national group wins. Only a group without a usable one takes its code
    // from the names the engine holds for export.
    if (groupe.NumeroGroupeGEP != 0 && base->FGroupeGEP && base->FGroupeGEP->TryGet(groupe.NumeroGroupeGEP, national) &&
        !std::string(national.Nom).empty()) {
      code = std::string(national.Nom);
      if (direct) AImportExport->VerifierNomGroupe(numero, nullptr);
    } else {
      // The check runs before the lookup, which takes whatever name ExportGroupes holds for the
      // group at that moment.
      if (direct) AImportExport->VerifierNomGroupe(numero, nullptr);
      const auto it = AImportExport->ExportGroupes().find(numero);
      if (it != AImportExport->ExportGroupes().end()) code = it->second;
      // The base's group is renamed only if the option is on and the names differ beyond letter
      // case: "3a gr1" against "3A GR1" changes nothing in the base.
      if (!code.empty() && MajusculesLocale(code) != MajusculesLocale(nom) && RenommerGroupesSelonSTSWEB())
        AppelServiceGroupe_ModifierNom(*base, numero, code);
    }
    // The code is the record's key, so a group for which no name was found is left out without an
    // error.
    if (code.empty()) continue;
    uint32_t contrat = 0;
    if (groupe.NumeroContrat != 0) AImportExport->Translater(AR_CONTRAT, groupe.NumeroContrat, contrat);
    const uint32_t effectif = EffectifRessourceNumero(TypeGenreRessource::Groupe, numero);
    IPtr<IErreurStatut> erreur;
    const uint32_t cree = CreerEnregistrementSTS(
        *this, AImportExport, numero,
        [&](TArticle& a) {
          a.SetChampString(0, code);
          // This comparison is case-sensitive, so "3a gr1" exported as "3A GR1" does get a long
          // label. nom was read before any renaming, so the label still carries the group's former
          // name.
          if (code != nom) a.SetChampString(1, LibelleLongSTSDeNom(nom));
          a.SetChampCardinal(2, effectif);
          a.SetChampCardinal(5, contrat);
        },
        erreur);
    if (erreur) return erreur;
    // exact: as above.
    auto* article = static_cast<TArticleGroupe*>(AccederParNumero(cree, maTransitoire));
    if (!article) continue;
    // The transfer of memberships reaches the engine through the article. It is attached for that
    // call only and detached before the transient article is released.
    article->SetImportExport(AImportExport);
    erreur = article->TransfererDivisionAppartenanceZYVVersSTSWEB(numero);
    article->SetImportExport(nullptr);
    article->LibererTransitoire();
    if (erreur) return erreur;
  }
  return nullptr;
}

// Writes one record per rhythm and week in which the rhythm is active. Rhythms are found again in
// the base by their code, so this must run while the table still holds the base's codes.
IPtr<IErreurStatut> TTableImportExportSemaines::TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) {
  TTableImportExport* rythmes = AImportExport ? AImportExport->TrouverTableDeTypeArticle(AR_ALTERNANCE) : nullptr;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!rythmes || !base || !base->FAlternance || !base->FParametresAnnee) return nullptr;
  const TypeDomainesFrequences& frequences = base->FParametresAnnee->DomainesFrequences();
  const TDateTime premiere = base->FParametresAnnee->DateDebutPremiereSemaine();
  IPtr<IErreurStatut> resultat;
  // The rhythms still hold the base's codes: the apostrophes go after the filling.
  int32_t vus = 0;
  // Article numbers may have gaps, so the loop counts the valid ones met and not the numbers
  // tried: with articles 1, 2 and 5 it ends after 5. An error stops it before the next rhythm,
  // once the remaining weeks of the current one have been tried.
  for (TypeNumeroArticle rythme = 1; vus < rythmes->NombreArticles() && !resultat; ++rythme) {
    if (!rythmes->EstNumeroValide(rythme)) continue;
    ++vus;
    TArticle* article = rythmes->AccederParNumero(rythme, maTable);
    if (!article) continue;
    const uint32_t numero = base->FAlternance->NumeroParCode(TypeChaineCourte3(article->GetChampString(0)));
    TypeAlternance alternance;
    if (numero == 0 || !base->FAlternance->TryGet(numero, alternance)) continue;
    TypeDomaine semaines = alternance.DomaineAlternance * TypeDomaine::DomainePlein();
    // The size of the table stands for "no frequency chosen". When several are chosen the highest
    // index wins: with 0 and 2 out of three, derniere ends at 2. With none, it stays at 3 and the
    // weeks are not narrowed.
    size_t derniere = frequences.size();
    for (size_t f = 0; f < frequences.size(); ++f)
      if (alternance.ChoixFrequence.Contient(static_cast<TypeFrequencePlace>(f))) derniere = f;
    if (derniere < frequences.size()) semaines = semaines * frequences[derniere];
    for (int32_t semaine = 1; semaine <= 55; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      IPtr<IErreurStatut> erreur;
      // A week has no record of its own in the base, hence the 0 in place of a base number. Its
      // first field holds the rhythm's number in the export table, not numero, which is the
      // base's.
      CreerEnregistrementSTS(
          *this, AImportExport, 0,
          [&](TArticle& a) {
            a.SetChampCardinal(0, static_cast<uint32_t>(rythme));
            a.SetChampTDateTime(1, TMethodesCalendrier::Date(semaine, 2, premiere));
          },
          erreur);
      if (erreur) resultat = erreur;
    }
  }
  return resultat;
}

}  // namespace nv
