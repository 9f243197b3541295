// Storage of the old precisions and of the old teacher information: the codecs made from the
// declarations, the precision's resource by kind, and each teacher-information record applied to its
// teacher through the teachers' service.
#include "storage/timetable/net_table_zyv_infos_professeur.h"
#include "model/params/service_drv_personnes_salles.h"

#include <algorithm>

#include "core/conversion_dynamique.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/proxies_services.h"
#include "model/params/requetes_authentifiant.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// The old precisions

void TReglesNetPrecision::Ressource(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                    TypePrecision& AArticle) {
  if (static_cast<uint8_t>(AArticle.GenreRessource) >= NbValeurs<TypeGenreRessource>()) {
    AArticle.NumeroRessource = 0;
    AContexte.AjouterErreur(MsgRessourceInexistante, true);
    return;
  }
  AArticle.NumeroRessource = ConvertirIdentEnNumero(stockage::TableDuGenre(AContexte, AArticle.GenreRessource), AIdent,
                                                    true, AContexte.Xi(), AContexte.Erreur, false, 0);
}

NV_STOCKAGE_DEFINITIONS(Precision)

// ---------------------------------------------------------------------------------------------------
// The old teacher information

void TReglesNetInfosProfesseur::DisciplineRecrut(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                 TypeInfosProfesseur& AArticle) {
  // The record starts with no discipline: the old empty one reads as none.
  stockage::DisciplineSaufAncienneVide(AContexte, AIdent, true, AArticle.NumeroDisciplineRecrut);
}

namespace {

// The text of an older layout's short string of scrambled bytes (its length byte, then the bytes).
template <size_t N>
std::pair<const uint8_t*, int32_t> TexteBrouille(const std::array<uint8_t, N>& AChaine) {
  const auto longueur = std::min<size_t>(AChaine[0], N - 1);
  return {AChaine.data() + 1, static_cast<int32_t>(longueur)};
}

}  // namespace

void ReporterInfosProfesseurLu(TNetXi& ATable, const TypeInfosProfesseur& AInfos, int32_t ATailleDisposition) {
  try {
    TInfosProfesseurAReporter report;
    report.Infos = &AInfos;
    if (ATailleDisposition == 588) {
      std::copy(AInfos.LoginCrypte.begin(), AInfos.LoginCrypte.end(), report.Login.FValeurCryptee.begin());
      std::copy(AInfos.MotDePasseCrypte.begin(), AInfos.MotDePasseCrypte.end(),
                report.MotDePasse.FValeurCryptee.begin());
      report.MasquerMDP = AInfos.MasquerMDP;
      report.TransfererLogin = true;
    } else if (ATailleDisposition == 344) {
      const auto [login, tailleLogin] = TexteBrouille(AInfos.AncienLogin);
      AncienLoginVersLoginCrypte(report.Login, login, tailleLogin);
      const auto [motDePasse, tailleMotDePasse] = TexteBrouille(AInfos.AncienMotDePasse);
      AncienMotDePasseVersMotDePasseCrypte(report.MotDePasse, motDePasse, tailleMotDePasse, false);
      report.MasquerMDP = AInfos.MasquerMDP;
      report.TransfererLogin = true;
    }  // the 14 layout stores neither: the teacher's login is not touched
    ReporterInfosProfesseurAvantDravon(ConversionDynamique<TBaseXiDrv>(ATable.BaseXi()), report);
  } catch (...) {
    // Silent by design: the next record is read, and nothing of the login or password is shown.
  }
}

void ReporterInfosProfesseurAvantDravon(TBaseXiDrv* ABase, const TInfosProfesseurAReporter& AReport) {
  if (!ABase || !ABase->FProfesseur || !ABase->FAuthentifiant || !AReport.Infos) return;
  const TypeInfosProfesseur& infos = *AReport.Infos;
  TXiProfesseur& professeurs = *ABase->FProfesseur;
  const uint32_t numero = infos.NumeroProfesseur;
  TypeProfesseur professeur;
  if (!professeurs.TryGet(numero, professeur) || !professeurs.EstModifiable(numero)) return;

  professeur.NomJeuneFille = TypeChaineCourte30(infos.NomJeuneFille);
  professeur.EchelonGrade = infos.EchelonGrade;
  if (infos.Support < NbValeurs<TypeSupport>()) professeur.Support = static_cast<TypeSupport>(infos.Support);
  professeur.DateGrade = infos.DateGrade;
  professeur.DateAffectation = infos.DateAffectation;
  professeur.DateInspection = infos.DateInspection;
  professeur.NumeroGrade = infos.NumeroGrade;
  professeur.NumeroModaliteAffectation = infos.NumeroModaliteAffectation;
  professeur.NumeroModaliteService = infos.NumeroModaliteService;
  professeur.NumeroFonctionProf = infos.NumeroFonctionProf;
  professeur.NumeroNatureSupport = infos.NumeroNatureSupport;
  professeur.NumeroDisciplineRecrut = infos.NumeroDisciplineRecrut;

  TypeCoordonnees coordonnees = professeurs.GetCoordonnees(numero);
  const bool adresseDonnee = !infos.Adresse1.empty() || !infos.Adresse2.empty() || !infos.Adresse3.empty() ||
                             !infos.Adresse4.empty() || !infos.CodePostal.empty() || !infos.NumeroTel1.empty() ||
                             !infos.NumeroTel2.empty() || infos.NumeroVille != 0 || infos.NumeroPays != 0;
  if (adresseDonnee) {
    coordonnees.Adresse1 = infos.Adresse1;
    coordonnees.Adresse2 = infos.Adresse2;
    coordonnees.Adresse3 = infos.Adresse3;
    coordonnees.Adresse4 = infos.Adresse4;
    coordonnees.CodePostal = infos.CodePostal;
    coordonnees.TelephoneFixe = infos.NumeroTel1;
    coordonnees.TelephonePortable.Numero = infos.NumeroTel2;
    coordonnees.NumeroVille = infos.NumeroVille;
    coordonnees.NumeroPays = infos.NumeroPays;
  }

  TypeAuthentifiant authentifiant;
  ABase->FAuthentifiant->InitialiserArticle(authentifiant);
  const bool avecLogin = professeur.NumeroAuthentifiant != 0 &&
                         ABase->FAuthentifiant->TryGet(professeur.NumeroAuthentifiant, authentifiant);
  if (avecLogin && AReport.TransfererLogin) {
    auto* requetes = ABase->FRequetesAuthentifiant;
    if (!requetes) return;
    authentifiant.Login =
        requetes->LoginDeGenreLibrePourLeProfesseurNumero(TypeGenreAuthentifiant::GAut_Dravon, AReport.Login, numero)
            ? AReport.Login
            : requetes->LoginInitialDeGenreProfesseur(static_cast<std::string>(professeur.Nom),
                                                      static_cast<std::string>(professeur.Prenom),
                                                      TypeGenreAuthentifiant::GAut_Dravon, 0);
    authentifiant.MotDePasse = AReport.MotDePasse;
    authentifiant.MasquerMDP = AReport.MasquerMDP;
  }

  IPtr<IServiceProfesseur> service;
  GetService(ABase->ListeProxies(), service);
  if (!service) return;
  if (adresseDonnee)
    service->ModifierSurModeleAvecCoordonneesEtAuthentifiant(numero, professeur, coordonnees, authentifiant, false);
  else
    service->ModifierSurModeleAvecAuthentifiant(numero, professeur, authentifiant, false);
}

NV_STOCKAGE_DEFINITIONS(InfosProfesseur)

}  // namespace nv
