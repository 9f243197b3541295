// The export diagnostics of courses (diagnostics_export_cours.h) over the current course and its
// relations.
#include "exchange/gep/diagnostics_export_cours.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/domain/atteinte_par_groupe.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/relation_cours_ressource.h"
#include "exchange/gep/modele_gep.h"
#include "kernel/xi_courant.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using D = TypeDiagnostiqueExportCours;
using G = TypeGenreRessource;

TBaseXiZYV& BaseExport() { return BaseXiZYVCourante(); }
const TypeDomaine& Annee() {
  static const TypeDomaine annee = TypeDomaine::DomainePlein();
  return annee;
}

// The current course, or nil when the course table's current article designates none.
const TypeCours* CoursCourant(TBaseXiZYV& ABase) {
  const auto* article = ABase.FCours->GetArticle(ABase.FCours->NumArticleCourant());
  return article ? &article->FContenu : nullptr;
}

bool ADeLEtablissementCourant(TBaseXiZYV& ABase, uint32_t ACours) {
  return ABase.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(ACours,
                                                                                    NumeroEtablissementCourant(ABase));
}

// The course's relations meeting weeks 1 to 52, read once for the diagnostics that need them (a relation
// of no week neither shares a week nor covers one).
struct TRelationsDuCours {
  // The weeks of each teacher relation, of each class or class-part relation.
  std::vector<TypeDomaine> Professeurs, ClassesEtParties;

  TRelationsDuCours(TBaseXiZYV& ABase, uint32_t ACours) {
    TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
    for (uint32_t numero : relations.NumerosArticlesDuCoursSurDomaine(ACours, Annee())) {
      const TypeRelationCoursRessource& r = relations.Get(numero);
      if (r.GenreRessource == G::Professeur) Professeurs.push_back(r.DomaineRelation);
      if (r.GenreRessource == G::Classe || r.GenreRessource == G::PartieDivision)
        ClassesEtParties.push_back(r.DomaineRelation);
    }
  }
  // Whether two teacher relations share a week.
  bool DeuxProfesseursPartagentUneSemaine() const {
    TypeDomaine union_;
    for (const TypeDomaine& semaines : Professeurs) {
      if (semaines.Rencontre(union_)) return true;
      union_ = union_ + semaines;
    }
    return false;
  }
  // Some potential week of the course reaches no class and no class part.
  bool SansEleves(const TypeCours& ACours) const {
    TypeDomaine reste = ACours.DomainePotentiel;
    for (const TypeDomaine& semaines : ClassesEtParties) {
      reste = reste - semaines;
      if (reste.EstVide()) return false;
    }
    return !reste.EstVide();
  }
};

// A weighting is accepted when it is the neutral one, comes from STS-Web, or has the rate of one that does.
bool PonderationAcceptee(TBaseXiZYV& ABase, uint32_t APonderation) {
  TXiPonderation& ponderations = *ABase.FPonderation;
  if (APonderation == 0 || !ponderations.Existe(APonderation)) return false;
  if (APonderation == ponderations.NumeroPonderationNeutre() || ponderations.Get(APonderation).DepuisSTSWEB)
    return true;
  const double valeur = ponderations.Valeur(APonderation);
  for (uint32_t numero : ponderations.NumerosArticles()) {
    const TypePonderation& p = ponderations.Get(numero);
    if (p.DepuisSTSWEB &&
        std::fabs(TXiPonderation::Valeur(p) - valeur) <= std::numeric_limits<double>::epsilon() * std::fabs(valeur) * 4)
      return true;
  }
  return false;
}

}  // namespace

TypeDiagnostiquesExportCours TImportExport_Base::DiagnostiquesExportCoursCourant(
    bool AFiltreEtablissement, TypeDiagnostiquesExportCours ADiagnostiquesSouhaites,
    bool APrendreEnCompteLesStructuresSurCoEns) {
  TBaseXiZYV& base = BaseExport();
  TypeDiagnostiquesExportCours resultat;
  const TypeCours* article = CoursCourant(base);
  if (!article) return resultat;
  const TypeCours cours = *article;
  const uint32_t numero = base.FCours->NumArticleCourant();
  const bool pere = cours.Parente == TypeParenteCours::CoursPere;
  const TRelationsDuCours relations(base, numero);
  // The teachers' sharing of a week and the co-teaching test serve two diagnostics: computed once.
  int partage = -1, coEnseignement = -1;
  const auto partagent = [&] {
    if (partage < 0) partage = relations.DeuxProfesseursPartagentUneSemaine();
    return partage == 1;
  };
  const auto coEns = [&] {
    if (coEnseignement < 0) {
      TypeCoursCoEnseignement type = TypeCoursCoEnseignement::CCE_NProfs1Matiere;
      coEnseignement = LeCoursCourantEstUnCoursDeCoEnseignement(APrendreEnCompteLesStructuresSurCoEns, type);
    }
    return coEnseignement == 1;
  };
  EnumTypeMauvaisePonderation cause = EnumTypeMauvaisePonderation::TMP_OK;
  bool ponderationCherchee = false;
  const auto ponderation = [&] {
    if (!ponderationCherchee) LeCoursCourantUtiliseAuMoinsUnTauxDePonderationNonIssuDeSTSWEB(cause);
    ponderationCherchee = true;
    return cause;
  };
  for (unsigned i = 0; i <= static_cast<unsigned>(D::decPasDeProf); ++i) {
    const D diagnostique = static_cast<D>(i);
    if (!ADiagnostiquesSouhaites.Contient(diagnostique)) continue;
    bool tient = false;
    switch (diagnostique) {
      case D::decCoursPere: tient = pere; break;
      case D::decAutreEtablissement: tient = AFiltreEtablissement && !ADeLEtablissementCourant(base, numero); break;
      case D::decCoursComplexe: tient = !pere && partagent() && !coEns(); break;
      case D::decSansEleves: tient = relations.SansEleves(cours); break;
      case D::decPonderationNulle: tient = ponderation() == EnumTypeMauvaisePonderation::TMP_NULLE; break;
      case D::decPonderationInvalide: tient = ponderation() == EnumTypeMauvaisePonderation::TMP_INVALIDE; break;
      case D::decMEFNonConforme: {
        const bool depuisGEP = true;
        tient =
            (!AFiltreEtablissement || ADeLEtablissementCourant(base, numero)) && ModaliteCoursIncoherente(&depuisGEP);
        break;
      }
      case D::decCoursCoEnseignement: tient = !pere && partagent() && coEns(); break;
      case D::decCoursModaliteDifferente: {
        std::string code;
        tient = !pere && !CodeModaliteGEPCorrespondanteIdentique(cours.NumeroModalite, code);
        break;
      }
      case D::decCoursServiceDureeNulle:
        tient = !pere && base.FRequetesCours->CalculerNombreSemainesDuCoursNumero(numero, Annee()) == 0;
        break;
      case D::decNonExportManuel:
        tient = cours.StatutExportationSTSWEB == TypeStatutExportationSTSWEB::SESTS_ManuelNonExporter;
        break;
      case D::decPasDeProf: tient = relations.Professeurs.empty(); break;
    }
    if (tient) resultat.Inclure(diagnostique);
  }
  return resultat;
}

EnumStatutExportCours TImportExport_Base::StatutGeneralExportCoursCourant(
    TypeDiagnostiquesExportCours& ADiagnostiques) {
  TBaseXiZYV& base = BaseExport();
  const uint32_t numero = base.FCours->NumArticleCourant();
  const bool coEnsPropre = CoursCourant(base) && base.FCours->LeCoursNumeroEstUnCoursDeCoEnseignement(numero);
  const TypeDiagnostiquesExportCours d = DiagnostiquesExportCoursCourant(false, DiagnostiquesExportTous, !coEnsPropre);
  if (d.Rencontre(DiagnostiquesExportBloquants)) {
    ADiagnostiques = d * DiagnostiquesExportBloquants;
    return EnumStatutExportCours::SEC_NONEXPORTABLE;
  }
  if (d.Rencontre(DiagnostiquesExportAIgnorer)) {
    ADiagnostiques = d * DiagnostiquesExportAIgnorer;
    return EnumStatutExportCours::SEC_AIGNORER;
  }
  ADiagnostiques = d;
  return d.EstVide() ? EnumStatutExportCours::SEC_EXPORTABLE : EnumStatutExportCours::SEC_EXPORTABLEAVECWARNING;
}

EnumStatutExportCours TImportExport_Base::StatutExportCoursCourantPourAffichage(TypeDiagnostiquesExportCours& ADiag) {
  TBaseXiZYV& base = BaseExport();
  EnumStatutExportCours statut = StatutGeneralExportCoursCourant(ADiag);
  const TypeCours* cours = CoursCourant(base);
  if (!cours || cours->Parente != TypeParenteCours::CoursPere) return statut;
  ADiag.Inclure(D::decCoursPere);
  TXiCours& tableCours = *base.FCours;
  const uint32_t pere = tableCours.NumArticleCourant();
  tableCours.SauverCourant();
  struct TRestauration {
    TXiCours& T;
    ~TRestauration() { T.RestaurerCourant(); }
  } restauration{tableCours};
  for (uint32_t fils : base.FRelationCours->NumerosCoursFilsDeCoursPereNumero(pere)) {
    if (!tableCours.AccederParNumero(fils)) continue;
    TypeDiagnostiquesExportCours diagFils;
    statut = std::max(statut, StatutGeneralExportCoursCourant(diagFils));
    ADiag = ADiag + diagFils;
  }
  return statut;
}

std::string TImportExport_Base::MessageDiagnostiqueExportCours(TypeDiagnostiqueExportCours ADignostique) {
  // The texts of the translation keys "ImportExportDiag..." (values 0 to 8) and the resource texts.
  switch (ADignostique) {
    case D::decCoursPere: return "Ce cours est un cours père";
    case D::decAutreEtablissement: return "Ce cours n'a aucune classe de l'établissement courant";
    case D::decCoursComplexe: return "Ce cours a plusieurs professeurs sur une même semaine";
    case D::decSansEleves: return "Ce cours a des semaines sans élève";
    case D::decPonderationNulle: return "Ce cours a une pondération nulle";
    case D::decPonderationInvalide: return "Ce cours a une pondération qui n'est pas issue de STS-Web";
    case D::decMEFNonConforme: return "La modalité de ce cours ne convient pas aux MEF de ses classes";
    case D::decCoursCoEnseignement: return "Ce cours est un cours de co-enseignement";
    case D::decCoursModaliteDifferente: return "Ce cours sera exporté avec la modalité CG";
    case D::decCoursServiceDureeNulle: return "Ce cours n'a aucune semaine travaillée";
    case D::decNonExportManuel: return "Ce cours a été marqué manuellement \"à ne pas exporter\"";
    case D::decPasDeProf: return "Ce cours n'a pas de professeur";
  }
  return {};
}

bool TImportExport_Base::LeCoursCourantUtiliseAuMoinsUnTauxDePonderationNonIssuDeSTSWEB(
    EnumTypeMauvaisePonderation& ACause) {
  ACause = EnumTypeMauvaisePonderation::TMP_OK;
  TBaseXiZYV& base = BaseExport();
  const TypeCours* cours = CoursCourant(base);
  if (!cours) return false;
  const uint32_t numero = base.FCours->NumArticleCourant();
  const auto refuser = [&](uint32_t APonderation) {
    if (PonderationAcceptee(base, APonderation)) return false;
    const bool nulle = base.FPonderation->Existe(APonderation) && base.FPonderation->Get(APonderation).Numerateur == 0;
    ACause = nulle ? EnumTypeMauvaisePonderation::TMP_NULLE : EnumTypeMauvaisePonderation::TMP_INVALIDE;
    return true;
  };
  const TCardinalDynArray professeurs =
      base.FRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(numero, G::Professeur, Annee());
  if (professeurs.empty()) return refuser(cours->NumeroPonderation);
  // A teacher's precision of weighting is his relation's own weighting, else the course's.
  for (uint32_t relation : professeurs) {
    const uint32_t propre = base.FRelationCoursRessource->Get(relation).NumeroPonderation;
    if (refuser(propre != 0 ? propre : cours->NumeroPonderation)) return true;
  }
  return false;
}

bool TImportExport_Base::LeCoursCourantEstComposeDUnSeulGroupe() {
  TBaseXiZYV& base = BaseExport();
  if (!CoursCourant(base)) return false;
  const uint32_t numero = base.FCours->NumArticleCourant();
  TXiRelationCoursRessource& relations = *base.FRelationCoursRessource;
  if (relations.NombreRessourcesDuCoursDuGenre(numero, G::Groupe, Annee()) != 1) return false;
  const TCardinalDynArray classes = relations.NumerosRessourcesDuCoursDuGenre(numero, G::Classe, Annee());
  const TCardinalDynArray parties = relations.NumerosRessourcesDuCoursDuGenre(numero, G::PartieDivision, Annee());
  if (classes.empty() && parties.empty()) return false;
  TXiRelationGroupeComposante& composantes = *base.FRelationGroupeComposante;
  const G genre = classes.empty() ? G::PartieDivision : G::Classe;
  for (uint32_t groupe :
       composantes.ListeGroupesDeComposante(genre, classes.empty() ? parties.front() : classes.front()))
    if (composantes.NumerosClassesDeGroupeNumero(groupe) == classes &&
        composantes.NumerosPartiesDeGroupeNumero(groupe) == parties &&
        base.FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Groupe, groupe, numero, Annee(),
                                                                              false))
      return true;
  return false;
}

namespace {

// The GEP modality of the modality's code, else "CG", made current: 1 for the first, 2 for "CG", 0 for none.
int ModaliteGEPCorrespondante(uint32_t ANumeroModalite) {
  TXiModalite& modalites = *BaseExport().FModalite;
  if (ANumeroModalite == 0 || !modalites.Existe(ANumeroModalite)) return 0;
  if (ChercherModaliteGEPParCode(modalites.Get(ANumeroModalite).Code.VersChaine())) return 1;
  return ChercherModaliteGEPParCode("CG") ? 2 : 0;
}

}  // namespace

bool TImportExport_Base::CodeModaliteGEPCorrespondanteIdentique(uint32_t ANumeroModalite, std::string& ACodeRenvoye) {
  ACodeRenvoye.clear();
  TXiModaliteGEP& modalitesGEP = *BaseExport().FModaliteGEP;
  modalitesGEP.SauverCourant();
  const int trouvee = ModaliteGEPCorrespondante(ANumeroModalite);
  if (trouvee != 0) ACodeRenvoye = StrCodeModaliteGEPCourante();
  modalitesGEP.RestaurerCourant();
  return trouvee == 1;
}

bool TImportExport_Base::ModaliteGEPCorrespondanteAutoriseLeCoEnseignement(uint32_t ANumeroModalite) {
  TXiModaliteGEP& modalitesGEP = *BaseExport().FModaliteGEP;
  modalitesGEP.SauverCourant();
  const bool coEns = ModaliteGEPCorrespondante(ANumeroModalite) != 0 && modalitesGEP.ArticleCourant().CoEns;
  modalitesGEP.RestaurerCourant();
  return coEns;
}

bool TImportExport_Base::LeCoursCourantEstUnCoursDeCoEnseignement(bool APrendreEnCompteLesStructures,
                                                                  TypeCoursCoEnseignement& AType) {
  TBaseXiZYV& base = BaseExport();
  const TypeCours* cours = CoursCourant(base);
  if (!cours || !ModaliteGEPCorrespondanteAutoriseLeCoEnseignement(cours->NumeroModalite)) return false;
  const uint32_t numero = base.FCours->NumArticleCourant();
  TXiRelationCoursRessource& relations = *base.FRelationCoursRessource;
  if (APrendreEnCompteLesStructures && !LeCoursCourantEstComposeDUnSeulGroupe() &&
      relations.NombreRessourcesDuCoursDuGenre(numero, G::Classe, Annee()) +
              relations.NombreRessourcesDuCoursDuGenre(numero, G::PartieDivision, Annee()) !=
          1)
    return false;
  if (cours->ModeRepartition != TypeModeRepartition::Aucun) return false;
  const TCardinalDynArray professeurs =
      relations.NumerosArticlesDuCoursDuGenreSurDomaine(numero, G::Professeur, Annee());
  if (professeurs.size() < 2) return false;
  const uint32_t vide = base.FMatiere->NumeroArticleVide();
  EnsembleCardinal matieres;
  for (uint32_t relation : professeurs) {
    const uint32_t matiere = relations.Get(relation).NumeroMatiere;
    if (matiere != 0 && matiere != vide) matieres.Add(matiere);
  }
  if (matieres.Count() == 0) {
    AType = TypeCoursCoEnseignement::CCE_NProfs1Matiere;
    return true;
  }
  AType = TypeCoursCoEnseignement::CCE_NProfsNMatieres;
  return static_cast<size_t>(matieres.Count()) == professeurs.size();
}

namespace {
// A course the STS-Web export sends: normal teaching, not kept from the export by hand, of a weighting
// above 0.
bool CompteePourSTS(TBaseXiZYV& ABase, uint32_t ACours) {
  if (!ABase.FCours->Existe(ACours)) return false;
  const TypeCours& c = ABase.FCours->Get(ACours);
  return c.StatutCours == TypeStatutCours::EnseignementNormal &&
         c.StatutExportationSTSWEB != TypeStatutExportationSTSWEB::SESTS_ManuelNonExporter &&
         ABase.FPonderation->Valeur(c.NumeroPonderation) > 0;
}
}  // namespace

bool TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(uint32_t ANoProf,
                                                                               bool AFiltreEtablissement) {
  TBaseXiZYV& base = BaseExport();
  if (!base.FProfesseur->EstUnProfReel(ANoProf)) return false;
  for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(TypeGenreRessource::Professeur, ANoProf))
    if (CompteePourSTS(base, cours) && (!AFiltreEtablissement || ADeLEtablissementCourant(base, cours))) return true;
  return false;
}

bool TImportExport_Base::LaMatiereNumeroEstUtiliseeDansUnCoursExportePourSTS(bool AFiltreEtablissement) {
  TBaseXiZYV& base = BaseExport();
  return ParcoursCoursDeMatiereCourante(base, true, true, [&] {
    const uint32_t cours = base.FCours->NumArticleCourant();
    return CompteePourSTS(base, cours) && base.FCours->Get(cours).Parente != TypeParenteCours::CoursPere &&
           MatiereCouranteEstDuCoursCourant() && (!AFiltreEtablissement || ADeLEtablissementCourant(base, cours));
  });
}

bool TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(uint32_t ANoClasse) {
  TBaseXiZYV& base = BaseExport();
  for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(TypeGenreRessource::Classe, ANoClasse))
    if (CompteePourSTS(base, cours)) return true;
  for (uint32_t partie : base.FPartieDeClasse->NumerosArticlesDeClasseNumero(ANoClasse))
    for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(TypeGenreRessource::PartieDivision, partie))
      if (CompteePourSTS(base, cours)) return true;
  return false;
}

TCardinalDynArray ListeCoursFilsExportes(bool AFiltreEtablissement) {
  TBaseXiZYV& base = BaseExport();
  TXiCours& cours = *base.FCours;
  TCardinalDynArray fils;
  for (uint32_t numero : cours.NumerosArticles()) {
    const TypeCours& c = cours.Get(numero);
    if (c.StatutCours == TypeStatutCours::EnseignementNormal && c.Parente == TypeParenteCours::CoursFils &&
        c.DansDomaine && !c.CoEnseignement && (!AFiltreEtablissement || ADeLEtablissementCourant(base, numero)))
      fils.push_back(numero);
  }
  // The index by status, parenthood and father: by father, then by number.
  std::stable_sort(fils.begin(), fils.end(),
                   [&](uint32_t a, uint32_t b) { return cours.Get(a).NumeroCoursPere < cours.Get(b).NumeroCoursPere; });
  return fils;
}

}  // namespace nv
