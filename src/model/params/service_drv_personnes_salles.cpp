#include "model/params/service_drv_personnes_salles.h"

#include <algorithm>
#include <iterator>

namespace nv {

uint32_t CreerProfesseurViaService(IServiceProfesseur& AService, const TypeProfesseur& AProfesseur) {
  uint32_t numero = 0;
  AService.CreerAvecInfosCompletAvecAuthEtContraintesDef(
      AProfesseur.Nom.VersChaine(), AProfesseur.Prenom.VersChaine(), AProfesseur.AbreviationNom.VersChaine(),
      AProfesseur.Infos.VersChaine(), AProfesseur.NombreDoccurences, AProfesseur.NumeroCivilite,
      AProfesseur.NumeroDiscipline, AProfesseur.NumeroIndividu.VersChaine(), AProfesseur.NumeroStatut,
      AProfesseur.QuotiteAnnuelle, AProfesseur.QuotiteService, AProfesseur.QuotiteServiceRendu,
      AProfesseur.MaxHeuresServices, AProfesseur.OccupationPonderee, AProfesseur.AHE, AProfesseur.Decharge,
      AProfesseur.DureeRestante, AProfesseur.EstExtrait, AProfesseur.RemplacantPotentiel, AProfesseur.NombreHeuresP1,
      AProfesseur.DemiJourneesAbsence, AProfesseur.DateNaissance, AProfesseur.LieuNaissance.VersChaine(),
      AProfesseur.Diplome.VersChaine(), AProfesseur.NumeroEtablissementVS, AProfesseur.Commentaire.VersChaine(),
      AProfesseur.NumeroInsee.VersChaine(), AProfesseur.DateEntreeEchelon, AProfesseur.NoteInspection,
      AProfesseur.NumeroInspecteur, AProfesseur.NumeroMatierePref, AProfesseur.NumeroAutorisation,
      AProfesseur.NumeroCoordonnees, AProfesseur.NomJeuneFille.VersChaine(), AProfesseur.NumeroGrade,
      AProfesseur.EchelonGrade, AProfesseur.NumeroModaliteAffectation, AProfesseur.NumeroModaliteService,
      AProfesseur.NumeroFonctionProf, AProfesseur.NumeroNatureSupport, AProfesseur.NumeroDisciplineRecrut,
      AProfesseur.Support, AProfesseur.DateGrade, AProfesseur.DateAffectation, AProfesseur.DateInspection,
      AProfesseur.NumeroGeneration, AProfesseur.NUMEN.VersChaine(), AProfesseur.ParametresInternet.VersChaine(),
      AProfesseur.ConsultationCDTAutorisee, AProfesseur.CodeProfesseur.VersChaine(),
      AProfesseur.DateDerniereTentativeAuthentification, AProfesseur.TentativeConnexionCompteAvecEchec,
      AProfesseur.DestinataireInfosGenerales, AProfesseur.DestinataireInfosParent, numero);
  return numero;
}

void ProfesseurDesArguments(
    TypeProfesseur& AProfesseur, const std::string& ANom, const std::string& APrenom,
    const std::string& AAbreviationNom, const std::string& AInfos, uint32_t ANombreDoccurences,
    uint32_t ANumeroCivilite, uint32_t ANumeroDiscipline, const std::string& ANumeroIndividu, uint32_t ANumeroStatut,
    TypeDuree AQuotiteAnnuelle, TypeDuree AQuotiteService, TypeDuree AQuotiteServiceRendu, TypeDuree AMaxHeuresServices,
    TypeDuree AOccupationPonderee, TypeDuree AAHE, TypeDuree ADecharge, TypeDuree ADureeRestante, bool AEstExtrait,
    bool ARemplacantPotentiel, uint32_t ANombreHeuresP1, uint32_t ADemiJourneesAbsence, TDateTime ADateNaissance,
    const std::string& ALieuNaissance, const std::string& ADiplome, uint32_t ANumeroEtablissementVS,
    const std::string& ACommentaire, const std::string& ANumeroInsee, TDateTime ADateEntreeEchelon,
    double ANoteInspection, uint32_t ANumeroInspecteur, uint32_t ANumeroMatierePref, uint32_t ANumeroAutorisation,
    uint32_t ANumeroCoordonnees, const std::string& ANomJeuneFille, uint32_t ANumeroGrade, uint32_t AEchelonGrad,
    uint32_t ANumeroModaliteAffectation, uint32_t ANumeroModaliteService, uint32_t ANumeroFonctionProf,
    uint32_t ANumeroNatureSupport, uint32_t ANumeroDisciplineRecrut, TypeSupport ASupport, TDateTime ADateGrade,
    TDateTime ADateAffectation, TDateTime ADateInspection, uint32_t ANumeroGeneration, const std::string& ANUMEN,
    const std::string& AParametresInternet, bool AConsultationCDTAutorisee, const std::string& ACodeProfesseur,
    TDateTime ADateDerniereTentativeAuthentification,
    const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales,
    bool ADestinataireInfosParent) {
  AProfesseur.Nom = ANom;
  AProfesseur.Prenom = APrenom;
  AProfesseur.AbreviationNom = AAbreviationNom;
  AProfesseur.Infos = AInfos;
  AProfesseur.NombreDoccurences = ANombreDoccurences;
  AProfesseur.NumeroCivilite = ANumeroCivilite;
  AProfesseur.NumeroDiscipline = ANumeroDiscipline;
  AProfesseur.NumeroIndividu = ANumeroIndividu;
  AProfesseur.NumeroStatut = ANumeroStatut;
  AProfesseur.QuotiteAnnuelle = AQuotiteAnnuelle;
  AProfesseur.QuotiteService = AQuotiteService;
  AProfesseur.QuotiteServiceRendu = AQuotiteServiceRendu;
  AProfesseur.MaxHeuresServices = AMaxHeuresServices;
  AProfesseur.OccupationPonderee = AOccupationPonderee;
  AProfesseur.AHE = AAHE;
  AProfesseur.Decharge = ADecharge;
  AProfesseur.DureeRestante = ADureeRestante;
  AProfesseur.EstExtrait = AEstExtrait;
  AProfesseur.RemplacantPotentiel = ARemplacantPotentiel;
  AProfesseur.NombreHeuresP1 = ANombreHeuresP1;
  AProfesseur.DemiJourneesAbsence = ADemiJourneesAbsence;
  AProfesseur.DateNaissance = ADateNaissance;
  AProfesseur.LieuNaissance = ALieuNaissance;
  AProfesseur.Diplome = ADiplome;
  AProfesseur.NumeroEtablissementVS = ANumeroEtablissementVS;
  AProfesseur.Commentaire = ACommentaire;
  AProfesseur.NumeroInsee = ANumeroInsee;
  AProfesseur.DateEntreeEchelon = ADateEntreeEchelon;
  AProfesseur.NoteInspection = ANoteInspection;
  AProfesseur.NumeroInspecteur = ANumeroInspecteur;
  AProfesseur.NumeroMatierePref = ANumeroMatierePref;
  AProfesseur.NumeroAutorisation = ANumeroAutorisation;
  AProfesseur.NumeroCoordonnees = ANumeroCoordonnees;
  AProfesseur.NomJeuneFille = ANomJeuneFille;
  AProfesseur.NumeroGrade = ANumeroGrade;
  AProfesseur.EchelonGrade = AEchelonGrad;
  AProfesseur.NumeroModaliteAffectation = ANumeroModaliteAffectation;
  AProfesseur.NumeroModaliteService = ANumeroModaliteService;
  AProfesseur.NumeroFonctionProf = ANumeroFonctionProf;
  AProfesseur.NumeroNatureSupport = ANumeroNatureSupport;
  AProfesseur.NumeroDisciplineRecrut = ANumeroDisciplineRecrut;
  AProfesseur.Support = ASupport;
  AProfesseur.DateGrade = ADateGrade;
  AProfesseur.DateAffectation = ADateAffectation;
  AProfesseur.DateInspection = ADateInspection;
  AProfesseur.NumeroGeneration = ANumeroGeneration;
  AProfesseur.NUMEN = ANUMEN;
  AProfesseur.ParametresInternet = AParametresInternet;
  AProfesseur.ConsultationCDTAutorisee = AConsultationCDTAutorisee;
  AProfesseur.CodeProfesseur = ACodeProfesseur;
  AProfesseur.DateDerniereTentativeAuthentification = ADateDerniereTentativeAuthentification;
  std::copy(std::begin(ATentativeConnexionCompteAvecEchec), std::end(ATentativeConnexionCompteAvecEchec),
            std::begin(AProfesseur.TentativeConnexionCompteAvecEchec));
  AProfesseur.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  AProfesseur.DestinataireInfosParent = ADestinataireInfosParent;
}

}  // namespace nv
