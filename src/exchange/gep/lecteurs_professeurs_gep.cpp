// The readers of the GEP files of the teachers' details.
#include "exchange/gep/lecteurs_professeurs_gep.h"

#include <string>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/duree.h"
#include "core/encodage.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/professeurs.h"
#include "exchange/gep/tables_temporaires_gep.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_ressources.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services.h"

namespace nv {
namespace {
namespace lecteurs_professeurs_gep_detail {

TBaseXiZYV& Base() { return BaseXiZYVCourante(); }

std::string MajusculesAsciiDe(const std::string& ATexte) {
  return MajusculesAscii(ConvertirSelonEncodage(ATexte, *EncodageDepuisPageDeCode(20127)));
}
// Hours as a duration of 24 units a day.
TypeDuree Heures(double AHeures) { return TypeDuree::CreerDepuisReel(AHeures, 24); }

// The first article of a temporary table whose record answers true; 0 when none.
template <class T, class F>
uint32_t Premier(T* ATable, F ACritere) {
  if (!ATable) return 0;
  for (uint32_t n : ATable->NumerosArticles())
    if (ACritere(ATable->Get(n))) return n;
  return 0;
}
// The record stored in the temporary table; false when its unique index refuses it.
template <class T, class R>
bool Stocker(T* ATable, const R& ARecord) {
  if (!ATable) return false;
  ATable->ArticleCourant() = ARecord;
  return ATable->CreerArticleCourant();
}

TTablesTemporairesGEP* Tables(TContexteLecteurGEP& C) { return C.Tables && C.Tables->Creees() ? C.Tables : nullptr; }

// The article of a shared list of that label, created through its service when absent; 0 when refused.
template <class I, class T>
uint32_t LibelleOuCree(T* ATable, const std::string& ALibelle) {
  if (!ATable) return 0;
  if (const uint32_t n = ATable->NumeroArticleDeLibelle(TypeChaineCourte25(ALibelle))) return n;
  return AppelGardeCreation<I>(Base(), *ATable, [&](I& S, uint32_t& ACree) { S.Creer(ALibelle, ACree); });
}
template <class T>
uint32_t DeLibelle(T* ATable, const std::string& ALibelle) {
  return ATable ? ATable->NumeroArticleDeLibelle(TypeChaineCourte25(ALibelle)) : 0;
}

uint32_t ProfesseurGEP(TFichierDBase& F) {
  TBaseXiZYV& base = Base();
  if (!base.FProfesseurGEP) return 0;
  return base.FProfesseurGEP->NumeroArticleDEtablissementEtNumeroIndividu(NumeroEtablissementCourant(base),
                                                                          TypeChaineCourte10(ChaineDBase(F, "NUMIND")));
}

}  // namespace lecteurs_professeurs_gep_detail
}  // namespace

namespace lpg = lecteurs_professeurs_gep_detail;

bool ConvertirF_TSA(TContexteLecteurGEP&, TFichierDBase& F) {
  TBaseXiZYV& base = lpg::Base();
  if (!base.FAHE) return false;
  TypeAHE ahe;
  base.FAHE->InitialiserArticle(ahe);
  ahe.Code = TypeChaineCourte4(ChaineDBase(F, "VSERCO"));
  ahe.Libelle = TypeChaineCourte10(lpg::MajusculesAsciiDe(ChaineDBase(F, "VSERLC")));
  ahe.LibelleLong = TypeChaineCourte40(lpg::MajusculesAsciiDe(ChaineDBase(F, "VSERLL")));
  if (ChaineDBase(F, "VSETYP").empty()) ahe.Genre = TypeGenreAHE::Academie;
  ahe.DepuisGEP = true;
  if (base.FAHE->NumeroArticleDeCodeEtLibelle(ahe.Code, ahe.Libelle)) return false;
  AppelGardeCreation<IServiceAHE>(base, *base.FAHE,
                                  [&](IServiceAHE& S, uint32_t& ACree) { S.CreerSurModele(ahe, ACree); });
  return false;
}

bool ConvertirF_TGR(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t || RogneDBase(ChaineDBase(F, "GRADCO")).empty()) return false;
  TypeGradeProfTemp grade;
  grade.Code = EntierDBase(F, "GRADCO");
  const std::string libelle = ChaineDBase(F, "GRADLC");
  grade.Libelle = TChaineCourte<25>(libelle);
  lpg::Stocker(t->GradeProfTemp, grade);
  lpg::LibelleOuCree<IServiceGrade>(lpg::Base().FGrade, libelle);
  return false;
}

bool ConvertirF_TMO(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t) return false;
  const std::string libelle = ChaineDBase(F, "MOSELC");
  lpg::LibelleOuCree<IServiceModaliteService>(lpg::Base().FModaliteService, libelle);
  TypeModaliteServiceTemp modalite;
  modalite.Libelle = TChaineCourte<25>(libelle);
  modalite.Code = TChaineCourte<2>(ChaineDBase(F, "MOSECO"));
  lpg::Stocker(t->ModaliteServiceTemp, modalite);
  return false;
}

bool ConvertirF_TMA(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t) return false;
  const std::string libelle = ChaineDBase(F, "AFMILC");
  lpg::LibelleOuCree<IServiceModaliteAffectation>(lpg::Base().FModaliteAffectation, libelle);
  TypeModaliteAffectationTemp modalite;
  modalite.Libelle = TChaineCourte<25>(libelle);
  modalite.Code = TChaineCourte<6>(ChaineDBase(F, "AFMICO"));
  lpg::Stocker(t->ModaliteAffectationTemp, modalite);
  return false;
}

bool ConvertirF_TFC(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t) return false;
  TBaseXiZYV& base = lpg::Base();
  const std::string libelle = ChaineDBase(F, "FONCLC");
  if (base.FFonctionProf && !lpg::DeLibelle(base.FFonctionProf, libelle))
    AppelGardeCreation<IServiceFonctionProf>(base, *base.FFonctionProf, [&](IServiceFonctionProf& S, uint32_t& ACree) {
      S.Creer(TypeOrigineCreationFonctionProf::OCFP_Utilisateur, libelle, ACree);
    });
  TypeFonctionTemp fonction;
  fonction.Code = TChaineCourte<4>(ChaineDBase(F, "FONCCO"));
  fonction.Libelle = TChaineCourte<16>(libelle);
  lpg::Stocker(t->FonctionTemp, fonction);
  return false;
}

bool ConvertirF_SAF(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t) return false;
  const std::string nature = ChaineDBase(F, "NSAFCO");
  lpg::LibelleOuCree<IServiceNatureSupport>(lpg::Base().FNatureSupport, nature);
  TypeSupportTemp support;
  support.Libelle = 3;  // no occupation known yet
  support.Nature = TChaineCourte<25>(nature);
  support.Numero = EntierDBase(F, "SAFNUM");
  lpg::Stocker(t->SupportTemp, support);
  return false;
}

bool ConvertirF_OCC(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t) return false;
  const uint32_t numero = EntierDBase(F, "SAFNUM");
  const std::string genre = ChaineDBase(F, "OCCTYP");
  const TypeDuree apport = lpg::Heures(NombreDBase(F, "OCCQS"));
  const TDateTime date = DateDBase(F, "OCCDF");
  const auto libelle = static_cast<uint8_t>(TypeSupportDeChaine(genre));
  if (const uint32_t n = lpg::Premier(
          t->SupportTemp, [&](const TypeSupportTemp& s) { return s.Numero == numero && s.DateSupport < date; })) {
    TypeSupportTemp support = t->SupportTemp->Get(n);
    support.Libelle = libelle;
    support.Apport = apport;
    support.DateSupport = date;
    t->SupportTemp->ModifierArticle(n, support);
    return false;
  }
  TypeSupportTemp support;
  support.Nature = TChaineCourte<25>(genre);
  support.Libelle = libelle;
  support.Numero = numero;
  support.Apport = apport;
  support.DateSupport = date;
  lpg::Stocker(t->SupportTemp, support);
  return false;
}

bool ConvertirF_ECH(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t) return false;
  const uint32_t agent = EntierDBase(F, "NUMAGT");
  const TDateTime date = DateDBase(F, "ECAIDD");
  if (const uint32_t n =
          lpg::Premier(t->EchelonTemp, [&](const TypeEchelonTemp& e) { return e.NumAgent == agent && e.Date < date; }))
    t->EchelonTemp->DetruireArticle(n);
  TypeEchelonTemp echelon;
  echelon.NumAgent = agent;
  echelon.Libelle = EntierDBase(F, "ECHENR");
  echelon.Date = date;
  lpg::Stocker(t->EchelonTemp, echelon);
  return false;
}

bool ConvertirF_NTE(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t || RogneDBase(ChaineDBase(F, "NOTECO")) != "9") return false;
  const uint32_t agent = EntierDBase(F, "NUMAGT");
  const TDateTime date = DateDBase(F, "NOTDAT");
  if (const uint32_t n = lpg::Premier(t->DateInspectionTemp, [&](const TypeDateInspectionTemp& d) {
        return d.NumAgent == agent && d.Date < date;
      })) {
    TypeDateInspectionTemp inspection = t->DateInspectionTemp->Get(n);
    inspection.Date = date;
    t->DateInspectionTemp->ModifierArticle(n, inspection);
    return false;
  }
  TypeDateInspectionTemp inspection;
  inspection.NumAgent = agent;
  inspection.Date = date;
  lpg::Stocker(t->DateInspectionTemp, inspection);
  return false;
}

bool ConvertirF_MSE(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t) return false;
  const uint32_t agent = EntierDBase(F, "NUMAGT");
  const TDateTime date = DateDBase(F, "MSERDF");
  if (const uint32_t n = lpg::Premier(
          t->RelatModaliteServiceAgentTemp,
          [&](const TypeRelatModaliteServiceAgentTemp& r) { return r.NumAgent == agent && r.Date < date; }))
    t->RelatModaliteServiceAgentTemp->DetruireArticle(n);
  const std::string code = ChaineDBase(F, "MOSECO");
  TypeRelatModaliteServiceAgentTemp relation;
  relation.Date = date;
  relation.NumAgent = agent;
  relation.Libelle = TChaineCourte<25>(code);
  if (const uint32_t n = lpg::Premier(t->ModaliteServiceTemp,
                                      [&](const TypeModaliteServiceTemp& m) { return m.Code.VersChaine() == code; }))
    relation.Libelle = t->ModaliteServiceTemp->Get(n).Libelle;
  lpg::Stocker(t->RelatModaliteServiceAgentTemp, relation);
  return false;
}

bool ConvertirF_WIND(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t) return false;
  TBaseXiZYV& base = lpg::Base();
  const uint32_t professeur = lpg::ProfesseurGEP(F);
  if (!professeur) return false;
  TypeInfosProfTemp infos;
  infos.NumeroProfGEP = professeur;
  infos.NomJeuneFille = TChaineCourte<30>(ChaineDBase(F, "AINOMN"));
  infos.Adresse1 =
      TChaineCourte<32>(ChaineDBase(F, "AIADNO") + " " + ChaineDBase(F, "AIADNV") + " " + ChaineDBase(F, "AIADDV"));
  infos.CodePostal = TChaineCourte<5>(ChaineDBase(F, "AIADCP"));
  if (TrouverOuCreerVille(TypeChaineCourte30(ChaineDBase(F, "AIADBD")), TypeChaineCourte3(std::string())) &&
      base.FVille)
    infos.Numeroville = base.FVille->NumArticleCourant();
  infos.Tel1 = TChaineCourte<20>(ChaineDBase(F, "AITELE"));
  const std::string fonction = ChaineDBase(F, "FONCCO");
  if (const uint32_t n =
          lpg::Premier(t->FonctionTemp, [&](const TypeFonctionTemp& f) { return f.Code.VersChaine() == fonction; }))
    infos.NumeroFonction = lpg::DeLibelle(base.FFonctionProf, t->FonctionTemp->Get(n).Libelle.VersChaine());
  const std::string discipline = ChaineDBase(F, "DISCCO").substr(0, 5);
  if (!discipline.empty() && base.FDisciplineGEP) {
    uint32_t n = base.FDisciplineGEP->NumeroArticleDeNom(TypeChaineCourte5(discipline));
    if (!n)
      n = AppelGardeCreation<IServiceDisciplineGEP>(
          base, *base.FDisciplineGEP, [&](IServiceDisciplineGEP& S, uint32_t& ACree) { S.Creer(discipline, ACree); });
    if (n) infos.NomDisciplineGEP = TChaineCourte<8>(std::string(base.FDisciplineGEP->Get(n).Nom));
  }
  if (!RogneDBase(ChaineDBase(F, "GRADCO")).empty()) infos.CodeGrade = EntierDBase(F, "GRADCO");
  if (!RogneDBase(ChaineDBase(F, "NUMAGT")).empty()) {
    const uint32_t agent = EntierDBase(F, "NUMAGT");
    if (const uint32_t n = lpg::Premier(t->EchelonTemp, [&](const TypeEchelonTemp& e) { return e.NumAgent == agent; }))
      infos.NumeroEchelon = t->EchelonTemp->Get(n).Libelle;
    if (const uint32_t n =
            lpg::Premier(t->DateInspectionTemp, [&](const TypeDateInspectionTemp& d) { return d.NumAgent == agent; }))
      infos.DateInspection = t->DateInspectionTemp->Get(n).Date;
    if (const uint32_t n =
            lpg::Premier(t->RelatModaliteServiceAgentTemp,
                         [&](const TypeRelatModaliteServiceAgentTemp& r) { return r.NumAgent == agent; }))
      infos.NumeroModaliteService =
          lpg::DeLibelle(base.FModaliteService, t->RelatModaliteServiceAgentTemp->Get(n).Libelle.VersChaine());
  }
  bool support = false;
  if (!RogneDBase(ChaineDBase(F, "SAFNUM")).empty()) {
    const uint32_t numero = EntierDBase(F, "SAFNUM");
    if (const uint32_t n = lpg::Premier(t->SupportTemp, [&](const TypeSupportTemp& s) { return s.Numero == numero; })) {
      const TypeSupportTemp s = t->SupportTemp->Get(n);
      infos.NumeroNatureSupport = lpg::DeLibelle(base.FNatureSupport, s.Nature.VersChaine());
      infos.Support = s.Libelle;
      infos.Apport = s.Apport;
      support = true;
    }
  }
  if (!support)
    if (auto* ressources = BlocParametresDeClasse<TParametresRessources>(&base))
      infos.Apport = ressources->GetQuotiteProfesseurParDefaut();
  infos.DateNaissance = DateDBase(F, "AINADD");
  lpg::Stocker(t->InfosProfTemp, infos);
  return false;
}

bool ConvertirF_WVSD(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  TBaseXiZYV& base = lpg::Base();
  if (!t || !base.FAHE) return false;
  const uint32_t professeur = lpg::ProfesseurGEP(F);
  if (!professeur) return false;
  const std::string code = ChaineDBase(F, "VSERCO");
  const uint32_t ahe = lpg::Premier(base.FAHE, [&](const TypeAHE& a) { return std::string(a.Code) == code; });
  const double heures = NombreDBase(F, "VSDNBU");
  if (!ahe || heures <= 0) return false;
  TypeRelProfAHETemp relation;
  relation.NumeroProfGEP = professeur;
  relation.NumeroAHE = ahe;
  relation.Duree = lpg::Heures(heures);
  lpg::Stocker(t->RelProfAHETemp, relation);
  return false;
}

bool ConvertirF_AFF(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t) return false;
  const uint32_t professeur = lpg::ProfesseurGEP(F);
  const uint32_t infos =
      professeur
          ? lpg::Premier(t->InfosProfTemp, [&](const TypeInfosProfTemp& i) { return i.NumeroProfGEP == professeur; })
          : 0;
  if (!infos) return false;
  const std::string code = ChaineDBase(F, "AFMICO").substr(0, 6);
  const uint32_t temp = lpg::Premier(t->ModaliteAffectationTemp,
                                     [&](const TypeModaliteAffectationTemp& m) { return m.Code.VersChaine() == code; });
  if (!temp) return false;
  const uint32_t modalite =
      lpg::DeLibelle(lpg::Base().FModaliteAffectation, t->ModaliteAffectationTemp->Get(temp).Libelle.VersChaine());
  if (!modalite) return false;
  const TDateTime date = DateDBase(F, "AFFDD");
  TypeInfosProfTemp i = t->InfosProfTemp->Get(infos);
  if (date <= i.DateAffectation) return false;
  i.DateAffectation = date;
  i.NumeroModaliteAffectation = modalite;
  t->InfosProfTemp->ModifierArticle(infos, i);
  return false;
}

bool ConvertirF_AGT(TContexteLecteurGEP& C, TFichierDBase& F) {
  TTablesTemporairesGEP* t = lpg::Tables(C);
  if (!t) return false;
  const uint32_t professeur = lpg::ProfesseurGEP(F);
  const uint32_t infos =
      professeur
          ? lpg::Premier(t->InfosProfTemp, [&](const TypeInfosProfTemp& i) { return i.NumeroProfGEP == professeur; })
          : 0;
  if (!infos) return false;
  const TDateTime date = DateDBase(F, "GRSTDD");
  TypeInfosProfTemp i = t->InfosProfTemp->Get(infos);
  if (date <= i.DateGrade) return false;
  i.DateGrade = date;
  t->InfosProfTemp->ModifierArticle(infos, i);
  return false;
}

void DefinirLecteursProfesseursGEP(TContexteLecteurGEP& AContexte) {
  TContexteLecteurGEP* c = &AContexte;
  const auto lecteur = [c](bool (*AConvertir)(TContexteLecteurGEP&, TFichierDBase&)) -> TypeActionDBase {
    return [c, AConvertir](TFichierDBase& F) { return AConvertir(*c, F); };
  };
  TLectureGEP& l = AContexte.Lecture;
  l.DefinirLecteur("F_TSA.DBF", lecteur(&ConvertirF_TSA));
  l.DefinirLecteur("F_TGR.DBF", lecteur(&ConvertirF_TGR));
  l.DefinirLecteur("F_TMO.DBF", lecteur(&ConvertirF_TMO));
  l.DefinirLecteur("F_TMA.DBF", lecteur(&ConvertirF_TMA));
  l.DefinirLecteur("F_TFC.DBF", lecteur(&ConvertirF_TFC));
  l.DefinirLecteur("F_SAF.DBF", lecteur(&ConvertirF_SAF));
  l.DefinirLecteur("F_OCC.DBF", lecteur(&ConvertirF_OCC));
  l.DefinirLecteur("F_ECH.DBF", lecteur(&ConvertirF_ECH));
  l.DefinirLecteur("F_NTE.DBF", lecteur(&ConvertirF_NTE));
  l.DefinirLecteur("F_MSE.DBF", lecteur(&ConvertirF_MSE));
  l.DefinirLecteur("F_WIND.DBF", lecteur(&ConvertirF_WIND));
  l.DefinirLecteur("F_WVSD.DBF", lecteur(&ConvertirF_WVSD));
  l.DefinirLecteur("F_AFF.DBF", lecteur(&ConvertirF_AFF));
  l.DefinirLecteur("F_AGT.DBF", lecteur(&ConvertirF_AGT));
}

}  // namespace nv
