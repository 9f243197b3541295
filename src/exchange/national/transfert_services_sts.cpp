// The transfers of the STS-Web services into the current base; see transfert_services_sts.h.
#include "exchange/national/transfert_services_sts.h"

#include <cstdio>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "engine/domain/appels_gardes.h"
#include "engine/domain/outil_duree.h"
#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/national/transfert_individus_sts.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

using enum TypeArticle;

// Turns one service of the file into GEP services of the base, and finds or creates the
// co-teaching subject. TransfererServiceVersPointeurGEP fills a model with what all teachers
// share, then hands a copy per teacher to CreerServiceGEP, which numbers it, creates it and
// records the translation. Subject, structure, modality and individuals must have been translated
// earlier, since their numbers are only looked up here. A failure stops the service at that
// teacher, and services already made for earlier ones are not undone here.
constexpr uint32_t AucunIndividu = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
// The colour of the subject of co-teaching: grey.
constexpr TColor CouleurCoEnseignement = 0xC0C0C0;

// EnJours gives a fraction of a day, hence the factor 24: 0.125 day is 3 hours. The result depends
// on the grid of the given base.
int32_t PlacesDeHeures(TBaseXiZYV& ABase, const TypeDuree& ADuree) {
  return TOutilDuree::HeuresEnDoubleNombrePlaces(ABase.RangBase(), ADuree.EnJours() * 24);
}

// The GEP service made from the model, its translation recorded; false when the service refused it.
bool CreerServiceGEP(TBaseXiZYV& ABase, TArticleService& AService, TypeServiceGEP AModele) {
  // Used without a test: the caller has already refused a null engine.
  sts::TImportExport* moteur = AService.ImportExport();
  // The model is passed by value, so the new matricule never reaches the caller's copy.
  AModele.Matricule = moteur->MatriculeServiceUnique();
  if (!CreerSurModeleViaServiceServiceGEP(AModele)) return false;
  // The new service is read as the table's current article, so nothing may move that position
  // between the creation and this line.
  if (TTableImportExport* table = AService.GetTableDeTypeArticle(AR_SERVICE))
    table->AddTranslation(static_cast<uint32_t>(AService.NumeroArticle()), ABase.FServiceGEP->NumArticleCourant());
  return true;
}

}  // namespace

// Gives 0 only when the base has no subjects table.
uint32_t GetNumeroMatiereCoEnseignement(bool AAvecCreation) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!base.FMatiere) return 0;
  for (uint32_t n : base.FMatiere->NumerosArticles()) {
    const TypeMatiere m = base.FMatiere->Get(n);
    // Both label and code must match: a subject coded "COENS" under another label is not taken.
    if (m.Libelle == LibelleMatiereCoEnseignement && m.Code == CodeMatiereCoEnseignement) return n;
  }
  if (AAvecCreation) {
    base.FMatiere->SauverCourant();
    const uint32_t cree = AppelGardeCreation<IServiceMatiere>(
        static_cast<TBaseXi&>(base), *base.FMatiere, [](IServiceMatiere& AServiceMatiere, uint32_t& ACree) {
          AServiceMatiere.Creer(LibelleMatiereCoEnseignement, CodeMatiereCoEnseignement, 0, CouleurCoEnseignement,
                                false, ACree);
        });
    base.FMatiere->RestaurerCourant();
    // 0 is a refused creation, answered like a missing subject by the empty article's number.
    if (cree) return cree;
  }
  return base.FMatiere->NumeroArticleVide();
}

IPtr<IErreurStatut> TransfererServiceVersPointeurGEP(TArticleService& AService) {
  sts::TImportExport* moteur = AService.ImportExport();
  if (!moteur) return AService.CreateWarningTransfertGEP();
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FServiceGEP) return AService.CreateWarningTransfertGEP();
    TypeServiceGEP modele{};
    base.FServiceGEP->InitialiserArticle(modele);
    // This flag picks both the kind stored and the translation table used below. The two must
    // agree, because the structure number alone does not tell a division from a group.
    const bool groupe = AService.GetEstGroupe();
    modele.GenreGroupe =
        groupe ? TypeGenreGroupeServiceGEP::EstUnGroupeGEP : TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
    if (!AService.Translater(AR_MATIERE, AService.GetNumeroMatiere(), modele.NumeroMatiere) ||
        !AService.Translater(groupe ? AR_GROUPE : AR_DIVISION, AService.GetNumeroStructure(), modele.NumeroGroupe) ||
        !AService.Translater(AR_MOD_COURS, AService.GetNumeroModCours(), modele.NumeroModalite))
      return AService.CreateWarningTransfertGEP();
    // Both durations start from the service's own hours. The group's stays so, while the taught
    // one is replaced for each teacher: a 3-hour service shared as 2 and 1 gives two records, both
    // with 3 hours for the group, with 2 and 1 taught.
    const int32_t places = PlacesDeHeures(base, AService.GetHeure());
    modele.DureeEnseignee = static_cast<uint32_t>(places);
    modele.DureeEnseignementGroupe = static_cast<uint32_t>(places);
    modele.NumeroEtablissement = EtablissementImport(base);
    std::vector<TypeNumeroArticle> enseignants;
    // A failed reading of the teachers ends the transfer with no service and no warning.
    if (!AService.GetEnseignants(enseignants)) return nullptr;
    if (enseignants.empty())
      return CreerServiceGEP(base, AService, modele) ? nullptr : AService.CreateWarningTransfertGEP();
    TTableImportExport* table = AService.GetTableDeTypeArticle(AR_ENSEIGNANT);
    for (TypeNumeroArticle n : enseignants) {
      // exact: the teachers' table holds teachers of services.
      auto* enseignant = static_cast<TArticleEnseignant*>(table->AccederParNumero(n, maTransitoire));
      // Number and hours are copied out before the transient article is released, and it must not
      // be read after that.
      const uint32_t individu = enseignant->GetNumeroIndividu();
      const TypeDuree heures = enseignant->GetHeuresAgent();
      enseignant->LibererTransitoire();
      // The largest signed 32-bit value marks a teacher without individual. Only that teacher is
      // skipped; if all are, no service is made and the result is still nil.
      if (individu == AucunIndividu) {
        char texte[160];
        std::snprintf(texte, sizeof texte, MsgIndividuHorsListe, heures.EnJours() * 24);
        moteur->AddTrace(ST_WARNING, texte, false);
        continue;
      }
      // A fresh copy each time keeps one teacher's number and hours out of the next record.
      TypeServiceGEP service = modele;
      // A translated number is not enough: the GEP teacher must also exist in the base.
      if (!AService.Translater(AR_INDIVIDU, individu, service.NumeroProfesseur) ||
          !base.FProfesseurGEP->Existe(service.NumeroProfesseur))
        return AService.CreateWarningTransfertGEP();
      service.DureeEnseignee = static_cast<uint32_t>(PlacesDeHeures(base, heures));
      if (!CreerServiceGEP(base, AService, service)) return AService.CreateWarningTransfertGEP();
    }
    return nullptr;
  } catch (const std::exception&) {
    return AService.CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleService::TransfererVersPointeurGEP() { return TransfererServiceVersPointeurGEP(*this); }

}  // namespace nv
