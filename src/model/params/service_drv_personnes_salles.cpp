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

void ProfesseurDesArguments(TypeProfesseur& AProfesseur,
                            NV_II_VIRGULES(NV_II_P_DECL, NV_PARAMETRES_CREATION_PROFESSEUR)) {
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
